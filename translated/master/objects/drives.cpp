// The drive behaviours of kinds 1-7 that share one skeleton: the timed
// drives, kind 1's timed drive b (with three leading instructions whose read
// nothing uses), the course-drive pairs of kinds 1, 6 and 7, the aligned-drive
// pairs of kinds 3 and 4, kind 7's flank pair (a timed drive without the
// wander offset) and kind 6's timed drives c and d (a run-out timer picks from
// a second table instead of handing over).
//
// Each call steers at the point ahead of the cabinet's vehicle (plus the
// wander offset) and sets the second drive pair and the movement handler:
// - timed drives: V, V, M;
// - course drives: V, V, M, and the off-course handler when the heading is
//   the limit or more off the steering target (kind 1: 36, 4, 0x1800; kind
//   6: 12, 32, 0x1000; kind 7: 8, 40, 0x1400);
// - aligned drives: V, V, M within 0x1800 of the steering target, else 0,
//   0, 40 (kind 4's minus member stores both sets one after the other, so it
//   always leaves 0, 0, 40).
// Kinds 6 and 7 steer at the lead point ahead of the own vehicle; kind 7's
// flank and course drives do not add the wander offset.
// Then the grid is probed 0x0300 away at heading + probe: occupied, a pick
// from the table after the routine (kind 6's course drives: eight entries). Else a record within 512
// units that faces the own vehicle within 0x1000 hands over to H with 30 at
// once; otherwise the timer is counted down and hands over to H with 30
// when it runs out.
#include <iterator>

#include "translated/master/objects/kind_behaviours.h"

namespace {

// The shared steps, one macro each; every copy's function holds the steps it has.

// The constants of a copy.

#define DRV_CONSTS(T, I)                                                                        \
    constexpr drive_desc K = T[I];                                                              \
    constexpr uint32_t E = K.entry;                                                             \
    constexpr bool LEAD = K.head == KB_TIMED_LEAD, PLAIN = K.head == KB_TIMED_PLAIN || K.head == KB_COURSE_PLAIN; \
    constexpr bool TO = K.timeout != 0, FLAT = K.head == KB_ALIGNED_FLAT;                       \
    constexpr uint32_t A0 = LEAD ? 0x0e : 0;                  /* the aim's offset */            \
    constexpr uint32_t W = PLAIN ? 4 : 0;                     /* no wander offset: later instructions 4 bytes earlier */ \
    constexpr uint32_t TT = TO ? 2 : 0;                       /* the timeout form's branch */   \
    constexpr uint32_t P = E + kb_drive_tail(K.head);         /* the probe */                   \
    constexpr uint32_t Z = E + (FLAT ? 0x2c : 0x2e);          /* the not-aligned stores */      \
    constexpr uint16_t probe = uint16_t(K.probe < 0 ? -K.probe : K.probe);                      \
    (void)A0, (void)W, (void)TT, (void)Z, (void)probe;

// Kind 1's timed drive b: a read that the aim's call replaces.

#define DRV_LEAD(E)                                                                                                    \
    /* step: a read that the aim's call replaces */                                                                    \
    QV_ATL(E, l_lead0) SET_A(0, 0x109800);                                   /*~ lea $109800,a0 */                     \
    QV_ATL(E + 0x06, l_lead6) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 54, D(4), true))));   \
                                                                                           /* move.w 54(a0,d4.w),d0 */ \
    QV_ATL(E + 0x0a, l_leada) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, KB_REC(10)), DW(0)));                  \
                                                                                           /* sub.w 10(a2,d4.w),d0 */

// The steering target without the wander offset.

#define DRV_AIM_PLAIN(K, E)                                                                                                    \
    QV_ATL(E, l_plain0) QV_JSR(E, E + 0x04, K.aim);                         /* bsr.w aim */                                    \
    QV_ATL(E + 0x04, l_plain4) qv_wr<uint16_t>(rt, KB_MIR(-116), qv_move<uint16_t>(c, DW(0)));   /* move.w d0,-116(a3,d4.w) */

