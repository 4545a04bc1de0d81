// Test-mode pages: numbers shown as sprites of their own, and the caption
// list printer of the book-keeping pages.
// - hexadecimal splitters: D0.w into four nibble words, most significant at
//   the lowest address (the pair writers show the low two);
// - digit rows: n nibble or digit words as n 16-high sprites at the next
//   (x, y) pairs of the position table at A6 (the pair writers are the rows
//   of two over their splitter's words);
// - glyph writers: one sprite of shape D0.w at the next pair at A6;
// - the caption list: every caption of a ROM list ended by the long -1.
// Entries go straight into the sprite list (no screen offset, no clipping);
// these routines keep D1-D5, D7 and A2-A5 for the pages' loops.
#include <iterator>

#include "translated/slave/testmode/testpage_kit.h"

using namespace testpage;

namespace {

// ---- hexadecimal splitters ----

struct split_desc {
    uint32_t entry;
    uint32_t words;   // four nibble words from here: bits 12-15, 8-11, 4-7, 0-3
};
constexpr split_desc split_a{0x01D1AA, 0x10FDB4};
constexpr split_desc split_b{0x01D6F4, 0x10FDC0};
constexpr split_desc split_c{0x01E362, 0x10FE70};

template <const split_desc& K>
uint32_t slave_test_hex_split(uint32_t pc) {
    constexpr uint32_t e = K.entry;
    constexpr uint32_t w0 = K.words, w1 = K.words + 2, w2 = K.words + 4, w3 = K.words + 6;
    QV_BEGIN(qvs_rt, e)
    // step: the value into all four words
    QV_ATL(e, l0) qv_wr<uint16_t>(rt, w3, qv_move<uint16_t>(c, DW(0)));      /*~ move.w d0,<word 3>.l */
    QV_ATL(e + 6, l6) qv_wr<uint16_t>(rt, w2, qv_move<uint16_t>(c, DW(0)));  /*~ move.w d0,<word 2>.l */
    QV_ATL(e + 12, l12) qv_wr<uint16_t>(rt, w1, qv_move<uint16_t>(c, DW(0))); /*~ move.w d0,<word 1>.l */
    QV_ATL(e + 18, l18) qv_wr<uint16_t>(rt, w0, qv_move<uint16_t>(c, DW(0))); /*~ move.w d0,<word 0>.l */
    // step: bits 0-3
    QV_ATL(e + 24, l24) SET_DW(0, qv_load_at<uint16_t>(rt, w3));              /*~ move.w <word 3>.l,d0 */
    QV_ATL(e + 30, l30) SET_DW(0, qv_and<uint16_t>(c, 0xF, DW(0)));          /*~ andi.w #$F,d0 */
    QV_ATL(e + 34, l34) qv_wr<uint16_t>(rt, w3, qv_move<uint16_t>(c, DW(0))); /*~ move.w d0,<word 3>.l */
    // step: bits 4-7
    QV_ATL(e + 40, l40) SET_DW(0, qv_load_at<uint16_t>(rt, w2));              /*~ move.w <word 2>.l,d0 */
    QV_ATL(e + 46, l46) SET_DW(0, qv_lsr<uint16_t>(c, DW(0), 4));            /*~ lsr.w #4,d0 */
    QV_ATL(e + 48, l48) SET_DW(0, qv_and<uint16_t>(c, 0xF, DW(0)));          /*~ andi.w #$F,d0 */
    QV_ATL(e + 52, l52) qv_wr<uint16_t>(rt, w2, qv_move<uint16_t>(c, DW(0))); /*~ move.w d0,<word 2>.l */
    // step: bits 8-11
    QV_ATL(e + 58, l58) SET_DW(0, qv_load_at<uint16_t>(rt, w1));              /*~ move.w <word 1>.l,d0 */
    QV_ATL(e + 64, l64) SET_DW(0, qv_lsr<uint16_t>(c, DW(0), 8));            /*~ lsr.w #8,d0 */
    QV_ATL(e + 66, l66) SET_DW(0, qv_and<uint16_t>(c, 0xF, DW(0)));          /*~ andi.w #$F,d0 */
    QV_ATL(e + 70, l70) qv_wr<uint16_t>(rt, w1, qv_move<uint16_t>(c, DW(0))); /*~ move.w d0,<word 1>.l */
    // step: bits 12-15
    QV_ATL(e + 76, l76) SET_DW(0, qv_load_at<uint16_t>(rt, w0));              /*~ move.w <word 0>.l,d0 */
    QV_ATL(e + 82, l82) SET_DW(0, qv_lsr<uint16_t>(c, DW(0), 4));            /*~ lsr.w #4,d0 */
    QV_ATL(e + 84, l84) SET_DW(0, qv_lsr<uint16_t>(c, DW(0), 8));            /*~ lsr.w #8,d0 */
    QV_ATL(e + 86, l86) SET_DW(0, qv_and<uint16_t>(c, 0xF, DW(0)));          /*~ andi.w #$F,d0 */
    QV_ATL(e + 90, l90) qv_wr<uint16_t>(rt, w0, qv_move<uint16_t>(c, DW(0))); /*~ move.w d0,<word 0>.l */
    QV_ATL(e + 96, l96) QV_RTS(e + 96);                                       // rts
    QV_END((slave_test_hex_split<K>))
}
template <const split_desc& K>
constexpr uint32_t split_cases[] = {K.entry,      K.entry + 6,  K.entry + 12, K.entry + 18, K.entry + 24,
                                    K.entry + 30, K.entry + 34, K.entry + 40, K.entry + 46, K.entry + 48,
                                    K.entry + 52, K.entry + 58, K.entry + 64, K.entry + 66, K.entry + 70,
                                    K.entry + 76, K.entry + 82, K.entry + 84, K.entry + 86, K.entry + 90,
                                    K.entry + 96};

// ---- digit rows ----

struct row_desc {
    uint32_t entry;
    uint32_t first;    // first digit word
    uint16_t count;    // dbra count: digits - 1 in D6
    uint16_t width;
};
constexpr row_desc pair_a{0x01D20C, 0x10FDB8, 1, 16};
constexpr row_desc pair_b{0x01D756, 0x10FDC4, 1, 16};
constexpr row_desc digits4{0x01E3C4, 0x10FE70, 3, 16};
constexpr row_desc digits5{0x01E412, 0x10FE6E, 4, 16};
constexpr row_desc digits2{0x01E460, 0x10FE74, 1, 16};
constexpr row_desc digits4_narrow{0x01E4AE, 0x10FE70, 3, 8};

template <const row_desc& K>
uint32_t slave_test_digit_row(uint32_t pc) {
    constexpr uint32_t e = K.entry;
    QV_BEGIN(qvs_rt, e)
    QV_ATL(e, l0) SET_A(1, K.first);                                          /*~ lea <first>.l,a1 */
    QV_ATL(e + 6, l6) SET_DW(6, qv_move<uint16_t>(c, K.count));               /*~ move.w #<n>,d6 */
    // step: one entry {digit, 0, x, y, width, 16, 63, 0}
    QV_ATL(e + 10, l10) devtest::load_a(rt, 0, devtest::list_entry);          /*~ movea.l $109000.l,a0 */
    QV_ATL(e + 16, l16) devtest::put(rt, 0, qv_rd<uint16_t>(rt, A(1)));
                        SET_A(1, A(1) + 2);                                   /*~ move.w (a1)+,(a0)+ */
    QV_ATL(e + 18, l18) devtest::put(rt, 0, 0);                               /*~ move.w #0,(a0)+ */
    QV_ATL(e + 22, l22) devtest::put(rt, 0, qv_rd<uint16_t>(rt, A(6)));
                        SET_A(6, A(6) + 2);                                   /*~ move.w (a6)+,(a0)+ */
    QV_ATL(e + 24, l24) devtest::put(rt, 0, qv_rd<uint16_t>(rt, A(6)));
                        SET_A(6, A(6) + 2);                                   /*~ move.w (a6)+,(a0)+ */
    QV_ATL(e + 26, l26) devtest::put(rt, 0, K.width);                         /*~ move.w #<width>,(a0)+ */
    QV_ATL(e + 30, l30) devtest::put(rt, 0, 16);                              /*~ move.w #16,(a0)+ */
    QV_ATL(e + 34, l34) devtest::put(rt, 0, 63);                              /*~ move.w #63,(a0)+ */
    QV_ATL(e + 38, l38) devtest::put(rt, 0, 0);                               /*~ move.w #0,(a0)+ */
    QV_ATL(e + 42, l42) devtest::store_a(rt, 0, devtest::list_entry);         /*~ move.l a0,$109000.l */
    // step: its number into the link list
    QV_ATL(e + 48, l48) devtest::load_a(rt, 0, devtest::list_link);           /*~ movea.l $109004.l,a0 */
    QV_ATL(e + 54, l54) devtest::link_count(rt, 0);                           /*~ move.w $109008.l,(a0)+ */
    QV_ATL(e + 60, l60) devtest::store_a(rt, 0, devtest::list_link);          /*~ move.l a0,$109004.l */
    QV_ATL(e + 66, l66) devtest::count_up(rt);                                /*~ addq.w #1,$109008.l */
    QV_ATL(e + 72, l72) QV_DBCCL(QV_CC_F, 6, e + 72, e + 10, l10);            /*~ dbra d6,<+10> */
    QV_ATL(e + 76, l76) QV_RTS(e + 76);                                       // rts
    QV_END((slave_test_digit_row<K>))
}
template <const row_desc& K>
constexpr uint32_t row_cases[] = {K.entry,      K.entry + 6,  K.entry + 10, K.entry + 16, K.entry + 18,
                                  K.entry + 22, K.entry + 24, K.entry + 26, K.entry + 30, K.entry + 34,
                                  K.entry + 38, K.entry + 42, K.entry + 48, K.entry + 54, K.entry + 60,
                                  K.entry + 66, K.entry + 72, K.entry + 76};

// ---- glyph writers ----

template <uint32_t E>
uint32_t slave_test_glyph(uint32_t pc) {
    constexpr uint32_t e = E;
    QV_BEGIN(qvs_rt, e)
    QV_ATL(e, l0) devtest::load_a(rt, 0, devtest::list_entry);                /*~ movea.l $109000.l,a0 */
    QV_ATL(e + 6, l6) devtest::put(rt, 0, DW(0));                             /*~ move.w d0,(a0)+ */
    QV_ATL(e + 8, l8) devtest::put(rt, 0, 0);                                 /*~ move.w #0,(a0)+ */
    QV_ATL(e + 12, l12) devtest::put(rt, 0, qv_rd<uint16_t>(rt, A(6)));
                        SET_A(6, A(6) + 2);                                   /*~ move.w (a6)+,(a0)+ */
    QV_ATL(e + 14, l14) devtest::put(rt, 0, qv_rd<uint16_t>(rt, A(6)));
                        SET_A(6, A(6) + 2);                                   /*~ move.w (a6)+,(a0)+ */
    QV_ATL(e + 16, l16) devtest::put(rt, 0, 16);                              /*~ move.w #16,(a0)+ */
    QV_ATL(e + 20, l20) devtest::put(rt, 0, 16);                              /*~ move.w #16,(a0)+ */
    QV_ATL(e + 24, l24) devtest::put(rt, 0, 63);                              /*~ move.w #63,(a0)+ */
    QV_ATL(e + 28, l28) devtest::put(rt, 0, 0);                               /*~ move.w #0,(a0)+ */
    QV_ATL(e + 32, l32) devtest::store_a(rt, 0, devtest::list_entry);         /*~ move.l a0,$109000.l */
    QV_ATL(e + 38, l38) devtest::load_a(rt, 0, devtest::list_link);           /*~ movea.l $109004.l,a0 */
    QV_ATL(e + 44, l44) devtest::link_count(rt, 0);                           /*~ move.w $109008.l,(a0)+ */
    QV_ATL(e + 50, l50) devtest::store_a(rt, 0, devtest::list_link);          /*~ move.l a0,$109004.l */
    QV_ATL(e + 56, l56) devtest::count_up(rt);                                /*~ addq.w #1,$109008.l */
    QV_ATL(e + 62, l62) QV_RTS(e + 62);                                       // rts
    QV_END((slave_test_glyph<E>))
}
template <uint32_t E>
constexpr uint32_t glyph_cases[] = {E,      E + 6,  E + 8,  E + 12, E + 14, E + 16, E + 20, E + 24,
                                    E + 28, E + 32, E + 38, E + 44, E + 50, E + 56, E + 62};

}  // namespace

