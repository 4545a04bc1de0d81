// The burst elements: hold, draw and stop by their countdowns.
#include "tests/slave/upload_fixture.h"

namespace bursts_test {

namespace {

using namespace upload_t;

constexpr uint32_t BURST_A = 0x00980C, BURST_B = 0x0098D6, PREPARE = 0x009992, STEP = 0x009AA4;
constexpr uint32_t COUNT_A = 0x902180, COUNT_B = 0x902182, SHAPE_A = 0x10D6F8, SHAPE_B = 0x10D6FA;
constexpr uint32_t FRAME = 0x100007, ENTRIES = 0x710020, LINKS = 0x714004;

// Starts from a list that already holds two entries, so a drawn burst must append: the link word
// it writes is the old count 2, and the count becomes 3.
void list_with_two_entries() {
    set_l(0x109000, ENTRIES);
    set_l(0x109004, LINKS);
    set_w(0x109008, 2);
    set_w(0x902702, 5);   // shake offsets: not applied
    set_w(0x902704, 6);
}
// The ROM words in front of the first element: ori.b #1,d1 at four of them,
// ori.b #0,d0 at the others.
void burst_a_data_words() {
    // The twelve longs from 0x00980C up to 0x00983C run as instructions before the element itself,
    // which is the 12 added to the instruction count in the first test.
    for (uint32_t a = 0x00980C; a < 0x00983C; a += 4) {
        bool d1 = a == 0x00980C || a == 0x009814 || a == 0x00981C || a == 0x00982C;
        hx_rom_w16(BOARD_SLAVE, a, d1 ? 0x0001 : 0x0000);
        hx_rom_w16(BOARD_SLAVE, a + 2, d1 ? 0x0001 : 0x0000);
    }
}

// The countdown is compared as a signed word: 46 and above holds, 45 down to 1 draws, zero or
// negative stops.
enum burst_path { HOLD, DRAW, STOP };
struct burst_case {
    uint16_t count;
    uint8_t frame;
    burst_path path;
};
// Both sides of each limit are here: 46 against 45, 1 against 0, and 0x7FFF against 0x8000, where
// the sign flips. Frames 1 and 2 at count 45 show the odd and even draw.
const burst_case cases[] = {
    {46, 0, HOLD},  {100, 1, HOLD}, {0x7FFF, 0, HOLD}, {45, 1, DRAW}, {45, 2, DRAW},
    {1, 3, DRAW},   {0, 1, STOP},   {0x8000, 1, STOP}, {0xFFFF, 0, STOP},
};

TEST(SlaveBursts, FirstBurstHoldsDrawsAndStopsByItsCountdown) {
    for (const burst_case& k : cases) {
        SCOPED_TRACE(::testing::Message() << k.count << " frame " << int(k.frame));
        fresh();
        burst_a_data_words();
        list_with_two_entries();
        set_w(COUNT_A, k.count);
        set_w(SHAPE_A, 1500);
        set_b(FRAME, k.frame);
        hx_fill_registers(qvs_cpu);
        // Bit 0 starts clear, so 0x41 afterwards proves that the data words were executed.
        qv_set_d<uint8_t>(qvs_cpu, 1, 0x40);
        hx_writes.clear();
        hx_result r = run(BURST_A);
        bool odd = k.frame & 1;
        // Count 45 on frame 1 gives 12 + 9 + 15 + 4 = 40 instructions, and 39 on frame 2, where
        // the shape does not advance. A stop from zero is one shorter than a stop from a negative
        // count.
        int64_t units = k.path == HOLD ? 8 : k.path == STOP ? (k.count ? 5 : 4) : 9 + 15 + (odd ? 4 : 3);
        EXPECT_EQ(r.insns, 12 + units);
        EXPECT_EQ(qv_d(qvs_cpu, 0) & 0xFFFF, k.count) << "the countdown as read";
        EXPECT_EQ(qv_d(qvs_cpu, 1) & 0xFF, 0x41u) << "the data words set bit 0 of D1";
        std::set<uint32_t> want;
        if (k.path == HOLD) {
            EXPECT_EQ(w(COUNT_A), k.count - 1);
            // Holding reloads the first shape whatever was there, here 1500, so drawing later
            // begins at 1003.
            EXPECT_EQ(w(SHAPE_A), 1003);
            want = {COUNT_A, SHAPE_A};
        } else if (k.path == STOP) {
            EXPECT_EQ(w(COUNT_A), 0);
            // The count is written even when it was already zero.
            want = {COUNT_A};
        } else {
            EXPECT_EQ(w(COUNT_A), k.count - 1);
            EXPECT_EQ(w(SHAPE_A), odd ? 1501 : 1500);
            // The entry carries the shape from before the advance: on an odd frame 1500 is drawn
            // and 1501 is stored for the next one.
            const uint16_t entry[8] = {1500, 0, 512, 288, 288, 288, 1, 0};
            for (int j = 0; j < 8; j++) {
                EXPECT_EQ(w(ENTRIES + 2 * uint32_t(j)), entry[j]) << j;
                want.insert(ENTRIES + 2 * uint32_t(j));
            }
            EXPECT_EQ(w(LINKS), 2);
            EXPECT_EQ(w(0x109008), 3);
            // Eight words make an entry of 16 bytes; a link is one word, so its pointer moves by
            // 2.
            EXPECT_EQ(l(0x109000), ENTRIES + 16);
            EXPECT_EQ(l(0x109004), LINKS + 2);
            EXPECT_EQ(qv_a(qvs_cpu, 0), LINKS + 2);
            want.insert({COUNT_A, LINKS, 0x109000, 0x109004, 0x109008});
            // Even frames must not write the shape word at all, not even with its old value.
            if (odd) want.insert(SHAPE_A);
        }
        // The sets must be equal, so a stray write fails the test as surely as a missing one.
        EXPECT_EQ(written(), want);
    }
}

TEST(SlaveBursts, SecondBurstRunsTheWhiteoutAndClearsTheScreenWordsWhenItStops) {
    for (const burst_case& k : cases) {
        SCOPED_TRACE(::testing::Message() << k.count << " frame " << int(k.frame));
        fresh({PREPARE, STEP});
        list_with_two_entries();
        set_w(COUNT_B, k.count);
        set_w(SHAPE_B, 2000);
        set_b(FRAME, k.frame);
        set_w(0x901BD0, 0x1111);
        set_w(0x901BD4, 0x2222);
        set_w(0x901BD6, 0x3333);
        hx_writes.clear();
        hx_result r = run(BURST_B);
        bool odd = k.frame & 1;
        // The separate 1 stands only on the two paths that call a stubbed routine; stopping calls
        // neither.
        int64_t units = k.path == HOLD ? 9 + 1 : k.path == STOP ? (k.count ? 8 : 7) : 11 + 1 + 15 + (odd ? 4 : 3);
        EXPECT_EQ(r.insns, units);
        if (k.path == HOLD) {
            EXPECT_TRUE(hx_calls_match({{PREPARE}}));
            EXPECT_EQ(w(COUNT_B), k.count - 1);
            EXPECT_EQ(w(SHAPE_B), 1003);
            EXPECT_EQ(written(), (std::set<uint32_t>{COUNT_B, SHAPE_B}));
        } else if (k.path == STOP) {
            EXPECT_TRUE(hx_calls.empty());
            EXPECT_EQ(written(), (std::set<uint32_t>{COUNT_B, 0x901BD0, 0x901BD4, 0x901BD6}));
            // The OR is zero only if all four words are zero.
            EXPECT_EQ(w(COUNT_B) | w(0x901BD0) | w(0x901BD4) | w(0x901BD6), 0);
        } else {
            EXPECT_TRUE(hx_calls_match({{STEP}}));
            // Drawing sets the first screen word and leaves the second alone; only stopping clears
            // it.
            EXPECT_EQ(w(0x901BD0), 0xFFFF);
            EXPECT_EQ(w(0x901BD4), 0x2222);
            EXPECT_EQ(w(COUNT_B), k.count - 1);
            EXPECT_EQ(w(SHAPE_B), odd ? 2001 : 2000);
            const uint16_t entry[8] = {2000, 0, 512, 264, 383, 383, 48, 0};
            for (int j = 0; j < 8; j++) EXPECT_EQ(w(ENTRIES + 2 * uint32_t(j)), entry[j]) << j;
            EXPECT_EQ(w(LINKS), 2);
            EXPECT_EQ(w(0x109008), 3);
        }
    }
}

TEST(SlaveBursts, FromFortySixOneHoldingFrameThenFortyFiveDrawnThenStopped) {
    fresh({PREPARE, STEP});
    // Both shape words are left unset, since the holding frame 0 loads 1003 before anything is
    // drawn.
    set_w(COUNT_A, 46);
    set_w(COUNT_B, 46);
    for (int f = 0; f < 48; f++) {
        set_b(FRAME, uint8_t(f));
        // The list is emptied before each frame, so the count read below covers this frame alone:
        // 2 means one entry from each burst.
        set_l(0x109000, 0x710000);
        set_l(0x109004, 0x714000);
        set_w(0x109008, 0);
        run(BURST_A);
        run(BURST_B);
        int drawn = w(0x109008);
        // Frame 0 takes 46 to 45, frame f then draws with count 46 - f, and frame 45 leaves 0, so
        // frames 46 and 47 stop.
        EXPECT_EQ(drawn, f >= 1 && f <= 45 ? 2 : 0) << f;
    }
    // 45 drawn frames 1 ... 45: the shape advanced on the 23 odd ones.
    EXPECT_EQ(w(SHAPE_A), 1003 + 23);
    EXPECT_EQ(w(SHAPE_B), 1003 + 23);
    EXPECT_EQ(w(COUNT_A), 0);
    // Both bursts hold on frame 0, yet there is one call, because only the second burst uses these
    // routines.
    EXPECT_EQ(hx_calls_to(PREPARE), 1);
    EXPECT_EQ(hx_calls_to(STEP), 45);
}

}  // namespace

}  // namespace bursts_test
