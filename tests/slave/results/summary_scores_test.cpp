// The score summary's numbers and text: record scores, the grade, the
// ranking entry, the reveal of the seven lines, the glyph sprites and the
// grade display.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "tests/harness.h"
#include "tests/slave/slave_fixture.h"

namespace summary_scores_test {

namespace {

constexpr uint32_t SCORES = 0x011FA8, GRADE = 0x011CEE, INSERT = 0x011DC0, REVEAL = 0x01192C, GLYPH = 0x011C4E,
                   GLYPH_96 = 0x011C9A, GRADE_DISPLAY = 0x011E3C;
constexpr uint32_t RECORDS = 0x906800, TOTAL = 0x10E7CA, LEVEL = 0x10E7CC, INDEX = 0x901D38, RANKING = 0x901C50,
                   LINK_WORD = 0x900210, COUNTER = 0x107102, FRAME_LOW = 0x100007, SOUND_SLOT = 0xA0023C;
// The reveal leaves each glyph's shape, x and y in these words for the glyph routines; the stubs
// read the x back to tell which position was drawn.
constexpr uint32_t SHAPE = 0x10E7BE, GX = 0x10E7C0, GY = 0x10E7C2;

// These logs have namespace scope so that the stub actions need no captures; fresh() empties them,
// so each one covers a single board.
std::vector<std::pair<uint32_t, uint16_t>> glyphs;   // (stub, x word) of each glyph call
std::vector<std::pair<uint32_t, uint16_t>> prints;   // descriptor, shape base
// A sprite emitted before a print shows here as a higher count, which is how the grade display
// test proves the order of marker and name.
std::vector<uint16_t> print_counts;                  // the sprite list's count at each print

// Builds a board with only the routines in real taken from the program and the print routine
// replaced by a recorder. With stub_glyphs both glyph entries become recorders too; the tests of
// the real glyph routines leave it false and list them in real.
void fresh(std::initializer_list<uint32_t> real, bool stub_glyphs = false) {
    hx_fresh();
    glyphs.clear();
    prints.clear();
    print_counts.clear();
    hx_actions a = {{st::PRINT_ATTR63, [] {
                         prints.push_back({st::l(0x105000), st::w(0x105004)});
                         print_counts.push_back(st::w(st::LIST_COUNT));
                     }}};
    if (stub_glyphs) {
        a[GLYPH] = [] { glyphs.push_back({GLYPH, st::w(GX)}); };
        a[GLYPH_96] = [] { glyphs.push_back({GLYPH_96, st::w(GX)}); };
    }
    ASSERT_TRUE(st::program(real, {}, a));
    // The sprite list starts empty at fixed places, so a later count, such as the 165 glyphs of a
    // full reveal, comes from the routine under test alone.
    st::set_l(st::LIST_ENTRY, 0x710000);
    st::set_l(st::LIST_LINK, 0x714000);
    st::set_w(st::LIST_COUNT, 0);
}

// ---- scores ------------------------------------------------------------------------

struct score_case {
    uint16_t w2, w4, w6, w8, w10, w12, w14, want;
};
// Fields are named by their offset in the 16-byte record. Word +2 weighs 100, and each whole 60 in
// +12 costs 5: 59 leaves 100, 60 gives 95. The last row shows +12 divided unsigned, 65535 / 60 =
// 1092, while 0xFFFF in +14 counts as -1, for -10 - 5460 - 1 = -5471 stored as a word.
const score_case score_cases[6] = {
    {0, 0, 0, 0, 0, 0, 0, 0},            {1, 0, 0, 0, 0, 59, 0, 100},   {1, 0, 0, 0, 0, 60, 0, 95},
    {3, 7, 2, 5, 1, 125, 9, 343},        {700, 0, 0, 0, 0, 0, 0, 4464},  // 70000 wraps
    {0, 0, 1, 0, 0, 0xFFFF, 0xFFFF, uint16_t(-10 - 5 * 1092 - 1)},
};

TEST(SlaveSummaryScores, EachRecordsScoreFromItsCounters) {
    fresh({SCORES});
    for (uint32_t i = 0; i < 6; i++) {
        const score_case& s = score_cases[i];
        uint32_t r = RECORDS + 16 * i;
        // The result overwrites word 0, so a non-zero filler proves that record 0's expected score
        // of 0 was really stored.
        st::set_w(r, 0x5555);
        st::set_w(r + 2, s.w2);
        st::set_w(r + 4, s.w4);
        st::set_w(r + 6, s.w6);
        st::set_w(r + 8, s.w8);
        st::set_w(r + 10, s.w10);
        st::set_w(r + 12, s.w12);
        st::set_w(r + 14, s.w14);
    }
    st::set_w(RECORDS + 16 * 6, 0x7777);   // a seventh record is not read or written
    hx_result r = hx_run_returning(qvs_rt, SCORES, st::SP);
    for (uint32_t i = 0; i < 6; i++) EXPECT_EQ(st::w(RECORDS + 16 * i), score_cases[i].want) << "record " << i;
    EXPECT_EQ(st::w(RECORDS + 16 * 6), 0x7777);
    EXPECT_EQ(r.insns, 3 + 6 * 25 + 1);
}

// ---- grade ---------------------------------------------------------------------------

TEST(SlaveSummaryGrade, EveryBandAndItsEdges) {
    // Bands are 2000 wide from 0 to 9999, with one open band above and one for negative totals.
    // Level and index run in opposite directions and add up to 6 in each row.
    const struct {
        int16_t total;
        uint16_t level, index;
    } cases[] = {{30000, 6, 0}, {10000, 6, 0}, {9999, 5, 1}, {8000, 5, 1}, {7999, 4, 2}, {6000, 4, 2},
                 {5999, 3, 3},  {4000, 3, 3},  {3999, 2, 4}, {2000, 2, 4}, {1999, 1, 5}, {0, 1, 5},
                 {-1, 0, 6},    {-9999, 0, 6}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.total);
        fresh({GRADE});
        st::set_w(TOTAL, uint16_t(k.total));
        hx_run_returning(qvs_rt, GRADE, st::SP);
        EXPECT_EQ(st::w(LEVEL), k.level);
        EXPECT_EQ(st::w(INDEX), k.index);
        // the level first, then the index, nothing else
        ASSERT_EQ(hx_writes.size() >= 2, true);
        std::vector<uint32_t> at;
        // Writes in the 64 bytes below the starting stack pointer are the call's own stack use and
        // are left out, so the list holds only the routine's results.
        for (const hx_write_rec& w : hx_writes)
            if (w.addr < st::SP - 64 || w.addr >= st::SP) at.push_back(w.addr);
        EXPECT_EQ(at, (std::vector<uint32_t>{LEVEL, INDEX}));
    }
}

// ---- ranking entry ---------------------------------------------------------------------

struct rec {
    uint16_t link, grade;
    int16_t score;
    uint16_t w6;
    // The defaulted comparison covers all four words, so a record that moved only in part fails
    // the test.
    bool operator==(const rec&) const = default;
};
// Expects at least ten scores. The other words carry the record's starting number n, so after an
// insert each record shows where it came from; n % 7 keeps the grade word within the indices 0 to
// 6.
void put_ranking(const std::vector<int16_t>& scores) {
    for (uint32_t n = 0; n < 10; n++) {
        uint32_t a = RANKING + 8 * n;
        st::set_w(a, uint16_t(0x100 + n));
        st::set_w(a + 2, uint16_t(n % 7));
        st::set_w(a + 4, uint16_t(scores[n]));
        st::set_w(a + 6, uint16_t(0x600 + n));
    }
}
rec get_rec(uint32_t n) {
    uint32_t a = RANKING + 8 * n;
    return {st::w(a), st::w(a + 2), int16_t(st::w(a + 4)), st::w(a + 6)};
}
// The link word and index are fixed and not derived from the total, since the grade routine does
// not run here. 0xAB and 3 therefore mark the new entry, whose +6 word is expected to stay that of
// the old tenth, 0x609.
void run_insert(int16_t total) {
    st::set_w(TOTAL, uint16_t(total));
    st::set_w(LINK_WORD, 0xAB);
    st::set_w(INDEX, 3);
    hx_run_returning(qvs_rt, INSERT, st::SP);
}
const std::vector<int16_t> plain = {9000, 8000, 7000, 6000, 5000, 4000, 3000, 2000, 1000, 500};

// A tie stays below; a lower total still replaces the old tenth.
TEST(SlaveRankingInsert, TheTenthIsAlwaysReplacedAndATieStaysBelow) {
    // 1000 ties with record 8 and stays under it; 100 and -5 are below the old tenth's 500 and
    // take its place all the same.
    for (int16_t total : {int16_t(1000), int16_t(100), int16_t(-5)}) {
        SCOPED_TRACE(total);
        fresh({INSERT});
        put_ranking(plain);
        run_insert(total);
        for (uint32_t n = 0; n < 9; n++) EXPECT_EQ(get_rec(n), (rec{uint16_t(0x100 + n), uint16_t(n % 7), plain[n], uint16_t(0x600 + n)}));
        EXPECT_EQ(get_rec(9), (rec{0xAB, 3, total, 0x609}));
    }
}

// The best total: nine exchanges to record 0, every record one down, the
// +6 word of the old tenth with the entry.
TEST(SlaveRankingInsert, ATopTotalClimbsToRecordZero) {
    fresh({INSERT});
    put_ranking(plain);
    run_insert(9500);
    EXPECT_EQ(get_rec(0), (rec{0xAB, 3, 9500, 0x609}));
    for (uint32_t n = 1; n < 10; n++)
        EXPECT_EQ(get_rec(n), (rec{uint16_t(0x100 + n - 1), uint16_t((n - 1) % 7), plain[n - 1], uint16_t(0x600 + n - 1)}));
    // a middle total stops under the first record that scores more
    fresh({INSERT});
    put_ranking(plain);
    // 4500 passes 4000 and stops under 5000, so it lands at record 5 and the old record 5 moves to
    // 6.
    run_insert(4500);
    EXPECT_EQ(get_rec(5), (rec{0xAB, 3, 4500, 0x609}));
    EXPECT_EQ(get_rec(4).score, 5000);
    EXPECT_EQ(get_rec(6).score, 4000);
}

// The order is the sign of a 16-bit difference: -9999 climbs above records
// of 25,000 or more and stops under one less than 22,769 above it.
TEST(SlaveRankingInsert, MinusNineThousandClimbsAboveHighRecords) {
    fresh({INSERT});
    // Deliberately not in descending order. 25000 + 9999 = 34999 has bit 15 set as a word, so the
    // entry climbs past it, and likewise past 29000; 20000 + 9999 = 29999 has it clear, so the
    // climb ends at record 2 and the 30000 above is never reached.
    put_ranking({30000, 20000, 29000, 28000, 27000, 26000, 25500, 25000, 25000, 25000});
    run_insert(-9999);
    EXPECT_EQ(get_rec(2), (rec{0xAB, 3, -9999, 0x609}));
    EXPECT_EQ(get_rec(1).score, 20000);
    EXPECT_EQ(get_rec(3).score, 29000);
    EXPECT_EQ(get_rec(9).score, 25000);
}

// ---- reveal ------------------------------------------------------------------------------

// Position pair k = (k, 1000 + k); glyph k = 200 + k but blanks at 10,
// 142 and 145 (143 and 144, either side of the +96 edge, are drawn).
void put_table() {
    // 168 pairs of 4 bytes from 0x0119AE end exactly at 0x011C4E, where the first glyph routine
    // starts; a longer table would overwrite its code.
    for (uint32_t k = 0; k < 168; k++) {
        hx_rom_w16(BOARD_SLAVE, 0x0119AE + 4 * k, uint16_t(k));
        hx_rom_w16(BOARD_SLAVE, 0x0119AE + 4 * k + 2, uint16_t(1000 + k));
        bool blank = k == 10 || k == 142 || k == 145;
        st::set_w(0x10E66E + 2 * k, blank ? 0xFFFF : uint16_t(200 + k));
    }
}

TEST(SlaveSummaryReveal, GlyphsAndSoundByTheCounter) {
    // A counter c below 168 uses positions 0 to c and requests the sound; from 168 on, all 168 are
    // used in silence. The values with bit 15 set count as past the end, not as negative, and
    // 0xFFFE also wraps the counter to 0.
    const struct {
        uint16_t counter;
        uint32_t drawn;   // glyph positions used
        bool sound;       // on an even frame
    } cases[] = {{0, 1, true},         {2, 3, true},         {142, 143, true},     {144, 145, true},
                 {166, 167, true},     {168, 168, false},    {0x80A7, 168, false}, {0x80A8, 168, false},
                 {0xA5A5, 168, false}, {0xFFFE, 168, false}};
    for (const auto& k : cases) {
        for (uint8_t frame : {uint8_t(0x10), uint8_t(0x11)}) {
            SCOPED_TRACE(::testing::Message() << k.counter << " frame " << int(frame));
            fresh({REVEAL}, true);
            put_table();
            st::set_w(COUNTER, k.counter);
            st::set_b(FRAME_LOW, frame);
            hx_result r = hx_run_returning(qvs_rt, REVEAL, st::SP);
            std::vector<std::pair<uint32_t, uint16_t>> want;
            // A blank makes no call but still uses up its position: counter 142 covers 143
            // positions and gives 141 calls, without 10 and 142.
            for (uint16_t i = 0; i < k.drawn; i++)
                if (i != 10 && i != 142 && i != 145) want.push_back({i < 144 ? GLYPH : GLYPH_96, i});
            EXPECT_EQ(glyphs, want);
            EXPECT_EQ(st::w(COUNTER), uint16_t(k.counter + 2));
            EXPECT_EQ(hx_writes_at(SOUND_SLOT).size(), (k.sound && frame == 0x10) ? 1u : 0u);
            // The y word is set even for a blank: with counter 142 the last position, 142, is
            // blank and 1142 is still left here.
            EXPECT_EQ(st::w(GY), k.drawn ? uint16_t(1000 + k.drawn - 1) : 0);
            // Only a loose ceiling of 3400 units, because the exact cost varies with the blanks
            // and the counter.
            EXPECT_TRUE(r.insns < 20 * 168 + 40);
        }
    }
    // the sound request's two bytes in the dual-port RAM
    fresh({REVEAL}, true);
    put_table();
    st::set_b(FRAME_LOW, 0);
    hx_run_returning(qvs_rt, REVEAL, st::SP);
    // The slot's offset 0x23C is halved to index this array, giving 0x11E.
    EXPECT_EQ(board_mem.dpram[0x11E], 0x08);
    EXPECT_EQ(board_mem.dpram[0x11F], 0x40);
}

// The real glyph routines: 8 x 16 at attribute 63, the +96 one shifting the
// shape word itself.
TEST(SlaveSummaryReveal, GlyphEntries) {
    fresh({REVEAL, GLYPH, GLYPH_96});
    put_table();
    st::set_w(COUNTER, 168);
    hx_run_returning(qvs_rt, REVEAL, st::SP);
    // 168 positions less the three blanks make 165 entries. The last argument of the next check is
    // the entry to start from: position 143 has two blanks before it, so it is entry 141.
    EXPECT_TRUE(st::list_is(165, {{200, 0, 0, 1000, 8, 16, 63, 0}}));
    EXPECT_TRUE(st::list_is(165, {{200 + 143, 0, 143, 1143, 8, 16, 63, 0},
                                  {200 + 144 + 96, 0, 144, 1144, 8, 16, 63, 0}}, 141));
    // The +96 stays in the shape word, 200 + 167 + 96 = 463, while the source table still holds
    // 367.
    EXPECT_EQ(st::w(SHAPE), 200 + 167 + 96);
    EXPECT_EQ(st::w(0x10E66E + 2 * 167), 200 + 167);
}

// ---- grade display -------------------------------------------------------------------------

TEST(SlaveSummaryGradeDisplay, MarkerBeforeTheNameOnItsFrames) {
    for (uint8_t frame : {uint8_t(0x04), uint8_t(0x03)}) {
        SCOPED_TRACE(int(frame));
        fresh({GRADE_DISPLAY});
        // One word and one long for each of the seven levels. The word is the marker's x and the
        // long the name's descriptor, so level 4 must give x 304 and descriptor 0x030004.
        for (uint32_t l = 0; l < 7; l++) {
            hx_rom_w16(BOARD_SLAVE, 0x011EC2 + 2 * l, uint16_t(300 + l));
            hx_rom_l(BOARD_SLAVE, 0x011ED0 + 4 * l, 0x030000 + l);
        }
        st::set_w(LEVEL, 4);
        st::set_b(FRAME_LOW, frame);
        hx_run_returning(qvs_rt, GRADE_DISPLAY, st::SP);
        EXPECT_EQ(prints, (std::vector<std::pair<uint32_t, uint16_t>>{{0x030004, 192}}));
        EXPECT_EQ(print_counts, (std::vector<uint16_t>{uint16_t((frame & 4) ? 1 : 0)}));   // the marker first
        // Bit 2 of the frame byte gates the marker: 0x04 has it set and 0x03 does not, while the
        // name is printed on both.
        if (frame & 4) {
            EXPECT_TRUE(st::list_is(1, {{985, 0, 304, 408, 32, 16, 63, 0}}));
        } else {
            EXPECT_TRUE(st::list_is(0));
        }
    }
}

}  // namespace

}  // namespace summary_scores_test
