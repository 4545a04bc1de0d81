// The record pick: the nearest active record ahead of the own vehicle (less
// than 0x1800 off its heading, squared distance below 0x01000000; the first
// of equals) published by its word +34 in 0x901D04, or the record last
// touched while its hold runs and after it while no other was picked.
//
// Playing back the replay ring and the two stores beside it: one recorded
// frame restored into the controls, the vehicle, the two own shots and the
// first object record; the first record's pose kept at the end of a bout; the
// game's 21 progress words saved when a game ends (read back by
// master_state_restore).
//
// The control nibbles come back as signed words times 16 (-128 ... 112).
//
// Comments give the 68000 instruction of each case; a `~` after the comment opener marks a form chosen
// to fit the routines' known addresses and instruction counts.
#include <iterator>

#include "cpu68k/qv_kit.h"

namespace {

constexpr uint32_t ring = 0x906E00;
constexpr uint32_t read_pos = 0x10C460;   // long: byte offset of the next entry
constexpr uint32_t controls = 0x10C45E;
constexpr uint32_t poses = 0x10C476;
constexpr uint32_t snapshot_area = 0x10C4F6;
constexpr uint32_t contact_record = 0x1009D8;   // offset of the record last touched
constexpr uint32_t contact_hold = 0x1009DA;     // frames it stays published
constexpr uint32_t pick_hold_flag = 0x10C42A;   // byte: 0xFF while the contact record is shown

}  // namespace

