// master_play_update2: the two shots of one object record, once per record
// and frame of play (the record's offset in the work word 0x101C06).
//
// The routine pushes D0-D7/A0-A6; its loop tail master_publish_pair
// (0x0292DA, another routine) pops them after publishing both shots in the
// shared record, and comes back to the loop head 0x028D46 for the second
// shot through the dispatcher. The fire decision: the shared hold 0x101C38
// (counted down once per call), the alive bits of record +20, the play word
// 0x100964, then the lock tests (0x10CFF2) against the own vehicle, the
// second vehicle and, while the mirror's shots left (+22) and ready byte
// (+118) allow, the own shot list. The pair of shot records lies at
// 0x103A00 + ((offset - 0x1000) >> 2) + 64, unbounded (0x10CFD2, its end in
// 0x10CFD4). A launch counts mirror +22 and the fire timer 0x101C3A (900
// frames of hold when it runs out) except for kind 6, and fills the record
// from the object (lifetime mirror +16, height record +8 + 75 - 8, the
// muzzle pairs of ROM 0x029D26 by record +38 and mirror +120). Flight, one
// obstacle map (ROM 0x028F2E, inside the routine and skipped by a branch),
// the ground, the zone tests (ROM 0x02972E/0x02973E) and the object records
// follow the own-weapon routine's stages.
#include <iterator>

#include "cpu68k/qv_kit.h"
#include "translated/master/play/shot_stages.h"

