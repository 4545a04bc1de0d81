// Contact between the own vehicle and the object records, before the hit
// processing of the same frame.
//
// master_hit_event_all: the records of the stage from 0x900A10 on; the first
// contact (bit 3 of +20, this side, squared distance below 90000, a point of
// the record's box inside the own box) holds the next events off (byte
// 0x101A14 = 3), starts the event words, pushes the own vehicle
// (master_vehicle_push, by address) and the record (master_hit_record_push).
// master_hit_event_own_b: the same for the target record 0x900216 alone
// (limit 0x9C400), pushing only the own vehicle and setting bit 3 of
// 0x100872; the hold-off counts down on every call.
// master_hit_event_own: bit 3 of the target record's +22 pushes the own
// vehicle through master_vehicle_push_b (the second copy of the push body of
// objects/contact_geometry.cpp, by address).
// master_record_box_test: the record's box (half-axis terms from the
// direction of its negated heading, x 128 and x 160 / 65536) tested corner
// by corner, then at the four edge midpoints, until a point is inside.
// master_own_box_point_test: a point against the own box (64 across and 80
// along the own heading), by products with sines of bearings, no division.
// master_hit_record_push: the record's push from the difference of the two
// motions, and its loss of speed.
#include <iterator>

#include "cpu68k/qv_kit.h"

namespace {

uint32_t master_hit_event_own_b(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x0240B8)
    // step: a hold-off of 3 only counts down
    QV_AT(0x0240B8) qv_cmp<uint8_t>(c, uint8_t(3), qv_rd<uint8_t>(rt, 0x101A14));                    /*~ cmpi.b #3,$101A14 */
    QV_AT(0x0240C0) QV_BCC(qv_cond(c, QV_CC_EQ), 0x0240C0, 0x02413E);                                /*~ beq.w $2413E */
    // step: the target record: touchable, this side, near enough
    QV_AT(0x0240C4) SET_A(2, 0x904000);                                                              /*~ lea $904000,a2 */
    QV_AT(0x0240CA) SET_A(3, 0x107880);                                                              /*~ lea $107880,a3 */
    QV_AT(0x0240D0) SET_DW(4, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, 0x900216)));                  /*~ move.w $900216,d4 */
    QV_AT(0x0240D6) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 20, D(4), true)))); /*~ move.w 20(a2,d4.w),d0 */
    QV_AT(0x0240DA) SET_DW(0, qv_and<uint16_t>(c, uint16_t(8), DW(0)));                              /*~ andi.w #8,d0 */
    QV_AT(0x0240DE) QV_BCC(qv_cond(c, QV_CC_EQ), 0x0240DE, 0x02413E);                                /*~ beq.w $2413E */
    QV_AT(0x0240E2) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 80, D(4), true)))); /*~ move.w 80(a2,d4.w),d0 */
    QV_AT(0x0240E6) qv_cmp<uint16_t>(c, qv_rd<uint16_t>(rt, 0x900222), DW(0));                       /*~ cmp.w $900222,d0 */
    QV_AT(0x0240EC) QV_BCC(qv_cond(c, QV_CC_NE), 0x0240EC, 0x02413E);                                /*~ bne.w $2413E */
    QV_AT(0x0240F0) SET_D(0, qv_move<uint32_t>(c, qv_rd<uint32_t>(rt, qv_ea_idx(A(3), 64, D(4), true)))); /*~ move.l 64(a3,d4.w),d0 */
    QV_AT(0x0240F4) qv_cmp<uint32_t>(c, uint32_t(0x9C400), D(0));                                    /*~ cmpi.l #$9C400,d0 */
    QV_AT(0x0240FA) QV_BCC(qv_cond(c, QV_CC_CC), 0x0240FA, 0x02413E);                                /*~ bcc.w $2413E */
    // step: the box test; a contact holds off, starts the event and pushes the own vehicle
    QV_AT(0x0240FE) qv_wr<uint8_t>(rt, 0x101A10, qv_clr<uint8_t>(c));                                /*~ clr.b $101A10 */
    QV_AT(0x024104) QV_JSR(0x024104, 0x024108, 0x0241E4);                                            /*~ bsr.w $0241E4 */
    QV_AT(0x024108) qv_tst<uint8_t>(c, qv_rd<uint8_t>(rt, 0x101A10));                                /*~ tst.b $101A10 */
    QV_AT(0x02410E) QV_BCC(qv_cond(c, QV_CC_EQ), 0x02410E, 0x02413E);                                /*~ beq.w $2413E */
    QV_AT(0x024112) qv_wr<uint8_t>(rt, 0x101A14, qv_move<uint8_t>(c, uint8_t(3)));                   /*~ move.b #3,$101A14 */
    QV_AT(0x02411A) qv_tst<uint16_t>(c, qv_rd<uint16_t>(rt, 0x102062));                              /*~ tst.w $102062 */
    QV_AT(0x024120) QV_BCC(qv_cond(c, QV_CC_NE), 0x024120, 0x024132);                                /*~ bne.s $24132 */
    QV_AT(0x024122) qv_wr<uint16_t>(rt, 0x102060, qv_move<uint16_t>(c, uint16_t(1)));                /*~ move.w #1,$102060 */
    QV_AT(0x02412A) qv_wr<uint16_t>(rt, 0x102062, qv_move<uint16_t>(c, uint16_t(8)));                /*~ move.w #8,$102062 */
    QV_AT(0x024132) QV_JSR(0x024132, 0x024136, 0x024486);                                            /*~ bsr.w $024486 */
    QV_AT(0x024136) qv_wr<uint16_t>(rt, 0x100872, qv_or<uint16_t>(c, uint16_t(8), qv_rd<uint16_t>(rt, 0x100872))); /*~ ori.w #8,$100872 */
    // step: the hold-off counts down on every call
    QV_AT(0x02413E) qv_tst<uint8_t>(c, qv_rd<uint8_t>(rt, 0x101A14));                                /*~ tst.b $101A14 */
    QV_AT(0x024144) QV_BCC(qv_cond(c, QV_CC_EQ), 0x024144, 0x02414C);                                /*~ beq.s $2414C */
    QV_AT(0x024146) qv_wr<uint8_t>(rt, 0x101A14, qv_sub<uint8_t>(c, uint8_t(1), qv_rd<uint8_t>(rt, 0x101A14))); /*~ subq.b #1,$101A14 */
    QV_AT(0x02414C) QV_RTS(0x02414C);                                                                // rts
    QV_END(master_hit_event_own_b)
}

