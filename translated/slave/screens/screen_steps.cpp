// Screen step dispatchers: the per-frame entries of the phased screens. Each
// calls, through a ROM table of four (or three, or five) routine addresses,
// the step that its step word selects, entered with A0 = the step routine and
// D0.w = 4 x the index. Around the call they clear the screen words
// 0x901BD0/0x901BD4/0x901BD6, append the placeholder sprite (or draw a fixed
// sprite group), run a mode-word reset, or latch the arena word 0x901D80 into
// the colour-entry words 0x900302 and 0x900304 after the step has run.
//
// Two dispatchers use their step word unmasked (their screens only write the
// values their tables hold); the others keep bits 0-1.
#include <iterator>

#include "cpu68k/qv_kit.h"

namespace {

constexpr uint32_t step_a = 0x901E8A, step_b = 0x901E8C;
constexpr uint32_t sprite_dummy = 0x01CAB2, sprite_group_9280 = 0x009280;
constexpr uint32_t arena = 0x901D80, colour_entry = 0x900302, colour_request = 0x900304;

// The three screen words, one clear each from B.
#define SLAVE_STEPS_CLEARS(B)                                                           \
    QV_ATL(B + 0x00, k00) qv_clr_at<uint16_t>(rt, 0x901BD0);   /*~ clr.w $901BD0.l */   \
    QV_ATL(B + 0x06, k06) qv_clr_at<uint16_t>(rt, 0x901BD4);   /*~ clr.w $901BD4.l */   \
    QV_ATL(B + 0x0C, k0c) qv_clr_at<uint16_t>(rt, 0x901BD6);   /*~ clr.w $901BD6.l */
// The placeholder sprite at B.
#define SLAVE_STEPS_DUMMY(B) \
    QV_ATL(B, kd) QV_JSR(B, B + 6, sprite_dummy);   /*~ jsr $1CAB2.l */
// The step word into D0.w at B.
#define SLAVE_STEPS_READ(B, WORD) \
    QV_ATL(B, kr) SET_DW(0, qv_load_at<uint16_t>(rt, WORD));   /*~ move.w <step word>.l,d0 */
// Bits 0-1 of it at B.
#define SLAVE_STEPS_MASK(B) \
    QV_ATL(B, km) SET_DW(0, qv_and<uint16_t>(c, 3, DW(0)));   /*~ andi.w #3,d0 */
// 4 x the index, the table's routine called with A0 = itself, from B (10
// bytes, six instructions).
#define SLAVE_STEPS_CALL(B, TABLE)                                                                           \
    QV_ATL(B + 0x00, kc00) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));   /*~ add.w d0,d0 */                 \
    QV_ATL(B + 0x02, kc02) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));   /*~ add.w d0,d0 */                 \
    QV_ATL(B + 0x04, kc04) SET_A(0, TABLE);                                /*~ lea <table>(pc),a0 */          \
    QV_ATL(B + 0x08, kc08) SET_A(0, qv_rd<uint32_t>(rt, qv_ea_idx(A(0), 0, D(0), true)));   /*~ movea.l 0(a0,d0.w),a0 */ \
    QV_ATL(B + 0x0C, kc0c) QV_JSR_IND(B + 0x0C, B + 0x0E, A(0));           /*~ jsr (a0) */                    \
    QV_ATL(B + 0x0E, kc0e)                                                 /*~ nop */
// The arena word into the colour entry and the colour request at B.
#define SLAVE_STEPS_LATCH(B)                                                                                 \
    QV_ATL(B + 0x00, kl00) qv_copy_at<uint16_t>(rt, arena, colour_entry);     /*~ move.w $901D80.l,$900302.l */ \
    QV_ATL(B + 0x0A, kl0a) qv_copy_at<uint16_t>(rt, arena, colour_request);   /*~ move.w $901D80.l,$900304.l */
#define SLAVE_STEPS_RTS(B) \
    QV_ATL(B, krts) QV_RTS(B);   /* rts */

uint32_t slave_screen_steps_8ef6(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x008EF6)
    SLAVE_STEPS_DUMMY(0x008EF6)
    SLAVE_STEPS_READ(0x008EFC, step_a)
    SLAVE_STEPS_CALL(0x008F02, 0x008F14)
    SLAVE_STEPS_RTS(0x008F12)
    QV_END(slave_screen_steps_8ef6)
}

