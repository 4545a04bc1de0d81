// The result screen's count icons and window pair. Three icon rows show the
// master's counts 0x901D20/22/24 as one 16 x 16 icon per unit, appended
// straight to the sprite list (no global offsets). The window pair is clip
// windows 6 and 7, two boxes centred at x 360 and 664 and y 280 whose size
// follows the high words of the accumulators 0x10DB04 (width, at most 96) and
// 0x10DB08 (height, at most 288); 0x10DB0C says the pair is at full size.
#include <iterator>

#include "cpu68k/qv_kit.h"

namespace {

constexpr uint32_t row_shape = 0x10DB1E, row_y = 0x10DB20;
constexpr uint32_t list_entry = 0x109000, list_link = 0x109004, list_count = 0x109008;
constexpr uint32_t width_acc = 0x10DB04, height_acc = 0x10DB08, full_flag = 0x10DB0C, windows = 0x10DB0E;
constexpr uint32_t icon_row = 0x01006E, windows_store = 0x010166;

// move.w #<v>,(a0)+
inline void put_word(qv_rt& rt, qv_cpu& c, uint16_t v) {
    qv_wr<uint16_t>(rt, qv_a(c, 0), qv_move<uint16_t>(c, v));
    qv_set_a(c, 0, qv_a(c, 0) + 2);
}

uint32_t slave_count_icons_901d20(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x01001E)
    QV_AT(0x01001E) qv_move_at<uint16_t>(rt, row_shape, 0x3C4);              /*~ move.w #$3C4,$10DB1E.l */
    QV_AT(0x010026) qv_move_at<uint16_t>(rt, row_y, 0x1C0);                  /*~ move.w #$1C0,$10DB20.l */
    QV_AT(0x01002E) SET_DW(0, qv_load_at<uint16_t>(rt, 0x901D20));           /*~ move.w $901D20.l,d0 */
    QV_AT(0x010034) QV_JSR(0x010034, 0x010038, icon_row);                    /*~ bsr.w $1006E */
    QV_AT(0x010038) qv_move_at<uint16_t>(rt, row_shape, 0x3C5);              /*~ move.w #$3C5,$10DB1E.l */
    QV_AT(0x010040) qv_move_at<uint16_t>(rt, row_y, 0x1D0);                  /*~ move.w #$1D0,$10DB20.l */
    QV_AT(0x010048) SET_DW(0, qv_load_at<uint16_t>(rt, 0x901D22));           /*~ move.w $901D22.l,d0 */
    QV_AT(0x01004E) QV_JSR(0x01004E, 0x010052, icon_row);                    /*~ bsr.w $1006E */
    QV_AT(0x010052) qv_move_at<uint16_t>(rt, row_shape, 0x3C6);              /*~ move.w #$3C6,$10DB1E.l */
    QV_AT(0x01005A) qv_move_at<uint16_t>(rt, row_y, 0x1E0);                  /*~ move.w #$1E0,$10DB20.l */
    QV_AT(0x010062) SET_DW(0, qv_load_at<uint16_t>(rt, 0x901D24));           /*~ move.w $901D24.l,d0 */
    QV_AT(0x010068) QV_JSR(0x010068, 0x01006C, icon_row);                    /*~ bsr.w $1006E */
    QV_AT(0x01006C) QV_RTS(0x01006C);                                        // rts
    QV_END(slave_count_icons_901d20)
}

