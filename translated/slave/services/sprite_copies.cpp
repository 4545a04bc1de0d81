// The plain sprite copies: three identical routines that append the 12-byte
// sprite descriptor at A1 {shape, x, y, width, height, attribute} as the
// entry {shape, 0, x, y, width, height, attribute, 0} of slave_sprite_list,
// every word as it stands (no shake offsets, flip bits kept). A1 is left
// past the descriptor, A0 holding the new link pointer; no data register
// changes.
#include <iterator>

#include "cpu68k/qv_kit.h"
#include "translated/slave/services/sprite_append.h"

namespace {
struct sprite_copy {
    uint32_t entry;
};
constexpr sprite_copy copy_ba7a{0x00BA7A};
constexpr sprite_copy copy_c754{0x00C754};
constexpr sprite_copy copy_d9d0{0x00D9D0};
}  // namespace

// move.w (a1)+,(a0)+
#define COPY_WORD() qv_move_postinc<uint16_t>(rt, 0, qv_rd<uint16_t>(rt, A(1))), SET_A(1, A(1) + 2)

template <const sprite_copy& S>
uint32_t slave_sprite_copy(uint32_t pc) {
    constexpr uint32_t E = S.entry;
    QV_BEGIN(qvs_rt, E)
    QV_ATL(E, l0) SET_A(0, qv_rd<uint32_t>(rt, SLAVE_SPR_ENTRY_PTR));   /*~ movea.l $109000,a0 */
    QV_ATL(E + 6, l6) COPY_WORD();                                      /*~ move.w (a1)+,(a0)+ (shape) */
    QV_ATL(E + 8, l8) qv_move_postinc<uint16_t>(rt, 0, 0);              /*~ move.w #0,(a0)+ */
    QV_ATL(E + 12, l12) COPY_WORD();                                    /*~ move.w (a1)+,(a0)+ (x) */
    QV_ATL(E + 14, l14) COPY_WORD();                                    /*~ move.w (a1)+,(a0)+ (y) */
    QV_ATL(E + 16, l16) COPY_WORD();                                    /*~ move.w (a1)+,(a0)+ (width) */
    QV_ATL(E + 18, l18) COPY_WORD();                                    /*~ move.w (a1)+,(a0)+ (height) */
    QV_ATL(E + 20, l20) COPY_WORD();                                    /*~ move.w (a1)+,(a0)+ (attribute) */
    QV_ATL(E + 22, l22) qv_move_postinc<uint16_t>(rt, 0, 0);            /*~ move.w #0,(a0)+ */
    SLAVE_LINK_TAIL(E + 26, l26)
    QV_ATL(E + 56, l56) QV_RTS(E + 56);                                 // rts
    QV_END((slave_sprite_copy<S>))
}

#undef COPY_WORD

namespace {
#define COPY_CASES(E)                                                                                   \
    {                                                                                                   \
        E, E + 6, E + 8, E + 12, E + 14, E + 16, E + 18, E + 20, E + 22, E + 26, E + 32, E + 38, E + 44, \
            E + 50, E + 56                                                                              \
    }
const uint32_t copy_ba7a_cases[] = COPY_CASES(0x00BA7A);
const uint32_t copy_c754_cases[] = COPY_CASES(0x00C754);
const uint32_t copy_d9d0_cases[] = COPY_CASES(0x00D9D0);
#undef COPY_CASES
}  // namespace

extern const qv_fn_desc slave_sprite_copies_fns[] = {
    {"slave_sprite_copy_ba7a", 0x00BA7A, 0x00BAB2, 15, slave_sprite_copy<copy_ba7a>, copy_ba7a_cases,
     std::size(copy_ba7a_cases)},
    {"slave_sprite_copy_c754", 0x00C754, 0x00C78C, 15, slave_sprite_copy<copy_c754>, copy_c754_cases,
     std::size(copy_c754_cases)},
    {"slave_sprite_copy_d9d0", 0x00D9D0, 0x00DA08, 15, slave_sprite_copy<copy_d9d0>, copy_d9d0_cases,
     std::size(copy_d9d0_cases)},
};
extern const uint32_t slave_sprite_copies_fns_n = std::size(slave_sprite_copies_fns);
