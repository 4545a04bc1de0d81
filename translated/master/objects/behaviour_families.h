// The behaviour families that every object kind has a copy of: chase, side
// watch, timed drive (with its flank form), veer, approach, course drive, the
// timed drive with a second table, and the halt. One template body per
// family over a constexpr member descriptor (entry, aiming routine, tables,
// operands, variant flags); each member keeps its own addresses.
//
// All of them run for the record of the kind manager's pass (A2 = 0x904000,
// A3 = 0x107880, D4.w = the record offset), aim through a routine called by
// address (the cabinet-vehicle bearing or a kind's lead bearing), probe the
// stage grid through master_grid_cell_at_heading, and draw a follow-up
// {selector, timer} from the ROM table after the routine with master_random.
// Fields: shared +10 heading; mirror +64 squared distance and +72 bearing of
// the own vehicle; mirror -112 wander offset, -116 steering target, -76/-74
// drive targets, -90 movement handler, -92 behaviour selector, -94 timer,
// -38 bearing at the behaviour's start, -34 dwell count, -28 the previous
// selector.
//
// A variant that lacks an instruction (no wander offset added, no front
// test) is a second instantiation of the same macro body, so that every case
// address is one the program can reach.
#pragma once

#include <cstdint>

#include "cpu68k/qv_kit.h"

#define BF_MI(n) qv_ea_idx(A(3), n, D(4), true)    // mirror field
#define BF_SH(n) qv_ea_idx(A(2), n, D(4), true)    // shared record field
#define BF_RW(a) qv_rd<uint16_t>(rt, a)
#define BF_MOVE_W(a, v) qv_wr<uint16_t>(rt, a, qv_move<uint16_t>(c, v))
#define BF_SUBQ_W(a) qv_wr<uint16_t>(rt, a, qv_sub<uint16_t>(c, 1, qv_rd<uint16_t>(rt, a)))
#define BF_ENTRY_W(n) qv_rd<uint16_t>(rt, qv_ea_idx(A(0), n, D(0), true))   // n(a0,d0.w)
// A variant step: kept in one instantiation, dropped in the other.
#define BF_KEEP(...) __VA_ARGS__
#define BF_DROP(...)

