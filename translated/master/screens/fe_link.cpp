// The link hand-shake screens and the routine that prepares the front-end
// words for the choice screens.
//
// master_screen_s16 (hand-shake): compares this cabinet's link flags
// (slave_link_flags, byte 0x900221) with the other cabinet's word 0x900106
// and decides which cabinet makes the front-end choices: with no link
// (0x900208 = 0) screen 5; while the other shows neither bit 7 nor bit 3,
// screen 2 in the fourth frame; when it shows bit 3, a cabinet with its own
// bit 6 chooses (screen 16, bit 0 set), one whose peer shows bit 6 or bit 0
// follows (screen 24), else cabinet 1 chooses and cabinet 0 follows. While
// the other shows bit 7 and both record fields +62 and +64 are set, it shows
// picture 16 with the yes/no selection (master_screen_s16_select, elsewhere)
// until a decision takes it to picture 18 or to screen 5.
//
// master_screen_s12 (waiting screen): pictures 13, 12 and 15, the mailbox
// every frame, the coin frames; hands over to screen 1 (the other cabinet
// without link bit 3) or 24 (with it) after master_fe_words_init; after a game
// end with the continue word set it shows picture 15 and returns to screen 0.
//
// master_fe_words_init clears the front-end display and selection words and
// loads the two time limits from master_time_limit_table (ROM 0x00561C,
// indexed by the low three bits of the settings words 0x9002AE and 0x9002B0).
#include <iterator>

#include "cpu68k/exec68k.h"
#include "cpu68k/qv_kit.h"

namespace {

constexpr uint32_t slave_cmd = 0x900000, slave_subcmd = 0x900002;
constexpr uint32_t link_flags = 0x900221, link_out2 = 0x900222;
constexpr uint32_t fe_screen = 0x101200, fe_frames = 0x902004, fe_seconds = 0x902006, fe_tick = 0x902008;
constexpr uint32_t game_end = 0x101980, continue_word = 0x101982, decision = 0x101984;
constexpr uint32_t screen_nop = 0x0052E8, words_init = 0x005562;

inline void bset_flag(qv_rt& rt, uint32_t bit) {
    qv_wr<uint8_t>(rt, link_flags, qv_bset<uint8_t>(*rt.cpu, qv_rd<uint8_t>(rt, link_flags), bit));
}
inline void bclr_flag(qv_rt& rt, uint32_t bit) {
    qv_wr<uint8_t>(rt, link_flags, qv_bclr<uint8_t>(*rt.cpu, qv_rd<uint8_t>(rt, link_flags), bit));
}

}  // namespace

