// The special object's waypoint candidates: the state jump, the front flag,
// the pickers over the candidate list 0x10cf22 (16-byte records: +0 flag,
// +2 bearing from the own vehicle, +4 turn, +6 waypoint, +8 long squared
// distance; a negative flag ends it), the cover-sector events, and the pieces
// that run inside the waypoint step's frame (it pushed D0/D1 with movem):
// the apply, the unreached alternative choice, and the exit that pops them.
//
// Record registers: A2 = 0x904000, A3 = 0x107880, D4.w = the offset; the
// events read the route registers A1 (waypoint array) and D5.w (waypoint).
#include <iterator>

#include "cpu68k/qv_kit.h"

namespace {

constexpr uint32_t master_cand_list = 0x10cf22;
constexpr uint32_t master_cand_front = 0x10cf10;
constexpr uint32_t master_cand_best = 0x10cf14;
constexpr uint32_t master_cand_best_dist = 0x10cf16;
constexpr uint32_t master_cand_choice = 0x10cf1a;
constexpr uint32_t master_cand_covered = 0x10cf1e;
constexpr uint32_t master_cand_in_view = 0x10cf20;
constexpr uint32_t master_own_heading = 0x100106;

#define MI(n) qv_ea_idx(A(3), n, D(4), true)   // mirror record field

}  // namespace

// Publishes the behaviour state (mirror -92) to 0x901840 and jumps through
// the state table 0x022ef6 at that byte offset.
uint32_t master_special_state_jump(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x022ee0)
    QV_AT(0x022ee0) SET_A(0, 0x022ef6);                                                        /*~ lea $22ef6(pc),a0 */
    QV_AT(0x022ee4)                                                                            /*~ nop */
    QV_AT(0x022ee6) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, MI(-92))));             /*~ move.w -92(a3,d4.w),d0 */
    QV_AT(0x022eea) qv_wr<uint16_t>(rt, 0x901840, qv_move<uint16_t>(c, DW(0)));                /*~ move.w d0,$901840 */
    QV_AT(0x022ef0) SET_A(0, qv_rd<uint32_t>(rt, qv_ea_idx(A(0), 0, D(0), true)));             /*~ movea.l 0(a0,d0.w),a0 */
    QV_AT(0x022ef4) QV_JMP_PC(0x022ef4, A(0));                                                 // jmp (a0)
    QV_END(master_special_state_jump)
}

// 0x10cf10 = 0xFF when the own vehicle is nearer than 768 and lies within
// -0x2000..0x1FFF of the record's wanted heading (mirror -116).
uint32_t master_cand_front_flag(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x023222)
    QV_AT(0x023222) qv_clr_at<uint8_t>(rt, master_cand_front);                                 /*~ clr.b $10cf10 */
    QV_AT(0x023228) SET_D(0, qv_move<uint32_t>(c, qv_rd<uint32_t>(rt, MI(64))));               /*~ move.l 64(a3,d4.w),d0 */
    QV_AT(0x02322c) qv_cmp<uint32_t>(c, 0x90000, D(0));                                        /*~ cmpi.l #$90000,d0 */
    QV_AT(0x023232) QV_BCC(qv_cond(c, QV_CC_CC), 0x023232, 0x023252);                          /*~ bcc.s $23252 */
    QV_AT(0x023234) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, MI(72))));              /*~ move.w 72(a3,d4.w),d0 */
    QV_AT(0x023238) SET_DW(0, qv_add<uint16_t>(c, 0x8000, DW(0)));                             /*~ addi.w #$8000,d0 */
    QV_AT(0x02323c) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, MI(-116)), DW(0)));      /*~ sub.w -116(a3,d4.w),d0 */
    QV_AT(0x023240) SET_DW(0, qv_add<uint16_t>(c, 0x2000, DW(0)));                             /*~ addi.w #$2000,d0 */
    QV_AT(0x023244) QV_BCC(qv_cond(c, QV_CC_MI), 0x023244, 0x023252);                          /*~ bmi.s $23252 */
    QV_AT(0x023246) qv_cmp<uint16_t>(c, 0x4000, DW(0));                                        /*~ cmpi.w #$4000,d0 */
    QV_AT(0x02324a) QV_BCC(qv_cond(c, QV_CC_CC), 0x02324a, 0x023252);                          /*~ bcc.s $23252 */
    QV_AT(0x02324c) qv_scc_at(rt, QV_CC_T, master_cand_front);                                 /*~ st $10cf10 */
    QV_AT(0x023252) QV_RTS(0x023252);                                                          // rts
    QV_END(master_cand_front_flag)
}

