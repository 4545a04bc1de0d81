// The master program's reset code and main loop, its prompt screen service
// and the small routines around them.
//
// master_main holds the sub-processors, programs the interrupt controller,
// clears the RAM, runs the test-mode entry, starts the DSPs, seeds the random
// numbers, waits for the I/O side's ready byte and then runs the main loop:
// one pass per video frame (list bank, freeze, controls, coins and credits,
// the game state or the attract frame, sound, random numbers, records, and
// the wait for the frame interrupt through master_frame_flag 0x100802).
//
// Comments give the 68000 instruction each case stands for.
#include "cpu68k/qv_kit.h"
#include "translated/master/display/list_room.h"

uint32_t master_main(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x001000)
    QV_AT(0x001000) qv_ori_sr(rt, 0x2700);  // ori.w #$2700,sr
    QV_AT(0x001004) SET_A(7, 0x110000);  // lea $110000,a7
    QV_AT(0x00100A) qv_move_at<uint16_t>(rt, 0x1E4000, 0);  // move.w #0,$1E4000
    QV_AT(0x001012) qv_move_at<uint16_t>(rt, 0x1E2000, 0);  // move.w #0,$1E2000
    QV_AT(0x00101A) qv_move_at<uint16_t>(rt, 0x1D4000, 0);  // move.w #0,$1D4000
    QV_AT(0x001022) qv_clr_at<uint16_t>(rt, 0x1C0000);  // clr.w $1C0000
    QV_AT(0x001028) qv_clr_at<uint16_t>(rt, 0x1C2000);  // clr.w $1C2000
    QV_AT(0x00102E) qv_move_at<uint16_t>(rt, 0x1C4000, 2);  // move.w #2,$1C4000
    QV_AT(0x001036) qv_clr_at<uint16_t>(rt, 0x1E6000);  // clr.w $1E6000
    QV_AT(0x00103C) SET_A(6, 0x900000);  // lea $900000,a6
    QV_AT(0x001042) SET_DW(7, qv_move<uint16_t>(c, 0x3FF));  // move.w #$3FF,d7
    QV_AT(0x001046) SET_D(0, qv_moveq(c, 0));  // moveq #0,d0
    QV_AT(0x001048) qv_wr<uint32_t>(rt, A(6), qv_move<uint32_t>(c, D(0))); SET_A(6, A(6) + 4);  // move.l d0,(a6)+
    QV_AT(0x00104A) QV_DBCC(QV_CC_F, 7, 0x00104A, 0x001048);  // dbra d7,$1048
    QV_AT(0x00104E) QV_JSR(0x00104E, 0x001052, 0x001EEC);  // bsr.w $1EEC
    QV_AT(0x001052) qv_move_at<uint16_t>(rt, 0x1E4000, 0);  // move.w #0,$1E4000
    QV_AT(0x00105A) qv_move_at<uint16_t>(rt, 0x1D4000, 0);  // move.w #0,$1D4000
    QV_AT(0x001062) qv_move_at<uint16_t>(rt, 0x1E2000, 0);  // move.w #0,$1E2000
    QV_AT(0x00106A) qv_move_at<uint16_t>(rt, 0x1E4000, 1);  // move.w #1,$1E4000
    QV_AT(0x001072) qv_move_at<uint16_t>(rt, 0x1D2000, 0);  // move.w #0,$1D2000
    QV_AT(0x00107A) qv_move_at<uint16_t>(rt, 0x1C6000, 0);  // move.w #0,$1C6000
    QV_AT(0x001082) qv_move_at<uint16_t>(rt, 0x1C8000, 1);  // move.w #1,$1C8000
    QV_AT(0x00108A) qv_move_at<uint16_t>(rt, 0x1CA000, 1);  // move.w #1,$1CA000
    QV_AT(0x001092) qv_move_at<uint16_t>(rt, 0x1CC000, 0);  // move.w #0,$1CC000
    QV_AT(0x00109A) qv_move_at<uint16_t>(rt, 0x1CE000, 1);  // move.w #1,$1CE000
    QV_AT(0x0010A2) SET_A(6, 0x100100);  // lea $100100,a6
    QV_AT(0x0010A8) SET_DW(7, qv_move<uint16_t>(c, 0x3FBF));  // move.w #$3FBF,d7
    QV_AT(0x0010AC) SET_D(0, qv_moveq(c, 0));  // moveq #0,d0
    QV_AT(0x0010AE) qv_clr_at<uint16_t>(rt, 0x1E6000);  // clr.w $1E6000
    QV_AT(0x0010B4) qv_wr<uint32_t>(rt, A(6), qv_move<uint32_t>(c, D(0))); SET_A(6, A(6) + 4);  // move.l d0,(a6)+
    QV_AT(0x0010B6) QV_DBCC(QV_CC_F, 7, 0x0010B6, 0x0010AE);  // dbra d7,$10AE
    QV_AT(0x0010BA) SET_A(0, 0x901000);  // lea $901000,a0
    QV_AT(0x0010C0) SET_DW(7, qv_move<uint16_t>(c, 0x3BFF));  // move.w #$3BFF,d7
    QV_AT(0x0010C4) SET_D(0, qv_moveq(c, 0));  // moveq #0,d0
    QV_AT(0x0010C6) qv_clr_at<uint16_t>(rt, 0x1E6000);  // clr.w $1E6000
    QV_AT(0x0010CC) qv_wr<uint32_t>(rt, A(0), qv_move<uint32_t>(c, D(0))); SET_A(0, A(0) + 4);  // move.l d0,(a0)+
    QV_AT(0x0010CE) QV_DBCC(QV_CC_F, 7, 0x0010CE, 0x0010C6);  // dbra d7,$10C6
    QV_AT(0x0010D2) qv_clr_at<uint16_t>(rt, 0x1E6000);  // clr.w $1E6000
    QV_AT(0x0010D8) SET_DW(0, qv_move<uint16_t>(c, 0x800F));  // move.w #$800F,d0
    QV_AT(0x0010DC) qv_wr<uint16_t>(rt, 0x1008F0, qv_move<uint16_t>(c, DW(0)));  // move.w d0,$1008F0
    QV_AT(0x0010E2) qv_wr<uint16_t>(rt, 0x400000, qv_move<uint16_t>(c, DW(0)));  // move.w d0,$400000
    QV_AT(0x0010E8) QV_JSR(0x0010E8, 0x0010EE, 0x034E60);  // jsr $34E60
    QV_AT(0x0010EE) qv_clr_at<uint16_t>(rt, 0x1E6000);  // clr.w $1E6000
    QV_AT(0x0010F4) QV_JSR(0x0010F4, 0x0010FA, 0x0355F4);  // jsr $355F4
    QV_AT(0x0010FA) QV_JSR(0x0010FA, 0x001100, 0x0355DE);  // jsr $355DE
    QV_AT(0x001100) QV_JSR(0x001100, 0x001106, 0x0355C8);  // jsr $355C8
    QV_AT(0x001106) qv_clr_at<uint16_t>(rt, 0x1E6000);  // clr.w $1E6000
    QV_AT(0x00110C) qv_move_at<uint16_t>(rt, 0x1008F4, 0);  // move.w #0,$1008F4
    QV_AT(0x001114) QV_JSR(0x001114, 0x00111A, 0x034FBE);  // jsr $34FBE
    QV_AT(0x00111A) qv_clr_at<uint16_t>(rt, 0x1E6000);  // clr.w $1E6000
    QV_AT(0x001120) qv_cmpi_at<uint16_t>(rt, 2, 0x200102);  // cmpi.w #2,$200102
    QV_AT(0x001128) QV_BCC(qv_cond(c, QV_CC_EQ), 0x001128, 0x001130);  // beq.s $1130
    QV_AT(0x00112A) QV_JSR(0x00112A, 0x001130, 0x0356E4);  // jsr $356E4
    QV_AT(0x001130) QV_JSR(0x001130, 0x001134, 0x0022F4);  // bsr.w $22F4
    QV_AT(0x001134) qv_move_at<uint32_t>(rt, 0x100880, 0xA5A5A5A5u);  // move.l #$A5A5A5A5,$100880
    QV_AT(0x00113E) qv_move_at<uint32_t>(rt, 0x100884, 0xA5A5A5A5u);  // move.l #$A5A5A5A5,$100884
    QV_AT(0x001148) qv_move_at<uint32_t>(rt, 0x100888, 0x98769876u);  // move.l #$98769876,$100888
    QV_AT(0x001152) qv_clr_at<uint16_t>(rt, 0x900280);  // clr.w $900280
    QV_AT(0x001158) qv_clr_at<uint16_t>(rt, 0x901800);  // clr.w $901800
    QV_AT(0x00115E) qv_clr_at<uint32_t>(rt, 0x900220);  // clr.l $900220
    QV_AT(0x001164) qv_clr_at<uint32_t>(rt, 0x900224);  // clr.l $900224
    QV_AT(0x00116A) qv_clr_at<uint16_t>(rt, 0x901E94);  // clr.w $901E94
    QV_AT(0x001170) qv_clr_at<uint8_t>(rt, 0x10080E);  // clr.b $10080E
    QV_AT(0x001176) qv_clr_at<uint16_t>(rt, 0x1E6000);  // clr.w $1E6000
    QV_AT(0x00117C) qv_cmpi_at<uint8_t>(rt, 0xA6, 0xA00075);  // cmpi.b #$A6,$A00075
    QV_AT(0x001184) QV_BCC(qv_cond(c, QV_CC_NE), 0x001184, 0x001176);  // bne.s $1176
    QV_AT(0x001186) SET_DW(0, qv_load_at<uint16_t>(rt, 0x180024));  // move.w $180024,d0
    QV_AT(0x00118C) SET_DW(0, qv_and<uint16_t>(c, 1, DW(0)));  // andi.w #1,d0
    QV_AT(0x001190) qv_wr<uint16_t>(rt, 0x900228, qv_move<uint16_t>(c, DW(0)));  // move.w d0,$900228
    QV_AT(0x001196) qv_move_at<uint16_t>(rt, 0x100E02, 0);  // move.w #0,$100E02
    QV_AT(0x00119E) qv_clr_at<uint16_t>(rt, 0x902004);  // clr.w $902004
    QV_AT(0x0011A4) qv_clr_at<uint16_t>(rt, 0x100F0C);  // clr.w $100F0C
    QV_AT(0x0011AA) qv_clr_at<uint16_t>(rt, 0x100F30);  // clr.w $100F30
    QV_AT(0x0011B0) qv_clr_at<uint16_t>(rt, 0x901E8A);  // clr.w $901E8A
    QV_AT(0x0011B6) qv_clr_at<uint16_t>(rt, 0x901E8C);  // clr.w $901E8C
    QV_AT(0x0011BC) qv_move_at<uint16_t>(rt, 0x100E00, 3);  // move.w #3,$100E00
    QV_AT(0x0011C4) qv_cmpi_at<uint16_t>(rt, 3, 0x100E00);  // cmpi.w #3,$100E00
    QV_AT(0x0011CC) QV_BCC(qv_cond(c, QV_CC_EQ), 0x0011CC, 0x0011D6);  // beq.s $11D6
    QV_AT(0x0011CE) qv_move_at<uint16_t>(rt, 0x100E00, 3);  // move.w #3,$100E00
    QV_AT(0x0011D6) qv_move_at<uint16_t>(rt, 0x101006, 0);  // move.w #0,$101006
    QV_AT(0x0011DE) qv_clr_at<uint16_t>(rt, 0x100E04);  // clr.w $100E04
    QV_AT(0x0011E4) qv_clr_at<uint16_t>(rt, 0x100E12);  // clr.w $100E12
    QV_AT(0x0011EA) qv_clr_at<uint16_t>(rt, 0x100F30);  // clr.w $100F30
    QV_AT(0x0011F0) qv_clr_at<uint16_t>(rt, 0x100F32);  // clr.w $100F32
    QV_AT(0x0011F6) qv_clr_at<uint16_t>(rt, 0x900282);  // clr.w $900282
    QV_AT(0x0011FC) qv_clr_at<uint16_t>(rt, 0x900284);  // clr.w $900284
    QV_AT(0x001202) qv_clr_at<uint16_t>(rt, 0x900286);  // clr.w $900286
    QV_AT(0x001208) qv_clr_at<uint16_t>(rt, 0x900288);  // clr.w $900288
    QV_AT(0x00120E) qv_clr_at<uint16_t>(rt, 0x900280);  // clr.w $900280
    QV_AT(0x001214) qv_clr_at<uint16_t>(rt, 0x101980);  // clr.w $101980
    QV_AT(0x00121A) qv_clr_at<uint16_t>(rt, 0x90028C);  // clr.w $90028C
    QV_AT(0x001220) qv_move_at<uint16_t>(rt, 0xA00A40, 0);  // move.w #0,$A00A40
    QV_AT(0x001228) qv_move_at<uint16_t>(rt, 0x900220, 2);  // move.w #2,$900220
    QV_AT(0x001230) qv_move_at<uint16_t>(rt, 0x10C002, 0);  // move.w #0,$10C002
    QV_AT(0x001238) qv_move_at<uint16_t>(rt, 0x10C004, 0);  // move.w #0,$10C004
    QV_AT(0x001240) qv_andi_sr(rt, 0xF8FF);  // andi.w #$F8FF,sr
    QV_AT(0x001244) qv_move_at<uint16_t>(rt, 0x1E2000, 1);  // move.w #1,$1E2000
    QV_AT(0x00124C) qv_move_at<uint16_t>(rt, 0x100808, 65535);  // move.w #65535,$100808
    QV_AT(0x001254) QV_JSR(0x001254, 0x001258, 0x001B54);  // bsr.w $1B54
    QV_AT(0x001258) QV_JSR(0x001258, 0x00125C, 0x0018B8);  // bsr.w $18B8
    QV_AT(0x00125C) QV_JSR(0x00125C, 0x001260, 0x001852);  // bsr.w $1852
    QV_AT(0x001260) qv_move_at<uint32_t>(rt, 0x100824, 0x208200);  // move.l #$208200,$100824
    QV_AT(0x00126A) qv_move_at<uint32_t>(rt, 0x100820, 0x208040);  // move.l #$208040,$100820
    QV_AT(0x001274) SET_DW(0, qv_load_at<uint16_t>(rt, 0x1008F2));  // move.w $1008F2,d0
    QV_AT(0x00127A) qv_btst<uint32_t>(c, D(0), 0);  // btst #0,d0
    QV_AT(0x00127E) QV_BCC(qv_cond(c, QV_CC_EQ), 0x00127E, 0x001296);  // beq.w $1296
    QV_AT(0x001282) qv_move_at<uint32_t>(rt, 0x100824, 0x20C200);  // move.l #$20C200,$100824
    QV_AT(0x00128C) qv_move_at<uint32_t>(rt, 0x100820, 0x20C040);  // move.l #$20C040,$100820
    QV_AT(0x001296) SET_A(0, qv_rd<uint32_t>(rt, 0x100824));  // movea.l $100824,a0
    QV_AT(0x00129C) qv_wr<uint16_t>(rt, A(0), qv_move<uint16_t>(c, 0xFFFF));  // move.w #$FFFF,(a0)
    QV_AT(0x0012A0) QV_JSR(0x0012A0, 0x0012A6, 0x008C1C);  // jsr $8C1C
    QV_AT(0x0012A6) qv_copy_at<uint16_t>(rt, 0x901900, 0x901858);  // move.w $901900,$901858
    QV_AT(0x0012B0) qv_move_at<uint16_t>(rt, 0x10C000, 0);  // move.w #0,$10C000
    QV_AT(0x0012B8) qv_btst_at(rt, 1, 0xA00027);  // btst #1,$A00027
    QV_AT(0x0012C0) QV_BCC(qv_cond(c, QV_CC_EQ), 0x0012C0, 0x0012CE);  // beq.s $12CE
    QV_AT(0x0012C2) qv_move_at<uint16_t>(rt, 0x10C004, 1);  // move.w #1,$10C004
    QV_AT(0x0012CA) QV_GOTO(0x0012CA, 0x00132A);  // bra.w $132A
    QV_AT(0x0012CE) qv_btst_at(rt, 6, 0xA00027);  // btst #6,$A00027
    QV_AT(0x0012D6) QV_BCC(qv_cond(c, QV_CC_EQ), 0x0012D6, 0x00132A);  // beq.w $132A
    QV_AT(0x0012DA) qv_btst_at(rt, 3, 0x100A03);  // btst #3,$100A03
    QV_AT(0x0012E2) QV_BCC(qv_cond(c, QV_CC_EQ), 0x0012E2, 0x0012F4);  // beq.s $12F4
    QV_AT(0x0012E4) SET_DW(0, qv_load_at<uint16_t>(rt, 0x10C002));  // move.w $10C002,d0
    QV_AT(0x0012EA) SET_DW(0, qv_eor<uint16_t>(c, 1, DW(0)));  // eori.w #1,d0
    QV_AT(0x0012EE) qv_wr<uint16_t>(rt, 0x10C002, qv_move<uint16_t>(c, DW(0)));  // move.w d0,$10C002
    QV_AT(0x0012F4) qv_copy_at<uint16_t>(rt, 0x10C002, 0x10C004);  // move.w $10C002,$10C004
    QV_AT(0x0012FE) QV_BCC(qv_cond(c, QV_CC_EQ), 0x0012FE, 0x00132A);  // beq.w $132A
    QV_AT(0x001302) qv_tst_at<uint16_t>(rt, 0x10C006);  // tst.w $10C006
    QV_AT(0x001308) QV_BCC(qv_cond(c, QV_CC_EQ), 0x001308, 0x001312);  // beq.s $1312
    QV_AT(0x00130A) qv_subi_at<uint16_t>(rt, 1, 0x10C006);  // subq.w #1,$10C006
    QV_AT(0x001310) QV_GOTO(0x001310, 0x001324);  // bra.s $1324
    QV_AT(0x001312) qv_btst_at(rt, 2, 0x100A03);  // btst #2,$100A03
    QV_AT(0x00131A) QV_BCC(qv_cond(c, QV_CC_EQ), 0x00131A, 0x00132A);  // beq.s $132A
    QV_AT(0x00131C) qv_move_at<uint16_t>(rt, 0x10C006, 1);  // move.w #1,$10C006
    QV_AT(0x001324) qv_clr_at<uint16_t>(rt, 0x10C004);  // clr.w $10C004
    QV_AT(0x00132A) QV_JSR(0x00132A, 0x00132E, 0x008360);  // bsr.w $8360
    QV_AT(0x00132E) QV_JSR(0x00132E, 0x001332, 0x0087FC);  // bsr.w $87FC
    QV_AT(0x001332) qv_clr_at<uint16_t>(rt, 0x100810);  // clr.w $100810
    QV_AT(0x001338) qv_clr_at<uint16_t>(rt, 0x100812);  // clr.w $100812
    QV_AT(0x00133E) qv_move_at<uint8_t>(rt, 0x900008, 0);  // move.b #0,$900008
    QV_AT(0x001346) qv_tst_at<uint16_t>(rt, 0x10C004);  // tst.w $10C004
    QV_AT(0x00134C) QV_BCC(qv_cond(c, QV_CC_EQ), 0x00134C, 0x001354);  // beq.s $1354
    QV_AT(0x00134E) qv_scc_at(rt, QV_CC_T, 0x900008);  // st $900008
    QV_AT(0x001354) QV_BCC(qv_cond(c, QV_CC_NE), 0x001354, 0x0014BC);  // bne.w $14BC
    QV_AT(0x001358) SET_DW(1, qv_load_at<uint16_t>(rt, 0xA00032));  // move.w $A00032,d1
    QV_AT(0x00135E) SET_DW(1, qv_and<uint16_t>(c, 0xFF, DW(1)));  // andi.w #$FF,d1
    QV_AT(0x001362) qv_wr<uint8_t>(rt, 0xA0002D, qv_move<uint8_t>(c, DB(1)));  // move.b d1,$A0002D
    QV_AT(0x001368) SET_DW(1, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, 0x100040), DW(1)));  // add.w $100040,d1
    QV_AT(0x00136E) qv_clr_at<uint16_t>(rt, 0x100040);  // clr.w $100040
    QV_AT(0x001374) SET_DW(4, qv_load_at<uint16_t>(rt, 0xA00036));  // move.w $A00036,d4
    QV_AT(0x00137A) SET_DW(4, qv_and<uint16_t>(c, 0xFF, DW(4)));  // andi.w #$FF,d4
    QV_AT(0x00137E) qv_wr<uint8_t>(rt, 0xA0002F, qv_move<uint8_t>(c, DB(4)));  // move.b d4,$A0002F
    QV_AT(0x001384) SET_DW(4, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, 0x100042), DW(4)));  // add.w $100042,d4
    QV_AT(0x00138A) qv_clr_at<uint16_t>(rt, 0x100042);  // clr.w $100042
    QV_AT(0x001390) SET_DW(2, qv_load_at<uint16_t>(rt, 0x900292));  // move.w $900292,d2
    QV_AT(0x001396) SET_DW(2, qv_and<uint16_t>(c, 0xF, DW(2)));  // andi.w #$F,d2
    QV_AT(0x00139A) SET_DW(2, qv_add<uint16_t>(c, 1, DW(2)));  // addq.w #1,d2
    QV_AT(0x00139C) SET_DW(5, qv_load_at<uint16_t>(rt, 0x900294));  // move.w $900294,d5
    QV_AT(0x0013A2) SET_DW(5, qv_and<uint16_t>(c, 0xF, DW(5)));  // andi.w #$F,d5
    QV_AT(0x0013A6) SET_DW(5, qv_add<uint16_t>(c, 1, DW(5)));  // addq.w #1,d5
    QV_AT(0x0013A8) qv_tst<uint16_t>(c, DW(1));  // tst.w d1
    QV_AT(0x0013AA) QV_BCC(qv_cond(c, QV_CC_EQ), 0x0013AA, 0x0013C4);  // beq.w $13C4
    QV_AT(0x0013AE) qv_move_at<uint16_t>(rt, 0x100810, 1);  // move.w #1,$100810
    QV_AT(0x0013B6) SET_D(1, qv_mulu(c, DW(2), DW(1)));  // mulu d2,d1
    QV_AT(0x0013B8) qv_addi_at<uint16_t>(rt, DW(1), 0x900286);  // add.w d1,$900286
    QV_AT(0x0013BE) qv_addi_at<uint16_t>(rt, DW(1), 0x900288);  // add.w d1,$900288
    QV_AT(0x0013C4) qv_tst<uint16_t>(c, DW(4));  // tst.w d4
    QV_AT(0x0013C6) QV_BCC(qv_cond(c, QV_CC_EQ), 0x0013C6, 0x0013E0);  // beq.w $13E0
    QV_AT(0x0013CA) qv_move_at<uint16_t>(rt, 0x100810, 1);  // move.w #1,$100810
    QV_AT(0x0013D2) SET_D(4, qv_mulu(c, DW(5), DW(4)));  // mulu d5,d4
    QV_AT(0x0013D4) qv_addi_at<uint16_t>(rt, DW(4), 0x900286);  // add.w d4,$900286
    QV_AT(0x0013DA) qv_addi_at<uint16_t>(rt, DW(4), 0x900288);  // add.w d4,$900288
    QV_AT(0x0013E0) SET_DW(1, qv_add<uint16_t>(c, DW(4), DW(1)));  // add.w d4,d1
    QV_AT(0x0013E2) QV_BCC(qv_cond(c, QV_CC_EQ), 0x0013E2, 0x0013EE);  // beq.s $13EE
    QV_AT(0x0013E4) qv_move_at<uint32_t>(rt, 0xA00238, 0x00030040);  // move.l #$30040,$A00238
    QV_AT(0x0013EE) qv_tst_at<uint16_t>(rt, 0x90028C);  // tst.w $90028C
    QV_AT(0x0013F4) QV_BCC(qv_cond(c, QV_CC_NE), 0x0013F4, 0x00141C);  // bne.s $141C
    QV_AT(0x0013F6) SET_DW(1, qv_load_at<uint16_t>(rt, 0x900288));  // move.w $900288,d1
    // A threshold of 0 would keep the loop below from ending (d1 >= 0 always
    // holds); it gives no bonus instead, as when 0x90028C is set:
    // master_bonus_units is left as it is.
    QV_AT(0x0013FC) SET_DW(2, qv_load_at<uint16_t>(rt, 0x900298));  // move.w $900298,d2
        if (DW(2) == 0) QV_GOTO(0x0013FC, 0x00141C);
    QV_AT(0x001402) SET_DW(3, qv_load_at<uint16_t>(rt, 0x90029A));  // move.w $90029A,d3
    QV_AT(0x001408) qv_cmp<uint16_t>(c, DW(2), DW(1));  // cmp.w d2,d1
    QV_AT(0x00140A) QV_BCC(qv_cond(c, QV_CC_CS), 0x00140A, 0x001416);  // bcs.s $1416
    QV_AT(0x00140C) SET_DW(1, qv_sub<uint16_t>(c, DW(2), DW(1)));  // sub.w d2,d1
    QV_AT(0x00140E) qv_addi_at<uint16_t>(rt, DW(3), 0x900286);  // add.w d3,$900286
    QV_AT(0x001414) QV_GOTO(0x001414, 0x001408);  // bra.s $1408
    QV_AT(0x001416) qv_wr<uint16_t>(rt, 0x900288, qv_move<uint16_t>(c, DW(1)));  // move.w d1,$900288
    QV_AT(0x00141C) qv_copy_at<uint16_t>(rt, 0x900280, 0x90028A);  // move.w $900280,$90028A
    QV_AT(0x001426) SET_DW(1, qv_load_at<uint16_t>(rt, 0x900286));  // move.w $900286,d1
    QV_AT(0x00142C) SET_DW(2, qv_load_at<uint16_t>(rt, 0x900296));  // move.w $900296,d2
    QV_AT(0x001432) SET_DW(2, qv_and<uint16_t>(c, 0xF, DW(2)));  // andi.w #$F,d2
    QV_AT(0x001436) SET_DW(2, qv_add<uint16_t>(c, 1, DW(2)));  // addq.w #1,d2
    QV_AT(0x001438) qv_cmp<uint16_t>(c, DW(2), DW(1));  // cmp.w d2,d1
    QV_AT(0x00143A) QV_BCC(qv_cond(c, QV_CC_CS), 0x00143A, 0x00144E);  // bcs.s $144E
    QV_AT(0x00143C) SET_DW(1, qv_sub<uint16_t>(c, DW(2), DW(1)));  // sub.w d2,d1
    QV_AT(0x00143E) qv_subi_at<uint8_t>(rt, 1, 0x900280);  // subq.b #1,$900280
    QV_AT(0x001444) qv_move_at<uint16_t>(rt, 0x100812, 1);  // move.w #1,$100812
    QV_AT(0x00144C) QV_GOTO(0x00144C, 0x001438);  // bra.s $1438
    QV_AT(0x00144E) qv_wr<uint16_t>(rt, 0x900286, qv_move<uint16_t>(c, DW(1)));  // move.w d1,$900286
    QV_AT(0x001454) qv_tst_at<uint8_t>(rt, 0x90028A);  // tst.b $90028A
    QV_AT(0x00145A) QV_BCC(qv_cond(c, QV_CC_NE), 0x00145A, 0x00149A);  // bne.w $149A
    QV_AT(0x00145E) qv_tst_at<uint16_t>(rt, 0x90029E);  // tst.w $90029E
    QV_AT(0x001464) QV_BCC(qv_cond(c, QV_CC_EQ), 0x001464, 0x001472);  // beq.w $1472
    QV_AT(0x001468) qv_subi_at<uint8_t>(rt, 1, 0x900280);  // subq.b #1,$900280
    QV_AT(0x00146E) QV_GOTO(0x00146E, 0x001494);  // bra.w $1494
    QV_AT(0x001472) qv_tst_at<uint8_t>(rt, 0x900280);  // tst.b $900280
    QV_AT(0x001478) QV_BCC(qv_cond(c, QV_CC_NE), 0x001478, 0x001494);  // bne.w $1494
    QV_AT(0x00147C) SET_DW(0, qv_load_at<uint16_t>(rt, 0x900282));  // move.w $900282,d0
    QV_AT(0x001482) SET_DW(0, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, 0x900286), DW(0)));  // add.w $900286,d0
    QV_AT(0x001488) qv_tst<uint16_t>(c, DW(0));  // tst.w d0
    QV_AT(0x00148A) QV_BCC(qv_cond(c, QV_CC_EQ), 0x00148A, 0x001490);  // beq.s $1490
    QV_AT(0x00148C) QV_JMP(0x00148C, 0x001ADE);  // bra.w $1ADE
    QV_AT(0x001490) QV_JMP(0x001490, 0x001A86);  // bra.w $1A86
    QV_AT(0x001494) qv_clr_at<uint16_t>(rt, 0x100900);  // clr.w $100900
    QV_AT(0x00149A) QV_JSR(0x00149A, 0x00149E, 0x001526);  // bsr.w $1526
    QV_AT(0x00149E) qv_tst_at<uint16_t>(rt, 0x10C008);  // tst.w $10C008
    QV_AT(0x0014A4) QV_BCC(qv_cond(c, QV_CC_NE), 0x0014A4, 0x0014BC);  // bne.s $14BC
    QV_AT(0x0014A6) SET_DW(0, qv_load_at<uint16_t>(rt, 0x100900));  // move.w $100900,d0
    QV_AT(0x0014AC) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));  // add.w d0,d0
    QV_AT(0x0014AE) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));  // add.w d0,d0
    QV_AT(0x0014B0) SET_A(0, 0x001BA8);  // lea $1BA8,a0
    QV_AT(0x0014B4) /*~ nop */
    QV_AT(0x0014B6) SET_A(0, qv_table_long(rt, A(0), D(0)));  // movea.l 0(a0,d0.w),a0
    QV_AT(0x0014BA) QV_JSR_IND(0x0014BA, 0x0014BC, A(0));  // jsr (a0)
    QV_AT(0x0014BC) qv_tst_at<uint8_t>(rt, 0x900280);  // tst.b $900280
    QV_AT(0x0014C2) QV_BCC(qv_cond(c, QV_CC_NE), 0x0014C2, 0x0014CC);  // bne.s $14CC
    QV_AT(0x0014C4) qv_tst_at<uint16_t>(rt, 0x9002B4);  // tst.w $9002B4
    QV_AT(0x0014CA) QV_BCC(qv_cond(c, QV_CC_EQ), 0x0014CA, 0x0014D0);  // beq.s $14D0
    QV_AT(0x0014CC) QV_JSR(0x0014CC, 0x0014D0, 0x008A70);  // bsr.w $8A70
    QV_AT(0x0014D0) QV_GOTO(0x0014D0, 0x0014DC);  // bra.s $14DC (the ten bytes after it never run)
    QV_AT(0x0014DC) QV_JSR(0x0014DC, 0x0014E2, 0x032F0C);  // jsr $32F0C
    QV_AT(0x0014E2) QV_JSR(0x0014E2, 0x0014E8, 0x032F2A);  // jsr $32F2A
    QV_AT(0x0014E8) QV_JSR(0x0014E8, 0x0014EC, 0x00173A);  // bsr.w $173A
    QV_AT(0x0014EC) QV_JSR(0x0014EC, 0x0014F0, 0x001908);  // bsr.w $1908
    QV_AT(0x0014F0) QV_JSR(0x0014F0, 0x0014F4, 0x001936);  // bsr.w $1936
    QV_AT(0x0014F4) QV_JSR(0x0014F4, 0x0014F8, 0x001B78);  // bsr.w $1B78
    QV_AT(0x0014F8) qv_move_at<uint16_t>(rt, 0x1E2000, 5);  // move.w #5,$1E2000
    QV_AT(0x001500) qv_move_at<uint16_t>(rt, 0x100808, 0);  // move.w #0,$100808
    QV_AT(0x001508) qv_clr_at<uint32_t>(rt, 0x100802);  // clr.l $100802
    QV_AT(0x00150E) qv_addi_at<uint32_t>(rt, 1, 0x100802);  // addq.l #1,$100802
    QV_AT(0x001514) QV_BCC(qv_cond(c, QV_CC_NE), 0x001514, 0x00150E);  // bne.s $150E
    QV_AT(0x001516) qv_clr_at<uint16_t>(rt, 0xA00088);  // clr.w $A00088
    QV_AT(0x00151C) qv_clr_at<uint16_t>(rt, 0x1E6000);  // clr.w $1E6000
    QV_AT(0x001522) QV_GOTO(0x001522, 0x001244);  // bra.w $1244
    QV_END(master_main)
}

