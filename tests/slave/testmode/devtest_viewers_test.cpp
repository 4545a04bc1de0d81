// The developer menu, sprite viewer, object viewer and switch and lever test
// pages of the slave's developer page displays.
#include "tests/slave/testmode/devpage_fixture.h"

namespace devtest_viewers_test {

namespace {

using namespace devpage_t;

qv_cpu& c = qvs_cpu;   // the register shorthands read the slave's registers

// Entries given to setup run as real code, and the other routines in the page lists become logged
// stubs. A test therefore has to name each routine whose effects it checks.
constexpr uint32_t MENU = 0x001D30, MENU_TITLE = 0x001D56, MENU_CLEAR = 0x001D70, MENU_LINES = 0x001D84,
                   PAGE_DIGIT = 0x001DAC, SPRITE_VIEWER = 0x001F06, SPRITE_SHOW = 0x001F18,
                   SPRITE_LINES = 0x001F72, SPRITE_VALUES = 0x0020F8, SPRITE_HEX = 0x002102,
                   SPRITE_DIGITS = 0x002142, BANK_RELOAD = 0x002196, OBJECT_VIEWER = 0x00225A,
                   OBJECT_MENU = 0x002270, OBJECT_HEX = 0x00227E, OBJECT_DIGITS = 0x0022C0,
                   OBJECT_TEXT_A = 0x002314, OBJECT_TEXT_B = 0x00233C, OBJECT_CLEAR = 0x002364,
                   OBJECT_CURSOR = 0x002378, OBJECT_LINES = 0x00238E, SWITCHES = 0x0025E6,
                   FLAGS_CLEAR = 0x0025F8, SWITCH_BITS = 0x00260C, BITS_TO_FLAGS = 0x00264E,
                   CAPTIONS = 0x00266E, SWITCH_VALUES = 0x0026C2, ANALOG_HEX = 0x0026D0,
                   ANALOG_DIGITS = 0x002710, FLAG_DIGITS = 0x002764;

// Just the root is real, so the log shows its direct calls in order. A call counts two
// instructions, the jump and the stub, and the return adds one: four calls make 9. The stack slots
// are left out of the write check, so the roots must write nothing themselves.
TEST(DevtestViewerPages, RootsCallTheirRoutinesInOrder) {
    const struct {
        uint32_t root;
        std::vector<uint32_t> calls;
    } cases[] = {
        {SPRITE_VIEWER, {SPRITE_SHOW, SPRITE_LINES, SPRITE_VALUES, BANK_RELOAD}},
        {SPRITE_VALUES, {SPRITE_HEX, SPRITE_DIGITS}},
        {OBJECT_VIEWER, {OBJECT_MENU, OBJECT_HEX, OBJECT_DIGITS, OBJECT_TEXT_A, OBJECT_TEXT_B}},
        {OBJECT_MENU, {OBJECT_CLEAR, OBJECT_CURSOR, OBJECT_LINES}},
        {SWITCHES, {FLAGS_CLEAR, SWITCH_BITS, CAPTIONS, SWITCH_VALUES}},
        {SWITCH_VALUES, {ANALOG_HEX, ANALOG_DIGITS, FLAG_DIGITS}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.root);
        setup({k.root});
        hx_result r = run(k.root);
        EXPECT_EQ(called(), k.calls);
        EXPECT_EQ(r.insns, int64_t(2 * k.calls.size() + 1));
        EXPECT_TRUE(written().empty());
    }
}

// The title, clear and line routines are stubs, so the 96 at the cursor's word must come from the
// menu root itself. The page digit is real and for that reason missing from the list of calls.
TEST(DevtestMenuPage, CursorLineMarkedAndThePageNumberAsOneDigit) {
    for (uint16_t cursor : {uint16_t(0), uint16_t(3), uint16_t(7)}) {
        SCOPED_TRACE(cursor);
        std::vector<uint16_t> bases_at_lines;
        // The bases are copied at the moment the line printer is called. Checking them after the
        // run would not show whether the mark was made in time.
        setup({MENU, PAGE_DIGIT}, {{MENU_LINES, [&] { bases_at_lines = words(0x10D010, 8); }}});
        st::set_w(0x902200, cursor);
        st::set_w(0x900014, 0x0006);
        run(MENU);
        EXPECT_EQ(called(), (std::vector<uint32_t>{MENU_TITLE, MENU_CLEAR, MENU_LINES}));
        std::vector<uint16_t> want(8, 0);
        want[cursor] = 96;
        EXPECT_EQ(bases_at_lines, want);
        EXPECT_EQ(entries(), (std::vector<entry>{{6, 0, 512, 496, 16, 16, 63, 0}}));
    }
}

// The registers are filled first so that a change shows. The masks cover D0-D7 and A0-A6, so a
// caller can rely on its registers across this call, though a sprite is appended.
TEST(DevtestMenuPage, PageDigitKeepsEveryRegister) {
    setup({PAGE_DIGIT});
    hx_fill_registers(c);
    hx_result r = run(PAGE_DIGIT);
    hx_expect_kept(c, 0xFF, 0x7F);
    EXPECT_EQ(entries().size(), 1u);
    EXPECT_EQ(r.insns, 17);
}

// The first of the eight words becomes the shape, the fifth the width and the sixth the height,
// unchanged even when as large as 0x8010. A0 ends just past the one link word written, and D0
// holds the attribute.
TEST(DevtestSpriteViewer, SpriteFromTheMastersWords) {
    setup({SPRITE_SHOW});
    const uint16_t v[8] = {0x0123, 0, 5, 6, 0x8010, 0x0020, 0x00F7, 2};
    for (uint32_t i = 0; i < 8; i++) st::set_w(0x902202 + 2 * i, v[i]);
    hx_result r = run(SPRITE_SHOW);
    EXPECT_EQ(entries(), (std::vector<entry>{{0x0123, 0, 512, 288, 0x8010, 0x0020, 55, 0}}));
    EXPECT_EQ(DW(0), 55);
    EXPECT_EQ(A(0), 0x714002u);
    EXPECT_EQ(r.insns, 18);
    EXPECT_TRUE(writes_within({LIST_W1, LIST_W2, LINK_W1, LINK_W2, PTRS}));
}

// The nine bases start as 0x4444, so they must be cleared before the mark and the printing. Cursor
// 4 puts 96 at 0x10D022 + 8 = 0x10D02A. The descriptors are unevenly spaced, so their addresses
// are listed one by one.
TEST(DevtestSpriteViewer, NineLinesTheCursorsInTheTitleSet) {
    const uint32_t descs[9] = {0x2066, 0x2078, 0x2088, 0x2098, 0x20A8, 0x20B8, 0x20C8, 0x20DC, 0x20EA};
    for (uint16_t cursor : {uint16_t(0), uint16_t(4), uint16_t(8)}) {
        SCOPED_TRACE(cursor);
        setup({SPRITE_LINES});
        for (uint32_t i = 0; i < 9; i++) st::set_w(0x10D022 + 2 * i, 0x4444);
        st::set_w(0x902212, cursor);
        hx_result r = run(SPRITE_LINES);
        std::vector<printed> want;
        for (uint32_t i = 0; i < 9; i++) want.push_back({uint16_t(i == cursor ? 96 : 0), descs[i]});
        EXPECT_EQ(prints, want);
        EXPECT_EQ(A(6), 0x10D034u);
        EXPECT_EQ(DW(7), 0xFFFF);
        EXPECT_EQ(r.insns, 3 + 9 * 2 + 5 + 27 + 9 + 1);
        EXPECT_TRUE(writes_within({{0x10D022, 0x10D034}, {0x105000, 0x105006}}));
    }
}

// The press word is tested against bits 0 and 6, mask 0x0041, and 0xFFBE is its complement. The
// set number is also the arena number in the cases here except for set 5, which becomes 4.
TEST(DevtestSpriteViewer, ReloadOnlyOnANewPressOfBit0Or6) {
    const struct {
        uint16_t presses, set;
        bool reload;
        uint16_t arena;
    } cases[] = {
        {0x0040, 5, true, 4},   // set 5 takes arena 4's palette
        {0x0001, 6, true, 6},
        {0x0041, 0, true, 0},
        {0xFFFF, 5, true, 4},
        {0x0000, 5, false, 0xAAAA},   // held, or nothing pressed
        {0xFFBE, 6, false, 0xAAAA},   // every other bit
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.presses);
        uint16_t set_at_load = 0;
        // The set number is read while the shape loader is being called, which proves that
        // 0x101080 is written before the load and not after it.
        setup({BANK_RELOAD}, {{LOAD_SHAPES, [&] { set_at_load = st::w(0x101080); }}});
        st::set_w(0x10A002, k.presses);
        st::set_w(0x902210, k.set);
        // Both words start as 0xAAAA, which is no set in the table, so a frame without a reload
        // must leave them exactly so.
        st::set_w(0x101080, 0xAAAA);
        st::set_w(0x901D80, 0xAAAA);
        run(BANK_RELOAD);
        EXPECT_EQ(st::w(0x901D80), k.arena);
        if (k.reload) {
            EXPECT_EQ(called(), (std::vector<uint32_t>{LOAD_SHAPES, PALETTE_SELECT}));
            EXPECT_EQ(set_at_load, k.set);
            EXPECT_EQ(st::w(0x101080), k.set);
        } else {
            EXPECT_TRUE(called().empty());
            EXPECT_EQ(st::w(0x101080), 0xAAAA);
            EXPECT_EQ(DW(0), 0);
        }
    }
}

// The index is multiplied by 4 as a word and added with its sign. Index 30 gives 120 and reads
// 0x25CC, past the table's start by 0x78, while 0xFFFF gives 0xFFFC, or -4, and reads 0x25BC.
// There is no range check, so the index words must be kept in range by whoever sets them.
TEST(DevtestObjectViewer, TextsChosenByTheIndexWords) {
    const struct {
        uint32_t entry, index_word, table;
        uint16_t index;
        uint16_t d0;
    } cases[] = {
        {OBJECT_TEXT_A, 0x90230C, 0x2554, 2, 8},
        {OBJECT_TEXT_B, 0x90230E, 0x25C0, 0, 0},
        {OBJECT_TEXT_A, 0x90230C, 0x2554, 30, 120},       // past the table: whatever long follows
        {OBJECT_TEXT_B, 0x90230E, 0x25C0, 0xFFFF, 0xFFFC}, // the index is a signed word
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.index);
        setup({k.entry});
        uint32_t at = k.table + uint32_t(int32_t(int16_t(k.d0)));
        hx_rom_l(BOARD_SLAVE, at, 0x00003000 + k.index);
        st::set_w(k.index_word, k.index);
        // The base is left at 96, as a title would leave it, so the routine has to set it to 0
        // itself.
        st::set_w(0x105004, 96);
        hx_result r = run(k.entry);
        EXPECT_EQ(prints, (std::vector<printed>{{0, 0x00003000u + k.index}}));
        EXPECT_EQ(DW(0), 0);   // the printer's
        EXPECT_EQ(r.insns, 9 + 1);
        EXPECT_TRUE(writes_within({{0x105000, 0x105006}}));
    }
}

