// The evasion of the own vehicle's shots by object kinds 2-8: the nearest
// flying own shot, whether it comes at the record, the threat counter, and
// the swerve to the free side with the reaction hold.
//
// Record registers as the kind managers leave them (A2 = 0x904000, A3 =
// 0x107880, D4.w = the offset). The routines go on into one another by
// branches; the last one entered returns to the kind manager.
#include <iterator>

#include "cpu68k/qv_kit.h"

namespace {

constexpr uint32_t master_own_shots = 0x103a00;
constexpr uint32_t master_steer_hold = 0x101c40;
constexpr uint32_t master_near_shot_offset = 0x101c42;
constexpr uint32_t master_near_shot_angle = 0x101c44;
constexpr uint32_t master_near_shot_dist_sq = 0x101c46;
constexpr uint32_t master_own_shot_step = 0x101c4a;
constexpr uint32_t master_shot_line_angle = 0x10cd3e;
constexpr uint32_t master_shot_react_strong = 0x10cd40;
constexpr uint32_t master_reaction_out = 0x90184e;

#define SH(n) qv_ea_idx(A(2), n, D(4), true)   // shared record field
#define MI(n) qv_ea_idx(A(3), n, D(4), true)   // mirror record field
#define SHOT(n) qv_ea_idx(A(4), n, D(5), true) // own shot field

}  // namespace