#define DRV_VVM(K, E, A0, W)                                                                               \
    /* step: second drive pair and movement handler */                                                     \
    QV_ATL(E + A0 - W + 0x0c, l_v0) KB_MIR_SET(-76, K.drive);                 /* move.w #V,-76(a3,d4.w) */ \
    QV_ATL(E + A0 - W + 0x12, l_v1) KB_MIR_SET(-74, K.drive);                 /* move.w #V,-74(a3,d4.w) */ \
    QV_ATL(E + A0 - W + 0x18, l_m) KB_MIR_SET(-90, K.handler);                /* move.w #M,-90(a3,d4.w) */

#define DRV_COURSE(K, E, W, P)                                                                                                       \
    /* step: off course: the heading the limit or more from the steering target */                                                   \
    QV_ATL(E - W + 0x1e, l_c1e) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, KB_MIR(-116))));   /* move.w -116(a3,d4.w),d0 */  \
    QV_ATL(E - W + 0x22, l_c22) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, KB_REC(10)), DW(0)));   /* sub.w 10(a2,d4.w),d0 */ \
    QV_ATL(E - W + 0x26, l_c26) QV_BCCL(qv_cond(c, QV_CC_PL), E - W + 0x26, E - W + 0x2a, l_c2a);   /* bpl.s <cmpi> */               \
    QV_ATL(E - W + 0x28, l_c28) SET_DW(0, qv_neg<uint16_t>(c, DW(0)));     /* neg.w d0 */                                            \
    QV_ATL(E - W + 0x2a, l_c2a) qv_cmp<uint16_t>(c, K.limit, DW(0));       /* cmpi.w #limit,d0 */                                    \
    QV_ATL(E - W + 0x2e, l_c2e) QV_BCCL(qv_cond(c, QV_CC_CS), E - W + 0x2e, P, l_p00);   /* bcs.s <probe> */                         \
    QV_ATL(E - W + 0x30, l_c30) KB_MIR_SET(-90, K.off);                    /* move.w #off,-90(a3,d4.w) */

#define DRV_ALIGNED(K, E, Z)                                                                                                      \
    /* step: aligned: the heading within 0x1800 of the steering target */                                                         \
    QV_ATL(E + 0x0c, l_al0c) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, KB_REC(10)), DW(0)));   /* sub.w 10(a2,d4.w),d0 */ \
    QV_ATL(E + 0x10, l_al10) QV_BCCL(qv_cond(c, QV_CC_PL), E + 0x10, E + 0x14, l_al14);   /* bpl.s E+$14 */                       \
    QV_ATL(E + 0x12, l_al12) SET_DW(0, qv_neg<uint16_t>(c, DW(0)));            /* neg.w d0 */                                     \
    QV_ATL(E + 0x14, l_al14) qv_cmp<uint16_t>(c, kb_course_limit, DW(0));      /* cmpi.w #$1800,d0 */                             \
    QV_ATL(E + 0x18, l_al18) QV_BCCL(qv_cond(c, QV_CC_CC), E + 0x18, Z, l_z0);   /* bcc.s <not aligned> */                        \
    QV_ATL(E + 0x1a, l_al1a) KB_MIR_SET(-76, K.drive);                         /* move.w #V,-76(a3,d4.w) */                       \
    QV_ATL(E + 0x20, l_al20) KB_MIR_SET(-74, K.drive);                         /* move.w #V,-74(a3,d4.w) */                       \
    QV_ATL(E + 0x26, l_al26) KB_MIR_SET(-90, K.handler);                       /* move.w #M,-90(a3,d4.w) */

// The aligned stores' branch over the not-aligned ones (not in the flat form).

#define DRV_ALIGNED_BRA(E, P)                                                                       \
    QV_ATL(E + 0x2c, l_al2c) QV_GOTOL(E + 0x2c, P, l_p00);            /* bra.s E+$40 */