uint32_t master_screen_s16(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x004E46)
    // step: the nop call and sound 3 at the start
    QV_AT(0x004E46) qv_tst_at<uint16_t>(rt, game_end);                                   /*~ tst.w $101980.l */
    QV_AT(0x004E4C) QV_BCC(qv_cond(c, QV_CC_NE), 0x004E4C, 0x004E56);                    /*~ bne.w $004E56 */
    QV_AT(0x004E50) QV_JSR(0x004E50, 0x004E56, screen_nop);                              /*~ jsr $0052E8.l */
    QV_AT(0x004E56) qv_tst_at<uint16_t>(rt, game_end);                                   /*~ tst.w $101980.l */
    QV_AT(0x004E5C) QV_BCC(qv_cond(c, QV_CC_NE), 0x004E5C, 0x004E78);                    /*~ bne.w $004E78 */
    QV_AT(0x004E60) qv_tst_at<uint16_t>(rt, fe_frames);                                  /*~ tst.w $902004.l */
    QV_AT(0x004E66) QV_BCC(qv_cond(c, QV_CC_NE), 0x004E66, 0x004E74);                    /*~ bne.w $004E74 */
    QV_AT(0x004E6A) qv_move_at<uint32_t>(rt, 0xA00420, 0x00030040);                      /*~ move.l #$00030040,$A00420.l */
    QV_AT(0x004E74) QV_GOTO(0x004E74, 0x004E8E);                                         /*~ bra.w $004E8E */
    QV_AT(0x004E78) qv_cmpi_at<uint16_t>(rt, 3, fe_frames);                              /*~ cmpi.w #3,$902004.l */
    QV_AT(0x004E80) QV_BCC(qv_cond(c, QV_CC_NE), 0x004E80, 0x004E8E);                    /*~ bne.w $004E8E */
    QV_AT(0x004E84) qv_move_at<uint32_t>(rt, 0xA00420, 0x00030040);                      /*~ move.l #$00030040,$A00420.l */
    // step: own flags
    QV_AT(0x004E8E) qv_move_at<uint16_t>(rt, 0x901EC0, 0xFFFF);                          /*~ move.w #$FFFF,$901EC0.l */
    QV_AT(0x004E96) bclr_flag(rt, 1);                                                    /*~ bclr #1,$900221.l */
    QV_AT(0x004E9E) bset_flag(rt, 3);                                                    /*~ bset #3,$900221.l */
    QV_AT(0x004EA6) qv_cmpi_at<uint16_t>(rt, 0, game_end);                               /*~ cmpi.w #0,$101980.l */
    QV_AT(0x004EAE) QV_BCC(qv_cond(c, QV_CC_EQ), 0x004EAE, 0x004EBA);                    /*~ beq.w $004EBA */
    QV_AT(0x004EB2) bset_flag(rt, 4);                                                    /*~ bset #4,$900221.l */
    // step: the other cabinet's flags
    QV_AT(0x004EBA) SET_DW(0, qv_load_at<uint16_t>(rt, 0x900106));                       /*~ move.w $900106.l,d0 */
    QV_AT(0x004EC0) qv_cmpi_at<uint16_t>(rt, 0, 0x900208);                               /*~ cmpi.w #0,$900208.l */
    QV_AT(0x004EC8) QV_BCC(qv_cond(c, QV_CC_EQ), 0x004EC8, 0x005004);                    /*~ beq.w $005004 */
    QV_AT(0x004ECC) qv_btst_at(rt, 7, 0x900107);                                         /*~ btst #7,$900107.l */
    QV_AT(0x004ED4) QV_BCC(qv_cond(c, QV_CC_NE), 0x004ED4, 0x004F24);                    /*~ bne.w $004F24 */
    QV_AT(0x004ED8) qv_btst_at(rt, 3, 0x900107);                                         /*~ btst #3,$900107.l */
    QV_AT(0x004EE0) QV_BCC(qv_cond(c, QV_CC_NE), 0x004EE0, 0x00502A);                    /*~ bne.w $00502A */
    // step: alone: screen 2 in the fourth frame
    QV_AT(0x004EE4) qv_addi_at<uint16_t>(rt, 1, fe_frames);                              /*~ addi.w #1,$902004.l */
    QV_AT(0x004EEC) qv_cmpi_at<uint16_t>(rt, 4, fe_frames);                              /*~ cmpi.w #4,$902004.l */
    QV_AT(0x004EF4) QV_BCC(qv_cond(c, QV_CC_PL), 0x004EF4, 0x004EFA);                    /*~ bpl.w $004EFA */
    QV_AT(0x004EF8) QV_RTS(0x004EF8);                                                    // rts
    QV_AT(0x004EFA) bset_flag(rt, 0);                                                    /*~ bset #0,$900221.l */
    QV_AT(0x004F02) bclr_flag(rt, 5);                                                    /*~ bclr #5,$900221.l */
    QV_AT(0x004F0A) qv_copy_at<uint16_t>(rt, 0x902020, fe_seconds);                      /*~ move.w $902020.l,$902006.l */
    QV_AT(0x004F14) qv_move_at<uint16_t>(rt, fe_screen, 2);                              /*~ move.w #2,$101200.l */
    QV_AT(0x004F1C) qv_clr_at<uint16_t>(rt, fe_frames);                                  /*~ clr.w $902004.l */
    QV_AT(0x004F22) QV_RTS(0x004F22);                                                    // rts
    // step: the other shows bit 7: the record fields +62 and +64
    QV_AT(0x004F24) SET_A(6, 0x904000);                                                  /*~ lea $904000.l,a6 */
    QV_AT(0x004F2A) SET_DW(7, qv_load_at<uint16_t>(rt, 0x900216));                       /*~ move.w $900216.l,d7 */
    QV_AT(0x004F30) qv_tst<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(6), 62, D(7), true))); /*~ tst.w 62(a6,d7.w) */
    QV_AT(0x004F34) QV_BCC(qv_cond(c, QV_CC_EQ), 0x004F34, 0x005004);                    /*~ beq.w $005004 */
    QV_AT(0x004F38) qv_tst<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(6), 64, D(7), true))); /*~ tst.w 64(a6,d7.w) */
    QV_AT(0x004F3C) QV_BCC(qv_cond(c, QV_CC_EQ), 0x004F3C, 0x005092);                    /*~ beq.w $005092 */
    // step: picture 16 with the yes/no selection
    QV_AT(0x004F40) QV_JSR(0x004F40, 0x004F46, 0x004FB4);                                /*~ jsr $004FB4.l */
    QV_AT(0x004F46) qv_clr_at<uint16_t>(rt, fe_frames);                                  /*~ clr.w $902004.l */
    QV_AT(0x004F4C) qv_clr_at<uint16_t>(rt, fe_tick);                                    /*~ clr.w $902008.l */
    QV_AT(0x004F52) qv_move_at<uint16_t>(rt, fe_seconds, 20);                            /*~ move.w #20,$902006.l */
    QV_AT(0x004F5A) qv_move_at<uint16_t>(rt, slave_cmd, 2);                              /*~ move.w #2,$900000.l */
    QV_AT(0x004F62) qv_move_at<uint16_t>(rt, slave_subcmd, 16);                          /*~ move.w #16,$900002.l */
    QV_AT(0x004F6A) QV_JSR(0x004F6A, 0x004F70, 0x0050B2);                                /*~ jsr $0050B2.l */
    // step: the decision
    QV_AT(0x004F70) qv_tst_at<uint16_t>(rt, decision);                                   /*~ tst.w $101984.l */
    QV_AT(0x004F76) QV_BCC(qv_cond(c, QV_CC_EQ), 0x004F76, 0x004F9A);                    /*~ beq.s $004F9A */
    QV_AT(0x004F78) qv_tst_at<uint16_t>(rt, 0x901EE0);                                   /*~ tst.w $901EE0.l */
    QV_AT(0x004F7E) QV_BCC(qv_cond(c, QV_CC_EQ), 0x004F7E, 0x005004);                    /*~ beq.w $005004 */
    QV_AT(0x004F82) qv_move_at<uint16_t>(rt, slave_cmd, 2);                              /*~ move.w #2,$900000.l */
    QV_AT(0x004F8A) qv_move_at<uint16_t>(rt, slave_subcmd, 18);                          /*~ move.w #18,$900002.l */
    QV_AT(0x004F92) bset_flag(rt, 5);                                                    /*~ bset #5,$900221.l */
    QV_AT(0x004F9A) qv_addi_at<uint16_t>(rt, 1, 0x901EB0);                               /*~ addq.w #1,$901EB0.l */
    QV_AT(0x004FA0) qv_cmpi_at<uint16_t>(rt, 900, 0x901EB0);                             /*~ cmpi.w #900,$901EB0.l */
    QV_AT(0x004FA8) QV_BCC(qv_cond(c, QV_CC_MI), 0x004FA8, 0x004FB2);                    /*~ bmi.s $004FB2 */
    QV_AT(0x004FAA) qv_move_at<uint16_t>(rt, decision, 0xFFFF);                          /*~ move.w #$FFFF,$101984.l */
    QV_AT(0x004FB2) QV_RTS(0x004FB2);                                                    // rts
    // (0x004FB4-0x005002: master_screen_s16_select)
    // step A: screen 5 with 20 seconds
    QV_AT(0x005004) qv_move_at<uint16_t>(rt, fe_screen, 5);                              /*~ move.w #5,$101200.l */
    QV_AT(0x00500C) qv_clr_at<uint16_t>(rt, fe_frames);                                  /*~ clr.w $902004.l */
    QV_AT(0x005012) qv_clr_at<uint16_t>(rt, fe_tick);                                    /*~ clr.w $902008.l */
    QV_AT(0x005018) qv_move_at<uint16_t>(rt, fe_seconds, 20);                            /*~ move.w #20,$902006.l */
    QV_AT(0x005020) bclr_flag(rt, 5);                                                    /*~ bclr #5,$900221.l */
    QV_AT(0x005028) QV_RTS(0x005028);                                                    // rts
    // step: both in the hand-shake: who chooses
    QV_AT(0x00502A) SET_DW(0, qv_load_at<uint16_t>(rt, 0x900106));                       /*~ move.w $900106.l,d0 */
    QV_AT(0x005030) qv_btst_at(rt, 6, link_flags);                                       /*~ btst #6,$900221.l */
    QV_AT(0x005038) QV_BCC(qv_cond(c, QV_CC_NE), 0x005038, 0x00507A);                    /*~ bne.w $00507A */
    QV_AT(0x00503C) qv_btst<uint32_t>(c, D(0), 6);                                       /*~ btst #6,d0 */
    QV_AT(0x005040) QV_BCC(qv_cond(c, QV_CC_NE), 0x005040, 0x005092);                    /*~ bne.w $005092 */
    QV_AT(0x005044) qv_btst<uint32_t>(c, D(0), 0);                                       /*~ btst #0,d0 */
    QV_AT(0x005048) QV_BCC(qv_cond(c, QV_CC_NE), 0x005048, 0x005092);                    /*~ bne.w $005092 */
    QV_AT(0x00504C) SET_DW(1, qv_load_at<uint16_t>(rt, 0x900204));                       /*~ move.w $900204.l,d1 */
    QV_AT(0x005052) SET_DW(1, qv_add<uint16_t>(c, 1, DW(1)));                            /*~ addq.w #1,d1 */
    QV_AT(0x005054) SET_DW(1, qv_and<uint16_t>(c, 1, DW(1)));                            /*~ andi.w #1,d1 */
    QV_AT(0x005058) qv_cmp<uint16_t>(c, qv_rd<uint16_t>(rt, 0x900204), DW(1));            /*~ cmp.w $900204.l,d1 */
    QV_AT(0x00505E) QV_BCC(qv_cond(c, QV_CC_MI), 0x00505E, 0x00507A);                    /*~ bmi.w $00507A */
    QV_AT(0x005062) bclr_flag(rt, 0);                                                    /*~ bclr #0,$900221.l */
    QV_AT(0x00506A) qv_move_at<uint16_t>(rt, fe_screen, 24);                             /*~ move.w #24,$101200.l */
    QV_AT(0x005072) qv_clr_at<uint16_t>(rt, fe_frames);                                  /*~ clr.w $902004.l */
    QV_AT(0x005078) QV_RTS(0x005078);                                                    // rts
    // step B: this cabinet chooses
    QV_AT(0x00507A) bset_flag(rt, 0);                                                    /*~ bset #0,$900221.l */
    QV_AT(0x005082) qv_move_at<uint16_t>(rt, fe_screen, 16);                             /*~ move.w #16,$101200.l */
    QV_AT(0x00508A) qv_clr_at<uint16_t>(rt, fe_frames);                                  /*~ clr.w $902004.l */
    QV_AT(0x005090) QV_RTS(0x005090);                                                    // rts
    // step C: this cabinet follows
    QV_AT(0x005092) bclr_flag(rt, 5);                                                    /*~ bclr #5,$900221.l */
    QV_AT(0x00509A) bclr_flag(rt, 0);                                                    /*~ bclr #0,$900221.l */
    QV_AT(0x0050A2) qv_move_at<uint16_t>(rt, fe_screen, 24);                             /*~ move.w #24,$101200.l */
    QV_AT(0x0050AA) qv_clr_at<uint16_t>(rt, fe_frames);                                  /*~ clr.w $902004.l */
    QV_AT(0x0050B0) QV_RTS(0x0050B0);                                                    // rts
    QV_END(master_screen_s16)
}

