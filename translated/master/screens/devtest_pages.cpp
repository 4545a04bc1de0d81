// The developer test dispatcher and pages. While the host's developer test
// mode is on, the board's entry hook runs master_devtest_dispatch in place of
// the test dispatcher 0x004008; it calls the page routine that the ROM table
// master_devtest_page_table (0x002BC8) holds for master_test_page 0x100C14.
// Each page writes its own number into master_test_page_shown 0x900014 at
// every call and leaves by writing 0 into 0x100C14 (back to the menu, page
// 0, at the next frame).
//
// Page 0 is the menu (cursor 0x902200, a select press resets the developer
// words and takes the page from master_devtest_menu_table 0x002C72); pages
// 1, 2 and 5 are line editors that call their line's routine from a ROM
// table (index: the line word times 4, as a signed word offset); page 2 also
// draws the test object, page 3 waits for the switch byte 0x30, page 4 runs
// its calibration countdown through a state table, page 6 moves one object.
// master_devtest_angles_step is reached only through a computed jump;
// master_devtest_object_move begins the record that 0x003BFE completes.
#include <iterator>

#include "cpu68k/qv_kit.h"
#include "translated/master/display/list_room.h"

uint32_t master_devtest_dispatch(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x002BB0)
    QV_AT(0x002BB0) SET_DW(0, qv_load_at<uint16_t>(rt, 0x100C14));                           /*~ move.w $100C14.l,d0 */
    QV_AT(0x002BB6) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                            /*~ add.w d0,d0 */
    QV_AT(0x002BB8) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                            /*~ add.w d0,d0 */
    QV_AT(0x002BBA) SET_A(0, 0x002BC8);                                                      /*~ lea $002BC8.l,a0 */
    QV_AT(0x002BC0) SET_A(0, qv_table_long(rt, A(0), D(0)));                                 /*~ movea.l 0(a0,d0.w),a0 */
    QV_AT(0x002BC4) QV_JSR_IND(0x002BC4, 0x002BC6, A(0));                                    /*~ jsr (a0) */
    QV_AT(0x002BC6) QV_RTS(0x002BC6);                                                        // rts
    QV_END(master_devtest_dispatch)
}

uint32_t master_devtest_page_0(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x002BF8)
    QV_AT(0x002BF8) qv_move_at<uint16_t>(rt, 0x900014, 0x0);                                 /*~ move.w #0,$900014.l */
    // step: the cursor +1 on lever bit 2, -1 on bit 3, wrapping within 0-7
    QV_AT(0x002C00) SET_DB(0, qv_load_at<uint8_t>(rt, 0x100A23));                            /*~ move.b $100A23.l,d0 */
    QV_AT(0x002C06) qv_btst<uint32_t>(c, D(0), 2);                                           /*~ btst #2,d0 */
    QV_AT(0x002C0A) QV_BCC(qv_cond(c, QV_CC_EQ), 0x002C0A, 0x002C1A);                        /*~ beq.s $002C1A */
    QV_AT(0x002C0C) qv_addi_at<uint16_t>(rt, 0x1, 0x902200);                                 /*~ addq.w #1,$902200.l */
    QV_AT(0x002C12) qv_andi_at<uint16_t>(rt, 0x7, 0x902200);                                 /*~ andi.w #7,$902200.l */
    QV_AT(0x002C1A) SET_DB(0, qv_load_at<uint8_t>(rt, 0x100A23));                            /*~ move.b $100A23.l,d0 */
    QV_AT(0x002C20) qv_btst<uint32_t>(c, D(0), 3);                                           /*~ btst #3,d0 */
    QV_AT(0x002C24) QV_BCC(qv_cond(c, QV_CC_EQ), 0x002C24, 0x002C34);                        /*~ beq.s $002C34 */
    QV_AT(0x002C26) qv_subi_at<uint16_t>(rt, 0x1, 0x902200);                                 /*~ subq.w #1,$902200.l */
    QV_AT(0x002C2C) qv_andi_at<uint16_t>(rt, 0x7, 0x902200);                                 /*~ andi.w #7,$902200.l */
    // step: a select press resets the developer words and takes the page from the menu table
    QV_AT(0x002C34) qv_btst_at(rt, 4, 0x100A13);                                             /*~ btst #4,$100A13.l */
    QV_AT(0x002C3C) QV_BCC(qv_cond(c, QV_CC_EQ), 0x002C3C, 0x002C5A);                        /*~ beq.w $002C5A */
    QV_AT(0x002C40) QV_JSR(0x002C40, 0x002C44, 0x002C82);                                    /*~ bsr.w $002C82 */
    QV_AT(0x002C44) SET_DW(0, qv_load_at<uint16_t>(rt, 0x902200));                           /*~ move.w $902200.l,d0 */
    QV_AT(0x002C4A) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                            /*~ add.w d0,d0 */
    QV_AT(0x002C4C) SET_A(0, 0x002C72);                                                      /*~ lea $002C72.l,a0 */
    QV_AT(0x002C52) qv_wr<uint16_t>(rt, 0x100C14, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 0, D(0), true))));  /*~ move.w 0(a0,d0.w),$100C14.l */
    QV_AT(0x002C5A) QV_RTS(0x002C5A);                                                        // rts
    QV_END(master_devtest_page_0)
}

