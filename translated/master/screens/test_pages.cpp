// The test-mode dispatcher and the test pages that run their lines through
// ROM tables.
//
// master_test_dispatch calls the routine of master_test_page_table (ROM
// 0x004020) for master_test_page 0x100C14 (no bound check). Each page writes
// the number the slave shall draw into master_test_page_shown 0x900014 every
// call and returns to the menu by writing 0 into 0x100C14.
//
// A table call: D0.w = index x 4 (add.w d0,d0 twice), An = the table (lea),
// an instruction without effect, An = the long at An + D0.w, jsr (An).
//
// The menu (page 14 on the slave) runs its lever routine from ROM 0x00409C
// for the repeat code 0x100A24 AND 0xF and, on a press of switch bit 4 or 5,
// takes the page index of its line 0x901B20 from ROM 0x0040DC; it calls its
// reset routine 0x004120 every call. Line pages 2, 3 and 4 call a lever
// routine for the unmasked repeat code, then copy the value word that the
// value table names for their line into their line value word, call the line
// routine (keeping the value word's address in A1) and copy it back. Leave
// keys are levels: bit 6 of the dual-port words 0xA00004 (pages 2, 5) and
// 0xA0000A (pages 1, 3, 4, 12).
#include <iterator>

#include "cpu68k/qv_kit.h"

namespace {

constexpr uint32_t master_test_page = 0x100C14;
constexpr uint32_t master_test_page_shown = 0x900014;
constexpr uint32_t master_switch_pressed = 0x100A12;
constexpr uint32_t master_lever_code_repeat = 0x100A24;
constexpr uint32_t master_test_page_frames = 0x100C40;
constexpr uint32_t master_dp_keys_a = 0xA00004;   // bit 6: leave pages 2 and 5
constexpr uint32_t master_dp_keys_b = 0xA0000A;   // bit 6: leave pages 3, 4, 12; key of page 1

// movea.l 0(An,d0.w),An
inline uint32_t table_long(qv_rt& rt, uint32_t an, uint32_t d0) { return qv_table_long(rt, an, d0); }

}  // namespace

uint32_t master_test_dispatch(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x004008)
    QV_AT(0x004008) SET_DW(0, qv_load_at<uint16_t>(rt, master_test_page));       // move.w  $100C14.l,d0
    QV_AT(0x00400E) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                // add.w   d0,d0
    QV_AT(0x004010) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                // add.w   d0,d0
    QV_AT(0x004012) SET_A(0, 0x004020);                                          // lea     $4020,a0
    QV_AT(0x004016)                                                              /*~ nop */
    QV_AT(0x004018) SET_A(0, table_long(rt, A(0), D(0)));                        // movea.l 0(a0,d0.w),a0
    QV_AT(0x00401C) QV_JSR_IND(0x00401C, 0x00401E, A(0));                        // jsr     (a0)
    QV_AT(0x00401E) QV_RTS(0x00401E);                                            // rts
    QV_END(master_test_dispatch)
}

