// Demo blocks B and C: the per-frame routines, their event masks, block C's
// screen events.
//
// A frame plays one frame record with the block's play routines while the
// current scene-list entry's play flag is non-zero, then draws the view from
// the own vehicle and the display lists, rebuilds the event mask and posts
// the mailbox request (block C also sets its view words from the screen
// events). The countdown 0x101000 times the block: when it reaches 0 the next
// scene-list entry is examined; an end marker ends the block, any other entry
// becomes current and the countdown, left at 0, runs 65,536 more frames.
// At its end block B steps the variant of blocks B and C and turns a demo
// word of 64 into 4; block C restarts block A's variant.
#include <iterator>

#include "cpu68k/qv_kit.h"

namespace {

constexpr uint32_t VARIANT_BC = 0x101056, COUNTDOWN2 = 0x101000, DEMO_WORD = 0x100E00;

// ---- the event masks and the screen events --------------------------------

// Entries {first, last, ...} of A0 active when first < clock <= last
// (unsigned); bit 15 of first ends the list. Loop at L (34 + 4 bytes, 11
// instructions), end at L + 38.
#define EVENT_LOOP(L, CLOCK)                                                                                  \
    QV_ATL((L) + 0, e0) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0))));     /*~ move.w 0(a0),d0 */ \
    QV_ATL((L) + 4, e4) QV_BCCL(qv_cond(c, QV_CC_MI), (L) + 4, (L) + 38, e38);          /*~ bmi.s <end> */     \
    QV_ATL((L) + 6, e6) qv_cmp<uint16_t>(c, qv_rd<uint16_t>(rt, (CLOCK)), DW(0));       /*~ cmp.w <clock>,d0 */ \
    QV_ATL((L) + 12, e12) QV_BCCL(qv_cond(c, QV_CC_CC), (L) + 12, (L) + 32, e32);       /*~ bcc.s <next> */    \
    QV_ATL((L) + 14, e14) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0) + 2)));  /*~ move.w 2(a0),d0 */ \
    QV_ATL((L) + 18, e18) qv_cmp<uint16_t>(c, qv_rd<uint16_t>(rt, (CLOCK)), DW(0));     /*~ cmp.w <clock>,d0 */ \
    QV_ATL((L) + 24, e24) QV_BCCL(qv_cond(c, QV_CC_CS), (L) + 24, (L) + 32, e32);       /*~ bcs.s <next> */    \
    QV_ATL((L) + 26, e26) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0) + 4)));  /*~ move.w 4(a0),d0 */ \
    QV_ATL((L) + 30, e30) SET_D(1, qv_bset<uint32_t>(c, D(1), DW(0)));                  /*~ bset d0,d1 */      \
    QV_ATL((L) + 32, e32) SET_A(0, A(0) + 6);                                           /*~ addq.w #6,a0 */    \
    QV_ATL((L) + 34, e34) QV_GOTOL((L) + 34, (L) + 0, e0);                              /*~ bra.w <loop> */
#define EVENT_STORE(L, TARGET)                                                                         \
    QV_ATL((L) + 38, e38) qv_wr<uint32_t>(rt, (TARGET), qv_move<uint32_t>(c, D(1)));   /*~ move.l d1,<mask>.l */ \
    QV_ATL((L) + 44, e44) QV_RTS((L) + 44);                                            /* rts */

