// The replay recorder and the press log. Both keep their position in the
// shared long 0x906D02: the recorder a byte offset into the 512-entry ring at
// 0x906E00 (the play states call it once a frame), the press log an address
// (its two routines are reached only through ROM tables).
//
// master_replay_record leaves through the rts 0x00B90C of
// master_press_log_add, which the dispatcher serves, both on its early way out
// and at its end.
//
// master_press_log_add is bounded: with the long at 0x909600 or above
// (unsigned), the log's end, it writes no entry and leaves the long (the
// program would go on appending into the shared RAM beyond the log).
//
// Comments give the 68000 instruction of each case; a `~` after the comment opener marks a form chosen
// to fit the routines' known addresses and instruction counts.
#include <iterator>

#include "cpu68k/qv_kit.h"

namespace {

constexpr uint32_t write_pos = 0x906D02;     // long: ring offset or log address
constexpr uint32_t ring = 0x906E00;          // 512 entries of 64 bytes
constexpr uint32_t event_words = 0x906D20;   // ten words
constexpr uint32_t log_end = 0x909600;
constexpr uint32_t log_rts = 0x00B90C;       // the rts of master_press_log_add

}  // namespace

// move.w <abs>.l,(a0)+
#define COPY_OUT(A) qv_move_postinc<uint16_t>(rt, 0, qv_rd<uint16_t>(rt, (A)))
// move.w d8(a2,d4.w),(a0)+
#define REC_OUT(D8) qv_move_postinc<uint16_t>(rt, 0, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), (D8), D(4), true)))

