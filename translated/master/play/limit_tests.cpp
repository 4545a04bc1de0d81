// The stage limit tests of a flying shot (A4 + D4.w: x at +0, z at +2, both
// read as unsigned words). Two families of eight: the own shots' tests (limit
// words at A3; outside: flag byte 0x10CFC8 = 0xFF and the side number 0-7
// into the word 0x10CFC6) and the object shots' twins (limit words at A1;
// outside: flag byte 0x10CFEA = 0xFF, no side word; D5 keeps the side's
// angle). The play updates reach them through ROM pointer tables in front of
// each family; nothing calls them directly.
//
// A straight test first checks the half of the stage its limit lies in, then
// compares the limit word with the coordinate; a diagonal test compares z
// with x plus its limit word, or its limit word minus x. The first test of
// each group (side 2, side 5) holds the group's return and the flag tail that
// the other members branch to.
#include <iterator>

#include "cpu68k/qv_kit.h"

namespace {

constexpr uint32_t OWN_FLAG = 0x10CFC8, OWN_SIDE = 0x10CFC6, TWIN_FLAG = 0x10CFEA;

struct limit_desc {
    uint32_t base;
    bool own;          // own-shot family: limit words at A3, side word written
    uint16_t field;    // straight tests: 0 (x) or 2 (z)
    uint16_t half;     // straight tests: 0x4000 (x) or 0x8000 (z)
    bool high;         // straight tests: go on when the coordinate >= half
    uint16_t d5;       // the side number or the angle
    uint16_t limit;    // displacement of the limit word from A3 / A1
    bool minus;        // diagonal tests: limit - x (else x + limit)
    bool out_ge;       // outside when D0.w >= the coordinate (else D0.w < it)
    uint32_t ret;      // the group's return (straight tests)
    uint32_t tail;     // the group's flag tail
};

constexpr int areg(const limit_desc& K) { return K.own ? 3 : 1; }
constexpr uint32_t flag(const limit_desc& K) { return K.own ? OWN_FLAG : TWIN_FLAG; }

// A straight group's first test (the limit word at displacement 0), with the
// group's return and flag tail; the own-shot family also writes the side word.
#define LT_STRAIGHT_HEAD(K, B)                                                                                                                         \
    QV_ATL(B + 0x00, l00) qv_cmp<uint16_t>(c, K.half, qv_rd<uint16_t>(rt, qv_ea_idx(A(4), K.field, D(4), true)));   /*~ cmpi.w #half,field(a4,d4.w) */ \
    QV_ATL(B + 0x06, l06) QV_BCCL(qv_cond(c, K.high ? QV_CC_CS : QV_CC_CC), B + 0x06, B + 0x14, lret);             /*~ b<cc>.s ret */                  \
    QV_ATL(B + 0x08, l08) SET_DW(5, qv_move<uint16_t>(c, K.d5));                                                     /*~ move.w #d5,d5 */              \
    QV_ATL(B + 0x0C, l0c) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(areg(K)))));                          /*~ move.w (an),d0 */             \
    QV_ATL(B + 0x0E, l0e) qv_cmp<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(4), K.field, D(4), true)), DW(0));     /*~ cmp.w field(a4,d4.w),d0 */    \
    QV_ATL(B + 0x12, l12) QV_BCCL(qv_cond(c, K.out_ge ? QV_CC_CC : QV_CC_CS), B + 0x12, B + 0x16, ltail);           /*~ b<cc>.s tail */                \
    QV_ATL(B + 0x14, lret) QV_RTS(B + 0x14);                                                                         /* rts */                       \
    QV_ATL(B + 0x16, ltail) qv_scc_at(rt, QV_CC_T, flag(K));                                                          /*~ st flag */

