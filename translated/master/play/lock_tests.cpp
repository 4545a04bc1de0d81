// Line of sight and range for an object that fires (A2 = its shared record,
// A3 = its mirror record). The stage cell grid (pointer 0x10B844: 48 x 48
// words, 96 bytes a row) covers 128-unit cells from (0x3400, 0x7400); a
// sample at multiplier m along a direction long D lies at record x -
// hi(m * D.hi), z - hi(m * D.lo), its coordinates clamped into the grid.
//
// master_ray_march: one sample every 128 units up to the distance of the
// long 0x10CFD8, first along the record's heading, then back along the own
// vehicle's bearing; 0x10CFF4 = 0xFF when every sampled cell is empty.
// master_lock_test_list: the own vehicle's first shot within 640..1663 of the
// object, heading at it and faced by it (both within 0x0800), and the cells
// along the object's heading every 256 units empty: 0x10CFF2 = 0xFF.
// master_range_table_word: the word of the object's range table row by its
// squared distance; master_distance_steps: the step factor 0x0D00 x k of a
// squared distance, k = 1..10.
#include <iterator>

#include "cpu68k/exec68k.h"
#include "cpu68k/qv_kit.h"
#include "translated/master/objects/grid_cell.h"

// One sample at D6 along the direction long D0 (x in D2, z in D1) and its
// cell: its word tested (or loaded into D1 when LOAD), a non-zero cell leaves
// for FAIL. Labels P_nn.
#define GRID_SAMPLE(T, P, LOAD, FAIL, FAIL_LABEL)                                                                   \
    QV_ATL(T + 0x00, P##_00) SET_D(1, qv_move<uint32_t>(c, D(0)));                            /*~ move.l d0,d1 */      \
    QV_ATL(T + 0x02, P##_02) SET_D(1, qv_swap(c, D(1)));                                      /*~ swap d1 */           \
    QV_ATL(T + 0x04, P##_04) SET_D(1, qv_muls(c, DW(6), DW(1)));                              /*~ muls.w d6,d1 */      \
    QV_ATL(T + 0x06, P##_06) SET_D(1, qv_swap(c, D(1)));                                      /*~ swap d1 */           \
    QV_ATL(T + 0x08, P##_08) SET_DW(2, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(2))));      /*~ move.w (a2),d2 */    \
    QV_ATL(T + 0x0A, P##_0a) SET_DW(2, qv_sub<uint16_t>(c, DW(1), DW(2)));                    /*~ sub.w d1,d2 */       \
    QV_ATL(T + 0x0C, P##_0c) SET_DW(1, qv_move<uint16_t>(c, DW(0)));                          /*~ move.w d0,d1 */      \
    QV_ATL(T + 0x0E, P##_0e) SET_D(1, qv_muls(c, DW(6), DW(1)));                              /*~ muls.w d6,d1 */      \
    QV_ATL(T + 0x10, P##_10) SET_D(1, qv_swap(c, D(1)));                                      /*~ swap d1 */           \
    QV_ATL(T + 0x12, P##_12) SET_DW(1, qv_neg<uint16_t>(c, DW(1)));                           /*~ neg.w d1 */          \
    QV_ATL(T + 0x14, P##_14) SET_DW(1, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, A(2) + 2), DW(1)));  /*~ add.w 2(a2),d1 */ \
    GRID_CELL_COORD(T + 0x18, P##_x, 2, 0x3400, 6, 0x007E)                                                          \
    GRID_CELL_COORD(T + 0x30, P##_z, 1, 0x7400, 2, 0x07E0)                                                          \
    QV_ATL(T + 0x48, P##_48) SET_DW(2, qv_add<uint16_t>(c, DW(1), DW(2)));                    /*~ add.w d1,d2 */       \
    QV_ATL(T + 0x4A, P##_4a) SET_DW(2, qv_add<uint16_t>(c, DW(1), DW(2)));                    /*~ add.w d1,d2 */       \
    QV_ATL(T + 0x4C, P##_4c) SET_DW(2, qv_add<uint16_t>(c, DW(1), DW(2)));                    /*~ add.w d1,d2 */       \
    QV_ATL(T + 0x4E, P##_4e)                                                                                            \
    if (LOAD) {                                                                                                         \
        SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(1), 0, D(2), true))));  /*~ move.w 0(a1,d2.w),d1 */ \
    } else {                                                                                                            \
        qv_tst<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(1), 0, D(2), true)));               /*~ tst.w 0(a1,d2.w) */ \
    }                                                                                                                   \
    QV_ATL(T + 0x52, P##_52) QV_BCCL(qv_cond(c, QV_CC_NE), T + 0x52, FAIL, FAIL_LABEL);     /*~ bne.w fail */
#define SAMPLE_CASES(T)                                                                                             \
    T, T + 0x02, T + 0x04, T + 0x06, T + 0x08, T + 0x0A, T + 0x0C, T + 0x0E, T + 0x10, T + 0x12, T + 0x14, T + 0x18, \
        T + 0x1C, T + 0x1E, T + 0x20, T + 0x24, T + 0x26, T + 0x2A, T + 0x2C, T + 0x30, T + 0x34, T + 0x36, T + 0x38, \
        T + 0x3C, T + 0x3E, T + 0x42, T + 0x44, T + 0x48, T + 0x4A, T + 0x4C, T + 0x4E, T + 0x52


uint32_t master_ray_march(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x029904)
    // step: the distance in steps of 128
    QV_AT(0x029904) qv_clr_at<uint8_t>(rt, 0x10CFF4);                                                           /*~ clr.b $10CFF4 */
    QV_AT(0x02990A) SET_A(1, qv_rd<uint32_t>(rt, 0x10B844));                                                    /*~ movea.l $10B844,a1 */
    QV_AT(0x029910) SET_D(2, qv_load_at<uint32_t>(rt, 0x10CFD8));                                               /*~ move.l $10CFD8,d2 */
    QV_AT(0x029916) SET_D(0, qv_move<uint32_t>(c, D(2)));                                                       /*~ move.l d2,d0 */
    QV_AT(0x029918) QV_JSR(0x029918, 0x02991E, 0x02A1C2);                                                       /*~ jsr $2A1C2 */
    QV_AT(0x02991E) SET_DW(1, qv_lsr<uint16_t>(c, DW(1), 7));                                                   /*~ lsr.w #7,d1 */
    QV_AT(0x029920) SET_DW(7, qv_move<uint16_t>(c, DW(1)));                                                     /*~ move.w d1,d7 */
    QV_AT(0x029922) SET_DW(7, qv_sub<uint16_t>(c, 1, DW(7)));                                                   /*~ subq.w #1,d7 */
    QV_AT(0x029924) QV_BCC(qv_cond(c, QV_CC_PL), 0x029924, 0x029928);                                           /*~ bpl.s $29928 */
    QV_AT(0x029926) QV_RTS(0x029926);                                                                           // rts
    QV_AT(0x029928) qv_move_at<uint16_t>(rt, 0x10CFF6, DW(7));                                                  /*~ move.w d7,$10CFF6 */
    // step: along the record's heading
    QV_AT(0x02992E) SET_D(0, qv_moveq(c, 0));                                                                   /*~ moveq #0,d0 */
    QV_AT(0x029930) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(2) + 10)));                            /*~ move.w 10(a2),d0 */
    QV_AT(0x029934) QV_JSR(0x029934, 0x02993A, 0x02A220);                                                       /*~ jsr $2A220 */
    QV_AT(0x02993A) SET_DW(6, qv_move<uint16_t>(c, 0x100));                                                     /*~ move.w #$100,d6 */
    GRID_SAMPLE(0x02993E, l1, false, 0x029926, L_0x029926)
    QV_AT(0x029994) SET_DW(6, qv_add<uint16_t>(c, 0x100, DW(6)));                                               /*~ addi.w #$100,d6 */
    QV_AT(0x029998) QV_DBCCL(QV_CC_F, 7, 0x029998, 0x02993E, l1_00);                                            /*~ dbra d7,$2993E */
    // step: back along the bearing towards the own vehicle
    QV_AT(0x02999C) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(3) + 72)));                            /*~ move.w 72(a3),d0 */
    QV_AT(0x0299A0) SET_DW(0, qv_add<uint16_t>(c, 0x8000, DW(0)));                                              /*~ addi.w #$8000,d0 */
    QV_AT(0x0299A4) QV_JSR(0x0299A4, 0x0299AA, 0x02A220);                                                       /*~ jsr $2A220 */
    QV_AT(0x0299AA) SET_DW(7, qv_load_at<uint16_t>(rt, 0x10CFF6));                                              /*~ move.w $10CFF6,d7 */
    QV_AT(0x0299B0) SET_DW(6, qv_move<uint16_t>(c, 0x100));                                                     /*~ move.w #$100,d6 */
    GRID_SAMPLE(0x0299B4, l2, true, 0x029926, L_0x029926)
    QV_AT(0x029A0A) SET_DW(6, qv_add<uint16_t>(c, 0x100, DW(6)));                                               /*~ addi.w #$100,d6 */
    QV_AT(0x029A0E) QV_DBCCL(QV_CC_F, 7, 0x029A0E, 0x0299B4, l2_00);                                            /*~ dbra d7,$299B4 */
    QV_AT(0x029A12) qv_move_at<uint8_t>(rt, 0x10CFF4, 0xFF);                                                    /*~ move.b #$FF,$10CFF4 */
    QV_AT(0x029A1A) QV_RTS(0x029A1A);                                                                           // rts
    QV_END(master_ray_march)
}

uint32_t master_distance_steps(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x029AE8)
    QV_AT(0x029AE8) SET_D(1, qv_load_at<uint32_t>(rt, 0x10CFD8));                                               /*~ move.l $10CFD8,d1 */
    QV_AT(0x029AEE) SET_DW(6, qv_move<uint16_t>(c, 0x8200));                                                    /*~ move.w #$8200,d6 */
    QV_AT(0x029AF2) qv_cmp<uint32_t>(c, 0x640000, D(1));                                                        /*~ cmpi.l #$640000,d1 */
    QV_AT(0x029AF8) QV_BCC(qv_cond(c, QV_CC_CC), 0x029AF8, 0x029B5E);                                           /*~ bcc.s $29B5E */
    QV_AT(0x029AFA) SET_DW(6, qv_move<uint16_t>(c, 0x7500));                                                    /*~ move.w #$7500,d6 */
    QV_AT(0x029AFE) qv_cmp<uint32_t>(c, 0x510000, D(1));                                                        /*~ cmpi.l #$510000,d1 */
    QV_AT(0x029B04) QV_BCC(qv_cond(c, QV_CC_CC), 0x029B04, 0x029B5E);                                           /*~ bcc.s $29B5E */
    QV_AT(0x029B06) SET_DW(6, qv_move<uint16_t>(c, 0x6800));                                                    /*~ move.w #$6800,d6 */
    QV_AT(0x029B0A) qv_cmp<uint32_t>(c, 0x400000, D(1));                                                        /*~ cmpi.l #$400000,d1 */
    QV_AT(0x029B10) QV_BCC(qv_cond(c, QV_CC_CC), 0x029B10, 0x029B5E);                                           /*~ bcc.s $29B5E */
    QV_AT(0x029B12) SET_DW(6, qv_move<uint16_t>(c, 0x5B00));                                                    /*~ move.w #$5B00,d6 */
    QV_AT(0x029B16) qv_cmp<uint32_t>(c, 0x310000, D(1));                                                        /*~ cmpi.l #$310000,d1 */
    QV_AT(0x029B1C) QV_BCC(qv_cond(c, QV_CC_CC), 0x029B1C, 0x029B5E);                                           /*~ bcc.s $29B5E */
    QV_AT(0x029B1E) SET_DW(6, qv_move<uint16_t>(c, 0x4E00));                                                    /*~ move.w #$4E00,d6 */
    QV_AT(0x029B22) qv_cmp<uint32_t>(c, 0x240000, D(1));                                                        /*~ cmpi.l #$240000,d1 */
    QV_AT(0x029B28) QV_BCC(qv_cond(c, QV_CC_CC), 0x029B28, 0x029B5E);                                           /*~ bcc.s $29B5E */
    QV_AT(0x029B2A) SET_DW(6, qv_move<uint16_t>(c, 0x4100));                                                    /*~ move.w #$4100,d6 */
    QV_AT(0x029B2E) qv_cmp<uint32_t>(c, 0x190000, D(1));                                                        /*~ cmpi.l #$190000,d1 */
    QV_AT(0x029B34) QV_BCC(qv_cond(c, QV_CC_CC), 0x029B34, 0x029B5E);                                           /*~ bcc.s $29B5E */
    QV_AT(0x029B36) SET_DW(6, qv_move<uint16_t>(c, 0x3400));                                                    /*~ move.w #$3400,d6 */
    QV_AT(0x029B3A) qv_cmp<uint32_t>(c, 0x100000, D(1));                                                        /*~ cmpi.l #$100000,d1 */
    QV_AT(0x029B40) QV_BCC(qv_cond(c, QV_CC_CC), 0x029B40, 0x029B5E);                                           /*~ bcc.s $29B5E */
    QV_AT(0x029B42) SET_DW(6, qv_move<uint16_t>(c, 0x2700));                                                    /*~ move.w #$2700,d6 */
    QV_AT(0x029B46) qv_cmp<uint32_t>(c, 0x90000, D(1));                                                         /*~ cmpi.l #$90000,d1 */
    QV_AT(0x029B4C) QV_BCC(qv_cond(c, QV_CC_CC), 0x029B4C, 0x029B5E);                                           /*~ bcc.s $29B5E */
    QV_AT(0x029B4E) SET_DW(6, qv_move<uint16_t>(c, 0x1A00));                                                    /*~ move.w #$1A00,d6 */
    QV_AT(0x029B52) qv_cmp<uint32_t>(c, 0x40000, D(1));                                                         /*~ cmpi.l #$40000,d1 */
    QV_AT(0x029B58) QV_BCC(qv_cond(c, QV_CC_CC), 0x029B58, 0x029B5E);                                           /*~ bcc.s $29B5E */
    QV_AT(0x029B5A) SET_DW(6, qv_move<uint16_t>(c, 0x0D00));                                                    /*~ move.w #$D00,d6 */
    QV_AT(0x029B5E) QV_RTS(0x029B5E);                                                                           // rts
    QV_END(master_distance_steps)
}

uint32_t master_lock_test_list(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x029BE4)
    // step: the table word of the range class must have bit 1
    QV_AT(0x029BE4) qv_clr_at<uint8_t>(rt, 0x10CFF2);                                                           /*~ clr.b $10CFF2 */
    QV_AT(0x029BEA) QV_JSR(0x029BEA, 0x029BEE, 0x029CE8);                                                       /*~ bsr.w $29CE8 */
    QV_AT(0x029BEE) qv_btst<uint32_t>(c, D(0), 1);                                                              /*~ btst #1,d0 */
    QV_AT(0x029BF2) QV_BCC(qv_cond(c, QV_CC_EQ), 0x029BF2, 0x029CE6);                                           /*~ beq.w $29CE6 */
    // step: the own vehicle's first shot within 640 to 1663 of the object
    QV_AT(0x029BF6) SET_DW(0, qv_load_at<uint16_t>(rt, 0x103A00));                                              /*~ move.w $103A00,d0 */
    QV_AT(0x029BFC) QV_BCC(qv_cond(c, QV_CC_NE), 0x029BFC, 0x029C02);                                           /*~ bne.w $29C02 */
    QV_AT(0x029C00) QV_RTS(0x029C00);                                                                           // rts
    QV_AT(0x029C02) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, A(2)), DW(0)));                           /*~ sub.w (a2),d0 */
    QV_AT(0x029C04) SET_DW(1, qv_load_at<uint16_t>(rt, 0x103A02));                                              /*~ move.w $103A02,d1 */
    QV_AT(0x029C0A) SET_DW(1, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, A(2) + 2), DW(1)));                       /*~ sub.w 2(a2),d1 */
    QV_AT(0x029C0E) SET_DW(2, qv_move<uint16_t>(c, DW(0)));                                                     /*~ move.w d0,d2 */
    QV_AT(0x029C10) SET_DW(3, qv_move<uint16_t>(c, DW(1)));                                                     /*~ move.w d1,d3 */
    QV_AT(0x029C12) SET_D(2, qv_muls(c, DW(2), DW(2)));                                                         /*~ muls.w d2,d2 */
    QV_AT(0x029C14) SET_D(3, qv_muls(c, DW(3), DW(3)));                                                         /*~ muls.w d3,d3 */
    QV_AT(0x029C16) SET_D(2, qv_add<uint32_t>(c, D(3), D(2)));                                                  /*~ add.l d3,d2 */
    QV_AT(0x029C18) SET_D(3, qv_move<uint32_t>(c, D(2)));                                                       /*~ move.l d2,d3 */
    QV_AT(0x029C1A) SET_D(2, qv_sub<uint32_t>(c, 0x64000, D(2)));                                               /*~ subi.l #$64000,d2 */
    QV_AT(0x029C20) QV_BCC(qv_cond(c, QV_CC_MI), 0x029C20, 0x029CE6);                                           /*~ bmi.w $29CE6 */
    QV_AT(0x029C24) qv_cmp<uint32_t>(c, 0x240000, D(2));                                                        /*~ cmpi.l #$240000,d2 */
    QV_AT(0x029C2A) QV_BCC(qv_cond(c, QV_CC_CC), 0x029C2A, 0x029CE6);                                           /*~ bcc.w $29CE6 */
    // step: the shot heading at the object, the object facing the shot
    QV_AT(0x029C2E) QV_JSR(0x029C2E, 0x029C34, 0x02A0B4);                                                       /*~ jsr $2A0B4 */
    QV_AT(0x029C34) SET_DW(1, qv_move<uint16_t>(c, DW(0)));                                                     /*~ move.w d0,d1 */
    QV_AT(0x029C36) SET_DW(0, qv_add<uint16_t>(c, 0x8000, DW(0)));                                              /*~ addi.w #$8000,d0 */
    QV_AT(0x029C3A) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, 0x103A04), DW(0)));                       /*~ sub.w $103A04,d0 */
    QV_AT(0x029C40) QV_BCC(qv_cond(c, QV_CC_PL), 0x029C40, 0x029C44);                                           /*~ bpl.s $29C44 */
    QV_AT(0x029C42) SET_DW(0, qv_neg<uint16_t>(c, DW(0)));                                                      /*~ neg.w d0 */
    QV_AT(0x029C44) qv_cmp<uint16_t>(c, 0x800, DW(0));                                                          /*~ cmpi.w #$800,d0 */
    QV_AT(0x029C48) QV_BCC(qv_cond(c, QV_CC_CC), 0x029C48, 0x029CE6);                                           /*~ bcc.w $29CE6 */
    QV_AT(0x029C4C) SET_DW(1, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, A(2) + 10), DW(1)));                      /*~ sub.w 10(a2),d1 */
    QV_AT(0x029C50) QV_BCC(qv_cond(c, QV_CC_PL), 0x029C50, 0x029C54);                                           /*~ bpl.s $29C54 */
    QV_AT(0x029C52) SET_DW(1, qv_neg<uint16_t>(c, DW(1)));                                                      /*~ neg.w d1 */
    QV_AT(0x029C54) qv_cmp<uint16_t>(c, 0x800, DW(1));                                                          /*~ cmpi.w #$800,d1 */
    QV_AT(0x029C58) QV_BCC(qv_cond(c, QV_CC_CC), 0x029C58, 0x029CE6);                                           /*~ bcc.w $29CE6 */
    // step: one sample per 256 units along the object's heading
    QV_AT(0x029C5C) SET_D(0, qv_move<uint32_t>(c, D(3)));                                                       /*~ move.l d3,d0 */
    QV_AT(0x029C5E) QV_JSR(0x029C5E, 0x029C64, 0x02A1C2);                                                       /*~ jsr $2A1C2 */
    QV_AT(0x029C64) SET_DW(1, qv_lsr<uint16_t>(c, DW(1), 8));                                                   /*~ lsr.w #8,d1 */
    QV_AT(0x029C66) SET_DW(7, qv_move<uint16_t>(c, DW(1)));                                                     /*~ move.w d1,d7 */
    QV_AT(0x029C68) SET_DW(7, qv_sub<uint16_t>(c, 1, DW(7)));                                                   /*~ subq.w #1,d7 */
    QV_AT(0x029C6A) QV_BCC(qv_cond(c, QV_CC_MI), 0x029C6A, 0x029CE0);                                           /*~ bmi.w $29CE0 */
    QV_AT(0x029C6E) SET_A(1, qv_rd<uint32_t>(rt, 0x10B844));                                                    /*~ movea.l $10B844,a1 */
    QV_AT(0x029C74) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(2) + 10)));                            /*~ move.w 10(a2),d0 */
    QV_AT(0x029C78) QV_JSR(0x029C78, 0x029C7E, 0x02A220);                                                       /*~ jsr $2A220 */
    QV_AT(0x029C7E) SET_DW(6, qv_move<uint16_t>(c, 0x100));                                                     /*~ move.w #$100,d6 */
    GRID_SAMPLE(0x029C82, l1, true, 0x029CE6, L_0x029CE6)
    QV_AT(0x029CD8) SET_DW(6, qv_add<uint16_t>(c, 0x200, DW(6)));                                               /*~ addi.w #$200,d6 */
    QV_AT(0x029CDC) QV_DBCCL(QV_CC_F, 7, 0x029CDC, 0x029C82, l1_00);                                            /*~ dbra d7,$29C82 */
    QV_AT(0x029CE0) qv_scc_at(rt, QV_CC_T, 0x10CFF2);                                                           /*~ st $10CFF2 */
    QV_AT(0x029CE6) QV_RTS(0x029CE6);                                                                           // rts
    QV_END(master_lock_test_list)
}

