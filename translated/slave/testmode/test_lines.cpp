// Test-mode pages: line highlights and line lists, fixed caption lists,
// single-caption titles, the test-menu page and the calibration page.
// A line word is lit at 0x60 (the calibration lines at any non-zero value);
// the printer changes only D0, D1 and A0-A2, so the loops keep their counts
// and pointers in D7 and A3-A6 across its calls.
#include <iterator>

#include "translated/slave/testmode/testpage_kit.h"

using namespace testpage;

namespace {

// ---- line highlights: every line word 0, then 0x60 at the selected line ----

struct highlight_desc {
    uint32_t entry;
    uint32_t lines;    // first line word
    uint16_t count;    // dbra count: lines - 1
    uint32_t select;   // shared word of the selected line
};
constexpr highlight_desc hl_901b20{0x01CB02, 0x10FD9C, 8, 0x901B20};
constexpr highlight_desc hl_901b28{0x01D652, 0x10FDC8, 3, 0x901B28};
constexpr highlight_desc hl_901b22{0x01D8F0, 0x10FDD0, 8, 0x901B22};
constexpr highlight_desc hl_901b24{0x01DDBA, 0x10FDE2, 9, 0x901B24};

template <const highlight_desc& K>
uint32_t slave_test_highlight(uint32_t pc) {
    constexpr uint32_t e = K.entry;
    QV_BEGIN(qvs_rt, e)
    QV_ATL(e, l0) SET_A(0, K.lines);                                             /*~ lea <lines>.l,a0 */
    QV_ATL(e + 6, l6) SET_DW(7, qv_move<uint16_t>(c, K.count));                  /*~ move.w #<n>,d7 */
    QV_ATL(e + 10, l10) devtest::put(rt, 0, 0);                                  /*~ move.w #0,(a0)+ */
    QV_ATL(e + 14, l14) QV_DBCCL(QV_CC_F, 7, e + 14, e + 10, l10);               /*~ dbra d7,<+10> */
    QV_ATL(e + 18, l18) SET_DW(0, qv_load_at<uint16_t>(rt, K.select));           /*~ move.w <select>.l,d0 */
    QV_ATL(e + 24, l24) SET_DW(0, qv_asl<uint16_t>(c, DW(0), 1));                /*~ asl.w #1,d0 */
    QV_ATL(e + 26, l26) SET_A(0, K.lines);                                       /*~ lea <lines>.l,a0 */
    QV_ATL(e + 32, l32) devtest::mark(rt, 0, 0, lit);                            /*~ move.w #$60,(0,a0,d0.w) */
    QV_ATL(e + 38, l38) QV_RTS(e + 38);                                          // rts
    QV_END((slave_test_highlight<K>))
}
template <const highlight_desc& K>
constexpr uint32_t highlight_cases[] = {K.entry,      K.entry + 6,  K.entry + 10, K.entry + 14, K.entry + 18,
                                        K.entry + 24, K.entry + 26, K.entry + 32, K.entry + 38};

// ---- line lists: one caption per line word, lit at exactly 0x60 ----

struct lines_desc {
    uint32_t entry;
    uint16_t count;    // dbra count: lines - 1
    uint32_t lines;    // first line word
    uint32_t table;    // ROM table of caption addresses
};
constexpr lines_desc ll_901b20{0x01CB2A, 8, 0x10FD9C, 0x01CC68};
constexpr lines_desc ll_901b28{0x01D67A, 3, 0x10FDC8, 0x01D88C};
constexpr lines_desc ll_901b22{0x01D918, 8, 0x10FDD0, 0x01DC24};
constexpr lines_desc ll_901b24{0x01DDE2, 9, 0x10FDE2, 0x01E27A};

// The list itself, from e to the dbra at e + 66.
#define TEST_LINES_BODY(K, e)                                                                        \
    QV_ATL(e, l0) SET_DW(7, qv_move<uint16_t>(c, K.count));            /*~ move.w #<n>,d7 */          \
    QV_ATL(e + 4, l4) SET_A(3, K.lines);                               /*~ lea <lines>.l,a3 */        \
    QV_ATL(e + 10, l10) SET_A(4, K.table);                             /*~ lea <table>.l,a4 */        \
    QV_ATL(e + 16, l16) qv_move_at<uint16_t>(rt, print_base, 0);       /*~ move.w #0,$105004.l */     \
    QV_ATL(e + 24, l24) qv_move_at<uint32_t>(rt, print_args, qv_rd<uint32_t>(rt, A(4)));             \
                                                                       /*~ move.l (a4),$105000.l */   \
    QV_ATL(e + 30, l30) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(3))));                   \
                                                                       /*~ move.w (a3),d0 */          \
    QV_ATL(e + 32, l32) qv_cmp<uint16_t>(c, lit, DW(0));               /*~ cmpi.w #$60,d0 */          \
    QV_ATL(e + 36, l36) QV_BCCL(qv_cond(c, QV_CC_NE), e + 36, e + 50, l50); /*~ bne.w <+50> */        \
    QV_ATL(e + 40, l40) QV_JSR(e + 40, e + 46, print_attr62);          /*~ jsr $10694.l */            \
    QV_ATL(e + 46, l46) QV_GOTOL(e + 46, e + 56, l56);                 /*~ bra.w <+56> */             \
    QV_ATL(e + 50, l50) QV_JSR(e + 50, e + 56, print_attr63);          /*~ jsr $106AC.l */            \
    QV_ATL(e + 56, l56) SET_A(4, A(4) + 4);                            /*~ adda.l #4,a4 */            \
    QV_ATL(e + 62, l62) SET_A(3, A(3) + 2);                            /*~ addq.l #2,a3 */            \
    QV_ATL(e + 66, l66) QV_DBCCL(QV_CC_F, 7, e + 66, e + 24, l24);     /*~ dbra d7,<+24> */

