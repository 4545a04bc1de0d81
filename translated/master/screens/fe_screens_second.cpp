// Front-end screens of the second group and the routines only they use:
//
// - master_screen_s11_b: holds the credit step and posts sound 27 on its
//   first frame; 60 frames of the choice words (0x006406) and the gated
//   fixed objects; hands over to screen 4 with slave sub-command 11.
// - master_screen_s7_b / _s8_c (twins): sub-command 7 (9), from frame 30
//   also 8; the crossing objects; at frame 60 the carousel is loaded and
//   screen 12 gets a 20-second countdown.
// - master_screen_s4_c: a first part of up to 240 frames (a press of
//   switch bit 4 or 5 from frame 120 on ends it), then a second part of 61
//   frames with the crossing objects; hands over to screen 17.
// - master_screen_s8_d: the carousel moving away for 120 frames; screen 10.
// - master_screen_s10_b: sub-command 10 for 29 frames, then the command
//   pair and option value the option word 0x902016 selects; at frame 60 the
//   screen it selects. An option above 2 reads the third pair (the word is
//   copied from the other cabinet's link word on a follower, so a value
//   from outside must not index past the tables).
// - master_carousel_load: the six carousel records from the ROM table
//   0x007D00; the link bit-0 tests (0x0064F2 and 0x008006); the crossing pair (its second entry
//   0x0081E2 jumps into it at 0x008202) and its reset.
#include <iterator>

#include "cpu68k/qv_kit.h"

namespace {

// The twins master_screen_s7_b and master_screen_s8_c.
struct twin_desc {
    uint32_t entry;
    uint16_t nop_arg;    // 0x101210
    uint32_t bit_test;   // the link bit-0 test called after the nop
    uint16_t sub;        // slave sub-command of calls 1-29
};
constexpr twin_desc s7_b{0x00642E, 135, 0x0064F2, 7};
constexpr twin_desc s8_c{0x007F42, 134, 0x008006, 9};

// The option's pair index: the low four bits of the option word, as the
// program takes them, but an index above 2 gives the third pair. The word
// comes from the other cabinet's link word on a follower; past the third
// pair the tables run into code.
inline uint16_t option_index(qv_cpu& c, uint16_t v) {
    uint16_t k = qv_and<uint16_t>(c, 0xF, v);
    return k > 2 ? qv_move<uint16_t>(c, 2) : k;
}

}  // namespace

uint32_t master_screen_s11_b(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x006338)
    QV_AT(0x006338) SET_DW(0, qv_load_at<uint16_t>(rt, 0x902004));                                   /*~ move.w $902004.l,d0 */
    QV_AT(0x00633E) qv_tst<uint16_t>(c, DW(0));                                                      /*~ tst.w d0 */
    QV_AT(0x006340) QV_BCC(qv_cond(c, QV_CC_NE), 0x006340, 0x006360);                                /*~ bne.w $006360 */
    QV_AT(0x006344) qv_move_at<uint16_t>(rt, 0x90028C, 1);                                           /*~ move.w #1,$90028C.l */
    QV_AT(0x00634C) qv_move_at<uint16_t>(rt, 0x900288, 0);                                           /*~ move.w #0,$900288.l */
    QV_AT(0x006354) SET_D(0, qv_move<uint32_t>(c, 0x001B0040));                                      /*~ move.l #$001B0040,d0 */
    QV_AT(0x00635A) qv_wr<uint32_t>(rt, 0xA00420, qv_move<uint32_t>(c, D(0)));                       /*~ move.l d0,$A00420.l */
    QV_AT(0x006360) qv_move_at<uint16_t>(rt, 0x901EC0, 0);                                           /*~ move.w #0,$901EC0.l */
    QV_AT(0x006368) QV_JSR(0x006368, 0x00636E, 0x0063F2);                                            /*~ jsr $0063F2.l */
    QV_AT(0x00636E) QV_JSR(0x00636E, 0x006374, 0x006406);                                            /*~ jsr $006406.l */
    QV_AT(0x006374) SET_DW(0, qv_load_at<uint16_t>(rt, 0x902004));                                   /*~ move.w $902004.l,d0 */
    QV_AT(0x00637A) SET_DW(0, qv_add<uint16_t>(c, 1, DW(0)));                                        /*~ addq.w #1,d0 */
    QV_AT(0x00637C) qv_wr<uint16_t>(rt, 0x902004, qv_move<uint16_t>(c, DW(0)));                      /*~ move.w d0,$902004.l */
    QV_AT(0x006382) qv_cmp<uint16_t>(c, 60, DW(0));                                                  /*~ cmpi.w #60,d0 */
    QV_AT(0x006386) QV_BCC(qv_cond(c, QV_CC_PL), 0x006386, 0x006394);                                /*~ bpl.w $006394 */
    QV_AT(0x00638A) qv_move_at<uint16_t>(rt, 0x902002, 0xFFFF);                                      /*~ move.w #0xFFFF,$902002.l */
    QV_AT(0x006392) QV_RTS(0x006392);                                                                // rts
    QV_AT(0x006394) SET_D(0, qv_moveq(c, 0));                                                        /*~ moveq #0,d0 */
    QV_AT(0x006396) qv_wr<uint16_t>(rt, 0x902002, qv_move<uint16_t>(c, DW(0)));                      /*~ move.w d0,$902002.l */
    QV_AT(0x00639C) qv_wr<uint16_t>(rt, 0x902004, qv_move<uint16_t>(c, DW(0)));                      /*~ move.w d0,$902004.l */
    QV_AT(0x0063A2) qv_wr<uint16_t>(rt, 0x902016, qv_move<uint16_t>(c, DW(0)));                      /*~ move.w d0,$902016.l */
    QV_AT(0x0063A8) qv_move_at<uint16_t>(rt, 0x900000, 2);                                           /*~ move.w #2,$900000.l */
    QV_AT(0x0063B0) qv_move_at<uint16_t>(rt, 0x900002, 11);                                          /*~ move.w #11,$900002.l */
    QV_AT(0x0063B8) qv_move_at<uint16_t>(rt, 0x101200, 4);                                           /*~ move.w #4,$101200.l */
    QV_AT(0x0063C0) QV_RTS(0x0063C0);                                                                // rts
    QV_END(master_screen_s11_b)
}