uint32_t master_hit_event_all(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x02414E)
    QV_AT(0x02414E) SET_DW(4, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, 0x900A10)));                  /*~ move.w $900A10,d4 */
    QV_AT(0x024154) SET_DW(2, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, 0x900A00)));                  /*~ move.w $900A00,d2 */
    QV_AT(0x02415A) SET_A(2, 0x904000);                                                              /*~ lea $904000,a2 */
    QV_AT(0x024160) SET_A(3, 0x107880);                                                              /*~ lea $107880,a3 */
    // step: each record: touchable, this side, near enough
    QV_AT(0x024166) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 20, D(4), true)))); /*~ move.w 20(a2,d4.w),d0 */
    QV_AT(0x02416A) SET_DW(0, qv_and<uint16_t>(c, uint16_t(8), DW(0)));                              /*~ andi.w #8,d0 */
    QV_AT(0x02416E) QV_BCC(qv_cond(c, QV_CC_EQ), 0x02416E, 0x0241CC);                                /*~ beq.w $241CC */
    QV_AT(0x024172) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 80, D(4), true)))); /*~ move.w 80(a2,d4.w),d0 */
    QV_AT(0x024176) qv_cmp<uint16_t>(c, qv_rd<uint16_t>(rt, 0x900222), DW(0));                       /*~ cmp.w $900222,d0 */
    QV_AT(0x02417C) QV_BCC(qv_cond(c, QV_CC_NE), 0x02417C, 0x0241CC);                                /*~ bne.w $241CC */
    QV_AT(0x024180) SET_D(0, qv_move<uint32_t>(c, qv_rd<uint32_t>(rt, qv_ea_idx(A(3), 64, D(4), true)))); /*~ move.l 64(a3,d4.w),d0 */
    QV_AT(0x024184) qv_cmp<uint32_t>(c, uint32_t(0x15F90), D(0));                                    /*~ cmpi.l #90000,d0 */
    QV_AT(0x02418A) QV_BCC(qv_cond(c, QV_CC_CC), 0x02418A, 0x0241CC);                                /*~ bcc.w $241CC */
    // step: the box test; the first contact pushes both and ends the call
    QV_AT(0x02418E) qv_wr<uint8_t>(rt, 0x101A10, qv_clr<uint8_t>(c));                                /*~ clr.b $101A10 */
    QV_AT(0x024194) QV_JSR(0x024194, 0x024198, 0x0241E4);                                            /*~ bsr.w $0241E4 */
    QV_AT(0x024198) qv_tst<uint8_t>(c, qv_rd<uint8_t>(rt, 0x101A10));                                /*~ tst.b $101A10 */
    QV_AT(0x02419E) QV_BCC(qv_cond(c, QV_CC_EQ), 0x02419E, 0x0241CC);                                /*~ beq.w $241CC */
    QV_AT(0x0241A2) qv_wr<uint8_t>(rt, 0x101A14, qv_move<uint8_t>(c, uint8_t(3)));                   /*~ move.b #3,$101A14 */
    QV_AT(0x0241AA) qv_tst<uint16_t>(c, qv_rd<uint16_t>(rt, 0x102062));                              /*~ tst.w $102062 */
    QV_AT(0x0241B0) QV_BCC(qv_cond(c, QV_CC_NE), 0x0241B0, 0x0241C2);                                /*~ bne.s $241C2 */
    QV_AT(0x0241B2) qv_wr<uint16_t>(rt, 0x102060, qv_move<uint16_t>(c, uint16_t(1)));                /*~ move.w #1,$102060 */
    QV_AT(0x0241BA) qv_wr<uint16_t>(rt, 0x102062, qv_move<uint16_t>(c, uint16_t(8)));                /*~ move.w #8,$102062 */
    QV_AT(0x0241C2) QV_JSR(0x0241C2, 0x0241C6, 0x024486);                                            /*~ bsr.w $024486 */
    QV_AT(0x0241C6) QV_JSR(0x0241C6, 0x0241CA, 0x02462A);                                            /*~ bsr.w $02462A */
    QV_AT(0x0241CA) QV_RTS(0x0241CA);                                                                // rts
    QV_AT(0x0241CC) SET_DW(4, qv_add<uint16_t>(c, uint16_t(0x100), DW(4)));                          /*~ addi.w #$100,d4 */
    QV_AT(0x0241D0) QV_DBCC(QV_CC_F, 2, 0x0241D0, 0x024166);                                         /*~ dbra d2,$24166 */
    // step: no contact: the hold-off counts down
    QV_AT(0x0241D4) qv_tst<uint8_t>(c, qv_rd<uint8_t>(rt, 0x101A14));                                /*~ tst.b $101A14 */
    QV_AT(0x0241DA) QV_BCC(qv_cond(c, QV_CC_EQ), 0x0241DA, 0x0241E2);                                /*~ beq.s $241E2 */
    QV_AT(0x0241DC) qv_wr<uint8_t>(rt, 0x101A14, qv_sub<uint8_t>(c, uint8_t(1), qv_rd<uint8_t>(rt, 0x101A14))); /*~ subq.b #1,$101A14 */
    QV_AT(0x0241E2) QV_RTS(0x0241E2);                                                                // rts
    QV_END(master_hit_event_all)
}