uint32_t master_record_pick(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x00E73E)
    QV_AT(0x00E73E) SET_A(2, 0x904000);   /*~ lea $904000.l,a2 */
    QV_AT(0x00E744) SET_A(3, 0x107880);   /*~ lea $107880.l,a3 */
    // step: the contact record while its hold runs
    QV_AT(0x00E74A) qv_tst_at<uint16_t>(rt, contact_hold);   /*~ tst.w $1009DA.l */
    QV_AT(0x00E750) QV_BCC(qv_cond(c, QV_CC_EQ), 0x00E750, 0x00E75C);   /*~ beq.s scan */
    QV_AT(0x00E752) qv_subi_at<uint16_t>(rt, 1, contact_hold);   /*~ subq.w #1,$1009DA.l */
    QV_AT(0x00E758) QV_GOTO(0x00E758, 0x00E7C2);   /*~ bra.w contact */
    // step: the nearest active record less than 0x1800 off the heading
    QV_AT(0x00E75C) SET_DW(3, qv_move<uint16_t>(c, 0xFFFF));   /*~ move.w #-1,d3 */
    QV_AT(0x00E760) SET_DW(4, qv_load_at<uint16_t>(rt, 0x900A10));   /*~ move.w $900A10.l,d4 */
    QV_AT(0x00E766) SET_D(6, qv_move<uint32_t>(c, 0x01000000));   /*~ move.l #$1000000,d6 */
    QV_AT(0x00E76C) SET_DW(5, qv_move<uint16_t>(c, 0x1800));   /*~ move.w #$1800,d5 */
    QV_AT(0x00E770) SET_DW(7, qv_load_at<uint16_t>(rt, 0x900A00));   /*~ move.w $900A00.l,d7 */
    QV_AT(0x00E776) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 20, D(4), true))));   /*~ move.w 20(a2,d4.w),d0 */
    QV_AT(0x00E77A) SET_DW(0, qv_and<uint16_t>(c, 6, DW(0)));   /*~ andi.w #6,d0 */
    QV_AT(0x00E77E) QV_BCC(qv_cond(c, QV_CC_EQ), 0x00E77E, 0x00E79E);   /*~ beq.s next */
    QV_AT(0x00E780) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(3), 72, D(4), true))));   /*~ move.w 72(a3,d4.w),d0 */
    QV_AT(0x00E784) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, 0x100106), DW(0)));   /*~ sub.w $100106.l,d0 */
    QV_AT(0x00E78A) QV_BCC(qv_cond(c, QV_CC_PL), 0x00E78A, 0x00E78E);   /*~ bpl.s pos */
    QV_AT(0x00E78C) SET_DW(0, qv_neg<uint16_t>(c, DW(0)));   /*~ neg.w d0 */
    QV_AT(0x00E78E) qv_cmp<uint16_t>(c, DW(5), DW(0));   /*~ cmp.w d5,d0 */
    QV_AT(0x00E790) QV_BCC(qv_cond(c, QV_CC_CC), 0x00E790, 0x00E79E);   /*~ bcc.s next */
    QV_AT(0x00E792) qv_cmp<uint32_t>(c, qv_rd<uint32_t>(rt, qv_ea_idx(A(3), 64, D(4), true)), D(6));   /*~ cmp.l 64(a3,d4.w),d6 */
    QV_AT(0x00E796) QV_BCC(qv_cond(c, QV_CC_LS), 0x00E796, 0x00E79E);   /*~ bls.s next */
    QV_AT(0x00E798) SET_D(6, qv_move<uint32_t>(c, qv_rd<uint32_t>(rt, qv_ea_idx(A(3), 64, D(4), true))));   /*~ move.l 64(a3,d4.w),d6 */
    QV_AT(0x00E79C) SET_DW(3, qv_move<uint16_t>(c, DW(4)));   /*~ move.w d4,d3 */
    QV_AT(0x00E79E) SET_DW(4, qv_add<uint16_t>(c, 0x100, DW(4)));   /*~ addi.w #$100,d4 */
    QV_AT(0x00E7A2) QV_DBCC(QV_CC_F, 7, 0x00E7A2, 0x00E776);   /*~ dbf d7,loop */
    // step: the pick published, or the contact record while it was the one shown
    QV_AT(0x00E7A6) qv_tst<uint16_t>(c, DW(3));   /*~ tst.w d3 */
    QV_AT(0x00E7A8) QV_BCC(qv_cond(c, QV_CC_MI), 0x00E7A8, 0x00E7B8);   /*~ bmi.s none */
    QV_AT(0x00E7AA) qv_clr_at<uint8_t>(rt, pick_hold_flag);   /*~ clr.b $10C42A.l */
    QV_AT(0x00E7B0) qv_wr<uint16_t>(rt, 0x901D04, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 34, D(3), true))));   /*~ move.w 34(a2,d3.w),$901D04.l */
    QV_AT(0x00E7B6) QV_RTS(0x00E7B6);   // rts
    QV_AT(0x00E7B8) qv_tst_at<uint8_t>(rt, pick_hold_flag);   /*~ tst.b $10C42A.l */
    QV_AT(0x00E7BE) QV_BCC(qv_cond(c, QV_CC_NE), 0x00E7BE, 0x00E7C2);   /*~ bne.s contact */
    QV_AT(0x00E7C0) QV_RTS(0x00E7C0);   // rts
    QV_AT(0x00E7C2) qv_move_at<uint8_t>(rt, pick_hold_flag, 0xFF);   /*~ move.b #$FF,$10C42A.l */
    QV_AT(0x00E7CA) SET_DW(0, qv_load_at<uint16_t>(rt, contact_record));   /*~ move.w $1009D8.l,d0 */
    QV_AT(0x00E7D0) qv_wr<uint16_t>(rt, 0x901D04, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 34, D(0), true))));   /*~ move.w 34(a2,d0.w),$901D04.l */
    QV_AT(0x00E7D6) QV_RTS(0x00E7D6);   // rts
    QV_END(master_record_pick)
}