template <const twin_desc& K>
uint32_t master_screen_crossing_twin(uint32_t pc) {
    QV_BEGIN(qvm_rt, K.entry)
    QV_ATL(K.entry + 0, l0) qv_clr_at<uint16_t>(rt, 0x901EC0);                                       /*~ clr.w $901EC0.l */
    QV_ATL(K.entry + 6, l6) qv_move_at<uint16_t>(rt, 0x101210, K.nop_arg);                           /*~ move.w #<135/134>,$101210.l */
    QV_ATL(K.entry + 14, l14) qv_move_at<uint16_t>(rt, 0x101212, 1);                                 /*~ move.w #1,$101212.l */
    QV_ATL(K.entry + 22, l22) QV_JSR(K.entry + 22, K.entry + 28, 0x0052E8);                          /*~ jsr $0052E8.l */
    QV_ATL(K.entry + 28, l28) QV_JSR(K.entry + 28, K.entry + 34, K.bit_test);                        /*~ jsr <link bit-0 test>.l */
    QV_ATL(K.entry + 34, l34) qv_addi_at<uint16_t>(rt, 1, 0x902004);                                 /*~ addq.w #1,$902004.l */
    QV_ATL(K.entry + 40, l40) qv_cmpi_at<uint16_t>(rt, 60, 0x902004);                                /*~ cmpi.w #60,$902004.l */
    QV_ATL(K.entry + 48, l48) QV_BCCL(qv_cond(c, QV_CC_PL), K.entry + 48, K.entry + 118, l118);      /*~ bpl.w +118 */
    QV_ATL(K.entry + 52, l52) qv_move_at<uint16_t>(rt, 0x900000, 2);                                 /*~ move.w #2,$900000.l */
    QV_ATL(K.entry + 60, l60) qv_move_at<uint16_t>(rt, 0x900002, K.sub);                             /*~ move.w #<7/9>,$900002.l */
    QV_ATL(K.entry + 68, l68) qv_cmpi_at<uint16_t>(rt, 30, 0x902004);                                /*~ cmpi.w #30,$902004.l */
    QV_ATL(K.entry + 76, l76) QV_BCCL(qv_cond(c, QV_CC_MI), K.entry + 76, K.entry + 96, l96);        /*~ bmi.w +96 */
    QV_ATL(K.entry + 80, l80) qv_move_at<uint16_t>(rt, 0x900000, 2);                                 /*~ move.w #2,$900000.l */
    QV_ATL(K.entry + 88, l88) qv_move_at<uint16_t>(rt, 0x900002, 8);                                 /*~ move.w #8,$900002.l */
    QV_ATL(K.entry + 96, l96) qv_move_at<uint16_t>(rt, 0x902002, 0xFFFF);                            /*~ move.w #0xFFFF,$902002.l */
    QV_ATL(K.entry + 104, l104) qv_clr_at<uint16_t>(rt, 0x900226);                                   /*~ clr.w $900226.l */
    QV_ATL(K.entry + 110, l110) QV_JSR(K.entry + 110, K.entry + 116, 0x0081E2);                      /*~ jsr $0081E2.l */
    QV_ATL(K.entry + 116, l116) QV_RTS(K.entry + 116);                                               // rts
    QV_ATL(K.entry + 118, l118) QV_JSR(K.entry + 118, K.entry + 124, 0x007CCA);                      /*~ jsr $007CCA.l */
    QV_ATL(K.entry + 124, l124) qv_clr_at<uint16_t>(rt, 0x902102);                                   /*~ clr.w $902102.l */
    QV_ATL(K.entry + 130, l130) qv_clr_at<uint16_t>(rt, 0x902100);                                   /*~ clr.w $902100.l */
    QV_ATL(K.entry + 136, l136) qv_clr_at<uint16_t>(rt, 0x902002);                                   /*~ clr.w $902002.l */
    QV_ATL(K.entry + 142, l142) qv_clr_at<uint16_t>(rt, 0x901E92);                                   /*~ clr.w $901E92.l */
    QV_ATL(K.entry + 148, l148) qv_clr_at<uint16_t>(rt, 0x101214);                                   /*~ clr.w $101214.l */
    QV_ATL(K.entry + 154, l154) qv_clr_at<uint16_t>(rt, 0x101216);                                   /*~ clr.w $101216.l */
    QV_ATL(K.entry + 160, l160) qv_clr_at<uint16_t>(rt, 0x101218);                                   /*~ clr.w $101218.l */
    QV_ATL(K.entry + 166, l166) qv_clr_at<uint16_t>(rt, 0x902004);                                   /*~ clr.w $902004.l */
    QV_ATL(K.entry + 172, l172) qv_clr_at<uint16_t>(rt, 0x902008);                                   /*~ clr.w $902008.l */
    QV_ATL(K.entry + 178, l178) qv_move_at<uint16_t>(rt, 0x902006, 20);                              /*~ move.w #20,$902006.l */
    QV_ATL(K.entry + 186, l186) qv_move_at<uint16_t>(rt, 0x101200, 12);                              /*~ move.w #12,$101200.l */
    QV_ATL(K.entry + 194, l194) QV_RTS(K.entry + 194);                                               // rts
    QV_END((master_screen_crossing_twin<K>))
}

