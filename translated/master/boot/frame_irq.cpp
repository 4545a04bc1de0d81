// The master's frame interrupt routines: master_frame_irq, the vertical
// blank of the main loop (frame counters, the test-switch restart, the
// switches, the DSP list bank and master_frame_flag 0x100802);
// master_vblank_irq, the vertical blank of the start-up and test-mode code
// (master_vblank_count 0x100C00 and the bank); master_irq_return, a lone rte.
//
// The restart jump to the reset entry leaves the interrupt open; the runtime
// starts the program afresh there (shadow stack and nesting count reset), so
// interrupts go on being taken after any number of restarts.
//
// Comments give the 68000 instruction each case stands for.
#include "cpu68k/qv_kit.h"

uint32_t master_frame_irq(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x001992)
    QV_AT(0x001992) qv_move_at<uint16_t>(rt, 0x1DE000, 0);  /*~ move.w #0,$1DE000 */
    QV_AT(0x00199A) qv_save_all_regs(rt);  // movem.l d0-d7/a0-a6,-(a7)
    QV_AT(0x00199E) qv_addi_at<uint16_t>(rt, 1, 0x10080A);  /*~ addq.w #1,$10080A */
    QV_AT(0x0019A4) qv_move_at<uint16_t>(rt, 0xA00FF8, 125);  // move.w #125,$A00FF8
    QV_AT(0x0019AC) SET_DW(0, qv_load_at<uint16_t>(rt, 0xA00026));  /*~ move.w $A00026,d0 */
    QV_AT(0x0019B2) SET_DW(0, qv_and<uint16_t>(c, 1, DW(0)));  /*~ andi.w #1,d0 */
    QV_AT(0x0019B6) SET_DW(1, qv_load_at<uint16_t>(rt, 0xA00004));  /*~ move.w $A00004,d1 */
    QV_AT(0x0019BC) SET_DW(1, qv_and<uint16_t>(c, 0x20, DW(1)));  /*~ andi.w #$20,d1 */
    QV_AT(0x0019C0) SET_DW(0, qv_or<uint16_t>(c, DW(1), DW(0)));  /*~ or.w d1,d0 */
    QV_AT(0x0019C2) QV_JMP_CC(qv_cond(c, QV_CC_NE), 0x0019C2, 0x001000);  /*~ bne.w $1000 */
    QV_AT(0x0019C6) qv_addi_at<uint16_t>(rt, 1, 0x100806);  /*~ addq.w #1,$100806 */
    QV_AT(0x0019CC) qv_addi_at<uint16_t>(rt, 1, 0x100E02);  /*~ addq.w #1,$100E02 */
    QV_AT(0x0019D2) qv_addi_at<uint16_t>(rt, 1, 0x10C000);  /*~ addq.w #1,$10C000 */
    QV_AT(0x0019D8) QV_JSR(0x0019D8, 0x0019DE, 0x00B67E);  /*~ jsr $B67E */
    QV_AT(0x0019DE) QV_JSR(0x0019DE, 0x0019E4, 0x00B672);  /*~ jsr $B672 */
    QV_AT(0x0019E4) qv_tst_at<uint16_t>(rt, 0x100808);  /*~ tst.w $100808 */
    QV_AT(0x0019EA) QV_BCC(qv_cond(c, QV_CC_NE), 0x0019EA, 0x001A3E);  /*~ bne.w $1A3E */
    QV_AT(0x0019EE) SET_DW(0, qv_load_at<uint16_t>(rt, 0x200202));  /*~ move.w $200202,d0 */
    QV_AT(0x0019F4) qv_btst<uint32_t>(c, D(0), 0);  /*~ btst #0,d0 */
    QV_AT(0x0019F8) QV_BCC(qv_cond(c, QV_CC_NE), 0x0019F8, 0x001A5A);  /*~ bne.w $1A5A */
    QV_AT(0x0019FC) qv_tst_at<uint16_t>(rt, 0x10C004);  /*~ tst.w $10C004 */
    QV_AT(0x001A02) QV_BCC(qv_cond(c, QV_CC_NE), 0x001A02, 0x001A2A);  /*~ bne.w $1A2A */
    QV_AT(0x001A06) qv_addi_at<uint16_t>(rt, 1, 0x1008F2);  /*~ addq.w #1,$1008F2 */
    QV_AT(0x001A0C) qv_andi_at<uint16_t>(rt, 1, 0x1008F2);  /*~ andi.w #1,$1008F2 */
    QV_AT(0x001A14) qv_copy_at<uint16_t>(rt, 0x1008F2, 0x200206);  /*~ move.w $1008F2,$200206 */
    QV_AT(0x001A1E) QV_GOTO(0x001A1E, 0x001A34);  /*~ bra.w $1A34 (the eight bytes after it never run) */
    QV_AT(0x001A2A) qv_copy_at<uint16_t>(rt, 0x1008F2, 0x200206);  /*~ move.w $1008F2,$200206 */
    QV_AT(0x001A34) qv_move_at<uint32_t>(rt, 0x100802, 0xFFFFFFFFu);  // move.l #$FFFFFFFF,$100802
    QV_AT(0x001A3E) qv_addi_at<uint32_t>(rt, 1, 0x100050);  /*~ addq.l #1,$100050 */
    QV_AT(0x001A44) qv_tst_at<uint8_t>(rt, 0x900280);  /*~ tst.b $900280 */
    QV_AT(0x001A4A) QV_BCC(qv_cond(c, QV_CC_EQ), 0x001A4A, 0x001A54);  /*~ beq.w $1A54 */
    QV_AT(0x001A4E) qv_addi_at<uint32_t>(rt, 1, 0x100054);  /*~ addq.l #1,$100054 */
    QV_AT(0x001A54) qv_restore_all_regs(rt);  // movem.l (a7)+,d0-d7/a0-a6
    QV_AT(0x001A58) QV_RTE();  // rte
    QV_AT(0x001A5A) qv_addi_at<uint16_t>(rt, 1, 0x90185E);  /*~ addq.w #1,$90185E */
    QV_AT(0x001A60) qv_addi_at<uint32_t>(rt, 1, 0x100050);  /*~ addq.l #1,$100050 */
    QV_AT(0x001A66) qv_tst_at<uint8_t>(rt, 0x900280);  /*~ tst.b $900280 */
    QV_AT(0x001A6C) QV_BCC(qv_cond(c, QV_CC_EQ), 0x001A6C, 0x001A76);  /*~ beq.w $1A76 */
    QV_AT(0x001A70) qv_addi_at<uint32_t>(rt, 1, 0x100054);  /*~ addq.l #1,$100054 */
    QV_AT(0x001A76) qv_move_at<uint32_t>(rt, 0x100802, 0xFFFFFFFFu);  // move.l #$FFFFFFFF,$100802
    QV_AT(0x001A80) qv_restore_all_regs(rt);  // movem.l (a7)+,d0-d7/a0-a6
    QV_AT(0x001A84) QV_RTE();  // rte
    QV_END(master_frame_irq)
}

