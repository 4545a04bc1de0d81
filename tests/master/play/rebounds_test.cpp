// The own vehicle's rebounds: each routine's constants (sine limit, gains,
// the cut factors and thresholds by contact age), the negative sine and the
// sine of 0, one hit per block or record per call, the knock-out at 0x0700,
// the halved velocity, the face codes of the list hit, the burst start's
// direction codes and the crossing speed.
#include <gtest/gtest.h>

#include <array>

#include "cpu68k/qv_kit.h"
#include "tests/harness.h"
#include "tests/master/maths/math_models.h"

extern const qv_fn_desc master_rebounds_fns[];
extern const uint32_t master_rebounds_fns_n;

namespace rebounds_test {

using namespace mmx;

constexpr uint32_t ZONE = 0x015C88, BLOCKS = 0x016096, LIST = 0x0164B8, LIST_HIT = 0x0166AE, START_HIT = 0x02B816,
                   CROSS = 0x0208AC;
constexpr uint32_t MAP_A = 0x0163C6, MAP_B = 0x016A1C, SPAWN = 0x016460, CLEAR_A = 0x0164A0, CLEAR_B = 0x016A94,
                   KNOCK = 0x016370;
constexpr uint32_t SPEED_A = 0x100110, SPEED_B = 0x100140, DIR = 0x100200, SPEED = 0x100202, STATE = 0x100204;
constexpr uint32_t STATUS = 0x100870, AGE = 0x101A80, GAIN = 0x101A14, PLAY = 0x100964, VEL_X = 0x101A00, VEL_Z = 0x101A02;
constexpr uint32_t POINTS = 0x101700, BLOCK_TABLE = 0x10E000, SECTOR_TABLE = 0x10E400, LIST_RECS = 0x104600;

// Test side of the branch target 0x01635E, which branches back to 0x016178.
uint32_t back_to_next_point(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x01635E)
    QV_AT(0x01635E) QV_JMP(0x01635E, 0x016178);   // bra.s $16178
    QV_END(back_to_next_point)
}
const uint32_t back_cases[] = {0x01635E};
const qv_fn_desc back_fns[] = {{"back_to_next_point", 0x01635E, 0x01635E, 1, back_to_next_point, back_cases, 1}};

std::array<uint16_t, 12> cells;   // the map value under each contact point

class Rebounds : public ::testing::Test {
protected:
    void SetUp() override {
        hx_fresh();
        ASSERT_TRUE(hx_register(qvm_rt, master_rebounds_fns, master_rebounds_fns_n));
        ASSERT_TRUE(hx_register(qvm_rt, back_fns, 1));
        stub_maths();
        cells.fill(0);
        auto cell = [] { set_dw(5, cells[(qv_a(qvm_cpu, 4) - POINTS) / 6]); };
        hx_stub(qvm_rt, MAP_A, cell);
        hx_stub(qvm_rt, MAP_B, cell);
        hx_stub(qvm_rt, SPAWN);
        hx_stub(qvm_rt, KNOCK);
        hx_stub(qvm_rt, CLEAR_A, [] {
            for (uint32_t a = 0x10C968; a < 0x10CA68; a += 8) set_w(a, 0);
        });
        hx_stub(qvm_rt, CLEAR_B, [] {
            for (uint32_t a = 0x10CA70; a < 0x10CC70; a += 16) set_w(a, 0);
        });
        set_l(0x100918, BLOCK_TABLE), set_l(0x10091C, SECTOR_TABLE);
        hx_rom_w16(BOARD_MASTER, 0x016AE2, 0xFFFF);   // the list's sector: every bearing below +2
        for (uint32_t a = SECTOR_TABLE; a < SECTOR_TABLE + 0x100; a += 8) set_w(a + 2, 0xFFFF);
        model().rot = [](uint16_t) { return 0xC0004000u; };   // low word 0x4000, high -0x4000 for every angle
        model().sin = [](uint16_t) { return uint16_t(0x7FFF); };
    }
    // One contact of routine r: point 0 over block 8 or list record 0.
    static void one_contact(uint32_t r) {
        if (r == BLOCKS) {
            cells[0] = 8;
            set_w(BLOCK_TABLE + 8 + 4, 0x40), set_w(BLOCK_TABLE + 8 + 6, 0x40);
        } else if (r == LIST) {
            cells[0] = 16;
            set_w(LIST_RECS + 4, 1);
        }
    }
};

