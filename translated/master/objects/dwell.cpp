// The dwell counters of a record in front of the own vehicle, the distance
// in ten steps of master_cur_dist and the pick from the 8 x 8 ROM table.
//
// Cone test: c = mirror +72 - own heading (word 0x100106) + 0x0C00; in the
// cone when c is not negative and below 0x1800.
// master_heading_dwell: in the cone mirror -36 and -34 rise by 1, outside
// -36 = 0 and -34 falls by 2, not below 0.
// master_aim_dwell: mirror -32 rises by 1 when the record is near (mirror +64
// below 0x900000), in the cone and shows its side to the own vehicle; else
// it falls by 2, not below 0. Neither counter has an upper limit.
// master_dist_steps_c4c: D6.w = 80 x k for the first of 2560, 2304 ... 512
// whose square master_cur_dist reaches (k = 10 ... 2), else 80.
// master_table8x8_pick: word 0x101c52 = the ROM word of table 0x01d4a0 at
// row bits 9-11 of (word 0x901d04 - 1) and column bits 9-11 of (word
// 0x901d02 - 1), each 0 when negative.
#include <iterator>

#include "cpu68k/qv_kit.h"

#define MIR(d) qv_ea_idx(A(3), d, D(4), true)

uint32_t master_heading_dwell(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x01D3EA)
    // step: the cone test
    QV_AT(0x01D3EA) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, MIR(72))));                     /*~ move.w 72(a3,d4.w),d0 */
    QV_AT(0x01D3EE) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, 0x100106), DW(0)));              /*~ sub.w $100106,d0 */
    QV_AT(0x01D3F4) SET_DW(0, qv_add<uint16_t>(c, 0x0C00, DW(0)));                                     /*~ addi.w #$c00,d0 */
    QV_AT(0x01D3F8) QV_BCC(qv_cond(c, QV_CC_MI), 0x01D3F8, 0x01D40A);                                  /*~ bmi.s $1d40a */
    QV_AT(0x01D3FA) qv_cmp<uint16_t>(c, 0x1800, DW(0));                                                /*~ cmpi.w #$1800,d0 */
    QV_AT(0x01D3FE) QV_BCC(qv_cond(c, QV_CC_CC), 0x01D3FE, 0x01D40A);                                  /*~ bcc.s $1d40a */
    // step: in the cone
    QV_AT(0x01D400) qv_wr<uint16_t>(rt, MIR(-36), qv_add<uint16_t>(c, 1, qv_rd<uint16_t>(rt, MIR(-36))));  /*~ addq.w #1,-36(a3,d4.w) */
    QV_AT(0x01D404) qv_wr<uint16_t>(rt, MIR(-34), qv_add<uint16_t>(c, 1, qv_rd<uint16_t>(rt, MIR(-34))));  /*~ addq.w #1,-34(a3,d4.w) */
    QV_AT(0x01D408) QV_RTS(0x01D408);                                                                  // rts
    // step: outside
    QV_AT(0x01D40A) qv_wr<uint16_t>(rt, MIR(-36), qv_clr<uint16_t>(c));                                /*~ clr.w -36(a3,d4.w) */
    QV_AT(0x01D40E) qv_wr<uint16_t>(rt, MIR(-34), qv_sub<uint16_t>(c, 2, qv_rd<uint16_t>(rt, MIR(-34))));  /*~ subq.w #2,-34(a3,d4.w) */
    QV_AT(0x01D412) QV_BCC(qv_cond(c, QV_CC_PL), 0x01D412, 0x01D418);                                  /*~ bpl.s $1d418 */
    QV_AT(0x01D414) qv_wr<uint16_t>(rt, MIR(-34), qv_clr<uint16_t>(c));                                /*~ clr.w -34(a3,d4.w) */
    QV_AT(0x01D418) QV_RTS(0x01D418);                                                                  // rts
    QV_END(master_heading_dwell)
}

