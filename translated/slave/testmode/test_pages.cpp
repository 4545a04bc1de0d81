// Test-mode pages for the inputs, the sound status and the memory checks,
// drawn from scratch every frame through the printer (shape base 0; colour 15
// by slave_print_attr63, colour 14 by slave_print_attr62).
//
// Most steps are a table dispatch: a small word masked, made a multiple of 4
// and used as the byte offset into a ROM table of long routine addresses
// right behind the routine, the routine called through A0. The table is read
// at run time: an index past a table calls whatever address the ROM holds.
// - inputs page: fixed captions, marks cleared, switch captions, then the
//   switch marks (bits 4-6 of the switch word 0x10A000 choose which of the
//   three mark words get 96; a marked caption is printed in colour 14), the
//   press counters (bits 3 and 4 of the dual-port word 0xA0000A count
//   0x901B92 and 0x901B90 and light their captions for ten drawn frames; the
//   low bytes as two hex digits) and the analog values;
// - sound page: the status captions (two fixed, two coloured by the table of
//   0x901ED0 & 3), then the marks, captions and values of the sound test;
// - selection page: the routine of the table 0x1E314 at 0x901B26 (not masked);
// - memory page: the three check states 0x900380, 0x900382 (the slave's own
//   work-RAM check), 0x900384, each shown by its routine.
#include <iterator>

#include "translated/slave/services/state_jump.h"
#include "translated/slave/testmode/testpage_kit.h"

using namespace devtest;

namespace {

using testpage::print_attr62;
constexpr uint32_t SWITCHES = 0x10A000, MARKS = 0x10FDAE, PRESS_BITS = 0xA0000A, COUNT_A = 0x901B90,
                   COUNT_B = 0x901B92, FLASH_A = 0x10FDBC, FLASH_B = 0x10FDBE, SOUND_STATUS = 0x901ED0,
                   SELECT = 0x901B26;
constexpr uint32_t HEX4_SPLIT = 0x01D1AA, HEX2_DRAW = 0x01D20C;

// The root of eight calls (the inputs page): bsr to each routine, then rts.
constexpr uint32_t inputs_calls[8] = {0x01CCAE, 0x01CD4E, 0x01CCD2, 0x01CD12,
                                      0x01CD62, 0x01CD92, 0x01CE5C, 0x01CF48};
constexpr devtest_chain4 sound_page{0x01D55C, {0x01D56E, 0x01D652, 0x01D67A, 0x01D6C2}};
constexpr devtest_chain3 memory_page{0x01F114, {0x01F122, 0x01F19E, 0x01F268}};
constexpr slave_state_jump_desc check_a{0x01F122, 0x900380};
constexpr slave_state_jump_desc check_c{0x01F268, 0x900384};
static_assert(check_a.entry + 0x1C == 0x01F13E && check_c.entry + 0x1C == 0x01F284);

}  // namespace

// Call I of the inputs page.
#define TP_INPUTS_CALL(I) \
    QV_ATL(0x01CC8C + 4 * (I), lc##I) QV_JSR(0x01CC8C + 4 * (I), 0x01CC8C + 4 * ((I) + 1), inputs_calls[I]); \
    /*~ bsr.w <routine> */

uint32_t slave_test_inputs_page(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x01CC8C)
    TP_INPUTS_CALL(0) TP_INPUTS_CALL(1) TP_INPUTS_CALL(2) TP_INPUTS_CALL(3)
    TP_INPUTS_CALL(4) TP_INPUTS_CALL(5) TP_INPUTS_CALL(6) TP_INPUTS_CALL(7)
    QV_AT(0x01CCAC) QV_RTS(0x01CCAC);                                                          // rts
    QV_END(slave_test_inputs_page)
}
#undef TP_INPUTS_CALL

