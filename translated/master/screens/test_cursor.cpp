// The test cursor with auto-repeat, and the view toggle.
//
// master_test_cursor_repeat steps master_test_cursor up (lever bit 0) or down
// (bit 1) once when the direction is newly set, then again while it is held:
// each held call counts master_test_repeat_count up, and when the count is no
// longer below the delay that master_test_repeat_delays holds for
// master_test_repeat_speed it steps, clears the count and raises the speed
// (at most to 9). A new press restarts count and speed at 0. Up and down
// share count and speed. The delay table is ROM data.
//
// master_view_toggle flips master_view_mode between 0 and 1 when switch bit
// 0 or 6 is newly set and reloads master_view_params from the record that
// master_view_param_table names for the display request word and the mode.
// master_view_params_reload and master_view_mode_toggle are two further
// entries into that load, reached only by computed jumps.
#include <iterator>

#include "cpu68k/qv_kit.h"

namespace {

constexpr uint32_t master_switch_pressed = 0x100A12;      // word
constexpr uint32_t master_lever_code_lo = 0x100A21;       // byte: held directions
constexpr uint32_t master_lever_pressed_lo = 0x100A23;    // byte: new directions
constexpr uint32_t master_test_cursor = 0x100C20;         // word
constexpr uint32_t master_test_cursor_steps = 0x10C046;   // word
constexpr uint32_t master_test_repeat_count = 0x10C048;   // word
constexpr uint32_t master_test_repeat_speed = 0x10C04A;   // word
constexpr uint32_t master_test_repeat_delays = 0x003FE4;  // ROM, 10 words
constexpr uint32_t master_test_cursor_inc_entry = 0x003FF8;
constexpr uint32_t master_test_cursor_dec_entry = 0x004000;
constexpr uint32_t master_view_mode = 0x901F08;           // word (shared)
constexpr uint32_t master_fe_choice = 0x90200C;           // word (shared): display request
constexpr uint32_t master_view_param_table = 0x003E62;    // ROM, longs
constexpr uint32_t master_view_params = 0x901E80;         // words +0, +2, +4 (shared)
constexpr uint32_t master_view_params_load_entry = 0x003E28;

}  // namespace

