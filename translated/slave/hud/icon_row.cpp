// The icon row: as many full icons as the word 0x901D10, then empty places
// up to the row length 0x901D50, at the x words of the ROM table 0x14096 one
// after another (A6, stepped by the icon routines); while the row is empty,
// a flashing banner for 40 frames from the last frame with 0x901D12 set.
#include <iterator>

#include "cpu68k/qv_kit.h"

namespace {

constexpr uint32_t FULL_COUNT = 0x901D10, ROW_LENGTH = 0x901D50, FLASH_REQUEST = 0x901D12;
constexpr uint32_t FLASH_SHOWN = 0x107450, ICON_WIDTH = 0x10EAB0, ICON_HEIGHT = 0x10EAB2, FLASH_LEFT = 0x10EAB4;
constexpr uint32_t X_TABLE = 0x014096;
constexpr uint32_t ICON_FULL_SPRITE = 0x013F2C, ICON_EMPTY_SPRITE = 0x013FA0, ICON_FLASH = 0x014004;

}  // namespace

uint32_t slave_icon_row_901d10(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x013E7C)
    QV_AT(0x013E7C) qv_clr_at<uint16_t>(rt, FLASH_SHOWN);                         /*~ clr.w $107450 */
    QV_AT(0x013E82) SET_A(6, X_TABLE);                                            /*~ lea $14096(pc),a6 */
    QV_AT(0x013E86)                                                               /*~ nop */
    QV_AT(0x013E88) SET_D(0, qv_moveq(c, 0));                                     /*~ moveq #0,d0 */
    QV_AT(0x013E8A) QV_JSR(0x013E8A, 0x013E8E, 0x013EA2);                         /*~ bsr.w $13EA2 */
    QV_AT(0x013E8E) QV_JSR(0x013E8E, 0x013E92, 0x013ED0);                         /*~ bsr.w $13ED0 */
    QV_AT(0x013E92) qv_tst_at<uint16_t>(rt, FULL_COUNT);                          /*~ tst.w $901D10 */
    QV_AT(0x013E98) QV_BCC(qv_cond(c, QV_CC_NE), 0x013E98, 0x013EA0);             /*~ bne.w $13EA0 */
    QV_AT(0x013E9C) QV_JSR(0x013E9C, 0x013EA0, 0x013F04);                         /*~ bsr.w $13F04 */
    QV_AT(0x013EA0) QV_RTS(0x013EA0);                                             // rts
    QV_END(slave_icon_row_901d10)
}

uint32_t slave_icon_row_full(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x013EA2)
    QV_AT(0x013EA2) qv_tst_at<uint16_t>(rt, FULL_COUNT);                          /*~ tst.w $901D10 */
    QV_AT(0x013EA8) QV_BCC(qv_cond(c, QV_CC_EQ), 0x013EA8, 0x013ECE);             /*~ beq.w $13ECE */
    QV_AT(0x013EAC) SET_DW(7, qv_load_at<uint16_t>(rt, FULL_COUNT));              /*~ move.w $901D10,d7 */
    QV_AT(0x013EB2) SET_DW(7, qv_sub<uint16_t>(c, 1, DW(7)));                     /*~ subq.w #1,d7 */
    // step: one full icon 12 x 16
    QV_AT(0x013EB4) qv_move_at<uint16_t>(rt, ICON_WIDTH, 12);                     /*~ move.w #12,$10EAB0 */
    QV_AT(0x013EBC) qv_move_at<uint16_t>(rt, ICON_HEIGHT, 16);                    /*~ move.w #16,$10EAB2 */
    QV_AT(0x013EC4) QV_JSR(0x013EC4, 0x013EC8, ICON_FULL_SPRITE);                 /*~ bsr.w $13F2C */
    QV_AT(0x013EC8) SET_DW(6, qv_add<uint16_t>(c, 1, DW(6)));                     /*~ addq.w #1,d6 */
    QV_AT(0x013ECA) QV_DBCC(QV_CC_F, 7, 0x013ECA, 0x013EB4);                      /*~ dbf d7,$13EB4 */
    QV_AT(0x013ECE) QV_RTS(0x013ECE);                                             // rts
    QV_END(slave_icon_row_full)
}