uint32_t master_devtest_page_1(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x002D38)
    QV_AT(0x002D38) qv_move_at<uint16_t>(rt, 0x900014, 0x1);                                 /*~ move.w #1,$900014.l */
    QV_AT(0x002D40) qv_move_at<uint16_t>(rt, 0x10C012, 0x0);                                 /*~ move.w #0,$10C012.l */
    // step: the line +1 on lever bit 2 (8 -> 0), -1 on bit 3 (0 -> 8)
    QV_AT(0x002D48) SET_DB(0, qv_load_at<uint8_t>(rt, 0x100AC3));                            /*~ move.b $100AC3.l,d0 */
    QV_AT(0x002D4E) qv_btst<uint32_t>(c, D(0), 2);                                           /*~ btst #2,d0 */
    QV_AT(0x002D52) QV_BCC(qv_cond(c, QV_CC_EQ), 0x002D52, 0x002D70);                        /*~ beq.w $002D70 */
    QV_AT(0x002D56) qv_addi_at<uint16_t>(rt, 0x1, 0x902212);                                 /*~ addq.w #1,$902212.l */
    QV_AT(0x002D5C) qv_cmpi_at<uint16_t>(rt, 0x9, 0x902212);                                 /*~ cmpi.w #9,$902212.l */
    QV_AT(0x002D64) QV_BCC(qv_cond(c, QV_CC_MI), 0x002D64, 0x002D70);                        /*~ bmi.w $002D70 */
    QV_AT(0x002D68) qv_move_at<uint16_t>(rt, 0x902212, 0x0);                                 /*~ move.w #0,$902212.l */
    QV_AT(0x002D70) SET_DB(0, qv_load_at<uint8_t>(rt, 0x100AC3));                            /*~ move.b $100AC3.l,d0 */
    QV_AT(0x002D76) qv_btst<uint32_t>(c, D(0), 3);                                           /*~ btst #3,d0 */
    QV_AT(0x002D7A) QV_BCC(qv_cond(c, QV_CC_EQ), 0x002D7A, 0x002D90);                        /*~ beq.w $002D90 */
    QV_AT(0x002D7E) qv_subi_at<uint16_t>(rt, 0x1, 0x902212);                                 /*~ subq.w #1,$902212.l */
    QV_AT(0x002D84) QV_BCC(qv_cond(c, QV_CC_PL), 0x002D84, 0x002D90);                        /*~ bpl.w $002D90 */
    QV_AT(0x002D88) qv_move_at<uint16_t>(rt, 0x902212, 0x8);                                 /*~ move.w #8,$902212.l */
    // step: the line routine from the ROM table, then leave on the exit flag
    QV_AT(0x002D90) qv_andi_at<uint16_t>(rt, 0xF, 0x902212);                                 /*~ andi.w #$F,$902212.l */
    QV_AT(0x002D98) SET_DW(0, qv_load_at<uint16_t>(rt, 0x902212));                           /*~ move.w $902212.l,d0 */
    QV_AT(0x002D9E) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                            /*~ add.w d0,d0 */
    QV_AT(0x002DA0) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                            /*~ add.w d0,d0 */
    QV_AT(0x002DA2) SET_A(0, 0x002DC4);                                                      /*~ lea $002DC4.l,a0 */
    QV_AT(0x002DA8) ;                                                                        /*~ nop */
    QV_AT(0x002DAA) SET_A(0, qv_table_long(rt, A(0), D(0)));                                 /*~ movea.l 0(a0,d0.w),a0 */
    QV_AT(0x002DAE) QV_JSR_IND(0x002DAE, 0x002DB0, A(0));                                    /*~ jsr (a0) */
    QV_AT(0x002DB0) qv_tst_at<uint8_t>(rt, 0x10C012);                                        /*~ tst.b $10C012.l */
    QV_AT(0x002DB6) QV_BCC(qv_cond(c, QV_CC_EQ), 0x002DB6, 0x002DC2);                        /*~ beq.w $002DC2 */
    QV_AT(0x002DBA) qv_move_at<uint16_t>(rt, 0x100C14, 0x0);                                 /*~ move.w #0,$100C14.l */
    QV_AT(0x002DC2) QV_RTS(0x002DC2);                                                        // rts
    QV_END(master_devtest_page_1)
}

