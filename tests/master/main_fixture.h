// Shared set-up of the tests of the master's main road (reset code, main
// loop, frame interrupts, attract frame, interrupt set-up, test-mode entry):
// registers those routines, puts a stub at every routine of the rest of the
// program that they call, and builds the ROM tables they read.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>

#include "cpu68k/qv_kit.h"
#include "tests/harness.h"

extern const qv_fn_desc master_main_fns[];
extern const uint32_t master_main_fns_n;
extern const qv_fn_desc master_frame_irq_fns[];
extern const uint32_t master_frame_irq_fns_n;
extern const qv_fn_desc master_attract_frame_fns[];
extern const uint32_t master_attract_frame_fns_n;
extern const qv_fn_desc master_irq_setup_fns[];
extern const uint32_t master_irq_setup_fns_n;
extern const qv_fn_desc master_test_entry_fns[];
extern const uint32_t master_test_entry_fns_n;

namespace mt {

constexpr uint32_t SP = 0x10F000;

// Routines of the rest of the program that the main road calls.
constexpr uint32_t CALLEES[] = {
    0x034E60, 0x0355F4, 0x0355DE, 0x0355C8, 0x034FBE, 0x0356E4, 0x0022F4,   // DSP start-up, calibration
    0x0018B8, 0x001852, 0x00173A, 0x001908, 0x001936, 0x001B3A,             // records, totals, view blank
    0x008C1C, 0x008360, 0x0087FC, 0x0085CC, 0x008A70,                       // sound flags, controls, sound
    0x032F0C, 0x032F2A, 0x00E634, 0x01120A, 0x00271A,                       // random, prompt accept
    0x00B67E, 0x00B672,                                                     // frame interrupt steps
    0x0350D0, 0x0021AA, 0x00221A, 0x0029F2, 0x002390, 0x002274, 0x00261A,   // test entry
};
// Synthetic routines behind the ROM tables (stubs as well).
constexpr uint32_t STATE_FN = 0x0A0000;      // state i: STATE_FN + 4 i
constexpr uint32_t ATTRACT_FN = 0x0A1000;    // cabinet k, step i: ATTRACT_FN + 0x100 k + 4 i
constexpr uint32_t WAIT_FN = 0x0A2000;       // 0x001ED4 entry i: WAIT_FN + 4 i
constexpr uint32_t LINK_FN = 0x0A2100;       // 0x001EE0 entry i: LINK_FN + 4 i
constexpr uint32_t TEST_FN = 0x0A3000;       // 0x0020CA: TEST_FN (bit 4 clear), TEST_FN + 4 (set)
constexpr uint32_t MEMTEST_FN = 0x0A4000;    // 0x008C6E entry i: MEMTEST_FN + 4 i
constexpr uint32_t ATTRACT_STEPS = 0x0A8000; // the step tables of 0x001AD6 (cabinet k at + 0x100 k)

inline bool register_road() {
    bool ok = hx_register(qvm_rt, master_main_fns, master_main_fns_n);
    ok = hx_register(qvm_rt, master_frame_irq_fns, master_frame_irq_fns_n) && ok;
    ok = hx_register(qvm_rt, master_attract_frame_fns, master_attract_frame_fns_n) && ok;
    ok = hx_register(qvm_rt, master_irq_setup_fns, master_irq_setup_fns_n) && ok;
    return hx_register(qvm_rt, master_test_entry_fns, master_test_entry_fns_n) && ok;
}

// ROM: reset vector, the vertical blank at levels 1 and 2, and every table
// the road reads, pointing at stubs.
inline void rom_tables() {
    hx_rom_l(BOARD_MASTER, 0, 0x110000);
    hx_rom_l(BOARD_MASTER, 4, 0x001000);
    hx_rom_l(BOARD_MASTER, 0x60 + 4 * 1, 0x001992);
    hx_rom_l(BOARD_MASTER, 0x60 + 4 * 2, 0x0020D2);
    for (uint32_t i = 0; i < 64; i++) hx_rom_l(BOARD_MASTER, 0x001BA8 + 4 * i, STATE_FN + 4 * i);
    for (uint32_t k = 0; k < 2; k++) {
        hx_rom_l(BOARD_MASTER, 0x001AD6 + 4 * k, ATTRACT_STEPS + 0x100 * k);
        for (uint32_t i = 0; i < 8; i++)
            hx_rom_l(BOARD_MASTER, ATTRACT_STEPS + 0x100 * k + 4 * i, ATTRACT_FN + 0x100 * k + 4 * i);
    }
    for (uint32_t i = 0; i < 4; i++) {
        hx_rom_l(BOARD_MASTER, 0x001ED4 + 4 * i, WAIT_FN + 4 * i);
        hx_rom_l(BOARD_MASTER, 0x001EE0 + 4 * i, LINK_FN + 4 * i);
    }
    hx_rom_l(BOARD_MASTER, 0x0020CA, TEST_FN);
    hx_rom_l(BOARD_MASTER, 0x0020CE, TEST_FN + 4);
    for (uint32_t i = 0; i < 8; i++) hx_rom_l(BOARD_MASTER, 0x008C6E + 4 * i, MEMTEST_FN + 4 * i);
    // The RAM signature: 48 bytes of ROM at 0x002474.
    for (uint32_t i = 0; i < 24; i++) hx_rom_w16(BOARD_MASTER, 0x002474 + 2 * i, uint16_t(0x5A00 + 3 * i));
}

// Stubs at every callee and table routine; actions by address (optional).
inline void stub_all(const hx_actions& actions = {}) {
    std::vector<uint32_t> all(std::begin(CALLEES), std::end(CALLEES));
    for (uint32_t i = 0; i < 64; i++) all.push_back(STATE_FN + 4 * i);
    for (uint32_t k = 0; k < 2; k++)
        for (uint32_t i = 0; i < 8; i++) all.push_back(ATTRACT_FN + 0x100 * k + 4 * i);
    for (uint32_t i = 0; i < 4; i++) {
        all.push_back(WAIT_FN + 4 * i);
        all.push_back(LINK_FN + 4 * i);
    }
    all.push_back(TEST_FN);
    all.push_back(TEST_FN + 4);
    // A memory-test step ends the test unless an action says otherwise.
    hx_actions acts = actions;
    for (uint32_t i = 0; i < 8; i++) {
        all.push_back(MEMTEST_FN + 4 * i);
        acts.emplace(MEMTEST_FN + 4 * i, [] { hx_poke(BOARD_MASTER, 0x100AF0, 2, 0); });
    }
    hx_stub_all(qvm_rt, all, {}, acts);
}

// Calls of a stub so far; writes to an address so far (any size), in order.
inline int calls(uint32_t addr) { return hx_calls_to(addr); }
inline std::vector<uint32_t> writes(uint32_t addr) { return hx_writes_at(addr); }
// Dual-port bytes (the odd byte of each word) and shared words from the host.
inline void dp(uint32_t addr, uint8_t v) { board_mem.dpram[(addr & 0xFFF) >> 1] = v; }
inline uint16_t w(uint32_t addr) { return uint16_t(hx_peek(BOARD_MASTER, addr, 2)); }
inline uint32_t l(uint32_t addr) { return hx_peek(BOARD_MASTER, addr, 4); }
inline void set_w(uint32_t addr, uint16_t v) { hx_poke(BOARD_MASTER, addr, 2, v); }
inline void set_l(uint32_t addr, uint32_t v) { hx_poke(BOARD_MASTER, addr, 4, v); }

}  // namespace mt
