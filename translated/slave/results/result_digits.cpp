// The result screen's sequencer, its digit buffers and the ranking screen's
// digit rows. On the first pass of the result screen (its clock word 0x107102
// at 0) the six result records become rows of digit codes: times as minutes
// and seconds, four three-digit counts, signed five-digit scores, and the
// column totals (summed time, four column sums with leading blanks, the total
// score clamped to -9999..30000). Every pass then draws, and from the clock's
// 168 on the grade is shown. Codes besides the digits: 16 a blank leading
// cell, 34 the time separator, 47 the column-sum separator, -1 the first cell
// of a negative score, 45 the ranking's minus cell. Sums are 16-bit and wrap.
#include <iterator>

#include "cpu68k/qv_kit.h"

namespace {

constexpr uint32_t records = 0x906800, split2 = 0x01C1D0, split3 = 0x01C20E, split5 = 0x01C274,
                   minus_flag = 0x10E7C4, digits3 = 0x107800, digits5 = 0x107806;

uint32_t slave_scene_seq(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x010F90)
    // step: the small scene from the count 6 on
    QV_AT(0x010F90) qv_cmpi_at<uint16_t>(rt, 6, 0x901D20);                  // cmpi.w #6,$901D20.l
    QV_AT(0x010F98) QV_BCC(qv_cond(c, QV_CC_MI), 0x010F98, 0x010FA6);      /*~ bmi.s $10FA6 */
    QV_AT(0x010F9A) qv_clr_at<uint16_t>(rt, 0x107602);                     /*~ clr.w $107602.l */
    QV_AT(0x010FA0) QV_JSR(0x010FA0, 0x010FA6, 0x017680);                  /*~ jsr $17680.l */
    // step: the first pass builds the buffers
    QV_AT(0x010FA6) qv_tst_at<uint16_t>(rt, 0x107102);                     /*~ tst.w $107102.l */
    QV_AT(0x010FAC) QV_BCC(qv_cond(c, QV_CC_NE), 0x010FAC, 0x010FD2);      /*~ bne.s $10FD2 */
    QV_AT(0x010FAE) QV_JSR(0x010FAE, 0x010FB2, 0x011FA8);                  /*~ bsr.w $11FA8 */
    QV_AT(0x010FB2) QV_JSR(0x010FB2, 0x010FB6, 0x011204);                  /*~ bsr.w $11204 */
    QV_AT(0x010FB6) QV_JSR(0x010FB6, 0x010FBA, 0x011258);                  /*~ bsr.w $11258 */
    QV_AT(0x010FBA) QV_JSR(0x010FBA, 0x010FBE, 0x0112B4);                  /*~ bsr.w $112B4 */
    QV_AT(0x010FBE) QV_JSR(0x010FBE, 0x010FC2, 0x011310);                  /*~ bsr.w $11310 */
    QV_AT(0x010FC2) QV_JSR(0x010FC2, 0x010FC6, 0x011380);                  /*~ bsr.w $11380 */
    QV_AT(0x010FC6) QV_JSR(0x010FC6, 0x010FCA, 0x0115A6);                  /*~ bsr.w $115A6 */
    QV_AT(0x010FCA) QV_JSR(0x010FCA, 0x010FCE, 0x011CEE);                  /*~ bsr.w $11CEE */
    QV_AT(0x010FCE) QV_JSR(0x010FCE, 0x010FD2, 0x011DC0);                  /*~ bsr.w $11DC0 */
    // step: every pass draws, the rows count the clock up
    QV_AT(0x010FD2) QV_JSR(0x010FD2, 0x010FD8, 0x010FFA);                  /*~ jsr $10FFA.l */
    QV_AT(0x010FD8) QV_JSR(0x010FD8, 0x010FDE, 0x011044);                  /*~ jsr $11044.l */
    QV_AT(0x010FDE) QV_JSR(0x010FDE, 0x010FE4, 0x0111D8);                  /*~ jsr $111D8.l */
    QV_AT(0x010FE4) QV_JSR(0x010FE4, 0x010FEA, 0x01192C);                  /*~ jsr $1192C.l */
    // step: the grade from the clock's 168 on
    QV_AT(0x010FEA) qv_cmpi_at<uint16_t>(rt, 168, 0x107102);               // cmpi.w #168,$107102.l
    QV_AT(0x010FF2) QV_BCC(qv_cond(c, QV_CC_MI), 0x010FF2, 0x010FF8);      /*~ bmi.s $10FF8 */
    QV_AT(0x010FF4) QV_JSR(0x010FF4, 0x010FF8, 0x011E3C);                  /*~ bsr.w $11E3C */
    QV_AT(0x010FF8) QV_RTS(0x010FF8);                                      // rts
    QV_END(slave_scene_seq)
}
const uint32_t scene_seq_cases[] = {0x010F90, 0x010F98, 0x010F9A, 0x010FA0, 0x010FA6, 0x010FAC, 0x010FAE, 0x010FB2,
                                    0x010FB6, 0x010FBA, 0x010FBE, 0x010FC2, 0x010FC6, 0x010FCA, 0x010FCE, 0x010FD2,
                                    0x010FD8, 0x010FDE, 0x010FE4, 0x010FEA, 0x010FF2, 0x010FF4, 0x010FF8};

