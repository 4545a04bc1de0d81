// Backing panels: the panel and the sprite of a descriptor with the global
// offsets, and the panel of a big-text row measured from the data ROM.
#include "tests/slave/frontend/fe31_fixture.h"

namespace fe_panels_test {

using namespace fe31;

namespace {

constexpr uint32_t ENTRIES = 0x710400, LINKS = 0x714040;
// Starts the list at count entries, with both areas owned by this test; the first link written
// must equal count.
void start_list(uint16_t count) {
    poke_l(LIST_ENTRY, ENTRIES);
    poke_l(LIST_LINK, LINKS);
    poke(LIST_COUNT, count);
}
uint16_t entry_word(uint32_t n, uint32_t w) { return peek(ENTRIES + 16 * n + 2 * w); }

TEST_F(Fe31, SpriteOnAPanelDrawsThePanelThenTheSpriteWithTheOffsets) {
    struct row {
        int16_t ox, oy;
    };
    // The offsets are added as 16-bit words without a clamp: x 100 with -300 becomes -200, stored
    // as 0xFF38, and y 200 with 1000 becomes 1200.
    for (row r : {row{0, 0}, row{4, -2}, row{-300, 1000}}) {
        SetUp();
        // A descriptor is six words: shape, x, y, width, height, attribute.
        const uint16_t desc[6] = {10, 100, 200, 64, 32, 63};
        for (uint32_t i = 0; i < 6; i++) poke(0x104300 + 2 * i, desc[i]);
        poke(OFFSET_X, uint16_t(r.ox));
        poke(OFFSET_Y, uint16_t(r.oy));
        start_list(30);
        hx_fill_registers(qvs_cpu);
        qv_set_a(qvs_cpu, 1, 0x104300);
        clear_logs();
        hx_result res = run(0x00728E);
        SCOPED_TRACE(testing::Message() << r.ox << " " << r.oy);
        const uint16_t x = uint16_t(100 + r.ox), y = uint16_t(200 + r.oy);
        // The panel goes in first, with link 30. It takes position and size from the descriptor
        // but has its own shape 1107 and attribute 32.
        const uint16_t panel[8] = {1107, 0, x, y, 64, 32, 32, 0};
        const uint16_t sprite[8] = {10, 0, x, y, 64, 32, 63, 0};
        for (uint32_t w = 0; w < 8; w++) {
            EXPECT_EQ(entry_word(0, w), panel[w]) << w;
            EXPECT_EQ(entry_word(1, w), sprite[w]) << w;
        }
        EXPECT_EQ(peek(LINKS), 30);
        EXPECT_EQ(peek(LINKS + 2), 31);
        EXPECT_EQ(peek(LIST_COUNT), 32);
        // The descriptor's address is kept here as a long, so both of its words appear in the
        // allowed set below.
        EXPECT_EQ(peek_l(0x10D6DC), 0x104300u);
        EXPECT_EQ(qv_a(qvs_cpu, 1), 0x104300u + 12);
        EXPECT_EQ(qv_a(qvs_cpu, 0), LINKS + 4);
        EXPECT_EQ(qv_d(qvs_cpu, 0) & 0xFFFF, y);
        // The second term is the panel's own cost, the same 21 that the test of the panel alone
        // expects.
        EXPECT_EQ(res.insns, 22 + 21);
        std::set<uint32_t> allowed{LIST_ENTRY, LIST_LINK, LIST_COUNT, LINKS, LINKS + 2, 0x10D6DC, 0x10D6DE};
        for (uint32_t w = 0; w < 16; w++) allowed.insert(ENTRIES + 2 * w);
        for (uint32_t a : written()) EXPECT_TRUE(allowed.count(a)) << std::hex << a;
        hx_expect_kept(qvs_cpu, 0xFE, 0x7C);
    }
}

TEST_F(Fe31, PanelAloneLeavesTheAttributeInD0) {
    const uint16_t desc[6] = {10, 100, 200, 64, 32, 63};
    for (uint32_t i = 0; i < 6; i++) poke(0x104300 + 2 * i, desc[i]);
    start_list(0);
    qv_set_a(qvs_cpu, 1, 0x104300);
    hx_result r = run(0x0072E8);
    EXPECT_EQ(entry_word(0, 0), 1107);
    EXPECT_EQ(entry_word(0, 6), 32);
    // The descriptor's attribute ends up in D0 only; the panel's entry has 32 in that place.
    EXPECT_EQ(qv_d(qvs_cpu, 0) & 0xFFFF, 63u);
    EXPECT_EQ(qv_a(qvs_cpu, 1), 0x10430Cu);
    EXPECT_EQ(r.insns, 21);
}

TEST_F(Fe31, BigTextPanelIsTwentyFivePixelsAGlyphCentredOnTheRow) {
    struct row {
        uint16_t glyphs;
        uint16_t x_want, width;
        uint16_t flag;
    };
    // The width is 25 per glyph, and x is the row's 300 plus half the width, rounded down, minus
    // 12. Five glyphs give 125 and 300 + 62 - 12 = 350. An empty text still appends an entry, of
    // width 0 at 288.
    const row rows[] = {
        {5, 350, 125, 0}, {1, 300, 25, 0}, {4, 338, 100, 0}, {0, 288, 0, 0}, {5, 350, 125, 0xFFFF},
    };
    for (const row& r : rows) {
        SetUp();
        const uint16_t n = 3;
        // The table holds one long per text. Its value is 0x800000 below the address where the
        // words are read.
        hx_rom_l(BOARD_SLAVE, 0x8A6458 + 4 * n, 0x0A2000);   // text 3 at 0x8A2000
        for (uint32_t i = 0; i < r.glyphs; i++) hx_rom_w16(BOARD_SLAVE, 0x8A2000 + 2 * i, uint16_t(0x10 + i));
        // The end mark stops the glyph count and is not counted itself, so with no glyphs it is
        // the first word.
        hx_rom_w16(BOARD_SLAVE, 0x8A2000 + 2 * r.glyphs, 0xFFFF);
        const uint16_t args[3] = {n, 300, 240};
        for (uint32_t i = 0; i < 3; i++) poke(0x104400 + 2 * i, args[i]);
        poke(0x10D6E0, r.flag);
        poke(OFFSET_X, 7);   // not added
        start_list(5);
        hx_fill_registers(qvs_cpu);
        qv_set_a(qvs_cpu, 1, 0x104400);
        hx_result res = run(0x0073CE);
        SCOPED_TRACE(testing::Message() << r.glyphs << " glyphs, flag " << r.flag);
        const uint16_t want[8] = {1107, 0, r.x_want, 240, r.width, 32, 48, 0};
        for (uint32_t w = 0; w < 8; w++) EXPECT_EQ(entry_word(0, w), want[w]) << w;
        EXPECT_EQ(peek(LINKS), 5);
        EXPECT_EQ(peek(LIST_COUNT), 6);
        EXPECT_EQ(peek(0x10D6E2), 1107);
        EXPECT_EQ(qv_a(qvs_cpu, 1), 0x104406u);
        EXPECT_EQ(qv_d(qvs_cpu, 0), uint32_t(r.width));
        EXPECT_EQ(qv_d(qvs_cpu, 1) & 0xFFFF, r.x_want);
        // Each glyph costs four units to measure, and a nonzero flag adds one without changing the
        // entry: five glyphs take 54 units, or 55 with the flag.
        EXPECT_EQ(res.insns, 7 + 4 * int64_t(r.glyphs) + 2 + 7 + (r.flag ? 19 : 18));
    }
}

}  // namespace

}  // namespace fe_panels_test
