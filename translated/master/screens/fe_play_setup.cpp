// The play set-up screen and the front end's state-entry routines:
//
// - master_screen_s11_a: 30 frames of slave picture 11 that turn the
//   front-end choices into the scenery, palette, view, sky, arena and
//   selection words and reset the play words; frame 8 clears 0x900302;
//   frames 1-29 pick the start word; frame 30 sets state 60.
// - The table setters: a word of the display requests, its low bits as an
//   index scaled by word additions, a word of a ROM table (scenery 0x0060FE,
//   view parameters 0x006140, arena parameter 0x0061C2, sky height
//   0x0061EE). The three tables after their setters run as code when
//   entered (0x006140 falls off, 0x0061C2 and 0x0061EE run on).
// - master_start_word_pick, master_choice_words_load (own or the other
//   cabinet's selection), the play-word resets (one common block),
//   master_fe_requests_reset, master_fe_choice_from_link.
// - master_screen_state10 / _state30: 30 frames, then state 10 or 30.
#include <iterator>

#include "cpu68k/exec68k.h"
#include "cpu68k/qv_kit.h"

uint32_t master_screen_s11_a(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x006040)
    QV_AT(0x006040) qv_move_at<uint16_t>(rt, 0x900000, 2);                                           /*~ move.w #2,$900000.l */
    QV_AT(0x006048) qv_move_at<uint16_t>(rt, 0x900002, 11);                                          /*~ move.w #11,$900002.l */
    QV_AT(0x006050) qv_clr_at<uint16_t>(rt, 0x901EC0);                                               /*~ clr.w $901EC0.l */
    QV_AT(0x006056) qv_wr<uint8_t>(rt, 0x900221, qv_bclr<uint8_t>(c, qv_rd<uint8_t>(rt, 0x900221), 3)); /*~ bclr #3,$900221.l */
    QV_AT(0x00605E) qv_wr<uint8_t>(rt, 0x900221, qv_bclr<uint8_t>(c, qv_rd<uint8_t>(rt, 0x900221), 4)); /*~ bclr #4,$900221.l */
    QV_AT(0x006066) qv_wr<uint8_t>(rt, 0x900221, qv_bset<uint8_t>(c, qv_rd<uint8_t>(rt, 0x900221), 7)); /*~ bset #7,$900221.l */
    QV_AT(0x00606E) QV_JSR(0x00606E, 0x006072, 0x0060D4);                                            /*~ bsr.w $0060D4 */
    QV_AT(0x006072) QV_JSR(0x006072, 0x006076, 0x006110);                                            /*~ bsr.w $006110 */
    QV_AT(0x006076) QV_JSR(0x006076, 0x00607A, 0x0061A6);                                            /*~ bsr.w $0061A6 */
    QV_AT(0x00607A) QV_JSR(0x00607A, 0x00607E, 0x0061D2);                                            /*~ bsr.w $0061D2 */
    QV_AT(0x00607E) QV_JSR(0x00607E, 0x006082, 0x0061FE);                                            /*~ bsr.w $0061FE */
    QV_AT(0x006082) QV_JSR(0x006082, 0x006086, 0x0062B6);                                            /*~ bsr.w $0062B6 */
    QV_AT(0x006086) qv_addi_at<uint16_t>(rt, 1, 0x902004);                                           /*~ addq.w #1,$902004.l */
    QV_AT(0x00608C) qv_cmpi_at<uint16_t>(rt, 8, 0x902004);                                           /*~ cmpi.w #8,$902004.l */
    QV_AT(0x006094) QV_BCC(qv_cond(c, QV_CC_NE), 0x006094, 0x00609E);                                /*~ bne.w $00609E */
    QV_AT(0x006098) qv_clr_at<uint16_t>(rt, 0x900302);                                               /*~ clr.w $900302.l */
    QV_AT(0x00609E) qv_cmpi_at<uint16_t>(rt, 30, 0x902004);                                          /*~ cmpi.w #30,$902004.l */
    QV_AT(0x0060A6) QV_BCC(qv_cond(c, QV_CC_PL), 0x0060A6, 0x0060B2);                                /*~ bpl.w $0060B2 */
    QV_AT(0x0060AA) QV_JSR(0x0060AA, 0x0060B0, 0x006170);                                            /*~ jsr $006170.l */
    QV_AT(0x0060B0) QV_RTS(0x0060B0);                                                                // rts
    QV_AT(0x0060B2) qv_clr_at<uint16_t>(rt, 0x101200);                                               /*~ clr.w $101200.l */
    QV_AT(0x0060B8) qv_clr_at<uint32_t>(rt, 0x900224);                                               /*~ clr.l $900224.l */
    QV_AT(0x0060BE) qv_clr_at<uint16_t>(rt, 0x902004);                                               /*~ clr.w $902004.l */
    QV_AT(0x0060C4) qv_clr_at<uint16_t>(rt, 0x900222);                                               /*~ clr.w $900222.l */
    QV_AT(0x0060CA) qv_move_at<uint16_t>(rt, 0x100900, 60);                                          /*~ move.w #60,$100900.l */
    QV_AT(0x0060D2) QV_RTS(0x0060D2);                                                                // rts
    QV_END(master_screen_s11_a)
}

