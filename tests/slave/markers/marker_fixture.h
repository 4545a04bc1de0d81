// Shared set-up of the tests of the depth-scaled markers: the slave program
// with the routines under test real and the others stubs, slave_perspective
// and slave_rotate3 as stubs whose results the test sets, the sprite list at
// a chosen entry and the odd/even frame.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>

#include "tests/slave/sprite_put_fixture.h"

namespace marker_t {

using namespace sprite_put_t;

constexpr uint32_t PERSPECTIVE = 0x01C18A, ROTATE3 = 0x01AD16, FRAME_COUNT = 0x100006;
constexpr uint32_t REL = 0x107006, ROT = 0x107040;

// What the perspective stub leaves: D0 and D1 whole (quotients in the low
// words, remainders above), or D0 = -1 off screen.
struct persp {
    uint32_t d0 = 0, d1 = 0;
};
inline persp persp_out;
inline int persp_calls;
inline void model_perspective() {
    persp_calls++;
    qv_set_d(qvs_cpu, 0, persp_out.d0);
    qv_set_d(qvs_cpu, 1, persp_out.d1);
}
constexpr persp on_screen(int16_t x, int16_t y) { return {uint16_t(x), uint16_t(y)}; }
constexpr persp off_screen() { return {0xFFFFFFFFu, 0x12345678u}; }

// The rotation stub: copies the relative vector 0x107006-0x10700A to the
// rotated words 0x107040-0x107044 plus the offsets in rot_add, or writes
// rot_out there when rot_fixed.
inline int16_t rot_add[3];
inline bool rot_fixed;
inline int16_t rot_out[3];
inline void model_rotate3() {
    for (uint32_t i = 0; i < 3; i++) {
        set_w(ROT + 2 * i, uint16_t(rot_fixed ? rot_out[i] : w(REL + 2 * i) + rot_add[i]));
    }
}
// The rotation stub writes (x, y, z).
inline void rotated(int16_t x, int16_t y, int16_t z) {
    rot_fixed = true;
    rot_out[0] = x;
    rot_out[1] = y;
    rot_out[2] = z;
}

// The program with real the given routines, the perspective and rotation
// modelled, the list at entry 3 and an even or odd frame.
inline void markers(const hx_addrs& real, persp p = {}, bool odd = false) {
    program(real, {PERSPECTIVE, ROTATE3}, {{PERSPECTIVE, model_perspective}, {ROTATE3, model_rotate3}});
    persp_out = p;
    persp_calls = 0;
    rot_add[0] = rot_add[1] = rot_add[2] = 0;
    rot_fixed = false;
    list_at(3);
    set_w(FRAME_COUNT, odd ? 0x0101 : 0x0100);
}

}  // namespace marker_t
