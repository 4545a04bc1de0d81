// Support routines of the two per-frame shot routines: the own-shot loop tail
// with the launch delay and the ready byte, the object's pair tail that
// publishes its two shots and returns for the shot routine, the launch values
// (aim value into shot +16, range class into shot +22 or mirror +68), the
// bearing window and gain addend of target selection from the ROM curve
// 0x027B3C, the box test of an own shot, a guarded counter, four routines
// nothing reaches, and two stretches of ROM tables held as code.
#include <iterator>

#include "cpu68k/exec68k.h"
#include "cpu68k/qv_kit.h"
#include "translated/master/play/box_test_128.h"
#include "translated/master/play/hit_counter.h"

uint32_t master_play_update_tail(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x0272BA)
    // step: the next own shot, or the tail proper after the second
    QV_AT(0x0272BA) SET_DW(4, qv_add<uint16_t>(c, 32, DW(4)));                                                 /*~ addi.w #32,d4 */
    QV_AT(0x0272BE) qv_cmp<uint16_t>(c, 64, DW(4));                                                            /*~ cmpi.w #64,d4 */
    QV_AT(0x0272C2) QV_JMP_CC(qv_cond(c, QV_CC_CS), 0x0272C2, 0x02641C);                                       /*~ bcs.w $2641C */
    // step: the switch word 0x901D12 while the delay and the count are both 0
    QV_AT(0x0272C6) SET_DW(1, qv_move<uint16_t>(c, 0));                                                        /*~ move.w #0,d1 */
    QV_AT(0x0272CA) qv_tst_at<uint16_t>(rt, 0x103B0A);                                                         /*~ tst.w $103B0A */
    QV_AT(0x0272D0) QV_BCC(qv_cond(c, QV_CC_NE), 0x0272D0, 0x0272F0);                                          /*~ bne.w $272F0 */
    QV_AT(0x0272D4) qv_tst_at<uint16_t>(rt, 0x103B00);                                                         /*~ tst.w $103B00 */
    QV_AT(0x0272DA) QV_BCC(qv_cond(c, QV_CC_NE), 0x0272DA, 0x0272F0);                                          /*~ bne.w $272F0 */
    QV_AT(0x0272DE) SET_DW(0, qv_load_at<uint16_t>(rt, 0xA00000));                                             /*~ move.w $A00000,d0 */
    QV_AT(0x0272E4) qv_btst<uint32_t>(c, D(0), 5);                                                             /*~ btst #5,d0 */
    QV_AT(0x0272E8) QV_BCC(qv_cond(c, QV_CC_EQ), 0x0272E8, 0x0272F0);                                          /*~ beq.w $272F0 */
    QV_AT(0x0272EC) SET_DW(1, qv_move<uint16_t>(c, 1));                                                        /*~ move.w #1,d1 */
    QV_AT(0x0272F0) qv_move_at<uint16_t>(rt, 0x901D12, DW(1));                                                 /*~ move.w d1,$901D12 */
    // step: the launch delay, then the ready byte and its sound once
    QV_AT(0x0272F6) qv_subi_at<uint16_t>(rt, 1, 0x103B0A);                                                     /*~ subq.w #1,$103B0A */
    QV_AT(0x0272FC) QV_BCC(qv_cond(c, QV_CC_MI), 0x0272FC, 0x027300);                                          /*~ bmi.s $27300 */
    QV_AT(0x0272FE) QV_RTS(0x0272FE);                                                                          // rts
    QV_AT(0x027300) qv_clr_at<uint16_t>(rt, 0x103B0A);                                                         /*~ clr.w $103B0A */
    QV_AT(0x027306) qv_tst_at<uint16_t>(rt, 0x103B00);                                                         /*~ tst.w $103B00 */
    QV_AT(0x02730C) QV_BCC(qv_cond(c, QV_CC_EQ), 0x02730C, 0x027326);                                          /*~ beq.w $27326 */
    QV_AT(0x027310) qv_tst_at<uint8_t>(rt, 0x901C20);                                                          /*~ tst.b $901C20 */
    QV_AT(0x027316) QV_BCC(qv_cond(c, QV_CC_NE), 0x027316, 0x027320);                                          /*~ bne.s $27320 */
    QV_AT(0x027318) qv_move_at<uint16_t>(rt, 0x102040, 1);                                                     /*~ move.w #1,$102040 */
    QV_AT(0x027320) qv_scc_at(rt, QV_CC_T, 0x901C20);                                                          /*~ st $901C20 */
    QV_AT(0x027326) QV_RTS(0x027326);                                                                          // rts
    QV_END(master_play_update_tail)
}

uint32_t master_target_lead_1129(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x027590)
    QV_AT(0x027590) SET_DW(0, qv_load_at<uint16_t>(rt, 0x10CFBC));                                             /*~ move.w $10CFBC,d0 */
    QV_AT(0x027596) SET_D(0, qv_muls(c, 1129, DW(0)));                                                         /*~ muls.w #1129,d0 */
    QV_AT(0x02759A) SET_D(1, qv_muls(c, 1129, DW(1)));                                                         /*~ muls.w #1129,d1 */
    QV_AT(0x02759E) SET_D(0, qv_swap(c, D(0)));                                                                /*~ swap d0 */
    QV_AT(0x0275A0) SET_D(1, qv_swap(c, D(1)));                                                                /*~ swap d1 */
    QV_AT(0x0275A2) SET_DW(1, qv_neg<uint16_t>(c, DW(1)));                                                     /*~ neg.w d1 */
    QV_AT(0x0275A4) SET_DW(0, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 0, D(5), true)), DW(0))); /*~ add.w 0(a2,d5.w),d0 */
    QV_AT(0x0275A8) SET_DW(1, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 2, D(5), true)), DW(1))); /*~ add.w 2(a2,d5.w),d1 */
    QV_AT(0x0275AC) QV_RTS(0x0275AC);                                                                          // rts
    QV_END(master_target_lead_1129)
}

