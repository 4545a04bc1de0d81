// One of the own vehicle's two shots (A4 = 0x103A00, D4.w = 0 or 32)
// against the object records, in three passes, the first contact ending the
// call.
//
// master_own_shot_collide: pass 1 the records' bodies (height window 0-139,
// a table sum of the x and z distances below a size limit read at the shot's
// own offset of the shared records); pass 2 and pass 3 the records' first
// and second published shots (sum below 1600). A body hit marks, counts, and
// either publishes the hit in 0x100872 (single-target mode) or takes the
// range class, the damage and maybe the record; a hit on a published shot
// ends that shot, not the own one. The ROM tables of the passes lie between
// the routine's code stretches.
// master_shot_hits_own: in single-target mode bit 4 of the target record's
// +22 ends the own shot with a burst.
// master_hit_marks_add / master_shot_burst_add: effect entries and the
// slave's markers at the record or at the shot. master_count_1009b0: a hit
// counter. master_hit_damage / master_hit_push: the damage of a body hit
// (kind row, hit-point column, direction and range factors) and the push
// along the shot's direction.
#include <iterator>

#include "cpu68k/qv_kit.h"
#include "translated/master/play/hit_counter.h"

namespace {

constexpr master_count_desc count_1009b0 = {0x028084, 0x1009B0};

uint32_t master_own_shot_collide(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x02694E)
    QV_AT(0x02694E) SET_A(2, 0x904000);                                                              /*~ lea $904000,a2 */
    QV_AT(0x026954) SET_A(3, 0x107880);                                                              /*~ lea $107880,a3 */
    // step: pass 1, the records' bodies
    QV_AT(0x02695A) qv_tst<uint16_t>(c, qv_rd<uint16_t>(rt, 0x902012));                              /*~ tst.w $902012 */
    QV_AT(0x026960) QV_BCC(qv_cond(c, QV_CC_NE), 0x026960, 0x026972);                                /*~ bne.s $26972 */
    QV_AT(0x026962) SET_DW(5, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, 0x900A10)));                  /*~ move.w $900A10,d5 */
    QV_AT(0x026968) SET_DW(7, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, 0x900A00)));                  /*~ move.w $900A00,d7 */
    QV_AT(0x02696E) QV_GOTO(0x02696E, 0x02697A);                                                     /*~ bra.w $2697A */
    QV_AT(0x026972) SET_DW(5, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, 0x900216)));                  /*~ move.w $900216,d5 */
    QV_AT(0x026978) SET_D(7, qv_moveq(c, 0));                                                        /*~ moveq #0,d7 */
    QV_AT(0x02697A) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 20, D(5), true)))); /*~ move.w 20(a2,d5.w),d0 */
    QV_AT(0x02697E) SET_DW(0, qv_and<uint16_t>(c, uint16_t(6), DW(0)));                              /*~ andi.w #6,d0 */
    QV_AT(0x026982) QV_BCC(qv_cond(c, QV_CC_EQ), 0x026982, 0x026A54);                                /*~ beq.w $26A54 */
    QV_AT(0x026986) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 80, D(5), true)))); /*~ move.w 80(a2,d5.w),d0 */
    QV_AT(0x02698A) qv_cmp<uint16_t>(c, qv_rd<uint16_t>(rt, 0x900222), DW(0));                       /*~ cmp.w $900222,d0 */
    QV_AT(0x026990) QV_BCC(qv_cond(c, QV_CC_NE), 0x026990, 0x026A54);                                /*~ bne.w $26A54 */
    QV_AT(0x026994) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(4), 10, D(4), true)))); /*~ move.w 10(a4,d4.w),d0 */
    QV_AT(0x026998) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 8, D(5), true)), DW(0))); /*~ sub.w 8(a2,d5.w),d0 */
    QV_AT(0x02699C) QV_BCC(qv_cond(c, QV_CC_MI), 0x02699C, 0x026A54);                                /*~ bmi.w $26A54 */
    QV_AT(0x0269A0) qv_cmp<uint16_t>(c, uint16_t(0x8C), DW(0));                                      /*~ cmpi.w #140,d0 */
    QV_AT(0x0269A4) QV_BCC(qv_cond(c, QV_CC_CC), 0x0269A4, 0x026A54);                                /*~ bcc.w $26A54 */
    QV_AT(0x0269A8) SET_DW(2, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 0, D(5), true)))); /*~ move.w 0(a2,d5.w),d2 */
    QV_AT(0x0269AC) SET_DW(2, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(4), 0, D(4), true)), DW(2))); /*~ sub.w 0(a4,d4.w),d2 */
    QV_AT(0x0269B0) QV_BCC(qv_cond(c, QV_CC_PL), 0x0269B0, 0x0269B6);                                /*~ bpl.w $269B6 */
    QV_AT(0x0269B4) SET_DW(2, qv_neg<uint16_t>(c, DW(2)));                                           /*~ neg.w d2 */
    QV_AT(0x0269B6) qv_cmp<uint16_t>(c, uint16_t(0xA0), DW(2));                                      /*~ cmpi.w #160,d2 */
    QV_AT(0x0269BA) QV_BCC(qv_cond(c, QV_CC_CC), 0x0269BA, 0x026A54);                                /*~ bcc.w $26A54 */
    QV_AT(0x0269BE) SET_DW(3, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 2, D(5), true)))); /*~ move.w 2(a2,d5.w),d3 */
    QV_AT(0x0269C2) SET_DW(3, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(4), 2, D(4), true)), DW(3))); /*~ sub.w 2(a4,d4.w),d3 */
    QV_AT(0x0269C6) QV_BCC(qv_cond(c, QV_CC_PL), 0x0269C6, 0x0269CC);                                /*~ bpl.w $269CC */
    QV_AT(0x0269CA) SET_DW(3, qv_neg<uint16_t>(c, DW(3)));                                           /*~ neg.w d3 */
    QV_AT(0x0269CC) qv_cmp<uint16_t>(c, uint16_t(0xA0), DW(3));                                      /*~ cmpi.w #160,d3 */
    QV_AT(0x0269D0) QV_BCC(qv_cond(c, QV_CC_CC), 0x0269D0, 0x026A54);                                /*~ bcc.w $26A54 */
    QV_AT(0x0269D4) SET_A(0, 0x026C60);                                                              /*~ lea $026C60(pc),a0 */
    QV_AT(0x0269D8) ;                                                                                /*~ nop */
    QV_AT(0x0269DA) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 38, D(4), true)))); /*~ move.w 38(a2,d4.w),d1 */
    QV_AT(0x0269DE) SET_DW(1, qv_add<uint16_t>(c, DW(1), DW(1)));                                    /*~ add.w d1,d1 */
    QV_AT(0x0269E0) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 0, D(1), true)))); /*~ move.w 0(a0,d1.w),d1 */
    QV_AT(0x0269E4) SET_DW(2, qv_add<uint16_t>(c, DW(2), DW(2)));                                    /*~ add.w d2,d2 */
    QV_AT(0x0269E6) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(0x026A60, 0, D(2), true)))); /*~ move.w $026A60(pc,d2.w),d0 */
    QV_AT(0x0269EA) SET_DW(3, qv_add<uint16_t>(c, DW(3), DW(3)));                                    /*~ add.w d3,d3 */
    QV_AT(0x0269EC) SET_DW(0, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(0x026A60, 0, D(3), true)), DW(0))); /*~ add.w $026A60(pc,d3.w),d0 */
    QV_AT(0x0269F0) qv_cmp<uint16_t>(c, DW(1), DW(0));                                               /*~ cmp.w d1,d0 */
    QV_AT(0x0269F2) QV_BCC(qv_cond(c, QV_CC_CC), 0x0269F2, 0x026A54);                                /*~ bcc.w $26A54 */
    // step: a body hit: sounds, hit mark, counter
    QV_AT(0x0269F6) SET_D(0, qv_moveq(c, 1));                                                        /*~ moveq #1,d0 */
    QV_AT(0x0269F8) qv_wr<uint16_t>(rt, 0x906D24, qv_move<uint16_t>(c, DW(0)));                      /*~ move.w d0,$906D24 */
    QV_AT(0x0269FE) SET_D(0, qv_moveq(c, 1));                                                        /*~ moveq #1,d0 */
    QV_AT(0x026A00) qv_wr<uint16_t>(rt, 0x102028, qv_move<uint16_t>(c, DW(0)));                      /*~ move.w d0,$102028 */
    QV_AT(0x026A06) SET_D(0, qv_moveq(c, 3));                                                        /*~ moveq #3,d0 */
    QV_AT(0x026A08) qv_wr<uint16_t>(rt, 0x901C42, qv_move<uint16_t>(c, DW(0)));                      /*~ move.w d0,$901C42 */
    QV_AT(0x026A0E) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 20, D(5), true)))); /*~ move.w 20(a2,d5.w),d0 */
    QV_AT(0x026A12) SET_DW(0, qv_and<uint16_t>(c, uint16_t(0x400), DW(0)));                          /*~ andi.w #$400,d0 */
    QV_AT(0x026A16) QV_BCC(qv_cond(c, QV_CC_NE), 0x026A16, 0x026A1C);                                /*~ bne.s $26A1C */
    QV_AT(0x026A18) QV_JSR(0x026A18, 0x026A1C, 0x0276AA);                                            /*~ bsr.w $0276AA */
    QV_AT(0x026A1C) QV_JSR(0x026A1C, 0x026A20, 0x028084);                                            /*~ bsr.w $028084 */
    QV_AT(0x026A20) qv_tst<uint16_t>(c, qv_rd<uint16_t>(rt, 0x902012));                              /*~ tst.w $902012 */
    QV_AT(0x026A26) QV_BCC(qv_cond(c, QV_CC_EQ), 0x026A26, 0x026C74);                                /*~ beq.w $26C74 */
    // step: single-target mode publishes the hit
    QV_AT(0x026A2A) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, 0x100872)));                  /*~ move.w $100872,d0 */
    QV_AT(0x026A30) SET_DW(0, qv_or<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(4), 22, D(4), true)), DW(0))); /*~ or.w 22(a4,d4.w),d0 */
    QV_AT(0x026A34) qv_tst<uint16_t>(c, DW(4));                                                      /*~ tst.w d4 */
    QV_AT(0x026A36) QV_BCC(qv_cond(c, QV_CC_EQ), 0x026A36, 0x026A3C);                                /*~ beq.s $26A3C */
    QV_AT(0x026A38) SET_DW(0, qv_or<uint16_t>(c, uint16_t(0x80), DW(0)));                            /*~ ori.w #$80,d0 */
    QV_AT(0x026A3C) qv_wr<uint16_t>(rt, 0x100872, qv_move<uint16_t>(c, DW(0)));                      /*~ move.w d0,$100872 */
    QV_AT(0x026A42) QV_GOTO(0x026A42, 0x026A44);                                                     /*~ bra.s $26A44 */
    // step: the own shot ends
    QV_AT(0x026A44) qv_wr<uint8_t>(rt, qv_ea_idx(A(4), 6, D(4), true), qv_move<uint8_t>(c, uint8_t(0))); /*~ move.b #0,6(a4,d4.w) */
    QV_AT(0x026A4A) qv_wr<uint16_t>(rt, qv_ea_idx(A(4), 0, D(4), true), qv_clr<uint16_t>(c));        /*~ clr.w 0(a4,d4.w) */
    QV_AT(0x026A4E) qv_wr<uint16_t>(rt, qv_ea_idx(A(4), 14, D(4), true), qv_clr<uint16_t>(c));       /*~ clr.w 14(a4,d4.w) */
    QV_AT(0x026A52) QV_RTS(0x026A52);                                                                // rts
    QV_AT(0x026A54) SET_DW(5, qv_add<uint16_t>(c, uint16_t(0x100), DW(5)));                          /*~ addi.w #$100,d5 */
    QV_AT(0x026A58) QV_DBCC(QV_CC_F, 7, 0x026A58, 0x02697A);                                         /*~ dbra d7,$2697A */
    QV_AT(0x026A5C) QV_GOTO(0x026A5C, 0x026CE4);                                                     /*~ bra.w $26CE4 */
    // step: a body hit outside single-target mode: last hit, range class, damage
    QV_AT(0x026C74) qv_wr<uint16_t>(rt, 0x1009D8, qv_move<uint16_t>(c, DW(5)));                      /*~ move.w d5,$1009D8 */
    QV_AT(0x026C7A) SET_D(0, qv_moveq(c, 60));                                                       /*~ moveq #60,d0 */
    QV_AT(0x026C7C) qv_wr<uint16_t>(rt, 0x1009DA, qv_move<uint16_t>(c, DW(0)));                      /*~ move.w d0,$1009DA */
    QV_AT(0x026C82) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(4), 4, D(4), true)))); /*~ move.w 4(a4,d4.w),d0 */
    QV_AT(0x026C86) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 10, D(5), true)), DW(0))); /*~ sub.w 10(a2,d5.w),d0 */
    QV_AT(0x026C8A) qv_tst<uint16_t>(c, qv_rd<uint16_t>(rt, 0x101C40));                              /*~ tst.w $101C40 */
    QV_AT(0x026C90) qv_tst<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(3), -82, D(5), true)));      /*~ tst.w -82(a3,d5.w) */
    QV_AT(0x026C94) ;                                                                                /*~ nop */
    QV_AT(0x026C96) SET_D(0, qv_move<uint32_t>(c, qv_rd<uint32_t>(rt, qv_ea_idx(A(3), 68, D(5), true)))); /*~ move.l 68(a3,d5.w),d0 */
    QV_AT(0x026C9A) SET_DW(1, qv_move<uint16_t>(c, uint16_t(0x20)));                                 /*~ move.w #32,d1 */
    QV_AT(0x026C9E) qv_cmp<uint32_t>(c, uint32_t(0x400000), D(0));                                   /*~ cmpi.l #$400000,d0 */
    QV_AT(0x026CA4) QV_BCC(qv_cond(c, QV_CC_CC), 0x026CA4, 0x026CB8);                                /*~ bcc.w $26CB8 */
    QV_AT(0x026CA8) SET_DW(1, qv_move<uint16_t>(c, uint16_t(0x40)));                                 /*~ move.w #64,d1 */
    QV_AT(0x026CAC) qv_cmp<uint32_t>(c, uint32_t(0x100000), D(0));                                   /*~ cmpi.l #$100000,d0 */
    QV_AT(0x026CB2) QV_BCC(qv_cond(c, QV_CC_CC), 0x026CB2, 0x026CB8);                                /*~ bcc.s $26CB8 */
    QV_AT(0x026CB4) SET_DW(1, qv_move<uint16_t>(c, uint16_t(0x60)));                                 /*~ move.w #96,d1 */
    QV_AT(0x026CB8) qv_wr<uint16_t>(rt, qv_ea_idx(A(4), 22, D(4), true), qv_move<uint16_t>(c, DW(1))); /*~ move.w d1,22(a4,d4.w) */
    QV_AT(0x026CBC) QV_JSR(0x026CBC, 0x026CC0, 0x029DA2);                                            /*~ bsr.w $029DA2 */
    QV_AT(0x026CC0) qv_cmp<uint16_t>(c, uint16_t(0), qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 34, D(5), true))); /*~ cmpi.w #0,34(a2,d5.w) */
    QV_AT(0x026CC6) QV_BCC(qv_cond(c, QV_CC_PL), 0x026CC6, 0x026A44);                                /*~ bpl.w $26A44 */
    QV_AT(0x026CCA) qv_wr<uint16_t>(rt, qv_ea_idx(A(2), 20, D(5), true), qv_move<uint16_t>(c, uint16_t(0x4E))); /*~ move.w #78,20(a2,d5.w) */
    QV_AT(0x026CD0) qv_cmp<uint16_t>(c, uint16_t(9), qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 38, D(5), true))); /*~ cmpi.w #9,38(a2,d5.w) */
    QV_AT(0x026CD6) QV_BCC(qv_cond(c, QV_CC_CS), 0x026CD6, 0x026CE0);                                /*~ bcs.w $26CE0 */
    QV_AT(0x026CDA) qv_wr<uint16_t>(rt, qv_ea_idx(A(2), 20, D(5), true), qv_move<uint16_t>(c, uint16_t(0x40))); /*~ move.w #64,20(a2,d5.w) */
    QV_AT(0x026CE0) QV_GOTO(0x026CE0, 0x026A44);                                                     /*~ bra.w $26A44 */
    // step: pass 2, the records' first published shots
    QV_AT(0x026CE4) qv_tst<uint16_t>(c, qv_rd<uint16_t>(rt, 0x902012));                              /*~ tst.w $902012 */
    QV_AT(0x026CEA) QV_BCC(qv_cond(c, QV_CC_NE), 0x026CEA, 0x026CFC);                                /*~ bne.s $26CFC */
    QV_AT(0x026CEC) SET_DW(5, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, 0x900A10)));                  /*~ move.w $900A10,d5 */
    QV_AT(0x026CF2) SET_DW(7, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, 0x900A00)));                  /*~ move.w $900A00,d7 */
    QV_AT(0x026CF8) QV_GOTO(0x026CF8, 0x026D04);                                                     /*~ bra.w $26D04 */
    QV_AT(0x026CFC) SET_DW(5, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, 0x900216)));                  /*~ move.w $900216,d5 */
    QV_AT(0x026D02) SET_D(7, qv_moveq(c, 0));                                                        /*~ moveq #0,d7 */
    QV_AT(0x026D04) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 20, D(5), true)))); /*~ move.w 20(a2,d5.w),d0 */
    QV_AT(0x026D08) SET_DW(0, qv_and<uint16_t>(c, uint16_t(6), DW(0)));                              /*~ andi.w #6,d0 */
    QV_AT(0x026D0C) QV_BCC(qv_cond(c, QV_CC_EQ), 0x026D0C, 0x026DB8);                                /*~ beq.w $26DB8 */
    QV_AT(0x026D10) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 80, D(5), true)))); /*~ move.w 80(a2,d5.w),d0 */
    QV_AT(0x026D14) qv_cmp<uint16_t>(c, qv_rd<uint16_t>(rt, 0x900222), DW(0));                       /*~ cmp.w $900222,d0 */
    QV_AT(0x026D1A) QV_BCC(qv_cond(c, QV_CC_NE), 0x026D1A, 0x026DB8);                                /*~ bne.w $26DB8 */
    QV_AT(0x026D1E) SET_DW(2, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 24, D(5), true)))); /*~ move.w 24(a2,d5.w),d2 */
    QV_AT(0x026D22) QV_BCC(qv_cond(c, QV_CC_EQ), 0x026D22, 0x026DB8);                                /*~ beq.w $26DB8 */
    QV_AT(0x026D26) SET_DW(2, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(4), 0, D(4), true)), DW(2))); /*~ sub.w 0(a4,d4.w),d2 */
    QV_AT(0x026D2A) QV_BCC(qv_cond(c, QV_CC_PL), 0x026D2A, 0x026D30);                                /*~ bpl.w $26D30 */
    QV_AT(0x026D2E) SET_DW(2, qv_neg<uint16_t>(c, DW(2)));                                           /*~ neg.w d2 */
    QV_AT(0x026D30) qv_cmp<uint16_t>(c, uint16_t(0xA0), DW(2));                                      /*~ cmpi.w #160,d2 */
    QV_AT(0x026D34) QV_BCC(qv_cond(c, QV_CC_CC), 0x026D34, 0x026DB8);                                /*~ bcc.w $26DB8 */
    QV_AT(0x026D38) SET_DW(3, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 26, D(5), true)))); /*~ move.w 26(a2,d5.w),d3 */
    QV_AT(0x026D3C) SET_DW(3, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(4), 2, D(4), true)), DW(3))); /*~ sub.w 2(a4,d4.w),d3 */
    QV_AT(0x026D40) QV_BCC(qv_cond(c, QV_CC_PL), 0x026D40, 0x026D44);                                /*~ bpl.s $26D44 */
    QV_AT(0x026D42) SET_DW(3, qv_neg<uint16_t>(c, DW(3)));                                           /*~ neg.w d3 */
    QV_AT(0x026D44) qv_cmp<uint16_t>(c, uint16_t(0xA0), DW(3));                                      /*~ cmpi.w #160,d3 */
    QV_AT(0x026D48) QV_BCC(qv_cond(c, QV_CC_CC), 0x026D48, 0x026DB8);                                /*~ bcc.w $26DB8 */
    QV_AT(0x026D4C) SET_DW(2, qv_add<uint16_t>(c, DW(2), DW(2)));                                    /*~ add.w d2,d2 */
    QV_AT(0x026D4E) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(0x026DC4, 0, D(2), true)))); /*~ move.w $026DC4(pc,d2.w),d0 */
    QV_AT(0x026D52) SET_DW(3, qv_add<uint16_t>(c, DW(3), DW(3)));                                    /*~ add.w d3,d3 */
    QV_AT(0x026D54) SET_DW(0, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(0x026DC4, 0, D(3), true)), DW(0))); /*~ add.w $026DC4(pc,d3.w),d0 */
    QV_AT(0x026D58) qv_cmp<uint16_t>(c, uint16_t(0x640), DW(0));                                     /*~ cmpi.w #1600,d0 */
    QV_AT(0x026D5C) QV_BCC(qv_cond(c, QV_CC_CC), 0x026D5C, 0x026DB8);                                /*~ bcc.w $26DB8 */
    QV_AT(0x026D60) SET_D(0, qv_moveq(c, 1));                                                        /*~ moveq #1,d0 */
    QV_AT(0x026D62) qv_wr<uint16_t>(rt, 0x102058, qv_move<uint16_t>(c, DW(0)));                      /*~ move.w d0,$102058 */
    QV_AT(0x026D68) QV_JSR(0x026D68, 0x026D6C, 0x0277FA);                                            /*~ bsr.w $0277FA */
    QV_AT(0x026D6C) qv_wr<uint8_t>(rt, qv_ea_idx(A(4), 18, D(4), true), qv_scc(c, QV_CC_T));         /*~ st 18(a4,d4.w) */
    QV_AT(0x026D70) qv_tst<uint16_t>(c, qv_rd<uint16_t>(rt, 0x902012));                              /*~ tst.w $902012 */
    QV_AT(0x026D76) QV_BCC(qv_cond(c, QV_CC_NE), 0x026D76, 0x026DA6);                                /*~ bne.s $26DA6 */
    QV_AT(0x026D78) SET_DW(5, qv_sub<uint16_t>(c, uint16_t(0x1000), DW(5)));                         /*~ subi.w #$1000,d5 */
    QV_AT(0x026D7C) SET_DW(5, qv_lsr<uint16_t>(c, DW(5), 2));                                        /*~ lsr.w #2,d5 */
    QV_AT(0x026D7E) SET_DW(5, qv_add<uint16_t>(c, uint16_t(0x40), DW(5)));                           /*~ addi.w #64,d5 */
    QV_AT(0x026D82) qv_wr<uint16_t>(rt, qv_ea_idx(A(4), 6, D(5), true), qv_clr<uint16_t>(c));        /*~ clr.w 6(a4,d5.w) */
    QV_AT(0x026D86) qv_wr<uint16_t>(rt, qv_ea_idx(A(4), 0, D(5), true), qv_clr<uint16_t>(c));        /*~ clr.w 0(a4,d5.w) */
    QV_AT(0x026D8A) qv_wr<uint16_t>(rt, qv_ea_idx(A(4), 14, D(5), true), qv_clr<uint16_t>(c));       /*~ clr.w 14(a4,d5.w) */
    QV_AT(0x026D8E) qv_tst<uint16_t>(c, DW(4));                                                      /*~ tst.w d4 */
    QV_AT(0x026D90) QV_BCC(qv_cond(c, QV_CC_NE), 0x026D90, 0x026D9C);                                /*~ bne.s $26D9C */
    QV_AT(0x026D92) SET_D(0, qv_moveq(c, 1));                                                        /*~ moveq #1,d0 */
    QV_AT(0x026D94) qv_wr<uint16_t>(rt, 0x906D2E, qv_move<uint16_t>(c, DW(0)));                      /*~ move.w d0,$906D2E */
    QV_AT(0x026D9A) QV_RTS(0x026D9A);                                                                // rts
    QV_AT(0x026D9C) SET_D(0, qv_moveq(c, 1));                                                        /*~ moveq #1,d0 */
    QV_AT(0x026D9E) qv_wr<uint16_t>(rt, 0x906D32, qv_move<uint16_t>(c, DW(0)));                      /*~ move.w d0,$906D32 */
    QV_AT(0x026DA4) QV_RTS(0x026DA4);                                                                // rts
    QV_AT(0x026DA6) qv_wr<uint16_t>(rt, 0x906D2E, qv_move<uint16_t>(c, uint16_t(1)));                /*~ move.w #1,$906D2E */
    QV_AT(0x026DAE) qv_wr<uint16_t>(rt, 0x100872, qv_or<uint16_t>(c, uint16_t(0x10), qv_rd<uint16_t>(rt, 0x100872))); /*~ ori.w #$10,$100872 */
    QV_AT(0x026DB6) QV_RTS(0x026DB6);                                                                // rts
    QV_AT(0x026DB8) SET_DW(5, qv_add<uint16_t>(c, uint16_t(0x100), DW(5)));                          /*~ addi.w #$100,d5 */
    QV_AT(0x026DBC) QV_DBCC(QV_CC_F, 7, 0x026DBC, 0x026D04);                                         /*~ dbra d7,$26D04 */
    QV_AT(0x026DC0) QV_GOTO(0x026DC0, 0x026FC4);                                                     /*~ bra.w $26FC4 */
    // step: pass 3, the records' second published shots
    QV_AT(0x026FC4) qv_tst<uint16_t>(c, qv_rd<uint16_t>(rt, 0x902012));                              /*~ tst.w $902012 */
    QV_AT(0x026FCA) QV_BCC(qv_cond(c, QV_CC_NE), 0x026FCA, 0x026FDC);                                /*~ bne.s $26FDC */
    QV_AT(0x026FCC) SET_DW(5, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, 0x900A10)));                  /*~ move.w $900A10,d5 */
    QV_AT(0x026FD2) SET_DW(7, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, 0x900A00)));                  /*~ move.w $900A00,d7 */
    QV_AT(0x026FD8) QV_GOTO(0x026FD8, 0x026FE4);                                                     /*~ bra.w $26FE4 */
    QV_AT(0x026FDC) SET_DW(5, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, 0x900216)));                  /*~ move.w $900216,d5 */
    QV_AT(0x026FE2) SET_D(7, qv_moveq(c, 0));                                                        /*~ moveq #0,d7 */
    QV_AT(0x026FE4) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 20, D(5), true)))); /*~ move.w 20(a2,d5.w),d0 */
    QV_AT(0x026FE8) SET_DW(0, qv_and<uint16_t>(c, uint16_t(6), DW(0)));                              /*~ andi.w #6,d0 */
    QV_AT(0x026FEC) QV_BCC(qv_cond(c, QV_CC_EQ), 0x026FEC, 0x027076);                                /*~ beq.w $27076 */
    QV_AT(0x026FF0) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 80, D(5), true)))); /*~ move.w 80(a2,d5.w),d0 */
    QV_AT(0x026FF4) qv_cmp<uint16_t>(c, qv_rd<uint16_t>(rt, 0x900222), DW(0));                       /*~ cmp.w $900222,d0 */
    QV_AT(0x026FFA) QV_BCC(qv_cond(c, QV_CC_NE), 0x026FFA, 0x027076);                                /*~ bne.w $27076 */
    QV_AT(0x026FFE) SET_DW(2, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 48, D(5), true)))); /*~ move.w 48(a2,d5.w),d2 */
    QV_AT(0x027002) QV_BCC(qv_cond(c, QV_CC_EQ), 0x027002, 0x027076);                                /*~ beq.w $27076 */
    QV_AT(0x027006) SET_DW(2, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(4), 0, D(4), true)), DW(2))); /*~ sub.w 0(a4,d4.w),d2 */
    QV_AT(0x02700A) QV_BCC(qv_cond(c, QV_CC_PL), 0x02700A, 0x02700E);                                /*~ bpl.s $2700E */
    QV_AT(0x02700C) SET_DW(2, qv_neg<uint16_t>(c, DW(2)));                                           /*~ neg.w d2 */
    QV_AT(0x02700E) qv_cmp<uint16_t>(c, uint16_t(0xA0), DW(2));                                      /*~ cmpi.w #160,d2 */
    QV_AT(0x027012) QV_BCC(qv_cond(c, QV_CC_CC), 0x027012, 0x027076);                                /*~ bcc.s $27076 */
    QV_AT(0x027014) SET_DW(3, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 50, D(5), true)))); /*~ move.w 50(a2,d5.w),d3 */
    QV_AT(0x027018) SET_DW(3, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(4), 2, D(4), true)), DW(3))); /*~ sub.w 2(a4,d4.w),d3 */
    QV_AT(0x02701C) QV_BCC(qv_cond(c, QV_CC_PL), 0x02701C, 0x027020);                                /*~ bpl.s $27020 */
    QV_AT(0x02701E) SET_DW(3, qv_neg<uint16_t>(c, DW(3)));                                           /*~ neg.w d3 */
    QV_AT(0x027020) qv_cmp<uint16_t>(c, uint16_t(0xA0), DW(3));                                      /*~ cmpi.w #160,d3 */
    QV_AT(0x027024) QV_BCC(qv_cond(c, QV_CC_CC), 0x027024, 0x027076);                                /*~ bcc.s $27076 */
    QV_AT(0x027026) SET_DW(2, qv_add<uint16_t>(c, DW(2), DW(2)));                                    /*~ add.w d2,d2 */
    QV_AT(0x027028) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(0x027080, 0, D(2), true)))); /*~ move.w $027080(pc,d2.w),d0 */
    QV_AT(0x02702C) SET_DW(3, qv_add<uint16_t>(c, DW(3), DW(3)));                                    /*~ add.w d3,d3 */
    QV_AT(0x02702E) SET_DW(0, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(0x027080, 0, D(3), true)), DW(0))); /*~ add.w $027080(pc,d3.w),d0 */
    QV_AT(0x027032) qv_cmp<uint16_t>(c, uint16_t(0x640), DW(0));                                     /*~ cmpi.w #1600,d0 */
    QV_AT(0x027036) QV_BCC(qv_cond(c, QV_CC_CC), 0x027036, 0x027076);                                /*~ bcc.w $27076 */
    QV_AT(0x02703A) SET_D(0, qv_moveq(c, 1));                                                        /*~ moveq #1,d0 */
    QV_AT(0x02703C) qv_wr<uint16_t>(rt, 0x102058, qv_move<uint16_t>(c, DW(0)));                      /*~ move.w d0,$102058 */
    QV_AT(0x027042) QV_JSR(0x027042, 0x027046, 0x0277FA);                                            /*~ bsr.w $0277FA */
    QV_AT(0x027046) qv_wr<uint8_t>(rt, qv_ea_idx(A(4), 18, D(4), true), qv_scc(c, QV_CC_T));         /*~ st 18(a4,d4.w) */
    QV_AT(0x02704A) qv_tst<uint16_t>(c, qv_rd<uint16_t>(rt, 0x902012));                              /*~ tst.w $902012 */
    QV_AT(0x027050) QV_BCC(qv_cond(c, QV_CC_NE), 0x027050, 0x02706C);                                /*~ bne.w $2706C */
    QV_AT(0x027054) SET_DW(5, qv_sub<uint16_t>(c, uint16_t(0x1000), DW(5)));                         /*~ subi.w #$1000,d5 */
    QV_AT(0x027058) SET_DW(5, qv_lsr<uint16_t>(c, DW(5), 2));                                        /*~ lsr.w #2,d5 */
    QV_AT(0x02705A) SET_DW(5, qv_add<uint16_t>(c, uint16_t(0x60), DW(5)));                           /*~ addi.w #96,d5 */
    QV_AT(0x02705E) qv_wr<uint16_t>(rt, qv_ea_idx(A(4), 6, D(5), true), qv_clr<uint16_t>(c));        /*~ clr.w 6(a4,d5.w) */
    QV_AT(0x027062) qv_wr<uint16_t>(rt, qv_ea_idx(A(4), 0, D(5), true), qv_clr<uint16_t>(c));        /*~ clr.w 0(a4,d5.w) */
    QV_AT(0x027066) qv_wr<uint16_t>(rt, qv_ea_idx(A(4), 14, D(5), true), qv_clr<uint16_t>(c));       /*~ clr.w 14(a4,d5.w) */
    QV_AT(0x02706A) QV_RTS(0x02706A);                                                                // rts
    QV_AT(0x02706C) qv_wr<uint16_t>(rt, 0x100872, qv_or<uint16_t>(c, uint16_t(0x10), qv_rd<uint16_t>(rt, 0x100872))); /*~ ori.w #$10,$100872 */
    QV_AT(0x027074) QV_RTS(0x027074);                                                                // rts
    QV_AT(0x027076) SET_DW(5, qv_add<uint16_t>(c, uint16_t(0x100), DW(5)));                          /*~ addi.w #$100,d5 */
    QV_AT(0x02707A) QV_DBCC(QV_CC_F, 7, 0x02707A, 0x026FE4);                                         /*~ dbra d7,$26FE4 */
    QV_AT(0x02707E) QV_RTS(0x02707E);                                                                // rts
    QV_END(master_own_shot_collide)
}

