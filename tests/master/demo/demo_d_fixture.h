// Shared set-up of the demo block D tests: the block's routine lists
// registered on a fresh board, word access to memory and ROM, and a place in
// ROM for synthetic recordings and tables.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <set>
#include <vector>

#include "cpu68k/qv_kit.h"
#include "tests/harness.h"

#define DEMO_D_LISTS(X) \
    X(master_demo_d_stream) X(master_demo_d_setup) X(master_demo_d_events) X(master_demo_d_pickups) X(master_demo_d_lists)
#define DEMO_D_DECLARE(name)              \
    extern const qv_fn_desc name##_fns[]; \
    extern const uint32_t name##_fns_n;
DEMO_D_LISTS(DEMO_D_DECLARE)

namespace demo_d_t {

constexpr uint32_t SP = 0x10F000;
constexpr uint32_t ROM_DATA = 0x0C0000;   // synthetic recordings and lists
constexpr uint32_t RECORDS = 0x904000, OTHER_OFFSET = 0x900A10, VARIANT = 0x101006;

inline uint16_t w(uint32_t a) { return uint16_t(hx_peek(BOARD_MASTER, a, 2)); }
inline uint32_t l(uint32_t a) { return hx_peek(BOARD_MASTER, a, 4); }
inline void set_w(uint32_t a, uint16_t v) { hx_poke(BOARD_MASTER, a, 2, v); }
inline void set_l(uint32_t a, uint32_t v) { hx_poke(BOARD_MASTER, a, 4, v); }
inline void rom_w(uint32_t a, uint16_t v) { hx_rom_w16(BOARD_MASTER, a, v); }
inline void rom_l(uint32_t a, uint32_t v) { hx_rom_l(BOARD_MASTER, a, v); }
// Words into ROM from a; the address after them.
inline uint32_t rom_words(uint32_t a, std::initializer_list<uint16_t> ws) {
    for (uint16_t v : ws) {
        rom_w(a, v);
        a += 2;
    }
    return a;
}
// Every address written, the driver's stack slots left out.
inline std::set<uint32_t> written() { return hx_written_outside(SP - 16, SP); }

class DemoD : public ::testing::Test {
public:
    void SetUp() override { fresh(); }
    static void fresh() {
        hx_fresh();
#define DEMO_D_REGISTER(name) ASSERT_TRUE(hx_register(qvm_rt, name##_fns, name##_fns_n));
        DEMO_D_LISTS(DEMO_D_REGISTER)
#undef DEMO_D_REGISTER
    }
    static hx_result run(uint32_t entry) { return hx_run_returning(qvm_rt, entry, SP); }
    // The block's routines but those listed, which become stubs (with actions).
    static void fresh_except(const hx_addrs& stubs, const hx_actions& actions = {}) {
        hx_fresh();
        std::vector<uint32_t> real;
#define DEMO_D_REAL(name)                                                                  \
    for (uint32_t i = 0; i < name##_fns_n; ++i) {                                        \
        if (!stubs.has(name##_fns[i].entry)) real.push_back(name##_fns[i].entry);         \
    }
        DEMO_D_LISTS(DEMO_D_REAL)
#undef DEMO_D_REAL
#define DEMO_D_STUB(name) ASSERT_TRUE(hx_stub_all(qvm_rt, name##_fns, name##_fns_n, real, actions));
        DEMO_D_LISTS(DEMO_D_STUB)
#undef DEMO_D_STUB
    }
};

}  // namespace demo_d_t
