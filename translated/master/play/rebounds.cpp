// The own vehicle's rebounds off what it runs into. Each turns a contact
// with a face (angle D4.w) into an impulse along the face: the sine of the
// face less the travel direction (0x100200, or 0x100210 while the contact
// state 0x100204 is negative; a negative sine gives none), limited to S and
// raised by 0x800, times the travel speed (0x100202 or 0x100212, at most
// 0x2000) in the upper word, limited to 0x580 and raised by 0x60, along the
// face's rotation long, times a gain (G0, or G1 while 0x101A14 is set).
//
// master_zone_rebound (a zone handler's contact): S 0x7000, gains 10/11,
// sums 0x10C95E/0x10C960, the contact sound (countdown 8), state 1, then
// both track speed words (0x100110, 0x100140) cut by the face angle less
// the heading.
// master_block_collide: the twelve contact points against the stage's
// blocks (map value, marks 0x10C968, box test, face by the side thresholds);
// S 0x6000, gains 4/8, sums 0x10C964/0x10C966, sound countdown 6, the same
// two-word cut with its own constants; ends in master_vehicle_knock.
// master_list_104600_collide: the points against the records of the list
// 0x104600 (map value - 16, marks 0x10CA70, a 256-unit square, face by the
// one sector record at 0x016AE0); S 0x7000, gains 8/15, sums 0x10CA6C/
// 0x10CA6E starting from the velocity after a contact of the same frame,
// the one-word cut of 0x100110; a hit at a travel speed of 0x0700 or more
// knocks the record out and starts the burst list 0x104810 with the
// velocity halved.
// master_own_cross_speed: |sin(0x100200 - heading of the record)| x 0x100202.
#include <iterator>

#include "cpu68k/qv_kit.h"