uint32_t master_test_menu(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x004050)
    QV_AT(0x004050) qv_move_at<uint16_t>(rt, master_test_page_shown, 14);        // move.w  #14,$900014.l
    // step: the lever routine for the repeat code
    QV_AT(0x004058) SET_DW(0, qv_load_at<uint16_t>(rt, master_lever_code_repeat)); // move.w $100A24.l,d0
    QV_AT(0x00405E) SET_DW(0, qv_and<uint16_t>(c, 0x000F, DW(0)));               // andi.w  #$F,d0
    QV_AT(0x004062) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                // add.w   d0,d0
    QV_AT(0x004064) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                // add.w   d0,d0
    QV_AT(0x004066) SET_A(0, 0x00409C);                                          // lea     $409C,a0
    QV_AT(0x00406A)                                                              /*~ nop */
    QV_AT(0x00406C) SET_A(0, table_long(rt, A(0), D(0)));                        // movea.l 0(a0,d0.w),a0
    QV_AT(0x004070) QV_JSR_IND(0x004070, 0x004072, A(0));                        // jsr     (a0)
    // step: a press of bit 4 or 5 chooses the page of the line
    QV_AT(0x004072) SET_DW(0, qv_load_at<uint16_t>(rt, master_switch_pressed));  // move.w  $100A12.l,d0
    QV_AT(0x004078) SET_DW(0, qv_and<uint16_t>(c, 0x0030, DW(0)));               // andi.w  #$30,d0
    QV_AT(0x00407C) QV_BCC(qv_cond(c, QV_CC_EQ), 0x00407C, 0x004096);            // beq.w   $004096
    QV_AT(0x004080) SET_DW(0, qv_load_at<uint16_t>(rt, 0x901B20));               // move.w  $901B20.l,d0
    QV_AT(0x004086) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                // add.w   d0,d0
    QV_AT(0x004088) SET_A(0, 0x0040DC);                                          // lea     $40DC,a0
    QV_AT(0x00408C)                                                              /*~ nop */
    QV_AT(0x00408E) qv_wr<uint16_t>(rt, master_test_page,                        // move.w  0(a0,d0.w),$100C14.l
                                    qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 0, D(0), true))));
    // step: the reset of the pages' words, every call
    QV_AT(0x004096) QV_JSR(0x004096, 0x00409A, 0x004120);                        /*~ bsr.w $004120 */
    QV_AT(0x00409A) QV_RTS(0x00409A);                                            // rts
    QV_END(master_test_menu)
}

// The key (bit 6 of 0xA0000A) restarts a 60-frame timer; the page leaves when
// the timer, counted down while 0x901B98 is set, turns negative.
uint32_t master_test_page_1(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x0041E4)
    QV_AT(0x0041E4) qv_move_at<uint16_t>(rt, master_test_page_shown, 1);         // move.w  #1,$900014.l
    QV_AT(0x0041EC) SET_DW(0, qv_load_at<uint16_t>(rt, master_dp_keys_b));       /*~ move.w $A0000A.l,d0 */
    QV_AT(0x0041F2) SET_DW(0, qv_and<uint16_t>(c, 0x0040, DW(0)));               /*~ andi.w #$40,d0 */
    QV_AT(0x0041F6) QV_BCC(qv_cond(c, QV_CC_EQ), 0x0041F6, 0x00420A);            /*~ beq.w $00420A */
    QV_AT(0x0041FA) qv_move_at<uint16_t>(rt, 0x901B98, 0xFFFF);                  // move.w  #$FFFF,$901B98.l
    QV_AT(0x004202) qv_move_at<uint16_t>(rt, 0x10C04C, 60);                      // move.w  #60,$10C04C.l
    QV_AT(0x00420A) qv_tst_at<uint16_t>(rt, 0x901B98);                           // tst.w   $901B98.l
    QV_AT(0x004210) QV_BCC(qv_cond(c, QV_CC_EQ), 0x004210, 0x00421E);            // beq.w   $00421E
    QV_AT(0x004214) qv_subi_at<uint16_t>(rt, 1, 0x10C04C);                       // subq.w  #1,$10C04C.l
    QV_AT(0x00421A) QV_BCC(qv_cond(c, QV_CC_MI), 0x00421A, 0x004220);            // bmi.w   $004220
    QV_AT(0x00421E) QV_RTS(0x00421E);                                            // rts
    QV_AT(0x004220) qv_move_at<uint16_t>(rt, master_test_page, 0);               // move.w  #0,$100C14.l
    QV_AT(0x004228) QV_RTS(0x004228);                                            // rts
    QV_END(master_test_page_1)
}

