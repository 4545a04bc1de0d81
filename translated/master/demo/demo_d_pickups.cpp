// Demo block D: the items and the bonus item that the replayed own vehicle
// reaches, the bonus placed while the own bar is low, and the ground object
// that the other vehicle's record reports as hit, with its debris.
//
// - master_demo_d_pickup: an active item whose squared distance from the
//   own vehicle is below 0x10000 (signed 16 x 16 products) is taken: flags,
//   item off, the own count 0x103B00 up by 2 to its limit 0x901D50 (at the
//   limit 0x901C40 = 3 instead).
// - master_demo_d_bonus_place: while its counter 0x906406 runs and the own
//   bar 0x901D02 is below 0x800, the bonus item at (0x4000, 0x8300).
// - master_demo_d_bonus_pickup: the bonus item within a squared distance
//   below 0x4000, with a sound request unless 0x9002B4 is set.
// - master_demo_d_object_hit: a hit code with bit 15 removes the object of
//   its byte offset (bits 4-11) once, starts its eight debris records from
//   the ROM tables 0x00AF80/0x00AFA0 and keeps the quarter turn of the other
//   vehicle's angle (times 4) in 0x101A90.
#include <iterator>

#include "cpu68k/qv_kit.h"

namespace {

constexpr uint32_t TAKEN = 0x10C3FC, ITEMS = 0x906000, OBJECTS = 0x104600;
constexpr uint32_t OWN_COUNT = 0x103B00, COUNT_LIMIT = 0x901D50;
constexpr uint32_t RECORDS = 0x904000, OTHER_OFFSET = 0x900A10;

uint32_t master_demo_d_pickup(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x00AB78)
    QV_AT(0x00AB78) qv_move_at<uint16_t>(rt, TAKEN, 0);                                 /*~ move.w #0,$10C3FC */
    QV_AT(0x00AB80) SET_A(2, ITEMS);                                                    /*~ lea $906000,a2 */
    QV_AT(0x00AB86) SET_DW(7, qv_load_at<uint16_t>(rt, 0x103B1E));                      /*~ move.w $103B1E,d7 */
    QV_AT(0x00AB8C) SET_DW(4, qv_move<uint16_t>(c, 0));                                 /*~ move.w #0,d4 */
    // step: an active item within reach of the own vehicle (squared distance below 0x10000)
    QV_AT(0x00AB90) qv_tst<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 4, D(4), true)));/*~ tst.w 4(a2,d4.w) */
    QV_AT(0x00AB94) QV_BCC(qv_cond(c, QV_CC_EQ), 0x00AB94, 0x00AC08);                   /*~ beq.w 0x00AC08 */
    QV_AT(0x00AB98) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 0, D(4), true))));/*~ move.w 0(a2,d4.w),d0 */
    QV_AT(0x00AB9C) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, 0x100100), DW(0)));/*~ sub.w $100100,d0 */
    QV_AT(0x00ABA2) SET_D(0, qv_muls(c, DW(0), DW(0)));                                 /*~ muls.w d0,d0 */
    QV_AT(0x00ABA4) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 2, D(4), true))));/*~ move.w 2(a2,d4.w),d1 */
    QV_AT(0x00ABA8) SET_DW(1, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, 0x100102), DW(1)));/*~ sub.w $100102,d1 */
    QV_AT(0x00ABAE) SET_D(1, qv_muls(c, DW(1), DW(1)));                                 /*~ muls.w d1,d1 */
    QV_AT(0x00ABB0) SET_D(0, qv_add<uint32_t>(c, D(1), D(0)));                          /*~ add.l d1,d0 */
    QV_AT(0x00ABB2) qv_cmp<uint32_t>(c, 0x00010000, D(0));                              /*~ cmpi.l #$00010000,d0 */
    QV_AT(0x00ABB8) QV_BCC(qv_cond(c, QV_CC_CC), 0x00ABB8, 0x00AC08);                   /*~ bcc.w 0x00AC08 */
    // step: taken: the flags, the item off, the own count up by 2 to its limit
    QV_AT(0x00ABBC) qv_move_at<uint16_t>(rt, TAKEN, 1);                                 /*~ move.w #1,$10C3FC */
    QV_AT(0x00ABC4) qv_move_at<uint16_t>(rt, 0x102038, 1);                              /*~ move.w #1,$102038 */
    QV_AT(0x00ABCC) qv_move_at<uint16_t>(rt, 0x102100, 2);                              /*~ move.w #2,$102100 */
    QV_AT(0x00ABD4) qv_move_at<uint16_t>(rt, qv_ea_idx(A(2), 4, D(4), true), 0);        /*~ move.w #0,4(a2,d4.w) */
    QV_AT(0x00ABDA) SET_DW(0, qv_load_at<uint16_t>(rt, OWN_COUNT));                     /*~ move.w $103B00,d0 */
    QV_AT(0x00ABE0) qv_cmp<uint16_t>(c, qv_rd<uint16_t>(rt, COUNT_LIMIT), DW(0));       /*~ cmp.w $901D50,d0 */
    QV_AT(0x00ABE6) QV_BCC(qv_cond(c, QV_CC_NE), 0x00ABE6, 0x00ABF2);                   /*~ bne.s 0x00ABF2 */
    QV_AT(0x00ABE8) qv_move_at<uint16_t>(rt, 0x901C40, 3);                              /*~ move.w #3,$901C40 */
    QV_AT(0x00ABF0) QV_GOTO(0x00ABF0, 0x00AC08);                                        /*~ bra.s 0x00AC08 */
    QV_AT(0x00ABF2) SET_DW(0, qv_add<uint16_t>(c, 2, DW(0)));                           /*~ addq.w #2,d0 */
    QV_AT(0x00ABF4) qv_cmp<uint16_t>(c, qv_rd<uint16_t>(rt, COUNT_LIMIT), DW(0));       /*~ cmp.w $901D50,d0 */
    QV_AT(0x00ABFA) QV_BCC(qv_cond(c, QV_CC_CS), 0x00ABFA, 0x00AC02);                   /*~ bcs.s 0x00AC02 */
    QV_AT(0x00ABFC) SET_DW(0, qv_load_at<uint16_t>(rt, COUNT_LIMIT));                   /*~ move.w $901D50,d0 */
    QV_AT(0x00AC02) qv_wr<uint16_t>(rt, OWN_COUNT, qv_move<uint16_t>(c, DW(0)));        /*~ move.w d0,$103B00 */
    QV_AT(0x00AC08) SET_DW(4, qv_add<uint16_t>(c, 16, DW(4)));                          /*~ addi.w #16,d4 */
    QV_AT(0x00AC0C) QV_DBCC(QV_CC_F, 7, 0x00AC0C, 0x00AB90);                            /*~ dbf d7,0x00AB90 */
    QV_AT(0x00AC10) qv_copy_at<uint16_t>(rt, TAKEN, 0x901F60);                          /*~ move.w $10C3FC,$901F60 */
    QV_AT(0x00AC1A) QV_RTS(0x00AC1A);                                                   /*~ rts */
    QV_END(master_demo_d_pickup)
}
const uint32_t master_demo_d_pickup_cases[] = {
    0x00AB78, 0x00AB80, 0x00AB86, 0x00AB8C, 0x00AB90, 0x00AB94, 0x00AB98, 0x00AB9C, 0x00ABA2, 0x00ABA4,
    0x00ABA8, 0x00ABAE, 0x00ABB0, 0x00ABB2, 0x00ABB8, 0x00ABBC, 0x00ABC4, 0x00ABCC, 0x00ABD4, 0x00ABDA,
    0x00ABE0, 0x00ABE6, 0x00ABE8, 0x00ABF0, 0x00ABF2, 0x00ABF4, 0x00ABFA, 0x00ABFC, 0x00AC02, 0x00AC08,
    0x00AC0C, 0x00AC10, 0x00AC1A,
};