uint32_t master_screen_s4_c(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x007BC0)
    QV_AT(0x007BC0) qv_move_at<uint16_t>(rt, 0x900000, 2);                                           /*~ move.w #2,$900000.l */
    QV_AT(0x007BC8) qv_move_at<uint16_t>(rt, 0x900002, 4);                                           /*~ move.w #4,$900002.l */
    QV_AT(0x007BD0) qv_tst_at<uint16_t>(rt, 0x10C1C0);                                               /*~ tst.w $10C1C0.l */
    QV_AT(0x007BD6) QV_BCC(qv_cond(c, QV_CC_NE), 0x007BD6, 0x007C28);                                /*~ bne.w $007C28 */
    QV_AT(0x007BDA) qv_clr_at<uint16_t>(rt, 0x901EC0);                                               /*~ clr.w $901EC0.l */
    QV_AT(0x007BE0) qv_addi_at<uint16_t>(rt, 1, 0x902004);                                           /*~ addq.w #1,$902004.l */
    QV_AT(0x007BE6) qv_cmpi_at<uint16_t>(rt, 120, 0x902004);                                         /*~ cmpi.w #120,$902004.l */
    QV_AT(0x007BEE) QV_BCC(qv_cond(c, QV_CC_MI), 0x007BEE, 0x007C12);                                /*~ bmi.w $007C12 */
    QV_AT(0x007BF2) QV_JSR(0x007BF2, 0x007BF8, 0x008290);                                            /*~ jsr $008290.l */
    QV_AT(0x007BF8) SET_DW(0, qv_load_at<uint16_t>(rt, 0x100A12));                                   /*~ move.w $100A12.l,d0 */
    QV_AT(0x007BFE) SET_DW(0, qv_and<uint16_t>(c, 0x30, DW(0)));                                     /*~ andi.w #$30,d0 */
    QV_AT(0x007C02) QV_BCC(qv_cond(c, QV_CC_NE), 0x007C02, 0x007C28);                                /*~ bne.w $007C28 */
    QV_AT(0x007C06) qv_clr_at<uint16_t>(rt, 0x10C1BE);                                               /*~ clr.w $10C1BE.l */
    QV_AT(0x007C0C) qv_clr_at<uint16_t>(rt, 0x10C1C0);                                               /*~ clr.w $10C1C0.l */
    QV_AT(0x007C12) qv_cmpi_at<uint16_t>(rt, 240, 0x902004);                                         /*~ cmpi.w #240,$902004.l */
    QV_AT(0x007C1A) QV_BCC(qv_cond(c, QV_CC_PL), 0x007C1A, 0x007C28);                                /*~ bpl.w $007C28 */
    QV_AT(0x007C1E) qv_move_at<uint16_t>(rt, 0x902002, 0xFFFF);                                      /*~ move.w #0xFFFF,$902002.l */
    QV_AT(0x007C26) QV_RTS(0x007C26);                                                                // rts
    QV_AT(0x007C28) qv_move_at<uint16_t>(rt, 0x10C1C0, 0xFFFF);                                      /*~ move.w #0xFFFF,$10C1C0.l */
    QV_AT(0x007C30) QV_JSR(0x007C30, 0x007C36, 0x0081E2);                                            /*~ jsr $0081E2.l */
    QV_AT(0x007C36) qv_move_at<uint16_t>(rt, 0x900000, 2);                                           /*~ move.w #2,$900000.l */
    QV_AT(0x007C3E) qv_move_at<uint16_t>(rt, 0x900002, 4);                                           /*~ move.w #4,$900002.l */
    QV_AT(0x007C46) qv_cmpi_at<uint16_t>(rt, 30, 0x10C1BE);                                          /*~ cmpi.w #30,$10C1BE.l */
    QV_AT(0x007C4E) QV_BCC(qv_cond(c, QV_CC_MI), 0x007C4E, 0x007C62);                                /*~ bmi.w $007C62 */
    QV_AT(0x007C52) qv_move_at<uint16_t>(rt, 0x900000, 2);                                           /*~ move.w #2,$900000.l */
    QV_AT(0x007C5A) qv_move_at<uint16_t>(rt, 0x900002, 8);                                           /*~ move.w #8,$900002.l */
    QV_AT(0x007C62) qv_cmpi_at<uint16_t>(rt, 60, 0x10C1BE);                                          /*~ cmpi.w #60,$10C1BE.l */
    QV_AT(0x007C6A) QV_BCC(qv_cond(c, QV_CC_PL), 0x007C6A, 0x007C76);                                /*~ bpl.w $007C76 */
    QV_AT(0x007C6E) qv_addi_at<uint16_t>(rt, 1, 0x10C1BE);                                           /*~ addq.w #1,$10C1BE.l */
    QV_AT(0x007C74) QV_RTS(0x007C74);                                                                // rts
    QV_AT(0x007C76) qv_clr_at<uint16_t>(rt, 0x902102);                                               /*~ clr.w $902102.l */
    QV_AT(0x007C7C) qv_clr_at<uint16_t>(rt, 0x902100);                                               /*~ clr.w $902100.l */
    QV_AT(0x007C82) qv_clr_at<uint16_t>(rt, 0x902002);                                               /*~ clr.w $902002.l */
    QV_AT(0x007C88) qv_clr_at<uint16_t>(rt, 0x901E92);                                               /*~ clr.w $901E92.l */
    QV_AT(0x007C8E) qv_clr_at<uint16_t>(rt, 0x101214);                                               /*~ clr.w $101214.l */
    QV_AT(0x007C94) qv_clr_at<uint16_t>(rt, 0x101216);                                               /*~ clr.w $101216.l */
    QV_AT(0x007C9A) qv_clr_at<uint16_t>(rt, 0x101218);                                               /*~ clr.w $101218.l */
    QV_AT(0x007CA0) qv_clr_at<uint16_t>(rt, 0x902004);                                               /*~ clr.w $902004.l */
    QV_AT(0x007CA6) qv_clr_at<uint16_t>(rt, 0x900226);                                               /*~ clr.w $900226.l */
    QV_AT(0x007CAC) qv_clr_at<uint16_t>(rt, 0x902008);                                               /*~ clr.w $902008.l */
    QV_AT(0x007CB2) qv_move_at<uint16_t>(rt, 0x902006, 20);                                          /*~ move.w #20,$902006.l */
    QV_AT(0x007CBA) QV_JSR(0x007CBA, 0x007CC0, 0x007CCA);                                            /*~ jsr $007CCA.l */
    QV_AT(0x007CC0) qv_move_at<uint16_t>(rt, 0x101200, 17);                                          /*~ move.w #17,$101200.l */
    QV_AT(0x007CC8) QV_RTS(0x007CC8);                                                                // rts
    QV_END(master_screen_s4_c)
}