namespace {

constexpr uint32_t atan2_ = 0x02A0B4, sin_ = 0x02A238, lookup_long = 0x02A220;
constexpr uint32_t map_value_a = 0x0163C6, map_value_b = 0x016A1C, effect_spawn = 0x016460;
constexpr uint32_t clear_10c968 = 0x0164A0, clear_10ca70 = 0x016A94, vehicle_knock = 0x016370;
constexpr uint32_t next_point = 0x01635E, list_104600_hit = 0x0166AE, list_104810_start_hit = 0x02B816;
constexpr uint32_t own_x = 0x100100, own_z = 0x100102, track_speed_a = 0x100110, track_speed_b = 0x100140;
constexpr uint32_t motion_dir = 0x100200, motion_speed = 0x100202, contact_state = 0x100204;
constexpr uint32_t status_word = 0x100870, knocked_out = 0x100878, rand_seed_hi = 0x100880;
constexpr uint32_t blocks_ptr = 0x100918, block_sectors_ptr = 0x10091C, play_word = 0x100964;
constexpr uint32_t contact_points = 0x101700, velocity_x = 0x101A00, velocity_z = 0x101A02;
constexpr uint32_t zone_contact = 0x101A18, contact_flag = 0x101A1A, contact_age = 0x101A80;
constexpr uint32_t burst_dir = 0x101A90, burst_x = 0x101A92, burst_z = 0x101A94;
constexpr uint32_t knock_sound = 0x102030, sound_start = 0x102060, sound_count = 0x102062;
constexpr uint32_t word_104500 = 0x104500, list_104600 = 0x104600, burst_count = 0x104800, burst_word = 0x104802;
constexpr uint32_t list_104810 = 0x104810, burst_longs = 0x02B88E, burst_words = 0x02B8AE;
constexpr uint32_t zone_impulse_x = 0x10C95E, zone_impulse_z = 0x10C960, block_hit = 0x10C962;
constexpr uint32_t block_impulse_x = 0x10C964, block_impulse_z = 0x10C966, block_marks = 0x10C968;
constexpr uint32_t list_started = 0x10CA68, list_hit = 0x10CA6A, list_impulse_x = 0x10CA6C;
constexpr uint32_t list_impulse_z = 0x10CA6E, list_marks = 0x10CA70, list_sectors = 0x016AE0;

// The impulse of one contact from B (38 instructions): D0.w and D1.w the x
// and z words to add; the arguments after G1 are the branch of a negative sine.
#define REBOUND_STEP(B, P, S, G0, G1, ...)                                                                   \
    QV_AT(B) SET_DW(0, qv_move<uint16_t>(c, DW(4)));                             /*~ move.w d4,d0 */          \
    QV_ATL(B + 0x02, P##_02) SET_DW(1, qv_load_at<uint16_t>(rt, motion_speed));  /*~ move.w $100202,d1 */     \
    QV_ATL(B + 0x08, P##_08) SET_DW(2, qv_load_at<uint16_t>(rt, motion_dir));    /*~ move.w $100200,d2 */     \
    QV_ATL(B + 0x0E, P##_0E) qv_tst_at<uint16_t>(rt, contact_state);             /*~ tst.w $100204 */         \
    QV_ATL(B + 0x14, P##_14) QV_BCCL(qv_cond(c, QV_CC_PL), B + 0x14, B + 0x22, P##_22); /*~ bpl.s sine */    \
    QV_ATL(B + 0x16, P##_16) SET_DW(1, qv_load_at<uint16_t>(rt, 0x100212));      /*~ move.w $100212,d1 */     \
    QV_ATL(B + 0x1C, P##_1C) SET_DW(2, qv_load_at<uint16_t>(rt, 0x100210));      /*~ move.w $100210,d2 */     \
    QV_ATL(B + 0x22, P##_22) SET_DW(0, qv_sub<uint16_t>(c, DW(2), DW(0)));       /*~ sub.w d2,d0 */           \
    QV_ATL(B + 0x24, P##_24) QV_JSR(B + 0x24, B + 0x2A, sin_);                   /*~ jsr $2A238 */            \
    QV_ATL(B + 0x2A, P##_2A) SET_DW(2, qv_move<uint16_t>(c, DW(0)));             /*~ move.w d0,d2 */          \
    QV_ATL(B + 0x2C, P##_2C) __VA_ARGS__;                                        /*~ bmi.w away */            \
    QV_ATL(B + 0x30, P##_30) qv_cmp<uint16_t>(c, S, DW(2));                      /*~ cmpi.w #S,d2 */          \
    QV_ATL(B + 0x34, P##_34) QV_BCCL(qv_cond(c, QV_CC_CS), B + 0x34, B + 0x3A, P##_3A); /*~ bcs.s */        \
    QV_ATL(B + 0x36, P##_36) SET_DW(2, qv_move<uint16_t>(c, S));                 /*~ move.w #S,d2 */          \
    QV_ATL(B + 0x3A, P##_3A) SET_DW(2, qv_add<uint16_t>(c, 0x0800, DW(2)));      /*~ addi.w #$800,d2 */       \
    QV_ATL(B + 0x3E, P##_3E) qv_cmp<uint16_t>(c, 0x2000, DW(1));                 /*~ cmpi.w #$2000,d1 */      \
    QV_ATL(B + 0x42, P##_42) QV_BCCL(qv_cond(c, QV_CC_CS), B + 0x42, B + 0x48, P##_48); /*~ bcs.s */        \
    QV_ATL(B + 0x44, P##_44) SET_DW(1, qv_move<uint16_t>(c, 0x2000));            /*~ move.w #$2000,d1 */      \
    QV_ATL(B + 0x48, P##_48) SET_D(2, qv_mulu(c, DW(1), DW(2)));                 /*~ mulu d1,d2 */            \
    QV_ATL(B + 0x4A, P##_4A) SET_D(2, qv_swap(c, D(2)));                         /*~ swap d2 */               \
    QV_ATL(B + 0x4C, P##_4C) qv_cmp<uint16_t>(c, 0x0580, DW(2));                 /*~ cmpi.w #$580,d2 */       \
    QV_ATL(B + 0x50, P##_50) QV_BCCL(qv_cond(c, QV_CC_CS), B + 0x50, B + 0x56, P##_56); /*~ bcs.s */        \
    QV_ATL(B + 0x52, P##_52) SET_DW(2, qv_move<uint16_t>(c, 0x0580));            /*~ move.w #$580,d2 */       \
    QV_ATL(B + 0x56, P##_56) SET_DW(2, qv_add<uint16_t>(c, 0x0060, DW(2)));      /*~ addi.w #$60,d2 */        \
    QV_ATL(B + 0x5A, P##_5A) SET_DW(3, qv_move<uint16_t>(c, G0));                /*~ move.w #G0,d3 */         \
    QV_ATL(B + 0x5E, P##_5E) qv_tst_at<uint8_t>(rt, 0x101A14);                   /*~ tst.b $101A14 */         \
    QV_ATL(B + 0x64, P##_64) QV_BCCL(qv_cond(c, QV_CC_EQ), B + 0x64, B + 0x6A, P##_6A); /*~ beq.s */        \
    QV_ATL(B + 0x66, P##_66) SET_DW(3, qv_move<uint16_t>(c, G1));                /*~ move.w #G1,d3 */         \
    QV_ATL(B + 0x6A, P##_6A) SET_DW(0, qv_move<uint16_t>(c, DW(4)));             /*~ move.w d4,d0 */          \
    QV_ATL(B + 0x6C, P##_6C) QV_JSR(B + 0x6C, B + 0x72, lookup_long);            /*~ jsr $2A220 */            \
    QV_ATL(B + 0x72, P##_72) SET_D(1, qv_move<uint32_t>(c, D(0)));               /*~ move.l d0,d1 */          \
    QV_ATL(B + 0x74, P##_74) SET_D(0, qv_muls(c, DW(2), DW(0)));                 /*~ muls d2,d0 */            \
    QV_ATL(B + 0x76, P##_76) SET_D(0, qv_swap(c, D(0)));                         /*~ swap d0 */               \
    QV_ATL(B + 0x78, P##_78) SET_D(0, qv_muls(c, DW(3), DW(0)));                 /*~ muls d3,d0 */            \
    QV_ATL(B + 0x7A, P##_7A) SET_D(1, qv_swap(c, D(1)));                         /*~ swap d1 */               \
    QV_ATL(B + 0x7C, P##_7C) SET_D(1, qv_muls(c, DW(2), DW(1)));                 /*~ muls d2,d1 */            \
    QV_ATL(B + 0x7E, P##_7E) SET_D(1, qv_swap(c, D(1)));                         /*~ swap d1 */               \
    QV_ATL(B + 0x80, P##_80) SET_D(1, qv_muls(c, DW(3), DW(1)));                 /*~ muls d3,d1 */

// One track speed word at or above T scaled by 0x10000 - |dR.w| (9
// instructions from B; END is the label after them).
#define CUT_WORD(B, P, T, R, WORD, END)                                                                      \
    QV_ATL(B, P##_00) qv_cmpi_at<uint16_t>(rt, T, WORD);                         /*~ cmpi.w #T,WORD */        \
    QV_ATL(B + 0x08, P##_08) QV_BCCL(qv_cond(c, QV_CC_CS), B + 0x08, B + 0x20, END); /*~ bcs.s next */      \
    QV_ATL(B + 0x0A, P##_0A) qv_tst<uint16_t>(c, DW(R));                         /*~ tst.w dR */              \
    QV_ATL(B + 0x0C, P##_0C) QV_BCCL(qv_cond(c, QV_CC_MI), B + 0x0C, B + 0x10, P##_10); /*~ bmi.s */        \
    QV_ATL(B + 0x0E, P##_0E) SET_DW(R, qv_neg<uint16_t>(c, DW(R)));              /*~ neg.w dR */              \
    QV_ATL(B + 0x10, P##_10) SET_DW(2, qv_load_at<uint16_t>(rt, WORD));          /*~ move.w WORD,d2 */        \
    QV_ATL(B + 0x16, P##_16) SET_D(2, qv_mulu(c, DW(R), DW(2)));                 /*~ mulu dR,d2 */            \
    QV_ATL(B + 0x18, P##_18) SET_D(2, qv_swap(c, D(2)));                         /*~ swap d2 */               \
    QV_ATL(B + 0x1A, P##_1A) qv_wr<uint16_t>(rt, WORD, qv_move<uint16_t>(c, DW(2))); /*~ move.w d2,WORD */

// The two cuts with one pair of constants (23 instructions from B).
#define CUT_COPY(B, P, K, T, END)                                                                            \
    QV_ATL(B, P##_00) SET_D(3, qv_move<uint32_t>(c, K));                         /*~ move.l #K,d3 */          \
    QV_ATL(B + 0x06, P##_06) SET_D(0, qv_muls(c, DW(3), DW(0)));                 /*~ muls d3,d0 */            \
    QV_ATL(B + 0x08, P##_08) SET_D(0, qv_swap(c, D(0)));                         /*~ swap d0 */               \
    QV_ATL(B + 0x0A, P##_0A) SET_D(1, qv_muls(c, DW(3), DW(1)));                 /*~ muls d3,d1 */            \
    QV_ATL(B + 0x0C, P##_0C) SET_D(1, qv_swap(c, D(1)));                         /*~ swap d1 */               \
    CUT_WORD(B + 0x0E, P##a, T, 1, track_speed_a, P##b_00)                                                   \
    CUT_WORD(B + 0x2E, P##b, T, 0, track_speed_b, END)

// The two-word cut (56 instructions from B): the rotation long of the face
// less the heading, times K0 (T0), or K1 (T1) when the contact age is 3.
#define SPEED_CUT2(B, P, K0, T0, K1, T1, END)                                                                \
    QV_ATL(B, P##_00) SET_DW(1, qv_load_at<uint16_t>(rt, 0x100106));             /*~ move.w $100106,d1 */     \
    QV_ATL(B + 0x06, P##_06) SET_DW(0, qv_move<uint16_t>(c, DW(4)));             /*~ move.w d4,d0 */          \
    QV_ATL(B + 0x08, P##_08) SET_DW(0, qv_sub<uint16_t>(c, DW(1), DW(0)));       /*~ sub.w d1,d0 */           \
    QV_ATL(B + 0x0A, P##_0A) QV_JSR(B + 0x0A, B + 0x10, lookup_long);            /*~ jsr $2A220 */            \
    QV_ATL(B + 0x10, P##_10) SET_D(1, qv_move<uint32_t>(c, D(0)));               /*~ move.l d0,d1 */          \
    QV_ATL(B + 0x12, P##_12) SET_D(1, qv_swap(c, D(1)));                         /*~ swap d1 */               \
    QV_ATL(B + 0x14, P##_14) SET_DW(2, qv_load_at<uint16_t>(rt, contact_age));   /*~ move.w $101A80,d2 */     \
    QV_ATL(B + 0x1A, P##_1A) qv_cmp<uint16_t>(c, 3, DW(2));                      /*~ cmpi.w #3,d2 */          \
    QV_ATL(B + 0x1E, P##_1E) QV_BCCL(qv_cond(c, QV_CC_EQ), B + 0x1E, B + 0x74, P##y_00); /*~ beq.w age3 */  \
    CUT_COPY(B + 0x22, P##x, K0, T0, P##_70)                                                                 \
    QV_ATL(B + 0x70, P##_70) QV_GOTOL(B + 0x70, B + 0xC2, END);                  /*~ bra.w done */            \
    CUT_COPY(B + 0x74, P##y, K1, T1, END)

uint32_t master_zone_rebound(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x015C88)
    // step: contact bookkeeping and the contact sound
    QV_AT(0x015C88) qv_scc_at(rt, QV_CC_T, zone_contact); /*~ st $101A18 */
    QV_AT(0x015C8E) qv_tst_at<uint16_t>(rt, play_word); /*~ tst.w $100964 */
    QV_AT(0x015C94) QV_BCC(qv_cond(c, QV_CC_EQ), 0x015C94, 0x015CAE); /*~ beq.s rebound */
    QV_AT(0x015C96) qv_tst_at<uint16_t>(rt, sound_count); /*~ tst.w $102062 */
    QV_AT(0x015C9C) QV_BCC(qv_cond(c, QV_CC_NE), 0x015C9C, 0x015CAE); /*~ bne.s rebound */
    QV_AT(0x015C9E) SET_D(0, qv_moveq(c, 1)); /*~ moveq #1,d0 */
    QV_AT(0x015CA0) qv_wr<uint16_t>(rt, sound_start, qv_move<uint16_t>(c, DW(0))); /*~ move.w d0,$102060 */
    QV_AT(0x015CA6) qv_move_at<uint16_t>(rt, sound_count, 8); /*~ move.w #8,$102062 */
    // step: the rebound from the face angle in D4
    REBOUND_STEP(0x015CAE, rb, 0x7000, 10, 11, QV_BCC(qv_cond(c, QV_CC_MI), 0x015CAE + 0x2C, 0x015E14))
    QV_AT(0x015D30) qv_move_at<uint16_t>(rt, contact_state, 1); /*~ move.w #1,$100204 */
    QV_AT(0x015D38) qv_wr<uint16_t>(rt, zone_impulse_x, qv_add<uint16_t>(c, DW(0), qv_rd<uint16_t>(rt, zone_impulse_x))); /*~ add.w d0,$10C95E */
    QV_AT(0x015D3E) qv_wr<uint16_t>(rt, zone_impulse_z, qv_add<uint16_t>(c, DW(1), qv_rd<uint16_t>(rt, zone_impulse_z))); /*~ add.w d1,$10C960 */
    // step: the cut of the two track speed words
    SPEED_CUT2(0x015D44, cut, 0x4000, 0x0300, 0x6000, 0x0400, L_0x015E06)
    // step: the contact age and the status bit
    QV_AT(0x015E06) qv_clr_at<uint16_t>(rt, contact_age); /*~ clr.w $101A80 */
    QV_AT(0x015E0C) qv_wr<uint16_t>(rt, status_word, qv_or<uint16_t>(c, 0x20, qv_rd<uint16_t>(rt, status_word))); /*~ ori.w #$20,$100870 */
    QV_AT(0x015E14) QV_RTS(0x015E14); // rts
    QV_END(master_zone_rebound)
}

uint32_t master_block_collide(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x016096)
    // step: clear the marks, the impulse and the contact flag
    QV_AT(0x016096) QV_JSR(0x016096, 0x01609A, clear_10c968); /*~ bsr.w $164A0 */
    QV_AT(0x01609A) qv_clr_at<uint16_t>(rt, block_impulse_x); /*~ clr.w $10C964 */
    QV_AT(0x0160A0) qv_clr_at<uint16_t>(rt, block_impulse_z); /*~ clr.w $10C966 */
    QV_AT(0x0160A6) qv_clr_at<uint8_t>(rt, contact_flag); /*~ clr.b $101A1A */
    QV_AT(0x0160AC) SET_A(2, qv_rd<uint32_t>(rt, blocks_ptr)); /*~ movea.l $100918,a2 */
    QV_AT(0x0160B2) SET_A(3, qv_rd<uint32_t>(rt, block_sectors_ptr)); /*~ movea.l $10091C,a3 */
    QV_AT(0x0160B8) SET_A(4, contact_points); /*~ lea $101700,a4 */
    QV_AT(0x0160BE) SET_DW(7, qv_move<uint16_t>(c, 11)); /*~ move.w #11,d7 */
    // step: each contact point: the block under it, not yet hit in this call
    QV_AT(0x0160C2) QV_JSR(0x0160C2, 0x0160C6, map_value_a); /*~ bsr.w $163C6 */
    QV_AT(0x0160C6) qv_tst<uint16_t>(c, DW(5)); /*~ tst.w d5 */
    QV_AT(0x0160C8) QV_BCC(qv_cond(c, QV_CC_EQ), 0x0160C8, 0x016178); /*~ beq.w next */
    QV_AT(0x0160CC) qv_move_at<uint8_t>(rt, block_hit, 0); /*~ move.b #0,$10C962 */
    QV_AT(0x0160D4) SET_A(0, block_marks); /*~ lea $10C968,a0 */
    QV_AT(0x0160DA) qv_tst<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 0, D(5), true))); /*~ tst.w 0(a0,d5.w) */
    QV_AT(0x0160DE) QV_BCC(qv_cond(c, QV_CC_NE), 0x0160DE, 0x01616E); /*~ bne.w hit_test */
    // step: z by the sign of the difference, x by its borrow
    QV_AT(0x0160E2) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 2, D(5), true)))); /*~ move.w 2(a2,d5.w),d0 */
    QV_AT(0x0160E6) SET_DW(0, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 6, D(5), true)), DW(0))); /*~ add.w 6(a2,d5.w),d0 */
    QV_AT(0x0160EA) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 6, D(5), true)))); /*~ move.w 6(a2,d5.w),d1 */
    QV_AT(0x0160EE) SET_DW(1, qv_add<uint16_t>(c, DW(1), DW(1))); /*~ add.w d1,d1 */
    QV_AT(0x0160F0) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_disp(A(4), 2)), DW(0))); /*~ sub.w 2(a4),d0 */
    QV_AT(0x0160F4) QV_BCC(qv_cond(c, QV_CC_MI), 0x0160F4, 0x01616E); /*~ bmi.s hit_test */
    QV_AT(0x0160F6) qv_cmp<uint16_t>(c, DW(1), DW(0)); /*~ cmp.w d1,d0 */
    QV_AT(0x0160F8) QV_BCC(qv_cond(c, QV_CC_CC), 0x0160F8, 0x01616E); /*~ bcc.s hit_test */
    QV_AT(0x0160FA) SET_DW(2, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 0, D(5), true)))); /*~ move.w 0(a2,d5.w),d2 */
    QV_AT(0x0160FE) SET_DW(2, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 4, D(5), true)), DW(2))); /*~ add.w 4(a2,d5.w),d2 */
    QV_AT(0x016102) SET_DW(3, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 4, D(5), true)))); /*~ move.w 4(a2,d5.w),d3 */
    QV_AT(0x016106) SET_DW(3, qv_add<uint16_t>(c, DW(3), DW(3))); /*~ add.w d3,d3 */
    QV_AT(0x016108) SET_DW(2, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, A(4)), DW(2))); /*~ sub.w (a4),d2 */
    QV_AT(0x01610A) QV_BCC(qv_cond(c, QV_CC_CS), 0x01610A, 0x01616E); /*~ bcs.s hit_test */
    QV_AT(0x01610C) qv_cmp<uint16_t>(c, DW(3), DW(2)); /*~ cmp.w d3,d2 */
    QV_AT(0x01610E) QV_BCC(qv_cond(c, QV_CC_CC), 0x01610E, 0x01616E); /*~ bcc.s hit_test */
    // step: a hit: mark the block, the flags, the face
    QV_AT(0x016110) SET_A(0, block_marks); /*~ lea $10C968,a0 */
    QV_AT(0x016116) qv_wr<uint16_t>(rt, qv_ea_idx(A(0), 0, D(5), true), qv_move<uint16_t>(c, 1)); /*~ move.w #1,0(a0,d5.w) */
    QV_AT(0x01611C) qv_move_at<uint8_t>(rt, contact_flag, 0xFF); /*~ move.b #$FF,$101A1A */
    QV_AT(0x016124) qv_scc_at(rt, QV_CC_T, block_hit); /*~ st $10C962 */
    // step: the face by the bearing of the own vehicle seen from the block
    QV_AT(0x01612A) SET_DW(4, qv_move<uint16_t>(c, 0xC000)); /*~ move.w #$C000,d4 */
    QV_AT(0x01612E) SET_DW(0, qv_load_at<uint16_t>(rt, own_x)); /*~ move.w $100100,d0 */
    QV_AT(0x016134) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 0, D(5), true)), DW(0))); /*~ sub.w 0(a2,d5.w),d0 */
    QV_AT(0x016138) SET_DW(1, qv_load_at<uint16_t>(rt, own_z)); /*~ move.w $100102,d1 */
    QV_AT(0x01613E) SET_DW(1, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 2, D(5), true)), DW(1))); /*~ sub.w 2(a2,d5.w),d1 */
    QV_AT(0x016142) QV_JSR(0x016142, 0x016148, atan2_); /*~ jsr $2A0B4 */
    QV_AT(0x016148) SET_DW(0, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(3), 0, D(5), true)), DW(0))); /*~ add.w 0(a3,d5.w),d0 */
    QV_AT(0x01614C) qv_cmp<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(3), 2, D(5), true)), DW(0)); /*~ cmp.w 2(a3,d5.w),d0 */
    QV_AT(0x016150) QV_BCC(qv_cond(c, QV_CC_CS), 0x016150, 0x01616A); /*~ bcs.s spawn */
    QV_AT(0x016152) SET_DW(4, qv_move<uint16_t>(c, 0)); /*~ move.w #0,d4 */
    QV_AT(0x016156) qv_cmp<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(3), 4, D(5), true)), DW(0)); /*~ cmp.w 4(a3,d5.w),d0 */
    QV_AT(0x01615A) QV_BCC(qv_cond(c, QV_CC_CS), 0x01615A, 0x01616A); /*~ bcs.s spawn */
    QV_AT(0x01615C) SET_DW(4, qv_move<uint16_t>(c, 0x4000)); /*~ move.w #$4000,d4 */
    QV_AT(0x016160) qv_cmp<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(3), 6, D(5), true)), DW(0)); /*~ cmp.w 6(a3,d5.w),d0 */
    QV_AT(0x016164) QV_BCC(qv_cond(c, QV_CC_CS), 0x016164, 0x01616A); /*~ bcs.s spawn */
    QV_AT(0x016166) SET_DW(4, qv_move<uint16_t>(c, 0x8000)); /*~ move.w #$8000,d4 */
    QV_AT(0x01616A) QV_JSR(0x01616A, 0x01616E, effect_spawn); /*~ bsr.w $16460 */
    QV_AT(0x01616E) qv_tst_at<uint8_t>(rt, block_hit); /*~ tst.b $10C962 */
    QV_AT(0x016174) QV_BCC(qv_cond(c, QV_CC_NE), 0x016174, 0x016182); /*~ bne.w rebound */
    // step: the next point; after the last, the knock routine
    QV_AT(0x016178) SET_A(4, A(4) + 6); /*~ addq.w #6,a4 */
    QV_AT(0x01617A) QV_DBCC(QV_CC_F, 7, 0x01617A, 0x0160C2); /*~ dbra d7,loop */
    QV_AT(0x01617E) QV_JMP(0x01617E, vehicle_knock); /*~ bra.w $16370 */
    // step: the contact sound, the rebound and the speed cut
    QV_AT(0x016182) qv_tst_at<uint16_t>(rt, play_word); /*~ tst.w $100964 */
    QV_AT(0x016188) QV_BCC(qv_cond(c, QV_CC_EQ), 0x016188, 0x0161A6); /*~ beq.w rebound */
    QV_AT(0x01618C) qv_tst_at<uint16_t>(rt, sound_count); /*~ tst.w $102062 */
    QV_AT(0x016192) QV_BCC(qv_cond(c, QV_CC_NE), 0x016192, 0x0161A6); /*~ bne.w rebound */
    QV_AT(0x016196) SET_D(0, qv_moveq(c, 1)); /*~ moveq #1,d0 */
    QV_AT(0x016198) qv_wr<uint16_t>(rt, sound_start, qv_move<uint16_t>(c, DW(0))); /*~ move.w d0,$102060 */
    QV_AT(0x01619E) qv_move_at<uint16_t>(rt, sound_count, 6); /*~ move.w #6,$102062 */
    REBOUND_STEP(0x0161A6, rb, 0x6000, 4, 8, QV_JMP_CC(qv_cond(c, QV_CC_MI), 0x0161A6 + 0x2C, next_point))
    QV_AT(0x016228) qv_wr<uint16_t>(rt, block_impulse_x, qv_add<uint16_t>(c, DW(0), qv_rd<uint16_t>(rt, block_impulse_x))); /*~ add.w d0,$10C964 */
    QV_AT(0x01622E) qv_wr<uint16_t>(rt, block_impulse_z, qv_add<uint16_t>(c, DW(1), qv_rd<uint16_t>(rt, block_impulse_z))); /*~ add.w d1,$10C966 */
    SPEED_CUT2(0x016234, cut, 5242, 0x0200, 0x4000, 0x0200, L_0x0162F6)
    QV_AT(0x0162F6) QV_JMP(0x0162F6, next_point); /*~ bra.s $1635E */
    QV_END(master_block_collide)
}

uint32_t master_list_104600_collide(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x0164B8)
    // step: the impulse sum starts from the velocity of an earlier contact
    QV_AT(0x0164B8) qv_clr_at<uint16_t>(rt, list_impulse_x); /*~ clr.w $10CA6C */
    QV_AT(0x0164BE) qv_clr_at<uint16_t>(rt, list_impulse_z); /*~ clr.w $10CA6E */
    QV_AT(0x0164C4) qv_cmpi_at<uint16_t>(rt, 1, contact_state); /*~ cmpi.w #1,$100204 */
    QV_AT(0x0164CC) QV_BCC(qv_cond(c, QV_CC_NE), 0x0164CC, 0x0164E2); /*~ bne.s marks */
    QV_AT(0x0164CE) qv_copy_at<uint16_t>(rt, velocity_x, list_impulse_x); /*~ move.w $101A00,$10CA6C */
    QV_AT(0x0164D8) qv_copy_at<uint16_t>(rt, velocity_z, list_impulse_z); /*~ move.w $101A02,$10CA6E */
    // step: clear the marks and the flags
    QV_AT(0x0164E2) QV_JSR(0x0164E2, 0x0164E6, clear_10ca70); /*~ bsr.w $16A94 */
    QV_AT(0x0164E6) qv_clr_at<uint8_t>(rt, contact_flag); /*~ clr.b $101A1A */
    QV_AT(0x0164EC) qv_scc_at(rt, QV_CC_T, list_started); /*~ st $10CA68 */
    QV_AT(0x0164F2) SET_A(2, list_104600); /*~ lea $104600,a2 */
    QV_AT(0x0164F8) SET_A(4, contact_points); /*~ lea $101700,a4 */
    QV_AT(0x0164FE) SET_DW(7, qv_move<uint16_t>(c, 11)); /*~ move.w #11,d7 */
    // step: each contact point: the list record under it, when present
    QV_AT(0x016502) QV_JSR(0x016502, 0x016506, map_value_b); /*~ bsr.w $16A1C */
    QV_AT(0x016506) SET_DW(5, qv_sub<uint16_t>(c, 16, DW(5))); /*~ subi.w #16,d5 */
    QV_AT(0x01650A) QV_BCC(qv_cond(c, QV_CC_MI), 0x01650A, 0x016532); /*~ bmi.w next */
    QV_AT(0x01650E) qv_tst<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 4, D(5), true))); /*~ tst.w 4(a2,d5.w) */
    QV_AT(0x016512) QV_BCC(qv_cond(c, QV_CC_EQ), 0x016512, 0x016532); /*~ beq.w next */
    QV_AT(0x016516) qv_move_at<uint8_t>(rt, list_hit, 0); /*~ move.b #0,$10CA6A */
    QV_AT(0x01651E) SET_A(3, list_sectors); /*~ lea $16AE0(pc),a3 */
    QV_AT(0x016522)  /*~ nop */
    QV_AT(0x016524) QV_JSR(0x016524, 0x016528, list_104600_hit); /*~ bsr.w $166AE */
    QV_AT(0x016528)  /*~ nop */
    QV_AT(0x01652A) qv_tst_at<uint8_t>(rt, list_hit); /*~ tst.b $10CA6A */
    QV_AT(0x016530) QV_BCC(qv_cond(c, QV_CC_NE), 0x016530, 0x016544); /*~ bne.s hit */
    // step: the next point
    QV_AT(0x016532) SET_A(4, A(4) + 6); /*~ addq.w #6,a4 */
    QV_AT(0x016534) QV_DBCC(QV_CC_F, 7, 0x016534, 0x016502); /*~ dbra d7,loop */
    QV_AT(0x016538) qv_tst_at<uint8_t>(rt, contact_flag); /*~ tst.b $101A1A */
    QV_AT(0x01653E) QV_BCC(qv_cond(c, QV_CC_NE), 0x01653E, 0x016640); /*~ bne.w contact */
    QV_AT(0x016542) QV_RTS(0x016542); // rts
    // step: a hit at 0x0700 or more knocks the record out
    QV_AT(0x016544) SET_DW(0, qv_load_at<uint16_t>(rt, motion_speed)); /*~ move.w $100202,d0 */
    QV_AT(0x01654A) qv_cmp<uint16_t>(c, 0x0700, DW(0)); /*~ cmpi.w #$700,d0 */
    QV_AT(0x01654E) QV_BCC(qv_cond(c, QV_CC_CS), 0x01654E, 0x016578); /*~ bcs.w rebound */
    QV_AT(0x016552) qv_wr<uint16_t>(rt, qv_ea_idx(A(2), 4, D(5), true), qv_move<uint16_t>(c, 0)); /*~ move.w #0,4(a2,d5.w) */
    QV_AT(0x016558) SET_DW(0, qv_move<uint16_t>(c, DW(5))); /*~ move.w d5,d0 */
    QV_AT(0x01655A) SET_DW(0, qv_add<uint16_t>(c, 0x8000, DW(0))); /*~ addi.w #$8000,d0 */
    QV_AT(0x01655E) qv_wr<uint16_t>(rt, knocked_out, qv_move<uint16_t>(c, DW(0))); /*~ move.w d0,$100878 */
    QV_AT(0x016564) qv_cmpi_at<uint16_t>(rt, 0, word_104500); /*~ cmpi.w #0,$104500 */
    QV_AT(0x01656C) QV_BCC(qv_cond(c, QV_CC_NE), 0x01656C, 0x016578); /*~ bne.w rebound */
    QV_AT(0x016570) qv_move_at<uint16_t>(rt, word_104500, 24); /*~ move.w #24,$104500 */
    // step: the rebound and the cut of the one speed word
    REBOUND_STEP(0x016578, rb, 0x7000, 8, 15, QV_BCC(qv_cond(c, QV_CC_MI), 0x016578 + 0x2C, 0x01663C))
    QV_AT(0x0165FA) qv_wr<uint16_t>(rt, list_impulse_x, qv_add<uint16_t>(c, DW(0), qv_rd<uint16_t>(rt, list_impulse_x))); /*~ add.w d0,$10CA6C */
    QV_AT(0x016600) qv_wr<uint16_t>(rt, list_impulse_z, qv_add<uint16_t>(c, DW(1), qv_rd<uint16_t>(rt, list_impulse_z))); /*~ add.w d1,$10CA6E */
    QV_AT(0x016606) SET_DW(1, qv_load_at<uint16_t>(rt, track_speed_a)); /*~ move.w $100110,d1 */
    QV_AT(0x01660C) qv_cmp<uint16_t>(c, 0x0400, DW(1)); /*~ cmpi.w #$400,d1 */
    QV_AT(0x016610) QV_BCC(qv_cond(c, QV_CC_CS), 0x016610, 0x016638); /*~ bcs.w cut_done */
    QV_AT(0x016614) SET_D(0, qv_move<uint32_t>(c, 0xFB00)); /*~ move.l #$FB00,d0 */
    QV_AT(0x01661A) SET_DW(2, qv_load_at<uint16_t>(rt, contact_age)); /*~ move.w $101A80,d2 */
    QV_AT(0x016620) qv_cmp<uint16_t>(c, 3, DW(2)); /*~ cmpi.w #3,d2 */
    QV_AT(0x016624) QV_BCC(qv_cond(c, QV_CC_NE), 0x016624, 0x01662E); /*~ bne.w factor */
    QV_AT(0x016628) SET_D(0, qv_move<uint32_t>(c, 0xD400)); /*~ move.l #$D400,d0 */
    QV_AT(0x01662E) SET_D(0, qv_mulu(c, DW(1), DW(0))); /*~ mulu d1,d0 */
    QV_AT(0x016630) SET_D(0, qv_swap(c, D(0))); /*~ swap d0 */
    QV_AT(0x016632) qv_wr<uint16_t>(rt, track_speed_a, qv_move<uint16_t>(c, DW(0))); /*~ move.w d0,$100110 */
    QV_AT(0x016638)  /*~ nop */
    QV_AT(0x01663A)  /*~ nop */
    QV_AT(0x01663C) QV_GOTO(0x01663C, 0x016532); // bra.w next
    // step: a contact: state 2, the velocity from the impulse (halved after a knock-out)
    QV_AT(0x016640) qv_move_at<uint16_t>(rt, contact_state, 2); /*~ move.w #2,$100204 */
    QV_AT(0x016648) qv_clr_at<uint16_t>(rt, contact_age); /*~ clr.w $101A80 */
    QV_AT(0x01664E) SET_DW(0, qv_load_at<uint16_t>(rt, status_word)); /*~ move.w $100870,d0 */
    QV_AT(0x016654) SET_DW(0, qv_or<uint16_t>(c, 0x20, DW(0))); /*~ ori.w #$20,d0 */
    QV_AT(0x016658) qv_wr<uint16_t>(rt, status_word, qv_move<uint16_t>(c, DW(0))); /*~ move.w d0,$100870 */
    QV_AT(0x01665E) SET_DW(0, qv_load_at<uint16_t>(rt, motion_speed)); /*~ move.w $100202,d0 */
    QV_AT(0x016664) qv_cmp<uint16_t>(c, 0x0700, DW(0)); /*~ cmpi.w #$700,d0 */
    QV_AT(0x016668) QV_BCC(qv_cond(c, QV_CC_CC), 0x016668, 0x016682); /*~ bcc.w knock */
    QV_AT(0x01666C) qv_copy_at<uint16_t>(rt, list_impulse_x, velocity_x); /*~ move.w $10CA6C,$101A00 */
    QV_AT(0x016676) qv_copy_at<uint16_t>(rt, list_impulse_z, velocity_z); /*~ move.w $10CA6E,$101A02 */
    QV_AT(0x016680) QV_RTS(0x016680); // rts
    QV_AT(0x016682) qv_move_at<uint16_t>(rt, knock_sound, 1); /*~ move.w #1,$102030 */
    QV_AT(0x01668A) QV_JSR(0x01668A, 0x016690, list_104810_start_hit); /*~ jsr $2B816 */
    QV_AT(0x016690) SET_DW(0, qv_load_at<uint16_t>(rt, list_impulse_x)); /*~ move.w $10CA6C,d0 */
    QV_AT(0x016696) SET_DW(0, qv_asr<uint16_t>(c, DW(0), 1)); /*~ asr.w #1,d0 */
    QV_AT(0x016698) qv_wr<uint16_t>(rt, velocity_x, qv_move<uint16_t>(c, DW(0))); /*~ move.w d0,$101A00 */
    QV_AT(0x01669E) SET_DW(0, qv_load_at<uint16_t>(rt, list_impulse_z)); /*~ move.w $10CA6E,d0 */
    QV_AT(0x0166A4) SET_DW(0, qv_asr<uint16_t>(c, DW(0), 1)); /*~ asr.w #1,d0 */
    QV_AT(0x0166A6) qv_wr<uint16_t>(rt, velocity_z, qv_move<uint16_t>(c, DW(0))); /*~ move.w d0,$101A02 */
    QV_AT(0x0166AC) QV_RTS(0x0166AC); // rts
    QV_END(master_list_104600_collide)
}

uint32_t master_list_104600_hit(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x0166AE)
    // step: a record hit earlier in this call takes no second hit
    QV_AT(0x0166AE) SET_A(0, list_marks); /*~ lea $10CA70,a0 */
    QV_AT(0x0166B4) qv_tst<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 0, D(5), true))); /*~ tst.w 0(a0,d5.w) */
    QV_AT(0x0166B8) QV_BCC(qv_cond(c, QV_CC_EQ), 0x0166B8, 0x0166BE); /*~ beq.w z_test */
    QV_AT(0x0166BC) QV_RTS(0x0166BC); // rts
    // step: z by the sign of the difference, x by its borrow, 0x80 each side
    QV_AT(0x0166BE) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 2, D(5), true)))); /*~ move.w 2(a2,d5.w),d0 */
    QV_AT(0x0166C2) SET_DW(1, qv_move<uint16_t>(c, 0x80)); /*~ move.w #$80,d1 */
    QV_AT(0x0166C6) SET_DW(0, qv_add<uint16_t>(c, DW(1), DW(0))); /*~ add.w d1,d0 */
    QV_AT(0x0166C8) SET_DW(1, qv_add<uint16_t>(c, DW(1), DW(1))); /*~ add.w d1,d1 */
    QV_AT(0x0166CA) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_disp(A(4), 2)), DW(0))); /*~ sub.w 2(a4),d0 */
    QV_AT(0x0166CE) QV_BCC(qv_cond(c, QV_CC_MI), 0x0166CE, 0x0166BC); /*~ bmi.s out */
    QV_AT(0x0166D0) qv_cmp<uint16_t>(c, DW(1), DW(0)); /*~ cmp.w d1,d0 */
    QV_AT(0x0166D2) QV_BCC(qv_cond(c, QV_CC_CC), 0x0166D2, 0x0166BC); /*~ bcc.s out */
    QV_AT(0x0166D4) SET_DW(2, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 0, D(5), true)))); /*~ move.w 0(a2,d5.w),d2 */
    QV_AT(0x0166D8) SET_DW(3, qv_move<uint16_t>(c, 0x80)); /*~ move.w #$80,d3 */
    QV_AT(0x0166DC) SET_DW(2, qv_add<uint16_t>(c, DW(3), DW(2))); /*~ add.w d3,d2 */
    QV_AT(0x0166DE) SET_DW(3, qv_add<uint16_t>(c, DW(3), DW(3))); /*~ add.w d3,d3 */
    QV_AT(0x0166E0) SET_DW(2, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, A(4)), DW(2))); /*~ sub.w (a4),d2 */
    QV_AT(0x0166E2) QV_BCC(qv_cond(c, QV_CC_CS), 0x0166E2, 0x0166BC); /*~ bcs.s out */
    QV_AT(0x0166E4) qv_cmp<uint16_t>(c, DW(3), DW(2)); /*~ cmp.w d3,d2 */
    QV_AT(0x0166E6) QV_BCC(qv_cond(c, QV_CC_CC), 0x0166E6, 0x0166BC); /*~ bcc.s out */
    // step: a hit: the mark, the flags, the burst position
    QV_AT(0x0166E8) SET_A(0, list_marks); /*~ lea $10CA70,a0 */
    QV_AT(0x0166EE) qv_wr<uint16_t>(rt, qv_ea_idx(A(0), 0, D(5), true), qv_move<uint16_t>(c, 1)); /*~ move.w #1,0(a0,d5.w) */
    QV_AT(0x0166F4) qv_move_at<uint8_t>(rt, contact_flag, 0xFF); /*~ move.b #$FF,$101A1A */
    QV_AT(0x0166FC) qv_move_at<uint8_t>(rt, list_hit, 0xFF); /*~ move.b #$FF,$10CA6A */
    QV_AT(0x016704) qv_wr<uint16_t>(rt, burst_x, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 0, D(5), true)))); /*~ move.w 0(a2,d5.w),$101A92 */
    QV_AT(0x01670C) qv_wr<uint16_t>(rt, burst_z, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 2, D(5), true)))); /*~ move.w 2(a2,d5.w),$101A94 */
    // step: the face by the bearing of the own vehicle, with its burst direction code
    QV_AT(0x016714) SET_DW(4, qv_move<uint16_t>(c, 0xC000)); /*~ move.w #$C000,d4 */
    QV_AT(0x016718) qv_move_at<uint16_t>(rt, burst_dir, 8); /*~ move.w #8,$101A90 */
    QV_AT(0x016720) SET_DW(0, qv_load_at<uint16_t>(rt, own_x)); /*~ move.w $100100,d0 */
    QV_AT(0x016726) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 0, D(5), true)), DW(0))); /*~ sub.w 0(a2,d5.w),d0 */
    QV_AT(0x01672A) SET_DW(1, qv_load_at<uint16_t>(rt, own_z)); /*~ move.w $100102,d1 */
    QV_AT(0x016730) SET_DW(1, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 2, D(5), true)), DW(1))); /*~ sub.w 2(a2,d5.w),d1 */
    QV_AT(0x016734) QV_JSR(0x016734, 0x01673A, atan2_); /*~ jsr $2A0B4 */
    QV_AT(0x01673A) SET_DW(0, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, A(3)), DW(0))); /*~ add.w 0(a3),d0 */
    QV_AT(0x01673E) qv_cmp<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_disp(A(3), 2)), DW(0)); /*~ cmp.w 2(a3),d0 */
    QV_AT(0x016742) QV_BCC(qv_cond(c, QV_CC_CS), 0x016742, 0x016774); /*~ bcs.s done */
    QV_AT(0x016744) SET_DW(4, qv_move<uint16_t>(c, 0)); /*~ move.w #0,d4 */
    QV_AT(0x016748) qv_move_at<uint16_t>(rt, burst_dir, 12); /*~ move.w #12,$101A90 */
    QV_AT(0x016750) qv_cmp<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_disp(A(3), 4)), DW(0)); /*~ cmp.w 4(a3),d0 */
    QV_AT(0x016754) QV_BCC(qv_cond(c, QV_CC_CS), 0x016754, 0x016774); /*~ bcs.s done */
    QV_AT(0x016756) SET_DW(4, qv_move<uint16_t>(c, 0x4000)); /*~ move.w #$4000,d4 */
    QV_AT(0x01675A) qv_move_at<uint16_t>(rt, burst_dir, 0); /*~ move.w #0,$101A90 */
    QV_AT(0x016762) qv_cmp<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_disp(A(3), 6)), DW(0)); /*~ cmp.w 6(a3),d0 */
    QV_AT(0x016766) QV_BCC(qv_cond(c, QV_CC_CS), 0x016766, 0x016774); /*~ bcs.s done */
    QV_AT(0x016768) SET_DW(4, qv_move<uint16_t>(c, 0x8000)); /*~ move.w #$8000,d4 */
    QV_AT(0x01676C) qv_move_at<uint16_t>(rt, burst_dir, 4); /*~ move.w #4,$101A90 */
    QV_AT(0x016774) QV_RTS(0x016774); // rts
    QV_END(master_list_104600_hit)
}

