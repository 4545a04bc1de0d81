// The pursue behaviour of object kinds 1-7, reached only through the kinds'
// behaviour tables. One call:
//   - aims the record (mirror -116) at the bearing its aiming routine gives
//     (kinds 1-5: the lead point ahead of the cabinet's vehicle; kinds 6 and
//     7: their own lead bearings) plus the wander offset (mirror -112),
//     clears the second drive targets (mirror -76, -74) and leaves 12 in
//     mirror -90, or the kind's large-error value when the aim lies 0x1800
//     or more off the heading (kind 6 also when the own vehicle moves fast
//     across the record's heading);
//   - counts the behaviour timer (mirror -94) down; when it runs out the next
//     selector and timer come from the near or far sector table (split by
//     mirror +64), the list of the octant of mirror +72 - own heading, the
//     entry by three bits of the new seed (kind 5: the near table is the
//     arena's, from a list of longs indexed by the arena word);
//   - while the timer runs, breaks off when the record is within the kind's
//     range and in the own vehicle's forward sector (within 0x1800 of its
//     heading) or nearer than 768 units anywhere: a new timer and selector
//     44 (plus side) or 48 (minus side). The preferred side comes from the
//     found record's bearing (kind block +6) against the heading, or without
//     one from the own vehicle's bearing; only that side is probed on the
//     stage grid, and an occupied cell gives the other side's selector.
// Kind 2 draws first: one break-off in four is selector 32 with timer 60.
// Kind 4 has no forward sector: inside its range only below 768 units does it
// break off, otherwise selector 4 with timer 120. Kind 5 prefers by its own
// bearing to the own vehicle (0x101c50) and takes both break-off selectors
// from arena-indexed word tables.
//
// Record registers: A2 = 0x904000, A3 = 0x107880, D4.w = the offset.
#include <array>
#include <iterator>

#include "cpu68k/qv_kit.h"

namespace {

constexpr uint32_t angle_to_cabinet_vehicle = 0x01cb8e;
constexpr uint32_t kind6_lead_bearing = 0x0207c4;
constexpr uint32_t kind7_lead_bearing = 0x02196a;
constexpr uint32_t vehicle2_lateral = 0x0208ac;
constexpr uint32_t grid_cell_at_heading = 0x01d1de;
constexpr uint32_t random_next = 0x032f0c;
constexpr uint32_t own_heading = 0x100106;
constexpr uint32_t seed_high = 0x100880;
constexpr uint32_t arena_word = 0x900210;
constexpr uint32_t kind5_bearing = 0x101c50;

enum pursue_form {
    PURSUE_PLAIN,       // kinds 1, 3, 7
    PURSUE_DRAW,        // kind 2: a draw before the break-off
    PURSUE_NEAR_ONLY,   // kind 4: no forward sector
    PURSUE_ARENA,       // kind 5: arena tables, own-vehicle side
    PURSUE_LATERAL,     // kind 6: the lateral speed test
};

struct pursue_desc {
    uint32_t entry;
    uint32_t aim;          // the bearing routine called first
    uint16_t large;        // mirror -90 for a large heading error
    uint32_t near_table;   // kind 5: the list of the arenas' near tables
    uint32_t far_table;
    uint32_t split;        // mirror +64 from which the far table is taken
    uint32_t range;        // break-off range (mirror +64 below)
    uint16_t timer;        // break-off timer
    uint32_t block;        // kind block: +0 the found record, +6 its bearing
    uint16_t probe;        // probe angle either side of the heading
    uint32_t plus_sel, minus_sel;   // kind 5: the selector tables by arena
    pursue_form form;
};

constexpr pursue_desc pursue_k1{0x018364, angle_to_cabinet_vehicle, 4, 0x018482, 0x018562, 0x00400000, 0x00240000,
                                60, 0x10cc72, 0x4000, 0, 0, PURSUE_PLAIN};
constexpr pursue_desc pursue_k2{0x0194aa, angle_to_cabinet_vehicle, 4, 0x0195da, 0x0196ba, 0x00510000, 0x00400000,
                                90, 0x10cc9e, 0x4000, 0, 0, PURSUE_DRAW};
constexpr pursue_desc pursue_k3{0x01a3d0, angle_to_cabinet_vehicle, 32, 0x01a4e0, 0x01a5c0, 0x00640000, 0x00400000,
                                60, 0x10ccca, 0x6800, 0, 0, PURSUE_PLAIN};
constexpr pursue_desc pursue_k4{0x01b320, angle_to_cabinet_vehicle, 4, 0x01b42a, 0x01b50a, 0x00640000, 0x00240000,
                                90, 0x10ccf4, 0x6800, 0, 0, PURSUE_NEAR_ONLY};
constexpr pursue_desc pursue_k5{0x01e8fc, angle_to_cabinet_vehicle, 32, 0x01ea46, 0x01ebe6, 0x00400000, 0x00190000,
                                40, 0, 0x4000, 0x01ea26, 0x01ea36, PURSUE_ARENA};
constexpr pursue_desc pursue_k6{0x01f94c, kind6_lead_bearing, 32, 0x01fa70, 0x01fb50, 0x00400000, 0x00400000,
                                30, 0x10cd86, 0x4000, 0, 0, PURSUE_LATERAL};
constexpr pursue_desc pursue_k7{0x020bd0, kind7_lead_bearing, 4, 0x020ce0, 0x020dc0, 0x00640000, 0x00400000,
                                90, 0x10cdb2, 0x4000, 0, 0, PURSUE_PLAIN};


}  // namespace