// Block B's: the list from a table of lists by the variant of blocks B and C.
uint32_t master_demo_event_mask_b(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x03FF1E)
    QV_AT(0x03FF1E) SET_A(0, 0x03FF5E);                                                  /*~ lea $03FF5E(pc),a0 */
    QV_AT(0x03FF22)                                                                      /*~ nop */
    QV_AT(0x03FF24) SET_D(1, qv_moveq(c, 0));                                            /*~ moveq #0,d1 */
    QV_AT(0x03FF26) SET_DW(0, qv_load_at<uint16_t>(rt, VARIANT_BC));                     /*~ move.w $101056,d0 */
    QV_AT(0x03FF2C) SET_A(0, qv_rd<uint32_t>(rt, qv_ea_idx(A(0), 0, D(0), true)));      /*~ movea.l 0(a0,d0.w),a0 */
    EVENT_LOOP(0x03FF30, 0x10D3C2)
    EVENT_STORE(0x03FF30, 0x902898)
    QV_END(master_demo_event_mask_b)
}
// Block C's: one fixed list.
uint32_t master_demo_event_mask_c(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x0414A0)
    QV_AT(0x0414A0) SET_A(0, 0x0414D6);                                                  /*~ lea $0414D6(pc),a0 */
    QV_AT(0x0414A4)                                                                      /*~ nop */
    QV_AT(0x0414A6) SET_D(1, qv_moveq(c, 0));                                            /*~ moveq #0,d1 */
    EVENT_LOOP(0x0414A8, 0x10D3D6)
    EVENT_STORE(0x0414A8, 0x902894)
    QV_END(master_demo_event_mask_c)
}
#undef EVENT_LOOP
#undef EVENT_STORE

// Every active entry stores its view mode and three view words: the last wins.
uint32_t master_demo_c_screen_events(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x0414F0)
    QV_AT(0x0414F0) SET_A(0, 0x041538);                                                  /*~ lea $041538(pc),a0 */
    QV_AT(0x0414F4)                                                                      /*~ nop */
    // step: the end marker, the window
    QV_AT(0x0414F6) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0))));        /*~ move.w 0(a0),d0 */
    QV_AT(0x0414FA) QV_BCC(qv_cond(c, QV_CC_MI), 0x0414FA, 0x041536);                    /*~ bmi.s $041536 */
    QV_AT(0x0414FC) qv_cmp<uint16_t>(c, qv_rd<uint16_t>(rt, 0x10D3D6), DW(0));          /*~ cmp.w $10D3D6,d0 */
    QV_AT(0x041502) QV_BCC(qv_cond(c, QV_CC_CC), 0x041502, 0x041530);                    /*~ bcc.s $041530 */
    QV_AT(0x041504) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0) + 2)));    /*~ move.w 2(a0),d0 */
    QV_AT(0x041508) qv_cmp<uint16_t>(c, qv_rd<uint16_t>(rt, 0x10D3D6), DW(0));          /*~ cmp.w $10D3D6,d0 */
    QV_AT(0x04150E) QV_BCC(qv_cond(c, QV_CC_CS), 0x04150E, 0x041530);                    /*~ bcs.s $041530 */
    // step: the four words of an active entry
    QV_AT(0x041510) qv_wr<uint16_t>(rt, 0x901F08, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0) + 4)));
                                                                                         /*~ move.w 4(a0),$901F08 */
    QV_AT(0x041518) qv_wr<uint16_t>(rt, 0x901E80, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0) + 6)));
                                                                                         /*~ move.w 6(a0),$901E80 */
    QV_AT(0x041520) qv_wr<uint16_t>(rt, 0x901E84, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0) + 8)));
                                                                                         /*~ move.w 8(a0),$901E84 */
    QV_AT(0x041528) qv_wr<uint16_t>(rt, 0x901E82, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0) + 10)));
                                                                                         /*~ move.w 10(a0),$901E82 */
    QV_AT(0x041530) SET_A(0, A(0) + 12);                                                 /*~ lea 12(a0),a0 */
    QV_AT(0x041534) QV_GOTO(0x041534, 0x0414F6);                                         /*~ bra.s $0414F6 */
    QV_AT(0x041536) QV_RTS(0x041536);                                                    // rts
    QV_END(master_demo_c_screen_events)
}

// ---- the per-frame routines --------------------------------------------------

struct frame_bc_desc {
    uint32_t entry, scene_lists, offset, frames, count;
    uint32_t shots, controls, hit, logic, state, start, items, near;
};
constexpr frame_bc_desc frame_b{0x03FD70, 0x03FEE2, 0x10D3BE, 0x10D3C0, 0x10D3C2,
                                0x0403E4, 0x040012, 0x0401B6, 0x040224, 0x040078, 0x040D8A, 0x040A94, 0x0405C2};
constexpr frame_bc_desc frame_c{0x04131A, 0x041464, 0x10D3D2, 0x10D3D4, 0x10D3D6,
                                0x04193C, 0x04156A, 0x04170E, 0x04177C, 0x0415D0, 0x0422F6, 0x042000, 0x041B1A};

