// The collision pass of the own cabinet's eight shots (master_shots at
// 0x105800 + word 0x90020E) and the routines it calls, the counters, and the
// resets of the mirror records and the shots.
//
// master_shot_sweep: ends every flying shot that lies in a box of the
// stage's list (long 0x100918), meets a present arena object
// (master_shot_list_104600_test), has reached the ground
// (master_map_cell_lookup, by address), or hits an object record (height
// window 0-139, a table sum of the distances below the kind's size); a hit
// is counted, noted, bursts, damages and may end the record, or in
// single-target mode sets bit 2 of 0x100872. The hit record's mirror -114
// is set to 3 through A5 (0x107880, the mirror base of this pass), not
// through whatever A3 its caller leaves. Its tail from 0x025C10 is also run
// through the dispatcher from the shot map test's entry.
// master_mirror_reset runs on into master_shots_clear. The ROM data at
// 0x02603C-0x02611B is present as a data-stretch row that runs on into
// master_box_test_sized.
#include <iterator>

#include "cpu68k/exec68k.h"
#include "cpu68k/qv_kit.h"
#include "translated/master/play/box_test_128.h"
#include "translated/master/play/hit_counter.h"

namespace {

constexpr master_count_desc count_1009b2 = {0x026242, 0x1009B2};
constexpr master_count_desc count_1009b6 = {0x02622C, 0x1009B6};

// entry, first, last, instructions, end, the address after the last instruction
constexpr x68_stretch rows[] = {
    x68_row(0x02603C, 0x02603C, 0x02611A, 79, X68_RUNS_ON, 0x02611C),
};

}  // namespace
namespace {

uint32_t master_shot_sweep(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x025BC6)
    // step: pass 1, the stage's box list against every flying shot
    QV_AT(0x025BC6) SET_A(4, 0x105800);                                                              /*~ lea $105800,a4 */
    QV_AT(0x025BCC) SET_DW(4, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, 0x90020E)));                  /*~ move.w $90020E,d4 */
    QV_AT(0x025BD2) SET_DW(7, qv_move<uint16_t>(c, uint16_t(7)));                                    /*~ move.w #7,d7 */
    QV_AT(0x025BD6) qv_tst<uint8_t>(c, qv_rd<uint8_t>(rt, qv_ea_idx(A(4), 6, D(4), true)));          /*~ tst.b 6(a4,d4.w) */
    QV_AT(0x025BDA) QV_BCC(qv_cond(c, QV_CC_EQ), 0x025BDA, 0x025C08);                                /*~ beq.s $25C08 */
    QV_AT(0x025BDC) qv_wr<uint8_t>(rt, 0x100992, qv_clr<uint8_t>(c));                                /*~ clr.b $100992 */
    QV_AT(0x025BE2) SET_A(1, qv_rd<uint32_t>(rt, 0x100918));                                         /*~ movea.l $100918,a1 */
    QV_AT(0x025BE8) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1))));                      /*~ move.w (a1),d0 */
    QV_AT(0x025BEA) QV_BCC(qv_cond(c, QV_CC_EQ), 0x025BEA, 0x025C08);                                /*~ beq.w $25C08 */
    QV_AT(0x025BEE) QV_JSR(0x025BEE, 0x025BF2, 0x02611C);                                            /*~ bsr.w $02611C */
    QV_AT(0x025BF2) qv_tst<uint8_t>(c, qv_rd<uint8_t>(rt, 0x100992));                                /*~ tst.b $100992 */
    QV_AT(0x025BF8) QV_BCC(qv_cond(c, QV_CC_NE), 0x025BF8, 0x025C00);                                /*~ bne.s $25C00 */
    QV_AT(0x025BFA) SET_A(1, qv_ea_disp(A(1), 8));                                                   /*~ lea 8(a1),a1 */
    QV_AT(0x025BFE) QV_GOTO(0x025BFE, 0x025BE8);                                                     /*~ bra.s $25BE8 */
    QV_AT(0x025C00) qv_wr<uint8_t>(rt, qv_ea_idx(A(4), 6, D(4), true), qv_clr<uint8_t>(c));          /*~ clr.b 6(a4,d4.w) */
    QV_AT(0x025C04) QV_JSR(0x025C04, 0x025C08, 0x02602C);                                            /*~ bsr.w $02602C */
    QV_AT(0x025C08) SET_DW(4, qv_add<uint16_t>(c, uint16_t(0x20), DW(4)));                           /*~ addi.w #32,d4 */
    QV_AT(0x025C0C) QV_DBCC(QV_CC_F, 7, 0x025C0C, 0x025BD6);                                         /*~ dbra d7,$25BD6 */
    QV_AT(0x025C10) QV_JSR(0x025C10, 0x025C14, 0x0262F8);                                            /*~ bsr.w $0262F8 */
    // step: pass 2, the ground under every flying shot
    QV_AT(0x025C14) SET_A(4, 0x105800);                                                              /*~ lea $105800,a4 */
    QV_AT(0x025C1A) SET_DW(4, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, 0x90020E)));                  /*~ move.w $90020E,d4 */
    QV_AT(0x025C20) SET_DW(7, qv_move<uint16_t>(c, uint16_t(7)));                                    /*~ move.w #7,d7 */
    QV_AT(0x025C24) qv_tst<uint8_t>(c, qv_rd<uint8_t>(rt, qv_ea_idx(A(4), 6, D(4), true)));          /*~ tst.b 6(a4,d4.w) */
    QV_AT(0x025C28) QV_BCC(qv_cond(c, QV_CC_EQ), 0x025C28, 0x025C50);                                /*~ beq.s $25C50 */
    QV_AT(0x025C2A) qv_wr<uint16_t>(rt, 0x101780, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(4), 0, D(4), true)))); /*~ move.w 0(a4,d4.w),$101780 */
    QV_AT(0x025C32) qv_wr<uint16_t>(rt, 0x101782, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(4), 2, D(4), true)))); /*~ move.w 2(a4,d4.w),$101782 */
    QV_AT(0x025C3A) QV_JSR(0x025C3A, 0x025C40, 0x015754);                                            /*~ jsr $015754 */
    QV_AT(0x025C40) SET_DW(1, qv_neg<uint16_t>(c, DW(1)));                                           /*~ neg.w d1 */
    QV_AT(0x025C42) qv_cmp<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(4), 10, D(4), true)), DW(1)); /*~ cmp.w 10(a4,d4.w),d1 */
    QV_AT(0x025C46) QV_BCC(qv_cond(c, QV_CC_CS), 0x025C46, 0x025C50);                                /*~ bcs.s $25C50 */
    QV_AT(0x025C48) qv_wr<uint8_t>(rt, qv_ea_idx(A(4), 6, D(4), true), qv_clr<uint8_t>(c));          /*~ clr.b 6(a4,d4.w) */
    QV_AT(0x025C4C) QV_JSR(0x025C4C, 0x025C50, 0x02602C);                                            /*~ bsr.w $02602C */
    QV_AT(0x025C50) SET_DW(4, qv_add<uint16_t>(c, uint16_t(0x20), DW(4)));                           /*~ addi.w #32,d4 */
    QV_AT(0x025C54) QV_DBCC(QV_CC_F, 7, 0x025C54, 0x025C24);                                         /*~ dbra d7,$25C24 */
    // step: pass 3, the object records against every flying shot
    QV_AT(0x025C58) SET_A(2, 0x904000);                                                              /*~ lea $904000,a2 */
    QV_AT(0x025C5E) SET_A(5, 0x107880);                                                              /*~ lea $107880,a5 */
    QV_AT(0x025C64) SET_A(4, 0x105800);                                                              /*~ lea $105800,a4 */
    QV_AT(0x025C6A) SET_DW(7, qv_move<uint16_t>(c, uint16_t(7)));                                    /*~ move.w #7,d7 */
    QV_AT(0x025C6E) SET_DW(5, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, 0x90020E)));                  /*~ move.w $90020E,d5 */
    QV_AT(0x025C74) qv_tst<uint8_t>(c, qv_rd<uint8_t>(rt, qv_ea_idx(A(4), 6, D(5), true)));          /*~ tst.b 6(a4,d5.w) */
    QV_AT(0x025C78) QV_BCC(qv_cond(c, QV_CC_EQ), 0x025C78, 0x025D6A);                                /*~ beq.w $25D6A */
    QV_AT(0x025C7C) SET_DW(2, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(4), 0, D(5), true)))); /*~ move.w 0(a4,d5.w),d2 */
    QV_AT(0x025C80) SET_DW(3, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(4), 2, D(5), true)))); /*~ move.w 2(a4,d5.w),d3 */
    QV_AT(0x025C84) qv_tst<uint16_t>(c, qv_rd<uint16_t>(rt, 0x902012));                              /*~ tst.w $902012 */
    QV_AT(0x025C8A) QV_BCC(qv_cond(c, QV_CC_NE), 0x025C8A, 0x025C9C);                                /*~ bne.s $25C9C */
    QV_AT(0x025C8C) SET_DW(4, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, 0x900A10)));                  /*~ move.w $900A10,d4 */
    QV_AT(0x025C92) SET_DW(6, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, 0x900A00)));                  /*~ move.w $900A00,d6 */
    QV_AT(0x025C98) QV_GOTO(0x025C98, 0x025CA4);                                                     /*~ bra.w $25CA4 */
    QV_AT(0x025C9C) SET_DW(4, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, 0x900216)));                  /*~ move.w $900216,d4 */
    QV_AT(0x025CA2) SET_D(6, qv_moveq(c, 0));                                                        /*~ moveq #0,d6 */
    QV_AT(0x025CA4) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 20, D(4), true)))); /*~ move.w 20(a2,d4.w),d0 */
    QV_AT(0x025CA8) SET_DW(0, qv_and<uint16_t>(c, uint16_t(6), DW(0)));                              /*~ andi.w #6,d0 */
    QV_AT(0x025CAC) QV_BCC(qv_cond(c, QV_CC_EQ), 0x025CAC, 0x025D62);                                /*~ beq.w $25D62 */
    QV_AT(0x025CB0) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 80, D(4), true)))); /*~ move.w 80(a2,d4.w),d0 */
    QV_AT(0x025CB4) qv_cmp<uint16_t>(c, qv_rd<uint16_t>(rt, 0x900222), DW(0));                       /*~ cmp.w $900222,d0 */
    QV_AT(0x025CBA) QV_BCC(qv_cond(c, QV_CC_NE), 0x025CBA, 0x025D62);                                /*~ bne.w $25D62 */
    QV_AT(0x025CBE) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(4), 10, D(5), true)))); /*~ move.w 10(a4,d5.w),d0 */
    QV_AT(0x025CC2) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 8, D(4), true)), DW(0))); /*~ sub.w 8(a2,d4.w),d0 */
    QV_AT(0x025CC6) QV_BCC(qv_cond(c, QV_CC_MI), 0x025CC6, 0x025D62);                                /*~ bmi.w $25D62 */
    QV_AT(0x025CCA) qv_cmp<uint16_t>(c, uint16_t(0x8C), DW(0));                                      /*~ cmpi.w #140,d0 */
    QV_AT(0x025CCE) QV_BCC(qv_cond(c, QV_CC_CC), 0x025CCE, 0x025D62);                                /*~ bcc.w $25D62 */
    QV_AT(0x025CD2) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 0, D(4), true)))); /*~ move.w 0(a2,d4.w),d0 */
    QV_AT(0x025CD6) SET_DW(0, qv_sub<uint16_t>(c, DW(2), DW(0)));                                    /*~ sub.w d2,d0 */
    QV_AT(0x025CD8) QV_BCC(qv_cond(c, QV_CC_PL), 0x025CD8, 0x025CDC);                                /*~ bpl.s $25CDC */
    QV_AT(0x025CDA) SET_DW(0, qv_neg<uint16_t>(c, DW(0)));                                           /*~ neg.w d0 */
    QV_AT(0x025CDC) qv_cmp<uint16_t>(c, uint16_t(0xA0), DW(0));                                      /*~ cmpi.w #160,d0 */
    QV_AT(0x025CE0) QV_BCC(qv_cond(c, QV_CC_CC), 0x025CE0, 0x025D62);                                /*~ bcc.w $25D62 */
    QV_AT(0x025CE4) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 2, D(4), true)))); /*~ move.w 2(a2,d4.w),d1 */
    QV_AT(0x025CE8) SET_DW(1, qv_sub<uint16_t>(c, DW(3), DW(1)));                                    /*~ sub.w d3,d1 */
    QV_AT(0x025CEA) QV_BCC(qv_cond(c, QV_CC_PL), 0x025CEA, 0x025CEE);                                /*~ bpl.s $25CEE */
    QV_AT(0x025CEC) SET_DW(1, qv_neg<uint16_t>(c, DW(1)));                                           /*~ neg.w d1 */
    QV_AT(0x025CEE) qv_cmp<uint16_t>(c, uint16_t(0xA0), DW(1));                                      /*~ cmpi.w #160,d1 */
    QV_AT(0x025CF2) QV_BCC(qv_cond(c, QV_CC_CC), 0x025CF2, 0x025D62);                                /*~ bcc.w $25D62 */
    QV_AT(0x025CF6) SET_A(0, 0x025F76);                                                              /*~ lea $025F76(pc),a0 */
    QV_AT(0x025CFA) ;                                                                                /*~ nop */
    QV_AT(0x025CFC) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                                    /*~ add.w d0,d0 */
    QV_AT(0x025CFE) SET_DW(0, qv_and<uint16_t>(c, uint16_t(0x1FE), DW(0)));                          /*~ andi.w #$1FE,d0 */
    QV_AT(0x025D02) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(0x025D76, 0, D(0), true)))); /*~ move.w $025D76(pc,d0.w),d0 */
    QV_AT(0x025D06) SET_DW(1, qv_add<uint16_t>(c, DW(1), DW(1)));                                    /*~ add.w d1,d1 */
    QV_AT(0x025D08) SET_DW(1, qv_and<uint16_t>(c, uint16_t(0x1FE), DW(1)));                          /*~ andi.w #$1FE,d1 */
    QV_AT(0x025D0C) SET_DW(0, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(0x025D76, 0, D(1), true)), DW(0))); /*~ add.w $025D76(pc,d1.w),d0 */
    QV_AT(0x025D10) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 38, D(4), true)))); /*~ move.w 38(a2,d4.w),d1 */
    QV_AT(0x025D14) SET_DW(1, qv_add<uint16_t>(c, DW(1), DW(1)));                                    /*~ add.w d1,d1 */
    QV_AT(0x025D16) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 0, D(1), true)))); /*~ move.w 0(a0,d1.w),d1 */
    QV_AT(0x025D1A) qv_cmp<uint16_t>(c, DW(1), DW(0));                                               /*~ cmp.w d1,d0 */
    QV_AT(0x025D1C) QV_BCC(qv_cond(c, QV_CC_CC), 0x025D1C, 0x025D62);                                /*~ bcc.w $25D62 */
    // step: a hit: counted; damage, burst and maybe the end of the record, or the single-target note
    QV_AT(0x025D20) QV_JSR(0x025D20, 0x025D24, 0x026242);                                            /*~ bsr.w $026242 */
    QV_AT(0x025D24) qv_tst<uint16_t>(c, qv_rd<uint16_t>(rt, 0x902012));                              /*~ tst.w $902012 */
    QV_AT(0x025D2A) QV_BCC(qv_cond(c, QV_CC_NE), 0x025D2A, 0x025D44);                                /*~ bne.s $25D44 */
    QV_AT(0x025D2C) QV_JSR(0x025D2C, 0x025D30, 0x025F8A);                                            /*~ bsr.w $025F8A */
    QV_AT(0x025D30) QV_JSR(0x025D30, 0x025D34, 0x02618C);                                            /*~ bsr.w $02618C */
    QV_AT(0x025D34) QV_JSR(0x025D34, 0x025D38, 0x029E2C);                                            /*~ bsr.w $029E2C */
    QV_AT(0x025D38) qv_tst<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 34, D(4), true)));       /*~ tst.w 34(a2,d4.w) */
    QV_AT(0x025D3C) QV_BCC(qv_cond(c, QV_CC_PL), 0x025D3C, 0x025D50);                                /*~ bpl.s $25D50 */
    QV_AT(0x025D3E) QV_JSR(0x025D3E, 0x025D42, 0x025F9A);                                            /*~ bsr.w $025F9A */
    QV_AT(0x025D42) QV_GOTO(0x025D42, 0x025D50);                                                     /*~ bra.s $25D50 */
    QV_AT(0x025D44) qv_wr<uint16_t>(rt, 0x100872, qv_or<uint16_t>(c, uint16_t(4), qv_rd<uint16_t>(rt, 0x100872))); /*~ ori.w #4,$100872 */
    QV_AT(0x025D4C) QV_JSR(0x025D4C, 0x025D50, 0x02618C);                                            /*~ bsr.w $02618C */
    // step: the hit record's mirror -114 = 3 (through A5, the mirror base of this pass); the shot ends
    QV_AT(0x025D50) SET_D(0, qv_moveq(c, 3));                                                        /*~ moveq #3,d0 */
    QV_AT(0x025D52) qv_wr<uint16_t>(rt, qv_ea_idx(A(5), -114, D(4), true), qv_move<uint16_t>(c, DW(0))); /*~ move.w d0,-114(a5,d4.w) */
    QV_AT(0x025D56) qv_wr<uint8_t>(rt, qv_ea_idx(A(4), 6, D(5), true), qv_clr<uint8_t>(c));          /*~ clr.b 6(a4,d5.w) */
    QV_AT(0x025D5A) QV_JSR(0x025D5A, 0x025D5E, 0x02602C);                                            /*~ bsr.w $02602C */
    QV_AT(0x025D5E) QV_GOTO(0x025D5E, 0x025D6A);                                                     /*~ bra.w $25D6A */
    QV_AT(0x025D62) SET_DW(4, qv_add<uint16_t>(c, uint16_t(0x100), DW(4)));                          /*~ addi.w #$100,d4 */
    QV_AT(0x025D66) QV_DBCC(QV_CC_F, 6, 0x025D66, 0x025CA4);                                         /*~ dbra d6,$25CA4 */
    QV_AT(0x025D6A) SET_DW(5, qv_add<uint16_t>(c, uint16_t(0x20), DW(5)));                           /*~ addi.w #32,d5 */
    QV_AT(0x025D6E) QV_DBCC(QV_CC_F, 7, 0x025D6E, 0x025C74);                                         /*~ dbra d7,$25C74 */
    QV_AT(0x025D72) QV_GOTO(0x025D72, 0x025FBC);                                                     /*~ bra.w $25FBC */
    QV_AT(0x025FBC) QV_RTS(0x025FBC);                                                                // rts
    QV_END(master_shot_sweep)
}

