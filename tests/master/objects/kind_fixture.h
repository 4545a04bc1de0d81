// Shared set-up of the object routine tests: a fresh board with the object
// routines registered and the trap log on, word and long access to memory,
// and the record registers the kind roots leave (A2 = 0x904000, A3 =
// 0x107880, D4.w = the record offset).
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <set>

#include "cpu68k/qv_kit.h"
#include "tests/exec68k/x68_test.h"
#include "tests/harness.h"

#define OBJECTS_LIST(X) X(master_kind_copies) X(master_kind_data) X(master_kind8_limit_steer) X(master_zone_tests) X(master_item_seek)
#define OBJECTS_DECLARE(name)             \
    extern const qv_fn_desc name##_fns[]; \
    extern const uint32_t name##_fns_n;
OBJECTS_LIST(OBJECTS_DECLARE)

namespace okt {

constexpr uint32_t SP = 0x10F000;
constexpr uint32_t SHARED = 0x904000, MIRROR = 0x107880;

inline uint16_t w(uint32_t a) { return uint16_t(hx_peek(BOARD_MASTER, a, 2)); }
inline uint32_t l(uint32_t a) { return hx_peek(BOARD_MASTER, a, 4); }
inline uint8_t b(uint32_t a) { return uint8_t(hx_peek(BOARD_MASTER, a, 1)); }
inline void set_w(uint32_t a, uint16_t v) { hx_poke(BOARD_MASTER, a, 2, v); }
inline void set_l(uint32_t a, uint32_t v) { hx_poke(BOARD_MASTER, a, 4, v); }
inline void set_b(uint32_t a, uint8_t v) { hx_poke(BOARD_MASTER, a, 1, v); }

// Every address written, the driver's stack slots left out.
inline std::set<uint32_t> written() { return hx_written_outside(SP - 16, SP); }

// The registers of a record's pass.
inline void record(uint16_t o) {
    qv_set_a(qvm_cpu, 2, SHARED);
    qv_set_a(qvm_cpu, 3, MIRROR);
    qv_set_d<uint16_t>(qvm_cpu, 4, o);
}
// Mirror field of record o (the displacement may be negative).
inline uint32_t mirror(uint16_t o, int d) { return uint32_t(MIRROR + int16_t(o) + d) & 0xFFFFFF; }

class KindObjects : public ::testing::Test {
protected:
    void SetUp() override { fresh(); }
    // A fresh board with the object routines (and no stubs).
    static void fresh() {
        x68t_fresh();
#define OBJECTS_REGISTER(name) ASSERT_TRUE(hx_register(qvm_rt, name##_fns, name##_fns_n));
        OBJECTS_LIST(OBJECTS_REGISTER)
#undef OBJECTS_REGISTER
    }
    static hx_result run(uint32_t entry) {
        hx_opts o;
        o.sp = SP;
        return hx_run(qvm_rt, entry, o);
    }
};

}  // namespace okt
