// The own shot set and the shots rebuilt from a record's shot mask.
//
// master_shots_step runs the own vehicle's eight shots (0x105800 + the own
// record offset) once per frame: the fire switch with its gauge and delay, a
// new shot in the first free slot (bit 7 - slot of 0x100876 set), then
// master_shots_move, the map test and the lifetimes; it ends in the shot
// tests at 0x025C10, whose rts returns to its caller.
//
// master_replay_shots, master_shot_fire_c and master_shot_fire_b rebuild a
// record's shots from its mask word +58: a clear bit ends its slot, at most
// one set bit gets a new shot per call, then all eight fly and age.
// master_shot_fire_c takes only a bit set since its last call (0x10C45A);
// master_shot_fire_b only while the record is active and of the group. The
// three share the new shot, its aim and the flight pass.
#include <iterator>

#include "cpu68k/qv_kit.h"
#include "translated/master/play/shot_bodies.h"

namespace {

using namespace master_maths;   // LOOKUP_LONG, COS, SIN, SINCOS_B, SIN_B

constexpr uint32_t FLAGS876_CLEAR = 0x02602C, COUNT_1009B6 = 0x02622C, SHOT_MAP_TEST = 0x026258,
                   OWN_SHOTS_CHECK = 0x025C10, SHOTS_MOVE = 0x025B68, REPLAY = 0x00A4DE;
constexpr uint32_t OWN_OFFSET = 0x90020E, GAUGE = 0x901D06, DELAY = 0x100986, OWN_MASK = 0x100876,
                   HALF_SEL = 0x1009C4, PREV_MASK = 0x10C45A;

uint32_t master_shot_fire_c(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x011584)
    // step: the own record; the flag word 0x102000
    QV_AT(0x011584) SET_DW(4, qv_load_at<uint16_t>(rt, OWN_OFFSET));                                /*~ move.w $90020E,d4 */
    QV_AT(0x01158A) qv_wr<uint32_t>(rt, 0x10C464, qv_move<uint32_t>(c, 0x00102000));                /*~ move.l #$102000,$10C464 */
    // step: the record, its mirror, its shot set and mask
    QV_AT(0x011594) SET_A(2, 0x904000);                                                             /*~ lea $904000,a2 */
    QV_AT(0x01159A) SET_A(3, 0x107880);                                                             /*~ lea $107880,a3 */
    QV_AT(0x0115A0) SET_A(4, 0x105800);                                                             /*~ lea $105800,a4 */
    QV_AT(0x0115A6) SET_DW(5, qv_move<uint16_t>(c, DW(4)));                                         /*~ move.w d4,d5 */
    QV_AT(0x0115A8) SET_DW(6, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 58, D(4), true)))); /*~ move.w 58(a2,d4.w),d6 */
    QV_AT(0x0115AC) SET_DW(7, qv_move<uint16_t>(c, 7));                                             /*~ move.w #7,d7 */
    // step: scan: a clear bit ends its slot; the first set bit over a fresh slot gets a shot
    QV_AT(0x0115B0) qv_btst<uint32_t>(c, D(6), D(7));                                               /*~ btst d7,d6 */
    QV_AT(0x0115B2) QV_BCC(qv_cond(c, QV_CC_NE), 0x0115B2, 0x0115BA);                               /*~ bne.s set */
    QV_AT(0x0115B4) qv_wr<uint8_t>(rt, qv_ea_idx(A(4), 6, D(5), true), qv_clr<uint8_t>(c));         /*~ clr.b 6(a4,d5.w) */
    QV_AT(0x0115B8) QV_GOTO(0x0115B8, 0x0115C4);                                                    /*~ bra.s next */
    QV_AT(0x0115BA) SET_DW(0, qv_load_at<uint16_t>(rt, PREV_MASK));                                 /*~ move.w $10C45A,d0 */
    QV_AT(0x0115C0) qv_btst<uint32_t>(c, D(0), D(7));                                               /*~ btst d7,d0 */
    QV_AT(0x0115C2) QV_BCC(qv_cond(c, QV_CC_EQ), 0x0115C2, 0x0115D0);                               /*~ beq.s new */
    QV_AT(0x0115C4) SET_DW(5, qv_add<uint16_t>(c, 32, DW(5)));                                      /*~ addi.w #32,d5 */
    QV_AT(0x0115C8) QV_DBCC(QV_CC_F, 7, 0x0115C8, 0x0115B0);                                        /*~ dbf d7,scan */
    QV_AT(0x0115CC) QV_GOTO(0x0115CC, 0x011682);                                                    /*~ bra.w flight */
    // step: a new shot: the sound flag first
    QV_AT(0x0115D0) SET_A(0, qv_rd<uint32_t>(rt, 0x10C464));                                        /*~ movea.l $10C464,a0 */
    QV_AT(0x0115D6) qv_wr<uint16_t>(rt, A(0), qv_move<uint16_t>(c, 1));                             /*~ move.w #1,(a0) */
    SHOT_NEW(0x0115DA, 0x0116E8, 0)
    QV_AT(0x011620) SET_A(1, 0x0116F4);                                                             /*~ lea $0116F4(pc),a1 */
    QV_AT(0x011624)                                                                                 /*~ nop */
    SHOT_AIM(0x011626)
    // step: flight and ageing
    QV_AT(0x011682) qv_wr<uint16_t>(rt, PREV_MASK, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 58, D(4), true)))); /*~ move.w 58(a2,d4.w),$10C45A */
    QV_AT(0x01168A) SET_A(4, 0x105800);                                                             /*~ lea $105800,a4 */
    QV_AT(0x011690) SET_DW(5, qv_move<uint16_t>(c, DW(4)));                                         /*~ move.w d4,d5 */
    SHOT_FLIGHT(0x011692)
    QV_END(master_shot_fire_c)
}