// The waypoint step's last pick-max-and-apply (reached only by running on
// from the step's bra.w at 0x023380) and its exit, which pops the D0/D1 the
// step pushed and returns to the step's caller.
uint32_t master_cand_max_then_apply(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x023384)
    QV_AT(0x023384) QV_JSR(0x023384, 0x023388, 0x0235b0);                                      // bsr master_cand_pick_max
    QV_AT(0x023388) QV_JMP(0x023388, 0x023406);                                                /*~ bra.w $23406 */
    QV_AT(0x0233f8) SET_A(7, qv_movem_load<uint32_t>(rt, 0x0003, A(7)));                       // movem.l (a7)+,d0-d1
    QV_AT(0x0233fc) QV_RTS(0x0233fc);                                                          // rts
    QV_END(master_cand_max_then_apply)
}

// The chosen waypoint (0x10cf1a) to mirror -96, behaviour state 4; exit.
uint32_t master_cand_apply(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x023406)
    QV_AT(0x023406) qv_wr<uint16_t>(rt, MI(-96), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, master_cand_choice)));   /*~ move.w $10cf1a,-96(a3,d4.w) */
    QV_AT(0x02340e) qv_wr<uint16_t>(rt, MI(-92), qv_move<uint16_t>(c, 4));                     /*~ move.w #4,-92(a3,d4.w) */
    QV_AT(0x023414) QV_JMP(0x023414, 0x0233f8);                                                // bra.s $233f8
    QV_END(master_cand_apply)
}

