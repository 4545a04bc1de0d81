// The start-up check and the test-mode loop: slave_test_loop waits 1001
// passes, then reads the master's start mode 0x900010: 0 returns to
// slave_main, 1 waits again (two passes), anything else (unsigned) moves the
// vertical blank to level 5, unmasks the interrupts and draws one test page
// a frame, the page routine chosen by slave_test_page 0x900014 & 15 through
// the ROM table at 0x1C5C, with the end of the list marked after it.
//
// Comments give the 68000 instruction each case stands for.
#include "cpu68k/qv_kit.h"

uint32_t slave_test_loop(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x001B90)
    // step: the start-up wait and the start mode
    QV_AT(0x001B90) SET_DW(0, qv_move<uint16_t>(c, 1000));  /*~ move.w #1000,d0 */
    QV_AT(0x001B94) qv_move_at<uint16_t>(rt, 0x1E6000, 0);  /*~ move.w #0,$1E6000 */
    QV_AT(0x001B9C) QV_DBCC(QV_CC_F, 0, 0x001B9C, 0x001B94);  // dbra d0,$1B94
    QV_AT(0x001BA0) SET_DW(0, qv_load_at<uint16_t>(rt, 0x900010));  /*~ move.w $900010,d0 */
    QV_AT(0x001BA6) QV_BCC(qv_cond(c, QV_CC_NE), 0x001BA6, 0x001BAC);  /*~ bne.w $1BAC */
    QV_AT(0x001BAA) QV_RTS(0x001BAA);  // rts
    QV_AT(0x001BAC) qv_cmp<uint16_t>(c, 1, DW(0));  /*~ cmpi.w #1,d0 */
    QV_AT(0x001BB0) QV_BCC(qv_cond(c, QV_CC_LS), 0x001BB0, 0x001B94);  /*~ bls.w $1B94 */
    QV_AT(0x001BB4) qv_move_at<uint16_t>(rt, 0x1CE000, 5);  /*~ move.w #5,$1CE000 */
    QV_AT(0x001BBC) qv_andi_sr(rt, 0xF8FF);  // andi.w #$F8FF,sr
    // step: a test frame: the list record, the controls, the page
    QV_AT(0x001BC0) qv_move_at<uint32_t>(rt, 0x109000, 0x710000);  /*~ move.l #$710000,$109000 */
    QV_AT(0x001BCA) qv_move_at<uint32_t>(rt, 0x109004, 0x714000);  /*~ move.l #$714000,$109004 */
    QV_AT(0x001BD4) qv_clr_at<uint16_t>(rt, 0x109008);  /*~ clr.w $109008 */
    QV_AT(0x001BDA) QV_JSR(0x001BDA, 0x001BE0, 0x001A1A);  /*~ jsr $1A1A */
    QV_AT(0x001BE0) SET_D(0, qv_moveq(c, 0));  /*~ moveq #0,d0 */
    QV_AT(0x001BE2) SET_DW(0, qv_load_at<uint16_t>(rt, 0x900014));  /*~ move.w $900014,d0 */
    QV_AT(0x001BE8) SET_DW(0, qv_and<uint16_t>(c, 15, DW(0)));  /*~ andi.w #15,d0 */
    QV_AT(0x001BEC) SET_DW(0, qv_lsl<uint16_t>(c, DW(0), 2));  /*~ lsl.w #2,d0 */
    QV_AT(0x001BEE) SET_A(0, 0x001C5C);  // lea $1C5C.w,a0
    QV_AT(0x001BF2);  /*~ nop */
    QV_AT(0x001BF4) SET_A(0, qv_table_long(rt, A(0), D(0)));  // movea.l 0(a0,d0.w),a0
    QV_AT(0x001BF8) QV_JSR_IND(0x001BF8, 0x001BFA, A(0));  // jsr (a0)
    // step: the end mark on the last link word, the page's D0 to 0x718000
    QV_AT(0x001BFA) SET_A(0, qv_rd<uint32_t>(rt, 0x109004));  /*~ movea.l $109004,a0 */
    QV_AT(0x001C00) qv_wr<uint16_t>(rt, A(0) - 2, qv_or<uint16_t>(c, 0x100, qv_rd<uint16_t>(rt, A(0) - 2)));  /*~ ori.w #$100,-2(a0) */
    QV_AT(0x001C06) qv_wr<uint16_t>(rt, 0x718000, qv_move<uint16_t>(c, DW(0)));  /*~ move.w d0,$718000 */
    // step: the wait for the vertical blank
    QV_AT(0x001C0C) qv_clr_at<uint32_t>(rt, 0x100000);  /*~ clr.l $100000 */
    QV_AT(0x001C12) qv_addi_at<uint32_t>(rt, 1, 0x100000);  /*~ addq.l #1,$100000 */
    QV_AT(0x001C18) QV_BCC(qv_cond(c, QV_CC_NE), 0x001C18, 0x001C12);  /*~ bne.s $1C12 */
    QV_AT(0x001C1A) qv_move_at<uint16_t>(rt, 0x1E6000, 0);  /*~ move.w #0,$1E6000 */
    QV_AT(0x001C22) QV_GOTO(0x001C22, 0x001BC0);  /*~ bra.s $1BC0 */
    QV_END(slave_test_loop)
}

// ---- descriptors
namespace {
const uint32_t slave_test_loop_cases[] = {
    0x001B90, 0x001B94, 0x001B9C, 0x001BA0, 0x001BA6, 0x001BAA, 0x001BAC, 0x001BB0, 0x001BB4, 0x001BBC,
    0x001BC0, 0x001BCA, 0x001BD4, 0x001BDA, 0x001BE0, 0x001BE2, 0x001BE8, 0x001BEC, 0x001BEE, 0x001BF2,
    0x001BF4, 0x001BF8, 0x001BFA, 0x001C00, 0x001C06, 0x001C0C, 0x001C12, 0x001C18, 0x001C1A, 0x001C22,
};
}  // namespace

extern const qv_fn_desc slave_test_loop_fns[];
extern const uint32_t slave_test_loop_fns_n;
const qv_fn_desc slave_test_loop_fns[] = {
    {"slave_test_loop", 0x001B90, 0x001C22, 30, slave_test_loop, slave_test_loop_cases, std::size(slave_test_loop_cases)},
};
const uint32_t slave_test_loop_fns_n = std::size(slave_test_loop_fns);