// The record loop's set-up at B (A0 the records, D7 five, D6 the offset).
#define RD_LOOP_SETUP(B, L)                                                                      \
    QV_ATL(B, L##_d7) SET_DW(7, qv_move<uint16_t>(c, 5));        /*~ move.w #5,d7 */             \
    QV_ATL((B) + 4, L##_d6) SET_DW(6, qv_move<uint16_t>(c, 0));  /*~ move.w #0,d6 */
// Its end at B: the next record, back to T.
#define RD_LOOP_END(B, T, LT)                                                                    \
    QV_ATL(B, rd_next) SET_DW(6, qv_add<uint16_t>(c, 16, DW(6)));   /*~ addi.w #16,d6 */         \
    QV_ATL((B) + 4, rd_dbf) QV_DBCCL(QV_CC_F, 7, (B) + 4, T, LT);   /*~ dbf d7,<loop> */
// A field of the record: the word at F(A0,D6.w).
#define RD_FIELD(F) qv_rd<uint16_t>(rt, qv_ea_idx(A(0), F, D(6), true))

uint32_t slave_result_times(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x011204)
    QV_AT(0x011204) SET_A(0, records);                                          /*~ lea $906800.l,a0 */
    QV_AT(0x01120A) SET_A(1, 0x10E544);                                         /*~ lea $10E544.l,a1 */
    RD_LOOP_SETUP(0x011210, t)
    // step: minutes
    QV_AT(0x011218) SET_D(0, qv_moveq(c, 0));                                   /*~ moveq #0,d0 */
    QV_AT(0x01121A) SET_DW(0, qv_move<uint16_t>(c, RD_FIELD(12)));              /*~ move.w 12(a0,d6.w),d0 */
    QV_AT(0x01121E) qv_divu(rt, 0, 3600);                                       /*~ divu.w #3600,d0 */
    QV_AT(0x011222) SET_D(2, qv_move<uint32_t>(c, D(0)));                       /*~ move.l d0,d2 */
    QV_AT(0x011224) QV_JSR(0x011224, 0x01122A, split2);                         /*~ jsr $1C1D0.l */
    QV_AT(0x01122A) qv_wr<uint16_t>(rt, A(1), qv_move<uint16_t>(c, DW(0)));     /*~ move.w d0,(a1) */
    QV_AT(0x01122C) qv_wr<uint16_t>(rt, A(1) + 2, qv_move<uint16_t>(c, DW(1))); /*~ move.w d1,2(a1) */
    // step: seconds of the frames left
    QV_AT(0x011230) SET_D(2, qv_swap(c, D(2)));                                 /*~ swap d2 */
    QV_AT(0x011232) SET_D(0, qv_moveq(c, 0));                                   /*~ moveq #0,d0 */
    QV_AT(0x011234) SET_DW(0, qv_move<uint16_t>(c, DW(2)));                     /*~ move.w d2,d0 */
    QV_AT(0x011236) qv_divu(rt, 0, 60);                                         /*~ divu.w #60,d0 */
    QV_AT(0x01123A) QV_JSR(0x01123A, 0x011240, split2);                         /*~ jsr $1C1D0.l */
    QV_AT(0x011240) qv_wr<uint16_t>(rt, A(1) + 6, qv_move<uint16_t>(c, DW(0))); /*~ move.w d0,6(a1) */
    QV_AT(0x011244) qv_wr<uint16_t>(rt, A(1) + 8, qv_move<uint16_t>(c, DW(1))); /*~ move.w d1,8(a1) */
    QV_AT(0x011248) SET_A(1, A(1) + 10);                                        /*~ adda.l #10,a1 */
    RD_LOOP_END(0x01124E, 0x011218, L_0x011218)
    QV_AT(0x011256) QV_RTS(0x011256);                                           // rts
    QV_END(slave_result_times)
}
const uint32_t times_cases[] = {0x011204, 0x01120A, 0x011210, 0x011214, 0x011218, 0x01121A, 0x01121E, 0x011222,
                                0x011224, 0x01122A, 0x01122C, 0x011230, 0x011232, 0x011234, 0x011236, 0x01123A,
                                0x011240, 0x011244, 0x011248, 0x01124E, 0x011252, 0x011256};

// Two count columns of every record, three digits each, appended at A1 and A2.
struct slave_counts_desc {
    uint32_t entry;
    uint8_t field_a, field_b;
    uint32_t buf_a, buf_b;
};
#define RD_APPEND3(B, AN, L)                                                                                        \
    QV_ATL(B, L##_0) qv_wr<uint16_t>(rt, A(AN), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, digits3)));                 \
    SET_A(AN, A(AN) + 2);                                                      /*~ move.w $107800.l,(an)+ */        \
    QV_ATL((B) + 6, L##_1) qv_wr<uint16_t>(rt, A(AN), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, digits3 + 2)));       \
    SET_A(AN, A(AN) + 2);                                                      /*~ move.w $107802.l,(an)+ */        \
    QV_ATL((B) + 12, L##_2) qv_wr<uint16_t>(rt, A(AN), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, digits3 + 4)));      \
    SET_A(AN, A(AN) + 2);                                                      /*~ move.w $107804.l,(an)+ */
template <const slave_counts_desc& K>
uint32_t slave_result_counts(uint32_t pc) {
    constexpr uint32_t E = K.entry;
    QV_BEGIN(qvs_rt, E)
    QV_ATL(E, c00) SET_A(0, records);                                           /*~ lea $906800.l,a0 */
    QV_ATL(E + 6, c06) SET_A(1, K.buf_a);                                       /*~ lea <buffer>.l,a1 */
    QV_ATL(E + 12, c0c) SET_A(2, K.buf_b);                                      /*~ lea <buffer>.l,a2 */
    RD_LOOP_SETUP(E + 18, c)
    QV_ATL(E + 26, c1a) SET_DW(0, qv_move<uint16_t>(c, RD_FIELD(K.field_a)));  /*~ move.w <field>(a0,d6.w),d0 */
    QV_ATL(E + 30, c1e) QV_JSR(E + 30, E + 36, split3);                         /*~ jsr $1C20E.l */
    RD_APPEND3(E + 36, 1, ca)
    QV_ATL(E + 54, c36) SET_DW(0, qv_move<uint16_t>(c, RD_FIELD(K.field_b)));  /*~ move.w <field>(a0,d6.w),d0 */
    QV_ATL(E + 58, c3a) QV_JSR(E + 58, E + 64, split3);                         /*~ jsr $1C20E.l */
    RD_APPEND3(E + 64, 2, cb)
    RD_LOOP_END(E + 82, E + 26, c1a)
    QV_ATL(E + 90, c5a) QV_RTS(E + 90);                                         // rts
    QV_END((slave_result_counts<K>))
}
template <uint32_t E>
constexpr uint32_t counts_cases[] = {E,      E + 6,  E + 12, E + 18, E + 22, E + 26, E + 30, E + 36, E + 42,
                                     E + 48, E + 54, E + 58, E + 64, E + 70, E + 76, E + 82, E + 86, E + 90};
constexpr slave_counts_desc counts_a = {0x011258, 2, 6, 0x10E580, 0x10E5B0};
constexpr slave_counts_desc counts_b = {0x0112B4, 4, 8, 0x10E5D4, 0x10E604};

// The minus flag's test, the five digits of D0.w's magnitude and the cells at
// (A1)+ from B (the flag cleared and D0 loaded before): -1 in the first cell
// of a negative value.
#define RD_SCORE_CELLS(B)                                                                                          \
    QV_ATL(B, sc_btst) qv_btst<uint32_t>(c, D(0), 15);                             /*~ btst #15,d0 */               \
    QV_ATL((B) + 0x04, sc_beq1) QV_BCCL(qv_cond(c, QV_CC_EQ), (B) + 0x04, (B) + 0x12, sc_split);                    \
                                                                                   /*~ beq.w <split> */             \
    QV_ATL((B) + 0x08, sc_neg) SET_DW(0, qv_neg<uint16_t>(c, DW(0)));              /*~ neg.w d0 */                  \
    QV_ATL((B) + 0x0A, sc_flag) qv_move_at<uint16_t>(rt, minus_flag, 0xFFFF);      /*~ move.w #$FFFF,$10E7C4.l */   \
    QV_ATL((B) + 0x12, sc_split) QV_JSR((B) + 0x12, (B) + 0x18, split5);           /*~ jsr $1C274.l */              \
    QV_ATL((B) + 0x18, sc_tst) qv_tst_at<uint16_t>(rt, minus_flag);                /*~ tst.w $10E7C4.l */           \
    QV_ATL((B) + 0x1E, sc_beq2) QV_BCCL(qv_cond(c, QV_CC_EQ), (B) + 0x1E, (B) + 0x2A, sc_first);                    \
                                                                                   /*~ beq.w <first digit> */       \
    QV_ATL((B) + 0x22, sc_minus) qv_wr<uint16_t>(rt, A(1), qv_move<uint16_t>(c, 0xFFFF));                          \
    SET_A(1, A(1) + 2);                                                            /*~ move.w #-1,(a1)+ */          \
    QV_ATL((B) + 0x26, sc_bra) QV_GOTOL((B) + 0x26, (B) + 0x30, sc_d1);            /*~ bra.w <second digit> */      \
    QV_ATL((B) + 0x2A, sc_first) RD_PUT(digits5);                                  /*~ move.w $107806.l,(a1)+ */    \
    QV_ATL((B) + 0x30, sc_d1) RD_PUT(digits5 + 2);                                 /*~ move.w $107808.l,(a1)+ */    \
    QV_ATL((B) + 0x36, sc_d2) RD_PUT(digits5 + 4);                                 /*~ move.w $10780A.l,(a1)+ */    \
    QV_ATL((B) + 0x3C, sc_d3) RD_PUT(digits5 + 6);                                 /*~ move.w $10780C.l,(a1)+ */    \
    QV_ATL((B) + 0x42, sc_d4) RD_PUT(digits5 + 8);                                 /*~ move.w $10780E.l,(a1)+ */
#define RD_PUT(W)                                                                 \
    qv_wr<uint16_t>(rt, A(1), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, W)));    \
    SET_A(1, A(1) + 2);

uint32_t slave_result_scores(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x011310)
    QV_AT(0x011310) SET_A(0, records);                                       /*~ lea $906800.l,a0 */
    QV_AT(0x011316) SET_A(1, 0x10E628);                                      /*~ lea $10E628.l,a1 */
    RD_LOOP_SETUP(0x01131C, s)
    QV_AT(0x011324) qv_clr_at<uint16_t>(rt, minus_flag);                     /*~ clr.w $10E7C4.l */
    QV_AT(0x01132A) SET_DW(0, qv_move<uint16_t>(c, RD_FIELD(0)));            /*~ move.w 0(a0,d6.w),d0 */
    RD_SCORE_CELLS(0x01132E)
    RD_LOOP_END(0x011376, 0x011324, L_0x011324)
    QV_AT(0x01137E) QV_RTS(0x01137E);                                        // rts
    QV_END(slave_result_scores)
}
#define RD_SCORE_CASES(B)                                                                                        \
    (B), (B) + 0x04, (B) + 0x08, (B) + 0x0A, (B) + 0x12, (B) + 0x18, (B) + 0x1E, (B) + 0x22, (B) + 0x26, (B) + 0x2A, \
        (B) + 0x30, (B) + 0x36, (B) + 0x3C, (B) + 0x42
const uint32_t scores_cases[] = {0x011310, 0x011316, 0x01131C, 0x011320, 0x011324, 0x01132A,
                                 RD_SCORE_CASES(0x01132E), 0x011376, 0x01137A, 0x01137E};

uint32_t slave_result_totals(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x011380)
    // step: the summed time and the four column sums
    QV_AT(0x011380) QV_JSR(0x011380, 0x011386, 0x011432);                    /*~ jsr $11432.l */
    QV_AT(0x011386) QV_JSR(0x011386, 0x01138C, 0x011498);                    /*~ jsr $11498.l */
    QV_AT(0x01138C) QV_JSR(0x01138C, 0x011392, 0x0114C8);                    /*~ jsr $114C8.l */
    QV_AT(0x011392) QV_JSR(0x011392, 0x011398, 0x0114F2);                    /*~ jsr $114F2.l */
    QV_AT(0x011398) QV_JSR(0x011398, 0x01139E, 0x011522);                    /*~ jsr $11522.l */
    // step: the six scores summed
    QV_AT(0x01139E) SET_D(5, qv_moveq(c, 0));                                /*~ moveq #0,d5 */
    QV_AT(0x0113A0) SET_A(0, records);                                       /*~ lea $906800.l,a0 */
    RD_LOOP_SETUP(0x0113A6, s)
    QV_AT(0x0113AE) SET_DW(5, qv_add<uint16_t>(c, RD_FIELD(0), DW(5)));      /*~ add.w 0(a0,d6.w),d5 */
    RD_LOOP_END(0x0113B2, 0x0113AE, L_0x0113AE)
    // step: clamped to -9999..30000
    QV_AT(0x0113BA) qv_tst<uint16_t>(c, DW(5));                              // tst.w d5
    QV_AT(0x0113BC) QV_BCC(qv_cond(c, QV_CC_MI), 0x0113BC, 0x0113CA);       /*~ bmi.s $113CA */
    QV_AT(0x0113BE) qv_cmp<uint16_t>(c, 30000, DW(5));                       /*~ cmpi.w #30000,d5 */
    QV_AT(0x0113C2) QV_BCC(qv_cond(c, QV_CC_MI), 0x0113C2, 0x0113D4);       /*~ bmi.s $113D4 */
    QV_AT(0x0113C4) SET_DW(5, qv_move<uint16_t>(c, 30000));                  /*~ move.w #30000,d5 */
    QV_AT(0x0113C8) QV_GOTO(0x0113C8, 0x0113D4);                             /*~ bra.s $113D4 */
    QV_AT(0x0113CA) qv_cmp<uint16_t>(c, uint16_t(-9999), DW(5));             /*~ cmpi.w #-9999,d5 */
    QV_AT(0x0113CE) QV_BCC(qv_cond(c, QV_CC_PL), 0x0113CE, 0x0113D4);       /*~ bpl.s $113D4 */
    QV_AT(0x0113D0) SET_DW(5, qv_move<uint16_t>(c, uint16_t(-9999)));        /*~ move.w #-9999,d5 */
    // step: the total and its cells
    QV_AT(0x0113D4) qv_wr<uint16_t>(rt, 0x10E7CA, qv_move<uint16_t>(c, DW(5)));   /*~ move.w d5,$10E7CA.l */
    QV_AT(0x0113DA) SET_A(1, 0x10E664);                                      /*~ lea $10E664.l,a1 */
    QV_AT(0x0113E0) SET_DW(0, qv_move<uint16_t>(c, DW(5)));                  /*~ move.w d5,d0 */
    QV_AT(0x0113E2) qv_clr_at<uint16_t>(rt, minus_flag);                     /*~ clr.w $10E7C4.l */
    RD_SCORE_CELLS(0x0113E8)
    QV_AT(0x011430) QV_RTS(0x011430);                                        // rts
    QV_END(slave_result_totals)
}
const uint32_t totals_cases[] = {0x011380, 0x011386, 0x01138C, 0x011392, 0x011398, 0x01139E, 0x0113A0, 0x0113A6,
                                 0x0113AA, 0x0113AE, 0x0113B2, 0x0113B6, 0x0113BA, 0x0113BC, 0x0113BE, 0x0113C2,
                                 0x0113C4, 0x0113C8, 0x0113CA, 0x0113CE, 0x0113D0, 0x0113D4, 0x0113DA, 0x0113E0,
                                 0x0113E2, RD_SCORE_CASES(0x0113E8), 0x011430};

