// Shared set-up of the tests of demo blocks A, B and C's routines: their
// lists on a fresh board with chosen routines as stubs, word access to
// memory and ROM.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "cpu68k/qv_kit.h"
#include "tests/harness.h"

#define DEMO_ABC_LISTS(X) X(master_demo_stream) X(master_demo_scene) X(master_demo_cameras) X(master_demo_events)
#define DEMO_ABC_DECLARE(name)            \
    extern const qv_fn_desc name##_fns[]; \
    extern const uint32_t name##_fns_n;
DEMO_ABC_LISTS(DEMO_ABC_DECLARE)
#undef DEMO_ABC_DECLARE

namespace demo_abc_t {

constexpr uint32_t SP = 0x10F000;
constexpr uint32_t RECORDS = 0x904000, FIRST_OFFSET = 0x900A10;

inline uint16_t w(uint32_t a) { return uint16_t(hx_peek(BOARD_MASTER, a, 2)); }
inline uint32_t l(uint32_t a) { return hx_peek(BOARD_MASTER, a, 4); }
inline uint8_t b(uint32_t a) { return uint8_t(hx_peek(BOARD_MASTER, a, 1)); }
inline void set_w(uint32_t a, uint16_t v) { hx_poke(BOARD_MASTER, a, 2, v); }
inline void set_l(uint32_t a, uint32_t v) { hx_poke(BOARD_MASTER, a, 4, v); }
inline void set_b(uint32_t a, uint8_t v) { hx_poke(BOARD_MASTER, a, 1, v); }
inline void rom_w(uint32_t a, uint16_t v) { hx_rom_w16(BOARD_MASTER, a, v); }
inline void rom_l(uint32_t a, uint32_t v) { hx_rom_l(BOARD_MASTER, a, v); }
// The addresses of the calls so far.
inline std::vector<uint32_t> calls() {
    std::vector<uint32_t> v;
    for (const hx_call_rec& r : hx_calls) v.push_back(r.addr);
    return v;
}

class DemoAbc : public ::testing::Test {
public:
    void SetUp() override { fresh({}); }
    // The blocks' routines but those in stubs, which become stubs, and the
    // routines of other areas in extern_stubs (all with their actions).
    static void fresh(const hx_addrs& stubs, const hx_addrs& extern_stubs = {}, const hx_actions& actions = {}) {
        hx_fresh();
        std::vector<uint32_t> real;
#define DEMO_ABC_REAL(name)                                                          \
    for (uint32_t i = 0; i < name##_fns_n; ++i) {                                    \
        if (!stubs.has(name##_fns[i].entry)) real.push_back(name##_fns[i].entry);    \
    }
        DEMO_ABC_LISTS(DEMO_ABC_REAL)
#undef DEMO_ABC_REAL
        hx_addrs r;
        r.v = real;
#define DEMO_ABC_STUB(name) ASSERT_TRUE(hx_stub_all(qvm_rt, name##_fns, name##_fns_n, r, actions));
        DEMO_ABC_LISTS(DEMO_ABC_STUB)
#undef DEMO_ABC_STUB
        if (!extern_stubs.v.empty()) hx_stub_all(qvm_rt, extern_stubs, {}, actions);
    }
    static hx_result run(uint32_t entry) { return hx_run_returning(qvm_rt, entry, SP); }
};

}  // namespace demo_abc_t