uint32_t master_shots_step(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x025962)
    // step: the fire condition: both gate words, then the switch
    QV_AT(0x025962) qv_clr_at<uint16_t>(rt, 0x100A18);                                              /*~ clr.w $100A18 */
    QV_AT(0x025968) qv_tst_at<uint16_t>(rt, 0x100964);                                              /*~ tst.w $100964 */
    QV_AT(0x02596E) QV_BCC(qv_cond(c, QV_CC_EQ), 0x02596E, 0x025AEA);                               /*~ beq.w nofire */
    QV_AT(0x025972) qv_tst_at<uint16_t>(rt, 0x100FF0);                                              /*~ tst.w $100FF0 */
    QV_AT(0x025978) QV_BCC(qv_cond(c, QV_CC_NE), 0x025978, 0x025AEA);                               /*~ bne.w nofire */
    QV_AT(0x02597C) SET_DW(0, qv_load_at<uint16_t>(rt, 0xA00000));                                  /*~ move.w $A00000,d0 */
    QV_AT(0x025982) qv_btst<uint32_t>(c, D(0), 4);                                                  /*~ btst #4,d0 */
    QV_AT(0x025986) QV_BCC(qv_cond(c, QV_CC_EQ), 0x025986, 0x025AEA);                               /*~ beq.w nofire */
    QV_AT(0x02598A) qv_move_at<uint16_t>(rt, 0x100A18, 1);                                          /*~ move.w #1,$100A18 */
    QV_AT(0x025992) qv_move_at<uint16_t>(rt, 0x906D2C, 1);                                          /*~ move.w #1,$906D2C */
    // step: the gauge drains, not below 0
    QV_AT(0x02599A) SET_DW(0, qv_load_at<uint16_t>(rt, GAUGE));                                     /*~ move.w $901D06,d0 */
    QV_AT(0x0259A0) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, 0x1009C6), DW(0)));           /*~ sub.w $1009C6,d0 */
    QV_AT(0x0259A6) QV_BCC(qv_cond(c, QV_CC_PL), 0x0259A6, 0x0259AA);                               /*~ bpl.s */
    QV_AT(0x0259A8) SET_D(0, qv_moveq(c, 0));                                                       /*~ moveq #0,d0 */
    QV_AT(0x0259AA) qv_wr<uint16_t>(rt, GAUGE, qv_move<uint16_t>(c, DW(0)));                        /*~ move.w d0,$901D06 */
    QV_AT(0x0259B0) qv_tst_at<uint16_t>(rt, DELAY);                                                 /*~ tst.w $100986 */
    QV_AT(0x0259B6) QV_BCC(qv_cond(c, QV_CC_NE), 0x0259B6, 0x025B10);                               /*~ bne.w count */
    // step: the first free slot
    QV_AT(0x0259BA) SET_A(4, 0x105800);                                                             /*~ lea $105800,a4 */
    QV_AT(0x0259C0) SET_DW(4, qv_load_at<uint16_t>(rt, OWN_OFFSET));                                /*~ move.w $90020E,d4 */
    QV_AT(0x0259C6) SET_D(7, qv_moveq(c, 7));                                                       /*~ moveq #7,d7 */
    QV_AT(0x0259C8) qv_tst<uint8_t>(c, qv_rd<uint8_t>(rt, qv_ea_idx(A(4), 6, D(4), true)));         /*~ tst.b 6(a4,d4.w) */
    QV_AT(0x0259CC) QV_BCC(qv_cond(c, QV_CC_EQ), 0x0259CC, 0x0259DA);                               /*~ beq.s fire */
    QV_AT(0x0259CE) SET_DW(4, qv_add<uint16_t>(c, 32, DW(4)));                                      /*~ addi.w #32,d4 */
    QV_AT(0x0259D2) QV_DBCC(QV_CC_F, 7, 0x0259D2, 0x0259C8);                                        /*~ dbf d7,free */
    QV_AT(0x0259D6) QV_GOTO(0x0259D6, 0x025B10);                                                    /*~ bra.w count */
    // step: the shot: flags, then the delay by the gauge
    QV_AT(0x0259DA) qv_wr<uint16_t>(rt, 0x100872, qv_or<uint16_t>(c, 1, qv_rd<uint16_t>(rt, 0x100872))); /*~ ori.w #1,$100872 */
    QV_AT(0x0259E2) qv_move_at<uint16_t>(rt, 0x102000, 1);                                          /*~ move.w #1,$102000 */
    QV_AT(0x0259EA) qv_addi_at<uint16_t>(rt, 1, 0x102104);                                          /*~ addq.w #1,$102104 */
    QV_AT(0x0259F0) SET_DW(1, qv_load_at<uint16_t>(rt, GAUGE));                                     /*~ move.w $901D06,d1 */
    QV_AT(0x0259F6) SET_DW(0, qv_load_at<uint16_t>(rt, 0x1009C2));                                  /*~ move.w $1009C2,d0 */
    QV_AT(0x0259FC) qv_cmp<uint16_t>(c, 0x0C00, DW(1));                                             /*~ cmpi.w #$0C00,d1 */
    QV_AT(0x025A00) QV_BCC(qv_cond(c, QV_CC_CC), 0x025A00, 0x025A0C);                               /*~ bcc.s */
    QV_AT(0x025A02) SET_DW(1, qv_lsr<uint16_t>(c, DW(1), 7));                                       /*~ lsr.w #7,d1 */
    QV_AT(0x025A04) SET_DW(1, qv_neg<uint16_t>(c, DW(1)));                                          /*~ neg.w d1 */
    QV_AT(0x025A06) SET_DW(1, qv_add<uint16_t>(c, 24, DW(1)));                                      /*~ addi.w #24,d1 */
    QV_AT(0x025A0A) SET_DW(0, qv_add<uint16_t>(c, DW(1), DW(0)));                                   /*~ add.w d1,d0 */
    QV_AT(0x025A0C) qv_wr<uint16_t>(rt, DELAY, qv_move<uint16_t>(c, DW(0)));                        /*~ move.w d0,$100986 */
    // step: the slot alive, its mask bit, its lifetime
    QV_AT(0x025A12) qv_wr<uint8_t>(rt, qv_ea_idx(A(4), 6, D(4), true), qv_scc(c, QV_CC_T));         /*~ st 6(a4,d4.w) */
    QV_AT(0x025A16) SET_DW(0, qv_load_at<uint16_t>(rt, OWN_MASK));                                  /*~ move.w $100876,d0 */
    QV_AT(0x025A1C) SET_DW(0, qv_bset<uint16_t>(c, DW(0), D(7)));                                   /*~ bset d7,d0 */
    QV_AT(0x025A1E) qv_wr<uint16_t>(rt, OWN_MASK, qv_move<uint16_t>(c, DW(0)));                     /*~ move.w d0,$100876 */
    QV_AT(0x025A24) qv_wr<uint16_t>(rt, qv_ea_idx(A(4), 8, D(4), true), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, 0x1009C0))); /*~ move.w $1009C0,8(a4,d4.w) */
    QV_AT(0x025A2C) QV_JSR(0x025A2C, 0x025A30, COUNT_1009B6);                                       /*~ bsr.w $02622C */
    // step: heading, position, height, vertical angle and their rotation longs
    QV_AT(0x025A30) SET_DW(0, qv_load_at<uint16_t>(rt, 0x100106));                                  /*~ move.w $100106,d0 */
    QV_AT(0x025A36) qv_wr<uint16_t>(rt, qv_ea_idx(A(4), 4, D(4), true), qv_move<uint16_t>(c, DW(0))); /*~ move.w d0,4(a4,d4.w) */
    QV_AT(0x025A3A) SET_DW(0, qv_neg<uint16_t>(c, DW(0)));                                          /*~ neg.w d0 */
    QV_AT(0x025A3C) QV_JSR(0x025A3C, 0x025A40, LOOKUP_LONG);                                        /*~ bsr.w $02A220 */
    QV_AT(0x025A40) qv_wr<uint32_t>(rt, qv_ea_idx(A(4), 20, D(4), true), qv_move<uint32_t>(c, D(0))); /*~ move.l d0,20(a4,d4.w) */
    QV_AT(0x025A44) qv_wr<uint16_t>(rt, qv_ea_idx(A(4), 0, D(4), true), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, 0x100100))); /*~ move.w $100100,0(a4,d4.w) */
    QV_AT(0x025A4C) qv_wr<uint16_t>(rt, qv_ea_idx(A(4), 2, D(4), true), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, 0x100102))); /*~ move.w $100102,2(a4,d4.w) */
    QV_AT(0x025A54) SET_DW(0, qv_load_at<uint16_t>(rt, 0x100104));                                  /*~ move.w $100104,d0 */
    QV_AT(0x025A5A) SET_DW(0, qv_neg<uint16_t>(c, DW(0)));                                          /*~ neg.w d0 */
    QV_AT(0x025A5C) qv_wr<uint16_t>(rt, qv_ea_idx(A(4), 10, D(4), true), qv_move<uint16_t>(c, DW(0))); /*~ move.w d0,10(a4,d4.w) */
    QV_AT(0x025A60) SET_DW(0, qv_load_at<uint16_t>(rt, 0x100282));                                  /*~ move.w $100282,d0 */
    QV_AT(0x025A66) qv_wr<uint16_t>(rt, qv_ea_idx(A(4), 12, D(4), true), qv_move<uint16_t>(c, DW(0))); /*~ move.w d0,12(a4,d4.w) */
    QV_AT(0x025A6A) QV_JSR(0x025A6A, 0x025A70, LOOKUP_LONG);                                        /*~ jsr $02A220 */
    QV_AT(0x025A70) qv_wr<uint32_t>(rt, qv_ea_idx(A(4), 16, D(4), true), qv_move<uint32_t>(c, D(0))); /*~ move.l d0,16(a4,d4.w) */
    // step: the launch entry: by the arena word and the half selector
    QV_AT(0x025A74) SET_A(1, 0x02603C);                                                             /*~ lea $02603C(pc),a1 */
    QV_AT(0x025A78)                                                                                 /*~ nop */
    QV_AT(0x025A7A) qv_tst_at<uint16_t>(rt, 0x902012);                                              /*~ tst.w $902012 */
    QV_AT(0x025A80) QV_BCC(qv_cond(c, QV_CC_EQ), 0x025A80, 0x025A90);                               /*~ beq.s */
    QV_AT(0x025A82) qv_tst_at<uint16_t>(rt, 0x902010);                                              /*~ tst.w $902010 */
    QV_AT(0x025A88) QV_BCC(qv_cond(c, QV_CC_NE), 0x025A88, 0x025A90);                               /*~ bne.s */
    QV_AT(0x025A8A) SET_A(1, 0x02609C);                                                             /*~ lea $02609C(pc),a1 */
    QV_AT(0x025A8E)                                                                                 /*~ nop */
    QV_AT(0x025A90) SET_DW(1, qv_load_at<uint16_t>(rt, 0x900210));                                  /*~ move.w $900210,d1 */
    QV_AT(0x025A96) SET_DW(1, qv_lsl<uint16_t>(c, DW(1), 4));                                       /*~ lsl.w #4,d1 */
    QV_AT(0x025A98) SET_DW(1, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, HALF_SEL), DW(1)));           /*~ add.w $1009C4,d1 */
    QV_AT(0x025A9E) SET_A(1, A(1) + qv_sx16(DW(1)));                                                /*~ adda.w d1,a1 */
    // step: the launch offset along heading + half angle
    QV_AT(0x025AA0) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(4), 4, D(4), true)))); /*~ move.w 4(a4,d4.w),d0 */
    QV_AT(0x025AA4) SET_DW(0, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, A(1)), DW(0)));               /*~ add.w (a1),d0 */
    QV_AT(0x025AA6) SET_DW(2, qv_move<uint16_t>(c, DW(0)));                                         /*~ move.w d0,d2 */
    QV_AT(0x025AA8) QV_JSR(0x025AA8, 0x025AAE, COS);                                                /*~ jsr $02A234 */
    QV_AT(0x025AAE) SET_D(0, qv_muls(c, qv_rd<uint16_t>(rt, A(1) + 2), DW(0)));                     /*~ muls.w 2(a1),d0 */
    QV_AT(0x025AB2) SET_D(0, qv_swap(c, D(0)));                                                     /*~ swap d0 */
    QV_AT(0x025AB4) qv_wr<uint16_t>(rt, qv_ea_idx(A(4), 2, D(4), true), qv_sub<uint16_t>(c, DW(0), qv_rd<uint16_t>(rt, qv_ea_idx(A(4), 2, D(4), true)))); /*~ sub.w d0,2(a4,d4.w) */
    QV_AT(0x025AB8) SET_DW(0, qv_move<uint16_t>(c, DW(2)));                                         /*~ move.w d2,d0 */
    QV_AT(0x025ABA) QV_JSR(0x025ABA, 0x025AC0, SIN);                                                /*~ jsr $02A238 */
    QV_AT(0x025AC0) SET_D(0, qv_muls(c, qv_rd<uint16_t>(rt, A(1) + 2), DW(0)));                     /*~ muls.w 2(a1),d0 */
    QV_AT(0x025AC4) SET_D(0, qv_swap(c, D(0)));                                                     /*~ swap d0 */
    QV_AT(0x025AC6) qv_wr<uint16_t>(rt, qv_ea_idx(A(4), 0, D(4), true), qv_add<uint16_t>(c, DW(0), qv_rd<uint16_t>(rt, qv_ea_idx(A(4), 0, D(4), true)))); /*~ add.w d0,0(a4,d4.w) */
    QV_AT(0x025ACA) qv_wr<uint16_t>(rt, qv_ea_idx(A(4), 14, D(4), true), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1) + 4))); /*~ move.w 4(a1),14(a4,d4.w) */
    QV_AT(0x025AD0) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1) + 6)));                 /*~ move.w 6(a1),d0 */
    QV_AT(0x025AD4) QV_JSR(0x025AD4, 0x025ADA, LOOKUP_LONG);                                        /*~ jsr $02A220 */
    QV_AT(0x025ADA) qv_wr<uint32_t>(rt, qv_ea_idx(A(4), 24, D(4), true), qv_move<uint32_t>(c, D(0))); /*~ move.l d0,24(a4,d4.w) */
    QV_AT(0x025ADE) qv_wr<uint16_t>(rt, HALF_SEL, qv_eor<uint16_t>(c, 8, qv_rd<uint16_t>(rt, HALF_SEL))); /*~ eori.w #8,$1009C4 */
    QV_AT(0x025AE6) QV_GOTO(0x025AE6, 0x025B10);                                                    /*~ bra.w count */
    // step: no fire: no delay, the gauge refills up to 0x1000
    QV_AT(0x025AEA) qv_move_at<uint16_t>(rt, DELAY, 0);                                             /*~ move.w #0,$100986 */
    QV_AT(0x025AF2) SET_DW(0, qv_load_at<uint16_t>(rt, GAUGE));                                     /*~ move.w $901D06,d0 */
    QV_AT(0x025AF8) SET_DW(0, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, 0x1009C8), DW(0)));           /*~ add.w $1009C8,d0 */
    QV_AT(0x025AFE) qv_cmp<uint16_t>(c, 0x1000, DW(0));                                             /*~ cmpi.w #$1000,d0 */
    QV_AT(0x025B02) QV_BCC(qv_cond(c, QV_CC_CS), 0x025B02, 0x025B0A);                               /*~ bcs.w */
    QV_AT(0x025B06) SET_DW(0, qv_move<uint16_t>(c, 0x1000));                                        /*~ move.w #$1000,d0 */
    QV_AT(0x025B0A) qv_wr<uint16_t>(rt, GAUGE, qv_move<uint16_t>(c, DW(0)));                        /*~ move.w d0,$901D06 */
    // step: the delay counts down (also in the frame it was set)
    QV_AT(0x025B10) qv_tst_at<uint16_t>(rt, DELAY);                                                 /*~ tst.w $100986 */
    QV_AT(0x025B16) QV_BCC(qv_cond(c, QV_CC_EQ), 0x025B16, 0x025B20);                               /*~ beq.w */
    QV_AT(0x025B1A) qv_subi_at<uint16_t>(rt, 1, DELAY);                                             /*~ subq.w #1,$100986 */
    QV_AT(0x025B20) QV_JSR(0x025B20, 0x025B24, SHOTS_MOVE);                                         /*~ bsr.w $025B68 */
    QV_AT(0x025B24) QV_JSR(0x025B24, 0x025B2A, SHOT_MAP_TEST);                                      /*~ jsr $026258 */
    // step: lifetimes: every slot with a non-zero lifetime counts down
    QV_AT(0x025B2A) SET_DW(0, qv_load_at<uint16_t>(rt, OWN_OFFSET));                                /*~ move.w $90020E,d0 */
    QV_AT(0x025B30) SET_A(4, 0x105800);                                                             /*~ lea $105800,a4 */
    QV_AT(0x025B36) SET_A(4, A(4) + qv_sx16(DW(0)));                                                /*~ adda.w d0,a4 */
    QV_AT(0x025B38) SET_DW(7, qv_move<uint16_t>(c, 7));                                             /*~ move.w #7,d7 */
    QV_AT(0x025B3C) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(4) + 8)));                 /*~ move.w 8(a4),d0 */
    QV_AT(0x025B40) QV_BCC(qv_cond(c, QV_CC_EQ), 0x025B40, 0x025B5C);                               /*~ beq.w */
    QV_AT(0x025B44) SET_DW(0, qv_sub<uint16_t>(c, 1, DW(0)));                                       /*~ subq.w #1,d0 */
    QV_AT(0x025B46) qv_wr<uint16_t>(rt, A(4) + 8, qv_move<uint16_t>(c, DW(0)));                     /*~ move.w d0,8(a4) */
    QV_AT(0x025B4A) QV_BCC(qv_cond(c, QV_CC_NE), 0x025B4A, 0x025B5C);                               /*~ bne.w */
    QV_AT(0x025B4E) qv_wr<uint8_t>(rt, A(4) + 6, qv_clr<uint8_t>(c));                               /*~ clr.b 6(a4) */
    QV_AT(0x025B52) QV_JSR(0x025B52, 0x025B58, FLAGS876_CLEAR);                                     /*~ jsr $02602C */
    QV_AT(0x025B58) qv_wr<uint16_t>(rt, A(4) + 8, qv_clr<uint16_t>(c));                             /*~ clr.w 8(a4) */
    QV_AT(0x025B5C) SET_A(4, A(4) + 32);                                                            /*~ lea 32(a4),a4 */
    QV_AT(0x025B60) QV_DBCC(QV_CC_F, 7, 0x025B60, 0x025B3C);                                        /*~ dbf d7,age */
    QV_AT(0x025B64) QV_JMP(0x025B64, OWN_SHOTS_CHECK);                                              /*~ bra.w $025C10 */
    QV_END(master_shots_step)
}

