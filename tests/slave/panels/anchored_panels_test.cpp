// The anchored caption panels: the words their parts see, from the point,
// over two runs (the points some of them move).
#include <gtest/gtest.h>

#include <vector>

#include "tests/harness.h"
#include "tests/slave/panels/panel_calls.h"
#include "tests/slave/slave_fixture.h"

namespace anchored_panels_test {

namespace {

using namespace panel_calls;

void fresh(uint32_t entry) {
    hx_fresh();
    calls.clear();
    hx_actions act;
    act[PANEL] = [] { calls.push_back({PANEL, panel_words()}); };
    act[TEXT] = [] {
        calls.push_back({TEXT,
                         {st::l(0x105000), st::w(0x105004), st::w(0x10D720), st::w(0x10D722), st::w(0x10D724),
                          st::w(0x10D726), st::l(0x10D728)}});
        qv_set_a(qvs_cpu, 1, 0x777777);   // the text line changes A1, A2 and D0, D1
        qv_set_a(qvs_cpu, 2, 0x666666);
        qv_set_d(qvs_cpu, 0, 0xD0D0D0D0u);
    };
    act[ICON] = [] {
        calls.push_back({ICON, icon_words()});
    };
    ASSERT_TRUE(st::program({entry}, {}, act));
}

struct member {
    uint32_t entry, px, py, desc1, desc2;
    int text_dx, text_dy, panel_dx, units;
    int icon_dx, icon_dy;
    uint16_t icon_w, icon_h;
    int move_x, move_y;
    bool move_early;   // the icon sees the moved point
    bool base;         // stores shape base 0
    int64_t units_run;
};
const member members[] = {
    {0x00A032, 0x101210, 0x101212, 0xABE8, 0xABF4, 32, 36, 48, 7, 16, 16, 32, 0x8020, 0, 0, false, true, 40},
    {0x00A114, 0x10120C, 0x10120E, 0xABD0, 0xABDC, 32, 36, 40, 6, 16, 16, 32, 0x8020, 0, 0, false, true, 40},
    {0x00A454, 0x101214, 0x101216, 0xAB40, 0xAB4C, 28, -64, 88, 12, 16, -16, 32, 32, 12, -16, false, true, 42},
    {0x00A6C6, 0x101208, 0x10120A, 0xAAEC, 0xAAF8, 28, 32, 56, 8, 16, 16, 32, 0x8020, 0, 0, false, false, 39},
    {0x00A7A0, 0x101204, 0x101206, 0xAAD4, 0xAAE0, 28, 32, 40, 6, 16, 16, 32, 0x8020, -4, -4, true, true, 42},
    {0x00A8FA, 0x101200, 0x101202, 0xAAB0, 0xAABC, -103, 32, 56, 8, -16, 16, 0x8020, 0x8020, 4, -4, true, true, 42},
};

// move.w px.l,d0 ... bsr $AA54: text, panel and icon placed from the point;
// the first descriptor's size and string kept, the second's string 16 lower;
// two runs show the points that drift.
TEST(SlaveAnchoredPanels, PartsSeeTheirPlacesFromThePointOverTwoRuns) {
    for (const member& m : members) {
        SCOPED_TRACE(::testing::Message() << std::hex << m.entry);
        fresh(m.entry);
        const uint16_t d1[6] = {999, 999, 200, 16, 0x0006, 0x1000};
        for (uint32_t i = 0; i < 6; i++) hx_rom_w16(BOARD_SLAVE, m.desc1 + 2 * i, d1[i]);
        hx_rom_l(BOARD_SLAVE, m.desc2 + 8, 0x062000);
        st::set_w(m.px, 896);   // parked off screen: nothing tests it
        st::set_w(m.py, 0);
        st::set_w(0x105004, 7);
        hx_fill_registers(qvs_cpu);
        int x = 896, y = 0;
        for (int run = 0; run < 2; run++) {
            SCOPED_TRACE(run);
            calls.clear();
            hx_result r = hx_run_returning(qvs_rt, m.entry, st::SP);
            const uint16_t tx = uint16_t(x + m.text_dx), ty = uint16_t(y + m.text_dy);
            const uint16_t base = m.base ? 0 : 7;
            const int ix = m.move_early ? x + m.move_x : x, iy = m.move_early ? y + m.move_y : y;
            std::vector<seen> want = {
                {PANEL, {uint16_t(tx + m.panel_dx), uint16_t(ty + 8), uint32_t(m.units), 2}},
                {TEXT, {0x10D720, base, tx, ty, 200, 16, 0x00061000}},
                {TEXT, {0x10D720, base, tx, uint16_t(ty + 16), 200, 16, 0x00062000}},
                {ICON, {1113, uint16_t(ix + m.icon_dx), uint16_t(iy + m.icon_dy), m.icon_w, m.icon_h}},
            };
            EXPECT_EQ(calls, want);
            x += m.move_x;
            y += m.move_y;
            EXPECT_EQ(st::w(m.px), uint16_t(x));
            EXPECT_EQ(st::w(m.py), uint16_t(y));
            EXPECT_EQ(r.insns, m.units_run + 4);
            hx_expect_kept(qvs_cpu, 0xFC, 0x78);
        }
    }
}

}  // namespace

}  // namespace anchored_panels_test
