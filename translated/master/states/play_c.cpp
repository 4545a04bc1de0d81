// Play state c and the run-out states of its family.
//
// master_state_play_c runs the frame of play (own vehicle, object kinds,
// shots, items, hits, targets), writes every display list, records the frame
// for playback, feeds the dual-port RAM, publishes the HUD words, and then
// tests three ends in a fixed priority: no record running (stage cleared,
// with the results stored and the time bonus added), own energy negative
// (destroyed), BCD time 0 (time over). The run-out states only draw and count
// master_state_timer down; at 0 they lead to the next stage (state 31), a
// new attempt (state 34) or the game end through master_enter_state_41.
//
// Record walks run (0x900A00) + 1 records by dbf from the signed offset
// 0x900A10 in steps of 0x100; D0 (or D4) and D7 stay across the per-record
// calls, which keep every register.
//
// Comments give the 68000 instruction of each case; a `~` after the comment opener marks a form chosen
// to fit the routine's known addresses and instruction count.
#include <iterator>

#include "cpu68k/qv_kit.h"
#include "translated/master/states/play_runs.h"

#define MOVEW(A, V) qv_move_at<uint16_t>(rt, (A), uint16_t(V))
#define CLRW(A) qv_clr_at<uint16_t>(rt, (A))
#define COPYW(F, T) qv_copy_at<uint16_t>(rt, (F), (T))