uint32_t master_carousel_load(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x007CCA)
    QV_AT(0x007CCA) SET_A(0, 0x10C0B8);                                                              /*~ lea $10C0B8.l,a0 */
    QV_AT(0x007CD0) SET_A(1, 0x007D00);                                                              /*~ lea $007D00.l,a1 */
    QV_AT(0x007CD6) SET_D(7, qv_clr<uint32_t>(c));                                                   /*~ clr.l d7 */
    QV_AT(0x007CD8) SET_DW(7, qv_move<uint16_t>(c, 5));                                              /*~ move.w #5,d7 */
    QV_AT(0x007CDC) qv_wr<uint16_t>(rt, A(0), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1)))); SET_A(1, A(1) + 2); /*~ move.w (a1)+,(a0) */
    QV_AT(0x007CDE) qv_wr<uint16_t>(rt, A(0) + 2, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1)))); SET_A(1, A(1) + 2); /*~ move.w (a1)+,2(a0) */
    QV_AT(0x007CE2) qv_wr<uint16_t>(rt, A(0) + 4, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1)))); SET_A(1, A(1) + 2); /*~ move.w (a1)+,4(a0) */
    QV_AT(0x007CE6) qv_wr<uint16_t>(rt, A(0) + 6, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1)))); SET_A(1, A(1) + 2); /*~ move.w (a1)+,6(a0) */
    QV_AT(0x007CEA) qv_wr<uint16_t>(rt, A(0) + 8, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1)))); SET_A(1, A(1) + 2); /*~ move.w (a1)+,8(a0) */
    QV_AT(0x007CEE) qv_wr<uint16_t>(rt, A(0) + 10, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1)))); SET_A(1, A(1) + 2); /*~ move.w (a1)+,10(a0) */
    QV_AT(0x007CF2) qv_wr<uint16_t>(rt, A(0) + 12, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1)))); SET_A(1, A(1) + 2); /*~ move.w (a1)+,12(a0) */
    QV_AT(0x007CF6) SET_A(0, A(0) + 32);                                                             /*~ lea 32(a0),a0 */
    QV_AT(0x007CFA) QV_DBCC(QV_CC_F, 7, 0x007CFA, 0x007CDC);                                         /*~ dbf d7,$007CDC */
    QV_AT(0x007CFE) QV_RTS(0x007CFE);                                                                // rts
    QV_END(master_carousel_load)
}