uint32_t master_scenery_select(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x0060D4)
    QV_AT(0x0060D4) SET_DW(0, qv_load_at<uint16_t>(rt, 0x902000));                                   /*~ move.w $902000.l,d0 */
    QV_AT(0x0060DA) SET_DW(0, qv_and<uint16_t>(c, 0xF, DW(0)));                                      /*~ andi.w #$F,d0 */
    QV_AT(0x0060DE) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                                    /*~ add.w d0,d0 */
    QV_AT(0x0060E0) SET_A(0, 0x0060FE);                                                              /*~ lea $0060FE.l,a0 */
    QV_AT(0x0060E6) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 0, D(0), true)))); /*~ move.w 0(a0,d0.w),d0 */
    QV_AT(0x0060EA) qv_wr<uint16_t>(rt, 0x901D80, qv_move<uint16_t>(c, DW(0)));                      /*~ move.w d0,$901D80.l */
    QV_AT(0x0060F0) qv_wr<uint16_t>(rt, 0x900300, qv_move<uint16_t>(c, DW(0)));                      /*~ move.w d0,$900300.l */
    QV_AT(0x0060F6) qv_wr<uint16_t>(rt, 0x900304, qv_move<uint16_t>(c, DW(0)));                      /*~ move.w d0,$900304.l */
    QV_AT(0x0060FC) QV_RTS(0x0060FC);                                                                // rts
    QV_END(master_scenery_select)
}

uint32_t master_view_params_select(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x006110)
    QV_AT(0x006110) SET_DW(0, qv_load_at<uint16_t>(rt, 0x90200C));                                   /*~ move.w $90200C.l,d0 */
    QV_AT(0x006116) SET_DW(0, qv_and<uint16_t>(c, 0x7, DW(0)));                                      /*~ andi.w #$7,d0 */
    QV_AT(0x00611A) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                                    /*~ add.w d0,d0 */
    QV_AT(0x00611C) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                                    /*~ add.w d0,d0 */
    QV_AT(0x00611E) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                                    /*~ add.w d0,d0 */
    QV_AT(0x006120) SET_A(0, 0x006140);                                                              /*~ lea $006140.l,a0 */
    QV_AT(0x006126) qv_wr<uint16_t>(rt, 0x901E80, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 0, D(0), true)))); /*~ move.w 0(a0,d0.w),$901E80.l */
    QV_AT(0x00612E) qv_wr<uint16_t>(rt, 0x901E84, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 2, D(0), true)))); /*~ move.w 2(a0,d0.w),$901E84.l */
    QV_AT(0x006136) qv_wr<uint16_t>(rt, 0x901E82, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 4, D(0), true)))); /*~ move.w 4(a0,d0.w),$901E82.l */
    QV_AT(0x00613E) QV_RTS(0x00613E);                                                                // rts
    QV_END(master_view_params_select)
}

uint32_t master_start_word_pick(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x006170)
    QV_AT(0x006170) qv_btst_at(rt, 0, 0x900221);                                                     /*~ btst #0,$900221.l */
    QV_AT(0x006178) QV_BCC(qv_cond(c, QV_CC_EQ), 0x006178, 0x006190);                                /*~ beq.w $006190 */
    QV_AT(0x00617C) qv_copy_at<uint16_t>(rt, 0x900222, 0x100832);                                    /*~ move.w $900222.l,$100832.l */
    QV_AT(0x006186) qv_andi_at<uint16_t>(rt, 0xFF, 0x100832);                                        /*~ andi.w #$FF,$100832.l */
    QV_AT(0x00618E) QV_RTS(0x00618E);                                                                // rts
    QV_AT(0x006190) SET_DW(0, qv_load_at<uint16_t>(rt, 0x900108));                                   /*~ move.w $900108.l,d0 */
    QV_AT(0x006196) qv_wr<uint16_t>(rt, 0x100832, qv_move<uint16_t>(c, DW(0)));                      /*~ move.w d0,$100832.l */
    QV_AT(0x00619C) qv_andi_at<uint16_t>(rt, 0xFF, 0x100832);                                        /*~ andi.w #$FF,$100832.l */
    QV_AT(0x0061A4) QV_RTS(0x0061A4);                                                                // rts
    QV_END(master_start_word_pick)
}

