// Routines that draw two or three fixed sprites through slave_sprite_put
// (0x7244, shake offsets added): per sprite the descriptor's address into A1
// (an address load and an instruction without effect) and the call, then rts.
#pragma once
#include <cstdint>

#include "cpu68k/qv_kit.h"

struct slave_put_group_desc {
    uint32_t entry;
    uint32_t desc[3];
};

// One sprite at X (3 instructions, 12 bytes).
#define SLAVE_PUT_GROUP(X, P, DESC)                                                     \
    QV_ATL(X, P##0) SET_A(1, DESC);                            /*~ lea desc(pc),a1 */ \
    QV_ATL((X) + 4, P##4)                                      /*~ nop */             \
    QV_ATL((X) + 6, P##6) QV_JSR((X) + 6, (X) + 12, 0x007244); /*~ jsr $7244.l */

template <const slave_put_group_desc& D>
uint32_t slave_put_two(uint32_t pc) {
    QV_BEGIN(qvs_rt, D.entry)
    SLAVE_PUT_GROUP(D.entry, g0, D.desc[0])
    SLAVE_PUT_GROUP(D.entry + 12, g1, D.desc[1])
    QV_ATL(D.entry + 24, r) QV_RTS(D.entry + 24);              /*~ rts */
    QV_END((slave_put_two<D>))
}
template <const slave_put_group_desc& D>
uint32_t slave_put_three(uint32_t pc) {
    QV_BEGIN(qvs_rt, D.entry)
    SLAVE_PUT_GROUP(D.entry, g0, D.desc[0])
    SLAVE_PUT_GROUP(D.entry + 12, g1, D.desc[1])
    SLAVE_PUT_GROUP(D.entry + 24, g2, D.desc[2])
    QV_ATL(D.entry + 36, r) QV_RTS(D.entry + 36);              /*~ rts */
    QV_END((slave_put_three<D>))
}

// Their case lists and descriptors (name, table entry, instruction count).
#define SLAVE_PUT_TWO_CASES(E) {(E), (E) + 4, (E) + 6, (E) + 12, (E) + 16, (E) + 18, (E) + 24}
#define SLAVE_PUT_THREE_CASES(E) \
    {(E), (E) + 4, (E) + 6, (E) + 12, (E) + 16, (E) + 18, (E) + 24, (E) + 28, (E) + 30, (E) + 36}
