// Whole frames of the board with small synthetic master and slave programs:
// both 68000s start from their reset vectors, take the vertical blank once per
// frame, and two runs from the same images end byte for byte the same.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "cpu68k/qv_regs.h"
#include "tests/harness.h"
#include "tests/synth.h"

namespace program_test {

namespace {

TEST(BoardFrames, BothProgramsTakeOneVerticalBlankPerFrame) {
    ASSERT_TRUE(synth_load_programs());
    const int frames = 60;
    for (int f = 0; f < frames; f++) board_run_frame();
    EXPECT_EQ(board_frame, uint32_t(frames));
    EXPECT_EQ(hx_peek(BOARD_MASTER, 0x100100, 4), uint32_t(frames));
    EXPECT_EQ(hx_peek(BOARD_SLAVE, 0x100100, 4), uint32_t(frames));
    EXPECT_EQ(qvm_cpu.irq_count[1], frames);
    EXPECT_EQ(qvs_cpu.irq_count[6], frames);
    // The master ran its 19,000 units a frame: seven of start-up, three a frame
    // in the handler, three a pass of the loop (the last pass may be cut short).
    EXPECT_NEAR(double(qv_d(qvm_cpu, 0)), (frames * 19000.0 - 7 - 3 * frames) / 3, 2);
    EXPECT_GT(hx_peek(BOARD_SLAVE, 0x100200, 4), 0u);   // the slave saw the master's words
    EXPECT_FALSE(qv_stopped(qvm_rt));
    EXPECT_FALSE(qv_stopped(qvs_rt));
}

struct snapshot {
    std::unique_ptr<board_mem_t> mem{new board_mem_t};
    qv_cpu m, s;
    qv_shadow ms, ss;
    board_irq_ctl irq[2];
};

void take(snapshot& s) {
    std::memcpy(s.mem.get(), &board_mem, sizeof board_mem);
    s.m = qvm_cpu;
    s.s = qvs_cpu;
    s.ms = qvm_shadow;
    s.ss = qvs_shadow;
    std::memcpy(s.irq, board_irq, sizeof board_irq);
}

TEST(BoardFrames, TwoRunsFromTheSameImagesEndIdentical) {
    snapshot a, b;
    for (snapshot* s : {&a, &b}) {
        ASSERT_TRUE(synth_load_programs());
        for (int f = 0; f < 25; f++) board_run_frame();
        take(*s);
    }
    EXPECT_EQ(std::memcmp(a.mem.get(), b.mem.get(), sizeof(board_mem_t)), 0);
    EXPECT_EQ(std::memcmp(&a.m, &b.m, sizeof(qv_cpu)), 0);
    EXPECT_EQ(std::memcmp(&a.s, &b.s, sizeof(qv_cpu)), 0);
    EXPECT_EQ(std::memcmp(&a.ms, &b.ms, sizeof(qv_shadow)), 0);
    EXPECT_EQ(std::memcmp(&a.ss, &b.ss, sizeof(qv_shadow)), 0);
    EXPECT_EQ(std::memcmp(a.irq, b.irq, sizeof board_irq), 0);
}

}  // namespace

}  // namespace program_test