// A0 = the long of the table T at D0.w, called (from B: lea, a filler,
// movea, jsr; 4 instructions, 12 bytes).
#define TP_TABLE_CALL(B, P, T)                                                                            \
    QV_ATL(B, P##_0) SET_A(0, T);                                               /*~ lea <table>(pc),a0 */ \
    QV_ATL(B + 4, P##_4)                                                        /*~ nop */                \
    QV_ATL(B + 6, P##_6) SET_A(0, qv_rd<uint32_t>(rt, qv_ea_idx(A(0), 0, D(0), true)));                  \
                                                                                /*~ movea.l 0(a0,d0.w),a0 */ \
    QV_ATL(B + 10, P##_10) QV_JSR_IND(B + 10, B + 12, A(0));                    /*~ jsr (a0) */

uint32_t slave_test_switch_marks(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x01CD92)
    // step: the mark routine of bits 4-6 of the switch word
    QV_AT(0x01CD92) SET_DW(0, qv_load_at<uint16_t>(rt, SWITCHES));                             /*~ move.w $10A000.l,d0 */
    QV_AT(0x01CD98) SET_DW(0, qv_and<uint16_t>(c, 0x0070, DW(0)));                             // andi.w #$70,d0
    QV_AT(0x01CD9C) SET_DW(0, qv_lsr<uint16_t>(c, DW(0), 2));                                  // lsr.w #2,d0
    QV_AT(0x01CD9E) SET_A(0, 0x01CDF8);                                                        /*~ lea $1CDF8(pc),a0 */
    QV_AT(0x01CDA2)                                                                            /*~ nop */
    QV_AT(0x01CDA4) SET_A(0, qv_rd<uint32_t>(rt, qv_ea_idx(A(0), 0, D(0), true)));            /*~ movea.l 0(a0,d0.w),a0 */
    QV_AT(0x01CDA8) SET_A(1, MARKS);                                                           /*~ lea $10FDAE.l,a1 */
    QV_AT(0x01CDAE) QV_JSR_IND(0x01CDAE, 0x01CDB0, A(0));                                      /*~ jsr (a0) */
    // step: the three switch captions, colour 14 where marked
    QV_AT(0x01CDB0) qv_move_at<uint16_t>(rt, print_base, 0);                                   /*~ move.w #0,$105004.l */
    QV_AT(0x01CDB8) SET_A(3, MARKS);                                                           /*~ lea $10FDAE.l,a3 */
    QV_AT(0x01CDBE) SET_A(4, 0x01D356);                                                        /*~ lea $1D356(pc),a4 */
    QV_AT(0x01CDC2)                                                                            /*~ nop */
    QV_AT(0x01CDC4) SET_D(7, qv_move<uint32_t>(c, 2));                                         /*~ move.l #2,d7 */
    QV_AT(0x01CDCA) qv_cmp<uint16_t>(c, 96, qv_rd<uint16_t>(rt, A(3)));                        /*~ cmpi.w #96,(a3) */
    QV_AT(0x01CDCE) QV_BCC(qv_cond(c, QV_CC_EQ), 0x01CDCE, 0x01CDE0);                          /*~ beq.s $1CDE0 */
    QV_AT(0x01CDD0) {
        uint32_t v = qv_rd<uint32_t>(rt, A(4));
        SET_A(4, A(4) + 4);
        qv_wr<uint32_t>(rt, print_args, qv_move<uint32_t>(c, v));
    }                                                                                          /*~ move.l (a4)+,$105000.l */
    QV_AT(0x01CDD6) QV_JSR(0x01CDD6, 0x01CDDC, print_attr63);                                  /*~ jsr $106AC.l */
    QV_AT(0x01CDDC) QV_GOTO(0x01CDDC, 0x01CDEC);                                               /*~ bra.w $1CDEC */
    QV_AT(0x01CDE0) {
        uint32_t v = qv_rd<uint32_t>(rt, A(4));
        SET_A(4, A(4) + 4);
        qv_wr<uint32_t>(rt, print_args, qv_move<uint32_t>(c, v));
    }                                                                                          /*~ move.l (a4)+,$105000.l */
    QV_AT(0x01CDE6) QV_JSR(0x01CDE6, 0x01CDEC, print_attr62);                                  /*~ jsr $10694.l */
    QV_AT(0x01CDEC) SET_A(3, A(3) + 2);                                                        /*~ adda.l #2,a3 */
    QV_AT(0x01CDF2) QV_DBCC(QV_CC_F, 7, 0x01CDF2, 0x01CDCA);                                   // dbf d7,$1CDCA
    QV_AT(0x01CDF6) QV_RTS(0x01CDF6);                                                          // rts
    QV_END(slave_test_switch_marks)
}

// The digits of one counter: A6 = its two digit places, D0.w = the counter,
// split, the low two drawn (from B: 5 instructions, 20 bytes).
#define TP_COUNTER_DIGITS(B, P, PLACES, COUNTER)                                                            \
    QV_ATL(B, P##_0) SET_A(6, PLACES);                                          /*~ lea <places>(pc),a6 */  \
    QV_ATL(B + 4, P##_4)                                                        /*~ nop */                  \
    QV_ATL(B + 6, P##_6) SET_DW(0, qv_load_at<uint16_t>(rt, COUNTER));          /*~ move.w <counter>.l,d0 */ \
    QV_ATL(B + 12, P##_12) QV_JSR(B + 12, B + 16, HEX4_SPLIT);                  /*~ bsr.w $1D1AA */         \
    QV_ATL(B + 16, P##_16) QV_JSR(B + 16, B + 20, HEX2_DRAW);                   /*~ bsr.w $1D20C */
// A counter's caption: colour 14 while its flash count is not 0 (the count
// then one less), else colour 15, then on at NEXT (from B: 8 instructions,
// 52 bytes).
#define TP_COUNTER_CAPTION(B, P, FLASH, LIT, DARK, NEXT)                                                    \
    QV_ATL(B, P##_0) qv_tst_at<uint16_t>(rt, FLASH);                            /*~ tst.w <flash>.l */      \
    QV_ATL(B + 6, P##_6) QV_BCCL(qv_cond(c, QV_CC_EQ), B + 6, B + 36, P##_36);  /*~ beq.w <dark> */         \
    QV_ATL(B + 10, P##_10) qv_move_at<uint32_t>(rt, print_args, LIT);           /*~ move.l #<lit>,$105000.l */ \
    QV_ATL(B + 20, P##_20) QV_JSR(B + 20, B + 26, print_attr62);                /*~ jsr $10694.l */         \
    QV_ATL(B + 26, P##_26) qv_subi_at<uint16_t>(rt, 1, FLASH);                  /*~ subq.w #1,<flash>.l */  \
    QV_ATL(B + 32, P##_32) QV_GOTOL(B + 32, B + 52, NEXT);                      /*~ bra.w <next> */         \
    QV_ATL(B + 36, P##_36) qv_move_at<uint32_t>(rt, print_args, DARK);          /*~ move.l #<dark>,$105000.l */ \
    QV_ATL(B + 46, P##_46) QV_JSR(B + 46, B + 52, print_attr63);                /*~ jsr $106AC.l */

uint32_t slave_test_counters(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x01CE5C)
    // step: the count routine of bits 3 and 4 of the press bits
    QV_AT(0x01CE5C) SET_DW(0, qv_load_at<uint16_t>(rt, PRESS_BITS));                           /*~ move.w $A0000A.l,d0 */
    QV_AT(0x01CE62) SET_DW(0, qv_and<uint16_t>(c, 0x0018, DW(0)));                             // andi.w #$18,d0
    QV_AT(0x01CE66) SET_DW(0, qv_lsr<uint16_t>(c, DW(0), 1));                                  // lsr.w #1,d0
    TP_TABLE_CALL(0x01CE68, t, 0x01CF0E)
    // step: the low bytes of both counters as two digits each
    TP_COUNTER_DIGITS(0x01CE74, da, 0x01D44C, COUNT_A)
    TP_COUNTER_DIGITS(0x01CE88, db, 0x01D454, COUNT_B)
    // step: the two counter captions
    QV_AT(0x01CE9C) qv_move_at<uint16_t>(rt, print_base, 0);                                   /*~ move.w #0,$105004.l */
    TP_COUNTER_CAPTION(0x01CEA4, ca, FLASH_A, 0x01D418, 0x01D424, cb_0)
    TP_COUNTER_CAPTION(0x01CED8, cb, FLASH_B, 0x01D432, 0x01D43E, l_rts)
    QV_ATL(0x01CF0C, l_rts) QV_RTS(0x01CF0C);                                                  // rts
    QV_END(slave_test_counters)
}
#undef TP_COUNTER_DIGITS
#undef TP_COUNTER_CAPTION

// The routine of the table T at the word W (masked with 3 where MASK keeps
// the step, whose M = 4 bytes shift the rest) times 4, then rts (from B).
#define TP_KEEP(...) __VA_ARGS__
#define TP_DROP(...)
#define TP_WORD_DISPATCH(B, P, W, T, M, MASK)                                                               \
    QV_ATL(B, P##_w) SET_DW(0, qv_load_at<uint16_t>(rt, W));                    /*~ move.w <word>.l,d0 */   \
    MASK(QV_ATL(B + 6, P##_m) SET_DW(0, qv_and<uint16_t>(c, 3, DW(0)));         /*~ andi.w #3,d0 */)        \
    QV_ATL(B + 6 + M, P##_a1) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));     /*~ add.w d0,d0 */          \
    QV_ATL(B + 8 + M, P##_a2) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));     /*~ add.w d0,d0 */          \
    TP_TABLE_CALL(B + 10 + M, P##t, T)                                                                      \
    QV_ATL(B + 22 + M, P##_r) QV_RTS(B + 22 + M);                               /* rts */

// Shape base 0 and the descriptor D printed in colour 15 (from B: 3
// instructions, 24 bytes).
#define TP_CAPTION15(B, P, D)                                                                               \
    QV_ATL(B, P##_0) qv_move_at<uint16_t>(rt, print_base, 0);                   /*~ move.w #0,$105004.l */   \
    QV_ATL(B + 8, P##_8) qv_move_at<uint32_t>(rt, print_args, D);               /*~ move.l #<desc>,$105000.l */ \
    QV_ATL(B + 18, P##_18) QV_JSR(B + 18, B + 24, print_attr63);                /*~ jsr $106AC.l */

uint32_t slave_test_sound_status(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x01D56E)
    // step: the two fixed status captions
    TP_CAPTION15(0x01D56E, c1, 0x01D7A4)
    TP_CAPTION15(0x01D586, c2, 0x01D808)
    // step: the status pair of 0x901ED0 & 3
    TP_WORD_DISPATCH(0x01D59E, sd, SOUND_STATUS, 0x01D5BA, 4, TP_KEEP)
    QV_END(slave_test_sound_status)
}
#undef TP_CAPTION15

uint32_t slave_test_select_page(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x01E2FC)
    TP_WORD_DISPATCH(0x01E2FC, sp, SELECT, 0x01E314, 0, TP_DROP)
    QV_END(slave_test_select_page)
}
#undef TP_TABLE_CALL
#undef TP_WORD_DISPATCH
#undef TP_KEEP
#undef TP_DROP

namespace {
const uint32_t inputs_page_cases[] = {0x01CC8C, 0x01CC90, 0x01CC94, 0x01CC98, 0x01CC9C,
                                      0x01CCA0, 0x01CCA4, 0x01CCA8, 0x01CCAC};
const uint32_t switch_marks_cases[] = {
    0x01CD92, 0x01CD98, 0x01CD9C, 0x01CD9E, 0x01CDA2, 0x01CDA4, 0x01CDA8, 0x01CDAE, 0x01CDB0, 0x01CDB8,
    0x01CDBE, 0x01CDC2, 0x01CDC4, 0x01CDCA, 0x01CDCE, 0x01CDD0, 0x01CDD6, 0x01CDDC, 0x01CDE0, 0x01CDE6,
    0x01CDEC, 0x01CDF2, 0x01CDF6,
};
#define TP_TABLE_CALL_CASES(B) B, B + 4, B + 6, B + 10
#define TP_COUNTER_DIGITS_CASES(B) B, B + 4, B + 6, B + 12, B + 16
#define TP_COUNTER_CAPTION_CASES(B) B, B + 6, B + 10, B + 20, B + 26, B + 32, B + 36, B + 46
const uint32_t counters_cases[] = {
    0x01CE5C, 0x01CE62, 0x01CE66, TP_TABLE_CALL_CASES(0x01CE68),
    TP_COUNTER_DIGITS_CASES(0x01CE74), TP_COUNTER_DIGITS_CASES(0x01CE88),
    0x01CE9C, TP_COUNTER_CAPTION_CASES(0x01CEA4), TP_COUNTER_CAPTION_CASES(0x01CED8),
    0x01CF0C,
};
const uint32_t sound_status_cases[] = {
    0x01D56E, 0x01D576, 0x01D580, 0x01D586, 0x01D58E, 0x01D598,
    0x01D59E, 0x01D5A4, 0x01D5A8, 0x01D5AA, TP_TABLE_CALL_CASES(0x01D5AC), 0x01D5B8,
};
const uint32_t select_page_cases[] = {0x01E2FC, 0x01E302, 0x01E304, TP_TABLE_CALL_CASES(0x01E306), 0x01E312};
#undef TP_TABLE_CALL_CASES
#undef TP_COUNTER_DIGITS_CASES
#undef TP_COUNTER_CAPTION_CASES
constexpr uint32_t check_a_cases[] = SLAVE_STATE_JUMP_CASES(0x01F122);
constexpr uint32_t check_c_cases[] = SLAVE_STATE_JUMP_CASES(0x01F268);
static_assert(std::size(switch_marks_cases) == 23 && std::size(counters_cases) == 35);
static_assert(std::size(sound_status_cases) == 15 && std::size(select_page_cases) == 8);
}  // namespace

extern const qv_fn_desc slave_test_pages_fns[] = {
    {"slave_test_inputs_page", 0x01CC8C, 0x01CCAC, 9, slave_test_inputs_page, inputs_page_cases,
     std::size(inputs_page_cases)},
    {"slave_test_switch_marks", 0x01CD92, 0x01CDF6, 23, slave_test_switch_marks, switch_marks_cases,
     std::size(switch_marks_cases)},
    {"slave_test_counters", 0x01CE5C, 0x01CF0C, 35, slave_test_counters, counters_cases,
     std::size(counters_cases)},
    {"slave_test_sound_page", 0x01D55C, 0x01D56C, 5, slave_devtest_chain4<sound_page>, chain4_cases<sound_page>,
     5},
    {"slave_test_sound_status", 0x01D56E, 0x01D5B8, 15, slave_test_sound_status, sound_status_cases,
     std::size(sound_status_cases)},
    {"slave_test_select_page", 0x01E2FC, 0x01E312, 8, slave_test_select_page, select_page_cases,
     std::size(select_page_cases)},
    {"slave_test_memory_page", 0x01F114, 0x01F120, 4, slave_devtest_chain3<memory_page>,
     chain3_cases<memory_page>, 4},
    {"slave_test_check_a", 0x01F122, 0x01F13C, 9, slave_state_jump<check_a>, check_a_cases,
     std::size(check_a_cases)},
    {"slave_test_check_c", 0x01F268, 0x01F282, 9, slave_state_jump<check_c>, check_c_cases,
     std::size(check_c_cases)},
};
extern const uint32_t slave_test_pages_fns_n = std::size(slave_test_pages_fns);
