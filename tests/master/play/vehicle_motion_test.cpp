// The own vehicle's motion and its sideways velocity, with stubs for the
// controls, the control level, the decay and the maths routines, and a
// synthetic turn table.
#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <set>

#include "cpu68k/qv_kit.h"
#include "tests/harness.h"

// Runs the routine at MOTION on an emulated machine with seven routines stubbed, then checks
// memory, registers and the call log. A test pokes controls, speeds and factors after SetUp, run()
// makes one frame's call, and peeks compare the results. The expected numbers depend on the
// routine's order: forward speed, then sideways speed, which already sees the new forward speed,
// then the position step and the two summaries. The stubs' return values are globals that SetUp
// resets.
extern const qv_fn_desc master_vehicle_motion_fns[];
extern const uint32_t master_vehicle_motion_fns_n;

namespace vehicle_motion_test {

namespace {

constexpr uint32_t SP = 0x10F000;
constexpr uint32_t MOTION = 0x014D54, ANALOG = 0x015364, LEVEL = 0x0156B0, DECAY = 0x0151B4;
constexpr uint32_t SIN = 0x02A238, COS = 0x02A234, ISQRT = 0x02A1C2, ATAN2 = 0x02A0B4;
constexpr uint32_t TURN_TABLE = 0x015284;

uint16_t w(uint32_t a) { return uint16_t(hx_peek(BOARD_MASTER, a, 2)); }
int16_t sw(uint32_t a) { return int16_t(w(a)); }
void set_w(uint32_t a, uint16_t v) { hx_poke(BOARD_MASTER, a, 2, v); }

// What the sine and cosine stubs return (whatever the angle).
uint16_t sin_value, cos_value;
// Counting the calls gives each angle its own value, 0x1234 and then 0x2468, so a test can tell
// which summary received which result.
int atan_calls;

// Table tests call SetUp again for each row, because speeds, directions and kept fractions live in
// the machine's memory and would carry into the next row. Pokes belong between SetUp and run().
class VehicleMotion : public ::testing::Test {
protected:
    void SetUp() override {
        hx_fresh();
        ASSERT_TRUE(hx_register(qvm_rt, master_vehicle_motion_fns, master_vehicle_motion_fns_n));
        sin_value = cos_value = 0;
        atan_calls = 0;
        hx_stub(qvm_rt, ANALOG, [] {});
        hx_stub(qvm_rt, LEVEL, [] {});
        hx_stub(qvm_rt, DECAY, [] {});
        // Overwriting D0 and A0 means the angle doesn't survive the call: the routine has to load
        // it again for the cosine, and the call log in the last test checks that it did.
        hx_stub(qvm_rt, SIN, [] {
            qv_set_d<uint32_t>(qvm_cpu, 0, sin_value);
            qv_set_a(qvm_cpu, 0, 0x080000);
        });
        hx_stub(qvm_rt, COS, [] {
            qv_set_d<uint32_t>(qvm_cpu, 0, cos_value);
            qv_set_a(qvm_cpu, 0, 0x080000);
        });
        // The root goes to D1, while D0 gets bits 16 and 17 of the input: 54859969 gives D1 = 7406
        // and D0 = 1, so reading the root from D0 would fail.
        hx_stub(qvm_rt, ISQRT, [] {
            uint32_t v = qv_d(qvm_cpu, 0);
            qv_set_d<uint32_t>(qvm_cpu, 1, uint32_t(std::sqrt(double(v))));
            qv_set_d<uint32_t>(qvm_cpu, 0, (v >> 16) & 3);
        });
        hx_stub(qvm_rt, ATAN2, [] { qv_set_d<uint16_t>(qvm_cpu, 0, uint16_t(0x1234 * ++atan_calls)); });
        // turn table entry k = 4k + 2: with the turn factor 0x4000 a step of k
        for (int k = 0; k < 112; k++) hx_rom_w16(BOARD_MASTER, TURN_TABLE + 2 * k, uint16_t(4 * k + 2));
        set_w(0x101940, 1);
        set_w(0x101942, 1);
    }
    static void controls(int16_t c0, int16_t c1, int16_t c2, int16_t c3) {
        set_w(0x100180, uint16_t(c0));
        set_w(0x100182, uint16_t(c1));
        set_w(0x100184, uint16_t(c2));
        set_w(0x100186, uint16_t(c3));
    }
    // D0-D3 and A0 may change.
    static hx_result run() {
        hx_fill_registers(qvm_cpu);
        hx_writes.clear();
        hx_calls.clear();
        hx_result r = hx_run_returning(qvm_rt, MOTION, SP);
        hx_expect_kept(qvm_cpu, 0xF0, 0x7E);
        return r;
    }
};

// The command is c0 + c1, limited and doubled, and the force counts along the current direction.
// For -20 and -20 while moving forwards, -80 times four is -320, so 1000 falls to 680; from 100
// the speed stops at 0 and the direction becomes the commanded -1. A sum of 0 counts as command 1,
// which is why drag that ends a backward move leaves direction 1.
TEST_F(VehicleMotion, ForwardCommandLimitsDirectionAndBraking) {
    struct tc {
        const char* what;
        int16_t c0, c1, dir, speed, drag;
        int16_t force, command, speed2, dir2;
    } cases[] = {
        {"both at 72: 144 limited to 84, doubled", 72, 72, 1, 0, 0, 168, 1, 168, 1},
        {"a sum of 84", 42, 42, 1, 0, 0, 168, 1, 168, 1},
        {"a sum of 83", 41, 42, 1, 0, 0, 166, 1, 166, 1},
        {"a sum of -84", -42, -42, -1, 0, 0, 168, -1, 168, -1},
        {"a sum of -85 limited to -84", -43, -42, -1, 0, 0, 168, -1, 168, -1},
        {"backwards while moving forwards brakes four times", -20, -20, 1, 1000, 0, -320, -1, 680, 1},
        {"braking past 0 takes the commanded direction", -20, -20, 1, 100, 0, -320, -1, 0, -1},
        {"no command while moving backwards: only drag, then +1", 0, 0, -1, 10, 20, 0, 1, 0, 1},
        {"no command while moving backwards, speed left", 0, 0, -1, 30, 20, 0, 1, 10, -1},
    };
    for (const tc& t : cases) {
        SCOPED_TRACE(t.what);
        SetUp();
        controls(t.c0, t.c1, 0, 0);
        set_w(0x1001B0, 0x4000);   // drive factor: the force is the command
        set_w(0x1001B8, uint16_t(t.drag));
        set_w(0x101940, uint16_t(t.dir));
        set_w(0x100110, uint16_t(t.speed));
        run();
        EXPECT_EQ(sw(0x101910), t.force);
        EXPECT_EQ(sw(0x100128), t.command);
        EXPECT_EQ(sw(0x101914), t.drag);
        EXPECT_EQ(sw(0x10C954), int16_t(t.force - t.drag));
        EXPECT_EQ(sw(0x100110), t.speed2);
        EXPECT_EQ(sw(0x101940), t.dir2);
        EXPECT_EQ(w(0x901848), uint16_t(t.c0)) << "the copies for the slave";
        EXPECT_EQ(w(0x90184A), uint16_t(t.c1));
    }
}

// The limited sum of c2 and c3 is also stored by itself at 0x100310. Against the motion the force
// gets both factors: -10 x 8 x 8 = -640, which takes 1000 to 360.
TEST_F(VehicleMotion, SidewaysCommandLimitsDirectionAndBraking) {
    struct tc {
        const char* what;
        int16_t c2, c3, dir, speed;
        int16_t command_word, force, command, speed2, dir2;
    } cases[] = {
        {"both at 72: 144 limited to 96, times 8", 72, 72, 1, 0, 96, 768, 1, 768, 1},
        {"a sum of 96", 48, 48, 1, 0, 96, 768, 1, 768, 1},
        {"a sum of 95", 48, 47, 1, 0, 95, 760, 1, 760, 1},
        {"a sum of -96", -48, -48, -1, 0, -96, 768, -1, 768, -1},
        {"a sum of -97 limited to -96", -49, -48, -1, 0, -96, 768, -1, 768, -1},
        {"left while moving right brakes eight times", -10, 0, 1, 1000, -10, -640, -1, 360, 1},
        {"braking past 0 takes the commanded direction", -10, 0, 1, 100, -10, -640, -1, 0, -1},
    };
    for (const tc& t : cases) {
        SCOPED_TRACE(t.what);
        SetUp();
        controls(0, 0, t.c2, t.c3);
        set_w(0x1001B2, 0x4000);
        set_w(0x101942, uint16_t(t.dir));
        set_w(0x100140, uint16_t(t.speed));
        run();
        EXPECT_EQ(sw(0x100310), t.command_word);
        EXPECT_EQ(sw(0x101920), t.force);
        EXPECT_EQ(sw(0x100142), t.command);
        EXPECT_EQ(sw(0x100140), t.speed2);
        EXPECT_EQ(sw(0x101942), t.dir2);
    }
}

// Each axis loses a part that grows with the square of its own speed, a constant, and about 3
// percent (1966 / 65536) of the other axis's speed. Forward that is 515 + 245 = 760. Sideways,
// 8197 + 100 is more than 8192, so the speed stops at 0 instead of wrapping.
TEST_F(VehicleMotion, DragAndCrossDrag) {
    set_w(0x100110, 4096);
    set_w(0x100140, 8192);
    set_w(0x1001B4, 0x8000);
    set_w(0x1001B8, 3);
    set_w(0x1001B6, 0x4000);
    set_w(0x1001BA, 5);
    run();
    // forward: (8192^2 >> 16) = 1024; 1024 x 0x8000 >> 16 = 512; + 3
    EXPECT_EQ(w(0x101914), 515);
    EXPECT_EQ(w(0x101916), 245) << "8192 x 1966 >> 16";
    EXPECT_EQ(sw(0x10C954), -760);
    EXPECT_EQ(w(0x100110), 3336);
    // sideways: (16384^2 << 3) >> 16 = 0x8000; x 0x4000 >> 16 = 0x2000; + 5;
    // the cross drag from the forward speed already moved
    EXPECT_EQ(w(0x101922), 8197);
    EXPECT_EQ(w(0x101924), 100) << "3336 x 1966 >> 16";
    EXPECT_EQ(sw(0x10C956), -8297);
    EXPECT_EQ(w(0x100140), 0);
    EXPECT_EQ(sw(0x101942), 1);

    // a sideways speed of 0x4000: the square shifted by 3 loses its carry
    SetUp();
    // 0x4000 doubled is 0x8000, its square is 0x40000000, and three more left shifts push that one
    // set bit out of 32 bits. What remains is the constant 5.
    set_w(0x100140, 0x4000);
    set_w(0x1001B6, 0x4000);
    set_w(0x1001BA, 5);
    run();
    EXPECT_EQ(w(0x101922), 5);
}

// Steering is c1 - c0, and its size picks the entry, held at 111, the last one SetUp fills. Entry
// 10 is 42, and 42 x 0x4000 is 10.5 x 65536, with a high word of 10. For -10 the high word rounds
// down to -11 and the added 1 gives -10. The half that comes from the 2 in each entry matters
// here: an exact -10 would end as -9.
TEST_F(VehicleMotion, TurnThroughTheTable) {
    struct tc {
        const char* what;
        int16_t c0, c1;
        uint16_t factor;
        int16_t turn;
    } cases[] = {
        {"steering 10", 0, 10, 0x4000, 10},
        {"steering -10 (rounded down, then +1)", 10, 0, 0x4000, -10},
        {"steering 0 uses entry 0", 5, 5, 0x4000, 0},
        {"steering 110", -55, 55, 0x4000, 110},
        {"steering 111", -56, 55, 0x4000, 111},
        {"steering 144 uses entry 111", -72, 72, 0x4000, 111},
        {"steering -111", 56, -55, 0x4000, -111},
        {"steering -144 uses entry 111", 72, -72, 0x4000, -111},
        {"a high word of -1 gives 0", 1, 0, 1, 0},
        {"a small positive turn gives 0", 0, 1, 1, 0},
        {"a negative factor", 0, 10, 0xC000, -10},
    };
    for (const tc& t : cases) {
        SCOPED_TRACE(t.what);
        SetUp();
        controls(t.c0, t.c1, 0, 0);
        set_w(0x1001A0, t.factor);
        set_w(0x100106, 0x2000);
        run();
        EXPECT_EQ(sw(0x10C94E), t.turn);
        EXPECT_EQ(w(0x100106), uint16_t(0x2000 + t.turn));
        EXPECT_EQ(w(0x100112), uint16_t(0x2000 + t.turn));
    }
    // the outside turning velocity turns without steering; moving backwards
    // the heading of travel is half a turn round
    SetUp();
    set_w(0x1001A0, 0x4000);
    set_w(0x100106, 0x7F00);
    set_w(0x101A04, 0x0100);
    set_w(0x101940, 0xFFFF);
    set_w(0x100110, 5);
    run();
    EXPECT_EQ(w(0x100106), 0x8000);
    EXPECT_EQ(w(0x100112), 0x0000);
}

// The sum has 256 to one position unit, and moved x 256 + kept equals p in each row. For -257 a
// shift by 8 gives -2, adding 1 makes -1, and -1 is kept. For -256 the same steps move nothing and
// keep 0xFF00. The drive word joins the moved count with the low byte of p, hence 0x00FF for p =
// -1.
TEST_F(VehicleMotion, PositionStepKeepsTheFraction) {
    // No speed: the sum p is the kept fraction of the last frame.
    struct tc {
        uint16_t kept;
        int16_t moved;
        uint16_t kept2, drive;
    } cases[] = {
        {0xFFFF, 0, 0xFFFF, 0x00FF},   // p = -1
        {0xFF00, 0, 0xFF00, 0x0000},   // p = -256
        {0xFEFF, -1, 0xFFFF, 0xFFFF},  // p = -257
        {0x00FF, 0, 0x00FF, 0x00FF},   // p = 255
        {0x0100, 1, 0x0000, 0x0100},   // p = 256
    };
    for (const tc& t : cases) {
        SCOPED_TRACE(t.kept);
        SetUp();
        set_w(0x100100, 0x4000);
        set_w(0x100102, 0x8000);
        set_w(0x101930, t.kept);
        set_w(0x101932, t.kept);
        run();
        EXPECT_EQ(w(0x100300), 0x4000) << "the position before the move";
        EXPECT_EQ(w(0x100302), 0x8000);
        EXPECT_EQ(w(0x100100), uint16_t(0x4000 + t.moved));
        EXPECT_EQ(w(0x100102), uint16_t(0x8000 - t.moved)) << "z moves the other way";
        EXPECT_EQ(w(0x101930), t.kept2);
        EXPECT_EQ(w(0x101932), t.kept2);
        EXPECT_EQ(w(0x100130), t.drive);
        EXPECT_EQ(w(0x100132), t.drive);
        EXPECT_EQ(w(0x100134), t.drive);
    }
    // the outside velocity moves the position but is not kept
    SetUp();
    set_w(0x100100, 0x4000);
    set_w(0x100102, 0x8000);
    // The outside velocity is shifted down without the added 1: 0xFE80 is -384, which gives -2, so
    // z gains 2. The half unit left over from 0x0280 is dropped, not carried into the next frame.
    set_w(0x101A00, 0x0280);
    set_w(0x101A02, 0xFE80);
    run();
    EXPECT_EQ(w(0x100100), 0x4002);
    EXPECT_EQ(w(0x100102), 0x8002);
    EXPECT_EQ(w(0x100134), 0x0280);
    EXPECT_EQ(w(0x100136), 0xFE80);
    EXPECT_EQ(w(0x101930), 0);
}

// With these stub values the sine works as a quarter and the cosine as an eighth. Each product is
// rounded down before the sums: the forward step 13246 gives 3311 and 1655, the sideways step
// 13256 gives 3314 and 1657.
TEST_F(VehicleMotion, StepAlongTheHeadingAndTheSummaries) {
    set_w(0x100110, 4096);
    set_w(0x101902, 0x4000);
    set_w(0x100140, 4096);
    set_w(0x101900, 0x4000);
    set_w(0x100106, 0x1000);
    set_w(0x101942, 0xFFFF);   // moving left: the sideways heading is +0xC000
    set_w(0x100100, 0x4000);
    set_w(0x100102, 0x8000);
    set_w(0x101A00, 0x0100);
    set_w(0x101A02, 0x0200);
    sin_value = 0x4000;
    cos_value = 0x2000;
    run();
    // the cross drags first: forward 4096 - 122, sideways 4096 - 119
    EXPECT_EQ(w(0x100110), 3974);
    EXPECT_EQ(w(0x100140), 3977);
    EXPECT_EQ(w(0x101904), 3974);
    // sideways step 13256 along 0xD000: x 3314, z 1657
    EXPECT_EQ(w(0x10C950), 3314);
    EXPECT_EQ(w(0x10C952), 1657);
    // forward step 13246 along 0x1000: x 3311 + 3314 = 6625, z 1655 + 1657 = 3312
    EXPECT_EQ(w(0x100130), 6625);
    EXPECT_EQ(w(0x100132), 3312);
    EXPECT_EQ(w(0x100134), 6625 + 0x100);
    EXPECT_EQ(w(0x100136), 3312 + 0x200);
    EXPECT_EQ(w(0x100100), 0x4000 + 26);
    EXPECT_EQ(w(0x100102), 0x8000 - 14);
    EXPECT_EQ(w(0x101930), 0x00E1);
    EXPECT_EQ(w(0x101932), 0x00F0);
    // 0.6 x the lengths: isqrt 7406 and 7872
    EXPECT_EQ(w(0x100202), 4443);
    EXPECT_EQ(w(0x100212), 4723);
    EXPECT_EQ(w(0x100200), 0x1234);
    EXPECT_EQ(w(0x100210), 0x2468);
    // The order counts as well as the arguments. The first ISQRT and ATAN2 pair describes the
    // drive alone, the second the drive plus the outside velocity. z goes into the angle negated,
    // matching the position, which moves against it.
    EXPECT_TRUE(hx_calls_match({
        {ANALOG, {}},
        {SIN, {{HX_D0, 0xD000, HX_W}}},
        {COS, {{HX_D0, 0xD000, HX_W}}},
        {SIN, {{HX_D0, 0x1000, HX_W}}},
        {COS, {{HX_D0, 0x1000, HX_W}}},
        {LEVEL, {}},
        {DECAY, {}},
        {ISQRT, {{HX_D0, 6625u * 6625 + 3312u * 3312}}},
        {ATAN2, {{HX_D0, 6625, HX_W}, {HX_D1, uint16_t(-3312), HX_W}}},
        {ISQRT, {{HX_D0, 6881u * 6881 + 3824u * 3824}}},
        {ATAN2, {{HX_D0, 6881, HX_W}, {HX_D1, uint16_t(-3824), HX_W}}},
    }));
}

}  // namespace

}  // namespace vehicle_motion_test
