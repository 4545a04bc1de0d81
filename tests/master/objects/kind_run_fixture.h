// Set-up of the tests of the kind managers, the movement body, the kind roots,
// kind 8's behaviour routines and the own vehicle's update: a fresh board
// with these routines registered and the trap log on, every routine they
// call stubbed, word access to memory and ROM, and the record registers.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <vector>

#include "cpu68k/qv_kit.h"
#include "tests/exec68k/x68_test.h"
#include "tests/harness.h"

#define KIND_RUN_LIST(X) X(master_kind_body) X(master_kind_managers) X(master_kind_roots) X(master_kind8_behaviours) \
    X(master_vehicle_update)
#define KIND_RUN_DECLARE(name)            \
    extern const qv_fn_desc name##_fns[]; \
    extern const uint32_t name##_fns_n;
KIND_RUN_LIST(KIND_RUN_DECLARE)
#undef KIND_RUN_DECLARE

namespace krt {

constexpr uint32_t SP = 0x10F000;
constexpr uint32_t SHARED = 0x904000, MIRROR = 0x107880, WORK = 0x109800;

inline uint16_t w(uint32_t a) { return uint16_t(hx_peek(BOARD_MASTER, a, 2)); }
inline uint32_t l(uint32_t a) { return hx_peek(BOARD_MASTER, a, 4); }
inline uint8_t b(uint32_t a) { return uint8_t(hx_peek(BOARD_MASTER, a, 1)); }
inline void set_w(uint32_t a, uint16_t v) { hx_poke(BOARD_MASTER, a, 2, v); }
inline void set_l(uint32_t a, uint32_t v) { hx_poke(BOARD_MASTER, a, 4, v); }
inline void set_b(uint32_t a, uint8_t v) { hx_poke(BOARD_MASTER, a, 1, v); }
inline void rom_w(uint32_t a, uint16_t v) { hx_rom_w16(BOARD_MASTER, a, v); }
inline void rom_l(uint32_t a, uint32_t v) { hx_rom_l(BOARD_MASTER, a, v); }

// Fields of record o (the displacement may be negative).
inline uint32_t rec(uint16_t o, int d) { return uint32_t(SHARED + int16_t(o) + d) & 0xFFFFFF; }
inline uint32_t mir(uint16_t o, int d) { return uint32_t(MIRROR + int16_t(o) + d) & 0xFFFFFF; }
inline uint32_t wk(uint16_t o, int d) { return uint32_t(WORK + int16_t(o) + d) & 0xFFFFFF; }

// The registers a manager leaves for the routines it calls.
inline void record(uint16_t o, uint32_t a4 = WORK) {
    qv_set_a(qvm_cpu, 2, SHARED);
    qv_set_a(qvm_cpu, 3, MIRROR);
    qv_set_a(qvm_cpu, 4, a4);
    qv_set_d<uint16_t>(qvm_cpu, 4, o);
}

// Every address written, the driver's stack slots left out.
inline std::set<uint32_t> written() { return hx_written_outside(SP - 16, SP); }

// A fresh board (trap log on) with the routines of these files; entries
// listed in stubs become stubs (with their actions), none of the files'
// entries among them.
inline void fresh(const hx_addrs& stubs = {}, const hx_actions& actions = {}) {
    x68t_fresh();
#define KIND_RUN_REGISTER(name) ASSERT_TRUE(hx_register(qvm_rt, name##_fns, name##_fns_n));
    KIND_RUN_LIST(KIND_RUN_REGISTER)
#undef KIND_RUN_REGISTER
    if (!stubs.v.empty()) hx_stub_all(qvm_rt, stubs, {}, actions);
}

// A fresh board (trap log on) where only the routines of these files whose
// entries are in real run; every other entry of the files, and the entries
// in stubs, are stubs (with their actions).
inline void fresh_real(const hx_addrs& real, const hx_addrs& stubs = {}, const hx_actions& actions = {}) {
    x68t_fresh();
#define KIND_RUN_STUB(name) ASSERT_TRUE(hx_stub_all(qvm_rt, name##_fns, name##_fns_n, real, actions));
    KIND_RUN_LIST(KIND_RUN_STUB)
#undef KIND_RUN_STUB
    hx_addrs others;   // the stubs that are not entries of these files (those are stubs already)
    for (uint32_t a : stubs) {
        bool ours = false;
#define KIND_RUN_OURS(name) \
    for (uint32_t i = 0; i < name##_fns_n; i++) ours |= name##_fns[i].entry == a;
        KIND_RUN_LIST(KIND_RUN_OURS)
#undef KIND_RUN_OURS
        if (!ours) others.v.push_back(a);
    }
    if (!others.v.empty()) hx_stub_all(qvm_rt, others, {}, actions);
}

// Runs a routine as a jsr would, with A7 = SP.
inline hx_result run(uint32_t entry) {
    hx_opts o;
    o.sp = SP;
    return hx_run(qvm_rt, entry, o);
}

// The addresses of the calls made, in order.
inline std::vector<uint32_t> call_addrs() {
    std::vector<uint32_t> v;
    for (const hx_call_rec& r : hx_calls) v.push_back(r.addr);
    return v;
}

}  // namespace krt
