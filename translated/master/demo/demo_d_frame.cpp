// Demo block D's per-frame routine: plays the variant's recording while the
// current scene-list entry's play flag is non-zero (controls, play routines,
// the variant's routine by a computed call while the mode word is 0), draws
// the view and display lists every frame, counts the frame and times the
// block by the scene list (mode 0) or the countdown 0x101000 (otherwise).
// At the end the attract step and block D's variant (24 wraps to 0) advance
// and the next block's lead-in is armed.
#include <iterator>

#include "cpu68k/qv_kit.h"

namespace {

uint32_t master_demo_frame_d(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x009A02)
    // step: the play flag of the current scene-list entry; 0 only draws
    QV_AT(0x009A02) SET_A(0, 0x009BB2);                                                          /*~ lea $009BB2(pc),a0 */
    QV_AT(0x009A06) ;                                                                            /*~ nop */
    QV_AT(0x009A08) SET_DW(0, qv_load_at<uint16_t>(rt, 0x101006));                               /*~ move.w $101006,d0 */
    QV_AT(0x009A0E) SET_A(0, qv_rd<uint32_t>(rt, qv_ea_idx(A(0), 0, D(0), true)));               /*~ movea.l 0(a0,d0.w),a0 */
    QV_AT(0x009A12) SET_DW(0, qv_load_at<uint16_t>(rt, 0x10C400));                               /*~ move.w $10C400,d0 */
    QV_AT(0x009A18) qv_tst<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 0, D(0), true)));    /*~ tst.w 0(a0,d0.w) */
    QV_AT(0x009A1C) QV_BCC(qv_cond(c, QV_CC_EQ), 0x009A1C, 0x009A92);                            /*~ beq.w $009A92 */
    // step: play: the controls, or the start position while the mode word is set
    QV_AT(0x009A20) QV_JSR(0x009A20, 0x009A26, 0x00A4B4);                                        /*~ jsr $00A4B4 */
    QV_AT(0x009A26) qv_tst_at<uint16_t>(rt, 0x10C3FE);                                           /*~ tst.w $10C3FE */
    QV_AT(0x009A2C) QV_BCC(qv_cond(c, QV_CC_EQ), 0x009A2C, 0x009A34);                            /*~ beq.s $009A34 */
    QV_AT(0x009A2E) QV_JSR(0x009A2E, 0x009A32, 0x00A1B6);                                        /*~ bsr.w $00A1B6 */
    QV_AT(0x009A32) QV_GOTO(0x009A32, 0x009A38);                                                 /*~ bra.s $009A38 */
    QV_AT(0x009A34) QV_JSR(0x009A34, 0x009A38, 0x009D8C);                                        /*~ bsr.w $009D8C */
    // step: play: hit effect, flash, frame logic, the variant's routine while the mode word is 0
    QV_AT(0x009A38) QV_JSR(0x009A38, 0x009A3E, 0x00A286);                                        /*~ jsr $00A286 */
    QV_AT(0x009A3E) QV_JSR(0x009A3E, 0x009A44, 0x0257E6);                                        /*~ jsr $0257E6 */
    QV_AT(0x009A44) QV_JSR(0x009A44, 0x009A4A, 0x00A2F4);                                        /*~ jsr $00A2F4 */
    QV_AT(0x009A4A) qv_tst_at<uint16_t>(rt, 0x10C3FE);                                           /*~ tst.w $10C3FE */
    QV_AT(0x009A50) QV_BCC(qv_cond(c, QV_CC_NE), 0x009A50, 0x009A64);                            /*~ bne.s $009A64 */
    QV_AT(0x009A52) SET_DW(0, qv_load_at<uint16_t>(rt, 0x101006));                               /*~ move.w $101006,d0 */
    QV_AT(0x009A58) SET_A(0, 0x009C28);                                                          /*~ lea $009C28(pc),a0 */
    QV_AT(0x009A5C) ;                                                                            /*~ nop */
    QV_AT(0x009A5E) SET_A(0, qv_rd<uint32_t>(rt, qv_ea_idx(A(0), 0, D(0), true)));               /*~ movea.l 0(a0,d0.w),a0 */
    QV_AT(0x009A62) QV_JSR_IND(0x009A62, 0x009A64, A(0));                                        /*~ jsr (a0) */
    // step: play: the world
    QV_AT(0x009A64) qv_move_at<uint16_t>(rt, 0x100202, 0x0800);                                  /*~ move.w #$800,$100202 */
    QV_AT(0x009A6C) QV_JSR(0x009A6C, 0x009A72, 0x0158B6);                                        /*~ jsr $0158B6 */
    QV_AT(0x009A72) QV_JSR(0x009A72, 0x009A78, 0x0164B8);                                        /*~ jsr $0164B8 */
    QV_AT(0x009A78) QV_JSR(0x009A78, 0x009A7C, 0x00AEE0);                                        /*~ bsr.w $00AEE0 */
    QV_AT(0x009A7C) QV_JSR(0x009A7C, 0x009A80, 0x00AB78);                                        /*~ bsr.w $00AB78 */
    QV_AT(0x009A80) QV_JSR(0x009A80, 0x009A84, 0x00AC1C);                                        /*~ bsr.w $00AC1C */
    QV_AT(0x009A84) QV_JSR(0x009A84, 0x009A88, 0x00AC50);                                        /*~ bsr.w $00AC50 */
    QV_AT(0x009A88) QV_JSR(0x009A88, 0x009A8E, 0x032BA0);                                        /*~ jsr $032BA0 */
    QV_AT(0x009A8E) QV_JSR(0x009A8E, 0x009A92, 0x00A692);                                        /*~ bsr.w $00A692 */
    // step: views and display lists, every frame
    QV_AT(0x009A92) QV_JSR(0x009A92, 0x009A98, 0x00B6D0);                                        /*~ jsr $00B6D0 */
    QV_AT(0x009A98) QV_JSR(0x009A98, 0x009A9E, 0x0303F4);                                        /*~ jsr $0303F4 */
    QV_AT(0x009A9E) QV_JSR(0x009A9E, 0x009AA4, 0x02BF90);                                        /*~ jsr $02BF90 */
    QV_AT(0x009AA4) QV_JSR(0x009AA4, 0x009AAA, 0x02B9E8);                                        /*~ jsr $02B9E8 */
    QV_AT(0x009AAA) QV_JSR(0x009AAA, 0x009AB0, 0x02C958);                                        /*~ jsr $02C958 */
    QV_AT(0x009AB0) QV_JSR(0x009AB0, 0x009AB6, 0x02CA32);                                        /*~ jsr $02CA32 */
    QV_AT(0x009AB6) QV_JSR(0x009AB6, 0x009ABC, 0x02C974);                                        /*~ jsr $02C974 */
    QV_AT(0x009ABC) QV_JSR(0x009ABC, 0x009AC2, 0x02CA4E);                                        /*~ jsr $02CA4E */
    QV_AT(0x009AC2) QV_JSR(0x009AC2, 0x009AC8, 0x02C812);                                        /*~ jsr $02C812 */
    QV_AT(0x009AC8) QV_JSR(0x009AC8, 0x009ACE, 0x02C842);                                        /*~ jsr $02C842 */
    QV_AT(0x009ACE) QV_JSR(0x009ACE, 0x009AD4, 0x02EBFA);                                        /*~ jsr $02EBFA */
    QV_AT(0x009AD4) QV_JSR(0x009AD4, 0x009ADA, 0x02ED9E);                                        /*~ jsr $02ED9E */
    QV_AT(0x009ADA) QV_JSR(0x009ADA, 0x009AE0, 0x02EE4C);                                        /*~ jsr $02EE4C */
    QV_AT(0x009AE0) QV_JSR(0x009AE0, 0x009AE6, 0x02B6AE);                                        /*~ jsr $02B6AE */
    QV_AT(0x009AE6) QV_JSR(0x009AE6, 0x009AEC, 0x02F700);                                        /*~ jsr $02F700 */
    QV_AT(0x009AEC) QV_JSR(0x009AEC, 0x009AF2, 0x02ADEE);                                        /*~ jsr $02ADEE */
    QV_AT(0x009AF2) QV_JSR(0x009AF2, 0x009AF8, 0x02B26E);                                        /*~ jsr $02B26E */
    QV_AT(0x009AF8) QV_JSR(0x009AF8, 0x009AFE, 0x02B3C6);                                        /*~ jsr $02B3C6 */
    QV_AT(0x009AFE) QV_JSR(0x009AFE, 0x009B04, 0x02B176);                                        /*~ jsr $02B176 */
    // step: block D's display lists and the mailbox
    QV_AT(0x009B04) QV_JSR(0x009B04, 0x009B08, 0x00AFE0);                                        /*~ bsr.w $00AFE0 */
    QV_AT(0x009B08) QV_JSR(0x009B08, 0x009B0C, 0x00B0AC);                                        /*~ bsr.w $00B0AC */
    QV_AT(0x009B0C) QV_JSR(0x009B0C, 0x009B10, 0x00B29C);                                        /*~ bsr.w $00B29C */
    // step: frame count and events
    QV_AT(0x009B10) qv_move_at<uint16_t>(rt, 0x901F42, 1);                                       /*~ move.w #1,$901F42 */
    QV_AT(0x009B18) qv_addi_at<uint16_t>(rt, 1, 0x10C404);                                       /*~ addq.w #1,$10C404 */
    QV_AT(0x009B1E) qv_copy_at<uint16_t>(rt, 0x10C404, 0x90184E);                                /*~ move.w $10C404,$90184E */
    QV_AT(0x009B28) QV_JSR(0x009B28, 0x009B2C, 0x009C44);                                        /*~ bsr.w $009C44 */
    QV_AT(0x009B2C) QV_JSR(0x009B2C, 0x009B30, 0x009D14);                                        /*~ bsr.w $009D14 */
    // step: timing: the scene list while the mode word is 0, else the countdown
    QV_AT(0x009B30) qv_tst_at<uint16_t>(rt, 0x10C3FE);                                           /*~ tst.w $10C3FE */
    QV_AT(0x009B36) QV_BCC(qv_cond(c, QV_CC_EQ), 0x009B36, 0x009B42);                            /*~ beq.s $009B42 */
    QV_AT(0x009B38) qv_subi_at<uint16_t>(rt, 1, 0x101000);                                       /*~ subq.w #1,$101000 */
    QV_AT(0x009B3E) QV_BCC(qv_cond(c, QV_CC_EQ), 0x009B3E, 0x009B76);                            /*~ beq.s $009B76 */
    QV_AT(0x009B40) QV_RTS(0x009B40);                                                            // rts
    QV_AT(0x009B42) qv_subi_at<uint16_t>(rt, 1, 0x10C402);                                       /*~ subq.w #1,$10C402 */
    QV_AT(0x009B48) QV_BCC(qv_cond(c, QV_CC_NE), 0x009B48, 0x009B74);                            /*~ bne.s $009B74 */
    QV_AT(0x009B4A) qv_addi_at<uint16_t>(rt, 4, 0x10C400);                                       /*~ addq.w #4,$10C400 */
    QV_AT(0x009B50) SET_A(0, 0x009BB2);                                                          /*~ lea $009BB2(pc),a0 */
    QV_AT(0x009B54) ;                                                                            /*~ nop */
    QV_AT(0x009B56) SET_DW(0, qv_load_at<uint16_t>(rt, 0x101006));                               /*~ move.w $101006,d0 */
    QV_AT(0x009B5C) SET_A(0, qv_rd<uint32_t>(rt, qv_ea_idx(A(0), 0, D(0), true)));               /*~ movea.l 0(a0,d0.w),a0 */
    QV_AT(0x009B60) SET_DW(0, qv_load_at<uint16_t>(rt, 0x10C400));                               /*~ move.w $10C400,d0 */
    QV_AT(0x009B66) qv_tst<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 0, D(0), true)));    /*~ tst.w 0(a0,d0.w) */
    QV_AT(0x009B6A) QV_BCC(qv_cond(c, QV_CC_MI), 0x009B6A, 0x009B76);                            /*~ bmi.s $009B76 */
    QV_AT(0x009B6C) qv_wr<uint16_t>(rt, 0x10C402, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 2, D(0), true)))); /*~ move.w 2(a0,d0.w),$10C402 */
    QV_AT(0x009B74) QV_RTS(0x009B74);                                                            // rts
    // step: block end: the next attract step and variant, the next lead-in
    QV_AT(0x009B76) qv_addi_at<uint16_t>(rt, 1, 0x100E00);                                       /*~ addq.w #1,$100E00 */
    QV_AT(0x009B7C) SET_DW(0, qv_load_at<uint16_t>(rt, 0x101006));                               /*~ move.w $101006,d0 */
    QV_AT(0x009B82) SET_DW(0, qv_add<uint16_t>(c, 4, DW(0)));                                    /*~ addq.w #4,d0 */
    QV_AT(0x009B84) ;                                                                            /*~ nop */
    QV_AT(0x009B86) qv_cmp<uint16_t>(c, 0x1C, DW(0));                                            /*~ cmpi.w #$1C,d0 */
    QV_AT(0x009B8A) QV_BCC(qv_cond(c, QV_CC_CS), 0x009B8A, 0x009B8E);                            /*~ bcs.s $009B8E */
    QV_AT(0x009B8C) SET_D(0, qv_moveq(c, 0));                                                    /*~ moveq #0,d0 */
    QV_AT(0x009B8E) qv_wr<uint16_t>(rt, 0x101006, qv_move<uint16_t>(c, DW(0)));                  /*~ move.w d0,$101006 */
    QV_AT(0x009B94) qv_move_at<uint16_t>(rt, 0x101000, 5);                                       /*~ move.w #5,$101000 */
    QV_AT(0x009B9C) qv_move_at<uint16_t>(rt, 0x100FF2, 5);                                       /*~ move.w #5,$100FF2 */
    QV_AT(0x009BA4) qv_move_at<uint16_t>(rt, 0x101040, 180);                                     /*~ move.w #180,$101040 */
    QV_AT(0x009BAC) QV_JSR(0x009BAC, 0x009BB0, 0x00B2EC);                                        /*~ bsr.w $00B2EC */
    QV_AT(0x009BB0) QV_RTS(0x009BB0);                                                            // rts
    QV_END(master_demo_frame_d)
}
const uint32_t master_demo_frame_d_cases[] = {0x009A02, 0x009A06, 0x009A08, 0x009A0E, 0x009A12, 0x009A18, 0x009A1C, 0x009A20, 0x009A26, 0x009A2C, 0x009A2E, 0x009A32, 0x009A34, 0x009A38, 0x009A3E, 0x009A44, 0x009A4A, 0x009A50, 0x009A52, 0x009A58, 0x009A5C, 0x009A5E, 0x009A62, 0x009A64, 0x009A6C, 0x009A72, 0x009A78, 0x009A7C, 0x009A80, 0x009A84, 0x009A88, 0x009A8E, 0x009A92, 0x009A98, 0x009A9E, 0x009AA4, 0x009AAA, 0x009AB0, 0x009AB6, 0x009ABC, 0x009AC2, 0x009AC8, 0x009ACE, 0x009AD4, 0x009ADA, 0x009AE0, 0x009AE6, 0x009AEC, 0x009AF2, 0x009AF8, 0x009AFE, 0x009B04, 0x009B08, 0x009B0C, 0x009B10, 0x009B18, 0x009B1E, 0x009B28, 0x009B2C, 0x009B30, 0x009B36, 0x009B38, 0x009B3E, 0x009B40, 0x009B42, 0x009B48, 0x009B4A, 0x009B50, 0x009B54, 0x009B56, 0x009B5C, 0x009B60, 0x009B66, 0x009B6A, 0x009B6C, 0x009B74, 0x009B76, 0x009B7C, 0x009B82, 0x009B84, 0x009B86, 0x009B8A, 0x009B8C, 0x009B8E, 0x009B94, 0x009B9C, 0x009BA4, 0x009BAC, 0x009BB0};

}  // namespace

extern const qv_fn_desc master_demo_d_frame_fns[] = {
    {"master_demo_frame_d", 0x009A02, 0x009BB0, 89, master_demo_frame_d, master_demo_frame_d_cases,
     std::size(master_demo_frame_d_cases)},
};
extern const uint32_t master_demo_d_frame_fns_n = std::size(master_demo_d_frame_fns);
