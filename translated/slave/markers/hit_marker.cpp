// The hit direction marker: a large animated sprite beside the own vehicle,
// pushed toward the object record the master named in 0x901AF0, for the 45
// frames after the master writes 46 to the countdown 0x902706. At 46 or more
// (a sign test of countdown - 46, so -32768..-32723 count as well) the shape
// is reset to 1003 and the count steps down without drawing; from 45 down to
// 1 (and any other negative count) the marker's direction, place, sprite and
// animation steps run; at 0 the countdown is written 0 again.
//
// The direction step takes the view-space vector of the record, its angle
// atan2(x, z), and the sector (angle >> 12) & 15 picks the x and z offsets
// and the attribute of the 8-byte entry at 0x1B972 + 8 * sector.
#include <iterator>

#include "cpu68k/qv_kit.h"

namespace {
constexpr uint32_t COUNTDOWN = 0x902706, SHAPE = 0x10FD20;
constexpr uint32_t DIR = 0x01B92A, PLACE = 0x01B8DE, DRAW = 0x01B870, ANIM = 0x01B8CA, RECORD_VEC = 0x01B9F2,
                   ATAN2 = 0x01F45E, DIR_TABLE = 0x01B972;
}  // namespace

uint32_t slave_marker_p(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x01B82E)
    QV_AT(0x01B82E) SET_DW(0, qv_load_at<uint16_t>(rt, COUNTDOWN));                       /*~ move.w $902706.l,d0 */
    QV_AT(0x01B834) QV_BCC(qv_cond(c, QV_CC_EQ), 0x01B834, 0x01B850);                     /*~ beq.w $1B850 */
    QV_AT(0x01B838) qv_cmp<uint16_t>(c, 46, DW(0));                                       /*~ cmpi.w #46,d0 */
    QV_AT(0x01B83C) QV_BCC(qv_cond(c, QV_CC_MI), 0x01B83C, 0x01B858);                     /*~ bmi.w $1B858 */
    // step: arming: the first shape, one step down, nothing drawn
    QV_AT(0x01B840) qv_move_at<uint16_t>(rt, SHAPE, 1003);                                /*~ move.w #1003,$10FD20.l */
    QV_AT(0x01B848) qv_subi_at<uint16_t>(rt, 1, COUNTDOWN);                               /*~ subq.w #1,$902706.l */
    QV_AT(0x01B84E) QV_RTS(0x01B84E);                                                     // rts
    // step: idle
    QV_AT(0x01B850) qv_clr_at<uint16_t>(rt, COUNTDOWN);                                   /*~ clr.w $902706.l */
    QV_AT(0x01B856) QV_RTS(0x01B856);                                                     // rts
    // step: showing: direction, place, sprite, animation, one step down
    QV_AT(0x01B858) QV_JSR(0x01B858, 0x01B85C, DIR);                                      /*~ bsr.w $1B92A */
    QV_AT(0x01B85C) QV_JSR(0x01B85C, 0x01B860, PLACE);                                    /*~ bsr.w $1B8DE */
    QV_AT(0x01B860) QV_JSR(0x01B860, 0x01B864, DRAW);                                     /*~ bsr.w $1B870 */
    QV_AT(0x01B864) QV_JSR(0x01B864, 0x01B868, ANIM);                                     /*~ bsr.w $1B8CA */
    QV_AT(0x01B868) qv_subi_at<uint16_t>(rt, 1, COUNTDOWN);                               /*~ subq.w #1,$902706.l */
    QV_AT(0x01B86E) QV_RTS(0x01B86E);                                                     // rts
    QV_END(slave_marker_p)
}

uint32_t slave_marker_p_dir(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x01B92A)
    QV_AT(0x01B92A) QV_JSR(0x01B92A, 0x01B92E, RECORD_VEC);                               /*~ bsr.w $1B9F2 */
    // step: the angle of (x, z) in view space
    QV_AT(0x01B92E) SET_DW(0, qv_load_at<uint16_t>(rt, 0x10FD2C));                        /*~ move.w $10FD2C.l,d0 */
    QV_AT(0x01B934) SET_DW(1, qv_load_at<uint16_t>(rt, 0x10FD30));                        /*~ move.w $10FD30.l,d1 */
    QV_AT(0x01B93A) SET_DW(1, qv_neg<uint16_t>(c, DW(1)));                                /*~ neg.w d1 */
    QV_AT(0x01B93C) QV_JSR(0x01B93C, 0x01B942, ATAN2);                                    /*~ jsr $1F45E.l */
    // step: the sector's table entry
    QV_AT(0x01B942) SET_D(1, qv_moveq(c, 12));                                            /*~ moveq #12,d1 */
    QV_AT(0x01B944) SET_DW(0, qv_lsr<uint16_t>(c, DW(0), DW(1) & 63));                    /*~ lsr.w d1,d0 */
    QV_AT(0x01B946) SET_D(0, qv_and<uint32_t>(c, 0x0000000F, D(0)));                      /*~ andi.l #$F,d0 */
    QV_AT(0x01B94C) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                         /*~ add.w d0,d0 */
    QV_AT(0x01B94E) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                         /*~ add.w d0,d0 */
    QV_AT(0x01B950) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                         /*~ add.w d0,d0 */
    QV_AT(0x01B952) SET_A(0, DIR_TABLE);                                                  /*~ lea $1B972(pc),a0 */
    QV_AT(0x01B956)                                                                       /*~ nop */
    QV_AT(0x01B958) qv_wr<uint16_t>(rt, 0x10FD26,
                                    qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 0, D(0), true))));
                                                                                          /*~ move.w 0(a0,d0.w),$10FD26.l */
    QV_AT(0x01B960) qv_wr<uint16_t>(rt, 0x10FD28,
                                    qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 2, D(0), true))));
                                                                                          /*~ move.w 2(a0,d0.w),$10FD28.l */
    QV_AT(0x01B968) qv_wr<uint16_t>(rt, 0x10FD2A,
                                    qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 4, D(0), true))));
                                                                                          /*~ move.w 4(a0,d0.w),$10FD2A.l */
    QV_AT(0x01B970) QV_RTS(0x01B970);                                                     // rts
    QV_END(slave_marker_p_dir)
}

namespace {
const uint32_t marker_p_cases[] = {0x01B82E, 0x01B834, 0x01B838, 0x01B83C, 0x01B840, 0x01B848, 0x01B84E, 0x01B850,
                                   0x01B856, 0x01B858, 0x01B85C, 0x01B860, 0x01B864, 0x01B868, 0x01B86E};
const uint32_t marker_p_dir_cases[] = {0x01B92A, 0x01B92E, 0x01B934, 0x01B93A, 0x01B93C, 0x01B942,
                                       0x01B944, 0x01B946, 0x01B94C, 0x01B94E, 0x01B950, 0x01B952,
                                       0x01B956, 0x01B958, 0x01B960, 0x01B968, 0x01B970};
}  // namespace

extern const qv_fn_desc slave_hit_marker_fns[] = {
    {"slave_marker_p", 0x01B82E, 0x01B86E, 15, slave_marker_p, marker_p_cases, std::size(marker_p_cases)},
    {"slave_marker_p_dir", 0x01B92A, 0x01B970, 17, slave_marker_p_dir, marker_p_dir_cases,
     std::size(marker_p_dir_cases)},
};
extern const uint32_t slave_hit_marker_fns_n = std::size(slave_hit_marker_fns);
