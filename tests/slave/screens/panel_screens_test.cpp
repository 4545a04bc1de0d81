// The stepped screens with their panel screens: three passes of a stepper
// from step 0 over model step routines (display off, load, draw), the mask of
// the step word, the two panel screens' call logs with the variant chosen by
// 0x901C24, and the shape tables held as decoded instructions that run on
// into the routine behind them.
#include "tests/slave/slave_fixture.h"

namespace panel_screens_test {

namespace {

constexpr uint32_t DISPLAY_OFF = 0x106000, STEP = 0x106002, ARENA = 0x901D80, SHAPE_SET = 0x101080,
                   VARIANT = 0x901C24;
constexpr uint32_t STEPPER = 0x012966, STEP0 = 0x012998, STEP1 = 0x0129AA, SCREEN = 0x0129FE, HEADER = 0x0129EE;
constexpr uint32_t SPRITES_44C4 = 0x0044C4, HUD_12F02 = 0x012F02, HUD_13848 = 0x013848;
// Stand-ins for the routines of the variant tables: table t, entry k.
constexpr uint32_t variant(uint32_t t, uint32_t k) { return 0x07E000 + 0x100 * t + 0x10 * k; }
constexpr uint32_t variant_tables[3] = {0x012CE0, 0x0131A8, 0x013428};

hx_result run(uint32_t entry) { return hx_run_returning(qvs_rt, entry, st::SP); }

void board(const hx_addrs& real, const hx_actions& actions = {}) {
    hx_fresh();
    hx_addrs extra = {st::SPRITE_DUMMY, st::SPRITE_PUT, SPRITES_44C4, HUD_12F02, HUD_13848, STEP0, STEP1,
                      0x012A46, 0x012ACA, 0x012B14, 0x012BFA, 0x012C5C, 0x012CF0, 0x0130FA, 0x01313A,
                      0x013256, 0x01335C, 0x013440};
    for (uint32_t t = 0; t < 3; t++)
        for (uint32_t k = 0; k < 6; k++) extra.v.push_back(variant(t, k));
    ASSERT_TRUE(st::program(real, extra, actions));
    for (uint32_t t = 0; t < 3; t++)
        for (uint32_t k = 0; k < 6; k++) hx_rom_l(BOARD_SLAVE, variant_tables[t] + 4 * k, variant(t, k));
}

// Model step routines as the stepped screens have them: step 0 blanks and
// moves on, step 1 takes the shape set from the header table at byte offset
// (0x901D80 >> 1) and moves on.
hx_actions step_models() {
    return {{STEP0, [] {
                 st::set_w(STEP, 1);
                 st::set_w(DISPLAY_OFF, 0xFFFF);
             }},
            {STEP1, [] {
                 st::set_w(SHAPE_SET, uint16_t(hx_peek(BOARD_SLAVE, HEADER + (st::w(ARENA) >> 1), 2)));
                 st::set_w(STEP, 2);
             }}};
}

// Three passes from step 0: off, load, draw; each pass appends the
// placeholder first; the fourth pass (a step word of 6) draws again.
TEST(SlavePanelScreens, ThreePassesFromStepZero) {
    board({STEPPER, SCREEN, 0x012A0E, 0x012CC0}, step_models());
    st::rom_table(0x012988, {STEP0, STEP1, SCREEN, variant(0, 5)});
    for (uint32_t k = 0; k < 8; k++) hx_rom_w16(BOARD_SLAVE, HEADER + 2 * k, uint16_t(0x50 + k));
    st::set_w(STEP, 0);
    st::set_w(ARENA, 4);
    std::vector<std::tuple<uint16_t, uint16_t, uint16_t>> after;   // step, display off, shape set
    for (int pass = 0; pass < 3; pass++) {
        run(STEPPER);
        after.push_back({st::w(STEP), st::w(DISPLAY_OFF), st::w(SHAPE_SET)});
    }
    EXPECT_EQ(after, (std::vector<std::tuple<uint16_t, uint16_t, uint16_t>>{
                         {1, 0xFFFF, 0}, {2, 0xFFFF, 0x51}, {2, 0, 0x51}}))
        << "0x901D80 = 4 takes the header's word 1";
    EXPECT_EQ(hx_calls_to(st::SPRITE_DUMMY), 3);
    EXPECT_EQ(hx_calls_to(SPRITES_44C4), 1) << "only the third pass draws";

    st::set_w(STEP, 6);
    st::set_w(DISPLAY_OFF, 0xFFFF);
    size_t from = hx_calls.size();
    run(STEPPER);
    EXPECT_EQ(st::w(DISPLAY_OFF), 0) << "step 6 acts as 2";
    EXPECT_EQ(st::w(STEP), 6);
    EXPECT_EQ(hx_calls[from].addr, st::SPRITE_DUMMY);
    EXPECT_EQ(hx_calls[from + 1].addr, SPRITES_44C4);
}

// The first screen's pass: display on, the panel in its order (the
// descriptor 0x12A3A in A1), the variant (0x901C24 & 3) after its text, then
// the reset; 5 takes entry 1 through the mask.
TEST(SlavePanelScreens, FirstScreenCallsInOrder) {
    for (uint16_t v : {0, 2, 5}) {
        SCOPED_TRACE(v);
        board({SCREEN, 0x012A0E, 0x012CC0});
        st::set_w(VARIANT, v);
        st::set_w(DISPLAY_OFF, 0xFFFF);
        hx_result r = run(SCREEN);
        EXPECT_EQ(st::w(DISPLAY_OFF), 0);
        EXPECT_TRUE(hx_calls_match({{SPRITES_44C4},
                                    {st::SPRITE_PUT, {{HX_A1, 0x012A3A}}},
                                    {0x012BFA},
                                    {0x012C5C},
                                    {0x012A46},
                                    {0x012ACA},
                                    {0x012B14},
                                    {0x012CF0},
                                    {variant(0, v & 3u)},
                                    {HUD_12F02}}));
        EXPECT_EQ(r.insns, 4 + 11 + 10 + 10);
    }
}

// The second screen: the reset before and after its panel, the descriptor
// 0x131C0 drawn before the first variant, 0x901C24 whole (5 takes the sixth
// entries), and the instruction without effect before the last group.
TEST(SlavePanelScreens, SecondScreenCallsInOrder) {
    for (uint16_t v : {0, 3, 5}) {
        SCOPED_TRACE(v);
        board({0x0130C0, 0x0130D0, 0x013184, 0x01340C});
        st::set_w(VARIANT, v);
        st::set_w(DISPLAY_OFF, 0xFFFF);
        hx_result r = run(0x0130C0);
        EXPECT_EQ(st::w(DISPLAY_OFF), 0);
        EXPECT_TRUE(hx_calls_match({{HUD_13848},
                                    {SPRITES_44C4},
                                    {0x0130FA},
                                    {0x01335C},
                                    {st::SPRITE_PUT, {{HX_A1, 0x0131C0}}},
                                    {variant(1, v)},
                                    {0x01313A},
                                    {0x013440},
                                    {variant(2, v)},
                                    {0x013256},
                                    {HUD_13848}}));
        EXPECT_EQ(r.insns, 4 + 10 + 11 + 9 + 11);
    }
}

// The tables in front of the screens run as their ORs and go on into the
// routine behind them: 0x129EE and 0x130B0 into the screens, 0x13400 into
// the third dispatcher.
TEST(SlavePanelScreens, TablesHeldAsCodeRunOn) {
    struct row {
        uint32_t head, next;
        std::vector<uint16_t> words;
        uint32_t first_call;
        int units;
    };
    const row rows[] = {
        {HEADER, SCREEN, {0x0000, 0x0001, 0x0000, 0x0000, 0x0003, 0x0004, 0x0000, 0x0000}, 0x012A0E, 4 + 4},
        {0x0130B0, 0x0130C0, {0x0000, 0x0001, 0x0000, 0x0000, 0x0003, 0x0004, 0x0000, 0x0000}, 0x0130D0, 4 + 4},
        {0x013400, 0x01340C, {0x0000, 0x0001, 0x0000, 0x0000, 0x0003, 0x0004}, 0x013440, 3 + 9},
    };
    for (const row& w : rows) {
        SCOPED_TRACE(testing::Message() << std::hex << w.head);
        board({w.head, w.next});
        for (size_t k = 0; k < w.words.size(); k++) hx_rom_w16(BOARD_SLAVE, w.head + 2 * uint32_t(k), w.words[k]);
        qv_set_d(qvs_cpu, 0, 0x10u);
        qv_set_d(qvs_cpu, 3, 0u);
        hx_result r = run(w.head);
        ASSERT_FALSE(hx_calls.empty());
        EXPECT_EQ(hx_calls[0].addr, w.first_call);
        EXPECT_EQ(hx_call_reg(hx_calls[0], HX_D0), 0x11u);
        EXPECT_EQ(hx_call_reg(hx_calls[0], HX_D3), 4u);
        EXPECT_EQ(r.insns, w.units + int64_t(hx_calls.size()));
    }
}

}  // namespace

}  // namespace panel_screens_test
