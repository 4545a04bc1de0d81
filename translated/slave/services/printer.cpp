// The text printer and the glyph rows: every string of the slave program is
// drawn as one sprite per character, appended straight to slave_sprite_list
// (x and y as given: the shake offsets 0x902702/0x902704 are not added).
//
// slave_print (0x0106b8) and its five attribute entries store the glyphs'
// attribute in 0x10e532 and run the printer body at 0x0106c0: the string
// descriptor at long 0x105000 is {x, y, width, height, bytes..., 0}; each
// byte b but 0x20 (a gap of one width) and 0 (the end) appends {b + word
// 0x105004, 0, x, y, width, height, attribute, 0}; a '.' is moved down by 1,
// 2 or 4 for heights 8, 16 and 32, by 6 for any other height. Nothing bounds
// the string: without its 0 byte the printer reads on.
//
// The glyph rows draw a list of glyph words (ended by 0xffff, the first one
// always drawn) from slave_big_text_args (0x105020 x, 0x105022 y, 0x105024
// list, 0x105028 attribute); slave_glyph16_10db26 draws the character byte
// 0x10db26 at 0x10db28/0x10db2a as one 16 x 16 glyph (shape byte + 0xc0).
#include <iterator>

#include "cpu68k/qv_kit.h"
#include "translated/slave/services/sprite_append.h"

namespace {

// slave_print_args
constexpr uint32_t PRINT_DESC = 0x105000;   // long: the string descriptor
// slave_print_state
constexpr uint32_t PRINT_Y = 0x10E52C, PRINT_W = 0x10E52E, PRINT_H = 0x10E530, PRINT_ATTR = 0x10E532,
                   PRINT_DOT_Y = 0x10E534;
constexpr uint32_t PRINT_BODY = 0x0106C0;
// slave_big_text_args
constexpr uint32_t ROW_X = 0x105020, ROW_Y = 0x105022, ROW_LIST = 0x105024, ROW_ATTR = 0x105028;
// the single glyph's arguments
constexpr uint32_t GLYPH_CHAR = 0x10DB26, GLYPH_X = 0x10DB28, GLYPH_Y = 0x10DB2A;

struct print_entry {
    uint32_t entry;
    uint16_t attr;
};
constexpr print_entry print_attr48{0x010664, 48};
constexpr print_entry print_attr60{0x01067C, 60};
constexpr print_entry print_attr62{0x010694, 62};
constexpr print_entry print_attr46{0x0106A0, 46};
constexpr print_entry print_attr63{0x0106AC, 63};

}  // namespace

// An attribute entry: the attribute, then the printer body inside slave_print.
template <const print_entry& P>
uint32_t slave_print_attr(uint32_t pc) {
    constexpr uint32_t E = P.entry;
    QV_BEGIN(qvs_rt, E)
    QV_ATL(E, l0) qv_move_at<uint16_t>(rt, PRINT_ATTR, P.attr);   /*~ move.w #attr,$10e532 */
    QV_ATL(E + 8, l8) QV_JMP(E + 8, PRINT_BODY);                  /*~ bra.w $106c0 */
    QV_END((slave_print_attr<P>))
}