// ---- the arena parameter and sky height setters -----------------------------------------

namespace {

struct setter_desc {
    uint32_t entry;
    uint32_t source;   // the display request word
    uint32_t table;
    uint32_t dest;
};
constexpr setter_desc arena_setter{0x0061A6, 0x90200C, 0x0061C2, 0x900210};
constexpr setter_desc sky_setter{0x0061D2, 0x902000, 0x0061EE, 0x901F80};

}  // namespace

//   +0   move.w  <source>.l,d0
//   +6   andi.w  #7,d0
//   +10  add.w   d0,d0
//   +12  lea     <table>.l,a0
//   +18  move.w  0(a0,d0.w),<dest>.l
//   +26  rts
template <const setter_desc& K>
uint32_t master_table_setter(uint32_t pc) {
    QV_BEGIN(qvm_rt, K.entry)
    QV_ATL(K.entry, l0) SET_DW(0, qv_load_at<uint16_t>(rt, K.source));                      /*~ move.w <source>.l,d0 */
    QV_ATL(K.entry + 6, l6) SET_DW(0, qv_and<uint16_t>(c, 7, DW(0)));                        /*~ andi.w #7,d0 */
    QV_ATL(K.entry + 10, l10) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                  /*~ add.w d0,d0 */
    QV_ATL(K.entry + 12, l12) SET_A(0, K.table);                                             /*~ lea <table>.l,a0 */
    QV_ATL(K.entry + 18, l18)                                                                /*~ move.w 0(a0,d0.w),<dest>.l */
        qv_wr<uint16_t>(rt, K.dest, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 0, D(0), true))));
    QV_ATL(K.entry + 26, l26) QV_RTS(K.entry + 26);                                          // rts
    QV_END((master_table_setter<K>))
}

// ---- the play-word resets -------------------------------------------------------------------

// The common block from B: the eight part poses, the six cursor words (76),
// then (at C) 0x900400 = 0xFFFF and seven play words cleared. Reset a puts
// its step between the two halves.
/*~ B+0 ... B+42   clr.w <part pose>.l (eight) */
/*~ B+48 ... B+88  move.w #76,<cursor word>.l (six); C = B+96 */
/*~ C+0            move.w #$FFFF,$900400.l */
/*~ C+8 ... C+44   clr.w <play word>.l (seven) */
// C+50           rts
#define FE_PLAY_POSES(B)                                                                \
    QV_ATL(B + 0, lp0) qv_clr_at<uint16_t>(rt, 0x101658); /*~ clr.w $101658.l */ \
    QV_ATL(B + 6, lp6) qv_clr_at<uint16_t>(rt, 0x10165A); /*~ clr.w $10165A.l */ \
    QV_ATL(B + 12, lp12) qv_clr_at<uint16_t>(rt, 0x101650); /*~ clr.w $101650.l */ \
    QV_ATL(B + 18, lp18) qv_clr_at<uint16_t>(rt, 0x101652); /*~ clr.w $101652.l */ \
    QV_ATL(B + 24, lp24) qv_clr_at<uint16_t>(rt, 0x10165C); /*~ clr.w $10165C.l */ \
    QV_ATL(B + 30, lp30) qv_clr_at<uint16_t>(rt, 0x10165E); /*~ clr.w $10165E.l */ \
    QV_ATL(B + 36, lp36) qv_clr_at<uint16_t>(rt, 0x101654); /*~ clr.w $101654.l */ \
    QV_ATL(B + 42, lp42) qv_clr_at<uint16_t>(rt, 0x101656); /*~ clr.w $101656.l */ \
    QV_ATL(B + 48, lp48) qv_move_at<uint16_t>(rt, 0x100AD0, 76); /*~ move.w #$4C,$100AD0.l */ \
    QV_ATL(B + 56, lp56) qv_move_at<uint16_t>(rt, 0x100AD2, 76); /*~ move.w #$4C,$100AD2.l */ \
    QV_ATL(B + 64, lp64) qv_move_at<uint16_t>(rt, 0x100AD4, 76); /*~ move.w #$4C,$100AD4.l */ \
    QV_ATL(B + 72, lp72) qv_move_at<uint16_t>(rt, 0x100AD6, 76); /*~ move.w #$4C,$100AD6.l */ \
    QV_ATL(B + 80, lp80) qv_move_at<uint16_t>(rt, 0x100AD8, 76); /*~ move.w #$4C,$100AD8.l */ \
    QV_ATL(B + 88, lp88) qv_move_at<uint16_t>(rt, 0x100ADA, 76);   /*~ move.w #$4C,$100ADA.l */
