// The result panels' variants, one per link word 0-5 in each of three
// families, each drawing two fixed sprites from its own pair of descriptors:
// the variants of the first panel then move and draw the particle field; the
// variants of the last panel first let a shared routine add two more sprites
// while the master's mode word is 0.
#include <iterator>

#include "cpu68k/qv_kit.h"
#include "translated/slave/results/result_sprite_pair.h"

namespace {

constexpr uint32_t particles_update_link = 0x010408, extra_pair = 0x00FDD2;

struct result_pair {
    uint32_t entry, desc;   // the first descriptor; the second lies 12 bytes on
};

// The first panel's variants: the pair, then the particle field.
template <const result_pair& K>
uint32_t slave_result_pair_particles(uint32_t pc) {
    constexpr uint32_t E = K.entry;
    QV_BEGIN(qvs_rt, E)
    RESULT_SPRITE_PAIR(E, K.desc, K.desc + 12)
    QV_ATL(E + 24, l_particles) QV_JSR(E + 24, E + 28, particles_update_link);   /*~ bsr.w $10408 */
    QV_ATL(E + 28, l_rts) QV_RTS(E + 28);                                         // rts
    QV_END((slave_result_pair_particles<K>))
}

// The window panel's variants: the pair alone.
template <const result_pair& K>
uint32_t slave_result_pair(uint32_t pc) {
    constexpr uint32_t E = K.entry;
    QV_BEGIN(qvs_rt, E)
    RESULT_SPRITE_PAIR(E, K.desc, K.desc + 12)
    QV_ATL(E + 24, l_rts) QV_RTS(E + 24);                                         // rts
    QV_END((slave_result_pair<K>))
}

// The last panel's variants: the shared extra pair, then their own.
template <const result_pair& K>
uint32_t slave_result_pair_extra(uint32_t pc) {
    constexpr uint32_t E = K.entry;
    QV_BEGIN(qvs_rt, E)
    QV_ATL(E + 0, l_extra) QV_JSR(E, E + 4, extra_pair);                          /*~ bsr.w $FDD2 */
    RESULT_SPRITE_PAIR(E + 4, K.desc, K.desc + 12)
    QV_ATL(E + 28, l_rts) QV_RTS(E + 28);                                         // rts
    QV_END((slave_result_pair_extra<K>))
}

// The two sprites of 0x10006 and 0x10012 while the master's mode word is 0.
uint32_t slave_result_extra_fdd2(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x00FDD2)
    QV_AT(0x00FDD2) qv_tst_at<uint16_t>(rt, 0x902012);                       /*~ tst.w $902012.l */
    QV_AT(0x00FDD8) QV_BCC(qv_cond(c, QV_CC_NE), 0x00FDD8, 0x00FDF4);        /*~ bne.w $FDF4 */
    RESULT_SPRITE_PAIR(0x00FDDC, 0x010006, 0x010012)
    QV_AT(0x00FDF4) QV_RTS(0x00FDF4);                                        // rts
    QV_END(slave_result_extra_fdd2)
}

constexpr result_pair pair_fbce = {0x00FBCE, 0x00FDF6}, pair_fbec = {0x00FBEC, 0x00FE0E},
                      pair_fc0a = {0x00FC0A, 0x00FE26}, pair_fc28 = {0x00FC28, 0x00FE3E},
                      pair_fc46 = {0x00FC46, 0x00FE56}, pair_fc64 = {0x00FC64, 0x00FE6E};
constexpr result_pair pair_fc82 = {0x00FC82, 0x00FF16}, pair_fc9c = {0x00FC9C, 0x00FF2E},
                      pair_fcb6 = {0x00FCB6, 0x00FF46}, pair_fcd0 = {0x00FCD0, 0x00FF5E},
                      pair_fcea = {0x00FCEA, 0x00FF76}, pair_fd04 = {0x00FD04, 0x00FF8E};
constexpr result_pair pair_fd1e = {0x00FD1E, 0x00FE86}, pair_fd3c = {0x00FD3C, 0x00FE9E},
                      pair_fd5a = {0x00FD5A, 0x00FEB6}, pair_fd78 = {0x00FD78, 0x00FECE},
                      pair_fd96 = {0x00FD96, 0x00FEE6}, pair_fdb4 = {0x00FDB4, 0x00FEFE};

