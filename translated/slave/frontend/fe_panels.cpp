// Backing panels: a sprite of shape 1107 drawn just before the sprite or the
// big-text row it backs. slave_panel_put draws it over a six-word descriptor
// (attribute 32, the global offsets added) and slave_sprite_put_panel then
// the descriptor's own sprite; slave_big_text_panel counts the glyph words of
// text n of the data-ROM table 0x8A6458 (up to the first word with bit 15
// set) and has slave_panel_bar draw a panel 25 pixels a glyph wide and 32
// high (attribute 48, no offsets) centred on the row.
#include <iterator>

#include "cpu68k/qv_kit.h"
#include "translated/slave/frontend/fe_list.h"

namespace {

constexpr uint32_t panel_save = 0x10D6DC, panel_flag = 0x10D6E0, panel_shape = 0x10D6E2;
constexpr uint32_t offset_x = 0x902702, offset_y = 0x902704;
constexpr uint32_t text_table = 0x8A6458;

// D0.w = (a1)+ plus the offset word; then D0 through (a0)+.
#define SLAVE_OFFSET_WORD(Q, P, OFF)                                                                          \
    QV_ATL(Q + 0x00, P##0) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1)))); SET_A(1, A(1) + 2);     \
                                                                                 /*~ move.w (a1)+,d0 */        \
    QV_ATL(Q + 0x02, P##2) SET_DW(0, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, OFF), DW(0)));                     \
                                                                                 /*~ add.w offset.l,d0 */      \
    QV_ATL(Q + 0x08, P##8) SLAVE_PUT(DW(0));                                     /*~ move.w d0,(a0)+ */
// (a1)+ through (a0)+.
#define SLAVE_COPY_A1() SLAVE_PUT(qv_rd<uint16_t>(rt, A(1))); SET_A(1, A(1) + 2)

uint32_t slave_sprite_put_panel(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x00728E)
    QV_AT(0x00728E) qv_wr<uint32_t>(rt, panel_save, qv_move<uint32_t>(c, A(1)));   /*~ move.l a1,$10D6DC.l */
    QV_AT(0x007294) QV_JSR(0x007294, 0x007298, 0x0072E8);                          // bsr.w $72E8
    QV_AT(0x007298) SET_A(1, qv_rd<uint32_t>(rt, panel_save));                     /*~ movea.l $10D6DC.l,a1 */
    QV_AT(0x00729E) SET_A(0, qv_rd<uint32_t>(rt, slave_list_entry));               /*~ movea.l $109000.l,a0 */
    QV_AT(0x0072A4) SLAVE_COPY_A1();                                               /*~ move.w (a1)+,(a0)+ */
    QV_AT(0x0072A6) SLAVE_PUT(0);                                                  /*~ move.w #0,(a0)+ */
    SLAVE_OFFSET_WORD(0x0072AA, lx, offset_x)
    SLAVE_OFFSET_WORD(0x0072B4, ly, offset_y)
    QV_AT(0x0072BE) SLAVE_COPY_A1();                                               /*~ move.w (a1)+,(a0)+ */
    QV_AT(0x0072C0) SLAVE_COPY_A1();                                               /*~ move.w (a1)+,(a0)+ */
    QV_AT(0x0072C2) SLAVE_COPY_A1();                                               /*~ move.w (a1)+,(a0)+ */
    QV_AT(0x0072C4) SLAVE_PUT(0);                                                  /*~ move.w #0,(a0)+ */
    SLAVE_LIST_UPDATE(0x0072C8, lu)
    QV_AT(0x0072E6) QV_RTS(0x0072E6);                                              // rts
    QV_END(slave_sprite_put_panel)
}

uint32_t slave_panel_put(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x0072E8)
    QV_AT(0x0072E8) SET_A(0, qv_rd<uint32_t>(rt, slave_list_entry));               /*~ movea.l $109000.l,a0 */
    QV_AT(0x0072EE) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1)))); SET_A(1, A(1) + 2);   /*~ move.w (a1)+,d0 */
    QV_AT(0x0072F0) SLAVE_PUT(1107);                                               /*~ move.w #1107,(a0)+ */
    QV_AT(0x0072F4) SLAVE_PUT(0);                                                  /*~ move.w #0,(a0)+ */
    SLAVE_OFFSET_WORD(0x0072F8, lx, offset_x)
    SLAVE_OFFSET_WORD(0x007302, ly, offset_y)
    QV_AT(0x00730C) SLAVE_COPY_A1();                                               /*~ move.w (a1)+,(a0)+ */
    QV_AT(0x00730E) SLAVE_COPY_A1();                                               /*~ move.w (a1)+,(a0)+ */
    QV_AT(0x007310) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1)))); SET_A(1, A(1) + 2);   /*~ move.w (a1)+,d0 */
    QV_AT(0x007312) SLAVE_PUT(32);                                                 /*~ move.w #32,(a0)+ */
    QV_AT(0x007316) SLAVE_PUT(0);                                                  /*~ move.w #0,(a0)+ */
    SLAVE_LIST_UPDATE(0x00731A, lu)
    QV_AT(0x007338) QV_RTS(0x007338);                                              // rts
    QV_END(slave_panel_put)
}

