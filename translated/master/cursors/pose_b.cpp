// The pose side of cursor chain B.
//
// master_select_steps_b runs the handler that the ROM table 0x03659E names for
// the low four bits of 0x100AC4 (moving the cursor words 0x100AD0/0x100AD2),
// reads four pose words from the 40-entry tables at (cursor word >> 2), does
// the same with 0x0365DE, 0x100AC0 and the cursor words 0x100AD4/0x100AD6, and
// lets the two follow routines replace the pose words 0x10165A and 0x10165E:
// master_pose_follow_b1 (follow word 0x10D356, lever axis 0x100AB6, table
// 0x0373AC) and master_pose_follow_b2 (0x10D358, 0x100AB4, 0x0374EC).
//
// master_pose_settle_b, which nothing calls, keeps the follow word 0x10D354 in
// 0..128: outside the band -32..31 of the word 0x100310 it moves by
// (word + 32) >> 3, inside it returns to 64 by 8; the pose words 0x10165A and
// 0x10165E are then the pair of 0x03638E at follow / 8.
#include <iterator>

#include "translated/master/cursors/step_families.h"

namespace {

constexpr uint32_t FOLLOW_B1 = 0x0363D2, FOLLOW_B2 = 0x03646A;
constexpr uint32_t SETTLE = 0x10D354, SETTLE_IN = 0x100310;

uint32_t master_select_steps_b(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x03620C)
    // step: the handler of 0x100AC4, then the poses of 0x100AD0 and 0x100AD2
    CURSOR_STEPS_CALL(0x03620C, c1_, 0x100AC4, 0x03659E)
    CURSOR_STEPS_POSE_INDEX(0x036226, i1_, 2, 0x100AD0)
    CURSOR_STEPS_POSE_INDEX(0x036230, i2_, 3, 0x100AD2)
    QV_AT(0x03623A) SET_A(0, 0x03B8C2);                                                      /*~ lea $03B8C2,a0 */
    QV_AT(0x036240) SET_A(1, 0x03B912);                                                      /*~ lea $03B912,a1 */
    QV_AT(0x036246) SET_A(2, 0x0367CC);                                                      /*~ lea $0367CC(pc),a2 */
    QV_AT(0x03624A)                                                                          /*~ nop */
    QV_AT(0x03624C) SET_A(3, 0x03677C);                                                      /*~ lea $03677C(pc),a3 */
    QV_AT(0x036250)                                                                          /*~ nop */
    CURSOR_STEPS_POSE(0x036252, 0, 2, 0x101650)
    CURSOR_STEPS_POSE(0x03625A, 1, 3, 0x101652)
    CURSOR_STEPS_POSE(0x036262, 2, 2, 0x101658)
    CURSOR_STEPS_POSE(0x03626A, 3, 3, 0x10165A)
    // step: the handler of 0x100AC0, then the poses of 0x100AD4 and 0x100AD6
    CURSOR_STEPS_CALL(0x036272, c2_, 0x100AC0, 0x0365DE)
    CURSOR_STEPS_POSE_INDEX(0x03628C, i3_, 2, 0x100AD4)
    CURSOR_STEPS_POSE_INDEX(0x036296, i4_, 3, 0x100AD6)
    QV_AT(0x0362A0) SET_A(0, 0x03B912);                                                      /*~ lea $03B912,a0 */
    QV_AT(0x0362A6) SET_A(1, 0x03B912);                                                      /*~ lea $03B912,a1 */
    QV_AT(0x0362AC) SET_A(2, 0x0367CC);                                                      /*~ lea $0367CC(pc),a2 */
    QV_AT(0x0362B0)                                                                          /*~ nop */
    QV_AT(0x0362B2) SET_A(3, 0x03677C);                                                      /*~ lea $03677C(pc),a3 */
    QV_AT(0x0362B6)                                                                          /*~ nop */
    CURSOR_STEPS_POSE(0x0362B8, 0, 2, 0x101654)
    CURSOR_STEPS_POSE(0x0362C0, 1, 3, 0x101656)
    CURSOR_STEPS_POSE(0x0362C8, 3, 2, 0x10165C)
    CURSOR_STEPS_POSE(0x0362D0, 2, 3, 0x10165E)
    // step: the two follow words replace 0x10165A and 0x10165E
    QV_AT(0x0362D8) QV_JSR(0x0362D8, 0x0362DC, FOLLOW_B1);                                   /*~ bsr.w $0363D2 */
    QV_AT(0x0362DC) QV_JSR(0x0362DC, 0x0362E0, FOLLOW_B2);                                   /*~ bsr.w $03646A */
    QV_AT(0x0362E0) QV_RTS(0x0362E0);                                                        // rts
    QV_END(master_select_steps_b)
}
const uint32_t steps_b_cases[] = {
    0x03620C, 0x036212, 0x036216, 0x036218, 0x03621A, 0x03621E, 0x036220, 0x036224, 0x036226, 0x03622C, 0x03622E,
    0x036230, 0x036236, 0x036238, 0x03623A, 0x036240, 0x036246, 0x03624A, 0x03624C, 0x036250, 0x036252, 0x03625A,
    0x036262, 0x03626A, 0x036272, 0x036278, 0x03627C, 0x03627E, 0x036280, 0x036284, 0x036286, 0x03628A, 0x03628C,
    0x036292, 0x036294, 0x036296, 0x03629C, 0x03629E, 0x0362A0, 0x0362A6, 0x0362AC, 0x0362B0, 0x0362B2, 0x0362B6,
    0x0362B8, 0x0362C0, 0x0362C8, 0x0362D0, 0x0362D8, 0x0362DC, 0x0362E0};