// The nearest flying own shot nearer than 2048; when it comes at the record
// (within 0x1000 of its course) for the 5th (strong) or 15th (weak) pass in a
// row and lies ahead of the record, the swerve to the side the shot's course
// points away from.
uint32_t master_kind_nearest_shot(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x01cbce)
    // step: any own shot flying at all
    QV_AT(0x01cbce) SET_DW(0, qv_load_at<uint16_t>(rt, master_own_shots + 6));                 /*~ move.w $103a06,d0 */
    QV_AT(0x01cbd4) SET_DW(0, qv_or<uint16_t>(c, qv_rd<uint16_t>(rt, master_own_shots + 0x26), DW(0)));   /*~ or.w $103a26,d0 */
    QV_AT(0x01cbda) QV_JMP_CC(qv_cond(c, QV_CC_EQ), 0x01cbda, 0x01cd52);                       /*~ beq.w $1cd52 */
    // step: strong or weak reaction, from the record's reaction table
    QV_AT(0x01cbde) qv_move_at<uint16_t>(rt, master_shot_react_strong, 1);                     /*~ move.w #1,$10cd40 */
    QV_AT(0x01cbe6) qv_tst<uint16_t>(c, qv_rd<uint16_t>(rt, MI(-18)));                         /*~ tst.w -18(a3,d4.w) */
    QV_AT(0x01cbea) QV_BCC(qv_cond(c, QV_CC_NE), 0x01cbea, 0x01cc00);                          /*~ bne.s $1cc00 */
    QV_AT(0x01cbec) QV_JSR(0x01cbec, 0x01cbf0, 0x01ce6e);                                      // bsr master_shot_reaction_word
    QV_AT(0x01cbf0) qv_wr<uint16_t>(rt, master_reaction_out, qv_move<uint16_t>(c, DW(0)));     /*~ move.w d0,$90184e */
    QV_AT(0x01cbf6) SET_DW(0, qv_and<uint16_t>(c, 1, DW(0)));                                  /*~ andi.w #1,d0 */
    QV_AT(0x01cbfa) qv_wr<uint16_t>(rt, master_shot_react_strong, qv_move<uint16_t>(c, DW(0)));   /*~ move.w d0,$10cd40 */
    // step: the nearest of the two shots
    QV_AT(0x01cc00) qv_move_at<uint32_t>(rt, master_near_shot_dist_sq, 0x400000);              /*~ move.l #$400000,$101c46 */
    QV_AT(0x01cc0a) SET_A(4, master_own_shots);                                                /*~ lea $103a00,a4 */
    QV_AT(0x01cc10) SET_D(5, qv_moveq(c, 0));                                                  /*~ moveq #0,d5 */
    QV_AT(0x01cc12) qv_tst<uint16_t>(c, qv_rd<uint16_t>(rt, SHOT(6)));                         /*~ tst.w 6(a4,d5.w) */
    QV_AT(0x01cc16) QV_BCC(qv_cond(c, QV_CC_EQ), 0x01cc16, 0x01cc54);                          /*~ beq.s $1cc54 */
    QV_AT(0x01cc18) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, SHOT(0))));             /*~ move.w 0(a4,d5.w),d0 */
    QV_AT(0x01cc1c) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, SH(0)), DW(0)));         /*~ sub.w 0(a2,d4.w),d0 */
    QV_AT(0x01cc20) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, SHOT(2))));             /*~ move.w 2(a4,d5.w),d1 */
    QV_AT(0x01cc24) SET_DW(1, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, SH(2)), DW(1)));         /*~ sub.w 2(a2,d4.w),d1 */
    QV_AT(0x01cc28) SET_DW(2, qv_move<uint16_t>(c, DW(0)));                                    /*~ move.w d0,d2 */
    QV_AT(0x01cc2a) SET_D(2, qv_muls(c, DW(0), DW(2)));                                        /*~ muls d0,d2 */
    QV_AT(0x01cc2c) SET_DW(3, qv_move<uint16_t>(c, DW(1)));                                    /*~ move.w d1,d3 */
    QV_AT(0x01cc2e) SET_D(3, qv_muls(c, DW(1), DW(3)));                                        /*~ muls d1,d3 */
    QV_AT(0x01cc30) SET_D(2, qv_add<uint32_t>(c, D(3), D(2)));                                 /*~ add.l d3,d2 */
    QV_AT(0x01cc32) SET_D(7, qv_move<uint32_t>(c, D(2)));                                      /*~ move.l d2,d7 */
    QV_AT(0x01cc34) QV_JSR(0x01cc34, 0x01cc3a, 0x02a0b4);                                      // jsr master_atan2
    QV_AT(0x01cc3a) qv_cmp<uint32_t>(c, qv_rd<uint32_t>(rt, master_near_shot_dist_sq), D(7));  /*~ cmp.l $101c46,d7 */
    QV_AT(0x01cc40) QV_BCC(qv_cond(c, QV_CC_CC), 0x01cc40, 0x01cc54);                          /*~ bcc.s $1cc54 */
    QV_AT(0x01cc42) qv_wr<uint32_t>(rt, master_near_shot_dist_sq, qv_move<uint32_t>(c, D(7))); /*~ move.l d7,$101c46 */
    QV_AT(0x01cc48) qv_wr<uint16_t>(rt, master_near_shot_angle, qv_move<uint16_t>(c, DW(0)));  /*~ move.w d0,$101c44 */
    QV_AT(0x01cc4e) qv_wr<uint16_t>(rt, master_near_shot_offset, qv_move<uint16_t>(c, DW(5))); /*~ move.w d5,$101c42 */
    QV_AT(0x01cc54) SET_DW(5, qv_add<uint16_t>(c, 32, DW(5)));                                 /*~ addi.w #32,d5 */
    QV_AT(0x01cc58) qv_cmp<uint16_t>(c, 64, DW(5));                                            /*~ cmpi.w #64,d5 */
    QV_AT(0x01cc5c) QV_BCC(qv_cond(c, QV_CC_CS), 0x01cc5c, 0x01cc12);                          /*~ bcs.s $1cc12 */
    QV_AT(0x01cc5e) qv_cmpi_at<uint32_t>(rt, 0x400000, master_near_shot_dist_sq);              /*~ cmpi.l #$400000,$101c46 */
    QV_AT(0x01cc68) QV_JMP_CC(qv_cond(c, QV_CC_CC), 0x01cc68, 0x01cd52);                       /*~ bcc.w $1cd52 */
    // step: how far the record lies off the shot's course
    QV_AT(0x01cc6c) SET_DW(5, qv_load_at<uint16_t>(rt, master_near_shot_offset));              /*~ move.w $101c42,d5 */
    QV_AT(0x01cc72) SET_DW(0, qv_load_at<uint16_t>(rt, master_near_shot_angle));               /*~ move.w $101c44,d0 */
    QV_AT(0x01cc78) SET_DW(0, qv_add<uint16_t>(c, 0x8000, DW(0)));                             /*~ addi.w #$8000,d0 */
    QV_AT(0x01cc7c) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, SHOT(4)), DW(0)));       /*~ sub.w 4(a4,d5.w),d0 */
    QV_AT(0x01cc80) qv_wr<uint16_t>(rt, master_shot_line_angle, qv_move<uint16_t>(c, DW(0)));  /*~ move.w d0,$10cd3e */
    QV_AT(0x01cc86) QV_BCC(qv_cond(c, QV_CC_PL), 0x01cc86, 0x01cc8a);                          /*~ bpl.s $1cc8a */
    QV_AT(0x01cc88) SET_DW(0, qv_neg<uint16_t>(c, DW(0)));                                     /*~ neg.w d0 */
    QV_AT(0x01cc8a) qv_cmp<uint16_t>(c, 0x1000, DW(0));                                        /*~ cmpi.w #$1000,d0 */
    QV_AT(0x01cc8e) QV_JMP_CC(qv_cond(c, QV_CC_CC), 0x01cc8e, 0x01cd52);                       /*~ bcc.w $1cd52 */
    // step: the same shot while the hold runs reacts again at once
    QV_AT(0x01cc92) qv_cmp<uint16_t>(c, qv_rd<uint16_t>(rt, MI(-88)), DW(5));                  /*~ cmp.w -88(a3,d4.w),d5 */
    QV_AT(0x01cc96) QV_BCC(qv_cond(c, QV_CC_NE), 0x01cc96, 0x01cca0);                          /*~ bne.s $1cca0 */
    QV_AT(0x01cc98) qv_tst<uint16_t>(c, qv_rd<uint16_t>(rt, MI(-86)));                         /*~ tst.w -86(a3,d4.w) */
    QV_AT(0x01cc9c) QV_JMP_CC(qv_cond(c, QV_CC_NE), 0x01cc9c, 0x01ccfe);                       /*~ bne.w $1ccfe */
    // step: the threat counter against 5 (strong) or 15 (weak)
    QV_AT(0x01cca0) qv_wr<uint16_t>(rt, MI(-88), qv_move<uint16_t>(c, DW(5)));                 /*~ move.w d5,-88(a3,d4.w) */
    QV_AT(0x01cca4) qv_wr<uint16_t>(rt, MI(-84), qv_add<uint16_t>(c, 1, qv_rd<uint16_t>(rt, MI(-84))));   /*~ addq.w #1,-84(a3,d4.w) */
    QV_AT(0x01cca8) qv_tst_at<uint16_t>(rt, master_shot_react_strong);                         /*~ tst.w $10cd40 */
    QV_AT(0x01ccae) QV_BCC(qv_cond(c, QV_CC_EQ), 0x01ccae, 0x01ccbc);                          /*~ beq.s $1ccbc */
    QV_AT(0x01ccb0) qv_cmp<uint16_t>(c, 5, qv_rd<uint16_t>(rt, MI(-84)));                      /*~ cmpi.w #5,-84(a3,d4.w) */
    QV_AT(0x01ccb6) QV_JMP_CC(qv_cond(c, QV_CC_CS), 0x01ccb6, 0x01cd58);                       /*~ bcs.w $1cd58 */
    QV_AT(0x01ccba) QV_GOTO(0x01ccba, 0x01ccc6);                                               /*~ bra.s $1ccc6 */
    QV_AT(0x01ccbc) qv_cmp<uint16_t>(c, 15, qv_rd<uint16_t>(rt, MI(-84)));                     /*~ cmpi.w #15,-84(a3,d4.w) */
    QV_AT(0x01ccc2) QV_JMP_CC(qv_cond(c, QV_CC_CS), 0x01ccc2, 0x01cd58);                       /*~ bcs.w $1cd58 */
    // step: only a shot ahead of the record; the side from the course
    QV_AT(0x01ccc6) SET_DW(0, qv_load_at<uint16_t>(rt, master_near_shot_angle));               /*~ move.w $101c44,d0 */
    QV_AT(0x01cccc) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, SH(10)), DW(0)));        /*~ sub.w 10(a2,d4.w),d0 */
    QV_AT(0x01ccd0) SET_DW(0, qv_add<uint16_t>(c, 0x2800, DW(0)));                             /*~ addi.w #$2800,d0 */
    QV_AT(0x01ccd4) qv_cmp<uint16_t>(c, 0x5000, DW(0));                                        /*~ cmpi.w #$5000,d0 */
    QV_AT(0x01ccd8) QV_JMP_CC(qv_cond(c, QV_CC_CC), 0x01ccd8, 0x01cd52);                       /*~ bcc.s $1cd52 */
    QV_AT(0x01ccda) qv_tst_at<uint16_t>(rt, master_shot_line_angle);                           /*~ tst.w $10cd3e */
    QV_AT(0x01cce0) QV_JMP_CC(qv_cond(c, QV_CC_MI), 0x01cce0, 0x01cdc2);                       /*~ bmi.w $1cdc2 */
    QV_AT(0x01cce4) QV_JMP(0x01cce4, 0x01cd5a);                                                /*~ bra.w $1cd5a */
    QV_END(master_kind_nearest_shot)
}

