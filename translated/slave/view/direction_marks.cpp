// The direction marks: a 3 x 3 dot in the plan view around (512, 102) for
// each present ground object, turned by the heading and scaled like the
// radar blips: the sixteen records of 0x906000 (shape 927), the single
// record 0x906400 (shape 928) and the first four records of 0x906200 (shape
// 929 or 938, every 4 frames). The dots of 0x906000 leave their place in
// 0x101204/0x101206, so the last one in range stays there. Display mode 2
// (0x901C2E) shows the dots in frames 0-17 of every 64.
#include <iterator>

#include "cpu68k/qv_kit.h"
#include "translated/slave/view/plan_view.h"

namespace {

constexpr uint32_t MARKS_A = 0x014B3C, MARKS_SINGLE = 0x014B88, MARKS_B = 0x014BC6, MARK_PUT = 0x014C2A,
                   MARK_PLOT = 0x014C76, RTS_14D4A = 0x014D4A, RTS_14D6E = 0x014D6E, SINCOS = 0x01F43C;
constexpr uint32_t MODE = 0x901C2E, FRAME = 0x100006, HEADING = 0x900806, CAMERA_X = 0x900808,
                   CAMERA_Z = 0x90080C, TABLE_A = 0x906000, SINGLE = 0x906400, TABLE_B = 0x906200;
constexpr uint32_t DOT_SHAPE = 0x10EAF0, DOT_X = 0x10EAF2, DOT_Y = 0x10EAF4, SCR_X = 0x10EAF6, SCR_Y = 0x10EAF8,
                   REMEMBER = 0x10EAFA, LAST_X = 0x101204, LAST_Y = 0x101206;

}  // namespace

uint32_t slave_direction_marks(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x014AF6)
    QV_AT(0x014AF6) QV_JSR(0x014AF6, 0x014AFC, RTS_14D4A);                                /*~ jsr $14D4A */
    QV_AT(0x014AFC) qv_cmpi_at<uint16_t>(rt, 2, MODE);                                    /*~ cmpi.w #2,$901C2E */
    QV_AT(0x014B04) QV_BCC(qv_cond(c, QV_CC_NE), 0x014B04, 0x014B28);                     /*~ bne.s $14B28 */
    // step: mode 2: the dots in frames 0-17 of every 64
    QV_AT(0x014B06) SET_D(0, qv_moveq(c, 0));                                             /*~ moveq #0,d0 */
    QV_AT(0x014B08) SET_DW(0, qv_load_at<uint16_t>(rt, FRAME));                           /*~ move.w $100006,d0 */
    QV_AT(0x014B0E) SET_DW(0, qv_and<uint16_t>(c, 63, DW(0)));                            /*~ andi.w #63,d0 */
    QV_AT(0x014B12) qv_cmp<uint16_t>(c, 18, DW(0));                                       /*~ cmpi.w #18,d0 */
    QV_AT(0x014B16) QV_BCC(qv_cond(c, QV_CC_CC), 0x014B16, 0x014B34);                     /*~ bcc.s $14B34 */
    QV_AT(0x014B18) QV_JSR(0x014B18, 0x014B1C, MARKS_A);                                  /*~ bsr.w $14B3C */
    QV_AT(0x014B1C) QV_JSR(0x014B1C, 0x014B20, MARKS_SINGLE);                             /*~ bsr.w $14B88 */
    QV_AT(0x014B20) QV_JSR(0x014B20, 0x014B24, MARKS_B);                                  /*~ bsr.w $14BC6 */
    QV_AT(0x014B24) QV_GOTO(0x014B24, 0x014B34);                                          /*~ bra.w $14B34 */
    QV_AT(0x014B28) QV_JSR(0x014B28, 0x014B2C, MARKS_A);                                  /*~ bsr.w $14B3C */
    QV_AT(0x014B2C) QV_JSR(0x014B2C, 0x014B30, MARKS_SINGLE);                             /*~ bsr.w $14B88 */
    QV_AT(0x014B30) QV_JSR(0x014B30, 0x014B34, MARKS_B);                                  /*~ bsr.w $14BC6 */
    QV_AT(0x014B34) QV_JSR(0x014B34, 0x014B3A, RTS_14D6E);                                /*~ jsr $14D6E */
    QV_AT(0x014B3A) QV_RTS(0x014B3A);                                                     // rts
    QV_END(slave_direction_marks)
}

