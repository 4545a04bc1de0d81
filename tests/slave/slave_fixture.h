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
#include <string>
#include <vector>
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

// ---- the translated slave program ---------------------------------------

// Entries the slave's routines call that live in other files: the start-up
// routines, the palette uploads, the printer, the random word, the shake and
// the small helpers at the top of the program.
constexpr uint32_t INIT_10EAAA = 0x013D8E, LINK_INIT = 0x003692, VIDEO_INIT = 0x003ACC,
                   INIT_901C50 = 0x01248A, PALETTE_UPLOAD_ODD = 0x00DA30, PALETTE_UPLOAD = 0x00DAD2,
                   TEST_LOOP = 0x001B90, RANDOM = 0x010918, PRINT_ATTR62 = 0x010694, PRINT_ATTR63 = 0x0106AC,
                   PRINT = 0x0106B8, SPLIT2 = 0x01C1D0, SPRITE_DUMMY = 0x01CAB2, VBLANK_COLOUR = 0x01C030,
                   SHAKE = 0x015E08, SPRITE_PUT = 0x007244, LIST_START = 0x00159A, READ_CONTROLS = 0x001A1A;
// ROM tables of the main loop, the command routines and the test loop.
constexpr uint32_t CMD_TABLE = 0x001282, SUBCMD_TABLE_1 = 0x001404, SUBCMD_TABLE_B = 0x0014DE,
                   SUBCMD_TABLE_C = 0x001546, TEST_PAGE_TABLE = 0x001C5C;
// The sprite list record.
constexpr uint32_t LIST_ENTRY = 0x109000, LIST_LINK = 0x109004, LIST_COUNT = 0x109008;

// Registers every translated slave routine whose entry is in real and puts a
// stub at the entry of every other one, and at the extra addresses (with
// their actions, which may also name entries of the manifest).
inline bool program(const hx_addrs& real, const hx_addrs& extra = {}, const hx_actions& actions = {}) {
    hx_addrs stubs = extra;
    for (const auto& [a, fn] : actions) {
        (void)fn;
        stubs.v.push_back(a);
    }
    hx_addrs all_real = real;
    // The manifest's routines first (real ones registered, the others stubs)...
    hx_actions manifest_actions;
    for (uint32_t i = 0; i < qvs_manifest_n; i++) {
        for (uint32_t k = 0; k < qvs_manifest[i].n; k++) {
            uint32_t e = qvs_manifest[i].descs[k].entry;
            if (actions.count(e)) manifest_actions[e] = actions.at(e);
        }
    }
    if (!hx_stub_all(qvs_rt, qvs_manifest, qvs_manifest_n, real, manifest_actions)) return false;
    // ... then the addresses outside it.
    hx_addrs rest;
    hx_actions rest_actions;
    for (uint32_t a : stubs) {
        bool in_manifest = false;
        for (uint32_t i = 0; i < qvs_manifest_n && !in_manifest; i++) {
            for (uint32_t k = 0; k < qvs_manifest[i].n; k++) {
                if (qvs_manifest[i].descs[k].entry == a) in_manifest = true;
            }
        }
        if (in_manifest) continue;
        bool dup = false;
        for (uint32_t b : rest) dup = dup || b == a;
        if (dup) continue;
        rest.v.push_back(a);
        if (actions.count(a)) rest_actions[a] = actions.at(a);
    }
    if (!rest.v.empty()) hx_stub_all(qvs_rt, rest, {}, rest_actions);
    return true;
}

// A ROM table of long routine addresses.
inline void rom_table(uint32_t table, std::initializer_list<uint32_t> entries) {
    uint32_t a = table;
    for (uint32_t e : entries) {
        hx_rom_l(BOARD_SLAVE, a, e);
        a += 4;
    }
}

// ---- model stubs: what the routines of other files promise -----------------

// Appends one entry {w0..w7} at the list pointers, linked and counted like
// slave_sprite_put (no global offsets).
inline void append_entry(std::initializer_list<uint16_t> words) {
    uint32_t e = l(LIST_ENTRY), k = l(LIST_LINK);
    for (uint16_t v : words) {
        set_w(e, v);
        e += 2;
    }
    set_l(LIST_ENTRY, e);
    set_w(k, w(LIST_COUNT));
    set_l(LIST_LINK, k + 2);
    set_w(LIST_COUNT, uint16_t(w(LIST_COUNT) + 1));
}