uint32_t slave_count_icon_row(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x01006E)
    QV_AT(0x01006E) qv_tst<uint16_t>(c, DW(0));                               /*~ tst.w d0 */
    QV_AT(0x010070) QV_BCC(qv_cond(c, QV_CC_EQ), 0x010070, 0x0100CC);        /*~ beq.w $100CC */
    QV_AT(0x010074) QV_BCC(qv_cond(c, QV_CC_MI), 0x010074, 0x0100CC);        /*~ bmi.w $100CC */
    QV_AT(0x010078) SET_DW(1, qv_move<uint16_t>(c, 0x210));                  /*~ move.w #$210,d1 */
    QV_AT(0x01007C) SET_DW(0, qv_sub<uint16_t>(c, 1, DW(0)));                /*~ subq.w #1,d0 */
    // step: one icon entry {shape, 0, x, y, 16, 16, 63, 0}, linked and counted
    QV_AT(0x01007E) SET_A(0, qv_load_at<uint32_t>(rt, list_entry));          /*~ movea.l $109000.l,a0 */
    QV_AT(0x010084) put_word(rt, c, qv_rd<uint16_t>(rt, row_shape));         /*~ move.w $10DB1E.l,(a0)+ */
    QV_AT(0x01008A) put_word(rt, c, 0);                                      /*~ move.w #0,(a0)+ */
    QV_AT(0x01008E) put_word(rt, c, DW(1));                                  /*~ move.w d1,(a0)+ */
    QV_AT(0x010090) put_word(rt, c, qv_rd<uint16_t>(rt, row_y));             /*~ move.w $10DB20.l,(a0)+ */
    QV_AT(0x010096) put_word(rt, c, 16);                                     /*~ move.w #16,(a0)+ */
    QV_AT(0x01009A) put_word(rt, c, 16);                                     /*~ move.w #16,(a0)+ */
    QV_AT(0x01009E) put_word(rt, c, 63);                                     /*~ move.w #63,(a0)+ */
    QV_AT(0x0100A2) put_word(rt, c, 0);                                      /*~ move.w #0,(a0)+ */
    QV_AT(0x0100A6) qv_wr<uint32_t>(rt, list_entry, qv_move<uint32_t>(c, A(0)));   /*~ move.l a0,$109000.l */
    QV_AT(0x0100AC) SET_A(0, qv_load_at<uint32_t>(rt, list_link));           /*~ movea.l $109004.l,a0 */
    QV_AT(0x0100B2) put_word(rt, c, qv_rd<uint16_t>(rt, list_count));        /*~ move.w $109008.l,(a0)+ */
    QV_AT(0x0100B8) qv_wr<uint32_t>(rt, list_link, qv_move<uint32_t>(c, A(0)));    /*~ move.l a0,$109004.l */
    QV_AT(0x0100BE) qv_addi_at<uint16_t>(rt, 1, list_count);                 /*~ addq.w #1,$109008.l */
    QV_AT(0x0100C4) SET_DW(1, qv_add<uint16_t>(c, 10, DW(1)));               /*~ addi.w #10,d1 */
    QV_AT(0x0100C8) QV_DBCC(QV_CC_F, 0, 0x0100C8, 0x01007E);                 /*~ dbra d0,$1007E */
    QV_AT(0x0100CC) QV_RTS(0x0100CC);                                        // rts
    QV_END(slave_count_icon_row)
}