// The current entry's play flag: 0 skips the play (30 bytes).
#define FRAME_BC_GATE(K)                                                                                          \
    QV_ATL(K.entry + 0, f0) SET_A(0, K.scene_lists);                                 /*~ lea <scene lists>(pc),a0 */ \
    QV_ATL(K.entry + 4, f4)                                                          /*~ nop */                     \
    QV_ATL(K.entry + 6, f6) SET_DW(0, qv_load_at<uint16_t>(rt, VARIANT_BC));         /*~ move.w $101056,d0 */       \
    QV_ATL(K.entry + 12, f12) SET_A(0, qv_rd<uint32_t>(rt, qv_ea_idx(A(0), 0, D(0), true)));                       \
                                                                                     /*~ movea.l 0(a0,d0.w),a0 */   \
    QV_ATL(K.entry + 16, f16) SET_DW(0, qv_load_at<uint16_t>(rt, K.offset));         /*~ move.w <offset>,d0 */      \
    QV_ATL(K.entry + 22, f22) qv_tst<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 0, D(0), true)));            \
                                                                                     /*~ tst.w 0(a0,d0.w) */        \
    QV_ATL(K.entry + 26, f26) QV_BCCL(qv_cond(c, QV_CC_EQ), K.entry + 26, K.entry + 94, f94);  /*~ beq.w <views> */
#define FRAME_BC_PLAY(K) \
    QV_ATL(K.entry + 30, f30) QV_JSR(K.entry + 30, K.entry + 34, K.shots); /*~ bsr.w <shots> */        \
    QV_ATL(K.entry + 34, f34) QV_JSR(K.entry + 34, K.entry + 38, K.controls); /*~ bsr.w <controls> */  \
    QV_ATL(K.entry + 38, f38) QV_JSR(K.entry + 38, K.entry + 42, K.hit); /*~ bsr.w <hit> */            \
    QV_ATL(K.entry + 42, f42) QV_JSR(K.entry + 42, K.entry + 48, 0x0257E6); /*~ jsr $0257E6 */         \
    QV_ATL(K.entry + 48, f48) QV_JSR(K.entry + 48, K.entry + 52, K.logic); /*~ bsr.w <logic> */        \
    QV_ATL(K.entry + 52, f52) QV_JSR(K.entry + 52, K.entry + 56, K.state); /*~ bsr.w <state> */        \
    QV_ATL(K.entry + 56, f56) qv_move_at<uint16_t>(rt, 0x100202, 0x0800); /*~ move.w #$800,$100202 */  \
    QV_ATL(K.entry + 64, f64) QV_JSR(K.entry + 64, K.entry + 70, 0x0158B6); /*~ jsr $0158B6 */         \
    QV_ATL(K.entry + 70, f70) QV_JSR(K.entry + 70, K.entry + 76, 0x0164B8); /*~ jsr $0164B8 */         \
    QV_ATL(K.entry + 76, f76) QV_JSR(K.entry + 76, K.entry + 80, K.start); /*~ bsr.w <start> */        \
    QV_ATL(K.entry + 80, f80) QV_JSR(K.entry + 80, K.entry + 84, K.items); /*~ bsr.w <items> */        \
    QV_ATL(K.entry + 84, f84) QV_JSR(K.entry + 84, K.entry + 90, 0x032BA0); /*~ jsr $032BA0 */         \
    QV_ATL(K.entry + 90, f90) QV_JSR(K.entry + 90, K.entry + 94, K.near); /*~ bsr.w <near> */         

