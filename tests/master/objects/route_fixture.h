// The pursue routines and the route deciders alone on a fresh board, their
// callees stubbed: the aiming routines give a set bearing, the lateral speed
// test a set product, master_random the next of a list of seed words (the
// high-order word of 0x100880), the angle routine and the grid cell test as
// kind_fixture.h has them; kind 2's timers reset is a stub unless asked for.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "tests/master/objects/kind_fixture.h"

extern const qv_fn_desc master_obj_pursue_fns[];
extern const uint32_t master_obj_pursue_fns_n;
extern const qv_fn_desc master_obj_route_fns[];
extern const uint32_t master_obj_route_fns_n;
extern const qv_fn_desc master_kind_copies_fns[];
extern const uint32_t master_kind_copies_fns_n;

namespace rfx {

constexpr uint16_t O = 0x0300;   // the record's offset
constexpr uint32_t AIM_CABINET = 0x01cb8e, LEAD6 = 0x0207c4, LEAD7 = 0x02196a, LATERAL = 0x0208ac;
constexpr uint32_t RANDOM = 0x032f0c, RESET2 = 0x019e7a;
constexpr uint32_t SEED = 0x100880, OWN_HEADING = 0x100106;

struct callee_values {
    uint16_t aim = 0;               // D0.w of the aiming routines
    uint32_t lateral = 0;           // D0 of the lateral speed test
    std::vector<uint16_t> seeds;    // high-order seed words, one per call
    size_t next_seed = 0;
};
inline callee_values& callees() {
    static callee_values v;
    return v;
}

inline uint32_t shared(int d) { return uint32_t(okt::SHARED + O + d); }
inline uint32_t mirror(int d) { return okt::mirror(O, d); }

// A fresh board with the two files' routines; kind 2's timers reset real
// (master_kind_copies registered) or a stub.
inline void fresh(bool real_reset = false) {
    x68t_fresh();
    okt::angles().clear();
    okt::grid_cell() = nullptr;
    callees() = {};
    ASSERT_TRUE(hx_register(qvm_rt, master_obj_pursue_fns, master_obj_pursue_fns_n));
    ASSERT_TRUE(hx_register(qvm_rt, master_obj_route_fns, master_obj_route_fns_n));
    if (real_reset) {
        ASSERT_TRUE(hx_register(qvm_rt, master_kind_copies_fns, master_kind_copies_fns_n));
    }
    auto aim = [] { qv_set_d<uint16_t>(qvm_cpu, 0, callees().aim); };
    hx_actions actions = {
        {AIM_CABINET, aim},
        {LEAD6, aim},
        {LEAD7, aim},
        {LATERAL, [] { qv_set_d(qvm_cpu, 0, callees().lateral); }},
        {okt::GRID, okt::stub_grid},
        {okt::ATAN2, okt::stub_atan2},
        {RANDOM,
         [] {
             callee_values& v = callees();
             uint16_t w = v.next_seed < v.seeds.size() ? v.seeds[v.next_seed] : 0;
             v.next_seed++;
             hx_poke(BOARD_MASTER, SEED, 4, uint32_t(w) << 16 | 0x5A5A);
             qv_set_d(qvm_cpu, 0, uint32_t(w) << 16 | 0x5A5A);
         }},
    };
    hx_addrs stubs = {AIM_CABINET, LEAD6, LEAD7, LATERAL, okt::GRID, okt::ATAN2, RANDOM};
    if (!real_reset) stubs.v.push_back(RESET2);
    hx_stub_all(qvm_rt, stubs, {}, actions);
}

// The record's registers, every other register filled with a pattern.
inline void at_record() {
    hx_fill_registers(qvm_cpu);
    okt::record(O);
}

inline hx_result run(uint32_t entry) {
    hx_opts o;
    o.sp = okt::SP;
    return hx_run(qvm_rt, entry, o);
}

// Units of the routine itself: the stubs cost one each.
inline int64_t own_units(const hx_result& r) { return r.insns - int64_t(hx_calls.size()); }

// The addresses the routine wrote, in order, with repeats (the stack slots
// and the random stub's seed left out).
inline std::vector<uint32_t> write_order() {
    std::vector<uint32_t> v;
    for (const hx_write_rec& w : hx_writes)
        if ((w.addr < okt::SP - 16 || w.addr >= okt::SP) && (w.addr & ~3u) != SEED) v.push_back(w.addr);
    return v;
}

}  // namespace rfx