uint32_t master_screen_s12(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x00539E)
    // step: first frame, mailbox, coin frames, frame count
    QV_AT(0x00539E) qv_tst_at<uint16_t>(rt, fe_frames);                                  /*~ tst.w $902004.l */
    QV_AT(0x0053A4) QV_BCC(qv_cond(c, QV_CC_NE), 0x0053A4, 0x0053BA);                    /*~ bne.w $0053BA */
    QV_AT(0x0053A8) qv_copy_at<uint16_t>(rt, 0x100810, 0x10C07E);                        /*~ move.w $100810.l,$10C07E.l */
    QV_AT(0x0053B2) qv_move_at<uint16_t>(rt, 0x901E8C, 2);                               /*~ move.w #2,$901E8C.l */
    QV_AT(0x0053BA) QV_JSR(0x0053BA, 0x0053C0, 0x00563C);                                /*~ jsr $00563C.l */
    QV_AT(0x0053C0) qv_move_at<uint16_t>(rt, 0x10087E, 1);                               /*~ move.w #1,$10087E.l */
    QV_AT(0x0053C8) SET_DW(0, qv_load_at<uint16_t>(rt, 0x100810));                       /*~ move.w $100810.l,d0 */
    QV_AT(0x0053CE) qv_wr<uint16_t>(rt, 0x10C07E, qv_add<uint16_t>(c, DW(0), qv_rd<uint16_t>(rt, 0x10C07E))); /*~ add.w d0,$10C07E.l */
    QV_AT(0x0053D4) qv_cmpi_at<uint16_t>(rt, 0x7000, fe_frames);                         /*~ cmpi.w #$7000,$902004.l */
    QV_AT(0x0053DC) QV_BCC(qv_cond(c, QV_CC_PL), 0x0053DC, 0x0053E6);                    /*~ bpl.w $0053E6 */
    QV_AT(0x0053E0) qv_addi_at<uint16_t>(rt, 1, fe_frames);                              /*~ addq.w #1,$902004.l */
    // step: picture 13 for the first 24 frames
    QV_AT(0x0053E6) qv_cmpi_at<uint16_t>(rt, 25, fe_frames);                             /*~ cmpi.w #25,$902004.l */
    QV_AT(0x0053EE) QV_BCC(qv_cond(c, QV_CC_PL), 0x0053EE, 0x005416);                    /*~ bpl.w $005416 */
    QV_AT(0x0053F2) qv_move_at<uint16_t>(rt, slave_cmd, 2);                              /*~ move.w #2,$900000.l */
    QV_AT(0x0053FA) qv_move_at<uint16_t>(rt, slave_subcmd, 13);                          /*~ move.w #13,$900002.l */
    QV_AT(0x005402) qv_cmpi_at<uint16_t>(rt, 1, fe_frames);                              /*~ cmpi.w #1,$902004.l */
    QV_AT(0x00540A) QV_BCC(qv_cond(c, QV_CC_NE), 0x00540A, 0x005414);                    /*~ bne.s $005414 */
    QV_AT(0x00540C) qv_move_at<uint16_t>(rt, 0x901E8C, 2);                               /*~ move.w #2,$901E8C.l */
    QV_AT(0x005414) QV_RTS(0x005414);                                                    // rts
    // step: the picture-15 phase
    QV_AT(0x005416) qv_tst_at<uint16_t>(rt, continue_word);                              /*~ tst.w $101982.l */
    QV_AT(0x00541C) QV_BCC(qv_cond(c, QV_CC_EQ), 0x00541C, 0x005476);                    /*~ beq.w $005476 */
    QV_AT(0x005420) qv_move_at<uint16_t>(rt, slave_cmd, 2);                              /*~ move.w #2,$900000.l */
    QV_AT(0x005428) qv_move_at<uint16_t>(rt, slave_subcmd, 15);                          /*~ move.w #15,$900002.l */
    QV_AT(0x005430) qv_cmpi_at<uint16_t>(rt, 325, fe_frames);                            /*~ cmpi.w #325,$902004.l */
    QV_AT(0x005438) QV_BCC(qv_cond(c, QV_CC_MI), 0x005438, 0x005448);                    /*~ bmi.w $005448 */
    QV_AT(0x00543C) qv_move_at<uint16_t>(rt, link_out2, 0xFFFF);                         /*~ move.w #$FFFF,$900222.l */
    QV_AT(0x005444) QV_GOTO(0x005444, 0x005462);                                         /*~ bra.w $005462 */
    QV_AT(0x005448) qv_tst_at<uint16_t>(rt, 0x900108);                                   /*~ tst.w $900108.l */
    QV_AT(0x00544E) QV_BCC(qv_cond(c, QV_CC_NE), 0x00544E, 0x005462);                    /*~ bne.w $005462 */
    QV_AT(0x005452) SET_DW(0, qv_load_at<uint16_t>(rt, 0xA00000));                       /*~ move.w $A00000.l,d0 */
    QV_AT(0x005458) SET_DW(0, qv_and<uint16_t>(c, 0x0071, DW(0)));                       /*~ andi.w #$71,d0 */
    QV_AT(0x00545C) QV_BCC(qv_cond(c, QV_CC_NE), 0x00545C, 0x00543C);                    /*~ bne.w $00543C */
    QV_AT(0x005460) QV_RTS(0x005460);                                                    // rts
    QV_AT(0x005462) qv_clr_at<uint16_t>(rt, continue_word);                              /*~ clr.w $101982.l */
    QV_AT(0x005468) qv_clr_at<uint16_t>(rt, fe_screen);                                  /*~ clr.w $101200.l */
    QV_AT(0x00546E) qv_clr_at<uint16_t>(rt, fe_frames);                                  /*~ clr.w $902004.l */
    QV_AT(0x005474) QV_RTS(0x005474);                                                    // rts
    // step: picture 12 while 0x900400 is set and nothing was pressed or paid
    QV_AT(0x005476) qv_tst_at<uint16_t>(rt, game_end);                                   /*~ tst.w $101980.l */
    QV_AT(0x00547C) QV_BCC(qv_cond(c, QV_CC_NE), 0x00547C, 0x0054D2);                    /*~ bne.w $0054D2 */
    QV_AT(0x005480) qv_tst_at<uint16_t>(rt, 0x100A98);                                   /*~ tst.w $100A98.l */
    QV_AT(0x005486) QV_BCC(qv_cond(c, QV_CC_NE), 0x005486, 0x0054C4);                    /*~ bne.w $0054C4 */
    QV_AT(0x00548A) qv_tst_at<uint16_t>(rt, 0x900400);                                   /*~ tst.w $900400.l */
    QV_AT(0x005490) QV_BCC(qv_cond(c, QV_CC_EQ), 0x005490, 0x0054D2);                    /*~ beq.w $0054D2 */
    QV_AT(0x005494) qv_clr_at<uint16_t>(rt, continue_word);                              /*~ clr.w $101982.l */
    QV_AT(0x00549A) qv_move_at<uint16_t>(rt, slave_cmd, 2);                              /*~ move.w #2,$900000.l */
    QV_AT(0x0054A2) qv_move_at<uint16_t>(rt, slave_subcmd, 12);                          /*~ move.w #12,$900002.l */
    QV_AT(0x0054AA) SET_DW(0, qv_load_at<uint16_t>(rt, 0x100A12));                       /*~ move.w $100A12.l,d0 */
    QV_AT(0x0054B0) SET_DW(0, qv_and<uint16_t>(c, 0x0071, DW(0)));                       /*~ andi.w #$71,d0 */
    QV_AT(0x0054B4) QV_BCC(qv_cond(c, QV_CC_NE), 0x0054B4, 0x0054C4);                    /*~ bne.w $0054C4 */
    QV_AT(0x0054B8) qv_tst_at<uint16_t>(rt, 0x10C07E);                                   /*~ tst.w $10C07E.l */
    QV_AT(0x0054BE) QV_BCC(qv_cond(c, QV_CC_NE), 0x0054BE, 0x0054C4);                    /*~ bne.w $0054C4 */
    QV_AT(0x0054C2) QV_RTS(0x0054C2);                                                    // rts
    QV_AT(0x0054C4) qv_clr_at<uint16_t>(rt, 0x900400);                                   /*~ clr.w $900400.l */
    QV_AT(0x0054CA) qv_clr_at<uint16_t>(rt, 0x100A98);                                   /*~ clr.w $100A98.l */
    QV_AT(0x0054D0) QV_RTS(0x0054D0);                                                    // rts
    // step: hand-over
    QV_AT(0x0054D2) qv_move_at<uint16_t>(rt, 0x901EC0, 0xFFFF);                          /*~ move.w #$FFFF,$901EC0.l */
    QV_AT(0x0054DA) qv_move_at<uint16_t>(rt, 0x101210, 49);                              /*~ move.w #49,$101210.l */
    QV_AT(0x0054E2) qv_move_at<uint16_t>(rt, 0x101212, 1);                               /*~ move.w #1,$101212.l */
    QV_AT(0x0054EA) QV_JSR(0x0054EA, 0x0054F0, screen_nop);                              /*~ jsr $0052E8.l */
    QV_AT(0x0054F0) qv_btst_at(rt, 3, 0x900107);                                         /*~ btst #3,$900107.l */
    QV_AT(0x0054F8) QV_BCC(qv_cond(c, QV_CC_EQ), 0x0054F8, 0x005544);                    /*~ beq.w $005544 */
    // step: the other cabinet is in the hand-shake: screen 24
    QV_AT(0x0054FC) bclr_flag(rt, 1);                                                    /*~ bclr #1,$900221.l */
    QV_AT(0x005504) bset_flag(rt, 3);                                                    /*~ bset #3,$900221.l */
    QV_AT(0x00550C) qv_tst_at<uint16_t>(rt, game_end);                                   /*~ tst.w $101980.l */
    QV_AT(0x005512) QV_BCC(qv_cond(c, QV_CC_EQ), 0x005512, 0x00551E);                    /*~ beq.w $00551E */
    QV_AT(0x005516) bset_flag(rt, 4);                                                    /*~ bset #4,$900221.l */
    QV_AT(0x00551E) qv_clr_at<uint16_t>(rt, fe_tick);                                    /*~ clr.w $902008.l */
    QV_AT(0x005524) QV_JSR(0x005524, 0x00552A, words_init);                              /*~ jsr $005562.l */
    QV_AT(0x00552A) qv_move_at<uint16_t>(rt, fe_seconds, 20);                            /*~ move.w #20,$902006.l */
    QV_AT(0x005532) qv_move_at<uint16_t>(rt, 0x101244, 0xFFFF);                          /*~ move.w #$FFFF,$101244.l */
    QV_AT(0x00553A) qv_move_at<uint16_t>(rt, fe_screen, 24);                             /*~ move.w #24,$101200.l */
    QV_AT(0x005542) QV_RTS(0x005542);                                                    // rts
    // step: alone: screen 1
    QV_AT(0x005544) qv_clr_at<uint16_t>(rt, fe_tick);                                    /*~ clr.w $902008.l */
    QV_AT(0x00554A) QV_JSR(0x00554A, 0x00554E, words_init);                              /*~ bsr.w $005562 */
    QV_AT(0x00554E) qv_copy_at<uint16_t>(rt, 0x902020, fe_seconds);                      /*~ move.w $902020.l,$902006.l */
    QV_AT(0x005558) qv_move_at<uint16_t>(rt, fe_screen, 1);                              /*~ move.w #1,$101200.l */
    QV_AT(0x005560) QV_RTS(0x005560);                                                    // rts
    QV_END(master_screen_s12)
}