const uint32_t master_main_cases[] = {
    0x001000, 0x001004, 0x00100A, 0x001012, 0x00101A, 0x001022, 0x001028, 0x00102E, 0x001036, 0x00103C,
    0x001042, 0x001046, 0x001048, 0x00104A, 0x00104E, 0x001052, 0x00105A, 0x001062, 0x00106A, 0x001072,
    0x00107A, 0x001082, 0x00108A, 0x001092, 0x00109A, 0x0010A2, 0x0010A8, 0x0010AC, 0x0010AE, 0x0010B4,
    0x0010B6, 0x0010BA, 0x0010C0, 0x0010C4, 0x0010C6, 0x0010CC, 0x0010CE, 0x0010D2, 0x0010D8, 0x0010DC,
    0x0010E2, 0x0010E8, 0x0010EE, 0x0010F4, 0x0010FA, 0x001100, 0x001106, 0x00110C, 0x001114, 0x00111A,
    0x001120, 0x001128, 0x00112A, 0x001130, 0x001134, 0x00113E, 0x001148, 0x001152, 0x001158, 0x00115E,
    0x001164, 0x00116A, 0x001170, 0x001176, 0x00117C, 0x001184, 0x001186, 0x00118C, 0x001190, 0x001196,
    0x00119E, 0x0011A4, 0x0011AA, 0x0011B0, 0x0011B6, 0x0011BC, 0x0011C4, 0x0011CC, 0x0011CE, 0x0011D6,
    0x0011DE, 0x0011E4, 0x0011EA, 0x0011F0, 0x0011F6, 0x0011FC, 0x001202, 0x001208, 0x00120E, 0x001214,
    0x00121A, 0x001220, 0x001228, 0x001230, 0x001238, 0x001240, 0x001244, 0x00124C, 0x001254, 0x001258,
    0x00125C, 0x001260, 0x00126A, 0x001274, 0x00127A, 0x00127E, 0x001282, 0x00128C, 0x001296, 0x00129C,
    0x0012A0, 0x0012A6, 0x0012B0, 0x0012B8, 0x0012C0, 0x0012C2, 0x0012CA, 0x0012CE, 0x0012D6, 0x0012DA,
    0x0012E2, 0x0012E4, 0x0012EA, 0x0012EE, 0x0012F4, 0x0012FE, 0x001302, 0x001308, 0x00130A, 0x001310,
    0x001312, 0x00131A, 0x00131C, 0x001324, 0x00132A, 0x00132E, 0x001332, 0x001338, 0x00133E, 0x001346,
    0x00134C, 0x00134E, 0x001354, 0x001358, 0x00135E, 0x001362, 0x001368, 0x00136E, 0x001374, 0x00137A,
    0x00137E, 0x001384, 0x00138A, 0x001390, 0x001396, 0x00139A, 0x00139C, 0x0013A2, 0x0013A6, 0x0013A8,
    0x0013AA, 0x0013AE, 0x0013B6, 0x0013B8, 0x0013BE, 0x0013C4, 0x0013C6, 0x0013CA, 0x0013D2, 0x0013D4,
    0x0013DA, 0x0013E0, 0x0013E2, 0x0013E4, 0x0013EE, 0x0013F4, 0x0013F6, 0x0013FC, 0x001402, 0x001408,
    0x00140A, 0x00140C, 0x00140E, 0x001414, 0x001416, 0x00141C, 0x001426, 0x00142C, 0x001432, 0x001436,
    0x001438, 0x00143A, 0x00143C, 0x00143E, 0x001444, 0x00144C, 0x00144E, 0x001454, 0x00145A, 0x00145E,
    0x001464, 0x001468, 0x00146E, 0x001472, 0x001478, 0x00147C, 0x001482, 0x001488, 0x00148A, 0x00148C,
    0x001490, 0x001494, 0x00149A, 0x00149E, 0x0014A4, 0x0014A6, 0x0014AC, 0x0014AE, 0x0014B0, 0x0014B4,
    0x0014B6, 0x0014BA, 0x0014BC, 0x0014C2, 0x0014C4, 0x0014CA, 0x0014CC, 0x0014D0, 0x0014DC, 0x0014E2,
    0x0014E8, 0x0014EC, 0x0014F0, 0x0014F4, 0x0014F8, 0x001500, 0x001508, 0x00150E, 0x001514, 0x001516,
    0x00151C, 0x001522};

