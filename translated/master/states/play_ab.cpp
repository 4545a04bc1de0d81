// Play states a and b and the three run-out states of their family.
//
// master_state_play_a is the frame of play: the own vehicle, the objects, the
// shots, pickups and hits, the display lists and outputs in a fixed order,
// then three end tests in a fixed priority (no record running: stage cleared;
// energy negative: destroyed; BCD time 0: time over). master_state_play_b is
// the run-out right after play: everything is drawn, the objects no longer
// act, the motion and engine words run down, and the end kind's routines of
// three ROM tables run; when its timer runs out it leaves through the jump
// table. The run-out states only draw and count down; at 0 they start the
// next stage (state 11), a new attempt (state 14) or the game end.
//
// Record walks run (0x900A00) + 1 records by dbf from the signed offset
// 0x900A10 in steps of 0x100; the offset in D0 (or D4) and the count in D7
// stay across the per-record calls, which keep every register.
//
// The three play-end tables (0x00DE2E-0x00DE5D) head the stage clear's
// function as instructions; 0x00D6EA ahead of play a is its own function
// running on into it. Their words run through the executor when entered,
// which the game never does.
//
// Comments give the 68000 instruction of each case; a `~` after the comment opener marks a form chosen
// to fit the routine's known addresses and instruction count.
#include <iterator>

#include "cpu68k/qv_kit.h"
#include "translated/master/states/play_runs.h"

#define MOVEW(A, V) qv_move_at<uint16_t>(rt, (A), uint16_t(V))
#define CLRW(A) qv_clr_at<uint16_t>(rt, (A))
#define COPYW(F, T) qv_copy_at<uint16_t>(rt, (F), (T))

// master_state_play_a_prefix: two table words ahead of play a held as two
// instructions (X cleared; tst.b d0) that run on into it; never entered.
uint32_t master_state_play_a_prefix(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x00D6EA)
    QV_ROM_AT(0x00D6EA)
    QV_ROM_AT(0x00D6EE)
    QV_FALL(0x00D6F0);
    QV_END(master_state_play_a_prefix)
}

