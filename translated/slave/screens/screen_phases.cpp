// Phase routines of the phased screens other than the set-ups and the
// mode-word resets: the drawing entries that run a reset, the blank routines that start a screen (display blank,
// phase word 1), the two delay phases of the screen 0x8F92 (phase 2 -> 4 ->
// 3), the show routines that switch the display back on, the drawing entries
// that clear countdown words, and the small routines they call.
#include <iterator>

#include "cpu68k/exec68k.h"
#include "cpu68k/qv_kit.h"

namespace {

constexpr uint32_t display_blank = 0x106000, phase_a = 0x901E8A, phase_b = 0x901E8C, backdrop_entry = 0x900302;

// Blank, then phase 1 in the phase word P.
template <uint32_t E, uint32_t P>
uint32_t slave_blank(uint32_t pc) {
    QV_BEGIN(qvs_rt, E)
    QV_ATL(E + 0x00, b00) qv_move_at<uint16_t>(rt, display_blank, 0xFFFF);   /*~ move.w #$FFFF,$106000.l */
    QV_ATL(E + 0x08, b08) qv_move_at<uint16_t>(rt, P, 1);                    /*~ move.w #1,<phase word>.l */
    QV_ATL(E + 0x10, b10) QV_RTS(E + 0x10);                                  // rts
    QV_END((slave_blank<E, P>))
}

// Blank, the backdrop entry 0, phase 1.
template <uint32_t E>
uint32_t slave_blank_backdrop(uint32_t pc) {
    QV_BEGIN(qvs_rt, E)
    QV_ATL(E + 0x00, c00) qv_move_at<uint16_t>(rt, display_blank, 0xFFFF);   /*~ move.w #$FFFF,$106000.l */
    QV_ATL(E + 0x08, c08) qv_move_at<uint16_t>(rt, backdrop_entry, 0);       /*~ move.w #0,$900302.l */
    QV_ATL(E + 0x10, c10) qv_move_at<uint16_t>(rt, phase_a, 1);              /*~ move.w #1,$901E8A.l */
    QV_ATL(E + 0x18, c18) QV_RTS(E + 0x18);                                  // rts
    QV_END(slave_blank_backdrop<E>)
}

// The fade screen's blank: its two frame counters 0, the base colours back,
// phase 1 before the blank.
uint32_t slave_blank_9254(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x009254)
    QV_AT(0x009254) qv_clr_at<uint16_t>(rt, 0x10D6F4);                       /*~ clr.w $10D6F4.l */
    QV_AT(0x00925A) qv_clr_at<uint16_t>(rt, 0x901BD6);                       /*~ clr.w $901BD6.l */
    QV_AT(0x009260) QV_JSR(0x009260, 0x009264, 0x0094A2);                    /*~ bsr.w $94A2 */
    QV_AT(0x009264) qv_move_at<uint16_t>(rt, phase_a, 1);                    /*~ move.w #1,$901E8A.l */
    QV_AT(0x00926C) qv_move_at<uint16_t>(rt, display_blank, 0xFFFF);         /*~ move.w #$FFFF,$106000.l */
    QV_AT(0x009274) QV_RTS(0x009274);                                        // rts
    QV_END(slave_blank_9254)
}

// One constant V into the word W.
template <uint32_t E, uint32_t W, uint16_t V>
uint32_t slave_set_word(uint32_t pc) {
    QV_BEGIN(qvs_rt, E)
    QV_ATL(E + 0x00, w00) qv_move_at<uint16_t>(rt, W, V);   /*~ move.w #<n>,$901E8A.l */
    QV_ATL(E + 0x08, w08) QV_RTS(E + 0x08);                 // rts
    QV_END((slave_set_word<E, W, V>))
}

// Clears of one word (0x106000, 0x902184, 0x107602).
template <uint32_t E, uint32_t W>
uint32_t slave_clear_word(uint32_t pc) {
    QV_BEGIN(qvs_rt, E)
    QV_ATL(E + 0x00, z00) qv_clr_at<uint16_t>(rt, W);   /*~ clr.w <word>.l */
    QV_ATL(E + 0x06, z06) QV_RTS(E + 0x06);             // rts
    QV_END((slave_clear_word<E, W>))
}

uint32_t slave_clear_902180(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x00910A)
    QV_AT(0x00910A) qv_clr_at<uint16_t>(rt, 0x902180);   /*~ clr.w $902180.l */
    QV_AT(0x009110) qv_clr_at<uint16_t>(rt, 0x902182);   /*~ clr.w $902182.l */
    QV_AT(0x009116) QV_RTS(0x009116);                    // rts
    QV_END(slave_clear_902180)
}

// A drawing entry that only runs the routine R (a countdown clear or a
// mode-word reset).
template <uint32_t E, uint32_t R>
uint32_t slave_draw_call(uint32_t pc) {
    QV_BEGIN(qvs_rt, E)
    QV_ATL(E + 0x00, d00) QV_JSR(E + 0x00, E + 0x04, R);   /*~ bsr.w <routine> */
    QV_ATL(E + 0x04, d04) QV_RTS(E + 0x04);                // rts
    QV_END((slave_draw_call<E, R>))
}

