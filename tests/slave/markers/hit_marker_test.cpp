// The hit direction marker: the countdown's three states (idle, arming,
// showing) over the edge values with the four steps as stubs, and the
// direction step's sector and table entry through the real arc tangent.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <vector>

#include "cpu68k/qv_kit.h"
#include "tests/harness.h"
#include "tests/slave/slave_fixture.h"

extern const qv_fn_desc slave_hit_marker_fns[];
extern const uint32_t slave_hit_marker_fns_n;
extern const qv_fn_desc slave_angles_fns[];
extern const uint32_t slave_angles_fns_n;

namespace hit_marker_test {

namespace {

constexpr uint32_t SP = 0x10F000;
constexpr uint32_t MARKER = 0x01B82E, DIR = 0x01B92A, PLACE = 0x01B8DE, DRAW = 0x01B870, ANIM = 0x01B8CA,
                   RECORD_VEC = 0x01B9F2, ATAN_TABLE = 0x01F56C, DIR_TABLE = 0x01B972;
constexpr uint32_t COUNTDOWN = 0x902706, SHAPE = 0x10FD20;

// 46 or more arms (sign test: -32768..-32723 too), 1..45 and other negatives
// show, 0 idles; the countdown after, the shape, the calls, D0 and the units.
TEST(SlaveHitMarker, CountdownStates) {
    enum kind { IDLE, ARM, SHOW };
    struct tc {
        uint16_t count;
        kind k;
    };
    const tc cases[] = {{0, IDLE},      {46, ARM},     {47, ARM},     {0x7FFF, ARM},  {45, SHOW},
                        {1, SHOW},      {0xFFFF, SHOW}, {0x802E, SHOW}, {0x802D, ARM}, {0x8000, ARM}};
    for (const tc& t : cases) {
        hx_fresh();
        SCOPED_TRACE(testing::Message() << std::hex << "countdown " << t.count);
        ASSERT_TRUE(hx_stub_all(qvs_rt, slave_hit_marker_fns, slave_hit_marker_fns_n, {MARKER}));
        st::stub_all({PLACE, DRAW, ANIM});
        st::set_w(COUNTDOWN, t.count);
        st::set_w(SHAPE, 1010);
        hx_fill_registers(qvs_cpu);
        hx_result r = hx_run_returning(qvs_rt, MARKER, SP);
        uint16_t after = t.k == IDLE ? 0 : uint16_t(t.count - 1);
        EXPECT_EQ(st::w(COUNTDOWN), after);
        EXPECT_EQ(st::w(SHAPE), t.k == ARM ? 1003 : 1010);
        if (t.k == SHOW) {
            EXPECT_EQ(r.insns, 4 + 4 + 4 + 2);
            EXPECT_TRUE(hx_calls_match({{DIR}, {PLACE}, {DRAW}, {ANIM}}));
        } else {
            EXPECT_EQ(r.insns, t.k == IDLE ? 4 : 7);
            EXPECT_TRUE(hx_calls.empty());
            EXPECT_EQ(uint16_t(qv_d(qvs_cpu, 0)), t.count);
        }
        std::set<uint32_t> want = {COUNTDOWN};
        if (t.k == ARM) want.insert(SHAPE);
        EXPECT_EQ(hx_written_outside(SP - 16, SP), want);
    }
}

// Started at 46: nothing on the first frame, then 45 frames drawn, then idle.
TEST(SlaveHitMarker, FortyFiveDrawnFramesAfterAStart) {
    hx_fresh();
    ASSERT_TRUE(hx_stub_all(qvs_rt, slave_hit_marker_fns, slave_hit_marker_fns_n, {MARKER}));
    st::stub_all({PLACE, DRAW, ANIM});
    st::set_w(COUNTDOWN, 46);
    int drawn = 0;
    for (int frame = 0; frame < 60; frame++) {
        int before = hx_calls_to(DRAW);
        hx_run_returning(qvs_rt, MARKER, SP);
        if (hx_calls_to(DRAW) > before) {
            EXPECT_GE(frame, 1);
            EXPECT_LE(frame, 45);
            drawn++;
        }
    }
    EXPECT_EQ(drawn, 45);
    EXPECT_EQ(st::w(COUNTDOWN), 0);
}

// The direction step with the record's view vector from a stub and the real
// arc tangent (table entry k = 32 k): straight ahead, right, behind, left, a
// diagonal and just left of ahead; the entry's three words, A0, D0 and D1.
TEST(SlaveHitMarker, DirectionSectors) {
    struct tc {
        int16_t x, z;
        uint16_t sector;
    };
    const tc cases[] = {{0, 100, 0}, {100, 0, 4}, {0, -100, 8}, {-100, 0, 12}, {1, 1, 2}, {-1, 100, 15}};
    for (const tc& t : cases) {
        hx_fresh();
        SCOPED_TRACE(testing::Message() << "(" << t.x << ", " << t.z << ")");
        ASSERT_TRUE(hx_register(qvs_rt, slave_hit_marker_fns, slave_hit_marker_fns_n));
        ASSERT_TRUE(hx_register(qvs_rt, slave_angles_fns, slave_angles_fns_n));
        for (uint32_t k = 0; k <= 256; k++) hx_rom_w16(BOARD_SLAVE, ATAN_TABLE + 2 * k, uint16_t(32 * k));
        for (uint32_t s = 0; s < 16; s++) {
            hx_rom_w16(BOARD_SLAVE, DIR_TABLE + 8 * s, uint16_t(100 + s));
            hx_rom_w16(BOARD_SLAVE, DIR_TABLE + 8 * s + 2, uint16_t(200 + s));
            hx_rom_w16(BOARD_SLAVE, DIR_TABLE + 8 * s + 4, uint16_t(300 + s));
            hx_rom_w16(BOARD_SLAVE, DIR_TABLE + 8 * s + 6, 0xDEAD);
        }
        int16_t x = t.x, z = t.z;
        st::stub_all({RECORD_VEC}, {}, {{RECORD_VEC, [x, z] {
                                             st::set_w(0x10FD2C, uint16_t(x));
                                             st::set_w(0x10FD2E, 0x1234);
                                             st::set_w(0x10FD30, uint16_t(z));
                                         }}});
        hx_result r = hx_run_returning(qvs_rt, DIR, SP);
        EXPECT_EQ(st::w(0x10FD26), 100 + t.sector);
        EXPECT_EQ(st::w(0x10FD28), 200 + t.sector);
        EXPECT_EQ(st::w(0x10FD2A), 300 + t.sector);
        EXPECT_EQ(qv_a(qvs_cpu, 0), DIR_TABLE);
        EXPECT_EQ(uint16_t(qv_d(qvs_cpu, 0)), 8 * t.sector);
        EXPECT_EQ(uint16_t(qv_d(qvs_cpu, 1)), 12);
        EXPECT_EQ(hx_written_outside(SP - 16, SP), (std::set<uint32_t>{0x10FD26, 0x10FD28, 0x10FD2A}));
        EXPECT_GT(r.insns, 17 + 1);
    }
}

// Sectors by stubbed angles: each of the sixteen, from its first angle to its last.
TEST(SlaveHitMarker, SectorIsTheAnglesTopFourBits) {
    for (uint32_t angle : {0x0000u, 0x0FFFu, 0x1000u, 0x4000u, 0x7FFFu, 0x8000u, 0xC000u, 0xF000u, 0xFFFFu}) {
        hx_fresh();
        SCOPED_TRACE(angle);
        ASSERT_TRUE(hx_register(qvs_rt, slave_hit_marker_fns, slave_hit_marker_fns_n));
        st::stub_all({RECORD_VEC, 0x01F45E}, {}, {{0x01F45E, [angle] {
                                                       qv_set_d<uint32_t>(qvs_cpu, 0, 0xABCD0000u | angle);
                                                   }}});
        for (uint32_t s = 0; s < 16; s++) hx_rom_w16(BOARD_SLAVE, DIR_TABLE + 8 * s, uint16_t(s));
        st::set_w(0x10FD2C, 7);
        st::set_w(0x10FD30, 9);
        hx_result r = hx_run_returning(qvs_rt, DIR, SP);
        EXPECT_EQ(r.insns, 17 + 2);
        EXPECT_EQ(st::w(0x10FD26), angle >> 12);
        // the arc tangent sees x and minus z
        EXPECT_TRUE(hx_calls_match({{RECORD_VEC}, {0x01F45E, {{HX_D0, 7, HX_W}, {HX_D1, uint16_t(-9), HX_W}}}}));
    }
}

}  // namespace

}  // namespace hit_marker_test