uint32_t slave_direction_marks_a(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x014B3C)
    QV_AT(0x014B3C) SET_A(6, TABLE_A);                                                    /*~ lea $906000,a6 */
    QV_AT(0x014B42) SET_D(6, qv_moveq(c, 0));                                             /*~ moveq #0,d6 */
    QV_AT(0x014B44) SET_DW(7, qv_move<uint16_t>(c, 15));                                  /*~ move.w #15,d7 */
    // step: the present records of the sixteen
    QV_AT(0x014B48) qv_tst<uint16_t>(c, slave_walk_w(rt, c, 4));                          /*~ tst.w 4(a6,d6.w) */
    QV_AT(0x014B4C) QV_BCC(qv_cond(c, QV_CC_EQ), 0x014B4C, 0x014B7E);                     /*~ beq.s $14B7E */
    SLAVE_PLAN_RELATIVE(0x014B4E, m14b4e)
    QV_AT(0x014B68) qv_move_at<uint16_t>(rt, DOT_SHAPE, 927);                             /*~ move.w #927,$10EAF0 */
    QV_AT(0x014B70) qv_move_at<uint16_t>(rt, REMEMBER, 0xFFFF);                           /*~ move.w #$FFFF,$10EAFA */
    QV_AT(0x014B78) QV_JSR(0x014B78, 0x014B7E, MARK_PLOT);                                /*~ jsr $14C76 */
    QV_AT(0x014B7E) SET_DW(6, qv_add<uint16_t>(c, 16, DW(6)));                            /*~ addi.w #16,d6 */
    QV_AT(0x014B82) QV_DBCC(QV_CC_F, 7, 0x014B82, 0x014B48);                              /*~ dbf d7,$14B48 */
    QV_AT(0x014B86) QV_RTS(0x014B86);                                                     // rts
    QV_END(slave_direction_marks_a)
}

uint32_t slave_direction_marks_single(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x014B88)
    QV_AT(0x014B88) qv_tst_at<uint16_t>(rt, SINGLE);                                      /*~ tst.w $906400 */
    QV_AT(0x014B8E) QV_BCC(qv_cond(c, QV_CC_EQ), 0x014B8E, 0x014BC4);                     /*~ beq.s $14BC4 */
    QV_AT(0x014B90) SET_DW(2, qv_load_at<uint16_t>(rt, SINGLE + 2));                      /*~ move.w $906402,d2 */
    QV_AT(0x014B96) SET_DW(2, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, CAMERA_X), DW(2))); /*~ sub.w $900808,d2 */
    QV_AT(0x014B9C) SET_DW(2, qv_add<uint16_t>(c, DW(2), DW(2)));                         /*~ add.w d2,d2 */
    QV_AT(0x014B9E) SET_DW(3, qv_load_at<uint16_t>(rt, SINGLE + 4));                      /*~ move.w $906404,d3 */
    QV_AT(0x014BA4) SET_DW(3, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, CAMERA_Z), DW(3))); /*~ sub.w $90080C,d3 */
    QV_AT(0x014BAA) SET_DW(3, qv_add<uint16_t>(c, DW(3), DW(3)));                         /*~ add.w d3,d3 */
    QV_AT(0x014BAC) SET_DW(3, qv_neg<uint16_t>(c, DW(3)));                                /*~ neg.w d3 */
    QV_AT(0x014BAE) qv_move_at<uint16_t>(rt, DOT_SHAPE, 928);                             /*~ move.w #928,$10EAF0 */
    QV_AT(0x014BB6) qv_move_at<uint16_t>(rt, REMEMBER, 0);                                /*~ move.w #0,$10EAFA */
    QV_AT(0x014BBE) QV_JSR(0x014BBE, 0x014BC4, MARK_PLOT);                                /*~ jsr $14C76 */
    QV_AT(0x014BC4) QV_RTS(0x014BC4);                                                     // rts
    QV_END(slave_direction_marks_single)
}

