// The lock-on marks: a mark over every marked object record (flags +20 with
// bit 1 or 2) that projects on screen, larger and blinking for the record
// the master chose (0x901C10 while 0x901C1E is set), with a label under it
// in the large style (0x902014 = 0) for the first 1080 frames counted in
// 0x104600; and, when the one marked record of a frame lies off screen, an
// arrow towards the bearing 0x901C12: on a circle around (512, 280) while
// the view mode 0x901F08 is set, else sliding out from 600 or 424. None of
// these entries takes the shake offsets. A frame without a marked record
// leaves the off-screen flag 0x10EB54 as it was.
#include <iterator>

#include "cpu68k/qv_kit.h"
#include "translated/slave/hud/arrow_pick.h"
#include "translated/slave/markers/lone_rts.h"
#include "translated/slave/services/sprite_append.h"
#include "translated/slave/view/plan_view.h"

namespace {

constexpr uint32_t RTS_169CA = 0x0169CA, RTS_169EE = 0x0169EE, MARK_PROJECT = 0x0163D6, MARK_DRAW = 0x016430,
                   TARGET_LABEL = 0x016508, TARGET_ARROW = 0x016588, ARROW_LEFT = 0x01677A,
                   ARROW_SIDE = 0x016782, ARROW_BEARING = 0x01685A, ARROW_FIXED = 0x016934, ROTATE3 = 0x01AD16,
                   PERSPECTIVE = 0x01C18A, SINCOS = 0x01F43C;
constexpr uint32_t MARK_STYLE = 0x902014, CHOSEN = 0x901C10, SHOW_CHOSEN = 0x901C1E, BEARING = 0x901C12,
                   VIEW_MODE = 0x901F08, NO_ARROWS = 0x901BC4, MARKED = 0x904052, RECORDS = 0x904000,
                   FIRST_RECORD = 0x900A10, LAST_RECORD = 0x900A00, CAMERA_X = 0x900808, CAMERA_Y = 0x90080A,
                   CAMERA_Z = 0x90080C;
constexpr uint32_t VEC_X = 0x107006, VEC_Y = 0x107008, VEC_Z = 0x10700A, FRAME_BYTE = 0x100007,
                   LABEL_BUDGET = 0x104600, LABEL_SHOWN = 0x104602;
constexpr uint32_t TARGET_X = 0x101214, TARGET_Y = 0x101216, ARROW_X = 0x101218, ARROW_Y = 0x10121A;
constexpr uint32_t P_X = 0x10EB3C, P_Y = 0x10EB3E, P_SHAPE = 0x10EB40, P_WIDTH = 0x10EB42, PHASE = 0x10EB46,
                   VIEW_X = 0x10EB4E, VIEW_Y = 0x10EB50, VIEW_Z = 0x10EB52, OFF_SCREEN = 0x10EB54,
                   MARK_SHAPE = 0x10EB56, TARGET_SHAPE = 0x10EB58, MARK_W = 0x10EB5A, MARK_H = 0x10EB5C,
                   TARGET_W = 0x10EB5E, TARGET_H = 0x10EB60, ADJ_X = 0x10EB62, ADJ_Y = 0x10EB64,
                   LABELS = 0x10EB66;

// move.w <v>,(a0)+
inline void put_word(qv_rt& rt, uint16_t v) { qv_move_postinc<uint16_t>(rt, 0, v); }

}  // namespace

// ---- the walk over the records and the marks ----------------------------------

