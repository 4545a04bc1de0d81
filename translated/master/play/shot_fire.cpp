// The gun of one object record (offset word 0x101C02, its block of eight
// shots at 0x105800 + word 0x101C04), once per record and frame of play. The
// registers are saved on entry and restored at the end.
//
// Fire decision: an active record while firing is on (0x100964 set,
// 0x100FF0 clear); a gun that may fire (mirror +96 set, 0x100960 clear, not
// exhausted, energy +80 at least 1280, else exhausted) goes to the recovery;
// then the bearing window (mirror +72 + 0x8000 - heading + 0x101C22 below the
// width 0x101C24). A frame in the window pays the cost +28; with the reload
// +92 run out and a free shot, the shot is fired from the muzzle of the
// record's kind (ROM 0x028BE6) with the reload time +26 (longer below 3072
// energy). Every frame the reload counts down, active shots fly a step
// (master_sincos_b), lifetimes count down, shots in wall cells of the stage's
// map end, and shots that reach another active record of the tag end and mark
// it (mirror -114 = 3; a record before the first object also sets bit 2 of
// the firing record's +22).
#include <iterator>

#include "cpu68k/qv_kit.h"
#include "translated/master/play/shot_cell.h"

uint32_t master_shot_fire_direct(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x028636)
    QV_AT(0x028636) qv_save_all_regs(rt);                                                                       // movem.l d0-d7/a0-a6,-(a7)
    QV_AT(0x02863A) SET_A(2, 0x904000);                                                                         /*~ lea $904000,a2 */
    QV_AT(0x028640) SET_A(5, 0x107880);                                                                         /*~ lea $107880,a5 */
    QV_AT(0x028646) SET_DW(4, qv_load_at<uint16_t>(rt, 0x101C02));                                              /*~ move.w $101C02,d4 */
    QV_AT(0x02864C) QV_JMP(0x02864C, 0x0286CA);                                                                 /*~ bra.w $286CA */
    QV_END(master_shot_fire_direct)
}

