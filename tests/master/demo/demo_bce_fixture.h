// Shared set-up of the tests of demo blocks B, C, D (lead-in and frames) and
// E (set-up and script operations): the blocks' routine lists registered on a
// fresh board, the callees of other areas stubbed (a small sine model behind
// the sine and cosine stubs), word access to memory and ROM.
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <set>
#include <algorithm>
#include <vector>

#include "cpu68k/qv_kit.h"
#include "tests/harness.h"

#define DEMO_BCE_LISTS(X) X(master_demo_e_script) X(master_demo_e_setup)
#define DEMO_BCE_DECLARE(name)            \
    extern const qv_fn_desc name##_fns[]; \
    extern const uint32_t name##_fns_n;
DEMO_BCE_LISTS(DEMO_BCE_DECLARE)
#undef DEMO_BCE_DECLARE

namespace demo_bce_t {

constexpr uint32_t SP = 0x10F000;
constexpr uint32_t RECORDS = 0x904000, FIRST_OFFSET = 0x900A10;
constexpr uint32_t ATAN2 = 0x02A0B4, SIN = 0x02A238, COS = 0x02A234, SCENE_RUN = 0x009432;

inline uint16_t w(uint32_t a) { return uint16_t(hx_peek(BOARD_MASTER, a, 2)); }
inline uint32_t l(uint32_t a) { return hx_peek(BOARD_MASTER, a, 4); }
inline void set_w(uint32_t a, uint16_t v) { hx_poke(BOARD_MASTER, a, 2, v); }
inline void set_l(uint32_t a, uint32_t v) { hx_poke(BOARD_MASTER, a, 4, v); }
inline void rom_w(uint32_t a, uint16_t v) { hx_rom_w16(BOARD_MASTER, a, v); }
inline void rom_l(uint32_t a, uint32_t v) { hx_rom_l(BOARD_MASTER, a, v); }
inline std::set<uint32_t> written() { return hx_written_outside(SP - 16, SP); }

// The sine the stubs give for an angle (cosine: the angle + 0x4000); tests
// replace it. The default is a rounded sine of amplitude 0x7FFF.
inline std::function<int16_t(uint16_t)>& sine_model() {
    static std::function<int16_t(uint16_t)> f;
    return f;
}
inline int16_t model_sine(uint16_t a) { return int16_t(std::lround(32767.0 * std::sin(a * (M_PI / 32768.0)))); }
// The angle master_atan2 returns; tests replace it.
inline std::function<uint16_t(int16_t, int16_t)>& atan2_model() {
    static std::function<uint16_t(int16_t, int16_t)> f;
    return f;
}

// What the scene-records stub does when called.
inline std::function<void()>& scene_hook() {
    static std::function<void()> f;
    return f;
}

inline void stub_maths() {
    sine_model() = model_sine;
    atan2_model() = [](int16_t, int16_t) { return uint16_t(0); };
    hx_stub_all(qvm_rt, {SIN, COS, ATAN2, SCENE_RUN}, {},
                {{SCENE_RUN, [] { if (scene_hook()) scene_hook()(); }},
                 {SIN, [] { qv_set_d<uint16_t>(qvm_cpu, 0, uint16_t(sine_model()(qv_d<uint16_t>(qvm_cpu, 0)))); }},
                 {COS,
                  [] {
                      qv_set_d<uint16_t>(qvm_cpu, 0,
                                         uint16_t(sine_model()(uint16_t(qv_d<uint16_t>(qvm_cpu, 0) + 0x4000))));
                  }},
                 {ATAN2, [] {
                      qv_set_d<uint16_t>(qvm_cpu, 0,
                                         atan2_model()(int16_t(qv_d<uint16_t>(qvm_cpu, 0)),
                                                       int16_t(qv_d<uint16_t>(qvm_cpu, 1))));
                  }}});
}

// The routines of other areas that the blocks call (call recorders).
inline const std::vector<uint32_t>& callees() {
    static const std::vector<uint32_t> v = {
        0x014382, 0x03EC02, 0x02B0D4, 0x02810A, 0x025FBE, 0x03EBE4, 0x03F282, 0x02B9A2, 0x02F800, 0x00B6D0, 0x0303F4,
    };
    return v;
}

class DemoBce : public ::testing::Test {
public:
    void SetUp() override { fresh(); }
    static void fresh() {
        hx_fresh();
#define DEMO_BCE_REGISTER(name) ASSERT_TRUE(hx_register(qvm_rt, name##_fns, name##_fns_n));
        DEMO_BCE_LISTS(DEMO_BCE_REGISTER)
#undef DEMO_BCE_REGISTER
        stub_maths();
        hx_stub_all(qvm_rt, callees());
    }
    static hx_result run(uint32_t entry) { return hx_run_returning(qvm_rt, entry, SP); }
};

}  // namespace demo_bce_t
