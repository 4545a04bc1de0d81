// Credit display: a caption, then the balance counted in coins (credits in
// hand times coins per credit plus the coins towards the next credit, kept to
// 16 bits) as one digit and, when a credit costs more than one coin, a slash
// and the coins per credit. The number screen around it clears the screen
// words, prints two captions and, by bit 3 of 0x900106, a caption and a number.
#include <iterator>

#include "cpu68k/qv_kit.h"

namespace {

constexpr uint32_t print_desc = 0x105000, print_base = 0x105004;
constexpr uint32_t coins_per_credit = 0x900296, credits_byte = 0x900280, coins = 0x900286;
constexpr uint32_t digit_value = 0x10D6EC, digit_x = 0x10D6EE;

uint32_t slave_credit(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x0080B2)
    // step: the caption
    QV_AT(0x0080B2) qv_move_at<uint16_t>(rt, print_base, 0);                         /*~ move.w #0,$105004.l */
    QV_AT(0x0080BA) qv_move_at<uint32_t>(rt, print_desc, 0x0081D6);                  /*~ move.l #$81D6,$105000.l */
    QV_AT(0x0080C4) QV_JSR(0x0080C4, 0x0080CA, 0x0106AC);                            // jsr $106AC
    // step: the balance in coins
    QV_AT(0x0080CA) SET_DW(0, qv_load_at<uint16_t>(rt, coins_per_credit));           /*~ move.w $900296.l,d0 */
    QV_AT(0x0080D0) SET_DW(0, qv_add<uint16_t>(c, 1, DW(0)));                        /*~ addq.w #1,d0 */
    QV_AT(0x0080D2) SET_DB(1, qv_load_at<uint8_t>(rt, credits_byte));                /*~ move.b $900280.l,d1 */
    QV_AT(0x0080D8) SET_DB(1, qv_neg<uint8_t>(c, DB(1)));                            /*~ neg.b d1 */
    QV_AT(0x0080DA) SET_DW(1, qv_ext_w(c, DW(1)));                                   /*~ ext.w d1 */
    QV_AT(0x0080DC) SET_D(0, qv_mulu(c, DW(1), DW(0)));                              /*~ mulu.w d1,d0 */
    QV_AT(0x0080DE) SET_DW(0, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, coins), DW(0)));   /*~ add.w $900286.l,d0 */
    QV_AT(0x0080E4) qv_wr<uint16_t>(rt, digit_value, qv_move<uint16_t>(c, DW(0)));   /*~ move.w d0,$10D6EC.l */
    QV_AT(0x0080EA) qv_move_at<uint16_t>(rt, digit_x, 544);                          /*~ move.w #544,$10D6EE.l */
    QV_AT(0x0080F2) QV_JSR(0x0080F2, 0x0080F6, 0x00812E);                            // bsr $812E
    // step: a slash and the coins per credit unless one coin buys a credit
    QV_AT(0x0080F6) SET_DW(0, qv_load_at<uint16_t>(rt, coins_per_credit));           /*~ move.w $900296.l,d0 */
    QV_AT(0x0080FC) SET_DW(0, qv_add<uint16_t>(c, 1, DW(0)));                        /*~ addq.w #1,d0 */
    QV_AT(0x0080FE) qv_cmp<uint16_t>(c, 1, DW(0));                                   /*~ cmpi.w #1,d0 */
    QV_AT(0x008102) QV_BCC(qv_cond(c, QV_CC_EQ), 0x008102, 0x00812C);                /*~ beq.w $812C */
    QV_AT(0x008106) qv_wr<uint16_t>(rt, digit_value, qv_move<uint16_t>(c, DW(0)));   /*~ move.w d0,$10D6EC.l */
    QV_AT(0x00810C) qv_move_at<uint16_t>(rt, digit_x, 576);                          /*~ move.w #576,$10D6EE.l */
    QV_AT(0x008114) QV_JSR(0x008114, 0x008118, 0x00812E);                            // bsr $812E
    QV_AT(0x008118) qv_move_at<uint16_t>(rt, digit_value, 47);                       /*~ move.w #47,$10D6EC.l */
    QV_AT(0x008120) qv_move_at<uint16_t>(rt, digit_x, 560);                          /*~ move.w #560,$10D6EE.l */
    QV_AT(0x008128) QV_JSR(0x008128, 0x00812C, 0x00818C);                            // bsr $818C
    QV_AT(0x00812C) QV_RTS(0x00812C);                                                // rts
    QV_END(slave_credit)
}

