// The HUD's mode words and element state words.
//
// A mode dispatcher (0x900F80, 0x900F8C, and the small scene's 0x900F8E)
// compares its shared mode word with the slave's copy of the value it last
// acted on. On a change it stores the new value and runs only the routine of
// its ROM table for that value (an arm routine writing 3 into one element's
// state word, or a lone rts); in a frame without a change it runs the state
// dispatchers of its elements. A state dispatcher runs the routine of its
// four-entry ROM table chosen by the state word's two low bits: 3 the set-up
// (which leaves 2), 2 the drawing, 0 and 1 a lone rts. So an element armed in
// one frame sets itself up in the next and draws from the one after.
//
// The tables are read at run time and called through the runtime; the mode
// words are not masked. Five of the tables (and three one-word tables before
// routines) are also held as instructions, rows that run on into the code
// after them.
#include <iterator>

#include "cpu68k/exec68k.h"
#include "cpu68k/qv_kit.h"

namespace {

constexpr uint32_t MATRIX_A = 0x01C320, MATRIX_B = 0x01C548, VIEW_SINCOS = 0x01AAB4, MATRIX_VIEW = 0x01C8E4,
                   VIEW_POINT_R = 0x01A880;
constexpr uint32_t RECORD_OFFSET = 0x900A10, VIEW_RECORD = 0x107580;

// ---- state dispatchers ------------------------------------------------------

struct state_desc {
    uint32_t entry;
    uint32_t word;
    uint32_t table;
};
constexpr state_desc state_f82{0x017186, 0x900F82, 0x0171A2};
constexpr state_desc state_f84{0x017452, 0x900F84, 0x01746E};
constexpr state_desc state_f86{0x01825C, 0x900F86, 0x018278};
constexpr state_desc state_f88{0x018482, 0x900F88, 0x01849E};
constexpr state_desc state_f8a{0x018742, 0x900F8A, 0x01875E};
constexpr state_desc state_f90{0x017714, 0x900F90, 0x017730};
constexpr state_desc state_f92{0x017A7C, 0x900F92, 0x017A98};
constexpr state_desc state_f94{0x017F9C, 0x900F94, 0x017FB8};

}  // namespace

// The state word & 3 picks the entry of the table (9 instructions).
template <const state_desc& S>
uint32_t slave_state(uint32_t pc) {
    constexpr uint32_t E = S.entry;
    QV_BEGIN(qvs_rt, E)
    QV_ATL(E + 0x00, s00) SET_DW(0, qv_load_at<uint16_t>(rt, S.word));                        /*~ move.w <state>.l,d0 */
    QV_ATL(E + 0x06, s06) SET_DW(0, qv_and<uint16_t>(c, 3, DW(0)));                           // andi.w #3,d0
    QV_ATL(E + 0x0A, s0a) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                       /*~ add.w d0,d0 */
    QV_ATL(E + 0x0C, s0c) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                       /*~ add.w d0,d0 */
    QV_ATL(E + 0x0E, s0e) SET_A(0, S.table);                                                  /*~ lea <table>(pc),a0 */
    QV_ATL(E + 0x12, s12)                                                                     /*~ nop */
    QV_ATL(E + 0x14, s14) SET_A(0, qv_rd<uint32_t>(rt, qv_ea_idx(A(0), 0, D(0), true)));      /*~ movea.l 0(a0,d0.w),a0 */
    QV_ATL(E + 0x18, s18) QV_JSR_IND(E + 0x18, E + 0x1A, A(0));                               // jsr (a0)
    QV_ATL(E + 0x1A, s1a) QV_RTS(E + 0x1A);                                                   // rts
    QV_END((slave_state<S>))
}

// ---- mode dispatchers ---------------------------------------------------------

// The compare from M: word to D0, against the copy, on to the change at C
// when they differ.
#define SLAVE_MODE_COMPARE(M, WORD, COPY, C) \
    QV_ATL(M + 0x00, m00) SET_DW(0, qv_load_at<uint16_t>(rt, WORD));                      /*~ move.w <mode>.l,d0 */ \
    QV_ATL(M + 0x06, m06) qv_cmp<uint16_t>(c, qv_rd<uint16_t>(rt, COPY), DW(0));           /*~ cmp.w <copy>.l,d0 */ \
    QV_ATL(M + 0x0C, m0c) QV_BCCL(qv_cond(c, QV_CC_NE), M + 0x0C, C, chg00);               /*~ bne.w <change> */

