// Hit processing, once per frame: the hit bits that the shot collisions
// leave in word +22 of the object records become damage to the shared timer
// word 0x901D02 and the countdowns of the hit effects.
//
// master_hits_process: pass 1 takes the hits of bits 5-6 of +22 (a range
// class): base damage from a row table (row word 0x900210, column from the
// timer word, or from the sum of 0x100930 and 0x100934 in single-target
// mode), scaled by a direction factor (sector of the hit's angle against the
// own heading) and a range factor; flash, shake, markers, view sequence A,
// knockback, or the end of a running guard. Pass 2 (held off 60 frames after
// a pass-1 hit) takes the hits of bit 2 with an unscaled damage and a spare
// count that can keep the timer word at 0. The tail runs on every frame: the
// flash entry, the countdowns, the view sequences and bit 11 of 0x100870.
// master_hit_knockback: the own velocity from the direction of the hit.
//
// A load of a ROM table's address is a 4-byte instruction followed by a
// 2-byte instruction without effect; both cost their unit of budget.
#include <iterator>

#include "cpu68k/qv_kit.h"

namespace {

uint32_t master_hits_process(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x024894)
    // step: clear the found flag; a negative timer word leaves only the tail
    QV_AT(0x024894) qv_wr<uint16_t>(rt, 0x10CFAE, qv_clr<uint16_t>(c));                              /*~ clr.w $10CFAE */
    QV_AT(0x02489A) qv_tst<uint16_t>(c, qv_rd<uint16_t>(rt, 0x901D02));                              /*~ tst.w $901D02 */
    QV_AT(0x0248A0) QV_BCC(qv_cond(c, QV_CC_MI), 0x0248A0, 0x024C4A);                                /*~ bmi.w $24C4A */
    // step: pass 1 record set: one target record, or the stage's records
    QV_AT(0x0248A4) SET_A(2, 0x904000);                                                              /*~ lea $904000,a2 */
    QV_AT(0x0248AA) SET_A(3, 0x107880);                                                              /*~ lea $107880,a3 */
    QV_AT(0x0248B0) SET_D(7, qv_moveq(c, 0));                                                        /*~ moveq #0,d7 */
    QV_AT(0x0248B2) SET_DW(4, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, 0x900216)));                  /*~ move.w $900216,d4 */
    QV_AT(0x0248B8) qv_tst<uint16_t>(c, qv_rd<uint16_t>(rt, 0x902012));                              /*~ tst.w $902012 */
    QV_AT(0x0248BE) QV_BCC(qv_cond(c, QV_CC_NE), 0x0248BE, 0x0248CC);                                /*~ bne.s $248CC */
    QV_AT(0x0248C0) SET_DW(7, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, 0x900A00)));                  /*~ move.w $900A00,d7 */
    QV_AT(0x0248C6) SET_DW(4, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, 0x900A10)));                  /*~ move.w $900A10,d4 */
    QV_AT(0x0248CC) SET_D(0, qv_moveq(c, 6));                                                        /*~ moveq #6,d0 */
    QV_AT(0x0248CE) SET_DW(0, qv_and<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 20, D(4), true)), DW(0))); /*~ and.w 20(a2,d4.w),d0 */
    QV_AT(0x0248D2) QV_BCC(qv_cond(c, QV_CC_EQ), 0x0248D2, 0x024AD2);                                /*~ beq.w $24AD2 */
    QV_AT(0x0248D6) SET_D(0, qv_moveq(c, 96));                                                       /*~ moveq #$60,d0 */
    QV_AT(0x0248D8) SET_DW(0, qv_and<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 22, D(4), true)), DW(0))); /*~ and.w 22(a2,d4.w),d0 */
    QV_AT(0x0248DC) QV_BCC(qv_cond(c, QV_CC_EQ), 0x0248DC, 0x024AD2);                                /*~ beq.w $24AD2 */
    QV_AT(0x0248E0) qv_tst<uint16_t>(c, qv_rd<uint16_t>(rt, 0x100964));                              /*~ tst.w $100964 */
    QV_AT(0x0248E6) QV_BCC(qv_cond(c, QV_CC_EQ), 0x0248E6, 0x024A5A);                                /*~ beq.w $24A5A */
    QV_AT(0x0248EA) qv_tst<uint16_t>(c, qv_rd<uint16_t>(rt, 0x901D66));                              /*~ tst.w $901D66 */
    QV_AT(0x0248F0) QV_BCC(qv_cond(c, QV_CC_NE), 0x0248F0, 0x024A5A);                                /*~ bne.w $24A5A */
    // step: pass-1 damage: flash, shake, base damage from the tables
    QV_AT(0x0248F4) qv_wr<uint16_t>(rt, 0x906D20, qv_move<uint16_t>(c, uint16_t(1)));                /*~ move.w #1,$906D20 */
    QV_AT(0x0248FC) qv_wr<uint16_t>(rt, 0x1009DC, qv_move<uint16_t>(c, uint16_t(8)));                /*~ move.w #8,$1009DC */
    QV_AT(0x024904) qv_wr<uint16_t>(rt, 0x902700, qv_move<uint16_t>(c, uint16_t(0x1E)));             /*~ move.w #30,$902700 */
    QV_AT(0x02490C) qv_tst<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_disp(A(2), 0x902012 - 0x904000))); /*~ tst.w $902012-$904000(a2) */
    QV_AT(0x024910) QV_BCC(qv_cond(c, QV_CC_NE), 0x024910, 0x024974);                                /*~ bne.s $24974 */
    QV_AT(0x024912) SET_DW(0, qv_move<uint16_t>(c, uint16_t(0x1000)));                               /*~ move.w #$1000,d0 */
    QV_AT(0x024916) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, 0x901D02), DW(0)));            /*~ sub.w $901D02,d0 */
    QV_AT(0x02491C) QV_BCC(qv_cond(c, QV_CC_PL), 0x02491C, 0x024920);                                /*~ bpl.s $24920 */
    QV_AT(0x02491E) SET_D(0, qv_moveq(c, 0));                                                        /*~ moveq #0,d0 */
    QV_AT(0x024920) qv_cmp<uint16_t>(c, uint16_t(0x1000), DW(0));                                    /*~ cmpi.w #$1000,d0 */
    QV_AT(0x024924) QV_BCC(qv_cond(c, QV_CC_CS), 0x024924, 0x02492A);                                /*~ bcs.s $2492A */
    QV_AT(0x024926) SET_DW(0, qv_move<uint16_t>(c, uint16_t(0xFFF)));                                /*~ move.w #$FFF,d0 */
    QV_AT(0x02492A) qv_tst<uint16_t>(c, qv_rd<uint16_t>(rt, 0x902014));                              /*~ tst.w $902014 */
    QV_AT(0x024930) QV_BCC(qv_cond(c, QV_CC_NE), 0x024930, 0x02494E);                                /*~ bne.s $2494E */
    QV_AT(0x024932) SET_A(0, 0x024CD4);                                                              /*~ lea $024CD4(pc),a0 */
    QV_AT(0x024936) ;                                                                                /*~ nop */
    QV_AT(0x024938) SET_DW(0, qv_lsr<uint16_t>(c, DW(0), 8));                                        /*~ lsr.w #8,d0 */
    QV_AT(0x02493A) SET_DW(0, qv_and<uint16_t>(c, uint16_t(0xE), DW(0)));                            /*~ andi.w #$E,d0 */
    QV_AT(0x02493E) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, 0x900210)));                  /*~ move.w $900210,d1 */
    QV_AT(0x024944) SET_DW(1, qv_lsl<uint16_t>(c, DW(1), 4));                                        /*~ lsl.w #4,d1 */
    QV_AT(0x024946) SET_DW(0, qv_add<uint16_t>(c, DW(1), DW(0)));                                    /*~ add.w d1,d0 */
    QV_AT(0x024948) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 0, D(0), true)))); /*~ move.w 0(a0,d0.w),d0 */
    QV_AT(0x02494C) QV_GOTO(0x02494C, 0x0249FA);                                                     /*~ bra.s $249FA */
    QV_AT(0x02494E) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_disp(A(2), 0x9002AA - 0x904000)))); /*~ move.w $9002AA-$904000(a2),d1 */
    QV_AT(0x024952) SET_DW(1, qv_lsl<uint16_t>(c, DW(1), 2));                                        /*~ lsl.w #2,d1 */
    QV_AT(0x024954) SET_A(0, 0x024D44);                                                              /*~ lea $024D44(pc),a0 */
    QV_AT(0x024958) ;                                                                                /*~ nop */
    QV_AT(0x02495A) SET_A(0, qv_rd<uint32_t>(rt, qv_ea_idx(A(0), 0, D(1), true)));                   /*~ movea.l 0(a0,d1.w),a0 */
    QV_AT(0x02495E) SET_DW(0, qv_lsr<uint16_t>(c, DW(0), 8));                                        /*~ lsr.w #8,d0 */
    QV_AT(0x024960) SET_DW(0, qv_and<uint16_t>(c, uint16_t(0xE), DW(0)));                            /*~ andi.w #$E,d0 */
    QV_AT(0x024964) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, 0x900210)));                  /*~ move.w $900210,d1 */
    QV_AT(0x02496A) SET_DW(1, qv_lsl<uint16_t>(c, DW(1), 4));                                        /*~ lsl.w #4,d1 */
    QV_AT(0x02496C) SET_DW(0, qv_add<uint16_t>(c, DW(1), DW(0)));                                    /*~ add.w d1,d0 */
    QV_AT(0x02496E) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 0, D(0), true)))); /*~ move.w 0(a0,d0.w),d0 */
    QV_AT(0x024972) QV_GOTO(0x024972, 0x0249FA);                                                     /*~ bra.s $249FA */
    QV_AT(0x024974) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_disp(A(3), 0x100930 - 0x107880)))); /*~ move.w $100930-$107880(a3),d0 */
    QV_AT(0x024978) SET_DW(0, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, 0x100934), DW(0)));            /*~ add.w $100934,d0 */
    QV_AT(0x02497E) qv_tst<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_disp(A(2), 0x902010 - 0x904000))); /*~ tst.w $902010-$904000(a2) */
    QV_AT(0x024982) QV_BCC(qv_cond(c, QV_CC_NE), 0x024982, 0x0249A0);                                /*~ bne.s $249A0 */
    QV_AT(0x024984) SET_A(0, 0x024F44);                                                              /*~ lea $024F44(pc),a0 */
    QV_AT(0x024988) ;                                                                                /*~ nop */
    QV_AT(0x02498A) qv_cmp<uint16_t>(c, uint16_t(0), DW(0));                                         /*~ cmpi.w #0,d0 */
    QV_AT(0x02498E) QV_BCC(qv_cond(c, QV_CC_MI), 0x02498E, 0x024996);                                /*~ bmi.s $24996 */
    QV_AT(0x024990) QV_GOTO(0x024990, 0x0249DA);                                                     /*~ jmp $249DA */
    QV_AT(0x024996) SET_DW(0, qv_neg<uint16_t>(c, DW(0)));                                           /*~ neg.w d0 */
    QV_AT(0x024998) SET_A(0, 0x024FA4);                                                              /*~ lea $024FA4(pc),a0 */
    QV_AT(0x02499C) ;                                                                                /*~ nop */
    QV_AT(0x02499E) QV_GOTO(0x02499E, 0x0249DA);                                                     /*~ bra.s $249DA */
    QV_AT(0x0249A0) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, 0x9002AC)));                  /*~ move.w $9002AC,d1 */
    QV_AT(0x0249A6) SET_DW(1, qv_lsl<uint16_t>(c, DW(1), 2));                                        /*~ lsl.w #2,d1 */
    QV_AT(0x0249A8) qv_tst<uint16_t>(c, DW(0));                                                      /*~ tst.w d0 */
    QV_AT(0x0249AA) QV_BCC(qv_cond(c, QV_CC_MI), 0x0249AA, 0x0249CE);                                /*~ bmi.s $249CE */
    QV_AT(0x0249AC) SET_A(0, 0x025004);                                                              /*~ lea $025004(pc),a0 */
    QV_AT(0x0249B0) ;                                                                                /*~ nop */
    QV_AT(0x0249B2) SET_A(0, qv_rd<uint32_t>(rt, qv_ea_idx(A(0), 0, D(1), true)));                   /*~ movea.l 0(a0,d1.w),a0 */
    QV_AT(0x0249B6) qv_cmp<uint16_t>(c, uint16_t(0x1000), DW(0));                                    /*~ cmpi.w #$1000,d0 */
    QV_AT(0x0249BA) QV_BCC(qv_cond(c, QV_CC_CC), 0x0249BA, 0x0249C4);                                /*~ bcc.w $249C4 */
    QV_AT(0x0249BE) QV_GOTO(0x0249BE, 0x0249E6);                                                     /*~ jmp $249E6 */
    QV_AT(0x0249C4) SET_DW(0, qv_move<uint16_t>(c, uint16_t(0xFFF)));                                /*~ move.w #$FFF,d0 */
    QV_AT(0x0249C8) QV_GOTO(0x0249C8, 0x0249E6);                                                     /*~ jmp $249E6 */
    QV_AT(0x0249CE) SET_A(0, 0x025214);                                                              /*~ lea $025214(pc),a0 */
    QV_AT(0x0249D2) ;                                                                                /*~ nop */
    QV_AT(0x0249D4) SET_A(0, qv_rd<uint32_t>(rt, qv_ea_idx(A(0), 0, D(1), true)));                   /*~ movea.l 0(a0,d1.w),a0 */
    QV_AT(0x0249D8) SET_DW(0, qv_neg<uint16_t>(c, DW(0)));                                           /*~ neg.w d0 */
    QV_AT(0x0249DA) qv_cmp<uint16_t>(c, uint16_t(0x1000), DW(0));                                    /*~ cmpi.w #$1000,d0 */
    QV_AT(0x0249DE) QV_BCC(qv_cond(c, QV_CC_CS), 0x0249DE, 0x0249E6);                                /*~ bcs.w $249E6 */
    QV_AT(0x0249E2) SET_DW(0, qv_move<uint16_t>(c, uint16_t(0xFFF)));                                /*~ move.w #$FFF,d0 */
    QV_AT(0x0249E6) SET_DW(0, qv_lsr<uint16_t>(c, DW(0), 8));                                        /*~ lsr.w #8,d0 */
    QV_AT(0x0249E8) SET_DW(0, qv_and<uint16_t>(c, uint16_t(0xE), DW(0)));                            /*~ andi.w #$E,d0 */
    QV_AT(0x0249EC) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, 0x900210)));                  /*~ move.w $900210,d1 */
    QV_AT(0x0249F2) SET_DW(1, qv_lsl<uint16_t>(c, DW(1), 4));                                        /*~ lsl.w #4,d1 */
    QV_AT(0x0249F4) SET_DW(0, qv_add<uint16_t>(c, DW(1), DW(0)));                                    /*~ add.w d1,d0 */
    QV_AT(0x0249F6) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 0, D(0), true)))); /*~ move.w 0(a0,d0.w),d0 */
    // step: direction factor, then range factor, then the timer word
    QV_AT(0x0249FA) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 22, D(4), true)))); /*~ move.w 22(a2,d4.w),d1 */
    QV_AT(0x0249FE) SET_D(1, qv_and<uint32_t>(c, uint32_t(0x80), D(1)));                             /*~ andi.l #$80,d1 */
    QV_AT(0x024A04) QV_BCC(qv_cond(c, QV_CC_NE), 0x024A04, 0x024A12);                                /*~ bne.w $24A12 */
    QV_AT(0x024A08) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 28, D(4), true)))); /*~ move.w 28(a2,d4.w),d1 */
    QV_AT(0x024A0C) QV_GOTO(0x024A0C, 0x024A16);                                                     /*~ jmp $24A16 */
    QV_AT(0x024A12) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 52, D(4), true)))); /*~ move.w 52(a2,d4.w),d1 */
    QV_AT(0x024A16) SET_DW(1, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, 0x100106), DW(1)));            /*~ sub.w $100106,d1 */
    QV_AT(0x024A1C) SET_DW(1, qv_add<uint16_t>(c, uint16_t(0x8800), DW(1)));                         /*~ addi.w #$8800,d1 */
    QV_AT(0x024A20) SET_D(1, qv_and<uint32_t>(c, uint32_t(0xF000), D(1)));                           /*~ andi.l #$F000,d1 */
    QV_AT(0x024A26) SET_DW(1, qv_rol<uint16_t>(c, DW(1), 5));                                        /*~ rol.w #5,d1 */
    QV_AT(0x024A28) SET_A(0, 0x025774);                                                              /*~ lea $025774(pc),a0 */
    QV_AT(0x024A2C) ;                                                                                /*~ nop */
    QV_AT(0x024A2E) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 0, D(1), true)))); /*~ move.w 0(a0,d1.w),d1 */
    QV_AT(0x024A32) QV_BCC(qv_cond(c, QV_CC_EQ), 0x024A32, 0x024A38);                                /*~ beq.s $24A38 */
    QV_AT(0x024A34) SET_D(0, qv_mulu(c, DW(1), DW(0)));                                              /*~ mulu d1,d0 */
    QV_AT(0x024A36) SET_D(0, qv_swap(c, D(0)));                                                      /*~ swap d0 */
    QV_AT(0x024A38) SET_A(0, 0x025794);                                                              /*~ lea $025794(pc),a0 */
    QV_AT(0x024A3C) ;                                                                                /*~ nop */
    QV_AT(0x024A3E) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 22, D(4), true)))); /*~ move.w 22(a2,d4.w),d1 */
    QV_AT(0x024A42) SET_DW(1, qv_and<uint16_t>(c, uint16_t(0x60), DW(1)));                           /*~ andi.w #$60,d1 */
    QV_AT(0x024A46) SET_DW(1, qv_lsr<uint16_t>(c, DW(1), 4));                                        /*~ lsr.w #4,d1 */
    QV_AT(0x024A48) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 0, D(1), true)))); /*~ move.w 0(a0,d1.w),d1 */
    QV_AT(0x024A4C) QV_BCC(qv_cond(c, QV_CC_EQ), 0x024A4C, 0x024A54);                                /*~ beq.w $24A54 */
    QV_AT(0x024A50) SET_D(0, qv_mulu(c, DW(1), DW(0)));                                              /*~ mulu d1,d0 */
    QV_AT(0x024A52) SET_D(0, qv_swap(c, D(0)));                                                      /*~ swap d0 */
    QV_AT(0x024A54) qv_wr<uint16_t>(rt, 0x901D02, qv_sub<uint16_t>(c, DW(0), qv_rd<uint16_t>(rt, 0x901D02))); /*~ sub.w d0,$901D02 */
    // step: any pass-1 hit: last hit, markers, view sequence A, hold of pass 2
    QV_AT(0x024A5A) qv_wr<uint16_t>(rt, 0x901AF0, qv_move<uint16_t>(c, DW(4)));                      /*~ move.w d4,$901AF0 */
    QV_AT(0x024A60) qv_wr<uint32_t>(rt, 0x902706, qv_move<uint32_t>(c, uint32_t(0x2E002E)));         /*~ move.l #$2E002E,$902706 */
    QV_AT(0x024A6A) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, 0x901D66)));                  /*~ move.w $901D66,d1 */
    QV_AT(0x024A70) SET_DW(1, qv_or<uint16_t>(c, qv_rd<uint16_t>(rt, 0x104500), DW(1)));             /*~ or.w $104500,d1 */
    QV_AT(0x024A76) QV_BCC(qv_cond(c, QV_CC_NE), 0x024A76, 0x024A82);                                /*~ bne.w $24A82 */
    QV_AT(0x024A7A) qv_wr<uint16_t>(rt, 0x104500, qv_move<uint16_t>(c, uint16_t(0x18)));             /*~ move.w #24,$104500 */
    QV_AT(0x024A82) qv_wr<uint16_t>(rt, 0x102080, qv_move<uint16_t>(c, uint16_t(1)));                /*~ move.w #1,$102080 */
    QV_AT(0x024A8A) qv_wr<uint16_t>(rt, 0x10CFAE, qv_move<uint16_t>(c, uint16_t(1)));                /*~ move.w #1,$10CFAE */
    QV_AT(0x024A92) qv_wr<uint16_t>(rt, 0x1009DE, qv_move<uint16_t>(c, uint16_t(0x78)));             /*~ move.w #120,$1009DE */
    QV_AT(0x024A9A) qv_wr<uint16_t>(rt, 0x1009D4, qv_move<uint16_t>(c, uint16_t(0x3C)));             /*~ move.w #60,$1009D4 */
    QV_AT(0x024AA2) qv_cmp<uint16_t>(c, uint16_t(0), qv_rd<uint16_t>(rt, 0x901D66));                 /*~ cmpi.w #0,$901D66 */
    QV_AT(0x024AAA) QV_BCC(qv_cond(c, QV_CC_NE), 0x024AAA, 0x024AB4);                                /*~ bne.w $24AB4 */
    QV_AT(0x024AAE) QV_JSR(0x024AAE, 0x024AB2, 0x02579C);                                            // bsr.w $02579C
    QV_AT(0x024AB2) QV_GOTO(0x024AB2, 0x024AD2);                                                     /*~ bra.s $24AD2 */
    QV_AT(0x024AB4) qv_wr<uint16_t>(rt, 0x901D66, qv_clr<uint16_t>(c));                              /*~ clr.w $901D66 */
    QV_AT(0x024ABA) qv_wr<uint16_t>(rt, 0x102306, qv_clr<uint16_t>(c));                              /*~ clr.w $102306 */
    QV_AT(0x024AC0) qv_wr<uint32_t>(rt, 0xA00434, qv_move<uint32_t>(c, uint32_t(0x130000)));         /*~ move.l #$130000,$A00434 */
    QV_AT(0x024ACA) qv_wr<uint16_t>(rt, 0x10099A, qv_move<uint16_t>(c, uint16_t(4)));                /*~ move.w #4,$10099A */
    QV_AT(0x024AD2) SET_DW(4, qv_add<uint16_t>(c, uint16_t(0x100), DW(4)));                          /*~ addi.w #$100,d4 */
    QV_AT(0x024AD6) QV_DBCC(QV_CC_F, 7, 0x024AD6, 0x0248CC);                                         /*~ dbra d7,$248CC */
    // step: pass 2 is held off while 0x1009D4 runs
    QV_AT(0x024ADA) qv_tst<uint16_t>(c, qv_rd<uint16_t>(rt, 0x1009D4));                              /*~ tst.w $1009D4 */
    QV_AT(0x024AE0) QV_BCC(qv_cond(c, QV_CC_EQ), 0x024AE0, 0x024AEC);                                /*~ beq.s $24AEC */
    QV_AT(0x024AE2) qv_wr<uint16_t>(rt, 0x1009D4, qv_sub<uint16_t>(c, uint16_t(1), qv_rd<uint16_t>(rt, 0x1009D4))); /*~ subq.w #1,$1009D4 */
    QV_AT(0x024AE8) QV_GOTO(0x024AE8, 0x024C4A);                                                     /*~ bra.w $24C4A */
    // step: pass 2 record set
    QV_AT(0x024AEC) SET_D(7, qv_moveq(c, 0));                                                        /*~ moveq #0,d7 */
    QV_AT(0x024AEE) SET_DW(4, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, 0x900216)));                  /*~ move.w $900216,d4 */
    QV_AT(0x024AF4) qv_tst<uint16_t>(c, qv_rd<uint16_t>(rt, 0x902012));                              /*~ tst.w $902012 */
    QV_AT(0x024AFA) QV_BCC(qv_cond(c, QV_CC_NE), 0x024AFA, 0x024B08);                                /*~ bne.s $24B08 */
    QV_AT(0x024AFC) SET_DW(7, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, 0x900A00)));                  /*~ move.w $900A00,d7 */
    QV_AT(0x024B02) SET_DW(4, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, 0x900A10)));                  /*~ move.w $900A10,d4 */
    QV_AT(0x024B08) SET_D(0, qv_moveq(c, 6));                                                        /*~ moveq #6,d0 */
    QV_AT(0x024B0A) SET_DW(0, qv_and<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 20, D(4), true)), DW(0))); /*~ and.w 20(a2,d4.w),d0 */
    QV_AT(0x024B0E) QV_BCC(qv_cond(c, QV_CC_EQ), 0x024B0E, 0x024C40);                                /*~ beq.w $24C40 */
    QV_AT(0x024B12) SET_D(0, qv_moveq(c, 4));                                                        /*~ moveq #4,d0 */
    QV_AT(0x024B14) SET_DW(0, qv_and<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 22, D(4), true)), DW(0))); /*~ and.w 22(a2,d4.w),d0 */
    QV_AT(0x024B18) QV_BCC(qv_cond(c, QV_CC_EQ), 0x024B18, 0x024C40);                                /*~ beq.w $24C40 */
    QV_AT(0x024B1C) qv_wr<uint16_t>(rt, 0x102018, qv_move<uint16_t>(c, uint16_t(1)));                /*~ move.w #1,$102018 */
    QV_AT(0x024B24) qv_wr<uint16_t>(rt, 0x10CFAE, qv_move<uint16_t>(c, uint16_t(1)));                /*~ move.w #1,$10CFAE */
    QV_AT(0x024B2C) qv_tst<uint16_t>(c, qv_rd<uint16_t>(rt, 0x100964));                              /*~ tst.w $100964 */
    QV_AT(0x024B32) QV_BCC(qv_cond(c, QV_CC_EQ), 0x024B32, 0x024BE6);                                /*~ beq.w $24BE6 */
    QV_AT(0x024B36) qv_tst<uint16_t>(c, qv_rd<uint16_t>(rt, 0x901D66));                              /*~ tst.w $901D66 */
    QV_AT(0x024B3C) QV_BCC(qv_cond(c, QV_CC_NE), 0x024B3C, 0x024BE6);                                /*~ bne.w $24BE6 */
    // step: pass-2 damage
    QV_AT(0x024B40) qv_wr<uint16_t>(rt, 0x906D22, qv_move<uint16_t>(c, uint16_t(1)));                /*~ move.w #1,$906D22 */
    QV_AT(0x024B48) QV_JSR(0x024B48, 0x024B4C, 0x025864);                                            /*~ bsr.w $025864 */
    QV_AT(0x024B4C) qv_wr<uint16_t>(rt, qv_ea_disp(A(2), 0x902900 - 0x904000), qv_move<uint16_t>(c, uint16_t(0xA))); /*~ move.w #10,$902900-$904000(a2) */
    QV_AT(0x024B52) qv_wr<uint16_t>(rt, 0x1009D6, qv_move<uint16_t>(c, uint16_t(4)));                /*~ move.w #4,$1009D6 */
    QV_AT(0x024B5A) qv_tst<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_disp(A(2), 0x902012 - 0x904000))); /*~ tst.w $902012-$904000(a2) */
    QV_AT(0x024B5E) QV_BCC(qv_cond(c, QV_CC_NE), 0x024B5E, 0x024B7E);                                /*~ bne.s $24B7E */
    QV_AT(0x024B60) SET_DW(1, qv_move<uint16_t>(c, uint16_t(0x1000)));                               /*~ move.w #$1000,d1 */
    QV_AT(0x024B64) SET_DW(0, qv_move<uint16_t>(c, DW(1)));                                          /*~ move.w d1,d0 */
    QV_AT(0x024B66) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_disp(A(2), 0x901D02 - 0x904000)), DW(0))); /*~ sub.w $901D02-$904000(a2),d0 */
    QV_AT(0x024B6A) QV_BCC(qv_cond(c, QV_CC_PL), 0x024B6A, 0x024B6E);                                /*~ bpl.s $24B6E */
    QV_AT(0x024B6C) SET_D(0, qv_moveq(c, 0));                                                        /*~ moveq #0,d0 */
    QV_AT(0x024B6E) SET_A(0, 0x025424);                                                              /*~ lea $025424(pc),a0 */
    QV_AT(0x024B72) ;                                                                                /*~ nop */
    QV_AT(0x024B74) qv_cmp<uint16_t>(c, DW(1), DW(0));                                               /*~ cmp.w d1,d0 */
    QV_AT(0x024B76) QV_BCC(qv_cond(c, QV_CC_CS), 0x024B76, 0x024BB0);                                /*~ bcs.s $24BB0 */
    QV_AT(0x024B78) SET_DW(0, qv_move<uint16_t>(c, uint16_t(0xFFF)));                                /*~ move.w #$FFF,d0 */
    QV_AT(0x024B7C) QV_GOTO(0x024B7C, 0x024BB0);                                                     /*~ bra.s $24BB0 */
    QV_AT(0x024B7E) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, 0x100930)));                  /*~ move.w $100930,d0 */
    QV_AT(0x024B84) SET_DW(0, qv_sub<uint16_t>(c, uint16_t(1), DW(0)));                              /*~ subq.w #1,d0 */
    QV_AT(0x024B86) QV_BCC(qv_cond(c, QV_CC_PL), 0x024B86, 0x024B8A);                                /*~ bpl.s $24B8A */
    QV_AT(0x024B88) SET_D(0, qv_moveq(c, 0));                                                        /*~ moveq #0,d0 */
    QV_AT(0x024B8A) qv_tst<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_disp(A(2), 0x902010 - 0x904000))); /*~ tst.w $902010-$904000(a2) */
    QV_AT(0x024B8E) QV_BCC(qv_cond(c, QV_CC_NE), 0x024B8E, 0x024B9C);                                /*~ bne.s $24B9C */
    QV_AT(0x024B90) SET_A(0, 0x0254B4);                                                              /*~ lea $0254B4(pc),a0 */
    QV_AT(0x024B94) ;                                                                                /*~ nop */
    QV_AT(0x024B96) QV_GOTO(0x024B96, 0x024BB0);                                                     /*~ jmp $24BB0 */
    QV_AT(0x024B9C) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, 0x9002AC)));                  /*~ move.w $9002AC,d1 */
    QV_AT(0x024BA2) SET_D(1, qv_mulu(c, uint16_t(4), DW(1)));                                        /*~ mulu #4,d1 */
    QV_AT(0x024BA6) SET_A(0, 0x025514);                                                              /*~ lea $025514(pc),a0 */
    QV_AT(0x024BAA) ;                                                                                /*~ nop */
    QV_AT(0x024BAC) SET_A(0, qv_rd<uint32_t>(rt, qv_ea_idx(A(0), 0, D(1), true)));                   /*~ movea.l 0(a0,d1.w),a0 */
    QV_AT(0x024BB0) SET_DW(0, qv_lsr<uint16_t>(c, DW(0), 8));                                        /*~ lsr.w #8,d0 */
    QV_AT(0x024BB2) SET_D(0, qv_and<uint32_t>(c, uint32_t(0xE), D(0)));                              /*~ andi.l #$E,d0 */
    QV_AT(0x024BB8) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, 0x900210)));                  /*~ move.w $900210,d1 */
    QV_AT(0x024BBE) SET_D(1, qv_mulu(c, uint16_t(0x10), DW(1)));                                     /*~ mulu #16,d1 */
    QV_AT(0x024BC2) SET_A(0, A(0) + qv_sx16(DW(1)));                                                 /*~ adda.w d1,a0 */
    QV_AT(0x024BC4) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 0, D(0), true)))); /*~ move.w 0(a0,d0.w),d0 */
    QV_AT(0x024BC8) qv_wr<uint16_t>(rt, 0x901D02, qv_sub<uint16_t>(c, DW(0), qv_rd<uint16_t>(rt, 0x901D02))); /*~ sub.w d0,$901D02 */
    QV_AT(0x024BCE) QV_BCC(qv_cond(c, QV_CC_PL), 0x024BCE, 0x024BE6);                                /*~ bpl.w $24BE6 */
    QV_AT(0x024BD2) qv_wr<uint16_t>(rt, 0x1009D2, qv_sub<uint16_t>(c, uint16_t(1), qv_rd<uint16_t>(rt, 0x1009D2))); /*~ subi.w #1,$1009D2 */
    QV_AT(0x024BDA) QV_BCC(qv_cond(c, QV_CC_MI), 0x024BDA, 0x024BE6);                                /*~ bmi.w $24BE6 */
    QV_AT(0x024BDE) qv_wr<uint16_t>(rt, 0x901D02, qv_move<uint16_t>(c, uint16_t(0)));                /*~ move.w #0,$901D02 */
    // step: view sequence B, guard count
    QV_AT(0x024BE6) qv_cmp<uint16_t>(c, uint16_t(0), qv_rd<uint16_t>(rt, 0x901D66));                 /*~ cmpi.w #0,$901D66 */
    QV_AT(0x024BEE) QV_BCC(qv_cond(c, QV_CC_NE), 0x024BEE, 0x024C1A);                                /*~ bne.w $24C1A */
    QV_AT(0x024BF2) qv_cmp<uint16_t>(c, uint16_t(0), qv_rd<uint16_t>(rt, 0x104502));                 /*~ cmpi.w #0,$104502 */
    QV_AT(0x024BFA) QV_BCC(qv_cond(c, QV_CC_NE), 0x024BFA, 0x024C40);                                /*~ bne.w $24C40 */
    QV_AT(0x024BFE) qv_wr<uint16_t>(rt, 0x104502, qv_move<uint16_t>(c, uint16_t(0x10)));             /*~ move.w #16,$104502 */
    QV_AT(0x024C06) QV_GOTO(0x024C06, 0x024C40);                                                     /*~ jmp $24C40 */
    QV_AT(0x024C0C) ;                                                                                /*~ nop */
    QV_AT(0x024C0E) ;                                                                                /*~ nop */
    QV_AT(0x024C10) ;                                                                                /*~ nop */
    QV_AT(0x024C12) QV_GOTO(0x024C12, 0x024C40);                                                     /*~ bra.w $24C40 */
    QV_AT(0x024C16) QV_GOTO(0x024C16, 0x024C40);                                                     /*~ bra.w $24C40 */
    QV_AT(0x024C1A) qv_wr<uint16_t>(rt, 0x901D66, qv_sub<uint16_t>(c, uint16_t(1), qv_rd<uint16_t>(rt, 0x901D66))); /*~ subi.w #1,$901D66 */
    QV_AT(0x024C22) QV_BCC(qv_cond(c, QV_CC_NE), 0x024C22, 0x024C40);                                /*~ bne.w $24C40 */
    QV_AT(0x024C26) qv_wr<uint16_t>(rt, 0x102306, qv_move<uint16_t>(c, uint16_t(0)));                /*~ move.w #0,$102306 */
    QV_AT(0x024C2E) qv_wr<uint32_t>(rt, 0xA00434, qv_move<uint32_t>(c, uint32_t(0x130000)));         /*~ move.l #$130000,$A00434 */
    QV_AT(0x024C38) qv_wr<uint16_t>(rt, 0x10099A, qv_move<uint16_t>(c, uint16_t(4)));                /*~ move.w #4,$10099A */
    QV_AT(0x024C40) SET_D(4, qv_add<uint32_t>(c, uint32_t(0x100), D(4)));                            /*~ addi.l #$100,d4 */
    QV_AT(0x024C46) QV_DBCC(QV_CC_F, 7, 0x024C46, 0x024B08);                                         /*~ dbra d7,$24B08 */
    // step: tail: flash, countdowns, view sequences, bit 11 of 0x100870
    QV_AT(0x024C4A) QV_JSR(0x024C4A, 0x024C4E, 0x0257E6);                                            /*~ bsr.w $0257E6 */
    QV_AT(0x024C4E) qv_tst<uint16_t>(c, qv_rd<uint16_t>(rt, 0x1009D6));                              /*~ tst.w $1009D6 */
    QV_AT(0x024C54) QV_BCC(qv_cond(c, QV_CC_EQ), 0x024C54, 0x024C5C);                                /*~ beq.s $24C5C */
    QV_AT(0x024C56) qv_wr<uint16_t>(rt, 0x1009D6, qv_sub<uint16_t>(c, uint16_t(1), qv_rd<uint16_t>(rt, 0x1009D6))); /*~ subq.w #1,$1009D6 */
    QV_AT(0x024C5C) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, 0x104500)));                  /*~ move.w $104500,d0 */
    QV_AT(0x024C62) QV_BCC(qv_cond(c, QV_CC_EQ), 0x024C62, 0x024C84);                                /*~ beq.s $24C84 */
    QV_AT(0x024C64) SET_DW(0, qv_sub<uint16_t>(c, uint16_t(1), DW(0)));                              /*~ subq.w #1,d0 */
    QV_AT(0x024C66) qv_wr<uint16_t>(rt, 0x104500, qv_move<uint16_t>(c, DW(0)));                      /*~ move.w d0,$104500 */
    QV_AT(0x024C6C) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                                    /*~ add.w d0,d0 */
    QV_AT(0x024C6E) SET_A(0, 0x0258A2);                                                              /*~ lea $0258A2(pc),a0 */
    QV_AT(0x024C72) ;                                                                                /*~ nop */
    QV_AT(0x024C74) qv_wr<uint16_t>(rt, 0x104504, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 0, D(0), true)))); /*~ move.w 0(a0,d0.w),$104504 */
    QV_AT(0x024C7C) SET_D(1, qv_moveq(c, 0));                                                        /*~ moveq #0,d1 */
    QV_AT(0x024C7E) qv_wr<uint16_t>(rt, 0x104502, qv_move<uint16_t>(c, DW(1)));                      /*~ move.w d1,$104502 */
    QV_AT(0x024C84) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, 0x104502)));                  /*~ move.w $104502,d0 */
    QV_AT(0x024C8A) QV_BCC(qv_cond(c, QV_CC_EQ), 0x024C8A, 0x024CA4);                                /*~ beq.s $24CA4 */
    QV_AT(0x024C8C) SET_DW(0, qv_sub<uint16_t>(c, uint16_t(1), DW(0)));                              /*~ subq.w #1,d0 */
    QV_AT(0x024C8E) qv_wr<uint16_t>(rt, 0x104502, qv_move<uint16_t>(c, DW(0)));                      /*~ move.w d0,$104502 */
    QV_AT(0x024C94) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                                    /*~ add.w d0,d0 */
    QV_AT(0x024C96) SET_A(0, 0x025922);                                                              /*~ lea $025922(pc),a0 */
    QV_AT(0x024C9A) ;                                                                                /*~ nop */
    QV_AT(0x024C9C) qv_wr<uint16_t>(rt, 0x104504, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 0, D(0), true)))); /*~ move.w 0(a0,d0.w),$104504 */
    QV_AT(0x024CA4) qv_wr<uint16_t>(rt, 0x901D44, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, 0x10CFAE))); /*~ move.w $10CFAE,$901D44 */
    QV_AT(0x024CAE) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, 0x100870)));                  /*~ move.w $100870,d0 */
    QV_AT(0x024CB4) SET_DW(0, qv_and<uint16_t>(c, uint16_t(0xF7FF), DW(0)));                         /*~ andi.w #$F7FF,d0 */
    QV_AT(0x024CB8) qv_tst<uint16_t>(c, qv_rd<uint16_t>(rt, 0x10099A));                              /*~ tst.w $10099A */
    QV_AT(0x024CBE) QV_BCC(qv_cond(c, QV_CC_EQ), 0x024CBE, 0x024CCC);                                /*~ beq.s $24CCC */
    QV_AT(0x024CC0) qv_wr<uint16_t>(rt, 0x10099A, qv_sub<uint16_t>(c, uint16_t(1), qv_rd<uint16_t>(rt, 0x10099A))); /*~ subi.w #1,$10099A */
    QV_AT(0x024CC8) SET_DW(0, qv_or<uint16_t>(c, uint16_t(0x800), DW(0)));                           /*~ ori.w #$800,d0 */
    QV_AT(0x024CCC) qv_wr<uint16_t>(rt, 0x100870, qv_move<uint16_t>(c, DW(0)));                      /*~ move.w d0,$100870 */
    QV_AT(0x024CD2) QV_RTS(0x024CD2);                                                                // rts
    QV_END(master_hits_process)
}

