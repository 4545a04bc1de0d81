// The attract screens: one routine per screen, run once per frame while the
// attract frame's ROM tables select it. Each posts a display command to the
// slave (command word 0x900000, sub-command 0x900002), counts its frames and
// selects the next attract step through master_demo_word (0x100E00),
// master_demo_index_b (0x100E04) and master_demo_index_c (0x100E12).
//
// - master_attract_s44 / _s37 / _s36 share master_attract_count (0x100F0C)
//   and end in master_attract_timer (281 frames from a count of 0; on the
//   last one 1/37 replaces the screen's command and the step word advances).
//   s44 continues at s37's second entry (0x008E66) with
//   master_attract_entry_flag (0x10C3F4) set.
// - master_attract_c3_s12_a / _b: command 3/12 until 300 frames have passed,
//   shared 0x900108 is non-zero or a button of mask 0x30 is held.
// - master_attract_s28_a / _b: five frames of 1/28 on their own counters
//   (0x100F30, 0x100F32), then 1/29 or 1/30; on their first frame they touch
//   the sound request slot 0xA00420.
// - master_attract_s29, master_attract_s30: one command and a call.
// - master_attract_presets writes 27 words of the attract screens and the
//   demo blocks, then master_select_reset_all clears three shared words.
//
// Every count test compares with a constant and branches on the sign of the
// difference.
#include <iterator>

#include "cpu68k/qv_kit.h"

namespace {

constexpr uint32_t CMD = 0x900000, SUB = 0x900002;
constexpr uint32_t DEMO_WORD = 0x100E00, INDEX_B = 0x100E04, INDEX_C = 0x100E12;
constexpr uint32_t COUNT = 0x100F0C, COUNT_B = 0x100F30, COUNT_C = 0x100F32;
constexpr uint32_t ENTRY_FLAG = 0x10C3F4;
constexpr uint32_t CABINET = 0x900204, SCREEN_WORD = 0x900220, SIDE = 0x900222;
constexpr uint32_t SOUND_SLOT = 0xA00420;
// Other routines, by address.
constexpr uint32_t TIMER = 0x008EDC, S37_BODY = 0x008E66;
constexpr uint32_t PRESETS = 0x009352, SELECT_RESET_ALL = 0x00941E;
constexpr uint32_t MAILBOX_POST0_A = 0x00563C;   // master_mailbox_post0_a
constexpr uint32_t LIST_FIXED_SET = 0x009234;    // master_list_fixed_set
constexpr uint32_t FULL_QUAD_A = 0x009298;       // master_list_full_quad_a
constexpr uint32_t SCREEN_NOP = 0x0052E8;        // master_screen_nop

uint32_t master_attract_s44(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x008E02)
    // step: presets, 1/44, the entry flag
    QV_AT(0x008E02) QV_JSR(0x008E02, 0x008E08, PRESETS);                            /*~ jsr $009352 */
    QV_AT(0x008E08) qv_move_at<uint16_t>(rt, CMD, 1);                                /*~ move.w #1,$900000 */
    QV_AT(0x008E10) qv_move_at<uint16_t>(rt, SUB, 0x2C);                             /*~ move.w #$2C,$900002 */
    QV_AT(0x008E18) qv_move_at<uint16_t>(rt, ENTRY_FLAG, 0xFFFF);                    /*~ move.w #$FFFF,$10C3F4 */
    // step: count 0: the first frame goes on in s37's body
    QV_AT(0x008E20) qv_tst_at<uint16_t>(rt, COUNT);                                  /*~ tst.w $100F0C */
    QV_AT(0x008E26) QV_BCC(qv_cond(c, QV_CC_NE), 0x008E26, 0x008E34);               /*~ bne.w $008E34 */
    QV_AT(0x008E2A) qv_move_at<uint16_t>(rt, 0x901E8A, 2);                           /*~ move.w #2,$901E8A */
    QV_AT(0x008E32) QV_JMP(0x008E32, S37_BODY);                                      /*~ bra.s $008E66 */
    // step: count 1: the timer
    QV_AT(0x008E34) qv_cmpi_at<uint16_t>(rt, 1, COUNT);                              /*~ cmpi.w #1,$100F0C */
    QV_AT(0x008E3C) QV_JMP_CC(qv_cond(c, QV_CC_EQ), 0x008E3C, TIMER);                /*~ beq.w $008EDC */
    // step: later counts show 1/36; from 10 on through s37's body
    QV_AT(0x008E40) qv_move_at<uint16_t>(rt, CMD, 1);                                /*~ move.w #1,$900000 */
    QV_AT(0x008E48) qv_move_at<uint16_t>(rt, SUB, 0x24);                             /*~ move.w #$24,$900002 */
    QV_AT(0x008E50) qv_cmpi_at<uint16_t>(rt, 10, COUNT);                             /*~ cmpi.w #10,$100F0C */
    QV_AT(0x008E58) QV_JMP_CC(qv_cond(c, QV_CC_MI), 0x008E58, TIMER);                /*~ bmi.w $008EDC */
    QV_AT(0x008E5C) QV_JMP(0x008E5C, S37_BODY);                                      /*~ bra.w $008E66 */
    QV_END(master_attract_s44)
}
const uint32_t s44_cases[] = {0x008E02, 0x008E08, 0x008E10, 0x008E18, 0x008E20, 0x008E26, 0x008E2A, 0x008E32,
                              0x008E34, 0x008E3C, 0x008E40, 0x008E48, 0x008E50, 0x008E58, 0x008E5C};