uint32_t slave_result_windows(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x0100CE)
    QV_AT(0x0100CE) qv_clr_at<uint16_t>(rt, full_flag);                      /*~ clr.w $10DB0C.l */
    QV_AT(0x0100D4) SET_A(0, windows);                                       /*~ lea $10DB0E.l,a0 */
    // step: the horizontal bounds of both windows from the width w
    QV_AT(0x0100DA) SET_DW(0, qv_load_at<uint16_t>(rt, width_acc));          /*~ move.w $10DB04.l,d0 */
    QV_AT(0x0100E0) qv_cmp<uint16_t>(c, 96, DW(0));                          /*~ cmpi.w #96,d0 */
    QV_AT(0x0100E4) QV_BCC(qv_cond(c, QV_CC_MI), 0x0100E4, 0x010104);        /*~ bmi.w $10104 */
    QV_AT(0x0100E8) SET_DW(0, qv_move<uint16_t>(c, 312));                    /*~ move.w #312,d0 */
    QV_AT(0x0100EC) SET_DW(1, qv_move<uint16_t>(c, 408));                    /*~ move.w #408,d1 */
    QV_AT(0x0100F0) SET_DW(2, qv_move<uint16_t>(c, 616));                    /*~ move.w #616,d2 */
    QV_AT(0x0100F4) SET_DW(3, qv_move<uint16_t>(c, 712));                    /*~ move.w #712,d3 */
    QV_AT(0x0100F8) qv_move_at<uint16_t>(rt, full_flag, 0xFFFF);             /*~ move.w #$FFFF,$10DB0C.l */
    QV_AT(0x010100) QV_GOTO(0x010100, 0x010126);                             /*~ bra.w $10126 */
    QV_AT(0x010104) SET_DW(1, qv_move<uint16_t>(c, DW(0)));                  /*~ move.w d0,d1 */
    QV_AT(0x010106) SET_DW(2, qv_move<uint16_t>(c, DW(0)));                  /*~ move.w d0,d2 */
    QV_AT(0x010108) SET_DW(3, qv_move<uint16_t>(c, DW(0)));                  /*~ move.w d0,d3 */
    QV_AT(0x01010A) SET_DW(0, qv_lsr<uint16_t>(c, DW(0), 1));                /*~ lsr.w #1,d0 */
    QV_AT(0x01010C) SET_DW(1, qv_lsr<uint16_t>(c, DW(1), 1));                /*~ lsr.w #1,d1 */
    QV_AT(0x01010E) SET_DW(2, qv_lsr<uint16_t>(c, DW(2), 1));                /*~ lsr.w #1,d2 */
    QV_AT(0x010110) SET_DW(3, qv_lsr<uint16_t>(c, DW(3), 1));                /*~ lsr.w #1,d3 */
    QV_AT(0x010112) SET_DW(0, qv_sub<uint16_t>(c, 360, DW(0)));              /*~ subi.w #360,d0 */
    QV_AT(0x010116) SET_DW(0, qv_neg<uint16_t>(c, DW(0)));                   /*~ neg.w d0 */
    QV_AT(0x010118) SET_DW(1, qv_add<uint16_t>(c, 360, DW(1)));              /*~ addi.w #360,d1 */
    QV_AT(0x01011C) SET_DW(2, qv_sub<uint16_t>(c, 664, DW(2)));              /*~ subi.w #664,d2 */
    QV_AT(0x010120) SET_DW(2, qv_neg<uint16_t>(c, DW(2)));                   /*~ neg.w d2 */
    QV_AT(0x010122) SET_DW(3, qv_add<uint16_t>(c, 664, DW(3)));              /*~ addi.w #664,d3 */
    QV_AT(0x010126) qv_wr<uint16_t>(rt, A(0), qv_move<uint16_t>(c, DW(0)));  /*~ move.w d0,(a0) */
    QV_AT(0x010128) qv_wr<uint16_t>(rt, A(0) + 2, qv_move<uint16_t>(c, DW(1)));    /*~ move.w d1,2(a0) */
    QV_AT(0x01012C) qv_wr<uint16_t>(rt, A(0) + 8, qv_move<uint16_t>(c, DW(2)));    /*~ move.w d2,8(a0) */
    QV_AT(0x010130) qv_wr<uint16_t>(rt, A(0) + 10, qv_move<uint16_t>(c, DW(3)));   /*~ move.w d3,10(a0) */
    // step: the vertical bounds from the height h, stored by the routine that follows
    QV_AT(0x010134) SET_DW(0, qv_load_at<uint16_t>(rt, height_acc));         /*~ move.w $10DB08.l,d0 */
    QV_AT(0x01013A) qv_cmp<uint16_t>(c, 288, DW(0));                         /*~ cmpi.w #288,d0 */
    QV_AT(0x01013E) QV_BCC(qv_cond(c, QV_CC_MI), 0x01013E, 0x010156);        /*~ bmi.w $10156 */
    QV_AT(0x010142) SET_DW(0, qv_move<uint16_t>(c, 136));                    /*~ move.w #136,d0 */
    QV_AT(0x010146) SET_DW(1, qv_move<uint16_t>(c, 424));                    /*~ move.w #424,d1 */
    QV_AT(0x01014A) qv_move_at<uint16_t>(rt, full_flag, 0xFFFF);             /*~ move.w #$FFFF,$10DB0C.l */
    QV_AT(0x010152) QV_JMP(0x010152, windows_store);                         /*~ bra.w $10166 */
    QV_AT(0x010156) SET_DW(1, qv_move<uint16_t>(c, DW(0)));                  /*~ move.w d0,d1 */
    QV_AT(0x010158) SET_DW(0, qv_lsr<uint16_t>(c, DW(0), 1));                /*~ lsr.w #1,d0 */
    QV_AT(0x01015A) SET_DW(1, qv_lsr<uint16_t>(c, DW(1), 1));                /*~ lsr.w #1,d1 */
    QV_AT(0x01015C) SET_DW(0, qv_sub<uint16_t>(c, 280, DW(0)));              /*~ subi.w #280,d0 */
    QV_AT(0x010160) SET_DW(0, qv_neg<uint16_t>(c, DW(0)));                   /*~ neg.w d0 */
    QV_AT(0x010162) SET_DW(1, qv_add<uint16_t>(c, 280, DW(1)));              /*~ addi.w #280,d1 */
    QV_FALL(windows_store);
    QV_END(slave_result_windows)
}