#define FE_PLAY_WORDS(C)                                                                \
    QV_ATL(C + 0, lw0) qv_move_at<uint16_t>(rt, 0x900400, 0xFFFF); /*~ move.w #$FFFF,$900400.l */ \
    QV_ATL(C + 8, lw8) qv_clr_at<uint16_t>(rt, 0x100E00); /*~ clr.w $100E00.l */ \
    QV_ATL(C + 14, lw14) qv_clr_at<uint16_t>(rt, 0x100F0C); /*~ clr.w $100F0C.l */ \
    QV_ATL(C + 20, lw20) qv_clr_at<uint16_t>(rt, 0x100E04); /*~ clr.w $100E04.l */ \
    QV_ATL(C + 26, lw26) qv_clr_at<uint16_t>(rt, 0x100E12); /*~ clr.w $100E12.l */ \
    QV_ATL(C + 32, lw32) qv_clr_at<uint16_t>(rt, 0x100F30); /*~ clr.w $100F30.l */ \
    QV_ATL(C + 38, lw38) qv_clr_at<uint16_t>(rt, 0x100F32); /*~ clr.w $100F32.l */ \
    QV_ATL(C + 44, lw44) qv_clr_at<uint16_t>(rt, 0x101982); /*~ clr.w $101982.l */ \
    QV_ATL(C + 50, lw50) QV_RTS(C + 50);   /* rts */
#define FE_PLAY_CASES(B) B + 0, B + 6, B + 12, B + 18, B + 24, B + 30, B + 36, B + 42, B + 48, B + 56, B + 64, B + 72, B + 80, B + 88
#define FE_WORD_CASES(C) C + 0, C + 8, C + 14, C + 20, C + 26, C + 32, C + 38, C + 44, C + 50

uint32_t master_play_words_reset_a(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x0061FE)
    QV_AT(0x0061FE) qv_move_at<uint16_t>(rt, 0x901F08, 1);                                   /*~ move.w #1,$901F08.l */
    QV_AT(0x006206) qv_clr_at<uint16_t>(rt, 0x900F80);                                       /*~ clr.w $900F80.l */
    QV_AT(0x00620C) qv_clr_at<uint16_t>(rt, 0x901E86);                                       /*~ clr.w $901E86.l */
    FE_PLAY_POSES(0x006212)
    // step: the play mode word from choice word C
    QV_AT(0x006272) SET_DW(0, qv_load_at<uint16_t>(rt, 0x902016));                           /*~ move.w $902016.l,d0 */
    QV_AT(0x006278) SET_DW(0, qv_and<uint16_t>(c, 0xF, DW(0)));                              /*~ andi.w #$F,d0 */
    QV_AT(0x00627C) qv_wr<uint16_t>(rt, 0x902010, qv_move<uint16_t>(c, DW(0)));              /*~ move.w d0,$902010.l */
    FE_PLAY_WORDS(0x006282)
    QV_END(master_play_words_reset_a)
}

uint32_t master_play_words_reset_b(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x006642)
    QV_AT(0x006642) qv_clr_at<uint16_t>(rt, 0x902004);                                       /*~ clr.w $902004.l */
    QV_AT(0x006648) qv_clr_at<uint16_t>(rt, 0x101200);                                       /*~ clr.w $101200.l */
    QV_AT(0x00664E) qv_clr_at<uint16_t>(rt, 0x902014);                                       /*~ clr.w $902014.l */
    FE_PLAY_POSES(0x006654)
    FE_PLAY_WORDS(0x0066B4)
    QV_END(master_play_words_reset_b)
}

uint32_t master_play_words_reset_c(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x00672E)
    QV_AT(0x00672E) qv_move_at<uint16_t>(rt, 0x901F08, 1);                                   /*~ move.w #1,$901F08.l */
    QV_AT(0x006736) qv_clr_at<uint16_t>(rt, 0x902004);                                       /*~ clr.w $902004.l */
    QV_AT(0x00673C) qv_clr_at<uint16_t>(rt, 0x101200);                                       /*~ clr.w $101200.l */
    QV_AT(0x006742) qv_move_at<uint16_t>(rt, 0x902014, 1);                                   /*~ move.w #1,$902014.l */
    FE_PLAY_POSES(0x00674A)
    FE_PLAY_WORDS(0x0067AA)
    QV_END(master_play_words_reset_c)
}