uint32_t slave_icon_row_empty(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x013ED0)
    QV_AT(0x013ED0) SET_DW(0, qv_load_at<uint16_t>(rt, FULL_COUNT));              /*~ move.w $901D10,d0 */
    QV_AT(0x013ED6) SET_DW(1, qv_load_at<uint16_t>(rt, ROW_LENGTH));              /*~ move.w $901D50,d1 */
    QV_AT(0x013EDC) qv_cmp<uint16_t>(c, DW(0), DW(1));                            /*~ cmp.w d0,d1 */
    QV_AT(0x013EDE) QV_BCC(qv_cond(c, QV_CC_EQ), 0x013EDE, 0x013F02);             /*~ beq.w $13F02 */
    QV_AT(0x013EE2) SET_DW(1, qv_sub<uint16_t>(c, DW(0), DW(1)));                 /*~ sub.w d0,d1 */
    QV_AT(0x013EE4) QV_BCC(qv_cond(c, QV_CC_MI), 0x013EE4, 0x013F02);             /*~ bmi.w $13F02 */
    QV_AT(0x013EE8) SET_DW(1, qv_sub<uint16_t>(c, 1, DW(1)));                     /*~ subq.w #1,d1 */
    // step: one empty place 2 x 2
    QV_AT(0x013EEA) qv_move_at<uint16_t>(rt, ICON_WIDTH, 2);                      /*~ move.w #2,$10EAB0 */
    QV_AT(0x013EF2) qv_move_at<uint16_t>(rt, ICON_HEIGHT, 2);                     /*~ move.w #2,$10EAB2 */
    QV_AT(0x013EFA) QV_JSR(0x013EFA, 0x013EFE, ICON_EMPTY_SPRITE);                /*~ bsr.w $13FA0 */
    QV_AT(0x013EFE) QV_DBCC(QV_CC_F, 1, 0x013EFE, 0x013EEA);                      /*~ dbf d1,$13EEA */
    QV_AT(0x013F02) QV_RTS(0x013F02);                                             // rts
    QV_END(slave_icon_row_empty)
}

uint32_t slave_icon_row_flash(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x013F04)
    QV_AT(0x013F04) qv_tst_at<uint16_t>(rt, FLASH_REQUEST);                       /*~ tst.w $901D12 */
    QV_AT(0x013F0A) QV_BCC(qv_cond(c, QV_CC_EQ), 0x013F0A, 0x013F16);             /*~ beq.w $13F16 */
    QV_AT(0x013F0E) qv_move_at<uint16_t>(rt, FLASH_LEFT, 40);                     /*~ move.w #40,$10EAB4 */
    QV_AT(0x013F16) qv_tst_at<uint16_t>(rt, FLASH_LEFT);                          /*~ tst.w $10EAB4 */
    QV_AT(0x013F1C) QV_BCC(qv_cond(c, QV_CC_EQ), 0x013F1C, 0x013F2A);             /*~ beq.w $13F2A */
    QV_AT(0x013F20) QV_JSR(0x013F20, 0x013F24, ICON_FLASH);                       /*~ bsr.w $14004 */
    QV_AT(0x013F24) qv_subi_at<uint16_t>(rt, 1, FLASH_LEFT);                      /*~ subq.w #1,$10EAB4 */
    QV_AT(0x013F2A) QV_RTS(0x013F2A);                                             // rts
    QV_END(slave_icon_row_flash)
}

namespace {
const uint32_t row_cases[] = {0x013E7C, 0x013E82, 0x013E86, 0x013E88, 0x013E8A,
                              0x013E8E, 0x013E92, 0x013E98, 0x013E9C, 0x013EA0};
const uint32_t full_cases[] = {0x013EA2, 0x013EA8, 0x013EAC, 0x013EB2, 0x013EB4,
                               0x013EBC, 0x013EC4, 0x013EC8, 0x013ECA, 0x013ECE};
const uint32_t empty_cases[] = {0x013ED0, 0x013ED6, 0x013EDC, 0x013EDE, 0x013EE2, 0x013EE4,
                                0x013EE8, 0x013EEA, 0x013EF2, 0x013EFA, 0x013EFE, 0x013F02};
const uint32_t flash_cases[] = {0x013F04, 0x013F0A, 0x013F0E, 0x013F16, 0x013F1C, 0x013F20, 0x013F24, 0x013F2A};
}  // namespace

extern const qv_fn_desc slave_icon_row_fns[] = {
    {"slave_icon_row_901d10", 0x013E7C, 0x013EA0, 10, slave_icon_row_901d10, row_cases, std::size(row_cases)},
    {"slave_icon_row_full", 0x013EA2, 0x013ECE, 10, slave_icon_row_full, full_cases, std::size(full_cases)},
    {"slave_icon_row_empty", 0x013ED0, 0x013F02, 12, slave_icon_row_empty, empty_cases, std::size(empty_cases)},
    {"slave_icon_row_flash", 0x013F04, 0x013F2A, 8, slave_icon_row_flash, flash_cases, std::size(flash_cases)},
};
extern const uint32_t slave_icon_row_fns_n = std::size(slave_icon_row_fns);