uint32_t master_shot_hits_own(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x027280)
    QV_AT(0x027280) qv_tst<uint16_t>(c, qv_rd<uint16_t>(rt, 0x902012));                              /*~ tst.w $902012 */
    QV_AT(0x027286) QV_BCC(qv_cond(c, QV_CC_EQ), 0x027286, 0x0272B8);                                /*~ beq.w $272B8 */
    QV_AT(0x02728A) SET_A(2, 0x904000);                                                              /*~ lea $904000,a2 */
    QV_AT(0x027290) SET_DW(5, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, 0x900216)));                  /*~ move.w $900216,d5 */
    QV_AT(0x027296) qv_btst<uint8_t>(c, qv_rd<uint8_t>(rt, qv_ea_idx(A(2), 23, D(5), true)), (4) & 7); /*~ btst #4,23(a2,d5.w) */
    QV_AT(0x02729C) QV_BCC(qv_cond(c, QV_CC_EQ), 0x02729C, 0x0272B8);                                /*~ beq.s $272B8 */
    QV_AT(0x02729E) QV_JSR(0x02729E, 0x0272A2, 0x0277FA);                                            /*~ bsr.w $0277FA */
    QV_AT(0x0272A2) qv_wr<uint8_t>(rt, qv_ea_idx(A(4), 6, D(4), true), qv_move<uint8_t>(c, uint8_t(0))); /*~ move.b #0,6(a4,d4.w) */
    QV_AT(0x0272A8) SET_D(0, qv_moveq(c, 3));                                                        /*~ moveq #3,d0 */
    QV_AT(0x0272AA) qv_wr<uint16_t>(rt, 0x901C44, qv_move<uint16_t>(c, DW(0)));                      /*~ move.w d0,$901C44 */
    QV_AT(0x0272B0) qv_wr<uint16_t>(rt, qv_ea_idx(A(4), 0, D(4), true), qv_clr<uint16_t>(c));        /*~ clr.w 0(a4,d4.w) */
    QV_AT(0x0272B4) qv_wr<uint16_t>(rt, qv_ea_idx(A(4), 14, D(4), true), qv_clr<uint16_t>(c));       /*~ clr.w 14(a4,d4.w) */
    QV_AT(0x0272B8) QV_RTS(0x0272B8);                                                                // rts
    QV_END(master_shot_hits_own)
}