uint32_t master_screen_s8_d(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x007D54)
    QV_AT(0x007D54) qv_move_at<uint16_t>(rt, 0x900000, 2);                                           /*~ move.w #2,$900000.l */
    QV_AT(0x007D5C) qv_move_at<uint16_t>(rt, 0x900002, 8);                                           /*~ move.w #8,$900002.l */
    QV_AT(0x007D64) qv_move_at<uint16_t>(rt, 0x901EC0, 0);                                           /*~ move.w #0,$901EC0.l */
    QV_AT(0x007D6C) qv_tst_at<uint16_t>(rt, 0x902004);                                               /*~ tst.w $902004.l */
    QV_AT(0x007D72) QV_BCC(qv_cond(c, QV_CC_NE), 0x007D72, 0x007D84);                                /*~ bne.w $007D84 */
    QV_AT(0x007D76) qv_move_at<uint16_t>(rt, 0x90028C, 1);                                           /*~ move.w #1,$90028C.l */
    QV_AT(0x007D7E) qv_clr_at<uint16_t>(rt, 0x900288);                                               /*~ clr.w $900288.l */
    QV_AT(0x007D84) qv_move_at<uint16_t>(rt, 0x901E92, 0xFFFF);                                      /*~ move.w #0xFFFF,$901E92.l */
    QV_AT(0x007D8C) qv_addi_at<uint16_t>(rt, 1, 0x902004);                                           /*~ addq.w #1,$902004.l */
    QV_AT(0x007D92) qv_cmpi_at<uint16_t>(rt, 120, 0x902004);                                         /*~ cmpi.w #120,$902004.l */
    QV_AT(0x007D9A) QV_BCC(qv_cond(c, QV_CC_PL), 0x007D9A, 0x007DAC);                                /*~ bpl.w $007DAC */
    QV_AT(0x007D9E) qv_move_at<uint16_t>(rt, 0x902002, 0xFFFF);                                      /*~ move.w #0xFFFF,$902002.l */
    QV_AT(0x007DA6) QV_JSR(0x007DA6, 0x007DAA, 0x007142);                                            /*~ bsr.w $007142 */
    QV_AT(0x007DAA) QV_RTS(0x007DAA);                                                                // rts
    QV_AT(0x007DAC) qv_clr_at<uint16_t>(rt, 0x902002);                                               /*~ clr.w $902002.l */
    QV_AT(0x007DB2) qv_clr_at<uint16_t>(rt, 0x902004);                                               /*~ clr.w $902004.l */
    QV_AT(0x007DB8) qv_clr_at<uint16_t>(rt, 0x900226);                                               /*~ clr.w $900226.l */
    QV_AT(0x007DBE) qv_clr_at<uint16_t>(rt, 0x901E92);                                               /*~ clr.w $901E92.l */
    QV_AT(0x007DC4) qv_move_at<uint16_t>(rt, 0x900000, 2);                                           /*~ move.w #2,$900000.l */
    QV_AT(0x007DCC) qv_move_at<uint16_t>(rt, 0x900002, 11);                                          /*~ move.w #11,$900002.l */
    QV_AT(0x007DD4) qv_move_at<uint16_t>(rt, 0x101200, 10);                                          /*~ move.w #10,$101200.l */
    QV_AT(0x007DDC) QV_JSR(0x007DDC, 0x007DE0, 0x007142);                                            /*~ bsr.w $007142 */
    QV_AT(0x007DE0) QV_RTS(0x007DE0);                                                                // rts
    QV_END(master_screen_s8_d)
}

// The link bit-0 tests (0x0064F2, 0x008006): Z set when bit 0 of 0x900221
// is clear; the branch goes on to the rts either way.
template <uint32_t E>
uint32_t master_link_bit0_test(uint32_t pc) {
    QV_BEGIN(qvm_rt, E)
    QV_ATL(E, l0) qv_btst_at(rt, 0, 0x900221);                                     /*~ btst #0,$900221.l */
    QV_ATL(E + 8, l8) QV_BCCL(qv_cond(c, QV_CC_EQ), E + 8, E + 12, l12);            /*~ beq.w +12 */
    QV_ATL(E + 12, l12) QV_RTS(E + 12);                                             // rts
    QV_END((master_link_bit0_test<E>))
}

