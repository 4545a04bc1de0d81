// The three countdown words: steps (the field of 0x100870, the request at 0,
// the second count of 0x901D68) and starts (600 and the flag, or the tail
// through the ROM table 0x02A828 to a stub handler).
#include "tests/master/play/play_fixture.h"

// Drives three countdown timers, each with a step routine and a start routine, from one table of
// addresses and expected values. A step lowers the timer's word, shows the timer's bit in FIELD
// and writes a request long to SLOT when the word reaches 0. A start reloads a running timer, and
// for a stopped one jumps to a handler chosen by a record. The third timer also depends on GATE,
// which its step tests and its start reloads.
extern const qv_fn_desc master_countdown_timers_fns[];
extern const uint32_t master_countdown_timers_fns_n;

namespace countdown_timers_test {

namespace {

using namespace pt;

constexpr uint32_t FIELD = 0x100870, SLOT = 0xA00434, GATE = 0x901D66;

// One row per timer: entries of the step and start routines, the countdown word, the flag word a
// start raises, the timer's mask in FIELD, and the long its step writes to SLOT on reaching 0.
struct timer {
    uint32_t step, start, word, flag;
    uint16_t bit;
    uint32_t request;
};
const timer timers[] = {
    {0x02A720, 0x02A848, 0x901D60, 0x102302, 0x0100, 0x00120000},
    {0x02A7AE, 0x02A884, 0x901D64, 0x102304, 0x0200, 0x00120000},
    {0x02A758, 0x02A862, 0x901D68, 0x102306, 0x0400, 0x00130000},
};

class Timers : public ::testing::Test {
protected:
    void SetUp() override {
        hx_fresh();
        ASSERT_TRUE(hx_register(qvm_rt, master_countdown_timers_fns, master_countdown_timers_fns_n));
        // With GATE at 0 the third timer's step clears its word instead of counting, so the
        // default must be non-zero.
        set_w(GATE, 8);
    }
    static hx_result run(uint32_t entry) { return hx_run_returning(qvm_rt, entry, SP); }
};

// Traced from 2: the first step gives 1 with the bit set, the second gives 0 with the bit still
// set and one request, and the third only clears the bit.
TEST_F(Timers, TheStepToZeroRequestsAndTheNextStepClearsTheBit) {
    for (const timer& t : timers) {
        // The framework calls SetUp once per test, so the loop calls it again to give each timer
        // clean memory and an empty log.
        SetUp();
        set_w(t.word, 2);
        set_w(FIELD, 0x0001);
        run(t.step);
        EXPECT_EQ(w(t.word), 1);
        EXPECT_EQ(w(FIELD), 0x0001 | t.bit);
        EXPECT_TRUE(hx_writes_at(SLOT).empty());
        run(t.step);
        EXPECT_EQ(w(t.word), 0);
        EXPECT_EQ(w(FIELD), 0x0001 | t.bit) << "still shown on the step that ends it";
        EXPECT_EQ(hx_writes_at(SLOT), std::vector<uint32_t>{t.request});
        // Drops the request already seen, so the checks below cover the third step alone.
        hx_writes.clear();
        run(t.step);
        EXPECT_EQ(w(FIELD), 0x0001);
        EXPECT_EQ(qv_d<uint16_t>(qvm_cpu, 0), 0x0001);
        EXPECT_TRUE(hx_writes_at(SLOT).empty());
        // The third timer is left out because its step at 0 does write the word, together with
        // GATE.
        if (t.word != 0x901D68) {
            EXPECT_TRUE(hx_writes_at(t.word).empty()) << "a word at 0 is not written";
        }
    }
}

TEST_F(Timers, TheFieldShowsOnlyTheTimerOfTheLastStep) {
    set_w(0x901D60, 100);
    set_w(0x901D64, 100);
    set_w(0x901D68, 100);
    set_w(FIELD, 0xFFFF);
    // A counting step clears the mask 0x0700 and sets its own bit, leaving the rest of FIELD
    // alone: 0xFFFF becomes 0xF8FF, then 0xF9FF for the first timer.
    const uint16_t after[] = {0xF9FF, 0xFAFF, 0xFCFF};
    for (int i = 0; i < 3; i++) {
        run(timers[i].step);
        EXPECT_EQ(w(FIELD), after[i]) << i;
    }
    run(timers[0].step);
    EXPECT_EQ(w(FIELD), 0xF9FF);
}

TEST_F(Timers, TheSecondCountStopsTheLastTimerWithoutARequest) {
    for (uint16_t word : {0, 1, 50}) {
        SetUp();
        set_w(GATE, 0);
        set_w(0x901D68, word);
        set_w(FIELD, 0x0700);
        run(timers[2].step);
        EXPECT_EQ(w(0x901D68), 0);
        EXPECT_EQ(w(GATE), 0);
        // Stopping removes only the timer's own bit 0x0400. The bits of the other two stay, unlike
        // after a counting step.
        EXPECT_EQ(w(FIELD), 0x0300);
        EXPECT_TRUE(hx_writes_at(SLOT).empty()) << word;
    }
    // Running with the second count at 0 or the word at 0: both cleared, in that order.
    SetUp();
    // SetUp has put GATE back to 8, so here it is the word at 0 that causes the stop.
    set_w(0x901D68, 0);
    hx_writes.clear();
    run(timers[2].step);
    EXPECT_EQ(w(GATE), 0);
    std::vector<uint32_t> order;
    for (const hx_write_rec& r : hx_writes)
        if (r.addr == 0x901D68 || r.addr == GATE) order.push_back(r.addr);
    EXPECT_EQ(order, (std::vector<uint32_t>{0x901D68, GATE}));
}

TEST_F(Timers, AStartOfARunningTimerSetsSixHundredAndRaisesItsFlag) {
    for (const timer& t : timers) {
        SetUp();
        set_w(GATE, 1);
        set_w(t.word, 3);
        hx_writes.clear();
        hx_result r = run(t.start);
        EXPECT_EQ(w(t.word), 600);
        EXPECT_EQ(w(t.flag), 1);
        EXPECT_TRUE(hx_writes_at(SLOT).empty());
        std::vector<uint32_t> order;
        // The 16 bytes below SP hold stack traffic, which is not part of the order under test.
        for (const hx_write_rec& x : hx_writes)
            if (x.addr < SP - 16 || x.addr >= SP) order.push_back(x.addr);
        if (t.word == 0x901D68) {
            // Only the third timer writes GATE, between its word and its flag; that store is the
            // sixth instruction against five for the others.
            EXPECT_EQ(order, (std::vector<uint32_t>{t.word, GATE, t.flag}));
            EXPECT_EQ(w(GATE), 8);
            EXPECT_EQ(r.insns, 6);
        } else {
            EXPECT_EQ(order, (std::vector<uint32_t>{t.word, t.flag}));
            EXPECT_EQ(w(GATE), 1);
            EXPECT_EQ(r.insns, 5);
        }
    }
}

TEST_F(Timers, AStartAtZeroJumpsThroughTheTableToTheRecordsHandler) {
    constexpr uint32_t HANDLER = 0x0B0000;
    for (const timer& t : timers) {
        SetUp();
        for (uint32_t k = 0; k < 4; k++) {
            // Four table longs lead to four separate stubs 0x10 apart, so the address called tells
            // which index was used.
            hx_rom_l(BOARD_MASTER, 0x02A828 + 4 * k, HANDLER + 0x10 * k);
            hx_stub(qvm_rt, HANDLER + 0x10 * k);
        }
        // The record is at A4 + D4.w, and its word +8 is the table index: 3 reads the long at
        // 0x02A828 + 12, which is HANDLER + 0x30.
        set_w(0x104000 + 0x30 + 8, 3);
        qv_set_a(qvm_cpu, 4, 0x104000u);
        // The upper word is filled with ones so that an index taken from the whole long would miss
        // the record.
        qv_set_d(qvm_cpu, 4, 0xFFFF0030u);
        hx_result r = run(t.start);
        EXPECT_TRUE(r.balanced);
        ASSERT_EQ(hx_calls.size(), 1u);
        EXPECT_EQ(hx_calls[0].addr, HANDLER + 0x30);
        // The handler is entered by a jump, not a call, so its own return goes straight back to
        // the caller of the start routine.
        EXPECT_EQ(hx_calls[0].a[7], SP - 4) << "only the start's return address on the stack";
        EXPECT_EQ(hx_calls[0].a[0], HANDLER + 0x30);
        // The index is also left at 0x10440A, while the countdown word and the flag stay at 0.
        EXPECT_EQ(w(0x10440A), 3);
        EXPECT_EQ(w(t.word), 0);
        EXPECT_EQ(w(t.flag), 0);
    }
}

}  // namespace

}  // namespace countdown_timers_test
