// The slider: a 16 x 16 centre mark at x 512 and, while the master's word
// 0x901C20 is set, two 16 x 64 bars (the right one mirrored) that close in
// from 384/640 by 8 a frame until the left one reaches 480; cleared, the
// word puts them back to 384/640. Everything sits at y 256, or 208 while
// the view word 0x901F08 is set; the shake offsets are added.
#include <iterator>

#include "cpu68k/qv_kit.h"
#include "translated/slave/services/sprite_append.h"

namespace {

constexpr uint32_t BARS_ON = 0x901C20, VIEW_WORD = 0x901F08;
constexpr uint32_t SHAPE = 0x10EAA0, X = 0x10EAA2, Y = 0x10EAA4, WIDTH = 0x10EAA6, HEIGHT = 0x10EAA8;
constexpr uint32_t LEFT_X = 0x10EAAA, RIGHT_X = 0x10EAAC;

}  // namespace

uint32_t slave_slider_901c20(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x013CCE)
    QV_AT(0x013CCE) QV_JSR(0x013CCE, 0x013CD2, 0x013CE8);                       /*~ bsr.w $13CE8 */
    QV_AT(0x013CD2) qv_tst_at<uint16_t>(rt, BARS_ON);                           /*~ tst.w $901C20 */
    QV_AT(0x013CD8) QV_BCC(qv_cond(c, QV_CC_EQ), 0x013CD8, 0x013CE2);           /*~ beq.w $13CE2 */
    QV_AT(0x013CDC) QV_JSR(0x013CDC, 0x013CE0, 0x013D2E);                       /*~ bsr.w $13D2E */
    QV_AT(0x013CE0) QV_RTS(0x013CE0);                                           // rts
    QV_AT(0x013CE2) QV_JSR(0x013CE2, 0x013CE6, 0x013D8E);                       /*~ bsr.w $13D8E */
    QV_AT(0x013CE6) QV_RTS(0x013CE6);                                           // rts
    QV_END(slave_slider_901c20)
}

uint32_t slave_slider_centre(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x013CE8)
    QV_AT(0x013CE8) qv_move_at<uint16_t>(rt, SHAPE, 932);                       /*~ move.w #932,$10EAA0 */
    QV_AT(0x013CF0) qv_move_at<uint16_t>(rt, X, 512);                           /*~ move.w #512,$10EAA2 */
    QV_AT(0x013CF8) qv_move_at<uint16_t>(rt, WIDTH, 16);                        /*~ move.w #16,$10EAA6 */
    QV_AT(0x013D00) qv_move_at<uint16_t>(rt, HEIGHT, 16);                       /*~ move.w #16,$10EAA8 */
    QV_AT(0x013D08) qv_tst_at<uint16_t>(rt, VIEW_WORD);                         /*~ tst.w $901F08 */
    QV_AT(0x013D0E) QV_BCC(qv_cond(c, QV_CC_EQ), 0x013D0E, 0x013D20);           /*~ beq.w $13D20 */
    QV_AT(0x013D12) qv_move_at<uint16_t>(rt, Y, 208);                           /*~ move.w #208,$10EAA4 */
    QV_AT(0x013D1A) QV_JSR(0x013D1A, 0x013D1E, 0x013DAE);                       /*~ bsr.w $13DAE */
    QV_AT(0x013D1E) QV_RTS(0x013D1E);                                           // rts
    QV_AT(0x013D20) qv_move_at<uint16_t>(rt, Y, 256);                           /*~ move.w #256,$10EAA4 */
    QV_AT(0x013D28) QV_JSR(0x013D28, 0x013D2C, 0x013DAE);                       /*~ bsr.w $13DAE */
    QV_AT(0x013D2C) QV_RTS(0x013D2C);                                           // rts
    QV_END(slave_slider_centre)
}

uint32_t slave_slider_bars(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x013D2E)
    // step: one step in while the left bar is short of 480
    QV_AT(0x013D2E) qv_cmpi_at<uint16_t>(rt, 480, LEFT_X);                      /*~ cmpi.w #480,$10EAAA */
    QV_AT(0x013D36) QV_BCC(qv_cond(c, QV_CC_PL), 0x013D36, 0x013D3E);           /*~ bpl.w $13D3E */
    QV_AT(0x013D3A) QV_JSR(0x013D3A, 0x013D3E, 0x013DA0);                       /*~ bsr.w $13DA0 */
    // step: the bar parameters
    QV_AT(0x013D3E) qv_move_at<uint16_t>(rt, SHAPE, 931);                       /*~ move.w #931,$10EAA0 */
    QV_AT(0x013D46) qv_move_at<uint16_t>(rt, WIDTH, 16);                        /*~ move.w #16,$10EAA6 */
    QV_AT(0x013D4E) qv_move_at<uint16_t>(rt, HEIGHT, 64);                       /*~ move.w #64,$10EAA8 */
    QV_AT(0x013D56) qv_tst_at<uint16_t>(rt, VIEW_WORD);                         /*~ tst.w $901F08 */
    QV_AT(0x013D5C) QV_BCC(qv_cond(c, QV_CC_EQ), 0x013D5C, 0x013D6C);           /*~ beq.w $13D6C */
    QV_AT(0x013D60) qv_move_at<uint16_t>(rt, Y, 208);                           /*~ move.w #208,$10EAA4 */
    QV_AT(0x013D68) QV_GOTO(0x013D68, 0x013D74);                                /*~ bra.w $13D74 */
    QV_AT(0x013D6C) qv_move_at<uint16_t>(rt, Y, 256);                           /*~ move.w #256,$10EAA4 */
    // step: the left bar, then the right one (D7 = 1, 0)
    QV_AT(0x013D74) SET_DW(7, qv_move<uint16_t>(c, 1));                         /*~ move.w #1,d7 */
    QV_AT(0x013D78) SET_A(6, LEFT_X);                                           /*~ lea $10EAAA,a6 */
    QV_AT(0x013D7E) qv_wr<uint16_t>(rt, X, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(6))));
                    SET_A(6, A(6) + 2);                                         /*~ move.w (a6)+,$10EAA2 */
    QV_AT(0x013D84) QV_JSR(0x013D84, 0x013D88, 0x013E0E);                       /*~ bsr.w $13E0E */
    QV_AT(0x013D88) QV_DBCC(QV_CC_F, 7, 0x013D88, 0x013D7E);                    /*~ dbf d7,$13D7E */
    QV_AT(0x013D8C) QV_RTS(0x013D8C);                                           // rts
    QV_END(slave_slider_bars)
}