uint32_t master_state_play_c(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x00F4B8)
    // step: the hit bits of every record
    MASTER_WALK_HITS(0x00F4B8)
    // step: updates
    QV_AT(0x00F4D8) QV_JSR(0x00F4D8, 0x00F4DE, 0x0149AC);   /*~ jsr $149AC.l */
    QV_AT(0x00F4DE) QV_JSR(0x00F4DE, 0x00F4E4, 0x016CE8);   /*~ jsr $16CE8.l */
    QV_AT(0x00F4E4) QV_JSR(0x00F4E4, 0x00F4EA, 0x00B6D0);   /*~ jsr $B6D0.l */
    QV_AT(0x00F4EA) QV_JSR(0x00F4EA, 0x00F4F0, 0x02EEEE);   /*~ jsr $2EEEE.l */
    QV_AT(0x00F4F0) QV_JSR(0x00F4F0, 0x00F4F6, 0x0303F4);   /*~ jsr $303F4.l */
    QV_AT(0x00F4F6) QV_JSR(0x00F4F6, 0x00F4FC, 0x02414E);   /*~ jsr $2414E.l */
    QV_AT(0x00F4FC) QV_JSR(0x00F4FC, 0x00F502, 0x025962);   /*~ jsr $25962.l */
    QV_AT(0x00F502) QV_JSR(0x00F502, 0x00F508, 0x0263C4);   /*~ jsr $263C4.l */
    // step: the shots of every record
    MASTER_WALK_CALL2(0x00F508, 0x101C02, 0x101C04, 0x028650)
    // step: the objects' shots of every record
    MASTER_WALK_CALL(0x00F52E, 0x101C06, 0x028C9A)
    // step: pickups
    QV_AT(0x00F54E) QV_JSR(0x00F54E, 0x00F554, 0x02A2A4);   /*~ jsr $2A2A4.l */
    MASTER_WALK_CALL(0x00F554, 0x101C06, 0x02A59A)
    // step: bonus, hits, targets, display lists
    QV_AT(0x00F574) QV_JSR(0x00F574, 0x00F57A, 0x02AB90);   /*~ jsr $2AB90.l */
    QV_AT(0x00F57A) QV_JSR(0x00F57A, 0x00F580, 0x02A94E);   /*~ jsr $2A94E.l */
    QV_AT(0x00F580) QV_JSR(0x00F580, 0x00F586, 0x024894);   /*~ jsr $24894.l */
    QV_AT(0x00F586) QV_JSR(0x00F586, 0x00F58C, 0x032BA0);   /*~ jsr $32BA0.l */
    QV_AT(0x00F58C) QV_JSR(0x00F58C, 0x00F592, 0x032C5C);   /*~ jsr $32C5C.l */
    QV_AT(0x00F592) QV_JSR(0x00F592, 0x00F598, 0x032DC6);   /*~ jsr $32DC6.l */
    QV_AT(0x00F598) QV_JSR(0x00F598, 0x00F59E, 0x02BF90);   /*~ jsr $2BF90.l */
    QV_AT(0x00F59E) QV_JSR(0x00F59E, 0x00F5A4, 0x02B9E8);   /*~ jsr $2B9E8.l */
    MASTER_LIST_RUN13(0x00F5A4)
    // step: playback ring, view toggle, dual-port outputs, mailbox
    QV_AT(0x00F5F2) QV_JSR(0x00F5F2, 0x00F5F6, 0x00B7A4);   /*~ bsr.w $B7A4 */
    QV_AT(0x00F5F6) QV_JSR(0x00F5F6, 0x00F5FC, 0x003CC6);   /*~ jsr $3CC6.l */
    QV_AT(0x00F5FC) QV_JSR(0x00F5FC, 0x00F602, 0x011F12);   /*~ jsr $11F12.l */
    QV_AT(0x00F602) QV_JSR(0x00F602, 0x00F606, 0x011F4A);   /*~ bsr.w $11F4A */
    // step: frame counters and the HUD state
    QV_AT(0x00F606) qv_addi_at<uint16_t>(rt, 1, 0x1009E8);   /*~ addq.w #1,$1009E8.l */
    QV_AT(0x00F60C) qv_addi_at<uint16_t>(rt, 1, 0x1009E0);   /*~ addq.w #1,$1009E0.l */
    QV_AT(0x00F612) qv_addi_at<uint16_t>(rt, 1, 0x10090C);   /*~ addq.w #1,$10090C.l */
    QV_AT(0x00F618) SET_DW(0, qv_move<uint16_t>(c, 0));   /*~ move.w #0,d0 */
    QV_AT(0x00F61C) qv_cmpi_at<uint16_t>(rt, 60, 0x10090C);   /*~ cmpi.w #60,$10090C.l */
    QV_AT(0x00F624) QV_BCC(qv_cond(c, QV_CC_CC), 0x00F624, 0x00F62A);   /*~ bcc.s hud */
    QV_AT(0x00F626) SET_DW(0, qv_move<uint16_t>(c, 2));   /*~ move.w #2,d0 */
    QV_AT(0x00F62A) qv_wr<uint16_t>(rt, 0x901C00, qv_move<uint16_t>(c, DW(0)));   /*~ move.w d0,$901C00.l */
    QV_AT(0x00F630) COPYW(0x905122, 0x901D04);   /*~ move.w $905122.l,$901D04.l */
    // step: stage 5: the warning request once while the second gauge is below 0x200
    QV_AT(0x00F63A) qv_cmpi_at<uint16_t>(rt, 5, 0x100904);   /*~ cmpi.w #5,$100904.l */
    QV_AT(0x00F642) QV_BCC(qv_cond(c, QV_CC_NE), 0x00F642, 0x00F668);   /*~ bne.s s14 */
    QV_AT(0x00F644) qv_tst_at<uint16_t>(rt, 0x10C458);   /*~ tst.w $10C458.l */
    QV_AT(0x00F64A) QV_BCC(qv_cond(c, QV_CC_NE), 0x00F64A, 0x00F668);   /*~ bne.s s14 */
    QV_AT(0x00F64C) qv_cmpi_at<uint16_t>(rt, 512, 0x901D04);   /*~ cmpi.w #512,$901D04.l */
    QV_AT(0x00F654) QV_BCC(qv_cond(c, QV_CC_CC), 0x00F654, 0x00F668);   /*~ bcc.s s14 */
    QV_AT(0x00F656) qv_move_at<uint32_t>(rt, 0xA00420, 0x00450082u);   /*~ move.l #$00450082,$A00420.l */
    QV_AT(0x00F660) MOVEW(0x10C458, 0x1);   /*~ move.w #$1,$10C458.l */
    // step: the first running record ends the scan
    QV_AT(0x00F668) SET_A(2, 0x904000);   /*~ lea $904000.l,a2 */
    QV_AT(0x00F66E) SET_DW(4, qv_load_at<uint16_t>(rt, 0x900A10));   /*~ move.w $900A10.l,d4 */
    QV_AT(0x00F674) SET_DW(7, qv_load_at<uint16_t>(rt, 0x900A00));   /*~ move.w $900A00.l,d7 */
    QV_AT(0x00F67A) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 20, D(4), true))));   /*~ move.w 20(a2,d4.w),d0 */
    QV_AT(0x00F67E) SET_DW(0, qv_and<uint16_t>(c, 1, DW(0)));   /*~ andi.w #1,d0 */
    QV_AT(0x00F682) QV_BCC(qv_cond(c, QV_CC_NE), 0x00F682, 0x00F79E);   /*~ bne.w s16 */
    QV_AT(0x00F686) SET_DW(4, qv_add<uint16_t>(c, 0x100, DW(4)));   /*~ addi.w #$100,d4 */
    QV_AT(0x00F68A) QV_DBCC(QV_CC_F, 7, 0x00F68A, 0x00F67A);   /*~ dbf d7,scan */
    // step: no record running: stage cleared
    QV_AT(0x00F68E) MOVEW(0x100962, 0x0);   /*~ move.w #$0,$100962.l */
    QV_AT(0x00F696) MOVEW(0x901D70, 0x0);   /*~ move.w #$0,$901D70.l */
    QV_AT(0x00F69E) qv_addi_at<uint16_t>(rt, 1, 0x10C8F6);   /*~ addq.w #1,$10C8F6.l */
    QV_AT(0x00F6A4) qv_addi_at<uint16_t>(rt, 1, 0x901D20);   /*~ addq.w #1,$901D20.l */
    QV_AT(0x00F6AA) QV_JSR(0x00F6AA, 0x00F6B0, 0x011BEA);   /*~ jsr $11BEA.l */
    QV_AT(0x00F6B0) QV_JSR(0x00F6B0, 0x00F6B4, 0x011B9C);   /*~ bsr.w $11B9C */
    QV_AT(0x00F6B4) QV_JSR(0x00F6B4, 0x00F6B8, 0x011B5E);   /*~ bsr.w $11B5E */
    QV_AT(0x00F6B8) QV_JSR(0x00F6B8, 0x00F6BC, 0x0110A4);   /*~ bsr.w $110A4 */
    QV_AT(0x00F6BC) qv_addi_at<uint16_t>(rt, 16, 0x10C8FA);   /*~ addi.w #16,$10C8FA.l */
    QV_AT(0x00F6C4) CLRW(0x1009E0);   /*~ clr.w $1009E0.l */
    QV_AT(0x00F6CA) CLRW(0x1009E2);   /*~ clr.w $1009E2.l */
    QV_AT(0x00F6D0) CLRW(0x1009B8);   /*~ clr.w $1009B8.l */
    QV_AT(0x00F6D6) CLRW(0x1009BA);   /*~ clr.w $1009BA.l */
    QV_AT(0x00F6DC) CLRW(0x1009BC);   /*~ clr.w $1009BC.l */
    QV_AT(0x00F6E2) CLRW(0x1009BE);   /*~ clr.w $1009BE.l */
    QV_AT(0x00F6E8) CLRW(0x1009F4);   /*~ clr.w $1009F4.l */
    QV_AT(0x00F6EE) COPYW(0x901900, 0x10C8FC);   /*~ move.w $901900.l,$10C8FC.l */
    // step: the time bonus: two packed-BCD additions, the carry out of the high byte lost
    QV_AT(0x00F6F8) SET_A(0, 0x10C8FE);   /*~ lea $10C8FE.l,a0 */
    QV_AT(0x00F6FE) SET_A(1, 0x00F908);   /*~ lea $F908(pc),a1 */
    QV_AT(0x00F702)    /*~ nop */
    QV_AT(0x00F704) SET_DW(0, qv_load_at<uint16_t>(rt, 0x9002A4));   /*~ move.w $9002A4.l,d0 */
    QV_AT(0x00F70A) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));   /*~ add.w d0,d0 */
    QV_AT(0x00F70C) SET_A(1, A(1) + qv_sx16(DW(0)));   /*~ adda.w d0,a1 */
    QV_AT(0x00F70E) FX = 0;   /*~ andi.b #$EF,ccr */
    QV_AT(0x00F712) SET_A(0, A(0) - 1); SET_A(1, A(1) - 1); qv_wr<uint8_t>(rt, A(0), qv_abcd(c, qv_rd<uint8_t>(rt, A(1)), qv_rd<uint8_t>(rt, A(0))));   // abcd -(a1),-(a0)
    QV_AT(0x00F714) SET_A(0, A(0) - 1); SET_A(1, A(1) - 1); qv_wr<uint8_t>(rt, A(0), qv_abcd(c, qv_rd<uint8_t>(rt, A(1)), qv_rd<uint8_t>(rt, A(0))));   // abcd -(a1),-(a0)
    QV_AT(0x00F716) MOVEW(0x102048, 0x1);   /*~ move.w #$1,$102048.l */
    QV_AT(0x00F71E) MOVEW(0x100922, 0xD2);   /*~ move.w #$D2,$100922.l */
    QV_AT(0x00F726) MOVEW(0x100960, 0x0);   /*~ move.w #$0,$100960.l */
    QV_AT(0x00F72E) MOVEW(0x100964, 0x0);   /*~ move.w #$0,$100964.l */
    QV_AT(0x00F736) MOVEW(0x900F80, 0x2);   /*~ move.w #$2,$900F80.l */
    MASTER_VIEW_SAVE_B(0x00F73E)
    QV_AT(0x00F766) COPYW(0x102200, 0x10C454);   /*~ move.w $102200.l,$10C454.l */
    QV_AT(0x00F770) COPYW(0x102202, 0x10C456);   /*~ move.w $102202.l,$10C456.l */
    QV_AT(0x00F77A) qv_cmpi_at<uint16_t>(rt, 5, 0x100904);   /*~ cmpi.w #5,$100904.l */
    QV_AT(0x00F782) QV_BCC(qv_cond(c, QV_CC_NE), 0x00F782, 0x00F794);   /*~ bne.s c_k */
    QV_AT(0x00F784) MOVEW(0x100890, 0x0);   /*~ move.w #$0,$100890.l */
    QV_AT(0x00F78C) MOVEW(0x100894, 0x0);   /*~ move.w #$0,$100894.l */
    QV_AT(0x00F794) qv_addi_at<uint16_t>(rt, 1, 0x100900);   /*~ addq.w #1,$100900.l */
    QV_AT(0x00F79A) QV_GOTO(0x00F79A, 0x00F904);   /*~ bra.w last */
    // step: energy negative: destroyed
    QV_AT(0x00F79E) qv_tst_at<uint16_t>(rt, 0x901D02);   /*~ tst.w $901D02.l */
    QV_AT(0x00F7A4) QV_BCC(qv_cond(c, QV_CC_PL), 0x00F7A4, 0x00F858);   /*~ bpl.w s17 */
    QV_AT(0x00F7A8) MOVEW(0x900F8C, 0x2);   /*~ move.w #$2,$900F8C.l */
    QV_AT(0x00F7B0) MOVEW(0x100962, 0x1);   /*~ move.w #$1,$100962.l */
    QV_AT(0x00F7B8) MOVEW(0x901D70, 0x1);   /*~ move.w #$1,$901D70.l */
    QV_AT(0x00F7C0) qv_addi_at<uint16_t>(rt, 1, 0x901D22);   /*~ addq.w #1,$901D22.l */
    QV_AT(0x00F7C6) QV_JSR(0x00F7C6, 0x00F7CA, 0x011B9C);   /*~ bsr.w $11B9C */
    QV_AT(0x00F7CA) COPYW(0x901900, 0x10C8FC);   /*~ move.w $901900.l,$10C8FC.l */
    QV_AT(0x00F7D4) MOVEW(0x102048, 0x1);   /*~ move.w #$1,$102048.l */
    QV_AT(0x00F7DC) MOVEW(0x10C446, 0x78);   /*~ move.w #$78,$10C446.l */
    QV_AT(0x00F7E4) MOVEW(0x100922, 0xB4);   /*~ move.w #$B4,$100922.l */
    QV_AT(0x00F7EC) MOVEW(0x100960, 0x1);   /*~ move.w #$1,$100960.l */
    QV_AT(0x00F7F4) MOVEW(0x100964, 0x0);   /*~ move.w #$0,$100964.l */
    MASTER_VIEW_SAVE_B(0x00F7FC)
    QV_AT(0x00F824) MOVEW(0x10C454, 0x40);   /*~ move.w #$40,$10C454.l */
    QV_AT(0x00F82C) MOVEW(0x10C456, 0x0);   /*~ move.w #$0,$10C456.l */
    QV_AT(0x00F834) qv_cmpi_at<uint16_t>(rt, 21, 0x901900);   /*~ cmpi.w #21,$901900.l */
    QV_AT(0x00F83C) QV_BCC(qv_cond(c, QV_CC_CC), 0x00F83C, 0x00F84E);   /*~ bcc.s d_k */
    QV_AT(0x00F83E) MOVEW(0x100890, 0x0);   /*~ move.w #$0,$100890.l */
    QV_AT(0x00F846) MOVEW(0x100894, 0x0);   /*~ move.w #$0,$100894.l */
    QV_AT(0x00F84E) qv_addi_at<uint16_t>(rt, 1, 0x100900);   /*~ addq.w #1,$100900.l */
    QV_AT(0x00F854) QV_GOTO(0x00F854, 0x00F904);   /*~ bra.w last */
    // step: time 0: time over; else play goes on
    QV_AT(0x00F858) qv_tst_at<uint16_t>(rt, 0x901900);   /*~ tst.w $901900.l */
    QV_AT(0x00F85E) QV_BCC(qv_cond(c, QV_CC_NE), 0x00F85E, 0x00F904);   /*~ bne.w last */
    QV_AT(0x00F862) MOVEW(0x100890, 0x0);   /*~ move.w #$0,$100890.l */
    QV_AT(0x00F86A) MOVEW(0x100894, 0x0);   /*~ move.w #$0,$100894.l */
    QV_AT(0x00F872) qv_move_at<uint32_t>(rt, 0xA0043C, 0x00250040u);   /*~ move.l #$00250040,$A0043C.l */
    QV_AT(0x00F87C) qv_move_at<uint32_t>(rt, 0xA00420, 0x001E0040u);   /*~ move.l #$001E0040,$A00420.l */
    QV_AT(0x00F886) MOVEW(0x100962, 0x3);   /*~ move.w #$3,$100962.l */
    QV_AT(0x00F88E) QV_JSR(0x00F88E, 0x00F892, 0x011B9C);   /*~ bsr.w $11B9C */
    QV_AT(0x00F892) MOVEW(0x901D70, 0x3);   /*~ move.w #$3,$901D70.l */
    QV_AT(0x00F89A) MOVEW(0x901D74, 0x1);   /*~ move.w #$1,$901D74.l */
    QV_AT(0x00F8A2) MOVEW(0x900002, 0x8);   /*~ move.w #$8,$900002.l */
    QV_AT(0x00F8AA) MOVEW(0x100922, 0xB4);   /*~ move.w #$B4,$100922.l */
    QV_AT(0x00F8B2) MOVEW(0x100960, 0x0);   /*~ move.w #$0,$100960.l */
    QV_AT(0x00F8BA) MOVEW(0x100964, 0x0);   /*~ move.w #$0,$100964.l */
    MASTER_VIEW_SAVE_B(0x00F8C2)
    QV_AT(0x00F8EA) COPYW(0x102200, 0x10C454);   /*~ move.w $102200.l,$10C454.l */
    QV_AT(0x00F8F4) COPYW(0x102202, 0x10C456);   /*~ move.w $102202.l,$10C456.l */
    QV_AT(0x00F8FE) qv_addi_at<uint16_t>(rt, 1, 0x100900);   /*~ addq.w #1,$100900.l */
    QV_AT(0x00F904) QV_RTS(0x00F904);   // rts
    QV_END(master_state_play_c)
}

