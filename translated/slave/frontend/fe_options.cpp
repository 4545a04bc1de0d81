// Option rows and their highlights, and the two-digit display.
//
// An option row writes four (or nine) sprites straight into the sprite list
// (no global offsets): shapes, positions and sizes from ROM tables, the
// attribute from a row of an attribute table picked by the master's choice
// word. The row index is not bounded (rows past the table read the code that
// follows it) and the index is added to the table address as a whole long,
// so D0's upper word on entry moves the row by 64 KiB per unit. A highlight
// puts shape 1059 over the chosen option from a block found through a table of
// longs. The attribute tables of the four-option rows start the highlights'
// functions and are run as the ROM's instructions if entered; the load of the
// choice word that the highlight body expects lies inside one of those words,
// so the body uses whatever D0 holds.
//
// The digit pair draws two 32 x 48 digits (shapes 846 + digit); entered at its
// first address it splits D0 into tens and ones by repeated subtraction (a
// large D0 loops for frames), and then draws 0 and D1 anyway.
#include <iterator>

#include "cpu68k/exec68k.h"
#include "cpu68k/qv_kit.h"

namespace {

constexpr uint32_t list_entry = 0x109000, list_link = 0x109004, list_count = 0x109008;
constexpr uint32_t choice = 0x902000, choice_b = 0x902016;

// Entry words from (a6)+ (shape), 0, four words (a5)+, (a4)+ (attribute), 0;
// the link word; the count; dbra on register R back to P.
#define SLAVE_OPT_PASS(P, R, HEAD)                                                                             \
    QV_ATL(P + 0x00, rp00) qv_wr<uint16_t>(rt, A(0), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(6))));           \
                           SET_A(6, A(6) + 2); SET_A(0, A(0) + 2);        /*~ move.w (a6)+,(a0)+ */             \
    QV_ATL(P + 0x02, rp02) qv_wr<uint16_t>(rt, A(0), qv_move<uint16_t>(c, 0)); SET_A(0, A(0) + 2);             \
                                                                          /*~ move.w #0,(a0)+ */                \
    QV_ATL(P + 0x06, rp06) qv_wr<uint16_t>(rt, A(0), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(5))));           \
                           SET_A(5, A(5) + 2); SET_A(0, A(0) + 2);        /*~ move.w (a5)+,(a0)+ */             \
    QV_ATL(P + 0x08, rp08) qv_wr<uint16_t>(rt, A(0), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(5))));           \
                           SET_A(5, A(5) + 2); SET_A(0, A(0) + 2);        /*~ move.w (a5)+,(a0)+ */             \
    QV_ATL(P + 0x0A, rp0a) qv_wr<uint16_t>(rt, A(0), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(5))));           \
                           SET_A(5, A(5) + 2); SET_A(0, A(0) + 2);        /*~ move.w (a5)+,(a0)+ */             \
    QV_ATL(P + 0x0C, rp0c) qv_wr<uint16_t>(rt, A(0), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(5))));           \
                           SET_A(5, A(5) + 2); SET_A(0, A(0) + 2);        /*~ move.w (a5)+,(a0)+ */             \
    QV_ATL(P + 0x0E, rp0e) qv_wr<uint16_t>(rt, A(0), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(4))));           \
                           SET_A(4, A(4) + 2); SET_A(0, A(0) + 2);        /*~ move.w (a4)+,(a0)+ */             \
    QV_ATL(P + 0x10, rp10) qv_wr<uint16_t>(rt, A(0), qv_move<uint16_t>(c, 0)); SET_A(0, A(0) + 2);             \
                                                                          /*~ move.w #0,(a0)+ */                \
    QV_ATL(P + 0x14, rp14) qv_wr<uint16_t>(rt, A(1), qv_load_at<uint16_t>(rt, list_count));                    \
                           SET_A(1, A(1) + 2);                            /*~ move.w $109008.l,(a1)+ */         \
    QV_ATL(P + 0x1A, rp1a) qv_addi_at<uint16_t>(rt, 1, list_count);       /*~ addq.w #1,$109008.l */            \
    QV_ATL(P + 0x20, rp20) QV_DBCCL(QV_CC_F, R, P + 0x20, P, rp00);       /*~ dbra dR,pass */