uint32_t master_record_box_test(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x0241E4)
    // step: the record's position and the half-axis terms of its box
    QV_AT(0x0241E4) qv_wr<uint16_t>(rt, 0x101A12, qv_move<uint16_t>(c, DW(2)));                      /*~ move.w d2,$101A12 */
    QV_AT(0x0241EA) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 10, D(4), true)))); /*~ move.w 10(a2,d4.w),d0 */
    QV_AT(0x0241EE) SET_DW(5, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 0, D(4), true)))); /*~ move.w 0(a2,d4.w),d5 */
    QV_AT(0x0241F2) SET_DW(6, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 2, D(4), true)))); /*~ move.w 2(a2,d4.w),d6 */
    QV_AT(0x0241F6) qv_wr<uint16_t>(rt, 0x101A30, qv_move<uint16_t>(c, DW(5)));                      /*~ move.w d5,$101A30 */
    QV_AT(0x0241FC) qv_wr<uint16_t>(rt, 0x101A32, qv_move<uint16_t>(c, DW(6)));                      /*~ move.w d6,$101A32 */
    QV_AT(0x024202) SET_DW(0, qv_neg<uint16_t>(c, DW(0)));                                           /*~ neg.w d0 */
    QV_AT(0x024204) QV_JSR(0x024204, 0x02420A, 0x02A220);                                            /*~ jsr $02A220 */
    QV_AT(0x02420A) SET_DW(1, qv_move<uint16_t>(c, DW(0)));                                          /*~ move.w d0,d1 */
    QV_AT(0x02420C) SET_D(1, qv_muls(c, uint16_t(0x80), DW(1)));                                     /*~ muls #128,d1 */
    QV_AT(0x024210) SET_D(1, qv_swap(c, D(1)));                                                      /*~ swap d1 */
    QV_AT(0x024212) qv_wr<uint16_t>(rt, 0x101A36, qv_move<uint16_t>(c, DW(1)));                      /*~ move.w d1,$101A36 */
    QV_AT(0x024218) SET_DW(1, qv_move<uint16_t>(c, DW(0)));                                          /*~ move.w d0,d1 */
    QV_AT(0x02421A) SET_D(1, qv_muls(c, uint16_t(0xA0), DW(1)));                                     /*~ muls #160,d1 */
    QV_AT(0x02421E) SET_D(1, qv_swap(c, D(1)));                                                      /*~ swap d1 */
    QV_AT(0x024220) qv_wr<uint16_t>(rt, 0x101A3A, qv_move<uint16_t>(c, DW(1)));                      /*~ move.w d1,$101A3A */
    QV_AT(0x024226) SET_D(0, qv_swap(c, D(0)));                                                      /*~ swap d0 */
    QV_AT(0x024228) SET_DW(1, qv_move<uint16_t>(c, DW(0)));                                          /*~ move.w d0,d1 */
    QV_AT(0x02422A) SET_D(1, qv_muls(c, uint16_t(0x80), DW(1)));                                     /*~ muls #128,d1 */
    QV_AT(0x02422E) SET_D(1, qv_swap(c, D(1)));                                                      /*~ swap d1 */
    QV_AT(0x024230) qv_wr<uint16_t>(rt, 0x101A34, qv_move<uint16_t>(c, DW(1)));                      /*~ move.w d1,$101A34 */
    QV_AT(0x024236) SET_DW(1, qv_move<uint16_t>(c, DW(0)));                                          /*~ move.w d0,d1 */
    QV_AT(0x024238) SET_D(1, qv_muls(c, uint16_t(0xA0), DW(1)));                                     /*~ muls #160,d1 */
    QV_AT(0x02423C) SET_D(1, qv_swap(c, D(1)));                                                      /*~ swap d1 */
    QV_AT(0x02423E) qv_wr<uint16_t>(rt, 0x101A38, qv_move<uint16_t>(c, DW(1)));                      /*~ move.w d1,$101A38 */
    // step: corner 1
    QV_AT(0x024244) SET_DW(0, qv_move<uint16_t>(c, DW(5)));                                          /*~ move.w d5,d0 */
    QV_AT(0x024246) SET_DW(0, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, 0x101A36), DW(0)));            /*~ add.w $101A36,d0 */
    QV_AT(0x02424C) SET_DW(0, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, 0x101A38), DW(0)));            /*~ add.w $101A38,d0 */
    QV_AT(0x024252) qv_wr<uint16_t>(rt, 0x101A40, qv_move<uint16_t>(c, DW(0)));                      /*~ move.w d0,$101A40 */
    QV_AT(0x024258) SET_DW(1, qv_move<uint16_t>(c, DW(6)));                                          /*~ move.w d6,d1 */
    QV_AT(0x02425A) SET_DW(1, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, 0x101A3A), DW(1)));            /*~ sub.w $101A3A,d1 */
    QV_AT(0x024260) SET_DW(1, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, 0x101A34), DW(1)));            /*~ add.w $101A34,d1 */
    QV_AT(0x024266) qv_wr<uint16_t>(rt, 0x101A42, qv_move<uint16_t>(c, DW(1)));                      /*~ move.w d1,$101A42 */
    QV_AT(0x02426C) QV_JSR(0x02426C, 0x024270, 0x0243F4);                                            /*~ bsr.w $0243F4 */
    QV_AT(0x024270) qv_tst<uint8_t>(c, qv_rd<uint8_t>(rt, 0x101A10));                                /*~ tst.b $101A10 */
    QV_AT(0x024276) QV_BCC(qv_cond(c, QV_CC_NE), 0x024276, 0x0243EC);                                /*~ bne.w $243EC */
    // step: corner 2
    QV_AT(0x02427A) SET_DW(0, qv_move<uint16_t>(c, DW(5)));                                          /*~ move.w d5,d0 */
    QV_AT(0x02427C) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, 0x101A36), DW(0)));            /*~ sub.w $101A36,d0 */
    QV_AT(0x024282) SET_DW(0, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, 0x101A38), DW(0)));            /*~ add.w $101A38,d0 */
    QV_AT(0x024288) qv_wr<uint16_t>(rt, 0x101A44, qv_move<uint16_t>(c, DW(0)));                      /*~ move.w d0,$101A44 */
    QV_AT(0x02428E) SET_DW(1, qv_move<uint16_t>(c, DW(6)));                                          /*~ move.w d6,d1 */
    QV_AT(0x024290) SET_DW(1, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, 0x101A3A), DW(1)));            /*~ sub.w $101A3A,d1 */
    QV_AT(0x024296) SET_DW(1, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, 0x101A34), DW(1)));            /*~ sub.w $101A34,d1 */
    QV_AT(0x02429C) qv_wr<uint16_t>(rt, 0x101A46, qv_move<uint16_t>(c, DW(1)));                      /*~ move.w d1,$101A46 */
    QV_AT(0x0242A2) QV_JSR(0x0242A2, 0x0242A6, 0x0243F4);                                            /*~ bsr.w $0243F4 */
    QV_AT(0x0242A6) qv_tst<uint8_t>(c, qv_rd<uint8_t>(rt, 0x101A10));                                /*~ tst.b $101A10 */
    QV_AT(0x0242AC) QV_BCC(qv_cond(c, QV_CC_NE), 0x0242AC, 0x0243EC);                                /*~ bne.w $243EC */
    // step: corner 3
    QV_AT(0x0242B0) SET_DW(0, qv_move<uint16_t>(c, DW(5)));                                          /*~ move.w d5,d0 */
    QV_AT(0x0242B2) SET_DW(0, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, 0x101A36), DW(0)));            /*~ add.w $101A36,d0 */
    QV_AT(0x0242B8) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, 0x101A38), DW(0)));            /*~ sub.w $101A38,d0 */
    QV_AT(0x0242BE) qv_wr<uint16_t>(rt, 0x101A48, qv_move<uint16_t>(c, DW(0)));                      /*~ move.w d0,$101A48 */
    QV_AT(0x0242C4) SET_DW(1, qv_move<uint16_t>(c, DW(6)));                                          /*~ move.w d6,d1 */
    QV_AT(0x0242C6) SET_DW(1, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, 0x101A3A), DW(1)));            /*~ add.w $101A3A,d1 */
    QV_AT(0x0242CC) SET_DW(1, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, 0x101A34), DW(1)));            /*~ add.w $101A34,d1 */
    QV_AT(0x0242D2) qv_wr<uint16_t>(rt, 0x101A4A, qv_move<uint16_t>(c, DW(1)));                      /*~ move.w d1,$101A4A */
    QV_AT(0x0242D8) QV_JSR(0x0242D8, 0x0242DC, 0x0243F4);                                            /*~ bsr.w $0243F4 */
    QV_AT(0x0242DC) qv_tst<uint8_t>(c, qv_rd<uint8_t>(rt, 0x101A10));                                /*~ tst.b $101A10 */
    QV_AT(0x0242E2) QV_BCC(qv_cond(c, QV_CC_NE), 0x0242E2, 0x0243EC);                                /*~ bne.w $243EC */
    // step: corner 4
    QV_AT(0x0242E6) SET_DW(0, qv_move<uint16_t>(c, DW(5)));                                          /*~ move.w d5,d0 */
    QV_AT(0x0242E8) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, 0x101A36), DW(0)));            /*~ sub.w $101A36,d0 */
    QV_AT(0x0242EE) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, 0x101A38), DW(0)));            /*~ sub.w $101A38,d0 */
    QV_AT(0x0242F4) qv_wr<uint16_t>(rt, 0x101A4C, qv_move<uint16_t>(c, DW(0)));                      /*~ move.w d0,$101A4C */
    QV_AT(0x0242FA) SET_DW(1, qv_move<uint16_t>(c, DW(6)));                                          /*~ move.w d6,d1 */
    QV_AT(0x0242FC) SET_DW(1, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, 0x101A3A), DW(1)));            /*~ add.w $101A3A,d1 */
    QV_AT(0x024302) SET_DW(1, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, 0x101A34), DW(1)));            /*~ sub.w $101A34,d1 */
    QV_AT(0x024308) qv_wr<uint16_t>(rt, 0x101A4E, qv_move<uint16_t>(c, DW(1)));                      /*~ move.w d1,$101A4E */
    QV_AT(0x02430E) QV_JSR(0x02430E, 0x024312, 0x0243F4);                                            /*~ bsr.w $0243F4 */
    QV_AT(0x024312) qv_tst<uint8_t>(c, qv_rd<uint8_t>(rt, 0x101A10));                                /*~ tst.b $101A10 */
    QV_AT(0x024318) QV_BCC(qv_cond(c, QV_CC_NE), 0x024318, 0x0243EC);                                /*~ bne.w $243EC */
    // step: midpoint 1
    QV_AT(0x02431C) SET_D(0, qv_moveq(c, 0));                                                        /*~ moveq #0,d0 */
    QV_AT(0x02431E) SET_D(1, qv_moveq(c, 0));                                                        /*~ moveq #0,d1 */
    QV_AT(0x024320) SET_D(2, qv_moveq(c, 0));                                                        /*~ moveq #0,d2 */
    QV_AT(0x024322) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, 0x101A40)));                  /*~ move.w $101A40,d0 */
    QV_AT(0x024328) SET_DW(2, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, 0x101A48)));                  /*~ move.w $101A48,d2 */
    QV_AT(0x02432E) SET_D(0, qv_add<uint32_t>(c, D(2), D(0)));                                       /*~ add.l d2,d0 */
    QV_AT(0x024330) SET_D(0, qv_lsr<uint32_t>(c, D(0), 1));                                          /*~ lsr.l #1,d0 */
    QV_AT(0x024332) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, 0x101A42)));                  /*~ move.w $101A42,d1 */
    QV_AT(0x024338) SET_DW(2, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, 0x101A4A)));                  /*~ move.w $101A4A,d2 */
    QV_AT(0x02433E) SET_D(1, qv_add<uint32_t>(c, D(2), D(1)));                                       /*~ add.l d2,d1 */
    QV_AT(0x024340) SET_D(1, qv_lsr<uint32_t>(c, D(1), 1));                                          /*~ lsr.l #1,d1 */
    QV_AT(0x024342) QV_JSR(0x024342, 0x024346, 0x0243F4);                                            /*~ bsr.w $0243F4 */
    QV_AT(0x024346) qv_tst<uint8_t>(c, qv_rd<uint8_t>(rt, 0x101A10));                                /*~ tst.b $101A10 */
    QV_AT(0x02434C) QV_BCC(qv_cond(c, QV_CC_NE), 0x02434C, 0x0243EC);                                /*~ bne.w $243EC */
    // step: midpoint 2
    QV_AT(0x024350) SET_D(0, qv_moveq(c, 0));                                                        /*~ moveq #0,d0 */
    QV_AT(0x024352) SET_D(1, qv_moveq(c, 0));                                                        /*~ moveq #0,d1 */
    QV_AT(0x024354) SET_D(2, qv_moveq(c, 0));                                                        /*~ moveq #0,d2 */
    QV_AT(0x024356) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, 0x101A4C)));                  /*~ move.w $101A4C,d0 */
    QV_AT(0x02435C) SET_DW(2, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, 0x101A48)));                  /*~ move.w $101A48,d2 */
    QV_AT(0x024362) SET_D(0, qv_add<uint32_t>(c, D(2), D(0)));                                       /*~ add.l d2,d0 */
    QV_AT(0x024364) SET_D(0, qv_lsr<uint32_t>(c, D(0), 1));                                          /*~ lsr.l #1,d0 */
    QV_AT(0x024366) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, 0x101A4E)));                  /*~ move.w $101A4E,d1 */
    QV_AT(0x02436C) SET_DW(2, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, 0x101A4A)));                  /*~ move.w $101A4A,d2 */
    QV_AT(0x024372) SET_D(1, qv_add<uint32_t>(c, D(2), D(1)));                                       /*~ add.l d2,d1 */
    QV_AT(0x024374) SET_D(1, qv_lsr<uint32_t>(c, D(1), 1));                                          /*~ lsr.l #1,d1 */
    QV_AT(0x024376) QV_JSR(0x024376, 0x02437A, 0x0243F4);                                            /*~ bsr.w $0243F4 */
    QV_AT(0x02437A) qv_tst<uint8_t>(c, qv_rd<uint8_t>(rt, 0x101A10));                                /*~ tst.b $101A10 */
    QV_AT(0x024380) QV_BCC(qv_cond(c, QV_CC_NE), 0x024380, 0x0243EC);                                /*~ bne.w $243EC */
    // step: midpoint 3
    QV_AT(0x024384) SET_D(0, qv_moveq(c, 0));                                                        /*~ moveq #0,d0 */
    QV_AT(0x024386) SET_D(1, qv_moveq(c, 0));                                                        /*~ moveq #0,d1 */
    QV_AT(0x024388) SET_D(2, qv_moveq(c, 0));                                                        /*~ moveq #0,d2 */
    QV_AT(0x02438A) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, 0x101A44)));                  /*~ move.w $101A44,d0 */
    QV_AT(0x024390) SET_DW(2, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, 0x101A4C)));                  /*~ move.w $101A4C,d2 */
    QV_AT(0x024396) SET_D(0, qv_add<uint32_t>(c, D(2), D(0)));                                       /*~ add.l d2,d0 */
    QV_AT(0x024398) SET_D(0, qv_lsr<uint32_t>(c, D(0), 1));                                          /*~ lsr.l #1,d0 */
    QV_AT(0x02439A) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, 0x101A46)));                  /*~ move.w $101A46,d1 */
    QV_AT(0x0243A0) SET_DW(2, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, 0x101A4E)));                  /*~ move.w $101A4E,d2 */
    QV_AT(0x0243A6) SET_D(1, qv_add<uint32_t>(c, D(2), D(1)));                                       /*~ add.l d2,d1 */
    QV_AT(0x0243A8) SET_DW(1, qv_lsr<uint16_t>(c, DW(1), 1));                                        /*~ lsr.w #1,d1 */
    QV_AT(0x0243AA) QV_JSR(0x0243AA, 0x0243AE, 0x0243F4);                                            /*~ bsr.w $0243F4 */
    QV_AT(0x0243AE) qv_tst<uint8_t>(c, qv_rd<uint8_t>(rt, 0x101A10));                                /*~ tst.b $101A10 */
    QV_AT(0x0243B4) QV_BCC(qv_cond(c, QV_CC_NE), 0x0243B4, 0x0243EC);                                /*~ bne.w $243EC */
    // step: midpoint 4
    QV_AT(0x0243B8) SET_D(0, qv_moveq(c, 0));                                                        /*~ moveq #0,d0 */
    QV_AT(0x0243BA) SET_D(1, qv_moveq(c, 0));                                                        /*~ moveq #0,d1 */
    QV_AT(0x0243BC) SET_D(2, qv_moveq(c, 0));                                                        /*~ moveq #0,d2 */
    QV_AT(0x0243BE) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, 0x101A44)));                  /*~ move.w $101A44,d0 */
    QV_AT(0x0243C4) SET_DW(2, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, 0x101A40)));                  /*~ move.w $101A40,d2 */
    QV_AT(0x0243CA) SET_D(0, qv_add<uint32_t>(c, D(2), D(0)));                                       /*~ add.l d2,d0 */
    QV_AT(0x0243CC) SET_D(0, qv_lsr<uint32_t>(c, D(0), 1));                                          /*~ lsr.l #1,d0 */
    QV_AT(0x0243CE) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, 0x101A46)));                  /*~ move.w $101A46,d1 */
    QV_AT(0x0243D4) SET_DW(2, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, 0x101A42)));                  /*~ move.w $101A42,d2 */
    QV_AT(0x0243DA) SET_D(1, qv_add<uint32_t>(c, D(2), D(1)));                                       /*~ add.l d2,d1 */
    QV_AT(0x0243DC) SET_D(1, qv_lsr<uint32_t>(c, D(1), 1));                                          /*~ lsr.l #1,d1 */
    QV_AT(0x0243DE) QV_JSR(0x0243DE, 0x0243E2, 0x0243F4);                                            /*~ bsr.w $0243F4 */
    QV_AT(0x0243E2) qv_tst<uint8_t>(c, qv_rd<uint8_t>(rt, 0x101A10));                                /*~ tst.b $101A10 */
    QV_AT(0x0243E8) QV_BCC(qv_cond(c, QV_CC_NE), 0x0243E8, 0x0243EC);                                /*~ bne.w $243EC */
    QV_AT(0x0243EC) SET_DW(2, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, 0x101A12)));                  /*~ move.w $101A12,d2 */
    QV_AT(0x0243F2) QV_RTS(0x0243F2);                                                                // rts
    QV_END(master_record_box_test)
}

