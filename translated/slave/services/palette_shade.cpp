// The shade upload and the solid fill of the shade palettes.
//
// slave_palette_shade_c (0xE048) spreads one 256-colour palette over the 16
// even depth palettes 32 ... 62, its half values over the odd palettes
// 95, 93 ... 65 and its quarter values over 127, 125 ... 97 (the shade
// palettes in reverse order, as the full upload has them). The entry comes
// from the table 0xE12A or 0xE16A (chosen by 0x902012, 0x901D20 and
// 0x901D22) at 2 x the scene variant word. slave_palette_shade_c_kick
// (0xE01C) calls it after a watchdog write; slave_palette_shade_c3 (0xE028)
// chooses by 0x901D20 = 3 alone and jumps into it at 0xE07E.
// slave_palette_solid_fill (0xDC7A) paints palettes 64-127 red, green, blue
// and white, two palettes at a time.
#include <iterator>

#include "cpu68k/qv_kit.h"
#include "translated/slave/services/shade_steps.h"

namespace {

constexpr uint32_t WATCHDOG = 0x1E6000, SCENE_VARIANT = 0x900300;


}  // namespace

uint32_t slave_palette_solid_fill(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x00DC7A)
    // step: palettes 64, 66 ... 94 red and 65, 67 ... 95 green, blue 0
    QV_AT(0x00DC7A) SET_A(0, 0x748000);                                                   /*~ movea.l #$748000,a0 */
    QV_AT(0x00DC80) SET_A(1, 0x758001);                                                   /*~ movea.l #$758001,a1 */
    QV_AT(0x00DC86) SET_DW(7, qv_move<uint16_t>(c, 15));                                  /*~ move.w #15,d7 */
    QV_AT(0x00DC8A) SET_DW(6, qv_move<uint16_t>(c, 255));                                 /*~ move.w #255,d6 */
    QV_AT(0x00DC8E) qv_move_postinc<uint16_t>(rt, 0, 0xFF00);                             /*~ move.w #$FF00,(a0)+ */
    QV_AT(0x00DC92) qv_wr<uint8_t>(rt, A(1), qv_move<uint8_t>(c, 0));                     /*~ move.b #0,(a1) */
    QV_AT(0x00DC96) SET_A(1, A(1) + 2);                                                   /*~ adda.l #2,a1 */
    QV_AT(0x00DC9C) QV_DBCC(QV_CC_F, 6, 0x00DC9C, 0x00DC8E);                              /*~ dbf d6,$DC8E */
    QV_AT(0x00DCA0) SET_DW(6, qv_move<uint16_t>(c, 255));                                 /*~ move.w #255,d6 */
    QV_AT(0x00DCA4) qv_move_postinc<uint16_t>(rt, 0, 0x00FF);                             /*~ move.w #$FF,(a0)+ */
    QV_AT(0x00DCA8) qv_wr<uint8_t>(rt, A(1), qv_move<uint8_t>(c, 0));                     /*~ move.b #0,(a1) */
    QV_AT(0x00DCAC) SET_A(1, A(1) + 2);                                                   /*~ adda.l #2,a1 */
    QV_AT(0x00DCB2) QV_DBCC(QV_CC_F, 6, 0x00DCB2, 0x00DCA4);                              /*~ dbf d6,$DCA4 */
    QV_AT(0x00DCB6) QV_DBCC(QV_CC_F, 7, 0x00DCB6, 0x00DC8A);                              /*~ dbf d7,$DC8A */
    // step: palettes 96, 98 ... 126 blue and 97, 99 ... 127 white
    QV_AT(0x00DCBA) SET_A(0, 0x74C000);                                                   /*~ movea.l #$74C000,a0 */
    QV_AT(0x00DCC0) SET_A(1, 0x75C001);                                                   /*~ movea.l #$75C001,a1 */
    QV_AT(0x00DCC6) SET_DW(7, qv_move<uint16_t>(c, 15));                                  /*~ move.w #15,d7 */
    QV_AT(0x00DCCA) SET_DW(6, qv_move<uint16_t>(c, 255));                                 /*~ move.w #255,d6 */
    QV_AT(0x00DCCE) qv_move_postinc<uint16_t>(rt, 0, 0x0000);                             /*~ move.w #0,(a0)+ */
    QV_AT(0x00DCD2) qv_wr<uint8_t>(rt, A(1), qv_move<uint8_t>(c, 0xFF));                  /*~ move.b #$FF,(a1) */
    QV_AT(0x00DCD6) SET_A(1, A(1) + 2);                                                   /*~ adda.l #2,a1 */
    QV_AT(0x00DCDC) QV_DBCC(QV_CC_F, 6, 0x00DCDC, 0x00DCCE);                              /*~ dbf d6,$DCCE */
    QV_AT(0x00DCE0) SET_DW(6, qv_move<uint16_t>(c, 255));                                 /*~ move.w #255,d6 */
    QV_AT(0x00DCE4) qv_move_postinc<uint16_t>(rt, 0, 0xFFFF);                             /*~ move.w #$FFFF,(a0)+ */
    QV_AT(0x00DCE8) qv_wr<uint8_t>(rt, A(1), qv_move<uint8_t>(c, 0xFF));                  /*~ move.b #$FF,(a1) */
    QV_AT(0x00DCEC) SET_A(1, A(1) + 2);                                                   /*~ adda.l #2,a1 */
    QV_AT(0x00DCF2) QV_DBCC(QV_CC_F, 6, 0x00DCF2, 0x00DCE4);                              /*~ dbf d6,$DCE4 */
    QV_AT(0x00DCF6) QV_DBCC(QV_CC_F, 7, 0x00DCF6, 0x00DCCA);                              /*~ dbf d7,$DCCA */
    QV_AT(0x00DCFA) QV_RTS(0x00DCFA);                                                     // rts
    QV_END(slave_palette_solid_fill)
}