uint32_t master_last_hit_set(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x025F8A)
    QV_AT(0x025F8A) qv_wr<uint16_t>(rt, 0x1009D8, qv_move<uint16_t>(c, DW(4)));                      /*~ move.w d4,$1009D8 */
    QV_AT(0x025F90) qv_wr<uint16_t>(rt, 0x1009DA, qv_move<uint16_t>(c, uint16_t(0x3C)));             /*~ move.w #60,$1009DA */
    QV_AT(0x025F98) QV_RTS(0x025F98);                                                                // rts
    QV_END(master_last_hit_set)
}

uint32_t master_record_destroyed(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x025F9A)
    QV_AT(0x025F9A) qv_wr<uint16_t>(rt, 0x102028, qv_move<uint16_t>(c, uint16_t(1)));                /*~ move.w #1,$102028 */
    QV_AT(0x025FA2) QV_JSR(0x025FA2, 0x025FA6, 0x0261CE);                                            /*~ bsr.w $0261CE */
    QV_AT(0x025FA6) qv_wr<uint16_t>(rt, qv_ea_idx(A(2), 20, D(4), true), qv_move<uint16_t>(c, uint16_t(0x4E))); /*~ move.w #78,20(a2,d4.w) */
    QV_AT(0x025FAC) qv_cmp<uint16_t>(c, uint16_t(9), qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 38, D(4), true))); /*~ cmpi.w #9,38(a2,d4.w) */
    QV_AT(0x025FB2) QV_BCC(qv_cond(c, QV_CC_CS), 0x025FB2, 0x025FBA);                                /*~ bcs.s $25FBA */
    QV_AT(0x025FB4) qv_wr<uint16_t>(rt, qv_ea_idx(A(2), 20, D(4), true), qv_move<uint16_t>(c, uint16_t(0x40))); /*~ move.w #64,20(a2,d4.w) */
    QV_AT(0x025FBA) QV_RTS(0x025FBA);                                                                // rts
    QV_END(master_record_destroyed)
}

