// Shot collisions and the shot map test.
//
// master_shot_collide: one published object shot (A4 + D4.w) against the
// twenty records of the shared table (0x904000, offsets 0 to 0x1300): the
// firing record (word 0x101C06), inactive records and those of another tag
// (+80 against 0x900222) are passed over; a contact needs the shot active,
// its height 0..139 above the record, |dx| and |dz| below 160 and the sum of
// the two ROM distance words (table 0x0290DA, right after the routine) below
// 3600. The first contact ends the shot, and hands its hit bits (+22) to the
// firing record (A2) only when the record reached is the own cabinet's
// (offset word 0x90020E).
//
// master_shot_map_test: the eight shots of the own cabinet's block of
// 0x105800 through the stage's two-level cell map (coarse map from the ROM
// pointer table 0x0262D8 by 0x901D80, fine blocks at 0x0C8000); a shot in a
// wall cell ends and its bit 7 - k of the word 0x100876 is cleared.
#include <iterator>

#include "cpu68k/qv_kit.h"
#include "translated/master/play/shot_cell.h"

uint32_t master_shot_collide(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x02901E)
    QV_AT(0x02901E) SET_A(5, 0x904000);                                                                        /*~ lea $904000,a5 */
    QV_AT(0x029024) SET_D(5, qv_moveq(c, 0));                                                                  /*~ moveq #0,d5 */
    QV_AT(0x029026) SET_D(7, qv_moveq(c, 19));                                                                 /*~ moveq #19,d7 */
    // step: records passed over: the firing one, inactive ones, another tag, an ended shot
    QV_AT(0x029028) qv_cmp<uint16_t>(c, qv_rd<uint16_t>(rt, 0x101C06), DW(5));                                 /*~ cmp.w $101C06,d5 */
    QV_AT(0x02902E) QV_BCC(qv_cond(c, QV_CC_EQ), 0x02902E, 0x0290D0);                                          /*~ beq.w $290D0 */
    QV_AT(0x029032) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(5), 20, D(5), true))));    /*~ move.w 20(a5,d5.w),d0 */
    QV_AT(0x029036) SET_DW(0, qv_and<uint16_t>(c, 6, DW(0)));                                                  /*~ andi.w #6,d0 */
    QV_AT(0x02903A) QV_BCC(qv_cond(c, QV_CC_EQ), 0x02903A, 0x0290D0);                                          /*~ beq.w $290D0 */
    QV_AT(0x02903E) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(5), 80, D(5), true))));    /*~ move.w 80(a5,d5.w),d0 */
    QV_AT(0x029042) qv_cmp<uint16_t>(c, qv_rd<uint16_t>(rt, 0x900222), DW(0));                                 /*~ cmp.w $900222,d0 */
    QV_AT(0x029048) QV_BCC(qv_cond(c, QV_CC_NE), 0x029048, 0x0290D0);                                          /*~ bne.w $290D0 */
    QV_AT(0x02904C) qv_tst<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(4), 6, D(4), true)));                  /*~ tst.w 6(a4,d4.w) */
    QV_AT(0x029050) QV_BCC(qv_cond(c, QV_CC_EQ), 0x029050, 0x0290D0);                                          /*~ beq.w $290D0 */
    // step: height 0..139 above the record, |dx| and |dz| below 160
    QV_AT(0x029054) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(4), 10, D(4), true))));    /*~ move.w 10(a4,d4.w),d0 */
    QV_AT(0x029058) SET_DW(2, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(5), 8, D(5), true))));     /*~ move.w 8(a5,d5.w),d2 */
    QV_AT(0x02905C) SET_DW(0, qv_sub<uint16_t>(c, DW(2), DW(0)));                                              /*~ sub.w d2,d0 */
    QV_AT(0x02905E) QV_BCC(qv_cond(c, QV_CC_MI), 0x02905E, 0x0290D0);                                          /*~ bmi.w $290D0 */
    QV_AT(0x029062) qv_cmp<uint16_t>(c, 140, DW(0));                                                           /*~ cmpi.w #140,d0 */
    QV_AT(0x029066) QV_BCC(qv_cond(c, QV_CC_CC), 0x029066, 0x0290D0);                                          /*~ bcc.w $290D0 */
    QV_AT(0x02906A) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(5), 0, D(5), true))));     /*~ move.w 0(a5,d5.w),d0 */
    QV_AT(0x02906E) SET_DW(2, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(4), 0, D(4), true))));     /*~ move.w 0(a4,d4.w),d2 */
    QV_AT(0x029072) SET_DW(0, qv_sub<uint16_t>(c, DW(2), DW(0)));                                              /*~ sub.w d2,d0 */
    QV_AT(0x029074) QV_BCC(qv_cond(c, QV_CC_PL), 0x029074, 0x029078);                                          /*~ bpl.s $29078 */
    QV_AT(0x029076) SET_DW(0, qv_neg<uint16_t>(c, DW(0)));                                                     /*~ neg.w d0 */
    QV_AT(0x029078) qv_cmp<uint16_t>(c, 160, DW(0));                                                           /*~ cmpi.w #160,d0 */
    QV_AT(0x02907C) QV_BCC(qv_cond(c, QV_CC_CC), 0x02907C, 0x0290D0);                                          /*~ bcc.w $290D0 */
    QV_AT(0x029080) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(5), 2, D(5), true))));     /*~ move.w 2(a5,d5.w),d1 */
    QV_AT(0x029084) SET_DW(3, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(4), 2, D(4), true))));     /*~ move.w 2(a4,d4.w),d3 */
    QV_AT(0x029088) SET_DW(1, qv_sub<uint16_t>(c, DW(3), DW(1)));                                              /*~ sub.w d3,d1 */
    QV_AT(0x02908A) QV_BCC(qv_cond(c, QV_CC_PL), 0x02908A, 0x029090);                                          /*~ bpl.w $29090 */
    QV_AT(0x02908E) SET_DW(1, qv_neg<uint16_t>(c, DW(1)));                                                     /*~ neg.w d1 */
    QV_AT(0x029090) qv_cmp<uint16_t>(c, 160, DW(1));                                                           /*~ cmpi.w #160,d1 */
    QV_AT(0x029094) QV_BCC(qv_cond(c, QV_CC_CC), 0x029094, 0x0290D0);                                          /*~ bcc.w $290D0 */
    // step: the ROM distance words of |dx| and |dz|, their sum below 3600
    QV_AT(0x029098) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                                              /*~ add.w d0,d0 */
    QV_AT(0x02909A) SET_DW(1, qv_add<uint16_t>(c, DW(1), DW(1)));                                              /*~ add.w d1,d1 */
    QV_AT(0x02909C) SET_DW(2, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(0x0290DA, 0, D(0), true)))); /*~ move.w $290DA(pc,d0.w),d2 */
    QV_AT(0x0290A0) SET_DW(3, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(0x0290DA, 0, D(1), true)))); /*~ move.w $290DA(pc,d1.w),d3 */
    QV_AT(0x0290A4) SET_DW(2, qv_add<uint16_t>(c, DW(3), DW(2)));                                              /*~ add.w d3,d2 */
    QV_AT(0x0290A6) qv_cmp<uint16_t>(c, 3600, DW(2));                                                          /*~ cmpi.w #3600,d2 */
    QV_AT(0x0290AA) QV_BCC(qv_cond(c, QV_CC_CC), 0x0290AA, 0x0290D0);                                          /*~ bcc.w $290D0 */
    // step: contact: the hit bits to the firing record when the own cabinet's record was reached
    QV_AT(0x0290AE) SET_DW(0, qv_load_at<uint16_t>(rt, 0x90020E));                                             /*~ move.w $90020E,d0 */
    QV_AT(0x0290B4) qv_cmp<uint16_t>(c, DW(0), DW(5));                                                         /*~ cmp.w d0,d5 */
    QV_AT(0x0290B6) QV_BCC(qv_cond(c, QV_CC_NE), 0x0290B6, 0x0290C2);                                          /*~ bne.w $290C2 */
    QV_AT(0x0290BA) SET_DW(3, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(4), 22, D(4), true))));    /*~ move.w 22(a4,d4.w),d3 */
    QV_AT(0x0290BE) qv_wr<uint16_t>(rt, A(2) + 22, qv_or<uint16_t>(c, DW(3), qv_rd<uint16_t>(rt, A(2) + 22))); /*~ or.w d3,22(a2) */
    QV_AT(0x0290C2) qv_wr<uint8_t>(rt, qv_ea_idx(A(4), 6, D(4), true), qv_clr<uint8_t>(c));                   /*~ clr.b 6(a4,d4.w) */
    QV_AT(0x0290C6) qv_wr<uint16_t>(rt, qv_ea_idx(A(4), 0, D(4), true), qv_clr<uint16_t>(c));                 /*~ clr.w 0(a4,d4.w) */
    QV_AT(0x0290CA) qv_wr<uint16_t>(rt, qv_ea_idx(A(4), 14, D(4), true), qv_clr<uint16_t>(c));                /*~ clr.w 14(a4,d4.w) */
    QV_AT(0x0290CE) QV_RTS(0x0290CE);                                                                          // rts
    // step: the next record
    QV_AT(0x0290D0) SET_DW(5, qv_add<uint16_t>(c, 0x100, DW(5)));                                              /*~ addi.w #$100,d5 */
    QV_AT(0x0290D4) QV_DBCC(QV_CC_F, 7, 0x0290D4, 0x029028);                                                   /*~ dbra d7,$29028 */
    QV_AT(0x0290D8) QV_RTS(0x0290D8);                                                                          // rts
    QV_END(master_shot_collide)
}

