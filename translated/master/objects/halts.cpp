// The halt behaviours of object kinds 6, 7 and 8: the record aims at the lead
// point ahead of the own vehicle (kind 6 plus its wander offset), stands
// (drive targets 0) and ends the halt (selector 0 with the member's timer)
// when the grid straight behind it is occupied, when the kind's target
// record lies near and behind it, or when its timer runs out. Kind 8's near
// halt ends instead when the record's hold-off counter equals the kind
// constant, or when the countdown word 0x1009fc that all kind 8 records share
// falls below 0 (a new countdown starts only from exactly 0, elsewhere).
#include <iterator>

#include "cpu68k/qv_kit.h"
#include "translated/master/objects/behaviour_families.h"
#include "translated/master/objects/case_lists.h"
#include "translated/master/objects/halt_members.h"

using namespace halts;

namespace {

constexpr uint32_t kind_consts = 0x101c62;
constexpr uint32_t kind8_countdown = 0x1009fc;

#define MI(n) qv_ea_idx(A(3), n, D(4), true)

}  // namespace

uint32_t master_kind8_near_halt(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x02277e)
    QV_AT(0x02277e) QV_JSR(0x02277e, 0x022782, near_halt_aim);                                   // bsr.w master_kind8_lead_bearing
    QV_AT(0x022782) SET_DW(0, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, MI(-112)), DW(0)));        // add.w -112(a3,d4.w),d0
    QV_AT(0x022786) qv_wr<uint16_t>(rt, MI(-116), qv_move<uint16_t>(c, DW(0)));                  // move.w d0,-116(a3,d4.w)
    QV_AT(0x02278a) qv_wr<uint16_t>(rt, MI(-76), qv_move<uint16_t>(c, 0));                       // move.w #0,-76(a3,d4.w)
    QV_AT(0x022790) qv_wr<uint16_t>(rt, MI(-74), qv_move<uint16_t>(c, 0));                       // move.w #0,-74(a3,d4.w)
    QV_AT(0x022796) qv_wr<uint16_t>(rt, MI(-90), qv_move<uint16_t>(c, 4));                       // move.w #4,-90(a3,d4.w)
    // step: the hold-off counter at the kind constant ends the halt at once
    QV_AT(0x02279c) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, MI(-18))));               // move.w -18(a3,d4.w),d0
    QV_AT(0x0227a0) qv_cmp<uint16_t>(c, qv_rd<uint16_t>(rt, kind_consts), DW(0));                // cmp.w $101c62,d0
    QV_AT(0x0227a6) QV_BCC(qv_cond(c, QV_CC_EQ), 0x0227a6, 0x0227b2);                            // beq.w $227b2
    // step: the shared countdown
    QV_AT(0x0227aa) qv_wr<uint16_t>(rt, kind8_countdown, qv_sub<uint16_t>(c, 1, qv_rd<uint16_t>(rt, kind8_countdown)));
                                                                                                 // subq.w #1,$1009fc
    QV_AT(0x0227b0) QV_BCC(qv_cond(c, QV_CC_PL), 0x0227b0, 0x0227be);                            // bpl.s $227be
    QV_AT(0x0227b2) qv_wr<uint16_t>(rt, MI(-92), qv_move<uint16_t>(c, 0));                       // move.w #0,-92(a3,d4.w)
    QV_AT(0x0227b8) qv_wr<uint16_t>(rt, MI(-94), qv_move<uint16_t>(c, 120));                     // move.w #120,-94(a3,d4.w)
    QV_AT(0x0227be) QV_RTS(0x0227be);                                                            // rts
    QV_END(master_kind8_near_halt)
}

#undef MI

namespace {

constexpr uint32_t halt_offs[] = {0x00, 0x04, 0x08, 0x0c, 0x12, 0x18, 0x1e, 0x22, 0x26, 0x2a, 0x2e,
                                  0x30, 0x32, 0x36, 0x3a, 0x3e, 0x42, 0x44, 0x46, 0x4c, 0x52, 0x54,
                                  0x5a, 0x5e, 0x62, 0x66, 0x68, 0x6c, 0x6e, 0x74, 0x7a};
static_assert(std::size(halt_offs) == 31);
constexpr obj_case_list k6_halt_cases = obj_cases(k6_halt.entry, halt_offs);
constexpr obj_case_list k7_halt_cases = obj_cases_without(k7_halt.entry, halt_offs, 0x04, 4);
constexpr obj_case_list k8_halt_cases = obj_cases_without(k8_halt.entry, halt_offs, 0x04, 4);
static_assert(k7_halt_cases.a[k7_halt_cases.n - 1] == 0x021344 && k8_halt_cases.a[k8_halt_cases.n - 1] == 0x0223ac);
const uint32_t near_halt_cases[] = {0x02277e, 0x022782, 0x022786, 0x02278a, 0x022790, 0x022796, 0x02279c,
                                    0x0227a0, 0x0227a6, 0x0227aa, 0x0227b0, 0x0227b2, 0x0227b8, 0x0227be};

}  // namespace

extern const qv_fn_desc master_kind_halts_fns[] = {
    {"master_kind6_halt", 0x0200a2, 0x02011c, 31, master_bf_halt<k6_halt>, k6_halt_cases.a, k6_halt_cases.n},
    {"master_kind7_halt", 0x0212ce, 0x021344, 30, master_bf_halt_plain<k7_halt>, k7_halt_cases.a, k7_halt_cases.n},
    {"master_kind8_halt", 0x022336, 0x0223ac, 30, master_bf_halt_plain<k8_halt>, k8_halt_cases.a, k8_halt_cases.n},
    {"master_kind8_near_halt", 0x02277e, 0x0227be, 14, master_kind8_near_halt, near_halt_cases,
     std::size(near_halt_cases)},
};
extern const uint32_t master_kind_halts_fns_n = std::size(master_kind_halts_fns);
