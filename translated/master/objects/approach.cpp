// The approach routines of kinds 1 and 4: steer 0x1800 left of the point
// ahead of the cabinet's vehicle (taken anew on every call), the second
// drive pair -16, handler 0. The grid 0x0300 ahead along the heading
// occupied: a pick from the four-entry table after the routine. Else within
// 512 units and facing the own vehicle within 0x1000: selector 32 with 50
// when bit 1 of the frame counter is set, selector 12 with 30 when it is
// clear; otherwise the timer is counted down and hands over to 12 with 30
// when it runs out.
#include <iterator>

#include "translated/master/objects/kind_behaviours.h"

namespace {

template <const approach_desc* T, size_t I>
uint32_t master_kind_approach(uint32_t pc) {
    constexpr approach_desc K = T[I];
    constexpr uint32_t E = K.entry;
    QV_BEGIN(qvm_rt, E)
    // step: the steering target
    QV_ATL(E, l00) QV_JSR(E, E + 0x04, K.aim);                                             // bsr.w master_angle_to_cabinet_vehicle
    QV_ATL(E + 0x04, l04) SET_DW(0, qv_sub<uint16_t>(c, 0x1800, DW(0)));                   // subi.w #$1800,d0
    QV_ATL(E + 0x08, l08) qv_wr<uint16_t>(rt, KB_MIR(-116), qv_move<uint16_t>(c, DW(0)));  // move.w d0,-116(a3,d4.w)
    // step: second drive pair and movement handler
    QV_ATL(E + 0x0c, l0c) KB_MIR_SET(-76, 0xfff0);                                         // move.w #$fff0,-76(a3,d4.w)
    QV_ATL(E + 0x12, l12) KB_MIR_SET(-74, 0xfff0);                                         // move.w #$fff0,-74(a3,d4.w)
    QV_ATL(E + 0x18, l18) KB_MIR_SET(-90, 0);                                              // move.w #0,-90(a3,d4.w)
    // step: the grid 0x0300 ahead
    QV_ATL(E + 0x1e, l1e) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, KB_REC(10))));   // move.w 10(a2,d4.w),d0
    KB_PROBE(E + 0x22, 0x0300, E + 0x80, l_pick_00, l_probe)
    // step: within 512 units and facing the own vehicle?
    KB_NEAR_FACING(E + 0x2e, E + 0x50, l_count_00, E + 0x64, l64, l_near)
    // step: the timer, the hand-over to 12
    KB_COUNT_HAND_OVER(E + 0x50, 12, l_count)
    // step: near and facing: by bit 1 of the frame counter
    QV_ATL(E + 0x64, l64) SET_DW(0, qv_load_at<uint16_t>(rt, kb_frame_count));             // move.w $100806,d0
    QV_ATL(E + 0x6a, l6a) SET_DW(0, qv_and<uint16_t>(c, 0x0002, DW(0)));                   // andi.w #2,d0
    QV_ATL(E + 0x6e, l6e) QV_BCCL(qv_cond(c, QV_CC_EQ), E + 0x6e, E + 0x56, l_count_06);   // beq.w <hand-over to 12>
    QV_ATL(E + 0x72, l72) KB_MIR_SET(-92, 32);                                             // move.w #32,-92(a3,d4.w)
    QV_ATL(E + 0x78, l78) KB_MIR_SET(-94, 50);                                             // move.w #50,-94(a3,d4.w)
    QV_ATL(E + 0x7e, l7e) QV_RTS(E + 0x7e);                                                // rts
    // step: grid occupied: a pick from the table
    KB_PICK(E + 0x80, K.table, 0x0c, l_pick)
    QV_END((master_kind_approach<T, I>))
}

constexpr uint16_t approach_offsets[] = {0x00, 0x04, 0x08, 0x0c, 0x12, 0x18, 0x1e, 0x22, 0x26, 0x2a, 0x2c, 0x2e, 0x32, 0x38,
                                         0x3a, 0x3e, 0x42, 0x46, 0x48, 0x4a, 0x4e, 0x50, 0x54, 0x56, 0x5c, 0x62, 0x64, 0x6a,
                                         0x6e, 0x72, 0x78, 0x7e, 0x80, 0x84, 0x86, 0x8c, 0x92, 0x96, 0x9c, 0xa2};
static_assert(std::size(approach_offsets) == 40);
template <size_t I>
constexpr kb_cases approach_cases = kb_cases_at(kb_approach[I].entry, approach_offsets);

template <size_t I>
constexpr qv_fn_desc approach_fn() {
    return kb_fn_desc<approach_cases<I>>(kb_approach[I].name, kb_approach[I].entry, master_kind_approach<kb_approach, I>);
}

}  // namespace

extern const qv_fn_desc master_kind_approach_fns[] = {approach_fn<0>(), approach_fn<1>()};
extern const uint32_t master_kind_approach_fns_n = std::size(master_kind_approach_fns);
static_assert(std::size(kb_approach) == 2);