uint32_t master_replay_frame(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x010B9E)
    // step: the entry at the read offset
    QV_AT(0x010B9E) SET_A(0, ring);   /*~ movea.l #$906E00,a0 */
    QV_AT(0x010BA4) SET_A(0, A(0) + qv_rd<uint32_t>(rt, read_pos));   /*~ adda.l $10C460.l,a0 */
    QV_AT(0x010BAA) qv_wr<uint16_t>(rt, 0x10C45C, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0)))); SET_A(0, A(0) + 2);   /*~ move.w (a0)+,$10C45C.l */
    QV_AT(0x010BB0) qv_wr<uint16_t>(rt, 0x10C45E, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0)))); SET_A(0, A(0) + 2);   /*~ move.w (a0)+,$10C45E.l */
    // step: the four control nibbles as signed words times 16
    QV_AT(0x010BB6) SET_DW(1, qv_load_at<uint16_t>(rt, controls));   /*~ move.w $10C45E.l,d1 */
    QV_AT(0x010BBC) SET_DW(1, qv_and<uint16_t>(c, 0xF, DW(1)));   /*~ andi.w #$F,d1 */
    QV_AT(0x010BC0) SET_DW(1, qv_lsl<uint16_t>(c, DW(1), 4));   /*~ lsl.w #4,d1 */
    QV_AT(0x010BC2) SET_DW(1, qv_ext_w(c, DW(1)));   /*~ ext.w d1 */
    QV_AT(0x010BC4) qv_wr<uint16_t>(rt, 0x100180, qv_move<uint16_t>(c, DW(1)));   /*~ move.w d1,$100180.l */
    QV_AT(0x010BCA) SET_DW(1, qv_load_at<uint16_t>(rt, controls));   /*~ move.w $10C45E.l,d1 */
    QV_AT(0x010BD0) SET_DW(1, qv_and<uint16_t>(c, 0xF0, DW(1)));   /*~ andi.w #$F0,d1 */
    QV_AT(0x010BD4) SET_DW(1, qv_ext_w(c, DW(1)));   /*~ ext.w d1 */
    QV_AT(0x010BD6) qv_wr<uint16_t>(rt, 0x100182, qv_move<uint16_t>(c, DW(1)));   /*~ move.w d1,$100182.l */
    QV_AT(0x010BDC) SET_DW(1, qv_load_at<uint16_t>(rt, controls));   /*~ move.w $10C45E.l,d1 */
    QV_AT(0x010BE2) SET_DW(1, qv_lsr<uint16_t>(c, DW(1), 4));   /*~ lsr.w #4,d1 */
    QV_AT(0x010BE4) SET_DW(1, qv_and<uint16_t>(c, 0xF0, DW(1)));   /*~ andi.w #$F0,d1 */
    QV_AT(0x010BE8) SET_DW(1, qv_ext_w(c, DW(1)));   /*~ ext.w d1 */
    QV_AT(0x010BEA) qv_wr<uint16_t>(rt, 0x100184, qv_move<uint16_t>(c, DW(1)));   /*~ move.w d1,$100184.l */
    QV_AT(0x010BF0) SET_DW(1, qv_load_at<uint16_t>(rt, controls));   /*~ move.w $10C45E.l,d1 */
    QV_AT(0x010BF6) SET_DW(1, qv_and<uint16_t>(c, 0xF000, DW(1)));   /*~ andi.w #$F000,d1 */
    QV_AT(0x010BFA) SET_DW(1, qv_asr<uint16_t>(c, DW(1), 8));   /*~ asr.w #8,d1 */
    QV_AT(0x010BFC) qv_wr<uint16_t>(rt, 0x100186, qv_move<uint16_t>(c, DW(1)));   /*~ move.w d1,$100186.l */
    // step: the vehicle, at the height -75
    QV_AT(0x010C02) qv_wr<uint16_t>(rt, 0x100100, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0)))); SET_A(0, A(0) + 2);   /*~ move.w (a0)+,$100100.l */
    QV_AT(0x010C08) qv_wr<uint16_t>(rt, 0x100102, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0)))); SET_A(0, A(0) + 2);   /*~ move.w (a0)+,$100102.l */
    QV_AT(0x010C0E) qv_move_at<uint16_t>(rt, 0x100104, 0xFFB5);   /*~ move.w #$FFB5,$100104.l */
    QV_AT(0x010C16) qv_wr<uint16_t>(rt, 0x100106, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0)))); SET_A(0, A(0) + 2);   /*~ move.w (a0)+,$100106.l */
    // step: the two own shots
    QV_AT(0x010C1C) SET_A(1, 0x103A00);   /*~ lea $103A00.l,a1 */
    QV_AT(0x010C22) qv_wr<uint16_t>(rt, A(1) + 0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0)))); SET_A(0, A(0) + 2);   /*~ move.w (a0)+,(a1) */
    QV_AT(0x010C24) qv_wr<uint16_t>(rt, A(1) + 2, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0)))); SET_A(0, A(0) + 2);   /*~ move.w (a0)+,2(a1) */
    QV_AT(0x010C28) qv_wr<uint16_t>(rt, A(1) + 4, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0)))); SET_A(0, A(0) + 2);   /*~ move.w (a0)+,4(a1) */
    QV_AT(0x010C2C) SET_A(1, 0x103A20);   /*~ lea $103A20.l,a1 */
    QV_AT(0x010C32) qv_wr<uint16_t>(rt, A(1) + 0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0)))); SET_A(0, A(0) + 2);   /*~ move.w (a0)+,(a1) */
    QV_AT(0x010C34) qv_wr<uint16_t>(rt, A(1) + 2, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0)))); SET_A(0, A(0) + 2);   /*~ move.w (a0)+,2(a1) */
    QV_AT(0x010C38) qv_wr<uint16_t>(rt, A(1) + 4, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0)))); SET_A(0, A(0) + 2);   /*~ move.w (a0)+,4(a1) */
    QV_AT(0x010C3C) qv_wr<uint16_t>(rt, 0x100876, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0)))); SET_A(0, A(0) + 2);   /*~ move.w (a0)+,$100876.l */
    QV_AT(0x010C42) qv_wr<uint16_t>(rt, 0x901D02, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0)))); SET_A(0, A(0) + 2);   /*~ move.w (a0)+,$901D02.l */
    // step: the first object record, active
    QV_AT(0x010C48) SET_A(2, 0x904000);   /*~ lea $904000.l,a2 */
    QV_AT(0x010C4E) SET_DW(4, qv_load_at<uint16_t>(rt, 0x900A10));   /*~ move.w $900A10.l,d4 */
    QV_AT(0x010C54) qv_wr<uint16_t>(rt, qv_ea_idx(A(2), 20, D(4), true), qv_move<uint16_t>(c, 6));   /*~ move.w #6,20(a2,d4.w) */
    QV_AT(0x010C5A) qv_wr<uint16_t>(rt, qv_ea_idx(A(2), 0, D(4), true), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0)))); SET_A(0, A(0) + 2);   /*~ move.w (a0)+,0(a2,d4.w) */
    QV_AT(0x010C5E) qv_wr<uint16_t>(rt, qv_ea_idx(A(2), 2, D(4), true), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0)))); SET_A(0, A(0) + 2);   /*~ move.w (a0)+,2(a2,d4.w) */
    QV_AT(0x010C62) qv_wr<uint16_t>(rt, qv_ea_idx(A(2), 10, D(4), true), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0)))); SET_A(0, A(0) + 2);   /*~ move.w (a0)+,10(a2,d4.w) */
    QV_AT(0x010C66) qv_wr<uint16_t>(rt, qv_ea_idx(A(2), 24, D(4), true), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0)))); SET_A(0, A(0) + 2);   /*~ move.w (a0)+,24(a2,d4.w) */
    QV_AT(0x010C6A) qv_wr<uint16_t>(rt, qv_ea_idx(A(2), 26, D(4), true), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0)))); SET_A(0, A(0) + 2);   /*~ move.w (a0)+,26(a2,d4.w) */
    QV_AT(0x010C6E) qv_wr<uint16_t>(rt, qv_ea_idx(A(2), 28, D(4), true), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0)))); SET_A(0, A(0) + 2);   /*~ move.w (a0)+,28(a2,d4.w) */
    QV_AT(0x010C72) qv_wr<uint16_t>(rt, qv_ea_idx(A(2), 48, D(4), true), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0)))); SET_A(0, A(0) + 2);   /*~ move.w (a0)+,48(a2,d4.w) */
    QV_AT(0x010C76) qv_wr<uint16_t>(rt, qv_ea_idx(A(2), 50, D(4), true), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0)))); SET_A(0, A(0) + 2);   /*~ move.w (a0)+,50(a2,d4.w) */
    QV_AT(0x010C7A) qv_wr<uint16_t>(rt, qv_ea_idx(A(2), 52, D(4), true), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0)))); SET_A(0, A(0) + 2);   /*~ move.w (a0)+,52(a2,d4.w) */
    QV_AT(0x010C7E) qv_wr<uint16_t>(rt, qv_ea_idx(A(2), 58, D(4), true), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0)))); SET_A(0, A(0) + 2);   /*~ move.w (a0)+,58(a2,d4.w) */
    QV_AT(0x010C82) qv_wr<uint16_t>(rt, qv_ea_idx(A(2), 34, D(4), true), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0)))); SET_A(0, A(0) + 2);   /*~ move.w (a0)+,34(a2,d4.w) */
    // step: the next entry, wrapping at the ring's end
    QV_AT(0x010C86) SET_D(0, qv_load_at<uint32_t>(rt, read_pos));   /*~ move.l $10C460.l,d0 */
    QV_AT(0x010C8C) SET_D(0, qv_add<uint32_t>(c, 0x40, D(0)));   /*~ addi.l #$40,d0 */
    QV_AT(0x010C92) SET_D(0, qv_and<uint32_t>(c, 0x7FFF, D(0)));   /*~ andi.l #$7FFF,d0 */
    QV_AT(0x010C98) qv_wr<uint32_t>(rt, read_pos, qv_move<uint32_t>(c, D(0)));   /*~ move.l d0,$10C460.l */
    QV_AT(0x010C9E) QV_RTS(0x010C9E);   // rts
    QV_END(master_replay_frame)
}