template <const limit_desc& K>
uint32_t master_limit_straight_head_own(uint32_t pc) {
    constexpr uint32_t B = K.base;
    static_assert(K.own);
    QV_BEGIN(qvm_rt, B)
    LT_STRAIGHT_HEAD(K, B)
    QV_ATL(B + 0x1C, l1c) qv_wr<uint16_t>(rt, OWN_SIDE, qv_move<uint16_t>(c, DW(5)));                                                   /*~ move.w d5,$10CFC6 (own family) */
    QV_ATL(B + 0x22, l22) QV_RTS(B + 0x22);                                                                          // rts (own family)
    QV_END((master_limit_straight_head_own<K>))
}

template <const limit_desc& K>
uint32_t master_limit_straight_head_twins(uint32_t pc) {
    constexpr uint32_t B = K.base;
    static_assert(!K.own);
    QV_BEGIN(qvm_rt, B)
    LT_STRAIGHT_HEAD(K, B)
    QV_ATL(B + 0x1C, l1c) QV_RTS(B + 0x1C);                                                                                             // rts (twins)
    QV_END((master_limit_straight_head_twins<K>))
}

// A straight test that branches to its group's return and tail.
template <const limit_desc& K>
uint32_t master_limit_straight(uint32_t pc) {
    constexpr uint32_t B = K.base;
    QV_BEGIN(qvm_rt, B)
    QV_ATL(B + 0x00, l00) qv_cmp<uint16_t>(c, K.half, qv_rd<uint16_t>(rt, qv_ea_idx(A(4), K.field, D(4), true)));   /*~ cmpi.w #half,field(a4,d4.w) */
    QV_ATL(B + 0x06, l06) QV_JMP_CC(qv_cond(c, K.high ? QV_CC_CS : QV_CC_CC), B + 0x06, K.ret);                     /*~ b<cc>.s ret */
    QV_ATL(B + 0x08, l08) SET_DW(5, qv_move<uint16_t>(c, K.d5));                                                     /*~ move.w #d5,d5 */
    QV_ATL(B + 0x0C, l0c) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(areg(K)) + K.limit)));                /*~ move.w limit(an),d0 */
    QV_ATL(B + 0x10, l10) qv_cmp<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(4), K.field, D(4), true)), DW(0));     /*~ cmp.w field(a4,d4.w),d0 */
    QV_ATL(B + 0x14, l14) QV_JMP_CC(qv_cond(c, K.out_ge ? QV_CC_CC : QV_CC_CS), B + 0x14, K.tail);                  /*~ b<cc>.s tail */
    QV_ATL(B + 0x16, l16) QV_RTS(B + 0x16);                                                                          // rts
    QV_END((master_limit_straight<K>))
}

// The diagonal group's first test (M0 - x against z), with the group's flag
// tail; the own-shot family also writes the side word.
#define LT_DIAGONAL_HEAD(K, B)                                                                                                                   \
    QV_ATL(B + 0x00, l00) SET_DW(5, qv_move<uint16_t>(c, K.d5));                                                     /*~ move.w #d5,d5 */        \
    QV_ATL(B + 0x04, l04) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(4), 0, D(4), true))));      /*~ move.w 0(a4,d4.w),d0 */ \
    QV_ATL(B + 0x08, l08) SET_DW(0, qv_neg<uint16_t>(c, DW(0)));                                                     /*~ neg.w d0 */             \
    QV_ATL(B + 0x0A, l0a) SET_DW(0, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, A(areg(K))), DW(0)));                    /*~ add.w (an),d0 */        \
    QV_ATL(B + 0x0C, l0c) qv_cmp<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(4), 2, D(4), true)), DW(0));           /*~ cmp.w 2(a4,d4.w),d0 */  \
    QV_ATL(B + 0x10, l10) QV_BCCL(qv_cond(c, QV_CC_CC), B + 0x10, B + 0x14, ltail);                                 /*~ bcc.s tail */            \
    QV_ATL(B + 0x12, l12) QV_RTS(B + 0x12);                                                                          /* rts */                 \
    QV_ATL(B + 0x14, ltail) qv_scc_at(rt, QV_CC_T, flag(K));                                                          /*~ st flag */

