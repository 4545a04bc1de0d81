// The families of the cursor chains' step handlers and follow routines.
//
// Each handler moves one 16-bit work word (W, at an absolute address) by one
// step and returns; the step interpreters call them through their ROM handler
// tables, the pair and single handlers by address. A family is one template
// body over a constexpr table of its members; each member keeps its own
// addresses (entry plus the family's instruction offsets).
//
//   recentre: W moves by 4 toward 79 (7 instructions)
//   raise:    W += k; W = TOP once W - (TOP + 1) is not negative (5)
//   lower:    W -= k; W = 0 once W is negative (5)
//   pair:     call the first step, call the second, return (3)
//   single:   call one step, return (2)
//   follow:   a follow word approaches a lever axis by 6 a call and picks a
//             pose word from a 160-entry table (33)
// The k = 12 forms of raise and lower use the 8-byte immediate add and
// subtract, so their later instructions lie 2 bytes further on.
#pragma once
#include <cstddef>
#include <cstdint>
#include <iterator>

#include "cpu68k/qv_kit.h"
#include "translated/master/cursors/pose_follow.h"

struct cursor_step_desc {
    const char* name;
    uint32_t entry;
    uint32_t word;   // W
    uint16_t step;   // k (recentre: 4)
    uint16_t top;    // raise: the largest value kept
};
struct step_pair_desc {
    const char* name;
    uint32_t entry, second, ret;   // the first call, the second call, the rts
    uint32_t first_step, second_step;
};
struct step_single_desc {
    const char* name;
    uint32_t entry, ret;
    uint32_t step;
};
struct pose_follow_desc {
    const char* name;
    uint32_t entry;    // the other internal addresses lie at fixed offsets
    uint32_t follow;   // the follow word
    uint32_t axis;     // the lever axis it approaches
    uint32_t table;    // 160 pose words
    uint32_t pose;     // the pose word written
};

// A member's case list, for its descriptor.
struct step_cases {
    uint32_t a[64];
    uint32_t n;
};
template <size_t N>
constexpr step_cases step_cases_at(uint32_t entry, const uint16_t (&off)[N]) {
    static_assert(N <= 64);
    step_cases k{};
    for (size_t i = 0; i < N; i++) k.a[i] = entry + off[i];
    k.n = N;
    return k;
}
template <const step_cases& K>
constexpr qv_fn_desc step_fn_desc(const char* name, uint32_t entry, qv_fn fn) {
    return {name, entry, K.a[K.n - 1], K.n, fn, K.a, K.n};
}

// ---- recentre -----------------------------------------------------------------
template <const cursor_step_desc* T, size_t I>
uint32_t master_cursor_recentre(uint32_t pc) {
    constexpr uint32_t E = T[I].entry, W = T[I].word;
    QV_BEGIN(qvm_rt, E)
    QV_ATL(E + 0, l0) qv_cmpi_at<uint16_t>(rt, 79, W);                                  // cmpi.w #79,W
    QV_ATL(E + 8, l8) QV_BCCL(qv_cond(c, QV_CC_EQ), E + 8, E + 32, l32);               // beq.w E+32
    QV_ATL(E + 12, l12) QV_BCCL(qv_cond(c, QV_CC_MI), E + 12, E + 26, l26);            // bmi.w E+26
    QV_ATL(E + 16, l16) qv_subi_at<uint16_t>(rt, 4, W);                                 // subq.w #4,W
    QV_ATL(E + 22, l22) QV_GOTOL(E + 22, E + 32, l32);                                  // bra.w E+32
    QV_ATL(E + 26, l26) qv_addi_at<uint16_t>(rt, 4, W);                                 // addq.w #4,W
    QV_ATL(E + 32, l32) QV_RTS(E + 32);                                                 // rts
    QV_END((master_cursor_recentre<T, I>))
}
inline constexpr uint16_t recentre_offsets[] = {0, 8, 12, 16, 22, 26, 32};

// ---- raise and lower ----------------------------------------------------------
// The add or subtract of k: 6 bytes (quick form) for k up to 8, 8 for k = 12.
constexpr uint32_t step_size(uint16_t k) { return k <= 8 ? 6 : 8; }

template <const cursor_step_desc* T, size_t I>
uint32_t master_cursor_raise(uint32_t pc) {
    constexpr uint32_t E = T[I].entry, W = T[I].word, S = step_size(T[I].step);
    constexpr uint16_t K = T[I].step, TOP = T[I].top;
    QV_BEGIN(qvm_rt, E)
    QV_ATL(E + 0, l0) qv_addi_at<uint16_t>(rt, K, W);                                   // addq.w #k,W (k = 12: addi.w)
    QV_ATL(E + S, l1) qv_cmpi_at<uint16_t>(rt, uint16_t(TOP + 1), W);                   // cmpi.w #TOP+1,W
    QV_ATL(E + S + 8, l2) QV_BCCL(qv_cond(c, QV_CC_MI), E + S + 8, E + S + 20, l4);    // bmi.w <rts>
    QV_ATL(E + S + 12, l3) qv_move_at<uint16_t>(rt, W, TOP);                            // move.w #TOP,W
    QV_ATL(E + S + 20, l4) QV_RTS(E + S + 20);                                          // rts
    QV_END((master_cursor_raise<T, I>))
}

