// The developer pages' shared routines (titles, line-base clears, cursor
// mark, line printers, digit splits, digit sprite rows), and whole pages run
// with them.
#include "tests/slave/testmode/devpage_fixture.h"

namespace devtest_shared_test {

namespace {

using namespace devpage_t;

qv_cpu& c = qvs_cpu;   // the register shorthands read the slave's registers

TEST(DevtestShared, TitlesPrintTheirDescriptorAtBase96) {
    const struct {
        uint32_t entry, desc;
    } cases[] = {{0x001D56, 0x1DFC}, {0x002A7A, 0x2A94}, {0x002C76, 0x2C90}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.entry);
        setup({k.entry});
        hx_result r = run(k.entry);
        EXPECT_EQ(prints, (std::vector<printed>{{96, k.desc}}));
        EXPECT_EQ(r.insns, 4 + 1);
        EXPECT_TRUE(writes_within({{0x105000, 0x105006}}));
    }
}

// A clear writes longs, so the 8-word table takes 4 passes of two instructions, 3 + 8 + 1 = 12
// with the set-up and return. D7 ends at 0xFFFF because the loop counts down past zero, and A0
// ends just past the table.
TEST(DevtestShared, LineBaseClearsZeroTheirTableOnly) {
    const struct {
        uint32_t entry, table, words;
    } cases[] = {{0x001D70, 0x10D010, 8}, {0x002364, 0x10D0AC, 12}, {0x0025F8, 0x10D0C4, 64}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.entry);
        setup({k.entry});
        // The fill starts one word below the table and ends one word above it. Those two outer
        // words must still read 0x5555 afterwards, which catches a clear that starts early or runs
        // long.
        for (uint32_t a = k.table - 2; a < k.table + 2 * k.words + 2; a += 2) st::set_w(a, 0x5555);
        hx_result r = run(k.entry);
        EXPECT_EQ(words(k.table, k.words), std::vector<uint16_t>(k.words, 0));
        EXPECT_EQ(st::w(k.table - 2), 0x5555);
        EXPECT_EQ(st::w(k.table + 2 * k.words), 0x5555);
        EXPECT_EQ(A(0), k.table + 2 * k.words);
        EXPECT_EQ(D(0), 0u);
        EXPECT_EQ(DW(7), 0xFFFF);
        EXPECT_EQ(r.insns, int64_t(3 + k.words + 1));   // two instructions per long
        EXPECT_TRUE(writes_within({{k.table, k.table + 2 * k.words}}));
    }
    // The switch page's clear reaches the sound page's words and the grid toggle.
    EXPECT_EQ(cases[2].table + 2 * cases[2].words, 0x10D144u);
}

// The mark goes to 0x10D0AC + 2 * cursor with the doubled index taken as a signed word. Cursor 7
// gives 0x10D0BA. Cursor 12 lands just past the 12-word table, on the first word the switch page
// clears, and 0xFFFF doubles to 0xFFFE, or -2, one word below the table.
TEST(DevtestShared, ObjectCursorMarksItsLine) {
    const struct {
        uint16_t cursor;
        uint32_t marked;
    } cases[] = {{0, 0x10D0AC}, {7, 0x10D0BA}, {12, 0x10D0C4}, {0xFFFF, 0x10D0AA}};   // not tested
    for (const auto& k : cases) {
        SCOPED_TRACE(k.cursor);
        setup({0x002378});
        st::set_w(0x902300, k.cursor);
        run(0x002378);
        EXPECT_EQ(written(), (std::set<uint32_t>{k.marked}));
        EXPECT_EQ(st::w(k.marked), 96);
        EXPECT_EQ(DW(0), uint16_t(2 * k.cursor));
        EXPECT_EQ(A(0), 0x10D0ACu);
    }
}

