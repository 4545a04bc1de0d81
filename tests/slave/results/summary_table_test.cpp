// The score summary's table: the digit formatter's glyph rows and total, the
// table marks, the fixed sprites and the thirteen captions.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <utility>
#include <vector>

#include "tests/harness.h"
#include "tests/slave/slave_fixture.h"

namespace summary_table_test {

namespace {

constexpr uint32_t FORMAT = 0x0115A6, MARKS = 0x0111D8, SPRITES = 0x010FFA, CAPTIONS = 0x011044;
constexpr uint32_t GA = 0x10E544, GB = 0x10E580, GC = 0x10E5B0, GD = 0x10E5D4, GE = 0x10E604, GF = 0x10E628,
                   GT = 0x10E664;
constexpr uint32_t ROWS = 0x10E66E, TOTAL = 0x10E7B4, MINUS = 0x10E7C4, SEEN = 0x10E7C6;
constexpr uint16_t B = 0xFFFF;   // a blank

using words = std::vector<uint16_t>;

void put(uint32_t a, const words& v) {
    for (uint16_t x : v) {
        st::set_w(a, x);
        a += 2;
    }
}
words get(uint32_t a, int n) {
    words v;
    for (int i = 0; i < n; i++) v.push_back(st::w(a + 2 * uint32_t(i)));
    return v;
}

std::vector<std::pair<uint32_t, uint16_t>> prints;   // descriptor, shape base
std::vector<uint32_t> puts;                          // descriptor of each slave_sprite_put

void fresh() {
    hx_fresh();
    prints.clear();
    puts.clear();
    ASSERT_TRUE(st::program({FORMAT, MARKS, SPRITES, CAPTIONS}, {},
                            {{st::PRINT_ATTR63, [] { prints.push_back({st::l(0x105000), st::w(0x105004)}); }},
                             {st::SPRITE_PUT, [] { puts.push_back(qv_a(qvs_cpu, 1)); }}}));
}

// One row's input records and the 24 glyph words it must give.
struct row_case {
    words a, b, c, d, e, f, want;
};
const row_case rows[6] = {
    {{0, 5, 9, 3, 0}, {0, 0, 0}, {0, 0, 5}, {0, 1, 0}, {9, 9, 9}, {B, 0, 1, 2, 3},
     {B, 5, 34, 3, 0, B, B, 0, 47, B, B, 5, B, 1, 0, 47, 9, 9, 9, B, 45, 1, 2, 3}},
    {{0, 0, 9, 0, 7}, {0, 4, 0}, {1, 0, 0}, {0, 0, 0}, {0, 0, 1}, {B, 1, 2, 3, 4},
     {B, 0, 34, 0, 7, B, 4, 0, 47, 1, 0, 0, B, B, 0, 47, B, B, 1, 45, 1, 2, 3, 4}},
    {{1, 2, 9, 4, 5}, {1, 0, 0}, {0, 2, 2}, {3, 0, 1}, {0, 0, 0}, {B, 0, 0, 0, 0},
     {1, 2, 34, 4, 5, 1, 0, 0, 47, B, 2, 2, 3, 0, 1, 47, B, B, 0, B, B, B, B, 0}},
    {{0, 0, 9, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0, 0, 7},
     {B, 0, 34, 0, 0, B, B, 0, 47, B, B, 0, B, B, 0, 47, B, B, 0, B, B, B, B, 7}},
    {{0, 9, 9, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {B, 0, 0, 0, 9},
     {B, 9, 34, 0, 0, B, B, 0, 47, B, B, 0, B, B, 0, 47, B, B, 0, B, B, B, 45, 9}},
    {{9, 9, 9, 9, 9}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {1, 2, 3, 4, 5},
     {9, 9, 34, 9, 9, B, B, 0, 47, B, B, 0, B, B, 0, 47, B, B, 0, 1, 2, 3, 4, 5}},
};
void put_rows() {
    for (uint32_t r = 0; r < 6; r++) {
        put(GA + 10 * r, rows[r].a);
        put(GB + 6 * r, rows[r].b);
        put(GC + 6 * r, rows[r].c);
        put(GD + 6 * r, rows[r].d);
        put(GE + 6 * r, rows[r].e);
        put(GF + 10 * r, rows[r].f);
    }
}

// Six rows of every kind of group: blanks for leading zeros, a lone 0 for a
// zero group, the separators, group A's last two words as they are, the
// minus in front of the first shown digit; the markers cleared in the source.
TEST(SlaveDigitTableFormat, RowsOfGlyphsFromTheDigitGroups) {
    fresh();
    put_rows();
    put(GT, {B, 0, 0, 1, 2});
    hx_result r = hx_run_returning(qvs_rt, FORMAT, st::SP);
    EXPECT_TRUE(r.returned);
    for (uint32_t k = 0; k < 6; k++) EXPECT_EQ(get(ROWS + 48 * k, 24), rows[k].want) << "row " << k;
    EXPECT_EQ(get(TOTAL, 5), (words{B, B, 45, 1, 2}));
    // every minus marker stored back as 0; the other source words kept
    for (uint32_t k = 0; k < 6; k++) {
        uint16_t first = rows[k].f[0];
        EXPECT_EQ(st::w(GF + 10 * k), first == B ? 0 : first) << "row " << k;
        EXPECT_EQ(st::w(GA + 10 * k + 4), rows[k].a[2]) << "row " << k;
    }
    EXPECT_EQ(st::w(GT), 0);
    EXPECT_EQ(st::w(MINUS), 0xFFFF);
    // nothing but the output, the working words and the source markers
    for (uint32_t a : hx_written_outside(st::SP - 16, st::SP)) {
        bool ok = (a >= ROWS && a < TOTAL + 10) || a == MINUS || a == SEEN || a == GT;
        for (uint32_t k = 0; k < 6; k++) ok = ok || a == GF + 10 * k;
        EXPECT_TRUE(ok) << std::hex << a;
    }
    // a second run over the same input shows no minus sign any more
    hx_run_returning(qvs_rt, FORMAT, st::SP);
    EXPECT_EQ(get(ROWS, 24)[20], 0xFFFF);
    EXPECT_EQ(get(ROWS + 48, 24)[19], B);
}

// All zero with a marker on the total: every group shows its lone 0, the
// total returns right after its blanks and 0 (its marker left set, the
// digit loop's word never touched).
TEST(SlaveDigitTableFormat, AZeroTotalReturnsAtOnce) {
    fresh();
    put(GT, {B, 0, 0, 0, 0});
    st::set_w(SEEN, 0x1234);
    hx_result r = hx_run_returning(qvs_rt, FORMAT, st::SP);
    for (uint32_t k = 0; k < 6; k++)
        EXPECT_EQ(get(ROWS + 48 * k, 24),
                  (words{B, 0, 34, 0, 0, B, B, 0, 47, B, B, 0, B, B, 0, 47, B, B, 0, B, B, B, B, 0}));
    EXPECT_EQ(get(TOTAL, 5), (words{B, B, B, B, 0}));
    EXPECT_EQ(st::w(MINUS), 0xFFFF);
    EXPECT_EQ(st::w(GT), 0);
    EXPECT_EQ(st::w(SEEN), 0x1234);
    // 8 set-up, six rows of 71 and their dbra, 2 loads, the marker (5) and
    // the zero group's 13 ending in rts
    EXPECT_EQ(r.insns, 8 + 6 * 72 + 2 + 5 + 13);
}

// Six words of the ROM list: 34 at 0x10e544 + 2w, w a signed word.
TEST(SlaveTableMarks, ThirtyFourAtTheListedWords) {
    fresh();
    const uint16_t list[6] = {0, 2, 5, 0xFFFF, 10, 29};
    for (uint32_t k = 0; k < 6; k++) hx_rom_w16(BOARD_SLAVE, 0x0111F8 + 2 * k, list[k]);
    hx_result r = hx_run_returning(qvs_rt, MARKS, st::SP);
    std::set<uint32_t> want;
    for (uint16_t v : list) want.insert(uint32_t(GA + 2 * int16_t(v)));
    for (uint32_t a : want) EXPECT_EQ(st::w(a), 34) << std::hex << a;
    EXPECT_EQ(hx_written_outside(st::SP - 16, st::SP), want);
    EXPECT_EQ(r.insns, 5 + 6 * 4);
}

// Three sprites in the order 0x11038, 0x11020, 0x1102C.
TEST(SlaveSummarySprites, ThreeDescriptorsInTheirOrder) {
    fresh();
    hx_result r = hx_run_returning(qvs_rt, SPRITES, st::SP);
    EXPECT_EQ(puts, (std::vector<uint32_t>{0x011038, 0x011020, 0x01102C}));
    EXPECT_EQ(r.insns, 10 + 3);
}

// Descriptor 12 down to 0, with the shape bases taken forwards; then the
// three sprites.
TEST(SlaveSummaryCaptions, ThirteenStringsThenThreeSprites) {
    fresh();
    for (uint32_t i = 0; i < 13; i++) {
        hx_rom_l(BOARD_SLAVE, 0x01118A + 4 * i, 0x020000 + 0x100 * i);
        hx_rom_w16(BOARD_SLAVE, 0x0111BE + 2 * i, uint16_t(500 + i));
    }
    hx_result r = hx_run_returning(qvs_rt, CAPTIONS, st::SP);
    std::vector<std::pair<uint32_t, uint16_t>> want;
    for (uint32_t i = 13; i-- > 0;) want.push_back({0x020000 + 0x100 * i, uint16_t(500 + (12 - i))});
    EXPECT_EQ(prints, want);
    EXPECT_EQ(puts, (std::vector<uint32_t>{0x011166, 0x011172, 0x01117E}));
    EXPECT_EQ(r.insns, 5 + 13 * 8 + 10 + 3);
}

}  // namespace

}  // namespace summary_table_test
