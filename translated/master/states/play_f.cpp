// Play state F: the frames after a bout of play E.
//
// master_state_play_f runs once per frame while the state timer counts down
// from 180: it keeps the slave on command 3/3, publishes the remaining time,
// clears the HUD and event words, lowers three arena parameters, runs play E's
// frame routines (the own vehicle's update only after a time-out), fades the
// two output words, runs the result routines of the ROM tables 0x013758 (while
// the timer is 60 or more) and 0x013778 chosen by the bout result, and counts
// the timer down. A running frame ends by branching to the rts 0x0134c0 of
// master_state_add4_req_1e. At zero it reloads the timer (300, or 180) and
// jumps to the routine of the ROM table 0x013768, whose return ends the frame.
#include <iterator>

#include "cpu68k/qv_kit.h"

namespace {

constexpr uint32_t master_state_timer = 0x100922;
constexpr uint32_t master_bout_over = 0x100960;
constexpr uint32_t master_bout_result = 0x100962;
constexpr uint32_t master_result_calls_a = 0x013758;   // ROM, longs by bout result
constexpr uint32_t master_result_jumps = 0x013768;     // ROM, longs by bout result
constexpr uint32_t master_result_calls_b = 0x013778;   // ROM, longs by bout result
constexpr uint32_t master_frame_end_rts = 0x0134C0;    // rts of master_state_add4_req_1e

inline void mv(qv_rt& rt, uint32_t a, uint16_t v) { qv_move_at<uint16_t>(rt, a, v); }
inline uint32_t rec(const qv_cpu& c, uint8_t d) { return qv_ea_idx(qv_a(c, 2), d, qv_d(c, 4), true); }

}  // namespace

