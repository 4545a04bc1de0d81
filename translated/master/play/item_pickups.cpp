// Items on the position slots of a stage: master_items (shared RAM 0x906000,
// 16-byte records: +0 x, +2 z, +4 lying (1) or taken (0), +6 frames until it
// comes back, +8 its slot's byte offset in the slot list) and the slot marks
// master_item_marks (0x10CFF8 + 4 k, the ticks a slot stays barred).
//
// A vehicle within 256 units (squared distance below 0x10000, 16-bit
// differences) takes an item: the own vehicle in master_items_pickup, an
// object record in master_items_pickup_test. A taken item comes back after
// 240 pickup calls on a slot that is neither marked nor held by a lying item
// (master_item_respawn); master_items_place lays the list out at stage
// set-up. The slot lists are read through the ROM tables 0x02A454 (16 slots)
// and 0x02A414 (32 slots, one row of 32 bytes per cabinet).
//
// Both slot searches give up after one pass over the list's slots: the
// respawn then leaves the item taken with one frame to go (it tries again at
// the next call), the placement leaves that record absent.

#include <iterator>

#include "cpu68k/qv_kit.h"

uint32_t master_items_pickup(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x02A2A4)
    // step: the own vehicle against every record of the list
    QV_AT(0x02A2A4) qv_move_at<uint16_t>(rt, 0x10D078, 0x0); /*~ move.w #0,$10D078 */
    QV_AT(0x02A2AC) SET_A(2, 0x906000); /*~ lea $906000,a2 */
    QV_AT(0x02A2B2) SET_A(4, 0x10CFF8); /*~ lea $10CFF8,a4 */
    QV_AT(0x02A2B8) SET_DW(7, qv_load_at<uint16_t>(rt, 0x103B1E)); /*~ move.w $103B1E,d7 */
    QV_AT(0x02A2BE) SET_DW(4, qv_move<uint16_t>(c, 0x0)); /*~ move.w #0,d4 */
    QV_AT(0x02A2C2) qv_tst<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 4, D(4), true))); /*~ tst.w 4(a2,d4.w) */
    QV_AT(0x02A2C6) QV_BCC(qv_cond(c, QV_CC_NE), 0x02A2C6, 0x02A2DA); /*~ bne.w $2A2DA */
    QV_AT(0x02A2CA) qv_wr<uint16_t>(rt, qv_ea_idx(A(2), 6, D(4), true), qv_sub<uint16_t>(c, 1, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 6, D(4), true)))); /*~ subq.w #1,6(a2,d4.w) */
    QV_AT(0x02A2CE) QV_BCC(qv_cond(c, QV_CC_NE), 0x02A2CE, 0x02A376); /*~ bne.w $2A376 */
    QV_AT(0x02A2D2) QV_JSR(0x02A2D2, 0x02A2D6, 0x02A38E); // bsr.w $2A38E
    QV_AT(0x02A2D6) QV_GOTO(0x02A2D6, 0x02A376); /*~ bra.w $2A376 */
    QV_AT(0x02A2DA) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 0, D(4), true)))); /*~ move.w 0(a2,d4.w),d0 */
    QV_AT(0x02A2DE) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, 0x100100), DW(0))); /*~ sub.w $100100,d0 */
    QV_AT(0x02A2E4) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 2, D(4), true)))); /*~ move.w 2(a2,d4.w),d1 */
    QV_AT(0x02A2E8) SET_DW(1, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, 0x100102), DW(1))); /*~ sub.w $100102,d1 */
    QV_AT(0x02A2EE) SET_D(0, qv_muls(c, DW(0), DW(0))); /*~ muls.w d0,d0 */
    QV_AT(0x02A2F0) SET_D(1, qv_muls(c, DW(1), DW(1))); /*~ muls.w d1,d1 */
    QV_AT(0x02A2F2) SET_D(0, qv_add<uint32_t>(c, D(1), D(0))); /*~ add.l d1,d0 */
    QV_AT(0x02A2F4) qv_cmp<uint32_t>(c, 0x10000u, D(0)); /*~ cmpi.l #$10000,d0 */
    QV_AT(0x02A2FA) QV_BCC(qv_cond(c, QV_CC_CC), 0x02A2FA, 0x02A376); /*~ bcc.w $2A376 */
    // step: the item is taken: flags, timer and the mark of its slot
    QV_AT(0x02A2FE) qv_move_at<uint16_t>(rt, 0x10D078, 0x1); /*~ move.w #1,$10D078 */
    QV_AT(0x02A306) qv_move_at<uint16_t>(rt, 0x102038, 0x1); /*~ move.w #1,$102038 */
    QV_AT(0x02A30E) qv_addi_at<uint16_t>(rt, 1, 0x102100); /*~ addq.w #1,$102100 */
    QV_AT(0x02A314) qv_wr<uint16_t>(rt, qv_ea_idx(A(2), 6, D(4), true), qv_move<uint16_t>(c, 240)); /*~ move.w #240,6(a2,d4.w) */
    QV_AT(0x02A31A) qv_wr<uint16_t>(rt, qv_ea_idx(A(2), 4, D(4), true), qv_move<uint16_t>(c, 0)); /*~ move.w #0,4(a2,d4.w) */
    QV_AT(0x02A320) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 8, D(4), true)))); /*~ move.w 8(a2,d4.w),d0 */
    QV_AT(0x02A324) qv_wr<uint16_t>(rt, qv_ea_idx(A(4), 0, D(0), true), qv_move<uint16_t>(c, 60)); /*~ move.w #60,0(a4,d0.w) */
    // step: the own counter: held at its cap, else raised by 2 or 3
    QV_AT(0x02A32A) SET_DW(0, qv_load_at<uint16_t>(rt, 0x103B00)); /*~ move.w $103B00,d0 */
    QV_AT(0x02A330) qv_cmp<uint16_t>(c, qv_rd<uint16_t>(rt, 0x901D50), DW(0)); /*~ cmp.w $901D50,d0 */
    QV_AT(0x02A336) QV_BCC(qv_cond(c, QV_CC_NE), 0x02A336, 0x02A342); /*~ bne.s $2A342 */
    QV_AT(0x02A338) qv_move_at<uint16_t>(rt, 0x901C40, 0x3); /*~ move.w #3,$901C40 */
    QV_AT(0x02A340) QV_GOTO(0x02A340, 0x02A376); /*~ bra.s $2A376 */
    QV_AT(0x02A342) SET_DW(0, qv_add<uint16_t>(c, 2, DW(0))); /*~ addq.w #2,d0 */
    QV_AT(0x02A344) qv_tst_at<uint16_t>(rt, 0x902012); /*~ tst.w $902012 */
    QV_AT(0x02A34A) QV_BCC(qv_cond(c, QV_CC_EQ), 0x02A34A, 0x02A358); /*~ beq.s $2A358 */
    QV_AT(0x02A34C) qv_tst_at<uint16_t>(rt, 0x902010); /*~ tst.w $902010 */
    QV_AT(0x02A352) QV_BCC(qv_cond(c, QV_CC_NE), 0x02A352, 0x02A362); /*~ bne.s $2A362 */
    QV_AT(0x02A354) SET_DW(0, qv_add<uint16_t>(c, 1, DW(0))); /*~ addq.w #1,d0 */
    QV_AT(0x02A356) QV_GOTO(0x02A356, 0x02A362); /*~ bra.s $2A362 */
    QV_AT(0x02A358) qv_tst_at<uint16_t>(rt, 0x902014); /*~ tst.w $902014 */
    QV_AT(0x02A35E) QV_BCC(qv_cond(c, QV_CC_NE), 0x02A35E, 0x02A362); /*~ bne.s $2A362 */
    QV_AT(0x02A360) SET_DW(0, qv_add<uint16_t>(c, 1, DW(0))); /*~ addq.w #1,d0 */
    QV_AT(0x02A362) qv_cmp<uint16_t>(c, qv_rd<uint16_t>(rt, 0x901D50), DW(0)); /*~ cmp.w $901D50,d0 */
    QV_AT(0x02A368) QV_BCC(qv_cond(c, QV_CC_CS), 0x02A368, 0x02A370); /*~ bcs.s $2A370 */
    QV_AT(0x02A36A) SET_DW(0, qv_load_at<uint16_t>(rt, 0x901D50)); /*~ move.w $901D50,d0 */
    QV_AT(0x02A370) qv_wr<uint16_t>(rt, 0x103B00, qv_move<uint16_t>(c, DW(0))); /*~ move.w d0,$103B00 */
    QV_AT(0x02A376) SET_DW(4, qv_add<uint16_t>(c, 0x10, DW(4))); /*~ addi.w #16,d4 */
    QV_AT(0x02A37A) QV_DBCC(QV_CC_F, 7, 0x02A37A, 0x02A2C2); // dbra d7,$2A2C2
    QV_AT(0x02A37E) QV_JSR(0x02A37E, 0x02A382, 0x02A63E); // bsr.w $2A63E
    QV_AT(0x02A382) qv_copy_at<uint16_t>(rt, 0x10D078, 0x901F60); /*~ move.w $10D078,$901F60 */
    QV_AT(0x02A38C) QV_RTS(0x02A38C); // rts
    QV_END(master_items_pickup)
}