// The sound test. Slot timer groups: a timer counted down to 0 and held
// there; its request slot cleared on every call that finds it at 0.
uint32_t master_test_page_2(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x00422A)
    // step: presses dropped while 0x100C40 - 30 is negative; count the call
    QV_AT(0x00422A) qv_cmpi_at<uint16_t>(rt, 30, master_test_page_frames);       // cmpi.w  #30,$100C40.l
    QV_AT(0x004232) QV_BCC(qv_cond(c, QV_CC_PL), 0x004232, 0x00423C);            // bpl.w   $00423C
    QV_AT(0x004236) qv_clr_at<uint16_t>(rt, master_switch_pressed);              // clr.w   $100A12.l
    QV_AT(0x00423C) qv_addi_at<uint16_t>(rt, 1, master_test_page_frames);        // addq.w  #1,$100C40.l
    QV_AT(0x004242) qv_move_at<uint16_t>(rt, master_test_page_shown, 2);         // move.w  #2,$900014.l
    // step: the lever routine
    QV_AT(0x00424A) SET_DW(0, qv_load_at<uint16_t>(rt, master_lever_code_repeat)); // move.w $100A24.l,d0
    QV_AT(0x004250) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                // add.w   d0,d0
    QV_AT(0x004252) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                // add.w   d0,d0
    QV_AT(0x004254) SET_A(0, 0x004332);                                          // lea     $4332,a0
    QV_AT(0x004258)                                                              /*~ nop */
    QV_AT(0x00425A) SET_A(0, table_long(rt, A(0), D(0)));                        // movea.l 0(a0,d0.w),a0
    QV_AT(0x00425E) QV_JSR_IND(0x00425E, 0x004260, A(0));                        // jsr     (a0)
    // step: the line routine on the line's value word
    QV_AT(0x004260) SET_DW(0, qv_load_at<uint16_t>(rt, 0x901B28));               // move.w  $901B28.l,d0
    QV_AT(0x004266) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                // add.w   d0,d0
    QV_AT(0x004268) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                // add.w   d0,d0
    QV_AT(0x00426A) SET_A(1, 0x004382);                                          // lea     $4382,a1
    QV_AT(0x00426E)                                                              /*~ nop */
    QV_AT(0x004270) SET_A(1, table_long(rt, A(1), D(0)));                        // movea.l 0(a1,d0.w),a1
    QV_AT(0x004274) qv_wr<uint16_t>(rt, 0x10C050, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1))));  // move.w (a1),$10C050.l
    QV_AT(0x00427A) SET_A(2, 0x004372);                                          // lea     $4372,a2
    QV_AT(0x00427E)                                                              /*~ nop */
    QV_AT(0x004280) SET_A(2, table_long(rt, A(2), D(0)));                        // movea.l 0(a2,d0.w),a2
    QV_AT(0x004284) QV_JSR_IND(0x004284, 0x004286, A(2));                        // jsr     (a2)
    QV_AT(0x004286) qv_wr<uint16_t>(rt, A(1), qv_load_at<uint16_t>(rt, 0x10C050));  // move.w $10C050.l,(a1)
    // step: the leave key clears the three slots
    QV_AT(0x00428C) SET_DW(0, qv_load_at<uint16_t>(rt, master_dp_keys_a));       // move.w  $A00004.l,d0
    QV_AT(0x004292) SET_DW(0, qv_and<uint16_t>(c, 0x0040, DW(0)));               // andi.w  #$40,d0
    QV_AT(0x004296) QV_BCC(qv_cond(c, QV_CC_EQ), 0x004296, 0x0042C0);            // beq.w   $0042C0
    QV_AT(0x00429A) qv_move_at<uint16_t>(rt, master_test_page, 0);               // move.w  #0,$100C14.l
    QV_AT(0x0042A2) qv_move_at<uint32_t>(rt, 0xA00820, 0);                       // move.l  #0,$A00820.l
    QV_AT(0x0042AC) qv_move_at<uint32_t>(rt, 0xA00420, 0);                       // move.l  #0,$A00420.l
    QV_AT(0x0042B6) qv_move_at<uint32_t>(rt, 0xA00220, 0);                       // move.l  #0,$A00220.l
    QV_AT(0x0042C0) QV_JSR(0x0042C0, 0x0042C4, 0x004542);                        /*~ bsr.w $004542 */
    // step: the three slot timers
    QV_AT(0x0042C4) qv_subi_at<uint16_t>(rt, 1, 0x10C052);                       // subq.w  #1,$10C052.l
    QV_AT(0x0042CA) QV_BCC(qv_cond(c, QV_CC_PL), 0x0042CA, 0x0042D4);            /*~ bpl.w $0042D4 */
    QV_AT(0x0042CE) qv_clr_at<uint16_t>(rt, 0x10C052);                           /*~ clr.w $10C052.l */
    QV_AT(0x0042D4) qv_tst_at<uint16_t>(rt, 0x10C052);                           // tst.w   $10C052.l
    QV_AT(0x0042DA) QV_BCC(qv_cond(c, QV_CC_NE), 0x0042DA, 0x0042E8);            /*~ bne.w $0042E8 */
    QV_AT(0x0042DE) qv_move_at<uint32_t>(rt, 0xA00820, 0);                       // move.l  #0,$A00820.l
    QV_AT(0x0042E8) qv_subi_at<uint16_t>(rt, 1, 0x10C054);                       // subq.w  #1,$10C054.l
    QV_AT(0x0042EE) QV_BCC(qv_cond(c, QV_CC_PL), 0x0042EE, 0x0042F8);            /*~ bpl.w $0042F8 */
    QV_AT(0x0042F2) qv_clr_at<uint16_t>(rt, 0x10C054);                           /*~ clr.w $10C054.l */
    QV_AT(0x0042F8) qv_tst_at<uint16_t>(rt, 0x10C054);                           // tst.w   $10C054.l
    QV_AT(0x0042FE) QV_BCC(qv_cond(c, QV_CC_NE), 0x0042FE, 0x00430C);            /*~ bne.w $00430C */
    QV_AT(0x004302) qv_move_at<uint32_t>(rt, 0xA00420, 0);                       // move.l  #0,$A00420.l
    QV_AT(0x00430C) qv_subi_at<uint16_t>(rt, 1, 0x10C056);                       // subq.w  #1,$10C056.l
    QV_AT(0x004312) QV_BCC(qv_cond(c, QV_CC_PL), 0x004312, 0x00431C);            /*~ bpl.w $00431C */
    QV_AT(0x004316) qv_clr_at<uint16_t>(rt, 0x10C056);                           /*~ clr.w $10C056.l */
    QV_AT(0x00431C) qv_tst_at<uint16_t>(rt, 0x10C056);                           // tst.w   $10C056.l
    QV_AT(0x004322) QV_BCC(qv_cond(c, QV_CC_NE), 0x004322, 0x004330);            /*~ bne.w $004330 */
    QV_AT(0x004326) qv_move_at<uint32_t>(rt, 0xA00220, 0);                       // move.l  #0,$A00220.l
    QV_AT(0x004330) QV_RTS(0x004330);                                            // rts
    QV_END(master_test_page_2)
}

