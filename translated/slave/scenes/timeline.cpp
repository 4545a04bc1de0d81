// The timeline scene and the part pick. Each pass the scene sets the flash
// flags of two palette entries, builds the view pairs and matrix A, runs the
// part of its 360-frame word table for the current frame (held at 359 once
// it reaches 360) unless the master's word 0x901EA0 freezes it, and adds the
// part chosen by 0x901C34: the numbered one, the option word's, or one picked
// by the random word without repeats until all five have run (part 0 takes
// the indices 0, 5, 6 and 7, so it comes up four times as often).
#include <iterator>

#include "cpu68k/exec68k.h"
#include "translated/slave/services/table_call.h"

namespace {

constexpr uint32_t timeline_count = 0x107480, pick_hold = 0x106200, pick_index = 0x10FC2C, marks = 0x106210,
                   random_word = 0x107100;

uint32_t slave_scene_j(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x019A36)
    QV_AT(0x019A36) qv_move_at<uint16_t>(rt, 0x106102, 0xFFFF);                 /*~ move.w #$FFFF,$106102.l */
    QV_AT(0x019A3E) qv_move_at<uint16_t>(rt, 0x106104, 0xFFFF);                 /*~ move.w #$FFFF,$106104.l */
    QV_AT(0x019A46) QV_JSR(0x019A46, 0x019A4C, 0x01AAB4);                       /*~ jsr $1AAB4.l */
    QV_AT(0x019A4C) QV_JSR(0x019A4C, 0x019A52, 0x01C320);                       /*~ jsr $1C320.l */
    QV_AT(0x019A52) qv_tst_at<uint16_t>(rt, 0x901EA0);                          /*~ tst.w $901EA0.l */
    QV_AT(0x019A58) QV_BCC(qv_cond(c, QV_CC_NE), 0x019A58, 0x019A70);          /*~ bne.s $19A70 */
    // step: the timeline runs and counts
    QV_AT(0x019A5A) QV_JSR(0x019A5A, 0x019A5E, 0x019A8C);                       /*~ bsr.w $19A8C */
    QV_AT(0x019A5E) QV_JSR(0x019A5E, 0x019A64, 0x01A19E);                       /*~ jsr $1A19E.l */
    QV_AT(0x019A64) QV_JSR(0x019A64, 0x019A68, 0x019A80);                       /*~ bsr.w $19A80 */
    QV_AT(0x019A68) qv_addi_at<uint16_t>(rt, 1, timeline_count);                /*~ addq.w #1,$107480.l */
    QV_AT(0x019A6E) QV_RTS(0x019A6E);                                           // rts
    // step: frozen: the part and the placeholder only
    QV_AT(0x019A70) QV_JSR(0x019A70, 0x019A76, 0x01A19E);                       /*~ jsr $1A19E.l */
    QV_AT(0x019A76) QV_JSR(0x019A76, 0x019A7A, 0x019A80);                       /*~ bsr.w $19A80 */
    QV_AT(0x019A7A) QV_JSR(0x019A7A, 0x019A7E, 0x01CAB2);                       /*~ bsr.w $1CAB2 */
    QV_AT(0x019A7E) QV_RTS(0x019A7E);                                           // rts
    QV_END(slave_scene_j)
}
const uint32_t scene_j_cases[] = {0x019A36, 0x019A3E, 0x019A46, 0x019A4C, 0x019A52, 0x019A58, 0x019A5A, 0x019A5E,
                                  0x019A64, 0x019A68, 0x019A6E, 0x019A70, 0x019A76, 0x019A7A, 0x019A7E};

