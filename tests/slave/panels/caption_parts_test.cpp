// The caption parts of sets A, B and C: the panel box, the blinking icon and
// the text line with its attribute entries, each body over its sets' words.
#include "tests/slave/print_fixture.h"

namespace caption_parts_test {

namespace {

using namespace print_t;

constexpr uint32_t FRAME_LOW = 0x100007, DESC_PTR = 0x105000, BASE = 0x105004;

// One row per set: the entry and the set's own position and size words. wu and hu go in as units
// and come out as pixels, so they must be reloaded before the next call.
struct panel_set {
    const char* name;
    uint32_t entry, x, y, wu, hu;
};
const panel_set panels[] = {
    {"A", 0x00A9DE, 0x10D704, 0x10D706, 0x10D70A, 0x10D70C},
    {"C", 0x00C2E0, 0x10D7A0, 0x10D7A2, 0x10D7A6, 0x10D7A8},
};

// Each size is units * 16 + 4, kept to 16 bits: 20 gives 324 and 16 gives 260. The result replaces
// the units, so a second call takes 324 as units and gives 324 * 16 + 4 = 5188. With 4096 the
// shift leaves 0 and the width is 4.
TEST_F(SlavePrint, PanelBoxTurnsUnitsIntoPixelsAndKeepsThem) {
    struct {
        uint16_t wu, hu;
        uint16_t width, height;             // the first call's entry
        uint16_t width2, height2;           // a second call without reloading
    } const cases[] = {
        {20, 16, 324, 260, 5188, 4164},
        {4096, 1, 4, 20, 68, 324},          // the shift loses the high bits
        {0, 0x0FFF, 4, 0xFFF4, 68, 0xFF44},
    };
    for (const auto& s : panels) {
        for (const auto& k : cases) {
            SCOPED_TRACE(std::string(s.name) + " " + std::to_string(k.wu));
            fresh();
            set_w(s.x, 0xFFF0);
            set_w(s.y, 200);
            set_w(s.wu, k.wu);
            set_w(s.hu, k.hu);
            // Nonzero shake offsets would show in the entry if they were added; the expected x and
            // y are the plain words.
            set_w(SHAKE_X, 5);
            set_w(SHAKE_Y, 6);
            list_at(3);
            hx_fill_registers(qvs_cpu);
            uint32_t d0 = qv_d(qvs_cpu, 0), d1 = qv_d(qvs_cpu, 1);
            hx_writes.clear();
            hx_result r = run(s.entry);
            EXPECT_EQ(entry_at(3), ent(1107, 0xFFF0, 200, k.width, k.height, 48));
            EXPECT_EQ(w(s.wu), k.width);
            EXPECT_EQ(w(s.hu), k.height);
            EXPECT_EQ(written(), plus(list_writes(3, 1), {ENTRY_PTR, LINK_PTR, s.wu, s.hu}));
            // D0 and D1 end with the shifted units, without the 4 added, and only their low words
            // change.
            EXPECT_EQ(qv_d(qvs_cpu, 0), (d0 & 0xFFFF0000u) | uint16_t(k.wu << 4));
            EXPECT_EQ(qv_d(qvs_cpu, 1), (d1 & 0xFFFF0000u) | uint16_t(k.hu << 4));
            // The list held three entries, so A0 ends at link slot 4, one past the new link.
            EXPECT_EQ(qv_a(qvs_cpu, 0), LINKS + 2u * 4);
            hx_expect_kept(qvs_cpu, 0xFC, 0x7E);
            EXPECT_EQ(r.insns, 23);
            run(s.entry);
            expect_appended(3, {ent(1107, 0xFFF0, 200, k.width, k.height, 48),
                                ent(1107, 0xFFF0, 200, k.width2, k.height2, 48)});
        }
    }
}

// words is the address of the first of five consecutive words: shape, x, y, width and height.
struct blink_set {
    const char* name;
    uint32_t entry, words;
};
const blink_set blinks[] = {{"A", 0x00AA54, 0x10D70E}, {"B", 0x00B5E6, 0x10D74E}};

TEST_F(SlavePrint, BlinkingIconShowsOnlyWhileFrameBit2IsSet) {
    for (const auto& s : blinks) {
        SCOPED_TRACE(s.name);
        fresh();
        const uint16_t words[] = {900, 0x8100, 0x0040, 0x8018, 0x8020};
        for (int i = 0; i < 5; i++) set_w(s.words + 2 * i, words[i]);
        set_w(SHAKE_X, 5);
        list_at(0);
        // Entries appended so far, which is also the index the next shown frame must fill.
        uint16_t drawn = 0;
        for (int frame = 0; frame < 16; frame++) {
            // The set high nibble shows that bits 4 to 7 do not matter. Frames 4-7 and 12-15 draw;
            // the others leave after three instructions.
            set_b(FRAME_LOW, uint8_t(0xF0 | frame));
            hx_fill_registers(qvs_cpu);
            hx_writes.clear();
            hx_result r = run(s.entry);
            bool on = frame & 4;
            if (on) {
                EXPECT_EQ(entry_at(drawn), ent(900, 0x8100, 0x0040, 0x8018, 0x8020, 48)) << frame;
                EXPECT_EQ(written(), plus(list_writes(drawn, 1), {ENTRY_PTR, LINK_PTR})) << frame;
                drawn++;
                EXPECT_EQ(qv_a(qvs_cpu, 0), LINKS + 2u * drawn) << frame;
                hx_expect_kept(qvs_cpu, 0xFF, 0x7E);
            } else {
                EXPECT_TRUE(written().empty()) << frame;
                hx_expect_kept(qvs_cpu, 0xFF, 0x7F);   // A0 untouched
            }
            EXPECT_EQ(w(COUNT), drawn) << frame;
            EXPECT_EQ(r.insns, on ? 17 : 3) << frame;
        }
        EXPECT_EQ(drawn, 8);   // four frames on, four off
    }
}

// Entries of one set share the same four words and differ in the attribute they store. The x
// position has no word here, as it is carried in D1.
struct text_entry {
    const char* name;
    uint32_t entry;
    uint32_t words;   // the set's y, width, height, attribute
    uint16_t attr;
    int64_t setup_insns;
};
const text_entry texts[] = {
    {"A, 63", 0x00AE2E, 0x10D718, 63, 11}, {"A, 47", 0x00AE3A, 0x10D718, 47, 10},
    {"B, 63", 0x00B9DE, 0x10D758, 63, 11}, {"B, 47", 0x00B9EA, 0x10D758, 47, 10},
    {"C, 47", 0x00C6C4, 0x10D7AA, 47, 10},
};
constexpr uint32_t TDESC = 0x030000, TSTR = 0x030100;

// The text descriptor {x, y, width, height, string} and its string.
void text(uint16_t x, uint16_t y, uint16_t width, uint16_t height, const std::vector<uint8_t>& bytes,
          uint16_t base) {
    rom_words(TDESC, {x, y, width, height});
    // The string pointer is a long at offset 8, right after the four words.
    hx_rom_l(BOARD_SLAVE, TDESC + 8, TSTR);
    rom_bytes(TSTR, bytes);
    set_l(DESC_PTR, TDESC);
    set_w(BASE, base);
}

// A shape is the character byte plus the base, so 'A' (0x41) gives 0x341. The blank appends
// nothing but still moves x on by the width, which puts 'B' at 100 + 2 * 16 = 132.
TEST_F(SlavePrint, TextLinePrintsWithTheAttributeOfItsEntry) {
    for (const auto& s : texts) {
        SCOPED_TRACE(s.name);
        fresh();
        text(100, 0xFFFE, 16, 0x8010, {'A', ' ', 'B', 0}, 0x300);
        set_w(SHAKE_X, 5);
        set_w(SHAKE_Y, 7);
        list_at(2);
        hx_fill_registers(qvs_cpu);
        uint32_t d1 = qv_d(qvs_cpu, 1);
        hx_writes.clear();
        hx_result r = run(s.entry);
        expect_appended(2, {ent(0x341, 100, 0xFFFE, 16, 0x8010, s.attr), ent(0x342, 132, 0xFFFE, 16, 0x8010, s.attr)});
        EXPECT_EQ(w(s.words), 0xFFFE);
        EXPECT_EQ(w(s.words + 2), 16);
        EXPECT_EQ(w(s.words + 4), 0x8010);
        EXPECT_EQ(w(s.words + 6), s.attr);   // kept after the call
        EXPECT_EQ(written(), plus(list_writes(2, 2), {ENTRY_PTR, LINK_PTR, s.words, s.words + 2, s.words + 4,
                                                      s.words + 6}));
        EXPECT_EQ(qv_d(qvs_cpu, 0), 0u);
        // The x cursor has passed three characters, the blank included: 100 + 3 * 16 = 148.
        EXPECT_EQ(qv_d(qvs_cpu, 1), (d1 & 0xFFFF0000u) | 148);
        // Two 16-byte entries follow the two already there, so A0 ends at entry 4 and A1 at link
        // 4.
        EXPECT_EQ(qv_a(qvs_cpu, 0), ENTRIES + 16u * 4);
        EXPECT_EQ(qv_a(qvs_cpu, 1), LINKS + 2u * 4);
        // One past the terminator: the string takes four bytes with its zero.
        EXPECT_EQ(qv_a(qvs_cpu, 2), TSTR + 4);
        hx_expect_kept(qvs_cpu, 0xFC, 0x78);
        // After the setup, 18 instructions for each drawn character, 7 for the blank and 6 to
        // finish.
        EXPECT_EQ(r.insns, s.setup_insns + 18 + 7 + 18 + 6);
    }
}

// Bytes are widened without sign before the 16-bit add: 200 stays 200, 0x80 + 0x100 gives 0x180,
// and 1 + 0xFFFF wraps to 0.
TEST_F(SlavePrint, TextLineBytesAreUnsignedAndTheEmptyLineAppendsNothing) {
    struct {
        std::vector<uint8_t> bytes;
        uint16_t base;
        std::vector<uint16_t> shapes;
    } const cases[] = {
        {{200, 0}, 0, {200}},
        {{1, 0}, 0xFFFF, {0}},
        {{0xFF, 0x80, 0}, 0x100, {0x1FF, 0x180}},
        {{0}, 0x100, {}},
    };
    for (const auto& s : texts) {
        for (const auto& k : cases) {
            SCOPED_TRACE(s.name);
            fresh();
            text(0, 10, 8, 8, k.bytes, k.base);
            list_at(7);
            run(s.entry);
            std::vector<entry> want;
            // None of these strings holds a blank, so the index of a shape also gives its x, in
            // steps of the width 8.
            for (size_t i = 0; i < k.shapes.size(); i++) want.push_back(ent(k.shapes[i], uint16_t(8 * i), 10, 8, 8, s.attr));
            expect_appended(7, want);
            // The attribute word is stored even when the string is empty and no entry uses it.
            EXPECT_EQ(w(s.words + 6), s.attr);
        }
    }
}

}  // namespace

}  // namespace caption_parts_test