uint32_t master_state_play_f(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x0130C4)
    // step: vehicle mode word
    QV_AT(0x0130C4) mv(rt, 0x100870, 14);                                  /*~ move.w #14,$100870.l */
    QV_AT(0x0130CC) qv_tst_at<uint16_t>(rt, master_bout_over);             /*~ tst.w $100960.l */
    QV_AT(0x0130D2) QV_BCC(qv_cond(c, QV_CC_EQ), 0x0130D2, 0x0130DC);     /*~ beq.s $0130DC */
    QV_AT(0x0130D4) mv(rt, 0x100870, 70);                                  /*~ move.w #70,$100870.l */
    // step: slave command 3/3
    QV_AT(0x0130DC) mv(rt, 0x900000, 3);                                   /*~ move.w #3,$900000.l */
    QV_AT(0x0130E4) mv(rt, 0x900002, 3);                                   /*~ move.w #3,$900002.l */
    // step: remaining time into the own record, the other vehicle's words
    QV_AT(0x0130EC) SET_A(2, 0x904000);                                    /*~ lea $904000.l,a2 */
    QV_AT(0x0130F2) SET_DW(4, qv_load_at<uint16_t>(rt, 0x90020E));         /*~ move.w $90020E.l,d4 */
    QV_AT(0x0130F8) qv_wr<uint16_t>(rt, rec(c, 16), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, 0x901900)));
                                                                           /*~ move.w $901900.l,16(a2,d4.w) */
    QV_AT(0x013100) SET_DW(4, qv_load_at<uint16_t>(rt, 0x900216));         /*~ move.w $900216.l,d4 */
    QV_AT(0x013106) qv_wr<uint16_t>(rt, 0x901D04, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, rec(c, 34))));
                                                                           /*~ move.w 34(a2,d4.w),$901D04.l */
    QV_AT(0x01310E) qv_wr<uint16_t>(rt, 0x900212, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, rec(c, 38))));
                                                                           /*~ move.w 38(a2,d4.w),$900212.l */
    // step: HUD and event words
    QV_AT(0x013116) mv(rt, 0x901C02, 0);                                   /*~ move.w #0,$901C02.l */
    QV_AT(0x01311E) mv(rt, 0x901C10, 0xFFFF);                              /*~ move.w #$FFFF,$901C10.l */
    QV_AT(0x013126) mv(rt, 0x901D60, 0);                                   /*~ move.w #0,$901D60.l */
    QV_AT(0x01312E) mv(rt, 0x901D64, 0);                                   /*~ move.w #0,$901D64.l */
    QV_AT(0x013136) mv(rt, 0x901D66, 0);                                   /*~ move.w #0,$901D66.l */
    QV_AT(0x01313E) mv(rt, 0x901D68, 0);                                   /*~ move.w #0,$901D68.l */
    QV_AT(0x013146) mv(rt, 0x100872, 0);                                   /*~ move.w #0,$100872.l */
    QV_AT(0x01314E) mv(rt, 0x100874, 0);                                   /*~ move.w #0,$100874.l */
    // step: lower three arena parameters
    QV_AT(0x013156) qv_subi_at<uint16_t>(rt, 68, 0x101900);                /*~ subi.w #68,$101900.l */
    QV_AT(0x01315E) qv_subi_at<uint16_t>(rt, 68, 0x101902);                /*~ subi.w #68,$101902.l */
    QV_AT(0x013166) qv_subi_at<uint16_t>(rt, 72, 0x1001A0);                /*~ subi.w #72,$1001A0.l */
    // step: hit event; the vehicle update only after a time-out
    QV_AT(0x01316E) QV_JSR(0x01316E, 0x013174, 0x0246AE);                  /*~ jsr $246AE.l */
    QV_AT(0x013174) qv_tst_at<uint8_t>(rt, 0x10C902);                      /*~ tst.b $10C902.l */
    QV_AT(0x01317A) QV_BCC(qv_cond(c, QV_CC_EQ), 0x01317A, 0x013182);     /*~ beq.s $013182 */
    QV_AT(0x01317C) QV_JSR(0x01317C, 0x013182, 0x0149AC);                  /*~ jsr $149AC.l */
    // step: frame routines of play E
    QV_AT(0x013182) QV_JSR(0x013182, 0x013188, 0x00B6D0);                  /*~ jsr $B6D0.l */
    QV_AT(0x013188) QV_JSR(0x013188, 0x01318E, 0x02EEEE);                  /*~ jsr $2EEEE.l */
    QV_AT(0x01318E) QV_JSR(0x01318E, 0x013194, 0x02F134);                  /*~ jsr $2F134.l */
    QV_AT(0x013194) QV_JSR(0x013194, 0x01319A, 0x0303A6);                  /*~ jsr $303A6.l */
    QV_AT(0x01319A) QV_JSR(0x01319A, 0x0131A0, 0x029EBE);                  /*~ jsr $29EBE.l */
    QV_AT(0x0131A0) QV_JSR(0x0131A0, 0x0131A6, 0x0240B8);                  /*~ jsr $240B8.l */
    QV_AT(0x0131A6) QV_JSR(0x0131A6, 0x0131AC, 0x025962);                  /*~ jsr $25962.l */
    QV_AT(0x0131AC) QV_JSR(0x0131AC, 0x0131B2, 0x0263C4);                  /*~ jsr $263C4.l */
    QV_AT(0x0131B2) QV_JSR(0x0131B2, 0x0131B8, 0x028170);                  /*~ jsr $28170.l */
    QV_AT(0x0131B8) QV_JSR(0x0131B8, 0x0131BE, 0x0283E8);                  /*~ jsr $283E8.l */
    QV_AT(0x0131BE) QV_JSR(0x0131BE, 0x0131C4, 0x024894);                  /*~ jsr $24894.l */
    QV_AT(0x0131C4) QV_JSR(0x0131C4, 0x0131CA, 0x016912);                  /*~ jsr $16912.l */
    QV_AT(0x0131CA) QV_JSR(0x0131CA, 0x0131D0, 0x032B96);                  /*~ jsr $32B96.l */
    QV_AT(0x0131D0) QV_JSR(0x0131D0, 0x0131D6, 0x032C6C);                  /*~ jsr $32C6C.l */
    QV_AT(0x0131D6) QV_JSR(0x0131D6, 0x0131DC, 0x032DCE);                  /*~ jsr $32DCE.l */
    QV_AT(0x0131DC) QV_JSR(0x0131DC, 0x0131E2, 0x02B9AA);                  /*~ jsr $2B9AA.l */
    // step: own vehicle picture
    QV_AT(0x0131E2) qv_tst_at<uint16_t>(rt, master_bout_over);             /*~ tst.w $100960.l */
    QV_AT(0x0131E8) QV_BCC(qv_cond(c, QV_CC_EQ), 0x0131E8, 0x01320A);     /*~ beq.w $01320A */
    QV_AT(0x0131EC) qv_cmpi_at<uint16_t>(rt, 150, master_state_timer);    /*~ cmpi.w #150,$100922.l */
    QV_AT(0x0131F4) QV_BCC(qv_cond(c, QV_CC_CS), 0x0131F4, 0x013202);     /*~ bcs.w $013202 */
    QV_AT(0x0131F8) QV_JSR(0x0131F8, 0x0131FE, 0x02BF22);                  /*~ jsr $2BF22.l */
    QV_AT(0x0131FE) QV_GOTO(0x0131FE, 0x013218);                           /*~ bra.w $013218 */
    QV_AT(0x013202) QV_JSR(0x013202, 0x013208, 0x02C4A8);                  /*~ jsr $2C4A8.l */
    QV_AT(0x013208) QV_GOTO(0x013208, 0x013218);                           /*~ bra.s $013218 */
    QV_AT(0x01320A) qv_tst_at<uint16_t>(rt, 0x10C920);                     /*~ tst.w $10C920.l */
    QV_AT(0x013210) QV_BCC(qv_cond(c, QV_CC_EQ), 0x013210, 0x013218);     /*~ beq.s $013218 */
    QV_AT(0x013212) QV_JSR(0x013212, 0x013218, 0x02BF90);                  /*~ jsr $2BF90.l */
    // step: the DSP list writers and the mailbox post
    QV_AT(0x013218) QV_JSR(0x013218, 0x01321E, 0x02C812);                  /*~ jsr $2C812.l */
    QV_AT(0x01321E) QV_JSR(0x01321E, 0x013224, 0x02C958);                  /*~ jsr $2C958.l */
    QV_AT(0x013224) QV_JSR(0x013224, 0x01322A, 0x02CA32);                  /*~ jsr $2CA32.l */
    QV_AT(0x01322A) QV_JSR(0x01322A, 0x013230, 0x02EBFA);                  /*~ jsr $2EBFA.l */
    QV_AT(0x013230) QV_JSR(0x013230, 0x013236, 0x02ECBE);                  /*~ jsr $2ECBE.l */
    QV_AT(0x013236) QV_JSR(0x013236, 0x01323C, 0x02ED9E);                  /*~ jsr $2ED9E.l */
    QV_AT(0x01323C) QV_JSR(0x01323C, 0x013242, 0x02F700);                  /*~ jsr $2F700.l */
    QV_AT(0x013242) QV_JSR(0x013242, 0x013248, 0x02EE4C);                  /*~ jsr $2EE4C.l */
    QV_AT(0x013248) QV_JSR(0x013248, 0x01324E, 0x02ADEE);                  /*~ jsr $2ADEE.l */
    QV_AT(0x01324E) QV_JSR(0x01324E, 0x013254, 0x02B26E);                  /*~ jsr $2B26E.l */
    QV_AT(0x013254) QV_JSR(0x013254, 0x01325A, 0x02B3C6);                  /*~ jsr $2B3C6.l */
    QV_AT(0x01325A) QV_JSR(0x01325A, 0x013260, 0x02B176);                  /*~ jsr $2B176.l */
    QV_AT(0x013260) QV_JSR(0x013260, 0x013266, 0x030234);                  /*~ jsr $30234.l */
    QV_AT(0x013266) QV_JSR(0x013266, 0x01326A, 0x0148EE);                  /*~ bsr.w $0148EE */
    // step: fade the two output words
    QV_AT(0x01326A) qv_subi_at<uint16_t>(rt, 1, 0x10C918);                 /*~ subq.w #1,$10C918.l */
    QV_AT(0x013270) qv_cmpi_at<uint16_t>(rt, 0x40, 0x10C918);              /*~ cmpi.w #$40,$10C918.l */
    QV_AT(0x013278) QV_BCC(qv_cond(c, QV_CC_CC), 0x013278, 0x013282);     /*~ bcc.s $013282 */
    QV_AT(0x01327A) mv(rt, 0x10C918, 0x40);                                /*~ move.w #$40,$10C918.l */
    QV_AT(0x013282) qv_subi_at<uint16_t>(rt, 0x100, 0x10C91A);             /*~ subi.w #$100,$10C91A.l */
    QV_AT(0x01328A) QV_BCC(qv_cond(c, QV_CC_CC), 0x01328A, 0x013294);     /*~ bcc.s $013294 */
    QV_AT(0x01328C) mv(rt, 0x10C91A, 0);                                   /*~ move.w #0,$10C91A.l */
    QV_AT(0x013294) QV_JSR(0x013294, 0x013298, 0x01488A);                  /*~ bsr.w $01488A */
    // step: the result routines of the two call tables
    QV_AT(0x013298) qv_cmpi_at<uint16_t>(rt, 60, master_state_timer);     /*~ cmpi.w #60,$100922.l */
    QV_AT(0x0132A0) QV_BCC(qv_cond(c, QV_CC_CS), 0x0132A0, 0x0132B8);     /*~ bcs.s $0132B8 */
    QV_AT(0x0132A2) SET_A(0, master_result_calls_a);                       /*~ lea $13758(pc),a0 */
    QV_AT(0x0132A6) ;                                                      /*~ nop */
    QV_AT(0x0132A8) SET_DW(0, qv_load_at<uint16_t>(rt, master_bout_result));  /*~ move.w $100962.l,d0 */
    QV_AT(0x0132AE) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));          /*~ add.w d0,d0 */
    QV_AT(0x0132B0) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));          /*~ add.w d0,d0 */
    QV_AT(0x0132B2) SET_A(0, qv_rd<uint32_t>(rt, qv_ea_idx(A(0), 0, D(0), true)));  /*~ movea.l 0(a0,d0.w),a0 */
    QV_AT(0x0132B6) QV_JSR_IND(0x0132B6, 0x0132B8, A(0));                  /*~ jsr (a0) */
    QV_AT(0x0132B8) SET_A(0, master_result_calls_b);                       /*~ lea $13778(pc),a0 */
    QV_AT(0x0132BC) ;                                                      /*~ nop */
    QV_AT(0x0132BE) SET_DW(0, qv_load_at<uint16_t>(rt, master_bout_result));  /*~ move.w $100962.l,d0 */
    QV_AT(0x0132C4) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));          /*~ add.w d0,d0 */
    QV_AT(0x0132C6) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));          /*~ add.w d0,d0 */
    QV_AT(0x0132C8) SET_A(0, qv_rd<uint32_t>(rt, qv_ea_idx(A(0), 0, D(0), true)));  /*~ movea.l 0(a0,d0.w),a0 */
    QV_AT(0x0132CC) QV_JSR_IND(0x0132CC, 0x0132CE, A(0));                  /*~ jsr (a0) */
    // step: count down; a running frame ends at the rts 0x0134c0
    QV_AT(0x0132CE) qv_subi_at<uint16_t>(rt, 1, master_state_timer);      /*~ subq.w #1,$100922.l */
    QV_AT(0x0132D4) QV_JMP_CC(qv_cond(c, QV_CC_NE), 0x0132D4, master_frame_end_rts);  /*~ bne.w $0134C0 */
    // step: at zero, reload the timer and jump to the result routine
    QV_AT(0x0132D8) mv(rt, 0xA00A02, 0x40);                                /*~ move.w #$40,$A00A02.l */
    QV_AT(0x0132E0) qv_clr_at<uint16_t>(rt, 0xA00A04);                     /*~ clr.w $A00A04.l */
    QV_AT(0x0132E6) mv(rt, master_state_timer, 300);                       /*~ move.w #300,$100922.l */
    QV_AT(0x0132EE) qv_tst_at<uint16_t>(rt, 0x902010);                     /*~ tst.w $902010.l */
    QV_AT(0x0132F4) QV_BCC(qv_cond(c, QV_CC_NE), 0x0132F4, 0x01330A);     /*~ bne.s $01330A */
    QV_AT(0x0132F6) qv_cmpi_at<uint16_t>(rt, 3, master_bout_result);      /*~ cmpi.w #3,$100962.l */
    QV_AT(0x0132FE) QV_BCC(qv_cond(c, QV_CC_NE), 0x0132FE, 0x01330A);     /*~ bne.s $01330A */
    QV_AT(0x013300) mv(rt, master_state_timer, 180);                       /*~ move.w #180,$100922.l */
    QV_AT(0x013308) QV_GOTO(0x013308, 0x01332E);                           /*~ bra.s $01332E */
    QV_AT(0x01330A) qv_tst_at<uint16_t>(rt, 0x10C932);                     /*~ tst.w $10C932.l */
    QV_AT(0x013310) QV_BCC(qv_cond(c, QV_CC_EQ), 0x013310, 0x01332E);     /*~ beq.s $01332E */
    QV_AT(0x013312) SET_A(2, 0x904000);                                    /*~ lea $904000.l,a2 */
    QV_AT(0x013318) SET_DW(4, qv_load_at<uint16_t>(rt, 0x900216));         /*~ move.w $900216.l,d4 */
    QV_AT(0x01331E) qv_btst<uint8_t>(c, qv_rd<uint8_t>(rt, rec(c, 21)), 6);  /*~ btst #6,21(a2,d4.w) */
    QV_AT(0x013324) QV_BCC(qv_cond(c, QV_CC_NE), 0x013324, 0x01332E);     /*~ bne.s $01332E */
    QV_AT(0x013326) mv(rt, master_state_timer, 180);                       /*~ move.w #180,$100922.l */
    QV_AT(0x01332E) SET_A(0, master_result_jumps);                         /*~ lea $13768(pc),a0 */
    QV_AT(0x013332) SET_DW(0, qv_load_at<uint16_t>(rt, master_bout_result));  /*~ move.w $100962.l,d0 */
    QV_AT(0x013338) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));          /*~ add.w d0,d0 */
    QV_AT(0x01333A) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));          /*~ add.w d0,d0 */
    QV_AT(0x01333C) SET_A(0, qv_rd<uint32_t>(rt, qv_ea_idx(A(0), 0, D(0), true)));  /*~ movea.l 0(a0,d0.w),a0 */
    QV_AT(0x013340) QV_JMP_PC(0x013340, A(0));                             /*~ jmp (a0) */
    QV_END(master_state_play_f)
}