template <const lines_desc& K>
uint32_t slave_test_lines(uint32_t pc) {
    constexpr uint32_t e = K.entry;
    QV_BEGIN(qvs_rt, e)
    TEST_LINES_BODY(K, e)
    QV_ATL(e + 70, l70) QV_RTS(e + 70);                                // rts
    QV_END((slave_test_lines<K>))
}
template <const lines_desc& K>
constexpr uint32_t lines_cases[] = {K.entry,      K.entry + 4,  K.entry + 10, K.entry + 16, K.entry + 24,
                                    K.entry + 30, K.entry + 32, K.entry + 36, K.entry + 40, K.entry + 46,
                                    K.entry + 50, K.entry + 56, K.entry + 62, K.entry + 66, K.entry + 70};

// The settings-page-two list closes with a caption of its own.
uint32_t slave_test_lines_901b24(uint32_t pc) {
    constexpr uint32_t e = ll_901b24.entry;
    QV_BEGIN(qvs_rt, e)
    TEST_LINES_BODY(ll_901b24, e)
    QV_AT(0x01DE28) qv_move_at<uint16_t>(rt, print_base, 0);           /*~ move.w #0,$105004.l */
    QV_AT(0x01DE30) qv_move_at<uint32_t>(rt, print_args, 0x01E26C);    /*~ move.l #$1E26C,$105000.l */
    QV_AT(0x01DE3A) QV_JSR(0x01DE3A, 0x01DE40, print_attr63);          /*~ jsr $106AC.l */
    QV_AT(0x01DE40) QV_RTS(0x01DE40);                                  // rts
    QV_END(slave_test_lines_901b24)
}
#undef TEST_LINES_BODY
constexpr uint32_t lines_901b24_cases[] = {
    0x01DDE2, 0x01DDE6, 0x01DDEC, 0x01DDF2, 0x01DDFA, 0x01DE00, 0x01DE02, 0x01DE06, 0x01DE0A,
    0x01DE10, 0x01DE14, 0x01DE1A, 0x01DE20, 0x01DE24, 0x01DE28, 0x01DE30, 0x01DE3A, 0x01DE40};

