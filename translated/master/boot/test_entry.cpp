// The test-mode entry and the start-up steps around it.
// master_test_entry: releases the sub-processors and waits for the I/O side's
// handshake byte, publishes the cabinet position, runs the cold-start check,
// the DSP re-initialisation and the NVRAM routines, then the test-mode loop
// (one pass per vertical blank) while the test switch is on, and last stores
// the settings and holds the sub-processors again.
// master_cold_start_check: the RAM signature at 0x100000; when it is missing
// it is copied in and the full DSP start-up and the memory test run.
// master_memtest_loop / master_memtest_step: one memory-test step per frame.
// The ROM data before the entry (0x001CD4-0x001EE8) is a data stretch run by
// the executor.
//
// Comments give the 68000 instruction each case stands for.
#include "cpu68k/exec68k.h"
#include "cpu68k/qv_kit.h"

uint32_t master_test_entry(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x001EEC)
    QV_AT(0x001EEC) qv_clr_at<uint16_t>(rt, 0x1E6000);  // clr.w $1E6000
    QV_AT(0x001EF2) qv_clr_at<uint16_t>(rt, 0xA00074);  // clr.w $A00074
    QV_AT(0x001EF8) qv_clr_at<uint16_t>(rt, 0x100040);  // clr.w $100040
    QV_AT(0x001EFE) qv_clr_at<uint16_t>(rt, 0x100042);  // clr.w $100042
    QV_AT(0x001F04) qv_clr_at<uint16_t>(rt, 0x901B20);  // clr.w $901B20
    QV_AT(0x001F0A) qv_move_at<uint16_t>(rt, 0x900010, 1);  // move.w #1,$900010
    QV_AT(0x001F12) qv_move_at<uint16_t>(rt, 0x1E4000, 1);  // move.w #1,$1E4000
    QV_AT(0x001F1A) qv_move_at<uint16_t>(rt, 0x1E2000, 1);  // move.w #1,$1E2000
    QV_AT(0x001F22) SET_DW(7, qv_move<uint16_t>(c, 100));  // move.w #100,d7
    QV_AT(0x001F26) QV_DBCC(QV_CC_F, 7, 0x001F26, 0x001F26);  // dbra d7,$1F26
    QV_AT(0x001F2A) qv_clr_at<uint16_t>(rt, 0x1E6000);  // clr.w $1E6000
    QV_AT(0x001F30) SET_DW(0, qv_load_at<uint16_t>(rt, 0xA00074));  // move.w $A00074,d0
    QV_AT(0x001F36) SET_DW(0, qv_and<uint16_t>(c, 0xFF, DW(0)));  // andi.w #$FF,d0
    QV_AT(0x001F3A) qv_cmp<uint16_t>(c, 0xA6, DW(0));  // cmpi.w #$A6,d0
    QV_AT(0x001F3E) QV_BCC(qv_cond(c, QV_CC_NE), 0x001F3E, 0x001F22);  // bne.s $1F22
    QV_AT(0x001F40) SET_DW(0, qv_load_at<uint16_t>(rt, 0x180024));  // move.w $180024,d0
    QV_AT(0x001F46) SET_DW(0, qv_and<uint16_t>(c, 1, DW(0)));  // andi.w #1,d0
    QV_AT(0x001F4A) qv_wr<uint16_t>(rt, 0x900228, qv_move<uint16_t>(c, DW(0)));  // move.w d0,$900228
    QV_AT(0x001F50) qv_move_at<uint16_t>(rt, 0x100900, 0);  // move.w #0,$100900
    QV_AT(0x001F58) qv_move_at<uint16_t>(rt, 0x900000, 0);  // move.w #0,$900000
    QV_AT(0x001F60) QV_JSR(0x001F60, 0x001F64, 0x002428);  // bsr.w $2428
    QV_AT(0x001F64) QV_JSR(0x001F64, 0x001F6A, 0x0350D0);  // jsr $350D0
    QV_AT(0x001F6A) QV_JSR(0x001F6A, 0x001F6E, 0x0021AA);  // bsr.w $21AA
    QV_AT(0x001F6E) QV_JSR(0x001F6E, 0x001F72, 0x00221A);  // bsr.w $221A
    QV_AT(0x001F72) QV_JSR(0x001F72, 0x001F76, 0x0029F2);  // bsr.w $29F2
    QV_AT(0x001F76) QV_JSR(0x001F76, 0x001F7A, 0x00267A);  // bsr.w $267A
    QV_AT(0x001F7A) SET_DW(0, qv_load_at<uint16_t>(rt, 0xA00026));  // move.w $A00026,d0
    QV_AT(0x001F80) SET_DW(0, qv_and<uint16_t>(c, 1, DW(0)));  // andi.w #1,d0
    QV_AT(0x001F84) SET_DW(1, qv_load_at<uint16_t>(rt, 0xA00004));  // move.w $A00004,d1
    QV_AT(0x001F8A) SET_DW(1, qv_and<uint16_t>(c, 0x20, DW(1)));  // andi.w #$20,d1
    QV_AT(0x001F8E) SET_DW(1, qv_or<uint16_t>(c, DW(0), DW(1)));  // or.w d0,d1
    QV_AT(0x001F90) QV_BCC(qv_cond(c, QV_CC_EQ), 0x001F90, 0x0020C6);  // beq.w $20C6
    QV_AT(0x001F94) qv_btst_at(rt, 6, 0xA00005);  // btst #6,$A00005
    QV_AT(0x001F9C) QV_BCC(qv_cond(c, QV_CC_EQ), 0x001F9C, 0x001FB6);  // beq.s $1FB6
    QV_AT(0x001F9E) qv_move_at<uint16_t>(rt, 0x100C14, 10);  // move.w #10,$100C14
    QV_AT(0x001FA6) qv_move_at<uint16_t>(rt, 0x900014, 10);  // move.w #10,$900014
    QV_AT(0x001FAE) QV_JSR(0x001FAE, 0x001FB2, 0x002390);  // bsr.w $2390
    QV_AT(0x001FB2) QV_GOTO(0x001FB2, 0x001FCE);  // bra.w $1FCE
    QV_AT(0x001FB6) qv_move_at<uint16_t>(rt, 0x100C14, 0);  // move.w #0,$100C14
    QV_AT(0x001FBE) qv_move_at<uint16_t>(rt, 0x100C16, 0);  // move.w #0,$100C16
    QV_AT(0x001FC6) qv_wr<uint8_t>(rt, 0x900221, qv_bset<uint8_t>(c, qv_rd<uint8_t>(rt, 0x900221), 7));  // bset #7,$900221
    QV_AT(0x001FCE) qv_move_at<uint16_t>(rt, 0x900010, 2);  // move.w #2,$900010
    QV_AT(0x001FD6) qv_clr_at<uint16_t>(rt, 0x1D4000);  // clr.w $1D4000
    QV_AT(0x001FDC) qv_move_at<uint16_t>(rt, 0x1CE000, 2);  // move.w #2,$1CE000
    QV_AT(0x001FE4) qv_andi_sr(rt, 0xF0FF);  // andi.w #$F0FF,sr
    QV_AT(0x001FE8) qv_move_at<uint16_t>(rt, 0x1E2000, 5);  // move.w #5,$1E2000
    QV_AT(0x001FF0) SET_DW(0, qv_load_at<uint16_t>(rt, 0x100C00));  // move.w $100C00,d0
    QV_AT(0x001FF6) qv_cmp<uint16_t>(c, qv_rd<uint16_t>(rt, 0x100C00), DW(0));  // cmp.w $100C00,d0
    QV_AT(0x001FFC) QV_BCC(qv_cond(c, QV_CC_EQ), 0x001FFC, 0x001FF6);  // beq.s $1FF6
    QV_AT(0x001FFE) qv_move_at<uint16_t>(rt, 0x1E2000, 1);  // move.w #1,$1E2000
    QV_AT(0x002006) qv_clr_at<uint16_t>(rt, 0xA00088);  // clr.w $A00088
    QV_AT(0x00200C) qv_clr_at<uint16_t>(rt, 0x1E6000);  // clr.w $1E6000
    QV_AT(0x002012) qv_move_at<uint32_t>(rt, 0x100824, 0x208200);  // move.l #$208200,$100824
    QV_AT(0x00201C) qv_move_at<uint32_t>(rt, 0x100820, 0x208040);  // move.l #$208040,$100820
    QV_AT(0x002026) SET_DW(0, qv_load_at<uint16_t>(rt, 0x1008F2));  // move.w $1008F2,d0
    QV_AT(0x00202C) qv_btst<uint32_t>(c, D(0), 0);  // btst #0,d0
    QV_AT(0x002030) QV_BCC(qv_cond(c, QV_CC_EQ), 0x002030, 0x002048);  // beq.w $2048
    QV_AT(0x002034) qv_move_at<uint32_t>(rt, 0x100824, 0x20C200);  // move.l #$20C200,$100824
    QV_AT(0x00203E) qv_move_at<uint32_t>(rt, 0x100820, 0x20C040);  // move.l #$20C040,$100820
    QV_AT(0x002048) SET_A(0, qv_rd<uint32_t>(rt, 0x100824));  // movea.l $100824,a0
    QV_AT(0x00204E) qv_wr<uint16_t>(rt, A(0), qv_move<uint16_t>(c, 0xFFFF));  // move.w #$FFFF,(a0)
    QV_AT(0x002052) QV_JSR(0x002052, 0x002056, 0x008360);  // bsr.w $8360
    QV_AT(0x002056) SET_DW(0, qv_load_at<uint16_t>(rt, 0xA00026));  // move.w $A00026,d0
    QV_AT(0x00205C) SET_DW(0, qv_and<uint16_t>(c, 0x10, DW(0)));  // andi.w #$10,d0
    QV_AT(0x002060) SET_DW(0, qv_lsr<uint16_t>(c, DW(0), 2));  // lsr.w #2,d0
    QV_AT(0x002062) SET_A(0, 0x0020CA);  // lea $20CA,a0
    QV_AT(0x002066) /*~ nop */
    QV_AT(0x002068) SET_A(0, qv_table_long(rt, A(0), D(0)));  // movea.l 0(a0,d0.w),a0
    QV_AT(0x00206C) QV_JSR_IND(0x00206C, 0x00206E, A(0));  // jsr (a0)
    QV_AT(0x00206E) QV_JSR(0x00206E, 0x002074, 0x00173A);  // jsr $173A
    QV_AT(0x002074) qv_move_at<uint16_t>(rt, 0x1D0000, 0);  // move.w #0,$1D0000
    QV_AT(0x00207C) qv_clr_at<uint16_t>(rt, 0xA00088);  // clr.w $A00088
    QV_AT(0x002082) qv_clr_at<uint16_t>(rt, 0x1E6000);  // clr.w $1E6000
    QV_AT(0x002088) SET_DW(0, qv_load_at<uint16_t>(rt, 0xA00026));  // move.w $A00026,d0
    QV_AT(0x00208E) SET_DW(0, qv_and<uint16_t>(c, 1, DW(0)));  // andi.w #1,d0
    QV_AT(0x002092) SET_DW(1, qv_load_at<uint16_t>(rt, 0xA00004));  // move.w $A00004,d1
    QV_AT(0x002098) SET_DW(1, qv_and<uint16_t>(c, 0x20, DW(1)));  // andi.w #$20,d1
    QV_AT(0x00209C) SET_DW(1, qv_or<uint16_t>(c, DW(0), DW(1)));  // or.w d0,d1
    QV_AT(0x00209E) QV_BCC(qv_cond(c, QV_CC_NE), 0x00209E, 0x001FE8);  // bne.w $1FE8
    QV_AT(0x0020A2) /*~ lea 0(a0),a0 */
    QV_AT(0x0020A6) QV_JSR(0x0020A6, 0x0020AA, 0x002274);  // bsr.w $2274
    QV_AT(0x0020AA) qv_move_at<uint16_t>(rt, 0x1E2000, 4);  // move.w #4,$1E2000
    QV_AT(0x0020B2) qv_move_at<uint16_t>(rt, 0x900010, 0);  // move.w #0,$900010
    QV_AT(0x0020BA) qv_clr_at<uint16_t>(rt, 0x1E4000);  // clr.w $1E4000
    QV_AT(0x0020C0) qv_ori_sr(rt, 0x2700);  // ori.w #$2700,sr
    QV_AT(0x0020C4) QV_RTS(0x0020C4);  // rts
    QV_AT(0x0020C6) QV_GOTO(0x0020C6, 0x0020A6);  // bra.s $20A6
    QV_END(master_test_entry)
}

