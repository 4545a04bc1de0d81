// Item collection: the list master_item_list_b of shared RAM (0x906200,
// 16-byte records: +0 x, +2 z, +4 active, +6 frames left, +8 type).
//
// Records 0 .. N (N = the high word of master_item_count 0x104400; none
// while it is 0): an active item within 128 units of the own vehicle
// (0x100100/0x100102; squared distance below 0x4000) is taken (+4 and +0
// cleared, the flag 0x102088 raised, the taken-item routine of the ROM table
// 0x02A808 called with A4 = 0x906200, D4.w = its offset); any other active
// item loses a frame and expires at 0. After the records the after-pass
// routine of 0x02A7E4 runs; both tables are indexed by master_item_kind
// (0x10440A). Every call adds master_item_rate (0x104406) to the 16.16 count
// and cuts its high word back to master_item_limit (0x104404), keeping the
// fraction.
#include <iterator>

#include "cpu68k/qv_kit.h"

uint32_t master_items_collect(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x02A660)
    QV_AT(0x02A660) SET_DW(7, qv_load_at<uint16_t>(rt, 0x104400));                                   /*~ move.w $104400,d7 */
    QV_AT(0x02A666) QV_BCC(qv_cond(c, QV_CC_EQ), 0x02A666, 0x02A6FE);                                /*~ beq.w $2A6FE */
    QV_AT(0x02A66A) SET_A(4, 0x906200);                                                              // lea $906200,a4
    QV_AT(0x02A670) SET_DW(4, qv_move<uint16_t>(c, 0));                                              /*~ move.w #0,d4 */
    // step: an active item within 128 units is taken
    QV_AT(0x02A674) qv_tst<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(4), 4, D(4), true)));        /*~ tst.w 4(a4,d4.w) */
    QV_AT(0x02A678) QV_BCC(qv_cond(c, QV_CC_EQ), 0x02A678, 0x02A6E0);                                /*~ beq.w $2A6E0 */
    QV_AT(0x02A67C) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(4), 0, D(4), true)))); /*~ move.w 0(a4,d4.w),d0 */
    QV_AT(0x02A680) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, 0x100100), DW(0)));            /*~ sub.w $100100,d0 */
    QV_AT(0x02A686) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(4), 2, D(4), true)))); /*~ move.w 2(a4,d4.w),d1 */
    QV_AT(0x02A68A) SET_DW(1, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, 0x100102), DW(1)));            /*~ sub.w $100102,d1 */
    QV_AT(0x02A690) SET_D(0, qv_muls(c, DW(0), DW(0)));                                              /*~ muls d0,d0 */
    QV_AT(0x02A692) SET_D(1, qv_muls(c, DW(1), DW(1)));                                              /*~ muls d1,d1 */
    QV_AT(0x02A694) SET_D(0, qv_add<uint32_t>(c, D(1), D(0)));                                       /*~ add.l d1,d0 */
    QV_AT(0x02A696) qv_cmp<uint32_t>(c, 0x4000u, D(0));                                              /*~ cmpi.l #$4000,d0 */
    QV_AT(0x02A69C) QV_BCC(qv_cond(c, QV_CC_CC), 0x02A69C, 0x02A6CA);                                /*~ bcc.s $2A6CA */
    QV_AT(0x02A69E) qv_move_at<uint16_t>(rt, 0x102088, 0x1);                                         /*~ move.w #1,$102088 */
    QV_AT(0x02A6A6) qv_wr<uint16_t>(rt, qv_ea_idx(A(4), 4, D(4), true), qv_move<uint16_t>(c, 0));    /*~ move.w #0,4(a4,d4.w) */
    QV_AT(0x02A6AC) qv_wr<uint16_t>(rt, qv_ea_idx(A(4), 0, D(4), true), qv_move<uint16_t>(c, 0));    /*~ move.w #0,0(a4,d4.w) */
    QV_AT(0x02A6B2) SET_A(0, 0x02A808);                                                              // lea $2A808(pc),a0
    QV_AT(0x02A6B6)                                                                                  /*~ nop */
    QV_AT(0x02A6B8) SET_DW(0, qv_load_at<uint16_t>(rt, 0x10440A));                                   /*~ move.w $10440A,d0 */
    QV_AT(0x02A6BE) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                                    /*~ add.w d0,d0 */
    QV_AT(0x02A6C0) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                                    /*~ add.w d0,d0 */
    QV_AT(0x02A6C2) SET_A(0, qv_table_long(rt, A(0), D(0)));                                         /*~ movea.l 0(a0,d0.w),a0 */
    QV_AT(0x02A6C6) QV_JSR_IND(0x02A6C6, 0x02A6C8, A(0));                                            // jsr (a0)
    QV_AT(0x02A6C8) QV_GOTO(0x02A6C8, 0x02A6E0);                                                     // bra.s $2A6E0
    // step: an item not taken ages and expires at 0
    QV_AT(0x02A6CA) qv_wr<uint16_t>(rt, qv_ea_idx(A(4), 6, D(4), true), qv_sub<uint16_t>(c, 1, qv_rd<uint16_t>(rt, qv_ea_idx(A(4), 6, D(4), true)))); /*~ subi.w #1,6(a4,d4.w) */
    QV_AT(0x02A6D0) QV_BCC(qv_cond(c, QV_CC_NE), 0x02A6D0, 0x02A6E0);                                /*~ bne.w $2A6E0 */
    QV_AT(0x02A6D4) qv_wr<uint16_t>(rt, qv_ea_idx(A(4), 4, D(4), true), qv_move<uint16_t>(c, 0));    /*~ move.w #0,4(a4,d4.w) */
    QV_AT(0x02A6DA) qv_wr<uint16_t>(rt, qv_ea_idx(A(4), 0, D(4), true), qv_move<uint16_t>(c, 0));    /*~ move.w #0,0(a4,d4.w) */
    QV_AT(0x02A6E0) SET_DW(4, qv_add<uint16_t>(c, 16, DW(4)));                                       /*~ addi.w #16,d4 */
    QV_AT(0x02A6E4) QV_DBCC(QV_CC_F, 7, 0x02A6E4, 0x02A674);                                         // dbra d7,$2A674
    // step: the after-pass routine of the item kind
    QV_AT(0x02A6E8) SET_A(0, 0x02A7E4);                                                              // lea $2A7E4(pc),a0
    QV_AT(0x02A6EC)                                                                                  /*~ nop */
    QV_AT(0x02A6EE) SET_DW(0, qv_load_at<uint16_t>(rt, 0x10440A));                                   /*~ move.w $10440A,d0 */
    QV_AT(0x02A6F4) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                                    /*~ add.w d0,d0 */
    QV_AT(0x02A6F6) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                                    /*~ add.w d0,d0 */
    QV_AT(0x02A6F8) SET_A(0, qv_table_long(rt, A(0), D(0)));                                         /*~ movea.l 0(a0,d0.w),a0 */
    QV_AT(0x02A6FC) QV_JSR_IND(0x02A6FC, 0x02A6FE, A(0));                                            // jsr (a0)
    // step: the number of items in play grows by the rate, up to the limit
    QV_AT(0x02A6FE) SET_D(0, qv_load_at<uint32_t>(rt, 0x104406));                                    /*~ move.l $104406,d0 */
    QV_AT(0x02A704) qv_wr<uint32_t>(rt, 0x104400, qv_add<uint32_t>(c, D(0), qv_rd<uint32_t>(rt, 0x104400))); /*~ add.l d0,$104400 */
    QV_AT(0x02A70A) SET_DW(0, qv_load_at<uint16_t>(rt, 0x104404));                                   /*~ move.w $104404,d0 */
    QV_AT(0x02A710) qv_cmp<uint16_t>(c, qv_rd<uint16_t>(rt, 0x104400), DW(0));                       /*~ cmp.w $104400,d0 */
    QV_AT(0x02A716) QV_BCC(qv_cond(c, QV_CC_CC), 0x02A716, 0x02A71E);                                /*~ bcc.s $2A71E */
    QV_AT(0x02A718) qv_wr<uint16_t>(rt, 0x104400, qv_move<uint16_t>(c, DW(0)));                      /*~ move.w d0,$104400 */
    QV_AT(0x02A71E) QV_RTS(0x02A71E);                                                                // rts
    QV_END(master_items_collect)
}

