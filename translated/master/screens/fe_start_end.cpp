// The start and end screens of the front end (slave pictures 0 and 1).
//
// master_screen_s0_a (picture 0) publishes its countdown seconds in the link
// word 0x900222 every frame and hands over to the link hand-shake (screen 16)
// as soon as the other cabinet shows link bit 3, or to screen 5 when the
// seconds turn negative; bit 6 held with a new press of exactly one of bits 5
// and 4 skips a second. After a game end (0x101980 set) it counts the second
// time limit 0x902022 instead and, when that runs out, leaves the front end:
// into state 51 when 0x100894 is set, else to state 0 with the demo words
// set and the request 0x00030082.
//
// master_screen_s1_a (picture 1) posts the mailbox every frame and counts its
// frames in 0x901E94 while the other cabinet shows bit 3; once the bit is
// clear it sets the demo word (1 when the other shows bit 4, else 3) and
// sends the request 0x00030082.
#include <iterator>

#include "cpu68k/qv_kit.h"

namespace {

constexpr uint32_t slave_cmd = 0x900000, slave_subcmd = 0x900002;
constexpr uint32_t link_flags = 0x900221, link_out2 = 0x900222, link_out3 = 0x900224;
constexpr uint32_t fe_frames = 0x902004, fe_seconds = 0x902006, fe_tick = 0x902008, fe_limit2 = 0x902022;
constexpr uint32_t fe_screen = 0x101200, game_end = 0x101980, continue_word = 0x101982;
constexpr uint32_t demo_word = 0x100E00;
constexpr uint32_t screen_nop = 0x0052E8;

}  // namespace

// The lone rts between the two stretches of master_screen_s0_a; nothing
// reaches it.
uint32_t master_screen_s0_rts(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x005E1E)
    QV_AT(0x005E1E) QV_RTS(0x005E1E);                                                    // rts
    QV_END(master_screen_s0_rts)
}

