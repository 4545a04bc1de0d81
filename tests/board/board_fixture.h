// Common set-up of the board tests: a cleared board with no hooks and no
// sprite list taken, both 68000 runtimes held so that nothing runs behind the
// tests' backs.
#pragma once
#include <gtest/gtest.h>

#include <cstring>

#include "board/board.h"
#include "cpu68k/qv.h"
#include "video/spr.h"

inline void board_test_clear() {
    std::memset(&board_mem, 0, sizeof board_mem);
    std::memset(board_irq, 0, sizeof board_irq);
    std::memset(board_link_reg_last, 0, sizeof board_link_reg_last);
    board_hooks = board_hooks_t{};
    spr_latch_release();   // no sprite list taken by an earlier test
    board_frame = 0;
    board_sound_run = board_sub_run = 0;
    board_set_test_mode(false);
    board_test_mode_taken = false;
    board_insns_per_slice = BOARD_INSNS_PER_SLICE;
    board_slices = BOARD_SLICES;
    board_unmapped_count = BOARD_UNMAPPED_NOTICES;   // quiet unless a test asks
    qv_set_held(qvm_rt, true);
    qv_set_held(qvs_rt, true);
}

struct BoardTest : ::testing::Test {
    bool master_held = false, slave_held = false;
    void SetUp() override {
        master_held = qv_held(qvm_rt);
        slave_held = qv_held(qvs_rt);
        board_test_clear();
    }
    void TearDown() override {
        board_set_test_mode(false);
        qv_set_held(qvm_rt, master_held);
        qv_set_held(qvs_rt, slave_held);
    }
};