uint32_t master_test_cursor_repeat(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x003EEA)
    QV_AT(0x003EEA) SET_DB(0, qv_move<uint8_t>(c, qv_rd<uint8_t>(rt, master_lever_pressed_lo)));   /*~ move.b $100A23.l,d0 */
    QV_AT(0x003EF0) qv_btst<uint32_t>(c, D(0), 0);   /*~ btst #0,d0 */
    QV_AT(0x003EF4) QV_BCC(qv_cond(c, QV_CC_EQ), 0x003EF4, 0x003F0E);   /*~ beq.s $003F0E */
    QV_AT(0x003EF6) qv_addi_at<uint16_t>(rt, 1, master_test_cursor_steps);   /*~ addq.w #1,$10C046.l */
    QV_AT(0x003EFC) QV_JSR(0x003EFC, 0x003F02, master_test_cursor_inc_entry);   /*~ jsr $3FF8.l */
    QV_AT(0x003F02) qv_clr_at<uint16_t>(rt, master_test_repeat_count);   /*~ clr.w $10C048.l */
    QV_AT(0x003F08) qv_clr_at<uint16_t>(rt, master_test_repeat_speed);   /*~ clr.w $10C04A.l */
    QV_AT(0x003F0E) SET_DB(0, qv_move<uint8_t>(c, qv_rd<uint8_t>(rt, master_lever_code_lo)));   /*~ move.b $100A21.l,d0 */
    QV_AT(0x003F14) qv_btst<uint32_t>(c, D(0), 0);   /*~ btst #0,d0 */
    QV_AT(0x003F18) QV_BCC(qv_cond(c, QV_CC_EQ), 0x003F18, 0x003F66);   /*~ beq.s $003F66 */
    QV_AT(0x003F1A) qv_addi_at<uint16_t>(rt, 1, master_test_repeat_count);   /*~ addq.w #1,$10C048.l */
    QV_AT(0x003F20) SET_A(0, master_test_repeat_delays);   /*~ lea $3FE4.l,a0 */
    QV_AT(0x003F26) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, master_test_repeat_speed)));   /*~ move.w $10C04A.l,d0 */
    QV_AT(0x003F2C) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));   /*~ add.w d0,d0 */
    QV_AT(0x003F2E) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 0, D(0), true))));   /*~ move.w 0(a0,d0.w),d0 */
    QV_AT(0x003F32) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, master_test_repeat_count)));   /*~ move.w $10C048.l,d1 */
    QV_AT(0x003F38) qv_cmp<uint16_t>(c, DW(0), DW(1));   /*~ cmp.w d0,d1 */
    QV_AT(0x003F3A) QV_BCC(qv_cond(c, QV_CC_MI), 0x003F3A, 0x003F66);   /*~ bmi.s $003F66 */
    QV_AT(0x003F3C) qv_addi_at<uint16_t>(rt, 1, master_test_cursor_steps);   /*~ addq.w #1,$10C046.l */
    QV_AT(0x003F42) QV_JSR(0x003F42, 0x003F48, master_test_cursor_inc_entry);   /*~ jsr $3FF8.l */
    QV_AT(0x003F48) qv_addi_at<uint16_t>(rt, 1, master_test_repeat_speed);   /*~ addq.w #1,$10C04A.l */
    QV_AT(0x003F4E) qv_cmp<uint16_t>(c, 10, qv_rd<uint16_t>(rt, master_test_repeat_speed));   /*~ cmpi.w #10,$10C04A.l */
    QV_AT(0x003F56) QV_BCC(qv_cond(c, QV_CC_MI), 0x003F56, 0x003F60);   /*~ bmi.s $003F60 */
    QV_AT(0x003F58) qv_wr<uint16_t>(rt, master_test_repeat_speed, qv_move<uint16_t>(c, 9));   /*~ move.w #9,$10C04A.l */
    QV_AT(0x003F60) qv_clr_at<uint16_t>(rt, master_test_repeat_count);   /*~ clr.w $10C048.l */
    QV_AT(0x003F66) SET_DB(0, qv_move<uint8_t>(c, qv_rd<uint8_t>(rt, master_lever_pressed_lo)));   /*~ move.b $100A23.l,d0 */
    QV_AT(0x003F6C) qv_btst<uint32_t>(c, D(0), 1);   /*~ btst #1,d0 */
    QV_AT(0x003F70) QV_BCC(qv_cond(c, QV_CC_EQ), 0x003F70, 0x003F8A);   /*~ beq.s $003F8A */
    QV_AT(0x003F72) qv_subi_at<uint16_t>(rt, 1, master_test_cursor_steps);   /*~ subq.w #1,$10C046.l */
    QV_AT(0x003F78) QV_JSR(0x003F78, 0x003F7E, master_test_cursor_dec_entry);   /*~ jsr $4000.l */
    QV_AT(0x003F7E) qv_clr_at<uint16_t>(rt, master_test_repeat_count);   /*~ clr.w $10C048.l */
    QV_AT(0x003F84) qv_clr_at<uint16_t>(rt, master_test_repeat_speed);   /*~ clr.w $10C04A.l */
    QV_AT(0x003F8A) SET_DB(0, qv_move<uint8_t>(c, qv_rd<uint8_t>(rt, master_lever_code_lo)));   /*~ move.b $100A21.l,d0 */
    QV_AT(0x003F90) qv_btst<uint32_t>(c, D(0), 1);   /*~ btst #1,d0 */
    QV_AT(0x003F94) QV_BCC(qv_cond(c, QV_CC_EQ), 0x003F94, 0x003FE2);   /*~ beq.s $003FE2 */
    QV_AT(0x003F96) qv_addi_at<uint16_t>(rt, 1, master_test_repeat_count);   /*~ addq.w #1,$10C048.l */
    QV_AT(0x003F9C) SET_A(0, master_test_repeat_delays);   /*~ lea $3FE4.l,a0 */
    QV_AT(0x003FA2) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, master_test_repeat_speed)));   /*~ move.w $10C04A.l,d0 */
    QV_AT(0x003FA8) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));   /*~ add.w d0,d0 */
    QV_AT(0x003FAA) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 0, D(0), true))));   /*~ move.w 0(a0,d0.w),d0 */
    QV_AT(0x003FAE) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, master_test_repeat_count)));   /*~ move.w $10C048.l,d1 */
    QV_AT(0x003FB4) qv_cmp<uint16_t>(c, DW(0), DW(1));   /*~ cmp.w d0,d1 */
    QV_AT(0x003FB6) QV_BCC(qv_cond(c, QV_CC_MI), 0x003FB6, 0x003FE2);   /*~ bmi.s $003FE2 */
    QV_AT(0x003FB8) qv_subi_at<uint16_t>(rt, 1, master_test_cursor_steps);   /*~ subq.w #1,$10C046.l */
    QV_AT(0x003FBE) QV_JSR(0x003FBE, 0x003FC4, master_test_cursor_dec_entry);   /*~ jsr $4000.l */
    QV_AT(0x003FC4) qv_addi_at<uint16_t>(rt, 1, master_test_repeat_speed);   /*~ addq.w #1,$10C04A.l */
    QV_AT(0x003FCA) qv_cmp<uint16_t>(c, 10, qv_rd<uint16_t>(rt, master_test_repeat_speed));   /*~ cmpi.w #10,$10C04A.l */
    QV_AT(0x003FD2) QV_BCC(qv_cond(c, QV_CC_MI), 0x003FD2, 0x003FDC);   /*~ bmi.s $003FDC */
    QV_AT(0x003FD4) qv_wr<uint16_t>(rt, master_test_repeat_speed, qv_move<uint16_t>(c, 9));   /*~ move.w #9,$10C04A.l */
    QV_AT(0x003FDC) qv_clr_at<uint16_t>(rt, master_test_repeat_count);   /*~ clr.w $10C048.l */
    QV_AT(0x003FE2) QV_RTS(0x003FE2);   // rts
    QV_END(master_test_cursor_repeat)
}

