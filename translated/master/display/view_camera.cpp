// Views from a camera placed elsewhere: from master_camera_source
// (0x100E30: x, y, z, first angle, heading, third angle) and from
// master_view_record (0x101D00: x, z, y, first angle, heading, third angle).
// Each copies its source into master_camera (0x100B00), writes the rotation
// longs of master_lookup_long (0x02A220) of the negated first angle, the
// heading and the negated third angle at master_dsp_view_ptr (0x100820, not
// advanced) and calls master_display_list_add (0x00BA3E).
#include <iterator>

#include "cpu68k/qv_kit.h"

namespace {

constexpr uint32_t VIEW_PTR = 0x100820, LOOKUP_LONG = 0x02A220, LIST_ADD = 0x00BA3E;
constexpr uint32_t CAM = 0x100B00, SOURCE = 0x100E30, RECORD = 0x101D00;

uint32_t master_view_from_camera(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x00BDE4)
    QV_AT(0x00BDE4) SET_A(1, qv_rd<uint32_t>(rt, VIEW_PTR));                         /*~ movea.l $100820,a1 */
    // step: the three angles, their rotation longs into the view list
    QV_AT(0x00BDEA) SET_DW(0, qv_load_at<uint16_t>(rt, SOURCE + 6));                 /*~ move.w $100E36,d0 */
    QV_AT(0x00BDF0) qv_wr<uint16_t>(rt, CAM + 0, qv_move<uint16_t>(c, DW(0)));       /*~ move.w d0,$100B00 */
    QV_AT(0x00BDF6) SET_DW(0, qv_neg<uint16_t>(c, DW(0)));                           /*~ neg.w d0 */
    QV_AT(0x00BDF8) QV_JSR(0x00BDF8, 0x00BDFE, LOOKUP_LONG);                         /*~ jsr $02A220 */
    QV_AT(0x00BDFE) qv_move_postinc<uint32_t>(rt, 1, D(0));                          /*~ move.l d0,(a1)+ */
    QV_AT(0x00BE00) SET_DW(0, qv_load_at<uint16_t>(rt, SOURCE + 8));                 /*~ move.w $100E38,d0 */
    QV_AT(0x00BE06) qv_wr<uint16_t>(rt, CAM + 2, qv_move<uint16_t>(c, DW(0)));       /*~ move.w d0,$100B02 */
    QV_AT(0x00BE0C) QV_JSR(0x00BE0C, 0x00BE12, LOOKUP_LONG);                         /*~ jsr $02A220 */
    QV_AT(0x00BE12) qv_move_postinc<uint32_t>(rt, 1, D(0));                          /*~ move.l d0,(a1)+ */
    QV_AT(0x00BE14) SET_DW(0, qv_load_at<uint16_t>(rt, SOURCE + 10));                /*~ move.w $100E3A,d0 */
    QV_AT(0x00BE1A) qv_wr<uint16_t>(rt, CAM + 4, qv_move<uint16_t>(c, DW(0)));       /*~ move.w d0,$100B04 */
    QV_AT(0x00BE20) SET_DW(0, qv_neg<uint16_t>(c, DW(0)));                           /*~ neg.w d0 */
    QV_AT(0x00BE22) QV_JSR(0x00BE22, 0x00BE28, LOOKUP_LONG);                         /*~ jsr $02A220 */
    QV_AT(0x00BE28) qv_move_postinc<uint32_t>(rt, 1, D(0));                          /*~ move.l d0,(a1)+ */
    // step: the position, then the frame's objects
    QV_AT(0x00BE2A) qv_copy_at<uint16_t>(rt, SOURCE + 0, CAM + 6);                   /*~ move.w $100E30,$100B06 */
    QV_AT(0x00BE34) qv_copy_at<uint16_t>(rt, SOURCE + 2, CAM + 8);                   /*~ move.w $100E32,$100B08 */
    QV_AT(0x00BE3E) qv_copy_at<uint16_t>(rt, SOURCE + 4, CAM + 10);                  /*~ move.w $100E34,$100B0A */
    QV_AT(0x00BE48) QV_JSR(0x00BE48, 0x00BE4E, LIST_ADD);                            /*~ jsr $00BA3E */
    QV_AT(0x00BE4E) QV_RTS(0x00BE4E);                                                // rts
    QV_END(master_view_from_camera)
}
const uint32_t from_camera_cases[] = {0x00BDE4, 0x00BDEA, 0x00BDF0, 0x00BDF6, 0x00BDF8, 0x00BDFE, 0x00BE00,
                                      0x00BE06, 0x00BE0C, 0x00BE12, 0x00BE14, 0x00BE1A, 0x00BE20, 0x00BE22,
                                      0x00BE28, 0x00BE2A, 0x00BE34, 0x00BE3E, 0x00BE48, 0x00BE4E};