uint32_t master_own_box_point_test(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x0243F4)
    // step: the point relative to the own vehicle, and its bearing
    QV_AT(0x0243F4) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, 0x100100), DW(0)));            /*~ sub.w $100100,d0 */
    QV_AT(0x0243FA) SET_DW(1, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, 0x100102), DW(1)));            /*~ sub.w $100102,d1 */
    QV_AT(0x024400) SET_DW(2, qv_move<uint16_t>(c, DW(0)));                                          /*~ move.w d0,d2 */
    QV_AT(0x024402) QV_BCC(qv_cond(c, QV_CC_PL), 0x024402, 0x024406);                                /*~ bpl.s $24406 */
    QV_AT(0x024404) SET_DW(2, qv_neg<uint16_t>(c, DW(2)));                                           /*~ neg.w d2 */
    QV_AT(0x024406) SET_DW(2, qv_add<uint16_t>(c, uint16_t(1), DW(2)));                              /*~ addi.w #1,d2 */
    QV_AT(0x02440A) SET_DW(3, qv_move<uint16_t>(c, DW(1)));                                          /*~ move.w d1,d3 */
    QV_AT(0x02440C) QV_BCC(qv_cond(c, QV_CC_PL), 0x02440C, 0x024410);                                /*~ bpl.s $24410 */
    QV_AT(0x02440E) SET_DW(3, qv_neg<uint16_t>(c, DW(3)));                                           /*~ neg.w d3 */
    QV_AT(0x024410) SET_DW(3, qv_add<uint16_t>(c, uint16_t(1), DW(3)));                              /*~ addi.w #1,d3 */
    QV_AT(0x024414) QV_JSR(0x024414, 0x02441A, 0x02A0B4);                                            /*~ jsr $02A0B4 */
    QV_AT(0x02441A) qv_wr<uint16_t>(rt, 0x101A24, qv_move<uint16_t>(c, DW(0)));                      /*~ move.w d0,$101A24 */
    // step: across the own heading: |dx| sin(t - h) against 64 sin t
    QV_AT(0x024420) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, 0x100106), DW(0)));            /*~ sub.w $100106,d0 */
    QV_AT(0x024426) QV_JSR(0x024426, 0x02442C, 0x02A238);                                            /*~ jsr $02A238 */
    QV_AT(0x02442C) SET_D(2, qv_muls(c, DW(0), DW(2)));                                              /*~ muls d0,d2 */
    QV_AT(0x02442E) QV_BCC(qv_cond(c, QV_CC_PL), 0x02442E, 0x024432);                                /*~ bpl.s $24432 */
    QV_AT(0x024430) SET_D(2, qv_neg<uint32_t>(c, D(2)));                                             /*~ neg.l d2 */
    QV_AT(0x024432) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, 0x101A24)));                  /*~ move.w $101A24,d0 */
    QV_AT(0x024438) QV_JSR(0x024438, 0x02443E, 0x02A238);                                            /*~ jsr $02A238 */
    QV_AT(0x02443E) SET_D(0, qv_muls(c, uint16_t(0x40), DW(0)));                                     /*~ muls #64,d0 */
    QV_AT(0x024442) QV_BCC(qv_cond(c, QV_CC_PL), 0x024442, 0x024446);                                /*~ bpl.s $24446 */
    QV_AT(0x024444) SET_D(0, qv_neg<uint32_t>(c, D(0)));                                             /*~ neg.l d0 */
    QV_AT(0x024446) qv_cmp<uint32_t>(c, D(2), D(0));                                                 /*~ cmp.l d2,d0 */
    QV_AT(0x024448) QV_BCC(qv_cond(c, QV_CC_CS), 0x024448, 0x024484);                                /*~ bcs.w $24484 */
    // step: along the own heading: |dz| cos(t - h) against 80 cos t
    QV_AT(0x02444C) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, 0x101A24)));                  /*~ move.w $101A24,d0 */
    QV_AT(0x024452) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, 0x100106), DW(0)));            /*~ sub.w $100106,d0 */
    QV_AT(0x024458) QV_JSR(0x024458, 0x02445E, 0x02A234);                                            /*~ jsr $02A234 */
    QV_AT(0x02445E) SET_D(3, qv_muls(c, DW(0), DW(3)));                                              /*~ muls d0,d3 */
    QV_AT(0x024460) QV_BCC(qv_cond(c, QV_CC_PL), 0x024460, 0x024464);                                /*~ bpl.s $24464 */
    QV_AT(0x024462) SET_D(3, qv_neg<uint32_t>(c, D(3)));                                             /*~ neg.l d3 */
    QV_AT(0x024464) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, 0x101A24)));                  /*~ move.w $101A24,d0 */
    QV_AT(0x02446A) QV_JSR(0x02446A, 0x024470, 0x02A234);                                            /*~ jsr $02A234 */
    QV_AT(0x024470) SET_D(0, qv_muls(c, uint16_t(0x50), DW(0)));                                     /*~ muls #80,d0 */
    QV_AT(0x024474) QV_BCC(qv_cond(c, QV_CC_PL), 0x024474, 0x024478);                                /*~ bpl.s $24478 */
    QV_AT(0x024476) SET_D(0, qv_neg<uint32_t>(c, D(0)));                                             /*~ neg.l d0 */
    QV_AT(0x024478) qv_cmp<uint32_t>(c, D(3), D(0));                                                 /*~ cmp.l d3,d0 */
    QV_AT(0x02447A) QV_BCC(qv_cond(c, QV_CC_CS), 0x02447A, 0x024484);                                /*~ bcs.w $24484 */
    QV_AT(0x02447E) qv_wr<uint8_t>(rt, 0x101A10, qv_scc(c, QV_CC_T));                                /*~ st $101A10 */
    QV_AT(0x024484) QV_RTS(0x024484);                                                                // rts
    QV_END(master_own_box_point_test)
}

