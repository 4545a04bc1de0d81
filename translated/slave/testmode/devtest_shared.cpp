// Developer page displays: the routines the pages share, one template body
// per family over the copies' addresses and tables:
// - title print: the page title through the printer at shape base 96;
// - line-base clear: a table of line shape bases set to 0;
// - the object viewer's cursor mark;
// - line printer: n lines from a ROM table of descriptor addresses, each at
//   the shape base of its own line word;
// - digit split: words (from a list, or at the addresses of a ROM table)
//   into four hexadecimal digit words each, most significant first;
//   slave_devtest_hex4 splits one word in D0 into four digits at A0;
// - digit sprite row: digit words as sprites at the positions of a ROM table;
// - slave_rts_2c62, a lone rts.
// The printer (slave_print_attr63) changes only D0, D1 and A0-A2, so the line
// printers keep their loop in D7, A5 and A6 across its calls.
#include <iterator>

#include "translated/slave/testmode/devtest_kit.h"

using namespace devtest;

namespace {

// ---- title print ---------------------------------------------------------------------

struct title_desc {
    uint32_t entry;
    uint32_t text;   // the title's descriptor
};
constexpr title_desc menu_title{0x001D56, 0x001DFC};
constexpr title_desc sound_title{0x002A7A, 0x002A94};
constexpr title_desc palette_title{0x002C76, 0x002C90};

template <const title_desc& K>
uint32_t slave_devtest_title(uint32_t pc) {
    QV_BEGIN(qvs_rt, K.entry)
    QV_ATL(K.entry, l0) qv_move_at<uint16_t>(rt, print_base, 96);             // move.w #96,$105004.l
    QV_ATL(K.entry + 8, l8) qv_move_at<uint32_t>(rt, print_args, K.text);     // move.l #<text>,$105000.l
    QV_ATL(K.entry + 18, l18) QV_JSR(K.entry + 18, K.entry + 24, print_attr63);  // jsr $106AC.l
    QV_ATL(K.entry + 24, l24) QV_RTS(K.entry + 24);                           // rts
    QV_END((slave_devtest_title<K>))
}
template <const title_desc& K>
constexpr uint32_t title_cases[] = {K.entry, K.entry + 8, K.entry + 18, K.entry + 24};

// ---- line-base clear -----------------------------------------------------------------

struct clear_desc {
    uint32_t entry;
    uint32_t table;
    uint16_t longs;   // dbra count: longs - 1 in D7
    bool moveq_first; // moveq #0,d0 before the lea
};
constexpr clear_desc menu_clear{0x001D70, 0x10D010, 3, false};
constexpr clear_desc object_clear{0x002364, 0x10D0AC, 5, false};
constexpr clear_desc flags_clear{0x0025F8, 0x10D0C4, 31, true};

template <const clear_desc& K>
uint32_t slave_devtest_clear(uint32_t pc) {
    QV_BEGIN(qvs_rt, K.entry)
    QV_ATL(K.entry, l0)                                   // moveq #0,d0 / lea <table>.l,a0
        if constexpr (K.moveq_first) SET_D(0, qv_move<uint32_t>(c, 0));
        else SET_A(0, K.table);
    QV_ATL(K.entry + (K.moveq_first ? 2 : 6), l1)          // lea <table>.l,a0 / moveq #0,d0
        if constexpr (K.moveq_first) SET_A(0, K.table);
        else SET_D(0, qv_move<uint32_t>(c, 0));
    QV_ATL(K.entry + 8, l8) SET_DW(7, qv_move<uint16_t>(c, K.longs));                    // move.w #<n>,d7
    QV_ATL(K.entry + 12, l12) qv_move_postinc<uint32_t>(rt, 0, D(0));                      // move.l d0,(a0)+
    QV_ATL(K.entry + 14, l14) QV_DBCCL(QV_CC_F, 7, K.entry + 14, K.entry + 12, l12);       // dbra d7,<+12>
    QV_ATL(K.entry + 18, l18) QV_RTS(K.entry + 18);                                        // rts
    QV_END((slave_devtest_clear<K>))
}
template <const clear_desc& K>
constexpr uint32_t clear_cases[] = {K.entry, K.entry + (K.moveq_first ? 2 : 6), K.entry + 8, K.entry + 12,
                                    K.entry + 14, K.entry + 18};

// ---- line printer --------------------------------------------------------------------

struct lines_desc {
    uint32_t entry;
    uint32_t descs;   // ROM table of descriptor addresses
    uint32_t bases;   // the line shape bases
    uint16_t lines;   // dbra count: lines - 1 in D7
};
constexpr lines_desc menu_lines{0x001D84, 0x001EE6, 0x10D010, 7};
constexpr lines_desc object_lines{0x00238E, 0x002488, 0x10D0AC, 10};
constexpr lines_desc sound_lines{0x002AD0, 0x002BD6, 0x10D124, 3};

template <const lines_desc& K>
uint32_t slave_devtest_lines(uint32_t pc) {
    QV_BEGIN(qvs_rt, K.entry)
    QV_ATL(K.entry, l0) SET_A(5, K.descs);                                        // lea <descs>.w,a5
    QV_ATL(K.entry + 4, l4);                                                      /*~ nop */
    QV_ATL(K.entry + 6, l6) SET_A(6, K.bases);                                    // lea <bases>.l,a6
    QV_ATL(K.entry + 12, l12) SET_DW(7, qv_move<uint16_t>(c, K.lines));           // move.w #<n>,d7
    QV_ATL(K.entry + 16, l16) qv_move_at<uint16_t>(rt, print_base, qv_rd<uint16_t>(rt, A(6)));
                              SET_A(6, A(6) + 2);                                 // move.w (a6)+,$105004.l
    QV_ATL(K.entry + 22, l22) qv_move_at<uint32_t>(rt, print_args, qv_rd<uint32_t>(rt, A(5)));
                              SET_A(5, A(5) + 4);                                 // move.l (a5)+,$105000.l
    QV_ATL(K.entry + 28, l28) QV_JSR(K.entry + 28, K.entry + 34, print_attr63);   // jsr $106AC.l
    QV_ATL(K.entry + 34, l34) QV_DBCCL(QV_CC_F, 7, K.entry + 34, K.entry + 16, l16);  // dbra d7,<+16>
    QV_ATL(K.entry + 38, l38) QV_RTS(K.entry + 38);                               // rts
    QV_END((slave_devtest_lines<K>))
}
template <const lines_desc& K>
constexpr uint32_t lines_cases[] = {K.entry,      K.entry + 4,  K.entry + 6,  K.entry + 12, K.entry + 16,
                                    K.entry + 22, K.entry + 28, K.entry + 34, K.entry + 38};

// ---- digit split ---------------------------------------------------------------------

// The steps common to both forms, from c0 (the first register copy): D0.w
// into four digit words at (a<dst>)+, then dbra d7 back to the loop head.
#define DEVTEST_SPLIT_STEPS(c0, dst, head, head_label)                                         \
    QV_ATL(c0, c0l) SET_DW(1, qv_move<uint16_t>(c, DW(0)));              /* move.w d0,d1 */     \
    QV_ATL(c0 + 2, c2) SET_DW(2, qv_move<uint16_t>(c, DW(0)));           /* move.w d0,d2 */     \
    QV_ATL(c0 + 4, c4) SET_DW(3, qv_move<uint16_t>(c, DW(0)));           /* move.w d0,d3 */     \
    QV_ATL(c0 + 6, c6) SET_DW(0, qv_and<uint16_t>(c, 0xF000, DW(0)));    /* andi.w #$F000,d0 */ \
    QV_ATL(c0 + 10, c10) SET_DW(1, qv_and<uint16_t>(c, 0x0F00, DW(1)));  /* andi.w #$0F00,d1 */ \
    QV_ATL(c0 + 14, c14) SET_DW(2, qv_and<uint16_t>(c, 0x00F0, DW(2)));  /* andi.w #$00F0,d2 */ \
    QV_ATL(c0 + 18, c18) SET_DW(3, qv_and<uint16_t>(c, 0x000F, DW(3)));  /* andi.w #$000F,d3 */ \
    QV_ATL(c0 + 22, c22) SET_DW(6, qv_move<uint16_t>(c, 12));            /* move.w #12,d6 */    \
    QV_ATL(c0 + 26, c26) SET_DW(0, qv_lsr<uint16_t>(c, DW(0), D(6) & 63)); /* lsr.w d6,d0 */    \
    QV_ATL(c0 + 28, c28) SET_DW(1, qv_lsr<uint16_t>(c, DW(1), 8));       /* lsr.w #8,d1 */      \
    QV_ATL(c0 + 30, c30) SET_DW(2, qv_lsr<uint16_t>(c, DW(2), 4));       /* lsr.w #4,d2 */      \
    QV_ATL(c0 + 32, c32) put(rt, dst, DW(0));                            /* move.w d0,(an)+ */  \
    QV_ATL(c0 + 34, c34) put(rt, dst, DW(1));                            /* move.w d1,(an)+ */  \
    QV_ATL(c0 + 36, c36) put(rt, dst, DW(2));                            /* move.w d2,(an)+ */  \
    QV_ATL(c0 + 38, c38) put(rt, dst, DW(3));                            /* move.w d3,(an)+ */  \
    QV_ATL(c0 + 40, c40) QV_DBCCL(QV_CC_F, 7, c0 + 40, head, head_label); /* dbra d7,<head> */  \
    QV_ATL(c0 + 44, c44) QV_RTS(c0 + 44);                                /* rts */

// The word-list form: words from src with (a2)+ into digits at (a3)+.
struct split_desc {
    uint32_t entry;
    uint32_t src;
    uint32_t dst;
    uint16_t words;   // dbra count: words - 1 in D7
};
constexpr split_desc sprite_hex{0x002102, 0x902202, 0x10D034, 7};
constexpr split_desc analog_hex{0x0026D0, 0x10A00A, 0x10D104, 3};

template <const split_desc& K>
uint32_t slave_devtest_split(uint32_t pc) {
    constexpr uint32_t e = K.entry;
    QV_BEGIN(qvs_rt, e)
    QV_ATL(e, l0) SET_A(2, K.src);                                   // lea <words>.l,a2
    QV_ATL(e + 6, l6) SET_A(3, K.dst);                               // lea <digits>.l,a3
    QV_ATL(e + 12, l12) SET_DW(7, qv_move<uint16_t>(c, K.words));    // move.w #<n>,d7
    QV_ATL(e + 16, l16) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(2))));
                        SET_A(2, A(2) + 2);                          // move.w (a2)+,d0
    DEVTEST_SPLIT_STEPS(e + 18, 3, e + 16, l16)
    QV_END((slave_devtest_split<K>))
}

}  // namespace

