// Stages of the shot routines that the own-weapon routine (0x0263C4) and the
// object shot routine (0x028C9A) hold, some of them twice: each macro lays out
// the cases of one stretch over its first address B (P names its labels),
// with the shot record at A4 + D4.w. Comments give the instruction each case
// stands for.
#pragma once
#include "cpu68k/qv_kit.h"

// Launch: the barrel offset (the rot-table pair of the heading, shifted right
// by 9, off z and x) and the start height (+10 plus the sine of the pitch / 256).
#define SHOT_BARREL_HEIGHT(B, P) \
    QV_AT(B) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(4), 4, D(4), true)))); /*~ move.w 4(a4,d4.w),d0 */ \
    QV_ATL(B + 0x04, P##_04) QV_JSR(B + 0x04, B + 0x08, 0x02A220); /*~ bsr.w $2A220 */ \
    QV_ATL(B + 0x08, P##_08) SET_DW(1, qv_move<uint16_t>(c, DW(0))); /*~ move.w d0,d1 */ \
    QV_ATL(B + 0x0A, P##_0A) SET_DW(2, qv_move<uint16_t>(c, 9)); /*~ move.w #9,d2 */ \
    QV_ATL(B + 0x0E, P##_0E) SET_DW(1, qv_asr<uint16_t>(c, DW(1), DW(2) & 63)); /*~ asr.w d2,d1 */ \
    QV_ATL(B + 0x10, P##_10) qv_wr<uint16_t>(rt, qv_ea_idx(A(4), 2, D(4), true), qv_sub<uint16_t>(c, DW(1), qv_rd<uint16_t>(rt, qv_ea_idx(A(4), 2, D(4), true)))); /*~ sub.w d1,2(a4,d4.w) */ \
    QV_ATL(B + 0x14, P##_14) SET_D(0, qv_swap(c, D(0))); /*~ swap d0 */ \
    QV_ATL(B + 0x16, P##_16) SET_DW(0, qv_asr<uint16_t>(c, DW(0), DW(2) & 63)); /*~ asr.w d2,d0 */ \
    QV_ATL(B + 0x18, P##_18) qv_wr<uint16_t>(rt, qv_ea_idx(A(4), 0, D(4), true), qv_sub<uint16_t>(c, DW(0), qv_rd<uint16_t>(rt, qv_ea_idx(A(4), 0, D(4), true)))); /*~ sub.w d0,0(a4,d4.w) */ \
    QV_ATL(B + 0x1C, P##_1C) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(4), 12, D(4), true)))); /*~ move.w 12(a4,d4.w),d0 */ \
    QV_ATL(B + 0x20, P##_20) QV_JSR(B + 0x20, B + 0x26, 0x02A238); /*~ jsr $2A238 */ \
    QV_ATL(B + 0x26, P##_26) SET_D(0, qv_muls(c, 256, DW(0))); /*~ muls #256,d0 */ \
    QV_ATL(B + 0x2A, P##_2A) SET_D(0, qv_swap(c, D(0))); /*~ swap d0 */ \
    QV_ATL(B + 0x2C, P##_2C) qv_wr<uint16_t>(rt, qv_ea_idx(A(4), 10, D(4), true), qv_add<uint16_t>(c, DW(0), qv_rd<uint16_t>(rt, qv_ea_idx(A(4), 10, D(4), true)))); /*~ add.w d0,10(a4,d4.w) */ \
    /* end */

// Launch: the muzzle pair at A1 + D1 (angle offset added to the heading in D2,
// distance in D3): z less the high word of cos x distance, x plus that of sin.
#define SHOT_MUZZLE(B, P) \
    QV_AT(B) SET_DW(2, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(1), 0, D(1), true)), DW(2))); /*~ add.w 0(a1,d1.w),d2 */ \
    QV_ATL(B + 0x04, P##_04) SET_DW(3, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(1), 2, D(1), true)))); /*~ move.w 2(a1,d1.w),d3 */ \
    QV_ATL(B + 0x08, P##_08) SET_DW(0, qv_move<uint16_t>(c, DW(2))); /*~ move.w d2,d0 */ \
    QV_ATL(B + 0x0A, P##_0A) QV_JSR(B + 0x0A, B + 0x10, 0x02A234); /*~ jsr $2A234 */ \
    QV_ATL(B + 0x10, P##_10) SET_D(0, qv_muls(c, DW(3), DW(0))); /*~ muls d3,d0 */ \
    QV_ATL(B + 0x12, P##_12) SET_D(0, qv_swap(c, D(0))); /*~ swap d0 */ \
    QV_ATL(B + 0x14, P##_14) qv_wr<uint16_t>(rt, qv_ea_idx(A(4), 2, D(4), true), qv_sub<uint16_t>(c, DW(0), qv_rd<uint16_t>(rt, qv_ea_idx(A(4), 2, D(4), true)))); /*~ sub.w d0,2(a4,d4.w) */ \
    QV_ATL(B + 0x18, P##_18) SET_DW(0, qv_move<uint16_t>(c, DW(2))); /*~ move.w d2,d0 */ \
    QV_ATL(B + 0x1A, P##_1A) QV_JSR(B + 0x1A, B + 0x20, 0x02A238); /*~ jsr $2A238 */ \
    QV_ATL(B + 0x20, P##_20) SET_D(0, qv_muls(c, DW(3), DW(0))); /*~ muls d3,d0 */ \
    QV_ATL(B + 0x22, P##_22) SET_D(0, qv_swap(c, D(0))); /*~ swap d0 */ \
    QV_ATL(B + 0x24, P##_24) qv_wr<uint16_t>(rt, qv_ea_idx(A(4), 0, D(4), true), qv_add<uint16_t>(c, DW(0), qv_rd<uint16_t>(rt, qv_ea_idx(A(4), 0, D(4), true)))); /*~ add.w d0,0(a4,d4.w) */ \
    /* end */

// Flight: the aim value up by 128 (held at 0x7FFF), a step of 112 / 65536 of the
// rot-table pair, a climb of 224 / 65536 of the sine of the pitch; on at ON
// while the height stays positive.
#define SHOT_FLIGHT(B, P, ON, ONL) \
    QV_AT(B) qv_wr<uint16_t>(rt, qv_ea_idx(A(4), 16, D(4), true), qv_add<uint16_t>(c, 128, qv_rd<uint16_t>(rt, qv_ea_idx(A(4), 16, D(4), true)))); /*~ addi.w #128,16(a4,d4.w) */ \
    QV_ATL(B + 0x06, P##_06) QV_BCCL(qv_cond(c, QV_CC_PL), B + 0x06, B + 0x0E, P##_0E); /*~ bpl.s +0x0E */ \
    QV_ATL(B + 0x08, P##_08) qv_wr<uint16_t>(rt, qv_ea_idx(A(4), 16, D(4), true), qv_move<uint16_t>(c, 0x7FFF)); /*~ move.w #$7FFF,16(a4,d4.w) */ \
    QV_ATL(B + 0x0E, P##_0E) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(4), 4, D(4), true)))); /*~ move.w 4(a4,d4.w),d0 */ \
    QV_ATL(B + 0x12, P##_12) QV_JSR(B + 0x12, B + 0x18, 0x02A220); /*~ jsr $2A220 */ \
    QV_ATL(B + 0x18, P##_18) SET_DW(1, qv_move<uint16_t>(c, DW(0))); /*~ move.w d0,d1 */ \
    QV_ATL(B + 0x1A, P##_1A) SET_D(1, qv_muls(c, 112, DW(1))); /*~ muls #112,d1 */ \
    QV_ATL(B + 0x1E, P##_1E) SET_D(1, qv_swap(c, D(1))); /*~ swap d1 */ \
    QV_ATL(B + 0x20, P##_20) qv_wr<uint16_t>(rt, qv_ea_idx(A(4), 2, D(4), true), qv_sub<uint16_t>(c, DW(1), qv_rd<uint16_t>(rt, qv_ea_idx(A(4), 2, D(4), true)))); /*~ sub.w d1,2(a4,d4.w) */ \
    QV_ATL(B + 0x24, P##_24) SET_D(0, qv_swap(c, D(0))); /*~ swap d0 */ \
    QV_ATL(B + 0x26, P##_26) SET_D(0, qv_muls(c, 112, DW(0))); /*~ muls #112,d0 */ \
    QV_ATL(B + 0x2A, P##_2A) SET_D(0, qv_swap(c, D(0))); /*~ swap d0 */ \
    QV_ATL(B + 0x2C, P##_2C) qv_wr<uint16_t>(rt, qv_ea_idx(A(4), 0, D(4), true), qv_sub<uint16_t>(c, DW(0), qv_rd<uint16_t>(rt, qv_ea_idx(A(4), 0, D(4), true)))); /*~ sub.w d0,0(a4,d4.w) */ \
    QV_ATL(B + 0x30, P##_30) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(4), 12, D(4), true)))); /*~ move.w 12(a4,d4.w),d0 */ \
    QV_ATL(B + 0x34, P##_34) QV_JSR(B + 0x34, B + 0x3A, 0x02A238); /*~ jsr $2A238 */ \
    QV_ATL(B + 0x3A, P##_3A) SET_D(0, qv_muls(c, 224, DW(0))); /*~ muls #224,d0 */ \
    QV_ATL(B + 0x3E, P##_3E) SET_D(0, qv_swap(c, D(0))); /*~ swap d0 */ \
    QV_ATL(B + 0x40, P##_40) qv_wr<uint16_t>(rt, qv_ea_idx(A(4), 10, D(4), true), qv_add<uint16_t>(c, DW(0), qv_rd<uint16_t>(rt, qv_ea_idx(A(4), 10, D(4), true)))); /*~ add.w d0,10(a4,d4.w) */ \
    QV_ATL(B + 0x44, P##_44) QV_BCCL(qv_cond(c, QV_CC_PL), B + 0x44, ON, ONL); /*~ bpl.s ON */ \
    /* end */

// The cell word of the shot's (x, z) in the 32 x 32 word map at A0 into D<CR>
// (on at SKIP when 0), then 128 x the cell word plus the fine offset (column x 2
// + row x 16 of the 32-unit cells; kept in D2) in D<CR>.
#define SHOT_CELL(B, P, CR, SKIP, SKIPL) \
    QV_AT(B) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(4), 0, D(4), true)))); /*~ move.w 0(a4,d4.w),d0 */ \
    QV_ATL(B + 0x04, P##_04) SET_DW(0, qv_sub<uint16_t>(c, 0x3000, DW(0))); /*~ subi.w #$3000,d0 */ \
    QV_ATL(B + 0x08, P##_08) SET_DW(2, qv_move<uint16_t>(c, DW(0))); /*~ move.w d0,d2 */ \
    QV_ATL(B + 0x0A, P##_0A) SET_DW(0, qv_lsr<uint16_t>(c, DW(0), 7)); /*~ lsr.w #7,d0 */ \
    QV_ATL(B + 0x0C, P##_0C) SET_DW(0, qv_and<uint16_t>(c, 0x3E, DW(0))); /*~ andi.w #$3E,d0 */ \
    QV_ATL(B + 0x10, P##_10) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(4), 2, D(4), true)))); /*~ move.w 2(a4,d4.w),d1 */ \
    QV_ATL(B + 0x14, P##_14) SET_DW(1, qv_sub<uint16_t>(c, 0x7000, DW(1))); /*~ subi.w #$7000,d1 */ \
    QV_ATL(B + 0x18, P##_18) SET_DW(3, qv_move<uint16_t>(c, DW(1))); /*~ move.w d1,d3 */ \
    QV_ATL(B + 0x1A, P##_1A) SET_DW(1, qv_lsr<uint16_t>(c, DW(1), 2)); /*~ lsr.w #2,d1 */ \
    QV_ATL(B + 0x1C, P##_1C) SET_DW(1, qv_and<uint16_t>(c, 0x7C0, DW(1))); /*~ andi.w #$7C0,d1 */ \
    QV_ATL(B + 0x20, P##_20) SET_DW(0, qv_add<uint16_t>(c, DW(1), DW(0))); /*~ add.w d1,d0 */ \
    QV_ATL(B + 0x22, P##_22) SET_DW(CR, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 0, D(0), true)))); /*~ move.w 0(a0,d0.w),dCR */ \
    QV_ATL(B + 0x26, P##_26) QV_BCCL(qv_cond(c, QV_CC_EQ), B + 0x26, SKIP, SKIPL); /*~ beq.s SKIP */ \
    QV_ATL(B + 0x28, P##_28) SET_DW(CR, qv_lsl<uint16_t>(c, DW(CR), 7)); /*~ lsl.w #7,dCR */ \
    QV_ATL(B + 0x2A, P##_2A) SET_DW(2, qv_lsr<uint16_t>(c, DW(2), 4)); /*~ lsr.w #4,d2 */ \
    QV_ATL(B + 0x2C, P##_2C) SET_DW(2, qv_and<uint16_t>(c, 0xE, DW(2))); /*~ andi.w #$E,d2 */ \
    QV_ATL(B + 0x30, P##_30) SET_DW(3, qv_lsr<uint16_t>(c, DW(3), 1)); /*~ lsr.w #1,d3 */ \
    QV_ATL(B + 0x32, P##_32) SET_DW(3, qv_and<uint16_t>(c, 0x70, DW(3))); /*~ andi.w #$70,d3 */ \
    QV_ATL(B + 0x36, P##_36) SET_DW(2, qv_add<uint16_t>(c, DW(3), DW(2))); /*~ add.w d3,d2 */ \
    QV_ATL(B + 0x38, P##_38) SET_DW(CR, qv_add<uint16_t>(c, DW(2), DW(CR))); /*~ add.w d2,dCR */ \
    /* end */

// The fine word at 0x0D0000 + D0 (on at SKIP when 0) offsets the obstacle
// descriptors A1 = (0x100918) + e and A<AN> = (0x10091C) + e; the box test BOX
// sets the byte 0x100992 when the shot is inside (else on at SKIP).
#define SHOT_OBSTACLE(B, P, AN, BOX, SKIP, SKIPL) \
    QV_AT(B) SET_A(1, 0x0D0000); /*~ lea $D0000,a1 */ \
    QV_ATL(B + 0x06, P##_06) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(1), 0, D(0), true)))); /*~ move.w 0(a1,d0.w),d0 */ \
    QV_ATL(B + 0x0A, P##_0A) QV_BCCL(qv_cond(c, QV_CC_EQ), B + 0x0A, SKIP, SKIPL); /*~ beq.s SKIP */ \
    QV_ATL(B + 0x0C, P##_0C) SET_A(1, qv_rd<uint32_t>(rt, 0x100918)); /*~ movea.l $100918,a1 */ \
    QV_ATL(B + 0x12, P##_12) SET_A(1, A(1) + qv_sx16(DW(0))); /*~ adda.w d0,a1 */ \
    QV_ATL(B + 0x14, P##_14) SET_A(AN, qv_rd<uint32_t>(rt, 0x10091C)); /*~ movea.l $10091C,aAN */ \
    QV_ATL(B + 0x1A, P##_1A) SET_A(AN, A(AN) + qv_sx16(DW(0))); /*~ adda.w d0,aAN */ \
    QV_ATL(B + 0x1C, P##_1C) qv_clr_at<uint8_t>(rt, 0x100992); /*~ clr.b $100992 */ \
    QV_ATL(B + 0x22, P##_22) QV_JSR(B + 0x22, B + 0x26, BOX); /*~ bsr.w BOX */ \
    QV_ATL(B + 0x26, P##_26) qv_tst_at<uint8_t>(rt, 0x100992); /*~ tst.b $100992 */ \
    QV_ATL(B + 0x2C, P##_2C) QV_BCCL(qv_cond(c, QV_CC_EQ), B + 0x2C, SKIP, SKIPL); /*~ beq.w SKIP */ \
    /* end */

// Ground: the map height at the shot (0x015754) plus 16 against the shot's
// height word, unsigned; on at ON while the shot stays above it.
#define SHOT_GROUND(B, P, ON, ONL) \
    QV_AT(B) qv_wr<uint16_t>(rt, 0x101780, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(4), 0, D(4), true)))); /*~ move.w 0(a4,d4.w),$101780 */ \
    QV_ATL(B + 0x08, P##_08) qv_wr<uint16_t>(rt, 0x101782, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(4), 2, D(4), true)))); /*~ move.w 2(a4,d4.w),$101782 */ \
    QV_ATL(B + 0x10, P##_10) QV_JSR(B + 0x10, B + 0x16, 0x015754); /*~ jsr $15754 */ \
    QV_ATL(B + 0x16, P##_16) SET_DW(1, qv_neg<uint16_t>(c, DW(1))); /*~ neg.w d1 */ \
    QV_ATL(B + 0x18, P##_18) SET_DW(1, qv_add<uint16_t>(c, 16, DW(1))); /*~ addi.w #16,d1 */ \
    QV_ATL(B + 0x1C, P##_1C) qv_cmp<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(4), 10, D(4), true)), DW(1)); /*~ cmp.w 10(a4,d4.w),d1 */ \
    QV_ATL(B + 0x20, P##_20) QV_BCCL(qv_cond(c, QV_CC_CS), B + 0x20, ON, ONL); /*~ bcs.s ON */ \
    /* end */

// Zone tests in turn: the routines of the long table at A5 (through A<AN>),
// D7 + 1 of them, until one sets the byte FLAG (then on at HIT).
#define SHOT_ZONE_LOOP(B, P, AN, FLAG, HIT, HITL) \
    QV_AT(B) SET_A(AN, qv_rd<uint32_t>(rt, A(5))); SET_A(5, A(5) + 4); /*~ movea.l (a5)+,aAN */ \
    QV_ATL(B + 0x02, P##_02) QV_JSR_IND(B + 0x02, B + 0x04, A(AN)); /*~ jsr (aAN) */ \
    QV_ATL(B + 0x04, P##_04) qv_tst_at<uint8_t>(rt, FLAG); /*~ tst.b FLAG */ \
    QV_ATL(B + 0x0A, P##_0A) QV_BCCL(qv_cond(c, QV_CC_NE), B + 0x0A, HIT, HITL); /*~ bne.s HIT */ \
    QV_ATL(B + 0x0C, P##_0C) QV_DBCCL(QV_CC_F, 7, B + 0x0C, B + 0x00, L_##B); /*~ dbra d7,+0x00 */ \
    /* end */

// The zone test of the shot's quadrant: (bit 14 of x, bit 15 of z) rotated to
// 4 and 8, the routine of the long table at A5 there, called through A<AN>.
#define SHOT_QUADRANT(B, P, AN) \
    QV_AT(B) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(4), 0, D(4), true)))); /*~ move.w 0(a4,d4.w),d0 */ \
    QV_ATL(B + 0x04, P##_04) SET_DW(0, qv_and<uint16_t>(c, 0x4000, DW(0))); /*~ andi.w #$4000,d0 */ \
    QV_ATL(B + 0x08, P##_08) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(4), 2, D(4), true)))); /*~ move.w 2(a4,d4.w),d1 */ \
    QV_ATL(B + 0x0C, P##_0C) SET_DW(1, qv_and<uint16_t>(c, 0x8000, DW(1))); /*~ andi.w #$8000,d1 */ \
    QV_ATL(B + 0x10, P##_10) SET_DW(0, qv_or<uint16_t>(c, DW(1), DW(0))); /*~ or.w d1,d0 */ \
    QV_ATL(B + 0x12, P##_12) SET_DW(0, qv_rol<uint16_t>(c, DW(0), 4)); /*~ rol.w #4,d0 */ \
    QV_ATL(B + 0x14, P##_14) SET_A(AN, qv_rd<uint32_t>(rt, qv_ea_idx(A(5), 0, D(0), true))); /*~ movea.l 0(a5,d0.w),aAN */ \
    QV_ATL(B + 0x18, P##_18) QV_JSR_IND(B + 0x18, B + 0x1A, A(AN)); /*~ jsr (aAN) */ \
    /* end */

// Own shot end at an obstacle or a zone bound: 0x906D26 = 1, the side number to
// 0x906D40, the impact request, the side effect (0x0278C4), the record cleared.
#define SHOT_END_SIDE(B, P) \
    QV_AT(B) qv_move_at<uint16_t>(rt, 0x906D26, 0x1); /*~ move.w #1,$906D26 */ \
    QV_ATL(B + 0x08, P##_08) qv_copy_at<uint16_t>(rt, 0x10CFC6, 0x906D40); /*~ move.w $10CFC6,$906D40 */ \
    QV_ATL(B + 0x12, P##_12) qv_move_at<uint16_t>(rt, 0x102010, 0x1); /*~ move.w #1,$102010 */ \
    QV_ATL(B + 0x1A, P##_1A) QV_JSR(B + 0x1A, B + 0x1E, 0x0278C4); /*~ bsr.w $278C4 */ \
    QV_ATL(B + 0x1E, P##_1E) qv_wr<uint8_t>(rt, qv_ea_idx(A(4), 6, D(4), true), qv_move<uint8_t>(c, 0)); /*~ move.b #0,6(a4,d4.w) */ \
    QV_ATL(B + 0x24, P##_24) qv_move_at<uint16_t>(rt, 0x901C44, 0x3); /*~ move.w #3,$901C44 */ \
    QV_ATL(B + 0x2C, P##_2C) qv_wr<uint16_t>(rt, qv_ea_idx(A(4), 0, D(4), true), qv_clr<uint16_t>(c)); /*~ clr.w 0(a4,d4.w) */ \
    QV_ATL(B + 0x30, P##_30) qv_wr<uint16_t>(rt, qv_ea_idx(A(4), 14, D(4), true), qv_clr<uint16_t>(c)); /*~ clr.w 14(a4,d4.w) */ \
    QV_ATL(B + 0x34, P##_34) QV_JMP(B + 0x34, 0x0272BA); /*~ bra.w $272BA */ \
    /* end */
