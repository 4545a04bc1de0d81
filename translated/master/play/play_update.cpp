// master_play_update: the own vehicle's weapon, once per frame of play.
//
// The fire switch (bit 5 of the dual-port byte 0xA00001) enters
// master_fire_history (0x100984) only while firing is possible (play word
// 0x100964, master_shots_left 0x103B00 and the gun-ready byte 0x901C20 all
// set); the pattern 011 raises master_fire_flag (0x103B30). The two shot
// records of master_own_shots (A4 = 0x103A00, D4 = 0 and 32) then run from
// the loop head 0x02641C: a free record launches when the flag is up (one
// launch a frame), an active one flies a step and is tested against obstacle
// map A, the arena list of map B, the ground, the zone tests and the object
// records. Every path that finishes a record goes on at the loop tail
// 0x0272BA (another routine), which comes back to 0x02641C for the second
// record through the dispatcher and returns after it.
//
// Shot record (32 bytes): +0 x, +2 z, +4 heading, +6 active byte, +10 height,
// +12 pitch, +14 frames left, +16 aim value, +18 and +20 end-next-step bytes,
// +22 strength bits. Cell maps: 32 x 32 words over 256-unit cells from
// (0x3000, 0x7000); a cell word selects a block of 8 x 8 fine words over
// 32-unit cells. Tables are read from ROM at run time: the fire sounds
// 0x02809A and the muzzle pairs 0x0280DA by the arena 0x900210, the cell maps
// 0x0266BE (A) and 0x0267D4 (B) by the arena offset 0x901D80 (both lie inside
// the routine, skipped by branches), the fine maps 0x0D0000 and 0x0DA800, the
// zone data 0x016016/0x016056 and the zone-test routines 0x027F82/0x027F92.
#include <iterator>

#include "cpu68k/qv_kit.h"
#include "translated/master/play/shot_stages.h"

