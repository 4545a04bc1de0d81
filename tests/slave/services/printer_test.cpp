// The text printer and its attribute entries, the glyph rows and the single
// 16 x 16 glyph, on string descriptors and glyph lists in ROM.
#include "tests/slave/print_fixture.h"

namespace printer_test {

namespace {

using namespace print_t;

constexpr uint32_t PRINT = 0x0106B8, ATTR48 = 0x010664, ATTR60 = 0x01067C, ATTR62 = 0x010694, ATTR46 = 0x0106A0,
                   ATTR63 = 0x0106AC;
constexpr uint32_t ROW25 = 0x0107E8, ROW22 = 0x01084E, ROW16 = 0x0108B4, GLYPH16 = 0x0103AA;
constexpr uint32_t DESC_PTR = 0x105000, BASE = 0x105004;
constexpr uint32_t ST_Y = 0x10E52C, ST_W = 0x10E52E, ST_H = 0x10E530, ST_ATTR = 0x10E532, ST_DOT_Y = 0x10E534;
constexpr uint32_t ROW_X = 0x105020, ROW_Y = 0x105022, ROW_LIST = 0x105024, ROW_ATTR = 0x105028;
constexpr uint32_t G_CHAR = 0x10DB26, G_X = 0x10DB28, G_Y = 0x10DB2A;
constexpr uint32_t DESC = 0x030000;   // a descriptor in the program ROM
constexpr uint16_t FIRST = 5;         // the list's next entry before the call

// A descriptor {x, y, width, height} with its bytes (the 0 byte not added).
void descriptor(uint16_t x, uint16_t y, uint16_t width, uint16_t height, const std::vector<uint8_t>& bytes,
                uint16_t base) {
    rom_words(DESC, {x, y, width, height});
    rom_bytes(DESC + 8, bytes);
    set_l(DESC_PTR, DESC);
    set_w(BASE, base);
    list_at(FIRST);
}
// The state words and the printer's arguments the printer may write, with
// the list's words.
std::set<uint32_t> printer_writes(uint32_t count, bool dot) {
    std::set<uint32_t> s = list_writes(FIRST, count);
    s.insert({ENTRY_PTR, LINK_PTR, ST_Y, ST_W, ST_H, ST_ATTR});
    if (dot) s.insert(ST_DOT_Y);
    return s;
}

TEST_F(SlavePrint, PrintsTheStringWithTheDotMovedDown) {
    descriptor(10, 100, 8, 16, {0x41, 0x2E, 0x42, 0}, 0x20);
    set_w(SHAKE_X, 7);   // not added
    set_w(SHAKE_Y, 9);
    hx_fill_registers(qvs_cpu);
    uint32_t d1_high = qv_d(qvs_cpu, 1) & 0xFFFF0000u;
    hx_result r = run(ATTR63);
    expect_appended(FIRST, {ent(0x61, 10, 100, 8, 16, 63), ent(0x4E, 18, 102, 8, 16, 63), ent(0x62, 26, 100, 8, 16, 63)});
    EXPECT_EQ(w(ST_DOT_Y), 102);
    EXPECT_EQ(w(ST_Y), 100);
    EXPECT_EQ(w(ST_W), 8);
    EXPECT_EQ(w(ST_H), 16);
    EXPECT_EQ(w(ST_ATTR), 63);
    EXPECT_EQ(written(), printer_writes(3, true));
    // D0 = 0, D1 = x after the last character, A0/A1 the list pointers, A2
    // past the 0 byte; the arguments and the other registers kept
    EXPECT_EQ(qv_d(qvs_cpu, 0), 0u);
    EXPECT_EQ(qv_d(qvs_cpu, 1), d1_high | 34);
    EXPECT_EQ(qv_a(qvs_cpu, 0), l(ENTRY_PTR));
    EXPECT_EQ(qv_a(qvs_cpu, 1), l(LINK_PTR));
    EXPECT_EQ(qv_a(qvs_cpu, 2), DESC + 12);
    hx_expect_kept(qvs_cpu, 0xFC, 0x78);
    EXPECT_EQ(l(DESC_PTR), DESC);
    EXPECT_EQ(w(BASE), 0x20);
    // entry 2, set-up 8, a glyph 20, the '.' at height 16 28, the end 6
    EXPECT_EQ(r.insns, 2 + 8 + 20 + 28 + 20 + 6);
}

TEST_F(SlavePrint, DotDropsByTheHeight) {
    struct {
        uint16_t height, drop;
        int64_t dot_insns;   // the '.' from its byte to the next one
    } const cases[] = {
        {8, 1, 26}, {16, 2, 28}, {32, 4, 30}, {48, 6, 31}, {12, 6, 31}, {0, 6, 31}, {0x8008, 6, 31},
    };
    for (const auto& k : cases) {
        fresh();
        descriptor(0, 200, 16, k.height, {'.', 0}, 0);
        hx_result r = run(PRINT);
        expect_appended(FIRST, {ent('.', 0, uint16_t(200 + k.drop), 16, k.height, 47)});
        EXPECT_EQ(w(ST_DOT_Y), 200 + k.drop) << k.height;
        EXPECT_EQ(r.insns, 9 + k.dot_insns + 6) << k.height;
    }
}

TEST_F(SlavePrint, EachEntryPrintsWithItsAttribute) {
    struct {
        uint32_t entry;
        uint16_t attr;
    } const cases[] = {
        {PRINT, 47}, {ATTR48, 48}, {ATTR60, 60}, {ATTR62, 62}, {ATTR46, 46}, {ATTR63, 63},
    };
    for (const auto& k : cases) {
        fresh();
        descriptor(300, 40, 16, 16, {'1', 0}, 0x100);
        hx_calls.clear();
        hx_result r = run(k.entry);
        expect_appended(FIRST, {ent(0x131, 300, 40, 16, 16, k.attr)});
        EXPECT_EQ(w(ST_ATTR), k.attr) << std::hex << k.entry;   // kept after the call
        EXPECT_EQ(r.insns, (k.entry == PRINT ? 9 : 10) + 20 + 6) << std::hex << k.entry;
    }
}

TEST_F(SlavePrint, BytesAreUnsignedAndTheShapeWrapsAt16Bits) {
    struct {
        uint8_t byte;
        uint16_t base, shape;
    } const cases[] = {
        {0xFF, 0x100, 0x1FF}, {0x80, 0, 0x80}, {0x01, 0xFFFF, 0}, {0x0A, 0, 0x0A}, {0xFF, 0xFF02, 0x0001},
    };
    for (const auto& k : cases) {
        fresh();
        descriptor(1, 2, 8, 8, {k.byte, 0}, k.base);
        run(ATTR63);
        expect_appended(FIRST, {ent(k.shape, 1, 2, 8, 8, 63)});
        EXPECT_EQ(qv_d(qvs_cpu, 0), 0u) << int(k.byte);
    }
}

TEST_F(SlavePrint, SpacesAndTheEmptyStringAppendNothing) {
    struct {
        std::vector<uint8_t> bytes;
        uint16_t width, d1;
        int64_t insns;
    } const cases[] = {
        {{0}, 12, 50, 10 + 6},
        {{' ', ' ', ' ', 0}, 12, 86, 10 + 3 * 7 + 6},
        {{' ', 0}, 0xFFF0, 34, 10 + 7 + 6},   // a flipped width wraps x
    };
    for (const auto& k : cases) {
        fresh();
        descriptor(50, 60, k.width, 16, k.bytes, 0);
        set_w(ST_DOT_Y, 0x1234);
        hx_fill_registers(qvs_cpu);
        hx_writes.clear();
        hx_result r = run(ATTR62);
        expect_appended(FIRST, {});
        EXPECT_EQ(w(ST_Y), 60);
        EXPECT_EQ(w(ST_W), k.width);
        EXPECT_EQ(w(ST_H), 16);
        EXPECT_EQ(w(ST_DOT_Y), 0x1234);
        EXPECT_EQ(written(), (std::set<uint32_t>{ENTRY_PTR, LINK_PTR, ST_Y, ST_W, ST_H, ST_ATTR}));
        EXPECT_EQ(qv_d<uint16_t>(qvs_cpu, 1), k.d1);
        EXPECT_EQ(qv_d(qvs_cpu, 0), 0u);
        EXPECT_EQ(r.insns, k.insns);
    }
}

TEST_F(SlavePrint, ControlBytesAreGlyphsAndOnlyTheZeroByteEnds) {
    // no line break: 0x0A and 0x0D are glyphs; the string ends at its 0 byte
    descriptor(0, 0, 10, 16, {'a', 0x0A, 0x0D, 'b', 0}, 0);
    run(ATTR63);
    expect_appended(FIRST, {ent('a', 0, 0, 10, 16, 63), ent(0x0A, 10, 0, 10, 16, 63), ent(0x0D, 20, 0, 10, 16, 63),
                            ent('b', 30, 0, 10, 16, 63)});
    EXPECT_EQ(qv_a(qvs_cpu, 2), DESC + 13);
}

// The glyph rows: glyph word + base, size, x step; row16's attribute is 63.
struct row_case {
    const char* name;
    uint32_t entry;
    uint16_t base, size, step;
    bool attr_word;
    int64_t setup_insns;
};
const row_case rows[] = {
    {"row25", ROW25, 0x182, 32, 25, true, 2},
    {"row22", ROW22, 0x182, 32, 22, true, 2},
    {"row16", ROW16, 0x0C1, 16, 16, false, 2},
};
constexpr uint32_t LIST = 0x031000;

TEST_F(SlavePrint, GlyphRowsDrawTheirListAtTheirStep) {
    for (const auto& k : rows) {
        SCOPED_TRACE(k.name);
        fresh();
        rom_words(LIST, {0, 7, 0x100, 0xFFFF});
        set_w(ROW_X, 100);
        set_w(ROW_Y, 0xFFF0);
        set_l(ROW_LIST, LIST);
        set_w(ROW_ATTR, 0x0123);
        set_w(SHAKE_X, 3);
        list_at(FIRST);
        hx_fill_registers(qvs_cpu);
        uint32_t d0_high = qv_d(qvs_cpu, 0) & 0xFFFF0000u, d1_high = qv_d(qvs_cpu, 1) & 0xFFFF0000u;
        hx_result r = run(k.entry);
        uint16_t attr = k.attr_word ? 0x0123 : 63, s = k.size;
        expect_appended(FIRST, {ent(k.base, 100, 0xFFF0, s, s, attr), ent(uint16_t(k.base + 7), uint16_t(100 + k.step), 0xFFF0, s, s, attr),
                                ent(uint16_t(k.base + 0x100), uint16_t(100 + 2 * k.step), 0xFFF0, s, s, attr)});
        EXPECT_EQ(written(), plus(list_writes(FIRST, 3), {ENTRY_PTR, LINK_PTR}));
        EXPECT_EQ(qv_a(qvs_cpu, 0), LINKS + 2u * (FIRST + 3));
        EXPECT_EQ(qv_a(qvs_cpu, 1), LIST + 6);   // at the end word
        EXPECT_EQ(qv_d(qvs_cpu, 0), d0_high | uint16_t(100 + 2 * k.step));
        EXPECT_EQ(qv_d(qvs_cpu, 1), d1_high | uint16_t(k.base + 0x100));
        hx_expect_kept(qvs_cpu, 0xFC, 0x7C);
        EXPECT_EQ(r.insns, k.setup_insns + 3 * 18 + 2 * 2 + 1);
    }
}

TEST_F(SlavePrint, GlyphRowsAlwaysDrawTheirFirstGlyph) {
    for (const auto& k : rows) {
        SCOPED_TRACE(k.name);
        // a first word 0xffff is drawn; the row stops only at the next 0xffff
        fresh();
        rom_words(LIST, {0xFFFF, 0xFFFF});
        set_w(ROW_X, 0x7FF0);
        set_w(ROW_Y, 8);
        set_l(ROW_LIST, LIST);
        list_at(FIRST);
        hx_result r = run(k.entry);
        uint16_t attr = k.attr_word ? 0 : 63;
        expect_appended(FIRST, {ent(uint16_t(k.base - 1), 0x7FF0, 8, k.size, k.size, attr)});
        EXPECT_EQ(r.insns, k.setup_insns + 18 + 1);
        // after a first 0xffff, another word is drawn too; x wraps at 16 bits
        fresh();
        rom_words(LIST, {0xFFFF, 1, 0xFFFF});
        set_w(ROW_X, 0xFFFF);
        set_l(ROW_LIST, LIST);
        list_at(0);
        run(k.entry);
        expect_appended(0, {ent(uint16_t(k.base - 1), 0xFFFF, 0, k.size, k.size, attr),
                            ent(uint16_t(k.base + 1), uint16_t(0xFFFF + k.step), 0, k.size, k.size, attr)});
    }
}

TEST_F(SlavePrint, SingleGlyphDrawsTheCharacterOrNothingForASpace) {
    struct {
        uint8_t ch;
        uint16_t shape;   // 0: nothing drawn
    } const cases[] = {{'A', 0x101}, {0xFF, 0x1BF}, {0, 0xC0}, {' ', 0}};
    for (const auto& k : cases) {
        fresh();
        set_b(G_CHAR, k.ch);
        set_w(G_X, 0x8000);
        set_w(G_Y, 33);
        set_w(SHAKE_Y, 5);
        list_at(FIRST);
        hx_fill_registers(qvs_cpu);
        uint32_t d1 = qv_d(qvs_cpu, 1);
        hx_writes.clear();
        hx_result r = run(GLYPH16);
        if (k.shape) {
            expect_appended(FIRST, {ent(k.shape, 0x8000, 33, 16, 16, 63)});
            EXPECT_EQ(written(), plus(list_writes(FIRST, 1), {ENTRY_PTR, LINK_PTR}));
            EXPECT_EQ(qv_a(qvs_cpu, 0), LINKS + 2u * (FIRST + 1));
            EXPECT_EQ(qv_d(qvs_cpu, 1), (d1 & 0xFFFF0000u) | k.shape);
            EXPECT_EQ(r.insns, 20);
        } else {
            expect_appended(FIRST, {});
            EXPECT_TRUE(written().empty());
            EXPECT_EQ(qv_a(qvs_cpu, 0), ENTRIES + 16u * FIRST);
            EXPECT_EQ(qv_d(qvs_cpu, 1), (d1 & 0xFFFFFF00u) | 0x20);   // only the low byte
            EXPECT_EQ(r.insns, 5);
        }
        hx_expect_kept(qvs_cpu, 0xFD, 0x7E);
    }
}

}  // namespace

}  // namespace printer_test