uint32_t master_attract_s37(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x008E60)
    QV_AT(0x008E60) qv_clr_at<uint16_t>(rt, ENTRY_FLAG);                             /*~ clr.w $10C3F4 */
    // step: the second entry: entered from s44, the fixed set and the presets
    QV_AT(0x008E66) qv_tst_at<uint16_t>(rt, ENTRY_FLAG);                             /*~ tst.w $10C3F4 */
    QV_AT(0x008E6C) QV_BCC(qv_cond(c, QV_CC_NE), 0x008E6C, 0x008EA4);               /*~ bne.s $008EA4 */
    // step: the first ten frames: 1/37 and the full-picture quad
    QV_AT(0x008E6E) SET_DW(0, qv_load_at<uint16_t>(rt, COUNT));                      /*~ move.w $100F0C,d0 */
    QV_AT(0x008E74) qv_cmp<uint16_t>(c, 10, DW(0));                                  /*~ cmpi.w #10,d0 */
    QV_AT(0x008E78) QV_BCC(qv_cond(c, QV_CC_PL), 0x008E78, 0x008E94);               /*~ bpl.s $008E94 */
    QV_AT(0x008E7A) qv_move_at<uint16_t>(rt, CMD, 1);                                /*~ move.w #1,$900000 */
    QV_AT(0x008E82) qv_move_at<uint16_t>(rt, SUB, 0x25);                             /*~ move.w #$25,$900002 */
    QV_AT(0x008E8A) QV_JSR(0x008E8A, 0x008E90, FULL_QUAD_A);                         /*~ jsr $009298 */
    QV_AT(0x008E90) QV_JMP(0x008E90, TIMER);                                         /*~ bra.w $008EDC */
    // step: later frames: 1/3, the fixed set and the presets
    QV_AT(0x008E94) qv_move_at<uint16_t>(rt, CMD, 1);                                /*~ move.w #1,$900000 */
    QV_AT(0x008E9C) qv_move_at<uint16_t>(rt, SUB, 3);                                /*~ move.w #3,$900002 */
    QV_AT(0x008EA4) QV_JSR(0x008EA4, 0x008EAA, LIST_FIXED_SET);                      /*~ jsr $009234 */
    QV_AT(0x008EAA) QV_JSR(0x008EAA, 0x008EB0, PRESETS);                             /*~ jsr $009352 */
    QV_AT(0x008EB0) QV_JMP(0x008EB0, TIMER);                                         /*~ bra.w $008EDC */
    QV_END(master_attract_s37)
}
const uint32_t s37_cases[] = {0x008E60, 0x008E66, 0x008E6C, 0x008E6E, 0x008E74, 0x008E78, 0x008E7A, 0x008E82,
                              0x008E8A, 0x008E90, 0x008E94, 0x008E9C, 0x008EA4, 0x008EAA, 0x008EB0};

uint32_t master_attract_s36(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x008EB4)
    QV_AT(0x008EB4) qv_move_at<uint16_t>(rt, CMD, 1);                                /*~ move.w #1,$900000 */
    QV_AT(0x008EBC) qv_move_at<uint16_t>(rt, SUB, 0x24);                             /*~ move.w #$24,$900002 */
    QV_AT(0x008EC4) QV_JMP(0x008EC4, TIMER);                                         /*~ bra.w $008EDC */
    QV_END(master_attract_s36)
}
const uint32_t s36_cases[] = {0x008EB4, 0x008EBC, 0x008EC4};

