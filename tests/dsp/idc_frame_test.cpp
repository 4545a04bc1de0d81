// The end of a DSP frame: the slave's port-2 rule, its effects, the 68000's
// frame acknowledge and the hold line.
#include "tests/dsp/core_fixture.h"

namespace idc_frame_test {

using namespace dsptest;

namespace {

struct FrameTest : CoreDspTest {
    void SetUp() override {
        CoreDspTest::SetUp();
        dsp_install_hooks();
        bx7dsp_set_programs(tiny_program, tiny_program);
        for (int d = 0; d < 2; d++)
            for (uint32_t a = 0; a < 0x10000; a++) put(d, uint16_t(a), T_NOP);
    }
    void arm(bool put_word, bool done, bool source) {
        idc.word_put = put_word;
        idc.master_done = done;
        idc.source = source ? 0x8400 : 0;
    }
};

}  // namespace

TEST_F(FrameTest, Port2RuleNeedsAllThreeConditions) {
    struct Case {
        bool put_word, done, source, ends;
    } cases[] = {
        {true, true, true, true},
        {false, true, true, false},
        {true, false, true, false},
        {true, true, false, false},
    };
    for (const Case& c : cases) {
        idc_reset();
        frame_hooks = 0;
        arm(c.put_word, c.done, c.source);
        EXPECT_EQ(c25_port_in(s(), 2), 0);
        EXPECT_EQ(frame_hooks, c.ends ? 1 : 0) << c.put_word << c.done << c.source;
        EXPECT_EQ(idc.slave_restart, c.ends ? 1 : 0);
    }
    // A poll that still raises the grant does not end the frame.
    idc_reset();
    frame_hooks = 0;
    idc_fifo_put(0x1234);
    arm(true, true, true);
    EXPECT_EQ(c25_port_in(s(), 2), 1);
    EXPECT_EQ(frame_hooks, 0);
    EXPECT_EQ(c25_port_in(s(), 2), 1);
    EXPECT_EQ(frame_hooks, 1);
}

TEST_F(FrameTest, FrameEndEffectsAndSlaveRestartAfterTheInstruction) {
    // Slave: 0x0100 reads port 2 (ending the frame), 0x0101 would follow.
    put(1, 0x0100, T_IN, 0x0060, 2);
    s()->pc = 0x0100;
    s()->acc = 77;
    s()->prog[0x8123] = 0xABCD;
    s()->data[0x0300] = 0x5555;
    m()->imr = C25_INT0;
    m()->intm = 1;
    idc.out_count = 5;
    arm(true, true, true);
    ASSERT_TRUE(bx7dsp_run(1));
    EXPECT_EQ(frame_hooks, 1);
    EXPECT_EQ(m()->ifr & C25_INT0, C25_INT0);
    EXPECT_EQ(idc.source, 0);
    EXPECT_EQ(idc.master_done, 0);
    EXPECT_EQ(idc.word_put, 0);
    EXPECT_EQ(idc.out_count, 0u);
    EXPECT_EQ(idc.slave_restart, 0);   // done by the scheduler
    // The slave was restarted after its instruction: PC 0, registers reset,
    // memories kept, the start values in force.
    EXPECT_EQ(s()->pc, 0);
    EXPECT_EQ(s()->acc, 0);
    EXPECT_EQ(s()->data[0x0060], 0);   // the IN stored the grant before the restart
    EXPECT_EQ(s()->prog[0x8123], 0xABCD);
    EXPECT_EQ(s()->data[0x0300], 0x5555);
    EXPECT_EQ(s()->imr, 0xFFC0);
    EXPECT_EQ(s()->honour_idle, 1);
    EXPECT_EQ(s()->c, 1);
    // INT0 is taken by the master once INTM allows it.
    m()->intm = 0;
    ASSERT_TRUE(bx7dsp_run(1));
    EXPECT_EQ(m()->cur_pc, 0x0002);
}

TEST_F(FrameTest, FrameAckOnlyOncePerReset) {
    // The slave polls port 2 with nothing to take: an acknowledge ends the
    // frame at once.
    put(1, 0x0000, T_IN, 0x0060, 2);
    put(1, 0x0001, T_B, 0x0000);
    auto ack = [] { board_write(BOARD_MASTER, 0x1E2001, 1, 0x04); };
    ASSERT_TRUE(bx7dsp_run(1));
    ack();
    EXPECT_EQ(frame_hooks, 1);
    EXPECT_EQ(m()->ifr & C25_INT0, C25_INT0);
    ack();
    ack();
    EXPECT_EQ(frame_hooks, 1);
    // Bit 2 clear: nothing.
    dsp_set_reset(true);
    dsp_set_reset(false);
    ASSERT_TRUE(bx7dsp_run(1));
    frame_hooks = 0;
    board_write(BOARD_MASTER, 0x1E2001, 1, 0x01);
    EXPECT_EQ(frame_hooks, 0);
    ack();
    EXPECT_EQ(frame_hooks, 1);
    // The ack restarts the slave at once.
    EXPECT_EQ(s()->pc, 0);
    // While held, an ack does nothing.
    dsp_set_reset(true);
    frame_hooks = 0;
    ack();
    EXPECT_EQ(frame_hooks, 0);
}

// The slave's boot loader in small: it waits for each word, takes two, and
// writes them to program RAM only after the last read (when the FIFO is
// already empty), then idles.
struct LoadAckTest : FrameTest {
    void SetUp() override {
        FrameTest::SetUp();
        put(1, 0x0000, T_IN, 0x0060, 2);
        put(1, 0x0001, T_BZ, 0x0060, 0x0000);
        put(1, 0x0002, T_IN, 0x0061, 0);
        put(1, 0x0003, T_IN, 0x0060, 2);
        put(1, 0x0004, T_BZ, 0x0060, 0x0003);
        put(1, 0x0005, T_IN, 0x0062, 0);
        put(1, 0x0006, T_NOP);
        put(1, 0x0007, T_PW, 0x8000, 0x0061);
        put(1, 0x0008, T_PW, 0x8001, 0x0062);
        put(1, 0x0009, T_IDLE);
        put(1, 0x000A, T_B, 0x0009);
        idc_fifo_put(0x1111);
        idc_fifo_put(0x2222);
        frame_hooks = 0;
    }
    static void ack() { board_write(BOARD_MASTER, 0x1E2001, 1, 0x05); }
};

TEST_F(LoadAckTest, TheFirstAckWaitsUntilTheSlaveIdlesWithItsProgram) {
    ack();
    EXPECT_EQ(frame_hooks, 0) << "words in the FIFO: the acknowledge waits";
    EXPECT_EQ(m()->ifr & C25_INT0, 0);
    EXPECT_FALSE(dsp_frames_running()) << "a waiting acknowledge: the DSPs still boot";
    ack();   // later bit-2 writes add nothing
    // Step by step: no frame end while the slave takes its words, nor between
    // its last read and its program writes, though the FIFO is empty then.
    bool saw_empty_fifo = false;
    int steps = 0;
    while (!s()->idle && steps < 50) {
        ASSERT_TRUE(bx7dsp_run(1));
        steps++;
        if (s()->pc == 0) break;   // restarted
        saw_empty_fifo = saw_empty_fifo || idc.fifo_count == 0;
        EXPECT_EQ(frame_hooks, 0) << "slave at " << s()->pc;
        EXPECT_EQ(m()->ifr & C25_INT0, 0);
        ack();
    }
    EXPECT_TRUE(saw_empty_fifo);
    // The step that entered IDLE ended the frame; the slave restarted after
    // it, with both words in program RAM.
    EXPECT_EQ(frame_hooks, 1);
    EXPECT_EQ(m()->ifr & C25_INT0, C25_INT0);
    EXPECT_EQ(s()->pc, 0);
    EXPECT_FALSE(s()->idle);
    EXPECT_EQ(s()->prog[0x8000], 0x1111);
    EXPECT_EQ(s()->prog[0x8001], 0x2222);
    EXPECT_EQ(tcalls[1], 10u) << "the slave's instructions 0x0000-0x0009, each once";
    EXPECT_TRUE(dsp_frames_running());
    // Nothing further ends a frame until the next reset.
    ack();
    ASSERT_TRUE(bx7dsp_run(20));
    EXPECT_EQ(frame_hooks, 1);
}

TEST_F(LoadAckTest, AHoldCancelsAWaitingAck) {
    ack();
    ASSERT_TRUE(bx7dsp_run(3));
    EXPECT_EQ(frame_hooks, 0);
    dsp_set_reset(true);
    dsp_set_reset(false);   // the release's own frame end
    EXPECT_EQ(frame_hooks, 1);
    // The slave now polls an empty FIFO: the cancelled acknowledge stays
    // cancelled.
    ASSERT_TRUE(bx7dsp_run(21));
    EXPECT_EQ(frame_hooks, 1);
    // A new acknowledge after the release finds the slave polling with
    // nothing to take and ends the frame at once.
    ack();
    EXPECT_EQ(frame_hooks, 2);
    EXPECT_EQ(s()->pc, 0);
}

// The acknowledge ends the frame at once only when the FIFO is empty and the
// slave idles or has just polled port 2 with nothing to take; otherwise it
// waits while the slave may still take the word: an idle slave never can
// (the wait ends at its next step), a slave that runs or polls may.
TEST_F(FrameTest, TheAckWaitsForAnEmptyFifoAndAnIdleOrPollingSlave) {
    struct Case {
        bool words;      // a word in the FIFO at the acknowledge
        int at;          // the slave's program: 0 NOPs, 1 IDLE, 2 port-2 poll
        int ends_now;    // frame ends at the acknowledge
        int ends_after;  // frame ends after ten more steps
    } cases[] = {
        {false, 0, 0, 0}, {false, 1, 1, 1}, {false, 2, 1, 1},
        {true, 0, 0, 0},  {true, 1, 0, 1},  {true, 2, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.words << " " << c.at);
        dsp_set_reset(true);
        dsp_set_reset(false);
        put(1, 0x0000, c.at == 1 ? T_IDLE : c.at == 2 ? T_IN : T_NOP, 0x0060, 2);
        put(1, 0x0001, c.at == 0 ? T_NOP : T_B, 0x0000);
        ASSERT_TRUE(bx7dsp_run(3));   // the poll's last step reads port 2
        if (c.words) idc_fifo_put(0x1234);
        frame_hooks = 0;
        testing::internal::CaptureStderr();
        dsp_frame_ack();
        EXPECT_EQ(frame_hooks, c.ends_now);
        ASSERT_TRUE(bx7dsp_run(10));
        EXPECT_EQ(frame_hooks, c.ends_after);
        EXPECT_EQ(testing::internal::GetCapturedStderr().empty(), !(c.words && c.ends_after));
        idc_reset();
    }
}

TEST_F(FrameTest, AWaitingAckEndsOnceTheSlaveCanTakeNothingMore) {
    const uint64_t frame = BX7DSP_HOLD_STEPS;
    struct Case {
        const char* what;
        uint8_t op0, op1;   // the slave's loop at 0x0000-0x0001 (0x0001 branches back)
        bool ff;            // fast-forward on
        uint64_t within;    // slave steps after the acknowledge by which the frame has ended
        uint64_t not_before;   // steps after which it has not ended yet
        const char* why;
    } cases[] = {
        {"idle", T_IDLE, T_B, true, 1, 0, "idles"},
        {"idle, no fast-forward", T_IDLE, T_B, false, 1, 0, "idles"},
        {"a loop without a port", T_NOP, T_B, true, frame, frame - 1, "takes none of the words waiting"},
        {"the same, no fast-forward", T_NOP, T_B, false, frame, frame - 1, "takes none of the words waiting"},
        {"a count without a port", T_INC, T_B, true, frame, frame - 1, "takes none of the words waiting"},
        {"a port-2 poll that finds its words granted", T_IN, T_B, true, frame, frame - 1, "takes none of the words waiting"},
        {"the same, no fast-forward", T_IN, T_B, false, frame, frame - 1, "takes none of the words waiting"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        bx7dsp_set_fast_forward(c.ff);
        dsp_set_reset(true);
        dsp_set_reset(false);
        put(1, 0x0000, c.op0, 0x0060, 2);
        put(1, 0x0001, c.op1, 0x0000);
        idc_fifo_put(0x1234);
        idc_fifo_put(0x5678);
        ASSERT_TRUE(bx7dsp_run(4));
        frame_hooks = 0;
        testing::internal::CaptureStderr();
        dsp_frame_ack();
        EXPECT_EQ(frame_hooks, 0);
        if (c.not_before) {
            ASSERT_TRUE(bx7dsp_run(int(c.not_before)));
            EXPECT_EQ(frame_hooks, 0) << "the slave may still take a word";
            ASSERT_TRUE(bx7dsp_run(int(c.within - c.not_before)));
        } else {
            ASSERT_TRUE(bx7dsp_run(int(c.within)));
        }
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(frame_hooks, 1);
        EXPECT_TRUE(dsp_frames_running());
        EXPECT_LT(s()->insn_count, 20u) << "restarted";
        EXPECT_EQ(idc.fifo_count, 2u) << "the words stay for the restarted slave";
        EXPECT_EQ(err.rfind("[BX7DSP] slave DSP at ", 0), 0u) << err;
        EXPECT_NE(err.find(c.why), std::string::npos) << err;
        EXPECT_NE(err.find("2 words of its boot stream left"), std::string::npos) << err;
        idc_reset();
    }
    bx7dsp_set_fast_forward(true);
}

// A slave that takes its words slowly keeps the acknowledge waiting for as
// long as it goes on taking them, here one word every 16,002 steps (just
// under BX7DSP_HOLD_STEPS), twelve words: the wait lasts longer than a DSP
// frame.
TEST_F(FrameTest, ASlowTakerKeepsTheAckWaitingUntilItHasTakenAll) {
    static_assert(16002 < BX7DSP_HOLD_STEPS);
    for (bool ff : {true, false}) {
        SCOPED_TRACE(ff ? "fast-forward" : "no fast-forward");
        bx7dsp_set_fast_forward(ff);
        dsp_set_reset(true);
        dsp_set_reset(false);
        put(1, 0x0000, T_IN, 0x0061, 2);     // poll: the FIFO empty, the slave has taken all
        put(1, 0x0001, T_BZ, 0x0061, 0x0000);
        put(1, 0x0002, T_IN, 0x0060, 0);     // take one word
        put(1, 16001, T_B, 0x0000);          // NOPs in between
        for (uint16_t w = 1; w <= 12; w++) idc_fifo_put(w);
        frame_hooks = 0;
        testing::internal::CaptureStderr();
        dsp_frame_ack();
        uint64_t steps = 0;
        while (frame_hooks == 0 && steps < 400000) {
            ASSERT_TRUE(bx7dsp_run(1000));
            steps += 1000;
        }
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(frame_hooks, 1);
        EXPECT_GT(steps, uint64_t(10000000.0 / 59.906)) << "longer than a DSP frame";
        EXPECT_EQ(idc.fifo_count, 0u) << "every word taken before the frame ended";
        EXPECT_EQ(s()->data[0x0060], 12) << "the last word taken";
        EXPECT_EQ(err, "") << "no line: the slave settled";
        put(1, 16001, T_NOP);
    }
    bx7dsp_set_fast_forward(true);
}

TEST_F(FrameTest, HoldAndRelease) {
    // The hold line of the board drives the DSPs.
    board_write(BOARD_MASTER, 0x1E4001, 1, 0x01);   // make sure the line is released first
    board_write(BOARD_MASTER, 0x1E4001, 1, 0x00);   // hold
    EXPECT_TRUE(dsp_held());
    uint64_t mi = m()->insn_count, si = s()->insn_count;
    for (int i = 0; i < 5; i++) bx7dsp_slice(i);
    EXPECT_EQ(m()->insn_count, mi);
    EXPECT_EQ(s()->insn_count, si);
    // Released: both DSPs start again at 0 with INT0 clear, and run.
    m()->pc = 0x1234;
    s()->pc = 0x4321;
    frame_hooks = 0;
    board_write(BOARD_MASTER, 0x1E4001, 1, 0x01);
    EXPECT_FALSE(dsp_held());
    EXPECT_EQ(frame_hooks, 1);   // the frame end that a reset brings
    EXPECT_EQ(m()->pc, 0);
    EXPECT_EQ(s()->pc, 0);
    EXPECT_EQ(m()->ifr, 0);
    bx7dsp_slice(0);
    EXPECT_EQ(m()->insn_count, uint64_t(bx7dsp_steps_per_slice()));
    EXPECT_EQ(s()->insn_count, uint64_t(bx7dsp_steps_per_slice()));
}

TEST_F(FrameTest, SliceShareCarriesTheFraction) {
    board_slices = 200;
    bx7dsp_set_fast_forward(false);
    double share = 10000000.0 / 59.906 / 200;
    EXPECT_NEAR(bx7dsp_steps_per_slice(), share, 1e-9);
    for (int i = 0; i < 200; i++) bx7dsp_slice(i);
    EXPECT_EQ(m()->insn_count, uint64_t(share * 200 + 1e-6));
    EXPECT_EQ(s()->insn_count, m()->insn_count);
}

}  // namespace idc_frame_test