uint32_t master_test_page_3(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x004578)
    QV_AT(0x004578) qv_addi_at<uint16_t>(rt, 1, master_test_page_frames);        // addq.w  #1,$100C40.l
    QV_AT(0x00457E) qv_move_at<uint16_t>(rt, master_test_page_shown, 3);         // move.w  #3,$900014.l
    // step: the lever routine
    QV_AT(0x004586) SET_DW(0, qv_load_at<uint16_t>(rt, master_lever_code_repeat)); // move.w $100A24.l,d0
    QV_AT(0x00458C) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                // add.w   d0,d0
    QV_AT(0x00458E) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                // add.w   d0,d0
    QV_AT(0x004590) SET_A(0, 0x0045E0);                                          // lea     $45E0,a0
    QV_AT(0x004594)                                                              /*~ nop */
    QV_AT(0x004596) SET_A(0, table_long(rt, A(0), D(0)));                        // movea.l 0(a0,d0.w),a0
    QV_AT(0x00459A) QV_JSR_IND(0x00459A, 0x00459C, A(0));                        // jsr     (a0)
    // step: the line routine on the line's value word
    QV_AT(0x00459C) SET_DW(0, qv_load_at<uint16_t>(rt, 0x901B22));               // move.w  $901B22.l,d0
    QV_AT(0x0045A2) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                // add.w   d0,d0
    QV_AT(0x0045A4) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                // add.w   d0,d0
    QV_AT(0x0045A6) SET_A(1, 0x004644);                                          // lea     $4644,a1
    QV_AT(0x0045AA)                                                              /*~ nop */
    QV_AT(0x0045AC) SET_A(1, table_long(rt, A(1), D(0)));                        // movea.l 0(a1,d0.w),a1
    QV_AT(0x0045B0) qv_wr<uint16_t>(rt, 0x10C05A, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1))));  // move.w (a1),$10C05A.l
    QV_AT(0x0045B6) SET_A(2, 0x004620);                                          // lea     $4620,a2
    QV_AT(0x0045BA)                                                              /*~ nop */
    QV_AT(0x0045BC) SET_A(2, table_long(rt, A(2), D(0)));                        // movea.l 0(a2,d0.w),a2
    QV_AT(0x0045C0) QV_JSR_IND(0x0045C0, 0x0045C2, A(2));                        // jsr     (a2)
    QV_AT(0x0045C2) qv_wr<uint16_t>(rt, A(1), qv_load_at<uint16_t>(rt, 0x10C05A));  // move.w $10C05A.l,(a1)
    // step: the leave key
    QV_AT(0x0045C8) SET_DW(0, qv_load_at<uint16_t>(rt, master_dp_keys_b));       // move.w  $A0000A.l,d0
    QV_AT(0x0045CE) SET_DW(0, qv_and<uint16_t>(c, 0x0040, DW(0)));               // andi.w  #$40,d0
    QV_AT(0x0045D2) QV_BCC(qv_cond(c, QV_CC_EQ), 0x0045D2, 0x0045DE);            // beq.w   $0045DE
    QV_AT(0x0045D6) qv_move_at<uint16_t>(rt, master_test_page, 0);               // move.w  #0,$100C14.l
    QV_AT(0x0045DE) QV_RTS(0x0045DE);                                            // rts
    QV_END(master_test_page_3)
}