uint32_t slave_palette_shade_c_kick(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x00E01C)
    QV_AT(0x00E01C) qv_clr_at<uint16_t>(rt, WATCHDOG);                                    /*~ clr.w $1E6000 */
    QV_AT(0x00E022) QV_JSR(0x00E022, 0x00E026, 0x00E048);                                 /*~ bsr.w $E048 */
    QV_AT(0x00E026) QV_RTS(0x00E026);                                                     // rts
    QV_END(slave_palette_shade_c_kick)
}

uint32_t slave_palette_shade_c3(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x00E028)
    QV_AT(0x00E028) qv_clr_at<uint16_t>(rt, WATCHDOG);                                    /*~ clr.w $1E6000 */
    QV_AT(0x00E02E) SET_A(1, 0x00E16A);                                                   /*~ lea $E16A(pc),a1 */
    QV_AT(0x00E032)                                                                       /*~ nop */
    QV_AT(0x00E034) qv_cmpi_at<uint16_t>(rt, 3, 0x901D20);                                /*~ cmpi.w #3,$901D20 */
    QV_AT(0x00E03C) QV_JMP_CC(qv_cond(c, QV_CC_NE), 0x00E03C, 0x00E07E);                  /*~ bne.s $E07E */
    QV_AT(0x00E03E) SET_A(1, 0x00E12A);                                                   /*~ lea $E12A(pc),a1 */
    QV_AT(0x00E042)                                                                       /*~ nop */
    QV_AT(0x00E044) QV_JMP(0x00E044, 0x00E07E);                                           /*~ bra.w $E07E */
    QV_END(slave_palette_shade_c3)
}