// A fragment no routine reaches: D1 + 0x7800 inside 0..0x3FFF picks the
// side by the sign of D2, otherwise the counter is cleared.
uint32_t master_dodge_side_alt(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x01cce8)
    QV_AT(0x01cce8) SET_DW(1, qv_add<uint16_t>(c, 0x7800, DW(1)));                             /*~ addi.w #$7800,d1 */
    QV_AT(0x01ccec) QV_JMP_CC(qv_cond(c, QV_CC_MI), 0x01ccec, 0x01cd52);                       /*~ bmi.s $1cd52 */
    QV_AT(0x01ccee) qv_cmp<uint16_t>(c, 0x4000, DW(1));                                        /*~ cmpi.w #$4000,d1 */
    QV_AT(0x01ccf2) QV_JMP_CC(qv_cond(c, QV_CC_CC), 0x01ccf2, 0x01cd52);                       /*~ bcc.s $1cd52 */
    QV_AT(0x01ccf4) qv_tst<uint16_t>(c, DW(2));                                                /*~ tst.w d2 */
    QV_AT(0x01ccf6) QV_JMP_CC(qv_cond(c, QV_CC_MI), 0x01ccf6, 0x01cd5a);                       /*~ bmi.w $1cd5a */
    QV_AT(0x01ccfa) QV_JMP(0x01ccfa, 0x01cdc2);                                                /*~ bra.w $1cdc2 */
    QV_END(master_dodge_side_alt)
}

