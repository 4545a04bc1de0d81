// Two-panel selection screen: four panel descriptors copied from ROM every
// frame, a layout routine by cabinet position (ROM long table 0x5768) that
// writes the selection records of 0x90200C and, when 0x901EC8 is set, of
// 0x90010A into one panel each and prints their text lists, and ten fixed
// captions.
#include <iterator>

#include "cpu68k/qv_kit.h"

namespace {

constexpr uint32_t print_desc = 0x105000, print_base = 0x105004;
constexpr uint32_t sel_first = 0x10D658, sel_second = 0x10D65A;
constexpr uint32_t req_sel = 0x90200C, second_sel = 0x90010A, second_on = 0x901EC8, text_mode = 0x902016;
constexpr uint32_t records = 0x005988;

// The selection word & 15 into D0.w.
#define PANEL_SELECTION(X, P, SRC)                                                                      \
    QV_ATL(X, P##0) SET_DW(0, qv_load_at<uint16_t>(rt, SRC));                 /*~ move.w src.l,d0 */     \
    QV_ATL((X) + 6, P##6) SET_DW(0, qv_and<uint16_t>(c, 15, DW(0)));          /*~ andi.w #15,d0 */
// D0.w = selection x 8, A0 = the selection records.
#define PANEL_RECORDS(X, P)                                                                             \
    QV_ATL(X, P##0) SET_DW(0, qv_lsl<uint16_t>(c, DW(0), 3));                 /*~ lsl.w #3,d0 */         \
    QV_ATL((X) + 2, P##2) SET_A(0, records);                                  /*~ lea $5988(pc),a0 */    \
    QV_ATL((X) + 6, P##6)                                                     /*~ nop */
// One word of the selection record into a descriptor word.
#define PANEL_WORD(X, P, OFF, DST)                                                                      \
    QV_ATL(X, P) qv_wr<uint16_t>(rt, DST, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), OFF, D(0), true)))); \
                                                                              /*~ move.w off(a0,d0.w),dst.l */
// Both selections into D5 and D6, compared; a branch to the next instruction.
#define PANEL_COMPARE(X, P)                                                                             \
    QV_ATL(X, P##0) SET_DW(5, qv_load_at<uint16_t>(rt, sel_first));          /*~ move.w $10D658.l,d5 */ \
    QV_ATL((X) + 6, P##6) SET_DW(6, qv_load_at<uint16_t>(rt, sel_second));   /*~ move.w $10D65A.l,d6 */ \
    QV_ATL((X) + 12, P##12) qv_cmp<uint16_t>(c, DW(5), DW(6));                /*~ cmp.w d5,d6 */         \
    QV_ATL((X) + 14, P##14)                                                   /*~ bra.w next */
// A0 = the text list of the selection: table A, or table B when 0x902016 is 0.
#define PANEL_TEXTS(X, P, TABLE_A, TABLE_B)                                                             \
    QV_ATL(X, P##0) SET_A(0, TABLE_A);                                        /*~ lea table_a(pc),a0 */  \
    QV_ATL((X) + 4, P##4)                                                     /*~ nop */                 \
    QV_ATL((X) + 6, P##6) qv_tst_at<uint16_t>(rt, text_mode);                 /*~ tst.w $902016.l */     \
    QV_ATL((X) + 12, P##12) QV_BCCL(qv_cond(c, QV_CC_NE), (X) + 12, (X) + 20, P##20); /*~ bne.w texts */ \
    QV_ATL((X) + 16, P##16) SET_A(0, TABLE_B);                                /*~ lea table_b(pc),a0 */  \
    QV_ATL((X) + 20, P##20)                                                   /*~ nop */                 \
    QV_ATL((X) + 22, P##22) SET_DW(0, qv_lsr<uint16_t>(c, DW(0), 1));         /*~ lsr.w #1,d0 */         \
    QV_ATL((X) + 24, P##24) SET_A(0, qv_rd<uint32_t>(rt, qv_ea_idx(A(0), 0, D(0), true))); /*~ movea.l 0(a0,d0.w),a0 */
// The panel's captions, then its two sprites.
#define PANEL_DRAW(X, P, SPRITES)                                                                       \
    QV_ATL(X, P##0) QV_JSR(X, (X) + 4, 0x005962);                             /* bsr $5962 */            \
    QV_ATL((X) + 4, P##4) QV_JSR((X) + 4, (X) + 8, SPRITES);                  /* bsr sprites */

uint32_t slave_screen_5684(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x005684)
    QV_AT(0x005684) qv_clr_at<uint16_t>(rt, 0x106000);                               /*~ clr.w $106000.l */
    QV_AT(0x00568A) qv_clr_at<uint16_t>(rt, 0x901BD0);                               /*~ clr.w $901BD0.l */
    QV_AT(0x005690) qv_clr_at<uint16_t>(rt, 0x901BD4);                               /*~ clr.w $901BD4.l */
    QV_AT(0x005696) qv_clr_at<uint16_t>(rt, 0x901BD6);                               /*~ clr.w $901BD6.l */
    QV_AT(0x00569C) QV_JSR(0x00569C, 0x0056A2, 0x004462);                            // jsr $4462
    QV_AT(0x0056A2) QV_JSR(0x0056A2, 0x0056A6, 0x0056B0);                            // bsr $56B0
    QV_AT(0x0056A6) QV_JSR(0x0056A6, 0x0056AA, 0x00573A);                            // bsr $573A
    QV_AT(0x0056AA) QV_JSR(0x0056AA, 0x0056AE, 0x0059E8);                            // bsr $59E8
    QV_AT(0x0056AE) QV_RTS(0x0056AE);                                                // rts
    QV_END(slave_screen_5684)
}

uint32_t slave_panels(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x00573A)
    // step: the four descriptors from ROM
    QV_AT(0x00573A) SET_A(0, 0x0059B8);                                              /*~ lea $59B8(pc),a0 */
    QV_AT(0x00573E)                                                                  /*~ nop */
    QV_AT(0x005740) SET_A(1, 0x10D624);                                              /*~ lea $10D624.l,a1 */
    QV_AT(0x005746) SET_DW(7, qv_move<uint16_t>(c, 23));                             /*~ move.w #23,d7 */
    QV_AT(0x00574A) qv_wr<uint16_t>(rt, A(1), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0))));
    SET_A(0, A(0) + 2);
    SET_A(1, A(1) + 2);                                                              /*~ move.w (a0)+,(a1)+ */
    QV_AT(0x00574C) QV_DBCC(QV_CC_F, 7, 0x00574C, 0x00574A);                         // dbf d7,$574A
    // step: the layout routine of the cabinet position
    QV_AT(0x005750) SET_DW(0, qv_load_at<uint16_t>(rt, 0x900228));                   /*~ move.w $900228.l,d0 */
    QV_AT(0x005756) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                    /*~ add.w d0,d0 */
    QV_AT(0x005758) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                    /*~ add.w d0,d0 */
    QV_AT(0x00575A) SET_A(0, 0x005768);                                              /*~ lea $5768(pc),a0 */
    QV_AT(0x00575E)                                                                  /*~ nop */
    QV_AT(0x005760) SET_A(0, qv_rd<uint32_t>(rt, qv_ea_idx(A(0), 0, D(0), true)));   /*~ movea.l 0(a0,d0.w),a0 */
    QV_AT(0x005764) QV_JSR_IND(0x005764, 0x005766, A(0));                            // jsr (a0)
    QV_AT(0x005766) QV_RTS(0x005766);                                                // rts
    QV_END(slave_panels)
}

// 0x90200C in the first panel, 0x90010A in the second.
uint32_t slave_panels_5770(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x005770)
    // step: the first panel
    PANEL_SELECTION(0x005770, p5770, req_sel)
    QV_AT(0x00577A) qv_wr<uint16_t>(rt, sel_first, qv_move<uint16_t>(c, DW(0)));    /*~ move.w d0,$10D658.l */
    PANEL_RECORDS(0x005780, p5780)
    PANEL_WORD(0x005788, p5788, 0, 0x10D630)
    PANEL_WORD(0x005790, p5790, 2, 0x10D634)
    PANEL_WORD(0x005798, p5798, 4, 0x10D636)
    PANEL_WORD(0x0057A0, p57a0, 6, 0x10D638)
    PANEL_TEXTS(0x0057A8, p57a8, 0x005AEA, 0x005B1A)
    PANEL_DRAW(0x0057C4, p57c4, 0x005926)
    // step: the second panel when it is on
    QV_AT(0x0057CC) qv_tst_at<uint16_t>(rt, second_on);                              /*~ tst.w $901EC8.l */
    QV_AT(0x0057D2) QV_BCC(qv_cond(c, QV_CC_EQ), 0x0057D2, 0x005844);                /*~ beq.w $5844 */
    PANEL_SELECTION(0x0057D6, p57d6, second_sel)
    QV_AT(0x0057E0) qv_wr<uint16_t>(rt, sel_second, qv_move<uint16_t>(c, DW(0)));   /*~ move.w d0,$10D65A.l */
    PANEL_RECORDS(0x0057E6, p57e6)
    PANEL_WORD(0x0057EE, p57ee, 0, 0x10D648)
    PANEL_WORD(0x0057F6, p57f6, 2, 0x10D64C)
    PANEL_WORD(0x0057FE, p57fe, 4, 0x10D64E)
    PANEL_COMPARE(0x005806, p5806)
    PANEL_WORD(0x005818, p5818, 6, 0x10D650)
    PANEL_TEXTS(0x005820, p5820, 0x005B02, 0x005B32)
    PANEL_DRAW(0x00583C, p583c, 0x005944)
    QV_AT(0x005844) QV_RTS(0x005844);                                                // rts
    QV_END(slave_panels_5770)
}

// 0x90200C in the second panel, 0x90010A in the first.
uint32_t slave_panels_5846(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x005846)
    // step: both selections, then the second panel
    PANEL_SELECTION(0x005846, p5846, second_sel)
    QV_AT(0x005850) qv_wr<uint16_t>(rt, sel_second, qv_move<uint16_t>(c, DW(0)));   /*~ move.w d0,$10D65A.l */
    PANEL_SELECTION(0x005856, p5856, req_sel)
    QV_AT(0x005860) qv_wr<uint16_t>(rt, sel_first, qv_move<uint16_t>(c, DW(0)));    /*~ move.w d0,$10D658.l */
    PANEL_RECORDS(0x005866, p5866)
    PANEL_WORD(0x00586E, p586e, 0, 0x10D648)
    PANEL_WORD(0x005876, p5876, 2, 0x10D64C)
    PANEL_WORD(0x00587E, p587e, 4, 0x10D64E)
    PANEL_COMPARE(0x005886, p5886)
    PANEL_WORD(0x005898, p5898, 6, 0x10D650)
    PANEL_TEXTS(0x0058A0, p58a0, 0x005B02, 0x005B32)
    PANEL_DRAW(0x0058BC, p58bc, 0x005944)
    // step: the first panel when it is on
    QV_AT(0x0058C4) qv_tst_at<uint16_t>(rt, second_on);                              /*~ tst.w $901EC8.l */
    QV_AT(0x0058CA) QV_BCC(qv_cond(c, QV_CC_EQ), 0x0058CA, 0x005924);                /*~ beq.w $5924 */
    PANEL_SELECTION(0x0058CE, p58ce, second_sel)
    PANEL_RECORDS(0x0058D8, p58d8)
    PANEL_WORD(0x0058E0, p58e0, 0, 0x10D630)
    PANEL_WORD(0x0058E8, p58e8, 2, 0x10D634)
    PANEL_WORD(0x0058F0, p58f0, 4, 0x10D636)
    PANEL_WORD(0x0058F8, p58f8, 6, 0x10D638)
    PANEL_TEXTS(0x005900, p5900, 0x005AEA, 0x005B1A)
    PANEL_DRAW(0x00591C, p591c, 0x005926)
    QV_AT(0x005924) QV_RTS(0x005924);                                                // rts
    QV_END(slave_panels_5846)
}
#undef PANEL_SELECTION
#undef PANEL_RECORDS
#undef PANEL_WORD
#undef PANEL_COMPARE
#undef PANEL_TEXTS
#undef PANEL_DRAW

// Prints each printer descriptor of the list at A0 up to the long 0xFFFFFFFF.
uint32_t slave_print_list_5962(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x005962)
    QV_AT(0x005962) SET_A(6, A(0));                                                  /*~ movea.l a0,a6 */
    QV_AT(0x005964) qv_move_at<uint16_t>(rt, print_base, 0);                         /*~ move.w #0,$105004.l */
    QV_AT(0x00596C) SET_D(0, qv_move<uint32_t>(c, qv_rd<uint32_t>(rt, A(6)))); SET_A(6, A(6) + 4);
                                                                                     /*~ move.l (a6)+,d0 */
    QV_AT(0x00596E) qv_cmp<uint32_t>(c, 0xFFFFFFFFu, D(0));                          /*~ cmpi.l #-1,d0 */
    QV_AT(0x005974) QV_BCC(qv_cond(c, QV_CC_EQ), 0x005974, 0x005986);                /*~ beq.w $5986 */
    QV_AT(0x005978) qv_wr<uint32_t>(rt, print_desc, qv_move<uint32_t>(c, D(0)));     /*~ move.l d0,$105000.l */
    QV_AT(0x00597E) QV_JSR(0x00597E, 0x005984, 0x0106AC);                            // jsr $106AC
    QV_AT(0x005984) QV_GOTO(0x005984, 0x00596C);                                     /*~ bra.s $596C */
    QV_AT(0x005986) QV_RTS(0x005986);                                                // rts
    QV_END(slave_print_list_5962)
}

uint32_t slave_captions_5a0c(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x0059E8)
    QV_AT(0x0059E8) SET_A(6, 0x005A0C);                                              /*~ lea $5A0C(pc),a6 */
    QV_AT(0x0059EC)                                                                  /*~ nop */
    QV_AT(0x0059EE) qv_move_at<uint16_t>(rt, print_base, 0);                         /*~ move.w #0,$105004.l */
    QV_AT(0x0059F6) SET_DW(7, qv_move<uint16_t>(c, 9));                              /*~ move.w #9,d7 */
    QV_AT(0x0059FA) qv_wr<uint32_t>(rt, print_desc, qv_move<uint32_t>(c, qv_rd<uint32_t>(rt, A(6))));
    SET_A(6, A(6) + 4);                                                              /*~ move.l (a6)+,$105000.l */
    QV_AT(0x005A00) QV_JSR(0x005A00, 0x005A06, 0x0106AC);                            // jsr $106AC
    QV_AT(0x005A06) QV_DBCC(QV_CC_F, 7, 0x005A06, 0x0059FA);                         // dbf d7,$59FA
    QV_AT(0x005A0A) QV_RTS(0x005A0A);                                                // rts
    QV_END(slave_captions_5a0c)
}

#define SEL_CASES(X) X, X + 6
#define REC_CASES(X) X, X + 2, X + 6
#define CMP_CASES(X) X, X + 6, X + 12, X + 14
#define TEXT_CASES(X) X, X + 4, X + 6, X + 12, X + 16, X + 20, X + 22, X + 24
#define DRAW_CASES(X) X, X + 4
const uint32_t slave_screen_5684_cases[] = {0x005684, 0x00568A, 0x005690, 0x005696, 0x00569C,
                                            0x0056A2, 0x0056A6, 0x0056AA, 0x0056AE};
const uint32_t slave_panels_cases[] = {0x00573A, 0x00573E, 0x005740, 0x005746, 0x00574A, 0x00574C, 0x005750,
                                       0x005756, 0x005758, 0x00575A, 0x00575E, 0x005760, 0x005764, 0x005766};
const uint32_t slave_panels_5770_cases[] = {
    SEL_CASES(0x005770), 0x00577A, REC_CASES(0x005780), 0x005788, 0x005790, 0x005798, 0x0057A0,
    TEXT_CASES(0x0057A8), DRAW_CASES(0x0057C4), 0x0057CC, 0x0057D2, SEL_CASES(0x0057D6), 0x0057E0,
    REC_CASES(0x0057E6), 0x0057EE, 0x0057F6, 0x0057FE, CMP_CASES(0x005806), 0x005818, TEXT_CASES(0x005820),
    DRAW_CASES(0x00583C), 0x005844};
const uint32_t slave_panels_5846_cases[] = {
    SEL_CASES(0x005846), 0x005850, SEL_CASES(0x005856), 0x005860, REC_CASES(0x005866), 0x00586E, 0x005876,
    0x00587E, CMP_CASES(0x005886), 0x005898, TEXT_CASES(0x0058A0), DRAW_CASES(0x0058BC), 0x0058C4, 0x0058CA,
    SEL_CASES(0x0058CE), REC_CASES(0x0058D8), 0x0058E0, 0x0058E8, 0x0058F0, 0x0058F8, TEXT_CASES(0x005900),
    DRAW_CASES(0x00591C), 0x005924};
#undef SEL_CASES
#undef REC_CASES
#undef CMP_CASES
#undef TEXT_CASES
#undef DRAW_CASES
const uint32_t slave_print_list_5962_cases[] = {0x005962, 0x005964, 0x00596C, 0x00596E, 0x005974,
                                                0x005978, 0x00597E, 0x005984, 0x005986};
const uint32_t slave_captions_5a0c_cases[] = {0x0059E8, 0x0059EC, 0x0059EE, 0x0059F6,
                                              0x0059FA, 0x005A00, 0x005A06, 0x005A0A};

}  // namespace

extern const qv_fn_desc slave_fe_two_panels_fns[] = {
    {"slave_screen_5684", 0x005684, 0x0056AE, 9, slave_screen_5684, slave_screen_5684_cases,
     std::size(slave_screen_5684_cases)},
    {"slave_panels", 0x00573A, 0x005766, 14, slave_panels, slave_panels_cases, std::size(slave_panels_cases)},
    {"slave_panels_5770", 0x005770, 0x005844, 47, slave_panels_5770, slave_panels_5770_cases,
     std::size(slave_panels_5770_cases)},
    {"slave_panels_5846", 0x005846, 0x005924, 49, slave_panels_5846, slave_panels_5846_cases,
     std::size(slave_panels_5846_cases)},
    {"slave_print_list_5962", 0x005962, 0x005986, 9, slave_print_list_5962, slave_print_list_5962_cases,
     std::size(slave_print_list_5962_cases)},
    {"slave_captions_5a0c", 0x0059E8, 0x005A0A, 8, slave_captions_5a0c, slave_captions_5a0c_cases,
     std::size(slave_captions_5a0c_cases)},
};
extern const uint32_t slave_fe_two_panels_fns_n = std::size(slave_fe_two_panels_fns);
