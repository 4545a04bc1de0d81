// Demo blocks A and E, one frame each, and block E's three script walkers.
//
// Block A plays its recording while the current scene-list entry's play flag
// is set, then films the frame with the scene's camera routine and the
// variant's two view routines, writes the display lists, publishes the frame
// count and the event bits and times the block by its scene list (or, with
// its mode word set, by the countdown). Block E draws the own vehicle's view,
// runs its script tables on their clocks and ends after its countdown.
#include <cstddef>
#include <iterator>

#include "cpu68k/qv_kit.h"
#include "translated/master/case_lists.h"

namespace {

// The display-list writers of both blocks, in their order: sixteen jsr abs.l from B.
#define AE_WRITER(B, N, T) QV_ATL(B + 6 * N, l_w##N) QV_JSR(B + 6 * N, B + 6 * N + 6, T);   /*~ jsr <T>.l */
#define AE_WRITERS(B)                                                                                            \
    AE_WRITER(B, 0, 0x02B9E8) AE_WRITER(B, 1, 0x02C958) AE_WRITER(B, 2, 0x02CA32) AE_WRITER(B, 3, 0x02C974)      \
    AE_WRITER(B, 4, 0x02CA4E) AE_WRITER(B, 5, 0x02C812) AE_WRITER(B, 6, 0x02C842) AE_WRITER(B, 7, 0x02EBFA)      \
    AE_WRITER(B, 8, 0x02ED9E) AE_WRITER(B, 9, 0x02EE4C) AE_WRITER(B, 10, 0x02B6AE) AE_WRITER(B, 11, 0x02F700)    \
    AE_WRITER(B, 12, 0x02ADEE) AE_WRITER(B, 13, 0x02B26E) AE_WRITER(B, 14, 0x02B3C6) AE_WRITER(B, 15, 0x02B176)

// ---- block A ------------------------------------------------------------------------------------

uint32_t master_demo_frame_a(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x03C60E)
    // step: command 1, sub-command 40
    QV_AT(0x03C60E) qv_move_at<uint16_t>(rt, 0x900000, 1);                                    /*~ move.w #1,$900000 */
    QV_AT(0x03C616) qv_move_at<uint16_t>(rt, 0x900002, 40);                                   /*~ move.w #40,$900002 */
    // step: the current scene's play flag
    QV_AT(0x03C61E) SET_A(0, 0x03C7E8);                                                       /*~ lea $03C7E8(pc),a0 */
    QV_AT(0x03C622)                                                                           /*~ nop */
    QV_AT(0x03C624) SET_DW(0, qv_load_at<uint16_t>(rt, 0x101016));                            /*~ move.w $101016,d0 */
    QV_AT(0x03C62A) SET_A(0, qv_rd<uint32_t>(rt, qv_ea_idx(A(0), 0, D(0), true)));            /*~ movea.l 0(a0,d0.w),a0 */
    QV_AT(0x03C62E) SET_DW(0, qv_load_at<uint16_t>(rt, 0x10D378));                            /*~ move.w $10D378,d0 */
    QV_AT(0x03C634) qv_tst<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 0, D(0), true))); /*~ tst.w 0(a0,d0.w) */
    QV_AT(0x03C638) QV_BCC(qv_cond(c, QV_CC_EQ), 0x03C638, 0x03C684);                        /*~ beq.w $03C684 */
    // step: a played frame: the recording's controls and the play routines
    QV_AT(0x03C63C) QV_JSR(0x03C63C, 0x03C640, 0x03D104);                                     /*~ jsr $03D104(pc) */
    QV_AT(0x03C640) QV_JSR(0x03C640, 0x03C644, 0x03C920);                                     /*~ jsr $03C920(pc) */
    QV_AT(0x03C644) QV_JSR(0x03C644, 0x03C648, 0x03CEB6);                                     /*~ jsr $03CEB6(pc) */
    QV_AT(0x03C648) QV_JSR(0x03C648, 0x03C64E, 0x0257E6);                                     /*~ jsr $0257E6 */
    QV_AT(0x03C64E) QV_JSR(0x03C64E, 0x03C652, 0x03CF42);                                     /*~ jsr $03CF42(pc) */
    QV_AT(0x03C652) QV_JSR(0x03C652, 0x03C656, 0x03C986);                                     /*~ jsr $03C986(pc) */
    QV_AT(0x03C656) qv_move_at<uint16_t>(rt, 0x100202, 2048);                                 /*~ move.w #2048,$100202 */
    QV_AT(0x03C65E) QV_JSR(0x03C65E, 0x03C664, 0x0158B6);                                     /*~ jsr $0158B6 */
    QV_AT(0x03C664) QV_JSR(0x03C664, 0x03C66A, 0x0164B8);                                     /*~ jsr $0164B8 */
    QV_AT(0x03C66A) QV_JSR(0x03C66A, 0x03C66E, 0x03DAD6);                                     /*~ jsr $03DAD6(pc) */
    QV_AT(0x03C66E) QV_JSR(0x03C66E, 0x03C672, 0x03D7E4);                                     /*~ jsr $03D7E4(pc) */
    QV_AT(0x03C672) QV_JSR(0x03C672, 0x03C676, 0x03D870);                                     /*~ jsr $03D870(pc) */
    QV_AT(0x03C676) QV_JSR(0x03C676, 0x03C67A, 0x03D8A4);                                     /*~ jsr $03D8A4(pc) */
    QV_AT(0x03C67A) QV_JSR(0x03C67A, 0x03C680, 0x032BA0);                                     /*~ jsr $032BA0 */
    QV_AT(0x03C680) QV_JSR(0x03C680, 0x03C684, 0x03D304);                                     /*~ jsr $03D304(pc) */
    // step: the scene's camera routine
    QV_AT(0x03C684) SET_A(0, qv_rd<uint32_t>(rt, 0x10D37E));                                  /*~ movea.l $10D37E,a0 */
    QV_AT(0x03C68A) QV_JSR_IND(0x03C68A, 0x03C68C, A(0));                                     /*~ jsr (a0) */
    // step: the variant's two view routines around the record tracking
    QV_AT(0x03C68C) SET_A(0, 0x03C7B8);                                                       /*~ lea $03C7B8(pc),a0 */
    QV_AT(0x03C690)                                                                           /*~ nop */
    QV_AT(0x03C692) SET_DW(0, qv_load_at<uint16_t>(rt, 0x101016));                            /*~ move.w $101016,d0 */
    QV_AT(0x03C698) SET_A(0, qv_rd<uint32_t>(rt, qv_ea_idx(A(0), 0, D(0), true)));            /*~ movea.l 0(a0,d0.w),a0 */
    QV_AT(0x03C69C) QV_JSR_IND(0x03C69C, 0x03C69E, A(0));                                     /*~ jsr (a0) */
    QV_AT(0x03C69E) QV_JSR(0x03C69E, 0x03C6A4, 0x0303F4);                                     /*~ jsr $0303F4 */
    QV_AT(0x03C6A4) SET_A(0, 0x03C7D0);                                                       /*~ lea $03C7D0(pc),a0 */
    QV_AT(0x03C6A8)                                                                           /*~ nop */
    QV_AT(0x03C6AA) SET_DW(0, qv_load_at<uint16_t>(rt, 0x101016));                            /*~ move.w $101016,d0 */
    QV_AT(0x03C6B0) SET_A(0, qv_rd<uint32_t>(rt, qv_ea_idx(A(0), 0, D(0), true)));            /*~ movea.l 0(a0,d0.w),a0 */
    QV_AT(0x03C6B4) QV_JSR_IND(0x03C6B4, 0x03C6B6, A(0));                                     /*~ jsr (a0) */
    // step: the display lists
    AE_WRITERS(0x03C6B6)
    // step: the frame count and the event bits for the slave
    QV_AT(0x03C716) qv_move_at<uint16_t>(rt, 0x901F42, 1);                                    /*~ move.w #1,$901F42 */
    QV_AT(0x03C71E) qv_addi_at<uint16_t>(rt, 1, 0x10D37C);                                    /*~ addq.w #1,$10D37C */
    QV_AT(0x03C724) qv_copy_at<uint16_t>(rt, 0x10D37C, 0x901854);                             /*~ move.w $10D37C,$901854 */
    QV_AT(0x03C72E) QV_JSR(0x03C72E, 0x03C732, 0x03C8A0);                                     /*~ bsr.w $03C8A0 */
    // step: timed by the countdown while the mode word is set
    QV_AT(0x03C732) qv_tst_at<uint16_t>(rt, 0x10D376);                                        /*~ tst.w $10D376 */
    QV_AT(0x03C738) QV_BCC(qv_cond(c, QV_CC_EQ), 0x03C738, 0x03C744);                        /*~ beq.s $03C744 */
    QV_AT(0x03C73A) qv_subi_at<uint16_t>(rt, 1, 0x101010);                                    /*~ subq.w #1,$101010 */
    QV_AT(0x03C740) QV_BCC(qv_cond(c, QV_CC_EQ), 0x03C740, 0x03C782);                        /*~ beq.s $03C782 */
    QV_AT(0x03C742) QV_RTS(0x03C742);                                                         // rts
    // step: timed by the scene list: the next entry when the scene's frames run out
    QV_AT(0x03C744) qv_subi_at<uint16_t>(rt, 1, 0x10D37A);                                    /*~ subq.w #1,$10D37A */
    QV_AT(0x03C74A) QV_BCC(qv_cond(c, QV_CC_NE), 0x03C74A, 0x03C780);                        /*~ bne.s $03C780 */
    QV_AT(0x03C74C) qv_addi_at<uint16_t>(rt, 8, 0x10D378);                                    /*~ addq.w #8,$10D378 */
    QV_AT(0x03C752) SET_A(0, 0x03C7E8);                                                       /*~ lea $03C7E8(pc),a0 */
    QV_AT(0x03C756)                                                                           /*~ nop */
    QV_AT(0x03C758) SET_DW(0, qv_load_at<uint16_t>(rt, 0x101016));                            /*~ move.w $101016,d0 */
    QV_AT(0x03C75E) SET_A(0, qv_rd<uint32_t>(rt, qv_ea_idx(A(0), 0, D(0), true)));            /*~ movea.l 0(a0,d0.w),a0 */
    QV_AT(0x03C762) SET_DW(0, qv_load_at<uint16_t>(rt, 0x10D378));                            /*~ move.w $10D378,d0 */
    QV_AT(0x03C768) qv_tst<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 0, D(0), true))); /*~ tst.w 0(a0,d0.w) */
    QV_AT(0x03C76C) QV_BCC(qv_cond(c, QV_CC_MI), 0x03C76C, 0x03C782);                        /*~ bmi.w $03C782 */
    QV_AT(0x03C770) qv_wr<uint16_t>(rt, 0x10D37A,
                                    qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 2, D(0), true))));
                                                                                              /*~ move.w 2(a0,d0.w),$10D37A */
    QV_AT(0x03C778) qv_wr<uint32_t>(rt, 0x10D37E,
                                    qv_move<uint32_t>(c, qv_rd<uint32_t>(rt, qv_ea_idx(A(0), 4, D(0), true))));
                                                                                              /*~ move.l 4(a0,d0.w),$10D37E */
    QV_AT(0x03C780) QV_RTS(0x03C780);                                                         // rts
    // step: the block's end: the next demo step, sub-command 43, the next variant, the next lead-in
    QV_AT(0x03C782) qv_addi_at<uint16_t>(rt, 1, 0x100E00);                                    /*~ addq.w #1,$100E00 */
    QV_AT(0x03C788) qv_move_at<uint16_t>(rt, 0x900000, 1);                                    /*~ move.w #1,$900000 */
    QV_AT(0x03C790) qv_move_at<uint16_t>(rt, 0x900002, 43);                                   /*~ move.w #43,$900002 */
    QV_AT(0x03C798) SET_DW(0, qv_load_at<uint16_t>(rt, 0x101016));                            /*~ move.w $101016,d0 */
    QV_AT(0x03C79E) SET_DW(0, qv_add<uint16_t>(c, 4, DW(0)));                                 /*~ addq.w #4,d0 */
    QV_AT(0x03C7A0) qv_cmp<uint16_t>(c, 24, DW(0));                                           /*~ cmpi.w #24,d0 */
    QV_AT(0x03C7A4) QV_BCC(qv_cond(c, QV_CC_CS), 0x03C7A4, 0x03C7A8);                        /*~ bcs.s $03C7A8 */
    QV_AT(0x03C7A6) SET_D(0, qv_moveq(c, 0));                                                 /*~ moveq #0,d0 */
    QV_AT(0x03C7A8) qv_move_at<uint16_t>(rt, 0x101016, DW(0));                                /*~ move.w d0,$101016 */
    QV_AT(0x03C7AE) qv_move_at<uint16_t>(rt, 0x101010, 5);                                    /*~ move.w #5,$101010 */
    QV_AT(0x03C7B6) QV_RTS(0x03C7B6);                                                         // rts
    QV_END(master_demo_frame_a)
}
const uint32_t master_demo_frame_a_cases[] = {
    0x03C60E, 0x03C616, 0x03C61E, 0x03C622, 0x03C624, 0x03C62A, 0x03C62E, 0x03C634, 0x03C638, 0x03C63C, 0x03C640,
    0x03C644, 0x03C648, 0x03C64E, 0x03C652, 0x03C656, 0x03C65E, 0x03C664, 0x03C66A, 0x03C66E, 0x03C672, 0x03C676,
    0x03C67A, 0x03C680, 0x03C684, 0x03C68A, 0x03C68C, 0x03C690, 0x03C692, 0x03C698, 0x03C69C, 0x03C69E, 0x03C6A4,
    0x03C6A8, 0x03C6AA, 0x03C6B0, 0x03C6B4, 0x03C6B6, 0x03C6BC, 0x03C6C2, 0x03C6C8, 0x03C6CE, 0x03C6D4, 0x03C6DA,
    0x03C6E0, 0x03C6E6, 0x03C6EC, 0x03C6F2, 0x03C6F8, 0x03C6FE, 0x03C704, 0x03C70A, 0x03C710, 0x03C716, 0x03C71E,
    0x03C724, 0x03C72E, 0x03C732, 0x03C738, 0x03C73A, 0x03C740, 0x03C742, 0x03C744, 0x03C74A, 0x03C74C, 0x03C752,
    0x03C756, 0x03C758, 0x03C75E, 0x03C762, 0x03C768, 0x03C76C, 0x03C770, 0x03C778, 0x03C780, 0x03C782, 0x03C788,
    0x03C790, 0x03C798, 0x03C79E, 0x03C7A0, 0x03C7A4, 0x03C7A6, 0x03C7A8, 0x03C7AE, 0x03C7B6};

