// The leaves of play state E: sound-0x15 countdown, the two display timers,
// the view word copy, the DSP view-list head and the request release.
#include <gtest/gtest.h>

#include <set>

#include "board/board.h"
#include "cpu68k/qv_kit.h"
#include "tests/harness.h"

// Runs each small play routine alone on a fresh board and checks the memory, the registers and in
// places the instruction count it leaves. A test pokes the input words, calls run() with the
// routine's address and reads the results back. run() empties the write log first, so written()
// tells what the last routine wrote and not what the test poked. Board memory is kept between the
// runs of one test, which the checks over several calls rely on.
extern const qv_fn_desc master_play_leaves_fns[];
extern const uint32_t master_play_leaves_fns_n;

namespace play_leaves_test {

namespace {

constexpr uint32_t SOUND15 = 0x014768, T2882 = 0x014810, T2880 = 0x01483C, COPY_VIEW = 0x014718,
                   HEAD2 = 0x014754, RELEASE = 0x014956, SP = 0x10F000;

uint16_t w(uint32_t a) { return uint16_t(hx_peek(BOARD_MASTER, a, 2)); }
void set_w(uint32_t a, uint16_t v) { hx_poke(BOARD_MASTER, a, 2, v); }
uint8_t dp(uint32_t a) { return board_mem.dpram[(a & 0xFFF) >> 1]; }
void dp(uint32_t a, uint8_t v) { board_mem.dpram[(a & 0xFFF) >> 1] = v; }

class Leaves : public ::testing::Test {
protected:
    void SetUp() override {
        hx_fresh();
        ASSERT_TRUE(hx_register(qvm_rt, master_play_leaves_fns, master_play_leaves_fns_n));
    }
    static hx_result run(uint32_t entry) {
        hx_writes.clear();
        // The fill gives the registers known values, so a change shows: D0 starts with 0x1111 in
        // its high word, which the sound test expects to find again.
        hx_fill_registers(qvm_cpu);
        return hx_run_returning(qvm_rt, entry, SP);
    }
    static std::set<uint32_t> written() { return hx_written_outside(SP - 16, SP); }
};

TEST_F(Leaves, SoundFifteenOncePerSecondOfTheLastFive) {
    struct row {
        uint16_t mode, count, time;
        bool posts;
    };
    // A post needs a nonzero mode, a nonzero count and a time equal to the count: 3 against 3
    // posts, 2 against 3 does not, and 0 against 0 is equal but still silent.
    const row rows[] = {{1, 3, 3, true}, {1, 2, 3, false}, {0, 3, 3, false}, {1, 0, 0, false}, {1, 5, 0x10, false}};
    for (const row& k : rows) {
        SCOPED_TRACE(k.count);
        set_w(0x902010, k.mode);
        set_w(0x10C92A, k.count);
        set_w(0x901900, k.time);
        run(SOUND15);
        EXPECT_EQ(w(0x10C92A), k.posts ? k.count - 1 : k.count);
        if (k.posts) {
            // One long write fills both bytes: 0x15 lands at 0xA0043D and 0x40 at 0xA0043F, the
            // odd bytes of the two words.
            EXPECT_EQ(hx_writes_at(0xA0043C), std::vector<uint32_t>{0x00150040});
            EXPECT_EQ(dp(0xA0043D), 0x15);
            EXPECT_EQ(dp(0xA0043F), 0x40);
        } else {
            EXPECT_TRUE(written().empty());
        }
        if (k.mode) {
            EXPECT_EQ(qv_d(qvm_cpu, 0), 0x11110000u | k.count) << "D0.w as read";
        }
    }
    // the count 3 at time 3 posts once, then waits for the time to change
    set_w(0x902010, 1);
    set_w(0x10C92A, 3);
    set_w(0x901900, 3);
    run(SOUND15);
    run(SOUND15);
    EXPECT_EQ(w(0x10C92A), 2);
    EXPECT_TRUE(written().empty());
}

TEST_F(Leaves, Timer2882AtFrame1800) {
    struct row {
        uint16_t mode, frames, gate;
        bool fires;
    };
    // The frame word must be exactly 1800, so 1799 and 1801 both leave everything alone. Firing
    // sets it back to 600, which is 1200 frames short of the next match.
    const row rows[] = {{0, 1800, 0, true}, {0, 1799, 0, false}, {0, 1801, 0, false}, {0, 1800, 1, false},
                        {1, 1800, 0, false}};
    for (const row& k : rows) {
        set_w(0x902010, k.mode);
        set_w(0x10C934, k.frames);
        set_w(0x1009F0, k.gate);
        set_w(0x902882, 0);
        run(T2882);
        EXPECT_EQ(w(0x902882), k.fires ? 180 : 0) << k.frames;
        EXPECT_EQ(w(0x10C934), k.fires ? 600 : k.frames);
        hx_expect_kept(qvm_cpu, 0xFF, 0x7F);
    }
}

TEST_F(Leaves, Timer2880AfterSixtyFramesWithoutShots) {
    set_w(0x103B00, 0);
    // Two runs bring 58 to 60: the first writes only the count 59, the second reaches 60 and sets
    // 0x902880 to 180.
    set_w(0x1009F2, 58);
    run(T2880);
    EXPECT_EQ(written(), std::set<uint32_t>{0x1009F2});
    run(T2880);
    EXPECT_EQ(w(0x902880), 180);
    EXPECT_EQ(w(0x1009F2), 60);
    set_w(0x902880, 0);
    run(T2880);
    EXPECT_EQ(w(0x902880), 0) << "not again at 61";
    // a shot left resets the count, at the second rts
    set_w(0x103B00, 2);
    hx_result r = run(T2880);
    EXPECT_EQ(w(0x1009F2), 0);
    EXPECT_EQ(r.insns, 6);
    // the other mode neither counts nor resets
    set_w(0x902010, 1);
    set_w(0x1009F2, 7);
    r = run(T2880);
    EXPECT_TRUE(written().empty());
    EXPECT_EQ(r.insns, 3);
}

TEST_F(Leaves, CopyViewWordsAndListHead) {
    set_w(0x901F08, 1);
    // The three values repeat the low byte of their source address, so words copied in a wrong
    // order would show.
    set_w(0x901E84, 0x84);
    set_w(0x901E80, 0x80);
    set_w(0x901E82, 0x82);
    set_w(0x902010, 0);
    run(COPY_VIEW);
    EXPECT_EQ(written(), std::set<uint32_t>{0x10C920});
    EXPECT_EQ(w(0x10C920), 1);
    set_w(0x902010, 1);
    run(COPY_VIEW);
    EXPECT_EQ(written(), (std::set<uint32_t>{0x10C920, 0x10C922, 0x10C924, 0x10C926, 0x10C928}));
    EXPECT_EQ(w(0x10C924), 0x84);
    EXPECT_EQ(w(0x10C926), 0x80);
    EXPECT_EQ(w(0x10C928), 0x82);

    hx_poke(BOARD_MASTER, 0x100820, 4, 0x20C040);
    run(HEAD2);
    for (uint32_t a : {0x20C040u, 0x20C044u, 0x20C048u}) EXPECT_EQ(hx_peek(BOARD_MASTER, a, 4), 0x7FFFu);
    EXPECT_EQ(written(), (std::set<uint32_t>{0x20C040, 0x20C044, 0x20C048}));
    // A3 is left just past the three longs, at the head plus 12, while the pointer at 0x100820
    // still holds the head itself.
    EXPECT_EQ(qv_a(qvm_cpu, 3), 0x20C04Cu);
    EXPECT_EQ(qv_d(qvm_cpu, 0), 0x7FFFu);
    EXPECT_EQ(hx_peek(BOARD_MASTER, 0x100820, 4), 0x20C040u);
}

TEST_F(Leaves, ReleaseKeepsTheRequestNumber) {
    dp(0xA00435, 0x21);
    dp(0xA00437, 0x40);
    hx_result r = run(RELEASE);
    EXPECT_EQ(dp(0xA00435), 0x21);
    EXPECT_EQ(dp(0xA00437), 0);
    EXPECT_EQ(qv_d(qvm_cpu, 0) & 0xFFFF, 0u);
    EXPECT_EQ(r.insns, 4);
    // Mask 0xFE leaves out D0, whose low word the routine clears.
    hx_expect_kept(qvm_cpu, 0xFE, 0x7F);
}

}  // namespace

}  // namespace play_leaves_test
