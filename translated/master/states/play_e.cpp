// Play state E: one frame of a bout.
//
// master_state_play_e clears the frame's event words, runs the 43 frame
// routines (own vehicle, view, scenery and the arena routine, hits, shots,
// items, the other vehicles, every DSP list writer, the view toggle, the
// output words and the mailbox post), counts the bout, play and period
// frames, shows the start banner for the bout's first 60 frames and publishes
// the energy difference 0x100930 with its clamped double 0x100932.
//
// Then it judges the end of the bout, the first that holds deciding:
//   own energy below zero             result 1, the vehicle stops (0x100960 = 1)
//   every other live vehicle of the own side out (bit 6 of its +20)
//                                     result 0, with the closing view steps
//   time out, mode 0, the counts differ     result 3
//   time out otherwise, energies equal      result 2
//   time out otherwise, own energy higher   result 0, with the closing view steps
//   time out otherwise, own energy lower    result 1
// An end writes the result words, copies the output words for the next state
// and steps the state with the timer 180. The side scan stops at the first
// live vehicle of the own side that is still in (bit 6 clear).
#include <iterator>

#include "cpu68k/qv_kit.h"

namespace {

constexpr uint32_t master_state = 0x100900;
constexpr uint32_t master_state_timer = 0x100922;
constexpr uint32_t master_play_time = 0x100060;
constexpr uint32_t master_bout_frames = 0x10090C;
constexpr uint32_t master_bout_over = 0x100960;
constexpr uint32_t master_bout_result = 0x100962;
constexpr uint32_t master_bout_running = 0x100964;
constexpr uint32_t master_own_energy = 0x901D02;
constexpr uint32_t master_pick_word = 0x901D04;    // the other vehicle's energy
constexpr uint32_t master_stage_arena = 0x901D80;
constexpr uint32_t master_arena_sounds = 0x0125FC;   // ROM, longs

// move.w #v,abs.l
inline void mv(qv_rt& rt, uint32_t a, uint16_t v) { qv_move_at<uint16_t>(rt, a, v); }
// d(a2,d4.w): a word of the vehicle record at offset d4
inline uint32_t rec(const qv_cpu& c, uint8_t d) { return qv_ea_idx(qv_a(c, 2), d, qv_d(c, 4), true); }

}  // namespace