uint32_t master_fe_words_init(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x005562)
    QV_AT(0x005562) qv_clr_at<uint16_t>(rt, 0x101244);                                   /*~ clr.w $101244.l */
    QV_AT(0x005568) qv_clr_at<uint16_t>(rt, 0x901EB0);                                   /*~ clr.w $901EB0.l */
    QV_AT(0x00556E) qv_move_at<uint16_t>(rt, 0x901EE0, 1);                               /*~ move.w #1,$901EE0.l */
    // step: the front-end words, in this order
    QV_AT(0x005576) qv_clr_at<uint16_t>(rt, decision);                                   /*~ clr.w $101984.l */
    QV_AT(0x00557C) qv_clr_at<uint16_t>(rt, 0x101240);                                   /*~ clr.w $101240.l */
    QV_AT(0x005582) qv_clr_at<uint16_t>(rt, 0x901C2E);                                   /*~ clr.w $901C2E.l */
    QV_AT(0x005588) qv_clr_at<uint16_t>(rt, 0x901C30);                                   /*~ clr.w $901C30.l */
    QV_AT(0x00558E) qv_clr_at<uint16_t>(rt, 0x901C32);                                   /*~ clr.w $901C32.l */
    QV_AT(0x005594) qv_clr_at<uint16_t>(rt, 0x901E94);                                   /*~ clr.w $901E94.l */
    QV_AT(0x00559A) qv_clr_at<uint16_t>(rt, 0x101220);                                   /*~ clr.w $101220.l */
    QV_AT(0x0055A0) qv_clr_at<uint16_t>(rt, 0x90200C);                                   /*~ clr.w $90200C.l */
    QV_AT(0x0055A6) qv_clr_at<uint16_t>(rt, 0x902002);                                   /*~ clr.w $902002.l */
    QV_AT(0x0055AC) qv_clr_at<uint16_t>(rt, 0x902000);                                   /*~ clr.w $902000.l */
    QV_AT(0x0055B2) qv_clr_at<uint32_t>(rt, 0x900224);                                   /*~ clr.l $900224.l */
    QV_AT(0x0055B8) qv_clr_at<uint16_t>(rt, 0x901C28);                                   /*~ clr.w $901C28.l */
    QV_AT(0x0055BE) qv_clr_at<uint16_t>(rt, 0x901C2A);                                   /*~ clr.w $901C2A.l */
    QV_AT(0x0055C4) qv_clr_at<uint16_t>(rt, fe_frames);                                  /*~ clr.w $902004.l */
    QV_AT(0x0055CA) qv_clr_at<uint16_t>(rt, 0x90200A);                                   /*~ clr.w $90200A.l */
    QV_AT(0x0055D0) qv_clr_at<uint16_t>(rt, 0x902016);                                   /*~ clr.w $902016.l */
    QV_AT(0x0055D6) qv_clr_at<uint16_t>(rt, 0x100F0C);                                   /*~ clr.w $100F0C.l */
    QV_AT(0x0055DC) qv_clr_at<uint16_t>(rt, 0x100F30);                                   /*~ clr.w $100F30.l */
    QV_AT(0x0055E2) qv_clr_at<uint16_t>(rt, 0x901EC8);                                   /*~ clr.w $901EC8.l */
    // step: the two time limits by the settings
    QV_AT(0x0055E8) SET_DW(0, qv_load_at<uint16_t>(rt, 0x9002AE));                       /*~ move.w $9002AE.l,d0 */
    QV_AT(0x0055EE) SET_DW(0, qv_and<uint16_t>(c, 7, DW(0)));                            /*~ andi.w #7,d0 */
    QV_AT(0x0055F2) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                        /*~ add.w d0,d0 */
    QV_AT(0x0055F4) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                        /*~ add.w d0,d0 */
    QV_AT(0x0055F6) SET_A(0, 0x00561C);                                                  /*~ lea $561C.l,a0 */
    QV_AT(0x0055FC) qv_wr<uint16_t>(rt, 0x902020,
                                    qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 0, D(0), true))));
                                                                                         /*~ move.w 0(a0,d0.w),$902020.l */
    QV_AT(0x005604) SET_DW(0, qv_load_at<uint16_t>(rt, 0x9002B0));                       /*~ move.w $9002B0.l,d0 */
    QV_AT(0x00560A) SET_DW(0, qv_and<uint16_t>(c, 7, DW(0)));                            /*~ andi.w #7,d0 */
    QV_AT(0x00560E) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                        /*~ add.w d0,d0 */
    QV_AT(0x005610) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                        /*~ add.w d0,d0 */
    QV_AT(0x005612) qv_wr<uint16_t>(rt, 0x902022,
                                    qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 2, D(0), true))));
                                                                                         /*~ move.w 2(a0,d0.w),$902022.l */
    QV_AT(0x00561A) QV_RTS(0x00561A);                                                    // rts
    QV_END(master_fe_words_init)
}

