// Angles of 65536 units a turn on the slave: the sine and cosine words of an
// angle, the sine/cosine pairs of the three camera angles, and the arc
// tangent of a vector.
//
// slave_sincos: D0.l = the sine word of D0.w, D1.l = the word a quarter turn
// on (the cosine), both from the word table at slave ROM 0x040000 at the
// angle AND 0xFFFE (odd angles share the even one's entry), upper words 0.
// slave_view_sincos: for the angles -(0x900810), 0x90080E and -(0x900812) the
// long of the rotation table (slave_lookup_long) split into its low word L
// and its negated high word -H, stored as the pairs 0x902612/0x902614,
// 0x902616/0x902618 and 0x90261A/0x90261C for the view matrix builder.
// slave_atan2: D0.w = the angle of (D0.w, -D1.w), 0 along -D1, 0x4000 along
// +D0. By the signs of x and y and bit 15 of one word difference, one of
// eight straight paths divides 512 x the smaller coordinate by the larger
// (divs: an overflow keeps the dividend; a divisor of 0 is made 1 first),
// takes the table word T at the quotient AND 0x3FE (ROM 0x1F56C, arc tangents
// of k/256 for k = 0..256) and turns it into the angle of its octant; (0, 0)
// returns 0 before any division. The sine/cosine reader and the arc tangent
// are the master's routines at the slave's addresses: one body each
// (translated/angle_bodies.h).
#include <iterator>

#include "cpu68k/qv_kit.h"
#include "translated/angle_bodies.h"

namespace {
constexpr uint32_t LOOKUP_LONG = 0x01F412;
constexpr m68k_angle_desc sincos_copy{0x01F43C, 0x040000};
constexpr m68k_angle_desc atan2_copy{0x01F45E, 0x01F56C};
}  // namespace

// One angle of the view: its word into D0.w (VIEW_PAIR_NEG negates it), the
// rotation-table long, L and -H into the pair at OUT.
#define VIEW_PAIR_LOAD(B, P, ANGLE)                                                          \
    QV_ATL(B, P##_ld) SET_DW(0, qv_load_at<uint16_t>(rt, ANGLE)); /* move.w <angle>.l,d0 */
#define VIEW_PAIR_NEG(B, P) QV_ATL(B, P##_ng) SET_DW(0, qv_neg<uint16_t>(c, DW(0))); /* neg.w d0 */
#define VIEW_PAIR_CALL(B, P) QV_ATL(B, P##_js) QV_JSR(B, B + 6, LOOKUP_LONG); /*~ jsr $1F412.l */
#define VIEW_PAIR_STORE(B, P, OUT)                                                                \
    QV_ATL(B + 0, P##_s0) SET_D(0, qv_swap(c, D(0)));                       /* swap d0 */         \
    QV_ATL(B + 2, P##_s2) SET_DW(2, qv_move<uint16_t>(c, DW(0)));           /* move.w d0,d2 */    \
    QV_ATL(B + 4, P##_s4) SET_DW(2, qv_neg<uint16_t>(c, DW(2)));            /* neg.w d2 */        \
    QV_ATL(B + 6, P##_s6) SET_D(0, qv_swap(c, D(0)));                       /* swap d0 */         \
    QV_ATL(B + 8, P##_s8) qv_wr<uint16_t>(rt, OUT, qv_move<uint16_t>(c, DW(0)));                   \
                                                                            /* move.w d0,<L>.l */ \
    QV_ATL(B + 14, P##_s14) qv_wr<uint16_t>(rt, OUT + 2, qv_move<uint16_t>(c, DW(2)));             \
                                                                            /* move.w d2,<-H>.l */

uint32_t slave_view_sincos(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x01AAB4)
    // step: the second angle, negated, into 0x902612/0x902614
    VIEW_PAIR_LOAD(0x01AAB4, a1, 0x900810)
    VIEW_PAIR_NEG(0x01AABA, a1)
    VIEW_PAIR_CALL(0x01AABC, a1)
    VIEW_PAIR_STORE(0x01AAC2, a1, 0x902612)
    // step: the heading into 0x902616/0x902618
    VIEW_PAIR_LOAD(0x01AAD6, a2, 0x90080E)
    VIEW_PAIR_CALL(0x01AADC, a2)
    VIEW_PAIR_STORE(0x01AAE2, a2, 0x902616)
    // step: the third angle, negated, into 0x90261A/0x90261C
    VIEW_PAIR_LOAD(0x01AAF6, a3, 0x900812)
    VIEW_PAIR_NEG(0x01AAFC, a3)
    VIEW_PAIR_CALL(0x01AAFE, a3)
    VIEW_PAIR_STORE(0x01AB04, a3, 0x90261A)
    QV_AT(0x01AB18) QV_RTS(0x01AB18);                                                       // rts
    QV_END(slave_view_sincos)
}
#undef VIEW_PAIR_LOAD
#undef VIEW_PAIR_NEG
#undef VIEW_PAIR_CALL
#undef VIEW_PAIR_STORE

namespace {
#define VIEW_PAIR_STORE_CASES(B) B, B + 2, B + 4, B + 6, B + 8, B + 14
const uint32_t view_sincos_cases[] = {
    0x01AAB4, 0x01AABA, 0x01AABC, VIEW_PAIR_STORE_CASES(0x01AAC2),
    0x01AAD6, 0x01AADC, VIEW_PAIR_STORE_CASES(0x01AAE2),
    0x01AAF6, 0x01AAFC, 0x01AAFE, VIEW_PAIR_STORE_CASES(0x01AB04),
    0x01AB18,
};
#undef VIEW_PAIR_STORE_CASES
constexpr auto sincos_cases = m68k_sincos_cases(sincos_copy.entry);
constexpr auto atan2_cases = m68k_atan2_cases(atan2_copy.entry);
static_assert(std::size(view_sincos_cases) == 27);
}  // namespace

extern const qv_fn_desc slave_angles_fns[] = {
    {"slave_view_sincos", 0x01AAB4, 0x01AB18, 27, slave_view_sincos, view_sincos_cases,
     std::size(view_sincos_cases)},
    {"slave_sincos", 0x01F43C, 0x01F45C, 8, m68k_sincos<&qvs_rt, sincos_copy>, sincos_cases.data(),
     sincos_cases.size()},
    {"slave_atan2", 0x01F45E, 0x01F562, 106, m68k_atan2<&qvs_rt, atan2_copy>, atan2_cases.data(),
     atan2_cases.size()},
};
extern const uint32_t slave_angles_fns_n = std::size(slave_angles_fns);