uint32_t master_attract_timer(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x008EDC)
    QV_AT(0x008EDC) qv_cmpi_at<uint16_t>(rt, 280, COUNT);                            /*~ cmpi.w #280,$100F0C */
    QV_AT(0x008EE4) QV_BCC(qv_cond(c, QV_CC_PL), 0x008EE4, 0x008EF0);               /*~ bpl.w $008EF0 */
    QV_AT(0x008EE8) qv_addi_at<uint16_t>(rt, 1, COUNT);                              /*~ addq.w #1,$100F0C */
    QV_AT(0x008EEE) QV_RTS(0x008EEE);                                                // rts
    // step: time is up: 1/37, the next attract step, the mailbox request
    QV_AT(0x008EF0) qv_clr_at<uint16_t>(rt, COUNT);                                  /*~ clr.w $100F0C */
    QV_AT(0x008EF6) qv_move_at<uint16_t>(rt, CMD, 1);                                /*~ move.w #1,$900000 */
    QV_AT(0x008EFE) qv_move_at<uint16_t>(rt, SUB, 0x25);                             /*~ move.w #$25,$900002 */
    QV_AT(0x008F06) qv_addi_at<uint16_t>(rt, 1, DEMO_WORD);                          /*~ addq.w #1,$100E00 */
    QV_AT(0x008F0C) QV_JSR(0x008F0C, 0x008F12, MAILBOX_POST0_A);                     /*~ jsr $00563C */
    QV_AT(0x008F12) QV_RTS(0x008F12);                                                // rts
    QV_END(master_attract_timer)
}
const uint32_t timer_cases[] = {0x008EDC, 0x008EE4, 0x008EE8, 0x008EEE, 0x008EF0,
                                0x008EF6, 0x008EFE, 0x008F06, 0x008F0C, 0x008F12};

uint32_t master_attract_presets(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x009352)
    QV_AT(0x009352) qv_clr_at<uint16_t>(rt, 0x101200);                               /*~ clr.w $101200 */
    QV_AT(0x009358) qv_clr_at<uint16_t>(rt, 0x902004);                               /*~ clr.w $902004 */
    QV_AT(0x00935E) qv_clr_at<uint16_t>(rt, 0x10087E);                               /*~ clr.w $10087E */
    QV_AT(0x009364) qv_clr_at<uint16_t>(rt, 0x101982);                               /*~ clr.w $101982 */
    QV_AT(0x00936A) qv_move_at<uint16_t>(rt, 0x101000, 5);                           /*~ move.w #5,$101000 */
    QV_AT(0x009372) qv_move_at<uint16_t>(rt, 0x100FF2, 5);                           /*~ move.w #5,$100FF2 */
    QV_AT(0x00937A) qv_move_at<uint16_t>(rt, 0x101010, 5);                           /*~ move.w #5,$101010 */
    QV_AT(0x009382) qv_clr_at<uint16_t>(rt, 0x101016);                               /*~ clr.w $101016 */
    QV_AT(0x009388) qv_clr_at<uint16_t>(rt, 0x902180);                               /*~ clr.w $902180 */
    QV_AT(0x00938E) qv_clr_at<uint16_t>(rt, 0x902184);                               /*~ clr.w $902184 */
    QV_AT(0x009394) qv_move_at<uint16_t>(rt, 0x100E90, 0x8000);                      /*~ move.w #$8000,$100E90 */
    QV_AT(0x00939C) qv_clr_at<uint16_t>(rt, 0x100F08);                               /*~ clr.w $100F08 */
    QV_AT(0x0093A2) qv_clr_at<uint16_t>(rt, 0x100F06);                               /*~ clr.w $100F06 */
    QV_AT(0x0093A8) qv_move_at<uint16_t>(rt, 0x100EB0, 0x4700);                      /*~ move.w #$4700,$100EB0 */
    QV_AT(0x0093B0) qv_move_at<uint16_t>(rt, 0x100EB2, 0xFFCE);                      /*~ move.w #-50,$100EB2 */
    QV_AT(0x0093B8) qv_move_at<uint16_t>(rt, 0x100EB4, 0x7E80);                      /*~ move.w #$7E80,$100EB4 */
    QV_AT(0x0093C0) qv_move_at<uint16_t>(rt, 0x100EB6, 0xFC00);                      /*~ move.w #-1024,$100EB6 */
    QV_AT(0x0093C8) qv_move_at<uint16_t>(rt, 0x100EBA, 0);                           /*~ move.w #0,$100EBA */
    QV_AT(0x0093D0) qv_move_at<uint16_t>(rt, 0x100E9A, 0x0200);                      /*~ move.w #$0200,$100E9A */
    QV_AT(0x0093D8) qv_move_at<uint16_t>(rt, 0x100E9E, 0);                           /*~ move.w #0,$100E9E */
    QV_AT(0x0093E0) qv_move_at<uint16_t>(rt, 0x100EA2, 0);                           /*~ move.w #0,$100EA2 */
    QV_AT(0x0093E8) qv_move_at<uint16_t>(rt, 0x100EA6, 0x0200);                      /*~ move.w #$0200,$100EA6 */
    QV_AT(0x0093F0) qv_move_at<uint16_t>(rt, 0x100EAA, 0);                           /*~ move.w #0,$100EAA */
    QV_AT(0x0093F8) qv_move_at<uint16_t>(rt, 0x100EAE, 0);                           /*~ move.w #0,$100EAE */
    QV_AT(0x009400) qv_move_at<uint16_t>(rt, 0x100F04, 0);                           /*~ move.w #0,$100F04 */
    QV_AT(0x009408) qv_move_at<uint16_t>(rt, 0x100F0A, 0x0200);                      /*~ move.w #$0200,$100F0A */
    QV_AT(0x009410) qv_clr_at<uint16_t>(rt, 0x901E90);                               /*~ clr.w $901E90 */
    QV_AT(0x009416) QV_JSR(0x009416, 0x00941C, SELECT_RESET_ALL);                    /*~ jsr $00941E */
    QV_AT(0x00941C) QV_RTS(0x00941C);                                                // rts
    QV_END(master_attract_presets)
}
const uint32_t presets_cases[] = {
    0x009352, 0x009358, 0x00935E, 0x009364, 0x00936A, 0x009372, 0x00937A, 0x009382, 0x009388, 0x00938E,
    0x009394, 0x00939C, 0x0093A2, 0x0093A8, 0x0093B0, 0x0093B8, 0x0093C0, 0x0093C8, 0x0093D0, 0x0093D8,
    0x0093E0, 0x0093E8, 0x0093F0, 0x0093F8, 0x009400, 0x009408, 0x009410, 0x009416, 0x00941C};