template <uint32_t E>
constexpr uint32_t particles_cases[] = {E, E + 4, E + 6, E + 12, E + 16, E + 18, E + 24, E + 28};
template <uint32_t E>
constexpr uint32_t pair_cases[] = {E, E + 4, E + 6, E + 12, E + 16, E + 18, E + 24};
template <uint32_t E>
constexpr uint32_t extra_cases[] = {E, E + 4, E + 8, E + 10, E + 16, E + 20, E + 22, E + 28};
const uint32_t slave_result_extra_fdd2_cases[] = {0x00FDD2, 0x00FDD8, 0x00FDDC, 0x00FDE0, 0x00FDE2,
                                                  0x00FDE8, 0x00FDEC, 0x00FDEE, 0x00FDF4};

#define RESULT_PAIR_DESC(NAME, FN, K, CASES, N)                                                     \
    {NAME, K.entry, K.entry + (N == 7 ? 24 : 28), N, FN<K>, CASES<K.entry>, std::size(CASES<K.entry>)}

}  // namespace

extern const qv_fn_desc slave_result_pairs_fns[] = {
    RESULT_PAIR_DESC("slave_result_pair_fbce", slave_result_pair_particles, pair_fbce, particles_cases, 8),
    RESULT_PAIR_DESC("slave_result_pair_fbec", slave_result_pair_particles, pair_fbec, particles_cases, 8),
    RESULT_PAIR_DESC("slave_result_pair_fc0a", slave_result_pair_particles, pair_fc0a, particles_cases, 8),
    RESULT_PAIR_DESC("slave_result_pair_fc28", slave_result_pair_particles, pair_fc28, particles_cases, 8),
    RESULT_PAIR_DESC("slave_result_pair_fc46", slave_result_pair_particles, pair_fc46, particles_cases, 8),
    RESULT_PAIR_DESC("slave_result_pair_fc64", slave_result_pair_particles, pair_fc64, particles_cases, 8),
    RESULT_PAIR_DESC("slave_result_pair_fc82", slave_result_pair, pair_fc82, pair_cases, 7),
    RESULT_PAIR_DESC("slave_result_pair_fc9c", slave_result_pair, pair_fc9c, pair_cases, 7),
    RESULT_PAIR_DESC("slave_result_pair_fcb6", slave_result_pair, pair_fcb6, pair_cases, 7),
    RESULT_PAIR_DESC("slave_result_pair_fcd0", slave_result_pair, pair_fcd0, pair_cases, 7),
    RESULT_PAIR_DESC("slave_result_pair_fcea", slave_result_pair, pair_fcea, pair_cases, 7),
    RESULT_PAIR_DESC("slave_result_pair_fd04", slave_result_pair, pair_fd04, pair_cases, 7),
    RESULT_PAIR_DESC("slave_result_pair_fd1e", slave_result_pair_extra, pair_fd1e, extra_cases, 8),
    RESULT_PAIR_DESC("slave_result_pair_fd3c", slave_result_pair_extra, pair_fd3c, extra_cases, 8),
    RESULT_PAIR_DESC("slave_result_pair_fd5a", slave_result_pair_extra, pair_fd5a, extra_cases, 8),
    RESULT_PAIR_DESC("slave_result_pair_fd78", slave_result_pair_extra, pair_fd78, extra_cases, 8),
    RESULT_PAIR_DESC("slave_result_pair_fd96", slave_result_pair_extra, pair_fd96, extra_cases, 8),
    RESULT_PAIR_DESC("slave_result_pair_fdb4", slave_result_pair_extra, pair_fdb4, extra_cases, 8),
    {"slave_result_extra_fdd2", 0x00FDD2, 0x00FDF4, 9, slave_result_extra_fdd2, slave_result_extra_fdd2_cases,
     std::size(slave_result_extra_fdd2_cases)},
};
extern const uint32_t slave_result_pairs_fns_n = std::size(slave_result_pairs_fns);

#undef RESULT_PAIR_DESC