#define DRV_NOT_ALIGNED(Z)                                                                                   \
    QV_ATL(Z, l_z0) KB_MIR_SET(-76, 0);                                        /* move.w #0,-76(a3,d4.w) */  \
    QV_ATL(Z + 0x06, l_z6) KB_MIR_SET(-74, 0);                                 /* move.w #0,-74(a3,d4.w) */  \
    QV_ATL(Z + 0x0c, l_zc) KB_MIR_SET(-90, kb_unaligned_handler);              /* move.w #40,-90(a3,d4.w) */

#define DRV_PROBE(K, P, TT, probe)                                                                                            \
    /* step: the grid at heading + probe, 0x0300 away */                                                                      \
    QV_ATL(P, l_p00) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, KB_REC(10))));     /* move.w 10(a2,d4.w),d0 */        \
    QV_ATL(P + 0x04, l_p04) if constexpr (K.probe < 0) SET_DW(0, qv_sub<uint16_t>(c, probe, DW(0)));   /* subi.w #probe,d0 */ \
                            else SET_DW(0, qv_add<uint16_t>(c, probe, DW(0)));                         /* addi.w #probe,d0 */ \
    KB_PROBE(P + 0x08, 0x0300, P + TT + 0x4e, l_pick_00, l_probe)                                                             \
    /* step: within 512 units of the own vehicle and facing it? */                                                            \
    KB_NEAR_FACING(P + 0x14, P + 0x36, l_count_00, P + TT + 0x4a, l_p4a, l_near)                                              \
    /* step: the timer, the hand-over (the timeout form: a pick from its second table) */                                     \
    QV_ATL(P + 0x36, l_count_00) KB_MIR_DEC(-94);                                              /* subq.w #1,-94(a3,d4.w) */   \
    QV_ATL(P + 0x3a, l_count_04) QV_BCCL(qv_cond(c, QV_CC_PL), P + 0x3a, P + TT + 0x48, l_count_12);   /* bpl.s <rts> */

// The timeout form's branch to its second pick.

#define DRV_TO_BRA(P)                                                                                      \
    QV_ATL(P + 0x3c, l_to) QV_GOTOL(P + 0x3c, P + 0x74, l_timeout_00);          /* bra.s <timeout pick> */

#define DRV_HAND_OVER(K, P, TT)                                                                                              \
    QV_ATL(P + TT + 0x3c, l_count_06) KB_MIR_SET(-92, K.hand_over);                            /* move.w #H,-92(a3,d4.w) */  \
    QV_ATL(P + TT + 0x42, l_count_0c) KB_MIR_SET(-94, 30);                                     /* move.w #30,-94(a3,d4.w) */ \
    QV_ATL(P + TT + 0x48, l_count_12) QV_RTS(P + TT + 0x48);                                   /* rts */                     \
    QV_ATL(P + TT + 0x4a, l_p4a) QV_GOTOL(P + TT + 0x4a, P + TT + 0x3c, l_count_06);           /* bra.w <hand-over> */       \
    /* step: grid occupied: a pick from the table */                                                                         \
    KB_PICK(P + TT + 0x4e, K.table, K.mask, l_pick)

#define DRV_TIMEOUT_PICK(K, P)                                                                      \
    /* step: the timeout form's run-out: a pick from its second table */                            \
    KB_PICK(P + 0x74, K.timeout, K.mask, l_timeout)

// Timed drives.
template <const drive_desc* T, size_t I>
uint32_t master_kind_drive_timed(uint32_t pc) {
    DRV_CONSTS(T, I)
    static_assert(K.head == KB_TIMED && !TO);
    QV_BEGIN(qvm_rt, E)
    // step: steer at the point ahead of the cabinet's vehicle (or the own vehicle's lead point)
    KB_AIM(E + A0, K.aim, l_aim)
    DRV_VVM(K, E, A0, W)
    DRV_PROBE(K, P, TT, probe)
    DRV_HAND_OVER(K, P, TT)
    QV_END((master_kind_drive_timed<T, I>))
}

