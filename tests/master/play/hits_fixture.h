// Shared set-up of the hit, shot-collision and event-effect tests: the
// routines under test registered from the master's manifest, every other
// routine of the manifest stubbed, and the callees that live elsewhere
// stubbed by address (a stub's action stands in for what the callee gives).
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "cpu68k/qv_kit.h"
#include "tests/harness.h"
#include "tests/master/play/play_fixture.h"

extern const qv_desc_list qvm_manifest[];
extern const uint32_t qvm_manifest_n;

namespace hf {

using namespace pt;

// Callees outside the routines under test.
constexpr uint32_t LOOKUP = 0x02A220, ATAN2 = 0x02A0B4, SIN = 0x02A238, COS = 0x02A234, CELL = 0x015754,
                   PUSH = 0x024486, FLASH = 0x0257E6, FIXED_B3 = 0x025864, FLAGS_CLEAR = 0x02602C,
                   ARENA_A = 0x00ACB6, ARENA_B = 0x00ACDA;
constexpr uint32_t REC = 0x904000, MIRROR = 0x107880, WORK = 0x109800;

inline bool in_manifest(uint32_t entry) {
    for (uint32_t i = 0; i < qvm_manifest_n; i++)
        for (uint32_t k = 0; k < qvm_manifest[i].n; k++)
            if (qvm_manifest[i].descs[k].entry == entry) return true;
    return false;
}

// A fresh board: the routines whose entries are in real registered, the rest
// of the manifest and the outside callees stubbed (actions by address).
inline void setup(const hx_addrs& real, const hx_actions& actions = {}) {
    hx_fresh();
    ASSERT_TRUE(hx_stub_all(qvm_rt, qvm_manifest, qvm_manifest_n, real, actions));
    for (uint32_t a : {LOOKUP, ATAN2, SIN, COS, CELL, PUSH, FLASH, FIXED_B3, FLAGS_CLEAR, ARENA_A, ARENA_B}) {
        if (real.has(a) || in_manifest(a)) continue;
        auto it = actions.find(a);
        hx_stub(qvm_rt, a, it == actions.end() ? std::function<void()>{} : it->second);
    }
}

// Record field (shared records), mirror field, work-table field of offset o.
inline uint32_t rec(uint32_t o, int d) { return REC + o + uint32_t(d); }
inline uint32_t mir(uint32_t o, int d) { return MIRROR + o + uint32_t(int32_t(d)); }
inline uint32_t wrk(uint32_t o, int d) { return WORK + o + uint32_t(d); }

// Registers of the running routine (inside a stub's action).
inline uint32_t d(int n) { return qv_d(qvm_cpu, n); }
inline void set_d(int n, uint32_t v) { qv_set_d(qvm_cpu, n, v); }

// A unit direction as the rotation table gives it: upper word x (sine),
// lower word z (cosine), scaled by 32767.
inline uint32_t unit(uint16_t angle) {
    double t = angle * (2 * M_PI / 65536.0);
    auto s = int16_t(std::lround(32767 * std::sin(t)));
    auto c = int16_t(std::lround(32767 * std::cos(t)));
    return (uint32_t(uint16_t(s)) << 16) | uint16_t(c);
}
// Stub action of the rotation-table lookup: D0.w = angle in, D0.l = unit().
inline void lookup_unit() { set_d(0, unit(uint16_t(d(0)))); }

}  // namespace hf