uint32_t slave_print(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x0106B8)
    QV_AT(0x0106B8) qv_move_at<uint16_t>(rt, PRINT_ATTR, 47);                                      /*~ move.w #47,$10e532 */
    // step: the descriptor's x into D1, its y, width and height into the state words
    QV_AT(0x0106C0) SET_A(2, qv_rd<uint32_t>(rt, PRINT_DESC));                                     /*~ movea.l $105000,a2 */
    QV_AT(0x0106C6) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(2))));
                    SET_A(2, A(2) + 2);                                                            /*~ move.w (a2)+,d1 */
    QV_AT(0x0106C8) qv_wr<uint16_t>(rt, PRINT_Y, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(2))));
                    SET_A(2, A(2) + 2);                                                            /*~ move.w (a2)+,$10e52c */
    QV_AT(0x0106CE) qv_wr<uint16_t>(rt, PRINT_W, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(2))));
                    SET_A(2, A(2) + 2);                                                            /*~ move.w (a2)+,$10e52e */
    QV_AT(0x0106D4) qv_wr<uint16_t>(rt, PRINT_H, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(2))));
                    SET_A(2, A(2) + 2);                                                            /*~ move.w (a2)+,$10e530 */
    QV_AT(0x0106DA) SET_D(0, qv_moveq(c, 0));                                                      /*~ moveq #0,d0 */
    QV_AT(0x0106DC) SET_A(0, qv_rd<uint32_t>(rt, SLAVE_SPR_ENTRY_PTR));                            /*~ movea.l $109000,a0 */
    QV_AT(0x0106E2) SET_A(1, qv_rd<uint32_t>(rt, SLAVE_SPR_LINK_PTR));                             /*~ movea.l $109004,a1 */
    // step: the next byte: 0 ends, a space only advances, '.' is moved down
    QV_AT(0x0106E8) SET_DB(0, qv_move<uint8_t>(c, qv_rd<uint8_t>(rt, A(2))));
                    SET_A(2, A(2) + 1);                                                            /*~ move.b (a2)+,d0 */
    QV_AT(0x0106EA) SET_DW(0, qv_and<uint16_t>(c, 0x00FF, DW(0)));                                 /*~ andi.w #$ff,d0 */
    QV_AT(0x0106EE) QV_BCC(qv_cond(c, QV_CC_EQ), 0x0106EE, 0x0107DA);                              /*~ beq.w $107da */
    QV_AT(0x0106F2) qv_cmp<uint16_t>(c, 0x20, DW(0));                                              /*~ cmpi.w #$20,d0 */
    QV_AT(0x0106F6) QV_BCC(qv_cond(c, QV_CC_EQ), 0x0106F6, 0x0107D0);                              /*~ beq.w $107d0 */
    QV_AT(0x0106FA) qv_cmp<uint16_t>(c, 0x2E, DW(0));                                              /*~ cmpi.w #$2e,d0 */
    QV_AT(0x0106FE) QV_BCCL(qv_cond(c, QV_CC_NE), 0x0106FE, 0x01079A, glyph_0);                              /*~ bne.w $1079a */
    // step: a '.': y of the line + 1, 2 or 4 for heights 8, 16 and 32, + 6 for 48 and any other
    QV_AT(0x010702) qv_copy_at<uint16_t>(rt, PRINT_Y, PRINT_DOT_Y);                                /*~ move.w $10e52c,$10e534 */
    QV_AT(0x01070C) qv_cmpi_at<uint16_t>(rt, 8, PRINT_H);                                          /*~ cmpi.w #8,$10e530 */
    QV_AT(0x010714) QV_BCC(qv_cond(c, QV_CC_NE), 0x010714, 0x010722);                              /*~ bne.w $10722 */
    QV_AT(0x010718) qv_addi_at<uint16_t>(rt, 1, PRINT_DOT_Y);                                      /*~ addq.w #1,$10e534 */
    QV_AT(0x01071E) QV_GOTOL(0x01071E, 0x010760, dot_0);                                                   /*~ bra.w $10760 */
    QV_AT(0x010722) qv_cmpi_at<uint16_t>(rt, 16, PRINT_H);                                         /*~ cmpi.w #16,$10e530 */
    QV_AT(0x01072A) QV_BCC(qv_cond(c, QV_CC_NE), 0x01072A, 0x010738);                              /*~ bne.w $10738 */
    QV_AT(0x01072E) qv_addi_at<uint16_t>(rt, 2, PRINT_DOT_Y);                                      /*~ addq.w #2,$10e534 */
    QV_AT(0x010734) QV_GOTOL(0x010734, 0x010760, dot_0);                                                   /*~ bra.w $10760 */
    QV_AT(0x010738) qv_cmpi_at<uint16_t>(rt, 32, PRINT_H);                                         /*~ cmpi.w #32,$10e530 */
    QV_AT(0x010740) QV_BCC(qv_cond(c, QV_CC_NE), 0x010740, 0x01074E);                              /*~ bne.w $1074e */
    QV_AT(0x010744) qv_addi_at<uint16_t>(rt, 4, PRINT_DOT_Y);                                      /*~ addq.w #4,$10e534 */
    QV_AT(0x01074A) QV_GOTOL(0x01074A, 0x010760, dot_0);                                                   /*~ bra.w $10760 */
    QV_AT(0x01074E) qv_cmpi_at<uint16_t>(rt, 48, PRINT_H);                                         /*~ cmpi.w #48,$10e530 */
    QV_AT(0x010756) QV_BCC(qv_cond(c, QV_CC_EQ), 0x010756, 0x01075A);                              /*~ beq.w $1075a */
    QV_AT(0x01075A) qv_addi_at<uint16_t>(rt, 6, PRINT_DOT_Y);                                      /*~ addq.w #6,$10e534 */
    // step: the '.' glyph at its own y
    SLAVE_TEXT_GLYPH(0x010760, dot, PRINT_DOT_Y, PRINT_W, PRINT_H, PRINT_ATTR)
    QV_AT(0x010796) QV_GOTO(0x010796, 0x0107D0);                                                   /*~ bra.w $107d0 */
    // step: any other byte on the line
    SLAVE_TEXT_GLYPH(0x01079A, glyph, PRINT_Y, PRINT_W, PRINT_H, PRINT_ATTR)
    // step: x advances by the width
    QV_AT(0x0107D0) SET_DW(1, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, PRINT_W), DW(1)));          /*~ add.w $10e52e,d1 */
    QV_AT(0x0107D6) QV_GOTO(0x0107D6, 0x0106E8);                                                   /*~ bra.w $106e8 */
    // step: the list pointers stored back
    QV_AT(0x0107DA) qv_wr<uint32_t>(rt, SLAVE_SPR_ENTRY_PTR, qv_move<uint32_t>(c, A(0)));          /*~ move.l a0,$109000 */
    QV_AT(0x0107E0) qv_wr<uint32_t>(rt, SLAVE_SPR_LINK_PTR, qv_move<uint32_t>(c, A(1)));           /*~ move.l a1,$109004 */
    QV_AT(0x0107E6) QV_RTS(0x0107E6);                                                              // rts
    QV_END(slave_print)
}