// The printer: the descriptor at the long 0x105000 {x, y, width, height,
// characters ending with 0}: one entry per character but a space, {code +
// the shape base 0x105004, 0, x, y, width, height, the attribute 0x10E532, 0},
// x advancing by the width; D0 = 0 at the end (at most 256 characters).
inline void model_print() {
    uint32_t d = l(0x105000);
    uint16_t x = w(d), y = w(d + 2), wd = w(d + 4), ht = w(d + 6);
    for (uint32_t i = 0; i < 256; i++) {
        uint8_t ch = b(d + 8 + i);
        if (ch == 0) break;
        if (ch != ' ') append_entry({uint16_t(ch + w(0x105004)), 0, x, y, wd, ht, w(0x10E532), 0});
        x = uint16_t(x + wd);
    }
    qv_set_d(qvs_cpu, 0, 0u);
}
inline void model_print_attr(uint16_t attr) {
    set_w(0x10E532, attr);
    model_print();
}
// slave_sprite_dummy: {95, 0, 720, 80, 16, 16, 63, 0}.
inline void model_sprite_dummy() { append_entry({95, 0, 720, 80, 16, 16, 63, 0}); }
// slave_split2: D0.w below 100 gives the tens in D0.w (and 0x10FD38), the
// ones in D1.w; 100 or more gives 0 and 0.
inline void model_split2() {
    uint16_t v = uint16_t(qv_d(qvs_cpu, 0));
    uint16_t tens = v < 100 ? uint16_t(v / 10) : 0, ones = v < 100 ? uint16_t(v % 10) : 0;
    if (v < 100) set_w(0x10FD38, tens);
    qv_set_d<uint16_t>(qvs_cpu, 0, tens);
    qv_set_d<uint16_t>(qvs_cpu, 1, ones);
}
// slave_random: the word 0x107100 shifted left with bit 14 xor bit 12 in,
// back to 0x107100 and in D0.w.
inline void model_random() {
    uint16_t v = w(0x107100);
    uint16_t n = uint16_t((v << 1) | (((v >> 14) ^ (v >> 12)) & 1));
    set_w(0x107100, n);
    qv_set_d<uint16_t>(qvs_cpu, 0, n);
}
// The model stubs at their entries, for st::program's actions.
inline hx_actions model_stubs() {
    return {{PRINT, model_print},
            {PRINT_ATTR62, [] { model_print_attr(62); }},
            {PRINT_ATTR63, [] { model_print_attr(63); }},
            {SPRITE_DUMMY, model_sprite_dummy},
            {SPLIT2, model_split2},
            {RANDOM, model_random}};
}

// ---- a test vertical-blank handler -------------------------------------------

// At 0x07F000 (no routine of the program lies there): ends the frame wait
// (-1 to 0x100000), counts the blanks in the word 0x13FF00, acknowledges.
constexpr uint32_t TEST_VBLANK = 0x07F000, TEST_BLANKS = 0x13FF00;
inline uint32_t test_vblank(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x07F000)
    QV_AT(0x07F000) qv_move_at<uint32_t>(rt, 0x100000, 0xFFFFFFFFu);
    QV_AT(0x07F00A) qv_addi_at<uint16_t>(rt, 1, 0x13FF00);
    QV_AT(0x07F010) qv_clr_at<uint16_t>(rt, 0x1DE000);
    QV_AT(0x07F016) QV_RTE();
    QV_END(test_vblank)
}
inline const uint32_t test_vblank_cases[] = {0x07F000, 0x07F00A, 0x07F010, 0x07F016};
inline const qv_fn_desc test_vblank_fns[] = {
    {"st_test_vblank", 0x07F000, 0x07F016, 4, test_vblank, test_vblank_cases, 4}};
// Registers the handler and points the autovectors of levels 5 and 6 at it.
inline bool vblank_handler() {
    hx_rom_l(BOARD_SLAVE, 0x60 + 4 * 5, TEST_VBLANK);
    hx_rom_l(BOARD_SLAVE, 0x60 + 4 * 6, TEST_VBLANK);
    return hx_register(qvs_rt, test_vblank_fns, 1);
}

// ---- the sprite list ----------------------------------------------------------

// Checks the list record and the list: count entries written (entry 0
// included when started), the pointers at entry count and link word count,
// link word k = k for k below count, and the given entries' eight words.
inline ::testing::AssertionResult list_is(uint16_t count, const std::vector<std::vector<uint16_t>>& entries = {},
                                          uint16_t first = 0) {
    std::string err;
    if (w(LIST_COUNT) != count) err += " count " + std::to_string(w(LIST_COUNT)) + ";";
    if (l(LIST_ENTRY) != 0x710000u + 16u * count) err += " entry pointer " + std::to_string(l(LIST_ENTRY)) + ";";
    if (l(LIST_LINK) != 0x714000u + 2u * count) err += " link pointer " + std::to_string(l(LIST_LINK)) + ";";
    for (uint16_t k = 0; k < count; k++) {
        if (w(0x714000 + 2u * k) != k) err += " link " + std::to_string(k) + " is " + std::to_string(w(0x714000 + 2u * k)) + ";";
    }
    for (size_t i = 0; i < entries.size(); i++) {
        for (size_t j = 0; j < entries[i].size(); j++) {
            uint32_t a = 0x710000u + 16u * uint32_t(first + i) + 2u * uint32_t(j);
            if (w(a) != entries[i][j]) {
                err += " entry " + std::to_string(first + i) + " word " + std::to_string(j) + " is " +
                       std::to_string(w(a)) + " not " + std::to_string(entries[i][j]) + ";";
            }
        }
    }
    if (err.empty()) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "sprite list:" << err;
}

}  // namespace st
