// The choice screens of slave pictures 2 and 4.
//
// master_screen_s2_a (picture 2): a choice of four in the low nibble of
// 0x902000. The cabinet that makes the front-end choices (bit 0 of
// slave_link_flags 0x900221) counts down, steps the choice through
// master_choice4_step_table (ROM 0x00574A) by the repeat-press code 0x100A24,
// confirms on a press of bits 0x30 from frame 20 on or when the seconds turn
// negative (bit 7 of 0x902001, sound 7, screen 7) and publishes 0x902000 in
// its link word 0x900224 every frame. The other cabinet mirrors the peer's
// word 0x90010A and follows to screen 7 when it carries the confirm bit.
//
// master_screen_s4_a (picture 4): a choice of two in 0x90200A, stepped by the
// newly pressed direction bits 0x100A22 through master_choice2_step_table (ROM
// 0x0059CE); the confirmed choice selects the next screen through
// master_choice2_next_table (ROM 0x0059DE, addresses of ROM words).
//
// The ROM tables among the code are held as functions over their ROM words.
#include <iterator>

#include "cpu68k/exec68k.h"
#include "cpu68k/qv_kit.h"

namespace {

constexpr uint32_t slave_cmd = 0x900000, slave_subcmd = 0x900002;
constexpr uint32_t link_flags = 0x900221, link_out3 = 0x900224, peer_link3 = 0x90010A;
constexpr uint32_t fe_overlay = 0x901EC0, fe_screen = 0x101200;
constexpr uint32_t fe_option = 0x902000, fe_frames = 0x902004, fe_seconds = 0x902006, fe_choice2 = 0x90200A;
constexpr uint32_t switch_pressed = 0x100A12;
constexpr uint32_t sound_23c = 0xA0023C;

}  // namespace

