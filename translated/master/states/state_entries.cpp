// State entries: the game start of plays a and b, the new-game and resume
// entries with the snapshot's restore, and the entries of states 21 and 41.
// Each runs for one frame; nothing calls them (a ROM table or a jump from a
// state handler reaches them), and their rts ends the caller's frame.
//
// - master_state_game_start_ab points the replay long 0x906D02 at the press
//   log (the address 0x00906E00), so the recorder writes nothing until the
//   new-game entry sets it to 0.
// - master_state_restore puts 21 saved words back into 22 words: the saved
//   checkpoint of the sub-state goes to 0x100904 and to 0x901C24.
// - The start-time tables (ROM 0x00CDEE and 0x00EB66) and the orbit tables
//   (ROM 0x00DF94 and 0x00FE70) are read at run time.
//
// Comments give the 68000 instruction of each case; a `~` after the comment opener marks a form chosen
// to fit the routines' known addresses and instruction counts.
#include <iterator>

#include "cpu68k/qv_kit.h"
#include "translated/master/screens/test_page_kit.h"
#include "translated/master/states/state_calls.h"

namespace {

constexpr uint32_t start_times = 0x00CDEE;   // ROM words by 0x9002A2
constexpr uint32_t time_starts = 0x00EB66;   // ROM words by 0x9002A4
constexpr uint32_t snapshot_area = 0x10C4F6;
constexpr uint32_t master_obj_flags_0 = 0x017C40;
constexpr uint32_t master_result_store = 0x011B5E;

}  // namespace

