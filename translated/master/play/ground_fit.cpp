// The target record (shared offset word 0x900216) fitted to the ground when
// it is alive and on this side: four corner points around its position,
// turned by its heading, the stage map's value under each
// (master_map_cell_lookup, by address, with the point in the long 0x101780),
// and from them the record's height and two tilts in its entry of the work
// table 0x109800. The slope lookup is the own vehicle's (the word table at
// ROM 0x033818), repeated here.
#include <iterator>

#include "cpu68k/qv_kit.h"

namespace {

uint32_t master_ground_fit(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x029EBE)
    QV_AT(0x029EBE) SET_A(2, 0x904000);                                                              /*~ lea $904000,a2 */
    QV_AT(0x029EC4) SET_A(3, 0x109800);                                                              /*~ lea $109800,a3 */
    QV_AT(0x029ECA) SET_DW(4, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, 0x900216)));                  /*~ move.w $900216,d4 */
    // step: only a live record of this side
    QV_AT(0x029ED0) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 20, D(4), true)))); /*~ move.w 20(a2,d4.w),d0 */
    QV_AT(0x029ED4) SET_DW(0, qv_and<uint16_t>(c, uint16_t(6), DW(0)));                              /*~ andi.w #6,d0 */
    QV_AT(0x029ED8) QV_BCC(qv_cond(c, QV_CC_EQ), 0x029ED8, 0x02A0B2);                                /*~ beq.w $2A0B2 */
    QV_AT(0x029EDC) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 80, D(4), true)))); /*~ move.w 80(a2,d4.w),d0 */
    QV_AT(0x029EE0) qv_cmp<uint16_t>(c, qv_rd<uint16_t>(rt, 0x900222), DW(0));                       /*~ cmp.w $900222,d0 */
    QV_AT(0x029EE6) QV_BCC(qv_cond(c, QV_CC_NE), 0x029EE6, 0x02A0B2);                                /*~ bne.w $2A0B2 */
    // step: the direction of the negated heading, times 128
    QV_AT(0x029EEA) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 10, D(4), true)))); /*~ move.w 10(a2,d4.w),d0 */
    QV_AT(0x029EEE) SET_DW(5, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 0, D(4), true)))); /*~ move.w 0(a2,d4.w),d5 */
    QV_AT(0x029EF2) SET_DW(6, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 2, D(4), true)))); /*~ move.w 2(a2,d4.w),d6 */
    QV_AT(0x029EF6) SET_DW(0, qv_neg<uint16_t>(c, DW(0)));                                           /*~ neg.w d0 */
    QV_AT(0x029EF8) QV_JSR(0x029EF8, 0x029EFE, 0x02A220);                                            /*~ jsr $02A220 */
    QV_AT(0x029EFE) SET_DW(1, qv_move<uint16_t>(c, DW(0)));                                          /*~ move.w d0,d1 */
    QV_AT(0x029F00) SET_DW(2, qv_move<uint16_t>(c, DW(0)));                                          /*~ move.w d0,d2 */
    QV_AT(0x029F02) SET_DW(3, qv_move<uint16_t>(c, DW(0)));                                          /*~ move.w d0,d3 */
    QV_AT(0x029F04) SET_D(1, qv_muls(c, uint16_t(0x80), DW(1)));                                     /*~ muls #128,d1 */
    QV_AT(0x029F08) SET_D(1, qv_swap(c, D(1)));                                                      /*~ swap d1 */
    QV_AT(0x029F0A) SET_D(2, qv_muls(c, uint16_t(0x80), DW(2)));                                     /*~ muls #128,d2 */
    QV_AT(0x029F0E) SET_D(2, qv_swap(c, D(2)));                                                      /*~ swap d2 */
    QV_AT(0x029F10) qv_wr<uint16_t>(rt, 0x101A36, qv_move<uint16_t>(c, DW(1)));                      /*~ move.w d1,$101A36 */
    QV_AT(0x029F16) qv_wr<uint16_t>(rt, 0x101A3A, qv_move<uint16_t>(c, DW(2)));                      /*~ move.w d2,$101A3A */
    QV_AT(0x029F1C) SET_D(0, qv_swap(c, D(0)));                                                      /*~ swap d0 */
    QV_AT(0x029F1E) SET_DW(1, qv_move<uint16_t>(c, DW(0)));                                          /*~ move.w d0,d1 */
    QV_AT(0x029F20) SET_DW(2, qv_move<uint16_t>(c, DW(0)));                                          /*~ move.w d0,d2 */
    QV_AT(0x029F22) SET_DW(3, qv_move<uint16_t>(c, DW(0)));                                          /*~ move.w d0,d3 */
    QV_AT(0x029F24) SET_D(1, qv_muls(c, uint16_t(0x80), DW(1)));                                     /*~ muls #128,d1 */
    QV_AT(0x029F28) SET_D(1, qv_swap(c, D(1)));                                                      /*~ swap d1 */
    QV_AT(0x029F2A) SET_D(2, qv_muls(c, uint16_t(0x80), DW(2)));                                     /*~ muls #128,d2 */
    QV_AT(0x029F2E) SET_D(2, qv_swap(c, D(2)));                                                      /*~ swap d2 */
    QV_AT(0x029F30) qv_wr<uint16_t>(rt, 0x101A34, qv_move<uint16_t>(c, DW(1)));                      /*~ move.w d1,$101A34 */
    QV_AT(0x029F36) qv_wr<uint16_t>(rt, 0x101A38, qv_move<uint16_t>(c, DW(2)));                      /*~ move.w d2,$101A38 */
    // step: corner 1 and the map value under it
    QV_AT(0x029F3C) SET_DW(0, qv_move<uint16_t>(c, DW(6)));                                          /*~ move.w d6,d0 */
    QV_AT(0x029F3E) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, 0x101A3A), DW(0)));            /*~ sub.w $101A3A,d0 */
    QV_AT(0x029F44) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, 0x101A34), DW(0)));            /*~ sub.w $101A34,d0 */
    QV_AT(0x029F4A) qv_wr<uint16_t>(rt, qv_ea_idx(A(3), 18, D(4), true), qv_move<uint16_t>(c, DW(0))); /*~ move.w d0,18(a3,d4.w) */
    QV_AT(0x029F4E) SET_DW(0, qv_move<uint16_t>(c, DW(5)));                                          /*~ move.w d5,d0 */
    QV_AT(0x029F50) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, 0x101A36), DW(0)));            /*~ sub.w $101A36,d0 */
    QV_AT(0x029F56) SET_DW(0, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, 0x101A38), DW(0)));            /*~ add.w $101A38,d0 */
    QV_AT(0x029F5C) qv_wr<uint16_t>(rt, qv_ea_idx(A(3), 16, D(4), true), qv_move<uint16_t>(c, DW(0))); /*~ move.w d0,16(a3,d4.w) */
    QV_AT(0x029F60) qv_wr<uint32_t>(rt, 0x101780, qv_move<uint32_t>(c, qv_rd<uint32_t>(rt, qv_ea_idx(A(3), 16, D(4), true)))); /*~ move.l 16(a3,d4.w),$101780 */
    QV_AT(0x029F68) QV_JSR(0x029F68, 0x029F6E, 0x015754);                                            /*~ jsr $015754 */
    QV_AT(0x029F6E) qv_wr<uint16_t>(rt, qv_ea_idx(A(3), 20, D(4), true), qv_move<uint16_t>(c, DW(1))); /*~ move.w d1,20(a3,d4.w) */
    // step: corner 2 and the map value under it
    QV_AT(0x029F72) SET_DW(0, qv_move<uint16_t>(c, DW(6)));                                          /*~ move.w d6,d0 */
    QV_AT(0x029F74) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, 0x101A3A), DW(0)));            /*~ sub.w $101A3A,d0 */
    QV_AT(0x029F7A) SET_DW(0, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, 0x101A34), DW(0)));            /*~ add.w $101A34,d0 */
    QV_AT(0x029F80) qv_wr<uint16_t>(rt, qv_ea_idx(A(3), 24, D(4), true), qv_move<uint16_t>(c, DW(0))); /*~ move.w d0,24(a3,d4.w) */
    QV_AT(0x029F84) SET_DW(0, qv_move<uint16_t>(c, DW(5)));                                          /*~ move.w d5,d0 */
    QV_AT(0x029F86) SET_DW(0, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, 0x101A36), DW(0)));            /*~ add.w $101A36,d0 */
    QV_AT(0x029F8C) SET_DW(0, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, 0x101A38), DW(0)));            /*~ add.w $101A38,d0 */
    QV_AT(0x029F92) qv_wr<uint16_t>(rt, qv_ea_idx(A(3), 22, D(4), true), qv_move<uint16_t>(c, DW(0))); /*~ move.w d0,22(a3,d4.w) */
    QV_AT(0x029F96) qv_wr<uint32_t>(rt, 0x101780, qv_move<uint32_t>(c, qv_rd<uint32_t>(rt, qv_ea_idx(A(3), 22, D(4), true)))); /*~ move.l 22(a3,d4.w),$101780 */
    QV_AT(0x029F9E) QV_JSR(0x029F9E, 0x029FA4, 0x015754);                                            /*~ jsr $015754 */
    QV_AT(0x029FA4) qv_wr<uint16_t>(rt, qv_ea_idx(A(3), 26, D(4), true), qv_move<uint16_t>(c, DW(1))); /*~ move.w d1,26(a3,d4.w) */
    // step: corner 3 and the map value under it
    QV_AT(0x029FA8) SET_DW(0, qv_move<uint16_t>(c, DW(6)));                                          /*~ move.w d6,d0 */
    QV_AT(0x029FAA) SET_DW(0, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, 0x101A3A), DW(0)));            /*~ add.w $101A3A,d0 */
    QV_AT(0x029FB0) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, 0x101A34), DW(0)));            /*~ sub.w $101A34,d0 */
    QV_AT(0x029FB6) qv_wr<uint16_t>(rt, qv_ea_idx(A(3), 30, D(4), true), qv_move<uint16_t>(c, DW(0))); /*~ move.w d0,30(a3,d4.w) */
    QV_AT(0x029FBA) SET_DW(0, qv_move<uint16_t>(c, DW(5)));                                          /*~ move.w d5,d0 */
    QV_AT(0x029FBC) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, 0x101A36), DW(0)));            /*~ sub.w $101A36,d0 */
    QV_AT(0x029FC2) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, 0x101A38), DW(0)));            /*~ sub.w $101A38,d0 */
    QV_AT(0x029FC8) qv_wr<uint16_t>(rt, qv_ea_idx(A(3), 28, D(4), true), qv_move<uint16_t>(c, DW(0))); /*~ move.w d0,28(a3,d4.w) */
    QV_AT(0x029FCC) qv_wr<uint32_t>(rt, 0x101780, qv_move<uint32_t>(c, qv_rd<uint32_t>(rt, qv_ea_idx(A(3), 28, D(4), true)))); /*~ move.l 28(a3,d4.w),$101780 */
    QV_AT(0x029FD4) QV_JSR(0x029FD4, 0x029FDA, 0x015754);                                            /*~ jsr $015754 */
    QV_AT(0x029FDA) qv_wr<uint16_t>(rt, qv_ea_idx(A(3), 32, D(4), true), qv_move<uint16_t>(c, DW(1))); /*~ move.w d1,32(a3,d4.w) */
    // step: corner 4 and the map value under it
    QV_AT(0x029FDE) SET_DW(0, qv_move<uint16_t>(c, DW(6)));                                          /*~ move.w d6,d0 */
    QV_AT(0x029FE0) SET_DW(0, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, 0x101A3A), DW(0)));            /*~ add.w $101A3A,d0 */
    QV_AT(0x029FE6) SET_DW(0, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, 0x101A34), DW(0)));            /*~ add.w $101A34,d0 */
    QV_AT(0x029FEC) qv_wr<uint16_t>(rt, qv_ea_idx(A(3), 36, D(4), true), qv_move<uint16_t>(c, DW(0))); /*~ move.w d0,36(a3,d4.w) */
    QV_AT(0x029FF0) SET_DW(0, qv_move<uint16_t>(c, DW(5)));                                          /*~ move.w d5,d0 */
    QV_AT(0x029FF2) SET_DW(0, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, 0x101A36), DW(0)));            /*~ add.w $101A36,d0 */
    QV_AT(0x029FF8) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, 0x101A38), DW(0)));            /*~ sub.w $101A38,d0 */
    QV_AT(0x029FFE) qv_wr<uint16_t>(rt, qv_ea_idx(A(3), 34, D(4), true), qv_move<uint16_t>(c, DW(0))); /*~ move.w d0,34(a3,d4.w) */
    QV_AT(0x02A002) qv_wr<uint32_t>(rt, 0x101780, qv_move<uint32_t>(c, qv_rd<uint32_t>(rt, qv_ea_idx(A(3), 34, D(4), true)))); /*~ move.l 34(a3,d4.w),$101780 */
    QV_AT(0x02A00A) QV_JSR(0x02A00A, 0x02A010, 0x015754);                                            /*~ jsr $015754 */
    QV_AT(0x02A010) qv_wr<uint16_t>(rt, qv_ea_idx(A(3), 38, D(4), true), qv_move<uint16_t>(c, DW(1))); /*~ move.w d1,38(a3,d4.w) */
    // step: the height from the four values
    QV_AT(0x02A014) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(3), 26, D(4), true)))); /*~ move.w 26(a3,d4.w),d1 */
    QV_AT(0x02A018) SET_DW(1, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(3), 20, D(4), true)), DW(1))); /*~ add.w 20(a3,d4.w),d1 */
    QV_AT(0x02A01C) SET_DW(1, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(3), 38, D(4), true)), DW(1))); /*~ add.w 38(a3,d4.w),d1 */
    QV_AT(0x02A020) SET_DW(1, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(3), 32, D(4), true)), DW(1))); /*~ add.w 32(a3,d4.w),d1 */
    QV_AT(0x02A024) SET_DW(1, qv_asr<uint16_t>(c, DW(1), 2));                                        /*~ asr.w #2,d1 */
    QV_AT(0x02A026) SET_DW(1, qv_sub<uint16_t>(c, uint16_t(0x4B), DW(1)));                           /*~ subi.w #75,d1 */
    QV_AT(0x02A02A) qv_wr<uint16_t>(rt, qv_ea_idx(A(3), 0, D(4), true), qv_move<uint16_t>(c, DW(1))); /*~ move.w d1,0(a3,d4.w) */
    // step: first tilt
    QV_AT(0x02A02E) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(3), 26, D(4), true)))); /*~ move.w 26(a3,d4.w),d1 */
    QV_AT(0x02A032) SET_DW(1, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(3), 20, D(4), true)), DW(1))); /*~ add.w 20(a3,d4.w),d1 */
    QV_AT(0x02A036) SET_DW(1, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(3), 38, D(4), true)), DW(1))); /*~ sub.w 38(a3,d4.w),d1 */
    QV_AT(0x02A03A) SET_DW(1, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(3), 32, D(4), true)), DW(1))); /*~ sub.w 32(a3,d4.w),d1 */
    QV_AT(0x02A03E) SET_DB(0, qv_scc(c, QV_CC_PL));                                                  /*~ spl d0 */
    QV_AT(0x02A040) QV_BCC(qv_cond(c, QV_CC_PL), 0x02A040, 0x02A044);                                /*~ bpl.s $2A044 */
    QV_AT(0x02A042) SET_DW(1, qv_neg<uint16_t>(c, DW(1)));                                           /*~ neg.w d1 */
    QV_AT(0x02A044) SET_D(1, qv_mulu(c, uint16_t(0xC8), DW(1)));                                     /*~ mulu #200,d1 */
    QV_AT(0x02A048) SET_D(1, qv_lsr<uint32_t>(c, D(1), 6));                                          /*~ lsr.l #6,d1 */
    QV_AT(0x02A04A) qv_cmp<uint32_t>(c, uint32_t(0x640), D(1));                                      /*~ cmpi.l #1600,d1 */
    QV_AT(0x02A050) QV_BCC(qv_cond(c, QV_CC_CS), 0x02A050, 0x02A056);                                /*~ bcs.s $2A056 */
    QV_AT(0x02A052) SET_DW(1, qv_move<uint16_t>(c, uint16_t(0x640)));                                /*~ move.w #1600,d1 */
    QV_AT(0x02A056) SET_DW(1, qv_and<uint16_t>(c, uint16_t(0xFFFE), DW(1)));                         /*~ andi.w #$FFFE,d1 */
    QV_AT(0x02A05A) SET_A(0, 0x033818);                                                              /*~ lea $033818,a0 */
    QV_AT(0x02A060) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 0, D(1), true)))); /*~ move.w 0(a0,d1.w),d1 */
    QV_AT(0x02A064) qv_tst<uint8_t>(c, DB(0));                                                       /*~ tst.b d0 */
    QV_AT(0x02A066) QV_BCC(qv_cond(c, QV_CC_EQ), 0x02A066, 0x02A06A);                                /*~ beq.s $2A06A */
    QV_AT(0x02A068) SET_DW(1, qv_neg<uint16_t>(c, DW(1)));                                           /*~ neg.w d1 */
    QV_AT(0x02A06A) SET_DW(1, qv_asr<uint16_t>(c, DW(1), 2));                                        /*~ asr.w #2,d1 */
    QV_AT(0x02A06C) qv_wr<uint16_t>(rt, qv_ea_idx(A(3), 2, D(4), true), qv_move<uint16_t>(c, DW(1))); /*~ move.w d1,2(a3,d4.w) */
    // step: second tilt
    QV_AT(0x02A070) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(3), 20, D(4), true)))); /*~ move.w 20(a3,d4.w),d1 */
    QV_AT(0x02A074) SET_DW(1, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(3), 32, D(4), true)), DW(1))); /*~ add.w 32(a3,d4.w),d1 */
    QV_AT(0x02A078) SET_DW(1, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(3), 26, D(4), true)), DW(1))); /*~ sub.w 26(a3,d4.w),d1 */
    QV_AT(0x02A07C) SET_DW(1, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(3), 38, D(4), true)), DW(1))); /*~ sub.w 38(a3,d4.w),d1 */
    QV_AT(0x02A080) SET_DB(0, qv_scc(c, QV_CC_PL));                                                  /*~ spl d0 */
    QV_AT(0x02A082) QV_BCC(qv_cond(c, QV_CC_PL), 0x02A082, 0x02A086);                                /*~ bpl.s $2A086 */
    QV_AT(0x02A084) SET_DW(1, qv_neg<uint16_t>(c, DW(1)));                                           /*~ neg.w d1 */
    QV_AT(0x02A086) SET_D(1, qv_mulu(c, uint16_t(0xC8), DW(1)));                                     /*~ mulu #200,d1 */
    QV_AT(0x02A08A) SET_D(1, qv_lsr<uint32_t>(c, D(1), 6));                                          /*~ lsr.l #6,d1 */
    QV_AT(0x02A08C) qv_cmp<uint32_t>(c, uint32_t(0x640), D(1));                                      /*~ cmpi.l #1600,d1 */
    QV_AT(0x02A092) QV_BCC(qv_cond(c, QV_CC_CS), 0x02A092, 0x02A098);                                /*~ bcs.s $2A098 */
    QV_AT(0x02A094) SET_DW(1, qv_move<uint16_t>(c, uint16_t(0x640)));                                /*~ move.w #1600,d1 */
    QV_AT(0x02A098) SET_DW(1, qv_and<uint16_t>(c, uint16_t(0xFFFE), DW(1)));                         /*~ andi.w #$FFFE,d1 */
    QV_AT(0x02A09C) SET_A(0, 0x033818);                                                              /*~ lea $033818,a0 */
    QV_AT(0x02A0A2) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 0, D(1), true)))); /*~ move.w 0(a0,d1.w),d1 */
    QV_AT(0x02A0A6) qv_tst<uint8_t>(c, DB(0));                                                       /*~ tst.b d0 */
    QV_AT(0x02A0A8) QV_BCC(qv_cond(c, QV_CC_EQ), 0x02A0A8, 0x02A0AC);                                /*~ beq.s $2A0AC */
    QV_AT(0x02A0AA) SET_DW(1, qv_neg<uint16_t>(c, DW(1)));                                           /*~ neg.w d1 */
    QV_AT(0x02A0AC) SET_DW(1, qv_asr<uint16_t>(c, DW(1), 2));                                        /*~ asr.w #2,d1 */
    QV_AT(0x02A0AE) qv_wr<uint16_t>(rt, qv_ea_idx(A(3), 4, D(4), true), qv_move<uint16_t>(c, DW(1))); /*~ move.w d1,4(a3,d4.w) */
    QV_AT(0x02A0B2) QV_RTS(0x02A0B2);                                                                // rts
    QV_END(master_ground_fit)
}