// Timed drives whose run-out timer picks from a second table.
template <const drive_desc* T, size_t I>
uint32_t master_kind_drive_timed_out(uint32_t pc) {
    DRV_CONSTS(T, I)
    static_assert(K.head == KB_TIMED && TO);
    QV_BEGIN(qvm_rt, E)
    // step: steer at the point ahead of the cabinet's vehicle (or the own vehicle's lead point)
    KB_AIM(E + A0, K.aim, l_aim)
    DRV_VVM(K, E, A0, W)
    DRV_PROBE(K, P, TT, probe)
    DRV_TO_BRA(P)
    DRV_HAND_OVER(K, P, TT)
    DRV_TIMEOUT_PICK(K, P)
    QV_END((master_kind_drive_timed_out<T, I>))
}

// The timed drive with three leading instructions.
template <const drive_desc* T, size_t I>
uint32_t master_kind_drive_timed_lead(uint32_t pc) {
    DRV_CONSTS(T, I)
    static_assert(K.head == KB_TIMED_LEAD && !TO);
    QV_BEGIN(qvm_rt, E)
    DRV_LEAD(E)
    // step: steer at the point ahead of the cabinet's vehicle (or the own vehicle's lead point)
    KB_AIM(E + A0, K.aim, l_aim)
    DRV_VVM(K, E, A0, W)
    DRV_PROBE(K, P, TT, probe)
    DRV_HAND_OVER(K, P, TT)
    QV_END((master_kind_drive_timed_lead<T, I>))
}

// Timed drives without the wander offset.
template <const drive_desc* T, size_t I>
uint32_t master_kind_drive_timed_plain(uint32_t pc) {
    DRV_CONSTS(T, I)
    static_assert(K.head == KB_TIMED_PLAIN && !TO);
    QV_BEGIN(qvm_rt, E)
    // step: steer at the own vehicle's lead point
    DRV_AIM_PLAIN(K, E)
    DRV_VVM(K, E, A0, W)
    DRV_PROBE(K, P, TT, probe)
    DRV_HAND_OVER(K, P, TT)
    QV_END((master_kind_drive_timed_plain<T, I>))
}

// Course drives.
template <const drive_desc* T, size_t I>
uint32_t master_kind_drive_course(uint32_t pc) {
    DRV_CONSTS(T, I)
    static_assert(K.head == KB_COURSE && !TO);
    QV_BEGIN(qvm_rt, E)
    // step: steer at the point ahead of the cabinet's vehicle (or the own vehicle's lead point)
    KB_AIM(E + A0, K.aim, l_aim)
    DRV_VVM(K, E, A0, W)
    DRV_COURSE(K, E, W, P)
    DRV_PROBE(K, P, TT, probe)
    DRV_HAND_OVER(K, P, TT)
    QV_END((master_kind_drive_course<T, I>))
}

// Course drives without the wander offset.
template <const drive_desc* T, size_t I>
uint32_t master_kind_drive_course_plain(uint32_t pc) {
    DRV_CONSTS(T, I)
    static_assert(K.head == KB_COURSE_PLAIN && !TO);
    QV_BEGIN(qvm_rt, E)
    // step: steer at the own vehicle's lead point
    DRV_AIM_PLAIN(K, E)
    DRV_VVM(K, E, A0, W)
    DRV_COURSE(K, E, W, P)
    DRV_PROBE(K, P, TT, probe)
    DRV_HAND_OVER(K, P, TT)
    QV_END((master_kind_drive_course_plain<T, I>))
}

// Aligned drives.
template <const drive_desc* T, size_t I>
uint32_t master_kind_drive_aligned(uint32_t pc) {
    DRV_CONSTS(T, I)
    static_assert(K.head == KB_ALIGNED && !TO);
    QV_BEGIN(qvm_rt, E)
    // step: steer at the point ahead of the cabinet's vehicle (or the own vehicle's lead point)
    KB_AIM(E + A0, K.aim, l_aim)
    DRV_ALIGNED(K, E, Z)
    DRV_ALIGNED_BRA(E, P)
    DRV_NOT_ALIGNED(Z)
    DRV_PROBE(K, P, TT, probe)
    DRV_HAND_OVER(K, P, TT)
    QV_END((master_kind_drive_aligned<T, I>))
}