uint32_t master_range_table_word(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x029CE8)
    QV_AT(0x029CE8) SET_A(0, qv_rd<uint32_t>(rt, A(3) - 12));                                                   /*~ movea.l -12(a3),a0 */
    QV_AT(0x029CEC) SET_DW(1, qv_load_at<uint16_t>(rt, 0x101C4A));                                              /*~ move.w $101C4A,d1 */
    QV_AT(0x029CF2) SET_D(0, qv_move<uint32_t>(c, qv_rd<uint32_t>(rt, A(3) + 64)));                             /*~ move.l 64(a3),d0 */
    QV_AT(0x029CF6) qv_cmp<uint32_t>(c, 0x484000, D(0));                                                        /*~ cmpi.l #$484000,d0 */
    QV_AT(0x029CFC) QV_BCC(qv_cond(c, QV_CC_CC), 0x029CFC, 0x029D20);                                           /*~ bcc.s $29D20 */
    QV_AT(0x029CFE) qv_cmp<uint32_t>(c, 0x240000, D(0));                                                        /*~ cmpi.l #$240000,d0 */
    QV_AT(0x029D04) QV_BCC(qv_cond(c, QV_CC_CC), 0x029D04, 0x029D1A);                                           /*~ bcc.s $29D1A */
    QV_AT(0x029D06) qv_cmp<uint32_t>(c, 0xC4000, D(0));                                                         /*~ cmpi.l #$C4000,d0 */
    QV_AT(0x029D0C) QV_BCC(qv_cond(c, QV_CC_CC), 0x029D0C, 0x029D14);                                           /*~ bcc.s $29D14 */
    // step: one load and return per column
    QV_AT(0x029D0E) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 0, D(1), true))));       /*~ move.w 0(a0,d1.w),d0 */
    QV_AT(0x029D12) QV_RTS(0x029D12);                                                                           // rts
    QV_AT(0x029D14) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 2, D(1), true))));       /*~ move.w 2(a0,d1.w),d0 */
    QV_AT(0x029D18) QV_RTS(0x029D18);                                                                           // rts
    QV_AT(0x029D1A) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 4, D(1), true))));       /*~ move.w 4(a0,d1.w),d0 */
    QV_AT(0x029D1E) QV_RTS(0x029D1E);                                                                           // rts
    QV_AT(0x029D20) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 6, D(1), true))));       /*~ move.w 6(a0,d1.w),d0 */
    QV_AT(0x029D24) QV_RTS(0x029D24);                                                                           // rts
    QV_END(master_range_table_word)
}