uint32_t master_mirror_reset(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x025FBE)
    QV_AT(0x025FBE) SET_A(3, 0x107880);                                                              /*~ lea $107880,a3 */
    QV_AT(0x025FC4) SET_DW(4, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, 0x900A10)));                  /*~ move.w $900A10,d4 */
    QV_AT(0x025FCA) SET_DW(7, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, 0x900A00)));                  /*~ move.w $900A00,d7 */
    QV_AT(0x025FD0) qv_wr<uint16_t>(rt, qv_ea_idx(A(3), 90, D(4), true), qv_move<uint16_t>(c, uint16_t(0))); /*~ move.w #0,90(a3,d4.w) */
    QV_AT(0x025FD6) qv_wr<uint16_t>(rt, qv_ea_idx(A(3), 92, D(4), true), qv_move<uint16_t>(c, uint16_t(0))); /*~ move.w #0,92(a3,d4.w) */
    QV_AT(0x025FDC) qv_wr<uint16_t>(rt, qv_ea_idx(A(3), 80, D(4), true), qv_move<uint16_t>(c, uint16_t(0x1000))); /*~ move.w #$1000,80(a3,d4.w) */
    QV_AT(0x025FE2) qv_wr<uint16_t>(rt, qv_ea_idx(A(3), 94, D(4), true), qv_move<uint16_t>(c, uint16_t(0))); /*~ move.w #0,94(a3,d4.w) */
    QV_AT(0x025FE8) SET_DW(4, qv_add<uint16_t>(c, uint16_t(0x100), DW(4)));                          /*~ addi.w #$100,d4 */
    QV_AT(0x025FEC) QV_DBCC(QV_CC_F, 7, 0x025FEC, 0x025FD0);                                         /*~ dbra d7,$25FD0 */
    QV_FALL(0x025FF0);                                                                               // runs on into master_shots_clear
    QV_END(master_mirror_reset)
}

