// Angles of 65536 units a turn on the slave: the sine and cosine words of an
// angle, the sine/cosine pairs of the three camera angles, and the arc
// tangent of a vector.
//
// slave_sincos: D0.l = the sine word of D0.w, D1.l = the word a quarter turn
// on (the cosine), both from the word table at slave ROM 0x040000 at the
// angle AND 0xFFFE (odd angles share the even one's entry), upper words 0.
// slave_view_sincos: for the angles -(0x900810), 0x90080E and -(0x900812) the
// long of the rotation table (slave_lookup_long) split into its low word L
// and its negated high word -H, stored as the pairs 0x902612/0x902614,
// 0x902616/0x902618 and 0x90261A/0x90261C for the view matrix builder.
// slave_atan2: D0.w = the angle of (D0.w, -D1.w), 0 along -D1, 0x4000 along
// +D0. By the signs of x and y and bit 15 of one word difference, one of
// eight straight paths divides 512 x the smaller coordinate by the larger
// (divs: an overflow keeps the dividend; a divisor of 0 is made 1 first),
// takes the table word T at the quotient AND 0x3FE (ROM 0x1F56C, arc tangents
// of k/256 for k = 0..256) and turns it into the angle of its octant; (0, 0)
// returns 0 before any division.
#include <iterator>

#include "cpu68k/qv_kit.h"

namespace {
constexpr uint32_t SINE_TABLE = 0x040000, ATAN_TABLE = 0x01F56C, LOOKUP_LONG = 0x01F412;
}  // namespace

uint32_t slave_sincos(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x01F43C)
    QV_AT(0x01F43C) SET_DW(1, qv_move<uint16_t>(c, DW(0)));                                 /*~ move.w d0,d1 */
    QV_AT(0x01F43E) SET_DW(1, qv_add<uint16_t>(c, 0x4000, DW(1)));                          /*~ addi.w #$4000,d1 */
    QV_AT(0x01F442) SET_A(0, SINE_TABLE);                                                   /*~ lea $40000.l,a0 */
    QV_AT(0x01F448) SET_D(0, qv_and<uint32_t>(c, 0x0000FFFE, D(0)));                        // andi.l #$FFFE,d0
    QV_AT(0x01F44E) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 0, D(0), false))));
                                                                                            /*~ move.w 0(a0,d0.l),d0 */
    QV_AT(0x01F452) SET_D(1, qv_and<uint32_t>(c, 0x0000FFFE, D(1)));                        // andi.l #$FFFE,d1
    QV_AT(0x01F458) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 0, D(1), false))));
                                                                                            /*~ move.w 0(a0,d1.l),d1 */
    QV_AT(0x01F45C) QV_RTS(0x01F45C);                                                       // rts
    QV_END(slave_sincos)
}

