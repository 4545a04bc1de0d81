// The slave's link chip driver: slave_link_init (chip registers from the
// chip table at 0x3672, link RAM clear, empty send queue), slave_link_build
// (each blank: the own blocks completed, summed and queued; every 16th call the
// heard mask published), slave_link_irq (level 4: one queued block sent, or one
// received block checked, copied into its cabinet's local block and queued to
// be passed on, or an own block's trip ended) and slave_link_copy_records (the
// present foreign cabinets' records to the master's shared records, word +20
// of the absent ones cleared).
//
// The receive ring is link RAM 0xB02000-0xB03FFF: every step of the ring
// pointer is d1.w = ((d1.w +/- k) & 0x1FFF) | 0x2000 with d1's upper half
// 0x00B0, so every access stays inside the ring whatever the chip's pointer.
//
// A received block comes from another machine. Word 0 of a block names a
// cabinet 0-15; a block that passes the marker, hop and sum checks but names
// 16 or more would index the 16-entry offset table and the ROM table 0x37B8
// past their ends, so at the own test such a block is dropped through exit C
// (no work word and no bit changed; the +1 already written into the ring
// stays, as for the other rejects).
//
// Comments give the 68000 instruction each case stands for.
#include "cpu68k/qv_kit.h"

namespace {

// movem.l d0-d5/a0-a1: -(a7) order (bit 0 = a7 ... bit 15 = d0) and (a7)+ order.
constexpr uint16_t IRQ_REGS_PREDEC = 0xFCC0, IRQ_REGS = 0x033F;

// move.w (a6)+,(a5)+
inline void copy_word(qv_rt& rt) {
    qv_cpu& c = *rt.cpu;
    qv_wr<uint16_t>(rt, A(5), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(6))));
    SET_A(6, A(6) + 2);
    SET_A(5, A(5) + 2);
}

}  // namespace

uint32_t slave_link_init(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x003692)
    // step: set-up words
    QV_AT(0x003692) qv_move_at<uint16_t>(rt, 0x1E4000, 1);  /*~ move.w #1,$1E4000 */
    QV_AT(0x00369A) qv_clr_at<uint16_t>(rt, 0x900220);  /*~ clr.w $900220 */
    QV_AT(0x0036A0) qv_clr_at<uint16_t>(rt, 0x900222);  /*~ clr.w $900222 */
    // step: chip registers 0-7 from the first half of the chip table
    QV_AT(0x0036A6) SET_A(1, 0x003672);  /*~ lea $3672.w,a1 */
    QV_AT(0x0036AA) ;  /*~ nop */
    QV_AT(0x0036AC) SET_A(2, 0xB80000);  /*~ lea $B80000,a2 */
    QV_AT(0x0036B2) SET_D(7, qv_moveq(c, 7));  /*~ moveq #7,d7 */
    QV_AT(0x0036B4) qv_wr<uint16_t>(rt, A(2), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1))));
                    SET_A(1, A(1) + 2);
                    SET_A(2, A(2) + 2);  /*~ move.w (a1)+,(a2)+ */
    QV_AT(0x0036B6) QV_DBCC(QV_CC_F, 7, 0x0036B6, 0x0036B4);  /*~ dbf d7,$36B4 */
    // step: link RAM clear, 0x2000 words
    QV_AT(0x0036BA) SET_A(0, 0xB00000);  /*~ lea $B00000,a0 */
    QV_AT(0x0036C0) SET_D(0, qv_moveq(c, 0));  /*~ moveq #0,d0 */
    QV_AT(0x0036C2) SET_DW(7, qv_move<uint16_t>(c, 0x1FFF));  /*~ move.w #$1FFF,d7 */
    QV_AT(0x0036C6) qv_move_postinc<uint16_t>(rt, 0, DW(0));  /*~ move.w d0,(a0)+ */
    QV_AT(0x0036C8) QV_DBCC(QV_CC_F, 7, 0x0036C8, 0x0036C6);  /*~ dbf d7,$36C6 */
    // step: chip registers 0-7 from the second half
    QV_AT(0x0036CC) SET_A(2, 0xB80000);  /*~ lea $B80000,a2 */
    QV_AT(0x0036D2) SET_D(7, qv_moveq(c, 7));  /*~ moveq #7,d7 */
    QV_AT(0x0036D4) qv_wr<uint16_t>(rt, A(2), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1))));
                    SET_A(1, A(1) + 2);
                    SET_A(2, A(2) + 2);  /*~ move.w (a1)+,(a2)+ */
    QV_AT(0x0036D6) QV_DBCC(QV_CC_F, 7, 0x0036D6, 0x0036D4);  /*~ dbf d7,$36D4 */
    // step: no send offsets, every cabinet own, nothing queued
    QV_AT(0x0036DA) SET_A(0, 0x10D15A);  /*~ lea $10D15A,a0 */
    QV_AT(0x0036E0) SET_D(1, qv_moveq(c, 15));  /*~ moveq #15,d1 */
    QV_AT(0x0036E2) qv_move_postinc<uint16_t>(rt, 0, 0xFFFF);  /*~ move.w #$FFFF,(a0)+ */
    QV_AT(0x0036E6) QV_DBCC(QV_CC_F, 1, 0x0036E6, 0x0036E2);  /*~ dbf d1,$36E2 */
    QV_AT(0x0036EA) qv_move_at<uint16_t>(rt, 0x10D1A2, 0xFFFF);  /*~ move.w #$FFFF,$10D1A2 */
    QV_AT(0x0036F2) qv_clr_at<uint16_t>(rt, 0x10D158);  /*~ clr.w $10D158 */
    QV_AT(0x0036F8) qv_wr<uint16_t>(rt, 0x1DC000, qv_move<uint16_t>(c, DW(0)));  /*~ move.w d0,$1DC000 */
    QV_AT(0x0036FE) QV_RTS(0x0036FE);  // rts
    QV_END(slave_link_init)
}