// The pointers back and rts, from Q.
#define SLAVE_OPT_END(Q)                                                                                       \
    QV_ATL(Q + 0x00, re00) qv_wr<uint32_t>(rt, list_entry, qv_move<uint32_t>(c, A(0)));   /*~ move.l a0,$109000.l */ \
    QV_ATL(Q + 0x06, re06) qv_wr<uint32_t>(rt, list_link, qv_move<uint32_t>(c, A(1)));    /*~ move.l a1,$109004.l */ \
    QV_ATL(Q + 0x0C, re0c) QV_RTS(Q + 0x0C);                                              /* rts */

// The list pointers and the three tables: shapes (a6), positions (a5),
// attribute rows (a4); each lea of a ROM table followed by a nop.
#define SLAVE_OPT_HEAD(E, SHAPES, POS, ATTR)                                                                   \
    QV_ATL(E + 0x00, rh00) SET_A(0, qv_rd<uint32_t>(rt, list_entry));     /*~ movea.l $109000.l,a0 */           \
    QV_ATL(E + 0x06, rh06) SET_A(1, qv_rd<uint32_t>(rt, list_link));      /*~ movea.l $109004.l,a1 */           \
    QV_ATL(E + 0x0C, rh0c) SET_A(6, SHAPES);                              /* lea shapes.w,a6 */                 \
    QV_ATL(E + 0x10, rh10)                                                /*~ nop */                            \
    QV_ATL(E + 0x12, rh12) SET_A(5, POS);                                 /* lea positions.w,a5 */              \
    QV_ATL(E + 0x16, rh16)                                                /*~ nop */                            \
    QV_ATL(E + 0x18, rh18) SET_A(4, ATTR);                                /* lea attributes.w,a4 */             \
    QV_ATL(E + 0x1C, rh1c)                                                /*~ nop */

// The four-option rows: row (word & mask) [- 5] << 3 added to the attribute
// table as a long.
struct opt_row {
    uint32_t entry, shapes, pos, attr;
};
constexpr opt_row row_53dc{0x0053DC, 0x00543E, 0x0054C8, 0x005446};
constexpr opt_row row_902000{0x007678, 0x0076DA, 0x007764, 0x0076E2};
constexpr opt_row row_653a{0x00653A, 0x00659E, 0x00661E, 0x0065A6};

template <const opt_row& K>
uint32_t slave_options_row7(uint32_t pc) {
    constexpr uint32_t E = K.entry;
    QV_BEGIN(qvs_rt, E)
    SLAVE_OPT_HEAD(E, K.shapes, K.pos, K.attr)
    QV_ATL(E + 0x1E, l1e) SET_DW(0, qv_load_at<uint16_t>(rt, choice));       /*~ move.w $902000.l,d0 */
    QV_ATL(E + 0x24, l24) SET_DW(0, qv_and<uint16_t>(c, 7, DW(0)));          /*~ andi.w #7,d0 */
    QV_ATL(E + 0x28, l28) SET_DW(0, qv_lsl<uint16_t>(c, DW(0), 3));          /*~ lsl.w #3,d0 */
    QV_ATL(E + 0x2A, l2a) SET_A(4, A(4) + D(0));                             // adda.l d0,a4
    QV_ATL(E + 0x2C, l2c) SET_DW(7, qv_move<uint16_t>(c, 3));                /*~ move.w #3,d7 */
    SLAVE_OPT_PASS(E + 0x30, 7, 0)
    SLAVE_OPT_END(E + 0x54)
    QV_END(slave_options_row7<K>)
}

