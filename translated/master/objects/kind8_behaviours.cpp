// Kind 8's behaviour routines, reached only through the kind 8 behaviour
// table (ROM 0x021cda) with the record registers of the kind 8 manager
// (A2 = 0x904000, A3 = 0x107880, D4.w = the offset). Each sets the wanted
// heading (mirror -116), the movement mode (mirror -90) and the side drive
// targets (mirror -76/-74), counts the behaviour timer (mirror -94) down and
// chooses the next state (mirror -92): a fixed one, or a (state, timer) pair
// at random from a ROM pair table (the new seed's high word 0x100880 masked
// with 0x1c for 8 pairs or 0x0c for 4).
//
// A probe is the grid cell word at an angle and distance from the record
// (0x01d1de); non-zero means blocked. The lead bearing (0x0227f2) is the
// bearing to a point ahead of the own vehicle; the chase and flank routines
// add the wander offset mirror -112 to it.
#include <iterator>

#include "cpu68k/exec68k.h"
#include "cpu68k/qv_kit.h"

namespace {

constexpr uint32_t lead_bearing = 0x0227f2, grid_cell = 0x01d1de, random_ = 0x032f0c;
constexpr uint32_t rand_high = 0x100880, own_heading = 0x100106;
constexpr uint32_t target_ofs = 0x10cddc, target_dist = 0x10cdde, target_bearing = 0x10cde2;

#define SH(n) qv_ea_idx(A(2), n, D(4), true)   // shared record field
#define MI(n) qv_ea_idx(A(3), n, D(4), true)   // mirror record field
#define RDW(ea) qv_rd<uint16_t>(rt, ea)
#define MI_SET(n, v) qv_wr<uint16_t>(rt, MI(n), qv_move<uint16_t>(c, uint16_t(v)))
#define MI_DEC(n) qv_wr<uint16_t>(rt, MI(n), qv_sub<uint16_t>(c, 1, RDW(MI(n))))


// The random choice from the pair table in A0 (five instructions from X):
// the pair at the masked random word becomes the state and the timer.
#define RANDOM_PICK(X, L, MASK)                                                                             \
    QV_ATL(X, L##0) QV_JSR(X, (X) + 6, random_);                                   /*~ jsr $32f0c.l */     \
    QV_ATL((X) + 6, L##6) SET_DW(0, qv_load_at<uint16_t>(rt, rand_high));          /*~ move.w $100880,d0 */ \
    QV_ATL((X) + 12, L##12) SET_DW(0, qv_and<uint16_t>(c, MASK, DW(0)));           /*~ andi.w #mask,d0 */  \
    QV_ATL((X) + 16, L##16) qv_wr<uint16_t>(rt, MI(-92), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 0, D(0), true)))); \
                                                                                   /*~ move.w 0(a0,d0.w),-92(a3,d4.w) */ \
    QV_ATL((X) + 22, L##22) qv_wr<uint16_t>(rt, MI(-94), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 2, D(0), true)))); \
                                                                                   /*~ move.w 2(a0,d0.w),-94(a3,d4.w) */
// The same, then rts (six instructions).
#define RANDOM_PAIR(X, L, MASK) \
    RANDOM_PICK(X, L, MASK)     \
    QV_ATL((X) + 28, L##28) QV_RTS((X) + 28); /* rts */
// The table load before it: lea and the instruction without effect.
#define PAIR_TABLE(X, L, TABLE)                                                    \
    QV_ATL(X, L##0) SET_A(0, TABLE);                        /*~ lea table(pc),a0 */ \
    QV_ATL((X) + 4, L##4)                                   /*~ nop */
// The heading set-up with the wander offset (three instructions from X, a
// 4-byte call first).
#define LEAD_WITH_WANDER(X, L)                                                                     \
    QV_ATL(X, L##0) QV_JSR(X, (X) + 4, lead_bearing);                      /*~ jsr $227f2(pc) */   \
    QV_ATL((X) + 4, L##4) SET_DW(0, qv_add<uint16_t>(c, RDW(MI(-112)), DW(0))); /*~ add.w -112(a3,d4.w),d0 */ \
    QV_ATL((X) + 8, L##8) qv_wr<uint16_t>(rt, MI(-116), qv_move<uint16_t>(c, DW(0))); /*~ move.w d0,-116(a3,d4.w) */
// D0.w = shared +10 + OFFSET, D2.w = DIST, the grid cell, tested (five
// instructions, 16 bytes with a 4-byte call).
#define PROBE(X, L, OFFSET, DIST)                                                                      \
    QV_ATL(X, L##0) SET_DW(0, qv_move<uint16_t>(c, RDW(SH(10))));           /*~ move.w 10(a2,d4.w),d0 */ \
    QV_ATL((X) + 4, L##4) SET_DW(0, qv_add<uint16_t>(c, uint16_t(OFFSET), DW(0))); /*~ addi.w #offset,d0 */ \
    QV_ATL((X) + 8, L##8) SET_DW(2, qv_move<uint16_t>(c, DIST));            /*~ move.w #dist,d2 */       \
    QV_ATL((X) + 12, L##12) QV_JSR((X) + 12, (X) + 16, grid_cell);          /*~ jsr $1d1de(pc) */        \
    QV_ATL((X) + 16, L##16) qv_tst<uint16_t>(c, DW(0));                     /*~ tst.w d0 */

}  // namespace

// ---- chase ------------------------------------------------------------------

// Heads for the lead point (with wander), mode 12, or 4 while the heading is
// 0x1800 or more off it. When the timer runs out: a pair from the octant
// table of the record as the own vehicle sees it (0x021eb0, beyond a squared
// distance of 0x640000 0x021f90). Otherwise, near the own vehicle (below
// 0x400000, and in front of its heading within 0x1800 or below 0x90000):
// timer 50 and a side state, 44 (the + side) or 48 (the - side): the side
// towards the target record (or, with none, away from the own vehicle's
// heading) when its cell 0x300 away is free, else the other one unprobed.
uint32_t master_kind8_chase(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x021da0)
    // step: heading, mode and side targets
    LEAD_WITH_WANDER(0x021da0, h)
    QV_AT(0x021dac) MI_SET(-76, 0);                                                         /*~ move.w #0,-76(a3,d4.w) */
    QV_AT(0x021db2) MI_SET(-74, 0);                                                         /*~ move.w #0,-74(a3,d4.w) */
    QV_AT(0x021db8) MI_SET(-90, 12);                                                        /*~ move.w #12,-90(a3,d4.w) */
    QV_AT(0x021dbe) SET_DW(0, qv_move<uint16_t>(c, RDW(MI(-116))));                         /*~ move.w -116(a3,d4.w),d0 */
    QV_AT(0x021dc2) SET_DW(0, qv_sub<uint16_t>(c, RDW(SH(10)), DW(0)));                     /*~ sub.w 10(a2,d4.w),d0 */
    QV_AT(0x021dc6) QV_BCC(qv_cond(c, QV_CC_PL), 0x021dc6, 0x021dca);                       /*~ bpl.s $21dca */
    QV_AT(0x021dc8) SET_DW(0, qv_neg<uint16_t>(c, DW(0)));                                  /*~ neg.w d0 */
    QV_AT(0x021dca) qv_cmp<uint16_t>(c, 0x1800, DW(0));                                     /*~ cmpi.w #$1800,d0 */
    QV_AT(0x021dce) QV_BCC(qv_cond(c, QV_CC_CS), 0x021dce, 0x021dd6);                       /*~ bcs.s $21dd6 */
    QV_AT(0x021dd0) MI_SET(-90, 4);                                                         /*~ move.w #4,-90(a3,d4.w) */
    // step: the timer; run out: a pair by the octant
    QV_AT(0x021dd6) MI_DEC(-94);                                                            /*~ subq.w #1,-94(a3,d4.w) */
    QV_AT(0x021dda) QV_BCC(qv_cond(c, QV_CC_PL), 0x021dda, 0x021e26);                       /*~ bpl.s $21e26 */
    QV_AT(0x021ddc) SET_A(0, 0x021eb0);                                                     // lea $21eb0(pc),a0
    QV_AT(0x021de0)                                                                         /*~ nop */
    QV_AT(0x021de2) qv_cmp<uint32_t>(c, 0x640000, qv_rd<uint32_t>(rt, MI(64)));             /*~ cmpi.l #$640000,64(a3,d4.w) */
    QV_AT(0x021dea) QV_BCC(qv_cond(c, QV_CC_CS), 0x021dea, 0x021df2);                       /*~ bcs.s $21df2 */
    QV_AT(0x021dec) SET_A(0, 0x021f90);                                                     // lea $21f90(pc),a0
    QV_AT(0x021df0)                                                                         /*~ nop */
    QV_AT(0x021df2) SET_DW(0, qv_move<uint16_t>(c, RDW(MI(72))));                           /*~ move.w 72(a3,d4.w),d0 */
    QV_AT(0x021df6) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, own_heading), DW(0)));   /*~ sub.w $100106,d0 */
    QV_AT(0x021dfc) SET_DW(0, qv_rol<uint16_t>(c, DW(0), 5));                               // rol.w #5,d0
    QV_AT(0x021dfe) SET_DW(0, qv_and<uint16_t>(c, 0x1c, DW(0)));                            /*~ andi.w #$1c,d0 */
    QV_AT(0x021e02) SET_A(0, qv_rd<uint32_t>(rt, qv_ea_idx(A(0), 0, D(0), true)));          /*~ movea.l 0(a0,d0.w),a0 */
    RANDOM_PICK(0x021e06, o, 0x1c)
    QV_AT(0x021e22) QV_GOTO(0x021e22, 0x021eae);                                            /*~ bra.w $21eae */
    // step: near and in front (or very near): timer 50 and a side
    QV_AT(0x021e26) SET_D(2, qv_move<uint32_t>(c, qv_rd<uint32_t>(rt, MI(64))));             /*~ move.l 64(a3,d4.w),d2 */
    QV_AT(0x021e2a) qv_cmp<uint32_t>(c, 0x400000, D(2));                                    /*~ cmpi.l #$400000,d2 */
    QV_AT(0x021e30) QV_BCC(qv_cond(c, QV_CC_CC), 0x021e30, 0x021eae);                       /*~ bcc.s $21eae */
    QV_AT(0x021e32) SET_DW(0, qv_move<uint16_t>(c, RDW(MI(72))));                           /*~ move.w 72(a3,d4.w),d0 */
    QV_AT(0x021e36) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, own_heading), DW(0)));   /*~ sub.w $100106,d0 */
    QV_AT(0x021e3c) QV_BCC(qv_cond(c, QV_CC_PL), 0x021e3c, 0x021e40);                       /*~ bpl.s $21e40 */
    QV_AT(0x021e3e) SET_DW(0, qv_neg<uint16_t>(c, DW(0)));                                  /*~ neg.w d0 */
    QV_AT(0x021e40) qv_cmp<uint16_t>(c, 0x1800, DW(0));                                     /*~ cmpi.w #$1800,d0 */
    QV_AT(0x021e44) QV_BCC(qv_cond(c, QV_CC_CS), 0x021e44, 0x021e4e);                       /*~ bcs.s $21e4e */
    QV_AT(0x021e46) qv_cmp<uint32_t>(c, 0x90000, D(2));                                     /*~ cmpi.l #$90000,d2 */
    QV_AT(0x021e4c) QV_BCC(qv_cond(c, QV_CC_CC), 0x021e4c, 0x021eae);                       /*~ bcc.s $21eae */
    QV_AT(0x021e4e) MI_SET(-94, 50);                                                        /*~ move.w #50,-94(a3,d4.w) */
    // step: the preferred side
    QV_AT(0x021e54) qv_tst_at<uint16_t>(rt, target_ofs);                                    /*~ tst.w $10cddc */
    QV_AT(0x021e5a) QV_BCC(qv_cond(c, QV_CC_PL), 0x021e5a, 0x021e68);                       /*~ bpl.s $21e68 */
    QV_AT(0x021e5c) SET_DW(0, qv_move<uint16_t>(c, RDW(MI(72))));                           /*~ move.w 72(a3,d4.w),d0 */
    QV_AT(0x021e60) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, own_heading), DW(0)));   /*~ sub.w $100106,d0 */
    QV_AT(0x021e66) QV_GOTO(0x021e66, 0x021e72);                                            /*~ bra.s $21e72 */
    QV_AT(0x021e68) SET_DW(0, qv_load_at<uint16_t>(rt, target_bearing));                    /*~ move.w $10cde2,d0 */
    QV_AT(0x021e6e) SET_DW(0, qv_sub<uint16_t>(c, RDW(SH(10)), DW(0)));                     /*~ sub.w 10(a2,d4.w),d0 */
    QV_AT(0x021e72) qv_tst<uint16_t>(c, DW(0));                                             /*~ tst.w d0 */
    QV_AT(0x021e74) QV_BCCL(qv_cond(c, QV_CC_PL), 0x021e74, 0x021e94, m0);                      /*~ bpl.w $21e94 */
    // step: the + side probed: blocked gives 48, free 44
    PROBE(0x021e78, p, 0x4000, 0x0300)
    QV_AT(0x021e8a) QV_BCC(qv_cond(c, QV_CC_EQ), 0x021e8a, 0x021ea8);                       /*~ beq.s $21ea8 */
    QV_AT(0x021e8c) MI_SET(-92, 48);                                                        /*~ move.w #48,-92(a3,d4.w) */
    QV_AT(0x021e92) QV_RTS(0x021e92);                                                       // rts
    // step: the - side probed: blocked gives 44, free 48
    PROBE(0x021e94, m, 0xc000, 0x0300)
    QV_AT(0x021ea6) QV_BCC(qv_cond(c, QV_CC_EQ), 0x021ea6, 0x021e8c);                       /*~ beq.s $21e8c */
    QV_AT(0x021ea8) MI_SET(-92, 44);                                                        /*~ move.w #44,-92(a3,d4.w) */
    QV_AT(0x021eae) QV_RTS(0x021eae);                                                       // rts
    QV_END(master_kind8_chase)
}

// Heads for the lead point (with wander), mode 4; a pair from 0x022058 when
// the timer runs out.
uint32_t master_kind8_chase_timed(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x022010)
    LEAD_WITH_WANDER(0x022010, h)
    QV_AT(0x02201c) MI_SET(-76, 0);                                                         /*~ move.w #0,-76(a3,d4.w) */
    QV_AT(0x022022) MI_SET(-74, 0);                                                         /*~ move.w #0,-74(a3,d4.w) */
    QV_AT(0x022028) MI_SET(-90, 4);                                                         /*~ move.w #4,-90(a3,d4.w) */
    QV_AT(0x02202e) MI_DEC(-94);                                                            /*~ subq.w #1,-94(a3,d4.w) */
    QV_AT(0x022032) QV_BCCL(qv_cond(c, QV_CC_PL), 0x022032, 0x022056, r28);                /*~ bpl.s $22056 */
    PAIR_TABLE(0x022034, t, 0x022058)
    RANDOM_PAIR(0x02203a, r, 0x1c)
    QV_END(master_kind8_chase_timed)
}

namespace {

// ---- flank ------------------------------------------------------------------

// Heads for the lead point (with wander), mode 4, side targets +-40. A target
// record nearer than 0x40000 within 0x2000..0x5fff on the member's side of
// the heading, or the timer run out: a pair from the first table. Otherwise
// a blocked cell on that side (0x100 or 0x300 away) turns it away: the fixed
// state after state 8 / 12, else a pair from the second table.
struct flank_desc {
    uint32_t entry;
    int16_t side;            // mirror -76/-74
    uint16_t window;         // added to the target's bearing off the heading
    uint16_t probe;          // the probed side
    uint16_t came_from;      // mirror -28 that gives the fixed state
    uint16_t fixed_state;
};
constexpr flank_desc flank_a{0x022078, 40, 0xe000, 0x4000, 8, 28};
constexpr flank_desc flank_b{0x022176, -40, 0x6000, 0xc000, 12, 24};

template <const flank_desc& K>
uint32_t master_kind8_flank_body(uint32_t pc) {
    constexpr uint32_t E = K.entry;
    QV_BEGIN(qvm_rt, E)
    // step: heading, mode and side targets
    LEAD_WITH_WANDER(E, h)
    QV_ATL(E + 12, l12) MI_SET(-90, 4);                                                     /*~ move.w #4,-90(a3,d4.w) */
    QV_ATL(E + 18, l18) MI_SET(-76, K.side);                                                /*~ move.w #side,-76(a3,d4.w) */
    QV_ATL(E + 24, l24) MI_SET(-74, K.side);                                                /*~ move.w #side,-74(a3,d4.w) */
    // step: a near target on this side
    QV_ATL(E + 30, l30) SET_D(0, qv_load_at<uint32_t>(rt, target_dist));                    /*~ move.l $10cdde,d0 */
    QV_ATL(E + 36, l36) qv_cmp<uint32_t>(c, 0x40000, D(0));                                 /*~ cmpi.l #$40000,d0 */
    QV_ATL(E + 42, l42) QV_BCCL(qv_cond(c, QV_CC_CC), E + 42, E + 106, l106);               /*~ bcc.w */
    QV_ATL(E + 46, l46) SET_DW(0, qv_load_at<uint16_t>(rt, target_bearing));                /*~ move.w $10cde2,d0 */
    QV_ATL(E + 52, l52) SET_DW(0, qv_sub<uint16_t>(c, RDW(SH(10)), DW(0)));                 /*~ sub.w 10(a2,d4.w),d0 */
    QV_ATL(E + 56, l56) SET_DW(0, qv_add<uint16_t>(c, K.window, DW(0)));                    /*~ addi.w #window,d0 */
    QV_ATL(E + 60, l60) qv_cmp<uint16_t>(c, 0x4000, DW(0));                                 /*~ cmpi.w #$4000,d0 */
    QV_ATL(E + 64, l64) QV_BCCL(qv_cond(c, QV_CC_CS), E + 64, E + 112, t0);                 /*~ bcs.s */
    // step: the cells on this side, 0x100 and 0x300 away
    PROBE(E + 66, p, K.probe, 0x0100)
    QV_ATL(E + 84, l84) QV_BCCL(qv_cond(c, QV_CC_NE), E + 84, E + 148, l148);               /*~ bne.s */
    PROBE(E + 86, q, K.probe, 0x0300)
    QV_ATL(E + 104, l104) QV_BCCL(qv_cond(c, QV_CC_NE), E + 104, E + 148, l148);            /*~ bne.s */
    // step: the timer; run out: a pair from the first table
    QV_ATL(E + 106, l106) MI_DEC(-94);                                                      /*~ subq.w #1,-94(a3,d4.w) */
    QV_ATL(E + 110, l110) QV_BCCL(qv_cond(c, QV_CC_PL), E + 110, E + 146, r28);             /*~ bpl.s */
    PAIR_TABLE(E + 112, t, E + 0xce)
    RANDOM_PAIR(E + 118, r, 0x1c)
    // step: turned away: the fixed state, or a pair from the second table
    QV_ATL(E + 148, l148) qv_cmp<uint16_t>(c, K.came_from, RDW(MI(-28)));                   /*~ cmpi.w #from,-28(a3,d4.w) */
    QV_ATL(E + 154, l154) QV_BCCL(qv_cond(c, QV_CC_NE), E + 154, E + 170, u0);              /*~ bne.s */
    QV_ATL(E + 156, l156) MI_SET(-92, K.fixed_state);                                       /*~ move.w #state,-92(a3,d4.w) */
    QV_ATL(E + 162, l162) MI_SET(-94, 60);                                                  /*~ move.w #60,-94(a3,d4.w) */
    QV_ATL(E + 168, l168) QV_RTS(E + 168);                                                  // rts
    PAIR_TABLE(E + 170, u, E + 0xee)
    RANDOM_PAIR(E + 176, s, 0x0c)
    QV_END((master_kind8_flank_body<K>))
}

// ---- veer -------------------------------------------------------------------

// Heads for the lead point (no wander), side targets +-24 or +-32, mode
// MODE_NEAR, or MODE_FAR while 0x1400 or more off it. A blocked cell 0x300
// away at the member's angle: a pair from its table. Otherwise, nearer than
// 0x40000 and facing the own vehicle within 0x1000, or the timer run out:
// state 12 or 8 for 30 frames.
struct veer_desc {
    uint32_t entry;
    int16_t side;
    uint16_t mode_near, mode_far;
    uint16_t probe;
    uint16_t state;
};
constexpr veer_desc veer_a{0x0223ae, -24, 12, 32, 0xf000, 12};
constexpr veer_desc veer_b{0x022462, 24, 12, 32, 0x1000, 8};
constexpr veer_desc veer_wide{0x022616, -32, 8, 40, 0x9800, 12};
constexpr veer_desc veer_wide_b{0x0226ca, 32, 8, 40, 0x6800, 8};

template <const veer_desc& K>
uint32_t master_kind8_veer_body(uint32_t pc) {
    constexpr uint32_t E = K.entry;
    QV_BEGIN(qvm_rt, E)
    // step: heading, side targets and mode
    QV_ATL(E, l0) QV_JSR(E, E + 6, lead_bearing);                                           /*~ jsr $227f2.l */
    QV_ATL(E + 6, l6) qv_wr<uint16_t>(rt, MI(-116), qv_move<uint16_t>(c, DW(0)));           /*~ move.w d0,-116(a3,d4.w) */
    QV_ATL(E + 10, l10) MI_SET(-76, K.side);                                                /*~ move.w #side,-76(a3,d4.w) */
    QV_ATL(E + 16, l16) MI_SET(-74, K.side);                                                /*~ move.w #side,-74(a3,d4.w) */
    QV_ATL(E + 22, l22) MI_SET(-90, K.mode_near);                                           /*~ move.w #mode,-90(a3,d4.w) */
    QV_ATL(E + 28, l28) SET_DW(0, qv_sub<uint16_t>(c, RDW(SH(10)), DW(0)));                 /*~ sub.w 10(a2,d4.w),d0 */
    QV_ATL(E + 32, l32) QV_BCCL(qv_cond(c, QV_CC_PL), E + 32, E + 36, l36);                 /*~ bpl.s */
    QV_ATL(E + 34, l34) SET_DW(0, qv_neg<uint16_t>(c, DW(0)));                              /*~ neg.w d0 */
    QV_ATL(E + 36, l36) qv_cmp<uint16_t>(c, 0x1400, DW(0));                                 /*~ cmpi.w #$1400,d0 */
    QV_ATL(E + 40, l40) QV_BCCL(qv_cond(c, QV_CC_CS), E + 40, E + 48, l48);                 /*~ bcs.s */
    QV_ATL(E + 42, l42) MI_SET(-90, K.mode_far);                                            /*~ move.w #mode,-90(a3,d4.w) */
    // step: the cell at the member's angle; blocked: a pair
    QV_ATL(E + 48, l48) SET_DW(0, qv_move<uint16_t>(c, RDW(SH(10))));                       /*~ move.w 10(a2,d4.w),d0 */
    QV_ATL(E + 52, l52) SET_DW(0, qv_add<uint16_t>(c, K.probe, DW(0)));                     /*~ addi.w #angle,d0 */
    QV_ATL(E + 56, l56) SET_DW(2, qv_move<uint16_t>(c, 0x0300));                            /*~ move.w #$300,d2 */
    QV_ATL(E + 60, l60) QV_JSR(E + 60, E + 66, grid_cell);                                  /*~ jsr $1d1de.l */
    QV_ATL(E + 66, l66) qv_tst<uint16_t>(c, DW(0));                                         /*~ tst.w d0 */
    QV_ATL(E + 68, l68) QV_BCCL(qv_cond(c, QV_CC_EQ), E + 68, E + 106, l106);               /*~ beq.s */
    PAIR_TABLE(E + 70, t, E + 0xa4)
    RANDOM_PAIR(E + 76, r, 0x0c)
    // step: near: facing the own vehicle?
    QV_ATL(E + 106, l106) SET_D(0, qv_move<uint32_t>(c, qv_rd<uint32_t>(rt, MI(64))));      /*~ move.l 64(a3,d4.w),d0 */
    QV_ATL(E + 110, l110) qv_cmp<uint32_t>(c, 0x40000, D(0));                               /*~ cmpi.l #$40000,d0 */
    QV_ATL(E + 116, l116) QV_BCCL(qv_cond(c, QV_CC_CS), E + 116, E + 126, l126);            /*~ bcs.s */
    // step: the timer; run out: the fixed state
    QV_ATL(E + 118, l118) MI_DEC(-94);                                                      /*~ subq.w #1,-94(a3,d4.w) */
    QV_ATL(E + 122, l122) QV_BCCL(qv_cond(c, QV_CC_PL), E + 122, E + 104, r28);             /*~ bpl.s */
    QV_ATL(E + 124, l124) QV_GOTOL(E + 124, E + 150, l150);                                 /*~ bra.s */
    QV_ATL(E + 126, l126) SET_DW(0, qv_move<uint16_t>(c, RDW(MI(72))));                     /*~ move.w 72(a3,d4.w),d0 */
    QV_ATL(E + 130, l130) SET_DW(0, qv_add<uint16_t>(c, 0x8000, DW(0)));                    /*~ addi.w #$8000,d0 */
    QV_ATL(E + 134, l134) SET_DW(0, qv_sub<uint16_t>(c, RDW(SH(10)), DW(0)));               /*~ sub.w 10(a2,d4.w),d0 */
    QV_ATL(E + 138, l138) QV_BCCL(qv_cond(c, QV_CC_PL), E + 138, E + 142, l142);            /*~ bpl.s */
    QV_ATL(E + 140, l140) SET_DW(0, qv_neg<uint16_t>(c, DW(0)));                            /*~ neg.w d0 */
    QV_ATL(E + 142, l142) qv_cmp<uint16_t>(c, 0x1000, DW(0));                               /*~ cmpi.w #$1000,d0 */
    QV_ATL(E + 146, l146) QV_BCCL(qv_cond(c, QV_CC_CS), E + 146, E + 124, l124);            /*~ bcs.s */
    QV_ATL(E + 148, l148) QV_GOTOL(E + 148, E + 118, l118);                                 /*~ bra.s */
    QV_ATL(E + 150, l150) MI_SET(-92, K.state);                                             /*~ move.w #state,-92(a3,d4.w) */
    QV_ATL(E + 156, l156) MI_SET(-94, 30);                                                  /*~ move.w #30,-94(a3,d4.w) */
    QV_ATL(E + 162, l162) QV_RTS(E + 162);                                                  // rts
    QV_END((master_kind8_veer_body<K>))
}

// ---- break off --------------------------------------------------------------

// Heads 0x1800 to one side of the lead bearing of the last state change
// (mirror -38), mode 0, no side drive. The cell 0x300 ahead blocked: state 0
// for 40 frames. Otherwise the timer run out, or the own vehicle aiming at
// the record for LIMIT frames (mirror -34): a pair from its table.
struct break_desc {
    uint32_t entry;
    uint16_t turn;
    uint16_t limit;
};
constexpr break_desc break_a{0x022516, 0x1800, 20};
constexpr break_desc break_b{0x022596, 0xe800, 30};

template <const break_desc& K>
uint32_t master_kind8_break_off_body(uint32_t pc) {
    constexpr uint32_t E = K.entry;
    QV_BEGIN(qvm_rt, E)
    // step: heading, side targets and mode
    QV_ATL(E, l0) SET_DW(0, qv_move<uint16_t>(c, RDW(MI(-38))));                            /*~ move.w -38(a3,d4.w),d0 */
    QV_ATL(E + 4, l4) SET_DW(0, qv_add<uint16_t>(c, K.turn, DW(0)));                        /*~ addi.w #turn,d0 */
    QV_ATL(E + 8, l8) qv_wr<uint16_t>(rt, MI(-116), qv_move<uint16_t>(c, DW(0)));           /*~ move.w d0,-116(a3,d4.w) */
    QV_ATL(E + 12, l12) MI_SET(-76, 0);                                                     /*~ move.w #0,-76(a3,d4.w) */
    QV_ATL(E + 18, l18) MI_SET(-74, 0);                                                     /*~ move.w #0,-74(a3,d4.w) */
    QV_ATL(E + 24, l24) MI_SET(-90, 0);                                                     /*~ move.w #0,-90(a3,d4.w) */
    // step: the cell ahead
    QV_ATL(E + 30, l30) SET_DW(0, qv_move<uint16_t>(c, RDW(SH(10))));                       /*~ move.w 10(a2,d4.w),d0 */
    QV_ATL(E + 34, l34) SET_DW(2, qv_move<uint16_t>(c, 0x0300));                            /*~ move.w #$300,d2 */
    QV_ATL(E + 38, l38) QV_JSR(E + 38, E + 42, grid_cell);                                  /*~ jsr $1d1de(pc) */
    QV_ATL(E + 42, l42) qv_tst<uint16_t>(c, DW(0));                                         /*~ tst.w d0 */
    QV_ATL(E + 44, l44) QV_BCCL(qv_cond(c, QV_CC_NE), E + 44, E + 98, l98);                 /*~ bne.s */
    // step: aimed at long enough, or the timer run out: a pair
    QV_ATL(E + 46, l46) SET_DW(0, qv_move<uint16_t>(c, RDW(MI(-34))));                      /*~ move.w -34(a3,d4.w),d0 */
    QV_ATL(E + 50, l50) qv_cmp<uint16_t>(c, K.limit, DW(0));                                /*~ cmpi.w #limit,d0 */
    QV_ATL(E + 54, l54) QV_BCCL(qv_cond(c, QV_CC_CC), E + 54, E + 62, t0);                  /*~ bcc.s */
    QV_ATL(E + 56, l56) MI_DEC(-94);                                                        /*~ subq.w #1,-94(a3,d4.w) */
    QV_ATL(E + 60, l60) QV_BCCL(qv_cond(c, QV_CC_PL), E + 60, E + 96, r28);                 /*~ bpl.s */
    PAIR_TABLE(E + 62, t, E + 0x70)
    RANDOM_PAIR(E + 68, r, 0x0c)
    // step: blocked ahead: state 0 for 40 frames
    QV_ATL(E + 98, l98) MI_SET(-92, 0);                                                     /*~ move.w #0,-92(a3,d4.w) */
    QV_ATL(E + 104, l104) MI_SET(-94, 40);                                                  /*~ move.w #40,-94(a3,d4.w) */
    QV_ATL(E + 110, l110) QV_GOTOL(E + 110, E + 96, r28);                                   /*~ bra.s */
    QV_END((master_kind8_break_off_body<K>))
}

#define LEAD_CASES(X) X, X + 4, X + 8
#define PROBE_CASES(X) X, X + 4, X + 8, X + 12, X + 16
#define TABLE_CASES(X) X, X + 4
#define RANDOM_CASES(X) X, X + 6, X + 12, X + 16, X + 22, X + 28

const uint32_t chase_cases[] = {
    LEAD_CASES(0x021da0), 0x021dac, 0x021db2, 0x021db8, 0x021dbe, 0x021dc2, 0x021dc6, 0x021dc8, 0x021dca, 0x021dce,
    0x021dd0, 0x021dd6, 0x021dda, 0x021ddc, 0x021de0, 0x021de2, 0x021dea, 0x021dec, 0x021df0, 0x021df2, 0x021df6,
    0x021dfc, 0x021dfe, 0x021e02, 0x021e06, 0x021e0c, 0x021e12, 0x021e16, 0x021e1c, 0x021e22, 0x021e26, 0x021e2a,
    0x021e30, 0x021e32, 0x021e36, 0x021e3c, 0x021e3e, 0x021e40, 0x021e44, 0x021e46, 0x021e4c, 0x021e4e, 0x021e54,
    0x021e5a, 0x021e5c, 0x021e60, 0x021e66, 0x021e68, 0x021e6e, 0x021e72, 0x021e74, PROBE_CASES(0x021e78),
    0x021e8a, 0x021e8c, 0x021e92, PROBE_CASES(0x021e94), 0x021ea6, 0x021ea8, 0x021eae};
const uint32_t chase_timed_cases[] = {LEAD_CASES(0x022010), 0x02201c, 0x022022, 0x022028, 0x02202e, 0x022032,
                                      TABLE_CASES(0x022034), RANDOM_CASES(0x02203a)};
#define FLANK_CASES(E)                                                                                       \
    LEAD_CASES(E), E + 12, E + 18, E + 24, E + 30, E + 36, E + 42, E + 46, E + 52, E + 56, E + 60, E + 64,   \
        PROBE_CASES(E + 66), E + 84, PROBE_CASES(E + 86), E + 104, E + 106, E + 110, TABLE_CASES(E + 112),     \
        RANDOM_CASES(E + 118), E + 148, E + 154, E + 156, E + 162, E + 168, TABLE_CASES(E + 170),             \
        RANDOM_CASES(E + 176)
const uint32_t flank_a_cases[] = {FLANK_CASES(0x022078)};
const uint32_t flank_b_cases[] = {FLANK_CASES(0x022176)};
#define VEER_CASES(E)                                                                                        \
    E, E + 6, E + 10, E + 16, E + 22, E + 28, E + 32, E + 34, E + 36, E + 40, E + 42, E + 48, E + 52, E + 56,  \
        E + 60, E + 66, E + 68, TABLE_CASES(E + 70), RANDOM_CASES(E + 76), E + 106, E + 110, E + 116, E + 118, \
        E + 122, E + 124, E + 126, E + 130, E + 134, E + 138, E + 140, E + 142, E + 146, E + 148, E + 150,     \
        E + 156, E + 162
const uint32_t veer_a_cases[] = {VEER_CASES(0x0223ae)};
const uint32_t veer_b_cases[] = {VEER_CASES(0x022462)};
const uint32_t veer_wide_cases[] = {VEER_CASES(0x022616)};
const uint32_t veer_wide_b_cases[] = {VEER_CASES(0x0226ca)};
#define BREAK_CASES(E)                                                                                      \
    E, E + 4, E + 8, E + 12, E + 18, E + 24, E + 30, E + 34, E + 38, E + 42, E + 44, E + 46, E + 50, E + 54,  \
        E + 56, E + 60, TABLE_CASES(E + 62), RANDOM_CASES(E + 68), E + 98, E + 104, E + 110
const uint32_t break_a_cases[] = {BREAK_CASES(0x022516)};
const uint32_t break_b_cases[] = {BREAK_CASES(0x022596)};

// The ROM bytes between the chase routine's tables and the timed chase,
// decoded as instructions that run on into it; no caller enters there.
constexpr x68_stretch rows[] = {
    x68_row(0x021fb0, 0x021fb0, 0x02200c, 23, X68_RUNS_ON, 0x022010),
};

}  // namespace

extern const qv_fn_desc master_kind8_behaviours_fns[] = {
    {"master_kind8_chase", 0x021da0, 0x021eae, 69, master_kind8_chase, chase_cases, std::size(chase_cases)},
    x68_stretch_desc<&qvm_rt, rows, 0>("master_kind8_chase_timed_data"),
    {"master_kind8_chase_timed", 0x022010, 0x022056, 16, master_kind8_chase_timed, chase_timed_cases, std::size(chase_timed_cases)},
    {"master_kind8_flank", 0x022078, 0x022144, 49, master_kind8_flank_body<flank_a>, flank_a_cases, std::size(flank_a_cases)},
    {"master_kind8_flank_b", 0x022176, 0x022242, 49, master_kind8_flank_body<flank_b>, flank_b_cases, std::size(flank_b_cases)},
    {"master_kind8_veer", 0x0223ae, 0x022450, 42, master_kind8_veer_body<veer_a>, veer_a_cases, std::size(veer_a_cases)},
    {"master_kind8_veer_b", 0x022462, 0x022504, 42, master_kind8_veer_body<veer_b>, veer_b_cases, std::size(veer_b_cases)},
    {"master_kind8_break_off", 0x022516, 0x022584, 27, master_kind8_break_off_body<break_a>, break_a_cases, std::size(break_a_cases)},
    {"master_kind8_break_off_b", 0x022596, 0x022604, 27, master_kind8_break_off_body<break_b>, break_b_cases, std::size(break_b_cases)},
    {"master_kind8_veer_wide", 0x022616, 0x0226b8, 42, master_kind8_veer_body<veer_wide>, veer_wide_cases, std::size(veer_wide_cases)},
    {"master_kind8_veer_wide_b", 0x0226ca, 0x02276c, 42, master_kind8_veer_body<veer_wide_b>, veer_wide_b_cases, std::size(veer_wide_b_cases)},
};
extern const uint32_t master_kind8_behaviours_fns_n = std::size(master_kind8_behaviours_fns);
