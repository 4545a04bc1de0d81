// The ranking table at start-up and the ranking screen's elements.
//
// At every start of the slave program the ten records of the ranking table
// (0x901c50, 8 bytes each) are copied from ROM 0x124d4 and the seven
// grade-name descriptors (ROM list 0x125b4) are copied word by word, each up
// to and with its first 0 word, to their working copies (ROM list 0x125d0).
// The ranking screen draws five symbols, two title rows from three glyph
// lists, and per row of records 0-4 five score glyphs, a mark and the name of
// the row's grade printed at that row's y (stored into the working copy).
#include <iterator>

#include "cpu68k/qv_kit.h"
#include "translated/slave/results/glyph_append.h"

namespace {

constexpr uint32_t RANKING = 0x901C50, PRINT_ATTR63 = 0x0106AC, PRINT_DESC = 0x105000, PRINT_BASE = 0x105004;
constexpr uint32_t TITLE_SHAPE = 0x10E7DA, TITLE_X = 0x10E7DC, TITLE_Y = 0x10E7DE, TITLE_ATTR = 0x10E7E0;
constexpr uint32_t ROW_SHAPE = 0x10E7E2, ROW_X = 0x10E7E4, ROW_Y = 0x10E7E6;
constexpr uint32_t SYMBOL_SPRITE = 0x01206A, TITLE_GLYPH = 0x012196, ROW_DIGIT = 0x0123EA, ROW_MARK = 0x01243E;

constexpr slave_glyph_desc title_glyph{0x012196, TITLE_SHAPE, TITLE_X, TITLE_Y, 32, 32, TITLE_ATTR, 0, false};
constexpr slave_glyph_desc ranking_digit{0x0123EA, ROW_SHAPE, ROW_X, ROW_Y, 8, 16, 0, 63, true};
constexpr slave_glyph_desc ranking_mark{0x01243E, ROW_SHAPE, ROW_X, ROW_Y, 32, 32, 0, 63, false};

}  // namespace

// ---- start-up --------------------------------------------------------------------

uint32_t slave_init_901c50(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x01248A)
    QV_AT(0x01248A) QV_JSR(0x01248A, 0x01248E, 0x012494);                        /*~ bsr.w $12494 */
    QV_AT(0x01248E) QV_JSR(0x01248E, 0x012492, 0x0124B2);                        /*~ bsr.w $124B2 */
    QV_AT(0x012492) QV_RTS(0x012492);                                            // rts
    QV_END(slave_init_901c50)
}

uint32_t slave_ranking_init(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x012494)
    QV_AT(0x012494) SET_A(0, RANKING);                                           /*~ lea $901C50,a0 */
    QV_AT(0x01249A) SET_A(1, 0x0124D4);                                          /*~ lea $124D4(pc),a1 */
    QV_AT(0x01249E)                                                              /*~ nop */
    QV_AT(0x0124A0) SET_DW(7, qv_move<uint16_t>(c, 9));                          /*~ move.w #9,d7 */
    QV_AT(0x0124A4) qv_move_postinc<uint16_t>(rt, 0, qv_rd<uint16_t>(rt, A(1)));
                    SET_A(1, A(1) + 2);                                          /*~ move.w (a1)+,(a0)+ */
    QV_AT(0x0124A6) qv_move_postinc<uint16_t>(rt, 0, qv_rd<uint16_t>(rt, A(1)));
                    SET_A(1, A(1) + 2);                                          /*~ move.w (a1)+,(a0)+ */
    QV_AT(0x0124A8) qv_move_postinc<uint16_t>(rt, 0, qv_rd<uint16_t>(rt, A(1)));
                    SET_A(1, A(1) + 2);                                          /*~ move.w (a1)+,(a0)+ */
    QV_AT(0x0124AA) qv_move_postinc<uint16_t>(rt, 0, qv_rd<uint16_t>(rt, A(1)));
                    SET_A(1, A(1) + 2);                                          /*~ move.w (a1)+,(a0)+ */
    QV_AT(0x0124AC) QV_DBCC(QV_CC_F, 7, 0x0124AC, 0x0124A4);                     /*~ dbra d7,$124A4 */
    QV_AT(0x0124B0) QV_RTS(0x0124B0);                                            // rts
    QV_END(slave_ranking_init)
}

