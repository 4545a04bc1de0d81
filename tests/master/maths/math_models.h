// Simple models of the shared arithmetic that the small routines call by
// address (arc tangent, sine, rotation lookup, square root), each stubbed on
// the master with the register effects the callers rely on; a test may put
// an exact value in place of the model. Word and long access to the
// master's memory and the driver's stack come from the play fixture.
#pragma once
#include <cmath>
#include <cstdint>
#include <functional>

#include "cpu68k/qv_kit.h"
#include "tests/harness.h"
#include "tests/master/play/play_fixture.h"

namespace mmx {

using pt::SP;
constexpr uint32_t ATAN2 = 0x02A0B4, SIN = 0x02A238, LOOKUP_LONG = 0x02A220, ISQRT = 0x02A1C2;

using pt::b;
using pt::l;
using pt::set_b;
using pt::set_l;
using pt::set_w;
using pt::w;
inline uint16_t dw(int n) { return qv_d<uint16_t>(qvm_cpu, n); }
inline uint32_t dl(int n) { return qv_d(qvm_cpu, n); }
inline void set_dw(int n, uint16_t v) { qv_set_d<uint16_t>(qvm_cpu, n, v); }
inline void set_dl(int n, uint32_t v) { qv_set_d<uint32_t>(qvm_cpu, n, v); }
inline void set_a(int n, uint32_t v) { qv_set_a(qvm_cpu, n, v); }

constexpr double TAU = 6.283185307179586;
// The angle of (dx, dz), 0 towards -z and 0x4000 towards +x.
inline uint16_t model_atan2(int16_t dx, int16_t dz) {
    if (dx == 0 && dz == 0) return 0;
    return uint16_t(std::lround(std::atan2(double(dx), double(-dz)) * 65536.0 / TAU) & 0xFFFF);
}
inline uint16_t model_sin(uint16_t a) { return uint16_t(std::lround(std::sin(TAU * (a & 0xFFFE) / 65536.0) * 0x7FFF)); }
// x = -sin, z = cos, each scaled by 0x7FFF.
inline uint32_t model_rot(uint16_t a) {
    double t = TAU * (a & 0xFFFE) / 65536.0;
    return uint32_t(uint16_t(std::lround(-std::sin(t) * 0x7FFF))) << 16 | uint16_t(std::lround(std::cos(t) * 0x7FFF));
}

// The values the stubs give; a test replaces any of them.
struct models {
    std::function<uint16_t(int16_t, int16_t)> atan2 = model_atan2;
    std::function<uint16_t(uint16_t)> sin = model_sin;
    std::function<uint32_t(uint16_t)> rot = model_rot;
    std::function<uint16_t(uint32_t)> isqrt = [](uint32_t v) { return uint16_t(std::sqrt(double(v))); };
};
inline models& model() {
    static models m;
    return m;
}

// master_atan2: D0.w = the angle of (D0.w, D1.w), D0's upper word cleared,
// A0 = the arc tangent table. master_sin: D0.l = the word, N and Z from it,
// A0 = the sine table. master_lookup_long: D0.l = the rotation long, A0 =
// the direction table. master_isqrt: D1.w = the root of D0.l.
inline void stub_maths() {
    model() = models{};
    hx_stub(qvm_rt, ATAN2, [] {
        uint16_t v = model().atan2(int16_t(dw(0)), int16_t(dw(1)));
        set_dl(0, v);
        set_a(0, 0x033616);
    });
    hx_stub(qvm_rt, SIN, [] {
        uint16_t v = model().sin(dw(0));
        set_dl(0, v);
        qv_tst<uint16_t>(qvm_cpu, v);
        set_a(0, 0x080000);
    });
    hx_stub(qvm_rt, LOOKUP_LONG, [] {
        uint32_t v = model().rot(dw(0));
        set_dl(0, v);
        set_a(0, 0x090000);
    });
    hx_stub(qvm_rt, ISQRT, [] { set_dw(1, model().isqrt(dl(0))); });
}

inline hx_result run(uint32_t entry) { return hx_run_returning(qvm_rt, entry, SP); }

}  // namespace mmx
