// The rate limit of one camera angle, shared by the view writers.
#pragma once
#include "cpu68k/qv_kit.h"

// From the bmi after target - current (flags of the sub, difference in D0)
// at B: the step is kept in -LIM..LIM (a difference of 0x8000 counts as
// negative), the new angle stored at CUR and, negated, at SENT. Twelve
// instructions, 44 bytes; P prefixes the labels.
#define QV_ANGLE_LIMIT(B, CUR, SENT, LIM, P)                                                                 \
    QV_ATL(B + 0, P##0) QV_BCCL(qv_cond(c, QV_CC_MI), B + 0, B + 14, P##14);            /*~ bmi.s +14 */    \
    QV_ATL(B + 2, P##2) qv_cmp<uint16_t>(c, (LIM), DW(0));                              /*~ cmpi.w #LIM,d0 */ \
    QV_ATL(B + 6, P##6) QV_BCCL(qv_cond(c, QV_CC_CS), B + 6, B + 24, P##24);            /*~ bcs.s +24 */    \
    QV_ATL(B + 8, P##8) SET_DW(0, qv_move<uint16_t>(c, (LIM)));                         /*~ move.w #LIM,d0 */ \
    QV_ATL(B + 12, P##12) QV_GOTOL(B + 12, B + 24, P##24);                              /*~ bra.s +24 */    \
    QV_ATL(B + 14, P##14) qv_cmp<uint16_t>(c, uint16_t(-(LIM)), DW(0));                 /*~ cmpi.w #-LIM,d0 */ \
    QV_ATL(B + 18, P##18) QV_BCCL(qv_cond(c, QV_CC_CC), B + 18, B + 24, P##24);         /*~ bcc.s +24 */    \
    QV_ATL(B + 20, P##20) SET_DW(0, qv_move<uint16_t>(c, uint16_t(-(LIM))));            /*~ move.w #-LIM,d0 */ \
    QV_ATL(B + 24, P##24) SET_DW(0, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, CUR), DW(0)));  /*~ add.w CUR,d0 */ \
    QV_ATL(B + 30, P##30) qv_wr<uint16_t>(rt, CUR, qv_move<uint16_t>(c, DW(0)));        /*~ move.w d0,CUR */ \
    QV_ATL(B + 36, P##36) SET_DW(0, qv_neg<uint16_t>(c, DW(0)));                        /*~ neg.w d0 */     \
    QV_ATL(B + 38, P##38) qv_wr<uint16_t>(rt, SENT, qv_move<uint16_t>(c, DW(0)));       /*~ move.w d0,SENT */