uint32_t slave_grade_names_init(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x0124B2)
    QV_AT(0x0124B2) SET_A(0, 0x0125B4);                                          /*~ lea $125B4(pc),a0 */
    QV_AT(0x0124B6)                                                              /*~ nop */
    QV_AT(0x0124B8) SET_A(1, 0x0125D0);                                          /*~ lea $125D0(pc),a1 */
    QV_AT(0x0124BC)                                                              /*~ nop */
    QV_AT(0x0124BE) SET_DW(7, qv_move<uint16_t>(c, 6));                          /*~ move.w #6,d7 */
    QV_AT(0x0124C2) SET_A(2, qv_rd<uint32_t>(rt, A(0))); SET_A(0, A(0) + 4);     /*~ movea.l (a0)+,a2 */
    QV_AT(0x0124C4) SET_A(3, qv_rd<uint32_t>(rt, A(1))); SET_A(1, A(1) + 4);     /*~ movea.l (a1)+,a3 */
    // step: words up to and with the first 0 word
    QV_AT(0x0124C6) {
        uint16_t v = qv_rd<uint16_t>(rt, A(2));
        SET_A(2, A(2) + 2);
        qv_move_postinc<uint16_t>(rt, 3, v);
    }                                                                            /*~ move.w (a2)+,(a3)+ */
    QV_AT(0x0124C8) qv_tst<uint16_t>(c, qv_rd<uint16_t>(rt, A(3) - 2));          /*~ tst.w -2(a3) */
    QV_AT(0x0124CC) QV_BCC(qv_cond(c, QV_CC_NE), 0x0124CC, 0x0124C6);            /*~ bne.s $124C6 */
    QV_AT(0x0124CE) QV_DBCC(QV_CC_F, 7, 0x0124CE, 0x0124C2);                     /*~ dbra d7,$124C2 */
    QV_AT(0x0124D2) QV_RTS(0x0124D2);                                            // rts
    QV_END(slave_grade_names_init)
}

// ---- the ranking screen ------------------------------------------------------------

uint32_t slave_ranking_symbols(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x012046)
    QV_AT(0x012046) SET_A(1, 0x0120AA);                                          /*~ lea $120AA(pc),a1 */
    QV_AT(0x01204A)                                                              /*~ nop */
    QV_AT(0x01204C) SET_DW(0, qv_move<uint16_t>(c, 0));                          /*~ move.w #0,d0 */
    QV_AT(0x012050) SET_DW(0, qv_add<uint16_t>(c, 1, DW(0)));                    /*~ addq.w #1,d0 */
    QV_AT(0x012052) SET_DW(0, qv_add<uint16_t>(c, 0x1DC, DW(0)));                /*~ addi.w #$1DC,d0 */
    QV_AT(0x012056) SET_DW(7, qv_move<uint16_t>(c, 4));                          /*~ move.w #4,d7 */
    QV_AT(0x01205A) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1)))); SET_A(1, A(1) + 2);
                                                                                 /*~ move.w (a1)+,d1 */
    QV_AT(0x01205C) SET_DW(2, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1)))); SET_A(1, A(1) + 2);
                                                                                 /*~ move.w (a1)+,d2 */
    QV_AT(0x01205E) QV_JSR(0x01205E, 0x012062, SYMBOL_SPRITE);                   /*~ bsr.w $1206A */
    QV_AT(0x012062) SET_DW(0, qv_add<uint16_t>(c, 1, DW(0)));                    /*~ addq.w #1,d0 */
    QV_AT(0x012064) QV_DBCC(QV_CC_F, 7, 0x012064, 0x01205A);                     /*~ dbra d7,$1205A */
    QV_AT(0x012068) QV_RTS(0x012068);                                            // rts
    QV_END(slave_ranking_symbols)
}