uint32_t master_play_update(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x0263C4)
    // step: fire decision: the switch history pattern 011 while the gun may fire
    QV_AT(0x0263C4) QV_JSR(0x0263C4, 0x0263C8, 0x027A84);                                            /*~ bsr.w $27A84 */
    QV_AT(0x0263C8) qv_clr_at<uint8_t>(rt, 0x103B30);                                                /*~ clr.b $103B30 */
    QV_AT(0x0263CE) qv_tst_at<uint16_t>(rt, 0x100964);                                               /*~ tst.w $100964 */
    QV_AT(0x0263D4) QV_BCC(qv_cond(c, QV_CC_EQ), 0x0263D4, 0x026412);                                /*~ beq.w $26412 */
    QV_AT(0x0263D8) qv_tst_at<uint16_t>(rt, 0x103B00);                                               /*~ tst.w $103B00 */
    QV_AT(0x0263DE) QV_BCC(qv_cond(c, QV_CC_EQ), 0x0263DE, 0x026412);                                /*~ beq.w $26412 */
    QV_AT(0x0263E2) qv_tst_at<uint8_t>(rt, 0x901C20);                                                /*~ tst.b $901C20 */
    QV_AT(0x0263E8) QV_BCC(qv_cond(c, QV_CC_EQ), 0x0263E8, 0x026412);                                /*~ beq.w $26412 */
    QV_AT(0x0263EC) SET_DW(0, qv_load_at<uint16_t>(rt, 0xA00000));                                   /*~ move.w $A00000,d0 */
    QV_AT(0x0263F2) SET_DB(0, qv_roxl<uint8_t>(c, DB(0), 3));                                        // roxl.b #3,d0
    QV_AT(0x0263F4) qv_wr<uint16_t>(rt, 0x100984, qv_roxl<uint16_t>(c, qv_rd<uint16_t>(rt, 0x100984), 1)); /*~ roxl.w $100984 */
    QV_AT(0x0263FA) SET_DW(0, qv_load_at<uint16_t>(rt, 0x100984));                                   /*~ move.w $100984,d0 */
    QV_AT(0x026400) SET_DW(0, qv_and<uint16_t>(c, 7, DW(0)));                                        /*~ andi.w #7,d0 */
    QV_AT(0x026404) qv_cmp<uint16_t>(c, 3, DW(0));                                                   /*~ cmpi.w #3,d0 */
    QV_AT(0x026408) QV_BCC(qv_cond(c, QV_CC_NE), 0x026408, 0x026412);                                /*~ bne.w $26412 */
    QV_AT(0x02640C) qv_scc_at(rt, QV_CC_T, 0x103B30);                                                /*~ st $103B30 */
    // step: the two own shot records, D4 = 0 and 32
    QV_AT(0x026412) SET_A(4, 0x103A00);                                                              /*~ lea $103A00,a4 */
    QV_AT(0x026418) SET_DW(4, qv_move<uint16_t>(c, 0));                                              /*~ move.w #0,d4 */
    QV_AT(0x02641C) qv_tst_at<uint8_t>(rt, 0x103B30);                                                /*~ tst.b $103B30 */
    QV_AT(0x026422) QV_BCC(qv_cond(c, QV_CC_EQ), 0x026422, 0x026560);                                /*~ beq.w $26560 */
    QV_AT(0x026426) qv_tst<uint8_t>(c, qv_rd<uint8_t>(rt, qv_ea_idx(A(4), 6, D(4), true)));          /*~ tst.b 6(a4,d4.w) */
    QV_AT(0x02642A) QV_BCC(qv_cond(c, QV_CC_NE), 0x02642A, 0x026560);                                /*~ bne.w $26560 */
    // step: launch: bookkeeping, requests and the fire sound of the arena
    QV_AT(0x02642E) qv_move_at<uint16_t>(rt, 0x906D2A, 0x1);                                         /*~ move.w #1,$906D2A */
    QV_AT(0x026436) qv_clr_at<uint8_t>(rt, 0x103B30);                                                /*~ clr.b $103B30 */
    QV_AT(0x02643C) qv_move_at<uint16_t>(rt, 0x102008, 0x1);                                         /*~ move.w #1,$102008 */
    QV_AT(0x026444) SET_A(0, 0x02809A);                                                              /*~ lea $2809A(pc),a0 */
    QV_AT(0x026448)                                                                                  /*~ nop */
    QV_AT(0x02644A) SET_DW(0, qv_load_at<uint16_t>(rt, 0x900210));                                   /*~ move.w $900210,d0 */
    QV_AT(0x026450) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                                    /*~ add.w d0,d0 */
    QV_AT(0x026452) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                                    /*~ add.w d0,d0 */
    QV_AT(0x026454) qv_wr<uint32_t>(rt, 0x10200C, qv_move<uint32_t>(c, qv_table_long(rt, A(0), D(0)))); /*~ move.l 0(a0,d0.w),$10200C */
    QV_AT(0x02645C) qv_subi_at<uint16_t>(rt, 1, 0x103B00);                                           /*~ subq.w #1,$103B00 */
    QV_AT(0x026462) qv_move_at<uint16_t>(rt, 0x101670, 0x1E);                                        /*~ move.w #30,$101670 */
    QV_AT(0x02646A) qv_move_at<uint16_t>(rt, 0x101672, 0x30);                                        /*~ move.w #48,$101672 */
    QV_AT(0x026472) qv_clr_at<uint8_t>(rt, 0x901C20);                                                /*~ clr.b $901C20 */
    QV_AT(0x026478) qv_copy_at<uint16_t>(rt, 0x103B1C, 0x103B0A);                                    /*~ move.w $103B1C,$103B0A */
    QV_AT(0x026482) qv_wr<uint8_t>(rt, qv_ea_idx(A(4), 6, D(4), true), qv_scc(c, QV_CC_T));          /*~ st 6(a4,d4.w) */
    QV_AT(0x026486) qv_wr<uint8_t>(rt, qv_ea_idx(A(4), 18, D(4), true), qv_clr<uint8_t>(c));         /*~ clr.b 18(a4,d4.w) */
    QV_AT(0x02648A) qv_wr<uint8_t>(rt, qv_ea_idx(A(4), 20, D(4), true), qv_clr<uint8_t>(c));         /*~ clr.b 20(a4,d4.w) */
    QV_AT(0x02648E) SET_DW(0, qv_load_at<uint16_t>(rt, 0x101C4A));                                   /*~ move.w $101C4A,d0 */
    QV_AT(0x026494) SET_DW(0, qv_add<uint16_t>(c, 8, DW(0)));                                        /*~ addq.w #8,d0 */
    QV_AT(0x026496) SET_DW(0, qv_and<uint16_t>(c, 0xF8, DW(0)));                                     /*~ andi.w #$F8,d0 */
    QV_AT(0x02649A) qv_wr<uint16_t>(rt, 0x101C4A, qv_move<uint16_t>(c, DW(0)));                      /*~ move.w d0,$101C4A */
    QV_AT(0x0264A0) QV_JSR(0x0264A0, 0x0264A4, 0x02806E);                                            /*~ bsr.w $2806E */
    QV_AT(0x0264A4) qv_addi_at<uint16_t>(rt, 1, 0x1009F0);                                           /*~ addq.w #1,$1009F0 */
    // step: launch: the shot record from the own vehicle
    QV_AT(0x0264AA) qv_wr<uint16_t>(rt, qv_ea_idx(A(4), 14, D(4), true), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, 0x103B1A))); /*~ move.w $103B1A,14(a4,d4.w) */
    QV_AT(0x0264B2) qv_wr<uint16_t>(rt, qv_ea_idx(A(4), 4, D(4), true), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, 0x100106))); /*~ move.w $100106,4(a4,d4.w) */
    QV_AT(0x0264BA) qv_wr<uint16_t>(rt, qv_ea_idx(A(4), 0, D(4), true), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, 0x100100))); /*~ move.w $100100,0(a4,d4.w) */
    QV_AT(0x0264C2) qv_wr<uint16_t>(rt, qv_ea_idx(A(4), 2, D(4), true), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, 0x100102))); /*~ move.w $100102,2(a4,d4.w) */
    QV_AT(0x0264CA) SET_DW(0, qv_move<uint16_t>(c, 0xFFF8));                                         /*~ move.w #-8,d0 */
    QV_AT(0x0264CE) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, 0x100104), DW(0)));            /*~ sub.w $100104,d0 */
    QV_AT(0x0264D4) qv_wr<uint16_t>(rt, qv_ea_idx(A(4), 10, D(4), true), qv_move<uint16_t>(c, DW(0))); /*~ move.w d0,10(a4,d4.w) */
    QV_AT(0x0264D8) qv_wr<uint16_t>(rt, qv_ea_idx(A(4), 12, D(4), true), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, 0x100282))); /*~ move.w $100282,12(a4,d4.w) */
    QV_AT(0x0264E0) QV_JSR(0x0264E0, 0x0264E4, 0x027996);                                            /*~ bsr.w $27996 */
    QV_AT(0x0264E4) QV_JSR(0x0264E4, 0x0264E8, 0x027A2A);                                            /*~ bsr.w $27A2A */
    // step: launch: barrel offset, start height and muzzle
    SHOT_BARREL_HEIGHT(0x0264E8, shot_barrel_height_0264E8)
    QV_AT(0x026518) SET_DW(2, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(4), 4, D(4), true)))); /*~ move.w 4(a4,d4.w),d2 */
    QV_AT(0x02651C) SET_A(1, 0x0280DA);                                                              /*~ lea $280DA(pc),a1 */
    QV_AT(0x026520)                                                                                  /*~ nop */
    QV_AT(0x026522) SET_DW(1, qv_load_at<uint16_t>(rt, 0x900210));                                   /*~ move.w $900210,d1 */
    QV_AT(0x026528) SET_DW(1, qv_lsl<uint16_t>(c, DW(1), 3));                                        /*~ lsl.w #3,d1 */
    QV_AT(0x02652A) SET_DW(1, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, 0x103B20), DW(1)));            /*~ add.w $103B20,d1 */
    SHOT_MUZZLE(0x026530, shot_muzzle_026530)
    QV_AT(0x026558) qv_wr<uint16_t>(rt, 0x103B20, qv_eor<uint16_t>(c, 4, qv_rd<uint16_t>(rt, 0x103B20))); /*~ eori.w #4,$103B20 */
    // step: flight: end flags, own-hit test, target, aim value, step and climb
    QV_AT(0x026560) qv_tst<uint8_t>(c, qv_rd<uint8_t>(rt, qv_ea_idx(A(4), 6, D(4), true)));          /*~ tst.b 6(a4,d4.w) */
    QV_AT(0x026564) QV_JMP_CC(qv_cond(c, QV_CC_EQ), 0x026564, 0x0272BA);                             /*~ beq.w $272BA */
    QV_AT(0x026568) qv_tst<uint8_t>(c, qv_rd<uint8_t>(rt, qv_ea_idx(A(4), 18, D(4), true)));         /*~ tst.b 18(a4,d4.w) */
    QV_AT(0x02656C) QV_BCC(qv_cond(c, QV_CC_NE), 0x02656C, 0x026576);                                /*~ bne.s $26576 */
    QV_AT(0x02656E) qv_tst<uint8_t>(c, qv_rd<uint8_t>(rt, qv_ea_idx(A(4), 20, D(4), true)));         /*~ tst.b 20(a4,d4.w) */
    QV_AT(0x026572) QV_BCC(qv_cond(c, QV_CC_EQ), 0x026572, 0x026590);                                /*~ beq.w $26590 */
    // step: end path E1: flagged by +18 or +20
    QV_AT(0x026576) qv_wr<uint8_t>(rt, qv_ea_idx(A(4), 6, D(4), true), qv_move<uint8_t>(c, 0));      /*~ move.b #0,6(a4,d4.w) */
    QV_AT(0x02657C) qv_move_at<uint16_t>(rt, 0x901C44, 0x3);                                         /*~ move.w #3,$901C44 */
    QV_AT(0x026584) qv_wr<uint16_t>(rt, qv_ea_idx(A(4), 0, D(4), true), qv_clr<uint16_t>(c));        /*~ clr.w 0(a4,d4.w) */
    QV_AT(0x026588) qv_wr<uint16_t>(rt, qv_ea_idx(A(4), 14, D(4), true), qv_clr<uint16_t>(c));       /*~ clr.w 14(a4,d4.w) */
    QV_AT(0x02658C) QV_JMP(0x02658C, 0x0272BA);                                                      /*~ bra.w $272BA */
    QV_AT(0x026590) QV_JSR(0x026590, 0x026594, 0x027280);                                            /*~ bsr.w $27280 */
    QV_AT(0x026594) qv_tst<uint8_t>(c, qv_rd<uint8_t>(rt, qv_ea_idx(A(4), 6, D(4), true)));          /*~ tst.b 6(a4,d4.w) */
    QV_AT(0x026598) QV_JMP_CC(qv_cond(c, QV_CC_EQ), 0x026598, 0x0272BA);                             /*~ beq.w $272BA */
    QV_AT(0x02659C) QV_JSR(0x02659C, 0x0265A0, 0x027328);                                            /*~ bsr.w $27328 */
    SHOT_FLIGHT(0x0265A0, shot_flight_0265A0, 0x026608, L_0x026608)
    // step: end path E2: height below zero
    QV_AT(0x0265E6) qv_move_at<uint16_t>(rt, 0x102010, 0x1);                                         /*~ move.w #1,$102010 */
    QV_AT(0x0265EE) qv_wr<uint8_t>(rt, qv_ea_idx(A(4), 6, D(4), true), qv_move<uint8_t>(c, 0));      /*~ move.b #0,6(a4,d4.w) */
    QV_AT(0x0265F4) qv_move_at<uint16_t>(rt, 0x901C44, 0x3);                                         /*~ move.w #3,$901C44 */
    QV_AT(0x0265FC) qv_wr<uint16_t>(rt, qv_ea_idx(A(4), 0, D(4), true), qv_clr<uint16_t>(c));        /*~ clr.w 0(a4,d4.w) */
    QV_AT(0x026600) qv_wr<uint16_t>(rt, qv_ea_idx(A(4), 14, D(4), true), qv_clr<uint16_t>(c));       /*~ clr.w 14(a4,d4.w) */
    QV_AT(0x026604) QV_JMP(0x026604, 0x0272BA);                                                      /*~ bra.w $272BA */
    // step: obstacle map A: cell map, fine map, box test of the obstacle
    QV_AT(0x026608) SET_A(0, 0x0266BE);                                                              /*~ lea $266BE(pc),a0 */
    QV_AT(0x02660C)                                                                                  /*~ nop */
    QV_AT(0x02660E) SET_DW(0, qv_load_at<uint16_t>(rt, 0x901D80));                                   /*~ move.w $901D80,d0 */
    QV_AT(0x026614) SET_A(0, qv_table_long(rt, A(0), D(0)));                                         /*~ movea.l 0(a0,d0.w),a0 */
    SHOT_CELL(0x026618, shot_cell_026618, 0, 0x02673E, L_0x02673E)
    SHOT_OBSTACLE(0x026652, shot_obstacle_026652, 2, 0x0275AE, 0x02673E, L_0x02673E)
    // step: end path E3: an obstacle of map A
    SHOT_END_SIDE(0x026682, shot_end_side_026682)
    QV_AT(0x0266BA) QV_GOTO(0x0266BA, 0x02673E);                                                     // bra.w $2673E
    // step: obstacle map B: an entry of the arena list within 128 units
    QV_AT(0x02673E) SET_A(0, 0x0267D4);                                                              /*~ lea $267D4(pc),a0 */
    QV_AT(0x026742)                                                                                  /*~ nop */
    QV_AT(0x026744) SET_DW(0, qv_load_at<uint16_t>(rt, 0x901D80));                                   /*~ move.w $901D80,d0 */
    QV_AT(0x02674A) SET_A(0, qv_table_long(rt, A(0), D(0)));                                         /*~ movea.l 0(a0,d0.w),a0 */
    SHOT_CELL(0x02674E, shot_cell_02674E, 5, 0x0267D0, L_0x0267D0)
    QV_AT(0x026788) SET_A(1, 0x0DA800);                                                              /*~ lea $DA800,a1 */
    QV_AT(0x02678E) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(1), 0, D(5), true)))); /*~ move.w 0(a1,d5.w),d0 */
    QV_AT(0x026792) QV_BCC(qv_cond(c, QV_CC_EQ), 0x026792, 0x0267D0);                                /*~ beq.w $267D0 */
    QV_AT(0x026796) SET_A(1, 0x1045F0);                                                              /*~ lea $1045F0,a1 */
    QV_AT(0x02679C) SET_A(1, A(1) + qv_sx16(DW(0)));                                                 /*~ adda.w d0,a1 */
    QV_AT(0x02679E) qv_tst<uint16_t>(c, qv_rd<uint16_t>(rt, A(1) + 4));                              /*~ tst.w 4(a1) */
    QV_AT(0x0267A2) QV_BCC(qv_cond(c, QV_CC_EQ), 0x0267A2, 0x0267D0);                                /*~ beq.w $267D0 */
    QV_AT(0x0267A6) qv_clr_at<uint8_t>(rt, 0x100992);                                                /*~ clr.b $100992 */
    QV_AT(0x0267AC) QV_JSR(0x0267AC, 0x0267B0, 0x02762A);                                            /*~ bsr.w $2762A */
    QV_AT(0x0267B0) qv_tst_at<uint8_t>(rt, 0x100992);                                                /*~ tst.b $100992 */
    QV_AT(0x0267B6) QV_BCC(qv_cond(c, QV_CC_EQ), 0x0267B6, 0x0267D0);                                /*~ beq.s $267D0 */
    QV_AT(0x0267B8) qv_move_at<uint16_t>(rt, 0x102010, 0x1);                                         /*~ move.w #1,$102010 */
    QV_AT(0x0267C0) qv_wr<uint8_t>(rt, qv_ea_idx(A(4), 20, D(4), true), qv_scc(c, QV_CC_T));         /*~ st 20(a4,d4.w) */
    QV_AT(0x0267C4) qv_wr<uint16_t>(rt, A(1) + 4, qv_clr<uint16_t>(c));                              /*~ clr.w 4(a1) */
    QV_AT(0x0267C8) QV_JSR(0x0267C8, 0x0267CC, 0x02773A);                                            /*~ bsr.w $2773A */
    QV_AT(0x0267CC) QV_JMP(0x0267CC, 0x0272BA);                                                      /*~ bra.w $272BA */
    QV_AT(0x0267D0) QV_GOTO(0x0267D0, 0x02683C);                                                     // bra.w $2683C
    // step: ground: the shot must stay above the map height plus 16
    SHOT_GROUND(0x02683C, shot_ground_02683C, 0x026884, L_0x026884)
    // step: end path E4: the ground
    QV_AT(0x02685E) qv_move_at<uint16_t>(rt, 0x102010, 0x1);                                         /*~ move.w #1,$102010 */
    QV_AT(0x026866) QV_JSR(0x026866, 0x02686A, 0x027794);                                            /*~ bsr.w $27794 */
    QV_AT(0x02686A) qv_wr<uint8_t>(rt, qv_ea_idx(A(4), 6, D(4), true), qv_move<uint8_t>(c, 0));      /*~ move.b #0,6(a4,d4.w) */
    QV_AT(0x026870) qv_move_at<uint16_t>(rt, 0x901C44, 0x3);                                         /*~ move.w #3,$901C44 */
    QV_AT(0x026878) qv_wr<uint16_t>(rt, qv_ea_idx(A(4), 0, D(4), true), qv_clr<uint16_t>(c));        /*~ clr.w 0(a4,d4.w) */
    QV_AT(0x02687C) qv_wr<uint16_t>(rt, qv_ea_idx(A(4), 14, D(4), true), qv_clr<uint16_t>(c));       /*~ clr.w 14(a4,d4.w) */
    QV_AT(0x026880) QV_JMP(0x026880, 0x0272BA);                                                      /*~ bra.w $272BA */
    // step: zone tests: four in turn, then one by quadrant
    QV_AT(0x026884) SET_DW(0, qv_load_at<uint16_t>(rt, 0x901D80));                                   /*~ move.w $901D80,d0 */
    QV_AT(0x02688A) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                                    /*~ add.w d0,d0 */
    QV_AT(0x02688C) SET_A(3, 0x016016);                                                              /*~ lea $16016,a3 */
    QV_AT(0x026892) SET_A(3, A(3) + qv_sx16(DW(0)));                                                 /*~ adda.w d0,a3 */
    QV_AT(0x026894) qv_clr_at<uint8_t>(rt, 0x10CFC8);                                                /*~ clr.b $10CFC8 */
    QV_AT(0x02689A) SET_DW(7, qv_move<uint16_t>(c, 3));                                              /*~ move.w #3,d7 */
    QV_AT(0x02689E) SET_A(5, 0x027F82);                                                              /*~ lea $27F82(pc),a5 */
    QV_AT(0x0268A2)                                                                                  /*~ nop */
    SHOT_ZONE_LOOP(0x0268A4, shot_zone_loop_0268A4, 1, 0x10CFC8, 0x0268EC, L_0x0268EC)
    QV_AT(0x0268B4) SET_DW(0, qv_load_at<uint16_t>(rt, 0x901D80));                                   /*~ move.w $901D80,d0 */
    QV_AT(0x0268BA) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                                    /*~ add.w d0,d0 */
    QV_AT(0x0268BC) SET_A(3, 0x016056);                                                              /*~ lea $16056,a3 */
    QV_AT(0x0268C2) SET_A(3, A(3) + qv_sx16(DW(0)));                                                 /*~ adda.w d0,a3 */
    QV_AT(0x0268C4) SET_A(5, 0x027F92);                                                              /*~ lea $27F92(pc),a5 */
    QV_AT(0x0268C8)                                                                                  /*~ nop */
    SHOT_QUADRANT(0x0268CA, shot_quadrant_0268CA, 1)
    QV_AT(0x0268E4) qv_tst_at<uint8_t>(rt, 0x10CFC8);                                                /*~ tst.b $10CFC8 */
    QV_AT(0x0268EA) QV_BCC(qv_cond(c, QV_CC_EQ), 0x0268EA, 0x026924);                                /*~ beq.s $26924 */
    // step: end path E3': a zone bound
    SHOT_END_SIDE(0x0268EC, shot_end_side_0268EC)
    // step: the object records, then the lifetime
    QV_AT(0x026924) QV_JSR(0x026924, 0x026928, 0x02694E);                                            /*~ bsr.w $2694E */
    QV_AT(0x026928) qv_tst<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(4), 14, D(4), true)));       /*~ tst.w 14(a4,d4.w) */
    QV_AT(0x02692C) QV_BCC(qv_cond(c, QV_CC_EQ), 0x02692C, 0x02694A);                                /*~ beq.s $2694A */
    QV_AT(0x02692E) qv_wr<uint16_t>(rt, qv_ea_idx(A(4), 14, D(4), true), qv_sub<uint16_t>(c, 1, qv_rd<uint16_t>(rt, qv_ea_idx(A(4), 14, D(4), true)))); /*~ subq.w #1,14(a4,d4.w) */
    QV_AT(0x026932) QV_BCC(qv_cond(c, QV_CC_NE), 0x026932, 0x02694A);                                /*~ bne.s $2694A */
    // step: end path E5: the lifetime ran out
    QV_AT(0x026934) qv_wr<uint8_t>(rt, qv_ea_idx(A(4), 6, D(4), true), qv_move<uint8_t>(c, 0));      /*~ move.b #0,6(a4,d4.w) */
    QV_AT(0x02693A) qv_move_at<uint16_t>(rt, 0x901C44, 0x3);                                         /*~ move.w #3,$901C44 */
    QV_AT(0x026942) qv_wr<uint16_t>(rt, qv_ea_idx(A(4), 14, D(4), true), qv_clr<uint16_t>(c));       /*~ clr.w 14(a4,d4.w) */
    QV_AT(0x026946) qv_wr<uint16_t>(rt, qv_ea_idx(A(4), 0, D(4), true), qv_clr<uint16_t>(c));        /*~ clr.w 0(a4,d4.w) */
    QV_AT(0x02694A) QV_JMP(0x02694A, 0x0272BA);                                                      // bra.w $272BA
    QV_END(master_play_update)
}