uint32_t slave_target_marks(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x016288)
    QV_AT(0x016288) QV_JSR(0x016288, 0x01628E, RTS_169CA);                                /*~ jsr $169CA */
    QV_AT(0x01628E) qv_clr_at<uint16_t>(rt, LABELS);                                      /*~ clr.w $10EB66 */
    // step: the small mark set, then the large one over it when 0x902014 is 0
    QV_AT(0x016294) qv_move_at<uint16_t>(rt, MARK_SHAPE, 940);                            /*~ move.w #940,$10EB56 */
    QV_AT(0x01629C) qv_move_at<uint16_t>(rt, TARGET_SHAPE, 941);                          /*~ move.w #941,$10EB58 */
    QV_AT(0x0162A4) SET_D(0, qv_moveq(c, 16));                                            /*~ moveq #16,d0 */
    QV_AT(0x0162A6) qv_wr<uint16_t>(rt, MARK_W, qv_move<uint16_t>(c, DW(0)));             /*~ move.w d0,$10EB5A */
    QV_AT(0x0162AC) qv_wr<uint16_t>(rt, MARK_H, qv_move<uint16_t>(c, DW(0)));             /*~ move.w d0,$10EB5C */
    QV_AT(0x0162B2) SET_D(0, qv_moveq(c, 32));                                            /*~ moveq #32,d0 */
    QV_AT(0x0162B4) qv_wr<uint16_t>(rt, TARGET_W, qv_move<uint16_t>(c, DW(0)));           /*~ move.w d0,$10EB5E */
    QV_AT(0x0162BA) qv_wr<uint16_t>(rt, TARGET_H, qv_move<uint16_t>(c, DW(0)));           /*~ move.w d0,$10EB60 */
    QV_AT(0x0162C0) qv_tst_at<uint16_t>(rt, MARK_STYLE);                                  /*~ tst.w $902014 */
    QV_AT(0x0162C6) QV_BCC(qv_cond(c, QV_CC_NE), 0x0162C6, 0x0162FA);                     /*~ bne.w $162FA */
    QV_AT(0x0162CA) qv_move_at<uint16_t>(rt, MARK_SHAPE, 979);                            /*~ move.w #979,$10EB56 */
    QV_AT(0x0162D2) qv_move_at<uint16_t>(rt, TARGET_SHAPE, 980);                          /*~ move.w #980,$10EB58 */
    QV_AT(0x0162DA) qv_move_at<uint16_t>(rt, MARK_W, 32);                                 /*~ move.w #32,$10EB5A */
    QV_AT(0x0162E2) qv_move_at<uint16_t>(rt, MARK_H, 32);                                 /*~ move.w #32,$10EB5C */
    QV_AT(0x0162EA) qv_move_at<uint16_t>(rt, TARGET_W, 48);                               /*~ move.w #48,$10EB5E */
    QV_AT(0x0162F2) qv_move_at<uint16_t>(rt, TARGET_H, 48);                               /*~ move.w #48,$10EB60 */
    // step: the places of the target mark and the arrow off screen, the count
    QV_AT(0x0162FA) qv_move_at<uint16_t>(rt, TARGET_X, 896);                              /*~ move.w #896,$101214 */
    QV_AT(0x016302) qv_move_at<uint16_t>(rt, TARGET_Y, 256);                              /*~ move.w #256,$101216 */
    QV_AT(0x01630A) qv_move_at<uint16_t>(rt, ARROW_X, 896);                               /*~ move.w #896,$101218 */
    QV_AT(0x016312) qv_move_at<uint16_t>(rt, ARROW_Y, 256);                               /*~ move.w #256,$10121A */
    QV_AT(0x01631A) qv_clr_at<uint16_t>(rt, MARKED);                                      /*~ clr.w $904052 */
    QV_AT(0x016320) SET_A(6, RECORDS);                                                    /*~ lea $904000,a6 */
    QV_AT(0x016326) SET_DW(6, qv_load_at<uint16_t>(rt, FIRST_RECORD));                    /*~ move.w $900A10,d6 */
    QV_AT(0x01632C) SET_DW(7, qv_load_at<uint16_t>(rt, LAST_RECORD));                     /*~ move.w $900A00,d7 */
    // step: each marked record (flags +20 & 6): its vector relative to the camera, turned
    QV_AT(0x016332) SET_DW(0, qv_move<uint16_t>(c, slave_walk_w(rt, c, 20)));             /*~ move.w 20(a6,d6.w),d0 */
    QV_AT(0x016336) SET_DW(0, qv_and<uint16_t>(c, 6, DW(0)));                             /*~ andi.w #6,d0 */
    QV_AT(0x01633A) QV_BCC(qv_cond(c, QV_CC_EQ), 0x01633A, 0x0163B0);                     /*~ beq.w $163B0 */
    QV_AT(0x01633E) qv_addi_at<uint16_t>(rt, 1, MARKED);                                  /*~ addq.w #1,$904052 */
    QV_AT(0x016344) SET_DW(0, qv_move<uint16_t>(c, slave_walk_w(rt, c, 0)));              /*~ move.w 0(a6,d6.w),d0 */
    QV_AT(0x016348) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, CAMERA_X), DW(0))); /*~ sub.w $900808,d0 */
    QV_AT(0x01634E) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                         /*~ add.w d0,d0 */
    QV_AT(0x016350) qv_wr<uint16_t>(rt, VEC_X, qv_move<uint16_t>(c, DW(0)));              /*~ move.w d0,$107006 */
    QV_AT(0x016356) SET_DW(0, qv_move<uint16_t>(c, slave_walk_w(rt, c, 8)));              /*~ move.w 8(a6,d6.w),d0 */
    QV_AT(0x01635A) SET_DW(0, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, CAMERA_Y), DW(0))); /*~ add.w $90080A,d0 */
    QV_AT(0x016360) qv_wr<uint16_t>(rt, VEC_Y, qv_move<uint16_t>(c, DW(0)));              /*~ move.w d0,$107008 */
    QV_AT(0x016366) qv_addi_at<uint16_t>(rt, 50, VEC_Y);                                  /*~ addi.w #50,$107008 */
    QV_AT(0x01636E) SET_DW(0, qv_move<uint16_t>(c, slave_walk_w(rt, c, 2)));              /*~ move.w 2(a6,d6.w),d0 */
    QV_AT(0x016372) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, CAMERA_Z), DW(0))); /*~ sub.w $90080C,d0 */
    QV_AT(0x016378) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                         /*~ add.w d0,d0 */
    QV_AT(0x01637A) qv_wr<uint16_t>(rt, VEC_Z, qv_move<uint16_t>(c, DW(0)));              /*~ move.w d0,$10700A */
    QV_AT(0x016380) qv_neg_at<uint16_t>(rt, VEC_Z);                                       /*~ neg.w $10700A */
    QV_AT(0x016386) QV_JSR(0x016386, 0x01638C, ROTATE3);                                  /*~ jsr $1AD16 */
    QV_AT(0x01638C) qv_copy_at<uint16_t>(rt, 0x107040, VIEW_X);                           /*~ move.w $107040,$10EB4E */
    QV_AT(0x016396) qv_copy_at<uint16_t>(rt, 0x107042, VIEW_Y);                           /*~ move.w $107042,$10EB50 */
    QV_AT(0x0163A0) qv_copy_at<uint16_t>(rt, 0x107044, VIEW_Z);                           /*~ move.w $107044,$10EB52 */
    QV_AT(0x0163AA) QV_JSR(0x0163AA, 0x0163B0, MARK_PROJECT);                             /*~ jsr $163D6 */
    QV_AT(0x0163B0) SET_DW(6, qv_add<uint16_t>(c, 256, DW(6)));                           /*~ addi.w #256,d6 */
    QV_AT(0x0163B4) QV_DBCC(QV_CC_F, 7, 0x0163B4, 0x016332);                              /*~ dbf d7,$16332 */
    // step: the arrow, and the label budget of a frame with labels
    QV_AT(0x0163B8) QV_JSR(0x0163B8, 0x0163BE, TARGET_ARROW);                             /*~ jsr $16588 */
    QV_AT(0x0163BE) QV_JSR(0x0163BE, 0x0163C4, RTS_169EE);                                /*~ jsr $169EE */
    QV_AT(0x0163C4) qv_tst_at<uint16_t>(rt, LABELS);                                      /*~ tst.w $10EB66 */
    QV_AT(0x0163CA) QV_BCC(qv_cond(c, QV_CC_EQ), 0x0163CA, 0x0163D4);                     /*~ beq.w $163D4 */
    QV_AT(0x0163CE) qv_addi_at<uint16_t>(rt, 1, LABEL_BUDGET);                            /*~ addq.w #1,$104600 */
    QV_AT(0x0163D4) QV_RTS(0x0163D4);                                                     // rts
    QV_END(slave_target_marks)
}

