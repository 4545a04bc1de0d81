// The decimal digit splitters of the number displays. Each takes D0.w as an
// unsigned word, saturates at once above its range (two digits: 0, 0; three:
// 9, 9, 9; five: 3, 2, 7, 6, 7) and otherwise counts digits by subtraction:
// the step is subtracted until it borrows, the non-borrowing subtractions
// counted in D1, the step added back (not after the ones, so D0.w is 0xFFFF
// then). Two digits return in D0.w (tens, also in 0x10FD38) and D1.w (ones);
// three and five digits go to the digit words from 0x107800.
#include <iterator>

#include "cpu68k/qv_kit.h"

namespace {
constexpr uint32_t TENS_2 = 0x10FD38, DIGITS_3 = 0x107800, DIGITS_5 = 0x107806;
}  // namespace

// One counting loop from O: subtract STEP until it borrows, counting in D1;
// the subtraction is SUB bytes long, the backward branch BRA bytes; the
// borrow goes on at O + SUB + 4 + 2 + BRA.
#define SPLIT_COUNT(O, L, STEP, SUB, BRA)                                                                       \
    QV_ATL(O, L##_sub) SET_DW(0, qv_sub<uint16_t>(c, STEP, DW(0)));                /*~ subi.w/subq.w #<step>,d0 */ \
    QV_ATL(O + SUB, L##_bcs) QV_BCCL(qv_cond(c, QV_CC_CS), O + SUB, O + SUB + 6 + BRA, L##_out);                  \
                                                                                   /*~ bcs.w <out> */            \
    QV_ATL(O + SUB + 4, L##_add) SET_DW(1, qv_add<uint16_t>(c, 1, DW(1)));         /*~ addq.w #1,d1 */           \
    QV_ATL(O + SUB + 6, L##_bra) QV_GOTOL(O + SUB + 6, O, L##_sub);                /*~ bra.w/bra.s <loop> */

uint32_t slave_split2(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x01C1D0)
    QV_AT(0x01C1D0) qv_cmp<uint16_t>(c, 100, DW(0));                               /*~ cmpi.w #100,d0 */
    QV_AT(0x01C1D4) QV_BCC(qv_cond(c, QV_CC_CC), 0x01C1D4, 0x01C208);              /*~ bcc.w $1C208 */
    // step: the tens
    QV_AT(0x01C1D8) SET_DW(1, qv_clr<uint16_t>(c));                                /*~ clr.w d1 */
    SPLIT_COUNT(0x01C1DA, t, 10, 4, 4)
    QV_ATL(0x01C1E8, t_out) SET_DW(0, qv_add<uint16_t>(c, 10, DW(0)));             /*~ addi.w #10,d0 */
    QV_AT(0x01C1EC) qv_wr<uint16_t>(rt, TENS_2, qv_move<uint16_t>(c, DW(1)));      /*~ move.w d1,$10FD38.l */
    // step: the ones
    QV_AT(0x01C1F2) SET_DW(1, qv_clr<uint16_t>(c));                                /*~ clr.w d1 */
    SPLIT_COUNT(0x01C1F4, o, 1, 2, 4)
    QV_ATL(0x01C200, o_out) SET_DW(0, qv_load_at<uint16_t>(rt, TENS_2));           /*~ move.w $10FD38.l,d0 */
    QV_AT(0x01C206) QV_RTS(0x01C206);                                              // rts
    // step: 100 and above (unsigned)
    QV_AT(0x01C208) SET_DW(0, qv_clr<uint16_t>(c));                                /*~ clr.w d0 */
    QV_AT(0x01C20A) SET_DW(1, qv_clr<uint16_t>(c));                                /*~ clr.w d1 */
    QV_AT(0x01C20C) QV_RTS(0x01C20C);                                              // rts
    QV_END(slave_split2)
}

uint32_t slave_split3(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x01C20E)
    QV_AT(0x01C20E) qv_cmp<uint16_t>(c, 1000, DW(0));                              /*~ cmpi.w #1000,d0 */
    QV_AT(0x01C212) QV_BCC(qv_cond(c, QV_CC_CC), 0x01C212, 0x01C25A);              /*~ bcc.w $1C25A */
    // step: the hundreds
    QV_AT(0x01C216) SET_DW(1, qv_clr<uint16_t>(c));                                /*~ clr.w d1 */
    SPLIT_COUNT(0x01C218, h, 100, 4, 2)
    QV_ATL(0x01C224, h_out) SET_DW(0, qv_add<uint16_t>(c, 100, DW(0)));            /*~ addi.w #100,d0 */
    QV_AT(0x01C228) qv_wr<uint16_t>(rt, DIGITS_3 + 0, qv_move<uint16_t>(c, DW(1)));   /*~ move.w d1,$107800.l */
    // step: the tens
    QV_AT(0x01C22E) SET_DW(1, qv_clr<uint16_t>(c));                                /*~ clr.w d1 */
    SPLIT_COUNT(0x01C230, t, 10, 4, 2)
    QV_ATL(0x01C23C, t_out) SET_DW(0, qv_add<uint16_t>(c, 10, DW(0)));             /*~ addi.w #10,d0 */
    QV_AT(0x01C240) qv_wr<uint16_t>(rt, DIGITS_3 + 2, qv_move<uint16_t>(c, DW(1)));   /*~ move.w d1,$107802.l */
    // step: the ones
    QV_AT(0x01C246) SET_DW(1, qv_clr<uint16_t>(c));                                /*~ clr.w d1 */
    SPLIT_COUNT(0x01C248, o, 1, 2, 2)
    QV_ATL(0x01C252, o_out) qv_wr<uint16_t>(rt, DIGITS_3 + 4, qv_move<uint16_t>(c, DW(1)));
                                                                                   /*~ move.w d1,$107804.l */
    QV_AT(0x01C258) QV_RTS(0x01C258);                                              // rts
    // step: 1000 and above (unsigned): 9, 9, 9
    QV_AT(0x01C25A) qv_move_at<uint16_t>(rt, DIGITS_3 + 0, 9);                     /*~ move.w #9,$107800.l */
    QV_AT(0x01C262) qv_move_at<uint16_t>(rt, DIGITS_3 + 2, 9);                     /*~ move.w #9,$107802.l */
    QV_AT(0x01C26A) qv_move_at<uint16_t>(rt, DIGITS_3 + 4, 9);                     /*~ move.w #9,$107804.l */
    QV_AT(0x01C272) QV_RTS(0x01C272);                                              // rts
    QV_END(slave_split3)
}

// One digit of the five from O: D1 cleared, the loop, the step added back,
// the count stored (7 instructions, 24 bytes).
#define SPLIT5_DIGIT(O, L, STEP, WORD)                                                                          \
    QV_ATL(O, L##_clr) SET_D(1, qv_moveq(c, 0));                                   /*~ moveq #0,d1 */            \
    SPLIT_COUNT(O + 2, L, STEP, 4, 2)                                                                           \
    QV_ATL(O + 14, L##_out) SET_DW(0, qv_add<uint16_t>(c, STEP, DW(0)));           /*~ addi.w #<step>,d0 */      \
    QV_ATL(O + 18, L##_st) qv_wr<uint16_t>(rt, WORD, qv_move<uint16_t>(c, DW(1)));   /*~ move.w d1,<digit>.l */

uint32_t slave_split5(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x01C274)
    QV_AT(0x01C274) qv_cmp<uint16_t>(c, 32767, DW(0));                             /*~ cmpi.w #32767,d0 */
    QV_AT(0x01C278) QV_BCC(qv_cond(c, QV_CC_CC), 0x01C278, 0x01C2F2);              /*~ bcc.w $1C2F2 */
    // step: ten-thousands, thousands, hundreds, tens
    SPLIT5_DIGIT(0x01C27C, d0, 10000, DIGITS_5 + 0)
    SPLIT5_DIGIT(0x01C294, d1, 1000, DIGITS_5 + 2)
    SPLIT5_DIGIT(0x01C2AC, d2, 100, DIGITS_5 + 4)
    SPLIT5_DIGIT(0x01C2C4, d3, 10, DIGITS_5 + 6)
    // step: the ones
    QV_AT(0x01C2DC) SET_D(1, qv_moveq(c, 0));                                      /*~ moveq #0,d1 */
    SPLIT_COUNT(0x01C2DE, o, 1, 2, 2)
    QV_ATL(0x01C2E8, o_out) qv_wr<uint16_t>(rt, DIGITS_5 + 8, qv_move<uint16_t>(c, DW(1)));
                                                                                   /*~ move.w d1,$10780E.l */
    QV_AT(0x01C2EE)                                                                /*~ nop */
    QV_AT(0x01C2F0) QV_RTS(0x01C2F0);                                              // rts
    // step: 32767 and above (unsigned): 3, 2, 7, 6, 7
    QV_AT(0x01C2F2) qv_move_at<uint16_t>(rt, DIGITS_5 + 0, 3);                     /*~ move.w #3,$107806.l */
    QV_AT(0x01C2FA) qv_move_at<uint16_t>(rt, DIGITS_5 + 2, 2);                     /*~ move.w #2,$107808.l */
    QV_AT(0x01C302) qv_move_at<uint16_t>(rt, DIGITS_5 + 4, 7);                     /*~ move.w #7,$10780A.l */
    QV_AT(0x01C30A) qv_move_at<uint16_t>(rt, DIGITS_5 + 6, 6);                     /*~ move.w #6,$10780C.l */
    QV_AT(0x01C312) qv_move_at<uint16_t>(rt, DIGITS_5 + 8, 7);                     /*~ move.w #7,$10780E.l */
    QV_AT(0x01C31A) QV_RTS(0x01C31A);                                              // rts
    QV_END(slave_split5)
}
#undef SPLIT_COUNT
#undef SPLIT5_DIGIT

namespace {

constexpr uint32_t split2_cases[] = {0x01C1D0, 0x01C1D4, 0x01C1D8, 0x01C1DA, 0x01C1DE, 0x01C1E2, 0x01C1E4,
                                     0x01C1E8, 0x01C1EC, 0x01C1F2, 0x01C1F4, 0x01C1F6, 0x01C1FA, 0x01C1FC,
                                     0x01C200, 0x01C206, 0x01C208, 0x01C20A, 0x01C20C};
constexpr uint32_t split3_cases[] = {0x01C20E, 0x01C212, 0x01C216, 0x01C218, 0x01C21C, 0x01C220, 0x01C222,
                                     0x01C224, 0x01C228, 0x01C22E, 0x01C230, 0x01C234, 0x01C238, 0x01C23A,
                                     0x01C23C, 0x01C240, 0x01C246, 0x01C248, 0x01C24A, 0x01C24E, 0x01C250,
                                     0x01C252, 0x01C258, 0x01C25A, 0x01C262, 0x01C26A, 0x01C272};
constexpr uint32_t split5_cases[] = {
    0x01C274, 0x01C278,
    0x01C27C, 0x01C27E, 0x01C282, 0x01C286, 0x01C288, 0x01C28A, 0x01C28E,
    0x01C294, 0x01C296, 0x01C29A, 0x01C29E, 0x01C2A0, 0x01C2A2, 0x01C2A6,
    0x01C2AC, 0x01C2AE, 0x01C2B2, 0x01C2B6, 0x01C2B8, 0x01C2BA, 0x01C2BE,
    0x01C2C4, 0x01C2C6, 0x01C2CA, 0x01C2CE, 0x01C2D0, 0x01C2D2, 0x01C2D6,
    0x01C2DC, 0x01C2DE, 0x01C2E0, 0x01C2E4, 0x01C2E6, 0x01C2E8, 0x01C2EE, 0x01C2F0,
    0x01C2F2, 0x01C2FA, 0x01C302, 0x01C30A, 0x01C312, 0x01C31A};

}  // namespace

extern const qv_fn_desc slave_digit_split_fns[] = {
    {"slave_split2", 0x01C1D0, 0x01C20C, 19, slave_split2, split2_cases, std::size(split2_cases)},
    {"slave_split3", 0x01C20E, 0x01C272, 27, slave_split3, split3_cases, std::size(split3_cases)},
    {"slave_split5", 0x01C274, 0x01C31A, 44, slave_split5, split5_cases, std::size(split5_cases)},
};
extern const uint32_t slave_digit_split_fns_n = std::size(slave_digit_split_fns);