uint32_t slave_link_build(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x003700)
    // step: count the call; every 16th publishes the heard mask
    QV_AT(0x003700) SET_A(0, 0xB00000);  /*~ lea $B00000,a0 */
    QV_AT(0x003706) SET_DW(0, qv_load_at<uint16_t>(rt, 0x10D17C));  /*~ move.w $10D17C,d0 */
    QV_AT(0x00370C) SET_DW(0, qv_add<uint16_t>(c, 1, DW(0)));  /*~ addq.w #1,d0 */
    QV_AT(0x00370E) qv_wr<uint16_t>(rt, 0x10D17C, qv_move<uint16_t>(c, DW(0)));  /*~ move.w d0,$10D17C */
    QV_AT(0x003714) SET_DW(0, qv_and<uint16_t>(c, 15, DW(0)));  /*~ andi.w #15,d0 */
    QV_AT(0x003718) QV_BCC(qv_cond(c, QV_CC_NE), 0x003718, 0x003730);  /*~ bne.s $3730 */
    QV_AT(0x00371A) SET_DW(1, qv_load_at<uint16_t>(rt, 0x10D182));  /*~ move.w $10D182,d1 */
    QV_AT(0x003720) qv_clr_at<uint16_t>(rt, 0x10D182);  /*~ clr.w $10D182 */
    QV_AT(0x003726) qv_wr<uint16_t>(rt, A(0) + 0x24, qv_move<uint16_t>(c, DW(1)));  /*~ move.w d1,$24(a0) */
    QV_AT(0x00372A) SET_DW(1, qv_lsr<uint16_t>(c, DW(1), 8));  /*~ lsr.w #8,d1 */
    QV_AT(0x00372C) qv_wr<uint16_t>(rt, A(0) + 0x22, qv_move<uint16_t>(c, DW(1)));  /*~ move.w d1,$22(a0) */
    // step: the send mask from the own mask words
    QV_AT(0x003730) SET_DW(7, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0) + 0x40)));  /*~ move.w $40(a0),d7 */
    QV_AT(0x003734) SET_DW(7, qv_lsl<uint16_t>(c, DW(7), 8));  /*~ lsl.w #8,d7 */
    QV_AT(0x003736) SET_DB(7, qv_move<uint8_t>(c, qv_rd<uint8_t>(rt, A(0) + 0x43)));  /*~ move.b $43(a0),d7 */
    QV_AT(0x00373A) SET_A(3, 0x10D15A);  /*~ lea $10D15A,a3 */
    QV_AT(0x003740) qv_wr<uint16_t>(rt, A(3) + 0x48, qv_move<uint16_t>(c, DW(7)));  /*~ move.w d7,$48(a3) */
    QV_AT(0x003744) SET_A(0, 0xB01000);  /*~ lea $B01000,a0 */
    QV_AT(0x00374A) SET_D(6, qv_moveq(c, 15));  /*~ moveq #15,d6 */
    // step: cabinet n = d6 xor 15: an own block is completed and queued
    QV_AT(0x00374C) SET_DW(1, qv_move<uint16_t>(c, DW(6)));  /*~ move.w d6,d1 */
    QV_AT(0x00374E) SET_DW(1, qv_eor<uint16_t>(c, 15, DW(1)));  /*~ eori.w #15,d1 */
    QV_AT(0x003752) qv_btst<uint32_t>(c, D(7), D(1));  /*~ btst d1,d7 */
    QV_AT(0x003754) QV_BCC(qv_cond(c, QV_CC_EQ), 0x003754, 0x00379C);  /*~ beq.s $379C */
    QV_AT(0x003756) SET_DW(3, qv_move<uint16_t>(c, DW(1)));  /*~ move.w d1,d3 */
    QV_AT(0x003758) SET_DW(3, qv_lsl<uint16_t>(c, DW(3), 8));  /*~ lsl.w #8,d3 */
    QV_AT(0x00375A) SET_DW(3, qv_add<uint16_t>(c, 0x1000, DW(3)));  /*~ addi.w #$1000,d3 */
    QV_AT(0x00375E) qv_wr<uint16_t>(rt, A(3), qv_move<uint16_t>(c, DW(3)));  /*~ move.w d3,(a3) */
    QV_AT(0x003760) qv_wr<uint16_t>(rt, A(0), qv_move<uint16_t>(c, DW(1)));  /*~ move.w d1,(a0) */
    QV_AT(0x003762) qv_wr<uint16_t>(rt, A(0) + 2, qv_move<uint16_t>(c, 0x0099));  /*~ move.w #$99,2(a0) */
    QV_AT(0x003768) qv_wr<uint16_t>(rt, A(0) + 4, qv_move<uint16_t>(c, 0x0001));  /*~ move.w #1,4(a0) */
    QV_AT(0x00376E) SET_D(2, qv_moveq(c, 0));  /*~ moveq #0,d2 */
    QV_AT(0x003770) SET_A(1, A(0));  /*~ movea.l a0,a1 */
    QV_AT(0x003772) SET_D(0, qv_moveq(c, 0x5C));  /*~ moveq #$5C,d0 */
    QV_AT(0x003774) SET_DW(3, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1))));  /*~ move.w (a1),d3 */
    QV_AT(0x003776) SET_DW(3, qv_and<uint16_t>(c, 0x00FF, DW(3)));  /*~ andi.w #$FF,d3 */
    QV_AT(0x00377A) qv_move_postinc<uint16_t>(rt, 1, DW(3));  /*~ move.w d3,(a1)+ */
    QV_AT(0x00377C) SET_DB(2, qv_add<uint8_t>(c, DB(3), DB(2)));  /*~ add.b d3,d2 */
    QV_AT(0x00377E) QV_DBCC(QV_CC_F, 0, 0x00377E, 0x003774);  /*~ dbf d0,$3774 */
    QV_AT(0x003782) SET_DW(2, qv_or<uint16_t>(c, 0x0100, DW(2)));  /*~ ori.w #$100,d2 */
    QV_AT(0x003786) qv_wr<uint16_t>(rt, A(1), qv_move<uint16_t>(c, DW(2)));  /*~ move.w d2,(a1) */
    QV_AT(0x003788) SET_DW(3, qv_move<uint16_t>(c, DW(1)));  /*~ move.w d1,d3 */
    QV_AT(0x00378A) SET_DW(3, qv_add<uint16_t>(c, DW(3), DW(3)));  /*~ add.w d3,d3 */
    QV_AT(0x00378C) SET_A(2, 0x0037B8);  /*~ lea $37B8.w,a2 */
    QV_AT(0x003790) ;  /*~ nop */
    QV_AT(0x003792) SET_DW(4, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 0, D(3), true))));  /*~ move.w 0(a2,d3.w),d4 */
    QV_AT(0x003796) qv_wr<uint16_t>(rt, 0x10D158, qv_or<uint16_t>(c, DW(4), qv_rd<uint16_t>(rt, 0x10D158)));  /*~ or.w d4,$10D158 */
    QV_AT(0x00379C) SET_A(3, A(3) + 2);  /*~ addq.l #2,a3 */
    QV_AT(0x00379E) SET_A(0, A(0) + 0x100);  /*~ adda.w #$100,a0 */
    QV_AT(0x0037A2) QV_DBCC(QV_CC_F, 6, 0x0037A2, 0x00374C);  /*~ dbf d6,$374C */
    // step: anything queued: clear the transmitter-idle latch
    QV_AT(0x0037A6) qv_tst_at<uint16_t>(rt, 0x10D158);  /*~ tst.w $10D158 */
    QV_AT(0x0037AC) QV_BCC(qv_cond(c, QV_CC_EQ), 0x0037AC, 0x0037B6);  /*~ beq.s $37B6 */
    QV_AT(0x0037AE) qv_andi_at<uint16_t>(rt, 0x000B, 0xB80002);  /*~ andi.w #$B,$B80002 */
    QV_AT(0x0037B6) QV_RTS(0x0037B6);  // rts
    QV_END(slave_link_build)
}