uint32_t slave_target_mark_project(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x0163D6)
    QV_AT(0x0163D6) SET_DW(0, qv_load_at<uint16_t>(rt, VIEW_X));                          /*~ move.w $10EB4E,d0 */
    QV_AT(0x0163DC) SET_DW(1, qv_load_at<uint16_t>(rt, VIEW_Y));                          /*~ move.w $10EB50,d1 */
    QV_AT(0x0163E2) SET_DW(2, qv_load_at<uint16_t>(rt, VIEW_Z));                          /*~ move.w $10EB52,d2 */
    QV_AT(0x0163E8) QV_JSR(0x0163E8, 0x0163EE, PERSPECTIVE);                              /*~ jsr $1C18A */
    // step: the first marked record off screen sets the flag, any other clears it
    QV_AT(0x0163EE) qv_cmpi_at<uint16_t>(rt, 1, MARKED);                                  /*~ cmpi.w #1,$904052 */
    QV_AT(0x0163F6) QV_BCC(qv_cond(c, QV_CC_NE), 0x0163F6, 0x016410);                     /*~ bne.w $16410 */
    QV_AT(0x0163FA) qv_cmp<uint32_t>(c, 0xFFFFFFFFu, D(0));                               /*~ cmpi.l #-1,d0 */
    QV_AT(0x016400) QV_BCC(qv_cond(c, QV_CC_NE), 0x016400, 0x016410);                     /*~ bne.w $16410 */
    QV_AT(0x016404) qv_move_at<uint16_t>(rt, OFF_SCREEN, 0xFFFF);                         /*~ move.w #$FFFF,$10EB54 */
    QV_AT(0x01640C) QV_GOTO(0x01640C, 0x016416);                                          /*~ bra.w $16416 */
    QV_AT(0x016410) qv_clr_at<uint16_t>(rt, OFF_SCREEN);                                  /*~ clr.w $10EB54 */
    // step: y x 0x5555 doubled twice, the upper word
    QV_AT(0x016416) SET_D(1, qv_muls(c, 0x5555, DW(1)));                                  /*~ muls.w #$5555,d1 */
    QV_AT(0x01641A) SET_D(1, qv_add<uint32_t>(c, D(1), D(1)));                            /*~ add.l d1,d1 */
    QV_AT(0x01641C) SET_D(1, qv_add<uint32_t>(c, D(1), D(1)));                            /*~ add.l d1,d1 */
    QV_AT(0x01641E) SET_D(1, qv_swap(c, D(1)));                                           /*~ swap d1 */
    QV_AT(0x016420) qv_cmp<uint32_t>(c, 0xFFFFFFFFu, D(0));                               /*~ cmpi.l #-1,d0 */
    QV_AT(0x016426) QV_BCC(qv_cond(c, QV_CC_EQ), 0x016426, 0x01642E);                     /*~ beq.s $1642E */
    QV_AT(0x016428) QV_JSR(0x016428, 0x01642E, MARK_DRAW);                                /*~ jsr $16430 */
    QV_AT(0x01642E) QV_RTS(0x01642E);                                                     // rts
    QV_END(slave_target_mark_project)
}

