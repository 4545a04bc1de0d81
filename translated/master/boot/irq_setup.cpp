// Interrupt and cabinet set-up of the start-up side.
// master_irq_setup: shows the slave's test page 8 while 420 level-2 vertical
// blanks pass, doing the main loop's frame set-up once per blank, and leaves
// with the interrupt mask at 7. master_cabinet_setup: the cabinet number and
// own record offset from the NVRAM, and the own-vehicle words cleared.
//
// Comments give the 68000 instruction each case stands for.
#include "cpu68k/qv_kit.h"

uint32_t master_irq_setup(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x00255C)
    QV_AT(0x00255C) qv_move_at<uint16_t>(rt, 0x1E2000, 1);  /*~ move.w #1,$1E2000 */
    QV_AT(0x002564) qv_move_at<uint16_t>(rt, 0x900014, 8);  /*~ move.w #8,$900014 */
    QV_AT(0x00256C) qv_move_at<uint16_t>(rt, 0x900010, 2);  /*~ move.w #2,$900010 */
    QV_AT(0x002574) qv_move_at<uint16_t>(rt, 0x10C010, 420);  /*~ move.w #420,$10C010 */
    QV_AT(0x00257C) qv_clr_at<uint16_t>(rt, 0x1D4000);  /*~ clr.w $1D4000 */
    QV_AT(0x002582) qv_move_at<uint16_t>(rt, 0x1CE000, 2);  /*~ move.w #2,$1CE000 */
    QV_AT(0x00258A) qv_andi_sr(rt, 0xF0FF);  /*~ andi.w #$F0FF,sr */
    QV_AT(0x00258E) qv_move_at<uint16_t>(rt, 0x1E2000, 5);  /*~ move.w #5,$1E2000 */
    QV_AT(0x002596) SET_DW(0, qv_load_at<uint16_t>(rt, 0x100C00));  /*~ move.w $100C00,d0 */
    QV_AT(0x00259C) qv_cmp<uint16_t>(c, qv_rd<uint16_t>(rt, 0x100C00), DW(0));  /*~ cmp.w $100C00,d0 */
    QV_AT(0x0025A2) QV_BCC(qv_cond(c, QV_CC_EQ), 0x0025A2, 0x00259C);  /*~ beq.s $259C */
    QV_AT(0x0025A4) qv_move_at<uint16_t>(rt, 0x1E2000, 1);  /*~ move.w #1,$1E2000 */
    QV_AT(0x0025AC) qv_clr_at<uint16_t>(rt, 0xA00088);  /*~ clr.w $A00088 */
    QV_AT(0x0025B2) qv_clr_at<uint16_t>(rt, 0x1E6000);  /*~ clr.w $1E6000 */
    QV_AT(0x0025B8) qv_move_at<uint32_t>(rt, 0x100824, 0x208200);  /*~ move.l #$208200,$100824 */
    QV_AT(0x0025C2) qv_move_at<uint32_t>(rt, 0x100820, 0x208040);  /*~ move.l #$208040,$100820 */
    QV_AT(0x0025CC) SET_DW(0, qv_load_at<uint16_t>(rt, 0x1008F2));  /*~ move.w $1008F2,d0 */
    QV_AT(0x0025D2) qv_btst<uint32_t>(c, D(0), 0);  /*~ btst #0,d0 */
    QV_AT(0x0025D6) QV_BCC(qv_cond(c, QV_CC_EQ), 0x0025D6, 0x0025EE);  /*~ beq.w $25EE */
    QV_AT(0x0025DA) qv_move_at<uint32_t>(rt, 0x100824, 0x20C200);  /*~ move.l #$20C200,$100824 */
    QV_AT(0x0025E4) qv_move_at<uint32_t>(rt, 0x100820, 0x20C040);  /*~ move.l #$20C040,$100820 */
    QV_AT(0x0025EE) SET_A(0, qv_rd<uint32_t>(rt, 0x100824));  /*~ movea.l $100824,a0 */
    QV_AT(0x0025F4) qv_wr<uint16_t>(rt, A(0), qv_move<uint16_t>(c, 0xFFFF));  /*~ move.w #$FFFF,(a0) */
    QV_AT(0x0025F8) qv_cmpi_at<uint16_t>(rt, 8, 0x10C010);  /*~ cmpi.w #8,$10C010 */
    QV_AT(0x002600) QV_BCC(qv_cond(c, QV_CC_CC), 0x002600, 0x00260A);  /*~ bcc.w $260A */
    QV_AT(0x002604) qv_clr_at<uint16_t>(rt, 0x900014);  /*~ clr.w $900014 */
    QV_AT(0x00260A) qv_subi_at<uint16_t>(rt, 1, 0x10C010);  /*~ subq.w #1,$10C010 */
    QV_AT(0x002610) QV_BCC(qv_cond(c, QV_CC_NE), 0x002610, 0x00258E);  /*~ bne.w $258E */
    QV_AT(0x002614) qv_ori_sr(rt, 0x2700);  /*~ ori.w #$2700,sr */
    QV_AT(0x002618) QV_RTS(0x002618);  // rts
    QV_END(master_irq_setup)
}