uint32_t slave_link_irq(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x0037D8)
    QV_AT(0x0037D8) SET_A(7, qv_movem_store_predec<uint32_t>(rt, IRQ_REGS_PREDEC, A(7)));  // movem.l d0-d5/a0-a1,-(a7)
    QV_AT(0x0037DC) SET_DW(0, qv_load_at<uint16_t>(rt, 0xB80000));  /*~ move.w $B80000,d0 */
    QV_AT(0x0037E2) qv_btst<uint32_t>(c, D(0), 1);  /*~ btst #1,d0 */
    QV_AT(0x0037E6) QV_BCC(qv_cond(c, QV_CC_NE), 0x0037E6, 0x0038AE);  /*~ bne.w $38AE */
    QV_AT(0x0037EA) qv_btst<uint32_t>(c, D(0), 2);  /*~ btst #2,d0 */
    QV_AT(0x0037EE) QV_BCC(qv_cond(c, QV_CC_EQ), 0x0037EE, 0x003886);  /*~ beq.w $3886 */
    // step: send: the next queued cabinet in cyclic order
    QV_AT(0x0037F2) SET_D(0, qv_moveq(c, 15));  /*~ moveq #15,d0 */
    QV_AT(0x0037F4) SET_DW(1, qv_load_at<uint16_t>(rt, 0x10D158));  /*~ move.w $10D158,d1 */
    QV_AT(0x0037FA) SET_DW(2, qv_load_at<uint16_t>(rt, 0x10D17A));  /*~ move.w $10D17A,d2 */
    QV_AT(0x003800) SET_DW(2, qv_and<uint16_t>(c, 15, DW(2)));  /*~ andi.w #15,d2 */
    QV_AT(0x003804) qv_btst<uint32_t>(c, D(1), D(2));  /*~ btst d2,d1 */
    QV_AT(0x003806) QV_BCC(qv_cond(c, QV_CC_NE), 0x003806, 0x00381A);  /*~ bne.s $381A */
    QV_AT(0x003808) SET_DW(2, qv_add<uint16_t>(c, 1, DW(2)));  /*~ addq.w #1,d2 */
    QV_AT(0x00380A) SET_DW(2, qv_and<uint16_t>(c, 15, DW(2)));  /*~ andi.w #15,d2 */
    QV_AT(0x00380E) QV_DBCC(QV_CC_F, 0, 0x00380E, 0x003804);  /*~ dbf d0,$3804 */
    QV_AT(0x003812) qv_wr<uint16_t>(rt, 0x10D17A, qv_move<uint16_t>(c, DW(2)));  /*~ move.w d2,$10D17A */
    QV_AT(0x003818) QV_GOTO(0x003818, 0x003882);  /*~ bra.s $3882 */
    QV_AT(0x00381A) SET_DW(3, qv_move<uint16_t>(c, DW(2)));  /*~ move.w d2,d3 */
    QV_AT(0x00381C) SET_DW(3, qv_add<uint16_t>(c, DW(3), DW(3)));  /*~ add.w d3,d3 */
    QV_AT(0x00381E) SET_A(0, 0x0037B8);  /*~ lea $37B8.w,a0 */
    QV_AT(0x003822) ;  /*~ nop */
    QV_AT(0x003824) SET_DW(4, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 0, D(3), true))));  /*~ move.w 0(a0,d3.w),d4 */
    QV_AT(0x003828) SET_DW(4, qv_not<uint16_t>(c, DW(4)));  /*~ not.w d4 */
    QV_AT(0x00382A) qv_wr<uint16_t>(rt, 0x10D158, qv_and<uint16_t>(c, DW(4), qv_rd<uint16_t>(rt, 0x10D158)));  /*~ and.w d4,$10D158 */
    QV_AT(0x003830) SET_A(0, 0x10D15A);  /*~ lea $10D15A,a0 */
    QV_AT(0x003836) SET_DW(4, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 0, D(3), true))));  /*~ move.w 0(a0,d3.w),d4 */
    QV_AT(0x00383A) SET_DW(4, qv_lsr<uint16_t>(c, DW(4), 1));  /*~ lsr.w #1,d4 */
    QV_AT(0x00383C) qv_wr<uint16_t>(rt, 0xB8000E, qv_move<uint16_t>(c, DW(4)));  /*~ move.w d4,$B8000E */
    QV_AT(0x003842) qv_move_at<uint16_t>(rt, 0xB80006, 1);  /*~ move.w #1,$B80006 */
    QV_AT(0x00384A) qv_move_at<uint16_t>(rt, 0xB8000A, 94);  /*~ move.w #94,$B8000A */
    QV_AT(0x003852) SET_D(0, qv_moveq(c, 0));  /*~ moveq #0,d0 */
    QV_AT(0x003854) qv_tst_at<uint16_t>(rt, 0x10D158);  /*~ tst.w $10D158 */
    QV_AT(0x00385A) QV_BCC(qv_cond(c, QV_CC_EQ), 0x00385A, 0x003870);  /*~ beq.s $3870 */
    QV_AT(0x00385C) SET_DW(2, qv_add<uint16_t>(c, 1, DW(2)));  /*~ addq.w #1,d2 */
    QV_AT(0x00385E) SET_DW(2, qv_and<uint16_t>(c, 15, DW(2)));  /*~ andi.w #15,d2 */
    QV_AT(0x003862) qv_wr<uint16_t>(rt, 0x10D17A, qv_move<uint16_t>(c, DW(2)));  /*~ move.w d2,$10D17A */
    QV_AT(0x003868) qv_clr_at<uint16_t>(rt, 0xB80006);  /*~ clr.w $B80006 */
    QV_AT(0x00386E) QV_GOTO(0x00386E, 0x00389A);  /*~ bra.s $389A */
    QV_AT(0x003870) qv_clr_at<uint16_t>(rt, 0xB80006);  /*~ clr.w $B80006 */
    QV_AT(0x003876) SET_DW(2, qv_add<uint16_t>(c, 1, DW(2)));  /*~ addq.w #1,d2 */
    QV_AT(0x003878) SET_DW(2, qv_and<uint16_t>(c, 15, DW(2)));  /*~ andi.w #15,d2 */
    QV_AT(0x00387C) qv_wr<uint16_t>(rt, 0x10D17A, qv_move<uint16_t>(c, DW(2)));  /*~ move.w d2,$10D17A */
    QV_AT(0x003882) SET_DW(0, qv_move<uint16_t>(c, 0xFFFF));  /*~ move.w #$FFFF,d0 */
    // step: exit B: nothing received; the transmitter-idle latch stays set
    QV_AT(0x003886) qv_wr<uint16_t>(rt, 0x1DC000, qv_move<uint16_t>(c, DW(0)));  /*~ move.w d0,$1DC000 */
    QV_AT(0x00388C) qv_andi_at<uint16_t>(rt, 0x000D, 0xB80002);  /*~ andi.w #$D,$B80002 */
    QV_AT(0x003894) SET_A(7, qv_movem_load<uint32_t>(rt, IRQ_REGS, A(7)));  // movem.l (a7)+,d0-d5/a0-a1
    QV_AT(0x003898) QV_RTE();  // rte
    // step: exit A: a send started and more queued
    QV_AT(0x00389A) qv_wr<uint16_t>(rt, 0x1DC000, qv_move<uint16_t>(c, DW(0)));  /*~ move.w d0,$1DC000 */
    QV_AT(0x0038A0) qv_andi_at<uint16_t>(rt, 0x0009, 0xB80002);  /*~ andi.w #$9,$B80002 */
    QV_AT(0x0038A8) SET_A(7, qv_movem_load<uint32_t>(rt, IRQ_REGS, A(7)));  // movem.l (a7)+,d0-d5/a0-a1
    QV_AT(0x0038AC) QV_RTE();  // rte
    // step: receive: find the end word of the held block, backwards in the ring
    QV_AT(0x0038AE) SET_D(1, qv_move<uint32_t>(c, 0x00B00000));  /*~ move.l #$B00000,d1 */
    QV_AT(0x0038B4) SET_DW(1, qv_load_at<uint16_t>(rt, 0xB8000C));  /*~ move.w $B8000C,d1 */
    QV_AT(0x0038BA) SET_DW(1, qv_add<uint16_t>(c, DW(1), DW(1)));  /*~ add.w d1,d1 */
    QV_AT(0x0038BC) SET_DW(2, qv_move<uint16_t>(c, 0x1FFF));  /*~ move.w #$1FFF,d2 */
    QV_AT(0x0038C0) SET_DW(3, qv_move<uint16_t>(c, 0x2000));  /*~ move.w #$2000,d3 */
    QV_AT(0x0038C4) SET_DW(1, qv_and<uint16_t>(c, DW(2), DW(1)));  /*~ and.w d2,d1 */
    QV_AT(0x0038C6) SET_DW(1, qv_or<uint16_t>(c, DW(3), DW(1)));  /*~ or.w d3,d1 */
    QV_AT(0x0038C8) SET_D(0, qv_moveq(c, 94));  /*~ moveq #94,d0 */
    QV_AT(0x0038CA) SET_A(0, D(1));  /*~ movea.l d1,a0 */
    QV_AT(0x0038CC) qv_btst<uint8_t>(c, qv_rd<uint8_t>(rt, A(0)), 0);  /*~ btst #0,(a0) */
    QV_AT(0x0038D0) QV_BCC(qv_cond(c, QV_CC_NE), 0x0038D0, 0x0038E0);  /*~ bne.s $38E0 */
    QV_AT(0x0038D2) SET_DW(1, qv_sub<uint16_t>(c, 2, DW(1)));  /*~ subq.w #2,d1 */
    QV_AT(0x0038D4) SET_DW(1, qv_and<uint16_t>(c, DW(2), DW(1)));  /*~ and.w d2,d1 */
    QV_AT(0x0038D6) SET_DW(1, qv_or<uint16_t>(c, DW(3), DW(1)));  /*~ or.w d3,d1 */
    QV_AT(0x0038D8) QV_DBCC(QV_CC_F, 0, 0x0038D8, 0x0038CA);  /*~ dbf d0,$38CA */
    QV_AT(0x0038DC) QV_GOTO(0x0038DC, 0x003A06);  /*~ bra.w $3A06 */
    // step: the block's start; word 0 (cabinet) and word 1 (marker)
    QV_AT(0x0038E0) SET_DW(1, qv_sub<uint16_t>(c, 186, DW(1)));  /*~ subi.w #186,d1 */
    QV_AT(0x0038E4) SET_DW(1, qv_and<uint16_t>(c, DW(2), DW(1)));  /*~ and.w d2,d1 */
    QV_AT(0x0038E6) SET_DW(1, qv_or<uint16_t>(c, DW(3), DW(1)));  /*~ or.w d3,d1 */
    QV_AT(0x0038E8) qv_wr<uint16_t>(rt, 0x10D17E, qv_move<uint16_t>(c, DW(1)));  /*~ move.w d1,$10D17E */
    QV_AT(0x0038EE) SET_D(4, qv_moveq(c, 0));  /*~ moveq #0,d4 */
    QV_AT(0x0038F0) SET_A(0, D(1));  /*~ movea.l d1,a0 */
    QV_AT(0x0038F2) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0))));  /*~ move.w (a0),d0 */
    QV_AT(0x0038F4) SET_DW(0, qv_and<uint16_t>(c, 0x00FF, DW(0)));  /*~ andi.w #$FF,d0 */
    QV_AT(0x0038F8) qv_wr<uint16_t>(rt, 0x10D180, qv_move<uint16_t>(c, DW(0)));  /*~ move.w d0,$10D180 */
    QV_AT(0x0038FE) SET_DB(4, qv_add<uint8_t>(c, DB(0), DB(4)));  /*~ add.b d0,d4 */
    QV_AT(0x003900) SET_DW(1, qv_add<uint16_t>(c, 2, DW(1)));  /*~ addq.w #2,d1 */
    QV_AT(0x003902) SET_DW(1, qv_and<uint16_t>(c, DW(2), DW(1)));  /*~ and.w d2,d1 */
    QV_AT(0x003904) SET_DW(1, qv_or<uint16_t>(c, DW(3), DW(1)));  /*~ or.w d3,d1 */
    QV_AT(0x003906) SET_A(0, D(1));  /*~ movea.l d1,a0 */
    QV_AT(0x003908) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0))));  /*~ move.w (a0),d0 */
    QV_AT(0x00390A) SET_DB(4, qv_add<uint8_t>(c, DB(0), DB(4)));  /*~ add.b d0,d4 */
    QV_AT(0x00390C) qv_cmp<uint8_t>(c, 0x99, DB(0));  /*~ cmpi.b #$99,d0 */
    QV_AT(0x003910) QV_BCC(qv_cond(c, QV_CC_NE), 0x003910, 0x0039E4);  /*~ bne.w $39E4 */
    // step: word 2: the hop count, +1 in the ring; 16 or more is dropped
    QV_AT(0x003914) SET_DW(1, qv_add<uint16_t>(c, 2, DW(1)));  /*~ addq.w #2,d1 */
    QV_AT(0x003916) SET_DW(1, qv_and<uint16_t>(c, DW(2), DW(1)));  /*~ and.w d2,d1 */
    QV_AT(0x003918) SET_DW(1, qv_or<uint16_t>(c, DW(3), DW(1)));  /*~ or.w d3,d1 */
    QV_AT(0x00391A) SET_A(0, D(1));  /*~ movea.l d1,a0 */
    QV_AT(0x00391C) qv_wr<uint8_t>(rt, A(0) + 1, qv_add<uint8_t>(c, 1, qv_rd<uint8_t>(rt, A(0) + 1)));  /*~ addq.b #1,1(a0) */
    QV_AT(0x003920) SET_DB(0, qv_move<uint8_t>(c, qv_rd<uint8_t>(rt, A(0) + 1)));  /*~ move.b 1(a0),d0 */
    QV_AT(0x003924) SET_DB(4, qv_add<uint8_t>(c, DB(0), DB(4)));  /*~ add.b d0,d4 */
    QV_AT(0x003926) qv_wr<uint8_t>(rt, 0x10D1A5, qv_move<uint8_t>(c, DB(0)));  /*~ move.b d0,$10D1A5 */
    QV_AT(0x00392C) qv_cmp<uint8_t>(c, 16, DB(0));  /*~ cmpi.b #16,d0 */
    QV_AT(0x003930) QV_BCC(qv_cond(c, QV_CC_CC), 0x003930, 0x0039E4);  /*~ bcc.w $39E4 */
    // step: own test: a returning own block ends its trip
    QV_AT(0x003934) SET_DW(0, qv_load_at<uint16_t>(rt, 0x10D1A2));  /*~ move.w $10D1A2,d0 */
    QV_AT(0x00393A) SET_DW(5, qv_load_at<uint16_t>(rt, 0x10D180));  /*~ move.w $10D180,d5 */
    QV_AT(0x003940) if (DW(5) >= 16) QV_GOTO(0x003940, 0x003A06);  // mended: no cabinet 16 or more (from outside)
                    qv_btst<uint32_t>(c, D(0), D(5));  /*~ btst d5,d0 */
    QV_AT(0x003942) QV_BCC(qv_cond(c, QV_CC_EQ), 0x003942, 0x003960);  /*~ beq.s $3960 */
    QV_AT(0x003944) qv_clr_at<uint16_t>(rt, 0x90020A);  /*~ clr.w $90020A */
    QV_AT(0x00394A) SET_DW(0, qv_load_at<uint16_t>(rt, 0x10D1A4));  /*~ move.w $10D1A4,d0 */
    QV_AT(0x003950) SET_DB(0, qv_sub<uint8_t>(c, 2, DB(0)));  /*~ subq.b #2,d0 */
    QV_AT(0x003952) QV_BCC(qv_cond(c, QV_CC_CC), 0x003952, 0x003956);  /*~ bcc.s $3956 */
    QV_AT(0x003954) SET_D(0, qv_moveq(c, 0));  /*~ moveq #0,d0 */
    QV_AT(0x003956) qv_wr<uint16_t>(rt, 0xB00020, qv_move<uint16_t>(c, DW(0)));  /*~ move.w d0,$B00020 */
    QV_AT(0x00395C) QV_GOTO(0x00395C, 0x0039E4);  /*~ bra.w $39E4 */
    // step: foreign block: data words out of the ring with their sum
    QV_AT(0x003960) SET_A(1, 0x10D1A6);  /*~ lea $10D1A6,a1 */
    QV_AT(0x003966) SET_D(5, qv_moveq(c, 0x59));  /*~ moveq #$59,d5 */
    QV_AT(0x003968) SET_DW(1, qv_add<uint16_t>(c, 2, DW(1)));  /*~ addq.w #2,d1 */
    QV_AT(0x00396A) SET_DW(1, qv_and<uint16_t>(c, DW(2), DW(1)));  /*~ and.w d2,d1 */
    QV_AT(0x00396C) SET_DW(1, qv_or<uint16_t>(c, DW(3), DW(1)));  /*~ or.w d3,d1 */
    QV_AT(0x00396E) SET_A(0, D(1));  /*~ movea.l d1,a0 */
    QV_AT(0x003970) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0))));  /*~ move.w (a0),d0 */
    QV_AT(0x003972) qv_move_postinc<uint16_t>(rt, 1, DW(0));  /*~ move.w d0,(a1)+ */
    QV_AT(0x003974) SET_DB(4, qv_add<uint8_t>(c, DB(0), DB(4)));  /*~ add.b d0,d4 */
    QV_AT(0x003976) QV_DBCC(QV_CC_F, 5, 0x003976, 0x003968);  /*~ dbf d5,$3968 */
    // step: word 93: +1 in the ring, end bit set, checked against the sum
    QV_AT(0x00397A) SET_DW(1, qv_add<uint16_t>(c, 2, DW(1)));  /*~ addq.w #2,d1 */
    QV_AT(0x00397C) SET_DW(1, qv_and<uint16_t>(c, DW(2), DW(1)));  /*~ and.w d2,d1 */
    QV_AT(0x00397E) SET_DW(1, qv_or<uint16_t>(c, DW(3), DW(1)));  /*~ or.w d3,d1 */
    QV_AT(0x003980) SET_A(0, D(1));  /*~ movea.l d1,a0 */
    QV_AT(0x003982) qv_wr<uint8_t>(rt, A(0) + 1, qv_add<uint8_t>(c, 1, qv_rd<uint8_t>(rt, A(0) + 1)));  /*~ addq.b #1,1(a0) */
    QV_AT(0x003986) qv_wr<uint8_t>(rt, A(0), qv_bset<uint8_t>(c, qv_rd<uint8_t>(rt, A(0)), 0));  /*~ bset #0,(a0) */
    QV_AT(0x00398A) qv_cmp<uint8_t>(c, qv_rd<uint8_t>(rt, A(0) + 1), DB(4));  /*~ cmp.b 1(a0),d4 */
    QV_AT(0x00398E) QV_BCC(qv_cond(c, QV_CC_NE), 0x00398E, 0x0039E4);  /*~ bne.s $39E4 */
    // step: accept: into the local block of the cabinet, queued to be passed on
    QV_AT(0x003990) SET_DW(0, qv_load_at<uint16_t>(rt, 0x10D180));  /*~ move.w $10D180,d0 */
    QV_AT(0x003996) SET_DW(0, qv_and<uint16_t>(c, 15, DW(0)));  /*~ andi.w #15,d0 */
    QV_AT(0x00399A) SET_DW(0, qv_lsl<uint16_t>(c, DW(0), 8));  /*~ lsl.w #8,d0 */
    QV_AT(0x00399C) SET_DW(0, qv_add<uint16_t>(c, 0x1000, DW(0)));  /*~ addi.w #$1000,d0 */
    QV_AT(0x0039A0) SET_A(0, 0xB00006);  /*~ lea $B00006,a0 */
    QV_AT(0x0039A6) SET_A(0, A(0) + qv_sx16(DW(0)));  /*~ adda.w d0,a0 */
    QV_AT(0x0039A8) SET_A(1, A(1) - 180);  /*~ lea -180(a1),a1 */
    QV_AT(0x0039AC) SET_D(5, qv_moveq(c, 0x59));  /*~ moveq #$59,d5 */
    QV_AT(0x0039AE) qv_wr<uint16_t>(rt, A(0), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1))));
                    SET_A(1, A(1) + 2);
                    SET_A(0, A(0) + 2);  /*~ move.w (a1)+,(a0)+ */
    QV_AT(0x0039B0) QV_DBCC(QV_CC_F, 5, 0x0039B0, 0x0039AE);  /*~ dbf d5,$39AE */
    QV_AT(0x0039B4) qv_wr<uint16_t>(rt, A(0) - 186, qv_add<uint16_t>(c, 1, qv_rd<uint16_t>(rt, A(0) - 186)));  /*~ addq.w #1,-186(a0) */
    QV_AT(0x0039B8) SET_A(0, 0x10D15A);  /*~ lea $10D15A,a0 */
    QV_AT(0x0039BE) SET_DW(0, qv_load_at<uint16_t>(rt, 0x10D180));  /*~ move.w $10D180,d0 */
    QV_AT(0x0039C4) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));  /*~ add.w d0,d0 */
    QV_AT(0x0039C6) qv_wr<uint16_t>(rt, qv_ea_idx(A(0), 0, D(0), true), qv_load_at<uint16_t>(rt, 0x10D17E));  /*~ move.w $10D17E,0(a0,d0.w) */
    QV_AT(0x0039CC) SET_A(0, 0x0037B8);  /*~ lea $37B8.w,a0 */
    QV_AT(0x0039D0) ;  /*~ nop */
    QV_AT(0x0039D2) SET_DW(5, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 0, D(0), true))));  /*~ move.w 0(a0,d0.w),d5 */
    QV_AT(0x0039D6) qv_wr<uint16_t>(rt, 0x10D158, qv_or<uint16_t>(c, DW(5), qv_rd<uint16_t>(rt, 0x10D158)));  /*~ or.w d5,$10D158 */
    QV_AT(0x0039DC) qv_wr<uint16_t>(rt, 0x10D182, qv_or<uint16_t>(c, DW(5), qv_rd<uint16_t>(rt, 0x10D182)));  /*~ or.w d5,$10D182 */
    QV_AT(0x0039E2) QV_GOTO(0x0039E2, 0x003A06);  /*~ bra.s $3A06 */
    // step: reject: the named cabinet's bits cleared (bit number mod 32 of the long)
    QV_AT(0x0039E4) SET_DW(0, qv_load_at<uint16_t>(rt, 0x10D180));  /*~ move.w $10D180,d0 */
    QV_AT(0x0039EA) SET_DW(1, qv_load_at<uint16_t>(rt, 0x10D182));  /*~ move.w $10D182,d1 */
    QV_AT(0x0039F0) SET_D(1, qv_bclr<uint32_t>(c, D(1), D(0)));  /*~ bclr d0,d1 */
    QV_AT(0x0039F2) qv_wr<uint16_t>(rt, 0x10D182, qv_move<uint16_t>(c, DW(1)));  /*~ move.w d1,$10D182 */
    QV_AT(0x0039F8) SET_DW(1, qv_load_at<uint16_t>(rt, 0x10D158));  /*~ move.w $10D158,d1 */
    QV_AT(0x0039FE) SET_D(1, qv_bclr<uint32_t>(c, D(1), D(0)));  /*~ bclr d0,d1 */
    QV_AT(0x003A00) qv_wr<uint16_t>(rt, 0x10D158, qv_move<uint16_t>(c, DW(1)));  /*~ move.w d1,$10D158 */
    // step: exit C: the held block released
    QV_AT(0x003A06) qv_clr_at<uint16_t>(rt, 0xB80000);  /*~ clr.w $B80000 */
    QV_AT(0x003A0C) qv_wr<uint16_t>(rt, 0x1DC000, qv_move<uint16_t>(c, DW(0)));  /*~ move.w d0,$1DC000 */
    QV_AT(0x003A12) qv_andi_at<uint16_t>(rt, 0x0009, 0xB80002);  /*~ andi.w #$9,$B80002 */
    QV_AT(0x003A1A) SET_A(7, qv_movem_load<uint32_t>(rt, IRQ_REGS, A(7)));  // movem.l (a7)+,d0-d5/a0-a1
    QV_AT(0x003A1E) QV_RTE();  // rte
    QV_END(slave_link_irq)
}