uint32_t master_shot_map_test(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x026258)
    QV_AT(0x026258) SET_A(4, 0x105800);                                                                        /*~ lea $105800,a4 */
    QV_AT(0x02625E) SET_A(0, 0x0262D8);                                                                        /*~ lea $262D8(pc),a0 */
    QV_AT(0x026262)                                                                                            /*~ nop */
    QV_AT(0x026264) SET_DW(0, qv_load_at<uint16_t>(rt, 0x901D80));                                             /*~ move.w $901D80,d0 */
    QV_AT(0x02626A) SET_A(0, qv_rd<uint32_t>(rt, qv_ea_idx(A(0), 0, D(0), true)));                             /*~ movea.l 0(a0,d0.w),a0 */
    QV_AT(0x02626E) SET_A(1, 0x0C8000);                                                                        /*~ lea $C8000,a1 */
    QV_AT(0x026274) SET_DW(4, qv_load_at<uint16_t>(rt, 0x90020E));                                             /*~ move.w $90020E,d4 */
    QV_AT(0x02627A) SET_D(7, qv_moveq(c, 7));                                                                  /*~ moveq #7,d7 */
    // step: an active shot's coarse cell
    QV_AT(0x02627C) qv_tst<uint8_t>(c, qv_rd<uint8_t>(rt, qv_ea_idx(A(4), 6, D(4), true)));                    /*~ tst.b 6(a4,d4.w) */
    QV_AT(0x026280) QV_BCC(qv_cond(c, QV_CC_EQ), 0x026280, 0x0262CE);                                          /*~ beq.w $262CE */
    SHOT_CELL(0x026284, mc, 0x0262CE, L_0x0262CE)
    // step: a wall ends the shot and clears its bit, 7 - k = D7
    QV_AT(0x0262C6) qv_wr<uint8_t>(rt, qv_ea_idx(A(4), 6, D(4), true), qv_clr<uint8_t>(c));                   /*~ clr.b 6(a4,d4.w) */
    QV_AT(0x0262CA) QV_JSR(0x0262CA, 0x0262CE, 0x02602C);                                                      /*~ bsr.w $2602C */
    QV_AT(0x0262CE) SET_DW(4, qv_add<uint16_t>(c, 32, DW(4)));                                                 /*~ addi.w #32,d4 */
    QV_AT(0x0262D2) QV_DBCC(QV_CC_F, 7, 0x0262D2, 0x02627C);                                                   /*~ dbra d7,$2627C */
    QV_AT(0x0262D6) QV_RTS(0x0262D6);                                                                          // rts
    QV_END(master_shot_map_test)
}