uint32_t master_screen_s0_a(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x005D24)
    QV_AT(0x005D24) qv_tst_at<uint16_t>(rt, game_end);                                   /*~ tst.w $101980.l */
    QV_AT(0x005D2A) QV_BCC(qv_cond(c, QV_CC_EQ), 0x005D2A, 0x005E20);                    /*~ beq.w $005E20 */
    // step: after a game: the second time limit
    QV_AT(0x005D2E) qv_move_at<uint16_t>(rt, slave_cmd, 2);                              /*~ move.w #2,$900000.l */
    QV_AT(0x005D36) qv_clr_at<uint16_t>(rt, slave_subcmd);                               /*~ clr.w $900002.l */
    QV_AT(0x005D3C) qv_move_at<uint16_t>(rt, continue_word, 0xFFFF);                     /*~ move.w #$FFFF,$101982.l */
    QV_AT(0x005D44) QV_JSR(0x005D44, 0x005D48, 0x005F2E);                                /*~ bsr.w $005F2E */
    QV_AT(0x005D48) SET_DW(0, qv_load_at<uint16_t>(rt, fe_limit2));                      /*~ move.w $902022.l,d0 */
    QV_AT(0x005D4E) qv_wr<uint16_t>(rt, fe_seconds, qv_move<uint16_t>(c, DW(0)));        /*~ move.w d0,$902006.l */
    QV_AT(0x005D54) qv_wr<uint16_t>(rt, link_out2, qv_move<uint16_t>(c, DW(0)));         /*~ move.w d0,$900222.l */
    QV_AT(0x005D5A) qv_btst_at(rt, 3, 0x900107);                                         /*~ btst #3,$900107.l */
    QV_AT(0x005D62) QV_BCC(qv_cond(c, QV_CC_EQ), 0x005D62, 0x005D6E);                    /*~ beq.s $005D6E */
    QV_AT(0x005D64) qv_clr_at<uint16_t>(rt, fe_frames);                                  /*~ clr.w $902004.l */
    QV_AT(0x005D6A) QV_GOTO(0x005D6A, 0x005E20);                                         /*~ bra.w $005E20 */
    QV_AT(0x005D6E) qv_tst_at<uint16_t>(rt, fe_seconds);                                 /*~ tst.w $902006.l */
    QV_AT(0x005D74) QV_BCC(qv_cond(c, QV_CC_MI), 0x005D74, 0x005D78);                    /*~ bmi.s $005D78 */
    QV_AT(0x005D76) QV_RTS(0x005D76);                                                    // rts
    QV_AT(0x005D78) qv_tst_at<uint16_t>(rt, 0x100894);                                   /*~ tst.w $100894.l */
    QV_AT(0x005D7E) QV_BCC(qv_cond(c, QV_CC_EQ), 0x005D7E, 0x005DB8);                    /*~ beq.s $005DB8 */
    // step: into state 51
    QV_AT(0x005D80) qv_move_at<uint16_t>(rt, 0x100900, 51);                              /*~ move.w #51,$100900.l */
    QV_AT(0x005D88) qv_move_at<uint16_t>(rt, 0x900220, 0x00C1);                          /*~ move.w #$C1,$900220.l */
    QV_AT(0x005D90) qv_copy_at<uint16_t>(rt, 0x900204, link_out2);                       /*~ move.w $900204.l,$900222.l */
    QV_AT(0x005D9A) qv_clr_at<uint16_t>(rt, game_end);                                   /*~ clr.w $101980.l */
    QV_AT(0x005DA0) qv_clr_at<uint16_t>(rt, fe_frames);                                  /*~ clr.w $902004.l */
    QV_AT(0x005DA6) qv_move_at<uint16_t>(rt, 0x100E04, 2);                               /*~ move.w #2,$100E04.l */
    QV_AT(0x005DAE) qv_move_at<uint16_t>(rt, 0x100E12, 2);                               /*~ move.w #2,$100E12.l */
    QV_AT(0x005DB6) QV_RTS(0x005DB6);                                                    // rts
    // step: back to state 0 with the demo words
    QV_AT(0x005DB8) qv_move_at<uint16_t>(rt, game_end, 0);                               /*~ move.w #0,$101980.l */
    QV_AT(0x005DC0) qv_move_at<uint16_t>(rt, fe_frames, 0);                              /*~ move.w #0,$902004.l */
    QV_AT(0x005DC8) qv_move_at<uint16_t>(rt, link_out2, 0);                              /*~ move.w #0,$900222.l */
    QV_AT(0x005DD0) qv_move_at<uint16_t>(rt, 0x900302, 0);                               /*~ move.w #0,$900302.l */
    QV_AT(0x005DD8) qv_move_at<uint16_t>(rt, 0x100900, 0);                               /*~ move.w #0,$100900.l */
    QV_AT(0x005DE0) qv_move_at<uint16_t>(rt, fe_screen, 0);                              /*~ move.w #0,$101200.l */
    QV_AT(0x005DE8) qv_move_at<uint16_t>(rt, demo_word, 1);                              /*~ move.w #1,$100E00.l */
    QV_AT(0x005DF0) qv_move_at<uint16_t>(rt, 0x100E04, 2);                               /*~ move.w #2,$100E04.l */
    QV_AT(0x005DF8) qv_move_at<uint16_t>(rt, 0x100E12, 2);                               /*~ move.w #2,$100E12.l */
    QV_AT(0x005E00) qv_wr<uint8_t>(rt, link_flags, qv_bclr<uint8_t>(c, qv_rd<uint8_t>(rt, link_flags), 3)); /*~ bclr #3,$900221.l */
    QV_AT(0x005E08) qv_wr<uint8_t>(rt, link_flags, qv_bset<uint8_t>(c, qv_rd<uint8_t>(rt, link_flags), 1)); /*~ bset #1,$900221.l */
    QV_AT(0x005E10) qv_move_at<uint32_t>(rt, 0xA00420, 0x00030082);                      /*~ move.l #$00030082,$A00420.l */
    QV_AT(0x005E1A) QV_GOTO(0x005E1A, 0x005ECA);                                         /*~ bra.w $005ECA */
    // step: the normal path: countdown, picture 0 (0x005E20)
    QV_AT(0x005E20) QV_JSR(0x005E20, 0x005E26, 0x005F0E);                                /*~ jsr $005F0E.l */
    QV_AT(0x005E26) qv_copy_at<uint16_t>(rt, fe_seconds, link_out2);                     /*~ move.w $902006.l,$900222.l */
    QV_AT(0x005E30) qv_move_at<uint16_t>(rt, slave_cmd, 2);                              /*~ move.w #2,$900000.l */
    QV_AT(0x005E38) qv_move_at<uint16_t>(rt, slave_subcmd, 0);                           /*~ move.w #0,$900002.l */
    QV_AT(0x005E40) qv_move_at<uint16_t>(rt, 0x901EC0, 0xFFFF);                          /*~ move.w #$FFFF,$901EC0.l */
    QV_AT(0x005E48) qv_move_at<uint16_t>(rt, 0x101210, 49);                              /*~ move.w #49,$101210.l */
    QV_AT(0x005E50) qv_move_at<uint16_t>(rt, 0x101212, 1);                               /*~ move.w #1,$101212.l */
    QV_AT(0x005E58) QV_JSR(0x005E58, 0x005E5E, screen_nop);                              /*~ jsr $0052E8.l */
    // step: the other cabinet shows bit 3: to the hand-shake
    QV_AT(0x005E5E) qv_btst_at(rt, 3, 0x900107);                                         /*~ btst #3,$900107.l */
    QV_AT(0x005E66) QV_BCC(qv_cond(c, QV_CC_EQ), 0x005E66, 0x005E94);                    /*~ beq.w $005E94 */
    QV_AT(0x005E6A) qv_move_at<uint16_t>(rt, link_out3, 0);                              /*~ move.w #0,$900224.l */
    QV_AT(0x005E72) qv_move_at<uint16_t>(rt, fe_frames, 0);                              /*~ move.w #0,$902004.l */
    QV_AT(0x005E7A) qv_move_at<uint16_t>(rt, continue_word, 0);                          /*~ move.w #0,$101982.l */
    QV_AT(0x005E82) qv_move_at<uint16_t>(rt, 0x101244, 0xFFFF);                          /*~ move.w #$FFFF,$101244.l */
    QV_AT(0x005E8A) qv_move_at<uint16_t>(rt, fe_screen, 16);                             /*~ move.w #16,$101200.l */
    QV_AT(0x005E92) QV_RTS(0x005E92);                                                    // rts
    // step: run out, or skip a second
    QV_AT(0x005E94) qv_tst_at<uint16_t>(rt, fe_seconds);                                 /*~ tst.w $902006.l */
    QV_AT(0x005E9A) QV_BCC(qv_cond(c, QV_CC_MI), 0x005E9A, 0x005ECA);                    /*~ bmi.w $005ECA */
    QV_AT(0x005E9E) SET_DW(0, qv_load_at<uint16_t>(rt, 0x100A10));                       /*~ move.w $100A10.l,d0 */
    QV_AT(0x005EA4) SET_DW(0, qv_and<uint16_t>(c, 0x0040, DW(0)));                       /*~ andi.w #$40,d0 */
    QV_AT(0x005EA8) SET_DW(1, qv_load_at<uint16_t>(rt, 0x100A12));                       /*~ move.w $100A12.l,d1 */
    QV_AT(0x005EAE) SET_DW(1, qv_and<uint16_t>(c, 0x0030, DW(1)));                       /*~ andi.w #$30,d1 */
    QV_AT(0x005EB2) SET_DW(1, qv_add<uint16_t>(c, DW(0), DW(1)));                        /*~ add.w d0,d1 */
    QV_AT(0x005EB4) qv_cmp<uint16_t>(c, 0x0060, DW(1));                                  /*~ cmpi.w #$60,d1 */
    QV_AT(0x005EB8) QV_BCC(qv_cond(c, QV_CC_EQ), 0x005EB8, 0x005EC2);                    /*~ beq.s $005EC2 */
    QV_AT(0x005EBA) qv_cmp<uint16_t>(c, 0x0050, DW(1));                                  /*~ cmpi.w #$50,d1 */
    QV_AT(0x005EBE) QV_BCC(qv_cond(c, QV_CC_NE), 0x005EBE, 0x005EC8);                    /*~ bne.w $005EC8 */
    QV_AT(0x005EC2) QV_JSR(0x005EC2, 0x005EC8, 0x005EF4);                                /*~ jsr $005EF4.l */
    QV_AT(0x005EC8) QV_RTS(0x005EC8);                                                    // rts
    // step: the countdown ran out: to screen 5 (0x005ECA)
    QV_AT(0x005ECA) qv_clr_at<uint16_t>(rt, link_out3);                                  /*~ clr.w $900224.l */
    QV_AT(0x005ED0) qv_clr_at<uint16_t>(rt, fe_frames);                                  /*~ clr.w $902004.l */
    QV_AT(0x005ED6) qv_clr_at<uint16_t>(rt, fe_tick);                                    /*~ clr.w $902008.l */
    QV_AT(0x005EDC) qv_move_at<uint16_t>(rt, fe_seconds, 20);                            /*~ move.w #20,$902006.l */
    QV_AT(0x005EE4) qv_clr_at<uint16_t>(rt, continue_word);                              /*~ clr.w $101982.l */
    QV_AT(0x005EEA) qv_move_at<uint16_t>(rt, fe_screen, 5);                              /*~ move.w #5,$101200.l */
    QV_AT(0x005EF2) QV_RTS(0x005EF2);                                                    // rts
    QV_END(master_screen_s0_a)
}