template <const limit_desc& K>
uint32_t master_limit_diagonal_head_own(uint32_t pc) {
    constexpr uint32_t B = K.base;
    static_assert(K.own);
    QV_BEGIN(qvm_rt, B)
    LT_DIAGONAL_HEAD(K, B)
    QV_ATL(B + 0x1A, l1a) qv_wr<uint16_t>(rt, OWN_SIDE, qv_move<uint16_t>(c, DW(5)));                                                   /*~ move.w d5,$10CFC6 (own family) */
    QV_ATL(B + 0x20, l20) QV_RTS(B + 0x20);                                                                          // rts (own family)
    QV_END((master_limit_diagonal_head_own<K>))
}

template <const limit_desc& K>
uint32_t master_limit_diagonal_head_twins(uint32_t pc) {
    constexpr uint32_t B = K.base;
    static_assert(!K.own);
    QV_BEGIN(qvm_rt, B)
    LT_DIAGONAL_HEAD(K, B)
    QV_ATL(B + 0x1A, l1a) QV_RTS(B + 0x1A);                                                                                             // rts (twins)
    QV_END((master_limit_diagonal_head_twins<K>))
}

// A diagonal test that branches to its group's tail: x + limit, or limit - x
// (a negation and a longer add), against z; N: the negation's bytes.
#define LT_DIAGONAL_X(K, B)                                                                                                                      \
    QV_ATL(B + 0x00, l00) SET_DW(5, qv_move<uint16_t>(c, K.d5));                                                     /*~ move.w #d5,d5 */        \
    QV_ATL(B + 0x04, l04) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(4), 0, D(4), true))));      /*~ move.w 0(a4,d4.w),d0 */
#define LT_DIAGONAL_TEST(K, B, N)                                                                                                               \
    QV_ATL(B + 0x0C + N, lcmp) qv_cmp<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(4), 2, D(4), true)), DW(0));      /*~ cmp.w 2(a4,d4.w),d0 */ \
    QV_ATL(B + 0x10 + N, lbcc) QV_JMP_CC(qv_cond(c, K.out_ge ? QV_CC_CC : QV_CC_CS), B + 0x10 + N, K.tail);        /*~ b<cc>.s tail */          \
    QV_ATL(B + 0x12 + N, lrts) QV_RTS(B + 0x12 + N);                                                                 /* rts */

template <const limit_desc& K>
uint32_t master_limit_diagonal_plus(uint32_t pc) {
    constexpr uint32_t B = K.base;
    static_assert(!K.minus);
    QV_BEGIN(qvm_rt, B)
    LT_DIAGONAL_X(K, B)
    QV_ATL(B + 0x08, l08) SET_DW(0, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, A(areg(K)) + K.limit), DW(0)));                             /*~ add.w limit(an),d0 (x + limit) */
    LT_DIAGONAL_TEST(K, B, 0)
    QV_END((master_limit_diagonal_plus<K>))
}

template <const limit_desc& K>
uint32_t master_limit_diagonal_minus(uint32_t pc) {
    constexpr uint32_t B = K.base;
    static_assert(K.minus);
    QV_BEGIN(qvm_rt, B)
    LT_DIAGONAL_X(K, B)
    QV_ATL(B + 0x08, l08) SET_DW(0, qv_neg<uint16_t>(c, DW(0)));                                                                        /*~ neg.w d0 (limit - x) */
    QV_ATL(B + 0x0A, l0a) SET_DW(0, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, A(areg(K)) + K.limit), DW(0)));          /*~ add.w limit(an),d0 (limit - x) */
    LT_DIAGONAL_TEST(K, B, 2)
    QV_END((master_limit_diagonal_minus<K>))
}

#undef LT_STRAIGHT_HEAD
#undef LT_DIAGONAL_HEAD
#undef LT_DIAGONAL_X
#undef LT_DIAGONAL_TEST

