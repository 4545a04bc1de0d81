// Demo block D: the set-up of the scene it replays, on the first set-up
// frame.
//
// - master_demo_d_record_init: one shared record (offsets 0x1000 to 0x1100,
//   count - 1 = 0) for the recording's other vehicle: flags 7, side, bar
//   0x1000.
// - master_shared_906000_clear / master_shared_906200_clear: the active
//   words (+4) of the 16 items and of the first four records of the second
//   item list; the bonus item's active word.
// - master_demo_d_items_place: the items from the position list that the
//   scenery word 0x901D80 picks in master_demo_d_item_table (0x00A958), every
//   fifth entry of 32; recording 2 (variant 8) leaves the third item off.
// - master_demo_d_objects_init: the ground objects at 0x104600 from the
//   recording's entry of master_demo_d_object_table (0x00ADD4): placed count
//   - 1, cleared count - 1, the position list; recording 4 (variant 16)
//   leaves the first two off. A negative placed and a negative cleared count
//   would run the clearing loop 65,536 times, as the 68000 does (the board
//   keeps every access inside its map); the ROM holds no such entry.
#include <iterator>

#include "cpu68k/qv_kit.h"
#include "translated/master/demo/demo_copies.h"

namespace {

constexpr uint32_t VARIANT = 0x101006;

constexpr demo_copies::base_desc record_init_d{0x00A1F6}, clear_906000_d{0x00A242}, clear_906200_d{0x00A260};
constexpr demo_copies::markers_desc items_place_d{0x00A8F4, true, VARIANT, 8};

uint32_t master_demo_d_objects_init(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x00AD62)
    // step: the recording's entry: placed and cleared counts
    QV_AT(0x00AD62) SET_A(1, 0x104600);                                              /*~ lea $104600,a1 */
    QV_AT(0x00AD68) SET_DW(4, qv_move<uint16_t>(c, 0));                              /*~ move.w #0,d4 */
    QV_AT(0x00AD6C) SET_DW(6, qv_move<uint16_t>(c, 15));                             /*~ move.w #15,d6 */
    QV_AT(0x00AD70) SET_A(0, 0x00ADD4);                                              /*~ lea $00ADD4(pc),a0 */
    QV_AT(0x00AD74)                                                                  /*~ nop */
    QV_AT(0x00AD76) SET_DW(0, qv_load_at<uint16_t>(rt, VARIANT));                    /*~ move.w $101006,d0 */
    QV_AT(0x00AD7C) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                    /*~ add.w d0,d0 */
    QV_AT(0x00AD7E) SET_A(0, A(0) + qv_sx16(DW(0)));                                 /*~ adda.w d0,a0 */
    QV_AT(0x00AD80) SET_DW(6, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0) + 2)));  /*~ move.w 2(a0),d6 */
    QV_AT(0x00AD84) SET_DW(7, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0))));      /*~ move.w (a0),d7 */
    QV_AT(0x00AD86) qv_tst<uint16_t>(c, DW(7));                                      /*~ tst.w d7 */
    QV_AT(0x00AD88) QV_BCC(qv_cond(c, QV_CC_MI), 0x00AD88, 0x00ADA8);               /*~ bmi.s $00ADA8 */
    // step: the placed objects from the position list
    QV_AT(0x00AD8A) SET_A(0, qv_rd<uint32_t>(rt, A(0) + 4));                          /*~ movea.l 4(a0),a0 */
    QV_AT(0x00AD8E) qv_move_at<uint16_t>(rt, qv_ea_idx(A(1), 4, D(4), true), 1);    /*~ move.w #1,4(a1,d4.w) */
    QV_AT(0x00AD94) qv_wr<uint16_t>(rt, qv_ea_idx(A(1), 0, D(4), true), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0))));
                    SET_A(0, A(0) + 2);                                              /*~ move.w (a0)+,0(a1,d4.w) */
    QV_AT(0x00AD98) qv_wr<uint16_t>(rt, qv_ea_idx(A(1), 2, D(4), true), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0))));
                    SET_A(0, A(0) + 2);                                              /*~ move.w (a0)+,2(a1,d4.w) */
    QV_AT(0x00AD9C) SET_DW(4, qv_add<uint16_t>(c, 16, DW(4)));                       /*~ addi.w #16,d4 */
    QV_AT(0x00ADA0) QV_DBCC(QV_CC_F, 7, 0x00ADA0, 0x00AD8E);                         /*~ dbf d7,$00AD8E */
    QV_AT(0x00ADA4) qv_tst<uint16_t>(c, DW(6));                                      /*~ tst.w d6 */
    QV_AT(0x00ADA6) QV_BCC(qv_cond(c, QV_CC_MI), 0x00ADA6, 0x00ADB6);               /*~ bmi.s $00ADB6 */
    // step: the cleared objects
    QV_AT(0x00ADA8) qv_move_at<uint16_t>(rt, qv_ea_idx(A(1), 4, D(4), true), 0);    /*~ move.w #0,4(a1,d4.w) */
    QV_AT(0x00ADAE) SET_DW(4, qv_add<uint16_t>(c, 16, DW(4)));                       /*~ addi.w #16,d4 */
    QV_AT(0x00ADB2) QV_DBCC(QV_CC_F, 6, 0x00ADB2, 0x00ADA8);                         /*~ dbf d6,$00ADA8 */
    // step: recording 4 leaves the first two off
    QV_AT(0x00ADB6) qv_cmpi_at<uint16_t>(rt, 16, VARIANT);                           /*~ cmpi.w #16,$101006 */
    QV_AT(0x00ADBE) QV_BCC(qv_cond(c, QV_CC_NE), 0x00ADBE, 0x00ADD2);               /*~ bne.w $00ADD2 */
    QV_AT(0x00ADC2) qv_move_at<uint16_t>(rt, 0x104604, 0);                           /*~ move.w #0,$104604 */
    QV_AT(0x00ADCA) qv_move_at<uint16_t>(rt, 0x104614, 0);                           /*~ move.w #0,$104614 */
    QV_AT(0x00ADD2) QV_RTS(0x00ADD2);                                                // rts
    QV_END(master_demo_d_objects_init)
}
const uint32_t objects_init_cases[] = {
    0x00AD62, 0x00AD68, 0x00AD6C, 0x00AD70, 0x00AD74, 0x00AD76, 0x00AD7C, 0x00AD7E, 0x00AD80, 0x00AD84, 0x00AD86,
    0x00AD88, 0x00AD8A, 0x00AD8E, 0x00AD94, 0x00AD98, 0x00AD9C, 0x00ADA0, 0x00ADA4, 0x00ADA6, 0x00ADA8,
    0x00ADAE, 0x00ADB2, 0x00ADB6, 0x00ADBE, 0x00ADC2, 0x00ADCA, 0x00ADD2};

#define SETUP_FN(fn, cases, entry, last, n) {#fn, entry, last, n, fn, cases, std::size(cases)}

}  // namespace

extern const qv_fn_desc master_demo_d_setup_fns[] = {
    DEMO_COPY("master_demo_d_record_init", demo_copies::demo_record_init, demo_copies::demo_record_init_cases,
              record_init_d, 0x00A240, 12),
    DEMO_COPY("master_shared_906000_clear", demo_copies::demo_clear_906000, demo_copies::demo_clear_906000_cases,
              clear_906000_d, 0x00A25E, 7),
    DEMO_COPY("master_shared_906200_clear", demo_copies::demo_clear_906400, demo_copies::demo_clear_906400_cases,
              clear_906200_d, 0x00A284, 8),
    DEMO_COPY("master_demo_d_items_place", demo_copies::demo_markers_sel, demo_copies::demo_markers_sel_cases,
              items_place_d, 0x00A956, 23),
    SETUP_FN(master_demo_d_objects_init, objects_init_cases, 0x00AD62, 0x00ADD2, 28),
};
extern const uint32_t master_demo_d_setup_fns_n = std::size(master_demo_d_setup_fns);