uint32_t master_choice_words_load(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x0062B6)
    QV_AT(0x0062B6) qv_tst_at<uint16_t>(rt, 0x902010);                                               /*~ tst.w $902010.l */
    QV_AT(0x0062BC) QV_BCC(qv_cond(c, QV_CC_EQ), 0x0062BC, 0x006324);                                /*~ beq.w $006324 */
    QV_AT(0x0062C0) qv_btst_at(rt, 0, 0x900221);                                                     /*~ btst #0,$900221.l */
    QV_AT(0x0062C8) QV_BCC(qv_cond(c, QV_CC_NE), 0x0062C8, 0x00630E);                                /*~ bne.w $00630E */
    QV_AT(0x0062CC) SET_DW(0, qv_load_at<uint16_t>(rt, 0x900204));                                   /*~ move.w $900204.l,d0 */
    QV_AT(0x0062D2) SET_DW(0, qv_add<uint16_t>(c, 1, DW(0)));                                        /*~ addi.w #1,d0 */
    QV_AT(0x0062D6) SET_DW(0, qv_and<uint16_t>(c, 0x1, DW(0)));                                      /*~ andi.w #$1,d0 */
    QV_AT(0x0062DA) SET_DW(0, qv_lsl<uint16_t>(c, DW(0), 8));                                        /*~ lsl.w #8,d0 */
    QV_AT(0x0062DC) SET_A(0, 0x904000);                                                              /*~ lea $904000.l,a0 */
    QV_AT(0x0062E2) SET_A(0, A(0) + qv_sx16(DW(0)));                                                 /*~ adda.w d0,a0 */
    QV_AT(0x0062E4) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0) + 18)));                 /*~ move.w 18(a0),d0 */
    QV_AT(0x0062E8) SET_DW(1, qv_move<uint16_t>(c, DW(0)));                                          /*~ move.w d0,d1 */
    QV_AT(0x0062EA) SET_DW(0, qv_and<uint16_t>(c, 0xFF, DW(0)));                                     /*~ andi.w #$FF,d0 */
    QV_AT(0x0062EE) qv_wr<uint16_t>(rt, 0x901C2E, qv_move<uint16_t>(c, DW(0)));                      /*~ move.w d0,$901C2E.l */
    QV_AT(0x0062F4) qv_wr<uint16_t>(rt, 0x901C2A, qv_move<uint16_t>(c, DW(0)));                      /*~ move.w d0,$901C2A.l */
    QV_AT(0x0062FA) qv_copy_at<uint16_t>(rt, 0x901C2A, 0x901C2C);                                    /*~ move.w $901C2A.l,$901C2C.l */
    QV_AT(0x006304) SET_DW(1, qv_lsr<uint16_t>(c, DW(1), 8));                                        /*~ lsr.w #8,d1 */
    QV_AT(0x006306) qv_wr<uint16_t>(rt, 0x901C30, qv_move<uint16_t>(c, DW(1)));                      /*~ move.w d1,$901C30.l */
    QV_AT(0x00630C) QV_RTS(0x00630C);                                                                // rts
    QV_AT(0x00630E) qv_copy_at<uint16_t>(rt, 0x901C2E, 0x901C2A);                                    /*~ move.w $901C2E.l,$901C2A.l */
    QV_AT(0x006318) qv_copy_at<uint16_t>(rt, 0x901C2A, 0x901C2C);                                    /*~ move.w $901C2A.l,$901C2C.l */
    QV_AT(0x006322) QV_RTS(0x006322);                                                                // rts
    QV_AT(0x006324) qv_clr_at<uint16_t>(rt, 0x901C2E);                                               /*~ clr.w $901C2E.l */
    QV_AT(0x00632A) qv_clr_at<uint16_t>(rt, 0x901C2A);                                               /*~ clr.w $901C2A.l */
    QV_AT(0x006330) qv_clr_at<uint16_t>(rt, 0x901C2C);                                               /*~ clr.w $901C2C.l */
    QV_AT(0x006336) QV_RTS(0x006336);                                                                // rts
    QV_END(master_choice_words_load)
}