// step: picture 2, frame count; step: follower; step: leader's countdown,
// step routine, selection reset; step: confirm; step: publish
uint32_t master_screen_s2_a(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x005670)
    QV_AT(0x005670) qv_move_at<uint16_t>(rt, slave_cmd, 2);                              /*~ move.w #2,$900000.l */
    QV_AT(0x005678) qv_move_at<uint16_t>(rt, slave_subcmd, 2);                           /*~ move.w #2,$900002.l */
    QV_AT(0x005680) qv_addi_at<uint16_t>(rt, 1, fe_frames);                              /*~ addq.w #1,$902004.l */
    QV_AT(0x005686) qv_cmpi_at<uint16_t>(rt, 20, fe_frames);                             /*~ cmpi.w #20,$902004.l */
    QV_AT(0x00568E) QV_BCC(qv_cond(c, QV_CC_PL), 0x00568E, 0x00569A);                    /*~ bpl.w $00569A */
    QV_AT(0x005692) qv_move_at<uint16_t>(rt, switch_pressed, 0);                         /*~ move.w #0,$100A12.l */
    QV_AT(0x00569A) qv_move_at<uint16_t>(rt, fe_overlay, 0xFFFF);                        /*~ move.w #$FFFF,$901EC0.l */
    QV_AT(0x0056A2) qv_btst_at(rt, 0, link_flags);                                       /*~ btst #0,$900221.l */
    QV_AT(0x0056AA) QV_BCC(qv_cond(c, QV_CC_EQ), 0x0056AA, 0x005720);                    /*~ beq.w $005720 */
    QV_AT(0x0056AE) QV_JSR(0x0056AE, 0x0056B4, 0x0057F2);                                /*~ jsr $0057F2.l */
    QV_AT(0x0056B4) SET_DW(0, qv_load_at<uint16_t>(rt, 0x100A24));                       /*~ move.w $100A24.l,d0 */
    QV_AT(0x0056BA) SET_DW(0, qv_and<uint16_t>(c, 3, DW(0)));                            /*~ andi.w #3,d0 */
    QV_AT(0x0056BE) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                        /*~ add.w d0,d0 */
    QV_AT(0x0056C0) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                        /*~ add.w d0,d0 */
    QV_AT(0x0056C2) SET_A(0, 0x00574A);                                                  /*~ lea $574A.l,a0 */
    QV_AT(0x0056C8) SET_A(0, qv_table_long(rt, A(0), D(0)));                             /*~ movea.l 0(a0,d0.w),a0 */
    QV_AT(0x0056CC) QV_JSR_IND(0x0056CC, 0x0056CE, A(0));                                /*~ jsr (a0) */
    QV_AT(0x0056CE) QV_JSR(0x0056CE, 0x0056D4, 0x0069B4);                                /*~ jsr $0069B4.l */
    QV_AT(0x0056D4) qv_tst_at<uint16_t>(rt, fe_seconds);                                 /*~ tst.w $902006.l */
    QV_AT(0x0056DA) QV_BCC(qv_cond(c, QV_CC_MI), 0x0056DA, 0x0056EC);                    /*~ bmi.w $0056EC */
    QV_AT(0x0056DE) SET_DW(0, qv_load_at<uint16_t>(rt, switch_pressed));                 /*~ move.w $100A12.l,d0 */
    QV_AT(0x0056E4) SET_DW(0, qv_and<uint16_t>(c, 0x0030, DW(0)));                       /*~ andi.w #$30,d0 */
    QV_AT(0x0056E8) QV_BCC(qv_cond(c, QV_CC_EQ), 0x0056E8, 0x005712);                    /*~ beq.w $005712 */
    QV_AT(0x0056EC) qv_wr<uint8_t>(rt, 0x902001, qv_bset<uint8_t>(c, qv_rd<uint8_t>(rt, 0x902001), 7)); /*~ bset #7,$902001.l */
    QV_AT(0x0056F4) qv_move_at<uint16_t>(rt, fe_screen, 7);                              /*~ move.w #7,$101200.l */
    QV_AT(0x0056FC) qv_move_at<uint16_t>(rt, fe_frames, 0);                              /*~ move.w #0,$902004.l */
    QV_AT(0x005704) SET_D(0, qv_moveq(c, 7));                                            /*~ moveq #7,d0 */
    QV_AT(0x005706) SET_D(0, qv_swap(c, D(0)));                                          /*~ swap d0 */
    QV_AT(0x005708) SET_DW(0, qv_move<uint16_t>(c, 0x0040));                             /*~ move.w #$40,d0 */
    QV_AT(0x00570C) qv_wr<uint32_t>(rt, sound_23c, qv_move<uint32_t>(c, D(0)));          /*~ move.l d0,$A0023C.l */
    QV_AT(0x005712) SET_DW(0, qv_load_at<uint16_t>(rt, fe_option));                      /*~ move.w $902000.l,d0 */
    QV_AT(0x005718) qv_wr<uint16_t>(rt, link_out3, qv_move<uint16_t>(c, DW(0)));         /*~ move.w d0,$900224.l */
    QV_AT(0x00571E) QV_RTS(0x00571E);                                                    // rts
    // step: follower
    QV_AT(0x005720) SET_DW(0, qv_load_at<uint16_t>(rt, peer_link3));                     /*~ move.w $90010A.l,d0 */
    QV_AT(0x005726) qv_wr<uint16_t>(rt, fe_option, qv_move<uint16_t>(c, DW(0)));         /*~ move.w d0,$902000.l */
    QV_AT(0x00572C) qv_btst_at(rt, 7, 0x902001);                                         /*~ btst #7,$902001.l */
    QV_AT(0x005734) QV_BCC(qv_cond(c, QV_CC_NE), 0x005734, 0x00573A);                    /*~ bne.w $00573A */
    QV_AT(0x005738) QV_RTS(0x005738);                                                    // rts
    QV_AT(0x00573A) qv_move_at<uint16_t>(rt, fe_screen, 7);                              /*~ move.w #7,$101200.l */
    QV_AT(0x005742) qv_clr_at<uint16_t>(rt, fe_frames);                                  /*~ clr.w $902004.l */
    QV_AT(0x005748) QV_RTS(0x005748);                                                    // rts
    QV_END(master_screen_s2_a)
}