// The first own shot's height below the box's limit, then z and x inside the
// box of half sizes +4 / +6 around the box point at A1.
uint32_t master_box_test_shot0(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x027662)
    QV_AT(0x027662) SET_A(0, 0x103A00);                                                                        /*~ lea $103A00,a0 */
    QV_AT(0x027668) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0) + 10)));                           /*~ move.w 10(a0),d0 */
    QV_AT(0x02766C) qv_cmp<uint16_t>(c, qv_rd<uint16_t>(rt, A(1) + 8), DW(0));                                 /*~ cmp.w 8(a1),d0 */
    QV_AT(0x027670) QV_BCC(qv_cond(c, QV_CC_CC), 0x027670, 0x0276A8);                                          /*~ bcc.w $276A8 */
    QV_AT(0x027674) SET_DW(3, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1) + 4)));                            /*~ move.w 4(a1),d3 */
    QV_AT(0x027678) SET_DW(2, qv_move<uint16_t>(c, DW(3)));                                                    /*~ move.w d3,d2 */
    QV_AT(0x02767A) SET_DW(2, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, A(1)), DW(2)));                          /*~ add.w (a1),d2 */
    QV_AT(0x02767C) SET_DW(3, qv_add<uint16_t>(c, DW(3), DW(3)));                                              /*~ add.w d3,d3 */
    QV_AT(0x02767E) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1) + 6)));                            /*~ move.w 6(a1),d1 */
    QV_AT(0x027682) SET_DW(0, qv_move<uint16_t>(c, DW(1)));                                                    /*~ move.w d1,d0 */
    QV_AT(0x027684) SET_DW(0, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, A(1) + 2), DW(0)));                      /*~ add.w 2(a1),d0 */
    QV_AT(0x027688) SET_DW(1, qv_add<uint16_t>(c, DW(1), DW(1)));                                              /*~ add.w d1,d1 */
    // step: z by the sign, x by the borrow
    QV_AT(0x02768A) SET_DW(5, qv_move<uint16_t>(c, DW(0)));                                                    /*~ move.w d0,d5 */
    QV_AT(0x02768C) SET_DW(5, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, A(0) + 2), DW(5)));                      /*~ sub.w 2(a0),d5 */
    QV_AT(0x027690) QV_BCC(qv_cond(c, QV_CC_MI), 0x027690, 0x0276A8);                                          /*~ bmi.w $276A8 */
    QV_AT(0x027694) qv_cmp<uint16_t>(c, DW(1), DW(5));                                                         /*~ cmp.w d1,d5 */
    QV_AT(0x027696) QV_BCC(qv_cond(c, QV_CC_CC), 0x027696, 0x0276A8);                                          /*~ bcc.s $276A8 */
    QV_AT(0x027698) SET_DW(5, qv_move<uint16_t>(c, DW(2)));                                                    /*~ move.w d2,d5 */
    QV_AT(0x02769A) SET_DW(5, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, A(0)), DW(5)));                          /*~ sub.w (a0),d5 */
    QV_AT(0x02769C) QV_BCC(qv_cond(c, QV_CC_CS), 0x02769C, 0x0276A8);                                          /*~ bcs.s $276A8 */
    QV_AT(0x02769E) qv_cmp<uint16_t>(c, DW(3), DW(5));                                                         /*~ cmp.w d3,d5 */
    QV_AT(0x0276A0) QV_BCC(qv_cond(c, QV_CC_CC), 0x0276A0, 0x0276A8);                                          /*~ bcc.s $276A8 */
    QV_AT(0x0276A2) qv_scc_at(rt, QV_CC_T, 0x100992);                                                          /*~ st $100992 */
    QV_AT(0x0276A8) QV_RTS(0x0276A8);                                                                          // rts
    QV_END(master_box_test_shot0)
}

// With the first burst entry free it goes on in the own-shot burst fill at
// 0x027806 (D1, that loop's count, as it came); else the second entry.
uint32_t master_shot_burst_add_b(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x02785C)
    QV_AT(0x02785C) SET_A(5, 0x103820);                                                                        /*~ lea $103820,a5 */
    QV_AT(0x027862) qv_tst<uint16_t>(c, qv_rd<uint16_t>(rt, A(5) + 6));                                        /*~ tst.w 6(a5) */
    QV_AT(0x027866) QV_JMP_CC(qv_cond(c, QV_CC_EQ), 0x027866, 0x027806);                                       /*~ beq.w $27806 */
    QV_AT(0x02786A) SET_D(0, qv_moveq(c, 16));                                                                 /*~ moveq #16,d0 */
    QV_AT(0x02786C) qv_tst<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(5), 6, D(0), true)));                  /*~ tst.w 6(a5,d0.w) */
    QV_AT(0x027870) QV_BCC(qv_cond(c, QV_CC_NE), 0x027870, 0x0278C2);                                          /*~ bne.w $278C2 */
    QV_AT(0x027874) qv_wr<uint16_t>(rt, qv_ea_idx(A(5), 0, D(0), true), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(4), 0, D(4), true))));   /*~ move.w 0(a4,d4.w),0(a5,d0.w) */
    QV_AT(0x02787A) qv_wr<uint16_t>(rt, qv_ea_idx(A(5), 4, D(0), true), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(4), 2, D(4), true))));   /*~ move.w 2(a4,d4.w),4(a5,d0.w) */
    QV_AT(0x027880) qv_wr<uint16_t>(rt, qv_ea_idx(A(5), 2, D(0), true), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(4), 10, D(4), true))));  /*~ move.w 10(a4,d4.w),2(a5,d0.w) */
    QV_AT(0x027886) qv_wr<uint16_t>(rt, qv_ea_idx(A(5), 6, D(0), true), qv_move<uint16_t>(c, 150));           /*~ move.w #150,6(a5,d0.w) */
    // step: the burst marker words and the first countdown value
    QV_AT(0x02788C) qv_move_at<uint16_t>(rt, 0x900E10, qv_rd<uint16_t>(rt, qv_ea_idx(A(4), 0, D(4), true)));  /*~ move.w 0(a4,d4.w),$900E10 */
    QV_AT(0x027894) qv_move_at<uint16_t>(rt, 0x900E14, qv_rd<uint16_t>(rt, qv_ea_idx(A(4), 2, D(4), true)));  /*~ move.w 2(a4,d4.w),$900E14 */
    QV_AT(0x02789C) qv_move_at<uint16_t>(rt, 0x900E12, qv_rd<uint16_t>(rt, qv_ea_idx(A(4), 10, D(4), true))); /*~ move.w 10(a4,d4.w),$900E12 */
    QV_AT(0x0278A4) SET_A(0, 0x027732);                                                                        /*~ lea $27732(pc),a0 */
    QV_AT(0x0278A8) qv_move_at<uint16_t>(rt, 0x900E18, uint16_t(0));                                           /*~ move.w #0,$900E18 */
    QV_AT(0x0278B0) SET_D(0, qv_moveq(c, 0));                                                                  /*~ moveq #0,d0 */
    QV_AT(0x0278B2) SET_DW(0, qv_load_at<uint16_t>(rt, 0x900E18));                                             /*~ move.w $900E18,d0 */
    QV_AT(0x0278B8) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                                              /*~ add.w d0,d0 */
    QV_AT(0x0278BA) qv_move_at<uint16_t>(rt, 0x900E16, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 0, D(0), true)));  /*~ move.w 0(a0,d0.w),$900E16 */
    QV_AT(0x0278C2) QV_RTS(0x0278C2);                                                                          // rts
    QV_END(master_shot_burst_add_b)
}

