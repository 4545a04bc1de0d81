// The result screen's text layer: the message reveal's delay, gates, rows and
// glyph count (sign tests of 16-bit differences, the count's wrap) over
// synthetic message tables, and the captions' sprites and strings.
#include <tuple>

#include "tests/slave/slave_fixture.h"

namespace result_text_test {

namespace {

constexpr uint32_t REVEAL = 0x010196, CAPTIONS = 0x00F964, GLYPH = 0x0103AA;
constexpr uint32_t DELAY = 0x10DB22, SHOWN = 0x10DB24, MODE_WORD = 0x902012, FIRST = 0x901D20;

using glyph = std::tuple<uint8_t, uint16_t, uint16_t>;   // code, x, y

// Row 1: three glyphs (the third a space), row 2 empty (its end word
// 0xFFFF), row 3 two glyphs, rows 4-7 empty; rows at y 10, 20, ... 70.
void message_tables() {
    const uint16_t xs[] = {100, 116, 132, 0x8000, 0xFFFF, 200, 216, 0x8000, 0x8000, 0x8000, 0x8000, 0x8000};
    for (uint32_t k = 0; k < std::size(xs); k++) hx_rom_w16(BOARD_SLAVE, 0x01020A + 2 * k, xs[k]);
    for (uint32_t k = 0; k < 7; k++) hx_rom_w16(BOARD_SLAVE, 0x01031A + 2 * k, uint16_t(10 * (k + 1)));
    hx_rom_w16(BOARD_SLAVE, 0x010328, 'A' << 8 | 'B');
    hx_rom_w16(BOARD_SLAVE, 0x01032A, 32 << 8 | 'C');
    hx_rom_w16(BOARD_SLAVE, 0x01032C, 'D' << 8 | 0);
}
const std::vector<glyph> whole = {{'A', 100, 10}, {'B', 116, 10}, {32, 132, 10}, {'C', 200, 30}, {'D', 216, 30}};

// A board with the reveal real and the glyph routine a stub that records
// what it is given.
void board(std::vector<glyph>& drawn) {
    hx_fresh();
    ASSERT_TRUE(st::program({REVEAL}, {}, {{GLYPH, [&drawn] {
                                              drawn.push_back({st::b(0x10DB26), st::w(0x10DB28), st::w(0x10DB2A)});
                                          }}}));
    message_tables();
}

hx_result run(uint32_t entry) { return hx_run_returning(qvs_rt, entry, st::SP); }

// cmpi.w #120,$10DB22.l: calls 120, 121 and 122 after the set-up.
TEST(SlaveResultReveal, WaitsThenGrowsTwoGlyphsAFrame) {
    std::vector<glyph> drawn;
    board(drawn);
    st::set_w(FIRST, 6);
    st::set_w(DELAY, 119);
    hx_result r = run(REVEAL);
    EXPECT_EQ(r.insns, 4);
    EXPECT_EQ(st::w(DELAY), 120);
    EXPECT_EQ(st::w(SHOWN), 0);
    EXPECT_TRUE(drawn.empty());
    r = run(REVEAL);
    EXPECT_EQ(r.insns, 14 + 1 + 2 + 3);
    EXPECT_EQ(st::w(SHOWN), 2);
    EXPECT_TRUE(drawn.empty());
    r = run(REVEAL);
    EXPECT_EQ(r.insns, 14 + 1 + 2 * 9 + 2 + 3);
    EXPECT_EQ(drawn, (std::vector<glyph>{{'A', 100, 10}, {'B', 116, 10}}));
    EXPECT_EQ(st::w(SHOWN), 4);
    EXPECT_EQ(st::w(DELAY), 122);
}

// cmp.w $10DB24.l,d0: the glyphs drawn for a count, in table order, the
// space counted, the empty row using up its y; 0x8000 still draws all,
// 0x8002 and 0xFFFE nothing (sign tests), and the count wraps to 0.
TEST(SlaveResultReveal, GlyphCountRowsAndTheCountsSignTest) {
    struct row {
        uint16_t shown;
        size_t glyphs;
        int64_t units;
    };
    // 14 set-up, 1 per row start, 9 per glyph, 5 per row end, 2 for the stop, 3 at the end.
    const row rows[] = {
        {1, 1, 14 + 1 + 9 + 2 + 3},
        {3, 3, 14 + 1 + 27 + 2 + 3},
        {4, 4, 14 + 3 + 36 + 10 + 2 + 3},
        {100, 5, 14 + 7 + 45 + 35 + 3},
        {0x8000, 5, 14 + 7 + 45 + 35 + 3},
        {0x8002, 0, 14 + 1 + 2 + 3},
        {0xFFFE, 0, 14 + 1 + 2 + 3},
    };
    for (const row& w : rows) {
        SCOPED_TRACE(w.shown);
        std::vector<glyph> drawn;
        board(drawn);
        st::set_w(FIRST, 6);
        st::set_w(DELAY, 500);
        st::set_w(SHOWN, w.shown);
        st::set_w(0x10DB2A, 0x5555);
        hx_result r = run(REVEAL);
        EXPECT_EQ(r.insns, w.units);
        EXPECT_EQ(drawn, std::vector<glyph>(whole.begin(), whole.begin() + std::ptrdiff_t(w.glyphs)));
        EXPECT_EQ(st::w(SHOWN), uint16_t(w.shown + 2));
        EXPECT_EQ(st::w(DELAY), 501);
        uint16_t last_y = w.shown >= 0x8002 ? 10 : w.glyphs == 5 ? 70 : w.glyphs == 4 ? 30 : 10;
        EXPECT_EQ(st::w(0x10DB2A), last_y);
    }
}

// bmi.w / bne.w: the gates by delay, mode word and first count; the delay
// counts on every call, the glyph count only while revealing.
TEST(SlaveResultReveal, GatesStopTheMessageButNotTheDelay) {
    struct row {
        uint16_t delay, mode, first;
        bool reveals;
    };
    const row rows[] = {
        {120, 0, 6, true},       {0x8000, 0, 6, true},  {0xFFFF, 0, 6, false}, {119, 0, 6, false},
        {200, 1, 6, false},      {200, 0x8000, 9, false}, {200, 0, 5, false},  {200, 0, 0x8000, true},
        {200, 0, 0xFFFF, false}, {200, 0, 7, true},
    };
    for (const row& w : rows) {
        SCOPED_TRACE(testing::Message() << w.delay << " " << w.mode << " " << w.first);
        std::vector<glyph> drawn;
        board(drawn);
        st::set_w(DELAY, w.delay);
        st::set_w(MODE_WORD, w.mode);
        st::set_w(FIRST, w.first);
        st::set_w(SHOWN, 2);
        run(REVEAL);
        EXPECT_EQ(drawn.size(), w.reveals ? 2u : 0u);
        EXPECT_EQ(st::w(SHOWN), w.reveals ? 4 : 2);
        EXPECT_EQ(st::w(DELAY), uint16_t(w.delay + 1));
    }
}

// jsr $106AC.l: three strings with shape base 0 every frame, the two sprites
// before them only under mode word 0, result mode 0 and the pair open.
TEST(SlaveResultCaptions, SpritesWhenThePairIsOpenThenThreeStrings) {
    struct row {
        uint16_t mode, result_mode, full;
        bool sprites;
    };
    const row rows[] = {
        {0, 0, 0xFFFF, true}, {0, 0, 1, true}, {0, 0, 0, false}, {1, 0, 0xFFFF, false}, {0, 3, 0xFFFF, false},
    };
    for (const row& w : rows) {
        SCOPED_TRACE(testing::Message() << w.mode << " " << w.result_mode << " " << w.full);
        std::vector<std::pair<uint32_t, uint16_t>> printed;
        hx_fresh();
        ASSERT_TRUE(st::program({CAPTIONS}, {}, {{st::PRINT_ATTR63, [&printed] {
                                                     printed.push_back({st::l(0x105000), st::w(0x105004)});
                                                 }}}));
        st::set_w(MODE_WORD, w.mode);
        st::set_w(0x10DB02, w.result_mode);
        st::set_w(0x10DB0C, w.full);
        st::set_w(0x105004, 0x77);
        hx_result r = run(CAPTIONS);
        std::vector<hx_call_want> want;
        if (w.sprites) {
            want.push_back({st::SPRITE_PUT, {{HX_A1, 0x00F9D4}}});
            want.push_back({st::SPRITE_PUT, {{HX_A1, 0x00F9E0}}});
        }
        for (int k = 0; k < 3; k++) want.push_back({st::PRINT_ATTR63, {}});
        EXPECT_TRUE(hx_calls_match(want));
        EXPECT_EQ(printed, (std::vector<std::pair<uint32_t, uint16_t>>{{0xF9EC, 0}, {0xF9FA, 0}, {0xFA08, 0}}));
        int64_t gates = w.mode ? 2 : w.result_mode ? 4 : 6;
        EXPECT_EQ(r.insns, gates + (w.sprites ? 6 + 2 : 0) + 8 + 3);
    }
}

}  // namespace

}  // namespace result_text_test
