// The steering modes that master_kind_body calls through the steer table
// (0x01c6ce, eleven longs decoded as code at the head of mode 0), the step
// limit of the drive words and the decay of the two motion words.
//
// Every mode presets the first pair of drive targets (mirror -80, -78) and
// corrects them by the heading error e = shared +10 - R, t being the high
// word of e x M:
// - moving modes (0, 2, 3, 6, 8, 9, 10; R = mirror -116): e > 0 is cut to L
//   and corrects one target (mode 3 both); e below -L (unsigned) corrects by
//   the full -L; an error from -L to -1 gives no correction.
// - turning modes (1, 4, 5, 7): e clamped to -L .. L, -80 = t, -78 = -t;
//   modes 4 and 5 (R = word 0x101c44, or mirror +72 + 0x8000) first turn an
//   error of a quarter turn or more by a half turn.
// master_kind_step_limit: each drive word (mirror -72 .. -66) moves towards
// its target (mirror -80 .. -74) by a step cut to the kind's range words
// 0x101c10 / 0x101c12, compared unsigned.
// master_decay_72: shared +84 and +86 move towards 0 by 72; a positive word
// stops at 0, a negative one from -71 to -1 goes positive.
#include <iterator>

#include "cpu68k/exec68k.h"
#include "cpu68k/qv_kit.h"

#define MIR(d) qv_ea_idx(A(3), d, D(4), true)
#define REC(d) qv_ea_idx(A(2), d, D(4), true)
#define MIR_ADD(d, v) qv_wr<uint16_t>(rt, MIR(d), qv_add<uint16_t>(c, v, qv_rd<uint16_t>(rt, MIR(d))))
#define MIR_SUB(d, v) qv_wr<uint16_t>(rt, MIR(d), qv_sub<uint16_t>(c, v, qv_rd<uint16_t>(rt, MIR(d))))

namespace {

constexpr uint32_t steer_table = 0x01c6ce;

struct moving_desc {
    uint32_t entry;
    int16_t preset;    // mirror -80 and -78
    uint16_t limit;    // L
    uint16_t mul;      // M
    bool doubled;      // the product doubled before its high word is taken
    bool swapped;      // e > 0 corrects -80, e < -L corrects -78
    bool both;         // both targets corrected
    bool table;        // the steer table's longs lie at the head
};
constexpr moving_desc mode0{0x01c6fa, 72, 1600, 2293, false, false, false, true};
constexpr moving_desc mode2{0x01c784, -72, 1600, 2293, false, true, false, false};
constexpr moving_desc mode3{0x01c7cc, 40, 1600, 1310, false, false, true, false};
constexpr moving_desc mode6{0x01c8c2, 72, 800, 3276, true, false, false, false};
constexpr moving_desc mode8{0x01c950, 56, 800, 3276, true, false, false, false};
constexpr moving_desc mode9{0x01c99c, -56, 1600, 2293, false, true, false, false};
constexpr moving_desc mode10{0x01c9e4, -72, 2048, 2304, false, true, false, false};

enum steer_ref { REF_WANTED, REF_NEAR_SHOT, REF_OWN };
struct turning_desc {
    uint32_t entry;
    steer_ref ref;     // R: mirror -116, word 0x101c44, mirror +72 + 0x8000
    uint16_t limit;
    uint16_t mul;
};
constexpr turning_desc mode1{0x01c742, REF_WANTED, 800, 4587};
constexpr turning_desc mode4{0x01c81c, REF_NEAR_SHOT, 350, 5242};
constexpr turning_desc mode5{0x01c86e, REF_OWN, 350, 5242};
constexpr turning_desc mode7{0x01c90e, REF_WANTED, 1600, 2129};

}  // namespace