// An alternative choice no routine reaches: the object in view of the own
// vehicle keeps its choice (0x0233ea); otherwise, counting each stage in
// 0x901848/0x90184a/0x90184c, it applies, keeps the smallest turn below
// 0x3800, or takes the smallest free turn in state 0.
uint32_t master_cand_choose_alt(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x023416)
    QV_AT(0x023416) qv_copy_at<uint16_t>(rt, master_cand_choice, 0x90184e);                    /*~ move.w $10cf1a,$90184e */
    QV_AT(0x023420) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, MI(72))));              /*~ move.w 72(a3,d4.w),d0 */
    QV_AT(0x023424) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, master_own_heading), DW(0)));   /*~ sub.w $100106,d0 */
    QV_AT(0x02342a) SET_DW(0, qv_add<uint16_t>(c, 0x3000, DW(0)));                             /*~ addi.w #$3000,d0 */
    QV_AT(0x02342e) QV_BCC(qv_cond(c, QV_CC_MI), 0x02342e, 0x023436);                          /*~ bmi.s $23436 */
    QV_AT(0x023430) qv_cmp<uint16_t>(c, 0x6000, DW(0));                                        /*~ cmpi.w #$6000,d0 */
    QV_AT(0x023434) QV_JMP_CC(qv_cond(c, QV_CC_CS), 0x023434, 0x0233ea);                       /*~ bcs.s $233ea */
    QV_AT(0x023436) qv_addi_at<uint16_t>(rt, 1, 0x901848);                                     /*~ addq.w #1,$901848 */
    QV_AT(0x02343c) qv_cmp<uint32_t>(c, 0x00a90000, D(0));                                     /*~ cmpi.l #$a90000,d0 */
    QV_AT(0x023442) QV_JMP_CC(qv_cond(c, QV_CC_CS), 0x023442, 0x023406);                       /*~ bcs.s $23406 */
    QV_AT(0x023444) qv_tst_at<uint8_t>(rt, master_cand_in_view);                               /*~ tst.b $10cf20 */
    QV_AT(0x02344a) QV_JMP_CC(qv_cond(c, QV_CC_NE), 0x02344a, 0x023406);                       /*~ bne.s $23406 */
    QV_AT(0x02344c) qv_addi_at<uint16_t>(rt, 1, 0x90184a);                                     /*~ addq.w #1,$90184a */
    QV_AT(0x023452) QV_JSR(0x023452, 0x023456, 0x023522);                                      // bsr master_cand_pick_min
    QV_AT(0x023456) SET_DW(0, qv_load_at<uint16_t>(rt, master_cand_best));                     /*~ move.w $10cf14,d0 */
    QV_AT(0x02345c) qv_cmp<uint16_t>(c, 0x3800, DW(0));                                        /*~ cmpi.w #$3800,d0 */
    QV_AT(0x023460) QV_JMP_CC(qv_cond(c, QV_CC_CS), 0x023460, 0x0233ea);                       /*~ bcs.w $233ea */
    QV_AT(0x023464) qv_addi_at<uint16_t>(rt, 1, 0x90184c);                                     /*~ addq.w #1,$90184c */
    QV_AT(0x02346a) QV_JSR(0x02346a, 0x02346e, 0x0234e2);                                      // bsr master_cand_pick_free
    QV_AT(0x02346e) qv_wr<uint16_t>(rt, MI(-96), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, master_cand_choice)));   /*~ move.w $10cf1a,-96(a3,d4.w) */
    QV_AT(0x023476) qv_wr<uint16_t>(rt, MI(-92), qv_clr<uint16_t>(c));                         /*~ clr.w -92(a3,d4.w) */
    QV_AT(0x02347a) QV_JMP(0x02347a, 0x0233f8);                                                /*~ bra.w $233f8 */
    QV_END(master_cand_choose_alt)
}

namespace {


// Best 0x7FFF, choice 0xFFFF (the aside picker also clears the best
// distance); over the list up to a negative flag, the first record with the
// smallest turn below the best wins. Aside: open records (flag > 0) whose
// bearing from the own heading lies outside -0x3000..0x2FFF; free: covered
// records (flag 0); all: every record. The three share their steps as these
// pieces; each holds the steps it has and no others.
#define PICK_HEAD(E)                                                                            \
    QV_ATL(E, l0) SET_A(5, master_cand_list);                    /*~ lea $10cf22,a5 */          \
    QV_ATL(E + 6, l6) qv_move_at<uint16_t>(rt, master_cand_best, 0x7fff); /*~ move.w #$7fff,$10cf14 */
#define PICK_CHOICE(A) \
    QV_ATL(A, l_choice) qv_move_at<uint16_t>(rt, master_cand_choice, 0xffff); /*~ move.w #$ffff,$10cf1a */
// The loop head at B: the flag word, a negative one ends at RTS.
#define PICK_LOOP(B, RTS)                                                                       \
    QV_ATL(B, l_loop) qv_tst<uint16_t>(c, qv_rd<uint16_t>(rt, A(5)));    /*~ tst.w 0(a5) */       \
    QV_ATL(B + 4, l_end) QV_BCCL(qv_cond(c, QV_CC_MI), B + 4, RTS, l_rts); /*~ bmi.s <rts> */
// The flag's branch at AT to the next record at NEXT.
#define PICK_FLAG(AT, CC, NEXT) \
    QV_ATL(AT, l_flag) QV_BCCL(qv_cond(c, CC), AT, NEXT, l_next); /*~ beq.s/bne.s <next> */
// The smallest turn at T, the next record at N, back to the loop head at B.
#define PICK_TURN(T, N, B)                                                                                               \
    QV_ATL(T, l_turn) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(5) + 4)));          /*~ move.w 4(a5),d0 */    \
    QV_ATL(T + 4, lt4) qv_cmp<uint16_t>(c, qv_rd<uint16_t>(rt, master_cand_best), DW(0));      /*~ cmp.w $10cf14,d0 */   \
    QV_ATL(T + 10, lt10) QV_BCCL(qv_cond(c, QV_CC_CC), T + 10, N, l_next);                     /*~ bcc.s <next> */       \
    QV_ATL(T + 12, lt12) qv_wr<uint16_t>(rt, master_cand_best, qv_move<uint16_t>(c, DW(0)));   /*~ move.w d0,$10cf14 */  \
    QV_ATL(T + 18, lt18) qv_wr<uint16_t>(rt, master_cand_choice,                                                         \
                                         qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(5) + 6))); /*~ move.w 6(a5),$10cf1a */ \
    QV_ATL(N, l_next) SET_A(5, A(5) + 16);                                                     /*~ lea 16(a5),a5 */      \
    QV_ATL(N + 4, l_bra) QV_GOTOL(N + 4, B, l_loop);                                           /*~ bra.s <loop> */       \
    QV_ATL(N + 6, l_rts) QV_RTS(N + 6);                                                        /* rts */