uint32_t master_list_104810_start_hit(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x02B816)
    // step: the burst countdown and its random word
    QV_AT(0x02B816) qv_move_at<uint16_t>(rt, burst_count, 0x0100); /*~ move.w #$100,$104800 */
    QV_AT(0x02B81E) SET_DW(0, qv_load_at<uint16_t>(rt, rand_seed_hi)); /*~ move.w $100880,d0 */
    QV_AT(0x02B824) SET_DW(0, qv_and<uint16_t>(c, 6, DW(0))); /*~ andi.w #6,d0 */
    QV_AT(0x02B828) qv_wr<uint16_t>(rt, burst_word, qv_move<uint16_t>(c, DW(0))); /*~ move.w d0,$104802 */
    // step: eight records from the two ROM tables around the last record hit
    QV_AT(0x02B82E) SET_A(2, list_104810); /*~ lea $104810,a2 */
    QV_AT(0x02B834) SET_A(0, burst_longs); /*~ lea $2B88E(pc),a0 */
    QV_AT(0x02B838)  /*~ nop */
    QV_AT(0x02B83A) SET_A(1, burst_words); /*~ lea $2B8AE(pc),a1 */
    QV_AT(0x02B83E)  /*~ nop */
    QV_AT(0x02B840) SET_DW(7, qv_move<uint16_t>(c, 7)); /*~ move.w #7,d7 */
    QV_AT(0x02B844) qv_wr<uint32_t>(rt, A(2), qv_move<uint32_t>(c, qv_rd<uint32_t>(rt, A(0)))); SET_A(0, A(0) + 4); /*~ move.l (a0)+,(a2) */
    QV_AT(0x02B846) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1)))); SET_A(1, A(1) + 2); /*~ move.w (a1)+,d0 */
    QV_AT(0x02B848) SET_DW(0, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, burst_x), DW(0))); /*~ add.w $101A92,d0 */
    QV_AT(0x02B84E) qv_wr<uint16_t>(rt, qv_ea_disp(A(2), 4), qv_move<uint16_t>(c, DW(0))); /*~ move.w d0,4(a2) */
    QV_AT(0x02B852) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1)))); SET_A(1, A(1) + 2); /*~ move.w (a1)+,d0 */
    QV_AT(0x02B854) SET_DW(0, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, burst_z), DW(0))); /*~ add.w $101A94,d0 */
    QV_AT(0x02B85A) qv_wr<uint16_t>(rt, qv_ea_disp(A(2), 6), qv_move<uint16_t>(c, DW(0))); /*~ move.w d0,6(a2) */
    QV_AT(0x02B85E) qv_wr<uint16_t>(rt, qv_ea_disp(A(2), 8), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1)))); SET_A(1, A(1) + 2); /*~ move.w (a1)+,8(a2) */
    QV_AT(0x02B862) qv_wr<uint16_t>(rt, qv_ea_disp(A(2), 10), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1)))); SET_A(1, A(1) + 2); /*~ move.w (a1)+,10(a2) */
    QV_AT(0x02B866) qv_wr<uint16_t>(rt, qv_ea_disp(A(2), 12), qv_move<uint16_t>(c, 0)); /*~ move.w #0,12(a2) */
    QV_AT(0x02B86C) SET_A(2, A(2) + 16); /*~ adda.l #16,a2 */
    QV_AT(0x02B872) QV_DBCC(QV_CC_F, 7, 0x02B872, 0x02B844); /*~ dbra d7,loop */
    // step: the direction code from the travel direction
    QV_AT(0x02B876) SET_DW(0, qv_load_at<uint16_t>(rt, motion_dir)); /*~ move.w $100200,d0 */
    QV_AT(0x02B87C) SET_DW(0, qv_add<uint16_t>(c, 0x2000, DW(0))); /*~ addi.w #$2000,d0 */
    QV_AT(0x02B880) SET_DW(0, qv_and<uint16_t>(c, 0xC000, DW(0))); /*~ andi.w #$C000,d0 */
    QV_AT(0x02B884) SET_DW(0, qv_rol<uint16_t>(c, DW(0), 4)); /*~ rol.w #4,d0 */
    QV_AT(0x02B886) qv_wr<uint16_t>(rt, burst_dir, qv_move<uint16_t>(c, DW(0))); /*~ move.w d0,$101A90 */
    QV_AT(0x02B88C) QV_RTS(0x02B88C); // rts
    QV_END(master_list_104810_start_hit)
}