// The three words 0x104480-0x104484: a zero word is noted (its address in
// 0x10CFC2, the flag 0x10CFC0, the count in D0), any other counted down.
uint32_t master_countdown_words_104480(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x027958)
    QV_AT(0x027958) qv_clr_at<uint8_t>(rt, 0x10CFC0);                                                          /*~ clr.b $10CFC0 */
    QV_AT(0x02795E) SET_DW(0, qv_move<uint16_t>(c, 0));                                                        /*~ move.w #0,d0 */
    QV_AT(0x027962) SET_A(0, 0x104480);                                                                        /*~ lea $104480,a0 */
    QV_AT(0x027968) SET_DW(1, qv_move<uint16_t>(c, 2));                                                        /*~ move.w #2,d1 */
    QV_AT(0x02796C) qv_tst<uint16_t>(c, qv_rd<uint16_t>(rt, A(0)));                                            /*~ tst.w (a0) */
    QV_AT(0x02796E) QV_BCC(qv_cond(c, QV_CC_NE), 0x02796E, 0x027984);                                          /*~ bne.w $27984 */
    QV_AT(0x027972) qv_wr<uint32_t>(rt, 0x10CFC2, qv_move<uint32_t>(c, A(0)));                                 /*~ move.l a0,$10CFC2 */
    QV_AT(0x027978) SET_DW(0, qv_add<uint16_t>(c, 1, DW(0)));                                                  /*~ addq.w #1,d0 */
    QV_AT(0x02797A) qv_scc_at(rt, QV_CC_T, 0x10CFC0);                                                          /*~ st $10CFC0 */
    QV_AT(0x027980) QV_GOTO(0x027980, 0x027986);                                                               /*~ bra.w $27986 */
    QV_AT(0x027984) qv_wr<uint16_t>(rt, A(0), qv_sub<uint16_t>(c, 1, qv_rd<uint16_t>(rt, A(0))));              /*~ subq.w #1,(a0) */
    QV_AT(0x027986) SET_A(0, A(0) + 2);                                                                        /*~ addq.l #2,a0 */
    QV_AT(0x027988) QV_DBCC(QV_CC_F, 1, 0x027988, 0x02796C);                                                   /*~ dbra d1,$2796C */
    QV_AT(0x02798C) qv_move_at<uint16_t>(rt, 0x103B00, DW(0));                                                 /*~ move.w d0,$103B00 */
    QV_AT(0x027992) QV_RTS(0x027992);                                                                          // rts
    QV_END(master_countdown_words_104480)
}

// The aim value from the angle error d in D0: |d| (0x8000 stays), at most
// 0x0800, shot +16 = 0x7FFF - 8 |d|.
#define AIM_TAIL(T)                                                                                                     \
    QV_ATL(T + 0x00, lt00) QV_BCCL(qv_cond(c, QV_CC_PL), T + 0x00, T + 0x04, lt04);       /*~ bpl.s +4 */             \
    QV_ATL(T + 0x02, lt02) SET_DW(0, qv_neg<uint16_t>(c, DW(0)));                          /*~ neg.w d0 */             \
    QV_ATL(T + 0x04, lt04) qv_cmp<uint16_t>(c, 0x0800, DW(0));                             /*~ cmpi.w #$800,d0 */      \
    QV_ATL(T + 0x08, lt08) QV_BCCL(qv_cond(c, QV_CC_CS), T + 0x08, T + 0x0E, lt0e);       /*~ bcs.s +6 */             \
    QV_ATL(T + 0x0A, lt0a) SET_DW(0, qv_move<uint16_t>(c, 0x0800));                        /*~ move.w #$800,d0 */      \
    QV_ATL(T + 0x0E, lt0e) SET_D(0, qv_mulu(c, 8, DW(0)));                                 /*~ mulu.w #8,d0 */         \
    QV_ATL(T + 0x12, lt12) SET_DW(1, qv_move<uint16_t>(c, 0x7FFF));                        /*~ move.w #$7FFF,d1 */     \
    QV_ATL(T + 0x16, lt16) SET_DW(1, qv_sub<uint16_t>(c, DW(0), DW(1)));                   /*~ sub.w d0,d1 */          \
    QV_ATL(T + 0x18, lt18) qv_wr<uint16_t>(rt, qv_ea_idx(A(4), 16, D(4), true), qv_move<uint16_t>(c, DW(1)));  /*~ move.w d1,16(a4,d4.w) */ \
    QV_ATL(T + 0x1C, lt1c) QV_RTS(T + 0x1C);                                               /* rts */
#define AIM_TAIL_CASES(T) T, T + 0x02, T + 0x04, T + 0x08, T + 0x0A, T + 0x0E, T + 0x12, T + 0x16, T + 0x18, T + 0x1C