uint32_t master_state_play_e(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x012C22)
    // step: clear the frame's event words
    QV_AT(0x012C22) mv(rt, 0x100872, 0);                                       /*~ move.w #0,$100872.l */
    QV_AT(0x012C2A) mv(rt, 0x100874, 0);                                       /*~ move.w #0,$100874.l */
    // step: the frame's routines, in order
    QV_AT(0x012C32) QV_JSR(0x012C32, 0x012C38, 0x0246AE);                      /*~ jsr $246AE.l */
    QV_AT(0x012C38) QV_JSR(0x012C38, 0x012C3E, 0x0149AC);                      /*~ jsr $149AC.l */
    QV_AT(0x012C3E) QV_JSR(0x012C3E, 0x012C44, 0x00B6D0);                      /*~ jsr $B6D0.l */
    QV_AT(0x012C44) QV_JSR(0x012C44, 0x012C4A, 0x02EEEE);                      /*~ jsr $2EEEE.l */
    QV_AT(0x012C4A) QV_JSR(0x012C4A, 0x012C50, 0x02F134);                      /*~ jsr $2F134.l */
    QV_AT(0x012C50) QV_JSR(0x012C50, 0x012C56, 0x0303A6);                      /*~ jsr $303A6.l */
    QV_AT(0x012C56) QV_JSR(0x012C56, 0x012C5C, 0x029EBE);                      /*~ jsr $29EBE.l */
    QV_AT(0x012C5C) QV_JSR(0x012C5C, 0x012C62, 0x0240B8);                      /*~ jsr $240B8.l */
    QV_AT(0x012C62) QV_JSR(0x012C62, 0x012C68, 0x025962);                      /*~ jsr $25962.l */
    QV_AT(0x012C68) QV_JSR(0x012C68, 0x012C6E, 0x0263C4);                      /*~ jsr $263C4.l */
    QV_AT(0x012C6E) QV_JSR(0x012C6E, 0x012C74, 0x028170);                      /*~ jsr $28170.l */
    QV_AT(0x012C74) QV_JSR(0x012C74, 0x012C7A, 0x0283E8);                      /*~ jsr $283E8.l */
    QV_AT(0x012C7A) QV_JSR(0x012C7A, 0x012C80, 0x02AAC8);                      /*~ jsr $2AAC8.l */
    QV_AT(0x012C80) QV_JSR(0x012C80, 0x012C86, 0x02ABB4);                      /*~ jsr $2ABB4.l */
    QV_AT(0x012C86) QV_JSR(0x012C86, 0x012C8C, 0x02A2A4);                      /*~ jsr $2A2A4.l */
    QV_AT(0x012C8C) QV_JSR(0x012C8C, 0x012C92, 0x02A660);                      /*~ jsr $2A660.l */
    QV_AT(0x012C92) QV_JSR(0x012C92, 0x012C98, 0x02A94E);                      /*~ jsr $2A94E.l */
    QV_AT(0x012C98) QV_JSR(0x012C98, 0x012C9E, 0x02AA48);                      /*~ jsr $2AA48.l */
    QV_AT(0x012C9E) QV_JSR(0x012C9E, 0x012CA4, 0x024894);                      /*~ jsr $24894.l */
    QV_AT(0x012CA4) QV_JSR(0x012CA4, 0x012CAA, 0x016912);                      /*~ jsr $16912.l */
    QV_AT(0x012CAA) QV_JSR(0x012CAA, 0x012CB0, 0x032B96);                      /*~ jsr $32B96.l */
    QV_AT(0x012CB0) QV_JSR(0x012CB0, 0x012CB6, 0x032C6C);                      /*~ jsr $32C6C.l */
    QV_AT(0x012CB6) QV_JSR(0x012CB6, 0x012CBC, 0x032DCE);                      /*~ jsr $32DCE.l */
    QV_AT(0x012CBC) QV_JSR(0x012CBC, 0x012CC2, 0x02B9AA);                      /*~ jsr $2B9AA.l */
    QV_AT(0x012CC2) QV_JSR(0x012CC2, 0x012CC8, 0x02BF90);                      /*~ jsr $2BF90.l */
    QV_AT(0x012CC8) QV_JSR(0x012CC8, 0x012CCE, 0x02C812);                      /*~ jsr $2C812.l */
    QV_AT(0x012CCE) QV_JSR(0x012CCE, 0x012CD4, 0x02C958);                      /*~ jsr $2C958.l */
    QV_AT(0x012CD4) QV_JSR(0x012CD4, 0x012CDA, 0x02CA32);                      /*~ jsr $2CA32.l */
    QV_AT(0x012CDA) QV_JSR(0x012CDA, 0x012CE0, 0x02EBFA);                      /*~ jsr $2EBFA.l */
    QV_AT(0x012CE0) QV_JSR(0x012CE0, 0x012CE6, 0x02ECBE);                      /*~ jsr $2ECBE.l */
    QV_AT(0x012CE6) QV_JSR(0x012CE6, 0x012CEC, 0x02ED9E);                      /*~ jsr $2ED9E.l */
    QV_AT(0x012CEC) QV_JSR(0x012CEC, 0x012CF2, 0x02F700);                      /*~ jsr $2F700.l */
    QV_AT(0x012CF2) QV_JSR(0x012CF2, 0x012CF8, 0x02EE4C);                      /*~ jsr $2EE4C.l */
    QV_AT(0x012CF8) QV_JSR(0x012CF8, 0x012CFE, 0x02B906);                      /*~ jsr $2B906.l */
    QV_AT(0x012CFE) QV_JSR(0x012CFE, 0x012D04, 0x02B6AE);                      /*~ jsr $2B6AE.l */
    QV_AT(0x012D04) QV_JSR(0x012D04, 0x012D0A, 0x02ADEE);                      /*~ jsr $2ADEE.l */
    QV_AT(0x012D0A) QV_JSR(0x012D0A, 0x012D10, 0x02B26E);                      /*~ jsr $2B26E.l */
    QV_AT(0x012D10) QV_JSR(0x012D10, 0x012D16, 0x02B3C6);                      /*~ jsr $2B3C6.l */
    QV_AT(0x012D16) QV_JSR(0x012D16, 0x012D1C, 0x02B176);                      /*~ jsr $2B176.l */
    QV_AT(0x012D1C) QV_JSR(0x012D1C, 0x012D22, 0x030234);                      /*~ jsr $30234.l */
    QV_AT(0x012D22) QV_JSR(0x012D22, 0x012D28, 0x003CC6);                      /*~ jsr $3CC6.l */
    QV_AT(0x012D28) QV_JSR(0x012D28, 0x012D2C, 0x01486E);                      /*~ bsr.w $01486E */
    QV_AT(0x012D2C) QV_JSR(0x012D2C, 0x012D30, 0x0148A6);                      /*~ bsr.w $0148A6 */
    // step: frame counters and the two shared timers
    QV_AT(0x012D30) qv_addi_at<uint16_t>(rt, 1, master_bout_frames);           /*~ addq.w #1,$10090C.l */
    QV_AT(0x012D36) qv_addi_at<uint16_t>(rt, 1, master_play_time);             /*~ addq.w #1,$100060.l */
    QV_AT(0x012D3C) qv_addi_at<uint16_t>(rt, 1, 0x10C934);                     /*~ addq.w #1,$10C934.l */
    QV_AT(0x012D42) QV_JSR(0x012D42, 0x012D46, 0x014810);                      /*~ bsr.w $014810 */
    QV_AT(0x012D46) QV_JSR(0x012D46, 0x012D4A, 0x01483C);                      /*~ bsr.w $01483C */
    // step: start banner while the bout is young, the time-request sound
    QV_AT(0x012D4A) SET_DW(0, qv_move<uint16_t>(c, 0));                        /*~ move.w #0,d0 */
    QV_AT(0x012D4E) qv_cmpi_at<uint16_t>(rt, 60, master_bout_frames);          /*~ cmpi.w #60,$10090C.l */
    QV_AT(0x012D56) QV_BCC(qv_cond(c, QV_CC_CC), 0x012D56, 0x012D5C);          /*~ bcc.s $012D5C */
    QV_AT(0x012D58) SET_DW(0, qv_move<uint16_t>(c, 2));                        /*~ move.w #2,d0 */
    QV_AT(0x012D5C) qv_wr<uint16_t>(rt, 0x901C00, qv_move<uint16_t>(c, DW(0))); /*~ move.w d0,$901C00.l */
    QV_AT(0x012D62) QV_JSR(0x012D62, 0x012D66, 0x014768);                      /*~ bsr.w $014768 */
    // step: energy difference and its clamped double
    QV_AT(0x012D66) SET_DW(0, qv_load_at<uint16_t>(rt, master_pick_word));     /*~ move.w $901D04.l,d0 */
    QV_AT(0x012D6C) QV_BCC(qv_cond(c, QV_CC_PL), 0x012D6C, 0x012D72);          /*~ bpl.w $012D72 */
    QV_AT(0x012D70) SET_D(0, qv_moveq(c, 0));                                  /*~ moveq #0,d0 */
    QV_AT(0x012D72) SET_DW(1, qv_load_at<uint16_t>(rt, master_own_energy));    /*~ move.w $901D02.l,d1 */
    QV_AT(0x012D78) QV_BCC(qv_cond(c, QV_CC_PL), 0x012D78, 0x012D7E);          /*~ bpl.w $012D7E */
    QV_AT(0x012D7C) SET_D(1, qv_moveq(c, 0));                                  /*~ moveq #0,d1 */
    QV_AT(0x012D7E) SET_DW(0, qv_sub<uint16_t>(c, DW(1), DW(0)));              /*~ sub.w d1,d0 */
    QV_AT(0x012D80) qv_wr<uint16_t>(rt, 0x100930, qv_move<uint16_t>(c, DW(0))); /*~ move.w d0,$100930.l */
    QV_AT(0x012D86) SET_DW(0, qv_sub<uint16_t>(c, 0x500, DW(0)));              /*~ subi.w #$500,d0 */
    QV_AT(0x012D8A) QV_BCC(qv_cond(c, QV_CC_PL), 0x012D8A, 0x012D90);          /*~ bpl.w $012D90 */
    QV_AT(0x012D8E) SET_D(0, qv_moveq(c, 0));                                  /*~ moveq #0,d0 */
    QV_AT(0x012D90) qv_cmp<uint16_t>(c, 0x800, DW(0));                         /*~ cmpi.w #$800,d0 */
    QV_AT(0x012D94) QV_BCC(qv_cond(c, QV_CC_CS), 0x012D94, 0x012D9A);          /*~ bcs.s $012D9A */
    QV_AT(0x012D96) SET_DW(0, qv_move<uint16_t>(c, 0x800));                    /*~ move.w #$800,d0 */
    QV_AT(0x012D9A) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));              /*~ add.w d0,d0 */
    QV_AT(0x012D9C) qv_wr<uint16_t>(rt, 0x100932, qv_move<uint16_t>(c, DW(0))); /*~ move.w d0,$100932.l */
    // step: energy end: the own energy below zero
    QV_AT(0x012DA2) qv_tst_at<uint16_t>(rt, master_own_energy);                /*~ tst.w $901D02.l */
    QV_AT(0x012DA8) QV_BCC(qv_cond(c, QV_CC_PL), 0x012DA8, 0x012E40);          /*~ bpl.w $012E40 */
    // step: energy end: result words, the arena's request
    QV_AT(0x012DAC) mv(rt, 0x901902, 0xFFFF);                                  /*~ move.w #$FFFF,$901902.l */
    QV_AT(0x012DB4) mv(rt, 0x102048, 1);                                       /*~ move.w #1,$102048.l */
    QV_AT(0x012DBC) mv(rt, master_bout_over, 1);                               /*~ move.w #1,$100960.l */
    QV_AT(0x012DC4) mv(rt, 0x10C91E, 120);                                     /*~ move.w #120,$10C91E.l */
    QV_AT(0x012DCC) mv(rt, 0x900F8C, 2);                                       /*~ move.w #2,$900F8C.l */
    QV_AT(0x012DD4) mv(rt, 0x102200, 0x40);                                    /*~ move.w #$40,$102200.l */
    QV_AT(0x012DDC) qv_clr_at<uint16_t>(rt, 0x102202);                         /*~ clr.w $102202.l */
    QV_AT(0x012DE2) SET_A(0, master_arena_sounds);                             /*~ lea $125FC(pc),a0 */
    QV_AT(0x012DE6) ;                                                          /*~ nop */
    QV_AT(0x012DE8) SET_DW(0, qv_load_at<uint16_t>(rt, master_stage_arena));   /*~ move.w $901D80.l,d0 */
    QV_AT(0x012DEE) SET_D(0, qv_move<uint32_t>(c, qv_rd<uint32_t>(rt, qv_ea_idx(A(0), 0, D(0), true)))); /*~ move.l 0(a0,d0.w),d0 */
    QV_AT(0x012DF2) SET_DW(0, qv_move<uint16_t>(c, 0x0082));                   /*~ move.w #$82,d0 */
    QV_AT(0x012DF6) qv_wr<uint32_t>(rt, 0xA00420, qv_move<uint32_t>(c, D(0))); /*~ move.l d0,$A00420.l */
    // step: higher energy (and the energy end): result 1
    QV_AT(0x012DFC) qv_addi_at<uint16_t>(rt, 1, 0x10C8FE);                     /*~ addq.w #1,$10C8FE.l */
    QV_AT(0x012E02) mv(rt, master_bout_result, 1);                             /*~ move.w #1,$100962.l */
    QV_AT(0x012E0A) mv(rt, master_bout_running, 0);                            /*~ move.w #0,$100964.l */
    QV_AT(0x012E12) QV_JSR(0x012E12, 0x012E18, 0x014718);                      /*~ jsr $14718.l */
    QV_AT(0x012E18) qv_copy_at<uint16_t>(rt, 0x102200, 0x10C918);              /*~ move.w $102200.l,$10C918.l */
    QV_AT(0x012E22) qv_copy_at<uint16_t>(rt, 0x102202, 0x10C91A);              /*~ move.w $102202.l,$10C91A.l */
    QV_AT(0x012E2C) QV_JSR(0x012E2C, 0x012E30, 0x014956);                      /*~ bsr.w $014956 */
    QV_AT(0x012E30) qv_addi_at<uint16_t>(rt, 1, master_state);                 /*~ addq.w #1,$100900.l */
    QV_AT(0x012E36) mv(rt, master_state_timer, 180);                           /*~ move.w #180,$100922.l */
    QV_AT(0x012E3E) QV_RTS(0x012E3E);                                          // rts
    // step: side scan: the other live vehicles of the own side
    QV_AT(0x012E40) SET_A(2, 0x904000);                                        /*~ lea $904000.l,a2 */
    QV_AT(0x012E46) SET_DW(4, qv_move<uint16_t>(c, 0));                        /*~ move.w #0,d4 */
    QV_AT(0x012E4A) SET_DW(2, qv_move<uint16_t>(c, 0));                        /*~ move.w #0,d2 */
    QV_AT(0x012E4E) SET_DW(7, qv_move<uint16_t>(c, 7));                        /*~ move.w #7,d7 */
    QV_AT(0x012E52) qv_cmp<uint16_t>(c, qv_rd<uint16_t>(rt, 0x90020E), DW(4)); /*~ cmp.w $90020E.l,d4 */
    QV_AT(0x012E58) QV_BCC(qv_cond(c, QV_CC_EQ), 0x012E58, 0x012E9C);          /*~ beq.w $012E9C */
    QV_AT(0x012E5C) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, rec(c, 20)))); /*~ move.w 20(a2,d4.w),d0 */
    QV_AT(0x012E60) SET_DW(0, qv_and<uint16_t>(c, 6, DW(0)));                  /*~ andi.w #6,d0 */
    QV_AT(0x012E64) QV_BCC(qv_cond(c, QV_CC_EQ), 0x012E64, 0x012E9C);          /*~ beq.w $012E9C */
    QV_AT(0x012E68) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, rec(c, 80)))); /*~ move.w 80(a2,d4.w),d0 */
    QV_AT(0x012E6C) qv_cmp<uint16_t>(c, qv_rd<uint16_t>(rt, 0x900222), DW(0)); /*~ cmp.w $900222.l,d0 */
    QV_AT(0x012E72) QV_BCC(qv_cond(c, QV_CC_NE), 0x012E72, 0x012E9C);          /*~ bne.w $012E9C */
    QV_AT(0x012E76) mv(rt, 0x901D62, 1);                                       /*~ move.w #1,$901D62.l */
    QV_AT(0x012E7E) qv_btst<uint8_t>(c, qv_rd<uint8_t>(rt, rec(c, 20)), 0);    /*~ btst #0,20(a2,d4.w) */
    QV_AT(0x012E84) QV_BCC(qv_cond(c, QV_CC_EQ), 0x012E84, 0x012E90);          /*~ beq.w $012E90 */
    QV_AT(0x012E88) mv(rt, 0x901D62, 0);                                       /*~ move.w #0,$901D62.l */
    QV_AT(0x012E90) qv_btst<uint8_t>(c, qv_rd<uint8_t>(rt, rec(c, 21)), 6);    /*~ btst #6,21(a2,d4.w) */
    QV_AT(0x012E96) QV_BCC(qv_cond(c, QV_CC_EQ), 0x012E96, 0x012FAE);          /*~ beq.w $012FAE */
    QV_AT(0x012E9A) SET_DW(2, qv_add<uint16_t>(c, 1, DW(2)));                  /*~ addq.w #1,d2 */
    QV_AT(0x012E9C) SET_DW(4, qv_add<uint16_t>(c, 0x100, DW(4)));              /*~ addi.w #$100,d4 */
    QV_AT(0x012EA0) QV_DBCC(QV_CC_F, 7, 0x012EA0, 0x012E52);                   /*~ dbf d7,$012E52 */
    QV_AT(0x012EA4) qv_tst<uint16_t>(c, DW(2));                                /*~ tst.w d2 */
    QV_AT(0x012EA6) QV_BCC(qv_cond(c, QV_CC_EQ), 0x012EA6, 0x012FAE);          /*~ beq.w $012FAE */
    // step: side end: result words
    QV_AT(0x012EAA) mv(rt, 0x901902, 0xFFFF);                                  /*~ move.w #$FFFF,$901902.l */
    QV_AT(0x012EB2) mv(rt, 0x102048, 1);                                       /*~ move.w #1,$102048.l */
    QV_AT(0x012EBA) mv(rt, 0x10C900, 80);                                      /*~ move.w #80,$10C900.l */
    QV_AT(0x012EC2) mv(rt, 0x900F80, 2);                                       /*~ move.w #2,$900F80.l */
    // step: lower energy (and the side end): result 0, the closing view
    QV_AT(0x012ECA) qv_addi_at<uint16_t>(rt, 1, 0x10C8FE);                     /*~ addq.w #1,$10C8FE.l */
    QV_AT(0x012ED0) mv(rt, master_bout_over, 0);                               /*~ move.w #0,$100960.l */
    QV_AT(0x012ED8) mv(rt, master_bout_result, 0);                             /*~ move.w #0,$100962.l */
    QV_AT(0x012EE0) mv(rt, master_bout_running, 0);                            /*~ move.w #0,$100964.l */
    QV_AT(0x012EE8) QV_JSR(0x012EE8, 0x012EEC, 0x014718);                      /*~ bsr.w $014718 */
    QV_AT(0x012EEC) qv_copy_at<uint16_t>(rt, 0x102200, 0x10C918);              /*~ move.w $102200.l,$10C918.l */
    QV_AT(0x012EF6) qv_copy_at<uint16_t>(rt, 0x102202, 0x10C91A);              /*~ move.w $102202.l,$10C91A.l */
    QV_AT(0x012F00) SET_D(0, qv_moveq(c, 0));                                  /*~ moveq #0,d0 */
    QV_AT(0x012F02) SET_DW(0, qv_load_at<uint16_t>(rt, 0x102202));             /*~ move.w $102202.l,d0 */
    QV_AT(0x012F08) SET_DW(0, qv_sub<uint16_t>(c, 0x6800, DW(0)));             /*~ subi.w #$6800,d0 */
    QV_AT(0x012F0C) QV_BCC(qv_cond(c, QV_CC_PL), 0x012F0C, 0x012F10);          /*~ bpl.s $012F10 */
    QV_AT(0x012F0E) SET_D(0, qv_moveq(c, 0));                                  /*~ moveq #0,d0 */
    QV_AT(0x012F10) qv_divu(rt, 0, 180);                                       /*~ divu.w #180,d0 */
    QV_AT(0x012F14) qv_wr<uint16_t>(rt, 0x10C91C, qv_move<uint16_t>(c, DW(0))); /*~ move.w d0,$10C91C.l */
    QV_AT(0x012F1A) mv(rt, 0x10C93A, 66);                                      /*~ move.w #66,$10C93A.l */
    QV_AT(0x012F22) mv(rt, 0x10C93C, 0);                                       /*~ move.w #0,$10C93C.l */
    QV_AT(0x012F2A) qv_tst_at<uint16_t>(rt, 0x10C932);                         /*~ tst.w $10C932.l */
    QV_AT(0x012F30) QV_BCC(qv_cond(c, QV_CC_NE), 0x012F30, 0x012F98);          /*~ bne.w $012F98 */
    // step: closing view steps: tilts back over 72 frames, the swing towards the other vehicle
    QV_AT(0x012F34) SET_DW(0, qv_load_at<uint16_t>(rt, 0x100282));             /*~ move.w $100282.l,d0 */
    QV_AT(0x012F3A) SET_DW(0, qv_neg<uint16_t>(c, DW(0)));                     /*~ neg.w d0 */
    QV_AT(0x012F3C) SET_D(0, qv_ext_l(c, D(0)));                               /*~ ext.l d0 */
    QV_AT(0x012F3E) qv_divs(rt, 0, 72);                                        /*~ divs.w #72,d0 */
    QV_AT(0x012F42) qv_wr<uint16_t>(rt, 0x10C93E, qv_move<uint16_t>(c, DW(0))); /*~ move.w d0,$10C93E.l */
    QV_AT(0x012F48) SET_DW(0, qv_load_at<uint16_t>(rt, 0x100284));             /*~ move.w $100284.l,d0 */
    QV_AT(0x012F4E) SET_DW(0, qv_neg<uint16_t>(c, DW(0)));                     /*~ neg.w d0 */
    QV_AT(0x012F50) SET_D(0, qv_ext_l(c, D(0)));                               /*~ ext.l d0 */
    QV_AT(0x012F52) qv_divs(rt, 0, 72);                                        /*~ divs.w #72,d0 */
    QV_AT(0x012F56) qv_wr<uint16_t>(rt, 0x10C940, qv_move<uint16_t>(c, DW(0))); /*~ move.w d0,$10C940.l */
    QV_AT(0x012F5C) SET_A(3, 0x107880);                                        /*~ lea $107880.l,a3 */
    QV_AT(0x012F62) SET_DW(4, qv_load_at<uint16_t>(rt, 0x900216));             /*~ move.w $900216.l,d4 */
    QV_AT(0x012F68) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(3), 72, D(4), true)))); /*~ move.w 72(a3,d4.w),d0 */
    QV_AT(0x012F6C) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, 0x100106), DW(0))); /*~ sub.w $100106.l,d0 */
    QV_AT(0x012F72) SET_D(0, qv_ext_l(c, D(0)));                               /*~ ext.l d0 */
    QV_AT(0x012F74) qv_divs(rt, 0, 76);                                        /*~ divs.w #76,d0 */
    QV_AT(0x012F78) qv_wr<uint16_t>(rt, 0x10C942, qv_move<uint16_t>(c, DW(0))); /*~ move.w d0,$10C942.l */
    QV_AT(0x012F7E) SET_DW(0, qv_asr<uint16_t>(c, DW(0), 1));                  /*~ asr.w #1,d0 */
    QV_AT(0x012F80) qv_wr<uint16_t>(rt, 0x10C944, qv_move<uint16_t>(c, DW(0))); /*~ move.w d0,$10C944.l */
    QV_AT(0x012F86) qv_tst_at<uint16_t>(rt, 0x10C920);                         /*~ tst.w $10C920.l */
    QV_AT(0x012F8C) QV_BCC(qv_cond(c, QV_CC_NE), 0x012F8C, 0x012F98);          /*~ bne.s $012F98 */
    QV_AT(0x012F8E) qv_copy_at<uint16_t>(rt, 0x901E80, 0x100972);              /*~ move.w $901E80.l,$100972.l */
    // step: lower energy: release, next state
    QV_AT(0x012F98) QV_JSR(0x012F98, 0x012F9C, 0x014956);                      /*~ bsr.w $014956 */
    QV_AT(0x012F9C) qv_addi_at<uint16_t>(rt, 1, master_state);                 /*~ addq.w #1,$100900.l */
    QV_AT(0x012FA2) mv(rt, master_state_timer, 180);                           /*~ move.w #180,$100922.l */
    QV_AT(0x012FAA) QV_GOTO(0x012FAA, 0x0130C2);                               /*~ bra.w $0130C2 */
    // step: the bout goes on: the other vehicle's energy and word; the time
    QV_AT(0x012FAE) SET_DW(4, qv_load_at<uint16_t>(rt, 0x900216));             /*~ move.w $900216.l,d4 */
    QV_AT(0x012FB4) qv_wr<uint16_t>(rt, master_pick_word, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, rec(c, 34)))); /*~ move.w 34(a2,d4.w),$901D04.l */
    QV_AT(0x012FBC) qv_wr<uint16_t>(rt, 0x900212, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, rec(c, 38)))); /*~ move.w 38(a2,d4.w),$900212.l */
    QV_AT(0x012FC4) qv_tst_at<uint16_t>(rt, 0x901900);                         /*~ tst.w $901900.l */
    QV_AT(0x012FCA) QV_BCC(qv_cond(c, QV_CC_NE), 0x012FCA, 0x0130C2);          /*~ bne.w $0130C2 */
    // step: time-out: request, flags, the slave's clock stopped
    QV_AT(0x012FCE) SET_D(0, qv_move<uint32_t>(c, 0x00250040));                /*~ move.l #$00250040,d0 */
    QV_AT(0x012FD4) qv_wr<uint32_t>(rt, 0xA0043C, qv_move<uint32_t>(c, D(0))); /*~ move.l d0,$A0043C.l */
    QV_AT(0x012FDA) qv_move_at<uint8_t>(rt, 0x10C902, 0xFF);                   /*~ move.b #$FF,$10C902.l */
    QV_AT(0x012FE2) mv(rt, 0x901D72, 1);                                       /*~ move.w #1,$901D72.l */
    QV_AT(0x012FEA) SET_DW(0, qv_move<uint16_t>(c, 0xFFFF));                   /*~ move.w #$FFFF,d0 */
    QV_AT(0x012FEE) qv_wr<uint16_t>(rt, 0x901902, qv_move<uint16_t>(c, DW(0))); /*~ move.w d0,$901902.l */
    // step: split: mode 0 with different counts
    QV_AT(0x012FF4) qv_tst_at<uint16_t>(rt, 0x902010);                         /*~ tst.w $902010.l */
    QV_AT(0x012FFA) QV_BCC(qv_cond(c, QV_CC_NE), 0x012FFA, 0x01300A);          /*~ bne.s $01300A */
    QV_AT(0x012FFC) SET_DW(0, qv_load_at<uint16_t>(rt, 0x901D20));             /*~ move.w $901D20.l,d0 */
    QV_AT(0x013002) qv_cmp<uint16_t>(c, qv_rd<uint16_t>(rt, 0x901D22), DW(0)); /*~ cmp.w $901D22.l,d0 */
    QV_AT(0x013008) QV_BCC(qv_cond(c, QV_CC_NE), 0x013008, 0x013080);          /*~ bne.s $013080 */
    // step: otherwise: the energies decide
    QV_AT(0x01300A) mv(rt, 0x10C932, 1);                                       /*~ move.w #1,$10C932.l */
    QV_AT(0x013012) mv(rt, 0x901D72, 2);                                       /*~ move.w #2,$901D72.l */
    QV_AT(0x01301A) mv(rt, 0x901902, 0xFFFF);                                  /*~ move.w #$FFFF,$901902.l */
    QV_AT(0x013022) SET_DW(0, qv_load_at<uint16_t>(rt, master_pick_word));     /*~ move.w $901D04.l,d0 */
    QV_AT(0x013028) SET_DW(1, qv_load_at<uint16_t>(rt, master_own_energy));    /*~ move.w $901D02.l,d1 */
    QV_AT(0x01302E) SET_DW(0, qv_sub<uint16_t>(c, DW(1), DW(0)));              /*~ sub.w d1,d0 */
    QV_AT(0x013030) QV_BCC(qv_cond(c, QV_CC_EQ), 0x013030, 0x01303A);          /*~ beq.s $01303A */
    QV_AT(0x013032) QV_BCC(qv_cond(c, QV_CC_MI), 0x013032, 0x012ECA);          /*~ bmi.w $012ECA */
    QV_AT(0x013036) QV_GOTO(0x013036, 0x012DFC);                               /*~ bra.w $012DFC */
    // step: even: result 2
    QV_AT(0x01303A) mv(rt, master_bout_over, 0);                               /*~ move.w #0,$100960.l */
    QV_AT(0x013042) mv(rt, master_bout_result, 2);                             /*~ move.w #2,$100962.l */
    QV_AT(0x01304A) mv(rt, master_bout_running, 0);                            /*~ move.w #0,$100964.l */
    QV_AT(0x013052) QV_JSR(0x013052, 0x013056, 0x014718);                      /*~ bsr.w $014718 */
    QV_AT(0x013056) qv_copy_at<uint16_t>(rt, 0x102200, 0x10C918);              /*~ move.w $102200.l,$10C918.l */
    QV_AT(0x013060) qv_copy_at<uint16_t>(rt, 0x102202, 0x10C91A);              /*~ move.w $102202.l,$10C91A.l */
    QV_AT(0x01306A) QV_JSR(0x01306A, 0x01306E, 0x014956);                      /*~ bsr.w $014956 */
    QV_AT(0x01306E) qv_addi_at<uint16_t>(rt, 1, master_state);                 /*~ addq.w #1,$100900.l */
    QV_AT(0x013074) mv(rt, master_state_timer, 180);                           /*~ move.w #180,$100922.l */
    QV_AT(0x01307C) QV_GOTO(0x01307C, 0x0130C2);                               /*~ bra.w $0130C2 */
    // step: split: result 3
    QV_AT(0x013080) mv(rt, master_bout_over, 0);                               /*~ move.w #0,$100960.l */
    QV_AT(0x013088) mv(rt, master_bout_result, 3);                             /*~ move.w #3,$100962.l */
    QV_AT(0x013090) mv(rt, master_bout_running, 0);                            /*~ move.w #0,$100964.l */
    QV_AT(0x013098) QV_JSR(0x013098, 0x01309C, 0x014718);                      /*~ bsr.w $014718 */
    QV_AT(0x01309C) qv_copy_at<uint16_t>(rt, 0x102200, 0x10C918);              /*~ move.w $102200.l,$10C918.l */
    QV_AT(0x0130A6) qv_copy_at<uint16_t>(rt, 0x102202, 0x10C91A);              /*~ move.w $102202.l,$10C91A.l */
    QV_AT(0x0130B0) QV_JSR(0x0130B0, 0x0130B4, 0x014956);                      /*~ bsr.w $014956 */
    QV_AT(0x0130B4) qv_addi_at<uint16_t>(rt, 1, master_state);                 /*~ addq.w #1,$100900.l */
    QV_AT(0x0130BA) mv(rt, master_state_timer, 180);                           /*~ move.w #180,$100922.l */
    QV_AT(0x0130C2) QV_RTS(0x0130C2);                                          // rts
    QV_END(master_state_play_e)
}

