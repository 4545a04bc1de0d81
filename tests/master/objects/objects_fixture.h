// Shared set-up of the object routine tests: a fresh board with the object
// routines registered, word and long access to records and mirrors.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <set>

#include "cpu68k/qv_kit.h"
#include "tests/harness.h"

#define OBJECTS_LIST(X) X(master_obj_marks) X(master_first_object) X(master_obj_dwell) X(master_obj_bearing) X(master_list_fillers) X(master_obj_behaviours) X(master_obj_steering) X(master_obj_stage_setup) X(master_like_states)
#define OBJECTS_DECLARE(name)             \
    extern const qv_fn_desc name##_fns[]; \
    extern const uint32_t name##_fns_n;
OBJECTS_LIST(OBJECTS_DECLARE)

namespace ot {

constexpr uint32_t SP = 0x10F000;
constexpr uint32_t SHARED = 0x904000, MIRROR = 0x107880;
constexpr uint32_t RANGE_COUNT = 0x900A00, RANGE_FIRST = 0x900A10;

inline uint16_t w(uint32_t a) { return uint16_t(hx_peek(BOARD_MASTER, a, 2)); }
inline uint32_t l(uint32_t a) { return hx_peek(BOARD_MASTER, a, 4); }
inline void set_w(uint32_t a, uint16_t v) { hx_poke(BOARD_MASTER, a, 2, v); }
inline void set_l(uint32_t a, uint32_t v) { hx_poke(BOARD_MASTER, a, 4, v); }
// A dual-port byte (stored at the odd address of its word).
inline uint8_t dp(uint32_t a) { return board_mem.dpram[(a & 0xFFF) >> 1]; }
// Record o's shared and mirror words.
inline uint32_t rec(uint32_t o, uint32_t d) { return SHARED + o + d; }
inline uint32_t mir(uint32_t o, uint32_t d) { return MIRROR + o + d; }

// The current range: first record offset and count minus 1.
inline void range(uint16_t first, uint16_t count_minus_1) {
    set_w(RANGE_FIRST, first);
    set_w(RANGE_COUNT, count_minus_1);
}

// The registers of a record's pass (A2 = 0x904000, A3 = 0x107880, D4.w = o),
// every other register filled with hx_fill_registers' pattern.
inline void at_record(uint16_t o) {
    hx_fill_registers(qvm_cpu);
    qv_set_a(qvm_cpu, 2, SHARED);
    qv_set_a(qvm_cpu, 3, MIRROR);
    qv_set_d<uint16_t>(qvm_cpu, 4, o);
}

// Every address written, the driver's stack slots left out.
inline std::set<uint32_t> written() { return hx_written_outside(SP - 16, SP); }

class Objects : public ::testing::Test {
protected:
    void SetUp() override { fresh(); }
    static void fresh() {
        hx_fresh();
#define OBJECTS_REGISTER(name) ASSERT_TRUE(hx_register(qvm_rt, name##_fns, name##_fns_n));
        OBJECTS_LIST(OBJECTS_REGISTER)
#undef OBJECTS_REGISTER
    }
    // A fresh board with one file's routines only (their callees stubbed by the test).
    static void fresh_only(const qv_fn_desc* d, uint32_t n) {
        hx_fresh();
        ASSERT_TRUE(hx_register(qvm_rt, d, n));
    }
    static hx_result run(uint32_t entry) { return hx_run_returning(qvm_rt, entry, SP); }
};

}  // namespace ot