// Aligned drives whose aligned stores run on into the not-aligned ones.
template <const drive_desc* T, size_t I>
uint32_t master_kind_drive_aligned_flat(uint32_t pc) {
    DRV_CONSTS(T, I)
    static_assert(K.head == KB_ALIGNED_FLAT && !TO);
    QV_BEGIN(qvm_rt, E)
    // step: steer at the point ahead of the cabinet's vehicle (or the own vehicle's lead point)
    KB_AIM(E + A0, K.aim, l_aim)
    DRV_ALIGNED(K, E, Z)
    DRV_NOT_ALIGNED(Z)
    DRV_PROBE(K, P, TT, probe)
    DRV_HAND_OVER(K, P, TT)
    QV_END((master_kind_drive_aligned_flat<T, I>))
}

#undef DRV_CONSTS
#undef DRV_LEAD
#undef DRV_AIM_PLAIN
#undef DRV_VVM
#undef DRV_COURSE
#undef DRV_ALIGNED
#undef DRV_ALIGNED_BRA
#undef DRV_NOT_ALIGNED
#undef DRV_PROBE
#undef DRV_TO_BRA
#undef DRV_HAND_OVER
#undef DRV_TIMEOUT_PICK

// Each copy's function by its form.
template <const drive_desc* T, size_t I>
constexpr qv_fn master_kind_drive_fn() {
    constexpr drive_desc K = T[I];
    if constexpr (K.timeout != 0) return master_kind_drive_timed_out<T, I>;
    else if constexpr (K.head == KB_TIMED) return master_kind_drive_timed<T, I>;
    else if constexpr (K.head == KB_TIMED_LEAD) return master_kind_drive_timed_lead<T, I>;
    else if constexpr (K.head == KB_TIMED_PLAIN) return master_kind_drive_timed_plain<T, I>;
    else if constexpr (K.head == KB_COURSE) return master_kind_drive_course<T, I>;
    else if constexpr (K.head == KB_COURSE_PLAIN) return master_kind_drive_course_plain<T, I>;
    else if constexpr (K.head == KB_ALIGNED) return master_kind_drive_aligned<T, I>;
    else return master_kind_drive_aligned_flat<T, I>;
}

// Offsets of each head, then of the tail from the probe.
constexpr uint16_t timed_head[] = {0x00, 0x04, 0x08, 0x0c, 0x12, 0x18};
constexpr uint16_t timed_plain_head[] = {0x00, 0x04, 0x08, 0x0e, 0x14};
constexpr uint16_t course_plain_head[] = {0x00, 0x04, 0x08, 0x0e, 0x14, 0x1a, 0x1e, 0x22, 0x24, 0x26, 0x2a, 0x2c};
constexpr uint16_t lead_head[] = {0x00, 0x06, 0x0a, 0x0e, 0x12, 0x16, 0x1a, 0x20, 0x26};
constexpr uint16_t course_head[] = {0x00, 0x04, 0x08, 0x0c, 0x12, 0x18, 0x1e, 0x22, 0x26, 0x28, 0x2a, 0x2e, 0x30};
constexpr uint16_t aligned_head[] = {0x00, 0x04, 0x08, 0x0c, 0x10, 0x12, 0x14, 0x18, 0x1a, 0x20, 0x26, 0x2c, 0x2e, 0x34, 0x3a};
constexpr uint16_t flat_head[] = {0x00, 0x04, 0x08, 0x0c, 0x10, 0x12, 0x14, 0x18, 0x1a, 0x20, 0x26, 0x2c, 0x32, 0x38};
constexpr uint16_t tail[] = {0x00, 0x04, 0x08, 0x0c, 0x10, 0x12, 0x14, 0x18, 0x1e, 0x20, 0x24, 0x28, 0x2c, 0x2e,
                             0x30, 0x34, 0x36, 0x3a, 0x3c, 0x42, 0x48, 0x4a, 0x4e, 0x52, 0x54, 0x5a, 0x60, 0x64, 0x6a, 0x70};