// step: mailbox, link word, picture 1, first-frame sound 3; step: view blank
// and the display words; step: the other cabinet's bits 3 and 4
uint32_t master_screen_s1_a(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x005F4E)
    QV_AT(0x005F4E) QV_JSR(0x005F4E, 0x005F54, 0x00563C);                                /*~ jsr $00563C.l */
    QV_AT(0x005F54) qv_move_at<uint16_t>(rt, continue_word, 0);                          /*~ move.w #0,$101982.l */
    QV_AT(0x005F5C) qv_move_at<uint16_t>(rt, 0x900220, 2);                               /*~ move.w #2,$900220.l */
    QV_AT(0x005F64) qv_move_at<uint16_t>(rt, slave_cmd, 2);                              /*~ move.w #2,$900000.l */
    QV_AT(0x005F6C) qv_move_at<uint16_t>(rt, slave_subcmd, 1);                           /*~ move.w #1,$900002.l */
    QV_AT(0x005F74) qv_tst_at<uint16_t>(rt, 0x901E94);                                   /*~ tst.w $901E94.l */
    QV_AT(0x005F7A) QV_BCC(qv_cond(c, QV_CC_NE), 0x005F7A, 0x005F94);                    /*~ bne.w $005F94 */
    QV_AT(0x005F7E) qv_move_at<uint16_t>(rt, 0x901E8C, 2);                               /*~ move.w #2,$901E8C.l */
    QV_AT(0x005F86) SET_D(0, qv_moveq(c, 3));                                            /*~ moveq #3,d0 */
    QV_AT(0x005F88) SET_D(0, qv_swap(c, D(0)));                                          /*~ swap d0 */
    QV_AT(0x005F8A) SET_DW(0, qv_move<uint16_t>(c, 0x0040));                             /*~ move.w #$40,d0 */
    QV_AT(0x005F8E) qv_wr<uint32_t>(rt, 0xA00420, qv_move<uint32_t>(c, D(0)));           /*~ move.l d0,$A00420.l */
    QV_AT(0x005F94) QV_JSR(0x005F94, 0x005F9A, 0x001B3A);                                /*~ jsr $001B3A.l */
    QV_AT(0x005F9A) qv_move_at<uint16_t>(rt, 0x901EC0, 0xFFFF);                          /*~ move.w #$FFFF,$901EC0.l */
    QV_AT(0x005FA2) qv_move_at<uint16_t>(rt, 0x900302, 40);                              /*~ move.w #40,$900302.l */
    QV_AT(0x005FAA) qv_move_at<uint16_t>(rt, 0x101210, 49);                              /*~ move.w #49,$101210.l */
    QV_AT(0x005FB2) qv_move_at<uint16_t>(rt, 0x101212, 1);                               /*~ move.w #1,$101212.l */
    QV_AT(0x005FBA) QV_JSR(0x005FBA, 0x005FC0, screen_nop);                              /*~ jsr $0052E8.l */
    QV_AT(0x005FC0) SET_DW(0, qv_load_at<uint16_t>(rt, 0x900106));                       /*~ move.w $900106.l,d0 */
    QV_AT(0x005FC6) SET_DW(0, qv_and<uint16_t>(c, 0x0008, DW(0)));                       /*~ andi.w #8,d0 */
    QV_AT(0x005FCA) QV_BCC(qv_cond(c, QV_CC_NE), 0x005FCA, 0x006038);                    /*~ bne.w $006038 */
    QV_AT(0x005FCE) SET_DW(0, qv_load_at<uint16_t>(rt, 0x900106));                       /*~ move.w $900106.l,d0 */
    QV_AT(0x005FD4) SET_DW(0, qv_and<uint16_t>(c, 0x0010, DW(0)));                       /*~ andi.w #$10,d0 */
    QV_AT(0x005FD8) QV_BCC(qv_cond(c, QV_CC_EQ), 0x005FD8, 0x00600C);                    /*~ beq.w $00600C */
    // step: bit 4: demo word 1
    QV_AT(0x005FDC) qv_move_at<uint16_t>(rt, 0x901E94, 0);                               /*~ move.w #0,$901E94.l */
    QV_AT(0x005FE4) qv_move_at<uint16_t>(rt, 0x100F0C, 0);                               /*~ move.w #0,$100F0C.l */
    QV_AT(0x005FEC) qv_move_at<uint16_t>(rt, link_out2, 0);                              /*~ move.w #0,$900222.l */
    QV_AT(0x005FF4) qv_move_at<uint16_t>(rt, demo_word, 1);                              /*~ move.w #1,$100E00.l */
    QV_AT(0x005FFC) SET_D(0, qv_moveq(c, 3));                                            /*~ moveq #3,d0 */
    QV_AT(0x005FFE) SET_D(0, qv_swap(c, D(0)));                                          /*~ swap d0 */
    QV_AT(0x006000) SET_DW(0, qv_move<uint16_t>(c, 0x0082));                             /*~ move.w #$82,d0 */
    QV_AT(0x006004) qv_wr<uint32_t>(rt, 0xA00420, qv_move<uint32_t>(c, D(0)));           /*~ move.l d0,$A00420.l */
    QV_AT(0x00600A) QV_RTS(0x00600A);                                                    // rts
    // step: neither bit: demo word 3
    QV_AT(0x00600C) qv_move_at<uint16_t>(rt, 0x901E94, 0);                               /*~ move.w #0,$901E94.l */
    QV_AT(0x006014) qv_move_at<uint16_t>(rt, 0x100F0C, 0);                               /*~ move.w #0,$100F0C.l */
    QV_AT(0x00601C) qv_move_at<uint16_t>(rt, demo_word, 3);                              /*~ move.w #3,$100E00.l */
    QV_AT(0x006024) SET_D(0, qv_moveq(c, 0));                                            /*~ moveq #0,d0 */
    QV_AT(0x006026) SET_DW(0, qv_move<uint16_t>(c, 3));                                  /*~ move.w #3,d0 */
    QV_AT(0x00602A) SET_D(0, qv_swap(c, D(0)));                                          /*~ swap d0 */
    QV_AT(0x00602C) SET_DW(0, qv_move<uint16_t>(c, 0x0082));                             /*~ move.w #$82,d0 */
    QV_AT(0x006030) qv_wr<uint32_t>(rt, 0xA00420, qv_move<uint32_t>(c, D(0)));           /*~ move.l d0,$A00420.l */
    QV_AT(0x006036) QV_RTS(0x006036);                                                    // rts
    // step: bit 3: count the frames
    QV_AT(0x006038) qv_addi_at<uint16_t>(rt, 1, 0x901E94);                               /*~ addq.w #1,$901E94.l */
    QV_AT(0x00603E) QV_RTS(0x00603E);                                                    // rts
    QV_END(master_screen_s1_a)
}

