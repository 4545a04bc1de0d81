// The ranking table at start-up and the ranking screen's elements.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <tuple>
#include <vector>

#include "tests/harness.h"
#include "tests/slave/slave_fixture.h"

namespace ranking_test {

namespace {

constexpr uint32_t INIT = 0x01248A, RANKING_INIT = 0x012494, NAMES_INIT = 0x0124B2, SYMBOLS = 0x012046,
                   SYMBOL_SPRITE = 0x01206A, TITLES = 0x0120BE, TITLE_GLYPH = 0x012196, ROWS = 0x012340,
                   DIGIT = 0x0123EA, MARK = 0x01243E;
// The table takes 40 words; the rows routine steps through it eight bytes at a time and finds each
// grade in the second word of a record.
constexpr uint32_t RANKING = 0x901C50;

using call = std::tuple<uint32_t, uint16_t, uint16_t, uint16_t, uint16_t>;   // routine, shape, x, y, attr
// Arguments are captured while the stub runs, because DIGIT and MARK share the work words from
// 0x10E7E2 and a later call overwrites them. Routines without an attribute argument record 0.
std::vector<call> calls;
// Kept apart from calls, so the tests don't fix where a print falls among the digit and mark
// calls.
std::vector<std::tuple<uint32_t, uint16_t, uint16_t>> prints;   // descriptor, its y word, shape base

// Routines named in real run from the program; the other recorded ones stay stubs. So
// fresh({TITLES}) logs glyph calls, while fresh({TITLES, TITLE_GLYPH}) lets them append sprites.
void fresh(std::initializer_list<uint32_t> real) {
    hx_fresh();
    calls.clear();
    prints.clear();
    hx_actions a = {
        {st::PRINT_ATTR63,
         [] {
             uint32_t d = st::l(0x105000);
             // The y word must be read now: two rows may print through one descriptor copy, which
             // afterwards holds only the later y.
             prints.push_back({d, st::w(d + 2), st::w(0x105004)});
         }},
        {SYMBOL_SPRITE,
         [] {
             calls.push_back({SYMBOL_SPRITE, uint16_t(qv_d(qvs_cpu, 0)), uint16_t(qv_d(qvs_cpu, 1)),
                              uint16_t(qv_d(qvs_cpu, 2)), 0});
         }},
        {TITLE_GLYPH,
         [] { calls.push_back({TITLE_GLYPH, st::w(0x10E7DA), st::w(0x10E7DC), st::w(0x10E7DE), st::w(0x10E7E0)}); }},
        {DIGIT, [] { calls.push_back({DIGIT, st::w(0x10E7E2), st::w(0x10E7E4), st::w(0x10E7E6), 0}); }},
        {MARK, [] { calls.push_back({MARK, st::w(0x10E7E2), st::w(0x10E7E4), st::w(0x10E7E6), 0}); }},
    };
    // A routine can't be both real and stubbed, so its recorder goes before the program is set up.
    for (uint32_t r : real) a.erase(r);
    ASSERT_TRUE(st::program(real, {}, a));
    st::set_l(st::LIST_ENTRY, 0x710000);
    st::set_l(st::LIST_LINK, 0x714000);
    st::set_w(st::LIST_COUNT, 0);
}

// ---- start-up ------------------------------------------------------------------------

// Grade g's descriptor in ROM at 0x030000 + 0x40 g, its copy at 0x10F000 + 0x40 g.
void put_names(const std::vector<std::vector<uint16_t>>& descs) {
    // Two tables of seven pointers: sources at 0x0125B4, destinations 28 bytes on at 0x0125D0.
    // descs must hold seven entries.
    for (uint32_t g = 0; g < 7; g++) {
        hx_rom_l(BOARD_SLAVE, 0x0125B4 + 4 * g, 0x030000 + 0x40 * g);
        hx_rom_l(BOARD_SLAVE, 0x0125D0 + 4 * g, 0x10F000 + 0x40 * g);
        for (uint32_t k = 0; k < descs[g].size(); k++) hx_rom_w16(BOARD_SLAVE, 0x030000 + 0x40 * g + 2 * k, descs[g][k]);
        // The 0xEEEE fill shows where each copy stopped. It covers 16 words, so a descriptor and
        // the word checked after it must fit in those.
        for (uint32_t k = 0; k < 16; k++) st::set_w(0x10F000 + 0x40 * g + 2 * k, 0xEEEE);
    }
}

// The 40 words of the initial ranking over whatever the table held, and the
// seven descriptor copies, each ending with its first 0 word.
TEST(SlaveRankingStartUp, TableAndGradeNamesFromRom) {
    // Only INIT is started below, so both routines whose results are checked have to be real.
    fresh({INIT, RANKING_INIT, NAMES_INIT});
    for (uint32_t k = 0; k < 40; k++) {
        hx_rom_w16(BOARD_SLAVE, 0x0124D4 + 2 * k, uint16_t(0x3000 + k));
        st::set_w(RANKING + 2 * k, 0x1111);
    }
    // A guard in the word right after the 40, to catch a copy that runs one too far.
    st::set_w(RANKING + 80, 0x2222);
    const std::vector<std::vector<uint16_t>> descs = {
        {10, 20, 8, 16, 0x4142, 0x4300, 0x4400, 0},   // a 0 byte beside a character does not end it
        {0, 20, 8, 16},                                // an x word of 0: that word alone
        {1, 2, 3, 0, 9, 9},
        {5, 0},
        {7, 7, 0},
        {8, 0},
        {9, 9, 9, 9, 0}};
    put_names(descs);
    hx_run_returning(qvs_rt, INIT, st::SP);
    for (uint32_t k = 0; k < 40; k++) EXPECT_EQ(st::w(RANKING + 2 * k), 0x3000 + k) << k;
    EXPECT_EQ(st::w(RANKING + 80), 0x2222);
    for (uint32_t g = 0; g < 7; g++) {
        // n becomes the index of the first 0 word, so every descriptor needs one. For {1, 2, 3, 0,
        // 9, 9} it is 3: words 0 to 3 are copied, and word 4 must still read 0xEEEE.
        size_t n = 0;
        while (descs[g][n] != 0) n++;
        for (size_t k = 0; k <= n; k++) EXPECT_EQ(st::w(0x10F000 + 0x40 * g + 2 * uint32_t(k)), descs[g][k]) << g << " " << k;
        EXPECT_EQ(st::w(0x10F000 + 0x40 * g + 2 * uint32_t(n + 1)), 0xEEEE) << g;
    }
    // a second start restores the ranking
    st::set_w(RANKING + 4, 0x7777);
    hx_run_returning(qvs_rt, INIT, st::SP);
    EXPECT_EQ(st::w(RANKING + 4), 0x3002);
}

// ---- the screen ------------------------------------------------------------------------

TEST(SlaveRankingScreen, FiveSymbols) {
    fresh({SYMBOLS});
    for (uint32_t k = 0; k < 5; k++) {
        hx_rom_w16(BOARD_SLAVE, 0x0120AA + 4 * k, uint16_t(100 + k));
        hx_rom_w16(BOARD_SLAVE, 0x0120AA + 4 * k + 2, uint16_t(200 + k));
    }
    hx_run_returning(qvs_rt, SYMBOLS, st::SP);
    std::vector<call> want;
    // The shapes are consecutive from 477, and each position comes from its own x, y pair in the
    // table.
    for (uint16_t k = 0; k < 5; k++) want.push_back({SYMBOL_SPRITE, uint16_t(477 + k), uint16_t(100 + k), uint16_t(200 + k), 0});
    EXPECT_EQ(calls, want);
    // the real sprite: 32 x 32 at attribute 63
    fresh({SYMBOLS, SYMBOL_SPRITE});
    // Only the first pair is filled after the reset, so the second symbol, 478, is expected at 0,
    // 0.
    hx_rom_w16(BOARD_SLAVE, 0x0120AA, 40);
    hx_rom_w16(BOARD_SLAVE, 0x0120AC, 50);
    hx_run_returning(qvs_rt, SYMBOLS, st::SP);
    EXPECT_TRUE(st::list_is(5, {{477, 0, 40, 50, 32, 32, 63, 0}, {478, 0, 0, 0, 32, 32, 63, 0}}));
}

// Each list must bring its own end word, one with bit 15 set. The lists sit close together, with
// room for 12 words in the first and 7 in the second, before the next begins.
void put_lists(std::initializer_list<uint16_t> a, std::initializer_list<uint16_t> b, std::initializer_list<uint16_t> t) {
    uint32_t p = 0x0121E4;
    for (uint16_t v : a) hx_rom_w16(BOARD_SLAVE, (p += 2) - 2, v);
    p = 0x0121FC;
    for (uint16_t v : b) hx_rom_w16(BOARD_SLAVE, (p += 2) - 2, v);
    p = 0x01220A;
    for (uint16_t v : t) hx_rom_w16(BOARD_SLAVE, (p += 2) - 2, v);
}

TEST(SlaveRankingScreen, TitleRows) {
    fresh({TITLES});
    put_lists({1, 2, 0x8000}, {3, 0xFFFF}, {4, 0x8001});
    hx_run_returning(qvs_rt, TITLES, st::SP);
    // Shapes are 386 plus the list word. x starts at 320 and gains 22 per glyph and 25 between
    // lists: 320, 342, then 364 + 25 = 389. The last part restarts at 450, so 481 lands at 450 +
    // 22 + 25 = 497.
    EXPECT_EQ(calls, (std::vector<call>{{TITLE_GLYPH, 387, 320, 96, 63},
                                        {TITLE_GLYPH, 388, 342, 96, 63},
                                        {TITLE_GLYPH, 389, 389, 96, 63},
                                        {TITLE_GLYPH, 390, 450, 128, 48},
                                        {TITLE_GLYPH, 481, 497, 128, 48}}));
    // empty lists: x still steps by 25 and moves to 450; 481 always drawn
    fresh({TITLES});
    put_lists({0x8000}, {3, 0x8000}, {0xFFFF});
    hx_run_returning(qvs_rt, TITLES, st::SP);
    EXPECT_EQ(calls, (std::vector<call>{{TITLE_GLYPH, 389, 345, 96, 63}, {TITLE_GLYPH, 481, 475, 128, 48}}));
    // the real glyph: 32 x 32 with the attribute word
    fresh({TITLES, TITLE_GLYPH});
    put_lists({0x8000}, {0x8000}, {0x8000});
    hx_run_returning(qvs_rt, TITLES, st::SP);
    EXPECT_TRUE(st::list_is(1, {{481, 0, 475, 128, 32, 32, 48, 0}}));
}

// Score glyph codes row by row; the grade names at their rows' y, two rows
// of one grade sharing a copy.
void put_rows() {
    for (uint32_t k = 0; k < 25; k++) {
        st::set_w(0x10E7EA + 2 * k, uint16_t(k));
        hx_rom_w16(BOARD_SLAVE, 0x012524 + 4 * k, uint16_t(300 + k));
        hx_rom_w16(BOARD_SLAVE, 0x012524 + 4 * k + 2, uint16_t(400 + k));
    }
    for (uint32_t r = 0; r < 5; r++) {
        st::set_w(0x10E84E + 2 * r, uint16_t(60 + r));
        hx_rom_w16(BOARD_SLAVE, 0x01259C + 4 * r, uint16_t(500 + r));
        hx_rom_w16(BOARD_SLAVE, 0x01259C + 4 * r + 2, uint16_t(600 + r));
        hx_rom_w16(BOARD_SLAVE, 0x0123DE + 2 * r, uint16_t(100 + 20 * r));
    }
    // Grades index the pointer table: the repeated 2 makes rows 1 and 2 share the copy at
    // 0x10F080.
    const uint16_t grades[5] = {0, 2, 2, 5, 6};
    for (uint32_t r = 0; r < 5; r++) st::set_w(RANKING + 8 * r + 2, grades[r]);
    for (uint32_t g = 0; g < 7; g++) hx_rom_l(BOARD_SLAVE, 0x0125D0 + 4 * g, 0x10F000 + 0x40 * g);
}

TEST(SlaveRankingScreen, RowsAndGradeNames) {
    fresh({ROWS});
    put_rows();
    hx_run_returning(qvs_rt, ROWS, st::SP);
    std::vector<call> want;
    for (uint16_t r = 0; r < 5; r++) {
        for (uint16_t p = 0; p < 5; p++) {
            // Cells are numbered through all rows, so k is both the glyph code and the position
            // index; row 2, place 3 is cell 13.
            uint16_t k = uint16_t(5 * r + p);
            want.push_back({DIGIT, k, uint16_t(300 + k), uint16_t(400 + k), 0});
        }
        want.push_back({MARK, uint16_t(60 + r), uint16_t(500 + r), uint16_t(600 + r), 0});
    }
    EXPECT_EQ(calls, want);
    using pr = std::tuple<uint32_t, uint16_t, uint16_t>;
    // Each address is 0x10F000 + 0x40 times the grade, so grade 5 gives 0x10F140; y is 100 + 20
    // per row.
    EXPECT_EQ(prints, (std::vector<pr>{{0x10F000, 100, 96},
                                       {0x10F080, 120, 96},
                                       {0x10F080, 140, 96},
                                       {0x10F140, 160, 96},
                                       {0x10F180, 180, 96}}));
    EXPECT_EQ(st::w(0x10F080 + 2), 140);   // the copy keeps the last row's y
}

// The real glyphs: the +96 only in the work word, the marks 32 x 32.
TEST(SlaveRankingScreen, RowGlyphEntries) {
    fresh({ROWS, DIGIT, MARK});
    put_rows();
    hx_run_returning(qvs_rt, ROWS, st::SP);
    // Five rows of five digits and a mark make 30 entries; the names add none because printing is
    // still stubbed.
    EXPECT_TRUE(st::list_is(30, {{96, 0, 300, 400, 8, 16, 63, 0}, {97, 0, 301, 401, 8, 16, 63, 0}}));
    // Entry 5 is the first row's mark, straight after its five digits.
    EXPECT_TRUE(st::list_is(30, {{60, 0, 500, 600, 32, 32, 63, 0}}, 5));
    // The first and last cells keep codes 0 and 24; an offset added in place would leave 96 and
    // 120.
    EXPECT_EQ(st::w(0x10E7EA), 0);
    EXPECT_EQ(st::w(0x10E7EA + 2 * 24), 24);
}

}  // namespace

}  // namespace ranking_test