uint32_t master_select_reset_all(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x00941E)
    QV_AT(0x00941E) qv_clr_at<uint16_t>(rt, 0x901C32);                               /*~ clr.w $901C32 */
    QV_AT(0x009424) qv_clr_at<uint16_t>(rt, 0x901C2E);                               /*~ clr.w $901C2E */
    QV_AT(0x00942A) qv_clr_at<uint16_t>(rt, 0x901C30);                               /*~ clr.w $901C30 */
    QV_AT(0x009430) QV_RTS(0x009430);                                                // rts
    QV_END(master_select_reset_all)
}
const uint32_t select_reset_cases[] = {0x00941E, 0x009424, 0x00942A, 0x009430};

uint32_t master_attract_c3_s12_a(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x009448)
    // step: 3/12, the two screen words
    QV_AT(0x009448) qv_move_at<uint16_t>(rt, CMD, 3);                                /*~ move.w #3,$900000 */
    QV_AT(0x009450) qv_move_at<uint16_t>(rt, SUB, 0x0C);                             /*~ move.w #$0C,$900002 */
    QV_AT(0x009458) qv_clr_at<uint16_t>(rt, 0x900302);                               /*~ clr.w $900302 */
    QV_AT(0x00945E) qv_move_at<uint16_t>(rt, SCREEN_WORD, 2);                        /*~ move.w #2,$900220 */
    // step: 300 frames: the side word, the exit
    QV_AT(0x009466) qv_cmpi_at<uint16_t>(rt, 300, COUNT);                            /*~ cmpi.w #300,$100F0C */
    QV_AT(0x00946E) QV_BCC(qv_cond(c, QV_CC_MI), 0x00946E, 0x00947E);               /*~ bmi.w $00947E */
    QV_AT(0x009472) qv_move_at<uint16_t>(rt, SIDE, 0xFFFF);                          /*~ move.w #$FFFF,$900222 */
    QV_AT(0x00947A) QV_GOTO(0x00947A, 0x00949E);                                     /*~ bra.w $00949E */
    // step: count; 0x900108 or a button ends the screen
    QV_AT(0x00947E) qv_addi_at<uint16_t>(rt, 1, COUNT);                              /*~ addq.w #1,$100F0C */
    QV_AT(0x009484) qv_tst_at<uint16_t>(rt, 0x900108);                               /*~ tst.w $900108 */
    QV_AT(0x00948A) QV_BCC(qv_cond(c, QV_CC_NE), 0x00948A, 0x00949E);               /*~ bne.w $00949E */
    QV_AT(0x00948E) SET_DW(0, qv_load_at<uint16_t>(rt, 0xA00000));                   /*~ move.w $A00000,d0 */
    QV_AT(0x009494) SET_DW(0, qv_and<uint16_t>(c, 0x30, DW(0)));                     /*~ andi.w #$30,d0 */
    QV_AT(0x009498) QV_BCC(qv_cond(c, QV_CC_NE), 0x009498, 0x009472);               /*~ bne.w $009472 */
    QV_AT(0x00949C) QV_RTS(0x00949C);                                                // rts
    // step: the exit: attract step 3, cleared words, the presets
    QV_AT(0x00949E) qv_move_at<uint16_t>(rt, DEMO_WORD, 3);                          /*~ move.w #3,$100E00 */
    QV_AT(0x0094A6) qv_clr_at<uint16_t>(rt, 0x101982);                               /*~ clr.w $101982 */
    QV_AT(0x0094AC) qv_clr_at<uint16_t>(rt, COUNT);                                  /*~ clr.w $100F0C */
    QV_AT(0x0094B2) qv_clr_at<uint16_t>(rt, 0x902004);                               /*~ clr.w $902004 */
    QV_AT(0x0094B8) QV_JSR(0x0094B8, 0x0094BE, PRESETS);                             /*~ jsr $009352 */
    QV_AT(0x0094BE) QV_RTS(0x0094BE);                                                // rts
    QV_END(master_attract_c3_s12_a)
}
const uint32_t c3_a_cases[] = {0x009448, 0x009450, 0x009458, 0x00945E, 0x009466, 0x00946E, 0x009472,
                               0x00947A, 0x00947E, 0x009484, 0x00948A, 0x00948E, 0x009494, 0x009498,
                               0x00949C, 0x00949E, 0x0094A6, 0x0094AC, 0x0094B2, 0x0094B8, 0x0094BE};