uint32_t slave_result_time_total(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x011432)
    // step: the six times summed
    QV_AT(0x011432) SET_D(5, qv_moveq(c, 0));                                   /*~ moveq #0,d5 */
    QV_AT(0x011434) SET_A(0, records);                                          /*~ lea $906800.l,a0 */
    RD_LOOP_SETUP(0x01143A, s)
    QV_AT(0x011442) SET_DW(5, qv_add<uint16_t>(c, RD_FIELD(12), DW(5)));        /*~ add.w 12(a0,d6.w),d5 */
    RD_LOOP_END(0x011446, 0x011442, L_0x011442)
    QV_AT(0x01144E) SET_A(1, 0x10E78E);                                         /*~ lea $10E78E.l,a1 */
    QV_AT(0x011454) qv_wr<uint16_t>(rt, A(1) + 4, qv_move<uint16_t>(c, 34));    /*~ move.w #34,4(a1) */
    // step: minutes, a blank for none
    QV_AT(0x01145A) SET_D(0, qv_move<uint32_t>(c, D(5)));                      /*~ move.l d5,d0 */
    QV_AT(0x01145C) SET_D(0, qv_and<uint32_t>(c, 0xFFFF, D(0)));                /*~ andi.l #$FFFF,d0 */
    QV_AT(0x011462) qv_divu(rt, 0, 3600);                                       /*~ divu.w #3600,d0 */
    QV_AT(0x011466) SET_D(2, qv_move<uint32_t>(c, D(0)));                       /*~ move.l d0,d2 */
    QV_AT(0x011468) QV_JSR(0x011468, 0x01146E, split2);                         /*~ jsr $1C1D0.l */
    QV_AT(0x01146E) qv_tst<uint16_t>(c, DW(0));                                 /*~ tst.w d0 */
    QV_AT(0x011470) QV_BCC(qv_cond(c, QV_CC_NE), 0x011470, 0x011474);          /*~ bne.s $11474 */
    QV_AT(0x011472) SET_D(0, qv_moveq(c, 16));                                  /*~ moveq #16,d0 */
    QV_AT(0x011474) qv_wr<uint16_t>(rt, A(1), qv_move<uint16_t>(c, DW(0)));     /*~ move.w d0,(a1) */
    QV_AT(0x011476) qv_wr<uint16_t>(rt, A(1) + 2, qv_move<uint16_t>(c, DW(1))); /*~ move.w d1,2(a1) */
    // step: seconds
    QV_AT(0x01147A) SET_D(2, qv_swap(c, D(2)));                                 /*~ swap d2 */
    QV_AT(0x01147C) SET_D(0, qv_move<uint32_t>(c, D(2)));                       /*~ move.l d2,d0 */
    QV_AT(0x01147E) SET_D(0, qv_and<uint32_t>(c, 0xFFFF, D(0)));                /*~ andi.l #$FFFF,d0 */
    QV_AT(0x011484) qv_divu(rt, 0, 60);                                         /*~ divu.w #60,d0 */
    QV_AT(0x011488) QV_JSR(0x011488, 0x01148E, split2);                         /*~ jsr $1C1D0.l */
    QV_AT(0x01148E) qv_wr<uint16_t>(rt, A(1) + 6, qv_move<uint16_t>(c, DW(0))); /*~ move.w d0,6(a1) */
    QV_AT(0x011492) qv_wr<uint16_t>(rt, A(1) + 8, qv_move<uint16_t>(c, DW(1))); /*~ move.w d1,8(a1) */
    QV_AT(0x011496) QV_RTS(0x011496);                                           // rts
    QV_END(slave_result_time_total)
}
const uint32_t time_total_cases[] = {0x011432, 0x011434, 0x01143A, 0x01143E, 0x011442, 0x011446, 0x01144A,
                                     0x01144E, 0x011454, 0x01145A, 0x01145C, 0x011462, 0x011466, 0x011468,
                                     0x01146E, 0x011470, 0x011472, 0x011474, 0x011476, 0x01147A, 0x01147C,
                                     0x01147E, 0x011484, 0x011488, 0x01148E, 0x011492, 0x011496};

