// An empty routine: a lone rts at AT, and its one case.
#pragma once
#include "cpu68k/qv_kit.h"

template <uint32_t AT>
uint32_t slave_rts_lone(uint32_t pc) {
    QV_BEGIN(qvs_rt, AT)
    QV_ATL(AT, l0) QV_RTS(AT);                                                    /*~ rts */
    QV_END((slave_rts_lone<AT>))
}
template <uint32_t AT>
inline constexpr uint32_t slave_rts_lone_cases[] = {AT};
