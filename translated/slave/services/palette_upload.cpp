// The palette uploads: palettes 32-127 from the ROM's palette sets.
//
// slave_palette_upload_odd (0xDA30) fills the odd depth palettes 33, 35 ... 63
// from the entry chosen through the list table 0xE00C (palette set word
// 0x901C2C, then the scene variant word 0x900300); slave_palette_upload_fixed
// (0xDA28) does the same from the entries in place at 0xDE8C. Row r of an
// entry's sources lands in palette 33 + 2r.
// slave_palette_upload (0xDAD2) fills the even depth palettes 32 ... 62 and
// the shade palettes 64-127: with palette set 0 from the entries at 0xDCFC
// and computing half and quarter values (per byte b: b - 2(b >> 2) and
// b - 3(b >> 2), four bytes at a time through 32-bit subtracts), otherwise
// from the list table 0xDE7C with the stored shade rows. The shades of row r
// go into palettes 95 - 2r / 94 - 2r and 127 - 2r / 126 - 2r.
// slave_palette_upload_both (0xDA12) runs the odd upload, then the even one.
// Blue goes into the odd (low) bytes of the B plane only. Every colour group
// writes the watchdog word 0x1E6000; the loops yield at their dbra.
#include <iterator>

#include "cpu68k/qv_kit.h"
#include "translated/slave/services/shade_steps.h"

namespace {

constexpr uint32_t WATCHDOG = 0x1E6000, PALETTE_SET = 0x901C2C, SCENE_VARIANT = 0x900300;
}  // namespace