// A column sum: the field over the six records into D5, the buffer in A6,
// the separator 47 after it for two of them, the three cells.
struct slave_sum_desc {
    uint32_t entry;
    uint8_t field;
    uint32_t buffer;
};
#define RD_SUM_HEAD(S)                                                                                    \
    QV_ATL(S.entry, u00) SET_D(5, qv_moveq(c, 0));                                /*~ moveq #0,d5 */        \
    QV_ATL(S.entry + 2, u02) SET_DW(6, qv_move<uint16_t>(c, 0));                  /*~ move.w #0,d6 */       \
    QV_ATL(S.entry + 6, u06) SET_A(0, records);                                   /*~ lea $906800.l,a0 */   \
    QV_ATL(S.entry + 12, u0c) SET_DW(7, qv_move<uint16_t>(c, 5));                 /*~ move.w #5,d7 */       \
    QV_ATL(S.entry + 16, u10) SET_DW(5, qv_add<uint16_t>(c, RD_FIELD(S.field), DW(5)));                     \
                                                                                  /*~ add.w <field>(a0,d6.w),d5 */ \
    RD_LOOP_END(S.entry + 20, S.entry + 16, u10)                                                            \
    QV_ATL(S.entry + 28, u1c) SET_A(6, S.buffer);                                 /*~ lea <buffer>.l,a6 */