uint32_t master_item_respawn(uint32_t pc) {
    uint32_t tries = 0;   // slots rejected in this search
    QV_BEGIN(qvm_rt, 0x02A38E)
    // step: the slot list of the stage (and of the cabinet with 32 slots)
    QV_AT(0x02A38E) SET_A(0, 0x02A454); /*~ lea $2A454(pc),a0 */
    QV_AT(0x02A392)  /*~ nop */
    QV_AT(0x02A394) SET_DW(0, qv_move<uint16_t>(c, 0x0)); /*~ move.w #0,d0 */
    QV_AT(0x02A398) SET_DW(3, qv_move<uint16_t>(c, 0x3C)); /*~ move.w #$3C,d3 */
    QV_AT(0x02A39C) qv_tst_at<uint16_t>(rt, 0x902012); /*~ tst.w $902012 */
    QV_AT(0x02A3A2) QV_BCC(qv_cond(c, QV_CC_EQ), 0x02A3A2, 0x02A3B8); /*~ beq.w $2A3B8 */
    QV_AT(0x02A3A6) SET_A(0, 0x02A414); /*~ lea $2A414(pc),a0 */
    QV_AT(0x02A3AA)  /*~ nop */
    QV_AT(0x02A3AC) SET_DW(0, qv_load_at<uint16_t>(rt, 0x900204)); /*~ move.w $900204,d0 */
    QV_AT(0x02A3B2) SET_DW(0, qv_lsl<uint16_t>(c, DW(0), 5)); /*~ lsl.w #5,d0 */
    QV_AT(0x02A3B4) SET_DW(3, qv_move<uint16_t>(c, 0x7C)); /*~ move.w #$7C,d3 */
    QV_AT(0x02A3B8) SET_DW(0, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, 0x901D80), DW(0))); /*~ add.w $901D80,d0 */
    QV_AT(0x02A3BE) SET_A(0, qv_table_long(rt, A(0), D(0))); /*~ movea.l 0(a0,d0.w),a0 */
    QV_AT(0x02A3C2) SET_DW(2, qv_load_at<uint16_t>(rt, 0x100880)); /*~ move.w $100880,d2 */
    // step: a slot try: neither marked nor the place of an active item
    QV_AT(0x02A3C8) SET_DW(2, qv_and<uint16_t>(c, DW(3), DW(2))); /*~ and.w d3,d2 */
    QV_AT(0x02A3CA) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 0, D(2), true)))); /*~ move.w 0(a0,d2.w),d0 */
    QV_AT(0x02A3CE) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 2, D(2), true)))); /*~ move.w 2(a0,d2.w),d1 */
    QV_AT(0x02A3D2) SET_DW(5, qv_clr<uint16_t>(c)); /*~ clr.w d5 */
    QV_AT(0x02A3D4) SET_DW(6, qv_load_at<uint16_t>(rt, 0x103B1E)); /*~ move.w $103B1E,d6 */
    QV_AT(0x02A3DA) qv_tst<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(4), 0, D(2), true))); /*~ tst.w 0(a4,d2.w) */
    QV_AT(0x02A3DE) QV_BCC(qv_cond(c, QV_CC_NE), 0x02A3DE, 0x02A410); /*~ bne.w $2A410 */
    QV_AT(0x02A3E2) qv_tst<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 4, D(5), true))); /*~ tst.w 4(a2,d5.w) */
    QV_AT(0x02A3E6) QV_BCC(qv_cond(c, QV_CC_EQ), 0x02A3E6, 0x02A3F4); /*~ beq.s $2A3F4 */
    QV_AT(0x02A3E8) qv_cmp<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 0, D(5), true)), DW(0)); /*~ cmp.w 0(a2,d5.w),d0 */
    QV_AT(0x02A3EC) QV_BCC(qv_cond(c, QV_CC_NE), 0x02A3EC, 0x02A3F4); /*~ bne.s $2A3F4 */
    QV_AT(0x02A3EE) qv_cmp<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 2, D(5), true)), DW(1)); /*~ cmp.w 2(a2,d5.w),d1 */
    QV_AT(0x02A3F2) QV_BCC(qv_cond(c, QV_CC_EQ), 0x02A3F2, 0x02A410); /*~ beq.s $2A410 */
    QV_AT(0x02A3F4) SET_DW(5, qv_add<uint16_t>(c, 0x10, DW(5))); /*~ addi.w #16,d5 */
    QV_AT(0x02A3F8) QV_DBCC(QV_CC_F, 6, 0x02A3F8, 0x02A3E2); // dbra d6,$2A3E2
    // step: no clash: the item is back
    QV_AT(0x02A3FC) qv_wr<uint16_t>(rt, qv_ea_idx(A(2), 0, D(4), true), qv_move<uint16_t>(c, DW(0))); /*~ move.w d0,0(a2,d4.w) */
    QV_AT(0x02A400) qv_wr<uint16_t>(rt, qv_ea_idx(A(2), 2, D(4), true), qv_move<uint16_t>(c, DW(1))); /*~ move.w d1,2(a2,d4.w) */
    QV_AT(0x02A404) qv_wr<uint16_t>(rt, qv_ea_idx(A(2), 4, D(4), true), qv_move<uint16_t>(c, 1)); /*~ move.w #1,4(a2,d4.w) */
    QV_AT(0x02A40A) qv_wr<uint16_t>(rt, qv_ea_idx(A(2), 8, D(4), true), qv_move<uint16_t>(c, DW(2))); /*~ move.w d2,8(a2,d4.w) */
    QV_AT(0x02A40E) QV_RTS(0x02A40E); // rts
    // step: the next slot; after one pass without a free slot the item stays taken and retries at the next call
    QV_AT(0x02A410) SET_DW(2, qv_add<uint16_t>(c, 4, DW(2))); /*~ addq.w #4,d2 */
    QV_AT(0x02A412) if (++tries > uint32_t(DW(3) >> 2)) {
        qv_wr<uint16_t>(rt, qv_ea_idx(A(2), 6, D(4), true), 1);
        QV_GOTO(0x02A412, 0x02A40E);
    }
    QV_GOTO(0x02A412, 0x02A3C8); /*~ bra.s $2A3C8 */
    QV_END(master_item_respawn)
}