uint32_t master_view_from_record(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x00BE50)
    QV_AT(0x00BE50) SET_A(1, qv_rd<uint32_t>(rt, VIEW_PTR));                         /*~ movea.l $100820,a1 */
    // step: the three rotation longs (only the heading stored on the way)
    QV_AT(0x00BE56) SET_DW(0, qv_load_at<uint16_t>(rt, RECORD + 6));                 /*~ move.w $101D06,d0 */
    QV_AT(0x00BE5C) SET_DW(0, qv_neg<uint16_t>(c, DW(0)));                           /*~ neg.w d0 */
    QV_AT(0x00BE5E) QV_JSR(0x00BE5E, 0x00BE64, LOOKUP_LONG);                         /*~ jsr $02A220 */
    QV_AT(0x00BE64) qv_move_postinc<uint32_t>(rt, 1, D(0));                          /*~ move.l d0,(a1)+ */
    QV_AT(0x00BE66) SET_DW(0, qv_load_at<uint16_t>(rt, RECORD + 8));                 /*~ move.w $101D08,d0 */
    QV_AT(0x00BE6C) qv_wr<uint16_t>(rt, CAM + 2, qv_move<uint16_t>(c, DW(0)));       /*~ move.w d0,$100B02 */
    QV_AT(0x00BE72) QV_JSR(0x00BE72, 0x00BE78, LOOKUP_LONG);                         /*~ jsr $02A220 */
    QV_AT(0x00BE78) qv_move_postinc<uint32_t>(rt, 1, D(0));                          /*~ move.l d0,(a1)+ */
    QV_AT(0x00BE7A) SET_DW(0, qv_load_at<uint16_t>(rt, RECORD + 10));                /*~ move.w $101D0A,d0 */
    QV_AT(0x00BE80) SET_DW(0, qv_neg<uint16_t>(c, DW(0)));                           /*~ neg.w d0 */
    QV_AT(0x00BE82) QV_JSR(0x00BE82, 0x00BE88, LOOKUP_LONG);                         /*~ jsr $02A220 */
    QV_AT(0x00BE88) qv_move_postinc<uint32_t>(rt, 1, D(0));                          /*~ move.l d0,(a1)+ */
    // step: the record into master_camera (y and z swapped), then the frame's objects
    QV_AT(0x00BE8A) qv_copy_at<uint16_t>(rt, RECORD + 0, CAM + 6);                   /*~ move.w $101D00,$100B06 */
    QV_AT(0x00BE94) qv_copy_at<uint16_t>(rt, RECORD + 4, CAM + 8);                   /*~ move.w $101D04,$100B08 */
    QV_AT(0x00BE9E) qv_copy_at<uint16_t>(rt, RECORD + 2, CAM + 10);                  /*~ move.w $101D02,$100B0A */
    QV_AT(0x00BEA8) qv_copy_at<uint16_t>(rt, RECORD + 6, CAM + 0);                   /*~ move.w $101D06,$100B00 */
    QV_AT(0x00BEB2) qv_copy_at<uint16_t>(rt, RECORD + 8, CAM + 2);                   /*~ move.w $101D08,$100B02 */
    QV_AT(0x00BEBC) qv_copy_at<uint16_t>(rt, RECORD + 10, CAM + 4);                  /*~ move.w $101D0A,$100B04 */
    QV_AT(0x00BEC6) QV_JSR(0x00BEC6, 0x00BECC, LIST_ADD);                            /*~ jsr $00BA3E */
    QV_AT(0x00BECC) QV_RTS(0x00BECC);                                                // rts
    QV_END(master_view_from_record)
}
const uint32_t from_record_cases[] = {0x00BE50, 0x00BE56, 0x00BE5C, 0x00BE5E, 0x00BE64, 0x00BE66, 0x00BE6C,
                                      0x00BE72, 0x00BE78, 0x00BE7A, 0x00BE80, 0x00BE82, 0x00BE88, 0x00BE8A,
                                      0x00BE94, 0x00BE9E, 0x00BEA8, 0x00BEB2, 0x00BEBC, 0x00BEC6, 0x00BECC};

}  // namespace

extern const qv_fn_desc master_view_camera_fns[] = {
    {"master_view_from_camera", 0x00BDE4, 0x00BE4E, 20, master_view_from_camera, from_camera_cases,
     std::size(from_camera_cases)},
    {"master_view_from_record", 0x00BE50, 0x00BECC, 21, master_view_from_record, from_record_cases,
     std::size(from_record_cases)},
};
extern const uint32_t master_view_camera_fns_n = std::size(master_view_camera_fns);
