// Typed text pages: the buffer filled from the template and a page's seven
// strings (one crossing a row), the drawer's limit with spaces costing
// nothing, the glyph positions of both blocks, and the typing sound.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "cpu68k/qv_kit.h"
#include "tests/harness.h"

extern const qv_fn_desc slave_typed_pages_fns[];
extern const uint32_t slave_typed_pages_fns_n;
extern const qv_fn_desc slave_caption_groups_fns[];
extern const uint32_t slave_caption_groups_fns_n;

namespace typed_pages_test {

namespace {

constexpr uint32_t SP = 0x10F000;
constexpr uint32_t TEXT = 0x10D818, LIMIT = 0x10D7F2, SOUND = 0xA0023C, ALLOWED = 0x9002B4, FRAME = 0x100006;
constexpr uint32_t LIST_ENTRY = 0x109000, LIST_LINK = 0x109004, LIST_COUNT = 0x109008;

uint16_t peek(uint32_t a) { return uint16_t(hx_peek(BOARD_SLAVE, a, 2)); }
uint32_t peek_l(uint32_t a) { return hx_peek(BOARD_SLAVE, a, 4); }
void poke(uint32_t a, uint16_t v) { hx_poke(BOARD_SLAVE, a, 2, v); }
void poke_l(uint32_t a, uint32_t v) { hx_poke(BOARD_SLAVE, a, 4, v); }
void rom_string(uint32_t a, const std::string& s) {
    for (size_t i = 0; i <= s.size(); i++) {
        uint32_t at = a + uint32_t(i);
        uint16_t w = uint16_t(hx_peek(BOARD_SLAVE, at & ~1u, 2));
        uint8_t ch = i < s.size() ? uint8_t(s[i]) : 0;
        w = (at & 1) ? uint16_t((w & 0xFF00) | ch) : uint16_t((w & 0x00FF) | (ch << 8));
        hx_rom_w16(BOARD_SLAVE, at & ~1u, w);
    }
}

class SlaveTypedPages : public ::testing::Test {
protected:
    void SetUp() override {
        hx_fresh();
        ASSERT_TRUE(hx_register(qvs_rt, slave_typed_pages_fns, slave_typed_pages_fns_n));
        poke_l(LIST_ENTRY, 0x710000);
        poke_l(LIST_LINK, 0x714000);
        poke(LIST_COUNT, 0);
    }
    static hx_result run(uint32_t entry) { return hx_run_returning(qvs_rt, entry, SP); }
    // The buffer: cell n = chars[n] (a space where the string is short).
    static void cells(const std::string& chars) {
        for (uint32_t n = 0; n < 216; n++) poke(TEXT + 2 * n, n < chars.size() ? uint8_t(chars[n]) : ' ');
    }
    static uint32_t entries() { return peek(LIST_COUNT); }
    static std::vector<uint16_t> entry(uint32_t k) {
        std::vector<uint16_t> v;
        for (uint32_t i = 0; i < 8; i++) v.push_back(peek(0x710000 + 16 * k + 2 * i));
        return v;
    }
};

// move.b (a0)+,d0 / andi.w #$FF,d0 / move.w d0,(a1)+: 216 bytes to 216 word
// cells, high bytes 0.
TEST_F(SlaveTypedPages, TemplateFillsEveryCell) {
    for (uint32_t n = 0; n < 216; n += 2) hx_rom_w16(BOARD_SLAVE, 0xD4EC + n, uint16_t(((0x80 + n) << 8) | (n + 1)));
    poke(TEXT + 432, 0x4444);
    for (uint32_t n = 0; n < 216; n++) poke(TEXT + 2 * n, 0xFFFF);
    hx_fill_registers(qvs_cpu);
    hx_result r = run(0x00D3CA);
    for (uint32_t n = 0; n < 216; n++) {
        uint16_t want = (n & 1) ? uint16_t(n) : uint16_t((0x80 + n) & 0xFF);
        ASSERT_EQ(peek(TEXT + 2 * n), want) << n;
    }
    EXPECT_EQ(peek(TEXT + 432), 0x4444) << "the word after the buffer is kept";
    EXPECT_EQ(qv_a(qvs_cpu, 0), 0xD4ECu + 216);
    EXPECT_EQ(qv_a(qvs_cpu, 1), TEXT + 432);
    EXPECT_EQ(r.insns, 4 + 216 * 4 + 1);
}

// Each page's seven strings go to the same seven places; a string longer
// than the rest of its row runs on into the next; the cells after a string
// keep what they held.
TEST_F(SlaveTypedPages, StringsGoToTheirPlacesAcrossRows) {
    struct page {
        uint32_t entry;
        uint32_t s[7];
    };
    const page pages[] = {
        {0x00D09C, {0xD5C4, 0xD5CC, 0xD5D6, 0xD5F2, 0xD60E, 0xD616, 0xD61E}},
        {0x00CF80, {0xD626, 0xD62E, 0xD638, 0xD654, 0xD670, 0xD678, 0xD680}},
        {0x00CE64, {0xD688, 0xD690, 0xD69E, 0xD6BA, 0xD6D6, 0xD6DE, 0xD6E6}},
        {0x00CD48, {0xD6EE, 0xD6F6, 0xD702, 0xD71E, 0xD73A, 0xD742, 0xD74A}},
        {0x00CC2C, {0xD752, 0xD75A, 0xD76C, 0xD788, 0xD7A4, 0xD7AC, 0xD7B4}},
        {0x00CB10, {0xD7BC, 0xD7C4, 0xD7D0, 0xD7EC, 0xD808, 0xD810, 0xD818}},
    };
    const uint32_t places[7] = {7, 32, 72, 120, 151, 175, 199};
    for (const page& p : pages) {
        SetUp();
        SCOPED_TRACE(testing::Message() << std::hex << p.entry);
        // Strings fill the spans between their addresses; the third (27
        // characters from row 3, column 0) crosses into row 4.
        std::string strs[7];
        for (int k = 0; k < 7; k++) {
            uint32_t room = k < 6 ? p.s[k + 1] - p.s[k] - 1 : 7;
            strs[k] = std::string(room, char('a' + k));
            strs[k][0] = char('A' + k);
            rom_string(p.s[k], strs[k]);
        }
        ASSERT_GT(strs[2].size(), 24u) << "string 3 crosses its row";
        for (uint32_t n = 0; n < 216; n++) poke(TEXT + 2 * n, uint16_t(0x100 + n));
        hx_result r = run(p.entry);
        std::vector<uint16_t> want(216);
        for (uint32_t n = 0; n < 216; n++) want[n] = uint16_t(0x100 + n);
        size_t chars = 0;
        for (int k = 0; k < 7; k++) {
            for (size_t i = 0; i < strs[k].size(); i++) want[places[k] + i] = uint8_t(strs[k][i]);
            chars += strs[k].size();
        }
        for (uint32_t n = 0; n < 216; n++) EXPECT_EQ(peek(TEXT + 2 * n), want[n]) << n;
        // Seven leas, six per character, four per zero byte... and the rts.
        EXPECT_EQ(r.insns, 7 + 5 * int64_t(chars) + 7 * 4 + 1);
    }
}

// cmp.w $10D7F2.l,d5 / bpl: limit L shows the first L characters that are
// not spaces; 216 and more show the whole page.
TEST_F(SlaveTypedPages, LimitCountsOnlyCharactersThatAreNotSpaces) {
    struct row {
        std::string text;
        uint16_t limit;
        uint32_t glyphs;
        uint16_t limit_after;
    };
    std::string full(216, 'x');
    std::string spaced = "a b  c";   // spaces at 1, 3, 4
    spaced += std::string(210, 'y');
    const row rows[] = {
        {full, 0, 0, 0},       {full, 1, 1, 1},         {full, 144, 144, 144},
        {full, 215, 215, 215}, {full, 216, 216, 216},  {full, 217, 216, 217},
        {spaced, 2, 2, 3},     {spaced, 3, 3, 6},       {spaced, 213, 213, 216},
    };
    for (const row& r : rows) {
        SetUp();
        SCOPED_TRACE(testing::Message() << r.limit << " " << r.text.substr(0, 6));
        cells(r.text);
        poke(LIMIT, r.limit);
        run(0x00D228);
        EXPECT_EQ(entries(), r.glyphs);
        EXPECT_EQ(peek(LIMIT), r.limit_after);
    }
}

// The glyph entries: block A narrow from (296, 64) in steps of 8 and 16,
// block B wide from (544, 448) in steps of 16; the shape is the character,
// code 0 included.
TEST_F(SlaveTypedPages, GlyphsSitInTheirCells) {
    std::string text(216, 'q');
    text[0] = 'A';
    text[23] = 'B';
    text[24] = '\0';
    text[143] = 'C';
    text[144] = 'D';
    text[215] = 'E';
    cells(text);
    poke(TEXT + 2 * 24, 0);
    poke(LIMIT, 216);
    run(0x00D228);
    ASSERT_EQ(entries(), 216u);
    EXPECT_EQ(entry(0), (std::vector<uint16_t>{'A', 0, 296, 64, 8, 16, 63, 0}));
    EXPECT_EQ(entry(23), (std::vector<uint16_t>{'B', 0, 296 + 8 * 23, 64, 8, 16, 63, 0}));
    EXPECT_EQ(entry(24), (std::vector<uint16_t>{0, 0, 296, 80, 8, 16, 63, 0}));
    EXPECT_EQ(entry(143), (std::vector<uint16_t>{'C', 0, 296 + 8 * 23, 64 + 16 * 5, 8, 16, 63, 0}));
    EXPECT_EQ(entry(144), (std::vector<uint16_t>{'D', 0, 544, 448, 16, 16, 63, 0}));
    EXPECT_EQ(entry(215), (std::vector<uint16_t>{'E', 0, 544 + 16 * 23, 448 + 32, 16, 16, 63, 0}));
    for (uint32_t k = 0; k < 216; k++) ASSERT_EQ(peek(0x714000 + 2 * k), k);
    EXPECT_EQ(peek_l(LIST_ENTRY), 0x710000u + 16 * 216);
    EXPECT_EQ(peek_l(LIST_LINK), 0x714000u + 2 * 216);
}

// move.l d0,$A0023C.l: 0x00080040 on even frames with 0x9002B4 set while the
// page is incomplete, replacing what stood there; nothing otherwise.
TEST_F(SlaveTypedPages, TypingSoundOnEvenFramesWhileIncomplete) {
    struct row {
        uint16_t frame, allowed, limit;
        bool sound;
    };
    const row rows[] = {{0, 1, 5, true},        {2, 0xFFFF, 5, true}, {1, 1, 5, false}, {0, 0, 5, false},
                        {0, 1, 216, false},     {0, 1, 215, true},    {0x8000, 1, 0, true}};
    for (const row& r : rows) {
        SetUp();
        SCOPED_TRACE(testing::Message() << r.frame << " " << r.allowed << " " << r.limit);
        cells(std::string(216, 'z'));
        poke(FRAME, r.frame);
        poke(ALLOWED, r.allowed);
        poke(LIMIT, r.limit);
        poke_l(SOUND, 0x00120034);
        hx_fill_registers(qvs_cpu);
        uint32_t d0 = qv_d(qvs_cpu, 0);
        run(0x00D228);
        EXPECT_EQ(peek_l(SOUND), r.sound ? 0x00080040u : 0x00120034u);
        if (r.sound) {
            EXPECT_EQ(qv_d(qvs_cpu, 0), 0x00080040u);
        } else if (r.limit >= 216) {
            EXPECT_EQ(qv_d(qvs_cpu, 0), d0) << "a complete page leaves D0";
        }
    }
}


constexpr uint32_t PUT_FIXED = 0x00D9D0, P63 = 0x0106AC, P60 = 0x01067C;

class SlaveTypedPageScreens : public SlaveTypedPages {
protected:
    std::vector<uint32_t> printed;   // descriptors, in order
    void SetUp() override {
        SlaveTypedPages::SetUp();
        ASSERT_TRUE(hx_register(qvs_rt, slave_caption_groups_fns, slave_caption_groups_fns_n));
        printed.clear();
        for (uint32_t a : {P63, P60}) hx_stub(qvs_rt, a, [this] { printed.push_back(peek_l(0x105000)); });
        hx_stub(qvs_rt, PUT_FIXED, [this] { printed.push_back(qv_a(qvs_cpu, 1)); });
        // Template: all 'T'; every page's strings: "S" (one character each).
        for (uint32_t n = 0; n < 216; n += 2) hx_rom_w16(BOARD_SLAVE, 0xD4EC + n, 0x5454);
    }
};

// bsr <top> / tst.w <counter>.l / cmpi.w #216: the first frame sets the page
// up and types nothing; each frame one more; the counter then alternates
// 216 / 217; the six other counters are cleared every frame.
TEST_F(SlaveTypedPageScreens, PageTypesOneCharacterAFrameThenHolds) {
    poke(0x901BE2, 0);
    std::vector<uint32_t> glyphs;
    std::vector<uint16_t> limits;
    for (int f = 0; f < 219; f++) {
        for (uint32_t a : {0x901BE0u, 0x901BE4u, 0x901BE6u, 0x901BE8u, 0x901BEAu, 0x901BECu}) poke(a, 5);
        poke_l(0x109000, 0x710000);
        poke_l(0x109004, 0x714000);
        poke(0x109008, 0);
        printed.clear();
        run(0x00CF1C);
        glyphs.push_back(entries());
        limits.push_back(peek(0x10D7F2));
        for (uint32_t a : {0x901BE0u, 0x901BE4u, 0x901BE6u, 0x901BE8u, 0x901BEAu, 0x901BECu})
            ASSERT_EQ(peek(a), 0) << std::hex << a;
        ASSERT_EQ(printed, (std::vector<uint32_t>{0xD820, 0xD8CC, 0xD848})) << "caption, picture, title";
    }
    EXPECT_EQ(glyphs[0], 0u);
    EXPECT_EQ(glyphs[1], 1u);
    EXPECT_EQ(glyphs[100], 100u);
    EXPECT_EQ(glyphs[216], 216u);
    EXPECT_EQ(glyphs[218], 216u);
    EXPECT_EQ(limits[217], 216);
    EXPECT_EQ(peek(0x901BE2), 217) << "held at 216, one added";
}

// Page A, then B (which clears A's counter), then A again: A's buffer is set
// up anew from the template and its own strings.
TEST_F(SlaveTypedPageScreens, PageAAfterPageBStartsOver) {
    rom_string(0xD5C4, "AAA");   // page 0x901BE0, string 1
    rom_string(0xD626, "BBB");   // page 0x901BE2, string 1
    for (int f = 0; f < 3; f++) run(0x00D038);
    EXPECT_EQ(peek(0x901BE0), 3);
    EXPECT_EQ(peek(TEXT + 2 * 7), 'A');
    run(0x00CF1C);
    EXPECT_EQ(peek(0x901BE0), 0);
    EXPECT_EQ(peek(TEXT + 2 * 7), 'B');
    poke(TEXT + 2 * 100, 0x9999);
    run(0x00D038);
    EXPECT_EQ(peek(0x901BE0), 1);
    EXPECT_EQ(peek(0x901BE2), 0);
    EXPECT_EQ(peek(TEXT + 2 * 7), 'A');
    EXPECT_EQ(peek(TEXT + 2 * 100), 'T') << "the template again";
}

// The list page: the six page counters cleared, ten lines (eight with
// attribute 60, then two with 63), its own count up by one.
TEST_F(SlaveTypedPageScreens, ListPagePrintsTenLinesAndCounts) {
    std::vector<uint32_t> entries_seen;
    hx_stub(qvs_rt, P60, [&entries_seen, this] { entries_seen.push_back(60); printed.push_back(peek_l(0x105000)); });
    for (uint32_t a = 0x901BE0; a <= 0x901BEA; a += 2) poke(a, 7);
    poke(0x901BEC, 0xFFFF);
    run(0x00D154);
    for (uint32_t a = 0x901BE0; a <= 0x901BEA; a += 2) EXPECT_EQ(peek(a), 0) << std::hex << a;
    EXPECT_EQ(peek(0x901BEC), 0) << "wraps";
    EXPECT_EQ(printed, (std::vector<uint32_t>{0xD930, 0xD946, 0xD958, 0xD96E, 0xD980, 0xD996, 0xD9A8, 0xD9BE,
                                              0xD908, 0xD91E}));
    EXPECT_EQ(entries_seen.size(), 8u);
    EXPECT_EQ(peek(0x105004), 0);
}

}  // namespace

}  // namespace typed_pages_test