uint32_t master_items_place(uint32_t pc) {
    uint32_t tries = 0;   // slots rejected in this search
    QV_BEGIN(qvm_rt, 0x02A460)
    QV_AT(0x02A460) QV_JSR(0x02A460, 0x02A466, 0x02A626); /*~ jsr $2A626 */
    QV_AT(0x02A466) SET_A(2, 0x906000); /*~ lea $906000,a2 */
    QV_AT(0x02A46C) SET_A(4, 0x10CFF8); /*~ lea $10CFF8,a4 */
    // step: the position list: 16 slots, or 32 per cabinet
    QV_AT(0x02A472) SET_A(0, 0x02A454); /*~ lea $2A454,a0 */
    QV_AT(0x02A478) SET_DW(0, qv_move<uint16_t>(c, 0x0)); /*~ move.w #0,d0 */
    QV_AT(0x02A47C) SET_DW(3, qv_move<uint16_t>(c, 0x3C)); /*~ move.w #60,d3 */
    QV_AT(0x02A480) qv_tst_at<uint16_t>(rt, 0x902012); /*~ tst.w $902012 */
    QV_AT(0x02A486) QV_BCC(qv_cond(c, QV_CC_EQ), 0x02A486, 0x02A49C); /*~ beq.w $2A49C */
    QV_AT(0x02A48A) SET_A(0, 0x02A414); /*~ lea $2A414,a0 */
    QV_AT(0x02A490) SET_DW(0, qv_load_at<uint16_t>(rt, 0x900204)); /*~ move.w $900204,d0 */
    QV_AT(0x02A496) SET_DW(0, qv_lsl<uint16_t>(c, DW(0), 5)); /*~ lsl.w #5,d0 */
    QV_AT(0x02A498) SET_DW(3, qv_move<uint16_t>(c, 0x7C)); /*~ move.w #124,d3 */
    QV_AT(0x02A49C) SET_DW(0, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, 0x901D80), DW(0))); /*~ add.w $901D80,d0 */
    QV_AT(0x02A4A2) SET_A(0, qv_table_long(rt, A(0), D(0))); /*~ movea.l 0(a0,d0.w),a0 */
    QV_AT(0x02A4A6) SET_DW(7, qv_load_at<uint16_t>(rt, 0x103B1E)); /*~ move.w $103B1E,d7 */
    QV_AT(0x02A4AC) SET_DW(4, qv_move<uint16_t>(c, 0x0)); /*~ move.w #0,d4 */
    // step: item k = n - d7: a random slot, stepped by 13 slots while records 0 to k hold it
    QV_AT(0x02A4B0) tries = 0;
    QV_JSR(0x02A4B0, 0x02A4B6, 0x032F0C); /*~ jsr $32F0C */
    QV_AT(0x02A4B6) SET_DW(2, qv_load_at<uint16_t>(rt, 0x100880)); /*~ move.w $100880,d2 */
    QV_AT(0x02A4BC) SET_DW(2, qv_and<uint16_t>(c, DW(3), DW(2))); /*~ and.w d3,d2 */
    QV_AT(0x02A4BE) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 0, D(2), true)))); /*~ move.w 0(a0,d2.w),d0 */
    QV_AT(0x02A4C2) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 2, D(2), true)))); /*~ move.w 2(a0,d2.w),d1 */
    QV_AT(0x02A4C6) SET_DW(6, qv_move<uint16_t>(c, DW(4))); /*~ move.w d4,d6 */
    QV_AT(0x02A4C8) SET_DW(6, qv_lsr<uint16_t>(c, DW(6), 4)); /*~ lsr.w #4,d6 */
    QV_AT(0x02A4CA) QV_BCC(qv_cond(c, QV_CC_EQ), 0x02A4CA, 0x02A4E4); /*~ beq.s $2A4E4 */
    QV_AT(0x02A4CC) SET_DW(5, qv_move<uint16_t>(c, 0x0)); /*~ move.w #0,d5 */
    QV_AT(0x02A4D0) qv_cmp<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 0, D(5), true)), DW(0)); /*~ cmp.w 0(a2,d5.w),d0 */
    QV_AT(0x02A4D4) QV_BCC(qv_cond(c, QV_CC_NE), 0x02A4D4, 0x02A4DC); /*~ bne.s $2A4DC */
    QV_AT(0x02A4D6) qv_cmp<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 2, D(5), true)), DW(1)); /*~ cmp.w 2(a2,d5.w),d1 */
    QV_AT(0x02A4DA) QV_BCC(qv_cond(c, QV_CC_EQ), 0x02A4DA, 0x02A52C); /*~ beq.s $2A52C */
    QV_AT(0x02A4DC) SET_DW(5, qv_add<uint16_t>(c, 0x10, DW(5))); /*~ addi.w #16,d5 */
    QV_AT(0x02A4E0) QV_DBCC(QV_CC_F, 6, 0x02A4E0, 0x02A4D0); /*~ dbra d6,$2A4D0 */
    QV_AT(0x02A4E4) qv_wr<uint16_t>(rt, qv_ea_idx(A(2), 0, D(4), true), qv_move<uint16_t>(c, DW(0))); /*~ move.w d0,0(a2,d4.w) */
    QV_AT(0x02A4E8) qv_wr<uint16_t>(rt, qv_ea_idx(A(2), 2, D(4), true), qv_move<uint16_t>(c, DW(1))); /*~ move.w d1,2(a2,d4.w) */
    QV_AT(0x02A4EC) qv_wr<uint16_t>(rt, qv_ea_idx(A(2), 4, D(4), true), qv_move<uint16_t>(c, 1)); /*~ move.w #1,4(a2,d4.w) */
    QV_AT(0x02A4F2) qv_wr<uint16_t>(rt, qv_ea_idx(A(2), 8, D(4), true), qv_move<uint16_t>(c, DW(2))); /*~ move.w d2,8(a2,d4.w) */
    QV_AT(0x02A4F6) SET_DW(4, qv_add<uint16_t>(c, 0x10, DW(4))); /*~ addi.w #16,d4 */
    QV_AT(0x02A4FA) QV_DBCC(QV_CC_F, 7, 0x02A4FA, 0x02A4B0); /*~ dbra d7,$2A4B0 */
    // step: records n + 1 to 16 absent
    QV_AT(0x02A4FE) SET_DW(7, qv_move<uint16_t>(c, 0xF)); /*~ move.w #15,d7 */
    QV_AT(0x02A502) SET_DW(7, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, 0x103B1E), DW(7))); /*~ sub.w $103B1E,d7 */
    QV_AT(0x02A508) QV_BCC(qv_cond(c, QV_CC_MI), 0x02A508, 0x02A51A); /*~ bmi.w $2A51A */
    QV_AT(0x02A50C) qv_wr<uint16_t>(rt, qv_ea_idx(A(2), 4, D(4), true), qv_move<uint16_t>(c, 0)); /*~ move.w #0,4(a2,d4.w) */
    QV_AT(0x02A512) SET_DW(4, qv_add<uint16_t>(c, 0x10, DW(4))); /*~ addi.w #16,d4 */
    QV_AT(0x02A516) QV_DBCC(QV_CC_F, 7, 0x02A516, 0x02A50C); /*~ dbra d7,$2A50C */
    QV_AT(0x02A51A) SET_A(0, 0x104480); /*~ lea $104480,a0 */
    QV_AT(0x02A520) SET_DW(7, qv_move<uint16_t>(c, 0x7)); /*~ move.w #7,d7 */
    QV_AT(0x02A524) qv_move_postinc<uint16_t>(rt, 0, 0); /*~ clr.w (a0)+ */
    QV_AT(0x02A526) QV_DBCC(QV_CC_F, 7, 0x02A526, 0x02A524); /*~ dbra d7,$2A524 */
    QV_AT(0x02A52A) QV_RTS(0x02A52A); // rts
    // step: a clash: 13 slots on; after one pass without a free slot the record stays absent
    QV_AT(0x02A52C) SET_DW(2, qv_add<uint16_t>(c, 52, DW(2))); /*~ addi.w #52,d2 */
    QV_AT(0x02A530) if (++tries > uint32_t(DW(3) >> 2)) {
        qv_wr<uint16_t>(rt, qv_ea_idx(A(2), 4, D(4), true), 0);
        QV_GOTO(0x02A530, 0x02A4F6);
    }
    QV_GOTO(0x02A530, 0x02A4BC); /*~ bra.s $2A4BC */
    QV_END(master_items_place)
}

