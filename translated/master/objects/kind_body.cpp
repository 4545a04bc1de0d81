// The movement body every kind manager calls once per record and frame: the
// record is driven like a vehicle by two pairs of drive words. The sum of the
// first pair (mirror -72, -70) pushes the forward speed (work +50), their
// difference turns the heading (shared +10), the sum of the second pair
// (mirror -68, -66) pushes the side speed (work +48). Each speed is a
// magnitude with a travel sign (mirror -54, -50); drive against the travel
// sign brakes (four or eight times as hard) and the sign turns only once the
// speed has run out. The speeds then step the position with the push words
// (shared +84/+86), and the own and total steps are published.
//
// Registers: A2 = 0x904000, A3 = 0x107880, A4 = the work table, D4.w = the
// record offset, as the manager leaves them; none of them changes.
#include <iterator>

#include "cpu68k/qv_kit.h"

namespace {

constexpr uint32_t master_move_takeover = 0x101c40;
constexpr uint32_t master_move_mode_table = 0x01c6ce;
constexpr uint32_t master_turn_rate_table = 0x01caae;
constexpr uint32_t master_forward_scale = 0x101902;
constexpr uint32_t travel_heading = 0x10cd1e;
constexpr uint32_t side_x = 0x10cd20, side_z = 0x10cd22;
constexpr uint32_t own_x = 0x10cd24, own_z = 0x10cd26;
constexpr uint32_t total_x = 0x10cd28, total_z = 0x10cd2a;
constexpr uint32_t fwd_thrust = 0x10cd2c, fwd_drag = 0x10cd2e, fwd_coupling = 0x10cd30;
constexpr uint32_t side_thrust = 0x10cd32, side_drag = 0x10cd34, side_coupling = 0x10cd36;

constexpr uint32_t kind_step_limit = 0x01c61c, side_vector = 0x01ca2c, decay_72 = 0x01ca7c;
constexpr uint32_t sin_ = 0x02a238, cos_ = 0x02a234, isqrt = 0x02a1c2, atan2_ = 0x02a0b4;

#define SH(n) qv_ea_idx(A(2), n, D(4), true)   // shared record field
#define MI(n) qv_ea_idx(A(3), n, D(4), true)   // mirror record field
#define WK(n) qv_ea_idx(A(4), n, D(4), true)   // work table field
#define RDW(ea) qv_rd<uint16_t>(rt, ea)
#define WRW(ea, v) qv_wr<uint16_t>(rt, ea, v)

}  // namespace

