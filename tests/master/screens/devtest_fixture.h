// Shared set-up of the developer page and developer routine tests: the two
// descriptor lists, registration leaving chosen routines to stubs, and ROM
// tables of routine addresses that point at recorder stubs.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <set>

#include "tests/master/main_fixture.h"

extern const qv_fn_desc master_devtest_pages_fns[];
extern const uint32_t master_devtest_pages_fns_n;
extern const qv_fn_desc master_devtest_routines_fns[];
extern const uint32_t master_devtest_routines_fns_n;

namespace dt {

constexpr uint32_t SP = 0x10F000;

// Registers the functions of a list, except those whose entries are listed
// (their addresses are left for stubs).
inline bool register_except(const qv_fn_desc* d, uint32_t n, std::initializer_list<uint32_t> skip = {}) {
    bool ok = true;
    for (uint32_t i = 0; i < n; i++)
        if (std::find(skip.begin(), skip.end(), d[i].entry) == skip.end()) ok = hx_register(qvm_rt, &d[i], 1) && ok;
    return ok;
}
inline bool register_pages(std::initializer_list<uint32_t> skip = {}) {
    return register_except(master_devtest_pages_fns, master_devtest_pages_fns_n, skip);
}
inline bool register_routines(std::initializer_list<uint32_t> skip = {}) {
    return register_except(master_devtest_routines_fns, master_devtest_routines_fns_n, skip);
}

// A ROM table of n longs at table whose entry i names the stub at
// stubs + 4 i; act(i) is the action of stub i (may be empty).
inline void stub_table(uint32_t table, uint32_t stubs, uint32_t n,
                       const std::function<std::function<void()>(uint32_t)>& act = {}) {
    for (uint32_t i = 0; i < n; i++) {
        hx_rom_l(BOARD_MASTER, table + 4 * i, stubs + 4 * i);
        hx_stub(qvm_rt, stubs + 4 * i, act ? act(i) : std::function<void()>{});
    }
}

inline hx_result run(uint32_t entry) { return hx_run_returning(qvm_rt, entry, SP); }
// Every address written since hx_fresh, the driver's stack slots left out.
inline std::set<uint32_t> written() { return hx_written_outside(SP - 16, SP); }
// The addresses of the stubs called so far, in order.
inline std::vector<uint32_t> called() {
    std::vector<uint32_t> v;
    for (const hx_call_rec& r : hx_calls) v.push_back(r.addr);
    return v;
}

}  // namespace dt