uint32_t master_test_cursor_inc(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x003FF8)
    QV_AT(0x003FF8) qv_addi_at<uint16_t>(rt, 1, master_test_cursor);   /*~ addq.w #1,$100C20.l */
    QV_AT(0x003FFE) QV_RTS(0x003FFE);   // rts
    QV_END(master_test_cursor_inc)
}

uint32_t master_test_cursor_dec(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x004000)
    QV_AT(0x004000) qv_subi_at<uint16_t>(rt, 1, master_test_cursor);   /*~ subq.w #1,$100C20.l */
    QV_AT(0x004006) QV_RTS(0x004006);   // rts
    QV_END(master_test_cursor_dec)
}

// Two stretches: the test at the entry, the toggle further down.
uint32_t master_view_toggle(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x003CC6)
    QV_AT(0x003CC6) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, master_switch_pressed)));   /*~ move.w $100A12.l,d0 */
    QV_AT(0x003CCC) SET_DW(0, qv_and<uint16_t>(c, 0x0041, DW(0)));   /*~ andi.w #$41,d0 */
    QV_AT(0x003CD0) QV_BCC(qv_cond(c, QV_CC_NE), 0x003CD0, 0x003DC6);   /*~ bne.w $003DC6 */
    QV_AT(0x003CD4) QV_RTS(0x003CD4);   // rts
    QV_AT(0x003DC6) qv_addi_at<uint16_t>(rt, 1, master_view_mode);   /*~ addq.w #1,$901F08.l */
    QV_AT(0x003DCC) qv_wr<uint16_t>(rt, master_view_mode, qv_and<uint16_t>(c, 1, qv_rd<uint16_t>(rt, master_view_mode)));   /*~ andi.w #1,$901F08.l */
    QV_AT(0x003DD4) QV_JSR(0x003DD4, 0x003DD8, master_view_params_load_entry);   /*~ bsr.w $003E28 */
    QV_AT(0x003DD8) QV_RTS(0x003DD8);   // rts
    QV_END(master_view_toggle)
}

uint32_t master_view_params_reload(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x003DC0)
    QV_AT(0x003DC0) QV_JSR(0x003DC0, 0x003DC4, master_view_params_load_entry);   /*~ bsr.w $003E28 */
    QV_AT(0x003DC4) QV_RTS(0x003DC4);   // rts
    QV_END(master_view_params_reload)
}

// Runs on into 0x003E28.
uint32_t master_view_mode_toggle(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x003E1A)
    QV_AT(0x003E1A) qv_addi_at<uint16_t>(rt, 1, master_view_mode);   /*~ addq.w #1,$901F08.l */
    QV_AT(0x003E20) qv_wr<uint16_t>(rt, master_view_mode, qv_and<uint16_t>(c, 1, qv_rd<uint16_t>(rt, master_view_mode)));   /*~ andi.w #1,$901F08.l */
    QV_FALL(master_view_params_load_entry);
    QV_END(master_view_mode_toggle)
}

