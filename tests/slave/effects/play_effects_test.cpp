// The play effect selector: its paths by the two countdowns, the warning
// flag and the frame count, the countdowns after; the highest-bit message
// sprites; the mode part through the three routine tables; the warning
// element's bit 5 and edge word; the group entries each path appends.
#include <vector>

#include "tests/slave/sprite_put_fixture.h"

namespace play_effects_test {

namespace {

using namespace sprite_put_t;

constexpr uint32_t EFFECT = 0x00EC34, FULL = 0x00EC7E, MSG_A = 0x00ECB4, MSG_ELEMENTS = 0x00ECF8,
                   JUMP_902012 = 0x00ED5E, JUMP_902010 = 0x00ED82, JUMP_902014 = 0x00EDAE, FLAG = 0x00F7C2;
constexpr uint32_t UPPER = 0x00F27C, LOWER = 0x00F372, SCATTER = 0x00F538, PAIR_901F60 = 0x014F90,
                   SIGNS = 0x00E976;
constexpr uint32_t EFFECT_LEFT = 0x902708, SHORT_LEFT = 0x902900, WARNING = 0x901C02, EDGE = 0x902902,
                   LOWER_DRAWN = 0x10DAFA, MSG_BITS_A = 0x107300, MSG_BITS_B = 0x107304, FRAME_COUNT = 0x100006,
                   FRAME_COUNT2 = 0x100020;

// ROM 0xF08C and 0xF10C: entry n = 0x030000 + 0x100 n (A) and 0x031000 + 0x100 n (B).
void message_tables() {
    for (uint32_t n = 0; n < 32; n++) {
        hx_rom_l(BOARD_SLAVE, 0x00F08C + 4 * n, 0x030000 + 0x100 * n);
        hx_rom_l(BOARD_SLAVE, 0x00F10C + 4 * n, 0x031000 + 0x100 * n);
    }
}

// bne.w $EC7E / bne.w $ECA0 / cmpi.w #10,d0 with bpl.w: the path's calls and
// the countdowns after, over (0x902708, 0x902900, 0x901C02, frame count).
TEST(SlavePlayEffects, PathsByCountdownsWarningAndFrame) {
    const std::vector<uint32_t> full = {SCATTER, UPPER, LOWER, JUMP_902012}, shortfx = {UPPER, LOWER, JUMP_902012},
                                msgs = {MSG_A, MSG_ELEMENTS, JUMP_902012};
    struct {
        uint16_t left, short_left, warning, frame;
        const std::vector<uint32_t>* calls;
        uint16_t left_after, short_after;
        int64_t units;
    } cases[] = {
        {1, 5, 0, 0, &full, 0, 5, 3 + 7 + 4},          {46, 0, 1, 20, &full, 45, 0, 3 + 7 + 4},
        {0xFFFF, 0, 0, 0, &full, 0, 0, 3 + 8 + 4},     {0x8000, 0, 0, 0, &full, 0x7FFF, 0, 3 + 7 + 4},
        {0x8001, 0, 0, 0, &full, 0, 0, 3 + 8 + 4},     {0, 10, 1, 3, &shortfx, 0, 9, 5 + 5 + 3},
        {0, 1, 0, 0, &shortfx, 0, 0, 5 + 5 + 3},       {0, 0xFFFF, 0, 0, &shortfx, 0, 0xFFFE, 5 + 5 + 3},
        {0, 0x8000, 0, 0, &shortfx, 0, 0x7FFF, 5 + 5 + 3}, {0, 0, 1, 0x0047, &full, 0, 0, 12 + 8 + 4},
        {0, 0, 1, 0x0040, &full, 0, 0, 12 + 8 + 4},    {0, 0, 1, 0x0049, &full, 0, 0, 12 + 8 + 4},
        {0, 0, 1, 0x004A, &msgs, 0, 0, 11 + 4 + 3},    {0, 0, 1, 0xFFBF, &msgs, 0, 0, 11 + 4 + 3},
        {0, 0, 0, 0x0047, &msgs, 0, 0, 7 + 4 + 3},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << k.left << " " << k.short_left << " " << k.warning << " " << k.frame);
        program({EFFECT, FULL});
        set_w(EFFECT_LEFT, k.left);
        set_w(SHORT_LEFT, k.short_left);
        set_w(WARNING, k.warning);
        set_w(FRAME_COUNT, k.frame);
        set_w(LOWER_DRAWN, 0xFFFF);
        hx_result r = run(EFFECT);
        std::vector<hx_call_want> want;
        for (uint32_t a : *k.calls) want.push_back({a});
        EXPECT_TRUE(hx_calls_match(want));
        EXPECT_EQ(w(EFFECT_LEFT), k.left_after);
        EXPECT_EQ(w(SHORT_LEFT), k.short_after);
        EXPECT_EQ(w(LOWER_DRAWN), 0);
        EXPECT_EQ(r.insns, k.units);
    }
}

// btst d7,d0 / dbf d7 from 31 down: the highest set bit's descriptor, the
// one 12 bytes on for the first long on frames with bit 2 of 0x100021;
// none set: no sprite.
TEST(SlavePlayEffects, MessageSpriteOfTheHighestBitWithAlternate) {
    struct {
        uint32_t bits;
        uint16_t frame;
        uint32_t a1;   // 0: no sprite
    } cases[] = {
        {0x108, 0, 0x030800},      {0x108, 4, 0x03080C},  {0x108, 0x00FB, 0x030800}, {1, 0, 0x030000},
        {0x80000004, 0, 0x031F00}, {0x20, 0x1234, 0x03050C}, {0, 4, 0},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << k.bits << " frame " << k.frame);
        program({MSG_A});
        message_tables();
        set_l(MSG_BITS_A, k.bits);
        set_w(FRAME_COUNT2, k.frame);
        hx_result r = run(MSG_A);
        if (k.a1) {
            EXPECT_TRUE(hx_calls_match({{SPRITE_PUT, {{HX_A1, k.a1}}}}));
        } else {
            EXPECT_TRUE(hx_calls_match({}));
            EXPECT_EQ(r.insns, 2 + 32 * 3 + 1);
        }
    }
}