uint32_t master_demo_d_bonus_place(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x00AC1C)
    QV_AT(0x00AC1C) qv_tst_at<uint16_t>(rt, 0x906406);                                  /*~ tst.w $906406 */
    QV_AT(0x00AC22) QV_BCC(qv_cond(c, QV_CC_EQ), 0x00AC22, 0x00AC4E);                   /*~ beq.s 0x00AC4E */
    QV_AT(0x00AC24) qv_cmpi_at<uint16_t>(rt, 0x0800, 0x901D02);                         /*~ cmpi.w #$0800,$901D02 */
    QV_AT(0x00AC2C) QV_BCC(qv_cond(c, QV_CC_CC), 0x00AC2C, 0x00AC4E);                   /*~ bcc.w 0x00AC4E */
    QV_AT(0x00AC30) qv_subi_at<uint16_t>(rt, 1, 0x906406);                              /*~ subq.w #1,$906406 */
    QV_AT(0x00AC36) qv_move_at<uint16_t>(rt, 0x906400, 1);                              /*~ move.w #1,$906400 */
    QV_AT(0x00AC3E) qv_move_at<uint16_t>(rt, 0x906402, 0x4000);                         /*~ move.w #$4000,$906402 */
    QV_AT(0x00AC46) qv_move_at<uint16_t>(rt, 0x906404, 0x8300);                         /*~ move.w #$8300,$906404 */
    QV_AT(0x00AC4E) QV_RTS(0x00AC4E);                                                   /*~ rts */
    QV_END(master_demo_d_bonus_place)
}
const uint32_t master_demo_d_bonus_place_cases[] = {
    0x00AC1C, 0x00AC22, 0x00AC24, 0x00AC2C, 0x00AC30, 0x00AC36, 0x00AC3E, 0x00AC46, 0x00AC4E,
};

