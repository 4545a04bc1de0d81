// A routine that calls three routines in turn and returns (4 instructions,
// bsr.w each).
#pragma once
#include "cpu68k/qv_kit.h"

struct slave_three_calls_desc {
    uint32_t entry;
    uint32_t first, second, third;
};

template <const slave_three_calls_desc& D>
uint32_t slave_three_calls(uint32_t pc) {
    constexpr uint32_t E = D.entry;
    QV_BEGIN(qvs_rt, E)
    QV_ATL(E, l0) QV_JSR(E, E + 4, D.first);                        /*~ bsr.w first */
    QV_ATL(E + 4, l4) QV_JSR(E + 4, E + 8, D.second);               /*~ bsr.w second */
    QV_ATL(E + 8, l8) QV_JSR(E + 8, E + 12, D.third);               /*~ bsr.w third */
    QV_ATL(E + 12, l12) QV_RTS(E + 12);                             // rts
    QV_END((slave_three_calls<D>))
}

#define SLAVE_THREE_CALLS_CASES(E) {(E), (E) + 4, (E) + 8, (E) + 12}
