// The own vehicle's motion: drive, turning, sideways drive and the position
// step, once per frame of the play states.
//
// master_vehicle_motion: the first control pair drives (sum forward,
// difference steering through the turn table 0x015284), the second pair
// drives sideways. Each speed gains drive force less drag and cross drag and
// flips its direction word only when it would go below 0; a command against
// the present direction brakes. The position moves by the speed along the
// heading of travel plus the sideways and outside velocities, in 1/256 units
// with the fraction kept in 0x101930/0x101932. Ends with the control level,
// the velocity decay and the direction and speed of the drive and the total
// velocity.
// master_vehicle_side_velocity: the sideways velocity at the heading turned a
// quarter to the side.
#include <iterator>

#include "cpu68k/qv_kit.h"

// The position step along one axis, from B: the step length (D3) along the
// sine or cosine of the heading of travel, the sideways velocity and the kept
// fraction; OP moves the position word by the whole units.
#define POSITION_AXIS(B, P, TRIG, SIDE, REM, DRIVE, VEL, TOTAL, POS, OP) \
    QV_ATL(B + 0x00, P##_00) SET_DW(0, qv_load_at<uint16_t>(rt, 0x100112)); /*~ move.w $100112,d0 */ \
    QV_ATL(B + 0x06, P##_06) QV_JSR(B + 0x06, B + 0x0C, TRIG); /*~ jsr TRIG */ \
    QV_ATL(B + 0x0C, P##_0C) SET_D(0, qv_muls(c, DW(3), DW(0))); /*~ muls.w d3,d0 */ \
    QV_ATL(B + 0x0E, P##_0E) SET_D(0, qv_swap(c, D(0))); /*~ swap d0 */ \
    QV_ATL(B + 0x10, P##_10) SET_DW(1, qv_load_at<uint16_t>(rt, SIDE)); /*~ move.w SIDE,d1 */ \
    QV_ATL(B + 0x16, P##_16) SET_DW(0, qv_add<uint16_t>(c, DW(1), DW(0))); /*~ add.w d1,d0 */ \
    QV_ATL(B + 0x18, P##_18) SET_DW(1, qv_load_at<uint16_t>(rt, REM)); /*~ move.w REM,d1 */ \
    QV_ATL(B + 0x1E, P##_1E) SET_DW(0, qv_add<uint16_t>(c, DW(1), DW(0))); /*~ add.w d1,d0 */ \
    QV_ATL(B + 0x20, P##_20) qv_tst<uint16_t>(c, DW(0)); /*~ tst.w d0 */ \
    QV_ATL(B + 0x22, P##_22) QV_BCCL(qv_cond(c, QV_CC_PL), B + 0x22, B + 0x32, P##_32); /*~ bpl.s */ \
    QV_ATL(B + 0x24, P##_24) qv_move_at<uint8_t>(rt, REM, 0xFF); /*~ move.b #$FF,REM */ \
    QV_ATL(B + 0x2C, P##_2C) SET_DW(0, qv_add<uint16_t>(c, 0x0100, DW(0))); /*~ addi.w #$100,d0 */ \
    QV_ATL(B + 0x30, P##_30) QV_GOTOL(B + 0x30, B + 0x3A, P##_3A); /*~ bra.s */ \
    QV_ATL(B + 0x32, P##_32) qv_move_at<uint8_t>(rt, REM, 0x00); /*~ move.b #0,REM */ \
    QV_ATL(B + 0x3A, P##_3A) qv_wr<uint8_t>(rt, REM + 1, qv_move<uint8_t>(c, DB(0))); /*~ move.b d0,REM+1 */ \
    QV_ATL(B + 0x40, P##_40) qv_wr<uint16_t>(rt, DRIVE, qv_move<uint16_t>(c, DW(0))); /*~ move.w d0,DRIVE */ \
    QV_ATL(B + 0x46, P##_46) SET_DW(1, qv_load_at<uint16_t>(rt, VEL)); /*~ move.w VEL,d1 */ \
    QV_ATL(B + 0x4C, P##_4C) SET_DW(0, qv_add<uint16_t>(c, DW(1), DW(0))); /*~ add.w d1,d0 */ \
    QV_ATL(B + 0x4E, P##_4E) qv_wr<uint16_t>(rt, TOTAL, qv_move<uint16_t>(c, DW(0))); /*~ move.w d0,TOTAL */ \
    QV_ATL(B + 0x54, P##_54) SET_DW(0, qv_asr<uint16_t>(c, DW(0), 8)); /*~ asr.w #8,d0 */ \
    QV_ATL(B + 0x56, P##_56) qv_wr<uint16_t>(rt, POS, OP<uint16_t>(c, DW(0), qv_rd<uint16_t>(rt, POS))); /*~ add.w/sub.w d0,POS */

// The direction (atan2 of x, -z) and 0.6 x the length of a velocity.
#define VELOCITY_SUMMARY(B, P, VX, VZ, ANG, SPD) \
    QV_ATL(B + 0x00, P##_00) SET_DW(0, qv_load_at<uint16_t>(rt, VX)); /*~ move.w VX,d0 */ \
    QV_ATL(B + 0x06, P##_06) SET_D(0, qv_muls(c, DW(0), DW(0))); /*~ muls.w d0,d0 */ \
    QV_ATL(B + 0x08, P##_08) SET_DW(1, qv_load_at<uint16_t>(rt, VZ)); /*~ move.w VZ,d1 */ \
    QV_ATL(B + 0x0E, P##_0E) SET_D(1, qv_muls(c, DW(1), DW(1))); /*~ muls.w d1,d1 */ \
    QV_ATL(B + 0x10, P##_10) SET_D(0, qv_add<uint32_t>(c, D(1), D(0))); /*~ add.l d1,d0 */ \
    QV_ATL(B + 0x12, P##_12) QV_JSR(B + 0x12, B + 0x18, 0x02A1C2); /*~ jsr $2A1C2 */ \
    QV_ATL(B + 0x18, P##_18) SET_D(1, qv_muls(c, 19660, DW(1))); /*~ muls.w #19660,d1 */ \
    QV_ATL(B + 0x1C, P##_1C) SET_D(1, qv_add<uint32_t>(c, D(1), D(1))); /*~ add.l d1,d1 */ \
    QV_ATL(B + 0x1E, P##_1E) SET_D(1, qv_swap(c, D(1))); /*~ swap d1 */ \
    QV_ATL(B + 0x20, P##_20) qv_wr<uint16_t>(rt, SPD, qv_move<uint16_t>(c, DW(1))); /*~ move.w d1,SPD */ \
    QV_ATL(B + 0x26, P##_26) SET_DW(0, qv_load_at<uint16_t>(rt, VX)); /*~ move.w VX,d0 */ \
    QV_ATL(B + 0x2C, P##_2C) SET_DW(1, qv_load_at<uint16_t>(rt, VZ)); /*~ move.w VZ,d1 */ \
    QV_ATL(B + 0x32, P##_32) SET_DW(1, qv_neg<uint16_t>(c, DW(1))); /*~ neg.w d1 */ \
    QV_ATL(B + 0x34, P##_34) QV_JSR(B + 0x34, B + 0x3A, 0x02A0B4); /*~ jsr $2A0B4 */ \
    QV_ATL(B + 0x3A, P##_3A) qv_wr<uint16_t>(rt, ANG, qv_move<uint16_t>(c, DW(0))); /*~ move.w d0,ANG */

uint32_t master_vehicle_motion(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x014D54)
    // step: the control words
    QV_AT(0x014D54) QV_JSR(0x014D54, 0x014D5A, 0x015364);                                            /*~ jsr $15364 */
    // step: copies of the control words for the slave
    QV_AT(0x014D5A) SET_DW(0, qv_load_at<uint16_t>(rt, 0x100180));                                   /*~ move.w $100180,d0 */
    QV_AT(0x014D60) qv_wr<uint16_t>(rt, 0x901848, qv_move<uint16_t>(c, DW(0)));                      /*~ move.w d0,$901848 */
    QV_AT(0x014D66) SET_DW(0, qv_load_at<uint16_t>(rt, 0x100182));                                   /*~ move.w $100182,d0 */
    QV_AT(0x014D6C) qv_wr<uint16_t>(rt, 0x90184A, qv_move<uint16_t>(c, DW(0)));                      /*~ move.w d0,$90184A */
    QV_AT(0x014D72) SET_DW(0, qv_load_at<uint16_t>(rt, 0x100184));                                   /*~ move.w $100184,d0 */
    QV_AT(0x014D78) qv_wr<uint16_t>(rt, 0x90184C, qv_move<uint16_t>(c, DW(0)));                      /*~ move.w d0,$90184C */
    QV_AT(0x014D7E) SET_DW(0, qv_load_at<uint16_t>(rt, 0x100186));                                   /*~ move.w $100186,d0 */
    QV_AT(0x014D84) qv_wr<uint16_t>(rt, 0x90184E, qv_move<uint16_t>(c, DW(0)));                      /*~ move.w d0,$90184E */
    // step: forward command: sum of the first pair, limited, doubled, its direction
    QV_AT(0x014D8A) SET_DW(0, qv_load_at<uint16_t>(rt, 0x100180));                                   /*~ move.w $100180,d0 */
    QV_AT(0x014D90) SET_DW(0, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, 0x100182), DW(0)));            /*~ add.w $100182,d0 */
    QV_AT(0x014D96) QV_BCCL(qv_cond(c, QV_CC_PL), 0x014D96, 0x014DA6, L_0x014DA6);                   /*~ bpl.s $14DA6 */
    QV_AT(0x014D98) qv_cmp<uint16_t>(c, 0xFFAC, DW(0));                                              /*~ cmpi.w #-84,d0 */
    QV_AT(0x014D9C) QV_BCCL(qv_cond(c, QV_CC_CC), 0x014D9C, 0x014DB0, L_0x014DB0);                   /*~ bcc.s $14DB0 */
    QV_AT(0x014D9E) SET_DW(0, qv_move<uint16_t>(c, 0xFFAC));                                         /*~ move.w #-84,d0 */
    QV_AT(0x014DA2) QV_GOTOL(0x014DA2, 0x014DB0, L_0x014DB0);                                        /*~ bra.w $14DB0 */
    QV_AT(0x014DA6) qv_cmp<uint16_t>(c, 84, DW(0));                                                  /*~ cmpi.w #84,d0 */
    QV_AT(0x014DAA) QV_BCCL(qv_cond(c, QV_CC_CS), 0x014DAA, 0x014DB0, L_0x014DB0);                   /*~ bcs.s $14DB0 */
    QV_AT(0x014DAC) SET_DW(0, qv_move<uint16_t>(c, 84));                                             /*~ move.w #84,d0 */
    QV_AT(0x014DB0) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                                    /*~ add.w d0,d0 */
    QV_AT(0x014DB2) qv_tst<uint16_t>(c, DW(0));                                                      /*~ tst.w d0 */
    QV_AT(0x014DB4) QV_BCCL(qv_cond(c, QV_CC_PL), 0x014DB4, 0x014DC2, L_0x014DC2);                   /*~ bpl.s $14DC2 */
    QV_AT(0x014DB6) qv_move_at<uint16_t>(rt, 0x100128, 0xFFFF);                                      /*~ move.w #-1,$100128 */
    QV_AT(0x014DBE) SET_DW(0, qv_neg<uint16_t>(c, DW(0)));                                           /*~ neg.w d0 */
    QV_AT(0x014DC0) QV_GOTOL(0x014DC0, 0x014DCA, L_0x014DCA);                                        /*~ bra.s $14DCA */
    QV_AT(0x014DC2) qv_move_at<uint16_t>(rt, 0x100128, 0x0001);                                      /*~ move.w #1,$100128 */
    // step: against the present direction: braking; the drive force
    QV_AT(0x014DCA) SET_DW(1, qv_load_at<uint16_t>(rt, 0x101940));                                   /*~ move.w $101940,d1 */
    QV_AT(0x014DD0) SET_DW(2, qv_load_at<uint16_t>(rt, 0x100128));                                   /*~ move.w $100128,d2 */
    QV_AT(0x014DD6) SET_DW(1, qv_eor<uint16_t>(c, DW(2), DW(1)));                                    /*~ eor.w d2,d1 */
    QV_AT(0x014DD8) qv_btst<uint32_t>(c, D(1), 15);                                                  /*~ btst #15,d1 */
    QV_AT(0x014DDC) QV_BCCL(qv_cond(c, QV_CC_EQ), 0x014DDC, 0x014DE2, L_0x014DE2);                   /*~ beq.s $14DE2 */
    QV_AT(0x014DDE) SET_DW(0, qv_asl<uint16_t>(c, DW(0), 2));                                        /*~ asl.w #2,d0 */
    QV_AT(0x014DE0) SET_DW(0, qv_neg<uint16_t>(c, DW(0)));                                           /*~ neg.w d0 */
    QV_AT(0x014DE2) SET_DW(1, qv_load_at<uint16_t>(rt, 0x1001B0));                                   /*~ move.w $1001B0,d1 */
    QV_AT(0x014DE8) SET_D(0, qv_muls(c, DW(1), DW(0)));                                              /*~ muls.w d1,d0 */
    QV_AT(0x014DEA) SET_D(0, qv_asl<uint32_t>(c, D(0), 2));                                          /*~ asl.l #2,d0 */
    QV_AT(0x014DEC) SET_D(0, qv_swap(c, D(0)));                                                      /*~ swap d0 */
    QV_AT(0x014DEE) qv_wr<uint16_t>(rt, 0x101910, qv_move<uint16_t>(c, DW(0)));                      /*~ move.w d0,$101910 */
    // step: drag, cross drag, the new forward speed (a flip when it runs out)
    QV_AT(0x014DF4) SET_DW(0, qv_load_at<uint16_t>(rt, 0x100110));                                   /*~ move.w $100110,d0 */
    QV_AT(0x014DFA) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                                    /*~ add.w d0,d0 */
    QV_AT(0x014DFC) SET_DW(1, qv_move<uint16_t>(c, DW(0)));                                          /*~ move.w d0,d1 */
    QV_AT(0x014DFE) SET_D(0, qv_mulu(c, DW(1), DW(0)));                                              /*~ mulu.w d1,d0 */
    QV_AT(0x014E00) SET_D(0, qv_swap(c, D(0)));                                                      /*~ swap d0 */
    QV_AT(0x014E02) SET_DW(1, qv_load_at<uint16_t>(rt, 0x1001B4));                                   /*~ move.w $1001B4,d1 */
    QV_AT(0x014E08) SET_D(0, qv_mulu(c, DW(1), DW(0)));                                              /*~ mulu.w d1,d0 */
    QV_AT(0x014E0A) SET_D(0, qv_swap(c, D(0)));                                                      /*~ swap d0 */
    QV_AT(0x014E0C) SET_DW(0, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, 0x1001B8), DW(0)));            /*~ add.w $1001B8,d0 */
    QV_AT(0x014E12) qv_wr<uint16_t>(rt, 0x101914, qv_move<uint16_t>(c, DW(0)));                      /*~ move.w d0,$101914 */
    QV_AT(0x014E18) SET_DW(0, qv_load_at<uint16_t>(rt, 0x100140));                                   /*~ move.w $100140,d0 */
    QV_AT(0x014E1E) SET_DW(1, qv_move<uint16_t>(c, 1966));                                           /*~ move.w #1966,d1 */
    QV_AT(0x014E22) SET_D(0, qv_mulu(c, DW(1), DW(0)));                                              /*~ mulu.w d1,d0 */
    QV_AT(0x014E24) SET_D(0, qv_swap(c, D(0)));                                                      /*~ swap d0 */
    QV_AT(0x014E26) qv_wr<uint16_t>(rt, 0x101916, qv_move<uint16_t>(c, DW(0)));                      /*~ move.w d0,$101916 */
    QV_AT(0x014E2C) SET_DW(0, qv_load_at<uint16_t>(rt, 0x101910));                                   /*~ move.w $101910,d0 */
    QV_AT(0x014E32) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, 0x101914), DW(0)));            /*~ sub.w $101914,d0 */
    QV_AT(0x014E38) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, 0x101916), DW(0)));            /*~ sub.w $101916,d0 */
    QV_AT(0x014E3E) qv_wr<uint16_t>(rt, 0x10C954, qv_move<uint16_t>(c, DW(0)));                      /*~ move.w d0,$10C954 */
    QV_AT(0x014E44) SET_DW(0, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, 0x100110), DW(0)));            /*~ add.w $100110,d0 */
    QV_AT(0x014E4A) qv_wr<uint16_t>(rt, 0x100110, qv_move<uint16_t>(c, DW(0)));                      /*~ move.w d0,$100110 */
    QV_AT(0x014E50) QV_BCCL(qv_cond(c, QV_CC_PL), 0x014E50, 0x014E64, L_0x014E64);                   /*~ bpl.s $14E64 */
    QV_AT(0x014E52) qv_clr_at<uint16_t>(rt, 0x100110);                                               /*~ clr.w $100110 */
    QV_AT(0x014E58) SET_DW(0, qv_load_at<uint16_t>(rt, 0x100128));                                   /*~ move.w $100128,d0 */
    QV_AT(0x014E5E) qv_wr<uint16_t>(rt, 0x101940, qv_move<uint16_t>(c, DW(0)));                      /*~ move.w d0,$101940 */
    // step: turning: the steering command through the turn table, scaled
    QV_AT(0x014E64) SET_DW(0, qv_load_at<uint16_t>(rt, 0x100182));                                   /*~ move.w $100182,d0 */
    QV_AT(0x014E6A) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, 0x100180), DW(0)));            /*~ sub.w $100180,d0 */
    QV_AT(0x014E70) QV_BCCL(qv_cond(c, QV_CC_PL), 0x014E70, 0x014E92, L_0x014E92);                   /*~ bpl.s $14E92 */
    QV_AT(0x014E72) qv_cmp<uint16_t>(c, 0xFF91, DW(0));                                              /*~ cmpi.w #-111,d0 */
    QV_AT(0x014E76) QV_BCCL(qv_cond(c, QV_CC_CC), 0x014E76, 0x014E7C, L_0x014E7C);                   /*~ bcc.s $14E7C */
    QV_AT(0x014E78) SET_DW(0, qv_move<uint16_t>(c, 0xFF91));                                         /*~ move.w #-111,d0 */
    QV_AT(0x014E7C) SET_DW(0, qv_neg<uint16_t>(c, DW(0)));                                           /*~ neg.w d0 */
    QV_AT(0x014E7E) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                                    /*~ add.w d0,d0 */
    QV_AT(0x014E80) SET_DW(0, qv_and<uint16_t>(c, 0x00FE, DW(0)));                                   /*~ andi.w #$FE,d0 */
    QV_AT(0x014E84) SET_A(0, 0x015284);                                                              /*~ lea $15284,a0 */
    QV_AT(0x014E8A) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 0, D(0), true)))); /*~ move.w 0(a0,d0.w),d0 */
    QV_AT(0x014E8E) SET_DW(0, qv_neg<uint16_t>(c, DW(0)));                                           /*~ neg.w d0 */
    QV_AT(0x014E90) QV_GOTOL(0x014E90, 0x014EAC, L_0x014EAC);                                        /*~ bra.s $14EAC */
    QV_AT(0x014E92) qv_cmp<uint16_t>(c, 111, DW(0));                                                 /*~ cmpi.w #111,d0 */
    QV_AT(0x014E96) QV_BCCL(qv_cond(c, QV_CC_CS), 0x014E96, 0x014E9C, L_0x014E9C);                   /*~ bcs.s $14E9C */
    QV_AT(0x014E98) SET_DW(0, qv_move<uint16_t>(c, 111));                                            /*~ move.w #111,d0 */
    QV_AT(0x014E9C) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                                    /*~ add.w d0,d0 */
    QV_AT(0x014E9E) SET_DW(0, qv_and<uint16_t>(c, 0x00FE, DW(0)));                                   /*~ andi.w #$FE,d0 */
    QV_AT(0x014EA2) SET_A(0, 0x015284);                                                              /*~ lea $15284,a0 */
    QV_AT(0x014EA8) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 0, D(0), true)))); /*~ move.w 0(a0,d0.w),d0 */
    QV_AT(0x014EAC) SET_DW(1, qv_load_at<uint16_t>(rt, 0x1001A0));                                   /*~ move.w $1001A0,d1 */
    QV_AT(0x014EB2) SET_D(0, qv_muls(c, DW(1), DW(0)));                                              /*~ muls.w d1,d0 */
    QV_AT(0x014EB4) SET_D(0, qv_swap(c, D(0)));                                                      /*~ swap d0 */
    QV_AT(0x014EB6) qv_tst<uint16_t>(c, DW(0));                                                      /*~ tst.w d0 */
    QV_AT(0x014EB8) QV_BCCL(qv_cond(c, QV_CC_PL), 0x014EB8, 0x014EBC, L_0x014EBC);                   /*~ bpl.s $14EBC */
    QV_AT(0x014EBA) SET_DW(0, qv_add<uint16_t>(c, 1, DW(0)));                                        /*~ addq.w #1,d0 */
    // step: the new heading and the heading of travel
    QV_AT(0x014EBC) qv_wr<uint16_t>(rt, 0x10C94E, qv_move<uint16_t>(c, DW(0)));                      /*~ move.w d0,$10C94E */
    QV_AT(0x014EC2) SET_DW(0, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, 0x101A04), DW(0)));            /*~ add.w $101A04,d0 */
    QV_AT(0x014EC8) SET_DW(0, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, 0x100106), DW(0)));            /*~ add.w $100106,d0 */
    QV_AT(0x014ECE) qv_wr<uint16_t>(rt, 0x100106, qv_move<uint16_t>(c, DW(0)));                      /*~ move.w d0,$100106 */
    QV_AT(0x014ED4) qv_tst_at<uint16_t>(rt, 0x101940);                                               /*~ tst.w $101940 */
    QV_AT(0x014EDA) QV_BCCL(qv_cond(c, QV_CC_PL), 0x014EDA, 0x014EE0, L_0x014EE0);                   /*~ bpl.s $14EE0 */
    QV_AT(0x014EDC) SET_DW(0, qv_add<uint16_t>(c, 0x8000, DW(0)));                                   /*~ addi.w #$8000,d0 */
    QV_AT(0x014EE0) qv_wr<uint16_t>(rt, 0x100112, qv_move<uint16_t>(c, DW(0)));                      /*~ move.w d0,$100112 */
    // step: sideways command: sum of the second pair, limited, times 8, its direction
    QV_AT(0x014EE6) SET_DW(0, qv_load_at<uint16_t>(rt, 0x100184));                                   /*~ move.w $100184,d0 */
    QV_AT(0x014EEC) SET_DW(0, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, 0x100186), DW(0)));            /*~ add.w $100186,d0 */
    QV_AT(0x014EF2) QV_BCCL(qv_cond(c, QV_CC_PL), 0x014EF2, 0x014F02, L_0x014F02);                   /*~ bpl.s $14F02 */
    QV_AT(0x014EF4) qv_cmp<uint16_t>(c, 0xFFA0, DW(0));                                              /*~ cmpi.w #-96,d0 */
    QV_AT(0x014EF8) QV_BCCL(qv_cond(c, QV_CC_CC), 0x014EF8, 0x014F0C, L_0x014F0C);                   /*~ bcc.s $14F0C */
    QV_AT(0x014EFA) SET_DW(0, qv_move<uint16_t>(c, 0xFFA0));                                         /*~ move.w #-96,d0 */
    QV_AT(0x014EFE) QV_GOTOL(0x014EFE, 0x014F0C, L_0x014F0C);                                        /*~ bra.w $14F0C */
    QV_AT(0x014F02) qv_cmp<uint16_t>(c, 96, DW(0));                                                  /*~ cmpi.w #96,d0 */
    QV_AT(0x014F06) QV_BCCL(qv_cond(c, QV_CC_CS), 0x014F06, 0x014F0C, L_0x014F0C);                   /*~ bcs.s $14F0C */
    QV_AT(0x014F08) SET_DW(0, qv_move<uint16_t>(c, 96));                                             /*~ move.w #96,d0 */
    QV_AT(0x014F0C) qv_wr<uint16_t>(rt, 0x100310, qv_move<uint16_t>(c, DW(0)));                      /*~ move.w d0,$100310 */
    QV_AT(0x014F12) SET_DW(0, qv_asl<uint16_t>(c, DW(0), 3));                                        /*~ asl.w #3,d0 */
    QV_AT(0x014F14) qv_tst<uint16_t>(c, DW(0));                                                      /*~ tst.w d0 */
    QV_AT(0x014F16) QV_BCCL(qv_cond(c, QV_CC_PL), 0x014F16, 0x014F24, L_0x014F24);                   /*~ bpl.s $14F24 */
    QV_AT(0x014F18) qv_move_at<uint16_t>(rt, 0x100142, 0xFFFF);                                      /*~ move.w #-1,$100142 */
    QV_AT(0x014F20) SET_DW(0, qv_neg<uint16_t>(c, DW(0)));                                           /*~ neg.w d0 */
    QV_AT(0x014F22) QV_GOTOL(0x014F22, 0x014F2C, L_0x014F2C);                                        /*~ bra.s $14F2C */
    QV_AT(0x014F24) qv_move_at<uint16_t>(rt, 0x100142, 0x0001);                                      /*~ move.w #1,$100142 */
    // step: sideways drive, drag and cross drag, the new sideways speed
    QV_AT(0x014F2C) SET_DW(1, qv_load_at<uint16_t>(rt, 0x101942));                                   /*~ move.w $101942,d1 */
    QV_AT(0x014F32) SET_DW(2, qv_load_at<uint16_t>(rt, 0x100142));                                   /*~ move.w $100142,d2 */
    QV_AT(0x014F38) SET_DW(1, qv_eor<uint16_t>(c, DW(2), DW(1)));                                    /*~ eor.w d2,d1 */
    QV_AT(0x014F3A) qv_btst<uint32_t>(c, D(1), 15);                                                  /*~ btst #15,d1 */
    QV_AT(0x014F3E) QV_BCCL(qv_cond(c, QV_CC_EQ), 0x014F3E, 0x014F44, L_0x014F44);                   /*~ beq.s $14F44 */
    QV_AT(0x014F40) SET_DW(0, qv_asl<uint16_t>(c, DW(0), 3));                                        /*~ asl.w #3,d0 */
    QV_AT(0x014F42) SET_DW(0, qv_neg<uint16_t>(c, DW(0)));                                           /*~ neg.w d0 */
    QV_AT(0x014F44) SET_DW(1, qv_load_at<uint16_t>(rt, 0x1001B2));                                   /*~ move.w $1001B2,d1 */
    QV_AT(0x014F4A) SET_D(0, qv_muls(c, DW(1), DW(0)));                                              /*~ muls.w d1,d0 */
    QV_AT(0x014F4C) SET_D(0, qv_asl<uint32_t>(c, D(0), 2));                                          /*~ asl.l #2,d0 */
    QV_AT(0x014F4E) SET_D(0, qv_swap(c, D(0)));                                                      /*~ swap d0 */
    QV_AT(0x014F50) qv_wr<uint16_t>(rt, 0x101920, qv_move<uint16_t>(c, DW(0)));                      /*~ move.w d0,$101920 */
    QV_AT(0x014F56) SET_DW(0, qv_load_at<uint16_t>(rt, 0x100140));                                   /*~ move.w $100140,d0 */
    QV_AT(0x014F5C) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                                    /*~ add.w d0,d0 */
    QV_AT(0x014F5E) SET_DW(1, qv_move<uint16_t>(c, DW(0)));                                          /*~ move.w d0,d1 */
    QV_AT(0x014F60) SET_D(0, qv_mulu(c, DW(1), DW(0)));                                              /*~ mulu.w d1,d0 */
    QV_AT(0x014F62) SET_D(0, qv_asl<uint32_t>(c, D(0), 3));                                          /*~ asl.l #3,d0 */
    QV_AT(0x014F64) SET_D(0, qv_swap(c, D(0)));                                                      /*~ swap d0 */
    QV_AT(0x014F66) SET_DW(1, qv_load_at<uint16_t>(rt, 0x1001B6));                                   /*~ move.w $1001B6,d1 */
    QV_AT(0x014F6C) SET_D(0, qv_mulu(c, DW(1), DW(0)));                                              /*~ mulu.w d1,d0 */
    QV_AT(0x014F6E) SET_D(0, qv_swap(c, D(0)));                                                      /*~ swap d0 */
    QV_AT(0x014F70) SET_DW(0, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, 0x1001BA), DW(0)));            /*~ add.w $1001BA,d0 */
    QV_AT(0x014F76) qv_wr<uint16_t>(rt, 0x101922, qv_move<uint16_t>(c, DW(0)));                      /*~ move.w d0,$101922 */
    QV_AT(0x014F7C) SET_DW(0, qv_load_at<uint16_t>(rt, 0x100110));                                   /*~ move.w $100110,d0 */
    QV_AT(0x014F82) SET_DW(1, qv_move<uint16_t>(c, 1966));                                           /*~ move.w #1966,d1 */
    QV_AT(0x014F86) SET_D(0, qv_mulu(c, DW(1), DW(0)));                                              /*~ mulu.w d1,d0 */
    QV_AT(0x014F88) SET_D(0, qv_swap(c, D(0)));                                                      /*~ swap d0 */
    QV_AT(0x014F8A) qv_wr<uint16_t>(rt, 0x101924, qv_move<uint16_t>(c, DW(0)));                      /*~ move.w d0,$101924 */
    QV_AT(0x014F90) SET_DW(0, qv_load_at<uint16_t>(rt, 0x101920));                                   /*~ move.w $101920,d0 */
    QV_AT(0x014F96) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, 0x101922), DW(0)));            /*~ sub.w $101922,d0 */
    QV_AT(0x014F9C) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, 0x101924), DW(0)));            /*~ sub.w $101924,d0 */
    QV_AT(0x014FA2) qv_wr<uint16_t>(rt, 0x10C956, qv_move<uint16_t>(c, DW(0)));                      /*~ move.w d0,$10C956 */
    QV_AT(0x014FA8) SET_DW(0, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, 0x100140), DW(0)));            /*~ add.w $100140,d0 */
    QV_AT(0x014FAE) qv_wr<uint16_t>(rt, 0x100140, qv_move<uint16_t>(c, DW(0)));                      /*~ move.w d0,$100140 */
    QV_AT(0x014FB4) QV_BCCL(qv_cond(c, QV_CC_PL), 0x014FB4, 0x014FC8, L_0x014FC8);                   /*~ bpl.s $14FC8 */
    QV_AT(0x014FB6) qv_clr_at<uint16_t>(rt, 0x100140);                                               /*~ clr.w $100140 */
    QV_AT(0x014FBC) SET_DW(0, qv_load_at<uint16_t>(rt, 0x100142));                                   /*~ move.w $100142,d0 */
    QV_AT(0x014FC2) qv_wr<uint16_t>(rt, 0x101942, qv_move<uint16_t>(c, DW(0)));                      /*~ move.w d0,$101942 */
    // step: the sideways velocity
    QV_AT(0x014FC8) QV_JSR(0x014FC8, 0x014FCE, 0x01514C);                                            /*~ jsr $1514C */
    // step: the position before the move; the scaled forward speed and the step length
    QV_AT(0x014FCE) SET_DW(0, qv_load_at<uint16_t>(rt, 0x100100));                                   /*~ move.w $100100,d0 */
    QV_AT(0x014FD4) qv_wr<uint16_t>(rt, 0x100300, qv_move<uint16_t>(c, DW(0)));                      /*~ move.w d0,$100300 */
    QV_AT(0x014FDA) SET_DW(0, qv_load_at<uint16_t>(rt, 0x100102));                                   /*~ move.w $100102,d0 */
    QV_AT(0x014FE0) qv_wr<uint16_t>(rt, 0x100302, qv_move<uint16_t>(c, DW(0)));                      /*~ move.w d0,$100302 */
    QV_AT(0x014FE6) SET_DW(0, qv_load_at<uint16_t>(rt, 0x100110));                                   /*~ move.w $100110,d0 */
    QV_AT(0x014FEC) SET_DW(1, qv_load_at<uint16_t>(rt, 0x101902));                                   /*~ move.w $101902,d1 */
    QV_AT(0x014FF2) SET_D(0, qv_mulu(c, DW(1), DW(0)));                                              /*~ mulu.w d1,d0 */
    QV_AT(0x014FF4) SET_D(0, qv_asl<uint32_t>(c, D(0), 2));                                          /*~ asl.l #2,d0 */
    QV_AT(0x014FF6) SET_D(0, qv_swap(c, D(0)));                                                      /*~ swap d0 */
    QV_AT(0x014FF8) qv_wr<uint16_t>(rt, 0x101904, qv_move<uint16_t>(c, DW(0)));                      /*~ move.w d0,$101904 */
    QV_AT(0x014FFE) SET_DW(1, qv_move<uint16_t>(c, 0xD555));                                         /*~ move.w #$D555,d1 */
    QV_AT(0x015002) SET_D(0, qv_mulu(c, DW(1), DW(0)));                                              /*~ mulu.w d1,d0 */
    QV_AT(0x015004) SET_D(0, qv_asl<uint32_t>(c, D(0), 2));                                          /*~ asl.l #2,d0 */
    QV_AT(0x015006) SET_D(0, qv_swap(c, D(0)));                                                      /*~ swap d0 */
    QV_AT(0x015008) SET_DW(3, qv_move<uint16_t>(c, DW(0)));                                          /*~ move.w d0,d3 */
    // step: the position step along x, then along z (which moves the other way)
    POSITION_AXIS(0x01500A, px, 0x02A238, 0x10C950, 0x101930, 0x100130, 0x101A00, 0x100134, 0x100100, qv_add)
    POSITION_AXIS(0x015066, pz, 0x02A234, 0x10C952, 0x101932, 0x100132, 0x101A02, 0x100136, 0x100102, qv_sub)
    // step: the control level and the velocity decay
    QV_AT(0x0150C2) QV_JSR(0x0150C2, 0x0150C6, 0x0156B0);   /*~ bsr.w $156B0 */
    QV_AT(0x0150C6) QV_JSR(0x0150C6, 0x0150CA, 0x0151B4);   /*~ bsr.w $151B4 */
    // step: direction and speed of the own drive velocity, then of the total velocity
    VELOCITY_SUMMARY(0x0150CA, sd, 0x100130, 0x100132, 0x100200, 0x100202)
    VELOCITY_SUMMARY(0x01510A, st, 0x100134, 0x100136, 0x100210, 0x100212)
    QV_AT(0x01514A) QV_RTS(0x01514A);   // rts
    QV_END(master_vehicle_motion)
}