uint32_t master_shots_move(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x025B68)
    QV_AT(0x025B68) SET_A(4, 0x105800);                                                             /*~ lea $105800,a4 */
    QV_AT(0x025B6E) SET_DW(4, qv_load_at<uint16_t>(rt, OWN_OFFSET));                                /*~ move.w $90020E,d4 */
    QV_AT(0x025B74) SET_A(4, A(4) + qv_sx16(DW(4)));                                                /*~ adda.w d4,a4 */
    QV_AT(0x025B76) SET_DW(7, qv_move<uint16_t>(c, 7));                                             /*~ move.w #7,d7 */
    QV_AT(0x025B7A) qv_tst<uint8_t>(c, qv_rd<uint8_t>(rt, A(4) + 6));                               /*~ tst.b 6(a4) */
    QV_AT(0x025B7E) QV_BCC(qv_cond(c, QV_CC_EQ), 0x025B7E, 0x025BB4);                               /*~ beq.s */
    QV_AT(0x025B80) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(4) + 4)));                 /*~ move.w 4(a4),d0 */
    QV_AT(0x025B84) QV_JSR(0x025B84, 0x025B8A, SINCOS_B);                                           /*~ jsr $02A26C */
    QV_AT(0x025B8A) qv_wr<uint16_t>(rt, A(4), qv_add<uint16_t>(c, DW(0), qv_rd<uint16_t>(rt, A(4)))); /*~ add.w d0,(a4) */
    QV_AT(0x025B8C) qv_wr<uint16_t>(rt, A(4) + 2, qv_sub<uint16_t>(c, DW(1), qv_rd<uint16_t>(rt, A(4) + 2))); /*~ sub.w d1,2(a4) */
    QV_AT(0x025B90) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(4) + 12)));                /*~ move.w 12(a4),d0 */
    QV_AT(0x025B94) QV_JSR(0x025B94, 0x025B9A, SIN_B);                                              /*~ jsr $02A292 */
    QV_AT(0x025B9A) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                                   /*~ add.w d0,d0 */
    QV_AT(0x025B9C) qv_wr<uint16_t>(rt, A(4) + 10, qv_add<uint16_t>(c, DW(0), qv_rd<uint16_t>(rt, A(4) + 10))); /*~ add.w d0,10(a4) */
    QV_AT(0x025BA0) qv_tst<uint16_t>(c, qv_rd<uint16_t>(rt, A(4) + 10));                            /*~ tst.w 10(a4) */
    QV_AT(0x025BA4) QV_BCC(qv_cond(c, QV_CC_PL), 0x025BA4, 0x025BB4);                               /*~ bpl.s */
    QV_AT(0x025BA6) qv_wr<uint8_t>(rt, A(4) + 6, qv_clr<uint8_t>(c));                               /*~ clr.b 6(a4) */
    QV_AT(0x025BAA) QV_JSR(0x025BAA, 0x025BB0, FLAGS876_CLEAR);                                     /*~ jsr $02602C */
    QV_AT(0x025BB0) qv_wr<uint16_t>(rt, A(4) + 8, qv_clr<uint16_t>(c));                             /*~ clr.w 8(a4) */
    QV_AT(0x025BB4) SET_A(4, A(4) + 32);                                                            /*~ lea 32(a4),a4 */
    QV_AT(0x025BB8) QV_DBCC(QV_CC_F, 7, 0x025BB8, 0x025B7A);                                        /*~ dbf d7,loop */
    QV_AT(0x025BBC) QV_RTS(0x025BBC);                                                               // rts
    QV_END(master_shots_move)
}

