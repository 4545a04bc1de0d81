// Shared set-up of the palette upload, fade, list writer and burst tests: a
// fresh board with these routines registered on the slave, the palette
// planes filled with a known pattern, and synthetic palette sources whose
// colours tell their row and colour number.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <set>

#include "cpu68k/qv_kit.h"
#include "tests/harness.h"
#include "tests/slave/slave_fixture.h"

#define UPLOAD_LISTS(X) X(slave_palette_upload) X(slave_palette_shade) X(slave_list_writers) X(slave_fade_colours) X(slave_whiteout) X(slave_bursts)
#define UPLOAD_DECLARE(name)              \
    extern const qv_fn_desc name##_fns[]; \
    extern const uint32_t name##_fns_n;
UPLOAD_LISTS(UPLOAD_DECLARE)
#undef UPLOAD_DECLARE

namespace upload_t {

using st::b;
using st::l;
using st::set_b;
using st::set_l;
using st::set_w;
using st::SP;
using st::w;

constexpr uint32_t WATCHDOG = 0x1E6000, PALETTE_SET = 0x901C2C, SCENE_VARIANT = 0x900300;

// A fresh board with every routine of the lists registered.
inline void fresh() {
    hx_fresh();
#define UPLOAD_REGISTER(name) ASSERT_TRUE(hx_register(qvs_rt, name##_fns, name##_fns_n));
    UPLOAD_LISTS(UPLOAD_REGISTER)
#undef UPLOAD_REGISTER
}
// The same with the routines at the stubbed entries replaced by stubs.
inline void fresh(const hx_addrs& stubbed) {
    hx_fresh();
#define UPLOAD_LIST_ENTRY(name) {name##_fns, name##_fns_n},
    const qv_desc_list lists[] = {UPLOAD_LISTS(UPLOAD_LIST_ENTRY)};
#undef UPLOAD_LIST_ENTRY
    hx_addrs real;
    for (const qv_desc_list& list : lists)
        for (uint32_t i = 0; i < list.n; i++)
            if (!stubbed.has(list.descs[i].entry)) real.v.push_back(list.descs[i].entry);
    ASSERT_TRUE(hx_stub_all(qvs_rt, lists, uint32_t(std::size(lists)), real));
}
inline hx_result run(uint32_t entry) { return hx_run_returning(qvs_rt, entry, SP); }
// Every address written but the driver's stack slots.
inline std::set<uint32_t> written() { return hx_written_outside(SP - 16, SP); }

// ---- palette planes ----
// Colour c of palette p: the R/G word and the whole B-plane word (blue in its
// low byte).
inline uint16_t rg(int p, int c) { return board_mem.pal_rg[256 * p + c]; }
inline uint16_t bw(int p, int c) { return board_mem.pal_b[256 * p + c]; }
// What the planes hold before a test's upload: neither value is one that an
// upload of the synthetic sources writes by chance in the checked places.
inline uint16_t old_rg(int p, int c) { return uint16_t(0xC000 | p << 7 | c >> 1) ^ uint16_t(c << 15); }
inline uint16_t old_bw(int p, int c) { return uint16_t(0x5A00 | ((p * 3 + c) & 0xFF)) ^ uint16_t(p << 8); }
inline void fill_planes() {
    for (int p = 0; p < 128; p++)
        for (int c = 0; c < 256; c++) {
            board_mem.pal_rg[256 * p + c] = old_rg(p, c);
            board_mem.pal_b[256 * p + c] = old_bw(p, c);
        }
}

// ---- synthetic palette sources (data ROM) ----
// Source colours by (tag, row, colour): tags tell sources apart.
inline uint8_t src_b(int tag, int r, int c) { return uint8_t(c * 7 + r * 16 + tag * 0x55); }
inline uint16_t src_rg(int tag, int r, int c) { return uint16_t(((r * 16 + tag * 0x33 + c) & 0xFF) << 8 | ((c + tag) & 0xFF)); }
// A B source of `rows` rows (row r 0x100 r below the address) and an R/G
// source (row r 0x200 r below it); a one-row source is a shade row.
inline void put_b_source(uint32_t at, int tag, int rows) {
    for (int r = 0; r < rows; r++)
        for (int c = 0; c < 256; c += 2)
            hx_rom_w16(BOARD_SLAVE, at - 0x100 * r + c, uint16_t(src_b(tag, r, c) << 8 | src_b(tag, r, c + 1)));
}
inline void put_rg_source(uint32_t at, int tag, int rows) {
    for (int r = 0; r < rows; r++)
        for (int c = 0; c < 256; c++) hx_rom_w16(BOARD_SLAVE, at - 0x200 * r + 2 * c, src_rg(tag, r, c));
}
// Half and quarter value of a byte, and of both bytes of an R/G word.
inline uint8_t half(uint8_t v) { return uint8_t(v - 2 * (v >> 2)); }
inline uint8_t quarter(uint8_t v) { return uint8_t(v - 3 * (v >> 2)); }
inline uint16_t half_rg(uint16_t v) { return uint16_t(half(uint8_t(v >> 8)) << 8 | half(uint8_t(v))); }
inline uint16_t quarter_rg(uint16_t v) { return uint16_t(quarter(uint8_t(v >> 8)) << 8 | quarter(uint8_t(v))); }

// Expected colour of every palette: expect(p, c, rg, blue) gets what
// fill_planes put there and overwrites it where the routine writes. Every colour of all 128 palettes is checked, and the high bytes of the
// B-plane words everywhere. Returns the number of mismatches (reported).
template <class F>
int check_planes(F expect) {
    int bad = 0;
    for (int p = 0; p < 128; p++)
        for (int c = 0; c < 256; c++) {
            uint16_t want_rg = old_rg(p, c);
            uint8_t want_b = uint8_t(old_bw(p, c));
            expect(p, c, want_rg, want_b);
            uint16_t want_bw = uint16_t((old_bw(p, c) & 0xFF00) | want_b);
            if (rg(p, c) != want_rg || bw(p, c) != want_bw) {
                if (bad++ < 8)
                    ADD_FAILURE() << "palette " << p << " colour " << c << std::hex << ": R/G " << rg(p, c)
                                  << " B " << bw(p, c) << ", expected " << want_rg << " / " << want_bw;
            }
        }
    return bad;
}

}  // namespace upload_t
