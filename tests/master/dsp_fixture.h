// Shared set-up of the DSP start-up tests: the start-up, control and boot
// routines, synthetic ROM tables (serial lists, bank heads, view block,
// polygon streams, banked-RAM bytes, status page, point data, the two DSP
// programs), the board's DSP windows, and a fake master DSP boot code that
// answers the exchange between slices.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "cpu68k/qv_kit.h"
#include "dsp/bx7dsp.h"
#include "dsp/idc.h"
#include "tests/harness.h"
#include "tests/master/main_fixture.h"
#include "tests/master/nvram_fixture.h"

extern const qv_fn_desc master_dsp_startup_fns[];
extern const uint32_t master_dsp_startup_fns_n;
extern const qv_fn_desc master_dsp_control_fns[];
extern const uint32_t master_dsp_control_fns_n;
extern const qv_fn_desc master_dsp_boot_fns[];
extern const uint32_t master_dsp_boot_fns_n;

namespace dt {

constexpr uint32_t SP = 0x10F000;
constexpr uint32_t STREAMS = 0x036000;   // stream k at STREAMS + 0x100 k

using mt::l;
using mt::set_l;
using mt::set_w;
using mt::w;
using mt::writes;
using nv::register_except;

// Bytes into the program ROM (big-endian words).
inline void rom_bytes(uint32_t addr, const std::vector<uint8_t>& b) {
    for (size_t i = 0; i < b.size(); i++) {
        uint32_t a = addr + uint32_t(i);
        uint16_t word = board_mem.mprog[(a & 0xFFFFF) >> 1];
        word = (a & 1) ? uint16_t((word & 0xFF00) | b[i]) : uint16_t((word & 0x00FF) | b[i] << 8);
        board_mem.mprog[(a & 0xFFFFF) >> 1] = word;
    }
}
inline uint8_t bank_byte(uint32_t i) { return uint8_t(i * 3 + 1); }

// Every table the start-up reads.
inline void rom_tables() {
    for (uint32_t i = 0; i < 19; i++) hx_rom_w16(BOARD_MASTER, 0x034F2C + 2 * i, uint16_t(0xA000 + i));
    for (uint32_t i = 0; i < 14; i++) hx_rom_w16(BOARD_MASTER, 0x034FA0 + 2 * i, uint16_t(0xB000 + i));
    const uint16_t clk3[] = {3, 5, 0xFFFF}, clk1[] = {1, 1, 0xFFFF}, clk2[] = {2, 2, 0xFFFF};
    for (int i = 0; i < 3; i++) {
        hx_rom_w16(BOARD_MASTER, 0x035678 + 2 * i, clk3[i]);
        hx_rom_w16(BOARD_MASTER, 0x0356A2 + 2 * i, clk1[i]);
        hx_rom_w16(BOARD_MASTER, 0x0356C0 + 2 * i, clk2[i]);
    }
    for (uint32_t k = 0; k < 10; k++) hx_rom_l(BOARD_MASTER, 0x035030 + 4 * k, STREAMS + 0x100 * k);
    for (uint32_t k = 0; k < 8; k++) hx_rom_w16(BOARD_MASTER, 0x0350C0 + 2 * k, uint16_t(4 * (k + 2)));   // streams 2-9
    // Stream 0: one group. Stream 1: two groups, 0xFFFF inside the first.
    rom_bytes(STREAMS, {0x80, 0x01, 2, 3, 4, 5, 0xFF, 0xFF});
    rom_bytes(STREAMS + 0x100, {0x00, 0x11, 0xFF, 0xFF, 0x22, 0x33, 0x80, 0x44, 5, 6, 7, 8, 0xFF, 0xFF});
    for (uint32_t k = 2; k < 10; k++) rom_bytes(STREAMS + 0x100 * k, {uint8_t(0x80 | k), 0, 0, 0, 0, 0, 0xFF, 0xFF});
    std::vector<uint8_t> bank(1024);
    for (uint32_t i = 0; i < 1024; i++) bank[i] = bank_byte(i);
    rom_bytes(0x03BA02, bank);
    for (uint32_t i = 0; i < 104; i++) hx_rom_w16(BOARD_MASTER, 0x0354F8 + 2 * i, uint16_t(0x5300 + i));
    // Point data at 0xC00000 (count 0: the game sends no points anyway).
    hx_rom_l(BOARD_MASTER, 0xC00000, 0);
    // Table A: 3 words; table B: 2 words.
    const uint16_t a[] = {3, 0x1111, 0x2222, 0x3333}, b[] = {2, 0x4444, 0x5555};
    for (int i = 0; i < 4; i++) hx_rom_w16(BOARD_MASTER, 0x800000 + 2 * i, a[i]);
    for (int i = 0; i < 3; i++) hx_rom_w16(BOARD_MASTER, 0x801E16 + 2 * i, b[i]);
}

inline bool register_all() {
    bool ok = hx_register(qvm_rt, master_dsp_startup_fns, master_dsp_startup_fns_n);
    ok = hx_register(qvm_rt, master_dsp_control_fns, master_dsp_control_fns_n) && ok;
    return hx_register(qvm_rt, master_dsp_boot_fns, master_dsp_boot_fns_n) && ok;
}

// A fresh board with the DSP windows of the board's DSP side.
inline void fresh_board() {
    hx_fresh();
    dsp_install_hooks();
    dsp_set_reset(true);   // held, then released: the sub-CPUs run
    dsp_set_reset(false);
    board_sub_run = 1;
    idc_reset();
    std::memset(idc.polytab, 0, sizeof idc.polytab);
    std::memset(idc.bank, 0, sizeof idc.bank);
}

// The master DSP's boot code as the master sees it, one step per slice.
struct fake_dsp {
    int ready_delay = 3;          // slices before it clears the boot command
    bool never_ready = false;
    uint16_t report = 2;          // boot state reported when ready
    bool fixed_sums = false;      // report these sums instead of computing them
    uint16_t sum_high = 0, sum_low = 0;
    // What it saw.
    std::vector<uint32_t> blocks;             // points per block
    std::vector<uint16_t> block_words;        // the words of every block, in order
    std::vector<uint16_t> prog_a, prog_b;
    int polls = 0;
    int phase = 0;
    uint32_t remaining = 0;