uint32_t master_play_update2(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x028C9A)
    // step: entry: save the registers, the object record and its mirror
    QV_AT(0x028C9A) qv_save_all_regs(rt);                                                            // movem.l d0-d7/a0-a6,-(a7)
    QV_AT(0x028C9E) qv_clr_at<uint8_t>(rt, 0x103B30);                                                /*~ clr.b $103B30 */
    QV_AT(0x028CA4) SET_A(2, qv_sx16(qv_rd<uint16_t>(rt, 0x101C06)));                                /*~ movea.w $101C06,a2 */
    QV_AT(0x028CAA) SET_A(3, qv_sx16(qv_rd<uint16_t>(rt, 0x101C06)));                                /*~ movea.w $101C06,a3 */
    QV_AT(0x028CB0) SET_A(2, A(2) + 0x904000);                                                       /*~ adda.l #$904000,a2 */
    QV_AT(0x028CB6) SET_A(3, A(3) + 0x107880);                                                       /*~ adda.l #$107880,a3 */
    // step: fire decision: the hold, the alive bits, the play word and the lock tests
    QV_AT(0x028CBC) qv_tst_at<uint16_t>(rt, 0x101C38);                                               /*~ tst.w $101C38 */
    QV_AT(0x028CC2) QV_BCC(qv_cond(c, QV_CC_EQ), 0x028CC2, 0x028CCC);                                /*~ beq.s $28CCC */
    QV_AT(0x028CC4) qv_subi_at<uint16_t>(rt, 1, 0x101C38);                                           /*~ subq.w #1,$101C38 */
    QV_AT(0x028CCA) QV_GOTO(0x028CCA, 0x028D1C);                                                     /*~ bra.s $28D1C */
    QV_AT(0x028CCC) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_disp(A(2), 20))));      /*~ move.w 20(a2),d0 */
    QV_AT(0x028CD0) SET_DW(0, qv_and<uint16_t>(c, 6, DW(0)));                                        /*~ andi.w #6,d0 */
    QV_AT(0x028CD4) QV_BCC(qv_cond(c, QV_CC_EQ), 0x028CD4, 0x028D1C);                                /*~ beq.w $28D1C */
    QV_AT(0x028CD8) QV_JSR(0x028CD8, 0x028CDC, 0x02971C);                                            /*~ bsr.w $2971C */
    QV_AT(0x028CDC) qv_tst_at<uint16_t>(rt, 0x100964);                                               /*~ tst.w $100964 */
    QV_AT(0x028CE2) QV_BCC(qv_cond(c, QV_CC_EQ), 0x028CE2, 0x028D1C);                                /*~ beq.w $28D1C */
    QV_AT(0x028CE6) QV_JSR(0x028CE6, 0x028CEA, 0x02980E);                                            /*~ bsr.w $2980E */
    QV_AT(0x028CEA) QV_JSR(0x028CEA, 0x028CEE, 0x029B60);                                            /*~ bsr.w $29B60 */
    QV_AT(0x028CEE) qv_tst_at<uint8_t>(rt, 0x10CFF2);                                                /*~ tst.b $10CFF2 */
    QV_AT(0x028CF4) QV_BCC(qv_cond(c, QV_CC_NE), 0x028CF4, 0x028D16);                                /*~ bne.w $28D16 */
    QV_AT(0x028CF8) qv_tst<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_disp(A(3), 22)));                  /*~ tst.w 22(a3) */
    QV_AT(0x028CFC) QV_BCC(qv_cond(c, QV_CC_EQ), 0x028CFC, 0x028D1C);                                /*~ beq.w $28D1C */
    QV_AT(0x028D00) qv_tst<uint8_t>(c, qv_rd<uint8_t>(rt, qv_ea_disp(A(3), 118)));                   /*~ tst.b 118(a3) */
    QV_AT(0x028D04) QV_BCC(qv_cond(c, QV_CC_EQ), 0x028D04, 0x028D1C);                                /*~ beq.w $28D1C */
    QV_AT(0x028D08) QV_JSR(0x028D08, 0x028D0C, 0x029BE4);                                            /*~ bsr.w $29BE4 */
    QV_AT(0x028D0C) qv_tst_at<uint8_t>(rt, 0x10CFF2);                                                /*~ tst.b $10CFF2 */
    QV_AT(0x028D12) QV_BCC(qv_cond(c, QV_CC_EQ), 0x028D12, 0x028D1C);                                /*~ beq.w $28D1C */
    QV_AT(0x028D16) qv_scc_at(rt, QV_CC_T, 0x103B30);                                                /*~ st $103B30 */
    // step: the pair of shot records of this object
    QV_AT(0x028D1C) SET_A(4, 0x103A00);                                                              /*~ lea $103A00,a4 */
    QV_AT(0x028D22) SET_DW(4, qv_load_at<uint16_t>(rt, 0x101C06));                                   /*~ move.w $101C06,d4 */
    QV_AT(0x028D28) SET_DW(4, qv_sub<uint16_t>(c, 0x1000, DW(4)));                                   /*~ subi.w #$1000,d4 */
    QV_AT(0x028D2C) SET_DW(4, qv_lsr<uint16_t>(c, DW(4), 2));                                        /*~ lsr.w #2,d4 */
    QV_AT(0x028D2E) SET_DW(4, qv_add<uint16_t>(c, 64, DW(4)));                                       /*~ addi.w #64,d4 */
    QV_AT(0x028D32) qv_wr<uint16_t>(rt, 0x10CFD2, qv_move<uint16_t>(c, DW(4)));                      /*~ move.w d4,$10CFD2 */
    QV_AT(0x028D38) qv_wr<uint16_t>(rt, 0x10CFD4, qv_move<uint16_t>(c, DW(4)));                      /*~ move.w d4,$10CFD4 */
    QV_AT(0x028D3E) qv_addi_at<uint16_t>(rt, 64, 0x10CFD4);                                          /*~ addi.w #64,$10CFD4 */
    QV_AT(0x028D46) qv_tst_at<uint8_t>(rt, 0x103B30);                                                /*~ tst.b $103B30 */
    QV_AT(0x028D4C) QV_BCC(qv_cond(c, QV_CC_EQ), 0x028D4C, 0x028E36);                                /*~ beq.w $28E36 */
    QV_AT(0x028D50) qv_tst<uint8_t>(c, qv_rd<uint8_t>(rt, qv_ea_idx(A(4), 6, D(4), true)));          /*~ tst.b 6(a4,d4.w) */
    QV_AT(0x028D54) QV_BCC(qv_cond(c, QV_CC_NE), 0x028D54, 0x028E36);                                /*~ bne.w $28E36 */
    // step: launch: shots left and the fire timer (not for kind 6)
    QV_AT(0x028D58) qv_clr_at<uint8_t>(rt, 0x103B30);                                                /*~ clr.b $103B30 */
    QV_AT(0x028D5E) qv_cmp<uint16_t>(c, 6, qv_rd<uint16_t>(rt, qv_ea_disp(A(2), 38)));               /*~ cmpi.w #6,38(a2) */
    QV_AT(0x028D64) QV_BCC(qv_cond(c, QV_CC_EQ), 0x028D64, 0x028D84);                                /*~ beq.s $28D84 */
    QV_AT(0x028D66) qv_wr<uint16_t>(rt, qv_ea_disp(A(3), 22), qv_sub<uint16_t>(c, 1, qv_rd<uint16_t>(rt, qv_ea_disp(A(3), 22)))); /*~ subq.w #1,22(a3) */
    QV_AT(0x028D6A) qv_subi_at<uint16_t>(rt, 1, 0x101C3A);                                           /*~ subq.w #1,$101C3A */
    QV_AT(0x028D70) QV_BCC(qv_cond(c, QV_CC_NE), 0x028D70, 0x028D84);                                /*~ bne.s $28D84 */
    QV_AT(0x028D72) qv_move_at<uint16_t>(rt, 0x101C38, 0x384);                                       /*~ move.w #900,$101C38 */
    QV_AT(0x028D7A) qv_copy_at<uint16_t>(rt, 0x101C3C, 0x101C3A);                                    /*~ move.w $101C3C,$101C3A */
    // step: launch: the shot record from the object record
    QV_AT(0x028D84) qv_wr<uint8_t>(rt, qv_ea_disp(A(3), 118), qv_clr<uint8_t>(c));                   /*~ clr.b 118(a3) */
    QV_AT(0x028D88) qv_wr<uint16_t>(rt, qv_ea_disp(A(3), 114), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_disp(A(3), 18)))); /*~ move.w 18(a3),114(a3) */
    QV_AT(0x028D8E) qv_wr<uint8_t>(rt, qv_ea_idx(A(4), 6, D(4), true), qv_scc(c, QV_CC_T));          /*~ st 6(a4,d4.w) */
    QV_AT(0x028D92) qv_wr<uint16_t>(rt, qv_ea_idx(A(4), 14, D(4), true), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_disp(A(3), 16)))); /*~ move.w 16(a3),14(a4,d4.w) */
    QV_AT(0x028D98) qv_wr<uint16_t>(rt, qv_ea_idx(A(4), 4, D(4), true), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_disp(A(2), 10)))); /*~ move.w 10(a2),4(a4,d4.w) */
    QV_AT(0x028D9E) qv_wr<uint16_t>(rt, qv_ea_idx(A(4), 0, D(4), true), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(2)))); /*~ move.w (a2),0(a4,d4.w) */
    QV_AT(0x028DA2) qv_wr<uint16_t>(rt, qv_ea_idx(A(4), 2, D(4), true), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_disp(A(2), 2)))); /*~ move.w 2(a2),2(a4,d4.w) */
    QV_AT(0x028DA8) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_disp(A(2), 8))));       /*~ move.w 8(a2),d0 */
    QV_AT(0x028DAC) SET_DW(0, qv_add<uint16_t>(c, 75, DW(0)));                                       /*~ addi.w #75,d0 */
    QV_AT(0x028DB0) SET_DW(0, qv_sub<uint16_t>(c, 8, DW(0)));                                        /*~ subq.w #8,d0 */
    QV_AT(0x028DB2) qv_wr<uint16_t>(rt, qv_ea_idx(A(4), 10, D(4), true), qv_move<uint16_t>(c, DW(0))); /*~ move.w d0,10(a4,d4.w) */
    QV_AT(0x028DB6) qv_wr<uint16_t>(rt, qv_ea_idx(A(4), 12, D(4), true), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_disp(A(2), 12)))); /*~ move.w 12(a2),12(a4,d4.w) */
    QV_AT(0x028DBC) QV_JSR(0x028DBC, 0x028DC0, 0x0296CC);                                            /*~ bsr.w $296CC */
    QV_AT(0x028DC0) QV_JSR(0x028DC0, 0x028DC4, 0x0296F6);                                            /*~ bsr.w $296F6 */
    // step: launch: barrel offset, start height and muzzle
    SHOT_BARREL_HEIGHT(0x028DC4, shot_barrel_height_028DC4)
    QV_AT(0x028DF4) SET_DW(2, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(4), 4, D(4), true)))); /*~ move.w 4(a4,d4.w),d2 */
    QV_AT(0x028DF8) SET_A(1, 0x029D26);                                                              /*~ lea $29D26(pc),a1 */
    QV_AT(0x028DFC)                                                                                  /*~ nop */
    QV_AT(0x028DFE) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_disp(A(2), 38))));      /*~ move.w 38(a2),d1 */
    QV_AT(0x028E02) SET_DW(1, qv_lsl<uint16_t>(c, DW(1), 3));                                        /*~ lsl.w #3,d1 */
    QV_AT(0x028E04) SET_DW(1, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_disp(A(3), 120)), DW(1))); /*~ add.w 120(a3),d1 */
    SHOT_MUZZLE(0x028E08, shot_muzzle_028E08)
    QV_AT(0x028E30) qv_wr<uint16_t>(rt, qv_ea_disp(A(3), 120), qv_eor<uint16_t>(c, 4, qv_rd<uint16_t>(rt, qv_ea_disp(A(3), 120)))); /*~ eori.w #4,120(a3) */
    // step: flight: target, aim value, step and climb
    QV_AT(0x028E36) qv_tst<uint8_t>(c, qv_rd<uint8_t>(rt, qv_ea_idx(A(4), 6, D(4), true)));          /*~ tst.b 6(a4,d4.w) */
    QV_AT(0x028E3A) QV_JMP_CC(qv_cond(c, QV_CC_EQ), 0x028E3A, 0x0292DA);                             /*~ beq.w $292DA */
    QV_AT(0x028E3E) QV_JSR(0x028E3E, 0x028E42, 0x02935C);                                            /*~ bsr.w $2935C */
    SHOT_FLIGHT(0x028E42, shot_flight_028E42, 0x028E9A, L_0x028E9A)
    // step: end path F1: height below zero
    QV_AT(0x028E88) qv_wr<uint8_t>(rt, qv_ea_idx(A(4), 6, D(4), true), qv_move<uint8_t>(c, 0));      /*~ move.b #0,6(a4,d4.w) */
    QV_AT(0x028E8E) qv_wr<uint16_t>(rt, qv_ea_idx(A(4), 0, D(4), true), qv_clr<uint16_t>(c));        /*~ clr.w 0(a4,d4.w) */
    QV_AT(0x028E92) qv_wr<uint16_t>(rt, qv_ea_idx(A(4), 14, D(4), true), qv_clr<uint16_t>(c));       /*~ clr.w 14(a4,d4.w) */
    QV_AT(0x028E96) QV_JMP(0x028E96, 0x0292DA);                                                      /*~ bra.w $292DA */
    // step: the obstacle map: cell map, fine map, box test of the obstacle
    QV_AT(0x028E9A) SET_A(0, 0x028F2E);                                                              /*~ lea $28F2E(pc),a0 */
    QV_AT(0x028E9E)                                                                                  /*~ nop */
    QV_AT(0x028EA0) SET_DW(0, qv_load_at<uint16_t>(rt, 0x901D80));                                   /*~ move.w $901D80,d0 */
    QV_AT(0x028EA6) SET_A(0, qv_table_long(rt, A(0), D(0)));                                         /*~ movea.l 0(a0,d0.w),a0 */
    SHOT_CELL(0x028EAA, shot_cell_028EAA, 0, 0x028F2A, L_0x028F2A)
    SHOT_OBSTACLE(0x028EE4, shot_obstacle_028EE4, 5, 0x029574, 0x028F2A, L_0x028F2A)
    // step: end path F2: an obstacle
    QV_AT(0x028F14) QV_JSR(0x028F14, 0x028F18, 0x02964E);                                            /*~ bsr.w $2964E */
    QV_AT(0x028F18) qv_wr<uint8_t>(rt, qv_ea_idx(A(4), 6, D(4), true), qv_move<uint8_t>(c, 0));      /*~ move.b #0,6(a4,d4.w) */
    QV_AT(0x028F1E) qv_wr<uint16_t>(rt, qv_ea_idx(A(4), 0, D(4), true), qv_clr<uint16_t>(c));        /*~ clr.w 0(a4,d4.w) */
    QV_AT(0x028F22) qv_wr<uint16_t>(rt, qv_ea_idx(A(4), 14, D(4), true), qv_clr<uint16_t>(c));       /*~ clr.w 14(a4,d4.w) */
    QV_AT(0x028F26) QV_JMP(0x028F26, 0x0292DA);                                                      /*~ bra.w $292DA */
    QV_AT(0x028F2A) QV_GOTO(0x028F2A, 0x028F4E);                                                     // bra.w $28F4E
    // step: ground
    SHOT_GROUND(0x028F4E, shot_ground_028F4E, 0x028F86, L_0x028F86)
    // step: end path F3: the ground
    QV_AT(0x028F70) QV_JSR(0x028F70, 0x028F74, 0x0295F0);                                            /*~ bsr.w $295F0 */
    QV_AT(0x028F74) qv_wr<uint8_t>(rt, qv_ea_idx(A(4), 6, D(4), true), qv_move<uint8_t>(c, 0));      /*~ move.b #0,6(a4,d4.w) */
    QV_AT(0x028F7A) qv_wr<uint16_t>(rt, qv_ea_idx(A(4), 0, D(4), true), qv_clr<uint16_t>(c));        /*~ clr.w 0(a4,d4.w) */
    QV_AT(0x028F7E) qv_wr<uint16_t>(rt, qv_ea_idx(A(4), 14, D(4), true), qv_clr<uint16_t>(c));       /*~ clr.w 14(a4,d4.w) */
    QV_AT(0x028F82) QV_JMP(0x028F82, 0x0292DA);                                                      /*~ bra.w $292DA */
    // step: zone tests: four in turn, then one by quadrant
    QV_AT(0x028F86) SET_A(1, 0x016016);                                                              /*~ lea $16016,a1 */
    QV_AT(0x028F8C) SET_A(1, A(1) + qv_sx16(qv_rd<uint16_t>(rt, 0x901D80)));                         /*~ adda.w $901D80,a1 */
    QV_AT(0x028F92) SET_A(1, A(1) + qv_sx16(qv_rd<uint16_t>(rt, 0x901D80)));                         /*~ adda.w $901D80,a1 */
    QV_AT(0x028F98) qv_clr_at<uint8_t>(rt, 0x10CFEA);                                                /*~ clr.b $10CFEA */
    QV_AT(0x028F9E) SET_D(7, qv_moveq(c, 3));                                                        /*~ moveq #3,d7 */
    QV_AT(0x028FA0) SET_A(5, 0x02972E);                                                              /*~ lea $2972E(pc),a5 */
    QV_AT(0x028FA4)                                                                                  /*~ nop */
    SHOT_ZONE_LOOP(0x028FA6, shot_zone_loop_028FA6, 0, 0x10CFEA, 0x028FEE, L_0x028FEE)
    QV_AT(0x028FB6) SET_DW(0, qv_load_at<uint16_t>(rt, 0x901D80));                                   /*~ move.w $901D80,d0 */
    QV_AT(0x028FBC) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                                    /*~ add.w d0,d0 */
    QV_AT(0x028FBE) SET_A(1, 0x016056);                                                              /*~ lea $16056,a1 */
    QV_AT(0x028FC4) SET_A(1, A(1) + qv_sx16(DW(0)));                                                 /*~ adda.w d0,a1 */
    QV_AT(0x028FC6) SET_A(5, 0x02973E);                                                              /*~ lea $2973E(pc),a5 */
    QV_AT(0x028FCA)                                                                                  /*~ nop */
    SHOT_QUADRANT(0x028FCC, shot_quadrant_028FCC, 0)
    QV_AT(0x028FE6) qv_tst_at<uint8_t>(rt, 0x10CFEA);                                                /*~ tst.b $10CFEA */
    QV_AT(0x028FEC) QV_BCC(qv_cond(c, QV_CC_EQ), 0x028FEC, 0x029000);                                /*~ beq.s $29000 */
    // step: end path F4: a zone bound
    QV_AT(0x028FEE) qv_wr<uint8_t>(rt, qv_ea_idx(A(4), 6, D(4), true), qv_move<uint8_t>(c, 0));      /*~ move.b #0,6(a4,d4.w) */
    QV_AT(0x028FF4) qv_wr<uint16_t>(rt, qv_ea_idx(A(4), 0, D(4), true), qv_clr<uint16_t>(c));        /*~ clr.w 0(a4,d4.w) */
    QV_AT(0x028FF8) qv_wr<uint16_t>(rt, qv_ea_idx(A(4), 14, D(4), true), qv_clr<uint16_t>(c));       /*~ clr.w 14(a4,d4.w) */
    QV_AT(0x028FFC) QV_JMP(0x028FFC, 0x0292DA);                                                      /*~ bra.w $292DA */
    // step: the object records, then the lifetime
    QV_AT(0x029000) QV_JSR(0x029000, 0x029004, 0x02901E);                                            /*~ bsr.w $2901E */
    QV_AT(0x029004) qv_tst<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(4), 14, D(4), true)));       /*~ tst.w 14(a4,d4.w) */
    QV_AT(0x029008) QV_BCC(qv_cond(c, QV_CC_EQ), 0x029008, 0x02901A);                                /*~ beq.s $2901A */
    QV_AT(0x02900A) qv_wr<uint16_t>(rt, qv_ea_idx(A(4), 14, D(4), true), qv_sub<uint16_t>(c, 1, qv_rd<uint16_t>(rt, qv_ea_idx(A(4), 14, D(4), true)))); /*~ subq.w #1,14(a4,d4.w) */
    QV_AT(0x02900E) QV_BCC(qv_cond(c, QV_CC_NE), 0x02900E, 0x02901A);                                /*~ bne.s $2901A */
    // step: end path F5: the lifetime ran out
    QV_AT(0x029010) qv_wr<uint8_t>(rt, qv_ea_idx(A(4), 6, D(4), true), qv_move<uint8_t>(c, 0));      /*~ move.b #0,6(a4,d4.w) */
    QV_AT(0x029016) qv_wr<uint16_t>(rt, qv_ea_idx(A(4), 0, D(4), true), qv_clr<uint16_t>(c));        /*~ clr.w 0(a4,d4.w) */
    QV_AT(0x02901A) QV_JMP(0x02901A, 0x0292DA);                                                      // bra.w $292DA
    QV_END(master_play_update2)
}

