// Steps shared by the shot outputs (the per-kind shots and trails, the
// vehicle shots), each a macro over its first address B and a label prefix
// P, inside a lifted function that defines rt and c.
#pragma once
#include "cpu68k/qv_kit.h"
#include "dsp/wide.h"

// The view bearing test of the point (dXR, dZR): its bearing from the camera
// (master_atan2 0x02A0B4) less the camera heading, made positive, below the
// half-angle 0x2500 (widened by wide_cull_angle); out of view goes to FAIL.
// Changes D0, D1, A0 (by the call).
#define SHOT_BEARING(B, XR, ZR, FAIL, FAIL_L, P)                                                                 \
    QV_ATL(B + 0x00, P##_0) SET_DW(0, qv_move<uint16_t>(c, DW(XR)));                  /*~ move.w dX,d0 */      \
    QV_ATL(B + 0x02, P##_2) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, 0x100B06), DW(0)));               \
                                                                                      /*~ sub.w $100B06,d0 */  \
    QV_ATL(B + 0x08, P##_8) SET_DW(1, qv_move<uint16_t>(c, DW(ZR)));                  /*~ move.w dZ,d1 */      \
    QV_ATL(B + 0x0A, P##_A) SET_DW(1, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, 0x100B0A), DW(1)));               \
                                                                                      /*~ sub.w $100B0A,d1 */  \
    QV_ATL(B + 0x10, P##_10) QV_JSR(B + 0x10, B + 0x16, 0x02A0B4);                    /*~ jsr $02A0B4 */       \
    QV_ATL(B + 0x16, P##_16) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, 0x100B02), DW(0)));              \
                                                                                      /*~ sub.w $100B02,d0 */  \
    QV_ATL(B + 0x1C, P##_1C) QV_BCCL(qv_cond(c, QV_CC_PL), B + 0x1C, B + 0x20, P##_20); /*~ bpl.s */            \
    QV_ATL(B + 0x1E, P##_1E) SET_DW(0, qv_neg<uint16_t>(c, DW(0)));                   /*~ neg.w d0 */          \
    QV_ATL(B + 0x20, P##_20) qv_cmp<uint16_t>(c, uint16_t(wide_cull_angle(0x2500)), DW(0));                     \
                                                                                      /*~ cmpi.w #$2500,d0 */  \
    QV_ATL(B + 0x24, P##_24) QV_BCCL(qv_cond(c, QV_CC_CC), B + 0x24, FAIL, FAIL_L);   /*~ bcc.w fail */

// The range test of the point (d2, d3): D6.w = the x field (low word of
// 2x - 2 camera x) and D7 = 2 camera z - 2z, on zero-extended words; when
// |2dx| + |2dz| is 24,000 or more it goes to FAIL. Changes D0-D3, D6, D7.
#define SHOT_RANGE(B, FAIL, FAIL_L, P)                                                                           \
    QV_ATL(B + 0x00, P##_0) SET_D(0, qv_moveq(c, 0));                                 /*~ moveq #0,d0 */       \
    QV_ATL(B + 0x02, P##_2) SET_DW(0, qv_move<uint16_t>(c, DW(2)));                   /*~ move.w d2,d0 */      \
    QV_ATL(B + 0x04, P##_4) SET_D(0, qv_add<uint32_t>(c, D(0), D(0)));                /*~ add.l d0,d0 */       \
    QV_ATL(B + 0x06, P##_6) SET_D(1, qv_moveq(c, 0));                                 /*~ moveq #0,d1 */       \
    QV_ATL(B + 0x08, P##_8) SET_DW(1, qv_load_at<uint16_t>(rt, 0x100B06));            /*~ move.w $100B06,d1 */ \
    QV_ATL(B + 0x0E, P##_E) SET_D(1, qv_add<uint32_t>(c, D(1), D(1)));                /*~ add.l d1,d1 */       \
    QV_ATL(B + 0x10, P##_10) SET_D(0, qv_sub<uint32_t>(c, D(1), D(0)));               /*~ sub.l d1,d0 */       \
    QV_ATL(B + 0x12, P##_12) SET_DW(6, qv_move<uint16_t>(c, DW(0)));                  /*~ move.w d0,d6 */      \
    QV_ATL(B + 0x14, P##_14) SET_D(2, qv_move<uint32_t>(c, D(0)));                    /*~ move.l d0,d2 */      \
    QV_ATL(B + 0x16, P##_16) QV_BCCL(qv_cond(c, QV_CC_PL), B + 0x16, B + 0x1A, P##_1A); /*~ bpl.s */            \
    QV_ATL(B + 0x18, P##_18) SET_D(2, qv_neg<uint32_t>(c, D(2)));                     /*~ neg.l d2 */          \
    QV_ATL(B + 0x1A, P##_1A) SET_D(1, qv_moveq(c, 0));                                /*~ moveq #0,d1 */       \
    QV_ATL(B + 0x1C, P##_1C) SET_DW(1, qv_move<uint16_t>(c, DW(3)));                  /*~ move.w d3,d1 */      \
    QV_ATL(B + 0x1E, P##_1E) SET_D(1, qv_add<uint32_t>(c, D(1), D(1)));               /*~ add.l d1,d1 */       \
    QV_ATL(B + 0x20, P##_20) SET_D(3, qv_moveq(c, 0));                                /*~ moveq #0,d3 */       \
    QV_ATL(B + 0x22, P##_22) SET_DW(3, qv_load_at<uint16_t>(rt, 0x100B0A));           /*~ move.w $100B0A,d3 */ \
    QV_ATL(B + 0x28, P##_28) SET_D(3, qv_add<uint32_t>(c, D(3), D(3)));               /*~ add.l d3,d3 */       \
    QV_ATL(B + 0x2A, P##_2A) SET_D(3, qv_sub<uint32_t>(c, D(1), D(3)));               /*~ sub.l d1,d3 */       \
    QV_ATL(B + 0x2C, P##_2C) SET_D(7, qv_move<uint32_t>(c, D(3)));                    /*~ move.l d3,d7 */      \
    QV_ATL(B + 0x2E, P##_2E) QV_BCCL(qv_cond(c, QV_CC_PL), B + 0x2E, B + 0x32, P##_32); /*~ bpl.s */            \
    QV_ATL(B + 0x30, P##_30) SET_D(3, qv_neg<uint32_t>(c, D(3)));                     /*~ neg.l d3 */          \
    QV_ATL(B + 0x32, P##_32) SET_D(3, qv_add<uint32_t>(c, D(2), D(3)));               /*~ add.l d2,d3 */       \
    QV_ATL(B + 0x34, P##_34) qv_cmp<uint32_t>(c, 24000, D(3));                        /*~ cmpi.l #24000,d3 */  \
    QV_ATL(B + 0x3A, P##_3A) QV_BCCL(qv_cond(c, QV_CC_CC), B + 0x3A, FAIL, FAIL_L);   /*~ bcc.w fail */

// A record's trail ring: A4 = the long at TABLE + D4.w / 32 (the first long
// of its 8-byte entry); D0.w = D4.w / 32, A0 = TABLE.
#define TRAIL_RING(B, TABLE, P)                                                                                  \
    QV_ATL(B + 0x00, P##_0) SET_A(0, TABLE);                                          /*~ lea table(pc),a0 */  \
    QV_ATL(B + 0x04, P##_4)                                                           /*~ nop */               \
    QV_ATL(B + 0x06, P##_6) SET_DW(0, qv_move<uint16_t>(c, DW(4)));                   /*~ move.w d4,d0 */      \
    QV_ATL(B + 0x08, P##_8) SET_DW(0, qv_lsr<uint16_t>(c, DW(0), 5));                 /*~ lsr.w #5,d0 */       \
    QV_ATL(B + 0x0A, P##_A) SET_A(4, qv_rd<uint32_t>(rt, qv_ea_idx(A(0), 0, D(0), true)));                      \
                                                                                      /*~ movea.l 0(a0,d0.w),a4 */

// The shot's source: the own record's shot record (K.own, left in A5) or
// another record's shot fields from K.fx (x, z, angle P, angle Q, height),
// that record active and of the group; x, z in D2, D3, height and angles in
// K.w_h, K.w_q, K.w_p; no shot goes to FAIL, else on at VIEW_L (B + 0x72).
#define SHOT_SOURCE(B, FAIL, FAIL_L, VIEW_L, P)                                                                                                                             \
    QV_ATL(B + 0x00, P##_0) SET_A(5, K.own);                                                              /*~ lea own,a5 */                                                 \
    QV_ATL(B + 0x06, P##_6) qv_cmp<uint16_t>(c, qv_rd<uint16_t>(rt, 0x90020E), DW(4));                    /*~ cmp.w $90020E,d4 */                                           \
    QV_ATL(B + 0x0C, P##_C) QV_BCCL(qv_cond(c, QV_CC_EQ), B + 0x0C, B + 0x50, P##_50);                    /*~ beq.w own */                                                  \
    /* step: another record: active, of the group, with a shot */                                                                                                           \
    QV_ATL(B + 0x10, P##_10) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 20, D(4), true)))); /*~ move.w 20(a2,d4.w),d0 */                            \
    QV_ATL(B + 0x14, P##_14) SET_DW(0, qv_and<uint16_t>(c, 6, DW(0)));                                    /*~ andi.w #6,d0 */                                               \
    QV_ATL(B + 0x18, P##_18) QV_BCCL(qv_cond(c, QV_CC_EQ), B + 0x18, FAIL, FAIL_L);                       /*~ beq.w fail */                                                 \
    QV_ATL(B + 0x1C, P##_1C) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 80, D(4), true)))); /*~ move.w 80(a2,d4.w),d0 */                            \
    QV_ATL(B + 0x20, P##_20) qv_cmp<uint16_t>(c, qv_rd<uint16_t>(rt, 0x900222), DW(0));                   /*~ cmp.w $900222,d0 */                                           \
    QV_ATL(B + 0x26, P##_26) QV_BCCL(qv_cond(c, QV_CC_NE), B + 0x26, FAIL, FAIL_L);                       /*~ bne.w fail */                                                 \
    QV_ATL(B + 0x2A, P##_2A) SET_DW(2, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), K.fx, D(4), true)))); /*~ move.w fx(a2,d4.w),d2 */                          \
    QV_ATL(B + 0x2E, P##_2E) QV_BCCL(qv_cond(c, QV_CC_EQ), B + 0x2E, FAIL, FAIL_L);                       /*~ beq.w fail */                                                 \
    QV_ATL(B + 0x32, P##_32) SET_DW(3, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), K.fx + 2, D(4), true)))); /*~ move.w fx+2(a2,d4.w),d3 */                    \
    QV_ATL(B + 0x36, P##_36) qv_wr<uint16_t>(rt, K.w_h, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), K.fx + 8, D(4), true)))); /*~ move.w fx+8(a2,d4.w),w_h */  \
    QV_ATL(B + 0x3E, P##_3E) qv_wr<uint16_t>(rt, K.w_q, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), K.fx + 6, D(4), true)))); /*~ move.w fx+6(a2,d4.w),w_q */  \
    QV_ATL(B + 0x46, P##_46) qv_wr<uint16_t>(rt, K.w_p, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), K.fx + 4, D(4), true)))); /*~ move.w fx+4(a2,d4.w),w_p */  \
    QV_ATL(B + 0x4E, P##_4E) QV_GOTOL(B + 0x4E, B + 0x72, VIEW_L);                                        /*~ bra.s view */                                                 \
    /* step: the own record: its own shot record */                                                                                                                         \
    QV_ATL(B + 0x50, P##_50) SET_DW(2, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(5))));                  /*~ move.w (a5),d2 */                                             \
    QV_ATL(B + 0x52, P##_52) QV_BCCL(qv_cond(c, QV_CC_EQ), B + 0x52, FAIL, FAIL_L);                       /*~ beq.w fail */                                                 \
    QV_ATL(B + 0x56, P##_56) SET_DW(3, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(5) + 2)));              /*~ move.w 2(a5),d3 */                                            \
    QV_ATL(B + 0x5A, P##_5A) qv_wr<uint16_t>(rt, K.w_h, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(5) + 10))); /*~ move.w 10(a5),w_h */                                     \
    QV_ATL(B + 0x62, P##_62) qv_wr<uint16_t>(rt, K.w_q, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(5) + 12))); /*~ move.w 12(a5),w_q */                                     \
    QV_ATL(B + 0x6A, P##_6A) qv_wr<uint16_t>(rt, K.w_p, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(5) + 4))); /*~ move.w 4(a5),w_p */
