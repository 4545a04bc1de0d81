// The drive behaviours of kinds 1-4 that share one skeleton: the timed
// drives, kind 1's timed drive b (with three leading instructions whose read
// nothing uses), kind 1's course-drive pair and the aligned-drive pairs of
// kinds 3 and 4.
//
// Each call steers at the point ahead of the cabinet's vehicle (plus the
// wander offset) and sets the second drive pair and the movement handler:
// - timed drives: V, V, M;
// - course drives: V, V, 36, and handler 4 when the heading is 0x1800 or
//   more off the steering target;
// - aligned drives: V, V, M within 0x1800 of the steering target, else 0,
//   0, 40 (kind 4's minus member stores both sets one after the other, so it
//   always leaves 0, 0, 40).
// Then the grid is probed 0x0300 away at heading + probe: occupied, a pick
// from the four-entry table after the routine. Else a record within 512
// units that faces the own vehicle within 0x1000 hands over to H with 30 at
// once; otherwise the timer is counted down and hands over to H with 30
// when it runs out.
#include <iterator>

#include "translated/master/objects/kind_behaviours.h"

// A case that exists only when ON; otherwise its value lies outside the
// 24-bit address space (TAG keeps the absent cases of two blocks apart).
#define KB_OPT(ON, A, TAG) ((ON) ? (A) : ((TAG) << 24 | (A)))