uint32_t master_result_pose_store(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x0110A4)
    QV_AT(0x0110A4) SET_A(0, poses);   /*~ lea $10C476.l,a0 */
    QV_AT(0x0110AA) SET_A(0, A(0) + qv_sx16(qv_rd<uint16_t>(rt, 0x10C8FA)));   /*~ adda.w $10C8FA.l,a0 */
    QV_AT(0x0110B0) SET_A(2, 0x904000);   /*~ lea $904000.l,a2 */
    QV_AT(0x0110B6) SET_A(3, 0x107880);   /*~ lea $107880.l,a3 */
    QV_AT(0x0110BC) SET_DW(4, qv_load_at<uint16_t>(rt, 0x900A10));   /*~ move.w $900A10.l,d4 */
    QV_AT(0x0110C2) qv_move_postinc<uint16_t>(rt, 0, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 0, D(4), true)));   /*~ move.w 0(a2,d4.w),(a0)+ */
    QV_AT(0x0110C6) qv_move_postinc<uint16_t>(rt, 0, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 2, D(4), true)));   /*~ move.w 2(a2,d4.w),(a0)+ */
    QV_AT(0x0110CA) qv_move_postinc<uint16_t>(rt, 0, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 10, D(4), true)));   /*~ move.w 10(a2,d4.w),(a0)+ */
    QV_AT(0x0110CE) qv_move_postinc<uint16_t>(rt, 0, qv_rd<uint16_t>(rt, qv_ea_idx(A(3), 72, D(4), true)));   /*~ move.w 72(a3,d4.w),(a0)+ */
    QV_AT(0x0110D2) QV_RTS(0x0110D2);   // rts
    QV_END(master_result_pose_store)
}