template <const opt_row& K>
uint32_t slave_options_row5(uint32_t pc) {
    constexpr uint32_t E = K.entry;
    QV_BEGIN(qvs_rt, E)
    SLAVE_OPT_HEAD(E, K.shapes, K.pos, K.attr)
    QV_ATL(E + 0x1E, l1e) SET_DW(0, qv_load_at<uint16_t>(rt, choice));       /*~ move.w $902000.l,d0 */
    QV_ATL(E + 0x24, l24) SET_DW(0, qv_and<uint16_t>(c, 0xF, DW(0)));        /*~ andi.w #$F,d0 */
    QV_ATL(E + 0x28, l28) SET_DW(0, qv_sub<uint16_t>(c, 5, DW(0)));          /*~ subq.w #5,d0 */
    QV_ATL(E + 0x2A, l2a) SET_DW(0, qv_lsl<uint16_t>(c, DW(0), 3));          /*~ lsl.w #3,d0 */
    QV_ATL(E + 0x2C, l2c) SET_A(4, A(4) + D(0));                             // adda.l d0,a4
    QV_ATL(E + 0x2E, l2e) SET_DW(7, qv_move<uint16_t>(c, 3));                /*~ move.w #3,d7 */
    SLAVE_OPT_PASS(E + 0x32, 7, 0)
    SLAVE_OPT_END(E + 0x56)
    QV_END(slave_options_row5<K>)
}

// The nine-sprite row: three passes of three, row (word 0x902016 & 3) x 18.
uint32_t slave_options_902016(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x007CF0)
    SLAVE_OPT_HEAD(0x007CF0, 0x007D5C, 0x007D6E, 0x007DB6)
    QV_AT(0x007D0E) SET_DW(0, qv_load_at<uint16_t>(rt, choice_b));           /*~ move.w $902016.l,d0 */
    QV_AT(0x007D14) SET_DW(0, qv_and<uint16_t>(c, 3, DW(0)));                /*~ andi.w #3,d0 */
    QV_AT(0x007D18) SET_D(0, qv_mulu(c, 18, DW(0)));                         /*~ mulu.w #18,d0 */
    QV_AT(0x007D1C) SET_A(4, A(4) + D(0));                                   /*~ adda.l d0,a4 */
    QV_AT(0x007D1E) SET_DW(6, qv_move<uint16_t>(c, 2));                      /*~ move.w #2,d6 */
    // step: three sprites a pass
    QV_AT(0x007D22) SET_DW(7, qv_move<uint16_t>(c, 2));                      /*~ move.w #2,d7 */
    SLAVE_OPT_PASS(0x007D26, 7, 0)
    QV_AT(0x007D4A) QV_DBCC(QV_CC_F, 6, 0x007D4A, 0x007D22);                 /*~ dbra d6,$7D22 */
    SLAVE_OPT_END(0x007D4E)
    QV_END(slave_options_902016)
}