uint32_t master_hit_marks_add(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x0276AA)
    // step: the first free of the two hit-mark effects
    QV_AT(0x0276AA) SET_A(5, 0x103800);                                                              /*~ lea $103800,a5 */
    QV_AT(0x0276B0) SET_D(0, qv_moveq(c, 0));                                                        /*~ moveq #0,d0 */
    QV_AT(0x0276B2) qv_tst<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_disp(A(5), 6)));                   /*~ tst.w 6(a5) */
    QV_AT(0x0276B6) QV_BCC(qv_cond(c, QV_CC_EQ), 0x0276B6, 0x0276C6);                                /*~ beq.w $276C6 */
    QV_AT(0x0276BA) SET_DW(0, qv_move<uint16_t>(c, uint16_t(0x10)));                                 /*~ move.w #16,d0 */
    QV_AT(0x0276BE) qv_tst<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_disp(A(5), 22)));                  /*~ tst.w 22(a5) */
    QV_AT(0x0276C2) QV_BCC(qv_cond(c, QV_CC_NE), 0x0276C2, 0x0276DE);                                /*~ bne.w $276DE */
    QV_AT(0x0276C6) qv_wr<uint16_t>(rt, qv_ea_idx(A(5), 0, D(0), true), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 0, D(5), true)))); /*~ move.w 0(a2,d5.w),0(a5,d0.w) */
    QV_AT(0x0276CC) qv_wr<uint16_t>(rt, qv_ea_idx(A(5), 4, D(0), true), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 2, D(5), true)))); /*~ move.w 2(a2,d5.w),4(a5,d0.w) */
    QV_AT(0x0276D2) qv_wr<uint16_t>(rt, qv_ea_idx(A(5), 2, D(0), true), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 8, D(5), true)))); /*~ move.w 8(a2,d5.w),2(a5,d0.w) */
    QV_AT(0x0276D8) qv_wr<uint16_t>(rt, qv_ea_idx(A(5), 6, D(0), true), qv_move<uint16_t>(c, uint16_t(0x96))); /*~ move.w #150,6(a5,d0.w) */
    // step: single-target mode: the slave's hit mark
    QV_AT(0x0276DE) qv_tst<uint16_t>(c, qv_rd<uint16_t>(rt, 0x902012));                              /*~ tst.w $902012 */
    QV_AT(0x0276E4) QV_BCC(qv_cond(c, QV_CC_EQ), 0x0276E4, 0x027708);                                /*~ beq.w $27708 */
    QV_AT(0x0276E8) SET_A(0, 0x027732);                                                              /*~ lea $027732(pc),a0 */
    QV_AT(0x0276EC) ;                                                                                /*~ nop */
    QV_AT(0x0276EE) qv_wr<uint16_t>(rt, 0x900E08, qv_move<uint16_t>(c, uint16_t(1)));                /*~ move.w #1,$900E08 */
    QV_AT(0x0276F6) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, 0x900E08)));                  /*~ move.w $900E08,d0 */
    QV_AT(0x0276FC) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                                    /*~ add.w d0,d0 */
    QV_AT(0x0276FE) qv_wr<uint16_t>(rt, 0x900E06, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 0, D(0), true)))); /*~ move.w 0(a0,d0.w),$900E06 */
    QV_AT(0x027706) QV_RTS(0x027706);                                                                // rts
    // step: otherwise the first free of the four slave markers
    QV_AT(0x027708) SET_A(5, 0x900F00);                                                              /*~ lea $900F00,a5 */
    QV_AT(0x02770E) SET_D(0, qv_moveq(c, 0));                                                        /*~ moveq #0,d0 */
    QV_AT(0x027710) qv_tst<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(5), 2, D(0), true)));        /*~ tst.w 2(a5,d0.w) */
    QV_AT(0x027714) QV_BCC(qv_cond(c, QV_CC_EQ), 0x027714, 0x027726);                                /*~ beq.w $27726 */
    QV_AT(0x027718) SET_DW(0, qv_add<uint16_t>(c, uint16_t(8), DW(0)));                              /*~ addi.w #8,d0 */
    QV_AT(0x02771C) qv_cmp<uint16_t>(c, uint16_t(0x20), DW(0));                                      /*~ cmpi.w #32,d0 */
    QV_AT(0x027720) QV_BCC(qv_cond(c, QV_CC_CS), 0x027720, 0x027710);                                /*~ bcs.w $27710 */
    QV_AT(0x027724) QV_RTS(0x027724);                                                                // rts
    QV_AT(0x027726) qv_wr<uint16_t>(rt, qv_ea_idx(A(5), 0, D(0), true), qv_move<uint16_t>(c, DW(5))); /*~ move.w d5,0(a5,d0.w) */
    QV_AT(0x02772A) qv_wr<uint16_t>(rt, qv_ea_idx(A(5), 2, D(0), true), qv_move<uint16_t>(c, uint16_t(0x2E))); /*~ move.w #46,2(a5,d0.w) */
    QV_AT(0x027730) QV_RTS(0x027730);                                                                // rts
    QV_END(master_hit_marks_add)
}

