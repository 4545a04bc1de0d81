// Set-up of the behaviour kind 5-8 behaviour and special object tests: a fresh board with the kind 5-7
// members, the halts and the special objects registered, and stand-ins for
// the routines they call: the aiming routines (D0.w = `aim` whichever is
// called), the grid cell test (a word by the call's angle and distance
// factor), master_random (the next seed high word of a queue stored to
// 0x100880), and any other routine as a plain stub. Follow-up tables get
// distinct entries {base + 4k, base + 0x40 + k}.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <functional>
#include <set>
#include <vector>

#include "cpu68k/qv_kit.h"
#include "tests/harness.h"

#define KIND57_LIST(X) X(master_kind_chase) X(master_kind_side_watch) X(master_kind_drives) X(master_kind_veer) \
    X(master_kind_approach) X(master_kind6_hold) X(master_kind_halts) X(master_special_objects)
#define KIND57_DECLARE(name)              \
    extern const qv_fn_desc name##_fns[]; \
    extern const uint32_t name##_fns_n;
KIND57_LIST(KIND57_DECLARE)
#undef KIND57_DECLARE

namespace fft {

constexpr uint32_t SP = 0x10F000;
constexpr uint32_t SHARED = 0x904000, MIRROR = 0x107880;
constexpr uint16_t O = 0x0300;   // the record's offset
constexpr uint32_t GRID = 0x01d1de, RANDOM = 0x032f0c, SEED_HI = 0x100880, FRAME = 0x100806;
constexpr uint32_t AIMS[] = {0x01cb8e, 0x0207c4, 0x020838, 0x02196a, 0x0227f2};

inline uint16_t w(uint32_t a) { return uint16_t(hx_peek(BOARD_MASTER, a, 2)); }
inline uint32_t l(uint32_t a) { return hx_peek(BOARD_MASTER, a, 4); }
inline void set_w(uint32_t a, uint16_t v) { hx_poke(BOARD_MASTER, a, 2, v); }
inline void set_l(uint32_t a, uint32_t v) { hx_poke(BOARD_MASTER, a, 4, v); }
inline uint32_t mir(int d) { return uint32_t(MIRROR + O + d); }
inline uint32_t sh(int d) { return uint32_t(SHARED + O + d); }

// What the stand-ins answer.
struct answers {
    uint16_t aim = 0;
    std::function<uint16_t(uint16_t angle, uint16_t dist)> grid;
    std::deque<uint16_t> seeds;
};
inline answers& ans() {
    static answers a;
    return a;
}

// A table of n entries {base + 4k, base + 0x40 + k} at t.
inline void table(uint32_t t, int n, uint16_t base = 0x0100) {
    for (int k = 0; k < n; k++) {
        hx_rom_w16(BOARD_MASTER, t + 4 * uint32_t(k), uint16_t(base + 4 * k));
        hx_rom_w16(BOARD_MASTER, t + 4 * uint32_t(k) + 2, uint16_t(base + 0x40 + k));
    }
}

// Every address written, the driver's stack slots left out.
inline std::set<uint32_t> written() { return hx_written_outside(SP - 16, SP); }

// The calls the run made of one stub.
inline int calls(uint32_t a) { return hx_calls_to(a); }
inline std::vector<hx_call_rec> calls_of(uint32_t a) {
    std::vector<hx_call_rec> v;
    for (const hx_call_rec& r : hx_calls)
        if (r.addr == a) v.push_back(r);
    return v;
}
// The mirror and shared words written, in order (the stack left out).
inline std::vector<uint32_t> record_writes() {
    std::vector<uint32_t> v;
    for (const hx_write_rec& r : hx_writes)
        if ((r.addr >= MIRROR - 0x80 + O && r.addr < MIRROR + 0x80 + O) || (r.addr >= SHARED + O && r.addr < SHARED + O + 0x100))
            v.push_back(r.addr);
    return v;
}

// The files whose kind 5-8 routines the tests run.
#define KIND57_FNS(name) name##_fns,
#define KIND57_NS(name) name##_fns_n,
inline const qv_fn_desc* const lists[] = {KIND57_LIST(KIND57_FNS)};
inline const uint32_t ns[] = {KIND57_LIST(KIND57_NS)};
#undef KIND57_FNS
#undef KIND57_NS

class Kind57 : public ::testing::Test {
protected:
    void SetUp() override { fresh(); }
    // A fresh board: the files' routines but those in `stubbed` registered,
    // the callees above and `others` stand-ins (with `extra` actions).
    static void fresh(std::vector<uint32_t> stubbed = {}, std::vector<uint32_t> others = {}, hx_actions extra = {}) {
        hx_fresh();
        ans() = answers{};
        std::vector<uint32_t> real;
        for (size_t i = 0; i < std::size(lists); i++)
            for (uint32_t k = 0; k < ns[i]; k++) {
                bool s = false;
                for (uint32_t a : stubbed) s |= lists[i][k].entry == a;
                if (!s) real.push_back(lists[i][k].entry);
            }
        hx_actions act;
        for (uint32_t a : AIMS) act[a] = [] { qv_set_d<uint16_t>(qvm_cpu, 0, ans().aim); };
        act[GRID] = [] {
            uint16_t v = ans().grid ? ans().grid(qv_d<uint16_t>(qvm_cpu, 0), qv_d<uint16_t>(qvm_cpu, 2)) : 0;
            qv_set_d<uint16_t>(qvm_cpu, 0, v);
            qv_tst<uint16_t>(qvm_cpu, v);
        };
        act[RANDOM] = [] {
            uint16_t s = 0;
            if (!ans().seeds.empty()) {
                s = ans().seeds.front();
                ans().seeds.pop_front();
            }
            set_w(SEED_HI, s);
            qv_set_d(qvm_cpu, 0, uint32_t(s) << 16 | 0x1234);
        };
        for (auto& [a, f] : extra) act[a] = f;
        std::vector<uint32_t> entries(std::begin(AIMS), std::end(AIMS));
        entries.push_back(GRID);
        entries.push_back(RANDOM);
        for (uint32_t a : others) entries.push_back(a);
        hx_stub_all(qvm_rt, entries, {}, act);
        std::vector<qv_desc_list> mine;
        for (size_t i = 0; i < std::size(lists); i++) mine.push_back({lists[i], ns[i]});
        ASSERT_TRUE(hx_stub_all(qvm_rt, mine.data(), uint32_t(mine.size()), real, act));
        at_record();
    }
    static void at_record() {
        hx_fill_registers(qvm_cpu);
        qv_set_a(qvm_cpu, 2, SHARED);
        qv_set_a(qvm_cpu, 3, MIRROR);
        qv_set_d<uint16_t>(qvm_cpu, 4, O);
    }
    static hx_result run(uint32_t entry) {
        hx_writes.clear();
        hx_calls.clear();
        hx_opts o;
        o.sp = SP;
        return hx_run(qvm_rt, entry, o);
    }
};

}  // namespace fft
