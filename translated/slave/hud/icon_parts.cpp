// The icon row's sprites: the full icon (shape 933, following the shake
// offsets) and the empty place (shape 927, not following them) at the next
// x word at A6, and the flash banner (shape 934 at x 512, colour 13 or 14 by
// bit 1 of the frame count) with its message bit 2 of 0x107300 and its flag
// word 0x107450. The row's y is 216, or 168 while the view word is set.
#include <iterator>

#include "cpu68k/qv_kit.h"
#include "translated/slave/services/sprite_append.h"

namespace {

constexpr uint32_t ROW_Y = 0x10EAAE, ICON_WIDTH = 0x10EAB0, ICON_HEIGHT = 0x10EAB2, VIEW_WORD = 0x901F08;
constexpr uint32_t SHAKE_X = 0x902702, SHAKE_Y = 0x902704, MSG_BITS_A = 0x107300, FLASH_SHOWN = 0x107450,
                   FRAME_COUNT_LOW = 0x100007;

}  // namespace

// The row's y at B (4 instructions, 26 bytes).
#define SLAVE_ICON_ROW_Y(B, P)                                                                                 \
    QV_ATL((B), P##_0) qv_move_at<uint16_t>(rt, ROW_Y, 216);                        /*~ move.w #216,$10EAAE */ \
    QV_ATL((B) + 8, P##_8) qv_tst_at<uint16_t>(rt, VIEW_WORD);                      /*~ tst.w $901F08 */       \
    QV_ATL((B) + 14, P##_14) QV_BCCL(qv_cond(c, QV_CC_EQ), (B) + 14, (B) + 26, P##_26); /*~ beq.w +12 */       \
    QV_ATL((B) + 18, P##_18) qv_move_at<uint16_t>(rt, ROW_Y, 168);                  /*~ move.w #168,$10EAAE */

uint32_t slave_icon_full_sprite(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x013F2C)
    SLAVE_ICON_ROW_Y(0x013F2C, l2c)
    // step: the next x with the shake offset
    QV_ATL(0x013F46, l2c_26) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(6))));
                             SET_A(6, A(6) + 2);                                   /*~ move.w (a6)+,d0 */
    QV_AT(0x013F48) SET_DW(0, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, SHAKE_X), DW(0)));   /*~ add.w $902702,d0 */
    // step: the entry {933, 0, x, y + offset, width, height, 63, 0}
    QV_AT(0x013F4E) SET_A(0, qv_rd<uint32_t>(rt, SLAVE_SPR_ENTRY_PTR));           /*~ movea.l $109000,a0 */
    QV_AT(0x013F54) qv_move_postinc<uint16_t>(rt, 0, 933);                        /*~ move.w #933,(a0)+ */
    QV_AT(0x013F58) qv_move_postinc<uint16_t>(rt, 0, 0);                          /*~ move.w #0,(a0)+ */
    QV_AT(0x013F5C) qv_move_postinc<uint16_t>(rt, 0, DW(0));                      /*~ move.w d0,(a0)+ */
    QV_AT(0x013F5E) SET_DW(0, qv_load_at<uint16_t>(rt, ROW_Y));                   /*~ move.w $10EAAE,d0 */
    QV_AT(0x013F64) SET_DW(0, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, SHAKE_Y), DW(0)));   /*~ add.w $902704,d0 */
    QV_AT(0x013F6A) qv_move_postinc<uint16_t>(rt, 0, DW(0));                      /*~ move.w d0,(a0)+ */
    QV_AT(0x013F6C) qv_move_postinc<uint16_t>(rt, 0, qv_rd<uint16_t>(rt, ICON_WIDTH));   /*~ move.w $10EAB0,(a0)+ */
    QV_AT(0x013F72) qv_move_postinc<uint16_t>(rt, 0, qv_rd<uint16_t>(rt, ICON_HEIGHT));  /*~ move.w $10EAB2,(a0)+ */
    QV_AT(0x013F78) qv_move_postinc<uint16_t>(rt, 0, 63);                         /*~ move.w #63,(a0)+ */
    QV_AT(0x013F7C) qv_move_postinc<uint16_t>(rt, 0, 0);                          /*~ move.w #0,(a0)+ */
    SLAVE_LINK_TAIL(0x013F80, l80)
    QV_AT(0x013F9E) QV_RTS(0x013F9E);                                             // rts
    QV_END(slave_icon_full_sprite)
}