#define MIR(d) qv_ea_idx(A(3), d, D(4), true)
#define REC(d) qv_ea_idx(A(2), d, D(4), true)
#define MIR_W(d) qv_rd<uint16_t>(rt, MIR(d))
#define REC_W(d) qv_rd<uint16_t>(rt, REC(d))
#define MIR_SET(d, v) qv_wr<uint16_t>(rt, MIR(d), qv_move<uint16_t>(c, uint16_t(v)))
#define A0_W(d) qv_rd<uint16_t>(rt, qv_ea_idx(A(0), d, D(0), true))

// Probe at heading OP probe, 0x0300 ahead (probe distance factor).
#define PURSUE_PROBE(AT, OP, L)                                                                             \
    QV_ATL(AT, L##_0) SET_DW(0, qv_move<uint16_t>(c, REC_W(10)));                 /* move.w 10(a2,d4.w),d0 */      \
    QV_ATL(AT + 4, L##_4) SET_DW(0, qv_##OP<uint16_t>(c, K.probe, DW(0)));        /* addi.w or subi.w #probe,d0 */\
    QV_ATL(AT + 8, L##_8) SET_DW(2, qv_move<uint16_t>(c, 0x0300));                /* move.w #$300,d2 */            \
    QV_ATL(AT + 12, L##_12) QV_JSR(AT + 12, AT + 16, grid_cell_at_heading);       /* jsr master_grid_cell_at_heading */ \
    QV_ATL(AT + 16, L##_16) qv_tst<uint16_t>(c, DW(0));                           /* tst.w d0 */

// The return and the break-off: every form has one of each (its own label).
#define PURSUE_TO_RETURN(AT) QV_GOTOL(AT, RET, l_ret)
#define PURSUE_TO_BREAK_OFF(AT) QV_GOTOL(AT, X, l_break)

// The constants of a copy.
#define PURSUE_CONSTS(K)                                                                           \
    constexpr uint32_t E = K.entry;                                                                \
    constexpr bool LATERAL = K.form == PURSUE_LATERAL, ARENA = K.form == PURSUE_ARENA;             \
    constexpr bool DRAW = K.form == PURSUE_DRAW, NEAR_ONLY = K.form == PURSUE_NEAR_ONLY;           \
    constexpr uint32_t T = E + 0x36 + (LATERAL ? 0x14 : 0);              /* the timer */           \
    constexpr uint32_t S = T + 0x0C + (ARENA ? 0x0E : 0);                /* the table split */     \
    constexpr uint32_t O = S + 0x10;                                     /* the octant */          \
    constexpr uint32_t R = O + 0x34;                                     /* timer running */       \
    constexpr uint32_t X = R + (NEAR_ONLY ? 0x0E : 0x2A);                /* the break-off */       \
    constexpr uint32_t B = X + (DRAW ? 0x18 : NEAR_ONLY ? 0x1C : 6);     /* the side choice */     \
    constexpr uint32_t RET = ARENA ? X + 0x6A : B + 0x58;                /* the return */          \
    (void)B, (void)RET;

#define PURSUE_HEAD(K, E)                                                                                                    \
    /* step: aim at the bearing plus the wander offset */                                                                    \
    QV_ATL(E, l_aim) QV_JSR(E, E + 0x04, K.aim);                                               /* jsr aim */                 \
    QV_ATL(E + 0x04, l04) SET_DW(0, qv_add<uint16_t>(c, MIR_W(-112), DW(0)));                  /* add.w -112(a3,d4.w),d0 */  \
    QV_ATL(E + 0x08, l08) qv_wr<uint16_t>(rt, MIR(-116), qv_move<uint16_t>(c, DW(0)));         /* move.w d0,-116(a3,d4.w) */ \
    QV_ATL(E + 0x0C, l0c) MIR_SET(-76, 0);                                                     /* move.w #0,-76(a3,d4.w) */  \
    QV_ATL(E + 0x12, l12) MIR_SET(-74, 0);                                                     /* move.w #0,-74(a3,d4.w) */  \
    QV_ATL(E + 0x18, l18) MIR_SET(-90, 12);                                                    /* move.w #12,-90(a3,d4.w) */ \
    /* step: the heading error */                                                                                            \
    QV_ATL(E + 0x1E, l1e) SET_DW(0, qv_move<uint16_t>(c, MIR_W(-116)));                        /* move.w -116(a3,d4.w),d0 */ \
    QV_ATL(E + 0x22, l22) SET_DW(0, qv_sub<uint16_t>(c, REC_W(10), DW(0)));                    /* sub.w 10(a2,d4.w),d0 */    \
    QV_ATL(E + 0x26, l26) QV_BCCL(qv_cond(c, QV_CC_PL), E + 0x26, E + 0x2A, l2a);              /* bpl.s */                   \
    QV_ATL(E + 0x28, l28) SET_DW(0, qv_neg<uint16_t>(c, DW(0)));                               /* neg.w d0 */                \
    QV_ATL(E + 0x2A, l2a) qv_cmp<uint16_t>(c, 0x1800, DW(0));                                  /* cmpi.w #$1800,d0 */

// The heading error's test: to the timer (kind 6: to its lateral test), then the large handler.
#define PURSUE_HEADING_TEST(K, E, TO, L)                                                           \
    QV_ATL(E + 0x2E, l2e) QV_BCCL(qv_cond(c, QV_CC_CS), E + 0x2E, TO, L);     /* bcs.s timer (kind 6: lateral test) */ \
    QV_ATL(E + 0x30, l30) MIR_SET(-90, K.large);                              /* move.w #large,-90(a3,d4.w) */

#define PURSUE_LATERAL_TEST(K, E, T)                                                                              \
    QV_ATL(E + 0x36, l36) QV_GOTOL(E + 0x36, T, l_timer);                    /* bra.s timer */                    \
    /* step: the own vehicle fast across the heading (kind 6) */                                                  \
    QV_ATL(E + 0x38, l_lateral) QV_JSR(E + 0x38, E + 0x3C, vehicle2_lateral);   /* jsr master_vehicle2_lateral */ \
    QV_ATL(E + 0x3C, l3c) qv_cmp<uint32_t>(c, 0x02000000, D(0));             /* cmpi.l #$2000000,d0 */            \
    QV_ATL(E + 0x42, l42) QV_BCCL(qv_cond(c, QV_CC_CS), E + 0x42, T, l_timer);   /* bcs.s timer */                \
    QV_ATL(E + 0x44, l44) MIR_SET(-90, 32);                                  /* move.w #32,-90(a3,d4.w) */

#define PURSUE_TIMER(K, T, R)                                                                                               \
    /* step: the behaviour timer */                                                                                         \
    QV_ATL(T, l_timer) qv_wr<uint16_t>(rt, MIR(-94), qv_sub<uint16_t>(c, 1, MIR_W(-94)));      /* subq.w #1,-94(a3,d4.w) */ \
    QV_ATL(T + 0x04, l_t4) QV_BCCL(qv_cond(c, QV_CC_PL), T + 0x04, R, l_run);                  /* bpl.s running */          \
    /* step: the sector table, near or far */                                                                               \
    QV_ATL(T + 0x06, l_t6) SET_A(0, K.near_table);                                             /* lea near,a0 */            \
    QV_ATL(T + 0x0A, l_ta)                                                                     /*~ nop */

// Kind 5: the near table by the arena.

#define PURSUE_ARENA_TABLE(T)                                                                                           \
    QV_ATL(T + 0x0C, l_a0) SET_DW(0, qv_load_at<uint16_t>(rt, arena_word));    /* move.w $900210,d0 */                  \
    QV_ATL(T + 0x12, l_a1) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));       /*~ add.w d0,d0 */                       \
    QV_ATL(T + 0x14, l_a2) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));       /*~ add.w d0,d0 */                       \
    QV_ATL(T + 0x16, l_a3) SET_A(0, qv_rd<uint32_t>(rt, qv_ea_idx(A(0), 0, D(0), true)));   /* movea.l 0(a0,d0.w),a0 */

#define PURSUE_TABLES(K, S, O, R)                                                                                                   \
    QV_ATL(S, l_split) qv_cmp<uint32_t>(c, K.split, qv_rd<uint32_t>(rt, MIR(64)));             /* cmpi.l #split,64(a3,d4.w) */      \
    QV_ATL(S + 0x08, l_s8) QV_BCCL(qv_cond(c, QV_CC_CS), S + 0x08, O, l_oct);                  /* bcs.s octant */                   \
    QV_ATL(S + 0x0A, l_sa) SET_A(0, K.far_table);                                              /* lea far,a0 */                     \
    QV_ATL(S + 0x0E, l_se)                                                                     /*~ nop */                           \
    /* step: the octant's list and an entry drawn from it */                                                                        \
    QV_ATL(O, l_oct) SET_DW(0, qv_move<uint16_t>(c, MIR_W(72)));                               /* move.w 72(a3,d4.w),d0 */          \
    QV_ATL(O + 0x04, l_o4) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, own_heading), DW(0)));   /* sub.w $100106,d0 */        \
    QV_ATL(O + 0x0A, l_oa) SET_DW(0, qv_rol<uint16_t>(c, DW(0), 5));                           /* rol.w #5,d0 */                    \
    QV_ATL(O + 0x0C, l_oc) SET_DW(0, qv_and<uint16_t>(c, 0x001c, DW(0)));                      /* andi.w #$1c,d0 */                 \
    QV_ATL(O + 0x10, l_o10) SET_A(0, qv_rd<uint32_t>(rt, qv_ea_idx(A(0), 0, D(0), true)));     /* movea.l 0(a0,d0.w),a0 */          \
    QV_ATL(O + 0x14, l_o14) QV_JSR(O + 0x14, O + 0x1A, random_next);                           /* jsr master_random */              \
    QV_ATL(O + 0x1A, l_o1a) SET_DW(0, qv_load_at<uint16_t>(rt, seed_high));                    /* move.w $100880,d0 */              \
    QV_ATL(O + 0x20, l_o20) SET_DW(0, qv_and<uint16_t>(c, 0x001c, DW(0)));                     /* andi.w #$1c,d0 */                 \
    QV_ATL(O + 0x24, l_o24) MIR_SET(-92, A0_W(0));                                             /* move.w 0(a0,d0.w),-92(a3,d4.w) */ \
    QV_ATL(O + 0x2A, l_o2a) MIR_SET(-94, A0_W(2));                                             /* move.w 2(a0,d0.w),-94(a3,d4.w) */ \
    QV_ATL(O + 0x30, l_o30) PURSUE_TO_RETURN(O + 0x30);                                        /* bra.w return */                   \
    /* step: timer running, within the break-off range */                                                                           \
    QV_ATL(R, l_run) SET_D(2, qv_move<uint32_t>(c, qv_rd<uint32_t>(rt, MIR(64))));             /* move.l 64(a3,d4.w),d2 */          \
    QV_ATL(R + 0x04, l_r4) qv_cmp<uint32_t>(c, K.range, D(2));                                 /* cmpi.l #range,d2 */               \
    QV_ATL(R + 0x0A, l_ra) if (qv_cond(c, QV_CC_CC)) PURSUE_TO_RETURN(R + 0x0A);               /* bcc.w return */