uint32_t slave_target_mark_draw(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x016430)
    QV_AT(0x016430) qv_cmp<uint16_t>(c, qv_rd<uint16_t>(rt, CHOSEN), DW(6));              /*~ cmp.w $901C10,d6 */
    QV_AT(0x016436) QV_BCC(qv_cond(c, QV_CC_NE), 0x016436, 0x0164B2);                     /*~ bne.w $164B2 */
    QV_AT(0x01643A) qv_tst_at<uint16_t>(rt, SHOW_CHOSEN);                                 /*~ tst.w $901C1E */
    QV_AT(0x016440) QV_BCC(qv_cond(c, QV_CC_EQ), 0x016440, 0x0164B2);                     /*~ beq.w $164B2 */
    // step: the chosen target's mark, blinking with bit 3 of the frame byte
    QV_AT(0x016444) SET_D(5, qv_moveq(c, 0));                                             /*~ moveq #0,d5 */
    QV_AT(0x016446) SET_DW(5, qv_load_at<uint16_t>(rt, TARGET_SHAPE));                    /*~ move.w $10EB58,d5 */
    QV_AT(0x01644C) qv_btst_at(rt, 3, FRAME_BYTE);                                        /*~ btst #3,$100007 */
    QV_AT(0x016454) QV_BCC(qv_cond(c, QV_CC_EQ), 0x016454, 0x016458);                     /*~ beq.s $16458 */
    QV_AT(0x016456) SET_DW(5, qv_add<uint16_t>(c, 1, DW(5)));                             /*~ addq.w #1,d5 */
    QV_AT(0x016458) SET_DW(0, qv_add<uint16_t>(c, 512, DW(0)));                           /*~ addi.w #512,d0 */
    QV_AT(0x01645C) SET_DW(1, qv_add<uint16_t>(c, 264, DW(1)));                           /*~ addi.w #264,d1 */
    QV_AT(0x016460) SET_A(0, qv_rd<uint32_t>(rt, SLAVE_SPR_ENTRY_PTR));                   /*~ movea.l $109000,a0 */
    QV_AT(0x016466) put_word(rt, DW(5));                                                  /*~ move.w d5,(a0)+ */
    QV_AT(0x016468) put_word(rt, 0);                                                      /*~ move.w #0,(a0)+ */
    QV_AT(0x01646C) put_word(rt, DW(0));                                                  /*~ move.w d0,(a0)+ */
    QV_AT(0x01646E) put_word(rt, DW(1));                                                  /*~ move.w d1,(a0)+ */
    QV_AT(0x016470) qv_wr<uint16_t>(rt, TARGET_X, qv_move<uint16_t>(c, DW(0)));           /*~ move.w d0,$101214 */
    QV_AT(0x016476) qv_wr<uint16_t>(rt, TARGET_Y, qv_move<uint16_t>(c, DW(1)));           /*~ move.w d1,$101216 */
    QV_AT(0x01647C) put_word(rt, qv_rd<uint16_t>(rt, TARGET_W));                          /*~ move.w $10EB5E,(a0)+ */
    QV_AT(0x016482) put_word(rt, qv_rd<uint16_t>(rt, TARGET_H));                          /*~ move.w $10EB60,(a0)+ */
    QV_AT(0x016488) put_word(rt, 63);                                                     /*~ move.w #63,(a0)+ */
    QV_AT(0x01648C) put_word(rt, 0);                                                      /*~ move.w #0,(a0)+ */
    SLAVE_LINK_TAIL(0x016490, m16490)
    QV_AT(0x0164AE) QV_GOTO(0x0164AE, 0x016500);                                          /*~ bra.w $16500 */
    // step: an ordinary mark
    QV_AT(0x0164B2) SET_DW(0, qv_add<uint16_t>(c, 512, DW(0)));                           /*~ addi.w #512,d0 */
    QV_AT(0x0164B6) SET_DW(1, qv_add<uint16_t>(c, 264, DW(1)));                           /*~ addi.w #264,d1 */
    QV_AT(0x0164BA) SET_A(0, qv_rd<uint32_t>(rt, SLAVE_SPR_ENTRY_PTR));                   /*~ movea.l $109000,a0 */
    QV_AT(0x0164C0) put_word(rt, qv_rd<uint16_t>(rt, MARK_SHAPE));                        /*~ move.w $10EB56,(a0)+ */
    QV_AT(0x0164C6) put_word(rt, 0);                                                      /*~ move.w #0,(a0)+ */
    QV_AT(0x0164CA) put_word(rt, DW(0));                                                  /*~ move.w d0,(a0)+ */
    QV_AT(0x0164CC) put_word(rt, DW(1));                                                  /*~ move.w d1,(a0)+ */
    QV_AT(0x0164CE) put_word(rt, qv_rd<uint16_t>(rt, MARK_W));                            /*~ move.w $10EB5A,(a0)+ */
    QV_AT(0x0164D4) put_word(rt, qv_rd<uint16_t>(rt, MARK_H));                            /*~ move.w $10EB5C,(a0)+ */
    QV_AT(0x0164DA) put_word(rt, 63);                                                     /*~ move.w #63,(a0)+ */
    QV_AT(0x0164DE) put_word(rt, 0);                                                      /*~ move.w #0,(a0)+ */
    SLAVE_LINK_TAIL(0x0164E2, m164e2)
    QV_AT(0x016500) QV_JSR(0x016500, 0x016506, TARGET_LABEL);                             /*~ jsr $16508 */
    QV_AT(0x016506) QV_RTS(0x016506);                                                     // rts
    QV_END(slave_target_mark_draw)
}

uint32_t slave_target_label(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x016508)
    QV_AT(0x016508) qv_cmpi_at<uint16_t>(rt, 32, MARK_W);                                 /*~ cmpi.w #32,$10EB5A */
    QV_AT(0x016510) QV_BCC(qv_cond(c, QV_CC_NE), 0x016510, 0x016586);                     /*~ bne.w $16586 */
    // step: the budget: pinned to 1200 once it reaches 1080
    QV_AT(0x016514) qv_cmpi_at<uint16_t>(rt, 1080, LABEL_BUDGET);                         /*~ cmpi.w #1080,$104600 */
    QV_AT(0x01651C) QV_BCC(qv_cond(c, QV_CC_MI), 0x01651C, 0x016528);                     /*~ bmi.w $16528 */
    QV_AT(0x016520) qv_move_at<uint16_t>(rt, LABEL_BUDGET, 1200);                         /*~ move.w #1200,$104600 */
    QV_AT(0x016528) qv_cmpi_at<uint16_t>(rt, 1200, LABEL_BUDGET);                         /*~ cmpi.w #1200,$104600 */
    QV_AT(0x016530) QV_BCC(qv_cond(c, QV_CC_PL), 0x016530, 0x016586);                     /*~ bpl.w $16586 */
    // step: the label 24 lines under the mark
    QV_AT(0x016534) SET_DW(1, qv_add<uint16_t>(c, 24, DW(1)));                            /*~ addi.w #24,d1 */
    QV_AT(0x016538) SET_A(0, qv_rd<uint32_t>(rt, SLAVE_SPR_ENTRY_PTR));                   /*~ movea.l $109000,a0 */
    QV_AT(0x01653E) put_word(rt, 982);                                                    /*~ move.w #982,(a0)+ */
    QV_AT(0x016542) put_word(rt, 0);                                                      /*~ move.w #0,(a0)+ */
    QV_AT(0x016546) put_word(rt, DW(0));                                                  /*~ move.w d0,(a0)+ */
    QV_AT(0x016548) put_word(rt, DW(1));                                                  /*~ move.w d1,(a0)+ */
    QV_AT(0x01654A) put_word(rt, 48);                                                     /*~ move.w #48,(a0)+ */
    QV_AT(0x01654E) put_word(rt, 16);                                                     /*~ move.w #16,(a0)+ */
    QV_AT(0x016552) put_word(rt, 63);                                                     /*~ move.w #63,(a0)+ */
    QV_AT(0x016556) put_word(rt, 0);                                                      /*~ move.w #0,(a0)+ */
    SLAVE_LINK_TAIL(0x01655A, m1655a)
    QV_AT(0x016578) qv_addi_at<uint16_t>(rt, 1, LABELS);                                  /*~ addq.w #1,$10EB66 */
    QV_AT(0x01657E) qv_move_at<uint16_t>(rt, LABEL_SHOWN, 0xFFFF);                        /*~ move.w #$FFFF,$104602 */
    QV_AT(0x016586) QV_RTS(0x016586);                                                     // rts
    QV_END(slave_target_label)
}

