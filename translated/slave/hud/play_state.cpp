// The play display's state element and its number display.
//
// slave_state_901c00 calls, through the ROM table 0xE7FE, the routine chosen
// by the low two bits of the master's state word 0x901C00: a lone return, two
// fixed sprites then the number, one fixed sprite then the number, or the
// mode routine at 0x1A19E. The number display shows the word 0x901C24 (while
// 0x902010 is non-zero) as a fixed sprite through slave_sprite_put (shifted by
// the shake offsets) and a number sprite appended inline (not shifted), whose
// shape comes from the six-word ROM table 0xE95C: entry n in a 48 x 64 layout
// for n - 5 negative (a word index, so 0xFFFF reads the word before the
// table), entry 5 in a 176 x 48 layout otherwise.
#include <iterator>

#include "cpu68k/qv_kit.h"
#include "translated/slave/services/sprite_append.h"
#include "translated/slave/services/state_jump.h"

namespace {

constexpr uint32_t STATE_WORD = 0x901C00, SHOW_WORD = 0x902010, NUMBER_WORD = 0x901C24;
constexpr uint32_t SPRITE_PUT = 0x007244, MODE_901C34 = 0x01A19E;
constexpr uint32_t NUMBER_SHAPES = 0x00E95C;
constexpr slave_state_jump_desc jump_901c00{0x00E7E2, STATE_WORD};

}  // namespace

uint32_t slave_state_901c00(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x00E7D0)
    QV_AT(0x00E7D0) QV_JSR(0x00E7D0, 0x00E7D4, 0x00E7E2);                            /*~ bsr.w $E7E2 */
    QV_AT(0x00E7D4) QV_RTS(0x00E7D4);                                                // rts
    QV_END(slave_state_901c00)
}

uint32_t slave_rts_e80e(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x00E80E)
    QV_AT(0x00E80E) QV_RTS(0x00E80E);                                               // rts
    QV_END(slave_rts_e80e)
}

uint32_t slave_elem_e810(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x00E810)
    QV_AT(0x00E810) SET_A(1, 0x00E82E);                                             /*~ lea $E82E(pc),a1 */
    QV_AT(0x00E814)                                                                 /*~ nop */
    QV_AT(0x00E816) QV_JSR(0x00E816, 0x00E81C, SPRITE_PUT);                         /*~ jsr $7244.l */
    QV_AT(0x00E81C) SET_A(1, 0x00E83A);                                             /*~ lea $E83A(pc),a1 */
    QV_AT(0x00E820)                                                                 /*~ nop */
    QV_AT(0x00E822) QV_JSR(0x00E822, 0x00E828, SPRITE_PUT);                         /*~ jsr $7244.l */
    QV_AT(0x00E828) QV_JSR(0x00E828, 0x00E82C, 0x00E86C);                           /*~ bsr.w $E86C */
    QV_AT(0x00E82C) QV_RTS(0x00E82C);                                               // rts
    QV_END(slave_elem_e810)
}

uint32_t slave_elem_e846(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x00E846)
    QV_AT(0x00E846) SET_A(1, 0x00E858);                                             /*~ lea $E858(pc),a1 */
    QV_AT(0x00E84A)                                                                 /*~ nop */
    QV_AT(0x00E84C) QV_JSR(0x00E84C, 0x00E852, SPRITE_PUT);                         /*~ jsr $7244.l */
    QV_AT(0x00E852) QV_JSR(0x00E852, 0x00E856, 0x00E86C);                           /*~ bsr.w $E86C */
    QV_AT(0x00E856) QV_RTS(0x00E856);                                               // rts
    QV_END(slave_elem_e846)
}

uint32_t slave_elem_e864(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x00E864)
    QV_AT(0x00E864) QV_JSR(0x00E864, 0x00E86A, MODE_901C34);                        // jsr $1A19E
    QV_AT(0x00E86A) QV_RTS(0x00E86A);                                               // rts
    QV_END(slave_elem_e864)
}

