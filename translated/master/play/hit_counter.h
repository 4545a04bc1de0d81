// The hit counters: while the shared word 0x906900 is not negative, one more
// in a work word. The program holds the same five instructions four times
// with only the counter's address changed.
#pragma once
#include <cstdint>

#include "cpu68k/qv_kit.h"

struct master_count_desc {
    uint32_t base;      // entry
    uint32_t counter;   // the work word counted
};

template <uint32_t BASE>
inline constexpr uint32_t master_count_cases[] = {BASE, BASE + 0x06, BASE + 0x08, BASE + 0x0E, BASE + 0x14};

template <const master_count_desc& K>
uint32_t master_count_body(uint32_t pc) {
    QV_BEGIN(qvm_rt, K.base)
    QV_ATL(K.base + 0x000, l000) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, 0x906900)));     /*~ move.w $906900,d0 */
    QV_ATL(K.base + 0x006, l006) QV_BCCL(qv_cond(c, QV_CC_MI), K.base + 0x006, K.base + 0x014, l014); /*~ bmi.s base+$14 */
    QV_ATL(K.base + 0x008, l008) SET_A(0, 0x906800);                                                 /*~ lea $906800,a0 */
    QV_ATL(K.base + 0x00E, l00e) qv_wr<uint16_t>(rt, K.counter, qv_add<uint16_t>(c, uint16_t(1), qv_rd<uint16_t>(rt, K.counter))); /*~ addq.w #1,counter */
    QV_ATL(K.base + 0x014, l014) QV_RTS(K.base + 0x014);                                             // rts
    QV_END((master_count_body<K>))
}
