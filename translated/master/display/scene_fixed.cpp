// The scene records of the front-end scene and the fixed type-256 entries of
// the attract screens.
//
// - master_scene_records_init fills the nine 32-byte scene records at
//   0x10C214 from the ROM entries at 0x009064 (word +30 cleared), then puts
//   word k of the variant list chosen by the seed's high word (0x100880,
//   low three bits; list addresses at 0x009214) into word +20 of record k.
// - master_list_full_quad_a/_b/_c append one type-256 entry over the whole
//   picture (corners +-400); master_list_fixed_frames appends four that
//   mask everything but a window. They carry the list pointer in A2.
#include <array>
#include <iterator>

#include "cpu68k/qv_kit.h"
#include "translated/master/display/fixed_entry.h"

namespace {

constexpr uint32_t RECORDS = 0x10C214, RECORD_TABLE = 0x009064, VARIANT_TABLE = 0x009214;
constexpr uint32_t SEED_HIGH = 0x100880;

uint32_t master_scene_records_init(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x008FE6)
    // step: the first record and the first ROM entry
    QV_AT(0x008FE6) SET_A(0, RECORDS);                                               /*~ lea $10C214,a0 */
    QV_AT(0x008FEC) SET_A(1, RECORD_TABLE);                                          /*~ lea $009064(pc),a1 */
    QV_AT(0x008FF0)                                                                  /*~ nop */
    // step: nine records copied field by field, word +30 cleared
    QV_AT(0x008FF2) SET_DW(7, qv_move<uint16_t>(c, 8));                              /*~ move.w #8,d7 */
    QV_AT(0x008FF6) qv_wr<uint16_t>(rt, A(0), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1))));
                    SET_A(1, A(1) + 2);                                              /*~ move.w (a1)+,0(a0) */
    QV_AT(0x008FFA) qv_wr<uint32_t>(rt, A(0) + 2, qv_move<uint32_t>(c, qv_rd<uint32_t>(rt, A(1))));
                    SET_A(1, A(1) + 4);                                              /*~ move.l (a1)+,2(a0) */
    QV_AT(0x008FFE) qv_wr<uint32_t>(rt, A(0) + 6, qv_move<uint32_t>(c, qv_rd<uint32_t>(rt, A(1))));
                    SET_A(1, A(1) + 4);                                              /*~ move.l (a1)+,6(a0) */
    QV_AT(0x009002) qv_wr<uint32_t>(rt, A(0) + 10, qv_move<uint32_t>(c, qv_rd<uint32_t>(rt, A(1))));
                    SET_A(1, A(1) + 4);                                              /*~ move.l (a1)+,10(a0) */
    QV_AT(0x009006) qv_wr<uint16_t>(rt, A(0) + 14, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1))));
                    SET_A(1, A(1) + 2);                                              /*~ move.w (a1)+,14(a0) */
    QV_AT(0x00900A) qv_wr<uint16_t>(rt, A(0) + 16, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1))));
                    SET_A(1, A(1) + 2);                                              /*~ move.w (a1)+,16(a0) */
    QV_AT(0x00900E) qv_wr<uint16_t>(rt, A(0) + 18, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1))));
                    SET_A(1, A(1) + 2);                                              /*~ move.w (a1)+,18(a0) */
    QV_AT(0x009012) qv_wr<uint16_t>(rt, A(0) + 20, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1))));
                    SET_A(1, A(1) + 2);                                              /*~ move.w (a1)+,20(a0) */
    QV_AT(0x009016) qv_wr<uint32_t>(rt, A(0) + 22, qv_move<uint32_t>(c, qv_rd<uint32_t>(rt, A(1))));
                    SET_A(1, A(1) + 4);                                              /*~ move.l (a1)+,22(a0) */
    QV_AT(0x00901A) qv_wr<uint32_t>(rt, A(0) + 26, qv_move<uint32_t>(c, qv_rd<uint32_t>(rt, A(1))));
                    SET_A(1, A(1) + 4);                                              /*~ move.l (a1)+,26(a0) */
    QV_AT(0x00901E) qv_wr<uint16_t>(rt, A(0) + 30, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1))));
                    SET_A(1, A(1) + 2);                                              /*~ move.w (a1)+,30(a0) */
    QV_AT(0x009022) qv_wr<uint16_t>(rt, A(0) + 30, qv_clr<uint16_t>(c));             /*~ clr.w 30(a0) */
    QV_AT(0x009026) SET_A(0, A(0) + 32);                                             /*~ adda.l #32,a0 */
    QV_AT(0x00902C) QV_DBCC(QV_CC_F, 7, 0x00902C, 0x008FF6);                         /*~ dbf d7,$008FF6 */
    // step: the variant list chosen by the seed's high word
    QV_AT(0x009030) SET_A(0, RECORDS);                                               /*~ lea $10C214,a0 */
    QV_AT(0x009036) SET_A(1, VARIANT_TABLE);                                         /*~ lea $009214(pc),a1 */
    QV_AT(0x00903A)                                                                  /*~ nop */
    QV_AT(0x00903C) SET_DW(0, qv_load_at<uint16_t>(rt, SEED_HIGH));                  /*~ move.w $100880,d0 */
    QV_AT(0x009042) SET_D(0, qv_and<uint32_t>(c, 7, D(0)));                          /*~ andi.l #7,d0 */
    QV_AT(0x009048) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                    /*~ add.w d0,d0 */
    QV_AT(0x00904A) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                    /*~ add.w d0,d0 */
    QV_AT(0x00904C) SET_A(1, qv_table_long(rt, A(1), D(0)));                         /*~ movea.l 0(a1,d0.w),a1 */
    // step: its nine words into word +20 of the records
    QV_AT(0x009050) SET_DW(7, qv_move<uint16_t>(c, 8));                              /*~ move.w #8,d7 */
    QV_AT(0x009054) qv_wr<uint16_t>(rt, A(0) + 20, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1))));
                    SET_A(1, A(1) + 2);                                              /*~ move.w (a1)+,20(a0) */
    QV_AT(0x009058) SET_A(0, A(0) + 32);                                             /*~ adda.l #32,a0 */
    QV_AT(0x00905E) QV_DBCC(QV_CC_F, 7, 0x00905E, 0x009054);                         /*~ dbf d7,$009054 */
    QV_AT(0x009062) QV_RTS(0x009062);                                                // rts
    QV_END(master_scene_records_init)
}
const uint32_t scene_init_cases[] = {
    0x008FE6, 0x008FEC, 0x008FF0, 0x008FF2, 0x008FF6, 0x008FFA, 0x008FFE, 0x009002, 0x009006, 0x00900A, 0x00900E,
    0x009012, 0x009016, 0x00901A, 0x00901E, 0x009022, 0x009026, 0x00902C, 0x009030, 0x009036, 0x00903A, 0x00903C,
    0x009042, 0x009048, 0x00904A, 0x00904C, 0x009050, 0x009054, 0x009058, 0x00905E, 0x009062};