uint32_t slave_link_copy_records(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x003A20)
    QV_AT(0x003A20) SET_A(6, 0x102000);  /*~ lea $102000,a6 */
    QV_AT(0x003A26) SET_A(5, 0x904000);  /*~ lea $904000,a5 */
    QV_AT(0x003A2C) SET_D(0, qv_moveq(c, 0));  /*~ moveq #0,d0 */
    QV_AT(0x003A2E) SET_D(1, qv_moveq(c, 0));  /*~ moveq #0,d1 */
    QV_AT(0x003A30) SET_D(6, qv_moveq(c, 0));  /*~ moveq #0,d6 */
    QV_AT(0x003A32) SET_DW(7, qv_move<uint16_t>(c, 15));  /*~ move.w #15,d7 */
    // step: cabinet n = d7 xor 15: own, present (record copied) or absent (+20 cleared)
    QV_AT(0x003A36) SET_DW(1, qv_move<uint16_t>(c, DW(7)));  /*~ move.w d7,d1 */
    QV_AT(0x003A38) SET_DW(1, qv_eor<uint16_t>(c, 15, DW(1)));  /*~ eori.w #15,d1 */
    QV_AT(0x003A3C) SET_DW(1, qv_and<uint16_t>(c, 15, DW(1)));  /*~ andi.w #15,d1 */
    QV_AT(0x003A40) SET_DW(6, qv_load_at<uint16_t>(rt, 0x10D150));  /*~ move.w $10D150,d6 */
    QV_AT(0x003A46) qv_btst<uint32_t>(c, D(6), D(1));  /*~ btst d1,d6 */
    QV_AT(0x003A48) QV_BCC(qv_cond(c, QV_CC_NE), 0x003A48, 0x003ABE);  /*~ bne.w $3ABE */
    QV_AT(0x003A4C) SET_DW(0, qv_load_at<uint16_t>(rt, 0x10D14E));  /*~ move.w $10D14E,d0 */
    QV_AT(0x003A52) qv_btst<uint32_t>(c, D(0), D(1));  /*~ btst d1,d0 */
    QV_AT(0x003A54) QV_BCC(qv_cond(c, QV_CC_EQ), 0x003A54, 0x003AB8);  /*~ beq.w $3AB8 */
    QV_AT(0x003A58) copy_word(rt);  /*~ move.w (a6)+,(a5)+ */
    QV_AT(0x003A5A) copy_word(rt);  /*~ move.w (a6)+,(a5)+ */
    QV_AT(0x003A5C) copy_word(rt);  /*~ move.w (a6)+,(a5)+ */
    QV_AT(0x003A5E) copy_word(rt);  /*~ move.w (a6)+,(a5)+ */
    QV_AT(0x003A60) copy_word(rt);  /*~ move.w (a6)+,(a5)+ */
    QV_AT(0x003A62) copy_word(rt);  /*~ move.w (a6)+,(a5)+ */
    QV_AT(0x003A64) copy_word(rt);  /*~ move.w (a6)+,(a5)+ */
    QV_AT(0x003A66) copy_word(rt);  /*~ move.w (a6)+,(a5)+ */
    QV_AT(0x003A68) copy_word(rt);  /*~ move.w (a6)+,(a5)+ */
    QV_AT(0x003A6A) copy_word(rt);  /*~ move.w (a6)+,(a5)+ */
    QV_AT(0x003A6C) copy_word(rt);  /*~ move.w (a6)+,(a5)+ */
    QV_AT(0x003A6E) copy_word(rt);  /*~ move.w (a6)+,(a5)+ */
    QV_AT(0x003A70) copy_word(rt);  /*~ move.w (a6)+,(a5)+ */
    QV_AT(0x003A72) copy_word(rt);  /*~ move.w (a6)+,(a5)+ */
    QV_AT(0x003A74) copy_word(rt);  /*~ move.w (a6)+,(a5)+ */
    QV_AT(0x003A76) copy_word(rt);  /*~ move.w (a6)+,(a5)+ */
    QV_AT(0x003A78) copy_word(rt);  /*~ move.w (a6)+,(a5)+ */
    QV_AT(0x003A7A) copy_word(rt);  /*~ move.w (a6)+,(a5)+ */
    QV_AT(0x003A7C) copy_word(rt);  /*~ move.w (a6)+,(a5)+ */
    QV_AT(0x003A7E) copy_word(rt);  /*~ move.w (a6)+,(a5)+ */
    QV_AT(0x003A80) copy_word(rt);  /*~ move.w (a6)+,(a5)+ */
    QV_AT(0x003A82) copy_word(rt);  /*~ move.w (a6)+,(a5)+ */
    QV_AT(0x003A84) copy_word(rt);  /*~ move.w (a6)+,(a5)+ */
    QV_AT(0x003A86) copy_word(rt);  /*~ move.w (a6)+,(a5)+ */
    QV_AT(0x003A88) copy_word(rt);  /*~ move.w (a6)+,(a5)+ */
    QV_AT(0x003A8A) copy_word(rt);  /*~ move.w (a6)+,(a5)+ */
    QV_AT(0x003A8C) copy_word(rt);  /*~ move.w (a6)+,(a5)+ */
    QV_AT(0x003A8E) copy_word(rt);  /*~ move.w (a6)+,(a5)+ */
    QV_AT(0x003A90) copy_word(rt);  /*~ move.w (a6)+,(a5)+ */
    QV_AT(0x003A92) copy_word(rt);  /*~ move.w (a6)+,(a5)+ */
    QV_AT(0x003A94) copy_word(rt);  /*~ move.w (a6)+,(a5)+ */
    QV_AT(0x003A96) copy_word(rt);  /*~ move.w (a6)+,(a5)+ */
    QV_AT(0x003A98) copy_word(rt);  /*~ move.w (a6)+,(a5)+ */
    QV_AT(0x003A9A) copy_word(rt);  /*~ move.w (a6)+,(a5)+ */
    QV_AT(0x003A9C) copy_word(rt);  /*~ move.w (a6)+,(a5)+ */
    QV_AT(0x003A9E) copy_word(rt);  /*~ move.w (a6)+,(a5)+ */
    QV_AT(0x003AA0) copy_word(rt);  /*~ move.w (a6)+,(a5)+ */
    QV_AT(0x003AA2) copy_word(rt);  /*~ move.w (a6)+,(a5)+ */
    QV_AT(0x003AA4) copy_word(rt);  /*~ move.w (a6)+,(a5)+ */
    QV_AT(0x003AA6) copy_word(rt);  /*~ move.w (a6)+,(a5)+ */
    QV_AT(0x003AA8) SET_A(6, A(6) - 0x50);  /*~ suba.l #$50,a6 */
    QV_AT(0x003AAE) SET_A(5, A(5) - 0x50);  /*~ suba.l #$50,a5 */
    QV_AT(0x003AB4) QV_GOTO(0x003AB4, 0x003ABE);  /*~ bra.w $3ABE */
    QV_AT(0x003AB8) qv_wr<uint16_t>(rt, A(5) + 0x14, qv_move<uint16_t>(c, 0));  /*~ move.w #0,$14(a5) */
    QV_AT(0x003ABE) SET_A(5, A(5) + 0x100);  /*~ adda.w #$100,a5 */
    QV_AT(0x003AC2) SET_A(6, A(6) + 0x100);  /*~ adda.w #$100,a6 */
    QV_AT(0x003AC6) QV_DBCC(QV_CC_F, 7, 0x003AC6, 0x003A36);  /*~ dbf d7,$3A36 */
    QV_AT(0x003ACA) QV_RTS(0x003ACA);  // rts
    QV_END(slave_link_copy_records)
}