// Bit 7 goes to the first flag and bit 0 to the eighth; the high byte is ignored. D2 is loaded
// just for a set bit and ends as the byte offset of the last one: 0x0008 has bit 3 set, which is
// flag 4, so D2 is 8. For 0x0081 the count is 3 + 24 + 14 + 1 = 42.
TEST(DevtestSwitchPage, BitsToFlagsShowsTheLowByteMostSignificantFirst) {
    const struct {
        uint16_t word;
        std::vector<uint16_t> flags;
        uint16_t d2;
        int insns;   // a pass is 4 instructions for a clear bit, 7 for a set one
    } cases[] = {
        {0x0081, {96, 0, 0, 0, 0, 0, 0, 96}, 14, 3 + 6 * 4 + 2 * 7 + 1},
        {0x0008, {0, 0, 0, 0, 96, 0, 0, 0}, 8, 3 + 7 * 4 + 7 + 1},
        {0xFF00, {0, 0, 0, 0, 0, 0, 0, 0}, 0x2222, 3 + 8 * 4 + 1},   // D2 untouched
        {0x00FF, {96, 96, 96, 96, 96, 96, 96, 96}, 14, 3 + 8 * 7 + 1},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.word);
        setup({BITS_TO_FLAGS});
        st::set_w(0x10A000, k.word);
        hx_fill_registers(c);
        SET_D(2, 0x11112222);
        SET_A(0, 0x10A000);
        SET_A(1, 0x10D0C4);
        hx_result r = run(BITS_TO_FLAGS);
        EXPECT_EQ(words(0x10D0C4, 8), k.flags);
        EXPECT_EQ(DW(0), k.word);
        EXPECT_EQ(DW(1), 8);
        EXPECT_EQ(DW(2), k.d2);
        EXPECT_EQ(DW(7), 0xFFFF);
        EXPECT_EQ(r.insns, k.insns);
        EXPECT_TRUE(writes_within({{0x10D0C4, 0x10D0D4}}));
    }
}