uint32_t master_state_play_a(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x00D6F0)
    // step: the hit bits of every record
    MASTER_WALK_HITS(0x00D6F0)
    // step: updates
    QV_AT(0x00D710) QV_JSR(0x00D710, 0x00D716, 0x0149AC);   /*~ jsr $149AC.l */
    QV_AT(0x00D716) QV_JSR(0x00D716, 0x00D71C, 0x016AE8);   /*~ jsr $16AE8.l */
    QV_AT(0x00D71C) QV_JSR(0x00D71C, 0x00D722, 0x00B6D0);   /*~ jsr $B6D0.l */
    QV_AT(0x00D722) QV_JSR(0x00D722, 0x00D728, 0x02EEEE);   /*~ jsr $2EEEE.l */
    QV_AT(0x00D728) QV_JSR(0x00D728, 0x00D72E, 0x0303F4);   /*~ jsr $303F4.l */
    QV_AT(0x00D72E) QV_JSR(0x00D72E, 0x00D734, 0x02414E);   /*~ jsr $2414E.l */
    QV_AT(0x00D734) QV_JSR(0x00D734, 0x00D73A, 0x025962);   /*~ jsr $25962.l */
    QV_AT(0x00D73A) QV_JSR(0x00D73A, 0x00D740, 0x0263C4);   /*~ jsr $263C4.l */
    // step: the shots of every record
    MASTER_WALK_CALL2(0x00D740, 0x101C02, 0x101C04, 0x028650)
    QV_AT(0x00D766) qv_cmpi_at<uint16_t>(rt, 1, 0x100904);   /*~ cmpi.w #1,$100904.l */
    QV_AT(0x00D76E) QV_BCC(qv_cond(c, QV_CC_CS), 0x00D76E, 0x00D790);   /*~ bcs.s upd2_skip */
    // step: the objects' shots (not at sub-state 0)
    MASTER_WALK_CALL(0x00D770, 0x101C06, 0x028C9A)
    // step: pickups, hits, targets, display lists, outputs
    QV_AT(0x00D790) QV_JSR(0x00D790, 0x00D796, 0x02A2A4);   /*~ jsr $2A2A4.l */
    QV_AT(0x00D796) qv_cmpi_at<uint16_t>(rt, 1, 0x100904);   /*~ cmpi.w #1,$100904.l */
    QV_AT(0x00D79E) QV_BCC(qv_cond(c, QV_CC_CS), 0x00D79E, 0x00D7C0);   /*~ bcs.s pick_skip */
    // step: the item pickup test of every record (not at sub-state 0)
    MASTER_WALK_CALL(0x00D7A0, 0x101C06, 0x02A59A)
    // step: bonus, hits, targets, display lists, outputs
    QV_AT(0x00D7C0) QV_JSR(0x00D7C0, 0x00D7C6, 0x02AB90);   /*~ jsr $2AB90.l */
    QV_AT(0x00D7C6) QV_JSR(0x00D7C6, 0x00D7CC, 0x02A94E);   /*~ jsr $2A94E.l */
    QV_AT(0x00D7CC) QV_JSR(0x00D7CC, 0x00D7D2, 0x024894);   /*~ jsr $24894.l */
    QV_AT(0x00D7D2) QV_JSR(0x00D7D2, 0x00D7D8, 0x032BA0);   /*~ jsr $32BA0.l */
    QV_AT(0x00D7D8) QV_JSR(0x00D7D8, 0x00D7DE, 0x032C5C);   /*~ jsr $32C5C.l */
    QV_AT(0x00D7DE) QV_JSR(0x00D7DE, 0x00D7E4, 0x032DC6);   /*~ jsr $32DC6.l */
    QV_AT(0x00D7E4) QV_JSR(0x00D7E4, 0x00D7E8, 0x00E73E);   /*~ bsr.w $E73E */
    QV_AT(0x00D7E8) QV_JSR(0x00D7E8, 0x00D7EE, 0x02BF90);   /*~ jsr $2BF90.l */
    QV_AT(0x00D7EE) QV_JSR(0x00D7EE, 0x00D7F4, 0x02B9E8);   /*~ jsr $2B9E8.l */
    MASTER_LIST_RUN11(0x00D7F4)
    QV_AT(0x00D836) QV_JSR(0x00D836, 0x00D83C, 0x003CC6);   /*~ jsr $3CC6.l */
    QV_AT(0x00D83C) QV_JSR(0x00D83C, 0x00D842, 0x00E864);   /*~ jsr $E864.l */
    QV_AT(0x00D842) QV_JSR(0x00D842, 0x00D848, 0x00E816);   /*~ jsr $E816.l */
    QV_AT(0x00D848) QV_JSR(0x00D848, 0x00D84E, 0x00E83A);   /*~ jsr $E83A.l */
    QV_AT(0x00D84E) QV_JSR(0x00D84E, 0x00D852, 0x00E89C);   /*~ bsr.w $E89C */
    // step: frame counters and the HUD state
    QV_AT(0x00D852) qv_addi_at<uint16_t>(rt, 1, 0x1009E8);   /*~ addq.w #1,$1009E8.l */
    QV_AT(0x00D858) qv_addi_at<uint16_t>(rt, 1, 0x10090C);   /*~ addq.w #1,$10090C.l */
    QV_AT(0x00D85E) qv_addi_at<uint16_t>(rt, 1, 0x10C42E);   /*~ addq.w #1,$10C42E.l */
    QV_AT(0x00D864) SET_DW(0, qv_move<uint16_t>(c, 0));   /*~ move.w #0,d0 */
    QV_AT(0x00D868) qv_cmpi_at<uint16_t>(rt, 60, 0x10090C);   /*~ cmpi.w #60,$10090C.l */
    QV_AT(0x00D870) QV_BCC(qv_cond(c, QV_CC_CC), 0x00D870, 0x00D876);   /*~ bcc.s hud */
    QV_AT(0x00D872) SET_DW(0, qv_move<uint16_t>(c, 2));   /*~ move.w #2,d0 */
    QV_AT(0x00D876) qv_wr<uint16_t>(rt, 0x901C00, qv_move<uint16_t>(c, DW(0)));   /*~ move.w d0,$901C00.l */
    // step: the first running record ends the scan
    QV_AT(0x00D87C) SET_A(2, 0x904000);   /*~ lea $904000.l,a2 */
    QV_AT(0x00D882) SET_DW(4, qv_load_at<uint16_t>(rt, 0x900A10));   /*~ move.w $900A10.l,d4 */
    QV_AT(0x00D888) SET_DW(7, qv_load_at<uint16_t>(rt, 0x900A00));   /*~ move.w $900A00.l,d7 */
    QV_AT(0x00D88E) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 20, D(4), true))));   /*~ move.w 20(a2,d4.w),d0 */
    QV_AT(0x00D892) SET_DW(0, qv_and<uint16_t>(c, 1, DW(0)));   /*~ andi.w #1,d0 */
    QV_AT(0x00D896) QV_BCC(qv_cond(c, QV_CC_NE), 0x00D896, 0x00D8FE);   /*~ bne.w active */
    QV_AT(0x00D89A) SET_DW(4, qv_add<uint16_t>(c, 0x100, DW(4)));   /*~ addi.w #$100,d4 */
    QV_AT(0x00D89E) QV_DBCC(QV_CC_F, 7, 0x00D89E, 0x00D88E);   /*~ dbf d7,scan */
    // step: no record running: stage cleared
    QV_AT(0x00D8A2) MOVEW(0x100962, 0x0);   /*~ move.w #$0,$100962.l */
    QV_AT(0x00D8AA) MOVEW(0x901D70, 0x0);   /*~ move.w #$0,$901D70.l */
    QV_AT(0x00D8B2) MOVEW(0x100922, 0x78);   /*~ move.w #$78,$100922.l */
    QV_AT(0x00D8BA) MOVEW(0x100960, 0x0);   /*~ move.w #$0,$100960.l */
    QV_AT(0x00D8C2) MOVEW(0x100964, 0x0);   /*~ move.w #$0,$100964.l */
    QV_AT(0x00D8CA) COPYW(0x102200, 0x10C430);   /*~ move.w $102200.l,$10C430.l */
    QV_AT(0x00D8D4) COPYW(0x102202, 0x10C432);   /*~ move.w $102202.l,$10C432.l */
    QV_AT(0x00D8DE) qv_addi_at<uint16_t>(rt, 1, 0x100900);   /*~ addq.w #1,$100900.l */
    QV_AT(0x00D8E4) qv_tst_at<uint16_t>(rt, 0x100904);   /*~ tst.w $100904.l */
    QV_AT(0x00D8EA) QV_BCC(qv_cond(c, QV_CC_EQ), 0x00D8EA, 0x00D8FC);   /*~ beq.s cleared_rts */
    QV_AT(0x00D8EC) MOVEW(0x100922, 0xD2);   /*~ move.w #$D2,$100922.l */
    QV_AT(0x00D8F4) MOVEW(0x900F80, 0x2);   /*~ move.w #$2,$900F80.l */
    QV_AT(0x00D8FC) QV_RTS(0x00D8FC);   // rts
    // step: energy negative: destroyed
    QV_AT(0x00D8FE) qv_tst_at<uint16_t>(rt, 0x901D02);   /*~ tst.w $901D02.l */
    QV_AT(0x00D904) QV_BCC(qv_cond(c, QV_CC_PL), 0x00D904, 0x00D95E);   /*~ bpl.s time */
    QV_AT(0x00D906) MOVEW(0x900F8C, 0x2);   /*~ move.w #$2,$900F8C.l */
    QV_AT(0x00D90E) MOVEW(0x100962, 0x1);   /*~ move.w #$1,$100962.l */
    QV_AT(0x00D916) MOVEW(0x901D70, 0x1);   /*~ move.w #$1,$901D70.l */
    QV_AT(0x00D91E) MOVEW(0x102048, 0x1);   /*~ move.w #$1,$102048.l */
    QV_AT(0x00D926) MOVEW(0x100922, 0xB4);   /*~ move.w #$B4,$100922.l */
    QV_AT(0x00D92E) MOVEW(0x100960, 0x1);   /*~ move.w #$1,$100960.l */
    QV_AT(0x00D936) MOVEW(0x10C428, 0x78);   /*~ move.w #$78,$10C428.l */
    QV_AT(0x00D93E) MOVEW(0x100964, 0x0);   /*~ move.w #$0,$100964.l */
    QV_AT(0x00D946) MOVEW(0x10C430, 0x40);   /*~ move.w #$40,$10C430.l */
    QV_AT(0x00D94E) MOVEW(0x10C432, 0x0);   /*~ move.w #$0,$10C432.l */
    QV_AT(0x00D956) qv_addi_at<uint16_t>(rt, 1, 0x100900);   /*~ addq.w #1,$100900.l */
    QV_AT(0x00D95C) QV_RTS(0x00D95C);   // rts
    // step: time 0: time over; else play goes on
    QV_AT(0x00D95E) qv_tst_at<uint16_t>(rt, 0x901900);   /*~ tst.w $901900.l */
    QV_AT(0x00D964) QV_BCC(qv_cond(c, QV_CC_NE), 0x00D964, 0x00D9CC);   /*~ bne.s last */
    QV_AT(0x00D966) qv_move_at<uint32_t>(rt, 0xA0043C, 0x00250040u);   /*~ move.l #$00250040,$A0043C.l */
    QV_AT(0x00D970) qv_move_at<uint32_t>(rt, 0xA00420, 0x001E0040u);   /*~ move.l #$001E0040,$A00420.l */
    QV_AT(0x00D97A) MOVEW(0x100962, 0x3);   /*~ move.w #$3,$100962.l */
    QV_AT(0x00D982) MOVEW(0x901D70, 0x3);   /*~ move.w #$3,$901D70.l */
    QV_AT(0x00D98A) MOVEW(0x901D74, 0x1);   /*~ move.w #$1,$901D74.l */
    QV_AT(0x00D992) MOVEW(0x900002, 0x8);   /*~ move.w #$8,$900002.l */
    QV_AT(0x00D99A) MOVEW(0x100922, 0xB4);   /*~ move.w #$B4,$100922.l */
    QV_AT(0x00D9A2) MOVEW(0x100960, 0x0);   /*~ move.w #$0,$100960.l */
    QV_AT(0x00D9AA) MOVEW(0x100964, 0x0);   /*~ move.w #$0,$100964.l */
    QV_AT(0x00D9B2) COPYW(0x102200, 0x10C430);   /*~ move.w $102200.l,$10C430.l */
    QV_AT(0x00D9BC) COPYW(0x102202, 0x10C432);   /*~ move.w $102202.l,$10C432.l */
    QV_AT(0x00D9C6) qv_addi_at<uint16_t>(rt, 1, 0x100900);   /*~ addq.w #1,$100900.l */
    QV_AT(0x00D9CC) QV_RTS(0x00D9CC);   // rts
    QV_END(master_state_play_a)
}

