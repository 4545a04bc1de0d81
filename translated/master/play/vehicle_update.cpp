// The own vehicle's per-frame update of the play states: the motion under the
// controls, the track points with their map values, the zone handlers and
// the two motion steps of the vehicle block 0x100200; then, unless the word
// 0x101a1c is set, the height (0x100104) and the two tilt angles (0x100108,
// 0x10010a) from the map values at the four corner track points, each eased
// towards its target: the height rises at most 20 a frame and falls at once,
// the tilts move an eighth of the way (a thirty-second for the first
// lookup's tilts while the byte 0x101a1e is set), rounding towards minus
// infinity.
//
// The slope lookup S(diff): the magnitude times 200 / 64, limited to 1600,
// indexes the word table at ROM 0x033818 (at an even offset); the word is
// negated for a diff that is not negative and divided by 4.
#include <iterator>

#include "cpu68k/qv_kit.h"

namespace {

constexpr uint32_t skip_word = 0x101a1c, slow_byte = 0x101a1e;
constexpr uint32_t slope_table = 0x033818;
constexpr uint32_t a0w = 0x101704, a1w = 0x10170a, a2w = 0x101710, a3w = 0x101716;
constexpr uint32_t b0w = 0x101770, b1w = 0x101772, b2w = 0x101774, b3w = 0x101776;
constexpr uint32_t mean_a = 0x100280, mean_b = 0x100288, eased_height = 0x100220, height = 0x100104;

#define ADDW(R, AT) SET_DW(R, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, AT), DW(R)))
#define SUBW(R, AT) SET_DW(R, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, AT), DW(R)))

// D1.w = P1 + P2 - P3 - P4 (four instructions from X).
#define CORNER_DIFF(X, L, P1, P2, P3, P4)                                                         \
    QV_ATL(X, L##0) SET_DW(1, qv_load_at<uint16_t>(rt, P1));           /*~ move.w P1,d1 */         \
    QV_ATL((X) + 6, L##6) ADDW(1, P2);                                 /*~ add.w P2,d1 */          \
    QV_ATL((X) + 12, L##12) SUBW(1, P3);                               /*~ sub.w P3,d1 */          \
    QV_ATL((X) + 18, L##18) SUBW(1, P4);                               /*~ sub.w P4,d1 */
// The slope lookup of D1.w (fifteen instructions from X); D0.b = 0xFF when the
// diff was not negative.
#define SLOPE(X, L)                                                                                        \
    QV_ATL(X, L##0) SET_DB(0, qv_scc(c, QV_CC_PL));                              /*~ spl d0 */             \
    QV_ATL((X) + 2, L##2) QV_BCCL(qv_cond(c, QV_CC_PL), (X) + 2, (X) + 6, L##6); /*~ bpl.s */              \
    QV_ATL((X) + 4, L##4) SET_DW(1, qv_neg<uint16_t>(c, DW(1)));                 /*~ neg.w d1 */           \
    QV_ATL((X) + 6, L##6) SET_D(1, qv_mulu(c, 200, DW(1)));                      /*~ mulu #200,d1 */       \
    QV_ATL((X) + 10, L##10) SET_D(1, qv_lsr<uint32_t>(c, D(1), 6));              /*~ lsr.l #6,d1 */        \
    QV_ATL((X) + 12, L##12) qv_cmp<uint32_t>(c, 1600, D(1));                     /*~ cmpi.l #1600,d1 */    \
    QV_ATL((X) + 18, L##18) QV_BCCL(qv_cond(c, QV_CC_CS), (X) + 18, (X) + 24, L##24); /*~ bcs.s */        \
    QV_ATL((X) + 20, L##20) SET_DW(1, qv_move<uint16_t>(c, 1600));               /*~ move.w #1600,d1 */    \
    QV_ATL((X) + 24, L##24) SET_DW(1, qv_and<uint16_t>(c, 0xfffe, DW(1)));       /*~ andi.w #$fffe,d1 */   \
    QV_ATL((X) + 28, L##28) SET_A(0, slope_table);                               /*~ lea $33818,a0 */      \
    QV_ATL((X) + 34, L##34) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 0, D(1), true)))); \
                                                                                 /*~ move.w 0(a0,d1.w),d1 */ \
    QV_ATL((X) + 38, L##38) qv_tst<uint8_t>(c, DB(0));                           /*~ tst.b d0 */           \
    QV_ATL((X) + 40, L##40) QV_BCCL(qv_cond(c, QV_CC_EQ), (X) + 40, (X) + 44, L##44); /*~ beq.s */        \
    QV_ATL((X) + 42, L##42) SET_DW(1, qv_neg<uint16_t>(c, DW(1)));               /*~ neg.w d1 */           \
    QV_ATL((X) + 44, L##44) SET_DW(1, qv_asr<uint16_t>(c, DW(1), 2));            /*~ asr.w #2,d1 */
// One tilt axis (53 instructions, 208 bytes from B): the first lookup's tilt
// TP from P1 + P2 - P3 - P4 (slower while 0x101a1e is set), the second
// lookup's tilt TQ from Q1 + Q2 - Q3 - Q4, their sum into OUT; NEXT is the
// following step (taken when 0x101a1c is set).
#define TILT_AXIS(B, L, P1, P2, P3, P4, Q1, Q2, Q3, Q4, TP, TQ, OUT, NEXT, NEXTLBL)                       \
    QV_ATL(B, L##h0) qv_tst_at<uint16_t>(rt, skip_word);                         /*~ tst.w $101a1c */      \
    QV_ATL((B) + 6, L##h6) QV_BCCL(qv_cond(c, QV_CC_NE), (B) + 6, NEXT, NEXTLBL); /*~ bne.w */             \
    CORNER_DIFF((B) + 10, L##p, P1, P2, P3, P4)                                                            \
    SLOPE((B) + 34, L##sp)                                                                                 \
    QV_ATL((B) + 80, L##e0) SUBW(1, TP);                                          /*~ sub.w TP,d1 */       \
    QV_ATL((B) + 86, L##e6) qv_tst_at<uint8_t>(rt, slow_byte);                    /*~ tst.b $101a1e */     \
    QV_ATL((B) + 92, L##e12) QV_BCCL(qv_cond(c, QV_CC_EQ), (B) + 92, (B) + 96, L##e16); /*~ beq.s */      \
    QV_ATL((B) + 94, L##e14) SET_DW(1, qv_asr<uint16_t>(c, DW(1), 2));            /*~ asr.w #2,d1 */       \
    QV_ATL((B) + 96, L##e16) SET_DW(1, qv_asr<uint16_t>(c, DW(1), 3));            /*~ asr.w #3,d1 */       \
    QV_ATL((B) + 98, L##e18) qv_wr<uint16_t>(rt, TP, qv_add<uint16_t>(c, DW(1), qv_rd<uint16_t>(rt, TP))); \
                                                                                  /*~ add.w d1,TP */       \
    CORNER_DIFF((B) + 104, L##q, Q1, Q2, Q3, Q4)                                                           \
    SLOPE((B) + 128, L##sq)                                                                                \
    QV_ATL((B) + 174, L##f0) SUBW(1, TQ);                                         /*~ sub.w TQ,d1 */       \
    QV_ATL((B) + 180, L##f6) SET_DW(1, qv_asr<uint16_t>(c, DW(1), 3));            /*~ asr.w #3,d1 */       \
    QV_ATL((B) + 182, L##f8) qv_wr<uint16_t>(rt, TQ, qv_add<uint16_t>(c, DW(1), qv_rd<uint16_t>(rt, TQ))); \
                                                                                  /*~ add.w d1,TQ */       \
    QV_ATL((B) + 188, L##o0) SET_DW(1, qv_load_at<uint16_t>(rt, TP));             /*~ move.w TP,d1 */      \
    QV_ATL((B) + 194, L##o6) SET_DW(2, qv_load_at<uint16_t>(rt, TQ));             /*~ move.w TQ,d2 */      \
    QV_ATL((B) + 200, L##o12) SET_DW(1, qv_add<uint16_t>(c, DW(2), DW(1)));       /*~ add.w d2,d1 */       \
    QV_ATL((B) + 202, L##o14) qv_wr<uint16_t>(rt, OUT, qv_move<uint16_t>(c, DW(1))); /*~ move.w d1,OUT */

}  // namespace

uint32_t master_vehicle_update(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x0149ac)
    // step: the five routines of the frame
    QV_AT(0x0149ac) QV_JSR(0x0149ac, 0x0149b0, 0x014d54);                       /*~ jsr $14d54(pc) */
    QV_AT(0x0149b0) QV_JSR(0x0149b0, 0x0149b4, 0x0158b6);                       /*~ jsr $158b6(pc) */
    QV_AT(0x0149b4) QV_JSR(0x0149b4, 0x0149b8, 0x015bf0);                       /*~ jsr $15bf0(pc) */
    QV_AT(0x0149b8) QV_JSR(0x0149b8, 0x0149bc, 0x016096);                       /*~ jsr $16096(pc) */
    QV_AT(0x0149bc) QV_JSR(0x0149bc, 0x0149c0, 0x0164b8);                       /*~ jsr $164b8(pc) */
    // step: the height: the two means, eased (at most 20 up, all the way down)
    QV_AT(0x0149c0) qv_tst_at<uint16_t>(rt, skip_word);                         /*~ tst.w $101a1c */
    QV_AT(0x0149c6) QV_BCCL(qv_cond(c, QV_CC_NE), 0x0149c6, 0x014a34, t1_h0);        /*~ bne.w $14a34 */
    QV_AT(0x0149ca) SET_DW(0, qv_load_at<uint16_t>(rt, a1w));                   /*~ move.w $10170a,d0 */
    QV_AT(0x0149d0) ADDW(0, a0w);                                               /*~ add.w $101704,d0 */
    QV_AT(0x0149d6) ADDW(0, a3w);                                               /*~ add.w $101716,d0 */
    QV_AT(0x0149dc) ADDW(0, a2w);                                               /*~ add.w $101710,d0 */
    QV_AT(0x0149e2) SET_DW(0, qv_asr<uint16_t>(c, DW(0), 2));                   /*~ asr.w #2,d0 */
    QV_AT(0x0149e4) qv_wr<uint16_t>(rt, mean_a, qv_move<uint16_t>(c, DW(0)));   /*~ move.w d0,$100280 */
    QV_AT(0x0149ea) SET_DW(1, qv_load_at<uint16_t>(rt, b1w));                   /*~ move.w $101772,d1 */
    QV_AT(0x0149f0) ADDW(1, b0w);                                               /*~ add.w $101770,d1 */
    QV_AT(0x0149f6) ADDW(1, b3w);                                               /*~ add.w $101776,d1 */
    QV_AT(0x0149fc) ADDW(1, b2w);                                               /*~ add.w $101774,d1 */
    QV_AT(0x014a02) SET_DW(1, qv_asr<uint16_t>(c, DW(1), 2));                   /*~ asr.w #2,d1 */
    QV_AT(0x014a04) qv_wr<uint16_t>(rt, mean_b, qv_move<uint16_t>(c, DW(1)));   /*~ move.w d1,$100288 */
    QV_AT(0x014a0a) SET_DW(0, qv_add<uint16_t>(c, DW(1), DW(0)));               /*~ add.w d1,d0 */
    QV_AT(0x014a0c) SUBW(0, eased_height);                                      /*~ sub.w $100220,d0 */
    QV_AT(0x014a12) QV_BCC(qv_cond(c, QV_CC_MI), 0x014a12, 0x014a1e);           /*~ bmi.s $14a1e */
    QV_AT(0x014a14) qv_cmp<uint16_t>(c, 20, DW(0));                             /*~ cmpi.w #20,d0 */
    QV_AT(0x014a18) QV_BCC(qv_cond(c, QV_CC_CS), 0x014a18, 0x014a1e);           /*~ bcs.s $14a1e */
    QV_AT(0x014a1a) SET_DW(0, qv_move<uint16_t>(c, 20));                        /*~ move.w #20,d0 */
    QV_AT(0x014a1e) ADDW(0, eased_height);                                      /*~ add.w $100220,d0 */
    QV_AT(0x014a24) qv_wr<uint16_t>(rt, eased_height, qv_move<uint16_t>(c, DW(0)));   /*~ move.w d0,$100220 */
    QV_AT(0x014a2a) SET_DW(0, qv_sub<uint16_t>(c, 75, DW(0)));                  /*~ subi.w #75,d0 */
    QV_AT(0x014a2e) qv_wr<uint16_t>(rt, height, qv_move<uint16_t>(c, DW(0)));   /*~ move.w d0,$100104 */
    // step: the first tilt axis (a1 + a0 against a3 + a2)
    TILT_AXIS(0x014a34, t1_, a1w, a0w, a3w, a2w, b1w, b0w, b3w, b2w, 0x100282, 0x10028a, 0x100108, 0x014b04, t2_h0)
    // step: the second tilt axis (a0 + a2 against a1 + a3)
    TILT_AXIS(0x014b04, t2_, a0w, a2w, a1w, a3w, b0w, b2w, b1w, b3w, 0x100284, 0x10028c, 0x10010a, 0x014bd4, l_rts)
    QV_ATL(0x014bd4, l_rts) QV_RTS(0x014bd4);                                   // rts
    QV_END(master_vehicle_update)
}

namespace {

#define DIFF_CASES(X) X, X + 6, X + 12, X + 18
#define SLOPE_CASES(X) X, X + 2, X + 4, X + 6, X + 10, X + 12, X + 18, X + 20, X + 24, X + 28, X + 34, X + 38, X + 40, X + 42, X + 44
#define AXIS_CASES(B)                                                                                    \
    B, B + 6, DIFF_CASES(B + 10), SLOPE_CASES(B + 34), B + 80, B + 86, B + 92, B + 94, B + 96, B + 98,    \
        DIFF_CASES(B + 104), SLOPE_CASES(B + 128), B + 174, B + 180, B + 182, B + 188, B + 194, B + 200, B + 202
const uint32_t update_cases[] = {
    0x0149ac, 0x0149b0, 0x0149b4, 0x0149b8, 0x0149bc, 0x0149c0, 0x0149c6, 0x0149ca, 0x0149d0, 0x0149d6,
    0x0149dc, 0x0149e2, 0x0149e4, 0x0149ea, 0x0149f0, 0x0149f6, 0x0149fc, 0x014a02, 0x014a04, 0x014a0a,
    0x014a0c, 0x014a12, 0x014a14, 0x014a18, 0x014a1a, 0x014a1e, 0x014a24, 0x014a2a, 0x014a2e,
    AXIS_CASES(0x014a34), AXIS_CASES(0x014b04), 0x014bd4};

}  // namespace

extern const qv_fn_desc master_vehicle_update_fns[] = {
    {"master_vehicle_update", 0x0149ac, 0x014bd4, 136, master_vehicle_update, update_cases, std::size(update_cases)},
};
extern const uint32_t master_vehicle_update_fns_n = std::size(master_vehicle_update_fns);