namespace {
const uint32_t master_play_update_cases[] = {
    0x0263C4, 0x0263C8, 0x0263CE, 0x0263D4, 0x0263D8, 0x0263DE, 0x0263E2, 0x0263E8,
    0x0263EC, 0x0263F2, 0x0263F4, 0x0263FA, 0x026400, 0x026404, 0x026408, 0x02640C,
    0x026412, 0x026418, 0x02641C, 0x026422, 0x026426, 0x02642A, 0x02642E, 0x026436,
    0x02643C, 0x026444, 0x026448, 0x02644A, 0x026450, 0x026452, 0x026454, 0x02645C,
    0x026462, 0x02646A, 0x026472, 0x026478, 0x026482, 0x026486, 0x02648A, 0x02648E,
    0x026494, 0x026496, 0x02649A, 0x0264A0, 0x0264A4, 0x0264AA, 0x0264B2, 0x0264BA,
    0x0264C2, 0x0264CA, 0x0264CE, 0x0264D4, 0x0264D8, 0x0264E0, 0x0264E4, 0x0264E8,
    0x0264EC, 0x0264F0, 0x0264F2, 0x0264F6, 0x0264F8, 0x0264FC, 0x0264FE, 0x026500,
    0x026504, 0x026508, 0x02650E, 0x026512, 0x026514, 0x026518, 0x02651C, 0x026520,
    0x026522, 0x026528, 0x02652A, 0x026530, 0x026534, 0x026538, 0x02653A, 0x026540,
    0x026542, 0x026544, 0x026548, 0x02654A, 0x026550, 0x026552, 0x026554, 0x026558,
    0x026560, 0x026564, 0x026568, 0x02656C, 0x02656E, 0x026572, 0x026576, 0x02657C,
    0x026584, 0x026588, 0x02658C, 0x026590, 0x026594, 0x026598, 0x02659C, 0x0265A0,
    0x0265A6, 0x0265A8, 0x0265AE, 0x0265B2, 0x0265B8, 0x0265BA, 0x0265BE, 0x0265C0,
    0x0265C4, 0x0265C6, 0x0265CA, 0x0265CC, 0x0265D0, 0x0265D4, 0x0265DA, 0x0265DE,
    0x0265E0, 0x0265E4, 0x0265E6, 0x0265EE, 0x0265F4, 0x0265FC, 0x026600, 0x026604,
    0x026608, 0x02660C, 0x02660E, 0x026614, 0x026618, 0x02661C, 0x026620, 0x026622,
    0x026624, 0x026628, 0x02662C, 0x026630, 0x026632, 0x026634, 0x026638, 0x02663A,
    0x02663E, 0x026640, 0x026642, 0x026644, 0x026648, 0x02664A, 0x02664E, 0x026650,
    0x026652, 0x026658, 0x02665C, 0x02665E, 0x026664, 0x026666, 0x02666C, 0x02666E,
    0x026674, 0x026678, 0x02667E, 0x026682, 0x02668A, 0x026694, 0x02669C, 0x0266A0,
    0x0266A6, 0x0266AE, 0x0266B2, 0x0266B6, 0x0266BA, 0x02673E, 0x026742, 0x026744,
    0x02674A, 0x02674E, 0x026752, 0x026756, 0x026758, 0x02675A, 0x02675E, 0x026762,
    0x026766, 0x026768, 0x02676A, 0x02676E, 0x026770, 0x026774, 0x026776, 0x026778,
    0x02677A, 0x02677E, 0x026780, 0x026784, 0x026786, 0x026788, 0x02678E, 0x026792,
    0x026796, 0x02679C, 0x02679E, 0x0267A2, 0x0267A6, 0x0267AC, 0x0267B0, 0x0267B6,
    0x0267B8, 0x0267C0, 0x0267C4, 0x0267C8, 0x0267CC, 0x0267D0, 0x02683C, 0x026844,
    0x02684C, 0x026852, 0x026854, 0x026858, 0x02685C, 0x02685E, 0x026866, 0x02686A,
    0x026870, 0x026878, 0x02687C, 0x026880, 0x026884, 0x02688A, 0x02688C, 0x026892,
    0x026894, 0x02689A, 0x02689E, 0x0268A2, 0x0268A4, 0x0268A6, 0x0268A8, 0x0268AE,
    0x0268B0, 0x0268B4, 0x0268BA, 0x0268BC, 0x0268C2, 0x0268C4, 0x0268C8, 0x0268CA,
    0x0268CE, 0x0268D2, 0x0268D6, 0x0268DA, 0x0268DC, 0x0268DE, 0x0268E2, 0x0268E4,
    0x0268EA, 0x0268EC, 0x0268F4, 0x0268FE, 0x026906, 0x02690A, 0x026910, 0x026918,
    0x02691C, 0x026920, 0x026924, 0x026928, 0x02692C, 0x02692E, 0x026932, 0x026934,
    0x02693A, 0x026942, 0x026946, 0x02694A,
};

// The cell maps A and B, which the code branches over.
const qv_rom_table master_play_update_tables[] = {{0x0266BE, 0x02673D}, {0x0267D4, 0x02683B}};
}  // namespace

extern const qv_fn_desc master_play_update_fns[] = {
    {"master_play_update", 0x0263C4, 0x02694A, 276, master_play_update, master_play_update_cases,
     std::size(master_play_update_cases), nullptr, master_play_update_tables, std::size(master_play_update_tables)},
};
extern const uint32_t master_play_update_fns_n = std::size(master_play_update_fns);
