// The jump routine of the play display's state and mode words: the routine
// of a ROM table of longs (right after the routine's rts unless the
// descriptor names another table), chosen by the low bits of the word (mask
// 3 or 1), called through A0 (9 instructions). slave_table_call is the same
// without the mask (8 instructions): the word itself x 4 indexes the table.
#pragma once
#include "cpu68k/qv_kit.h"

struct slave_state_jump_desc {
    uint32_t entry;      // the table follows at entry + 0x1C ...
    uint32_t state;      // the state word
    uint16_t mask = 3;   // (slave_state_jump only)
    uint32_t table = 0;  // ... or lies here
};

template <const slave_state_jump_desc& J>
uint32_t slave_state_jump(uint32_t pc) {
    constexpr uint32_t E = J.entry;
    QV_BEGIN(qvs_rt, E)
    QV_ATL(E, l0) SET_DW(0, qv_load_at<uint16_t>(rt, J.state));                                 /*~ move.w state,d0 */
    QV_ATL(E + 6, l6) SET_DW(0, qv_and<uint16_t>(c, J.mask, DW(0)));                            /*~ andi.w #mask,d0 */
    QV_ATL(E + 10, l10) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                           /*~ add.w d0,d0 */
    QV_ATL(E + 12, l12) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                           /*~ add.w d0,d0 */
    QV_ATL(E + 14, l14) SET_A(0, J.table ? J.table : E + 0x1C);                                 /*~ lea table(pc),a0 */
    QV_ATL(E + 18, l18)                                                                         /*~ nop */
    QV_ATL(E + 20, l20) SET_A(0, qv_rd<uint32_t>(rt, qv_ea_idx(A(0), 0, D(0), true)));         /*~ movea.l 0(a0,d0.w),a0 */
    QV_ATL(E + 24, l24) QV_JSR_IND(E + 24, E + 26, A(0));                                       // jsr (a0)
    QV_ATL(E + 26, l26) QV_RTS(E + 26);                                                         // rts
    QV_END((slave_state_jump<J>))
}

// The case addresses of the jump routine at E.
#define SLAVE_STATE_JUMP_CASES(E) \
    {(E), (E) + 6, (E) + 10, (E) + 12, (E) + 14, (E) + 18, (E) + 20, (E) + 24, (E) + 26}

template <const slave_state_jump_desc& J>
uint32_t slave_table_call(uint32_t pc) {
    constexpr uint32_t E = J.entry;
    QV_BEGIN(qvs_rt, E)
    QV_ATL(E, l0) SET_DW(0, qv_load_at<uint16_t>(rt, J.state));                                 /*~ move.w word,d0 */
    QV_ATL(E + 6, l6) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                             /*~ add.w d0,d0 */
    QV_ATL(E + 8, l8) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                             /*~ add.w d0,d0 */
    QV_ATL(E + 10, l10) SET_A(0, J.table);                                                      /*~ lea table(pc),a0 */
    QV_ATL(E + 14, l14)                                                                         /*~ nop */
    QV_ATL(E + 16, l16) SET_A(0, qv_table_long(rt, A(0), D(0)));                                /*~ movea.l 0(a0,d0.w),a0 */
    QV_ATL(E + 20, l20) QV_JSR_IND(E + 20, E + 22, A(0));                                       // jsr (a0)
    QV_ATL(E + 22, l22) QV_RTS(E + 22);                                                         // rts
    QV_END((slave_table_call<J>))
}

// The case addresses of the unmasked call at E.
#define SLAVE_TABLE_CALL_CASES(E) {(E), (E) + 6, (E) + 8, (E) + 10, (E) + 14, (E) + 16, (E) + 20, (E) + 22}