TEST_F(Rebounds, EachRoutinesGainsSineLimitAndCutsByContactAge) {
    struct tc {
        uint32_t r;
        uint16_t speed, age;
        uint8_t gain1;
        uint16_t x, z;                        // impulse words
        uint16_t in_a, in_b, out_a, out_b;   // track speed words
        uint32_t imp;
    };
    // Sine 0x7FFF limited to S, + 0x800, times the speed >> 16, + 0x60; the
    // rotation long 0x4000/-0x4000 takes a quarter, times the gain.
    const tc cases[] = {
        // zone: S 0x7000 -> 0x420 at speed 0x800; gains 10/11; K 0x4000 (factor 0xF000) T 0x300, age 3 K 0x6000 (0xE800) T 0x400
        {ZONE, 0x0800, 0, 0, 0x0A50, 0xF5B0, 0x1000, 0x1000, 0x0F00, 0x0F00, 0x10C95E},
        {ZONE, 0x0800, 3, 1, 0x0B58, 0xF4A8, 0x1000, 0x1000, 0x0E80, 0x0E80, 0x10C95E},
        {ZONE, 0x0800, 0, 0, 0x0A50, 0xF5B0, 0x02FF, 0x0300, 0x02FF, 0x02D0, 0x10C95E},
        {ZONE, 0x0800, 3, 0, 0x0A50, 0xF5B0, 0x03FF, 0x0400, 0x03FF, 0x03A0, 0x10C95E},
        // blocks: S 0x6000 -> 0x3A0; gains 4/8; K 5242 (0xFAE2) or 0x4000, T 0x200
        {BLOCKS, 0x0800, 0, 0, 0x03A0, 0xFC60, 0x1000, 0x1000, 0x0FAE, 0x0FAE, 0x10C964},
        {BLOCKS, 0x0800, 3, 1, 0x0740, 0xF8C0, 0x1000, 0x1000, 0x0F00, 0x0F00, 0x10C964},
        {BLOCKS, 0x0800, 0, 0, 0x03A0, 0xFC60, 0x01FF, 0x0200, 0x01FF, 0x01F5, 0x10C964},
        // list: S 0x7000 -> 0x330 at speed 0x600; gains 8/15; 0x100110 only, by 0xFB00 or 0xD400 from 0x400
        {LIST, 0x0600, 0, 0, 0x0660, 0xF9A0, 0x1000, 0x1000, 0x0FB0, 0x1000, 0x10CA6C},
        {LIST, 0x0600, 3, 1, 0x0BF4, 0xF40C, 0x1000, 0x1000, 0x0D40, 0x1000, 0x10CA6C},
        {LIST, 0x0600, 0, 0, 0x0660, 0xF9A0, 0x0400, 0x1000, 0x03EC, 0x1000, 0x10CA6C},
        {LIST, 0x0600, 3, 0, 0x0660, 0xF9A0, 0x03FF, 0x1000, 0x03FF, 0x1000, 0x10CA6C},
    };
    for (const tc& k : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << k.r << " age " << k.age << " in " << k.in_a);
        SetUp();
        one_contact(k.r);
        set_w(SPEED, k.speed), set_w(AGE, k.age), set_b(GAIN, k.gain1 ? 3 : 0);
        set_w(SPEED_A, k.in_a), set_w(SPEED_B, k.in_b);
        set_dw(4, 0x4000);
        run(k.r);
        EXPECT_EQ(w(k.imp), k.x);
        EXPECT_EQ(w(k.imp + 2), k.z);
        EXPECT_EQ(w(SPEED_A), k.out_a);
        EXPECT_EQ(w(SPEED_B), k.out_b);
        if (k.r != BLOCKS) {   // the block contact's state is the knock routine's
            EXPECT_EQ(w(STATE), k.r == ZONE ? 1 : 2);
            EXPECT_EQ(w(AGE), 0);
            EXPECT_EQ(w(STATUS), 0x20);
        }
    }
}