#define FRAME_BC_VIEWS(K) \
    QV_ATL(K.entry + 94, f94) QV_JSR(K.entry + 94, K.entry + 100, 0x00B6D0); /*~ jsr $00B6D0 */     \
    QV_ATL(K.entry + 100, f100) QV_JSR(K.entry + 100, K.entry + 106, 0x02EEEE); /*~ jsr $02EEEE */  \
    QV_ATL(K.entry + 106, f106) QV_JSR(K.entry + 106, K.entry + 112, 0x0303F4); /*~ jsr $0303F4 */  \
    QV_ATL(K.entry + 112, f112) QV_JSR(K.entry + 112, K.entry + 118, 0x02BF90); /*~ jsr $02BF90 */  \
    QV_ATL(K.entry + 118, f118) QV_JSR(K.entry + 118, K.entry + 124, 0x02B9E8); /*~ jsr $02B9E8 */  \
    QV_ATL(K.entry + 124, f124) QV_JSR(K.entry + 124, K.entry + 130, 0x02C958); /*~ jsr $02C958 */  \
    QV_ATL(K.entry + 130, f130) QV_JSR(K.entry + 130, K.entry + 136, 0x02CA32); /*~ jsr $02CA32 */  \
    QV_ATL(K.entry + 136, f136) QV_JSR(K.entry + 136, K.entry + 142, 0x02C974); /*~ jsr $02C974 */  \
    QV_ATL(K.entry + 142, f142) QV_JSR(K.entry + 142, K.entry + 148, 0x02CA4E); /*~ jsr $02CA4E */  \
    QV_ATL(K.entry + 148, f148) QV_JSR(K.entry + 148, K.entry + 154, 0x02C812); /*~ jsr $02C812 */  \
    QV_ATL(K.entry + 154, f154) QV_JSR(K.entry + 154, K.entry + 160, 0x02C842); /*~ jsr $02C842 */  \
    QV_ATL(K.entry + 160, f160) QV_JSR(K.entry + 160, K.entry + 166, 0x02EBFA); /*~ jsr $02EBFA */  \
    QV_ATL(K.entry + 166, f166) QV_JSR(K.entry + 166, K.entry + 172, 0x02EE4C); /*~ jsr $02EE4C */  \
    QV_ATL(K.entry + 172, f172) QV_JSR(K.entry + 172, K.entry + 178, 0x02B6AE); /*~ jsr $02B6AE */  \
    QV_ATL(K.entry + 178, f178) QV_JSR(K.entry + 178, K.entry + 184, 0x02F700); /*~ jsr $02F700 */  \
    QV_ATL(K.entry + 184, f184) QV_JSR(K.entry + 184, K.entry + 190, 0x02ADEE); /*~ jsr $02ADEE */  \
    QV_ATL(K.entry + 190, f190) QV_JSR(K.entry + 190, K.entry + 196, 0x02B26E); /*~ jsr $02B26E */  \
    QV_ATL(K.entry + 196, f196) QV_JSR(K.entry + 196, K.entry + 202, 0x02B3C6); /*~ jsr $02B3C6 */  \
    QV_ATL(K.entry + 202, f202) QV_JSR(K.entry + 202, K.entry + 208, 0x02B176); /*~ jsr $02B176 */ 

// The next scene-list entry at S: an end marker goes on at END, else its
// frame word is stored (38 bytes).
#define FRAME_BC_NEXT(K, S, END)                                                                                  \
    QV_ATL((S) + 0, n0) SET_A(0, K.scene_lists);                                     /*~ lea <scene lists>(pc),a0 */ \
    QV_ATL((S) + 4, n4)                                                              /*~ nop */                     \
    QV_ATL((S) + 6, n6) SET_DW(0, qv_load_at<uint16_t>(rt, VARIANT_BC));             /*~ move.w $101056,d0 */       \
    QV_ATL((S) + 12, n12) SET_A(0, qv_rd<uint32_t>(rt, qv_ea_idx(A(0), 0, D(0), true)));                           \
                                                                                     /*~ movea.l 0(a0,d0.w),a0 */   \
    QV_ATL((S) + 16, n16) SET_DW(0, qv_load_at<uint16_t>(rt, K.offset));             /*~ move.w <offset>,d0 */      \
    QV_ATL((S) + 22, n22) qv_tst<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 0, D(0), true)));                \
                                                                                     /*~ tst.w 0(a0,d0.w) */        \
    QV_ATL((S) + 26, n26) QV_BCC(qv_cond(c, QV_CC_MI), (S) + 26, END);                /*~ bmi.s <end> */             \
    QV_ATL((S) + 28, n28) qv_wr<uint16_t>(rt, K.frames,                                                            \
                                          qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 2, D(0), true)))); \
                                                                                     /*~ move.w 2(a0,d0.w),<frames> */ \
    QV_ATL((S) + 36, n36) QV_RTS((S) + 36);                                          /* rts */