uint32_t master_kind_body(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x01c336)
    // step: the movement-mode routine, unless a takeover holds the drive targets
    QV_AT(0x01c336) qv_tst_at<uint16_t>(rt, master_move_takeover);                             // tst.w $101c40
    QV_AT(0x01c33c) QV_BCC(qv_cond(c, QV_CC_NE), 0x01c33c, 0x01c34e);                          // bne.s $1c34e
    QV_AT(0x01c33e) SET_DW(0, qv_move<uint16_t>(c, RDW(MI(-90))));                             // move.w -90(a3,d4.w),d0
    QV_AT(0x01c342) SET_A(0, master_move_mode_table);                                          // lea $1c6ce(pc),a0
    QV_AT(0x01c346)                                                                            /*~ nop */
    QV_AT(0x01c348) SET_A(0, qv_rd<uint32_t>(rt, qv_ea_idx(A(0), 0, D(0), true)));             // movea.l 0(a0,d0.w),a0
    QV_AT(0x01c34c) QV_JSR_IND(0x01c34c, 0x01c34e, A(0));                                      // jsr (a0)
    QV_AT(0x01c34e) QV_JSR(0x01c34e, 0x01c352, kind_step_limit);                               /*~ bsr.w $1c61c */
    // step: the forward drive sum, limited to -84..84
    QV_AT(0x01c352) SET_DW(0, qv_move<uint16_t>(c, RDW(MI(-72))));                             // move.w -72(a3,d4.w),d0
    QV_AT(0x01c356) SET_DW(1, qv_move<uint16_t>(c, RDW(MI(-70))));                             // move.w -70(a3,d4.w),d1
    QV_AT(0x01c35a) SET_DW(0, qv_add<uint16_t>(c, DW(1), DW(0)));                              // add.w d1,d0
    QV_AT(0x01c35c) QV_BCC(qv_cond(c, QV_CC_PL), 0x01c35c, 0x01c36a);                          // bpl.s $1c36a
    QV_AT(0x01c35e) qv_cmp<uint16_t>(c, 0xffac, DW(0));                                        // cmpi.w #$ffac,d0
    QV_AT(0x01c362) QV_BCC(qv_cond(c, QV_CC_CC), 0x01c362, 0x01c374);                          // bcc.s $1c374
    QV_AT(0x01c364) SET_DW(0, qv_move<uint16_t>(c, 0xffac));                                   // move.w #-84,d0
    QV_AT(0x01c368) QV_GOTO(0x01c368, 0x01c374);                                               // bra.s $1c374
    QV_AT(0x01c36a) qv_cmp<uint16_t>(c, 84, DW(0));                                            // cmpi.w #84,d0
    QV_AT(0x01c36e) QV_BCC(qv_cond(c, QV_CC_CS), 0x01c36e, 0x01c374);                          // bcs.s $1c374
    QV_AT(0x01c370) SET_DW(0, qv_move<uint16_t>(c, 84));                                       // move.w #84,d0
    // step: the forward thrust sign and term (braking when it opposes the travel sign)
    QV_AT(0x01c374) SET_DW(0, qv_lsl<uint16_t>(c, DW(0), 1));                                  // lsl.w #1,d0
    QV_AT(0x01c376) QV_BCC(qv_cond(c, QV_CC_PL), 0x01c376, 0x01c384);                          // bpl.s $1c384
    QV_AT(0x01c378) WRW(MI(-56), qv_move<uint16_t>(c, 0xffff));                                // move.w #-1,-56(a3,d4.w)
    QV_AT(0x01c37e) SET_DW(0, qv_neg<uint16_t>(c, DW(0)));                                     // neg.w d0
    QV_AT(0x01c380) QV_GOTO(0x01c380, 0x01c38a);                                               /*~ bra.w $1c38a */
    QV_AT(0x01c384) WRW(MI(-56), qv_move<uint16_t>(c, 1));                                     // move.w #1,-56(a3,d4.w)
    QV_AT(0x01c38a) SET_DW(1, qv_move<uint16_t>(c, RDW(MI(-56))));                             // move.w -56(a3,d4.w),d1
    QV_AT(0x01c38e) SET_DW(2, qv_move<uint16_t>(c, RDW(MI(-54))));                             // move.w -54(a3,d4.w),d2
    QV_AT(0x01c392) SET_DW(2, qv_eor<uint16_t>(c, DW(1), DW(2)));                              // eor.w d1,d2
    QV_AT(0x01c394) SET_DW(2, qv_and<uint16_t>(c, 0x8000, DW(2)));                             // andi.w #$8000,d2
    QV_AT(0x01c398) QV_BCC(qv_cond(c, QV_CC_EQ), 0x01c398, 0x01c3a0);                          // beq.s $1c3a0
    QV_AT(0x01c39a) SET_DW(0, qv_neg<uint16_t>(c, DW(0)));                                     // neg.w d0
    QV_AT(0x01c39c) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                              // add.w d0,d0
    QV_AT(0x01c39e) SET_DW(0, qv_lsl<uint16_t>(c, DW(0), 1));                                  // lsl.w #1,d0
    QV_AT(0x01c3a0) SET_D(0, qv_muls(c, RDW(MI(0)), DW(0)));                                   // muls 0(a3,d4.w),d0
    QV_AT(0x01c3a4) SET_D(0, qv_add<uint32_t>(c, D(0), D(0)));                                 // add.l d0,d0
    QV_AT(0x01c3a6) SET_D(0, qv_lsl<uint32_t>(c, D(0), 1));                                    // lsl.l #1,d0
    QV_AT(0x01c3a8) SET_D(0, qv_swap(c, D(0)));                                                // swap d0
    QV_AT(0x01c3aa) qv_wr<uint16_t>(rt, fwd_thrust, qv_move<uint16_t>(c, DW(0)));              // move.w d0,$10cd2c
    // step: the forward drag and the coupling to the side speed
    QV_AT(0x01c3b0) SET_DW(0, qv_move<uint16_t>(c, RDW(WK(50))));                              // move.w 50(a4,d4.w),d0
    QV_AT(0x01c3b4) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                              // add.w d0,d0
    QV_AT(0x01c3b6) SET_D(0, qv_mulu(c, DW(0), DW(0)));                                        // mulu d0,d0
    QV_AT(0x01c3b8) SET_D(0, qv_swap(c, D(0)));                                                // swap d0
    QV_AT(0x01c3ba) SET_D(0, qv_mulu(c, RDW(MI(4)), DW(0)));                                   // mulu 4(a3,d4.w),d0
    QV_AT(0x01c3be) SET_D(0, qv_swap(c, D(0)));                                                // swap d0
    QV_AT(0x01c3c0) SET_DW(0, qv_add<uint16_t>(c, RDW(MI(8)), DW(0)));                         // add.w 8(a3,d4.w),d0
    QV_AT(0x01c3c4) qv_wr<uint16_t>(rt, fwd_drag, qv_move<uint16_t>(c, DW(0)));                // move.w d0,$10cd2e
    QV_AT(0x01c3ca) SET_DW(0, qv_move<uint16_t>(c, RDW(WK(48))));                              // move.w 48(a4,d4.w),d0
    QV_AT(0x01c3ce) SET_D(0, qv_mulu(c, 0x07ae, DW(0)));                                       // mulu #$7ae,d0
    QV_AT(0x01c3d2) SET_D(0, qv_swap(c, D(0)));                                                // swap d0
    QV_AT(0x01c3d4) qv_wr<uint16_t>(rt, fwd_coupling, qv_move<uint16_t>(c, DW(0)));            // move.w d0,$10cd30
    QV_AT(0x01c3da) SET_DW(0, qv_load_at<uint16_t>(rt, fwd_thrust));                           // move.w $10cd2c,d0
    QV_AT(0x01c3e0) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, fwd_drag), DW(0)));      // sub.w $10cd2e,d0
    QV_AT(0x01c3e6) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, fwd_coupling), DW(0)));  // sub.w $10cd30,d0
    QV_AT(0x01c3ec) WRW(WK(50), qv_add<uint16_t>(c, DW(0), RDW(WK(50))));                      // add.w d0,50(a4,d4.w)
    QV_AT(0x01c3f0) QV_BCC(qv_cond(c, QV_CC_PL), 0x01c3f0, 0x01c3fe);                          // bpl.s $1c3fe
    QV_AT(0x01c3f2) WRW(WK(50), qv_move<uint16_t>(c, 0));                                      /*~ move.w #0,50(a4,d4.w) */
    QV_AT(0x01c3f8) WRW(MI(-54), qv_move<uint16_t>(c, RDW(MI(-56))));                          // move.w -56(a3,d4.w),-54(a3,d4.w)
    // step: the turn from the drive difference, through the turn-rate table
    QV_AT(0x01c3fe) SET_DW(0, qv_move<uint16_t>(c, RDW(MI(-70))));                             // move.w -70(a3,d4.w),d0
    QV_AT(0x01c402) SET_DW(0, qv_sub<uint16_t>(c, RDW(MI(-72)), DW(0)));                       // sub.w -72(a3,d4.w),d0
    QV_AT(0x01c406) QV_BCC(qv_cond(c, QV_CC_PL), 0x01c406, 0x01c424);                          // bpl.s $1c424
    QV_AT(0x01c408) qv_cmp<uint16_t>(c, 0xff91, DW(0));                                        // cmpi.w #$ff91,d0
    QV_AT(0x01c40c) QV_BCC(qv_cond(c, QV_CC_CC), 0x01c40c, 0x01c412);                          // bcc.s $1c412
    QV_AT(0x01c40e) SET_DW(0, qv_move<uint16_t>(c, 0xff91));                                   // move.w #-111,d0
    QV_AT(0x01c412) SET_A(0, master_turn_rate_table);                                          // lea $1caae(pc),a0
    QV_AT(0x01c416)                                                                            /*~ nop */
    QV_AT(0x01c418) SET_DW(0, qv_neg<uint16_t>(c, DW(0)));                                     // neg.w d0
    QV_AT(0x01c41a) SET_DW(0, qv_lsl<uint16_t>(c, DW(0), 1));                                  // lsl.w #1,d0
    QV_AT(0x01c41c) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 0, D(0), true))));   // move.w 0(a0,d0.w),d0
    QV_AT(0x01c420) SET_DW(0, qv_neg<uint16_t>(c, DW(0)));                                     // neg.w d0
    QV_AT(0x01c422) QV_GOTO(0x01c422, 0x01c43a);                                               // bra.s $1c43a
    QV_AT(0x01c424) qv_cmp<uint16_t>(c, 111, DW(0));                                           // cmpi.w #111,d0
    QV_AT(0x01c428) QV_BCC(qv_cond(c, QV_CC_CS), 0x01c428, 0x01c42e);                          // bcs.s $1c42e
    QV_AT(0x01c42a) SET_DW(0, qv_move<uint16_t>(c, 111));                                      // move.w #111,d0
    QV_AT(0x01c42e) SET_A(0, master_turn_rate_table);                                          // lea $1caae(pc),a0
    QV_AT(0x01c432)                                                                            /*~ nop */
    QV_AT(0x01c434) SET_DW(0, qv_lsl<uint16_t>(c, DW(0), 1));                                  // lsl.w #1,d0
    QV_AT(0x01c436) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 0, D(0), true))));   // move.w 0(a0,d0.w),d0
    QV_AT(0x01c43a) SET_D(0, qv_muls(c, RDW(MI(12)), DW(0)));                                  // muls 12(a3,d4.w),d0
    QV_AT(0x01c43e) SET_D(0, qv_swap(c, D(0)));                                                // swap d0
    QV_AT(0x01c440) qv_tst<uint16_t>(c, DW(0));                                                // tst.w d0
    QV_AT(0x01c442) QV_BCC(qv_cond(c, QV_CC_PL), 0x01c442, 0x01c446);                          // bpl.s $1c446
    QV_AT(0x01c444) SET_DW(0, qv_add<uint16_t>(c, 1, DW(0)));                                  // addq.w #1,d0
    QV_AT(0x01c446) SET_DW(0, qv_add<uint16_t>(c, RDW(SH(10)), DW(0)));                        // add.w 10(a2,d4.w),d0
    QV_AT(0x01c44a) WRW(SH(10), qv_move<uint16_t>(c, DW(0)));                                  // move.w d0,10(a2,d4.w)
    QV_AT(0x01c44e) qv_tst<uint16_t>(c, RDW(MI(-54)));                                         // tst.w -54(a3,d4.w)
    QV_AT(0x01c452) QV_BCC(qv_cond(c, QV_CC_PL), 0x01c452, 0x01c458);                          // bpl.s $1c458
    QV_AT(0x01c454) SET_DW(0, qv_add<uint16_t>(c, 0x8000, DW(0)));                             // addi.w #$8000,d0
    QV_AT(0x01c458) qv_wr<uint16_t>(rt, travel_heading, qv_move<uint16_t>(c, DW(0)));          // move.w d0,$10cd1e
    // step: the side drive sum, limited to -96..96
    QV_AT(0x01c45e) SET_DW(0, qv_move<uint16_t>(c, RDW(MI(-68))));                             // move.w -68(a3,d4.w),d0
    QV_AT(0x01c462) SET_DW(1, qv_move<uint16_t>(c, RDW(MI(-66))));                             // move.w -66(a3,d4.w),d1
    QV_AT(0x01c466) SET_DW(0, qv_add<uint16_t>(c, DW(1), DW(0)));                              // add.w d1,d0
    QV_AT(0x01c468) QV_BCC(qv_cond(c, QV_CC_PL), 0x01c468, 0x01c476);                          // bpl.s $1c476
    QV_AT(0x01c46a) qv_cmp<uint16_t>(c, 0xffa0, DW(0));                                        // cmpi.w #$ffa0,d0
    QV_AT(0x01c46e) QV_BCC(qv_cond(c, QV_CC_CC), 0x01c46e, 0x01c480);                          // bcc.s $1c480
    QV_AT(0x01c470) SET_DW(0, qv_move<uint16_t>(c, 0xffa0));                                   // move.w #-96,d0
    QV_AT(0x01c474) QV_GOTO(0x01c474, 0x01c480);                                               // bra.s $1c480
    QV_AT(0x01c476) qv_cmp<uint16_t>(c, 96, DW(0));                                            // cmpi.w #96,d0
    QV_AT(0x01c47a) QV_BCC(qv_cond(c, QV_CC_CS), 0x01c47a, 0x01c480);                          // bcs.s $1c480
    QV_AT(0x01c47c) SET_DW(0, qv_move<uint16_t>(c, 96));                                       // move.w #96,d0
    // step: the side thrust sign and term
    QV_AT(0x01c480) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                              // add.w d0,d0
    QV_AT(0x01c482) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                              // add.w d0,d0
    QV_AT(0x01c484) SET_DW(0, qv_lsl<uint16_t>(c, DW(0), 1));                                  // lsl.w #1,d0
    QV_AT(0x01c486) QV_BCC(qv_cond(c, QV_CC_PL), 0x01c486, 0x01c494);                          // bpl.s $1c494
    QV_AT(0x01c488) WRW(MI(-52), qv_move<uint16_t>(c, 0xffff));                                // move.w #-1,-52(a3,d4.w)
    QV_AT(0x01c48e) SET_DW(0, qv_neg<uint16_t>(c, DW(0)));                                     // neg.w d0
    QV_AT(0x01c490) QV_GOTO(0x01c490, 0x01c49a);                                               /*~ bra.w $1c49a */
    QV_AT(0x01c494) WRW(MI(-52), qv_move<uint16_t>(c, 1));                                     // move.w #1,-52(a3,d4.w)
    QV_AT(0x01c49a) SET_DW(1, qv_move<uint16_t>(c, RDW(MI(-52))));                             // move.w -52(a3,d4.w),d1
    QV_AT(0x01c49e) SET_DW(2, qv_move<uint16_t>(c, RDW(MI(-50))));                             // move.w -50(a3,d4.w),d2
    QV_AT(0x01c4a2) SET_DW(2, qv_eor<uint16_t>(c, DW(1), DW(2)));                              // eor.w d1,d2
    QV_AT(0x01c4a4) SET_DW(2, qv_and<uint16_t>(c, 0x8000, DW(2)));                             // andi.w #$8000,d2
    QV_AT(0x01c4a8) QV_BCC(qv_cond(c, QV_CC_EQ), 0x01c4a8, 0x01c4b2);                          // beq.s $1c4b2
    QV_AT(0x01c4aa) SET_DW(0, qv_neg<uint16_t>(c, DW(0)));                                     // neg.w d0
    QV_AT(0x01c4ac) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                              // add.w d0,d0
    QV_AT(0x01c4ae) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                              // add.w d0,d0
    QV_AT(0x01c4b0) SET_DW(0, qv_lsl<uint16_t>(c, DW(0), 1));                                  // lsl.w #1,d0
    QV_AT(0x01c4b2) SET_D(0, qv_muls(c, RDW(MI(2)), DW(0)));                                   // muls 2(a3,d4.w),d0
    QV_AT(0x01c4b6) SET_D(0, qv_add<uint32_t>(c, D(0), D(0)));                                 // add.l d0,d0
    QV_AT(0x01c4b8) SET_D(0, qv_lsl<uint32_t>(c, D(0), 1));                                    // lsl.l #1,d0
    QV_AT(0x01c4ba) SET_D(0, qv_swap(c, D(0)));                                                // swap d0
    QV_AT(0x01c4bc) qv_wr<uint16_t>(rt, side_thrust, qv_move<uint16_t>(c, DW(0)));             // move.w d0,$10cd32
    // step: the side drag and the coupling to the forward speed
    QV_AT(0x01c4c2) SET_DW(0, qv_move<uint16_t>(c, RDW(WK(48))));                              // move.w 48(a4,d4.w),d0
    QV_AT(0x01c4c6) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                              // add.w d0,d0
    QV_AT(0x01c4c8) SET_D(0, qv_mulu(c, DW(0), DW(0)));                                        // mulu d0,d0
    QV_AT(0x01c4ca) SET_D(0, qv_add<uint32_t>(c, D(0), D(0)));                                 // add.l d0,d0
    QV_AT(0x01c4cc) SET_D(0, qv_add<uint32_t>(c, D(0), D(0)));                                 // add.l d0,d0
    QV_AT(0x01c4ce) SET_D(0, qv_lsl<uint32_t>(c, D(0), 1));                                    // lsl.l #1,d0
    QV_AT(0x01c4d0) SET_D(0, qv_swap(c, D(0)));                                                // swap d0
    QV_AT(0x01c4d2) SET_D(0, qv_mulu(c, RDW(MI(6)), DW(0)));                                   // mulu 6(a3,d4.w),d0
    QV_AT(0x01c4d6) SET_D(0, qv_swap(c, D(0)));                                                // swap d0
    QV_AT(0x01c4d8) SET_DW(0, qv_add<uint16_t>(c, RDW(MI(10)), DW(0)));                        // add.w 10(a3,d4.w),d0
    QV_AT(0x01c4dc) qv_wr<uint16_t>(rt, side_drag, qv_move<uint16_t>(c, DW(0)));               // move.w d0,$10cd34
    QV_AT(0x01c4e2) SET_DW(0, qv_move<uint16_t>(c, RDW(WK(50))));                              // move.w 50(a4,d4.w),d0
    QV_AT(0x01c4e6) SET_D(0, qv_mulu(c, 0x07ae, DW(0)));                                       // mulu #$7ae,d0
    QV_AT(0x01c4ea) SET_D(0, qv_swap(c, D(0)));                                                // swap d0
    QV_AT(0x01c4ec) qv_wr<uint16_t>(rt, side_coupling, qv_move<uint16_t>(c, DW(0)));           // move.w d0,$10cd36
    QV_AT(0x01c4f2) SET_DW(0, qv_load_at<uint16_t>(rt, side_thrust));                          // move.w $10cd32,d0
    QV_AT(0x01c4f8) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, side_drag), DW(0)));     // sub.w $10cd34,d0
    QV_AT(0x01c4fe) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, side_coupling), DW(0))); // sub.w $10cd36,d0
    QV_AT(0x01c504) WRW(WK(48), qv_add<uint16_t>(c, DW(0), RDW(WK(48))));                      // add.w d0,48(a4,d4.w)
    QV_AT(0x01c508) QV_BCC(qv_cond(c, QV_CC_PL), 0x01c508, 0x01c516);                          // bpl.s $1c516
    QV_AT(0x01c50a) WRW(WK(48), qv_move<uint16_t>(c, 0));                                      /*~ move.w #0,48(a4,d4.w) */
    QV_AT(0x01c510) WRW(MI(-50), qv_move<uint16_t>(c, RDW(MI(-52))));                          // move.w -52(a3,d4.w),-50(a3,d4.w)
    // step: the side step, then the forward step length
    QV_AT(0x01c516) QV_JSR(0x01c516, 0x01c51a, side_vector);                                   /*~ bsr.w $1ca2c */
    QV_AT(0x01c51a) SET_DW(1, qv_move<uint16_t>(c, RDW(WK(50))));                              // move.w 50(a4,d4.w),d1
    QV_AT(0x01c51e) SET_D(1, qv_mulu(c, qv_rd<uint16_t>(rt, master_forward_scale), DW(1)));    // mulu $101902,d1
    QV_AT(0x01c524) SET_D(1, qv_lsl<uint32_t>(c, D(1), 2));                                    // lsl.l #2,d1
    QV_AT(0x01c526) SET_D(1, qv_swap(c, D(1)));                                                // swap d1
    QV_AT(0x01c528) SET_D(1, qv_mulu(c, 0xd555, DW(1)));                                       // mulu #$d555,d1
    QV_AT(0x01c52c) SET_D(1, qv_add<uint32_t>(c, D(1), D(1)));                                 // add.l d1,d1
    QV_AT(0x01c52e) SET_D(1, qv_lsl<uint32_t>(c, D(1), 1));                                    // lsl.l #1,d1
    QV_AT(0x01c530) SET_D(1, qv_swap(c, D(1)));                                                // swap d1
    // step: x: the forward and side steps, then the push word
    QV_AT(0x01c532) SET_DW(0, qv_load_at<uint16_t>(rt, travel_heading));                       // move.w $10cd1e,d0
    QV_AT(0x01c538) QV_JSR(0x01c538, 0x01c53e, sin_);                                          /*~ jsr $2a238.l */
    QV_AT(0x01c53e) SET_D(0, qv_muls(c, DW(1), DW(0)));                                        // muls d1,d0
    QV_AT(0x01c540) SET_D(0, qv_swap(c, D(0)));                                                // swap d0
    QV_AT(0x01c542) SET_DW(0, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, side_x), DW(0)));        // add.w $10cd20,d0
    QV_AT(0x01c548) QV_BCC(qv_cond(c, QV_CC_PL), 0x01c548, 0x01c54e);                          // bpl.s $1c54e
    QV_AT(0x01c54a) SET_DW(0, qv_add<uint16_t>(c, 0x0100, DW(0)));                             // addi.w #$100,d0
    QV_AT(0x01c54e) qv_wr<uint16_t>(rt, own_x, qv_move<uint16_t>(c, DW(0)));                   // move.w d0,$10cd24
    QV_AT(0x01c554) SET_DW(0, qv_add<uint16_t>(c, RDW(SH(84)), DW(0)));                        // add.w 84(a2,d4.w),d0
    QV_AT(0x01c558) qv_wr<uint16_t>(rt, total_x, qv_move<uint16_t>(c, DW(0)));                 // move.w d0,$10cd28
    QV_AT(0x01c55e) SET_DW(0, qv_asr<uint16_t>(c, DW(0), 8));                                  // asr.w #8,d0
    QV_AT(0x01c560) WRW(SH(0), qv_add<uint16_t>(c, DW(0), RDW(SH(0))));                        // add.w d0,0(a2,d4.w)
    // step: z likewise
    QV_AT(0x01c564) SET_DW(0, qv_load_at<uint16_t>(rt, travel_heading));                       // move.w $10cd1e,d0
    QV_AT(0x01c56a) QV_JSR(0x01c56a, 0x01c570, cos_);                                          /*~ jsr $2a234.l */
    QV_AT(0x01c570) SET_D(0, qv_muls(c, DW(1), DW(0)));                                        // muls d1,d0
    QV_AT(0x01c572) SET_D(0, qv_swap(c, D(0)));                                                // swap d0
    QV_AT(0x01c574) SET_DW(0, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, side_z), DW(0)));        // add.w $10cd22,d0
    QV_AT(0x01c57a) QV_BCC(qv_cond(c, QV_CC_PL), 0x01c57a, 0x01c580);                          // bpl.s $1c580
    QV_AT(0x01c57c) SET_DW(0, qv_add<uint16_t>(c, 0x0100, DW(0)));                             // addi.w #$100,d0
    QV_AT(0x01c580) qv_wr<uint16_t>(rt, own_z, qv_move<uint16_t>(c, DW(0)));                   // move.w d0,$10cd26
    QV_AT(0x01c586) SET_DW(0, qv_add<uint16_t>(c, RDW(SH(86)), DW(0)));                        // add.w 86(a2,d4.w),d0
    QV_AT(0x01c58a) qv_wr<uint16_t>(rt, total_z, qv_move<uint16_t>(c, DW(0)));                 // move.w d0,$10cd2a
    QV_AT(0x01c590) SET_DW(0, qv_asr<uint16_t>(c, DW(0), 8));                                  // asr.w #8,d0
    QV_AT(0x01c592) WRW(SH(2), qv_add<uint16_t>(c, DW(0), RDW(SH(2))));                        // add.w d0,2(a2,d4.w)
    QV_AT(0x01c596) QV_JSR(0x01c596, 0x01c59a, decay_72);                                      /*~ bsr.w $1ca7c */
    // step: the own step's length and direction
    QV_AT(0x01c59a) SET_DW(0, qv_load_at<uint16_t>(rt, own_x));                                // move.w $10cd24,d0
    QV_AT(0x01c5a0) SET_DW(1, qv_load_at<uint16_t>(rt, own_z));                                // move.w $10cd26,d1
    QV_AT(0x01c5a6) SET_D(0, qv_muls(c, DW(0), DW(0)));                                        // muls d0,d0
    QV_AT(0x01c5a8) SET_D(1, qv_muls(c, DW(1), DW(1)));                                        // muls d1,d1
    QV_AT(0x01c5aa) SET_D(0, qv_add<uint32_t>(c, D(1), D(0)));                                 // add.l d1,d0
    QV_AT(0x01c5ac) QV_JSR(0x01c5ac, 0x01c5b2, isqrt);                                         /*~ jsr $2a1c2.l */
    QV_AT(0x01c5b2) SET_D(1, qv_muls(c, 0x4ccc, DW(1)));                                       // muls #$4ccc,d1
    QV_AT(0x01c5b6) SET_D(1, qv_lsl<uint32_t>(c, D(1), 1));                                    // lsl.l #1,d1
    QV_AT(0x01c5b8) SET_D(1, qv_swap(c, D(1)));                                                // swap d1
    QV_AT(0x01c5ba) WRW(WK(52), qv_move<uint16_t>(c, DW(1)));                                  // move.w d1,52(a4,d4.w)
    QV_AT(0x01c5be) WRW(SH(6), qv_move<uint16_t>(c, DW(1)));                                   // move.w d1,6(a2,d4.w)
    QV_AT(0x01c5c2) SET_DW(0, qv_load_at<uint16_t>(rt, own_x));                                // move.w $10cd24,d0
    QV_AT(0x01c5c8) SET_DW(1, qv_load_at<uint16_t>(rt, own_z));                                // move.w $10cd26,d1
    QV_AT(0x01c5ce) SET_DW(1, qv_neg<uint16_t>(c, DW(1)));                                     // neg.w d1
    QV_AT(0x01c5d0) QV_JSR(0x01c5d0, 0x01c5d6, atan2_);                                        /*~ jsr $2a0b4.l */
    QV_AT(0x01c5d6) WRW(WK(54), qv_move<uint16_t>(c, DW(0)));                                  // move.w d0,54(a4,d4.w)
    QV_AT(0x01c5da) WRW(SH(4), qv_move<uint16_t>(c, DW(0)));                                   // move.w d0,4(a2,d4.w)
    // step: the total step's length and direction
    QV_AT(0x01c5de) SET_DW(0, qv_load_at<uint16_t>(rt, total_x));                              // move.w $10cd28,d0
    QV_AT(0x01c5e4) SET_DW(1, qv_load_at<uint16_t>(rt, total_z));                              // move.w $10cd2a,d1
    QV_AT(0x01c5ea) SET_D(0, qv_muls(c, DW(0), DW(0)));                                        // muls d0,d0
    QV_AT(0x01c5ec) SET_D(1, qv_muls(c, DW(1), DW(1)));                                        // muls d1,d1
    QV_AT(0x01c5ee) SET_D(0, qv_add<uint32_t>(c, D(1), D(0)));                                 // add.l d1,d0
    QV_AT(0x01c5f0) QV_JSR(0x01c5f0, 0x01c5f6, isqrt);                                         /*~ jsr $2a1c2.l */
    QV_AT(0x01c5f6) SET_D(1, qv_muls(c, 0x4ccc, DW(1)));                                       // muls #$4ccc,d1
    QV_AT(0x01c5fa) SET_D(1, qv_lsl<uint32_t>(c, D(1), 1));                                    // lsl.l #1,d1
    QV_AT(0x01c5fc) SET_D(1, qv_swap(c, D(1)));                                                // swap d1
    QV_AT(0x01c5fe) WRW(WK(56), qv_move<uint16_t>(c, DW(1)));                                  // move.w d1,56(a4,d4.w)
    QV_AT(0x01c602) SET_DW(0, qv_load_at<uint16_t>(rt, total_x));                              // move.w $10cd28,d0
    QV_AT(0x01c608) SET_DW(1, qv_load_at<uint16_t>(rt, total_z));                              // move.w $10cd2a,d1
    QV_AT(0x01c60e) SET_DW(1, qv_neg<uint16_t>(c, DW(1)));                                     // neg.w d1
    QV_AT(0x01c610) QV_JSR(0x01c610, 0x01c616, atan2_);                                        /*~ jsr $2a0b4.l */
    QV_AT(0x01c616) WRW(WK(58), qv_move<uint16_t>(c, DW(0)));                                  // move.w d0,58(a4,d4.w)
    QV_AT(0x01c61a) QV_RTS(0x01c61a);                                                          // rts
    QV_END(master_kind_body)
}