// step: settings words, picture 4, sound 6 on the first frame, frame count;
// step: link flags, step routine, fixed objects; step: confirm
uint32_t master_screen_s4_a(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x0058A4)
    QV_AT(0x0058A4) qv_tst_at<uint16_t>(rt, 0x9002A0);                                   /*~ tst.w $9002A0.l */
    QV_AT(0x0058AA) QV_BCC(qv_cond(c, QV_CC_EQ), 0x0058AA, 0x0058BE);                    /*~ beq.w $0058BE */
    QV_AT(0x0058AE) qv_move_at<uint16_t>(rt, 0x100890, 1);                               /*~ move.w #1,$100890.l */
    QV_AT(0x0058B6) qv_move_at<uint16_t>(rt, 0x100892, 1);                               /*~ move.w #1,$100892.l */
    QV_AT(0x0058BE) qv_move_at<uint16_t>(rt, slave_cmd, 2);                              /*~ move.w #2,$900000.l */
    QV_AT(0x0058C6) qv_move_at<uint16_t>(rt, slave_subcmd, 4);                           /*~ move.w #4,$900002.l */
    QV_AT(0x0058CE) qv_tst_at<uint16_t>(rt, fe_frames);                                  /*~ tst.w $902004.l */
    QV_AT(0x0058D4) QV_BCC(qv_cond(c, QV_CC_NE), 0x0058D4, 0x0058E6);                    /*~ bne.w $0058E6 */
    QV_AT(0x0058D8) SET_D(0, qv_moveq(c, 6));                                            /*~ moveq #6,d0 */
    QV_AT(0x0058DA) SET_D(0, qv_swap(c, D(0)));                                          /*~ swap d0 */
    QV_AT(0x0058DC) SET_DW(0, qv_move<uint16_t>(c, 0x0040));                             /*~ move.w #$40,d0 */
    QV_AT(0x0058E0) qv_wr<uint32_t>(rt, 0xA00420, qv_move<uint32_t>(c, D(0)));           /*~ move.l d0,$A00420.l */
    QV_AT(0x0058E6) qv_addi_at<uint16_t>(rt, 1, fe_frames);                              /*~ addq.w #1,$902004.l */
    QV_AT(0x0058EC) qv_cmpi_at<uint16_t>(rt, 20, fe_frames);                             /*~ cmpi.w #20,$902004.l */
    QV_AT(0x0058F4) QV_BCC(qv_cond(c, QV_CC_PL), 0x0058F4, 0x005900);                    /*~ bpl.w $005900 */
    QV_AT(0x0058F8) qv_move_at<uint16_t>(rt, switch_pressed, 0);                         /*~ move.w #0,$100A12.l */
    QV_AT(0x005900) qv_move_at<uint16_t>(rt, 0x901EC2, 0);                               /*~ move.w #0,$901EC2.l */
    QV_AT(0x005908) qv_move_at<uint16_t>(rt, fe_overlay, 0xFFFF);                        /*~ move.w #$FFFF,$901EC0.l */
    QV_AT(0x005910) qv_wr<uint8_t>(rt, link_flags, qv_bclr<uint8_t>(c, qv_rd<uint8_t>(rt, link_flags), 3)); /*~ bclr #3,$900221.l */
    QV_AT(0x005918) qv_wr<uint8_t>(rt, link_flags, qv_bclr<uint8_t>(c, qv_rd<uint8_t>(rt, link_flags), 4)); /*~ bclr #4,$900221.l */
    QV_AT(0x005920) qv_wr<uint8_t>(rt, link_flags, qv_bset<uint8_t>(c, qv_rd<uint8_t>(rt, link_flags), 7)); /*~ bset #7,$900221.l */
    QV_AT(0x005928) qv_wr<uint8_t>(rt, link_flags, qv_bset<uint8_t>(c, qv_rd<uint8_t>(rt, link_flags), 0)); /*~ bset #0,$900221.l */
    QV_AT(0x005930) qv_wr<uint8_t>(rt, link_flags, qv_bset<uint8_t>(c, qv_rd<uint8_t>(rt, link_flags), 6)); /*~ bset #6,$900221.l */
    QV_AT(0x005938) qv_move_at<uint16_t>(rt, 0x101210, 49);                              /*~ move.w #49,$101210.l */
    QV_AT(0x005940) qv_move_at<uint16_t>(rt, 0x101212, 1);                               /*~ move.w #1,$101212.l */
    QV_AT(0x005948) QV_JSR(0x005948, 0x00594E, 0x0052E8);                                /*~ jsr $0052E8.l */
    QV_AT(0x00594E) QV_JSR(0x00594E, 0x005954, 0x005A30);                                /*~ jsr $005A30.l */
    QV_AT(0x005954) SET_DW(0, qv_load_at<uint16_t>(rt, 0x100A22));                       /*~ move.w $100A22.l,d0 */
    QV_AT(0x00595A) SET_DW(0, qv_and<uint16_t>(c, 3, DW(0)));                            /*~ andi.w #3,d0 */
    QV_AT(0x00595E) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                        /*~ add.w d0,d0 */
    QV_AT(0x005960) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                        /*~ add.w d0,d0 */
    QV_AT(0x005962) SET_A(0, 0x0059CE);                                                  /*~ lea $59CE.l,a0 */
    QV_AT(0x005968) SET_A(0, qv_table_long(rt, A(0), D(0)));                             /*~ movea.l 0(a0,d0.w),a0 */
    QV_AT(0x00596C) QV_JSR_IND(0x00596C, 0x00596E, A(0));                                /*~ jsr (a0) */
    QV_AT(0x00596E) QV_JSR(0x00596E, 0x005974, 0x0079A6);                                /*~ jsr $0079A6.l */
    QV_AT(0x005974) qv_tst_at<uint16_t>(rt, fe_seconds);                                 /*~ tst.w $902006.l */
    QV_AT(0x00597A) QV_BCC(qv_cond(c, QV_CC_MI), 0x00597A, 0x00598C);                    /*~ bmi.w $00598C */
    QV_AT(0x00597E) SET_DW(0, qv_load_at<uint16_t>(rt, switch_pressed));                 /*~ move.w $100A12.l,d0 */
    QV_AT(0x005984) SET_DW(0, qv_and<uint16_t>(c, 0x0030, DW(0)));                       /*~ andi.w #$30,d0 */
    QV_AT(0x005988) QV_BCC(qv_cond(c, QV_CC_EQ), 0x005988, 0x0059CC);                    /*~ beq.w $0059CC */
    QV_AT(0x00598C) qv_clr_at<uint16_t>(rt, fe_frames);                                  /*~ clr.w $902004.l */
    QV_AT(0x005992) qv_clr_at<uint16_t>(rt, 0x10C1C0);                                   /*~ clr.w $10C1C0.l */
    QV_AT(0x005998) SET_DW(0, qv_load_at<uint16_t>(rt, fe_choice2));                     /*~ move.w $90200A.l,d0 */
    QV_AT(0x00599E) SET_DW(0, qv_and<uint16_t>(c, 1, DW(0)));                            /*~ andi.w #1,d0 */
    QV_AT(0x0059A2) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                        /*~ add.w d0,d0 */
    QV_AT(0x0059A4) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                        /*~ add.w d0,d0 */
    QV_AT(0x0059A6) SET_A(0, 0x0059DE);                                                  /*~ lea $59DE.l,a0 */
    QV_AT(0x0059AC) SET_A(0, qv_table_long(rt, A(0), D(0)));                             /*~ movea.l 0(a0,d0.w),a0 */
    QV_AT(0x0059B0) qv_wr<uint16_t>(rt, fe_screen, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0)))); /*~ move.w (a0),$101200.l */
    QV_AT(0x0059B6) qv_move_at<uint16_t>(rt, 0x901EC2, 0xFFFF);                          /*~ move.w #$FFFF,$901EC2.l */
    QV_AT(0x0059BE) SET_D(0, qv_moveq(c, 7));                                            /*~ moveq #7,d0 */
    QV_AT(0x0059C0) SET_D(0, qv_swap(c, D(0)));                                          /*~ swap d0 */
    QV_AT(0x0059C2) SET_DW(0, qv_move<uint16_t>(c, 0x0040));                             /*~ move.w #$40,d0 */
    QV_AT(0x0059C6) qv_wr<uint32_t>(rt, sound_23c, qv_move<uint32_t>(c, D(0)));          /*~ move.l d0,$A0023C.l */
    QV_AT(0x0059CC) QV_RTS(0x0059CC);                                                    // rts
    QV_END(master_screen_s4_a)
}

