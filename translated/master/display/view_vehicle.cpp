// The view from the own vehicle.
//
// master_view_from_vehicle lets the first and third camera angles
// (master_camera 0x100B00/0x100B04) follow the vehicle's tilt words
// 0x100282/0x100284 at no more than 0x100 a call, takes the heading from the
// vehicle (or, in view mode 1, shared 0x901F08, from master_view_heading_prev
// 0x100B46), writes the three rotation longs of master_lookup_long (0x02A220)
// into the view list, sets the view parameter words of both banks
// (master_dsp_bank_param) and places the camera (master_view_position),
// which ends in master_display_list_add (0x00BA3E).
//
// master_view_offset_rotate (mode 1) moves the camera by the view offset
// vector (shared 0x901E80 up, 0x901E82 along) turned by the camera heading and
// the vehicle's tilt angles 0x100108/0x10010A, through master_sin (0x02A238)
// and master_cos (0x02A234); the sines and cosines stay in 0x100B60-0x100B6A.
//
// master_view_shift moves the camera along the vehicle heading less D3 and
// lowers it; its last three instructions (0x00BA2C) are the mode-0 step of
// master_view_position and run on into master_display_list_add.
#include <iterator>

#include "cpu68k/qv_kit.h"
#include "translated/master/display/angle_limit.h"