#define PURSUE_FORWARD(R)                                                                                                     \
    /* step: in the own vehicle's forward sector, or very near */                                                             \
    QV_ATL(R + 0x0E, l_re) SET_DW(0, qv_move<uint16_t>(c, MIR_W(72)));    /* move.w 72(a3,d4.w),d0 */                         \
    QV_ATL(R + 0x12, l_r12) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, own_heading), DW(0)));   /* sub.w $100106,d0 */ \
    QV_ATL(R + 0x18, l_r18) QV_BCCL(qv_cond(c, QV_CC_PL), R + 0x18, R + 0x1C, l_r1c);   /* bpl.s */                           \
    QV_ATL(R + 0x1A, l_r1a) SET_DW(0, qv_neg<uint16_t>(c, DW(0)));        /* neg.w d0 */                                      \
    QV_ATL(R + 0x1C, l_r1c) qv_cmp<uint16_t>(c, 0x1800, DW(0));           /* cmpi.w #$1800,d0 */                              \
    QV_ATL(R + 0x20, l_r20) if (qv_cond(c, QV_CC_CS)) PURSUE_TO_BREAK_OFF(R + 0x20);   /* bcs.s break-off */                  \
    QV_ATL(R + 0x22, l_r22) qv_cmp<uint32_t>(c, 0x00090000, D(2));        /* cmpi.l #$90000,d2 */                             \
    QV_ATL(R + 0x28, l_r28) if (qv_cond(c, QV_CC_CC)) PURSUE_TO_RETURN(R + 0x28);   /* bcc.s return */                        \
    PURSUE_TO_BREAK_OFF(R + 0x28);