namespace {
const uint32_t master_ray_march_cases[] = {
    0x029904, 0x02990A, 0x029910, 0x029916, 0x029918, 0x02991E, 0x029920, 0x029922, 0x029924, 0x029926,
    0x029928, 0x02992E, 0x029930, 0x029934, 0x02993A, SAMPLE_CASES(0x02993E), 0x029994, 0x029998, 0x02999C, 0x0299A0,
    0x0299A4, 0x0299AA, 0x0299B0, SAMPLE_CASES(0x0299B4), 0x029A0A, 0x029A0E, 0x029A12, 0x029A1A,
};

const uint32_t master_distance_steps_cases[] = {
    0x029AE8, 0x029AEE, 0x029AF2, 0x029AF8, 0x029AFA, 0x029AFE, 0x029B04, 0x029B06, 0x029B0A, 0x029B10,
    0x029B12, 0x029B16, 0x029B1C, 0x029B1E, 0x029B22, 0x029B28, 0x029B2A, 0x029B2E, 0x029B34, 0x029B36,
    0x029B3A, 0x029B40, 0x029B42, 0x029B46, 0x029B4C, 0x029B4E, 0x029B52, 0x029B58, 0x029B5A, 0x029B5E,
};

const uint32_t master_lock_test_list_cases[] = {
    0x029BE4, 0x029BEA, 0x029BEE, 0x029BF2, 0x029BF6, 0x029BFC, 0x029C00, 0x029C02, 0x029C04, 0x029C0A,
    0x029C0E, 0x029C10, 0x029C12, 0x029C14, 0x029C16, 0x029C18, 0x029C1A, 0x029C20, 0x029C24, 0x029C2A,
    0x029C2E, 0x029C34, 0x029C36, 0x029C3A, 0x029C40, 0x029C42, 0x029C44, 0x029C48, 0x029C4C, 0x029C50,
    0x029C52, 0x029C54, 0x029C58, 0x029C5C, 0x029C5E, 0x029C64, 0x029C66, 0x029C68, 0x029C6A, 0x029C6E,
    0x029C74, 0x029C78, 0x029C7E, SAMPLE_CASES(0x029C82), 0x029CD8, 0x029CDC, 0x029CE0, 0x029CE6,
};

const uint32_t master_range_table_word_cases[] = {
    0x029CE8, 0x029CEC, 0x029CF2, 0x029CF6, 0x029CFC, 0x029CFE, 0x029D04, 0x029D06, 0x029D0C, 0x029D0E,
    0x029D12, 0x029D14, 0x029D18, 0x029D1A, 0x029D1E, 0x029D20, 0x029D24,
};
// The words after master_range_table_word decoded as code (nothing runs them).
constexpr x68_stretch rows[] = {
    x68_row_until(0x029D26, 0x029D26, 0x029D5E, X68_FALLS_OFF),
};
}  // namespace
#undef GRID_SAMPLE
#undef SAMPLE_CASES

extern const qv_fn_desc master_lock_tests_fns[] = {
    {"master_ray_march", 0x029904, 0x029A1A, 90, master_ray_march, master_ray_march_cases,
     std::size(master_ray_march_cases)},
    {"master_distance_steps", 0x029AE8, 0x029B5E, 30, master_distance_steps, master_distance_steps_cases,
     std::size(master_distance_steps_cases)},
    {"master_lock_test_list", 0x029BE4, 0x029CE6, 79, master_lock_test_list, master_lock_test_list_cases,
     std::size(master_lock_test_list_cases)},
    {"master_range_table_word", 0x029CE8, 0x029D24, 17, master_range_table_word, master_range_table_word_cases,
     std::size(master_range_table_word_cases)},
    x68_stretch_desc<&qvm_rt, rows, 0>("master_range_table_data"),
};
extern const uint32_t master_lock_tests_fns_n = std::size(master_lock_tests_fns);