uint32_t master_shot_fire(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x028650)
    QV_AT(0x028650) qv_save_all_regs(rt);                                                                       // movem.l d0-d7/a0-a6,-(a7)
    QV_AT(0x028654) SET_A(2, 0x904000);                                                                         /*~ lea $904000,a2 */
    QV_AT(0x02865A) SET_A(5, 0x107880);                                                                         /*~ lea $107880,a5 */
    QV_AT(0x028660) SET_DW(4, qv_load_at<uint16_t>(rt, 0x101C02));                                              /*~ move.w $101C02,d4 */
    // step: fire decision: an active record while firing is on, a gun that may fire, the bearing window
    QV_AT(0x028666) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 20, D(4), true))));      /*~ move.w 20(a2,d4.w),d0 */
    QV_AT(0x02866A) SET_DW(0, qv_and<uint16_t>(c, 6, DW(0)));                                                   /*~ andi.w #6,d0 */
    QV_AT(0x02866E) QV_BCC(qv_cond(c, QV_CC_EQ), 0x02866E, 0x028810);                                           /*~ beq.w $28810 */
    QV_AT(0x028672) qv_tst_at<uint16_t>(rt, 0x100964);                                                          /*~ tst.w $100964 */
    QV_AT(0x028678) QV_BCC(qv_cond(c, QV_CC_EQ), 0x028678, 0x028810);                                           /*~ beq.w $28810 */
    QV_AT(0x02867C) qv_tst_at<uint16_t>(rt, 0x100FF0);                                                          /*~ tst.w $100FF0 */
    QV_AT(0x028682) QV_BCC(qv_cond(c, QV_CC_NE), 0x028682, 0x028810);                                           /*~ bne.w $28810 */
    QV_AT(0x028686) qv_tst<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(5), 96, D(4), true)));                  /*~ tst.w 96(a5,d4.w) */
    QV_AT(0x02868A) QV_BCC(qv_cond(c, QV_CC_EQ), 0x02868A, 0x0286A6);                                           /*~ beq.s $286A6 */
    QV_AT(0x02868C) qv_tst_at<uint16_t>(rt, 0x100960);                                                          /*~ tst.w $100960 */
    QV_AT(0x028692) QV_BCC(qv_cond(c, QV_CC_NE), 0x028692, 0x0286A6);                                           /*~ bne.s $286A6 */
    QV_AT(0x028694) qv_tst<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(5), 90, D(4), true)));                  /*~ tst.w 90(a5,d4.w) */
    QV_AT(0x028698) QV_BCC(qv_cond(c, QV_CC_NE), 0x028698, 0x0286A6);                                           /*~ bne.s $286A6 */
    QV_AT(0x02869A) qv_cmp<uint16_t>(c, 1280, qv_rd<uint16_t>(rt, qv_ea_idx(A(5), 80, D(4), true)));            /*~ cmpi.w #1280,80(a5,d4.w) */
    QV_AT(0x0286A0) QV_BCC(qv_cond(c, QV_CC_CC), 0x0286A0, 0x0286AA);                                           /*~ bcc.s $286AA */
    QV_AT(0x0286A2) qv_wr<uint8_t>(rt, qv_ea_idx(A(5), 90, D(4), true), qv_scc(c, QV_CC_T));                    /*~ st 90(a5,d4.w) */
    QV_AT(0x0286A6) QV_GOTO(0x0286A6, 0x0287E8);                                                                /*~ bra.w $287E8 */
    QV_AT(0x0286AA) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(5), 72, D(4), true))));      /*~ move.w 72(a5,d4.w),d0 */
    QV_AT(0x0286AE) SET_DW(0, qv_add<uint16_t>(c, 0x8000, DW(0)));                                              /*~ addi.w #$8000,d0 */
    QV_AT(0x0286B2) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 10, D(4), true)), DW(0))); /*~ sub.w 10(a2,d4.w),d0 */
    QV_AT(0x0286B6) SET_DW(0, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, 0x101C22), DW(0)));                       /*~ add.w $101C22,d0 */
    QV_AT(0x0286BC) QV_BCC(qv_cond(c, QV_CC_MI), 0x0286BC, 0x028806);                                           /*~ bmi.w $28806 */
    QV_AT(0x0286C0) qv_cmp<uint16_t>(c, qv_rd<uint16_t>(rt, 0x101C24), DW(0));                                  /*~ cmp.w $101C24,d0 */
    QV_AT(0x0286C6) QV_BCC(qv_cond(c, QV_CC_CC), 0x0286C6, 0x028806);                                           /*~ bcc.w $28806 */
    // step: the cost of a frame in the window, the reload, a free shot of the record's eight
    QV_AT(0x0286CA) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(5), 28, D(4), true))));      /*~ move.w 28(a5,d4.w),d0 */
    QV_AT(0x0286CE) qv_wr<uint16_t>(rt, qv_ea_idx(A(5), 80, D(4), true), qv_sub<uint16_t>(c, DW(0), qv_rd<uint16_t>(rt, qv_ea_idx(A(5), 80, D(4), true)))); /*~ sub.w d0,80(a5,d4.w) */
    QV_AT(0x0286D2) QV_BCC(qv_cond(c, QV_CC_PL), 0x0286D2, 0x0286DA);                                           /*~ bpl.w $286DA */
    QV_AT(0x0286D6) qv_wr<uint16_t>(rt, qv_ea_idx(A(5), 80, D(4), true), qv_clr<uint16_t>(c));                  /*~ clr.w 80(a5,d4.w) */
    QV_AT(0x0286DA) qv_tst<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(5), 92, D(4), true)));                  /*~ tst.w 92(a5,d4.w) */
    QV_AT(0x0286DE) QV_BCC(qv_cond(c, QV_CC_NE), 0x0286DE, 0x028806);                                           /*~ bne.w $28806 */
    QV_AT(0x0286E2) SET_A(2, A(2) + qv_sx16(DW(4)));                                                            /*~ adda.w d4,a2 */
    QV_AT(0x0286E4) SET_A(4, 0x105800);                                                                         /*~ lea $105800,a4 */
    QV_AT(0x0286EA) SET_DW(5, qv_load_at<uint16_t>(rt, 0x101C04));                                              /*~ move.w $101C04,d5 */
    QV_AT(0x0286F0) SET_D(7, qv_moveq(c, 7));                                                                   /*~ moveq #7,d7 */
    QV_AT(0x0286F2) qv_tst<uint8_t>(c, qv_rd<uint8_t>(rt, qv_ea_idx(A(4), 6, D(5), true)));                     /*~ tst.b 6(a4,d5.w) */
    QV_AT(0x0286F6) QV_BCC(qv_cond(c, QV_CC_EQ), 0x0286F6, 0x028706);                                           /*~ beq.w $28706 */
    QV_AT(0x0286FA) SET_DW(5, qv_add<uint16_t>(c, 32, DW(5)));                                                  /*~ addi.w #32,d5 */
    QV_AT(0x0286FE) QV_DBCC(QV_CC_F, 7, 0x0286FE, 0x0286F2);                                                    /*~ dbra d7,$286F2 */
    QV_AT(0x028702) QV_GOTO(0x028702, 0x028806);                                                                /*~ bra.w $28806 */
    // step: firing: the reload time (longer below 3072 energy), the shot from the record
    QV_AT(0x028706) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(5), 80, D(4), true))));      /*~ move.w 80(a5,d4.w),d1 */
    QV_AT(0x02870A) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(5), 26, D(4), true))));      /*~ move.w 26(a5,d4.w),d0 */
    QV_AT(0x02870E) qv_cmp<uint16_t>(c, 3072, DW(1));                                                           /*~ cmpi.w #3072,d1 */
    QV_AT(0x028712) QV_BCC(qv_cond(c, QV_CC_CC), 0x028712, 0x028722);                                           /*~ bcc.s $28722 */
    QV_AT(0x028714) SET_DW(1, qv_sub<uint16_t>(c, 0x400, DW(1)));                                               /*~ subi.w #$400,d1 */
    QV_AT(0x028718) SET_DW(1, qv_lsr<uint16_t>(c, DW(1), 7));                                                   /*~ lsr.w #7,d1 */
    QV_AT(0x02871A) SET_DW(1, qv_neg<uint16_t>(c, DW(1)));                                                      /*~ neg.w d1 */
    QV_AT(0x02871C) SET_DW(1, qv_add<uint16_t>(c, 16, DW(1)));                                                  /*~ addi.w #16,d1 */
    QV_AT(0x028720) SET_DW(0, qv_add<uint16_t>(c, DW(1), DW(0)));                                               /*~ add.w d1,d0 */
    QV_AT(0x028722) qv_wr<uint16_t>(rt, qv_ea_idx(A(5), 92, D(4), true), qv_move<uint16_t>(c, DW(0)));          /*~ move.w d0,92(a5,d4.w) */
    QV_AT(0x028726) qv_wr<uint8_t>(rt, qv_ea_idx(A(4), 6, D(5), true), qv_scc(c, QV_CC_T));                     /*~ st 6(a4,d5.w) */
    QV_AT(0x02872A) qv_move_at<uint16_t>(rt, 0x102068, 1);                                                      /*~ move.w #1,$102068 */
    QV_AT(0x028732) qv_addi_at<uint16_t>(rt, 1, 0x102104);                                                      /*~ addq.w #1,$102104 */
    QV_AT(0x028738) qv_wr<uint16_t>(rt, qv_ea_idx(A(4), 8, D(5), true), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(5), 24, D(4), true)))); /*~ move.w 24(a5,d4.w),8(a4,d5.w) */
    QV_AT(0x02873E) qv_wr<uint16_t>(rt, qv_ea_idx(A(4), 0, D(5), true), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(2)))); /*~ move.w (a2),0(a4,d5.w) */
    QV_AT(0x028742) qv_wr<uint16_t>(rt, qv_ea_idx(A(4), 2, D(5), true), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(2) + 2))); /*~ move.w 2(a2),2(a4,d5.w) */
    QV_AT(0x028748) SET_D(0, qv_moveq(c, 75));                                                                  /*~ moveq #75,d0 */
    QV_AT(0x02874A) SET_DW(0, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, A(2) + 8), DW(0)));                       /*~ add.w 8(a2),d0 */
    QV_AT(0x02874E) qv_wr<uint16_t>(rt, qv_ea_idx(A(4), 10, D(5), true), qv_move<uint16_t>(c, DW(0)));          /*~ move.w d0,10(a4,d5.w) */
    QV_AT(0x028752) qv_wr<uint16_t>(rt, qv_ea_idx(A(4), 4, D(5), true), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(2) + 10))); /*~ move.w 10(a2),4(a4,d5.w) */
    QV_AT(0x028758) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(2) + 10)));                            /*~ move.w 10(a2),d0 */
    QV_AT(0x02875C) SET_DW(0, qv_neg<uint16_t>(c, DW(0)));                                                      /*~ neg.w d0 */
    QV_AT(0x02875E) QV_JSR(0x02875E, 0x028764, 0x02A220);                                                       /*~ jsr $2A220 */
    QV_AT(0x028764) qv_wr<uint32_t>(rt, qv_ea_idx(A(4), 20, D(5), true), qv_move<uint32_t>(c, D(0)));           /*~ move.l d0,20(a4,d5.w) */
    QV_AT(0x028768) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(2) + 12)));                            /*~ move.w 12(a2),d0 */
    QV_AT(0x02876C) qv_wr<uint16_t>(rt, qv_ea_idx(A(4), 12, D(5), true), qv_move<uint16_t>(c, DW(0)));          /*~ move.w d0,12(a4,d5.w) */
    QV_AT(0x028770) QV_JSR(0x028770, 0x028776, 0x02A220);                                                       /*~ jsr $2A220 */
    QV_AT(0x028776) qv_wr<uint32_t>(rt, qv_ea_idx(A(4), 16, D(5), true), qv_move<uint32_t>(c, D(0)));           /*~ move.l d0,16(a4,d5.w) */
    // step: the muzzle of the record's kind, alternating between its two entries
    QV_AT(0x02877A) SET_A(1, 0x028BE6);                                                                         /*~ lea $28BE6(pc),a1 */
    QV_AT(0x02877E)                                                                                           /*~ nop */
    QV_AT(0x028780) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(2) + 38)));                            /*~ move.w 38(a2),d0 */
    QV_AT(0x028784) SET_DW(0, qv_lsl<uint16_t>(c, DW(0), 4));                                                   /*~ lsl.w #4,d0 */
    QV_AT(0x028786) SET_A(1, A(1) + qv_sx16(DW(0)));                                                            /*~ adda.w d0,a1 */
    QV_AT(0x028788) SET_D(1, qv_moveq(c, 0));                                                                   /*~ moveq #0,d1 */
    QV_AT(0x02878A) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(5), 94, D(4), true))));      /*~ move.w 94(a5,d4.w),d1 */
    QV_AT(0x02878E) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(4), 4, D(5), true))));       /*~ move.w 4(a4,d5.w),d0 */
    QV_AT(0x028792) SET_DW(0, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(1), 0, D(1), true)), DW(0))); /*~ add.w 0(a1,d1.w),d0 */
    QV_AT(0x028796) SET_DW(2, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(1), 2, D(1), true))));       /*~ move.w 2(a1,d1.w),d2 */
    QV_AT(0x02879A) SET_DW(3, qv_move<uint16_t>(c, DW(0)));                                                     /*~ move.w d0,d3 */
    QV_AT(0x02879C) QV_JSR(0x02879C, 0x0287A2, 0x02A234);                                                       /*~ jsr $2A234 */
    QV_AT(0x0287A2) SET_D(0, qv_muls(c, DW(2), DW(0)));                                                         /*~ muls.w d2,d0 */
    QV_AT(0x0287A4) SET_D(0, qv_swap(c, D(0)));                                                                 /*~ swap d0 */
    QV_AT(0x0287A6) qv_wr<uint16_t>(rt, qv_ea_idx(A(4), 2, D(5), true), qv_sub<uint16_t>(c, DW(0), qv_rd<uint16_t>(rt, qv_ea_idx(A(4), 2, D(5), true)))); /*~ sub.w d0,2(a4,d5.w) */
    QV_AT(0x0287AA) SET_DW(0, qv_move<uint16_t>(c, DW(3)));                                                     /*~ move.w d3,d0 */
    QV_AT(0x0287AC) QV_JSR(0x0287AC, 0x0287B2, 0x02A238);                                                       /*~ jsr $2A238 */
    QV_AT(0x0287B2) SET_D(0, qv_muls(c, DW(2), DW(0)));                                                         /*~ muls.w d2,d0 */
    QV_AT(0x0287B4) SET_D(0, qv_swap(c, D(0)));                                                                 /*~ swap d0 */
    QV_AT(0x0287B6) qv_wr<uint16_t>(rt, qv_ea_idx(A(4), 0, D(5), true), qv_add<uint16_t>(c, DW(0), qv_rd<uint16_t>(rt, qv_ea_idx(A(4), 0, D(5), true)))); /*~ add.w d0,0(a4,d5.w) */
    QV_AT(0x0287BA) SET_DW(0, qv_move<uint16_t>(c, DW(3)));                                                     /*~ move.w d3,d0 */
    QV_AT(0x0287BC) SET_DW(0, qv_asr<uint16_t>(c, DW(0), 1));                                                   /*~ asr.w #1,d0 */
    QV_AT(0x0287BE) qv_wr<uint16_t>(rt, qv_ea_idx(A(4), 14, D(5), true), qv_move<uint16_t>(c, DW(0)));          /*~ move.w d0,14(a4,d5.w) */
    QV_AT(0x0287C2) SET_DW(1, qv_move<uint16_t>(c, DW(3)));                                                     /*~ move.w d3,d1 */
    QV_AT(0x0287C4) SET_DW(1, qv_asr<uint16_t>(c, DW(1), 2));                                                   /*~ asr.w #2,d1 */
    QV_AT(0x0287C6) SET_DW(0, qv_add<uint16_t>(c, DW(1), DW(0)));                                               /*~ add.w d1,d0 */
    QV_AT(0x0287C8) SET_D(0, qv_and<uint32_t>(c, 0xFFFF, D(0)));                                                /*~ andi.l #$FFFF,d0 */
    QV_AT(0x0287CE) SET_DW(0, qv_and<uint16_t>(c, 0xFFFE, DW(0)));                                              /*~ andi.w #$FFFE,d0 */
    QV_AT(0x0287D2) QV_JSR(0x0287D2, 0x0287D8, 0x02A220);                                                       /*~ jsr $2A220 */
    QV_AT(0x0287D8) qv_wr<uint32_t>(rt, qv_ea_idx(A(4), 24, D(5), true), qv_move<uint32_t>(c, D(0)));           /*~ move.l d0,24(a4,d5.w) */
    QV_AT(0x0287DC) qv_wr<uint16_t>(rt, qv_ea_idx(A(5), 94, D(4), true), qv_eor<uint16_t>(c, 8, qv_rd<uint16_t>(rt, qv_ea_idx(A(5), 94, D(4), true)))); /*~ eori.w #8,94(a5,d4.w) */
    QV_AT(0x0287E2) QV_GOTO(0x0287E2, 0x028806);                                                                /*~ jmp $28806 */
    // step: recovery: the energy regained up to 4096, which clears the exhausted flag
    QV_AT(0x0287E8) qv_wr<uint16_t>(rt, qv_ea_idx(A(5), 92, D(4), true), qv_clr<uint16_t>(c));                  /*~ clr.w 92(a5,d4.w) */
    QV_AT(0x0287EC) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(5), 30, D(4), true))));      /*~ move.w 30(a5,d4.w),d0 */
    QV_AT(0x0287F0) qv_wr<uint16_t>(rt, qv_ea_idx(A(5), 80, D(4), true), qv_add<uint16_t>(c, DW(0), qv_rd<uint16_t>(rt, qv_ea_idx(A(5), 80, D(4), true)))); /*~ add.w d0,80(a5,d4.w) */
    QV_AT(0x0287F4) qv_cmp<uint16_t>(c, 4096, qv_rd<uint16_t>(rt, qv_ea_idx(A(5), 80, D(4), true)));            /*~ cmpi.w #4096,80(a5,d4.w) */
    QV_AT(0x0287FA) QV_BCC(qv_cond(c, QV_CC_CS), 0x0287FA, 0x028806);                                           /*~ bcs.s $28806 */
    QV_AT(0x0287FC) qv_wr<uint16_t>(rt, qv_ea_idx(A(5), 80, D(4), true), qv_move<uint16_t>(c, 4096));           /*~ move.w #4096,80(a5,d4.w) */
    QV_AT(0x028802) qv_wr<uint8_t>(rt, qv_ea_idx(A(5), 90, D(4), true), qv_clr<uint8_t>(c));                    /*~ clr.b 90(a5,d4.w) */
    // step: the reload countdown
    QV_AT(0x028806) qv_tst<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(5), 92, D(4), true)));                  /*~ tst.w 92(a5,d4.w) */
    QV_AT(0x02880A) QV_BCC(qv_cond(c, QV_CC_EQ), 0x02880A, 0x028810);                                           /*~ beq.s $28810 */
    QV_AT(0x02880C) qv_wr<uint16_t>(rt, qv_ea_idx(A(5), 92, D(4), true), qv_sub<uint16_t>(c, 1, qv_rd<uint16_t>(rt, qv_ea_idx(A(5), 92, D(4), true)))); /*~ subq.w #1,92(a5,d4.w) */
    // step: flight: every active shot a step along its direction; every lifetime word counted down
    QV_AT(0x028810) SET_A(4, qv_sx16(qv_rd<uint16_t>(rt, 0x101C04)));                                           /*~ movea.w $101C04,a4 */
    QV_AT(0x028816) SET_A(4, A(4) + 0x105800);                                                                  /*~ adda.l #$105800,a4 */
    QV_AT(0x02881C) SET_DW(7, qv_move<uint16_t>(c, 7));                                                         /*~ move.w #7,d7 */
    QV_AT(0x028820) qv_tst<uint8_t>(c, qv_rd<uint8_t>(rt, A(4) + 6));                                           /*~ tst.b 6(a4) */
    QV_AT(0x028824) QV_BCC(qv_cond(c, QV_CC_EQ), 0x028824, 0x028838);                                           /*~ beq.w $28838 */
    QV_AT(0x028828) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(4) + 4)));                             /*~ move.w 4(a4),d0 */
    QV_AT(0x02882C) QV_JSR(0x02882C, 0x028832, 0x02A26C);                                                       /*~ jsr $2A26C */
    QV_AT(0x028832) qv_wr<uint16_t>(rt, A(4), qv_add<uint16_t>(c, DW(0), qv_rd<uint16_t>(rt, A(4))));           /*~ add.w d0,(a4) */
    QV_AT(0x028834) qv_wr<uint16_t>(rt, A(4) + 2, qv_sub<uint16_t>(c, DW(1), qv_rd<uint16_t>(rt, A(4) + 2)));   /*~ sub.w d1,2(a4) */
    QV_AT(0x028838) qv_tst<uint16_t>(c, qv_rd<uint16_t>(rt, A(4) + 8));                                         /*~ tst.w 8(a4) */
    QV_AT(0x02883C) QV_BCC(qv_cond(c, QV_CC_EQ), 0x02883C, 0x028850);                                           /*~ beq.w $28850 */
    QV_AT(0x028840) qv_wr<uint16_t>(rt, A(4) + 8, qv_sub<uint16_t>(c, 1, qv_rd<uint16_t>(rt, A(4) + 8)));       /*~ subq.w #1,8(a4) */
    QV_AT(0x028844) QV_BCC(qv_cond(c, QV_CC_NE), 0x028844, 0x028850);                                           /*~ bne.w $28850 */
    QV_AT(0x028848) qv_wr<uint8_t>(rt, A(4) + 6, qv_clr<uint8_t>(c));                                           /*~ clr.b 6(a4) */
    QV_AT(0x02884C) qv_wr<uint16_t>(rt, A(4) + 8, qv_clr<uint16_t>(c));                                         /*~ clr.w 8(a4) */
    QV_AT(0x028850) SET_A(4, A(4) + 32);                                                                        /*~ lea 32(a4),a4 */
    QV_AT(0x028854) QV_DBCC(QV_CC_F, 7, 0x028854, 0x028820);                                                    /*~ dbra d7,$28820 */
    // step: the map test: an active shot in a wall cell of the stage's two-level map ends
    QV_AT(0x028858) SET_A(4, 0x105800);                                                                         /*~ lea $105800,a4 */
    QV_AT(0x02885E) SET_A(0, 0x0288D6);                                                                         /*~ lea $288D6(pc),a0 */
    QV_AT(0x028862)                                                                                           /*~ nop */
    QV_AT(0x028864) SET_DW(0, qv_load_at<uint16_t>(rt, 0x901D80));                                              /*~ move.w $901D80,d0 */
    QV_AT(0x02886A) SET_A(0, qv_rd<uint32_t>(rt, qv_ea_idx(A(0), 0, D(0), true)));                              /*~ movea.l 0(a0,d0.w),a0 */
    QV_AT(0x02886E) SET_A(1, 0x0C8000);                                                                         /*~ lea $C8000,a1 */
    QV_AT(0x028874) SET_DW(4, qv_load_at<uint16_t>(rt, 0x101C02));                                              /*~ move.w $101C02,d4 */
    QV_AT(0x02887A) SET_D(7, qv_moveq(c, 7));                                                                   /*~ moveq #7,d7 */
    QV_AT(0x02887C) qv_tst<uint8_t>(c, qv_rd<uint8_t>(rt, qv_ea_idx(A(4), 6, D(4), true)));                     /*~ tst.b 6(a4,d4.w) */
    QV_AT(0x028880) QV_BCC(qv_cond(c, QV_CC_EQ), 0x028880, 0x0288CA);                                           /*~ beq.w $288CA */
    SHOT_CELL(0x028884, mc, 0x0288CA, L_0x0288CA)
    QV_AT(0x0288C6) qv_wr<uint8_t>(rt, qv_ea_idx(A(4), 6, D(4), true), qv_clr<uint8_t>(c));                     /*~ clr.b 6(a4,d4.w) */
    QV_AT(0x0288CA) SET_DW(4, qv_add<uint16_t>(c, 32, DW(4)));                                                  /*~ addi.w #32,d4 */
    QV_AT(0x0288CE) QV_DBCC(QV_CC_F, 7, 0x0288CE, 0x02887C);                                                    /*~ dbra d7,$2887C */
    QV_AT(0x0288D2) QV_GOTO(0x0288D2, 0x0288F6);                                                                /*~ bra.w $288F6 */
    // 0x0288D6-0x0288F5: the ROM table of the coarse maps, skipped
    // step: hits: an active shot reaches the first of the twenty records it meets
    QV_AT(0x0288F6) SET_A(2, 0x904000);                                                                         /*~ lea $904000,a2 */
    QV_AT(0x0288FC) SET_A(3, qv_sx16(qv_rd<uint16_t>(rt, 0x101C02)));                                           /*~ movea.w $101C02,a3 */
    QV_AT(0x028902) SET_A(3, A(3) + 0x904000);                                                                  /*~ adda.l #$904000,a3 */
    QV_AT(0x028908) SET_A(5, 0x107880);                                                                         /*~ lea $107880,a5 */
    QV_AT(0x02890E) SET_A(4, 0x105800);                                                                         /*~ lea $105800,a4 */
    QV_AT(0x028914) SET_DW(5, qv_load_at<uint16_t>(rt, 0x101C04));                                              /*~ move.w $101C04,d5 */
    QV_AT(0x02891A) SET_DW(7, qv_move<uint16_t>(c, 7));                                                         /*~ move.w #7,d7 */
    QV_AT(0x02891E) qv_tst<uint8_t>(c, qv_rd<uint8_t>(rt, qv_ea_idx(A(4), 6, D(5), true)));                     /*~ tst.b 6(a4,d5.w) */
    QV_AT(0x028922) QV_BCC(qv_cond(c, QV_CC_EQ), 0x028922, 0x0289D8);                                           /*~ beq.w $289D8 */
    QV_AT(0x028926) SET_DW(2, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(4), 0, D(5), true))));       /*~ move.w 0(a4,d5.w),d2 */
    QV_AT(0x02892A) SET_DW(3, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(4), 2, D(5), true))));       /*~ move.w 2(a4,d5.w),d3 */
    QV_AT(0x02892E) SET_DW(4, qv_move<uint16_t>(c, 0));                                                         /*~ move.w #0,d4 */
    QV_AT(0x028932) SET_DW(6, qv_move<uint16_t>(c, 19));                                                        /*~ move.w #19,d6 */
    QV_AT(0x028936) qv_cmp<uint16_t>(c, qv_rd<uint16_t>(rt, 0x101C02), DW(4));                                  /*~ cmp.w $101C02,d4 */
    QV_AT(0x02893C) QV_BCC(qv_cond(c, QV_CC_EQ), 0x02893C, 0x0289D0);                                           /*~ beq.w $289D0 */
    QV_AT(0x028940) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 20, D(4), true))));      /*~ move.w 20(a2,d4.w),d0 */
    QV_AT(0x028944) SET_DW(0, qv_and<uint16_t>(c, 6, DW(0)));                                                   /*~ andi.w #6,d0 */
    QV_AT(0x028948) QV_BCC(qv_cond(c, QV_CC_EQ), 0x028948, 0x0289D0);                                           /*~ beq.w $289D0 */
    QV_AT(0x02894C) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 80, D(4), true))));      /*~ move.w 80(a2,d4.w),d0 */
    QV_AT(0x028950) qv_cmp<uint16_t>(c, qv_rd<uint16_t>(rt, 0x900222), DW(0));                                  /*~ cmp.w $900222,d0 */
    QV_AT(0x028956) QV_BCC(qv_cond(c, QV_CC_NE), 0x028956, 0x0289D0);                                           /*~ bne.w $289D0 */
    QV_AT(0x02895A) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(4), 10, D(5), true))));      /*~ move.w 10(a4,d5.w),d0 */
    QV_AT(0x02895E) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 8, D(4), true)), DW(0))); /*~ sub.w 8(a2,d4.w),d0 */
    QV_AT(0x028962) QV_BCC(qv_cond(c, QV_CC_MI), 0x028962, 0x0289D0);                                           /*~ bmi.w $289D0 */
    QV_AT(0x028966) qv_cmp<uint16_t>(c, 140, DW(0));                                                            /*~ cmpi.w #140,d0 */
    QV_AT(0x02896A) QV_BCC(qv_cond(c, QV_CC_CC), 0x02896A, 0x0289D0);                                           /*~ bcc.w $289D0 */
    QV_AT(0x02896E) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 0, D(4), true))));       /*~ move.w 0(a2,d4.w),d0 */
    QV_AT(0x028972) SET_DW(0, qv_sub<uint16_t>(c, DW(2), DW(0)));                                               /*~ sub.w d2,d0 */
    QV_AT(0x028974) QV_BCC(qv_cond(c, QV_CC_PL), 0x028974, 0x02897A);                                           /*~ bpl.w $2897A */
    QV_AT(0x028978) SET_DW(0, qv_neg<uint16_t>(c, DW(0)));                                                      /*~ neg.w d0 */
    QV_AT(0x02897A) qv_cmp<uint16_t>(c, 160, DW(0));                                                            /*~ cmpi.w #160,d0 */
    QV_AT(0x02897E) QV_BCC(qv_cond(c, QV_CC_CC), 0x02897E, 0x0289D0);                                           /*~ bcc.w $289D0 */
    QV_AT(0x028982) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 2, D(4), true))));       /*~ move.w 2(a2,d4.w),d1 */
    QV_AT(0x028986) SET_DW(1, qv_sub<uint16_t>(c, DW(3), DW(1)));                                               /*~ sub.w d3,d1 */
    QV_AT(0x028988) QV_BCC(qv_cond(c, QV_CC_PL), 0x028988, 0x02898E);                                           /*~ bpl.w $2898E */
    QV_AT(0x02898C) SET_DW(1, qv_neg<uint16_t>(c, DW(1)));                                                      /*~ neg.w d1 */
    QV_AT(0x02898E) qv_cmp<uint16_t>(c, 160, DW(1));                                                            /*~ cmpi.w #160,d1 */
    QV_AT(0x028992) QV_BCC(qv_cond(c, QV_CC_CC), 0x028992, 0x0289D0);                                           /*~ bcc.w $289D0 */
    QV_AT(0x028996) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                                               /*~ add.w d0,d0 */
    QV_AT(0x028998) SET_DW(0, qv_and<uint16_t>(c, 0x1FE, DW(0)));                                               /*~ andi.w #$1FE,d0 */
    QV_AT(0x02899C) SET_DW(1, qv_add<uint16_t>(c, DW(1), DW(1)));                                               /*~ add.w d1,d1 */
    QV_AT(0x02899E) SET_DW(1, qv_and<uint16_t>(c, 0x1FE, DW(1)));                                               /*~ andi.w #$1FE,d1 */
    QV_AT(0x0289A2) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(0x0289E6, 0, D(0), true))));   /*~ move.w $289E6(pc,d0.w),d0 */
    QV_AT(0x0289A6) SET_DW(0, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(0x0289E6, 0, D(1), true)), DW(0))); /*~ add.w $289E6(pc,d1.w),d0 */
    QV_AT(0x0289AA) qv_cmp<uint16_t>(c, 3600, DW(0));                                                           /*~ cmpi.w #3600,d0 */
    QV_AT(0x0289AE) QV_BCC(qv_cond(c, QV_CC_CC), 0x0289AE, 0x0289D0);                                           /*~ bcc.w $289D0 */
    // step: contact: a record before the first object marks the firing record; the hit record's mark
    QV_AT(0x0289B2) qv_cmp<uint16_t>(c, qv_rd<uint16_t>(rt, 0x900A10), DW(4));                                  /*~ cmp.w $900A10,d4 */
    QV_AT(0x0289B8) QV_BCC(qv_cond(c, QV_CC_CC), 0x0289B8, 0x0289C2);                                           /*~ bcc.w $289C2 */
    QV_AT(0x0289BC) qv_wr<uint16_t>(rt, A(3) + 22, qv_or<uint16_t>(c, 4, qv_rd<uint16_t>(rt, A(3) + 22)));      /*~ ori.w #4,22(a3) */
    QV_AT(0x0289C2) qv_wr<uint16_t>(rt, qv_ea_idx(A(5), -114, D(4), true), qv_move<uint16_t>(c, 3));            /*~ move.w #3,-114(a5,d4.w) */
    QV_AT(0x0289C8) qv_wr<uint8_t>(rt, qv_ea_idx(A(4), 6, D(5), true), qv_clr<uint8_t>(c));                     /*~ clr.b 6(a4,d5.w) */
    QV_AT(0x0289CC) QV_GOTO(0x0289CC, 0x0289D8);                                                                /*~ bra.w $289D8 */
    QV_AT(0x0289D0) SET_DW(4, qv_add<uint16_t>(c, 0x100, DW(4)));                                               /*~ addi.w #$100,d4 */
    QV_AT(0x0289D4) QV_DBCC(QV_CC_F, 6, 0x0289D4, 0x028936);                                                    /*~ dbra d6,$28936 */
    QV_AT(0x0289D8) SET_DW(5, qv_add<uint16_t>(c, 32, DW(5)));                                                  /*~ addi.w #32,d5 */
    QV_AT(0x0289DC) QV_DBCC(QV_CC_F, 7, 0x0289DC, 0x02891E);                                                    /*~ dbra d7,$2891E */
    QV_AT(0x0289E0) qv_restore_all_regs(rt);                                                                    // movem.l (a7)+,d0-d7/a0-a6
    QV_AT(0x0289E4) QV_RTS(0x0289E4);                                                                           // rts
    QV_END(master_shot_fire)
}