// The reaction: hold 30, steering mode held off, the forward targets
// halved; a strong reaction to a shot nearer than 640 and within 0x1000 of
// its course turns the record in place (mode 16) this pass. The counter is
// cleared (second entry 0x01cd52) and the routine returns (0x01cd58).
uint32_t master_shot_react(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x01ccfe)
    QV_AT(0x01ccfe) qv_wr<uint16_t>(rt, MI(-86), qv_move<uint16_t>(c, 30));                    /*~ move.w #30,-86(a3,d4.w) */
    QV_AT(0x01cd04) qv_move_at<uint8_t>(rt, master_steer_hold, 0xff);                          /*~ move.b #$ff,$101c40 */
    QV_AT(0x01cd0c) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, MI(-80))));             /*~ move.w -80(a3,d4.w),d0 */
    QV_AT(0x01cd10) SET_DW(0, qv_asr<uint16_t>(c, DW(0), 1));                                  /*~ asr.w #1,d0 */
    QV_AT(0x01cd12) qv_wr<uint16_t>(rt, MI(-80), qv_move<uint16_t>(c, DW(0)));                 /*~ move.w d0,-80(a3,d4.w) */
    QV_AT(0x01cd16) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, MI(-78))));             /*~ move.w -78(a3,d4.w),d0 */
    QV_AT(0x01cd1a) SET_DW(0, qv_asr<uint16_t>(c, DW(0), 1));                                  /*~ asr.w #1,d0 */
    QV_AT(0x01cd1c) qv_wr<uint16_t>(rt, MI(-78), qv_move<uint16_t>(c, DW(0)));                 /*~ move.w d0,-78(a3,d4.w) */
    // step: the strong near reaction
    QV_AT(0x01cd20) qv_tst_at<uint16_t>(rt, master_shot_react_strong);                         /*~ tst.w $10cd40 */
    QV_AT(0x01cd26) QV_BCC(qv_cond(c, QV_CC_EQ), 0x01cd26, 0x01cd52);                          /*~ beq.s $1cd52 */
    QV_AT(0x01cd28) qv_cmpi_at<uint32_t>(rt, 0x64000, master_near_shot_dist_sq);               /*~ cmpi.l #$64000,$101c46 */
    QV_AT(0x01cd32) QV_BCC(qv_cond(c, QV_CC_CC), 0x01cd32, 0x01cd52);                          /*~ bcc.s $1cd52 */
    QV_AT(0x01cd34) SET_DW(0, qv_load_at<uint16_t>(rt, master_shot_line_angle));               /*~ move.w $10cd3e,d0 */
    QV_AT(0x01cd3a) SET_DW(0, qv_add<uint16_t>(c, 0x1000, DW(0)));                             /*~ addi.w #$1000,d0 */
    QV_AT(0x01cd3e) QV_BCC(qv_cond(c, QV_CC_MI), 0x01cd3e, 0x01cd52);                          /*~ bmi.s $1cd52 */
    QV_AT(0x01cd40) qv_cmp<uint16_t>(c, 0x2000, DW(0));                                        /*~ cmpi.w #$2000,d0 */
    QV_AT(0x01cd44) QV_BCC(qv_cond(c, QV_CC_CC), 0x01cd44, 0x01cd52);                          /*~ bcc.s $1cd52 */
    QV_AT(0x01cd46) qv_clr_at<uint8_t>(rt, master_steer_hold);                                 /*~ clr.b $101c40 */
    QV_AT(0x01cd4c) qv_wr<uint16_t>(rt, MI(-90), qv_move<uint16_t>(c, 16));                    /*~ move.w #16,-90(a3,d4.w) */
    // step: the threat counter starts again
    QV_AT(0x01cd52) qv_wr<uint16_t>(rt, MI(-84), qv_move<uint16_t>(c, 0));                     /*~ move.w #0,-84(a3,d4.w) */
    QV_AT(0x01cd58) QV_RTS(0x01cd58);                                                          // rts
    QV_END(master_shot_react)
}

