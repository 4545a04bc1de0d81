// The record flag setter and the two facing marks.
//
// master_obj_flags_10: flag word +20 = 10 for every record of the current
// range (word 0x900a00 + 1 records from offset word 0x900a10).
// master_obj_mark_nearest: mirror +96 = 1 for the nearest active record of the
// current game that sees the own vehicle inside the window of words 0x101c22
// (shift) and 0x101c24 (width); 0 for every other record of the range.
// master_kind_rel_angle: mirror +96 of record D4 = 1 when the record sees the
// own vehicle at 1536 or more off its heading, else 0.
//
// The angle at which a record sees the own vehicle is mirror +72 - 0x8000 -
// shared +10 (16-bit, wrapping).
#include <iterator>

#include "cpu68k/qv_kit.h"

uint32_t master_obj_flags_10(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x017C6C)
    QV_AT(0x017C6C) SET_A(2, 0x904000);                                                       // lea $904000,a2
    QV_AT(0x017C72) SET_DW(4, qv_load_at<uint16_t>(rt, 0x900A10));                            // move.w $900a10,d4
    QV_AT(0x017C78) SET_DW(0, qv_move<uint16_t>(c, 10));                                      /*~ move.w #10,d0 */
    QV_AT(0x017C7C) SET_DW(1, qv_move<uint16_t>(c, 0));                                       /*~ move.w #0,d1 */
    QV_AT(0x017C80) SET_DW(7, qv_load_at<uint16_t>(rt, 0x900A00));                            // move.w $900a00,d7
    QV_AT(0x017C86) qv_wr<uint16_t>(rt, qv_ea_idx(A(2), 20, D(4), true), qv_move<uint16_t>(c, DW(0)));  /*~ move.w d0,20(a2,d4.w) */
    QV_AT(0x017C8A) SET_DW(4, qv_add<uint16_t>(c, 0x100, DW(4)));                             /*~ add.w #$100,d4 */
    QV_AT(0x017C8E) QV_DBCC(QV_CC_F, 7, 0x017C8E, 0x017C86);                                  // dbf d7,$17c86
    QV_AT(0x017C92) QV_RTS(0x017C92);                                                         // rts
    QV_END(master_obj_flags_10)
}

uint32_t master_obj_mark_nearest(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x017CB0)
    // step: range, no record yet, best squared distance 0x01000000
    QV_AT(0x017CB0) SET_A(2, 0x904000);                                                       /*~ lea $904000,a2 */
    QV_AT(0x017CB6) SET_A(3, 0x107880);                                                       /*~ lea $107880,a3 */
    QV_AT(0x017CBC) SET_DW(4, qv_load_at<uint16_t>(rt, 0x900A10));                            /*~ move.w $900a10,d4 */
    QV_AT(0x017CC2) SET_DW(7, qv_load_at<uint16_t>(rt, 0x900A00));                            /*~ move.w $900a00,d7 */
    QV_AT(0x017CC8) SET_DW(5, qv_move<uint16_t>(c, 0xFFFF));                                  /*~ move.w #-1,d5 */
    QV_AT(0x017CCC) SET_D(6, qv_move<uint32_t>(c, 0x01000000));                               /*~ move.l #$1000000,d6 */
    // step: per record: clear the mark, skip the inactive and other games' records
    QV_AT(0x017CD2) qv_wr<uint16_t>(rt, qv_ea_idx(A(3), 96, D(4), true), qv_clr<uint16_t>(c));  /*~ clr.w 96(a3,d4.w) */
    QV_AT(0x017CD6) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 20, D(4), true))));  /*~ move.w 20(a2,d4.w),d0 */
    QV_AT(0x017CDA) SET_DW(0, qv_and<uint16_t>(c, 6, DW(0)));                                 /*~ andi.w #6,d0 */
    QV_AT(0x017CDE) QV_BCC(qv_cond(c, QV_CC_EQ), 0x017CDE, 0x017D16);                         /*~ beq.w $17d16 */
    QV_AT(0x017CE2) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 80, D(4), true))));  /*~ move.w 80(a2,d4.w),d0 */
    QV_AT(0x017CE6) qv_cmp<uint16_t>(c, qv_rd<uint16_t>(rt, 0x900222), DW(0));                /*~ cmp.w $900222,d0 */
    QV_AT(0x017CEC) QV_BCC(qv_cond(c, QV_CC_NE), 0x017CEC, 0x017D16);                         /*~ bne.s $17d16 */
    // step: the angle at which the record sees the own vehicle, shifted into the window
    QV_AT(0x017CEE) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(3), 72, D(4), true))));  /*~ move.w 72(a3,d4.w),d0 */
    QV_AT(0x017CF2) SET_DW(0, qv_sub<uint16_t>(c, 0x8000, DW(0)));                            /*~ subi.w #$8000,d0 */
    QV_AT(0x017CF6) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 10, D(4), true)), DW(0)));  /*~ sub.w 10(a2,d4.w),d0 */
    QV_AT(0x017CFA) SET_DW(0, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, 0x101C22), DW(0)));     /*~ add.w $101c22,d0 */
    QV_AT(0x017D00) QV_BCC(qv_cond(c, QV_CC_MI), 0x017D00, 0x017D16);                         /*~ bmi.s $17d16 */
    QV_AT(0x017D02) qv_cmp<uint16_t>(c, qv_rd<uint16_t>(rt, 0x101C24), DW(0));                /*~ cmp.w $101c24,d0 */
    QV_AT(0x017D08) QV_BCC(qv_cond(c, QV_CC_CC), 0x017D08, 0x017D16);                         /*~ bcc.s $17d16 */
    // step: nearer than the best so far (an equal distance loses)
    QV_AT(0x017D0A) SET_D(0, qv_move<uint32_t>(c, qv_rd<uint32_t>(rt, qv_ea_idx(A(3), 64, D(4), true))));  /*~ move.l 64(a3,d4.w),d0 */
    QV_AT(0x017D0E) qv_cmp<uint32_t>(c, D(6), D(0));                                          /*~ cmp.l d6,d0 */
    QV_AT(0x017D10) QV_BCC(qv_cond(c, QV_CC_CC), 0x017D10, 0x017D16);                         /*~ bcc.s $17d16 */
    QV_AT(0x017D12) SET_D(6, qv_move<uint32_t>(c, D(0)));                                     /*~ move.l d0,d6 */
    QV_AT(0x017D14) SET_DW(5, qv_move<uint16_t>(c, DW(4)));                                   /*~ move.w d4,d5 */
    QV_AT(0x017D16) SET_DW(4, qv_add<uint16_t>(c, 0x100, DW(4)));                             /*~ add.w #$100,d4 */
    QV_AT(0x017D1A) QV_DBCC(QV_CC_F, 7, 0x017D1A, 0x017CD2);                                  // dbf d7,$17cd2
    // step: mark the record found
    QV_AT(0x017D1E) qv_tst<uint16_t>(c, DW(5));                                               /*~ tst.w d5 */
    QV_AT(0x017D20) QV_BCC(qv_cond(c, QV_CC_MI), 0x017D20, 0x017D28);                         /*~ bmi.s $17d28 */
    QV_AT(0x017D22) qv_wr<uint16_t>(rt, qv_ea_idx(A(3), 96, D(5), true), qv_move<uint16_t>(c, 1));  /*~ move.w #1,96(a3,d5.w) */
    QV_AT(0x017D28) QV_RTS(0x017D28);                                                         // rts
    QV_END(master_obj_mark_nearest)
}