// The entry: the list of the palette set from the long table at TABLE ...
#define PALETTE_SET_LIST(B, TABLE, P) \
    QV_ATL(B, P##_00) SET_DW(0, qv_load_at<uint16_t>(rt, PALETTE_SET));                 /*~ move.w $901C2C,d0 */ \
    QV_ATL(B + 0x06, P##_06) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));              /*~ add.w d0,d0 */ \
    QV_ATL(B + 0x08, P##_08) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));              /*~ add.w d0,d0 */ \
    QV_ATL(B + 0x0A, P##_0A) SET_A(0, TABLE);                                           /*~ lea TABLE(pc),a0 */ \
    QV_ATL(B + 0x0E, P##_0E)                                                            /*~ nop */ \
    QV_ATL(B + 0x10, P##_10) SET_A(1, qv_rd<uint32_t>(rt, qv_ea_idx(A(0), 0, D(0), true)));   /*~ movea.l 0(a0,d0.w),a1 */
// ... then 4 x the scene variant (16-bit, sign-extended) on, and the shade constants.
#define PALETTE_VARIANT(B, P) \
    QV_ATL(B, P##_00) SET_DW(0, qv_load_at<uint16_t>(rt, SCENE_VARIANT));               /*~ move.w $900300,d0 */ \
    QV_ATL(B + 0x06, P##_06) SET_DW(0, qv_lsl<uint16_t>(c, DW(0), 2));                  /*~ lsl.w #2,d0 */ \
    QV_ATL(B + 0x08, P##_08) SET_A(1, A(1) + qv_sx16(DW(0)));                           /*~ adda.w d0,a1 */ \
    QV_ATL(B + 0x0A, P##_0A) SET_D(5, qv_moveq(c, 2));                                  /*~ moveq #2,d5 */ \
    QV_ATL(B + 0x0C, P##_0C) SET_D(4, qv_move<uint32_t>(c, 0x3F3F3F3F));                /*~ move.l #$3F3F3F3F,d4 */

uint32_t slave_palette_upload_both(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x00DA12)
    QV_AT(0x00DA12) qv_clr_at<uint16_t>(rt, WATCHDOG);                                    /*~ clr.w $1E6000 */
    QV_AT(0x00DA18) QV_JSR(0x00DA18, 0x00DA1C, 0x00DA30);                                 /*~ bsr.w $DA30 */
    QV_AT(0x00DA1C) qv_clr_at<uint16_t>(rt, WATCHDOG);                                    /*~ clr.w $1E6000 */
    QV_AT(0x00DA22) QV_JSR(0x00DA22, 0x00DA26, 0x00DAD2);                                 /*~ bsr.w $DAD2 */
    QV_AT(0x00DA26) QV_RTS(0x00DA26);                                                     // rts
    QV_END(slave_palette_upload_both)
}

uint32_t slave_palette_upload_fixed(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x00DA28)
    QV_AT(0x00DA28) SET_A(1, 0x00DE8C);                                                   /*~ lea $DE8C(pc),a1 */
    QV_AT(0x00DA2C)                                                                       /*~ nop */
    QV_AT(0x00DA2E) QV_JMP(0x00DA2E, 0x00DA44);                                           /*~ bra.s $DA44 */
    QV_END(slave_palette_upload_fixed)
}

uint32_t slave_palette_upload_odd(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x00DA30)
    // step: the entry: list table 0xE00C by the palette set, then the scene variant
    PALETTE_SET_LIST(0x00DA30, 0x00E00C, odd_set)
    PALETTE_VARIANT(0x00DA44, odd_variant)
    // step: B pass, 16 rows of 64 groups of four blue bytes into palettes 33 + 2r
    QV_AT(0x00DA56) SET_A(2, qv_rd<uint32_t>(rt, A(1)));                                  /*~ movea.l (a1),a2 */
    QV_AT(0x00DA58) SET_A(0, 0x754201);                                                   /*~ movea.l #$754201,a0 */
    QV_AT(0x00DA5E) SET_A(3, 0x75BC01);                                                   /*~ movea.l #$75BC01,a3 */
    QV_AT(0x00DA64) SET_DW(2, qv_move<uint16_t>(c, 15));                                  /*~ move.w #15,d2 */
    QV_AT(0x00DA68) SET_DW(3, qv_move<uint16_t>(c, 63));                                  /*~ move.w #63,d3 */
    QV_AT(0x00DA6C) SET_D(0, qv_move<uint32_t>(c, qv_rd<uint32_t>(rt, A(2))));
                    SET_A(2, A(2) + 4);                                                   /*~ move.l (a2)+,d0 */
    QV_AT(0x00DA6E) qv_movep_store<uint32_t>(rt, 0, A(0));                                /*~ movep.l d0,0(a0) */
    QV_AT(0x00DA72) SET_A(0, A(0) + 8);                                                   /*~ addq.l #8,a0 */
    QV_AT(0x00DA74) SET_A(3, A(3) + 8);                                                   /*~ addq.l #8,a3 */
    QV_AT(0x00DA76) qv_clr_at<uint16_t>(rt, WATCHDOG);                                    /*~ clr.w $1E6000 */
    QV_AT(0x00DA7C) QV_DBCC(QV_CC_F, 3, 0x00DA7C, 0x00DA6C);                              /*~ dbf d3,$DA6C */
    QV_AT(0x00DA80) SET_A(0, A(0) + 0x200);                                               /*~ adda.l #$200,a0 */
    QV_AT(0x00DA86) SET_A(3, A(3) - 0x600);                                               /*~ suba.l #$600,a3 */
    QV_AT(0x00DA8C) SET_A(2, A(2) - 0x200);                                               /*~ suba.w #$200,a2 */
    QV_AT(0x00DA90) QV_DBCC(QV_CC_F, 2, 0x00DA90, 0x00DA68);                              /*~ dbf d2,$DA68 */
    // step: R/G pass, 16 rows of 128 groups of two R/G words
    QV_AT(0x00DA94) SET_A(0, 0x744200);                                                   /*~ movea.l #$744200,a0 */
    QV_AT(0x00DA9A) SET_A(3, 0x74BC00);                                                   /*~ movea.l #$74BC00,a3 */
    QV_AT(0x00DAA0) SET_A(2, qv_rd<uint32_t>(rt, A(1) + 8));                              /*~ movea.l 8(a1),a2 */
    QV_AT(0x00DAA4) SET_DW(2, qv_move<uint16_t>(c, 15));                                  /*~ move.w #15,d2 */
    QV_AT(0x00DAA8) SET_DW(3, qv_move<uint16_t>(c, 127));                                 /*~ move.w #127,d3 */
    QV_AT(0x00DAAC) SET_D(0, qv_move<uint32_t>(c, qv_rd<uint32_t>(rt, A(2))));
                    SET_A(2, A(2) + 4);                                                   /*~ move.l (a2)+,d0 */
    QV_AT(0x00DAAE) qv_move_postinc<uint32_t>(rt, 0, D(0));                               /*~ move.l d0,(a0)+ */
    QV_AT(0x00DAB0) SET_A(3, A(3) + 4);                                                   /*~ addq.l #4,a3 */
    QV_AT(0x00DAB2) qv_clr_at<uint16_t>(rt, WATCHDOG);                                    /*~ clr.w $1E6000 */
    QV_AT(0x00DAB8) QV_DBCC(QV_CC_F, 3, 0x00DAB8, 0x00DAAC);                              /*~ dbf d3,$DAAC */
    QV_AT(0x00DABC) SET_A(0, A(0) + 0x200);                                               /*~ adda.l #$200,a0 */
    QV_AT(0x00DAC2) SET_A(3, A(3) - 0x600);                                               /*~ suba.l #$600,a3 */
    QV_AT(0x00DAC8) SET_A(2, A(2) - 0x400);                                               /*~ suba.w #$400,a2 */
    QV_AT(0x00DACC) QV_DBCC(QV_CC_F, 2, 0x00DACC, 0x00DAA8);                              /*~ dbf d2,$DAA8 */
    QV_AT(0x00DAD0) QV_RTS(0x00DAD0);                                                     // rts
    QV_END(slave_palette_upload_odd)
}

uint32_t slave_palette_upload(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x00DAD2)
    QV_AT(0x00DAD2) qv_tst_at<uint16_t>(rt, PALETTE_SET);                                 /*~ tst.w $901C2C */
    QV_AT(0x00DAD8) QV_BCCL(qv_cond(c, QV_CC_NE), 0x00DAD8, 0x00DBA6, stored_set_00);   /*~ bne.w $DBA6 */
    // step: computed shades: the entry in place at 0xDCFC
    QV_AT(0x00DADC) SET_A(1, 0x00DCFC);                                                   /*~ lea $DCFC(pc),a1 */
    QV_AT(0x00DAE0)                                                                       /*~ nop */
    PALETTE_VARIANT(0x00DAE2, computed_variant)
    // step: B pass: depth row, half values into 95 - 2r and 94 - 2r, quarters into 127 - 2r and 126 - 2r
    QV_AT(0x00DAF4) SET_A(0, 0x754001);                                                   /*~ movea.l #$754001,a0 */
    QV_AT(0x00DAFA) SET_A(3, 0x75BE01);                                                   /*~ movea.l #$75BE01,a3 */
    QV_AT(0x00DB00) SET_A(2, qv_rd<uint32_t>(rt, A(1)));                                  /*~ movea.l (a1),a2 */
    QV_AT(0x00DB02) SET_DW(2, qv_move<uint16_t>(c, 15));                                  /*~ move.w #15,d2 */
    QV_AT(0x00DB06) SET_DW(3, qv_move<uint16_t>(c, 63));                                  /*~ move.w #63,d3 */
    QV_AT(0x00DB0A) SET_D(0, qv_move<uint32_t>(c, qv_rd<uint32_t>(rt, A(2))));
                    SET_A(2, A(2) + 4);                                                   /*~ move.l (a2)+,d0 */
    QV_AT(0x00DB0C) qv_movep_store<uint32_t>(rt, 0, A(0));                                /*~ movep.l d0,0(a0) */
    QV_AT(0x00DB10) slave_copy_d0_d1(c);                                                  /*~ move.l d0,d1 */
    QV_AT(0x00DB12) slave_lsr_d5_d1(c);                                                   /*~ lsr.l d5,d1 */
    QV_AT(0x00DB14) slave_and_d4_d1(c);                                                   /*~ and.l d4,d1 */
    QV_AT(0x00DB16) slave_sub_d1_d0(c);                                                   /*~ sub.l d1,d0 */
    QV_AT(0x00DB18) slave_sub_d1_d0(c);                                                   /*~ sub.l d1,d0 */
    QV_AT(0x00DB1A) qv_movep_store<uint32_t>(rt, 0, A(3));                                /*~ movep.l d0,0(a3) */
    QV_AT(0x00DB1E) qv_movep_store<uint32_t>(rt, 0, A(3) - 0x200);                        /*~ movep.l d0,-$200(a3) */
    QV_AT(0x00DB22) slave_sub_d1_d0(c);                                                   /*~ sub.l d1,d0 */
    QV_AT(0x00DB24) qv_movep_store<uint32_t>(rt, 0, A(3) + 0x4000);                       /*~ movep.l d0,$4000(a3) */
    QV_AT(0x00DB28) qv_movep_store<uint32_t>(rt, 0, A(3) + 0x3E00);                       /*~ movep.l d0,$3E00(a3) */
    QV_AT(0x00DB2C) SET_A(0, A(0) + 8);                                                   /*~ addq.l #8,a0 */
    QV_AT(0x00DB2E) SET_A(3, A(3) + 8);                                                   /*~ addq.l #8,a3 */
    QV_AT(0x00DB30) qv_clr_at<uint16_t>(rt, WATCHDOG);                                    /*~ clr.w $1E6000 */
    QV_AT(0x00DB36) QV_DBCC(QV_CC_F, 3, 0x00DB36, 0x00DB0A);                              /*~ dbf d3,$DB0A */
    QV_AT(0x00DB3A) SET_A(0, A(0) + 0x200);                                               /*~ adda.l #$200,a0 */
    QV_AT(0x00DB40) SET_A(3, A(3) - 0x600);                                               /*~ suba.l #$600,a3 */
    QV_AT(0x00DB46) SET_A(2, A(2) - 0x200);                                               /*~ suba.w #$200,a2 */
    QV_AT(0x00DB4A) QV_DBCC(QV_CC_F, 2, 0x00DB4A, 0x00DB06);                              /*~ dbf d2,$DB06 */
    // step: R/G pass with the same shades
    QV_AT(0x00DB4E) SET_A(0, 0x744000);                                                   /*~ movea.l #$744000,a0 */
    QV_AT(0x00DB54) SET_A(3, 0x74BE00);                                                   /*~ movea.l #$74BE00,a3 */
    QV_AT(0x00DB5A) SET_A(2, qv_rd<uint32_t>(rt, A(1) + 8));                              /*~ movea.l 8(a1),a2 */
    QV_AT(0x00DB5E) SET_DW(2, qv_move<uint16_t>(c, 15));                                  /*~ move.w #15,d2 */
    QV_AT(0x00DB62) SET_DW(3, qv_move<uint16_t>(c, 127));                                 /*~ move.w #127,d3 */
    QV_AT(0x00DB66) SET_D(0, qv_move<uint32_t>(c, qv_rd<uint32_t>(rt, A(2))));
                    SET_A(2, A(2) + 4);                                                   /*~ move.l (a2)+,d0 */
    QV_AT(0x00DB68) qv_move_postinc<uint32_t>(rt, 0, D(0));                               /*~ move.l d0,(a0)+ */
    QV_AT(0x00DB6A) slave_copy_d0_d1(c);                                                  /*~ move.l d0,d1 */
    QV_AT(0x00DB6C) slave_lsr_d5_d1(c);                                                   /*~ lsr.l d5,d1 */
    QV_AT(0x00DB6E) slave_and_d4_d1(c);                                                   /*~ and.l d4,d1 */
    QV_AT(0x00DB70) slave_sub_d1_d0(c);                                                   /*~ sub.l d1,d0 */
    QV_AT(0x00DB72) slave_sub_d1_d0(c);                                                   /*~ sub.l d1,d0 */
    QV_AT(0x00DB74) qv_wr<uint32_t>(rt, A(3), qv_move<uint32_t>(c, D(0)));                /*~ move.l d0,(a3) */
    QV_AT(0x00DB76) qv_wr<uint32_t>(rt, A(3) - 0x200, qv_move<uint32_t>(c, D(0)));        /*~ move.l d0,-$200(a3) */
    QV_AT(0x00DB7A) slave_sub_d1_d0(c);                                                   /*~ sub.l d1,d0 */
    QV_AT(0x00DB7C) qv_wr<uint32_t>(rt, A(3) + 0x4000, qv_move<uint32_t>(c, D(0)));       /*~ move.l d0,$4000(a3) */
    QV_AT(0x00DB80) qv_wr<uint32_t>(rt, A(3) + 0x3E00, qv_move<uint32_t>(c, D(0)));       /*~ move.l d0,$3E00(a3) */
    QV_AT(0x00DB84) SET_A(3, A(3) + 4);                                                   /*~ addq.l #4,a3 */
    QV_AT(0x00DB86) qv_clr_at<uint16_t>(rt, WATCHDOG);                                    /*~ clr.w $1E6000 */
    QV_AT(0x00DB8C) QV_DBCC(QV_CC_F, 3, 0x00DB8C, 0x00DB66);                              /*~ dbf d3,$DB66 */
    QV_AT(0x00DB90) SET_A(0, A(0) + 0x200);                                               /*~ adda.l #$200,a0 */
    QV_AT(0x00DB96) SET_A(3, A(3) - 0x600);                                               /*~ suba.l #$600,a3 */
    QV_AT(0x00DB9C) SET_A(2, A(2) - 0x400);                                               /*~ suba.w #$400,a2 */
    QV_AT(0x00DBA0) QV_DBCC(QV_CC_F, 2, 0x00DBA0, 0x00DB62);                              /*~ dbf d2,$DB62 */
    QV_AT(0x00DBA4) QV_RTS(0x00DBA4);                                                     // rts
    // step: stored shades: list table 0xDE7C by the palette set, then the scene variant
    PALETTE_SET_LIST(0x00DBA6, 0x00DE7C, stored_set)
    PALETTE_VARIANT(0x00DBBA, stored_variant)
    // step: B pass: depth row, the shade row into all four shade palettes of the row
    QV_AT(0x00DBCC) SET_A(0, 0x754001);                                                   /*~ movea.l #$754001,a0 */
    QV_AT(0x00DBD2) SET_A(3, 0x75BE01);                                                   /*~ movea.l #$75BE01,a3 */
    QV_AT(0x00DBD8) SET_A(2, qv_rd<uint32_t>(rt, A(1)));                                  /*~ movea.l (a1),a2 */
    QV_AT(0x00DBDA) SET_A(4, qv_rd<uint32_t>(rt, A(1) + 4));                              /*~ movea.l 4(a1),a4 */
    QV_AT(0x00DBDE) SET_DW(2, qv_move<uint16_t>(c, 15));                                  /*~ move.w #15,d2 */
    QV_AT(0x00DBE2) SET_DW(3, qv_move<uint16_t>(c, 63));                                  /*~ move.w #63,d3 */
    QV_AT(0x00DBE6) SET_D(0, qv_move<uint32_t>(c, qv_rd<uint32_t>(rt, A(2))));
                    SET_A(2, A(2) + 4);                                                   /*~ move.l (a2)+,d0 */
    QV_AT(0x00DBE8) qv_movep_store<uint32_t>(rt, 0, A(0));                                /*~ movep.l d0,0(a0) */
    QV_AT(0x00DBEC) SET_D(0, qv_move<uint32_t>(c, qv_rd<uint32_t>(rt, A(4))));
                    SET_A(4, A(4) + 4);                                                   /*~ move.l (a4)+,d0 */
    QV_AT(0x00DBEE) qv_movep_store<uint32_t>(rt, 0, A(3));                                /*~ movep.l d0,0(a3) */
    QV_AT(0x00DBF2) qv_movep_store<uint32_t>(rt, 0, A(3) - 0x200);                        /*~ movep.l d0,-$200(a3) */
    QV_AT(0x00DBF6) qv_movep_store<uint32_t>(rt, 0, A(3) + 0x4000);                       /*~ movep.l d0,$4000(a3) */
    QV_AT(0x00DBFA) qv_movep_store<uint32_t>(rt, 0, A(3) + 0x3E00);                       /*~ movep.l d0,$3E00(a3) */
    QV_AT(0x00DBFE) SET_A(0, A(0) + 8);                                                   /*~ addq.l #8,a0 */
    QV_AT(0x00DC00) SET_A(3, A(3) + 8);                                                   /*~ addq.l #8,a3 */
    QV_AT(0x00DC02) qv_clr_at<uint16_t>(rt, WATCHDOG);                                    /*~ clr.w $1E6000 */
    QV_AT(0x00DC08) QV_DBCC(QV_CC_F, 3, 0x00DC08, 0x00DBE6);                              /*~ dbf d3,$DBE6 */
    QV_AT(0x00DC0C) SET_A(0, A(0) + 0x200);                                               /*~ adda.l #$200,a0 */
    QV_AT(0x00DC12) SET_A(3, A(3) - 0x600);                                               /*~ suba.l #$600,a3 */
    QV_AT(0x00DC18) SET_A(2, A(2) - 0x200);                                               /*~ suba.w #$200,a2 */
    QV_AT(0x00DC1C) SET_A(4, A(4) - 0x100);                                               /*~ suba.w #$100,a4 */
    QV_AT(0x00DC20) QV_DBCC(QV_CC_F, 2, 0x00DC20, 0x00DBE2);                              /*~ dbf d2,$DBE2 */
    // step: R/G pass likewise
    QV_AT(0x00DC24) SET_A(0, 0x744000);                                                   /*~ movea.l #$744000,a0 */
    QV_AT(0x00DC2A) SET_A(3, 0x74BE00);                                                   /*~ movea.l #$74BE00,a3 */
    QV_AT(0x00DC30) SET_A(2, qv_rd<uint32_t>(rt, A(1) + 8));                              /*~ movea.l 8(a1),a2 */
    QV_AT(0x00DC34) SET_A(4, qv_rd<uint32_t>(rt, A(1) + 12));                             /*~ movea.l 12(a1),a4 */
    QV_AT(0x00DC38) SET_DW(2, qv_move<uint16_t>(c, 15));                                  /*~ move.w #15,d2 */
    QV_AT(0x00DC3C) SET_DW(3, qv_move<uint16_t>(c, 127));                                 /*~ move.w #127,d3 */
    QV_AT(0x00DC40) SET_D(0, qv_move<uint32_t>(c, qv_rd<uint32_t>(rt, A(2))));
                    SET_A(2, A(2) + 4);                                                   /*~ move.l (a2)+,d0 */
    QV_AT(0x00DC42) qv_move_postinc<uint32_t>(rt, 0, D(0));                               /*~ move.l d0,(a0)+ */
    QV_AT(0x00DC44) SET_D(0, qv_move<uint32_t>(c, qv_rd<uint32_t>(rt, A(4))));
                    SET_A(4, A(4) + 4);                                                   /*~ move.l (a4)+,d0 */
    QV_AT(0x00DC46) qv_wr<uint32_t>(rt, A(3), qv_move<uint32_t>(c, D(0)));                /*~ move.l d0,(a3) */
    QV_AT(0x00DC48) qv_wr<uint32_t>(rt, A(3) - 0x200, qv_move<uint32_t>(c, D(0)));        /*~ move.l d0,-$200(a3) */
    QV_AT(0x00DC4C) qv_wr<uint32_t>(rt, A(3) + 0x4000, qv_move<uint32_t>(c, D(0)));       /*~ move.l d0,$4000(a3) */
    QV_AT(0x00DC50) qv_wr<uint32_t>(rt, A(3) + 0x3E00, qv_move<uint32_t>(c, D(0)));       /*~ move.l d0,$3E00(a3) */
    QV_AT(0x00DC54) SET_A(3, A(3) + 4);                                                   /*~ addq.l #4,a3 */
    QV_AT(0x00DC56) qv_clr_at<uint16_t>(rt, WATCHDOG);                                    /*~ clr.w $1E6000 */
    QV_AT(0x00DC5C) QV_DBCC(QV_CC_F, 3, 0x00DC5C, 0x00DC40);                              /*~ dbf d3,$DC40 */
    QV_AT(0x00DC60) SET_A(0, A(0) + 0x200);                                               /*~ adda.l #$200,a0 */
    QV_AT(0x00DC66) SET_A(3, A(3) - 0x600);                                               /*~ suba.l #$600,a3 */
    QV_AT(0x00DC6C) SET_A(2, A(2) - 0x400);                                               /*~ suba.w #$400,a2 */
    QV_AT(0x00DC70) SET_A(4, A(4) - 0x200);                                               /*~ suba.w #$200,a4 */
    QV_AT(0x00DC74) QV_DBCC(QV_CC_F, 2, 0x00DC74, 0x00DC3C);                              /*~ dbf d2,$DC3C */
    QV_AT(0x00DC78) QV_RTS(0x00DC78);                                                     // rts
    QV_END(slave_palette_upload)
}

#undef PALETTE_SET_LIST
#undef PALETTE_VARIANT

namespace {
const uint32_t slave_palette_upload_both_cases[] = {
    0x00DA12, 0x00DA18, 0x00DA1C, 0x00DA22, 0x00DA26,
};
const uint32_t slave_palette_upload_fixed_cases[] = {
    0x00DA28, 0x00DA2C, 0x00DA2E,
};
const uint32_t slave_palette_upload_odd_cases[] = {
    0x00DA30, 0x00DA36, 0x00DA38, 0x00DA3A, 0x00DA3E, 0x00DA40, 0x00DA44, 0x00DA4A,
    0x00DA4C, 0x00DA4E, 0x00DA50, 0x00DA56, 0x00DA58, 0x00DA5E, 0x00DA64, 0x00DA68,
    0x00DA6C, 0x00DA6E, 0x00DA72, 0x00DA74, 0x00DA76, 0x00DA7C, 0x00DA80, 0x00DA86,
    0x00DA8C, 0x00DA90, 0x00DA94, 0x00DA9A, 0x00DAA0, 0x00DAA4, 0x00DAA8, 0x00DAAC,
    0x00DAAE, 0x00DAB0, 0x00DAB2, 0x00DAB8, 0x00DABC, 0x00DAC2, 0x00DAC8, 0x00DACC,
    0x00DAD0,
};
const uint32_t slave_palette_upload_cases[] = {
    0x00DAD2, 0x00DAD8, 0x00DADC, 0x00DAE0, 0x00DAE2, 0x00DAE8, 0x00DAEA, 0x00DAEC,
    0x00DAEE, 0x00DAF4, 0x00DAFA, 0x00DB00, 0x00DB02, 0x00DB06, 0x00DB0A, 0x00DB0C,
    0x00DB10, 0x00DB12, 0x00DB14, 0x00DB16, 0x00DB18, 0x00DB1A, 0x00DB1E, 0x00DB22,
    0x00DB24, 0x00DB28, 0x00DB2C, 0x00DB2E, 0x00DB30, 0x00DB36, 0x00DB3A, 0x00DB40,
    0x00DB46, 0x00DB4A, 0x00DB4E, 0x00DB54, 0x00DB5A, 0x00DB5E, 0x00DB62, 0x00DB66,
    0x00DB68, 0x00DB6A, 0x00DB6C, 0x00DB6E, 0x00DB70, 0x00DB72, 0x00DB74, 0x00DB76,
    0x00DB7A, 0x00DB7C, 0x00DB80, 0x00DB84, 0x00DB86, 0x00DB8C, 0x00DB90, 0x00DB96,
    0x00DB9C, 0x00DBA0, 0x00DBA4, 0x00DBA6, 0x00DBAC, 0x00DBAE, 0x00DBB0, 0x00DBB4,
    0x00DBB6, 0x00DBBA, 0x00DBC0, 0x00DBC2, 0x00DBC4, 0x00DBC6, 0x00DBCC, 0x00DBD2,
    0x00DBD8, 0x00DBDA, 0x00DBDE, 0x00DBE2, 0x00DBE6, 0x00DBE8, 0x00DBEC, 0x00DBEE,
    0x00DBF2, 0x00DBF6, 0x00DBFA, 0x00DBFE, 0x00DC00, 0x00DC02, 0x00DC08, 0x00DC0C,
    0x00DC12, 0x00DC18, 0x00DC1C, 0x00DC20, 0x00DC24, 0x00DC2A, 0x00DC30, 0x00DC34,
    0x00DC38, 0x00DC3C, 0x00DC40, 0x00DC42, 0x00DC44, 0x00DC46, 0x00DC48, 0x00DC4C,
    0x00DC50, 0x00DC54, 0x00DC56, 0x00DC5C, 0x00DC60, 0x00DC66, 0x00DC6C, 0x00DC70,
    0x00DC74, 0x00DC78,
};
}  // namespace

extern const qv_fn_desc slave_palette_upload_fns[] = {
    {"slave_palette_upload_both", 0x00DA12, 0x00DA26, 5, slave_palette_upload_both, slave_palette_upload_both_cases,
     std::size(slave_palette_upload_both_cases)},
    {"slave_palette_upload_fixed", 0x00DA28, 0x00DA2E, 3, slave_palette_upload_fixed,
     slave_palette_upload_fixed_cases, std::size(slave_palette_upload_fixed_cases)},
    {"slave_palette_upload_odd", 0x00DA30, 0x00DAD0, 41, slave_palette_upload_odd, slave_palette_upload_odd_cases,
     std::size(slave_palette_upload_odd_cases)},
    {"slave_palette_upload", 0x00DAD2, 0x00DC78, 114, slave_palette_upload, slave_palette_upload_cases,
     std::size(slave_palette_upload_cases)},
};
extern const uint32_t slave_palette_upload_fns_n = std::size(slave_palette_upload_fns);