namespace {
const uint32_t master_items_collect_cases[] = {
    0x02A660, 0x02A666, 0x02A66A, 0x02A670, 0x02A674, 0x02A678, 0x02A67C, 0x02A680,
    0x02A686, 0x02A68A, 0x02A690, 0x02A692, 0x02A694, 0x02A696, 0x02A69C, 0x02A69E,
    0x02A6A6, 0x02A6AC, 0x02A6B2, 0x02A6B6, 0x02A6B8, 0x02A6BE, 0x02A6C0, 0x02A6C2,
    0x02A6C6, 0x02A6C8, 0x02A6CA, 0x02A6D0, 0x02A6D4, 0x02A6DA, 0x02A6E0, 0x02A6E4,
    0x02A6E8, 0x02A6EC, 0x02A6EE, 0x02A6F4, 0x02A6F6, 0x02A6F8, 0x02A6FC, 0x02A6FE,
    0x02A704, 0x02A70A, 0x02A710, 0x02A716, 0x02A718, 0x02A71E,
};
}  // namespace

extern const qv_fn_desc master_items_fns[] = {
    {"master_items_collect", 0x02A660, 0x02A71E, 46, master_items_collect, master_items_collect_cases,
     std::size(master_items_collect_cases)},
};
extern const uint32_t master_items_fns_n = std::size(master_items_fns);
