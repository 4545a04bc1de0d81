// The three play display scenes. Each clears the message bit longs and the
// blank word, holds the two front-end step words at 2 and the sequence step
// word at 0, latches the master's two colour requests, then calls its
// elements in a fixed order and ends with its event dispatcher: the full
// heads-up display (slave_scene_a), or the views, backdrop, radar and
// markers alone (slave_scene_b, which first resets the marker words, and
// slave_scene_c).
#include <array>
#include <iterator>

#include "cpu68k/qv_kit.h"

namespace {

constexpr uint32_t MSG_BITS_A = 0x107300, MSG_BITS_B = 0x107304, BLANK = 0x106000, STEP_A = 0x901E8A,
                   STEP_B = 0x901E8C, SEQ_STEP = 0x106002, COLOUR_SET_REQ = 0x901C2A, COLOUR_SET = 0x901C28,
                   COLOUR_ENTRY_REQ = 0x900304, COLOUR_ENTRY = 0x900302;
constexpr uint32_t MODE_RESET_BE20 = 0x00BE20;

constexpr uint32_t PROLOGUE_BYTES = 60, CALL_BYTES = 6;

struct scene_desc {
    uint32_t prologue;            // address of the prologue's first store
    uint32_t n;                   // calls: the elements, then the event dispatcher
    std::array<uint32_t, 32> calls;
};

// The views, backdrop, radar points and markers of every scene (the same
// elements, in this order, with the ground objects between the radar and
// the markers in the full scene).
#define SLAVE_SCENE_VIEWS 0x01C320, 0x01C548, 0x01AAB4, 0x01C8E4, 0x01A806, 0x01A922, 0x01A9C4, 0x01AA3C, 0x01BA7A, \
                          0x01ADFE
#define SLAVE_SCENE_MARKERS 0x01B436, 0x01B0F6, 0x01B26A, 0x01B82E, 0x015EFC, 0x017128
constexpr scene_desc scene_a{0x00BC4A, 32,
                             {SLAVE_SCENE_VIEWS, 0x014F08, SLAVE_SCENE_MARKERS,
                              // the heads-up display, the state and effect elements
                              0x00F7C2, 0x019150, 0x01395C, 0x015E08, 0x013CCE, 0x013E7C, 0x01553C, 0x016A12,
                              0x014AF6, 0x015732, 0x015B8E, 0x016288, 0x00E7D0, 0x00EC34,
                              // the event dispatcher
                              0x00AECA}};
constexpr scene_desc scene_b{0x00BEE6, 17, {SLAVE_SCENE_VIEWS, SLAVE_SCENE_MARKERS, 0x00BF8A}};
constexpr scene_desc scene_c{0x00C952, 17, {SLAVE_SCENE_VIEWS, SLAVE_SCENE_MARKERS, 0x00C9F6}};
#undef SLAVE_SCENE_VIEWS
#undef SLAVE_SCENE_MARKERS

}  // namespace

// The prologue of scene S (8 instructions, 60 bytes).
#define SLAVE_SCENE_PROLOGUE(S)                                                                                 \
    QV_ATL(S.prologue, lp0) qv_clr_at<uint32_t>(rt, MSG_BITS_A);                 /*~ clr.l $107300 */          \
    QV_ATL(S.prologue + 6, lp6) qv_clr_at<uint32_t>(rt, MSG_BITS_B);             /*~ clr.l $107304 */          \
    QV_ATL(S.prologue + 12, lp12) qv_clr_at<uint16_t>(rt, BLANK);                /*~ clr.w $106000 */          \
    QV_ATL(S.prologue + 18, lp18) qv_move_at<uint16_t>(rt, STEP_B, 2);           /*~ move.w #2,$901E8C */      \
    QV_ATL(S.prologue + 26, lp26) qv_move_at<uint16_t>(rt, STEP_A, 2);           /*~ move.w #2,$901E8A */      \
    QV_ATL(S.prologue + 34, lp34) qv_clr_at<uint16_t>(rt, SEQ_STEP);             /*~ clr.w $106002 */          \
    QV_ATL(S.prologue + 40, lp40) qv_copy_at<uint16_t>(rt, COLOUR_SET_REQ, COLOUR_SET);                        \
    /*~ move.w $901C2A,$901C28 */                                                                              \
    QV_ATL(S.prologue + 50, lp50) qv_copy_at<uint16_t>(rt, COLOUR_ENTRY_REQ, COLOUR_ENTRY);                    \
    /*~ move.w $900304,$900302 */