uint32_t master_hit_record_push(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x02462A)
    // step: the own vehicle's motion term
    QV_AT(0x02462A) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, 0x100112)));                  /*~ move.w $100112,d0 */
    QV_AT(0x024630) QV_JSR(0x024630, 0x024636, 0x02A220);                                            /*~ jsr $02A220 */
    QV_AT(0x024636) SET_DW(3, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, 0x101904)));                  /*~ move.w $101904,d3 */
    QV_AT(0x02463C) SET_DW(3, qv_add<uint16_t>(c, uint16_t(0x200), DW(3)));                          /*~ addi.w #$200,d3 */
    QV_AT(0x024640) SET_DW(1, qv_move<uint16_t>(c, DW(0)));                                          /*~ move.w d0,d1 */
    QV_AT(0x024642) SET_D(1, qv_muls(c, DW(3), DW(1)));                                              /*~ muls d3,d1 */
    QV_AT(0x024644) SET_D(1, qv_swap(c, D(1)));                                                      /*~ swap d1 */
    QV_AT(0x024646) SET_D(0, qv_swap(c, D(0)));                                                      /*~ swap d0 */
    QV_AT(0x024648) SET_DW(2, qv_move<uint16_t>(c, DW(0)));                                          /*~ move.w d0,d2 */
    QV_AT(0x02464A) SET_D(2, qv_muls(c, DW(3), DW(2)));                                              /*~ muls d3,d2 */
    QV_AT(0x02464C) SET_D(2, qv_swap(c, D(2)));                                                      /*~ swap d2 */
    // step: the record's motion term
    QV_AT(0x02464E) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 4, D(4), true)))); /*~ move.w 4(a2,d4.w),d0 */
    QV_AT(0x024652) QV_JSR(0x024652, 0x024658, 0x02A220);                                            /*~ jsr $02A220 */
    QV_AT(0x024658) SET_DW(5, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 6, D(4), true)))); /*~ move.w 6(a2,d4.w),d5 */
    QV_AT(0x02465C) SET_DW(5, qv_add<uint16_t>(c, uint16_t(0x200), DW(5)));                          /*~ addi.w #$200,d5 */
    QV_AT(0x024660) SET_DW(3, qv_move<uint16_t>(c, DW(0)));                                          /*~ move.w d0,d3 */
    QV_AT(0x024662) SET_D(3, qv_muls(c, DW(5), DW(3)));                                              /*~ muls d5,d3 */
    QV_AT(0x024664) SET_D(3, qv_swap(c, D(3)));                                                      /*~ swap d3 */
    QV_AT(0x024666) SET_D(0, qv_swap(c, D(0)));                                                      /*~ swap d0 */
    QV_AT(0x024668) SET_D(0, qv_muls(c, DW(5), DW(0)));                                              /*~ muls d5,d0 */
    QV_AT(0x02466A) SET_D(0, qv_swap(c, D(0)));                                                      /*~ swap d0 */
    QV_AT(0x02466C) SET_DW(5, qv_move<uint16_t>(c, DW(0)));                                          /*~ move.w d0,d5 */
    // step: three times the difference is the record's push
    QV_AT(0x02466E) SET_DW(0, qv_move<uint16_t>(c, DW(1)));                                          /*~ move.w d1,d0 */
    QV_AT(0x024670) SET_DW(0, qv_sub<uint16_t>(c, DW(3), DW(0)));                                    /*~ sub.w d3,d0 */
    QV_AT(0x024672) SET_DW(1, qv_move<uint16_t>(c, DW(0)));                                          /*~ move.w d0,d1 */
    QV_AT(0x024674) SET_DW(1, qv_add<uint16_t>(c, DW(1), DW(1)));                                    /*~ add.w d1,d1 */
    QV_AT(0x024676) SET_DW(1, qv_add<uint16_t>(c, DW(0), DW(1)));                                    /*~ add.w d0,d1 */
    QV_AT(0x024678) SET_DW(0, qv_move<uint16_t>(c, DW(2)));                                          /*~ move.w d2,d0 */
    QV_AT(0x02467A) SET_DW(0, qv_sub<uint16_t>(c, DW(5), DW(0)));                                    /*~ sub.w d5,d0 */
    QV_AT(0x02467C) SET_DW(2, qv_move<uint16_t>(c, DW(0)));                                          /*~ move.w d0,d2 */
    QV_AT(0x02467E) SET_DW(2, qv_add<uint16_t>(c, DW(2), DW(2)));                                    /*~ add.w d2,d2 */
    QV_AT(0x024680) SET_DW(2, qv_add<uint16_t>(c, DW(0), DW(2)));                                    /*~ add.w d0,d2 */
    QV_AT(0x024682) SET_DW(2, qv_neg<uint16_t>(c, DW(2)));                                           /*~ neg.w d2 */
    QV_AT(0x024684) qv_wr<uint16_t>(rt, qv_ea_idx(A(2), 86, D(4), true), qv_move<uint16_t>(c, DW(1))); /*~ move.w d1,86(a2,d4.w) */
    QV_AT(0x024688) qv_wr<uint16_t>(rt, qv_ea_idx(A(2), 84, D(4), true), qv_move<uint16_t>(c, DW(2))); /*~ move.w d2,84(a2,d4.w) */
    // step: the record loses speed: 0.8 of it kept at offset 0x800, 0.4 elsewhere
    QV_AT(0x02468C) SET_D(0, qv_moveq(c, 0));                                                        /*~ moveq #0,d0 */
    QV_AT(0x02468E) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 6, D(4), true)))); /*~ move.w 6(a2,d4.w),d0 */
    QV_AT(0x024692) qv_cmp<uint16_t>(c, uint16_t(0x800), DW(4));                                     /*~ cmpi.w #$800,d4 */
    QV_AT(0x024696) QV_BCC(qv_cond(c, QV_CC_NE), 0x024696, 0x0246A2);                                /*~ bne.w $246A2 */
    QV_AT(0x02469A) SET_D(0, qv_mulu(c, uint16_t(0xCCCC), DW(0)));                                   /*~ mulu #$CCCC,d0 */
    QV_AT(0x02469E) QV_GOTO(0x02469E, 0x0246A6);                                                     /*~ bra.w $246A6 */
    QV_AT(0x0246A2) SET_D(0, qv_mulu(c, uint16_t(0x6666), DW(0)));                                   /*~ mulu #$6666,d0 */
    QV_AT(0x0246A6) SET_D(0, qv_swap(c, D(0)));                                                      /*~ swap d0 */
    QV_AT(0x0246A8) qv_wr<uint16_t>(rt, qv_ea_idx(A(2), 6, D(4), true), qv_move<uint16_t>(c, DW(0))); /*~ move.w d0,6(a2,d4.w) */
    QV_AT(0x0246AC) QV_RTS(0x0246AC);                                                                // rts
    QV_END(master_hit_record_push)
}