uint32_t master_shots_clear(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x025FF0)
    QV_AT(0x025FF0) SET_D(0, qv_moveq(c, 0));                                                        /*~ moveq #0,d0 */
    QV_AT(0x025FF2) SET_A(4, 0x105800);                                                              /*~ lea $105800,a4 */
    QV_AT(0x025FF8) SET_DW(7, qv_move<uint16_t>(c, uint16_t(0xFF)));                                 /*~ move.w #255,d7 */
    QV_AT(0x025FFC) qv_wr<uint16_t>(rt, qv_ea_disp(A(4), 6), qv_move<uint16_t>(c, DW(0)));           /*~ move.w d0,6(a4) */
    QV_AT(0x026000) qv_wr<uint16_t>(rt, qv_ea_disp(A(4), 8), qv_move<uint16_t>(c, DW(0)));           /*~ move.w d0,8(a4) */
    QV_AT(0x026004) qv_wr<uint16_t>(rt, A(4), qv_move<uint16_t>(c, DW(0)));                          /*~ move.w d0,(a4) */
    QV_AT(0x026006) SET_A(4, qv_ea_disp(A(4), 32));                                                  /*~ lea 32(a4),a4 */
    QV_AT(0x02600A) QV_DBCC(QV_CC_F, 7, 0x02600A, 0x025FFC);                                         /*~ dbra d7,$25FFC */
    QV_AT(0x02600E) QV_RTS(0x02600E);                                                                // rts
    QV_END(master_shots_clear)
}

uint32_t master_mirror_clear94(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x026010)
    QV_AT(0x026010) QV_JSR(0x026010, 0x026014, 0x025FF0);                                            /*~ bsr.w $025FF0 */
    QV_AT(0x026014) SET_D(0, qv_moveq(c, 0));                                                        /*~ moveq #0,d0 */
    QV_AT(0x026016) SET_A(2, 0x1078DE);                                                              /*~ lea $1078DE,a2 */
    QV_AT(0x02601C) SET_DW(7, qv_move<uint16_t>(c, uint16_t(7)));                                    /*~ move.w #7,d7 */
    QV_AT(0x026020) qv_wr<uint16_t>(rt, A(2), qv_move<uint16_t>(c, DW(0)));                          /*~ move.w d0,(a2) */
    QV_AT(0x026022) SET_A(2, qv_ea_disp(A(2), 256));                                                 /*~ lea 256(a2),a2 */
    QV_AT(0x026026) QV_DBCC(QV_CC_F, 7, 0x026026, 0x026020);                                         /*~ dbra d7,$26020 */
    QV_AT(0x02602A) QV_RTS(0x02602A);                                                                // rts
    QV_END(master_mirror_clear94)
}

