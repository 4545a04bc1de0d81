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
    auto ack = [] { board_write(BOARD_MASTER, 0x1E2001, 1, 0x04); };
    ack();
    EXPECT_EQ(frame_hooks, 1);
    EXPECT_EQ(m()->ifr & C25_INT0, C25_INT0);
    ack();
    ack();
    EXPECT_EQ(frame_hooks, 1);
    // Bit 2 clear: nothing.
    dsp_set_reset(true);
    dsp_set_reset(false);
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