uint32_t master_items_place_fixed(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x02A532)
    QV_AT(0x02A532) SET_A(2, 0x906000); /*~ lea $906000,a2 */
    QV_AT(0x02A538) SET_A(0, 0x02A414); /*~ lea $2A414,a0 */
    QV_AT(0x02A53E) SET_DW(0, qv_load_at<uint16_t>(rt, 0x901D80)); /*~ move.w $901D80,d0 */
    QV_AT(0x02A544) SET_A(0, qv_table_long(rt, A(0), D(0))); /*~ movea.l 0(a0,d0.w),a0 */
    QV_AT(0x02A548) SET_DW(7, qv_load_at<uint16_t>(rt, 0x103B1E)); /*~ move.w $103B1E,d7 */
    QV_AT(0x02A54E) SET_DW(4, qv_move<uint16_t>(c, 0x0)); /*~ move.w #0,d4 */
    QV_AT(0x02A552) SET_DW(2, qv_move<uint16_t>(c, 0x0)); /*~ move.w #0,d2 */
    // step: every fifth slot, modulo 32
    QV_AT(0x02A556) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 0, D(2), true)))); /*~ move.w 0(a0,d2.w),d0 */
    QV_AT(0x02A55A) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 2, D(2), true)))); /*~ move.w 2(a0,d2.w),d1 */
    QV_AT(0x02A55E) qv_wr<uint16_t>(rt, qv_ea_idx(A(2), 0, D(4), true), qv_move<uint16_t>(c, DW(0))); /*~ move.w d0,0(a2,d4.w) */
    QV_AT(0x02A562) qv_wr<uint16_t>(rt, qv_ea_idx(A(2), 2, D(4), true), qv_move<uint16_t>(c, DW(1))); /*~ move.w d1,2(a2,d4.w) */
    QV_AT(0x02A566) qv_wr<uint16_t>(rt, qv_ea_idx(A(2), 4, D(4), true), qv_move<uint16_t>(c, 1)); /*~ move.w #1,4(a2,d4.w) */
    QV_AT(0x02A56C) qv_wr<uint16_t>(rt, qv_ea_idx(A(2), 8, D(4), true), qv_move<uint16_t>(c, DW(2))); /*~ move.w d2,8(a2,d4.w) */
    QV_AT(0x02A570) SET_DW(4, qv_add<uint16_t>(c, 0x10, DW(4))); /*~ addi.w #16,d4 */
    QV_AT(0x02A574) SET_DW(2, qv_add<uint16_t>(c, 0x14, DW(2))); /*~ addi.w #20,d2 */
    QV_AT(0x02A578) SET_DW(2, qv_and<uint16_t>(c, 0x7C, DW(2))); /*~ andi.w #$7C,d2 */
    QV_AT(0x02A57C) QV_DBCC(QV_CC_F, 7, 0x02A57C, 0x02A556); /*~ dbra d7,$2A556 */
    // step: records count + 1 to 16 absent
    QV_AT(0x02A580) SET_D(7, qv_moveq(c, 15)); /*~ moveq #15,d7 */
    QV_AT(0x02A582) SET_DW(7, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, 0x103B1E), DW(7))); /*~ sub.w $103B1E,d7 */
    QV_AT(0x02A588) QV_BCC(qv_cond(c, QV_CC_MI), 0x02A588, 0x02A598); /*~ bmi.s $2A598 */
    QV_AT(0x02A58A) qv_wr<uint16_t>(rt, qv_ea_idx(A(2), 4, D(4), true), qv_move<uint16_t>(c, 0)); /*~ move.w #0,4(a2,d4.w) */
    QV_AT(0x02A590) SET_DW(4, qv_add<uint16_t>(c, 0x10, DW(4))); /*~ addi.w #16,d4 */
    QV_AT(0x02A594) QV_DBCC(QV_CC_F, 7, 0x02A594, 0x02A58A); /*~ dbra d7,$2A58A */
    QV_AT(0x02A598) QV_RTS(0x02A598); // rts
    QV_END(master_items_place_fixed)
}

