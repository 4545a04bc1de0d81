// The score summary's numbers and text: the score of each of the six result
// records, the grade of the total, the entry of the result into the ranking
// table, the glyph-by-glyph reveal of the seven lines and the grade display.
//
// score = 100 (+2) + 10 (+4) - 10 (+6) - (+8) - (+10) - 5 ((+12) / 60) + (+14),
// modulo 65536 (record words, the /60 unsigned). The grade's thresholds and
// the ranking's order look only at the sign bit of a 16-bit difference.
//
// The reveal counter 0x107102 grows by 2 per pass and is never limited: a
// counter of 168 or more, as an unsigned word, draws all 168 glyphs without
// a sound request (the sign test would take 0x80A8 and up, and the start-up
// value 0xA5A5, for "below 168" and run the glyph loop far past both tables).
#include <iterator>

#include "cpu68k/qv_kit.h"
#include "translated/slave/results/glyph_append.h"

namespace {

constexpr uint32_t RECORDS = 0x906800, ACC = 0x10E7C8, TOTAL = 0x10E7CA, LEVEL = 0x10E7CC, INDEX = 0x901D38,
                   RANKING = 0x901C50, LINK_WORD = 0x900210;
constexpr uint32_t COUNTER = 0x107102, FRAME_LOW = 0x100007, SOUND_SLOT = 0xA0023C;
constexpr uint32_t GLYPH_SHAPE = 0x10E7BE, GLYPH_X = 0x10E7C0, GLYPH_Y = 0x10E7C2;
constexpr uint32_t GLYPH = 0x011C4E, GLYPH_96 = 0x011C9A, PRINT_ATTR63 = 0x0106AC;
constexpr uint32_t PRINT_DESC = 0x105000, PRINT_BASE = 0x105004;

constexpr slave_glyph_desc summary_glyph{0x011C4E, GLYPH_SHAPE, GLYPH_X, GLYPH_Y, 8, 16, 0, 63, false};
constexpr slave_glyph_desc summary_glyph_96{0x011C9A, GLYPH_SHAPE, GLYPH_X, GLYPH_Y, 8, 16, 0, 63, true};

// move.w d8(a0,d6.w),d0 and <op> d0,$10E7C8
inline uint16_t rec_word(qv_rt& rt, int16_t off) {
    qv_cpu& c = *rt.cpu;
    return qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(qv_a(c, 0), off, qv_d(c, 6), true)));
}
inline void acc_add(qv_rt& rt) {
    qv_cpu& c = *rt.cpu;
    qv_wr<uint16_t>(rt, ACC, qv_add<uint16_t>(c, uint16_t(qv_d(c, 0)), qv_rd<uint16_t>(rt, ACC)));
}

}  // namespace