namespace {

template <const drive_desc* T, size_t I>
uint32_t master_kind_drive(uint32_t pc) {
    constexpr drive_desc K = T[I];
    constexpr uint32_t E = K.entry;
    constexpr bool LEAD = K.head == KB_TIMED_LEAD, COURSE = K.head == KB_COURSE;
    constexpr bool FLAT = K.head == KB_ALIGNED_FLAT, AL = K.head == KB_ALIGNED || FLAT;
    constexpr uint32_t A0 = LEAD ? 0x0e : 0;                  // the aim's offset
    constexpr uint32_t P = E + kb_drive_tail(K.head);         // the probe
    constexpr uint32_t Z = E + (FLAT ? 0x2c : 0x2e);          // the not-aligned stores
    constexpr uint16_t probe = uint16_t(K.probe < 0 ? -K.probe : K.probe);
    QV_BEGIN(qvm_rt, E)
    // step: a read that the aim's call replaces
    QV_ATL(KB_OPT(LEAD, E, 1u), l_lead0) SET_A(0, 0x109800);                                   /*~ lea $109800,a0 */
    QV_ATL(KB_OPT(LEAD, E + 0x06, 1u), l_lead6) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 54, D(4), true))));
                                                                                           // move.w 54(a0,d4.w),d0
    QV_ATL(KB_OPT(LEAD, E + 0x0a, 1u), l_leada) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, KB_REC(10)), DW(0)));
                                                                                           // sub.w 10(a2,d4.w),d0
    // step: steer at the point ahead of the cabinet's vehicle
    KB_AIM(E + A0, K.aim, l_aim)
    if constexpr (AL) goto l_al0c;
    // step: second drive pair and movement handler
    QV_ATL(KB_OPT(!AL, E + A0 + 0x0c, 2u), l_v0) KB_MIR_SET(-76, K.drive);                     // move.w #V,-76(a3,d4.w)
    QV_ATL(KB_OPT(!AL, E + A0 + 0x12, 2u), l_v1) KB_MIR_SET(-74, K.drive);                     // move.w #V,-74(a3,d4.w)
    QV_ATL(KB_OPT(!AL, E + A0 + 0x18, 2u), l_m) KB_MIR_SET(-90, K.handler);                    // move.w #M,-90(a3,d4.w)
    if constexpr (!COURSE) goto l_p00;
    // step: off course: the heading 0x1800 or more from the steering target
    QV_ATL(KB_OPT(COURSE, E + 0x1e, 3u), l_c1e) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, KB_MIR(-116))));   // move.w -116(a3,d4.w),d0
    QV_ATL(KB_OPT(COURSE, E + 0x22, 3u), l_c22) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, KB_REC(10)), DW(0)));   // sub.w 10(a2,d4.w),d0
    QV_ATL(KB_OPT(COURSE, E + 0x26, 3u), l_c26) QV_BCCL(qv_cond(c, QV_CC_PL), E + 0x26, E + 0x2a, l_c2a);   // bpl.s E+$2a
    QV_ATL(KB_OPT(COURSE, E + 0x28, 3u), l_c28) SET_DW(0, qv_neg<uint16_t>(c, DW(0)));         // neg.w d0
    QV_ATL(KB_OPT(COURSE, E + 0x2a, 3u), l_c2a) qv_cmp<uint16_t>(c, kb_course_limit, DW(0));   // cmpi.w #$1800,d0
    QV_ATL(KB_OPT(COURSE, E + 0x2e, 3u), l_c2e) QV_BCCL(qv_cond(c, QV_CC_CS), E + 0x2e, P, l_p00);   // bcs.s E+$36
    QV_ATL(KB_OPT(COURSE, E + 0x30, 3u), l_c30) KB_MIR_SET(-90, kb_off_course_handler);        // move.w #4,-90(a3,d4.w)
    goto l_p00;
    // step: aligned: the heading within 0x1800 of the steering target
    QV_ATL(KB_OPT(AL, E + 0x0c, 4u), l_al0c) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, KB_REC(10)), DW(0)));   // sub.w 10(a2,d4.w),d0
    QV_ATL(KB_OPT(AL, E + 0x10, 4u), l_al10) QV_BCCL(qv_cond(c, QV_CC_PL), E + 0x10, E + 0x14, l_al14);   // bpl.s E+$14
    QV_ATL(KB_OPT(AL, E + 0x12, 4u), l_al12) SET_DW(0, qv_neg<uint16_t>(c, DW(0)));            // neg.w d0
    QV_ATL(KB_OPT(AL, E + 0x14, 4u), l_al14) qv_cmp<uint16_t>(c, kb_course_limit, DW(0));      // cmpi.w #$1800,d0
    QV_ATL(KB_OPT(AL, E + 0x18, 4u), l_al18) QV_BCCL(qv_cond(c, QV_CC_CC), E + 0x18, Z, l_z0);   // bcc.s <not aligned>
    QV_ATL(KB_OPT(AL, E + 0x1a, 4u), l_al1a) KB_MIR_SET(-76, K.drive);                         // move.w #V,-76(a3,d4.w)
    QV_ATL(KB_OPT(AL, E + 0x20, 4u), l_al20) KB_MIR_SET(-74, K.drive);                         // move.w #V,-74(a3,d4.w)
    QV_ATL(KB_OPT(AL, E + 0x26, 4u), l_al26) KB_MIR_SET(-90, K.handler);                       // move.w #M,-90(a3,d4.w)
    if constexpr (FLAT) goto l_z0;
    QV_ATL(KB_OPT(AL && !FLAT, E + 0x2c, 5u), l_al2c) QV_GOTOL(E + 0x2c, P, l_p00);            // bra.s E+$40
    QV_ATL(KB_OPT(AL, Z, 6u), l_z0) KB_MIR_SET(-76, 0);                                        // move.w #0,-76(a3,d4.w)
    QV_ATL(KB_OPT(AL, Z + 0x06, 6u), l_z6) KB_MIR_SET(-74, 0);                                 // move.w #0,-74(a3,d4.w)
    QV_ATL(KB_OPT(AL, Z + 0x0c, 6u), l_zc) KB_MIR_SET(-90, kb_unaligned_handler);              // move.w #40,-90(a3,d4.w)
    // step: the grid at heading + probe, 0x0300 away
    QV_ATL(P, l_p00) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, KB_REC(10))));     // move.w 10(a2,d4.w),d0
    QV_ATL(P + 0x04, l_p04) if constexpr (K.probe < 0) SET_DW(0, qv_sub<uint16_t>(c, probe, DW(0)));   // subi.w #probe,d0
                            else SET_DW(0, qv_add<uint16_t>(c, probe, DW(0)));                         // addi.w #probe,d0
    KB_PROBE(P + 0x08, 0x0300, P + 0x4e, l_pick_00, l_probe)
    // step: within 512 units of the own vehicle and facing it?
    KB_NEAR_FACING(P + 0x14, P + 0x36, l_count_00, P + 0x4a, l_p4a, l_near)
    // step: the timer, the hand-over
    KB_COUNT_HAND_OVER(P + 0x36, K.hand_over, l_count)
    QV_ATL(P + 0x4a, l_p4a) QV_GOTOL(P + 0x4a, P + 0x3c, l_count_06);                           // bra.w <hand-over>
    // step: grid occupied: a pick from the table
    KB_PICK(P + 0x4e, K.table, 0x0c, l_pick)
    QV_END((master_kind_drive<T, I>))
}