// Line i takes its descriptor from a table of ROM longs and its base from a parallel table of work
// words. The bases 0, 7, 14 and so on all differ, so a line paired with its neighbour's base would
// show in the log.
TEST(DevtestShared, LinePrintersPrintEachLineWithItsOwnBase) {
    const struct {
        uint32_t entry, descs, bases, lines;
    } cases[] = {{0x001D84, 0x1EE6, 0x10D010, 8}, {0x00238E, 0x2488, 0x10D0AC, 11}, {0x002AD0, 0x2BD6, 0x10D124, 4}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.entry);
        setup({k.entry});
        std::vector<printed> want;
        for (uint32_t i = 0; i < k.lines; i++) {
            hx_rom_l(BOARD_SLAVE, k.descs + 4 * i, 0x3000 + 0x20 * i);
            st::set_w(k.bases + 2 * i, uint16_t(i * 7));
            want.push_back({uint16_t(i * 7), 0x3000 + 0x20 * i});
        }
        hx_result r = run(k.entry);
        EXPECT_EQ(prints, want);   // the printer changes D0, D1, A0-A2: the loop is in D7, A5, A6
        EXPECT_EQ(A(5), k.descs + 4 * k.lines);
        EXPECT_EQ(A(6), k.bases + 2 * k.lines);
        EXPECT_EQ(DW(7), 0xFFFF);
        EXPECT_EQ(r.insns, int64_t(4 + 5 * k.lines + 1));
    }
}

// Four digit words are written for a value word, so eight words fill 32 words, 0x10D034 up to
// 0x10D074. For example 0x8010 becomes 8, 0, 1, 0 and 0x00F7 becomes 0, 0, 15, 7.
TEST(DevtestShared, WordListSplitsGiveFourDigitsAWordMostSignificantFirst) {
    setup({0x002102, 0x0026D0});
    const uint16_t v[8] = {0x0123, 0, 5, 6, 0x8010, 0x0020, 0x00F7, 2};
    for (uint32_t i = 0; i < 8; i++) st::set_w(0x902202 + 2 * i, v[i]);
    hx_result r = run(0x002102);
    EXPECT_EQ(words(0x10D034, 32), (std::vector<uint16_t>{0, 1, 2, 3, 0, 0, 0, 0, 0, 0, 0, 5, 0, 0, 0, 6,
                                                           8, 0, 1, 0, 0, 0, 2, 0, 0, 0, 15, 7, 0, 0, 0, 2}));
    EXPECT_EQ(D(0) & 0xFFFF, 0u);
    EXPECT_EQ(DW(3), 2);
    EXPECT_EQ(DW(6), 12);
    EXPECT_EQ(DW(7), 0xFFFF);
    EXPECT_EQ(A(2), 0x902212u);
    EXPECT_EQ(A(3), 0x10D074u);
    EXPECT_EQ(r.insns, 3 + 8 * 17 + 1);
    EXPECT_TRUE(writes_within({{0x10D034, 0x10D074}}));

    // The second splitter works on the same board. run empties the write log first, so the range
    // check below covers its 16 digit words alone and not the 32 written before.
    const uint16_t lever[4] = {0x1234, 0xFFFF, 0x8000, 0x2A5F};
    for (uint32_t i = 0; i < 4; i++) st::set_w(0x10A00A + 2 * i, lever[i]);
    run(0x0026D0);
    EXPECT_EQ(words(0x10D104, 16),
              (std::vector<uint16_t>{1, 2, 3, 4, 15, 15, 15, 15, 8, 0, 0, 0, 2, 10, 5, 15}));
    EXPECT_TRUE(writes_within({{0x10D104, 0x10D124}}));
}

// This splitter goes through one more level: the ROM table at 0x24B4 holds eight addresses, and
// the word at each is split. The addresses are scattered and out of order, so reading consecutive
// words instead would give other digits. A0 ends past the table, at 0x24B4 + 32 = 0x24D4.
TEST(DevtestShared, ObjectSplitReadsTheWordsTheRomTableNames) {
    setup({0x00227E});
    const uint32_t at[8] = {0x903000, 0x10A000, 0x900014, 0x903010, 0x903012, 0x120000, 0x90FFFE, 0x903020};
    const uint16_t v[8] = {0x1234, 0xABCD, 0x0007, 0xF000, 0x0F00, 0x00F0, 0x000F, 0x2A5F};
    for (uint32_t i = 0; i < 8; i++) {
        hx_rom_l(BOARD_SLAVE, 0x24B4 + 4 * i, at[i]);
        st::set_w(at[i], v[i]);
    }
    hx_result r = run(0x00227E);
    EXPECT_EQ(words(0x10D05C, 32), (std::vector<uint16_t>{1, 2, 3, 4, 10, 11, 12, 13, 0, 0, 0, 7, 15, 0, 0, 0,
                                                           0, 15, 0, 0, 0, 0, 15, 0, 0, 0, 0, 15, 2, 10, 5, 15}));
    EXPECT_EQ(A(0), 0x24D4u);
    EXPECT_EQ(A(1), 0x10D09Cu);
    EXPECT_EQ(A(6), 0x903020u);
    EXPECT_EQ(r.insns, 4 + 8 * 18 + 1);
    EXPECT_TRUE(writes_within({{0x10D05C, 0x10D09C}}));
}