uint32_t master_aim_value(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x027996)
    QV_AT(0x027996) SET_A(3, 0x107880);                                                                        /*~ lea $107880,a3 */
    QV_AT(0x02799C) qv_tst_at<uint16_t>(rt, 0x902012);                                                         /*~ tst.w $902012 */
    QV_AT(0x0279A2) QV_BCC(qv_cond(c, QV_CC_EQ), 0x0279A2, 0x0279BE);                                          /*~ beq.w $279BE */
    // step: single-target mode: the one record's bearing against the own heading
    QV_AT(0x0279A6) SET_D(5, qv_moveq(c, 0));                                                                  /*~ moveq #0,d5 */
    QV_AT(0x0279A8) SET_DW(5, qv_load_at<uint16_t>(rt, 0x900216));                                             /*~ move.w $900216,d5 */
    QV_AT(0x0279AE) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(3), 72, D(5), true))));    /*~ move.w 72(a3,d5.w),d0 */
    QV_AT(0x0279B2) SET_DW(1, qv_load_at<uint16_t>(rt, 0x100106));                                             /*~ move.w $100106,d1 */
    QV_AT(0x0279B8) SET_DW(0, qv_sub<uint16_t>(c, DW(1), DW(0)));                                              /*~ sub.w d1,d0 */
    QV_AT(0x0279BA) QV_GOTOL(0x0279BA, 0x027A0C, lt00);                                                              /*~ bra.w $27A0C */
    // step: otherwise the smallest error over the active records
    QV_AT(0x0279BE) SET_A(2, 0x904000);                                                                        /*~ lea $904000,a2 */
    QV_AT(0x0279C4) SET_D(6, qv_move<uint32_t>(c, 0x7FFF));                                                    /*~ move.l #$7FFF,d6 */
    QV_AT(0x0279CA) SET_D(5, qv_moveq(c, 0));                                                                  /*~ moveq #0,d5 */
    QV_AT(0x0279CC) SET_DW(5, qv_load_at<uint16_t>(rt, 0x900A10));                                             /*~ move.w $900A10,d5 */
    QV_AT(0x0279D2) SET_DW(7, qv_load_at<uint16_t>(rt, 0x900A00));                                             /*~ move.w $900A00,d7 */
    QV_AT(0x0279D8) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 20, D(5), true))));    /*~ move.w 20(a2,d5.w),d0 */
    QV_AT(0x0279DC) SET_DW(0, qv_and<uint16_t>(c, 6, DW(0)));                                                  /*~ andi.w #6,d0 */
    QV_AT(0x0279E0) QV_BCC(qv_cond(c, QV_CC_EQ), 0x0279E0, 0x027A00);                                          /*~ beq.w $27A00 */
    QV_AT(0x0279E4) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(3), 72, D(5), true))));    /*~ move.w 72(a3,d5.w),d1 */
    QV_AT(0x0279E8) SET_DW(0, qv_load_at<uint16_t>(rt, 0x100106));                                             /*~ move.w $100106,d0 */
    QV_AT(0x0279EE) SET_DW(1, qv_sub<uint16_t>(c, DW(0), DW(1)));                                              /*~ sub.w d0,d1 */
    QV_AT(0x0279F0) qv_tst<uint16_t>(c, DW(1));                                                                /*~ tst.w d1 */
    QV_AT(0x0279F2) QV_BCC(qv_cond(c, QV_CC_PL), 0x0279F2, 0x0279F8);                                          /*~ bpl.w $279F8 */
    QV_AT(0x0279F6) SET_DW(1, qv_neg<uint16_t>(c, DW(1)));                                                     /*~ neg.w d1 */
    QV_AT(0x0279F8) qv_cmp<uint16_t>(c, DW(6), DW(1));                                                         /*~ cmp.w d6,d1 */
    QV_AT(0x0279FA) QV_BCC(qv_cond(c, QV_CC_CC), 0x0279FA, 0x027A00);                                          /*~ bcc.w $27A00 */
    QV_AT(0x0279FE) SET_DW(6, qv_move<uint16_t>(c, DW(1)));                                                    /*~ move.w d1,d6 */
    QV_AT(0x027A00) SET_DW(5, qv_add<uint16_t>(c, 0x100, DW(5)));                                              /*~ addi.w #$100,d5 */
    QV_AT(0x027A04) QV_DBCC(QV_CC_F, 7, 0x027A04, 0x0279D8);                                                   /*~ dbra d7,$279D8 */
    QV_AT(0x027A08) SET_D(0, qv_moveq(c, 0));                                                                  /*~ moveq #0,d0 */
    QV_AT(0x027A0A) SET_DW(0, qv_move<uint16_t>(c, DW(6)));                                                    /*~ move.w d6,d0 */
    // step: the aim value
    AIM_TAIL(0x027A0C)
    QV_END(master_aim_value)
}

// The range class by the squared distance in D0: 32 from 0x400000 on, 64 from
// 0x100000 on, else 96, into shot +22.
#define RANGE_CLASS(T)                                                                                                  \
    QV_ATL(T + 0x00, lr00) SET_DW(1, qv_move<uint16_t>(c, 32));                            /*~ move.w #32,d1 */        \
    QV_ATL(T + 0x04, lr04) qv_cmp<uint32_t>(c, 0x400000, D(0));                            /*~ cmpi.l #$400000,d0 */   \
    QV_ATL(T + 0x0A, lr0a) QV_BCCL(qv_cond(c, QV_CC_CC), T + 0x0A, T + 0x1C, lr1c);       /*~ bcc.s store */          \
    QV_ATL(T + 0x0C, lr0c) SET_DW(1, qv_move<uint16_t>(c, 64));                            /*~ move.w #64,d1 */        \
    QV_ATL(T + 0x10, lr10) qv_cmp<uint32_t>(c, 0x100000, D(0));                            /*~ cmpi.l #$100000,d0 */   \
    QV_ATL(T + 0x16, lr16) QV_BCCL(qv_cond(c, QV_CC_CC), T + 0x16, T + 0x1C, lr1c);       /*~ bcc.s store */          \
    QV_ATL(T + 0x18, lr18) SET_DW(1, qv_move<uint16_t>(c, 96));                            /*~ move.w #96,d1 */        \
    QV_ATL(T + 0x1C, lr1c) qv_wr<uint16_t>(rt, qv_ea_idx(A(4), 22, D(4), true), qv_move<uint16_t>(c, DW(1)));  /*~ move.w d1,22(a4,d4.w) */ \
    QV_ATL(T + 0x20, lr20) QV_RTS(T + 0x20);                                               /* rts */