// ---- block E ------------------------------------------------------------------------------------

uint32_t master_demo_frame_e(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x03DF4A)
    // step: command 1, sub-command 40
    QV_AT(0x03DF4A) qv_move_at<uint16_t>(rt, 0x900000, 1);                                    /*~ move.w #1,$900000 */
    QV_AT(0x03DF52) qv_move_at<uint16_t>(rt, 0x900002, 40);                                   /*~ move.w #40,$900002 */
    // step: the view from the own vehicle and the display lists
    QV_AT(0x03DF5A) QV_JSR(0x03DF5A, 0x03DF60, 0x00B6D0);                                     /*~ jsr $00B6D0 */
    QV_AT(0x03DF60) QV_JSR(0x03DF60, 0x03DF66, 0x0303F4);                                     /*~ jsr $0303F4 */
    AE_WRITERS(0x03DF66)
    // step: the scripts on their clocks, then the event bits
    QV_AT(0x03DFC6) qv_addi_at<uint16_t>(rt, 1, 0x10D3A8);                                    /*~ addq.w #1,$10D3A8 */
    QV_AT(0x03DFCC) QV_JSR(0x03DFCC, 0x03DFD0, 0x03E09C);                                     /*~ bsr.w $03E09C */
    QV_AT(0x03DFD0) QV_JSR(0x03DFD0, 0x03DFD4, 0x03E13C);                                     /*~ bsr.w $03E13C */
    QV_AT(0x03DFD4) qv_addi_at<uint16_t>(rt, 1, 0x10D3A6);                                    /*~ addq.w #1,$10D3A6 */
    QV_AT(0x03DFDA) QV_JSR(0x03DFDA, 0x03DFDE, 0x03E024);                                     /*~ bsr.w $03E024 */
    QV_AT(0x03DFDE) qv_addi_at<uint16_t>(rt, 1, 0x10D39A);                                    /*~ addq.w #1,$10D39A */
    QV_AT(0x03DFE4) QV_JSR(0x03DFE4, 0x03DFE8, 0x03E1BC);                                     /*~ bsr.w $03E1BC */
    // step: the clock and the own heading for the slave
    QV_AT(0x03DFE8) qv_copy_at<uint16_t>(rt, 0x10D3A6, 0x901854);                             /*~ move.w $10D3A6,$901854 */
    QV_AT(0x03DFF2) qv_copy_at<uint16_t>(rt, 0x100106, 0x901856);                             /*~ move.w $100106,$901856 */
    QV_AT(0x03DFFC) qv_move_at<uint16_t>(rt, 0x901F42, 1);                                    /*~ move.w #1,$901F42 */
    // step: the countdown; at 0 the next demo step and the next lead-in
    QV_AT(0x03E004) qv_subi_at<uint16_t>(rt, 1, 0x101010);                                    /*~ subq.w #1,$101010 */
    QV_AT(0x03E00A) QV_BCC(qv_cond(c, QV_CC_NE), 0x03E00A, 0x03E022);                        /*~ bne.s $03E022 */
    QV_AT(0x03E00C) qv_move_at<uint16_t>(rt, 0x10087E, 0);                                    /*~ move.w #0,$10087E */
    QV_AT(0x03E014) qv_addi_at<uint16_t>(rt, 1, 0x100E00);                                    /*~ addq.w #1,$100E00 */
    QV_AT(0x03E01A) qv_move_at<uint16_t>(rt, 0x101010, 5);                                    /*~ move.w #5,$101010 */
    QV_AT(0x03E022) QV_RTS(0x03E022);                                                         // rts
    QV_END(master_demo_frame_e)
}
const uint32_t master_demo_frame_e_cases[] = {
    0x03DF4A, 0x03DF52, 0x03DF5A, 0x03DF60, 0x03DF66, 0x03DF6C, 0x03DF72, 0x03DF78, 0x03DF7E,
    0x03DF84, 0x03DF8A, 0x03DF90, 0x03DF96, 0x03DF9C, 0x03DFA2, 0x03DFA8, 0x03DFAE, 0x03DFB4,
    0x03DFBA, 0x03DFC0, 0x03DFC6, 0x03DFCC, 0x03DFD0, 0x03DFD4, 0x03DFDA, 0x03DFDE, 0x03DFE4,
    0x03DFE8, 0x03DFF2, 0x03DFFC, 0x03E004, 0x03E00A, 0x03E00C, 0x03E014, 0x03E01A, 0x03E022};

