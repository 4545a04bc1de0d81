// The parts of the projected marker P: the turned vector of the record that
// the master names in 0x901AF0, the projection of P moved by the sector
// offset (no off-screen test), the 192 x 192 sprite while the view toggle
// 0x901F08 is set, the shape step without a limit; and the sector table
// 0x1B972 as the instructions its words decode to (data, never run).
#include <iterator>

#include "cpu68k/exec68k.h"
#include "cpu68k/qv_kit.h"
#include "translated/slave/markers/marker_place.h"
#include "translated/slave/services/sprite_append.h"

namespace {

constexpr uint32_t PERSPECTIVE = 0x01C18A, ROTATE3 = 0x01AD16;
constexpr uint32_t SHAPE = 0x10FD20, SCREEN_X = 0x10FD22, SCREEN_Y = 0x10FD24, OFFSET_X = 0x10FD26,
                   OFFSET_Z = 0x10FD28, ATTR = 0x10FD2A, TURNED = 0x10FD2C;
constexpr uint32_t VIEW_TOGGLE = 0x901F08, RECORD_OFFSET = 0x901AF0, RECORDS = 0x904000;
constexpr uint32_t HEADING = 0x900806, CAM_X = 0x900808, CAM_Y = 0x90080A, CAM_Z = 0x90080C;
constexpr uint32_t REL_X = 0x107006, REL_Y = 0x107008, REL_Z = 0x10700A, ROT_X = 0x107040, POINT_P = 0x107050;

}  // namespace

// The sprite (18): nothing while 0x901F08 is 0; else {shape, 0, x, y, 192,
// 192, attribute, 0} appended and linked (A0 = the new link pointer).
uint32_t slave_marker_p_draw(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x01B870)
    QV_AT(0x01B870) qv_tst_at<uint16_t>(rt, VIEW_TOGGLE);                                     /*~ tst.w $901F08 */
    QV_AT(0x01B876) QV_BCC(qv_cond(c, QV_CC_NE), 0x01B876, 0x01B87C);                         /*~ bne.w +draw */
    QV_AT(0x01B87A) QV_RTS(0x01B87A);                                                         // rts
    QV_AT(0x01B87C) SET_A(0, qv_rd<uint32_t>(rt, SLAVE_SPR_ENTRY_PTR));                       /*~ movea.l $109000,a0 */
    QV_AT(0x01B882) qv_move_postinc<uint16_t>(rt, 0, qv_rd<uint16_t>(rt, SHAPE));            /*~ move.w $10FD20,(a0)+ */
    QV_AT(0x01B888) qv_move_postinc<uint16_t>(rt, 0, 0);                                      /*~ move.w #0,(a0)+ */
    QV_AT(0x01B88C) qv_move_postinc<uint16_t>(rt, 0, qv_rd<uint16_t>(rt, SCREEN_X));         /*~ move.w $10FD22,(a0)+ */
    QV_AT(0x01B892) qv_move_postinc<uint16_t>(rt, 0, qv_rd<uint16_t>(rt, SCREEN_Y));         /*~ move.w $10FD24,(a0)+ */
    QV_AT(0x01B898) qv_move_postinc<uint16_t>(rt, 0, 192);                                    /*~ move.w #192,(a0)+ */
    QV_AT(0x01B89C) qv_move_postinc<uint16_t>(rt, 0, 192);                                    /*~ move.w #192,(a0)+ */
    QV_AT(0x01B8A0) qv_move_postinc<uint16_t>(rt, 0, qv_rd<uint16_t>(rt, ATTR));             /*~ move.w $10FD2A,(a0)+ */
    QV_AT(0x01B8A6) qv_move_postinc<uint16_t>(rt, 0, 0);                                      /*~ move.w #0,(a0)+ */
    SLAVE_LINK_TAIL(0x01B8AA, lt)
    QV_AT(0x01B8C8) QV_RTS(0x01B8C8);                                                         // rts
    QV_END(slave_marker_p_draw)
}