uint32_t slave_timeline_107480(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x019A8C)
    // step: hold the count at 359 once it reaches 360
    QV_AT(0x019A8C) qv_cmpi_at<uint16_t>(rt, 360, timeline_count);             /*~ cmpi.w #360,$107480.l */
    QV_AT(0x019A94) QV_BCC(qv_cond(c, QV_CC_MI), 0x019A94, 0x019A9E);          /*~ bmi.s $19A9E */
    QV_AT(0x019A96) qv_move_at<uint16_t>(rt, timeline_count, 359);             /*~ move.w #359,$107480.l */
    // step: both display words set: the text page in place of the part
    QV_AT(0x019A9E) qv_tst_at<uint16_t>(rt, 0x902012);                         /*~ tst.w $902012.l */
    QV_AT(0x019AA4) QV_BCC(qv_cond(c, QV_CC_EQ), 0x019AA4, 0x019ABA);          /*~ beq.w $19ABA */
    QV_AT(0x019AA8) qv_tst_at<uint16_t>(rt, 0x902010);                         /*~ tst.w $902010.l */
    QV_AT(0x019AAE) QV_BCC(qv_cond(c, QV_CC_EQ), 0x019AAE, 0x019ABA);          /*~ beq.w $19ABA */
    QV_AT(0x019AB2) QV_JSR(0x019AB2, 0x019AB8, 0x019AEA);                      /*~ jsr $19AEA.l */
    QV_AT(0x019AB8) QV_RTS(0x019AB8);                                          // rts
    // step: the frame's part from the word table, through the routine table
    QV_AT(0x019ABA) SET_DW(0, qv_load_at<uint16_t>(rt, timeline_count));       /*~ move.w $107480.l,d0 */
    QV_AT(0x019AC0) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));              /*~ add.w d0,d0 */
    QV_AT(0x019AC2) SET_A(0, 0x019ECE);                                        /*~ lea $19ECE(pc),a0 */
    QV_AT(0x019AC6)                                                            /*~ nop */
    QV_AT(0x019AC8) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 0, D(0), true))));
                                                                               /*~ move.w 0(a0,d0.w),d0 */
    QV_AT(0x019ACC) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));              /*~ add.w d0,d0 */
    QV_AT(0x019ACE) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));              /*~ add.w d0,d0 */
    QV_AT(0x019AD0) SET_A(0, 0x019ADE);                                        /*~ lea $19ADE(pc),a0 */
    QV_AT(0x019AD4)                                                            /*~ nop */
    QV_AT(0x019AD6) SET_A(0, qv_rd<uint32_t>(rt, qv_ea_idx(A(0), 0, D(0), true)));   /*~ movea.l 0(a0,d0.w),a0 */
    QV_AT(0x019ADA) QV_JSR_IND(0x019ADA, 0x019ADC, A(0));                      /*~ jsr (a0) */
    QV_AT(0x019ADC) QV_RTS(0x019ADC);                                          // rts
    QV_END(slave_timeline_107480)
}
const uint32_t timeline_cases[] = {0x019A8C, 0x019A94, 0x019A96, 0x019A9E, 0x019AA4, 0x019AA8, 0x019AAE,
                                   0x019AB2, 0x019AB8, 0x019ABA, 0x019AC0, 0x019AC2, 0x019AC6, 0x019AC8,
                                   0x019ACC, 0x019ACE, 0x019AD0, 0x019AD4, 0x019AD6, 0x019ADA, 0x019ADC};

// 0x901C34 set: the routine of the table 0x1A1C4 chosen by 0x902012 & 1.
constexpr slave_table_call_desc mode_901c34 = {0x01A19E, 0x902012, 1, 0x01A1C4, 0x901C34, 0};

