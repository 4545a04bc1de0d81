// Fixed sprite entries: each appends one, two or three sprites from ROM
// descriptors (the tables 0xC604 and 0xC356) through the plain sprite copy
// 0xC754, so they stay put when the screen shakes. One group per descriptor:
// A1 = the descriptor, an instruction without effect, the call; then rts.
#include <iterator>

#include "cpu68k/exec68k.h"
#include "cpu68k/qv_kit.h"

namespace {

struct fixed_desc {
    uint32_t entry;
    uint32_t desc[3];
};

#define FIXED_GROUP(X, P, DESC)                                                   \
    QV_ATL(X, P##0) SET_A(1, DESC);                           /*~ lea desc(pc),a1 */ \
    QV_ATL((X) + 4, P##4)                                     /*~ nop */             \
    QV_ATL((X) + 6, P##6) QV_JSR((X) + 6, (X) + 10, 0x00C754); /*~ bsr.w $C754 */

template <const fixed_desc& F>
uint32_t slave_fixed_sprites_1(uint32_t pc) {
    QV_BEGIN(qvs_rt, F.entry)
    FIXED_GROUP(F.entry, g0, F.desc[0])
    QV_ATL(F.entry + 10, r) QV_RTS(F.entry + 10);                                    /*~ rts */
    QV_END((slave_fixed_sprites_1<F>))
}
template <const fixed_desc& F>
uint32_t slave_fixed_sprites_2(uint32_t pc) {
    QV_BEGIN(qvs_rt, F.entry)
    FIXED_GROUP(F.entry, g0, F.desc[0])
    FIXED_GROUP(F.entry + 10, g1, F.desc[1])
    QV_ATL(F.entry + 20, r) QV_RTS(F.entry + 20);                                    /*~ rts */
    QV_END((slave_fixed_sprites_2<F>))
}
template <const fixed_desc& F>
uint32_t slave_fixed_sprites_3(uint32_t pc) {
    QV_BEGIN(qvs_rt, F.entry)
    FIXED_GROUP(F.entry, g0, F.desc[0])
    FIXED_GROUP(F.entry + 10, g1, F.desc[1])
    FIXED_GROUP(F.entry + 20, g2, F.desc[2])
    QV_ATL(F.entry + 30, r) QV_RTS(F.entry + 30);                                    /*~ rts */
    QV_END((slave_fixed_sprites_3<F>))
}
#undef FIXED_GROUP

constexpr fixed_desc c034{0x00C034, {0x00C688, 0x00C67C}}, c04a{0x00C04A, {0x00C670, 0x00C664}},
    c060{0x00C060, {0x00C658, 0x00C64C}}, c076{0x00C076, {0x00C640, 0x00C634}},
    c08c{0x00C08C, {0x00C628, 0x00C61C}}, c0a2{0x00C0A2, {0x00C610, 0x00C604}},
    c266{0x00C266, {0x00C3C2, 0x00C3CE}}, c27c{0x00C27C, {0x00C3B6}}, c288{0x00C288, {0x00C3AA}},
    c294{0x00C294, {0x00C392, 0x00C39E}}, c2aa{0x00C2AA, {0x00C36E, 0x00C37A, 0x00C386}},
    c2ca{0x00C2CA, {0x00C356, 0x00C362}};

#define CASES_1(E) {E, E + 4, E + 6, E + 10}
#define CASES_2(E) {E, E + 4, E + 6, E + 10, E + 14, E + 16, E + 20}
#define CASES_3(E) {E, E + 4, E + 6, E + 10, E + 14, E + 16, E + 20, E + 24, E + 26, E + 30}
const uint32_t c034_cases[] = CASES_2(0x00C034), c04a_cases[] = CASES_2(0x00C04A), c060_cases[] = CASES_2(0x00C060),
               c076_cases[] = CASES_2(0x00C076), c08c_cases[] = CASES_2(0x00C08C), c0a2_cases[] = CASES_2(0x00C0A2),
               c266_cases[] = CASES_2(0x00C266), c27c_cases[] = CASES_1(0x00C27C), c288_cases[] = CASES_1(0x00C288),
               c294_cases[] = CASES_2(0x00C294), c2aa_cases[] = CASES_3(0x00C2AA), c2ca_cases[] = CASES_2(0x00C2CA);
#undef CASES_1
#undef CASES_2
#undef CASES_3

// The first descriptor of the table 0xC356 held as code: one instruction, falls off.
constexpr x68_stretch rows[] = {
    x68_row_until(0x00C356, 0x00C356, 0x00C358, X68_FALLS_OFF),
};

}  // namespace

#define FIXED_FN(N, K, COUNT)                                                                              \
    {"slave_fixed_sprites_" #N, N.entry, N.entry + 10 * K, COUNT, slave_fixed_sprites_##K<N>, N##_cases, \
     std::size(N##_cases)}
extern const qv_fn_desc slave_fixed_sprites_fns[] = {
    FIXED_FN(c034, 2, 7), FIXED_FN(c04a, 2, 7), FIXED_FN(c060, 2, 7), FIXED_FN(c076, 2, 7),
    FIXED_FN(c08c, 2, 7), FIXED_FN(c0a2, 2, 7), FIXED_FN(c266, 2, 7), FIXED_FN(c27c, 1, 4),
    FIXED_FN(c288, 1, 4), FIXED_FN(c294, 2, 7), FIXED_FN(c2aa, 3, 10), FIXED_FN(c2ca, 2, 7),
    x68_stretch_desc<&qvs_rt, rows, 0>("slave_data_c356"),
};
#undef FIXED_FN
extern const uint32_t slave_fixed_sprites_fns_n = std::size(slave_fixed_sprites_fns);
