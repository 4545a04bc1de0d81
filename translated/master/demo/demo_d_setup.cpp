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

namespace {

constexpr uint32_t RECORDS = 0x904000, VARIANT = 0x101006;

uint32_t master_demo_d_record_init(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x00A1F6)
    // step: one record at offset 0x1000
    QV_AT(0x00A1F6) qv_move_at<uint16_t>(rt, 0x900A10, 0x1000);                      /*~ move.w #$1000,$900A10 */
    QV_AT(0x00A1FE) qv_move_at<uint16_t>(rt, 0x900A12, 0x1100);                      /*~ move.w #$1100,$900A12 */
    QV_AT(0x00A206) qv_move_at<uint16_t>(rt, 0x900A00, 0);                           /*~ move.w #0,$900A00 */
    QV_AT(0x00A20E) SET_A(2, RECORDS);                                               /*~ lea $904000,a2 */
    QV_AT(0x00A214) SET_A(3, 0x107880);                                              /*~ lea $107880,a3 */
    QV_AT(0x00A21A) SET_DW(4, qv_load_at<uint16_t>(rt, 0x900A10));                  /*~ move.w $900A10,d4 */
    // step: its flags, side, two angles and bar
    QV_AT(0x00A220) qv_move_at<uint16_t>(rt, qv_ea_idx(A(2), 20, D(4), true), 7);   /*~ move.w #7,20(a2,d4.w) */
    QV_AT(0x00A226) qv_wr<uint16_t>(rt, qv_ea_idx(A(2), 80, D(4), true), qv_load_at<uint16_t>(rt, 0x900222));
                                                                                     /*~ move.w $900222,80(a2,d4.w) */
    QV_AT(0x00A22E) qv_move_at<uint16_t>(rt, qv_ea_idx(A(2), 12, D(4), true), 0);   /*~ move.w #0,12(a2,d4.w) */
    QV_AT(0x00A234) qv_move_at<uint16_t>(rt, qv_ea_idx(A(2), 14, D(4), true), 0);   /*~ move.w #0,14(a2,d4.w) */
    QV_AT(0x00A23A) qv_move_at<uint16_t>(rt, qv_ea_idx(A(2), 34, D(4), true), 0x1000);  /*~ move.w #$1000,34(a2,d4.w) */
    QV_AT(0x00A240) QV_RTS(0x00A240);                                                /*~ rts */
    QV_END(master_demo_d_record_init)
}
const uint32_t record_init_cases[] = {0x00A1F6, 0x00A1FE, 0x00A206, 0x00A20E, 0x00A214, 0x00A21A,
                                      0x00A220, 0x00A226, 0x00A22E, 0x00A234, 0x00A23A, 0x00A240};

uint32_t master_shared_906000_clear(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x00A242)
    QV_AT(0x00A242) SET_A(0, 0x906000);                                              /*~ lea $906000,a0 */
    QV_AT(0x00A248) SET_DW(0, qv_move<uint16_t>(c, 0));                              /*~ move.w #0,d0 */
    QV_AT(0x00A24C) SET_DW(7, qv_move<uint16_t>(c, 15));                             /*~ move.w #15,d7 */
    QV_AT(0x00A250) qv_move_at<uint16_t>(rt, qv_ea_idx(A(0), 4, D(0), true), 0);    /*~ move.w #0,4(a0,d0.w) */
    QV_AT(0x00A256) SET_DW(0, qv_add<uint16_t>(c, 16, DW(0)));                       /*~ addi.w #16,d0 */
    QV_AT(0x00A25A) QV_DBCC(QV_CC_F, 7, 0x00A25A, 0x00A250);                         /*~ dbf d7,$00A250 */
    QV_AT(0x00A25E) QV_RTS(0x00A25E);                                                /*~ rts */
    QV_END(master_shared_906000_clear)
}
const uint32_t clear_906000_cases[] = {0x00A242, 0x00A248, 0x00A24C, 0x00A250, 0x00A256, 0x00A25A, 0x00A25E};