uint32_t master_own_cross_speed(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x0208AC)
    QV_AT(0x0208AC) SET_DW(0, qv_load_at<uint16_t>(rt, motion_dir)); /*~ move.w $100200,d0 */
    QV_AT(0x0208B2) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 10, D(4), true)), DW(0))); /*~ sub.w 10(a2,d4.w),d0 */
    QV_AT(0x0208B6) QV_JSR(0x0208B6, 0x0208BC, sin_); /*~ jsr $2A238 */
    QV_AT(0x0208BC) qv_tst<uint16_t>(c, DW(0)); /*~ tst.w d0 */
    QV_AT(0x0208BE) QV_BCC(qv_cond(c, QV_CC_PL), 0x0208BE, 0x0208C2); /*~ bpl.s product */
    QV_AT(0x0208C0) SET_DW(0, qv_neg<uint16_t>(c, DW(0))); /*~ neg.w d0 */
    QV_AT(0x0208C2) SET_D(0, qv_mulu(c, qv_rd<uint16_t>(rt, motion_speed), DW(0))); /*~ mulu $100202,d0 */
    QV_AT(0x0208C8) QV_RTS(0x0208C8); // rts
    QV_END(master_own_cross_speed)
}

#undef REBOUND_STEP
#undef CUT_WORD
#undef CUT_COPY
#undef SPEED_CUT2