uint32_t slave_big_text_panel(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x0073CE)
    QV_AT(0x0073CE) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1)))); SET_A(1, A(1) + 2);   /*~ move.w (a1)+,d0 */
    QV_AT(0x0073D0) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                  /*~ add.w d0,d0 */
    QV_AT(0x0073D2) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                  /*~ add.w d0,d0 */
    QV_AT(0x0073D4) SET_A(0, text_table);                                          /*~ lea $8A6458.l,a0 */
    QV_AT(0x0073DA) SET_A(0, qv_rd<uint32_t>(rt, qv_ea_idx(A(0), 0, D(0), true)));  /*~ movea.l 0(a0,d0.w),a0 */
    QV_AT(0x0073DE) SET_A(0, A(0) + 0x800000);                                     /*~ adda.l #$800000,a0 */
    QV_AT(0x0073E4) SET_DW(0, qv_clr<uint16_t>(c));                                // clr.w d0
    // step: count the glyph words up to the end word
    QV_AT(0x0073E6) qv_tst<uint16_t>(c, qv_rd<uint16_t>(rt, A(0))); SET_A(0, A(0) + 2);   /*~ tst.w (a0)+ */
    QV_AT(0x0073E8) QV_BCC(qv_cond(c, QV_CC_MI), 0x0073E8, 0x0073F0);              /*~ bmi.w $73F0 */
    QV_AT(0x0073EC) SET_DW(0, qv_add<uint16_t>(c, 1, DW(0)));                      /*~ addq.w #1,d0 */
    QV_AT(0x0073EE) QV_GOTO(0x0073EE, 0x0073E6);                                   /*~ bra.s $73E6 */
    // step: width and x of the panel
    QV_AT(0x0073F0) SET_D(0, qv_mulu(c, 25, DW(0)));                               /*~ mulu.w #25,d0 */
    QV_AT(0x0073F4) SET_DW(1, qv_move<uint16_t>(c, DW(0)));                        /*~ move.w d0,d1 */
    QV_AT(0x0073F6) SET_DW(1, qv_lsr<uint16_t>(c, DW(1), 1));                      /*~ lsr.w #1,d1 */
    QV_AT(0x0073F8) SET_DW(1, qv_sub<uint16_t>(c, 12, DW(1)));                     /*~ subi.w #12,d1 */
    QV_AT(0x0073FC) SET_DW(1, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, A(1)), DW(1))); SET_A(1, A(1) + 2);   /*~ add.w (a1)+,d1 */
    QV_AT(0x0073FE) QV_JSR(0x0073FE, 0x007402, 0x007404);                          // bsr.w $7404
    QV_AT(0x007402) QV_RTS(0x007402);                                              // rts
    QV_END(slave_big_text_panel)
}