namespace {
const uint32_t s16_cases[] = {
    0x004E46, 0x004E4C, 0x004E50, 0x004E56, 0x004E5C, 0x004E60, 0x004E66, 0x004E6A, 0x004E74, 0x004E78,
    0x004E80, 0x004E84, 0x004E8E, 0x004E96, 0x004E9E, 0x004EA6, 0x004EAE, 0x004EB2, 0x004EBA, 0x004EC0,
    0x004EC8, 0x004ECC, 0x004ED4, 0x004ED8, 0x004EE0, 0x004EE4, 0x004EEC, 0x004EF4, 0x004EF8, 0x004EFA,
    0x004F02, 0x004F0A, 0x004F14, 0x004F1C, 0x004F22, 0x004F24, 0x004F2A, 0x004F30, 0x004F34, 0x004F38,
    0x004F3C, 0x004F40, 0x004F46, 0x004F4C, 0x004F52, 0x004F5A, 0x004F62, 0x004F6A, 0x004F70, 0x004F76,
    0x004F78, 0x004F7E, 0x004F82, 0x004F8A, 0x004F92, 0x004F9A, 0x004FA0, 0x004FA8, 0x004FAA, 0x004FB2,
    // after master_screen_s16_select
    0x005004, 0x00500C, 0x005012, 0x005018, 0x005020, 0x005028, 0x00502A, 0x005030, 0x005038, 0x00503C,
    0x005040, 0x005044, 0x005048, 0x00504C, 0x005052, 0x005054, 0x005058, 0x00505E, 0x005062, 0x00506A,
    0x005072, 0x005078, 0x00507A, 0x005082, 0x00508A, 0x005090, 0x005092, 0x00509A, 0x0050A2, 0x0050AA,
    0x0050B0};
const uint32_t s12_cases[] = {
    0x00539E, 0x0053A4, 0x0053A8, 0x0053B2, 0x0053BA, 0x0053C0, 0x0053C8, 0x0053CE, 0x0053D4, 0x0053DC,
    0x0053E0, 0x0053E6, 0x0053EE, 0x0053F2, 0x0053FA, 0x005402, 0x00540A, 0x00540C, 0x005414, 0x005416,
    0x00541C, 0x005420, 0x005428, 0x005430, 0x005438, 0x00543C, 0x005444, 0x005448, 0x00544E, 0x005452,
    0x005458, 0x00545C, 0x005460, 0x005462, 0x005468, 0x00546E, 0x005474, 0x005476, 0x00547C, 0x005480,
    0x005486, 0x00548A, 0x005490, 0x005494, 0x00549A, 0x0054A2, 0x0054AA, 0x0054B0, 0x0054B4, 0x0054B8,
    0x0054BE, 0x0054C2, 0x0054C4, 0x0054CA, 0x0054D0, 0x0054D2, 0x0054DA, 0x0054E2, 0x0054EA, 0x0054F0,
    0x0054F8, 0x0054FC, 0x005504, 0x00550C, 0x005512, 0x005516, 0x00551E, 0x005524, 0x00552A, 0x005532,
    0x00553A, 0x005542, 0x005544, 0x00554A, 0x00554E, 0x005558, 0x005560};
const uint32_t words_init_cases[] = {
    0x005562, 0x005568, 0x00556E, 0x005576, 0x00557C, 0x005582, 0x005588, 0x00558E, 0x005594, 0x00559A,
    0x0055A0, 0x0055A6, 0x0055AC, 0x0055B2, 0x0055B8, 0x0055BE, 0x0055C4, 0x0055CA, 0x0055D0, 0x0055D6,
    0x0055DC, 0x0055E2, 0x0055E8, 0x0055EE, 0x0055F2, 0x0055F4, 0x0055F6, 0x0055FC, 0x005604, 0x00560A,
    0x00560E, 0x005610, 0x005612, 0x00561A};

constexpr x68_stretch rows[] = {
    x68_row(0x00561C, 0x00561C, 0x005628, 4, X68_FALLS_OFF, 0x00562C),   // master_time_limit_table, entries 0-3
};
}  // namespace

extern const qv_fn_desc master_fe_link_fns[] = {
    {"master_screen_s16", 0x004E46, 0x0050B0, 91, master_screen_s16, s16_cases, std::size(s16_cases)},
    {"master_screen_s12", 0x00539E, 0x005560, 77, master_screen_s12, s12_cases, std::size(s12_cases)},
    {"master_fe_words_init", 0x005562, 0x00561A, 34, master_fe_words_init, words_init_cases,
     std::size(words_init_cases)},
    x68_stretch_desc<&qvm_rt, rows, 0>("master_time_limit_table"),
};
extern const uint32_t master_fe_link_fns_n = std::size(master_fe_link_fns);