uint32_t master_attract_s28_a(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x00B426)
    // step: the mailbox request, attract step 3 or 11
    QV_AT(0x00B426) QV_JSR(0x00B426, 0x00B42C, MAILBOX_POST0_A);                     /*~ jsr $00563C */
    QV_AT(0x00B42C) qv_clr_at<uint16_t>(rt, 0x101982);                               /*~ clr.w $101982 */
    QV_AT(0x00B432) qv_move_at<uint16_t>(rt, DEMO_WORD, 3);                          /*~ move.w #3,$100E00 */
    QV_AT(0x00B43A) qv_tst_at<uint16_t>(rt, CABINET);                                /*~ tst.w $900204 */
    QV_AT(0x00B440) QV_BCC(qv_cond(c, QV_CC_EQ), 0x00B440, 0x00B44C);               /*~ beq.w $00B44C */
    QV_AT(0x00B444) qv_move_at<uint16_t>(rt, DEMO_WORD, 11);                         /*~ move.w #11,$100E00 */
    // step: 1/28
    QV_AT(0x00B44C) qv_move_at<uint16_t>(rt, SCREEN_WORD, 2);                        /*~ move.w #2,$900220 */
    QV_AT(0x00B454) qv_move_at<uint16_t>(rt, CMD, 1);                                /*~ move.w #1,$900000 */
    QV_AT(0x00B45C) qv_move_at<uint16_t>(rt, SUB, 0x1C);                             /*~ move.w #$1C,$900002 */
    // step: first frame: a request of control 0x80 becomes control 0x82
    QV_AT(0x00B464) qv_tst_at<uint16_t>(rt, COUNT_B);                                /*~ tst.w $100F30 */
    QV_AT(0x00B46A) QV_BCC(qv_cond(c, QV_CC_NE), 0x00B46A, 0x00B494);               /*~ bne.w $00B494 */
    QV_AT(0x00B46E) qv_move_at<uint16_t>(rt, 0x901E8C, 2);                           /*~ move.w #2,$901E8C */
    QV_AT(0x00B476) SET_D(0, qv_load_at<uint32_t>(rt, SOUND_SLOT));                  /*~ move.l $A00420,d0 */
    QV_AT(0x00B47C) SET_D(0, qv_and<uint32_t>(c, 0x00FF00FF, D(0)));                 /*~ andi.l #$00FF00FF,d0 */
    QV_AT(0x00B482) qv_cmp<uint16_t>(c, 0x0080, DW(0));                              /*~ cmpi.w #$0080,d0 */
    QV_AT(0x00B486) QV_BCC(qv_cond(c, QV_CC_NE), 0x00B486, 0x00B494);               /*~ bne.w $00B494 */
    QV_AT(0x00B48A) SET_DW(0, qv_move<uint16_t>(c, 0x0082));                         /*~ move.w #$0082,d0 */
    QV_AT(0x00B48E) qv_wr<uint32_t>(rt, SOUND_SLOT, qv_move<uint32_t>(c, D(0)));     /*~ move.l d0,$A00420 */
    // step: five frames, then 1/29 and index b = 1
    QV_AT(0x00B494) qv_addi_at<uint16_t>(rt, 1, COUNT_B);                            /*~ addq.w #1,$100F30 */
    QV_AT(0x00B49A) qv_cmpi_at<uint16_t>(rt, 5, COUNT_B);                            /*~ cmpi.w #5,$100F30 */
    QV_AT(0x00B4A2) QV_BCC(qv_cond(c, QV_CC_PL), 0x00B4A2, 0x00B4B4);               /*~ bpl.w $00B4B4 */
    QV_AT(0x00B4A6) qv_clr_at<uint16_t>(rt, INDEX_C);                                /*~ clr.w $100E12 */
    QV_AT(0x00B4AC) qv_clr_at<uint16_t>(rt, COUNT_C);                                /*~ clr.w $100F32 */
    QV_AT(0x00B4B2) QV_RTS(0x00B4B2);                                                // rts
    QV_AT(0x00B4B4) qv_clr_at<uint16_t>(rt, COUNT_B);                                /*~ clr.w $100F30 */
    QV_AT(0x00B4BA) qv_move_at<uint16_t>(rt, CMD, 1);                                /*~ move.w #1,$900000 */
    QV_AT(0x00B4C2) qv_move_at<uint16_t>(rt, SUB, 0x1D);                             /*~ move.w #$1D,$900002 */
    QV_AT(0x00B4CA) qv_move_at<uint16_t>(rt, INDEX_B, 1);                            /*~ move.w #1,$100E04 */
    QV_AT(0x00B4D2) QV_RTS(0x00B4D2);                                                // rts
    QV_END(master_attract_s28_a)
}
const uint32_t s28_a_cases[] = {
    0x00B426, 0x00B42C, 0x00B432, 0x00B43A, 0x00B440, 0x00B444, 0x00B44C, 0x00B454, 0x00B45C, 0x00B464,
    0x00B46A, 0x00B46E, 0x00B476, 0x00B47C, 0x00B482, 0x00B486, 0x00B48A, 0x00B48E, 0x00B494, 0x00B49A,
    0x00B4A2, 0x00B4A6, 0x00B4AC, 0x00B4B2, 0x00B4B4, 0x00B4BA, 0x00B4C2, 0x00B4CA, 0x00B4D2};

