// Shared set-up of the NVRAM routines' tests: the image through the board's
// odd-byte window, synthetic ROM defaults, and registration of the NVRAM
// functions one descriptor at a time (so a test can stub any of them).
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <initializer_list>

#include "cpu68k/qv_kit.h"
#include "tests/harness.h"
#include "tests/master/main_fixture.h"

extern const qv_fn_desc master_nvram_settings_fns[];
extern const uint32_t master_nvram_settings_fns_n;
extern const qv_fn_desc master_nvram_tallies_fns[];
extern const uint32_t master_nvram_tallies_fns_n;

namespace nv {

constexpr uint32_t SP = 0x10F000;
constexpr uint32_t DEFAULTS = 0x00217E;

// Image byte i.
inline uint8_t& img(uint32_t i) { return board_mem.nvram[i]; }
// A 16-bit tally whose first data byte is at the 68K address a (odd).
inline uint16_t tally(uint32_t a) {
    uint32_t i = (a - 0x180001) / 2;
    return uint16_t(img(i) << 8 | img(i + 1));
}
inline void set_tally(uint32_t a, uint16_t v) {
    uint32_t i = (a - 0x180001) / 2;
    img(i) = uint8_t(v >> 8);
    img(i + 1) = uint8_t(v);
}
using mt::calls;
using mt::l;
using mt::set_l;
using mt::set_w;
using mt::w;
using mt::writes;

// ROM defaults: word i = 0x0100 * (i + 1) + default byte i (the high bytes
// must not reach the image); bytes 0 and 1 are the signature.
inline uint8_t default_byte(uint32_t i) { return i == 0 ? 0x7D : i == 1 ? 0x03 : uint8_t(0x10 + 7 * i); }
inline void rom_defaults() {
    for (uint32_t i = 0; i < 22; i++) hx_rom_w16(BOARD_MASTER, DEFAULTS + 2 * i, uint16_t(0x100 * (i + 1) + default_byte(i)));
}
inline uint8_t sum22() {
    unsigned s = 0;
    for (int i = 0; i < 22; i++) s += img(i);
    return uint8_t(s);
}

// Registers the descriptors of a list except those at the given entries.
inline bool register_except(const qv_fn_desc* d, uint32_t n, std::initializer_list<uint32_t> skip = {}) {
    bool ok = true;
    for (uint32_t i = 0; i < n; i++) {
        bool skipped = false;
        for (uint32_t a : skip) skipped = skipped || d[i].entry == a;
        if (!skipped) ok = hx_register(qvm_rt, &d[i], 1) && ok;
    }
    return ok;
}

}  // namespace nv