// slave_panel_flag is tested, but both outcomes store the same shape.
uint32_t slave_panel_bar(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x007404)
    QV_AT(0x007404) qv_move_at<uint16_t>(rt, panel_shape, 1107);                  /*~ move.w #1107,$10D6E2.l */
    QV_AT(0x00740C) qv_tst_at<uint16_t>(rt, panel_flag);                          /*~ tst.w $10D6E0.l */
    QV_AT(0x007412) QV_BCC(qv_cond(c, QV_CC_EQ), 0x007412, 0x00741E);             /*~ beq.w $741E */
    QV_AT(0x007416) qv_move_at<uint16_t>(rt, panel_shape, 1107);                  /*~ move.w #1107,$10D6E2.l */
    QV_AT(0x00741E) SET_A(0, qv_rd<uint32_t>(rt, slave_list_entry));              /*~ movea.l $109000.l,a0 */
    QV_AT(0x007424) SLAVE_PUT(qv_load_at<uint16_t>(rt, panel_shape));             /*~ move.w $10D6E2.l,(a0)+ */
    QV_AT(0x00742A) SLAVE_PUT(0);                                                 /*~ move.w #0,(a0)+ */
    QV_AT(0x00742E) SLAVE_PUT(DW(1));                                             /*~ move.w d1,(a0)+ */
    QV_AT(0x007430) SLAVE_COPY_A1();                                              /*~ move.w (a1)+,(a0)+ */
    QV_AT(0x007432) SLAVE_PUT(DW(0));                                             /*~ move.w d0,(a0)+ */
    QV_AT(0x007434) SLAVE_PUT(32);                                                /*~ move.w #32,(a0)+ */
    QV_AT(0x007438) SLAVE_PUT(48);                                                /*~ move.w #48,(a0)+ */
    QV_AT(0x00743C) SLAVE_PUT(0);                                                 /*~ move.w #0,(a0)+ */
    SLAVE_LIST_UPDATE(0x007440, lu)
    QV_AT(0x00745E) QV_RTS(0x00745E);                                             // rts
    QV_END(slave_panel_bar)
}
#undef SLAVE_OFFSET_WORD
#undef SLAVE_COPY_A1

#define UPD(Q) Q + 0x00, Q + 0x06, Q + 0x0C, Q + 0x12, Q + 0x18
const uint32_t slave_sprite_put_panel_cases[] = {
    0x00728E, 0x007294, 0x007298, 0x00729E, 0x0072A4, 0x0072A6, 0x0072AA, 0x0072AC, 0x0072B2, 0x0072B4, 0x0072B6,
    0x0072BC, 0x0072BE, 0x0072C0, 0x0072C2, 0x0072C4, UPD(0x0072C8), 0x0072E6};
const uint32_t slave_panel_put_cases[] = {0x0072E8, 0x0072EE, 0x0072F0, 0x0072F4, 0x0072F8, 0x0072FA, 0x007300,
                                          0x007302, 0x007304, 0x00730A, 0x00730C, 0x00730E, 0x007310, 0x007312,
                                          0x007316, UPD(0x00731A), 0x007338};
const uint32_t slave_big_text_panel_cases[] = {0x0073CE, 0x0073D0, 0x0073D2, 0x0073D4, 0x0073DA, 0x0073DE,
                                               0x0073E4, 0x0073E6, 0x0073E8, 0x0073EC, 0x0073EE, 0x0073F0,
                                               0x0073F4, 0x0073F6, 0x0073F8, 0x0073FC, 0x0073FE, 0x007402};
const uint32_t slave_panel_bar_cases[] = {0x007404, 0x00740C, 0x007412, 0x007416, 0x00741E, 0x007424, 0x00742A,
                                          0x00742E, 0x007430, 0x007432, 0x007434, 0x007438, 0x00743C, UPD(0x007440),
                                          0x00745E};
#undef UPD

}  // namespace

extern const qv_fn_desc slave_fe_panels_fns[] = {
    {"slave_sprite_put_panel", 0x00728E, 0x0072E6, 22, slave_sprite_put_panel, slave_sprite_put_panel_cases,
     std::size(slave_sprite_put_panel_cases)},
    {"slave_panel_put", 0x0072E8, 0x007338, 21, slave_panel_put, slave_panel_put_cases,
     std::size(slave_panel_put_cases)},
    {"slave_big_text_panel", 0x0073CE, 0x007402, 18, slave_big_text_panel, slave_big_text_panel_cases,
     std::size(slave_big_text_panel_cases)},
    {"slave_panel_bar", 0x007404, 0x00745E, 19, slave_panel_bar, slave_panel_bar_cases,
     std::size(slave_panel_bar_cases)},
};
extern const uint32_t slave_fe_panels_fns_n = std::size(slave_fe_panels_fns);