// A row names its copy's branches, the b<cc> of its template (from high and
// out_ge): a straight group's first test and the members after it.
//                              base  own  field half   high   d5  limit minus out_ge ret tail
constexpr limit_desc T2 = {0x027FA2, true, 2, 0x8000, false, 2, 0, false, true, 0, 0};   /*~ bcc.s ret, bcc.s tail */
constexpr limit_desc T0 = {0x027FC6, true, 2, 0x8000, true, 0, 2, false, false, 0x027FB6, 0x027FB8};   /*~ bcs.s ret, bcs.s tail */
constexpr limit_desc T1 = {0x027FDE, true, 0, 0x4000, false, 1, 4, false, true, 0x027FB6, 0x027FB8};   /*~ bcc.s ret, bcc.s tail */
constexpr limit_desc T3 = {0x027FF6, true, 0, 0x4000, true, 3, 6, false, false, 0x027FB6, 0x027FB8};   /*~ bcs.s ret, bcs.s tail */
constexpr limit_desc T5 = {0x02800E, true, 0, 0, false, 5, 0, true, true, 0, 0};
constexpr limit_desc T6 = {0x028030, true, 0, 0, false, 6, 2, false, true, 0, 0x028022};   /*~ bcc.s tail */
constexpr limit_desc T4 = {0x028044, true, 0, 0, false, 4, 4, false, false, 0, 0x028022};   /*~ bcs.s tail */
constexpr limit_desc T7 = {0x028058, true, 0, 0, false, 7, 6, true, false, 0, 0x028022};   /*~ bcs.s tail */
constexpr limit_desc B2 = {0x02974E, false, 2, 0x8000, false, 0x4000, 0, false, true, 0, 0};   /*~ bcc.s ret, bcc.s tail */
constexpr limit_desc B0 = {0x02976C, false, 2, 0x8000, true, 0xC000, 2, false, false, 0x029762, 0x029764};   /*~ bcs.s ret, bcs.s tail */
constexpr limit_desc B1 = {0x029784, false, 0, 0x4000, false, 0x0000, 4, false, true, 0x029762, 0x029764};   /*~ bcc.s ret, bcc.s tail */
constexpr limit_desc B3 = {0x02979C, false, 0, 0x4000, true, 0x8000, 6, false, false, 0x029762, 0x029764};   /*~ bcs.s ret, bcs.s tail */
constexpr limit_desc B5 = {0x0297B4, false, 0, 0, false, 0x2000, 0, true, true, 0, 0};
constexpr limit_desc B6 = {0x0297D0, false, 0, 0, false, 0x6000, 2, false, true, 0, 0x0297C8};   /*~ bcc.s tail */
constexpr limit_desc B4 = {0x0297E4, false, 0, 0, false, 0xE000, 4, false, false, 0, 0x0297C8};   /*~ bcs.s tail */
constexpr limit_desc B7 = {0x0297F8, false, 0, 0, false, 0xA000, 6, true, false, 0, 0x0297C8};   /*~ bcs.s tail */