uint32_t slave_direction_marks_b(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x014BC6)
    QV_AT(0x014BC6) SET_A(6, TABLE_B);                                                    /*~ lea $906200,a6 */
    QV_AT(0x014BCC) SET_DW(6, qv_move<uint16_t>(c, 0));                                   /*~ move.w #0,d6 */
    QV_AT(0x014BD0) SET_DW(7, qv_move<uint16_t>(c, 3));                                   /*~ move.w #3,d7 */
    // step: the present records of the first four
    QV_AT(0x014BD4) qv_tst<uint16_t>(c, slave_walk_w(rt, c, 4));                          /*~ tst.w 4(a6,d6.w) */
    QV_AT(0x014BD8) QV_BCC(qv_cond(c, QV_CC_EQ), 0x014BD8, 0x014C20);                     /*~ beq.w $14C20 */
    SLAVE_PLAN_RELATIVE(0x014BDC, m14bdc)
    // step: shape 929 while bit 2 of the frame byte is set, else 938
    QV_AT(0x014BF6) SET_D(0, qv_move<uint32_t>(c, 938));                                  /*~ move.l #938,d0 */
    QV_AT(0x014BFC) qv_btst_at(rt, 2, FRAME + 1);                                         /*~ btst #2,$100007 */
    QV_AT(0x014C04) QV_BCC(qv_cond(c, QV_CC_EQ), 0x014C04, 0x014C0C);                     /*~ beq.s $14C0C */
    QV_AT(0x014C06) SET_D(0, qv_move<uint32_t>(c, 929));                                  /*~ move.l #929,d0 */
    QV_AT(0x014C0C) qv_wr<uint16_t>(rt, DOT_SHAPE, qv_move<uint16_t>(c, DW(0)));          /*~ move.w d0,$10EAF0 */
    QV_AT(0x014C12) qv_move_at<uint16_t>(rt, REMEMBER, 0);                                /*~ move.w #0,$10EAFA */
    QV_AT(0x014C1A) QV_JSR(0x014C1A, 0x014C20, MARK_PLOT);                                /*~ jsr $14C76 */
    QV_AT(0x014C20) SET_DW(6, qv_add<uint16_t>(c, 16, DW(6)));                            /*~ addi.w #16,d6 */
    QV_AT(0x014C24) QV_DBCC(QV_CC_F, 7, 0x014C24, 0x014BD4);                              /*~ dbf d7,$14BD4 */
    QV_AT(0x014C28) QV_RTS(0x014C28);                                                     // rts
    QV_END(slave_direction_marks_b)
}