// The moving modes' steps, as pieces over the mode's descriptor K: the
// steps every mode has, and the product doubled (modes 6 and 8) and both
// targets corrected (mode 3) where a mode has them. E is the entry, P the
// positive side's shift, N the negative side, R the rts.
#define MOVING_HEAD(K, E, N, R)                                                                                          \
    QV_ATL(E + 0, l0) qv_wr<uint16_t>(rt, MIR(-80), qv_move<uint16_t>(c, uint16_t(K.preset))); /*~ move.w #preset,-80(a3,d4.w) */ \
    QV_ATL(E + 6, l6) qv_wr<uint16_t>(rt, MIR(-78), qv_move<uint16_t>(c, uint16_t(K.preset))); /*~ move.w #preset,-78(a3,d4.w) */ \
    QV_ATL(E + 12, l12) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, REC(10))));         /*~ move.w 10(a2,d4.w),d0 */   \
    QV_ATL(E + 16, l16) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, MIR(-116)), DW(0))); /*~ sub.w -116(a3,d4.w),d0 */  \
    QV_ATL(E + 20, l20) QV_BCCL(qv_cond(c, QV_CC_EQ), E + 20, R, l_rts);                       /*~ beq.s rts */               \
    QV_ATL(E + 22, l22) QV_BCCL(qv_cond(c, QV_CC_MI), E + 22, N, l_neg);                       /*~ bmi.s negative */          \
    /* a positive error, cut to L */                                                                                     \
    QV_ATL(E + 24, l24) qv_cmp<uint16_t>(c, K.limit, DW(0));                                   /*~ cmpi.w #L,d0 */            \
    QV_ATL(E + 28, l28) QV_BCCL(qv_cond(c, QV_CC_CS), E + 28, E + 34, l34);                    /*~ bcs.s */                   \
    QV_ATL(E + 30, l30) SET_DW(0, qv_move<uint16_t>(c, K.limit));                              /*~ move.w #L,d0 */            \
    QV_ATL(E + 34, l34) SET_D(0, qv_muls(c, K.mul, DW(0)));                                    /*~ muls.w #M,d0 */
#define MOVING_DOUBLE(AT, LABEL) \
    QV_ATL(AT, LABEL) SET_D(0, qv_add<uint32_t>(c, D(0), D(0))); /*~ add.l d0,d0 */
#define MOVING_POS(K, P)                                                                                   \
    QV_ATL(P + 0, l_p0) SET_D(2, qv_moveq(c, 16));                                /*~ moveq #16,d2 */      \
    QV_ATL(P + 2, l_p2) SET_D(0, qv_asr<uint32_t>(c, D(0), D(2) & 63));           /*~ asr.l d2,d0 */       \
    QV_ATL(P + 4, l_p4) if constexpr (K.swapped) {                                                         \
        MIR_ADD(-80, DW(0));                                                      /*~ add.w d0,-80(a3,d4.w) */ \
    } else {                                                                                               \
        MIR_SUB(-78, DW(0));                                                      /*~ sub.w d0,-78(a3,d4.w) */ \
    }
#define MOVING_POS_BOTH(AT) \
    QV_ATL(AT, l_pboth) MIR_ADD(-80, DW(0)); /*~ add.w d0,-80(a3,d4.w) */
#define MOVING_POS_BRA(AT, R) \
    QV_ATL(AT, l_pbra) QV_GOTOL(AT, R, l_rts); /*~ bra.s rts */
// a negative error below -L corrects by the full -L
#define MOVING_NEG(K, N, R)                                                                                           \
    QV_ATL(N + 0, l_neg) qv_cmp<uint16_t>(c, uint16_t(-K.limit), DW(0));          /*~ cmpi.w #-L,d0 */                \
    QV_ATL(N + 4, l_n4) QV_BCCL(qv_cond(c, QV_CC_CC), N + 4, R, l_rts);           /*~ bcc.w rts */                    \
    QV_ATL(N + 8, l_n8) SET_DW(0, qv_move<uint16_t>(c, uint16_t(-K.limit)));      /*~ move.w #-L,d0 */                \
    QV_ATL(N + 12, l_n12) SET_D(0, qv_muls(c, K.mul, DW(0)));                     /*~ muls.w #M,d0 */
#define MOVING_NEG_END(K, S)                                                                                  \
    QV_ATL(S, l_n16) SET_D(0, qv_swap(c, D(0)));                                  /*~ swap d0 */              \
    QV_ATL(S + 2, l_n18) if constexpr (K.swapped) {                                                           \
        MIR_SUB(-78, DW(0));                                                      /*~ sub.w d0,-78(a3,d4.w) */ \
    } else {                                                                                                  \
        MIR_ADD(-80, DW(0));                                                      /*~ add.w d0,-80(a3,d4.w) */ \
    }