uint32_t slave_screen_steps_8f92(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x008F92)
    SLAVE_STEPS_CLEARS(0x008F92)
    SLAVE_STEPS_DUMMY(0x008FA4)
    SLAVE_STEPS_READ(0x008FAA, step_a)
    SLAVE_STEPS_CALL(0x008FB0, 0x008FC2)
    SLAVE_STEPS_RTS(0x008FC0)
    QV_END(slave_screen_steps_8f92)
}

uint32_t slave_screen_steps_9054(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x009054)
    SLAVE_STEPS_DUMMY(0x009054)
    SLAVE_STEPS_CLEARS(0x00905A)
    SLAVE_STEPS_READ(0x00906C, step_a)
    SLAVE_STEPS_MASK(0x009072)
    SLAVE_STEPS_CALL(0x009076, 0x009088)
    SLAVE_STEPS_RTS(0x009086)
    QV_END(slave_screen_steps_9054)
}

uint32_t slave_screen_steps_9140(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x009140)
    QV_AT(0x009140) QV_JSR(0x009140, 0x009144, sprite_group_9280);   /*~ bsr.w $9280 */
    SLAVE_STEPS_READ(0x009144, step_a)
    SLAVE_STEPS_MASK(0x00914A)
    SLAVE_STEPS_CALL(0x00914E, 0x009160)
    SLAVE_STEPS_RTS(0x00915E)
    QV_END(slave_screen_steps_9140)
}

uint32_t slave_screen_steps_9c7e(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x009C7E)
    SLAVE_STEPS_DUMMY(0x009C7E)
    SLAVE_STEPS_READ(0x009C84, step_b)
    SLAVE_STEPS_MASK(0x009C8A)
    SLAVE_STEPS_CALL(0x009C8E, 0x009CA0)
    SLAVE_STEPS_RTS(0x009C9E)
    QV_END(slave_screen_steps_9c7e)
}

// The clearing dispatchers from E: clears, placeholder, masked table call at
// E + 0x22; then (from E + 0x32) the reset and the colour latch as the copy has them.
#define SLAVE_STEPS_HEAD(E, TABLE)    \
    SLAVE_STEPS_CLEARS(E)             \
    SLAVE_STEPS_DUMMY(E + 0x12)       \
    SLAVE_STEPS_READ(E + 0x18, step_a) \
    SLAVE_STEPS_MASK(E + 0x1E)        \
    SLAVE_STEPS_CALL(E + 0x22, TABLE)

uint32_t slave_screen_steps_9daa(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x009DAA)
    SLAVE_STEPS_HEAD(0x009DAA, 0x009DDE)
    SLAVE_STEPS_RTS(0x009DDC)
    QV_END(slave_screen_steps_9daa)
}

uint32_t slave_screen_steps_bab4(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x00BAB4)
    SLAVE_STEPS_HEAD(0x00BAB4, 0x00BAFC)
    SLAVE_STEPS_LATCH(0x00BAE6)
    SLAVE_STEPS_RTS(0x00BAFA)
    QV_END(slave_screen_steps_bab4)
}

// The clearing dispatchers that reset the mode words after the step.
template <uint32_t E, uint32_t TABLE, uint32_t RESET>
uint32_t slave_screen_steps_reset(uint32_t pc) {
    QV_BEGIN(qvs_rt, E)
    SLAVE_STEPS_HEAD(E, TABLE)
    QV_ATL(E + 0x32, kreset) QV_JSR(E + 0x32, E + 0x36, RESET);   /*~ bsr.w <reset> */
    SLAVE_STEPS_LATCH(E + 0x36)
    SLAVE_STEPS_RTS(E + 0x4A)
    QV_END((slave_screen_steps_reset<E, TABLE, RESET>))
}

const uint32_t steps_8ef6_cases[] = {0x008EF6, 0x008EFC, 0x008F02, 0x008F04, 0x008F06,
                                     0x008F0A, 0x008F0E, 0x008F10, 0x008F12};