uint32_t slave_summary_scores(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x011FA8)
    QV_AT(0x011FA8) SET_A(0, RECORDS);                                              /*~ lea $906800,a0 */
    QV_AT(0x011FAE) SET_D(6, qv_move<uint32_t>(c, 0));                              /*~ move.l #0,d6 */
    QV_AT(0x011FB4) SET_D(7, qv_move<uint32_t>(c, 5));                              /*~ move.l #5,d7 */
    // step: -10 x (+6) into the accumulator
    QV_AT(0x011FBA) SET_DW(0, rec_word(rt, 6));                                     /*~ move.w 6(a0,d6.w),d0 */
    QV_AT(0x011FBE) SET_D(0, qv_muls(c, 0xFFF6, DW(0)));                            /*~ muls.w #-10,d0 */
    QV_AT(0x011FC2) qv_wr<uint16_t>(rt, ACC, qv_move<uint16_t>(c, DW(0)));           /*~ move.w d0,$10E7C8 */
    // step: + 100 x (+2), - (+8), + 10 x (+4), - (+10)
    QV_AT(0x011FC8) SET_DW(0, rec_word(rt, 2));                                     /*~ move.w 2(a0,d6.w),d0 */
    QV_AT(0x011FCC) SET_D(0, qv_muls(c, 100, DW(0)));                               /*~ muls.w #100,d0 */
    QV_AT(0x011FD0) acc_add(rt);                                                    /*~ add.w d0,$10E7C8 */
    QV_AT(0x011FD6) SET_DW(0, rec_word(rt, 8));                                     /*~ move.w 8(a0,d6.w),d0 */
    QV_AT(0x011FDA) SET_DW(0, qv_neg<uint16_t>(c, DW(0)));                          /*~ neg.w d0 */
    QV_AT(0x011FDC) acc_add(rt);                                                    /*~ add.w d0,$10E7C8 */
    QV_AT(0x011FE2) SET_DW(0, rec_word(rt, 4));                                     /*~ move.w 4(a0,d6.w),d0 */
    QV_AT(0x011FE6) SET_D(0, qv_muls(c, 10, DW(0)));                                /*~ muls.w #10,d0 */
    QV_AT(0x011FEA) acc_add(rt);                                                    /*~ add.w d0,$10E7C8 */
    QV_AT(0x011FF0) SET_DW(0, rec_word(rt, 10));                                    /*~ move.w 10(a0,d6.w),d0 */
    QV_AT(0x011FF4) SET_DW(0, qv_neg<uint16_t>(c, DW(0)));                          /*~ neg.w d0 */
    QV_AT(0x011FF6) acc_add(rt);                                                    /*~ add.w d0,$10E7C8 */
    // step: - 5 x ((+12) / 60), + (+14), into the record's +0
    QV_AT(0x011FFC) SET_D(0, qv_moveq(c, 0));                                       /*~ moveq #0,d0 */
    QV_AT(0x011FFE) SET_DW(0, rec_word(rt, 12));                                    /*~ move.w 12(a0,d6.w),d0 */
    QV_AT(0x012002) qv_divu(rt, 0, 60);                                              /*~ divu.w #60,d0 */
    QV_AT(0x012006) SET_D(0, qv_muls(c, 0xFFFB, DW(0)));                            /*~ muls.w #-5,d0 */
    QV_AT(0x01200A) acc_add(rt);                                                    /*~ add.w d0,$10E7C8 */
    QV_AT(0x012010) SET_DW(0, rec_word(rt, 14));                                    /*~ move.w 14(a0,d6.w),d0 */
    QV_AT(0x012014) acc_add(rt);                                                    /*~ add.w d0,$10E7C8 */
    QV_AT(0x01201A) qv_wr<uint16_t>(rt, qv_ea_idx(A(0), 0, D(6), true), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, ACC)));
                                                                                    /*~ move.w $10E7C8,0(a0,d6.w) */
    QV_AT(0x012022) SET_DW(6, qv_add<uint16_t>(c, 16, DW(6)));                      /*~ add.w #16,d6 */
    QV_AT(0x012026) QV_DBCC(QV_CC_F, 7, 0x012026, 0x011FBA);                        /*~ dbf d7,$11FBA */
    QV_AT(0x01202A) QV_RTS(0x01202A);                                               // rts
    QV_END(slave_summary_scores)
}