namespace {

// The glyph rows: glyph word + base, size x size, x step; the attribute from
// 0x105028 or the constant 63 (one instruction 2 bytes shorter).
struct glyph_row {
    uint32_t entry;
    uint16_t base, size, step;
    bool attr_word;
};
constexpr glyph_row row25{0x0107E8, 0x182, 32, 25, true};
constexpr glyph_row row22{0x01084E, 0x182, 32, 22, true};
constexpr glyph_row row16{0x0108B4, 0x0C1, 16, 16, false};

}  // namespace

template <const glyph_row& R>
uint32_t slave_glyph_row(uint32_t pc) {
    constexpr uint32_t E = R.entry;
    constexpr uint32_t K = R.attr_word ? E : E - 2;   // the instructions after the attribute
    QV_BEGIN(qvs_rt, E)
    QV_ATL(E, r0) SET_A(1, qv_rd<uint32_t>(rt, ROW_LIST));                                         /*~ movea.l $105024,a1 */
    QV_ATL(E + 6, r6) SET_DW(0, qv_load_at<uint16_t>(rt, ROW_X));                                  /*~ move.w $105020,d0 */
    // step: the next glyph word, drawn before any test
    QV_ATL(E + 12, r12) SET_A(0, qv_rd<uint32_t>(rt, SLAVE_SPR_ENTRY_PTR));                        /*~ movea.l $109000,a0 */
    QV_ATL(E + 18, r18) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1))));
                        SET_A(1, A(1) + 2);                                                        /*~ move.w (a1)+,d1 */
    QV_ATL(E + 20, r20) SET_DW(1, qv_add<uint16_t>(c, R.base, DW(1)));                             /*~ addi.w #base,d1 */
    QV_ATL(E + 24, r24) qv_move_postinc<uint16_t>(rt, 0, DW(1));                                   /*~ move.w d1,(a0)+ */
    QV_ATL(E + 26, r26) qv_move_postinc<uint16_t>(rt, 0, 0);                                       /*~ move.w #0,(a0)+ */
    QV_ATL(E + 30, r30) qv_move_postinc<uint16_t>(rt, 0, DW(0));                                   /*~ move.w d0,(a0)+ */
    QV_ATL(E + 32, r32) qv_move_postinc<uint16_t>(rt, 0, qv_rd<uint16_t>(rt, ROW_Y));              /*~ move.w $105022,(a0)+ */
    QV_ATL(E + 38, r38) qv_move_postinc<uint16_t>(rt, 0, R.size);                                  /*~ move.w #size,(a0)+ */
    QV_ATL(E + 42, r42) qv_move_postinc<uint16_t>(rt, 0, R.size);                                  /*~ move.w #size,(a0)+ */
    QV_ATL(E + 46, r46) qv_move_postinc<uint16_t>(rt, 0, R.attr_word ? qv_rd<uint16_t>(rt, ROW_ATTR) : uint16_t(63));
                                                                       /*~ move.w $105028,(a0)+ / move.w #63,(a0)+ */
    QV_ATL(K + 52, r52) qv_move_postinc<uint16_t>(rt, 0, 0);                                       /*~ move.w #0,(a0)+ */
    SLAVE_LINK_TAIL(K + 56, r56)
    // step: the end word 0xffff stops the row, else x steps on
    QV_ATL(K + 86, r86) qv_cmp<uint16_t>(c, 0xFFFF, qv_rd<uint16_t>(rt, A(1)));                   /*~ cmpi.w #-1,(a1) */
    QV_ATL(K + 90, r90) QV_BCCL(qv_cond(c, QV_CC_EQ), K + 90, K + 100, r100);                      /*~ beq.w rts */
    QV_ATL(K + 94, r94) SET_DW(0, qv_add<uint16_t>(c, R.step, DW(0)));                             /*~ addi.w #step,d0 */
    QV_ATL(K + 98, r98) QV_GOTOL(K + 98, E + 12, r12);                                             /*~ bra.s loop */
    QV_ATL(K + 100, r100) QV_RTS(K + 100);                                                         // rts
    QV_END((slave_glyph_row<R>))
}