#define PURSUE_NEAR_ONLY(K, X)                                                                               \
    /* step: kind 4 breaks off below 768 units only; nearer than its range, selector 4 */                    \
    QV_ATL(X, l_break) qv_cmp<uint32_t>(c, 0x00090000, D(2));               /* cmpi.l #$90000,d2 */          \
    QV_ATL(X + 0x06, l_n6) QV_BCCL(qv_cond(c, QV_CC_CS), X + 0x06, X + 0x16, l_n16);   /* bcs.s break-off */ \
    QV_ATL(X + 0x08, l_n8) MIR_SET(-92, 4);                                /* move.w #4,-92(a3,d4.w) */      \
    QV_ATL(X + 0x0E, l_ne) MIR_SET(-94, 120);                              /* move.w #120,-94(a3,d4.w) */    \
    QV_ATL(X + 0x14, l_n14) QV_GOTOL(X + 0x14, RET, l_ret);                /* bra.s return */                \
    QV_ATL(X + 0x16, l_n16) MIR_SET(-94, K.timer);                         /* move.w #timer,-94(a3,d4.w) */

#define PURSUE_TIMER_SET(K, X)                                                                      \
    /* step: break-off timer (kinds 1, 3, 6, 7) */                                                  \
    QV_ATL(X, l_break) MIR_SET(-94, K.timer);                   /* move.w #timer,-94(a3,d4.w) */