uint32_t master_shared_906200_clear(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x00A260)
    QV_AT(0x00A260) qv_move_at<uint16_t>(rt, 0x906400, 0);                           /*~ move.w #0,$906400 */
    QV_AT(0x00A268) SET_A(0, 0x906200);                                              /*~ lea $906200,a0 */
    QV_AT(0x00A26E) SET_DW(0, qv_move<uint16_t>(c, 0));                              /*~ move.w #0,d0 */
    QV_AT(0x00A272) SET_DW(7, qv_move<uint16_t>(c, 3));                              /*~ move.w #3,d7 */
    QV_AT(0x00A276) qv_move_at<uint16_t>(rt, qv_ea_idx(A(0), 4, D(0), true), 0);    /*~ move.w #0,4(a0,d0.w) */
    QV_AT(0x00A27C) SET_DW(0, qv_add<uint16_t>(c, 16, DW(0)));                       /*~ addi.w #16,d0 */
    QV_AT(0x00A280) QV_DBCC(QV_CC_F, 7, 0x00A280, 0x00A276);                         /*~ dbf d7,$00A276 */
    QV_AT(0x00A284) QV_RTS(0x00A284);                                                /*~ rts */
    QV_END(master_shared_906200_clear)
}
const uint32_t clear_906200_cases[] = {0x00A260, 0x00A268, 0x00A26E, 0x00A272,
                                       0x00A276, 0x00A27C, 0x00A280, 0x00A284};