// The highlight from the index x 4 in D0.w at P: block address from the long
// table, entry {1059, 0, x, y, width, height, 45, 0}, link word, count.
#define SLAVE_CURSOR_TAIL(P, TABLE)                                                                            \
    QV_ATL(P + 0x00, rc00) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));     /*~ add.w d0,d0 */                 \
    QV_ATL(P + 0x02, rc02) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));     /*~ add.w d0,d0 */                 \
    QV_ATL(P + 0x04, rc04) SET_A(2, TABLE);                                  /* lea table.w,a2 */               \
    QV_ATL(P + 0x08, rc08)                                                   /*~ nop */                         \
    QV_ATL(P + 0x0A, rc0a) SET_A(2, qv_rd<uint32_t>(rt, qv_ea_idx(A(2), 0, D(0), true)));                     \
                                                                             /* movea.l 0(a2,d0.w),a2 */        \
    QV_ATL(P + 0x0E, rc0e) SET_A(0, qv_rd<uint32_t>(rt, list_entry));        /*~ movea.l $109000.l,a0 */        \
    QV_ATL(P + 0x14, rc14) SET_A(1, qv_rd<uint32_t>(rt, list_link));         /*~ movea.l $109004.l,a1 */        \
    QV_ATL(P + 0x1A, rc1a) qv_wr<uint16_t>(rt, A(0), qv_move<uint16_t>(c, 1059)); SET_A(0, A(0) + 2);        \
                                                                             /*~ move.w #1059,(a0)+ */          \
    QV_ATL(P + 0x1E, rc1e) qv_wr<uint16_t>(rt, A(0), qv_move<uint16_t>(c, 0)); SET_A(0, A(0) + 2);           \
                                                                             /*~ move.w #0,(a0)+ */             \
    QV_ATL(P + 0x22, rc22) qv_wr<uint16_t>(rt, A(0), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(2))));         \
                           SET_A(2, A(2) + 2); SET_A(0, A(0) + 2);           /*~ move.w (a2)+,(a0)+ */          \
    QV_ATL(P + 0x24, rc24) qv_wr<uint16_t>(rt, A(0), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(2))));         \
                           SET_A(2, A(2) + 2); SET_A(0, A(0) + 2);           /*~ move.w (a2)+,(a0)+ */          \
    QV_ATL(P + 0x26, rc26) qv_wr<uint16_t>(rt, A(0), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(2))));         \
                           SET_A(2, A(2) + 2); SET_A(0, A(0) + 2);           /*~ move.w (a2)+,(a0)+ */          \
    QV_ATL(P + 0x28, rc28) qv_wr<uint16_t>(rt, A(0), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(2))));         \
                           SET_A(2, A(2) + 2); SET_A(0, A(0) + 2);           /*~ move.w (a2)+,(a0)+ */          \
    QV_ATL(P + 0x2A, rc2a) qv_wr<uint16_t>(rt, A(0), qv_move<uint16_t>(c, 45)); SET_A(0, A(0) + 2);          \
                                                                             /*~ move.w #45,(a0)+ */            \
    QV_ATL(P + 0x2E, rc2e) qv_wr<uint16_t>(rt, A(0), qv_move<uint16_t>(c, 0)); SET_A(0, A(0) + 2);           \
                                                                             /*~ move.w #0,(a0)+ */             \
    QV_ATL(P + 0x32, rc32) qv_wr<uint16_t>(rt, A(1), qv_load_at<uint16_t>(rt, list_count));                  \
                           SET_A(1, A(1) + 2);                               /*~ move.w $109008.l,(a1)+ */      \
    QV_ATL(P + 0x38, rc38) qv_addi_at<uint16_t>(rt, 1, list_count);          /*~ addq.w #1,$109008.l */         \
    SLAVE_OPT_END(P + 0x3E)

// The highlights of the two mask-7 rows: seven attribute-table words run as
// the ROM's instructions, then the body from E + 0x26 on the D0 that arrives:
// index D0 & 7, at most 3.
struct cursor_desc {
    uint32_t entry, table;
};
constexpr cursor_desc cursor_5446{0x005446, 0x005518};
constexpr cursor_desc cursor_76e2{0x0076E2, 0x0077B4};

template <const cursor_desc& K>
uint32_t slave_cursor_clamped(uint32_t pc) {
    constexpr uint32_t E = K.entry;
    QV_BEGIN(qvs_rt, E)
    QV_ROM_ATL(E + 0x00, l00)
    QV_ROM_ATL(E + 0x06, l06)
    QV_ROM_ATL(E + 0x0C, l0c)
    QV_ROM_ATL(E + 0x12, l12)
    QV_ROM_ATL(E + 0x18, l18)
    QV_ROM_ATL(E + 0x1E, l1e)
    QV_ROM_ATL(E + 0x24, l24)
    // step: the index, clamped to 3
    QV_ATL(E + 0x26, l26) SET_DW(0, qv_and<uint16_t>(c, 7, DW(0)));                    /*~ andi.w #7,d0 */
    QV_ATL(E + 0x2A, l2a) qv_cmp<uint16_t>(c, 4, DW(0));                               /*~ cmpi.w #4,d0 */
    QV_ATL(E + 0x2E, l2e) QV_BCCL(qv_cond(c, QV_CC_MI), E + 0x2E, E + 0x36, rc00);     /*~ bmi.w +36 */
    QV_ATL(E + 0x32, l32) SET_DW(0, qv_move<uint16_t>(c, 3));                          /*~ move.w #3,d0 */
    SLAVE_CURSOR_TAIL(E + 0x36, K.table)
    QV_END(slave_cursor_clamped<K>)
}