// ---- caption lists: n captions of a ROM table, normal colour ----

struct captions_desc {
    uint32_t entry;
    uint32_t table;
    uint16_t count;   // dbra count: captions - 1
};
constexpr captions_desc cap_1d362{0x01CCAE, 0x01D362, 6};
constexpr captions_desc cap_1dd52{0x01D960, 0x01DD52, 2};

template <const captions_desc& K>
uint32_t slave_test_captions(uint32_t pc) {
    constexpr uint32_t e = K.entry;
    QV_BEGIN(qvs_rt, e)
    QV_ATL(e, l0) qv_move_at<uint16_t>(rt, print_base, 0);                   /*~ move.w #0,$105004.l */
    QV_ATL(e + 8, l8) SET_A(3, K.table);                                     /*~ lea <table>(pc),a3 */
    QV_ATL(e + 12, l12);                                                     /*~ nop */
    QV_ATL(e + 14, l14) SET_DW(7, qv_move<uint16_t>(c, K.count));            /*~ move.w #<n>,d7 */
    QV_ATL(e + 18, l18) qv_move_at<uint32_t>(rt, print_args, qv_rd<uint32_t>(rt, A(3)));
                        SET_A(3, A(3) + 4);                                  /*~ move.l (a3)+,$105000.l */
    QV_ATL(e + 24, l24) QV_JSR(e + 24, e + 30, print_attr63);                /*~ jsr $106AC.l */
    QV_ATL(e + 30, l30) QV_DBCCL(QV_CC_F, 7, e + 30, e + 18, l18);           /*~ dbra d7,<+18> */
    QV_ATL(e + 34, l34) QV_RTS(e + 34);                                      // rts
    QV_END((slave_test_captions<K>))
}
template <const captions_desc& K>
constexpr uint32_t captions_cases[] = {K.entry,      K.entry + 8,  K.entry + 12, K.entry + 14,
                                       K.entry + 18, K.entry + 24, K.entry + 30, K.entry + 34};

constexpr title_desc t_1db50{0x01D8D6, 0x01DB50, print_attr63};
constexpr title_desc t_1e192{0x01DDA0, 0x01E192, print_attr63};

}  // namespace

// ---- pages made of calls ----

uint32_t slave_test_menu_page(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x01CAF8)
    QV_AT(0x01CAF8) QV_JSR(0x01CAF8, 0x01CAFC, 0x01CB02);   /*~ bsr.w slave_test_highlight_901b20 */
    QV_AT(0x01CAFC) QV_JSR(0x01CAFC, 0x01CB00, 0x01CB2A);   /*~ bsr.w slave_test_lines_901b20 */
    QV_AT(0x01CB00) QV_RTS(0x01CB00);                       // rts
    QV_END(slave_test_menu_page)
}

uint32_t slave_test_calib_page(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x01EBB2)
    QV_AT(0x01EBB2) QV_JSR(0x01EBB2, 0x01EBB6, 0x01EBC4);   /*~ bsr.w slave_test_captions_1eca0 */
    QV_AT(0x01EBB6) QV_JSR(0x01EBB6, 0x01EBBA, 0x01EBFE);   /*~ bsr.w slave_test_highlight_902280 */
    QV_AT(0x01EBBA) QV_JSR(0x01EBBA, 0x01EBBE, 0x01EC64);   /*~ bsr.w slave_test_lines_902280 */
    QV_AT(0x01EBBE) QV_JSR(0x01EBBE, 0x01EBC2, 0x01EC34);   /*~ bsr.w slave_test_flags_902282 */
    QV_AT(0x01EBC2) QV_RTS(0x01EBC2);                       // rts
    QV_END(slave_test_calib_page)
}

// ---- calibration page parts ----