// ---- block E's script walkers ---------------------------------------------------------------------

// Each walks its table of 8-byte entries {first, last, operation} right behind
// its rts and calls (A1 = the operation, A0 = the entry) every operation whose
// window holds its clock: first < clock <= last, unsigned, the clock read on
// every comparison; a first word with bit 15 ends the table.
struct e_ops_desc {
    uint32_t entry;
    uint32_t clock;
};

template <const e_ops_desc& K>
uint32_t master_demo_e_ops_at(uint32_t pc) {
    constexpr uint32_t E = K.entry;
    QV_BEGIN(qvm_rt, E)
    // step: the table
    QV_ATL(E + 0x00, l00) SET_A(0, E + 0x2E);                                             /*~ lea <table>(pc),a0 */
    QV_ATL(E + 0x04, l04)                                                                 /*~ nop */
    // step: each entry up to a first word with bit 15
    QV_ATL(E + 0x06, l06) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0))));    /*~ move.w (a0),d0 */
    QV_ATL(E + 0x08, l08) QV_BCCL(qv_cond(c, QV_CC_MI), E + 0x08, E + 0x2C, l2c);         /*~ bmi.s <rts> */
    QV_ATL(E + 0x0A, l0a) qv_cmp<uint16_t>(c, qv_rd<uint16_t>(rt, K.clock), DW(0));       /*~ cmp.w <clock>,d0 */
    QV_ATL(E + 0x10, l10) QV_BCCL(qv_cond(c, QV_CC_CC), E + 0x10, E + 0x24, l24);         /*~ bcc.s <next> */
    QV_ATL(E + 0x12, l12) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0) + 2))); /*~ move.w 2(a0),d0 */
    QV_ATL(E + 0x16, l16) qv_cmp<uint16_t>(c, qv_rd<uint16_t>(rt, K.clock), DW(0));       /*~ cmp.w <clock>,d0 */
    QV_ATL(E + 0x1C, l1c) QV_BCCL(qv_cond(c, QV_CC_CS), E + 0x1C, E + 0x24, l24);         /*~ bcs.s <next> */
    QV_ATL(E + 0x1E, l1e) SET_A(1, qv_rd<uint32_t>(rt, A(0) + 4));                        /*~ movea.l 4(a0),a1 */
    QV_ATL(E + 0x22, l22) QV_JSR_IND(E + 0x22, E + 0x24, A(1));                           /*~ jsr (a1) */
    QV_ATL(E + 0x24, l24) SET_A(0, A(0) + 8);                                             /*~ lea 8(a0),a0 */
    QV_ATL(E + 0x28, l28) QV_GOTOL(E + 0x28, E + 0x06, l06);                              /*~ bra.w <entry> */
    QV_ATL(E + 0x2C, l2c) QV_RTS(E + 0x2C);                                               // rts
    QV_END((master_demo_e_ops_at<K>))
}
constexpr uint16_t e_ops_off[] = {0x00, 0x04, 0x06, 0x08, 0x0A, 0x10, 0x12, 0x16, 0x1C, 0x1E, 0x22, 0x24, 0x28, 0x2C};