// The table form: the address of each word from the ROM long table 0x24B4
// with (a0)+ into a6, digits at (a1)+.
uint32_t slave_devtest_object_hex(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x00227E)
    QV_AT(0x00227E) SET_A(0, 0x0024B4);                                               // lea $24B4.w,a0
    QV_AT(0x002282) ;                                                                 /*~ nop */
    QV_AT(0x002284) SET_A(1, 0x10D05C);                                               // lea $10D05C.l,a1
    QV_AT(0x00228A) SET_DW(7, qv_move<uint16_t>(c, 7));                               // move.w #7,d7
    QV_AT(0x00228E) SET_A(6, qv_rd<uint32_t>(rt, A(0))); SET_A(0, A(0) + 4);          // movea.l (a0)+,a6
    QV_AT(0x002290) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(6))));       // move.w (a6),d0
    DEVTEST_SPLIT_STEPS(0x002292, 1, 0x00228E, L_0x00228E)
    QV_END(slave_devtest_object_hex)
}
#undef DEVTEST_SPLIT_STEPS

namespace {

const uint32_t sprite_hex_cases[] = {0x002102, 0x002108, 0x00210E, 0x002112, 0x002114, 0x002116, 0x002118,
                                     0x00211A, 0x00211E, 0x002122, 0x002126, 0x00212A, 0x00212E, 0x002130,
                                     0x002132, 0x002134, 0x002136, 0x002138, 0x00213A, 0x00213C, 0x002140};
const uint32_t analog_hex_cases[] = {0x0026D0, 0x0026D6, 0x0026DC, 0x0026E0, 0x0026E2, 0x0026E4, 0x0026E6,
                                     0x0026E8, 0x0026EC, 0x0026F0, 0x0026F4, 0x0026F8, 0x0026FC, 0x0026FE,
                                     0x002700, 0x002702, 0x002704, 0x002706, 0x002708, 0x00270A, 0x00270E};
const uint32_t object_hex_cases[] = {0x00227E, 0x002282, 0x002284, 0x00228A, 0x00228E, 0x002290,
                                     0x002292, 0x002294, 0x002296, 0x002298, 0x00229C, 0x0022A0,
                                     0x0022A4, 0x0022A8, 0x0022AC, 0x0022AE, 0x0022B0, 0x0022B2,
                                     0x0022B4, 0x0022B6, 0x0022B8, 0x0022BA, 0x0022BE};

// ---- digit sprite row ----------------------------------------------------------------

struct row_desc {
    uint32_t entry;
    uint32_t digits;      // digit words
    uint32_t positions;   // ROM table of x, y words
    uint16_t sprites;     // dbra count: sprites - 1 in D7
    uint16_t width;
};
constexpr row_desc sprite_digits{0x002142, 0x10D034, 0x0021DA, 31, 8};
constexpr row_desc object_digits{0x0022C0, 0x10D05C, 0x0024D4, 31, 8};
constexpr row_desc analog_digits{0x002710, 0x10D104, 0x0027C0, 15, 16};

template <const row_desc& K>
uint32_t slave_devtest_digit_row(uint32_t pc) {
    constexpr uint32_t e = K.entry;
    QV_BEGIN(qvs_rt, e)
    QV_ATL(e, l0) load_a(rt, 0, list_entry);                                   // movea.l $109000.l,a0
    QV_ATL(e + 6, l6) load_a(rt, 1, list_link);                                // movea.l $109004.l,a1
    QV_ATL(e + 12, l12) SET_A(3, K.digits);                                    // lea <digits>.l,a3
    QV_ATL(e + 18, l18) SET_A(4, K.positions);                                 // lea <positions>.w,a4
    QV_ATL(e + 22, l22);                                                       /*~ nop */
    QV_ATL(e + 24, l24) SET_DW(7, qv_move<uint16_t>(c, K.sprites));            // move.w #<n>,d7
    QV_ATL(e + 28, l28) put(rt, 0, qv_rd<uint16_t>(rt, A(3))); SET_A(3, A(3) + 2);   // move.w (a3)+,(a0)+
    QV_ATL(e + 30, l30) put(rt, 0, 0);                                         // move.w #0,(a0)+
    QV_ATL(e + 34, l34) put(rt, 0, qv_rd<uint16_t>(rt, A(4))); SET_A(4, A(4) + 2);   // move.w (a4)+,(a0)+
    QV_ATL(e + 36, l36) put(rt, 0, qv_rd<uint16_t>(rt, A(4))); SET_A(4, A(4) + 2);   // move.w (a4)+,(a0)+
    QV_ATL(e + 38, l38) put(rt, 0, K.width);                                   // move.w #<width>,(a0)+
    QV_ATL(e + 42, l42) put(rt, 0, 16);                                        // move.w #16,(a0)+
    QV_ATL(e + 46, l46) put(rt, 0, 63);                                        // move.w #63,(a0)+
    QV_ATL(e + 50, l50) put(rt, 0, 0);                                         // move.w #0,(a0)+
    QV_ATL(e + 54, l54) link_count(rt, 1);                                     // move.w $109008.l,(a1)+
    QV_ATL(e + 60, l60) count_up(rt);                                          // addq.w #1,$109008.l
    QV_ATL(e + 66, l66) QV_DBCCL(QV_CC_F, 7, e + 66, e + 28, l28);             // dbra d7,<+28>
    QV_ATL(e + 70, l70) store_a(rt, 0, list_entry);                            // move.l a0,$109000.l
    QV_ATL(e + 76, l76) store_a(rt, 1, list_link);                             // move.l a1,$109004.l
    QV_ATL(e + 82, l82) QV_RTS(e + 82);                                        // rts
    QV_END((slave_devtest_digit_row<K>))
}
template <const row_desc& K>
constexpr uint32_t row_cases[] = {K.entry,      K.entry + 6,  K.entry + 12, K.entry + 18, K.entry + 22,
                                  K.entry + 24, K.entry + 28, K.entry + 30, K.entry + 34, K.entry + 36,
                                  K.entry + 38, K.entry + 42, K.entry + 46, K.entry + 50, K.entry + 54,
                                  K.entry + 60, K.entry + 66, K.entry + 70, K.entry + 76, K.entry + 82};

}  // namespace