uint32_t master_test_page_4(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x0047FA)
    QV_AT(0x0047FA) qv_addi_at<uint16_t>(rt, 1, master_test_page_frames);        // addq.w  #1,$100C40.l
    QV_AT(0x004800) qv_move_at<uint16_t>(rt, master_test_page_shown, 4);         // move.w  #4,$900014.l
    // step: the lever routine
    QV_AT(0x004808) SET_DW(0, qv_load_at<uint16_t>(rt, master_lever_code_repeat)); // move.w $100A24.l,d0
    QV_AT(0x00480E) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                // add.w   d0,d0
    QV_AT(0x004810) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                // add.w   d0,d0
    QV_AT(0x004812) SET_A(0, 0x004866);                                          // lea     $4866,a0
    QV_AT(0x004816)                                                              /*~ nop */
    QV_AT(0x004818) SET_A(0, table_long(rt, A(0), D(0)));                        // movea.l 0(a0,d0.w),a0
    QV_AT(0x00481C) QV_JSR_IND(0x00481C, 0x00481E, A(0));                        // jsr     (a0)
    // step: the line routine on the line's value word
    QV_AT(0x00481E) SET_DW(0, qv_load_at<uint16_t>(rt, 0x901B24));               // move.w  $901B24.l,d0
    QV_AT(0x004824) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                // add.w   d0,d0
    QV_AT(0x004826) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                // add.w   d0,d0
    QV_AT(0x004828) SET_A(1, 0x0048CE);                                          // lea     $48CE,a1
    QV_AT(0x00482C)                                                              /*~ nop */
    QV_AT(0x00482E) SET_A(1, table_long(rt, A(1), D(0)));                        // movea.l 0(a1,d0.w),a1
    QV_AT(0x004832) qv_wr<uint16_t>(rt, 0x10C05E, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1))));  // move.w (a1),$10C05E.l
    QV_AT(0x004838) SET_A(2, 0x0048A6);                                          // lea     $48A6,a2
    QV_AT(0x00483C)                                                              /*~ nop */
    QV_AT(0x00483E) SET_A(2, table_long(rt, A(2), D(0)));                        // movea.l 0(a2,d0.w),a2
    QV_AT(0x004842) QV_JSR_IND(0x004842, 0x004844, A(2));                        // jsr     (a2)
    QV_AT(0x004844) qv_wr<uint16_t>(rt, A(1), qv_load_at<uint16_t>(rt, 0x10C05E));  // move.w $10C05E.l,(a1)
    QV_AT(0x00484A) QV_JSR(0x00484A, 0x00484E, 0x0049C8);                        /*~ bsr.w $0049C8 */
    // step: the leave key
    QV_AT(0x00484E) SET_DW(0, qv_load_at<uint16_t>(rt, master_dp_keys_b));       // move.w  $A0000A.l,d0
    QV_AT(0x004854) SET_DW(0, qv_and<uint16_t>(c, 0x0040, DW(0)));               // andi.w  #$40,d0
    QV_AT(0x004858) QV_BCC(qv_cond(c, QV_CC_EQ), 0x004858, 0x004864);            // beq.w   $004864
    QV_AT(0x00485C) qv_move_at<uint16_t>(rt, master_test_page, 0);               // move.w  #0,$100C14.l
    QV_AT(0x004864) QV_RTS(0x004864);                                            // rts
    QV_END(master_test_page_4)
}

