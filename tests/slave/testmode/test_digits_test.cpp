// The test pages' hexadecimal splitters, digit rows and pair writers, glyph
// writers and the caption list printer.
#include "tests/slave/testmode/testpage_fixture.h"

namespace test_digits_test {

namespace {

using namespace testpage_t;

// Runs the slave's digit routines by entry address and checks the memory, registers and
// instruction counts they leave. A splitter turns the word in D0 into four nibble words in RAM; a
// digit row reads some of those words and appends one sprite entry for each, taking the positions
// through A6. The splitter therefore has to run before its row, as the pair test does. Each test
// names its entries in setup(), lays out ROM and RAM, calls run() and compares.
qv_cpu& c = qvs_cpu;

struct splitter {
    uint32_t entry, words;   // four nibble words, bits 12-15 first
};
const splitter splitters[] = {{0x01D1AA, 0x10FDB4}, {0x01D6F4, 0x10FDC0}, {0x01E362, 0x10FE70}};

// Only the low half of D0 is split, and the top nibble stays behind in it: 0xBEEF5A00 gives the
// words 5, 10, 0, 0 and leaves D0 at 0xBEEF0005.
TEST(TestDigits, SplittersCutAWordIntoFourNibbleWords) {
    const struct {
        uint16_t v;
        std::vector<uint16_t> want;
    } cases[] = {{0x1234, {1, 2, 3, 4}}, {0xFFFF, {15, 15, 15, 15}}, {0x5A00, {5, 10, 0, 0}},
                 {0xABCD, {10, 11, 12, 13}}, {0x0007, {0, 0, 0, 7}}};
    for (const splitter& s : splitters) {
        for (const auto& k : cases) {
            SCOPED_TRACE(testing::Message() << std::hex << s.entry << " " << k.v);
            setup({s.entry});
            hx_fill_registers(c);
            qv_set_d(c, 0, 0xBEEF0000u | k.v);
            hx_result r = run(s.entry);
            EXPECT_EQ(words(s.words, 4), k.want);
            EXPECT_EQ(D(0), 0xBEEF0000u | k.want[0]);   // the top nibble; the upper half kept
            // One mask bit per register, D first and then A: 0xFE is D1-D7 and 0x7F is A0-A6. D0
            // is left out because it carries the result.
            hx_expect_kept(c, 0xFE, 0x7F);
            EXPECT_EQ(r.insns, 21);
            EXPECT_TRUE(writes_within({{s.words, s.words + 8}}));
        }
    }
}

// A digit row: entry, first digit word, digits, width.
struct row {
    uint32_t entry, first, n;
    uint16_t width;
};
// The first words tie rows to splitters: 0x10FDB8, 0x10FDC4 and 0x10FE74 lie two words into a
// splitter's output, so those rows show its low byte, while 0x10FE70 with four digits shows the
// whole word.
const row rows[] = {{0x01D20C, 0x10FDB8, 2, 16}, {0x01D756, 0x10FDC4, 2, 16}, {0x01E3C4, 0x10FE70, 4, 16},
                    {0x01E412, 0x10FE6E, 5, 16}, {0x01E460, 0x10FE74, 2, 16}, {0x01E4AE, 0x10FE70, 4, 8}};

TEST(TestDigits, RowsShowTheirDigitWordsAtTheNextPositions) {
    constexpr uint32_t POS = 0x030000;
    for (const row& k : rows) {
        SCOPED_TRACE(testing::Message() << std::hex << k.entry);
        setup({k.entry});
        for (uint32_t i = 0; i < 12; i++) {
            hx_rom_w16(BOARD_SLAVE, POS + 4 * i, uint16_t(100 + i));
            hx_rom_w16(BOARD_SLAVE, POS + 4 * i + 2, uint16_t(200 + i));
        }
        for (uint32_t i = 0; i < 6; i++) st::set_w(0x10FE6E + 2 * i, uint16_t(10 + i));
        for (uint32_t i = 0; i < 8; i++) st::set_w(0x10FDB4 + 2 * i, uint16_t(20 + i));
        // This range overlaps the one before: 0x10FDC0 and 0x10FDC2 first got 26 and 27 and now
        // become 30 and 31.
        for (uint32_t i = 0; i < 4; i++) st::set_w(0x10FDC0 + 2 * i, uint16_t(30 + i));
        hx_fill_registers(c);
        qv_set_a(c, 6, POS);
        // two calls in a row: the second goes on where the first left off
        run(k.entry);
        hx_result r = run(k.entry);
        // A digit uses one 4-byte position pair, so two calls move A6 by 8 bytes a digit. The
        // five-digit row ends at POS + 40, inside the 12 pairs laid out above.
        EXPECT_EQ(A(6), POS + 8 * k.n);
        // The low word of D6 ends at -1 as a run-out loop counter, which is why the mask below
        // (0xBF) leaves D6 out.
        EXPECT_EQ(DW(6), 0xFFFF);
        hx_expect_kept(c, 0xBF, 0x3C);
        EXPECT_EQ(r.insns, int64_t(2 + 15 * k.n + 1));
        std::vector<entry> want;
        for (uint32_t pass = 0; pass < 2; pass++) {
            for (uint32_t i = 0; i < k.n; i++) {
                uint32_t p = pass * k.n + i;
                want.push_back({st::w(k.first + 2 * i), 0, uint16_t(100 + p), uint16_t(200 + p), k.width, 16, 63, 0});
            }
        }
        EXPECT_EQ(entries(), want);   // pointers + 32 k, links + 4 k, count + 2 k for the pairs
        EXPECT_TRUE(writes_within({LIST_W1, LINK_W1, LIST_W2, devpage_t::LINK_W2, PTRS}));
    }
}

// Splitter and row run back to back with nothing set between them, so the digits can only come
// through the RAM words. 0x5A00 shows 0, 0 because its upper byte is split but not drawn.
TEST(TestDigits, PairWritersShowTheLowByteOfTheSplitValue) {
    const struct {
        uint16_t v, hi, lo;
    } cases[] = {{0x1234, 3, 4}, {0xFFFF, 15, 15}, {0x5A00, 0, 0}, {0x00A5, 10, 5}, {0xABCD, 12, 13}};
    const uint32_t pairs[][2] = {{0x01D1AA, 0x01D20C}, {0x01D6F4, 0x01D756}};
    for (const auto& p : pairs) {
        for (const auto& k : cases) {
            SCOPED_TRACE(testing::Message() << std::hex << p[0] << " " << k.v);
            setup({p[0], p[1]});
            qv_set_a(c, 6, 0x030000);
            qv_set_d(c, 0, k.v);
            run(p[0]);
            run(p[1]);
            EXPECT_EQ(shapes(), (std::vector<uint16_t>{k.hi, k.lo}));
        }
    }
}

TEST(TestDigits, GlyphWritersAppendAnyShapeAndKeepTheLoopRegisters) {
    for (uint32_t e : {0x01DA6Cu, 0x01E0CAu}) {
        SCOPED_TRACE(e);
        setup({e});
        hx_rom_w16(BOARD_SLAVE, 0x030000, 321);
        hx_rom_w16(BOARD_SLAVE, 0x030002, 45);
        hx_fill_registers(c);
        qv_set_a(c, 6, 0x030000);
        // The upper half 0x1234 must not reach the entry; only 0x0053 = 83 is the shape.
        qv_set_d(c, 0, 0x12340053u);   // shape 83
        hx_result r = run(e);
        EXPECT_EQ(entries(), (std::vector<entry>{{83, 0, 321, 45, 16, 16, 63, 0}}));
        EXPECT_EQ(A(6), 0x030004u);
        hx_expect_kept(c, 0xFE, 0x3E);
        EXPECT_EQ(r.insns, 15);
    }
}

TEST(TestDigits, CaptionListPrintsUntilTheEndMark) {
    for (uint32_t n : {0u, 1u, 5u}) {
        SCOPED_TRACE(n);
        setup({0x01E33C});
        for (uint32_t i = 0; i < n; i++) hx_rom_l(BOARD_SLAVE, 0x030000 + 4 * i, 0x031000 + 0x20 * i);
        hx_rom_l(BOARD_SLAVE, 0x030000 + 4 * n, 0xFFFFFFFF);
        st::set_w(0x105004, 5);
        hx_fill_registers(c);
        qv_set_a(c, 3, 0x030000);
        hx_result r = run(0x01E33C);
        std::vector<printed> want;
        for (uint32_t i = 0; i < n; i++) want.push_back({63, 0, 0x031000 + 0x20 * i});
        EXPECT_EQ(prints, want);
        // A3 also steps over the end mark, so even an empty list moves it by 4.
        EXPECT_EQ(A(3), 0x030000 + 4 * (n + 1));
        EXPECT_EQ(st::w(0x105004), 0);
        // The end mark is left in the long at 0x105000 although nothing was printed for it.
        EXPECT_EQ(st::l(0x105000), 0xFFFFFFFFu);
        EXPECT_EQ(r.insns, int64_t(1 + 6 * n + 4));
    }
}

}  // namespace

}  // namespace test_digits_test