// The caller passes the value in the low word of D0 and the destination in A0. A0 comes back 8
// bytes further on, and D0 to D3 are overwritten with the digits, D3 the highest: 0x2A5F leaves D3
// = 2, D2 = 10, D1 = 5, D0 = 15. A caller that needs its value afterwards must keep it elsewhere.
TEST(DevtestShared, Hex4SplitsD0IntoFourDigitsAtA0) {
    const struct {
        uint16_t value;
        uint16_t d[4];   // most significant first
    } cases[] = {{0x2A5F, {2, 10, 5, 15}}, {0xFFFF, {15, 15, 15, 15}}, {0x0000, {0, 0, 0, 0}}, {0x8001, {8, 0, 0, 1}}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.value);
        setup({0x002B6C});
        SET_DW(0, k.value);
        SET_A(0, 0x10D134);
        hx_result r = run(0x002B6C);
        EXPECT_EQ(words(0x10D134, 4), (std::vector<uint16_t>{k.d[0], k.d[1], k.d[2], k.d[3]}));
        EXPECT_EQ(A(0), 0x10D13Cu);
        EXPECT_EQ(DW(3), k.d[0]);
        EXPECT_EQ(DW(2), k.d[1]);
        EXPECT_EQ(DW(1), k.d[2]);
        EXPECT_EQ(DW(0), k.d[3]);
        EXPECT_EQ(r.insns, 16);
        EXPECT_TRUE(writes_within({{0x10D134, 0x10D13C}}));
    }
}

// A digit word is used directly as the sprite's shape, and its position is a pair of ROM words, x
// then y. For i = 17 the digit is 1, x is 64 + 136 = 200 and y is 400 - 17 = 383. The three rows
// differ in their tables, length and sprite width.
TEST(DevtestShared, DigitRowsPutOneSpriteADigitAtTheRomPositions) {
    const struct {
        uint32_t entry, digits, positions, n;
        uint16_t width;
    } cases[] = {{0x002142, 0x10D034, 0x21DA, 32, 8}, {0x0022C0, 0x10D05C, 0x24D4, 32, 8}, {0x002710, 0x10D104, 0x27C0, 16, 16}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.entry);
        setup({k.entry});
        std::vector<entry> want;
        for (uint32_t i = 0; i < k.n; i++) {
            st::set_w(k.digits + 2 * i, uint16_t(i & 15));
            hx_rom_w16(BOARD_SLAVE, k.positions + 4 * i, uint16_t(64 + 8 * i));
            hx_rom_w16(BOARD_SLAVE, k.positions + 4 * i + 2, uint16_t(400 - i));
            want.push_back({uint16_t(i & 15), 0, uint16_t(64 + 8 * i), uint16_t(400 - i), k.width, 16, 63, 0});
        }
        hx_result r = run(k.entry);
        EXPECT_EQ(entries(), want);
        EXPECT_EQ(A(3), k.digits + 2 * k.n);
        EXPECT_EQ(A(4), k.positions + 4 * k.n);
        EXPECT_EQ(DW(7), 0xFFFF);
        EXPECT_EQ(r.insns, int64_t(6 + 11 * k.n + 3));   // 361 for a row of 32
        EXPECT_TRUE(writes_within({LIST_W1, LIST_W2, LINK_W1, LINK_W2, PTRS}));
    }
}

// The registers are filled beforehand so that a change can be seen. The masks cover D0-D7 and
// A0-A6; A7 is left out because the call and return use it.
TEST(DevtestShared, LoneRtsChangesNothing) {
    setup({0x002C62});
    hx_fill_registers(c);
    hx_result r = run(0x002C62);
    hx_expect_kept(c, 0xFF, 0x7F);
    EXPECT_EQ(r.insns, 1);
    EXPECT_TRUE(written().empty());
}

// ---- whole pages, every routine real but the printer --------------------------------------

hx_addrs all_page_routines() {
    hx_addrs v;
    for (const qv_desc_list& l : lists)
        for (uint32_t i = 0; i < l.n; i++) v.v.push_back(l.descs[i].entry);
    return v;
}