uint32_t master_demo_d_bonus_pickup(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x00AC50)
    QV_AT(0x00AC50) qv_move_at<uint16_t>(rt, TAKEN, 0);                                 /*~ move.w #0,$10C3FC */
    QV_AT(0x00AC58) qv_tst_at<uint16_t>(rt, 0x906400);                                  /*~ tst.w $906400 */
    QV_AT(0x00AC5E) QV_BCC(qv_cond(c, QV_CC_EQ), 0x00AC5E, 0x00ACAA);                   /*~ beq.w 0x00ACAA */
    // step: within reach: squared distance below 0x4000
    QV_AT(0x00AC62) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, 0x906402)));     /*~ move.w $906402,d0 */
    QV_AT(0x00AC68) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, 0x100100), DW(0)));/*~ sub.w $100100,d0 */
    QV_AT(0x00AC6E) SET_D(0, qv_muls(c, DW(0), DW(0)));                                 /*~ muls.w d0,d0 */
    QV_AT(0x00AC70) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, 0x906404)));     /*~ move.w $906404,d1 */
    QV_AT(0x00AC76) SET_DW(1, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, 0x100102), DW(1)));/*~ sub.w $100102,d1 */
    QV_AT(0x00AC7C) SET_D(1, qv_muls(c, DW(1), DW(1)));                                 /*~ muls.w d1,d1 */
    QV_AT(0x00AC7E) SET_D(0, qv_add<uint32_t>(c, D(1), D(0)));                          /*~ add.l d1,d0 */
    QV_AT(0x00AC80) qv_cmp<uint32_t>(c, 0x00004000, D(0));                              /*~ cmpi.l #$00004000,d0 */
    QV_AT(0x00AC86) QV_BCC(qv_cond(c, QV_CC_CC), 0x00AC86, 0x00ACAA);                   /*~ bcc.s 0x00ACAA */
    // step: taken; the sound request unless 0x9002B4 is set
    QV_AT(0x00AC88) qv_move_at<uint16_t>(rt, TAKEN, 1);                                 /*~ move.w #1,$10C3FC */
    QV_AT(0x00AC90) qv_move_at<uint16_t>(rt, 0x906400, 0);                              /*~ move.w #0,$906400 */
    QV_AT(0x00AC98) qv_tst_at<uint16_t>(rt, 0x9002B4);                                  /*~ tst.w $9002B4 */
    QV_AT(0x00AC9E) QV_BCC(qv_cond(c, QV_CC_NE), 0x00AC9E, 0x00ACAA);                   /*~ bne.s 0x00ACAA */
    QV_AT(0x00ACA0) qv_move_at<uint32_t>(rt, 0xA0043C, 0x00280040);                     /*~ move.l #$00280040,$A0043C */
    QV_AT(0x00ACAA) qv_copy_at<uint16_t>(rt, TAKEN, 0x901F62);                          /*~ move.w $10C3FC,$901F62 */
    QV_AT(0x00ACB4) QV_RTS(0x00ACB4);                                                   /*~ rts */
    QV_END(master_demo_d_bonus_pickup)
}
const uint32_t master_demo_d_bonus_pickup_cases[] = {
    0x00AC50, 0x00AC58, 0x00AC5E, 0x00AC62, 0x00AC68, 0x00AC6E, 0x00AC70, 0x00AC76, 0x00AC7C, 0x00AC7E,
    0x00AC80, 0x00AC86, 0x00AC88, 0x00AC90, 0x00AC98, 0x00AC9E, 0x00ACA0, 0x00ACAA, 0x00ACB4,
};