uint32_t slave_init_10eaaa(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x013D8E)
    QV_AT(0x013D8E) qv_move_at<uint16_t>(rt, LEFT_X, 384);                      /*~ move.w #384,$10EAAA */
    QV_AT(0x013D96) qv_move_at<uint16_t>(rt, RIGHT_X, 640);                     /*~ move.w #640,$10EAAC */
    QV_AT(0x013D9E) QV_RTS(0x013D9E);                                           // rts
    QV_END(slave_init_10eaaa)
}

uint32_t slave_slider_step(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x013DA0)
    QV_AT(0x013DA0) qv_addi_at<uint16_t>(rt, 8, LEFT_X);                        /*~ addq.w #8,$10EAAA */
    QV_AT(0x013DA6) qv_subi_at<uint16_t>(rt, 8, RIGHT_X);                       /*~ subq.w #8,$10EAAC */
    QV_AT(0x013DAC) QV_RTS(0x013DAC);                                           // rts
    QV_END(slave_slider_step)
}

uint32_t slave_slider_sprite(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x013DAE)
    SLAVE_PARAM_SPRITE(0x013DAE, lae, SHAPE, 0)
    QV_AT(0x013E0C) QV_RTS(0x013E0C);                                           // rts
    QV_END(slave_slider_sprite)
}

uint32_t slave_slider_bar_sprite(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x013E0E)
    // step: the second bar (D7 = 0) mirrored
    QV_AT(0x013E0E) qv_tst<uint16_t>(c, DW(7));                                 /*~ tst.w d7 */
    QV_AT(0x013E10) QV_BCCL(qv_cond(c, QV_CC_NE), 0x013E10, 0x013E1C, l1c_0);       /*~ bne.w $13E1C */
    QV_AT(0x013E14) qv_addi_at<uint16_t>(rt, 0x8000, WIDTH);                    /*~ addi.w #$8000,$10EAA6 */
    SLAVE_PARAM_SPRITE(0x013E1C, l1c, SHAPE, 0)
    QV_AT(0x013E7A) QV_RTS(0x013E7A);                                           // rts
    QV_END(slave_slider_bar_sprite)
}

namespace {
const uint32_t slider_cases[] = {0x013CCE, 0x013CD2, 0x013CD8, 0x013CDC, 0x013CE0, 0x013CE2, 0x013CE6};
const uint32_t centre_cases[] = {0x013CE8, 0x013CF0, 0x013CF8, 0x013D00, 0x013D08, 0x013D0E,
                                 0x013D12, 0x013D1A, 0x013D1E, 0x013D20, 0x013D28, 0x013D2C};
const uint32_t bars_cases[] = {0x013D2E, 0x013D36, 0x013D3A, 0x013D3E, 0x013D46, 0x013D4E,
                               0x013D56, 0x013D5C, 0x013D60, 0x013D68, 0x013D6C, 0x013D74,
                               0x013D78, 0x013D7E, 0x013D84, 0x013D88, 0x013D8C};
const uint32_t init_cases[] = {0x013D8E, 0x013D96, 0x013D9E};
const uint32_t step_cases[] = {0x013DA0, 0x013DA6, 0x013DAC};
const uint32_t sprite_cases[] = {SLAVE_PARAM_SPRITE_CASES(0x013DAE), 0x013E0C};
const uint32_t bar_sprite_cases[] = {0x013E0E, 0x013E10, 0x013E14, SLAVE_PARAM_SPRITE_CASES(0x013E1C), 0x013E7A};
}  // namespace

extern const qv_fn_desc slave_slider_fns[] = {
    {"slave_slider_901c20", 0x013CCE, 0x013CE6, 7, slave_slider_901c20, slider_cases, std::size(slider_cases)},
    {"slave_slider_centre", 0x013CE8, 0x013D2C, 12, slave_slider_centre, centre_cases, std::size(centre_cases)},
    {"slave_slider_bars", 0x013D2E, 0x013D8C, 17, slave_slider_bars, bars_cases, std::size(bars_cases)},
    {"slave_init_10eaaa", 0x013D8E, 0x013D9E, 3, slave_init_10eaaa, init_cases, std::size(init_cases)},
    {"slave_slider_step", 0x013DA0, 0x013DAC, 3, slave_slider_step, step_cases, std::size(step_cases)},
    {"slave_slider_sprite", 0x013DAE, 0x013E0C, 19, slave_slider_sprite, sprite_cases, std::size(sprite_cases)},
    {"slave_slider_bar_sprite", 0x013E0E, 0x013E7A, 22, slave_slider_bar_sprite, bar_sprite_cases,
     std::size(bar_sprite_cases)},
};
extern const uint32_t slave_slider_fns_n = std::size(slave_slider_fns);