// One band of the grade at B (5 instructions, 32 bytes): at or above T (the
// sign of total - T clear) gives the level and index, then the common rts.
#define GRADE_BAND(B, P, T, LVL, IDX)                                                                  \
    QV_ATL(B, P##0) qv_cmpi_at<uint16_t>(rt, T, TOTAL);                     /*~ cmpi.w #t,$10E7CA */   \
    QV_ATL((B) + 8, P##8) QV_BCCL(qv_cond(c, QV_CC_MI), (B) + 8, (B) + 32, P##n);                     \
    /*~ bmi.w next */                                                                                \
    QV_ATL((B) + 12, P##12) qv_move_at<uint16_t>(rt, LEVEL, LVL);           /*~ move.w #lvl,$10E7CC */ \
    QV_ATL((B) + 20, P##20) qv_move_at<uint16_t>(rt, INDEX, IDX);           /*~ move.w #idx,$901D38 */ \
    QV_ATL((B) + 28, P##28) QV_GOTOL((B) + 28, 0x011DBE, L_0x011DBE);       /*~ bra.w $11DBE */        \
    P##n:

uint32_t slave_summary_grade(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x011CEE)
    GRADE_BAND(0x011CEE, b6, 10000, 6, 0)
    GRADE_BAND(0x011D0E, b5, 8000, 5, 1)
    GRADE_BAND(0x011D2E, b4, 6000, 4, 2)
    GRADE_BAND(0x011D4E, b3, 4000, 3, 3)
    GRADE_BAND(0x011D6E, b2, 2000, 2, 4)
    GRADE_BAND(0x011D8E, b1, 0, 1, 5)
    // step: below 0
    QV_AT(0x011DAE) qv_move_at<uint16_t>(rt, LEVEL, 0);                             /*~ move.w #0,$10E7CC */
    QV_AT(0x011DB6) qv_move_at<uint16_t>(rt, INDEX, 6);                             /*~ move.w #6,$901D38 */
    QV_AT(0x011DBE) QV_RTS(0x011DBE);                                               // rts
    QV_END(slave_summary_grade)
}
#undef GRADE_BAND

uint32_t slave_ranking_insert(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x011DC0)
    // step: the result over record 9
    QV_AT(0x011DC0) SET_A(0, RANKING);                                              /*~ lea $901C50,a0 */
    QV_AT(0x011DC6) SET_DW(6, qv_move<uint16_t>(c, 72));                            /*~ move.w #72,d6 */
    QV_AT(0x011DCA) qv_wr<uint16_t>(rt, qv_ea_idx(A(0), 4, D(6), true), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, TOTAL)));
                                                                                    /*~ move.w $10E7CA,4(a0,d6.w) */
    QV_AT(0x011DD2) qv_wr<uint16_t>(rt, qv_ea_idx(A(0), 0, D(6), true), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, LINK_WORD)));
                                                                                    /*~ move.w $900210,0(a0,d6.w) */
    QV_AT(0x011DDA) qv_wr<uint16_t>(rt, qv_ea_idx(A(0), 2, D(6), true), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, INDEX)));
                                                                                    /*~ move.w $901D38,2(a0,d6.w) */
    // step: up while the record above scores less (sign of above - this)
    QV_AT(0x011DE2) SET_DW(7, qv_move<uint16_t>(c, 8));                             /*~ move.w #8,d7 */
    QV_AT(0x011DE6) SET_DW(6, qv_move<uint16_t>(c, 72));                            /*~ move.w #72,d6 */
    QV_AT(0x011DEA) SET_DW(5, qv_move<uint16_t>(c, DW(6)));                         /*~ move.w d6,d5 */
    QV_AT(0x011DEC) SET_DW(5, qv_sub<uint16_t>(c, 8, DW(5)));                       /*~ subq.w #8,d5 */
    QV_AT(0x011DEE) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 4, D(6), true))));
                                                                                    /*~ move.w 4(a0,d6.w),d0 */
    QV_AT(0x011DF2) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 4, D(5), true))));
                                                                                    /*~ move.w 4(a0,d5.w),d1 */
    QV_AT(0x011DF6) SET_DW(1, qv_sub<uint16_t>(c, DW(0), DW(1)));                   /*~ sub.w d0,d1 */
    QV_AT(0x011DF8) QV_BCC(qv_cond(c, QV_CC_PL), 0x011DF8, 0x011E3A);               /*~ bpl.s $11E3A */
    // step: the four words of the two records exchanged
    QV_AT(0x011DFA) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 0, D(6), true))));
                                                                                    /*~ move.w 0(a0,d6.w),d0 */
    QV_AT(0x011DFE) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 2, D(6), true))));
                                                                                    /*~ move.w 2(a0,d6.w),d1 */
    QV_AT(0x011E02) SET_DW(2, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 4, D(6), true))));
                                                                                    /*~ move.w 4(a0,d6.w),d2 */
    QV_AT(0x011E06) SET_DW(3, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 6, D(6), true))));
                                                                                    /*~ move.w 6(a0,d6.w),d3 */
    QV_AT(0x011E0A) qv_wr<uint16_t>(rt, qv_ea_idx(A(0), 0, D(6), true),
                                    qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 0, D(5), true))));
                                                                                    /*~ move.w 0(a0,d5.w),0(a0,d6.w) */
    QV_AT(0x011E10) qv_wr<uint16_t>(rt, qv_ea_idx(A(0), 2, D(6), true),
                                    qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 2, D(5), true))));
                                                                                    /*~ move.w 2(a0,d5.w),2(a0,d6.w) */
    QV_AT(0x011E16) qv_wr<uint16_t>(rt, qv_ea_idx(A(0), 4, D(6), true),
                                    qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 4, D(5), true))));
                                                                                    /*~ move.w 4(a0,d5.w),4(a0,d6.w) */
    QV_AT(0x011E1C) qv_wr<uint16_t>(rt, qv_ea_idx(A(0), 6, D(6), true),
                                    qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 6, D(5), true))));
                                                                                    /*~ move.w 6(a0,d5.w),6(a0,d6.w) */
    QV_AT(0x011E22) qv_wr<uint16_t>(rt, qv_ea_idx(A(0), 0, D(5), true), qv_move<uint16_t>(c, DW(0)));
                                                                                    /*~ move.w d0,0(a0,d5.w) */
    QV_AT(0x011E26) qv_wr<uint16_t>(rt, qv_ea_idx(A(0), 2, D(5), true), qv_move<uint16_t>(c, DW(1)));
                                                                                    /*~ move.w d1,2(a0,d5.w) */
    QV_AT(0x011E2A) qv_wr<uint16_t>(rt, qv_ea_idx(A(0), 4, D(5), true), qv_move<uint16_t>(c, DW(2)));
                                                                                    /*~ move.w d2,4(a0,d5.w) */
    QV_AT(0x011E2E) qv_wr<uint16_t>(rt, qv_ea_idx(A(0), 6, D(5), true), qv_move<uint16_t>(c, DW(3)));
                                                                                    /*~ move.w d3,6(a0,d5.w) */
    QV_AT(0x011E32) SET_DW(6, qv_sub<uint16_t>(c, 8, DW(6)));                       /*~ sub.w #8,d6 */
    QV_AT(0x011E36) QV_DBCC(QV_CC_F, 7, 0x011E36, 0x011DEA);                        /*~ dbf d7,$11DEA */
    QV_AT(0x011E3A) QV_RTS(0x011E3A);                                               // rts
    QV_END(slave_ranking_insert)
}

