// The ground objects: a sprite for each present object of the three shared
// ground tables (16 records at 0x906000, the single record 0x906400, 16
// records at 0x906200), taken relative to the camera (height 0 put 50 above
// it), kept within range, turned into view space and projected; size and
// colour follow the depth, the height a ROM table of 32 offsets. The
// sprite writer also leaves each kind's last screen position in a pair of
// words named by a ROM table; the pairs start every run at (896, 0). The
// second list's shape alternates between 1048 and 1049 every 4 frames.
#include <iterator>

#include "cpu68k/qv_kit.h"
#include "translated/slave/markers/lone_rts.h"
#include "translated/slave/services/sprite_append.h"
#include "translated/slave/view/plan_view.h"

namespace {

constexpr uint32_t LIST_A = 0x0150D8, SINGLE_REC = 0x0151EE, LIST_B = 0x0152F6, GROUND_PUT = 0x01540C,
                   RTS_154F4 = 0x0154F4, RTS_15518 = 0x015518, ROTATE3 = 0x01AD16, PERSPECTIVE = 0x01C18A;
constexpr uint32_t Y_TABLE = 0x01549C, POS_TABLE = 0x0154DC;
constexpr uint32_t SINGLE_REC_W = 0x906400, FRAME_BYTE = 0x100007, DEPTH = 0x107044;
constexpr uint32_t POS_A_X = 0x101208, POS_S_X = 0x10120C, POS_B_X = 0x101210;
constexpr uint32_t G_KIND = 0x10EAFC, G_SHAPE = 0x10EAFE;

// move.w <v>,(a0)+
inline void put_word(qv_rt& rt, uint16_t v) { qv_move_postinc<uint16_t>(rt, 0, v); }

}  // namespace

uint32_t slave_ground_objects(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x014F08)
    QV_AT(0x014F08) QV_JSR(0x014F08, 0x014F0E, RTS_154F4);                                /*~ jsr $154F4 */
    // step: the three position pairs back to (896, 0)
    QV_AT(0x014F0E) qv_move_at<uint16_t>(rt, POS_A_X, 896);                               /*~ move.w #896,$101208 */
    QV_AT(0x014F16) qv_move_at<uint16_t>(rt, POS_S_X, 896);                               /*~ move.w #896,$10120C */
    QV_AT(0x014F1E) qv_move_at<uint16_t>(rt, POS_B_X, 896);                               /*~ move.w #896,$101210 */
    QV_AT(0x014F26) qv_clr_at<uint16_t>(rt, POS_A_X + 2);                                 /*~ clr.w $10120A */
    QV_AT(0x014F2C) qv_clr_at<uint16_t>(rt, POS_S_X + 2);                                 /*~ clr.w $10120E */
    QV_AT(0x014F32) qv_clr_at<uint16_t>(rt, POS_B_X + 2);                                 /*~ clr.w $101212 */
    // step: each table with its shape and kind
    QV_AT(0x014F38) qv_move_at<uint16_t>(rt, G_SHAPE, 1046);                              /*~ move.w #1046,$10EAFE */
    QV_AT(0x014F40) qv_move_at<uint16_t>(rt, G_KIND, 0);                                  /*~ move.w #0,$10EAFC */
    QV_AT(0x014F48) QV_JSR(0x014F48, 0x014F4C, LIST_A);                                   /*~ bsr.w $150D8 */
    QV_AT(0x014F4C) qv_move_at<uint16_t>(rt, G_SHAPE, 1047);                              /*~ move.w #1047,$10EAFE */
    QV_AT(0x014F54) qv_move_at<uint16_t>(rt, G_KIND, 1);                                  /*~ move.w #1,$10EAFC */
    QV_AT(0x014F5C) QV_JSR(0x014F5C, 0x014F62, SINGLE_REC);                               /*~ jsr $151EE */
    QV_AT(0x014F62) qv_move_at<uint16_t>(rt, G_SHAPE, 1048);                              /*~ move.w #1048,$10EAFE */
    QV_AT(0x014F6A) qv_btst_at(rt, 2, FRAME_BYTE);                                        /*~ btst #2,$100007 */
    QV_AT(0x014F72) QV_BCC(qv_cond(c, QV_CC_EQ), 0x014F72, 0x014F7A);                     /*~ beq.s $14F7A */
    QV_AT(0x014F74) qv_addi_at<uint16_t>(rt, 1, G_SHAPE);                                 /*~ addq.w #1,$10EAFE */
    QV_AT(0x014F7A) qv_move_at<uint16_t>(rt, G_KIND, 2);                                  /*~ move.w #2,$10EAFC */
    QV_AT(0x014F82) QV_JSR(0x014F82, 0x014F88, LIST_B);                                   /*~ jsr $152F6 */
    QV_AT(0x014F88) QV_JSR(0x014F88, 0x014F8E, RTS_15518);                                /*~ jsr $15518 */
    QV_AT(0x014F8E) QV_RTS(0x014F8E);                                                     // rts
    QV_END(slave_ground_objects)
}