uint32_t master_cand_pick_aside(uint32_t pc) {
    constexpr uint32_t E = 0x02347e, B = E + 32, T = E + 66, N = E + 92;
    QV_BEGIN(qvm_rt, E)
    PICK_HEAD(E)
    QV_AT(0x02348c) qv_move_at<uint32_t>(rt, master_cand_best_dist, 0);                        /*~ move.l #0,$10cf16 */
    PICK_CHOICE(E + 24)
    // step: the next record, up to a negative flag; open records only
    PICK_LOOP(B, N + 6)
    PICK_FLAG(B + 6, QV_CC_EQ, N)
    // step: the bearing from the own heading, outside -0x3000..0x2FFF
    QV_AT(0x0234a6) SET_DW(0, qv_load_at<uint16_t>(rt, master_own_heading));                   /*~ move.w $100106,d0 */
    QV_AT(0x0234ac) SET_DW(0, qv_neg<uint16_t>(c, DW(0)));                                     /*~ neg.w d0 */
    QV_AT(0x0234ae) SET_DW(0, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, A(5) + 2), DW(0)));      /*~ add.w 2(a5),d0 */
    QV_AT(0x0234b2) SET_DW(0, qv_add<uint16_t>(c, 0x3000, DW(0)));                             /*~ addi.w #$3000,d0 */
    QV_AT(0x0234b6) QV_BCCL(qv_cond(c, QV_CC_MI), 0x0234b6, T, l_turn);                        /*~ bmi.s <turn> */
    QV_AT(0x0234b8) qv_cmp<uint16_t>(c, 0x6000, DW(0));                                        /*~ cmpi.w #$6000,d0 */
    QV_AT(0x0234bc) QV_BCCL(qv_cond(c, QV_CC_CS), 0x0234bc, N, l_next);                        /*~ bcs.w <next> */
    // step: the smallest turn
    PICK_TURN(T, N, B)
    QV_END(master_cand_pick_aside)
}

uint32_t master_cand_pick_free(uint32_t pc) {
    constexpr uint32_t E = 0x0234e2, B = E + 22, T = E + 30, N = E + 56;
    QV_BEGIN(qvm_rt, E)
    PICK_HEAD(E)
    PICK_CHOICE(E + 14)
    // step: the next record, up to a negative flag; covered records only
    PICK_LOOP(B, N + 6)
    PICK_FLAG(B + 6, QV_CC_NE, N)
    // step: the smallest turn
    PICK_TURN(T, N, B)
    QV_END(master_cand_pick_free)
}