uint32_t slave_screen_8010(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x008010)
    QV_AT(0x008010) qv_clr_at<uint16_t>(rt, 0x106000);                               /*~ clr.w $106000.l */
    QV_AT(0x008016) qv_clr_at<uint16_t>(rt, 0x901BD0);                               /*~ clr.w $901BD0.l */
    QV_AT(0x00801C) qv_clr_at<uint16_t>(rt, 0x901BD4);                               /*~ clr.w $901BD4.l */
    QV_AT(0x008022) qv_clr_at<uint16_t>(rt, 0x901BD6);                               /*~ clr.w $901BD6.l */
    QV_AT(0x008028) QV_JSR(0x008028, 0x00802C, 0x008048);                            // bsr $8048
    QV_AT(0x00802C) QV_JSR(0x00802C, 0x008030, 0x0080B2);                            // bsr $80B2
    QV_AT(0x008030) SET_DW(0, qv_load_at<uint16_t>(rt, 0x900106));                   /*~ move.w $900106.l,d0 */
    QV_AT(0x008036) qv_btst<uint32_t>(c, D(0), 3);                                   /*~ btst #3,d0 */
    QV_AT(0x00803A) QV_BCC(qv_cond(c, QV_CC_EQ), 0x00803A, 0x008046);                /*~ beq.w $8046 */
    QV_AT(0x00803E) QV_JSR(0x00803E, 0x008042, 0x004A48);                            // bsr $4A48
    QV_AT(0x008042) QV_JSR(0x008042, 0x008046, 0x004AC0);                            // bsr $4AC0
    QV_AT(0x008046) QV_RTS(0x008046);                                                // rts
    QV_END(slave_screen_8010)
}

uint32_t slave_captions_8072(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x008048)
    QV_AT(0x008048) qv_move_at<uint16_t>(rt, print_base, 0);                         /*~ move.w #0,$105004.l */
    QV_AT(0x008050) qv_move_at<uint32_t>(rt, print_desc, 0x008072);                  /*~ move.l #$8072,$105000.l */
    QV_AT(0x00805A) QV_JSR(0x00805A, 0x008060, 0x0106AC);                            // jsr $106AC
    QV_AT(0x008060) qv_move_at<uint32_t>(rt, print_desc, 0x008096);                  /*~ move.l #$8096,$105000.l */
    QV_AT(0x00806A) QV_JSR(0x00806A, 0x008070, 0x0106AC);                            // jsr $106AC
    QV_AT(0x008070) QV_RTS(0x008070);                                                // rts
    QV_END(slave_captions_8072)
}

const uint32_t slave_credit_cases[] = {0x0080B2, 0x0080BA, 0x0080C4, 0x0080CA, 0x0080D0, 0x0080D2,
                                       0x0080D8, 0x0080DA, 0x0080DC, 0x0080DE, 0x0080E4, 0x0080EA,
                                       0x0080F2, 0x0080F6, 0x0080FC, 0x0080FE, 0x008102, 0x008106,
                                       0x00810C, 0x008114, 0x008118, 0x008120, 0x008128, 0x00812C};
const uint32_t slave_screen_8010_cases[] = {0x008010, 0x008016, 0x00801C, 0x008022, 0x008028, 0x00802C,
                                            0x008030, 0x008036, 0x00803A, 0x00803E, 0x008042, 0x008046};
const uint32_t slave_captions_8072_cases[] = {0x008048, 0x008050, 0x00805A, 0x008060, 0x00806A, 0x008070};

}  // namespace

extern const qv_fn_desc slave_fe_credit_fns[] = {
    {"slave_screen_8010", 0x008010, 0x008046, 12, slave_screen_8010, slave_screen_8010_cases,
     std::size(slave_screen_8010_cases)},
    {"slave_captions_8072", 0x008048, 0x008070, 6, slave_captions_8072, slave_captions_8072_cases,
     std::size(slave_captions_8072_cases)},
    {"slave_credit", 0x0080B2, 0x00812C, 24, slave_credit, slave_credit_cases, std::size(slave_credit_cases)},
};
extern const uint32_t slave_fe_credit_fns_n = std::size(slave_fe_credit_fns);