uint32_t master_fe_requests_reset(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x0063C2)
    QV_AT(0x0063C2) qv_clr_at<uint16_t>(rt, 0x902002);                                               /*~ clr.w $902002.l */
    QV_AT(0x0063C8) qv_clr_at<uint16_t>(rt, 0x902004);                                               /*~ clr.w $902004.l */
    QV_AT(0x0063CE) qv_clr_at<uint16_t>(rt, 0x902000);                                               /*~ clr.w $902000.l */
    QV_AT(0x0063D4) qv_clr_at<uint16_t>(rt, 0x902008);                                               /*~ clr.w $902008.l */
    QV_AT(0x0063DA) qv_clr_at<uint16_t>(rt, 0x901C2E);                                               /*~ clr.w $901C2E.l */
    QV_AT(0x0063E0) qv_move_at<uint16_t>(rt, 0x902006, 20);                                          /*~ move.w #20,$902006.l */
    QV_AT(0x0063E8) qv_move_at<uint16_t>(rt, 0x101200, 19);                                          /*~ move.w #19,$101200.l */
    QV_AT(0x0063F0) QV_RTS(0x0063F0);                                                                // rts
    QV_END(master_fe_requests_reset)
}

uint32_t master_fe_choice_from_link(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x006406)
    QV_AT(0x006406) qv_move_at<uint16_t>(rt, 0x902000, 0);                                           /*~ move.w #0,$902000.l */
    QV_AT(0x00640E) qv_copy_at<uint16_t>(rt, 0x900228, 0x90200C);                                    /*~ move.w $900228.l,$90200C.l */
    QV_AT(0x006418) SET_DW(0, qv_load_at<uint16_t>(rt, 0x90200C));                                   /*~ move.w $90200C.l,d0 */
    QV_AT(0x00641E) SET_DW(0, qv_and<uint16_t>(c, 0xF, DW(0)));                                      /*~ andi.w #$F,d0 */
    QV_AT(0x006422) SET_DW(0, qv_add<uint16_t>(c, 0xF0, DW(0)));                                     /*~ addi.w #$F0,d0 */
    QV_AT(0x006426) qv_wr<uint16_t>(rt, 0x900224, qv_move<uint16_t>(c, DW(0)));                      /*~ move.w d0,$900224.l */
    QV_AT(0x00642C) QV_RTS(0x00642C);                                                                // rts
    QV_END(master_fe_choice_from_link)
}

uint32_t master_screen_state10(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x0065D6)
    QV_AT(0x0065D6) qv_move_at<uint16_t>(rt, 0x901EC0, 0xFFFF);                                      /*~ move.w #0xFFFF,$901EC0.l */
    QV_AT(0x0065DE) qv_copy_at<uint16_t>(rt, 0x900204, 0x900222);                                    /*~ move.w $900204.l,$900222.l */
    QV_AT(0x0065E8) QV_JSR(0x0065E8, 0x0065EC, 0x006620);                                            /*~ bsr.w $006620 */
    QV_AT(0x0065EC) qv_addi_at<uint16_t>(rt, 1, 0x902004);                                           /*~ addq.w #1,$902004.l */
    QV_AT(0x0065F2) qv_cmpi_at<uint16_t>(rt, 8, 0x902004);                                           /*~ cmpi.w #8,$902004.l */
    QV_AT(0x0065FA) QV_BCC(qv_cond(c, QV_CC_NE), 0x0065FA, 0x006604);                                /*~ bne.w $006604 */
    QV_AT(0x0065FE) qv_clr_at<uint16_t>(rt, 0x900302);                                               /*~ clr.w $900302.l */
    QV_AT(0x006604) qv_cmpi_at<uint16_t>(rt, 30, 0x902004);                                          /*~ cmpi.w #30,$902004.l */
    QV_AT(0x00660C) QV_BCC(qv_cond(c, QV_CC_PL), 0x00660C, 0x006612);                                /*~ bpl.w $006612 */
    QV_AT(0x006610) QV_RTS(0x006610);                                                                // rts
    QV_AT(0x006612) QV_JSR(0x006612, 0x006616, 0x006642);                                            /*~ bsr.w $006642 */
    QV_AT(0x006616) qv_move_at<uint16_t>(rt, 0x100900, 10);                                          /*~ move.w #10,$100900.l */
    QV_AT(0x00661E) QV_RTS(0x00661E);                                                                // rts
    QV_END(master_screen_state10)
}