uint32_t master_demo_frame_b(uint32_t pc) {
    constexpr const frame_bc_desc& K = frame_b;
    QV_BEGIN(qvm_rt, K.entry)
    // step: the play flag of the current entry
    FRAME_BC_GATE(K)
    // step: a played frame
    FRAME_BC_PLAY(K)
    // step: views and display lists
    FRAME_BC_VIEWS(K)
    // step: frame count, event mask, mailbox
    QV_AT(0x03FE40) qv_move_at<uint16_t>(rt, 0x901F42, 1);                               /*~ move.w #1,$901F42 */
    QV_AT(0x03FE48) qv_addi_at<uint16_t>(rt, 1, K.count);                                /*~ addq.w #1,$10D3C2 */
    QV_AT(0x03FE4E) QV_JSR(0x03FE4E, 0x03FE52, 0x03FF1E);                                /*~ bsr.w $03FF1E */
    QV_AT(0x03FE52) QV_JSR(0x03FE52, 0x03FE56, 0x040E8A);                                /*~ bsr.w $040E8A */
    // step: the countdown; at 0 the next scene-list entry
    QV_AT(0x03FE56) qv_subi_at<uint16_t>(rt, 1, COUNTDOWN2);                             /*~ subq.w #1,$101000 */
    QV_AT(0x03FE5C) QV_BCCL(qv_cond(c, QV_CC_NE), 0x03FE5C, 0x03FE8A, n36);                 /*~ bne.w $03FE8A */
    QV_AT(0x03FE60) qv_addi_at<uint16_t>(rt, 4, K.offset);                               /*~ addq.w #4,$10D3BE */
    FRAME_BC_NEXT(K, 0x03FE66, 0x03FE8C)
    // step: block end: the next variant, the countdowns, demo word 64 becomes 4
    QV_AT(0x03FE8C) SET_DW(0, qv_load_at<uint16_t>(rt, VARIANT_BC));                     /*~ move.w $101056,d0 */
    QV_AT(0x03FE92) SET_DW(0, qv_add<uint16_t>(c, 4, DW(0)));                            /*~ addq.w #4,d0 */
    QV_AT(0x03FE94) qv_cmp<uint16_t>(c, 24, DW(0));                                      /*~ cmpi.w #24,d0 */
    QV_AT(0x03FE98) QV_BCC(qv_cond(c, QV_CC_CS), 0x03FE98, 0x03FE9C);                    /*~ bcs.s $03FE9C */
    QV_AT(0x03FE9A) SET_D(0, qv_moveq(c, 0));                                            /*~ moveq #0,d0 */
    QV_AT(0x03FE9C) qv_wr<uint16_t>(rt, VARIANT_BC, qv_move<uint16_t>(c, DW(0)));        /*~ move.w d0,$101056 */
    QV_AT(0x03FEA2) qv_move_at<uint16_t>(rt, COUNTDOWN2, 5);                             /*~ move.w #5,$101000 */
    QV_AT(0x03FEAA) qv_move_at<uint16_t>(rt, 0x100FF2, 5);                               /*~ move.w #5,$100FF2 */
    QV_AT(0x03FEB2) qv_move_at<uint16_t>(rt, 0x101010, 5);                               /*~ move.w #5,$101010 */
    QV_AT(0x03FEBA) qv_move_at<uint16_t>(rt, 0x101040, 180);                             /*~ move.w #180,$101040 */
    QV_AT(0x03FEC2) QV_JSR(0x03FEC2, 0x03FEC8, 0x040EDA);                                /*~ jsr $040EDA */
    QV_AT(0x03FEC8) qv_addi_at<uint16_t>(rt, 1, DEMO_WORD);                              /*~ addq.w #1,$100E00 */
    QV_AT(0x03FECE) qv_cmpi_at<uint16_t>(rt, 64, DEMO_WORD);                             /*~ cmpi.w #64,$100E00 */
    QV_AT(0x03FED6) QV_BCC(qv_cond(c, QV_CC_NE), 0x03FED6, 0x03FEE0);                    /*~ bne.s $03FEE0 */
    QV_AT(0x03FED8) qv_move_at<uint16_t>(rt, DEMO_WORD, 4);                              /*~ move.w #4,$100E00 */
    QV_AT(0x03FEE0) QV_RTS(0x03FEE0);                                                    // rts
    QV_END(master_demo_frame_b)
}