uint32_t master_view_params_load(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x003E28)
    QV_AT(0x003E28) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, master_fe_choice)));   /*~ move.w $90200C.l,d0 */
    QV_AT(0x003E2E) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));   /*~ add.w d0,d0 */
    QV_AT(0x003E30) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));   /*~ add.w d0,d0 */
    QV_AT(0x003E32) SET_A(0, master_view_param_table);   /*~ lea $3E62.l,a0 */
    QV_AT(0x003E38) SET_A(0, qv_rd<uint32_t>(rt, qv_ea_idx(A(0), 0, D(0), true)));   /*~ movea.l 0(a0,d0.w),a0 */
    QV_AT(0x003E3C) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, master_view_mode)));   /*~ move.w $901F08.l,d0 */
    QV_AT(0x003E42) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));   /*~ add.w d0,d0 */
    QV_AT(0x003E44) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));   /*~ add.w d0,d0 */
    QV_AT(0x003E46) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));   /*~ add.w d0,d0 */
    QV_AT(0x003E48) qv_wr<uint16_t>(rt, master_view_params + 0,   /*~ move.w 0(a0,d0.w),$901E80.l */
                                    qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 0, D(0), true))));
    QV_AT(0x003E50) qv_wr<uint16_t>(rt, master_view_params + 4,   /*~ move.w 2(a0,d0.w),$901E84.l */
                                    qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 2, D(0), true))));
    QV_AT(0x003E58) qv_wr<uint16_t>(rt, master_view_params + 2,   /*~ move.w 4(a0,d0.w),$901E82.l */
                                    qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 4, D(0), true))));
    QV_AT(0x003E60) QV_RTS(0x003E60);   // rts
    QV_END(master_view_params_load)
}

namespace {

const uint32_t master_test_cursor_repeat_cases[] = {
    0x003EEA, 0x003EF0, 0x003EF4, 0x003EF6, 0x003EFC, 0x003F02, 0x003F08, 0x003F0E, 0x003F14,
    0x003F18, 0x003F1A, 0x003F20, 0x003F26, 0x003F2C, 0x003F2E, 0x003F32, 0x003F38, 0x003F3A,
    0x003F3C, 0x003F42, 0x003F48, 0x003F4E, 0x003F56, 0x003F58, 0x003F60, 0x003F66, 0x003F6C,
    0x003F70, 0x003F72, 0x003F78, 0x003F7E, 0x003F84, 0x003F8A, 0x003F90, 0x003F94, 0x003F96,
    0x003F9C, 0x003FA2, 0x003FA8, 0x003FAA, 0x003FAE, 0x003FB4, 0x003FB6, 0x003FB8, 0x003FBE,
    0x003FC4, 0x003FCA, 0x003FD2, 0x003FD4, 0x003FDC, 0x003FE2};
const uint32_t master_test_cursor_inc_cases[] = {0x003FF8, 0x003FFE};
const uint32_t master_test_cursor_dec_cases[] = {0x004000, 0x004006};
const uint32_t master_view_toggle_cases[] = {0x003CC6, 0x003CCC, 0x003CD0, 0x003CD4,
                                             0x003DC6, 0x003DCC, 0x003DD4, 0x003DD8};
const uint32_t master_view_params_reload_cases[] = {0x003DC0, 0x003DC4};
const uint32_t master_view_mode_toggle_cases[] = {0x003E1A, 0x003E20};
const uint32_t master_view_params_load_cases[] = {0x003E28, 0x003E2E, 0x003E30, 0x003E32, 0x003E38,
                                                  0x003E3C, 0x003E42, 0x003E44, 0x003E46, 0x003E48,
                                                  0x003E50, 0x003E58, 0x003E60};

}  // namespace

extern const qv_fn_desc master_test_cursor_fns[] = {
    {"master_view_toggle", 0x003CC6, 0x003DD8, 8, master_view_toggle, master_view_toggle_cases,
     std::size(master_view_toggle_cases)},
    {"master_view_params_reload", 0x003DC0, 0x003DC4, 2, master_view_params_reload,
     master_view_params_reload_cases, std::size(master_view_params_reload_cases)},
    {"master_view_mode_toggle", 0x003E1A, 0x003E20, 2, master_view_mode_toggle,
     master_view_mode_toggle_cases, std::size(master_view_mode_toggle_cases)},
    {"master_view_params_load", 0x003E28, 0x003E60, 13, master_view_params_load,
     master_view_params_load_cases, std::size(master_view_params_load_cases)},
    {"master_test_cursor_repeat", 0x003EEA, 0x003FE2, 51, master_test_cursor_repeat,
     master_test_cursor_repeat_cases, std::size(master_test_cursor_repeat_cases)},
    {"master_test_cursor_inc", 0x003FF8, 0x003FFE, 2, master_test_cursor_inc, master_test_cursor_inc_cases,
     std::size(master_test_cursor_inc_cases)},
    {"master_test_cursor_dec", 0x004000, 0x004006, 2, master_test_cursor_dec, master_test_cursor_dec_cases,
     std::size(master_test_cursor_dec_cases)},
};
extern const uint32_t master_test_cursor_fns_n = std::size(master_test_cursor_fns);