#define MOVING_NEG_BOTH(AT) \
    QV_ATL(AT, l_nboth) MIR_SUB(-78, DW(0)); /*~ sub.w d0,-78(a3,d4.w) */
#define MOVING_RTS(R) \
    QV_ATL(R, l_rts) QV_RTS(R); /* rts */

// Modes 2, 9 and 10.
template <const moving_desc& K>
uint32_t master_steer_moving(uint32_t pc) {
    constexpr uint32_t E = K.entry, P = E + 38, N = E + 48, R = N + 22;
    QV_BEGIN(qvm_rt, E)
    // step: preset and heading error
    MOVING_HEAD(K, E, N, R)
    MOVING_POS(K, P)
    MOVING_POS_BRA(P + 8, R)
    MOVING_NEG(K, N, R)
    MOVING_NEG_END(K, N + 16)
    MOVING_RTS(R)
    QV_END((master_steer_moving<K>))
}

// Modes 6 and 8: the product doubled before its high word is taken.
template <const moving_desc& K>
uint32_t master_steer_moving_doubled(uint32_t pc) {
    constexpr uint32_t E = K.entry, P = E + 40, N = E + 50, R = N + 24;
    QV_BEGIN(qvm_rt, E)
    // step: preset and heading error
    MOVING_HEAD(K, E, N, R)
    MOVING_DOUBLE(E + 38, l_pd)
    MOVING_POS(K, P)
    MOVING_POS_BRA(P + 8, R)
    MOVING_NEG(K, N, R)
    MOVING_DOUBLE(N + 16, l_nd)
    MOVING_NEG_END(K, N + 18)
    MOVING_RTS(R)
    QV_END((master_steer_moving_doubled<K>))
}

// Mode 0: the steer table's longs lie at its head.
uint32_t master_steer_mode0(uint32_t pc) {
    constexpr const moving_desc& K = mode0;
    constexpr uint32_t E = K.entry, T = steer_table, P = E + 38, N = E + 48, R = N + 22;
    QV_BEGIN(qvm_rt, E)
    // step: the steer table's longs, run as the ROM's words
    QV_ROM_ATL(T + 0, t0)
    QV_ROM_ATL(T + 4, t4)
    QV_ROM_ATL(T + 8, t8)
    QV_ROM_ATL(T + 12, t12)
    QV_ROM_ATL(T + 16, t16)
    QV_ROM_ATL(T + 20, t20)
    QV_ROM_ATL(T + 24, t24)
    QV_ROM_ATL(T + 28, t28)
    QV_ROM_ATL(T + 32, t32)
    QV_ROM_ATL(T + 36, t36)
    QV_ROM_ATL(T + 40, t40)
    // step: preset and heading error
    MOVING_HEAD(K, E, N, R)
    MOVING_POS(K, P)
    MOVING_POS_BRA(P + 8, R)
    MOVING_NEG(K, N, R)
    MOVING_NEG_END(K, N + 16)
    MOVING_RTS(R)
    QV_END(master_steer_mode0)
}

// Mode 3: both targets corrected on each side.
uint32_t master_steer_mode3(uint32_t pc) {
    constexpr const moving_desc& K = mode3;
    constexpr uint32_t E = K.entry, P = E + 38, N = E + 52, R = N + 26;
    QV_BEGIN(qvm_rt, E)
    // step: preset and heading error
    MOVING_HEAD(K, E, N, R)
    MOVING_POS(K, P)
    MOVING_POS_BOTH(P + 8)
    MOVING_POS_BRA(P + 12, R)
    MOVING_NEG(K, N, R)
    MOVING_NEG_END(K, N + 16)
    MOVING_NEG_BOTH(N + 22)
    MOVING_RTS(R)
    QV_END(master_steer_mode3)
}