uint32_t master_hit_event_own(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x0246AE)
    QV_AT(0x0246AE) qv_cmp<uint8_t>(c, uint8_t(3), qv_rd<uint8_t>(rt, 0x101A14));                    /*~ cmpi.b #3,$101A14 */
    QV_AT(0x0246B6) QV_BCC(qv_cond(c, QV_CC_EQ), 0x0246B6, 0x0246F4);                                /*~ beq.w $246F4 */
    QV_AT(0x0246BA) SET_A(2, 0x904000);                                                              /*~ lea $904000,a2 */
    QV_AT(0x0246C0) SET_A(3, 0x107880);                                                              /*~ lea $107880,a3 */
    QV_AT(0x0246C6) SET_DW(4, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, 0x900216)));                  /*~ move.w $900216,d4 */
    QV_AT(0x0246CC) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 22, D(4), true)))); /*~ move.w 22(a2,d4.w),d0 */
    QV_AT(0x0246D0) SET_DW(0, qv_and<uint16_t>(c, uint16_t(8), DW(0)));                              /*~ andi.w #8,d0 */
    QV_AT(0x0246D4) QV_BCC(qv_cond(c, QV_CC_EQ), 0x0246D4, 0x0246F4);                                /*~ beq.w $246F4 */
    QV_AT(0x0246D8) qv_tst<uint16_t>(c, qv_rd<uint16_t>(rt, 0x102062));                              /*~ tst.w $102062 */
    QV_AT(0x0246DE) QV_BCC(qv_cond(c, QV_CC_NE), 0x0246DE, 0x0246F0);                                /*~ bne.s $246F0 */
    QV_AT(0x0246E0) qv_wr<uint16_t>(rt, 0x102060, qv_move<uint16_t>(c, uint16_t(1)));                /*~ move.w #1,$102060 */
    QV_AT(0x0246E8) qv_wr<uint16_t>(rt, 0x102062, qv_move<uint16_t>(c, uint16_t(8)));                /*~ move.w #8,$102062 */
    QV_AT(0x0246F0) QV_JSR(0x0246F0, 0x0246F4, 0x0246F6);                                            // bsr.w $0246F6
    QV_AT(0x0246F4) QV_RTS(0x0246F4);                                                                // rts
    QV_END(master_hit_event_own)
}

