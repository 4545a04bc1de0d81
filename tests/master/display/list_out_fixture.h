// Set-up of the tests of the work-list, item, scenery, prop and piece-burst
// outputs: their routines registered, the arc tangent, square root and
// rotation lookup stubbed with host arithmetic, a camera, and readers of
// the entries they append.
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "cpu68k/qv_kit.h"
#include "tests/harness.h"

#define LIST_OUT_FILES(X) X(master_work_list) X(master_scenery) X(master_scenery_prop) X(master_piece_bursts)
#define LIST_OUT_DECLARE(name)            \
    extern const qv_fn_desc name##_fns[]; \
    extern const uint32_t name##_fns_n;
LIST_OUT_FILES(LIST_OUT_DECLARE)
#undef LIST_OUT_DECLARE

namespace lo {

constexpr uint32_t SP = 0x10F000, LIST_PTR = 0x100824, LIST = 0x106000;
constexpr uint32_t ATAN2 = 0x02A0B4, ISQRT = 0x02A1C2, LOOKUP_LONG = 0x02A220;
constexpr uint32_t CAM_HEADING = 0x100B02, CAM_X = 0x100B06, CAM_Y = 0x100B08, CAM_Z = 0x100B0A;

inline uint16_t w(uint32_t a) { return uint16_t(hx_peek(BOARD_MASTER, a, 2)); }
inline uint32_t l(uint32_t a) { return hx_peek(BOARD_MASTER, a, 4); }
inline void set_w(uint32_t a, uint16_t v) { hx_poke(BOARD_MASTER, a, 2, v); }
inline void set_l(uint32_t a, uint32_t v) { hx_poke(BOARD_MASTER, a, 4, v); }
inline void rom_w(uint32_t a, uint16_t v) { hx_rom_w16(BOARD_MASTER, a, v); }
inline void rom_l(uint32_t a, uint32_t v) { hx_rom_l(BOARD_MASTER, a, v); }
inline std::vector<uint16_t> words(uint32_t a, int n) {
    std::vector<uint16_t> v;
    for (int i = 0; i < n; ++i) v.push_back(w(a + 2 * i));
    return v;
}

// The bearing of (dx, dz) as master_atan2 gives it: 0 along -z, 0x4000
// along +x, 65536 units a turn.
inline uint16_t bearing(int16_t dx, int16_t dz) {
    if (dx == 0 && dz == 0) return 0;
    const double a = std::atan2(double(dx), -double(dz)) * 65536.0 / (2.0 * M_PI);
    return uint16_t(int32_t(std::lround(a)));
}
// The stand-in rotation long of an angle: its high byte marks it, the rest is
// the angle, so each long names the angle it came from.
inline uint32_t rot(uint16_t angle) { return 0x5A000000u | angle; }

// Set by a test to make master_atan2 give a fixed angle instead.
inline int& forced_bearing() {
    static int v = -1;
    return v;
}

// Set by a test to make master_lookup_long give minus the sine in its high
// word and the cosine in its low word (x 32767) in place of rot().
inline bool& trig_lookup() {
    static bool v = false;
    return v;
}

// The callees of these routines, in host arithmetic.
inline void stub_callees() {
    forced_bearing() = -1;
    trig_lookup() = false;
    hx_stub(qvm_rt, ATAN2, [] {
        const uint16_t b = forced_bearing() >= 0 ? uint16_t(forced_bearing())
                                                 : bearing(int16_t(qv_d<uint16_t>(qvm_cpu, 0)),
                                                           int16_t(qv_d<uint16_t>(qvm_cpu, 1)));
        qv_set_d(qvm_cpu, 0, 0x77770000u | b);   // the high word is not meaningful
        qv_set_d(qvm_cpu, 1, 0x12345678u);
        qv_set_a(qvm_cpu, 0, 0x033616);
    });
    hx_stub(qvm_rt, LOOKUP_LONG, [] {
        const uint16_t angle = qv_d<uint16_t>(qvm_cpu, 0);
        const double a = angle * 2 * M_PI / 65536;
        qv_set_d(qvm_cpu, 0,
                 trig_lookup() ? uint32_t(uint16_t(int16_t(std::lround(-32767 * std::sin(a))))) << 16 |
                                     uint16_t(int16_t(std::lround(32767 * std::cos(a))))
                               : rot(angle));
        qv_set_a(qvm_cpu, 0, 0x090000);
    });
    hx_stub(qvm_rt, ISQRT, [] {
        const uint32_t v = qv_d(qvm_cpu, 0);
        uint32_t r = uint32_t(std::sqrt(double(v)));
        while (uint64_t(r) * r > v) --r;
        while (uint64_t(r + 1) * (r + 1) <= v) ++r;
        qv_set_d(qvm_cpu, 1, r);
    });
}

inline void camera(uint16_t x, uint16_t y, uint16_t z, uint16_t heading) {
    set_w(CAM_X, x);
    set_w(CAM_Y, y);
    set_w(CAM_Z, z);
    set_w(CAM_HEADING, heading);
}

// One entry as the routines write it.
struct entry {
    uint16_t type, model, zero, x, y, z;
    uint32_t l1, l2, l3;
    uint16_t fin;
};
inline entry entry_at(uint32_t a) {
    return {w(a), w(a + 2), w(a + 4), w(a + 6), w(a + 8), w(a + 10), l(a + 12), l(a + 16), l(a + 20), w(a + 24)};
}
// X and Z of an entry: the doubled offsets from the camera, modulo 65536.
inline uint16_t ex(uint16_t x) { return uint16_t(2 * (x - w(CAM_X))); }
inline uint16_t ez(uint16_t z) { return uint16_t(2 * (w(CAM_Z) - z)); }

class ListOut : public ::testing::Test {
protected:
    void SetUp() override { fresh(); }
    static void fresh() {
        hx_fresh();
#define LIST_OUT_REGISTER(name) ASSERT_TRUE(hx_register(qvm_rt, name##_fns, name##_fns_n));
        LIST_OUT_FILES(LIST_OUT_REGISTER)
#undef LIST_OUT_REGISTER
        stub_callees();
        set_l(LIST_PTR, LIST);
        set_w(LIST, 0xFFFF);
    }
    static hx_result run(uint32_t entry) { return hx_run_returning(qvm_rt, entry, SP); }
    // Entries appended since the list start: the pointer's distance in bytes.
    static uint32_t appended() { return l(LIST_PTR) - LIST; }
};

}  // namespace lo