uint32_t master_kind_rel_angle(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x017E58)
    QV_AT(0x017E58) qv_wr<uint16_t>(rt, qv_ea_idx(A(3), 96, D(4), true), qv_move<uint16_t>(c, 0));  /*~ move.w #0,96(a3,d4.w) */
    QV_AT(0x017E5E) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(3), 72, D(4), true))));  /*~ move.w 72(a3,d4.w),d0 */
    QV_AT(0x017E62) SET_DW(0, qv_sub<uint16_t>(c, 0x8000, DW(0)));                            /*~ subi.w #$8000,d0 */
    QV_AT(0x017E66) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 10, D(4), true)), DW(0)));  /*~ sub.w 10(a2,d4.w),d0 */
    QV_AT(0x017E6A) QV_BCC(qv_cond(c, QV_CC_PL), 0x017E6A, 0x017E6E);                         /*~ bpl.s $17e6e */
    QV_AT(0x017E6C) SET_DW(0, qv_neg<uint16_t>(c, DW(0)));                                    /*~ neg.w d0 */
    QV_AT(0x017E6E) qv_cmp<uint16_t>(c, 1536, DW(0));                                         /*~ cmpi.w #1536,d0 */
    QV_AT(0x017E72) QV_BCC(qv_cond(c, QV_CC_CS), 0x017E72, 0x017E7A);                         /*~ bcs.s $17e7a */
    QV_AT(0x017E74) qv_wr<uint16_t>(rt, qv_ea_idx(A(3), 96, D(4), true), qv_move<uint16_t>(c, 1));  /*~ move.w #1,96(a3,d4.w) */
    QV_AT(0x017E7A) QV_RTS(0x017E7A);                                                         // rts
    QV_END(master_kind_rel_angle)
}

namespace {
const uint32_t master_obj_flags_10_cases[] = {
    0x017C6C, 0x017C72, 0x017C78, 0x017C7C, 0x017C80, 0x017C86, 0x017C8A, 0x017C8E, 0x017C92,
};
const uint32_t master_obj_mark_nearest_cases[] = {
    0x017CB0, 0x017CB6, 0x017CBC, 0x017CC2, 0x017CC8, 0x017CCC, 0x017CD2, 0x017CD6,
    0x017CDA, 0x017CDE, 0x017CE2, 0x017CE6, 0x017CEC, 0x017CEE, 0x017CF2, 0x017CF6,
    0x017CFA, 0x017D00, 0x017D02, 0x017D08, 0x017D0A, 0x017D0E, 0x017D10, 0x017D12,
    0x017D14, 0x017D16, 0x017D1A, 0x017D1E, 0x017D20, 0x017D22, 0x017D28,
};
const uint32_t master_kind_rel_angle_cases[] = {
    0x017E58, 0x017E5E, 0x017E62, 0x017E66, 0x017E6A, 0x017E6C, 0x017E6E, 0x017E72,
    0x017E74, 0x017E7A,
};
}  // namespace

extern const qv_fn_desc master_obj_marks_fns[] = {
    {"master_obj_flags_10", 0x017C6C, 0x017C92, 9, master_obj_flags_10, master_obj_flags_10_cases,
     std::size(master_obj_flags_10_cases)},
    {"master_obj_mark_nearest", 0x017CB0, 0x017D28, 31, master_obj_mark_nearest,
     master_obj_mark_nearest_cases, std::size(master_obj_mark_nearest_cases)},
    {"master_kind_rel_angle", 0x017E58, 0x017E7A, 10, master_kind_rel_angle, master_kind_rel_angle_cases,
     std::size(master_kind_rel_angle_cases)},
};
extern const uint32_t master_obj_marks_fns_n = std::size(master_obj_marks_fns);