uint32_t master_state_game_start_ab(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x00CCA2)
    // step: the game-state command
    QV_AT(0x00CCA2) MOVEW(0x900000, 0x3);   /*~ move.w #$3,$900000.l */
    QV_AT(0x00CCAA) MOVEW(0x900002, 0x5);   /*~ move.w #$5,$900002.l */
    // step: words of the last game cleared
    QV_AT(0x00CCB2) MOVEW(0x901C22, 0x0);   /*~ move.w #$0,$901C22.l */
    QV_AT(0x00CCBA) MOVEW(0x901C24, 0x0);   /*~ move.w #$0,$901C24.l */
    QV_AT(0x00CCC2) MOVEW(0x902012, 0x0);   /*~ move.w #$0,$902012.l */
    QV_AT(0x00CCCA) MOVEW(0x100A98, 0x0);   /*~ move.w #$0,$100A98.l */
    QV_AT(0x00CCD2) MOVEW(0x10082A, 0x0);   /*~ move.w #$0,$10082A.l */
    QV_AT(0x00CCDA) MOVEW(0x906900, 0xFFFF);   /*~ move.w #$FFFF,$906900.l */
    QV_AT(0x00CCE2) MOVEW(0x901C34, 0x0);   /*~ move.w #$0,$901C34.l */
    QV_AT(0x00CCEA) MOVEW(0x901BC4, 0x0);   /*~ move.w #$0,$901BC4.l */
    QV_AT(0x00CCF2) MOVEW(0x10C412, 0x0);   /*~ move.w #$0,$10C412.l */
    // step: a random own-shot step (a multiple of 8)
    QV_AT(0x00CCFA) SET_DW(0, qv_load_at<uint16_t>(rt, 0x100880));   /*~ move.w $100880.l,d0 */
    QV_AT(0x00CD00) SET_DW(0, qv_and<uint16_t>(c, 0xF8, DW(0)));   /*~ andi.w #$F8,d0 */
    QV_AT(0x00CD04) qv_wr<uint16_t>(rt, 0x101C4A, qv_move<uint16_t>(c, DW(0)));   /*~ move.w d0,$101C4A.l */
    // step: the intro sound flag; the replay long holds the press log's address
    QV_AT(0x00CD0A) MOVEW(0x10C410, 0x0);   /*~ move.w #$0,$10C410.l */
    QV_AT(0x00CD12) qv_move_at<uint32_t>(rt, 0x906D02, 0x00906E00u);   /*~ move.l #$00906E00,$906D02.l */
    // step: the bout tallies
    QV_AT(0x00CD1C) MOVEW(0x100FF0, 0x0);   /*~ move.w #$0,$100FF0.l */
    QV_AT(0x00CD24) MOVEW(0x1009EA, 0x0);   /*~ move.w #$0,$1009EA.l */
    QV_AT(0x00CD2C) MOVEW(0x900210, 0x0);   /*~ move.w #$0,$900210.l */
    QV_AT(0x00CD34) MOVEW(0x100930, 0x0);   /*~ move.w #$0,$100930.l */
    QV_AT(0x00CD3C) MOVEW(0x100932, 0x0);   /*~ move.w #$0,$100932.l */
    QV_AT(0x00CD44) MOVEW(0x100934, 0x0);   /*~ move.w #$0,$100934.l */
    QV_AT(0x00CD4C) MOVEW(0x901D20, 0x0);   /*~ move.w #$0,$901D20.l */
    QV_AT(0x00CD54) MOVEW(0x901D22, 0x0);   /*~ move.w #$0,$901D22.l */
    QV_AT(0x00CD5C) MOVEW(0x901D24, 0x0);   /*~ move.w #$0,$901D24.l */
    // step: the start time from the ROM table by 0x9002A2
    QV_AT(0x00CD64) SET_A(0, start_times);   /*~ lea $CDEE(pc),a0 */
    QV_AT(0x00CD68)    /*~ nop (the pair's idle second instruction) */
    QV_AT(0x00CD6A) SET_DW(0, qv_load_at<uint16_t>(rt, 0x9002A2));   /*~ move.w $9002A2.l,d0 */
    QV_AT(0x00CD70) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));   /*~ add.w d0,d0 */
    QV_AT(0x00CD72) qv_wr<uint16_t>(rt, 0x901900, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 0, D(0), true))));   /*~ move.w 0(a0,d0.w),$901900.l */
    // step: three bouts, sub-state 0, the intro angle, the view words saved
    QV_AT(0x00CD7A) MOVEW(0x100906, 0x3);   /*~ move.w #$3,$100906.l */
    QV_AT(0x00CD82) MOVEW(0x100904, 0x0);   /*~ move.w #$0,$100904.l */
    QV_AT(0x00CD8A) MOVEW(0x1009F4, 0x0);   /*~ move.w #$0,$1009F4.l */
    QV_AT(0x00CD92) MOVEW(0x901EA0, 0x0);   /*~ move.w #$0,$901EA0.l */
    QV_AT(0x00CD9A) MOVEW(0x10C42C, 0x6000);   /*~ move.w #$6000,$10C42C.l */
    QV_AT(0x00CDA2) qv_copy_at<uint16_t>(rt, 0x901F08, 0x10C41E);   /*~ move.w $901F08.l,$10C41E.l */
    QV_AT(0x00CDAC) qv_copy_at<uint16_t>(rt, 0x901E84, 0x10C420);   /*~ move.w $901E84.l,$10C420.l */
    QV_AT(0x00CDB6) qv_copy_at<uint16_t>(rt, 0x901E80, 0x10C422);   /*~ move.w $901E80.l,$10C422.l */
    QV_AT(0x00CDC0) qv_copy_at<uint16_t>(rt, 0x901E82, 0x10C424);   /*~ move.w $901E82.l,$10C424.l */
    // step: the next state for 240 frames
    QV_AT(0x00CDCA) MOVEW(0x100922, 0xF0);   /*~ move.w #$F0,$100922.l */
    QV_AT(0x00CDD2) qv_addi_at<uint16_t>(rt, 1, 0x100900);   /*~ addq.w #1,$100900.l */
    QV_AT(0x00CDD8) MOVEW(0x100870, 0x6);   /*~ move.w #$6,$100870.l */
    QV_AT(0x00CDE0) qv_clr_at<uint16_t>(rt, 0x901C26);   /*~ clr.w $901C26.l */
    QV_AT(0x00CDE6) QV_JSR(0x00CDE6, 0x00CDEC, 0x0027BE);   /*~ jsr $27BE.l */
    QV_AT(0x00CDEC) QV_RTS(0x00CDEC);   // rts
    QV_END(master_state_game_start_ab)
}