uint32_t slave_palette_shade_c(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x00E048)
    // step: the table: 0xE12A when 0x902012 is set and 0x901D20 - 0x901D22 is above 0 with bit 15 clear,
    // or when 0x902012 is 0 and 0x901D20 is 6; else 0xE16A
    QV_AT(0x00E048) SET_A(1, 0x00E16A);                                                   /*~ lea $E16A(pc),a1 */
    QV_AT(0x00E04C)                                                                       /*~ nop */
    QV_AT(0x00E04E) qv_tst_at<uint16_t>(rt, 0x902012);                                    /*~ tst.w $902012 */
    QV_AT(0x00E054) QV_BCC(qv_cond(c, QV_CC_EQ), 0x00E054, 0x00E06E);                     /*~ beq.s $E06E */
    QV_AT(0x00E056) SET_DW(0, qv_load_at<uint16_t>(rt, 0x901D20));                        /*~ move.w $901D20,d0 */
    QV_AT(0x00E05C) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, 0x901D22), DW(0))); /*~ sub.w $901D22,d0 */
    QV_AT(0x00E062) QV_BCC(qv_cond(c, QV_CC_MI), 0x00E062, 0x00E07E);                     /*~ bmi.s $E07E */
    QV_AT(0x00E064) QV_BCC(qv_cond(c, QV_CC_EQ), 0x00E064, 0x00E07E);                     /*~ beq.s $E07E */
    QV_AT(0x00E066) SET_A(1, 0x00E12A);                                                   /*~ lea $E12A(pc),a1 */
    QV_AT(0x00E06A)                                                                       /*~ nop */
    QV_AT(0x00E06C) QV_GOTO(0x00E06C, 0x00E07E);                                          /*~ bra.s $E07E */
    QV_AT(0x00E06E) qv_cmpi_at<uint16_t>(rt, 6, 0x901D20);                                /*~ cmpi.w #6,$901D20 */
    QV_AT(0x00E076) QV_BCC(qv_cond(c, QV_CC_NE), 0x00E076, 0x00E07E);                     /*~ bne.s $E07E */
    QV_AT(0x00E078) SET_A(1, 0x00E12A);                                                   /*~ lea $E12A(pc),a1 */
    QV_AT(0x00E07C)                                                                       /*~ nop */
    // step: the entry at the table + 2 x the scene variant (16-bit, sign-extended)
    QV_AT(0x00E07E) SET_DW(0, qv_load_at<uint16_t>(rt, SCENE_VARIANT));                   /*~ move.w $900300,d0 */
    QV_AT(0x00E084) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                         /*~ add.w d0,d0 */
    QV_AT(0x00E086) SET_A(1, A(1) + qv_sx16(DW(0)));                                      /*~ adda.w d0,a1 */
    QV_AT(0x00E088) SET_D(5, qv_moveq(c, 2));                                             /*~ moveq #2,d5 */
    QV_AT(0x00E08A) SET_D(4, qv_move<uint32_t>(c, 0x3F3F3F3F));                           /*~ move.l #$3F3F3F3F,d4 */
    // step: B pass: the same B row for each of the 16 rows
    QV_AT(0x00E090) SET_A(0, 0x754001);                                                   /*~ movea.l #$754001,a0 */
    QV_AT(0x00E096) SET_A(3, 0x75BE01);                                                   /*~ movea.l #$75BE01,a3 */
    QV_AT(0x00E09C) SET_DW(2, qv_move<uint16_t>(c, 15));                                  /*~ move.w #15,d2 */
    QV_AT(0x00E0A0) SET_A(2, qv_rd<uint32_t>(rt, A(1)));                                  /*~ movea.l (a1),a2 */
    QV_AT(0x00E0A2) SET_DW(3, qv_move<uint16_t>(c, 63));                                  /*~ move.w #63,d3 */
    QV_AT(0x00E0A6) SET_D(0, qv_move<uint32_t>(c, qv_rd<uint32_t>(rt, A(2))));
                    SET_A(2, A(2) + 4);                                                   /*~ move.l (a2)+,d0 */
    QV_AT(0x00E0A8) qv_movep_store<uint32_t>(rt, 0, A(0));                                /*~ movep.l d0,0(a0) */
    QV_AT(0x00E0AC) slave_copy_d0_d1(c);                                                  /*~ move.l d0,d1 */
    QV_AT(0x00E0AE) slave_lsr_d5_d1(c);                                                   /*~ lsr.l d5,d1 */
    QV_AT(0x00E0B0) slave_and_d4_d1(c);                                                   /*~ and.l d4,d1 */
    QV_AT(0x00E0B2) slave_sub_d1_d0(c);                                                   /*~ sub.l d1,d0 */
    QV_AT(0x00E0B4) slave_sub_d1_d0(c);                                                   /*~ sub.l d1,d0 */
    QV_AT(0x00E0B6) qv_movep_store<uint32_t>(rt, 0, A(3));                                /*~ movep.l d0,0(a3) */
    QV_AT(0x00E0BA) slave_sub_d1_d0(c);                                                   /*~ sub.l d1,d0 */
    QV_AT(0x00E0BC) qv_movep_store<uint32_t>(rt, 0, A(3) + 0x4000);                       /*~ movep.l d0,$4000(a3) */
    QV_AT(0x00E0C0) SET_A(0, A(0) + 8);                                                   /*~ addq.l #8,a0 */
    QV_AT(0x00E0C2) SET_A(3, A(3) + 8);                                                   /*~ addq.l #8,a3 */
    QV_AT(0x00E0C4) qv_clr_at<uint16_t>(rt, WATCHDOG);                                    /*~ clr.w $1E6000 */
    QV_AT(0x00E0CA) QV_DBCC(QV_CC_F, 3, 0x00E0CA, 0x00E0A6);                              /*~ dbf d3,$E0A6 */
    QV_AT(0x00E0CE) SET_A(0, A(0) + 0x200);                                               /*~ adda.l #$200,a0 */
    QV_AT(0x00E0D4) SET_A(3, A(3) - 0x600);                                               /*~ suba.l #$600,a3 */
    QV_AT(0x00E0DA) QV_DBCC(QV_CC_F, 2, 0x00E0DA, 0x00E0A0);                              /*~ dbf d2,$E0A0 */
    // step: R/G pass: the same R/G row for each of the 16 rows
    QV_AT(0x00E0DE) SET_A(0, 0x744000);                                                   /*~ movea.l #$744000,a0 */
    QV_AT(0x00E0E4) SET_A(3, 0x74BE00);                                                   /*~ movea.l #$74BE00,a3 */
    QV_AT(0x00E0EA) SET_DW(2, qv_move<uint16_t>(c, 15));                                  /*~ move.w #15,d2 */
    QV_AT(0x00E0EE) SET_A(2, qv_rd<uint32_t>(rt, A(1) + 4));                              /*~ movea.l 4(a1),a2 */
    QV_AT(0x00E0F2) SET_DW(3, qv_move<uint16_t>(c, 127));                                 /*~ move.w #127,d3 */
    QV_AT(0x00E0F6) SET_D(0, qv_move<uint32_t>(c, qv_rd<uint32_t>(rt, A(2))));
                    SET_A(2, A(2) + 4);                                                   /*~ move.l (a2)+,d0 */
    QV_AT(0x00E0F8) qv_move_postinc<uint32_t>(rt, 0, D(0));                               /*~ move.l d0,(a0)+ */
    QV_AT(0x00E0FA) slave_copy_d0_d1(c);                                                  /*~ move.l d0,d1 */
    QV_AT(0x00E0FC) slave_lsr_d5_d1(c);                                                   /*~ lsr.l d5,d1 */
    QV_AT(0x00E0FE) slave_and_d4_d1(c);                                                   /*~ and.l d4,d1 */
    QV_AT(0x00E100) slave_sub_d1_d0(c);                                                   /*~ sub.l d1,d0 */
    QV_AT(0x00E102) slave_sub_d1_d0(c);                                                   /*~ sub.l d1,d0 */
    QV_AT(0x00E104) qv_wr<uint32_t>(rt, A(3), qv_move<uint32_t>(c, D(0)));                /*~ move.l d0,(a3) */
    QV_AT(0x00E106) slave_sub_d1_d0(c);                                                   /*~ sub.l d1,d0 */
    QV_AT(0x00E108) qv_wr<uint32_t>(rt, A(3) + 0x4000, qv_move<uint32_t>(c, D(0)));       /*~ move.l d0,$4000(a3) */
    QV_AT(0x00E10C) SET_A(3, A(3) + 4);                                                   /*~ addq.l #4,a3 */
    QV_AT(0x00E10E) qv_clr_at<uint16_t>(rt, WATCHDOG);                                    /*~ clr.w $1E6000 */
    QV_AT(0x00E114) QV_DBCC(QV_CC_F, 3, 0x00E114, 0x00E0F6);                              /*~ dbf d3,$E0F6 */
    QV_AT(0x00E118) SET_A(0, A(0) + 0x200);                                               /*~ adda.l #$200,a0 */
    QV_AT(0x00E11E) SET_A(3, A(3) - 0x600);                                               /*~ suba.l #$600,a3 */
    QV_AT(0x00E124) QV_DBCC(QV_CC_F, 2, 0x00E124, 0x00E0EE);                              /*~ dbf d2,$E0EE */
    QV_AT(0x00E128) QV_RTS(0x00E128);                                                     // rts
    QV_END(slave_palette_shade_c)
}

