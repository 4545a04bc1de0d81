// Front-end screens drawn from fixed parts: the ten-sprite group with its
// caption, the captions, the credit display, a two-digit number, and on one
// screen a fade of 55 colours towards white in frames 210-268 of its frame
// count 0x901BD6. Another switches the display on only once its own count
// 0x10D6F4 has reached 20 (by the sign of the 16-bit difference, so not past
// 32787 either).
#include <iterator>

#include "cpu68k/qv_kit.h"

namespace {

constexpr uint32_t display_blank = 0x106000, colour_entry = 0x900302, screen_flag = 0x901BD0,
                   colour_upload = 0x901BD4, frame_count = 0x901BD6, delay_count = 0x10D6F4;
constexpr uint32_t sprite_dummy = 0x01CAB2, sprite_put = 0x007244, attr63 = 0x0106AC, clear_107602 = 0x009276,
                   group_9280 = 0x009280, caption_933a = 0x00933A, captions_9376 = 0x009376,
                   caption_93da = 0x0093DA, caption_9d84 = 0x009D84, colour_fade = 0x009408, credit = 0x0080B2,
                   caption_4a62 = 0x004A48, number_900108 = 0x004AC0;

// Ten sprites from the descriptors at 0x92B6, then the caption 0x932E.
uint32_t slave_sprite_group_9280(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x009280)
    QV_AT(0x009280) SET_DW(7, qv_move<uint16_t>(c, 9));                          /*~ move.w #9,d7 */
    QV_AT(0x009284) SET_A(3, 0x0092B6);                                          /*~ lea $92B6.l,a3 */
    QV_AT(0x00928A)                                                              /*~ nop */
    QV_AT(0x00928C) SET_A(1, A(3));                                              /*~ movea.l a3,a1 */
    QV_AT(0x00928E) QV_JSR(0x00928E, 0x009294, sprite_put);                      /*~ jsr $7244.l */
    QV_AT(0x009294) SET_A(3, A(3) + 12);                                         /*~ lea 12(a3),a3 */
    QV_AT(0x009298) QV_DBCC(QV_CC_F, 7, 0x009298, 0x00928C);                     /*~ dbra d7,$928C */
    QV_AT(0x00929C) qv_move_at<uint16_t>(rt, 0x105004, 0);                       /*~ move.w #0,$105004.l */
    QV_AT(0x0092A4) qv_move_at<uint32_t>(rt, 0x105000, 0x00932E);                /*~ move.l #$932E,$105000.l */
    QV_AT(0x0092AE) QV_JSR(0x0092AE, 0x0092B4, attr63);                          /*~ jsr $106AC.l */
    QV_AT(0x0092B4) QV_RTS(0x0092B4);                                            // rts
    QV_END(slave_sprite_group_9280)
}

uint32_t slave_screen_9118(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x009118)
    QV_AT(0x009118) qv_clr_at<uint16_t>(rt, display_blank);               /*~ clr.w $106000.l */
    QV_AT(0x00911E) QV_JSR(0x00911E, 0x009124, clear_107602);             /*~ jsr $9276.l */
    QV_AT(0x009124) qv_clr_at<uint16_t>(rt, screen_flag);                 /*~ clr.w $901BD0.l */
    QV_AT(0x00912A) QV_JSR(0x00912A, 0x009130, sprite_dummy);             /*~ jsr $1CAB2.l */
    QV_AT(0x009130) qv_clr_at<uint16_t>(rt, colour_entry);                /*~ clr.w $900302.l */
    QV_AT(0x009136) QV_JSR(0x009136, 0x00913A, clear_107602);             /*~ bsr.w $9276 */
    QV_AT(0x00913A) QV_JSR(0x00913A, 0x00913E, group_9280);               /*~ bsr.w $9280 */
    QV_AT(0x00913E) QV_RTS(0x00913E);                                     // rts
    QV_END(slave_screen_9118)
}