// The number sprite at B (9 instructions, 36 bytes): {D0's low word, 0, X,
// 168, WD, HT, 61, 0} at the entry pointer, left in A0.
#define SLAVE_NUMBER_ENTRY(B, P, X, WD, HT)                                                                  \
    QV_ATL((B), P##_0) SET_A(0, qv_rd<uint32_t>(rt, SLAVE_SPR_ENTRY_PTR));       /*~ movea.l $109000,a0 */ \
    QV_ATL((B) + 6, P##_6) qv_move_postinc<uint16_t>(rt, 0, DW(0));               /*~ move.w d0,(a0)+ */    \
    QV_ATL((B) + 8, P##_8) qv_move_postinc<uint16_t>(rt, 0, 0);                   /*~ move.w #0,(a0)+ */    \
    QV_ATL((B) + 12, P##_12) qv_move_postinc<uint16_t>(rt, 0, X);                 /*~ move.w #x,(a0)+ */    \
    QV_ATL((B) + 16, P##_16) qv_move_postinc<uint16_t>(rt, 0, 168);               /*~ move.w #168,(a0)+ */  \
    QV_ATL((B) + 20, P##_20) qv_move_postinc<uint16_t>(rt, 0, WD);                /*~ move.w #w,(a0)+ */    \
    QV_ATL((B) + 24, P##_24) qv_move_postinc<uint16_t>(rt, 0, HT);                /*~ move.w #h,(a0)+ */    \
    QV_ATL((B) + 28, P##_28) qv_move_postinc<uint16_t>(rt, 0, 61);                /*~ move.w #61,(a0)+ */   \
    QV_ATL((B) + 32, P##_32) qv_move_postinc<uint16_t>(rt, 0, 0);                 /*~ move.w #0,(a0)+ */

uint32_t slave_number_901c24(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x00E86C)
    // step: hidden while 0x902010 is 0
    QV_AT(0x00E86C) qv_tst_at<uint16_t>(rt, SHOW_WORD);                              /*~ tst.w $902010 */
    QV_AT(0x00E872) QV_BCC(qv_cond(c, QV_CC_NE), 0x00E872, 0x00E878);                /*~ bne.w $E878 */
    QV_AT(0x00E876) QV_RTS(0x00E876);                                                // rts
    // step: the layout by the sign of the number - 5
    QV_AT(0x00E878) qv_cmpi_at<uint16_t>(rt, 5, NUMBER_WORD);                        /*~ cmpi.w #5,$901C24 */
    QV_AT(0x00E880) QV_BCC(qv_cond(c, QV_CC_PL), 0x00E880, 0x00E8E6);                /*~ bpl.w $E8E6 */
    // step: below 5: the fixed sprite, then shape entry n at x 592, 48 x 64
    QV_AT(0x00E884) SET_A(1, 0x00E944);                                              /*~ lea $E944(pc),a1 */
    QV_AT(0x00E888)                                                                  /*~ nop */
    QV_AT(0x00E88A) QV_JSR(0x00E88A, 0x00E890, SPRITE_PUT);                          /*~ jsr $7244.l */
    QV_AT(0x00E890) SET_DW(0, qv_load_at<uint16_t>(rt, NUMBER_WORD));                /*~ move.w $901C24,d0 */
    QV_AT(0x00E896) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                    /*~ add.w d0,d0 */
    QV_AT(0x00E898) SET_A(0, NUMBER_SHAPES);                                         /*~ lea $E95C(pc),a0 */
    QV_AT(0x00E89C)                                                                  /*~ nop */
    QV_AT(0x00E89E) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 0, D(0), true))));
                                                                                     /*~ move.w 0(a0,d0.w),d0 */
    SLAVE_NUMBER_ENTRY(0x00E8A2, la2, 592, 48, 64)
    SLAVE_LINK_TAIL(0x00E8C6, lc6)
    QV_AT(0x00E8E4) QV_RTS(0x00E8E4);                                                // rts
    // step: 5 and up: the fixed sprite, then shape entry 5 at x 416, 176 x 48
    QV_AT(0x00E8E6) SET_A(1, 0x00E950);                                              /*~ lea $E950(pc),a1 */
    QV_AT(0x00E8EA)                                                                  /*~ nop */
    QV_AT(0x00E8EC) QV_JSR(0x00E8EC, 0x00E8F2, SPRITE_PUT);                          /*~ jsr $7244.l */
    QV_AT(0x00E8F2) SET_A(0, NUMBER_SHAPES);                                         /*~ lea $E95C(pc),a0 */
    QV_AT(0x00E8F6)                                                                  /*~ nop */
    QV_AT(0x00E8F8) SET_DW(0, qv_move<uint16_t>(c, 10));                             /*~ move.w #10,d0 */
    QV_AT(0x00E8FC) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 0, D(0), true))));
                                                                                     /*~ move.w 0(a0,d0.w),d0 */
    SLAVE_NUMBER_ENTRY(0x00E900, l900, 416, 176, 48)
    SLAVE_LINK_TAIL(0x00E924, l924)
    QV_AT(0x00E942) QV_RTS(0x00E942);                                                // rts
    QV_END(slave_number_901c24)
}
#undef SLAVE_NUMBER_ENTRY