uint32_t master_replay_record(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x00B7A4)
    // step: the entry's address; none past the ring's end
    QV_AT(0x00B7A4) SET_D(0, qv_load_at<uint32_t>(rt, write_pos));   /*~ move.l $906D02.l,d0 */
    QV_AT(0x00B7AA) SET_A(0, D(0));   /*~ movea.l d0,a0 */
    QV_AT(0x00B7AC) SET_A(0, A(0) + ring);   /*~ adda.l #$906E00,a0 */
    QV_AT(0x00B7B2) qv_cmpa(c, 0x90FF00, A(0));   /*~ cmpa.l #$90FF00,a0 */
    QV_AT(0x00B7B8) QV_JMP_CC(qv_cond(c, QV_CC_CC), 0x00B7B8, log_rts);   /*~ bcc.w $B90C */
    // step: one bit per event word, each word cleared
    QV_AT(0x00B7BC) SET_DW(0, qv_clr<uint16_t>(c));   /*~ clr.w d0 */
    QV_AT(0x00B7BE) SET_DW(1, qv_clr<uint16_t>(c));   /*~ clr.w d1 */
    QV_AT(0x00B7C0) SET_A(1, event_words);   /*~ lea $906D20.l,a1 */
    QV_AT(0x00B7C6) SET_DW(7, qv_move<uint16_t>(c, 9));   /*~ move.w #9,d7 */
    QV_AT(0x00B7CA) qv_tst<uint16_t>(c, qv_rd<uint16_t>(rt, A(1)));   /*~ tst.w (a1) */
    QV_AT(0x00B7CC) QV_BCC(qv_cond(c, QV_CC_EQ), 0x00B7CC, 0x00B7D4);   /*~ beq.s next */
    QV_AT(0x00B7CE) SET_D(0, qv_bset<uint32_t>(c, D(0), D(1)));   /*~ bset d1,d0 */
    QV_AT(0x00B7D0) qv_wr<uint16_t>(rt, A(1), qv_move<uint16_t>(c, 0));   /*~ move.w #0,(a1) */
    QV_AT(0x00B7D4) SET_A(1, A(1) + 2);   /*~ addq.l #2,a1 */
    QV_AT(0x00B7D6) SET_DW(1, qv_add<uint16_t>(c, 1, DW(1)));   /*~ addq.w #1,d1 */
    QV_AT(0x00B7D8) QV_DBCC(QV_CC_F, 7, 0x00B7D8, 0x00B7CA);   /*~ dbf d7,loop */
    // step: the two codes' low bits above the event bits; word +0
    QV_AT(0x00B7DC) SET_DW(1, qv_load_at<uint16_t>(rt, 0x906D42));   /*~ move.w $906D42.l,d1 */
    QV_AT(0x00B7E2) SET_DW(1, qv_and<uint16_t>(c, 7, DW(1)));   /*~ andi.w #7,d1 */
    QV_AT(0x00B7E6) SET_DW(1, qv_lsl<uint16_t>(c, DW(1), 3));   /*~ lsl.w #3,d1 */
    QV_AT(0x00B7E8) SET_DW(2, qv_load_at<uint16_t>(rt, 0x906D40));   /*~ move.w $906D40.l,d2 */
    QV_AT(0x00B7EE) SET_DW(2, qv_and<uint16_t>(c, 7, DW(2)));   /*~ andi.w #7,d2 */
    QV_AT(0x00B7F2) SET_DW(1, qv_or<uint16_t>(c, DW(2), DW(1)));   /*~ or.w d2,d1 */
    QV_AT(0x00B7F4) SET_DW(2, qv_move<uint16_t>(c, 10));   /*~ move.w #10,d2 */
    QV_AT(0x00B7F8) SET_DW(1, qv_lsl<uint16_t>(c, DW(1), DW(2) & 63));   /*~ lsl.w d2,d1 */
    QV_AT(0x00B7FA) SET_DW(0, qv_or<uint16_t>(c, DW(1), DW(0)));   /*~ or.w d1,d0 */
    QV_AT(0x00B7FC) qv_wr<uint16_t>(rt, A(0), qv_move<uint16_t>(c, DW(0)));   /*~ move.w d0,(a0) */
    QV_AT(0x00B7FE) SET_A(0, A(0) + 2);   /*~ addq.l #2,a0 */
    // step: bits 4-7 of the four analog control words; word +2
    QV_AT(0x00B800) SET_DW(1, qv_load_at<uint16_t>(rt, 0x100180));   /*~ move.w $100180.l,d1 */
    QV_AT(0x00B806) SET_DW(1, qv_and<uint16_t>(c, 0xF0, DW(1)));   /*~ andi.w #$F0,d1 */
    QV_AT(0x00B80A) SET_DW(1, qv_lsr<uint16_t>(c, DW(1), 4));   /*~ lsr.w #4,d1 */
    QV_AT(0x00B80C) SET_DW(2, qv_load_at<uint16_t>(rt, 0x100182));   /*~ move.w $100182.l,d2 */
    QV_AT(0x00B812) SET_DW(2, qv_and<uint16_t>(c, 0xF0, DW(2)));   /*~ andi.w #$F0,d2 */
    QV_AT(0x00B816) SET_DW(1, qv_or<uint16_t>(c, DW(2), DW(1)));   /*~ or.w d2,d1 */
    QV_AT(0x00B818) SET_DW(2, qv_load_at<uint16_t>(rt, 0x100184));   /*~ move.w $100184.l,d2 */
    QV_AT(0x00B81E) SET_DW(2, qv_lsl<uint16_t>(c, DW(2), 4));   /*~ lsl.w #4,d2 */
    QV_AT(0x00B820) SET_DW(2, qv_and<uint16_t>(c, 0x0F00, DW(2)));   /*~ andi.w #$F00,d2 */
    QV_AT(0x00B824) SET_DW(1, qv_or<uint16_t>(c, DW(2), DW(1)));   /*~ or.w d2,d1 */
    QV_AT(0x00B826) SET_DW(2, qv_load_at<uint16_t>(rt, 0x100186));   /*~ move.w $100186.l,d2 */
    QV_AT(0x00B82C) SET_DW(2, qv_lsl<uint16_t>(c, DW(2), 8));   /*~ lsl.w #8,d2 */
    QV_AT(0x00B82E) SET_DW(2, qv_and<uint16_t>(c, 0xF000, DW(2)));   /*~ andi.w #$F000,d2 */
    QV_AT(0x00B832) SET_DW(1, qv_or<uint16_t>(c, DW(2), DW(1)));   /*~ or.w d2,d1 */
    QV_AT(0x00B834) qv_move_postinc<uint16_t>(rt, 0, DW(1));   /*~ move.w d1,(a0)+ */
    // step: own vehicle, the two own shots, 0x100876 and the own energy
    QV_AT(0x00B836) COPY_OUT(0x100100);   /*~ move.w $100100.l,(a0)+ */
    QV_AT(0x00B83C) COPY_OUT(0x100102);   /*~ move.w $100102.l,(a0)+ */
    QV_AT(0x00B842) COPY_OUT(0x100106);   /*~ move.w $100106.l,(a0)+ */
    QV_AT(0x00B848) COPY_OUT(0x103A00);   /*~ move.w $103A00.l,(a0)+ */
    QV_AT(0x00B84E) COPY_OUT(0x103A02);   /*~ move.w $103A02.l,(a0)+ */
    QV_AT(0x00B854) COPY_OUT(0x103A04);   /*~ move.w $103A04.l,(a0)+ */
    QV_AT(0x00B85A) COPY_OUT(0x103A20);   /*~ move.w $103A20.l,(a0)+ */
    QV_AT(0x00B860) COPY_OUT(0x103A22);   /*~ move.w $103A22.l,(a0)+ */
    QV_AT(0x00B866) COPY_OUT(0x103A24);   /*~ move.w $103A24.l,(a0)+ */
    QV_AT(0x00B86C) COPY_OUT(0x100876);   /*~ move.w $100876.l,(a0)+ */
    QV_AT(0x00B872) COPY_OUT(0x901D02);   /*~ move.w $901D02.l,(a0)+ */
    // step: eleven words of the first object record
    QV_AT(0x00B878) SET_D(4, qv_moveq(c, 0));   /*~ moveq #0,d4 */
    QV_AT(0x00B87A) SET_DW(4, qv_load_at<uint16_t>(rt, 0x900A10));   /*~ move.w $900A10.l,d4 */
    QV_AT(0x00B880) SET_A(2, 0x904000);   /*~ lea $904000.l,a2 */
    QV_AT(0x00B886) REC_OUT(0);    /*~ move.w 0(a2,d4.w),(a0)+ */
    QV_AT(0x00B88A) REC_OUT(2);    /*~ move.w 2(a2,d4.w),(a0)+ */
    QV_AT(0x00B88E) REC_OUT(10);   /*~ move.w 10(a2,d4.w),(a0)+ */
    QV_AT(0x00B892) REC_OUT(24);   /*~ move.w 24(a2,d4.w),(a0)+ */
    QV_AT(0x00B896) REC_OUT(26);   /*~ move.w 26(a2,d4.w),(a0)+ */
    QV_AT(0x00B89A) REC_OUT(28);   /*~ move.w 28(a2,d4.w),(a0)+ */
    QV_AT(0x00B89E) REC_OUT(48);   /*~ move.w 48(a2,d4.w),(a0)+ */
    QV_AT(0x00B8A2) REC_OUT(50);   /*~ move.w 50(a2,d4.w),(a0)+ */
    QV_AT(0x00B8A6) REC_OUT(52);   /*~ move.w 52(a2,d4.w),(a0)+ */
    QV_AT(0x00B8AA) REC_OUT(58);   /*~ move.w 58(a2,d4.w),(a0)+ */
    QV_AT(0x00B8AE) REC_OUT(34);   /*~ move.w 34(a2,d4.w),(a0)+ */
    // step: the next offset, wrapping at the ring's end
    QV_AT(0x00B8B2) SET_D(0, qv_load_at<uint32_t>(rt, write_pos));   /*~ move.l $906D02.l,d0 */
    QV_AT(0x00B8B8) SET_D(1, qv_moveq(c, 0x40));   /*~ moveq #$40,d1 */
    QV_AT(0x00B8BA) SET_D(0, qv_add<uint32_t>(c, D(1), D(0)));   /*~ add.l d1,d0 */
    QV_AT(0x00B8BC) SET_D(0, qv_and<uint32_t>(c, 0x7FFF, D(0)));   /*~ andi.l #$7FFF,d0 */
    QV_AT(0x00B8C2) qv_wr<uint32_t>(rt, write_pos, qv_move<uint32_t>(c, D(0)));   /*~ move.l d0,$906D02.l */
    QV_AT(0x00B8C8) QV_JMP(0x00B8C8, log_rts);   /*~ bra.s $B90C */
    QV_END(master_replay_record)
}

