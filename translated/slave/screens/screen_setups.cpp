// Screen set-ups: the phase-1 routines of the phased screens. Each chooses
// the palette set, scene variant and scenery of its screen, uploads the
// palettes, loads a sprite shape set and clears its phase word, so that the
// screen's drawing routine runs from the next frame on.
//
// Three forms: fixed (scenery 0, shape set 0, backdrop entry 0), fixed with
// another scenery (4 with shape set 1, 8 with shape set 2; backdrop entry
// kept), and by scenery (0x901D80 as the master left it; the shape set from
// an eight-word table in ROM behind the set-up, word 0x901D80 / 4). The
// phase tables in front of two set-ups (0x8FC2, 0x9DDE, 0xC7DA) are held as
// instructions that only OR into D0's low byte and run on into the set-up.
#include <iterator>

#include "cpu68k/exec68k.h"
#include "cpu68k/qv_kit.h"

namespace {

constexpr uint32_t variant = 0x900300, backdrop_entry = 0x900302, backdrop_list = 0x901C2A,
                   backdrop_set = 0x901C28, palette_set = 0x901C2C, shape_set = 0x101080, scenery = 0x901D80;
constexpr uint32_t upload_both = 0x00DA12, load_shapes = 0x004130, palette_select = 0x003E02;

// The three backdrop and palette-set clears from B.
#define SLAVE_SETUP_CLEARS(B)                                                                     \
    QV_ATL(B + 0x00, s00) qv_move_at<uint16_t>(rt, backdrop_list, 0);   /*~ move.w #0,$901C2A.l */ \
    QV_ATL(B + 0x08, s08) qv_move_at<uint16_t>(rt, backdrop_set, 0);    /*~ move.w #0,$901C28.l */ \
    QV_ATL(B + 0x10, s10) qv_move_at<uint16_t>(rt, palette_set, 0);     /*~ move.w #0,$901C2C.l */ \
    QV_ATL(B + 0x18, s18) QV_JSR(B + 0x18, B + 0x1E, upload_both);      /*~ jsr $DA12.l */
// From the shape set on, for the fixed forms: shape set SHAPES, scenery
// SCENERY, the palette choice, the phase word cleared, from B.
#define SLAVE_SETUP_TAIL(B, SHAPES, SCENERY, PHASE)                                                \
    QV_ATL(B + 0x00, t00) qv_move_at<uint16_t>(rt, shape_set, SHAPES);    /*~ move.w #<set>,$101080.l */ \
    QV_ATL(B + 0x08, t08) QV_JSR(B + 0x08, B + 0x0E, load_shapes);       /*~ jsr $4130.l */          \
    QV_ATL(B + 0x0E, t0e) qv_move_at<uint16_t>(rt, scenery, SCENERY);     /*~ move.w #<n>,$901D80.l */ \
    QV_ATL(B + 0x16, t16) QV_JSR(B + 0x16, B + 0x1C, palette_select);    /*~ jsr $3E02.l */          \
    QV_ATL(B + 0x1C, t1c) qv_clr_at<uint16_t>(rt, PHASE);                 /*~ clr.w <phase word>.l */ \
    QV_ATL(B + 0x22, t22) QV_RTS(B + 0x22);                               /* rts */

// Fixed: everything 0; PHASE is 0x901E8A, or 0x901E8C for 0x9CB8.
template <uint32_t E, uint32_t PHASE>
uint32_t slave_setup_fixed(uint32_t pc) {
    QV_BEGIN(qvs_rt, E)
    QV_ATL(E + 0x00, f00) qv_move_at<uint16_t>(rt, variant, 0);          /*~ move.w #0,$900300.l */
    QV_ATL(E + 0x08, f08) qv_move_at<uint16_t>(rt, backdrop_entry, 0);   /*~ move.w #0,$900302.l */
    SLAVE_SETUP_CLEARS(E + 0x10)
    SLAVE_SETUP_TAIL(E + 0x2E, 0, 0, PHASE)
    QV_END((slave_setup_fixed<E, PHASE>))
}

// Fixed with another scenery from B: variant and scenery N, shape set S.
#define SLAVE_SETUP_OTHER(B, N, S)                                                        \
    QV_ATL(B + 0x00, o00) qv_move_at<uint16_t>(rt, variant, N);   /*~ move.w #<n>,$900300.l */ \
    SLAVE_SETUP_CLEARS(B + 0x08)                                                           \
    SLAVE_SETUP_TAIL(B + 0x26, S, N, 0x901E8A)

// 0x8FD6 with the five longs of its screen's phase table in front, run as
// ORs into D0's low byte.
uint32_t slave_setup_8fd6(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x008FD6)
    QV_AT(0x008FC2) SET_DB(0, qv_or<uint8_t>(c, 0x20, DB(0)));   // ori.b #$20,d0
    QV_AT(0x008FC6) SET_DB(0, qv_or<uint8_t>(c, 0xD6, DB(0)));   // ori.b #$D6,d0
    QV_AT(0x008FCA) SET_DB(0, qv_or<uint8_t>(c, 0x26, DB(0)));   // ori.b #$26,d0
    QV_AT(0x008FCE) SET_DB(0, qv_or<uint8_t>(c, 0x3A, DB(0)));   // ori.b #$3A,d0
    QV_AT(0x008FD2) SET_DB(0, qv_or<uint8_t>(c, 0x30, DB(0)));   // ori.b #$30,d0
    SLAVE_SETUP_OTHER(0x008FD6, 4, 1)
    QV_END(slave_setup_8fd6)
}