namespace {

// One side test of a dodge: the grid cell at the record's heading plus a
// turn, at a distance; a cell that is not free goes on at `blocked` (bne.w
// forward on the minus side, bne.s back on the plus side).
#define DODGE_TEST(AT, TURN, DIST, BLOCKED, N)                                                                         \
    QV_ATL(AT, t##N##_0) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, SH(10)))); /*~ move.w 10(a2,d4.w),d0 */     \
    QV_ATL(AT + 4, t##N##_4) SET_DW(0, qv_add<uint16_t>(c, uint16_t(TURN), DW(0)));    /*~ addi.w #<turn>,d0 */         \
    QV_ATL(AT + 8, t##N##_8) SET_DW(2, qv_move<uint16_t>(c, DIST));                    /*~ move.w #<distance>,d2 */     \
    QV_ATL(AT + 12, t##N##_12) QV_JSR(AT + 12, AT + 16, 0x01d1de);                     /* bsr master_grid_cell_at_heading */ \
    QV_ATL(AT + 16, t##N##_16) qv_tst<uint16_t>(c, DW(0));                             /*~ tst.w d0 */                  \
    QV_ATL(AT + 18, t##N##_18) QV_BCC(qv_cond(c, QV_CC_NE), AT + 18, BLOCKED);        /*~ bne <blocked> */

}  // namespace

// The side at the heading - 0x4000: tested at 384, at - 0x3000 and - 0x5000
// at 512 and at - 0x4000 at 768; all free: the minus swerve, else the plus
// swerve (second stretch 0x01ce1a); then the reaction.
uint32_t master_dodge_side_minus(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x01cd5a)
    DODGE_TEST(0x01cd5a, -0x4000, 384, 0x01ce1a, 1)
    DODGE_TEST(0x01cd70, -0x3000, 512, 0x01ce1a, 2)
    DODGE_TEST(0x01cd86, -0x5000, 512, 0x01ce1a, 3)
    DODGE_TEST(0x01cd9c, -0x4000, 768, 0x01ce1a, 4)
    QV_AT(0x01cdb2) QV_JSR(0x01cdb2, 0x01cdb6, 0x01ce22);                                      // bsr master_dodge_minus
    QV_AT(0x01cdb6) QV_JMP(0x01cdb6, 0x01ccfe);                                                /*~ bra.w $1ccfe */
    QV_AT(0x01ce1a) QV_JSR(0x01ce1a, 0x01ce1e, 0x01ce48);                                      // bsr master_dodge_plus
    QV_AT(0x01ce1e) QV_JMP(0x01ce1e, 0x01ccfe);                                                /*~ bra.w $1ccfe */
    QV_END(master_dodge_side_minus)
}

// The side at the heading + 0x4000, tested as the minus side; all free: the
// plus swerve, else (0x01cdba) the minus swerve; then the reaction.
uint32_t master_dodge_side_plus(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x01cdba)
    QV_AT(0x01cdba) QV_JSR(0x01cdba, 0x01cdbe, 0x01ce22);                                      // bsr master_dodge_minus
    QV_AT(0x01cdbe) QV_JMP(0x01cdbe, 0x01ccfe);                                                /*~ bra.w $1ccfe */
    DODGE_TEST(0x01cdc2, 0x4000, 384, 0x01cdba, 1)
    DODGE_TEST(0x01cdd6, 0x3000, 512, 0x01cdba, 2)
    DODGE_TEST(0x01cdea, 0x5000, 512, 0x01cdba, 3)
    DODGE_TEST(0x01cdfe, 0x4000, 768, 0x01cdba, 4)
    QV_AT(0x01ce12) QV_JSR(0x01ce12, 0x01ce16, 0x01ce48);                                      // bsr master_dodge_plus
    QV_AT(0x01ce16) QV_JMP(0x01ce16, 0x01ccfe);                                                /*~ bra.w $1ccfe */
    QV_END(master_dodge_side_plus)
}
#undef DODGE_TEST

namespace {

// The two swerves: both second-pair drive targets (mirror -76, -74) to
// 56 (strong reaction) or 24, negative for the minus swerve.
struct swerve_desc {
    uint32_t entry;
    int16_t sign;
};
constexpr swerve_desc swerve_minus{0x01ce22, -1};
constexpr swerve_desc swerve_plus{0x01ce48, 1};

template <const swerve_desc& S>
uint32_t master_swerve_body(uint32_t pc) {
    constexpr uint32_t E = S.entry;
    constexpr uint16_t STRONG = uint16_t(56 * S.sign), WEAK = uint16_t(24 * S.sign);
    QV_BEGIN(qvm_rt, E)
    QV_ATL(E + 0, l0) qv_tst_at<uint16_t>(rt, master_shot_react_strong);                       /*~ tst.w $10cd40 */
    QV_ATL(E + 6, l6) QV_BCCL(qv_cond(c, QV_CC_EQ), E + 6, E + 24, l_weak);                    /*~ beq.w <weak> */
    QV_ATL(E + 10, l10) qv_wr<uint16_t>(rt, MI(-76), qv_move<uint16_t>(c, STRONG));            /*~ move.w #<56>,-76(a3,d4.w) */
    QV_ATL(E + 16, l16) qv_wr<uint16_t>(rt, MI(-74), qv_move<uint16_t>(c, STRONG));            /*~ move.w #<56>,-74(a3,d4.w) */
    QV_ATL(E + 22, l22) QV_GOTOL(E + 22, E + 36, l_rts);                                       /*~ bra.s <rts> */
    QV_ATL(E + 24, l_weak) qv_wr<uint16_t>(rt, MI(-76), qv_move<uint16_t>(c, WEAK));           /*~ move.w #<24>,-76(a3,d4.w) */
    QV_ATL(E + 30, l30) qv_wr<uint16_t>(rt, MI(-74), qv_move<uint16_t>(c, WEAK));              /*~ move.w #<24>,-74(a3,d4.w) */
    QV_ATL(E + 36, l_rts) QV_RTS(E + 36);                                                      // rts
    QV_END((master_swerve_body<S>))
}

}  // namespace

// The reaction word of the record's table (mirror -12): row by the own
// shot sequence 0x101c4a, column by the distance class of mirror +64. The
// upper word of D0 keeps that of mirror +64.
uint32_t master_shot_reaction_word(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x01ce6e)
    QV_AT(0x01ce6e) SET_A(0, qv_rd<uint32_t>(rt, MI(-12)));                                    /*~ movea.l -12(a3,d4.w),a0 */
    QV_AT(0x01ce72) SET_DW(1, qv_load_at<uint16_t>(rt, master_own_shot_step));                 /*~ move.w $101c4a,d1 */
    QV_AT(0x01ce78) SET_D(0, qv_move<uint32_t>(c, qv_rd<uint32_t>(rt, MI(64))));               /*~ move.l 64(a3,d4.w),d0 */
    QV_AT(0x01ce7c) qv_cmp<uint32_t>(c, 0x484000, D(0));                                       /*~ cmpi.l #$484000,d0 */
    QV_AT(0x01ce82) QV_BCC(qv_cond(c, QV_CC_CC), 0x01ce82, 0x01cea6);                          /*~ bcc.s $1cea6 */
    QV_AT(0x01ce84) qv_cmp<uint32_t>(c, 0x240000, D(0));                                       /*~ cmpi.l #$240000,d0 */
    QV_AT(0x01ce8a) QV_BCC(qv_cond(c, QV_CC_CC), 0x01ce8a, 0x01cea0);                          /*~ bcc.s $1cea0 */
    QV_AT(0x01ce8c) qv_cmp<uint32_t>(c, 0x0c4000, D(0));                                       /*~ cmpi.l #$c4000,d0 */
    QV_AT(0x01ce92) QV_BCC(qv_cond(c, QV_CC_CC), 0x01ce92, 0x01ce9a);                          /*~ bcc.s $1ce9a */
    QV_AT(0x01ce94) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 0, D(1), true))));   /*~ move.w 0(a0,d1.w),d0 */
    QV_AT(0x01ce98) QV_RTS(0x01ce98);                                                          // rts
    QV_AT(0x01ce9a) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 2, D(1), true))));   /*~ move.w 2(a0,d1.w),d0 */
    QV_AT(0x01ce9e) QV_RTS(0x01ce9e);                                                          // rts
    QV_AT(0x01cea0) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 4, D(1), true))));   /*~ move.w 4(a0,d1.w),d0 */
    QV_AT(0x01cea4) QV_RTS(0x01cea4);                                                          // rts
    QV_AT(0x01cea6) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 6, D(1), true))));   /*~ move.w 6(a0,d1.w),d0 */
    QV_AT(0x01ceaa) QV_RTS(0x01ceaa);                                                          // rts
    QV_END(master_shot_reaction_word)
}