uint32_t master_pose_settle_b(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x0362E2)
    QV_AT(0x0362E2) SET_DW(0, qv_load_at<uint16_t>(rt, SETTLE_IN));                          /*~ move.w $100310,d0 */
    QV_AT(0x0362E8) SET_DW(0, qv_add<uint16_t>(c, 32, DW(0)));                               /*~ addi.w #32,d0 */
    QV_AT(0x0362EC) QV_BCC(qv_cond(c, QV_CC_MI), 0x0362EC, 0x036350);                        /*~ bmi.s $036350 */
    QV_AT(0x0362EE) qv_cmp<uint16_t>(c, 64, DW(0));                                          /*~ cmpi.w #64,d0 */
    QV_AT(0x0362F2) QV_BCC(qv_cond(c, QV_CC_CC), 0x0362F2, 0x036334);                        /*~ bcc.s $036334 */
    // step: inside the band: back to 64 by 8
    QV_AT(0x0362F4) qv_cmpi_at<uint16_t>(rt, 64, SETTLE);                                    /*~ cmpi.w #64,$10D354 */
    QV_AT(0x0362FC) QV_BCC(qv_cond(c, QV_CC_EQ), 0x0362FC, 0x03636A);                        /*~ beq.s $03636A */
    QV_AT(0x0362FE) QV_BCC(qv_cond(c, QV_CC_HI), 0x0362FE, 0x03631A);                        /*~ bhi.s $03631A */
    QV_AT(0x036300) qv_addi_at<uint16_t>(rt, 8, SETTLE);                                     /*~ addq.w #8,$10D354 */
    QV_AT(0x036306) qv_cmpi_at<uint16_t>(rt, 64, SETTLE);                                    /*~ cmpi.w #64,$10D354 */
    QV_AT(0x03630E) QV_BCC(qv_cond(c, QV_CC_CS), 0x03630E, 0x03636A);                        /*~ bcs.s $03636A */
    QV_AT(0x036310) qv_move_at<uint16_t>(rt, SETTLE, 64);                                    /*~ move.w #64,$10D354 */
    QV_AT(0x036318) QV_GOTO(0x036318, 0x03636A);                                             /*~ bra.s $03636A */
    QV_AT(0x03631A) qv_subi_at<uint16_t>(rt, 8, SETTLE);                                     /*~ subq.w #8,$10D354 */
    QV_AT(0x036320) qv_cmpi_at<uint16_t>(rt, 64, SETTLE);                                    /*~ cmpi.w #64,$10D354 */
    QV_AT(0x036328) QV_BCC(qv_cond(c, QV_CC_CC), 0x036328, 0x03636A);                        /*~ bcc.s $03636A */
    QV_AT(0x03632A) qv_move_at<uint16_t>(rt, SETTLE, 64);                                    /*~ move.w #64,$10D354 */
    QV_AT(0x036332) QV_GOTO(0x036332, 0x03636A);                                             /*~ bra.s $03636A */
    // step: above the band: up by (word + 32) >> 3, at most 128
    QV_AT(0x036334) SET_DW(0, qv_asr<uint16_t>(c, DW(0), 3));                                /*~ asr.w #3,d0 */
    QV_AT(0x036336) qv_wr<uint16_t>(rt, SETTLE, qv_add<uint16_t>(c, DW(0), qv_rd<uint16_t>(rt, SETTLE)));  /*~ add.w d0,$10D354 */
    QV_AT(0x03633C) qv_cmpi_at<uint16_t>(rt, 128, SETTLE);                                   /*~ cmpi.w #128,$10D354 */
    QV_AT(0x036344) QV_BCC(qv_cond(c, QV_CC_CS), 0x036344, 0x03636A);                        /*~ bcs.s $03636A */
    QV_AT(0x036346) qv_move_at<uint16_t>(rt, SETTLE, 128);                                   /*~ move.w #128,$10D354 */
    QV_AT(0x03634E) QV_GOTO(0x03634E, 0x03636A);                                             /*~ bra.s $03636A */
    // step: below the band: down by (word + 32) >> 3, at least 0
    QV_AT(0x036350) SET_DW(0, qv_asr<uint16_t>(c, DW(0), 3));                                /*~ asr.w #3,d0 */
    QV_AT(0x036352) qv_wr<uint16_t>(rt, SETTLE, qv_add<uint16_t>(c, DW(0), qv_rd<uint16_t>(rt, SETTLE)));  /*~ add.w d0,$10D354 */
    QV_AT(0x036358) qv_tst_at<uint16_t>(rt, SETTLE);                                         /*~ tst.w $10D354 */
    QV_AT(0x03635E) QV_BCC(qv_cond(c, QV_CC_PL), 0x03635E, 0x03636A);                        /*~ bpl.w $03636A */
    QV_AT(0x036362) qv_move_at<uint16_t>(rt, SETTLE, 0);                                     /*~ move.w #0,$10D354 */
    // step: the pose pair at follow / 8
    QV_AT(0x03636A) SET_A(0, 0x03638E);                                                      /*~ lea $03638E(pc),a0 */
    QV_AT(0x03636E)                                                                          /*~ nop */
    QV_AT(0x036370) SET_DW(0, qv_load_at<uint16_t>(rt, SETTLE));                             /*~ move.w $10D354,d0 */
    QV_AT(0x036376) SET_DW(0, qv_and<uint16_t>(c, 0x00F8, DW(0)));                           /*~ andi.w #$F8,d0 */
    QV_AT(0x03637A) SET_DW(0, qv_lsr<uint16_t>(c, DW(0), 1));                                /*~ lsr.w #1,d0 */
    QV_AT(0x03637C) qv_wr<uint16_t>(rt, 0x10165A, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 0, D(0), true))));
                                                                                             /*~ move.w 0(a0,d0.w),$10165A */
    QV_AT(0x036384) qv_wr<uint16_t>(rt, 0x10165E, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 2, D(0), true))));
                                                                                             /*~ move.w 2(a0,d0.w),$10165E */
    QV_AT(0x03638C) QV_RTS(0x03638C);                                                        // rts
    QV_END(master_pose_settle_b)
}
const uint32_t settle_b_cases[] = {
    0x0362E2, 0x0362E8, 0x0362EC, 0x0362EE, 0x0362F2, 0x0362F4, 0x0362FC, 0x0362FE, 0x036300, 0x036306,
    0x03630E, 0x036310, 0x036318, 0x03631A, 0x036320, 0x036328, 0x03632A, 0x036332, 0x036334, 0x036336,
    0x03633C, 0x036344, 0x036346, 0x03634E, 0x036350, 0x036352, 0x036358, 0x03635E, 0x036362, 0x03636A,
    0x03636E, 0x036370, 0x036376, 0x03637A, 0x03637C, 0x036384, 0x03638C};

constexpr pose_follow_desc follows_b[] = {
    {"master_pose_follow_b1", FOLLOW_B1, 0x10D356, 0x100AB6, 0x0373AC, 0x10165A},
    {"master_pose_follow_b2", FOLLOW_B2, 0x10D358, 0x100AB4, 0x0374EC, 0x10165E},
};
static_assert(FOLLOW_B2 - FOLLOW_B1 == 0x98);

}  // namespace

extern const qv_fn_desc master_pose_b_fns[] = {
    {"master_select_steps_b", 0x03620C, 0x0362E0, 51, master_select_steps_b, steps_b_cases, std::size(steps_b_cases)},
    {"master_pose_settle_b", 0x0362E2, 0x03638C, 37, master_pose_settle_b, settle_b_cases, std::size(settle_b_cases)},
    follow_fn<follows_b, 0>(),
    follow_fn<follows_b, 1>(),
};
extern const uint32_t master_pose_b_fns_n = std::size(master_pose_b_fns);
