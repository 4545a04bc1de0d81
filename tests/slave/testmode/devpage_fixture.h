// Shared set-up of the developer page display tests: the page files'
// routines registered (the ones a test leaves out become stubs), the sprite
// list as the test loop starts it, and stand-ins for the printer and
// slave_sprite_put that log what they were asked and change the registers
// the real ones may change.
#pragma once
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "tests/harness.h"
#include "tests/slave/slave_fixture.h"

extern const qv_fn_desc slave_devtest_sound_palette_fns[];
extern const uint32_t slave_devtest_sound_palette_fns_n;
extern const qv_fn_desc slave_devtest_viewers_fns[];
extern const uint32_t slave_devtest_viewers_fns_n;
extern const qv_fn_desc slave_devtest_shared_fns[];
extern const uint32_t slave_devtest_shared_fns_n;

namespace devpage_t {

constexpr uint32_t SP = 0x10F000;
constexpr uint32_t PRINT = 0x0106AC;      // slave_print_attr63
constexpr uint32_t SPRITE_PUT = 0x007244;  // slave_sprite_put
constexpr uint32_t LOAD_SHAPES = 0x004130;
constexpr uint32_t PALETTE_SELECT = 0x003E82;

// The page files' lists.
inline const qv_desc_list lists[] = {
    {slave_devtest_sound_palette_fns, slave_devtest_sound_palette_fns_n},
    {slave_devtest_viewers_fns, slave_devtest_viewers_fns_n},
    {slave_devtest_shared_fns, slave_devtest_shared_fns_n},
};

struct printed {
    uint16_t base;   // word 0x105004 at the call
    uint32_t desc;   // long 0x105000 at the call
    bool operator==(const printed&) const = default;
};
inline std::vector<printed> prints;
inline std::vector<uint32_t> put_calls;   // A1 at each slave_sprite_put call

// The printer's stand-in: logs the line and leaves D0 = 0 and D1, A0-A2
// changed, as the printer may.
inline void fake_print() {
    prints.push_back({st::w(0x105004), st::l(0x105000)});
    qv_cpu& c = *qvs_rt.cpu;
    qv_set_d(c, 0, 0u);
    qv_set_d(c, 1, 0x5A5A5A5Au);
    for (int a = 0; a < 3; a++) qv_set_a(c, a, 0x00ABC000u + 0x10u * a);
}
// slave_sprite_put's stand-in: logs A1, advances it by 12, changes D0 and A0.
inline void fake_put() {
    qv_cpu& c = *qvs_rt.cpu;
    put_calls.push_back(qv_a(c, 1));
    qv_set_a(c, 1, qv_a(c, 1) + 12);
    qv_set_d(c, 0, 0x77777777u);
    qv_set_a(c, 0, 0x00DEF000u);
}

// The sprite list as the test loop starts it each frame.
inline void start_list() {
    st::set_l(0x109000, 0x710000);
    st::set_l(0x109004, 0x714000);
    st::set_w(0x109008, 0);
}

// A fresh board: the page routines whose entries are in real registered, the
// rest stubbed (with actions where given), the printer, slave_sprite_put and
// the shape and palette loaders stubbed; the sprite list started as the test
// loop starts it (entries from 0x710000, links from 0x714000, count 0).
inline void setup(const hx_addrs& real, const hx_actions& actions = {}) {
    hx_fresh();
    prints.clear();
    put_calls.clear();
    ASSERT_TRUE(hx_stub_all(qvs_rt, lists, uint32_t(std::size(lists)), real, actions));
    hx_actions ext = {{PRINT, fake_print}, {SPRITE_PUT, fake_put}};
    for (const auto& [a, f] : actions) ext[a] = f;
    hx_addrs ext_entries = {PRINT, SPRITE_PUT, LOAD_SHAPES, PALETTE_SELECT};
    hx_stub_all(qvs_rt, ext_entries, real, ext);
    start_list();
}

// Runs a routine as a jsr would, with the write and call logs emptied first
// (so they hold the routine's own writes and calls, not the test's set-up).
inline hx_result run(uint32_t entry) {
    hx_writes.clear();
    hx_calls.clear();
    prints.clear();
    put_calls.clear();
    return hx_run_returning(qvs_rt, entry, SP);
}

using entry = std::array<uint16_t, 8>;
// The sprite entries appended so far; each link word must hold its entry's
// number and the pointers must stand right after the last.
inline std::vector<entry> entries() {
    std::vector<entry> v;
    uint16_t n = st::w(0x109008);
    for (uint32_t i = 0; i < n; i++) {
        entry e;
        for (uint32_t k = 0; k < 8; k++) e[k] = st::w(0x710000 + 16 * i + 2 * k);
        v.push_back(e);
        EXPECT_EQ(st::w(0x714000 + 2 * i), i) << "link word " << i;
    }
    EXPECT_EQ(st::l(0x109000), 0x710000u + 16 * n);
    EXPECT_EQ(st::l(0x109004), 0x714000u + 2 * n);
    return v;
}
// The shapes (word 0) of the entries.
inline std::vector<uint16_t> shapes() {
    std::vector<uint16_t> v;
    for (const entry& e : entries()) v.push_back(e[0]);
    return v;
}
// Every address written since setup, the driver's stack slots left out.
inline std::set<uint32_t> written() { return hx_written_outside(SP - 256, SP); }
// The addresses of the stubs called, in order.
inline std::vector<uint32_t> called() {
    std::vector<uint32_t> v;
    for (const hx_call_rec& r : hx_calls) v.push_back(r.addr);
    return v;
}
// The words [lo, lo + 2 n) as a vector.
inline std::vector<uint16_t> words(uint32_t lo, uint32_t n) {
    std::vector<uint16_t> v;
    for (uint32_t i = 0; i < n; i++) v.push_back(st::w(lo + 2 * i));
    return v;
}
// Whether every written address lies in one of the ranges [lo, hi).
inline ::testing::AssertionResult writes_within(std::initializer_list<std::pair<uint32_t, uint32_t>> ranges) {
    for (uint32_t a : written()) {
        bool ok = false;
        for (const auto& [lo, hi] : ranges) ok = ok || (a >= lo && a < hi);
        if (!ok) return ::testing::AssertionFailure() << "write outside the expected ranges at " << std::hex << a;
    }
    return ::testing::AssertionSuccess();
}
// The sprite list's own words: entries (and their lower copies), link words,
// pointers and count.
inline constexpr std::pair<uint32_t, uint32_t> LIST_W1{0x710000, 0x712000}, LIST_W2{0x700000, 0x702000},
    LINK_W1{0x714000, 0x714400}, LINK_W2{0x702000, 0x702400}, PTRS{0x109000, 0x10900A};

}  // namespace devpage_t
