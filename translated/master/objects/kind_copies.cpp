// Routines that exist once per object kind: the current-distance copy each
// kind manager calls for the record it processes (A3 = 0x107880, D4.w = the
// record offset), the kind-2 timer reset that three kind-2 routines share as
// a tail, and kind 8's empty behaviour routine.
//
// master_kind1_cur_dist and its copies: master_cur_dist (0x101c4c) = mirror
// +64, the record's squared distance from the own vehicle. Kind 5's copy also
// leaves the bearing from the record to the own vehicle (mirror +72 + 0x8000)
// in 0x101c50 and in D0.w, where the other kinds read their kind block's
// target bearing.
#include <iterator>

#include "cpu68k/qv_kit.h"

namespace {

constexpr uint32_t master_cur_dist = 0x101c4c;
constexpr uint32_t master_kind5_bearing = 0x101c50;
constexpr uint32_t master_kind_state = 0x101c60;

struct cur_dist_desc {
    uint32_t entry;
};
constexpr cur_dist_desc cur_dist_k1{0x0182e4};
constexpr cur_dist_desc cur_dist_k2{0x01942a};
constexpr cur_dist_desc cur_dist_k3{0x01a350};
constexpr cur_dist_desc cur_dist_k4{0x01b2a0};
constexpr cur_dist_desc cur_dist_k6{0x01f8cc};
constexpr cur_dist_desc cur_dist_k7{0x020b50};
constexpr cur_dist_desc cur_dist_k8{0x021d1e};

// The distance copy at E, the first instruction of every copy.
#define CUR_DIST_MOVE(E)                                                                                \
    QV_ATL(E, l_dist) qv_wr<uint32_t>(rt, master_cur_dist,                                              \
                                      qv_move<uint32_t>(c, qv_rd<uint32_t>(rt, qv_ea_idx(A(3), 64, D(4), true)))); \
                                      /* move.l 64(a3,d4.w),$101c4c */

template <const cur_dist_desc& K>
uint32_t master_kind_cur_dist(uint32_t pc) {
    constexpr uint32_t E = K.entry;
    QV_BEGIN(qvm_rt, E)
    CUR_DIST_MOVE(E)
    QV_ATL(E + 8, l_rts) QV_RTS(E + 8);   // rts
    QV_END((master_kind_cur_dist<K>))
}

// Kind 5's copy: the bearing steps between the copy and the rts.
uint32_t master_kind5_cur_dist(uint32_t pc) {
    constexpr uint32_t E = 0x01e8e4;
    QV_BEGIN(qvm_rt, E)
    CUR_DIST_MOVE(E)
    QV_AT(0x01e8ec) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(3), 72, D(4), true))));   /*~ move.w 72(a3,d4.w),d0 */
    QV_AT(0x01e8f0) SET_DW(0, qv_add<uint16_t>(c, 0x8000, DW(0)));   /*~ addi.w #$8000,d0 */
    QV_AT(0x01e8f4) qv_wr<uint16_t>(rt, master_kind5_bearing, qv_move<uint16_t>(c, DW(0)));   /*~ move.w d0,$101c50 */
    QV_AT(0x01e8fa) QV_RTS(0x01e8fa);   // rts
    QV_END(master_kind5_cur_dist)
}

#undef CUR_DIST_MOVE

// Shared tail of kind-2 routines: countdowns 0x1009f8 = 0 and 0x1009fa =
// 120, a new behaviour asked for (master_kind_state = -1) with the first
// behaviour selected for 120 passes, then on in the tail of
// master_kind2_choose_action, which counts 0x1009fa down and returns.
uint32_t master_kind2_timers_reset(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x019e7a)
    QV_AT(0x019e7a) qv_clr_at<uint16_t>(rt, 0x1009f8);                                                 /*~ clr.w $1009f8 */
    QV_AT(0x019e80) qv_move_at<uint16_t>(rt, 0x1009fa, 120);                                           /*~ move.w #120,$1009fa */
    QV_AT(0x019e88) qv_move_at<uint16_t>(rt, master_kind_state, 0xffff);                               /*~ move.w #-1,$101c60 */
    QV_AT(0x019e90) qv_wr<uint16_t>(rt, qv_ea_idx(A(3), -92, D(4), true), qv_move<uint16_t>(c, 0));    /*~ move.w #0,-92(a3,d4.w) */
    QV_AT(0x019e96) qv_wr<uint16_t>(rt, qv_ea_idx(A(3), -94, D(4), true), qv_move<uint16_t>(c, 120));  /*~ move.w #120,-94(a3,d4.w) */
    QV_AT(0x019e9c) QV_JMP(0x019e9c, 0x01a0dc);                                                        // jmp $1a0dc
    QV_END(master_kind2_timers_reset)
}