TEST_F(Rebounds, TheTravelPairOfTheTotalWhileTheStateIsNegative) {
    // State -1 takes 0x100210/0x100212: speed 0x800 there, 0 in the drive pair.
    set_w(STATE, 0xFFFF), set_w(0x100212, 0x0800), set_w(0x100210, 0x1234), set_w(DIR, 0x4321);
    std::vector<uint16_t> sines;
    model().sin = [&sines](uint16_t a) { sines.push_back(a); return uint16_t(0x7FFF); };
    set_dw(4, 0x4000);
    run(ZONE);
    EXPECT_EQ(w(0x10C95E), 0x0A50);
    ASSERT_EQ(sines.size(), 1u);
    EXPECT_EQ(sines[0], uint16_t(0x4000 - 0x1234));
}

TEST_F(Rebounds, NegativeSineGivesNoImpulseAndSineZeroStillDoes) {
    for (uint32_t r : {ZONE, BLOCKS, LIST}) {
        SCOPED_TRACE(r);
        SetUp();
        one_contact(r);
        set_w(SPEED, 0x0600), set_w(SPEED_A, 0x1000), set_w(PLAY, 1);
        model().sin = [](uint16_t) { return uint16_t(0xFFFF); };
        set_dw(4, 0x4000);
        run(r);
        for (uint32_t a : {0x10C95Eu, 0x10C960u, 0x10C964u, 0x10C966u, 0x10CA6Cu, 0x10CA6Eu}) EXPECT_EQ(w(a), 0);
        EXPECT_EQ(w(SPEED_A), 0x1000);
        if (r == ZONE) {   // the contact and its sound come first; the bookkeeping after the impulse
            EXPECT_EQ(b(0x101A18), 0xFF);
            EXPECT_EQ(w(0x102060), 1);
            EXPECT_EQ(w(0x102062), 8);
            EXPECT_EQ(w(STATE), 0);
            EXPECT_EQ(w(STATUS), 0);
        }
        // sine 0: 0x800 x 0x2000 >> 16 = 0x100, + 0x60 = 0x160, a quarter 0x58
        SetUp();
        one_contact(r);
        set_w(SPEED, r == LIST ? 0x06FF : 0x2000);
        model().sin = [](uint16_t) { return uint16_t(0); };
        set_dw(4, 0x4000);
        run(r);
        uint32_t imp = r == ZONE ? 0x10C95E : r == BLOCKS ? 0x10C964 : 0x10CA6C;
        uint16_t d2 = r == LIST ? uint16_t((0x800 * 0x6FF >> 16) + 0x60) : 0x160;
        int gain = r == ZONE ? 10 : r == BLOCKS ? 4 : 8;
        EXPECT_EQ(w(imp), uint16_t(d2 / 4 * gain));
    }
}

TEST_F(Rebounds, OneHitPerBlockPerCallAndOneImpulsePerBlockHit) {
    // Points 0 and 1 over block 8, point 5 over block 16: two impulses.
    cells[0] = 8, cells[1] = 8, cells[5] = 16;
    for (uint32_t blk : {8u, 16u}) set_w(BLOCK_TABLE + blk + 4, 0x7FFF), set_w(BLOCK_TABLE + blk + 6, 0x7FFF);
    set_w(SPEED, 0x0800), set_w(PLAY, 1);
    run(BLOCKS);
    EXPECT_EQ(w(0x10C964), 2 * 0x03A0);
    EXPECT_EQ(hx_calls_to(SPAWN), 2);
    EXPECT_EQ(w(0x10C968 + 8), 1);
    EXPECT_EQ(w(0x10C968 + 16), 1);
    EXPECT_EQ(b(0x101A1A), 0xFF);
    EXPECT_EQ(w(0x102062), 6);
    EXPECT_EQ(hx_calls_to(KNOCK), 1);
    EXPECT_EQ(dw(7), 0xFFFF);
    EXPECT_EQ(qv_a(qvm_cpu, 4), 0x101748u);
}

