// The HUD scene that ends with the state reset: it clears the blink longs,
// holds the two front-end step words at 2 and the sequence step and blank
// words at 0, latches the two colour requests and the master's current record
// offset (0x900A10 into 0x107580), then calls its 29 elements in a fixed
// order: the matrices and view points, backdrop, radar, ground objects, the
// markers, the counters, time, shake, groups, bars, lock-on marks, the state
// and effect elements, and last the HUD state reset, which zeroes every
// countdown the elements have just read. Reached only through a ROM pointer.
#include <array>
#include <iterator>

#include "cpu68k/qv_kit.h"

namespace {

constexpr uint32_t SCENE_I = 0x01AB1A, FIRST_CALL = 0x01AB60, LAST_CALL = 0x01AC08, CALL_BYTES = 6;
constexpr uint32_t HUD_RESET = 0x01AC0E;

// The elements of the 28 absolute calls, in order (the reset is the 29th).
constexpr uint32_t scene_i_calls[28] = {
    0x01C320, 0x01C548, 0x01AAB4, 0x01C8E4, 0x01A806, 0x01A880, 0x01A9C4, 0x01AA3C, 0x01BA7A, 0x01ADFE,
    0x014F08, 0x01B436, 0x01B0F6, 0x01B26A, 0x01B82E, 0x015EFC, 0x00F7C2, 0x019150, 0x01395C, 0x015E08,
    0x01553C, 0x016A12, 0x014AF6, 0x015732, 0x015B8E, 0x016288, 0x00E7D0, 0x00EC34,
};
static_assert(FIRST_CALL + CALL_BYTES * std::size(scene_i_calls) == LAST_CALL);

}  // namespace

// Call I: jsr to element I, 6 bytes.
#define SCENE_I_CALL(I)                                                                                  \
    QV_ATL(FIRST_CALL + CALL_BYTES * (I), lc##I)                                                         \
    QV_JSR(FIRST_CALL + CALL_BYTES * (I), FIRST_CALL + CALL_BYTES * ((I) + 1), scene_i_calls[I]); \
    /* jsr <element>.l */

uint32_t slave_scene_i(uint32_t pc) {
    QV_BEGIN(qvs_rt, SCENE_I)
    // step: the words the elements read
    QV_AT(0x01AB1A) qv_clr_at<uint32_t>(rt, 0x107300);                                 /*~ clr.l $107300.l */
    QV_AT(0x01AB20) qv_clr_at<uint32_t>(rt, 0x107304);                                 /*~ clr.l $107304.l */
    QV_AT(0x01AB26) qv_move_at<uint16_t>(rt, 0x901E8C, 2);                             // move.w #2,$901E8C.l
    QV_AT(0x01AB2E) qv_move_at<uint16_t>(rt, 0x901E8A, 2);                             // move.w #2,$901E8A.l
    QV_AT(0x01AB36) qv_clr_at<uint16_t>(rt, 0x106002);                                 /*~ clr.w $106002.l */
    QV_AT(0x01AB3C) qv_copy_at<uint16_t>(rt, 0x901C2A, 0x901C28);                      // move.w $901C2A.l,$901C28.l
    QV_AT(0x01AB46) qv_copy_at<uint16_t>(rt, 0x900304, 0x900302);                      // move.w $900304.l,$900302.l
    QV_AT(0x01AB50) qv_clr_at<uint16_t>(rt, 0x106000);                                 /*~ clr.w $106000.l */
    QV_AT(0x01AB56) qv_copy_at<uint16_t>(rt, 0x900A10, 0x107580);                      // move.w $900A10.l,$107580.l
    // step: matrices, view points, backdrop, radar, ground objects
    SCENE_I_CALL(0) SCENE_I_CALL(1) SCENE_I_CALL(2) SCENE_I_CALL(3) SCENE_I_CALL(4) SCENE_I_CALL(5)
    SCENE_I_CALL(6) SCENE_I_CALL(7) SCENE_I_CALL(8) SCENE_I_CALL(9) SCENE_I_CALL(10)
    // step: the markers
    SCENE_I_CALL(11) SCENE_I_CALL(12) SCENE_I_CALL(13) SCENE_I_CALL(14) SCENE_I_CALL(15)
    // step: the heads-up elements, the state and effect elements
    SCENE_I_CALL(16) SCENE_I_CALL(17) SCENE_I_CALL(18) SCENE_I_CALL(19) SCENE_I_CALL(20) SCENE_I_CALL(21)
    SCENE_I_CALL(22) SCENE_I_CALL(23) SCENE_I_CALL(24) SCENE_I_CALL(25) SCENE_I_CALL(26) SCENE_I_CALL(27)
    // step: the HUD state reset
    QV_AT(0x01AC08) QV_JSR(0x01AC08, 0x01AC0C, HUD_RESET);                             // bsr.w $1AC0E
    QV_AT(0x01AC0C) QV_RTS(0x01AC0C);                                                  // rts
    QV_END(slave_scene_i)
}
#undef SCENE_I_CALL

namespace {
constexpr auto scene_i_cases = [] {
    constexpr uint32_t prologue[] = {0x01AB1A, 0x01AB20, 0x01AB26, 0x01AB2E, 0x01AB36,
                                     0x01AB3C, 0x01AB46, 0x01AB50, 0x01AB56};
    std::array<uint32_t, 39> a{};
    size_t k = 0;
    for (uint32_t p : prologue) a[k++] = p;
    for (uint32_t i = 0; i < std::size(scene_i_calls); i++) a[k++] = FIRST_CALL + CALL_BYTES * i;
    a[k++] = LAST_CALL;
    a[k++] = 0x01AC0C;
    return a;
}();
static_assert(scene_i_cases[9] == FIRST_CALL && scene_i_cases[37] == LAST_CALL);
}  // namespace

extern const qv_fn_desc slave_scene_i_fns[] = {
    {"slave_scene_i", SCENE_I, 0x01AC0C, 39, slave_scene_i, scene_i_cases.data(), scene_i_cases.size()},
};
extern const uint32_t slave_scene_i_fns_n = std::size(slave_scene_i_fns);