// ---- caption list: captions until the long -1 ----

uint32_t slave_test_caption_list(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x01E33C)
    QV_AT(0x01E33C) qv_move_at<uint16_t>(rt, print_base, 0);                  /*~ move.w #0,$105004.l */
    QV_AT(0x01E344) qv_move_at<uint32_t>(rt, print_args, qv_rd<uint32_t>(rt, A(3)));
                    SET_A(3, A(3) + 4);                                       /*~ move.l (a3)+,$105000.l */
    QV_AT(0x01E34A) qv_cmpi_at<uint32_t>(rt, 0xFFFFFFFFu, print_args);        /*~ cmpi.l #-1,$105000.l */
    QV_AT(0x01E354) QV_BCC(qv_cond(c, QV_CC_EQ), 0x01E354, 0x01E360);         /*~ beq.s $1E360 */
    QV_AT(0x01E356) QV_JSR(0x01E356, 0x01E35C, print_attr63);                 /*~ jsr $106AC.l */
    QV_AT(0x01E35C) QV_GOTO(0x01E35C, 0x01E344);                              /*~ bra.w $1E344 */
    QV_AT(0x01E360) QV_RTS(0x01E360);                                         // rts
    QV_END(slave_test_caption_list)
}

namespace {
const uint32_t caption_list_cases[] = {0x01E33C, 0x01E344, 0x01E34A, 0x01E354, 0x01E356, 0x01E35C, 0x01E360};
}  // namespace