namespace {

const uint32_t nearest_shot_cases[] = {
    0x01cbce, 0x01cbd4, 0x01cbda, 0x01cbde, 0x01cbe6, 0x01cbea, 0x01cbec, 0x01cbf0, 0x01cbf6, 0x01cbfa, 0x01cc00,
    0x01cc0a, 0x01cc10, 0x01cc12, 0x01cc16, 0x01cc18, 0x01cc1c, 0x01cc20, 0x01cc24, 0x01cc28, 0x01cc2a, 0x01cc2c,
    0x01cc2e, 0x01cc30, 0x01cc32, 0x01cc34, 0x01cc3a, 0x01cc40, 0x01cc42, 0x01cc48, 0x01cc4e, 0x01cc54, 0x01cc58,
    0x01cc5c, 0x01cc5e, 0x01cc68, 0x01cc6c, 0x01cc72, 0x01cc78, 0x01cc7c, 0x01cc80, 0x01cc86, 0x01cc88, 0x01cc8a,
    0x01cc8e, 0x01cc92, 0x01cc96, 0x01cc98, 0x01cc9c, 0x01cca0, 0x01cca4, 0x01cca8, 0x01ccae, 0x01ccb0, 0x01ccb6,
    0x01ccba, 0x01ccbc, 0x01ccc2, 0x01ccc6, 0x01cccc, 0x01ccd0, 0x01ccd4, 0x01ccd8, 0x01ccda, 0x01cce0, 0x01cce4};
const uint32_t side_alt_cases[] = {0x01cce8, 0x01ccec, 0x01ccee, 0x01ccf2, 0x01ccf4, 0x01ccf6, 0x01ccfa};
const uint32_t react_cases[] = {0x01ccfe, 0x01cd04, 0x01cd0c, 0x01cd10, 0x01cd12, 0x01cd16, 0x01cd1a,
                                0x01cd1c, 0x01cd20, 0x01cd26, 0x01cd28, 0x01cd32, 0x01cd34, 0x01cd3a,
                                0x01cd3e, 0x01cd40, 0x01cd44, 0x01cd46, 0x01cd4c, 0x01cd52, 0x01cd58};
#define DODGE_TEST_CASES(AT) AT, AT + 4, AT + 8, AT + 12, AT + 16, AT + 18
const uint32_t side_minus_cases[] = {DODGE_TEST_CASES(0x01cd5a), DODGE_TEST_CASES(0x01cd70), DODGE_TEST_CASES(0x01cd86),
                                     DODGE_TEST_CASES(0x01cd9c), 0x01cdb2, 0x01cdb6, 0x01ce1a, 0x01ce1e};
const uint32_t side_plus_cases[] = {0x01cdba, 0x01cdbe, DODGE_TEST_CASES(0x01cdc2), DODGE_TEST_CASES(0x01cdd6),
                                    DODGE_TEST_CASES(0x01cdea), DODGE_TEST_CASES(0x01cdfe), 0x01ce12, 0x01ce16};
#undef DODGE_TEST_CASES
#define SWERVE_CASES(E) E, E + 6, E + 10, E + 16, E + 22, E + 24, E + 30, E + 36
const uint32_t swerve_minus_cases[] = {SWERVE_CASES(0x01ce22)};
const uint32_t swerve_plus_cases[] = {SWERVE_CASES(0x01ce48)};
#undef SWERVE_CASES
const uint32_t reaction_word_cases[] = {0x01ce6e, 0x01ce72, 0x01ce78, 0x01ce7c, 0x01ce82, 0x01ce84,
                                        0x01ce8a, 0x01ce8c, 0x01ce92, 0x01ce94, 0x01ce98, 0x01ce9a,
                                        0x01ce9e, 0x01cea0, 0x01cea4, 0x01cea6, 0x01ceaa};

}  // namespace