uint32_t master_devtest_page_2(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x002FCE)
    QV_AT(0x002FCE) qv_move_at<uint16_t>(rt, 0x900014, 0x2);                                 /*~ move.w #2,$900014.l */
    QV_AT(0x002FD6) qv_move_at<uint16_t>(rt, 0x10C014, 0x0);                                 /*~ move.w #0,$10C014.l */
    // step: the line +1 on lever bit 2, -1 on bit 3, wrapping within 0-7
    QV_AT(0x002FDE) SET_DB(0, qv_load_at<uint8_t>(rt, 0x100AC3));                            /*~ move.b $100AC3.l,d0 */
    QV_AT(0x002FE4) qv_btst<uint32_t>(c, D(0), 2);                                           /*~ btst #2,d0 */
    QV_AT(0x002FE8) QV_BCC(qv_cond(c, QV_CC_EQ), 0x002FE8, 0x002FF0);                        /*~ beq.s $002FF0 */
    QV_AT(0x002FEA) qv_addi_at<uint16_t>(rt, 0x1, 0x902300);                                 /*~ addq.w #1,$902300.l */
    QV_AT(0x002FF0) SET_DB(0, qv_load_at<uint8_t>(rt, 0x100AC3));                            /*~ move.b $100AC3.l,d0 */
    QV_AT(0x002FF6) qv_btst<uint32_t>(c, D(0), 3);                                           /*~ btst #3,d0 */
    QV_AT(0x002FFA) QV_BCC(qv_cond(c, QV_CC_EQ), 0x002FFA, 0x003002);                        /*~ beq.s $003002 */
    QV_AT(0x002FFC) qv_subi_at<uint16_t>(rt, 0x1, 0x902300);                                 /*~ subq.w #1,$902300.l */
    // step: the line routine from the ROM table
    QV_AT(0x003002) qv_andi_at<uint16_t>(rt, 0x7, 0x902300);                                 /*~ andi.w #7,$902300.l */
    QV_AT(0x00300A) SET_DW(0, qv_load_at<uint16_t>(rt, 0x902300));                           /*~ move.w $902300.l,d0 */
    QV_AT(0x003010) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                            /*~ add.w d0,d0 */
    QV_AT(0x003012) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                            /*~ add.w d0,d0 */
    QV_AT(0x003014) SET_A(0, 0x00304E);                                                      /*~ lea $00304E.l,a0 */
    QV_AT(0x00301A) ;                                                                        /*~ nop */
    QV_AT(0x00301C) SET_A(0, qv_table_long(rt, A(0), D(0)));                                 /*~ movea.l 0(a0,d0.w),a0 */
    QV_AT(0x003020) QV_JSR_IND(0x003020, 0x003022, A(0));                                    /*~ jsr (a0) */
    // step: the test object: lever-driven (0x90230E = 0) or free spin
    QV_AT(0x003022) qv_tst_at<uint16_t>(rt, 0x90230E);                                       /*~ tst.w $90230E.l */
    QV_AT(0x003028) QV_BCC(qv_cond(c, QV_CC_NE), 0x003028, 0x003038);                        /*~ bne.s $003038 */
    QV_AT(0x00302A) QV_JSR(0x00302A, 0x003030, 0x003284);                                    /*~ jsr $003284.l */
    QV_AT(0x003030) QV_JSR(0x003030, 0x003036, 0x003368);                                    /*~ jsr $003368.l */
    QV_AT(0x003036) QV_GOTO(0x003036, 0x00303E);                                             /*~ bra.s $00303E */
    QV_AT(0x003038) QV_JSR(0x003038, 0x00303E, 0x0032E6);                                    /*~ jsr $0032E6.l */
    // step: leave on the exit flag
    QV_AT(0x00303E) qv_tst_at<uint8_t>(rt, 0x10C014);                                        /*~ tst.b $10C014.l */
    QV_AT(0x003044) QV_BCC(qv_cond(c, QV_CC_EQ), 0x003044, 0x00304C);                        /*~ beq.s $00304C */
    QV_AT(0x003046) qv_clr_at<uint16_t>(rt, 0x100C14);                                       /*~ clr.w $100C14.l */
    QV_AT(0x00304C) QV_RTS(0x00304C);                                                        // rts
    QV_END(master_devtest_page_2)
}