uint32_t master_choice4_none(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x00575A)
    QV_AT(0x00575A) QV_RTS(0x00575A);                                                    // rts
    QV_END(master_choice4_none)
}

uint32_t master_choice2_none(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x0059EA)
    QV_AT(0x0059EA) QV_RTS(0x0059EA);                                                    // rts
    QV_END(master_choice2_none)
}

// Sound 8: D0 = 0x00080040 into 0xA0023C.
uint32_t master_choice_click(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x0059EC)
    QV_AT(0x0059EC) SET_DW(0, qv_move<uint16_t>(c, 8));                                  // move.w #8,d0
    QV_AT(0x0059F0) SET_D(0, qv_swap(c, D(0)));                                          // swap d0
    QV_AT(0x0059F2) SET_DW(0, qv_move<uint16_t>(c, 0x0040));                             // move.w #$40,d0
    QV_AT(0x0059F6) qv_wr<uint32_t>(rt, sound_23c, qv_move<uint32_t>(c, D(0)));          /*~ move.l d0,$A0023C.l */
    QV_AT(0x0059FC) QV_RTS(0x0059FC);                                                    // rts
    QV_END(master_choice_click)
}

uint32_t master_choice2_up(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x0059FE)
    QV_AT(0x0059FE) qv_addi_at<uint16_t>(rt, 1, fe_choice2);                             /*~ addq.w #1,$90200A.l */
    QV_AT(0x005A04) qv_cmpi_at<uint16_t>(rt, 2, fe_choice2);                             /*~ cmpi.w #2,$90200A.l */
    QV_AT(0x005A0C) QV_JMP_CC(qv_cond(c, QV_CC_MI), 0x005A0C, 0x0059EC);                 /*~ bmi.w $0059EC */
    QV_AT(0x005A10) qv_move_at<uint16_t>(rt, fe_choice2, 1);                             /*~ move.w #1,$90200A.l */
    QV_AT(0x005A16) QV_RTS(0x005A16);                                                    // rts
    QV_END(master_choice2_up)
}