uint32_t master_cand_pick_min(uint32_t pc) {
    constexpr uint32_t E = 0x023522, B = E + 22, T = E + 28, N = E + 54;
    QV_BEGIN(qvm_rt, E)
    PICK_HEAD(E)
    PICK_CHOICE(E + 14)
    // step: the next record, up to a negative flag
    PICK_LOOP(B, N + 6)
    // step: the smallest turn
    PICK_TURN(T, N, B)
    QV_END(master_cand_pick_min)
}

#undef PICK_HEAD
#undef PICK_CHOICE
#undef PICK_LOOP
#undef PICK_FLAG
#undef PICK_TURN

}  // namespace

// The smallest distance from a right angle between a record's bearing (+2)
// and the own heading; no routine reaches it.
uint32_t master_cand_pick_abeam(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x023560)
    QV_AT(0x023560) SET_A(5, master_cand_list);                                                /*~ lea $10cf22,a5 */
    QV_AT(0x023566) qv_move_at<uint16_t>(rt, master_cand_best, 0x7fff);                        /*~ move.w #$7fff,$10cf14 */
    QV_AT(0x02356e) qv_move_at<uint16_t>(rt, master_cand_choice, 0xffff);                      /*~ move.w #$ffff,$10cf1a */
    QV_AT(0x023576) qv_tst<uint16_t>(c, qv_rd<uint16_t>(rt, A(5)));                            /*~ tst.w 0(a5) */
    QV_AT(0x02357a) QV_BCC(qv_cond(c, QV_CC_MI), 0x02357a, 0x0235ae);                          /*~ bmi.s $235ae */
    QV_AT(0x02357c) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(5) + 2)));            /*~ move.w 2(a5),d0 */
    QV_AT(0x023580) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, master_own_heading), DW(0)));   /*~ sub.w $100106,d0 */
    QV_AT(0x023586) QV_BCC(qv_cond(c, QV_CC_PL), 0x023586, 0x02358a);                          /*~ bpl.s $2358a */
    QV_AT(0x023588) SET_DW(0, qv_neg<uint16_t>(c, DW(0)));                                     /*~ neg.w d0 */
    QV_AT(0x02358a) SET_DW(0, qv_sub<uint16_t>(c, 0x4000, DW(0)));                             /*~ subi.w #$4000,d0 */
    QV_AT(0x02358e) QV_BCC(qv_cond(c, QV_CC_PL), 0x02358e, 0x023592);                          /*~ bpl.s $23592 */
    QV_AT(0x023590) SET_DW(0, qv_neg<uint16_t>(c, DW(0)));                                     /*~ neg.w d0 */
    QV_AT(0x023592) qv_cmp<uint16_t>(c, qv_rd<uint16_t>(rt, master_cand_best), DW(0));         /*~ cmp.w $10cf14,d0 */
    QV_AT(0x023598) QV_BCC(qv_cond(c, QV_CC_CC), 0x023598, 0x0235a8);                          /*~ bcc.s $235a8 */
    QV_AT(0x02359a) qv_wr<uint16_t>(rt, master_cand_best, qv_move<uint16_t>(c, DW(0)));        /*~ move.w d0,$10cf14 */
    QV_AT(0x0235a0) qv_wr<uint16_t>(rt, master_cand_choice, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(5) + 6)));   /*~ move.w 6(a5),$10cf1a */
    QV_AT(0x0235a8) SET_A(5, A(5) + 16);                                                       /*~ lea 16(a5),a5 */
    QV_AT(0x0235ac) QV_GOTO(0x0235ac, 0x023576);                                               /*~ bra.s $23576 */
    QV_AT(0x0235ae) QV_RTS(0x0235ae);                                                          // rts
    QV_END(master_cand_pick_abeam)
}