uint32_t master_shot_burst_add(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x0277FA)
    // step: all eight burst entries at the shot
    QV_AT(0x0277FA) SET_A(5, 0x104C00);                                                              /*~ lea $104C00,a5 */
    QV_AT(0x027800) SET_D(0, qv_moveq(c, 0));                                                        /*~ moveq #0,d0 */
    QV_AT(0x027802) SET_DW(1, qv_move<uint16_t>(c, uint16_t(7)));                                    /*~ move.w #7,d1 */
    QV_AT(0x027806) qv_wr<uint16_t>(rt, qv_ea_idx(A(5), 2, D(0), true), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(4), 0, D(4), true)))); /*~ move.w 0(a4,d4.w),2(a5,d0.w) */
    QV_AT(0x02780C) qv_wr<uint16_t>(rt, qv_ea_idx(A(5), 6, D(0), true), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(4), 2, D(4), true)))); /*~ move.w 2(a4,d4.w),6(a5,d0.w) */
    QV_AT(0x027812) qv_wr<uint16_t>(rt, qv_ea_idx(A(5), 4, D(0), true), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(4), 10, D(4), true)))); /*~ move.w 10(a4,d4.w),4(a5,d0.w) */
    QV_AT(0x027818) qv_wr<uint16_t>(rt, qv_ea_idx(A(5), 0, D(0), true), qv_move<uint16_t>(c, uint16_t(0x100))); /*~ move.w #256,0(a5,d0.w) */
    QV_AT(0x02781E) SET_DW(0, qv_add<uint16_t>(c, uint16_t(0x10), DW(0)));                           /*~ addi.w #16,d0 */
    QV_AT(0x027822) QV_DBCC(QV_CC_F, 1, 0x027822, 0x027806);                                         /*~ dbra d1,$27806 */
    // step: the slave's burst point and its countdown
    QV_AT(0x027826) qv_wr<uint16_t>(rt, 0x900E10, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(4), 0, D(4), true)))); /*~ move.w 0(a4,d4.w),$900E10 */
    QV_AT(0x02782E) qv_wr<uint16_t>(rt, 0x900E14, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(4), 2, D(4), true)))); /*~ move.w 2(a4,d4.w),$900E14 */
    QV_AT(0x027836) qv_wr<uint16_t>(rt, 0x900E12, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(4), 10, D(4), true)))); /*~ move.w 10(a4,d4.w),$900E12 */
    QV_AT(0x02783E) SET_A(0, 0x027732);                                                              /*~ lea $027732(pc),a0 */
    QV_AT(0x027842) qv_wr<uint16_t>(rt, 0x900E18, qv_move<uint16_t>(c, uint16_t(0)));                /*~ move.w #0,$900E18 */
    QV_AT(0x02784A) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, 0x900E18)));                  /*~ move.w $900E18,d0 */
    QV_AT(0x027850) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                                    /*~ add.w d0,d0 */
    QV_AT(0x027852) qv_wr<uint16_t>(rt, 0x900E16, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 0, D(0), true)))); /*~ move.w 0(a0,d0.w),$900E16 */
    QV_AT(0x02785A) QV_RTS(0x02785A);                                                                // rts
    QV_END(master_shot_burst_add)
}