#define RANGE_CLASS_CASES(T) T, T + 0x04, T + 0x0A, T + 0x0C, T + 0x10, T + 0x16, T + 0x18, T + 0x1C, T + 0x20

uint32_t master_range_class(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x027A2A)
    QV_AT(0x027A2A) SET_A(3, 0x107880);                                                                        /*~ lea $107880,a3 */
    QV_AT(0x027A30) qv_cmpi_at<uint16_t>(rt, 0, 0x902012);                                                     /*~ cmpi.w #0,$902012 */
    QV_AT(0x027A38) QV_BCC(qv_cond(c, QV_CC_NE), 0x027A38, 0x027A58);                                          /*~ bne.w $27A58 */
    // step: every record keeps its squared distance of the launch in +68
    QV_AT(0x027A3C) SET_DW(5, qv_load_at<uint16_t>(rt, 0x900A10));                                             /*~ move.w $900A10,d5 */
    QV_AT(0x027A42) SET_DW(7, qv_load_at<uint16_t>(rt, 0x900A00));                                             /*~ move.w $900A00,d7 */
    QV_AT(0x027A48) qv_wr<uint32_t>(rt, qv_ea_idx(A(3), 68, D(5), true), qv_move<uint32_t>(c, qv_rd<uint32_t>(rt, qv_ea_idx(A(3), 64, D(5), true))));  /*~ move.l 64(a3,d5.w),68(a3,d5.w) */
    QV_AT(0x027A4E) SET_DW(5, qv_add<uint16_t>(c, 0x100, DW(5)));                                              /*~ addi.w #$100,d5 */
    QV_AT(0x027A52) QV_DBCC(QV_CC_F, 7, 0x027A52, 0x027A48);                                                   /*~ dbra d7,$27A48 */
    QV_AT(0x027A56) QV_RTS(0x027A56);                                                                          // rts
    // step: single-target mode: the class of the one record into the shot
    QV_AT(0x027A58) SET_DW(5, qv_load_at<uint16_t>(rt, 0x900216));                                             /*~ move.w $900216,d5 */
    QV_AT(0x027A5E) SET_D(0, qv_move<uint32_t>(c, qv_rd<uint32_t>(rt, qv_ea_idx(A(3), 64, D(5), true))));     /*~ move.l 64(a3,d5.w),d0 */
    RANGE_CLASS(0x027A62)
    QV_END(master_range_class)
}