uint32_t master_shot_map_test_entry(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x025BBE)
    QV_AT(0x025BBE) QV_JSR(0x025BBE, 0x025BC2, 0x026258);                                                      /*~ bsr.w $26258 */
    QV_AT(0x025BC2) QV_JMP(0x025BC2, 0x025C10);                                                                /*~ bra.s $25C10 */
    QV_END(master_shot_map_test_entry)
}

uint32_t master_flags876_clear(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x02602C)
    QV_AT(0x02602C) SET_DW(0, qv_load_at<uint16_t>(rt, 0x100876));                                             // move.w $100876,d0
    QV_AT(0x026032) SET_D(0, qv_bclr<uint32_t>(c, D(0), D(7)));                                                // bclr d7,d0
    QV_AT(0x026034) qv_wr<uint16_t>(rt, 0x100876, qv_move<uint16_t>(c, DW(0)));                                // move.w d0,$100876
    QV_AT(0x02603A) QV_RTS(0x02603A);                                                                          // rts
    QV_END(master_flags876_clear)
}

namespace {
const uint32_t master_shot_collide_cases[] = {
    0x02901E, 0x029024, 0x029026, 0x029028, 0x02902E, 0x029032, 0x029036, 0x02903A, 0x02903E, 0x029042,
    0x029048, 0x02904C, 0x029050, 0x029054, 0x029058, 0x02905C, 0x02905E, 0x029062, 0x029066, 0x02906A,
    0x02906E, 0x029072, 0x029074, 0x029076, 0x029078, 0x02907C, 0x029080, 0x029084, 0x029088, 0x02908A,
    0x02908E, 0x029090, 0x029094, 0x029098, 0x02909A, 0x02909C, 0x0290A0, 0x0290A4, 0x0290A6, 0x0290AA,
    0x0290AE, 0x0290B4, 0x0290B6, 0x0290BA, 0x0290BE, 0x0290C2, 0x0290C6, 0x0290CA, 0x0290CE, 0x0290D0,
    0x0290D4, 0x0290D8,
};
const uint32_t master_shot_map_test_cases[] = {
    0x026258, 0x02625E, 0x026262, 0x026264, 0x02626A, 0x02626E, 0x026274, 0x02627A, 0x02627C, 0x026280,
    SHOT_CELL_CASES(0x026284), 0x0262C6, 0x0262CA, 0x0262CE, 0x0262D2, 0x0262D6,
};
const uint32_t master_shot_map_test_entry_cases[] = {0x025BBE, 0x025BC2};
const uint32_t master_flags876_clear_cases[] = {0x02602C, 0x026032, 0x026034, 0x02603A};
}  // namespace

extern const qv_fn_desc master_shot_collide_fns[] = {
    {"master_shot_collide", 0x02901E, 0x0290D8, 52, master_shot_collide, master_shot_collide_cases,
     std::size(master_shot_collide_cases)},
    {"master_shot_map_test", 0x026258, 0x0262D6, 38, master_shot_map_test, master_shot_map_test_cases,
     std::size(master_shot_map_test_cases)},
    {"master_shot_map_test_entry", 0x025BBE, 0x025BC2, 2, master_shot_map_test_entry, master_shot_map_test_entry_cases,
     std::size(master_shot_map_test_entry_cases)},
    {"master_flags876_clear", 0x02602C, 0x02603A, 4, master_flags876_clear, master_flags876_clear_cases,
     std::size(master_flags876_clear_cases)},
};
extern const uint32_t master_shot_collide_fns_n = std::size(master_shot_collide_fns);
