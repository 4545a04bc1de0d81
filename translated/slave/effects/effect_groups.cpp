// The play effect's sprite groups, appended inline without the shake
// offsets: the upper group (two 144 x 80 sprites at y 104 moving along an
// x table, two shapes), whose drawing runs on into the lower group's; the
// lower group (x and y tables, drawn once per frame by its own routine,
// every drawing 452 lower than the y it finds); and the scatter group (two
// pictures of two 128 x 48 sprites placed at random near one of eight base
// points every eighth frame, stepping through three shapes).
#include <iterator>

#include "cpu68k/qv_kit.h"
#include "translated/slave/services/sprite_append.h"

namespace {

constexpr uint32_t FRAME_COUNT2 = 0x100020, FRAME_COUNT2_LOW = 0x100021, RANDOM_WORD = 0x107100;
constexpr uint32_t UPPER_PICTURE = 0x10DACC, UPPER_POSITION = 0x10DACE, LOWER_COUNTER = 0x10DAD0,
                   UPPER_SHAPE = 0x10DAD4, LOWER_SHAPE = 0x10DAD6, UPPER_X = 0x10DAD8, UPPER_X2 = 0x10DADA,
                   LOWER_X = 0x10DADE, LOWER_Y = 0x10DAE0, LOWER_DRAWN = 0x10DAFA;
constexpr uint32_t SHAPES = 0x00F2EE, X_TABLE = 0x00F2F2, Y_TABLE = 0x00F332, BASE_POINTS = 0x00F66C;
constexpr uint32_t UPPER_DRAW = 0x00F3FE, LOWER_DRAW = 0x00F494, SCATTER_DRAW = 0x00F68C, RANDOM = 0x010918;

// A scatter record: shape, counter, x, y, base x, base y.
struct scatter_rec {
    uint32_t at;
};
constexpr scatter_rec rec_a{0x10DAE2}, rec_b{0x10DAEE};

}  // namespace

uint32_t slave_effect_upper(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x00F27C)
    // step: the shape by bit 0 of the picture counter
    QV_AT(0x00F27C) SET_DW(0, qv_load_at<uint16_t>(rt, UPPER_PICTURE));           /*~ move.w $10DACC,d0 */
    QV_AT(0x00F282) SET_DW(0, qv_and<uint16_t>(c, 1, DW(0)));                      /*~ andi.w #1,d0 */
    QV_AT(0x00F286) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                  /*~ add.w d0,d0 */
    QV_AT(0x00F288) SET_A(0, SHAPES);                                              /*~ lea $F2EE(pc),a0 */
    QV_AT(0x00F28C)                                                                /*~ nop */
    QV_AT(0x00F28E) qv_wr<uint16_t>(rt, UPPER_SHAPE, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 0, D(0), true))));
                                                                                   /*~ move.w 0(a0,d0.w),$10DAD4 */
    // step: x by the low four bits of the position counter
    QV_AT(0x00F296) SET_DW(2, qv_load_at<uint16_t>(rt, UPPER_POSITION));          /*~ move.w $10DACE,d2 */
    QV_AT(0x00F29C) SET_DW(2, qv_and<uint16_t>(c, 15, DW(2)));                     /*~ andi.w #15,d2 */
    QV_AT(0x00F2A0) SET_DW(2, qv_add<uint16_t>(c, DW(2), DW(2)));                  /*~ add.w d2,d2 */
    QV_AT(0x00F2A2) SET_A(0, X_TABLE);                                             /*~ lea $F2F2(pc),a0 */
    QV_AT(0x00F2A6)                                                                /*~ nop */
    QV_AT(0x00F2A8) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 0, D(2), true))));
                                                                                   /*~ move.w 0(a0,d2.w),d0 */
    QV_AT(0x00F2AC) SET_DW(0, qv_add<uint16_t>(c, 0x250, DW(0)));                  /*~ addi.w #$250,d0 */
    QV_AT(0x00F2B0) qv_wr<uint16_t>(rt, UPPER_X, qv_move<uint16_t>(c, DW(0)));     /*~ move.w d0,$10DAD8 */
    QV_AT(0x00F2B6) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 0, D(2), true))));
                                                                                   /*~ move.w 0(a0,d2.w),d0 */
    QV_AT(0x00F2BA) SET_DW(0, qv_add<uint16_t>(c, 0x150, DW(0)));                  /*~ addi.w #$150,d0 */
    QV_AT(0x00F2BE) qv_wr<uint16_t>(rt, UPPER_X2, qv_move<uint16_t>(c, DW(0)));    /*~ move.w d0,$10DADA */
    QV_AT(0x00F2C4) QV_JSR(0x00F2C4, 0x00F2C8, UPPER_DRAW);                        /*~ bsr.w $F3FE */
    // step: both counters on frames with bit 1
    QV_AT(0x00F2C8) qv_btst_at(rt, 1, FRAME_COUNT2_LOW);                           /*~ btst #1,$100021 */
    QV_AT(0x00F2D0) QV_BCC(qv_cond(c, QV_CC_EQ), 0x00F2D0, 0x00F2DA);              /*~ beq.w $F2DA */
    QV_AT(0x00F2D4) qv_addi_at<uint16_t>(rt, 1, UPPER_PICTURE);                    /*~ addq.w #1,$10DACC */
    QV_AT(0x00F2DA) qv_btst_at(rt, 1, FRAME_COUNT2_LOW);                           /*~ btst #1,$100021 */
    QV_AT(0x00F2E2) QV_BCC(qv_cond(c, QV_CC_EQ), 0x00F2E2, 0x00F2EC);              /*~ beq.w $F2EC */
    QV_AT(0x00F2E6) qv_addi_at<uint16_t>(rt, 1, UPPER_POSITION);                   /*~ addq.w #1,$10DACE */
    QV_AT(0x00F2EC) QV_RTS(0x00F2EC);                                              // rts
    QV_END(slave_effect_upper)
}