template <const cursor_step_desc* T, size_t I>
uint32_t master_cursor_lower(uint32_t pc) {
    constexpr uint32_t E = T[I].entry, W = T[I].word, S = step_size(T[I].step);
    constexpr uint16_t K = T[I].step;
    QV_BEGIN(qvm_rt, E)
    QV_ATL(E + 0, l0) qv_subi_at<uint16_t>(rt, K, W);                                   // subq.w #k,W (k = 12: subi.w)
    QV_ATL(E + S, l1) qv_tst_at<uint16_t>(rt, W);                                       // tst.w W
    QV_ATL(E + S + 6, l2) QV_BCCL(qv_cond(c, QV_CC_PL), E + S + 6, E + S + 18, l4);    // bpl.w <rts>
    QV_ATL(E + S + 10, l3) qv_move_at<uint16_t>(rt, W, 0);                              // move.w #0,W
    QV_ATL(E + S + 18, l4) QV_RTS(E + S + 18);                                          // rts
    QV_END((master_cursor_lower<T, I>))
}

template <const cursor_step_desc* T, size_t I>
constexpr step_cases raise_cases = [] {
    constexpr uint32_t S = step_size(T[I].step);
    const uint16_t off[] = {0, uint16_t(S), uint16_t(S + 8), uint16_t(S + 12), uint16_t(S + 20)};
    return step_cases_at(T[I].entry, off);
}();
template <const cursor_step_desc* T, size_t I>
constexpr step_cases lower_cases = [] {
    constexpr uint32_t S = step_size(T[I].step);
    const uint16_t off[] = {0, uint16_t(S), uint16_t(S + 6), uint16_t(S + 10), uint16_t(S + 18)};
    return step_cases_at(T[I].entry, off);
}();
template <const cursor_step_desc* T, size_t I>
constexpr step_cases recentre_cases = step_cases_at(T[I].entry, recentre_offsets);

template <const cursor_step_desc* T, size_t I>
constexpr qv_fn_desc recentre_fn() {
    return step_fn_desc<recentre_cases<T, I>>(T[I].name, T[I].entry, master_cursor_recentre<T, I>);
}
template <const cursor_step_desc* T, size_t I>
constexpr qv_fn_desc raise_fn() {
    return step_fn_desc<raise_cases<T, I>>(T[I].name, T[I].entry, master_cursor_raise<T, I>);
}
template <const cursor_step_desc* T, size_t I>
constexpr qv_fn_desc lower_fn() {
    return step_fn_desc<lower_cases<T, I>>(T[I].name, T[I].entry, master_cursor_lower<T, I>);
}

// ---- pair and single ----------------------------------------------------------
// A call is 4 bytes (bsr.w) or 2 (bsr.s); the member gives the addresses.
template <const step_pair_desc* T, size_t I>
uint32_t master_step_pair(uint32_t pc) {
    constexpr step_pair_desc P = T[I];
    QV_BEGIN(qvm_rt, P.entry)
    QV_ATL(P.entry, l0) QV_JSR(P.entry, P.second, P.first_step);                       // bsr first step
    QV_ATL(P.second, l1) QV_JSR(P.second, P.ret, P.second_step);                       // bsr second step
    QV_ATL(P.ret, l2) QV_RTS(P.ret);                                                    // rts
    QV_END((master_step_pair<T, I>))
}
template <const step_pair_desc* T, size_t I>
constexpr step_cases pair_cases = step_cases{{T[I].entry, T[I].second, T[I].ret}, 3};
template <const step_pair_desc* T, size_t I>
constexpr qv_fn_desc pair_fn() {
    return step_fn_desc<pair_cases<T, I>>(T[I].name, T[I].entry, master_step_pair<T, I>);
}

template <const step_single_desc* T, size_t I>
uint32_t master_step_single(uint32_t pc) {
    constexpr step_single_desc P = T[I];
    QV_BEGIN(qvm_rt, P.entry)
    QV_ATL(P.entry, l0) QV_JSR(P.entry, P.ret, P.step);                                 // bsr step
    QV_ATL(P.ret, l1) QV_RTS(P.ret);                                                    // rts
    QV_END((master_step_single<T, I>))
}
template <const step_single_desc* T, size_t I>
constexpr step_cases single_cases = step_cases{{T[I].entry, T[I].ret}, 2};
template <const step_single_desc* T, size_t I>
constexpr qv_fn_desc single_fn() {
    return step_fn_desc<single_cases<T, I>>(T[I].name, T[I].entry, master_step_single<T, I>);
}

