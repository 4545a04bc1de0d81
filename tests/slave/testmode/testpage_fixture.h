// Shared set-up of the test-mode page tests: the routines a test names run
// for real over the whole slave program, every other routine is a stub; the
// two printer entries and slave_sprite_put log what they were asked and
// change the registers the real ones may change (D0, D1, A0-A2 for the
// printer); the sprite list starts as the test loop starts it.
#pragma once
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <set>
#include <vector>

#include "tests/harness.h"
#include "tests/slave/slave_fixture.h"

namespace testpage_t {

constexpr uint32_t SP = 0x10F000;
constexpr uint32_t ATTR62 = st::PRINT_ATTR62, ATTR63 = st::PRINT_ATTR63, SPRITE_PUT = st::SPRITE_PUT;

struct printed {
    uint16_t attr;   // 62 (lit) or 63 (normal)
    uint16_t base;   // word 0x105004 at the call
    uint32_t desc;   // long 0x105000 at the call
    bool operator==(const printed&) const = default;
};
inline std::ostream& operator<<(std::ostream& o, const printed& p) {
    return o << "{" << p.attr << ", " << p.base << ", 0x" << std::hex << p.desc << std::dec << "}";
}
inline std::vector<printed> prints;
inline std::vector<uint32_t> put_calls;   // A1 at each slave_sprite_put call

inline void log_print(uint16_t attr) {
    prints.push_back({attr, st::w(0x105004), st::l(0x105000)});
    qv_cpu& c = *qvs_rt.cpu;
    qv_set_d(c, 0, 0u);
    qv_set_d(c, 1, 0x5A5A5A5Au);
    for (int a = 0; a < 3; a++) qv_set_a(c, a, 0x00ABC000u + 0x10u * a);
}
inline void log_put() {
    qv_cpu& c = *qvs_rt.cpu;
    put_calls.push_back(qv_a(c, 1));
    qv_set_a(c, 1, qv_a(c, 1) + 12);
    qv_set_d(c, 0, 0x77777777u);
    qv_set_a(c, 0, 0x00DEF000u);
}

inline void start_list() {
    st::set_l(0x109000, 0x710000);
    st::set_l(0x109004, 0x714000);
    st::set_w(0x109008, 0);
}

// A fresh board with the routines of real registered, the rest stubbed (with
// the given actions added), the sprite list started.
inline void setup(const hx_addrs& real, hx_actions actions = {}) {
    hx_fresh();
    prints.clear();
    put_calls.clear();
    actions.emplace(ATTR62, [] { log_print(62); });
    actions.emplace(ATTR63, [] { log_print(63); });
    actions.emplace(SPRITE_PUT, log_put);
    ASSERT_TRUE(st::program(real, {}, actions));
    start_list();
}

// Runs a routine as a jsr would, with the logs emptied first.
inline hx_result run(uint32_t entry) {
    hx_writes.clear();
    hx_calls.clear();
    prints.clear();
    put_calls.clear();
    return hx_run_returning(qvs_rt, entry, SP);
}

using entry = std::array<uint16_t, 8>;
// The sprite entries appended so far (link words and pointers checked).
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
inline std::vector<uint16_t> shapes() {
    std::vector<uint16_t> v;
    for (const entry& e : entries()) v.push_back(e[0]);
    return v;
}
// The stubs called, in order.
inline std::vector<uint32_t> called() {
    std::vector<uint32_t> v;
    for (const hx_call_rec& r : hx_calls) v.push_back(r.addr);
    return v;
}
inline std::vector<uint16_t> words(uint32_t lo, uint32_t n) {
    std::vector<uint16_t> v;
    for (uint32_t i = 0; i < n; i++) v.push_back(st::w(lo + 2 * i));
    return v;
}
inline std::set<uint32_t> written() { return hx_written_outside(SP - 256, SP); }
// Whether every written address lies in one of the ranges [lo, hi).
inline ::testing::AssertionResult writes_within(std::initializer_list<std::pair<uint32_t, uint32_t>> ranges) {
    for (uint32_t a : written()) {
        bool ok = false;
        for (const auto& [lo, hi] : ranges) ok = ok || (a >= lo && a < hi);
        if (!ok) return ::testing::AssertionFailure() << "write outside the expected ranges at " << std::hex << a;
    }
    return ::testing::AssertionSuccess();
}
// ROM caption tables: n longs from table, caption k at base + 0x10 k.
inline void caption_table(uint32_t table, uint32_t n, uint32_t base) {
    for (uint32_t k = 0; k < n; k++) hx_rom_l(BOARD_SLAVE, table + 4 * k, base + 0x10 * k);
}
// Printer arguments and the sprite list's own words.
inline constexpr std::pair<uint32_t, uint32_t> ARGS{0x105000, 0x105006}, LIST{0x710000, 0x712000},
    LINKS{0x714000, 0x714400}, PTRS{0x109000, 0x10900A};

}  // namespace testpage_t