// Offsets of each head, then of the tail from the probe.
constexpr uint16_t timed_head[] = {0x00, 0x04, 0x08, 0x0c, 0x12, 0x18};
constexpr uint16_t lead_head[] = {0x00, 0x06, 0x0a, 0x0e, 0x12, 0x16, 0x1a, 0x20, 0x26};
constexpr uint16_t course_head[] = {0x00, 0x04, 0x08, 0x0c, 0x12, 0x18, 0x1e, 0x22, 0x26, 0x28, 0x2a, 0x2e, 0x30};
constexpr uint16_t aligned_head[] = {0x00, 0x04, 0x08, 0x0c, 0x10, 0x12, 0x14, 0x18, 0x1a, 0x20, 0x26, 0x2c, 0x2e, 0x34, 0x3a};
constexpr uint16_t flat_head[] = {0x00, 0x04, 0x08, 0x0c, 0x10, 0x12, 0x14, 0x18, 0x1a, 0x20, 0x26, 0x2c, 0x32, 0x38};
constexpr uint16_t tail[] = {0x00, 0x04, 0x08, 0x0c, 0x10, 0x12, 0x14, 0x18, 0x1e, 0x20, 0x24, 0x28, 0x2c, 0x2e,
                             0x30, 0x34, 0x36, 0x3a, 0x3c, 0x42, 0x48, 0x4a, 0x4e, 0x52, 0x54, 0x5a, 0x60, 0x64, 0x6a, 0x70};

template <size_t N>
constexpr kb_cases drive_cases_of(uint32_t entry, kb_drive_head h, const uint16_t (&head)[N]) {
    kb_cases k = kb_cases_at(entry, head);
    for (uint16_t o : tail) k.a[k.n++] = entry + kb_drive_tail(h) + o;
    return k;
}
constexpr kb_cases drive_cases_for(const drive_desc& d) {
    switch (d.head) {
    case KB_TIMED: return drive_cases_of(d.entry, d.head, timed_head);
    case KB_TIMED_LEAD: return drive_cases_of(d.entry, d.head, lead_head);
    case KB_COURSE: return drive_cases_of(d.entry, d.head, course_head);
    case KB_ALIGNED: return drive_cases_of(d.entry, d.head, aligned_head);
    default: return drive_cases_of(d.entry, d.head, flat_head);
    }
}
template <size_t I>
constexpr kb_cases drive_cases = drive_cases_for(kb_drive[I]);

template <size_t I>
constexpr qv_fn_desc drive_fn() {
    return kb_fn_desc<drive_cases<I>>(kb_drive[I].name, kb_drive[I].entry, master_kind_drive<kb_drive, I>);
}

static_assert(drive_cases_for(kb_drive[0]).n == 36 && drive_cases_for(kb_drive[9]).n == 39 &&
              drive_cases_for(kb_drive[10]).n == 43 && drive_cases_for(kb_drive[12]).n == 45 &&
              drive_cases_for(kb_drive[14]).n == 44);

}  // namespace

extern const qv_fn_desc master_kind_drives_fns[] = {
    drive_fn<0>(), drive_fn<1>(), drive_fn<2>(),  drive_fn<3>(),  drive_fn<4>(),  drive_fn<5>(),  drive_fn<6>(),  drive_fn<7>(),
    drive_fn<8>(), drive_fn<9>(), drive_fn<10>(), drive_fn<11>(), drive_fn<12>(), drive_fn<13>(), drive_fn<14>(), drive_fn<15>(),
};
extern const uint32_t master_kind_drives_fns_n = std::size(master_kind_drives_fns);
static_assert(std::size(kb_drive) == 16);