// The full-picture quads: type 256, two parameter words, corners +-400.
constexpr fixed_entry::desc full_quad_a{
    0x009298, {0x0100, 2, 0, 0xFE70, 0xFE70, 0xFE70, 0x0190, 0x0190, 0x0190, 0x0190, 0xFE70}, 2};
constexpr fixed_entry::desc full_quad_b{
    0x0092D6, {0x0100, 190, 512, 0xFE70, 0xFE70, 0xFE70, 0x0190, 0x0190, 0x0190, 0x0190, 0xFE70}, 2};
constexpr fixed_entry::desc full_quad_c{
    0x009314, {0x0100, 190, 0x7000, 0xFE70, 0xFE70, 0xFE70, 0x0190, 0x0190, 0x0190, 0x0190, 0xFE70}, 2};

// The four frame rectangles: together the square +-256 but the window
// x -164..144, y -114..-40.
constexpr uint16_t frame_1[11] = {0x0100, 1, 448, 0xFF00, 0xFF00, 0xFF00, 0xFF8E, 0x0100, 0xFF8E, 0x0100, 0xFF00};
constexpr uint16_t frame_2[11] = {0x0100, 1, 448, 0xFF00, 0xFFD8, 0xFF00, 0x0100, 0x0100, 0x0100, 0x0100, 0xFFD8};
constexpr uint16_t frame_3[11] = {0x0100, 1, 448, 0xFF00, 0xFF8E, 0xFF00, 0xFFEC, 0xFF5C, 0xFFEC, 0xFF5C, 0xFF8E};
constexpr uint16_t frame_4[11] = {0x0100, 1, 448, 0x0090, 0xFF8E, 0x0090, 0xFFEC, 0x0100, 0xFFEC, 0x0100, 0xFF8E};

uint32_t master_list_fixed_frames(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x0094C0)
    // step: the band above the window
    QV_FIXED_ENTRY_BODY(0x0094C0, 2, frame_1, r1)
    // step: the band below the window
    QV_FIXED_ENTRY_BODY(0x0094FC, 2, frame_2, r2)
    // step: the left of the window
    QV_FIXED_ENTRY_BODY(0x009538, 2, frame_3, r3)
    // step: the right of the window
    QV_FIXED_ENTRY_BODY(0x009574, 2, frame_4, r4)
    QV_AT(0x0095B0) QV_RTS(0x0095B0);                                                // rts
    QV_END(master_list_fixed_frames)
}
constexpr auto frames_cases = [] {
    std::array<uint32_t, 57> a{};
    for (uint32_t r = 0; r < 4; ++r)
        for (uint32_t i = 0; i < 14; ++i) a[14 * r + i] = 0x0094C0 + 60 * r + fixed_entry::entry_offsets[i];
    a[56] = 0x0095B0;
    return a;
}();

}  // namespace

extern const qv_fn_desc master_scene_fixed_fns[] = {
    {"master_scene_records_init", 0x008FE6, 0x009062, 31, master_scene_records_init, scene_init_cases,
     std::size(scene_init_cases)},
    fixed_entry::entry_fn<full_quad_a>("master_list_full_quad_a"),
    fixed_entry::entry_fn<full_quad_b>("master_list_full_quad_b"),
    fixed_entry::entry_fn<full_quad_c>("master_list_full_quad_c"),
    {"master_list_fixed_frames", 0x0094C0, 0x0095B0, 57, master_list_fixed_frames, frames_cases.data(),
     frames_cases.size()},
};
extern const uint32_t master_scene_fixed_fns_n = std::size(master_scene_fixed_fns);