uint32_t slave_result_windows_store(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x010166)
    QV_AT(0x010166) qv_wr<uint16_t>(rt, A(0) + 4, qv_move<uint16_t>(c, DW(0)));    /*~ move.w d0,4(a0) */
    QV_AT(0x01016A) qv_wr<uint16_t>(rt, A(0) + 12, qv_move<uint16_t>(c, DW(0)));   /*~ move.w d0,12(a0) */
    QV_AT(0x01016E) qv_wr<uint16_t>(rt, A(0) + 6, qv_move<uint16_t>(c, DW(1)));    /*~ move.w d1,6(a0) */
    QV_AT(0x010172) qv_wr<uint16_t>(rt, A(0) + 14, qv_move<uint16_t>(c, DW(1)));   /*~ move.w d1,14(a0) */
    // step: both windows to sprite RAM, two passes of four words
    QV_AT(0x010176) SET_A(1, 0x702430);                                      /*~ lea $702430.l,a1 */
    QV_AT(0x01017C) SET_DW(7, qv_move<uint16_t>(c, 1));                      /*~ move.w #1,d7 */
    QV_AT(0x010180) qv_wr<uint16_t>(rt, A(1), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0))));
                    SET_A(0, A(0) + 2); SET_A(1, A(1) + 2);                  /*~ move.w (a0)+,(a1)+ */
    QV_AT(0x010182) qv_wr<uint16_t>(rt, A(1), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0))));
                    SET_A(0, A(0) + 2); SET_A(1, A(1) + 2);                  /*~ move.w (a0)+,(a1)+ */
    QV_AT(0x010184) qv_wr<uint16_t>(rt, A(1), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0))));
                    SET_A(0, A(0) + 2); SET_A(1, A(1) + 2);                  /*~ move.w (a0)+,(a1)+ */
    QV_AT(0x010186) qv_wr<uint16_t>(rt, A(1), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0))));
                    SET_A(0, A(0) + 2); SET_A(1, A(1) + 2);                  /*~ move.w (a0)+,(a1)+ */
    QV_AT(0x010188) QV_DBCC(QV_CC_F, 7, 0x010188, 0x010180);                 /*~ dbra d7,$10180 */
    QV_AT(0x01018C) QV_RTS(0x01018C);                                        // rts
    QV_END(slave_result_windows_store)
}

uint32_t slave_empty_10192(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x010192)
    QV_AT(0x010192) QV_RTS(0x010192);                                        // rts
    QV_END(slave_empty_10192)
}

const uint32_t slave_count_icons_901d20_cases[] = {0x01001E, 0x010026, 0x01002E, 0x010034, 0x010038,
                                                   0x010040, 0x010048, 0x01004E, 0x010052, 0x01005A,
                                                   0x010062, 0x010068, 0x01006C};
const uint32_t slave_count_icon_row_cases[] = {
    0x01006E, 0x010070, 0x010074, 0x010078, 0x01007C, 0x01007E, 0x010084, 0x01008A, 0x01008E, 0x010090, 0x010096,
    0x01009A, 0x01009E, 0x0100A2, 0x0100A6, 0x0100AC, 0x0100B2, 0x0100B8, 0x0100BE, 0x0100C4, 0x0100C8, 0x0100CC};
const uint32_t slave_result_windows_cases[] = {
    0x0100CE, 0x0100D4, 0x0100DA, 0x0100E0, 0x0100E4, 0x0100E8, 0x0100EC, 0x0100F0, 0x0100F4, 0x0100F8, 0x010100,
    0x010104, 0x010106, 0x010108, 0x01010A, 0x01010C, 0x01010E, 0x010110, 0x010112, 0x010116, 0x010118, 0x01011C,
    0x010120, 0x010122, 0x010126, 0x010128, 0x01012C, 0x010130, 0x010134, 0x01013A, 0x01013E, 0x010142, 0x010146,
    0x01014A, 0x010152, 0x010156, 0x010158, 0x01015A, 0x01015C, 0x010160, 0x010162};
const uint32_t slave_result_windows_store_cases[] = {0x010166, 0x01016A, 0x01016E, 0x010172, 0x010176, 0x01017C,
                                                     0x010180, 0x010182, 0x010184, 0x010186, 0x010188, 0x01018C};
const uint32_t slave_empty_10192_cases[] = {0x010192};

}  // namespace

extern const qv_fn_desc slave_result_icons_fns[] = {
    {"slave_count_icons_901d20", 0x01001E, 0x01006C, 13, slave_count_icons_901d20, slave_count_icons_901d20_cases,
     std::size(slave_count_icons_901d20_cases)},
    {"slave_count_icon_row", 0x01006E, 0x0100CC, 22, slave_count_icon_row, slave_count_icon_row_cases,
     std::size(slave_count_icon_row_cases)},
    {"slave_result_windows", 0x0100CE, 0x010162, 41, slave_result_windows, slave_result_windows_cases,
     std::size(slave_result_windows_cases)},
    {"slave_result_windows_store", 0x010166, 0x01018C, 12, slave_result_windows_store,
     slave_result_windows_store_cases, std::size(slave_result_windows_store_cases)},
    {"slave_empty_10192", 0x010192, 0x010192, 1, slave_empty_10192, slave_empty_10192_cases,
     std::size(slave_empty_10192_cases)},
};
extern const uint32_t slave_result_icons_fns_n = std::size(slave_result_icons_fns);