// A key routine from ROM 0x004A42 for (new presses AND 0x30) >> 4, then a
// line routine from ROM 0x004A52 for the line 0x901B26.
uint32_t master_test_page_5(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x0049F0)
    QV_AT(0x0049F0) qv_move_at<uint16_t>(rt, master_test_page_shown, 5);         // move.w  #5,$900014.l
    QV_AT(0x0049F8) SET_DW(0, qv_load_at<uint16_t>(rt, master_switch_pressed));  // move.w  $100A12.l,d0
    QV_AT(0x0049FE) SET_DW(0, qv_and<uint16_t>(c, 0x0030, DW(0)));               // andi.w  #$30,d0
    QV_AT(0x004A02) SET_DW(0, qv_lsr<uint16_t>(c, DW(0), 4));                    /*~ lsr.w #4,d0 */
    QV_AT(0x004A04) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                // add.w   d0,d0
    QV_AT(0x004A06) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                // add.w   d0,d0
    QV_AT(0x004A08) SET_A(0, 0x004A42);                                          // lea     $4A42,a0
    QV_AT(0x004A0C)                                                              /*~ nop */
    QV_AT(0x004A0E) SET_A(0, table_long(rt, A(0), D(0)));                        // movea.l 0(a0,d0.w),a0
    QV_AT(0x004A12) QV_JSR_IND(0x004A12, 0x004A14, A(0));                        // jsr     (a0)
    QV_AT(0x004A14) SET_DW(0, qv_load_at<uint16_t>(rt, 0x901B26));               // move.w  $901B26.l,d0
    QV_AT(0x004A1A) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                // add.w   d0,d0
    QV_AT(0x004A1C) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                // add.w   d0,d0
    QV_AT(0x004A1E) SET_A(0, 0x004A52);                                          // lea     $4A52,a0
    QV_AT(0x004A22)                                                              /*~ nop */
    QV_AT(0x004A24) SET_A(0, table_long(rt, A(0), D(0)));                        // movea.l 0(a0,d0.w),a0
    QV_AT(0x004A28) QV_JSR_IND(0x004A28, 0x004A2A, A(0));                        // jsr     (a0)
    QV_AT(0x004A2A) SET_DW(0, qv_load_at<uint16_t>(rt, master_dp_keys_a));       // move.w  $A00004.l,d0
    QV_AT(0x004A30) SET_DW(0, qv_and<uint16_t>(c, 0x0040, DW(0)));               // andi.w  #$40,d0
    QV_AT(0x004A34) QV_BCC(qv_cond(c, QV_CC_EQ), 0x004A34, 0x004A40);            // beq.w   $004A40
    QV_AT(0x004A38) qv_move_at<uint16_t>(rt, master_test_page, 0);               // move.w  #0,$100C14.l
    QV_AT(0x004A40) QV_RTS(0x004A40);                                            // rts
    QV_END(master_test_page_5)
}