uint32_t master_screen_s10_b(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x008088)
    QV_AT(0x008088) qv_move_at<uint16_t>(rt, 0x901EC0, 0);                                           /*~ move.w #0,$901EC0.l */
    QV_AT(0x008090) SET_DW(0, qv_load_at<uint16_t>(rt, 0x902004));                                   /*~ move.w $902004.l,d0 */
    QV_AT(0x008096) SET_DW(0, qv_add<uint16_t>(c, 1, DW(0)));                                        /*~ addq.w #1,d0 */
    QV_AT(0x008098) qv_wr<uint16_t>(rt, 0x902004, qv_move<uint16_t>(c, DW(0)));                      /*~ move.w d0,$902004.l */
    QV_AT(0x00809E) qv_cmpi_at<uint16_t>(rt, 60, 0x902004);                                          /*~ cmpi.w #60,$902004.l */
    QV_AT(0x0080A6) QV_BCC(qv_cond(c, QV_CC_PL), 0x0080A6, 0x00814E);                                /*~ bpl.w $00814E */
    QV_AT(0x0080AA) qv_move_at<uint16_t>(rt, 0x900000, 2);                                           /*~ move.w #2,$900000.l */
    QV_AT(0x0080B2) qv_move_at<uint16_t>(rt, 0x900002, 10);                                          /*~ move.w #10,$900002.l */
    QV_AT(0x0080BA) qv_cmp<uint16_t>(c, 30, DW(0));                                                  /*~ cmpi.w #30,d0 */
    QV_AT(0x0080BE) QV_BCC(qv_cond(c, QV_CC_PL), 0x0080BE, 0x0080CC);                                /*~ bpl.w $0080CC */
    QV_AT(0x0080C2) QV_JSR(0x0080C2, 0x0080C8, 0x0081CE);                                            /*~ jsr $0081CE.l */
    QV_AT(0x0080C8) QV_GOTO(0x0080C8, 0x008138);                                                     /*~ bra.w $008138 */
    QV_AT(0x0080CC) SET_DW(0, qv_load_at<uint16_t>(rt, 0x902016));                                   /*~ move.w $902016.l,d0 */
    QV_AT(0x0080D2) SET_DW(0, option_index(c, DW(0)));  /*~ andi.w #$F,d0 (mended: above 2, the third pair) */
    QV_AT(0x0080D6) SET_D(0, qv_ext_l(c, D(0)));                                                     /*~ ext.l d0 */
    QV_AT(0x0080D8) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                                    /*~ add.w d0,d0 */
    QV_AT(0x0080DA) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                                    /*~ add.w d0,d0 */
    QV_AT(0x0080DC) SET_A(0, 0x0081C2);                                                              /*~ lea $0081C2.l,a0 */
    QV_AT(0x0080E2) SET_A(0, A(0) + qv_sx16(DW(0)));                                                 /*~ adda.w d0,a0 */
    QV_AT(0x0080E4) qv_wr<uint16_t>(rt, 0x900000, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0)))); SET_A(0, A(0) + 2); /*~ move.w (a0)+,$900000.l */
    QV_AT(0x0080EA) qv_wr<uint16_t>(rt, 0x900002, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0)))); /*~ move.w (a0),$900002.l */
    QV_AT(0x0080F0) SET_A(0, 0x0081B6);                                                              /*~ lea $0081B6.l,a0 */
    QV_AT(0x0080F6) SET_A(0, A(0) + qv_sx16(DW(0)));                                                 /*~ adda.w d0,a0 */
    QV_AT(0x0080F8) qv_wr<uint16_t>(rt, 0x902000, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0) + 2))); /*~ move.w 2(a0),$902000.l */
    QV_AT(0x008100) qv_clr_at<uint16_t>(rt, 0x902008);                                               /*~ clr.w $902008.l */
    QV_AT(0x008106) qv_clr_at<uint16_t>(rt, 0x901C2A);                                               /*~ clr.w $901C2A.l */
    QV_AT(0x00810C) qv_clr_at<uint16_t>(rt, 0x901C2C);                                               /*~ clr.w $901C2C.l */
    QV_AT(0x008112) qv_clr_at<uint16_t>(rt, 0x901C2E);                                               /*~ clr.w $901C2E.l */
    QV_AT(0x008118) qv_clr_at<uint16_t>(rt, 0x901C30);                                               /*~ clr.w $901C30.l */
    QV_AT(0x00811E) qv_clr_at<uint16_t>(rt, 0x901C32);                                               /*~ clr.w $901C32.l */
    QV_AT(0x008124) qv_clr_at<uint16_t>(rt, 0x901C2E);                                               /*~ clr.w $901C2E.l */
    QV_AT(0x00812A) qv_clr_at<uint16_t>(rt, 0x901C30);                                               /*~ clr.w $901C30.l */
    QV_AT(0x008130) qv_move_at<uint16_t>(rt, 0x902006, 20);                                          /*~ move.w #20,$902006.l */
    QV_AT(0x008138) qv_move_at<uint16_t>(rt, 0x902002, 0xFFFF);                                      /*~ move.w #0xFFFF,$902002.l */
    QV_AT(0x008140) qv_clr_at<uint16_t>(rt, 0x900226);                                               /*~ clr.w $900226.l */
    QV_AT(0x008146) QV_JSR(0x008146, 0x00814C, 0x0081FA);                                            /*~ jsr $0081FA.l */
    QV_AT(0x00814C) QV_RTS(0x00814C);                                                                // rts
    QV_AT(0x00814E) SET_DW(0, qv_load_at<uint16_t>(rt, 0x902016));                                   /*~ move.w $902016.l,d0 */
    QV_AT(0x008154) SET_DW(0, option_index(c, DW(0)));  /*~ andi.w #$F,d0 (mended: above 2, the third pair) */
    QV_AT(0x008158) SET_D(0, qv_ext_l(c, D(0)));                                                     /*~ ext.l d0 */
    QV_AT(0x00815A) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                                    /*~ add.w d0,d0 */
    QV_AT(0x00815C) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                                    /*~ add.w d0,d0 */
    QV_AT(0x00815E) SET_A(0, 0x0081B6);                                                              /*~ lea $0081B6.l,a0 */
    QV_AT(0x008164) SET_A(0, A(0) + qv_sx16(DW(0)));                                                 /*~ adda.w d0,a0 */
    QV_AT(0x008166) qv_wr<uint16_t>(rt, 0x101200, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0)))); SET_A(0, A(0) + 2); /*~ move.w (a0)+,$101200.l */
    QV_AT(0x00816C) qv_wr<uint16_t>(rt, 0x902000, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0)))); /*~ move.w (a0),$902000.l */
    QV_AT(0x008172) qv_move_at<uint32_t>(rt, 0x900224, 0);                                           /*~ move.l #0,$900224.l */
    QV_AT(0x00817C) qv_clr_at<uint16_t>(rt, 0x902002);                                               /*~ clr.w $902002.l */
    QV_AT(0x008182) qv_clr_at<uint16_t>(rt, 0x902004);                                               /*~ clr.w $902004.l */
    QV_AT(0x008188) qv_clr_at<uint16_t>(rt, 0x902008);                                               /*~ clr.w $902008.l */
    QV_AT(0x00818E) qv_clr_at<uint16_t>(rt, 0x901C2A);                                               /*~ clr.w $901C2A.l */
    QV_AT(0x008194) qv_clr_at<uint16_t>(rt, 0x901C2C);                                               /*~ clr.w $901C2C.l */
    QV_AT(0x00819A) qv_clr_at<uint16_t>(rt, 0x901C2E);                                               /*~ clr.w $901C2E.l */
    QV_AT(0x0081A0) qv_clr_at<uint16_t>(rt, 0x901C30);                                               /*~ clr.w $901C30.l */
    QV_AT(0x0081A6) qv_clr_at<uint16_t>(rt, 0x901C32);                                               /*~ clr.w $901C32.l */
    QV_AT(0x0081AC) qv_move_at<uint16_t>(rt, 0x902006, 20);                                          /*~ move.w #20,$902006.l */
    QV_AT(0x0081B4) QV_RTS(0x0081B4);                                                                // rts
    QV_END(master_screen_s10_b)
}