uint32_t master_state_play_b(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x00D9CE)
    // step: own flags and the slave words
    QV_AT(0x00D9CE) MOVEW(0x100870, 0xE);   /*~ move.w #$E,$100870.l */
    QV_AT(0x00D9D6) qv_tst_at<uint16_t>(rt, 0x100960);   /*~ tst.w $100960.l */
    QV_AT(0x00D9DC) QV_BCC(qv_cond(c, QV_CC_EQ), 0x00D9DC, 0x00D9EE);   /*~ beq.s words */
    QV_AT(0x00D9DE) MOVEW(0x100870, 0x46);   /*~ move.w #$46,$100870.l */
    QV_AT(0x00D9E6) MOVEW(0x900002, 0x8);   /*~ move.w #$8,$900002.l */
    QV_AT(0x00D9EE) MOVEW(0x901C02, 0x0);   /*~ move.w #$0,$901C02.l */
    QV_AT(0x00D9F6) MOVEW(0x901902, 0xFFFF);   /*~ move.w #$FFFF,$901902.l */
    QV_AT(0x00D9FE) MOVEW(0x901C10, 0xFFFF);   /*~ move.w #$FFFF,$901C10.l */
    QV_AT(0x00DA06) MOVEW(0x100872, 0x0);   /*~ move.w #$0,$100872.l */
    // step: run-down of the motion words to 0
    QV_AT(0x00DA0E) qv_subi_at<uint16_t>(rt, 68, 0x101902);   /*~ subi.w #68,$101902.l */
    QV_AT(0x00DA16) QV_BCC(qv_cond(c, QV_CC_PL), 0x00DA16, 0x00DA1E);   /*~ bpl.s m1 */
    QV_AT(0x00DA18) CLRW(0x101902);   /*~ clr.w $101902.l */
    QV_AT(0x00DA1E) qv_subi_at<uint16_t>(rt, 68, 0x101900);   /*~ subi.w #68,$101900.l */
    QV_AT(0x00DA26) QV_BCC(qv_cond(c, QV_CC_PL), 0x00DA26, 0x00DA2E);   /*~ bpl.s m2 */
    QV_AT(0x00DA28) CLRW(0x101900);   /*~ clr.w $101900.l */
    QV_AT(0x00DA2E) qv_subi_at<uint16_t>(rt, 72, 0x1001A0);   /*~ subi.w #72,$1001A0.l */
    QV_AT(0x00DA36) QV_BCC(qv_cond(c, QV_CC_PL), 0x00DA36, 0x00DA3E);   /*~ bpl.s m3 */
    QV_AT(0x00DA38) CLRW(0x1001A0);   /*~ clr.w $1001A0.l */
    // step: the hit bits of every record
    MASTER_WALK_HITS(0x00DA3E)
    // step: updates (no objects)
    QV_AT(0x00DA5E) QV_JSR(0x00DA5E, 0x00DA64, 0x0149AC);   /*~ jsr $149AC.l */
    QV_AT(0x00DA64) QV_JSR(0x00DA64, 0x00DA6A, 0x00B6D0);   /*~ jsr $B6D0.l */
    QV_AT(0x00DA6A) QV_JSR(0x00DA6A, 0x00DA70, 0x02EEEE);   /*~ jsr $2EEEE.l */
    QV_AT(0x00DA70) QV_JSR(0x00DA70, 0x00DA76, 0x0303F4);   /*~ jsr $303F4.l */
    QV_AT(0x00DA76) QV_JSR(0x00DA76, 0x00DA7C, 0x02414E);   /*~ jsr $2414E.l */
    QV_AT(0x00DA7C) QV_JSR(0x00DA7C, 0x00DA82, 0x025962);   /*~ jsr $25962.l */
    QV_AT(0x00DA82) QV_JSR(0x00DA82, 0x00DA88, 0x0263C4);   /*~ jsr $263C4.l */
    // step: the shots of every record
    MASTER_WALK_CALL2(0x00DA88, 0x101C02, 0x101C04, 0x028650)
    QV_AT(0x00DAAE) qv_cmpi_at<uint16_t>(rt, 1, 0x100904);   /*~ cmpi.w #1,$100904.l */
    QV_AT(0x00DAB6) QV_BCC(qv_cond(c, QV_CC_CS), 0x00DAB6, 0x00DAD8);   /*~ bcs.s upd2_skip */
    // step: the objects' shots (not at sub-state 0)
    MASTER_WALK_CALL(0x00DAB8, 0x101C06, 0x028C9A)
    // step: hits and targets
    QV_AT(0x00DAD8) QV_JSR(0x00DAD8, 0x00DADE, 0x024894);   /*~ jsr $24894.l */
    QV_AT(0x00DADE) QV_JSR(0x00DADE, 0x00DAE4, 0x032BA0);   /*~ jsr $32BA0.l */
    QV_AT(0x00DAE4) QV_JSR(0x00DAE4, 0x00DAEA, 0x032C5C);   /*~ jsr $32C5C.l */
    QV_AT(0x00DAEA) QV_JSR(0x00DAEA, 0x00DAF0, 0x032DC6);   /*~ jsr $32DC6.l */
    QV_AT(0x00DAF0) QV_JSR(0x00DAF0, 0x00DAF6, 0x00E73E);   /*~ jsr $E73E.l */
    // step: own vehicle output by the destroyed flag and the timer
    QV_AT(0x00DAF6) qv_tst_at<uint16_t>(rt, 0x100960);   /*~ tst.w $100960.l */
    QV_AT(0x00DAFC) QV_BCC(qv_cond(c, QV_CC_EQ), 0x00DAFC, 0x00DB06);   /*~ beq.s alive */
    QV_AT(0x00DAFE) QV_JSR(0x00DAFE, 0x00DB04, 0x02BF90);   /*~ jsr $2BF90.l */
    QV_AT(0x00DB04) QV_GOTO(0x00DB04, 0x00DB1E);   /*~ bra.s others */
    QV_AT(0x00DB06) qv_cmpi_at<uint16_t>(rt, 150, 0x100922);   /*~ cmpi.w #150,$100922.l */
    QV_AT(0x00DB0E) QV_BCC(qv_cond(c, QV_CC_CC), 0x00DB0E, 0x00DB18);   /*~ bcc.s ctrl */
    QV_AT(0x00DB10) QV_JSR(0x00DB10, 0x00DB16, 0x02C4A8);   /*~ jsr $2C4A8.l */
    QV_AT(0x00DB16) QV_GOTO(0x00DB16, 0x00DB1E);   /*~ bra.s others */
    QV_AT(0x00DB18) QV_JSR(0x00DB18, 0x00DB1E, 0x02BF22);   /*~ jsr $2BF22.l */
    // step: display lists and the mailbox
    QV_AT(0x00DB1E) QV_JSR(0x00DB1E, 0x00DB24, 0x02B9E8);   /*~ jsr $2B9E8.l */
    MASTER_LIST_RUN11(0x00DB24)
    QV_AT(0x00DB66) QV_JSR(0x00DB66, 0x00DB6C, 0x00E8E4);   /*~ jsr $E8E4.l */
    // step: engine-sound run-down
    QV_AT(0x00DB6C) qv_subi_at<uint16_t>(rt, 2, 0x10C430);   /*~ subq.w #2,$10C430.l */
    QV_AT(0x00DB72) qv_cmpi_at<uint16_t>(rt, 64, 0x10C430);   /*~ cmpi.w #64,$10C430.l */
    QV_AT(0x00DB7A) QV_BCC(qv_cond(c, QV_CC_CC), 0x00DB7A, 0x00DB84);   /*~ bcc.s e1 */
    QV_AT(0x00DB7C) MOVEW(0x10C430, 0x40);   /*~ move.w #$40,$10C430.l */
    QV_AT(0x00DB84) qv_subi_at<uint16_t>(rt, 512, 0x10C432);   /*~ subi.w #512,$10C432.l */
    QV_AT(0x00DB8C) QV_BCC(qv_cond(c, QV_CC_CC), 0x00DB8C, 0x00DB94);   /*~ bcc.s e2 */
    QV_AT(0x00DB8E) CLRW(0x10C432);   /*~ clr.w $10C432.l */
    QV_AT(0x00DB94) QV_JSR(0x00DB94, 0x00DB9A, 0x00E880);   /*~ jsr $E880.l */
    // step: the end kind's routines: while the timer is 60 or more, then every frame
    QV_AT(0x00DB9A) qv_cmpi_at<uint16_t>(rt, 60, 0x100922);   /*~ cmpi.w #60,$100922.l */
    QV_AT(0x00DBA2) QV_BCC(qv_cond(c, QV_CC_CS), 0x00DBA2, 0x00DBBC);   /*~ bcs.s frame */
    QV_AT(0x00DBA4) SET_D(0, qv_moveq(c, 0));   /*~ moveq #0,d0 */
    QV_AT(0x00DBA6) SET_DW(0, qv_load_at<uint16_t>(rt, 0x100962));   /*~ move.w $100962.l,d0 */
    QV_AT(0x00DBAC) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));   /*~ add.w d0,d0 */
    QV_AT(0x00DBAE) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));   /*~ add.w d0,d0 */
    QV_AT(0x00DBB0) SET_A(0, 0x00DE3E);   /*~ lea $DE3E.l,a0 */
    QV_AT(0x00DBB6) SET_A(0, qv_rd<uint32_t>(rt, qv_ea_idx(A(0), 0, D(0), true)));   /*~ movea.l 0(a0,d0.w),a0 */
    QV_AT(0x00DBBA) QV_JSR_IND(0x00DBBA, 0x00DBBC, A(0));   // jsr (a0)
    QV_AT(0x00DBBC) SET_D(0, qv_moveq(c, 0));   /*~ moveq #0,d0 */
    QV_AT(0x00DBBE) SET_DW(0, qv_load_at<uint16_t>(rt, 0x100962));   /*~ move.w $100962.l,d0 */
    QV_AT(0x00DBC4) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));   /*~ add.w d0,d0 */
    QV_AT(0x00DBC6) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));   /*~ add.w d0,d0 */
    QV_AT(0x00DBC8) SET_A(0, 0x00DE4E);   /*~ lea $DE4E.l,a0 */
    QV_AT(0x00DBCE) SET_A(0, qv_rd<uint32_t>(rt, qv_ea_idx(A(0), 0, D(0), true)));   /*~ movea.l 0(a0,d0.w),a0 */
    QV_AT(0x00DBD2) QV_JSR_IND(0x00DBD2, 0x00DBD4, A(0));   // jsr (a0)
    // step: count down; at 0 out through the end kind's routine
    QV_AT(0x00DBD4) qv_subi_at<uint16_t>(rt, 1, 0x100922);   /*~ subq.w #1,$100922.l */
    QV_AT(0x00DBDA) QV_JMP_CC(qv_cond(c, QV_CC_NE), 0x00DBDA, 0x00DC6C);   /*~ bne.w $DC6C */
    QV_AT(0x00DBDE) MOVEW(0xA00A02, 0x40);   /*~ move.w #$40,$A00A02.l */
    QV_AT(0x00DBE6) MOVEW(0xA00A04, 0x0);   /*~ move.w #$0,$A00A04.l */
    QV_AT(0x00DBEE) SET_D(0, qv_moveq(c, 0));   /*~ moveq #0,d0 */
    QV_AT(0x00DBF0) SET_DW(0, qv_load_at<uint16_t>(rt, 0x100962));   /*~ move.w $100962.l,d0 */
    QV_AT(0x00DBF6) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));   /*~ add.w d0,d0 */
    QV_AT(0x00DBF8) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));   /*~ add.w d0,d0 */
    QV_AT(0x00DBFA) SET_A(0, 0x00DE2E);   /*~ lea $DE2E.l,a0 */
    QV_AT(0x00DC00) SET_A(0, qv_rd<uint32_t>(rt, qv_ea_idx(A(0), 0, D(0), true)));   /*~ movea.l 0(a0,d0.w),a0 */
    QV_AT(0x00DC04) QV_JMP_PC(0x00DC04, A(0));   // jmp (a0)
    QV_END(master_state_play_b)
}