#define RD_SUM_TAIL(S, B)                                                                                 \
    QV_ATL(B, ucall) QV_JSR(B, (B) + 6, 0x01154C);                                /*~ jsr $1154C.l */       \
    QV_ATL((B) + 6, urts) QV_RTS((B) + 6);                                        /* rts */
template <const slave_sum_desc& S>
uint32_t slave_result_sum_sep(uint32_t pc) {
    QV_BEGIN(qvs_rt, S.entry)
    RD_SUM_HEAD(S)
    QV_ATL(S.entry + 34, u22) qv_wr<uint16_t>(rt, A(6) + 6, qv_move<uint16_t>(c, 47));   /*~ move.w #47,6(a6) */
    RD_SUM_TAIL(S, S.entry + 40)
    QV_END((slave_result_sum_sep<S>))
}
template <const slave_sum_desc& S>
uint32_t slave_result_sum(uint32_t pc) {
    QV_BEGIN(qvs_rt, S.entry)
    RD_SUM_HEAD(S)
    RD_SUM_TAIL(S, S.entry + 34)
    QV_END((slave_result_sum<S>))
}
template <uint32_t E>
constexpr uint32_t sum_sep_cases[] = {E, E + 2, E + 6, E + 12, E + 16, E + 20, E + 24, E + 28, E + 34, E + 40, E + 46};
template <uint32_t E>
constexpr uint32_t sum_cases[] = {E, E + 2, E + 6, E + 12, E + 16, E + 20, E + 24, E + 28, E + 34, E + 40};
constexpr slave_sum_desc sum_04 = {0x011498, 4, 0x10E7A6};
constexpr slave_sum_desc sum_08 = {0x0114C8, 8, 0x10E7AE};
constexpr slave_sum_desc sum_02 = {0x0114F2, 2, 0x10E798};
constexpr slave_sum_desc sum_06 = {0x011522, 6, 0x10E7A0};