uint32_t master_demo_d_object_hit(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x00AEE0)
    // step: the other vehicle's hit code: bit 15, an object still there
    QV_AT(0x00AEE0) SET_A(2, RECORDS);                                                  /*~ lea $904000,a2 */
    QV_AT(0x00AEE6) SET_DW(4, qv_load_at<uint16_t>(rt, OTHER_OFFSET));                  /*~ move.w $900A10,d4 */
    QV_AT(0x00AEEC) SET_DW(5, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 44, D(4), true))));/*~ move.w 44(a2,d4.w),d5 */
    QV_AT(0x00AEF0) SET_DW(0, qv_move<uint16_t>(c, DW(5)));                             /*~ move.w d5,d0 */
    QV_AT(0x00AEF2) SET_DW(0, qv_and<uint16_t>(c, 0x8000, DW(0)));                      /*~ andi.w #$8000,d0 */
    QV_AT(0x00AEF6) QV_BCC(qv_cond(c, QV_CC_EQ), 0x00AEF6, 0x00AF7E);                   /*~ beq.w 0x00AF7E */
    QV_AT(0x00AEFA) SET_A(3, OBJECTS);                                                  /*~ lea $104600,a3 */
    QV_AT(0x00AF00) SET_DW(5, qv_and<uint16_t>(c, 0x0FF0, DW(5)));                      /*~ andi.w #$0FF0,d5 */
    QV_AT(0x00AF04) qv_tst<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(3), 4, D(5), true)));/*~ tst.w 4(a3,d5.w) */
    QV_AT(0x00AF08) QV_BCC(qv_cond(c, QV_CC_EQ), 0x00AF08, 0x00AF7E);                   /*~ beq.w 0x00AF7E */
    // step: the object off, the debris started
    QV_AT(0x00AF0C) qv_move_at<uint16_t>(rt, qv_ea_idx(A(3), 4, D(5), true), 0);        /*~ move.w #0,4(a3,d5.w) */
    QV_AT(0x00AF12) qv_move_at<uint16_t>(rt, 0x104800, 0x0100);                         /*~ move.w #$0100,$104800 */
    QV_AT(0x00AF1A) SET_A(2, 0x104810);                                                 /*~ lea $104810,a2 */
    QV_AT(0x00AF20) SET_A(0, 0x00AF80);                                                 /*~ lea $00AF80(pc),a0 */
    QV_AT(0x00AF24)                                                                     /*~ nop */
    QV_AT(0x00AF26) SET_A(1, 0x00AFA0);                                                 /*~ lea $00AFA0(pc),a1 */
    QV_AT(0x00AF2A)                                                                     /*~ nop */
    QV_AT(0x00AF2C) SET_DW(7, qv_move<uint16_t>(c, 7));                                 /*~ move.w #7,d7 */
    QV_AT(0x00AF30) qv_wr<uint32_t>(rt, A(2), qv_move<uint32_t>(c, qv_rd<uint32_t>(rt, A(0)))); SET_A(0, A(0) + 4);/*~ move.l (a0)+,(a2) */
    QV_AT(0x00AF32) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(3), 0, D(5), true))));/*~ move.w 0(a3,d5.w),d0 */
    QV_AT(0x00AF36) SET_DW(0, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, A(1)), DW(0))); SET_A(1, A(1) + 2);/*~ add.w (a1)+,d0 */
    QV_AT(0x00AF38) qv_wr<uint16_t>(rt, A(2) + 4, qv_move<uint16_t>(c, DW(0)));         /*~ move.w d0,4(a2) */
    QV_AT(0x00AF3C) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(3), 2, D(5), true))));/*~ move.w 2(a3,d5.w),d0 */
    QV_AT(0x00AF40) SET_DW(0, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, A(1)), DW(0))); SET_A(1, A(1) + 2);/*~ add.w (a1)+,d0 */
    QV_AT(0x00AF42) qv_wr<uint16_t>(rt, A(2) + 6, qv_move<uint16_t>(c, DW(0)));         /*~ move.w d0,6(a2) */
    QV_AT(0x00AF46) qv_wr<uint16_t>(rt, A(2) + 8, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1)))); SET_A(1, A(1) + 2);/*~ move.w (a1)+,8(a2) */
    QV_AT(0x00AF4A) qv_wr<uint16_t>(rt, A(2) + 10, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1)))); SET_A(1, A(1) + 2);/*~ move.w (a1)+,10(a2) */
    QV_AT(0x00AF4E) qv_move_at<uint16_t>(rt, A(2) + 12, 0);                             /*~ move.w #0,12(a2) */
    QV_AT(0x00AF54) SET_A(2, A(2) + 16);                                                /*~ adda.l #16,a2 */
    QV_AT(0x00AF5A) QV_DBCC(QV_CC_F, 7, 0x00AF5A, 0x00AF30);                            /*~ dbf d7,0x00AF30 */
    // step: the quarter turn of the other vehicle's angle
    QV_AT(0x00AF5E) SET_A(2, RECORDS);                                                  /*~ lea $904000,a2 */
    QV_AT(0x00AF64) SET_DW(4, qv_load_at<uint16_t>(rt, OTHER_OFFSET));                  /*~ move.w $900A10,d4 */
    QV_AT(0x00AF6A) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 4, D(4), true))));/*~ move.w 4(a2,d4.w),d0 */
    QV_AT(0x00AF6E) SET_DW(0, qv_add<uint16_t>(c, 0x2000, DW(0)));                      /*~ addi.w #$2000,d0 */
    QV_AT(0x00AF72) SET_DW(0, qv_and<uint16_t>(c, 0xC000, DW(0)));                      /*~ andi.w #$C000,d0 */
    QV_AT(0x00AF76) SET_DW(0, qv_rol<uint16_t>(c, DW(0), 4));                           /*~ rol.w #4,d0 */
    QV_AT(0x00AF78) qv_wr<uint16_t>(rt, 0x101A90, qv_move<uint16_t>(c, DW(0)));         /*~ move.w d0,$101A90 */
    QV_AT(0x00AF7E) QV_RTS(0x00AF7E);                                                   /*~ rts */
    QV_END(master_demo_d_object_hit)
}
const uint32_t master_demo_d_object_hit_cases[] = {
    0x00AEE0, 0x00AEE6, 0x00AEEC, 0x00AEF0, 0x00AEF2, 0x00AEF6, 0x00AEFA, 0x00AF00, 0x00AF04, 0x00AF08,
    0x00AF0C, 0x00AF12, 0x00AF1A, 0x00AF20, 0x00AF24, 0x00AF26, 0x00AF2A, 0x00AF2C, 0x00AF30, 0x00AF32,
    0x00AF36, 0x00AF38, 0x00AF3C, 0x00AF40, 0x00AF42, 0x00AF46, 0x00AF4A, 0x00AF4E, 0x00AF54, 0x00AF5A,
    0x00AF5E, 0x00AF64, 0x00AF6A, 0x00AF6E, 0x00AF72, 0x00AF76, 0x00AF78, 0x00AF7E,
};


#define PICKUP_FN(fn, entry, last, n) {#fn, entry, last, n, fn, fn##_cases, std::size(fn##_cases)}

}  // namespace

extern const qv_fn_desc master_demo_d_pickups_fns[] = {
    PICKUP_FN(master_demo_d_pickup, 0x00AB78, 0x00AC1A, 33),
    PICKUP_FN(master_demo_d_bonus_place, 0x00AC1C, 0x00AC4E, 9),
    PICKUP_FN(master_demo_d_bonus_pickup, 0x00AC50, 0x00ACB4, 19),
    PICKUP_FN(master_demo_d_object_hit, 0x00AEE0, 0x00AF7E, 38),
};
extern const uint32_t master_demo_d_pickups_fns_n = std::size(master_demo_d_pickups_fns);
