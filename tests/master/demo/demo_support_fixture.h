// Shared set-up of the tests of the support routines that demo blocks A, B
// and C (and sometimes E) each carry a copy of: the copies' lists registered on a fresh board
// (stubs for what they call), word access to memory and ROM.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <vector>

#include "cpu68k/qv_kit.h"
#include "tests/harness.h"

#define DEMO_SUP_LISTS(X) \
    X(master_demo_abc_pickups) X(master_demo_abc_list_start) X(master_demo_abc_shots) X(master_demo_abc_near_shot) \
        X(master_demo_ae_event_mask)
#define DEMO_SUP_DECLARE(name)            \
    extern const qv_fn_desc name##_fns[]; \
    extern const uint32_t name##_fns_n;
DEMO_SUP_LISTS(DEMO_SUP_DECLARE)
#undef DEMO_SUP_DECLARE

namespace demo_sup_t {

constexpr uint32_t SP = 0x10F000;

inline uint16_t w(uint32_t a) { return uint16_t(hx_peek(BOARD_MASTER, a, 2)); }
inline uint32_t l(uint32_t a) { return hx_peek(BOARD_MASTER, a, 4); }
inline uint8_t b(uint32_t a) { return uint8_t(hx_peek(BOARD_MASTER, a, 1)); }
inline void set_w(uint32_t a, uint16_t v) { hx_poke(BOARD_MASTER, a, 2, v); }
inline void set_l(uint32_t a, uint32_t v) { hx_poke(BOARD_MASTER, a, 4, v); }
inline void set_b(uint32_t a, uint8_t v) { hx_poke(BOARD_MASTER, a, 1, v); }
inline void rom_w(uint32_t a, uint16_t v) { hx_rom_w16(BOARD_MASTER, a, v); }
inline void rom_l(uint32_t a, uint32_t v) { hx_rom_l(BOARD_MASTER, a, v); }
// Every address written, the driver's stack slots left out.
inline std::set<uint32_t> written() { return hx_written_outside(SP - 16, SP); }

class DemoSupport : public ::testing::Test {
public:
    void SetUp() override { fresh(); }
    // The copies registered; the addresses in stubs become call recorders.
    static void fresh(const hx_addrs& stubs = {}, const hx_actions& actions = {}) {
        hx_fresh();
#define DEMO_SUP_REGISTER(name) ASSERT_TRUE(hx_register(qvm_rt, name##_fns, name##_fns_n));
        DEMO_SUP_LISTS(DEMO_SUP_REGISTER)
#undef DEMO_SUP_REGISTER
        for (uint32_t a : stubs) {
            auto it = actions.find(a);
            hx_stub(qvm_rt, a, it == actions.end() ? std::function<void()>{} : it->second);
        }
    }
    static hx_result run(uint32_t entry) { return hx_run_returning(qvm_rt, entry, SP); }
};

}  // namespace demo_sup_t