// ---- the arrow --------------------------------------------------------------

uint32_t slave_target_arrow(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x016588)
    QV_AT(0x016588) qv_tst_at<uint16_t>(rt, OFF_SCREEN);                                  /*~ tst.w $10EB54 */
    QV_AT(0x01658E) QV_BCC(qv_cond(c, QV_CC_EQ), 0x01658E, 0x016778);                     /*~ beq.w $16778 */
    QV_AT(0x016592) SET_DW(1, qv_load_at<uint16_t>(rt, BEARING));                         /*~ move.w $901C12,d1 */
    QV_AT(0x016598) SET_DW(0, qv_move<uint16_t>(c, DW(1)));                               /*~ move.w d1,d0 */
    QV_AT(0x01659A) QV_BCC(qv_cond(c, QV_CC_PL), 0x01659A, 0x0165A0);                     /*~ bpl.w $165A0 */
    QV_AT(0x01659E) SET_DW(0, qv_neg<uint16_t>(c, DW(0)));                                /*~ neg.w d0 */
    // step: none within 0x1A00 of straight ahead
    QV_AT(0x0165A0) qv_cmp<uint16_t>(c, 0x1A00, DW(0));                                   /*~ cmpi.w #$1A00,d0 */
    QV_AT(0x0165A4) QV_BCC(qv_cond(c, QV_CC_CS), 0x0165A4, 0x016778);                     /*~ bcs.w $16778 */
    QV_AT(0x0165A8) qv_tst_at<uint16_t>(rt, VIEW_MODE);                                   /*~ tst.w $901F08 */
    QV_AT(0x0165AE) QV_BCCL(qv_cond(c, QV_CC_NE), 0x0165AE, 0x0165F8, m165f8_0);          /*~ bne.w $165F8 */
    // step: view mode 0: the sliding arrow at 600 or 424
    QV_AT(0x0165B2) qv_move_at<uint16_t>(rt, P_SHAPE, 983);                               /*~ move.w #983,$10EB40 */
    QV_AT(0x0165BA) qv_tst_at<uint16_t>(rt, BEARING);                                     /*~ tst.w $901C12 */
    QV_AT(0x0165C0) QV_BCC(qv_cond(c, QV_CC_MI), 0x0165C0, 0x0165D8);                     /*~ bmi.w $165D8 */
    QV_AT(0x0165C4) qv_move_at<uint16_t>(rt, P_WIDTH, 0x8030);                            /*~ move.w #$8030,$10EB42 */
    QV_AT(0x0165CC) qv_move_at<uint16_t>(rt, P_X, 600);                                   /*~ move.w #600,$10EB3C */
    QV_AT(0x0165D4) QV_GOTO(0x0165D4, 0x0165E8);                                          /*~ bra.w $165E8 */
    QV_AT(0x0165D8) qv_move_at<uint16_t>(rt, P_WIDTH, 48);                                /*~ move.w #48,$10EB42 */
    QV_AT(0x0165E0) qv_move_at<uint16_t>(rt, P_X, 424);                                   /*~ move.w #424,$10EB3C */
    QV_AT(0x0165E8) qv_move_at<uint16_t>(rt, P_Y, 280);                                   /*~ move.w #280,$10EB3E */
    QV_AT(0x0165F0) QV_JSR(0x0165F0, 0x0165F6, ARROW_FIXED);                              /*~ jsr $16934 */
    QV_AT(0x0165F6) QV_RTS(0x0165F6);                                                     // rts
    // step: the circle: the range of |b| from the top, then the side of b
    SLAVE_ARROW_CIRCLE(0x0165F8, m165f8, P_SHAPE, P_WIDTH, ADJ_X, ADJ_Y,
                       ARROW_SIDE, ARROW_LEFT, ARROW_BEARING, ARROW_BEARING, ARROW_BEARING, 0x016778, L_0x016778)
    QV_AT(0x016778) QV_RTS(0x016778);                                                     // rts
    QV_END(slave_target_arrow)
}

uint32_t slave_target_pointer_1677a(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x01677A)
    QV_AT(0x01677A) SET_DW(0, qv_move<uint16_t>(c, 0xC000));                              /*~ move.w #$C000,d0 */
    QV_AT(0x01677E) QV_JMP(0x01677E, 0x016786);                                           /*~ bra.w $16786 */
    QV_END(slave_target_pointer_1677a)
}

// The side arrow (fixed angle 0x4000, second entry with the angle in D0.w,
// y by 352) and the bearing arrow (the angle 0x901C12, y by 320): the angle
// less 0x4000 through the sine table, the place on the circle around
// (512, 280) plus the adjustment, kept in 0x101218/0x10121A; the sprite
// unless 0x901BC4 is set, in the frames with bit 2 of the frame byte.
struct arrow_desc {
    uint32_t base, body;
    bool side;
    uint16_t y_mult;
};
constexpr arrow_desc arrow_side{0x016782, 0x016786, true, 352};
constexpr arrow_desc arrow_bearing{0x01685A, 0x016860, false, 320};