namespace {

constexpr uint32_t VIEW_PTR = 0x100820, LOOKUP_LONG = 0x02A220;
constexpr uint32_t CAM_A1 = 0x100B00, CAM_HEADING = 0x100B02, CAM_A3 = 0x100B04, CAM_X = 0x100B06,
                   CAM_Y = 0x100B08, CAM_Z = 0x100B0A;
constexpr uint32_t HEADING_PREV = 0x100B46, VIEW_MODE = 0x901F08, VIEW_UP = 0x901E80;
constexpr uint32_t VEH_X = 0x100100, VEH_Z = 0x100102, VEH_H = 0x100104, VEH_HEADING = 0x100106;
constexpr uint32_t HEADING_OFFSET = 0x100970, HEIGHT_OFFSET = 0x100972;
constexpr uint32_t BANK_PARAM = 0x00B938, VIEW_POSITION = 0x00B98C, VIEW_SHIFT_TAIL = 0x00BA2C,
                   LIST_ADD = 0x00BA3E, OFFSET_ROTATE = 0x00BBDE;

uint32_t master_view_from_vehicle(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x00B6D0)
    QV_AT(0x00B6D0) SET_A(1, qv_rd<uint32_t>(rt, VIEW_PTR));                         /*~ movea.l $100820,a1 */
    // step: first angle, rate-limited towards its target
    QV_AT(0x00B6D6) SET_DW(0, qv_load_at<uint16_t>(rt, 0x100282));                   /*~ move.w $100282,d0 */
    QV_AT(0x00B6DC) SET_DW(0, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, 0x100974), DW(0)));  /*~ add.w $100974,d0 */
    QV_AT(0x00B6E2) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, 0x901E84), DW(0)));  /*~ sub.w $901E84,d0 */
    QV_AT(0x00B6E8) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, CAM_A1), DW(0)));    /*~ sub.w $100B00,d0 */
    QV_ANGLE_LIMIT(0x00B6EE, CAM_A1, 0x100B12, 0x0100, a1_)
    QV_AT(0x00B71A) QV_JSR(0x00B71A, 0x00B720, LOOKUP_LONG);                         /*~ jsr $02A220 */
    QV_AT(0x00B720) qv_move_postinc<uint32_t>(rt, 1, D(0));                          /*~ move.l d0,(a1)+ */
    // step: heading from the vehicle, or the kept one in view mode 1
    QV_AT(0x00B722) SET_DW(0, qv_load_at<uint16_t>(rt, VEH_HEADING));                /*~ move.w $100106,d0 */
    QV_AT(0x00B728) qv_tst_at<uint16_t>(rt, VIEW_MODE);                              /*~ tst.w $901F08 */
    QV_AT(0x00B72E) QV_BCC(qv_cond(c, QV_CC_EQ), 0x00B72E, 0x00B736);                /*~ beq.s $00B736 */
    QV_AT(0x00B730) SET_DW(0, qv_load_at<uint16_t>(rt, HEADING_PREV));               /*~ move.w $100B46,d0 */
    QV_AT(0x00B736) SET_DW(0, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, HEADING_OFFSET), DW(0)));  /*~ add.w $100970,d0 */
    QV_AT(0x00B73C) qv_wr<uint16_t>(rt, CAM_HEADING, qv_move<uint16_t>(c, DW(0)));   /*~ move.w d0,$100B02 */
    QV_AT(0x00B742) qv_wr<uint16_t>(rt, 0x100B14, qv_move<uint16_t>(c, DW(0)));      /*~ move.w d0,$100B14 */
    QV_AT(0x00B748) QV_JSR(0x00B748, 0x00B74E, LOOKUP_LONG);                         /*~ jsr $02A220 */
    QV_AT(0x00B74E) qv_move_postinc<uint32_t>(rt, 1, D(0));                          /*~ move.l d0,(a1)+ */
    // step: third angle, rate-limited towards its target
    QV_AT(0x00B750) SET_DW(0, qv_load_at<uint16_t>(rt, 0x100284));                   /*~ move.w $100284,d0 */
    QV_AT(0x00B756) SET_DW(0, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, 0x100976), DW(0)));  /*~ add.w $100976,d0 */
    QV_AT(0x00B75C) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, CAM_A3), DW(0)));    /*~ sub.w $100B04,d0 */
    QV_ANGLE_LIMIT(0x00B762, CAM_A3, 0x100B16, 0x0100, a3_)
    QV_AT(0x00B78E) QV_JSR(0x00B78E, 0x00B794, LOOKUP_LONG);                         /*~ jsr $02A220 */
    QV_AT(0x00B794) qv_move_postinc<uint32_t>(rt, 1, D(0));                          /*~ move.l d0,(a1)+ */
    // step: bank parameters, then the camera position and the cell objects
    QV_AT(0x00B796) QV_JSR(0x00B796, 0x00B79C, BANK_PARAM);                          /*~ jsr $00B938 */
    QV_AT(0x00B79C) QV_JSR(0x00B79C, 0x00B7A2, VIEW_POSITION);                       /*~ jsr $00B98C */
    QV_AT(0x00B7A2) QV_RTS(0x00B7A2);                                                // rts
    QV_END(master_view_from_vehicle)
}
#undef QV_ANGLE_LIMIT
const uint32_t view_from_vehicle_cases[] = {
    0x00B6D0, 0x00B6D6, 0x00B6DC, 0x00B6E2, 0x00B6E8, 0x00B6EE, 0x00B6F0, 0x00B6F4, 0x00B6F6, 0x00B6FA,
    0x00B6FC, 0x00B700, 0x00B702, 0x00B706, 0x00B70C, 0x00B712, 0x00B714, 0x00B71A, 0x00B720, 0x00B722,
    0x00B728, 0x00B72E, 0x00B730, 0x00B736, 0x00B73C, 0x00B742, 0x00B748, 0x00B74E, 0x00B750, 0x00B756,
    0x00B75C, 0x00B762, 0x00B764, 0x00B768, 0x00B76A, 0x00B76E, 0x00B770, 0x00B774, 0x00B776, 0x00B77A,
    0x00B780, 0x00B786, 0x00B788, 0x00B78E, 0x00B794, 0x00B796, 0x00B79C, 0x00B7A2};

