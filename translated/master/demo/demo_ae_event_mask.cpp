// Demo blocks A and E: the event mask. Each block walks its fixed list of
// 6-byte windows {first, last, bit} right behind its rts; a window is open
// while first < clock <= last (unsigned), a first word with bit 15 ends the
// list, and every open window sets its bit (modulo 32) of the long written
// to shared 0x902894 on every call.
#include <cstddef>
#include <iterator>

#include "cpu68k/qv_kit.h"
#include "translated/master/case_lists.h"

namespace {

struct event_mask_desc {
    uint32_t entry;
    uint32_t clock;   // the block's frame clock
};

template <const event_mask_desc& K>
uint32_t master_demo_event_mask_at(uint32_t pc) {
    constexpr uint32_t E = K.entry;
    QV_BEGIN(qvm_rt, E)
    // step: the block's list of windows, an empty mask
    QV_ATL(E + 0x00, l00) SET_A(0, E + 0x36);                                      /*~ lea <list>(pc),a0 */
    QV_ATL(E + 0x04, l04)                                                          /*~ nop */
    QV_ATL(E + 0x06, l06) SET_D(1, qv_moveq(c, 0));                                /*~ moveq #0,d1 */
    // step: each window up to a first word with bit 15
    QV_ATL(E + 0x08, l08) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0)))); /*~ move.w (a0),d0 */
    QV_ATL(E + 0x0A, l0a) QV_BCCL(qv_cond(c, QV_CC_MI), E + 0x0A, E + 0x2E, l2e);  /*~ bmi.s <out> */
    QV_ATL(E + 0x0C, l0c) qv_cmp<uint16_t>(c, qv_rd<uint16_t>(rt, K.clock), DW(0)); /*~ cmp.w <clock>,d0 */
    QV_ATL(E + 0x12, l12) QV_BCCL(qv_cond(c, QV_CC_CC), E + 0x12, E + 0x2A, l2a);  /*~ bcc.w <next> */
    QV_ATL(E + 0x16, l16) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0) + 2))); /*~ move.w 2(a0),d0 */
    QV_ATL(E + 0x1A, l1a) qv_cmp<uint16_t>(c, qv_rd<uint16_t>(rt, K.clock), DW(0)); /*~ cmp.w <clock>,d0 */
    QV_ATL(E + 0x20, l20) QV_BCCL(qv_cond(c, QV_CC_CS), E + 0x20, E + 0x2A, l2a);  /*~ bcs.w <next> */
    QV_ATL(E + 0x24, l24) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0) + 4))); /*~ move.w 4(a0),d0 */
    QV_ATL(E + 0x28, l28) SET_D(1, qv_bset<uint32_t>(c, D(1), D(0)));              /*~ bset d0,d1 */
    QV_ATL(E + 0x2A, l2a) SET_A(0, A(0) + 6);                                      /*~ addq.l #6,a0 */
    QV_ATL(E + 0x2C, l2c) QV_GOTOL(E + 0x2C, E + 0x08, l08);                       /*~ bra.s <window> */
    QV_ATL(E + 0x2E, l2e) qv_wr<uint32_t>(rt, 0x902894, qv_move<uint32_t>(c, D(1))); /*~ move.l d1,$902894 */
    QV_ATL(E + 0x34, l34) QV_RTS(E + 0x34);                                        // rts
    QV_END((master_demo_event_mask_at<K>))
}
constexpr uint16_t event_mask_off[] = {0x00, 0x04, 0x06, 0x08, 0x0A, 0x0C, 0x12, 0x16,
                                       0x1A, 0x20, 0x24, 0x28, 0x2A, 0x2C, 0x2E, 0x34};

constexpr event_mask_desc mask_a{0x03C8A0, 0x10D37C}, mask_e{0x03E1BC, 0x10D39A};
constexpr copy_cases mask_a_cases = copy_cases_at(0x03C8A0, event_mask_off);
constexpr copy_cases mask_e_cases = copy_cases_at(0x03E1BC, event_mask_off);

}  // namespace

extern const qv_fn_desc master_demo_ae_event_mask_fns[] = {
    copy_fn_desc("master_demo_event_mask", mask_a_cases, 16, master_demo_event_mask_at<mask_a>),
    copy_fn_desc("master_demo_event_mask_e", mask_e_cases, 16, master_demo_event_mask_at<mask_e>),
};
extern const uint32_t master_demo_ae_event_mask_fns_n = std::size(master_demo_ae_event_mask_fns);