namespace {
const uint32_t master_shot_fire_direct_cases[] = {0x028636, 0x02863A, 0x028640, 0x028646, 0x02864C};
const uint32_t master_shot_fire_cases[] = {
    0x028650, 0x028654, 0x02865A, 0x028660, 0x028666, 0x02866A, 0x02866E, 0x028672, 0x028678, 0x02867C,
    0x028682, 0x028686, 0x02868A, 0x02868C, 0x028692, 0x028694, 0x028698, 0x02869A, 0x0286A0, 0x0286A2,
    0x0286A6, 0x0286AA, 0x0286AE, 0x0286B2, 0x0286B6, 0x0286BC, 0x0286C0, 0x0286C6, 0x0286CA, 0x0286CE,
    0x0286D2, 0x0286D6, 0x0286DA, 0x0286DE, 0x0286E2, 0x0286E4, 0x0286EA, 0x0286F0, 0x0286F2, 0x0286F6,
    0x0286FA, 0x0286FE, 0x028702, 0x028706, 0x02870A, 0x02870E, 0x028712, 0x028714, 0x028718, 0x02871A,
    0x02871C, 0x028720, 0x028722, 0x028726, 0x02872A, 0x028732, 0x028738, 0x02873E, 0x028742, 0x028748,
    0x02874A, 0x02874E, 0x028752, 0x028758, 0x02875C, 0x02875E, 0x028764, 0x028768, 0x02876C, 0x028770,
    0x028776, 0x02877A, 0x02877E, 0x028780, 0x028784, 0x028786, 0x028788, 0x02878A, 0x02878E, 0x028792,
    0x028796, 0x02879A, 0x02879C, 0x0287A2, 0x0287A4, 0x0287A6, 0x0287AA, 0x0287AC, 0x0287B2, 0x0287B4,
    0x0287B6, 0x0287BA, 0x0287BC, 0x0287BE, 0x0287C2, 0x0287C4, 0x0287C6, 0x0287C8, 0x0287CE, 0x0287D2,
    0x0287D8, 0x0287DC, 0x0287E2, 0x0287E8, 0x0287EC, 0x0287F0, 0x0287F4, 0x0287FA, 0x0287FC, 0x028802,
    0x028806, 0x02880A, 0x02880C, 0x028810, 0x028816, 0x02881C, 0x028820, 0x028824, 0x028828, 0x02882C,
    0x028832, 0x028834, 0x028838, 0x02883C, 0x028840, 0x028844, 0x028848, 0x02884C, 0x028850, 0x028854,
    0x028858, 0x02885E, 0x028862, 0x028864, 0x02886A, 0x02886E, 0x028874, 0x02887A, 0x02887C, 0x028880,
    SHOT_CELL_CASES(0x028884), 0x0288C6, 0x0288CA, 0x0288CE, 0x0288D2, 0x0288F6, 0x0288FC, 0x028902, 0x028908, 0x02890E,
    0x028914, 0x02891A, 0x02891E, 0x028922, 0x028926, 0x02892A, 0x02892E, 0x028932, 0x028936, 0x02893C,
    0x028940, 0x028944, 0x028948, 0x02894C, 0x028950, 0x028956, 0x02895A, 0x02895E, 0x028962, 0x028966,
    0x02896A, 0x02896E, 0x028972, 0x028974, 0x028978, 0x02897A, 0x02897E, 0x028982, 0x028986, 0x028988,
    0x02898C, 0x02898E, 0x028992, 0x028996, 0x028998, 0x02899C, 0x02899E, 0x0289A2, 0x0289A6, 0x0289AA,
    0x0289AE, 0x0289B2, 0x0289B8, 0x0289BC, 0x0289C2, 0x0289C8, 0x0289CC, 0x0289D0, 0x0289D4, 0x0289D8,
    0x0289DC, 0x0289E0, 0x0289E4,
};
}  // namespace

extern const qv_fn_desc master_shot_fire_fns[] = {
    {"master_shot_fire_direct", 0x028636, 0x02864C, 5, master_shot_fire_direct, master_shot_fire_direct_cases,
     std::size(master_shot_fire_direct_cases)},
    {"master_shot_fire", 0x028650, 0x0289E4, 225, master_shot_fire, master_shot_fire_cases,
     std::size(master_shot_fire_cases)},
};
extern const uint32_t master_shot_fire_fns_n = std::size(master_shot_fire_fns);