uint32_t master_hit_damage(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x029DA2)
    // step: kinds 7 and above take a fixed damage
    QV_AT(0x029DA2) SET_DW(0, qv_move<uint16_t>(c, uint16_t(0x500)));                                /*~ move.w #$500,d0 */
    QV_AT(0x029DA6) qv_cmp<uint16_t>(c, uint16_t(7), qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 38, D(5), true))); /*~ cmpi.w #7,38(a2,d5.w) */
    QV_AT(0x029DAC) QV_BCC(qv_cond(c, QV_CC_CC), 0x029DAC, 0x029E1A);                                /*~ bcc.w $29E1A */
    // step: the base damage: the column from the hit points, the row from the kind
    QV_AT(0x029DB0) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 34, D(5), true)))); /*~ move.w 34(a2,d5.w),d0 */
    QV_AT(0x029DB4) SET_DW(0, qv_neg<uint16_t>(c, DW(0)));                                           /*~ neg.w d0 */
    QV_AT(0x029DB6) SET_DW(0, qv_add<uint16_t>(c, uint16_t(0x1000), DW(0)));                         /*~ addi.w #$1000,d0 */
    QV_AT(0x029DBA) QV_BCC(qv_cond(c, QV_CC_PL), 0x029DBA, 0x029DC0);                                /*~ bpl.w $29DC0 */
    QV_AT(0x029DBE) SET_D(0, qv_moveq(c, 0));                                                        /*~ moveq #0,d0 */
    QV_AT(0x029DC0) qv_cmp<uint16_t>(c, uint16_t(0x1000), DW(0));                                    /*~ cmpi.w #$1000,d0 */
    QV_AT(0x029DC4) QV_BCC(qv_cond(c, QV_CC_CS), 0x029DC4, 0x029DCC);                                /*~ bcs.w $29DCC */
    QV_AT(0x029DC8) SET_DW(0, qv_move<uint16_t>(c, uint16_t(0xFFF)));                                /*~ move.w #$FFF,d0 */
    QV_AT(0x029DCC) SET_DW(0, qv_lsr<uint16_t>(c, DW(0), 8));                                        /*~ lsr.w #8,d0 */
    QV_AT(0x029DCE) SET_DW(0, qv_and<uint16_t>(c, uint16_t(0xE), DW(0)));                            /*~ andi.w #$E,d0 */
    QV_AT(0x029DD2) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 38, D(5), true)))); /*~ move.w 38(a2,d5.w),d1 */
    QV_AT(0x029DD6) SET_DW(1, qv_lsl<uint16_t>(c, DW(1), 4));                                        /*~ lsl.w #4,d1 */
    QV_AT(0x029DD8) SET_DW(0, qv_add<uint16_t>(c, DW(1), DW(0)));                                    /*~ add.w d1,d0 */
    QV_AT(0x029DDA) SET_A(0, 0x024CD4);                                                              /*~ lea $024CD4(pc),a0 */
    QV_AT(0x029DDE) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 0, D(0), true)))); /*~ move.w 0(a0,d0.w),d0 */
    // step: the direction factor of the shot against the record's heading
    QV_AT(0x029DE2) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(4), 4, D(4), true)))); /*~ move.w 4(a4,d4.w),d1 */
    QV_AT(0x029DE6) SET_DW(1, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 10, D(5), true)), DW(1))); /*~ sub.w 10(a2,d5.w),d1 */
    QV_AT(0x029DEA) SET_DW(1, qv_sub<uint16_t>(c, uint16_t(0x7800), DW(1)));                         /*~ subi.w #$7800,d1 */
    QV_AT(0x029DEE) SET_DW(1, qv_and<uint16_t>(c, uint16_t(0xF000), DW(1)));                         /*~ andi.w #$F000,d1 */
    QV_AT(0x029DF2) SET_DW(1, qv_rol<uint16_t>(c, DW(1), 5));                                        /*~ rol.w #5,d1 */
    QV_AT(0x029DF4) SET_A(0, 0x029E7C);                                                              /*~ lea $029E7C(pc),a0 */
    QV_AT(0x029DF8) ;                                                                                /*~ nop */
    QV_AT(0x029DFA) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 0, D(1), true)))); /*~ move.w 0(a0,d1.w),d1 */
    QV_AT(0x029DFE) QV_BCC(qv_cond(c, QV_CC_EQ), 0x029DFE, 0x029E04);                                /*~ beq.s $29E04 */
    QV_AT(0x029E00) SET_D(0, qv_mulu(c, DW(1), DW(0)));                                              /*~ mulu d1,d0 */
    QV_AT(0x029E02) SET_D(0, qv_swap(c, D(0)));                                                      /*~ swap d0 */
    // step: the range factor of the shot's class
    QV_AT(0x029E04) SET_A(0, 0x029E9C);                                                              /*~ lea $029E9C(pc),a0 */
    QV_AT(0x029E08) ;                                                                                /*~ nop */
    QV_AT(0x029E0A) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(4), 22, D(4), true)))); /*~ move.w 22(a4,d4.w),d1 */
    QV_AT(0x029E0E) SET_DW(1, qv_lsr<uint16_t>(c, DW(1), 4));                                        /*~ lsr.w #4,d1 */
    QV_AT(0x029E10) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 0, D(1), true)))); /*~ move.w 0(a0,d1.w),d1 */
    QV_AT(0x029E14) QV_BCC(qv_cond(c, QV_CC_EQ), 0x029E14, 0x029E1A);                                /*~ beq.s $29E1A */
    QV_AT(0x029E16) SET_D(0, qv_mulu(c, DW(1), DW(0)));                                              /*~ mulu d1,d0 */
    QV_AT(0x029E18) SET_D(0, qv_swap(c, D(0)));                                                      /*~ swap d0 */
    // step: the hit points fall, the second countdown is set, the record is pushed
    QV_AT(0x029E1A) { uint32_t e0_ = qv_ea_idx(A(2), 34, D(5), true); qv_wr<uint16_t>(rt, e0_, qv_sub<uint16_t>(c, DW(0), qv_rd<uint16_t>(rt, e0_))); } /*~ sub.w d0,34(a2,d5.w) */
    QV_AT(0x029E1E) qv_wr<uint16_t>(rt, qv_ea_idx(A(3), -18, D(5), true), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, 0x101C62))); /*~ move.w $101C62,-18(a3,d5.w) */
    QV_AT(0x029E26) QV_JSR(0x029E26, 0x029E2A, 0x029EA4);                                            /*~ bsr.w $029EA4 */
    QV_AT(0x029E2A) QV_RTS(0x029E2A);                                                                // rts
    QV_END(master_hit_damage)
}