uint32_t master_hit_knockback(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x02579C)
    // step: the angle of the hit
    QV_AT(0x02579C) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 22, D(4), true)))); /*~ move.w 22(a2,d4.w),d0 */
    QV_AT(0x0257A0) SET_DW(0, qv_and<uint16_t>(c, uint16_t(0x80), DW(0)));                           /*~ andi.w #$80,d0 */
    QV_AT(0x0257A4) QV_BCC(qv_cond(c, QV_CC_EQ), 0x0257A4, 0x0257AC);                                /*~ beq.s $257AC */
    QV_AT(0x0257A6) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 52, D(4), true)))); /*~ move.w 52(a2,d4.w),d0 */
    QV_AT(0x0257AA) QV_GOTO(0x0257AA, 0x0257B0);                                                     /*~ bra.s $257B0 */
    QV_AT(0x0257AC) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 28, D(4), true)))); /*~ move.w 28(a2,d4.w),d0 */
    QV_AT(0x0257B0) QV_JSR(0x0257B0, 0x0257B4, 0x02A220);                                            /*~ bsr.w $02A220 */
    // step: the own velocity from its two components, a random side term
    QV_AT(0x0257B4) SET_DW(0, qv_asr<uint16_t>(c, DW(0), 3));                                        /*~ asr.w #3,d0 */
    QV_AT(0x0257B6) qv_wr<uint16_t>(rt, 0x101A02, qv_move<uint16_t>(c, DW(0)));                      /*~ move.w d0,$101A02 */
    QV_AT(0x0257BC) SET_D(0, qv_swap(c, D(0)));                                                      /*~ swap d0 */
    QV_AT(0x0257BE) SET_DW(0, qv_asr<uint16_t>(c, DW(0), 3));                                        /*~ asr.w #3,d0 */
    QV_AT(0x0257C0) SET_DW(0, qv_neg<uint16_t>(c, DW(0)));                                           /*~ neg.w d0 */
    QV_AT(0x0257C2) qv_wr<uint16_t>(rt, 0x101A00, qv_move<uint16_t>(c, DW(0)));                      /*~ move.w d0,$101A00 */
    QV_AT(0x0257C8) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, 0x100880)));                  /*~ move.w $100880,d0 */
    QV_AT(0x0257CE) SET_DW(0, qv_and<uint16_t>(c, uint16_t(0x3E0), DW(0)));                          /*~ andi.w #$3E0,d0 */
    QV_AT(0x0257D2) SET_DW(0, qv_sub<uint16_t>(c, uint16_t(0x1F0), DW(0)));                          /*~ subi.w #$1F0,d0 */
    QV_AT(0x0257D6) qv_wr<uint16_t>(rt, 0x101A04, qv_move<uint16_t>(c, DW(0)));                      /*~ move.w d0,$101A04 */
    QV_AT(0x0257DC) qv_wr<uint16_t>(rt, 0x100204, qv_move<uint16_t>(c, uint16_t(0xFFFE)));           /*~ move.w #$FFFE,$100204 */
    QV_AT(0x0257E4) QV_RTS(0x0257E4);                                                                // rts
    QV_END(master_hit_knockback)
}