uint32_t slave_effect_lower(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x00F372)
    QV_AT(0x00F372) qv_tst_at<uint16_t>(rt, LOWER_DRAWN);                          /*~ tst.w $10DAFA */
    QV_AT(0x00F378) QV_BCC(qv_cond(c, QV_CC_NE), 0x00F378, 0x00F3F4);              /*~ bne.w $F3F4 */
    // step: the shape: 947 the first time, the table's on even frames
    QV_AT(0x00F37C) qv_tst_at<uint16_t>(rt, LOWER_SHAPE);                          /*~ tst.w $10DAD6 */
    QV_AT(0x00F382) QV_BCC(qv_cond(c, QV_CC_NE), 0x00F382, 0x00F38E);              /*~ bne.w $F38E */
    QV_AT(0x00F386) qv_move_at<uint16_t>(rt, LOWER_SHAPE, 0x3B3);                  /*~ move.w #$3B3,$10DAD6 */
    QV_AT(0x00F38E) qv_btst_at(rt, 0, FRAME_COUNT2_LOW);                           /*~ btst #0,$100021 */
    QV_AT(0x00F396) QV_BCC(qv_cond(c, QV_CC_NE), 0x00F396, 0x00F3B2);              /*~ bne.w $F3B2 */
    QV_AT(0x00F39A) SET_DW(0, qv_load_at<uint16_t>(rt, LOWER_COUNTER));            /*~ move.w $10DAD0,d0 */
    QV_AT(0x00F3A0) SET_DW(0, qv_and<uint16_t>(c, 1, DW(0)));                      /*~ andi.w #1,d0 */
    QV_AT(0x00F3A4) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                  /*~ add.w d0,d0 */
    QV_AT(0x00F3A6) SET_A(0, SHAPES);                                              /*~ lea $F2EE(pc),a0 */
    QV_AT(0x00F3AA) qv_wr<uint16_t>(rt, LOWER_SHAPE, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 0, D(0), true))));
                                                                                   /*~ move.w 0(a0,d0.w),$10DAD6 */
    // step: x and y by the low five bits of the counter
    QV_AT(0x00F3B2) SET_DW(2, qv_load_at<uint16_t>(rt, LOWER_COUNTER));            /*~ move.w $10DAD0,d2 */
    QV_AT(0x00F3B8) SET_DW(2, qv_and<uint16_t>(c, 31, DW(2)));                     /*~ andi.w #31,d2 */
    QV_AT(0x00F3BC) SET_DW(2, qv_add<uint16_t>(c, DW(2), DW(2)));                  /*~ add.w d2,d2 */
    QV_AT(0x00F3BE) SET_A(0, X_TABLE);                                             /*~ lea $F2F2(pc),a0 */
    QV_AT(0x00F3C2) qv_wr<uint16_t>(rt, LOWER_X, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 0, D(2), true))));
                                                                                   /*~ move.w 0(a0,d2.w),$10DADE */
    QV_AT(0x00F3CA) qv_addi_at<uint16_t>(rt, 0x150, LOWER_X);                      /*~ addi.w #$150,$10DADE */
    QV_AT(0x00F3D2) SET_A(0, Y_TABLE);                                             /*~ lea $F332(pc),a0 */
    QV_AT(0x00F3D6) qv_wr<uint16_t>(rt, LOWER_Y, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 0, D(2), true))));
                                                                                   /*~ move.w 0(a0,d2.w),$10DAE0 */
    QV_AT(0x00F3DE) QV_JSR(0x00F3DE, 0x00F3E2, LOWER_DRAW);                        /*~ bsr.w $F494 */
    // step: the counter on odd frames; drawn for this frame
    QV_AT(0x00F3E2) qv_btst_at(rt, 0, FRAME_COUNT2_LOW);                           /*~ btst #0,$100021 */
    QV_AT(0x00F3EA) QV_BCC(qv_cond(c, QV_CC_EQ), 0x00F3EA, 0x00F3F4);              /*~ beq.w $F3F4 */
    QV_AT(0x00F3EE) qv_addi_at<uint16_t>(rt, 1, LOWER_COUNTER);                    /*~ addq.w #1,$10DAD0 */
    QV_AT(0x00F3F4) qv_move_at<uint16_t>(rt, LOWER_DRAWN, 0xFFFF);                 /*~ move.w #$FFFF,$10DAFA */
    QV_AT(0x00F3FC) QV_RTS(0x00F3FC);                                              // rts
    QV_END(slave_effect_lower)
}

