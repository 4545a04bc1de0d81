// The result screen's central panel: the result mode word from the master's
// mode word and counts (sign tests of 16-bit differences), the dispatcher's
// two tables, and the four panels: the variant their table gives for the link
// word, their two sprites behind the frame and mode gates, the window pair
// before and its growth after.
#include "tests/slave/slave_fixture.h"

namespace result_panels_test {

namespace {

constexpr uint32_t MODE = 0x00F908, DISPATCH = 0x00FA16, FA5E = 0x00FA5E, FAB2 = 0x00FAB2, FB12 = 0x00FB12,
                   FB70 = 0x00FB70;
constexpr uint32_t MODE_WORD = 0x902012, FIRST = 0x901D20, SECOND = 0x901D22, RESULT_MODE = 0x10DB02,
                   LINK = 0x900210, FRAMES = 0x107600, WIDTH = 0x10DB04, HEIGHT = 0x10DB08;
constexpr uint32_t WINDOWS = 0x0100CE;
// Stand-ins for the routines the ROM tables name: panel k at 0x07E000 + 0x10 k,
// variant j of the table t at 0x07E100 + 0x100 t + 0x10 j.
constexpr uint32_t panel_stub(uint32_t k) { return 0x07E000 + 0x10 * k; }
constexpr uint32_t variant_stub(uint32_t t, uint32_t j) { return 0x07E100 + 0x100 * t + 0x10 * j; }
constexpr uint32_t variant_tables[4] = {0x00FA9A, 0x00FAFA, 0x00FB58, 0x00FBB6};

void board(const hx_addrs& real, const hx_actions& actions = {}) {
    hx_fresh();
    hx_addrs extra = {st::SPRITE_PUT, WINDOWS};
    for (uint32_t k = 0; k < 8; k++) extra.v.push_back(panel_stub(k));
    for (uint32_t t = 0; t < 4; t++)
        for (uint32_t j = 0; j < 8; j++) extra.v.push_back(variant_stub(t, j));
    ASSERT_TRUE(st::program(real, extra, actions));
    st::rom_table(0x00FA3E, {panel_stub(0), panel_stub(1), panel_stub(2), panel_stub(3)});
    st::rom_table(0x00FA4E, {panel_stub(4), panel_stub(5), panel_stub(6), panel_stub(7)});
}
// A table's six entries and the two longs behind them (an unmasked link word).
void variant_table(uint32_t t) {
    for (uint32_t j = 0; j < 8; j++) hx_rom_l(BOARD_SLAVE, variant_tables[t] + 4 * j, variant_stub(t, j));
}

hx_result run(uint32_t entry) { return hx_run_returning(qvs_rt, entry, st::SP); }

// cmp.w d0,d1 and cmpi.w #6: the result mode over the edges, with the units
// of each path; 0x8000 shows the tests are sign tests, not signed compares.
TEST(SlaveResultMode, ModeWordFromTheMastersCounts) {
    struct row {
        uint16_t mode, first, second, want;
        int64_t units;
    };
    const row rows[] = {
        {0, 5, 9, 1, 7},      {0, 6, 0, 0, 6},          {0, 7, 0, 0, 6},      {0, 0x8000, 0, 0, 6},
        {0, 0xFFFF, 0, 1, 7}, {1, 3, 3, 2, 8},          {1, 2, 3, 1, 9},      {1, 3, 2, 0, 9},
        {0x8000, 0x8000, 0, 0, 9}, {1, 0, 0x7FFF, 1, 9}, {1, 0, 0x8000, 0, 9}, {1, 0xFFFF, 0xFFFF, 2, 8},
    };
    for (const row& w : rows) {
        SCOPED_TRACE(testing::Message() << w.mode << " " << w.first << " " << w.second);
        board({MODE});
        st::set_w(MODE_WORD, w.mode);
        st::set_w(FIRST, w.first);
        st::set_w(SECOND, w.second);
        st::set_w(RESULT_MODE, 0x5A5A);
        hx_fill_registers(qvs_cpu);
        hx_result r = run(MODE);
        EXPECT_EQ(r.insns, w.units);
        EXPECT_EQ(st::w(RESULT_MODE), w.want);
        EXPECT_EQ(st::w(RESULT_MODE + 2), 0) << "a word store";
        uint32_t kept_d = w.mode ? 0xFC : 0xFF;
        hx_expect_kept(qvs_cpu, uint8_t(kept_d), 0x7F);
    }
}

// jsr (a0) at 0xFA3A: the panel of table 0xFA3E (mode word set) or 0xFA4E
// (mode word 0) by the result mode, 3 included, with D0.w = 4 x mode.
TEST(SlaveResultMode, DispatchPicksThePanelTableByTheModeWord) {
    for (uint16_t mode : {uint16_t(0), uint16_t(1), uint16_t(0x8000)}) {
        for (uint32_t m = 0; m < 4; m++) {
            SCOPED_TRACE(testing::Message() << mode << " " << m);
            board({DISPATCH});
            st::set_w(MODE_WORD, mode);
            st::set_w(RESULT_MODE, uint16_t(m));
            hx_result r = run(DISPATCH);
            uint32_t want = panel_stub(m + (mode ? 0 : 4));
            EXPECT_EQ(r.insns, (mode ? 10 : 12) + 1);
            EXPECT_TRUE(hx_calls_match({{want, {{HX_D0, 4 * m, HX_W}, {HX_A0, want}}}}));
        }
    }
}

// A panel's frame with its calls: the variant of its table by the link word,
// then the sprites (A1 = descriptor) when frame and mode gates pass.
struct panel_row {
    uint32_t entry, table;
    uint32_t desc1, desc2;
    bool mode_gate;
};
const panel_row panels[] = {
    {FA5E, 0, 0x00FFBE, 0x00FFD6, false},
    {FB12, 2, 0x00FFCA, 0x00FFE2, true},
    {FB70, 3, 0x00FFEE, 0x00FFFA, true},
};

// cmpi.w #60,$107600.l: frames 59 / 60 / 0x8000 / 0xFFFF, mode word 0 / 1 /
// 0x8000, every link word 0-5 and the unmasked 7.
TEST(SlaveResultPanels, VariantThenSpritesBehindTheFrameAndModeGates) {
    for (const panel_row& p : panels) {
        for (uint16_t frames : {uint16_t(59), uint16_t(60), uint16_t(0x7FFF), uint16_t(0x8000), uint16_t(0xFFFF)}) {
            for (uint16_t mode : {uint16_t(0), uint16_t(1), uint16_t(0x8000)}) {
                for (uint32_t link : {0u, 1u, 2u, 3u, 4u, 5u, 7u}) {
                    SCOPED_TRACE(testing::Message() << std::hex << p.entry << " frames " << frames << " mode " << mode
                                                    << " link " << link);
                    board({p.entry});
                    variant_table(p.table);
                    st::set_w(FRAMES, frames);
                    st::set_w(MODE_WORD, mode);
                    st::set_w(LINK, uint16_t(link));
                    hx_result r = run(p.entry);
                    bool frame_ok = (uint16_t(frames - 60) & 0x8000) == 0;   // 0x8000 passes, 0xFFFF not
                    bool sprites = frame_ok && (!p.mode_gate || mode != 0);
                    uint32_t v = variant_stub(p.table, link);
                    std::vector<hx_call_want> want = {{v, {{HX_D0, 4 * link, HX_W}, {HX_A0, v}}}};
                    if (sprites) {
                        want.push_back({st::SPRITE_PUT, {{HX_A1, p.desc1}}});
                        want.push_back({st::SPRITE_PUT, {{HX_A1, p.desc2}}});
                    }
                    EXPECT_TRUE(hx_calls_match(want));
                    int64_t units = 7 + 1 + 2;
                    if (frame_ok && p.mode_gate) units += 2;
                    if (sprites) units += 6 + 2;
                    EXPECT_EQ(r.insns, units + 1);
                }
            }
        }
    }
}

// bsr.w $100CE first: the window pair sees the accumulators before they grow
// (0 and 0 on the first frame after the set-up); the sprites 0xFFA6 and 0xFFB2
// always; then long additions of 1.6 and 4.8 pixels that never stop
// (0xFFFFFFFF wraps to 0x19998).
TEST(SlaveResultPanels, WindowPanelSetsThePairThenGrowsIt) {
    struct row {
        uint32_t width, height, want_width, want_height;
    };
    const row rows[] = {
        {0, 0, 0x19999, 0x4CCCC},
        {0x19999, 0x4CCCC, 0x33332, 0x99998},
        {0xFFFF8000, 0xFFFFFFFF, 0x00011999, 0x0004CCCB},
    };
    for (const row& w : rows) {
        for (uint32_t link : {0u, 5u}) {
            SCOPED_TRACE(testing::Message() << std::hex << w.width << " link " << link);
            std::vector<std::pair<uint32_t, uint32_t>> seen;
            board({FAB2}, {{WINDOWS, [&seen] { seen.push_back({st::l(WIDTH), st::l(HEIGHT)}); }}});
            variant_table(1);
            st::set_l(WIDTH, w.width);
            st::set_l(HEIGHT, w.height);
            st::set_w(LINK, uint16_t(link));
            st::set_w(FRAMES, 0);
            st::set_w(MODE_WORD, 0);
            hx_result r = run(FAB2);
            uint32_t v = variant_stub(1, link);
            EXPECT_TRUE(hx_calls_match({
                {WINDOWS, {}},
                {v, {{HX_D0, 4 * link, HX_W}, {HX_A0, v}}},
                {st::SPRITE_PUT, {{HX_A1, 0x00FFA6}}},
                {st::SPRITE_PUT, {{HX_A1, 0x00FFB2}}},
            }));
            EXPECT_EQ(seen, (std::vector<std::pair<uint32_t, uint32_t>>{{w.width, w.height}}));
            EXPECT_EQ(st::l(WIDTH), w.want_width);
            EXPECT_EQ(st::l(HEIGHT), w.want_height);
            EXPECT_EQ(r.insns, 17 + 4);
        }
    }
}

// The screen's draw step in one piece: mode, dispatcher and panel with the
// game's pairing of tables; mode 0 with the master's mode word 0 is the
// window panel, whose first frame leaves 0x19999 / 0x4CCCC.
TEST(SlaveResultPanels, ModeDispatchAndWindowPanelTogether) {
    board({MODE, DISPATCH, FA5E, FAB2, FB12, FB70});
    st::rom_table(0x00FA3E, {FB12, FA5E, FB70, FA5E});
    st::rom_table(0x00FA4E, {FAB2, FA5E, FB70, FA5E});
    variant_table(1);
    st::set_w(MODE_WORD, 0);
    st::set_w(FIRST, 6);
    st::set_w(LINK, 2);
    // tst.w $902012.l
    run(MODE);
    EXPECT_EQ(st::w(RESULT_MODE), 0);
    run(DISPATCH);
    EXPECT_EQ(hx_calls_to(WINDOWS), 1);
    EXPECT_EQ(hx_calls_to(variant_stub(1, 2)), 1);
    EXPECT_EQ(st::l(WIDTH), 0x19999u);
    EXPECT_EQ(st::l(HEIGHT), 0x4CCCCu);
}

}  // namespace

}  // namespace result_panels_test