uint32_t master_devtest_page_3(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x0033EA)
    QV_AT(0x0033EA) qv_move_at<uint16_t>(rt, 0x900014, 0x3);                                 /*~ move.w #3,$900014.l */
    QV_AT(0x0033F2) qv_cmpi_at<uint8_t>(rt, 0x30, 0x100A11);                                 /*~ cmpi.b #$30,$100A11.l */
    QV_AT(0x0033FA) QV_BCC(qv_cond(c, QV_CC_NE), 0x0033FA, 0x003406);                        /*~ bne.w $003406 */
    QV_AT(0x0033FE) qv_move_at<uint16_t>(rt, 0x100C14, 0x0);                                 /*~ move.w #0,$100C14.l */
    QV_AT(0x003406) QV_RTS(0x003406);                                                        // rts
    QV_END(master_devtest_page_3)
}

uint32_t master_devtest_page_4(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x0035C6)
    QV_AT(0x0035C6) qv_move_at<uint16_t>(rt, 0x900014, 0x4);                                 /*~ move.w #4,$900014.l */
    QV_AT(0x0035CE) SET_DW(0, qv_load_at<uint16_t>(rt, 0x10C028));                           /*~ move.w $10C028.l,d0 */
    QV_AT(0x0035D4) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                            /*~ add.w d0,d0 */
    QV_AT(0x0035D6) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                            /*~ add.w d0,d0 */
    QV_AT(0x0035D8) SET_A(0, 0x00360A);                                                      /*~ lea $00360A.l,a0 */
    QV_AT(0x0035DE) ;                                                                        /*~ nop */
    QV_AT(0x0035E0) SET_A(0, qv_table_long(rt, A(0), D(0)));                                 /*~ movea.l 0(a0,d0.w),a0 */
    QV_AT(0x0035E4) QV_JSR_IND(0x0035E4, 0x0035E6, A(0));                                    /*~ jsr (a0) */
    QV_AT(0x0035E6) qv_tst_at<uint16_t>(rt, 0x10C02A);                                       /*~ tst.w $10C02A.l */
    QV_AT(0x0035EC) QV_BCC(qv_cond(c, QV_CC_EQ), 0x0035EC, 0x003608);                        /*~ beq.w $003608 */
    QV_AT(0x0035F0) QV_JSR(0x0035F0, 0x0035F6, 0x003664);                                    /*~ jsr $003664.l */
    QV_AT(0x0035F6) qv_clr_at<uint16_t>(rt, 0x10C028);                                       /*~ clr.w $10C028.l */
    QV_AT(0x0035FC) qv_clr_at<uint16_t>(rt, 0x10C02A);                                       /*~ clr.w $10C02A.l */
    QV_AT(0x003602) qv_clr_at<uint16_t>(rt, 0x100C14);                                       /*~ clr.w $100C14.l */
    QV_AT(0x003608) QV_RTS(0x003608);                                                        // rts
    QV_END(master_devtest_page_4)
}