#undef MOVING_HEAD
#undef MOVING_DOUBLE
#undef MOVING_POS
#undef MOVING_POS_BOTH
#undef MOVING_POS_BRA
#undef MOVING_NEG
#undef MOVING_NEG_END
#undef MOVING_NEG_BOTH
#undef MOVING_RTS

// The turning modes' steps: targets 0 and the heading error at E (R by the
// mode's reference), and from Z the clamp to -L .. L and the turn; modes 4
// and 5 first turn an error of a quarter turn or more by a half turn at F.
#define TURNING_HEAD(K, E)                                                                                   \
    QV_ATL(E + 0, l0) qv_wr<uint16_t>(rt, MIR(-80), qv_move<uint16_t>(c, 0));    /*~ move.w #0,-80(a3,d4.w) */ \
    QV_ATL(E + 6, l6) qv_wr<uint16_t>(rt, MIR(-78), qv_move<uint16_t>(c, 0));    /*~ move.w #0,-78(a3,d4.w) */ \
    QV_ATL(E + 12, l12) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, REC(10)))); /*~ move.w 10(a2,d4.w),d0 */ \
    QV_ATL(E + 16, l16) if constexpr (K.ref == REF_WANTED) {                                                 \
        SET_DW(2, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, MIR(-116))));         /*~ move.w -116(a3,d4.w),d2 */ \
    } else if constexpr (K.ref == REF_NEAR_SHOT) {                                                           \
        SET_DW(2, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, 0x101c44)));          /*~ move.w $101c44,d2 */     \
    } else {                                                                                                 \
        SET_DW(2, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, MIR(72))));           /*~ move.w 72(a3,d4.w),d2 */  \
    }
#define TURNING_SUB(S) \
    QV_ATL(S, l_s) SET_DW(0, qv_sub<uint16_t>(c, DW(2), DW(0))); /*~ sub.w d2,d0 */
#define TURNING_FLIP(F)                                                                                        \
    QV_ATL(F + 0, l_f0) SET_DW(2, qv_move<uint16_t>(c, DW(0)));                   /*~ move.w d0,d2 */          \
    QV_ATL(F + 2, l_f2) SET_DW(2, qv_add<uint16_t>(c, 0x4000, DW(2)));            /*~ addi.w #$4000,d2 */      \
    QV_ATL(F + 6, l_f6) QV_BCCL(qv_cond(c, QV_CC_PL), F + 6, F + 12, l_f12);      /*~ bpl.s */                 \
    QV_ATL(F + 8, l_f8) SET_DW(0, qv_add<uint16_t>(c, 0x8000, DW(0)));            /*~ addi.w #$8000,d0 */      \
    QV_ATL(F + 12, l_f12) qv_tst<uint16_t>(c, DW(0));                             /*~ tst.w d0 */
#define TURNING_TURN(K, Z)                                                                                     \
    QV_ATL(Z + 0, l_z) QV_BCCL(qv_cond(c, QV_CC_EQ), Z + 0, Z + 42, l_rts);       /*~ beq.s rts */             \
    QV_ATL(Z + 2, l_z2) qv_cmp<uint16_t>(c, K.limit, DW(0));                      /*~ cmpi.w #L,d0 */          \
    QV_ATL(Z + 6, l_z6) QV_BCCL(qv_cond(c, QV_CC_LT), Z + 6, Z + 14, l_z14);      /*~ blt.s */                 \
    QV_ATL(Z + 8, l_z8) SET_DW(0, qv_move<uint16_t>(c, K.limit));                 /*~ move.w #L,d0 */          \
    QV_ATL(Z + 12, l_z12) QV_GOTOL(Z + 12, Z + 24, l_z24);                        /*~ bra.s */                 \
    QV_ATL(Z + 14, l_z14) qv_cmp<uint16_t>(c, uint16_t(-K.limit), DW(0));         /*~ cmpi.w #-L,d0 */         \
    QV_ATL(Z + 18, l_z18) QV_BCCL(qv_cond(c, QV_CC_GE), Z + 18, Z + 24, l_z24);   /*~ bge.s */                 \
    QV_ATL(Z + 20, l_z20) SET_DW(0, qv_move<uint16_t>(c, uint16_t(-K.limit)));    /*~ move.w #-L,d0 */         \
    /* the turn, one side forwards and the other back */                                                      \
    QV_ATL(Z + 24, l_z24) SET_D(0, qv_muls(c, K.mul, DW(0)));                     /*~ muls.w #M,d0 */          \
    QV_ATL(Z + 28, l_z28) SET_D(2, qv_moveq(c, 16));                              /*~ moveq #16,d2 */          \
    QV_ATL(Z + 30, l_z30) SET_D(0, qv_asr<uint32_t>(c, D(0), D(2) & 63));         /*~ asr.l d2,d0 */           \
    QV_ATL(Z + 32, l_z32) qv_wr<uint16_t>(rt, MIR(-80), qv_move<uint16_t>(c, DW(0))); /*~ move.w d0,-80(a3,d4.w) */ \
    QV_ATL(Z + 36, l_z36) SET_DW(0, qv_neg<uint16_t>(c, DW(0)));                  /*~ neg.w d0 */              \
    QV_ATL(Z + 38, l_z38) qv_wr<uint16_t>(rt, MIR(-78), qv_move<uint16_t>(c, DW(0))); /*~ move.w d0,-78(a3,d4.w) */ \
    QV_ATL(Z + 42, l_rts) QV_RTS(Z + 42);                                         /* rts */