uint32_t slave_glyph16_10db26(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x0103AA)
    QV_AT(0x0103AA) SET_A(0, qv_rd<uint32_t>(rt, SLAVE_SPR_ENTRY_PTR));                            /*~ movea.l $109000,a0 */
    QV_AT(0x0103B0) SET_DB(1, qv_load_at<uint8_t>(rt, GLYPH_CHAR));                                /*~ move.b $10db26,d1 */
    QV_AT(0x0103B6) qv_cmp<uint8_t>(c, 0x20, DB(1));                                               /*~ cmpi.b #$20,d1 */
    QV_AT(0x0103BA) QV_BCC(qv_cond(c, QV_CC_EQ), 0x0103BA, 0x010406);                              /*~ beq.w $10406 */
    // step: shape = the byte + 0xc0, one 16 x 16 glyph with attribute 63
    QV_AT(0x0103BE) SET_DW(1, qv_and<uint16_t>(c, 0x00FF, DW(1)));                                 /*~ andi.w #$ff,d1 */
    QV_AT(0x0103C2) SET_DW(1, qv_add<uint16_t>(c, 0x00C0, DW(1)));                                 /*~ addi.w #$c0,d1 */
    QV_AT(0x0103C6) qv_move_postinc<uint16_t>(rt, 0, DW(1));                                       /*~ move.w d1,(a0)+ */
    QV_AT(0x0103C8) qv_move_postinc<uint16_t>(rt, 0, 0);                                           /*~ move.w #0,(a0)+ */
    QV_AT(0x0103CC) qv_move_postinc<uint16_t>(rt, 0, qv_rd<uint16_t>(rt, GLYPH_X));                /*~ move.w $10db28,(a0)+ */
    QV_AT(0x0103D2) qv_move_postinc<uint16_t>(rt, 0, qv_rd<uint16_t>(rt, GLYPH_Y));                /*~ move.w $10db2a,(a0)+ */
    QV_AT(0x0103D8) qv_move_postinc<uint16_t>(rt, 0, 16);                                          /*~ move.w #16,(a0)+ */
    QV_AT(0x0103DC) qv_move_postinc<uint16_t>(rt, 0, 16);                                          /*~ move.w #16,(a0)+ */
    QV_AT(0x0103E0) qv_move_postinc<uint16_t>(rt, 0, 63);                                          /*~ move.w #63,(a0)+ */
    QV_AT(0x0103E4) qv_move_postinc<uint16_t>(rt, 0, 0);                                           /*~ move.w #0,(a0)+ */
    SLAVE_LINK_TAIL(0x0103E8, g)
    QV_AT(0x010406) QV_RTS(0x010406);                                                              // rts
    QV_END(slave_glyph16_10db26)
}

