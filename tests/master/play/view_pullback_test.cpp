// The view pull-back, both copies through one table.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "cpu68k/qv_kit.h"
#include "tests/harness.h"

// Checks the pull-back, found at two addresses with the same expected results, and the swing at
// 0x013620. Both read the timer at 0x100922 to choose a branch and add steps to some of the same
// view words, so each table row starts from a fresh machine. The last test instead keeps one
// machine for 91 calls to follow the swing's ramp over time. Sums wrap at 16 bits, and the
// expected values are cast to match.
extern const qv_fn_desc master_view_pullback_fns[];
extern const uint32_t master_view_pullback_fns_n;

namespace view_pullback_test {

namespace {

constexpr uint32_t SP = 0x10F000;
uint16_t w(uint32_t a) { return uint16_t(hx_peek(BOARD_MASTER, a, 2)); }
void set_w(uint32_t a, uint16_t v) { hx_poke(BOARD_MASTER, a, 2, v); }

// A stop word of 0 ends the routine with no write. Otherwise the mode is 2 from a timer of 120 and
// 1 below it. The view words move while the countdown isn't 0, by the larger steps when the toggle
// is 0.
TEST(ViewPullback, BothCopies) {
    struct row {
        uint16_t stop, timer, countdown, toggle;
        uint16_t mode;                      // 0x900f8c after (0: not written)
        int16_t e80, e82, e84;              // steps of the view words
        int64_t insns;
    };
    const row rows[] = {
        {0, 100, 50, 0, 0, 0, 0, 0, 3},
        {1, 120, 50, 0, 2, 20, 14, 62, 18},
        {1, 119, 50, 0, 1, 20, 14, 62, 19},
        {1, 119, 50, 1, 1, 16, 8, 48, 18},
        {1, 200, 0, 0, 2, 0, 0, 0, 10},
    };
    for (uint32_t entry : {0x0135A0u, 0x0136D6u}) {
        for (const row& k : rows) {
            SCOPED_TRACE(testing::Message() << std::hex << entry << " " << std::dec << k.timer << " " << k.countdown);
            hx_fresh();
            ASSERT_TRUE(hx_register(qvm_rt, master_view_pullback_fns, master_view_pullback_fns_n));
            set_w(0x100960, k.stop);
            set_w(0x100922, k.timer);
            set_w(0x10C91E, k.countdown);
            set_w(0x10C920, k.toggle);
            set_w(0x901E80, 0x1000);
            set_w(0x901E82, 0x2000);
            // Near the top on purpose: the step of 62 wraps it to 0x002E.
            set_w(0x901E84, 0xFFF0);
            set_w(0x100970, 0x0010);
            hx_writes.clear();
            hx_fill_registers(qvm_cpu);
            hx_result r = hx_run_returning(qvm_rt, entry, SP);
            EXPECT_EQ(r.insns, k.insns);
            if (!k.stop) {
                EXPECT_TRUE(hx_written_outside(SP - 16, SP).empty());
                continue;
            }
            EXPECT_EQ(w(0x900F8C), k.mode);
            // The 0x1111 is left from the register fill: the routine changes just the low word of
            // D0.
            EXPECT_EQ(qv_d(qvm_cpu, 0), 0x11110000u | k.mode);
            EXPECT_EQ(w(0x100970), uint16_t(0x0010 - 172)) << "wraps";
            EXPECT_EQ(w(0x901E80), uint16_t(0x1000 + k.e80));
            EXPECT_EQ(w(0x901E82), uint16_t(0x2000 + k.e82));
            EXPECT_EQ(w(0x901E84), uint16_t(0xFFF0 + k.e84));
            // With the countdown at 0 these two are still written, but the countdown itself isn't,
            // so it can't wrap.
            std::set<uint32_t> want = {0x900F8C, 0x100970};
            if (k.countdown) {
                want.insert({0x10C91E, 0x901F08, 0x901E80, 0x901E82, 0x901E84});
                EXPECT_EQ(w(0x10C91E), k.countdown - 1);
                EXPECT_EQ(w(0x901F08), 1);
            }
            EXPECT_EQ(hx_written_outside(SP - 16, SP), want);
            hx_expect_kept(qvm_cpu, 0xFE, 0x7F);
        }
    }
}

// The swing: nothing while 0x10c932 is set or the timer is below 91; the
// view words only while the toggle copy is 0; the per-axis steps below 163,
// the heading step from 163; the ramp and its quarter.
TEST(ViewPullback, Swing) {
    // axes tells whether the timer is below 163. If so, 0x100974 and 0x100976 move by 5 and -7 and
    // 0x100970 by 0x0100; from 163 the first two stay and 0x100970 moves by 0x0080.
    struct row {
        uint16_t c932, timer, toggle, count, ramp;
        bool runs, axes;
        uint16_t count_after, ramp_after;
        int64_t insns;
    };
    // The timers 90 and 91, and 162 and 163, sit on either side of the two limits. With a count
    // left the ramp climbs or holds at 24; with none it drops by one, even from 0.
    const row rows[] = {
        {1, 200, 0, 66, 0, false, false, 66, 0, 3},
        {0, 90, 0, 66, 0, false, false, 66, 0, 6},
        {0, 91, 0, 66, 0, true, true, 65, 1, 32},
        {0, 162, 1, 1, 24, true, true, 0, 24, 27},
        {0, 163, 0, 0, 24, true, false, 0, 23, 22},
        {0, 0xFFFF, 1, 0, 0, true, false, 0, 0xFFFF, 19},
    };
    for (const row& k : rows) {
        SCOPED_TRACE(k.timer);
        hx_fresh();
        ASSERT_TRUE(hx_register(qvm_rt, master_view_pullback_fns, master_view_pullback_fns_n));
        set_w(0x10C932, k.c932);
        set_w(0x100922, k.timer);
        set_w(0x10C920, k.toggle);
        set_w(0x10C93A, k.count);
        set_w(0x10C93C, k.ramp);
        set_w(0x10C93E, 5);
        set_w(0x10C940, 0xFFF9);
        set_w(0x10C942, 0x0100);
        set_w(0x10C944, 0x0080);
        set_w(0x100970, 0x1000);
        set_w(0x100972, 0x2000);
        set_w(0x100974, 0x3000);
        set_w(0x100976, 0x4000);
        set_w(0x901E82, 0x0010);
        set_w(0x901E84, 0x0020);
        hx_writes.clear();
        hx_fill_registers(qvm_cpu);
        hx_result r = hx_run_returning(qvm_rt, 0x013620, SP);
        EXPECT_EQ(r.insns, k.insns);
        if (!k.runs) {
            EXPECT_TRUE(hx_written_outside(SP - 16, SP).empty());
            continue;
        }
        const bool words = !k.toggle;
        EXPECT_EQ(w(0x901F08), words ? 1 : 0);
        EXPECT_EQ(w(0x901E82), words ? 0x0017 : 0x0010);
        EXPECT_EQ(w(0x901E84), words ? 0x0034 : 0x0020);
        EXPECT_EQ(w(0x100974), k.axes ? 0x3005 : 0x3000);
        EXPECT_EQ(w(0x100976), k.axes ? 0x3FF9 : 0x4000);
        EXPECT_EQ(w(0x100970), k.axes ? 0x1100 : 0x1080);
        EXPECT_EQ(w(0x10C93A), k.count_after);
        EXPECT_EQ(w(0x10C93C), k.ramp_after);
        // The quarter is taken unsigned: a ramp of 0xFFFF adds 0x3FFF, not -1, so 0x2000 becomes
        // 0x5FFF.
        EXPECT_EQ(w(0x100972), uint16_t(0x2000 + (k.ramp_after >> 2)));
        EXPECT_EQ(qv_d(qvm_cpu, 0), 0x11110000u | uint16_t(k.ramp_after >> 2)) << "the last step added";
        hx_expect_kept(qvm_cpu, 0xFE, 0x7F);
    }
}

// From the play state's start values (66, 0): the ramp climbs to 24, holds
// until the count has run out, then falls by one a frame and wraps.
TEST(ViewPullback, SwingRamp) {
    hx_fresh();
    ASSERT_TRUE(hx_register(qvm_rt, master_view_pullback_fns, master_view_pullback_fns_n));
    set_w(0x10C93A, 66);
    set_w(0x10C93C, 0);
    set_w(0x10C920, 1);
    std::vector<uint16_t> ramp;
    uint32_t quarters = 0;
    for (int frame = 0; frame < 91; frame++) {
        // 300 down to 210 stays above both timer limits, so each call advances the ramp and none
        // takes the per-axis steps.
        set_w(0x100922, uint16_t(300 - frame));
        hx_run_returning(qvm_rt, 0x013620, SP);
        ramp.push_back(w(0x10C93C));
        // The climb adds 66, the hold 252 and the fall 60, 378 over 90 frames. The wrapped ramp in
        // the last frame then adds 16383 at once, for a total of 16761.
        quarters += ramp.back() >> 2;
    }
    EXPECT_EQ(ramp[0], 1);
    EXPECT_EQ(ramp[23], 24);
    EXPECT_EQ(ramp[65], 24) << "held while the count runs";
    // The call of frame 65 takes the count to 0 but still holds 24, so the fall starts one call
    // later.
    EXPECT_EQ(ramp[66], 23);
    EXPECT_EQ(ramp[89], 0);
    EXPECT_EQ(ramp[90], 0xFFFF) << "keeps falling";
    EXPECT_EQ(w(0x10C93A), 0);
    EXPECT_EQ(w(0x100972), uint16_t(quarters));
}

}  // namespace

}  // namespace view_pullback_test