template <const arrow_desc& K>
uint32_t slave_target_arrow_circle(uint32_t pc) {
    QV_BEGIN(qvs_rt, K.base)
    QV_ATL(K.base, l_angle)
    if constexpr (K.side) {
        SET_DW(0, qv_move<uint16_t>(c, 0x4000));
    } else {
        SET_DW(0, qv_load_at<uint16_t>(rt, BEARING));
    }   /*~ move.w #$4000,d0 / move.w $901C12,d0 */
    QV_ATL(K.body + 0, l0) SET_DW(2, qv_move<uint16_t>(c, 0x4000));                       /*~ move.w #$4000,d2 */
    QV_ATL(K.body + 4, l4) SET_DW(0, qv_sub<uint16_t>(c, DW(2), DW(0)));                  /*~ sub.w d2,d0 */
    QV_ATL(K.body + 6, l6) QV_JSR(K.body + 6, K.body + 12, SINCOS);                       /*~ jsr $1F43C */
    QV_ATL(K.body + 12, l12) SET_D(0, qv_muls(c, K.y_mult, DW(0)));   /*~ muls.w #<y multiplier>,d0 */
    QV_ATL(K.body + 16, l16) SET_D(1, qv_muls(c, 320, DW(1)));                            /*~ muls.w #320,d1 */
    QV_ATL(K.body + 20, l20) SET_D(0, qv_swap(c, D(0)));                                  /*~ swap d0 */
    QV_ATL(K.body + 22, l22) SET_D(1, qv_swap(c, D(1)));                                  /*~ swap d1 */
    // step: the place on the circle around (512, 280), moved by the adjustment
    QV_ATL(K.body + 24, l24) qv_wr<uint16_t>(rt, P_X, qv_move<uint16_t>(c, DW(1)));       /*~ move.w d1,$10EB3C */
    QV_ATL(K.body + 30, l30) qv_addi_at<uint16_t>(rt, 512, P_X);                          /*~ addi.w #512,$10EB3C */
    QV_ATL(K.body + 38, l38) qv_wr<uint16_t>(rt, P_Y, qv_move<uint16_t>(c, DW(0)));       /*~ move.w d0,$10EB3E */
    QV_ATL(K.body + 44, l44) qv_addi_at<uint16_t>(rt, 280, P_Y);                          /*~ addi.w #280,$10EB3E */
    QV_ATL(K.body + 52, l52) SET_DW(0, qv_load_at<uint16_t>(rt, ADJ_X));                  /*~ move.w $10EB62,d0 */
    QV_ATL(K.body + 58, l58) qv_wr<uint16_t>(rt, P_X, qv_add<uint16_t>(c, DW(0), qv_rd<uint16_t>(rt, P_X)));
                             /*~ add.w d0,$10EB3C */
    QV_ATL(K.body + 64, l64) SET_DW(0, qv_load_at<uint16_t>(rt, ADJ_Y));                  /*~ move.w $10EB64,d0 */
    QV_ATL(K.body + 70, l70) qv_wr<uint16_t>(rt, P_Y, qv_add<uint16_t>(c, DW(0), qv_rd<uint16_t>(rt, P_Y)));
                             /*~ add.w d0,$10EB3E */
    QV_ATL(K.body + 76, l76) qv_copy_at<uint16_t>(rt, P_X, ARROW_X);                      /*~ move.w $10EB3C,$101218 */
    QV_ATL(K.body + 86, l86) qv_copy_at<uint16_t>(rt, P_Y, ARROW_Y);                      /*~ move.w $10EB3E,$10121A */
    // step: drawn unless 0x901BC4 is set, in the frames with bit 2 set
    QV_ATL(K.body + 96, l96) qv_tst_at<uint16_t>(rt, NO_ARROWS);                          /*~ tst.w $901BC4 */
    QV_ATL(K.body + 102, l102) QV_BCCL(qv_cond(c, QV_CC_NE), K.body + 102, K.body + 194, l194);   /*~ bne.s +194 */
    QV_ATL(K.body + 104, l104) SET_DB(0, qv_load_at<uint8_t>(rt, FRAME_BYTE));            /*~ move.b $100007,d0 */
    QV_ATL(K.body + 110, l110) qv_btst<uint8_t>(c, DB(0), 2);                             /*~ btst #2,d0 */
    QV_ATL(K.body + 114, l114) QV_BCCL(qv_cond(c, QV_CC_EQ), K.body + 114, K.body + 194, l194);   /*~ beq.w +194 */
    QV_ATL(K.body + 118, l118) SET_A(0, qv_rd<uint32_t>(rt, SLAVE_SPR_ENTRY_PTR));        /*~ movea.l $109000,a0 */
    QV_ATL(K.body + 124, l124) put_word(rt, qv_rd<uint16_t>(rt, P_SHAPE));                /*~ move.w $10EB40,(a0)+ */
    QV_ATL(K.body + 130, l130) put_word(rt, 0);                                           /*~ move.w #0,(a0)+ */
    QV_ATL(K.body + 134, l134) put_word(rt, qv_rd<uint16_t>(rt, P_X));                    /*~ move.w $10EB3C,(a0)+ */
    QV_ATL(K.body + 140, l140) put_word(rt, qv_rd<uint16_t>(rt, P_Y));                    /*~ move.w $10EB3E,(a0)+ */
    QV_ATL(K.body + 146, l146) put_word(rt, qv_rd<uint16_t>(rt, P_WIDTH));                /*~ move.w $10EB42,(a0)+ */
    QV_ATL(K.body + 152, l152) put_word(rt, 64);                                          /*~ move.w #64,(a0)+ */
    QV_ATL(K.body + 156, l156) put_word(rt, 63);                                          /*~ move.w #63,(a0)+ */
    QV_ATL(K.body + 160, l160) put_word(rt, 0);                                           /*~ move.w #0,(a0)+ */
    SLAVE_LINK_TAIL(K.body + 164, m164)
    QV_ATL(K.body + 194, l194) SET_DW(0, qv_load_at<uint16_t>(rt, PHASE));                /*~ move.w $10EB46,d0 */
    QV_ATL(K.body + 200, l200) SET_DW(0, qv_and<uint16_t>(c, 31, DW(0)));                 /*~ andi.w #31,d0 */
    QV_ATL(K.body + 204, l204) qv_wr<uint16_t>(rt, PHASE, qv_move<uint16_t>(c, DW(0)));   /*~ move.w d0,$10EB46 */
    QV_ATL(K.body + 210, l210) QV_RTS(K.body + 210);                                      // rts
    QV_END((slave_target_arrow_circle<K>))
}