TEST(DevtestWholePages, MenuWithCursor3) {
    setup(all_page_routines());
    for (uint32_t i = 0; i < 8; i++) {
        hx_rom_l(BOARD_SLAVE, 0x1EE6 + 4 * i, 0x3000 + 0x10 * i);
        st::set_w(0x10D010 + 2 * i, 0x7777);   // last frame's bases do not count
    }
    st::set_w(0x902200, 3);
    st::set_w(0x900014, 0);
    run(0x001D30);
    std::vector<printed> want = {{96, 0x1DFC}};
    for (uint32_t i = 0; i < 8; i++) want.push_back({uint16_t(i == 3 ? 96 : 0), 0x3000 + 0x10 * i});
    EXPECT_EQ(prints, want);
    EXPECT_EQ(entries(), (std::vector<entry>{{0, 0, 512, 496, 16, 16, 63, 0}}));
    EXPECT_EQ(DW(0), 0);   // the printer's
}

// Here the hex splitter is real, unlike in the sound page's own test, so the digits must pass from
// it through work memory to the sprites. 0x0012 gives 0, 0, 1, 2 and 0x0305 gives 0, 3, 0, 5.
TEST(DevtestWholePages, SoundWithCursor1AndNumbers0012And0305) {
    setup(all_page_routines());
    for (uint32_t i = 0; i < 4; i++) hx_rom_l(BOARD_SLAVE, 0x2BD6 + 4 * i, 0x3400 + 0x10 * i);
    // A position is written as one long with x in the high word and y in the low word: for i = 1
    // that is x = 116, y = 240.
    for (uint32_t i = 0; i < 8; i++) hx_rom_l(BOARD_SLAVE, 0x2BE6 + 4 * i, ((100 + 16 * i) << 16) | 240);
    st::set_w(0x90221A, 1);
    st::set_w(0x902216, 0x0012);
    st::set_w(0x902218, 0x0305);
    run(0x002A68);
    EXPECT_EQ(prints, (std::vector<printed>{{96, 0x2A94}, {0, 0x3400}, {96, 0x3410}, {0, 0x3420}, {0, 0x3430}}));
    std::vector<entry> got = entries();
    const uint16_t digits[8] = {0, 0, 1, 2, 0, 3, 0, 5};
    ASSERT_EQ(got.size(), 8u);
    for (uint32_t i = 0; i < 8; i++) EXPECT_EQ(got[i], (entry{digits[i], 0, uint16_t(100 + 16 * i), 240, 16, 16, 63, 0}));
    EXPECT_EQ(DW(0), 5);   // written by the test loop to 0x718000
}

// Three page runs share one board, so work words carry over from run to run. The first run turns
// the grid on, the switch page's 64-word clear from 0x10D0C4 reaches the toggle at 0x10D13E, and
// the third run therefore draws no grid.
TEST(DevtestWholePages, PaletteThenTheSwitchPageHidesTheGrid) {
    setup(all_page_routines());
    st::set_w(0x901B06, 0x40);
    st::set_w(0x10A002, 0x0001);   // a new press of bit 0
    run(0x002C64);
    std::vector<uint16_t> want;
    for (int d = 15; d >= 0; d--) want.push_back(uint16_t(d));
    want.push_back(1);      // the flag digit
    want.push_back(1109);   // the grid
    EXPECT_EQ(shapes(), want);
    EXPECT_EQ(DW(0), 1);
    EXPECT_EQ(prints, (std::vector<printed>{{96, 0x2C90}}));

    // The switch page clears the flags and, past them, the sound and palette words.
    start_list();
    // With the press word at 0 the last palette run cannot toggle the grid again, so its result
    // shows just what the clear did.
    st::set_w(0x10A002, 0);
    // The fill covers the 13 words up to 0x10D13C and stops short of the toggle at 0x10D13E. That
    // word still holds the 1 from the palette run, so finding 0 there later proves the clear.
    for (uint32_t a = 0x10D124; a < 0x10D13E; a += 2) st::set_w(a, 0x3333);
    run(0x0025E6);
    EXPECT_EQ(st::w(0x10D13E), 0);
    EXPECT_EQ(words(0x10D124, 13), std::vector<uint16_t>(13, 0));
    EXPECT_EQ(st::w(0x10D144), 0);   // the word after the clear is not touched (it was 0)

    // The list is started again before a page runs, as it would be for a new frame. Without this
    // the new sprites would follow those of the earlier pages.
    start_list();
    run(0x002C64);
    EXPECT_EQ(shapes().back(), 1);   // the flag digit last: no grid
    EXPECT_EQ(DW(0), 0);
}

