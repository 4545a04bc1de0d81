// Shared set-up of the display-list tests: a fresh board with the display
// and timer routines registered, word and long access to memory.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <vector>

#include "cpu68k/qv_kit.h"
#include "tests/harness.h"

#define DISPLAY_LIST(X) X(master_fixed_lists) X(master_timers) X(master_intro_lists) X(master_view_vehicle) X(master_view_camera) X(master_list_close)
#define DISPLAY_DECLARE(name)             \
    extern const qv_fn_desc name##_fns[]; \
    extern const uint32_t name##_fns_n;
DISPLAY_LIST(DISPLAY_DECLARE)

namespace dt {

constexpr uint32_t SP = 0x10F000;
constexpr uint32_t VIEW_PTR = 0x100820, LIST_PTR = 0x100824;

inline uint16_t w(uint32_t a) { return uint16_t(hx_peek(BOARD_MASTER, a, 2)); }
inline uint32_t l(uint32_t a) { return hx_peek(BOARD_MASTER, a, 4); }
inline void set_w(uint32_t a, uint16_t v) { hx_poke(BOARD_MASTER, a, 2, v); }
inline void set_l(uint32_t a, uint32_t v) { hx_poke(BOARD_MASTER, a, 4, v); }
// n words from a.
inline std::vector<uint16_t> words(uint32_t a, int n) {
    std::vector<uint16_t> v;
    for (int i = 0; i < n; ++i) v.push_back(w(a + 2 * i));
    return v;
}
// Every address written, the driver's stack slots left out.
inline std::set<uint32_t> written() { return hx_written_outside(SP - 16, SP); }
// The addresses a, a + step, ... of n writes.
inline std::set<uint32_t> addrs(uint32_t a, int n, uint32_t step = 2) {
    std::set<uint32_t> s;
    for (int i = 0; i < n; ++i) s.insert(a + step * i);
    return s;
}

class Display : public ::testing::Test {
protected:
    void SetUp() override { fresh(); }
    static void fresh() {
        hx_fresh();
#define DISPLAY_REGISTER(name) ASSERT_TRUE(hx_register(qvm_rt, name##_fns, name##_fns_n));
        DISPLAY_LIST(DISPLAY_REGISTER)
#undef DISPLAY_REGISTER
    }
    static hx_result run(uint32_t entry) { return hx_run_returning(qvm_rt, entry, SP); }
};

}  // namespace dt