// D5.w's three digits at A6, blank below 10 and below 100 (sign tests).
uint32_t slave_digits3_blank(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x01154C)
    QV_AT(0x01154C) SET_DW(0, qv_move<uint16_t>(c, DW(5)));                                  /*~ move.w d5,d0 */
    QV_AT(0x01154E) QV_JSR(0x01154E, 0x011554, split3);                                      /*~ jsr $1C20E.l */
    QV_AT(0x011554) qv_cmp<uint16_t>(c, 10, DW(5));                                          // cmpi.w #10,d5
    QV_AT(0x011558) QV_BCC(qv_cond(c, QV_CC_MI), 0x011558, 0x01157C);                       /*~ bmi.w $1157C */
    QV_AT(0x01155C) qv_cmp<uint16_t>(c, 100, DW(5));                                         /*~ cmpi.w #100,d5 */
    QV_AT(0x011560) QV_BCC(qv_cond(c, QV_CC_MI), 0x011560, 0x011590);                       /*~ bmi.w $11590 */
    // step: three digits
    QV_AT(0x011564) qv_wr<uint16_t>(rt, A(6), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, digits3)));       /*~ move.w $107800.l,(a6) */
    QV_AT(0x01156A) qv_wr<uint16_t>(rt, A(6) + 2, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, digits3 + 2)));   /*~ move.w $107802.l,2(a6) */
    QV_AT(0x011572) qv_wr<uint16_t>(rt, A(6) + 4, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, digits3 + 4)));   /*~ move.w $107804.l,4(a6) */
    QV_AT(0x01157A) QV_RTS(0x01157A);                                                        // rts
    // step: one digit
    QV_AT(0x01157C) qv_wr<uint16_t>(rt, A(6), qv_move<uint16_t>(c, 16));                     /*~ move.w #16,(a6) */
    QV_AT(0x011580) qv_wr<uint16_t>(rt, A(6) + 2, qv_move<uint16_t>(c, 16));                 /*~ move.w #16,2(a6) */
    QV_AT(0x011586) qv_wr<uint16_t>(rt, A(6) + 4, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, digits3 + 4)));   /*~ move.w $107804.l,4(a6) */
    QV_AT(0x01158E) QV_RTS(0x01158E);                                                        // rts
    // step: two digits
    QV_AT(0x011590) qv_wr<uint16_t>(rt, A(6), qv_move<uint16_t>(c, 16));                     /*~ move.w #16,(a6) */
    QV_AT(0x011594) qv_wr<uint16_t>(rt, A(6) + 2, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, digits3 + 2)));   /*~ move.w $107802.l,2(a6) */
    QV_AT(0x01159C) qv_wr<uint16_t>(rt, A(6) + 4, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, digits3 + 4)));   /*~ move.w $107804.l,4(a6) */
    QV_AT(0x0115A4) QV_RTS(0x0115A4);                                                        // rts
    QV_END(slave_digits3_blank)
}
const uint32_t digits3_blank_cases[] = {0x01154C, 0x01154E, 0x011554, 0x011558, 0x01155C, 0x011560,
                                        0x011564, 0x01156A, 0x011572, 0x01157A, 0x01157C, 0x011580,
                                        0x011586, 0x01158E, 0x011590, 0x011594, 0x01159C, 0x0115A4};

// The ranking screen: colour entry 0, title, frame, the rows' digits, the rows.
uint32_t slave_screen_1202c(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x01202C)
    QV_AT(0x01202C) qv_move_at<uint16_t>(rt, 0x900302, 0);             /*~ move.w #0,$900302.l */
    QV_AT(0x012034) QV_JSR(0x012034, 0x012038, 0x012046);              /*~ bsr.w $12046 */
    QV_AT(0x012038) QV_JSR(0x012038, 0x01203C, 0x0120BE);              /*~ bsr.w $120BE */
    QV_AT(0x01203C) QV_JSR(0x01203C, 0x012040, 0x012214);              /*~ bsr.w $12214 */
    QV_AT(0x012040) QV_JSR(0x012040, 0x012044, 0x012340);              /*~ bsr.w $12340 */
    QV_AT(0x012044) QV_RTS(0x012044);                                  // rts
    QV_END(slave_screen_1202c)
}
const uint32_t screen_1202c_cases[] = {0x01202C, 0x012034, 0x012038, 0x01203C, 0x012040, 0x012044};

