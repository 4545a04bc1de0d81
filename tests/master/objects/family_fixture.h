// Set-up of the behaviour family tests (chase, side watch, drives, veer,
// approach, kind 1's halt): a fresh board with the families registered and
// their three callees stubbed, one record's words, ROM follow-up tables with
// distinct entries, and the record's mirror writes in the order made.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <utility>
#include <vector>

#include "cpu68k/qv_kit.h"
#include "tests/harness.h"
#include "translated/master/objects/kind_behaviours.h"

#define FAMILY_LIST(X) X(master_kind_chase) X(master_kind_side_watch) X(master_kind_drives) X(master_kind1_halt) \
    X(master_kind_veer) X(master_kind_approach)
#define FAMILY_DECLARE(name)              \
    extern const qv_fn_desc name##_fns[]; \
    extern const uint32_t name##_fns_n;
FAMILY_LIST(FAMILY_DECLARE)
#undef FAMILY_DECLARE

namespace fam {

constexpr uint32_t SP = 0x10F000;
constexpr uint16_t O = 0x0300;                          // the record's offset (D4.w)
constexpr uint32_t REC = 0x904000 + O, MIR = 0x107880 + O;
constexpr uint32_t AIM = kb_angle_to_cabinet_vehicle, GRID = kb_grid_cell_at_heading, RANDOM = kb_random;
constexpr uint32_t SEED = 0x100880;

inline uint16_t w(uint32_t a) { return uint16_t(hx_peek(BOARD_MASTER, a, 2)); }
inline uint32_t l(uint32_t a) { return hx_peek(BOARD_MASTER, a, 4); }
inline void set_w(uint32_t a, uint16_t v) { hx_poke(BOARD_MASTER, a, 2, v); }
inline void set_l(uint32_t a, uint32_t v) { hx_poke(BOARD_MASTER, a, 4, v); }

// What the stubs answer: the aim's bearing, the grid words call by call (0
// after the list), the seed's high word that master_random leaves.
struct answers {
    uint16_t bearing = 0x1234;
    std::vector<uint16_t> cells;
    uint16_t seed_high = 0;
};
inline answers& ans() {
    static answers a;
    return a;
}

// Table entry k of a ROM table: {selector, timer}, distinct in every table
// (TAG tells the tables apart).
inline uint16_t entry_selector(uint32_t table, int k) { return uint16_t(0x4000 | (table & 0xFF0) | k << 1); }
inline uint16_t entry_timer(uint32_t table, int k) { return uint16_t(0x0100 + (table & 0xF) * 16 + k); }
inline void fill_table(uint32_t table, int entries) {
    for (int k = 0; k < entries; k++) {
        hx_rom_w16(BOARD_MASTER, table + 4 * k, entry_selector(table, k));
        hx_rom_w16(BOARD_MASTER, table + 4 * k + 2, entry_timer(table, k));
    }
}
// A seed high word whose entry-offset bits (mask 0x1C or 0x0C) give entry k,
// every other bit set, so a wrong mask picks another entry.
inline uint16_t seed_for(int k, uint16_t mask) { return uint16_t((0xFFFF & ~mask) | k << 2); }

// The callees: the aim leaves the bearing in D0.w and changes D1-D3, D5, D6
// and A0; the grid answers the next word (flags of a tst), changes D1 and A0;
// master_random stores the chosen seed and returns it in D0.
inline void stub_aim() {
    qv_set_d<uint16_t>(qvm_cpu, 0, ans().bearing);
    for (int r : {1, 2, 3, 5, 6}) qv_set_d<uint32_t>(qvm_cpu, r, 0xA5A5A5A5u + r);
    qv_set_a(qvm_cpu, 0, 0x00BAD0);
}
inline void stub_grid() {
    size_t n = 0;
    for (const hx_call_rec& r : hx_calls) n += r.addr == GRID;
    uint16_t v = n <= ans().cells.size() ? ans().cells[n - 1] : 0;
    qv_set_d<uint16_t>(qvm_cpu, 0, v);
    qv_tst<uint16_t>(qvm_cpu, v);
    qv_set_d<uint32_t>(qvm_cpu, 1, 0x5A5A5A5A);
    qv_set_a(qvm_cpu, 0, 0x00BAD1);
}
inline void stub_random() {
    uint32_t seed = uint32_t(ans().seed_high) << 16 | 0x5555;
    set_l(SEED, seed);
    qv_set_d<uint32_t>(qvm_cpu, 0, seed);
}

// The record's fields before a call.
struct record {
    uint16_t heading = 0x2000;     // shared +10
    uint16_t wander = 0x0100;      // mirror -112
    uint16_t timer = 5;            // mirror -94
    uint16_t before = 0x0044;      // mirror -28
    uint16_t mode = 2;             // mirror +22
    uint16_t bearing38 = 0x3000;   // mirror -38
    uint16_t dwell = 0;            // mirror -34
    uint32_t dist = 0x90000;       // mirror +64
    uint16_t own = 0;              // mirror +72
};
inline void put(const record& r) {
    set_w(REC + 10, r.heading);
    set_w(MIR - 112, r.wander);
    set_w(MIR - 94, r.timer);
    set_w(MIR - 92, 0x7777);
    set_w(MIR - 28, r.before);
    set_w(MIR + 22, r.mode);
    set_w(MIR - 38, r.bearing38);
    set_w(MIR - 34, r.dwell);
    set_l(MIR + 64, r.dist);
    set_w(MIR + 72, r.own);
    hx_fill_registers(qvm_cpu);
    qv_set_a(qvm_cpu, 2, 0x904000);
    qv_set_a(qvm_cpu, 3, 0x107880);
    qv_set_d<uint16_t>(qvm_cpu, 4, O);
}
// Own vehicle direction from the record minus its heading = d: mirror +72 for it.
inline uint16_t own_for(const record& r, uint16_t d) { return uint16_t(d + r.heading + 0x8000); }

// A mirror write: its displacement and word.
using mwrite = std::pair<int, uint16_t>;
// The writes of the routine, in order, other than its stack slots and the
// stubs' seed: mirror words as (displacement, word), any other address as
// (0x10000 + address - 0x900000 for shared words, else the address).
inline std::vector<mwrite> writes() {
    std::vector<mwrite> v;
    for (const hx_write_rec& r : hx_writes) {
        if (r.addr >= SP - 64 && r.addr < SP) continue;
        if (r.addr >= SEED && r.addr < SEED + 4) continue;
        if (r.addr >= MIR - 128 && r.addr < MIR + 128 && r.size == 2) {
            v.push_back({int(r.addr) - int(MIR), uint16_t(r.value)});
        } else {
            v.push_back({int(r.addr), uint16_t(r.value)});
        }
    }
    return v;
}

// A fresh board with the families registered, the three callees stubbed and
// the stubs' answers reset.
inline void fresh() {
    hx_fresh();
#define FAMILY_REGISTER(name) ASSERT_TRUE(hx_register(qvm_rt, name##_fns, name##_fns_n));
    FAMILY_LIST(FAMILY_REGISTER)
#undef FAMILY_REGISTER
    hx_stub_all(qvm_rt, {AIM, GRID, RANDOM}, {}, {{AIM, stub_aim}, {GRID, stub_grid}, {RANDOM, stub_random}});
    ans() = answers{};
    set_l(SEED, 0x12345678);
}
// A fresh board for one call: TABLE's ENTRIES filled, the grid words of the
// probes, and the seed that selects entry k through MASK (0x1C or 0x0C).
inline void prepare(uint32_t table, int entries, const std::vector<uint16_t>& cells, int k, uint16_t mask) {
    fresh();
    fill_table(table, entries);
    ans().cells = cells;
    ans().seed_high = seed_for(k, mask);
}
// The two writes of a pick of entry k of TABLE: selector, then timer.
inline void add_entry(std::vector<mwrite>& v, uint32_t table, int k) {
    v.push_back({-92, entry_selector(table, k)});
    v.push_back({-94, entry_timer(table, k)});
}
// The seed long after the call: advanced by the stub only when a pick was made.
inline uint32_t seed_after(bool picked) { return picked ? uint32_t(ans().seed_high) << 16 | 0x5555 : 0x12345678u; }

// Runs the routine from its entry (after put()); the records of hx_writes made
// by put() are dropped first.
inline hx_result run(uint32_t entry) {
    hx_writes.clear();
    hx_calls.clear();
    return hx_run_returning(qvm_rt, entry, SP);
}
// Budget units of the routine alone (each stub's rts costs one).
inline int64_t own_units(const hx_result& r) { return r.insns - int64_t(hx_calls.size()); }

// The grid probes made: (angle, distance factor), in order.
inline std::vector<std::pair<uint16_t, uint16_t>> probes() {
    std::vector<std::pair<uint16_t, uint16_t>> v;
    for (const hx_call_rec& r : hx_calls)
        if (r.addr == GRID) v.push_back({uint16_t(r.d[0]), uint16_t(r.d[2])});
    return v;
}

}  // namespace fam
