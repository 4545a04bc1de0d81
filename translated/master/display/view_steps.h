// Steps that the list outputs of items, scenery and the scenery prop repeat
// inline, each written once here: the view test against the camera heading,
// the doubled position relative to the camera and its distance test, and
// the close of the list. Every macro places its cases at B + offset with the
// labels TAG_...; the instruction forms are chosen.
#pragma once
#include <cstdint>

#include "cpu68k/qv_kit.h"
#include "dsp/wide.h"

namespace view_steps {

constexpr uint32_t LIST_PTR = 0x100824, ATAN2 = 0x02A0B4, LOOKUP_LONG = 0x02A220;
constexpr uint32_t CAM_HEADING = 0x100B02, CAM_X = 0x100B06, CAM_Y = 0x100B08, CAM_Z = 0x100B0A;

}  // namespace view_steps

// View test (10 instructions, B .. B + 36) of the point x = DX.w, z = DZ.w:
// the bearing from the camera (master_atan2) less the heading, made
// positive, must lie below the widened half-angle HALF, else OUT.
#define QV_VIEW_TEST(B, DX, DZ, HALF, OUT, OUTL, TAG)                                                        \
    QV_ATL((B) + 0, TAG##_v0) SET_DW(0, qv_move<uint16_t>(c, DW(DX)));                  /*~ move.w dX,d0 */ \
    QV_ATL((B) + 2, TAG##_v2)                                                                                \
    SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, view_steps::CAM_X), DW(0)));      /*~ sub.w $100B06,d0 */ \
    QV_ATL((B) + 8, TAG##_v8) SET_DW(1, qv_move<uint16_t>(c, DW(DZ)));                  /*~ move.w dZ,d1 */ \
    QV_ATL((B) + 10, TAG##_v10)                                                                              \
    SET_DW(1, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, view_steps::CAM_Z), DW(1)));      /*~ sub.w $100B0A,d1 */ \
    QV_ATL((B) + 16, TAG##_v16) QV_JSR((B) + 16, (B) + 22, view_steps::ATAN2);          /*~ jsr $2A0B4 */ \
    QV_ATL((B) + 22, TAG##_v22)                                                                              \
    SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, view_steps::CAM_HEADING), DW(0))); /*~ sub.w $100B02,d0 */ \
    QV_ATL((B) + 28, TAG##_v28) QV_BCCL(qv_cond(c, QV_CC_PL), (B) + 28, (B) + 32, TAG##_v32); /*~ bpl.s */   \
    QV_ATL((B) + 30, TAG##_v30) SET_DW(0, qv_neg<uint16_t>(c, DW(0)));                  /*~ neg.w d0 */      \
    QV_ATL((B) + 32, TAG##_v32) qv_cmp<uint16_t>(c, uint16_t(wide_cull_angle(HALF)), DW(0)); /*~ cmpi.w #half,d0 */ \
    QV_ATL((B) + 36, TAG##_v36) QV_BCCL(qv_cond(c, QV_CC_CC), (B) + 36, OUT, OUTL);     /*~ bcc.w out */

// Doubled x (8 instructions, B .. B + 18) from D2.w = x: D0 = 2 x - 2 camera
// x on the zero-extended words, D2 = 2 camera x, D6.w = D0.w.
#define QV_REL_X(B, TAG)                                                                                   \
    QV_ATL((B) + 0, TAG##_x0) SET_D(0, qv_moveq(c, 0));                                 /*~ moveq #0,d0 */ \
    QV_ATL((B) + 2, TAG##_x2) SET_DW(0, qv_move<uint16_t>(c, DW(2)));                   /*~ move.w d2,d0 */ \
    QV_ATL((B) + 4, TAG##_x4) SET_D(0, qv_add<uint32_t>(c, D(0), D(0)));                /*~ add.l d0,d0 */ \
    QV_ATL((B) + 6, TAG##_x6) SET_D(2, qv_moveq(c, 0));                                 /*~ moveq #0,d2 */ \
    QV_ATL((B) + 8, TAG##_x8) SET_DW(2, qv_load_at<uint16_t>(rt, view_steps::CAM_X));  /*~ move.w $100B06,d2 */ \
    QV_ATL((B) + 14, TAG##_x14) SET_D(2, qv_add<uint32_t>(c, D(2), D(2)));              /*~ add.l d2,d2 */ \
    QV_ATL((B) + 16, TAG##_x16) SET_D(0, qv_sub<uint32_t>(c, D(2), D(0)));              /*~ sub.l d2,d0 */ \
    QV_ATL((B) + 18, TAG##_x18) SET_DW(6, qv_move<uint16_t>(c, DW(0)));                 /*~ move.w d0,d6 */

// Doubled z (8 instructions, B .. B + 18) from D3.w = z: D1 = 2 z, D3 = 2
// camera z - D1 on the zero-extended words, D7 = D3.
#define QV_REL_Z(B, TAG)                                                                                   \
    QV_ATL((B) + 0, TAG##_z0) SET_D(1, qv_moveq(c, 0));                                 /*~ moveq #0,d1 */ \
    QV_ATL((B) + 2, TAG##_z2) SET_DW(1, qv_move<uint16_t>(c, DW(3)));                   /*~ move.w d3,d1 */ \
    QV_ATL((B) + 4, TAG##_z4) SET_D(1, qv_add<uint32_t>(c, D(1), D(1)));                /*~ add.l d1,d1 */ \
    QV_ATL((B) + 6, TAG##_z6) SET_D(3, qv_moveq(c, 0));                                 /*~ moveq #0,d3 */ \
    QV_ATL((B) + 8, TAG##_z8) SET_DW(3, qv_load_at<uint16_t>(rt, view_steps::CAM_Z));  /*~ move.w $100B0A,d3 */ \
    QV_ATL((B) + 14, TAG##_z14) SET_D(3, qv_add<uint32_t>(c, D(3), D(3)));              /*~ add.l d3,d3 */ \
    QV_ATL((B) + 16, TAG##_z16) SET_D(3, qv_sub<uint32_t>(c, D(1), D(3)));              /*~ sub.l d1,d3 */ \
    QV_ATL((B) + 18, TAG##_z18) SET_D(7, qv_move<uint32_t>(c, D(3)));                   /*~ move.l d3,d7 */

// View test with the half-angle 0x2500 on D2.w = x, D3.w = z, then the
// doubled position and the distance test |2dx| + |2dz| < 24000 (34
// instructions, B .. B + 98): D6.w = X, D7 = Z, else OUT.
#define QV_VIEW_NEAR(B, OUT, OUTL, TAG)                                                                    \
    QV_VIEW_TEST(B, 2, 3, 0x2500, OUT, OUTL, TAG)                                                          \
    QV_REL_X((B) + 40, TAG)                                                                                \
    QV_ATL((B) + 60, TAG##_n60) SET_D(2, qv_move<uint32_t>(c, D(0)));                   /*~ move.l d0,d2 */ \
    QV_ATL((B) + 62, TAG##_n62) QV_BCCL(qv_cond(c, QV_CC_PL), (B) + 62, (B) + 66, TAG##_z0); /*~ bpl.s */  \
    QV_ATL((B) + 64, TAG##_n64) SET_D(2, qv_neg<uint32_t>(c, D(2)));                    /*~ neg.l d2 */    \
    QV_REL_Z((B) + 66, TAG)                                                                                \
    QV_ATL((B) + 86, TAG##_n86) QV_BCCL(qv_cond(c, QV_CC_PL), (B) + 86, (B) + 90, TAG##_n90); /*~ bpl.s */ \
    QV_ATL((B) + 88, TAG##_n88) SET_D(3, qv_neg<uint32_t>(c, D(3)));                    /*~ neg.l d3 */    \
    QV_ATL((B) + 90, TAG##_n90) SET_D(3, qv_add<uint32_t>(c, D(2), D(3)));              /*~ add.l d2,d3 */ \
    QV_ATL((B) + 92, TAG##_n92) qv_cmp<uint32_t>(c, 0x5DC0, D(3));                      /*~ cmpi.l #$5DC0,d3 */ \
    QV_ATL((B) + 98, TAG##_n98) QV_BCCL(qv_cond(c, QV_CC_CC), (B) + 98, OUT, OUTL);     /*~ bcc.w out */

// The close (3 instructions, B .. B + 10): the end word at A3, not advanced,
// A3 stored as the list pointer, rts.
#define QV_LIST_CLOSE(B, TAG)                                                                              \
    QV_ATL((B) + 0, TAG##_e0) qv_wr<uint16_t>(rt, A(3), qv_move<uint16_t>(c, 0xFFFF)); /*~ move.w #$FFFF,(a3) */ \
    QV_ATL((B) + 4, TAG##_e4) qv_wr<uint32_t>(rt, view_steps::LIST_PTR, qv_move<uint32_t>(c, A(3)));      \
                                                                                        /*~ move.l a3,$100824 */ \
    QV_ATL((B) + 10, TAG##_e10) QV_RTS((B) + 10);                                       /* rts */

// Doubled camera x and z (6 instructions, B .. B + 18): D2 = 2 camera x and
// D3 = 2 camera z on the zero-extended words.
#define QV_CAMERA_DOUBLED(B, TAG)                                                                          \
    QV_ATL((B) + 0, TAG##_c0) SET_D(2, qv_moveq(c, 0));                                 /*~ moveq #0,d2 */ \
    QV_ATL((B) + 2, TAG##_c2) SET_DW(2, qv_load_at<uint16_t>(rt, view_steps::CAM_X));  /*~ move.w $100B06,d2 */ \
    QV_ATL((B) + 8, TAG##_c8) SET_D(2, qv_add<uint32_t>(c, D(2), D(2)));                /*~ add.l d2,d2 */ \
    QV_ATL((B) + 10, TAG##_c10) SET_D(3, qv_moveq(c, 0));                               /*~ moveq #0,d3 */ \
    QV_ATL((B) + 12, TAG##_c12) SET_DW(3, qv_load_at<uint16_t>(rt, view_steps::CAM_Z)); /*~ move.w $100B0A,d3 */ \
    QV_ATL((B) + 18, TAG##_c18) SET_D(3, qv_add<uint32_t>(c, D(3), D(3)));              /*~ add.l d3,d3 */

namespace view_steps {

// The clear of a list of eight 16-byte records at LIST (7 instructions, E ..
// E + 26): the word +0 of each is cleared, the rest kept; A2 = LIST, D4.w =
// 128, D7.w = 0xFFFF.
template <uint32_t E, uint32_t LIST>
uint32_t master_clear_eight(uint32_t pc) {
    QV_BEGIN(qvm_rt, E)
    QV_ATL(E + 0, l0) SET_A(2, LIST);                                                   /*~ lea list,a2 */
    QV_ATL(E + 6, l6) SET_DW(4, qv_move<uint16_t>(c, 0));                               /*~ move.w #0,d4 */
    QV_ATL(E + 10, l10) SET_DW(7, qv_move<uint16_t>(c, 7));                             /*~ move.w #7,d7 */
    QV_ATL(E + 14, l14) qv_wr<uint16_t>(rt, qv_ea_idx(A(2), 0, D(4), true), qv_clr<uint16_t>(c));  /*~ clr.w 0(a2,d4.w) */
    QV_ATL(E + 18, l18) SET_DW(4, qv_add<uint16_t>(c, 16, DW(4)));                      /*~ addi.w #16,d4 */
    QV_ATL(E + 22, l22) QV_DBCCL(QV_CC_F, 7, E + 22, E + 14, l14);                      /*~ dbra d7,loop */
    QV_ATL(E + 26, l26) QV_RTS(E + 26);                                                 // rts
    QV_END((master_clear_eight<E, LIST>))
}
template <uint32_t E>
constexpr uint32_t clear_eight_cases[] = {E, E + 6, E + 10, E + 14, E + 18, E + 22, E + 26};
template <uint32_t E, uint32_t LIST>
constexpr qv_fn_desc clear_eight_fn(const char* name) {
    return {name, E, E + 26, 7, master_clear_eight<E, LIST>, clear_eight_cases<E>, 7};
}

}  // namespace view_steps