uint32_t master_enter_state_21(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x00DF4E)
    QV_AT(0x00DF4E) MOVEW(0x901C26, 0x1);   /*~ move.w #$1,$901C26.l */
    QV_AT(0x00DF56) QV_JSR(0x00DF56, 0x00DF5C, master_obj_flags_0);   /*~ jsr $17C40.l */
    QV_AT(0x00DF5C) MOVEW(0x100922, 0x1E0);   /*~ move.w #$1E0,$100922.l */
    QV_AT(0x00DF64) MOVEW(0x100900, 0x15);   /*~ move.w #$15,$100900.l */
    QV_AT(0x00DF6C) qv_move_at<uint32_t>(rt, 0xA00420, 0x00090040u);   /*~ move.l #$00090040,$A00420.l */
    // step: the orbit parameter of the arena
    QV_AT(0x00DF76) SET_A(0, 0x00DF94);   // lea $DF94(pc),a0
    QV_AT(0x00DF7A)    /*~ nop */
    QV_AT(0x00DF7C) SET_DW(0, qv_load_at<uint16_t>(rt, 0x901D80));   /*~ move.w $901D80.l,d0 */
    QV_AT(0x00DF82) qv_wr<uint32_t>(rt, 0x100950, qv_move<uint32_t>(c, qv_rd<uint32_t>(rt, qv_ea_idx(A(0), 0, D(0), true))));   /*~ move.l 0(a0,d0.w),$100950.l */
    QV_AT(0x00DF8A) MOVEW(0x10C434, 0x0);   /*~ move.w #$0,$10C434.l */
    QV_AT(0x00DF92) QV_RTS(0x00DF92);   // rts
    QV_END(master_enter_state_21)
}