uint32_t slave_icon_empty_sprite(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x013FA0)
    SLAVE_ICON_ROW_Y(0x013FA0, la0)
    // step: the entry {927, 0, x, y, width, height, 63, 0}, no offsets
    QV_ATL(0x013FBA, la0_26) SET_A(0, qv_rd<uint32_t>(rt, SLAVE_SPR_ENTRY_PTR));  /*~ movea.l $109000,a0 */
    QV_AT(0x013FC0) qv_move_postinc<uint16_t>(rt, 0, 927);                        /*~ move.w #927,(a0)+ */
    QV_AT(0x013FC4) qv_move_postinc<uint16_t>(rt, 0, 0);                          /*~ move.w #0,(a0)+ */
    QV_AT(0x013FC8) qv_move_postinc<uint16_t>(rt, 0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(6))));
                    SET_A(6, A(6) + 2);                                           /*~ move.w (a6)+,(a0)+ */
    QV_AT(0x013FCA) qv_move_postinc<uint16_t>(rt, 0, qv_rd<uint16_t>(rt, ROW_Y));        /*~ move.w $10EAAE,(a0)+ */
    QV_AT(0x013FD0) qv_move_postinc<uint16_t>(rt, 0, qv_rd<uint16_t>(rt, ICON_WIDTH));   /*~ move.w $10EAB0,(a0)+ */
    QV_AT(0x013FD6) qv_move_postinc<uint16_t>(rt, 0, qv_rd<uint16_t>(rt, ICON_HEIGHT));  /*~ move.w $10EAB2,(a0)+ */
    QV_AT(0x013FDC) qv_move_postinc<uint16_t>(rt, 0, 63);                         /*~ move.w #63,(a0)+ */
    QV_AT(0x013FE0) qv_move_postinc<uint16_t>(rt, 0, 0);                          /*~ move.w #0,(a0)+ */
    SLAVE_LINK_TAIL(0x013FE4, le4)
    QV_AT(0x014002) QV_RTS(0x014002);                                             // rts
    QV_END(slave_icon_empty_sprite)
}

uint32_t slave_icon_flash(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x014004)
    QV_AT(0x014004) SET_D(0, qv_load_at<uint32_t>(rt, MSG_BITS_A));              /*~ move.l $107300,d0 */
    QV_AT(0x01400A) SET_D(0, qv_bset<uint32_t>(c, D(0), 2));                     /*~ bset #2,d0 */
    QV_AT(0x01400E) qv_wr<uint32_t>(rt, MSG_BITS_A, qv_move<uint32_t>(c, D(0))); /*~ move.l d0,$107300 */
    QV_AT(0x014014) QV_JSR(0x014014, 0x014018, 0x01401A);                        /*~ bsr.w $1401A */
    QV_AT(0x014018) QV_RTS(0x014018);                                            // rts
    QV_END(slave_icon_flash)
}