uint32_t master_vehicle_side_velocity(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x01514C)
    // step: the step length of the sideways speed
    QV_AT(0x01514C) SET_DW(0, qv_load_at<uint16_t>(rt, 0x100140));                                   /*~ move.w $100140,d0 */
    QV_AT(0x015152) SET_D(0, qv_mulu(c, qv_rd<uint16_t>(rt, 0x101900), DW(0)));                      /*~ mulu.w $101900,d0 */
    QV_AT(0x015158) SET_D(0, qv_asl<uint32_t>(c, D(0), 2));                                          /*~ asl.l #2,d0 */
    QV_AT(0x01515A) SET_D(0, qv_swap(c, D(0)));                                                      /*~ swap d0 */
    QV_AT(0x01515C) SET_D(0, qv_mulu(c, 0xD555, DW(0)));                                             /*~ mulu.w #$D555,d0 */
    QV_AT(0x015160) SET_D(0, qv_asl<uint32_t>(c, D(0), 2));                                          /*~ asl.l #2,d0 */
    QV_AT(0x015162) SET_D(0, qv_swap(c, D(0)));                                                      /*~ swap d0 */
    QV_AT(0x015164) SET_DW(1, qv_move<uint16_t>(c, DW(0)));                                          /*~ move.w d0,d1 */
    // step: x: sine of the heading turned a quarter to the side (half a turn more when moving left)
    QV_AT(0x015166) SET_DW(0, qv_load_at<uint16_t>(rt, 0x100106));                                   /*~ move.w $100106,d0 */
    QV_AT(0x01516C) qv_tst_at<uint16_t>(rt, 0x101942);                                               /*~ tst.w $101942 */
    QV_AT(0x015172) QV_BCCL(qv_cond(c, QV_CC_PL), 0x015172, 0x015178, L_0x015178);                   /*~ bpl.s $15178 */
    QV_AT(0x015174) SET_DW(0, qv_add<uint16_t>(c, 0x8000, DW(0)));                                   /*~ addi.w #$8000,d0 */
    QV_AT(0x015178) SET_DW(0, qv_add<uint16_t>(c, 0x4000, DW(0)));                                   /*~ addi.w #$4000,d0 */
    QV_AT(0x01517C) QV_JSR(0x01517C, 0x015182, 0x02A238);                                            /*~ jsr $2A238 */
    QV_AT(0x015182) SET_D(0, qv_muls(c, DW(1), DW(0)));                                              /*~ muls.w d1,d0 */
    QV_AT(0x015184) SET_D(0, qv_swap(c, D(0)));                                                      /*~ swap d0 */
    QV_AT(0x015186) qv_wr<uint16_t>(rt, 0x10C950, qv_move<uint16_t>(c, DW(0)));                      /*~ move.w d0,$10C950 */
    // step: z: the same angle again, cosine
    QV_AT(0x01518C) SET_DW(0, qv_load_at<uint16_t>(rt, 0x100106));                                   /*~ move.w $100106,d0 */
    QV_AT(0x015192) qv_tst_at<uint16_t>(rt, 0x101942);                                               /*~ tst.w $101942 */
    QV_AT(0x015198) QV_BCCL(qv_cond(c, QV_CC_PL), 0x015198, 0x01519E, L_0x01519E);                   /*~ bpl.s $1519E */
    QV_AT(0x01519A) SET_DW(0, qv_add<uint16_t>(c, 0x8000, DW(0)));                                   /*~ addi.w #$8000,d0 */
    QV_AT(0x01519E) SET_DW(0, qv_add<uint16_t>(c, 0x4000, DW(0)));                                   /*~ addi.w #$4000,d0 */
    QV_AT(0x0151A2) QV_JSR(0x0151A2, 0x0151A8, 0x02A234);                                            /*~ jsr $2A234 */
    QV_AT(0x0151A8) SET_D(0, qv_muls(c, DW(1), DW(0)));                                              /*~ muls.w d1,d0 */
    QV_AT(0x0151AA) SET_D(0, qv_swap(c, D(0)));                                                      /*~ swap d0 */
    QV_AT(0x0151AC) qv_wr<uint16_t>(rt, 0x10C952, qv_move<uint16_t>(c, DW(0)));                      /*~ move.w d0,$10C952 */
    QV_AT(0x0151B2) QV_RTS(0x0151B2);                                                                // rts
    QV_END(master_vehicle_side_velocity)
}

