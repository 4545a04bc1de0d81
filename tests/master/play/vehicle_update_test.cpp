// The own vehicle's per-frame update against stubs of its five calls: the
// call order, the height's rise and fall, the slope lookup's edges and the
// easing of the four tilt words frame by frame.
#include <cstdint>
#include <vector>

#include "tests/master/objects/kind_run_fixture.h"

namespace vehicle_update_test {

namespace {

using namespace krt;

// Runs the real routine at UPDATE with its five calls stubbed and checks the height and tilt words
// it derives from the eight corner words. start() builds the machine and the slope table,
// corners() pokes the inputs, and each frame() makes one call whose results stay in memory for the
// next, so easing can be followed over time. slope() repeats the table lookup independently to
// give the expected tilt targets. The first stubbed call is the routine that the vehicle motion
// tests run for real.
constexpr uint32_t UPDATE = 0x0149ac;
constexpr uint32_t CALLS[] = {0x014d54, 0x0158b6, 0x015bf0, 0x016096, 0x0164b8};
constexpr uint32_t A[] = {0x101704, 0x10170a, 0x101710, 0x101716};
constexpr uint32_t B[] = {0x101770, 0x101772, 0x101774, 0x101776};
constexpr uint32_t SKIP = 0x101a1c, SLOW = 0x101a1e, SLOPES = 0x033818;
constexpr uint32_t MEAN_A = 0x100280, MEAN_B = 0x100288, EASED_H = 0x100220, HEIGHT = 0x100104;
constexpr uint32_t TILT_A1 = 0x100282, TILT_B1 = 0x10028a, OUT1 = 0x100108;
constexpr uint32_t TILT_A2 = 0x100284, TILT_B2 = 0x10028c, OUT2 = 0x10010a;

// A straight line gives each entry its own value, from -1700 to 2300, so a wrong index shows.
// Entry 0 isn't 0, so level corners still have a tilt target: 1700 >> 2 = 425.
int16_t slope_word(int k) { return int16_t(k * 5 - 1700); }

void start() {
    fresh_real({UPDATE}, hx_addrs(std::vector<uint32_t>(std::begin(CALLS), std::end(CALLS))));
    // 801 words reach byte offset 1600, the highest the lookup's limit lets through.
    for (int k = 0; k <= 800; k++) rom_w(SLOPES + 2 * k, uint16_t(slope_word(k)));
    hx_writes.clear();
}

void corners(std::vector<int16_t> a, std::vector<int16_t> b) {
    for (int i = 0; i < 4; i++) {
        set_w(A[i], uint16_t(a[i]));
        set_w(B[i], uint16_t(b[i]));
    }
}

void frame() {
    hx_fill_registers(qvm_cpu);
    hx_result r = run(UPDATE);
    ASSERT_TRUE(r.returned && r.balanced);
    ASSERT_EQ(r.fatal, 0);
    ASSERT_TRUE(x68t_traps.empty());
}

// The slope lookup written plainly.
int16_t slope(int16_t diff) {
    // Taking the size as an unsigned word turns -32768 into 32768 instead of wrapping back to a
    // negative.
    uint32_t m = diff < 0 ? uint16_t(-diff) : uint16_t(diff);
    m = (m * 200) >> 6;
    if (m >= 1600) m = 1600;
    // m is a byte offset, made even by dropping bit 0: a difference of 1 gives 3, then 2, which is
    // entry 1 (-1695).
    int16_t t = slope_word(int(m & 0xFFFE) / 2);
    if (diff >= 0) t = int16_t(-t);
    // The shift rounds down, so the signs aren't mirror images: a difference of 1 gives 1695 >> 2
    // = 423, and -1 gives -424.
    return int16_t(t >> 2);
}

using VehicleUpdate = ::testing::Test;

TEST_F(VehicleUpdate, RunsItsFiveCallsAndNothingElseWhileSkipped) {
    start();
    corners({100, 200, 300, 400}, {1, 2, 3, 4});
    set_w(SKIP, 1);
    // Clearing after the pokes leaves just the routine's own writes to be checked.
    hx_writes.clear();
    frame();
    std::vector<uint32_t> want(std::begin(CALLS), std::end(CALLS));
    EXPECT_EQ(call_addrs(), want);
    EXPECT_TRUE(written().empty());
}

// The target is the sum of the two means, and 0x100104 follows 75 below the eased value. From 1000
// towards 1021 the eased word goes to 1020 and 1021, the height to 945 and 946.
TEST_F(VehicleUpdate, HeightRisesAtMost20AFrameAndFallsAtOnce) {
    struct rise_case {
        const char* what;
        int16_t from, to;
        std::vector<int16_t> frames;   // 0x100220 after each frame
    };
    const rise_case cases[] = {
        {"19 up in one frame", 1000, 1019, {1019, 1019}},
        {"20 up is cut to 20", 1000, 1020, {1020, 1020}},
        {"21 up takes two", 1000, 1021, {1020, 1021}},
        {"100 up in five frames of 20", 1000, 1100, {1020, 1040, 1060, 1080, 1100, 1100}},
        {"down at once", 1000, 600, {600, 600}},
        {"down across zero", 10, -300, {-300}},
    };
    for (const rise_case& k : cases) {
        SCOPED_TRACE(k.what);
        start();
        // means: a = (to - 8) and b = 8, each word the same
        int16_t a = int16_t(k.to - 8);
        corners({a, a, a, a}, {8, 8, 8, 8});
        set_w(EASED_H, uint16_t(k.from));
        for (int16_t want : k.frames) {
            frame();
            EXPECT_EQ(int16_t(w(EASED_H)), want);
            EXPECT_EQ(int16_t(w(HEIGHT)), int16_t(want - 75));
        }
        EXPECT_EQ(int16_t(w(MEAN_A)), a);
        EXPECT_EQ(int16_t(w(MEAN_B)), 8);
    }
}

TEST_F(VehicleUpdate, MeansAreArithmeticShiftsOfTheSums) {
    start();
    corners({-1, -2, 0, 0}, {3, 4, 5, 7});
    frame();
    EXPECT_EQ(int16_t(w(MEAN_A)), -1) << "-3 asr 2";
    EXPECT_EQ(int16_t(w(MEAN_B)), 4) << "19 asr 2";
}

TEST_F(VehicleUpdate, SlopeLookupEdgesFromTheFirstTiltTarget) {
    // a1 alone gives diff = a1 on the first axis and -a1 on the second
    const int16_t diffs[] = {0, 1, -1, 63, 511, 512, -511, -512, 5000, 32767, -32768};
    // For -32768 both axes see -32768, because the negation wraps in 16 bits; the cast on -d below
    // copies that.
    for (int16_t d : diffs) {
        SCOPED_TRACE(d);
        start();
        corners({0, d, 0, 0}, {0, 0, 0, 0});
        frame();
        EXPECT_EQ(int16_t(w(TILT_A1)), int16_t(slope(d) >> 3)) << "an eighth of the way from 0";
        EXPECT_EQ(int16_t(w(TILT_A2)), int16_t(slope(int16_t(-d)) >> 3));
        EXPECT_EQ(int16_t(w(TILT_B1)), int16_t(slope(0) >> 3));
        EXPECT_EQ(int16_t(w(OUT1)), int16_t(w(TILT_A1) + w(TILT_B1)));
        EXPECT_EQ(int16_t(w(OUT2)), int16_t(w(TILT_A2) + w(TILT_B2)));
    }
    // 511 reads the entry at byte offset 1596, 512 and beyond the one at 1600
    EXPECT_EQ(slope(511), int16_t(-slope_word(798) >> 2));
    EXPECT_EQ(slope(512), int16_t(-slope_word(800) >> 2));
}

// Each frame adds (target - current) >> 3. From 7 below, that is 0 and the word stays; from 7
// above, -7 >> 3 is -1, so the target is reached. The slow byte makes the shift 5 for the A words
// on both axes: 31 below gives 0 and 32 gives 1, while the B words still go from -32 to -28.
TEST_F(VehicleUpdate, TiltsEaseAnEighthRoundingDownAndTheSlowByteSlowsOnlyTheFirstLookup) {
    struct ease_case {
        const char* what;
        uint8_t slow;
        int16_t start_a, start_b;   // offsets from the target
        int frames;
        int16_t end_a, end_b;       // offsets after the frames
    };
    const ease_case cases[] = {
        {"1-7 above the current value is never reached", 0, -7, -1, 20, -7, -1},
        {"8 above moves 1", 0, -8, -8, 1, -7, -7},
        {"above the target: reached", 0, 7, 60, 40, 0, 0},
        {"slow: 31 below the target stays", 1, -31, -31, 20, -31, -7},
        {"slow: 32 below moves 1", 1, -32, -32, 1, -31, -28},
    };
    for (const ease_case& k : cases) {
        SCOPED_TRACE(k.what);
        start();
        corners({0, 0, 0, 0}, {0, 0, 0, 0});
        const int16_t target = slope(0);
        set_b(SLOW, k.slow);
        set_w(TILT_A1, uint16_t(target + k.start_a));
        set_w(TILT_B1, uint16_t(target + k.start_b));
        set_w(TILT_A2, uint16_t(target + k.start_a));
        set_w(TILT_B2, uint16_t(target + k.start_b));
        for (int f = 0; f < k.frames; f++) frame();
        EXPECT_EQ(int16_t(w(TILT_A1) - target), k.end_a);
        EXPECT_EQ(int16_t(w(TILT_B1) - target), k.end_b);
        EXPECT_EQ(int16_t(w(TILT_A2) - target), k.end_a);
        EXPECT_EQ(int16_t(w(TILT_B2) - target), k.end_b);
    }
}

TEST_F(VehicleUpdate, BudgetUnitsAndWhatItLeaves) {
    start();
    corners({5, 6, 7, 8}, {1, 2, 3, 4});
    set_w(EASED_H, 0);
    hx_fill_registers(qvm_cpu);
    hx_result r = run(UPDATE);
    ASSERT_TRUE(r.returned);
    // 5 calls (+5 stub units); the height with a rise below 20 (23); each axis
    // with small diffs and the slow byte clear (48); the rts
    EXPECT_EQ(r.insns, 5 + 5 + 23 + 2 * 48 + 1);
    EXPECT_EQ(qv_a(qvm_cpu, 0), SLOPES);
    EXPECT_TRUE(qv_d<uint8_t>(qvm_cpu, 0) == 0 || qv_d<uint8_t>(qvm_cpu, 0) == 0xFF);
    hx_expect_kept(qvm_cpu, 0xF8, 0x7E);
}

}  // namespace

}  // namespace vehicle_update_test