uint32_t slave_summary_reveal(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x01192C)
    QV_AT(0x01192C) SET_D(7, qv_moveq(c, 0));                                       /*~ moveq #0,d7 */
    QV_AT(0x01192E) SET_A(1, 0x0119AE);                                             /*~ lea $119AE(pc),a1 */
    QV_AT(0x011932)                                                                 /*~ nop */
    QV_AT(0x011934) SET_A(2, 0x10E66E);                                             /*~ lea $10E66E,a2 */
    // step: at 168 or more (unsigned) all 168 glyphs and no sound
    QV_AT(0x01193A) SET_DW(6, qv_load_at<uint16_t>(rt, COUNTER));                   /*~ move.w $107102,d6 */
    QV_AT(0x011940) qv_cmp<uint16_t>(c, 168, DW(6));                                /*~ cmpi.w #168,d6 */
    QV_AT(0x011944) QV_BCC(qv_cond(c, QV_CC_CC), 0x011944, 0x01195C);               /*~ bcc.s $1195C */
    // step: sound request 8 on even frames
    QV_AT(0x011946) qv_btst_at(rt, 0, FRAME_LOW);                                   /*~ btst #0,$100007 */
    QV_AT(0x01194E) QV_BCC(qv_cond(c, QV_CC_NE), 0x01194E, 0x011960);               /*~ bne.s $11960 */
    QV_AT(0x011950) qv_move_at<uint32_t>(rt, SOUND_SLOT, 0x00080040);               /*~ move.l #$00080040,$A0023C */
    QV_AT(0x01195A) QV_GOTO(0x01195A, 0x011960);                                    /*~ bra.s $11960 */
    QV_AT(0x01195C) SET_DW(6, qv_move<uint16_t>(c, 167));                           /*~ move.w #167,d6 */
    // step: D6 + 1 glyphs, blanks skipped, +96 from index 144
    QV_AT(0x011960) qv_move_at<uint16_t>(rt, GLYPH_SHAPE, qv_rd<uint16_t>(rt, A(2)));  /*~ move.w (a2),$10E7BE */
    QV_AT(0x011966) SET_A(2, A(2) + 2);                                             /*~ lea 2(a2),a2 */
    QV_AT(0x01196A) qv_move_at<uint16_t>(rt, GLYPH_X, qv_rd<uint16_t>(rt, A(1)));   /*~ move.w (a1),$10E7C0 */
    QV_AT(0x011970) qv_move_at<uint16_t>(rt, GLYPH_Y, qv_rd<uint16_t>(rt, A(1) + 2));  /*~ move.w 2(a1),$10E7C2 */
    QV_AT(0x011978) SET_A(1, A(1) + 4);                                             /*~ addq.l #4,a1 */
    QV_AT(0x01197A) SET_DW(0, qv_load_at<uint16_t>(rt, GLYPH_SHAPE));               /*~ move.w $10E7BE,d0 */
    QV_AT(0x011980) qv_cmp<uint16_t>(c, 0xFFFF, DW(0));                             /*~ cmpi.w #$FFFF,d0 */
    QV_AT(0x011984) QV_BCC(qv_cond(c, QV_CC_EQ), 0x011984, 0x01199C);               /*~ beq.s $1199C */
    QV_AT(0x011986) SET_DW(0, qv_move<uint16_t>(c, DW(7)));                         /*~ move.w d7,d0 */
    QV_AT(0x011988) qv_cmp<uint16_t>(c, 144, DW(0));                                /*~ cmpi.w #144,d0 */
    QV_AT(0x01198C) QV_BCC(qv_cond(c, QV_CC_PL), 0x01198C, 0x011996);               /*~ bpl.s $11996 */
    QV_AT(0x01198E) QV_JSR(0x01198E, 0x011994, GLYPH);                              /*~ jsr $11C4E.l */
    QV_AT(0x011994) QV_GOTO(0x011994, 0x01199C);                                    /*~ bra.s $1199C */
    QV_AT(0x011996) QV_JSR(0x011996, 0x01199C, GLYPH_96);                           /*~ jsr $11C9A.l */
    QV_AT(0x01199C) SET_DW(7, qv_add<uint16_t>(c, 1, DW(7)));                       /*~ addi.w #1,d7 */
    QV_AT(0x0119A0) QV_DBCC(QV_CC_F, 6, 0x0119A0, 0x011960);                        /*~ dbra d6,$11960 */
    QV_AT(0x0119A4) qv_addi_at<uint16_t>(rt, 2, COUNTER);                           /*~ addi.w #2,$107102 */
    QV_AT(0x0119AC) QV_RTS(0x0119AC);                                               // rts
    QV_END(slave_summary_reveal)
}