namespace {
const uint32_t state_cases[] = {0x00E7D0, 0x00E7D4};
const uint32_t jump_cases[] = SLAVE_STATE_JUMP_CASES(0x00E7E2);
const uint32_t rts_cases[] = {0x00E80E};
const uint32_t e810_cases[] = {0x00E810, 0x00E814, 0x00E816, 0x00E81C, 0x00E820, 0x00E822, 0x00E828, 0x00E82C};
const uint32_t e846_cases[] = {0x00E846, 0x00E84A, 0x00E84C, 0x00E852, 0x00E856};
const uint32_t e864_cases[] = {0x00E864, 0x00E86A};
const uint32_t number_cases[] = {
    0x00E86C, 0x00E872, 0x00E876, 0x00E878, 0x00E880,
    0x00E884, 0x00E888, 0x00E88A, 0x00E890, 0x00E896, 0x00E898, 0x00E89C, 0x00E89E,
    0x00E8A2, 0x00E8A8, 0x00E8AA, 0x00E8AE, 0x00E8B2, 0x00E8B6, 0x00E8BA, 0x00E8BE, 0x00E8C2,
    0x00E8C6, 0x00E8CC, 0x00E8D2, 0x00E8D8, 0x00E8DE, 0x00E8E4,
    0x00E8E6, 0x00E8EA, 0x00E8EC, 0x00E8F2, 0x00E8F6, 0x00E8F8, 0x00E8FC,
    0x00E900, 0x00E906, 0x00E908, 0x00E90C, 0x00E910, 0x00E914, 0x00E918, 0x00E91C, 0x00E920,
    0x00E924, 0x00E92A, 0x00E930, 0x00E936, 0x00E93C, 0x00E942};
}  // namespace

extern const qv_fn_desc slave_play_state_fns[] = {
    {"slave_state_901c00", 0x00E7D0, 0x00E7D4, 2, slave_state_901c00, state_cases, std::size(state_cases)},
    {"slave_jump_901c00", 0x00E7E2, 0x00E7FC, 9, slave_state_jump<jump_901c00>, jump_cases, std::size(jump_cases)},
    {"slave_rts_e80e", 0x00E80E, 0x00E80E, 1, slave_rts_e80e, rts_cases, std::size(rts_cases)},
    {"slave_elem_e810", 0x00E810, 0x00E82C, 8, slave_elem_e810, e810_cases, std::size(e810_cases)},
    {"slave_elem_e846", 0x00E846, 0x00E856, 5, slave_elem_e846, e846_cases, std::size(e846_cases)},
    {"slave_elem_e864", 0x00E864, 0x00E86A, 2, slave_elem_e864, e864_cases, std::size(e864_cases)},
    {"slave_number_901c24", 0x00E86C, 0x00E942, 50, slave_number_901c24, number_cases, std::size(number_cases)},
};
extern const uint32_t slave_play_state_fns_n = std::size(slave_play_state_fns);