// Cell K of the row (2-4): the minus over the cell to its left while the
// flag is set, then the digit of its place; from B.
#define RD_RANK_CELL(B, K, L)                                                                                    \
    QV_ATL(B, L##_t) qv_tst_at<uint16_t>(rt, 0x10E7E8);                            /*~ tst.w $10E7E8.l */          \
    QV_ATL((B) + 6, L##_b) QV_BCCL(qv_cond(c, QV_CC_EQ), (B) + 6, (B) + 22, L##_d); /*~ beq.w <digit> */          \
    QV_ATL((B) + 10, L##_m) qv_wr<uint16_t>(rt, A(1) + 2 * ((K) - 1), qv_move<uint16_t>(c, 45));                 \
                                                                                   /*~ move.w #45,<k-1>(a1) */     \
    QV_ATL((B) + 16, L##_c) qv_clr_at<uint16_t>(rt, 0x10E7E8);                     /*~ clr.w $10E7E8.l */          \
    QV_ATL((B) + 22, L##_d) qv_wr<uint16_t>(rt, A(1) + 2 * (K), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, digits5 + 2 * (K))));   \
                                                                                   /*~ move.w <digit>.l,<k>(a1) */

uint32_t slave_list_digits(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x012214)
    QV_AT(0x012214) SET_A(1, 0x10E7EA);                                            /*~ lea $10E7EA.l,a1 */
    QV_AT(0x01221A) SET_A(2, 0x10E84E);                                            /*~ lea $10E84E.l,a2 */
    QV_AT(0x012220) SET_A(3, 0x012332);                                            // lea $12332(pc),a3
    QV_AT(0x012224)                                                                /*~ nop */
    QV_AT(0x012226) SET_A(6, 0x901C50);                                            /*~ lea $901C50.l,a6 */
    QV_AT(0x01222C) SET_D(6, qv_moveq(c, 0));                                      /*~ moveq #0,d6 */
    QV_AT(0x01222E) SET_DW(7, qv_move<uint16_t>(c, 4));                            /*~ move.w #4,d7 */
    // step: a record: the minus flag and five blank cells
    QV_AT(0x012232) qv_clr_at<uint16_t>(rt, 0x10E7E8);                             /*~ clr.w $10E7E8.l */
    QV_AT(0x012238) qv_wr<uint16_t>(rt, A(1), qv_move<uint16_t>(c, 16));           /*~ move.w #16,0(a1) */
    QV_AT(0x01223E) qv_wr<uint16_t>(rt, A(1) + 2, qv_move<uint16_t>(c, 16));       /*~ move.w #16,2(a1) */
    QV_AT(0x012244) qv_wr<uint16_t>(rt, A(1) + 4, qv_move<uint16_t>(c, 16));       /*~ move.w #16,4(a1) */
    QV_AT(0x01224A) qv_wr<uint16_t>(rt, A(1) + 6, qv_move<uint16_t>(c, 16));       /*~ move.w #16,6(a1) */
    QV_AT(0x012250) qv_wr<uint16_t>(rt, A(1) + 8, qv_move<uint16_t>(c, 16));       /*~ move.w #16,8(a1) */
    // step: the score's digits, the flag for a negative one
    QV_AT(0x012256) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(6), 4, D(6), true))));
                                                                                   /*~ move.w 4(a6,d6.w),d0 */
    QV_AT(0x01225A) QV_BCC(qv_cond(c, QV_CC_PL), 0x01225A, 0x012266);             /*~ bpl.s $12266 */
    QV_AT(0x01225C) SET_DW(0, qv_neg<uint16_t>(c, DW(0)));                         // neg.w d0
    QV_AT(0x01225E) qv_move_at<uint16_t>(rt, 0x10E7E8, 0xFFFF);                    /*~ move.w #$FFFF,$10E7E8.l */
    QV_AT(0x012266) QV_JSR(0x012266, 0x01226C, split5);                            /*~ jsr $1C274.l */
    QV_AT(0x01226C) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(6), 4, D(6), true))));
                                                                                   /*~ move.w 4(a6,d6.w),d0 */
    QV_AT(0x012270) QV_BCC(qv_cond(c, QV_CC_PL), 0x012270, 0x012274);             /*~ bpl.s $12274 */
    QV_AT(0x012272) SET_DW(0, qv_neg<uint16_t>(c, DW(0)));                         // neg.w d0
    // step: the first shown cell by the magnitude
    QV_AT(0x012274) qv_cmp<uint16_t>(c, 10000, DW(0));                             // cmpi.w #10000,d0
    QV_AT(0x012278) QV_BCC(qv_cond(c, QV_CC_PL), 0x012278, 0x012298);             /*~ bpl.w $12298 */
    QV_AT(0x01227C) qv_cmp<uint16_t>(c, 1000, DW(0));                              // cmpi.w #1000,d0
    QV_AT(0x012280) QV_BCC(qv_cond(c, QV_CC_PL), 0x012280, 0x01229E);             /*~ bpl.w $1229E */
    QV_AT(0x012284) qv_cmp<uint16_t>(c, 100, DW(0));                               // cmpi.w #100,d0
    QV_AT(0x012288) QV_BCCL(qv_cond(c, QV_CC_PL), 0x012288, 0x0122BA, k2_t);            /*~ bpl.w $122BA */
    QV_AT(0x01228C) qv_cmp<uint16_t>(c, 10, DW(0));                                // cmpi.w #10,d0
    QV_AT(0x012290) QV_BCCL(qv_cond(c, QV_CC_PL), 0x012290, 0x0122D8, k3_t);            /*~ bpl.w $122D8 */
    QV_AT(0x012294) QV_GOTOL(0x012294, 0x0122F6, k4_t);                           /*~ bra.w $122F6 */
    // step: the cells from the chosen one to the ones
    QV_AT(0x012298) qv_wr<uint16_t>(rt, A(1), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, digits5)));   /*~ move.w $107806.l,(a1) */
    QV_AT(0x01229E) qv_tst_at<uint16_t>(rt, 0x10E7E8);                             /*~ tst.w $10E7E8.l */
    QV_AT(0x0122A4) QV_BCC(qv_cond(c, QV_CC_EQ), 0x0122A4, 0x0122B2);             /*~ beq.w $122B2 */
    QV_AT(0x0122A8) qv_wr<uint16_t>(rt, A(1), qv_move<uint16_t>(c, 45));           /*~ move.w #45,(a1) */
    QV_AT(0x0122AC) qv_clr_at<uint16_t>(rt, 0x10E7E8);                             /*~ clr.w $10E7E8.l */
    QV_AT(0x0122B2) qv_wr<uint16_t>(rt, A(1) + 2, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, digits5 + 2)));   /*~ move.w $107808.l,2(a1) */
    RD_RANK_CELL(0x0122BA, 2, k2)
    RD_RANK_CELL(0x0122D8, 3, k3)
    RD_RANK_CELL(0x0122F6, 4, k4)
    // step: the next row, the code word of the grade
    QV_AT(0x012314) SET_A(1, A(1) + 10);                                           /*~ adda.l #10,a1 */
    QV_AT(0x01231A) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(6), 2, D(6), true))));
                                                                                   /*~ move.w 2(a6,d6.w),d0 */
    QV_AT(0x01231E) SET_DW(0, qv_sub<uint16_t>(c, 6, DW(0)));                      // subq.w #6,d0
    QV_AT(0x012320) SET_DW(0, qv_neg<uint16_t>(c, DW(0)));                         // neg.w d0
    QV_AT(0x012322) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                  // add.w d0,d0
    QV_AT(0x012324) qv_wr<uint16_t>(rt, A(2), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(3), 0, D(0), true))));
                    SET_A(2, A(2) + 2);                                            /*~ move.w 0(a3,d0.w),(a2)+ */
    QV_AT(0x012328) SET_DW(6, qv_add<uint16_t>(c, 8, DW(6)));                      /*~ addi.w #8,d6 */
    QV_AT(0x01232C) QV_DBCC(QV_CC_F, 7, 0x01232C, 0x012232);                       // dbf d7,$12232
    QV_AT(0x012330) QV_RTS(0x012330);                                              // rts
    QV_END(slave_list_digits)
}
#define RD_RANK_CELL_CASES(B) (B), (B) + 6, (B) + 10, (B) + 16, (B) + 22
const uint32_t list_digits_cases[] = {
    0x012214, 0x01221A, 0x012220, 0x012224, 0x012226, 0x01222C, 0x01222E, 0x012232, 0x012238, 0x01223E,
    0x012244, 0x01224A, 0x012250, 0x012256, 0x01225A, 0x01225C, 0x01225E, 0x012266, 0x01226C, 0x012270,
    0x012272, 0x012274, 0x012278, 0x01227C, 0x012280, 0x012284, 0x012288, 0x01228C, 0x012290, 0x012294,
    0x012298, 0x01229E, 0x0122A4, 0x0122A8, 0x0122AC, 0x0122B2, RD_RANK_CELL_CASES(0x0122BA),
    RD_RANK_CELL_CASES(0x0122D8), RD_RANK_CELL_CASES(0x0122F6), 0x012314, 0x01231A, 0x01231E,
    0x012320, 0x012322, 0x012324, 0x012328, 0x01232C, 0x012330};