uint32_t master_box_test_sized(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x02611C)
    // step: the box's far corner and its full sizes
    QV_AT(0x02611C) SET_DW(3, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_disp(A(1), 4))));       /*~ move.w 4(a1),d3 */
    QV_AT(0x026120) SET_DW(2, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1))));                      /*~ move.w (a1),d2 */
    QV_AT(0x026122) SET_DW(2, qv_add<uint16_t>(c, DW(3), DW(2)));                                    /*~ add.w d3,d2 */
    QV_AT(0x026124) SET_DW(3, qv_add<uint16_t>(c, DW(3), DW(3)));                                    /*~ add.w d3,d3 */
    QV_AT(0x026126) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_disp(A(1), 6))));       /*~ move.w 6(a1),d1 */
    QV_AT(0x02612A) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_disp(A(1), 2))));       /*~ move.w 2(a1),d0 */
    QV_AT(0x02612E) SET_DW(0, qv_add<uint16_t>(c, DW(1), DW(0)));                                    /*~ add.w d1,d0 */
    QV_AT(0x026130) SET_DW(1, qv_add<uint16_t>(c, DW(1), DW(1)));                                    /*~ add.w d1,d1 */
    // step: z by the sign of the difference, x by its borrow
    QV_AT(0x026132) SET_DW(5, qv_move<uint16_t>(c, DW(0)));                                          /*~ move.w d0,d5 */
    QV_AT(0x026134) SET_DW(5, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(4), 2, D(4), true)), DW(5))); /*~ sub.w 2(a4,d4.w),d5 */
    QV_AT(0x026138) QV_BCC(qv_cond(c, QV_CC_MI), 0x026138, 0x02613E);                                /*~ bmi.s $2613E */
    QV_AT(0x02613A) qv_cmp<uint16_t>(c, DW(1), DW(5));                                               /*~ cmp.w d1,d5 */
    QV_AT(0x02613C) QV_BCC(qv_cond(c, QV_CC_CS), 0x02613C, 0x026140);                                /*~ bcs.s $26140 */
    QV_AT(0x02613E) QV_RTS(0x02613E);                                                                // rts
    QV_AT(0x026140) SET_DW(5, qv_move<uint16_t>(c, DW(2)));                                          /*~ move.w d2,d5 */
    QV_AT(0x026142) SET_DW(5, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(4), 0, D(4), true)), DW(5))); /*~ sub.w 0(a4,d4.w),d5 */
    QV_AT(0x026146) QV_BCC(qv_cond(c, QV_CC_CS), 0x026146, 0x026152);                                /*~ bcs.s $26152 */
    QV_AT(0x026148) qv_cmp<uint16_t>(c, DW(3), DW(5));                                               /*~ cmp.w d3,d5 */
    QV_AT(0x02614A) QV_BCC(qv_cond(c, QV_CC_CC), 0x02614A, 0x026152);                                /*~ bcc.s $26152 */
    QV_AT(0x02614C) qv_wr<uint8_t>(rt, 0x100992, qv_scc(c, QV_CC_T));                                /*~ st $100992 */
    QV_AT(0x026152) QV_RTS(0x026152);                                                                // rts
    QV_END(master_box_test_sized)
}

uint32_t master_hit_burst_add(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x02618C)
    QV_AT(0x02618C) qv_wr<uint16_t>(rt, 0x906D28, qv_move<uint16_t>(c, uint16_t(1)));                /*~ move.w #1,$906D28 */
    QV_AT(0x026194) SET_A(1, 0x103840);                                                              /*~ lea $103840,a1 */
    QV_AT(0x02619A) SET_D(0, qv_moveq(c, 0));                                                        /*~ moveq #0,d0 */
    QV_AT(0x02619C) SET_DW(3, qv_move<uint16_t>(c, uint16_t(7)));                                    /*~ move.w #7,d3 */
    QV_AT(0x0261A0) qv_tst<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(1), 6, D(0), true)));        /*~ tst.w 6(a1,d0.w) */
    QV_AT(0x0261A4) QV_BCC(qv_cond(c, QV_CC_NE), 0x0261A4, 0x0261C4);                                /*~ bne.w $261C4 */
    QV_AT(0x0261A8) qv_wr<uint16_t>(rt, qv_ea_idx(A(1), 0, D(0), true), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 0, D(4), true)))); /*~ move.w 0(a2,d4.w),0(a1,d0.w) */
    QV_AT(0x0261AE) qv_wr<uint16_t>(rt, qv_ea_idx(A(1), 4, D(0), true), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 2, D(4), true)))); /*~ move.w 2(a2,d4.w),4(a1,d0.w) */
    QV_AT(0x0261B4) qv_wr<uint16_t>(rt, qv_ea_idx(A(1), 2, D(0), true), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 8, D(4), true)))); /*~ move.w 8(a2,d4.w),2(a1,d0.w) */
    QV_AT(0x0261BA) qv_wr<uint16_t>(rt, qv_ea_idx(A(1), 6, D(0), true), qv_move<uint16_t>(c, uint16_t(0x4B))); /*~ move.w #75,6(a1,d0.w) */
    QV_AT(0x0261C0) QV_GOTO(0x0261C0, 0x0261CC);                                                     /*~ bra.w $261CC */
    QV_AT(0x0261C4) SET_DW(0, qv_add<uint16_t>(c, uint16_t(0x10), DW(0)));                           /*~ addi.w #16,d0 */
    QV_AT(0x0261C8) QV_DBCC(QV_CC_F, 3, 0x0261C8, 0x0261A0);                                         /*~ dbra d3,$261A0 */
    QV_AT(0x0261CC) QV_RTS(0x0261CC);                                                                // rts
    QV_END(master_hit_burst_add)
}

uint32_t master_hit_marks_add_b(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x0261CE)
    // step: the first free of the two mark records
    QV_AT(0x0261CE) SET_A(1, 0x103800);                                                              /*~ lea $103800,a1 */
    QV_AT(0x0261D4) SET_D(0, qv_moveq(c, 0));                                                        /*~ moveq #0,d0 */
    QV_AT(0x0261D6) qv_tst<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_disp(A(1), 6)));                   /*~ tst.w 6(a1) */
    QV_AT(0x0261DA) QV_BCC(qv_cond(c, QV_CC_EQ), 0x0261DA, 0x0261EA);                                /*~ beq.w $261EA */
    QV_AT(0x0261DE) SET_DW(0, qv_move<uint16_t>(c, uint16_t(0x10)));                                 /*~ move.w #16,d0 */
    QV_AT(0x0261E2) qv_tst<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_disp(A(1), 22)));                  /*~ tst.w 22(a1) */
    QV_AT(0x0261E6) QV_BCC(qv_cond(c, QV_CC_NE), 0x0261E6, 0x026202);                                /*~ bne.w $26202 */
    QV_AT(0x0261EA) qv_wr<uint16_t>(rt, qv_ea_idx(A(1), 0, D(0), true), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 0, D(4), true)))); /*~ move.w 0(a2,d4.w),0(a1,d0.w) */
    QV_AT(0x0261F0) qv_wr<uint16_t>(rt, qv_ea_idx(A(1), 4, D(0), true), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 2, D(4), true)))); /*~ move.w 2(a2,d4.w),4(a1,d0.w) */
    QV_AT(0x0261F6) qv_wr<uint16_t>(rt, qv_ea_idx(A(1), 2, D(0), true), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 8, D(4), true)))); /*~ move.w 8(a2,d4.w),2(a1,d0.w) */
    QV_AT(0x0261FC) qv_wr<uint16_t>(rt, qv_ea_idx(A(1), 6, D(0), true), qv_move<uint16_t>(c, uint16_t(0x96))); /*~ move.w #150,6(a1,d0.w) */
    // step: the first free of the four slave markers
    QV_AT(0x026202) SET_A(1, 0x900F00);                                                              /*~ lea $900F00,a1 */
    QV_AT(0x026208) SET_D(0, qv_moveq(c, 0));                                                        /*~ moveq #0,d0 */
    QV_AT(0x02620A) qv_tst<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(1), 2, D(0), true)));        /*~ tst.w 2(a1,d0.w) */
    QV_AT(0x02620E) QV_BCC(qv_cond(c, QV_CC_EQ), 0x02620E, 0x026220);                                /*~ beq.w $26220 */
    QV_AT(0x026212) SET_DW(0, qv_add<uint16_t>(c, uint16_t(8), DW(0)));                              /*~ addi.w #8,d0 */
    QV_AT(0x026216) qv_cmp<uint16_t>(c, uint16_t(0x20), DW(0));                                      /*~ cmpi.w #32,d0 */
    QV_AT(0x02621A) QV_BCC(qv_cond(c, QV_CC_CS), 0x02621A, 0x02620A);                                /*~ bcs.w $2620A */
    QV_AT(0x02621E) QV_RTS(0x02621E);                                                                // rts
    QV_AT(0x026220) qv_wr<uint16_t>(rt, qv_ea_idx(A(1), 0, D(0), true), qv_move<uint16_t>(c, DW(4))); /*~ move.w d4,0(a1,d0.w) */
    QV_AT(0x026224) qv_wr<uint16_t>(rt, qv_ea_idx(A(1), 2, D(0), true), qv_move<uint16_t>(c, uint16_t(0x2E))); /*~ move.w #46,2(a1,d0.w) */
    QV_AT(0x02622A) QV_RTS(0x02622A);                                                                // rts
    QV_END(master_hit_marks_add_b)
}