const uint32_t master_test_entry_cases[] = {
    0x001EEC, 0x001EF2, 0x001EF8, 0x001EFE, 0x001F04, 0x001F0A, 0x001F12, 0x001F1A, 0x001F22, 0x001F26,
    0x001F2A, 0x001F30, 0x001F36, 0x001F3A, 0x001F3E, 0x001F40, 0x001F46, 0x001F4A, 0x001F50, 0x001F58,
    0x001F60, 0x001F64, 0x001F6A, 0x001F6E, 0x001F72, 0x001F76, 0x001F7A, 0x001F80, 0x001F84, 0x001F8A,
    0x001F8E, 0x001F90, 0x001F94, 0x001F9C, 0x001F9E, 0x001FA6, 0x001FAE, 0x001FB2, 0x001FB6, 0x001FBE,
    0x001FC6, 0x001FCE, 0x001FD6, 0x001FDC, 0x001FE4, 0x001FE8, 0x001FF0, 0x001FF6, 0x001FFC, 0x001FFE,
    0x002006, 0x00200C, 0x002012, 0x00201C, 0x002026, 0x00202C, 0x002030, 0x002034, 0x00203E, 0x002048,
    0x00204E, 0x002052, 0x002056, 0x00205C, 0x002060, 0x002062, 0x002066, 0x002068, 0x00206C, 0x00206E,
    0x002074, 0x00207C, 0x002082, 0x002088, 0x00208E, 0x002092, 0x002098, 0x00209C, 0x00209E, 0x0020A2,
    0x0020A6, 0x0020AA, 0x0020B2, 0x0020BA, 0x0020C0, 0x0020C4, 0x0020C6};