uint32_t master_press_log_add(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x00B8CA)
    // step: only when one of the four buttons is newly pressed
    QV_AT(0x00B8CA) SET_DW(0, qv_load_at<uint16_t>(rt, 0x100A02));   /*~ move.w $100A02.l,d0 */
    QV_AT(0x00B8D0) SET_DW(0, qv_and<uint16_t>(c, 0xF, DW(0)));   /*~ andi.w #$F,d0 */
    QV_AT(0x00B8D4) QV_BCC(qv_cond(c, QV_CC_EQ), 0x00B8D4, 0x00B90C);   /*~ beq.w done */
    QV_AT(0x00B8D8) qv_move_at<uint16_t>(rt, 0x906D00, 1);   /*~ move.w #1,$906D00.l */
    // step: one 8-byte entry at the log address (none at or past the log's end)
    QV_AT(0x00B8E0) SET_A(0, qv_rd<uint32_t>(rt, write_pos));   /*~ movea.l $906D02.l,a0 */
        if (A(0) >= log_end) QV_GOTO(0x00B8E0, 0x00B90C);   // the log is full: no entry
    QV_AT(0x00B8E6) qv_move_postinc<uint16_t>(rt, 0, 1);   /*~ move.w #1,(a0)+ */
    QV_AT(0x00B8EA) qv_move_postinc<uint16_t>(rt, 0, qv_rd<uint16_t>(rt, 0x901D80));   /*~ move.w $901D80.l,(a0)+ */
    QV_AT(0x00B8F0) qv_move_postinc<uint16_t>(rt, 0, qv_rd<uint16_t>(rt, 0x900210));   /*~ move.w $900210.l,(a0)+ */
    QV_AT(0x00B8F6) SET_DW(4, qv_load_at<uint16_t>(rt, 0x900216));   /*~ move.w $900216.l,d4 */
    QV_AT(0x00B8FC) SET_A(2, 0x904000);   /*~ lea $904000.l,a2 */
    QV_AT(0x00B902) REC_OUT(38);   /*~ move.w 38(a2,d4.w),(a0)+ */
    QV_AT(0x00B906) qv_wr<uint32_t>(rt, write_pos, A(0));   /*~ move.l a0,$906D02.l */
    QV_AT(0x00B90C) QV_RTS(0x00B90C);   // rts
    QV_END(master_press_log_add)
}