uint32_t master_dsp_bank_param(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x00B938)
    QV_AT(0x00B938) qv_tst_at<uint16_t>(rt, 0x10082A);                               /*~ tst.w $10082A */
    QV_AT(0x00B93E) QV_BCC(qv_cond(c, QV_CC_EQ), 0x00B93E, 0x00B972);                /*~ beq.w $00B972 */
    QV_AT(0x00B942) qv_cmpi_at<uint16_t>(rt, 0x18, 0x901D80);                        /*~ cmpi.w #$18,$901D80 */
    QV_AT(0x00B94A) QV_BCC(qv_cond(c, QV_CC_CS), 0x00B94A, 0x00B972);                /*~ bcs.s $00B972 */
    // step: parameter 15 and 720 in both banks
    QV_AT(0x00B94C) SET_A(4, 0x208040);                                              /*~ lea $208040,a4 */
    QV_AT(0x00B952) qv_move_at<uint16_t>(rt, A(4) + 0x10, 15);                       /*~ move.w #15,$10(a4) */
    QV_AT(0x00B958) qv_move_at<uint16_t>(rt, A(4) + 0x16, 720);                      /*~ move.w #720,$16(a4) */
    QV_AT(0x00B95E) SET_A(4, 0x20C040);                                              /*~ lea $20C040,a4 */
    QV_AT(0x00B964) qv_move_at<uint16_t>(rt, A(4) + 0x10, 15);                       /*~ move.w #15,$10(a4) */
    QV_AT(0x00B96A) qv_move_at<uint16_t>(rt, A(4) + 0x16, 720);                      /*~ move.w #720,$16(a4) */
    QV_AT(0x00B970) QV_RTS(0x00B970);                                                // rts
    // step: parameter 0 in both banks
    QV_AT(0x00B972) SET_A(4, 0x208040);                                              /*~ lea $208040,a4 */
    QV_AT(0x00B978) qv_move_at<uint16_t>(rt, A(4) + 0x10, 0);                        /*~ move.w #0,$10(a4) */
    QV_AT(0x00B97E) SET_A(4, 0x20C040);                                              /*~ lea $20C040,a4 */
    QV_AT(0x00B984) qv_move_at<uint16_t>(rt, A(4) + 0x10, 0);                        /*~ move.w #0,$10(a4) */
    QV_AT(0x00B98A) QV_RTS(0x00B98A);                                                // rts
    QV_END(master_dsp_bank_param)
}
const uint32_t bank_param_cases[] = {0x00B938, 0x00B93E, 0x00B942, 0x00B94A, 0x00B94C, 0x00B952,
                                     0x00B958, 0x00B95E, 0x00B964, 0x00B96A, 0x00B970, 0x00B972,
                                     0x00B978, 0x00B97E, 0x00B984, 0x00B98A};

