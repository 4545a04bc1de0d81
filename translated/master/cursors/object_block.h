// The object block 0x101600 as the cursor chains use it, and the steps their
// model routines share: a layout record read through A5, the position turned
// by the view matrix and moved by the object offsets, the pose words cleared,
// the part layout chosen by the object mode.
#pragma once
#include <cstdint>

#include "translated/master/cursors/step_families.h"

inline constexpr uint32_t OB_X = 0x101600, OB_Y = 0x101602, OB_Z = 0x101604, OB_A1 = 0x101606, OB_A2 = 0x101608,
                          OB_A3 = 0x10160A, OB_MODEL = 0x10160C, OB_MODE = 0x10160E, OB_OFF_X = 0x101610,
                          OB_OFF_Y = 0x101612, OB_OFF_Z = 0x101614, OB_ANIM_A1 = 0x101618, OB_ANIM_MODEL = 0x10161E,
                          OB_VEC = 0x101630, OB_ROT = 0x101660, OB_RECOIL = 0x101670, OB_SEQ = 0x101674;
inline constexpr uint32_t VEH_HEADING = 0x100106, VEH_A1 = 0x100108, VEH_A3 = 0x10010A;
inline constexpr uint32_t VIEW_OBJECT = 0x02C04E, VIEW_OBJECT_ANIM = 0x02C0BA, PUBLISH_VIEW_ROT = 0x02C1AA,
                          VIEW_TRANSFORM = 0x035D84;