TEST_F(Rebounds, KnockOutAt0x0700WithTheVelocityHalvedAndTheBurstStarted) {
    for (uint16_t speed : {uint16_t(0x06FF), uint16_t(0x0700)}) {
        SCOPED_TRACE(speed);
        SetUp();
        one_contact(LIST);
        cells[3] = 0x30;   // record 0x20, absent
        set_w(SPEED, speed);
        set_w(0x101A92, 0x1111);
        // the impulse sum starts from the velocity (state 1): -1 and 1 plus 0
        set_w(STATE, 1), set_w(VEL_X, 0xFFFF), set_w(VEL_Z, 0x0001);
        model().sin = [](uint16_t) { return uint16_t(0xFFFF); };   // no impulse of its own
        run(LIST);
        bool out = speed >= 0x0700;
        EXPECT_EQ(w(LIST_RECS + 4), out ? 0 : 1);
        EXPECT_EQ(w(0x100878), out ? 0x8000 : 0);
        EXPECT_EQ(w(0x104500), out ? 24 : 0);
        EXPECT_EQ(w(0x102030), out ? 1 : 0);
        EXPECT_EQ(w(0x104800), out ? 0x0100 : 0);   // the burst countdown
        EXPECT_EQ(w(VEL_X), 0xFFFF);                 // -1 halved stays -1
        EXPECT_EQ(w(VEL_Z), out ? 0 : 1);
        EXPECT_EQ(w(STATE), 2);
        EXPECT_EQ(b(0x10CA68), 0xFF);
    }
}

TEST_F(Rebounds, NoListRecordHitLeavesTheVelocityAndState) {
    cells[2] = 8;   // below 16: passed over
    set_w(STATE, 1), set_w(VEL_X, 0x0123), set_w(VEL_Z, 0x0456);
    run(LIST);
    EXPECT_EQ(w(VEL_X), 0x0123);
    EXPECT_EQ(w(STATE), 1);
    EXPECT_EQ(w(0x10CA6C), 0x0123);
    EXPECT_EQ(b(0x10CA68), 0xFF);
    EXPECT_EQ(hx_calls_to(MAP_B), 12);
}

TEST_F(Rebounds, ListHitSquareAndFaceCodes) {
    // The record at 0x1000/0x2000; the square reaches from -0x7F to +0x80.
    struct pt {
        uint16_t x, z;
        bool hit;
    };
    for (const pt& p : {pt{0x1080, 0x2080, true}, pt{0x0F81, 0x1F81, true}, pt{0x0F80, 0x2000, false},
                        pt{0x1000, 0x1F80, false}, pt{0x1081, 0x2000, false}}) {
        SetUp();
        set_w(LIST_RECS, 0x1000), set_w(LIST_RECS + 2, 0x2000);
        set_w(POINTS, p.x), set_w(POINTS + 2, p.z);
        set_a(2, LIST_RECS), set_a(4, POINTS), set_dl(5, 0), set_a(3, 0x016AE0);
        run(LIST_HIT);
        EXPECT_EQ(b(0x10CA6A), p.hit ? 0xFF : 0) << std::hex << p.x << " " << p.z;
    }
    // Faces by the bearing (model: own vehicle due +x of the record, 0x4000)
    // against the thresholds; codes 8, 12, 0, 4.
    struct face {
        uint16_t t1, t2, t3, d4, code;
    };
    for (const face& f : {face{0x4001, 0xFFFF, 0xFFFF, 0xC000, 8}, face{0x4000, 0x4001, 0xFFFF, 0x0000, 12},
                          face{0x4000, 0x4000, 0x4001, 0x4000, 0}, face{0x1000, 0x2000, 0x3000, 0x8000, 4}}) {
        SetUp();
        set_w(LIST_RECS + 0x20, 0x1000), set_w(LIST_RECS + 0x22, 0x2000);
        set_w(POINTS, 0x1000), set_w(POINTS + 2, 0x2000);
        set_w(0x100100, 0x1400), set_w(0x100102, 0x2000);
        hx_rom_w16(BOARD_MASTER, 0x016AE2, f.t1), hx_rom_w16(BOARD_MASTER, 0x016AE4, f.t2);
        hx_rom_w16(BOARD_MASTER, 0x016AE6, f.t3);
        set_a(2, LIST_RECS), set_a(4, POINTS), set_dl(5, 0x20), set_a(3, 0x016AE0);
        run(LIST_HIT);
        EXPECT_EQ(dw(4), f.d4);
        EXPECT_EQ(w(0x101A90), f.code);
        EXPECT_EQ(w(0x10CA70 + 0x20), 1);
        EXPECT_EQ(w(0x101A92), 0x1000);
        EXPECT_EQ(w(0x101A94), 0x2000);
        // a second call for the same record is no hit
        set_b(0x10CA6A, 0);
        run(LIST_HIT);
        EXPECT_EQ(b(0x10CA6A), 0);
    }
}