uint32_t master_attract_s29(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x00B4D4)
    QV_AT(0x00B4D4) qv_move_at<uint16_t>(rt, SCREEN_WORD, 2);                        /*~ move.w #2,$900220 */
    QV_AT(0x00B4DC) qv_move_at<uint16_t>(rt, CMD, 1);                                /*~ move.w #1,$900000 */
    QV_AT(0x00B4E4) qv_move_at<uint16_t>(rt, SUB, 0x1D);                             /*~ move.w #$1D,$900002 */
    QV_AT(0x00B4EC) QV_JSR(0x00B4EC, 0x00B4F2, LIST_FIXED_SET);                      /*~ jsr $009234 */
    QV_AT(0x00B4F2) QV_RTS(0x00B4F2);                                                // rts
    QV_END(master_attract_s29)
}
const uint32_t s29_cases[] = {0x00B4D4, 0x00B4DC, 0x00B4E4, 0x00B4EC, 0x00B4F2};

uint32_t master_attract_c3_s12_b(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x00B4F4)
    // step: 3/12, the two screen words
    QV_AT(0x00B4F4) qv_move_at<uint16_t>(rt, CMD, 3);                                /*~ move.w #3,$900000 */
    QV_AT(0x00B4FC) qv_move_at<uint16_t>(rt, SUB, 0x0C);                             /*~ move.w #$0C,$900002 */
    QV_AT(0x00B504) qv_clr_at<uint16_t>(rt, 0x900302);                               /*~ clr.w $900302 */
    QV_AT(0x00B50A) qv_move_at<uint16_t>(rt, SCREEN_WORD, 2);                        /*~ move.w #2,$900220 */
    // step: 300 frames: straight to the exit
    QV_AT(0x00B512) SET_DW(0, qv_load_at<uint16_t>(rt, COUNT_B));                    /*~ move.w $100F30,d0 */
    QV_AT(0x00B518) qv_cmp<uint16_t>(c, 300, DW(0));                                 /*~ cmpi.w #300,d0 */
    QV_AT(0x00B51C) QV_BCC(qv_cond(c, QV_CC_PL), 0x00B51C, 0x00B548);               /*~ bpl.w $00B548 */
    // step: count; 0x900108 or a button ends the screen
    QV_AT(0x00B520) qv_addi_at<uint16_t>(rt, 1, COUNT_B);                            /*~ addq.w #1,$100F30 */
    QV_AT(0x00B526) qv_tst_at<uint16_t>(rt, 0x900108);                               /*~ tst.w $900108 */
    QV_AT(0x00B52C) QV_BCC(qv_cond(c, QV_CC_NE), 0x00B52C, 0x00B548);               /*~ bne.w $00B548 */
    QV_AT(0x00B530) SET_DW(0, qv_load_at<uint16_t>(rt, 0xA00000));                   /*~ move.w $A00000,d0 */
    QV_AT(0x00B536) SET_DW(0, qv_and<uint16_t>(c, 0x30, DW(0)));                     /*~ andi.w #$30,d0 */
    QV_AT(0x00B53A) QV_BCC(qv_cond(c, QV_CC_NE), 0x00B53A, 0x00B540);               /*~ bne.w $00B540 */
    QV_AT(0x00B53E) QV_RTS(0x00B53E);                                                // rts
    QV_AT(0x00B540) qv_move_at<uint16_t>(rt, SIDE, 0xFFFF);                          /*~ move.w #$FFFF,$900222 */
    // step: the exit: attract step 3, the indexes and counters cleared
    QV_AT(0x00B548) qv_move_at<uint16_t>(rt, DEMO_WORD, 3);                          /*~ move.w #3,$100E00 */
    QV_AT(0x00B550) qv_move_at<uint16_t>(rt, INDEX_B, 0);                            /*~ move.w #0,$100E04 */
    QV_AT(0x00B558) qv_move_at<uint16_t>(rt, INDEX_C, 0);                            /*~ move.w #0,$100E12 */
    QV_AT(0x00B560) qv_move_at<uint16_t>(rt, COUNT, 0);                              /*~ move.w #0,$100F0C */
    QV_AT(0x00B568) qv_move_at<uint16_t>(rt, COUNT_B, 0);                            /*~ move.w #0,$100F30 */
    QV_AT(0x00B570) qv_clr_at<uint16_t>(rt, COUNT_C);                                /*~ clr.w $100F32 */
    QV_AT(0x00B576) qv_clr_at<uint16_t>(rt, 0x902004);                               /*~ clr.w $902004 */
    QV_AT(0x00B57C) QV_RTS(0x00B57C);                                                // rts
    QV_END(master_attract_c3_s12_b)
}
const uint32_t c3_b_cases[] = {0x00B4F4, 0x00B4FC, 0x00B504, 0x00B50A, 0x00B512, 0x00B518, 0x00B51C, 0x00B520,
                               0x00B526, 0x00B52C, 0x00B530, 0x00B536, 0x00B53A, 0x00B53E, 0x00B540, 0x00B548,
                               0x00B550, 0x00B558, 0x00B560, 0x00B568, 0x00B570, 0x00B576, 0x00B57C};