// Display on, then the empty hook.
uint32_t slave_show_8f72(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x008F72)
    QV_AT(0x008F72) qv_clr_at<uint16_t>(rt, display_blank);   /*~ clr.w $106000.l */
    QV_AT(0x008F78) QV_JSR(0x008F78, 0x008F7C, 0x008F90);     /*~ bsr.w $8F90 */
    QV_AT(0x008F7C) QV_RTS(0x008F7C);                         // rts
    QV_END(slave_show_8f72)
}

uint32_t slave_rts_8f90(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x008F90)
    QV_AT(0x008F90) QV_RTS(0x008F90);   // rts
    QV_END(slave_rts_8f90)
}

template <uint32_t E>
constexpr uint32_t blank_cases[] = {E, E + 0x08, E + 0x10};
template <uint32_t E>
constexpr uint32_t blank_backdrop_cases[] = {E, E + 0x08, E + 0x10, E + 0x18};
template <uint32_t E>
constexpr uint32_t set_cases[] = {E, E + 0x08};
template <uint32_t E>
constexpr uint32_t clear_cases[] = {E, E + 0x06};
template <uint32_t E>
constexpr uint32_t call_cases[] = {E, E + 0x04};
const uint32_t blank_9254_cases[] = {0x009254, 0x00925A, 0x009260, 0x009264, 0x00926C, 0x009274};
const uint32_t clear_902180_cases[] = {0x00910A, 0x009110, 0x009116};
const uint32_t show_8f72_cases[] = {0x008F72, 0x008F78, 0x008F7C};
const uint32_t rts_8f90_cases[] = {0x008F90};

// The sprite descriptors behind the sprite group 0x9280, held as code: two
// instructions, the second ending where the ROM's word says.
constexpr x68_stretch rows[] = {
    x68_row_until(0x0092B6, 0x0092B6, 0x0092BE, X68_FALLS_OFF),
};

#define BLANK(name, e, p) {name, e, e + 0x10, 3, slave_blank<e, p>, blank_cases<e>, 3}
#define BLANK_BACKDROP(name, e) {name, e, e + 0x18, 4, slave_blank_backdrop<e>, blank_backdrop_cases<e>, 4}
#define SET_WORD(name, e, w, v) {name, e, e + 0x08, 2, slave_set_word<e, w, v>, set_cases<e>, 2}
#define CLEAR_WORD(name, e, w) {name, e, e + 0x06, 2, slave_clear_word<e, w>, clear_cases<e>, 2}
#define DRAW_CALL(name, e, r) {name, e, e + 0x04, 2, slave_draw_call<e, r>, call_cases<e>, 2}

}  // namespace

extern const qv_fn_desc slave_screen_phases_fns[] = {
    {"slave_show_8f72", 0x008F72, 0x008F7C, 3, slave_show_8f72, show_8f72_cases, std::size(show_8f72_cases)},
    BLANK("slave_blank_8f7e", 0x008F7E, phase_a),
    {"slave_rts_8f90", 0x008F90, 0x008F90, 1, slave_rts_8f90, rts_8f90_cases, std::size(rts_8f90_cases)},
    DRAW_CALL("slave_draw_9020", 0x009020, 0x00904C),
    SET_WORD("slave_delay_9026", 0x009026, phase_a, 4),
    SET_WORD("slave_delay_9030", 0x009030, phase_a, 3),
    BLANK("slave_blank_903a", 0x00903A, phase_a),
    CLEAR_WORD("slave_clear_902184", 0x00904C, 0x902184),
    DRAW_CALL("slave_draw_90ea", 0x0090EA, 0x00910A),
    BLANK_BACKDROP("slave_blank_90f0", 0x0090F0),
    {"slave_clear_902180", 0x00910A, 0x009116, 3, slave_clear_902180, clear_902180_cases,
     std::size(clear_902180_cases)},
    {"slave_blank_9254", 0x009254, 0x009274, 6, slave_blank_9254, blank_9254_cases, std::size(blank_9254_cases)},
    CLEAR_WORD("slave_clear_107602", 0x009276, 0x107602),
    x68_stretch_desc<&qvs_rt, rows, 0>("slave_data_92b6"),
    CLEAR_WORD("slave_show_9cb0", 0x009CB0, display_blank),
    BLANK("slave_blank_9d0a", 0x009D0A, phase_b),
    DRAW_CALL("slave_draw_9e38", 0x009E38, 0x009E58),
    BLANK_BACKDROP("slave_blank_9e3e", 0x009E3E),
    DRAW_CALL("slave_draw_bb70", 0x00BB70, 0x00BB88),
    BLANK("slave_blank_bb76", 0x00BB76, phase_a),
    BLANK("slave_blank_be0e", 0x00BE0E, phase_a),
    DRAW_CALL("slave_draw_c84e", 0x00C84E, 0x00C866),
    BLANK("slave_blank_c854", 0x00C854, phase_a),
};
extern const uint32_t slave_screen_phases_fns_n = std::size(slave_screen_phases_fns);
