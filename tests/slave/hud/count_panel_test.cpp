// The count panel: the layout and banner dispatchers (the banner word & 3),
// the three layouts by the show word 0x901D74, the captions and the two-digit
// numbers (the third only with a non-zero third count), the digit pairs at
// the ROM positions and the sprite pairs.
#include <vector>

#include "tests/slave/sprite_put_fixture.h"

namespace count_panel_test {

namespace {

using namespace sprite_put_t;

constexpr uint32_t LAYOUT = 0x018E76, FRAME_SEL_NUMBERS = 0x018E9E, FRAME_NUMBERS = 0x018EB6,
                   SEL_NUMBERS = 0x018ECA, BANNER = 0x018EDE, PAIR_18EFA = 0x018EFA, PAIR_18F14 = 0x018F14,
                   PAIR_18F2E = 0x018F2E, CAPTION_18F48 = 0x018F48, NUMBERS = 0x018FD0, CAPTIONS = 0x018FDA,
                   NUMBER_DIGITS = 0x019058, DIGIT_PAIR = 0x0190D0, FRAME_PAIR = 0x01911E;
constexpr uint32_t LAYOUT_TABLE = 0x018E8E, BANNER_TABLE = 0x018F62, DIGIT_POS = 0x0190B8;
constexpr uint32_t SHOW = 0x901D74, BANNER_WORD = 0x901D70, LAYOUT_WORD = 0x901D72;
constexpr uint32_t COUNTS[3] = {0x901D20, 0x901D22, 0x901D24};

// jsr (a0) through the tables: the layout word unmasked (x 4, signed), the
// banner word & 3.
TEST(SlaveCountPanel, DispatchersTakeTheirTableEntry) {
    struct {
        uint32_t entry, word;
        uint16_t value;
        uint32_t table;
        int slot;
        int64_t units;
    } cases[] = {
        {LAYOUT, LAYOUT_WORD, 0, LAYOUT_TABLE, 0, 8},   {LAYOUT, LAYOUT_WORD, 3, LAYOUT_TABLE, 3, 8},
        {LAYOUT, LAYOUT_WORD, 5, LAYOUT_TABLE, 5, 8},   {LAYOUT, LAYOUT_WORD, 0xFFFF, LAYOUT_TABLE, -1, 8},
        {BANNER, BANNER_WORD, 2, BANNER_TABLE, 2, 9},   {BANNER, BANNER_WORD, 6, BANNER_TABLE, 2, 9},
        {BANNER, BANNER_WORD, 4, BANNER_TABLE, 0, 9},   {BANNER, BANNER_WORD, 0xFFFF, BANNER_TABLE, 3, 9},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << k.entry << " " << k.value);
        const uint32_t target = 0x07E000 + 0x100 * uint32_t(k.slot + 1);
        program({k.entry}, {target});
        hx_rom_l(BOARD_SLAVE, uint32_t(int32_t(k.table) + 4 * k.slot), target);
        st::set_w(k.word, k.value);
        hx_result r = run(k.entry);
        EXPECT_TRUE(hx_calls_match({{target, {{HX_A0, target}, {HX_D0, uint32_t(4 * k.slot) & 0xFFFF, HX_W}}}}));
        EXPECT_EQ(r.insns, k.units + 1);
    }
}

// The three layouts: the frame pair first where the layout has it, then,
// only with the show word set, the banner where it has one and the numbers.
TEST(SlaveCountPanel, LayoutsByTheShowWord) {
    struct {
        uint32_t entry;
        uint16_t show;
        std::vector<uint32_t> calls;
        int64_t units;
    } cases[] = {
        {FRAME_SEL_NUMBERS, 0, {FRAME_PAIR}, 4},   {FRAME_SEL_NUMBERS, 0x8000, {FRAME_PAIR, BANNER, NUMBERS}, 6},
        {FRAME_NUMBERS, 0, {FRAME_PAIR}, 4},       {FRAME_NUMBERS, 1, {FRAME_PAIR, NUMBERS}, 5},
        {SEL_NUMBERS, 0, {}, 3},                   {SEL_NUMBERS, 0xFFFF, {BANNER, NUMBERS}, 5},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << k.entry << " " << k.show);
        program({k.entry});
        st::set_w(SHOW, k.show);
        hx_result r = run(k.entry);
        std::vector<hx_call_want> want;
        for (uint32_t a : k.calls) want.push_back({a, {}});
        EXPECT_TRUE(hx_calls_match(want));
        EXPECT_EQ(r.insns, k.units + int64_t(k.calls.size()));
    }
}