// The title and the last text are printed at base 96 and the eight lines at 0, so the base has to
// be changed twice. The final 10 in the count is one for each printer call.
TEST(DevtestSwitchPage, CaptionsTitleEightRomLinesAndALastText) {
    setup({CAPTIONS});
    for (uint32_t i = 0; i < 8; i++) hx_rom_l(BOARD_SLAVE, 0x29CA + 4 * i, 0x3100 + 0x10 * i);
    hx_result r = run(CAPTIONS);
    std::vector<printed> want = {{96, 0x2880}};
    for (uint32_t i = 0; i < 8; i++) want.push_back({0, 0x3100 + 0x10 * i});
    want.push_back({96, 0x29A6});
    EXPECT_EQ(prints, want);
    EXPECT_EQ(A(6), 0x29EAu);
    EXPECT_EQ(DW(7), 0xFFFF);
    EXPECT_EQ(r.insns, 6 + 8 * 4 + 4 + 10);
}

TEST(DevtestSwitchPage, FlagSpritesOfTheFourControlWords) {
    // The switch state 0x81, 0x10A004 = 0, the direction words 0x08 and 0x01.
    setup({SWITCHES, SWITCH_BITS, BITS_TO_FLAGS, CAPTIONS, SWITCH_VALUES, FLAG_DIGITS});
    // Bits 7 and 0 light flags 0 and 7 of the first group. The 0x0008 below lights flag 4 of the
    // third group, sprite 16 + 4 = 20, and the 0x0001 lights sprite 31. A set flag shows as shape
    // 97, a clear one as 0.
    st::set_w(0x10A000, 0x0081);
    st::set_w(0x10A012, 0x0008);
    st::set_w(0x10A016, 0x0001);
    for (uint32_t i = 0; i < 32; i++) {
        hx_rom_w16(BOARD_SLAVE, 0x2800 + 4 * i, uint16_t(40 + 16 * i));
        hx_rom_w16(BOARD_SLAVE, 0x2802 + 4 * i, uint16_t(300 + i));
    }
    run(SWITCHES);
    const std::vector<uint16_t> want_shapes = {97, 0, 0, 0, 0, 0, 0, 97, 0, 0, 0, 0, 0, 0,  0, 0,
                                               0,  0, 0, 0, 97, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 97};
    std::vector<entry> got = entries();
    // The two lever routines are stubs and append nothing, so the list holds just the 32 flag
    // sprites. The size is asserted before the loop indexes into it.
    ASSERT_EQ(got.size(), 32u);
    for (uint32_t i = 0; i < 32; i++) {
        SCOPED_TRACE(i);
        EXPECT_EQ(got[i], (entry{want_shapes[i], 0, uint16_t(40 + 16 * i), uint16_t(300 + i), 16, 16, 63, 0}));
    }
    EXPECT_EQ(DW(0), 97);   // written by the test loop to 0x718000
    EXPECT_EQ(A(3), 0x10D104u);
    EXPECT_EQ(A(4), 0x2880u);
}

}  // namespace

}  // namespace devtest_viewers_test
