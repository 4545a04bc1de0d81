// The bearing from the record at A2 + D4 to a point ahead of the own vehicle
// (kinds 6, 7 and 8): the own position (0x100100, 0x100102) moved back along
// the components (a, b) of the own direction of motion 0x100200 (through
// master_lookup_long) by ((H(component x d) x speed 0x100202) >> 10), d the
// distance scale the copy's scaler leaves in D6.w, H the high word of a
// signed product. Leaves D0.w = the bearing (master_atan2), D2.w/D3.w = the
// point minus the record; D1, D6 and A0 changed. One body, four copies, each
// calling the scaler that follows it in the program.
#include <iterator>

#include "cpu68k/qv_kit.h"
#include "translated/master/maths/maths_calls.h"

namespace {

using master_maths::ATAN2, master_maths::LOOKUP_LONG;

struct lead_desc {
    uint32_t entry;
    uint32_t scaler;   // the distance scaler: D6.w = d
};
constexpr lead_desc lead_k6{0x0207C4, 0x020818};     // master_dist_div7
constexpr lead_desc lead_k6b{0x020838, 0x02088C};    // master_dist_div4
constexpr lead_desc lead_k7{0x02196A, 0x0219BE};     // master_dist_scaled_a
constexpr lead_desc lead_k8{0x0227F2, 0x022846};     // master_dist_scaled_b

}  // namespace

// From B: D<DST>.w -= (H(D<R>.w x d) x the speed 0x100202) >> 10 (the low
// word). Six instructions, 0x10 bytes.
#define LEAD_OFFSET(B, P, R, DST)                                                                   \
    QV_ATL(B + 0x00, P##_00) SET_D(R, qv_muls(c, DW(6), DW(R))); /* muls.w d6,dR */                  \
    QV_ATL(B + 0x02, P##_02) SET_D(R, qv_swap(c, D(R))); /* swap dR */                               \
    QV_ATL(B + 0x04, P##_04) SET_D(R, qv_muls(c, qv_rd<uint16_t>(rt, 0x100202), DW(R))); /* muls.w $100202,dR */ \
    QV_ATL(B + 0x0A, P##_0A) SET_D(R, qv_asr<uint32_t>(c, D(R), 8)); /* asr.l #8,dR */               \
    QV_ATL(B + 0x0C, P##_0C) SET_D(R, qv_asr<uint32_t>(c, D(R), 2)); /* asr.l #2,dR */               \
    QV_ATL(B + 0x0E, P##_0E) SET_DW(DST, qv_sub<uint16_t>(c, DW(R), DW(DST))); /* sub.w dR,dDST */

template <const lead_desc& K>
uint32_t master_lead_bearing(uint32_t pc) {
    constexpr uint32_t E = K.entry;
    QV_BEGIN(qvm_rt, E)
    QV_ATL(E + 0x00, l00) SET_DW(2, qv_load_at<uint16_t>(rt, 0x100100));                             // move.w $100100,d2
    QV_ATL(E + 0x06, l06) SET_DW(3, qv_load_at<uint16_t>(rt, 0x100102));                             // move.w $100102,d3
    QV_ATL(E + 0x0C, l0C) QV_JSR(E + 0x0C, E + 0x10, K.scaler);                                      /*~ bsr.w scaler */
    // step: the own direction's components
    QV_ATL(E + 0x10, l10) SET_DW(0, qv_load_at<uint16_t>(rt, 0x100200));                             // move.w $100200,d0
    QV_ATL(E + 0x16, l16) QV_JSR(E + 0x16, E + 0x1C, LOOKUP_LONG);                                   // jsr master_lookup_long
    QV_ATL(E + 0x1C, l1C) SET_D(1, qv_move<uint32_t>(c, D(0)));                                      // move.l d0,d1
    // step: z back by the low component's offset, x by the high one's
    LEAD_OFFSET(E + 0x1E, oz, 0, 3)
    QV_ATL(E + 0x2E, l2E) SET_D(1, qv_swap(c, D(1)));                                                // swap d1
    LEAD_OFFSET(E + 0x30, ox, 1, 2)
    // step: the bearing from the record to the point
    QV_ATL(E + 0x40, l40) SET_DW(2, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 0, D(4), true)), DW(2)));
                                                                                                     // sub.w 0(a2,d4.w),d2
    QV_ATL(E + 0x44, l44) SET_DW(3, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 2, D(4), true)), DW(3)));
                                                                                                     // sub.w 2(a2,d4.w),d3
    QV_ATL(E + 0x48, l48) SET_DW(0, qv_move<uint16_t>(c, DW(2)));                                    // move.w d2,d0
    QV_ATL(E + 0x4A, l4A) SET_DW(1, qv_move<uint16_t>(c, DW(3)));                                    // move.w d3,d1
    QV_ATL(E + 0x4C, l4C) QV_JSR(E + 0x4C, E + 0x52, ATAN2);                                         // jsr master_atan2
    QV_ATL(E + 0x52, l52) QV_RTS(E + 0x52);                                                          // rts
    QV_END((master_lead_bearing<K>))
}

#undef LEAD_OFFSET

namespace {
#define LEAD_CASES(E)                                                                                      \
    const uint32_t lead_cases_##E[] = {E,        E + 0x06, E + 0x0C, E + 0x10, E + 0x16, E + 0x1C, E + 0x1E, \
                                       E + 0x20, E + 0x22, E + 0x28, E + 0x2A, E + 0x2C, E + 0x2E, E + 0x30, \
                                       E + 0x32, E + 0x34, E + 0x3A, E + 0x3C, E + 0x3E, E + 0x40, E + 0x44, \
                                       E + 0x48, E + 0x4A, E + 0x4C, E + 0x52};
LEAD_CASES(0x0207C4)
LEAD_CASES(0x020838)
LEAD_CASES(0x02196A)
LEAD_CASES(0x0227F2)
#undef LEAD_CASES
}  // namespace

extern const qv_fn_desc master_lead_bearing_fns[] = {
    {"master_kind6_lead_bearing", 0x0207C4, 0x020816, 25, master_lead_bearing<lead_k6>, lead_cases_0x0207C4,
     std::size(lead_cases_0x0207C4)},
    {"master_kind6_lead_bearing_b", 0x020838, 0x02088A, 25, master_lead_bearing<lead_k6b>, lead_cases_0x020838,
     std::size(lead_cases_0x020838)},
    {"master_kind7_lead_bearing", 0x02196A, 0x0219BC, 25, master_lead_bearing<lead_k7>, lead_cases_0x02196A,
     std::size(lead_cases_0x02196A)},
    {"master_kind8_lead_bearing", 0x0227F2, 0x022844, 25, master_lead_bearing<lead_k8>, lead_cases_0x0227F2,
     std::size(lead_cases_0x0227F2)},
};
extern const uint32_t master_lead_bearing_fns_n = std::size(master_lead_bearing_fns);