uint32_t master_aim_dwell(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x01D41A)
    // step: near and in the cone
    QV_AT(0x01D41A) qv_cmp<uint32_t>(c, 0x900000, qv_rd<uint32_t>(rt, MIR(64)));                       /*~ cmpi.l #$900000,64(a3,d4.w) */
    QV_AT(0x01D422) QV_BCC(qv_cond(c, QV_CC_CC), 0x01D422, 0x01D45C);                                  /*~ bcc.s $1d45c */
    QV_AT(0x01D424) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, MIR(72))));                     /*~ move.w 72(a3,d4.w),d0 */
    QV_AT(0x01D428) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, 0x100106), DW(0)));              /*~ sub.w $100106,d0 */
    QV_AT(0x01D42E) SET_DW(0, qv_add<uint16_t>(c, 0x0C00, DW(0)));                                     /*~ addi.w #$c00,d0 */
    QV_AT(0x01D432) QV_BCC(qv_cond(c, QV_CC_MI), 0x01D432, 0x01D45C);                                  /*~ bmi.s $1d45c */
    QV_AT(0x01D434) qv_cmp<uint16_t>(c, 0x1800, DW(0));                                                /*~ cmpi.w #$1800,d0 */
    QV_AT(0x01D438) QV_BCC(qv_cond(c, QV_CC_CC), 0x01D438, 0x01D45C);                                  /*~ bcc.s $1d45c */
    // step: the own vehicle seen from the record's heading, folded to a half turn
    QV_AT(0x01D43A) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, MIR(72))));                     /*~ move.w 72(a3,d4.w),d0 */
    QV_AT(0x01D43E) SET_DW(0, qv_add<uint16_t>(c, 0x8000, DW(0)));                                     /*~ addi.w #$8000,d0 */
    QV_AT(0x01D442) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 10, D(4), true)), DW(0)));  /*~ sub.w 10(a2,d4.w),d0 */
    QV_AT(0x01D446) SET_DW(0, qv_add<uint16_t>(c, 0x1800, DW(0)));                                     /*~ addi.w #$1800,d0 */
    QV_AT(0x01D44A) QV_BCC(qv_cond(c, QV_CC_PL), 0x01D44A, 0x01D450);                                  /*~ bpl.s $1d450 */
    QV_AT(0x01D44C) SET_DW(0, qv_add<uint16_t>(c, 0x8000, DW(0)));                                     /*~ addi.w #$8000,d0 */
    QV_AT(0x01D450) qv_cmp<uint16_t>(c, 0x3000, DW(0));                                                /*~ cmpi.w #$3000,d0 */
    QV_AT(0x01D454) QV_BCC(qv_cond(c, QV_CC_CS), 0x01D454, 0x01D45C);                                  /*~ bcs.s $1d45c */
    // step: broadside: the score rises
    QV_AT(0x01D456) qv_wr<uint16_t>(rt, MIR(-32), qv_add<uint16_t>(c, 1, qv_rd<uint16_t>(rt, MIR(-32))));  /*~ addq.w #1,-32(a3,d4.w) */
    QV_AT(0x01D45A) QV_RTS(0x01D45A);                                                                  // rts
    // step: otherwise it falls, not below 0
    QV_AT(0x01D45C) qv_wr<uint16_t>(rt, MIR(-32), qv_sub<uint16_t>(c, 2, qv_rd<uint16_t>(rt, MIR(-32))));  /*~ subq.w #2,-32(a3,d4.w) */
    QV_AT(0x01D460) QV_BCC(qv_cond(c, QV_CC_PL), 0x01D460, 0x01D466);                                  /*~ bpl.s $1d466 */
    QV_AT(0x01D462) qv_wr<uint16_t>(rt, MIR(-32), qv_clr<uint16_t>(c));                                /*~ clr.w -32(a3,d4.w) */
    QV_AT(0x01D466) QV_RTS(0x01D466);                                                                  // rts
    QV_END(master_aim_dwell)
}

#undef MIR