uint32_t master_state_stage_clear_b(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x00FD14)
    // step: presets
    QV_AT(0x00FD14) MOVEW(0x100870, 0x6);   /*~ move.w #$6,$100870.l */
    MASTER_RUNOUT_HOLD(0x00FD1C)
    // step: view, controls clear, list-output run
    MASTER_RUNOUT_VIEW(0x00FD34)
    QV_AT(0x00FD4C) QV_JSR(0x00FD4C, 0x00FD52, 0x02BF22);   /*~ jsr $2BF22.l */
    MASTER_LIST_RUN13(0x00FD52)
    // step: count down; at 0 the next stage
    QV_AT(0x00FDA0) qv_subi_at<uint16_t>(rt, 1, 0x100922);   /*~ subq.w #1,$100922.l */
    QV_AT(0x00FDA6) QV_BCC(qv_cond(c, QV_CC_NE), 0x00FDA6, 0x00FE1C);   /*~ bne.w last */
    QV_AT(0x00FDAA) MOVEW(0x100900, 0x1F);   /*~ move.w #$1F,$100900.l */
    QV_AT(0x00FDB2) MOVEW(0x900002, 0x9);   /*~ move.w #$9,$900002.l */
    QV_AT(0x00FDBA) MOVEW(0x100922, 0x100);   /*~ move.w #$100,$100922.l */
    QV_AT(0x00FDC2) MOVEW(0x10C450, 0x1F4);   /*~ move.w #$1F4,$10C450.l */
    QV_AT(0x00FDCA) MOVEW(0x10C452, 0x6000);   /*~ move.w #$6000,$10C452.l */
    QV_AT(0x00FDD2) qv_addi_at<uint16_t>(rt, 1, 0x100904);   /*~ addq.w #1,$100904.l */
    QV_AT(0x00FDD8) qv_addi_at<uint16_t>(rt, 16, 0x906900);   /*~ addi.w #16,$906900.l */
    QV_AT(0x00FDE0) MOVEW(0x1009B0, 0x0);   /*~ move.w #$0,$1009B0.l */
    QV_AT(0x00FDE8) MOVEW(0x1009B2, 0x0);   /*~ move.w #$0,$1009B2.l */
    QV_AT(0x00FDF0) MOVEW(0x1009B4, 0x0);   /*~ move.w #$0,$1009B4.l */
    QV_AT(0x00FDF8) MOVEW(0x1009B6, 0x0);   /*~ move.w #$0,$1009B6.l */
    QV_AT(0x00FE00) SET_A(0, 0x00F35C);   /*~ lea $F35C(pc),a0 */
    QV_AT(0x00FE04) SET_DW(0, qv_load_at<uint16_t>(rt, 0x100904));   /*~ move.w $100904.l,d0 */
    QV_AT(0x00FE0A) SET_DW(0, qv_sub<uint16_t>(c, 1, DW(0)));   /*~ subq.w #1,d0 */
    QV_AT(0x00FE0C) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));   /*~ add.w d0,d0 */
    QV_AT(0x00FE0E) MOVEW(0x900300, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 0, D(0), true)));   /*~ move.w 0(a0,d0.w),$900300.l */
    QV_AT(0x00FE16) qv_addi_at<uint16_t>(rt, 1, 0x901C22);   /*~ addq.w #1,$901C22.l */
    QV_AT(0x00FE1C) QV_RTS(0x00FE1C);   // rts
    QV_END(master_state_stage_clear_b)
}