uint32_t slave_icon_flash_sprite(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x01401A)
    QV_AT(0x01401A) qv_move_at<uint16_t>(rt, FLASH_SHOWN, 0xFFFF);               /*~ move.w #$FFFF,$107450 */
    // step: colour 13, or 14 with bit 1 of the frame count
    QV_AT(0x014022) SET_DW(0, qv_move<uint16_t>(c, 61));                         /*~ move.w #61,d0 */
    QV_AT(0x014026) qv_btst_at(rt, 1, FRAME_COUNT_LOW);                          /*~ btst #1,$100007 */
    QV_AT(0x01402E) QV_BCCL(qv_cond(c, QV_CC_EQ), 0x01402E, 0x014036, l36_0);   /*~ beq.w $14036 */
    QV_AT(0x014032) SET_DW(0, qv_move<uint16_t>(c, 62));                         /*~ move.w #62,d0 */
    SLAVE_ICON_ROW_Y(0x014036, l36)
    // step: the banner {934, 0, 512, y, 80, 32, colour, 0}, no offsets
    QV_ATL(0x014050, l36_26) SET_A(0, qv_rd<uint32_t>(rt, SLAVE_SPR_ENTRY_PTR)); /*~ movea.l $109000,a0 */
    QV_AT(0x014056) qv_move_postinc<uint16_t>(rt, 0, 934);                       /*~ move.w #934,(a0)+ */
    QV_AT(0x01405A) qv_move_postinc<uint16_t>(rt, 0, 0);                         /*~ move.w #0,(a0)+ */
    QV_AT(0x01405E) qv_move_postinc<uint16_t>(rt, 0, 512);                       /*~ move.w #512,(a0)+ */
    QV_AT(0x014062) qv_move_postinc<uint16_t>(rt, 0, qv_rd<uint16_t>(rt, ROW_Y)); /*~ move.w $10EAAE,(a0)+ */
    QV_AT(0x014068) qv_move_postinc<uint16_t>(rt, 0, 80);                        /*~ move.w #80,(a0)+ */
    QV_AT(0x01406C) qv_move_postinc<uint16_t>(rt, 0, 32);                        /*~ move.w #32,(a0)+ */
    QV_AT(0x014070) qv_move_postinc<uint16_t>(rt, 0, DW(0));                     /*~ move.w d0,(a0)+ */
    QV_AT(0x014072) qv_move_postinc<uint16_t>(rt, 0, 0);                         /*~ move.w #0,(a0)+ */
    SLAVE_LINK_TAIL(0x014076, l76)
    QV_AT(0x014094) QV_RTS(0x014094);                                            // rts
    QV_END(slave_icon_flash_sprite)
}
#undef SLAVE_ICON_ROW_Y

namespace {
#define SLAVE_ICON_Y_CASES(B) (B), (B) + 8, (B) + 14, (B) + 18
#define SLAVE_ICON_TAIL_CASES(B) (B), (B) + 6, (B) + 12, (B) + 18, (B) + 24
const uint32_t full_cases[] = {SLAVE_ICON_Y_CASES(0x013F2C), 0x013F46, 0x013F48, 0x013F4E, 0x013F54, 0x013F58,
                               0x013F5C, 0x013F5E, 0x013F64, 0x013F6A, 0x013F6C, 0x013F72, 0x013F78, 0x013F7C,
                               SLAVE_ICON_TAIL_CASES(0x013F80), 0x013F9E};
const uint32_t empty_cases[] = {SLAVE_ICON_Y_CASES(0x013FA0), 0x013FBA, 0x013FC0, 0x013FC4, 0x013FC8, 0x013FCA,
                                0x013FD0, 0x013FD6, 0x013FDC, 0x013FE0, SLAVE_ICON_TAIL_CASES(0x013FE4), 0x014002};
const uint32_t flash_cases[] = {0x014004, 0x01400A, 0x01400E, 0x014014, 0x014018};
const uint32_t banner_cases[] = {0x01401A, 0x014022, 0x014026, 0x01402E, 0x014032, SLAVE_ICON_Y_CASES(0x014036),
                                 0x014050, 0x014056, 0x01405A, 0x01405E, 0x014062, 0x014068, 0x01406C, 0x014070,
                                 0x014072, SLAVE_ICON_TAIL_CASES(0x014076), 0x014094};
#undef SLAVE_ICON_Y_CASES
#undef SLAVE_ICON_TAIL_CASES
}  // namespace

extern const qv_fn_desc slave_icon_parts_fns[] = {
    {"slave_icon_full_sprite", 0x013F2C, 0x013F9E, 23, slave_icon_full_sprite, full_cases, std::size(full_cases)},
    {"slave_icon_empty_sprite", 0x013FA0, 0x014002, 19, slave_icon_empty_sprite, empty_cases,
     std::size(empty_cases)},
    {"slave_icon_flash", 0x014004, 0x014018, 5, slave_icon_flash, flash_cases, std::size(flash_cases)},
    {"slave_icon_flash_sprite", 0x01401A, 0x014094, 24, slave_icon_flash_sprite, banner_cases,
     std::size(banner_cases)},
};
extern const uint32_t slave_icon_parts_fns_n = std::size(slave_icon_parts_fns);