uint32_t slave_test_captions_1eca0(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x01EBC4)
    QV_AT(0x01EBC4) qv_move_at<uint16_t>(rt, print_base, 0);            /*~ move.w #0,$105004.l */
    QV_AT(0x01EBCC) qv_move_at<uint32_t>(rt, print_args, 0x01ECA0);     /*~ move.l #$1ECA0,$105000.l */
    QV_AT(0x01EBD6) QV_JSR(0x01EBD6, 0x01EBDC, print_attr63);           /*~ jsr $106AC.l */
    QV_AT(0x01EBDC) qv_move_at<uint32_t>(rt, print_args, 0x01ECBA);     /*~ move.l #$1ECBA,$105000.l */
    QV_AT(0x01EBE6) QV_JSR(0x01EBE6, 0x01EBEC, print_attr63);           /*~ jsr $106AC.l */
    QV_AT(0x01EBEC) qv_move_at<uint32_t>(rt, print_args, 0x01ECCA);     /*~ move.l #$1ECCA,$105000.l */
    QV_AT(0x01EBF6) QV_JSR(0x01EBF6, 0x01EBFC, print_attr63);           /*~ jsr $106AC.l */
    QV_AT(0x01EBFC) QV_RTS(0x01EBFC);                                   // rts
    QV_END(slave_test_captions_1eca0)
}

// Step 8 and above (up to 0x8007) light no line: the test is on the sign of
// step - 8 alone.
uint32_t slave_test_highlight_902280(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x01EBFE)
    QV_AT(0x01EBFE) SET_A(0, 0x10FE78);                                  /*~ lea $10FE78.l,a0 */
    QV_AT(0x01EC04) SET_DW(0, qv_move<uint16_t>(c, 0));                  /*~ move.w #0,d0 */
    QV_AT(0x01EC08) SET_DW(7, qv_move<uint16_t>(c, 7));                  /*~ move.w #7,d7 */
    QV_AT(0x01EC0C) devtest::put(rt, 0, DW(0));                          /*~ move.w d0,(a0)+ */
    QV_AT(0x01EC0E) QV_DBCC(QV_CC_F, 7, 0x01EC0E, 0x01EC0C);             /*~ dbra d7,$1EC0C */
    QV_AT(0x01EC12) SET_A(0, 0x10FE78);                                  /*~ lea $10FE78.l,a0 */
    QV_AT(0x01EC18) SET_DW(0, qv_load_at<uint16_t>(rt, 0x902280));       /*~ move.w $902280.l,d0 */
    QV_AT(0x01EC1E) qv_cmp<uint16_t>(c, 8, DW(0));                       /*~ cmpi.w #8,d0 */
    QV_AT(0x01EC22) QV_BCC(qv_cond(c, QV_CC_PL), 0x01EC22, 0x01EC32);    /*~ bpl.w $1EC32 */
    QV_AT(0x01EC26) SET_DW(0, qv_and<uint16_t>(c, 7, DW(0)));            /*~ andi.w #7,d0 */
    QV_AT(0x01EC2A) SET_DW(0, qv_asl<uint16_t>(c, DW(0), 1));            /*~ asl.w #1,d0 */
    QV_AT(0x01EC2C) devtest::mark(rt, 0, 0, lit);                        /*~ move.w #$60,(0,a0,d0.w) */
    QV_AT(0x01EC32) QV_RTS(0x01EC32);                                    // rts
    QV_END(slave_test_highlight_902280)
}