uint32_t master_state_destroyed_b(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x00FE80)
    // step: presets; at 120 the end flag and sound request 0x23
    QV_AT(0x00FE80) MOVEW(0x100870, 0x2);   /*~ move.w #$2,$100870.l */
    MASTER_RUNOUT_HOLD(0x00FE88)
    QV_AT(0x00FEA0) qv_cmpi_at<uint16_t>(rt, 120, 0x100922);   /*~ cmpi.w #120,$100922.l */
    QV_AT(0x00FEA8) QV_BCC(qv_cond(c, QV_CC_NE), 0x00FEA8, 0x00FEBE);   /*~ bne.w view */
    QV_AT(0x00FEAC) MOVEW(0x901D74, 0x1);   /*~ move.w #$1,$901D74.l */
    QV_AT(0x00FEB4) qv_move_at<uint32_t>(rt, 0xA0043C, 0x00230040u);   /*~ move.l #$00230040,$A0043C.l */
    MASTER_RUNOUT_VIEW(0x00FEBE)
    // step: controls clear, or HUD mode 3, the wreck and its debris
    QV_AT(0x00FED6) qv_tst_at<uint16_t>(rt, 0x100960);   /*~ tst.w $100960.l */
    QV_AT(0x00FEDC) QV_BCC(qv_cond(c, QV_CC_NE), 0x00FEDC, 0x00FEE6);   /*~ bne.s wreck */
    QV_AT(0x00FEDE) QV_JSR(0x00FEDE, 0x00FEE4, 0x02BF22);   /*~ jsr $2BF22.l */
    QV_AT(0x00FEE4) QV_GOTO(0x00FEE4, 0x00FEFA);   /*~ bra.s list */
    QV_AT(0x00FEE6) MOVEW(0x900F8C, 0x3);   /*~ move.w #$3,$900F8C.l */
    QV_AT(0x00FEEE) QV_JSR(0x00FEEE, 0x00FEF4, 0x02C498);   /*~ jsr $2C498.l */
    QV_AT(0x00FEF4) QV_JSR(0x00FEF4, 0x00FEFA, 0x03001C);   /*~ jsr $3001C.l */
    MASTER_LIST_RUN13(0x00FEFA)
    // step: turn the view; the end-of-game request at 90 with less than 15 seconds
    QV_AT(0x00FF48) qv_tst_at<uint16_t>(rt, 0x100960);   /*~ tst.w $100960.l */
    QV_AT(0x00FF4E) QV_BCC(qv_cond(c, QV_CC_EQ), 0x00FF4E, 0x00FF62);   /*~ beq.s req */
    QV_AT(0x00FF50) qv_cmpi_at<uint16_t>(rt, 60, 0x100922);   /*~ cmpi.w #60,$100922.l */
    QV_AT(0x00FF58) QV_BCC(qv_cond(c, QV_CC_CS), 0x00FF58, 0x00FF62);   /*~ bcs.s req */
    QV_AT(0x00FF5A) qv_subi_at<uint16_t>(rt, 218, 0x100970);   /*~ subi.w #218,$100970.l */
    QV_AT(0x00FF62) qv_cmpi_at<uint16_t>(rt, 21, 0x901900);   /*~ cmpi.w #21,$901900.l */
    QV_AT(0x00FF6A) QV_BCC(qv_cond(c, QV_CC_CC), 0x00FF6A, 0x00FF80);   /*~ bcc.s count */
    QV_AT(0x00FF6C) qv_cmpi_at<uint16_t>(rt, 90, 0x100922);   /*~ cmpi.w #90,$100922.l */
    QV_AT(0x00FF74) QV_BCC(qv_cond(c, QV_CC_NE), 0x00FF74, 0x00FF80);   /*~ bne.s count */
    QV_AT(0x00FF76) qv_move_at<uint32_t>(rt, 0xA00420, 0x001E0082u);   /*~ move.l #$001E0082,$A00420.l */
    // step: count down; at 0 a new attempt, or the game end with less than 15 seconds
    QV_AT(0x00FF80) qv_subi_at<uint16_t>(rt, 1, 0x100922);   /*~ subq.w #1,$100922.l */
    QV_AT(0x00FF86) QV_BCC(qv_cond(c, QV_CC_NE), 0x00FF86, 0x00FFC4);   /*~ bne.w last */
    QV_AT(0x00FF8A) qv_cmpi_at<uint16_t>(rt, 21, 0x901900);   /*~ cmpi.w #21,$901900.l */
    QV_AT(0x00FF92) QV_JMP_CC(qv_cond(c, QV_CC_CS), 0x00FF92, 0x00FE1E);   /*~ bcs.w $FE1E */
    QV_AT(0x00FF96) MOVEW(0x100900, 0x22);   /*~ move.w #$22,$100900.l */
    QV_AT(0x00FF9E) MOVEW(0x900002, 0x10);   /*~ move.w #$10,$900002.l */
    QV_AT(0x00FFA6) MOVEW(0x901D02, 0x0);   /*~ move.w #$0,$901D02.l */
    QV_AT(0x00FFAE) MOVEW(0x901D04, 0x0);   /*~ move.w #$0,$901D04.l */
    QV_AT(0x00FFB6) MOVEW(0x901F42, 0x0);   /*~ move.w #$0,$901F42.l */
    QV_AT(0x00FFBE) qv_addi_at<uint16_t>(rt, 1, 0x901C22);   /*~ addq.w #1,$901C22.l */
    QV_AT(0x00FFC4) QV_RTS(0x00FFC4);   // rts
    QV_END(master_state_destroyed_b)
}