// Case lists: a straight member and a straight head, a diagonal head, a
// diagonal member with and without the negation.
#define LT_STRAIGHT(B) {B, B + 0x06, B + 0x08, B + 0x0C, B + 0x10, B + 0x14, B + 0x16}
#define LT_DIAG_PLUS(B) {B, B + 0x04, B + 0x08, B + 0x0C, B + 0x10, B + 0x12}
#define LT_DIAG_MINUS(B) {B, B + 0x04, B + 0x08, B + 0x0A, B + 0x0E, B + 0x12, B + 0x14}
const uint32_t t2_cases[] = {0x027FA2, 0x027FA8, 0x027FAA, 0x027FAE, 0x027FB0, 0x027FB4, 0x027FB6, 0x027FB8, 0x027FBE, 0x027FC4};
const uint32_t t0_cases[] = LT_STRAIGHT(0x027FC6);
const uint32_t t1_cases[] = LT_STRAIGHT(0x027FDE);
const uint32_t t3_cases[] = LT_STRAIGHT(0x027FF6);
const uint32_t t5_cases[] = {0x02800E, 0x028012, 0x028016, 0x028018, 0x02801A, 0x02801E, 0x028020, 0x028022, 0x028028, 0x02802E};
const uint32_t t6_cases[] = LT_DIAG_PLUS(0x028030);
const uint32_t t4_cases[] = LT_DIAG_PLUS(0x028044);
const uint32_t t7_cases[] = LT_DIAG_MINUS(0x028058);
const uint32_t b2_cases[] = {0x02974E, 0x029754, 0x029756, 0x02975A, 0x02975C, 0x029760, 0x029762, 0x029764, 0x02976A};
const uint32_t b0_cases[] = LT_STRAIGHT(0x02976C);
const uint32_t b1_cases[] = LT_STRAIGHT(0x029784);
const uint32_t b3_cases[] = LT_STRAIGHT(0x02979C);
const uint32_t b5_cases[] = {0x0297B4, 0x0297B8, 0x0297BC, 0x0297BE, 0x0297C0, 0x0297C4, 0x0297C6, 0x0297C8, 0x0297CE};
const uint32_t b6_cases[] = LT_DIAG_PLUS(0x0297D0);
const uint32_t b4_cases[] = LT_DIAG_PLUS(0x0297E4);
const uint32_t b7_cases[] = LT_DIAG_MINUS(0x0297F8);
#undef LT_STRAIGHT
#undef LT_DIAG_PLUS
#undef LT_DIAG_MINUS

}  // namespace

#define LT_FN(name, K, fn, last, n, cases) {name, K.base, last, n, fn<K>, cases, std::size(cases)}
extern const qv_fn_desc master_limit_tests_fns[] = {
    LT_FN("master_limit_test_2", T2, master_limit_straight_head_own, 0x027FC4, 10, t2_cases),
    LT_FN("master_limit_test_0", T0, master_limit_straight, 0x027FDC, 7, t0_cases),
    LT_FN("master_limit_test_1", T1, master_limit_straight, 0x027FF4, 7, t1_cases),
    LT_FN("master_limit_test_3", T3, master_limit_straight, 0x02800C, 7, t3_cases),
    LT_FN("master_limit_test_5", T5, master_limit_diagonal_head_own, 0x02802E, 10, t5_cases),
    LT_FN("master_limit_test_6", T6, master_limit_diagonal_plus, 0x028042, 6, t6_cases),
    LT_FN("master_limit_test_4", T4, master_limit_diagonal_plus, 0x028056, 6, t4_cases),
    LT_FN("master_limit_test_7", T7, master_limit_diagonal_minus, 0x02806C, 7, t7_cases),
    LT_FN("master_limit_test_2_b", B2, master_limit_straight_head_twins, 0x02976A, 9, b2_cases),
    LT_FN("master_limit_test_0_b", B0, master_limit_straight, 0x029782, 7, b0_cases),
    LT_FN("master_limit_test_1_b", B1, master_limit_straight, 0x02979A, 7, b1_cases),
    LT_FN("master_limit_test_3_b", B3, master_limit_straight, 0x0297B2, 7, b3_cases),
    LT_FN("master_limit_test_5_b", B5, master_limit_diagonal_head_twins, 0x0297CE, 9, b5_cases),
    LT_FN("master_limit_test_6_b", B6, master_limit_diagonal_plus, 0x0297E2, 6, b6_cases),
    LT_FN("master_limit_test_4_b", B4, master_limit_diagonal_plus, 0x0297F6, 6, b4_cases),
    LT_FN("master_limit_test_7_b", B7, master_limit_diagonal_minus, 0x02980C, 7, b7_cases),
};
#undef LT_FN
extern const uint32_t master_limit_tests_fns_n = std::size(master_limit_tests_fns);