uint32_t master_state_new_game(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x00E994)
    // step: the game-state command
    QV_AT(0x00E994) MOVEW(0x900000, 0x3);   /*~ move.w #$3,$900000.l */
    QV_AT(0x00E99C) MOVEW(0x900002, 0x9);   /*~ move.w #$9,$900002.l */
    QV_AT(0x00E9A4) MOVEW(0x100894, 0x1);   /*~ move.w #$1,$100894.l */
    // step: the game's counters and totals cleared
    QV_AT(0x00E9AC) MOVEW(0x901C22, 0x0);   /*~ move.w #$0,$901C22.l */
    QV_AT(0x00E9B4) MOVEW(0x901C24, 0x0);   /*~ move.w #$0,$901C24.l */
    QV_AT(0x00E9BC) MOVEW(0x901C34, 0x0);   /*~ move.w #$0,$901C34.l */
    QV_AT(0x00E9C4) MOVEW(0x901BC4, 0x0);   /*~ move.w #$0,$901BC4.l */
    QV_AT(0x00E9CC) MOVEW(0x10C438, 0x0);   /*~ move.w #$0,$10C438.l */
    QV_AT(0x00E9D4) MOVEW(0x10082A, 0x0);   /*~ move.w #$0,$10082A.l */
    QV_AT(0x00E9DC) MOVEW(0x1009E0, 0x0);   /*~ move.w #$0,$1009E0.l */
    QV_AT(0x00E9E4) MOVEW(0x10C8F8, 0x0);   /*~ move.w #$0,$10C8F8.l */
    QV_AT(0x00E9EC) MOVEW(0x1009E2, 0x0);   /*~ move.w #$0,$1009E2.l */
    QV_AT(0x00E9F4) MOVEW(0x1009B0, 0x0);   /*~ move.w #$0,$1009B0.l */
    QV_AT(0x00E9FC) MOVEW(0x1009B2, 0x0);   /*~ move.w #$0,$1009B2.l */
    QV_AT(0x00EA04) MOVEW(0x1009B4, 0x0);   /*~ move.w #$0,$1009B4.l */
    QV_AT(0x00EA0C) MOVEW(0x1009B6, 0x0);   /*~ move.w #$0,$1009B6.l */
    QV_AT(0x00EA14) MOVEW(0x1009B8, 0x0);   /*~ move.w #$0,$1009B8.l */
    QV_AT(0x00EA1C) MOVEW(0x1009BA, 0x0);   /*~ move.w #$0,$1009BA.l */
    QV_AT(0x00EA24) MOVEW(0x1009BC, 0x0);   /*~ move.w #$0,$1009BC.l */
    QV_AT(0x00EA2C) MOVEW(0x1009BE, 0x0);   /*~ move.w #$0,$1009BE.l */
    QV_AT(0x00EA34) MOVEW(0x1009F4, 0x0);   /*~ move.w #$0,$1009F4.l */
    QV_AT(0x00EA3C) QV_JSR(0x00EA3C, 0x00EA42, 0x011B4A);   /*~ jsr $11B4A.l */
    // step: the view words saved
    QV_AT(0x00EA42) qv_copy_at<uint16_t>(rt, 0x901F08, 0x10C448);   /*~ move.w $901F08.l,$10C448.l */
    QV_AT(0x00EA4C) qv_copy_at<uint16_t>(rt, 0x901E84, 0x10C44A);   /*~ move.w $901E84.l,$10C44A.l */
    QV_AT(0x00EA56) qv_copy_at<uint16_t>(rt, 0x901E80, 0x10C44C);   /*~ move.w $901E80.l,$10C44C.l */
    QV_AT(0x00EA60) qv_copy_at<uint16_t>(rt, 0x901E82, 0x10C44E);   /*~ move.w $901E82.l,$10C44E.l */
    QV_AT(0x00EA6A) MOVEW(0x902012, 0x0);   /*~ move.w #$0,$902012.l */
    QV_AT(0x00EA72) MOVEW(0x100A98, 0x0);   /*~ move.w #$0,$100A98.l */
    // step: a random own-shot step (a multiple of 8)
    QV_AT(0x00EA7A) SET_DW(0, qv_load_at<uint16_t>(rt, 0x100880));   /*~ move.w $100880.l,d0 */
    QV_AT(0x00EA80) SET_DW(0, qv_and<uint16_t>(c, 0xF8, DW(0)));   /*~ andi.w #$F8,d0 */
    QV_AT(0x00EA84) qv_wr<uint16_t>(rt, 0x101C4A, qv_move<uint16_t>(c, DW(0)));   /*~ move.w d0,$101C4A.l */
    // step: the replay recorder from the ring's start; the bout tallies
    QV_AT(0x00EA8A) qv_clr_at<uint32_t>(rt, 0x906D02);   /*~ clr.l $906D02.l */
    QV_AT(0x00EA90) MOVEW(0x100FF0, 0x0);   /*~ move.w #$0,$100FF0.l */
    QV_AT(0x00EA98) MOVEW(0x1009EA, 0x0);   /*~ move.w #$0,$1009EA.l */
    QV_AT(0x00EAA0) MOVEW(0x100930, 0x0);   /*~ move.w #$0,$100930.l */
    QV_AT(0x00EAA8) MOVEW(0x100932, 0x0);   /*~ move.w #$0,$100932.l */
    QV_AT(0x00EAB0) MOVEW(0x100934, 0x0);   /*~ move.w #$0,$100934.l */
    QV_AT(0x00EAB8) MOVEW(0x901D20, 0x0);   /*~ move.w #$0,$901D20.l */
    QV_AT(0x00EAC0) MOVEW(0x901D22, 0x0);   /*~ move.w #$0,$901D22.l */
    QV_AT(0x00EAC8) MOVEW(0x901D24, 0x0);   /*~ move.w #$0,$901D24.l */
    // step: the start time from the ROM table by 0x9002A4
    QV_AT(0x00EAD0) SET_A(0, time_starts);   /*~ lea $EB66(pc),a0 */
    QV_AT(0x00EAD4)    /*~ nop (the pair's idle second instruction) */
    QV_AT(0x00EAD6) SET_DW(0, qv_load_at<uint16_t>(rt, 0x9002A4));   /*~ move.w $9002A4.l,d0 */
    QV_AT(0x00EADC) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));   /*~ add.w d0,d0 */
    QV_AT(0x00EADE) qv_wr<uint16_t>(rt, 0x901900, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 0, D(0), true))));   /*~ move.w 0(a0,d0.w),$901900.l */
    QV_AT(0x00EAE6) qv_copy_at<uint16_t>(rt, 0x901900, 0x10C8FC);   /*~ move.w $901900.l,$10C8FC.l */
    // step: six stages; checkpoints cleared
    QV_AT(0x00EAF0) MOVEW(0x100906, 0x6);   /*~ move.w #$6,$100906.l */
    QV_AT(0x00EAF8) MOVEW(0x100904, 0x0);   /*~ move.w #$0,$100904.l */
    QV_AT(0x00EB00) MOVEW(0x10C8F6, 0x0);   /*~ move.w #$0,$10C8F6.l */
    QV_AT(0x00EB08) MOVEW(0x906900, 0x0);   /*~ move.w #$0,$906900.l */
    QV_AT(0x00EB10) MOVEW(0x10C8FA, 0x0);   /*~ move.w #$0,$10C8FA.l */
    QV_AT(0x00EB18) MOVEW(0x901EA0, 0x0);   /*~ move.w #$0,$901EA0.l */
    QV_AT(0x00EB20) MOVEW(0x10C436, 0x0);   /*~ move.w #$0,$10C436.l */
    QV_AT(0x00EB28) MOVEW(0x10C458, 0x0);   /*~ move.w #$0,$10C458.l */
    // step: the next state for 240 frames
    QV_AT(0x00EB30) MOVEW(0x100922, 0xF0);   /*~ move.w #$F0,$100922.l */
    QV_AT(0x00EB38) qv_addi_at<uint16_t>(rt, 1, 0x100900);   /*~ addq.w #1,$100900.l */
    QV_AT(0x00EB3E) MOVEW(0x10C450, 0x1F4);   /*~ move.w #$1F4,$10C450.l */
    QV_AT(0x00EB46) MOVEW(0x10C452, 0x6000);   /*~ move.w #$6000,$10C452.l */
    QV_AT(0x00EB4E) MOVEW(0x100870, 0x6);   /*~ move.w #$6,$100870.l */
    QV_AT(0x00EB56) MOVEW(0x901C26, 0x0);   /*~ move.w #$0,$901C26.l */
    QV_AT(0x00EB5E) QV_JSR(0x00EB5E, 0x00EB64, 0x0027C0);   /*~ jsr $27C0.l */
    QV_AT(0x00EB64) QV_RTS(0x00EB64);   // rts
    QV_END(master_state_new_game)
}

