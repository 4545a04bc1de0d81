// Kind 1's halt: steer at the point ahead of the cabinet's vehicle (plus the
// wander offset), the second drive pair 0, handler 8 (4 while the heading is
// 0x1800 or more off the steering target). The halt ends when the grid
// behind the record is occupied 0x0180 or 0x0300 away, when the kind's target
// record is within 512 units and behind (its bearing minus the heading in
// 0x6000..0x9FFF), or when the timer runs out: selector 0 with 60, or a pick
// from the four-entry table at 0x018b30 when the behaviour before the halt
// (mirror -28) was selector 0. The kind block's +2 and +6 are read whatever
// +0 holds.
#include <iterator>

#include "translated/master/objects/kind_behaviours.h"

namespace {
constexpr uint32_t kind1_target_dist = 0x10cc74, kind1_target_bearing = 0x10cc78;
}  // namespace

uint32_t master_kind1_halt(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x018a70)
    // step: steer at the point ahead of the cabinet's vehicle
    KB_AIM(0x018a70, kb_angle_to_cabinet_vehicle, l_aim)
    // step: second drive pair and movement handler
    QV_AT(0x018a7c) KB_MIR_SET(-76, 0);                                                    // move.w #0,-76(a3,d4.w)
    QV_AT(0x018a82) KB_MIR_SET(-74, 0);                                                    // move.w #0,-74(a3,d4.w)
    QV_AT(0x018a88) KB_MIR_SET(-90, 8);                                                    // move.w #8,-90(a3,d4.w)
    QV_AT(0x018a8e) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, KB_MIR(-116))));    // move.w -116(a3,d4.w),d0
    QV_AT(0x018a92) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, KB_REC(10)), DW(0)));   // sub.w 10(a2,d4.w),d0
    QV_AT(0x018a96) QV_BCC(qv_cond(c, QV_CC_PL), 0x018a96, 0x018a9a);                      // bpl.s $18a9a
    QV_AT(0x018a98) SET_DW(0, qv_neg<uint16_t>(c, DW(0)));                                 // neg.w d0
    QV_AT(0x018a9a) qv_cmp<uint16_t>(c, 0x1800, DW(0));                                    // cmpi.w #$1800,d0
    QV_AT(0x018a9e) QV_BCC(qv_cond(c, QV_CC_CS), 0x018a9e, 0x018aa6);                      // bcs.s $18aa6
    QV_AT(0x018aa0) KB_MIR_SET(-90, 4);                                                    // move.w #4,-90(a3,d4.w)
    // step: the grid behind, 0x0180 and 0x0300 away
    QV_AT(0x018aa6) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, KB_REC(10))));      // move.w 10(a2,d4.w),d0
    QV_AT(0x018aaa) SET_DW(0, qv_add<uint16_t>(c, 0x8000, DW(0)));                         // addi.w #$8000,d0
    KB_PROBE(0x018aae, 0x0180, 0x018af6, L_0x018af6, l_near)
    QV_AT(0x018aba) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, KB_REC(10))));      // move.w 10(a2,d4.w),d0
    QV_AT(0x018abe) SET_DW(0, qv_add<uint16_t>(c, 0x8000, DW(0)));                         // addi.w #$8000,d0
    KB_PROBE(0x018ac2, 0x0300, 0x018af6, L_0x018af6, l_far)
    // step: the target record near and behind?
    QV_AT(0x018ace) SET_D(0, qv_load_at<uint32_t>(rt, kind1_target_dist));                 // move.l $10cc74,d0
    QV_AT(0x018ad4) qv_cmp<uint32_t>(c, kb_near_square, D(0));                             // cmpi.l #$40000,d0
    QV_AT(0x018ada) QV_BCC(qv_cond(c, QV_CC_CC), 0x018ada, 0x018af0);                      // bcc.s $18af0
    QV_AT(0x018adc) SET_DW(0, qv_load_at<uint16_t>(rt, kind1_target_bearing));             // move.w $10cc78,d0
    QV_AT(0x018ae2) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, KB_REC(10)), DW(0)));   // sub.w 10(a2,d4.w),d0
    QV_AT(0x018ae6) SET_DW(0, qv_add<uint16_t>(c, 0xa000, DW(0)));                         // addi.w #$a000,d0
    QV_AT(0x018aea) qv_cmp<uint16_t>(c, 0x4000, DW(0));                                    // cmpi.w #$4000,d0
    QV_AT(0x018aee) QV_BCC(qv_cond(c, QV_CC_CS), 0x018aee, 0x018af6);                      // bcs.s $18af6
    // step: the timer
    QV_AT(0x018af0) KB_MIR_DEC(-94);                                                       // subq.w #1,-94(a3,d4.w)
    QV_AT(0x018af4) QV_BCCL(qv_cond(c, QV_CC_PL), 0x018af4, 0x018b2e, l_pick_22);                   // bpl.s $18b2e
    // step: the end of the halt
    QV_AT(0x018af6) qv_cmp<uint16_t>(c, 0, qv_rd<uint16_t>(rt, KB_MIR(-28)));              /*~ cmpi.w #0,-28(a3,d4.w) */
    QV_AT(0x018afc) QV_BCCL(qv_cond(c, QV_CC_EQ), 0x018afc, 0x018b0c, l_pick_00);                   // beq.s $18b0c
    QV_AT(0x018afe) KB_MIR_SET(-92, 0);                                                    // move.w #0,-92(a3,d4.w)
    QV_AT(0x018b04) KB_MIR_SET(-94, 60);                                                   // move.w #60,-94(a3,d4.w)
    QV_AT(0x018b0a) QV_RTS(0x018b0a);                                                      // rts
    KB_PICK(0x018b0c, 0x018b30, 0x0c, l_pick)
    QV_END(master_kind1_halt)
}

namespace {
const uint32_t halt_cases[] = {
    0x018a70, 0x018a74, 0x018a78, 0x018a7c, 0x018a82, 0x018a88, 0x018a8e, 0x018a92, 0x018a96, 0x018a98, 0x018a9a, 0x018a9e,
    0x018aa0, 0x018aa6, 0x018aaa, 0x018aae, 0x018ab2, 0x018ab6, 0x018ab8, 0x018aba, 0x018abe, 0x018ac2, 0x018ac6, 0x018aca,
    0x018acc, 0x018ace, 0x018ad4, 0x018ada, 0x018adc, 0x018ae2, 0x018ae6, 0x018aea, 0x018aee, 0x018af0, 0x018af4, 0x018af6,
    0x018afc, 0x018afe, 0x018b04, 0x018b0a, 0x018b0c, 0x018b10, 0x018b12, 0x018b18, 0x018b1e, 0x018b22, 0x018b28, 0x018b2e};
static_assert(std::size(halt_cases) == 48);
}  // namespace

extern const qv_fn_desc master_kind1_halt_fns[] = {
    {"master_kind1_halt", 0x018a70, 0x018b2e, 48, master_kind1_halt, halt_cases, std::size(halt_cases)},
};
extern const uint32_t master_kind1_halt_fns_n = std::size(master_kind1_halt_fns);