// The parts of an inline entry at A0 (movea.l $109000,a0 first): the shape
// word and the 0 (3 instructions, 16 bytes); x from a word (1, 6) or from a
// word plus K (3, 12); y an immediate (1, 4) or from a word (1, 6); width,
// height, attribute and 0 (4, 16); then the link tail (5, 30).
#define SLAVE_FX_HEAD(B, P, SW)                                                                            \
    QV_ATL((B), P##_0) SET_A(0, qv_rd<uint32_t>(rt, SLAVE_SPR_ENTRY_PTR));       /*~ movea.l $109000,a0 */ \
    QV_ATL((B) + 6, P##_6) qv_move_postinc<uint16_t>(rt, 0, qv_rd<uint16_t>(rt, (SW)));                   \
    /*~ move.w shape,(a0)+ */                                                                              \
    QV_ATL((B) + 12, P##_12) qv_move_postinc<uint16_t>(rt, 0, 0);               /*~ move.w #0,(a0)+ */
#define SLAVE_FX_X(B, P, XW, K)                                                                            \
    QV_ATL((B), P##_0) qv_move_postinc<uint16_t>(rt, 0, qv_rd<uint16_t>(rt, (XW)));  /*~ move.w x,(a0)+ */
#define SLAVE_FX_XK(B, P, XW, K)                                                                           \
    QV_ATL((B), P##_0) SET_DW(0, qv_load_at<uint16_t>(rt, (XW)));                /*~ move.w x,d0 */        \
    QV_ATL((B) + 6, P##_6) SET_DW(0, qv_add<uint16_t>(c, (K), DW(0)));          /*~ addi.w #k,d0 */       \
    QV_ATL((B) + 10, P##_10) qv_move_postinc<uint16_t>(rt, 0, DW(0));           /*~ move.w d0,(a0)+ */
#define SLAVE_FX_YI(B, P, Y)                                                                               \
    QV_ATL((B), P##_0) qv_move_postinc<uint16_t>(rt, 0, (Y));                    /*~ move.w #y,(a0)+ */
#define SLAVE_FX_YW(B, P, Y)                                                                               \
    QV_ATL((B), P##_0) qv_move_postinc<uint16_t>(rt, 0, qv_rd<uint16_t>(rt, (Y)));   /*~ move.w y,(a0)+ */
#define SLAVE_FX_REST(B, P, WD, HT, AT)                                                                    \
    QV_ATL((B), P##_0) qv_move_postinc<uint16_t>(rt, 0, (WD));                   /*~ move.w #width,(a0)+ */ \
    QV_ATL((B) + 4, P##_4) qv_move_postinc<uint16_t>(rt, 0, (HT));              /*~ move.w #height,(a0)+ */ \
    QV_ATL((B) + 8, P##_8) qv_move_postinc<uint16_t>(rt, 0, (AT));              /*~ move.w #attr,(a0)+ */ \
    QV_ATL((B) + 12, P##_12) qv_move_postinc<uint16_t>(rt, 0, 0);               /*~ move.w #0,(a0)+ */
// One entry at B: x part XF (XN bytes), y part YF (YN bytes).
#define SLAVE_FX_ENTRY(B, P, SW, XF, XW, K, XN, YF, Y, YN, WD, HT, AT)                                    \
    SLAVE_FX_HEAD((B), P##h, SW)                                                                           \
    XF((B) + 16, P##x, XW, K)                                                                              \
    YF((B) + 16 + (XN), P##y, Y)                                                                           \
    SLAVE_FX_REST((B) + 16 + (XN) + (YN), P##r, WD, HT, AT)                                                \
    SLAVE_LINK_TAIL((B) + 32 + (XN) + (YN), P##t)

uint32_t slave_effect_upper_draw(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x00F3FE)
    SLAVE_FX_ENTRY(0x00F3FE, le1, UPPER_SHAPE, SLAVE_FX_X, UPPER_X, 0, 6, SLAVE_FX_YI, 104, 4, 144, 80, 0x53F)
    SLAVE_FX_ENTRY(0x00F446, le2, UPPER_SHAPE, SLAVE_FX_XK, UPPER_X, 144, 12, SLAVE_FX_YI, 104, 4, 144, 80, 0x53F)
    QV_FALL(LOWER_DRAW);
    QV_END(slave_effect_upper_draw)
}

uint32_t slave_effect_lower_draw(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x00F494)
    QV_AT(0x00F494) qv_addi_at<uint16_t>(rt, 0x1C4, LOWER_Y);                      /*~ addi.w #$1C4,$10DAE0 */
    SLAVE_FX_ENTRY(0x00F49C, le1, LOWER_SHAPE, SLAVE_FX_X, LOWER_X, 0, 6, SLAVE_FX_YW, LOWER_Y, 6, 144, 80, 0x43F)
    SLAVE_FX_ENTRY(0x00F4E6, le2, LOWER_SHAPE, SLAVE_FX_XK, LOWER_X, 144, 12, SLAVE_FX_YW, LOWER_Y, 6, 144, 80, 0x43F)
    QV_AT(0x00F536) QV_RTS(0x00F536);                                              // rts
    QV_END(slave_effect_lower_draw)
}

// A scatter record's new place at B (20 instructions, 108 bytes): on frames
// whose counter 0x100020 is a multiple of 8, a base point chosen by the
// random word, then x + random 0-127 and y + random 0-63; other frames go
// on at label TL (B + 108).
#define SLAVE_SCATTER_PLACE(B, P, R, TL)                                                                        \
    QV_ATL((B), P##_0) SET_DW(0, qv_load_at<uint16_t>(rt, FRAME_COUNT2));          /*~ move.w $100020,d0 */    \
    QV_ATL((B) + 6, P##_6) SET_DW(0, qv_and<uint16_t>(c, 7, DW(0)));              /*~ andi.w #7,d0 */         \
    QV_ATL((B) + 10, P##_10) QV_BCCL(qv_cond(c, QV_CC_NE), (B) + 10, (B) + 108, TL); /*~ bne.w +98 */         \
    QV_ATL((B) + 14, P##_14) QV_JSR((B) + 14, (B) + 20, RANDOM);                  /*~ jsr $10918.l */         \
    QV_ATL((B) + 20, P##_20) SET_DW(0, qv_load_at<uint16_t>(rt, RANDOM_WORD));    /*~ move.w $107100,d0 */    \
    QV_ATL((B) + 26, P##_26) SET_DW(0, qv_and<uint16_t>(c, 28, DW(0)));           /*~ andi.w #28,d0 */        \
    QV_ATL((B) + 30, P##_30) SET_A(0, BASE_POINTS);                               /*~ lea $F66C(pc),a0 */     \
    QV_ATL((B) + 34, P##_34)                                                      /*~ nop */                  \
    QV_ATL((B) + 36, P##_36) qv_wr<uint16_t>(rt, R.at + 8,                                                     \
                                             qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 0, D(0), true)))); \
    /*~ move.w 0(a0,d0.w),base_x */                                                                            \
    QV_ATL((B) + 44, P##_44) qv_wr<uint16_t>(rt, R.at + 10,                                                    \
                                             qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 2, D(0), true)))); \
    /*~ move.w 2(a0,d0.w),base_y */                                                                            \
    QV_ATL((B) + 52, P##_52) QV_JSR((B) + 52, (B) + 58, RANDOM);                  /*~ jsr $10918.l */         \
    QV_ATL((B) + 58, P##_58) SET_DW(0, qv_load_at<uint16_t>(rt, RANDOM_WORD));    /*~ move.w $107100,d0 */    \
    QV_ATL((B) + 64, P##_64) SET_DW(0, qv_and<uint16_t>(c, 127, DW(0)));          /*~ andi.w #127,d0 */       \
    QV_ATL((B) + 68, P##_68) SET_DW(0, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, R.at + 8), DW(0)));           \
    /*~ add.w base_x,d0 */                                                                                     \
    QV_ATL((B) + 74, P##_74) qv_wr<uint16_t>(rt, R.at + 4, qv_move<uint16_t>(c, DW(0)));  /*~ move.w d0,x */  \
    QV_ATL((B) + 80, P##_80) QV_JSR((B) + 80, (B) + 86, RANDOM);                  /*~ jsr $10918.l */         \
    QV_ATL((B) + 86, P##_86) SET_DW(0, qv_load_at<uint16_t>(rt, RANDOM_WORD));    /*~ move.w $107100,d0 */    \
    QV_ATL((B) + 92, P##_92) SET_DW(0, qv_and<uint16_t>(c, 63, DW(0)));           /*~ andi.w #63,d0 */        \
    QV_ATL((B) + 96, P##_96) SET_DW(0, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, R.at + 10), DW(0)));          \
    /*~ add.w base_y,d0 */                                                                                     \
    QV_ATL((B) + 102, P##_102) qv_wr<uint16_t>(rt, R.at + 6, qv_move<uint16_t>(c, DW(0))); /*~ move.w d0,y */
// The record's next shape at B (7 instructions, 42 bytes): its counter + 1,
// back to 0 unless the counter - 3 is negative; shape 959 + counter.
#define SLAVE_SCATTER_SHAPE(B, P, R)                                                                           \
    QV_ATL((B), P##_0) qv_addi_at<uint16_t>(rt, 1, R.at + 2);                     /*~ addq.w #1,counter */    \
    QV_ATL((B) + 6, P##_6) qv_cmpi_at<uint16_t>(rt, 3, R.at + 2);                 /*~ cmpi.w #3,counter */    \
    QV_ATL((B) + 14, P##_14) QV_BCCL(qv_cond(c, QV_CC_MI), (B) + 14, (B) + 26, P##_26); /*~ bmi.w +10 */      \
    QV_ATL((B) + 18, P##_18) qv_move_at<uint16_t>(rt, R.at + 2, 0);               /*~ move.w #0,counter */    \
    QV_ATL((B) + 26, P##_26) SET_DW(0, qv_load_at<uint16_t>(rt, R.at + 2));       /*~ move.w counter,d0 */    \
    QV_ATL((B) + 32, P##_32) SET_DW(0, qv_add<uint16_t>(c, 0x3BF, DW(0)));        /*~ addi.w #$3BF,d0 */      \
    QV_ATL((B) + 36, P##_36) qv_wr<uint16_t>(rt, R.at, qv_move<uint16_t>(c, DW(0)));      /*~ move.w d0,shape */

uint32_t slave_effect_scatter(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x00F538)
    // step: the first picture
    SLAVE_SCATTER_PLACE(0x00F538, la, rec_a, las_0)
    SLAVE_SCATTER_SHAPE(0x00F5A4, las, rec_a)
    // step: the second picture
    SLAVE_SCATTER_PLACE(0x00F5CE, lb, rec_b, lbs_0)
    SLAVE_SCATTER_SHAPE(0x00F63A, lbs, rec_b)
    QV_AT(0x00F664) QV_JSR(0x00F664, 0x00F668, SCATTER_DRAW);                      /*~ bsr.w $F68C */
    QV_AT(0x00F668)                                                                /*~ nop */
    QV_AT(0x00F66A) QV_RTS(0x00F66A);                                              // rts
    QV_END(slave_effect_scatter)
}
#undef SLAVE_SCATTER_PLACE
#undef SLAVE_SCATTER_SHAPE

uint32_t slave_effect_scatter_draw(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x00F68C)
#define SLAVE_SCATTER_ENTRY(B, P, R, XF, K, XN)                                                                \
    SLAVE_FX_ENTRY(B, P, R.at, XF, R.at + 4, K, XN, SLAVE_FX_YW, R.at + 6, 6, 128, 48, 63)
    SLAVE_SCATTER_ENTRY(0x00F68C, la1, rec_a, SLAVE_FX_X, 0, 6)
    SLAVE_SCATTER_ENTRY(0x00F6D6, la2, rec_a, SLAVE_FX_XK, 128, 12)
    SLAVE_SCATTER_ENTRY(0x00F726, lb1, rec_b, SLAVE_FX_X, 0, 6)
    SLAVE_SCATTER_ENTRY(0x00F770, lb2, rec_b, SLAVE_FX_XK, 128, 12)
#undef SLAVE_SCATTER_ENTRY
    QV_AT(0x00F7C0) QV_RTS(0x00F7C0);                                              // rts
    QV_END(slave_effect_scatter_draw)
}
#undef SLAVE_FX_HEAD
#undef SLAVE_FX_X
#undef SLAVE_FX_XK
#undef SLAVE_FX_YI
#undef SLAVE_FX_YW
#undef SLAVE_FX_REST
#undef SLAVE_FX_ENTRY

namespace {
const uint32_t upper_cases[] = {0x00F27C, 0x00F282, 0x00F286, 0x00F288, 0x00F28C, 0x00F28E, 0x00F296,
                                0x00F29C, 0x00F2A0, 0x00F2A2, 0x00F2A6, 0x00F2A8, 0x00F2AC, 0x00F2B0,
                                0x00F2B6, 0x00F2BA, 0x00F2BE, 0x00F2C4, 0x00F2C8, 0x00F2D0, 0x00F2D4,
                                0x00F2DA, 0x00F2E2, 0x00F2E6, 0x00F2EC};
const uint32_t lower_cases[] = {0x00F372, 0x00F378, 0x00F37C, 0x00F382, 0x00F386, 0x00F38E, 0x00F396,
                                0x00F39A, 0x00F3A0, 0x00F3A4, 0x00F3A6, 0x00F3AA, 0x00F3B2, 0x00F3B8,
                                0x00F3BC, 0x00F3BE, 0x00F3C2, 0x00F3CA, 0x00F3D2, 0x00F3D6, 0x00F3DE,
                                0x00F3E2, 0x00F3EA, 0x00F3EE, 0x00F3F4, 0x00F3FC};
// The cases of an entry at B with the x part of XN bytes and the y part of YN.
#define SLAVE_FX_CASES(B, XN, YN)                                                                            \
    (B), (B) + 6, (B) + 12, SLAVE_FX_X_CASES_##XN(B), (B) + 16 + (XN),                                     \
        (B) + 16 + (XN) + (YN), (B) + 20 + (XN) + (YN), (B) + 24 + (XN) + (YN), (B) + 28 + (XN) + (YN),      \
        (B) + 32 + (XN) + (YN), (B) + 38 + (XN) + (YN), (B) + 44 + (XN) + (YN), (B) + 50 + (XN) + (YN),      \
        (B) + 56 + (XN) + (YN)
#define SLAVE_FX_X_CASES_6(B) (B) + 16
#define SLAVE_FX_X_CASES_12(B) (B) + 16, (B) + 22, (B) + 26
const uint32_t upper_draw_cases[] = {SLAVE_FX_CASES(0x00F3FE, 6, 4), SLAVE_FX_CASES(0x00F446, 12, 4)};
const uint32_t lower_draw_cases[] = {0x00F494, SLAVE_FX_CASES(0x00F49C, 6, 6), SLAVE_FX_CASES(0x00F4E6, 12, 6),
                                     0x00F536};
const uint32_t scatter_draw_cases[] = {SLAVE_FX_CASES(0x00F68C, 6, 6), SLAVE_FX_CASES(0x00F6D6, 12, 6),
                                       SLAVE_FX_CASES(0x00F726, 6, 6), SLAVE_FX_CASES(0x00F770, 12, 6), 0x00F7C0};
#undef SLAVE_FX_CASES
#undef SLAVE_FX_X_CASES_6
#undef SLAVE_FX_X_CASES_12
#define SLAVE_SCATTER_CASES(B)                                                                                \
    (B), (B) + 6, (B) + 10, (B) + 14, (B) + 20, (B) + 26, (B) + 30, (B) + 34, (B) + 36, (B) + 44, (B) + 52,  \
        (B) + 58, (B) + 64, (B) + 68, (B) + 74, (B) + 80, (B) + 86, (B) + 92, (B) + 96, (B) + 102, (B) + 108, \
        (B) + 114, (B) + 122, (B) + 126, (B) + 134, (B) + 140, (B) + 144
const uint32_t scatter_cases[] = {SLAVE_SCATTER_CASES(0x00F538), SLAVE_SCATTER_CASES(0x00F5CE), 0x00F664, 0x00F668,
                                  0x00F66A};
#undef SLAVE_SCATTER_CASES
}  // namespace

extern const qv_fn_desc slave_effect_groups_fns[] = {
    {"slave_effect_upper", 0x00F27C, 0x00F2EC, 25, slave_effect_upper, upper_cases, std::size(upper_cases)},
    {"slave_effect_lower", 0x00F372, 0x00F3FC, 26, slave_effect_lower, lower_cases, std::size(lower_cases)},
    {"slave_effect_upper_draw", 0x00F3FE, 0x00F48E, 30, slave_effect_upper_draw, upper_draw_cases,
     std::size(upper_draw_cases)},
    {"slave_effect_lower_draw", 0x00F494, 0x00F536, 32, slave_effect_lower_draw, lower_draw_cases,
     std::size(lower_draw_cases)},
    {"slave_effect_scatter", 0x00F538, 0x00F66A, 57, slave_effect_scatter, scatter_cases, std::size(scatter_cases)},
    {"slave_effect_scatter_draw", 0x00F68C, 0x00F7C0, 61, slave_effect_scatter_draw, scatter_draw_cases,
     std::size(scatter_draw_cases)},
};
extern const uint32_t slave_effect_groups_fns_n = std::size(slave_effect_groups_fns);
