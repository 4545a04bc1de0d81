// The lead bearing to this cabinet's vehicle, the behaviour history of a
// record and the target scan of the twin stage root.
//
// master_angle_to_cabinet_vehicle: the bearing (master_atan2) from record D4
// to the point ahead of the cabinet's vehicle record (word 0x90020e) along its
// direction word +4, by the lead distance that master_dist_steps_c4c gives.
// master_object_behaviour_history: mirror -24 counts the passes; when mirror
// -92 differs from mirror -40 the history -40, -28, -26 moves on, -24 and -34
// restart and -38 takes a fresh lead bearing.
// master_object_target_scan: master_obj_mark_nearest with two more tests,
// mirror +90 zero and a free line of sight (master_object_sight_probe).
#include <iterator>

#include "cpu68k/qv_kit.h"

uint32_t master_angle_to_cabinet_vehicle(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x01CB8E)
    // step: the cabinet's vehicle record and the lead distance
    QV_AT(0x01CB8E) SET_DW(5, qv_load_at<uint16_t>(rt, 0x90020E));                                     /*~ move.w $90020e,d5 */
    QV_AT(0x01CB94) SET_DW(2, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 0, D(5), true))));  /*~ move.w 0(a2,d5.w),d2 */
    QV_AT(0x01CB98) SET_DW(3, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 2, D(5), true))));  /*~ move.w 2(a2,d5.w),d3 */
    QV_AT(0x01CB9C) QV_JSR(0x01CB9C, 0x01CBA0, 0x01D520);                                              // bsr master_dist_steps_c4c
    // step: the point ahead along the vehicle's direction
    QV_AT(0x01CBA0) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 4, D(5), true))));  /*~ move.w 4(a2,d5.w),d0 */
    QV_AT(0x01CBA4) QV_JSR(0x01CBA4, 0x01CBAA, 0x02A220);                                              /*~ jsr master_lookup_long */
    QV_AT(0x01CBAA) SET_DW(1, qv_move<uint16_t>(c, DW(0)));                                            /*~ move.w d0,d1 */
    QV_AT(0x01CBAC) SET_D(1, qv_muls(c, DW(6), DW(1)));                                                /*~ muls.w d6,d1 */
    QV_AT(0x01CBAE) SET_D(1, qv_swap(c, D(1)));                                                        /*~ swap d1 */
    QV_AT(0x01CBB0) SET_DW(3, qv_sub<uint16_t>(c, DW(1), DW(3)));                                      /*~ sub.w d1,d3 */
    QV_AT(0x01CBB2) SET_D(0, qv_swap(c, D(0)));                                                        /*~ swap d0 */
    QV_AT(0x01CBB4) SET_D(0, qv_muls(c, DW(6), DW(0)));                                                /*~ muls.w d6,d0 */
    QV_AT(0x01CBB6) SET_D(0, qv_swap(c, D(0)));                                                        /*~ swap d0 */
    QV_AT(0x01CBB8) SET_DW(2, qv_sub<uint16_t>(c, DW(0), DW(2)));                                      /*~ sub.w d0,d2 */
    // step: the bearing from the record to that point
    QV_AT(0x01CBBA) SET_DW(2, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 0, D(4), true)), DW(2)));  /*~ sub.w 0(a2,d4.w),d2 */
    QV_AT(0x01CBBE) SET_DW(3, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 2, D(4), true)), DW(3)));  /*~ sub.w 2(a2,d4.w),d3 */
    QV_AT(0x01CBC2) SET_DW(0, qv_move<uint16_t>(c, DW(2)));                                            /*~ move.w d2,d0 */
    QV_AT(0x01CBC4) SET_DW(1, qv_move<uint16_t>(c, DW(3)));                                            /*~ move.w d3,d1 */
    QV_AT(0x01CBC6) QV_JSR(0x01CBC6, 0x01CBCC, 0x02A0B4);                                              /*~ jsr master_atan2 */
    QV_AT(0x01CBCC) QV_RTS(0x01CBCC);                                                                  // rts
    QV_END(master_angle_to_cabinet_vehicle)
}

#define MIR(d) qv_ea_idx(A(3), d, D(4), true)

