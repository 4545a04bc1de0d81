// Interrupt controllers, the control registers beside them and the hold
// lines of the sound CPU and of the slave side.
#include <string>

#include "tests/board/board_fixture.h"

namespace test_irq {

namespace {

constexpr int M = BOARD_MASTER, S = BOARD_SLAVE;

constexpr uint32_t level_reg(int src) { return 0x1C6000 + 0x2000 * uint32_t(src); }
constexpr uint32_t ack_reg(int src) { return 0x1D6000 + 0x2000 * uint32_t(src); }

TEST_F(BoardTest, LevelRegistersTakeTheLowByte) {
    board_write(M, level_reg(4), 2, 0x0105);   // low three bits of the low byte
    EXPECT_EQ(board_irq[M].level[4], 5);
    EXPECT_EQ(board_read(M, level_reg(4), 2), 5u);
    EXPECT_EQ(board_read(M, level_reg(4) + 1, 1), 5u);
    EXPECT_EQ(board_read(M, level_reg(4), 1), 0u);
    board_write(M, level_reg(4), 1, 0x03);       // even byte: the low byte is left out
    EXPECT_EQ(board_irq[M].level[4], 5);
    board_write(M, level_reg(4) + 1, 1, 0x0E);   // odd byte
    EXPECT_EQ(board_irq[M].level[4], 6);
    // The register is the address & 0x3E000: any address of its block.
    board_write(S, 0x1C7FFE, 2, 2);
    EXPECT_EQ(board_irq[S].level[0], 2);
    EXPECT_EQ(board_irq[M].level[0], 0);
}

TEST_F(BoardTest, RaisePendingAndTaken) {
    board_write(M, level_reg(BOARD_SRC_VBLANK), 2, 1);
    board_write(M, level_reg(BOARD_SRC_LINK), 2, 4);
    EXPECT_EQ(board_irq_pending(M), 0);
    board_irq_raise(M, 2, true);   // source 2 at level 0: nothing
    EXPECT_EQ(board_irq_pending(M), 0);
    board_irq_raise(M, BOARD_SRC_VBLANK, true);
    EXPECT_EQ(board_irq_pending(M), 1);
    EXPECT_EQ(board_irq_pending(S), 0);
    board_irq_raise(M, BOARD_SRC_LINK, false);
    EXPECT_EQ(board_irq_pending(M), 4);   // the highest first
    board_irq_taken(M, 4);                // not clear-when-taken: stays
    EXPECT_EQ(board_irq_pending(M), 4);
    board_write(M, ack_reg(BOARD_SRC_LINK), 2, 0);
    EXPECT_EQ(board_irq_pending(M), 1);
    board_irq_taken(M, 1);                // clear-when-taken
    EXPECT_EQ(board_irq_pending(M), 0);
    board_irq_taken(M, 0);                // out of range: harmless
    board_irq_taken(M, 9);
    board_irq_raise(M, 7, true);
}

TEST_F(BoardTest, AcknowledgeClearsTheSourcesCurrentLevel) {
    board_write(S, level_reg(BOARD_SRC_VBLANK), 2, 6);
    board_irq_raise(S, BOARD_SRC_VBLANK, true);
    board_write(S, ack_reg(3), 2, 0);   // another source's acknowledge
    EXPECT_EQ(board_irq_pending(S), 6);
    board_write(S, ack_reg(BOARD_SRC_VBLANK), 1, 0);
    EXPECT_EQ(board_irq_pending(S), 0);
}

TEST_F(BoardTest, LevelChangeCancelsWhatWaitsAtTheOldLevel) {
    board_write(S, level_reg(BOARD_SRC_VBLANK), 2, 6);
    board_irq_raise(S, BOARD_SRC_VBLANK, true);
    board_write(S, level_reg(BOARD_SRC_VBLANK), 2, 6);   // same level: kept
    EXPECT_EQ(board_irq_pending(S), 6);
    board_write(S, level_reg(BOARD_SRC_VBLANK), 2, 5);   // changed: dropped
    EXPECT_EQ(board_irq_pending(S), 0);
    board_irq_raise(S, BOARD_SRC_VBLANK, true);
    EXPECT_EQ(board_irq_pending(S), 5);
    board_write(S, level_reg(BOARD_SRC_VBLANK), 1, 0);   // even byte: ignored, still pending
    EXPECT_EQ(board_irq_pending(S), 5);
}

TEST_F(BoardTest, CpuToCpuRaisesTheOtherCpu) {
    board_write(S, level_reg(BOARD_SRC_CPU), 2, 3);
    board_write(M, 0x1D0000, 2, 0);
    EXPECT_EQ(board_irq_pending(S), 3);
    EXPECT_EQ(board_irq_pending(M), 0);
    board_irq_taken(S, 3);
    EXPECT_EQ(board_irq_pending(S), 0);
    board_write(M, level_reg(BOARD_SRC_CPU), 2, 2);
    board_write(S, 0x1D0001, 1, 0);
    EXPECT_EQ(board_irq_pending(M), 2);
    board_write(M, level_reg(BOARD_SRC_CPU), 2, 0);   // level 0 drops it and blocks new ones
    board_write(S, 0x1D0000, 2, 0);
    EXPECT_EQ(board_irq_pending(M), 0);
}

TEST_F(BoardTest, LinkIrqStaysUntilAcknowledged) {
    EXPECT_EQ(board_link_irq(), 1);   // level 0: nothing
    EXPECT_EQ(board_irq_pending(S), 0);
    board_write(S, level_reg(BOARD_SRC_LINK), 2, 4);
    EXPECT_EQ(board_link_irq(), 1);
    EXPECT_EQ(board_irq_pending(S), 4);
    EXPECT_EQ(board_irq_pending(M), 0);
    board_irq_taken(S, 4);
    EXPECT_EQ(board_irq_pending(S), 4);
    board_write(S, 0x1DC000, 2, 0);
    EXPECT_EQ(board_irq_pending(S), 0);
}

TEST_F(BoardTest, FixedRegisters) {
    for (int cpu = 0; cpu < 2; cpu++) {
        EXPECT_EQ(board_read(cpu, 0x1E0001, 1), 7u);
        EXPECT_EQ(board_read(cpu, 0x1E0000, 1), 0u);
        EXPECT_EQ(board_read(cpu, 0x1E0000, 2), 7u);
        EXPECT_EQ(board_read(cpu, 0x1E6000, 2), 0u);
        board_write(cpu, 0x1C4001, 1, 0x5A);
        EXPECT_EQ(board_irq[cpu].bus_ctl, 0x5A);
        EXPECT_EQ(board_read(cpu, 0x1C4000, 2), 0x5Au);
        board_write(cpu, 0x1C4000, 1, 0x11);   // even byte: ignored
        EXPECT_EQ(board_irq[cpu].bus_ctl, 0x5A);
    }
    // Registers without effect take writes quietly and change nothing.
    board_irq_ctl before[2];
    std::memcpy(before, board_irq, sizeof before);
    board_unmapped_count = 0;
    testing::internal::CaptureStderr();
    for (uint32_t a : {0x1C0000u, 0x1C2000u, 0x1D2000u, 0x1D4000u, 0x1E0000u, 0x1E6000u})
        for (int cpu = 0; cpu < 2; cpu++) board_write(cpu, a, 2, 0xFFFF);
    board_write(S, 0x1E2000, 2, 5);   // the slave has no hold lines
    board_write(S, 0x1E4000, 2, 1);
    std::string quiet = testing::internal::GetCapturedStderr();
    EXPECT_EQ(quiet, "");
    EXPECT_EQ(std::memcmp(before, board_irq, sizeof before), 0);
    EXPECT_EQ(board_sound_run, 0);
    EXPECT_EQ(board_sub_run, 0);
    // Past 0x1E7FFF nothing answers.
    testing::internal::CaptureStderr();
    EXPECT_EQ(board_read(M, 0x1E8000, 2), 0u);
    std::string out = testing::internal::GetCapturedStderr();
    EXPECT_NE(out.find("unmapped read at 1E8000"), std::string::npos) << out;
}

int sound_resets, sound_holds, frame_acks, sub_resets, sub_holds;
void count_reset() {
    sound_resets = sound_holds = frame_acks = sub_resets = sub_holds = 0;
    board_hooks.sound_reset = [] { sound_resets++; };
    board_hooks.sound_hold = [] { sound_holds++; };
    board_hooks.dsp_frame_ack = [] { frame_acks++; };
    board_hooks.sub_reset = [] { sub_resets++; };
    board_hooks.sub_hold = [] { sub_holds++; };
}

TEST_F(BoardTest, SoundHoldLineAndDspFrameEnd) {
    count_reset();
    board_write(M, 0x1E2000, 2, 1);   // held -> running
    EXPECT_EQ(board_sound_run, 1);
    EXPECT_EQ(sound_resets, 1);
    board_write(M, 0x1E2000, 2, 5);   // still running; bit 2 ends the DSP frame
    EXPECT_EQ(sound_resets, 1);
    EXPECT_EQ(frame_acks, 1);
    board_write(M, 0x1E2000, 1, 0);   // even byte: nothing
    EXPECT_EQ(board_sound_run, 1);
    board_write(M, 0x1E2001, 1, 4);   // held, frame end
    EXPECT_EQ(board_sound_run, 0);
    EXPECT_EQ(sound_holds, 1);
    EXPECT_EQ(frame_acks, 2);
    board_write(M, 0x1E2000, 4, 0x00000001);   // a long: 0 to 0x1E2000, then 1 to 0x1E2002 (same register)
    EXPECT_EQ(board_sound_run, 1);
    EXPECT_EQ(sound_resets, 2);
    EXPECT_EQ(sub_resets + sub_holds, 0);
}

TEST_F(BoardTest, SubHoldLineRestartsTheSlave) {
    count_reset();
    board_mem.sprog[0] = 0x0010;   // reset vector: SSP 0x00100000, PC 0x00001000
    board_mem.sprog[2] = 0x0000;
    board_mem.sprog[3] = 0x1000;
    board_write(M, 0x1E4000, 2, 0);   // held -> held
    EXPECT_EQ(sub_resets + sub_holds, 0);
    board_write(M, 0x1E4000, 2, 1);   // released
    EXPECT_EQ(board_sub_run, 1);
    EXPECT_EQ(sub_resets, 1);
    EXPECT_FALSE(qv_held(qvs_rt));
    EXPECT_EQ(qvs_rt.reset_pc, 0x1000u);
    board_write(M, 0x1E4000, 2, 3);   // still released: no second restart
    EXPECT_EQ(sub_resets, 1);
    board_write(M, 0x1E4000, 2, 0);
    EXPECT_EQ(board_sub_run, 0);
    EXPECT_EQ(sub_holds, 1);
    EXPECT_TRUE(qv_held(qvs_rt));
    EXPECT_EQ(sound_resets + sound_holds + frame_acks, 0);
}

}  // namespace

}  // namespace test_irq
