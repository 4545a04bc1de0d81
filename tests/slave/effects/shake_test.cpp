// The screen shake: idle, waiting and shaking by the sign of countdown - 30,
// the offset pair by a scripted random word, a repeated index moving on.
#include "tests/slave/sprite_put_fixture.h"

namespace shake_test {

namespace {

using namespace sprite_put_t;

constexpr uint32_t SHAKE = 0x015E08, RTS_15EB4 = 0x015EB4, RTS_15ED8 = 0x015ED8, RANDOM = 0x010918;
constexpr uint32_t COUNTDOWN = 0x902700, LAST_PAIR = 0x10EB1E, RANDOM_WORD = 0x107100, OFFSETS = 0x015E90;

uint16_t scripted_random;   // the word the random stub leaves in 0x107100

void setup() {
    hx_fresh();
    ASSERT_TRUE(st::program({SHAKE, RTS_15EB4, RTS_15ED8}, {},
                            {{RANDOM, [] { st::set_w(RANDOM_WORD, scripted_random); }}}));
    for (uint16_t i = 0; i < 8; i++) rom_words(OFFSETS + 4u * i, {uint16_t(i + 1), uint16_t(0xFFF0 - i)});
}

// Units: idle 8, waiting 8 (+1 per hook each), shaking 22 or 23 with the
// repeat's addq, + the random stub's unit.
TEST(SlaveShake, CountdownStatesAndOffsets) {
    struct {
        uint16_t count;
        bool shakes;
        uint16_t count_after;
    } cases[] = {{0, false, 0},       {30, false, 29},       {29, true, 28},        {1, true, 0},
                 {0x8000, false, 0x7FFF}, {0x801D, false, 0x801C}, {0x801E, true, 0x801D}, {0xFFFF, true, 0xFFFE},
                 {31, false, 30}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.count);
        setup();
        st::set_w(COUNTDOWN, k.count);
        set_w(SHAKE_X, 0x1234);
        set_w(SHAKE_Y, 0x5678);
        st::set_w(LAST_PAIR, 6);
        scripted_random = 0x0008;   // index 2
        hx_result r = run(SHAKE);
        EXPECT_EQ(w(COUNTDOWN), k.count_after);
        if (k.count == 0) {
            EXPECT_EQ(w(SHAKE_X), 0);
            EXPECT_EQ(w(SHAKE_Y), 0);
            EXPECT_EQ(r.insns, 8 + 2);
            EXPECT_TRUE(hx_calls_match({}));
        } else if (!k.shakes) {
            EXPECT_EQ(w(SHAKE_X), 0x1234);
            EXPECT_EQ(w(SHAKE_Y), 0x5678);
            EXPECT_EQ(r.insns, 8 + 2);
            EXPECT_TRUE(hx_calls_match({}));
        } else {
            EXPECT_EQ(w(SHAKE_X), 3);
            EXPECT_EQ(w(SHAKE_Y), 0xFFEE);
            EXPECT_EQ(w(LAST_PAIR), 2);
            EXPECT_EQ(qv_a(qvs_cpu, 0), OFFSETS);
            EXPECT_EQ(r.insns, 22 + 2 + 1);
            EXPECT_TRUE(hx_calls_match({{RANDOM, {}}}));
        }
    }
}

// Bits 2-4 of the new random word pick the pair; the index used last moves
// on to the next one (7 to 0), and 0x10EB1E holds the pair actually used.
TEST(SlaveShake, RepeatedIndexMovesOn) {
    struct {
        uint16_t random, last, used;
    } cases[] = {{0x001C, 7, 0}, {0x001C, 6, 7}, {0xFFE3, 0, 1}, {0xFFE3, 3, 0}, {0x0014, 5, 6}, {0x0014, 0xFFFF, 5}};
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << k.random << " " << k.last);
        setup();
        st::set_w(COUNTDOWN, 29);
        st::set_w(LAST_PAIR, k.last);
        scripted_random = k.random;
        hx_result r = run(SHAKE);
        EXPECT_EQ(w(LAST_PAIR), k.used);
        EXPECT_EQ(w(SHAKE_X), k.used + 1);
        EXPECT_EQ(w(SHAKE_Y), uint16_t(0xFFF0 - k.used));
        EXPECT_EQ(qv_d<uint16_t>(qvs_cpu, 0), 4 * k.used);
        bool repeat = ((k.random & 0x1C) >> 2) == k.last;
        EXPECT_EQ(r.insns, (repeat ? 23 : 22) + 2 + 1);
    }
}

// A shake started with 30: one waiting frame, 29 shaking frames, then idle
// with both offsets back to 0; no two shaking frames share a pair.
TEST(SlaveShake, ThirtyRunsOneWaitingAndTwentyNineShakingFrames) {
    setup();
    st::set_w(COUNTDOWN, 30);
    st::set_w(LAST_PAIR, 0);
    int shaking = 0;
    uint16_t last = 0xFFFF;
    for (int f = 0; f < 31; f++) {
        scripted_random = 0x0004;   // always index 1
        hx_calls.clear();
        run(SHAKE);
        if (!hx_calls.empty()) {
            shaking++;
            EXPECT_NE(w(LAST_PAIR), last) << f;
            last = w(LAST_PAIR);
        }
    }
    EXPECT_EQ(shaking, 29);
    EXPECT_EQ(w(COUNTDOWN), 0);
    EXPECT_EQ(w(SHAKE_X), 0);
    EXPECT_EQ(w(SHAKE_Y), 0);
}

}  // namespace

}  // namespace shake_test