// The sum S of the words 0x100930 and 0x100934 read twice, each time through
// the curve entry (|S| >> 4) & 0x1FF of the ROM table 0x027B3C: the bearing
// window (0x0C00 + T / 2 up to 0x1400, or 0x0C00 - T / 16 down to 0x0B00)
// and the gain addend (T up to 0x1000, or -2 T, unsigned, at least 0xE400).
uint32_t master_curve_103b18(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x027A84)
    // step: the bearing window
    QV_AT(0x027A84) SET_DW(0, qv_load_at<uint16_t>(rt, 0x100930));                                             /*~ move.w $100930,d0 */
    QV_AT(0x027A8A) SET_DW(0, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, 0x100934), DW(0)));                      /*~ add.w $100934,d0 */
    QV_AT(0x027A90) QV_BCC(qv_cond(c, QV_CC_MI), 0x027A90, 0x027AB4);                                          /*~ bmi.s $27AB4 */
    QV_AT(0x027A92) SET_DW(0, qv_lsr<uint16_t>(c, DW(0), 3));                                                  /*~ lsr.w #3,d0 */
    QV_AT(0x027A94) SET_DW(0, qv_and<uint16_t>(c, 0x3FE, DW(0)));                                              /*~ andi.w #$3FE,d0 */
    QV_AT(0x027A98) SET_A(0, 0x027B3C);                                                                        /*~ lea $27B3C(pc),a0 */
    QV_AT(0x027A9C)                                                                                            /*~ nop */
    QV_AT(0x027A9E) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 0, D(0), true))));     /*~ move.w 0(a0,d0.w),d0 */
    QV_AT(0x027AA2) SET_DW(0, qv_asr<uint16_t>(c, DW(0), 1));                                                  /*~ asr.w #1,d0 */
    QV_AT(0x027AA4) SET_DW(0, qv_add<uint16_t>(c, 0x0C00, DW(0)));                                             /*~ addi.w #$C00,d0 */
    QV_AT(0x027AA8) qv_cmp<uint16_t>(c, 0x1400, DW(0));                                                        /*~ cmpi.w #$1400,d0 */
    QV_AT(0x027AAC) QV_BCC(qv_cond(c, QV_CC_CS), 0x027AAC, 0x027AD8);                                          /*~ bcs.s $27AD8 */
    QV_AT(0x027AAE) SET_DW(0, qv_move<uint16_t>(c, 0x1400));                                                   /*~ move.w #$1400,d0 */
    QV_AT(0x027AB2) QV_GOTO(0x027AB2, 0x027AD8);                                                               /*~ bra.s $27AD8 */
    QV_AT(0x027AB4) SET_DW(0, qv_neg<uint16_t>(c, DW(0)));                                                     /*~ neg.w d0 */
    QV_AT(0x027AB6) SET_DW(0, qv_lsr<uint16_t>(c, DW(0), 3));                                                  /*~ lsr.w #3,d0 */
    QV_AT(0x027AB8) SET_DW(0, qv_and<uint16_t>(c, 0x3FE, DW(0)));                                              /*~ andi.w #$3FE,d0 */
    QV_AT(0x027ABC) SET_A(0, 0x027B3C);                                                                        /*~ lea $27B3C(pc),a0 */
    QV_AT(0x027AC0)                                                                                            /*~ nop */
    QV_AT(0x027AC2) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 0, D(0), true))));     /*~ move.w 0(a0,d0.w),d0 */
    QV_AT(0x027AC6) SET_DW(0, qv_neg<uint16_t>(c, DW(0)));                                                     /*~ neg.w d0 */
    QV_AT(0x027AC8) SET_DW(0, qv_asr<uint16_t>(c, DW(0), 4));                                                  /*~ asr.w #4,d0 */
    QV_AT(0x027ACA) SET_DW(0, qv_add<uint16_t>(c, 0x0C00, DW(0)));                                             /*~ addi.w #$C00,d0 */
    QV_AT(0x027ACE) qv_cmp<uint16_t>(c, 0x0B00, DW(0));                                                        /*~ cmpi.w #$B00,d0 */
    QV_AT(0x027AD2) QV_BCC(qv_cond(c, QV_CC_CC), 0x027AD2, 0x027AD8);                                          /*~ bcc.s $27AD8 */
    QV_AT(0x027AD4) SET_DW(0, qv_move<uint16_t>(c, 0x0B00));                                                   /*~ move.w #$B00,d0 */
    QV_AT(0x027AD8) qv_move_at<uint16_t>(rt, 0x901850, DW(0));                                                 /*~ move.w d0,$901850 */
    QV_AT(0x027ADE) qv_move_at<uint16_t>(rt, 0x103B18, DW(0));                                                 /*~ move.w d0,$103B18 */
    // step: the gain addend
    QV_AT(0x027AE4) SET_DW(0, qv_load_at<uint16_t>(rt, 0x100930));                                             /*~ move.w $100930,d0 */
    QV_AT(0x027AEA) SET_DW(0, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, 0x100934), DW(0)));                      /*~ add.w $100934,d0 */
    QV_AT(0x027AF0) QV_BCC(qv_cond(c, QV_CC_MI), 0x027AF0, 0x027B0E);                                          /*~ bmi.s $27B0E */
    QV_AT(0x027AF2) SET_DW(0, qv_lsr<uint16_t>(c, DW(0), 3));                                                  /*~ lsr.w #3,d0 */
    QV_AT(0x027AF4) SET_DW(0, qv_and<uint16_t>(c, 0x3FE, DW(0)));                                              /*~ andi.w #$3FE,d0 */
    QV_AT(0x027AF8) SET_A(0, 0x027B3C);                                                                        /*~ lea $27B3C(pc),a0 */
    QV_AT(0x027AFC)                                                                                            /*~ nop */
    QV_AT(0x027AFE) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 0, D(0), true))));     /*~ move.w 0(a0,d0.w),d0 */
    QV_AT(0x027B02) qv_cmp<uint16_t>(c, 0x1000, DW(0));                                                        /*~ cmpi.w #$1000,d0 */
    QV_AT(0x027B06) QV_BCC(qv_cond(c, QV_CC_CS), 0x027B06, 0x027B2E);                                          /*~ bcs.s $27B2E */
    QV_AT(0x027B08) SET_DW(0, qv_move<uint16_t>(c, 0x1000));                                                   /*~ move.w #$1000,d0 */
    QV_AT(0x027B0C) QV_GOTO(0x027B0C, 0x027B2E);                                                               /*~ bra.s $27B2E */
    QV_AT(0x027B0E) SET_DW(0, qv_neg<uint16_t>(c, DW(0)));                                                     /*~ neg.w d0 */
    QV_AT(0x027B10) SET_DW(0, qv_lsr<uint16_t>(c, DW(0), 3));                                                  /*~ lsr.w #3,d0 */
    QV_AT(0x027B12) SET_DW(0, qv_and<uint16_t>(c, 0x3FE, DW(0)));                                              /*~ andi.w #$3FE,d0 */
    QV_AT(0x027B16) SET_A(0, 0x027B3C);                                                                        /*~ lea $27B3C(pc),a0 */
    QV_AT(0x027B1A)                                                                                            /*~ nop */
    QV_AT(0x027B1C) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 0, D(0), true))));     /*~ move.w 0(a0,d0.w),d0 */
    QV_AT(0x027B20) SET_DW(0, qv_neg<uint16_t>(c, DW(0)));                                                     /*~ neg.w d0 */
    QV_AT(0x027B22) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                                              /*~ add.w d0,d0 */
    QV_AT(0x027B24) qv_cmp<uint16_t>(c, 0xE400, DW(0));                                                        /*~ cmpi.w #$E400,d0 */
    QV_AT(0x027B28) QV_BCC(qv_cond(c, QV_CC_CC), 0x027B28, 0x027B2E);                                          /*~ bcc.s $27B2E */
    QV_AT(0x027B2A) SET_DW(0, qv_move<uint16_t>(c, 0xE400));                                                   /*~ move.w #$E400,d0 */
    QV_AT(0x027B2E) qv_move_at<uint16_t>(rt, 0x901852, DW(0));                                                 /*~ move.w d0,$901852 */
    QV_AT(0x027B34) qv_move_at<uint16_t>(rt, 0x103B22, DW(0));                                                 /*~ move.w d0,$103B22 */
    QV_AT(0x027B3A) QV_RTS(0x027B3A);                                                                          // rts
    QV_END(master_curve_103b18)
}

// The end of the object-shot loop: the next shot of the pair, or the
// countdown mirror +114 (run out: held at 0, the ready byte +118 set while
// mirror +22 is non-zero), the two shots published into the shooter's record
// (+24.. and +48..), and the return for the shot routine with its registers.
uint32_t master_publish_pair(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x0292DA)
    QV_AT(0x0292DA) SET_DW(4, qv_add<uint16_t>(c, 32, DW(4)));                                                 /*~ addi.w #32,d4 */
    QV_AT(0x0292DE) qv_cmp<uint16_t>(c, qv_rd<uint16_t>(rt, 0x10CFD4), DW(4));                                 /*~ cmp.w $10CFD4,d4 */
    QV_AT(0x0292E4) QV_JMP_CC(qv_cond(c, QV_CC_CS), 0x0292E4, 0x028D46);                                       /*~ bcs.w $28D46 */
    // step: the countdown of the shooter's mirror record
    QV_AT(0x0292E8) qv_wr<uint16_t>(rt, A(3) + 114, qv_sub<uint16_t>(c, 1, qv_rd<uint16_t>(rt, A(3) + 114)));  /*~ subq.w #1,114(a3) */
    QV_AT(0x0292EC) QV_BCC(qv_cond(c, QV_CC_PL), 0x0292EC, 0x0292FE);                                          /*~ bpl.w $292FE */
    QV_AT(0x0292F0) qv_wr<uint16_t>(rt, A(3) + 114, qv_clr<uint16_t>(c));                                      /*~ clr.w 114(a3) */
    QV_AT(0x0292F4) qv_tst<uint16_t>(c, qv_rd<uint16_t>(rt, A(3) + 22));                                       /*~ tst.w 22(a3) */
    QV_AT(0x0292F8) QV_BCC(qv_cond(c, QV_CC_EQ), 0x0292F8, 0x0292FE);                                          /*~ beq.s $292FE */
    QV_AT(0x0292FA) qv_wr<uint8_t>(rt, A(3) + 118, qv_scc(c, QV_CC_T));                                        /*~ st 118(a3) */
    // step: the two shots into the shooter's record
    QV_AT(0x0292FE) SET_A(4, 0x103A00);                                                                        /*~ lea $103A00,a4 */
    QV_AT(0x029304) SET_DW(4, qv_load_at<uint16_t>(rt, 0x10CFD2));                                             /*~ move.w $10CFD2,d4 */
    QV_AT(0x02930A) SET_A(2, 0x904000);                                                                        /*~ lea $904000,a2 */
    QV_AT(0x029310) SET_DW(5, qv_load_at<uint16_t>(rt, 0x101C06));                                             /*~ move.w $101C06,d5 */