// The projection (15): P (slot 0x107050) plus the sector's x and z offsets
// through the perspective, its result used as it comes.
uint32_t slave_marker_p_project(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x01B8DE)
    QV_AT(0x01B8DE) SET_DW(0, qv_load_at<uint16_t>(rt, POINT_P));                             /*~ move.w $107050,d0 */
    QV_AT(0x01B8E4) SET_DW(0, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, OFFSET_X), DW(0)));     /*~ add.w $10FD26,d0 */
    QV_AT(0x01B8EA) SET_DW(1, qv_load_at<uint16_t>(rt, POINT_P + 2));                         /*~ move.w $107052,d1 */
    QV_AT(0x01B8F0) SET_DW(2, qv_load_at<uint16_t>(rt, POINT_P + 4));                         /*~ move.w $107054,d2 */
    QV_AT(0x01B8F6) SET_DW(2, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, OFFSET_Z), DW(2)));     /*~ add.w $10FD28,d2 */
    QV_AT(0x01B8FC) QV_JSR(0x01B8FC, 0x01B902, PERSPECTIVE);                                  /*~ jsr $1C18A */
    SLAVE_MARKER_PLACE(0x01B902, lp, SCREEN_X, SCREEN_Y)
    QV_END(slave_marker_p_project)
}

// The turned vector (6): the record's vector, rotated, into 0x10FD2C-0x10FD30.
uint32_t slave_marker_p_view(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x01B9F2)
    QV_AT(0x01B9F2) QV_JSR(0x01B9F2, 0x01B9F6, 0x01BA1C);                                     /*~ bsr.w $1BA1C */
    QV_AT(0x01B9F6) QV_JSR(0x01B9F6, 0x01B9FC, ROTATE3);                                      /*~ jsr $1AD16 */
    QV_AT(0x01B9FC) qv_copy_at<uint16_t>(rt, ROT_X, TURNED);                                  /*~ move.w $107040,$10FD2C */
    QV_AT(0x01BA06) qv_copy_at<uint16_t>(rt, ROT_X + 2, TURNED + 2);                          /*~ move.w $107042,$10FD2E */
    QV_AT(0x01BA10) qv_copy_at<uint16_t>(rt, ROT_X + 4, TURNED + 4);                          /*~ move.w $107044,$10FD30 */
    QV_AT(0x01BA1A) QV_RTS(0x01BA1A);                                                         // rts
    QV_END(slave_marker_p_view)
}

// The record's vector (20): A2 = 0x904000, D4 = the offset 0x901AF0; 0x107006
// = 2 (x - camera x), 0x107008 = y - D5 + 50 with D5 = -camera y, 0x10700A =
// -2 (z - camera z); D6 = heading (+10) - heading 0x900806.
uint32_t slave_marker_p_vector(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x01BA1C)
    QV_AT(0x01BA1C) SET_A(2, RECORDS);                                                        /*~ lea $904000,a2 */
    QV_AT(0x01BA22) SET_DW(4, qv_load_at<uint16_t>(rt, RECORD_OFFSET));                       /*~ move.w $901AF0,d4 */
    QV_AT(0x01BA28) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 0, D(4), true))));
    /*~ move.w 0(a2,d4.w),d0 */
    QV_AT(0x01BA2C) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, CAM_X), DW(0)));        /*~ sub.w $900808,d0 */
    QV_AT(0x01BA32) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                             /*~ add.w d0,d0 */
    QV_AT(0x01BA34) qv_wr<uint16_t>(rt, REL_X, qv_move<uint16_t>(c, DW(0)));                  /*~ move.w d0,$107006 */
    QV_AT(0x01BA3A) SET_DW(5, qv_load_at<uint16_t>(rt, CAM_Y));                               /*~ move.w $90080A,d5 */
    QV_AT(0x01BA40) SET_DW(5, qv_neg<uint16_t>(c, DW(5)));                                    /*~ neg.w d5 */
    QV_AT(0x01BA42) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 8, D(4), true))));
    /*~ move.w 8(a2,d4.w),d0 */
    QV_AT(0x01BA46) SET_DW(0, qv_sub<uint16_t>(c, DW(5), DW(0)));                             /*~ sub.w d5,d0 */
    QV_AT(0x01BA48) qv_wr<uint16_t>(rt, REL_Y, qv_move<uint16_t>(c, DW(0)));                  /*~ move.w d0,$107008 */
    QV_AT(0x01BA4E) qv_addi_at<uint16_t>(rt, 50, REL_Y);                                      /*~ addi.w #50,$107008 */
    QV_AT(0x01BA56) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 2, D(4), true))));
    /*~ move.w 2(a2,d4.w),d0 */
    QV_AT(0x01BA5A) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, CAM_Z), DW(0)));        /*~ sub.w $90080C,d0 */
    QV_AT(0x01BA60) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                             /*~ add.w d0,d0 */
    QV_AT(0x01BA62) qv_wr<uint16_t>(rt, REL_Z, qv_move<uint16_t>(c, DW(0)));                  /*~ move.w d0,$10700A */
    QV_AT(0x01BA68) qv_neg_at<uint16_t>(rt, REL_Z);                                           /*~ neg.w $10700A */
    QV_AT(0x01BA6E) SET_DW(6, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 10, D(4), true))));
    /*~ move.w 10(a2,d4.w),d6 */
    QV_AT(0x01BA72) SET_DW(6, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, HEADING), DW(6)));      /*~ sub.w $900806,d6 */
    QV_AT(0x01BA78) QV_RTS(0x01BA78);                                                         // rts
    QV_END(slave_marker_p_vector)
}