#define COUNTS(name, K) {name, K.entry, K.entry + 90, 18, slave_result_counts<K>, counts_cases<K.entry>, 18}
#define SUM_SEP(name, S) {name, S.entry, S.entry + 46, 11, slave_result_sum_sep<S>, sum_sep_cases<S.entry>, 11}
#define SUM(name, S) {name, S.entry, S.entry + 40, 10, slave_result_sum<S>, sum_cases<S.entry>, 10}

}  // namespace

extern const qv_fn_desc slave_result_digits_fns[] = {
    {"slave_scene_seq", 0x010F90, 0x010FF8, 23, slave_scene_seq, scene_seq_cases, std::size(scene_seq_cases)},
    {"slave_result_times", 0x011204, 0x011256, 22, slave_result_times, times_cases, std::size(times_cases)},
    COUNTS("slave_result_counts_a", counts_a),
    COUNTS("slave_result_counts_b", counts_b),
    {"slave_result_scores", 0x011310, 0x01137E, 23, slave_result_scores, scores_cases, std::size(scores_cases)},
    {"slave_result_totals", 0x011380, 0x011430, 40, slave_result_totals, totals_cases, std::size(totals_cases)},
    {"slave_result_time_total", 0x011432, 0x011496, 27, slave_result_time_total, time_total_cases,
     std::size(time_total_cases)},
    SUM_SEP("slave_result_sum_04", sum_04),
    SUM("slave_result_sum_08", sum_08),
    SUM_SEP("slave_result_sum_02", sum_02),
    SUM("slave_result_sum_06", sum_06),
    {"slave_digits3_blank", 0x01154C, 0x0115A4, 18, slave_digits3_blank, digits3_blank_cases,
     std::size(digits3_blank_cases)},
    {"slave_screen_1202c", 0x01202C, 0x012044, 6, slave_screen_1202c, screen_1202c_cases,
     std::size(screen_1202c_cases)},
    {"slave_list_digits", 0x012214, 0x012330, 60, slave_list_digits, list_digits_cases, std::size(list_digits_cases)},
};
extern const uint32_t slave_result_digits_fns_n = std::size(slave_result_digits_fns);
