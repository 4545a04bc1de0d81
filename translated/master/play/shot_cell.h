// The wall test of one shot (A4 + D4.w: x +0, z +2) in the stage's two-level
// cell map: the coarse map at A0 (32 x 32 words over 256-unit cells from
// (0x3000, 0x7000)), the fine blocks at A1 (16 x 16 words over 16-unit cells,
// 512 bytes per coarse value, a signed 16-bit index). An open coarse cell or
// an open fine word leaves for NEXT; a wall runs on. Labels P_nn.
#pragma once
#include "cpu68k/qv_kit.h"

#define SHOT_CELL(T, P, NEXT, NEXT_LABEL)                                                                           \
    QV_ATL(T + 0x00, P##_00) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(4), 0, D(4), true))));  /*~ move.w 0(a4,d4.w),d0 */ \
    QV_ATL(T + 0x04, P##_04) SET_DW(0, qv_sub<uint16_t>(c, 0x3000, DW(0)));                                      /*~ subi.w #$3000,d0 */   \
    QV_ATL(T + 0x08, P##_08) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(4), 2, D(4), true))));  /*~ move.w 2(a4,d4.w),d1 */ \
    QV_ATL(T + 0x0C, P##_0c) SET_DW(1, qv_sub<uint16_t>(c, 0x7000, DW(1)));                                      /*~ subi.w #$7000,d1 */   \
    QV_ATL(T + 0x10, P##_10) SET_DW(2, qv_move<uint16_t>(c, DW(0)));                                             /*~ move.w d0,d2 */       \
    QV_ATL(T + 0x12, P##_12) SET_DW(2, qv_and<uint16_t>(c, 0x1F00, DW(2)));                                      /*~ andi.w #$1F00,d2 */   \
    QV_ATL(T + 0x16, P##_16) SET_DW(2, qv_lsr<uint16_t>(c, DW(2), 7));                                           /*~ lsr.w #7,d2 */        \
    QV_ATL(T + 0x18, P##_18) SET_DW(3, qv_move<uint16_t>(c, DW(1)));                                             /*~ move.w d1,d3 */       \
    QV_ATL(T + 0x1A, P##_1a) SET_DW(3, qv_and<uint16_t>(c, 0x1F00, DW(3)));                                      /*~ andi.w #$1F00,d3 */   \
    QV_ATL(T + 0x1E, P##_1e) SET_DW(3, qv_lsr<uint16_t>(c, DW(3), 2));                                           /*~ lsr.w #2,d3 */        \
    QV_ATL(T + 0x20, P##_20) SET_DW(2, qv_add<uint16_t>(c, DW(3), DW(2)));                                       /*~ add.w d3,d2 */        \
    QV_ATL(T + 0x22, P##_22) SET_DW(2, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 0, D(2), true))));  /*~ move.w 0(a0,d2.w),d2 */ \
    QV_ATL(T + 0x26, P##_26) QV_BCCL(qv_cond(c, QV_CC_EQ), T + 0x26, NEXT, NEXT_LABEL);                          /*~ beq.s next */         \
    QV_ATL(T + 0x28, P##_28) SET_DW(2, qv_lsl<uint16_t>(c, DW(2), 8));                                           /*~ lsl.w #8,d2 */        \
    QV_ATL(T + 0x2A, P##_2a) SET_DW(2, qv_add<uint16_t>(c, DW(2), DW(2)));                                       /*~ add.w d2,d2 */        \
    QV_ATL(T + 0x2C, P##_2c) SET_DW(1, qv_and<uint16_t>(c, 0xF0, DW(1)));                                        /*~ andi.w #$F0,d1 */     \
    QV_ATL(T + 0x30, P##_30) SET_DW(1, qv_add<uint16_t>(c, DW(1), DW(1)));                                       /*~ add.w d1,d1 */        \
    QV_ATL(T + 0x32, P##_32) SET_DW(0, qv_and<uint16_t>(c, 0xF0, DW(0)));                                        /*~ andi.w #$F0,d0 */     \
    QV_ATL(T + 0x36, P##_36) SET_DW(0, qv_lsr<uint16_t>(c, DW(0), 3));                                           /*~ lsr.w #3,d0 */        \
    QV_ATL(T + 0x38, P##_38) SET_DW(2, qv_add<uint16_t>(c, DW(1), DW(2)));                                       /*~ add.w d1,d2 */        \
    QV_ATL(T + 0x3A, P##_3a) SET_DW(2, qv_add<uint16_t>(c, DW(0), DW(2)));                                       /*~ add.w d0,d2 */        \
    QV_ATL(T + 0x3C, P##_3c) qv_tst<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(1), 0, D(2), true)));           /*~ tst.w 0(a1,d2.w) */   \
    QV_ATL(T + 0x40, P##_40) QV_BCCL(qv_cond(c, QV_CC_EQ), T + 0x40, NEXT, NEXT_LABEL);                          /*~ beq.s next */
#define SHOT_CELL_CASES(T)                                                                                          \
    T, T + 0x04, T + 0x08, T + 0x0C, T + 0x10, T + 0x12, T + 0x16, T + 0x18, T + 0x1A, T + 0x1E, T + 0x20, T + 0x22, \
        T + 0x26, T + 0x28, T + 0x2A, T + 0x2C, T + 0x30, T + 0x32, T + 0x36, T + 0x38, T + 0x3A, T + 0x3C, T + 0x40