namespace {
const uint32_t slave_palette_solid_fill_cases[] = {
    0x00DC7A, 0x00DC80, 0x00DC86, 0x00DC8A, 0x00DC8E, 0x00DC92, 0x00DC96, 0x00DC9C,
    0x00DCA0, 0x00DCA4, 0x00DCA8, 0x00DCAC, 0x00DCB2, 0x00DCB6, 0x00DCBA, 0x00DCC0,
    0x00DCC6, 0x00DCCA, 0x00DCCE, 0x00DCD2, 0x00DCD6, 0x00DCDC, 0x00DCE0, 0x00DCE4,
    0x00DCE8, 0x00DCEC, 0x00DCF2, 0x00DCF6, 0x00DCFA,
};
const uint32_t slave_palette_shade_c_kick_cases[] = {
    0x00E01C, 0x00E022, 0x00E026,
};
const uint32_t slave_palette_shade_c3_cases[] = {
    0x00E028, 0x00E02E, 0x00E032, 0x00E034, 0x00E03C, 0x00E03E, 0x00E042, 0x00E044,
};
const uint32_t slave_palette_shade_c_cases[] = {
    0x00E048, 0x00E04C, 0x00E04E, 0x00E054, 0x00E056, 0x00E05C, 0x00E062, 0x00E064,
    0x00E066, 0x00E06A, 0x00E06C, 0x00E06E, 0x00E076, 0x00E078, 0x00E07C, 0x00E07E,
    0x00E084, 0x00E086, 0x00E088, 0x00E08A, 0x00E090, 0x00E096, 0x00E09C, 0x00E0A0,
    0x00E0A2, 0x00E0A6, 0x00E0A8, 0x00E0AC, 0x00E0AE, 0x00E0B0, 0x00E0B2, 0x00E0B4,
    0x00E0B6, 0x00E0BA, 0x00E0BC, 0x00E0C0, 0x00E0C2, 0x00E0C4, 0x00E0CA, 0x00E0CE,
    0x00E0D4, 0x00E0DA, 0x00E0DE, 0x00E0E4, 0x00E0EA, 0x00E0EE, 0x00E0F2, 0x00E0F6,
    0x00E0F8, 0x00E0FA, 0x00E0FC, 0x00E0FE, 0x00E100, 0x00E102, 0x00E104, 0x00E106,
    0x00E108, 0x00E10C, 0x00E10E, 0x00E114, 0x00E118, 0x00E11E, 0x00E124, 0x00E128,
};
}  // namespace

extern const qv_fn_desc slave_palette_shade_fns[] = {
    {"slave_palette_solid_fill", 0x00DC7A, 0x00DCFA, 29, slave_palette_solid_fill, slave_palette_solid_fill_cases,
     std::size(slave_palette_solid_fill_cases)},
    {"slave_palette_shade_c_kick", 0x00E01C, 0x00E026, 3, slave_palette_shade_c_kick,
     slave_palette_shade_c_kick_cases, std::size(slave_palette_shade_c_kick_cases)},
    {"slave_palette_shade_c3", 0x00E028, 0x00E044, 8, slave_palette_shade_c3, slave_palette_shade_c3_cases,
     std::size(slave_palette_shade_c3_cases)},
    {"slave_palette_shade_c", 0x00E048, 0x00E128, 64, slave_palette_shade_c, slave_palette_shade_c_cases,
     std::size(slave_palette_shade_c_cases)},
};
extern const uint32_t slave_palette_shade_fns_n = std::size(slave_palette_shade_fns);
