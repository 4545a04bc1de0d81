// Angles of 65536 units a turn: the arc tangent of a vector and the sine
// words of an angle, read from ROM tables.
//
// master_atan2: D0.w = the angle of (D0.w, -D1.w) measured from -z towards +x
// (0 for (0, -1), 0x4000 for (1, 0)). By the signs of x and y, and bit 15 of
// one word difference, one of nine straight paths divides 512 x the smaller
// coordinate by the larger (68000 divs: an overflow keeps the dividend; a
// divisor of 0 is made 1 first), takes the table word T at the quotient AND
// 0x3FE (ROM 0x033616, arc tangents of k/256 for k = 0..256) and turns it
// into the angle of its octant. (0, 0) returns D0 as it was. A0 = the table;
// the path leaves the division's remainder in the upper word of D0 or D1.
// master_sin / master_sin_b: D0.l = the word at the table + (D0 AND 0xFFFE);
// master_sincos / master_sincos_b: the same in D0, and in D1 for the angle a
// quarter turn on. Tables: ROM 0x080000 (master_sin, master_sincos; also
// entered from master_cos, which falls into master_sin) and ROM 0x0B0000.
// The arc tangent and the sine/cosine readers have the slave's copies of
// their bodies (translated/angle_bodies.h).
#include <iterator>

#include "cpu68k/qv_kit.h"
#include "translated/angle_bodies.h"

namespace {
constexpr m68k_angle_desc atan2_copy{0x02A0B4, 0x033616};
// A sine table: its reader's entry and the table's base.
using sine_desc = m68k_angle_desc;
constexpr sine_desc sin_a{0x02A238, 0x080000};
constexpr sine_desc sin_b{0x02A292, 0x0B0000};
constexpr sine_desc sincos_a{0x02A24A, 0x080000};
constexpr sine_desc sincos_b{0x02A26C, 0x0B0000};
}  // namespace

// D0.l = the table's word at D0 AND 0xFFFE.
template <const sine_desc& S>
uint32_t master_sine_read(uint32_t pc) {
    constexpr uint32_t E = S.entry;
    QV_BEGIN(qvm_rt, E)
    QV_ATL(E, l0) SET_D(0, qv_and<uint32_t>(c, 0x0000FFFE, D(0)));                                     // andi.l #$FFFE,d0
    QV_ATL(E + 6, l6) SET_A(0, S.table);                                                               /*~ lea table,a0 */
    QV_ATL(E + 12, l12) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 0, D(0), false))));
                                                                                                       // move.w 0(a0,d0.l),d0
    QV_ATL(E + 16, l16) QV_RTS(E + 16);                                                                // rts
    QV_END((master_sine_read<S>))
}

namespace {
#define SINE_READ_CASES(E) const uint32_t sine_read_cases_##E[] = {E, E + 6, E + 12, E + 16};
SINE_READ_CASES(0x02A238)
SINE_READ_CASES(0x02A292)
#undef SINE_READ_CASES
constexpr auto atan2_cases = m68k_atan2_cases(0x02A0B4);
constexpr auto sincos_a_cases = m68k_sincos_cases(0x02A24A);
constexpr auto sincos_b_cases = m68k_sincos_cases(0x02A26C);
}  // namespace

extern const qv_fn_desc master_atan_sine_fns[] = {
    {"master_atan2", 0x02A0B4, 0x02A1B8, 106, m68k_atan2<&qvm_rt, atan2_copy>, atan2_cases.data(),
     atan2_cases.size()},
    {"master_sin", 0x02A238, 0x02A248, 4, master_sine_read<sin_a>, sine_read_cases_0x02A238,
     std::size(sine_read_cases_0x02A238)},
    {"master_sincos", 0x02A24A, 0x02A26A, 8, m68k_sincos<&qvm_rt, sincos_a>, sincos_a_cases.data(),
     sincos_a_cases.size()},
    {"master_sincos_b", 0x02A26C, 0x02A28C, 8, m68k_sincos<&qvm_rt, sincos_b>, sincos_b_cases.data(),
     sincos_b_cases.size()},
    {"master_sin_b", 0x02A292, 0x02A2A2, 4, master_sine_read<sin_b>, sine_read_cases_0x02A292,
     std::size(sine_read_cases_0x02A292)},
};
extern const uint32_t master_atan_sine_fns_n = std::size(master_atan_sine_fns);
