// The slave's angle routines on synthetic ROM tables: the sine/cosine lookup
// (odd angles, the quarter-turn wrap, cleared upper words, flags), the view
// angles' pairs (which angles are negated, L and -H, 0x8000), and the arc
// tangent over every octant, the axes, the diagonals and the wrap of -32768.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <vector>

#include "cpu68k/qv_kit.h"
#include "tests/harness.h"
#include "tests/slave/slave_fixture.h"

extern const qv_fn_desc slave_angles_fns[];
extern const uint32_t slave_angles_fns_n;
extern const qv_fn_desc slave_matrices_fns[];
extern const uint32_t slave_matrices_fns_n;

namespace angles_test {

namespace {

constexpr uint32_t SP = 0x10F000;
constexpr uint32_t SINCOS = 0x01F43C, VIEW_SINCOS = 0x01AAB4, ATAN2 = 0x01F45E, LOOKUP_LONG = 0x01F412;
constexpr uint32_t SINE = 0x040000, PAIRS = 0x050000, ATAN_TABLE = 0x01F56C;
constexpr uint32_t ANGLE_2 = 0x900810, HEADING = 0x90080E, ANGLE_3 = 0x900812;

// A sine word for angle 2k that no other entry near it shares.
uint16_t sine_word(uint32_t k) { return uint16_t(0x8123 + 0x0101 * k); }

class SlaveAngles : public ::testing::Test {
protected:
    void SetUp() override {
        hx_fresh();
        ASSERT_TRUE(hx_register(qvs_rt, slave_angles_fns, slave_angles_fns_n));
    }
    // The arc tangent table: entry k = 32 k (entry 256 = 0x2000).
    static void atan_table() {
        for (uint32_t k = 0; k <= 256; k++) hx_rom_w16(BOARD_SLAVE, ATAN_TABLE + 2 * k, uint16_t(32 * k));
    }
};

// D0.w = the angle, D1.w = the quarter turn on, both words of the table at
// the angle AND 0xFFFE; the upper words 0 whatever they held; N and Z from
// the cosine, V = C = 0, X the carry of angle + 0x4000; A0 = the table; 8 units.
TEST_F(SlaveAngles, SincosReadsTheEvenEntryOfBothAngles) {
    struct tc {
        uint16_t angle;
        bool x;   // carry out of angle + 0x4000
    };
    const tc cases[] = {{0x0000, false}, {0x0001, false}, {0x1234, false}, {0x1235, false}, {0xBFFF, false},
                        {0xC000, true},  {0xC001, true},  {0xFFFF, true},  {0x8000, false}};
    for (const tc& k : cases) {
        SetUp();
        SCOPED_TRACE(testing::Message() << std::hex << "angle " << k.angle);
        uint32_t s = k.angle & 0xFFFE, co = uint16_t(k.angle + 0x4000) & 0xFFFE;
        hx_rom_w16(BOARD_SLAVE, SINE + s, sine_word(s / 2));
        hx_rom_w16(BOARD_SLAVE, SINE + co, sine_word(co / 2));
        hx_fill_registers(qvs_cpu);
        qv_set_d<uint32_t>(qvs_cpu, 0, 0xA5A50000u | k.angle);
        qv_set_d<uint32_t>(qvs_cpu, 1, 0x5A5A5A5Au);
        hx_result r = hx_run_returning(qvs_rt, SINCOS, SP);
        EXPECT_EQ(r.insns, 8);
        uint16_t cw = sine_word(co / 2);
        EXPECT_EQ(qv_d(qvs_cpu, 0), uint32_t(sine_word(s / 2)));
        EXPECT_EQ(qv_d(qvs_cpu, 1), uint32_t(cw));
        EXPECT_EQ(qv_a(qvs_cpu, 0), SINE);
        EXPECT_EQ(qvs_cpu.r[QV_N] != 0, (cw & 0x8000) != 0);
        EXPECT_EQ(qvs_cpu.r[QV_Z] != 0, cw == 0);
        EXPECT_EQ(qvs_cpu.r[QV_V], 0);
        EXPECT_EQ(qvs_cpu.r[QV_C], 0);
        EXPECT_EQ(qvs_cpu.r[QV_X] != 0, k.x);
        hx_expect_kept(qvs_cpu, 0xFC, 0x7E);
        EXPECT_TRUE(hx_written_outside(SP - 16, SP).empty());
    }
    // 0xC000: the cosine is the table's first word (0xC000 + 0x4000 wraps to 0).
    SetUp();
    hx_rom_w16(BOARD_SLAVE, SINE, 0x7FFF);
    hx_rom_w16(BOARD_SLAVE, SINE + 0xC000, 0x8001);
    qv_set_d<uint32_t>(qvs_cpu, 0, 0xC000);
    hx_run_returning(qvs_rt, SINCOS, SP);
    EXPECT_EQ(qv_d(qvs_cpu, 0), 0x8001u);
    EXPECT_EQ(qv_d(qvs_cpu, 1), 0x7FFFu);
}

// The angles -(0x900810), 0x90080E, -(0x900812) in that order, each pair as
// (L, -H) of the rotation-table long; 0x8000 stays 0x8000 when negated.
TEST_F(SlaveAngles, ViewPairsAreLowWordAndNegatedHighWord) {
    struct tc {
        uint16_t a2, heading, a3;
    };
    const tc cases[] = {{0x1000, 0x2000, 0x3000}, {0x8000, 0x8000, 0x8000}, {0, 0xFFFF, 0x0001}};
    for (const tc& k : cases) {
        SetUp();
        SCOPED_TRACE(testing::Message() << std::hex << k.a2 << " " << k.heading << " " << k.a3);
        // The lookup's model: H = angle * 3 + 0x1111, L = angle ^ 0x00FF.
        st::stub_all({LOOKUP_LONG}, {}, {{LOOKUP_LONG, [] {
                                              uint16_t a = uint16_t(qv_d(qvs_cpu, 0));
                                              uint16_t h = uint16_t(a * 3 + 0x1111), l = uint16_t(a ^ 0x00FF);
                                              qv_set_d<uint32_t>(qvs_cpu, 0, uint32_t(h) << 16 | l);
                                          }}});
        st::set_w(ANGLE_2, k.a2);
        st::set_w(HEADING, k.heading);
        st::set_w(ANGLE_3, k.a3);
        hx_result r = hx_run_returning(qvs_rt, VIEW_SINCOS, SP);
        EXPECT_EQ(r.insns, 27 + 3);
        uint16_t in[3] = {uint16_t(-k.a2), k.heading, uint16_t(-k.a3)};
        EXPECT_TRUE(hx_calls_match({{LOOKUP_LONG, {{HX_D0, in[0], HX_W}}},
                                    {LOOKUP_LONG, {{HX_D0, in[1], HX_W}}},
                                    {LOOKUP_LONG, {{HX_D0, in[2], HX_W}}}}));
        for (int i = 0; i < 3; i++) {
            uint16_t h = uint16_t(in[i] * 3 + 0x1111), l = uint16_t(in[i] ^ 0x00FF);
            EXPECT_EQ(st::w(0x902612 + 4 * i), l) << i;
            EXPECT_EQ(st::w(0x902614 + 4 * i), uint16_t(-h)) << i;
        }
        EXPECT_EQ(uint16_t(qv_d(qvs_cpu, 2)), uint16_t(-(in[2] * 3 + 0x1111)));
        EXPECT_EQ(hx_written_outside(SP - 16, SP), (std::set<uint32_t>{0x902612, 0x902614, 0x902616, 0x902618,
                                                                          0x90261A, 0x90261C}));
    }
}

// With the real lookup over the rotation table: D0 = the last long, A0 = the table.
TEST_F(SlaveAngles, ViewPairsThroughTheRotationTable) {
    ASSERT_TRUE(hx_register(qvs_rt, slave_matrices_fns, slave_matrices_fns_n));
    st::set_w(ANGLE_2, 0x0002);    // -2 = 0xFFFE: entry 0x7FFF
    st::set_w(HEADING, 0x4001);    // entry 0x2000
    st::set_w(ANGLE_3, 0xC000);    // 0x4000: entry 0x2000
    hx_rom_l(BOARD_SLAVE, PAIRS + 4 * 0x7FFF, 0x12345678);
    hx_rom_l(BOARD_SLAVE, PAIRS + 4 * 0x2000, 0x7FFF0001);
    hx_run_returning(qvs_rt, VIEW_SINCOS, SP);
    EXPECT_EQ(st::w(0x902612), 0x5678);
    EXPECT_EQ(st::w(0x902614), uint16_t(-0x1234));
    EXPECT_EQ(st::w(0x902616), 0x0001);
    EXPECT_EQ(st::w(0x902618), 0x8001);
    EXPECT_EQ(st::w(0x90261A), 0x0001);
    EXPECT_EQ(st::w(0x90261C), 0x8001);
    EXPECT_EQ(qv_d(qvs_cpu, 0), 0x7FFF0001u);
    EXPECT_EQ(uint16_t(qv_d(qvs_cpu, 2)), 0x8001);
    EXPECT_EQ(qv_a(qvs_cpu, 0), PAIRS);
}

// One vector per octant, the axes, the diagonals and -32768: the angle, the
// table entries read, the units and no divide-by-zero notice.
TEST_F(SlaveAngles, Atan2ByOctant) {
    struct tc {
        int16_t x, y;
        uint16_t angle;
        std::vector<int> reads;   // table entries read
        int64_t units;
    };
    const tc cases[] = {
        // x < 0, y < 0
        {-1, -2, 0xF000, {128}, 17},
        {-2, -1, 0xD000, {128}, 17},
        // x < 0, y >= 0
        {-1, 2, 0x9000, {128}, 18},
        {-2, 1, 0xB000, {128}, 19},
        // x >= 0, y < 0
        {1, -2, 0x1000, {128}, 17},
        {2, -1, 0x3000, {128}, 19},
        // x >= 0, y >= 0
        {1, 2, 0x7000, {128}, 18},
        {2, 1, 0x5000, {128}, 17},
        // the axes, (0, 0) without a table read
        {0, 0, 0x0000, {}, 10},
        {0, -5, 0x0000, {0}, 17},
        {5, 0, 0x4000, {0}, 17},
        {0, 5, 0x8000, {0}, 18},
        {-5, 0, 0xC000, {0}, 19},
        // equal magnitudes: entry 256
        {1, -1, 0x2000, {256}, 19},
        {1, 1, 0x6000, {256}, 18},
        {-1, -1, 0xE000, {256}, 17},
        // the doubled vector: the same angle
        {2, 4, 0x7000, {128}, 18},
        // quotients 384 and 320; the odd 307 shares the entry of 306
        {3, 4, uint16_t(0x8000 - 32 * 192), {192}, 18},
        {5, 8, uint16_t(0x8000 - 32 * 160), {160}, 18},
        {3, 5, uint16_t(0x8000 - 32 * 153), {153}, 18},
        // -32768: the compare wraps, the divisor 0 is made 1, the divide overflows
        {-32768, 0, 0x8000, {0}, 19},
    };
    for (const tc& k : cases) {
        SetUp();
        atan_table();
        SCOPED_TRACE(testing::Message() << "(" << k.x << ", " << k.y << ")");
        std::vector<int> reads;
        int id = hx_watch(qvs_rt, HX_READS, ATAN_TABLE, ATAN_TABLE + 0x400,
                          [&reads](const hx_access& a) { reads.push_back(int(a.addr - ATAN_TABLE) / 2); });
        hx_fill_registers(qvs_cpu);
        qv_set_d<uint32_t>(qvs_cpu, 0, 0xAAAA0000u | uint16_t(k.x));
        qv_set_d<uint32_t>(qvs_cpu, 1, 0xBBBB0000u | uint16_t(k.y));
        int notices = qvs_rt.div_zero_count;
        hx_result r = hx_run_returning(qvs_rt, ATAN2, SP);
        hx_unwatch(id);
        EXPECT_EQ(uint16_t(qv_d(qvs_cpu, 0)), k.angle);
        EXPECT_EQ(reads, k.reads);
        EXPECT_EQ(r.insns, k.units);
        EXPECT_EQ(qvs_rt.div_zero_count, notices);
        EXPECT_EQ(qv_a(qvs_cpu, 0), ATAN_TABLE);
        hx_expect_kept(qvs_cpu, 0xFC, 0x7E);
        EXPECT_TRUE(hx_written_outside(SP - 16, SP).empty());
    }
}

// A full sweep of one octant's neighbourhood: the angle goes round once and
// never steps back, through the eight returns.
TEST_F(SlaveAngles, Atan2TurnsOnceRound) {
    atan_table();
    uint32_t last = 0;
    int turns = 0;
    for (int i = 0; i < 256; i++) {
        // a point on a square of side 2 * 64 around the origin, counter-clockwise from (0, -64)
        int side = i / 64, p = i % 64 - 32;
        int16_t x = 0, y = 0;
        switch (side) {
            case 0: x = int16_t(p * 2), y = -64; break;
            case 1: x = 64, y = int16_t(p * 2); break;
            case 2: x = int16_t(-p * 2), y = 64; break;
            default: x = -64, y = int16_t(-p * 2); break;
        }
        qv_set_d<uint32_t>(qvs_cpu, 0, uint16_t(x));
        qv_set_d<uint32_t>(qvs_cpu, 1, uint16_t(y));
        hx_run_returning(qvs_rt, ATAN2, SP);
        uint32_t a = uint16_t(qv_d(qvs_cpu, 0));
        if (i > 0) {
            if (a < last) turns++;
            EXPECT_TRUE(a >= last || last - a > 0x8000) << i << ": " << a << " after " << last;
        }
        last = a;
    }
    EXPECT_EQ(turns, 1);
}

}  // namespace

}  // namespace angles_test
