// Shared set-up of the slave's tests: the slave's board (work RAM, shared
// RAM, dual-port RAM, sprite RAM and sprite-chip registers, palette, video
// word, link chip and link RAM, interrupt controller), its ROM vectors, stubs
// for the routines a test does not run, and a run from the slave's reset
// vector on the board's own frame scheduler with a hook after every slice.
//
// Routine tests use the harness directly on qvs_rt (hx_run_returning(qvs_rt,
// entry, st::SP), hx_take_irq(qvs_rt, 6)...); whole-program runs use
// st::power_on, then st::frames.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <utility>

#include "cpu68k/qv_kit.h"
#include "net/link.h"
#include "tests/harness.h"

namespace st {

constexpr uint32_t SP = 0x110000;   // A7 of the reset vector
constexpr int VBLANK_LEVEL = 6;     // the reset code's level of the vertical blank
constexpr int LINK_LEVEL = 4;       // ... and of the link chip

// The slave program ROM's vectors: the reset vector (A7, entry) and the
// autovectors of the given levels (the handler of level n at 0x60 + 4 n).
inline void vectors(uint32_t reset_entry, std::initializer_list<std::pair<int, uint32_t>> handlers = {},
                    uint32_t sp = SP) {
    hx_rom_l(BOARD_SLAVE, 0, sp);
    hx_rom_l(BOARD_SLAVE, 4, reset_entry);
    for (const auto& [level, fn] : handlers) hx_rom_l(BOARD_SLAVE, 0x60 + 4 * uint32_t(level), fn);
}

// Stubs at every address of entries but the real ones (on the slave).
inline void stub_all(const hx_addrs& entries, const hx_addrs& real = {}, const hx_actions& actions = {}) {
    hx_stub_all(qvs_rt, entries, real, actions);
}

// The test's hook after every slice of st::frames (the slave's share of the
// slice is spent: it has yielded), with the frame and the slice.
inline std::function<void(uint32_t frame, int slice)> slice_hook;

// The board's per-slice link step, then the test's hook.
inline void slice_step(int slice) {
    if (link_board.mode != LINK_NONE) link_slice(&link_board);
    if (slice_hook) slice_hook(board_frame, slice);
}

// Power-on of the slave's board after hx_fresh and the ROM set-up: the board
// reset (RAM and devices cleared), the link chip on in link_mode with its
// register window, the master held, and the slave released from its reset
// vector by the master's write of 1 to the hold register, as on the board.
// The write log is off (hundreds of frames); watches still see writes.
inline void power_on(int link_mode = LINK_NONE) {
    board_reset();
    qv_set_held(qvm_rt, true);
    link_init(link_mode);
    board_hooks.link_step = slice_step;
    slice_hook = {};
    board_write(BOARD_MASTER, 0x1E4000, 2, 1);
    hx_log_writes(false);
}

// Runs n board frames with the hook after every slice; returns the fatal
// status of the slave (0 while it runs).
inline int frames(int n, std::function<void(uint32_t frame, int slice)> hook = {}) {
    slice_hook = std::move(hook);
    for (int f = 0; f < n && !qv_stopped(qvs_rt); f++) board_run_frame();
    slice_hook = {};
    return qv_fatal_code(qvs_rt);
}

// Slave memory and devices through the slave's map (sprite RAM 0x700000,
// palette 0x740000 / 0x750000, video word 0x760000, link RAM 0xB00000 and
// registers 0xB80000, dual-port RAM 0xA00000, shared RAM 0x900000).
inline uint8_t b(uint32_t addr) { return uint8_t(hx_peek(BOARD_SLAVE, addr, 1)); }
inline uint16_t w(uint32_t addr) { return uint16_t(hx_peek(BOARD_SLAVE, addr, 2)); }
inline uint32_t l(uint32_t addr) { return hx_peek(BOARD_SLAVE, addr, 4); }
inline void set_b(uint32_t addr, uint8_t v) { hx_poke(BOARD_SLAVE, addr, 1, v); }
inline void set_w(uint32_t addr, uint16_t v) { hx_poke(BOARD_SLAVE, addr, 2, v); }
inline void set_l(uint32_t addr, uint32_t v) { hx_poke(BOARD_SLAVE, addr, 4, v); }
// A dual-port byte (the odd byte of each word) from the host.
inline void dp(uint32_t addr, uint8_t v) { board_mem.dpram[(addr & 0xFFF) >> 1] = v; }

}  // namespace st