// The fade screen: drawn every frame, faded at counts 210-268.
uint32_t slave_screen_9170(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x009170)
    // step: screen words and the parts
    QV_AT(0x009170) qv_clr_at<uint16_t>(rt, colour_entry);                              /*~ clr.w $900302.l */
    QV_AT(0x009176) qv_clr_at<uint16_t>(rt, display_blank);                             /*~ clr.w $106000.l */
    QV_AT(0x00917C) qv_clr_at<uint16_t>(rt, screen_flag);                               /*~ clr.w $901BD0.l */
    QV_AT(0x009182) QV_JSR(0x009182, 0x009188, clear_107602);                           /*~ jsr $9276.l */
    QV_AT(0x009188) QV_JSR(0x009188, 0x00918C, group_9280);                             /*~ bsr.w $9280 */
    QV_AT(0x00918C) QV_JSR(0x00918C, 0x009190, caption_933a);                           /*~ bsr.w $933A */
    QV_AT(0x009190) QV_JSR(0x009190, 0x009194, captions_9376);                          /*~ bsr.w $9376 */
    QV_AT(0x009194) QV_JSR(0x009194, 0x009198, caption_93da);                           /*~ bsr.w $93DA */
    // step: the fade window 210-268 of the frame count
    QV_AT(0x009198) qv_cmpi_at<uint16_t>(rt, 210, frame_count);                         /*~ cmpi.w #210,$901BD6.l */
    QV_AT(0x0091A0) QV_BCC(qv_cond(c, QV_CC_MI), 0x0091A0, 0x0091BC);                   /*~ bmi.w $91BC */
    QV_AT(0x0091A4) qv_cmpi_at<uint16_t>(rt, 269, frame_count);                         /*~ cmpi.w #269,$901BD6.l */
    QV_AT(0x0091AC) QV_BCC(qv_cond(c, QV_CC_PL), 0x0091AC, 0x0091BC);                   /*~ bpl.w $91BC */
    QV_AT(0x0091B0) qv_move_at<uint16_t>(rt, colour_upload, 0xFFFF);                    /*~ move.w #$FFFF,$901BD4.l */
    QV_AT(0x0091B8) QV_JSR(0x0091B8, 0x0091BC, colour_fade);                            /*~ bsr.w $9408 */
    QV_AT(0x0091BC) qv_addi_at<uint16_t>(rt, 1, frame_count);                           /*~ addq.w #1,$901BD6.l */
    QV_AT(0x0091C2) QV_RTS(0x0091C2);                                                   // rts
    QV_END(slave_screen_9170)
}

uint32_t slave_screen_9216(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x009216)
    QV_AT(0x009216) qv_clr_at<uint16_t>(rt, colour_entry);                              /*~ clr.w $900302.l */
    QV_AT(0x00921C) qv_clr_at<uint16_t>(rt, screen_flag);                               /*~ clr.w $901BD0.l */
    QV_AT(0x009222) QV_JSR(0x009222, 0x009228, clear_107602);                           /*~ jsr $9276.l */
    QV_AT(0x009228) QV_JSR(0x009228, 0x00922C, caption_933a);                           /*~ bsr.w $933A */
    QV_AT(0x00922C) QV_JSR(0x00922C, 0x009230, captions_9376);                          /*~ bsr.w $9376 */
    QV_AT(0x009230) QV_JSR(0x009230, 0x009234, caption_93da);                           /*~ bsr.w $93DA */
    // step: the display on from count 20 (sign of count - 20), the counts
    QV_AT(0x009234) qv_cmpi_at<uint16_t>(rt, 20, delay_count);                          /*~ cmpi.w #20,$10D6F4.l */
    QV_AT(0x00923C) QV_BCC(qv_cond(c, QV_CC_MI), 0x00923C, 0x009246);                   /*~ bmi.w $9246 */
    QV_AT(0x009240) qv_clr_at<uint16_t>(rt, display_blank);                             /*~ clr.w $106000.l */
    QV_AT(0x009246) qv_addi_at<uint16_t>(rt, 1, delay_count);                           /*~ addq.w #1,$10D6F4.l */
    QV_AT(0x00924C) qv_addi_at<uint16_t>(rt, 1, frame_count);                           /*~ addq.w #1,$901BD6.l */
    QV_AT(0x009252) QV_RTS(0x009252);                                                   // rts
    QV_END(slave_screen_9216)
}

uint32_t slave_screen_9d1c(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x009D1C)
    QV_AT(0x009D1C) qv_clr_at<uint16_t>(rt, display_blank);     /*~ clr.w $106000.l */
    QV_AT(0x009D22) qv_clr_at<uint16_t>(rt, colour_entry);      /*~ clr.w $900302.l */
    QV_AT(0x009D28) QV_JSR(0x009D28, 0x009D2E, group_9280);     /*~ jsr $9280.l */
    QV_AT(0x009D2E) QV_JSR(0x009D2E, 0x009D34, credit);         /*~ jsr $80B2.l */
    QV_AT(0x009D34) QV_JSR(0x009D34, 0x009D3A, caption_9d84);   /*~ jsr $9D84.l */
    QV_AT(0x009D3A) QV_RTS(0x009D3A);                           // rts
    QV_END(slave_screen_9d1c)
}

