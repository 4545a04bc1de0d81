// One choice of an arrow on a circle, shared by the bearing marker and the
// lock-on arrow (7 instructions, 42 bytes at B): the shape and the width
// word into their words, the x adjustment (through d2) and a y adjustment
// of 0, the arrow routine, then on to the common return RET.
#pragma once
#include "cpu68k/qv_kit.h"

#define SLAVE_ARROW_PICK_AT(B, P, SHAPE_W, WIDTH_W, ADJ_X_W, ADJ_Y_W, SHAPE, WIDTH, ADJ, DRAWER, RET, RET_LABEL) \
    QV_ATL((B), P##_0) qv_move_at<uint16_t>(rt, (SHAPE_W), (SHAPE));             /*~ move.w #shape,<shape>.l */   \
    QV_ATL((B) + 8, P##_8) qv_move_at<uint16_t>(rt, (WIDTH_W), (WIDTH));         /*~ move.w #width,<width>.l */   \
    QV_ATL((B) + 16, P##_16) SET_D(2, qv_moveq(c, (ADJ)));                       /*~ moveq #adj,d2 */             \
    QV_ATL((B) + 18, P##_18) qv_wr<uint16_t>(rt, (ADJ_X_W), qv_move<uint16_t>(c, DW(2)));                        \
    /*~ move.w d2,<x adjustment>.l */                                                                            \
    QV_ATL((B) + 24, P##_24) qv_move_at<uint16_t>(rt, (ADJ_Y_W), 0);             /*~ move.w #0,<y adjustment>.l */ \
    QV_ATL((B) + 32, P##_32) QV_JSR((B) + 32, (B) + 38, (DRAWER));               /*~ jsr arrow */                 \
    QV_ATL((B) + 38, P##_38) QV_GOTOL((B) + 38, (RET), RET_LABEL);               /*~ bra.w ret */

// The choice by the range of |b| (D0.w, sign tests from the top: 0x7000,
// 0x5000, 0x4000) and the side of b (D1.w), 70 instructions, 384 bytes at
// B: shapes 983, 984 and 985, the width word 0x8030 (flipped) for b >= 0
// and 0x0030 below, the x adjustments +-8, -+6 and +8; the side arrows
// (below 0x4000) through POS_SIDE and NEG_SIDE, the others through MID
// (0x4000-0x4FFF), R5 (0x5000-0x6FFF) and R7 (0x7000 and up).
#define SLAVE_ARROW_GROUP(B, P, SW, WW, XW, YW, SHAPE, POS_ADJ, NEG_ADJ, POS_DRAWER, NEG_DRAWER, RET, RET_LABEL) \
    QV_ATL((B), P##_0) qv_tst<uint16_t>(c, DW(1));                               /*~ tst.w d1 */                  \
    QV_ATL((B) + 2, P##_2) QV_BCCL(qv_cond(c, QV_CC_MI), (B) + 2, (B) + 48, P##_n_0); /*~ bmi.w +46 */            \
    SLAVE_ARROW_PICK_AT((B) + 6, P##_p, SW, WW, XW, YW, SHAPE, 0x8030, POS_ADJ, POS_DRAWER, RET, RET_LABEL)      \
    SLAVE_ARROW_PICK_AT((B) + 48, P##_n, SW, WW, XW, YW, SHAPE, 0x0030, NEG_ADJ, NEG_DRAWER, RET, RET_LABEL)

#define SLAVE_ARROW_CIRCLE(B, P, SW, WW, XW, YW, POS_SIDE, NEG_SIDE, MID, R5, R7, RET, RET_LABEL)              \
    QV_ATL((B), P##_0) qv_cmp<uint16_t>(c, 0x7000, DW(0));                       /*~ cmpi.w #$7000,d0 */          \
    QV_ATL((B) + 4, P##_4) QV_BCCL(qv_cond(c, QV_CC_PL), (B) + 4, (B) + 294, P##_r7_0); /*~ bpl.w +290 */        \
    QV_ATL((B) + 8, P##_8) qv_cmp<uint16_t>(c, 0x5000, DW(0));                   /*~ cmpi.w #$5000,d0 */          \
    QV_ATL((B) + 12, P##_12) QV_BCCL(qv_cond(c, QV_CC_PL), (B) + 12, (B) + 204, P##_r5_0); /*~ bpl.w +192 */     \
    QV_ATL((B) + 16, P##_16) qv_cmp<uint16_t>(c, 0x4000, DW(0));                 /*~ cmpi.w #$4000,d0 */          \
    QV_ATL((B) + 20, P##_20) QV_BCCL(qv_cond(c, QV_CC_PL), (B) + 20, (B) + 114, P##_r4_0); /*~ bpl.w +94 */      \
    SLAVE_ARROW_GROUP((B) + 24, P##_r1, SW, WW, XW, YW, 983, 8, -8, POS_SIDE, NEG_SIDE, RET, RET_LABEL)          \
    SLAVE_ARROW_GROUP((B) + 114, P##_r4, SW, WW, XW, YW, 983, 8, -8, MID, MID, RET, RET_LABEL)                   \
    SLAVE_ARROW_GROUP((B) + 204, P##_r5, SW, WW, XW, YW, 984, -6, 6, R5, R5, RET, RET_LABEL)                     \
    SLAVE_ARROW_GROUP((B) + 294, P##_r7, SW, WW, XW, YW, 985, 8, 8, R7, R7, RET, RET_LABEL)