namespace {
const uint32_t master_state_play_f_cases[] = {
    0x0130C4, 0x0130CC, 0x0130D2, 0x0130D4, 0x0130DC, 0x0130E4, 0x0130EC, 0x0130F2, 0x0130F8,
    0x013100, 0x013106, 0x01310E, 0x013116, 0x01311E, 0x013126, 0x01312E, 0x013136, 0x01313E,
    0x013146, 0x01314E, 0x013156, 0x01315E, 0x013166, 0x01316E, 0x013174, 0x01317A, 0x01317C,
    0x013182, 0x013188, 0x01318E, 0x013194, 0x01319A, 0x0131A0, 0x0131A6, 0x0131AC, 0x0131B2,
    0x0131B8, 0x0131BE, 0x0131C4, 0x0131CA, 0x0131D0, 0x0131D6, 0x0131DC, 0x0131E2, 0x0131E8,
    0x0131EC, 0x0131F4, 0x0131F8, 0x0131FE, 0x013202, 0x013208, 0x01320A, 0x013210, 0x013212,
    0x013218, 0x01321E, 0x013224, 0x01322A, 0x013230, 0x013236, 0x01323C, 0x013242, 0x013248,
    0x01324E, 0x013254, 0x01325A, 0x013260, 0x013266, 0x01326A, 0x013270, 0x013278, 0x01327A,
    0x013282, 0x01328A, 0x01328C, 0x013294, 0x013298, 0x0132A0, 0x0132A2, 0x0132A6, 0x0132A8,
    0x0132AE, 0x0132B0, 0x0132B2, 0x0132B6, 0x0132B8, 0x0132BC, 0x0132BE, 0x0132C4, 0x0132C6,
    0x0132C8, 0x0132CC, 0x0132CE, 0x0132D4, 0x0132D8, 0x0132E0, 0x0132E6, 0x0132EE, 0x0132F4,
    0x0132F6, 0x0132FE, 0x013300, 0x013308, 0x01330A, 0x013310, 0x013312, 0x013318, 0x01331E,
    0x013324, 0x013326, 0x01332E, 0x013332, 0x013338, 0x01333A, 0x01333C, 0x013340};
}  // namespace

extern const qv_fn_desc master_play_f_fns[] = {
    {"master_state_play_f", 0x0130C4, 0x013340, 116, master_state_play_f, master_state_play_f_cases,
     std::size(master_state_play_f_cases)},
};
extern const uint32_t master_play_f_fns_n = std::size(master_play_f_fns);