uint32_t master_choice2_down(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x005A18)
    QV_AT(0x005A18) qv_subi_at<uint16_t>(rt, 1, fe_choice2);                             /*~ subq.w #1,$90200A.l */
    QV_AT(0x005A1E) qv_tst_at<uint16_t>(rt, fe_choice2);                                 /*~ tst.w $90200A.l */
    QV_AT(0x005A24) QV_JMP_CC(qv_cond(c, QV_CC_PL), 0x005A24, 0x0059EC);                 /*~ bpl.w $0059EC */
    QV_AT(0x005A28) qv_clr_at<uint16_t>(rt, fe_choice2);                                 /*~ clr.w $90200A.l */
    QV_AT(0x005A2E) QV_RTS(0x005A2E);                                                    // rts
    QV_END(master_choice2_down)
}

namespace {

const uint32_t s2_cases[] = {0x005670, 0x005678, 0x005680, 0x005686, 0x00568E, 0x005692, 0x00569A, 0x0056A2,
                             0x0056AA, 0x0056AE, 0x0056B4, 0x0056BA, 0x0056BE, 0x0056C0, 0x0056C2, 0x0056C8,
                             0x0056CC, 0x0056CE, 0x0056D4, 0x0056DA, 0x0056DE, 0x0056E4, 0x0056E8, 0x0056EC,
                             0x0056F4, 0x0056FC, 0x005704, 0x005706, 0x005708, 0x00570C, 0x005712, 0x005718,
                             0x00571E, 0x005720, 0x005726, 0x00572C, 0x005734, 0x005738, 0x00573A, 0x005742,
                             0x005748};
const uint32_t s4_cases[] = {0x0058A4, 0x0058AA, 0x0058AE, 0x0058B6, 0x0058BE, 0x0058C6, 0x0058CE, 0x0058D4,
                             0x0058D8, 0x0058DA, 0x0058DC, 0x0058E0, 0x0058E6, 0x0058EC, 0x0058F4, 0x0058F8,
                             0x005900, 0x005908, 0x005910, 0x005918, 0x005920, 0x005928, 0x005930, 0x005938,
                             0x005940, 0x005948, 0x00594E, 0x005954, 0x00595A, 0x00595E, 0x005960, 0x005962,
                             0x005968, 0x00596C, 0x00596E, 0x005974, 0x00597A, 0x00597E, 0x005984, 0x005988,
                             0x00598C, 0x005992, 0x005998, 0x00599E, 0x0059A2, 0x0059A4, 0x0059A6, 0x0059AC,
                             0x0059B0, 0x0059B6, 0x0059BE, 0x0059C0, 0x0059C2, 0x0059C6, 0x0059CC};
const uint32_t choice4_none_cases[] = {0x00575A};
const uint32_t choice2_none_cases[] = {0x0059EA};
const uint32_t click_cases[] = {0x0059EC, 0x0059F0, 0x0059F2, 0x0059F6, 0x0059FC};
const uint32_t choice2_up_cases[] = {0x0059FE, 0x005A04, 0x005A0C, 0x005A10, 0x005A16};
const uint32_t choice2_down_cases[] = {0x005A18, 0x005A1E, 0x005A24, 0x005A28, 0x005A2E};

constexpr x68_stretch rows[] = {
    x68_row(0x00574A, 0x00574A, 0x005756, 4, X68_RUNS_ON, 0x00575A),   // master_choice4_step_table
    x68_row(0x0059CE, 0x0059CE, 0x0059E2, 6, X68_RUNS_ON, 0x0059E6),   // master_choice2_step_table, next table
    x68_row(0x0059E6, 0x0059E6, 0x0059E6, 0, X68_NO_INSN, 0x0059E6),   // next-screen word of choice 0
    x68_row(0x0059E8, 0x0059E8, 0x0059E8, 0, X68_NO_INSN, 0x0059E8),   // next-screen word of choice 1
};
template <size_t I>
constexpr qv_fn_desc row(const char* name) {
    return x68_stretch_desc<&qvm_rt, rows, I>(name);
}

}  // namespace