uint32_t slave_ranking_symbol_sprite(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x01206A)
    QV_AT(0x01206A) SET_A(0, qv_rd<uint32_t>(rt, SLAVE_SPR_ENTRY_PTR));           /*~ movea.l $109000,a0 */
    QV_AT(0x012070) qv_move_postinc<uint16_t>(rt, 0, DW(0));                     /*~ move.w d0,(a0)+ */
    QV_AT(0x012072) qv_move_postinc<uint16_t>(rt, 0, 0);                         /*~ move.w #0,(a0)+ */
    QV_AT(0x012076) qv_move_postinc<uint16_t>(rt, 0, DW(1));                     /*~ move.w d1,(a0)+ */
    QV_AT(0x012078) qv_move_postinc<uint16_t>(rt, 0, DW(2));                     /*~ move.w d2,(a0)+ */
    QV_AT(0x01207A) qv_move_postinc<uint16_t>(rt, 0, 32);                        /*~ move.w #32,(a0)+ */
    QV_AT(0x01207E) qv_move_postinc<uint16_t>(rt, 0, 32);                        /*~ move.w #32,(a0)+ */
    QV_AT(0x012082) qv_move_postinc<uint16_t>(rt, 0, 63);                        /*~ move.w #63,(a0)+ */
    QV_AT(0x012086) qv_move_postinc<uint16_t>(rt, 0, 0);                         /*~ move.w #0,(a0)+ */
    SLAVE_LINK_TAIL(0x01208A, lt)
    QV_AT(0x0120A8) QV_RTS(0x0120A8);                                            // rts
    QV_END(slave_ranking_symbol_sprite)
}