uint32_t master_state_stage_clear(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x00DE5E)
    QV_ROM_AT(0x00DE2E)
    QV_ROM_AT(0x00DE32)
    QV_ROM_AT(0x00DE36)
    QV_ROM_AT(0x00DE3A)
    QV_ROM_AT(0x00DE3E)
    QV_ROM_AT(0x00DE42)
    QV_ROM_AT(0x00DE46)
    QV_ROM_AT(0x00DE4A)
    QV_ROM_AT(0x00DE4E)
    QV_ROM_AT(0x00DE52)
    QV_ROM_AT(0x00DE56)
    QV_ROM_AT(0x00DE5A)
    // step: presets
    QV_AT(0x00DE5E) MOVEW(0x100870, 0x6);   /*~ move.w #$6,$100870.l */
    QV_AT(0x00DE66) SET_D(0, qv_moveq(c, -1));   /*~ moveq #-1,d0 */
    QV_AT(0x00DE68) qv_wr<uint16_t>(rt, 0x901902, qv_move<uint16_t>(c, DW(0)));   /*~ move.w d0,$901902.l */
    QV_AT(0x00DE6E) CLRW(0x901C02);   /*~ clr.w $901C02.l */
    QV_AT(0x00DE74) qv_wr<uint16_t>(rt, 0x901C10, qv_move<uint16_t>(c, DW(0)));   /*~ move.w d0,$901C10.l */
    // step: view, controls clear, list-output run
    MASTER_RUNOUT_VIEW(0x00DE7A)
    QV_AT(0x00DE92) QV_JSR(0x00DE92, 0x00DE98, 0x02BF22);   /*~ jsr $2BF22.l */
    MASTER_LIST_RUN11(0x00DE98)
    // step: count down
    QV_AT(0x00DEDA) qv_subi_at<uint16_t>(rt, 1, 0x100922);   /*~ subq.w #1,$100922.l */
    QV_AT(0x00DEE0) QV_BCC(qv_cond(c, QV_CC_NE), 0x00DEE0, 0x00DF4C);   /*~ bne.w last */
    // step: the last stage: game complete, out through the second instruction of 0x00DF4E
    QV_AT(0x00DEE4) qv_subi_at<uint16_t>(rt, 1, 0x100906);   /*~ subq.w #1,$100906.l */
    QV_AT(0x00DEEA) QV_BCC(qv_cond(c, QV_CC_NE), 0x00DEEA, 0x00DEF8);   /*~ bne.s next */
    QV_AT(0x00DEEC) MOVEW(0x1009EA, 0x1);   /*~ move.w #$1,$1009EA.l */
    QV_AT(0x00DEF4) QV_JMP(0x00DEF4, 0x00DF56);   /*~ bra.w $DF56 */
    // step: the next stage
    QV_AT(0x00DEF8) qv_cmpi_at<uint16_t>(rt, 21, 0x901900);   /*~ cmpi.w #21,$901900.l */
    QV_AT(0x00DF00) QV_BCC(qv_cond(c, QV_CC_CC), 0x00DF00, 0x00DF0A);   /*~ bcc.s time_ok */
    QV_AT(0x00DF02) MOVEW(0x901900, 0x15);   /*~ move.w #$15,$901900.l */
    QV_AT(0x00DF0A) MOVEW(0x100900, 0xB);   /*~ move.w #$B,$100900.l */
    QV_AT(0x00DF12) MOVEW(0x10C42C, 0x6000);   /*~ move.w #$6000,$10C42C.l */
    QV_AT(0x00DF1A) MOVEW(0x100922, 0x100);   /*~ move.w #$100,$100922.l */
    QV_AT(0x00DF22) qv_addi_at<uint16_t>(rt, 1, 0x100904);   /*~ addq.w #1,$100904.l */
    QV_AT(0x00DF28) MOVEW(0x1009F4, 0x0);   /*~ move.w #$0,$1009F4.l */
    QV_AT(0x00DF30) SET_A(0, 0x00D5A4);   /*~ lea $D5A4.l,a0 */
    QV_AT(0x00DF36) SET_DW(0, qv_load_at<uint16_t>(rt, 0x100904));   /*~ move.w $100904.l,d0 */
    QV_AT(0x00DF3C) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));   /*~ add.w d0,d0 */
    QV_AT(0x00DF3E) MOVEW(0x900300, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), -2, D(0), true)));   /*~ move.w -2(a0,d0.w),$900300.l */
    QV_AT(0x00DF46) qv_addi_at<uint16_t>(rt, 1, 0x901C22);   /*~ addq.w #1,$901C22.l */
    QV_AT(0x00DF4C) QV_RTS(0x00DF4C);   // rts
    QV_END(master_state_stage_clear)
}