// Done captions: printed lit for every non-zero done word, nothing for 0.
uint32_t slave_test_flags_902282(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x01EC34)
    QV_AT(0x01EC34) SET_A(5, 0x01EE1C);                                  /*~ lea $1EE1C.l,a5 */
    QV_AT(0x01EC3A) SET_A(6, 0x902282);                                  /*~ lea $902282.l,a6 */
    QV_AT(0x01EC40) qv_move_at<uint16_t>(rt, print_base, 0);             /*~ move.w #0,$105004.l */
    QV_AT(0x01EC48) SET_DW(7, qv_move<uint16_t>(c, 7));                  /*~ move.w #7,d7 */
    QV_AT(0x01EC4C) qv_move_at<uint32_t>(rt, print_args, qv_rd<uint32_t>(rt, A(5)));
                    SET_A(5, A(5) + 4);                                  /*~ move.l (a5)+,$105000.l */
    QV_AT(0x01EC52) qv_tst<uint16_t>(c, qv_rd<uint16_t>(rt, A(6)));      /*~ tst.w (a6) */
    QV_AT(0x01EC54) SET_A(6, A(6) + 2);                                  /*~ addq.l #2,a6 */
    QV_AT(0x01EC56) QV_BCC(qv_cond(c, QV_CC_EQ), 0x01EC56, 0x01EC5E);    /*~ beq.s $1EC5E */
    QV_AT(0x01EC58) QV_JSR(0x01EC58, 0x01EC5E, print_attr62);            /*~ jsr $10694.l */
    QV_AT(0x01EC5E) QV_DBCC(QV_CC_F, 7, 0x01EC5E, 0x01EC4C);             /*~ dbra d7,$1EC4C */
    QV_AT(0x01EC62) QV_RTS(0x01EC62);                                    // rts
    QV_END(slave_test_flags_902282)
}

// Step lines: any non-zero line word lights its caption.
uint32_t slave_test_lines_902280(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x01EC64)
    QV_AT(0x01EC64) SET_A(5, 0x01ED9C);                                  /*~ lea $1ED9C.l,a5 */
    QV_AT(0x01EC6A) SET_A(6, 0x10FE78);                                  /*~ lea $10FE78.l,a6 */
    QV_AT(0x01EC70) qv_move_at<uint16_t>(rt, print_base, 0);             /*~ move.w #0,$105004.l */
    QV_AT(0x01EC78) SET_DW(7, qv_move<uint16_t>(c, 7));                  /*~ move.w #7,d7 */
    QV_AT(0x01EC7C) qv_move_at<uint32_t>(rt, print_args, qv_rd<uint32_t>(rt, A(5)));
                    SET_A(5, A(5) + 4);                                  /*~ move.l (a5)+,$105000.l */
    QV_AT(0x01EC82) qv_tst<uint16_t>(c, qv_rd<uint16_t>(rt, A(6)));      /*~ tst.w (a6) */
    QV_AT(0x01EC84) SET_A(6, A(6) + 2);                                  /*~ addq.l #2,a6 */
    QV_AT(0x01EC86) QV_BCC(qv_cond(c, QV_CC_EQ), 0x01EC86, 0x01EC94);    /*~ beq.w $1EC94 */
    QV_AT(0x01EC8A) QV_JSR(0x01EC8A, 0x01EC90, print_attr62);            /*~ jsr $10694.l */
    QV_AT(0x01EC90) QV_GOTO(0x01EC90, 0x01EC9A);                         /*~ bra.w $1EC9A */
    QV_AT(0x01EC94) QV_JSR(0x01EC94, 0x01EC9A, print_attr63);            /*~ jsr $106AC.l */
    QV_AT(0x01EC9A) QV_DBCC(QV_CC_F, 7, 0x01EC9A, 0x01EC7C);             /*~ dbra d7,$1EC7C */
    QV_AT(0x01EC9E) QV_RTS(0x01EC9E);                                    // rts
    QV_END(slave_test_lines_902280)
}