constexpr e_ops_desc ops_1{0x03E024, 0x10D3A6}, ops_2{0x03E09C, 0x10D3A8}, ops_3{0x03E13C, 0x10D3A8};
constexpr copy_cases ops_1_cases = copy_cases_at(0x03E024, e_ops_off);
constexpr copy_cases ops_2_cases = copy_cases_at(0x03E09C, e_ops_off);
constexpr copy_cases ops_3_cases = copy_cases_at(0x03E13C, e_ops_off);

#define AE_FRAME_FN(fn, last, n) {#fn, fn##_cases[0], last, n, fn, fn##_cases, std::size(fn##_cases)}

}  // namespace

extern const qv_fn_desc master_demo_ae_frames_fns[] = {
    AE_FRAME_FN(master_demo_frame_a, 0x03C7B6, 86),
    AE_FRAME_FN(master_demo_frame_e, 0x03E022, 36),
    copy_fn_desc("master_demo_e_ops_1", ops_1_cases, 14, master_demo_e_ops_at<ops_1>),
    copy_fn_desc("master_demo_e_ops_2", ops_2_cases, 14, master_demo_e_ops_at<ops_2>),
    copy_fn_desc("master_demo_e_ops_3", ops_3_cases, 14, master_demo_e_ops_at<ops_3>),
};
extern const uint32_t master_demo_ae_frames_fns_n = std::size(master_demo_ae_frames_fns);