uint32_t master_view_position(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x00B98C)
    // step: camera at the vehicle, y lowered by the height corrections
    QV_AT(0x00B98C) qv_copy_at<uint16_t>(rt, VEH_X, CAM_X);                          /*~ move.w $100100,$100B06 */
    QV_AT(0x00B996) qv_copy_at<uint16_t>(rt, VEH_Z, CAM_Z);                          /*~ move.w $100102,$100B0A */
    QV_AT(0x00B9A0) SET_DW(0, qv_load_at<uint16_t>(rt, VEH_H));                      /*~ move.w $100104,d0 */
    QV_AT(0x00B9A6) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, 0x100288), DW(0)));  /*~ sub.w $100288,d0 */
    QV_AT(0x00B9AC) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, 0x104504), DW(0)));  /*~ sub.w $104504,d0 */
    QV_AT(0x00B9B2) qv_wr<uint16_t>(rt, CAM_Y, qv_move<uint16_t>(c, DW(0)));         /*~ move.w d0,$100B08 */
    QV_AT(0x00B9B8) SET_DW(0, qv_load_at<uint16_t>(rt, VEH_HEADING));                /*~ move.w $100106,d0 */
    QV_AT(0x00B9BE) SET_DW(0, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, HEADING_OFFSET), DW(0)));  /*~ add.w $100970,d0 */
    QV_AT(0x00B9C4) qv_wr<uint16_t>(rt, CAM_HEADING, qv_move<uint16_t>(c, DW(0)));   /*~ move.w d0,$100B02 */
    // step: mode 0 lowers by the view offsets (0x00BA2C), mode 1 turns the offset vector
    QV_AT(0x00B9CA) qv_tst_at<uint16_t>(rt, VIEW_MODE);                              /*~ tst.w $901F08 */
    QV_AT(0x00B9D0) QV_JMP_CC(qv_cond(c, QV_CC_EQ), 0x00B9D0, VIEW_SHIFT_TAIL);      /*~ beq.s $00BA2C */
    QV_AT(0x00B9D2) QV_JSR(0x00B9D2, 0x00B9D6, OFFSET_ROTATE);                       /*~ bsr.w $00BBDE */
    QV_AT(0x00B9D6) SET_DW(0, qv_load_at<uint16_t>(rt, HEIGHT_OFFSET));              /*~ move.w $100972,d0 */
    QV_AT(0x00B9DC) qv_wr<uint16_t>(rt, CAM_Y, qv_sub<uint16_t>(c, DW(0), qv_rd<uint16_t>(rt, CAM_Y)));
                                                                                     /*~ sub.w d0,$100B08 */
    QV_AT(0x00B9E2) qv_copy_at<uint16_t>(rt, VEH_HEADING, HEADING_PREV);             /*~ move.w $100106,$100B46 */
    QV_AT(0x00B9EC) QV_JMP(0x00B9EC, LIST_ADD);                                      /*~ bra.w $00BA3E */
    QV_END(master_view_position)
}
const uint32_t view_position_cases[] = {0x00B98C, 0x00B996, 0x00B9A0, 0x00B9A6, 0x00B9AC, 0x00B9B2,
                                        0x00B9B8, 0x00B9BE, 0x00B9C4, 0x00B9CA, 0x00B9D0, 0x00B9D2,
                                        0x00B9D6, 0x00B9DC, 0x00B9E2, 0x00B9EC};

uint32_t master_view_shift(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x00B9F0)
    // step: move the camera along the vehicle heading less D3
    QV_AT(0x00B9F0) SET_DW(0, qv_load_at<uint16_t>(rt, VEH_HEADING));                /*~ move.w $100106,d0 */
    QV_AT(0x00B9F6) SET_DW(0, qv_sub<uint16_t>(c, DW(3), DW(0)));                    /*~ sub.w d3,d0 */
    QV_AT(0x00B9F8) QV_JSR(0x00B9F8, 0x00B9FE, LOOKUP_LONG);                         /*~ jsr $02A220 */
    QV_AT(0x00B9FE) SET_DW(1, qv_move<uint16_t>(c, DW(0)));                          /*~ move.w d0,d1 */
    QV_AT(0x00BA00) SET_D(1, qv_muls(c, 0x0140, DW(1)));                             /*~ muls #$140,d1 */
    QV_AT(0x00BA04) SET_D(1, qv_swap(c, D(1)));                                      /*~ swap d1 */
    QV_AT(0x00BA06) qv_wr<uint16_t>(rt, CAM_Z, qv_add<uint16_t>(c, DW(1), qv_rd<uint16_t>(rt, CAM_Z)));
                                                                                     /*~ add.w d1,$100B0A */
    QV_AT(0x00BA0C) SET_D(0, qv_swap(c, D(0)));                                      /*~ swap d0 */
    QV_AT(0x00BA0E) SET_D(0, qv_muls(c, 0x0140, DW(0)));                             /*~ muls #$140,d0 */
    QV_AT(0x00BA12) SET_D(0, qv_swap(c, D(0)));                                      /*~ swap d0 */
    QV_AT(0x00BA14) qv_wr<uint16_t>(rt, CAM_X, qv_add<uint16_t>(c, DW(0), qv_rd<uint16_t>(rt, CAM_X)));
                                                                                     /*~ add.w d0,$100B06 */
    QV_AT(0x00BA1A) qv_subi_at<uint16_t>(rt, 0x400, CAM_Y);                          /*~ subi.w #$400,$100B08 */
    QV_AT(0x00BA22) qv_copy_at<uint16_t>(rt, VEH_HEADING, HEADING_PREV);             /*~ move.w $100106,$100B46 */
    // step: (second entry, the mode-0 step of master_view_position) lower by the view offsets
    QV_AT(0x00BA2C) SET_DW(0, qv_load_at<uint16_t>(rt, VIEW_UP));                    /*~ move.w $901E80,d0 */
    QV_AT(0x00BA32) SET_DW(0, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, HEIGHT_OFFSET), DW(0)));  /*~ add.w $100972,d0 */
    QV_AT(0x00BA38) qv_wr<uint16_t>(rt, CAM_Y, qv_sub<uint16_t>(c, DW(0), qv_rd<uint16_t>(rt, CAM_Y)));
                                                                                     /*~ sub.w d0,$100B08 */
    QV_FALL(LIST_ADD);
    QV_END(master_view_shift)
}
const uint32_t view_shift_cases[] = {0x00B9F0, 0x00B9F6, 0x00B9F8, 0x00B9FE, 0x00BA00, 0x00BA04,
                                     0x00BA06, 0x00BA0C, 0x00BA0E, 0x00BA12, 0x00BA14, 0x00BA1A,
                                     0x00BA22, 0x00BA2C, 0x00BA32, 0x00BA38};

