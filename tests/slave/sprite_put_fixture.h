// Shared set-up of the tests of the slave's display elements that put
// sprites from ROM descriptors (heads-up marks, effects, markers, projected
// objects, scenes, the view): the slave program with the routines under test
// real and every other routine a stub, a model of slave_sprite_put (the ROM
// descriptor at A1 appended with the shake offsets, A1 past it), and ROM
// descriptors with shapes of their own.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>

#include "tests/slave/print_fixture.h"

namespace sprite_put_t {

using namespace print_t;

constexpr uint32_t SPRITE_PUT = st::SPRITE_PUT;

// slave_sprite_put: {shape, 0, x + 0x902702, y + 0x902704, width, height,
// attribute, 0} from the six words at A1; A1 += 12.
inline void model_sprite_put() {
    uint32_t d = qv_a(qvs_cpu, 1);
    st::append_entry({w(d), 0, uint16_t(w(d + 2) + w(SHAKE_X)), uint16_t(w(d + 4) + w(SHAKE_Y)), w(d + 6), w(d + 8),
                      w(d + 10), 0});
    qv_set_a(qvs_cpu, 1, d + 12);
}

// A descriptor in ROM whose words tell it apart: shape s, x 100 + s, y 200 +
// s, width 16, height 32, attribute 48.
inline void rom_descriptor(uint32_t addr, uint16_t s) {
    rom_words(addr, {s, uint16_t(100 + s), uint16_t(200 + s), 16, 32, 48});
}
inline entry put_entry(uint16_t s, int16_t dx = 0, int16_t dy = 0) {
    return ent(s, uint16_t(100 + s + dx), uint16_t(200 + s + dy), 16, 32, 48);
}

// The slave program with real the real routines, slave_sprite_put modelled
// and the other routines stubbed (more stubs at extra, actions of stubs in
// more_actions).
inline void program(const hx_addrs& real, const hx_addrs& extra = {}, hx_actions more_actions = {}) {
    hx_fresh();
    more_actions.emplace(SPRITE_PUT, model_sprite_put);
    ASSERT_TRUE(st::program(real, extra, more_actions));
    list_at(0);
}

}  // namespace sprite_put_t