// Kind 8's empty behaviour, reached only through the kind-8 behaviour table.
uint32_t master_kind8_idle(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x021d9e)
    QV_AT(0x021d9e) QV_RTS(0x021d9e);   // rts
    QV_END(master_kind8_idle)
}

#define CUR_DIST_CASES(E) const uint32_t cur_dist_cases_##E[] = {E, E + 8};
CUR_DIST_CASES(0x0182e4)
CUR_DIST_CASES(0x01942a)
CUR_DIST_CASES(0x01a350)
CUR_DIST_CASES(0x01b2a0)
CUR_DIST_CASES(0x01f8cc)
CUR_DIST_CASES(0x020b50)
CUR_DIST_CASES(0x021d1e)
#undef CUR_DIST_CASES
const uint32_t cur_dist_cases_0x01e8e4[] = {0x01e8e4, 0x01e8ec, 0x01e8f0, 0x01e8f4, 0x01e8fa};
const uint32_t timers_reset_cases[] = {0x019e7a, 0x019e80, 0x019e88, 0x019e90, 0x019e96, 0x019e9c};
const uint32_t idle_cases[] = {0x021d9e};

}  // namespace

extern const qv_fn_desc master_kind_copies_fns[] = {
    {"master_kind1_cur_dist", 0x0182e4, 0x0182ec, 2, master_kind_cur_dist<cur_dist_k1>, cur_dist_cases_0x0182e4, std::size(cur_dist_cases_0x0182e4)},
    {"master_kind2_cur_dist", 0x01942a, 0x019432, 2, master_kind_cur_dist<cur_dist_k2>, cur_dist_cases_0x01942a, std::size(cur_dist_cases_0x01942a)},
    {"master_kind3_cur_dist", 0x01a350, 0x01a358, 2, master_kind_cur_dist<cur_dist_k3>, cur_dist_cases_0x01a350, std::size(cur_dist_cases_0x01a350)},
    {"master_kind4_cur_dist", 0x01b2a0, 0x01b2a8, 2, master_kind_cur_dist<cur_dist_k4>, cur_dist_cases_0x01b2a0, std::size(cur_dist_cases_0x01b2a0)},
    {"master_kind5_cur_dist", 0x01e8e4, 0x01e8fa, 5, master_kind5_cur_dist, cur_dist_cases_0x01e8e4, std::size(cur_dist_cases_0x01e8e4)},
    {"master_kind6_cur_dist", 0x01f8cc, 0x01f8d4, 2, master_kind_cur_dist<cur_dist_k6>, cur_dist_cases_0x01f8cc, std::size(cur_dist_cases_0x01f8cc)},
    {"master_kind7_cur_dist", 0x020b50, 0x020b58, 2, master_kind_cur_dist<cur_dist_k7>, cur_dist_cases_0x020b50, std::size(cur_dist_cases_0x020b50)},
    {"master_kind8_cur_dist", 0x021d1e, 0x021d26, 2, master_kind_cur_dist<cur_dist_k8>, cur_dist_cases_0x021d1e, std::size(cur_dist_cases_0x021d1e)},
    {"master_kind2_timers_reset", 0x019e7a, 0x019e9c, 6, master_kind2_timers_reset, timers_reset_cases, std::size(timers_reset_cases)},
    {"master_kind8_idle", 0x021d9e, 0x021d9e, 1, master_kind8_idle, idle_cases, std::size(idle_cases)},
};
extern const uint32_t master_kind_copies_fns_n = std::size(master_kind_copies_fns);
