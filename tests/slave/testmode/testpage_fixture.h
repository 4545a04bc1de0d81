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
#include "tests/slave/testmode/devpage_fixture.h"

namespace testpage_t {

using devpage_t::SP;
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
using devpage_t::put_calls;   // A1 at each slave_sprite_put call

// The printer's stand-in of the developer pages (it changes D0, D1, A0-A2 as
// the printer may), with the attribute of the entry that was called.
inline void log_print(uint16_t attr) {
    devpage_t::fake_print();
    prints.push_back({attr, devpage_t::prints.back().base, devpage_t::prints.back().desc});
}

// A fresh board with the routines of real registered, the rest stubbed (with
// the given actions added), the sprite list started.
inline void setup(const hx_addrs& real, hx_actions actions = {}) {
    hx_fresh();
    prints.clear();
    put_calls.clear();
    actions.emplace(ATTR62, [] { log_print(62); });
    actions.emplace(ATTR63, [] { log_print(63); });
    actions.emplace(SPRITE_PUT, devpage_t::fake_put);
    ASSERT_TRUE(st::program(real, {}, actions));
    devpage_t::start_list();
}

// Runs a routine as a jsr would, with the logs emptied first.
inline hx_result run(uint32_t entry) {
    hx_writes.clear();
    hx_calls.clear();
    prints.clear();
    devpage_t::prints.clear();
    put_calls.clear();
    return hx_run_returning(qvs_rt, entry, SP);
}

// The sprite list, the logs and the written words, as the developer page
// tests read them.
using devpage_t::called;
using devpage_t::entries;
using devpage_t::entry;
using devpage_t::shapes;
using devpage_t::start_list;
using devpage_t::words;
using devpage_t::written;
using devpage_t::writes_within;

// ROM caption tables: n longs from table, caption k at base + 0x10 k.
inline void caption_table(uint32_t table, uint32_t n, uint32_t base) {
    for (uint32_t k = 0; k < n; k++) hx_rom_l(BOARD_SLAVE, table + 4 * k, base + 0x10 * k);
}
// Printer arguments and the sprite list's own words.
inline constexpr std::pair<uint32_t, uint32_t> ARGS{0x105000, 0x105006};
using devpage_t::LINK_W1;
using devpage_t::LIST_W1;
using devpage_t::LIST_W2;
using devpage_t::PTRS;

}  // namespace testpage_t