uint32_t master_state_time_over_b(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x00FFC6)
    QV_AT(0x00FFC6) MOVEW(0x100870, 0x6);   /*~ move.w #$6,$100870.l */
    QV_FALL(0x00FFCE);
    QV_END(master_state_time_over_b)
}

uint32_t master_state_time_over_b_run(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x00FFCE)
    // step: presets and slave sub-command 8
    MASTER_RUNOUT_HOLD(0x00FFCE)
    QV_AT(0x00FFE6) MOVEW(0x900002, 0x8);   /*~ move.w #$8,$900002.l */
    // step: view, controls clear, list-output run
    MASTER_RUNOUT_VIEW(0x00FFEE)
    QV_AT(0x010006) QV_JSR(0x010006, 0x01000C, 0x02BF22);   /*~ jsr $2BF22.l */
    MASTER_LIST_RUN13(0x01000C)
    // step: the end-of-game request at 90; count down; at 0 the game ends
    QV_AT(0x01005A) qv_cmpi_at<uint16_t>(rt, 90, 0x100922);   /*~ cmpi.w #90,$100922.l */
    QV_AT(0x010062) QV_BCC(qv_cond(c, QV_CC_NE), 0x010062, 0x01006E);   /*~ bne.s count */
    QV_AT(0x010064) qv_move_at<uint32_t>(rt, 0xA00420, 0x001E0082u);   /*~ move.l #$001E0082,$A00420.l */
    QV_AT(0x01006E) qv_subi_at<uint16_t>(rt, 1, 0x100922);   /*~ subq.w #1,$100922.l */
    QV_AT(0x010074) QV_BCC(qv_cond(c, QV_CC_NE), 0x010074, 0x01007A);   /*~ bne.s last */
    QV_AT(0x010076) QV_JMP(0x010076, 0x00FE1E);   /*~ bra.w $FE1E */
    QV_AT(0x01007A) QV_RTS(0x01007A);   // rts
    QV_END(master_state_time_over_b_run)
}

