// The second test cursor with auto-repeat, on the switch bytes: the value
// steppers of the test and developer pages call it.
//
// master_test_cursor_repeat_b steps master_test_cursor 0x100C20 up on switch
// bit 4 and down on bit 5: once when the bit is newly set in 0x100A13 (which
// also clears the hold count 0x10C210 and the speed 0x10C212), and again,
// while the bit stays set in the held byte 0x100A11, whenever the count
// (raised by 1 on every such call) is no longer below the delay that the ROM
// word table 0x008A34 holds for the speed; such a step raises the speed (at
// most to 9) and clears the count. 0x10C20E counts the steps (+1 up, -1
// down). Both directions share count and speed; both can step in one call.
// The step routines change the cursor only while bit 1 of 0x100A11 is clear.
#include <iterator>

#include "cpu68k/qv_kit.h"

namespace {

constexpr uint32_t master_switch_held_lo = 0x100A11;      // byte
constexpr uint32_t master_switch_pressed_lo = 0x100A13;   // byte
constexpr uint32_t master_test_cursor = 0x100C20;
constexpr uint32_t master_test_step_count_b = 0x10C20E;
constexpr uint32_t master_test_hold_count_b = 0x10C210;
constexpr uint32_t master_test_delay_index_b = 0x10C212;
constexpr uint32_t master_test_repeat_delays_b = 0x008A34;   // ROM, 10 words
constexpr uint32_t inc_b = 0x008A48, dec_b = 0x008A5C;

}  // namespace