namespace {
const uint32_t master_play_update2_cases[] = {
    0x028C9A, 0x028C9E, 0x028CA4, 0x028CAA, 0x028CB0, 0x028CB6, 0x028CBC, 0x028CC2,
    0x028CC4, 0x028CCA, 0x028CCC, 0x028CD0, 0x028CD4, 0x028CD8, 0x028CDC, 0x028CE2,
    0x028CE6, 0x028CEA, 0x028CEE, 0x028CF4, 0x028CF8, 0x028CFC, 0x028D00, 0x028D04,
    0x028D08, 0x028D0C, 0x028D12, 0x028D16, 0x028D1C, 0x028D22, 0x028D28, 0x028D2C,
    0x028D2E, 0x028D32, 0x028D38, 0x028D3E, 0x028D46, 0x028D4C, 0x028D50, 0x028D54,
    0x028D58, 0x028D5E, 0x028D64, 0x028D66, 0x028D6A, 0x028D70, 0x028D72, 0x028D7A,
    0x028D84, 0x028D88, 0x028D8E, 0x028D92, 0x028D98, 0x028D9E, 0x028DA2, 0x028DA8,
    0x028DAC, 0x028DB0, 0x028DB2, 0x028DB6, 0x028DBC, 0x028DC0, 0x028DC4, 0x028DC8,
    0x028DCC, 0x028DCE, 0x028DD2, 0x028DD4, 0x028DD8, 0x028DDA, 0x028DDC, 0x028DE0,
    0x028DE4, 0x028DEA, 0x028DEE, 0x028DF0, 0x028DF4, 0x028DF8, 0x028DFC, 0x028DFE,
    0x028E02, 0x028E04, 0x028E08, 0x028E0C, 0x028E10, 0x028E12, 0x028E18, 0x028E1A,
    0x028E1C, 0x028E20, 0x028E22, 0x028E28, 0x028E2A, 0x028E2C, 0x028E30, 0x028E36,
    0x028E3A, 0x028E3E, 0x028E42, 0x028E48, 0x028E4A, 0x028E50, 0x028E54, 0x028E5A,
    0x028E5C, 0x028E60, 0x028E62, 0x028E66, 0x028E68, 0x028E6C, 0x028E6E, 0x028E72,
    0x028E76, 0x028E7C, 0x028E80, 0x028E82, 0x028E86, 0x028E88, 0x028E8E, 0x028E92,
    0x028E96, 0x028E9A, 0x028E9E, 0x028EA0, 0x028EA6, 0x028EAA, 0x028EAE, 0x028EB2,
    0x028EB4, 0x028EB6, 0x028EBA, 0x028EBE, 0x028EC2, 0x028EC4, 0x028EC6, 0x028ECA,
    0x028ECC, 0x028ED0, 0x028ED2, 0x028ED4, 0x028ED6, 0x028EDA, 0x028EDC, 0x028EE0,
    0x028EE2, 0x028EE4, 0x028EEA, 0x028EEE, 0x028EF0, 0x028EF6, 0x028EF8, 0x028EFE,
    0x028F00, 0x028F06, 0x028F0A, 0x028F10, 0x028F14, 0x028F18, 0x028F1E, 0x028F22,
    0x028F26, 0x028F2A, 0x028F4E, 0x028F56, 0x028F5E, 0x028F64, 0x028F66, 0x028F6A,
    0x028F6E, 0x028F70, 0x028F74, 0x028F7A, 0x028F7E, 0x028F82, 0x028F86, 0x028F8C,
    0x028F92, 0x028F98, 0x028F9E, 0x028FA0, 0x028FA4, 0x028FA6, 0x028FA8, 0x028FAA,
    0x028FB0, 0x028FB2, 0x028FB6, 0x028FBC, 0x028FBE, 0x028FC4, 0x028FC6, 0x028FCA,
    0x028FCC, 0x028FD0, 0x028FD4, 0x028FD8, 0x028FDC, 0x028FDE, 0x028FE0, 0x028FE4,
    0x028FE6, 0x028FEC, 0x028FEE, 0x028FF4, 0x028FF8, 0x028FFC, 0x029000, 0x029004,
    0x029008, 0x02900A, 0x02900E, 0x029010, 0x029016, 0x02901A,
};
// The obstacle map's eight longs, which the code branches over.
const qv_rom_table master_play_update2_tables[] = {{0x028F2E, 0x028F4D}};
}  // namespace

extern const qv_fn_desc master_play_update2_fns[] = {
    {"master_play_update2", 0x028C9A, 0x02901A, 214, master_play_update2, master_play_update2_cases,
     std::size(master_play_update2_cases), nullptr, master_play_update2_tables, std::size(master_play_update2_tables)},
};
extern const uint32_t master_play_update2_fns_n = std::size(master_play_update2_fns);