#define FE_DESC(name, entry, last, insns, f, cases) {name, entry, last, insns, f, cases, std::size(cases)}

extern const qv_fn_desc master_fe_choice_fns[] = {
    FE_DESC("master_screen_s2_a", 0x005670, 0x005748, 41, master_screen_s2_a, s2_cases),
    row<0>("master_choice4_step_table"),
    FE_DESC("master_choice4_none", 0x00575A, 0x00575A, 1, master_choice4_none, choice4_none_cases),
    FE_DESC("master_screen_s4_a", 0x0058A4, 0x0059CC, 55, master_screen_s4_a, s4_cases),
    row<1>("master_choice2_step_table"),
    row<2>("master_choice2_next_0"),
    row<3>("master_choice2_next_1"),
    FE_DESC("master_choice2_none", 0x0059EA, 0x0059EA, 1, master_choice2_none, choice2_none_cases),
    FE_DESC("master_choice_click", 0x0059EC, 0x0059FC, 5, master_choice_click, click_cases),
    FE_DESC("master_choice2_up", 0x0059FE, 0x005A16, 5, master_choice2_up, choice2_up_cases),
    FE_DESC("master_choice2_down", 0x005A18, 0x005A2E, 5, master_choice2_down, choice2_down_cases),
};
extern const uint32_t master_fe_choice_fns_n = std::size(master_fe_choice_fns);
