// The entries of the maths routines that routines of other areas call.
#pragma once
#include <cstdint>

namespace master_maths {
constexpr uint32_t ATAN2 = 0x02A0B4;         // master_atan2
constexpr uint32_t ISQRT = 0x02A1C2;         // master_isqrt
constexpr uint32_t LOOKUP_LONG = 0x02A220;   // master_lookup_long
constexpr uint32_t COS = 0x02A234;           // master_cos
constexpr uint32_t SIN = 0x02A238;           // master_sin
constexpr uint32_t SINCOS_B = 0x02A26C;      // master_sincos_b
constexpr uint32_t SIN_B = 0x02A292;         // master_sin_b
}  // namespace master_maths