uint32_t master_devtest_page_5(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x00370A)
    QV_AT(0x00370A) qv_move_at<uint16_t>(rt, 0x900014, 0x5);                                 /*~ move.w #5,$900014.l */
    // step: the line +1 on lever bit 2, -1 on bit 3, wrapping within 0-3
    QV_AT(0x003712) qv_btst_at(rt, 2, 0x100AC3);                                             /*~ btst #2,$100AC3.l */
    QV_AT(0x00371A) QV_BCC(qv_cond(c, QV_CC_EQ), 0x00371A, 0x00372A);                        /*~ beq.s $00372A */
    QV_AT(0x00371C) qv_addi_at<uint16_t>(rt, 0x1, 0x90221A);                                 /*~ addq.w #1,$90221A.l */
    QV_AT(0x003722) qv_andi_at<uint16_t>(rt, 0x3, 0x90221A);                                 /*~ andi.w #3,$90221A.l */
    QV_AT(0x00372A) qv_btst_at(rt, 3, 0x100AC3);                                             /*~ btst #3,$100AC3.l */
    QV_AT(0x003732) QV_BCC(qv_cond(c, QV_CC_EQ), 0x003732, 0x003742);                        /*~ beq.s $003742 */
    QV_AT(0x003734) qv_subi_at<uint16_t>(rt, 0x1, 0x90221A);                                 /*~ subq.w #1,$90221A.l */
    QV_AT(0x00373A) qv_andi_at<uint16_t>(rt, 0x3, 0x90221A);                                 /*~ andi.w #3,$90221A.l */
    // step: the line routine from the ROM table; leave at once on the leave flag
    QV_AT(0x003742) SET_DW(0, qv_load_at<uint16_t>(rt, 0x90221A));                           /*~ move.w $90221A.l,d0 */
    QV_AT(0x003748) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                            /*~ add.w d0,d0 */
    QV_AT(0x00374A) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                            /*~ add.w d0,d0 */
    QV_AT(0x00374C) SET_A(0, 0x00379C);                                                      /*~ lea $00379C.l,a0 */
    QV_AT(0x003752) ;                                                                        /*~ nop */
    QV_AT(0x003754) SET_A(0, qv_table_long(rt, A(0), D(0)));                                 /*~ movea.l 0(a0,d0.w),a0 */
    QV_AT(0x003758) QV_JSR_IND(0x003758, 0x00375A, A(0));                                    /*~ jsr (a0) */
    QV_AT(0x00375A) qv_tst_at<uint16_t>(rt, 0x10C02E);                                       /*~ tst.w $10C02E.l */
    QV_AT(0x003760) QV_BCC(qv_cond(c, QV_CC_EQ), 0x003760, 0x003776);                        /*~ beq.w $003776 */
    QV_AT(0x003764) qv_move_at<uint16_t>(rt, 0x100C14, 0x0);                                 /*~ move.w #0,$100C14.l */
    QV_AT(0x00376C) qv_move_at<uint16_t>(rt, 0x10C02E, 0x0);                                 /*~ move.w #0,$10C02E.l */
    QV_AT(0x003774) QV_RTS(0x003774);                                                        // rts
    // step: on switch bit 0 the action routine of the line
    QV_AT(0x003776) qv_btst_at(rt, 0, 0x100A13);                                             /*~ btst #0,$100A13.l */
    QV_AT(0x00377E) QV_BCC(qv_cond(c, QV_CC_EQ), 0x00377E, 0x00379A);                        /*~ beq.w $00379A */
    QV_AT(0x003782) SET_DW(0, qv_load_at<uint16_t>(rt, 0x90221A));                           /*~ move.w $90221A.l,d0 */
    QV_AT(0x003788) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                            /*~ add.w d0,d0 */
    QV_AT(0x00378A) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                            /*~ add.w d0,d0 */
    QV_AT(0x00378C) SET_A(0, 0x0037AC);                                                      /*~ lea $0037AC.l,a0 */
    QV_AT(0x003792) ;                                                                        /*~ nop */
    QV_AT(0x003794) SET_A(0, qv_table_long(rt, A(0), D(0)));                                 /*~ movea.l 0(a0,d0.w),a0 */
    QV_AT(0x003798) QV_JSR_IND(0x003798, 0x00379A, A(0));                                    /*~ jsr (a0) */
    QV_AT(0x00379A) QV_RTS(0x00379A);                                                        // rts
    QV_END(master_devtest_page_5)
}

