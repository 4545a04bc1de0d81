// Steps shared by the depth-scaled markers: the tail of a projection that
// scales the perspective's y and places the marker on the screen, and the
// shape step on odd frames.
#pragma once
#include <cstdint>

#include "cpu68k/qv_kit.h"

// Nine cases at B ... B + 38 (labels P##_0 ... P##_38): D1 = the high word
// of (D1.w x 0x5555) doubled twice (floor(y' x 0x15554 / 65536)); word WX =
// D0.w + 512, word WY = D1.w + 264 (stored, then added in memory); rts.
#define SLAVE_MARKER_PLACE(B, P, WX, WY)                                                                   \
    QV_ATL((B), P##_0) SET_D(1, qv_muls(c, 0x5555, DW(1)));                      /*~ muls.w #$5555,d1 */ \
    QV_ATL((B) + 4, P##_4) SET_D(1, qv_add<uint32_t>(c, D(1), D(1)));            /*~ add.l d1,d1 */      \
    QV_ATL((B) + 6, P##_6) SET_D(1, qv_add<uint32_t>(c, D(1), D(1)));            /*~ add.l d1,d1 */      \
    QV_ATL((B) + 8, P##_8) SET_D(1, qv_swap(c, D(1)));                           /*~ swap d1 */          \
    QV_ATL((B) + 10, P##_10) qv_wr<uint16_t>(rt, WX, qv_move<uint16_t>(c, DW(0))); /*~ move.w d0,x */    \
    QV_ATL((B) + 16, P##_16) qv_wr<uint16_t>(rt, WY, qv_move<uint16_t>(c, DW(1))); /*~ move.w d1,y */    \
    QV_ATL((B) + 22, P##_22) qv_addi_at<uint16_t>(rt, 512, WX);                  /*~ addi.w #512,x */    \
    QV_ATL((B) + 30, P##_30) qv_addi_at<uint16_t>(rt, 264, WY);                  /*~ addi.w #264,y */    \
    QV_ATL((B) + 38, P##_38) QV_RTS((B) + 38);                                   /* rts */
#define SLAVE_MARKER_PLACE_OFFSETS 0, 4, 6, 8, 10, 16, 22, 30, 38

// The shape step at A (4): +1 to the word W on odd frames (bit 0 of the
// frame count's low byte 0x100007), no limit.
template <uint32_t A, uint32_t W>
uint32_t slave_odd_step(uint32_t pc) {
    QV_BEGIN(qvs_rt, A)
    QV_ATL(A, l0) qv_btst_at(rt, 0, 0x100007);                                   /*~ btst #0,$100007 */
    QV_ATL(A + 8, l8) QV_BCCL(qv_cond(c, QV_CC_EQ), A + 8, A + 18, l18);         /*~ beq.w +rts */
    QV_ATL(A + 12, l12) qv_addi_at<uint16_t>(rt, 1, W);                          /*~ addq.w #1,shape */
    QV_ATL(A + 18, l18) QV_RTS(A + 18);                                          // rts
    QV_END((slave_odd_step<A, W>))
}
template <uint32_t A>
inline constexpr uint32_t slave_odd_step_cases[] = {A, A + 8, A + 12, A + 18};
#define SLAVE_ODD_STEP_DESC(NAME, A, W) {NAME, A, A + 18, 4, slave_odd_step<A, W>, slave_odd_step_cases<A>, 4}