uint32_t master_cold_start_check(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x002428)
    QV_AT(0x002428) SET_A(0, 0x002474);  // lea $2474,a0
    QV_AT(0x00242C) /*~ nop */
    QV_AT(0x00242E) SET_A(1, 0x100000);  // lea $100000,a1
    QV_AT(0x002434) SET_D(7, qv_moveq(c, 11));  // moveq #11,d7
    QV_AT(0x002436) qv_cmp<uint32_t>(c, qv_rd<uint32_t>(rt, A(0)), qv_rd<uint32_t>(rt, A(1)));  // cmpm.l (a0)+,(a1)+
        SET_A(0, A(0) + 4);
        SET_A(1, A(1) + 4);
    QV_AT(0x002438) QV_BCC(qv_cond(c, QV_CC_NE), 0x002438, 0x002446);  // bne.s $2446
    QV_AT(0x00243A) QV_DBCC(QV_CC_F, 7, 0x00243A, 0x002436);  // dbra d7,$2436
    QV_AT(0x00243E) qv_clr_at<uint8_t>(rt, 0x100830);  // clr.b $100830
    QV_AT(0x002444) QV_RTS(0x002444);  // rts
    QV_AT(0x002446) qv_scc_at(rt, QV_CC_T, 0x100830);  // st $100830
    QV_AT(0x00244C) SET_A(0, 0x002474);  // lea $2474,a0
    QV_AT(0x002450) /*~ nop */
    QV_AT(0x002452) SET_A(1, 0x100000);  // lea $100000,a1
    QV_AT(0x002458) SET_D(7, qv_moveq(c, 11));  // moveq #11,d7
    QV_AT(0x00245A) qv_wr<uint32_t>(rt, A(1), qv_move<uint32_t>(c, qv_rd<uint32_t>(rt, A(0))));  // move.l (a0)+,(a1)+
        SET_A(0, A(0) + 4);
        SET_A(1, A(1) + 4);
    QV_AT(0x00245C) QV_DBCC(QV_CC_F, 7, 0x00245C, 0x00245A);  // dbra d7,$245A
    QV_AT(0x002460) QV_JSR(0x002460, 0x002464, 0x00261A);  // bsr.w $261A
    QV_AT(0x002464) qv_move_at<uint32_t>(rt, 0x100070, 0);  // move.l #0,$100070
    QV_AT(0x00246E) QV_JSR(0x00246E, 0x002472, 0x0024A4);  // bsr.w $24A4
    QV_AT(0x002472) QV_RTS(0x002472);  // rts
    QV_END(master_cold_start_check)
}

