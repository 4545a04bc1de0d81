// The test-mode entry: handshake, cold-start check (signature present,
// absent, damaged), the memory test, the test-mode loop entered and left
// with the test switch, and the end of the entry.
#include "tests/master/main_fixture.h"

namespace test_entry_test {

namespace {

// The entry, the frame interrupt and the interrupt set-up run as real code; what they call beyond
// that is stubbed and logged. Tests with several cases call SetUp again for each one, so it must
// reset everything, including test_frames.
class TestEntry : public ::testing::Test {
protected:
    std::vector<uint32_t> test_frames;   // per test-mode frame, the routine it ran
    void SetUp() override {
        hx_fresh();
        test_frames.clear();
        ASSERT_TRUE(hx_register(qvm_rt, master_test_entry_fns, master_test_entry_fns_n));
        ASSERT_TRUE(hx_register(qvm_rt, master_frame_irq_fns, master_frame_irq_fns_n));
        ASSERT_TRUE(hx_register(qvm_rt, master_irq_setup_fns, master_irq_setup_fns_n));
        mt::stub_all({{mt::TEST_FN, [this] { test_frames.push_back(mt::TEST_FN); }},
                      {mt::TEST_FN + 4, [this] { test_frames.push_back(mt::TEST_FN + 4); }}});
        mt::rom_tables();
        // Supervisor mode with interrupt mask 7, so no vertical blank is taken until the code
        // under test lowers the mask itself.
        qv_sr_set(qvm_rt, 0x2700);
    }
    // Copies the 48 signature bytes from ROM to the start of work RAM, which makes the entry take
    // the warm path. The damage is one bit in the last word (0x10002E), so a check that stopped
    // before the twelfth long would miss it.
    void signature(bool damaged_last = false) {
        for (uint32_t i = 0; i < 48; i += 2)
            mt::set_w(0x100000 + i, uint16_t(hx_peek(BOARD_MASTER, 0x002474 + i, 2)));
        if (damaged_last) mt::set_w(0x10002E, uint16_t(mt::w(0x10002E) ^ 0x0100));
    }
    // Runs a routine; hook(slice) plays the world between slices (the
    // vertical blank is raised on every one).
    hx_result run(uint32_t entry, std::function<void(int)> hook = {}, int per_slice = 2000) {
        hx_opts o;
        o.per_slice = per_slice;
        o.max_slices = 5000;
        o.sp = mt::SP;
        // The hook runs before the interrupt is raised, so inputs it changes are in place for the
        // frame that follows. It is captured by value and tested first, because calling an empty
        // std::function throws.
        o.on_yield = [hook](int slice) {
            if (hook) hook(slice);
            board_irq_raise(BOARD_MASTER, BOARD_SRC_VBLANK, true);
        };
        return hx_run(qvm_rt, entry, o);
    }
};

TEST_F(TestEntry, ColdStartCheck) {
    struct { const char* what; int sig; bool cold; } cases[] = {
        {"signature present", 1, false}, {"signature absent", 0, true}, {"last long damaged", 2, true}};
    for (auto k : cases) {
        SCOPED_TRACE(k.what);
        SetUp();
        if (k.sig) signature(k.sig == 2);
        // The marker tells the two paths apart: a cold start clears this long, a warm start leaves
        // it.
        mt::set_l(0x100070, 0x12345678);
        hx_result r = run(0x002428);
        ASSERT_TRUE(r.returned);
        EXPECT_TRUE(r.balanced);
        EXPECT_EQ(hx_peek(BOARD_MASTER, 0x100830, 1), k.cold ? 0xFFu : 0u);
        // Both paths must end with the signature in RAM. Word n is 0x5A00 + 3 x n, so the last
        // one, n = 23, is 0x5A45.
        for (uint32_t i = 0; i < 48; i += 2)
            EXPECT_EQ(mt::w(0x100000 + i), uint16_t(0x5A00 + 3 * i / 2));
        EXPECT_EQ(mt::calls(0x00261A), k.cold ? 1 : 0);
        EXPECT_EQ(mt::calls(mt::MEMTEST_FN), k.cold ? 1 : 0);
        EXPECT_EQ(mt::l(0x100070), k.cold ? 0u : 0x12345678u);
        if (!k.cold) {
            // Three instructions per long, 42 in all; a check that left its loop early would give
            // a smaller count.
            EXPECT_EQ(r.insns, 4 + 3 * 12 + 2) << "all twelve longs compared";
        }
    }
}

TEST_F(TestEntry, MemoryTestRunsAStepPerFrameUntilTheStepsEndIt) {
    // Phase 0 steps twice, then moves to phase 1, which ends the test.
    int calls0 = 0;
    // The machine is reset a second time because this test needs its own stubs for the two
    // memory-test steps in place of those from SetUp.
    hx_fresh();
    ASSERT_TRUE(hx_register(qvm_rt, master_test_entry_fns, master_test_entry_fns_n));
    ASSERT_TRUE(hx_register(qvm_rt, master_frame_irq_fns, master_frame_irq_fns_n));
    mt::stub_all({{mt::MEMTEST_FN, [&] {
                       if (++calls0 == 2) mt::set_w(0x100AE0, 9);   // phase 9: step 9 AND 7 = 1
                   }},
                  {mt::MEMTEST_FN + 4, [] { mt::set_w(0x100AF0, 0); }}});
    mt::rom_tables();
    qv_sr_set(qvm_rt, 0x2700);
    hx_result r = run(0x0024A4);
    ASSERT_TRUE(r.returned);
    EXPECT_TRUE(r.balanced);
    // The second call sets the phase word, so the third step goes to the phase 1 stub. That one
    // clears 0x100AF0, which ends the loop.
    EXPECT_EQ(calls0, 2);
    EXPECT_EQ(mt::calls(mt::MEMTEST_FN + 4), 1);
    EXPECT_EQ(qvm_cpu.irq_count[2], 3) << "one step per vertical blank";
    EXPECT_EQ(mt::w(0x900014), 13);
    EXPECT_EQ(mt::w(0x900010), 2);
    EXPECT_EQ(qvm_cpu.r[QV_MASK], 7);
    // The vertical blank stays set up at level 2, and the mask of 7 is what keeps it from being
    // taken after the return.
    EXPECT_EQ(board_irq[BOARD_MASTER].level[BOARD_SRC_VBLANK], 2);
    EXPECT_EQ(mt::writes(0x900014).size(), 1u + 3) << "the loop, then every step";
}

TEST_F(TestEntry, SwitchOffHandshakeThenStartUpAndSettingsStore) {
    signature();
    // The I/O side answers after the fourth slice.
    hx_result r = run(0x001EEC, [](int slice) {
        // Until 0xA6 appears the entry must keep waiting; the slice count of at least 5 below
        // proves that it did.
        if (slice == 4) mt::dp(0xA00075, 0xA6);
    });
    ASSERT_TRUE(r.returned);
    EXPECT_TRUE(r.balanced);
    EXPECT_GE(r.slices, 5);
    EXPECT_TRUE(test_frames.empty());
    EXPECT_EQ(qvm_cpu.r[QV_MASK], 7);
    std::vector<uint32_t> order;
    // The order matters: 0x002274 stores the image from the shadow words that 0x00221A fills, so a
    // store before the publish would write stale settings.
    for (const hx_call_rec& c : hx_calls) order.push_back(c.addr);
    EXPECT_EQ(order, (std::vector<uint32_t>{0x0350D0, 0x0021AA, 0x00221A, 0x0029F2, 0x002274}))
        << "warm start (no DSP start-up), no calibration, the settings stored";
    // The board and slave words in order.
    std::vector<std::pair<uint32_t, uint32_t>> ctl;
    // Only the control addresses are picked out, and they are compared with their values as one
    // sequence, so a swapped or repeated write fails.
    for (const hx_write_rec& w : hx_writes)
        if (w.addr == 0x1E4000 || w.addr == 0x1E2000 || w.addr == 0x900010 || w.addr == 0xA00074)
            ctl.push_back({w.addr, w.value});
    EXPECT_EQ(ctl, (std::vector<std::pair<uint32_t, uint32_t>>{
                       {0xA00074, 0}, {0x900010, 1}, {0x1E4000, 1}, {0x1E2000, 1},
                       {0x1E2000, 4}, {0x900010, 0}, {0x1E4000, 0}}));
    EXPECT_EQ(mt::w(0x900228), 0);
    EXPECT_EQ(mt::w(0x100900), 0);
    EXPECT_EQ(qv_d<uint16_t>(qvm_cpu, 7), 0xFFFF) << "the delay loop ran out";
}

// One way of switching test mode on. In the third case 0x60 is the test input 0x20 together with
// the calibration bit 0x40 in the same byte.
struct mode_case {
    const char* what;
    uint32_t input;      // dual-port byte that holds the switch
    uint8_t on;          // its value while on
    uint8_t calib;       // byte 0xA00005 bit 6
};

TEST_F(TestEntry, TestModeLoopWhileTheSwitchIsOn) {
    const mode_case cases[] = {
        {"test switch", 0xA00027, 0x01, 0},
        {"second test input", 0xA00005, 0x20, 0},
        {"with calibration start", 0xA00005, 0x60, 0x40},
    };
    for (const mode_case& k : cases) {
        SCOPED_TRACE(k.what);
        SetUp();
        signature();
        mt::dp(0xA00075, 0xA6);
        mt::dp(k.input, k.on);
        // The low byte, at 0x900221, shows which way was taken: a plain entry sets bit 7 (0x42
        // becomes 0xC2), a calibration start leaves it alone.
        hx_poke(BOARD_MASTER, 0x900220, 2, 0x0042);
        // A marker for the same purpose: the plain entry clears this word, and the calibration
        // start keeps it.
        mt::set_w(0x100C16, 0x3333);
        const int frames_on = 12;
        int frame_no = 0;
        hx_result r = run(0x001EEC, [&](int) {
            // The answer is put back on every slice, since the entry itself writes 0xA00074 during
            // the handshake.
            mt::dp(0xA00075, 0xA6);
            if (!test_frames.empty()) frame_no = int(test_frames.size());
            if (frame_no >= frames_on) mt::dp(k.input, 0);
            // DIP bit 4 switches the table routine from the sixth frame on.
            if (frame_no >= 5) mt::dp(0xA00027, uint8_t(0x10 | (k.input == 0xA00027 && frame_no < frames_on)));
        });
        ASSERT_TRUE(r.returned);
        EXPECT_TRUE(r.balanced);
        ASSERT_GE(test_frames.size(), size_t(frames_on));
        // The switch goes off between slices, so one more frame may already have begun; 12 and 13
        // are both right.
        EXPECT_LE(test_frames.size(), size_t(frames_on + 1));
        EXPECT_EQ(test_frames.front(), mt::TEST_FN);
        EXPECT_EQ(test_frames.back(), mt::TEST_FN + 4);
        EXPECT_EQ(qvm_cpu.irq_count[2], int(test_frames.size())) << "one frame per vertical blank";
        EXPECT_EQ(mt::calls(0x008360), int(test_frames.size()));
        EXPECT_EQ(mt::calls(0x00173A), int(test_frames.size()));
        EXPECT_EQ(mt::writes(0x1D0000).size(), test_frames.size());
        EXPECT_EQ(mt::calls(0x002274), 1);
        EXPECT_EQ(qvm_cpu.r[QV_MASK], 7);
        EXPECT_EQ(board_irq[BOARD_MASTER].level[BOARD_SRC_VBLANK], 2);
        EXPECT_EQ(mt::w(0x900010), 0);
        if (k.calib) {
            EXPECT_EQ(mt::calls(0x002390), 1);
            EXPECT_EQ(mt::w(0x100C14), 10);
            EXPECT_EQ(mt::w(0x900014), 10);
            EXPECT_EQ(mt::w(0x100C16), 0x3333);
            EXPECT_EQ(hx_peek(BOARD_MASTER, 0x900221, 1), 0x42u);
        } else {
            EXPECT_EQ(mt::calls(0x002390), 0);
            EXPECT_EQ(mt::w(0x100C14), 0);
            EXPECT_EQ(mt::w(0x100C16), 0);
            EXPECT_EQ(hx_peek(BOARD_MASTER, 0x900221, 1), 0xC2u);
        }
        // Every frame starts with an empty list in the bank the interrupt chose.
        int marks = 0;
        // 0xFFFF is the end word of a display list, so writing it at the start of either bank
        // leaves that list empty.
        for (const hx_write_rec& w : hx_writes)
            marks += (w.addr == 0x208200 || w.addr == 0x20C200) && w.value == 0xFFFF;
        EXPECT_EQ(marks, int(test_frames.size()));
    }
}

TEST_F(TestEntry, DataBeforeTheEntryRunsOnIntoIt) {
    // ori.b #$12,d3 and ori.b #$01,d4 twice, then zeros (ori.b #0,d0) up to
    // the entry, which runs with the switch off.
    hx_rom_l(BOARD_MASTER, 0x001CD4, 0x00030012);
    hx_rom_l(BOARD_MASTER, 0x001CD8, 0x00040001);
    // The last 24 bytes before the entry are zeroed so that they run as instructions which change
    // nothing.
    for (uint32_t a = 0x001ED4; a < 0x001EEC; a += 4) hx_rom_l(BOARD_MASTER, a, 0);
    signature();
    // The upper bytes are set to show that the OR is byte-wide: 0x00 OR 0x12 changes only the low
    // byte of D3, and in D4 0x80 OR 0x01 gives 0x81.
    qv_set_d(qvm_cpu, 3, 0xFFFFFF00u);
    qv_set_d(qvm_cpu, 4, 0x00000080u);
    hx_result r = run(0x001CD4, [](int) { mt::dp(0xA00075, 0xA6); });
    ASSERT_TRUE(r.returned);
    EXPECT_EQ(qv_d(qvm_cpu, 3), 0xFFFFFF12u);
    EXPECT_EQ(qv_d(qvm_cpu, 4), 0x00000081u);
    EXPECT_EQ(mt::calls(0x002274), 1) << "the entry ran to its end";
}

}  // namespace

}  // namespace test_entry_test