namespace {

// The sector table 0x1B972-0x1B9F1 decoded as instructions: nine from
// 0x1B972 to 0x1B996; running past the last falls off.
constexpr x68_stretch rows[] = {
    x68_row(0x01B972, 0x01B972, 0x01B996, 9, X68_FALLS_OFF, 0x01B998),
};

const uint32_t draw_cases[] = {0x01B870, 0x01B876, 0x01B87A, 0x01B87C, 0x01B882, 0x01B888,
                               0x01B88C, 0x01B892, 0x01B898, 0x01B89C, 0x01B8A0, 0x01B8A6,
                               0x01B8AA, 0x01B8B0, 0x01B8B6, 0x01B8BC, 0x01B8C2, 0x01B8C8};
const uint32_t project_cases[] = {0x01B8DE, 0x01B8E4, 0x01B8EA, 0x01B8F0, 0x01B8F6, 0x01B8FC, 0x01B902, 0x01B906,
                                  0x01B908, 0x01B90A, 0x01B90C, 0x01B912, 0x01B918, 0x01B920, 0x01B928};
const uint32_t view_cases[] = {0x01B9F2, 0x01B9F6, 0x01B9FC, 0x01BA06, 0x01BA10, 0x01BA1A};
const uint32_t vector_cases[] = {0x01BA1C, 0x01BA22, 0x01BA28, 0x01BA2C, 0x01BA32, 0x01BA34, 0x01BA3A,
                                 0x01BA40, 0x01BA42, 0x01BA46, 0x01BA48, 0x01BA4E, 0x01BA56, 0x01BA5A,
                                 0x01BA60, 0x01BA62, 0x01BA68, 0x01BA6E, 0x01BA72, 0x01BA78};

}  // namespace

extern const qv_fn_desc slave_marker_p_parts_fns[] = {
    {"slave_marker_p_draw", 0x01B870, 0x01B8C8, 18, slave_marker_p_draw, draw_cases, std::size(draw_cases)},
    SLAVE_ODD_STEP_DESC("slave_marker_p_animate", 0x01B8CA, SHAPE),
    {"slave_marker_p_project", 0x01B8DE, 0x01B928, 15, slave_marker_p_project, project_cases,
     std::size(project_cases)},
    x68_stretch_desc<&qvs_rt, rows, 0>("slave_marker_p_sector_table"),
    {"slave_marker_p_view", 0x01B9F2, 0x01BA1A, 6, slave_marker_p_view, view_cases, std::size(view_cases)},
    {"slave_marker_p_vector", 0x01BA1C, 0x01BA78, 20, slave_marker_p_vector, vector_cases, std::size(vector_cases)},
};
extern const uint32_t slave_marker_p_parts_fns_n = std::size(slave_marker_p_parts_fns);