const uint32_t master_irq_setup_cases[] = {
    0x00255C, 0x002564, 0x00256C, 0x002574, 0x00257C, 0x002582, 0x00258A, 0x00258E, 0x002596, 0x00259C,
    0x0025A2, 0x0025A4, 0x0025AC, 0x0025B2, 0x0025B8, 0x0025C2, 0x0025CC, 0x0025D2, 0x0025D6, 0x0025DA,
    0x0025E4, 0x0025EE, 0x0025F4, 0x0025F8, 0x002600, 0x002604, 0x00260A, 0x002610, 0x002614, 0x002618};
uint32_t master_cabinet_setup(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x00267A)
    QV_AT(0x00267A) SET_DW(0, qv_load_at<uint16_t>(rt, 0x180024));  /*~ move.w $180024,d0 */
    QV_AT(0x002680) SET_DW(0, qv_and<uint16_t>(c, 1, DW(0)));  /*~ andi.w #1,d0 */
    QV_AT(0x002684) qv_wr<uint16_t>(rt, 0x900204, qv_move<uint16_t>(c, DW(0)));  /*~ move.w d0,$900204 */
    QV_AT(0x00268A) SET_DW(0, qv_asl<uint16_t>(c, DW(0), 8));  // asl.w #8,d0
    QV_AT(0x00268C) qv_wr<uint16_t>(rt, 0x90020E, qv_move<uint16_t>(c, DW(0)));  /*~ move.w d0,$90020E */
    QV_AT(0x002692) qv_clr_at<uint16_t>(rt, 0x100870);  /*~ clr.w $100870 */
    QV_AT(0x002698) qv_clr_at<uint16_t>(rt, 0x100872);  /*~ clr.w $100872 */
    QV_AT(0x00269E) qv_clr_at<uint16_t>(rt, 0x100874);  /*~ clr.w $100874 */
    QV_AT(0x0026A4) qv_clr_at<uint16_t>(rt, 0x100876);  /*~ clr.w $100876 */
    QV_AT(0x0026AA) qv_clr_at<uint16_t>(rt, 0x100878);  /*~ clr.w $100878 */
    QV_AT(0x0026B0) qv_clr_at<uint16_t>(rt, 0x100890);  /*~ clr.w $100890 */
    QV_AT(0x0026B6) qv_clr_at<uint16_t>(rt, 0x100892);  /*~ clr.w $100892 */
    QV_AT(0x0026BC) qv_clr_at<uint16_t>(rt, 0x100894);  /*~ clr.w $100894 */
    QV_AT(0x0026C2) SET_A(4, 0x103A00);  /*~ lea $103A00,a4 */
    QV_AT(0x0026C8) qv_wr<uint16_t>(rt, A(4), qv_clr<uint16_t>(c));  /*~ clr.w (a4) */
    QV_AT(0x0026CA) SET_A(4, 0x103A20);  /*~ lea $103A20,a4 */
    QV_AT(0x0026D0) qv_wr<uint16_t>(rt, A(4), qv_clr<uint16_t>(c));  /*~ clr.w (a4) */
    QV_AT(0x0026D2) QV_RTS(0x0026D2);  // rts
    QV_END(master_cabinet_setup)
}

const uint32_t master_cabinet_setup_cases[] = {
    0x00267A, 0x002680, 0x002684, 0x00268A, 0x00268C, 0x002692, 0x002698, 0x00269E, 0x0026A4, 0x0026AA,
    0x0026B0, 0x0026B6, 0x0026BC, 0x0026C2, 0x0026C8, 0x0026CA, 0x0026D0, 0x0026D2};

extern const qv_fn_desc master_irq_setup_fns[];
extern const uint32_t master_irq_setup_fns_n;
const qv_fn_desc master_irq_setup_fns[] = {
    {"master_irq_setup", 0x00255C, 0x002618, 30, master_irq_setup, master_irq_setup_cases, 30},
    {"master_cabinet_setup", 0x00267A, 0x0026D2, 18, master_cabinet_setup, master_cabinet_setup_cases, 18},
};
const uint32_t master_irq_setup_fns_n = sizeof master_irq_setup_fns / sizeof master_irq_setup_fns[0];