uint32_t master_hit_push(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x029EA4)
    QV_AT(0x029EA4) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(4), 4, D(4), true)))); /*~ move.w 4(a4,d4.w),d0 */
    QV_AT(0x029EA8) QV_JSR(0x029EA8, 0x029EAC, 0x02A220);                                            /*~ bsr.w $02A220 */
    QV_AT(0x029EAC) SET_DW(0, qv_asr<uint16_t>(c, DW(0), 3));                                        /*~ asr.w #3,d0 */
    QV_AT(0x029EAE) qv_wr<uint16_t>(rt, qv_ea_idx(A(2), 86, D(5), true), qv_move<uint16_t>(c, DW(0))); /*~ move.w d0,86(a2,d5.w) */
    QV_AT(0x029EB2) SET_D(0, qv_swap(c, D(0)));                                                      /*~ swap d0 */
    QV_AT(0x029EB4) SET_DW(0, qv_asr<uint16_t>(c, DW(0), 3));                                        /*~ asr.w #3,d0 */
    QV_AT(0x029EB6) SET_DW(0, qv_neg<uint16_t>(c, DW(0)));                                           /*~ neg.w d0 */
    QV_AT(0x029EB8) qv_wr<uint16_t>(rt, qv_ea_idx(A(2), 84, D(5), true), qv_move<uint16_t>(c, DW(0))); /*~ move.w d0,84(a2,d5.w) */
    QV_AT(0x029EBC) QV_RTS(0x029EBC);                                                                // rts
    QV_END(master_hit_push)
}