    void step() {
        if (dsp_held()) return;   // held DSPs do nothing (the RAM test runs then)
        polls++;
        switch (phase) {
        case 0:   // waiting for the boot command
            if (w(0x200112) == 0 || never_ready || --ready_delay > 0) return;
            set_w(0x200100, report);
            set_w(0x200112, 0);
            if (report != 2) {
                phase = 9;
                return;
            }
            phase = w(0x200102) == 0 ? 5 : w(0x200102) == 1 ? 3 : 2;
            remaining = l(0x200106);
            if (!fixed_sums) sum_high = sum_low = 0;
            return;
        case 2:   // point blocks
            if (w(0x20010E) == 0) return;
            {
                uint32_t n = remaining < 0x2000 ? remaining : 0x2000;
                for (uint32_t i = 0; i < 2 * n; i++) block_words.push_back(w(0x200800 + 2 * i));
                for (uint32_t i = 0; i < n && !fixed_sums; i++) {
                    sum_high = uint16_t(sum_high + (w(0x200800 + 4 * i) & 0xFF));
                    sum_low = uint16_t(sum_low + w(0x200802 + 4 * i));
                }
                blocks.push_back(n);
                remaining -= n;
            }
            set_w(0x20010E, 0);
            if (remaining == 0) phase = 3;
            return;
        case 3:   // sums
            set_w(0x20010A, sum_high);
            set_w(0x20010C, sum_low);
            set_w(0x200110, 1);
            phase = 4;
            return;
        case 4:
            if (w(0x200110) == 0) phase = 5;
            return;
        case 5:   // programs
            if (w(0x200104) < 2) {
                phase = 9;
                set_w(0x200100, 3);
                return;
            }
            if (w(0x20010E) == 0) return;
            for (uint32_t i = 0; i < w(0x200114); i++) prog_a.push_back(w(0x202000 + 2 * i));
            for (uint32_t i = 0; i < w(0x200116); i++) prog_b.push_back(w(0x20A000 + 2 * i));
            set_w(0x20010E, 0);
            set_w(0x200100, 3);
            phase = 9;
            return;
        default: return;
        }
    }
};

// Runs a routine with the fake DSP stepping between slices.
inline hx_result run_with(uint32_t entry, fake_dsp* dsp, int per_slice = 64, int max_slices = 1 << 22) {
    hx_opts o;
    o.per_slice = per_slice;
    o.max_slices = max_slices;
    o.sp = SP;
    if (dsp) o.on_yield = [dsp](int) { dsp->step(); };
    return hx_run(qvm_rt, entry, o);
}

// Line 5 of the status page as text.
inline std::string status_text(uint32_t addr, int n) {
    std::string s;
    for (int i = 0; i < n; i += 2) {
        uint16_t v = w(addr + uint32_t(i));
        s += char(v >> 8);
        s += char(v & 0xFF);
    }
    return s;
}

}  // namespace dt