uint32_t master_state_destroyed(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x00DFA4)
    // step: presets
    QV_AT(0x00DFA4) MOVEW(0x100870, 0x2);   /*~ move.w #$2,$100870.l */
    QV_AT(0x00DFAC) MOVEW(0x900F8C, 0x3);   /*~ move.w #$3,$900F8C.l */
    MASTER_RUNOUT_HOLD(0x00DFB4)
    // step: at 120: end flag and sound request 0x23
    QV_AT(0x00DFCC) qv_cmpi_at<uint16_t>(rt, 120, 0x100922);   /*~ cmpi.w #120,$100922.l */
    QV_AT(0x00DFD4) QV_BCC(qv_cond(c, QV_CC_NE), 0x00DFD4, 0x00DFEA);   /*~ bne.w view */
    QV_AT(0x00DFD8) MOVEW(0x901D74, 0x1);   /*~ move.w #$1,$901D74.l */
    QV_AT(0x00DFE0) qv_move_at<uint32_t>(rt, 0xA0043C, 0x00230040u);   /*~ move.l #$00230040,$A0043C.l */
    MASTER_RUNOUT_VIEW(0x00DFEA)
    // step: controls clear, or the wreck and its debris
    QV_AT(0x00E002) qv_tst_at<uint16_t>(rt, 0x100960);   /*~ tst.w $100960.l */
    QV_AT(0x00E008) QV_BCC(qv_cond(c, QV_CC_NE), 0x00E008, 0x00E012);   /*~ bne.s wreck */
    QV_AT(0x00E00A) QV_JSR(0x00E00A, 0x00E010, 0x02BF22);   /*~ jsr $2BF22.l */
    QV_AT(0x00E010) QV_GOTO(0x00E010, 0x00E01E);   /*~ bra.s list */
    QV_AT(0x00E012) QV_JSR(0x00E012, 0x00E018, 0x02C498);   /*~ jsr $2C498.l */
    QV_AT(0x00E018) QV_JSR(0x00E018, 0x00E01E, 0x03001C);   /*~ jsr $3001C.l */
    MASTER_LIST_RUN11(0x00E01E)
    // step: turn the view around the wreck while the timer is 60 or more
    QV_AT(0x00E060) qv_tst_at<uint16_t>(rt, 0x100960);   /*~ tst.w $100960.l */
    QV_AT(0x00E066) QV_BCC(qv_cond(c, QV_CC_EQ), 0x00E066, 0x00E07A);   /*~ beq.s count */
    QV_AT(0x00E068) qv_cmpi_at<uint16_t>(rt, 60, 0x100922);   /*~ cmpi.w #60,$100922.l */
    QV_AT(0x00E070) QV_BCC(qv_cond(c, QV_CC_CS), 0x00E070, 0x00E07A);   /*~ bcs.s count */
    QV_AT(0x00E072) qv_subi_at<uint16_t>(rt, 218, 0x100970);   /*~ subi.w #218,$100970.l */
    // step: count down; less than 15 seconds left ends the game
    QV_AT(0x00E07A) qv_subi_at<uint16_t>(rt, 1, 0x100922);   /*~ subq.w #1,$100922.l */
    QV_AT(0x00E080) QV_BCC(qv_cond(c, QV_CC_NE), 0x00E080, 0x00E0BE);   /*~ bne.w last */
    QV_AT(0x00E084) qv_cmpi_at<uint16_t>(rt, 21, 0x901900);   /*~ cmpi.w #21,$901900.l */
    QV_AT(0x00E08C) QV_JMP_CC(qv_cond(c, QV_CC_CS), 0x00E08C, 0x00DF4E);   /*~ bcs.w $DF4E */
    QV_AT(0x00E090) MOVEW(0x100900, 0xE);   /*~ move.w #$E,$100900.l */
    QV_AT(0x00E098) MOVEW(0x900002, 0x10);   /*~ move.w #$10,$900002.l */
    QV_AT(0x00E0A0) MOVEW(0x901D02, 0x0);   /*~ move.w #$0,$901D02.l */
    QV_AT(0x00E0A8) MOVEW(0x901D04, 0x0);   /*~ move.w #$0,$901D04.l */
    QV_AT(0x00E0B0) MOVEW(0x901F42, 0x0);   /*~ move.w #$0,$901F42.l */
    QV_AT(0x00E0B8) qv_addi_at<uint16_t>(rt, 1, 0x901C22);   /*~ addq.w #1,$901C22.l */
    QV_AT(0x00E0BE) QV_RTS(0x00E0BE);   // rts
    QV_END(master_state_destroyed)
}

