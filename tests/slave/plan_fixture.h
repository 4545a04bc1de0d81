// Shared set-up of the tests of the plan views and the projected elements:
// a synthetic sine table in the slave ROM at 0x040000 (one word per two
// angle units, full scale 0x7FFF) read by a model of slave_sincos, and a
// model of slave_perspective.
#pragma once
#include <cmath>
#include <cstdint>

#include "tests/slave/sprite_put_fixture.h"

namespace plan_t {

using namespace sprite_put_t;

constexpr uint32_t SINCOS = 0x01F43C, PERSPECTIVE = 0x01C18A, ROTATE3 = 0x01AD16, SINE_TABLE = 0x040000;

// The table word of angle a (the words at 0x40000 + (a & 0xFFFE)).
inline uint16_t sine_word(uint16_t a) {
    double r = double(a & 0xFFFE) * 2.0 * 3.14159265358979323846 / 65536.0;
    return uint16_t(int16_t(std::lround(std::sin(r) * 32767.0)));
}
inline void sine_table() {
    for (uint32_t a = 0; a < 0x10000; a += 2) hx_rom_w16(BOARD_SLAVE, SINE_TABLE + a, sine_word(uint16_t(a)));
}
// slave_sincos: D0.l = the table word of D0.w, D1.l = that of D0.w + 0x4000
// (upper words 0), A0 = 0x040000.
inline void model_sincos() {
    uint16_t a = uint16_t(qv_d(qvs_cpu, 0));
    qv_set_d<uint32_t>(qvs_cpu, 0, w(SINE_TABLE + (a & 0xFFFEu)));
    qv_set_d<uint32_t>(qvs_cpu, 1, w(SINE_TABLE + (uint16_t(a + 0x4000) & 0xFFFEu)));
    qv_set_a(qvs_cpu, 0, SINE_TABLE);
}
// slave_perspective, plainly: x' = x and y' = y for a positive depth
// (D2.w), else D0.l = -1.
inline void model_perspective() {
    if (int16_t(qv_d(qvs_cpu, 2)) <= 0) {
        qv_set_d<uint32_t>(qvs_cpu, 0, 0xFFFFFFFFu);
        return;
    }
    qv_set_d<uint32_t>(qvs_cpu, 0, qv_d(qvs_cpu, 0) & 0xFFFF);
    qv_set_d<uint32_t>(qvs_cpu, 1, qv_d(qvs_cpu, 1) & 0xFFFF);
}
// hi(p): the upper word of the signed product a x b.
constexpr int16_t hi(int a, int b) { return int16_t(uint32_t(int32_t(int16_t(a)) * int16_t(b)) >> 16); }

}  // namespace plan_t