uint32_t master_hit_damage_b(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x029E2C)
    QV_AT(0x029E2C) qv_wr<uint16_t>(rt, 0x102018, qv_move<uint16_t>(c, uint16_t(1)));                /*~ move.w #1,$102018 */
    QV_AT(0x029E34) SET_DW(0, qv_move<uint16_t>(c, uint16_t(0x60)));                                 /*~ move.w #96,d0 */
    QV_AT(0x029E38) qv_cmp<uint16_t>(c, uint16_t(7), qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 38, D(4), true))); /*~ cmpi.w #7,38(a2,d4.w) */
    QV_AT(0x029E3E) QV_BCC(qv_cond(c, QV_CC_CC), 0x029E3E, 0x029E6E);                                /*~ bcc.w $29E6E */
    QV_AT(0x029E42) SET_DW(0, qv_move<uint16_t>(c, uint16_t(0x1000)));                               /*~ move.w #$1000,d0 */
    QV_AT(0x029E46) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 34, D(4), true)), DW(0))); /*~ sub.w 34(a2,d4.w),d0 */
    QV_AT(0x029E4A) QV_BCC(qv_cond(c, QV_CC_PL), 0x029E4A, 0x029E4E);                                /*~ bpl.s $29E4E */
    QV_AT(0x029E4C) SET_D(0, qv_moveq(c, 0));                                                        /*~ moveq #0,d0 */
    QV_AT(0x029E4E) qv_cmp<uint16_t>(c, uint16_t(0x1000), DW(0));                                    /*~ cmpi.w #$1000,d0 */
    QV_AT(0x029E52) QV_BCC(qv_cond(c, QV_CC_CS), 0x029E52, 0x029E58);                                /*~ bcs.s $29E58 */
    QV_AT(0x029E54) SET_DW(0, qv_move<uint16_t>(c, uint16_t(0xFFF)));                                /*~ move.w #$FFF,d0 */
    QV_AT(0x029E58) SET_DW(0, qv_lsr<uint16_t>(c, DW(0), 8));                                        /*~ lsr.w #8,d0 */
    QV_AT(0x029E5A) SET_DW(0, qv_and<uint16_t>(c, uint16_t(0xE), DW(0)));                            /*~ andi.w #$E,d0 */
    QV_AT(0x029E5E) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 38, D(4), true)))); /*~ move.w 38(a2,d4.w),d1 */
    QV_AT(0x029E62) SET_DW(1, qv_lsl<uint16_t>(c, DW(1), 4));                                        /*~ lsl.w #4,d1 */
    QV_AT(0x029E64) SET_A(0, 0x025424);                                                              /*~ lea $025424(pc),a0 */
    QV_AT(0x029E68) SET_A(0, A(0) + qv_sx16(DW(1)));                                                 /*~ adda.w d1,a0 */
    QV_AT(0x029E6A) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 0, D(0), true)))); /*~ move.w 0(a0,d0.w),d0 */
    QV_AT(0x029E6E) { uint32_t e0_ = qv_ea_idx(A(2), 34, D(4), true); qv_wr<uint16_t>(rt, e0_, qv_sub<uint16_t>(c, DW(0), qv_rd<uint16_t>(rt, e0_))); } /*~ sub.w d0,34(a2,d4.w) */
    QV_AT(0x029E72) QV_RTS(0x029E72);                                                                // rts
    QV_END(master_hit_damage_b)
}