namespace {
const uint32_t s0_rts_cases[] = {0x005E1E};
const uint32_t s0_cases[] = {
    0x005D24, 0x005D2A, 0x005D2E, 0x005D36, 0x005D3C, 0x005D44, 0x005D48, 0x005D4E, 0x005D54, 0x005D5A,
    0x005D62, 0x005D64, 0x005D6A, 0x005D6E, 0x005D74, 0x005D76, 0x005D78, 0x005D7E, 0x005D80, 0x005D88,
    0x005D90, 0x005D9A, 0x005DA0, 0x005DA6, 0x005DAE, 0x005DB6, 0x005DB8, 0x005DC0, 0x005DC8, 0x005DD0,
    0x005DD8, 0x005DE0, 0x005DE8, 0x005DF0, 0x005DF8, 0x005E00, 0x005E08, 0x005E10, 0x005E1A,
    // second stretch
    0x005E20, 0x005E26, 0x005E30, 0x005E38, 0x005E40, 0x005E48, 0x005E50, 0x005E58, 0x005E5E, 0x005E66,
    0x005E6A, 0x005E72, 0x005E7A, 0x005E82, 0x005E8A, 0x005E92, 0x005E94, 0x005E9A, 0x005E9E, 0x005EA4,
    0x005EA8, 0x005EAE, 0x005EB2, 0x005EB4, 0x005EB8, 0x005EBA, 0x005EBE, 0x005EC2, 0x005EC8, 0x005ECA,
    0x005ED0, 0x005ED6, 0x005EDC, 0x005EE4, 0x005EEA, 0x005EF2};
const uint32_t s1_cases[] = {0x005F4E, 0x005F54, 0x005F5C, 0x005F64, 0x005F6C, 0x005F74, 0x005F7A, 0x005F7E,
                             0x005F86, 0x005F88, 0x005F8A, 0x005F8E, 0x005F94, 0x005F9A, 0x005FA2, 0x005FAA,
                             0x005FB2, 0x005FBA, 0x005FC0, 0x005FC6, 0x005FCA, 0x005FCE, 0x005FD4, 0x005FD8,
                             0x005FDC, 0x005FE4, 0x005FEC, 0x005FF4, 0x005FFC, 0x005FFE, 0x006000, 0x006004,
                             0x00600A, 0x00600C, 0x006014, 0x00601C, 0x006024, 0x006026, 0x00602A, 0x00602C,
                             0x006030, 0x006036, 0x006038, 0x00603E};
}  // namespace

extern const qv_fn_desc master_fe_start_end_fns[] = {
    {"master_screen_s0_a", 0x005D24, 0x005EF2, 75, master_screen_s0_a, s0_cases, std::size(s0_cases)},
    {"master_screen_s0_rts", 0x005E1E, 0x005E1E, 1, master_screen_s0_rts, s0_rts_cases, std::size(s0_rts_cases)},
    {"master_screen_s1_a", 0x005F4E, 0x00603E, 44, master_screen_s1_a, s1_cases, std::size(s1_cases)},
};
extern const uint32_t master_fe_start_end_fns_n = std::size(master_fe_start_end_fns);