uint32_t master_demo_frame_c(uint32_t pc) {
    constexpr const frame_bc_desc& K = frame_c;
    QV_BEGIN(qvm_rt, K.entry)
    // step: the play flag of the current entry
    FRAME_BC_GATE(K)
    // step: a played frame
    FRAME_BC_PLAY(K)
    // step: views and display lists
    FRAME_BC_VIEWS(K)
    // step: frame count, event mask, screen events, mailbox
    QV_AT(0x0413EA) qv_move_at<uint16_t>(rt, 0x901F42, 1);                               /*~ move.w #1,$901F42 */
    QV_AT(0x0413F2) qv_addi_at<uint16_t>(rt, 1, K.count);                                /*~ addq.w #1,$10D3D6 */
    QV_AT(0x0413F8) QV_JSR(0x0413F8, 0x0413FC, 0x0414A0);                                /*~ bsr.w $0414A0 */
    QV_AT(0x0413FC) QV_JSR(0x0413FC, 0x041400, 0x0414F0);                                /*~ bsr.w $0414F0 */
    QV_AT(0x041400) QV_JSR(0x041400, 0x041404, 0x0423F6);                                /*~ bsr.w $0423F6 */
    // step: the countdown; at 0 the next scene-list entry
    QV_AT(0x041404) qv_subi_at<uint16_t>(rt, 1, COUNTDOWN2);                             /*~ subq.w #1,$101000 */
    QV_AT(0x04140A) QV_BCCL(qv_cond(c, QV_CC_NE), 0x04140A, 0x041436, n36);                 /*~ bne.s $041436 */
    QV_AT(0x04140C) qv_addi_at<uint16_t>(rt, 4, K.offset);                               /*~ addq.w #4,$10D3D2 */
    FRAME_BC_NEXT(K, 0x041412, 0x041438)
    // step: block end: the countdowns, block A's variant from 0, no wrap
    QV_AT(0x041438) qv_move_at<uint16_t>(rt, COUNTDOWN2, 5);                             /*~ move.w #5,$101000 */
    QV_AT(0x041440) qv_move_at<uint16_t>(rt, 0x100FF2, 5);                               /*~ move.w #5,$100FF2 */
    QV_AT(0x041448) qv_move_at<uint16_t>(rt, 0x101040, 180);                             /*~ move.w #180,$101040 */
    QV_AT(0x041450) qv_clr_at<uint16_t>(rt, 0x101016);                                   /*~ clr.w $101016 */
    QV_AT(0x041456) qv_addi_at<uint16_t>(rt, 1, DEMO_WORD);                              /*~ addq.w #1,$100E00 */
    QV_AT(0x04145C) QV_JSR(0x04145C, 0x041462, 0x042446);                                /*~ jsr $042446 */
    QV_AT(0x041462) QV_RTS(0x041462);                                                    // rts
    QV_END(master_demo_frame_c)
}
#undef FRAME_BC_GATE
#undef FRAME_BC_PLAY
#undef FRAME_BC_VIEWS
#undef FRAME_BC_NEXT

