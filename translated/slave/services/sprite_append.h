// The instruction runs that end or make up a sprite append, shared by the
// routines that append straight to slave_sprite_list (long 0x109000 entry
// pointer, long 0x109004 link pointer, word 0x109008 number of the next
// entry).
#pragma once
#include "cpu68k/qv_kit.h"

enum : uint32_t {
    SLAVE_SPR_ENTRY_PTR = 0x109000,   // long: next free 8-word entry
    SLAVE_SPR_LINK_PTR = 0x109004,    // long: next free link word
    SLAVE_SPR_COUNT = 0x109008,       // word: number of the next entry
};

// The five cases at B, B + 6 ... B + 24 (labels P##_0 ... P##_24), inside a
// function whose QV_BEGIN is in scope.
#define SLAVE_LINK_TAIL(B, P)                                                                          \
    QV_ATL((B), P##_0) qv_wr<uint32_t>(rt, SLAVE_SPR_ENTRY_PTR, qv_move<uint32_t>(c, A(0)));           \
    /*~ move.l a0,$109000 */                                                                           \
    QV_ATL((B) + 6, P##_6) SET_A(0, qv_rd<uint32_t>(rt, SLAVE_SPR_LINK_PTR)); /*~ movea.l $109004,a0 */ \
    QV_ATL((B) + 12, P##_12) qv_move_postinc<uint16_t>(rt, 0, qv_rd<uint16_t>(rt, SLAVE_SPR_COUNT));  \
    /*~ move.w $109008,(a0)+ */                                                                        \
    QV_ATL((B) + 18, P##_18) qv_wr<uint32_t>(rt, SLAVE_SPR_LINK_PTR, qv_move<uint32_t>(c, A(0)));     \
    /*~ move.l a0,$109004 */                                                                           \
    QV_ATL((B) + 24, P##_24) qv_addi_at<uint16_t>(rt, 1, SLAVE_SPR_COUNT); /*~ addq.w #1,$109008 */

// One character of a text loop at B (11 instructions): shape = D0's low
// word + the shape base word 0x105004, appended at A0 as {shape, 0, D1's low
// word, word YW, word WW, word HW, word AW, 0}, linked at A1 and counted.
// The list pointers stay in A0 and A1.
#define SLAVE_TEXT_GLYPH(B, P, YW, WW, HW, AW)                                                           \
    QV_ATL(B, P##_0) SET_DW(0, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, 0x105004), DW(0)));              \
    /*~ add.w $105004,d0 */                                                                              \
    QV_ATL((B) + 6, P##_6) qv_move_postinc<uint16_t>(rt, 0, DW(0));               /*~ move.w d0,(a0)+ */ \
    QV_ATL((B) + 8, P##_8) qv_move_postinc<uint16_t>(rt, 0, 0);                   /*~ move.w #0,(a0)+ */ \
    QV_ATL((B) + 12, P##_12) qv_move_postinc<uint16_t>(rt, 0, DW(1));             /*~ move.w d1,(a0)+ */ \
    QV_ATL((B) + 14, P##_14) qv_move_postinc<uint16_t>(rt, 0, qv_rd<uint16_t>(rt, YW));                  \
    /*~ move.w y,(a0)+ */                                                                                \
    QV_ATL((B) + 20, P##_20) qv_move_postinc<uint16_t>(rt, 0, qv_rd<uint16_t>(rt, WW));                  \
    /*~ move.w width,(a0)+ */                                                                            \
    QV_ATL((B) + 26, P##_26) qv_move_postinc<uint16_t>(rt, 0, qv_rd<uint16_t>(rt, HW));                  \
    /*~ move.w height,(a0)+ */                                                                           \
    QV_ATL((B) + 32, P##_32) qv_move_postinc<uint16_t>(rt, 0, qv_rd<uint16_t>(rt, AW));                  \
    /*~ move.w attribute,(a0)+ */                                                                        \
    QV_ATL((B) + 38, P##_38) qv_move_postinc<uint16_t>(rt, 0, 0);                 /*~ move.w #0,(a0)+ */ \
    QV_ATL((B) + 42, P##_42) qv_move_postinc<uint16_t>(rt, 1, qv_rd<uint16_t>(rt, SLAVE_SPR_COUNT));     \
    /*~ move.w $109008,(a1)+ */                                                                          \
    QV_ATL((B) + 48, P##_48) qv_addi_at<uint16_t>(rt, 1, SLAVE_SPR_COUNT);        /*~ addq.w #1,$109008 */

// A sprite entry from five parameter words at PW (shape, x, y, width,
// height) at B (18 instructions, 94 bytes): {shape, 0, x + 0x902702, y +
// 0x902704, width, height, 63, 0}, the sums formed in data register R,
// linked and counted.
#define SLAVE_PARAM_SPRITE(B, P, PW, R)                                                                    \
    QV_ATL((B), P##_0) SET_A(0, qv_rd<uint32_t>(rt, SLAVE_SPR_ENTRY_PTR));    /*~ movea.l $109000,a0 */    \
    QV_ATL((B) + 6, P##_6) qv_move_postinc<uint16_t>(rt, 0, qv_rd<uint16_t>(rt, (PW)));                   \
    /*~ move.w shape,(a0)+ */                                                                              \
    QV_ATL((B) + 12, P##_12) qv_move_postinc<uint16_t>(rt, 0, 0);            /*~ move.w #0,(a0)+ */        \
    QV_ATL((B) + 16, P##_16) SET_DW((R), qv_load_at<uint16_t>(rt, (PW) + 2)); /*~ move.w x,dR */           \
    QV_ATL((B) + 22, P##_22) SET_DW((R), qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, 0x902702), DW(R)));      \
    /*~ add.w $902702,dR */                                                                                \
    QV_ATL((B) + 28, P##_28) qv_move_postinc<uint16_t>(rt, 0, DW(R));        /*~ move.w dR,(a0)+ */        \
    QV_ATL((B) + 30, P##_30) SET_DW((R), qv_load_at<uint16_t>(rt, (PW) + 4)); /*~ move.w y,dR */           \
    QV_ATL((B) + 36, P##_36) SET_DW((R), qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, 0x902704), DW(R)));      \
    /*~ add.w $902704,dR */                                                                                \
    QV_ATL((B) + 42, P##_42) qv_move_postinc<uint16_t>(rt, 0, DW(R));        /*~ move.w dR,(a0)+ */        \
    QV_ATL((B) + 44, P##_44) qv_move_postinc<uint16_t>(rt, 0, qv_rd<uint16_t>(rt, (PW) + 6));             \
    /*~ move.w width,(a0)+ */                                                                              \
    QV_ATL((B) + 50, P##_50) qv_move_postinc<uint16_t>(rt, 0, qv_rd<uint16_t>(rt, (PW) + 8));             \
    /*~ move.w height,(a0)+ */                                                                             \
    QV_ATL((B) + 56, P##_56) qv_move_postinc<uint16_t>(rt, 0, 63);           /*~ move.w #63,(a0)+ */       \
    QV_ATL((B) + 60, P##_60) qv_move_postinc<uint16_t>(rt, 0, 0);            /*~ move.w #0,(a0)+ */        \
    SLAVE_LINK_TAIL((B) + 64, P##_t)
// Its case addresses.
#define SLAVE_PARAM_SPRITE_CASES(B)                                                                        \
    (B), (B) + 6, (B) + 12, (B) + 16, (B) + 22, (B) + 28, (B) + 30, (B) + 36, (B) + 42, (B) + 44, (B) + 50, \
        (B) + 56, (B) + 60, (B) + 64, (B) + 70, (B) + 76, (B) + 82, (B) + 88
