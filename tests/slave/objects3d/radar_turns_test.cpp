// The radar points: the 2D turn (doubled 1.15 products, long sums, the
// registers it leaves), the pair set-up's pointers and calls, and the eight
// points turned by the heading and the pitch offset, with the list routines
// and pair turns of the other files as models of what they promise.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <vector>

#include "cpu68k/qv_kit.h"
#include "tests/harness.h"
#include "tests/slave/slave_fixture.h"

extern const qv_fn_desc slave_radar_turns_fns[];
extern const uint32_t slave_radar_turns_fns_n;
extern const qv_fn_desc slave_angles_fns[];
extern const uint32_t slave_angles_fns_n;

namespace radar_turns_test {

namespace {

constexpr uint32_t SP = 0x10F000;
constexpr uint32_t PREPARE = 0x01ADFE, ROTATE2 = 0x01AE60, PAIRS = 0x01AEFE, REL = 0x01AE82, PICK = 0x01AEB8,
                   PAIR_A = 0x01AF32, PAIR_B = 0x01AF58;
constexpr uint32_t SINE = 0x040000, HEADING = 0x900806, PITCH = 0x901E84, CAM_X = 0x900808, CAM_Z = 0x90080C;

// high word of the doubled long sum p + q (the turn's arithmetic)
uint16_t hi2(uint32_t sum) { return uint16_t((sum * 2u) >> 16); }
uint32_t mul(uint16_t a, uint16_t b) { return uint32_t(int32_t(int16_t(a)) * int16_t(b)); }

// The sine table's words for the angle's two entries.
void sine_at(uint16_t angle, uint16_t s, uint16_t co) {
    hx_rom_w16(BOARD_SLAVE, SINE + (angle & 0xFFFE), s);
    hx_rom_w16(BOARD_SLAVE, SINE + (uint16_t(angle + 0x4000) & 0xFFFE), co);
}

// What the list routines and the pair turns promise (their own files).
void model_rel() {
    for (uint32_t i = 0; i < 128; i++) {
        st::set_w(0x104200 + 2 * i, uint16_t(st::w(0x900B00 + 2 * i) - st::w(CAM_X)));
        st::set_w(0x104400 + 2 * i, uint16_t(st::w(0x900D00 + 2 * i) - st::w(CAM_Z)));
    }
}
void model_pick() {
    for (uint32_t k = 0; k < 8; k++) {
        st::set_w(0x104180 + 2 * k, st::w(0x104200 + 8 * k));
        st::set_w(0x104190 + 2 * k, st::w(0x104300 + 8 * k));
        st::set_w(0x1041A0 + 2 * k, st::w(0x104400 + 8 * k));
    }
}
uint16_t hi(uint32_t v) { return uint16_t(v >> 16); }
void model_pair_b() {
    uint16_t s = uint16_t(qv_d(qvs_cpu, 0)), co = uint16_t(qv_d(qvs_cpu, 1));
    uint16_t v = st::w(qv_a(qvs_cpu, 6));
    st::set_w(qv_a(qvs_cpu, 5), uint16_t(0 - hi(mul(v, co))));
    st::set_w(qv_a(qvs_cpu, 6), hi(mul(v, s)));
}
void model_pair_a() {
    uint16_t s = uint16_t(qv_d(qvs_cpu, 0)), co = uint16_t(qv_d(qvs_cpu, 1));
    uint16_t x = st::w(qv_a(qvs_cpu, 1)), z = st::w(qv_a(qvs_cpu, 3));
    st::set_w(qv_a(qvs_cpu, 4), uint16_t(hi(mul(x, s)) - hi(mul(z, co))));
    st::set_w(qv_a(qvs_cpu, 6), uint16_t(hi(mul(x, co)) + hi(mul(z, s))));
}

class SlaveRadarTurns : public ::testing::Test {
protected:
    void SetUp() override {
        hx_fresh();
        ASSERT_TRUE(hx_register(qvs_rt, slave_radar_turns_fns, slave_radar_turns_fns_n));
        ASSERT_TRUE(hx_register(qvs_rt, slave_angles_fns, slave_angles_fns_n));
    }
};

// D4.w = x cos + z sin and D2.w = z cos - x sin from doubled long sums; D0 =
// -sin, D1 = cos, D3 = z cos, D5 = -z sin as longs; the upper words of D2
// and D4 the low halves of the doubled sums; 15 + 8 units.
TEST_F(SlaveRadarTurns, Rotate2TurnsByDoubledProducts) {
    struct tc {
        uint16_t angle, s, co;
        int16_t x, z;
    };
    const tc cases[] = {
        {0x0000, 0, 0x7FFF, 100, 50},         {0x0000, 0, 0x7FFF, -100, -1},
        {0x0001, 0, 0x7FFF, 0, 0},            {0x4000, 0x7FFF, 0, 100, 0},
        {0x1000, 0x30FB, 0x7641, 1000, -2000}, {0xE123, 0xA000, 0x5000, 32767, -32768},
        {0x8000, 0x8000, 0x8000, -32768, -32768},
    };
    for (const tc& k : cases) {
        SetUp();
        SCOPED_TRACE(testing::Message() << std::hex << k.angle << " (" << std::dec << k.x << ", " << k.z << ")");
        sine_at(k.angle, k.s, k.co);
        hx_fill_registers(qvs_cpu);
        qv_set_d<uint16_t>(qvs_cpu, 0, k.angle);
        qv_set_d<uint16_t>(qvs_cpu, 2, uint16_t(k.x));
        qv_set_d<uint16_t>(qvs_cpu, 3, uint16_t(k.z));
        hx_result r = hx_run_returning(qvs_rt, ROTATE2, SP);
        EXPECT_EQ(r.insns, 15 + 8);
        uint16_t ns = uint16_t(-k.s);
        uint32_t sum4 = mul(uint16_t(k.x), k.co) - mul(uint16_t(k.z), ns);
        uint32_t sum2 = mul(uint16_t(k.x), ns) + mul(uint16_t(k.z), k.co);
        EXPECT_EQ(qv_d(qvs_cpu, 4), ((sum4 * 2u) >> 16) | ((sum4 * 2u) << 16));
        EXPECT_EQ(qv_d(qvs_cpu, 2), ((sum2 * 2u) >> 16) | ((sum2 * 2u) << 16));
        EXPECT_EQ(qv_d(qvs_cpu, 0), uint32_t(ns));
        EXPECT_EQ(qv_d(qvs_cpu, 1), uint32_t(k.co));
        EXPECT_EQ(qv_d(qvs_cpu, 3), mul(uint16_t(k.z), k.co));
        EXPECT_EQ(qv_d(qvs_cpu, 5), mul(uint16_t(k.z), ns));
        EXPECT_EQ(qv_a(qvs_cpu, 0), SINE);
        hx_expect_kept(qvs_cpu, 0xC0, 0x7E);
        EXPECT_TRUE(hx_written_outside(SP - 16, SP).empty());
    }
    // sine 0, cosine 0x7FFF: a positive coordinate loses one, a negative one stays
    EXPECT_EQ(hi2(mul(100, 0x7FFF)), 99);
    EXPECT_EQ(hi2(mul(uint16_t(-100), 0x7FFF)), uint16_t(-100));
}

// A1, A3-A6 at the pair words, D0/D1 the heading's sine and cosine for both
// pair turns, b first; 10 + 8 + 2 units; nothing written.
TEST_F(SlaveRadarTurns, PairsSetUpPointersAndTheHeadingsSineCosine) {
    sine_at(0x2345, 0x1111, 0x2222);
    st::set_w(HEADING, 0x2345);
    st::stub_all({PAIR_A, PAIR_B});
    hx_result r = hx_run_returning(qvs_rt, PAIRS, SP);
    EXPECT_EQ(r.insns, 10 + 8 + 2);
    const std::vector<hx_reg_want> regs = {{HX_A1, 0x901AB0}, {HX_A3, 0x901AD0}, {HX_A4, 0x104500},
                                           {HX_A5, 0x104502}, {HX_A6, 0x104504}, {HX_D0, 0x1111},
                                           {HX_D1, 0x2222}};
    EXPECT_TRUE(hx_calls_match({{PAIR_B, regs}, {PAIR_A, regs}}));
    EXPECT_TRUE(hx_written_outside(SP - 16, SP).empty());
}

// The driver and the turn real, the pair set-up real or a stub.
class SlaveRadarPrepare : public ::testing::Test {
protected:
    void SetUp() override { hx_fresh(); }
    static void program(bool real_pairs) {
        hx_addrs real = {PREPARE, ROTATE2};
        if (real_pairs) real.v.push_back(PAIRS);
        ASSERT_TRUE(hx_stub_all(qvs_rt, slave_radar_turns_fns, slave_radar_turns_fns_n, real));
        ASSERT_TRUE(hx_register(qvs_rt, slave_angles_fns, slave_angles_fns_n));
        st::stub_all({REL, PICK, PAIR_A, PAIR_B}, {},
                     {{REL, model_rel}, {PICK, model_pick}, {PAIR_A, model_pair_a}, {PAIR_B, model_pair_b}});
    }
};

// Heading and pitch 0 with sine 0 and cosine 0x7FFF: each turn takes one from
// a positive coordinate and leaves a negative one; only objects 0, 4 ... 28
// reach the turned lists; the calls, the registers left and the units.
TEST_F(SlaveRadarPrepare, EveryFourthObjectTurnedByHeadingAndPitch) {
    program(true);
    sine_at(0, 0, 0x7FFF);
    // the pair words: 0x104504 as the last run left it, the pair (0x100, 0x200)
    st::set_w(0x104504, 0x4000);
    st::set_w(0x901AB0, 0x100);
    st::set_w(0x901AD0, 0x200);
    for (uint32_t i = 0; i < 128; i++) {
        bool picked = i % 4 == 0 && i < 32;
        st::set_w(0x900B00 + 2 * i, picked ? uint16_t(i % 8 ? -100 : 100) : uint16_t(0x7000 + i));
        st::set_w(0x900D00 + 2 * i, picked ? uint16_t(i % 8 ? 100 : -100) : uint16_t(0x6000 + i));
    }
    for (uint32_t i = 0; i < 32; i++) st::set_w(0x104300 + 2 * i, uint16_t(i % 4 ? 0x5555 : 100 + i));
    hx_fill_registers(qvs_cpu);
    hx_result r = hx_run_returning(qvs_rt, PREPARE, SP);
    EXPECT_EQ(r.insns, 1 + (10 + 8 + 2) + 2 * 2 + 4 + 8 * (16 + 2 * (15 + 8)) + 1);
    EXPECT_TRUE(hx_calls_match({{PAIR_B}, {PAIR_A}, {REL}, {PICK}}));
    // 0x104502 from the previous run's 0x104504; 0x104504 replaced by the pair's turn
    EXPECT_EQ(st::w(0x104502), uint16_t(-0x1FFF));
    EXPECT_EQ(st::w(0x104504), 0x7F);
    EXPECT_EQ(st::w(0x104500), uint16_t(-0xFF));
    for (uint32_t k = 0; k < 8; k++) {
        SCOPED_TRACE(k);
        bool even = k % 2 == 0;   // object 4k: x 100, z -100 (else x -100, z 100)
        EXPECT_EQ(st::w(0x104100 + 2 * k), even ? 99 : uint16_t(-100));
        uint16_t y = uint16_t(100 + 4 * k);
        EXPECT_EQ(st::w(0x104110 + 2 * k), uint16_t(y - 1));
        // z: turned twice (-100 stays -100; 100 gives 99, then 98)
        EXPECT_EQ(st::w(0x104120 + 2 * k), even ? uint16_t(-100) : 98);
        EXPECT_EQ(st::w(0x104130 + 2 * k), st::w(0x104120 + 2 * k));
    }
    // A0 was set to 0x104100 before the loop; the last turn leaves it at the sine table
    EXPECT_EQ(qv_a(qvs_cpu, 0), SINE);
    EXPECT_EQ(qv_a(qvs_cpu, 1), 0x104180u);
    EXPECT_EQ(uint16_t(qv_d(qvs_cpu, 6)), 0xFFFF);
    EXPECT_EQ(uint16_t(qv_d(qvs_cpu, 7)), 0);
    // the routine's own writes: the four turned lists and nothing else
    std::set<uint32_t> own;
    for (uint32_t a : hx_written_outside(SP - 64, SP)) {
        if (a >= 0x104100 && a < 0x104140) own.insert(a);
    }
    EXPECT_EQ(own.size(), 32u);
}

// The heading and the pitch offset are read again for every point: a change
// between points (seen at the second turn's call) turns the later points
// only; a pitch of 0x8000 is passed negated as 0x8000.
TEST_F(SlaveRadarPrepare, HeadingAndPitchReadAgainForEachPoint) {
    program(false);
    sine_at(0, 0, 0x7FFF);
    sine_at(0x8000, 0, 0x8000);
    sine_at(0x4000, 0x7FFF, 0);
    int heading_reads = 0, pitch_reads = 0;
    hx_watch(qvs_rt, HX_READS, HEADING, HEADING + 2, [&](const hx_access&) { heading_reads++; });
    hx_watch(qvs_rt, HX_READS, PITCH, PITCH + 2, [&](const hx_access&) { pitch_reads++; });
    for (uint32_t i = 0; i < 32; i += 4) st::set_w(0x900B00 + 2 * i, 1000);
    st::set_w(PITCH, 0x8000);
    // after point 4 (the fourth point done), the heading turns a quarter
    int sincos_calls = 0;
    hx_watch(qvs_rt, HX_READS, SINE, SINE + 0x10000, [&](const hx_access&) {
        // two reads per sincos; the pair set-up's call is stubbed
        if (++sincos_calls == 2 * 8) st::set_w(HEADING, 0x4000);
    });
    hx_run_returning(qvs_rt, PREPARE, SP);
    EXPECT_EQ(heading_reads, 8);
    EXPECT_EQ(pitch_reads, 8);
    for (uint32_t k = 0; k < 8; k++) {
        SCOPED_TRACE(k);
        // points 7..4 run first with heading 0: x = 999; then 3..0 with a quarter turn: x' = 0
        EXPECT_EQ(st::w(0x104100 + 2 * k), k >= 4 ? 999 : 0);
    }
}

}  // namespace

}  // namespace radar_turns_test
