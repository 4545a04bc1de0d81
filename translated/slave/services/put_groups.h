// Routines that draw one to three fixed sprites through a sprite routine
// (slave_sprite_put 0x7244 with the shake offsets, or a plain copy): per
// sprite the descriptor's address into A1 (an address load and an
// instruction without effect) and the call (bsr.w, or jsr abs.l where bsr.w
// does not reach), then rts.
#pragma once
#include <array>
#include <cstdint>

#include "cpu68k/qv_kit.h"

struct slave_put_group_desc {
    uint32_t entry;
    uint32_t desc[3];
    uint32_t callee = 0x007244;   // slave_sprite_put
    uint32_t call_size = 6;       // 6: jsr abs.l, 4: bsr.w
};

// One sprite at X (3 instructions, 6 + call_size bytes).
#define SLAVE_PUT_GROUP(X, P, D, K)                                                                     \
    QV_ATL(X, P##0) SET_A(1, D.desc[K]);                                      /*~ lea desc(pc),a1 */    \
    QV_ATL((X) + 4, P##4)                                                     /*~ nop */                \
    QV_ATL((X) + 6, P##6) QV_JSR((X) + 6, (X) + 6 + D.call_size, D.callee);   /*~ jsr callee.l/bsr.w callee */

template <const slave_put_group_desc& D>
uint32_t slave_put_one(uint32_t pc) {
    constexpr uint32_t G = 6 + D.call_size;
    QV_BEGIN(qvs_rt, D.entry)
    SLAVE_PUT_GROUP(D.entry, g0, D, 0)
    QV_ATL(D.entry + G, r) QV_RTS(D.entry + G);                                // rts
    QV_END((slave_put_one<D>))
}
template <const slave_put_group_desc& D>
uint32_t slave_put_two(uint32_t pc) {
    constexpr uint32_t G = 6 + D.call_size;
    QV_BEGIN(qvs_rt, D.entry)
    SLAVE_PUT_GROUP(D.entry, g0, D, 0)
    SLAVE_PUT_GROUP(D.entry + G, g1, D, 1)
    QV_ATL(D.entry + 2 * G, r) QV_RTS(D.entry + 2 * G);                        // rts
    QV_END((slave_put_two<D>))
}
template <const slave_put_group_desc& D>
uint32_t slave_put_three(uint32_t pc) {
    constexpr uint32_t G = 6 + D.call_size;
    QV_BEGIN(qvs_rt, D.entry)
    SLAVE_PUT_GROUP(D.entry, g0, D, 0)
    SLAVE_PUT_GROUP(D.entry + G, g1, D, 1)
    SLAVE_PUT_GROUP(D.entry + 2 * G, g2, D, 2)
    QV_ATL(D.entry + 3 * G, r) QV_RTS(D.entry + 3 * G);                        // rts
    QV_END((slave_put_three<D>))
}

// The case list of a routine of N sprites (3 N + 1 instructions).
template <const slave_put_group_desc& D, uint32_t N>
constexpr std::array<uint32_t, 3 * N + 1> slave_put_case_list() {
    std::array<uint32_t, 3 * N + 1> a{};
    uint32_t g = 6 + D.call_size;
    for (uint32_t k = 0; k < N; k++) {
        a[3 * k] = D.entry + g * k;
        a[3 * k + 1] = D.entry + g * k + 4;
        a[3 * k + 2] = D.entry + g * k + 6;
    }
    a[3 * N] = D.entry + g * N;
    return a;
}
template <const slave_put_group_desc& D, uint32_t N>
inline constexpr auto slave_put_cases = slave_put_case_list<D, N>();

// Its function and descriptor.
template <const slave_put_group_desc& D, uint32_t N>
constexpr qv_fn slave_put_fn() {
    if constexpr (N == 1)
        return slave_put_one<D>;
    else if constexpr (N == 2)
        return slave_put_two<D>;
    else
        return slave_put_three<D>;
}
#define SLAVE_PUT_FN(NAME, D, N)                                                                    \
    {NAME, D.entry, D.entry + (6 + D.call_size) * (N), 3 * (N) + 1, slave_put_fn<D, N>(),         \
     slave_put_cases<D, N>.data(), uint32_t(slave_put_cases<D, N>.size())}