// The highlight of the request 5-8 row: six attribute-table words run as the
// ROM's instructions, then the body from 0x65CA on the D0 that arrives:
// index (D0 & 15) - 5, no clamp.
uint32_t slave_option_cursor(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x0065A6)
    QV_ROM_AT(0x0065A6)
    QV_ROM_AT(0x0065AC)
    QV_ROM_AT(0x0065B2)
    QV_ROM_AT(0x0065B8)
    QV_ROM_AT(0x0065BE)
    QV_ROM_AT(0x0065C4)
    // step: the index
    QV_AT(0x0065CA)                                                    /*~ nop */
    QV_AT(0x0065CC) SET_DW(0, qv_and<uint16_t>(c, 0xF, DW(0)));        /*~ andi.w #$F,d0 */
    QV_AT(0x0065D0) SET_DW(0, qv_sub<uint16_t>(c, 5, DW(0)));          /*~ subq.w #5,d0 */
    SLAVE_CURSOR_TAIL(0x0065D2, 0x00666E)
    QV_END(slave_option_cursor)
}

// The highlight of the nine-sprite row: nine attribute-table words run as the
// ROM's instructions, then the element from 0x7DEC: index word 0x902016 & 3,
// at most 2.
uint32_t slave_cursor_902016(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x007DB6)
    QV_ROM_AT(0x007DB6)
    QV_ROM_AT(0x007DBC)
    QV_ROM_AT(0x007DC2)
    QV_ROM_AT(0x007DC8)
    QV_ROM_AT(0x007DCE)
    QV_ROM_AT(0x007DD4)
    QV_ROM_AT(0x007DDA)
    QV_ROM_AT(0x007DE0)
    QV_ROM_AT(0x007DE6)
    // step: the index, clamped to 2
    QV_AT(0x007DEC) SET_DW(0, qv_load_at<uint16_t>(rt, choice_b));                  /*~ move.w $902016.l,d0 */
    QV_AT(0x007DF2) SET_DW(0, qv_and<uint16_t>(c, 3, DW(0)));                       /*~ andi.w #3,d0 */
    QV_AT(0x007DF6) qv_cmp<uint16_t>(c, 3, DW(0));                                  /*~ cmpi.w #3,d0 */
    QV_AT(0x007DFA) QV_BCCL(qv_cond(c, QV_CC_MI), 0x007DFA, 0x007E02, rc00);        /*~ bmi.w $7E02 */
    QV_AT(0x007DFE) SET_DW(0, qv_move<uint16_t>(c, 2));                             /*~ move.w #2,d0 */
    SLAVE_CURSOR_TAIL(0x007E02, 0x007E66)
    QV_END(slave_cursor_902016)
}