// The timeout form: its branch at +0x3c, every later instruction 2 bytes on,
// and its second pick after the first.
constexpr uint16_t pick[] = {0x00, 0x04, 0x06, 0x0c, 0x12, 0x16, 0x1c, 0x22};

template <size_t N>
constexpr kb_cases drive_cases_of(const drive_desc& d, const uint16_t (&head)[N]) {
    kb_cases k = kb_cases_at(d.entry, head);
    const uint32_t P = d.entry + kb_drive_tail(d.head);
    for (uint16_t o : tail) {
        if (d.timeout && o == 0x3c) k.a[k.n++] = P + 0x3c;
        k.a[k.n++] = P + o + (d.timeout && o >= 0x3c ? 2 : 0);
    }
    if (d.timeout)
        for (uint16_t o : pick) k.a[k.n++] = P + 0x74 + o;
    return k;
}
constexpr kb_cases drive_cases_for(const drive_desc& d) {
    switch (d.head) {
    case KB_TIMED: return drive_cases_of(d, timed_head);
    case KB_TIMED_LEAD: return drive_cases_of(d, lead_head);
    case KB_COURSE: return drive_cases_of(d, course_head);
    case KB_ALIGNED: return drive_cases_of(d, aligned_head);
    case KB_TIMED_PLAIN: return drive_cases_of(d, timed_plain_head);
    case KB_COURSE_PLAIN: return drive_cases_of(d, course_plain_head);
    default: return drive_cases_of(d, flat_head);
    }
}
template <const drive_desc* T, size_t I>
constexpr kb_cases drive_cases = drive_cases_for(T[I]);

template <const drive_desc* T, size_t I>
constexpr qv_fn_desc drive_fn() {
    return kb_fn_desc<drive_cases<T, I>>(T[I].name, T[I].entry, master_kind_drive_fn<T, I>());
}

static_assert(drive_cases_for(kb_drive[0]).n == 36 && drive_cases_for(kb_drive[9]).n == 39 &&
              drive_cases_for(kb_drive[10]).n == 43 && drive_cases_for(kb_drive[12]).n == 45 &&
              drive_cases_for(kb_drive[14]).n == 44);
static_assert(drive_cases_for(kb_drive_k57[4]).n == 35 && drive_cases_for(kb_drive_k57[4]).a[34] == 0x0213d0 &&
              drive_cases_for(kb_drive_k57[6]).n == 43 && drive_cases_for(kb_drive_k57[8]).n == 42 &&
              drive_cases_for(kb_drive_k57[8]).a[41] == 0x021620 && drive_cases_for(kb_drive_k57[10]).n == 45 &&
              drive_cases_for(kb_drive_k57[10]).a[44] == 0x020462);

}  // namespace

extern const qv_fn_desc master_kind_drives_fns[] = {
#define KB_D(I) drive_fn<kb_drive, I>()
#define KB_D57(I) drive_fn<kb_drive_k57, I>()
    KB_D(0), KB_D(1), KB_D(2), KB_D(3), KB_D(4), KB_D(5), KB_D(6), KB_D(7),
    KB_D(8), KB_D(9), KB_D(10), KB_D(11), KB_D(12), KB_D(13), KB_D(14), KB_D(15),
    KB_D57(0), KB_D57(1), KB_D57(2), KB_D57(3), KB_D57(4), KB_D57(5),
    KB_D57(6), KB_D57(7), KB_D57(8), KB_D57(9), KB_D57(10), KB_D57(11),
#undef KB_D
#undef KB_D57
};
extern const uint32_t master_kind_drives_fns_n = std::size(master_kind_drives_fns);
static_assert(std::size(kb_drive) == 16 && std::size(kb_drive_k57) == 12);