const uint32_t steps_8f92_cases[] = {0x008F92, 0x008F98, 0x008F9E, 0x008FA4, 0x008FAA, 0x008FB0,
                                     0x008FB2, 0x008FB4, 0x008FB8, 0x008FBC, 0x008FBE, 0x008FC0};
const uint32_t steps_9054_cases[] = {0x009054, 0x00905A, 0x009060, 0x009066, 0x00906C, 0x009072, 0x009076,
                                     0x009078, 0x00907A, 0x00907E, 0x009082, 0x009084, 0x009086};
const uint32_t steps_9140_cases[] = {0x009140, 0x009144, 0x00914A, 0x00914E, 0x009150,
                                     0x009152, 0x009156, 0x00915A, 0x00915C, 0x00915E};
const uint32_t steps_9c7e_cases[] = {0x009C7E, 0x009C84, 0x009C8A, 0x009C8E, 0x009C90,
                                     0x009C92, 0x009C96, 0x009C9A, 0x009C9C, 0x009C9E};
const uint32_t steps_9daa_cases[] = {0x009DAA, 0x009DB0, 0x009DB6, 0x009DBC, 0x009DC2, 0x009DC8, 0x009DCC,
                                     0x009DCE, 0x009DD0, 0x009DD4, 0x009DD8, 0x009DDA, 0x009DDC};
const uint32_t steps_bab4_cases[] = {0x00BAB4, 0x00BABA, 0x00BAC0, 0x00BAC6, 0x00BACC, 0x00BAD2, 0x00BAD6, 0x00BAD8,
                                     0x00BADA, 0x00BADE, 0x00BAE2, 0x00BAE4, 0x00BAE6, 0x00BAF0, 0x00BAFA};
template <uint32_t E>
constexpr uint32_t reset_cases[] = {E + 0x00, E + 0x06, E + 0x0C, E + 0x12, E + 0x18, E + 0x1E, E + 0x22, E + 0x24,
                                    E + 0x26, E + 0x2A, E + 0x2E, E + 0x30, E + 0x32, E + 0x36, E + 0x40, E + 0x4A};

}  // namespace

extern const qv_fn_desc slave_screen_steps_fns[] = {
    {"slave_screen_steps_8ef6", 0x008EF6, 0x008F12, 9, slave_screen_steps_8ef6, steps_8ef6_cases,
     std::size(steps_8ef6_cases)},
    {"slave_screen_steps_8f92", 0x008F92, 0x008FC0, 12, slave_screen_steps_8f92, steps_8f92_cases,
     std::size(steps_8f92_cases)},
    {"slave_screen_steps_9054", 0x009054, 0x009086, 13, slave_screen_steps_9054, steps_9054_cases,
     std::size(steps_9054_cases)},
    {"slave_screen_steps_9140", 0x009140, 0x00915E, 10, slave_screen_steps_9140, steps_9140_cases,
     std::size(steps_9140_cases)},
    {"slave_screen_steps_9c7e", 0x009C7E, 0x009C9E, 10, slave_screen_steps_9c7e, steps_9c7e_cases,
     std::size(steps_9c7e_cases)},
    {"slave_screen_steps_9daa", 0x009DAA, 0x009DDC, 13, slave_screen_steps_9daa, steps_9daa_cases,
     std::size(steps_9daa_cases)},
    {"slave_screen_steps_bab4", 0x00BAB4, 0x00BAFA, 15, slave_screen_steps_bab4, steps_bab4_cases,
     std::size(steps_bab4_cases)},
    {"slave_screen_steps_bd48", 0x00BD48, 0x00BD92, 16, slave_screen_steps_reset<0x00BD48, 0x00BD94, 0x00BE20>,
     reset_cases<0x00BD48>, std::size(reset_cases<0x00BD48>)},
    {"slave_screen_steps_c78e", 0x00C78E, 0x00C7D8, 16, slave_screen_steps_reset<0x00C78E, 0x00C7DA, 0x00C866>,
     reset_cases<0x00C78E>, std::size(reset_cases<0x00C78E>)},
};
extern const uint32_t slave_screen_steps_fns_n = std::size(slave_screen_steps_fns);