#define PUBLISH(AT, FROM, TO)                                                                                   \
    QV_AT(AT) qv_wr<uint16_t>(rt, qv_ea_idx(A(2), TO, D(5), true),                                              \
                              qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(4), FROM, D(4), true))));
    PUBLISH(0x029316, 0, 24)                                                                                   /*~ move.w 0(a4,d4.w),24(a2,d5.w) */
    PUBLISH(0x02931C, 10, 32)                                                                                  /*~ move.w 10(a4,d4.w),32(a2,d5.w) */
    PUBLISH(0x029322, 2, 26)                                                                                   /*~ move.w 2(a4,d4.w),26(a2,d5.w) */
    PUBLISH(0x029328, 4, 28)                                                                                   /*~ move.w 4(a4,d4.w),28(a2,d5.w) */
    PUBLISH(0x02932E, 12, 30)                                                                                  /*~ move.w 12(a4,d4.w),30(a2,d5.w) */
    QV_AT(0x029334) SET_DW(4, qv_add<uint16_t>(c, 32, DW(4)));                                                 /*~ addi.w #32,d4 */
    PUBLISH(0x029338, 0, 48)                                                                                   /*~ move.w 0(a4,d4.w),48(a2,d5.w) */
    PUBLISH(0x02933E, 10, 56)                                                                                  /*~ move.w 10(a4,d4.w),56(a2,d5.w) */
    PUBLISH(0x029344, 2, 50)                                                                                   /*~ move.w 2(a4,d4.w),50(a2,d5.w) */
    PUBLISH(0x02934A, 4, 52)                                                                                   /*~ move.w 4(a4,d4.w),52(a2,d5.w) */
    PUBLISH(0x029350, 12, 54)                                                                                  /*~ move.w 12(a4,d4.w),54(a2,d5.w) */
#undef PUBLISH
    // step: the shot routine's registers, and its return
    QV_AT(0x029356) qv_restore_all_regs(rt);                                                                   // movem.l (a7)+,d0-d7/a0-a6
    QV_AT(0x02935A) QV_RTS(0x02935A);                                                                          // rts
    QV_END(master_publish_pair)
}

uint32_t master_aim_value_rec(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x0296CC)
    QV_AT(0x0296CC) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(3) + 72)));                           /*~ move.w 72(a3),d0 */
    QV_AT(0x0296D0) SET_DW(0, qv_add<uint16_t>(c, 0x8000, DW(0)));                                             /*~ addi.w #$8000,d0 */
    QV_AT(0x0296D4) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, A(2) + 10), DW(0)));                     /*~ sub.w 10(a2),d0 */
    AIM_TAIL(0x0296D8)
    QV_END(master_aim_value_rec)
}

uint32_t master_range_class_rec(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x0296F6)
    QV_AT(0x0296F6) SET_D(0, qv_move<uint32_t>(c, qv_rd<uint32_t>(rt, A(3) + 64)));                            /*~ move.l 64(a3),d0 */
    RANGE_CLASS(0x0296FA)
    QV_END(master_range_class_rec)
}

uint32_t master_curve_reset(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x02971C)
    QV_AT(0x02971C) qv_move_at<uint16_t>(rt, 0x103B18, 0x0C00);                                                // move.w #$C00,$103B18
    QV_AT(0x029724) qv_move_at<uint16_t>(rt, 0x103B22, 0);                                                     // move.w #0,$103B22
    QV_AT(0x02972C) QV_RTS(0x02972C);                                                                          // rts
    QV_END(master_curve_reset)
}

