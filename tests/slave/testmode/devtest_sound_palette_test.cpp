// The lever centring countdown, sound test, palette grid and backdrop pages
// of the slave's developer page displays, with the lone four-sprite routine.
#include "tests/slave/testmode/devpage_fixture.h"

namespace devtest_sound_palette_test {

namespace {

using namespace devpage_t;

qv_cpu& c = qvs_cpu;   // the register shorthands read the slave's registers

constexpr uint32_t COUNTDOWN = 0x0029EC, COUNTDOWN_SPRITE = 0x002A10, SOUND_CURSOR = 0x002AA8,
                   SOUND_NUMBERS = 0x002AF8, HEX4 = 0x002B6C, PALETTE_COLUMN = 0x002CA8,
                   PALETTE_FLAG = 0x002CFA, PALETTE_GRID = 0x002D58, FIXED_SPRITES = 0x002DC4,
                   BACKDROP = 0x002DF6;

TEST(DevtestCountdownPage, TitleAndTheCountdownWordAsOneLargeSprite) {
    for (uint16_t word : {uint16_t(2), uint16_t(0), uint16_t(0xFFFF)}) {
        SCOPED_TRACE(word);
        setup({COUNTDOWN, COUNTDOWN_SPRITE});
        st::set_w(0x901F18, word);
        hx_result r = run(COUNTDOWN);
        EXPECT_EQ(prints, (std::vector<printed>{{96, 0x002A54}}));
        EXPECT_EQ(entries(), (std::vector<entry>{{word, 0, 512, 280, 32, 32, 255, 0}}));
        EXPECT_EQ(DW(0), word);   // written by the test loop to 0x718000
        EXPECT_EQ(r.insns, 6 + 15 + 1);
        EXPECT_TRUE(writes_within({LIST_W1, LIST_W2, LINK_W1, LINK_W2, PTRS, {0x105000, 0x105006}}));
    }
}

TEST(DevtestSoundPage, CursorClearsTheFourBasesAndMarksItsLine) {
    const struct {
        uint16_t cursor;
        std::vector<uint16_t> words;   // 0x10D124 ... 0x10D12C (the word after the table)
    } cases[] = {
        {0, {96, 0, 0, 0, 0x1111}},
        {1, {0, 96, 0, 0, 0x1111}},
        {3, {0, 0, 0, 96, 0x1111}},
        {4, {0, 0, 0, 0, 96}},   // not tested: the mark lands on the next work word
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.cursor);
        setup({SOUND_CURSOR});
        for (uint32_t i = 0; i < 5; i++) st::set_w(0x10D124 + 2 * i, 0x1111);
        st::set_w(0x90221A, k.cursor);
        hx_result r = run(SOUND_CURSOR);
        EXPECT_EQ(words(0x10D124, 5), k.words);
        EXPECT_EQ(DW(0), 2 * k.cursor);
        EXPECT_EQ(A(0), 0x10D124u);
        EXPECT_EQ(DW(7), 0xFFFF);
        EXPECT_EQ(r.insns, 2 + 4 * 2 + 5);
        EXPECT_TRUE(writes_within({{0x10D124, 0x10D12E}}));
    }
}

TEST(DevtestSoundPage, NumbersSplitThenEightDigitSpritesAtTheRomPositions) {
    setup({SOUND_NUMBERS});
    st::set_w(0x902216, 0x0012);
    st::set_w(0x902218, 0x0305);
    // The digits as the hex splitter leaves them (it is a stub here).
    const uint16_t digits[8] = {0, 0, 1, 2, 0, 3, 0, 5};
    for (uint32_t i = 0; i < 8; i++) st::set_w(0x10D12C + 2 * i, digits[i]);
    for (uint32_t i = 0; i < 8; i++) {
        hx_rom_w16(BOARD_SLAVE, 0x2BE6 + 4 * i, uint16_t(100 + 10 * i));
        hx_rom_w16(BOARD_SLAVE, 0x2BE8 + 4 * i, uint16_t(200 + i));
    }
    hx_fill_registers(*qvs_rt.cpu);
    hx_result r = run(SOUND_NUMBERS);
    EXPECT_TRUE(hx_calls_match({{HEX4, {{HX_D0, 0x0012, HX_W}, {HX_A0, 0x10D12C}}},
                                {HEX4, {{HX_D0, 0x0305, HX_W}, {HX_A0, 0x10D134}}}}));
    std::vector<entry> want;
    for (uint32_t i = 0; i < 8; i++) want.push_back({digits[i], 0, uint16_t(100 + 10 * i), uint16_t(200 + i), 16, 16, 63, 0});
    EXPECT_EQ(entries(), want);
    EXPECT_EQ(A(5), 0x002C06u);
    EXPECT_EQ(A(6), 0x10D13Cu);
    EXPECT_EQ(DW(7), 0xFFFF);
    EXPECT_EQ(r.insns, 12 + 8 * 11 + 3 + 2);
    EXPECT_TRUE(writes_within({LIST_W1, LIST_W2, LINK_W1, LINK_W2, PTRS}));
}

TEST(DevtestPalettePage, ColumnOfTheSixteenDigitsFDownTo0) {
    setup({PALETTE_COLUMN});
    hx_result r = run(PALETTE_COLUMN);
    std::vector<entry> want;
    for (uint16_t i = 0; i < 16; i++) want.push_back({uint16_t(15 - i), 0, 336, uint16_t(422 - 20 * i), 16, 16, 63, 0});
    EXPECT_EQ(entries(), want);
    EXPECT_EQ(DW(6), 102);
    EXPECT_EQ(DW(7), 0xFFFF);
    EXPECT_EQ(r.insns, 4 + 16 * 12 + 3);
}

TEST(DevtestPalettePage, FlagDigitIsZeroOrOne) {
    const struct {
        uint16_t setting, digit;
        int insns;
    } cases[] = {{0, 0, 18}, {0x40, 1, 19}, {1, 1, 19}, {0x8000, 1, 19}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.setting);
        setup({PALETTE_FLAG});
        st::set_w(0x10D13C, 7);   // last frame's digit does not count
        st::set_w(0x901B06, k.setting);
        hx_result r = run(PALETTE_FLAG);
        EXPECT_EQ(st::w(0x10D13C), k.digit);
        EXPECT_EQ(entries(), (std::vector<entry>{{k.digit, 0, 288, 288, 16, 16, 63, 0}}));
        EXPECT_EQ(r.insns, k.insns);
        EXPECT_TRUE(writes_within({LIST_W1, LIST_W2, LINK_W1, LINK_W2, PTRS, {0x10D13C, 0x10D13E}}));
    }
}