// The change from C: the copy takes the value, the routine of the table for it
// runs, and the dispatcher returns.
#define SLAVE_MODE_CHANGE(C, COPY, TABLE) \
    QV_ATL(C + 0x00, chg00) qv_wr<uint16_t>(rt, COPY, qv_move<uint16_t>(c, DW(0)));        /*~ move.w d0,<copy>.l */ \
    QV_ATL(C + 0x06, chg06) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                  /* add.w d0,d0 */ \
    QV_ATL(C + 0x08, chg08) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                  /* add.w d0,d0 */ \
    QV_ATL(C + 0x0A, chg0a) SET_A(0, TABLE);                                               /*~ lea <table>(pc),a0 */ \
    QV_ATL(C + 0x0E, chg0e)                                                                /*~ nop */ \
    QV_ATL(C + 0x10, chg10) SET_A(0, qv_rd<uint32_t>(rt, qv_ea_idx(A(0), 0, D(0), true))); /*~ movea.l 0(a0,d0.w),a0 */ \
    QV_ATL(C + 0x14, chg14) QV_JSR_IND(C + 0x14, C + 0x16, A(0));                          /* jsr (a0) */ \
    QV_ATL(C + 0x16, chg16) QV_RTS(C + 0x16);                                              /* rts */

// Mode word 0x900F80: copy 0x107106, table 0x17176; the states of 0x900F82
// and 0x900F84 (14 instructions).
uint32_t slave_mode_900f80(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x017128)
    SLAVE_MODE_COMPARE(0x017128, 0x900F80, 0x107106, 0x017146)
    QV_AT(0x017138) QV_JSR(0x017138, 0x01713E, state_f82.entry);   /*~ jsr $17186.l */
    QV_AT(0x01713E) QV_JSR(0x01713E, 0x017144, state_f84.entry);   /*~ jsr $17452.l */
    QV_AT(0x017144) QV_RTS(0x017144);                              // rts
    SLAVE_MODE_CHANGE(0x017146, 0x107106, 0x017176)
    QV_END(slave_mode_900f80)
}

// Mode word 0x900F8C: copy 0x107104, table 0x1824C; the states of 0x900F8A,
// 0x900F88 and 0x900F86 (15 instructions).
uint32_t slave_mode_900f8c(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x0181F0)
    SLAVE_MODE_COMPARE(0x0181F0, 0x900F8C, 0x107104, 0x018214)
    QV_AT(0x018200) QV_JSR(0x018200, 0x018206, state_f8a.entry);   /*~ jsr $18742.l */
    QV_AT(0x018206) QV_JSR(0x018206, 0x01820C, state_f88.entry);   /*~ jsr $18482.l */
    QV_AT(0x01820C) QV_JSR(0x01820C, 0x018212, state_f86.entry);   /*~ jsr $1825C.l */
    QV_AT(0x018212) QV_RTS(0x018212);                              // rts
    SLAVE_MODE_CHANGE(0x018214, 0x107104, 0x01824C)
    QV_END(slave_mode_900f8c)
}

// The small scene: slot 0x107000 follows the master's current record, the
// matrices and the view point are built, then mode word 0x900F8E (copy
// 0x107108, table 0x17704) with the states of 0x900F90, 0x900F92 and
// 0x900F94 (21 instructions).
uint32_t slave_scene_sub(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x017680)
    // step: the record of the view slot, the matrices and the view point
    QV_AT(0x017680) qv_wr<uint16_t>(rt, VIEW_RECORD, qv_load_at<uint16_t>(rt, RECORD_OFFSET));   /*~ move.w $900A10.l,$107580.l */
    QV_AT(0x01768A) QV_JSR(0x01768A, 0x017690, MATRIX_A);      /*~ jsr $1C320.l */
    QV_AT(0x017690) QV_JSR(0x017690, 0x017696, MATRIX_B);      /*~ jsr $1C548.l */
    QV_AT(0x017696) QV_JSR(0x017696, 0x01769C, VIEW_SINCOS);   /*~ jsr $1AAB4.l */
    QV_AT(0x01769C) QV_JSR(0x01769C, 0x0176A2, MATRIX_VIEW);   /*~ jsr $1C8E4.l */
    QV_AT(0x0176A2) QV_JSR(0x0176A2, 0x0176A8, VIEW_POINT_R);  /*~ jsr $1A880.l */
    // step: the mode word
    SLAVE_MODE_COMPARE(0x0176A8, 0x900F8E, 0x107108, 0x0176CC)
    QV_AT(0x0176B8) QV_JSR(0x0176B8, 0x0176BE, state_f90.entry);   /*~ jsr $17714.l */
    QV_AT(0x0176BE) QV_JSR(0x0176BE, 0x0176C4, state_f92.entry);   /*~ jsr $17A7C.l */
    QV_AT(0x0176C4) QV_JSR(0x0176C4, 0x0176CA, state_f94.entry);   /*~ jsr $17F9C.l */
    QV_AT(0x0176CA) QV_RTS(0x0176CA);                              // rts
    SLAVE_MODE_CHANGE(0x0176CC, 0x107108, 0x017704)
    QV_END(slave_scene_sub)
}