// Forms chosen for the span and count: the new-press tests read the byte with
// btst #n,abs and branch with beq.w; the held tests go through D0 as in the
// lever twin 0x003EEA.
uint32_t master_test_cursor_repeat_b(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x00893A)
    // step: up, newly pressed
    QV_AT(0x00893A) qv_btst_at(rt, 4, master_switch_pressed_lo);                 /*~ btst #4,$100A13.l */
    QV_AT(0x008942) QV_BCC(qv_cond(c, QV_CC_EQ), 0x008942, 0x00895E);            /*~ beq.w $00895E */
    QV_AT(0x008946) qv_addi_at<uint16_t>(rt, 1, master_test_step_count_b);       /*~ addq.w #1,$10C20E.l */
    QV_AT(0x00894C) QV_JSR(0x00894C, 0x008952, inc_b);                           /*~ jsr $8A48.l */
    QV_AT(0x008952) qv_clr_at<uint16_t>(rt, master_test_hold_count_b);           /*~ clr.w $10C210.l */
    QV_AT(0x008958) qv_clr_at<uint16_t>(rt, master_test_delay_index_b);          /*~ clr.w $10C212.l */
    // step: up, held
    QV_AT(0x00895E) SET_DB(0, qv_load_at<uint8_t>(rt, master_switch_held_lo));   /*~ move.b $100A11.l,d0 */
    QV_AT(0x008964) qv_btst<uint32_t>(c, D(0), 4);                               /*~ btst #4,d0 */
    QV_AT(0x008968) QV_BCC(qv_cond(c, QV_CC_EQ), 0x008968, 0x0089B6);            /*~ beq.s $0089B6 */
    QV_AT(0x00896A) qv_addi_at<uint16_t>(rt, 1, master_test_hold_count_b);       /*~ addq.w #1,$10C210.l */
    QV_AT(0x008970) SET_A(0, master_test_repeat_delays_b);                       /*~ lea $8A34.l,a0 */
    QV_AT(0x008976) SET_DW(0, qv_load_at<uint16_t>(rt, master_test_delay_index_b));  /*~ move.w $10C212.l,d0 */
    QV_AT(0x00897C) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                /*~ add.w d0,d0 */
    QV_AT(0x00897E) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 0, D(0), true))));  /*~ move.w 0(a0,d0.w),d0 */
    QV_AT(0x008982) SET_DW(1, qv_load_at<uint16_t>(rt, master_test_hold_count_b));   /*~ move.w $10C210.l,d1 */
    QV_AT(0x008988) qv_cmp<uint16_t>(c, DW(0), DW(1));                           /*~ cmp.w d0,d1 */
    QV_AT(0x00898A) QV_BCC(qv_cond(c, QV_CC_MI), 0x00898A, 0x0089B6);            /*~ bmi.s $0089B6 */
    QV_AT(0x00898C) qv_addi_at<uint16_t>(rt, 1, master_test_step_count_b);       /*~ addq.w #1,$10C20E.l */
    QV_AT(0x008992) QV_JSR(0x008992, 0x008998, inc_b);                           /*~ jsr $8A48.l */
    QV_AT(0x008998) qv_addi_at<uint16_t>(rt, 1, master_test_delay_index_b);      /*~ addq.w #1,$10C212.l */
    QV_AT(0x00899E) qv_cmpi_at<uint16_t>(rt, 10, master_test_delay_index_b);     /*~ cmpi.w #10,$10C212.l */
    QV_AT(0x0089A6) QV_BCC(qv_cond(c, QV_CC_MI), 0x0089A6, 0x0089B0);            /*~ bmi.s $0089B0 */
    QV_AT(0x0089A8) qv_move_at<uint16_t>(rt, master_test_delay_index_b, 9);      /*~ move.w #9,$10C212.l */
    QV_AT(0x0089B0) qv_clr_at<uint16_t>(rt, master_test_hold_count_b);          /*~ clr.w $10C210.l */
    // step: down, newly pressed
    QV_AT(0x0089B6) qv_btst_at(rt, 5, master_switch_pressed_lo);                 /*~ btst #5,$100A13.l */
    QV_AT(0x0089BE) QV_BCC(qv_cond(c, QV_CC_EQ), 0x0089BE, 0x0089DA);            /*~ beq.w $0089DA */
    QV_AT(0x0089C2) qv_subi_at<uint16_t>(rt, 1, master_test_step_count_b);       /*~ subq.w #1,$10C20E.l */
    QV_AT(0x0089C8) QV_JSR(0x0089C8, 0x0089CE, dec_b);                           /*~ jsr $8A5C.l */
    QV_AT(0x0089CE) qv_clr_at<uint16_t>(rt, master_test_hold_count_b);           /*~ clr.w $10C210.l */
    QV_AT(0x0089D4) qv_clr_at<uint16_t>(rt, master_test_delay_index_b);          /*~ clr.w $10C212.l */
    // step: down, held
    QV_AT(0x0089DA) SET_DB(0, qv_load_at<uint8_t>(rt, master_switch_held_lo));   /*~ move.b $100A11.l,d0 */
    QV_AT(0x0089E0) qv_btst<uint32_t>(c, D(0), 5);                               /*~ btst #5,d0 */
    QV_AT(0x0089E4) QV_BCC(qv_cond(c, QV_CC_EQ), 0x0089E4, 0x008A32);            /*~ beq.s $008A32 */
    QV_AT(0x0089E6) qv_addi_at<uint16_t>(rt, 1, master_test_hold_count_b);       /*~ addq.w #1,$10C210.l */
    QV_AT(0x0089EC) SET_A(0, master_test_repeat_delays_b);                       /*~ lea $8A34.l,a0 */
    QV_AT(0x0089F2) SET_DW(0, qv_load_at<uint16_t>(rt, master_test_delay_index_b));  /*~ move.w $10C212.l,d0 */
    QV_AT(0x0089F8) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                /*~ add.w d0,d0 */
    QV_AT(0x0089FA) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 0, D(0), true))));  /*~ move.w 0(a0,d0.w),d0 */
    QV_AT(0x0089FE) SET_DW(1, qv_load_at<uint16_t>(rt, master_test_hold_count_b));   /*~ move.w $10C210.l,d1 */
    QV_AT(0x008A04) qv_cmp<uint16_t>(c, DW(0), DW(1));                           /*~ cmp.w d0,d1 */
    QV_AT(0x008A06) QV_BCC(qv_cond(c, QV_CC_MI), 0x008A06, 0x008A32);            /*~ bmi.s $008A32 */
    QV_AT(0x008A08) qv_subi_at<uint16_t>(rt, 1, master_test_step_count_b);       /*~ subq.w #1,$10C20E.l */
    QV_AT(0x008A0E) QV_JSR(0x008A0E, 0x008A14, dec_b);                           /*~ jsr $8A5C.l */
    QV_AT(0x008A14) qv_addi_at<uint16_t>(rt, 1, master_test_delay_index_b);      /*~ addq.w #1,$10C212.l */
    QV_AT(0x008A1A) qv_cmpi_at<uint16_t>(rt, 10, master_test_delay_index_b);     /*~ cmpi.w #10,$10C212.l */
    QV_AT(0x008A22) QV_BCC(qv_cond(c, QV_CC_MI), 0x008A22, 0x008A2C);            /*~ bmi.s $008A2C */
    QV_AT(0x008A24) qv_move_at<uint16_t>(rt, master_test_delay_index_b, 9);      /*~ move.w #9,$10C212.l */
    QV_AT(0x008A2C) qv_clr_at<uint16_t>(rt, master_test_hold_count_b);          /*~ clr.w $10C210.l */
    QV_AT(0x008A32) QV_RTS(0x008A32);                                            // rts
    QV_END(master_test_cursor_repeat_b)
}