uint32_t master_table8x8_pick(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x01D468)
    QV_AT(0x01D468) SET_A(0, 0x01D4A0);                                                                /*~ lea $1d4a0(pc),a0 */
    QV_AT(0x01D46C)                                                                                    /*~ nop */
    // step: row and column, 0 when below 1
    QV_AT(0x01D46E) SET_DW(0, qv_load_at<uint16_t>(rt, 0x901D04));                                     /*~ move.w $901d04,d0 */
    QV_AT(0x01D474) SET_DW(0, qv_sub<uint16_t>(c, 1, DW(0)));                                          /*~ subq.w #1,d0 */
    QV_AT(0x01D476) QV_BCC(qv_cond(c, QV_CC_PL), 0x01D476, 0x01D47A);                                  /*~ bpl.s $1d47a */
    QV_AT(0x01D478) SET_D(0, qv_moveq(c, 0));                                                          /*~ moveq #0,d0 */
    QV_AT(0x01D47A) SET_DW(1, qv_load_at<uint16_t>(rt, 0x901D02));                                     /*~ move.w $901d02,d1 */
    QV_AT(0x01D480) SET_DW(1, qv_sub<uint16_t>(c, 1, DW(1)));                                          /*~ subq.w #1,d1 */
    QV_AT(0x01D482) QV_BCC(qv_cond(c, QV_CC_PL), 0x01D482, 0x01D486);                                  /*~ bpl.s $1d486 */
    QV_AT(0x01D484) SET_D(1, qv_moveq(c, 0));                                                          /*~ moveq #0,d1 */
    // step: index 16 x row + 2 x column
    QV_AT(0x01D486) SET_DW(0, qv_and<uint16_t>(c, 0x0E00, DW(0)));                                     /*~ andi.w #$e00,d0 */
    QV_AT(0x01D48A) SET_DW(1, qv_lsr<uint16_t>(c, DW(1), 3));                                          /*~ lsr.w #3,d1 */
    QV_AT(0x01D48C) SET_DW(1, qv_and<uint16_t>(c, 0x01C0, DW(1)));                                     /*~ andi.w #$1c0,d1 */
    QV_AT(0x01D490) SET_DW(0, qv_add<uint16_t>(c, DW(1), DW(0)));                                      /*~ add.w d1,d0 */
    QV_AT(0x01D492) SET_DW(0, qv_lsr<uint16_t>(c, DW(0), 5));                                          /*~ lsr.w #5,d0 */
    QV_AT(0x01D494) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 0, D(0), true))));  /*~ move.w 0(a0,d0.w),d0 */
    QV_AT(0x01D498) qv_wr<uint16_t>(rt, 0x101C52, qv_move<uint16_t>(c, DW(0)));                        /*~ move.w d0,$101c52 */
    QV_AT(0x01D49E) QV_RTS(0x01D49E);                                                                  // rts
    QV_END(master_table8x8_pick)
}