uint32_t slave_setup_9dee(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x009DEE)
    SLAVE_SETUP_OTHER(0x009DEE, 8, 2)
    QV_END(slave_setup_9dee)
}

// By scenery: the variant copied from 0x901D80, the shape set from word
// 0x901D80 / 4 of TABLE.
template <uint32_t E, uint32_t TABLE>
uint32_t slave_setup_scenery(uint32_t pc) {
    QV_BEGIN(qvs_rt, E)
    QV_ATL(E + 0x00, v00) qv_copy_at<uint16_t>(rt, scenery, variant);                     /*~ move.w $901D80.l,$900300.l */
    SLAVE_SETUP_CLEARS(E + 0x0A)
    QV_ATL(E + 0x28, v28) SET_DW(0, qv_load_at<uint16_t>(rt, scenery));                   /*~ move.w $901D80.l,d0 */
    QV_ATL(E + 0x2E, v2e) SET_DW(0, qv_lsr<uint16_t>(c, DW(0), 1));                       /*~ lsr.w #1,d0 */
    QV_ATL(E + 0x30, v30) SET_A(0, TABLE);                                                /*~ lea <table>(pc),a0 */
    QV_ATL(E + 0x34, v34)                                                                 /*~ nop */
    QV_ATL(E + 0x36, v36) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 0, D(0), true))));   /*~ move.w 0(a0,d0.w),d0 */
    QV_ATL(E + 0x3A, v3a) qv_wr<uint16_t>(rt, shape_set, qv_move<uint16_t>(c, DW(0)));   /*~ move.w d0,$101080.l */
    QV_ATL(E + 0x40, v40) QV_JSR(E + 0x40, E + 0x46, load_shapes);                        /*~ jsr $4130.l */
    QV_ATL(E + 0x46, v46) QV_JSR(E + 0x46, E + 0x4C, palette_select);                     /*~ jsr $3E02.l */
    QV_ATL(E + 0x4C, v4c) qv_clr_at<uint16_t>(rt, 0x901E8A);                              /*~ clr.w $901E8A.l */
    QV_ATL(E + 0x52, v52) QV_RTS(E + 0x52);                                               // rts
    QV_END((slave_setup_scenery<E, TABLE>))
}

template <uint32_t E>
constexpr uint32_t fixed_cases[] = {E + 0x00, E + 0x08, E + 0x10, E + 0x18, E + 0x20, E + 0x28,
                                    E + 0x2E, E + 0x36, E + 0x3C, E + 0x44, E + 0x4A, E + 0x50};