const uint32_t master_frame_irq_cases[] = {
    0x001992, 0x00199A, 0x00199E, 0x0019A4, 0x0019AC, 0x0019B2, 0x0019B6, 0x0019BC, 0x0019C0, 0x0019C2,
    0x0019C6, 0x0019CC, 0x0019D2, 0x0019D8, 0x0019DE, 0x0019E4, 0x0019EA, 0x0019EE, 0x0019F4, 0x0019F8,
    0x0019FC, 0x001A02, 0x001A06, 0x001A0C, 0x001A14, 0x001A1E, 0x001A2A, 0x001A34, 0x001A3E, 0x001A44,
    0x001A4A, 0x001A4E, 0x001A54, 0x001A58, 0x001A5A, 0x001A60, 0x001A66, 0x001A6C, 0x001A70, 0x001A76,
    0x001A80, 0x001A84};
uint32_t master_vblank_irq(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x0020D2)
    QV_AT(0x0020D2) qv_clr_at<uint16_t>(rt, 0x1DE000);  /*~ clr.w $1DE000 */
    QV_AT(0x0020D8) qv_save_all_regs(rt);  // movem.l d0-d7/a0-a6,-(a7)
    QV_AT(0x0020DC) qv_move_at<uint16_t>(rt, 0x10C00E, 65535);  // move.w #65535,$10C00E
    QV_AT(0x0020E4) qv_move_at<uint16_t>(rt, 0xA00FF8, 91);  // move.w #91,$A00FF8
    QV_AT(0x0020EC) qv_move_at<uint16_t>(rt, 0xA00FF8, 125);  // move.w #125,$A00FF8
    QV_AT(0x0020F4) qv_addi_at<uint16_t>(rt, 1, 0x100C00);  /*~ addq.w #1,$100C00 */
    QV_AT(0x0020FA) SET_DW(0, qv_load_at<uint16_t>(rt, 0xA00026));  /*~ move.w $A00026,d0 */
    QV_AT(0x002100) qv_btst<uint32_t>(c, D(0), 7);  /*~ btst #7,d0 */
    QV_AT(0x002104) QV_BCC(qv_cond(c, QV_CC_NE), 0x002104, 0x002122);  /*~ bne.w $2122 */
    QV_AT(0x002108) qv_addi_at<uint16_t>(rt, 1, 0x1008F2);  /*~ addq.w #1,$1008F2 */
    QV_AT(0x00210E) qv_andi_at<uint16_t>(rt, 1, 0x1008F2);  /*~ andi.w #1,$1008F2 */
    QV_AT(0x002116) qv_copy_at<uint16_t>(rt, 0x1008F2, 0x200206);  /*~ move.w $1008F2,$200206 */
    QV_AT(0x002120) QV_GOTO(0x002120, 0x002152);  /*~ bra.s $2152 */
    QV_AT(0x002122) qv_addi_at<uint16_t>(rt, 1, 0x1008F2);  /*~ addq.w #1,$1008F2 */
    QV_AT(0x002128) qv_andi_at<uint16_t>(rt, 1, 0x1008F2);  /*~ andi.w #1,$1008F2 */
    QV_AT(0x002130) qv_copy_at<uint16_t>(rt, 0x1008F2, 0x200206);  /*~ move.w $1008F2,$200206 */
    QV_AT(0x00213A) qv_addi_at<uint16_t>(rt, 1, 0x1008F2);  /*~ addq.w #1,$1008F2 */
    QV_AT(0x002140) qv_andi_at<uint16_t>(rt, 1, 0x1008F2);  /*~ andi.w #1,$1008F2 */
    QV_AT(0x002148) qv_copy_at<uint16_t>(rt, 0x1008F2, 0x200206);  /*~ move.w $1008F2,$200206 */
    QV_AT(0x002152) qv_move_at<uint32_t>(rt, 0x100802, 0xFFFFFFFFu);  // move.l #$FFFFFFFF,$100802
    QV_AT(0x00215C) qv_addi_at<uint32_t>(rt, 1, 0x903000);  /*~ addq.l #1,$903000 */
    QV_AT(0x002162) qv_restore_all_regs(rt);  // movem.l (a7)+,d0-d7/a0-a6
    QV_AT(0x002166) QV_RTE();  // rte
    QV_END(master_vblank_irq)
}