uint32_t slave_summary_grade_display(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x011E3C)
    // step: the marker on frames with bit 2 of 0x100007 set
    QV_AT(0x011E3C) qv_btst_at(rt, 2, FRAME_LOW);                                   /*~ btst #2,$100007 */
    QV_AT(0x011E44) QV_BCC(qv_cond(c, QV_CC_EQ), 0x011E44, 0x011E9C);               /*~ beq.w $11E9C */
    QV_AT(0x011E48) SET_A(1, 0x011EC2);                                             /*~ lea $11EC2(pc),a1 */
    QV_AT(0x011E4C)                                                                 /*~ nop */
    QV_AT(0x011E4E) SET_DW(0, qv_load_at<uint16_t>(rt, LEVEL));                     /*~ move.w $10E7CC,d0 */
    QV_AT(0x011E54) SET_D(0, qv_mulu(c, 2, DW(0)));                                 /*~ mulu.w #2,d0 */
    QV_AT(0x011E58) SET_A(0, qv_rd<uint32_t>(rt, SLAVE_SPR_ENTRY_PTR));              /*~ movea.l $109000,a0 */
    QV_AT(0x011E5E) qv_move_postinc<uint16_t>(rt, 0, 985);                          /*~ move.w #985,(a0)+ */
    QV_AT(0x011E62) qv_move_postinc<uint16_t>(rt, 0, 0);                            /*~ move.w #0,(a0)+ */
    QV_AT(0x011E66) qv_move_postinc<uint16_t>(rt, 0, qv_rd<uint16_t>(rt, qv_ea_idx(A(1), 0, D(0), true)));
                                                                                    /*~ move.w 0(a1,d0.w),(a0)+ */
    QV_AT(0x011E6A) qv_move_postinc<uint16_t>(rt, 0, 408);                          /*~ move.w #408,(a0)+ */
    QV_AT(0x011E6E) qv_move_postinc<uint16_t>(rt, 0, 32);                           /*~ move.w #32,(a0)+ */
    QV_AT(0x011E72) qv_move_postinc<uint16_t>(rt, 0, 16);                           /*~ move.w #16,(a0)+ */
    QV_AT(0x011E76) qv_move_postinc<uint16_t>(rt, 0, 63);                           /*~ move.w #63,(a0)+ */
    QV_AT(0x011E7A) qv_move_postinc<uint16_t>(rt, 0, 0);                            /*~ move.w #0,(a0)+ */
    SLAVE_LINK_TAIL(0x011E7E, lt)
    // step: the grade's name
    QV_AT(0x011E9C) qv_move_at<uint16_t>(rt, PRINT_BASE, 192);                      /*~ move.w #192,$105004 */
    QV_AT(0x011EA4) SET_A(1, 0x011ED0);                                             /*~ lea $11ED0(pc),a1 */
    QV_AT(0x011EA8)                                                                 /*~ nop */
    QV_AT(0x011EAA) SET_DW(0, qv_load_at<uint16_t>(rt, LEVEL));                     /*~ move.w $10E7CC,d0 */
    QV_AT(0x011EB0) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                   /*~ add.w d0,d0 */
    QV_AT(0x011EB2) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                   /*~ add.w d0,d0 */
    QV_AT(0x011EB4) qv_move_at<uint32_t>(rt, PRINT_DESC, qv_rd<uint32_t>(rt, qv_ea_idx(A(1), 0, D(0), true)));
                                                                                    /*~ move.l 0(a1,d0.w),$105000 */
    QV_AT(0x011EBC) QV_JSR(0x011EBC, 0x011EC0, PRINT_ATTR63);                       /*~ bsr.w $106AC */
    QV_AT(0x011EC0) QV_RTS(0x011EC0);                                               // rts
    QV_END(slave_summary_grade_display)
}

