// Shared set-up of the tests of the shot routines the play updates and the
// play states lean on (target selection, lock tests, firing, collisions,
// loop tails, effects, limit tests): their lists, registers and memory.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <map>
#include <functional>
#include <set>
#include <vector>

#include "cpu68k/qv_kit.h"
#include "tests/harness.h"
#include "tests/master/play/weapon_fixture.h"

#define SHOT_KIT_LIST(X) X(master_limit_tests) X(master_effect_spawn) X(master_shot_collide) X(master_play_support) X(master_lock_tests) X(master_target_select) X(master_shot_fire)
#define SHOT_KIT_DECLARE(name)            \
    extern const qv_fn_desc name##_fns[]; \
    extern const uint32_t name##_fns_n;
SHOT_KIT_LIST(SHOT_KIT_DECLARE)
#undef SHOT_KIT_DECLARE

namespace sk {

using pt::b;
using pt::l;
using pt::set_b;
using pt::set_l;
using pt::set_w;
using pt::SP;
using pt::w;
using pt::written;
using wt::act;
using wt::dw;
using wt::set_dw;
constexpr uint32_t SHARED = 0x904000, MIRROR = 0x107880, OWN_SHOTS = 0x103A00;

inline void rom_w(uint32_t a, uint16_t v) { hx_rom_w16(BOARD_MASTER, a, v); }
inline void rom_l(uint32_t a, uint32_t v) { hx_rom_l(BOARD_MASTER, a, v); }

inline uint32_t d(int n) { return qv_d<uint32_t>(qvm_cpu, n); }
inline uint32_t a(int n) { return qv_a(qvm_cpu, n); }
inline void set_d(int n, uint32_t v) { qv_set_d<uint32_t>(qvm_cpu, n, v); }
inline void set_a(int n, uint32_t v) { qv_set_a(qvm_cpu, n, v); }

// Stubs whose actions the tests set in act, by address.
inline void stubs(std::initializer_list<uint32_t> addrs) { wt::stub_all(addrs); }

class Kit : public ::testing::Test {
protected:
    void SetUp() override {
        hx_fresh();
        act.clear();
#define SHOT_KIT_REGISTER(name) ASSERT_TRUE(hx_register(qvm_rt, name##_fns, name##_fns_n));
        SHOT_KIT_LIST(SHOT_KIT_REGISTER)
#undef SHOT_KIT_REGISTER
    }
    // Runs the routine as a jsr would, from a clean write log; registers as
    // the test left them.
    static hx_result run(uint32_t entry) {
        hx_writes.clear();
        hx_calls.clear();
        return hx_run_returning(qvm_rt, entry, SP);
    }
};

}  // namespace sk