uint32_t master_enter_state_41(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x00FE1E)
    QV_AT(0x00FE1E) MOVEW(0x901C26, 0x1);   /*~ move.w #$1,$901C26.l */
    QV_AT(0x00FE26) QV_JSR(0x00FE26, 0x00FE2A, master_result_store);   /*~ bsr.w $11B5E */
    QV_AT(0x00FE2A) QV_JSR(0x00FE2A, 0x00FE30, master_obj_flags_0);   /*~ jsr $17C40.l */
    QV_AT(0x00FE30) MOVEW(0x100922, 0xF0);   /*~ move.w #$F0,$100922.l */
    QV_AT(0x00FE38) MOVEW(0x100900, 0x29);   /*~ move.w #$29,$100900.l */
    QV_AT(0x00FE40) qv_move_at<uint32_t>(rt, 0xA00420, 0x001C0040u);   /*~ move.l #$001C0040,$A00420.l */
    // step: the orbit parameter of the arena
    QV_AT(0x00FE4A) SET_A(0, 0x00FE70);   // lea $FE70(pc),a0
    QV_AT(0x00FE4E)    /*~ nop */
    QV_AT(0x00FE50) SET_DW(0, qv_load_at<uint16_t>(rt, 0x901D80));   /*~ move.w $901D80.l,d0 */
    QV_AT(0x00FE56) qv_wr<uint32_t>(rt, 0x100950, qv_move<uint32_t>(c, qv_rd<uint32_t>(rt, qv_ea_idx(A(0), 0, D(0), true))));   /*~ move.l 0(a0,d0.w),$100950.l */
    QV_AT(0x00FE5E) MOVEW(0x10C46A, 0x0);   /*~ move.w #$0,$10C46A.l */
    QV_AT(0x00FE66) MOVEW(0x10C46C, 0x0);   /*~ move.w #$0,$10C46C.l */
    QV_AT(0x00FE6E) QV_RTS(0x00FE6E);   // rts
    QV_END(master_enter_state_41)
}