uint32_t master_fe_crossing_pair_b(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x0081E2)
    QV_AT(0x0081E2) qv_move_at<uint16_t>(rt, 0x10C1FC, 186);                                         /*~ move.w #186,$10C1FC.l */
    QV_AT(0x0081EA) QV_JMP(0x0081EA, 0x008202);                                                      /*~ bra.w $008202 */
    QV_END(master_fe_crossing_pair_b)
}

uint32_t master_fe_crossing_pair(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x0081FA)
    QV_AT(0x0081FA) qv_move_at<uint16_t>(rt, 0x10C1FC, 188);                                         /*~ move.w #188,$10C1FC.l */
    QV_AT(0x008202) qv_cmpi_at<uint16_t>(rt, 2, 0x902004);                                           /*~ cmpi.w #2,$902004.l */
    QV_AT(0x00820A) QV_JMP_CC(qv_cond(c, QV_CC_MI), 0x00820A, 0x008290);                             /*~ bmi.w $008290 */
    QV_AT(0x00820E) qv_copy_at<uint32_t>(rt, 0x10C1EC, 0x10C1D6);                                    /*~ move.l $10C1EC.l,$10C1D6.l */
    QV_AT(0x008218) qv_addi_at<uint32_t>(rt, 0x00080000, 0x10C1D6);                                  /*~ addi.l #$00080000,$10C1D6.l */
    QV_AT(0x008222) qv_copy_at<uint32_t>(rt, 0x10C1F0, 0x10C1DA);                                    /*~ move.l $10C1F0.l,$10C1DA.l */
    QV_AT(0x00822C) qv_addi_at<uint32_t>(rt, 0x00080000, 0x10C1DA);                                  /*~ addi.l #$00080000,$10C1DA.l */
    QV_AT(0x008236) QV_JSR(0x008236, 0x00823A, 0x0082BA);                                            /*~ bsr.w $0082BA */
    QV_AT(0x00823A) qv_copy_at<uint32_t>(rt, 0x10C1F4, 0x10C1D6);                                    /*~ move.l $10C1F4.l,$10C1D6.l */
    QV_AT(0x008244) qv_addi_at<uint32_t>(rt, 0x00080000, 0x10C1D6);                                  /*~ addi.l #$00080000,$10C1D6.l */
    QV_AT(0x00824E) qv_copy_at<uint32_t>(rt, 0x10C1F8, 0x10C1DA);                                    /*~ move.l $10C1F8.l,$10C1DA.l */
    QV_AT(0x008258) qv_addi_at<uint32_t>(rt, 0x00080000, 0x10C1DA);                                  /*~ addi.l #$00080000,$10C1DA.l */
    QV_AT(0x008262) QV_JSR(0x008262, 0x008266, 0x0082BA);                                            /*~ bsr.w $0082BA */
    QV_AT(0x008266) qv_addi_at<uint32_t>(rt, 0x001362D4, 0x10C1EC);                                  /*~ addi.l #$001362D4,$10C1EC.l */
    QV_AT(0x008270) qv_addi_at<uint32_t>(rt, 0x000E2604, 0x10C1F0);                                  /*~ addi.l #$000E2604,$10C1F0.l */
    QV_AT(0x00827A) qv_subi_at<uint32_t>(rt, 0x001362D4, 0x10C1F4);                                  /*~ subi.l #$001362D4,$10C1F4.l */
    QV_AT(0x008284) qv_subi_at<uint32_t>(rt, 0x000E2604, 0x10C1F8);                                  /*~ subi.l #$000E2604,$10C1F8.l */
    QV_AT(0x00828E) QV_RTS(0x00828E);                                                                // rts
    QV_END(master_fe_crossing_pair)
}

uint32_t master_fe_crossing_reset(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x008290)
    QV_AT(0x008290) qv_move_at<uint32_t>(rt, 0x10C1EC, 0xFE0BE2EC);                                  /*~ move.l #$FE0BE2EC,$10C1EC.l */
    QV_AT(0x00829A) qv_move_at<uint32_t>(rt, 0x10C1F0, 0xFEA2923F);                                  /*~ move.l #$FEA2923F,$10C1F0.l */
    QV_AT(0x0082A4) qv_move_at<uint32_t>(rt, 0x10C1F4, 0x0234CF4C);                                  /*~ move.l #$0234CF4C,$10C1F4.l */
    QV_AT(0x0082AE) qv_move_at<uint32_t>(rt, 0x10C1F8, 0x01762877);                                  /*~ move.l #$01762877,$10C1F8.l */
    QV_AT(0x0082B8) QV_RTS(0x0082B8);                                                                // rts
    QV_END(master_fe_crossing_reset)
}