// ---- the object viewer's cursor mark, hex4, the lone rts ---------------------------------

uint32_t slave_devtest_object_cursor(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x002378)
    QV_AT(0x002378) SET_DW(0, qv_load_at<uint16_t>(rt, 0x902300));   // move.w $902300.l,d0
    QV_AT(0x00237E) SET_DW(0, qv_asl<uint16_t>(c, DW(0), 1));        // asl.w #1,d0
    QV_AT(0x002380) SET_A(0, 0x10D0AC);                              // lea $10D0AC.l,a0
    QV_AT(0x002386) mark(rt, 0, 0, 96);                              // move.w #96,(0,a0,d0.w)
    QV_AT(0x00238C) QV_RTS(0x00238C);                                // rts
    QV_END(slave_devtest_object_cursor)
}

// D0.w into four digits at (a0)+, most significant first.
uint32_t slave_devtest_hex4(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x002B6C)
    QV_AT(0x002B6C) SET_DW(1, qv_move<uint16_t>(c, DW(0)));      // move.w d0,d1
    QV_AT(0x002B6E) SET_DW(2, qv_move<uint16_t>(c, DW(0)));      // move.w d0,d2
    QV_AT(0x002B70) SET_DW(3, qv_move<uint16_t>(c, DW(0)));      // move.w d0,d3
    QV_AT(0x002B72) SET_DW(1, qv_lsr<uint16_t>(c, DW(1), 4));    // lsr.w #4,d1
    QV_AT(0x002B74) SET_DW(2, qv_lsr<uint16_t>(c, DW(2), 8));    // lsr.w #8,d2
    QV_AT(0x002B76) SET_DW(3, qv_lsr<uint16_t>(c, DW(3), 4));    // lsr.w #4,d3
    QV_AT(0x002B78) SET_DW(3, qv_lsr<uint16_t>(c, DW(3), 8));    // lsr.w #8,d3
    QV_AT(0x002B7A) SET_DW(0, qv_and<uint16_t>(c, 15, DW(0)));   // andi.w #15,d0
    QV_AT(0x002B7E) SET_DW(1, qv_and<uint16_t>(c, 15, DW(1)));   // andi.w #15,d1
    QV_AT(0x002B82) SET_DW(2, qv_and<uint16_t>(c, 15, DW(2)));   // andi.w #15,d2
    QV_AT(0x002B86) SET_DW(3, qv_and<uint16_t>(c, 15, DW(3)));   // andi.w #15,d3
    QV_AT(0x002B8A) put(rt, 0, DW(3));                           // move.w d3,(a0)+
    QV_AT(0x002B8C) put(rt, 0, DW(2));                           // move.w d2,(a0)+
    QV_AT(0x002B8E) put(rt, 0, DW(1));                           // move.w d1,(a0)+
    QV_AT(0x002B90) put(rt, 0, DW(0));                           // move.w d0,(a0)+
    QV_AT(0x002B92) QV_RTS(0x002B92);                            // rts
    QV_END(slave_devtest_hex4)
}

