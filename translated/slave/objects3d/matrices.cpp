// The rotation-matrix builders and the angle lookup behind the view angles.
//
// Each builder turns three cosine/sine pairs of signed 1.15 words into a
// 3 x 3 matrix of 1.15 words in row order: matrix A (0x902400, read back by
// the master), matrix B (0x902500) and the view matrix (0x902600) in the
// A-form, the view matrix also in its transposed view form. All four are one
// straight block without a branch before their rts, so the master (and the
// slave's own interrupt routines) see a matrix either wholly before or wholly
// after a call: the slave yields only at block ends.
//
// A product P(a, b) is six instructions: both factors into D2.w and D3.w,
// muls.w, the long doubled (add.l), swap, the upper word stored. A triple
// product P(P(a, b), c) goes through the builder's second work word; a sum or
// difference entry keeps its two-factor term in the first work word (negated
// in memory for a difference) and adds it to the stored triple product.
// Every builder spends its nine steps in the same shapes (sum, product,
// difference, product, -s1, product, difference, product, sum); only the
// operands differ between the two forms. Matrix A computes into staging
// words and copies them into its block in its last nine instructions.
//
// The lookup fetches the long of the rotation table (slave ROM 0x050000)
// for a 16-bit angle, one entry per two angle units.
#include <array>
#include <iterator>

#include "cpu68k/qv_kit.h"

namespace {

// The six inputs in the order of the descriptor's `in`.
enum : uint8_t { C1, S1, C2, S2, C3, S3 };

// One entry step: entry m (0 = m00 ... 8 = m22); T = P(P(a, b), c) for a sum
// or difference, P(a, b) for a product, s = a for the negated copy; U = P(x, y).
struct mx_step {
    uint8_t m, a, b, c, x, y;
};

// A-form (matrix A, matrix B and the alternative view builder).
constexpr mx_step a_form[9] = {
    {0, S1, S2, S3, C2, C3},   // m00 = P(P(s1, s2), s3) + P(c2, c3)
    {2, C1, S2, 0, 0, 0},      // m02 = P(c1, s2)
    {1, S1, C3, S2, S3, C2},   // m01 = P(P(s1, c3), s2) - P(s3, c2)
    {3, C1, S3, 0, 0, 0},      // m10 = P(c1, s3)
    {5, S1, 0, 0, 0, 0},       // m12 = -s1
    {4, C1, C3, 0, 0, 0},      // m11 = P(c1, c3)
    {6, S1, S3, C2, C3, S2},   // m20 = P(P(s1, s3), c2) - P(c3, s2)
    {8, C1, C2, 0, 0, 0},      // m22 = P(c1, c2)
    {7, S1, C3, C2, S3, S2},   // m21 = P(P(s1, c3), c2) + P(s3, s2)
};
// View form (the view matrix): the transpose, with its own grouping.
constexpr mx_step view_form[9] = {
    {0, S1, S2, S3, C2, C3},   // m00 = P(P(s1, s2), s3) + P(c2, c3)
    {1, C1, S3, 0, 0, 0},      // m01 = P(c1, s3)
    {2, S1, C2, S3, S2, C3},   // m02 = P(P(s1, c2), s3) - P(s2, c3)
    {6, C1, S2, 0, 0, 0},      // m20 = P(c1, s2)
    {7, S1, 0, 0, 0, 0},       // m21 = -s1
    {8, C1, C2, 0, 0, 0},      // m22 = P(c1, c2)
    {3, S1, S2, C3, C2, S3},   // m10 = P(P(s1, s2), c3) - P(c2, s3)
    {4, C1, C3, 0, 0, 0},      // m11 = P(c1, c3)
    {5, S1, C2, C3, S2, S3},   // m12 = P(P(s1, c2), c3) + P(s2, s3)
};

struct mx_desc {
    uint32_t entry;
    uint32_t in[6];    // c1, s1, c2, s2, c3, s3
    uint32_t w1, w2;   // first work word (two-factor term), second (inner product)
    uint32_t out;      // word of m00 (m22 at out + 16): the block, or matrix A's staging words
    bool view;         // the view form
};

constexpr mx_desc matrix_a{0x01C320, {0x902412, 0x902414, 0x902416, 0x902418, 0x90241A, 0x900C1C},
                           0x10FD3A, 0x10FD3C, 0x10FD4E, false};
constexpr mx_desc matrix_b{0x01C548, {0x902512, 0x902514, 0x902516, 0x902518, 0x90251A, 0x900D1C},
                           0x10FD60, 0x10FD62, 0x902500, false};
constexpr mx_desc matrix_alt{0x01C716, {0x902612, 0x902614, 0x902616, 0x902618, 0x90261A, 0x90261C},
                             0x10FD74, 0x10FD76, 0x902600, false};
constexpr mx_desc matrix_view{0x01C8E4, {0x902612, 0x902614, 0x902616, 0x902618, 0x90261A, 0x90261C},
                              0x10FD88, 0x10FD8A, 0x902600, true};

constexpr uint32_t MATRIX_A = 0x902400;

constexpr const mx_step& mx_at(const mx_desc& M, int k) { return M.view ? view_form[k] : a_form[k]; }
// The input word of a factor, and the word an entry step writes.
constexpr uint32_t mx_in(const mx_desc& M, uint8_t f) { return M.in[f]; }
constexpr uint32_t mx_dst(const mx_desc& M, int k) { return M.out + 2u * mx_at(M, k).m; }

// The step shapes' starts (bytes from the entry) and the body's end: sum 84
// bytes, product 24, difference 90, -s1 16.
constexpr uint32_t MX_OFF[9] = {0, 84, 108, 198, 222, 238, 262, 352, 376};
constexpr uint32_t MX_BODY_END = 460;

}  // namespace