TEST_F(Rebounds, BurstStartRecordsAndDirectionCodes) {
    for (uint32_t i = 0; i < 8; i++) hx_rom_l(BOARD_MASTER, 0x02B88E + 4 * i, 0xA0000000u + i);
    for (uint32_t i = 0; i < 32; i++) hx_rom_w16(BOARD_MASTER, 0x02B8AE + 2 * i, uint16_t(0x100 + i));
    set_w(0x101A92, 0x1000), set_w(0x101A94, 0x2000), set_w(0x100880, 0xFFFF);
    for (auto [dir, code] : {std::pair{0xE000, 0}, {0x1FFF, 0}, {0x2000, 4}, {0x5FFF, 4}, {0x6000, 8}, {0xA000, 12},
                             {0xDFFF, 12}}) {
        set_w(DIR, uint16_t(dir));
        run(START_HIT);
        EXPECT_EQ(w(0x101A90), code) << std::hex << dir;
    }
    EXPECT_EQ(w(0x104800), 0x0100);
    EXPECT_EQ(w(0x104802), 6);
    for (uint32_t i = 0; i < 8; i++) {
        uint32_t r = 0x104810 + 16 * i;
        EXPECT_EQ(l(r), 0xA0000000u + i);
        EXPECT_EQ(w(r + 4), uint16_t(0x1000 + 0x100 + 4 * i));
        EXPECT_EQ(w(r + 6), uint16_t(0x2000 + 0x101 + 4 * i));
        EXPECT_EQ(w(r + 8), uint16_t(0x102 + 4 * i));
        EXPECT_EQ(w(r + 10), uint16_t(0x103 + 4 * i));
    }
    EXPECT_EQ(qv_a(qvm_cpu, 2), 0x104890u);
    EXPECT_EQ(qv_a(qvm_cpu, 1), 0x02B8EEu);
    EXPECT_EQ(qv_a(qvm_cpu, 0), 0x02B8AEu);
}

TEST_F(Rebounds, CrossSpeedIsTheAbsoluteSineTimesTheSpeed) {
    set_w(SPEED, 0x0300), set_w(DIR, 0x1000);
    set_w(0x904000 + 0x100 + 10, 0x0800);
    for (auto [s, want] : {std::pair{0x8000u, 0x8000u * 0x300}, {0x1234u, 0x1234u * 0x300}, {0xFF00u, 0x100u * 0x300}}) {
        std::vector<uint16_t> seen;
        model().sin = [s = s, &seen](uint16_t a) { seen.push_back(a); return uint16_t(s); };
        set_a(2, 0x904000), set_dl(4, 0x100);
        run(CROSS);
        EXPECT_EQ(dl(0), want);
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_EQ(seen[0], 0x0800);
    }
}

}  // namespace rebounds_test