// The two digits of 0x10D372/0x10D374 as 32 x 48 sprites at the positions of
// ROM 0x4790; at 0x46FE D0 is first split by repeated subtraction.
uint32_t slave_digit_pair_46fe(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x0046FE)
    QV_AT(0x0046FE) SET_DW(2, qv_move<uint16_t>(c, 0));                  /*~ move.w #0,d2 */
    // step: tens by repeated subtraction
    QV_AT(0x004702) SET_DW(0, qv_sub<uint16_t>(c, 10, DW(0)));           /*~ subi.w #10,d0 */
    QV_AT(0x004706) QV_BCC(qv_cond(c, QV_CC_CS), 0x004706, 0x00470C);    /*~ bcs.s $470C */
    QV_AT(0x004708) SET_DW(2, qv_add<uint16_t>(c, 1, DW(2)));            /*~ addq.w #1,d2 */
    QV_AT(0x00470A) QV_GOTO(0x00470A, 0x004702);                         /*~ bra.s $4702 */
    QV_AT(0x00470C) SET_DW(0, qv_add<uint16_t>(c, 10, DW(0)));           /*~ addi.w #10,d0 */
    QV_AT(0x004710) qv_wr<uint16_t>(rt, 0x10D372, qv_move<uint16_t>(c, DW(2)));   /*~ move.w d2,$10D372.l */
    QV_AT(0x004716) SET_DW(2, qv_move<uint16_t>(c, 0));                  /*~ move.w #0,d2 */
    // step: ones
    QV_AT(0x00471A) SET_DW(0, qv_sub<uint16_t>(c, 1, DW(0)));            /*~ subq.w #1,d0 */
    QV_AT(0x00471C) QV_BCC(qv_cond(c, QV_CC_CS), 0x00471C, 0x004722);    /*~ bcs.s $4722 */
    QV_AT(0x00471E) SET_DW(2, qv_add<uint16_t>(c, 1, DW(2)));            /*~ addq.w #1,d2 */
    QV_AT(0x004720) QV_GOTO(0x004720, 0x00471A);                         /*~ bra.s $471A */
    QV_AT(0x004722) SET_DW(0, qv_add<uint16_t>(c, 1, DW(0)));            /*~ addq.w #1,d0 */
    QV_AT(0x004724) qv_wr<uint16_t>(rt, 0x10D374, qv_move<uint16_t>(c, DW(2)));   /*~ move.w d2,$10D374.l */
    // step: the second entry: the two digits of D0 and D1
    QV_AT(0x00472A) qv_wr<uint16_t>(rt, 0x10D372, qv_move<uint16_t>(c, DW(0)));   /*~ move.w d0,$10D372.l */
    QV_AT(0x004730) qv_wr<uint16_t>(rt, 0x10D374, qv_move<uint16_t>(c, DW(1)));   /*~ move.w d1,$10D374.l */
    QV_AT(0x004736) SET_A(0, qv_rd<uint32_t>(rt, list_entry));           /*~ movea.l $109000.l,a0 */
    QV_AT(0x00473C) SET_A(1, qv_rd<uint32_t>(rt, list_link));            /*~ movea.l $109004.l,a1 */
    QV_AT(0x004742) SET_A(5, 0x004790);                                  // lea $4790.w,a5
    QV_AT(0x004746)                                                      /*~ nop */
    QV_AT(0x004748) SET_A(6, 0x10D372);                                  /*~ lea $10D372.l,a6 */
    QV_AT(0x00474E) SET_DW(7, qv_move<uint16_t>(c, 1));                  /*~ move.w #1,d7 */
    // step: one digit a pass
    QV_AT(0x004752) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(6)))); SET_A(6, A(6) + 2);   /*~ move.w (a6)+,d0 */
    QV_AT(0x004754) SET_DW(0, qv_add<uint16_t>(c, 846, DW(0)));          /*~ addi.w #846,d0 */
    QV_AT(0x004758) qv_wr<uint16_t>(rt, A(0), qv_move<uint16_t>(c, DW(0))); SET_A(0, A(0) + 2);      /*~ move.w d0,(a0)+ */
    QV_AT(0x00475A) qv_wr<uint16_t>(rt, A(0), qv_move<uint16_t>(c, 0)); SET_A(0, A(0) + 2);          /*~ move.w #0,(a0)+ */
    QV_AT(0x00475E) qv_wr<uint16_t>(rt, A(0), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(5))));
                    SET_A(5, A(5) + 2); SET_A(0, A(0) + 2);              /*~ move.w (a5)+,(a0)+ */
    QV_AT(0x004760) qv_wr<uint16_t>(rt, A(0), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(5))));
                    SET_A(5, A(5) + 2); SET_A(0, A(0) + 2);              /*~ move.w (a5)+,(a0)+ */
    QV_AT(0x004762) qv_wr<uint16_t>(rt, A(0), qv_move<uint16_t>(c, 32)); SET_A(0, A(0) + 2);         /*~ move.w #32,(a0)+ */
    QV_AT(0x004766) qv_wr<uint16_t>(rt, A(0), qv_move<uint16_t>(c, 48)); SET_A(0, A(0) + 2);         /*~ move.w #48,(a0)+ */
    QV_AT(0x00476A) qv_wr<uint16_t>(rt, A(0), qv_move<uint16_t>(c, 61)); SET_A(0, A(0) + 2);         /*~ move.w #61,(a0)+ */
    QV_AT(0x00476E) qv_wr<uint16_t>(rt, A(0), qv_move<uint16_t>(c, 0)); SET_A(0, A(0) + 2);          /*~ move.w #0,(a0)+ */
    QV_AT(0x004772) qv_wr<uint16_t>(rt, A(1), qv_load_at<uint16_t>(rt, list_count)); SET_A(1, A(1) + 2);
                                                                         /*~ move.w $109008.l,(a1)+ */
    QV_AT(0x004778) qv_addi_at<uint16_t>(rt, 1, list_count);             /*~ addq.w #1,$109008.l */
    QV_AT(0x00477E) QV_DBCC(QV_CC_F, 7, 0x00477E, 0x004752);             /*~ dbra d7,$4752 */
    SLAVE_OPT_END(0x004782)
    QV_END(slave_digit_pair_46fe)
}