uint32_t master_shot_fire_b(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x028170)
    // step: the record at 0x900216; the vertical angles 0x109800
    QV_AT(0x028170) SET_A(5, 0x109800);                                                             /*~ lea $109800,a5 */
    QV_AT(0x028176) SET_DW(4, qv_load_at<uint16_t>(rt, 0x900216));                                  /*~ move.w $900216,d4 */
    // step: the record, its mirror, its shot set and mask
    QV_AT(0x02817C) SET_A(2, 0x904000);                                                             /*~ lea $904000,a2 */
    QV_AT(0x028182) SET_A(3, 0x107880);                                                             /*~ lea $107880,a3 */
    QV_AT(0x028188) SET_A(4, 0x105800);                                                             /*~ lea $105800,a4 */
    QV_AT(0x02818E) SET_DW(5, qv_move<uint16_t>(c, DW(4)));                                         /*~ move.w d4,d5 */
    QV_AT(0x028190) SET_DW(6, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 58, D(4), true)))); /*~ move.w 58(a2,d4.w),d6 */
    QV_AT(0x028194) SET_DW(7, qv_move<uint16_t>(c, 7));                                             /*~ move.w #7,d7 */
    // step: new shots only while active and of the group
    QV_AT(0x028198) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 20, D(4), true)))); /*~ move.w 20(a2,d4.w),d0 */
    QV_AT(0x02819C) SET_DW(0, qv_and<uint16_t>(c, 6, DW(0)));                                       /*~ andi.w #6,d0 */
    QV_AT(0x0281A0) QV_BCC(qv_cond(c, QV_CC_EQ), 0x0281A0, 0x02829A);                               /*~ beq.w flight */
    QV_AT(0x0281A4) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 80, D(4), true)))); /*~ move.w 80(a2,d4.w),d0 */
    QV_AT(0x0281A8) qv_cmp<uint16_t>(c, qv_rd<uint16_t>(rt, 0x900222), DW(0));                      /*~ cmp.w $900222,d0 */
    QV_AT(0x0281AE) QV_BCC(qv_cond(c, QV_CC_NE), 0x0281AE, 0x02829A);                               /*~ bne.w flight */
    // step: scan: a clear bit ends its slot; the first set bit over a free slot gets a shot
    QV_AT(0x0281B2) qv_btst<uint32_t>(c, D(6), D(7));                                               /*~ btst d7,d6 */
    QV_AT(0x0281B4) QV_BCC(qv_cond(c, QV_CC_NE), 0x0281B4, 0x0281BC);                               /*~ bne.s set */
    QV_AT(0x0281B6) qv_wr<uint8_t>(rt, qv_ea_idx(A(4), 6, D(5), true), qv_clr<uint8_t>(c));         /*~ clr.b 6(a4,d5.w) */
    QV_AT(0x0281BA) QV_GOTO(0x0281BA, 0x0281C2);                                                    /*~ bra.s next */
    QV_AT(0x0281BC) qv_tst<uint8_t>(c, qv_rd<uint8_t>(rt, qv_ea_idx(A(4), 6, D(5), true)));         /*~ tst.b 6(a4,d5.w) */
    QV_AT(0x0281C0) QV_BCC(qv_cond(c, QV_CC_EQ), 0x0281C0, 0x0281CE);                               /*~ beq.s new */
    QV_AT(0x0281C2) SET_DW(5, qv_add<uint16_t>(c, 32, DW(5)));                                      /*~ addi.w #32,d5 */
    QV_AT(0x0281C6) QV_DBCC(QV_CC_F, 7, 0x0281C6, 0x0281B2);                                        /*~ dbf d7,scan */
    QV_AT(0x0281CA) QV_GOTO(0x0281CA, 0x02829A);                                                    /*~ bra.w flight */
    // step: a new shot: the sound flag first
    QV_AT(0x0281CE) qv_move_at<uint16_t>(rt, 0x102068, 1);                                          /*~ move.w #1,$102068 */
    QV_AT(0x0281D6) qv_addi_at<uint16_t>(rt, 1, 0x102104);                                          /*~ addq.w #1,$102104 */
    SHOT_NEW(0x0281DC, 0x0282FC, qv_rd<uint16_t>(rt, qv_ea_idx(A(5), 2, D(4), true)))
    QV_AT(0x028222) SET_A(1, 0x028308);                                                             /*~ lea $028308(pc),a1 */
    QV_AT(0x028226)                                                                                 /*~ nop */
    QV_AT(0x028228) qv_tst_at<uint16_t>(rt, 0x902012);                                              /*~ tst.w $902012 */
    QV_AT(0x02822E) QV_BCCL(qv_cond(c, QV_CC_EQ), 0x02822E, 0x02823E, a_0);                         /*~ beq.s */
    QV_AT(0x028230) qv_tst_at<uint16_t>(rt, 0x902010);                                              /*~ tst.w $902010 */
    QV_AT(0x028236) QV_BCCL(qv_cond(c, QV_CC_NE), 0x028236, 0x02823E, a_0);                         /*~ bne.s */
    QV_AT(0x028238) SET_A(1, 0x028368);                                                             /*~ lea $028368(pc),a1 */
    QV_AT(0x02823C)                                                                                 /*~ nop */
    SHOT_AIM(0x02823E)
    // step: flight and ageing
    QV_AT(0x02829A) SET_A(4, 0x105800);                                                             /*~ lea $105800,a4 */
    QV_AT(0x0282A0) SET_DW(5, qv_load_at<uint16_t>(rt, 0x900216));                                  /*~ move.w $900216,d5 */
    SHOT_FLIGHT(0x0282A6)
    QV_END(master_shot_fire_b)
}

#undef SHOT_NEW
#undef SHOT_AIM
#undef SHOT_FLIGHT

constexpr replay_pair_desc pair_d{0x00A4B4, 0x10C406, REPLAY};
constexpr copy_cases pair_cases = copy_cases_at(0x00A4B4, replay_pair_off);
constexpr copy_cases replay_cases = copy_cases_at(0x00A4DE, replay_shots_off);
constexpr replay_shots_desc replay_d{0x00A4DE, 0x10C406, 0x00A626, 0x00A632};
const uint32_t fire_c_cases[] = {
    0x011584, 0x01158A, 0x011594, 0x01159A, 0x0115A0, 0x0115A6, 0x0115A8, 0x0115AC,
    0x0115B0, 0x0115B2, 0x0115B4, 0x0115B8, 0x0115BA, 0x0115C0, 0x0115C2, 0x0115C4,
    0x0115C8, 0x0115CC, 0x0115D0, 0x0115D6, 0x0115DA, 0x0115DE, 0x0115E4, 0x0115EA,
    0x0115EC, 0x0115F0, 0x0115F4, 0x0115F8, 0x0115FC, 0x0115FE, 0x011604, 0x011608,
    0x01160C, 0x01160E, 0x011612, 0x011614, 0x011618, 0x01161C, 0x011620, 0x011624,
    0x011626, 0x01162C, 0x011630, 0x011634, 0x011636, 0x01163A, 0x01163E, 0x011642,
    0x011644, 0x01164A, 0x01164E, 0x011650, 0x011654, 0x011656, 0x01165C, 0x011660,
    0x011662, 0x011666, 0x011668, 0x01166C, 0x01166E, 0x011670, 0x011672, 0x011678,
    0x01167C, 0x011682, 0x01168A, 0x011690, 0x011692, 0x011696, 0x01169A, 0x01169E,
    0x0116A2, 0x0116A8, 0x0116AC, 0x0116B0, 0x0116B4, 0x0116BA, 0x0116BC, 0x0116C0,
    0x0116C4, 0x0116C8, 0x0116CC, 0x0116D0, 0x0116D4, 0x0116D8, 0x0116DE, 0x0116E2,
    0x0116E6,
};
const uint32_t step_cases[] = {
    0x025962, 0x025968, 0x02596E, 0x025972, 0x025978, 0x02597C, 0x025982, 0x025986,
    0x02598A, 0x025992, 0x02599A, 0x0259A0, 0x0259A6, 0x0259A8, 0x0259AA, 0x0259B0,
    0x0259B6, 0x0259BA, 0x0259C0, 0x0259C6, 0x0259C8, 0x0259CC, 0x0259CE, 0x0259D2,
    0x0259D6, 0x0259DA, 0x0259E2, 0x0259EA, 0x0259F0, 0x0259F6, 0x0259FC, 0x025A00,
    0x025A02, 0x025A04, 0x025A06, 0x025A0A, 0x025A0C, 0x025A12, 0x025A16, 0x025A1C,
    0x025A1E, 0x025A24, 0x025A2C, 0x025A30, 0x025A36, 0x025A3A, 0x025A3C, 0x025A40,
    0x025A44, 0x025A4C, 0x025A54, 0x025A5A, 0x025A5C, 0x025A60, 0x025A66, 0x025A6A,
    0x025A70, 0x025A74, 0x025A78, 0x025A7A, 0x025A80, 0x025A82, 0x025A88, 0x025A8A,
    0x025A8E, 0x025A90, 0x025A96, 0x025A98, 0x025A9E, 0x025AA0, 0x025AA4, 0x025AA6,
    0x025AA8, 0x025AAE, 0x025AB2, 0x025AB4, 0x025AB8, 0x025ABA, 0x025AC0, 0x025AC4,
    0x025AC6, 0x025ACA, 0x025AD0, 0x025AD4, 0x025ADA, 0x025ADE, 0x025AE6, 0x025AEA,
    0x025AF2, 0x025AF8, 0x025AFE, 0x025B02, 0x025B06, 0x025B0A, 0x025B10, 0x025B16,
    0x025B1A, 0x025B20, 0x025B24, 0x025B2A, 0x025B30, 0x025B36, 0x025B38, 0x025B3C,
    0x025B40, 0x025B44, 0x025B46, 0x025B4A, 0x025B4E, 0x025B52, 0x025B58, 0x025B5C,
    0x025B60, 0x025B64,
};
const uint32_t move_cases[] = {
    0x025B68, 0x025B6E, 0x025B74, 0x025B76, 0x025B7A, 0x025B7E, 0x025B80, 0x025B84,
    0x025B8A, 0x025B8C, 0x025B90, 0x025B94, 0x025B9A, 0x025B9C, 0x025BA0, 0x025BA4,
    0x025BA6, 0x025BAA, 0x025BB0, 0x025BB4, 0x025BB8, 0x025BBC,
};
const uint32_t fire_b_cases[] = {
    0x028170, 0x028176, 0x02817C, 0x028182, 0x028188, 0x02818E, 0x028190, 0x028194,
    0x028198, 0x02819C, 0x0281A0, 0x0281A4, 0x0281A8, 0x0281AE, 0x0281B2, 0x0281B4,
    0x0281B6, 0x0281BA, 0x0281BC, 0x0281C0, 0x0281C2, 0x0281C6, 0x0281CA, 0x0281CE,
    0x0281D6, 0x0281DC, 0x0281E0, 0x0281E6, 0x0281EC, 0x0281EE, 0x0281F2, 0x0281F6,
    0x0281FA, 0x0281FE, 0x028200, 0x028206, 0x02820A, 0x02820E, 0x028210, 0x028214,
    0x028216, 0x02821A, 0x02821E, 0x028222, 0x028226, 0x028228, 0x02822E, 0x028230,
    0x028236, 0x028238, 0x02823C, 0x02823E, 0x028244, 0x028248, 0x02824C, 0x02824E,
    0x028252, 0x028256, 0x02825A, 0x02825C, 0x028262, 0x028266, 0x028268, 0x02826C,
    0x02826E, 0x028274, 0x028278, 0x02827A, 0x02827E, 0x028280, 0x028284, 0x028286,
    0x028288, 0x02828A, 0x028290, 0x028294, 0x02829A, 0x0282A0, 0x0282A6, 0x0282AA,
    0x0282AE, 0x0282B2, 0x0282B6, 0x0282BC, 0x0282C0, 0x0282C4, 0x0282C8, 0x0282CE,
    0x0282D0, 0x0282D4, 0x0282D8, 0x0282DC, 0x0282E0, 0x0282E4, 0x0282E8, 0x0282EC,
    0x0282F2, 0x0282F6, 0x0282FA,
};

}  // namespace

extern const qv_fn_desc master_shot_sets_fns[] = {
    {"master_replay_shots_pair", 0x00A4B4, 0x00A4DC, 7, master_replay_shots_pair_at<pair_d>, pair_cases.a, pair_cases.n},
    {"master_replay_shots", 0x00A4DE, 0x00A624, 85, master_replay_shots_at<replay_d>, replay_cases.a, replay_cases.n},
    {"master_shot_fire_c", 0x011584, 0x0116E6, 89, master_shot_fire_c, fire_c_cases, std::size(fire_c_cases)},
    {"master_shots_step", 0x025962, 0x025B64, 114, master_shots_step, step_cases, std::size(step_cases)},
    {"master_shots_move", 0x025B68, 0x025BBC, 22, master_shots_move, move_cases, std::size(move_cases)},
    {"master_shot_fire_b", 0x028170, 0x0282FA, 99, master_shot_fire_b, fire_b_cases, std::size(fire_b_cases)},
};
extern const uint32_t master_shot_sets_fns_n = std::size(master_shot_sets_fns);