const uint32_t master_hits_process_cases[] = {
    0x024894, 0x02489A, 0x0248A0, 0x0248A4, 0x0248AA, 0x0248B0, 0x0248B2, 0x0248B8,
    0x0248BE, 0x0248C0, 0x0248C6, 0x0248CC, 0x0248CE, 0x0248D2, 0x0248D6, 0x0248D8,
    0x0248DC, 0x0248E0, 0x0248E6, 0x0248EA, 0x0248F0, 0x0248F4, 0x0248FC, 0x024904,
    0x02490C, 0x024910, 0x024912, 0x024916, 0x02491C, 0x02491E, 0x024920, 0x024924,
    0x024926, 0x02492A, 0x024930, 0x024932, 0x024936, 0x024938, 0x02493A, 0x02493E,
    0x024944, 0x024946, 0x024948, 0x02494C, 0x02494E, 0x024952, 0x024954, 0x024958,
    0x02495A, 0x02495E, 0x024960, 0x024964, 0x02496A, 0x02496C, 0x02496E, 0x024972,
    0x024974, 0x024978, 0x02497E, 0x024982, 0x024984, 0x024988, 0x02498A, 0x02498E,
    0x024990, 0x024996, 0x024998, 0x02499C, 0x02499E, 0x0249A0, 0x0249A6, 0x0249A8,
    0x0249AA, 0x0249AC, 0x0249B0, 0x0249B2, 0x0249B6, 0x0249BA, 0x0249BE, 0x0249C4,
    0x0249C8, 0x0249CE, 0x0249D2, 0x0249D4, 0x0249D8, 0x0249DA, 0x0249DE, 0x0249E2,
    0x0249E6, 0x0249E8, 0x0249EC, 0x0249F2, 0x0249F4, 0x0249F6, 0x0249FA, 0x0249FE,
    0x024A04, 0x024A08, 0x024A0C, 0x024A12, 0x024A16, 0x024A1C, 0x024A20, 0x024A26,
    0x024A28, 0x024A2C, 0x024A2E, 0x024A32, 0x024A34, 0x024A36, 0x024A38, 0x024A3C,
    0x024A3E, 0x024A42, 0x024A46, 0x024A48, 0x024A4C, 0x024A50, 0x024A52, 0x024A54,
    0x024A5A, 0x024A60, 0x024A6A, 0x024A70, 0x024A76, 0x024A7A, 0x024A82, 0x024A8A,
    0x024A92, 0x024A9A, 0x024AA2, 0x024AAA, 0x024AAE, 0x024AB2, 0x024AB4, 0x024ABA,
    0x024AC0, 0x024ACA, 0x024AD2, 0x024AD6, 0x024ADA, 0x024AE0, 0x024AE2, 0x024AE8,
    0x024AEC, 0x024AEE, 0x024AF4, 0x024AFA, 0x024AFC, 0x024B02, 0x024B08, 0x024B0A,
    0x024B0E, 0x024B12, 0x024B14, 0x024B18, 0x024B1C, 0x024B24, 0x024B2C, 0x024B32,
    0x024B36, 0x024B3C, 0x024B40, 0x024B48, 0x024B4C, 0x024B52, 0x024B5A, 0x024B5E,
    0x024B60, 0x024B64, 0x024B66, 0x024B6A, 0x024B6C, 0x024B6E, 0x024B72, 0x024B74,
    0x024B76, 0x024B78, 0x024B7C, 0x024B7E, 0x024B84, 0x024B86, 0x024B88, 0x024B8A,
    0x024B8E, 0x024B90, 0x024B94, 0x024B96, 0x024B9C, 0x024BA2, 0x024BA6, 0x024BAA,
    0x024BAC, 0x024BB0, 0x024BB2, 0x024BB8, 0x024BBE, 0x024BC2, 0x024BC4, 0x024BC8,
    0x024BCE, 0x024BD2, 0x024BDA, 0x024BDE, 0x024BE6, 0x024BEE, 0x024BF2, 0x024BFA,
    0x024BFE, 0x024C06, 0x024C0C, 0x024C0E, 0x024C10, 0x024C12, 0x024C16, 0x024C1A,
    0x024C22, 0x024C26, 0x024C2E, 0x024C38, 0x024C40, 0x024C46, 0x024C4A, 0x024C4E,
    0x024C54, 0x024C56, 0x024C5C, 0x024C62, 0x024C64, 0x024C66, 0x024C6C, 0x024C6E,
    0x024C72, 0x024C74, 0x024C7C, 0x024C7E, 0x024C84, 0x024C8A, 0x024C8C, 0x024C8E,
    0x024C94, 0x024C96, 0x024C9A, 0x024C9C, 0x024CA4, 0x024CAE, 0x024CB4, 0x024CB8,
    0x024CBE, 0x024CC0, 0x024CC8, 0x024CCC, 0x024CD2};
const uint32_t master_hit_knockback_cases[] = {
    0x02579C, 0x0257A0, 0x0257A4, 0x0257A6, 0x0257AA, 0x0257AC, 0x0257B0, 0x0257B4,
    0x0257B6, 0x0257BC, 0x0257BE, 0x0257C0, 0x0257C2, 0x0257C8, 0x0257CE, 0x0257D2,
    0x0257D6, 0x0257DC, 0x0257E4};

}  // namespace

extern const qv_fn_desc master_hits_fns[] = {
    {"master_hits_process", 0x024894, 0x024CD2, 253, master_hits_process, master_hits_process_cases, std::size(master_hits_process_cases)},
    {"master_hit_knockback", 0x02579C, 0x0257E4, 19, master_hit_knockback, master_hit_knockback_cases, std::size(master_hit_knockback_cases)},
};
extern const uint32_t master_hits_fns_n = std::size(master_hits_fns);