uint32_t slave_screen_9d5e(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x009D5E)
    QV_AT(0x009D5E) qv_clr_at<uint16_t>(rt, display_blank);        /*~ clr.w $106000.l */
    QV_AT(0x009D64) qv_move_at<uint16_t>(rt, colour_entry, 40);    /*~ move.w #40,$900302.l */
    QV_AT(0x009D6C) QV_JSR(0x009D6C, 0x009D72, caption_4a62);      /*~ jsr $4A48.l */
    QV_AT(0x009D72) QV_JSR(0x009D72, 0x009D78, number_900108);     /*~ jsr $4AC0.l */
    QV_AT(0x009D78) QV_JSR(0x009D78, 0x009D7E, credit);            /*~ jsr $80B2.l */
    QV_AT(0x009D7E) QV_JSR(0x009D7E, 0x009D82, caption_9d84);      /*~ bsr.w $9D84 */
    QV_AT(0x009D82) QV_RTS(0x009D82);                              // rts
    QV_END(slave_screen_9d5e)
}

uint32_t slave_screen_da0a(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x00DA0A)
    QV_AT(0x00DA0A) QV_JSR(0x00DA0A, 0x00DA10, sprite_dummy);   /*~ jsr $1CAB2.l */
    QV_AT(0x00DA10) QV_RTS(0x00DA10);                           // rts
    QV_END(slave_screen_da0a)
}

const uint32_t group_9280_cases[] = {0x009280, 0x009284, 0x00928A, 0x00928C, 0x00928E, 0x009294,
                                     0x009298, 0x00929C, 0x0092A4, 0x0092AE, 0x0092B4};
const uint32_t screen_9118_cases[] = {0x009118, 0x00911E, 0x009124, 0x00912A, 0x009130, 0x009136, 0x00913A, 0x00913E};
const uint32_t screen_9170_cases[] = {0x009170, 0x009176, 0x00917C, 0x009182, 0x009188, 0x00918C, 0x009190, 0x009194,
                                      0x009198, 0x0091A0, 0x0091A4, 0x0091AC, 0x0091B0, 0x0091B8, 0x0091BC, 0x0091C2};
const uint32_t screen_9216_cases[] = {0x009216, 0x00921C, 0x009222, 0x009228, 0x00922C, 0x009230,
                                      0x009234, 0x00923C, 0x009240, 0x009246, 0x00924C, 0x009252};
const uint32_t screen_9d1c_cases[] = {0x009D1C, 0x009D22, 0x009D28, 0x009D2E, 0x009D34, 0x009D3A};
const uint32_t screen_9d5e_cases[] = {0x009D5E, 0x009D64, 0x009D6C, 0x009D72, 0x009D78, 0x009D7E, 0x009D82};
const uint32_t screen_da0a_cases[] = {0x00DA0A, 0x00DA10};

}  // namespace

extern const qv_fn_desc slave_fade_screens_fns[] = {
    {"slave_screen_9118", 0x009118, 0x00913E, 8, slave_screen_9118, screen_9118_cases, std::size(screen_9118_cases)},
    {"slave_screen_9170", 0x009170, 0x0091C2, 16, slave_screen_9170, screen_9170_cases, std::size(screen_9170_cases)},
    {"slave_screen_9216", 0x009216, 0x009252, 12, slave_screen_9216, screen_9216_cases, std::size(screen_9216_cases)},
    {"slave_sprite_group_9280", 0x009280, 0x0092B4, 11, slave_sprite_group_9280, group_9280_cases,
     std::size(group_9280_cases)},
    {"slave_screen_9d1c", 0x009D1C, 0x009D3A, 6, slave_screen_9d1c, screen_9d1c_cases, std::size(screen_9d1c_cases)},
    {"slave_screen_9d5e", 0x009D5E, 0x009D82, 7, slave_screen_9d5e, screen_9d5e_cases, std::size(screen_9d5e_cases)},
    {"slave_screen_da0a", 0x00DA0A, 0x00DA10, 2, slave_screen_da0a, screen_da0a_cases, std::size(screen_da0a_cases)},
};
extern const uint32_t slave_fade_screens_fns_n = std::size(slave_fade_screens_fns);