// Five layout words through (a5)+ into the model, the second model, x, y, z
// (five instructions from X, 30 bytes).
#define CURSOR_READ_LAYOUT(X, P)                                                                               \
    QV_ATL(X, P##0) qv_wr<uint16_t>(rt, OB_MODEL, qv_move<uint16_t>(c, cursor_postinc_read<uint16_t>(rt, 5)));  \
                                                                                        /*~ move.w (a5)+,$10160C */ \
    QV_ATL((X) + 6, P##6) qv_wr<uint16_t>(rt, OB_ANIM_MODEL, qv_move<uint16_t>(c, cursor_postinc_read<uint16_t>(rt, 5))); \
                                                                                        /*~ move.w (a5)+,$10161E */ \
    QV_ATL((X) + 12, P##12) qv_wr<uint16_t>(rt, OB_X, qv_move<uint16_t>(c, cursor_postinc_read<uint16_t>(rt, 5)));  \
                                                                                        /*~ move.w (a5)+,$101600 */ \
    QV_ATL((X) + 18, P##18) qv_wr<uint16_t>(rt, OB_Y, qv_move<uint16_t>(c, cursor_postinc_read<uint16_t>(rt, 5)));  \
                                                                                        /*~ move.w (a5)+,$101602 */ \
    QV_ATL((X) + 24, P##24) qv_wr<uint16_t>(rt, OB_Z, qv_move<uint16_t>(c, cursor_postinc_read<uint16_t>(rt, 5)));  \
                                                                                        /*~ move.w (a5)+,$101604 */
// x, y, z to the vector (three instructions from X, 30 bytes).
#define CURSOR_TO_VECTOR(X, P)                                                                                  \
    QV_ATL(X, P##0) qv_copy_at<uint16_t>(rt, OB_X, OB_VEC + 0);                         /*~ move.w $101600,$101630 */ \
    QV_ATL((X) + 10, P##10) qv_copy_at<uint16_t>(rt, OB_Y, OB_VEC + 2);                 /*~ move.w $101602,$101632 */ \
    QV_ATL((X) + 20, P##20) qv_copy_at<uint16_t>(rt, OB_Z, OB_VEC + 4);                 /*~ move.w $101604,$101634 */
// The turned vector to x, y, z (three instructions from X, 30 bytes).
#define CURSOR_FROM_ROT(X, P)                                                                                   \
    QV_ATL(X, P##0) qv_copy_at<uint16_t>(rt, OB_ROT + 0, OB_X);                         /*~ move.w $101660,$101600 */ \
    QV_ATL((X) + 10, P##10) qv_copy_at<uint16_t>(rt, OB_ROT + 2, OB_Y);                 /*~ move.w $101662,$101602 */ \
    QV_ATL((X) + 20, P##20) qv_copy_at<uint16_t>(rt, OB_ROT + 4, OB_Z);                 /*~ move.w $101664,$101604 */
// x += 0x101610, y += 0x101612, z += 0x101614 through D0 (six instructions
// from X, 36 bytes).
#define CURSOR_ADD_OFFSETS(X, P)                                                                                     \
    QV_ATL(X, P##0) SET_DW(0, qv_load_at<uint16_t>(rt, OB_OFF_X));                      /*~ move.w $101610,d0 */      \
    QV_ATL((X) + 6, P##6) qv_wr<uint16_t>(rt, OB_X, qv_add<uint16_t>(c, DW(0), qv_rd<uint16_t>(rt, OB_X)));          \
                                                                                        /*~ add.w d0,$101600 */       \
    QV_ATL((X) + 12, P##12) SET_DW(0, qv_load_at<uint16_t>(rt, OB_OFF_Y));              /*~ move.w $101612,d0 */      \
    QV_ATL((X) + 18, P##18) qv_wr<uint16_t>(rt, OB_Y, qv_add<uint16_t>(c, DW(0), qv_rd<uint16_t>(rt, OB_Y)));        \
                                                                                        /*~ add.w d0,$101602 */       \
    QV_ATL((X) + 24, P##24) SET_DW(0, qv_load_at<uint16_t>(rt, OB_OFF_Z));              /*~ move.w $101614,d0 */      \
    QV_ATL((X) + 30, P##30) qv_wr<uint16_t>(rt, OB_Z, qv_add<uint16_t>(c, DW(0), qv_rd<uint16_t>(rt, OB_Z)));        \
                                                                                        /*~ add.w d0,$101604 */
// The eight pose words cleared, in the chains' order (eight instructions from
// X, 48 bytes).
#define CURSOR_CLEAR_POSES(X, P)                                                                                \
    QV_ATL(X, P##0) qv_clr_at<uint16_t>(rt, 0x101658);                                  /*~ clr.w $101658 */   \
    QV_ATL((X) + 6, P##6) qv_clr_at<uint16_t>(rt, 0x10165A);                            /*~ clr.w $10165A */   \
    QV_ATL((X) + 12, P##12) qv_clr_at<uint16_t>(rt, 0x101650);                          /*~ clr.w $101650 */   \
    QV_ATL((X) + 18, P##18) qv_clr_at<uint16_t>(rt, 0x101652);                          /*~ clr.w $101652 */   \
    QV_ATL((X) + 24, P##24) qv_clr_at<uint16_t>(rt, 0x10165C);                          /*~ clr.w $10165C */   \
    QV_ATL((X) + 30, P##30) qv_clr_at<uint16_t>(rt, 0x10165E);                          /*~ clr.w $10165E */   \
    QV_ATL((X) + 36, P##36) qv_clr_at<uint16_t>(rt, 0x101654);                          /*~ clr.w $101654 */   \
    QV_ATL((X) + 42, P##42) qv_clr_at<uint16_t>(rt, 0x101656);                          /*~ clr.w $101656 */
// A5 = the part layout: in mode 1 BOTH when 0x902012 and the cabinet number
// 0x900204 are both non-zero, else EITHER; in the other modes OTHER. Each
// load is followed by an instruction without effect (fourteen instructions
// from X, 58 bytes; goes on at X + 58).
#define CURSOR_MODE_LAYOUT(X, P, BOTH, EITHER, OTHER)                                                                 \
    QV_ATL(X, P##0) qv_cmpi_at<uint16_t>(rt, 1, OB_MODE);                                 /*~ cmpi.w #1,$10160E */    \
    QV_ATL((X) + 0x08, P##08) QV_BCCL(qv_cond(c, QV_CC_NE), (X) + 0x08, (X) + 0x34, P##34); /*~ bne.w other */       \
    QV_ATL((X) + 0x0C, P##0c) qv_tst_at<uint16_t>(rt, 0x902012);                          /*~ tst.w $902012 */        \
    QV_ATL((X) + 0x12, P##12) QV_BCCL(qv_cond(c, QV_CC_EQ), (X) + 0x12, (X) + 0x2A, P##2a); /*~ beq.w either */      \
    QV_ATL((X) + 0x16, P##16) qv_tst_at<uint16_t>(rt, 0x900204);                          /*~ tst.w $900204 */        \
    QV_ATL((X) + 0x1C, P##1c) QV_BCCL(qv_cond(c, QV_CC_EQ), (X) + 0x1C, (X) + 0x2A, P##2a); /*~ beq.w either */      \
    QV_ATL((X) + 0x20, P##20) SET_A(5, BOTH);                                             /*~ lea both(pc),a5 */      \
    QV_ATL((X) + 0x24, P##24)                                                             /*~ nop */                  \
    QV_ATL((X) + 0x26, P##26) QV_GOTOL((X) + 0x26, (X) + 0x30, P##30);                    /*~ bra.w X+$30 */          \
    QV_ATL((X) + 0x2A, P##2a) SET_A(5, EITHER);                                           /*~ lea either(pc),a5 */    \
    QV_ATL((X) + 0x2E, P##2e)                                                             /*~ nop */                  \
    QV_ATL((X) + 0x30, P##30) QV_GOTOL((X) + 0x30, (X) + 0x3A, P##3a);                    /*~ bra.w X+$3A */          \
    QV_ATL((X) + 0x34, P##34) SET_A(5, OTHER);                                            /*~ lea other(pc),a5 */     \
    QV_ATL((X) + 0x38, P##38)                                                             /*~ nop */                  \
    P##3a:
