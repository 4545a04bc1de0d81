// Route following. A route is a node table in ROM (the long of
// 0x023674 at mirror -126 AND 0x7C): nodes of 12 bytes at offsets (+0 x, +2 z,
// +4 the address of the neighbour list, words ending with a negative one,
// +8 the address of the sector list, 8-byte entries: long L (0 ends),
// start angle, width).
//
// master_route_follow: the object (A2 + D4.w, mirror A3 + D4.w) against the
// node it heads for (mirror -96 AND 0xF8): within |dx| + |dz| < 128 (16-bit
// sum) master_route_next_node chooses the next; mirror -116 = the bearing to
// the node of entry, mirror -106 = the word of 0x023654 at the distance to
// the node now headed for (x 896 >> 16, at most 31, AND 0x1E).
// master_route_next_node: one candidate per neighbour in 0x10CF22 (mark 1,
// or 0 when a sector of the neighbour holds the own vehicle beyond its
// range; bearing and squared distance from the own vehicle; the turn from
// the object's angle), then the choice by the event bytes 0x10CF1E and
// 0x10CF20 through the pickers: apply (mirror -96 = 0x10CF1A, -92 = 4 at
// 0x023406), give up (-92 = 8), or, far away and not ahead, -96 = the
// smallest turn's node with -92 = 0. Every path ends at 0x0233F8, which pops
// the D0/D1 pushed on entry. The instructions at 0x023384-0x023388 (pick
// the farthest, apply) and 0x0233F8-0x0233FC lie inside this stretch but
// belong to the routine of 0x023384. A node with more than seven
// neighbours would write past the seven candidates of 0x10CF22 into the
// picker words behind them: the eighth neighbour reads as the end of the
// list.
#include <iterator>

#include "cpu68k/qv_kit.h"

namespace {

constexpr uint32_t atan2_ = 0x02A0B4, isqrt = 0x02A1C2, route_next_node = 0x02329C;
constexpr uint32_t route_table = 0x023674, route_dist_words = 0x023654;
constexpr uint32_t cand_events = 0x0235F0, pick_aside = 0x02347E, pick_free = 0x0234E2, pick_min = 0x023522;
constexpr uint32_t cand_apply = 0x023406;
constexpr uint32_t own_x = 0x100100, own_z = 0x100102;
constexpr uint32_t cand_choice = 0x10CF1A, cand_covered = 0x10CF1E, cand_in_view = 0x10CF20;
constexpr uint32_t cand_list = 0x10CF22, cand_list_full = cand_list + 7 * 16;

}  // namespace

uint32_t master_route_follow(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x02318C)
    // step: the node table of the route
    QV_AT(0x02318C) SET_A(1, route_table); /*~ lea $23674(pc),a1 */
    QV_AT(0x023190)  /*~ nop */
    QV_AT(0x023192) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(3), -126, D(4), true)))); /*~ move.w -126(a3,d4.w),d0 */
    QV_AT(0x023196) SET_DW(0, qv_and<uint16_t>(c, 0x7C, DW(0))); /*~ andi.w #$7C,d0 */
    QV_AT(0x02319A) SET_A(1, qv_rd<uint32_t>(rt, qv_ea_idx(A(1), 0, D(0), true))); /*~ movea.l 0(a1,d0.w),a1 */
    // step: the sum of the absolute differences to the node
    QV_AT(0x02319E) SET_DW(2, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 0, D(4), true)))); /*~ move.w 0(a2,d4.w),d2 */
    QV_AT(0x0231A2) SET_DW(5, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(3), -96, D(4), true)))); /*~ move.w -96(a3,d4.w),d5 */
    QV_AT(0x0231A6) SET_DW(5, qv_and<uint16_t>(c, 0xF8, DW(5))); /*~ andi.w #$F8,d5 */
    QV_AT(0x0231AA) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(1), 0, D(5), true)))); /*~ move.w 0(a1,d5.w),d0 */
    QV_AT(0x0231AE) SET_DW(0, qv_sub<uint16_t>(c, DW(2), DW(0))); /*~ sub.w d2,d0 */
    QV_AT(0x0231B0) SET_DW(2, qv_move<uint16_t>(c, DW(0))); /*~ move.w d0,d2 */
    QV_AT(0x0231B2) QV_BCC(qv_cond(c, QV_CC_PL), 0x0231B2, 0x0231B6); /*~ bpl.s z */
    QV_AT(0x0231B4) SET_DW(2, qv_neg<uint16_t>(c, DW(2))); /*~ neg.w d2 */
    QV_AT(0x0231B6) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(1), 2, D(5), true)))); /*~ move.w 2(a1,d5.w),d1 */
    QV_AT(0x0231BA) SET_DW(1, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 2, D(4), true)), DW(1))); /*~ sub.w 2(a2,d4.w),d1 */
    QV_AT(0x0231BE) SET_DW(3, qv_move<uint16_t>(c, DW(1))); /*~ move.w d1,d3 */
    QV_AT(0x0231C0) QV_BCC(qv_cond(c, QV_CC_PL), 0x0231C0, 0x0231C4); /*~ bpl.s sum */
    QV_AT(0x0231C2) SET_DW(3, qv_neg<uint16_t>(c, DW(3))); /*~ neg.w d3 */
    QV_AT(0x0231C4) SET_DW(3, qv_add<uint16_t>(c, DW(2), DW(3))); /*~ add.w d2,d3 */
    // step: arrived within 128: choose the next node
    QV_AT(0x0231C6) qv_cmp<uint16_t>(c, 0x80, DW(3)); /*~ cmpi.w #$80,d3 */
    QV_AT(0x0231CA) QV_BCC(qv_cond(c, QV_CC_CC), 0x0231CA, 0x0231D2); /*~ bcc.s bearing */
    QV_AT(0x0231CC) QV_JSR(0x0231CC, 0x0231D2, route_next_node); /*~ jsr $2329C */
    QV_AT(0x0231D2) QV_JSR(0x0231D2, 0x0231D8, atan2_); /*~ jsr $2A0B4 */
    QV_AT(0x0231D8) qv_wr<uint16_t>(rt, qv_ea_idx(A(3), -116, D(4), true), qv_move<uint16_t>(c, DW(0))); /*~ move.w d0,-116(a3,d4.w) */
    // step: the distance to the node now headed for, as a word of the distance table
    QV_AT(0x0231DC) SET_DW(3, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(3), -96, D(4), true)))); /*~ move.w -96(a3,d4.w),d3 */
    QV_AT(0x0231E0) SET_DW(3, qv_and<uint16_t>(c, 0xF8, DW(3))); /*~ andi.w #$F8,d3 */
    QV_AT(0x0231E4) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(1), 0, D(3), true)))); /*~ move.w 0(a1,d3.w),d0 */
    QV_AT(0x0231E8) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 0, D(4), true)), DW(0))); /*~ sub.w 0(a2,d4.w),d0 */
    QV_AT(0x0231EC) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(1), 2, D(3), true)))); /*~ move.w 2(a1,d3.w),d1 */
    QV_AT(0x0231F0) SET_DW(1, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 2, D(4), true)), DW(1))); /*~ sub.w 2(a2,d4.w),d1 */
    QV_AT(0x0231F4) SET_D(0, qv_muls(c, DW(0), DW(0))); /*~ muls d0,d0 */
    QV_AT(0x0231F6) SET_D(1, qv_muls(c, DW(1), DW(1))); /*~ muls d1,d1 */
    QV_AT(0x0231F8) SET_D(0, qv_add<uint32_t>(c, D(1), D(0))); /*~ add.l d1,d0 */
    QV_AT(0x0231FA) QV_JSR(0x0231FA, 0x023200, isqrt); /*~ jsr $2A1C2 */
    QV_AT(0x023200) SET_D(1, qv_mulu(c, 0x0380, DW(1))); /*~ mulu #$380,d1 */
    QV_AT(0x023204) SET_D(1, qv_swap(c, D(1))); /*~ swap d1 */
    QV_AT(0x023206) qv_cmp<uint16_t>(c, 0x20, DW(1)); /*~ cmpi.w #$20,d1 */
    QV_AT(0x02320A) QV_BCC(qv_cond(c, QV_CC_CS), 0x02320A, 0x023210); /*~ bcs.s index */
    QV_AT(0x02320C) SET_DW(1, qv_move<uint16_t>(c, 0x1F)); /*~ move.w #$1F,d1 */
    QV_AT(0x023210) SET_DW(1, qv_and<uint16_t>(c, 0x1E, DW(1))); /*~ andi.w #$1E,d1 */
    QV_AT(0x023214) SET_A(0, route_dist_words); /*~ lea $23654(pc),a0 */
    QV_AT(0x023218)  /*~ nop */
    QV_AT(0x02321A) qv_wr<uint16_t>(rt, qv_ea_idx(A(3), -106, D(4), true), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 0, D(1), true)))); /*~ move.w 0(a0,d1.w),-106(a3,d4.w) */
    QV_AT(0x023220) QV_RTS(0x023220); // rts
    QV_END(master_route_follow)
}

uint32_t master_route_next_node(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x02329C)
    // step: keep D0/D1; the events and their shared copies
    QV_AT(0x02329C) SET_A(7, qv_movem_store_predec<uint32_t>(rt, 0xC000, A(7))); /*~ movem.l d0-d1,-(a7) */
    QV_AT(0x0232A0) QV_JSR(0x0232A0, 0x0232A4, cand_events); /*~ bsr.w $235F0 */
    QV_AT(0x0232A4) qv_copy_at<uint16_t>(rt, cand_covered, 0x901842); /*~ move.w $10CF1E,$901842 */
    QV_AT(0x0232AE) qv_copy_at<uint16_t>(rt, cand_in_view, 0x901844); /*~ move.w $10CF20,$901844 */
    QV_AT(0x0232B8) SET_A(4, qv_rd<uint32_t>(rt, qv_ea_idx(A(1), 4, D(5), true))); /*~ movea.l 4(a1,d5.w),a4 */
    QV_AT(0x0232BC) SET_A(5, cand_list); /*~ lea $10CF22,a5 */
    // step: one candidate per neighbour: mark, bearing and squared distance from the own vehicle
    QV_AT(0x0232C2) SET_DW(6, qv_move<uint16_t>(c, A(5) < cand_list_full ? qv_rd<uint16_t>(rt, A(4)) : uint16_t(0xFFFF))); /*~ move.w (a4),d6 */
    QV_AT(0x0232C4) QV_BCC(qv_cond(c, QV_CC_MI), 0x0232C4, 0x023358); /*~ bmi.w list_end */
    QV_AT(0x0232C8) qv_wr<uint16_t>(rt, qv_ea_disp(A(5), 6), qv_move<uint16_t>(c, DW(6))); /*~ move.w d6,6(a5) */
    QV_AT(0x0232CC) qv_wr<uint16_t>(rt, A(5), qv_move<uint16_t>(c, 1)); /*~ move.w #1,(a5) */
    QV_AT(0x0232D0) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(1), 0, D(6), true)))); /*~ move.w 0(a1,d6.w),d0 */
    QV_AT(0x0232D4) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, own_x), DW(0))); /*~ sub.w $100100,d0 */
    QV_AT(0x0232DA) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(1), 2, D(6), true)))); /*~ move.w 2(a1,d6.w),d1 */
    QV_AT(0x0232DE) SET_DW(1, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, own_z), DW(1))); /*~ sub.w $100102,d1 */
    QV_AT(0x0232E4) SET_DW(2, qv_move<uint16_t>(c, DW(0))); /*~ move.w d0,d2 */
    QV_AT(0x0232E6) SET_DW(3, qv_move<uint16_t>(c, DW(1))); /*~ move.w d1,d3 */
    QV_AT(0x0232E8) QV_JSR(0x0232E8, 0x0232EE, atan2_); /*~ jsr $2A0B4 */
    QV_AT(0x0232EE) qv_wr<uint16_t>(rt, qv_ea_disp(A(5), 2), qv_move<uint16_t>(c, DW(0))); /*~ move.w d0,2(a5) */
    QV_AT(0x0232F2) SET_D(2, qv_muls(c, DW(2), DW(2))); /*~ muls d2,d2 */
    QV_AT(0x0232F4) SET_D(3, qv_muls(c, DW(3), DW(3))); /*~ muls d3,d3 */
    QV_AT(0x0232F6) SET_D(2, qv_add<uint32_t>(c, D(3), D(2))); /*~ add.l d3,d2 */
    QV_AT(0x0232F8) qv_wr<uint32_t>(rt, qv_ea_disp(A(5), 8), qv_move<uint32_t>(c, D(2))); /*~ move.l d2,8(a5) */
    // step: a sector of the node that holds the own vehicle beyond its range clears the mark
    QV_AT(0x0232FC) SET_A(0, qv_rd<uint32_t>(rt, qv_ea_idx(A(1), 8, D(6), true))); /*~ movea.l 8(a1,d6.w),a0 */
    QV_AT(0x023300) SET_D(1, qv_move<uint32_t>(c, qv_rd<uint32_t>(rt, A(0)))); /*~ move.l 0(a0),d1 */
    QV_AT(0x023304) QV_BCC(qv_cond(c, QV_CC_EQ), 0x023304, 0x02332C); /*~ beq.w turn */
    QV_AT(0x023308) qv_cmp<uint32_t>(c, D(2), D(1)); /*~ cmp.l d2,d1 */
    QV_AT(0x02330A) QV_BCC(qv_cond(c, QV_CC_CC), 0x02330A, 0x023326); /*~ bcc.s next_sector */
    QV_AT(0x02330C) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_disp(A(5), 2)))); /*~ move.w 2(a5),d0 */
    QV_AT(0x023310) SET_DW(0, qv_add<uint16_t>(c, 0x8000, DW(0))); /*~ addi.w #$8000,d0 */
    QV_AT(0x023314) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_disp(A(0), 4)), DW(0))); /*~ sub.w 4(a0),d0 */
    QV_AT(0x023318) QV_BCC(qv_cond(c, QV_CC_MI), 0x023318, 0x023326); /*~ bmi.s next_sector */
    QV_AT(0x02331A) qv_cmp<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_disp(A(0), 6)), DW(0)); /*~ cmp.w 6(a0),d0 */
    QV_AT(0x02331E) QV_BCC(qv_cond(c, QV_CC_CC), 0x02331E, 0x023326); /*~ bcc.s next_sector */
    QV_AT(0x023320) qv_wr<uint16_t>(rt, A(5), qv_move<uint16_t>(c, 0)); /*~ move.w #0,(a5) */
    QV_AT(0x023324) QV_GOTO(0x023324, 0x02332C); /*~ bra.s turn */
    QV_AT(0x023326) SET_A(0, A(0) + 8); /*~ lea 8(a0),a0 */
    QV_AT(0x02332A) QV_GOTO(0x02332A, 0x023300); /*~ bra.s sector */
    // step: the turn from the object angle to the node
    QV_AT(0x02332C) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(1), 0, D(6), true)))); /*~ move.w 0(a1,d6.w),d0 */
    QV_AT(0x023330) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 0, D(4), true)), DW(0))); /*~ sub.w 0(a2,d4.w),d0 */
    QV_AT(0x023334) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(1), 2, D(6), true)))); /*~ move.w 2(a1,d6.w),d1 */
    QV_AT(0x023338) SET_DW(1, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 2, D(4), true)), DW(1))); /*~ sub.w 2(a2,d4.w),d1 */
    QV_AT(0x02333C) QV_JSR(0x02333C, 0x023342, atan2_); /*~ jsr $2A0B4 */
    QV_AT(0x023342) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 4, D(4), true)), DW(0))); /*~ sub.w 4(a2,d4.w),d0 */
    QV_AT(0x023346) QV_BCC(qv_cond(c, QV_CC_PL), 0x023346, 0x02334A); /*~ bpl.s store */
    QV_AT(0x023348) SET_DW(0, qv_neg<uint16_t>(c, DW(0))); /*~ neg.w d0 */
    QV_AT(0x02334A) qv_wr<uint16_t>(rt, qv_ea_disp(A(5), 4), qv_move<uint16_t>(c, DW(0))); /*~ move.w d0,4(a5) */
    QV_AT(0x02334E) SET_A(4, A(4) + 2); /*~ addq.l #2,a4 */
    QV_AT(0x023350) SET_A(5, A(5) + 16); /*~ lea 16(a5),a5 */
    QV_AT(0x023354) QV_GOTO(0x023354, 0x0232C2); /*~ bra.w loop */
    QV_AT(0x023358) qv_wr<uint16_t>(rt, A(5), qv_move<uint16_t>(c, 0xFFFF)); /*~ move.w #$FFFF,(a5) */
    // step: the choice by the event bytes
    QV_AT(0x02335C) qv_cmpi_at<uint8_t>(rt, 0, cand_covered); /*~ cmpi.b #0,$10CF1E */
    QV_AT(0x023364) QV_BCC(qv_cond(c, QV_CC_NE), 0x023364, 0x02339A); /*~ bne.w covered */
    QV_AT(0x023368) qv_cmpi_at<uint8_t>(rt, 0, cand_in_view); /*~ cmpi.b #0,$10CF20 */
    QV_AT(0x023370) QV_BCC(qv_cond(c, QV_CC_EQ), 0x023370, 0x02338C); /*~ beq.w aside */
    QV_AT(0x023374) QV_JSR(0x023374, 0x02337A, pick_free); /*~ jsr $234E2 */
    QV_AT(0x02337A) qv_tst_at<uint16_t>(rt, cand_choice); /*~ tst.w $10CF1A */
    QV_AT(0x023380) QV_JMP_CC(qv_cond(c, QV_CC_PL), 0x023380, cand_apply); QV_FALL(0x023384); /*~ bpl.w $23406 */
    // step: neither byte: a node aside of the own heading
    QV_AT(0x02338C) QV_JSR(0x02338C, 0x023390, pick_aside); /*~ bsr.w $2347E */
    QV_AT(0x023390) qv_tst_at<uint16_t>(rt, cand_choice); /*~ tst.w $10CF1A */
    QV_AT(0x023396) QV_JMP_CC(qv_cond(c, QV_CC_PL), 0x023396, cand_apply); /*~ bpl.s $23406 */
    QV_AT(0x023398) QV_GOTO(0x023398, 0x0233FE); /*~ bra.s give_up */
    // step: the own vehicle in a sector of the node: by the distance of the object
    QV_AT(0x02339A) SET_D(0, qv_move<uint32_t>(c, qv_rd<uint32_t>(rt, qv_ea_idx(A(3), 64, D(4), true)))); /*~ move.l 64(a3,d4.w),d0 */
    QV_AT(0x02339E) SET_D(1, qv_move<uint32_t>(c, 0x400000)); /*~ move.l #$400000,d1 */
    QV_AT(0x0233A4) qv_cmp<uint32_t>(c, D(1), D(0)); /*~ cmp.l d1,d0 */
    QV_AT(0x0233A6) QV_BCC(qv_cond(c, QV_CC_CC), 0x0233A6, 0x0233B6); /*~ bcc.s middle */
    QV_AT(0x0233A8) QV_JSR(0x0233A8, 0x0233AC, pick_free); /*~ bsr.w $234E2 */
    QV_AT(0x0233AC) qv_tst_at<uint16_t>(rt, cand_choice); /*~ tst.w $10CF1A */
    QV_AT(0x0233B2) QV_JMP_CC(qv_cond(c, QV_CC_PL), 0x0233B2, cand_apply); /*~ bpl.s $23406 */
    QV_AT(0x0233B4) QV_GOTO(0x0233B4, 0x0233FE); /*~ bra.s give_up */
    QV_AT(0x0233B6) SET_D(1, qv_move<uint32_t>(c, 0xC40000)); /*~ move.l #$C40000,d1 */
    QV_AT(0x0233BC) qv_cmp<uint32_t>(c, D(1), D(0)); /*~ cmp.l d1,d0 */
    QV_AT(0x0233BE) QV_BCC(qv_cond(c, QV_CC_CC), 0x0233BE, 0x0233DC); /*~ bcc.s far */
    QV_AT(0x0233C0) QV_JSR(0x0233C0, 0x0233C4, pick_aside); /*~ bsr.w $2347E */
    QV_AT(0x0233C4) qv_tst_at<uint16_t>(rt, cand_choice); /*~ tst.w $10CF1A */
    QV_AT(0x0233CA) QV_JMP_CC(qv_cond(c, QV_CC_PL), 0x0233CA, cand_apply); /*~ bpl.s $23406 */
    QV_AT(0x0233CC) QV_JSR(0x0233CC, 0x0233D0, pick_free); /*~ bsr.w $234E2 */
    QV_AT(0x0233D0) qv_tst_at<uint16_t>(rt, cand_choice); /*~ tst.w $10CF1A */
    QV_AT(0x0233D6) QV_JMP_CC(qv_cond(c, QV_CC_PL), 0x0233D6, cand_apply); /*~ bpl.w $23406 */
    QV_AT(0x0233DA) QV_GOTO(0x0233DA, 0x0233FE); /*~ bra.s give_up */
    QV_AT(0x0233DC) QV_JSR(0x0233DC, 0x0233E0, pick_min); /*~ bsr.w $23522 */
    QV_AT(0x0233E0) qv_cmpi_at<uint16_t>(rt, 0, cand_in_view); /*~ cmpi.w #0,$10CF20 */
    QV_AT(0x0233E8) QV_JMP_CC(qv_cond(c, QV_CC_NE), 0x0233E8, cand_apply); /*~ bne.s $23406 */
    // step: keep the node of 0x10CF1A, state 0 (also reached from the alternative choice)
    QV_AT(0x0233EA) qv_wr<uint16_t>(rt, qv_ea_idx(A(3), -96, D(4), true), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, cand_choice))); /*~ move.w $10CF1A,-96(a3,d4.w) */
    QV_AT(0x0233F2) qv_wr<uint16_t>(rt, qv_ea_idx(A(3), -92, D(4), true), qv_move<uint16_t>(c, 0)); QV_JMP(0x0233F2, 0x0233F8); /*~ move.w #0,-92(a3,d4.w) */
    // step: give up: state 8, the node kept
    QV_AT(0x0233FE) qv_wr<uint16_t>(rt, qv_ea_idx(A(3), -92, D(4), true), qv_move<uint16_t>(c, 8)); /*~ move.w #8,-92(a3,d4.w) */
    QV_AT(0x023404) QV_JMP(0x023404, 0x0233F8); /*~ bra.s $233F8 */
    QV_END(master_route_next_node)
}

