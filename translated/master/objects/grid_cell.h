// The cell of a point on a stage grid, shared by the routines that read the
// grid at a point (the point in D0/D1, the grid at A0).
#pragma once
#include "cpu68k/qv_kit.h"

// From B: one coordinate in D<R> made a grid offset: R.w - START, the whole
// register cleared when negative and held at 0x17FF from 0x1800 up
// (unsigned), shifted right by SHIFT and masked with MASK. Eight
// instructions, 0x18 bytes; P prefixes the labels.
#define GRID_CELL_COORD(B, P, R, START, SHIFT, MASK)                                                       \
    QV_ATL(B + 0x00, P##_00) SET_DW(R, qv_sub<uint16_t>(c, START, DW(R))); /* subi.w #START,dR */          \
    QV_ATL(B + 0x04, P##_04) QV_BCCL(qv_cond(c, QV_CC_PL), B + 0x04, B + 0x08, P##_08); /* bpl.s */       \
    QV_ATL(B + 0x06, P##_06) SET_D(R, qv_clr<uint32_t>(c)); /* clr.l dR */                                 \
    QV_ATL(B + 0x08, P##_08) qv_cmp<uint16_t>(c, 0x1800, DW(R)); /* cmpi.w #$1800,dR */                   \
    QV_ATL(B + 0x0C, P##_0C) QV_BCCL(qv_cond(c, QV_CC_CS), B + 0x0C, B + 0x12, P##_12); /* bcs.s */       \
    QV_ATL(B + 0x0E, P##_0E) SET_DW(R, qv_move<uint16_t>(c, 0x17FF)); /* move.w #$17FF,dR */              \
    QV_ATL(B + 0x12, P##_12) SET_DW(R, qv_lsr<uint16_t>(c, DW(R), SHIFT)); /* lsr.w #SHIFT,dR */          \
    QV_ATL(B + 0x14, P##_14) SET_DW(R, qv_and<uint16_t>(c, MASK, DW(R))); /* andi.w #MASK,dR */

// From B: D0 = the byte offset of the cell of (D0.w, D1.w): 2 bytes a
// 128-unit column (x from 0x3400) and 96 a 128-unit row (z from 0x7400; its
// 32-byte step added three times). Nineteen instructions, 0x36 bytes; P
// prefixes the labels.
#define GRID_CELL_OFFSET(B, P)                                                                 \
    GRID_CELL_COORD(B, P##_x, 0, 0x3400, 6, 0x007E)                                            \
    GRID_CELL_COORD(B + 0x18, P##_z, 1, 0x7400, 2, 0x07E0)                                     \
    QV_ATL(B + 0x30, P##_30) SET_DW(0, qv_add<uint16_t>(c, DW(1), DW(0))); /* add.w d1,d0 */  \
    QV_ATL(B + 0x32, P##_32) SET_DW(0, qv_add<uint16_t>(c, DW(1), DW(0))); /* add.w d1,d0 */  \
    QV_ATL(B + 0x34, P##_34) SET_DW(0, qv_add<uint16_t>(c, DW(1), DW(0))); /* add.w d1,d0 */

// From B: the word of the stage grid (pointer long 0x10B840) at the point D2
// units back along the direction of the angle in D0 from (X, Z): D0.w = the
// word, A0 = the grid, D1 changed. The direction's components are negated
// before they are multiplied. X_READ and Z_READ read the two source
// operands, each an instruction of OX bytes. Thirty-two instructions, 0x56 +
// 2 x OX bytes; P prefixes the labels.
#define GRID_POINT_WORD(B, P, X_READ, Z_READ, OX)                                                                \
    QV_ATL(B + 0x00, P##_00) QV_JSR(B + 0x00, B + 0x06, 0x02A220); /* jsr master_lookup_long */                  \
    QV_ATL(B + 0x06, P##_06) SET_DW(1, qv_move<uint16_t>(c, DW(0))); /* move.w d0,d1 */                          \
    QV_ATL(B + 0x08, P##_08) SET_D(0, qv_swap(c, D(0))); /* swap d0 */                                            \
    QV_ATL(B + 0x0A, P##_0A) SET_DW(0, qv_neg<uint16_t>(c, DW(0))); /* neg.w d0 */                               \
    QV_ATL(B + 0x0C, P##_0C) SET_DW(1, qv_neg<uint16_t>(c, DW(1))); /* neg.w d1 */                               \
    QV_ATL(B + 0x0E, P##_0E) SET_D(0, qv_muls(c, DW(2), DW(0))); /* muls.w d2,d0 */                              \
    QV_ATL(B + 0x10, P##_10) SET_D(1, qv_muls(c, DW(2), DW(1))); /* muls.w d2,d1 */                              \
    QV_ATL(B + 0x12, P##_12) SET_D(0, qv_swap(c, D(0))); /* swap d0 */                                            \
    QV_ATL(B + 0x14, P##_14) SET_D(1, qv_swap(c, D(1))); /* swap d1 */                                            \
    QV_ATL(B + 0x16, P##_16) SET_DW(0, qv_add<uint16_t>(c, X_READ, DW(0))); /* add.w X,d0 */                     \
    QV_ATL(B + 0x16 + OX, P##_x) SET_DW(1, qv_add<uint16_t>(c, Z_READ, DW(1))); /* add.w Z,d1 */                \
    QV_ATL(B + 0x16 + 2 * OX, P##_a0) SET_A(0, qv_rd<uint32_t>(rt, 0x10B840)); /* movea.l $10B840,a0 */       \
    GRID_CELL_OFFSET(B + 0x1C + 2 * OX, P##_cell)                                                                  \
    QV_ATL(B + 0x52 + 2 * OX, P##_rd)                                                                              \
        SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 0, D(0), true)))); /* move.w 0(a0,d0.w),d0 */

// The 32 cases of GRID_POINT_WORD from B with adds of OX bytes.
#define GRID_POINT_WORD_CASES(B, OX)                                                                   \
    B, B + 0x06, B + 0x08, B + 0x0A, B + 0x0C, B + 0x0E, B + 0x10, B + 0x12, B + 0x14, B + 0x16,         \
        B + 0x16 + OX, B + 0x16 + 2 * OX, B + 0x1C + 2 * OX, B + 0x20 + 2 * OX, B + 0x22 + 2 * OX,       \
        B + 0x24 + 2 * OX, B + 0x28 + 2 * OX, B + 0x2A + 2 * OX, B + 0x2E + 2 * OX, B + 0x30 + 2 * OX,   \
        B + 0x34 + 2 * OX, B + 0x38 + 2 * OX, B + 0x3A + 2 * OX, B + 0x3C + 2 * OX, B + 0x40 + 2 * OX,   \
        B + 0x42 + 2 * OX, B + 0x46 + 2 * OX, B + 0x48 + 2 * OX, B + 0x4C + 2 * OX, B + 0x4E + 2 * OX,   \
        B + 0x50 + 2 * OX, B + 0x52 + 2 * OX
