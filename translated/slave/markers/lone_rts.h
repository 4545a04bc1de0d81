// Empty routines of the markers: a single rts at its own entry, called as a
// hook before and after a marker's work.
#pragma once
#include <cstdint>

#include "cpu68k/qv_kit.h"

template <uint32_t A>
uint32_t slave_lone_rts(uint32_t pc) {
    QV_BEGIN(qvs_rt, A)
    QV_ATL(A, l0) QV_RTS(A);   // rts
    QV_END((slave_lone_rts<A>))
}
template <uint32_t A>
inline constexpr uint32_t slave_lone_rts_cases[] = {A};

// The descriptor of the lone rts at A.
#define SLAVE_LONE_RTS_DESC(NAME, A) {NAME, A, A, 1, slave_lone_rts<A>, slave_lone_rts_cases<A>, 1}