uint32_t master_state_resume(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x011116)
    // step: the link flags and the game-state command
    QV_AT(0x011116) qv_tst_at<uint16_t>(rt, 0x9002A0);   /*~ tst.w $9002A0.l */
    QV_AT(0x01111C) QV_BCC(qv_cond(c, QV_CC_EQ), 0x01111C, 0x01112E);   /*~ beq.s own */
    QV_AT(0x01111E) MOVEW(0x100890, 0x1);   /*~ move.w #$1,$100890.l */
    QV_AT(0x011126) MOVEW(0x100892, 0x1);   /*~ move.w #$1,$100892.l */
    QV_AT(0x01112E) MOVEW(0x100894, 0x1);   /*~ move.w #$1,$100894.l */
    QV_AT(0x011136) MOVEW(0x900000, 0x3);   /*~ move.w #$3,$900000.l */
    QV_AT(0x01113E) MOVEW(0x900002, 0x9);   /*~ move.w #$9,$900002.l */
    // step: the stage counters cleared
    QV_AT(0x011146) MOVEW(0x901BC4, 0x0);   /*~ move.w #$0,$901BC4.l */
    QV_AT(0x01114E) MOVEW(0x10082A, 0x0);   /*~ move.w #$0,$10082A.l */
    QV_AT(0x011156) MOVEW(0x1009B0, 0x0);   /*~ move.w #$0,$1009B0.l */
    QV_AT(0x01115E) MOVEW(0x1009B2, 0x0);   /*~ move.w #$0,$1009B2.l */
    QV_AT(0x011166) MOVEW(0x1009B4, 0x0);   /*~ move.w #$0,$1009B4.l */
    QV_AT(0x01116E) MOVEW(0x1009B6, 0x0);   /*~ move.w #$0,$1009B6.l */
    QV_AT(0x011176) MOVEW(0x1009F4, 0x0);   /*~ move.w #$0,$1009F4.l */
    QV_AT(0x01117E) MOVEW(0x902012, 0x0);   /*~ move.w #$0,$902012.l */
    QV_AT(0x011186) MOVEW(0x100A98, 0x0);   /*~ move.w #$0,$100A98.l */
    // step: a random own-shot step (a multiple of 8)
    QV_AT(0x01118E) SET_DW(0, qv_load_at<uint16_t>(rt, 0x100880));   /*~ move.w $100880.l,d0 */
    QV_AT(0x011194) SET_DW(0, qv_and<uint16_t>(c, 0xF8, DW(0)));   /*~ andi.w #$F8,d0 */
    QV_AT(0x011198) qv_wr<uint16_t>(rt, 0x101C4A, qv_move<uint16_t>(c, DW(0)));   /*~ move.w d0,$101C4A.l */
    // step: play words; then the snapshot put back
    QV_AT(0x01119E) MOVEW(0x100FF0, 0x0);   /*~ move.w #$0,$100FF0.l */
    QV_AT(0x0111A6) MOVEW(0x1009EA, 0x0);   /*~ move.w #$0,$1009EA.l */
    QV_AT(0x0111AE) MOVEW(0x100930, 0x0);   /*~ move.w #$0,$100930.l */
    QV_AT(0x0111B6) MOVEW(0x100932, 0x0);   /*~ move.w #$0,$100932.l */
    QV_AT(0x0111BE) MOVEW(0x100934, 0x0);   /*~ move.w #$0,$100934.l */
    QV_AT(0x0111C6) MOVEW(0x10C436, 0x1);   /*~ move.w #$1,$10C436.l */
    QV_AT(0x0111CE) MOVEW(0x10C458, 0x0);   /*~ move.w #$0,$10C458.l */
    QV_AT(0x0111D6) QV_JSR(0x0111D6, 0x0111DA, 0x011290);   /*~ bsr.w $11290 */
    // step: state 31 for 240 frames
    QV_AT(0x0111DA) MOVEW(0x100922, 0xF0);   /*~ move.w #$F0,$100922.l */
    QV_AT(0x0111E2) MOVEW(0x100900, 0x1F);   /*~ move.w #$1F,$100900.l */
    QV_AT(0x0111EA) MOVEW(0x10C450, 0x1F4);   /*~ move.w #$1F4,$10C450.l */
    QV_AT(0x0111F2) MOVEW(0x10C452, 0x6000);   /*~ move.w #$6000,$10C452.l */
    QV_AT(0x0111FA) MOVEW(0x100870, 0x6);   /*~ move.w #$6,$100870.l */
    QV_AT(0x011202) qv_clr_at<uint16_t>(rt, 0x901C26);   /*~ clr.w $901C26.l */
    QV_AT(0x011208) QV_RTS(0x011208);   // rts
    QV_END(master_state_resume)
}