namespace {

const uint32_t master_state_play_c_cases[] = {0x00F4B8, 0x00F4BE, 0x00F4C4, 0x00F4CA, 0x00F4D0, 0x00F4D4,
    0x00F4D8, 0x00F4DE, 0x00F4E4, 0x00F4EA, 0x00F4F0, 0x00F4F6, 0x00F4FC, 0x00F502, 0x00F508, 0x00F50E,
    0x00F514, 0x00F51A, 0x00F520, 0x00F526, 0x00F52A, 0x00F52E, 0x00F534, 0x00F53A, 0x00F540, 0x00F546,
    0x00F54A, 0x00F54E, 0x00F554, 0x00F55A, 0x00F560, 0x00F566, 0x00F56C, 0x00F570, 0x00F574, 0x00F57A,
    0x00F580, 0x00F586, 0x00F58C, 0x00F592, 0x00F598, 0x00F59E, 0x00F5A4, 0x00F5AA, 0x00F5B0, 0x00F5B6,
    0x00F5BC, 0x00F5C2, 0x00F5C8, 0x00F5CE, 0x00F5D4, 0x00F5DA, 0x00F5E0, 0x00F5E6, 0x00F5EC, 0x00F5F2,
    0x00F5F6, 0x00F5FC, 0x00F602, 0x00F606, 0x00F60C, 0x00F612, 0x00F618, 0x00F61C, 0x00F624, 0x00F626,
    0x00F62A, 0x00F630, 0x00F63A, 0x00F642, 0x00F644, 0x00F64A, 0x00F64C, 0x00F654, 0x00F656, 0x00F660,
    0x00F668, 0x00F66E, 0x00F674, 0x00F67A, 0x00F67E, 0x00F682, 0x00F686, 0x00F68A, 0x00F68E, 0x00F696,
    0x00F69E, 0x00F6A4, 0x00F6AA, 0x00F6B0, 0x00F6B4, 0x00F6B8, 0x00F6BC, 0x00F6C4, 0x00F6CA, 0x00F6D0,
    0x00F6D6, 0x00F6DC, 0x00F6E2, 0x00F6E8, 0x00F6EE, 0x00F6F8, 0x00F6FE, 0x00F702, 0x00F704, 0x00F70A,
    0x00F70C, 0x00F70E, 0x00F712, 0x00F714, 0x00F716, 0x00F71E, 0x00F726, 0x00F72E, 0x00F736, 0x00F73E,
    0x00F748, 0x00F752, 0x00F75C, 0x00F766, 0x00F770, 0x00F77A, 0x00F782, 0x00F784, 0x00F78C, 0x00F794,
    0x00F79A, 0x00F79E, 0x00F7A4, 0x00F7A8, 0x00F7B0, 0x00F7B8, 0x00F7C0, 0x00F7C6, 0x00F7CA, 0x00F7D4,
    0x00F7DC, 0x00F7E4, 0x00F7EC, 0x00F7F4, 0x00F7FC, 0x00F806, 0x00F810, 0x00F81A, 0x00F824, 0x00F82C,
    0x00F834, 0x00F83C, 0x00F83E, 0x00F846, 0x00F84E, 0x00F854, 0x00F858, 0x00F85E, 0x00F862, 0x00F86A,
    0x00F872, 0x00F87C, 0x00F886, 0x00F88E, 0x00F892, 0x00F89A, 0x00F8A2, 0x00F8AA, 0x00F8B2, 0x00F8BA,
    0x00F8C2, 0x00F8CC, 0x00F8D6, 0x00F8E0, 0x00F8EA, 0x00F8F4, 0x00F8FE, 0x00F904};
const uint32_t master_state_stage_clear_b_cases[] = {0x00FD14, 0x00FD1C, 0x00FD24, 0x00FD2C, 0x00FD34,
    0x00FD3A, 0x00FD40, 0x00FD46, 0x00FD4C, 0x00FD52, 0x00FD58, 0x00FD5E, 0x00FD64, 0x00FD6A, 0x00FD70,
    0x00FD76, 0x00FD7C, 0x00FD82, 0x00FD88, 0x00FD8E, 0x00FD94, 0x00FD9A, 0x00FDA0, 0x00FDA6, 0x00FDAA,
    0x00FDB2, 0x00FDBA, 0x00FDC2, 0x00FDCA, 0x00FDD2, 0x00FDD8, 0x00FDE0, 0x00FDE8, 0x00FDF0, 0x00FDF8,
    0x00FE00, 0x00FE04, 0x00FE0A, 0x00FE0C, 0x00FE0E, 0x00FE16, 0x00FE1C};
const uint32_t master_state_destroyed_b_cases[] = {0x00FE80, 0x00FE88, 0x00FE90, 0x00FE98, 0x00FEA0,
    0x00FEA8, 0x00FEAC, 0x00FEB4, 0x00FEBE, 0x00FEC4, 0x00FECA, 0x00FED0, 0x00FED6, 0x00FEDC, 0x00FEDE,
    0x00FEE4, 0x00FEE6, 0x00FEEE, 0x00FEF4, 0x00FEFA, 0x00FF00, 0x00FF06, 0x00FF0C, 0x00FF12, 0x00FF18,
    0x00FF1E, 0x00FF24, 0x00FF2A, 0x00FF30, 0x00FF36, 0x00FF3C, 0x00FF42, 0x00FF48, 0x00FF4E, 0x00FF50,
    0x00FF58, 0x00FF5A, 0x00FF62, 0x00FF6A, 0x00FF6C, 0x00FF74, 0x00FF76, 0x00FF80, 0x00FF86, 0x00FF8A,
    0x00FF92, 0x00FF96, 0x00FF9E, 0x00FFA6, 0x00FFAE, 0x00FFB6, 0x00FFBE, 0x00FFC4};
const uint32_t master_state_time_over_b_cases[] = {0x00FFC6};
const uint32_t master_state_time_over_b_run_cases[] = {0x00FFCE, 0x00FFD6, 0x00FFDE, 0x00FFE6, 0x00FFEE,
    0x00FFF4, 0x00FFFA, 0x010000, 0x010006, 0x01000C, 0x010012, 0x010018, 0x01001E, 0x010024, 0x01002A,
    0x010030, 0x010036, 0x01003C, 0x010042, 0x010048, 0x01004E, 0x010054, 0x01005A, 0x010062, 0x010064,
    0x01006E, 0x010074, 0x010076, 0x01007A};

#define PC_DESC(NAME, ENTRY, LAST, N) {#NAME, ENTRY, LAST, N, NAME, NAME##_cases, std::size(NAME##_cases)}

}  // namespace

extern const qv_fn_desc master_play_c_fns[] = {
    PC_DESC(master_state_play_c, 0x00F4B8, 0x00F904, 174),
    PC_DESC(master_state_stage_clear_b, 0x00FD14, 0x00FE1C, 42),
    PC_DESC(master_state_destroyed_b, 0x00FE80, 0x00FFC4, 53),
    PC_DESC(master_state_time_over_b, 0x00FFC6, 0x00FFC6, 1),
    PC_DESC(master_state_time_over_b_run, 0x00FFCE, 0x01007A, 29),
};
extern const uint32_t master_play_c_fns_n = std::size(master_play_c_fns);