// Modes 1 and 7: towards the wanted heading, mirror -116.
template <const turning_desc& K>
uint32_t master_steer_turning(uint32_t pc) {
    constexpr uint32_t E = K.entry, S = E + 20, Z = S + 2;
    QV_BEGIN(qvm_rt, E)
    // step: targets 0 and the heading error
    TURNING_HEAD(K, E)
    TURNING_SUB(S)
    // step: clamp to -L .. L, then the turn
    TURNING_TURN(K, Z)
    QV_END((master_steer_turning<K>))
}

// Mode 4: towards the word 0x101c44, a quarter turn or more off flipped.
uint32_t master_steer_mode4(uint32_t pc) {
    constexpr const turning_desc& K = mode4;
    constexpr uint32_t E = K.entry, S = E + 22, F = S + 2, Z = F + 14;
    QV_BEGIN(qvm_rt, E)
    // step: targets 0 and the heading error
    TURNING_HEAD(K, E)
    TURNING_SUB(S)
    // step: a quarter turn or more off: towards R + 0x8000
    TURNING_FLIP(F)
    // step: clamp to -L .. L, then the turn
    TURNING_TURN(K, Z)
    QV_END(master_steer_mode4)
}

// Mode 5: away from the own vehicle (mirror +72 + 0x8000), flipped as mode 4.
uint32_t master_steer_mode5(uint32_t pc) {
    constexpr const turning_desc& K = mode5;
    constexpr uint32_t E = K.entry, S = E + 24, F = S + 2, Z = F + 14;
    QV_BEGIN(qvm_rt, E)
    // step: targets 0 and the heading error
    TURNING_HEAD(K, E)
    QV_ATL(E + 20, l20) SET_DW(2, qv_add<uint16_t>(c, 0x8000, DW(2)));   /*~ addi.w #$8000,d2 */
    TURNING_SUB(S)
    // step: a quarter turn or more off: towards R + 0x8000
    TURNING_FLIP(F)
    // step: clamp to -L .. L, then the turn
    TURNING_TURN(K, Z)
    QV_END(master_steer_mode5)
}

#undef TURNING_HEAD
#undef TURNING_SUB
#undef TURNING_FLIP
#undef TURNING_TURN