namespace {
const uint32_t master_vehicle_motion_cases[] = {
    0x014D54, 0x014D5A, 0x014D60, 0x014D66, 0x014D6C, 0x014D72, 0x014D78, 0x014D7E, 0x014D84, 0x014D8A,
    0x014D90, 0x014D96, 0x014D98, 0x014D9C, 0x014D9E, 0x014DA2, 0x014DA6, 0x014DAA, 0x014DAC, 0x014DB0,
    0x014DB2, 0x014DB4, 0x014DB6, 0x014DBE, 0x014DC0, 0x014DC2, 0x014DCA, 0x014DD0, 0x014DD6, 0x014DD8,
    0x014DDC, 0x014DDE, 0x014DE0, 0x014DE2, 0x014DE8, 0x014DEA, 0x014DEC, 0x014DEE, 0x014DF4, 0x014DFA,
    0x014DFC, 0x014DFE, 0x014E00, 0x014E02, 0x014E08, 0x014E0A, 0x014E0C, 0x014E12, 0x014E18, 0x014E1E,
    0x014E22, 0x014E24, 0x014E26, 0x014E2C, 0x014E32, 0x014E38, 0x014E3E, 0x014E44, 0x014E4A, 0x014E50,
    0x014E52, 0x014E58, 0x014E5E, 0x014E64, 0x014E6A, 0x014E70, 0x014E72, 0x014E76, 0x014E78, 0x014E7C,
    0x014E7E, 0x014E80, 0x014E84, 0x014E8A, 0x014E8E, 0x014E90, 0x014E92, 0x014E96, 0x014E98, 0x014E9C,
    0x014E9E, 0x014EA2, 0x014EA8, 0x014EAC, 0x014EB2, 0x014EB4, 0x014EB6, 0x014EB8, 0x014EBA, 0x014EBC,
    0x014EC2, 0x014EC8, 0x014ECE, 0x014ED4, 0x014EDA, 0x014EDC, 0x014EE0, 0x014EE6, 0x014EEC, 0x014EF2,
    0x014EF4, 0x014EF8, 0x014EFA, 0x014EFE, 0x014F02, 0x014F06, 0x014F08, 0x014F0C, 0x014F12, 0x014F14,
    0x014F16, 0x014F18, 0x014F20, 0x014F22, 0x014F24, 0x014F2C, 0x014F32, 0x014F38, 0x014F3A, 0x014F3E,
    0x014F40, 0x014F42, 0x014F44, 0x014F4A, 0x014F4C, 0x014F4E, 0x014F50, 0x014F56, 0x014F5C, 0x014F5E,
    0x014F60, 0x014F62, 0x014F64, 0x014F66, 0x014F6C, 0x014F6E, 0x014F70, 0x014F76, 0x014F7C, 0x014F82,
    0x014F86, 0x014F88, 0x014F8A, 0x014F90, 0x014F96, 0x014F9C, 0x014FA2, 0x014FA8, 0x014FAE, 0x014FB4,
    0x014FB6, 0x014FBC, 0x014FC2, 0x014FC8, 0x014FCE, 0x014FD4, 0x014FDA, 0x014FE0, 0x014FE6, 0x014FEC,
    0x014FF2, 0x014FF4, 0x014FF6, 0x014FF8, 0x014FFE, 0x015002, 0x015004, 0x015006, 0x015008, 0x01500A,
    0x015010, 0x015016, 0x015018, 0x01501A, 0x015020, 0x015022, 0x015028, 0x01502A, 0x01502C, 0x01502E,
    0x015036, 0x01503A, 0x01503C, 0x015044, 0x01504A, 0x015050, 0x015056, 0x015058, 0x01505E, 0x015060,
    0x015066, 0x01506C, 0x015072, 0x015074, 0x015076, 0x01507C, 0x01507E, 0x015084, 0x015086, 0x015088,
    0x01508A, 0x015092, 0x015096, 0x015098, 0x0150A0, 0x0150A6, 0x0150AC, 0x0150B2, 0x0150B4, 0x0150BA,
    0x0150BC, 0x0150C2, 0x0150C6, 0x0150CA, 0x0150D0, 0x0150D2, 0x0150D8, 0x0150DA, 0x0150DC, 0x0150E2,
    0x0150E6, 0x0150E8, 0x0150EA, 0x0150F0, 0x0150F6, 0x0150FC, 0x0150FE, 0x015104, 0x01510A, 0x015110,
    0x015112, 0x015118, 0x01511A, 0x01511C, 0x015122, 0x015126, 0x015128, 0x01512A, 0x015130, 0x015136,
    0x01513C, 0x01513E, 0x015144, 0x01514A,
};
const uint32_t master_vehicle_side_velocity_cases[] = {
    0x01514C, 0x015152, 0x015158, 0x01515A, 0x01515C, 0x015160, 0x015162, 0x015164, 0x015166, 0x01516C,
    0x015172, 0x015174, 0x015178, 0x01517C, 0x015182, 0x015184, 0x015186, 0x01518C, 0x015192, 0x015198,
    0x01519A, 0x01519E, 0x0151A2, 0x0151A8, 0x0151AA, 0x0151AC, 0x0151B2,
};
}  // namespace

extern const qv_fn_desc master_vehicle_motion_fns[] = {
    {"master_vehicle_motion", 0x014D54, 0x01514A, 244, master_vehicle_motion, master_vehicle_motion_cases,
     std::size(master_vehicle_motion_cases)},
    {"master_vehicle_side_velocity", 0x01514C, 0x0151B2, 27, master_vehicle_side_velocity,
     master_vehicle_side_velocity_cases, std::size(master_vehicle_side_velocity_cases)},
};
extern const uint32_t master_vehicle_motion_fns_n = std::size(master_vehicle_motion_fns);