// One angle of the view from B: its word into D0.w (negated when NEG), the
// rotation-table long, L and -H into the pair at OUT.
#define VIEW_PAIR_LOAD(B, P, ANGLE)                                                          \
    QV_ATL(B, P##_ld) SET_DW(0, qv_load_at<uint16_t>(rt, ANGLE)); /* move.w <angle>.l,d0 */
#define VIEW_PAIR_NEG(B, P) QV_ATL(B, P##_ng) SET_DW(0, qv_neg<uint16_t>(c, DW(0))); /* neg.w d0 */
#define VIEW_PAIR_CALL(B, P) QV_ATL(B, P##_js) QV_JSR(B, B + 6, LOOKUP_LONG); /*~ jsr $1F412.l */
#define VIEW_PAIR_STORE(B, P, OUT)                                                                \
    QV_ATL(B + 0, P##_s0) SET_D(0, qv_swap(c, D(0)));                       /* swap d0 */         \
    QV_ATL(B + 2, P##_s2) SET_DW(2, qv_move<uint16_t>(c, DW(0)));           /* move.w d0,d2 */    \
    QV_ATL(B + 4, P##_s4) SET_DW(2, qv_neg<uint16_t>(c, DW(2)));            /* neg.w d2 */        \
    QV_ATL(B + 6, P##_s6) SET_D(0, qv_swap(c, D(0)));                       /* swap d0 */         \
    QV_ATL(B + 8, P##_s8) qv_wr<uint16_t>(rt, OUT, qv_move<uint16_t>(c, DW(0)));                   \
                                                                            /* move.w d0,<L>.l */ \
    QV_ATL(B + 14, P##_s14) qv_wr<uint16_t>(rt, OUT + 2, qv_move<uint16_t>(c, DW(2)));             \
                                                                            /* move.w d2,<-H>.l */

uint32_t slave_view_sincos(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x01AAB4)
    // step: the second angle, negated, into 0x902612/0x902614
    VIEW_PAIR_LOAD(0x01AAB4, a1, 0x900810)
    VIEW_PAIR_NEG(0x01AABA, a1)
    VIEW_PAIR_CALL(0x01AABC, a1)
    VIEW_PAIR_STORE(0x01AAC2, a1, 0x902612)
    // step: the heading into 0x902616/0x902618
    VIEW_PAIR_LOAD(0x01AAD6, a2, 0x90080E)
    VIEW_PAIR_CALL(0x01AADC, a2)
    VIEW_PAIR_STORE(0x01AAE2, a2, 0x902616)
    // step: the third angle, negated, into 0x90261A/0x90261C
    VIEW_PAIR_LOAD(0x01AAF6, a3, 0x900812)
    VIEW_PAIR_NEG(0x01AAFC, a3)
    VIEW_PAIR_CALL(0x01AAFE, a3)
    VIEW_PAIR_STORE(0x01AB04, a3, 0x90261A)
    QV_AT(0x01AB18) QV_RTS(0x01AB18);                                                       // rts
    QV_END(slave_view_sincos)
}
#undef VIEW_PAIR_LOAD
#undef VIEW_PAIR_NEG
#undef VIEW_PAIR_CALL
#undef VIEW_PAIR_STORE

// From B: D<N> = 512 x D<N>.w as a long (the word moved up, the low word
// cleared, then an arithmetic shift right by 7). Three instructions, 6 bytes.
#define SATAN_DIVIDEND(B, P, N)                                                     \
    QV_ATL(B + 0, P##_0) SET_D(N, qv_swap(c, D(N)));         /*~ swap dN */         \
    QV_ATL(B + 2, P##_2) SET_DW(N, qv_clr<uint16_t>(c));     /*~ clr.w dN */        \
    QV_ATL(B + 4, P##_4) SET_D(N, qv_asr<uint32_t>(c, D(N), 7)); /* asr.l #7,dN */
// From B: D<N> / D<M>.w (divs), D0.w = the table word at the quotient AND
// 0x3FE. Three instructions, 10 bytes.
#define SATAN_LOOKUP(B, P, N, M)                                                                               \
    QV_ATL(B + 0, P##_l0) qv_divs(rt, N, DW(M));                             /* divs.w dM,dN */                 \
    QV_ATL(B + 2, P##_l2) SET_DW(N, qv_and<uint16_t>(c, 0x03FE, DW(N)));     /* andi.w #$3FE,dN */              \
    QV_ATL(B + 6, P##_l6) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 0, D(N), true)))); \
                                                                             /*~ move.w 0(a0,dN.w),d0 */
// From B: the dividend in D<N>, a divisor D<M>.w of 0 made 1 (the whole
// register), the table word in D0. Nine instructions, 0x16 bytes.
#define SATAN_TABLE_WORD(B, P, N, M)                                                                 \
    SATAN_DIVIDEND(B, P, N)                                                                          \
    QV_ATL(B + 6, P##_6) qv_tst<uint16_t>(c, DW(M));                                 /*~ tst.w dM */ \
    QV_ATL(B + 8, P##_8) QV_BCCL(qv_cond(c, QV_CC_NE), B + 8, B + 12, P##_l0);  /*~ bne.s divide */  \
    QV_ATL(B + 10, P##_10) SET_D(M, qv_moveq(c, 1));                             /*~ moveq #1,dM */  \
    SATAN_LOOKUP(B + 12, P, N, M)

uint32_t slave_atan2(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x01F45E)
    QV_AT(0x01F45E) SET_A(0, ATAN_TABLE);                                                   /*~ lea $1F56C.l,a0 */
    QV_AT(0x01F464) qv_tst<uint16_t>(c, DW(0));                                             /*~ tst.w d0 */
    QV_AT(0x01F466) QV_BCC(qv_cond(c, QV_CC_PL), 0x01F466, 0x01F4E8);                      /*~ bpl.w $1F4E8 */
    // step: x < 0, y < 0: y the larger (-T), x the larger (T - 0x4000)
    QV_AT(0x01F46A) qv_tst<uint16_t>(c, DW(1));                                             /*~ tst.w d1 */
    QV_AT(0x01F46C) QV_BCC(qv_cond(c, QV_CC_PL), 0x01F46C, 0x01F4A8);                      /*~ bpl.s $1F4A8 */
    QV_AT(0x01F46E) qv_cmp<uint16_t>(c, DW(0), DW(1));                                      /*~ cmp.w d0,d1 */
    QV_AT(0x01F470) QV_BCCL(qv_cond(c, QV_CC_PL), 0x01F470, 0x01F48C, o2_0);               /*~ bpl.s $1F48C */
    SATAN_TABLE_WORD(0x01F472, o1, 0, 1)
    QV_AT(0x01F488) SET_DW(0, qv_neg<uint16_t>(c, DW(0)));                                  /*~ neg.w d0 */
    QV_AT(0x01F48A) QV_RTS(0x01F48A);                                                       // rts
    SATAN_TABLE_WORD(0x01F48C, o2, 1, 0)
    QV_AT(0x01F4A2) SET_DW(0, qv_add<uint16_t>(c, 0xC000, DW(0)));                          /*~ addi.w #$C000,d0 */
    QV_AT(0x01F4A6) QV_RTS(0x01F4A6);                                                       // rts
    // step: x < 0, y >= 0 (y negated): y the larger (T + 0x8000), x the larger (0xC000 - T)
    QV_AT(0x01F4A8) SET_DW(1, qv_neg<uint16_t>(c, DW(1)));                                  /*~ neg.w d1 */
    QV_AT(0x01F4AA) qv_cmp<uint16_t>(c, DW(0), DW(1));                                      /*~ cmp.w d0,d1 */
    QV_AT(0x01F4AC) QV_BCCL(qv_cond(c, QV_CC_PL), 0x01F4AC, 0x01F4CA, o4_0);               /*~ bpl.s $1F4CA */
    SATAN_TABLE_WORD(0x01F4AE, o3, 0, 1)
    QV_AT(0x01F4C4) SET_DW(0, qv_add<uint16_t>(c, 0x8000, DW(0)));                          /*~ addi.w #$8000,d0 */
    QV_AT(0x01F4C8) QV_RTS(0x01F4C8);                                                       // rts
    SATAN_TABLE_WORD(0x01F4CA, o4, 1, 0)
    QV_AT(0x01F4E0) SET_DW(0, qv_neg<uint16_t>(c, DW(0)));                                  /*~ neg.w d0 */
    QV_AT(0x01F4E2) SET_DW(0, qv_add<uint16_t>(c, 0xC000, DW(0)));                          /*~ addi.w #$C000,d0 */
    QV_AT(0x01F4E6) QV_RTS(0x01F4E6);                                                       // rts
    // step: x >= 0, y < 0 (x negated): y the larger (T), x the larger (0x4000 - T)
    QV_AT(0x01F4E8) qv_tst<uint16_t>(c, DW(1));                                             /*~ tst.w d1 */
    QV_AT(0x01F4EA) QV_BCC(qv_cond(c, QV_CC_PL), 0x01F4EA, 0x01F528);                      /*~ bpl.s $1F528 */
    QV_AT(0x01F4EC) SET_DW(0, qv_neg<uint16_t>(c, DW(0)));                                  /*~ neg.w d0 */
    QV_AT(0x01F4EE) qv_cmp<uint16_t>(c, DW(0), DW(1));                                      /*~ cmp.w d0,d1 */
    QV_AT(0x01F4F0) QV_BCCL(qv_cond(c, QV_CC_PL), 0x01F4F0, 0x01F50A, o6_0);               /*~ bpl.s $1F50A */
    SATAN_TABLE_WORD(0x01F4F2, o5, 0, 1)
    QV_AT(0x01F508) QV_RTS(0x01F508);                                                       // rts
    SATAN_TABLE_WORD(0x01F50A, o6, 1, 0)
    QV_AT(0x01F520) SET_DW(0, qv_neg<uint16_t>(c, DW(0)));                                  /*~ neg.w d0 */
    QV_AT(0x01F522) SET_DW(0, qv_add<uint16_t>(c, 0x4000, DW(0)));                          /*~ addi.w #$4000,d0 */
    QV_AT(0x01F526) QV_RTS(0x01F526);                                                       // rts
    // step: x >= 0, y >= 0: y the larger (0x8000 - T, (0, 0) returns first), x the larger (T + 0x4000)
    QV_AT(0x01F528) qv_cmp<uint16_t>(c, DW(0), DW(1));                                      /*~ cmp.w d0,d1 */
    QV_AT(0x01F52A) QV_BCCL(qv_cond(c, QV_CC_MI), 0x01F52A, 0x01F548, o8_0);               /*~ bmi.s $1F548 */
    QV_AT(0x01F52C) qv_tst<uint16_t>(c, DW(1));                                             /*~ tst.w d1 */
    QV_AT(0x01F52E) QV_BCC(qv_cond(c, QV_CC_EQ), 0x01F52E, 0x01F546);                      /*~ beq.s $1F546 */
    SATAN_DIVIDEND(0x01F530, o7, 0)
    SATAN_LOOKUP(0x01F536, o7, 0, 1)
    QV_AT(0x01F540) SET_DW(0, qv_neg<uint16_t>(c, DW(0)));                                  /*~ neg.w d0 */
    QV_AT(0x01F542) SET_DW(0, qv_add<uint16_t>(c, 0x8000, DW(0)));                          /*~ addi.w #$8000,d0 */
    QV_AT(0x01F546) QV_RTS(0x01F546);                                                       // rts
    SATAN_TABLE_WORD(0x01F548, o8, 1, 0)
    QV_AT(0x01F55E) SET_DW(0, qv_add<uint16_t>(c, 0x4000, DW(0)));                          /*~ addi.w #$4000,d0 */
    QV_AT(0x01F562) QV_RTS(0x01F562);                                                       // rts
    QV_END(slave_atan2)
}

#undef SATAN_TABLE_WORD
#undef SATAN_LOOKUP
#undef SATAN_DIVIDEND

namespace {
const uint32_t sincos_cases[] = {0x01F43C, 0x01F43E, 0x01F442, 0x01F448, 0x01F44E, 0x01F452, 0x01F458, 0x01F45C};
#define VIEW_PAIR_STORE_CASES(B) B, B + 2, B + 4, B + 6, B + 8, B + 14
const uint32_t view_sincos_cases[] = {
    0x01AAB4, 0x01AABA, 0x01AABC, VIEW_PAIR_STORE_CASES(0x01AAC2),
    0x01AAD6, 0x01AADC, VIEW_PAIR_STORE_CASES(0x01AAE2),
    0x01AAF6, 0x01AAFC, 0x01AAFE, VIEW_PAIR_STORE_CASES(0x01AB04),
    0x01AB18,
};
#undef VIEW_PAIR_STORE_CASES
// The table word of a path from B (9 cases).
#define SATAN_TABLE_WORD_CASES(B) B, B + 2, B + 4, B + 6, B + 8, B + 10, B + 12, B + 14, B + 18
const uint32_t atan2_cases[] = {
    0x01F45E, 0x01F464, 0x01F466,
    0x01F46A, 0x01F46C, 0x01F46E, 0x01F470, SATAN_TABLE_WORD_CASES(0x01F472), 0x01F488, 0x01F48A,
    SATAN_TABLE_WORD_CASES(0x01F48C), 0x01F4A2, 0x01F4A6,
    0x01F4A8, 0x01F4AA, 0x01F4AC, SATAN_TABLE_WORD_CASES(0x01F4AE), 0x01F4C4, 0x01F4C8,
    SATAN_TABLE_WORD_CASES(0x01F4CA), 0x01F4E0, 0x01F4E2, 0x01F4E6,
    0x01F4E8, 0x01F4EA, 0x01F4EC, 0x01F4EE, 0x01F4F0, SATAN_TABLE_WORD_CASES(0x01F4F2), 0x01F508,
    SATAN_TABLE_WORD_CASES(0x01F50A), 0x01F520, 0x01F522, 0x01F526,
    0x01F528, 0x01F52A, 0x01F52C, 0x01F52E, 0x01F530, 0x01F532, 0x01F534, 0x01F536, 0x01F538, 0x01F53C,
    0x01F540, 0x01F542, 0x01F546,
    SATAN_TABLE_WORD_CASES(0x01F548), 0x01F55E, 0x01F562,
};
#undef SATAN_TABLE_WORD_CASES
static_assert(std::size(atan2_cases) == 106);
static_assert(std::size(view_sincos_cases) == 27);
}  // namespace

extern const qv_fn_desc slave_angles_fns[] = {
    {"slave_view_sincos", 0x01AAB4, 0x01AB18, 27, slave_view_sincos, view_sincos_cases,
     std::size(view_sincos_cases)},
    {"slave_sincos", 0x01F43C, 0x01F45C, 8, slave_sincos, sincos_cases, std::size(sincos_cases)},
    {"slave_atan2", 0x01F45E, 0x01F562, 106, slave_atan2, atan2_cases, std::size(atan2_cases)},
};
extern const uint32_t slave_angles_fns_n = std::size(slave_angles_fns);
