// The test pages' line highlights and line lists, caption lists, titles, the
// test-menu page and the calibration page.
#include "tests/slave/testmode/testpage_fixture.h"

namespace test_lines_test {

namespace {

using namespace testpage_t;

qv_cpu& c = qvs_cpu;

// One list family: its highlight, its list, the selecting word, the line
// words, the caption table and the lines; lit_any: any non-zero word lights.
struct family {
    const char* name;
    uint32_t highlight, lines, select, words, table, n;
    bool lit_any;
};
const family families[] = {
    {"menu", 0x01CB02, 0x01CB2A, 0x901B20, 0x10FD9C, 0x01CC68, 9, false},
    {"sound", 0x01D652, 0x01D67A, 0x901B28, 0x10FDC8, 0x01D88C, 4, false},
    {"settings one", 0x01D8F0, 0x01D918, 0x901B22, 0x10FDD0, 0x01DC24, 9, false},
    {"settings two", 0x01DDBA, 0x01DDE2, 0x901B24, 0x10FDE2, 0x01E27A, 10, false},
    {"calibration", 0x01EBFE, 0x01EC64, 0x902280, 0x10FE78, 0x01ED9C, 8, true},
};
constexpr uint32_t CAPS = 0x030000;   // caption k of a list at CAPS + 0x10 k

// The captions a list prints with line `sel` lit (-1: none); the second
// settings list closes with 0x1E26C.
std::vector<printed> want_list(const family& f, int sel) {
    std::vector<printed> v;
    for (uint32_t k = 0; k < f.n; k++) v.push_back({uint16_t(int(k) == sel ? 62 : 63), 0, CAPS + 0x10 * k});
    if (f.lines == 0x01DDE2) v.push_back({63, 0, 0x01E26C});
    return v;
}

TEST(TestLines, HighlightThenListLightsExactlyTheSelectedLine) {
    for (const family& f : families) {
        for (uint32_t sel : {0u, f.n - 1}) {
            SCOPED_TRACE(std::string(f.name) + " line " + std::to_string(sel));
            setup({f.highlight, f.lines});
            caption_table(f.table, f.n, CAPS);
            for (uint32_t a = f.words - 2; a < f.words + 2 * f.n + 2; a += 2) st::set_w(a, 0x5555);
            st::set_w(f.select, uint16_t(sel));
            st::set_w(0x105004, 77);   // whatever the shape base held before
            hx_result h = run(f.highlight);
            std::vector<uint16_t> want(f.n, 0);
            want[sel] = 0x60;
            EXPECT_EQ(words(f.words, f.n), want);
            EXPECT_EQ(st::w(f.words - 2), 0x5555);             // the neighbours stay
            EXPECT_EQ(st::w(f.words + 2 * f.n), 0x5555);
            EXPECT_TRUE(writes_within({{f.words, f.words + 2 * f.n}}));
            EXPECT_EQ(h.insns, f.lit_any ? int64_t(5 + 2 * f.n + 6) : int64_t(2 + 2 * f.n + 5));
            hx_result r = run(f.lines);
            EXPECT_EQ(prints, want_list(f, int(sel)));
            EXPECT_EQ(DW(7), 0xFFFF);
            // a line: 8 (6 for calibration) + 1 more when lit + the printer's stand-in
            const int64_t tail = f.lines == 0x01DDE2 ? 5 : 1;
            EXPECT_EQ(r.insns, 4 + int64_t(f.n) * (f.lit_any ? 7 : 9) + 1 + tail);
        }
    }
}

TEST(TestLines, OnlyTheExactWordLightsAListLine) {
    for (const family& f : families) {
        SCOPED_TRACE(f.name);
        setup({f.lines});
        caption_table(f.table, f.n, CAPS);
        const uint16_t vals[] = {0x61, 0x5F, 0xFFFF, 0x60};
        for (uint32_t k = 0; k < f.n; k++) st::set_w(f.words + 2 * k, vals[k % 4]);
        run(f.lines);
        ASSERT_GE(prints.size(), f.n);
        for (uint32_t k = 0; k < f.n; k++) {
            bool lit = f.lit_any || vals[k % 4] == 0x60;
            EXPECT_EQ(prints[k].attr, lit ? 62 : 63) << "line " << k;
            EXPECT_EQ(prints[k].base, 0);
        }
    }
}

TEST(TestLines, OutOfRangeSelectionsMarkTheWordItLandsOn) {
    // As the program does: the menu's line 9 is the first input mark, -1 the
    // word below the list; calibration step 8 and up (to 0x8007) light nothing.
    setup({0x01CB02, 0x01EBFE});
    st::set_w(0x901B20, 9);
    run(0x01CB02);
    EXPECT_EQ(st::w(0x10FDAE), 0x60);
    st::set_w(0x901B20, 0xFFFF);
    run(0x01CB02);
    EXPECT_EQ(st::w(0x10FD9A), 0x60);
    for (uint16_t step : {8, 9, 0x7FFF, 0x8007}) {
        SCOPED_TRACE(step);
        st::set_w(0x902280, step);
        run(0x01EBFE);
        EXPECT_EQ(words(0x10FE78, 8), std::vector<uint16_t>(8, 0));
        EXPECT_TRUE(writes_within({{0x10FE78, 0x10FE88}}));
    }
    // 0x8008 passes the sign test and lights line 0 (step AND 7).
    st::set_w(0x902280, 0x8008);
    run(0x01EBFE);
    EXPECT_EQ(st::w(0x10FE78), 0x60);
}

TEST(TestLines, CaptionListsAndTitlesPrintInTheNormalColourAtBaseZero) {
    const struct {
        uint32_t entry, table, n;
    } lists[] = {{0x01CCAE, 0x01D362, 7}, {0x01D960, 0x01DD52, 3}};
    for (const auto& k : lists) {
        SCOPED_TRACE(k.entry);
        setup({k.entry});
        caption_table(k.table, k.n, CAPS);
        st::set_w(0x105004, 9);
        hx_result r = run(k.entry);
        std::vector<printed> want;
        for (uint32_t i = 0; i < k.n; i++) want.push_back({63, 0, CAPS + 0x10 * i});
        EXPECT_EQ(prints, want);
        EXPECT_EQ(A(3), k.table + 4 * k.n);
        EXPECT_EQ(r.insns, int64_t(4 + 4 * k.n + 1));
    }
    const struct {
        uint32_t entry, caption;
        uint16_t attr;
    } titles[] = {{0x01D8D6, 0x01DB50, 63}, {0x01DDA0, 0x01E192, 63}};
    for (const auto& k : titles) {
        setup({k.entry});
        st::set_w(0x105004, 9);
        run(k.entry);
        EXPECT_EQ(prints, (std::vector<printed>{{k.attr, 0, k.caption}}));
        EXPECT_TRUE(writes_within({ARGS}));
    }
}

TEST(TestLines, MenuPageIsItsHighlightThenItsList) {
    setup({0x01CAF8, 0x01CB02, 0x01CB2A});
    caption_table(0x01CC68, 9, CAPS);
    st::set_w(0x901B20, 4);
    run(0x01CAF8);
    EXPECT_EQ(prints, want_list(families[0], 4));
}

TEST(TestLines, CalibrationPageShowsTheStepAndTheDoneCaptions) {
    const struct {
        uint16_t step;
        uint16_t done[8];
    } cases[] = {
        {0, {0, 0, 0, 0, 0, 0, 0, 0}},
        {3, {0xFFFF, 0xFFFF, 0xFFFF, 0, 0, 0, 0, 0}},
        {8, {0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF, 1}},   // any non-zero word shows
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.step);
        setup({0x01EBB2, 0x01EBC4, 0x01EBFE, 0x01EC64, 0x01EC34});
        caption_table(0x01ED9C, 8, CAPS);
        caption_table(0x01EE1C, 8, 0x031000);
        st::set_w(0x902280, k.step);
        for (uint32_t i = 0; i < 8; i++) st::set_w(0x902282 + 2 * i, k.done[i]);
        run(0x01EBB2);
        std::vector<printed> want = {{63, 0, 0x01ECA0}, {63, 0, 0x01ECBA}, {63, 0, 0x01ECCA}};
        for (const printed& p : want_list(families[4], k.step)) want.push_back(p);
        for (uint32_t i = 0; i < 8; i++) {
            if (k.done[i]) want.push_back({62, 0, 0x031000 + 0x10 * i});
        }
        EXPECT_EQ(prints, want);
        EXPECT_TRUE(writes_within({ARGS, {0x10FE78, 0x10FE88}}));
    }
}

}  // namespace

}  // namespace test_lines_test