// One drive word towards its target, at B: the step cut to the range words.
#define STEP_PAIR(B, P, TGT, WORD)                                                                                   \
    QV_ATL(B, P##_0) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, MIR(TGT))));      /*~ move.w TGT(a3,d4.w),d0 */ \
    QV_ATL(B + 4, P##_4) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, MIR(WORD)), DW(0))); /*~ sub.w WORD(a3,d4.w),d0 */ \
    QV_ATL(B + 8, P##_8) QV_BCCL(qv_cond(c, QV_CC_PL), B + 8, B + 26, P##_26);           /*~ bpl.s */                    \
    QV_ATL(B + 10, P##_10) qv_cmp<uint16_t>(c, qv_rd<uint16_t>(rt, 0x101c10), DW(0));    /*~ cmp.w $101c10,d0 */         \
    QV_ATL(B + 16, P##_16) QV_BCCL(qv_cond(c, QV_CC_CC), B + 16, B + 40, P##_40);        /*~ bcc.s */                    \
    QV_ATL(B + 18, P##_18) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, 0x101c10))); /*~ move.w $101c10,d0 */      \
    QV_ATL(B + 24, P##_24) QV_GOTOL(B + 24, B + 40, P##_40);                              /*~ bra.s */                    \
    QV_ATL(B + 26, P##_26) qv_cmp<uint16_t>(c, qv_rd<uint16_t>(rt, 0x101c12), DW(0));    /*~ cmp.w $101c12,d0 */         \
    QV_ATL(B + 32, P##_32) QV_BCCL(qv_cond(c, QV_CC_CS), B + 32, B + 40, P##_40);        /*~ bcs.s */                    \
    QV_ATL(B + 34, P##_34) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, 0x101c12))); /*~ move.w $101c12,d0 */      \
    QV_ATL(B + 40, P##_40) MIR_ADD(WORD, DW(0));                                          /*~ add.w d0,WORD(a3,d4.w) */

uint32_t master_kind_step_limit(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x01c61c)
    // step: -72 towards -80, -70 towards -78, -68 towards -76, -66 towards -74
    STEP_PAIR(0x01c61c, sl_a, -80, -72)
    STEP_PAIR(0x01c648, sl_b, -78, -70)
    STEP_PAIR(0x01c674, sl_c, -76, -68)
    STEP_PAIR(0x01c6a0, sl_d, -74, -66)
    QV_AT(0x01c6cc) QV_RTS(0x01c6cc);                                                            // rts
    QV_END(master_kind_step_limit)
}

#undef STEP_PAIR

// One motion word at A0 towards 0 by D1 (72); AFTER: the advance to the next.
#define DECAY_WORD(B, P)                                                                                  \
    QV_ATL(B, P##_0) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0))));   /*~ move.w (a0),d0 */  \
    QV_ATL(B + 2, P##_2) QV_BCCL(qv_cond(c, QV_CC_EQ), B + 2, B + 18, P##_18);     /*~ beq.s */           \
    QV_ATL(B + 4, P##_4) QV_BCCL(qv_cond(c, QV_CC_MI), B + 4, B + 14, P##_14);     /*~ bmi.s */           \
    QV_ATL(B + 6, P##_6) SET_DW(0, qv_sub<uint16_t>(c, DW(1), DW(0)));             /*~ sub.w d1,d0 */     \
    QV_ATL(B + 8, P##_8) QV_BCCL(qv_cond(c, QV_CC_CC), B + 8, B + 16, P##_16);     /*~ bcc.s */           \
    QV_ATL(B + 10, P##_10) SET_D(0, qv_moveq(c, 0));                               /*~ moveq #0,d0 */     \
    QV_ATL(B + 12, P##_12) QV_GOTOL(B + 12, B + 16, P##_16);                       /*~ bra.s */           \
    QV_ATL(B + 14, P##_14) SET_DW(0, qv_add<uint16_t>(c, DW(1), DW(0)));           /*~ add.w d1,d0 */     \
    QV_ATL(B + 16, P##_16) qv_wr<uint16_t>(rt, A(0), qv_move<uint16_t>(c, DW(0))); /*~ move.w d0,(a0) */

uint32_t master_decay_72(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x01ca7c)
    QV_AT(0x01ca7c) SET_A(0, REC(84));                                                           /*~ lea 84(a2,d4.w),a0 */
    QV_AT(0x01ca80) SET_D(1, qv_moveq(c, 72));                                                   /*~ moveq #72,d1 */
    // step: shared +84
    DECAY_WORD(0x01ca82, dc_a)
    QV_ATL(0x01ca94, dc_a_18) SET_A(0, A(0) + 2);                                                /*~ lea 2(a0),a0 */
    // step: shared +86
    DECAY_WORD(0x01ca98, dc_b)
    QV_ATL(0x01caaa, dc_b_18) SET_A(0, A(0) + 2);                                                /*~ addq.l #2,a0 */
    QV_AT(0x01caac) QV_RTS(0x01caac);                                                            // rts
    QV_END(master_decay_72)
}

#undef DECAY_WORD
#undef MIR
#undef REC
#undef MIR_ADD
#undef MIR_SUB

namespace {

constexpr x68_stretch rows[] = {
    x68_row(0x01caae, 0x01caae, 0x01cac2, 6, X68_FALLS_OFF, 0x01cac8),
};

const uint32_t mode0_cases[] = {
    0x01c6ce, 0x01c6d2, 0x01c6d6, 0x01c6da, 0x01c6de, 0x01c6e2, 0x01c6e6, 0x01c6ea, 0x01c6ee, 0x01c6f2,
    0x01c6f6, 0x01c6fa, 0x01c700, 0x01c706, 0x01c70a, 0x01c70e, 0x01c710, 0x01c712, 0x01c716, 0x01c718,
    0x01c71c, 0x01c720, 0x01c722, 0x01c724, 0x01c728, 0x01c72a, 0x01c72e, 0x01c732, 0x01c736, 0x01c73a,
    0x01c73c, 0x01c740,
};

// Case lists of the moving and turning modes from their descriptors.
template <size_t N>
struct case_list {
    uint32_t a[N];
    size_t n;
};
constexpr case_list<32> moving_cases(const moving_desc& k) {
    case_list<32> r{};
    const uint32_t E = k.entry, DB = k.doubled ? 2 : 0, BO = k.both ? 4 : 0;
    const uint32_t P = E + 38 + DB, N = E + 48 + DB + BO;
    auto put = [&r](uint32_t a) { r.a[r.n++] = a; };
    for (uint32_t o : {0u, 6u, 12u, 16u, 20u, 22u, 24u, 28u, 30u, 34u}) put(E + o);
    if (k.doubled) put(E + 38);
    put(P);
    put(P + 2);
    put(P + 4);
    if (k.both) put(P + 8);
    put(P + 8 + BO);
    for (uint32_t o : {0u, 4u, 8u, 12u}) put(N + o);
    if (k.doubled) put(N + 16);
    put(N + 16 + DB);
    put(N + 18 + DB);
    if (k.both) put(N + 22 + DB);
    put(N + 22 + DB + BO);
    return r;
}
constexpr case_list<32> turning_cases(const turning_desc& k) {
    case_list<32> r{};
    const uint32_t E = k.entry;
    const bool flip = k.ref != REF_WANTED;
    const uint32_t S = E + 16 + (k.ref == REF_WANTED ? 4 : k.ref == REF_NEAR_SHOT ? 6 : 8);
    const uint32_t F = S + 2, Z = F + (flip ? 14 : 0);
    auto put = [&r](uint32_t a) { r.a[r.n++] = a; };
    for (uint32_t o : {0u, 6u, 12u, 16u}) put(E + o);
    if (k.ref == REF_OWN) put(E + 20);
    put(S);
    if (flip)
        for (uint32_t o : {0u, 2u, 6u, 8u, 12u}) put(F + o);
    for (uint32_t o : {0u, 2u, 6u, 8u, 12u, 14u, 18u, 20u, 24u, 28u, 30u, 32u, 36u, 38u, 42u}) put(Z + o);
    return r;
}
constexpr auto mode1_cases = turning_cases(mode1);
constexpr auto mode2_cases = moving_cases(mode2);
constexpr auto mode3_cases = moving_cases(mode3);
constexpr auto mode4_cases = turning_cases(mode4);
constexpr auto mode5_cases = turning_cases(mode5);
constexpr auto mode6_cases = moving_cases(mode6);
constexpr auto mode7_cases = turning_cases(mode7);
constexpr auto mode8_cases = moving_cases(mode8);
constexpr auto mode9_cases = moving_cases(mode9);
constexpr auto mode10_cases = moving_cases(mode10);
static_assert(moving_cases(mode0).n == 21 && moving_cases(mode0).a[13] == 0x01c728 && moving_cases(mode0).a[20] == 0x01c740);
static_assert(mode2_cases.n == 21 && mode3_cases.n == 23 && mode6_cases.n == 23 && mode8_cases.n == 23);
static_assert(mode9_cases.n == 21 && mode10_cases.n == 21);
static_assert(mode1_cases.n == 20 && mode4_cases.n == 25 && mode5_cases.n == 26 && mode7_cases.n == 20);

const uint32_t step_limit_cases[] = {
    0x01c61c, 0x01c620, 0x01c624, 0x01c626, 0x01c62c, 0x01c62e, 0x01c634, 0x01c636, 0x01c63c, 0x01c63e,
    0x01c644, 0x01c648, 0x01c64c, 0x01c650, 0x01c652, 0x01c658, 0x01c65a, 0x01c660, 0x01c662, 0x01c668,
    0x01c66a, 0x01c670, 0x01c674, 0x01c678, 0x01c67c, 0x01c67e, 0x01c684, 0x01c686, 0x01c68c, 0x01c68e,
    0x01c694, 0x01c696, 0x01c69c, 0x01c6a0, 0x01c6a4, 0x01c6a8, 0x01c6aa, 0x01c6b0, 0x01c6b2, 0x01c6b8,
    0x01c6ba, 0x01c6c0, 0x01c6c2, 0x01c6c8, 0x01c6cc,
};
const uint32_t decay_cases[] = {
    0x01ca7c, 0x01ca80, 0x01ca82, 0x01ca84, 0x01ca86, 0x01ca88, 0x01ca8a, 0x01ca8c, 0x01ca8e, 0x01ca90,
    0x01ca92, 0x01ca94, 0x01ca98, 0x01ca9a, 0x01ca9c, 0x01ca9e, 0x01caa0, 0x01caa2, 0x01caa4, 0x01caa6,
    0x01caa8, 0x01caaa, 0x01caac,
};

}  // namespace

extern const qv_fn_desc master_obj_steering_fns[] = {
    {"master_steer_mode0", 0x01c6fa, 0x01c740, 32, master_steer_mode0, mode0_cases, std::size(mode0_cases)},
    {"master_steer_mode1", 0x01c742, 0x01c782, 20, master_steer_turning<mode1>, mode1_cases.a, mode1_cases.n},
    {"master_steer_mode2", 0x01c784, 0x01c7ca, 21, master_steer_moving<mode2>, mode2_cases.a, mode2_cases.n},
    {"master_steer_mode3", 0x01c7cc, 0x01c81a, 23, master_steer_mode3, mode3_cases.a, mode3_cases.n},
    {"master_steer_mode4", 0x01c81c, 0x01c86c, 25, master_steer_mode4, mode4_cases.a, mode4_cases.n},
    {"master_steer_mode5", 0x01c86e, 0x01c8c0, 26, master_steer_mode5, mode5_cases.a, mode5_cases.n},
    {"master_steer_mode6", 0x01c8c2, 0x01c90c, 23, master_steer_moving_doubled<mode6>, mode6_cases.a, mode6_cases.n},
    {"master_steer_mode7", 0x01c90e, 0x01c94e, 20, master_steer_turning<mode7>, mode7_cases.a, mode7_cases.n},
    {"master_steer_mode8", 0x01c950, 0x01c99a, 23, master_steer_moving_doubled<mode8>, mode8_cases.a, mode8_cases.n},
    {"master_steer_mode9", 0x01c99c, 0x01c9e2, 21, master_steer_moving<mode9>, mode9_cases.a, mode9_cases.n},
    {"master_steer_mode10", 0x01c9e4, 0x01ca2a, 21, master_steer_moving<mode10>, mode10_cases.a, mode10_cases.n},
    {"master_kind_step_limit", 0x01c61c, 0x01c6cc, 45, master_kind_step_limit, step_limit_cases, std::size(step_limit_cases)},
    {"master_decay_72", 0x01ca7c, 0x01caac, 23, master_decay_72, decay_cases, std::size(decay_cases)},
    x68_stretch_desc<&qvm_rt, rows, 0>("master_data_01caae"),
};
extern const uint32_t master_obj_steering_fns_n = std::size(master_obj_steering_fns);