const uint32_t master_cold_start_check_cases[] = {
    0x002428, 0x00242C, 0x00242E, 0x002434, 0x002436, 0x002438, 0x00243A, 0x00243E, 0x002444, 0x002446,
    0x00244C, 0x002450, 0x002452, 0x002458, 0x00245A, 0x00245C, 0x002460, 0x002464, 0x00246E, 0x002472};
uint32_t master_memtest_loop(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x0024A4)
    QV_AT(0x0024A4) qv_move_at<uint16_t>(rt, 0x1E2000, 1);  // move.w #1,$1E2000
    QV_AT(0x0024AC) qv_move_at<uint16_t>(rt, 0x900014, 13);  // move.w #13,$900014
    QV_AT(0x0024B4) qv_move_at<uint16_t>(rt, 0x900010, 2);  // move.w #2,$900010
    QV_AT(0x0024BC) qv_move_at<uint16_t>(rt, 0x100AF0, 65535);  // move.w #65535,$100AF0
    QV_AT(0x0024C4) qv_move_at<uint16_t>(rt, 0x100AE0, 0);  // move.w #0,$100AE0
    QV_AT(0x0024CC) qv_clr_at<uint16_t>(rt, 0x1D4000);  // clr.w $1D4000
    QV_AT(0x0024D2) qv_move_at<uint16_t>(rt, 0x1CE000, 2);  // move.w #2,$1CE000
    QV_AT(0x0024DA) qv_andi_sr(rt, 0xF0FF);  // andi.w #$F0FF,sr
    QV_AT(0x0024DE) qv_move_at<uint16_t>(rt, 0x1E2000, 5);  // move.w #5,$1E2000
    QV_AT(0x0024E6) SET_DW(0, qv_load_at<uint16_t>(rt, 0x100C00));  // move.w $100C00,d0
    QV_AT(0x0024EC) qv_cmp<uint16_t>(c, qv_rd<uint16_t>(rt, 0x100C00), DW(0));  // cmp.w $100C00,d0
    QV_AT(0x0024F2) QV_BCC(qv_cond(c, QV_CC_EQ), 0x0024F2, 0x0024EC);  // beq.s $24EC
    QV_AT(0x0024F4) qv_move_at<uint16_t>(rt, 0x1E2000, 1);  // move.w #1,$1E2000
    QV_AT(0x0024FC) qv_clr_at<uint16_t>(rt, 0xA00088);  // clr.w $A00088
    QV_AT(0x002502) qv_clr_at<uint16_t>(rt, 0x1E6000);  // clr.w $1E6000
    QV_AT(0x002508) qv_move_at<uint32_t>(rt, 0x100824, 0x208200);  // move.l #$208200,$100824
    QV_AT(0x002512) qv_move_at<uint32_t>(rt, 0x100820, 0x208040);  // move.l #$208040,$100820
    QV_AT(0x00251C) SET_DW(0, qv_load_at<uint16_t>(rt, 0x1008F2));  // move.w $1008F2,d0
    QV_AT(0x002522) qv_btst<uint32_t>(c, D(0), 0);  // btst #0,d0
    QV_AT(0x002526) QV_BCC(qv_cond(c, QV_CC_EQ), 0x002526, 0x00253E);  // beq.w $253E
    QV_AT(0x00252A) qv_move_at<uint32_t>(rt, 0x100824, 0x20C200);  // move.l #$20C200,$100824
    QV_AT(0x002534) qv_move_at<uint32_t>(rt, 0x100820, 0x20C040);  // move.l #$20C040,$100820
    QV_AT(0x00253E) SET_A(0, qv_rd<uint32_t>(rt, 0x100824));  // movea.l $100824,a0
    QV_AT(0x002544) qv_wr<uint16_t>(rt, A(0), qv_move<uint16_t>(c, 0xFFFF));  // move.w #$FFFF,(a0)
    QV_AT(0x002548) QV_JSR(0x002548, 0x00254E, 0x008C4A);  // jsr $8C4A
    QV_AT(0x00254E) qv_tst_at<uint16_t>(rt, 0x100AF0);  // tst.w $100AF0
    QV_AT(0x002554) QV_BCC(qv_cond(c, QV_CC_NE), 0x002554, 0x0024DE);  // bne.s $24DE
    QV_AT(0x002556) qv_ori_sr(rt, 0x2700);  // ori.w #$2700,sr
    QV_AT(0x00255A) QV_RTS(0x00255A);  // rts
    QV_END(master_memtest_loop)
}