uint32_t master_state_time_over(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x00E0C0)
    // step: presets
    QV_AT(0x00E0C0) MOVEW(0x100870, 0x6);   /*~ move.w #$6,$100870.l */
    MASTER_RUNOUT_HOLD(0x00E0C8)
    // step: view, controls clear, list-output run
    MASTER_RUNOUT_VIEW(0x00E0E0)
    QV_AT(0x00E0F8) QV_JSR(0x00E0F8, 0x00E0FE, 0x02BF22);   /*~ jsr $2BF22.l */
    MASTER_LIST_RUN11(0x00E0FE)
    // step: count down; at 0 the game ends
    QV_AT(0x00E140) qv_subi_at<uint16_t>(rt, 1, 0x100922);   /*~ subq.w #1,$100922.l */
    QV_AT(0x00E146) QV_BCC(qv_cond(c, QV_CC_NE), 0x00E146, 0x00E14C);   /*~ bne.s last */
    QV_AT(0x00E148) QV_JMP(0x00E148, 0x00DF4E);   /*~ bra.w $DF4E */
    QV_AT(0x00E14C) QV_RTS(0x00E14C);   // rts
    QV_END(master_state_time_over)
}

namespace {

const uint32_t master_state_play_a_cases[] = {0x00D6F0, 0x00D6F6, 0x00D6FC, 0x00D702, 0x00D708, 0x00D70C,
    0x00D710, 0x00D716, 0x00D71C, 0x00D722, 0x00D728, 0x00D72E, 0x00D734, 0x00D73A, 0x00D740, 0x00D746,
    0x00D74C, 0x00D752, 0x00D758, 0x00D75E, 0x00D762, 0x00D766, 0x00D76E, 0x00D770, 0x00D776, 0x00D77C,
    0x00D782, 0x00D788, 0x00D78C, 0x00D790, 0x00D796, 0x00D79E, 0x00D7A0, 0x00D7A6, 0x00D7AC, 0x00D7B2,
    0x00D7B8, 0x00D7BC, 0x00D7C0, 0x00D7C6, 0x00D7CC, 0x00D7D2, 0x00D7D8, 0x00D7DE, 0x00D7E4, 0x00D7E8,
    0x00D7EE, 0x00D7F4, 0x00D7FA, 0x00D800, 0x00D806, 0x00D80C, 0x00D812, 0x00D818, 0x00D81E, 0x00D824,
    0x00D82A, 0x00D830, 0x00D836, 0x00D83C, 0x00D842, 0x00D848, 0x00D84E, 0x00D852, 0x00D858, 0x00D85E,
    0x00D864, 0x00D868, 0x00D870, 0x00D872, 0x00D876, 0x00D87C, 0x00D882, 0x00D888, 0x00D88E, 0x00D892,
    0x00D896, 0x00D89A, 0x00D89E, 0x00D8A2, 0x00D8AA, 0x00D8B2, 0x00D8BA, 0x00D8C2, 0x00D8CA, 0x00D8D4,
    0x00D8DE, 0x00D8E4, 0x00D8EA, 0x00D8EC, 0x00D8F4, 0x00D8FC, 0x00D8FE, 0x00D904, 0x00D906, 0x00D90E,
    0x00D916, 0x00D91E, 0x00D926, 0x00D92E, 0x00D936, 0x00D93E, 0x00D946, 0x00D94E, 0x00D956, 0x00D95C,
    0x00D95E, 0x00D964, 0x00D966, 0x00D970, 0x00D97A, 0x00D982, 0x00D98A, 0x00D992, 0x00D99A, 0x00D9A2,
    0x00D9AA, 0x00D9B2, 0x00D9BC, 0x00D9C6, 0x00D9CC};
const uint32_t master_state_play_b_cases[] = {0x00D9CE, 0x00D9D6, 0x00D9DC, 0x00D9DE, 0x00D9E6, 0x00D9EE,
    0x00D9F6, 0x00D9FE, 0x00DA06, 0x00DA0E, 0x00DA16, 0x00DA18, 0x00DA1E, 0x00DA26, 0x00DA28, 0x00DA2E,
    0x00DA36, 0x00DA38, 0x00DA3E, 0x00DA44, 0x00DA4A, 0x00DA50, 0x00DA56, 0x00DA5A, 0x00DA5E, 0x00DA64,
    0x00DA6A, 0x00DA70, 0x00DA76, 0x00DA7C, 0x00DA82, 0x00DA88, 0x00DA8E, 0x00DA94, 0x00DA9A, 0x00DAA0,
    0x00DAA6, 0x00DAAA, 0x00DAAE, 0x00DAB6, 0x00DAB8, 0x00DABE, 0x00DAC4, 0x00DACA, 0x00DAD0, 0x00DAD4,
    0x00DAD8, 0x00DADE, 0x00DAE4, 0x00DAEA, 0x00DAF0, 0x00DAF6, 0x00DAFC, 0x00DAFE, 0x00DB04, 0x00DB06,
    0x00DB0E, 0x00DB10, 0x00DB16, 0x00DB18, 0x00DB1E, 0x00DB24, 0x00DB2A, 0x00DB30, 0x00DB36, 0x00DB3C,
    0x00DB42, 0x00DB48, 0x00DB4E, 0x00DB54, 0x00DB5A, 0x00DB60, 0x00DB66, 0x00DB6C, 0x00DB72, 0x00DB7A,
    0x00DB7C, 0x00DB84, 0x00DB8C, 0x00DB8E, 0x00DB94, 0x00DB9A, 0x00DBA2, 0x00DBA4, 0x00DBA6, 0x00DBAC,
    0x00DBAE, 0x00DBB0, 0x00DBB6, 0x00DBBA, 0x00DBBC, 0x00DBBE, 0x00DBC4, 0x00DBC6, 0x00DBC8, 0x00DBCE,
    0x00DBD2, 0x00DBD4, 0x00DBDA, 0x00DBDE, 0x00DBE6, 0x00DBEE, 0x00DBF0, 0x00DBF6, 0x00DBF8, 0x00DBFA,
    0x00DC00, 0x00DC04};
const uint32_t master_state_stage_clear_cases[] = {0x00DE2E, 0x00DE32, 0x00DE36, 0x00DE3A, 0x00DE3E,
    0x00DE42, 0x00DE46, 0x00DE4A, 0x00DE4E, 0x00DE52, 0x00DE56, 0x00DE5A, 0x00DE5E, 0x00DE66, 0x00DE68,
    0x00DE6E, 0x00DE74, 0x00DE7A, 0x00DE80, 0x00DE86, 0x00DE8C, 0x00DE92, 0x00DE98, 0x00DE9E, 0x00DEA4,
    0x00DEAA, 0x00DEB0, 0x00DEB6, 0x00DEBC, 0x00DEC2, 0x00DEC8, 0x00DECE, 0x00DED4, 0x00DEDA, 0x00DEE0,
    0x00DEE4, 0x00DEEA, 0x00DEEC, 0x00DEF4, 0x00DEF8, 0x00DF00, 0x00DF02, 0x00DF0A, 0x00DF12, 0x00DF1A,
    0x00DF22, 0x00DF28, 0x00DF30, 0x00DF36, 0x00DF3C, 0x00DF3E, 0x00DF46, 0x00DF4C};
const uint32_t master_state_destroyed_cases[] = {0x00DFA4, 0x00DFAC, 0x00DFB4, 0x00DFBC, 0x00DFC4, 0x00DFCC,
    0x00DFD4, 0x00DFD8, 0x00DFE0, 0x00DFEA, 0x00DFF0, 0x00DFF6, 0x00DFFC, 0x00E002, 0x00E008, 0x00E00A,
    0x00E010, 0x00E012, 0x00E018, 0x00E01E, 0x00E024, 0x00E02A, 0x00E030, 0x00E036, 0x00E03C, 0x00E042,
    0x00E048, 0x00E04E, 0x00E054, 0x00E05A, 0x00E060, 0x00E066, 0x00E068, 0x00E070, 0x00E072, 0x00E07A,
    0x00E080, 0x00E084, 0x00E08C, 0x00E090, 0x00E098, 0x00E0A0, 0x00E0A8, 0x00E0B0, 0x00E0B8, 0x00E0BE};
const uint32_t master_state_time_over_cases[] = {0x00E0C0, 0x00E0C8, 0x00E0D0, 0x00E0D8, 0x00E0E0, 0x00E0E6,
    0x00E0EC, 0x00E0F2, 0x00E0F8, 0x00E0FE, 0x00E104, 0x00E10A, 0x00E110, 0x00E116, 0x00E11C, 0x00E122,
    0x00E128, 0x00E12E, 0x00E134, 0x00E13A, 0x00E140, 0x00E146, 0x00E148, 0x00E14C};
const uint32_t master_state_play_a_prefix_cases[] = {0x00D6EA, 0x00D6EE};

#define PAB_DESC(NAME, ENTRY, LAST, N) {#NAME, ENTRY, LAST, N, NAME, NAME##_cases, std::size(NAME##_cases)}

}  // namespace

extern const qv_fn_desc master_play_ab_fns[] = {
    PAB_DESC(master_state_play_a_prefix, 0x00D6EA, 0x00D6EE, 2),
    PAB_DESC(master_state_play_a, 0x00D6F0, 0x00D9CC, 121),
    PAB_DESC(master_state_play_b, 0x00D9CE, 0x00DC04, 108),
    PAB_DESC(master_state_stage_clear, 0x00DE5E, 0x00DF4C, 53),
    PAB_DESC(master_state_destroyed, 0x00DFA4, 0x00E0BE, 46),
    PAB_DESC(master_state_time_over, 0x00E0C0, 0x00E14C, 24),
};
extern const uint32_t master_play_ab_fns_n = std::size(master_play_ab_fns);