const uint32_t master_own_shot_collide_cases[] = {
    0x02694E, 0x026954, 0x02695A, 0x026960, 0x026962, 0x026968, 0x02696E, 0x026972,
    0x026978, 0x02697A, 0x02697E, 0x026982, 0x026986, 0x02698A, 0x026990, 0x026994,
    0x026998, 0x02699C, 0x0269A0, 0x0269A4, 0x0269A8, 0x0269AC, 0x0269B0, 0x0269B4,
    0x0269B6, 0x0269BA, 0x0269BE, 0x0269C2, 0x0269C6, 0x0269CA, 0x0269CC, 0x0269D0,
    0x0269D4, 0x0269D8, 0x0269DA, 0x0269DE, 0x0269E0, 0x0269E4, 0x0269E6, 0x0269EA,
    0x0269EC, 0x0269F0, 0x0269F2, 0x0269F6, 0x0269F8, 0x0269FE, 0x026A00, 0x026A06,
    0x026A08, 0x026A0E, 0x026A12, 0x026A16, 0x026A18, 0x026A1C, 0x026A20, 0x026A26,
    0x026A2A, 0x026A30, 0x026A34, 0x026A36, 0x026A38, 0x026A3C, 0x026A42, 0x026A44,
    0x026A4A, 0x026A4E, 0x026A52, 0x026A54, 0x026A58, 0x026A5C, 0x026C74, 0x026C7A,
    0x026C7C, 0x026C82, 0x026C86, 0x026C8A, 0x026C90, 0x026C94, 0x026C96, 0x026C9A,
    0x026C9E, 0x026CA4, 0x026CA8, 0x026CAC, 0x026CB2, 0x026CB4, 0x026CB8, 0x026CBC,
    0x026CC0, 0x026CC6, 0x026CCA, 0x026CD0, 0x026CD6, 0x026CDA, 0x026CE0, 0x026CE4,
    0x026CEA, 0x026CEC, 0x026CF2, 0x026CF8, 0x026CFC, 0x026D02, 0x026D04, 0x026D08,
    0x026D0C, 0x026D10, 0x026D14, 0x026D1A, 0x026D1E, 0x026D22, 0x026D26, 0x026D2A,
    0x026D2E, 0x026D30, 0x026D34, 0x026D38, 0x026D3C, 0x026D40, 0x026D42, 0x026D44,
    0x026D48, 0x026D4C, 0x026D4E, 0x026D52, 0x026D54, 0x026D58, 0x026D5C, 0x026D60,
    0x026D62, 0x026D68, 0x026D6C, 0x026D70, 0x026D76, 0x026D78, 0x026D7C, 0x026D7E,
    0x026D82, 0x026D86, 0x026D8A, 0x026D8E, 0x026D90, 0x026D92, 0x026D94, 0x026D9A,
    0x026D9C, 0x026D9E, 0x026DA4, 0x026DA6, 0x026DAE, 0x026DB6, 0x026DB8, 0x026DBC,
    0x026DC0, 0x026FC4, 0x026FCA, 0x026FCC, 0x026FD2, 0x026FD8, 0x026FDC, 0x026FE2,
    0x026FE4, 0x026FE8, 0x026FEC, 0x026FF0, 0x026FF4, 0x026FFA, 0x026FFE, 0x027002,
    0x027006, 0x02700A, 0x02700C, 0x02700E, 0x027012, 0x027014, 0x027018, 0x02701C,
    0x02701E, 0x027020, 0x027024, 0x027026, 0x027028, 0x02702C, 0x02702E, 0x027032,
    0x027036, 0x02703A, 0x02703C, 0x027042, 0x027046, 0x02704A, 0x027050, 0x027054,
    0x027058, 0x02705A, 0x02705E, 0x027062, 0x027066, 0x02706A, 0x02706C, 0x027074,
    0x027076, 0x02707A, 0x02707E};