uint32_t master_devtest_page_6(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x003882)
    QV_AT(0x003882) qv_move_at<uint16_t>(rt, 0x900014, 0x6);                                 /*~ move.w #6,$900014.l */
    QV_AT(0x00388A) QV_JSR(0x00388A, 0x003890, 0x003B96);                                    /*~ jsr $003B96.l */
    QV_AT(0x003890) qv_btst_at(rt, 4, 0x100A13);                                             /*~ btst #4,$100A13.l */
    QV_AT(0x003898) QV_BCC(qv_cond(c, QV_CC_EQ), 0x003898, 0x0038A2);                        /*~ beq.s $0038A2 */
    QV_AT(0x00389A) qv_move_at<uint16_t>(rt, 0x100C14, 0x0);                                 /*~ move.w #0,$100C14.l */
    QV_AT(0x0038A2) QV_RTS(0x0038A2);                                                        // rts
    QV_END(master_devtest_page_6)
}

uint32_t master_devtest_angles_step(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x0038A4)
    // step: the handlers of the two lever directions, from the ROM tables
    QV_AT(0x0038A4) SET_DW(0, qv_load_at<uint16_t>(rt, 0x100AC0));                           /*~ move.w $100AC0.l,d0 */
    QV_AT(0x0038AA) SET_DW(0, qv_and<uint16_t>(c, 0x3, DW(0)));                              /*~ andi.w #3,d0 */
    QV_AT(0x0038AE) SET_DW(0, qv_lsl<uint16_t>(c, DW(0), 2));                                // lsl.w #2,d0
    QV_AT(0x0038B0) SET_A(0, 0x0038F4);                                                      /*~ lea $0038F4.l,a0 */
    QV_AT(0x0038B6) SET_A(0, qv_table_long(rt, A(0), D(0)));                                 /*~ movea.l 0(a0,d0.w),a0 */
    QV_AT(0x0038BA) QV_JSR_IND(0x0038BA, 0x0038BC, A(0));                                    /*~ jsr (a0) */
    QV_AT(0x0038BC) SET_DW(0, qv_load_at<uint16_t>(rt, 0x100AC0));                           /*~ move.w $100AC0.l,d0 */
    QV_AT(0x0038C2) SET_DW(0, qv_and<uint16_t>(c, 0xC, DW(0)));                              /*~ andi.w #$C,d0 */
    QV_AT(0x0038C6) SET_A(0, 0x003904);                                                      /*~ lea $003904.l,a0 */
    QV_AT(0x0038CC) SET_A(0, qv_table_long(rt, A(0), D(0)));                                 /*~ movea.l 0(a0,d0.w),a0 */
    QV_AT(0x0038D0) QV_JSR_IND(0x0038D0, 0x0038D2, A(0));                                    /*~ jsr (a0) */
    // step: six copies of the angle triple
    QV_AT(0x0038D2) SET_A(0, 0x902220);                                                      /*~ lea $902220.l,a0 */
    QV_AT(0x0038D8) SET_DW(7, qv_move<uint16_t>(c, 0x5));                                    /*~ move.w #5,d7 */
    QV_AT(0x0038DC) qv_move_postinc<uint16_t>(rt, 0, qv_rd<uint16_t>(rt, 0x902244));         /*~ move.w $902244.l,(a0)+ */
    QV_AT(0x0038E2) qv_move_postinc<uint16_t>(rt, 0, qv_rd<uint16_t>(rt, 0x902246));         /*~ move.w $902246.l,(a0)+ */
    QV_AT(0x0038E8) qv_move_postinc<uint16_t>(rt, 0, qv_rd<uint16_t>(rt, 0x902248));         /*~ move.w $902248.l,(a0)+ */
    QV_AT(0x0038EE) QV_DBCC(QV_CC_F, 7, 0x0038EE, 0x0038DC);                                 /*~ dbf d7,$0038DC */
    QV_AT(0x0038F2) QV_RTS(0x0038F2);                                                        // rts
    QV_END(master_devtest_angles_step)
}

