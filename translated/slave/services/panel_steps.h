// The steps the slave's fixed panels and pages are made of, each from its
// address A with case labels made from L: a shape base for the printer, a
// printed string, a descriptor in A1 for the sprite writer or the big-text
// row, and the return.
#pragma once
#include "cpu68k/qv_kit.h"

constexpr uint32_t slave_panel_sprite_put = 0x007244, slave_panel_big_text = 0x00735E,
                   slave_panel_print_desc = 0x105000, slave_panel_shape_base = 0x105004;

// shape base N (8 bytes).
#define PNL_SHAPE(A, L, N) \
    QV_ATL(A, L) qv_move_at<uint16_t>(rt, slave_panel_shape_base, N);   /* move.w #<n>,$105004.l */
// string D through the printer R (16 bytes).
#define PNL_STRING(A, L, D, R)                                                                                  \
    QV_ATL(A, L##_a) qv_move_at<uint32_t>(rt, slave_panel_print_desc, D);   /* move.l #<descriptor>,$105000.l */ \
    QV_ATL((A) + 10, L##_b) QV_JSR((A) + 10, (A) + 16, R);                  /*~ jsr <printer>.l */
// A descriptor in A1 for the routine R (12 bytes).
#define PNL_A1_CALL(A, L, D, R)                                                           \
    QV_ATL(A, L##_a) SET_A(1, D);                           /* lea <descriptor>(pc),a1 */ \
    QV_ATL((A) + 4, L##_b)                                  /*~ nop */                    \
    QV_ATL((A) + 6, L##_c) QV_JSR((A) + 6, (A) + 12, R);    /*~ jsr <routine>.l */
#define PNL_BIG(A, L, D) PNL_A1_CALL(A, L, D, slave_panel_big_text)
#define PNL_SPRITE(A, L, D) PNL_A1_CALL(A, L, D, slave_panel_sprite_put)
#define PNL_RTS(A) \
    QV_ATL(A, l_rts) QV_RTS(A);   /* rts */