uint32_t master_shot_list_104600_test(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x0262F8)
    // step: the arena's coarse cell map
    QV_AT(0x0262F8) SET_A(4, 0x105800);                                                              /*~ lea $105800,a4 */
    QV_AT(0x0262FE) SET_A(0, 0x0263A4);                                                              /*~ lea $0263A4(pc),a0 */
    QV_AT(0x026302) ;                                                                                /*~ nop */
    QV_AT(0x026304) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, 0x901D80)));                  /*~ move.w $901D80,d0 */
    QV_AT(0x02630A) SET_A(0, qv_rd<uint32_t>(rt, qv_ea_idx(A(0), 0, D(0), true)));                   /*~ movea.l 0(a0,d0.w),a0 */
    QV_AT(0x02630E) SET_DW(4, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, 0x90020E)));                  /*~ move.w $90020E,d4 */
    QV_AT(0x026314) SET_DW(7, qv_move<uint16_t>(c, uint16_t(7)));                                    /*~ move.w #7,d7 */
    // step: each flying shot: coarse cell, fine cell, the arena object there
    QV_AT(0x026318) qv_tst<uint8_t>(c, qv_rd<uint8_t>(rt, qv_ea_idx(A(4), 6, D(4), true)));          /*~ tst.b 6(a4,d4.w) */
    QV_AT(0x02631C) QV_BCC(qv_cond(c, QV_CC_EQ), 0x02631C, 0x02639A);                                /*~ beq.w $2639A */
    QV_AT(0x026320) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(4), 0, D(4), true)))); /*~ move.w 0(a4,d4.w),d0 */
    QV_AT(0x026324) SET_DW(0, qv_sub<uint16_t>(c, uint16_t(0x3000), DW(0)));                         /*~ subi.w #$3000,d0 */
    QV_AT(0x026328) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(4), 2, D(4), true)))); /*~ move.w 2(a4,d4.w),d1 */
    QV_AT(0x02632C) SET_DW(1, qv_sub<uint16_t>(c, uint16_t(0x7000), DW(1)));                         /*~ subi.w #$7000,d1 */
    QV_AT(0x026330) SET_DW(2, qv_move<uint16_t>(c, DW(0)));                                          /*~ move.w d0,d2 */
    QV_AT(0x026332) SET_DW(2, qv_and<uint16_t>(c, uint16_t(0x1F00), DW(2)));                         /*~ andi.w #$1F00,d2 */
    QV_AT(0x026336) SET_DW(2, qv_lsr<uint16_t>(c, DW(2), 7));                                        /*~ lsr.w #7,d2 */
    QV_AT(0x026338) SET_DW(3, qv_move<uint16_t>(c, DW(1)));                                          /*~ move.w d1,d3 */
    QV_AT(0x02633A) SET_DW(3, qv_and<uint16_t>(c, uint16_t(0x1F00), DW(3)));                         /*~ andi.w #$1F00,d3 */
    QV_AT(0x02633E) SET_DW(3, qv_lsr<uint16_t>(c, DW(3), 2));                                        /*~ lsr.w #2,d3 */
    QV_AT(0x026340) SET_DW(2, qv_add<uint16_t>(c, DW(3), DW(2)));                                    /*~ add.w d3,d2 */
    QV_AT(0x026342) SET_DW(2, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 0, D(2), true)))); /*~ move.w 0(a0,d2.w),d2 */
    QV_AT(0x026346) QV_BCC(qv_cond(c, QV_CC_EQ), 0x026346, 0x02639A);                                /*~ beq.w $2639A */
    QV_AT(0x02634A) SET_DW(1, qv_and<uint16_t>(c, uint16_t(0xE0), DW(1)));                           /*~ andi.w #$E0,d1 */
    QV_AT(0x02634E) SET_DW(1, qv_lsr<uint16_t>(c, DW(1), 1));                                        /*~ lsr.w #1,d1 */
    QV_AT(0x026350) SET_DW(0, qv_and<uint16_t>(c, uint16_t(0xE0), DW(0)));                           /*~ andi.w #$E0,d0 */
    QV_AT(0x026354) SET_DW(0, qv_lsr<uint16_t>(c, DW(0), 4));                                        /*~ lsr.w #4,d0 */
    QV_AT(0x026356) SET_DW(1, qv_add<uint16_t>(c, DW(0), DW(1)));                                    /*~ add.w d0,d1 */
    QV_AT(0x026358) SET_DW(2, qv_lsl<uint16_t>(c, DW(2), 7));                                        /*~ lsl.w #7,d2 */
    QV_AT(0x02635A) SET_DW(1, qv_add<uint16_t>(c, DW(2), DW(1)));                                    /*~ add.w d2,d1 */
    QV_AT(0x02635C) SET_DW(3, qv_move<uint16_t>(c, DW(1)));                                          /*~ move.w d1,d3 */
    QV_AT(0x02635E) SET_A(1, 0x0DA800);                                                              /*~ lea $0DA800,a1 */
    QV_AT(0x026364) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(1), 0, D(3), true)))); /*~ move.w 0(a1,d3.w),d0 */
    QV_AT(0x026368) QV_BCC(qv_cond(c, QV_CC_EQ), 0x026368, 0x02639A);                                /*~ beq.w $2639A */
    QV_AT(0x02636C) SET_DW(0, qv_sub<uint16_t>(c, uint16_t(0x10), DW(0)));                           /*~ subi.w #16,d0 */
    QV_AT(0x026370) SET_A(1, 0x104600);                                                              /*~ lea $104600,a1 */
    QV_AT(0x026376) SET_A(1, A(1) + qv_sx16(DW(0)));                                                 /*~ adda.w d0,a1 */
    QV_AT(0x026378) qv_tst<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_disp(A(1), 4)));                   /*~ tst.w 4(a1) */
    QV_AT(0x02637C) QV_BCC(qv_cond(c, QV_CC_EQ), 0x02637C, 0x02639A);                                /*~ beq.w $2639A */
    QV_AT(0x026380) qv_wr<uint8_t>(rt, 0x100992, qv_clr<uint8_t>(c));                                /*~ clr.b $100992 */
    QV_AT(0x026386) QV_JSR(0x026386, 0x02638A, 0x026154);                                            /*~ bsr.w $026154 */
    QV_AT(0x02638A) qv_tst<uint8_t>(c, qv_rd<uint8_t>(rt, 0x100992));                                /*~ tst.b $100992 */
    QV_AT(0x026390) QV_BCC(qv_cond(c, QV_CC_EQ), 0x026390, 0x02639A);                                /*~ beq.s $2639A */
    QV_AT(0x026392) qv_wr<uint8_t>(rt, qv_ea_idx(A(4), 6, D(4), true), qv_clr<uint8_t>(c));          /*~ clr.b 6(a4,d4.w) */
    QV_AT(0x026396) QV_JSR(0x026396, 0x02639A, 0x02602C);                                            /*~ bsr.w $02602C */
    QV_AT(0x02639A) SET_DW(4, qv_add<uint16_t>(c, uint16_t(0x20), DW(4)));                           /*~ addi.w #32,d4 */
    QV_AT(0x02639E) QV_DBCC(QV_CC_F, 7, 0x02639E, 0x026318);                                         /*~ dbra d7,$26318 */
    QV_AT(0x0263A2) QV_RTS(0x0263A2);                                                                // rts
    QV_END(master_shot_list_104600_test)
}

const uint32_t master_shot_sweep_cases[] = {
    0x025BC6, 0x025BCC, 0x025BD2, 0x025BD6, 0x025BDA, 0x025BDC, 0x025BE2, 0x025BE8,
    0x025BEA, 0x025BEE, 0x025BF2, 0x025BF8, 0x025BFA, 0x025BFE, 0x025C00, 0x025C04,
    0x025C08, 0x025C0C, 0x025C10, 0x025C14, 0x025C1A, 0x025C20, 0x025C24, 0x025C28,
    0x025C2A, 0x025C32, 0x025C3A, 0x025C40, 0x025C42, 0x025C46, 0x025C48, 0x025C4C,
    0x025C50, 0x025C54, 0x025C58, 0x025C5E, 0x025C64, 0x025C6A, 0x025C6E, 0x025C74,
    0x025C78, 0x025C7C, 0x025C80, 0x025C84, 0x025C8A, 0x025C8C, 0x025C92, 0x025C98,
    0x025C9C, 0x025CA2, 0x025CA4, 0x025CA8, 0x025CAC, 0x025CB0, 0x025CB4, 0x025CBA,
    0x025CBE, 0x025CC2, 0x025CC6, 0x025CCA, 0x025CCE, 0x025CD2, 0x025CD6, 0x025CD8,
    0x025CDA, 0x025CDC, 0x025CE0, 0x025CE4, 0x025CE8, 0x025CEA, 0x025CEC, 0x025CEE,
    0x025CF2, 0x025CF6, 0x025CFA, 0x025CFC, 0x025CFE, 0x025D02, 0x025D06, 0x025D08,
    0x025D0C, 0x025D10, 0x025D14, 0x025D16, 0x025D1A, 0x025D1C, 0x025D20, 0x025D24,
    0x025D2A, 0x025D2C, 0x025D30, 0x025D34, 0x025D38, 0x025D3C, 0x025D3E, 0x025D42,
    0x025D44, 0x025D4C, 0x025D50, 0x025D52, 0x025D56, 0x025D5A, 0x025D5E, 0x025D62,
    0x025D66, 0x025D6A, 0x025D6E, 0x025D72, 0x025FBC};