namespace {

// +1 or -1 on the cursor unless bit 1 of the held switch byte is set.
template <uint32_t E, uint16_t STEP>
uint32_t master_test_cursor_step_b(uint32_t pc) {
    QV_BEGIN(qvm_rt, E)
    QV_ATL(E + 0x00, l00) qv_btst_at(rt, 1, master_switch_held_lo);                      /*~ btst #1,$100A11.l */
    QV_ATL(E + 0x08, l08) QV_BCCL(qv_cond(c, QV_CC_NE), E + 0x08, E + 0x12, l12);         /*~ bne.w e+$12 */
    QV_ATL(E + 0x0C, l0c) qv_wr<uint16_t>(rt, master_test_cursor,                         /*~ addq.w #1 / subq.w #1,$100C20.l */
                                          STEP == 1 ? qv_add<uint16_t>(c, 1, qv_rd<uint16_t>(rt, master_test_cursor))
                                                    : qv_sub<uint16_t>(c, 1, qv_rd<uint16_t>(rt, master_test_cursor)));
    QV_ATL(E + 0x12, l12) QV_RTS(E + 0x12);                                               // rts
    QV_END((master_test_cursor_step_b<E, STEP>))
}
template <uint32_t E> inline constexpr uint32_t step_b_cases[] = {E, E + 0x08, E + 0x0C, E + 0x12};

const uint32_t master_test_cursor_repeat_b_cases[] = {
    0x00893A, 0x008942, 0x008946, 0x00894C, 0x008952, 0x008958, 0x00895E, 0x008964, 0x008968, 0x00896A,
    0x008970, 0x008976, 0x00897C, 0x00897E, 0x008982, 0x008988, 0x00898A, 0x00898C, 0x008992, 0x008998,
    0x00899E, 0x0089A6, 0x0089A8, 0x0089B0, 0x0089B6, 0x0089BE, 0x0089C2, 0x0089C8, 0x0089CE, 0x0089D4,
    0x0089DA, 0x0089E0, 0x0089E4, 0x0089E6, 0x0089EC, 0x0089F2, 0x0089F8, 0x0089FA, 0x0089FE, 0x008A04,
    0x008A06, 0x008A08, 0x008A0E, 0x008A14, 0x008A1A, 0x008A22, 0x008A24, 0x008A2C, 0x008A32};

}  // namespace

extern const qv_fn_desc master_test_cursor_b_fns[] = {
    {"master_test_cursor_repeat_b", 0x00893A, 0x008A32, 49, master_test_cursor_repeat_b,
     master_test_cursor_repeat_b_cases, std::size(master_test_cursor_repeat_b_cases)},
    {"master_test_cursor_inc_b", inc_b, inc_b + 0x12, 4, master_test_cursor_step_b<inc_b, 1>, step_b_cases<inc_b>, 4},
    {"master_test_cursor_dec_b", dec_b, dec_b + 0x12, 4, master_test_cursor_step_b<dec_b, 0xFFFF>,
     step_b_cases<dec_b>, 4},
};
extern const uint32_t master_test_cursor_b_fns_n = std::size(master_test_cursor_b_fns);