uint32_t master_view_offset_rotate(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x00BBDE)
    // step: sine and cosine of the heading and the two tilt angles
    QV_AT(0x00BBDE) SET_DW(0, qv_load_at<uint16_t>(rt, 0x100B02));                   /*~ move.w $100B02,d0 */
    QV_AT(0x00BBE4) QV_JSR(0x00BBE4, 0x00BBEA, 0x02A238);                            /*~ jsr $02A238 */
    QV_AT(0x00BBEA) qv_wr<uint16_t>(rt, 0x100B64, qv_move<uint16_t>(c, DW(0)));      /*~ move.w d0,$100B64 */
    QV_AT(0x00BBF0) SET_DW(0, qv_load_at<uint16_t>(rt, 0x100B02));                   /*~ move.w $100B02,d0 */
    QV_AT(0x00BBF6) QV_JSR(0x00BBF6, 0x00BBFC, 0x02A234);                            /*~ jsr $02A234 */
    QV_AT(0x00BBFC) qv_wr<uint16_t>(rt, 0x100B66, qv_move<uint16_t>(c, DW(0)));      /*~ move.w d0,$100B66 */
    QV_AT(0x00BC02) SET_DW(0, qv_load_at<uint16_t>(rt, 0x100108));                   /*~ move.w $100108,d0 */
    QV_AT(0x00BC08) QV_JSR(0x00BC08, 0x00BC0E, 0x02A238);                            /*~ jsr $02A238 */
    QV_AT(0x00BC0E) qv_wr<uint16_t>(rt, 0x100B60, qv_move<uint16_t>(c, DW(0)));      /*~ move.w d0,$100B60 */
    QV_AT(0x00BC14) SET_DW(0, qv_load_at<uint16_t>(rt, 0x100108));                   /*~ move.w $100108,d0 */
    QV_AT(0x00BC1A) QV_JSR(0x00BC1A, 0x00BC20, 0x02A234);                            /*~ jsr $02A234 */
    QV_AT(0x00BC20) qv_wr<uint16_t>(rt, 0x100B62, qv_move<uint16_t>(c, DW(0)));      /*~ move.w d0,$100B62 */
    QV_AT(0x00BC26) SET_DW(0, qv_load_at<uint16_t>(rt, 0x10010A));                   /*~ move.w $10010A,d0 */
    QV_AT(0x00BC2C) QV_JSR(0x00BC2C, 0x00BC32, 0x02A238);                            /*~ jsr $02A238 */
    QV_AT(0x00BC32) qv_wr<uint16_t>(rt, 0x100B68, qv_move<uint16_t>(c, DW(0)));      /*~ move.w d0,$100B68 */
    QV_AT(0x00BC38) SET_DW(0, qv_load_at<uint16_t>(rt, 0x10010A));                   /*~ move.w $10010A,d0 */
    QV_AT(0x00BC3E) QV_JSR(0x00BC3E, 0x00BC44, 0x02A234);                            /*~ jsr $02A234 */
    QV_AT(0x00BC44) qv_wr<uint16_t>(rt, 0x100B6A, qv_move<uint16_t>(c, DW(0)));      /*~ move.w d0,$100B6A */
    // step: x: the offset turned by the heading and both tilts, halved
    QV_AT(0x00BC4A) SET_DW(0, qv_load_at<uint16_t>(rt, 0x100B62));                   /*~ move.w $100B62,d0 */
    QV_AT(0x00BC50) SET_D(0, qv_muls(c, qv_rd<uint16_t>(rt, 0x100B64), DW(0)));      /*~ muls $100B64,d0 */
    QV_AT(0x00BC56) SET_D(0, qv_swap(c, D(0)));                                      /*~ swap d0 */
    QV_AT(0x00BC58) SET_D(0, qv_muls(c, qv_rd<uint16_t>(rt, 0x901E82), DW(0)));      /*~ muls $901E82,d0 */
    QV_AT(0x00BC5E) SET_D(0, qv_add<uint32_t>(c, D(0), D(0)));                       /*~ add.l d0,d0 */
    QV_AT(0x00BC60) SET_D(0, qv_swap(c, D(0)));                                      /*~ swap d0 */
    QV_AT(0x00BC62) SET_DW(1, qv_load_at<uint16_t>(rt, 0x100B68));                   /*~ move.w $100B68,d1 */
    QV_AT(0x00BC68) SET_DW(1, qv_neg<uint16_t>(c, DW(1)));                           /*~ neg.w d1 */
    QV_AT(0x00BC6A) SET_D(1, qv_muls(c, qv_rd<uint16_t>(rt, 0x100B66), DW(1)));      /*~ muls $100B66,d1 */
    QV_AT(0x00BC70) SET_D(1, qv_swap(c, D(1)));                                      /*~ swap d1 */
    QV_AT(0x00BC72) SET_DW(2, qv_load_at<uint16_t>(rt, 0x100B60));                   /*~ move.w $100B60,d2 */
    QV_AT(0x00BC78) SET_D(2, qv_muls(c, qv_rd<uint16_t>(rt, 0x100B6A), DW(2)));      /*~ muls $100B6A,d2 */
    QV_AT(0x00BC7E) SET_D(2, qv_add<uint32_t>(c, D(2), D(2)));                       /*~ add.l d2,d2 */
    QV_AT(0x00BC80) SET_D(2, qv_swap(c, D(2)));                                      /*~ swap d2 */
    QV_AT(0x00BC82) SET_D(2, qv_muls(c, qv_rd<uint16_t>(rt, 0x100B64), DW(2)));      /*~ muls $100B64,d2 */
    QV_AT(0x00BC88) SET_D(2, qv_swap(c, D(2)));                                      /*~ swap d2 */
    QV_AT(0x00BC8A) SET_DW(1, qv_add<uint16_t>(c, DW(2), DW(1)));                    /*~ add.w d2,d1 */
    QV_AT(0x00BC8C) SET_D(1, qv_muls(c, qv_rd<uint16_t>(rt, 0x901E80), DW(1)));      /*~ muls $901E80,d1 */
    QV_AT(0x00BC92) SET_D(1, qv_swap(c, D(1)));                                      /*~ swap d1 */
    QV_AT(0x00BC94) SET_DW(0, qv_add<uint16_t>(c, DW(1), DW(0)));                    /*~ add.w d1,d0 */
    QV_AT(0x00BC96) SET_DW(0, qv_asr<uint16_t>(c, DW(0), 1));                        /*~ asr.w #1,d0 */
    QV_AT(0x00BC98) qv_wr<uint16_t>(rt, 0x100B06, qv_sub<uint16_t>(c, DW(0), qv_rd<uint16_t>(rt, 0x100B06)));  /*~ sub.w d0,$100B06 */
    // step: y: the vertical part, not halved
    QV_AT(0x00BC9E) SET_DW(0, qv_load_at<uint16_t>(rt, 0x100B60));                   /*~ move.w $100B60,d0 */
    QV_AT(0x00BCA4) SET_D(0, qv_muls(c, qv_rd<uint16_t>(rt, 0x901E82), DW(0)));      /*~ muls $901E82,d0 */
    QV_AT(0x00BCAA) SET_D(0, qv_swap(c, D(0)));                                      /*~ swap d0 */
    QV_AT(0x00BCAC) SET_DW(0, qv_neg<uint16_t>(c, DW(0)));                           /*~ neg.w d0 */
    QV_AT(0x00BCAE) SET_DW(1, qv_load_at<uint16_t>(rt, 0x100B62));                   /*~ move.w $100B62,d1 */
    QV_AT(0x00BCB4) SET_D(1, qv_muls(c, qv_rd<uint16_t>(rt, 0x100B6A), DW(1)));      /*~ muls $100B6A,d1 */
    QV_AT(0x00BCBA) SET_D(1, qv_swap(c, D(1)));                                      /*~ swap d1 */
    QV_AT(0x00BCBC) SET_D(1, qv_muls(c, qv_rd<uint16_t>(rt, 0x901E80), DW(1)));      /*~ muls $901E80,d1 */
    QV_AT(0x00BCC2) SET_D(1, qv_swap(c, D(1)));                                      /*~ swap d1 */
    QV_AT(0x00BCC4) SET_DW(0, qv_add<uint16_t>(c, DW(1), DW(0)));                    /*~ add.w d1,d0 */
    QV_AT(0x00BCC6) qv_wr<uint16_t>(rt, 0x100B08, qv_sub<uint16_t>(c, DW(0), qv_rd<uint16_t>(rt, 0x100B08)));  /*~ sub.w d0,$100B08 */
    // step: z: as x with the heading's cosine, halved
    QV_AT(0x00BCCC) SET_DW(0, qv_load_at<uint16_t>(rt, 0x100B62));                   /*~ move.w $100B62,d0 */
    QV_AT(0x00BCD2) SET_D(0, qv_muls(c, qv_rd<uint16_t>(rt, 0x100B66), DW(0)));      /*~ muls $100B66,d0 */
    QV_AT(0x00BCD8) SET_D(0, qv_swap(c, D(0)));                                      /*~ swap d0 */
    QV_AT(0x00BCDA) SET_D(0, qv_muls(c, qv_rd<uint16_t>(rt, 0x901E82), DW(0)));      /*~ muls $901E82,d0 */
    QV_AT(0x00BCE0) SET_D(0, qv_add<uint32_t>(c, D(0), D(0)));                       /*~ add.l d0,d0 */
    QV_AT(0x00BCE2) SET_D(0, qv_swap(c, D(0)));                                      /*~ swap d0 */
    QV_AT(0x00BCE4) SET_DW(1, qv_load_at<uint16_t>(rt, 0x100B68));                   /*~ move.w $100B68,d1 */
    QV_AT(0x00BCEA) SET_D(1, qv_muls(c, qv_rd<uint16_t>(rt, 0x100B64), DW(1)));      /*~ muls $100B64,d1 */
    QV_AT(0x00BCF0) SET_D(1, qv_swap(c, D(1)));                                      /*~ swap d1 */
    QV_AT(0x00BCF2) SET_DW(2, qv_load_at<uint16_t>(rt, 0x100B60));                   /*~ move.w $100B60,d2 */
    QV_AT(0x00BCF8) SET_D(2, qv_muls(c, qv_rd<uint16_t>(rt, 0x100B6A), DW(2)));      /*~ muls $100B6A,d2 */
    QV_AT(0x00BCFE) SET_D(2, qv_add<uint32_t>(c, D(2), D(2)));                       /*~ add.l d2,d2 */
    QV_AT(0x00BD00) SET_D(2, qv_swap(c, D(2)));                                      /*~ swap d2 */
    QV_AT(0x00BD02) SET_D(2, qv_muls(c, qv_rd<uint16_t>(rt, 0x100B66), DW(2)));      /*~ muls $100B66,d2 */
    QV_AT(0x00BD08) SET_D(2, qv_swap(c, D(2)));                                      /*~ swap d2 */
    QV_AT(0x00BD0A) SET_DW(1, qv_add<uint16_t>(c, DW(2), DW(1)));                    /*~ add.w d2,d1 */
    QV_AT(0x00BD0C) SET_D(1, qv_muls(c, qv_rd<uint16_t>(rt, 0x901E80), DW(1)));      /*~ muls $901E80,d1 */
    QV_AT(0x00BD12) SET_D(1, qv_swap(c, D(1)));                                      /*~ swap d1 */
    QV_AT(0x00BD14) SET_DW(0, qv_add<uint16_t>(c, DW(1), DW(0)));                    /*~ add.w d1,d0 */
    QV_AT(0x00BD16) SET_DW(0, qv_asr<uint16_t>(c, DW(0), 1));                        /*~ asr.w #1,d0 */
    QV_AT(0x00BD18) qv_wr<uint16_t>(rt, 0x100B0A, qv_add<uint16_t>(c, DW(0), qv_rd<uint16_t>(rt, 0x100B0A)));  /*~ add.w d0,$100B0A */
    QV_AT(0x00BD1E) QV_RTS(0x00BD1E);                                                // rts
    QV_END(master_view_offset_rotate)
}
const uint32_t offset_rotate_cases[] = {0x00BBDE, 0x00BBE4, 0x00BBEA, 0x00BBF0, 0x00BBF6, 0x00BBFC, 0x00BC02, 0x00BC08, 0x00BC0E, 0x00BC14, 0x00BC1A, 0x00BC20, 0x00BC26, 0x00BC2C, 0x00BC32, 0x00BC38, 0x00BC3E, 0x00BC44, 0x00BC4A, 0x00BC50, 0x00BC56, 0x00BC58, 0x00BC5E, 0x00BC60, 0x00BC62, 0x00BC68, 0x00BC6A, 0x00BC70, 0x00BC72, 0x00BC78, 0x00BC7E, 0x00BC80, 0x00BC82, 0x00BC88, 0x00BC8A, 0x00BC8C, 0x00BC92, 0x00BC94, 0x00BC96, 0x00BC98, 0x00BC9E, 0x00BCA4, 0x00BCAA, 0x00BCAC, 0x00BCAE, 0x00BCB4, 0x00BCBA, 0x00BCBC, 0x00BCC2, 0x00BCC4, 0x00BCC6, 0x00BCCC, 0x00BCD2, 0x00BCD8, 0x00BCDA, 0x00BCE0, 0x00BCE2, 0x00BCE4, 0x00BCEA, 0x00BCF0, 0x00BCF2, 0x00BCF8, 0x00BCFE, 0x00BD00, 0x00BD02, 0x00BD08, 0x00BD0A, 0x00BD0C, 0x00BD12, 0x00BD14, 0x00BD16, 0x00BD18, 0x00BD1E};

}  // namespace

extern const qv_fn_desc master_view_vehicle_fns[] = {
    {"master_view_from_vehicle", 0x00B6D0, 0x00B7A2, 48, master_view_from_vehicle, view_from_vehicle_cases,
     std::size(view_from_vehicle_cases)},
    {"master_dsp_bank_param", 0x00B938, 0x00B98A, 16, master_dsp_bank_param, bank_param_cases,
     std::size(bank_param_cases)},
    {"master_view_position", 0x00B98C, 0x00B9EC, 16, master_view_position, view_position_cases,
     std::size(view_position_cases)},
    {"master_view_shift", 0x00B9F0, 0x00BA38, 16, master_view_shift, view_shift_cases, std::size(view_shift_cases)},
    {"master_view_offset_rotate", 0x00BBDE, 0x00BD1E, 73, master_view_offset_rotate, offset_rotate_cases,
     std::size(offset_rotate_cases)},
};
extern const uint32_t master_view_vehicle_fns_n = std::size(master_view_vehicle_fns);