// The numbers: captions 0x1902E, 0x1903C (0x1904A with a third count), each
// with the shape base 0, then each count's tens and ones as 16 x 32 digits
// at the positions of 0x190B8 (no offsets), tens first.
TEST(SlaveCountPanel, CaptionsAndTwoDigitNumbers) {
    struct {
        uint16_t counts[3];
        uint16_t digits[6];
        bool third;
    } cases[] = {
        {{7, 0, 42}, {0, 7, 0, 0, 4, 2}, true},
        {{7, 12, 0}, {0, 7, 1, 2}, false},
        {{100, 5, 3}, {0, 0, 0, 5, 0, 3}, true},
        {{0xFFFF, 99, 0x8000}, {0, 0, 9, 9, 0, 0}, true},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << k.counts[0] << " " << k.counts[1] << " " << k.counts[2]);
        std::vector<uint32_t> printed;
        program({NUMBERS, CAPTIONS, NUMBER_DIGITS, DIGIT_PAIR}, {},
                {{st::SPLIT2, st::model_split2},
                 {st::PRINT_ATTR63, [&printed] {
                      EXPECT_EQ(w(0x105004), 0);
                      printed.push_back(l(0x105000));
                  }}});
        list_at(3);
        set_w(SHAKE_X, 7);
        for (uint16_t i = 0; i < 6; i++) rom_words(DIGIT_POS + 4u * i, {uint16_t(600 + 20 * i), uint16_t(40 + i)});
        for (int i = 0; i < 3; i++) st::set_w(COUNTS[i], k.counts[i]);
        st::set_w(0x105004, 0x1234);
        hx_result r = run(NUMBERS);
        ASSERT_TRUE(r.returned);
        std::vector<uint32_t> want_printed = {0x01902E, 0x01903C};
        if (k.third) want_printed.push_back(0x01904A);
        EXPECT_EQ(printed, want_printed);
        std::vector<entry> want;
        const int n = k.third ? 6 : 4;
        for (int i = 0; i < n; i++) want.push_back(ent(k.digits[i], uint16_t(600 + 20 * i), uint16_t(40 + i), 16, 32, 255));
        expect_appended(3, want);
        EXPECT_EQ(qv_a(qvs_cpu, 5), DIGIT_POS + 4u * uint32_t(n));
        EXPECT_EQ(qv_a(qvs_cpu, 6), 0x10FC12u);
        EXPECT_EQ(qv_d<uint16_t>(qvs_cpu, 7), 0xFFFF);
        EXPECT_EQ(w(0x10FC0E), k.digits[n - 2]);
        EXPECT_EQ(w(0x10FC10), k.digits[n - 1]);
        // Numbers 3 + captions 12 (9 without the third) + digits 19 (15) +
        // pairs 2 x (4 + 2 x 11 + 3) + the stubs.
        int64_t units = 3 + (k.third ? 12 : 9) + (k.third ? 19 : 15) + (n / 2) * 29 + int64_t(want_printed.size()) +
                        n / 2;
        EXPECT_EQ(r.insns, units);
    }
}

// The sprite pairs and the caption of the banner table.
TEST(SlaveCountPanel, SpritePairsAndTheBannerCaption) {
    struct {
        uint32_t entry, first, second;
    } pairs[] = {{PAIR_18EFA, 0x018F72, 0x018F8A},
                 {PAIR_18F14, 0x018F7E, 0x018F96},
                 {PAIR_18F2E, 0x018FA2, 0x018FAE},
                 {FRAME_PAIR, 0x019138, 0x019144}};
    for (const auto& p : pairs) {
        SCOPED_TRACE(p.entry);
        program({p.entry});
        rom_descriptor(p.first, 1);
        rom_descriptor(p.second, 2);
        set_w(SHAKE_Y, 0xFFFF);
        hx_result r = run(p.entry);
        EXPECT_EQ(r.insns, 7 + 2);
        expect_appended(0, {put_entry(1, 0, -1), put_entry(2, 0, -1)});
    }
    uint32_t desc = 0;
    program({CAPTION_18F48}, {}, {{st::PRINT_ATTR63, [&desc] { desc = l(0x105000); }}});
    st::set_w(0x105004, 9);
    hx_result r = run(CAPTION_18F48);
    EXPECT_EQ(r.insns, 4 + 1);
    EXPECT_EQ(desc, 0x018FBAu);
    EXPECT_EQ(w(0x105004), 0);
}

}  // namespace

}  // namespace count_panel_test
