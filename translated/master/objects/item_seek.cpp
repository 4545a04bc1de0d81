// The item seeking of object kinds 1-7: its distance helper.
//
// master_own_half_dist: a quarter of the squared distance between the record
// (A2 + D4.w) and the own vehicle (0x100100/0x100102), each difference halved
// by an arithmetic shift first, into the long 0x10cd3a.
#include <iterator>

#include "cpu68k/qv_kit.h"

uint32_t master_own_half_dist(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x01d11e)
    QV_AT(0x01d11e) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 0, D(4), true))));   //~ move.w 0(a2,d4.w),d0
    QV_AT(0x01d122) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, 0x100100), DW(0)));                   //~ sub.w $100100,d0
    QV_AT(0x01d128) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 2, D(4), true))));   //~ move.w 2(a2,d4.w),d1
    QV_AT(0x01d12c) SET_DW(1, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, 0x100102), DW(1)));                   //~ sub.w $100102,d1
    QV_AT(0x01d132) SET_DW(0, qv_asr<uint16_t>(c, DW(0), 1));                                               //~ asr.w #1,d0
    QV_AT(0x01d134) SET_DW(1, qv_asr<uint16_t>(c, DW(1), 1));                                               //~ asr.w #1,d1
    QV_AT(0x01d136) SET_D(0, qv_muls(c, DW(0), DW(0)));                                                     //~ muls d0,d0
    QV_AT(0x01d138) SET_D(1, qv_muls(c, DW(1), DW(1)));                                                     //~ muls d1,d1
    QV_AT(0x01d13a) SET_D(0, qv_add<uint32_t>(c, D(1), D(0)));                                              //~ add.l d1,d0
    QV_AT(0x01d13c) qv_wr<uint32_t>(rt, 0x10cd3a, qv_move<uint32_t>(c, D(0)));                              //~ move.l d0,$10cd3a
    QV_AT(0x01d142) QV_RTS(0x01d142);                                                                       // rts
    QV_END(master_own_half_dist)
}

namespace {
const uint32_t half_dist_cases[] = {0x01d11e, 0x01d122, 0x01d128, 0x01d12c, 0x01d132, 0x01d134,
                                    0x01d136, 0x01d138, 0x01d13a, 0x01d13c, 0x01d142};
}  // namespace

extern const qv_fn_desc master_item_seek_fns[] = {
    {"master_own_half_dist", 0x01d11e, 0x01d142, 11, master_own_half_dist, half_dist_cases, std::size(half_dist_cases)},
};
extern const uint32_t master_item_seek_fns_n = std::size(master_item_seek_fns);