#define PURSUE_DRAW(K, X, B)                                                                                  \
    /* step: kind 2 draws; one break-off in four is selector 32 */                                            \
    QV_ATL(X, l_break) QV_JSR(X, X + 0x06, random_next);                         /* jsr master_random */      \
    QV_ATL(X + 0x06, l_d6) SET_DW(0, qv_load_at<uint16_t>(rt, seed_high));      /* move.w $100880,d0 */       \
    QV_ATL(X + 0x0C, l_dc) SET_DW(0, qv_and<uint16_t>(c, 0x0003, DW(0)));       /* andi.w #3,d0 */            \
    QV_ATL(X + 0x10, l_d10) QV_BCCL(qv_cond(c, QV_CC_EQ), X + 0x10, B + 0x5A, l_d_tail);   /* beq.s */        \
    QV_ATL(X + 0x12, l_d12) MIR_SET(-94, K.timer);                              /* move.w #90,-94(a3,d4.w) */

#define PURSUE_SIDE(K, B)                                                                                                     \
    /* step: the preferred side, from the found record or the own vehicle */                                                  \
    QV_ATL(B, l_side) qv_tst_at<uint16_t>(rt, K.block);                      /* tst.w block */                                \
    QV_ATL(B + 0x06, l_b6) QV_BCCL(qv_cond(c, QV_CC_MI), B + 0x06, B + 0x16, l_b16);   /* bmi.s */                            \
    QV_ATL(B + 0x08, l_b8) SET_DW(0, qv_load_at<uint16_t>(rt, K.block + 6));  /* move.w block+6,d0 */                         \
    QV_ATL(B + 0x0E, l_be) SET_DW(0, qv_sub<uint16_t>(c, REC_W(10), DW(0)));  /* sub.w 10(a2,d4.w),d0 */                      \
    QV_ATL(B + 0x12, l_b12) QV_BCCL(qv_cond(c, QV_CC_PL), B + 0x12, B + 0x3E, l_minus_0);   /* bpl.s minus side */            \
    QV_ATL(B + 0x14, l_b14) QV_GOTOL(B + 0x14, B + 0x22, l_plus_0);           /* bra.s plus side */                           \
    QV_ATL(B + 0x16, l_b16) SET_DW(0, qv_move<uint16_t>(c, MIR_W(72)));       /* move.w 72(a3,d4.w),d0 */                     \
    QV_ATL(B + 0x1A, l_b1a) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, own_heading), DW(0)));   /* sub.w $100106,d0 */ \
    QV_ATL(B + 0x20, l_b20) QV_BCCL(qv_cond(c, QV_CC_PL), B + 0x20, B + 0x3E, l_minus_0);   /* bpl.s minus side */            \
    /* step: probe the plus side */                                                                                           \
    PURSUE_PROBE(B + 0x22, add, l_plus)                                                                                       \
    QV_ATL(B + 0x34, l_b34) QV_BCCL(qv_cond(c, QV_CC_NE), B + 0x34, B + 0x52, l_b52);   /* bne.s selector 48 */               \
    QV_ATL(B + 0x36, l_b36) MIR_SET(-92, 44);                                 /* move.w #44,-92(a3,d4.w) */                   \
    QV_ATL(B + 0x3C, l_b3c) QV_GOTOL(B + 0x3C, RET, l_ret);                   /* bra.s return */                              \
    /* step: probe the minus side */                                                                                          \
    PURSUE_PROBE(B + 0x3E, sub, l_minus)                                                                                      \
    QV_ATL(B + 0x50, l_b50) QV_BCCL(qv_cond(c, QV_CC_NE), B + 0x50, B + 0x36, l_b36);   /* bne.s selector 44 */               \
    QV_ATL(B + 0x52, l_b52) MIR_SET(-92, 48);                                 /* move.w #48,-92(a3,d4.w) */                   \
    QV_ATL(B + 0x58, l_ret) QV_RTS(B + 0x58);                                 /* rts */

#define PURSUE_DRAW_TAIL(B)                                                                                   \
    /* step: kind 2's selector 32 */                                                                          \
    QV_ATL(B + 0x5A, l_d_tail) MIR_SET(-94, 60);                                /* move.w #60,-94(a3,d4.w) */ \
    QV_ATL(B + 0x60, l_d60) MIR_SET(-92, 32);                                   /* move.w #32,-92(a3,d4.w) */ \
    QV_ATL(B + 0x66, l_d66) QV_RTS(B + 0x66);                                   /* rts */