uint32_t master_items_pickup_test(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x02A59A)
    QV_AT(0x02A59A) qv_save_all_regs(rt); /*~ movem.l d0-d7/a0-a6,-(a7) */
    QV_AT(0x02A59E) SET_A(2, 0x904000); /*~ lea $904000,a2 */
    QV_AT(0x02A5A4) SET_A(2, A(2) + qv_sx16(qv_rd<uint16_t>(rt, 0x101C06))); /*~ adda.w $101C06,a2 */
    QV_AT(0x02A5AA) SET_A(3, 0x107880); /*~ lea $107880,a3 */
    QV_AT(0x02A5B0) SET_A(3, A(3) + qv_sx16(qv_rd<uint16_t>(rt, 0x101C06))); /*~ adda.w $101C06,a3 */
    QV_AT(0x02A5B6) SET_A(4, 0x10CFF8); /*~ lea $10CFF8,a4 */
    QV_AT(0x02A5BC) SET_A(5, 0x906000); /*~ lea $906000,a5 */
    QV_AT(0x02A5C2) SET_DW(7, qv_load_at<uint16_t>(rt, 0x103B1E)); /*~ move.w $103B1E,d7 */
    QV_AT(0x02A5C8) SET_DW(5, qv_move<uint16_t>(c, 0x0)); /*~ move.w #0,d5 */
    // step: the record against every active item
    QV_AT(0x02A5CC) qv_tst<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(5), 4, D(5), true))); /*~ tst.w 4(a5,d5.w) */
    QV_AT(0x02A5D0) QV_BCC(qv_cond(c, QV_CC_EQ), 0x02A5D0, 0x02A618); /*~ beq.s $2A618 */
    QV_AT(0x02A5D2) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(5), 0, D(5), true)))); /*~ move.w 0(a5,d5.w),d0 */
    QV_AT(0x02A5D6) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, A(2)), DW(0))); /*~ sub.w 0(a2),d0 */
    QV_AT(0x02A5DA) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(5), 2, D(5), true)))); /*~ move.w 2(a5,d5.w),d1 */
    QV_AT(0x02A5DE) SET_DW(1, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, A(2) + 2), DW(1))); /*~ sub.w 2(a2),d1 */
    QV_AT(0x02A5E2) SET_D(0, qv_muls(c, DW(0), DW(0))); /*~ muls.w d0,d0 */
    QV_AT(0x02A5E4) SET_D(1, qv_muls(c, DW(1), DW(1))); /*~ muls.w d1,d1 */
    QV_AT(0x02A5E6) SET_D(0, qv_add<uint32_t>(c, D(1), D(0))); /*~ add.l d1,d0 */
    QV_AT(0x02A5E8) qv_cmp<uint32_t>(c, 0x10000u, D(0)); /*~ cmpi.l #$10000,d0 */
    QV_AT(0x02A5EE) QV_BCC(qv_cond(c, QV_CC_CC), 0x02A5EE, 0x02A618); /*~ bcc.s $2A618 */
    QV_AT(0x02A5F0) qv_wr<uint16_t>(rt, qv_ea_idx(A(5), 6, D(5), true), qv_move<uint16_t>(c, 240)); /*~ move.w #240,6(a5,d5.w) */
    QV_AT(0x02A5F6) qv_wr<uint16_t>(rt, qv_ea_idx(A(5), 4, D(5), true), qv_move<uint16_t>(c, 0)); /*~ move.w #0,4(a5,d5.w) */
    QV_AT(0x02A5FC) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(5), 8, D(5), true)))); /*~ move.w 8(a5,d5.w),d0 */
    QV_AT(0x02A600) qv_wr<uint16_t>(rt, qv_ea_idx(A(4), 0, D(0), true), qv_move<uint16_t>(c, 60)); /*~ move.w #60,0(a4,d0.w) */
    QV_AT(0x02A606) qv_wr<uint16_t>(rt, A(3) + 22, qv_add<uint16_t>(c, 2, qv_rd<uint16_t>(rt, A(3) + 22))); /*~ addq.w #2,22(a3) */
    QV_AT(0x02A60A) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(3) + 20))); /*~ move.w 20(a3),d0 */
    QV_AT(0x02A60E) qv_cmp<uint16_t>(c, qv_rd<uint16_t>(rt, A(3) + 22), DW(0)); /*~ cmp.w 22(a3),d0 */
    QV_AT(0x02A612) QV_BCC(qv_cond(c, QV_CC_CC), 0x02A612, 0x02A618); /*~ bcc.s $2A618 */
    QV_AT(0x02A614) qv_wr<uint16_t>(rt, A(3) + 22, qv_move<uint16_t>(c, DW(0))); /*~ move.w d0,22(a3) */
    QV_AT(0x02A618) SET_DW(5, qv_add<uint16_t>(c, 0x10, DW(5))); /*~ addi.w #16,d5 */
    QV_AT(0x02A61C) QV_DBCC(QV_CC_F, 7, 0x02A61C, 0x02A5CC); /*~ dbra d7,$2A5CC */
    QV_AT(0x02A620) qv_restore_all_regs(rt); /*~ movem.l (a7)+,d0-d7/a0-a6 */
    QV_AT(0x02A624) QV_RTS(0x02A624); // rts
    QV_END(master_items_pickup_test)
}