const uint32_t master_hit_event_own_b_cases[] = {
    0x0240B8, 0x0240C0, 0x0240C4, 0x0240CA, 0x0240D0, 0x0240D6, 0x0240DA, 0x0240DE,
    0x0240E2, 0x0240E6, 0x0240EC, 0x0240F0, 0x0240F4, 0x0240FA, 0x0240FE, 0x024104,
    0x024108, 0x02410E, 0x024112, 0x02411A, 0x024120, 0x024122, 0x02412A, 0x024132,
    0x024136, 0x02413E, 0x024144, 0x024146, 0x02414C};
const uint32_t master_hit_event_all_cases[] = {
    0x02414E, 0x024154, 0x02415A, 0x024160, 0x024166, 0x02416A, 0x02416E, 0x024172,
    0x024176, 0x02417C, 0x024180, 0x024184, 0x02418A, 0x02418E, 0x024194, 0x024198,
    0x02419E, 0x0241A2, 0x0241AA, 0x0241B0, 0x0241B2, 0x0241BA, 0x0241C2, 0x0241C6,
    0x0241CA, 0x0241CC, 0x0241D0, 0x0241D4, 0x0241DA, 0x0241DC, 0x0241E2};
const uint32_t master_record_box_test_cases[] = {
    0x0241E4, 0x0241EA, 0x0241EE, 0x0241F2, 0x0241F6, 0x0241FC, 0x024202, 0x024204,
    0x02420A, 0x02420C, 0x024210, 0x024212, 0x024218, 0x02421A, 0x02421E, 0x024220,
    0x024226, 0x024228, 0x02422A, 0x02422E, 0x024230, 0x024236, 0x024238, 0x02423C,
    0x02423E, 0x024244, 0x024246, 0x02424C, 0x024252, 0x024258, 0x02425A, 0x024260,
    0x024266, 0x02426C, 0x024270, 0x024276, 0x02427A, 0x02427C, 0x024282, 0x024288,
    0x02428E, 0x024290, 0x024296, 0x02429C, 0x0242A2, 0x0242A6, 0x0242AC, 0x0242B0,
    0x0242B2, 0x0242B8, 0x0242BE, 0x0242C4, 0x0242C6, 0x0242CC, 0x0242D2, 0x0242D8,
    0x0242DC, 0x0242E2, 0x0242E6, 0x0242E8, 0x0242EE, 0x0242F4, 0x0242FA, 0x0242FC,
    0x024302, 0x024308, 0x02430E, 0x024312, 0x024318, 0x02431C, 0x02431E, 0x024320,
    0x024322, 0x024328, 0x02432E, 0x024330, 0x024332, 0x024338, 0x02433E, 0x024340,
    0x024342, 0x024346, 0x02434C, 0x024350, 0x024352, 0x024354, 0x024356, 0x02435C,
    0x024362, 0x024364, 0x024366, 0x02436C, 0x024372, 0x024374, 0x024376, 0x02437A,
    0x024380, 0x024384, 0x024386, 0x024388, 0x02438A, 0x024390, 0x024396, 0x024398,
    0x02439A, 0x0243A0, 0x0243A6, 0x0243A8, 0x0243AA, 0x0243AE, 0x0243B4, 0x0243B8,
    0x0243BA, 0x0243BC, 0x0243BE, 0x0243C4, 0x0243CA, 0x0243CC, 0x0243CE, 0x0243D4,
    0x0243DA, 0x0243DC, 0x0243DE, 0x0243E2, 0x0243E8, 0x0243EC, 0x0243F2};