// The 33 sprites are the viewed one, then four digits for each of the eight words from 0x902202.
// Cursor 8 marks the ninth line, and the press word 0x0040 also sets off the reload, with the last
// of the eight words, 2, as the set.
TEST(DevtestWholePages, SpriteViewerSpriteDigitsLinesAndAReload) {
    setup(all_page_routines());
    const uint16_t v[8] = {0x0123, 0, 5, 6, 0x8010, 0x0020, 0x00F7, 2};
    for (uint32_t i = 0; i < 8; i++) st::set_w(0x902202 + 2 * i, v[i]);
    for (uint32_t i = 0; i < 32; i++) hx_rom_l(BOARD_SLAVE, 0x21DA + 4 * i, ((32 + 8 * i) << 16) | 100);
    st::set_w(0x902212, 8);
    st::set_w(0x10A002, 0x0040);
    run(0x001F06);
    std::vector<entry> got = entries();
    ASSERT_EQ(got.size(), 33u);
    EXPECT_EQ(got[0], (entry{0x0123, 0, 512, 288, 0x8010, 0x0020, 55, 0}));
    const uint16_t digits[32] = {0, 1, 2, 3, 0, 0, 0, 0, 0, 0, 0, 5, 0, 0, 0, 6,
                                 8, 0, 1, 0, 0, 0, 2, 0, 0, 0, 15, 7, 0, 0, 0, 2};
    for (uint32_t i = 0; i < 32; i++) {
        EXPECT_EQ(got[1 + i], (entry{digits[i], 0, uint16_t(32 + 8 * i), 100, 8, 16, 63, 0})) << i;
    }
    ASSERT_EQ(prints.size(), 9u);
    EXPECT_EQ(prints[8], (printed{96, 0x20EA}));   // the cursor's line
    EXPECT_EQ(prints[0], (printed{0, 0x2066}));
    // The nine printer calls are in the same call log, so the match is limited to the listed
    // calls: shapes first, then the palette.
    EXPECT_TRUE(hx_calls_match({{LOAD_SHAPES}, {PALETTE_SELECT}}, {.only_listed = true}));
    EXPECT_EQ(st::w(0x101080), 2);
    EXPECT_EQ(st::w(0x901D80), 2);
}

// An index word picks a long from its text table: 0x2554 + 4 * 2 = 0x255C for the first text,
// 0x25C0 + 0 for the second. Both are printed at base 0, after the eleven menu lines.
TEST(DevtestWholePages, ObjectViewerWithIndexWords2And0) {
    setup(all_page_routines());
    for (uint32_t i = 0; i < 11; i++) hx_rom_l(BOARD_SLAVE, 0x2488 + 4 * i, 0x3000 + 0x10 * i);
    hx_rom_l(BOARD_SLAVE, 0x255C, 0x3600);
    hx_rom_l(BOARD_SLAVE, 0x25C0, 0x3700);
    st::set_w(0x902300, 5);
    st::set_w(0x90230C, 2);
    st::set_w(0x90230E, 0);
    run(0x00225A);
    std::vector<printed> want;
    for (uint32_t i = 0; i < 11; i++) want.push_back({uint16_t(i == 5 ? 96 : 0), 0x3000 + 0x10 * i});
    want.push_back({0, 0x3600});
    want.push_back({0, 0x3700});
    EXPECT_EQ(prints, want);
    // Just the number of digit sprites is checked, eight words of four digits. The test sets
    // neither the addresses at 0x24B4 nor the positions at 0x24D4.
    EXPECT_EQ(entries().size(), 32u);
}

// ---- reached through the developer test mode -------------------------------------------------