const uint32_t master_memtest_loop_cases[] = {
    0x0024A4, 0x0024AC, 0x0024B4, 0x0024BC, 0x0024C4, 0x0024CC, 0x0024D2, 0x0024DA, 0x0024DE, 0x0024E6,
    0x0024EC, 0x0024F2, 0x0024F4, 0x0024FC, 0x002502, 0x002508, 0x002512, 0x00251C, 0x002522, 0x002526,
    0x00252A, 0x002534, 0x00253E, 0x002544, 0x002548, 0x00254E, 0x002554, 0x002556, 0x00255A};
uint32_t master_memtest_step(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x008C4A)
    QV_AT(0x008C4A) qv_move_at<uint16_t>(rt, 0x900014, 13);  // move.w #13,$900014
    QV_AT(0x008C52) SET_DW(0, qv_load_at<uint16_t>(rt, 0x100AE0));  // move.w $100AE0,d0
    QV_AT(0x008C58) SET_DW(0, qv_and<uint16_t>(c, 7, DW(0)));  // andi.w #7,d0
    QV_AT(0x008C5C) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));  // add.w d0,d0
    QV_AT(0x008C5E) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));  // add.w d0,d0
    QV_AT(0x008C60) SET_A(0, 0x008C6E);  // lea $8C6E(pc),a0
    QV_AT(0x008C64) /*~ nop */
    QV_AT(0x008C66) SET_A(0, qv_table_long(rt, A(0), D(0)));  // movea.l 0(a0,d0.w),a0
    QV_AT(0x008C6A) QV_JSR_IND(0x008C6A, 0x008C6C, A(0));  // jsr (a0)
    QV_AT(0x008C6C) QV_RTS(0x008C6C);  // rts
    QV_END(master_memtest_step)
}