// One glyph list at B (7 instructions, 40 bytes) with attribute ATTR: each
// word until a negative one, + 386, drawn, x + 22; a negative word goes on
// at B + 40.
#define TITLE_LIST(B, P, ATTR)                                                                         \
    QV_ATL(B, P##0) qv_move_at<uint16_t>(rt, TITLE_SHAPE, qv_rd<uint16_t>(rt, A(1)));                 \
    SET_A(1, A(1) + 2);                                                    /*~ move.w (a1)+,$10E7DA */ \
    QV_ATL((B) + 6, P##6) QV_BCCL(qv_cond(c, QV_CC_MI), (B) + 6, (B) + 40, P##e); /*~ bmi.s end */    \
    QV_ATL((B) + 8, P##8) qv_addi_at<uint16_t>(rt, 0x182, TITLE_SHAPE);   /*~ addi.w #$182,$10E7DA */ \
    QV_ATL((B) + 16, P##16) qv_move_at<uint16_t>(rt, TITLE_ATTR, ATTR);   /*~ move.w #attr,$10E7E0 */ \
    QV_ATL((B) + 24, P##24) QV_JSR((B) + 24, (B) + 28, TITLE_GLYPH);      /*~ bsr.w $12196 */         \
    QV_ATL((B) + 28, P##28) qv_addi_at<uint16_t>(rt, 22, TITLE_X);        /*~ addi.w #22,$10E7DC */   \
    QV_ATL((B) + 36, P##36) QV_GOTOL((B) + 36, B, P##0);                  /*~ bra.w loop */           \
    P##e:

uint32_t slave_ranking_titles(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x0120BE)
    // step: the first list at (320, 96)
    QV_AT(0x0120BE) SET_A(1, 0x0121E4);                                          /*~ lea $121E4(pc),a1 */
    QV_AT(0x0120C2)                                                              /*~ nop */
    QV_AT(0x0120C4) qv_move_at<uint16_t>(rt, TITLE_X, 320);                      /*~ move.w #320,$10E7DC */
    QV_AT(0x0120CC) qv_move_at<uint16_t>(rt, TITLE_Y, 96);                       /*~ move.w #96,$10E7DE */
    TITLE_LIST(0x0120D4, t1, 63)
    // step: the second list 25 further on
    QV_AT(0x0120FC) SET_A(1, 0x0121FC);                                          /*~ lea $121FC(pc),a1 */
    QV_AT(0x012100)                                                              /*~ nop */
    QV_AT(0x012102) qv_addi_at<uint16_t>(rt, 25, TITLE_X);                       /*~ addi.w #25,$10E7DC */
    TITLE_LIST(0x01210A, t2, 63)
    // step: the third list at (450, 128)
    QV_AT(0x012132) SET_A(1, 0x01220A);                                          /*~ lea $1220A(pc),a1 */
    QV_AT(0x012136)                                                              /*~ nop */
    QV_AT(0x012138) qv_move_at<uint16_t>(rt, TITLE_X, 450);                      /*~ move.w #450,$10E7DC */
    QV_AT(0x012140) qv_move_at<uint16_t>(rt, TITLE_Y, 128);                      /*~ move.w #128,$10E7DE */
    TITLE_LIST(0x012148, t3, 48)
    // step: the closing shape 481
    QV_AT(0x012170) qv_move_at<uint16_t>(rt, TITLE_SHAPE, 5);                    /*~ move.w #5,$10E7DA */
    QV_AT(0x012178) qv_addi_at<uint16_t>(rt, 0x1DC, TITLE_SHAPE);                /*~ addi.w #$1DC,$10E7DA */
    QV_AT(0x012180) qv_addi_at<uint16_t>(rt, 25, TITLE_X);                       /*~ addi.w #25,$10E7DC */
    QV_AT(0x012188) qv_move_at<uint16_t>(rt, TITLE_ATTR, 48);                    /*~ move.w #48,$10E7E0 */
    QV_AT(0x012190) QV_JSR(0x012190, 0x012194, TITLE_GLYPH);                     /*~ bsr.w $12196 */
    QV_AT(0x012194) QV_RTS(0x012194);                                            // rts
    QV_END(slave_ranking_titles)
}
#undef TITLE_LIST

uint32_t slave_ranking_rows(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x012340)
    QV_AT(0x012340) SET_A(1, 0x10E7EA);                                          /*~ lea $10E7EA,a1 */
    QV_AT(0x012346) SET_A(2, 0x10E84E);                                          /*~ lea $10E84E,a2 */
    QV_AT(0x01234C) SET_A(3, 0x012524);                                          /*~ lea $12524(pc),a3 */
    QV_AT(0x012350)                                                              /*~ nop */
    QV_AT(0x012352) SET_A(4, 0x01259C);                                          /*~ lea $1259C(pc),a4 */
    QV_AT(0x012356)                                                              /*~ nop */
    QV_AT(0x012358) SET_DW(7, qv_move<uint16_t>(c, 4));                          /*~ move.w #4,d7 */
    // step: per row five score glyphs, then the mark
    QV_AT(0x01235C) SET_DW(6, qv_move<uint16_t>(c, 4));                          /*~ move.w #4,d6 */
    QV_AT(0x012360) qv_move_at<uint16_t>(rt, ROW_SHAPE, qv_rd<uint16_t>(rt, A(1))); SET_A(1, A(1) + 2);
                                                                                 /*~ move.w (a1)+,$10E7E2 */
    QV_AT(0x012366) qv_move_at<uint16_t>(rt, ROW_X, qv_rd<uint16_t>(rt, A(3))); SET_A(3, A(3) + 2);
                                                                                 /*~ move.w (a3)+,$10E7E4 */
    QV_AT(0x01236C) qv_move_at<uint16_t>(rt, ROW_Y, qv_rd<uint16_t>(rt, A(3))); SET_A(3, A(3) + 2);
                                                                                 /*~ move.w (a3)+,$10E7E6 */
    QV_AT(0x012372) QV_JSR(0x012372, 0x012376, ROW_DIGIT);                       /*~ bsr.w $123EA */
    QV_AT(0x012376) QV_DBCC(QV_CC_F, 6, 0x012376, 0x012360);                     /*~ dbra d6,$12360 */
    QV_AT(0x01237A) qv_move_at<uint16_t>(rt, ROW_SHAPE, qv_rd<uint16_t>(rt, A(2))); SET_A(2, A(2) + 2);
                                                                                 /*~ move.w (a2)+,$10E7E2 */
    QV_AT(0x012380) qv_move_at<uint16_t>(rt, ROW_X, qv_rd<uint16_t>(rt, A(4))); SET_A(4, A(4) + 2);
                                                                                 /*~ move.w (a4)+,$10E7E4 */
    QV_AT(0x012386) qv_move_at<uint16_t>(rt, ROW_Y, qv_rd<uint16_t>(rt, A(4))); SET_A(4, A(4) + 2);
                                                                                 /*~ move.w (a4)+,$10E7E6 */
    QV_AT(0x01238C) QV_JSR(0x01238C, 0x012390, ROW_MARK);                        /*~ bsr.w $1243E */
    QV_AT(0x012390) QV_DBCC(QV_CC_F, 7, 0x012390, 0x01235C);                     /*~ dbra d7,$1235C */
    // step: the grade names, each at its row's y
    QV_AT(0x012394) SET_A(4, 0x0123DE);                                          /*~ lea $123DE(pc),a4 */
    QV_AT(0x012398)                                                              /*~ nop */
    QV_AT(0x01239A) SET_A(5, 0x0125D0);                                          /*~ lea $125D0(pc),a5 */
    QV_AT(0x01239E)                                                              /*~ nop */
    QV_AT(0x0123A0) SET_A(6, RANKING);                                           /*~ lea $901C50,a6 */
    QV_AT(0x0123A6) qv_move_at<uint16_t>(rt, PRINT_BASE, 96);                    /*~ move.w #96,$105004 */
    QV_AT(0x0123AE) SET_DW(5, qv_move<uint16_t>(c, 0));                          /*~ move.w #0,d5 */
    QV_AT(0x0123B2) SET_D(6, qv_moveq(c, 0));                                    /*~ moveq #0,d6 */
    QV_AT(0x0123B4) SET_DW(7, qv_move<uint16_t>(c, 4));                          /*~ move.w #4,d7 */
    QV_AT(0x0123B8) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(6), 2, D(6), true))));
                                                                                 /*~ move.w 2(a6,d6.w),d0 */
    QV_AT(0x0123BC) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                /*~ add.w d0,d0 */
    QV_AT(0x0123BE) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                /*~ add.w d0,d0 */
    QV_AT(0x0123C0) SET_A(0, qv_rd<uint32_t>(rt, qv_ea_idx(A(5), 0, D(0), true))); /*~ movea.l 0(a5,d0.w),a0 */
    QV_AT(0x0123C4) qv_wr<uint16_t>(rt, A(0) + 2, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(4), 0, D(5), true))));
                                                                                 /*~ move.w 0(a4,d5.w),2(a0) */
    QV_AT(0x0123CA) qv_move_at<uint32_t>(rt, PRINT_DESC, A(0));                  /*~ move.l a0,$105000 */
    QV_AT(0x0123D0) QV_JSR(0x0123D0, 0x0123D4, PRINT_ATTR63);                    /*~ bsr.w $106AC */
    QV_AT(0x0123D4) SET_DW(5, qv_add<uint16_t>(c, 2, DW(5)));                    /*~ addq.w #2,d5 */
    QV_AT(0x0123D6) SET_DW(6, qv_add<uint16_t>(c, 8, DW(6)));                    /*~ addq.w #8,d6 */
    QV_AT(0x0123D8) QV_DBCC(QV_CC_F, 7, 0x0123D8, 0x0123B8);                     /*~ dbra d7,$123B8 */
    QV_AT(0x0123DC) QV_RTS(0x0123DC);                                            // rts
    QV_END(slave_ranking_rows)
}