#define PURSUE_K5_SIDE(K, X)                                                                                         \
    /* step: kind 5's side, by its bearing to the own vehicle */                                                     \
    QV_ATL(X, l_break) SET_DW(0, qv_load_at<uint16_t>(rt, kind5_bearing));  /* move.w $101c50,d0 */                  \
    QV_ATL(X + 0x06, l_k6) SET_DW(0, qv_sub<uint16_t>(c, REC_W(10), DW(0)));  /* sub.w 10(a2,d4.w),d0 */             \
    QV_ATL(X + 0x0A, l_ka) QV_BCCL(qv_cond(c, QV_CC_PL), X + 0x0A, X + 0x3C, l_k5_minus_0);   /* bpl.s minus side */ \
    PURSUE_PROBE(X + 0x0C, add, l_k5_plus)                                                                           \
    QV_ATL(X + 0x1E, l_k1e) QV_BCCL(qv_cond(c, QV_CC_NE), X + 0x1E, X + 0x50, l_k50);   /* bne.s minus selector */   \
    QV_ATL(X + 0x20, l_k20) MIR_SET(-94, K.timer);                            /* move.w #40,-94(a3,d4.w) */          \
    QV_ATL(X + 0x26, l_k26) SET_A(0, K.plus_sel);                             /* lea plus,a0 */                      \
    QV_ATL(X + 0x2A, l_k2a)                                                   /*~ nop */                             \
    QV_ATL(X + 0x2C, l_k2c) SET_DW(0, qv_load_at<uint16_t>(rt, arena_word));  /* move.w $900210,d0 */                \
    QV_ATL(X + 0x32, l_k32) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));     /*~ add.w d0,d0 */                     \
    QV_ATL(X + 0x34, l_k34) MIR_SET(-92, A0_W(0));                            /* move.w 0(a0,d0.w),-92(a3,d4.w) */   \
    QV_ATL(X + 0x3A, l_k3a) QV_GOTOL(X + 0x3A, RET, l_ret);                  /* bra.s return */                      \
    PURSUE_PROBE(X + 0x3C, sub, l_k5_minus)                                                                          \
    QV_ATL(X + 0x4E, l_k4e) QV_BCCL(qv_cond(c, QV_CC_NE), X + 0x4E, X + 0x20, l_k20);   /* bne.s plus selector */    \
    QV_ATL(X + 0x50, l_k50) MIR_SET(-94, K.timer);                            /* move.w #40,-94(a3,d4.w) */          \
    QV_ATL(X + 0x56, l_k56) SET_A(0, K.minus_sel);                            /* lea minus,a0 */                     \
    QV_ATL(X + 0x5A, l_k5a)                                                   /*~ nop */                             \
    QV_ATL(X + 0x5C, l_k5c) SET_DW(0, qv_load_at<uint16_t>(rt, arena_word));  /* move.w $900210,d0 */                \
    QV_ATL(X + 0x62, l_k62) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));     /*~ add.w d0,d0 */                     \
    QV_ATL(X + 0x64, l_k64) MIR_SET(-92, A0_W(0));                            /* move.w 0(a0,d0.w),-92(a3,d4.w) */   \
    QV_ATL(X + 0x6A, l_ret) QV_RTS(X + 0x6A);                                /* rts */

// Kinds 1, 3 and 7.
template <const pursue_desc& K>
uint32_t master_kind_pursue_plain(uint32_t pc) {
    PURSUE_CONSTS(K)
    static_assert(K.form == PURSUE_PLAIN);
    QV_BEGIN(qvm_rt, E)
    PURSUE_HEAD(K, E)
    PURSUE_HEADING_TEST(K, E, T, l_timer)
    PURSUE_TIMER(K, T, R)
    PURSUE_TABLES(K, S, O, R)
    PURSUE_FORWARD(R)
    PURSUE_TIMER_SET(K, X)
    PURSUE_SIDE(K, B)
    QV_END((master_kind_pursue_plain<K>))
}

// Kind 2: a draw picks the break-off.
template <const pursue_desc& K>
uint32_t master_kind_pursue_draw(uint32_t pc) {
    PURSUE_CONSTS(K)
    static_assert(DRAW);
    QV_BEGIN(qvm_rt, E)
    PURSUE_HEAD(K, E)
    PURSUE_HEADING_TEST(K, E, T, l_timer)
    PURSUE_TIMER(K, T, R)
    PURSUE_TABLES(K, S, O, R)
    PURSUE_FORWARD(R)
    PURSUE_DRAW(K, X, B)
    PURSUE_SIDE(K, B)
    PURSUE_DRAW_TAIL(B)
    QV_END((master_kind_pursue_draw<K>))
}

// Kind 4: no forward-sector test.
template <const pursue_desc& K>
uint32_t master_kind_pursue_near_only(uint32_t pc) {
    PURSUE_CONSTS(K)
    static_assert(NEAR_ONLY);
    QV_BEGIN(qvm_rt, E)
    PURSUE_HEAD(K, E)
    PURSUE_HEADING_TEST(K, E, T, l_timer)
    PURSUE_TIMER(K, T, R)
    PURSUE_TABLES(K, S, O, R)
    PURSUE_NEAR_ONLY(K, X)
    PURSUE_SIDE(K, B)
    QV_END((master_kind_pursue_near_only<K>))
}