uint32_t master_frame_service(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x001526)
    QV_AT(0x001526) qv_clr_at<uint8_t>(rt, 0x10C008);  // clr.b $10C008
    QV_AT(0x00152C) qv_tst_at<uint16_t>(rt, 0x901EB4);  // tst.w $901EB4
    QV_AT(0x001532) QV_BCC(qv_cond(c, QV_CC_NE), 0x001532, 0x0016C4);  // bne.w $16C4
    QV_AT(0x001536) qv_tst_at<uint16_t>(rt, 0x100890);  // tst.w $100890
    QV_AT(0x00153C) QV_BCC(qv_cond(c, QV_CC_EQ), 0x00153C, 0x0016C2);  // beq.w $16C2
    QV_AT(0x001540) qv_tst_at<uint16_t>(rt, 0x100892);  // tst.w $100892
    QV_AT(0x001546) QV_BCC(qv_cond(c, QV_CC_EQ), 0x001546, 0x0016C2);  // beq.w $16C2
    QV_AT(0x00154A) qv_tst_at<uint16_t>(rt, 0x901EB2);  // tst.w $901EB2
    QV_AT(0x001550) QV_BCC(qv_cond(c, QV_CC_NE), 0x001550, 0x001584);  // bne.s $1584
    QV_AT(0x001552) SET_DW(0, qv_load_at<uint16_t>(rt, 0x900106));  // move.w $900106,d0
    QV_AT(0x001558) qv_btst<uint32_t>(c, D(0), 5);  // btst #5,d0
    QV_AT(0x00155C) QV_BCC(qv_cond(c, QV_CC_EQ), 0x00155C, 0x0016C2);  // beq.w $16C2
    QV_AT(0x001560) qv_move_at<uint16_t>(rt, 0x901EB2, 900);  // move.w #900,$901EB2
    QV_AT(0x001568) qv_copy_at<uint16_t>(rt, 0x900000, 0x10C00A);  // move.w $900000,$10C00A
    QV_AT(0x001572) qv_copy_at<uint16_t>(rt, 0x900002, 0x10C00C);  // move.w $900002,$10C00C
    QV_AT(0x00157C) qv_move_at<uint16_t>(rt, 0x901EE2, 1);  // move.w #1,$901EE2
    QV_AT(0x001584) qv_scc_at(rt, QV_CC_T, 0x10C008);  // st $10C008
    QV_AT(0x00158A) qv_move_at<uint16_t>(rt, 0x900000, 2);  // move.w #2,$900000
    QV_AT(0x001592) qv_move_at<uint16_t>(rt, 0x900002, 17);  // move.w #17,$900002
    QV_AT(0x00159A) QV_JSR(0x00159A, 0x00159E, 0x0016FC);  // bsr.w $16FC
    QV_AT(0x00159E) SET_DB(1, qv_load_at<uint8_t>(rt, 0xA00015));  // move.b $A00015,d1
    QV_AT(0x0015A4) SET_DB(1, qv_sub<uint8_t>(c, qv_rd<uint8_t>(rt, 0x9002C5), DB(1)));  // sub.b $9002C5,d1
    QV_AT(0x0015AA) SET_DW(1, qv_ext_w(c, D(1)));  // ext.w d1
    QV_AT(0x0015AC) SET_DW(1, qv_add<uint16_t>(c, 14, DW(1)));  // addi.w #14,d1
    QV_AT(0x0015B0) QV_BCC(qv_cond(c, QV_CC_MI), 0x0015B0, 0x0015BA);  // bmi.s $15BA
    QV_AT(0x0015B2) SET_DW(1, qv_sub<uint16_t>(c, 28, DW(1)));  // subi.w #28,d1
    QV_AT(0x0015B6) QV_BCC(qv_cond(c, QV_CC_PL), 0x0015B6, 0x0015BA);  // bpl.s $15BA
    QV_AT(0x0015B8) SET_D(1, qv_moveq(c, 0));  // moveq #0,d1
    QV_AT(0x0015BA) SET_DB(2, qv_load_at<uint8_t>(rt, 0xA00017));  // move.b $A00017,d2
    QV_AT(0x0015C0) SET_DB(2, qv_sub<uint8_t>(c, qv_rd<uint8_t>(rt, 0x9002C7), DB(2)));  // sub.b $9002C7,d2
    QV_AT(0x0015C6) SET_DW(2, qv_ext_w(c, D(2)));  // ext.w d2
    QV_AT(0x0015C8) SET_DW(2, qv_add<uint16_t>(c, 14, DW(2)));  // addi.w #14,d2
    QV_AT(0x0015CC) QV_BCC(qv_cond(c, QV_CC_MI), 0x0015CC, 0x0015D6);  // bmi.s $15D6
    QV_AT(0x0015CE) SET_DW(2, qv_sub<uint16_t>(c, 28, DW(2)));  // subi.w #28,d2
    QV_AT(0x0015D2) QV_BCC(qv_cond(c, QV_CC_PL), 0x0015D2, 0x0015D6);  // bpl.s $15D6
    QV_AT(0x0015D4) SET_D(2, qv_moveq(c, 0));  // moveq #0,d2
    QV_AT(0x0015D6) SET_DW(0, qv_move<uint16_t>(c, DW(1)));  // move.w d1,d0
    QV_AT(0x0015D8) SET_DW(0, qv_add<uint16_t>(c, DW(2), DW(0)));  // add.w d2,d0
    QV_AT(0x0015DA) QV_BCC(qv_cond(c, QV_CC_EQ), 0x0015DA, 0x0015EE);  // beq.s $15EE
    QV_AT(0x0015DC) QV_BCC(qv_cond(c, QV_CC_PL), 0x0015DC, 0x0015E8);  // bpl.s $15E8
    QV_AT(0x0015DE) qv_move_at<uint16_t>(rt, 0x901EE2, 1);  // move.w #1,$901EE2
    QV_AT(0x0015E6) QV_GOTO(0x0015E6, 0x0015EE);  // bra.s $15EE
    QV_AT(0x0015E8) qv_clr_at<uint16_t>(rt, 0x901EE2);  // clr.w $901EE2
    QV_AT(0x0015EE) qv_cmpi_at<uint16_t>(rt, 840, 0x901EB2);  // cmpi.w #840,$901EB2
    QV_AT(0x0015F6) QV_BCC(qv_cond(c, QV_CC_CC), 0x0015F6, 0x00160E);  // bcc.s $160E
    QV_AT(0x0015F8) SET_DW(0, qv_load_at<uint16_t>(rt, 0x100A02));  // move.w $100A02,d0
    QV_AT(0x0015FE) SET_DW(0, qv_and<uint16_t>(c, 0x70, DW(0)));  // andi.w #$70,d0
    QV_AT(0x001602) QV_BCC(qv_cond(c, QV_CC_EQ), 0x001602, 0x00160E);  // beq.s $160E
    QV_AT(0x001604) qv_tst_at<uint16_t>(rt, 0x901EE2);  // tst.w $901EE2
    QV_AT(0x00160A) QV_BCC(qv_cond(c, QV_CC_NE), 0x00160A, 0x001658);  // bne.s $1658
    QV_AT(0x00160C) QV_GOTO(0x00160C, 0x001620);  // bra.s $1620
    QV_AT(0x00160E) qv_subi_at<uint16_t>(rt, 1, 0x901EB2);  // subq.w #1,$901EB2
    QV_AT(0x001614) QV_BCC(qv_cond(c, QV_CC_EQ), 0x001614, 0x001618);  // beq.s $1618
    QV_AT(0x001616) QV_RTS(0x001616);  // rts
    QV_AT(0x001618) qv_tst_at<uint16_t>(rt, 0x901EE2);  // tst.w $901EE2
    QV_AT(0x00161E) QV_BCC(qv_cond(c, QV_CC_NE), 0x00161E, 0x001658);  // bne.s $1658
    QV_AT(0x001620) qv_clr_at<uint16_t>(rt, 0x901EB2);  // clr.w $901EB2
    QV_AT(0x001626) qv_clr_at<uint16_t>(rt, 0x100890);  // clr.w $100890
    QV_AT(0x00162C) qv_cmpi_at<uint16_t>(rt, 36, 0x100900);  // cmpi.w #36,$100900
    QV_AT(0x001634) QV_BCC(qv_cond(c, QV_CC_NE), 0x001634, 0x001642);  // bne.s $1642
    QV_AT(0x001636) qv_move_at<uint16_t>(rt, 0x901EB4, 180);  // move.w #180,$901EB4
    QV_AT(0x00163E) QV_GOTO(0x00163E, 0x001656);  // bra.w $1656
    QV_AT(0x001642) qv_copy_at<uint16_t>(rt, 0x10C00A, 0x900000);  // move.w $10C00A,$900000
    QV_AT(0x00164C) qv_copy_at<uint16_t>(rt, 0x10C00C, 0x900002);  // move.w $10C00C,$900002
    QV_AT(0x001656) QV_RTS(0x001656);  // rts
    QV_AT(0x001658) qv_clr_at<uint8_t>(rt, 0x10C008);  // clr.b $10C008
    QV_AT(0x00165E) qv_clr_at<uint16_t>(rt, 0x901EB2);  // clr.w $901EB2
    QV_AT(0x001664) qv_clr_at<uint16_t>(rt, 0x100892);  // clr.w $100892
    QV_AT(0x00166A) qv_move_at<uint16_t>(rt, 0x900220, 65);  // move.w #65,$900220
    QV_AT(0x001672) qv_move_at<uint16_t>(rt, 0x100900, 0);  // move.w #0,$100900
    QV_AT(0x00167A) qv_clr_at<uint16_t>(rt, 0x101200);  // clr.w $101200
    QV_AT(0x001680) qv_clr_at<uint16_t>(rt, 0x902004);  // clr.w $902004
    QV_AT(0x001686) qv_clr_at<uint16_t>(rt, 0x900400);  // clr.w $900400
    QV_AT(0x00168C) qv_clr_at<uint16_t>(rt, 0x101982);  // clr.w $101982
    QV_AT(0x001692) qv_move_at<uint16_t>(rt, 0x100810, 1);  // move.w #1,$100810
    QV_AT(0x00169A) QV_JSR(0x00169A, 0x0016A0, 0x00E634);  // jsr $E634
    QV_AT(0x0016A0) qv_move_at<uint16_t>(rt, 0xA00A00, 0);  // move.w #0,$A00A00
    QV_AT(0x0016A8) qv_move_at<uint16_t>(rt, 0xA00A02, 64);  // move.w #64,$A00A02
    QV_AT(0x0016B0) qv_clr_at<uint16_t>(rt, 0xA00A04);  // clr.w $A00A04
    QV_AT(0x0016B6) QV_JSR(0x0016B6, 0x0016BC, 0x01120A);  // jsr $1120A
    QV_AT(0x0016BC) QV_JSR(0x0016BC, 0x0016C2, 0x00271A);  // jsr $271A
    QV_AT(0x0016C2) QV_RTS(0x0016C2);  // rts
    QV_AT(0x0016C4) qv_scc_at(rt, QV_CC_T, 0x10C008);  // st $10C008
    QV_AT(0x0016CA) qv_move_at<uint16_t>(rt, 0x900000, 2);  // move.w #2,$900000
    QV_AT(0x0016D2) qv_move_at<uint16_t>(rt, 0x900002, 19);  // move.w #19,$900002
    QV_AT(0x0016DA) QV_JSR(0x0016DA, 0x0016DE, 0x0016FC);  // bsr.w $16FC
    QV_AT(0x0016DE) qv_subi_at<uint16_t>(rt, 1, 0x901EB4);  // subq.w #1,$901EB4
    QV_AT(0x0016E4) QV_BCC(qv_cond(c, QV_CC_NE), 0x0016E4, 0x0016FA);  // bne.s $16FA
    QV_AT(0x0016E6) qv_copy_at<uint16_t>(rt, 0x10C00A, 0x900000);  // move.w $10C00A,$900000
    QV_AT(0x0016F0) qv_copy_at<uint16_t>(rt, 0x10C00C, 0x900002);  // move.w $10C00C,$900002
    QV_AT(0x0016FA) QV_RTS(0x0016FA);  // rts
    QV_END(master_frame_service)
}