extern const qv_fn_desc master_shot_evasion_fns[] = {
    {"master_kind_nearest_shot", 0x01cbce, 0x01cce4, 66, master_kind_nearest_shot, nearest_shot_cases, std::size(nearest_shot_cases)},
    {"master_dodge_side_alt", 0x01cce8, 0x01ccfa, 7, master_dodge_side_alt, side_alt_cases, std::size(side_alt_cases)},
    {"master_shot_react", 0x01ccfe, 0x01cd58, 21, master_shot_react, react_cases, std::size(react_cases)},
    {"master_dodge_side_minus", 0x01cd5a, 0x01ce1e, 28, master_dodge_side_minus, side_minus_cases, std::size(side_minus_cases)},
    {"master_dodge_side_plus", 0x01cdba, 0x01ce16, 28, master_dodge_side_plus, side_plus_cases, std::size(side_plus_cases)},
    {"master_dodge_minus", 0x01ce22, 0x01ce46, 8, master_swerve_body<swerve_minus>, swerve_minus_cases, std::size(swerve_minus_cases)},
    {"master_dodge_plus", 0x01ce48, 0x01ce6c, 8, master_swerve_body<swerve_plus>, swerve_plus_cases, std::size(swerve_plus_cases)},
    {"master_shot_reaction_word", 0x01ce6e, 0x01ceaa, 17, master_shot_reaction_word, reaction_word_cases, std::size(reaction_word_cases)},
};
extern const uint32_t master_shot_evasion_fns_n = std::size(master_shot_evasion_fns);