// The largest squared distance (+8) over every record; equal values are
// taken, so the last of them wins.
uint32_t master_cand_pick_max(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x0235b0)
    QV_AT(0x0235b0) SET_A(5, master_cand_list);                                                /*~ lea $10cf22,a5 */
    QV_AT(0x0235b6) qv_move_at<uint32_t>(rt, master_cand_best_dist, 0);                        /*~ move.l #0,$10cf16 */
    QV_AT(0x0235c0) qv_move_at<uint16_t>(rt, master_cand_choice, 0xffff);                      /*~ move.w #$ffff,$10cf1a */
    QV_AT(0x0235c8) qv_tst<uint16_t>(c, qv_rd<uint16_t>(rt, A(5)));                            /*~ tst.w 0(a5) */
    QV_AT(0x0235cc) QV_BCC(qv_cond(c, QV_CC_MI), 0x0235cc, 0x0235ee);                          /*~ bmi.s $235ee */
    QV_AT(0x0235ce) SET_D(0, qv_move<uint32_t>(c, qv_rd<uint32_t>(rt, A(5) + 8)));             /*~ move.l 8(a5),d0 */
    QV_AT(0x0235d2) qv_cmp<uint32_t>(c, qv_rd<uint32_t>(rt, master_cand_best_dist), D(0));     /*~ cmp.l $10cf16,d0 */
    QV_AT(0x0235d8) QV_BCC(qv_cond(c, QV_CC_CS), 0x0235d8, 0x0235e8);                          /*~ bcs.s $235e8 */
    QV_AT(0x0235da) qv_wr<uint32_t>(rt, master_cand_best_dist, qv_move<uint32_t>(c, D(0)));    /*~ move.l d0,$10cf16 */
    QV_AT(0x0235e0) qv_wr<uint16_t>(rt, master_cand_choice, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(5) + 6)));   /*~ move.w 6(a5),$10cf1a */
    QV_AT(0x0235e8) SET_A(5, A(5) + 16);                                                       /*~ lea 16(a5),a5 */
    QV_AT(0x0235ec) QV_GOTO(0x0235ec, 0x0235c8);                                               /*~ bra.s $235c8 */
    QV_AT(0x0235ee) QV_RTS(0x0235ee);                                                          // rts
    QV_END(master_cand_pick_max)
}