// Kind 5: tables and selectors by the arena.
template <const pursue_desc& K>
uint32_t master_kind_pursue_arena(uint32_t pc) {
    PURSUE_CONSTS(K)
    static_assert(ARENA);
    QV_BEGIN(qvm_rt, E)
    PURSUE_HEAD(K, E)
    PURSUE_HEADING_TEST(K, E, T, l_timer)
    PURSUE_TIMER(K, T, R)
    PURSUE_ARENA_TABLE(T)
    PURSUE_TABLES(K, S, O, R)
    PURSUE_FORWARD(R)
    PURSUE_K5_SIDE(K, X)
    QV_END((master_kind_pursue_arena<K>))
}

// Kind 6: the own vehicle's lateral speed tested first.
template <const pursue_desc& K>
uint32_t master_kind_pursue_lateral(uint32_t pc) {
    PURSUE_CONSTS(K)
    static_assert(LATERAL);
    QV_BEGIN(qvm_rt, E)
    PURSUE_HEAD(K, E)
    PURSUE_HEADING_TEST(K, E, E + 0x38, l_lateral)
    PURSUE_LATERAL_TEST(K, E, T)
    PURSUE_TIMER(K, T, R)
    PURSUE_TABLES(K, S, O, R)
    PURSUE_FORWARD(R)
    PURSUE_TIMER_SET(K, X)
    PURSUE_SIDE(K, B)
    QV_END((master_kind_pursue_lateral<K>))
}

// Each copy's function by its form.
template <const pursue_desc& K>
constexpr qv_fn master_kind_pursue_fn() {
    if constexpr (K.form == PURSUE_DRAW) return master_kind_pursue_draw<K>;
    else if constexpr (K.form == PURSUE_NEAR_ONLY) return master_kind_pursue_near_only<K>;
    else if constexpr (K.form == PURSUE_ARENA) return master_kind_pursue_arena<K>;
    else if constexpr (K.form == PURSUE_LATERAL) return master_kind_pursue_lateral<K>;
    else return master_kind_pursue_plain<K>;
}

#undef PURSUE_PROBE
#undef PURSUE_TO_BREAK_OFF
#undef PURSUE_TO_RETURN
#undef PURSUE_CONSTS
#undef PURSUE_HEAD
#undef PURSUE_HEADING_TEST
#undef PURSUE_LATERAL_TEST
#undef PURSUE_TIMER
#undef PURSUE_ARENA_TABLE
#undef PURSUE_TABLES
#undef PURSUE_FORWARD
#undef PURSUE_NEAR_ONLY
#undef PURSUE_TIMER_SET
#undef PURSUE_DRAW
#undef PURSUE_SIDE
#undef PURSUE_DRAW_TAIL
#undef PURSUE_K5_SIDE