TEST(DevtestPalettePage, GridTogglesOnNewPressesOfBit0Only) {
    setup({PALETTE_GRID});
    // Frame by frame: the new presses, then the toggle and whether the grid is drawn.
    const struct {
        uint16_t presses;
        uint16_t toggle;
    } frames[] = {
        {0x0001, 1},   // a press: on
        {0x0001, 0},   // a new press the next frame: off
        {0x0000, 0},   // held (no new press): stays
        {0x0003, 1},
        {0x0000, 1},   // held: the grid stays, no second toggle
        {0x0002, 1},   // another button
        {0xFFFF, 0},
    };
    for (const auto& f : frames) {
        SCOPED_TRACE(f.presses);
        start_list();
        st::set_w(0x10A002, f.presses);
        run(PALETTE_GRID);
        EXPECT_EQ(st::w(0x10D13E), f.toggle);
        EXPECT_EQ(DW(0), f.presses & 1);
        if (f.toggle) {
            EXPECT_EQ(entries(), (std::vector<entry>{{1109, 0, 512, 272, 256, 256, 48, 0}}));
        } else {
            EXPECT_TRUE(entries().empty());
            EXPECT_TRUE(writes_within({{0x10D13E, 0x10D140}}));
        }
    }
}

TEST(DevtestPalettePage, FixedSpritesPutFourRomDescriptors) {
    setup({FIXED_SPRITES});
    hx_result r = run(FIXED_SPRITES);
    EXPECT_EQ(put_calls, (std::vector<uint32_t>{0x2E6C, 0x2E78, 0x2E84, 0x2E90}));
    EXPECT_EQ(r.insns, 13 + 4);
}

TEST(DevtestBackdropPage, FourteenSpritesThenFiveTextsAtBase288) {
    setup({BACKDROP});
    hx_result r = run(BACKDROP);
    std::vector<uint32_t> want_puts;
    for (uint32_t i = 0; i < 14; i++) want_puts.push_back(0x3018 + 12 * i);
    EXPECT_EQ(put_calls, want_puts);   // slave_sprite_put changes A1 and A0: A6 and D7 keep the loop
    EXPECT_EQ(prints, (std::vector<printed>{{288, 0x2F74}, {288, 0x2F94}, {288, 0x2FB6}, {288, 0x2FD6}, {288, 0x2FF8}}));
    std::vector<uint32_t> order = called();
    EXPECT_EQ(std::count(order.begin(), order.begin() + 14, SPRITE_PUT), 14);
    EXPECT_EQ(DW(0), 0);
    EXPECT_EQ(A(6), 0x30C0u);
    EXPECT_EQ(DW(7), 0xFFFF);
    EXPECT_EQ(r.insns, 3 + 14 * 4 + 12 + 19);
    EXPECT_TRUE(writes_within({{0x105000, 0x105006}}));
}

}  // namespace

}  // namespace devtest_sound_palette_test