#undef SLAVE_MODE_COMPARE
#undef SLAVE_MODE_CHANGE

// ---- the routines of the mode tables -------------------------------------------

// An arm routine: the element's state word = 3, then rts.
template <uint32_t E, uint32_t WORD>
uint32_t slave_start(uint32_t pc) {
    QV_BEGIN(qvs_rt, E)
    QV_ATL(E + 0, a0) qv_move_at<uint16_t>(rt, WORD, 3);   // move.w #3,<state>.l
    QV_ATL(E + 8, a8) QV_RTS(E + 8);                       // rts
    QV_END((slave_start<E, WORD>))
}

// A lone rts (the values of the tables that do nothing).
template <uint32_t E>
uint32_t slave_rts(uint32_t pc) {
    QV_BEGIN(qvs_rt, E)
    QV_ATL(E, r0) QV_RTS(E);   // rts
    QV_END((slave_rts<E>))
}

namespace {

template <uint32_t E>
constexpr uint32_t state_cases[] = {E + 0x00, E + 0x06, E + 0x0A, E + 0x0C, E + 0x0E,
                                    E + 0x12, E + 0x14, E + 0x18, E + 0x1A};
template <uint32_t E>
constexpr uint32_t start_cases[] = {E, E + 8};
template <uint32_t E>
constexpr uint32_t rts_cases[] = {E};

#define SLAVE_MODE_CASES(M) M + 0x00, M + 0x06, M + 0x0C
#define SLAVE_CHANGE_CASES(C) C + 0x00, C + 0x06, C + 0x08, C + 0x0A, C + 0x0E, C + 0x10, C + 0x14, C + 0x16
constexpr uint32_t mode_f80_cases[] = {SLAVE_MODE_CASES(0x017128), 0x017138, 0x01713E, 0x017144,
                                       SLAVE_CHANGE_CASES(0x017146)};
constexpr uint32_t mode_f8c_cases[] = {SLAVE_MODE_CASES(0x0181F0), 0x018200, 0x018206, 0x01820C, 0x018212,
                                       SLAVE_CHANGE_CASES(0x018214)};
constexpr uint32_t scene_sub_cases[] = {0x017680, 0x01768A, 0x017690, 0x017696, 0x01769C, 0x0176A2,
                                        SLAVE_MODE_CASES(0x0176A8), 0x0176B8, 0x0176BE, 0x0176C4, 0x0176CA,
                                        SLAVE_CHANGE_CASES(0x0176CC)};
#undef SLAVE_MODE_CASES
#undef SLAVE_CHANGE_CASES

// Tables held as instructions: four ori.b into D1 (one per long), or one
// instruction over a one-word table and a two-word one; each runs on into the
// code after it.
constexpr x68_stretch rows[] = {
    x68_row(0x017176, 0x017176, 0x017182, 4, X68_RUNS_ON, 0x017186),
    x68_row(0x0171A2, 0x0171A2, 0x0171AE, 4, X68_RUNS_ON, 0x0171B2),
    x68_row(0x01746E, 0x01746E, 0x01747A, 4, X68_RUNS_ON, 0x01747E),
    x68_row(0x01767A, 0x01767A, 0x01767A, 1, X68_RUNS_ON, 0x017680),
    x68_row(0x0181EA, 0x0181EA, 0x0181EA, 1, X68_RUNS_ON, 0x0181F0),
    x68_row(0x01847C, 0x01847C, 0x01847C, 1, X68_RUNS_ON, 0x018482),
    x68_row(0x01849E, 0x01849E, 0x0184AA, 4, X68_RUNS_ON, 0x0184AE),
    x68_row(0x01875E, 0x01875E, 0x01876A, 4, X68_RUNS_ON, 0x01876E),
};

#define SLAVE_STATE_DESC(NAME, S) \
    {NAME, S.entry, S.entry + 0x1A, 9, slave_state<S>, state_cases<S.entry>, std::size(state_cases<S.entry>)}
#define SLAVE_START_DESC(NAME, E, WORD) \
    {NAME, E, E + 8, 2, slave_start<E, WORD>, start_cases<E>, std::size(start_cases<E>)}
#define SLAVE_RTS_DESC(NAME, E) {NAME, E, E, 1, slave_rts<E>, rts_cases<E>, std::size(rts_cases<E>)}

}  // namespace