uint32_t master_press_log_warn(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x00B90E)
    // step: the room left in the log, in steps of 360 bytes (45 entries)
    QV_AT(0x00B90E) SET_D(0, qv_move<uint32_t>(c, log_end));   /*~ move.l #$909600,d0 */
    QV_AT(0x00B914) SET_D(0, qv_sub<uint32_t>(c, qv_rd<uint32_t>(rt, write_pos), D(0)));   /*~ sub.l $906D02.l,d0 */
    QV_AT(0x00B91A) qv_divu(rt, 0, 360);   /*~ divu.w #360,d0 */
    // step: a warning when fewer than six steps and six bytes are left
    QV_AT(0x00B91E) qv_cmp<uint16_t>(c, 6, DW(0));   /*~ cmpi.w #6,d0 */
    QV_AT(0x00B922) QV_BCC(qv_cond(c, QV_CC_CC), 0x00B922, 0x00B936);   /*~ bcc.s done */
    QV_AT(0x00B924) SET_D(0, qv_swap(c, D(0)));   /*~ swap d0 */
    QV_AT(0x00B926) qv_cmp<uint16_t>(c, 6, DW(0));   /*~ cmpi.w #6,d0 */
    QV_AT(0x00B92A) QV_BCC(qv_cond(c, QV_CC_CC), 0x00B92A, 0x00B936);   /*~ bcc.s done */
    QV_AT(0x00B92C) qv_move_at<uint32_t>(rt, 0xA00830, 0x00520040u);   /*~ move.l #$00520040,$A00830.l */
    QV_AT(0x00B936) QV_RTS(0x00B936);   // rts
    QV_END(master_press_log_warn)
}