// The lever recording page: the step routine of ROM 0x004C6E for the step
// index 0x902280, with D7.w = new presses AND 0x40.
uint32_t master_test_page_12(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x004C1E)
    QV_AT(0x004C1E) qv_move_at<uint16_t>(rt, master_test_page_shown, 12);        // move.w  #12,$900014.l
    QV_AT(0x004C26) qv_clr_at<uint16_t>(rt, 0x901B56);                           // clr.w   $901B56.l
    QV_AT(0x004C2C) SET_DW(0, qv_load_at<uint16_t>(rt, master_dp_keys_b));       // move.w  $A0000A.l,d0
    QV_AT(0x004C32) SET_DW(0, qv_and<uint16_t>(c, 0x0040, DW(0)));               // andi.w  #$40,d0
    QV_AT(0x004C36) QV_BCC(qv_cond(c, QV_CC_EQ), 0x004C36, 0x004C4C);            // beq.w   $004C4C
    QV_AT(0x004C3A) qv_move_at<uint16_t>(rt, 0x901B56, 0);                       // move.w  #0,$901B56.l
    QV_AT(0x004C42) qv_move_at<uint16_t>(rt, master_test_page, 0);               // move.w  #0,$100C14.l
    QV_AT(0x004C4A) QV_RTS(0x004C4A);                                            // rts
    QV_AT(0x004C4C) SET_DW(7, qv_load_at<uint16_t>(rt, master_switch_pressed));  // move.w  $100A12.l,d7
    QV_AT(0x004C52) SET_DW(7, qv_and<uint16_t>(c, 0x0040, DW(7)));               // andi.w  #$40,d7
    QV_AT(0x004C56) SET_A(0, 0x004C6E);                                          // lea     $4C6E,a0
    QV_AT(0x004C5A)                                                              /*~ nop */
    QV_AT(0x004C5C) SET_DW(0, qv_load_at<uint16_t>(rt, 0x902280));               // move.w  $902280.l,d0
    QV_AT(0x004C62) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                // add.w   d0,d0
    QV_AT(0x004C64) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                // add.w   d0,d0
    QV_AT(0x004C66) SET_A(0, table_long(rt, A(0), D(0)));                        // movea.l 0(a0,d0.w),a0
    QV_AT(0x004C6A) QV_JSR_IND(0x004C6A, 0x004C6C, A(0));                        // jsr     (a0)
    QV_AT(0x004C6C) QV_RTS(0x004C6C);                                            // rts
    QV_END(master_test_page_12)
}

