// The play display's word resets as one table of words and the columns of
// the three resets (order included), the record loop, the blanking sequence
// with its count read on the sign of count - 10, the mode-clear entry of
// scene g and the sky position's start value.
#include <vector>

#include "tests/slave/sprite_put_fixture.h"

namespace hud_resets_test {

namespace {

using namespace sprite_put_t;

constexpr uint32_t RESET_194BE = 0x0194BE, RESET_196BE = 0x0196BE, RESET_1996E = 0x01996E, BLANK = 0x019480,
                   WAIT = 0x019498, RESET_MODES = 0x01960A, RESET_107400 = 0x019A80, RTS_19410 = 0x019410,
                   RTS_19434 = 0x019434, PALETTE_UPLOAD = 0x00DAD2, SCENE_G_BODY = 0x01961E;
constexpr uint32_t MODE_CLEAR = 0x10FC2A, BLANK_STATE = 0x901F44, BLANK_COUNT = 0x10FC28, DISPLAY_OFF = 0x106000;

// Every word a reset may touch, with the position at which each reset writes
// it (0 = left alone); the latch 0x900302 and the blink longs included.
// Columns: 0x194BE, 0x196BE with the flag set, 0x1996E (0x196BE without the
// flag leaves out 0x900F80-0x900F84).
struct word_row {
    uint32_t addr;
    int at_194be, at_196be, at_1996e;
};
const word_row words[] = {
    {0x902900, 1, 23, 20},  {0x902708, 2, 24, 21},  {0x900F82, 3, 1, 22},   {0x900F84, 4, 2, 23},
    {0x900F80, 5, 3, 24},   {0x900F92, 6, 25, 25},  {0x900F94, 7, 26, 26},  {0x900F8E, 8, 27, 27},
    {0x900E06, 9, 0, 0},    {0x900E16, 10, 28, 28}, {0x900E26, 11, 29, 29}, {0x900F8C, 12, 0, 0},
    {0x900F8A, 13, 0, 0},   {0x900F88, 14, 0, 0},   {0x900F86, 15, 0, 0},   {0x902706, 16, 0, 0},
    {0x902880, 0, 4, 1},    {0x902882, 0, 5, 2},    {0x107450, 0, 6, 3},    {0x106000, 0, 7, 0},
    {0x107300, 0, 8, 0},    {0x107302, 0, 8, 0},    {0x107304, 0, 9, 0},    {0x107306, 0, 9, 0},
    {0x106002, 0, 10, 0},   {0x900302, 0, 11, 0},   {0x107440, 0, 12, 4},   {0x107442, 0, 13, 5},
    {0x107444, 0, 14, 6},   {0x901C40, 0, 15, 7},   {0x901C42, 0, 16, 8},   {0x901C44, 0, 17, 9},
    {0x901D60, 0, 18, 10},  {0x901D64, 0, 19, 11},  {0x901D68, 0, 20, 12},  {0x901F60, 0, 21, 13},
    {0x901F62, 0, 22, 14},  {0x104640, 0, 30, 15},  {0x104642, 0, 31, 16},  {0x902700, 0, 32, 17},
    {0x104602, 0, 33, 18},  {0x104600, 0, 34, 19},
};
// The order 0x196BE writes in (positions above): the flag's three, then the
// display words, the longs, the step word, the latch, then the rest.
const uint32_t order_196be[] = {0x900F82, 0x900F84, 0x900F80, 0x902880, 0x902882, 0x107450, 0x106000, 0x107300,
                                0x107304, 0x106002, 0x900302, 0x107440, 0x107442, 0x107444, 0x901C40, 0x901C42,
                                0x901C44, 0x901D60, 0x901D64, 0x901D68, 0x901F60, 0x901F62, 0x104640, 0x104642,
                                0x902700, 0x104602, 0x104600, 0x902900, 0x902708, 0x900F92, 0x900F94, 0x900F8E,
                                0x900E16, 0x900E26};
constexpr uint32_t RECORD_WORDS[] = {0x900F02, 0x900F0A, 0x900F12, 0x900F1A};

void preset() {
    for (const word_row& r : words) st::set_w(r.addr, uint16_t(0x8000 | (r.addr & 0x7FFF)));
    for (uint32_t a = 0x900F00; a < 0x900F20; a += 2) st::set_w(a, uint16_t(0x4000 + a - 0x900F00));
    st::set_w(0x900304, 0x5A5A);
}

// The words of one reset's write log (the stack left out), in order.
std::vector<uint32_t> logged_words() {
    std::vector<uint32_t> v;
    for (const hx_write_rec& wr : hx_writes) {
        if (wr.addr >= SP - 16 && wr.addr < SP) continue;
        for (int k = 0; k < wr.size; k += 2) v.push_back(wr.addr + uint32_t(k));
    }
    return v;
}

TEST(SlaveHudResets, EachResetClearsItsColumnInOrderThenTheRecords) {
    struct {
        uint32_t entry;
        uint16_t flag;
        int column;   // 0, 1, 2
        int64_t units;
    } cases[] = {
        {RESET_194BE, 0, 0, 16 + 1 + 1 + 4 * 3 + 1},   {RESET_196BE, 0xFFFF, 1, 36 + 1 + 1 + 4 * 3 + 1},
        {RESET_196BE, 1, 1, 36 + 1 + 1 + 4 * 3 + 1},   {RESET_196BE, 0, 1, 33 + 1 + 1 + 4 * 3 + 1},
        {RESET_1996E, 0xFFFF, 2, 29 + 1 + 1 + 4 * 3 + 1},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << k.entry << " flag " << k.flag);
        program({k.entry});
        preset();
        st::set_w(MODE_CLEAR, k.flag);
        hx_writes.clear();
        hx_result r = run(k.entry);
        EXPECT_EQ(r.insns, k.units);
        EXPECT_EQ(qv_a(qvs_cpu, 0), 0x900F20u);
        EXPECT_EQ(qv_d<uint16_t>(qvs_cpu, 7), 0xFFFF);
        // The expected order: the column's words by position, then the records.
        std::vector<uint32_t> want;
        if (k.column == 1) {
            for (uint32_t a : order_196be) {
                bool flag_word = a == 0x900F80 || a == 0x900F82 || a == 0x900F84;
                if (flag_word && !k.flag) continue;
                want.push_back(a);
                if (a == 0x107300 || a == 0x107304) want.push_back(a + 2);
            }
        } else {
            for (int pos = 1; pos <= 34; pos++)
                for (const word_row& w : words)
                    if ((k.column == 0 ? w.at_194be : w.at_1996e) == pos) want.push_back(w.addr);
        }
        for (uint32_t a : RECORD_WORDS) want.push_back(a);
        EXPECT_EQ(logged_words(), want);
        for (const word_row& w : words) {
            int pos = k.column == 0 ? w.at_194be : k.column == 1 ? w.at_196be : w.at_1996e;
            bool flag_word = w.addr == 0x900F80 || w.addr == 0x900F82 || w.addr == 0x900F84;
            if (k.column == 1 && flag_word && !k.flag) pos = 0;
            uint16_t kept = uint16_t(0x8000 | (w.addr & 0x7FFF));
            uint16_t cleared = w.addr == 0x900302 ? 0x5A5A : 0;
            EXPECT_EQ(st::w(w.addr), pos ? cleared : kept) << std::hex << w.addr;
        }
        for (uint32_t a = 0x900F00; a < 0x900F20; a += 2) {
            bool rec = (a & 7) == 2;
            EXPECT_EQ(st::w(a), rec ? 0 : uint16_t(0x4000 + a - 0x900F00)) << std::hex << a;
        }
    }
}

// cmpi.w #10 then bmi: counting only while count - 10 is negative; from 10
// on (and up to 0x8009) state 2, the first reset and the palette upload.
TEST(SlaveHudResets, WaitCountsTenFramesOnTheSignOfTheDifference) {
    struct {
        uint16_t count;
        bool acts;
    } cases[] = {{0, false}, {9, false}, {10, true}, {11, true}, {0x8009, true}, {0x800A, false}, {0xFFFF, false}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.count);
        program({WAIT}, {PALETTE_UPLOAD});
        st::set_w(BLANK_STATE, 1);
        st::set_w(BLANK_COUNT, k.count);
        hx_result r = run(WAIT);
        EXPECT_EQ(w(BLANK_COUNT), uint16_t(k.count + 1));
        EXPECT_EQ(w(BLANK_STATE), k.acts ? 2 : 1);
        if (k.acts) {
            EXPECT_TRUE(hx_calls_match({{RESET_194BE, {}}, {PALETTE_UPLOAD, {}}}));
            EXPECT_EQ(r.insns, 7 + 2);
        } else {
            EXPECT_TRUE(hx_calls_match({}));
            EXPECT_EQ(r.insns, 4);
        }
    }
}