// The message elements: with the warning the lower group alone; without, the
// fixed sprite at 0xED52, the pickup icons and the signs (whose bits count),
// then the second long's highest bit (no alternate picture).
TEST(SlavePlayEffects, MessageElementsByWarning) {
    for (uint16_t warning : {0, 1, 0x8000}) {
        for (uint16_t frame : {0, 4}) {
            SCOPED_TRACE(testing::Message() << warning << " frame " << frame);
            program({MSG_ELEMENTS}, {}, {{SIGNS, [] { set_l(MSG_BITS_B, l(MSG_BITS_B) | 0x4); }},
                                         {PAIR_901F60, [] { set_l(MSG_BITS_B, l(MSG_BITS_B) | 0x1); }}});
            message_tables();
            set_l(MSG_BITS_B, 0);
            set_w(WARNING, warning);
            set_w(FRAME_COUNT2, frame);
            run(MSG_ELEMENTS);
            if (warning) {
                EXPECT_TRUE(hx_calls_match({{LOWER}}));
            } else {
                EXPECT_TRUE(hx_calls_match({{SPRITE_PUT, {{HX_A1, 0x00ED52}}},
                                            {PAIR_901F60},
                                            {SIGNS},
                                            {SPRITE_PUT, {{HX_A1, 0x031200}}}}));
            }
        }
    }
}

// Without a bit set by the pickup icons or the signs: the fixed sprite and
// no message sprite.
TEST(SlavePlayEffects, MessageElementsWithoutBitsDrawTheFixedSpriteAlone) {
    program({MSG_ELEMENTS});
    message_tables();
    set_l(MSG_BITS_B, 0);
    run(MSG_ELEMENTS);
    EXPECT_TRUE(hx_calls_match({{SPRITE_PUT, {{HX_A1, 0x00ED52}}}, {PAIR_901F60}, {SIGNS}}));
}