// ---- follow -------------------------------------------------------------------
// The follow word F approaches the axis by 6 and takes the axis's value when it
// would reach or pass it (only bit 15 of each difference is tested); the pose
// word is the table's word at (F + 80) * 2 while |F| * 2 is below 160
// (unsigned, 16 bits), else at 318 (F not negative) or 0.
template <const pose_follow_desc* T, size_t I>
uint32_t master_pose_follow(uint32_t pc) {
    constexpr uint32_t E = T[I].entry;
    QV_BEGIN(qvm_rt, E)
    POSE_FOLLOW_HEAD(E, T[I])
    QV_ATL(E + 0x8E, l8e) qv_wr<uint16_t>(rt, T[I].pose, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 0, D(0), true))));
                                                                                        /*~ move.w 0(a0,d0.w),POSE */
    QV_ATL(E + 0x96, l96) QV_RTS(E + 0x96);                                             // rts
    QV_END((master_pose_follow<T, I>))
}
inline constexpr uint16_t follow_offsets[] = {0x00, 0x06, 0x0C, 0x0E, 0x12, 0x18, 0x1E, 0x22, 0x2C, 0x30, 0x36,
                                              0x3C, 0x40, 0x4A, 0x50, 0x54, 0x56, 0x58, 0x5C, 0x60, 0x62, 0x68,
                                              0x6C, 0x70, 0x74, 0x78, 0x7C, 0x82, 0x86, 0x88, 0x8C, 0x8E, 0x96};
static_assert(std::size(follow_offsets) == 33);
template <const pose_follow_desc* T, size_t I>
constexpr step_cases follow_cases = step_cases_at(T[I].entry, follow_offsets);
template <const pose_follow_desc* T, size_t I>
constexpr qv_fn_desc follow_fn() {
    return step_fn_desc<follow_cases<T, I>>(T[I].name, T[I].entry, master_pose_follow<T, I>);
}

// move.w (An)+,...: the word at An, An advanced by 2 (the caller applies move's
// flags and writes the destination).
template <qv_size T>
inline T cursor_postinc_read(qv_rt& rt, int an) {
    qv_cpu& c = *rt.cpu;
    T v = qv_rd<T>(rt, qv_a(c, an));
    qv_set_a(c, an, qv_a(c, an) + uint32_t(sizeof(T)));
    return v;
}

// ---- step interpreters ------------------------------------------------------
// A cursor word's pose index: (W >> 2) * 2 in D (three instructions, 10 bytes).
#define CURSOR_STEPS_POSE_INDEX(X, P, DN, W)                                                                       \
    QV_ATL(X, P##0) SET_DW(DN, qv_load_at<uint16_t>(rt, W));                 /*~ move.w W,dN */            \
    QV_ATL((X) + 6, P##6) SET_DW(DN, qv_lsr<uint16_t>(c, DW(DN), 2));        /*~ lsr.w #2,dN */            \
    QV_ATL((X) + 8, P##8) SET_DW(DN, qv_add<uint16_t>(c, DW(DN), DW(DN)));   /*~ add.w dN,dN */
// The handler of a control code's low four bits, called through a ROM table
// (eight instructions, 26 bytes; the call is the last, at X + 24).
#define CURSOR_STEPS_CALL(X, P, CODE, TABLE)                                                                       \
    QV_ATL(X, P##0) SET_DW(2, qv_load_at<uint16_t>(rt, CODE));               /*~ move.w CODE,d2 */         \
    QV_ATL((X) + 6, P##6) SET_DW(2, qv_and<uint16_t>(c, 0x000F, DW(2)));     /*~ andi.w #$F,d2 */          \
    QV_ATL((X) + 10, P##10) SET_DW(2, qv_add<uint16_t>(c, DW(2), DW(2)));    /*~ add.w d2,d2 */            \
    QV_ATL((X) + 12, P##12) SET_DW(2, qv_add<uint16_t>(c, DW(2), DW(2)));    /*~ add.w d2,d2 */            \
    QV_ATL((X) + 14, P##14) SET_A(0, TABLE);                                 /*~ lea table(pc),a0 */       \
    QV_ATL((X) + 18, P##18)                                                  /*~ nop */                    \
    QV_ATL((X) + 20, P##20) SET_A(0, qv_table_long(rt, A(0), D(2)));         /*~ movea.l 0(a0,d2.w),a0 */  \
    QV_ATL((X) + 24, P##24) QV_JSR_IND((X) + 24, (X) + 26, A(0));            /*~ jsr (a0) */
// A pose word from a table: move.w 0(An,Dm.w),<abs> (8 bytes).
#define CURSOR_STEPS_POSE(X, AN, DN, TO) \
    QV_AT(X) qv_wr<uint16_t>(rt, TO, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(AN), 0, D(DN), true))));  /*~ move.w 0(aN,dM.w),TO */
