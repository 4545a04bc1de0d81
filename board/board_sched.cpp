// Board reset, the frame scheduler and the developer test-mode redirection.
#include <cstdio>
#include <cstring>

#include "board/board_int.h"
#include "cpu68k/qv.h"

uint32_t board_frame;
bool board_test_mode, board_test_mode_taken;
board_hooks_t board_hooks;
int board_insns_per_slice = BOARD_INSNS_PER_SLICE;
int board_slices = BOARD_SLICES;

namespace {

// The I/O microcontroller's start-up answer in the dual-port RAM (0xA00075),
// written by the board while no sub-CPU program runs.
constexpr uint32_t BOARD_DP_READY = (0xA00075 & 0xFFF) >> 1;
constexpr uint8_t BOARD_DP_READY_VALUE = 0xA6;

uint32_t board_sprog_long(uint32_t addr) {
    uint32_t i = (addr >> 1) & 0x3FFFF;
    return (uint32_t(board_mem.sprog[i]) << 16) | board_mem.sprog[(i + 1) & 0x3FFFF];
}

}  // namespace

void board_reset() {
    board_mem_t& m = board_mem;
    std::memset(m.mwork, 0, sizeof m.mwork);
    std::memset(m.swork, 0, sizeof m.swork);
    std::memset(m.shared, 0, sizeof m.shared);
    std::memset(m.dpram, 0, sizeof m.dpram);
    std::memset(m.pal_rg, 0, sizeof m.pal_rg);
    std::memset(m.pal_b, 0, sizeof m.pal_b);
    std::memset(m.spr, 0, sizeof m.spr);
    std::memset(m.link, 0, sizeof m.link);
    std::memset(m.dspram, 0, sizeof m.dspram);
    std::memset(m.dsp_port, 0, sizeof m.dsp_port);
    std::memset(m.spr_regs, 0, sizeof m.spr_regs);
    m.video_ctl = 0;
    std::memset(board_irq, 0, sizeof board_irq);
    std::memset(board_link_reg_last, 0, sizeof board_link_reg_last);
    board_sound_run = board_sub_run = 0;
    qv_reset(qvm_rt);
    qv_set_held(qvm_rt, false);
    qv_reset(qvs_rt);
    qv_set_held(qvs_rt, true);
}

void board_run_frame() {
    if (board_slices < 1) board_slices = 1;
    if (board_slices > 10000) board_slices = 10000;
    int slices = board_slices;
    int vblank = slices * 480 / 525;
    if (board_hooks.frame_start) board_hooks.frame_start();
    qvm_cpu.frame = qvs_cpu.frame = int32_t(board_frame);
    for (int s = 0; s < slices; s++) {
        qv_run_slice(qvm_rt, board_insns_per_slice);
        qv_run_slice(qvs_rt, board_insns_per_slice);
        // The vertical blank comes after the 68000s' share of its slice, so
        // both take it when they resume in the next slice.
        if (s == vblank) {
            board_irq_raise(BOARD_MASTER, BOARD_SRC_VBLANK, true);
            board_irq_raise(BOARD_SLAVE, BOARD_SRC_VBLANK, true);
            if (board_hooks.vblank) board_hooks.vblank();
        }
        if (board_hooks.dsp_step) board_hooks.dsp_step(s);
        if (board_hooks.sub_step) board_hooks.sub_step(s);
        // Without a sub-CPU program the board gives the master the I/O
        // microcontroller's ready byte while that part is released.
        if (!board_hooks.sub_has_program && board_sub_run) board_mem.dpram[BOARD_DP_READY] = BOARD_DP_READY_VALUE;
        if (board_hooks.link_step) board_hooks.link_step(s);
    }
    if (board_hooks.frame_end) board_hooks.frame_end();
    board_frame++;
}

void board_set_test_mode(bool on) {
    if (on != board_test_mode) board_test_mode_taken = false;
    board_test_mode = on;
    qvm_rt.entry_hook_on = on;
    qvs_rt.entry_hook_on = on;
}

bool board_test_mode_redirect(int cpu, uint32_t entry, uint32_t* target) {
    if (!board_test_mode || !target) return false;
    entry &= 0xFFFFFF;
    if (cpu == BOARD_MASTER) {
        // The test dispatcher is served by the developer dispatcher.
        if (entry != 0x004008) return false;
        *target = 0x002BB0;
        if (!board_test_mode_taken) {
            board_test_mode_taken = true;
            std::fprintf(stderr, "[DEBUG] developer test mode: master 0x2BB0 (frame %u)\n", unsigned(board_frame));
        }
        return true;
    }
    // Slave: test page n becomes developer page n, once the master is
    // redirected and its start-mode word asks for the test loop.
    if (!board_test_mode_taken) return false;
    if (board_mem.shared[0x10 >> 1] != 2) return false;
    uint16_t page = board_mem.shared[0x14 >> 1];
    if (page & 8) return false;
    uint32_t n = page & 7;
    if (entry != (board_sprog_long(0x1C5C + 4 * n) & 0xFFFFFF)) return false;
    *target = board_sprog_long(0x1C24 + 4 * n) & 0xFFFFFF;
    return true;
}