uint32_t master_clear_10cff8(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x02A626)
    QV_AT(0x02A626) SET_A(4, 0x10CFF8); /*~ lea $10CFF8,a4 */
    QV_AT(0x02A62C) SET_DW(2, qv_move<uint16_t>(c, 0x0)); /*~ move.w #0,d2 */
    QV_AT(0x02A630) SET_D(7, qv_moveq(c, 31)); /*~ moveq #31,d7 */
    QV_AT(0x02A632) qv_wr<uint16_t>(rt, qv_ea_idx(A(4), 0, D(2), true), qv_move<uint16_t>(c, 0)); /*~ move.w #0,0(a4,d2.w) */
    QV_AT(0x02A638) SET_DW(2, qv_add<uint16_t>(c, 4, DW(2))); /*~ addq.w #4,d2 */
    QV_AT(0x02A63A) QV_DBCC(QV_CC_F, 7, 0x02A63A, 0x02A632); /*~ dbra d7,$2A632 */
    QV_FALL(0x02A63E);
    QV_END(master_clear_10cff8)
}

uint32_t master_item_marks_tick(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x02A63E)
    QV_AT(0x02A63E) SET_A(4, 0x10CFF8); /*~ lea $10CFF8,a4 */
    QV_AT(0x02A644) SET_DW(2, qv_move<uint16_t>(c, 0x0)); /*~ move.w #0,d2 */
    QV_AT(0x02A648) SET_DW(7, qv_move<uint16_t>(c, 0x1F)); /*~ move.w #31,d7 */
    QV_AT(0x02A64C) qv_tst<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(4), 0, D(2), true))); /*~ tst.w 0(a4,d2.w) */
    QV_AT(0x02A650) QV_BCC(qv_cond(c, QV_CC_EQ), 0x02A650, 0x02A658); /*~ beq.w $2A658 */
    QV_AT(0x02A654) qv_wr<uint16_t>(rt, qv_ea_idx(A(4), 0, D(2), true), qv_sub<uint16_t>(c, 1, qv_rd<uint16_t>(rt, qv_ea_idx(A(4), 0, D(2), true)))); /*~ subq.w #1,0(a4,d2.w) */
    QV_AT(0x02A658) SET_DW(2, qv_add<uint16_t>(c, 4, DW(2))); /*~ addq.w #4,d2 */
    QV_AT(0x02A65A) QV_DBCC(QV_CC_F, 7, 0x02A65A, 0x02A64C); /*~ dbra d7,$2A64C */
    QV_AT(0x02A65E) QV_RTS(0x02A65E); // rts
    QV_END(master_item_marks_tick)
}