namespace {

// Instruction offsets from the entry.
constexpr uint32_t head_offsets[] = {   // through the forward-sector test
    0x00, 0x04, 0x08, 0x0C, 0x12, 0x18, 0x1E, 0x22, 0x26, 0x28, 0x2A, 0x2E, 0x30, 0x36, 0x3A, 0x3C, 0x40, 0x42,
    0x4A, 0x4C, 0x50, 0x52, 0x56, 0x5C, 0x5E, 0x62, 0x66, 0x6C, 0x72, 0x76, 0x7C, 0x82, 0x86, 0x8A, 0x90, 0x94,
    0x98, 0x9E, 0xA0, 0xA2, 0xA6, 0xA8, 0xAE};
constexpr uint32_t plain_tail[] = {0xB0, 0xB6, 0xBC, 0xBE, 0xC4, 0xC8, 0xCA, 0xCC, 0xD0, 0xD6, 0xD8, 0xDC, 0xE0,
                                   0xE4, 0xE8, 0xEA, 0xEC, 0xF2, 0xF4, 0xF8, 0xFC, 0x100, 0x104, 0x106, 0x108, 0x10E};
constexpr uint32_t draw_tail[] = {0xB0, 0xB6, 0xBC, 0xC0, 0xC2, 0xC8, 0xCE, 0xD0, 0xD6, 0xDA, 0xDC,
                                  0xDE, 0xE2, 0xE8, 0xEA, 0xEE, 0xF2, 0xF6, 0xFA, 0xFC, 0xFE, 0x104,
                                  0x106, 0x10A, 0x10E, 0x112, 0x116, 0x118, 0x11A, 0x120, 0x122, 0x128, 0x12E};
constexpr uint32_t near_only_tail[] = {0x94, 0x9A, 0x9C, 0xA2, 0xA8, 0xAA, 0xB0, 0xB6, 0xB8, 0xBE, 0xC2,
                                       0xC4, 0xC6, 0xCA, 0xD0, 0xD2, 0xD6, 0xDA, 0xDE, 0xE2, 0xE4, 0xE6,
                                       0xEC, 0xEE, 0xF2, 0xF6, 0xFA, 0xFE, 0x100, 0x102, 0x108};
constexpr uint32_t arena_offsets[] = {
    0x00, 0x04, 0x08, 0x0C, 0x12, 0x18, 0x1E, 0x22, 0x26, 0x28, 0x2A, 0x2E, 0x30, 0x36, 0x3A, 0x3C, 0x40, 0x42, 0x48,
    0x4A, 0x4C, 0x50, 0x58, 0x5A, 0x5E, 0x60, 0x64, 0x6A, 0x6C, 0x70, 0x74, 0x7A, 0x80, 0x84, 0x8A, 0x90, 0x94, 0x98,
    0x9E, 0xA2, 0xA6, 0xAC, 0xAE, 0xB0, 0xB4, 0xB6, 0xBC, 0xBE, 0xC4, 0xC8, 0xCA, 0xCE, 0xD2, 0xD6, 0xDA, 0xDC, 0xDE,
    0xE4, 0xE8, 0xEA, 0xF0, 0xF2, 0xF8, 0xFA, 0xFE, 0x102, 0x106, 0x10A, 0x10C, 0x10E, 0x114, 0x118, 0x11A, 0x120,
    0x122, 0x128};
constexpr uint32_t lateral_offsets[] = {
    0x00, 0x04, 0x08, 0x0C, 0x12, 0x18, 0x1E, 0x22, 0x26, 0x28, 0x2A, 0x2E, 0x30, 0x36, 0x38, 0x3C, 0x42, 0x44, 0x4A,
    0x4E, 0x50, 0x54, 0x56, 0x5E, 0x60, 0x64, 0x66, 0x6A, 0x70, 0x72, 0x76, 0x7A, 0x80, 0x86, 0x8A, 0x90, 0x96, 0x9A,
    0x9E, 0xA4, 0xA8, 0xAC, 0xB2, 0xB4, 0xB6, 0xBA, 0xBC, 0xC2, 0xC4, 0xCA, 0xD0, 0xD2, 0xD8, 0xDC, 0xDE, 0xE0, 0xE4,
    0xEA, 0xEC, 0xF0, 0xF4, 0xF8, 0xFC, 0xFE, 0x100, 0x106, 0x108, 0x10C, 0x110, 0x114, 0x118, 0x11A, 0x11C, 0x122};

// The case addresses: the entry plus the offsets of the head (its first
// `head` entries) and of the tail.
template <size_t H, size_t N>
constexpr std::array<uint32_t, H + N> cases_at(uint32_t entry, size_t head, const uint32_t (&tail)[N]) {
    std::array<uint32_t, H + N> a{};
    for (size_t i = 0; i < head; i++) a[i] = entry + head_offsets[i];
    for (size_t i = 0; i < N; i++) a[head + i] = entry + tail[i];
    return a;
}
template <size_t N>
constexpr std::array<uint32_t, N> cases_all(uint32_t entry, const uint32_t (&off)[N]) {
    std::array<uint32_t, N> a{};
    for (size_t i = 0; i < N; i++) a[i] = entry + off[i];
    return a;
}
constexpr size_t HEAD = std::size(head_offsets);
constexpr size_t HEAD4 = 35;   // kind 4: through E+0x90
constexpr auto pursue_k1_cases = cases_at<HEAD, std::size(plain_tail)>(0x018364, HEAD, plain_tail);
constexpr auto pursue_k2_cases = cases_at<HEAD, std::size(draw_tail)>(0x0194aa, HEAD, draw_tail);
constexpr auto pursue_k3_cases = cases_at<HEAD, std::size(plain_tail)>(0x01a3d0, HEAD, plain_tail);
constexpr auto pursue_k4_cases = cases_at<HEAD4, std::size(near_only_tail)>(0x01b320, HEAD4, near_only_tail);
constexpr auto pursue_k5_cases = cases_all(0x01e8fc, arena_offsets);
constexpr auto pursue_k6_cases = cases_all(0x01f94c, lateral_offsets);
constexpr auto pursue_k7_cases = cases_at<HEAD, std::size(plain_tail)>(0x020bd0, HEAD, plain_tail);
static_assert(head_offsets[HEAD4 - 1] == 0x90);

}  // namespace

#define PURSUE_FN(N, K, LAST, COUNT) \
    {"master_kind" #N "_pursue", K.entry, LAST, COUNT, master_kind_pursue_fn<K>(), K##_cases.data(), K##_cases.size()}

extern const qv_fn_desc master_obj_pursue_fns[] = {
    PURSUE_FN(1, pursue_k1, 0x018472, 69),
    PURSUE_FN(2, pursue_k2, 0x0195d8, 76),
    PURSUE_FN(3, pursue_k3, 0x01a4de, 69),
    PURSUE_FN(4, pursue_k4, 0x01b428, 66),
    PURSUE_FN(5, pursue_k5, 0x01ea24, 76),
    PURSUE_FN(6, pursue_k6, 0x01fa6e, 74),
    PURSUE_FN(7, pursue_k7, 0x020cde, 69),
};
extern const uint32_t master_obj_pursue_fns_n = std::size(master_obj_pursue_fns);
