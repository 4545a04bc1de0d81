// Shared set-up of the object routine tests: a fresh board with the object
// routines registered and the trap log on, word and long access to memory,
// and the record registers the kind roots leave (A2 = 0x904000, A3 =
// 0x107880, D4.w = the record offset).
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <set>
#include <vector>

#include "cpu68k/qv_kit.h"
#include "tests/exec68k/x68_test.h"
#include "tests/harness.h"

#define KIND_OBJECTS_LIST(X) X(master_kind_copies) X(master_kind_data) X(master_kind8_limit_steer) X(master_zone_tests) X(master_item_seek) \
    X(master_shot_evasion) X(master_waypoint_cands)
#define OBJECTS_DECLARE(name)             \
    extern const qv_fn_desc name##_fns[]; \
    extern const uint32_t name##_fns_n;
KIND_OBJECTS_LIST(OBJECTS_DECLARE)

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

// Stand-ins for the angle routine (0x02a0b4) and the grid cell test
// (0x01d1de). The angle is looked up by the vector (D0.w, D1.w) in
// `angles()` (an unknown vector fails the test); D1 is left changed. The
// cell word comes from `grid_cell()`(angle D0.w, distance D2.w), 0 when unset;
// D0.w and its flags are set, A0 changed.
constexpr uint32_t ATAN2 = 0x02a0b4, GRID = 0x01d1de;
struct angle_entry {
    int16_t dx, dz;
    uint16_t angle;
};
inline std::vector<angle_entry>& angles() {
    static std::vector<angle_entry> v;
    return v;
}
inline std::function<uint16_t(uint16_t, uint16_t)>& grid_cell() {
    static std::function<uint16_t(uint16_t, uint16_t)> f;
    return f;
}
inline void stub_atan2() {
    int16_t dx = int16_t(qv_d<uint16_t>(qvm_cpu, 0)), dz = int16_t(qv_d<uint16_t>(qvm_cpu, 1));
    for (const angle_entry& e : angles()) {
        if (e.dx == dx && e.dz == dz) {
            qv_set_d<uint16_t>(qvm_cpu, 0, e.angle);
            qv_set_d<uint32_t>(qvm_cpu, 1, 0xDEADDEAD);
            return;
        }
    }
    ADD_FAILURE() << "angle asked for an unknown vector " << dx << ", " << dz;
}
inline void stub_grid() {
    uint16_t v = grid_cell() ? grid_cell()(qv_d<uint16_t>(qvm_cpu, 0), qv_d<uint16_t>(qvm_cpu, 2)) : 0;
    qv_set_d<uint16_t>(qvm_cpu, 0, v);
    qv_tst<uint16_t>(qvm_cpu, v);
    qv_set_a(qvm_cpu, 0, 0xABCDEF);
}

class KindObjects : public ::testing::Test {
protected:
    void SetUp() override { fresh(); }
    // A fresh board with the object routines (and no stubs).
    static void fresh() {
        x68t_fresh();
        angles().clear();
        grid_cell() = nullptr;
#define OBJECTS_REGISTER(name) ASSERT_TRUE(hx_register(qvm_rt, name##_fns, name##_fns_n));
        KIND_OBJECTS_LIST(OBJECTS_REGISTER)
#undef OBJECTS_REGISTER
    }
    static hx_result run(uint32_t entry) {
        hx_opts o;
        o.sp = SP;
        return hx_run(qvm_rt, entry, o);
    }
};

}  // namespace okt