// The part: none numbered (0x902014 & 1 picks from 0x1A2C0), the numbered one
// (0x1A2E8), or a random pick (0x1A2C8), and the cycle's marks.
uint32_t slave_part_pick_901c34(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x01A1CC)
    // step: no part number: one of two by 0x902014
    QV_AT(0x01A1CC) SET_DW(0, qv_load_at<uint16_t>(rt, 0x901C34));                 /*~ move.w $901C34.l,d0 */
    QV_AT(0x01A1D2) QV_BCC(qv_cond(c, QV_CC_NE), 0x01A1D2, 0x01A1F4);             /*~ bne.w $1A1F4 */
    QV_AT(0x01A1D6) SET_DW(0, qv_load_at<uint16_t>(rt, 0x902014));                 /*~ move.w $902014.l,d0 */
    QV_AT(0x01A1DC) SET_DW(0, qv_and<uint16_t>(c, 1, DW(0)));                      /*~ andi.w #1,d0 */
    QV_AT(0x01A1E0) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                  /*~ add.w d0,d0 */
    QV_AT(0x01A1E2) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                  /*~ add.w d0,d0 */
    QV_AT(0x01A1E4) SET_A(0, 0x01A2C0);                                            /*~ lea $1A2C0(pc),a0 */
    QV_AT(0x01A1E8)                                                                /*~ nop */
    QV_AT(0x01A1EA) SET_A(0, qv_rd<uint32_t>(rt, qv_ea_idx(A(0), 0, D(0), true)));   /*~ movea.l 0(a0,d0.w),a0 */
    QV_AT(0x01A1EE) QV_JSR_IND(0x01A1EE, 0x01A1F0, A(0));                          /*~ jsr (a0) */
    QV_AT(0x01A1F0) QV_GOTO(0x01A1F0, 0x01A2BE);                                   /*~ bra.w $1A2BE */
    // step: the index of the part, the random table's address
    QV_AT(0x01A1F4) SET_DW(0, qv_and<uint16_t>(c, 7, DW(0)));                      /*~ andi.w #7,d0 */
    QV_AT(0x01A1F8) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                  /*~ add.w d0,d0 */
    QV_AT(0x01A1FA) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                  /*~ add.w d0,d0 */
    QV_AT(0x01A1FC) SET_A(0, 0x01A2C8);                                            /*~ lea $1A2C8(pc),a0 */
    QV_AT(0x01A200)                                                                /*~ nop */
    // step: 0x902014 clear: the numbered part
    QV_AT(0x01A202) qv_tst_at<uint16_t>(rt, 0x902014);                             /*~ tst.w $902014.l */
    QV_AT(0x01A208) QV_BCC(qv_cond(c, QV_CC_NE), 0x01A208, 0x01A21C);             /*~ bne.w $1A21C */
    QV_AT(0x01A20C) SET_A(0, 0x01A2E8);                                            /*~ lea $1A2E8(pc),a0 */
    QV_AT(0x01A210)                                                                /*~ nop */
    QV_AT(0x01A212) SET_A(0, qv_rd<uint32_t>(rt, qv_ea_idx(A(0), 0, D(0), true)));   /*~ movea.l 0(a0,d0.w),a0 */
    QV_AT(0x01A216) QV_JSR_IND(0x01A216, 0x01A218, A(0));                          /*~ jsr (a0) */
    QV_AT(0x01A218) QV_GOTO(0x01A218, 0x01A2BE);                                   /*~ bra.w $1A2BE */
    // step: a pick in force runs again
    QV_AT(0x01A21C) qv_tst_at<uint16_t>(rt, pick_hold);                            /*~ tst.w $106200.l */
    QV_AT(0x01A222) QV_BCC(qv_cond(c, QV_CC_NE), 0x01A222, 0x01A27E);             /*~ bne.w $1A27E */
    // step: a new pick from the random word, unless it repeats the last index
    QV_AT(0x01A226) SET_DW(0, qv_load_at<uint16_t>(rt, random_word));              /*~ move.w $107100.l,d0 */
    QV_AT(0x01A22C) qv_cmp<uint16_t>(c, qv_rd<uint16_t>(rt, pick_index), DW(0));   /*~ cmp.w $10FC2C.l,d0 */
    QV_AT(0x01A232) QV_BCC(qv_cond(c, QV_CC_EQ), 0x01A232, 0x01A292);             /*~ beq.w $1A292 */
    QV_AT(0x01A236) qv_copy_at<uint16_t>(rt, random_word, pick_index);             /*~ move.w $107100.l,$10FC2C.l */
    QV_AT(0x01A240) qv_wr<uint16_t>(rt, pick_index, qv_and<uint16_t>(c, 7, qv_rd<uint16_t>(rt, pick_index)));
                                                                                   /*~ andi.w #7,$10FC2C.l */
    QV_AT(0x01A248) qv_cmpi_at<uint16_t>(rt, 5, pick_index);                       /*~ cmpi.w #5,$10FC2C.l */
    QV_AT(0x01A250) QV_BCC(qv_cond(c, QV_CC_MI), 0x01A250, 0x01A25C);             /*~ bmi.w $1A25C */
    QV_AT(0x01A254) qv_move_at<uint16_t>(rt, pick_index, 0);                       /*~ move.w #0,$10FC2C.l */
    // step: a part already marked in this cycle runs nothing; else mark it and hold
    QV_AT(0x01A25C) SET_A(6, marks);                                               /*~ lea $106210.l,a6 */
    QV_AT(0x01A262) SET_DW(0, qv_load_at<uint16_t>(rt, pick_index));               /*~ move.w $10FC2C.l,d0 */
    QV_AT(0x01A268) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                  /*~ add.w d0,d0 */
    QV_AT(0x01A26A) SET_A(6, A(6) + qv_sx16(DW(0)));                               /*~ adda.w d0,a6 */
    QV_AT(0x01A26C) qv_tst<uint16_t>(c, qv_rd<uint16_t>(rt, A(6)));                /*~ tst.w (a6) */
    QV_AT(0x01A26E) QV_BCC(qv_cond(c, QV_CC_NE), 0x01A26E, 0x01A292);             /*~ bne.w $1A292 */
    QV_AT(0x01A272) qv_wr<uint16_t>(rt, A(6), qv_move<uint16_t>(c, 1));            /*~ move.w #1,(a6) */
    QV_AT(0x01A276) qv_move_at<uint16_t>(rt, pick_hold, 0xFFFF);                   /*~ move.w #$FFFF,$106200.l */
    // step: the picked part
    QV_AT(0x01A27E) SET_DW(0, qv_load_at<uint16_t>(rt, pick_index));               /*~ move.w $10FC2C.l,d0 */
    QV_AT(0x01A284) SET_DW(0, qv_and<uint16_t>(c, 7, DW(0)));                      /*~ andi.w #7,d0 */
    QV_AT(0x01A288) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                  /*~ add.w d0,d0 */
    QV_AT(0x01A28A) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                  /*~ add.w d0,d0 */
    QV_AT(0x01A28C) SET_A(0, qv_rd<uint32_t>(rt, qv_ea_idx(A(0), 0, D(0), true)));   /*~ movea.l 0(a0,d0.w),a0 */
    QV_AT(0x01A290) QV_JSR_IND(0x01A290, 0x01A292, A(0));                          /*~ jsr (a0) */
    // step: all five marked: a new cycle
    QV_AT(0x01A292) SET_DW(0, qv_load_at<uint16_t>(rt, marks));                    /*~ move.w $106210.l,d0 */
    QV_AT(0x01A298) SET_DW(0, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, marks + 2), DW(0)));   /*~ add.w $106212.l,d0 */
    QV_AT(0x01A29E) SET_DW(0, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, marks + 4), DW(0)));   /*~ add.w $106214.l,d0 */
    QV_AT(0x01A2A4) SET_DW(0, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, marks + 6), DW(0)));   /*~ add.w $106216.l,d0 */
    QV_AT(0x01A2AA) SET_DW(0, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, marks + 8), DW(0)));   /*~ add.w $106218.l,d0 */
    QV_AT(0x01A2B0) qv_cmp<uint16_t>(c, 5, DW(0));                                 /*~ cmpi.w #5,d0 */
    QV_AT(0x01A2B4) QV_BCC(qv_cond(c, QV_CC_MI), 0x01A2B4, 0x01A2BE);             /*~ bmi.w $1A2BE */
    QV_AT(0x01A2B8) QV_JSR(0x01A2B8, 0x01A2BE, 0x004588);                          /*~ jsr $4588.l */
    QV_AT(0x01A2BE) QV_RTS(0x01A2BE);                                              // rts
    QV_END(slave_part_pick_901c34)
}
const uint32_t part_pick_cases[] = {
    0x01A1CC, 0x01A1D2, 0x01A1D6, 0x01A1DC, 0x01A1E0, 0x01A1E2, 0x01A1E4, 0x01A1E8, 0x01A1EA, 0x01A1EE,
    0x01A1F0, 0x01A1F4, 0x01A1F8, 0x01A1FA, 0x01A1FC, 0x01A200, 0x01A202, 0x01A208, 0x01A20C, 0x01A210,
    0x01A212, 0x01A216, 0x01A218, 0x01A21C, 0x01A222, 0x01A226, 0x01A22C, 0x01A232, 0x01A236, 0x01A240,
    0x01A248, 0x01A250, 0x01A254, 0x01A25C, 0x01A262, 0x01A268, 0x01A26A, 0x01A26C, 0x01A26E, 0x01A272,
    0x01A276, 0x01A27E, 0x01A284, 0x01A288, 0x01A28A, 0x01A28C, 0x01A290, 0x01A292, 0x01A298, 0x01A29E,
    0x01A2A4, 0x01A2AA, 0x01A2B0, 0x01A2B4, 0x01A2B8, 0x01A2BE};

// The table 0x1A1C4 as its two decoded instructions, running on into the pick.
constexpr x68_stretch rows[] = {
    x68_row(0x01A1C4, 0x01A1C4, 0x01A1C8, 2, X68_RUNS_ON, 0x01A1CC),
};

}  // namespace

extern const qv_fn_desc slave_timeline_fns[] = {
    {"slave_scene_j", 0x019A36, 0x019A7E, 15, slave_scene_j, scene_j_cases, std::size(scene_j_cases)},
    {"slave_timeline_107480", 0x019A8C, 0x019ADC, 21, slave_timeline_107480, timeline_cases,
     std::size(timeline_cases)},
    SLAVE_TC_FN("slave_mode_901c34", tc_gate_masked, mode_901c34, 0x01A1C2, 11),
    x68_stretch_desc<&qvs_rt, rows, 0>("slave_table_1a1c4"),
    {"slave_part_pick_901c34", 0x01A1CC, 0x01A2BE, 56, slave_part_pick_901c34, part_pick_cases,
     std::size(part_pick_cases)},
};
extern const uint32_t slave_timeline_fns_n = std::size(slave_timeline_fns);