namespace {

const uint32_t body_cases[] = {
    0x01c336, 0x01c33c, 0x01c33e, 0x01c342, 0x01c346, 0x01c348, 0x01c34c, 0x01c34e, 0x01c352, 0x01c356, 0x01c35a,
    0x01c35c, 0x01c35e, 0x01c362, 0x01c364, 0x01c368, 0x01c36a, 0x01c36e, 0x01c370, 0x01c374, 0x01c376, 0x01c378,
    0x01c37e, 0x01c380, 0x01c384, 0x01c38a, 0x01c38e, 0x01c392, 0x01c394, 0x01c398, 0x01c39a, 0x01c39c, 0x01c39e,
    0x01c3a0, 0x01c3a4, 0x01c3a6, 0x01c3a8, 0x01c3aa, 0x01c3b0, 0x01c3b4, 0x01c3b6, 0x01c3b8, 0x01c3ba, 0x01c3be,
    0x01c3c0, 0x01c3c4, 0x01c3ca, 0x01c3ce, 0x01c3d2, 0x01c3d4, 0x01c3da, 0x01c3e0, 0x01c3e6, 0x01c3ec, 0x01c3f0,
    0x01c3f2, 0x01c3f8, 0x01c3fe, 0x01c402, 0x01c406, 0x01c408, 0x01c40c, 0x01c40e, 0x01c412, 0x01c416, 0x01c418,
    0x01c41a, 0x01c41c, 0x01c420, 0x01c422, 0x01c424, 0x01c428, 0x01c42a, 0x01c42e, 0x01c432, 0x01c434, 0x01c436,
    0x01c43a, 0x01c43e, 0x01c440, 0x01c442, 0x01c444, 0x01c446, 0x01c44a, 0x01c44e, 0x01c452, 0x01c454, 0x01c458,
    0x01c45e, 0x01c462, 0x01c466, 0x01c468, 0x01c46a, 0x01c46e, 0x01c470, 0x01c474, 0x01c476, 0x01c47a, 0x01c47c,
    0x01c480, 0x01c482, 0x01c484, 0x01c486, 0x01c488, 0x01c48e, 0x01c490, 0x01c494, 0x01c49a, 0x01c49e, 0x01c4a2,
    0x01c4a4, 0x01c4a8, 0x01c4aa, 0x01c4ac, 0x01c4ae, 0x01c4b0, 0x01c4b2, 0x01c4b6, 0x01c4b8, 0x01c4ba, 0x01c4bc,
    0x01c4c2, 0x01c4c6, 0x01c4c8, 0x01c4ca, 0x01c4cc, 0x01c4ce, 0x01c4d0, 0x01c4d2, 0x01c4d6, 0x01c4d8, 0x01c4dc,
    0x01c4e2, 0x01c4e6, 0x01c4ea, 0x01c4ec, 0x01c4f2, 0x01c4f8, 0x01c4fe, 0x01c504, 0x01c508, 0x01c50a, 0x01c510,
    0x01c516, 0x01c51a, 0x01c51e, 0x01c524, 0x01c526, 0x01c528, 0x01c52c, 0x01c52e, 0x01c530, 0x01c532, 0x01c538,
    0x01c53e, 0x01c540, 0x01c542, 0x01c548, 0x01c54a, 0x01c54e, 0x01c554, 0x01c558, 0x01c55e, 0x01c560, 0x01c564,
    0x01c56a, 0x01c570, 0x01c572, 0x01c574, 0x01c57a, 0x01c57c, 0x01c580, 0x01c586, 0x01c58a, 0x01c590, 0x01c592,
    0x01c596, 0x01c59a, 0x01c5a0, 0x01c5a6, 0x01c5a8, 0x01c5aa, 0x01c5ac, 0x01c5b2, 0x01c5b6, 0x01c5b8, 0x01c5ba,
    0x01c5be, 0x01c5c2, 0x01c5c8, 0x01c5ce, 0x01c5d0, 0x01c5d6, 0x01c5da, 0x01c5de, 0x01c5e4, 0x01c5ea, 0x01c5ec,
    0x01c5ee, 0x01c5f0, 0x01c5f6, 0x01c5fa, 0x01c5fc, 0x01c5fe, 0x01c602, 0x01c608, 0x01c60e, 0x01c610, 0x01c616,
    0x01c61a};

}  // namespace

extern const qv_fn_desc master_kind_body_fns[] = {
    {"master_kind_body", 0x01c336, 0x01c61a, 210, master_kind_body, body_cases, std::size(body_cases)},
};
extern const uint32_t master_kind_body_fns_n = std::size(master_kind_body_fns);