namespace {
const uint32_t slave_target_marks_cases[] = {
    0x016288, 0x01628E, 0x016294, 0x01629C, 0x0162A4, 0x0162A6, 0x0162AC, 0x0162B2, 0x0162B4, 0x0162BA, 0x0162C0,
    0x0162C6, 0x0162CA, 0x0162D2, 0x0162DA, 0x0162E2, 0x0162EA, 0x0162F2, 0x0162FA, 0x016302, 0x01630A, 0x016312,
    0x01631A, 0x016320, 0x016326, 0x01632C, 0x016332, 0x016336, 0x01633A, 0x01633E, 0x016344, 0x016348, 0x01634E,
    0x016350, 0x016356, 0x01635A, 0x016360, 0x016366, 0x01636E, 0x016372, 0x016378, 0x01637A, 0x016380, 0x016386,
    0x01638C, 0x016396, 0x0163A0, 0x0163AA, 0x0163B0, 0x0163B4, 0x0163B8, 0x0163BE, 0x0163C4, 0x0163CA, 0x0163CE,
    0x0163D4,
};
const uint32_t slave_target_mark_project_cases[] = {
    0x0163D6, 0x0163DC, 0x0163E2, 0x0163E8, 0x0163EE, 0x0163F6, 0x0163FA, 0x016400, 0x016404, 0x01640C, 0x016410,
    0x016416, 0x01641A, 0x01641C, 0x01641E, 0x016420, 0x016426, 0x016428, 0x01642E,
};
const uint32_t slave_target_mark_draw_cases[] = {
    0x016430, 0x016436, 0x01643A, 0x016440, 0x016444, 0x016446, 0x01644C, 0x016454, 0x016456, 0x016458, 0x01645C,
    0x016460, 0x016466, 0x016468, 0x01646C, 0x01646E, 0x016470, 0x016476, 0x01647C, 0x016482, 0x016488, 0x01648C,
    0x016490, 0x016496, 0x01649C, 0x0164A2, 0x0164A8, 0x0164AE, 0x0164B2, 0x0164B6, 0x0164BA, 0x0164C0, 0x0164C6,
    0x0164CA, 0x0164CC, 0x0164CE, 0x0164D4, 0x0164DA, 0x0164DE, 0x0164E2, 0x0164E8, 0x0164EE, 0x0164F4, 0x0164FA,
    0x016500, 0x016506,
};
const uint32_t slave_target_label_cases[] = {
    0x016508, 0x016510, 0x016514, 0x01651C, 0x016520, 0x016528, 0x016530, 0x016534, 0x016538, 0x01653E, 0x016542,
    0x016546, 0x016548, 0x01654A, 0x01654E, 0x016552, 0x016556, 0x01655A, 0x016560, 0x016566, 0x01656C, 0x016572,
    0x016578, 0x01657E, 0x016586,
};
const uint32_t slave_target_arrow_cases[] = {
    0x016588, 0x01658E, 0x016592, 0x016598, 0x01659A, 0x01659E, 0x0165A0, 0x0165A4, 0x0165A8, 0x0165AE, 0x0165B2,
    0x0165BA, 0x0165C0, 0x0165C4, 0x0165CC, 0x0165D4, 0x0165D8, 0x0165E0, 0x0165E8, 0x0165F0, 0x0165F6, 0x0165F8,
    0x0165FC, 0x016600, 0x016604, 0x016608, 0x01660C, 0x016610, 0x016612, 0x016616, 0x01661E, 0x016626, 0x016628,
    0x01662E, 0x016636, 0x01663C, 0x016640, 0x016648, 0x016650, 0x016652, 0x016658, 0x016660, 0x016666, 0x01666A,
    0x01666C, 0x016670, 0x016678, 0x016680, 0x016682, 0x016688, 0x016690, 0x016696, 0x01669A, 0x0166A2, 0x0166AA,
    0x0166AC, 0x0166B2, 0x0166BA, 0x0166C0, 0x0166C4, 0x0166C6, 0x0166CA, 0x0166D2, 0x0166DA, 0x0166DC, 0x0166E2,
    0x0166EA, 0x0166F0, 0x0166F4, 0x0166FC, 0x016704, 0x016706, 0x01670C, 0x016714, 0x01671A, 0x01671E, 0x016720,
    0x016724, 0x01672C, 0x016734, 0x016736, 0x01673C, 0x016744, 0x01674A, 0x01674E, 0x016756, 0x01675E, 0x016760,
    0x016766, 0x01676E, 0x016774, 0x016778,
};
const uint32_t slave_target_pointer_1677a_cases[] = {0x01677A, 0x01677E};
const uint32_t slave_target_arrow_fixed_cases[] = {
    0x016934, 0x01693A, 0x01693E, 0x016940, 0x016944, 0x016948, 0x01694E, 0x016950, 0x016954, 0x01695A, 0x01695E,
    0x016964, 0x016968, 0x01696E, 0x016974, 0x01697A, 0x01697E, 0x016984, 0x01698A, 0x016990, 0x016994, 0x016998,
    0x01699C, 0x0169A2, 0x0169A8, 0x0169AE, 0x0169B4, 0x0169BA, 0x0169C0, 0x0169C8,
};
template <const arrow_desc& K>
constexpr uint32_t arrow_cases[] = {
    K.base, K.body + 0, K.body + 4, K.body + 6, K.body + 12, K.body + 16, K.body + 20, K.body + 22, K.body + 24,
    K.body + 30, K.body + 38, K.body + 44, K.body + 52, K.body + 58, K.body + 64, K.body + 70, K.body + 76, K.body + 86,
    K.body + 96, K.body + 102, K.body + 104, K.body + 110, K.body + 114, K.body + 118, K.body + 124, K.body + 130,
    K.body + 134, K.body + 140, K.body + 146, K.body + 152, K.body + 156, K.body + 160, K.body + 164, K.body + 170,
    K.body + 176, K.body + 182, K.body + 188, K.body + 194, K.body + 200, K.body + 204, K.body + 210,
};

}  // namespace

