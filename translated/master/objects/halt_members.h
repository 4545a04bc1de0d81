// The halt family's members in object kinds 6, 7 and 8, shared by the lifted
// routines and their tests.
#pragma once

#include "translated/master/objects/behaviour_families.h"

namespace halts {

// entry, lead bearing, wander offset added, mirror -90, kind block +2 / +6,
// timer on the end
constexpr bf_halt_desc k6_halt{0x0200a2, 0x0207c4, true, 36, 0x10cd88, 0x10cd8c, 3};
constexpr bf_halt_desc k7_halt{0x0212ce, 0x02196a, false, 8, 0x10cdb4, 0x10cdb8, 60};
constexpr bf_halt_desc k8_halt{0x022336, 0x0227f2, false, 8, 0x10cdde, 0x10cde2, 60};
constexpr uint32_t near_halt_aim = 0x0227f2;   // master_kind8_lead_bearing

}  // namespace halts