// Call I of scene S.
#define SLAVE_SCENE_CALL(S, I)                                                                                  \
    QV_ATL(S.prologue + PROLOGUE_BYTES + CALL_BYTES * (I), lc##I)                                              \
    QV_JSR(S.prologue + PROLOGUE_BYTES + CALL_BYTES * (I), S.prologue + PROLOGUE_BYTES + CALL_BYTES * ((I) + 1), \
           S.calls[I]); /*~ jsr element.l */
#define SLAVE_SCENE_CALLS_17(S)                                                                                  \
    SLAVE_SCENE_CALL(S, 0) SLAVE_SCENE_CALL(S, 1) SLAVE_SCENE_CALL(S, 2) SLAVE_SCENE_CALL(S, 3)                  \
    SLAVE_SCENE_CALL(S, 4) SLAVE_SCENE_CALL(S, 5) SLAVE_SCENE_CALL(S, 6) SLAVE_SCENE_CALL(S, 7)                  \
    SLAVE_SCENE_CALL(S, 8) SLAVE_SCENE_CALL(S, 9) SLAVE_SCENE_CALL(S, 10) SLAVE_SCENE_CALL(S, 11)                \
    SLAVE_SCENE_CALL(S, 12) SLAVE_SCENE_CALL(S, 13) SLAVE_SCENE_CALL(S, 14) SLAVE_SCENE_CALL(S, 15)              \
    SLAVE_SCENE_CALL(S, 16)
// The rts after the last call of scene S.
#define SLAVE_SCENE_END(S)                                                                                      \
    QV_ATL(S.prologue + PROLOGUE_BYTES + CALL_BYTES * S.n, lend)                                               \
    QV_RTS(S.prologue + PROLOGUE_BYTES + CALL_BYTES * S.n); /* rts */

uint32_t slave_scene_a(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x00BC4A)
    SLAVE_SCENE_PROLOGUE(scene_a)
    // step: the views, backdrop, radar, ground objects and markers
    SLAVE_SCENE_CALLS_17(scene_a)
    // step: the heads-up display and the effects, then the events
    SLAVE_SCENE_CALL(scene_a, 17) SLAVE_SCENE_CALL(scene_a, 18) SLAVE_SCENE_CALL(scene_a, 19)
    SLAVE_SCENE_CALL(scene_a, 20) SLAVE_SCENE_CALL(scene_a, 21) SLAVE_SCENE_CALL(scene_a, 22)
    SLAVE_SCENE_CALL(scene_a, 23) SLAVE_SCENE_CALL(scene_a, 24) SLAVE_SCENE_CALL(scene_a, 25)
    SLAVE_SCENE_CALL(scene_a, 26) SLAVE_SCENE_CALL(scene_a, 27) SLAVE_SCENE_CALL(scene_a, 28)
    SLAVE_SCENE_CALL(scene_a, 29) SLAVE_SCENE_CALL(scene_a, 30) SLAVE_SCENE_CALL(scene_a, 31)
    SLAVE_SCENE_END(scene_a)
    QV_END(slave_scene_a)
}

uint32_t slave_scene_b(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x00BEE2)
    QV_AT(0x00BEE2) QV_JSR(0x00BEE2, 0x00BEE6, MODE_RESET_BE20);               /*~ bsr.w $BE20 */
    SLAVE_SCENE_PROLOGUE(scene_b)
    SLAVE_SCENE_CALLS_17(scene_b)
    SLAVE_SCENE_END(scene_b)
    QV_END(slave_scene_b)
}

uint32_t slave_scene_c(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x00C952)
    SLAVE_SCENE_PROLOGUE(scene_c)
    SLAVE_SCENE_CALLS_17(scene_c)
    SLAVE_SCENE_END(scene_c)
    QV_END(slave_scene_c)
}
#undef SLAVE_SCENE_PROLOGUE
#undef SLAVE_SCENE_CALL
#undef SLAVE_SCENE_CALLS_17
#undef SLAVE_SCENE_END

namespace {
constexpr uint32_t prologue_offsets[] = {0, 6, 12, 18, 26, 34, 40, 50};
// The cases of scene S: the leading call of the reset (when it has one), the
// prologue, the calls and the rts.
template <const scene_desc& S, bool RESET>
struct scene_cases {
    static constexpr size_t N = (RESET ? 1 : 0) + std::size(prologue_offsets) + S.n + 1;
    static constexpr auto make() {
        std::array<uint32_t, N> a{};
        size_t k = 0;
        if (RESET) a[k++] = S.prologue - 4;
        for (uint32_t o : prologue_offsets) a[k++] = S.prologue + o;
        for (uint32_t i = 0; i <= S.n; i++) a[k++] = S.prologue + PROLOGUE_BYTES + CALL_BYTES * i;
        return a;
    }
    static constexpr auto v = make();
};
using cases_a = scene_cases<scene_a, false>;
using cases_b = scene_cases<scene_b, true>;
using cases_c = scene_cases<scene_c, false>;
}  // namespace

extern const qv_fn_desc slave_play_scenes_fns[] = {
    {"slave_scene_a", 0x00BC4A, 0x00BD46, 41, slave_scene_a, cases_a::v.data(), cases_a::v.size()},
    {"slave_scene_b", 0x00BEE2, 0x00BF88, 27, slave_scene_b, cases_b::v.data(), cases_b::v.size()},
    {"slave_scene_c", 0x00C952, 0x00C9F4, 26, slave_scene_c, cases_c::v.data(), cases_c::v.size()},
};
extern const uint32_t slave_play_scenes_fns_n = std::size(slave_play_scenes_fns);