uint32_t master_state_snapshot(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x01120A)
    QV_AT(0x01120A) SET_A(0, snapshot_area);   /*~ lea $10C4F6.l,a0 */
    QV_AT(0x011210) qv_move_postinc<uint16_t>(rt, 0, qv_rd<uint16_t>(rt, 0x900210));   /*~ move.w $900210.l,(a0)+ */
    QV_AT(0x011216) qv_move_postinc<uint16_t>(rt, 0, qv_rd<uint16_t>(rt, 0x100906));   /*~ move.w $100906.l,(a0)+ */
    QV_AT(0x01121C) qv_move_postinc<uint16_t>(rt, 0, qv_rd<uint16_t>(rt, 0x10C8F6));   /*~ move.w $10C8F6.l,(a0)+ */
    QV_AT(0x011222) qv_move_postinc<uint16_t>(rt, 0, qv_rd<uint16_t>(rt, 0x10C8FA));   /*~ move.w $10C8FA.l,(a0)+ */
    QV_AT(0x011228) qv_move_postinc<uint16_t>(rt, 0, qv_rd<uint16_t>(rt, 0x901D20));   /*~ move.w $901D20.l,(a0)+ */
    QV_AT(0x01122E) qv_move_postinc<uint16_t>(rt, 0, qv_rd<uint16_t>(rt, 0x901D22));   /*~ move.w $901D22.l,(a0)+ */
    QV_AT(0x011234) qv_move_postinc<uint16_t>(rt, 0, qv_rd<uint16_t>(rt, 0x901D24));   /*~ move.w $901D24.l,(a0)+ */
    QV_AT(0x01123A) qv_move_postinc<uint16_t>(rt, 0, qv_rd<uint16_t>(rt, 0x10C448));   /*~ move.w $10C448.l,(a0)+ */
    QV_AT(0x011240) qv_move_postinc<uint16_t>(rt, 0, qv_rd<uint16_t>(rt, 0x10C44A));   /*~ move.w $10C44A.l,(a0)+ */
    QV_AT(0x011246) qv_move_postinc<uint16_t>(rt, 0, qv_rd<uint16_t>(rt, 0x10C44C));   /*~ move.w $10C44C.l,(a0)+ */
    QV_AT(0x01124C) qv_move_postinc<uint16_t>(rt, 0, qv_rd<uint16_t>(rt, 0x10C44E));   /*~ move.w $10C44E.l,(a0)+ */
    QV_AT(0x011252) qv_move_postinc<uint16_t>(rt, 0, qv_rd<uint16_t>(rt, 0x1009E2));   /*~ move.w $1009E2.l,(a0)+ */
    QV_AT(0x011258) qv_move_postinc<uint16_t>(rt, 0, qv_rd<uint16_t>(rt, 0x10C8F8));   /*~ move.w $10C8F8.l,(a0)+ */
    QV_AT(0x01125E) qv_move_postinc<uint16_t>(rt, 0, qv_rd<uint16_t>(rt, 0x10C8FC));   /*~ move.w $10C8FC.l,(a0)+ */
    QV_AT(0x011264) qv_move_postinc<uint16_t>(rt, 0, qv_rd<uint16_t>(rt, 0x901EA0));   /*~ move.w $901EA0.l,(a0)+ */
    QV_AT(0x01126A) qv_move_postinc<uint16_t>(rt, 0, qv_rd<uint16_t>(rt, 0x901C34));   /*~ move.w $901C34.l,(a0)+ */
    QV_AT(0x011270) qv_move_postinc<uint16_t>(rt, 0, qv_rd<uint16_t>(rt, 0x10C438));   /*~ move.w $10C438.l,(a0)+ */
    QV_AT(0x011276) qv_move_postinc<uint16_t>(rt, 0, qv_rd<uint16_t>(rt, 0x1009B8));   /*~ move.w $1009B8.l,(a0)+ */
    QV_AT(0x01127C) qv_move_postinc<uint16_t>(rt, 0, qv_rd<uint16_t>(rt, 0x1009BA));   /*~ move.w $1009BA.l,(a0)+ */
    QV_AT(0x011282) qv_move_postinc<uint16_t>(rt, 0, qv_rd<uint16_t>(rt, 0x1009BC));   /*~ move.w $1009BC.l,(a0)+ */
    QV_AT(0x011288) qv_move_postinc<uint16_t>(rt, 0, qv_rd<uint16_t>(rt, 0x1009BE));   /*~ move.w $1009BE.l,(a0)+ */
    QV_AT(0x01128E) QV_RTS(0x01128E);   // rts
    QV_END(master_state_snapshot)
}