namespace {

#define ATTR_CASES(E) \
    { E, E + 8 }
const uint32_t print_attr48_cases[] = ATTR_CASES(0x010664);
const uint32_t print_attr60_cases[] = ATTR_CASES(0x01067C);
const uint32_t print_attr62_cases[] = ATTR_CASES(0x010694);
const uint32_t print_attr46_cases[] = ATTR_CASES(0x0106A0);
const uint32_t print_attr63_cases[] = ATTR_CASES(0x0106AC);
#undef ATTR_CASES

const uint32_t print_cases[] = {
    0x0106B8, 0x0106C0, 0x0106C6, 0x0106C8, 0x0106CE, 0x0106D4, 0x0106DA, 0x0106DC, 0x0106E2, 0x0106E8,
    0x0106EA, 0x0106EE, 0x0106F2, 0x0106F6, 0x0106FA, 0x0106FE, 0x010702, 0x01070C, 0x010714, 0x010718,
    0x01071E, 0x010722, 0x01072A, 0x01072E, 0x010734, 0x010738, 0x010740, 0x010744, 0x01074A, 0x01074E,
    0x010756, 0x01075A, 0x010760, 0x010766, 0x010768, 0x01076C, 0x01076E, 0x010774, 0x01077A, 0x010780,
    0x010786, 0x01078A, 0x010790, 0x010796, 0x01079A, 0x0107A0, 0x0107A2, 0x0107A6, 0x0107A8, 0x0107AE,
    0x0107B4, 0x0107BA, 0x0107C0, 0x0107C4, 0x0107CA, 0x0107D0, 0x0107D6, 0x0107DA, 0x0107E0, 0x0107E6,
};

// The rows' instructions; K: those after the attribute word (2 bytes earlier
// in the 16 x 16 row).
#define ROW_CASES(E, K)                                                                                   \
    {                                                                                                     \
        E, E + 6, E + 12, E + 18, E + 20, E + 24, E + 26, E + 30, E + 32, E + 38, E + 42, E + 46, K + 52, \
            K + 56, K + 62, K + 68, K + 74, K + 80, K + 86, K + 90, K + 94, K + 98, K + 100               \
    }
const uint32_t row25_cases[] = ROW_CASES(0x0107E8, 0x0107E8);
const uint32_t row22_cases[] = ROW_CASES(0x01084E, 0x01084E);
const uint32_t row16_cases[] = ROW_CASES(0x0108B4, 0x0108B2);
#undef ROW_CASES

const uint32_t glyph16_cases[] = {
    0x0103AA, 0x0103B0, 0x0103B6, 0x0103BA, 0x0103BE, 0x0103C2, 0x0103C6, 0x0103C8, 0x0103CC, 0x0103D2,
    0x0103D8, 0x0103DC, 0x0103E0, 0x0103E4, 0x0103E8, 0x0103EE, 0x0103F4, 0x0103FA, 0x010400, 0x010406,
};

}  // namespace

extern const qv_fn_desc slave_printer_fns[] = {
    {"slave_glyph16_10db26", 0x0103AA, 0x010406, 20, slave_glyph16_10db26, glyph16_cases, std::size(glyph16_cases)},
    {"slave_print_attr48", 0x010664, 0x01066C, 2, slave_print_attr<print_attr48>, print_attr48_cases,
     std::size(print_attr48_cases)},
    {"slave_print_attr60", 0x01067C, 0x010684, 2, slave_print_attr<print_attr60>, print_attr60_cases,
     std::size(print_attr60_cases)},
    {"slave_print_attr62", 0x010694, 0x01069C, 2, slave_print_attr<print_attr62>, print_attr62_cases,
     std::size(print_attr62_cases)},
    {"slave_print_attr46", 0x0106A0, 0x0106A8, 2, slave_print_attr<print_attr46>, print_attr46_cases,
     std::size(print_attr46_cases)},
    {"slave_print_attr63", 0x0106AC, 0x0106B4, 2, slave_print_attr<print_attr63>, print_attr63_cases,
     std::size(print_attr63_cases)},
    {"slave_print", 0x0106B8, 0x0107E6, 60, slave_print, print_cases, std::size(print_cases)},
    {"slave_big_text_row25", 0x0107E8, 0x01084C, 23, slave_glyph_row<row25>, row25_cases, std::size(row25_cases)},
    {"slave_big_text_row22", 0x01084E, 0x0108B2, 23, slave_glyph_row<row22>, row22_cases, std::size(row22_cases)},
    {"slave_text_row16", 0x0108B4, 0x010916, 23, slave_glyph_row<row16>, row16_cases, std::size(row16_cases)},
};
extern const uint32_t slave_printer_fns_n = std::size(slave_printer_fns);