uint32_t master_object_behaviour_history(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x01D3B8)
    QV_AT(0x01D3B8) qv_wr<uint16_t>(rt, MIR(-24), qv_add<uint16_t>(c, 1, qv_rd<uint16_t>(rt, MIR(-24))));  /*~ addq.w #1,-24(a3,d4.w) */
    QV_AT(0x01D3BC) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, MIR(-92))));                    /*~ move.w -92(a3,d4.w),d0 */
    QV_AT(0x01D3C0) qv_cmp<uint16_t>(c, qv_rd<uint16_t>(rt, MIR(-40)), DW(0));                         /*~ cmp.w -40(a3,d4.w),d0 */
    QV_AT(0x01D3C4) QV_BCC(qv_cond(c, QV_CC_EQ), 0x01D3C4, 0x01D3E8);                                  /*~ beq.s $1d3e8 */
    // step: a change: the history moves on
    QV_AT(0x01D3C6) qv_wr<uint16_t>(rt, MIR(-26), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, MIR(-28))));  /*~ move.w -28(a3,d4.w),-26(a3,d4.w) */
    QV_AT(0x01D3CC) qv_wr<uint16_t>(rt, MIR(-28), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, MIR(-40))));  /*~ move.w -40(a3,d4.w),-28(a3,d4.w) */
    QV_AT(0x01D3D2) qv_wr<uint16_t>(rt, MIR(-40), qv_move<uint16_t>(c, DW(0)));                        /*~ move.w d0,-40(a3,d4.w) */
    QV_AT(0x01D3D6) qv_wr<uint16_t>(rt, MIR(-24), qv_clr<uint16_t>(c));                                /*~ clr.w -24(a3,d4.w) */
    QV_AT(0x01D3DA) qv_wr<uint16_t>(rt, MIR(-34), qv_clr<uint16_t>(c));                                /*~ clr.w -34(a3,d4.w) */
    QV_AT(0x01D3DE) QV_JSR(0x01D3DE, 0x01D3E4, 0x01CB8E);                                              /*~ jsr master_angle_to_cabinet_vehicle */
    QV_AT(0x01D3E4) qv_wr<uint16_t>(rt, MIR(-38), qv_move<uint16_t>(c, DW(0)));                        /*~ move.w d0,-38(a3,d4.w) */
    QV_AT(0x01D3E8) QV_RTS(0x01D3E8);                                                                  // rts
    QV_END(master_object_behaviour_history)
}

uint32_t master_object_target_scan(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x017D2A)
    // step: range, no record yet, best squared distance 0x01000000
    QV_AT(0x017D2A) SET_A(2, 0x904000);                                                                /*~ lea $904000,a2 */
    QV_AT(0x017D30) SET_A(3, 0x107880);                                                                /*~ lea $107880,a3 */
    QV_AT(0x017D36) SET_DW(4, qv_load_at<uint16_t>(rt, 0x900A10));                                     /*~ move.w $900a10,d4 */
    QV_AT(0x017D3C) SET_DW(7, qv_load_at<uint16_t>(rt, 0x900A00));                                     /*~ move.w $900a00,d7 */
    QV_AT(0x017D42) SET_DW(5, qv_move<uint16_t>(c, 0xFFFF));                                           /*~ move.w #-1,d5 */
    QV_AT(0x017D46) SET_D(6, qv_move<uint32_t>(c, 0x01000000));                                        /*~ move.l #$1000000,d6 */
    // step: per record: clear the mark, skip the inactive, other sides' and held records
    QV_AT(0x017D4C) qv_wr<uint16_t>(rt, MIR(96), qv_clr<uint16_t>(c));                                /*~ clr.w 96(a3,d4.w) */
    QV_AT(0x017D50) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 20, D(4), true))));  /*~ move.w 20(a2,d4.w),d0 */
    QV_AT(0x017D54) SET_DW(0, qv_and<uint16_t>(c, 6, DW(0)));                                          /*~ andi.w #6,d0 */
    QV_AT(0x017D58) QV_BCC(qv_cond(c, QV_CC_EQ), 0x017D58, 0x017DA2);                                  /*~ beq.s $17da2 */
    QV_AT(0x017D5A) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 80, D(4), true))));  /*~ move.w 80(a2,d4.w),d0 */
    QV_AT(0x017D5E) qv_cmp<uint16_t>(c, qv_rd<uint16_t>(rt, 0x900222), DW(0));                         /*~ cmp.w $900222,d0 */
    QV_AT(0x017D64) QV_BCC(qv_cond(c, QV_CC_NE), 0x017D64, 0x017DA2);                                  /*~ bne.s $17da2 */
    QV_AT(0x017D66) qv_tst<uint16_t>(c, qv_rd<uint16_t>(rt, MIR(90)));                                 /*~ tst.w 90(a3,d4.w) */
    QV_AT(0x017D6A) QV_BCC(qv_cond(c, QV_CC_NE), 0x017D6A, 0x017DA2);                                  /*~ bne.s $17da2 */
    // step: the record must see the own vehicle inside the window
    QV_AT(0x017D6C) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, MIR(72))));                     /*~ move.w 72(a3,d4.w),d0 */
    QV_AT(0x017D70) SET_DW(0, qv_add<uint16_t>(c, 0x8000, DW(0)));                                     /*~ addi.w #$8000,d0 */
    QV_AT(0x017D74) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 10, D(4), true)), DW(0)));  /*~ sub.w 10(a2,d4.w),d0 */
    QV_AT(0x017D78) SET_DW(0, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, 0x101C22), DW(0)));              /*~ add.w $101c22,d0 */
    QV_AT(0x017D7E) QV_BCC(qv_cond(c, QV_CC_MI), 0x017D7E, 0x017DA2);                                  /*~ bmi.s $17da2 */
    QV_AT(0x017D80) qv_cmp<uint16_t>(c, qv_rd<uint16_t>(rt, 0x101C24), DW(0));                         /*~ cmp.w $101c24,d0 */
    QV_AT(0x017D86) QV_BCC(qv_cond(c, QV_CC_CC), 0x017D86, 0x017DA2);                                  /*~ bcc.s $17da2 */
    // step: nearer than the best so far, with a free line of sight
    QV_AT(0x017D88) SET_D(0, qv_move<uint32_t>(c, qv_rd<uint32_t>(rt, MIR(64))));                      /*~ move.l 64(a3,d4.w),d0 */
    QV_AT(0x017D8C) qv_cmp<uint32_t>(c, D(6), D(0));                                                   /*~ cmp.l d6,d0 */
    QV_AT(0x017D8E) QV_BCC(qv_cond(c, QV_CC_CC), 0x017D8E, 0x017DA2);                                  /*~ bcc.s $17da2 */
    QV_AT(0x017D90) QV_JSR(0x017D90, 0x017D96, 0x017DB6);                                              /*~ jsr master_object_sight_probe */
    QV_AT(0x017D96) qv_tst<uint8_t>(c, qv_rd<uint8_t>(rt, 0x10CC70));                                  /*~ tst.b $10cc70 */
    QV_AT(0x017D9C) QV_BCC(qv_cond(c, QV_CC_EQ), 0x017D9C, 0x017DA2);                                  /*~ beq.s $17da2 */
    QV_AT(0x017D9E) SET_D(6, qv_move<uint32_t>(c, D(0)));                                              /*~ move.l d0,d6 */
    QV_AT(0x017DA0) SET_DW(5, qv_move<uint16_t>(c, DW(4)));                                            /*~ move.w d4,d5 */
    QV_AT(0x017DA2) SET_DW(4, qv_add<uint16_t>(c, 0x100, DW(4)));                                      /*~ add.w #$100,d4 */
    QV_AT(0x017DA6) QV_DBCC(QV_CC_F, 7, 0x017DA6, 0x017D4C);                                           /*~ dbf d7,$17d4c */
    // step: mark the record found
    QV_AT(0x017DAA) qv_tst<uint16_t>(c, DW(5));                                                        /*~ tst.w d5 */
    QV_AT(0x017DAC) QV_BCC(qv_cond(c, QV_CC_MI), 0x017DAC, 0x017DB4);                                  /*~ bmi.s $17db4 */
    QV_AT(0x017DAE) qv_wr<uint16_t>(rt, qv_ea_idx(A(3), 96, D(5), true), qv_move<uint16_t>(c, 1));     /*~ move.w #1,96(a3,d5.w) */
    QV_AT(0x017DB4) QV_RTS(0x017DB4);                                                                  // rts
    QV_END(master_object_target_scan)
}

