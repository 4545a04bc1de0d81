// The event states of pickup, collision and own hit: the routine of each
// state word chosen by its low two bits, the start, the running frames with
// their message bits (30 for the pickup, 31 for the others), the pickup's
// flashing descriptor, and the three words running side by side.
#include "tests/slave/sprite_put_fixture.h"

namespace event_states_test {

namespace {

using namespace sprite_put_t;

constexpr uint32_t STATES = 0x00E968, JUMP_C40 = 0x00E984, JUMP_C42 = 0x00EA1C, JUMP_C44 = 0x00EA92;
constexpr uint32_t RTS_E9B0 = 0x00E9B0, START_C40 = 0x00E9B2, RUN_C40 = 0x00E9C4, CLEAR_C42 = 0x00EA48,
                   START_C42 = 0x00EA56, RUN_C42 = 0x00EA68, CLEAR_C44 = 0x00EABE, START_C44 = 0x00EACC,
                   RUN_C44 = 0x00EADE;
constexpr uint32_t STATE_C40 = 0x901C40, STATE_C42 = 0x901C42, STATE_C44 = 0x901C44;
constexpr uint32_t COUNTER_C40 = 0x107440, COUNTER_C42 = 0x107442, COUNTER_C44 = 0x107444;
constexpr uint32_t MSG_BITS_A = 0x107300, FRAME_COUNT = 0x100006, VIEW_WORD = 0x901F08;
const hx_addrs all = {STATES,  JUMP_C40,  JUMP_C42,  JUMP_C44, RTS_E9B0,  START_C40, RUN_C40,
                      CLEAR_C42, START_C42, RUN_C42, CLEAR_C44, START_C44, RUN_C44};

// The ROM tables (state 0 idle, 1 as idle, 2 running, 3 start) and the four
// pickup descriptors with the shapes 31-34.
void rom_data() {
    st::rom_table(0x00E9A0, {RTS_E9B0, RTS_E9B0, RUN_C40, START_C40});
    st::rom_table(0x00EA38, {CLEAR_C42, CLEAR_C42, RUN_C42, START_C42});
    st::rom_table(0x00EAAE, {CLEAR_C44, CLEAR_C44, RUN_C44, START_C44});
    rom_descriptor(0x00EB08, 31);
    rom_descriptor(0x00EB14, 32);
    rom_descriptor(0x00EB20, 33);
    rom_descriptor(0x00EB2C, 34);
}

// bsr.w $E984, $EA1C, $EA92, each jump through its table by the low two bits.
TEST(SlaveEventStates, EachStateWordPicksItsTableRoutineInOrder) {
    struct {
        uint16_t c40, c42, c44;
        uint32_t r40, r42, r44;
    } cases[] = {
        {0, 1, 2, RTS_E9B0, CLEAR_C42, RUN_C44},
        {3, 2, 3, START_C40, RUN_C42, START_C44},
        {6, 7, 4, RUN_C40, START_C42, CLEAR_C44},
        {0x8003, 0xFFFE, 0x0105, START_C40, RUN_C42, CLEAR_C44},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << k.c40 << " " << k.c42 << " " << k.c44);
        program({STATES, JUMP_C40, JUMP_C42, JUMP_C44});
        rom_data();
        st::set_w(STATE_C40, k.c40);
        st::set_w(STATE_C42, k.c42);
        st::set_w(STATE_C44, k.c44);
        hx_result r = run(STATES);
        EXPECT_TRUE(hx_calls_match({{k.r40, {{HX_D0, 4u * (k.c40 & 3u), HX_W}, {HX_A0, k.r40}}},
                                    {k.r42, {{HX_D0, 4u * (k.c42 & 3u), HX_W}, {HX_A0, k.r42}}},
                                    {k.r44, {{HX_D0, 4u * (k.c44 & 3u), HX_W}, {HX_A0, k.r44}}}}));
        EXPECT_EQ(r.insns, 4 + 3 * (9 + 1));
        EXPECT_TRUE(written().empty());
    }
}

// move.w #30,counter; the master's 3 starts each state, which then shows its
// bit on 30 (pickup, sprite drawn each time) or 31 frames and ends at 0; all
// three side by side, the bits living one frame as the scenes clear them.
TEST(SlaveEventStates, StatesRunTheirFramesSideBySide) {
    program(all);
    rom_data();
    st::set_w(STATE_C40, 3);
    st::set_w(STATE_C42, 7);   // acts as 3
    st::set_w(STATE_C44, 3);
    st::set_w(COUNTER_C42, 0x1234);
    run(STATES);   // the start frame draws nothing and sets no bit
    EXPECT_EQ(st::w(STATE_C40), 2);
    EXPECT_EQ(st::w(STATE_C42), 2);
    EXPECT_EQ(st::w(STATE_C44), 2);
    EXPECT_EQ(st::w(COUNTER_C40), 30);
    EXPECT_EQ(st::w(COUNTER_C42), 30);
    EXPECT_EQ(st::w(COUNTER_C44), 30);
    EXPECT_EQ(l(MSG_BITS_A), 0u);
    EXPECT_EQ(w(COUNT), 0);
    int frames_c40 = 0, frames_c42 = 0, frames_c44 = 0;
    for (int f = 0; f < 40; f++) {
        set_l(MSG_BITS_A, 0);
        uint16_t before = w(COUNT);
        run(STATES);
        uint32_t bits = l(MSG_BITS_A);
        EXPECT_EQ(bits & ~0x188u, 0u);
        if (bits & 0x008) frames_c40++;
        if (bits & 0x100) frames_c42++;
        if (bits & 0x080) frames_c44++;
        EXPECT_EQ(w(COUNT) - before, (bits & 0x008) ? 1 : 0) << "frame " << f;
        if (f == 29) {   // the pickup's last frame
            EXPECT_EQ(st::w(STATE_C40), 0);
            EXPECT_EQ(st::w(COUNTER_C40), 0);
            EXPECT_EQ(st::w(STATE_C42), 2);
            EXPECT_EQ(st::w(COUNTER_C42), 0);
        }
    }
    EXPECT_EQ(frames_c40, 30);
    EXPECT_EQ(frames_c42, 31);
    EXPECT_EQ(frames_c44, 31);
    EXPECT_EQ(st::w(STATE_C42), 0);
    EXPECT_EQ(st::w(COUNTER_C42), 0);
    EXPECT_EQ(st::w(STATE_C44), 0);
    EXPECT_EQ(st::w(COUNTER_C44), 0);
}

// subi.w #1,counter then bpl.w: the 31st frame takes 0 to 0xFFFF and clears
// both words in the same call; other bits of the long are kept.
TEST(SlaveEventStates, CollisionAndHitEndOnANegativeCounter) {
    struct {
        uint32_t entry, state, counter, bit;
    } runs[] = {{RUN_C42, STATE_C42, COUNTER_C42, 8}, {RUN_C44, STATE_C44, COUNTER_C44, 7}};
    struct {
        uint16_t counter;
        uint16_t counter_after, state_after;
        int64_t units;
    } cases[] = {{1, 0, 2, 6}, {0, 0, 0, 8}, {0x8000, 0x7FFF, 2, 6}, {0x8001, 0, 0, 8}};
    for (const auto& v : runs) {
        for (const auto& k : cases) {
            SCOPED_TRACE(testing::Message() << std::hex << v.entry << " " << k.counter);
            program({v.entry});
            st::set_w(v.state, 2);
            st::set_w(v.counter, k.counter);
            set_l(MSG_BITS_A, 0x40000001u);
            hx_result r = run(v.entry);
            EXPECT_EQ(l(MSG_BITS_A), 0x40000001u | (1u << v.bit));
            EXPECT_EQ(st::w(v.counter), k.counter_after);
            EXPECT_EQ(st::w(v.state), k.state_after);
            EXPECT_EQ(r.insns, k.units);
        }
    }
}

// lea $EB08(pc),a1 / lea $EB20(pc),a1 by bit 1 of the frame count, + 12 with
// the view word 0; the counter's end at 0.
TEST(SlaveEventStates, PickupDescriptorByFrameBitAndViewWord) {
    struct {
        uint16_t view, frame;
        uint16_t counter;
        uint32_t desc;
        uint16_t shape;
    } cases[] = {
        {1, 0x0000, 5, 0x00EB08, 31}, {1, 0x00FD, 5, 0x00EB08, 31}, {0, 0x0000, 5, 0x00EB14, 32},
        {1, 0x0002, 1, 0x00EB20, 33}, {0x8000, 0x00FF, 5, 0x00EB20, 33}, {0, 0x0102, 1, 0x00EB2C, 34},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << k.view << " " << k.frame);
        program({RUN_C40});
        rom_data();
        st::set_w(VIEW_WORD, k.view);
        st::set_w(FRAME_COUNT, k.frame);
        st::set_w(STATE_C40, 2);
        st::set_w(COUNTER_C40, k.counter);
        hx_result r = run(RUN_C40);
        EXPECT_TRUE(hx_calls_match({{SPRITE_PUT, {{HX_A1, k.desc}}}}));
        expect_appended(0, {put_entry(k.shape)});
        EXPECT_EQ(l(MSG_BITS_A), 8u);
        EXPECT_EQ(st::w(COUNTER_C40), k.counter - 1);
        EXPECT_EQ(st::w(STATE_C40), k.counter == 1 ? 0 : 2);
        EXPECT_EQ(r.insns, 15 + ((k.frame & 2) ? 2 : 0) + (k.view == 0 ? 1 : 0) + (k.counter == 1 ? 2 : 0));
    }
}

}  // namespace

}  // namespace event_states_test