namespace {

const uint32_t init_cases[] = {0x01248A, 0x01248E, 0x012492};
const uint32_t ranking_init_cases[] = {0x012494, 0x01249A, 0x01249E, 0x0124A0, 0x0124A4,
                                       0x0124A6, 0x0124A8, 0x0124AA, 0x0124AC, 0x0124B0};
const uint32_t grade_names_cases[] = {0x0124B2, 0x0124B6, 0x0124B8, 0x0124BC, 0x0124BE, 0x0124C2,
                                      0x0124C4, 0x0124C6, 0x0124C8, 0x0124CC, 0x0124CE, 0x0124D2};
const uint32_t symbols_cases[] = {0x012046, 0x01204A, 0x01204C, 0x012050, 0x012052, 0x012056,
                                  0x01205A, 0x01205C, 0x01205E, 0x012062, 0x012064, 0x012068};
const uint32_t symbol_sprite_cases[] = {0x01206A, 0x012070, 0x012072, 0x012076, 0x012078,
                                        0x01207A, 0x01207E, 0x012082, 0x012086, 0x01208A,
                                        0x012090, 0x012096, 0x01209C, 0x0120A2, 0x0120A8};
#define TITLE_LIST_CASES(B) (B), (B) + 6, (B) + 8, (B) + 16, (B) + 24, (B) + 28, (B) + 36
const uint32_t titles_cases[] = {0x0120BE, 0x0120C2, 0x0120C4, 0x0120CC, TITLE_LIST_CASES(0x0120D4),
                                 0x0120FC, 0x012100, 0x012102, TITLE_LIST_CASES(0x01210A),
                                 0x012132, 0x012136, 0x012138, 0x012140, TITLE_LIST_CASES(0x012148),
                                 0x012170, 0x012178, 0x012180, 0x012188, 0x012190, 0x012194};
#undef TITLE_LIST_CASES
const uint32_t rows_cases[] = {
    0x012340, 0x012346, 0x01234C, 0x012350, 0x012352, 0x012356, 0x012358, 0x01235C, 0x012360, 0x012366,
    0x01236C, 0x012372, 0x012376, 0x01237A, 0x012380, 0x012386, 0x01238C, 0x012390, 0x012394, 0x012398,
    0x01239A, 0x01239E, 0x0123A0, 0x0123A6, 0x0123AE, 0x0123B2, 0x0123B4, 0x0123B8, 0x0123BC, 0x0123BE,
    0x0123C0, 0x0123C4, 0x0123CA, 0x0123D0, 0x0123D4, 0x0123D6, 0x0123D8, 0x0123DC};

}  // namespace