// 0x10cf1e = 0xFF when the own vehicle lies in a cover sector of the current
// waypoint (every other 8-byte entry of its list is looked at); otherwise
// 0x10cf20 = 0xFF when the object lies within 0x3000 of the own heading.
uint32_t master_cand_events(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x0235f0)
    QV_AT(0x0235f0) qv_clr_at<uint8_t>(rt, master_cand_covered);                               /*~ clr.b $10cf1e */
    QV_AT(0x0235f6) qv_clr_at<uint8_t>(rt, master_cand_in_view);                               /*~ clr.b $10cf20 */
    QV_AT(0x0235fc) SET_D(2, qv_move<uint32_t>(c, qv_rd<uint32_t>(rt, MI(64))));               /*~ move.l 64(a3,d4.w),d2 */
    QV_AT(0x023600) SET_A(5, qv_ea_idx(A(1), 0, D(5), true));                                  /*~ lea 0(a1,d5.w),a5 */
    QV_AT(0x023604) SET_A(5, qv_rd<uint32_t>(rt, A(5) + 8));                                   /*~ movea.l 8(a5),a5 */
    // step: a sector whose limit is below the distance and whose angle span holds the bearing
    QV_AT(0x023608) SET_D(1, qv_move<uint32_t>(c, qv_rd<uint32_t>(rt, A(5))));                 /*~ move.l 0(a5),d1 */
    QV_AT(0x02360c) QV_BCC(qv_cond(c, QV_CC_EQ), 0x02360c, 0x023636);                          /*~ beq.s $23636 */
    QV_AT(0x02360e) qv_cmp<uint32_t>(c, D(2), D(1));                                           /*~ cmp.l d2,d1 */
    QV_AT(0x023610) QV_BCC(qv_cond(c, QV_CC_CC), 0x023610, 0x023626);                          /*~ bcc.s $23626 */
    QV_AT(0x023612) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, MI(72))));              /*~ move.w 72(a3,d4.w),d0 */
    QV_AT(0x023616) SET_DW(0, qv_add<uint16_t>(c, 0x8000, DW(0)));                             /*~ addi.w #$8000,d0 */
    QV_AT(0x02361a) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, A(5) + 4), DW(0)));      /*~ sub.w 4(a5),d0 */
    QV_AT(0x02361e) QV_BCC(qv_cond(c, QV_CC_MI), 0x02361e, 0x023626);                          /*~ bmi.s $23626 */
    QV_AT(0x023620) qv_cmp<uint16_t>(c, qv_rd<uint16_t>(rt, A(5) + 6), DW(0));                 /*~ cmp.w 6(a5),d0 */
    QV_AT(0x023624) QV_BCC(qv_cond(c, QV_CC_CS), 0x023624, 0x02362c);                          /*~ bcs.s $2362c */
    QV_AT(0x023626) SET_A(5, A(5) + 16);                                                       /*~ lea 16(a5),a5 */
    QV_AT(0x02362a) QV_GOTO(0x02362a, 0x023608);                                               /*~ bra.s $23608 */
    QV_AT(0x02362c) qv_move_at<uint8_t>(rt, master_cand_covered, 0xff);                        /*~ move.b #$ff,$10cf1e */
    QV_AT(0x023634) QV_RTS(0x023634);                                                          // rts
    // step: no sector: the object within 0x3000 of the own heading
    QV_AT(0x023636) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, MI(72))));              /*~ move.w 72(a3,d4.w),d0 */
    QV_AT(0x02363a) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, master_own_heading), DW(0)));   /*~ sub.w $100106,d0 */
    QV_AT(0x023640) SET_DW(0, qv_add<uint16_t>(c, 0x3000, DW(0)));                             /*~ addi.w #$3000,d0 */
    QV_AT(0x023644) QV_BCC(qv_cond(c, QV_CC_MI), 0x023644, 0x023652);                          /*~ bmi.s $23652 */
    QV_AT(0x023646) qv_cmp<uint16_t>(c, 0x6000, DW(0));                                        /*~ cmpi.w #$6000,d0 */
    QV_AT(0x02364a) QV_BCC(qv_cond(c, QV_CC_CC), 0x02364a, 0x023652);                          /*~ bcc.s $23652 */
    QV_AT(0x02364c) qv_scc_at(rt, QV_CC_T, master_cand_in_view);                               /*~ st $10cf20 */
    QV_AT(0x023652) QV_RTS(0x023652);                                                          // rts
    QV_END(master_cand_events)
}