uint32_t slave_rts_2c62(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x002C62)
    QV_AT(0x002C62) QV_RTS(0x002C62);   // rts
    QV_END(slave_rts_2c62)
}

namespace {
const uint32_t object_cursor_cases[] = {0x002378, 0x00237E, 0x002380, 0x002386, 0x00238C};
const uint32_t hex4_cases[] = {0x002B6C, 0x002B6E, 0x002B70, 0x002B72, 0x002B74, 0x002B76, 0x002B78, 0x002B7A,
                               0x002B7E, 0x002B82, 0x002B86, 0x002B8A, 0x002B8C, 0x002B8E, 0x002B90, 0x002B92};
const uint32_t rts_2c62_cases[] = {0x002C62};
}  // namespace

#define DESC(name, fn, entry, last, n, cases) {name, entry, last, n, fn, cases, std::size(cases)}
extern const qv_fn_desc slave_devtest_shared_fns[] = {
    DESC("slave_devtest_menu_title", slave_devtest_title<menu_title>, 0x001D56, 0x001D6E, 4, title_cases<menu_title>),
    DESC("slave_devtest_menu_bases_clear", slave_devtest_clear<menu_clear>, 0x001D70, 0x001D82, 6,
         clear_cases<menu_clear>),
    DESC("slave_devtest_menu_lines", slave_devtest_lines<menu_lines>, 0x001D84, 0x001DAA, 9, lines_cases<menu_lines>),
    DESC("slave_devtest_sprite_hex", slave_devtest_split<sprite_hex>, 0x002102, 0x002140, 21, sprite_hex_cases),
    DESC("slave_devtest_sprite_digits", slave_devtest_digit_row<sprite_digits>, 0x002142, 0x002194, 20,
         row_cases<sprite_digits>),
    DESC("slave_devtest_object_hex", slave_devtest_object_hex, 0x00227E, 0x0022BE, 23, object_hex_cases),
    DESC("slave_devtest_object_digits", slave_devtest_digit_row<object_digits>, 0x0022C0, 0x002312, 20,
         row_cases<object_digits>),
    DESC("slave_devtest_object_bases_clear", slave_devtest_clear<object_clear>, 0x002364, 0x002376, 6,
         clear_cases<object_clear>),
    DESC("slave_devtest_object_cursor", slave_devtest_object_cursor, 0x002378, 0x00238C, 5, object_cursor_cases),
    DESC("slave_devtest_object_lines", slave_devtest_lines<object_lines>, 0x00238E, 0x0023B4, 9,
         lines_cases<object_lines>),
    DESC("slave_devtest_switch_flags_clear", slave_devtest_clear<flags_clear>, 0x0025F8, 0x00260A, 6,
         clear_cases<flags_clear>),
    DESC("slave_devtest_analog_hex", slave_devtest_split<analog_hex>, 0x0026D0, 0x00270E, 21, analog_hex_cases),
    DESC("slave_devtest_analog_digits", slave_devtest_digit_row<analog_digits>, 0x002710, 0x002762, 20,
         row_cases<analog_digits>),
    DESC("slave_devtest_sound_title", slave_devtest_title<sound_title>, 0x002A7A, 0x002A92, 4,
         title_cases<sound_title>),
    DESC("slave_devtest_sound_lines", slave_devtest_lines<sound_lines>, 0x002AD0, 0x002AF6, 9,
         lines_cases<sound_lines>),
    DESC("slave_devtest_hex4", slave_devtest_hex4, 0x002B6C, 0x002B92, 16, hex4_cases),
    DESC("slave_rts_2c62", slave_rts_2c62, 0x002C62, 0x002C62, 1, rts_2c62_cases),
    DESC("slave_devtest_palette_title", slave_devtest_title<palette_title>, 0x002C76, 0x002C8E, 4,
         title_cases<palette_title>),
};
#undef DESC
extern const uint32_t slave_devtest_shared_fns_n = std::size(slave_devtest_shared_fns);