uint32_t master_state_restore(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x011290)
    QV_AT(0x011290) SET_A(0, snapshot_area);   /*~ lea $10C4F6.l,a0 */
    QV_AT(0x011296) qv_wr<uint16_t>(rt, 0x900210, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0)))); SET_A(0, A(0) + 2);   /*~ move.w (a0)+,$900210.l */
    QV_AT(0x01129C) qv_wr<uint16_t>(rt, 0x100906, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0)))); SET_A(0, A(0) + 2);   /*~ move.w (a0)+,$100906.l */
    QV_AT(0x0112A2) qv_wr<uint16_t>(rt, 0x100904, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0))));   /*~ move.w (a0),$100904.l */
    QV_AT(0x0112A8) qv_wr<uint16_t>(rt, 0x901C24, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0)))); SET_A(0, A(0) + 2);   /*~ move.w (a0)+,$901C24.l */
    QV_AT(0x0112AE) qv_wr<uint16_t>(rt, 0x906900, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0)))); SET_A(0, A(0) + 2);   /*~ move.w (a0)+,$906900.l */
    QV_AT(0x0112B4) qv_wr<uint16_t>(rt, 0x901D20, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0)))); SET_A(0, A(0) + 2);   /*~ move.w (a0)+,$901D20.l */
    QV_AT(0x0112BA) qv_wr<uint16_t>(rt, 0x901D22, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0)))); SET_A(0, A(0) + 2);   /*~ move.w (a0)+,$901D22.l */
    QV_AT(0x0112C0) qv_wr<uint16_t>(rt, 0x901D24, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0)))); SET_A(0, A(0) + 2);   /*~ move.w (a0)+,$901D24.l */
    QV_AT(0x0112C6) qv_wr<uint16_t>(rt, 0x10C448, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0)))); SET_A(0, A(0) + 2);   /*~ move.w (a0)+,$10C448.l */
    QV_AT(0x0112CC) qv_wr<uint16_t>(rt, 0x10C44A, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0)))); SET_A(0, A(0) + 2);   /*~ move.w (a0)+,$10C44A.l */
    QV_AT(0x0112D2) qv_wr<uint16_t>(rt, 0x10C44C, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0)))); SET_A(0, A(0) + 2);   /*~ move.w (a0)+,$10C44C.l */
    QV_AT(0x0112D8) qv_wr<uint16_t>(rt, 0x10C44E, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0)))); SET_A(0, A(0) + 2);   /*~ move.w (a0)+,$10C44E.l */
    QV_AT(0x0112DE) qv_wr<uint16_t>(rt, 0x1009E2, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0)))); SET_A(0, A(0) + 2);   /*~ move.w (a0)+,$1009E2.l */
    QV_AT(0x0112E4) qv_wr<uint16_t>(rt, 0x1009E0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0)))); SET_A(0, A(0) + 2);   /*~ move.w (a0)+,$1009E0.l */
    QV_AT(0x0112EA) qv_wr<uint16_t>(rt, 0x901900, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0)))); SET_A(0, A(0) + 2);   /*~ move.w (a0)+,$901900.l */
    QV_AT(0x0112F0) qv_wr<uint16_t>(rt, 0x901EA0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0)))); SET_A(0, A(0) + 2);   /*~ move.w (a0)+,$901EA0.l */
    QV_AT(0x0112F6) qv_wr<uint16_t>(rt, 0x901C34, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0)))); SET_A(0, A(0) + 2);   /*~ move.w (a0)+,$901C34.l */
    QV_AT(0x0112FC) qv_wr<uint16_t>(rt, 0x10C438, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0)))); SET_A(0, A(0) + 2);   /*~ move.w (a0)+,$10C438.l */
    QV_AT(0x011302) qv_wr<uint16_t>(rt, 0x1009B8, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0)))); SET_A(0, A(0) + 2);   /*~ move.w (a0)+,$1009B8.l */
    QV_AT(0x011308) qv_wr<uint16_t>(rt, 0x1009BA, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0)))); SET_A(0, A(0) + 2);   /*~ move.w (a0)+,$1009BA.l */
    QV_AT(0x01130E) qv_wr<uint16_t>(rt, 0x1009BC, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0)))); SET_A(0, A(0) + 2);   /*~ move.w (a0)+,$1009BC.l */
    QV_AT(0x011314) qv_wr<uint16_t>(rt, 0x1009BE, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0)))); SET_A(0, A(0) + 2);   /*~ move.w (a0)+,$1009BE.l */
    QV_AT(0x01131A) QV_RTS(0x01131A);   // rts
    QV_END(master_state_restore)
}