const uint32_t master_frame_service_cases[] = {
    0x001526, 0x00152C, 0x001532, 0x001536, 0x00153C, 0x001540, 0x001546, 0x00154A, 0x001550, 0x001552,
    0x001558, 0x00155C, 0x001560, 0x001568, 0x001572, 0x00157C, 0x001584, 0x00158A, 0x001592, 0x00159A,
    0x00159E, 0x0015A4, 0x0015AA, 0x0015AC, 0x0015B0, 0x0015B2, 0x0015B6, 0x0015B8, 0x0015BA, 0x0015C0,
    0x0015C6, 0x0015C8, 0x0015CC, 0x0015CE, 0x0015D2, 0x0015D4, 0x0015D6, 0x0015D8, 0x0015DA, 0x0015DC,
    0x0015DE, 0x0015E6, 0x0015E8, 0x0015EE, 0x0015F6, 0x0015F8, 0x0015FE, 0x001602, 0x001604, 0x00160A,
    0x00160C, 0x00160E, 0x001614, 0x001616, 0x001618, 0x00161E, 0x001620, 0x001626, 0x00162C, 0x001634,
    0x001636, 0x00163E, 0x001642, 0x00164C, 0x001656, 0x001658, 0x00165E, 0x001664, 0x00166A, 0x001672,
    0x00167A, 0x001680, 0x001686, 0x00168C, 0x001692, 0x00169A, 0x0016A0, 0x0016A8, 0x0016B0, 0x0016B6,
    0x0016BC, 0x0016C2, 0x0016C4, 0x0016CA, 0x0016D2, 0x0016DA, 0x0016DE, 0x0016E4, 0x0016E6, 0x0016F0,
    0x0016FA};