const uint32_t setup_8fd6_cases[] = {0x008FC2, 0x008FC6, 0x008FCA, 0x008FCE, 0x008FD2, 0x008FD6,
                                     0x008FDE, 0x008FE6, 0x008FEE, 0x008FF6, 0x008FFC, 0x009004,
                                     0x00900A, 0x009012, 0x009018, 0x00901E};
const uint32_t setup_9dee_cases[] = {0x009DEE, 0x009DF6, 0x009DFE, 0x009E06, 0x009E0E, 0x009E14,
                                     0x009E1C, 0x009E22, 0x009E2A, 0x009E30, 0x009E36};
template <uint32_t E>
constexpr uint32_t scenery_cases[] = {E + 0x00, E + 0x0A, E + 0x12, E + 0x1A, E + 0x22, E + 0x28, E + 0x2E, E + 0x30,
                                      E + 0x34, E + 0x36, E + 0x3A, E + 0x40, E + 0x46, E + 0x4C, E + 0x52};

// The phase tables 0x9DDE and 0xC7DA as their four ORs, running on into the
// set-ups behind them.
constexpr x68_stretch rows[] = {
    x68_row(0x009DDE, 0x009DDE, 0x009DEA, 4, X68_RUNS_ON, 0x009DEE),
    x68_row(0x00C7DA, 0x00C7DA, 0x00C7E6, 4, X68_RUNS_ON, 0x00C7EA),
};

}  // namespace

extern const qv_fn_desc slave_screen_setups_fns[] = {
    {"slave_setup_8f20", 0x008F20, 0x008F70, 12, slave_setup_fixed<0x008F20, 0x901E8A>, fixed_cases<0x008F20>,
     std::size(fixed_cases<0x008F20>)},
    {"slave_setup_8fd6", 0x008FD6, 0x00901E, 16, slave_setup_8fd6, setup_8fd6_cases, std::size(setup_8fd6_cases)},
    {"slave_setup_9098", 0x009098, 0x0090E8, 12, slave_setup_fixed<0x009098, 0x901E8A>, fixed_cases<0x009098>,
     std::size(fixed_cases<0x009098>)},
    {"slave_setup_91c4", 0x0091C4, 0x009214, 12, slave_setup_fixed<0x0091C4, 0x901E8A>, fixed_cases<0x0091C4>,
     std::size(fixed_cases<0x0091C4>)},
    {"slave_setup_9cb8", 0x009CB8, 0x009D08, 12, slave_setup_fixed<0x009CB8, 0x901E8C>, fixed_cases<0x009CB8>,
     std::size(fixed_cases<0x009CB8>)},
    x68_stretch_desc<&qvs_rt, rows, 0>("slave_phase_table_9dde"),
    {"slave_setup_9dee", 0x009DEE, 0x009E36, 11, slave_setup_9dee, setup_9dee_cases, std::size(setup_9dee_cases)},
    {"slave_setup_bb0c", 0x00BB0C, 0x00BB5E, 15, slave_setup_scenery<0x00BB0C, 0x00BB60>, scenery_cases<0x00BB0C>,
     std::size(scenery_cases<0x00BB0C>)},
    {"slave_setup_bda4", 0x00BDA4, 0x00BDF6, 15, slave_setup_scenery<0x00BDA4, 0x00BDF8>, scenery_cases<0x00BDA4>,
     std::size(scenery_cases<0x00BDA4>)},
    x68_stretch_desc<&qvs_rt, rows, 1>("slave_phase_table_c7da"),
    {"slave_setup_c7ea", 0x00C7EA, 0x00C83C, 15, slave_setup_scenery<0x00C7EA, 0x00C83E>, scenery_cases<0x00C7EA>,
     std::size(scenery_cases<0x00C7EA>)},
};
extern const uint32_t slave_screen_setups_fns_n = std::size(slave_screen_setups_fns);