namespace {
const uint32_t master_state_play_e_cases[] = {
    0x012C22, 0x012C2A, 0x012C32, 0x012C38, 0x012C3E, 0x012C44, 0x012C4A, 0x012C50, 0x012C56,
    0x012C5C, 0x012C62, 0x012C68, 0x012C6E, 0x012C74, 0x012C7A, 0x012C80, 0x012C86, 0x012C8C,
    0x012C92, 0x012C98, 0x012C9E, 0x012CA4, 0x012CAA, 0x012CB0, 0x012CB6, 0x012CBC, 0x012CC2,
    0x012CC8, 0x012CCE, 0x012CD4, 0x012CDA, 0x012CE0, 0x012CE6, 0x012CEC, 0x012CF2, 0x012CF8,
    0x012CFE, 0x012D04, 0x012D0A, 0x012D10, 0x012D16, 0x012D1C, 0x012D22, 0x012D28, 0x012D2C,
    0x012D30, 0x012D36, 0x012D3C, 0x012D42, 0x012D46, 0x012D4A, 0x012D4E, 0x012D56, 0x012D58,
    0x012D5C, 0x012D62, 0x012D66, 0x012D6C, 0x012D70, 0x012D72, 0x012D78, 0x012D7C, 0x012D7E,
    0x012D80, 0x012D86, 0x012D8A, 0x012D8E, 0x012D90, 0x012D94, 0x012D96, 0x012D9A, 0x012D9C,
    0x012DA2, 0x012DA8, 0x012DAC, 0x012DB4, 0x012DBC, 0x012DC4, 0x012DCC, 0x012DD4, 0x012DDC,
    0x012DE2, 0x012DE6, 0x012DE8, 0x012DEE, 0x012DF2, 0x012DF6, 0x012DFC, 0x012E02, 0x012E0A,
    0x012E12, 0x012E18, 0x012E22, 0x012E2C, 0x012E30, 0x012E36, 0x012E3E, 0x012E40, 0x012E46,
    0x012E4A, 0x012E4E, 0x012E52, 0x012E58, 0x012E5C, 0x012E60, 0x012E64, 0x012E68, 0x012E6C,
    0x012E72, 0x012E76, 0x012E7E, 0x012E84, 0x012E88, 0x012E90, 0x012E96, 0x012E9A, 0x012E9C,
    0x012EA0, 0x012EA4, 0x012EA6, 0x012EAA, 0x012EB2, 0x012EBA, 0x012EC2, 0x012ECA, 0x012ED0,
    0x012ED8, 0x012EE0, 0x012EE8, 0x012EEC, 0x012EF6, 0x012F00, 0x012F02, 0x012F08, 0x012F0C,
    0x012F0E, 0x012F10, 0x012F14, 0x012F1A, 0x012F22, 0x012F2A, 0x012F30, 0x012F34, 0x012F3A,
    0x012F3C, 0x012F3E, 0x012F42, 0x012F48, 0x012F4E, 0x012F50, 0x012F52, 0x012F56, 0x012F5C,
    0x012F62, 0x012F68, 0x012F6C, 0x012F72, 0x012F74, 0x012F78, 0x012F7E, 0x012F80, 0x012F86,
    0x012F8C, 0x012F8E, 0x012F98, 0x012F9C, 0x012FA2, 0x012FAA, 0x012FAE, 0x012FB4, 0x012FBC,
    0x012FC4, 0x012FCA, 0x012FCE, 0x012FD4, 0x012FDA, 0x012FE2, 0x012FEA, 0x012FEE, 0x012FF4,
    0x012FFA, 0x012FFC, 0x013002, 0x013008, 0x01300A, 0x013012, 0x01301A, 0x013022, 0x013028,
    0x01302E, 0x013030, 0x013032, 0x013036, 0x01303A, 0x013042, 0x01304A, 0x013052, 0x013056,
    0x013060, 0x01306A, 0x01306E, 0x013074, 0x01307C, 0x013080, 0x013088, 0x013090, 0x013098,
    0x01309C, 0x0130A6, 0x0130B0, 0x0130B4, 0x0130BA, 0x0130C2};
}  // namespace

extern const qv_fn_desc master_play_e_fns[] = {
    {"master_state_play_e", 0x012C22, 0x0130C2, 213, master_state_play_e, master_state_play_e_cases,
     std::size(master_state_play_e_cases)},
};
extern const uint32_t master_play_e_fns_n = std::size(master_play_e_fns);