const uint32_t master_vblank_irq_cases[] = {
    0x0020D2, 0x0020D8, 0x0020DC, 0x0020E4, 0x0020EC, 0x0020F4, 0x0020FA, 0x002100, 0x002104, 0x002108,
    0x00210E, 0x002116, 0x002120, 0x002122, 0x002128, 0x002130, 0x00213A, 0x002140, 0x002148, 0x002152,
    0x00215C, 0x002162, 0x002166};

uint32_t master_irq_return(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x001B9C)
    QV_AT(0x001B9C) QV_RTE();  // rte
    QV_END(master_irq_return)
}
const uint32_t master_irq_return_cases[] = {0x001B9C};

extern const qv_fn_desc master_frame_irq_fns[];
extern const uint32_t master_frame_irq_fns_n;
const qv_fn_desc master_frame_irq_fns[] = {
    {"master_frame_irq", 0x001992, 0x001A84, 42, master_frame_irq, master_frame_irq_cases, 42},
    {"master_vblank_irq", 0x0020D2, 0x002166, 23, master_vblank_irq, master_vblank_irq_cases, 23},
    {"master_irq_return", 0x001B9C, 0x001B9C, 1, master_irq_return, master_irq_return_cases, 1},
};
const uint32_t master_frame_irq_fns_n = sizeof master_frame_irq_fns / sizeof master_frame_irq_fns[0];