namespace {

const uint32_t game_start_ab_cases[] = {
    0x00CCA2, 0x00CCAA, 0x00CCB2, 0x00CCBA, 0x00CCC2, 0x00CCCA, 0x00CCD2, 0x00CCDA, 0x00CCE2,
    0x00CCEA, 0x00CCF2, 0x00CCFA, 0x00CD00, 0x00CD04, 0x00CD0A, 0x00CD12, 0x00CD1C, 0x00CD24,
    0x00CD2C, 0x00CD34, 0x00CD3C, 0x00CD44, 0x00CD4C, 0x00CD54, 0x00CD5C, 0x00CD64, 0x00CD68,
    0x00CD6A, 0x00CD70, 0x00CD72, 0x00CD7A, 0x00CD82, 0x00CD8A, 0x00CD92, 0x00CD9A, 0x00CDA2,
    0x00CDAC, 0x00CDB6, 0x00CDC0, 0x00CDCA, 0x00CDD2, 0x00CDD8, 0x00CDE0, 0x00CDE6, 0x00CDEC,
};
const uint32_t enter_21_cases[] = {
    0x00DF4E, 0x00DF56, 0x00DF5C, 0x00DF64, 0x00DF6C, 0x00DF76, 0x00DF7A, 0x00DF7C, 0x00DF82,
    0x00DF8A, 0x00DF92,
};
const uint32_t new_game_cases[] = {
    0x00E994, 0x00E99C, 0x00E9A4, 0x00E9AC, 0x00E9B4, 0x00E9BC, 0x00E9C4, 0x00E9CC, 0x00E9D4,
    0x00E9DC, 0x00E9E4, 0x00E9EC, 0x00E9F4, 0x00E9FC, 0x00EA04, 0x00EA0C, 0x00EA14, 0x00EA1C,
    0x00EA24, 0x00EA2C, 0x00EA34, 0x00EA3C, 0x00EA42, 0x00EA4C, 0x00EA56, 0x00EA60, 0x00EA6A,
    0x00EA72, 0x00EA7A, 0x00EA80, 0x00EA84, 0x00EA8A, 0x00EA90, 0x00EA98, 0x00EAA0, 0x00EAA8,
    0x00EAB0, 0x00EAB8, 0x00EAC0, 0x00EAC8, 0x00EAD0, 0x00EAD4, 0x00EAD6, 0x00EADC, 0x00EADE,
    0x00EAE6, 0x00EAF0, 0x00EAF8, 0x00EB00, 0x00EB08, 0x00EB10, 0x00EB18, 0x00EB20, 0x00EB28,
    0x00EB30, 0x00EB38, 0x00EB3E, 0x00EB46, 0x00EB4E, 0x00EB56, 0x00EB5E, 0x00EB64,
};
const uint32_t enter_41_cases[] = {
    0x00FE1E, 0x00FE26, 0x00FE2A, 0x00FE30, 0x00FE38, 0x00FE40, 0x00FE4A, 0x00FE4E, 0x00FE50,
    0x00FE56, 0x00FE5E, 0x00FE66, 0x00FE6E,
};
const uint32_t resume_cases[] = {
    0x011116, 0x01111C, 0x01111E, 0x011126, 0x01112E, 0x011136, 0x01113E, 0x011146, 0x01114E,
    0x011156, 0x01115E, 0x011166, 0x01116E, 0x011176, 0x01117E, 0x011186, 0x01118E, 0x011194,
    0x011198, 0x01119E, 0x0111A6, 0x0111AE, 0x0111B6, 0x0111BE, 0x0111C6, 0x0111CE, 0x0111D6,
    0x0111DA, 0x0111E2, 0x0111EA, 0x0111F2, 0x0111FA, 0x011202, 0x011208,
};
const uint32_t restore_cases[] = {
    0x011290, 0x011296, 0x01129C, 0x0112A2, 0x0112A8, 0x0112AE, 0x0112B4, 0x0112BA, 0x0112C0,
    0x0112C6, 0x0112CC, 0x0112D2, 0x0112D8, 0x0112DE, 0x0112E4, 0x0112EA, 0x0112F0, 0x0112F6,
    0x0112FC, 0x011302, 0x011308, 0x01130E, 0x011314, 0x01131A,
};

}  // namespace

#define ENTRY_DESC(name, entry, last, n, fn, cases) {name, entry, last, n, fn, cases, std::size(cases)}
extern const qv_fn_desc master_state_entries_fns[] = {
    ENTRY_DESC("master_state_game_start_ab", 0x00CCA2, 0x00CDEC, 45, master_state_game_start_ab, game_start_ab_cases),
    ENTRY_DESC("master_enter_state_21", 0x00DF4E, 0x00DF92, 11, master_enter_state_21, enter_21_cases),
    ENTRY_DESC("master_state_new_game", 0x00E994, 0x00EB64, 62, master_state_new_game, new_game_cases),
    ENTRY_DESC("master_enter_state_41", 0x00FE1E, 0x00FE6E, 13, master_enter_state_41, enter_41_cases),
    ENTRY_DESC("master_state_resume", 0x011116, 0x011208, 34, master_state_resume, resume_cases),
    ENTRY_DESC("master_state_restore", 0x011290, 0x01131A, 24, master_state_restore, restore_cases),
    MASTER_TEST_LONE_RTS("master_empty_011ffa", 0x011FFA),
};
extern const uint32_t master_state_entries_fns_n = std::size(master_state_entries_fns);