namespace {
const uint32_t items_pickup_cases[] = {
    0x02A2A4, 0x02A2AC, 0x02A2B2, 0x02A2B8, 0x02A2BE, 0x02A2C2, 0x02A2C6, 0x02A2CA,
    0x02A2CE, 0x02A2D2, 0x02A2D6, 0x02A2DA, 0x02A2DE, 0x02A2E4, 0x02A2E8, 0x02A2EE,
    0x02A2F0, 0x02A2F2, 0x02A2F4, 0x02A2FA, 0x02A2FE, 0x02A306, 0x02A30E, 0x02A314,
    0x02A31A, 0x02A320, 0x02A324, 0x02A32A, 0x02A330, 0x02A336, 0x02A338, 0x02A340,
    0x02A342, 0x02A344, 0x02A34A, 0x02A34C, 0x02A352, 0x02A354, 0x02A356, 0x02A358,
    0x02A35E, 0x02A360, 0x02A362, 0x02A368, 0x02A36A, 0x02A370, 0x02A376, 0x02A37A,
    0x02A37E, 0x02A382, 0x02A38C,
};
const uint32_t item_respawn_cases[] = {
    0x02A38E, 0x02A392, 0x02A394, 0x02A398, 0x02A39C, 0x02A3A2, 0x02A3A6, 0x02A3AA,
    0x02A3AC, 0x02A3B2, 0x02A3B4, 0x02A3B8, 0x02A3BE, 0x02A3C2, 0x02A3C8, 0x02A3CA,
    0x02A3CE, 0x02A3D2, 0x02A3D4, 0x02A3DA, 0x02A3DE, 0x02A3E2, 0x02A3E6, 0x02A3E8,
    0x02A3EC, 0x02A3EE, 0x02A3F2, 0x02A3F4, 0x02A3F8, 0x02A3FC, 0x02A400, 0x02A404,
    0x02A40A, 0x02A40E, 0x02A410, 0x02A412,
};
const uint32_t items_place_cases[] = {
    0x02A460, 0x02A466, 0x02A46C, 0x02A472, 0x02A478, 0x02A47C, 0x02A480, 0x02A486,
    0x02A48A, 0x02A490, 0x02A496, 0x02A498, 0x02A49C, 0x02A4A2, 0x02A4A6, 0x02A4AC,
    0x02A4B0, 0x02A4B6, 0x02A4BC, 0x02A4BE, 0x02A4C2, 0x02A4C6, 0x02A4C8, 0x02A4CA,
    0x02A4CC, 0x02A4D0, 0x02A4D4, 0x02A4D6, 0x02A4DA, 0x02A4DC, 0x02A4E0, 0x02A4E4,
    0x02A4E8, 0x02A4EC, 0x02A4F2, 0x02A4F6, 0x02A4FA, 0x02A4FE, 0x02A502, 0x02A508,
    0x02A50C, 0x02A512, 0x02A516, 0x02A51A, 0x02A520, 0x02A524, 0x02A526, 0x02A52A,
    0x02A52C, 0x02A530,
};
const uint32_t items_place_fixed_cases[] = {
    0x02A532, 0x02A538, 0x02A53E, 0x02A544, 0x02A548, 0x02A54E, 0x02A552, 0x02A556,
    0x02A55A, 0x02A55E, 0x02A562, 0x02A566, 0x02A56C, 0x02A570, 0x02A574, 0x02A578,
    0x02A57C, 0x02A580, 0x02A582, 0x02A588, 0x02A58A, 0x02A590, 0x02A594, 0x02A598,
};
const uint32_t items_pickup_test_cases[] = {
    0x02A59A, 0x02A59E, 0x02A5A4, 0x02A5AA, 0x02A5B0, 0x02A5B6, 0x02A5BC, 0x02A5C2,
    0x02A5C8, 0x02A5CC, 0x02A5D0, 0x02A5D2, 0x02A5D6, 0x02A5DA, 0x02A5DE, 0x02A5E2,
    0x02A5E4, 0x02A5E6, 0x02A5E8, 0x02A5EE, 0x02A5F0, 0x02A5F6, 0x02A5FC, 0x02A600,
    0x02A606, 0x02A60A, 0x02A60E, 0x02A612, 0x02A614, 0x02A618, 0x02A61C, 0x02A620,
    0x02A624,
};
const uint32_t clear_10cff8_cases[] = {
    0x02A626, 0x02A62C, 0x02A630, 0x02A632, 0x02A638, 0x02A63A,
};
const uint32_t item_marks_tick_cases[] = {
    0x02A63E, 0x02A644, 0x02A648, 0x02A64C, 0x02A650, 0x02A654, 0x02A658, 0x02A65A,
    0x02A65E,
};
}  // namespace

