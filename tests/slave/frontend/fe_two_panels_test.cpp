// The two-panel selection screen: layouts by cabinet position, the second
// panel by 0x901EC8, the text tables by 0x902016, and the list printer.
#include <gtest/gtest.h>

#include <vector>

#include "tests/harness.h"
#include "tests/slave/slave_fixture.h"

namespace fe_two_panels_test {

namespace {

constexpr uint32_t SCREEN = 0x005684, PANELS = 0x00573A, LAYOUT_A = 0x005770, LAYOUT_B = 0x005846,
                   PRINT_LIST = 0x005962, CAPTIONS = 0x0059E8, SPRITES_4494 = 0x004462, SPRITES_56CE = 0x0056B0,
                   PANEL_A = 0x005926, PANEL_B = 0x005944;
constexpr uint32_t FIRST_A = 0x005AEA, SECOND_A = 0x005B02, FIRST_B = 0x005B1A, SECOND_B = 0x005B32;

// One call seen: the stub's address and, for the printer, its descriptor and shape base.
struct seen {
    uint32_t addr, desc;
    uint16_t base;
    bool operator==(const seen&) const = default;
};
std::vector<seen> calls;
void record(uint32_t addr) {
    calls.push_back({addr, addr == st::PRINT_ATTR63 ? st::l(0x105000) : 0,
                     uint16_t(addr == st::PRINT_ATTR63 ? st::w(0x105004) : 0)});
}
seen printed(uint32_t desc) { return {st::PRINT_ATTR63, desc, 0}; }
seen called(uint32_t addr) { return {addr, 0, 0}; }

// The printer descriptor that text table t lists for selection s.
uint32_t text_desc(uint32_t table, uint32_t s) { return 0x070000 + (table - FIRST_A) * 0x100 + s; }

void fresh() {
    hx_fresh();
    calls.clear();
    hx_actions act;
    for (uint32_t a : {st::PRINT_ATTR63, SPRITES_4494, SPRITES_56CE, PANEL_A, PANEL_B})
        act[a] = [a = a] { record(a); };
    ASSERT_TRUE(st::program({SCREEN, PANELS, LAYOUT_A, LAYOUT_B, PRINT_LIST, CAPTIONS}, {}, act));
    st::rom_table(0x005768, {LAYOUT_A, LAYOUT_B});
    for (uint16_t i = 0; i < 24; i++) hx_rom_w16(BOARD_SLAVE, 0x0059B8 + 2 * i, uint16_t(0x1000 + i));
    for (uint16_t r = 0; r < 6; r++)
        for (uint16_t k = 0; k < 4; k++) hx_rom_w16(BOARD_SLAVE, 0x005988 + 8 * r + 2 * k, uint16_t(100 * (k + 1) + r));
    // Each text list: one descriptor, then the end long.
    for (uint32_t t : {FIRST_A, SECOND_A, FIRST_B, SECOND_B}) {
        for (uint32_t s = 0; s < 6; s++) {
            uint32_t list = 0x060000 + (t - FIRST_A) * 0x100 + 0x10 * s;
            hx_rom_l(BOARD_SLAVE, t + 4 * s, list);
            hx_rom_l(BOARD_SLAVE, list, text_desc(t, s));
            hx_rom_l(BOARD_SLAVE, list + 4, 0xFFFFFFFF);
        }
    }
    for (uint32_t i = 0; i < 10; i++) hx_rom_l(BOARD_SLAVE, 0x005A0C + 4 * i, 0x080000 + i);
}
// The four descriptors after the ROM copy, with a record written into
// descriptor 1 or 3.
std::vector<uint16_t> descriptors(int panel1_record, int panel2_record) {
    std::vector<uint16_t> v;
    for (uint16_t i = 0; i < 24; i++) v.push_back(uint16_t(0x1000 + i));
    const int at[2] = {6, 18};
    const int rec[2] = {panel1_record, panel2_record};
    for (int p = 0; p < 2; p++) {
        if (rec[p] < 0) continue;
        v[at[p] + 0] = uint16_t(100 + rec[p]);
        v[at[p] + 2] = uint16_t(200 + rec[p]);
        v[at[p] + 3] = uint16_t(300 + rec[p]);
        v[at[p] + 4] = uint16_t(400 + rec[p]);
    }
    return v;
}

// jsr (a0) through 0x5768 by the cabinet position: which panel shows which
// selection, the text table by 0x902016, the second panel by 0x901EC8.
TEST(SlaveTwoPanels, LayoutBySideSecondPanelAndTextTable) {
    for (uint16_t position : {0, 1}) {
        for (uint16_t second : {uint16_t(0), uint16_t(0xFFFF)}) {
            for (uint16_t mode : {uint16_t(0), uint16_t(2)}) {
                SCOPED_TRACE(::testing::Message() << "position " << position << " second " << second << " mode "
                                                  << mode);
                fresh();
                st::set_w(0x900228, position);
                st::set_w(0x901EC8, second);
                st::set_w(0x902016, mode);
                st::set_w(0x90200C, 0x13);    // record 3
                st::set_w(0x90010A, 0xFFF5);  // record 5
                st::set_w(0x10D65A, 0x77);
                for (uint32_t a : {0x106000u, 0x901BD0u, 0x901BD4u, 0x901BD6u}) st::set_w(a, 0x1234);
                hx_run_returning(qvs_rt, SCREEN, st::SP);
                const uint32_t t1 = mode ? FIRST_A : FIRST_B, t2 = mode ? SECOND_A : SECOND_B;
                std::vector<seen> want = {called(SPRITES_4494), called(SPRITES_56CE)};
                if (position == 0) {
                    want.insert(want.end(), {printed(text_desc(t1, 3)), called(PANEL_A)});
                    if (second) want.insert(want.end(), {printed(text_desc(t2, 5)), called(PANEL_B)});
                } else {
                    want.insert(want.end(), {printed(text_desc(t2, 3)), called(PANEL_B)});
                    if (second) want.insert(want.end(), {printed(text_desc(t1, 5)), called(PANEL_A)});
                }
                for (uint32_t i = 0; i < 10; i++) want.push_back(printed(0x080000 + i));
                EXPECT_EQ(calls, want);
                EXPECT_EQ(st::w(0x10D658), 3);
                EXPECT_EQ(st::w(0x10D65A), position == 0 && !second ? 0x77 : 5);
                int p1 = position == 0 ? 3 : (second ? 5 : -1);
                int p2 = position == 0 ? (second ? 5 : -1) : 3;
                std::vector<uint16_t> d;
                for (uint32_t i = 0; i < 24; i++) d.push_back(st::w(0x10D624 + 2 * i));
                EXPECT_EQ(d, descriptors(p1, p2));
                for (uint32_t a : {0x106000u, 0x901BD0u, 0x901BD4u, 0x901BD6u}) EXPECT_EQ(st::w(a), 0);
                if (position == 1 || second) {
                    EXPECT_EQ(qv_d(qvs_cpu, 5) & 0xFFFF, 3u);
                    EXPECT_EQ(qv_d(qvs_cpu, 6) & 0xFFFF, 5u);
                }
            }
        }
    }
}

// move.l (a6)+,d0 / cmpi.l #-1,d0: every descriptor in list order, shape
// base 0, A6 past the end long; an empty list prints nothing but still clears
// the base.
TEST(SlaveTwoPanels, ListPrinterStopsAtTheEndLong) {
    for (uint32_t n : {0u, 1u, 3u}) {
        SCOPED_TRACE(n);
        fresh();
        for (uint32_t i = 0; i < n; i++) hx_rom_l(BOARD_SLAVE, 0x061000 + 4 * i, 0x090000 + i);
        hx_rom_l(BOARD_SLAVE, 0x061000 + 4 * n, 0xFFFFFFFF);
        st::set_w(0x105004, 9);
        qv_set_a(qvs_cpu, 0, 0x061000);
        hx_result r = hx_run_returning(qvs_rt, PRINT_LIST, st::SP);
        std::vector<seen> want;
        for (uint32_t i = 0; i < n; i++) want.push_back(printed(0x090000 + i));
        EXPECT_EQ(calls, want);
        EXPECT_EQ(st::w(0x105004), 0);
        EXPECT_EQ(qv_a(qvs_cpu, 6), 0x061004u + 4 * n);
        EXPECT_EQ(qv_a(qvs_cpu, 0), 0x061000u);
        EXPECT_EQ(r.insns, int64_t(2 + 6 * n + 3 + 1 + n));
    }
}

}  // namespace

}  // namespace fe_two_panels_test