uint32_t master_view_params_fixed(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x006620)
    QV_AT(0x006620) qv_move_at<uint16_t>(rt, 0x901E82, 736);                                         /*~ move.w #736,$901E82.l */
    QV_AT(0x006628) qv_move_at<uint16_t>(rt, 0x901E80, 544);                                         /*~ move.w #544,$901E80.l */
    QV_AT(0x006630) qv_move_at<uint16_t>(rt, 0x901E84, 1792);                                        /*~ move.w #1792,$901E84.l */
    QV_AT(0x006638) qv_move_at<uint16_t>(rt, 0x901F08, 1);                                           /*~ move.w #1,$901F08.l */
    QV_AT(0x006640) QV_RTS(0x006640);                                                                // rts
    QV_END(master_view_params_fixed)
}

uint32_t master_screen_state30(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x0066E8)
    QV_AT(0x0066E8) qv_copy_at<uint16_t>(rt, 0x900204, 0x900222);                                    /*~ move.w $900204.l,$900222.l */
    QV_AT(0x0066F2) QV_JSR(0x0066F2, 0x0066F6, 0x0061A6);                                            /*~ bsr.w $0061A6 */
    QV_AT(0x0066F6) QV_JSR(0x0066F6, 0x0066FA, 0x006110);                                            /*~ bsr.w $006110 */
    QV_AT(0x0066FA) qv_addi_at<uint16_t>(rt, 1, 0x902004);                                           /*~ addq.w #1,$902004.l */
    QV_AT(0x006700) qv_cmpi_at<uint16_t>(rt, 8, 0x902004);                                           /*~ cmpi.w #8,$902004.l */
    QV_AT(0x006708) QV_BCC(qv_cond(c, QV_CC_NE), 0x006708, 0x006712);                                /*~ bne.w $006712 */
    QV_AT(0x00670C) qv_clr_at<uint16_t>(rt, 0x900302);                                               /*~ clr.w $900302.l */
    QV_AT(0x006712) qv_cmpi_at<uint16_t>(rt, 30, 0x902004);                                          /*~ cmpi.w #30,$902004.l */
    QV_AT(0x00671A) QV_BCC(qv_cond(c, QV_CC_PL), 0x00671A, 0x006720);                                /*~ bpl.w $006720 */
    QV_AT(0x00671E) QV_RTS(0x00671E);                                                                // rts
    QV_AT(0x006720) QV_JSR(0x006720, 0x006724, 0x00672E);                                            /*~ bsr.w $00672E */
    QV_AT(0x006724) qv_move_at<uint16_t>(rt, 0x100900, 30);                                          /*~ move.w #30,$100900.l */
    QV_AT(0x00672C) QV_RTS(0x00672C);                                                                // rts
    QV_END(master_screen_state30)
}