#define DESC(name, fn, entry, last, n, cases) {name, entry, last, n, fn, cases, std::size(cases)}
extern const qv_fn_desc slave_test_digits_fns[] = {
    DESC("slave_test_hex_split", slave_test_hex_split<split_a>, 0x01D1AA, 0x01D20A, 21, split_cases<split_a>),
    DESC("slave_test_hex_pair", slave_test_digit_row<pair_a>, 0x01D20C, 0x01D258, 18, row_cases<pair_a>),
    DESC("slave_test_hex_split_b", slave_test_hex_split<split_b>, 0x01D6F4, 0x01D754, 21, split_cases<split_b>),
    DESC("slave_test_hex_pair_b", slave_test_digit_row<pair_b>, 0x01D756, 0x01D7A2, 18, row_cases<pair_b>),
    DESC("slave_test_glyph", slave_test_glyph<0x01DA6C>, 0x01DA6C, 0x01DAAA, 15, glyph_cases<0x01DA6C>),
    DESC("slave_test_glyph_b", slave_test_glyph<0x01E0CA>, 0x01E0CA, 0x01E108, 15, glyph_cases<0x01E0CA>),
    DESC("slave_test_caption_list", slave_test_caption_list, 0x01E33C, 0x01E360, 7, caption_list_cases),
    DESC("slave_test_hex_split_c", slave_test_hex_split<split_c>, 0x01E362, 0x01E3C2, 21, split_cases<split_c>),
    DESC("slave_test_digits4", slave_test_digit_row<digits4>, 0x01E3C4, 0x01E410, 18, row_cases<digits4>),
    DESC("slave_test_digits5", slave_test_digit_row<digits5>, 0x01E412, 0x01E45E, 18, row_cases<digits5>),
    DESC("slave_test_digits2", slave_test_digit_row<digits2>, 0x01E460, 0x01E4AC, 18, row_cases<digits2>),
    DESC("slave_test_digits4_narrow", slave_test_digit_row<digits4_narrow>, 0x01E4AE, 0x01E4FA, 18,
         row_cases<digits4_narrow>),
};
#undef DESC
extern const uint32_t slave_test_digits_fns_n = std::size(slave_test_digits_fns);