extern const qv_fn_desc master_item_pickups_fns[] = {
    {"master_items_pickup", 0x02A2A4, 0x02A38C, 51, master_items_pickup, items_pickup_cases, std::size(items_pickup_cases)},
    {"master_item_respawn", 0x02A38E, 0x02A412, 36, master_item_respawn, item_respawn_cases, std::size(item_respawn_cases)},
    {"master_items_place", 0x02A460, 0x02A530, 50, master_items_place, items_place_cases, std::size(items_place_cases)},
    {"master_items_place_fixed", 0x02A532, 0x02A598, 24, master_items_place_fixed, items_place_fixed_cases, std::size(items_place_fixed_cases)},
    {"master_items_pickup_test", 0x02A59A, 0x02A624, 33, master_items_pickup_test, items_pickup_test_cases, std::size(items_pickup_test_cases)},
    {"master_clear_10cff8", 0x02A626, 0x02A63A, 6, master_clear_10cff8, clear_10cff8_cases, std::size(clear_10cff8_cases)},
    {"master_item_marks_tick", 0x02A63E, 0x02A65E, 9, master_item_marks_tick, item_marks_tick_cases, std::size(item_marks_tick_cases)},
};
extern const uint32_t master_item_pickups_fns_n = std::size(master_item_pickups_fns);
