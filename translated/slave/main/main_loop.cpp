// The slave program's reset code and its main loop.
//
// slave_main masks the interrupts, blanks the display, programs the slave's
// interrupt controller (link chip at level 4, vertical blank at level 6),
// clears the work RAM, runs the set-up routines, asks the master through the
// start-up check which way to go on, runs the clear and the set-up a second
// time (the clear then starts from what A6 holds after the set-up, 0x3E02,
// in the program ROM, so it writes nothing) and unmasks the interrupts. Each
// pass of the loop then builds one frame of the sprite list: the list start,
// the controls, the command routine chosen by slave_cmd & 7 through the ROM
// table at 0x1282, the random word, the sprite count to 0x90189E, and the
// wait for the vertical-blank handler's -1 in slave_vbl_wait 0x100000.
//
// Comments give the 68000 instruction each case stands for.
#include "cpu68k/qv_kit.h"

// The set-up pass, run twice from B (labels P...): the command words, the
// start-up routines, the load pointers, the palette halves.
#define SLAVE_SETUP_PASS(B, P) \
    QV_ATL(B + 0, P##0) qv_move_at<uint16_t>(rt, 0x900000, 0); /*~ move.w #0,$900000 */ \
    QV_ATL(B + 8, P##8) qv_move_at<uint16_t>(rt, 0x900002, 0); /*~ move.w #0,$900002 */ \
    QV_ATL(B + 16, P##16) qv_move_at<uint16_t>(rt, 0x104000, 60); /*~ move.w #60,$104000 */ \
    QV_ATL(B + 24, P##24) QV_JSR(B + 24, B + 30, 0x013D8E); /*~ jsr $13D8E */ \
    QV_ATL(B + 30, P##30) qv_move_at<uint32_t>(rt, 0x107100, 0xA5A5A5A5u); /*~ move.l #$A5A5A5A5,$107100 */ \
    QV_ATL(B + 40, P##40) qv_clr_at<uint16_t>(rt, 0x900300); /*~ clr.w $900300 */ \
    QV_ATL(B + 46, P##46) qv_clr_at<uint16_t>(rt, 0x901C2C); /*~ clr.w $901C2C */ \
    QV_ATL(B + 52, P##52) qv_clr_at<uint16_t>(rt, 0x900302); /*~ clr.w $900302 */ \
    QV_ATL(B + 58, P##58) qv_clr_at<uint16_t>(rt, 0x900304); /*~ clr.w $900304 */ \
    QV_ATL(B + 64, P##64) QV_JSR(B + 64, B + 70, 0x003692); /*~ jsr $3692 */ \
    QV_ATL(B + 70, P##70) qv_move_at<uint32_t>(rt, 0x100080, 0x704000); /*~ move.l #$704000,$100080 */ \
    QV_ATL(B + 80, P##80) qv_move_at<uint32_t>(rt, 0x100084, 0x708000); /*~ move.l #$708000,$100084 */ \
    QV_ATL(B + 90, P##90) qv_clr_at<uint16_t>(rt, 0x1E6000); /*~ clr.w $1E6000 */ \
    QV_ATL(B + 96, P##96) QV_JSR(B + 96, B + 102, 0x003ACC); /*~ jsr $3ACC */ \
    QV_ATL(B + 102, P##102) QV_JSR(B + 102, B + 108, 0x01248A); /*~ jsr $1248A */ \
    QV_ATL(B + 108, P##108) qv_clr_at<uint16_t>(rt, 0x1E6000); /*~ clr.w $1E6000 */ \
    QV_ATL(B + 114, P##114) QV_JSR(B + 114, B + 120, 0x00DA30); /*~ jsr $DA30 */ \
    QV_ATL(B + 120, P##120) qv_clr_at<uint16_t>(rt, 0x1E6000); /*~ clr.w $1E6000 */ \
    QV_ATL(B + 126, P##126) QV_JSR(B + 126, B + 132, 0x00DAD2); /*~ jsr $DAD2 */

uint32_t slave_main(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x001000)
    // step: mask, stack, display off
    QV_AT(0x001000) qv_ori_sr(rt, 0x2700);  // ori.w #$2700,sr
    QV_AT(0x001004) SET_A(7, 0x110000);  // lea $110000,a7
    QV_AT(0x00100A) qv_move_at<uint16_t>(rt, 0x760000, 0);  // move.w #0,$760000
    QV_AT(0x001012) SET_A(6, 0x100000);  // lea $100000,a6
    // step: the interrupt controller
    QV_AT(0x001018) qv_move_at<uint16_t>(rt, 0x1E4000, 0);  // move.w #0,$1E4000
    QV_AT(0x001020) qv_move_at<uint16_t>(rt, 0x1D4000, 0);  // move.w #0,$1D4000
    QV_AT(0x001028) qv_move_at<uint16_t>(rt, 0x1D2000, 0);  // move.w #0,$1D2000
    QV_AT(0x001030) qv_move_at<uint16_t>(rt, 0x1C0000, 0);  // move.w #0,$1C0000
    QV_AT(0x001038) qv_move_at<uint16_t>(rt, 0x1C2000, 0);  // move.w #0,$1C2000
    QV_AT(0x001040) qv_move_at<uint16_t>(rt, 0x1C6000, 0);  // move.w #0,$1C6000
    QV_AT(0x001048) qv_move_at<uint16_t>(rt, 0x1C8000, 0);  // move.w #0,$1C8000
    QV_AT(0x001050) qv_move_at<uint16_t>(rt, 0x1CA000, 0);  // move.w #0,$1CA000
    QV_AT(0x001058) qv_move_at<uint16_t>(rt, 0x1CC000, 4);  // move.w #4,$1CC000
    QV_AT(0x001060) qv_move_at<uint16_t>(rt, 0x1CE000, 6);  // move.w #6,$1CE000
    // step: the first RAM clear, from A6 = 0x100000
    QV_AT(0x001068) SET_A(0, A(6));  /*~ movea.l a6,a0 */
    QV_AT(0x00106A) SET_DW(0, qv_move<uint16_t>(c, 0x3FFE));  /*~ move.w #$3FFE,d0 */
    QV_AT(0x00106E) qv_move_at<uint16_t>(rt, 0x1E6000, 0);  /*~ move.w #0,$1E6000 */
    QV_AT(0x001076) qv_wr<uint32_t>(rt, A(0), qv_clr<uint32_t>(c)); SET_A(0, A(0) + 4);  /*~ clr.l (a0)+ */
    QV_AT(0x001078) QV_DBCC(QV_CC_F, 0, 0x001078, 0x00106E);  // dbra d0,$106E
    // step: a delay
    QV_AT(0x00107C) SET_DW(7, qv_move<uint16_t>(c, 0x1FFF));  /*~ move.w #$1FFF,d7 */
    QV_AT(0x001080) qv_clr_at<uint16_t>(rt, 0x1E6000);  /*~ clr.w $1E6000 */
    QV_AT(0x001086) QV_DBCC(QV_CC_F, 7, 0x001086, 0x001080);  // dbra d7,$1080
    // step: the first set-up pass
    SLAVE_SETUP_PASS(0x00108A, la)
    // step: the start-up check (returns only for start mode 0)
    QV_AT(0x00110E) QV_JSR(0x00110E, 0x001114, 0x001B90);  /*~ jsr $1B90 */
    // step: the second clear, from A6 as the set-up left it
    QV_AT(0x001114) SET_A(0, A(6));  /*~ movea.l a6,a0 */
    QV_AT(0x001116) SET_DW(0, qv_move<uint16_t>(c, 0x3FFE));  /*~ move.w #$3FFE,d0 */
    QV_AT(0x00111A) qv_move_at<uint16_t>(rt, 0x1E6000, 0);  /*~ move.w #0,$1E6000 */
    QV_AT(0x001122) qv_wr<uint32_t>(rt, A(0), qv_clr<uint32_t>(c)); SET_A(0, A(0) + 4);  /*~ clr.l (a0)+ */
    QV_AT(0x001124) QV_DBCC(QV_CC_F, 0, 0x001124, 0x00111A);  // dbra d0,$111A
    // step: the second set-up pass
    SLAVE_SETUP_PASS(0x001128, lb)
    // step: display words, interrupts on
    QV_AT(0x0011AC) qv_move_at<uint32_t>(rt, 0x10D008, 0x10B900);  /*~ move.l #$10B900,$10D008 */
    QV_AT(0x0011B6) qv_clr_at<uint16_t>(rt, 0x900206);  /*~ clr.w $900206 */
    QV_AT(0x0011BC) qv_move_at<uint16_t>(rt, 0x10D000, 64);  /*~ move.w #64,$10D000 */
    QV_AT(0x0011C4) qv_move_at<uint16_t>(rt, 0x760000, 64);  /*~ move.w #64,$760000 */
    QV_AT(0x0011CC) qv_andi_sr(rt, 0xF8FF);  // andi.w #$F8FF,sr
    // step: a frame: list record, list start unless the master skips drawing
    QV_AT(0x0011D0) qv_move_at<uint16_t>(rt, 0x100010, 0xFFFF);  /*~ move.w #$FFFF,$100010 */
    QV_AT(0x0011D8) QV_JSR(0x0011D8, 0x0011DE, 0x00163A);  /*~ jsr $163A */
    QV_AT(0x0011DE) qv_move_at<uint32_t>(rt, 0x109000, 0x710000);  /*~ move.l #$710000,$109000 */
    QV_AT(0x0011E8) qv_move_at<uint32_t>(rt, 0x109004, 0x714000);  /*~ move.l #$714000,$109004 */
    QV_AT(0x0011F2) qv_clr_at<uint16_t>(rt, 0x109008);  /*~ clr.w $109008 */
    QV_AT(0x0011F8) qv_tst_at<uint8_t>(rt, 0x900008);  /*~ tst.b $900008 */
    QV_AT(0x0011FE) QV_BCC(qv_cond(c, QV_CC_NE), 0x0011FE, 0x001264);  /*~ bne.s $1264 */
    QV_AT(0x001200) QV_JSR(0x001200, 0x001206, 0x00159A);  /*~ jsr $159A */
    QV_AT(0x001206);  /*~ nop */
    QV_AT(0x001208) qv_clr_at<uint16_t>(rt, 0x1E6000);  /*~ clr.w $1E6000 */
    QV_AT(0x00120E) qv_addi_at<uint16_t>(rt, 1, 0x100006);  /*~ addq.w #1,$100006 */
    QV_AT(0x001214) qv_addi_at<uint16_t>(rt, 1, 0x100020);  /*~ addq.w #1,$100020 */
    QV_AT(0x00121A) QV_JSR(0x00121A, 0x001220, 0x001A1A);  /*~ jsr $1A1A */
    // step: the command routine through the table at 0x1282
    QV_AT(0x001220) SET_D(0, qv_moveq(c, 0));  /*~ moveq #0,d0 */
    QV_AT(0x001222) SET_DW(0, qv_load_at<uint16_t>(rt, 0x900000));  /*~ move.w $900000,d0 */
    QV_AT(0x001228) SET_DW(0, qv_and<uint16_t>(c, 7, DW(0)));  /*~ andi.w #7,d0 */
    QV_AT(0x00122C) SET_D(0, qv_lsl<uint32_t>(c, D(0), 2));  /*~ lsl.l #2,d0 */
    QV_AT(0x00122E) SET_A(0, 0x001282);  // lea $1282.w,a0
    QV_AT(0x001232);  /*~ nop */
    QV_AT(0x001234) SET_A(0, qv_table_long(rt, A(0), D(0)));  // movea.l 0(a0,d0.w),a0
    QV_AT(0x001238) QV_JSR_IND(0x001238, 0x00123A, A(0));  // jsr (a0)
    QV_AT(0x00123A) QV_JSR(0x00123A, 0x001240, 0x001734);  /*~ jsr $1734 */
    QV_AT(0x001240) QV_JSR(0x001240, 0x001246, 0x010918);  /*~ jsr $10918 */
    QV_AT(0x001246) QV_JSR(0x001246, 0x00124C, 0x00165E);  /*~ jsr $165E */
    // step: the count out, the random word to 0x718000 while the latch is 0
    QV_AT(0x00124C) qv_copy_at<uint16_t>(rt, 0x109008, 0x90189E);  /*~ move.w $109008,$90189E */
    QV_AT(0x001256) qv_tst_at<uint16_t>(rt, 0x100100);  /*~ tst.w $100100 */
    QV_AT(0x00125C) QV_BCC(qv_cond(c, QV_CC_NE), 0x00125C, 0x001264);  /*~ bne.s $1264 */
    QV_AT(0x00125E) qv_wr<uint16_t>(rt, 0x718000, qv_move<uint16_t>(c, DW(0)));  /*~ move.w d0,$718000 */
    // step: the wait for the vertical blank
    QV_AT(0x001264) qv_clr_at<uint16_t>(rt, 0x100010);  /*~ clr.w $100010 */
    QV_AT(0x00126A) qv_clr_at<uint32_t>(rt, 0x100000);  /*~ clr.l $100000 */
    QV_AT(0x001270) qv_addi_at<uint32_t>(rt, 1, 0x100000);  /*~ addq.l #1,$100000 */
    QV_AT(0x001276) QV_BCC(qv_cond(c, QV_CC_NE), 0x001276, 0x001270);  /*~ bne.s $1270 */
    QV_AT(0x001278) qv_clr_at<uint16_t>(rt, 0x1E6000);  /*~ clr.w $1E6000 */
    QV_AT(0x00127E) QV_GOTO(0x00127E, 0x0011D0);  /*~ bra.w $11D0 */
    QV_END(slave_main)
}

#undef SLAVE_SETUP_PASS

// The three empty hooks of the loop.
uint32_t slave_rts_163a(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x00163A)
    QV_AT(0x00163A) QV_RTS(0x00163A);  // rts
    QV_END(slave_rts_163a)
}

uint32_t slave_rts_1734(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x001734)
    QV_AT(0x001734) QV_RTS(0x001734);  // rts
    QV_END(slave_rts_1734)
}

uint32_t slave_rts_165e(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x00165E)
    QV_AT(0x00165E) QV_RTS(0x00165E);  // rts
    QV_END(slave_rts_165e)
}

// ---- descriptors
namespace {
const uint32_t slave_main_cases[] = {
    0x001000, 0x001004, 0x00100A, 0x001012, 0x001018, 0x001020, 0x001028, 0x001030, 0x001038, 0x001040,
    0x001048, 0x001050, 0x001058, 0x001060, 0x001068, 0x00106A, 0x00106E, 0x001076, 0x001078, 0x00107C,
    0x001080, 0x001086, 0x00108A, 0x001092, 0x00109A, 0x0010A2, 0x0010A8, 0x0010B2, 0x0010B8, 0x0010BE,
    0x0010C4, 0x0010CA, 0x0010D0, 0x0010DA, 0x0010E4, 0x0010EA, 0x0010F0, 0x0010F6, 0x0010FC, 0x001102,
    0x001108, 0x00110E, 0x001114, 0x001116, 0x00111A, 0x001122, 0x001124, 0x001128, 0x001130, 0x001138,
    0x001140, 0x001146, 0x001150, 0x001156, 0x00115C, 0x001162, 0x001168, 0x00116E, 0x001178, 0x001182,
    0x001188, 0x00118E, 0x001194, 0x00119A, 0x0011A0, 0x0011A6, 0x0011AC, 0x0011B6, 0x0011BC, 0x0011C4,
    0x0011CC, 0x0011D0, 0x0011D8, 0x0011DE, 0x0011E8, 0x0011F2, 0x0011F8, 0x0011FE, 0x001200, 0x001206,
    0x001208, 0x00120E, 0x001214, 0x00121A, 0x001220, 0x001222, 0x001228, 0x00122C, 0x00122E, 0x001232,
    0x001234, 0x001238, 0x00123A, 0x001240, 0x001246, 0x00124C, 0x001256, 0x00125C, 0x00125E, 0x001264,
    0x00126A, 0x001270, 0x001276, 0x001278, 0x00127E,
};
const uint32_t slave_rts_163a_cases[] = {
    0x00163A,
};
const uint32_t slave_rts_1734_cases[] = {
    0x001734,
};
const uint32_t slave_rts_165e_cases[] = {
    0x00165E,
};
}  // namespace

extern const qv_fn_desc slave_main_loop_fns[];
extern const uint32_t slave_main_loop_fns_n;
const qv_fn_desc slave_main_loop_fns[] = {
    {"slave_main", 0x001000, 0x00127E, 105, slave_main, slave_main_cases, std::size(slave_main_cases)},
    {"slave_rts_163a", 0x00163A, 0x00163A, 1, slave_rts_163a, slave_rts_163a_cases, std::size(slave_rts_163a_cases)},
    {"slave_rts_1734", 0x001734, 0x001734, 1, slave_rts_1734, slave_rts_1734_cases, std::size(slave_rts_1734_cases)},
    {"slave_rts_165e", 0x00165E, 0x00165E, 1, slave_rts_165e, slave_rts_165e_cases, std::size(slave_rts_165e_cases)},
};
const uint32_t slave_main_loop_fns_n = std::size(slave_main_loop_fns);
