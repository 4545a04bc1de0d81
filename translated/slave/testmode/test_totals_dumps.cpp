// Test-mode pages: the totals page (two time totals as hours, minutes and
// seconds, four counters, the keep/clear choice) and the word-dump pages
// (blocks of shared words as four-digit hexadecimal numbers under a caption
// list). The digit rows keep D5, D7 and A2, A3; the decimal splitter changes
// only D0.w and D1; so the pages keep their counts and pointers there.
#include <iterator>

#include "translated/slave/testmode/testpage_kit.h"

using namespace testpage;

namespace {

constexpr uint32_t caption_list = 0x01E33C;   // slave_test_caption_list
constexpr uint32_t hex_split_c = 0x01E362;    // slave_test_hex_split_c
constexpr uint32_t digits4 = 0x01E3C4;
constexpr uint32_t digits5 = 0x01E412;
constexpr uint32_t digits2 = 0x01E460;
constexpr uint32_t digits4_narrow = 0x01E4AE;
constexpr uint32_t totals_press = 0x01E6E8;
constexpr uint32_t limit = 0x0E000000;        // 65244 minutes of frames at most

// One time total from b: limited, cut into minutes and frames, then hours,
// minutes and seconds shown as 5 + 2 + 2 digits.
#define TOTALS_TIME(b, total, p)                                                                                 \
    QV_ATL(b, p##0) SET_D(7, qv_load_at<uint32_t>(rt, total));                      /*~ move.l <total>.l,d7 */        \
    QV_ATL(b + 6, p##6) qv_cmp<uint32_t>(c, limit, D(7));                           /*~ cmpi.l #$0E000000,d7 */       \
    QV_ATL(b + 12, p##12) QV_BCCL(qv_cond(c, QV_CC_CS), b + 12, b + 20, p##20);              /*~ bcs.s <+20> */                \
    QV_ATL(b + 14, p##14) SET_D(7, qv_move<uint32_t>(c, limit));                     /*~ move.l #$0E000000,d7 */       \
    QV_ATL(b + 20, p##20) qv_divu(rt, 7, 3600);                                    /*~ divu.w #3600,d7 */            \
    QV_ATL(b + 24, p##24) SET_D(0, qv_move<uint32_t>(c, D(7)));                      /*~ move.l d7,d0 */               \
    QV_ATL(b + 26, p##26) SET_D(0, qv_and<uint32_t>(c, 0xFFFF, D(0)));               /*~ andi.l #$FFFF,d0 */           \
    QV_ATL(b + 32, p##32) qv_divu(rt, 0, 60);                                      /*~ divu.w #60,d0 */              \
    QV_ATL(b + 36, p##36) SET_D(5, qv_move<uint32_t>(c, D(0)));                      /*~ move.l d0,d5 */               \
    QV_ATL(b + 38, p##38) SET_D(7, qv_swap(c, D(7)));                                /*~ swap d7 */                    \
    QV_ATL(b + 40, p##40) SET_D(7, qv_and<uint32_t>(c, 0xFFFF, D(7)));               /*~ andi.l #$FFFF,d7 */           \
    QV_ATL(b + 46, p##46) qv_divu(rt, 7, 60);                                      /*~ divu.w #60,d7 */              \
    QV_ATL(b + 50, p##50) SET_DW(0, qv_move<uint16_t>(c, DW(5)));                    /*~ move.w d5,d0 */               \
    QV_ATL(b + 52, p##52) QV_JSR(b + 52, b + 58, split5);                            /*~ jsr $1C274.l */               \
    TOTALS_DIGITS5(b + 58, p##d)                                                                                     \
    QV_ATL(b + 108, p##108) QV_JSR(b + 108, b + 114, digits5);                        /*~ jsr $1E412.l */               \
    QV_ATL(b + 114, p##114) SET_D(5, qv_swap(c, D(5)));                               /*~ swap d5 */                    \
    QV_ATL(b + 116, p##116) SET_DW(0, qv_move<uint16_t>(c, DW(5)));                   /*~ move.w d5,d0 */               \
    QV_ATL(b + 118, p##118) QV_JSR(b + 118, b + 124, split5);                         /*~ jsr $1C274.l */               \
    QV_ATL(b + 124, p##124) qv_copy_at<uint32_t>(rt, 0x10780C, 0x10FE74);             /*~ move.l $10780C.l,$10FE74.l */ \
    QV_ATL(b + 134, p##134) QV_JSR(b + 134, b + 140, digits2);                        /*~ jsr $1E460.l */               \
    QV_ATL(b + 140, p##140) SET_DW(0, qv_move<uint16_t>(c, DW(7)));                   /*~ move.w d7,d0 */               \
    QV_ATL(b + 142, p##142) QV_JSR(b + 142, b + 148, split5);                         /*~ jsr $1C274.l */               \
    QV_ATL(b + 148, p##148) qv_copy_at<uint32_t>(rt, 0x10780C, 0x10FE74);             /*~ move.l $10780C.l,$10FE74.l */ \
    QV_ATL(b + 158, p##158) QV_JSR(b + 158, b + 164, digits2);                        /*~ jsr $1E460.l */

// The five decimal digits into the digit words, one word at a time.
#define TOTALS_DIGITS5(b, p)                                                                                     \
    QV_ATL(b, p##0) qv_copy_at<uint16_t>(rt, 0x107806, 0x10FE6E);                   /*~ move.w $107806.l,$10FE6E.l */ \
    QV_ATL(b + 10, p##10) qv_copy_at<uint16_t>(rt, 0x107808, 0x10FE70);              /*~ move.w $107808.l,$10FE70.l */ \
    QV_ATL(b + 20, p##20) qv_copy_at<uint16_t>(rt, 0x10780A, 0x10FE72);              /*~ move.w $10780A.l,$10FE72.l */ \
    QV_ATL(b + 30, p##30) qv_copy_at<uint16_t>(rt, 0x10780C, 0x10FE74);              /*~ move.w $10780C.l,$10FE74.l */ \
    QV_ATL(b + 40, p##40) qv_copy_at<uint16_t>(rt, 0x10780E, 0x10FE76);              /*~ move.w $10780E.l,$10FE76.l */

}  // namespace

uint32_t slave_test_totals_page(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x01E4FC)
    // step: the captions, the position table
    QV_AT(0x01E4FC) SET_A(3, 0x85A40A);                                       /*~ lea $85A40A.l,a3 */
    QV_AT(0x01E502) QV_JSR(0x01E502, 0x01E508, caption_list);                 /*~ jsr $1E33C.l */
    QV_AT(0x01E508) SET_A(6, 0x85A454);                                       /*~ lea $85A454.l,a6 */
    // step: the first total
    TOTALS_TIME(0x01E50E, 0x903000, t1_)
    // step: the second total
    TOTALS_TIME(0x01E5B2, 0x903004, t2_)
    // step: the four counters
    QV_AT(0x01E656) SET_A(2, 0x903010);                                       /*~ lea $903010.l,a2 */
    QV_AT(0x01E65C) SET_DW(7, qv_move<uint16_t>(c, 3));                       /*~ move.w #3,d7 */
    QV_AT(0x01E660) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(2))));
                    SET_A(2, A(2) + 2);                                       /*~ move.w (a2)+,d0 */
    QV_AT(0x01E662) QV_JSR(0x01E662, 0x01E668, split5);                       /*~ jsr $1C274.l */
    TOTALS_DIGITS5(0x01E668, c_)
    QV_AT(0x01E69A) QV_JSR(0x01E69A, 0x01E6A0, digits5);                      /*~ jsr $1E412.l */
    QV_AT(0x01E6A0) QV_DBCC(QV_CC_F, 7, 0x01E6A0, 0x01E660);                  /*~ dbra d7,$1E660 */
    // step: the keep or clear caption
    QV_AT(0x01E6A4) qv_move_at<uint16_t>(rt, print_base, 0);                  /*~ move.w #0,$105004.l */
    QV_AT(0x01E6AC) qv_move_at<uint32_t>(rt, print_args, 0x85A438);           /*~ move.l #$85A438,$105000.l */
    QV_AT(0x01E6B6) qv_tst_at<uint16_t>(rt, 0x901BA8);                        /*~ tst.w $901BA8.l */
    QV_AT(0x01E6BC) QV_BCC(qv_cond(c, QV_CC_NE), 0x01E6BC, 0x01E6C8);         /*~ bne.w $1E6C8 */
    QV_AT(0x01E6C0) QV_JSR(0x01E6C0, 0x01E6C6, print_attr63);                 /*~ jsr $106AC.l */
    QV_AT(0x01E6C6) QV_RTS(0x01E6C6);                                         // rts
    QV_AT(0x01E6C8) QV_JSR(0x01E6C8, 0x01E6CE, totals_press);                 /*~ jsr $1E6E8.l */
    QV_AT(0x01E6CE) qv_move_at<uint16_t>(rt, print_base, 0);                  /*~ move.w #0,$105004.l */
    QV_AT(0x01E6D6) qv_move_at<uint32_t>(rt, print_args, 0x85A42A);           /*~ move.l #$85A42A,$105000.l */
    QV_AT(0x01E6E0) QV_JSR(0x01E6E0, 0x01E6E6, print_attr63);                 /*~ jsr $106AC.l */
    QV_AT(0x01E6E6) QV_RTS(0x01E6E6);                                         // rts
    QV_END(slave_test_totals_page)
}
#undef TOTALS_TIME
#undef TOTALS_DIGITS5

// The caption of a new press (bit 0 or 6), from the second glyph set.
uint32_t slave_test_totals_press(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x01E6E8)
    QV_AT(0x01E6E8) SET_DW(0, qv_load_at<uint16_t>(rt, 0x10A002));            /*~ move.w $10A002.l,d0 */
    QV_AT(0x01E6EE) SET_DW(0, qv_and<uint16_t>(c, 0x41, DW(0)));              /*~ andi.w #$41,d0 */
    QV_AT(0x01E6F2) QV_BCC(qv_cond(c, QV_CC_EQ), 0x01E6F2, 0x01E70E);         /*~ beq.w $1E70E */
    QV_AT(0x01E6F6) qv_move_at<uint16_t>(rt, print_base, 96);                 /*~ move.w #96,$105004.l */
    QV_AT(0x01E6FE) qv_move_at<uint32_t>(rt, print_args, 0x85A444);           /*~ move.l #$85A444,$105000.l */
    QV_AT(0x01E708) QV_JSR(0x01E708, 0x01E70E, print_attr63);                 /*~ jsr $106AC.l */
    QV_AT(0x01E70E) QV_RTS(0x01E70E);                                         // rts
    QV_END(slave_test_totals_press)
}

namespace {

// ---- word-dump pages ----

// The common start: the caption list, then the position table in A6.
#define DUMP_START(K, e)                                                                               \
    QV_ATL(e, s0) SET_A(3, K.list);                                   /*~ lea <list>.l,a3 */            \
    QV_ATL(e + 6, s6) QV_JSR(e + 6, e + 12, caption_list);            /*~ jsr $1E33C.l */               \
    QV_ATL(e + 12, s12) SET_A(6, K.positions);                        /*~ lea <positions>.l,a6 */
// One word shown: at b, from (a<an>) (post-incremented when inc).
#define DUMP_WORD(b, an, inc, row, p)                                                                  \
    QV_ATL(b, p##0) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(an))));                       \
                    if constexpr (inc) SET_A(an, A(an) + 2);          /*~ move.w (a<n>)+,d0 */          \
    QV_ATL(b + 2, p##2) QV_JSR(b + 2, b + 6, hex_split_c);            /*~ bsr.w slave_test_hex_split_c */ \
    QV_ATL(b + 6, p##6) QV_JSR(b + 6, b + 10, row);                   /*~ bsr.w <digit row> */
// A run of n words from start: from b, 4 + 4 instructions.
#define DUMP_RUN(b, start, n, row, p)                                                                  \
    QV_ATL(b, p##r0) SET_A(2, start);                                 /*~ lea <words>.l,a2 */           \
    QV_ATL(b + 6, p##r6) SET_DW(7, qv_move<uint16_t>(c, n - 1));      /*~ move.w #<n>,d7 */             \
    DUMP_WORD(b + 10, 2, true, row, p##w)                                                              \
    QV_ATL(b + 20, p##r20) QV_DBCCL(QV_CC_F, 7, b + 20, b + 10, p##w0); /*~ dbra d7,<+10> */

struct dump_desc {
    uint32_t entry;
    uint32_t list, positions;
    uint32_t words;
    uint16_t n;        // words (run), words per row (grid)
    uint16_t rows;     // grid rows
    uint32_t row;      // digit row routine
};
constexpr dump_desc dump_903090{0x01E968, 0x85B73E, 0x85B762, 0x903090, 7, 0, digits4};
constexpr dump_desc dump_903160{0x01E81C, 0x85ADA0, 0x85ADB8, 0x903160, 9, 0, digits4};
constexpr dump_desc dump_9030a0{0x01E930, 0x85B410, 0x85B438, 0x9030A0, 7, 6, digits4_narrow};
constexpr dump_desc dump_903100{0x01E7AC, 0x85A806, 0x85A82A, 0x903100, 6, 6, digits4_narrow};
constexpr dump_desc dump_903180{0x01E7E4, 0x85AAE8, 0x85AB0C, 0x903180, 6, 6, digits4_narrow};
constexpr dump_desc dump_9031e0{0x01E846, 0x85AEFC, 0x85AF4C, 0x9031E0, 4, 8, digits4};
constexpr dump_desc dump_903220{0x01E886, 0x85AF24, 0x85AF4C, 0x903220, 4, 8, digits4};

template <const dump_desc& K>
uint32_t slave_test_dump_run(uint32_t pc) {
    constexpr uint32_t e = K.entry;
    QV_BEGIN(qvs_rt, e)
    DUMP_START(K, e)
    QV_ATL(e + 18, l18) SET_A(2, K.words);                            /*~ lea <words>.l,a2 */
    QV_ATL(e + 24, l24) SET_D(7, qv_moveq(c, K.n - 1));               /*~ moveq #<n>,d7 */
    DUMP_WORD(e + 26, 2, true, K.row, w)
    QV_ATL(e + 36, l36) QV_DBCCL(QV_CC_F, 7, e + 36, e + 26, w0);     /*~ dbra d7,<+26> */
    QV_ATL(e + 40, l40) QV_RTS(e + 40);                               // rts
    QV_END((slave_test_dump_run<K>))
}
template <const dump_desc& K>
constexpr uint32_t run_cases[] = {K.entry,      K.entry + 6,  K.entry + 12, K.entry + 18, K.entry + 24,
                                  K.entry + 26, K.entry + 28, K.entry + 32, K.entry + 36, K.entry + 40};

// Rows 16 bytes apart: n words shown, the rest of the row stepped over.
template <const dump_desc& K>
uint32_t slave_test_dump_grid(uint32_t pc) {
    constexpr uint32_t e = K.entry;
    QV_BEGIN(qvs_rt, e)
    DUMP_START(K, e)
    QV_ATL(e + 18, l18) SET_A(2, K.words);                            /*~ lea <words>.l,a2 */
    QV_ATL(e + 24, l24) SET_DW(5, qv_move<uint16_t>(c, K.rows - 1));  /*~ move.w #<rows>,d5 */
    QV_ATL(e + 28, l28) SET_DW(7, qv_move<uint16_t>(c, K.n - 1));     /*~ move.w #<n>,d7 */
    DUMP_WORD(e + 32, 2, true, K.row, w)
    QV_ATL(e + 42, l42) QV_DBCCL(QV_CC_F, 7, e + 42, e + 32, w0);     /*~ dbra d7,<+32> */
    QV_ATL(e + 46, l46) SET_A(2, A(2) + (16 - 2 * K.n));              /*~ lea <16 - 2n>(a2),a2 */
    QV_ATL(e + 50, l50) QV_DBCCL(QV_CC_F, 5, e + 50, e + 28, l28);    /*~ dbra d5,<+28> */
    QV_ATL(e + 54, l54) QV_RTS(e + 54);                               // rts
    QV_END((slave_test_dump_grid<K>))
}
template <const dump_desc& K>
constexpr uint32_t grid_cases[] = {K.entry,      K.entry + 6,  K.entry + 12, K.entry + 18, K.entry + 24,
                                   K.entry + 28, K.entry + 32, K.entry + 34, K.entry + 38, K.entry + 42,
                                   K.entry + 46, K.entry + 50, K.entry + 54};

// Column by column: eight columns of four words 16 bytes apart.
template <const dump_desc& K>
uint32_t slave_test_dump_columns(uint32_t pc) {
    constexpr uint32_t e = K.entry;
    QV_BEGIN(qvs_rt, e)
    DUMP_START(K, e)
    QV_ATL(e + 18, l18) SET_A(2, K.words);                            /*~ lea <words>.l,a2 */
    QV_ATL(e + 24, l24) SET_DW(5, qv_move<uint16_t>(c, K.rows - 1));  /*~ move.w #7,d5 */
    QV_ATL(e + 28, l28) SET_A(3, A(2));                               /*~ movea.l a2,a3 */
    QV_ATL(e + 30, l30) SET_A(2, A(2) + 2);                           /*~ lea 2(a2),a2 */
    QV_ATL(e + 34, l34) SET_DW(7, qv_move<uint16_t>(c, K.n - 1));     /*~ move.w #3,d7 */
    DUMP_WORD(e + 38, 3, false, K.row, w)
    QV_ATL(e + 48, l48) SET_A(3, A(3) + 16);                          /*~ adda.l #16,a3 */
    QV_ATL(e + 54, l54) QV_DBCCL(QV_CC_F, 7, e + 54, e + 38, w0);     /*~ dbra d7,<+38> */
    QV_ATL(e + 58, l58) QV_DBCCL(QV_CC_F, 5, e + 58, e + 28, l28);    /*~ dbra d5,<+28> */
    QV_ATL(e + 62, l62) QV_RTS(e + 62);                               // rts
    QV_END((slave_test_dump_columns<K>))
}
template <const dump_desc& K>
constexpr uint32_t columns_cases[] = {K.entry,      K.entry + 6,  K.entry + 12, K.entry + 18, K.entry + 24,
                                      K.entry + 28, K.entry + 30, K.entry + 34, K.entry + 38, K.entry + 40,
                                      K.entry + 44, K.entry + 48, K.entry + 54, K.entry + 58, K.entry + 62};

struct group_list {
    uint32_t list, positions;
};
constexpr group_list group_903020{0x85A5F6, 0x85A626};
constexpr group_list group_903060{0x85B242, 0x85B276};

}  // namespace

// Three words, 16 positions left unused, eight and six words, then a sprite
// and a caption of the page's own.
uint32_t slave_test_dump_903020(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x01E710)
    DUMP_START(group_903020, 0x01E710)
    DUMP_RUN(0x01E722, 0x903020, 3, digits4, a)
    QV_AT(0x01E73A) SET_A(6, A(6) + 64);                                      /*~ lea 64(a6),a6 */
    DUMP_RUN(0x01E73E, 0x903038, 8, digits4, b)
    DUMP_RUN(0x01E756, 0x903050, 6, digits4, d)
    QV_AT(0x01E76E) SET_A(1, 0x01E794);                                       /*~ lea $1E794(pc),a1 */
    QV_AT(0x01E772);                                                          /*~ nop */
    QV_AT(0x01E774) QV_JSR(0x01E774, 0x01E77A, sprite_put);                   /*~ jsr $7244.l */
    QV_AT(0x01E77A) qv_move_at<uint16_t>(rt, print_base, 0);                  /*~ move.w #0,$105004.l */
    QV_AT(0x01E782) qv_move_at<uint32_t>(rt, print_args, 0x01E7A0);           /*~ move.l #$1E7A0,$105000.l */
    QV_AT(0x01E78C) QV_JSR(0x01E78C, 0x01E792, print_attr63);                 /*~ jsr $106AC.l */
    QV_AT(0x01E792) QV_RTS(0x01E792);                                         // rts
    QV_END(slave_test_dump_903020)
}

// Three words, 0x903066 stepped over, one word, then seven and six words.
uint32_t slave_test_dump_903060(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x01E8C6)
    DUMP_START(group_903060, 0x01E8C6)
    DUMP_RUN(0x01E8D8, 0x903060, 3, digits4, a)
    QV_AT(0x01E8F0) SET_A(2, A(2) + 2);                                       /*~ lea 2(a2),a2 */
    DUMP_WORD(0x01E8F4, 2, true, digits4, o)
    DUMP_RUN(0x01E8FE, 0x903070, 7, digits4, b)
    DUMP_RUN(0x01E916, 0x903080, 6, digits4, d)
    QV_AT(0x01E92E) QV_RTS(0x01E92E);                                         // rts
    QV_END(slave_test_dump_903060)
}
#undef DUMP_START
#undef DUMP_WORD
#undef DUMP_RUN

namespace {

// The case list of a total from b.
#define TOTALS_CASES(b)                                                                                     \
    b, b + 6, b + 12, b + 14, b + 20, b + 24, b + 26, b + 32, b + 36, b + 38, b + 40, b + 46, b + 50, b + 52, \
        b + 58, b + 68, b + 78, b + 88, b + 98, b + 108, b + 114, b + 116, b + 118, b + 124, b + 134, b + 140, \
        b + 142, b + 148, b + 158
const uint32_t totals_page_cases[] = {
    0x01E4FC, 0x01E502, 0x01E508, TOTALS_CASES(0x01E50E), TOTALS_CASES(0x01E5B2),
    0x01E656, 0x01E65C, 0x01E660, 0x01E662, 0x01E668, 0x01E672, 0x01E67C, 0x01E686, 0x01E690, 0x01E69A, 0x01E6A0,
    0x01E6A4, 0x01E6AC, 0x01E6B6, 0x01E6BC, 0x01E6C0, 0x01E6C6, 0x01E6C8, 0x01E6CE, 0x01E6D6, 0x01E6E0, 0x01E6E6};
#undef TOTALS_CASES
const uint32_t totals_press_cases[] = {0x01E6E8, 0x01E6EE, 0x01E6F2, 0x01E6F6, 0x01E6FE, 0x01E708, 0x01E70E};
#define RUN_CASES(b) b, b + 6, b + 10, b + 12, b + 16, b + 20
const uint32_t dump_903020_cases[] = {0x01E710, 0x01E716, 0x01E71C, RUN_CASES(0x01E722), 0x01E73A,
                                      RUN_CASES(0x01E73E), RUN_CASES(0x01E756), 0x01E76E, 0x01E772,
                                      0x01E774, 0x01E77A, 0x01E782, 0x01E78C, 0x01E792};
const uint32_t dump_903060_cases[] = {0x01E8C6, 0x01E8CC, 0x01E8D2, RUN_CASES(0x01E8D8), 0x01E8F0, 0x01E8F4,
                                      0x01E8F6, 0x01E8FA, RUN_CASES(0x01E8FE), RUN_CASES(0x01E916), 0x01E92E};
#undef RUN_CASES

}  // namespace

#define DESC(name, fn, entry, last, n, cases) {name, entry, last, n, fn, cases, std::size(cases)}
extern const qv_fn_desc slave_test_totals_dumps_fns[] = {
    DESC("slave_test_totals_page", slave_test_totals_page, 0x01E4FC, 0x01E6E6, 83, totals_page_cases),
    DESC("slave_test_totals_press", slave_test_totals_press, 0x01E6E8, 0x01E70E, 7, totals_press_cases),
    DESC("slave_test_dump_903020", slave_test_dump_903020, 0x01E710, 0x01E792, 29, dump_903020_cases),
    DESC("slave_test_dump_903100", slave_test_dump_grid<dump_903100>, 0x01E7AC, 0x01E7E2, 13,
         grid_cases<dump_903100>),
    DESC("slave_test_dump_903180", slave_test_dump_grid<dump_903180>, 0x01E7E4, 0x01E81A, 13,
         grid_cases<dump_903180>),
    DESC("slave_test_dump_903160", slave_test_dump_run<dump_903160>, 0x01E81C, 0x01E844, 10,
         run_cases<dump_903160>),
    DESC("slave_test_dump_9031e0", slave_test_dump_columns<dump_9031e0>, 0x01E846, 0x01E884, 15,
         columns_cases<dump_9031e0>),
    DESC("slave_test_dump_903220", slave_test_dump_columns<dump_903220>, 0x01E886, 0x01E8C4, 15,
         columns_cases<dump_903220>),
    DESC("slave_test_dump_903060", slave_test_dump_903060, 0x01E8C6, 0x01E92E, 26, dump_903060_cases),
    DESC("slave_test_dump_9030a0", slave_test_dump_grid<dump_9030a0>, 0x01E930, 0x01E966, 13,
         grid_cases<dump_9030a0>),
    DESC("slave_test_dump_903090", slave_test_dump_run<dump_903090>, 0x01E968, 0x01E990, 10,
         run_cases<dump_903090>),
};
#undef DESC
extern const uint32_t slave_test_totals_dumps_fns_n = std::size(slave_test_totals_dumps_fns);