// The record's x (read into D0.w) relative to the camera and doubled into
// 0x107006, the height 0 - (-camera y) + 50 into 0x107008 (9 instructions,
// 40 bytes).
#define SLAVE_GROUND_XY(B, P)                                                                                \
    QV_ATL((B), P##_0) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, 0x900808), DW(0)));                 \
    /*~ sub.w $900808,d0 */                                                                                  \
    QV_ATL((B) + 6, P##_6) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));          /*~ add.w d0,d0 */          \
    QV_ATL((B) + 8, P##_8) qv_wr<uint16_t>(rt, 0x107006, qv_move<uint16_t>(c, DW(0))); /*~ move.w d0,$107006 */ \
    QV_ATL((B) + 14, P##_14) SET_D(0, qv_move<uint32_t>(c, 0));                   /*~ move.l #0,d0 */         \
    QV_ATL((B) + 20, P##_20) SET_DW(1, qv_load_at<uint16_t>(rt, 0x90080A));       /*~ move.w $90080A,d1 */    \
    QV_ATL((B) + 26, P##_26) SET_DW(1, qv_neg<uint16_t>(c, DW(1)));               /*~ neg.w d1 */             \
    QV_ATL((B) + 28, P##_28) SET_DW(0, qv_sub<uint16_t>(c, DW(1), DW(0)));        /*~ sub.w d1,d0 */          \
    QV_ATL((B) + 30, P##_30) SET_DW(0, qv_add<uint16_t>(c, 50, DW(0)));           /*~ addi.w #50,d0 */        \
    QV_ATL((B) + 34, P##_34) qv_wr<uint16_t>(rt, 0x107008, qv_move<uint16_t>(c, DW(0)));  /*~ move.w d0,$107008 */

// The record's z (read into D0.w) relative to the camera, doubled and
// negated into 0x10700A; the range test on the squares, the turn into view
// space, the projection, the size and the colour by depth and the sprite
// writer; every rejection goes on at SKIP (50 instructions, 198 bytes).
#define SLAVE_GROUND_SPRITE(B, P, SKIP, SKIP_LABEL)                                                          \
    QV_ATL((B), P##_0) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, 0x90080C), DW(0)));                 \
    /*~ sub.w $90080C,d0 */                                                                                  \
    QV_ATL((B) + 6, P##_6) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));          /*~ add.w d0,d0 */          \
    QV_ATL((B) + 8, P##_8) SET_DW(0, qv_neg<uint16_t>(c, DW(0)));                 /*~ neg.w d0 */             \
    QV_ATL((B) + 10, P##_10) qv_wr<uint16_t>(rt, 0x10700A, qv_move<uint16_t>(c, DW(0))); /*~ move.w d0,$10700A */ \
    QV_ATL((B) + 16, P##_16) SET_DW(1, qv_load_at<uint16_t>(rt, 0x107006));       /*~ move.w $107006,d1 */    \
    QV_ATL((B) + 22, P##_22) SET_D(0, qv_muls(c, DW(0), DW(0)));                  /*~ muls.w d0,d0 */         \
    QV_ATL((B) + 24, P##_24) SET_D(1, qv_muls(c, DW(1), DW(1)));                  /*~ muls.w d1,d1 */         \
    QV_ATL((B) + 26, P##_26) SET_D(1, qv_add<uint32_t>(c, D(0), D(1)));           /*~ add.l d0,d1 */          \
    QV_ATL((B) + 28, P##_28) SET_D(2, qv_move<uint32_t>(c, 0x1000000));           /*~ move.l #$1000000,d2 */  \
    QV_ATL((B) + 34, P##_34) qv_cmp<uint32_t>(c, D(2), D(1));                     /*~ cmp.l d2,d1 */          \
    QV_ATL((B) + 36, P##_36) QV_BCCL(qv_cond(c, QV_CC_CC), (B) + 36, (SKIP), SKIP_LABEL); /*~ bcc.w skip */   \
    QV_ATL((B) + 40, P##_40) QV_JSR((B) + 40, (B) + 46, ROTATE3);                 /*~ jsr $1AD16 */           \
    QV_ATL((B) + 46, P##_46) SET_DW(0, qv_load_at<uint16_t>(rt, 0x107040));       /*~ move.w $107040,d0 */    \
    QV_ATL((B) + 52, P##_52) SET_DW(1, qv_load_at<uint16_t>(rt, 0x107042));       /*~ move.w $107042,d1 */    \
    QV_ATL((B) + 58, P##_58) SET_DW(2, qv_load_at<uint16_t>(rt, DEPTH));          /*~ move.w $107044,d2 */    \
    QV_ATL((B) + 64, P##_64) QV_JSR((B) + 64, (B) + 70, PERSPECTIVE);             /*~ jsr $1C18A */           \
    QV_ATL((B) + 70, P##_70) SET_D(1, qv_muls(c, 0x5555, DW(1)));                 /*~ muls.w #$5555,d1 */     \
    QV_ATL((B) + 74, P##_74) SET_D(1, qv_add<uint32_t>(c, D(1), D(1)));           /*~ add.l d1,d1 */          \
    QV_ATL((B) + 76, P##_76) SET_D(1, qv_add<uint32_t>(c, D(1), D(1)));           /*~ add.l d1,d1 */          \
    QV_ATL((B) + 78, P##_78) SET_D(1, qv_swap(c, D(1)));                          /*~ swap d1 */              \
    QV_ATL((B) + 80, P##_80) SET_D(4, qv_moveq(c, -1));                           /*~ moveq #-1,d4 */         \
    QV_ATL((B) + 82, P##_82) qv_cmp<uint32_t>(c, D(4), D(0));                     /*~ cmp.l d4,d0 */          \
    QV_ATL((B) + 84, P##_84) QV_BCCL(qv_cond(c, QV_CC_EQ), (B) + 84, (SKIP), SKIP_LABEL); /*~ beq.w skip */   \
    QV_ATL((B) + 88, P##_88) SET_DW(2, qv_load_at<uint16_t>(rt, DEPTH));          /*~ move.w $107044,d2 */    \
    QV_ATL((B) + 94, P##_94) SET_D(2, qv_ext_l(c, D(2)));                         /*~ ext.l d2 */             \
    QV_ATL((B) + 96, P##_96) qv_cmp<uint16_t>(c, 0, DW(2));                       /*~ cmpi.w #0,d2 */         \
    QV_ATL((B) + 100, P##_100) QV_BCCL(qv_cond(c, QV_CC_LE), (B) + 100, (SKIP), SKIP_LABEL); /*~ ble.w skip */ \
    QV_ATL((B) + 104, P##_104) SET_D(3, qv_move<uint32_t>(c, 0));                 /*~ move.l #0,d3 */         \
    QV_ATL((B) + 110, P##_110) SET_DW(3, qv_move<uint16_t>(c, 24));               /*~ move.w #24,d3 */        \
    QV_ATL((B) + 114, P##_114) SET_D(3, qv_mulu(c, 1280, DW(3)));                 /*~ mulu.w #1280,d3 */      \
    QV_ATL((B) + 118, P##_118) SET_D(2, qv_and<uint32_t>(c, 0xFFFF, D(2)));       /*~ andi.l #$FFFF,d2 */     \
    QV_ATL((B) + 124, P##_124) qv_divu(rt, 3, DW(2));                             /*~ divu.w d2,d3 */         \
    QV_ATL((B) + 126, P##_126) SET_DW(2, qv_move<uint16_t>(c, DW(3)));            /*~ move.w d3,d2 */         \
    QV_ATL((B) + 128, P##_128) QV_BCCL(qv_cond(c, QV_CC_MI), (B) + 128, (SKIP), SKIP_LABEL); /*~ bmi.w skip */ \
    QV_ATL((B) + 132, P##_132) qv_cmp<uint16_t>(c, 95, DW(2));                    /*~ cmpi.w #95,d2 */        \
    QV_ATL((B) + 136, P##_136) QV_BCCL(qv_cond(c, QV_CC_MI), (B) + 136, (B) + 144, P##_144); /*~ bmi.w +8 */ \
    QV_ATL((B) + 140, P##_140) SET_DW(2, qv_move<uint16_t>(c, 94));               /*~ move.w #94,d2 */        \
    QV_ATL((B) + 144, P##_144) SET_D(3, qv_moveq(c, 0));                          /*~ moveq #0,d3 */          \
    QV_ATL((B) + 146, P##_146) SET_DW(3, qv_load_at<uint16_t>(rt, DEPTH));        /*~ move.w $107044,d3 */    \
    QV_ATL((B) + 152, P##_152) qv_cmp<uint16_t>(c, 768, DW(3));                   /*~ cmpi.w #768,d3 */       \
    QV_ATL((B) + 156, P##_156) QV_BCCL(qv_cond(c, QV_CC_CS), (B) + 156, (B) + 164, P##_164); /*~ bcs.w +8 */ \
    QV_ATL((B) + 160, P##_160) SET_DW(3, qv_add<uint16_t>(c, 512, DW(3)));        /*~ addi.w #512,d3 */       \
    QV_ATL((B) + 164, P##_164) qv_cmp<uint16_t>(c, 0x2000, DW(3));                /*~ cmpi.w #$2000,d3 */     \
    QV_ATL((B) + 168, P##_168) QV_BCCL(qv_cond(c, QV_CC_MI), (B) + 168, (B) + 178, P##_178); /*~ bmi.w +10 */ \
    QV_ATL((B) + 172, P##_172) SET_D(3, qv_moveq(c, 7));                          /*~ moveq #7,d3 */          \
    QV_ATL((B) + 174, P##_174) QV_GOTOL((B) + 174, (B) + 192, P##_192);           /*~ bra.w +18 */            \
    QV_ATL((B) + 178, P##_178) SET_DW(3, qv_sub<uint16_t>(c, 112, DW(3)));        /*~ subi.w #112,d3 */       \
    QV_ATL((B) + 182, P##_182) qv_divu(rt, 3, 512);                               /*~ divu.w #512,d3 */       \
    QV_ATL((B) + 186, P##_186) SET_D(3, qv_and<uint32_t>(c, 7, D(3)));            /*~ andi.l #7,d3 */         \
    QV_ATL((B) + 192, P##_192) QV_JSR((B) + 192, (B) + 198, GROUND_PUT);                  /*~ jsr $1540C */

// The two lists of 16 records, alike but for the table.
struct ground_list_desc {
    uint32_t base, table;
};
constexpr ground_list_desc ground_list_a{0x0150D8, 0x906000};
constexpr ground_list_desc ground_list_b{0x0152F6, 0x906200};

template <const ground_list_desc& K>
uint32_t slave_ground_list(uint32_t pc) {
    QV_BEGIN(qvs_rt, K.base)
    QV_ATL(K.base + 0, l0) SET_A(6, K.table);                                             /*~ lea <table>,a6 */
    QV_ATL(K.base + 6, l6) SET_DW(6, qv_move<uint16_t>(c, 0));                            /*~ move.w #0,d6 */
    QV_ATL(K.base + 10, l10) SET_DW(7, qv_move<uint16_t>(c, 15));                         /*~ move.w #15,d7 */
    // step: each present record (word +4 set)
    QV_ATL(K.base + 14, l14) qv_tst<uint16_t>(c, slave_walk_w(rt, c, 4));                 /*~ tst.w 4(a6,d6.w) */
    QV_ATL(K.base + 18, l18) QV_BCCL(qv_cond(c, QV_CC_EQ), K.base + 18, K.base + 268, l268);   /*~ beq.w +268 */
    QV_ATL(K.base + 22, l22) SET_DW(0, qv_move<uint16_t>(c, slave_walk_w(rt, c, 0)));     /*~ move.w 0(a6,d6.w),d0 */
    SLAVE_GROUND_XY(K.base + 26, m26)
    QV_ATL(K.base + 66, l66) SET_DW(0, qv_move<uint16_t>(c, slave_walk_w(rt, c, 2)));     /*~ move.w 2(a6,d6.w),d0 */
    SLAVE_GROUND_SPRITE(K.base + 70, m70, K.base + 268, l268)
    QV_ATL(K.base + 268, l268) SET_DW(6, qv_add<uint16_t>(c, 16, DW(6)));                 /*~ addi.w #16,d6 */
    QV_ATL(K.base + 272, l272) QV_DBCCL(QV_CC_F, 7, K.base + 272, K.base + 14, l14);      /*~ dbf d7,+14 */
    QV_ATL(K.base + 276, l276) QV_RTS(K.base + 276);                                      // rts
    QV_END((slave_ground_list<K>))
}

uint32_t slave_ground_single(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x0151EE)
    QV_AT(0x0151EE) qv_cmpi_at<uint16_t>(rt, 0, SINGLE_REC_W);                            /*~ cmpi.w #0,$906400 */
    QV_AT(0x0151F6) QV_BCC(qv_cond(c, QV_CC_EQ), 0x0151F6, 0x0152F4);                     /*~ beq.w $152F4 */
    QV_AT(0x0151FA) SET_DW(0, qv_load_at<uint16_t>(rt, SINGLE_REC_W + 2));                /*~ move.w $906402,d0 */
    SLAVE_GROUND_XY(0x015200, m15200)
    QV_AT(0x015228) SET_DW(0, qv_load_at<uint16_t>(rt, SINGLE_REC_W + 4));                /*~ move.w $906404,d0 */
    SLAVE_GROUND_SPRITE(0x01522E, m1522e, 0x0152F4, L_0x0152F4)
    QV_AT(0x0152F4) QV_RTS(0x0152F4);                                                     // rts
    QV_END(slave_ground_single)
}
#undef SLAVE_GROUND_XY
#undef SLAVE_GROUND_SPRITE

uint32_t slave_ground_sprite_put(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x01540C)
    QV_AT(0x01540C) SET_DW(0, qv_add<uint16_t>(c, 512, DW(0)));                           /*~ addi.w #512,d0 */
    QV_AT(0x015410) SET_DW(1, qv_add<uint16_t>(c, 264, DW(1)));                           /*~ addi.w #264,d1 */
    // step: the kind's two destination words through the ROM table
    QV_AT(0x015414) SET_DW(5, qv_load_at<uint16_t>(rt, G_KIND));                          /*~ move.w $10EAFC,d5 */
    QV_AT(0x01541A) SET_DW(5, qv_add<uint16_t>(c, DW(5), DW(5)));                         /*~ add.w d5,d5 */
    QV_AT(0x01541C) SET_DW(5, qv_add<uint16_t>(c, DW(5), DW(5)));                         /*~ add.w d5,d5 */
    QV_AT(0x01541E) SET_DW(5, qv_add<uint16_t>(c, DW(5), DW(5)));                         /*~ add.w d5,d5 */
    QV_AT(0x015420) SET_A(4, POS_TABLE);                                                  /*~ lea $154DC(pc),a4 */
    QV_AT(0x015424)                                                                       /*~ nop */
    QV_AT(0x015426) SET_A(5, qv_rd<uint32_t>(rt, qv_ea_idx(A(4), 0, D(5), true)));        /*~ movea.l 0(a4,d5.w),a5 */
    QV_AT(0x01542A) SET_A(4, qv_rd<uint32_t>(rt, qv_ea_idx(A(4), 4, D(5), true)));        /*~ movea.l 4(a4,d5.w),a4 */
    QV_AT(0x01542E) qv_wr<uint16_t>(rt, A(5), qv_move<uint16_t>(c, DW(0)));               /*~ move.w d0,(a5) */
    QV_AT(0x015430) qv_wr<uint16_t>(rt, A(4), qv_move<uint16_t>(c, DW(1)));               /*~ move.w d1,(a4) */
    // step: the height offset: min(|depth| >> 6, 63) & 31
    QV_AT(0x015432) SET_A(0, Y_TABLE);                                                    /*~ lea $1549C(pc),a0 */
    QV_AT(0x015436)                                                                       /*~ nop */
    QV_AT(0x015438) SET_D(4, qv_moveq(c, 0));                                             /*~ moveq #0,d4 */
    QV_AT(0x01543A) SET_DW(4, qv_load_at<uint16_t>(rt, DEPTH));                           /*~ move.w $107044,d4 */
    QV_AT(0x015440) QV_BCC(qv_cond(c, QV_CC_PL), 0x015440, 0x015446);                     /*~ bpl.w $15446 */
    QV_AT(0x015444) SET_DW(4, qv_neg<uint16_t>(c, DW(4)));                                /*~ neg.w d4 */
    QV_AT(0x015446) SET_DW(4, qv_lsr<uint16_t>(c, DW(4), 6));                             /*~ lsr.w #6,d4 */
    QV_AT(0x015448) qv_cmp<uint16_t>(c, 64, DW(4));                                       /*~ cmpi.w #64,d4 */
    QV_AT(0x01544C) QV_BCC(qv_cond(c, QV_CC_MI), 0x01544C, 0x015454);                     /*~ bmi.w $15454 */
    QV_AT(0x015450) SET_DW(4, qv_move<uint16_t>(c, 63));                                  /*~ move.w #63,d4 */
    QV_AT(0x015454) SET_DW(4, qv_and<uint16_t>(c, 31, DW(4)));                            /*~ andi.w #31,d4 */
    QV_AT(0x015458) SET_DW(4, qv_add<uint16_t>(c, DW(4), DW(4)));                         /*~ add.w d4,d4 */
    QV_AT(0x01545A) SET_DW(1, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 0, D(4), true)), DW(1)));
                    /*~ add.w 0(a0,d4.w),d1 */
    // step: the entry
    QV_AT(0x01545E) SET_A(0, qv_rd<uint32_t>(rt, SLAVE_SPR_ENTRY_PTR));                   /*~ movea.l $109000,a0 */
    QV_AT(0x015464) put_word(rt, qv_rd<uint16_t>(rt, G_SHAPE));                           /*~ move.w $10EAFE,(a0)+ */
    QV_AT(0x01546A) put_word(rt, 0);                                                      /*~ move.w #0,(a0)+ */
    QV_AT(0x01546E) put_word(rt, DW(0));                                                  /*~ move.w d0,(a0)+ */
    QV_AT(0x015470) put_word(rt, DW(1));                                                  /*~ move.w d1,(a0)+ */
    QV_AT(0x015472) put_word(rt, DW(2));                                                  /*~ move.w d2,(a0)+ */
    QV_AT(0x015474) put_word(rt, DW(2));                                                  /*~ move.w d2,(a0)+ */
    QV_AT(0x015476) put_word(rt, DW(3));                                                  /*~ move.w d3,(a0)+ */
    QV_AT(0x015478) put_word(rt, 0);                                                      /*~ move.w #0,(a0)+ */
    SLAVE_LINK_TAIL(0x01547C, m1547c)
    QV_AT(0x01549A) QV_RTS(0x01549A);                                                     // rts
    QV_END(slave_ground_sprite_put)
}

namespace {
const uint32_t slave_ground_objects_cases[] = {
    0x014F08, 0x014F0E, 0x014F16, 0x014F1E, 0x014F26, 0x014F2C, 0x014F32, 0x014F38, 0x014F40, 0x014F48, 0x014F4C,
    0x014F54, 0x014F5C, 0x014F62, 0x014F6A, 0x014F72, 0x014F74, 0x014F7A, 0x014F82, 0x014F88, 0x014F8E,
};
template <const ground_list_desc& K>
constexpr uint32_t list_cases[] = {
    K.base + 0, K.base + 6, K.base + 10, K.base + 14, K.base + 18, K.base + 22, K.base + 26, K.base + 32, K.base + 34,
    K.base + 40, K.base + 46, K.base + 52, K.base + 54, K.base + 56, K.base + 60, K.base + 66, K.base + 70, K.base + 76,
    K.base + 78, K.base + 80, K.base + 86, K.base + 92, K.base + 94, K.base + 96, K.base + 98, K.base + 104,
    K.base + 106, K.base + 110, K.base + 116, K.base + 122, K.base + 128, K.base + 134, K.base + 140, K.base + 144,
    K.base + 146, K.base + 148, K.base + 150, K.base + 152, K.base + 154, K.base + 158, K.base + 164, K.base + 166,
    K.base + 170, K.base + 174, K.base + 180, K.base + 184, K.base + 188, K.base + 194, K.base + 196, K.base + 198,
    K.base + 202, K.base + 206, K.base + 210, K.base + 214, K.base + 216, K.base + 222, K.base + 226, K.base + 230,
    K.base + 234, K.base + 238, K.base + 242, K.base + 244, K.base + 248, K.base + 252, K.base + 256, K.base + 262,
    K.base + 268, K.base + 272, K.base + 276,
};
const uint32_t slave_ground_single_cases[] = {
    0x0151EE, 0x0151F6, 0x0151FA, 0x015200, 0x015206, 0x015208, 0x01520E, 0x015214, 0x01521A, 0x01521C, 0x01521E,
    0x015222, 0x015228, 0x01522E, 0x015234, 0x015236, 0x015238, 0x01523E, 0x015244, 0x015246, 0x015248, 0x01524A,
    0x015250, 0x015252, 0x015256, 0x01525C, 0x015262, 0x015268, 0x01526E, 0x015274, 0x015278, 0x01527A, 0x01527C,
    0x01527E, 0x015280, 0x015282, 0x015286, 0x01528C, 0x01528E, 0x015292, 0x015296, 0x01529C, 0x0152A0, 0x0152A4,
    0x0152AA, 0x0152AC, 0x0152AE, 0x0152B2, 0x0152B6, 0x0152BA, 0x0152BE, 0x0152C0, 0x0152C6, 0x0152CA, 0x0152CE,
    0x0152D2, 0x0152D6, 0x0152DA, 0x0152DC, 0x0152E0, 0x0152E4, 0x0152E8, 0x0152EE, 0x0152F4,
};
const uint32_t slave_ground_sprite_put_cases[] = {
    0x01540C, 0x015410, 0x015414, 0x01541A, 0x01541C, 0x01541E, 0x015420, 0x015424, 0x015426, 0x01542A, 0x01542E,
    0x015430, 0x015432, 0x015436, 0x015438, 0x01543A, 0x015440, 0x015444, 0x015446, 0x015448, 0x01544C, 0x015450,
    0x015454, 0x015458, 0x01545A, 0x01545E, 0x015464, 0x01546A, 0x01546E, 0x015470, 0x015472, 0x015474, 0x015476,
    0x015478, 0x01547C, 0x015482, 0x015488, 0x01548E, 0x015494, 0x01549A,
};

}  // namespace

extern const qv_fn_desc slave_ground_objects_fns[] = {
    {"slave_ground_objects", 0x014F08, 0x014F8E, 21, slave_ground_objects, slave_ground_objects_cases,
     std::size(slave_ground_objects_cases)},
    {"slave_ground_list_a", 0x0150D8, 0x0151EC, 69, slave_ground_list<ground_list_a>, list_cases<ground_list_a>,
     std::size(list_cases<ground_list_a>)},
    {"slave_ground_single", 0x0151EE, 0x0152F4, 64, slave_ground_single, slave_ground_single_cases,
     std::size(slave_ground_single_cases)},
    {"slave_ground_list_b", 0x0152F6, 0x01540A, 69, slave_ground_list<ground_list_b>, list_cases<ground_list_b>,
     std::size(list_cases<ground_list_b>)},
    {"slave_ground_sprite_put", 0x01540C, 0x01549A, 40, slave_ground_sprite_put, slave_ground_sprite_put_cases,
     std::size(slave_ground_sprite_put_cases)},
    SLAVE_LONE_RTS_DESC("slave_rts_154f4", 0x0154F4),
    SLAVE_LONE_RTS_DESC("slave_rts_15518", 0x015518),
};
extern const uint32_t slave_ground_objects_fns_n = std::size(slave_ground_objects_fns);