uint32_t master_devtest_object_move(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x003B96)
    // step: the move handler of the repeat code, from the ROM table
    QV_AT(0x003B96) SET_DW(0, qv_load_at<uint16_t>(rt, 0x100A24));                           /*~ move.w $100A24.l,d0 */
    QV_AT(0x003B9C) SET_DW(0, qv_and<uint16_t>(c, 0xF, DW(0)));                              /*~ andi.w #$F,d0 */
    QV_AT(0x003BA0) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                            /*~ add.w d0,d0 */
    QV_AT(0x003BA2) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                            /*~ add.w d0,d0 */
    QV_AT(0x003BA4) SET_A(0, 0x003C2E);                                                      /*~ lea $003C2E.l,a0 */
    QV_AT(0x003BAA) SET_A(0, qv_table_long(rt, A(0), D(0)));                                 /*~ movea.l 0(a0,d0.w),a0 */
    QV_AT(0x003BAE) QV_JSR_IND(0x003BAE, 0x003BB0, A(0));                                    /*~ jsr (a0) */
    // step: the position rounded to whole units
    QV_AT(0x003BB0) qv_copy_at<uint32_t>(rt, 0x10C030, 0x10C038);                            /*~ move.l $10C030.l,$10C038.l */
    QV_AT(0x003BBA) qv_copy_at<uint32_t>(rt, 0x10C034, 0x10C03C);                            /*~ move.l $10C034.l,$10C03C.l */
    QV_AT(0x003BC4) qv_addi_at<uint32_t>(rt, 0x8000, 0x10C038);                              /*~ addi.l #$8000,$10C038.l */
    QV_AT(0x003BCE) qv_addi_at<uint32_t>(rt, 0x8000, 0x10C03C);                              /*~ addi.l #$8000,$10C03C.l */
    // step: the first six words of the type-1 record; 0x003BFE adds the rest
    QV_AT(0x003BD8) SET_A(2, qv_rd<uint32_t>(rt, 0x100824));                                 /*~ movea.l $100824.l,a2 */
    QV_AT(0x003BDE) QV_LIST_ROOM(2, master_list_room::ENTRY_13, 0x003BFA)
                    qv_move_postinc<uint16_t>(rt, 2, 0x1);                                   /*~ move.w #1,(a2)+ */
    QV_AT(0x003BE2) qv_move_postinc<uint16_t>(rt, 2, 0xBA);                                  /*~ move.w #$BA,(a2)+ */
    QV_AT(0x003BE6) qv_move_postinc<uint16_t>(rt, 2, 0x0);                                   /*~ move.w #0,(a2)+ */
    QV_AT(0x003BEA) qv_move_postinc<uint16_t>(rt, 2, qv_rd<uint16_t>(rt, 0x10C038));         /*~ move.w $10C038.l,(a2)+ */
    QV_AT(0x003BF0) qv_move_postinc<uint16_t>(rt, 2, qv_rd<uint16_t>(rt, 0x10C03C));         /*~ move.w $10C03C.l,(a2)+ */
    QV_AT(0x003BF6) qv_move_postinc<uint16_t>(rt, 2, 0xE0);                                  /*~ move.w #$E0,(a2)+ */
    QV_AT(0x003BFA) SET_DW(0, qv_move<uint16_t>(c, 0x0));                                    /*~ move.w #0,d0 */
    QV_FALL(0x003BFE);
    QV_END(master_devtest_object_move)
}