namespace {

const uint32_t record_pick_cases[] = {
    0x00E73E, 0x00E744, 0x00E74A, 0x00E750, 0x00E752, 0x00E758, 0x00E75C, 0x00E760, 0x00E766,
    0x00E76C, 0x00E770, 0x00E776, 0x00E77A, 0x00E77E, 0x00E780, 0x00E784, 0x00E78A, 0x00E78C,
    0x00E78E, 0x00E790, 0x00E792, 0x00E796, 0x00E798, 0x00E79C, 0x00E79E, 0x00E7A2, 0x00E7A6,
    0x00E7A8, 0x00E7AA, 0x00E7B0, 0x00E7B6, 0x00E7B8, 0x00E7BE, 0x00E7C0, 0x00E7C2, 0x00E7CA,
    0x00E7D0, 0x00E7D6,
};
const uint32_t replay_frame_cases[] = {
    0x010B9E, 0x010BA4, 0x010BAA, 0x010BB0, 0x010BB6, 0x010BBC, 0x010BC0, 0x010BC2, 0x010BC4,
    0x010BCA, 0x010BD0, 0x010BD4, 0x010BD6, 0x010BDC, 0x010BE2, 0x010BE4, 0x010BE8, 0x010BEA,
    0x010BF0, 0x010BF6, 0x010BFA, 0x010BFC, 0x010C02, 0x010C08, 0x010C0E, 0x010C16, 0x010C1C,
    0x010C22, 0x010C24, 0x010C28, 0x010C2C, 0x010C32, 0x010C34, 0x010C38, 0x010C3C, 0x010C42,
    0x010C48, 0x010C4E, 0x010C54, 0x010C5A, 0x010C5E, 0x010C62, 0x010C66, 0x010C6A, 0x010C6E,
    0x010C72, 0x010C76, 0x010C7A, 0x010C7E, 0x010C82, 0x010C86, 0x010C8C, 0x010C92, 0x010C98,
    0x010C9E,
};
const uint32_t pose_store_cases[] = {
    0x0110A4, 0x0110AA, 0x0110B0, 0x0110B6, 0x0110BC, 0x0110C2, 0x0110C6, 0x0110CA, 0x0110CE,
    0x0110D2,
};
const uint32_t snapshot_cases[] = {
    0x01120A, 0x011210, 0x011216, 0x01121C, 0x011222, 0x011228, 0x01122E, 0x011234, 0x01123A,
    0x011240, 0x011246, 0x01124C, 0x011252, 0x011258, 0x01125E, 0x011264, 0x01126A, 0x011270,
    0x011276, 0x01127C, 0x011282, 0x011288, 0x01128E,
};

}  // namespace

#define PLAY_DESC(name, entry, last, n, fn, cases) {name, entry, last, n, fn, cases, std::size(cases)}
extern const qv_fn_desc master_replay_play_fns[] = {
    PLAY_DESC("master_record_pick", 0x00E73E, 0x00E7D6, 38, master_record_pick, record_pick_cases),
    PLAY_DESC("master_replay_frame", 0x010B9E, 0x010C9E, 55, master_replay_frame, replay_frame_cases),
    PLAY_DESC("master_result_pose_store", 0x0110A4, 0x0110D2, 10, master_result_pose_store, pose_store_cases),
    PLAY_DESC("master_state_snapshot", 0x01120A, 0x01128E, 23, master_state_snapshot, snapshot_cases),
};
extern const uint32_t master_replay_play_fns_n = std::size(master_replay_play_fns);
