// The box test of a shot against a map object: the shot's x / z at
// SHOT / SHOT + 2 of the record at A(AREG) + D4.w against the 256 x 256
// square around the object at A1 (x +0, z +2): z by the sign of object z +
// 128 - shot z, x by the borrow of object x + 128 - shot x, both below 256;
// inside sets the box byte 0x100992 to 0xFF. The program holds the same
// instructions for the published shots of a record (A2, +24 and +48) and for
// the own shots (A4, +0).
#pragma once
#include "cpu68k/qv_kit.h"

template <uint32_t B, int AREG, uint32_t SHOT>
uint32_t master_box_test_128_shot(uint32_t pc) {
    constexpr uint32_t BOX_HIT = 0x100992;
    QV_BEGIN(qvm_rt, B)
    QV_ATL(B + 0x00, l00) SET_DW(3, qv_move<uint16_t>(c, 256));                                      /*~ move.w #256,d3 */
    QV_ATL(B + 0x04, l04) SET_DW(2, qv_move<uint16_t>(c, DW(3)));                                    /*~ move.w d3,d2 */
    QV_ATL(B + 0x06, l06) SET_DW(2, qv_lsr<uint16_t>(c, DW(2), 1));                                  /*~ lsr.w #1,d2 */
    QV_ATL(B + 0x08, l08) SET_DW(2, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, A(1)), DW(2)));          /*~ add.w (a1),d2 */
    QV_ATL(B + 0x0A, l0a) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1) + 2)));            /*~ move.w 2(a1),d0 */
    QV_ATL(B + 0x0E, l0e) SET_DW(0, qv_add<uint16_t>(c, 128, DW(0)));                                /*~ addi.w #128,d0 */
    QV_ATL(B + 0x12, l12) SET_DW(1, qv_move<uint16_t>(c, DW(3)));                                    /*~ move.w d3,d1 */
    // step: z
    QV_ATL(B + 0x14, l14) SET_DW(5, qv_move<uint16_t>(c, DW(0)));                                    /*~ move.w d0,d5 */
    QV_ATL(B + 0x16, l16) SET_DW(5, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(AREG), SHOT + 2, D(4), true)), DW(5)));  /*~ sub.w shot+2(an,d4.w),d5 */
    QV_ATL(B + 0x1A, l1a) qv_tst<uint16_t>(c, DW(5));                                                /*~ tst.w d5 */
    QV_ATL(B + 0x1C, l1c) QV_BCCL(qv_cond(c, QV_CC_MI), B + 0x1C, B + 0x22, l22);                   /*~ bmi.s rts */
    QV_ATL(B + 0x1E, l1e) qv_cmp<uint16_t>(c, DW(1), DW(5));                                         /*~ cmp.w d1,d5 */
    QV_ATL(B + 0x20, l20) QV_BCCL(qv_cond(c, QV_CC_CS), B + 0x20, B + 0x24, l24);                   /*~ bcs.s x */
    QV_ATL(B + 0x22, l22) QV_RTS(B + 0x22);                                                          // rts
    // step: x
    QV_ATL(B + 0x24, l24) SET_DW(5, qv_move<uint16_t>(c, DW(2)));                                    /*~ move.w d2,d5 */
    QV_ATL(B + 0x26, l26) SET_DW(5, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(AREG), SHOT, D(4), true)), DW(5)));  /*~ sub.w shot(an,d4.w),d5 */
    QV_ATL(B + 0x2A, l2a) QV_BCCL(qv_cond(c, QV_CC_CS), B + 0x2A, B + 0x36, l36);                   /*~ bcs.s rts */
    QV_ATL(B + 0x2C, l2c) qv_cmp<uint16_t>(c, DW(3), DW(5));                                         /*~ cmp.w d3,d5 */
    QV_ATL(B + 0x2E, l2e) QV_BCCL(qv_cond(c, QV_CC_CC), B + 0x2E, B + 0x36, l36);                   /*~ bcc.s rts */
    QV_ATL(B + 0x30, l30) qv_scc_at(rt, QV_CC_T, BOX_HIT);                                           /*~ st $100992 */
    QV_ATL(B + 0x36, l36) QV_RTS(B + 0x36);                                                          // rts
    QV_END((master_box_test_128_shot<B, AREG, SHOT>))
}

// Its case list.
#define MASTER_BOX_TEST_128_CASES(B)                                                                       \
    {B + 0x00, B + 0x04, B + 0x06, B + 0x08, B + 0x0A, B + 0x0E, B + 0x12, B + 0x14, B + 0x16, B + 0x1A, B + 0x1C, \
     B + 0x1E, B + 0x20, B + 0x22, B + 0x24, B + 0x26, B + 0x2A, B + 0x2C, B + 0x2E, B + 0x30, B + 0x36}