// A stand-in for the test loop's page call and one normal test page.
uint32_t devpage_test_loop_call(uint32_t pc) {
    // The low four bits of the page number select a long from the table at 0x1C5C, so page 4 reads
    // 0x1C6C and page 12 reads 0x1C8C. The routine found there is called, and the word it leaves
    // in D0 is stored at 0x718000.
    QV_BEGIN(qvs_rt, 0x005100)
    QV_AT(0x005100) SET_DW(0, qv_load_at<uint16_t>(rt, 0x900014));          // move.w $900014.l,d0
    QV_AT(0x005106) SET_DW(0, qv_and<uint16_t>(c, 15, DW(0)));              // andi.w #15,d0
    QV_AT(0x00510A) SET_DW(0, qv_asl<uint16_t>(c, DW(0), 2));               // asl.w #2,d0
    QV_AT(0x00510C) SET_A(0, 0x001C5C);                                     // lea $1C5C.w,a0
    QV_AT(0x005110) SET_A(0, qv_table_long(rt, A(0), D(0)));                // movea.l (0,a0,d0.w),a0
    QV_AT(0x005114) QV_JSR_IND(0x005114, 0x005116, A(0));                   // jsr (a0)
    QV_AT(0x005116) qv_wr<uint16_t>(rt, 0x718000, qv_move<uint16_t>(c, DW(0)));   // move.w d0,$718000.l
    QV_AT(0x00511C) QV_RTS(0x00511C);                                       // rts
    QV_END(devpage_test_loop_call)
}
// The value 0x7777 cannot be mistaken for the countdown word 2, so the word at 0x718000 tells
// which of the two pages ran.
uint32_t devpage_normal_page(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x005030)
    QV_AT(0x005030) SET_DW(0, qv_move<uint16_t>(c, 0x7777));   // move.w #$7777,d0
    QV_AT(0x005034) QV_RTS(0x005034);                          // rts
    QV_END(devpage_normal_page)
}
// These lists repeat the QV_AT addresses of the two routines above, and a step added there needs
// its address here and in the descriptor's range and count.
const uint32_t loop_cases[] = {0x005100, 0x005106, 0x00510A, 0x00510C, 0x005110, 0x005114, 0x005116, 0x00511C};
const uint32_t page_cases[] = {0x005030, 0x005034};
const qv_fn_desc synthetic[] = {
    {"devpage_test_loop_call", 0x005100, 0x00511C, 8, devpage_test_loop_call, loop_cases, std::size(loop_cases)},
    {"devpage_normal_page", 0x005030, 0x005034, 2, devpage_normal_page, page_cases, std::size(page_cases)},
};

TEST(DevtestWholePages, CountdownReachedThroughTheDeveloperTestMode) {
    const struct {
        uint16_t start_mode, page;
        uint16_t at_718000;
    } cases[] = {
        {2, 4, 2},         // the countdown page's digit
        {3, 4, 0x7777},    // start mode 3: the normal page
        {2, 12, 0x7777},   // bit 3 set: never redirected
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.page);
        setup(all_page_routines());
        ASSERT_TRUE(hx_register(qvs_rt, synthetic, uint32_t(std::size(synthetic))));
        // Entries 4 and 12 of the normal table both lead to the normal page, while entry 4 of the
        // table at 0x1C24 leads to the countdown. The countdown can thus run only through the
        // redirection.
        hx_rom_l(BOARD_SLAVE, 0x1C5C + 4 * 4, 0x005030);
        hx_rom_l(BOARD_SLAVE, 0x1C5C + 4 * 12, 0x005030);
        hx_rom_l(BOARD_SLAVE, 0x1C24 + 4 * 4, 0x0029EC);
        st::set_w(0x900010, k.start_mode);
        st::set_w(0x900014, k.page);
        st::set_w(0x901F18, 2);
        board_set_test_mode(true);
        uint32_t target = 0;
        testing::internal::CaptureStderr();
        // The master's redirection is taken before the slave runs, with test mode already on. Its
        // error output is captured and dropped.
        board_test_mode_redirect(BOARD_MASTER, 0x004008, &target);   // the master's redirection taken
        testing::internal::GetCapturedStderr();
        run(0x005100);
        // Test mode outlives a single run, so it is switched off before the checks and cannot leak
        // into the next case or test.
        board_set_test_mode(false);
        EXPECT_EQ(st::w(0x718000), k.at_718000);
        // The countdown page leaves one title and one sprite, the normal page neither, so these
        // counts confirm the choice independently of the stored word.
        bool redirected = k.at_718000 == 2;
        EXPECT_EQ(prints.size(), redirected ? 1u : 0u);
        EXPECT_EQ(entries().size(), redirected ? 1u : 0u);
    }
}

}  // namespace

}  // namespace devtest_shared_test