// One step of the distance ladder at B: D6.w = 0x0A00 x k; done when D0
// reaches SQ (unsigned).
#define DIST_STEP(B, P, K, SQ) \
    QV_ATL(B, P##_0) SET_DW(6, qv_move<uint16_t>(c, uint16_t(0x0A00 * (K)))); /*~ move.w #K*$a00,d6 */ \
    QV_ATL(B + 4, P##_4) qv_cmp<uint32_t>(c, SQ, D(0));                        /*~ cmpi.l #SQ,d0 */ \
    QV_ATL(B + 10, P##_a) QV_BCC(qv_cond(c, QV_CC_CC), B + 10, 0x01D596);      /*~ bcc.s $1d596 */

uint32_t master_dist_steps_c4c(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x01D520)
    QV_AT(0x01D520) SET_D(0, qv_load_at<uint32_t>(rt, 0x101C4C));                                      /*~ move.l $101c4c,d0 */
    // step: from 2560 squared down to 512 squared
    DIST_STEP(0x01D526, dist_k10, 10, 0x640000u)
    DIST_STEP(0x01D532, dist_k9, 9, 0x510000u)
    DIST_STEP(0x01D53E, dist_k8, 8, 0x400000u)
    DIST_STEP(0x01D54A, dist_k7, 7, 0x310000u)
    DIST_STEP(0x01D556, dist_k6, 6, 0x240000u)
    DIST_STEP(0x01D562, dist_k5, 5, 0x190000u)
    DIST_STEP(0x01D56E, dist_k4, 4, 0x100000u)
    DIST_STEP(0x01D57A, dist_k3, 3, 0x090000u)
    DIST_STEP(0x01D586, dist_k2, 2, 0x040000u)
    QV_AT(0x01D592) SET_DW(6, qv_move<uint16_t>(c, 0x0A00));                                           /*~ move.w #$a00,d6 */
    // step: 0x0A00 x k to 80 x k
    QV_AT(0x01D596) SET_DW(6, qv_lsr<uint16_t>(c, DW(6), 5));                                          /*~ lsr.w #5,d6 */
    QV_AT(0x01D598) QV_RTS(0x01D598);                                                                  // rts
    QV_END(master_dist_steps_c4c)
}

#undef DIST_STEP

namespace {
const uint32_t master_heading_dwell_cases[] = {
    0x01D3EA, 0x01D3EE, 0x01D3F4, 0x01D3F8, 0x01D3FA, 0x01D3FE, 0x01D400, 0x01D404,
    0x01D408, 0x01D40A, 0x01D40E, 0x01D412, 0x01D414, 0x01D418,
};
const uint32_t master_aim_dwell_cases[] = {
    0x01D41A, 0x01D422, 0x01D424, 0x01D428, 0x01D42E, 0x01D432, 0x01D434, 0x01D438,
    0x01D43A, 0x01D43E, 0x01D442, 0x01D446, 0x01D44A, 0x01D44C, 0x01D450, 0x01D454,
    0x01D456, 0x01D45A, 0x01D45C, 0x01D460, 0x01D462, 0x01D466,
};
const uint32_t master_table8x8_pick_cases[] = {
    0x01D468, 0x01D46C, 0x01D46E, 0x01D474, 0x01D476, 0x01D478, 0x01D47A, 0x01D480,
    0x01D482, 0x01D484, 0x01D486, 0x01D48A, 0x01D48C, 0x01D490, 0x01D492, 0x01D494,
    0x01D498, 0x01D49E,
};
const uint32_t master_dist_steps_c4c_cases[] = {
    0x01D520, 0x01D526, 0x01D52A, 0x01D530, 0x01D532, 0x01D536, 0x01D53C, 0x01D53E,
    0x01D542, 0x01D548, 0x01D54A, 0x01D54E, 0x01D554, 0x01D556, 0x01D55A, 0x01D560,
    0x01D562, 0x01D566, 0x01D56C, 0x01D56E, 0x01D572, 0x01D578, 0x01D57A, 0x01D57E,
    0x01D584, 0x01D586, 0x01D58A, 0x01D590, 0x01D592, 0x01D596, 0x01D598,
};
}  // namespace

extern const qv_fn_desc master_obj_dwell_fns[] = {
    {"master_heading_dwell", 0x01D3EA, 0x01D418, 14, master_heading_dwell, master_heading_dwell_cases,
     std::size(master_heading_dwell_cases)},
    {"master_aim_dwell", 0x01D41A, 0x01D466, 22, master_aim_dwell, master_aim_dwell_cases,
     std::size(master_aim_dwell_cases)},
    {"master_table8x8_pick", 0x01D468, 0x01D49E, 18, master_table8x8_pick, master_table8x8_pick_cases,
     std::size(master_table8x8_pick_cases)},
    {"master_dist_steps_c4c", 0x01D520, 0x01D598, 31, master_dist_steps_c4c, master_dist_steps_c4c_cases,
     std::size(master_dist_steps_c4c_cases)},
};
extern const uint32_t master_obj_dwell_fns_n = std::size(master_obj_dwell_fns);