namespace {

const uint32_t slave_link_init_cases[] = {
    0x003692, 0x00369A, 0x0036A0, 0x0036A6, 0x0036AA, 0x0036AC, 0x0036B2, 0x0036B4, 0x0036B6, 0x0036BA,
    0x0036C0, 0x0036C2, 0x0036C6, 0x0036C8, 0x0036CC, 0x0036D2, 0x0036D4, 0x0036D6, 0x0036DA, 0x0036E0,
    0x0036E2, 0x0036E6, 0x0036EA, 0x0036F2, 0x0036F8, 0x0036FE,
};
const uint32_t slave_link_build_cases[] = {
    0x003700, 0x003706, 0x00370C, 0x00370E, 0x003714, 0x003718, 0x00371A, 0x003720, 0x003726, 0x00372A,
    0x00372C, 0x003730, 0x003734, 0x003736, 0x00373A, 0x003740, 0x003744, 0x00374A, 0x00374C, 0x00374E,
    0x003752, 0x003754, 0x003756, 0x003758, 0x00375A, 0x00375E, 0x003760, 0x003762, 0x003768, 0x00376E,
    0x003770, 0x003772, 0x003774, 0x003776, 0x00377A, 0x00377C, 0x00377E, 0x003782, 0x003786, 0x003788,
    0x00378A, 0x00378C, 0x003790, 0x003792, 0x003796, 0x00379C, 0x00379E, 0x0037A2, 0x0037A6, 0x0037AC,
    0x0037AE, 0x0037B6,
};
const uint32_t slave_link_irq_cases[] = {
    0x0037D8, 0x0037DC, 0x0037E2, 0x0037E6, 0x0037EA, 0x0037EE, 0x0037F2, 0x0037F4, 0x0037FA, 0x003800,
    0x003804, 0x003806, 0x003808, 0x00380A, 0x00380E, 0x003812, 0x003818, 0x00381A, 0x00381C, 0x00381E,
    0x003822, 0x003824, 0x003828, 0x00382A, 0x003830, 0x003836, 0x00383A, 0x00383C, 0x003842, 0x00384A,
    0x003852, 0x003854, 0x00385A, 0x00385C, 0x00385E, 0x003862, 0x003868, 0x00386E, 0x003870, 0x003876,
    0x003878, 0x00387C, 0x003882, 0x003886, 0x00388C, 0x003894, 0x003898, 0x00389A, 0x0038A0, 0x0038A8,
    0x0038AC, 0x0038AE, 0x0038B4, 0x0038BA, 0x0038BC, 0x0038C0, 0x0038C4, 0x0038C6, 0x0038C8, 0x0038CA,
    0x0038CC, 0x0038D0, 0x0038D2, 0x0038D4, 0x0038D6, 0x0038D8, 0x0038DC, 0x0038E0, 0x0038E4, 0x0038E6,
    0x0038E8, 0x0038EE, 0x0038F0, 0x0038F2, 0x0038F4, 0x0038F8, 0x0038FE, 0x003900, 0x003902, 0x003904,
    0x003906, 0x003908, 0x00390A, 0x00390C, 0x003910, 0x003914, 0x003916, 0x003918, 0x00391A, 0x00391C,
    0x003920, 0x003924, 0x003926, 0x00392C, 0x003930, 0x003934, 0x00393A, 0x003940, 0x003942, 0x003944,
    0x00394A, 0x003950, 0x003952, 0x003954, 0x003956, 0x00395C, 0x003960, 0x003966, 0x003968, 0x00396A,
    0x00396C, 0x00396E, 0x003970, 0x003972, 0x003974, 0x003976, 0x00397A, 0x00397C, 0x00397E, 0x003980,
    0x003982, 0x003986, 0x00398A, 0x00398E, 0x003990, 0x003996, 0x00399A, 0x00399C, 0x0039A0, 0x0039A6,
    0x0039A8, 0x0039AC, 0x0039AE, 0x0039B0, 0x0039B4, 0x0039B8, 0x0039BE, 0x0039C4, 0x0039C6, 0x0039CC,
    0x0039D0, 0x0039D2, 0x0039D6, 0x0039DC, 0x0039E2, 0x0039E4, 0x0039EA, 0x0039F0, 0x0039F2, 0x0039F8,
    0x0039FE, 0x003A00, 0x003A06, 0x003A0C, 0x003A12, 0x003A1A, 0x003A1E,
};
const uint32_t slave_link_copy_records_cases[] = {
    0x003A20, 0x003A26, 0x003A2C, 0x003A2E, 0x003A30, 0x003A32, 0x003A36, 0x003A38, 0x003A3C, 0x003A40,
    0x003A46, 0x003A48, 0x003A4C, 0x003A52, 0x003A54, 0x003A58, 0x003A5A, 0x003A5C, 0x003A5E, 0x003A60,
    0x003A62, 0x003A64, 0x003A66, 0x003A68, 0x003A6A, 0x003A6C, 0x003A6E, 0x003A70, 0x003A72, 0x003A74,
    0x003A76, 0x003A78, 0x003A7A, 0x003A7C, 0x003A7E, 0x003A80, 0x003A82, 0x003A84, 0x003A86, 0x003A88,
    0x003A8A, 0x003A8C, 0x003A8E, 0x003A90, 0x003A92, 0x003A94, 0x003A96, 0x003A98, 0x003A9A, 0x003A9C,
    0x003A9E, 0x003AA0, 0x003AA2, 0x003AA4, 0x003AA6, 0x003AA8, 0x003AAE, 0x003AB4, 0x003AB8, 0x003ABE,
    0x003AC2, 0x003AC6, 0x003ACA,
};

}  // namespace

extern const qv_fn_desc slave_link_driver_fns[];
extern const uint32_t slave_link_driver_fns_n;
const qv_fn_desc slave_link_driver_fns[] = {
    {"slave_link_init", 0x003692, 0x0036FE, 26, slave_link_init, slave_link_init_cases, std::size(slave_link_init_cases)},
    {"slave_link_build", 0x003700, 0x0037B6, 52, slave_link_build, slave_link_build_cases, std::size(slave_link_build_cases)},
    {"slave_link_irq", 0x0037D8, 0x003A1E, 157, slave_link_irq, slave_link_irq_cases, std::size(slave_link_irq_cases)},
    {"slave_link_copy_records", 0x003A20, 0x003ACA, 63, slave_link_copy_records, slave_link_copy_records_cases, std::size(slave_link_copy_records_cases)},
};
const uint32_t slave_link_driver_fns_n = std::size(slave_link_driver_fns);