namespace {

const uint32_t scores_cases[] = {
    0x011FA8, 0x011FAE, 0x011FB4, 0x011FBA, 0x011FBE, 0x011FC2, 0x011FC8, 0x011FCC, 0x011FD0, 0x011FD6,
    0x011FDA, 0x011FDC, 0x011FE2, 0x011FE6, 0x011FEA, 0x011FF0, 0x011FF4, 0x011FF6, 0x011FFC, 0x011FFE,
    0x012002, 0x012006, 0x01200A, 0x012010, 0x012014, 0x01201A, 0x012022, 0x012026, 0x01202A};
constexpr std::array<uint32_t, 33> grade_case_list() {
    std::array<uint32_t, 33> a{};
    uint32_t n = 0;
    for (uint32_t b = 0x011CEE; b < 0x011DAE; b += 32)
        for (uint32_t o : {0u, 8u, 12u, 20u, 28u}) a[n++] = b + o;
    a[n++] = 0x011DAE;
    a[n++] = 0x011DB6;
    a[n++] = 0x011DBE;
    return a;
}
constexpr auto grade_cases = grade_case_list();
const uint32_t insert_cases[] = {
    0x011DC0, 0x011DC6, 0x011DCA, 0x011DD2, 0x011DDA, 0x011DE2, 0x011DE6, 0x011DEA, 0x011DEC, 0x011DEE,
    0x011DF2, 0x011DF6, 0x011DF8, 0x011DFA, 0x011DFE, 0x011E02, 0x011E06, 0x011E0A, 0x011E10, 0x011E16,
    0x011E1C, 0x011E22, 0x011E26, 0x011E2A, 0x011E2E, 0x011E32, 0x011E36, 0x011E3A};
const uint32_t reveal_cases[] = {
    0x01192C, 0x01192E, 0x011932, 0x011934, 0x01193A, 0x011940, 0x011944, 0x011946, 0x01194E, 0x011950,
    0x01195A, 0x01195C, 0x011960, 0x011966, 0x01196A, 0x011970, 0x011978, 0x01197A, 0x011980, 0x011984,
    0x011986, 0x011988, 0x01198C, 0x01198E, 0x011994, 0x011996, 0x01199C, 0x0119A0, 0x0119A4, 0x0119AC};
const uint32_t grade_display_cases[] = {
    0x011E3C, 0x011E44, 0x011E48, 0x011E4C, 0x011E4E, 0x011E54, 0x011E58, 0x011E5E, 0x011E62, 0x011E66,
    0x011E6A, 0x011E6E, 0x011E72, 0x011E76, 0x011E7A, 0x011E7E, 0x011E84, 0x011E8A, 0x011E90, 0x011E96,
    0x011E9C, 0x011EA4, 0x011EA8, 0x011EAA, 0x011EB0, 0x011EB2, 0x011EB4, 0x011EBC, 0x011EC0};

}  // namespace

extern const qv_fn_desc slave_summary_scores_fns[] = {
    {"slave_summary_reveal", 0x01192C, 0x0119AC, 30, slave_summary_reveal, reveal_cases, std::size(reveal_cases)},
    SLAVE_GLYPH_FN("slave_summary_glyph", summary_glyph),
    SLAVE_GLYPH_FN("slave_summary_glyph_96", summary_glyph_96),
    {"slave_summary_grade", 0x011CEE, 0x011DBE, 33, slave_summary_grade, grade_cases.data(), grade_cases.size()},
    {"slave_ranking_insert", 0x011DC0, 0x011E3A, 28, slave_ranking_insert, insert_cases, std::size(insert_cases)},
    {"slave_summary_grade_display", 0x011E3C, 0x011EC0, 29, slave_summary_grade_display, grade_display_cases,
     std::size(grade_display_cases)},
    {"slave_summary_scores", 0x011FA8, 0x01202A, 29, slave_summary_scores, scores_cases, std::size(scores_cases)},
};
extern const uint32_t slave_summary_scores_fns_n = std::size(slave_summary_scores_fns);
