// Steps shared by the writers of the cell-grid scenery (the cell objects of
// the view and the camera-path views): the grid bounds of the arena, the
// cell index of a point and the doubled position. Each is a run of
// instructions at B; P prefixes the labels.
#pragma once
#include "cpu68k/qv_kit.h"

// Grid start and end (0x100B34/0x100B30) from the block table TABLE at twice
// the arena word (a signed index); A3 = the grid start. Nine instructions,
// 42 bytes.
#define QV_GRID_BOUNDS(B, TABLE, P)                                                                          \
    QV_ATL(B + 0, P##0) SET_DW(0, qv_load_at<uint16_t>(rt, 0x901D80));                  /*~ move.w $901D80,d0 */ \
    QV_ATL(B + 6, P##6) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                   /*~ add.w d0,d0 */  \
    QV_ATL(B + 8, P##8) SET_D(0, qv_ext_l(c, D(0)));                                    /*~ ext.l d0 */     \
    QV_ATL(B + 10, P##10) SET_A(0, (TABLE));                                            /*~ lea TABLE,a0 */ \
    QV_ATL(B + 16, P##16) SET_D(1, qv_move<uint32_t>(c, qv_rd<uint32_t>(rt, qv_ea_idx(A(0), 0, D(0), false)))); \
                                                                                        /*~ move.l 0(a0,d0.l),d1 */ \
    QV_ATL(B + 20, P##20) qv_wr<uint32_t>(rt, 0x100B34, qv_move<uint32_t>(c, D(1)));    /*~ move.l d1,$100B34 */ \
    QV_ATL(B + 26, P##26) SET_D(1, qv_move<uint32_t>(c, qv_rd<uint32_t>(rt, qv_ea_idx(A(0), 4, D(0), false)))); \
                                                                                        /*~ move.l 4(a0,d0.l),d1 */ \
    QV_ATL(B + 30, P##30) qv_wr<uint32_t>(rt, 0x100B30, qv_move<uint32_t>(c, D(1)));    /*~ move.l d1,$100B30 */ \
    QV_ATL(B + 36, P##36) SET_A(3, qv_rd<uint32_t>(rt, 0x100B34));                      /*~ movea.l $100B34,a3 */

// The cell of the point (XW, ZW): column ((high byte of x) - 0x20) AND 0x3C
// over 4, plus ((high byte of z) - 0x60) AND 0x7C times 4; stored in
// master_view_cell (0x100B10); D0 = 8 x the index. Thirteen instructions,
// 46 bytes.
#define QV_CELL_INDEX(B, XW, ZW, P)                                                                          \
    QV_ATL(B + 0, P##0) SET_D(0, qv_moveq(c, 0));                                       /*~ moveq #0,d0 */  \
    QV_ATL(B + 2, P##2) SET_DB(0, qv_load_at<uint8_t>(rt, (XW)));                       /*~ move.b XW,d0 */ \
    QV_ATL(B + 8, P##8) SET_DB(0, qv_sub<uint8_t>(c, 0x20, DB(0)));                     /*~ subi.b #$20,d0 */ \
    QV_ATL(B + 12, P##12) SET_DW(0, qv_and<uint16_t>(c, 0x3C, DW(0)));                  /*~ andi.w #$3C,d0 */ \
    QV_ATL(B + 16, P##16) SET_DW(0, qv_lsr<uint16_t>(c, DW(0), 2));                     /*~ lsr.w #2,d0 */  \
    QV_ATL(B + 18, P##18) SET_D(1, qv_moveq(c, 0));                                     /*~ moveq #0,d1 */  \
    QV_ATL(B + 20, P##20) SET_DB(1, qv_load_at<uint8_t>(rt, (ZW)));                     /*~ move.b ZW,d1 */ \
    QV_ATL(B + 26, P##26) SET_DB(1, qv_sub<uint8_t>(c, 0x60, DB(1)));                   /*~ subi.b #$60,d1 */ \
    QV_ATL(B + 30, P##30) SET_DW(1, qv_and<uint16_t>(c, 0x7C, DW(1)));                  /*~ andi.w #$7C,d1 */ \
    QV_ATL(B + 34, P##34) SET_DW(1, qv_lsl<uint16_t>(c, DW(1), 2));                     /*~ lsl.w #2,d1 */  \
    QV_ATL(B + 36, P##36) SET_DW(0, qv_add<uint16_t>(c, DW(1), DW(0)));                 /*~ add.w d1,d0 */  \
    QV_ATL(B + 38, P##38) qv_wr<uint16_t>(rt, 0x100B10, qv_move<uint16_t>(c, DW(0)));   /*~ move.w d0,$100B10 */ \
    QV_ATL(B + 44, P##44) SET_DW(0, qv_lsl<uint16_t>(c, DW(0), 3));                     /*~ lsl.w #3,d0 */

// D2 = 2 x XW, D4 = 2 x (ZW - 0x4000), D3 = camera y. Six instructions, 26 bytes.
#define QV_DOUBLED_POSITION(B, XW, ZW, P)                                                                    \
    QV_ATL(B + 0, P##0) SET_DW(2, qv_load_at<uint16_t>(rt, (XW)));                      /*~ move.w XW,d2 */ \
    QV_ATL(B + 6, P##6) SET_DW(2, qv_add<uint16_t>(c, DW(2), DW(2)));                   /*~ add.w d2,d2 */  \
    QV_ATL(B + 8, P##8) SET_DW(4, qv_load_at<uint16_t>(rt, (ZW)));                      /*~ move.w ZW,d4 */ \
    QV_ATL(B + 14, P##14) SET_DW(4, qv_sub<uint16_t>(c, 0x4000, DW(4)));                /*~ subi.w #$4000,d4 */ \
    QV_ATL(B + 18, P##18) SET_DW(4, qv_add<uint16_t>(c, DW(4), DW(4)));                 /*~ add.w d4,d4 */  \
    QV_ATL(B + 20, P##20) SET_DW(3, qv_load_at<uint16_t>(rt, 0x100B08));                /*~ move.w $100B08,d3 */

// The byte index of the lists of the heading sector and quadrant in D0:
// ((high byte of the camera heading) + 8) AND 0xF0, plus 4 when bit 10 of D2
// and 8 when bit 10 of D4 is set. Twelve instructions, 38 bytes; NEXT is the
// label of the case after them.
#define QV_SECTOR_INDEX(B, P, NEXT)                                                                                \
    QV_ATL(B + 0, P##0) SET_D(0, qv_moveq(c, 0));                                       /*~ moveq #0,d0 */  \
    QV_ATL(B + 2, P##2) SET_DB(0, qv_load_at<uint8_t>(rt, 0x100B02));                   /*~ move.b $100B02,d0 */ \
    QV_ATL(B + 8, P##8) SET_DB(0, qv_add<uint8_t>(c, 8, DB(0)));                        /*~ addq.b #8,d0 */ \
    QV_ATL(B + 10, P##10) SET_DB(0, qv_and<uint8_t>(c, 0xF0, DB(0)));                   /*~ andi.b #$F0,d0 */ \
    QV_ATL(B + 14, P##14) SET_DW(1, qv_move<uint16_t>(c, DW(2)));                       /*~ move.w d2,d1 */ \
    QV_ATL(B + 16, P##16) SET_DW(1, qv_and<uint16_t>(c, 0x400, DW(1)));                 /*~ andi.w #$400,d1 */ \
    QV_ATL(B + 20, P##20) QV_BCCL(qv_cond(c, QV_CC_EQ), B + 20, B + 26, P##26);         /*~ beq.s +26 */    \
    QV_ATL(B + 22, P##22) SET_DW(0, qv_add<uint16_t>(c, 4, DW(0)));                     /*~ addi.w #4,d0 */ \
    QV_ATL(B + 26, P##26) SET_DW(1, qv_move<uint16_t>(c, DW(4)));                       /*~ move.w d4,d1 */ \
    QV_ATL(B + 28, P##28) SET_DW(1, qv_and<uint16_t>(c, 0x400, DW(1)));                 /*~ andi.w #$400,d1 */ \
    QV_ATL(B + 32, P##32) QV_BCCL(qv_cond(c, QV_CC_EQ), B + 32, B + 38, NEXT);           /*~ beq.s +38 */    \
    QV_ATL(B + 34, P##34) SET_DW(0, qv_add<uint16_t>(c, 8, DW(0)));                     /*~ addi.w #8,d0 */