#undef SLAVE_OPT_PASS
#undef SLAVE_OPT_END
#undef SLAVE_OPT_HEAD
#undef SLAVE_CURSOR_TAIL

#define PASS_CASES(P)                                                                                   \
    P + 0x00, P + 0x02, P + 0x06, P + 0x08, P + 0x0A, P + 0x0C, P + 0x0E, P + 0x10, P + 0x14, P + 0x1A, \
        P + 0x20
#define HEAD_CASES(E) E + 0x00, E + 0x06, E + 0x0C, E + 0x10, E + 0x12, E + 0x16, E + 0x18, E + 0x1C
#define END_CASES(Q) Q + 0x00, Q + 0x06, Q + 0x0C
#define TAIL_CASES(P)                                                                                   \
    P + 0x00, P + 0x02, P + 0x04, P + 0x08, P + 0x0A, P + 0x0E, P + 0x14, P + 0x1A, P + 0x1E, P + 0x22, \
        P + 0x24, P + 0x26, P + 0x28, P + 0x2A, P + 0x2E, P + 0x32, P + 0x38, END_CASES(P + 0x3E)
template <uint32_t E>
constexpr uint32_t row7_cases[] = {HEAD_CASES(E), E + 0x1E, E + 0x24, E + 0x28, E + 0x2A, E + 0x2C,
                                   PASS_CASES(E + 0x30), END_CASES(E + 0x54)};
template <uint32_t E>
constexpr uint32_t row5_cases[] = {HEAD_CASES(E), E + 0x1E, E + 0x24, E + 0x28, E + 0x2A, E + 0x2C, E + 0x2E,
                                   PASS_CASES(E + 0x32), END_CASES(E + 0x56)};
const uint32_t slave_options_902016_cases[] = {HEAD_CASES(0x007CF0), 0x007D0E, 0x007D14, 0x007D18, 0x007D1C,
                                               0x007D1E, 0x007D22, PASS_CASES(0x007D26), 0x007D4A,
                                               END_CASES(0x007D4E)};
template <uint32_t E>
constexpr uint32_t clamped_cases[] = {E + 0x00, E + 0x06, E + 0x0C, E + 0x12, E + 0x18, E + 0x1E, E + 0x24,
                                      E + 0x26, E + 0x2A, E + 0x2E, E + 0x32, TAIL_CASES(E + 0x36)};
const uint32_t slave_option_cursor_cases[] = {0x0065A6, 0x0065AC, 0x0065B2, 0x0065B8, 0x0065BE, 0x0065C4,
                                              0x0065CA, 0x0065CC, 0x0065D0, TAIL_CASES(0x0065D2)};