// A follow-up pick at A (8 instructions): an entry {selector, timer} of
// TABLE at (seed high word AND MASK); the first case's label is P.
#define BF_PICK(P, A, TABLE, MASK)                                                                       \
    QV_ATL(A, P) SET_A(0, TABLE);                                           /* lea table(pc),a0 */      \
    QV_ATL(A + 0x04, P##_nop) (void)0;                                      /*~ nop */                  \
    QV_ATL(A + 0x06, P##_call) QV_JSR(A + 0x06, A + 0x0C, bf_random);       /* jsr master_random */     \
    QV_ATL(A + 0x0C, P##_seed) SET_DW(0, qv_move<uint16_t>(c, BF_RW(bf_seed_hi)));  /* move.w $100880,d0 */ \
    QV_ATL(A + 0x12, P##_and) SET_DW(0, qv_and<uint16_t>(c, MASK, DW(0)));  /* andi.w #mask,d0 */       \
    QV_ATL(A + 0x16, P##_sel) BF_MOVE_W(BF_MI(-92), BF_ENTRY_W(0));         /* move.w 0(a0,d0.w),-92(a3,d4.w) */ \
    QV_ATL(A + 0x1C, P##_tim) BF_MOVE_W(BF_MI(-94), BF_ENTRY_W(2));         /* move.w 2(a0,d0.w),-94(a3,d4.w) */ \
    QV_ATL(A + 0x22, P##_rts) QV_RTS(A + 0x22)                              /* rts */

// Near (mirror +64 below 0x40000, unsigned) and facing the own vehicle
// (|mirror +72 + 0x8000 - heading| below 0x1000) at A (10 instructions): on
// at FAR when far, at FACE when facing; the first case's label is P.
#define BF_NEAR_FACING(P, A, FAR, FAR_L, FACE, FACE_L)                                                   \
    QV_ATL(A, P) SET_D(0, qv_move<uint32_t>(c, qv_rd<uint32_t>(rt, BF_MI(64))));  /* move.l 64(a3,d4.w),d0 */ \
    QV_ATL(A + 0x04, P##_cmp) qv_cmp<uint32_t>(c, 0x00040000, D(0));        /* cmpi.l #$40000,d0 */     \
    QV_ATL(A + 0x0A, P##_far) QV_BCCL(qv_cond(c, QV_CC_CC), A + 0x0A, FAR, FAR_L);  /* bcc.s far */      \
    QV_ATL(A + 0x0C, P##_brg) SET_DW(0, qv_move<uint16_t>(c, BF_RW(BF_MI(72))));  /* move.w 72(a3,d4.w),d0 */ \
    QV_ATL(A + 0x10, P##_rev) SET_DW(0, qv_add<uint16_t>(c, 0x8000, DW(0)));  /* addi.w #$8000,d0 */    \
    QV_ATL(A + 0x14, P##_dif) SET_DW(0, qv_sub<uint16_t>(c, BF_RW(BF_SH(10)), DW(0)));  /* sub.w 10(a2,d4.w),d0 */ \
    QV_ATL(A + 0x18, P##_pl) QV_BCCL(qv_cond(c, QV_CC_PL), A + 0x18, A + 0x1C, P##_abs);  /* bpl.s */   \
    QV_ATL(A + 0x1A, P##_neg) SET_DW(0, qv_neg<uint16_t>(c, DW(0)));        /* neg.w d0 */              \
    QV_ATL(A + 0x1C, P##_abs) qv_cmp<uint16_t>(c, 0x1000, DW(0));           /* cmpi.w #$1000,d0 */      \
    QV_ATL(A + 0x20, P##_face) QV_BCCL(qv_cond(c, QV_CC_CS), A + 0x20, FACE, FACE_L)  /* bcs.s facing */

// Near and facing: selector 32 for 50 passes when bit 1 of the frame
// counter is set, else on at BACK (6 instructions at A, first label P).
#define BF_FRAME_FOLLOWUP(P, A, BACK, BACK_L)                                                            \
    QV_ATL(A, P) SET_DW(0, qv_move<uint16_t>(c, BF_RW(bf_frame)));             /* move.w $100806,d0 */     \
    QV_ATL(A + 0x06, P##_and) SET_DW(0, qv_and<uint16_t>(c, 0x0002, DW(0)));  /* andi.w #2,d0 */          \
    QV_ATL(A + 0x0A, P##_beq) QV_BCCL(qv_cond(c, QV_CC_EQ), A + 0x0A, BACK, BACK_L);  /* beq.w back */      \
    QV_ATL(A + 0x0E, P##_sel) BF_MOVE_W(BF_MI(-92), 32);                       /* move.w #32,-92(a3,d4.w) */ \
    QV_ATL(A + 0x14, P##_tim) BF_MOVE_W(BF_MI(-94), 50);                       /* move.w #50,-94(a3,d4.w) */ \
    QV_ATL(A + 0x1A, P##_rts) QV_RTS(A + 0x1A)                                 /* rts */

constexpr uint32_t bf_grid_cell = 0x01d1de;   // master_grid_cell_at_heading
constexpr uint32_t bf_random = 0x032f0c;      // master_random
constexpr uint32_t bf_seed_hi = 0x100880;     // high word of master_rand_seed
constexpr uint32_t bf_frame = 0x100806;       // frame counter
constexpr uint32_t bf_own_heading = 0x100106;

// ---- chase ------------------------------------------------------------------
// Aim (+ wander), drives 0, mirror -90 = sel; the timer counted down, and
// when it runs out an entry of the eight-entry table.
struct bf_chase_desc {
    uint32_t entry, aim, table;
    uint16_t sel;   // mirror -90
};

template <const bf_chase_desc& K>
uint32_t master_bf_chase(uint32_t pc) {
    constexpr uint32_t E = K.entry;
    QV_BEGIN(qvm_rt, E)
    QV_ATL(E + 0x00, l00) QV_JSR(E + 0x00, E + 0x04, K.aim);                            // bsr aim
    QV_ATL(E + 0x04, l04) SET_DW(0, qv_add<uint16_t>(c, BF_RW(BF_MI(-112)), DW(0)));    // add.w -112(a3,d4.w),d0
    QV_ATL(E + 0x08, l08) BF_MOVE_W(BF_MI(-116), DW(0));                                // move.w d0,-116(a3,d4.w)
    QV_ATL(E + 0x0C, l0c) BF_MOVE_W(BF_MI(-76), 0);                                     // move.w #0,-76(a3,d4.w)
    QV_ATL(E + 0x12, l12) BF_MOVE_W(BF_MI(-74), 0);                                     // move.w #0,-74(a3,d4.w)
    QV_ATL(E + 0x18, l18) BF_MOVE_W(BF_MI(-90), K.sel);                                 // move.w #sel,-90(a3,d4.w)
    QV_ATL(E + 0x1E, l1e) BF_SUBQ_W(BF_MI(-94));                                        // subq.w #1,-94(a3,d4.w)
    QV_ATL(E + 0x22, l22) QV_BCCL(qv_cond(c, QV_CC_PL), E + 0x22, E + 0x46, l24_rts);   // bpl.s rts
    BF_PICK(l24, E + 0x24, K.table, 0x001C);
    QV_END((master_bf_chase<K>))
}

// ---- side watch ---------------------------------------------------------------
// Aim (+ wander), mirror -90 = 4, drives V. A near target (dist < 0x40000)
// whose bearing lies in the side window picks from table 1; an occupied side
// (probes 0x0100 and 0x0300 at heading +/- 0x4000) picks from table 2, or the
// fixed follow-up when the previous selector is the member's own mark;
// otherwise the timer counts down and picks from table 1. The front form
// (kind 6) takes table 1 after a run-out only while the record lies within
// 0x1BFF of the own heading as seen from the own vehicle, else selector 0 for
// 20 passes.
struct bf_side_watch_desc {
    uint32_t entry, aim;
    uint32_t dist, bearing;   // the target's squared distance (long) and bearing (word)
    uint16_t drive;           // V
    bool minus;               // the minus member's six operands
    bool front;               // the front test after a run-out
    uint32_t table1, table2;
};

#define BF_SIDE_WATCH_BODY(FRONT, SELF)                                                                   \
    constexpr uint32_t E = K.entry, S = K.front ? 0x22 : 0;                                              \
    constexpr uint16_t mark = K.minus ? 12 : 8, fixed = K.minus ? 24 : 28;                              \
    QV_BEGIN(qvm_rt, E)                                                                                  \
    QV_ATL(E + 0x00, l00) QV_JSR(E + 0x00, E + 0x04, K.aim);                      /* bsr aim */          \
    QV_ATL(E + 0x04, l04) SET_DW(0, qv_add<uint16_t>(c, BF_RW(BF_MI(-112)), DW(0)));                     \
                                                                    /* add.w -112(a3,d4.w),d0 */         \
    QV_ATL(E + 0x08, l08) BF_MOVE_W(BF_MI(-116), DW(0));           /* move.w d0,-116(a3,d4.w) */        \
    QV_ATL(E + 0x0C, l0c) BF_MOVE_W(BF_MI(-90), 4);                /* move.w #4,-90(a3,d4.w) */         \
    QV_ATL(E + 0x12, l12) BF_MOVE_W(BF_MI(-76), K.drive);          /* move.w #V,-76(a3,d4.w) */         \
    QV_ATL(E + 0x18, l18) BF_MOVE_W(BF_MI(-74), K.drive);          /* move.w #V,-74(a3,d4.w) */         \
    QV_ATL(E + 0x1E, l1e) SET_D(0, qv_move<uint32_t>(c, qv_rd<uint32_t>(rt, K.dist)));                   \
                                                                    /* move.l dist,d0 */                 \
    QV_ATL(E + 0x24, l24) qv_cmp<uint32_t>(c, 0x00040000, D(0));   /* cmpi.l #$40000,d0 */              \
    QV_ATL(E + 0x2A, l2a) QV_BCCL(qv_cond(c, QV_CC_CC), E + 0x2A, E + 0x68, l68);   /* bcc.s countdown */ \
    QV_ATL(E + 0x2C, l2c) SET_DW(0, qv_move<uint16_t>(c, BF_RW(K.bearing)));  /* move.w bearing,d0 */    \
    QV_ATL(E + 0x32, l32) SET_DW(0, qv_sub<uint16_t>(c, BF_RW(BF_SH(10)), DW(0)));                       \
                                                                    /* sub.w 10(a2,d4.w),d0 */           \
    QV_ATL(E + 0x36, l36) SET_DW(0, K.minus ? qv_add<uint16_t>(c, 0x6000, DW(0))                         \
                                            : qv_sub<uint16_t>(c, 0x2000, DW(0)));                       \
                                                          /* addi.w #$6000,d0 / subi.w #$2000,d0 */      \
    QV_ATL(E + 0x3A, l3a) qv_cmp<uint16_t>(c, 0x4000, DW(0));      /* cmpi.w #$4000,d0 */               \
    QV_ATL(E + 0x3E, l3e) QV_BCCL(qv_cond(c, QV_CC_CS), E + 0x3E, E + 0x6E + S, l_t1);  /* bcs.s table 1 */ \
    QV_ATL(E + 0x40, l40) SET_DW(0, qv_move<uint16_t>(c, BF_RW(BF_SH(10))));  /* move.w 10(a2,d4.w),d0 */ \
    QV_ATL(E + 0x44, l44) SET_DW(0, K.minus ? qv_sub<uint16_t>(c, 0x4000, DW(0))                         \
                                            : qv_add<uint16_t>(c, 0x4000, DW(0)));                       \
                                                          /* subi.w / addi.w #$4000,d0 */                \
    QV_ATL(E + 0x48, l48) SET_DW(2, qv_move<uint16_t>(c, 0x0100));  /* move.w #$100,d2 */               \
    QV_ATL(E + 0x4C, l4c) QV_JSR(E + 0x4C, E + 0x50, bf_grid_cell);  /* bsr master_grid_cell_at_heading */ \
    QV_ATL(E + 0x50, l50) qv_tst<uint16_t>(c, DW(0));              /* tst.w d0 */                       \
    QV_ATL(E + 0x52, l52) QV_BCCL(qv_cond(c, QV_CC_NE), E + 0x52, E + 0x92 + S, l_side);  /* bne.s side */ \
    QV_ATL(E + 0x54, l54) SET_DW(0, qv_move<uint16_t>(c, BF_RW(BF_SH(10))));  /* move.w 10(a2,d4.w),d0 */ \
    QV_ATL(E + 0x58, l58) SET_DW(0, K.minus ? qv_sub<uint16_t>(c, 0x4000, DW(0))                         \
                                            : qv_add<uint16_t>(c, 0x4000, DW(0)));                       \
                                                          /* subi.w / addi.w #$4000,d0 */                \
    QV_ATL(E + 0x5C, l5c) SET_DW(2, qv_move<uint16_t>(c, 0x0300));  /* move.w #$300,d2 */               \
    QV_ATL(E + 0x60, l60) QV_JSR(E + 0x60, E + 0x64, bf_grid_cell);  /* bsr master_grid_cell_at_heading */ \
    QV_ATL(E + 0x64, l64) qv_tst<uint16_t>(c, DW(0));              /* tst.w d0 */                       \
    QV_ATL(E + 0x66, l66) QV_BCCL(qv_cond(c, QV_CC_NE), E + 0x66, E + 0x92 + S, l_side);  /* bne.s side */ \
    /* step: countdown */                                                                                \
    QV_ATL(E + 0x68, l68) BF_SUBQ_W(BF_MI(-94));                   /* subq.w #1,-94(a3,d4.w) */         \
    QV_ATL(E + 0x6C, l6c) QV_BCCL(qv_cond(c, QV_CC_PL), E + 0x6C, E + 0x90 + S, l_t1_rts);  /* bpl.s rts */ \
    FRONT(                                                                                               \
    /* step: after a run-out, table 1 only in front of the own vehicle */                                \
    QV_ATL(E + 0x6E, f6e) SET_DW(0, qv_move<uint16_t>(c, BF_RW(BF_MI(72))));  /* move.w 72(a3,d4.w),d0 */ \
    QV_ATL(E + 0x72, f72) SET_DW(0, qv_sub<uint16_t>(c, BF_RW(bf_own_heading), DW(0)));                  \
                                                                    /* sub.w $100106,d0 */               \
    QV_ATL(E + 0x78, f78) QV_BCCL(qv_cond(c, QV_CC_PL), E + 0x78, E + 0x7C, f7c);  /* bpl.s */           \
    QV_ATL(E + 0x7A, f7a) SET_DW(0, qv_neg<uint16_t>(c, DW(0)));  /* neg.w d0 */                        \
    QV_ATL(E + 0x7C, f7c) qv_cmp<uint16_t>(c, 0x1C00, DW(0));     /* cmpi.w #$1c00,d0 */               \
    QV_ATL(E + 0x80, f80) QV_BCCL(qv_cond(c, QV_CC_CS), E + 0x80, E + 0x90, l_t1);  /* bcs.s table 1 */ \
    QV_ATL(E + 0x82, f82) BF_MOVE_W(BF_MI(-92), 0);               /* move.w #0,-92(a3,d4.w) */         \
    QV_ATL(E + 0x88, f88) BF_MOVE_W(BF_MI(-94), 20);              /* move.w #20,-94(a3,d4.w) */        \
    QV_ATL(E + 0x8E, f8e) QV_GOTOL(E + 0x8E, E + 0xB2, l_t1_rts); /* bra.s rts */                      \
    )                                                                                                    \
    /* step: table 1 */                                                                                  \
    BF_PICK(l_t1, E + S + 0x6E, K.table1, 0x001C);                                                      \
    /* step: an occupied side */                                                                         \
    QV_ATL(E + S + 0x92, l_side) qv_cmp<uint16_t>(c, mark, BF_RW(BF_MI(-28)));  /* cmpi.w #mark,-28(a3,d4.w) */ \
    QV_ATL(E + S + 0x98, l_side_b) QV_BCCL(qv_cond(c, QV_CC_EQ), E + S + 0x98, E + S + 0xC0, l_fix);  /* beq.w fixed */ \
    BF_PICK(l_t2, E + S + 0x9C, K.table2, 0x000C);                                                      \
    QV_ATL(E + S + 0xC0, l_fix) BF_MOVE_W(BF_MI(-92), fixed);      /* move.w #fixed,-92(a3,d4.w) */     \
    QV_ATL(E + S + 0xC6, l_fix_t) BF_MOVE_W(BF_MI(-94), 60);       /* move.w #60,-94(a3,d4.w) */        \
    QV_ATL(E + S + 0xCC, l_fix_rts) QV_RTS(E + S + 0xCC);          /* rts */                            \
    QV_END(SELF)

template <const bf_side_watch_desc& K>
uint32_t master_bf_side_watch(uint32_t pc) {
    static_assert(!K.front);
    BF_SIDE_WATCH_BODY(BF_DROP, (master_bf_side_watch<K>))
}
template <const bf_side_watch_desc& K>
uint32_t master_bf_side_watch_front(uint32_t pc) {
    static_assert(K.front);
    BF_SIDE_WATCH_BODY(BF_KEEP, (master_bf_side_watch_front<K>))
}

// ---- timed drive, flank, course drive --------------------------------------------
// Aim (+ wander when `wander`), drives V, mirror -90 = M; the course form
// then stores the off-course value when |mirror -116 - heading| reaches the
// limit. The grid 0x0300 along heading +/- P occupied: an entry of the table
// (index mask 0x0C or 0x1C); near (< 0x40000) and facing (within 0x0FFF):
// hand-over H for 30 passes; otherwise the timer, and when it runs out H for
// 30, or an entry of the timeout table in the timeout form. The flank pair is
// the timed drive without the wander offset.
struct bf_drive_desc {
    uint32_t entry, aim, table;
    bool wander;
    uint16_t drive, sel;        // V, M (the on-course value)
    bool course;
    uint16_t off, limit;        // the off-course value and the course limit
    bool probe_sub;             // heading - P (else + P)
    uint16_t probe, handover;   // P, H
    uint16_t mask;              // the table's index mask
    uint32_t timeout;           // 0, or the table a run-out timer draws from
};

#define BF_DRIVE_BODY(WANDER, COURSE, TIMEOUT, SELF)                                                        \
    /* offsets are those of the timed drive: W without the wander offset, C */                            \
    /* with the course step, T with the timeout form's branch */                                          \
    constexpr uint32_t E = K.entry, W = K.wander ? 0 : 4, C = K.course ? 0x18 : 0, T = K.timeout ? 2 : 0; \
    constexpr uint32_t F = E - W + C;          /* after the course step */                                \
    QV_BEGIN(qvm_rt, E)                                                                                   \
    QV_ATL(E + 0x00, l00) QV_JSR(E + 0x00, E + 0x04, K.aim);                      /* bsr aim */           \
    WANDER(QV_ATL(E + 0x04, l04) SET_DW(0, qv_add<uint16_t>(c, BF_RW(BF_MI(-112)), DW(0)));)             \
                                                                    /* add.w -112(a3,d4.w),d0 */          \
    QV_ATL(E - W + 0x08, l08) BF_MOVE_W(BF_MI(-116), DW(0));       /* move.w d0,-116(a3,d4.w) */         \
    QV_ATL(E - W + 0x0C, l0c) BF_MOVE_W(BF_MI(-76), K.drive);      /* move.w #V,-76(a3,d4.w) */          \
    QV_ATL(E - W + 0x12, l12) BF_MOVE_W(BF_MI(-74), K.drive);      /* move.w #V,-74(a3,d4.w) */          \
    QV_ATL(E - W + 0x18, l18) BF_MOVE_W(BF_MI(-90), K.sel);        /* move.w #M,-90(a3,d4.w) */          \
    COURSE(                                                                                               \
    /* step: off course */                                                                                \
    QV_ATL(E - W + 0x1E, c1e) SET_DW(0, qv_move<uint16_t>(c, BF_RW(BF_MI(-116))));  /* move.w -116(a3,d4.w),d0 */ \
    QV_ATL(E - W + 0x22, c22) SET_DW(0, qv_sub<uint16_t>(c, BF_RW(BF_SH(10)), DW(0)));                    \
                                                                    /* sub.w 10(a2,d4.w),d0 */            \
    QV_ATL(E - W + 0x26, c26) QV_BCCL(qv_cond(c, QV_CC_PL), E - W + 0x26, E - W + 0x2A, c2a);  /* bpl.s */ \
    QV_ATL(E - W + 0x28, c28) SET_DW(0, qv_neg<uint16_t>(c, DW(0)));  /* neg.w d0 */                     \
    QV_ATL(E - W + 0x2A, c2a) qv_cmp<uint16_t>(c, K.limit, DW(0));  /* cmpi.w #limit,d0 */               \
    QV_ATL(E - W + 0x2E, c2e) QV_BCCL(qv_cond(c, QV_CC_CS), E - W + 0x2E, F + 0x1E, l1e);  /* bcs.s probe */ \
    QV_ATL(E - W + 0x30, c30) BF_MOVE_W(BF_MI(-90), K.off);        /* move.w #off,-90(a3,d4.w) */        \
    )                                                                                                     \
    /* step: the probe */                                                                                 \
    QV_ATL(F + 0x1E, l1e) SET_DW(0, qv_move<uint16_t>(c, BF_RW(BF_SH(10))));  /* move.w 10(a2,d4.w),d0 */ \
    QV_ATL(F + 0x22, l22) SET_DW(0, K.probe_sub ? qv_sub<uint16_t>(c, K.probe, DW(0))                     \
                                                : qv_add<uint16_t>(c, K.probe, DW(0)));                   \
                                                                    /* subi.w / addi.w #P,d0 */           \
    QV_ATL(F + 0x26, l26) SET_DW(2, qv_move<uint16_t>(c, 0x0300));  /* move.w #$300,d2 */                \
    QV_ATL(F + 0x2A, l2a) QV_JSR(F + 0x2A, F + 0x2E, bf_grid_cell);  /* bsr master_grid_cell_at_heading */ \
    QV_ATL(F + 0x2E, l2e) qv_tst<uint16_t>(c, DW(0));              /* tst.w d0 */                        \
    QV_ATL(F + 0x30, l30) QV_BCCL(qv_cond(c, QV_CC_NE), F + 0x30, F + T + 0x6C, l6c);  /* bne.s pick */  \
    /* step: near and facing the own vehicle */                                                           \
    BF_NEAR_FACING(l32, F + 0x32, F + 0x54, l54, F + T + 0x68, l68);                                    \
    /* step: the timer */                                                                                 \
    QV_ATL(F + 0x54, l54) BF_SUBQ_W(BF_MI(-94));                   /* subq.w #1,-94(a3,d4.w) */          \
    QV_ATL(F + 0x58, l58) QV_BCCL(qv_cond(c, QV_CC_PL), F + 0x58, F + T + 0x66, l66);  /* bpl.s rts */   \
    TIMEOUT(QV_ATL(F + 0x5A, t5a) QV_GOTOL(F + 0x5A, F + 0x92, t92);)   /* bra.s timeout pick */         \
    QV_ATL(F + T + 0x5A, l5a) BF_MOVE_W(BF_MI(-92), K.handover);   /* move.w #H,-92(a3,d4.w) */          \
    QV_ATL(F + T + 0x60, l60) BF_MOVE_W(BF_MI(-94), 30);           /* move.w #30,-94(a3,d4.w) */         \
    QV_ATL(F + T + 0x66, l66) QV_RTS(F + T + 0x66);                /* rts */                             \
    QV_ATL(F + T + 0x68, l68) QV_GOTOL(F + T + 0x68, F + T + 0x5A, l5a);  /* bra.w hand-over */          \
    /* step: a table entry */                                                                             \
    BF_PICK(l6c, F + T + 0x6C, K.table, K.mask);                                                        \
    TIMEOUT(                                                                                              \
    /* step: an entry of the timeout table */                                                             \
    BF_PICK(t92, F + 0x92, K.timeout, K.mask);                                                          \
    )                                                                                                     \
    QV_END(SELF)

template <const bf_drive_desc& K>
uint32_t master_bf_timed(uint32_t pc) {
    static_assert(K.wander && !K.course && !K.timeout);
    BF_DRIVE_BODY(BF_KEEP, BF_DROP, BF_DROP, (master_bf_timed<K>))
}
template <const bf_drive_desc& K>
uint32_t master_bf_flank(uint32_t pc) {
    static_assert(!K.wander && !K.course && !K.timeout);
    BF_DRIVE_BODY(BF_DROP, BF_DROP, BF_DROP, (master_bf_flank<K>))
}
template <const bf_drive_desc& K>
uint32_t master_bf_timed_timeout(uint32_t pc) {
    static_assert(K.wander && !K.course && K.timeout);
    BF_DRIVE_BODY(BF_KEEP, BF_DROP, BF_KEEP, (master_bf_timed_timeout<K>))
}
template <const bf_drive_desc& K>
uint32_t master_bf_course(uint32_t pc) {
    static_assert(K.wander && K.course && !K.timeout);
    BF_DRIVE_BODY(BF_KEEP, BF_KEEP, BF_DROP, (master_bf_course<K>))
}
template <const bf_drive_desc& K>
uint32_t master_bf_course_plain(uint32_t pc) {
    static_assert(!K.wander && K.course && !K.timeout);
    BF_DRIVE_BODY(BF_DROP, BF_KEEP, BF_DROP, (master_bf_course_plain<K>))
}

// ---- veer ---------------------------------------------------------------------
// Steering target mirror -38 +/- angle, drives 0, mirror -90 = M; grid ahead
// (0x0300) occupied: selector 0 for 40; dwell count mirror -34 at the limit
// or a run-out timer: four-entry table.
struct bf_veer_desc {
    uint32_t entry;
    bool sub;
    uint16_t angle, sel, dwell;
    uint32_t table;
};

template <const bf_veer_desc& K>
uint32_t master_bf_veer(uint32_t pc) {
    constexpr uint32_t E = K.entry;
    QV_BEGIN(qvm_rt, E)
    QV_ATL(E + 0x00, l00) SET_DW(0, qv_move<uint16_t>(c, BF_RW(BF_MI(-38))));                // move.w -38(a3,d4.w),d0
    QV_ATL(E + 0x04, l04) SET_DW(0, K.sub ? qv_sub<uint16_t>(c, K.angle, DW(0)) : qv_add<uint16_t>(c, K.angle, DW(0)));
                                                                                             // subi.w / addi.w #angle,d0
    QV_ATL(E + 0x08, l08) BF_MOVE_W(BF_MI(-116), DW(0));                                     // move.w d0,-116(a3,d4.w)
    QV_ATL(E + 0x0C, l0c) BF_MOVE_W(BF_MI(-76), 0);                                          // move.w #0,-76(a3,d4.w)
    QV_ATL(E + 0x12, l12) BF_MOVE_W(BF_MI(-74), 0);                                          // move.w #0,-74(a3,d4.w)
    QV_ATL(E + 0x18, l18) BF_MOVE_W(BF_MI(-90), K.sel);                                      // move.w #M,-90(a3,d4.w)
    QV_ATL(E + 0x1E, l1e) SET_DW(0, qv_move<uint16_t>(c, BF_RW(BF_SH(10))));                 // move.w 10(a2,d4.w),d0
    QV_ATL(E + 0x22, l22) SET_DW(2, qv_move<uint16_t>(c, 0x0300));                           // move.w #$300,d2
    QV_ATL(E + 0x26, l26) QV_JSR(E + 0x26, E + 0x2A, bf_grid_cell);                          // bsr master_grid_cell_at_heading
    QV_ATL(E + 0x2A, l2a) qv_tst<uint16_t>(c, DW(0));                                        // tst.w d0
    QV_ATL(E + 0x2C, l2c) QV_BCCL(qv_cond(c, QV_CC_NE), E + 0x2C, E + 0x62, l62);            // bne.s grid
    QV_ATL(E + 0x2E, l2e) qv_cmp<uint16_t>(c, K.dwell, BF_RW(BF_MI(-34)));                   // cmpi.w #limit,-34(a3,d4.w)
    QV_ATL(E + 0x34, l34) QV_BCCL(qv_cond(c, QV_CC_CC), E + 0x34, E + 0x3C, l3c);            // bcc.s pick
    QV_ATL(E + 0x36, l36) BF_SUBQ_W(BF_MI(-94));                                             // subq.w #1,-94(a3,d4.w)
    QV_ATL(E + 0x3A, l3a) QV_BCCL(qv_cond(c, QV_CC_PL), E + 0x3A, E + 0x60, l60);            // bpl.s rts
    BF_PICK(l3c, E + 0x3C, K.table, 0x000C);
    QV_ATL(E + 0x60, l60) QV_RTS(E + 0x60);                                                  // rts
    QV_ATL(E + 0x62, l62) BF_MOVE_W(BF_MI(-92), 0);                                          // move.w #0,-92(a3,d4.w)
    QV_ATL(E + 0x68, l68) BF_MOVE_W(BF_MI(-94), 40);                                         // move.w #40,-94(a3,d4.w)
    QV_ATL(E + 0x6E, l6e) QV_GOTOL(E + 0x6E, E + 0x60, l60);                                 // bra.s rts
    QV_END((master_bf_veer<K>))
}

// ---- approach ------------------------------------------------------------------
// Steering target: the bearing - 0x1800; drives -16, mirror -90 = 0; grid
// ahead occupied: four-entry table; near and facing: selector 32 for 50 when
// bit 1 of the frame counter is set, else 12 for 30; a run-out timer: 12 for
// 30.
struct bf_approach_desc {
    uint32_t entry, aim, table;
};

template <const bf_approach_desc& K>
uint32_t master_bf_approach(uint32_t pc) {
    constexpr uint32_t E = K.entry;
    QV_BEGIN(qvm_rt, E)
    QV_ATL(E + 0x00, l00) QV_JSR(E + 0x00, E + 0x04, K.aim);                                 // bsr aim
    QV_ATL(E + 0x04, l04) SET_DW(0, qv_sub<uint16_t>(c, 0x1800, DW(0)));                     // subi.w #$1800,d0
    QV_ATL(E + 0x08, l08) BF_MOVE_W(BF_MI(-116), DW(0));                                     // move.w d0,-116(a3,d4.w)
    QV_ATL(E + 0x0C, l0c) BF_MOVE_W(BF_MI(-76), 0xFFF0);                                     // move.w #-16,-76(a3,d4.w)
    QV_ATL(E + 0x12, l12) BF_MOVE_W(BF_MI(-74), 0xFFF0);                                     // move.w #-16,-74(a3,d4.w)
    QV_ATL(E + 0x18, l18) BF_MOVE_W(BF_MI(-90), 0);                                          // move.w #0,-90(a3,d4.w)
    QV_ATL(E + 0x1E, l1e) SET_DW(0, qv_move<uint16_t>(c, BF_RW(BF_SH(10))));                 // move.w 10(a2,d4.w),d0
    QV_ATL(E + 0x22, l22) SET_DW(2, qv_move<uint16_t>(c, 0x0300));                           // move.w #$300,d2
    QV_ATL(E + 0x26, l26) QV_JSR(E + 0x26, E + 0x2A, bf_grid_cell);                          // bsr master_grid_cell_at_heading
    QV_ATL(E + 0x2A, l2a) qv_tst<uint16_t>(c, DW(0));                                        // tst.w d0
    QV_ATL(E + 0x2C, l2c) QV_BCCL(qv_cond(c, QV_CC_NE), E + 0x2C, E + 0x80, l80);            // bne.s pick
    BF_NEAR_FACING(l2e, E + 0x2E, E + 0x50, l50, E + 0x64, l64);
    QV_ATL(E + 0x50, l50) BF_SUBQ_W(BF_MI(-94));                                             // subq.w #1,-94(a3,d4.w)
    QV_ATL(E + 0x54, l54) QV_BCCL(qv_cond(c, QV_CC_PL), E + 0x54, E + 0x62, l62);            // bpl.s rts
    QV_ATL(E + 0x56, l56) BF_MOVE_W(BF_MI(-92), 12);                                         // move.w #12,-92(a3,d4.w)
    QV_ATL(E + 0x5C, l5c) BF_MOVE_W(BF_MI(-94), 30);                                         // move.w #30,-94(a3,d4.w)
    QV_ATL(E + 0x62, l62) QV_RTS(E + 0x62);                                                  // rts
    BF_FRAME_FOLLOWUP(l64, E + 0x64, E + 0x56, l56);
    BF_PICK(l80, E + 0x80, K.table, 0x000C);
    QV_END((master_bf_approach<K>))
}

// ---- halt ------------------------------------------------------------------------
// Aim (+ wander when `wander`), drives 0, mirror -90 = sel; ends (selector 0
// with the member's timer) when the grid straight behind is occupied at
// 0x0180 or 0x0300, when the kind's target is near (< 0x40000) and behind
// (bearing - heading in 0x6000..0x9FFF), or when the timer runs out.
struct bf_halt_desc {
    uint32_t entry, aim;
    bool wander;
    uint16_t sel;
    uint32_t dist, bearing;   // kind block +2 (long), +6
    uint16_t timer;
};

#define BF_HALT_BODY(WANDER, SELF)                                                                         \
    constexpr uint32_t E = K.entry, W = K.wander ? 0 : 4;                                                 \
    QV_BEGIN(qvm_rt, E)                                                                                   \
    QV_ATL(E + 0x00, l00) QV_JSR(E + 0x00, E + 0x04, K.aim);                      /* bsr lead bearing */  \
    WANDER(QV_ATL(E + 0x04, l04) SET_DW(0, qv_add<uint16_t>(c, BF_RW(BF_MI(-112)), DW(0)));)             \
                                                                    /* add.w -112(a3,d4.w),d0 */          \
    QV_ATL(E - W + 0x08, l08) BF_MOVE_W(BF_MI(-116), DW(0));       /* move.w d0,-116(a3,d4.w) */         \
    QV_ATL(E - W + 0x0C, l0c) BF_MOVE_W(BF_MI(-76), 0);            /* move.w #0,-76(a3,d4.w) */          \
    QV_ATL(E - W + 0x12, l12) BF_MOVE_W(BF_MI(-74), 0);            /* move.w #0,-74(a3,d4.w) */          \
    QV_ATL(E - W + 0x18, l18) BF_MOVE_W(BF_MI(-90), K.sel);        /* move.w #sel,-90(a3,d4.w) */        \
    /* step: the grid straight behind, near and far */                                                    \
    QV_ATL(E - W + 0x1E, l1e) SET_DW(0, qv_move<uint16_t>(c, BF_RW(BF_SH(10))));  /* move.w 10(a2,d4.w),d0 */ \
    QV_ATL(E - W + 0x22, l22) SET_DW(0, qv_add<uint16_t>(c, 0x8000, DW(0)));  /* addi.w #$8000,d0 */     \
    QV_ATL(E - W + 0x26, l26) SET_DW(2, qv_move<uint16_t>(c, 0x0180));  /* move.w #$180,d2 */            \
    QV_ATL(E - W + 0x2A, l2a) QV_JSR(E - W + 0x2A, E - W + 0x2E, bf_grid_cell);  /* bsr master_grid_cell_at_heading */ \
    QV_ATL(E - W + 0x2E, l2e) qv_tst<uint16_t>(c, DW(0));          /* tst.w d0 */                        \
    QV_ATL(E - W + 0x30, l30) QV_BCCL(qv_cond(c, QV_CC_NE), E - W + 0x30, E - W + 0x6E, l6e);  /* bne.s end */ \
    QV_ATL(E - W + 0x32, l32) SET_DW(0, qv_move<uint16_t>(c, BF_RW(BF_SH(10))));  /* move.w 10(a2,d4.w),d0 */ \
    QV_ATL(E - W + 0x36, l36) SET_DW(0, qv_add<uint16_t>(c, 0x8000, DW(0)));  /* addi.w #$8000,d0 */     \
    QV_ATL(E - W + 0x3A, l3a) SET_DW(2, qv_move<uint16_t>(c, 0x0300));  /* move.w #$300,d2 */            \
    QV_ATL(E - W + 0x3E, l3e) QV_JSR(E - W + 0x3E, E - W + 0x42, bf_grid_cell);  /* bsr master_grid_cell_at_heading */ \
    QV_ATL(E - W + 0x42, l42) qv_tst<uint16_t>(c, DW(0));          /* tst.w d0 */                        \
    QV_ATL(E - W + 0x44, l44) QV_BCCL(qv_cond(c, QV_CC_NE), E - W + 0x44, E - W + 0x6E, l6e);  /* bne.s end */ \
    /* step: the kind's target near and behind */                                                         \
    QV_ATL(E - W + 0x46, l46) SET_D(0, qv_move<uint32_t>(c, qv_rd<uint32_t>(rt, K.dist)));  /* move.l dist,d0 */ \
    QV_ATL(E - W + 0x4C, l4c) qv_cmp<uint32_t>(c, 0x00040000, D(0));  /* cmpi.l #$40000,d0 */            \
    QV_ATL(E - W + 0x52, l52) QV_BCCL(qv_cond(c, QV_CC_CC), E - W + 0x52, E - W + 0x68, l68);  /* bcc.s countdown */ \
    QV_ATL(E - W + 0x54, l54) SET_DW(0, qv_move<uint16_t>(c, BF_RW(K.bearing)));  /* move.w bearing,d0 */ \
    QV_ATL(E - W + 0x5A, l5a) SET_DW(0, qv_sub<uint16_t>(c, BF_RW(BF_SH(10)), DW(0)));                    \
                                                                    /* sub.w 10(a2,d4.w),d0 */            \
    QV_ATL(E - W + 0x5E, l5e) SET_DW(0, qv_sub<uint16_t>(c, 0x6000, DW(0)));  /* subi.w #$6000,d0 */     \
    QV_ATL(E - W + 0x62, l62) qv_cmp<uint16_t>(c, 0x4000, DW(0));  /* cmpi.w #$4000,d0 */                \
    QV_ATL(E - W + 0x66, l66) QV_BCCL(qv_cond(c, QV_CC_CS), E - W + 0x66, E - W + 0x6E, l6e);  /* bcs.s end */ \
    QV_ATL(E - W + 0x68, l68) BF_SUBQ_W(BF_MI(-94));               /* subq.w #1,-94(a3,d4.w) */          \
    QV_ATL(E - W + 0x6C, l6c) QV_BCCL(qv_cond(c, QV_CC_PL), E - W + 0x6C, E - W + 0x7A, l7a);  /* bpl.s rts */ \
    QV_ATL(E - W + 0x6E, l6e) BF_MOVE_W(BF_MI(-92), 0);            /* move.w #0,-92(a3,d4.w) */          \
    QV_ATL(E - W + 0x74, l74) BF_MOVE_W(BF_MI(-94), K.timer);      /* move.w #timer,-94(a3,d4.w) */      \
    QV_ATL(E - W + 0x7A, l7a) QV_RTS(E - W + 0x7A);                /* rts */                             \
    QV_END(SELF)

template <const bf_halt_desc& K>
uint32_t master_bf_halt(uint32_t pc) {
    static_assert(K.wander);
    BF_HALT_BODY(BF_KEEP, (master_bf_halt<K>))
}
template <const bf_halt_desc& K>
uint32_t master_bf_halt_plain(uint32_t pc) {
    static_assert(!K.wander);
    BF_HALT_BODY(BF_DROP, (master_bf_halt_plain<K>))
}

#undef BF_SIDE_WATCH_BODY
#undef BF_DRIVE_BODY
#undef BF_HALT_BODY
#undef BF_KEEP
#undef BF_DROP