namespace {

const uint32_t master_devtest_dispatch_cases[] = {
    0x002BB0, 0x002BB6, 0x002BB8, 0x002BBA, 0x002BC0, 0x002BC4, 0x002BC6,
};
const uint32_t master_devtest_page_0_cases[] = {
    0x002BF8, 0x002C00, 0x002C06, 0x002C0A, 0x002C0C, 0x002C12, 0x002C1A, 0x002C20, 0x002C24,
    0x002C26, 0x002C2C, 0x002C34, 0x002C3C, 0x002C40, 0x002C44, 0x002C4A, 0x002C4C, 0x002C52,
    0x002C5A,
};
const uint32_t master_devtest_page_1_cases[] = {
    0x002D38, 0x002D40, 0x002D48, 0x002D4E, 0x002D52, 0x002D56, 0x002D5C, 0x002D64, 0x002D68,
    0x002D70, 0x002D76, 0x002D7A, 0x002D7E, 0x002D84, 0x002D88, 0x002D90, 0x002D98, 0x002D9E,
    0x002DA0, 0x002DA2, 0x002DA8, 0x002DAA, 0x002DAE, 0x002DB0, 0x002DB6, 0x002DBA, 0x002DC2,
};
const uint32_t master_devtest_page_2_cases[] = {
    0x002FCE, 0x002FD6, 0x002FDE, 0x002FE4, 0x002FE8, 0x002FEA, 0x002FF0, 0x002FF6, 0x002FFA,
    0x002FFC, 0x003002, 0x00300A, 0x003010, 0x003012, 0x003014, 0x00301A, 0x00301C, 0x003020,
    0x003022, 0x003028, 0x00302A, 0x003030, 0x003036, 0x003038, 0x00303E, 0x003044, 0x003046,
    0x00304C,
};
const uint32_t master_devtest_page_3_cases[] = {
    0x0033EA, 0x0033F2, 0x0033FA, 0x0033FE, 0x003406,
};
const uint32_t master_devtest_page_4_cases[] = {
    0x0035C6, 0x0035CE, 0x0035D4, 0x0035D6, 0x0035D8, 0x0035DE, 0x0035E0, 0x0035E4, 0x0035E6,
    0x0035EC, 0x0035F0, 0x0035F6, 0x0035FC, 0x003602, 0x003608,
};
const uint32_t master_devtest_page_5_cases[] = {
    0x00370A, 0x003712, 0x00371A, 0x00371C, 0x003722, 0x00372A, 0x003732, 0x003734, 0x00373A,
    0x003742, 0x003748, 0x00374A, 0x00374C, 0x003752, 0x003754, 0x003758, 0x00375A, 0x003760,
    0x003764, 0x00376C, 0x003774, 0x003776, 0x00377E, 0x003782, 0x003788, 0x00378A, 0x00378C,
    0x003792, 0x003794, 0x003798, 0x00379A,
};
const uint32_t master_devtest_page_6_cases[] = {
    0x003882, 0x00388A, 0x003890, 0x003898, 0x00389A, 0x0038A2,
};
const uint32_t master_devtest_angles_step_cases[] = {
    0x0038A4, 0x0038AA, 0x0038AE, 0x0038B0, 0x0038B6, 0x0038BA, 0x0038BC, 0x0038C2, 0x0038C6,
    0x0038CC, 0x0038D0, 0x0038D2, 0x0038D8, 0x0038DC, 0x0038E2, 0x0038E8, 0x0038EE, 0x0038F2,
};
const uint32_t master_devtest_object_move_cases[] = {
    0x003B96, 0x003B9C, 0x003BA0, 0x003BA2, 0x003BA4, 0x003BAA, 0x003BAE, 0x003BB0, 0x003BBA,
    0x003BC4, 0x003BCE, 0x003BD8, 0x003BDE, 0x003BE2, 0x003BE6, 0x003BEA, 0x003BF0, 0x003BF6,
    0x003BFA,
};

}  // namespace

extern const qv_fn_desc master_devtest_pages_fns[] = {
    {"master_devtest_dispatch", 0x002BB0, 0x002BC6, 7, master_devtest_dispatch,
     master_devtest_dispatch_cases, std::size(master_devtest_dispatch_cases)},
    {"master_devtest_page_0", 0x002BF8, 0x002C5A, 19, master_devtest_page_0,
     master_devtest_page_0_cases, std::size(master_devtest_page_0_cases)},
    {"master_devtest_page_1", 0x002D38, 0x002DC2, 27, master_devtest_page_1,
     master_devtest_page_1_cases, std::size(master_devtest_page_1_cases)},
    {"master_devtest_page_2", 0x002FCE, 0x00304C, 28, master_devtest_page_2,
     master_devtest_page_2_cases, std::size(master_devtest_page_2_cases)},
    {"master_devtest_page_3", 0x0033EA, 0x003406, 5, master_devtest_page_3,
     master_devtest_page_3_cases, std::size(master_devtest_page_3_cases)},
    {"master_devtest_page_4", 0x0035C6, 0x003608, 15, master_devtest_page_4,
     master_devtest_page_4_cases, std::size(master_devtest_page_4_cases)},
    {"master_devtest_page_5", 0x00370A, 0x00379A, 31, master_devtest_page_5,
     master_devtest_page_5_cases, std::size(master_devtest_page_5_cases)},
    {"master_devtest_page_6", 0x003882, 0x0038A2, 6, master_devtest_page_6,
     master_devtest_page_6_cases, std::size(master_devtest_page_6_cases)},
    {"master_devtest_angles_step", 0x0038A4, 0x0038F2, 18, master_devtest_angles_step,
     master_devtest_angles_step_cases, std::size(master_devtest_angles_step_cases)},
    {"master_devtest_object_move", 0x003B96, 0x003BFA, 19, master_devtest_object_move,
     master_devtest_object_move_cases, std::size(master_devtest_object_move_cases)},
};
extern const uint32_t master_devtest_pages_fns_n = std::size(master_devtest_pages_fns);
