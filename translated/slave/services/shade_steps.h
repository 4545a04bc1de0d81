// The shade steps of the palette uploads: D1 = (D0 >> D5) AND D4 gives each
// byte's quarter step (D5 = 2, D4 = 0x3F3F3F3F); D0 - D1 twice gives the
// half values, three times the quarter values. No byte borrows from its
// neighbour (b - 3 (b >> 2) is never negative), so the 32-bit subtracts work
// on four bytes at a time.
#pragma once
#include "cpu68k/qv_kit.h"

inline void slave_copy_d0_d1(qv_cpu& c) { qv_set_d<uint32_t>(c, 1, qv_move<uint32_t>(c, qv_d(c, 0))); }
inline void slave_lsr_d5_d1(qv_cpu& c) { qv_set_d<uint32_t>(c, 1, qv_lsr<uint32_t>(c, qv_d(c, 1), qv_d(c, 5) & 63)); }
inline void slave_and_d4_d1(qv_cpu& c) { qv_set_d<uint32_t>(c, 1, qv_and<uint32_t>(c, qv_d(c, 4), qv_d(c, 1))); }
inline void slave_sub_d1_d0(qv_cpu& c) { qv_set_d<uint32_t>(c, 0, qv_sub<uint32_t>(c, qv_d(c, 1), qv_d(c, 0))); }