uint32_t slave_target_arrow_fixed(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x016934)
    QV_AT(0x016934) SET_DW(0, qv_load_at<uint16_t>(rt, BEARING));                         /*~ move.w $901C12,d0 */
    QV_AT(0x01693A) QV_BCC(qv_cond(c, QV_CC_PL), 0x01693A, 0x016940);                     /*~ bpl.w $16940 */
    QV_AT(0x01693E) SET_DW(0, qv_neg<uint16_t>(c, DW(0)));                                /*~ neg.w d0 */
    // step: none from 0x6A00 on, 0x8000 included
    QV_AT(0x016940) qv_cmp<uint16_t>(c, 0x6A00, DW(0));                                   /*~ cmpi.w #$6A00,d0 */
    QV_AT(0x016944) QV_BCC(qv_cond(c, QV_CC_PL), 0x016944, 0x0169C8);                     /*~ bpl.w $169C8 */
    // step: outwards by (phase >> 2) x 8
    QV_AT(0x016948) SET_DW(0, qv_load_at<uint16_t>(rt, PHASE));                           /*~ move.w $10EB46,d0 */
    QV_AT(0x01694E) SET_DW(0, qv_lsr<uint16_t>(c, DW(0), 2));                             /*~ lsr.w #2,d0 */
    QV_AT(0x016950) SET_D(0, qv_mulu(c, 8, DW(0)));                                       /*~ mulu.w #8,d0 */
    QV_AT(0x016954) qv_tst_at<uint16_t>(rt, BEARING);                                     /*~ tst.w $901C12 */
    QV_AT(0x01695A) QV_BCC(qv_cond(c, QV_CC_MI), 0x01695A, 0x016968);                     /*~ bmi.w $16968 */
    QV_AT(0x01695E) qv_wr<uint16_t>(rt, P_X, qv_add<uint16_t>(c, DW(0), qv_rd<uint16_t>(rt, P_X)));
                    /*~ add.w d0,$10EB3C */
    QV_AT(0x016964) QV_GOTO(0x016964, 0x01696E);                                          /*~ bra.w $1696E */
    QV_AT(0x016968) qv_wr<uint16_t>(rt, P_X, qv_sub<uint16_t>(c, DW(0), qv_rd<uint16_t>(rt, P_X)));
                    /*~ sub.w d0,$10EB3C */
    QV_AT(0x01696E) SET_A(0, qv_rd<uint32_t>(rt, SLAVE_SPR_ENTRY_PTR));                   /*~ movea.l $109000,a0 */
    QV_AT(0x016974) put_word(rt, qv_rd<uint16_t>(rt, P_SHAPE));                           /*~ move.w $10EB40,(a0)+ */
    QV_AT(0x01697A) put_word(rt, 0);                                                      /*~ move.w #0,(a0)+ */
    QV_AT(0x01697E) put_word(rt, qv_rd<uint16_t>(rt, P_X));                               /*~ move.w $10EB3C,(a0)+ */
    QV_AT(0x016984) put_word(rt, qv_rd<uint16_t>(rt, P_Y));                               /*~ move.w $10EB3E,(a0)+ */
    QV_AT(0x01698A) put_word(rt, qv_rd<uint16_t>(rt, P_WIDTH));                           /*~ move.w $10EB42,(a0)+ */
    QV_AT(0x016990) put_word(rt, 64);                                                     /*~ move.w #64,(a0)+ */
    QV_AT(0x016994) put_word(rt, 63);                                                     /*~ move.w #63,(a0)+ */
    QV_AT(0x016998) put_word(rt, 0);                                                      /*~ move.w #0,(a0)+ */
    SLAVE_LINK_TAIL(0x01699C, m1699c)
    QV_AT(0x0169BA) qv_addi_at<uint16_t>(rt, 1, PHASE);                                   /*~ addq.w #1,$10EB46 */
    QV_AT(0x0169C0) qv_andi_at<uint16_t>(rt, 31, PHASE);                                  /*~ andi.w #31,$10EB46 */
    QV_AT(0x0169C8) QV_RTS(0x0169C8);                                                     // rts
    QV_END(slave_target_arrow_fixed)
}

extern const qv_fn_desc slave_target_marks_fns[] = {
    {"slave_target_marks", 0x016288, 0x0163D4, 56, slave_target_marks, slave_target_marks_cases,
     std::size(slave_target_marks_cases)},
    {"slave_target_mark_project", 0x0163D6, 0x01642E, 19, slave_target_mark_project,
     slave_target_mark_project_cases, std::size(slave_target_mark_project_cases)},
    {"slave_target_mark_draw", 0x016430, 0x016506, 46, slave_target_mark_draw, slave_target_mark_draw_cases,
     std::size(slave_target_mark_draw_cases)},
    {"slave_target_label", 0x016508, 0x016586, 25, slave_target_label, slave_target_label_cases,
     std::size(slave_target_label_cases)},
    {"slave_target_arrow", 0x016588, 0x016778, 92, slave_target_arrow, slave_target_arrow_cases,
     std::size(slave_target_arrow_cases)},
    {"slave_target_pointer_1677a", 0x01677A, 0x01677E, 2, slave_target_pointer_1677a,
     slave_target_pointer_1677a_cases, std::size(slave_target_pointer_1677a_cases)},
    {"slave_target_arrow_side", 0x016782, 0x016858, 41, slave_target_arrow_circle<arrow_side>,
     arrow_cases<arrow_side>, std::size(arrow_cases<arrow_side>)},
    {"slave_target_arrow_bearing", 0x01685A, 0x016932, 41, slave_target_arrow_circle<arrow_bearing>,
     arrow_cases<arrow_bearing>, std::size(arrow_cases<arrow_bearing>)},
    {"slave_target_arrow_fixed", 0x016934, 0x0169C8, 30, slave_target_arrow_fixed,
     slave_target_arrow_fixed_cases, std::size(slave_target_arrow_fixed_cases)},
    SLAVE_LONE_RTS_DESC("slave_rts_169ca", 0x0169CA),
    SLAVE_LONE_RTS_DESC("slave_rts_169ee", 0x0169EE),
};
extern const uint32_t slave_target_marks_fns_n = std::size(slave_target_marks_fns);