const uint32_t master_ground_fit_cases[] = {
    0x029EBE, 0x029EC4, 0x029ECA, 0x029ED0, 0x029ED4, 0x029ED8, 0x029EDC, 0x029EE0,
    0x029EE6, 0x029EEA, 0x029EEE, 0x029EF2, 0x029EF6, 0x029EF8, 0x029EFE, 0x029F00,
    0x029F02, 0x029F04, 0x029F08, 0x029F0A, 0x029F0E, 0x029F10, 0x029F16, 0x029F1C,
    0x029F1E, 0x029F20, 0x029F22, 0x029F24, 0x029F28, 0x029F2A, 0x029F2E, 0x029F30,
    0x029F36, 0x029F3C, 0x029F3E, 0x029F44, 0x029F4A, 0x029F4E, 0x029F50, 0x029F56,
    0x029F5C, 0x029F60, 0x029F68, 0x029F6E, 0x029F72, 0x029F74, 0x029F7A, 0x029F80,
    0x029F84, 0x029F86, 0x029F8C, 0x029F92, 0x029F96, 0x029F9E, 0x029FA4, 0x029FA8,
    0x029FAA, 0x029FB0, 0x029FB6, 0x029FBA, 0x029FBC, 0x029FC2, 0x029FC8, 0x029FCC,
    0x029FD4, 0x029FDA, 0x029FDE, 0x029FE0, 0x029FE6, 0x029FEC, 0x029FF0, 0x029FF2,
    0x029FF8, 0x029FFE, 0x02A002, 0x02A00A, 0x02A010, 0x02A014, 0x02A018, 0x02A01C,
    0x02A020, 0x02A024, 0x02A026, 0x02A02A, 0x02A02E, 0x02A032, 0x02A036, 0x02A03A,
    0x02A03E, 0x02A040, 0x02A042, 0x02A044, 0x02A048, 0x02A04A, 0x02A050, 0x02A052,
    0x02A056, 0x02A05A, 0x02A060, 0x02A064, 0x02A066, 0x02A068, 0x02A06A, 0x02A06C,
    0x02A070, 0x02A074, 0x02A078, 0x02A07C, 0x02A080, 0x02A082, 0x02A084, 0x02A086,
    0x02A08A, 0x02A08C, 0x02A092, 0x02A094, 0x02A098, 0x02A09C, 0x02A0A2, 0x02A0A6,
    0x02A0A8, 0x02A0AA, 0x02A0AC, 0x02A0AE, 0x02A0B2};

}  // namespace

extern const qv_fn_desc master_ground_fit_fns[] = {
    {"master_ground_fit", 0x029EBE, 0x02A0B2, 125, master_ground_fit, master_ground_fit_cases, std::size(master_ground_fit_cases)},
};
extern const uint32_t master_ground_fit_fns_n = std::size(master_ground_fit_fns);
