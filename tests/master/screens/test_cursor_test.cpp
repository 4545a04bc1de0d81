// The test cursor's auto-repeat over a synthetic delay table, its step
// routines, and the view toggle with its load entries over a synthetic
// view parameter table.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "cpu68k/qv_kit.h"
#include "tests/harness.h"

extern const qv_fn_desc master_test_cursor_fns[];
extern const uint32_t master_test_cursor_fns_n;

namespace test_cursor_test {

namespace {

constexpr uint32_t REPEAT = 0x003EEA, INC = 0x003FF8, DEC = 0x004000;
constexpr uint32_t VIEW_TOGGLE = 0x003CC6, PARAMS_RELOAD = 0x003DC0, MODE_TOGGLE = 0x003E1A, PARAMS_LOAD = 0x003E28;
constexpr uint32_t SP = 0x10F000;
constexpr uint32_t CURSOR = 0x100C20, STEPS = 0x10C046, COUNT = 0x10C048, SPEED = 0x10C04A;
constexpr uint32_t DELAYS = 0x003FE4;
constexpr uint32_t HELD = 0x100A20, NEW = 0x100A22;   // low bytes 0x100A21, 0x100A23 are read
constexpr uint32_t VIEW_MODE = 0x901F08, REQUEST = 0x90200C, PARAMS = 0x901E80;

uint16_t peek(uint32_t a) { return uint16_t(hx_peek(BOARD_MASTER, a, 2)); }
void poke(uint32_t a, uint16_t v) { hx_poke(BOARD_MASTER, a, 2, v); }

void fill_registers() { hx_fill_registers(qvm_cpu); }
void expect_kept(unsigned d_mask, unsigned a_mask) { hx_expect_kept(qvm_cpu, d_mask, a_mask); }
// Every address the run wrote, the driver's stack slots left out.
std::set<uint32_t> written() { return hx_written_outside(SP - 16, SP); }

class TestCursor : public ::testing::Test {
protected:
    void SetUp() override {
        hx_fresh();
        ASSERT_TRUE(hx_register(qvm_rt, master_test_cursor_fns, master_test_cursor_fns_n));
    }
    hx_result run(uint32_t entry) { return hx_run_returning(qvm_rt, entry, SP); }
    void delays(const std::vector<uint16_t>& d) {
        for (size_t i = 0; i < d.size(); i++) hx_rom_w16(BOARD_MASTER, DELAYS + 2 * uint32_t(i), d[i]);
    }
    // One frame of the calling page: the lever bytes as the reader left them.
    void frame(uint8_t held, uint8_t pressed) {
        poke(HELD, held);
        poke(NEW, pressed);
        run(REPEAT);
    }
    // Holds a direction (bit 0 up, bit 1 down) for `calls` frames from its
    // press; the 1-based frames in which the cursor moved.
    std::vector<int> hold(uint8_t dir, int calls) {
        std::vector<int> steps;
        for (int i = 1; i <= calls; i++) {
            uint16_t before = peek(CURSOR);
            frame(dir, i == 1 ? dir : 0);
            int moved = int16_t(uint16_t(peek(CURSOR) - before));
            for (int k = 0; k < (moved < 0 ? -moved : moved); k++) steps.push_back(i);
        }
        return steps;
    }
};

TEST_F(TestCursor, HeldUpStepsAfterEachDelayOfTheTableThenEveryLastDelay) {
    delays({4, 3, 2, 2, 1, 1, 1, 1, 1, 3});
    // The press frame steps; the count reaches delay[0] = 4 in frame 4
    // (the press frame counts); then 3, 2, 2, 1, 1, 1, 1, 1 frames; then 3.
    EXPECT_EQ(hold(0x01, 25), (std::vector<int>{1, 4, 7, 9, 11, 12, 13, 14, 15, 16, 19, 22, 25}));
    EXPECT_EQ(peek(CURSOR), 13);
    EXPECT_EQ(peek(STEPS), 13);
    EXPECT_EQ(peek(SPEED), 9) << "held at 9";
    EXPECT_EQ(peek(COUNT), 0);

    // Released: nothing counts, count and speed keep their values.
    poke(COUNT, 2);
    frame(0, 0);
    EXPECT_EQ(peek(COUNT), 2);
    EXPECT_EQ(peek(SPEED), 9);
    // A new press restarts them.
    frame(0x01, 0x01);
    EXPECT_EQ(peek(SPEED), 0);
    EXPECT_EQ(peek(COUNT), 1) << "reset by the press, then counted by the held test";
}

TEST_F(TestCursor, HeldDownStepsTheSameWayDownward) {
    delays({4, 3, 2, 2, 1, 1, 1, 1, 1, 3});
    poke(CURSOR, 1);
    EXPECT_EQ(hold(0x02, 16), (std::vector<int>{1, 4, 7, 9, 11, 12, 13, 14, 15, 16}));
    EXPECT_EQ(peek(CURSOR), uint16_t(1 - 10));
    EXPECT_EQ(peek(STEPS), uint16_t(-10));
}

TEST_F(TestCursor, ShortFirstDelayStepsTwiceOnThePressAndZeroStepsEveryCall) {
    struct k_t {
        std::vector<uint16_t> d;
        std::vector<int> steps;
    };
    const k_t cases[] = {
        {{1, 2, 2, 2, 2, 2, 2, 2, 2, 2}, {1, 1, 3, 5, 7}},
        {{0, 2, 2, 2, 2, 2, 2, 2, 2, 2}, {1, 1, 3, 5, 7}},
        {{2, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {1, 2, 3, 4, 5, 6, 7}},
        {{3, 5, 0, 0, 0, 0, 0, 0, 0, 0}, {1, 3, 8, 9, 10}},
    };
    for (const k_t& k : cases) {
        SetUp();
        delays(k.d);
        int frames = k.steps.back();
        EXPECT_EQ(hold(0x01, frames), k.steps) << k.d[0] << " " << k.d[1];
    }
}

TEST_F(TestCursor, DownPressedWhileUpHeldRestartsAndBothHalvesCount) {
    delays({5, 5, 5, 5, 5, 5, 5, 5, 5, 5});
    frame(0x01, 0x01);   // up pressed: cursor 1, count 1
    frame(0x01, 0x00);   // count 2
    EXPECT_EQ(peek(COUNT), 2);
    frame(0x03, 0x02);   // down pressed while up held
    // Up half: held, count 3. Down half: the press steps down and resets
    // count and speed, then the held test counts 1.
    EXPECT_EQ(peek(CURSOR), 0);
    EXPECT_EQ(peek(COUNT), 1);
    EXPECT_EQ(peek(SPEED), 0);
    frame(0x03, 0x00);
    EXPECT_EQ(peek(COUNT), 3) << "both halves count the same word";
    frame(0x03, 0x00);   // up half reaches 4, down half 5: down steps
    EXPECT_EQ(peek(CURSOR), 0xFFFF);
    EXPECT_EQ(peek(COUNT), 0);
    EXPECT_EQ(peek(SPEED), 1);
    EXPECT_EQ(peek(STEPS), 0xFFFF) << "+1 -1 -1";
}

TEST_F(TestCursor, SpeedOutsideTheTableIsClampedAfterTheNextStep) {
    delays({9, 9, 9, 9, 9, 9, 9, 9, 9, 9});
    poke(SPEED, 12);   // reads the word at 0x003FE4 + 24 (synthetic ROM: 0)
    frame(0x01, 0x00);
    EXPECT_EQ(peek(CURSOR), 1);
    EXPECT_EQ(peek(SPEED), 9);
}

TEST_F(TestCursor, RepeatChangesOnlyItsWordsAndTheLowWordsOfD0D1) {
    delays({1, 1, 1, 1, 1, 1, 1, 1, 1, 1});
    poke(HELD, 0x01);
    poke(NEW, 0x01);
    fill_registers();
    hx_result r = run(REPEAT);
    EXPECT_EQ(peek(CURSOR), 2);
    EXPECT_EQ(written(), (std::set<uint32_t>{CURSOR, STEPS, COUNT, SPEED}));
    EXPECT_EQ(qv_d(qvm_cpu, 0) >> 16, 0x1111u);
    EXPECT_EQ(qv_d(qvm_cpu, 1) >> 16, 0x2222u);
    EXPECT_EQ(qv_a(qvm_cpu, 0), DELAYS);
    expect_kept(0xFC, 0x7E);
    // Press half 7 (+2 for inc), held half 17 (+2 for inc), down halves 3 + 3, rts.
    EXPECT_EQ(r.insns, 7 + 2 + 17 + 2 + 3 + 3 + 1);
}

TEST_F(TestCursor, IncAndDecWrapAt16Bits) {
    poke(CURSOR, 0xFFFF);
    fill_registers();
    EXPECT_EQ(run(INC).insns, 2);
    EXPECT_EQ(peek(CURSOR), 0);
    EXPECT_EQ(qvm_cpu.r[QV_Z], 1);
    EXPECT_EQ(qvm_cpu.r[QV_C], 1);
    EXPECT_EQ(run(DEC).insns, 2);
    EXPECT_EQ(peek(CURSOR), 0xFFFF);
    EXPECT_EQ(qvm_cpu.r[QV_N], 1);
    EXPECT_EQ(qvm_cpu.r[QV_C], 1);
    expect_kept(0xFF, 0x7F);
}

// The view parameter table: long v points at two 8-byte records.
constexpr uint32_t BLOCKS = 0x0C0000;
void view_table() {
    for (uint32_t v = 0; v < 4; v++) {
        hx_rom_l(BOARD_MASTER, 0x003E62 + 4 * v, BLOCKS + 0x100 * v);
        for (uint32_t m = 0; m < 2; m++)
            for (uint32_t w = 0; w < 4; w++)
                hx_rom_w16(BOARD_MASTER, BLOCKS + 0x100 * v + 8 * m + 2 * w, uint16_t(0x1000 * (v + 1) + 0x100 * m + w));
    }
}
std::vector<uint32_t> reads;
void log_read(uint32_t addr, int) { reads.push_back(addr); }

struct toggle_case {
    uint16_t pressed, mode_before, mode_after;
    bool loads;
};
const toggle_case toggles[] = {
    {0x0001, 0, 1, true}, {0x0040, 1, 0, true}, {0x0041, 0, 1, true}, {0x00BE, 0, 0, false},
    {0xFFFF, 1, 0, true}, {0x0000, 1, 1, false},
};

TEST_F(TestCursor, ViewToggleFlipsTheModeAndLoadsItsRecord) {
    for (const toggle_case& k : toggles) {
        SetUp();
        view_table();
        poke(0x100A12, k.pressed);
        poke(VIEW_MODE, k.mode_before);
        poke(REQUEST, 2);
        fill_registers();
        reads.clear();
        qvm_rt.read_watch = log_read;
        hx_result r = run(VIEW_TOGGLE);
        qvm_rt.read_watch = nullptr;
        EXPECT_EQ(peek(VIEW_MODE), k.mode_after) << k.pressed;
        if (k.loads) {
            uint16_t base = uint16_t(0x3000 + 0x100 * k.mode_after);
            EXPECT_EQ(peek(PARAMS + 0), base + 0);
            EXPECT_EQ(peek(PARAMS + 4), base + 1);
            EXPECT_EQ(peek(PARAMS + 2), base + 2);
            EXPECT_EQ(written(), (std::set<uint32_t>{VIEW_MODE, PARAMS, PARAMS + 2, PARAMS + 4}));
            for (uint32_t a : reads) EXPECT_NE(a, BLOCKS + 0x200 + 8 * k.mode_after + 6) << "the fourth word";
            EXPECT_EQ(r.insns, 4 - 1 + 3 + 13 + 1);
            EXPECT_EQ(qv_a(qvm_cpu, 0), BLOCKS + 0x200);
        } else {
            EXPECT_TRUE(written().empty());
            EXPECT_EQ(r.insns, 4);
        }
        EXPECT_EQ(qv_d(qvm_cpu, 0) >> 16, 0x1111u);
        expect_kept(0xFE, 0x7E);
    }
}

TEST_F(TestCursor, LoadEntriesLoadWithoutTouchingTheMode) {
    view_table();
    poke(REQUEST, 3);
    poke(VIEW_MODE, 1);
    EXPECT_EQ(run(PARAMS_LOAD).insns, 13);
    EXPECT_EQ(peek(PARAMS + 0), 0x4100);
    EXPECT_EQ(peek(PARAMS + 4), 0x4101);
    EXPECT_EQ(peek(PARAMS + 2), 0x4102);
    EXPECT_EQ(written(), (std::set<uint32_t>{PARAMS, PARAMS + 2, PARAMS + 4}));

    hx_writes.clear();
    poke(REQUEST, 0);
    EXPECT_EQ(run(PARAMS_RELOAD).insns, 2 + 13);
    EXPECT_EQ(peek(PARAMS + 0), 0x1100);
    EXPECT_EQ(peek(VIEW_MODE), 1);

    // The mode toggle runs on into the load; the load's rts returns to its caller.
    EXPECT_EQ(run(MODE_TOGGLE).insns, 2 + 13);
    EXPECT_EQ(peek(VIEW_MODE), 0);
    EXPECT_EQ(peek(PARAMS + 0), 0x1000);
    EXPECT_EQ(peek(PARAMS + 2), 0x1002);
}

}  // namespace

}  // namespace test_cursor_test