namespace {

const uint32_t state_jump_cases[] = {0x022ee0, 0x022ee4, 0x022ee6, 0x022eea, 0x022ef0, 0x022ef4};
const uint32_t front_flag_cases[] = {0x023222, 0x023228, 0x02322c, 0x023232, 0x023234, 0x023238, 0x02323c,
                                     0x023240, 0x023244, 0x023246, 0x02324a, 0x02324c, 0x023252};
const uint32_t max_apply_cases[] = {0x023384, 0x023388, 0x0233f8, 0x0233fc};
const uint32_t apply_cases[] = {0x023406, 0x02340e, 0x023414};
const uint32_t choose_alt_cases[] = {0x023416, 0x023420, 0x023424, 0x02342a, 0x02342e, 0x023430, 0x023434, 0x023436,
                                     0x02343c, 0x023442, 0x023444, 0x02344a, 0x02344c, 0x023452, 0x023456, 0x02345c,
                                     0x023460, 0x023464, 0x02346a, 0x02346e, 0x023476, 0x02347a};
const uint32_t pick_aside_cases[] = {0x02347e, 0x023484, 0x02348c, 0x023496, 0x02349e, 0x0234a2, 0x0234a4, 0x0234a6,
                                     0x0234ac, 0x0234ae, 0x0234b2, 0x0234b6, 0x0234b8, 0x0234bc, 0x0234c0, 0x0234c4,
                                     0x0234ca, 0x0234cc, 0x0234d2, 0x0234da, 0x0234de, 0x0234e0};
const uint32_t pick_free_cases[] = {0x0234e2, 0x0234e8, 0x0234f0, 0x0234f8, 0x0234fc, 0x0234fe, 0x023500,
                                    0x023504, 0x02350a, 0x02350c, 0x023512, 0x02351a, 0x02351e, 0x023520};
const uint32_t pick_min_cases[] = {0x023522, 0x023528, 0x023530, 0x023538, 0x02353c, 0x02353e, 0x023542,
                                   0x023548, 0x02354a, 0x023550, 0x023558, 0x02355c, 0x02355e};
const uint32_t pick_abeam_cases[] = {0x023560, 0x023566, 0x02356e, 0x023576, 0x02357a, 0x02357c, 0x023580,
                                     0x023586, 0x023588, 0x02358a, 0x02358e, 0x023590, 0x023592, 0x023598,
                                     0x02359a, 0x0235a0, 0x0235a8, 0x0235ac, 0x0235ae};
const uint32_t pick_max_cases[] = {0x0235b0, 0x0235b6, 0x0235c0, 0x0235c8, 0x0235cc, 0x0235ce, 0x0235d2,
                                   0x0235d8, 0x0235da, 0x0235e0, 0x0235e8, 0x0235ec, 0x0235ee};
const uint32_t events_cases[] = {0x0235f0, 0x0235f6, 0x0235fc, 0x023600, 0x023604, 0x023608, 0x02360c,
                                 0x02360e, 0x023610, 0x023612, 0x023616, 0x02361a, 0x02361e, 0x023620,
                                 0x023624, 0x023626, 0x02362a, 0x02362c, 0x023634, 0x023636, 0x02363a,
                                 0x023640, 0x023644, 0x023646, 0x02364a, 0x02364c, 0x023652};

}  // namespace

extern const qv_fn_desc master_waypoint_cands_fns[] = {
    {"master_special_state_jump", 0x022ee0, 0x022ef4, 6, master_special_state_jump, state_jump_cases, std::size(state_jump_cases)},
    {"master_cand_front_flag", 0x023222, 0x023252, 13, master_cand_front_flag, front_flag_cases, std::size(front_flag_cases)},
    {"master_cand_max_then_apply", 0x023384, 0x0233fc, 4, master_cand_max_then_apply, max_apply_cases, std::size(max_apply_cases)},
    {"master_cand_apply", 0x023406, 0x023414, 3, master_cand_apply, apply_cases, std::size(apply_cases)},
    {"master_cand_choose_alt", 0x023416, 0x02347a, 22, master_cand_choose_alt, choose_alt_cases, std::size(choose_alt_cases)},
    {"master_cand_pick_aside", 0x02347e, 0x0234e0, 22, master_cand_pick_aside, pick_aside_cases, std::size(pick_aside_cases)},
    {"master_cand_pick_free", 0x0234e2, 0x023520, 14, master_cand_pick_free, pick_free_cases, std::size(pick_free_cases)},
    {"master_cand_pick_min", 0x023522, 0x02355e, 13, master_cand_pick_min, pick_min_cases, std::size(pick_min_cases)},
    {"master_cand_pick_abeam", 0x023560, 0x0235ae, 19, master_cand_pick_abeam, pick_abeam_cases, std::size(pick_abeam_cases)},
    {"master_cand_pick_max", 0x0235b0, 0x0235ee, 13, master_cand_pick_max, pick_max_cases, std::size(pick_max_cases)},
    {"master_cand_events", 0x0235f0, 0x023652, 27, master_cand_events, events_cases, std::size(events_cases)},
};
extern const uint32_t master_waypoint_cands_fns_n = std::size(master_waypoint_cands_fns);