namespace {
constexpr master_count_desc COUNT_1009B4 = {0x02806E, 0x1009B4};

const uint32_t master_play_update_tail_cases[] = {
    0x0272BA, 0x0272BE, 0x0272C2, 0x0272C6, 0x0272CA, 0x0272D0, 0x0272D4, 0x0272DA, 0x0272DE, 0x0272E4,
    0x0272E8, 0x0272EC, 0x0272F0, 0x0272F6, 0x0272FC, 0x0272FE, 0x027300, 0x027306, 0x02730C, 0x027310,
    0x027316, 0x027318, 0x027320, 0x027326,
};
const uint32_t master_target_lead_1129_cases[] = {
    0x027590, 0x027596, 0x02759A, 0x02759E, 0x0275A0, 0x0275A2, 0x0275A4, 0x0275A8, 0x0275AC,
};
const uint32_t master_box_test_shot0_cases[] = {
    0x027662, 0x027668, 0x02766C, 0x027670, 0x027674, 0x027678, 0x02767A, 0x02767C, 0x02767E, 0x027682,
    0x027684, 0x027688, 0x02768A, 0x02768C, 0x027690, 0x027694, 0x027696, 0x027698, 0x02769A, 0x02769C,
    0x02769E, 0x0276A0, 0x0276A2, 0x0276A8,
};
const uint32_t master_shot_burst_add_b_cases[] = {
    0x02785C, 0x027862, 0x027866, 0x02786A, 0x02786C, 0x027870, 0x027874, 0x02787A, 0x027880, 0x027886,
    0x02788C, 0x027894, 0x02789C, 0x0278A4, 0x0278A8, 0x0278B0, 0x0278B2, 0x0278B8, 0x0278BA, 0x0278C2,
};
const uint32_t master_countdown_words_104480_cases[] = {
    0x027958, 0x02795E, 0x027962, 0x027968, 0x02796C, 0x02796E, 0x027972, 0x027978, 0x02797A, 0x027980,
    0x027984, 0x027986, 0x027988, 0x02798C, 0x027992,
};
const uint32_t master_aim_value_cases[] = {
    0x027996, 0x02799C, 0x0279A2, 0x0279A6, 0x0279A8, 0x0279AE, 0x0279B2, 0x0279B8, 0x0279BA, 0x0279BE,
    0x0279C4, 0x0279CA, 0x0279CC, 0x0279D2, 0x0279D8, 0x0279DC, 0x0279E0, 0x0279E4, 0x0279E8, 0x0279EE,
    0x0279F0, 0x0279F2, 0x0279F6, 0x0279F8, 0x0279FA, 0x0279FE, 0x027A00, 0x027A04, 0x027A08, 0x027A0A,
    AIM_TAIL_CASES(0x027A0C),
};
const uint32_t master_range_class_cases[] = {
    0x027A2A, 0x027A30, 0x027A38, 0x027A3C, 0x027A42, 0x027A48, 0x027A4E, 0x027A52, 0x027A56, 0x027A58,
    0x027A5E, RANGE_CLASS_CASES(0x027A62),
};
const uint32_t master_curve_103b18_cases[] = {
    0x027A84, 0x027A8A, 0x027A90, 0x027A92, 0x027A94, 0x027A98, 0x027A9C, 0x027A9E, 0x027AA2, 0x027AA4,
    0x027AA8, 0x027AAC, 0x027AAE, 0x027AB2, 0x027AB4, 0x027AB6, 0x027AB8, 0x027ABC, 0x027AC0, 0x027AC2,
    0x027AC6, 0x027AC8, 0x027ACA, 0x027ACE, 0x027AD2, 0x027AD4, 0x027AD8, 0x027ADE, 0x027AE4, 0x027AEA,
    0x027AF0, 0x027AF2, 0x027AF4, 0x027AF8, 0x027AFC, 0x027AFE, 0x027B02, 0x027B06, 0x027B08, 0x027B0C,
    0x027B0E, 0x027B10, 0x027B12, 0x027B16, 0x027B1A, 0x027B1C, 0x027B20, 0x027B22, 0x027B24, 0x027B28,
    0x027B2A, 0x027B2E, 0x027B34, 0x027B3A,
};
const uint32_t master_publish_pair_cases[] = {
    0x0292DA, 0x0292DE, 0x0292E4, 0x0292E8, 0x0292EC, 0x0292F0, 0x0292F4, 0x0292F8, 0x0292FA, 0x0292FE,
    0x029304, 0x02930A, 0x029310, 0x029316, 0x02931C, 0x029322, 0x029328, 0x02932E, 0x029334, 0x029338,
    0x02933E, 0x029344, 0x02934A, 0x029350, 0x029356, 0x02935A,
};
const uint32_t master_aim_value_rec_cases[] = {0x0296CC, 0x0296D0, 0x0296D4, AIM_TAIL_CASES(0x0296D8)};
const uint32_t master_range_class_rec_cases[] = {0x0296F6, RANGE_CLASS_CASES(0x0296FA)};
const uint32_t master_curve_reset_cases[] = {0x02971C, 0x029724, 0x02972C};

// The first two words of the curve table and the long table of the fire
// sounds, decoded as code.
constexpr x68_stretch rows[] = {
    x68_row(0x027B3C, 0x027B3C, 0x027B40, 2, X68_FALLS_OFF, 0x027B44),
    x68_row_until(0x02809A, 0x02809A, 0x02810A, X68_FALLS_OFF),
};
}  // namespace
#undef AIM_TAIL
#undef AIM_TAIL_CASES
#undef RANGE_CLASS
#undef RANGE_CLASS_CASES

#define PS_FN(name, entry, last, n) {#name, entry, last, n, name, name##_cases, std::size(name##_cases)}
extern const qv_fn_desc master_play_support_fns[] = {
    PS_FN(master_play_update_tail, 0x0272BA, 0x027326, 24),
    PS_FN(master_target_lead_1129, 0x027590, 0x0275AC, 9),
    {"master_box_test_128", 0x02762A, 0x027660, 21, master_box_test_128_body<0x02762A>, master_box_test_128_cases<0x02762A>.data(),
     master_box_test_128_cases<0x02762A>.size()},
    PS_FN(master_box_test_shot0, 0x027662, 0x0276A8, 24),
    PS_FN(master_shot_burst_add_b, 0x02785C, 0x0278C2, 20),
    PS_FN(master_countdown_words_104480, 0x027958, 0x027992, 15),
    PS_FN(master_aim_value, 0x027996, 0x027A28, 40),
    PS_FN(master_range_class, 0x027A2A, 0x027A82, 20),
    PS_FN(master_curve_103b18, 0x027A84, 0x027B3A, 54),
    x68_stretch_desc<&qvm_rt, rows, 0>("master_curve_table_code"),
    {"master_count_1009b4", 0x02806E, 0x028082, 5, master_count_body<COUNT_1009B4>, master_count_cases<0x02806E>,
     std::size(master_count_cases<0x02806E>)},
    x68_stretch_desc<&qvm_rt, rows, 1>("master_data_code_02809a"),
    PS_FN(master_publish_pair, 0x0292DA, 0x02935A, 26),
    PS_FN(master_aim_value_rec, 0x0296CC, 0x0296F4, 13),
    PS_FN(master_range_class_rec, 0x0296F6, 0x02971A, 10),
    PS_FN(master_curve_reset, 0x02971C, 0x02972C, 3),
};
#undef PS_FN
extern const uint32_t master_play_support_fns_n = std::size(master_play_support_fns);