uint32_t master_dsp_list_service_frame(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x0016FC)
    QV_AT(0x0016FC) SET_A(3, qv_rd<uint32_t>(rt, 0x100824));  // movea.l $100824,a3
    QV_AT(0x001702) QV_LIST_ROOM(3, master_list_room::ENTRY_11, 0x00172E)
                    qv_wr<uint16_t>(rt, A(3), qv_move<uint16_t>(c, uint16_t(256))); SET_A(3, A(3) + 2);  // move.w #256,(a3)+
    QV_AT(0x001706) qv_wr<uint16_t>(rt, A(3), qv_move<uint16_t>(c, uint16_t(224))); SET_A(3, A(3) + 2);  // move.w #224,(a3)+
    QV_AT(0x00170A) qv_wr<uint16_t>(rt, A(3), qv_move<uint16_t>(c, uint16_t(32766))); SET_A(3, A(3) + 2);  // move.w #32766,(a3)+
    QV_AT(0x00170E) qv_wr<uint16_t>(rt, A(3), qv_move<uint16_t>(c, uint16_t(-256))); SET_A(3, A(3) + 2);  // move.w #-256,(a3)+
    QV_AT(0x001712) qv_wr<uint16_t>(rt, A(3), qv_move<uint16_t>(c, uint16_t(-256))); SET_A(3, A(3) + 2);  // move.w #-256,(a3)+
    QV_AT(0x001716) qv_wr<uint16_t>(rt, A(3), qv_move<uint16_t>(c, uint16_t(-256))); SET_A(3, A(3) + 2);  // move.w #-256,(a3)+
    QV_AT(0x00171A) qv_wr<uint16_t>(rt, A(3), qv_move<uint16_t>(c, uint16_t(256))); SET_A(3, A(3) + 2);  // move.w #256,(a3)+
    QV_AT(0x00171E) qv_wr<uint16_t>(rt, A(3), qv_move<uint16_t>(c, uint16_t(256))); SET_A(3, A(3) + 2);  // move.w #256,(a3)+
    QV_AT(0x001722) qv_wr<uint16_t>(rt, A(3), qv_move<uint16_t>(c, uint16_t(256))); SET_A(3, A(3) + 2);  // move.w #256,(a3)+
    QV_AT(0x001726) qv_wr<uint16_t>(rt, A(3), qv_move<uint16_t>(c, uint16_t(256))); SET_A(3, A(3) + 2);  // move.w #256,(a3)+
    QV_AT(0x00172A) qv_wr<uint16_t>(rt, A(3), qv_move<uint16_t>(c, uint16_t(-256))); SET_A(3, A(3) + 2);  // move.w #-256,(a3)+
    QV_AT(0x00172E) qv_wr<uint16_t>(rt, A(3), qv_move<uint16_t>(c, 0xFFFF));  // move.w #$FFFF,(a3)
    QV_AT(0x001732) qv_wr<uint32_t>(rt, 0x100824, qv_move<uint32_t>(c, A(3)));  // move.l a3,$100824
    QV_AT(0x001738) QV_RTS(0x001738);  // rts
    QV_END(master_dsp_list_service_frame)
}

