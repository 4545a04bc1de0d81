// Fixed sprite entries: each appends one, two or three sprites from ROM
// descriptors (the tables 0xC604 and 0xC356) through the plain sprite copy
// 0xC754, so they stay put when the screen shakes. One group per descriptor:
// A1 = the descriptor, an instruction without effect, the call; then rts.
#include <iterator>

#include "cpu68k/exec68k.h"
#include "cpu68k/qv_kit.h"
#include "translated/slave/services/put_groups.h"

namespace {

// The plain sprite copy 0xC754, reached by bsr.w.
#define FIXED(NAME, E, ...) constexpr slave_put_group_desc NAME{E, {__VA_ARGS__}, 0x00C754, 4};
FIXED(c034, 0x00C034, 0x00C688, 0x00C67C)
FIXED(c04a, 0x00C04A, 0x00C670, 0x00C664)
FIXED(c060, 0x00C060, 0x00C658, 0x00C64C)
FIXED(c076, 0x00C076, 0x00C640, 0x00C634)
FIXED(c08c, 0x00C08C, 0x00C628, 0x00C61C)
FIXED(c0a2, 0x00C0A2, 0x00C610, 0x00C604)
FIXED(c266, 0x00C266, 0x00C3C2, 0x00C3CE)
FIXED(c27c, 0x00C27C, 0x00C3B6)
FIXED(c288, 0x00C288, 0x00C3AA)
FIXED(c294, 0x00C294, 0x00C392, 0x00C39E)
FIXED(c2aa, 0x00C2AA, 0x00C36E, 0x00C37A, 0x00C386)
FIXED(c2ca, 0x00C2CA, 0x00C356, 0x00C362)
#undef FIXED

// The first descriptor of the table 0xC356 held as code: one instruction, falls off.
constexpr x68_stretch rows[] = {
    x68_row_until(0x00C356, 0x00C356, 0x00C358, X68_FALLS_OFF),
};

}  // namespace

#define FIXED_FN(N, K) SLAVE_PUT_FN("slave_fixed_sprites_" #N, N, K)
extern const qv_fn_desc slave_fixed_sprites_fns[] = {
    FIXED_FN(c034, 2), FIXED_FN(c04a, 2), FIXED_FN(c060, 2), FIXED_FN(c076, 2),
    FIXED_FN(c08c, 2), FIXED_FN(c0a2, 2), FIXED_FN(c266, 2), FIXED_FN(c27c, 1),
    FIXED_FN(c288, 1), FIXED_FN(c294, 2), FIXED_FN(c2aa, 3), FIXED_FN(c2ca, 2),
    x68_stretch_desc<&qvs_rt, rows, 0>("slave_data_c356"),
};
#undef FIXED_FN
extern const uint32_t slave_fixed_sprites_fns_n = std::size(slave_fixed_sprites_fns);