const uint32_t frame_b_cases[] = {
    0x03FD70, 0x03FD74, 0x03FD76, 0x03FD7C, 0x03FD80, 0x03FD86, 0x03FD8A, 0x03FD8E, 0x03FD92, 0x03FD96,
    0x03FD9A, 0x03FDA0, 0x03FDA4, 0x03FDA8, 0x03FDB0, 0x03FDB6, 0x03FDBC, 0x03FDC0, 0x03FDC4, 0x03FDCA,
    0x03FDCE, 0x03FDD4, 0x03FDDA, 0x03FDE0, 0x03FDE6, 0x03FDEC, 0x03FDF2, 0x03FDF8, 0x03FDFE, 0x03FE04,
    0x03FE0A, 0x03FE10, 0x03FE16, 0x03FE1C, 0x03FE22, 0x03FE28, 0x03FE2E, 0x03FE34, 0x03FE3A, 0x03FE40,
    0x03FE48, 0x03FE4E, 0x03FE52, 0x03FE56, 0x03FE5C, 0x03FE60, 0x03FE66, 0x03FE6A, 0x03FE6C, 0x03FE72,
    0x03FE76, 0x03FE7C, 0x03FE80, 0x03FE82, 0x03FE8A, 0x03FE8C, 0x03FE92, 0x03FE94, 0x03FE98, 0x03FE9A,
    0x03FE9C, 0x03FEA2, 0x03FEAA, 0x03FEB2, 0x03FEBA, 0x03FEC2, 0x03FEC8, 0x03FECE, 0x03FED6, 0x03FED8,
    0x03FEE0};
const uint32_t frame_c_cases[] = {
    0x04131A, 0x04131E, 0x041320, 0x041326, 0x04132A, 0x041330, 0x041334, 0x041338, 0x04133C, 0x041340,
    0x041344, 0x04134A, 0x04134E, 0x041352, 0x04135A, 0x041360, 0x041366, 0x04136A, 0x04136E, 0x041374,
    0x041378, 0x04137E, 0x041384, 0x04138A, 0x041390, 0x041396, 0x04139C, 0x0413A2, 0x0413A8, 0x0413AE,
    0x0413B4, 0x0413BA, 0x0413C0, 0x0413C6, 0x0413CC, 0x0413D2, 0x0413D8, 0x0413DE, 0x0413E4, 0x0413EA,
    0x0413F2, 0x0413F8, 0x0413FC, 0x041400, 0x041404, 0x04140A, 0x04140C, 0x041412, 0x041416, 0x041418,
    0x04141E, 0x041422, 0x041428, 0x04142C, 0x04142E, 0x041436, 0x041438, 0x041440, 0x041448, 0x041450,
    0x041456, 0x04145C, 0x041462};
const uint32_t event_mask_b_cases[] = {
    0x03FF1E, 0x03FF22, 0x03FF24, 0x03FF26, 0x03FF2C, 0x03FF30, 0x03FF34, 0x03FF36, 0x03FF3C, 0x03FF3E,
    0x03FF42, 0x03FF48, 0x03FF4A, 0x03FF4E, 0x03FF50, 0x03FF52, 0x03FF56, 0x03FF5C};
const uint32_t event_mask_c_cases[] = {
    0x0414A0, 0x0414A4, 0x0414A6, 0x0414A8, 0x0414AC, 0x0414AE, 0x0414B4, 0x0414B6, 0x0414BA, 0x0414C0,
    0x0414C2, 0x0414C6, 0x0414C8, 0x0414CA, 0x0414CE, 0x0414D4};
const uint32_t screen_events_cases[] = {
    0x0414F0, 0x0414F4, 0x0414F6, 0x0414FA, 0x0414FC, 0x041502, 0x041504, 0x041508, 0x04150E, 0x041510,
    0x041518, 0x041520, 0x041528, 0x041530, 0x041534, 0x041536};

#define FRAMES_FN(fn, cases, last, n) {#fn, cases[0], last, n, fn, cases, std::size(cases)}

}  // namespace

extern const qv_fn_desc master_demo_bc_frames_fns[] = {
    FRAMES_FN(master_demo_frame_b, frame_b_cases, 0x03FEE0, 71),
    FRAMES_FN(master_demo_event_mask_b, event_mask_b_cases, 0x03FF5C, 18),
    FRAMES_FN(master_demo_frame_c, frame_c_cases, 0x041462, 63),
    FRAMES_FN(master_demo_event_mask_c, event_mask_c_cases, 0x0414D4, 16),
    FRAMES_FN(master_demo_c_screen_events, screen_events_cases, 0x041536, 16),
};
extern const uint32_t master_demo_bc_frames_fns_n = std::size(master_demo_bc_frames_fns);