namespace {

const uint32_t replay_record_cases[] = {
    0x00B7A4, 0x00B7AA, 0x00B7AC, 0x00B7B2, 0x00B7B8, 0x00B7BC, 0x00B7BE, 0x00B7C0, 0x00B7C6, 0x00B7CA,
    0x00B7CC, 0x00B7CE, 0x00B7D0, 0x00B7D4, 0x00B7D6, 0x00B7D8, 0x00B7DC, 0x00B7E2, 0x00B7E6, 0x00B7E8,
    0x00B7EE, 0x00B7F2, 0x00B7F4, 0x00B7F8, 0x00B7FA, 0x00B7FC, 0x00B7FE, 0x00B800, 0x00B806, 0x00B80A,
    0x00B80C, 0x00B812, 0x00B816, 0x00B818, 0x00B81E, 0x00B820, 0x00B824, 0x00B826, 0x00B82C, 0x00B82E,
    0x00B832, 0x00B834, 0x00B836, 0x00B83C, 0x00B842, 0x00B848, 0x00B84E, 0x00B854, 0x00B85A, 0x00B860,
    0x00B866, 0x00B86C, 0x00B872, 0x00B878, 0x00B87A, 0x00B880, 0x00B886, 0x00B88A, 0x00B88E, 0x00B892,
    0x00B896, 0x00B89A, 0x00B89E, 0x00B8A2, 0x00B8A6, 0x00B8AA, 0x00B8AE, 0x00B8B2, 0x00B8B8, 0x00B8BA,
    0x00B8BC, 0x00B8C2, 0x00B8C8};
const uint32_t press_log_add_cases[] = {0x00B8CA, 0x00B8D0, 0x00B8D4, 0x00B8D8, 0x00B8E0, 0x00B8E6, 0x00B8EA,
                                        0x00B8F0, 0x00B8F6, 0x00B8FC, 0x00B902, 0x00B906, 0x00B90C};
const uint32_t press_log_warn_cases[] = {0x00B90E, 0x00B914, 0x00B91A, 0x00B91E, 0x00B922,
                                         0x00B924, 0x00B926, 0x00B92A, 0x00B92C, 0x00B936};

}  // namespace

extern const qv_fn_desc master_replay_rec_fns[] = {
    {"master_replay_record", 0x00B7A4, 0x00B8C8, 73, master_replay_record, replay_record_cases,
     std::size(replay_record_cases)},
    {"master_press_log_add", 0x00B8CA, 0x00B90C, 13, master_press_log_add, press_log_add_cases,
     std::size(press_log_add_cases)},
    {"master_press_log_warn", 0x00B90E, 0x00B936, 10, master_press_log_warn, press_log_warn_cases,
     std::size(press_log_warn_cases)},
};
extern const uint32_t master_replay_rec_fns_n = std::size(master_replay_rec_fns);