namespace {

const uint32_t master_screen_s11_a_cases[] = {
    0x006040, 0x006048, 0x006050, 0x006056, 0x00605E, 0x006066, 0x00606E,
    0x006072, 0x006076, 0x00607A, 0x00607E, 0x006082, 0x006086, 0x00608C,
    0x006094, 0x006098, 0x00609E, 0x0060A6, 0x0060AA, 0x0060B0, 0x0060B2,
    0x0060B8, 0x0060BE, 0x0060C4, 0x0060CA, 0x0060D2,
};
const uint32_t master_scenery_select_cases[] = {
    0x0060D4, 0x0060DA, 0x0060DE, 0x0060E0, 0x0060E6, 0x0060EA, 0x0060F0,
    0x0060F6, 0x0060FC,
};
const uint32_t master_view_params_select_cases[] = {
    0x006110, 0x006116, 0x00611A, 0x00611C, 0x00611E, 0x006120, 0x006126,
    0x00612E, 0x006136, 0x00613E,
};
const uint32_t master_start_word_pick_cases[] = {
    0x006170, 0x006178, 0x00617C, 0x006186, 0x00618E, 0x006190, 0x006196,
    0x00619C, 0x0061A4,
};
const uint32_t master_choice_words_load_cases[] = {
    0x0062B6, 0x0062BC, 0x0062C0, 0x0062C8, 0x0062CC, 0x0062D2, 0x0062D6,
    0x0062DA, 0x0062DC, 0x0062E2, 0x0062E4, 0x0062E8, 0x0062EA, 0x0062EE,
    0x0062F4, 0x0062FA, 0x006304, 0x006306, 0x00630C, 0x00630E, 0x006318,
    0x006322, 0x006324, 0x00632A, 0x006330, 0x006336,
};
const uint32_t master_fe_requests_reset_cases[] = {
    0x0063C2, 0x0063C8, 0x0063CE, 0x0063D4, 0x0063DA, 0x0063E0, 0x0063E8,
    0x0063F0,
};
const uint32_t master_fe_choice_from_link_cases[] = {
    0x006406, 0x00640E, 0x006418, 0x00641E, 0x006422, 0x006426, 0x00642C,
};
const uint32_t master_screen_state10_cases[] = {
    0x0065D6, 0x0065DE, 0x0065E8, 0x0065EC, 0x0065F2, 0x0065FA, 0x0065FE,
    0x006604, 0x00660C, 0x006610, 0x006612, 0x006616, 0x00661E,
};
const uint32_t master_view_params_fixed_cases[] = {
    0x006620, 0x006628, 0x006630, 0x006638, 0x006640,
};
const uint32_t master_screen_state30_cases[] = {
    0x0066E8, 0x0066F2, 0x0066F6, 0x0066FA, 0x006700, 0x006708, 0x00670C,
    0x006712, 0x00671A, 0x00671E, 0x006720, 0x006724, 0x00672C,
};
const uint32_t master_play_words_reset_a_cases[] = {
    0x0061FE, 0x006206, 0x00620C, FE_PLAY_CASES(0x006212), 0x006272, 0x006278, 0x00627C, FE_WORD_CASES(0x006282),
};
const uint32_t master_play_words_reset_b_cases[] = {
    0x006642, 0x006648, 0x00664E, FE_PLAY_CASES(0x006654), FE_WORD_CASES(0x0066B4),
};
const uint32_t master_play_words_reset_c_cases[] = {
    0x00672E, 0x006736, 0x00673C, 0x006742, FE_PLAY_CASES(0x00674A), FE_WORD_CASES(0x0067AA),
};
static_assert(std::size(master_play_words_reset_a_cases) == 29 && std::size(master_play_words_reset_b_cases) == 26);
template <const setter_desc& K>
constexpr uint32_t setter_cases[] = {K.entry, K.entry + 6, K.entry + 10, K.entry + 12, K.entry + 18, K.entry + 26};

// The tables after their setters, run as code when entered: the view
// parameter table falls off at its first instructions' end; the arena and
// sky tables run on into the routine after them.
constexpr x68_stretch rows[] = {
    x68_row_until(0x006140, 0x006140, 0x006144, X68_FALLS_OFF),
    x68_row_until(0x0061C2, 0x0061C2, 0x0061D2, X68_RUNS_ON),
    x68_row_until(0x0061EE, 0x0061EE, 0x0061FE, X68_RUNS_ON),
};

#define FE_FN3(name, entry, last, n) {#name, entry, last, n, name, name##_cases, std::size(name##_cases)}

}  // namespace

extern const qv_fn_desc master_fe_play_setup_fns[] = {
    FE_FN3(master_screen_s11_a, 0x006040, 0x0060D2, 26),
    FE_FN3(master_scenery_select, 0x0060D4, 0x0060FC, 9),
    FE_FN3(master_view_params_select, 0x006110, 0x00613E, 10),
    x68_stretch_desc<&qvm_rt, rows, 0>("master_view_params_table"),
    FE_FN3(master_start_word_pick, 0x006170, 0x0061A4, 9),
    {"master_arena_param_select", arena_setter.entry, arena_setter.entry + 26, 6, master_table_setter<arena_setter>, setter_cases<arena_setter>, 6},
    x68_stretch_desc<&qvm_rt, rows, 1>("master_arena_param_table"),
    {"master_sky_height_select", sky_setter.entry, sky_setter.entry + 26, 6, master_table_setter<sky_setter>, setter_cases<sky_setter>, 6},
    x68_stretch_desc<&qvm_rt, rows, 2>("master_sky_height_table"),
    FE_FN3(master_play_words_reset_a, 0x0061FE, 0x0062B4, 29),
    FE_FN3(master_choice_words_load, 0x0062B6, 0x006336, 26),
    FE_FN3(master_fe_requests_reset, 0x0063C2, 0x0063F0, 8),
    FE_FN3(master_fe_choice_from_link, 0x006406, 0x00642C, 7),
    FE_FN3(master_screen_state10, 0x0065D6, 0x00661E, 13),
    FE_FN3(master_view_params_fixed, 0x006620, 0x006640, 5),
    FE_FN3(master_play_words_reset_b, 0x006642, 0x0066E6, 26),
    FE_FN3(master_screen_state30, 0x0066E8, 0x00672C, 13),
    FE_FN3(master_play_words_reset_c, 0x00672E, 0x0067DC, 27),
};
extern const uint32_t master_fe_play_setup_fns_n = std::size(master_fe_play_setup_fns);