// The blanking state 1: display off, counter 0; then ten counting runs and
// the eleventh acts.
TEST(SlaveHudResets, BlankThenElevenWaits) {
    program({BLANK, WAIT, RESET_194BE}, {PALETTE_UPLOAD});
    st::set_w(BLANK_COUNT, 0x1234);
    hx_result r = run(BLANK);
    EXPECT_EQ(r.insns, 4);
    EXPECT_EQ(w(DISPLAY_OFF), 0xFFFF);
    EXPECT_EQ(w(BLANK_STATE), 1);
    EXPECT_EQ(w(BLANK_COUNT), 0);
    for (int i = 0; i < 10; i++) run(WAIT);
    EXPECT_EQ(w(BLANK_STATE), 1);
    EXPECT_TRUE(hx_calls_match({}));
    run(WAIT);
    EXPECT_EQ(w(BLANK_STATE), 2);
    EXPECT_EQ(w(BLANK_COUNT), 11);
    EXPECT_TRUE(hx_calls_match({{PALETTE_UPLOAD, {}}}));
    EXPECT_EQ(w(DISPLAY_OFF), 0xFFFF) << "the sequence never turns the display back on";
}

// The second entry of scene g sets the flag and jumps into the scene after
// its own clear; the sky position's whole long; the two hooks.
TEST(SlaveHudResets, SceneGEntrySkyStartAndHooks) {
    program({RESET_MODES, RESET_107400, RTS_19410, RTS_19434}, {SCENE_G_BODY});
    hx_result r = run(RESET_MODES);
    EXPECT_EQ(r.insns, 2 + 1);
    EXPECT_EQ(w(MODE_CLEAR), 0xFFFF);
    ASSERT_EQ(hx_calls.size(), 1u);
    EXPECT_EQ(hx_calls[0].addr, SCENE_G_BODY);
    EXPECT_EQ(hx_calls[0].a[7], SP - 4) << "a jump: only the driver's return on the stack";
    st::set_l(0x107400, 0x1234ABCD);
    r = run(RESET_107400);
    EXPECT_EQ(r.insns, 2);
    EXPECT_EQ(st::l(0x107400), 0xFFA00000u);
    EXPECT_EQ(run(RTS_19410).insns, 1);
    EXPECT_EQ(run(RTS_19434).insns, 1);
}

}  // namespace

}  // namespace hud_resets_test