uint32_t master_demo_d_items_place(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x00A8F4)
    // step: the position list of the scenery word
    QV_AT(0x00A8F4) SET_A(2, 0x906000);                                              /*~ lea $906000,a2 */
    QV_AT(0x00A8FA) SET_A(0, 0x00A958);                                              /*~ lea $00A958(pc),a0 */
    QV_AT(0x00A8FE)                                                                  /*~ nop */
    QV_AT(0x00A900) SET_DW(0, qv_load_at<uint16_t>(rt, 0x901D80));                   /*~ move.w $901D80,d0 */
    QV_AT(0x00A906) SET_A(0, qv_table_long(rt, A(0), D(0)));                         /*~ movea.l 0(a0,d0.w),a0 */
    QV_AT(0x00A90A) SET_DW(7, qv_load_at<uint16_t>(rt, 0x103B1E));                   /*~ move.w $103B1E,d7 */
    QV_AT(0x00A910) SET_DW(4, qv_move<uint16_t>(c, 0));                              /*~ move.w #0,d4 */
    QV_AT(0x00A914) SET_DW(2, qv_move<uint16_t>(c, 0));                              /*~ move.w #0,d2 */
    // step: each item from every fifth entry
    QV_AT(0x00A918) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 0, D(2), true))));
                                                                                     /*~ move.w 0(a0,d2.w),d0 */
    QV_AT(0x00A91C) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 2, D(2), true))));
                                                                                     /*~ move.w 2(a0,d2.w),d1 */
    QV_AT(0x00A920) qv_wr<uint16_t>(rt, qv_ea_idx(A(2), 0, D(4), true), qv_move<uint16_t>(c, DW(0)));
                                                                                     /*~ move.w d0,0(a2,d4.w) */
    QV_AT(0x00A924) qv_wr<uint16_t>(rt, qv_ea_idx(A(2), 2, D(4), true), qv_move<uint16_t>(c, DW(1)));
                                                                                     /*~ move.w d1,2(a2,d4.w) */
    QV_AT(0x00A928) qv_move_at<uint16_t>(rt, qv_ea_idx(A(2), 4, D(4), true), 1);    /*~ move.w #1,4(a2,d4.w) */
    QV_AT(0x00A92E) qv_wr<uint16_t>(rt, qv_ea_idx(A(2), 8, D(4), true), qv_move<uint16_t>(c, DW(2)));
                                                                                     /*~ move.w d2,8(a2,d4.w) */
    QV_AT(0x00A932) SET_DW(4, qv_add<uint16_t>(c, 16, DW(4)));                       /*~ addi.w #16,d4 */
    QV_AT(0x00A936) SET_DW(2, qv_add<uint16_t>(c, 20, DW(2)));                       /*~ addi.w #20,d2 */
    QV_AT(0x00A93A) SET_DW(2, qv_and<uint16_t>(c, 0x007C, DW(2)));                   /*~ andi.w #$007C,d2 */
    QV_AT(0x00A93E) QV_DBCC(QV_CC_F, 7, 0x00A93E, 0x00A918);                         /*~ dbf d7,$00A918 */
    // step: recording 2 leaves the third item off
    QV_AT(0x00A942) qv_cmpi_at<uint16_t>(rt, 8, VARIANT);                            /*~ cmpi.w #8,$101006 */
    QV_AT(0x00A94A) QV_BCC(qv_cond(c, QV_CC_NE), 0x00A94A, 0x00A956);               /*~ bne.s $00A956 */
    QV_AT(0x00A94C) SET_DW(4, qv_move<uint16_t>(c, 0x20));                           /*~ move.w #$20,d4 */
    QV_AT(0x00A950) qv_move_at<uint16_t>(rt, qv_ea_idx(A(2), 4, D(4), true), 0);    /*~ move.w #0,4(a2,d4.w) */
    QV_AT(0x00A956) QV_RTS(0x00A956);                                                /*~ rts */
    QV_END(master_demo_d_items_place)
}
const uint32_t items_place_cases[] = {0x00A8F4, 0x00A8FA, 0x00A8FE, 0x00A900, 0x00A906, 0x00A90A, 0x00A910, 0x00A914,
                                      0x00A918, 0x00A91C, 0x00A920, 0x00A924, 0x00A928, 0x00A92E, 0x00A932, 0x00A936,
                                      0x00A93A, 0x00A93E, 0x00A942, 0x00A94A, 0x00A94C, 0x00A950, 0x00A956};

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
    QV_AT(0x00ADD2) QV_RTS(0x00ADD2);                                                /*~ rts */
    QV_END(master_demo_d_objects_init)
}
const uint32_t objects_init_cases[] = {
    0x00AD62, 0x00AD68, 0x00AD6C, 0x00AD70, 0x00AD74, 0x00AD76, 0x00AD7C, 0x00AD7E, 0x00AD80, 0x00AD84, 0x00AD86,
    0x00AD88, 0x00AD8A, 0x00AD8E, 0x00AD94, 0x00AD98, 0x00AD9C, 0x00ADA0, 0x00ADA4, 0x00ADA6, 0x00ADA8,
    0x00ADAE, 0x00ADB2, 0x00ADB6, 0x00ADBE, 0x00ADC2, 0x00ADCA, 0x00ADD2};

#define SETUP_FN(fn, cases, entry, last, n) {#fn, entry, last, n, fn, cases, std::size(cases)}

}  // namespace

extern const qv_fn_desc master_demo_d_setup_fns[] = {
    SETUP_FN(master_demo_d_record_init, record_init_cases, 0x00A1F6, 0x00A240, 12),
    SETUP_FN(master_shared_906000_clear, clear_906000_cases, 0x00A242, 0x00A25E, 7),
    SETUP_FN(master_shared_906200_clear, clear_906200_cases, 0x00A260, 0x00A284, 8),
    SETUP_FN(master_demo_d_items_place, items_place_cases, 0x00A8F4, 0x00A956, 23),
    SETUP_FN(master_demo_d_objects_init, objects_init_cases, 0x00AD62, 0x00ADD2, 28),
};
extern const uint32_t master_demo_d_setup_fns_n = std::size(master_demo_d_setup_fns);