const uint32_t master_last_hit_set_cases[] = {
    0x025F8A, 0x025F90, 0x025F98};
const uint32_t master_record_destroyed_cases[] = {
    0x025F9A, 0x025FA2, 0x025FA6, 0x025FAC, 0x025FB2, 0x025FB4, 0x025FBA};
const uint32_t master_mirror_reset_cases[] = {
    0x025FBE, 0x025FC4, 0x025FCA, 0x025FD0, 0x025FD6, 0x025FDC, 0x025FE2, 0x025FE8,
    0x025FEC};
const uint32_t master_shots_clear_cases[] = {
    0x025FF0, 0x025FF2, 0x025FF8, 0x025FFC, 0x026000, 0x026004, 0x026006, 0x02600A,
    0x02600E};
const uint32_t master_mirror_clear94_cases[] = {
    0x026010, 0x026014, 0x026016, 0x02601C, 0x026020, 0x026022, 0x026026, 0x02602A};
const uint32_t master_box_test_sized_cases[] = {
    0x02611C, 0x026120, 0x026122, 0x026124, 0x026126, 0x02612A, 0x02612E, 0x026130,
    0x026132, 0x026134, 0x026138, 0x02613A, 0x02613C, 0x02613E, 0x026140, 0x026142,
    0x026146, 0x026148, 0x02614A, 0x02614C, 0x026152};
const uint32_t master_hit_burst_add_cases[] = {
    0x02618C, 0x026194, 0x02619A, 0x02619C, 0x0261A0, 0x0261A4, 0x0261A8, 0x0261AE,
    0x0261B4, 0x0261BA, 0x0261C0, 0x0261C4, 0x0261C8, 0x0261CC};
const uint32_t master_hit_marks_add_b_cases[] = {
    0x0261CE, 0x0261D4, 0x0261D6, 0x0261DA, 0x0261DE, 0x0261E2, 0x0261E6, 0x0261EA,
    0x0261F0, 0x0261F6, 0x0261FC, 0x026202, 0x026208, 0x02620A, 0x02620E, 0x026212,
    0x026216, 0x02621A, 0x02621E, 0x026220, 0x026224, 0x02622A};
const uint32_t master_hit_damage_b_cases[] = {
    0x029E2C, 0x029E34, 0x029E38, 0x029E3E, 0x029E42, 0x029E46, 0x029E4A, 0x029E4C,
    0x029E4E, 0x029E52, 0x029E54, 0x029E58, 0x029E5A, 0x029E5E, 0x029E62, 0x029E64,
    0x029E68, 0x029E6A, 0x029E6E, 0x029E72};
const uint32_t master_shot_list_104600_test_cases[] = {
    0x0262F8, 0x0262FE, 0x026302, 0x026304, 0x02630A, 0x02630E, 0x026314, 0x026318,
    0x02631C, 0x026320, 0x026324, 0x026328, 0x02632C, 0x026330, 0x026332, 0x026336,
    0x026338, 0x02633A, 0x02633E, 0x026340, 0x026342, 0x026346, 0x02634A, 0x02634E,
    0x026350, 0x026354, 0x026356, 0x026358, 0x02635A, 0x02635C, 0x02635E, 0x026364,
    0x026368, 0x02636C, 0x026370, 0x026376, 0x026378, 0x02637C, 0x026380, 0x026386,
    0x02638A, 0x026390, 0x026392, 0x026396, 0x02639A, 0x02639E, 0x0263A2};

}  // namespace

extern const qv_fn_desc master_shot_sweep_fns[] = {
    {"master_shot_sweep", 0x025BC6, 0x025FBC, 109, master_shot_sweep, master_shot_sweep_cases, std::size(master_shot_sweep_cases)},
    {"master_last_hit_set", 0x025F8A, 0x025F98, 3, master_last_hit_set, master_last_hit_set_cases, std::size(master_last_hit_set_cases)},
    {"master_record_destroyed", 0x025F9A, 0x025FBA, 7, master_record_destroyed, master_record_destroyed_cases, std::size(master_record_destroyed_cases)},
    {"master_mirror_reset", 0x025FBE, 0x025FEC, 9, master_mirror_reset, master_mirror_reset_cases, std::size(master_mirror_reset_cases)},
    {"master_shots_clear", 0x025FF0, 0x02600E, 9, master_shots_clear, master_shots_clear_cases, std::size(master_shots_clear_cases)},
    {"master_mirror_clear94", 0x026010, 0x02602A, 8, master_mirror_clear94, master_mirror_clear94_cases, std::size(master_mirror_clear94_cases)},
    {"master_box_test_sized", 0x02611C, 0x026152, 21, master_box_test_sized, master_box_test_sized_cases, std::size(master_box_test_sized_cases)},
    {"master_hit_burst_add", 0x02618C, 0x0261CC, 14, master_hit_burst_add, master_hit_burst_add_cases, std::size(master_hit_burst_add_cases)},
    {"master_hit_marks_add_b", 0x0261CE, 0x02622A, 22, master_hit_marks_add_b, master_hit_marks_add_b_cases, std::size(master_hit_marks_add_b_cases)},
    {"master_hit_damage_b", 0x029E2C, 0x029E72, 20, master_hit_damage_b, master_hit_damage_b_cases, std::size(master_hit_damage_b_cases)},
    {"master_shot_list_104600_test", 0x0262F8, 0x0263A2, 47, master_shot_list_104600_test, master_shot_list_104600_test_cases, std::size(master_shot_list_104600_test_cases)},
    {"master_box_test_128_b", 0x026154, 0x02618A, 21, master_box_test_128_body<0x026154>, master_box_test_128_cases<0x026154>.data(),
     master_box_test_128_cases<0x026154>.size()},
    {"master_count_1009b6", 0x02622C, 0x026240, 5, master_count_body<count_1009b6>, master_count_cases<0x02622C>,
     std::size(master_count_cases<0x02622C>)},
    {"master_count_1009b2", 0x026242, 0x026256, 5, master_count_body<count_1009b2>, master_count_cases<0x026242>,
     std::size(master_count_cases<0x026242>)},
    x68_stretch_desc<&qvm_rt, rows, 0>("master_table_code_02603c"),
};
extern const uint32_t master_shot_sweep_fns_n = std::size(master_shot_sweep_fns);