const uint32_t zone_rebound_cases[] = {0x015C88, 0x015C8E, 0x015C94, 0x015C96, 0x015C9C, 0x015C9E, 0x015CA0, 0x015CA6, 0x015CAE, 0x015CB0, 0x015CB6, 0x015CBC, 0x015CC2, 0x015CC4, 0x015CCA, 0x015CD0, 0x015CD2, 0x015CD8, 0x015CDA, 0x015CDE, 0x015CE2, 0x015CE4, 0x015CE8, 0x015CEC, 0x015CF0, 0x015CF2, 0x015CF6, 0x015CF8, 0x015CFA, 0x015CFE, 0x015D00, 0x015D04, 0x015D08, 0x015D0C, 0x015D12, 0x015D14, 0x015D18, 0x015D1A, 0x015D20, 0x015D22, 0x015D24, 0x015D26, 0x015D28, 0x015D2A, 0x015D2C, 0x015D2E, 0x015D30, 0x015D38, 0x015D3E, 0x015D44, 0x015D46, 0x015D48, 0x015D4E, 0x015D54, 0x015D56, 0x015D58, 0x015D5E, 0x015D62, 0x015D66, 0x015D6C, 0x015D6E, 0x015D70, 0x015D72, 0x015D74, 0x015D7C, 0x015D7E, 0x015D80, 0x015D82, 0x015D84, 0x015D8A, 0x015D8C, 0x015D8E, 0x015D94, 0x015D9C, 0x015D9E, 0x015DA0, 0x015DA2, 0x015DA4, 0x015DAA, 0x015DAC, 0x015DAE, 0x015DB4, 0x015DB8, 0x015DBE, 0x015DC0, 0x015DC2, 0x015DC4, 0x015DC6, 0x015DCE, 0x015DD0, 0x015DD2, 0x015DD4, 0x015DD6, 0x015DDC, 0x015DDE, 0x015DE0, 0x015DE6, 0x015DEE, 0x015DF0, 0x015DF2, 0x015DF4, 0x015DF6, 0x015DFC, 0x015DFE, 0x015E00, 0x015E06, 0x015E0C, 0x015E14};
const uint32_t block_collide_cases[] = {0x016096, 0x01609A, 0x0160A0, 0x0160A6, 0x0160AC, 0x0160B2, 0x0160B8, 0x0160BE, 0x0160C2, 0x0160C6, 0x0160C8, 0x0160CC, 0x0160D4, 0x0160DA, 0x0160DE, 0x0160E2, 0x0160E6, 0x0160EA, 0x0160EE, 0x0160F0, 0x0160F4, 0x0160F6, 0x0160F8, 0x0160FA, 0x0160FE, 0x016102, 0x016106, 0x016108, 0x01610A, 0x01610C, 0x01610E, 0x016110, 0x016116, 0x01611C, 0x016124, 0x01612A, 0x01612E, 0x016134, 0x016138, 0x01613E, 0x016142, 0x016148, 0x01614C, 0x016150, 0x016152, 0x016156, 0x01615A, 0x01615C, 0x016160, 0x016164, 0x016166, 0x01616A, 0x01616E, 0x016174, 0x016178, 0x01617A, 0x01617E, 0x016182, 0x016188, 0x01618C, 0x016192, 0x016196, 0x016198, 0x01619E, 0x0161A6, 0x0161A8, 0x0161AE, 0x0161B4, 0x0161BA, 0x0161BC, 0x0161C2, 0x0161C8, 0x0161CA, 0x0161D0, 0x0161D2, 0x0161D6, 0x0161DA, 0x0161DC, 0x0161E0, 0x0161E4, 0x0161E8, 0x0161EA, 0x0161EE, 0x0161F0, 0x0161F2, 0x0161F6, 0x0161F8, 0x0161FC, 0x016200, 0x016204, 0x01620A, 0x01620C, 0x016210, 0x016212, 0x016218, 0x01621A, 0x01621C, 0x01621E, 0x016220, 0x016222, 0x016224, 0x016226, 0x016228, 0x01622E, 0x016234, 0x016236, 0x016238, 0x01623E, 0x016244, 0x016246, 0x016248, 0x01624E, 0x016252, 0x016256, 0x01625C, 0x01625E, 0x016260, 0x016262, 0x016264, 0x01626C, 0x01626E, 0x016270, 0x016272, 0x016274, 0x01627A, 0x01627C, 0x01627E, 0x016284, 0x01628C, 0x01628E, 0x016290, 0x016292, 0x016294, 0x01629A, 0x01629C, 0x01629E, 0x0162A4, 0x0162A8, 0x0162AE, 0x0162B0, 0x0162B2, 0x0162B4, 0x0162B6, 0x0162BE, 0x0162C0, 0x0162C2, 0x0162C4, 0x0162C6, 0x0162CC, 0x0162CE, 0x0162D0, 0x0162D6, 0x0162DE, 0x0162E0, 0x0162E2, 0x0162E4, 0x0162E6, 0x0162EC, 0x0162EE, 0x0162F0, 0x0162F6};
const uint32_t list_104600_collide_cases[] = {0x0164B8, 0x0164BE, 0x0164C4, 0x0164CC, 0x0164CE, 0x0164D8, 0x0164E2, 0x0164E6, 0x0164EC, 0x0164F2, 0x0164F8, 0x0164FE, 0x016502, 0x016506, 0x01650A, 0x01650E, 0x016512, 0x016516, 0x01651E, 0x016522, 0x016524, 0x016528, 0x01652A, 0x016530, 0x016532, 0x016534, 0x016538, 0x01653E, 0x016542, 0x016544, 0x01654A, 0x01654E, 0x016552, 0x016558, 0x01655A, 0x01655E, 0x016564, 0x01656C, 0x016570, 0x016578, 0x01657A, 0x016580, 0x016586, 0x01658C, 0x01658E, 0x016594, 0x01659A, 0x01659C, 0x0165A2, 0x0165A4, 0x0165A8, 0x0165AC, 0x0165AE, 0x0165B2, 0x0165B6, 0x0165BA, 0x0165BC, 0x0165C0, 0x0165C2, 0x0165C4, 0x0165C8, 0x0165CA, 0x0165CE, 0x0165D2, 0x0165D6, 0x0165DC, 0x0165DE, 0x0165E2, 0x0165E4, 0x0165EA, 0x0165EC, 0x0165EE, 0x0165F0, 0x0165F2, 0x0165F4, 0x0165F6, 0x0165F8, 0x0165FA, 0x016600, 0x016606, 0x01660C, 0x016610, 0x016614, 0x01661A, 0x016620, 0x016624, 0x016628, 0x01662E, 0x016630, 0x016632, 0x016638, 0x01663A, 0x01663C, 0x016640, 0x016648, 0x01664E, 0x016654, 0x016658, 0x01665E, 0x016664, 0x016668, 0x01666C, 0x016676, 0x016680, 0x016682, 0x01668A, 0x016690, 0x016696, 0x016698, 0x01669E, 0x0166A4, 0x0166A6, 0x0166AC};
const uint32_t list_104600_hit_cases[] = {0x0166AE, 0x0166B4, 0x0166B8, 0x0166BC, 0x0166BE, 0x0166C2, 0x0166C6, 0x0166C8, 0x0166CA, 0x0166CE, 0x0166D0, 0x0166D2, 0x0166D4, 0x0166D8, 0x0166DC, 0x0166DE, 0x0166E0, 0x0166E2, 0x0166E4, 0x0166E6, 0x0166E8, 0x0166EE, 0x0166F4, 0x0166FC, 0x016704, 0x01670C, 0x016714, 0x016718, 0x016720, 0x016726, 0x01672A, 0x016730, 0x016734, 0x01673A, 0x01673E, 0x016742, 0x016744, 0x016748, 0x016750, 0x016754, 0x016756, 0x01675A, 0x016762, 0x016766, 0x016768, 0x01676C, 0x016774};
const uint32_t list_104810_start_hit_cases[] = {0x02B816, 0x02B81E, 0x02B824, 0x02B828, 0x02B82E, 0x02B834, 0x02B838, 0x02B83A, 0x02B83E, 0x02B840, 0x02B844, 0x02B846, 0x02B848, 0x02B84E, 0x02B852, 0x02B854, 0x02B85A, 0x02B85E, 0x02B862, 0x02B866, 0x02B86C, 0x02B872, 0x02B876, 0x02B87C, 0x02B880, 0x02B884, 0x02B886, 0x02B88C};
const uint32_t own_cross_speed_cases[] = {0x0208AC, 0x0208B2, 0x0208B6, 0x0208BC, 0x0208BE, 0x0208C0, 0x0208C2, 0x0208C8};

}  // namespace

extern const qv_fn_desc master_rebounds_fns[] = {
    {"master_zone_rebound", 0x015C88, 0x015E14, 108, master_zone_rebound, zone_rebound_cases, std::size(zone_rebound_cases)},
    {"master_block_collide", 0x016096, 0x0162F6, 161, master_block_collide, block_collide_cases, std::size(block_collide_cases)},
    {"master_list_104600_collide", 0x0164B8, 0x0166AC, 113, master_list_104600_collide, list_104600_collide_cases, std::size(list_104600_collide_cases)},
    {"master_list_104600_hit", 0x0166AE, 0x016774, 47, master_list_104600_hit, list_104600_hit_cases, std::size(list_104600_hit_cases)},
    {"master_list_104810_start_hit", 0x02B816, 0x02B88C, 28, master_list_104810_start_hit, list_104810_start_hit_cases, std::size(list_104810_start_hit_cases)},
    {"master_own_cross_speed", 0x0208AC, 0x0208C8, 8, master_own_cross_speed, own_cross_speed_cases, std::size(own_cross_speed_cases)},
};
extern const uint32_t master_rebounds_fns_n = std::size(master_rebounds_fns);