namespace {

const uint32_t master_test_dispatch_cases[] = {0x004008, 0x00400E, 0x004010, 0x004012,
                                               0x004016, 0x004018, 0x00401C, 0x00401E};
const uint32_t master_test_menu_cases[] = {0x004050, 0x004058, 0x00405E, 0x004062, 0x004064, 0x004066, 0x00406A,
                                           0x00406C, 0x004070, 0x004072, 0x004078, 0x00407C, 0x004080, 0x004086,
                                           0x004088, 0x00408C, 0x00408E, 0x004096, 0x00409A};
const uint32_t master_test_page_1_cases[] = {0x0041E4, 0x0041EC, 0x0041F2, 0x0041F6, 0x0041FA, 0x004202, 0x00420A,
                                             0x004210, 0x004214, 0x00421A, 0x00421E, 0x004220, 0x004228};
const uint32_t master_test_page_2_cases[] = {
    0x00422A, 0x004232, 0x004236, 0x00423C, 0x004242, 0x00424A, 0x004250, 0x004252, 0x004254, 0x004258,
    0x00425A, 0x00425E, 0x004260, 0x004266, 0x004268, 0x00426A, 0x00426E, 0x004270, 0x004274, 0x00427A,
    0x00427E, 0x004280, 0x004284, 0x004286, 0x00428C, 0x004292, 0x004296, 0x00429A, 0x0042A2, 0x0042AC,
    0x0042B6, 0x0042C0, 0x0042C4, 0x0042CA, 0x0042CE, 0x0042D4, 0x0042DA, 0x0042DE, 0x0042E8, 0x0042EE,
    0x0042F2, 0x0042F8, 0x0042FE, 0x004302, 0x00430C, 0x004312, 0x004316, 0x00431C, 0x004322, 0x004326,
    0x004330};
const uint32_t master_test_page_3_cases[] = {
    0x004578, 0x00457E, 0x004586, 0x00458C, 0x00458E, 0x004590, 0x004594, 0x004596, 0x00459A, 0x00459C,
    0x0045A2, 0x0045A4, 0x0045A6, 0x0045AA, 0x0045AC, 0x0045B0, 0x0045B6, 0x0045BA, 0x0045BC, 0x0045C0,
    0x0045C2, 0x0045C8, 0x0045CE, 0x0045D2, 0x0045D6, 0x0045DE};
const uint32_t master_test_page_4_cases[] = {
    0x0047FA, 0x004800, 0x004808, 0x00480E, 0x004810, 0x004812, 0x004816, 0x004818, 0x00481C, 0x00481E,
    0x004824, 0x004826, 0x004828, 0x00482C, 0x00482E, 0x004832, 0x004838, 0x00483C, 0x00483E, 0x004842,
    0x004844, 0x00484A, 0x00484E, 0x004854, 0x004858, 0x00485C, 0x004864};
const uint32_t master_test_page_5_cases[] = {
    0x0049F0, 0x0049F8, 0x0049FE, 0x004A02, 0x004A04, 0x004A06, 0x004A08, 0x004A0C, 0x004A0E, 0x004A12,
    0x004A14, 0x004A1A, 0x004A1C, 0x004A1E, 0x004A22, 0x004A24, 0x004A28, 0x004A2A, 0x004A30, 0x004A34,
    0x004A38, 0x004A40};
const uint32_t master_test_page_12_cases[] = {0x004C1E, 0x004C26, 0x004C2C, 0x004C32, 0x004C36, 0x004C3A,
                                              0x004C42, 0x004C4A, 0x004C4C, 0x004C52, 0x004C56, 0x004C5A,
                                              0x004C5C, 0x004C62, 0x004C64, 0x004C66, 0x004C6A, 0x004C6C};

#define DESC(name, entry, last, n) {#name, entry, last, n, name, name##_cases, std::size(name##_cases)}

}  // namespace

extern const qv_fn_desc master_test_pages_fns[] = {
    DESC(master_test_dispatch, 0x004008, 0x00401E, 8),
    DESC(master_test_menu, 0x004050, 0x00409A, 19),
    DESC(master_test_page_1, 0x0041E4, 0x004228, 13),
    DESC(master_test_page_2, 0x00422A, 0x004330, 51),
    DESC(master_test_page_3, 0x004578, 0x0045DE, 26),
    DESC(master_test_page_4, 0x0047FA, 0x004864, 27),
    DESC(master_test_page_5, 0x0049F0, 0x004A40, 22),
    DESC(master_test_page_12, 0x004C1E, 0x004C6C, 18),
};
extern const uint32_t master_test_pages_fns_n = std::size(master_test_pages_fns);
#undef DESC