// The pass tables between the code: pass 1's distance words and size limits,
// pass 2's distance words.
const qv_rom_table master_own_shot_collide_tables[] = {{0x026A60, 0x026C73}, {0x026DC4, 0x026FC3}};
const uint32_t master_shot_hits_own_cases[] = {
    0x027280, 0x027286, 0x02728A, 0x027290, 0x027296, 0x02729C, 0x02729E, 0x0272A2,
    0x0272A8, 0x0272AA, 0x0272B0, 0x0272B4, 0x0272B8};
const uint32_t master_hit_marks_add_cases[] = {
    0x0276AA, 0x0276B0, 0x0276B2, 0x0276B6, 0x0276BA, 0x0276BE, 0x0276C2, 0x0276C6,
    0x0276CC, 0x0276D2, 0x0276D8, 0x0276DE, 0x0276E4, 0x0276E8, 0x0276EC, 0x0276EE,
    0x0276F6, 0x0276FC, 0x0276FE, 0x027706, 0x027708, 0x02770E, 0x027710, 0x027714,
    0x027718, 0x02771C, 0x027720, 0x027724, 0x027726, 0x02772A, 0x027730};
const uint32_t master_shot_burst_add_cases[] = {
    0x0277FA, 0x027800, 0x027802, 0x027806, 0x02780C, 0x027812, 0x027818, 0x02781E,
    0x027822, 0x027826, 0x02782E, 0x027836, 0x02783E, 0x027842, 0x02784A, 0x027850,
    0x027852, 0x02785A};
const uint32_t master_hit_damage_cases[] = {
    0x029DA2, 0x029DA6, 0x029DAC, 0x029DB0, 0x029DB4, 0x029DB6, 0x029DBA, 0x029DBE,
    0x029DC0, 0x029DC4, 0x029DC8, 0x029DCC, 0x029DCE, 0x029DD2, 0x029DD6, 0x029DD8,
    0x029DDA, 0x029DDE, 0x029DE2, 0x029DE6, 0x029DEA, 0x029DEE, 0x029DF2, 0x029DF4,
    0x029DF8, 0x029DFA, 0x029DFE, 0x029E00, 0x029E02, 0x029E04, 0x029E08, 0x029E0A,
    0x029E0E, 0x029E10, 0x029E14, 0x029E16, 0x029E18, 0x029E1A, 0x029E1E, 0x029E26,
    0x029E2A};
const uint32_t master_hit_push_cases[] = {
    0x029EA4, 0x029EA8, 0x029EAC, 0x029EAE, 0x029EB2, 0x029EB4, 0x029EB6, 0x029EB8,
    0x029EBC};

}  // namespace

extern const qv_fn_desc master_own_shot_fns[] = {
    {"master_own_shot_collide", 0x02694E, 0x02707E, 203, master_own_shot_collide, master_own_shot_collide_cases,
     std::size(master_own_shot_collide_cases), nullptr, master_own_shot_collide_tables,
     std::size(master_own_shot_collide_tables)},
    {"master_shot_hits_own", 0x027280, 0x0272B8, 13, master_shot_hits_own, master_shot_hits_own_cases, std::size(master_shot_hits_own_cases)},
    {"master_hit_marks_add", 0x0276AA, 0x027730, 31, master_hit_marks_add, master_hit_marks_add_cases, std::size(master_hit_marks_add_cases)},
    {"master_shot_burst_add", 0x0277FA, 0x02785A, 18, master_shot_burst_add, master_shot_burst_add_cases, std::size(master_shot_burst_add_cases)},
    {"master_hit_damage", 0x029DA2, 0x029E2A, 41, master_hit_damage, master_hit_damage_cases, std::size(master_hit_damage_cases)},
    {"master_hit_push", 0x029EA4, 0x029EBC, 9, master_hit_push, master_hit_push_cases, std::size(master_hit_push_cases)},
    {"master_count_1009b0", 0x028084, 0x028098, 5, master_count_body<count_1009b0>, master_count_cases<0x028084>,
     std::size(master_count_cases<0x028084>)},
};
extern const uint32_t master_own_shot_fns_n = std::size(master_own_shot_fns);