namespace {
const uint32_t menu_page_cases[] = {0x01CAF8, 0x01CAFC, 0x01CB00};
const uint32_t calib_page_cases[] = {0x01EBB2, 0x01EBB6, 0x01EBBA, 0x01EBBE, 0x01EBC2};
const uint32_t captions_1eca0_cases[] = {0x01EBC4, 0x01EBCC, 0x01EBD6, 0x01EBDC,
                                         0x01EBE6, 0x01EBEC, 0x01EBF6, 0x01EBFC};
const uint32_t highlight_902280_cases[] = {0x01EBFE, 0x01EC04, 0x01EC08, 0x01EC0C, 0x01EC0E, 0x01EC12, 0x01EC18,
                                           0x01EC1E, 0x01EC22, 0x01EC26, 0x01EC2A, 0x01EC2C, 0x01EC32};
const uint32_t flags_902282_cases[] = {0x01EC34, 0x01EC3A, 0x01EC40, 0x01EC48, 0x01EC4C, 0x01EC52,
                                       0x01EC54, 0x01EC56, 0x01EC58, 0x01EC5E, 0x01EC62};
const uint32_t lines_902280_cases[] = {0x01EC64, 0x01EC6A, 0x01EC70, 0x01EC78, 0x01EC7C, 0x01EC82, 0x01EC84,
                                       0x01EC86, 0x01EC8A, 0x01EC90, 0x01EC94, 0x01EC9A, 0x01EC9E};
}  // namespace

#define DESC(name, fn, entry, last, n, cases) {name, entry, last, n, fn, cases, std::size(cases)}
extern const qv_fn_desc slave_test_lines_fns[] = {
    DESC("slave_test_menu_page", slave_test_menu_page, 0x01CAF8, 0x01CB00, 3, menu_page_cases),
    DESC("slave_test_highlight_901b20", slave_test_highlight<hl_901b20>, 0x01CB02, 0x01CB28, 9,
         highlight_cases<hl_901b20>),
    DESC("slave_test_lines_901b20", slave_test_lines<ll_901b20>, 0x01CB2A, 0x01CB70, 15, lines_cases<ll_901b20>),
    DESC("slave_test_captions_1d362", slave_test_captions<cap_1d362>, 0x01CCAE, 0x01CCD0, 8,
         captions_cases<cap_1d362>),
    DESC("slave_test_highlight_901b28", slave_test_highlight<hl_901b28>, 0x01D652, 0x01D678, 9,
         highlight_cases<hl_901b28>),
    DESC("slave_test_lines_901b28", slave_test_lines<ll_901b28>, 0x01D67A, 0x01D6C0, 15, lines_cases<ll_901b28>),
    DESC("slave_test_title_1db50", slave_test_title<t_1db50>, 0x01D8D6, 0x01D8EE, 4, title_cases<t_1db50>),
    DESC("slave_test_highlight_901b22", slave_test_highlight<hl_901b22>, 0x01D8F0, 0x01D916, 9,
         highlight_cases<hl_901b22>),
    DESC("slave_test_lines_901b22", slave_test_lines<ll_901b22>, 0x01D918, 0x01D95E, 15, lines_cases<ll_901b22>),
    DESC("slave_test_captions_1dd52", slave_test_captions<cap_1dd52>, 0x01D960, 0x01D982, 8,
         captions_cases<cap_1dd52>),
    DESC("slave_test_title_1e192", slave_test_title<t_1e192>, 0x01DDA0, 0x01DDB8, 4, title_cases<t_1e192>),
    DESC("slave_test_highlight_901b24", slave_test_highlight<hl_901b24>, 0x01DDBA, 0x01DDE0, 9,
         highlight_cases<hl_901b24>),
    DESC("slave_test_lines_901b24", slave_test_lines_901b24, 0x01DDE2, 0x01DE40, 18, lines_901b24_cases),
    DESC("slave_test_calib_page", slave_test_calib_page, 0x01EBB2, 0x01EBC2, 5, calib_page_cases),
    DESC("slave_test_captions_1eca0", slave_test_captions_1eca0, 0x01EBC4, 0x01EBFC, 8, captions_1eca0_cases),
    DESC("slave_test_highlight_902280", slave_test_highlight_902280, 0x01EBFE, 0x01EC32, 13,
         highlight_902280_cases),
    DESC("slave_test_flags_902282", slave_test_flags_902282, 0x01EC34, 0x01EC62, 11, flags_902282_cases),
    DESC("slave_test_lines_902280", slave_test_lines_902280, 0x01EC64, 0x01EC9E, 13, lines_902280_cases),
};
#undef DESC
extern const uint32_t slave_test_lines_fns_n = std::size(slave_test_lines_fns);