namespace {

const uint32_t master_screen_s11_b_cases[] = {
    0x006338, 0x00633E, 0x006340, 0x006344, 0x00634C, 0x006354, 0x00635A,
    0x006360, 0x006368, 0x00636E, 0x006374, 0x00637A, 0x00637C, 0x006382,
    0x006386, 0x00638A, 0x006392, 0x006394, 0x006396, 0x00639C, 0x0063A2,
    0x0063A8, 0x0063B0, 0x0063B8, 0x0063C0,
};
const uint32_t master_screen_s4_c_cases[] = {
    0x007BC0, 0x007BC8, 0x007BD0, 0x007BD6, 0x007BDA, 0x007BE0, 0x007BE6,
    0x007BEE, 0x007BF2, 0x007BF8, 0x007BFE, 0x007C02, 0x007C06, 0x007C0C,
    0x007C12, 0x007C1A, 0x007C1E, 0x007C26, 0x007C28, 0x007C30, 0x007C36,
    0x007C3E, 0x007C46, 0x007C4E, 0x007C52, 0x007C5A, 0x007C62, 0x007C6A,
    0x007C6E, 0x007C74, 0x007C76, 0x007C7C, 0x007C82, 0x007C88, 0x007C8E,
    0x007C94, 0x007C9A, 0x007CA0, 0x007CA6, 0x007CAC, 0x007CB2, 0x007CBA,
    0x007CC0, 0x007CC8,
};
const uint32_t master_carousel_load_cases[] = {
    0x007CCA, 0x007CD0, 0x007CD6, 0x007CD8, 0x007CDC, 0x007CDE, 0x007CE2,
    0x007CE6, 0x007CEA, 0x007CEE, 0x007CF2, 0x007CF6, 0x007CFA, 0x007CFE,
};
const uint32_t master_screen_s8_d_cases[] = {
    0x007D54, 0x007D5C, 0x007D64, 0x007D6C, 0x007D72, 0x007D76, 0x007D7E,
    0x007D84, 0x007D8C, 0x007D92, 0x007D9A, 0x007D9E, 0x007DA6, 0x007DAA,
    0x007DAC, 0x007DB2, 0x007DB8, 0x007DBE, 0x007DC4, 0x007DCC, 0x007DD4,
    0x007DDC, 0x007DE0,
};
template <uint32_t E>
constexpr uint32_t bit0_cases[] = {E, E + 8, E + 12};
const uint32_t master_screen_s10_b_cases[] = {
    0x008088, 0x008090, 0x008096, 0x008098, 0x00809E, 0x0080A6, 0x0080AA,
    0x0080B2, 0x0080BA, 0x0080BE, 0x0080C2, 0x0080C8, 0x0080CC, 0x0080D2,
    0x0080D6, 0x0080D8, 0x0080DA, 0x0080DC, 0x0080E2, 0x0080E4, 0x0080EA,
    0x0080F0, 0x0080F6, 0x0080F8, 0x008100, 0x008106, 0x00810C, 0x008112,
    0x008118, 0x00811E, 0x008124, 0x00812A, 0x008130, 0x008138, 0x008140,
    0x008146, 0x00814C, 0x00814E, 0x008154, 0x008158, 0x00815A, 0x00815C,
    0x00815E, 0x008164, 0x008166, 0x00816C, 0x008172, 0x00817C, 0x008182,
    0x008188, 0x00818E, 0x008194, 0x00819A, 0x0081A0, 0x0081A6, 0x0081AC,
    0x0081B4,
};
const uint32_t master_fe_crossing_pair_b_cases[] = {
    0x0081E2, 0x0081EA,
};
const uint32_t master_fe_crossing_pair_cases[] = {
    0x0081FA, 0x008202, 0x00820A, 0x00820E, 0x008218, 0x008222, 0x00822C,
    0x008236, 0x00823A, 0x008244, 0x00824E, 0x008258, 0x008262, 0x008266,
    0x008270, 0x00827A, 0x008284, 0x00828E,
};
const uint32_t master_fe_crossing_reset_cases[] = {
    0x008290, 0x00829A, 0x0082A4, 0x0082AE, 0x0082B8,
};
template <const twin_desc& K>
constexpr uint32_t twin_cases[] = {
    K.entry + 0, K.entry + 6, K.entry + 14, K.entry + 22, K.entry + 28, K.entry + 34, K.entry + 40,
    K.entry + 48, K.entry + 52, K.entry + 60, K.entry + 68, K.entry + 76, K.entry + 80, K.entry + 88,
    K.entry + 96, K.entry + 104, K.entry + 110, K.entry + 116, K.entry + 118, K.entry + 124, K.entry + 130,
    K.entry + 136, K.entry + 142, K.entry + 148, K.entry + 154, K.entry + 160, K.entry + 166, K.entry + 172,
    K.entry + 178, K.entry + 186, K.entry + 194,
};

#define FE_FN2(name, entry, last, n) {#name, entry, last, n, name, name##_cases, std::size(name##_cases)}

}  // namespace

extern const qv_fn_desc master_fe_screens_second_fns[] = {
    FE_FN2(master_screen_s11_b, 0x006338, 0x0063C0, 25),
    {"master_screen_s7_b", 0x00642E, 0x0064F0, 31, master_screen_crossing_twin<s7_b>, twin_cases<s7_b>, 31},
    {"master_link_lead_test", 0x0064F2, 0x0064FE, 3, master_link_bit0_test<0x0064F2>, bit0_cases<0x0064F2>, 3},
    FE_FN2(master_screen_s4_c, 0x007BC0, 0x007CC8, 44),
    FE_FN2(master_carousel_load, 0x007CCA, 0x007CFE, 14),
    FE_FN2(master_screen_s8_d, 0x007D54, 0x007DE0, 23),
    {"master_screen_s8_c", 0x007F42, 0x008004, 31, master_screen_crossing_twin<s8_c>, twin_cases<s8_c>, 31},
    {"master_link_bit0_test_b", 0x008006, 0x008012, 3, master_link_bit0_test<0x008006>, bit0_cases<0x008006>, 3},
    FE_FN2(master_screen_s10_b, 0x008088, 0x0081B4, 57),
    FE_FN2(master_fe_crossing_pair_b, 0x0081E2, 0x0081EA, 2),
    FE_FN2(master_fe_crossing_pair, 0x0081FA, 0x00828E, 18),
    FE_FN2(master_fe_crossing_reset, 0x008290, 0x0082B8, 5),
};
extern const uint32_t master_fe_screens_second_fns_n = std::size(master_fe_screens_second_fns);