extern const qv_fn_desc slave_hud_modes_fns[] = {
    {"slave_mode_900f80", 0x017128, 0x01715C, 14, slave_mode_900f80, mode_f80_cases, std::size(mode_f80_cases)},
    SLAVE_RTS_DESC("slave_rts_1715e", 0x01715E),
    SLAVE_RTS_DESC("slave_rts_17160", 0x017160),
    SLAVE_START_DESC("slave_start_900f82", 0x017162, 0x900F82),
    SLAVE_START_DESC("slave_start_900f84", 0x01716C, 0x900F84),
    x68_stretch_desc<&qvs_rt, rows, 0>("slave_table_17176"),
    SLAVE_STATE_DESC("slave_state_900f82", state_f82),
    x68_stretch_desc<&qvs_rt, rows, 1>("slave_table_171a2"),
    SLAVE_RTS_DESC("slave_rts_171b2", 0x0171B2),
    SLAVE_STATE_DESC("slave_state_900f84", state_f84),
    x68_stretch_desc<&qvs_rt, rows, 2>("slave_table_1746e"),
    SLAVE_RTS_DESC("slave_rts_1747e", 0x01747E),
    x68_stretch_desc<&qvs_rt, rows, 3>("slave_table_1767a"),
    {"slave_scene_sub", 0x017680, 0x0176E2, 21, slave_scene_sub, scene_sub_cases, std::size(scene_sub_cases)},
    SLAVE_RTS_DESC("slave_rts_176e4", 0x0176E4),
    SLAVE_START_DESC("slave_start_900f90", 0x0176E6, 0x900F90),
    SLAVE_START_DESC("slave_start_900f92", 0x0176F0, 0x900F92),
    SLAVE_START_DESC("slave_start_900f94", 0x0176FA, 0x900F94),
    SLAVE_STATE_DESC("slave_state_900f90", state_f90),
    SLAVE_RTS_DESC("slave_rts_17740", 0x017740),
    SLAVE_STATE_DESC("slave_state_900f92", state_f92),
    SLAVE_RTS_DESC("slave_rts_17aa8", 0x017AA8),
    SLAVE_STATE_DESC("slave_state_900f94", state_f94),
    SLAVE_RTS_DESC("slave_rts_17fc8", 0x017FC8),
    x68_stretch_desc<&qvs_rt, rows, 4>("slave_table_181ea"),
    {"slave_mode_900f8c", 0x0181F0, 0x01822A, 15, slave_mode_900f8c, mode_f8c_cases, std::size(mode_f8c_cases)},
    SLAVE_RTS_DESC("slave_rts_1822c", 0x01822C),
    SLAVE_START_DESC("slave_start_900f8a", 0x01822E, 0x900F8A),
    SLAVE_START_DESC("slave_start_900f88", 0x018238, 0x900F88),
    SLAVE_START_DESC("slave_start_900f86", 0x018242, 0x900F86),
    SLAVE_STATE_DESC("slave_state_900f86", state_f86),
    SLAVE_RTS_DESC("slave_rts_18288", 0x018288),
    x68_stretch_desc<&qvs_rt, rows, 5>("slave_table_1847c"),
    SLAVE_STATE_DESC("slave_state_900f88", state_f88),
    x68_stretch_desc<&qvs_rt, rows, 6>("slave_table_1849e"),
    SLAVE_RTS_DESC("slave_rts_184ae", 0x0184AE),
    SLAVE_STATE_DESC("slave_state_900f8a", state_f8a),
    x68_stretch_desc<&qvs_rt, rows, 7>("slave_table_1875e"),
    SLAVE_RTS_DESC("slave_rts_1876e", 0x01876E),
    SLAVE_RTS_DESC("slave_rts_18ada", 0x018ADA),
};
extern const uint32_t slave_hud_modes_fns_n = std::size(slave_hud_modes_fns);