#undef MIR

namespace {
const uint32_t master_angle_to_cabinet_vehicle_cases[] = {
    0x01CB8E, 0x01CB94, 0x01CB98, 0x01CB9C, 0x01CBA0, 0x01CBA4, 0x01CBAA, 0x01CBAC,
    0x01CBAE, 0x01CBB0, 0x01CBB2, 0x01CBB4, 0x01CBB6, 0x01CBB8, 0x01CBBA, 0x01CBBE,
    0x01CBC2, 0x01CBC4, 0x01CBC6, 0x01CBCC,
};
const uint32_t master_object_behaviour_history_cases[] = {
    0x01D3B8, 0x01D3BC, 0x01D3C0, 0x01D3C4, 0x01D3C6, 0x01D3CC, 0x01D3D2, 0x01D3D6,
    0x01D3DA, 0x01D3DE, 0x01D3E4, 0x01D3E8,
};
const uint32_t master_object_target_scan_cases[] = {
    0x017D2A, 0x017D30, 0x017D36, 0x017D3C, 0x017D42, 0x017D46, 0x017D4C, 0x017D50,
    0x017D54, 0x017D58, 0x017D5A, 0x017D5E, 0x017D64, 0x017D66, 0x017D6A, 0x017D6C,
    0x017D70, 0x017D74, 0x017D78, 0x017D7E, 0x017D80, 0x017D86, 0x017D88, 0x017D8C,
    0x017D8E, 0x017D90, 0x017D96, 0x017D9C, 0x017D9E, 0x017DA0, 0x017DA2, 0x017DA6,
    0x017DAA, 0x017DAC, 0x017DAE, 0x017DB4,
};
}  // namespace

extern const qv_fn_desc master_obj_bearing_fns[] = {
    {"master_object_target_scan", 0x017D2A, 0x017DB4, 36, master_object_target_scan,
     master_object_target_scan_cases, std::size(master_object_target_scan_cases)},
    {"master_angle_to_cabinet_vehicle", 0x01CB8E, 0x01CBCC, 20, master_angle_to_cabinet_vehicle,
     master_angle_to_cabinet_vehicle_cases, std::size(master_angle_to_cabinet_vehicle_cases)},
    {"master_object_behaviour_history", 0x01D3B8, 0x01D3E8, 12, master_object_behaviour_history,
     master_object_behaviour_history_cases, std::size(master_object_behaviour_history_cases)},
};
extern const uint32_t master_obj_bearing_fns_n = std::size(master_obj_bearing_fns);