const uint32_t master_own_box_point_test_cases[] = {
    0x0243F4, 0x0243FA, 0x024400, 0x024402, 0x024404, 0x024406, 0x02440A, 0x02440C,
    0x02440E, 0x024410, 0x024414, 0x02441A, 0x024420, 0x024426, 0x02442C, 0x02442E,
    0x024430, 0x024432, 0x024438, 0x02443E, 0x024442, 0x024444, 0x024446, 0x024448,
    0x02444C, 0x024452, 0x024458, 0x02445E, 0x024460, 0x024462, 0x024464, 0x02446A,
    0x024470, 0x024474, 0x024476, 0x024478, 0x02447A, 0x02447E, 0x024484};
const uint32_t master_hit_record_push_cases[] = {
    0x02462A, 0x024630, 0x024636, 0x02463C, 0x024640, 0x024642, 0x024644, 0x024646,
    0x024648, 0x02464A, 0x02464C, 0x02464E, 0x024652, 0x024658, 0x02465C, 0x024660,
    0x024662, 0x024664, 0x024666, 0x024668, 0x02466A, 0x02466C, 0x02466E, 0x024670,
    0x024672, 0x024674, 0x024676, 0x024678, 0x02467A, 0x02467C, 0x02467E, 0x024680,
    0x024682, 0x024684, 0x024688, 0x02468C, 0x02468E, 0x024692, 0x024696, 0x02469A,
    0x02469E, 0x0246A2, 0x0246A6, 0x0246A8, 0x0246AC};
const uint32_t master_hit_event_own_cases[] = {
    0x0246AE, 0x0246B6, 0x0246BA, 0x0246C0, 0x0246C6, 0x0246CC, 0x0246D0, 0x0246D4,
    0x0246D8, 0x0246DE, 0x0246E0, 0x0246E8, 0x0246F0, 0x0246F4};

}  // namespace

extern const qv_fn_desc master_hit_events_fns[] = {
    {"master_hit_event_own_b", 0x0240B8, 0x02414C, 29, master_hit_event_own_b, master_hit_event_own_b_cases, std::size(master_hit_event_own_b_cases)},
    {"master_hit_event_all", 0x02414E, 0x0241E2, 31, master_hit_event_all, master_hit_event_all_cases, std::size(master_hit_event_all_cases)},
    {"master_record_box_test", 0x0241E4, 0x0243F2, 127, master_record_box_test, master_record_box_test_cases, std::size(master_record_box_test_cases)},
    {"master_own_box_point_test", 0x0243F4, 0x024484, 39, master_own_box_point_test, master_own_box_point_test_cases, std::size(master_own_box_point_test_cases)},
    {"master_hit_record_push", 0x02462A, 0x0246AC, 45, master_hit_record_push, master_hit_record_push_cases, std::size(master_hit_record_push_cases)},
    {"master_hit_event_own", 0x0246AE, 0x0246F4, 14, master_hit_event_own, master_hit_event_own_cases, std::size(master_hit_event_own_cases)},
};
extern const uint32_t master_hit_events_fns_n = std::size(master_hit_events_fns);