// jsr (a0) through 0xED7A by 0x902012 & 1, then through 0xED9E by 0x902010
// & 3 or 0xEDCA by 0x902014 & 1.
TEST(SlavePlayEffects, ModePartThroughTheThreeTables) {
    constexpr uint32_t R[6] = {0x07E000, 0x07E100, 0x07E200, 0x07E300, 0x07E400, 0x07E500};
    struct {
        uint16_t m12, m10, m14;
        uint32_t last;
    } cases[] = {{0, 0, 0, R[0]}, {0, 4, 1, R[0]}, {2, 3, 0, R[3]}, {0xFFFE, 0xFFFD, 0, R[1]},
                 {1, 2, 0, R[4]}, {1, 0, 1, R[5]}, {3, 1, 0xFFFF, R[5]}};
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << k.m12 << " " << k.m10 << " " << k.m14);
        program({JUMP_902012, JUMP_902010, JUMP_902014}, {R[0], R[1], R[2], R[3], R[4], R[5]});
        st::rom_table(0x00ED7A, {JUMP_902010, JUMP_902014});
        st::rom_table(0x00ED9E, {R[0], R[1], R[2], R[3]});
        st::rom_table(0x00EDCA, {R[4], R[5]});
        set_w(0x902012, k.m12);
        set_w(0x902010, k.m10);
        set_w(0x902014, k.m14);
        hx_result r = run(JUMP_902012);
        EXPECT_TRUE(hx_calls_match({{k.last}}));
        EXPECT_EQ(r.insns, 9 + 9 + 1);
    }
}

// The warning going 0, 1, 1, 0, 1 over five calls: edge word 0, 5, 0, 0, 5;
// bit 5 of 0x107300 raised on the 2nd, 3rd and 5th, the other bits kept.
TEST(SlavePlayEffects, WarningFlagBit5AndEdgeWord) {
    program({FLAG});
    const uint16_t flags[] = {0, 1, 1, 0, 1};
    const uint16_t edges[] = {0, 5, 0, 0, 5};
    set_w(EDGE, 0x1234);
    set_w(0x10DAFC, 0);
    for (int i = 0; i < 5; i++) {
        SCOPED_TRACE(testing::Message() << "call " << i);
        set_l(MSG_BITS_A, 0x80000100);
        set_w(WARNING, flags[i]);
        run(FLAG);
        EXPECT_EQ(w(EDGE), edges[i]);
        EXPECT_EQ(l(MSG_BITS_A), 0x80000100u | (flags[i] ? 0x20u : 0u));
        EXPECT_EQ(w(0x10DAFC), flags[i]);
    }
}

// With the real groups: the full effect appends 10 entries, the short one 6,
// the warning's message path 2 (the lower group through the message
// elements; no message bit set).
TEST(SlavePlayEffects, GroupEntriesPerFrameOfEachPath) {
    struct {
        uint16_t left, short_left, warning, frame;
        int entries;
    } cases[] = {{3, 0, 0, 0, 10}, {0, 4, 0, 0, 6}, {0, 0, 1, 20, 2}, {0, 0, 1, 5, 10}};
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << k.left << " " << k.short_left << " " << k.warning << " " << k.frame);
        program({EFFECT, FULL, MSG_A, MSG_ELEMENTS, UPPER, LOWER, SCATTER, 0x00F3FE, 0x00F494, 0x00F68C},
                {}, {{st::RANDOM, st::model_random}});
        set_w(EFFECT_LEFT, k.left);
        set_w(SHORT_LEFT, k.short_left);
        set_w(WARNING, k.warning);
        set_w(FRAME_COUNT, k.frame);
        set_w(LOWER_DRAWN, 0xFFFF);   // the previous frame's
        set_l(MSG_BITS_A, 0);
        run(EFFECT);
        EXPECT_EQ(w(COUNT), k.entries);
    }
}

}  // namespace

}  // namespace play_effects_test