uint32_t master_attract_s28_b(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x00B57E)
    // step: the mailbox request, attract step 3 or 11, index b = 2 by bit 4
    QV_AT(0x00B57E) QV_JSR(0x00B57E, 0x00B584, MAILBOX_POST0_A);                     /*~ jsr $00563C */
    QV_AT(0x00B584) qv_clr_at<uint16_t>(rt, 0x101982);                               /*~ clr.w $101982 */
    QV_AT(0x00B58A) qv_move_at<uint16_t>(rt, DEMO_WORD, 3);                          /*~ move.w #3,$100E00 */
    QV_AT(0x00B592) qv_tst_at<uint16_t>(rt, CABINET);                                /*~ tst.w $900204 */
    QV_AT(0x00B598) QV_BCC(qv_cond(c, QV_CC_EQ), 0x00B598, 0x00B5A4);               /*~ beq.w $00B5A4 */
    QV_AT(0x00B59C) qv_move_at<uint16_t>(rt, DEMO_WORD, 11);                         /*~ move.w #11,$100E00 */
    QV_AT(0x00B5A4) SET_DW(0, qv_load_at<uint16_t>(rt, 0x900106));                   /*~ move.w $900106,d0 */
    QV_AT(0x00B5AA) qv_btst<uint32_t>(c, D(0), 4);                                   /*~ btst #4,d0 */
    QV_AT(0x00B5AE) QV_BCC(qv_cond(c, QV_CC_EQ), 0x00B5AE, 0x00B5BA);               /*~ beq.w $00B5BA */
    QV_AT(0x00B5B2) qv_move_at<uint16_t>(rt, INDEX_B, 2);                            /*~ move.w #2,$100E04 */
    // step: 1/28
    QV_AT(0x00B5BA) qv_move_at<uint16_t>(rt, SCREEN_WORD, 2);                        /*~ move.w #2,$900220 */
    QV_AT(0x00B5C2) qv_move_at<uint16_t>(rt, CMD, 1);                                /*~ move.w #1,$900000 */
    QV_AT(0x00B5CA) qv_move_at<uint16_t>(rt, SUB, 0x1C);                             /*~ move.w #$1C,$900002 */
    // step: first frame: unless the slot holds control 0x80, request 0x00030040
    QV_AT(0x00B5D2) qv_tst_at<uint16_t>(rt, COUNT_C);                                /*~ tst.w $100F32 */
    QV_AT(0x00B5D8) QV_BCC(qv_cond(c, QV_CC_NE), 0x00B5D8, 0x00B602);               /*~ bne.w $00B602 */
    QV_AT(0x00B5DC) qv_move_at<uint16_t>(rt, 0x901E8C, 2);                           /*~ move.w #2,$901E8C */
    QV_AT(0x00B5E4) SET_D(0, qv_load_at<uint32_t>(rt, SOUND_SLOT));                  /*~ move.l $A00420,d0 */
    QV_AT(0x00B5EA) SET_D(0, qv_and<uint32_t>(c, 0x00FF00FF, D(0)));                 /*~ andi.l #$00FF00FF,d0 */
    QV_AT(0x00B5F0) qv_cmp<uint16_t>(c, 0x0080, DW(0));                              /*~ cmpi.w #$0080,d0 */
    QV_AT(0x00B5F4) QV_BCC(qv_cond(c, QV_CC_EQ), 0x00B5F4, 0x00B602);               /*~ beq.w $00B602 */
    QV_AT(0x00B5F8) qv_move_at<uint32_t>(rt, SOUND_SLOT, 0x00030040);                /*~ move.l #$00030040,$A00420 */
    // step: five frames, then 1/30 and index c = 1
    QV_AT(0x00B602) qv_addi_at<uint16_t>(rt, 1, COUNT_C);                            /*~ addq.w #1,$100F32 */
    QV_AT(0x00B608) qv_cmpi_at<uint16_t>(rt, 5, COUNT_C);                            /*~ cmpi.w #5,$100F32 */
    QV_AT(0x00B610) QV_BCC(qv_cond(c, QV_CC_PL), 0x00B610, 0x00B622);               /*~ bpl.w $00B622 */
    QV_AT(0x00B614) qv_clr_at<uint16_t>(rt, INDEX_B);                                /*~ clr.w $100E04 */
    QV_AT(0x00B61A) qv_clr_at<uint16_t>(rt, COUNT_B);                                /*~ clr.w $100F30 */
    QV_AT(0x00B620) QV_RTS(0x00B620);                                                // rts
    QV_AT(0x00B622) qv_clr_at<uint16_t>(rt, COUNT_C);                                /*~ clr.w $100F32 */
    QV_AT(0x00B628) qv_move_at<uint16_t>(rt, CMD, 1);                                /*~ move.w #1,$900000 */
    QV_AT(0x00B630) qv_move_at<uint16_t>(rt, SUB, 0x1E);                             /*~ move.w #$1E,$900002 */
    QV_AT(0x00B638) qv_move_at<uint16_t>(rt, INDEX_C, 1);                            /*~ move.w #1,$100E12 */
    QV_AT(0x00B640) QV_RTS(0x00B640);                                                // rts
    QV_END(master_attract_s28_b)
}
const uint32_t s28_b_cases[] = {
    0x00B57E, 0x00B584, 0x00B58A, 0x00B592, 0x00B598, 0x00B59C, 0x00B5A4, 0x00B5AA, 0x00B5AE, 0x00B5B2, 0x00B5BA,
    0x00B5C2, 0x00B5CA, 0x00B5D2, 0x00B5D8, 0x00B5DC, 0x00B5E4, 0x00B5EA, 0x00B5F0, 0x00B5F4, 0x00B5F8, 0x00B602,
    0x00B608, 0x00B610, 0x00B614, 0x00B61A, 0x00B620, 0x00B622, 0x00B628, 0x00B630, 0x00B638, 0x00B640};