uint32_t slave_direction_mark_plot(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x014C76)
    QV_AT(0x014C76) SET_DW(0, qv_load_at<uint16_t>(rt, HEADING));                         /*~ move.w $900806,d0 */
    QV_AT(0x014C7C) QV_JSR(0x014C7C, 0x014C82, SINCOS);                                   /*~ jsr $1F43C */
    // step: range: the sum of the squares below 0x6400000
    QV_AT(0x014C82) SET_DW(4, qv_move<uint16_t>(c, DW(2)));                               /*~ move.w d2,d4 */
    QV_AT(0x014C84) SET_D(4, qv_muls(c, DW(4), DW(4)));                                   /*~ muls.w d4,d4 */
    QV_AT(0x014C86) qv_wr<uint32_t>(rt, SCR_X, qv_move<uint32_t>(c, D(4)));               /*~ move.l d4,$10EAF6 */
    QV_AT(0x014C8C) SET_D(5, qv_moveq(c, 0));                                             /*~ moveq #0,d5 */
    QV_AT(0x014C8E) SET_DW(5, qv_move<uint16_t>(c, DW(3)));                               /*~ move.w d3,d5 */
    QV_AT(0x014C90) SET_D(5, qv_muls(c, DW(5), DW(5)));                                   /*~ muls.w d5,d5 */
    QV_AT(0x014C92) SET_D(5, qv_add<uint32_t>(c, qv_rd<uint32_t>(rt, SCR_X), D(5)));      /*~ add.l $10EAF6,d5 */
    QV_AT(0x014C98) qv_cmp<uint32_t>(c, SLAVE_PLAN_RANGE, D(5));                          /*~ cmpi.l #$6400000,d5 */
    QV_AT(0x014C9E) QV_BCC(qv_cond(c, QV_CC_CC), 0x014C9E, 0x014D48);                     /*~ bcc.w $14D48 */
    // step: turned by the heading, scaled, placed around (512, 102)
    SLAVE_PLAN_TURN(0x014CA2, m14ca2, 0, 1, 4, SCR_X, SCR_Y)
    QV_AT(0x014CD8) SET_DW(4, qv_load_at<uint16_t>(rt, SCR_X));                           /*~ move.w $10EAF6,d4 */
    QV_AT(0x014CDE) SET_D(4, qv_muls(c, 550, DW(4)));                                     /*~ muls.w #550,d4 */
    QV_AT(0x014CE2) SET_D(4, qv_swap(c, D(4)));                                           /*~ swap d4 */
    QV_AT(0x014CE4) qv_wr<uint16_t>(rt, SCR_X, qv_move<uint16_t>(c, DW(4)));              /*~ move.w d4,$10EAF6 */
    QV_AT(0x014CEA) SET_DW(4, qv_load_at<uint16_t>(rt, SCR_Y));                           /*~ move.w $10EAF8,d4 */
    QV_AT(0x014CF0) SET_D(4, qv_muls(c, 652, DW(4)));                                     /*~ muls.w #652,d4 */
    QV_AT(0x014CF4) SET_D(4, qv_swap(c, D(4)));                                           /*~ swap d4 */
    QV_AT(0x014CF6) qv_wr<uint16_t>(rt, SCR_Y, qv_move<uint16_t>(c, DW(4)));              /*~ move.w d4,$10EAF8 */
    QV_AT(0x014CFC) qv_neg_at<uint16_t>(rt, SCR_Y);                                       /*~ neg.w $10EAF8 */
    QV_AT(0x014D02) qv_addi_at<uint16_t>(rt, 512, SCR_X);                                 /*~ addi.w #512,$10EAF6 */
    QV_AT(0x014D0A) qv_addi_at<uint16_t>(rt, 102, SCR_Y);                                 /*~ addi.w #102,$10EAF8 */
    QV_AT(0x014D12) qv_copy_at<uint16_t>(rt, SCR_X, DOT_X);                               /*~ move.w $10EAF6,$10EAF2 */
    QV_AT(0x014D1C) qv_copy_at<uint16_t>(rt, SCR_Y, DOT_Y);                               /*~ move.w $10EAF8,$10EAF4 */
    // step: the records of 0x906000 leave their place in 0x101204/0x101206
    QV_AT(0x014D26) qv_tst_at<uint16_t>(rt, REMEMBER);                                    /*~ tst.w $10EAFA */
    QV_AT(0x014D2C) QV_BCC(qv_cond(c, QV_CC_EQ), 0x014D2C, 0x014D42);                     /*~ beq.s $14D42 */
    QV_AT(0x014D2E) qv_copy_at<uint16_t>(rt, DOT_X, LAST_X);                              /*~ move.w $10EAF2,$101204 */
    QV_AT(0x014D38) qv_copy_at<uint16_t>(rt, DOT_Y, LAST_Y);                              /*~ move.w $10EAF4,$101206 */
    QV_AT(0x014D42) QV_JSR(0x014D42, 0x014D48, MARK_PUT);                                 /*~ jsr $14C2A */
    QV_AT(0x014D48) QV_RTS(0x014D48);                                                     // rts
    QV_END(slave_direction_mark_plot)
}