// P(FA, FB) into DST: six instructions from O.
#define MX_P(O, L, FA, FB, DST)                                                                            \
    QV_ATL((O) + 0, L##_0) SET_DW(2, qv_load_at<uint16_t>(rt, FA));              /* move.w <a>,d2 */     \
    QV_ATL((O) + 6, L##_6) SET_DW(3, qv_load_at<uint16_t>(rt, FB));              /* move.w <b>,d3 */     \
    QV_ATL((O) + 12, L##_12) SET_D(3, qv_muls(c, DW(2), DW(3)));                 /* muls.w d2,d3 */      \
    QV_ATL((O) + 14, L##_14) SET_D(3, qv_add<uint32_t>(c, D(3), D(3)));          /* add.l d3,d3 */       \
    QV_ATL((O) + 16, L##_16) SET_D(3, qv_swap(c, D(3)));                         /* swap d3 */           \
    QV_ATL((O) + 18, L##_18) qv_wr<uint16_t>(rt, DST, qv_move<uint16_t>(c, DW(3)));   /* move.w d3,<dest> */

// Step k as a two-factor product.
#define MX_PRODUCT(M, k, L) \
    MX_P(M.entry + MX_OFF[k], L, mx_in(M, mx_at(M, k).a), mx_in(M, mx_at(M, k).b), mx_dst(M, k))

// Step k as -s1: the word copied, then negated in place.
#define MX_NEGATED(M, k, L)                                                                                  \
    QV_ATL(M.entry + MX_OFF[k], L##_0) qv_copy_at<uint16_t>(rt, mx_in(M, mx_at(M, k).a), mx_dst(M, k));       \
                                                                                 /* move.w <s1>,<dest> */    \
    QV_ATL(M.entry + MX_OFF[k] + 10, L##_10) qv_neg_at<uint16_t>(rt, mx_dst(M, k));   /* neg.w <dest> */

// Step k as T + U or T - U: a difference keeps (MX_KEEP) the neg.w of the first
// work word and shifts the rest by its D = 6 bytes; a sum drops it (MX_DROP).
#define MX_TERMS(M, k, L, D, NEG_STEP)                                                                       \
    MX_P(M.entry + MX_OFF[k], L##u, mx_in(M, mx_at(M, k).x), mx_in(M, mx_at(M, k).y), M.w1)                   \
    NEG_STEP(QV_ATL(M.entry + MX_OFF[k] + 24, L##n) qv_neg_at<uint16_t>(rt, M.w1);   /* neg.w <work 1> */)   \
    MX_P(M.entry + MX_OFF[k] + 24 + D, L##i, mx_in(M, mx_at(M, k).a), mx_in(M, mx_at(M, k).b), M.w2)         \
    MX_P(M.entry + MX_OFF[k] + 48 + D, L##o, M.w2, mx_in(M, mx_at(M, k).c), mx_dst(M, k))                    \
    QV_ATL(M.entry + MX_OFF[k] + 72 + D, L##_72) SET_DW(2, qv_load_at<uint16_t>(rt, M.w1));                  \
                                                                                 /* move.w <work 1>,d2 */    \
    QV_ATL(M.entry + MX_OFF[k] + 78 + D, L##_78)                                                             \
        qv_wr<uint16_t>(rt, mx_dst(M, k), qv_add<uint16_t>(c, DW(2), qv_rd<uint16_t>(rt, mx_dst(M, k))));    \
                                                                                 /* add.w d2,<dest> */
#define MX_KEEP(...) __VA_ARGS__
#define MX_DROP(...)
#define MX_SUM(M, k, L) MX_TERMS(M, k, L, 0, MX_DROP)
#define MX_DIFFERENCE(M, k, L) MX_TERMS(M, k, L, 6, MX_KEEP)

// The nine entry steps of a builder.
#define MX_STEPS(M)                         \
    /* step: the nine entries */            \
    MX_SUM(M, 0, s0)                        \
    MX_PRODUCT(M, 1, s1)                    \
    MX_DIFFERENCE(M, 2, s2)                 \
    MX_PRODUCT(M, 3, s3)                    \
    MX_NEGATED(M, 4, s4)                    \
    MX_PRODUCT(M, 5, s5)                    \
    MX_DIFFERENCE(M, 6, s6)                 \
    MX_PRODUCT(M, 7, s7)                    \
    MX_SUM(M, 8, s8)

// Matrix B, the alternative view builder and the view matrix: 109
// instructions straight into the block.
template <const mx_desc& M>
uint32_t slave_matrix(uint32_t pc) {
    static_assert(M.out != matrix_a.out);
    QV_BEGIN(qvs_rt, M.entry)
    MX_STEPS(M)
    QV_ATL(M.entry + MX_BODY_END, l_rts) QV_RTS(M.entry + MX_BODY_END);   // rts
    QV_END((slave_matrix<M>))
}

// Matrix A: 118 instructions, the entries into the staging words, then copied
// into the block that the master reads.
uint32_t slave_matrix_a(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x01C320)
    MX_STEPS(matrix_a)
    // step: the staging words into matrix A, m00 first
    QV_AT(0x01C4EC) qv_copy_at<uint16_t>(rt, 0x10FD4E, MATRIX_A + 0x00);   // move.w $10FD4E,$902400
    QV_AT(0x01C4F6) qv_copy_at<uint16_t>(rt, 0x10FD50, MATRIX_A + 0x02);   // move.w $10FD50,$902402
    QV_AT(0x01C500) qv_copy_at<uint16_t>(rt, 0x10FD52, MATRIX_A + 0x04);   // move.w $10FD52,$902404
    QV_AT(0x01C50A) qv_copy_at<uint16_t>(rt, 0x10FD54, MATRIX_A + 0x06);   // move.w $10FD54,$902406
    QV_AT(0x01C514) qv_copy_at<uint16_t>(rt, 0x10FD56, MATRIX_A + 0x08);   // move.w $10FD56,$902408
    QV_AT(0x01C51E) qv_copy_at<uint16_t>(rt, 0x10FD58, MATRIX_A + 0x0A);   // move.w $10FD58,$90240A
    QV_AT(0x01C528) qv_copy_at<uint16_t>(rt, 0x10FD5A, MATRIX_A + 0x0C);   // move.w $10FD5A,$90240C
    QV_AT(0x01C532) qv_copy_at<uint16_t>(rt, 0x10FD5C, MATRIX_A + 0x0E);   // move.w $10FD5C,$90240E
    QV_AT(0x01C53C) qv_copy_at<uint16_t>(rt, 0x10FD5E, MATRIX_A + 0x10);   // move.w $10FD5E,$902410
    QV_AT(0x01C546) QV_RTS(0x01C546);                                      // rts
    QV_END(slave_matrix_a)
}

#undef MX_P
#undef MX_PRODUCT
#undef MX_NEGATED
#undef MX_TERMS
#undef MX_KEEP
#undef MX_DROP
#undef MX_SUM
#undef MX_DIFFERENCE
#undef MX_STEPS

// The empty hook routine just before the builders.
uint32_t slave_rts_1c31e(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x01C31E)
    QV_AT(0x01C31E) QV_RTS(0x01C31E);   // rts
    QV_END(slave_rts_1c31e)
}

// D0 = the long of the rotation table for the angle D0.w (N, Z from it).
uint32_t slave_lookup_long(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x01F412)
    QV_AT(0x01F412) SET_A(0, 0x050000);                                                      /*~ lea $50000.l,a0 */
    QV_AT(0x01F418) SET_D(0, qv_and<uint32_t>(c, 0x0000FFFE, D(0)));                         // andi.l #$FFFE,d0
    QV_AT(0x01F41E) SET_D(0, qv_add<uint32_t>(c, D(0), D(0)));                               // add.l d0,d0
    QV_AT(0x01F420) SET_D(0, qv_move<uint32_t>(c, qv_rd<uint32_t>(rt, qv_ea_idx(A(0), 0, D(0), false))));
                                                                                             /*~ move.l 0(a0,d0.l),d0 */
    QV_AT(0x01F424) QV_RTS(0x01F424);                                                        // rts
    QV_END(slave_lookup_long)
}

namespace {

// The case list of a builder: the nine steps' instructions, then (matrix A)
// the nine copies, then the rts.
template <const mx_desc& M, bool staging>
constexpr auto mx_cases() {
    constexpr uint32_t n = 108 + (staging ? 9 : 0) + 1;
    std::array<uint32_t, n> a{};
    uint32_t i = 0;
    auto product = [&](uint32_t o) {
        for (uint32_t d : {0u, 6u, 12u, 14u, 16u, 18u}) a[i++] = M.entry + o + d;
    };
    auto terms = [&](uint32_t o, bool diff) {
        uint32_t d = diff ? 6 : 0;
        product(o);
        if (diff) a[i++] = M.entry + o + 24;
        product(o + 24 + d);
        product(o + 48 + d);
        a[i++] = M.entry + o + 72 + d;
        a[i++] = M.entry + o + 78 + d;
    };
    terms(MX_OFF[0], false);
    product(MX_OFF[1]);
    terms(MX_OFF[2], true);
    product(MX_OFF[3]);
    a[i++] = M.entry + MX_OFF[4];
    a[i++] = M.entry + MX_OFF[4] + 10;
    product(MX_OFF[5]);
    terms(MX_OFF[6], true);
    product(MX_OFF[7]);
    terms(MX_OFF[8], false);
    uint32_t end = M.entry + MX_BODY_END;
    if (staging) {
        for (uint32_t k = 0; k < 9; k++) a[i++] = end + 10 * k;
        end += 90;
    }
    a[i++] = end;
    return a;
}

constexpr auto matrix_a_cases = mx_cases<matrix_a, true>();
constexpr auto matrix_b_cases = mx_cases<matrix_b, false>();
constexpr auto matrix_alt_cases = mx_cases<matrix_alt, false>();
constexpr auto matrix_view_cases = mx_cases<matrix_view, false>();
static_assert(matrix_a_cases.size() == 118 && matrix_a_cases.back() == 0x01C546);
static_assert(matrix_a_cases[108] == 0x01C4EC);
static_assert(matrix_b_cases.size() == 109 && matrix_b_cases.back() == 0x01C714);
static_assert(matrix_alt_cases.back() == 0x01C8E2 && matrix_view_cases.back() == 0x01CAB0);

constexpr uint32_t rts_1c31e_cases[] = {0x01C31E};
constexpr uint32_t lookup_long_cases[] = {0x01F412, 0x01F418, 0x01F41E, 0x01F420, 0x01F424};

}  // namespace

extern const qv_fn_desc slave_matrices_fns[] = {
    {"slave_rts_1c31e", 0x01C31E, 0x01C31E, 1, slave_rts_1c31e, rts_1c31e_cases, std::size(rts_1c31e_cases)},
    {"slave_matrix_a", 0x01C320, 0x01C546, 118, slave_matrix_a, matrix_a_cases.data(), matrix_a_cases.size()},
    {"slave_matrix_b", 0x01C548, 0x01C714, 109, slave_matrix<matrix_b>, matrix_b_cases.data(),
     matrix_b_cases.size()},
    {"slave_matrix_alt", 0x01C716, 0x01C8E2, 109, slave_matrix<matrix_alt>, matrix_alt_cases.data(),
     matrix_alt_cases.size()},
    {"slave_matrix_view", 0x01C8E4, 0x01CAB0, 109, slave_matrix<matrix_view>, matrix_view_cases.data(),
     matrix_view_cases.size()},
    {"slave_lookup_long", 0x01F412, 0x01F424, 5, slave_lookup_long, lookup_long_cases,
     std::size(lookup_long_cases)},
};
extern const uint32_t slave_matrices_fns_n = std::size(slave_matrices_fns);