extern const qv_fn_desc slave_ranking_fns[] = {
    {"slave_ranking_symbols", 0x012046, 0x012068, 12, slave_ranking_symbols, symbols_cases,
     std::size(symbols_cases)},
    {"slave_ranking_symbol_sprite", 0x01206A, 0x0120A8, 15, slave_ranking_symbol_sprite, symbol_sprite_cases,
     std::size(symbol_sprite_cases)},
    {"slave_ranking_titles", 0x0120BE, 0x012194, 38, slave_ranking_titles, titles_cases, std::size(titles_cases)},
    SLAVE_GLYPH_FN("slave_ranking_title_glyph", title_glyph),
    {"slave_ranking_rows", 0x012340, 0x0123DC, 38, slave_ranking_rows, rows_cases, std::size(rows_cases)},
    SLAVE_GLYPH_FN("slave_ranking_digit", ranking_digit),
    SLAVE_GLYPH_FN("slave_ranking_mark", ranking_mark),
    {"slave_init_901c50", 0x01248A, 0x012492, 3, slave_init_901c50, init_cases, std::size(init_cases)},
    {"slave_ranking_init", 0x012494, 0x0124B0, 10, slave_ranking_init, ranking_init_cases,
     std::size(ranking_init_cases)},
    {"slave_grade_names_init", 0x0124B2, 0x0124D2, 12, slave_grade_names_init, grade_names_cases,
     std::size(grade_names_cases)},
};
extern const uint32_t slave_ranking_fns_n = std::size(slave_ranking_fns);