namespace {
const uint32_t slave_direction_marks_cases[] = {
    0x014AF6, 0x014AFC, 0x014B04, 0x014B06, 0x014B08, 0x014B0E, 0x014B12, 0x014B16, 0x014B18, 0x014B1C, 0x014B20,
    0x014B24, 0x014B28, 0x014B2C, 0x014B30, 0x014B34, 0x014B3A,
};
const uint32_t slave_direction_marks_a_cases[] = {
    0x014B3C, 0x014B42, 0x014B44, 0x014B48, 0x014B4C, 0x014B4E, 0x014B52, 0x014B58, 0x014B5A, 0x014B5E, 0x014B64,
    0x014B66, 0x014B68, 0x014B70, 0x014B78, 0x014B7E, 0x014B82, 0x014B86,
};
const uint32_t slave_direction_marks_single_cases[] = {
    0x014B88, 0x014B8E, 0x014B90, 0x014B96, 0x014B9C, 0x014B9E, 0x014BA4, 0x014BAA, 0x014BAC, 0x014BAE, 0x014BB6,
    0x014BBE, 0x014BC4,
};
const uint32_t slave_direction_marks_b_cases[] = {
    0x014BC6, 0x014BCC, 0x014BD0, 0x014BD4, 0x014BD8, 0x014BDC, 0x014BE0, 0x014BE6, 0x014BE8, 0x014BEC, 0x014BF2,
    0x014BF4, 0x014BF6, 0x014BFC, 0x014C04, 0x014C06, 0x014C0C, 0x014C12, 0x014C1A, 0x014C20, 0x014C24, 0x014C28,
};
const uint32_t slave_direction_mark_plot_cases[] = {
    0x014C76, 0x014C7C, 0x014C82, 0x014C84, 0x014C86, 0x014C8C, 0x014C8E, 0x014C90, 0x014C92, 0x014C98, 0x014C9E,
    0x014CA2, 0x014CA4, 0x014CA6, 0x014CA8, 0x014CAE, 0x014CB0, 0x014CB2, 0x014CB4, 0x014CBA, 0x014CC0, 0x014CC2,
    0x014CC4, 0x014CC6, 0x014CCC, 0x014CCE, 0x014CD0, 0x014CD2, 0x014CD8, 0x014CDE, 0x014CE2, 0x014CE4, 0x014CEA,
    0x014CF0, 0x014CF4, 0x014CF6, 0x014CFC, 0x014D02, 0x014D0A, 0x014D12, 0x014D1C, 0x014D26, 0x014D2C, 0x014D2E,
    0x014D38, 0x014D42, 0x014D48,
};
}  // namespace

extern const qv_fn_desc slave_direction_marks_fns[] = {
    {"slave_direction_marks", 0x014AF6, 0x014B3A, 17, slave_direction_marks, slave_direction_marks_cases,
     std::size(slave_direction_marks_cases)},
    {"slave_direction_marks_a", 0x014B3C, 0x014B86, 18, slave_direction_marks_a, slave_direction_marks_a_cases,
     std::size(slave_direction_marks_a_cases)},
    {"slave_direction_marks_single", 0x014B88, 0x014BC4, 13, slave_direction_marks_single,
     slave_direction_marks_single_cases, std::size(slave_direction_marks_single_cases)},
    {"slave_direction_marks_b", 0x014BC6, 0x014C28, 22, slave_direction_marks_b, slave_direction_marks_b_cases,
     std::size(slave_direction_marks_b_cases)},
    {"slave_direction_mark_plot", 0x014C76, 0x014D48, 47, slave_direction_mark_plot,
     slave_direction_mark_plot_cases, std::size(slave_direction_mark_plot_cases)},
};
extern const uint32_t slave_direction_marks_fns_n = std::size(slave_direction_marks_fns);