uint32_t master_attract_s30(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x00B642)
    QV_AT(0x00B642) qv_move_at<uint16_t>(rt, SCREEN_WORD, 2);                        /*~ move.w #2,$900220 */
    QV_AT(0x00B64A) qv_move_at<uint16_t>(rt, CMD, 1);                                /*~ move.w #1,$900000 */
    QV_AT(0x00B652) qv_move_at<uint16_t>(rt, SUB, 0x1E);                             /*~ move.w #$1E,$900002 */
    QV_AT(0x00B65A) qv_move_at<uint16_t>(rt, 0x101210, 49);                          /*~ move.w #49,$101210 */
    QV_AT(0x00B662) qv_move_at<uint16_t>(rt, 0x101212, 1);                           /*~ move.w #1,$101212 */
    QV_AT(0x00B66A) QV_JSR(0x00B66A, 0x00B670, SCREEN_NOP);                          /*~ jsr $0052E8 */
    QV_AT(0x00B670) QV_RTS(0x00B670);                                                // rts
    QV_END(master_attract_s30)
}
const uint32_t s30_cases[] = {0x00B642, 0x00B64A, 0x00B652, 0x00B65A, 0x00B662, 0x00B66A, 0x00B670};

#define ATTRACT_FN(fn, cases, entry, last, n) {#fn, entry, last, n, fn, cases, std::size(cases)}

}  // namespace

extern const qv_fn_desc master_attract_screens_fns[] = {
    ATTRACT_FN(master_attract_s44, s44_cases, 0x008E02, 0x008E5C, 15),
    ATTRACT_FN(master_attract_s37, s37_cases, 0x008E60, 0x008EB0, 15),
    ATTRACT_FN(master_attract_s36, s36_cases, 0x008EB4, 0x008EC4, 3),
    ATTRACT_FN(master_attract_timer, timer_cases, 0x008EDC, 0x008F12, 10),
    ATTRACT_FN(master_attract_presets, presets_cases, 0x009352, 0x00941C, 29),
    ATTRACT_FN(master_select_reset_all, select_reset_cases, 0x00941E, 0x009430, 4),
    ATTRACT_FN(master_attract_c3_s12_a, c3_a_cases, 0x009448, 0x0094BE, 21),
    ATTRACT_FN(master_attract_s28_a, s28_a_cases, 0x00B426, 0x00B4D2, 29),
    ATTRACT_FN(master_attract_s29, s29_cases, 0x00B4D4, 0x00B4F2, 5),
    ATTRACT_FN(master_attract_c3_s12_b, c3_b_cases, 0x00B4F4, 0x00B57C, 23),
    ATTRACT_FN(master_attract_s28_b, s28_b_cases, 0x00B57E, 0x00B640, 32),
    ATTRACT_FN(master_attract_s30, s30_cases, 0x00B642, 0x00B670, 7),
};
extern const uint32_t master_attract_screens_fns_n = std::size(master_attract_screens_fns);