const uint32_t slave_cursor_902016_cases[] = {0x007DB6, 0x007DBC, 0x007DC2, 0x007DC8, 0x007DCE, 0x007DD4,
                                              0x007DDA, 0x007DE0, 0x007DE6, 0x007DEC, 0x007DF2, 0x007DF6,
                                              0x007DFA, 0x007DFE, TAIL_CASES(0x007E02)};
const uint32_t slave_digit_pair_46fe_cases[] = {
    0x0046FE, 0x004702, 0x004706, 0x004708, 0x00470A, 0x00470C, 0x004710, 0x004716, 0x00471A, 0x00471C,
    0x00471E, 0x004720, 0x004722, 0x004724, 0x00472A, 0x004730, 0x004736, 0x00473C, 0x004742, 0x004746,
    0x004748, 0x00474E, 0x004752, 0x004754, 0x004758, 0x00475A, 0x00475E, 0x004760, 0x004762, 0x004766,
    0x00476A, 0x00476E, 0x004772, 0x004778, 0x00477E, END_CASES(0x004782)};
#undef PASS_CASES
#undef HEAD_CASES
#undef END_CASES
#undef TAIL_CASES

// The shape tables of the three four-option rows, run as code if entered:
// two instructions each, running on into the highlight after them.
constexpr x68_stretch rows[] = {
    x68_row(0x00543E, 0x00543E, 0x005442, 2, X68_RUNS_ON, 0x005446),
    x68_row(0x00659E, 0x00659E, 0x0065A2, 2, X68_RUNS_ON, 0x0065A6),
    x68_row(0x0076DA, 0x0076DA, 0x0076DE, 2, X68_RUNS_ON, 0x0076E2),
};
template <size_t I>
constexpr qv_fn_desc row(const char* name) {
    return x68_stretch_desc<&qvs_rt, rows, I>(name);
}

}  // namespace

extern const qv_fn_desc slave_fe_options_fns[] = {
    {"slave_options_53dc", 0x0053DC, 0x00543C, 27, slave_options_row7<row_53dc>, row7_cases<0x0053DC>,
     std::size(row7_cases<0x0053DC>)},
    row<0>("slave_data_543e"),
    {"slave_cursor_5446", 0x005446, 0x0054C6, 31, slave_cursor_clamped<cursor_5446>, clamped_cases<0x005446>,
     std::size(clamped_cases<0x005446>)},
    {"slave_digit_pair_46fe", 0x0046FE, 0x00478E, 38, slave_digit_pair_46fe, slave_digit_pair_46fe_cases,
     std::size(slave_digit_pair_46fe_cases)},
    {"slave_option_row", 0x00653A, 0x00659C, 28, slave_options_row5<row_653a>, row5_cases<0x00653A>,
     std::size(row5_cases<0x00653A>)},
    row<1>("slave_data_659e"),
    {"slave_option_cursor", 0x0065A6, 0x00661C, 29, slave_option_cursor, slave_option_cursor_cases,
     std::size(slave_option_cursor_cases)},
    {"slave_options_902000", 0x007678, 0x0076D8, 27, slave_options_row7<row_902000>, row7_cases<0x007678>,
     std::size(row7_cases<0x007678>)},
    row<2>("slave_data_76da"),
    {"slave_cursor_902000", 0x0076E2, 0x007762, 31, slave_cursor_clamped<cursor_76e2>, clamped_cases<0x0076E2>,
     std::size(clamped_cases<0x0076E2>)},
    {"slave_options_902016", 0x007CF0, 0x007D5A, 29, slave_options_902016, slave_options_902016_cases,
     std::size(slave_options_902016_cases)},
    {"slave_cursor_902016", 0x007DB6, 0x007E4C, 34, slave_cursor_902016, slave_cursor_902016_cases,
     std::size(slave_cursor_902016_cases)},
};
extern const uint32_t slave_fe_options_fns_n = std::size(slave_fe_options_fns);