const uint32_t master_dsp_list_service_frame_cases[] = {
    0x0016FC, 0x001702, 0x001706, 0x00170A, 0x00170E, 0x001712, 0x001716, 0x00171A, 0x00171E, 0x001722,
    0x001726, 0x00172A, 0x00172E, 0x001732, 0x001738};


// A single rts.
uint32_t master_frame_nop_a(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x001B54)
    QV_AT(0x001B54) QV_RTS(0x001B54);  // rts
    QV_END(master_frame_nop_a)
}

const uint32_t master_frame_nop_a_cases[] = {0x001B54};

// A single rts.
uint32_t master_frame_nop_b(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x001B78)
    QV_AT(0x001B78) QV_RTS(0x001B78);  // rts
    QV_END(master_frame_nop_b)
}

const uint32_t master_frame_nop_b_cases[] = {0x001B78};

// A single rts.
uint32_t master_rts_001b9e(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x001B9E)
    QV_AT(0x001B9E) QV_RTS(0x001B9E);  // rts
    QV_END(master_rts_001b9e)
}

const uint32_t master_rts_001b9e_cases[] = {0x001B9E};

extern const qv_fn_desc master_main_fns[];
extern const uint32_t master_main_fns_n;
const qv_fn_desc master_main_fns[] = {
    {"master_main", 0x001000, 0x001522, 242, master_main, master_main_cases, 242},
    {"master_frame_service", 0x001526, 0x0016FA, 91, master_frame_service, master_frame_service_cases, 91},
    {"master_dsp_list_service_frame", 0x0016FC, 0x001738, 15, master_dsp_list_service_frame,
     master_dsp_list_service_frame_cases, 15},
    {"master_frame_nop_a", 0x001B54, 0x001B54, 1, master_frame_nop_a, master_frame_nop_a_cases, 1},
    {"master_frame_nop_b", 0x001B78, 0x001B78, 1, master_frame_nop_b, master_frame_nop_b_cases, 1},
    {"master_rts_001b9e", 0x001B9E, 0x001B9E, 1, master_rts_001b9e, master_rts_001b9e_cases, 1},
};
const uint32_t master_main_fns_n = sizeof master_main_fns / sizeof master_main_fns[0];