namespace {

const uint32_t route_follow_cases[] = {0x02318C, 0x023190, 0x023192, 0x023196, 0x02319A, 0x02319E, 0x0231A2, 0x0231A6, 0x0231AA, 0x0231AE, 0x0231B0, 0x0231B2, 0x0231B4, 0x0231B6, 0x0231BA, 0x0231BE, 0x0231C0, 0x0231C2, 0x0231C4, 0x0231C6, 0x0231CA, 0x0231CC, 0x0231D2, 0x0231D8, 0x0231DC, 0x0231E0, 0x0231E4, 0x0231E8, 0x0231EC, 0x0231F0, 0x0231F4, 0x0231F6, 0x0231F8, 0x0231FA, 0x023200, 0x023204, 0x023206, 0x02320A, 0x02320C, 0x023210, 0x023214, 0x023218, 0x02321A, 0x023220};
const uint32_t route_next_node_cases[] = {0x02329C, 0x0232A0, 0x0232A4, 0x0232AE, 0x0232B8, 0x0232BC, 0x0232C2, 0x0232C4, 0x0232C8, 0x0232CC, 0x0232D0, 0x0232D4, 0x0232DA, 0x0232DE, 0x0232E4, 0x0232E6, 0x0232E8, 0x0232EE, 0x0232F2, 0x0232F4, 0x0232F6, 0x0232F8, 0x0232FC, 0x023300, 0x023304, 0x023308, 0x02330A, 0x02330C, 0x023310, 0x023314, 0x023318, 0x02331A, 0x02331E, 0x023320, 0x023324, 0x023326, 0x02332A, 0x02332C, 0x023330, 0x023334, 0x023338, 0x02333C, 0x023342, 0x023346, 0x023348, 0x02334A, 0x02334E, 0x023350, 0x023354, 0x023358, 0x02335C, 0x023364, 0x023368, 0x023370, 0x023374, 0x02337A, 0x023380, 0x02338C, 0x023390, 0x023396, 0x023398, 0x02339A, 0x02339E, 0x0233A4, 0x0233A6, 0x0233A8, 0x0233AC, 0x0233B2, 0x0233B4, 0x0233B6, 0x0233BC, 0x0233BE, 0x0233C0, 0x0233C4, 0x0233CA, 0x0233CC, 0x0233D0, 0x0233D6, 0x0233DA, 0x0233DC, 0x0233E0, 0x0233E8, 0x0233EA, 0x0233F2, 0x0233FE, 0x023404};

}  // namespace

extern const qv_fn_desc master_route_follow_fns[] = {
    {"master_route_follow", 0x02318C, 0x023220, 44, master_route_follow, route_follow_cases, std::size(route_follow_cases)},
    {"master_route_next_node", 0x02329C, 0x023404, 86, master_route_next_node, route_next_node_cases,
     std::size(route_next_node_cases)},
};
extern const uint32_t master_route_follow_fns_n = std::size(master_route_follow_fns);