const uint32_t master_memtest_step_cases[] = {
    0x008C4A, 0x008C52, 0x008C58, 0x008C5C, 0x008C5E, 0x008C60, 0x008C64, 0x008C66, 0x008C6A, 0x008C6C};

namespace {
// 134 four-byte words of tables that decode as ori.b #n,Dr and run on into
// the test-mode entry; no routine enters them.
constexpr x68_stretch master_test_data_rows[] = {
    x68_row(0x001CD4, 0x001CD4, 0x001EE8, 134, X68_RUNS_ON, 0x001EEC),
};
}  // namespace

extern const qv_fn_desc master_test_entry_fns[];
extern const uint32_t master_test_entry_fns_n;
const qv_fn_desc master_test_entry_fns[] = {
    {"master_test_entry", 0x001EEC, 0x0020C6, 87, master_test_entry, master_test_entry_cases, 87},
    {"master_cold_start_check", 0x002428, 0x002472, 20, master_cold_start_check, master_cold_start_check_cases, 20},
    {"master_memtest_loop", 0x0024A4, 0x00255A, 29, master_memtest_loop, master_memtest_loop_cases, 29},
    {"master_memtest_step", 0x008C4A, 0x008C6C, 10, master_memtest_step, master_memtest_step_cases, 10},
    x68_stretch_desc<&qvm_rt, master_test_data_rows, 0>("master_data_stretch_001cd4"),
};
const uint32_t master_test_entry_fns_n = sizeof master_test_entry_fns / sizeof master_test_entry_fns[0];
