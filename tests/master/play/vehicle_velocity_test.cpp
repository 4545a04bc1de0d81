// The own vehicle's velocity decay and step-down, the stuck timer, the knock
// and the two speed trims.
#include <gtest/gtest.h>

#include <iterator>

#include "cpu68k/qv_kit.h"
#include "tests/harness.h"

// Runs, one entry address at a time, the routines that change the outside velocity at 0x101A00 to
// 0x101A04 and the two speed words. They meet in shared memory: a push or a knock loads the
// velocity, while the decay and the step-down wear it away. The knock clears the count at 0x101A80
// and sets bit 5 of 0x100870, and the stuck timer counts up from there and clears the bit at 3.
// Tests check values, kept registers and often the exact set of addresses written.
extern const qv_fn_desc master_vehicle_velocity_fns[];
extern const uint32_t master_vehicle_velocity_fns_n;

namespace vehicle_velocity_test {

namespace {

constexpr uint32_t SP = 0x10F000;

uint16_t w(uint32_t a) { return uint16_t(hx_peek(BOARD_MASTER, a, 2)); }
void set_w(uint32_t a, uint16_t v) { hx_poke(BOARD_MASTER, a, 2, v); }
void set_b(uint32_t a, uint8_t v) { hx_poke(BOARD_MASTER, a, 1, v); }

class VehicleVelocity : public ::testing::Test {
protected:
    void SetUp() override {
        hx_fresh();
        ASSERT_TRUE(hx_register(qvm_rt, master_vehicle_velocity_fns, master_vehicle_velocity_fns_n));
    }
    static hx_result run(uint32_t entry) {
        hx_fill_registers(qvm_cpu);
        hx_writes.clear();
        return hx_run_returning(qvm_rt, entry, SP);
    }
    // Leaves out the 16 bytes below SP, where pushes land, so the sets hold just the data words a
    // routine touched.
    static std::set<uint32_t> written() { return hx_written_outside(SP - 16, SP); }
};

// The rows fit x 62914 / 65536, rounded down: 100 gives 95, -100 gives -96, and -32768 gives
// exactly -31457. Rounding down alone would hold -1 at -1 for good; the band that goes to 0, here
// 33 and -33, prevents that.
TEST_F(VehicleVelocity, DecayShrinksAndZeroesTheBand) {
    // {before, after}, each run on all three words (one value in each slot)
    const int16_t cases[][2] = {
        {100, 95}, {-100, -96}, {34, 32}, {-34, -33}, {33, 0}, {-33, 0}, {0, 0},
        {32767, 31456}, {-32768, -31457}, {-35, -34}, {35, 33},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc[0]);
        for (int slot = 0; slot < 3; slot++) {
            SetUp();
            for (int i = 0; i < 3; i++) set_w(0x101A00 + 2 * i, i == slot ? uint16_t(tc[0]) : 1000);
            run(0x0151B4);
            for (int i = 0; i < 3; i++) EXPECT_EQ(int16_t(w(0x101A00 + 2 * i)), i == slot ? tc[1] : 959) << i;
            EXPECT_EQ(written(), (std::set<uint32_t>{0x101A00, 0x101A02, 0x101A04}));
            hx_expect_kept(qvm_cpu, 0xFE, 0xFF & 0x7F);
        }
    }
}

// x and z step by 72 and y by 24. Positive words stop at 0, but negative ones just have the step
// added: -50 becomes 22, which another call would bring to 0.
TEST_F(VehicleVelocity, StepDownTowardsZero) {
    struct tc {
        int16_t x, z, y;
        int16_t x2, z2, y2;
    } cases[] = {
        {50, 100, 30, 0, 28, 6},
        {-100, -50, -10, -28, 22, 14},   // a negative word steps past 0
        {0, 72, 24, 0, 0, 0},
        {-72, 73, -24, 0, 1, 0},
    };
    for (const tc& t : cases) {
        SetUp();
        set_w(0x101A00, uint16_t(t.x));
        set_w(0x101A02, uint16_t(t.z));
        set_w(0x101A04, uint16_t(t.y));
        run(0x015234);
        EXPECT_EQ(int16_t(w(0x101A00)), t.x2);
        EXPECT_EQ(int16_t(w(0x101A02)), t.z2);
        EXPECT_EQ(int16_t(w(0x101A04)), t.y2);
        hx_expect_kept(qvm_cpu, 0xFD, 0x7E);   // all but D1 and A0
        EXPECT_EQ(qv_a(qvm_cpu, 0), 0x101A04u);
    }
}

TEST_F(VehicleVelocity, StuckTimerCountsFramesWithoutAPush) {
    // after a knock: count 0, bit 5 set
    set_w(0x101A80, 0);
    set_w(0x100870, 0x0123);
    set_w(0x10C95E, 0x1111);
    set_w(0x10C960, 0x2222);
    const struct {
        uint16_t count, status;
    } frames[] = {{1, 0x0123 | 0x20}, {2, 0x0123 | 0x20}, {3, 0x0103}, {3, 0x0103}};
    // There is no SetUp between these calls, so count and status carry over. At 3 the count stops
    // and bit 5 falls, 0x0123 to 0x0103.
    for (const auto& f : frames) {
        run(0x015E16);
        EXPECT_EQ(w(0x101A80), f.count);
        EXPECT_EQ(w(0x100870), f.status);
        EXPECT_EQ(w(0x101A00), 0);
    }
    // a push this frame: the velocity, nothing else
    set_b(0x101A18, 1);
    hx_result r = run(0x015E16);
    EXPECT_EQ(w(0x101A00), 0x1111);
    EXPECT_EQ(w(0x101A02), 0x2222);
    EXPECT_EQ(written(), (std::set<uint32_t>{0x101A00, 0x101A02}));
    EXPECT_EQ(r.insns, 5);
    hx_expect_kept(qvm_cpu, 0xFF, 0x7F);
}

// The position moves in the same call, by the velocity shifted down 8 bits. The cleared count and
// the set bit 5 are the state the stuck timer test starts from.
TEST_F(VehicleVelocity, KnockMovesAndCountsDown) {
    set_b(0x101A1A, 1);
    set_w(0x10C964, 0x0180);
    set_w(0x10C966, 0xFF00);
    set_w(0x100100, 0x1000);
    set_w(0x100102, 0x2000);
    set_w(0x101A80, 3);
    set_w(0x100870, 0x0001);
    set_w(0x102062, 6);
    run(0x016370);
    EXPECT_EQ(w(0x100204), 1);
    EXPECT_EQ(w(0x101A00), 0x0180);
    EXPECT_EQ(w(0x101A02), 0xFF00);
    EXPECT_EQ(w(0x100100), 0x1001);   // + (0x0180 >> 8)
    EXPECT_EQ(w(0x100102), 0x2001);   // - (0xff00 >> 8) = - -1
    EXPECT_EQ(w(0x101A80), 0);
    EXPECT_EQ(w(0x100870), 0x0021);
    EXPECT_EQ(w(0x102062), 5);
    hx_expect_kept(qvm_cpu, 0xFC, 0x7F);

    // no knock: only the countdown, which stops at 0
    SetUp();
    set_w(0x102062, 1);
    run(0x016370);
    EXPECT_EQ(w(0x102062), 0);
    EXPECT_EQ(written(), (std::set<uint32_t>{0x102062}));
    // At 0 there is no write at all, so the countdown can't wrap to 0xFFFF.
    hx_result r = run(0x016370);
    EXPECT_EQ(w(0x102062), 0);
    EXPECT_TRUE(written().empty());
    EXPECT_EQ(r.insns, 5);
}

// Trim b takes off a quarter, 0x0200 to 0x0180, and compares unsigned: 0xFFFF counts as large and
// becomes 0xBFFF. Trim a scales both words by about 0.92, 512 to 471 and 4096 to 3768.
TEST_F(VehicleVelocity, SpeedTrimsEndInsideTheMoveRoutine) {
    struct tc {
        uint32_t entry;
        uint16_t a, b, a2, b2;
        int insns;
    } cases[] = {
        {0x01632E, 0x01FF, 0x0200, 0x01FF, 0x0180, 10},   // trim b: below 0x200 left alone
        {0x01632E, 0xFFFF, 0x0000, 0xBFFF, 0x0000, 10},
        {0x0162FA, 0x0200, 0x1000, 0x01D7, 0x0EB8, 14},   // trim a goes on at trim b's last instruction
    };
    for (const tc& t : cases) {
        SetUp();
        hx_stub(qvm_rt, 0x016178);
        set_w(0x100110, t.a);
        set_w(0x100140, t.b);
        hx_result r = run(t.entry);
        EXPECT_EQ(w(0x100110), t.a2);
        EXPECT_EQ(w(0x100140), t.b2);
        ASSERT_EQ(hx_calls.size(), 1u);
        EXPECT_EQ(hx_calls[0].addr, 0x016178u);
        EXPECT_EQ(hx_calls[0].a[7], SP - 4) << "the jump leaves only the caller's return address";
        // The added 1 is the unit counted for the stub.
        EXPECT_EQ(r.insns, t.insns + 1);
    }
}

}  // namespace

}  // namespace vehicle_velocity_test
