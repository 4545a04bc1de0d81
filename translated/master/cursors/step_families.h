// The step handler families of the cursor chains: small routines at fixed
// addresses that move one or two work words by one step. The step
// interpreters reach them through ROM handler tables indexed by a control
// nibble; the pair and single handlers call the steppers. Every member is one
// instantiation of a body below over a constexpr descriptor that gives its
// addresses and operands. No member takes a register or changes one; the
// flags they leave are read by nobody.
//
//   master_cursor_recentre       W moves by 4 toward 79 (stays at 79)
//   master_cursor_raise          W += k; W - (top + 1) not negative: W = top
//   master_cursor_lower          W -= k; W negative: W = 0
//   master_step_pair             call, call, rts
//   master_step_single           call, rts
//   master_cursor_recentre_pair  W1, then W2, by 1 toward 19
#pragma once
#include <array>
#include <cstdint>

#include "cpu68k/qv_kit.h"

// A stepper: its entry, its word, the step and (raise) the largest value kept.
struct cursor_step_desc {
    uint32_t entry;
    uint32_t word;
    uint16_t step;
    uint16_t top;
};

// A pair (second != 0) or a single (second == 0): the entry (first call), the
// second call's address, the rts's address and the called steppers.
struct step_call_desc {
    uint32_t entry;
    uint32_t second_at;
    uint32_t ret_at;
    uint32_t first;
    uint32_t second;
};

// The recentring of two words by 1 toward 19.
struct recentre_pair_desc {
    uint32_t entry;
    uint32_t w1, w2;
};

// The add and subtract forms: quick (6 bytes) for steps up to 8, immediate
// (8 bytes) for larger ones.
constexpr uint32_t cursor_step_len(const cursor_step_desc& d) { return d.step <= 8 ? 6 : 8; }

template <const cursor_step_desc& K>
uint32_t master_cursor_recentre(uint32_t pc) {
    constexpr uint32_t E = K.entry;
    QV_BEGIN(qvm_rt, E)
    QV_ATL(E + 0, l00) qv_cmpi_at<uint16_t>(rt, 79, K.word);                                      // cmpi.w #79,W
    QV_ATL(E + 8, l08) QV_BCCL(qv_cond(c, QV_CC_EQ), E + 8, E + 32, l20);                        // beq.w
    QV_ATL(E + 12, l0C) QV_BCCL(qv_cond(c, QV_CC_MI), E + 12, E + 26, l1A);                      // bmi.w
    QV_ATL(E + 16, l10) qv_subi_at<uint16_t>(rt, K.step, K.word);                                 // subq.w #4,W
    QV_ATL(E + 22, l16) QV_GOTOL(E + 22, E + 32, l20);                                           // bra.w
    QV_ATL(E + 26, l1A) qv_addi_at<uint16_t>(rt, K.step, K.word);                                 // addq.w #4,W
    QV_ATL(E + 32, l20) QV_RTS(E + 32);                                                          // rts
    QV_END((master_cursor_recentre<K>))
}

template <const cursor_step_desc& K>
constexpr std::array<uint32_t, 7> cursor_recentre_cases{K.entry,      K.entry + 8,  K.entry + 12, K.entry + 16,
                                                        K.entry + 22, K.entry + 26, K.entry + 32};

template <const cursor_step_desc& K>
uint32_t master_cursor_raise(uint32_t pc) {
    constexpr uint32_t E = K.entry;
    constexpr uint32_t S = cursor_step_len(K);
    QV_BEGIN(qvm_rt, E)
    QV_ATL(E, l0) qv_addi_at<uint16_t>(rt, K.step, K.word);                                        // addq.w/addi.w #k,W
    QV_ATL(E + S, l1) qv_cmpi_at<uint16_t>(rt, uint16_t(K.top + 1), K.word);                       // cmpi.w #top+1,W
    QV_ATL(E + S + 8, l2) QV_BCCL(qv_cond(c, QV_CC_MI), E + S + 8, E + S + 20, l4);                // bmi.w
    QV_ATL(E + S + 12, l3) qv_move_at<uint16_t>(rt, K.word, K.top);                                // move.w #top,W
    QV_ATL(E + S + 20, l4) QV_RTS(E + S + 20);                                                     // rts
    QV_END((master_cursor_raise<K>))
}

template <const cursor_step_desc& K>
constexpr std::array<uint32_t, 5> cursor_raise_cases{K.entry, K.entry + cursor_step_len(K), K.entry + cursor_step_len(K) + 8,
                                                     K.entry + cursor_step_len(K) + 12,
                                                     K.entry + cursor_step_len(K) + 20};

template <const cursor_step_desc& K>
uint32_t master_cursor_lower(uint32_t pc) {
    constexpr uint32_t E = K.entry;
    constexpr uint32_t S = cursor_step_len(K);
    QV_BEGIN(qvm_rt, E)
    QV_ATL(E, l0) qv_subi_at<uint16_t>(rt, K.step, K.word);                                        // subq.w/subi.w #k,W
    QV_ATL(E + S, l1) qv_tst_at<uint16_t>(rt, K.word);                                             // tst.w W
    QV_ATL(E + S + 6, l2) QV_BCCL(qv_cond(c, QV_CC_PL), E + S + 6, E + S + 18, l4);                // bpl.w
    QV_ATL(E + S + 10, l3) qv_move_at<uint16_t>(rt, K.word, 0);                                    // move.w #0,W
    QV_ATL(E + S + 18, l4) QV_RTS(E + S + 18);                                                     // rts
    QV_END((master_cursor_lower<K>))
}

template <const cursor_step_desc& K>
constexpr std::array<uint32_t, 5> cursor_lower_cases{K.entry, K.entry + cursor_step_len(K), K.entry + cursor_step_len(K) + 6,
                                                     K.entry + cursor_step_len(K) + 10,
                                                     K.entry + cursor_step_len(K) + 18};

// A pair calls both steppers; a single calls one.
template <const step_call_desc& K>
uint32_t master_step_pair(uint32_t pc) {
    QV_BEGIN(qvm_rt, K.entry)
    QV_ATL(K.entry, l0) QV_JSR(K.entry, K.second_at, K.first);                                     // jsr first
    QV_ATL(K.second_at, l1) QV_JSR(K.second_at, K.ret_at, K.second);                               // jsr second
    QV_ATL(K.ret_at, l2) QV_RTS(K.ret_at);                                                         // rts
    QV_END((master_step_pair<K>))
}

template <const step_call_desc& K>
uint32_t master_step_single(uint32_t pc) {
    QV_BEGIN(qvm_rt, K.entry)
    QV_ATL(K.entry, l0) QV_JSR(K.entry, K.ret_at, K.first);                                        // jsr step
    QV_ATL(K.ret_at, l1) QV_RTS(K.ret_at);                                                         // rts
    QV_END((master_step_single<K>))
}

template <const step_call_desc& K>
constexpr std::array<uint32_t, 3> step_pair_cases{K.entry, K.second_at, K.ret_at};
template <const step_call_desc& K>
constexpr std::array<uint32_t, 2> step_single_cases{K.entry, K.ret_at};

// From B: move the word W by 1 toward 19; the next instruction is at B + 32.
#define RECENTRE_BY_ONE(B, P, W, NEXT)                                                                       \
    QV_ATL(B + 0, P##0) qv_cmpi_at<uint16_t>(rt, 19, W); /* cmpi.w #19,W */                              \
    QV_ATL(B + 8, P##8) QV_BCCL(qv_cond(c, QV_CC_EQ), B + 8, B + 32, NEXT); /* beq.w */                \
    QV_ATL(B + 12, P##12) QV_BCCL(qv_cond(c, QV_CC_MI), B + 12, B + 26, P##26); /* bmi.w */              \
    QV_ATL(B + 16, P##16) qv_subi_at<uint16_t>(rt, 1, W); /* subq.w #1,W */                              \
    QV_ATL(B + 22, P##22) QV_GOTOL(B + 22, B + 32, NEXT); /* bra.w */                                 \
    QV_ATL(B + 26, P##26) qv_addi_at<uint16_t>(rt, 1, W); /* addq.w #1,W */

template <const recentre_pair_desc& K>
uint32_t master_cursor_recentre_pair(uint32_t pc) {
    constexpr uint32_t E = K.entry;
    QV_BEGIN(qvm_rt, E)
    RECENTRE_BY_ONE(E, w1_, K.w1, w2_0)
    RECENTRE_BY_ONE(E + 32, w2_, K.w2, ret)
    QV_ATL(E + 64, ret) QV_RTS(E + 64);                                                          // rts
    QV_END((master_cursor_recentre_pair<K>))
}

#undef RECENTRE_BY_ONE

template <const recentre_pair_desc& K>
constexpr std::array<uint32_t, 13> recentre_pair_cases{
    K.entry,      K.entry + 8,  K.entry + 12, K.entry + 16, K.entry + 22, K.entry + 26, K.entry + 32,
    K.entry + 40, K.entry + 44, K.entry + 48, K.entry + 54, K.entry + 58, K.entry + 64};

// Descriptors of the members, one per instantiation.
template <const cursor_step_desc& K>
constexpr qv_fn_desc cursor_recentre_fn() {
    return {"master_cursor_recentre", K.entry, K.entry + 32, 7, master_cursor_recentre<K>,
            cursor_recentre_cases<K>.data(), 7};
}
template <const cursor_step_desc& K>
constexpr qv_fn_desc cursor_raise_fn() {
    return {"master_cursor_raise", K.entry, cursor_raise_cases<K>[4], 5, master_cursor_raise<K>,
            cursor_raise_cases<K>.data(), 5};
}
template <const cursor_step_desc& K>
constexpr qv_fn_desc cursor_lower_fn() {
    return {"master_cursor_lower", K.entry, cursor_lower_cases<K>[4], 5, master_cursor_lower<K>,
            cursor_lower_cases<K>.data(), 5};
}
template <const step_call_desc& K>
constexpr qv_fn_desc step_pair_fn() {
    return {"master_step_pair", K.entry, K.ret_at, 3, master_step_pair<K>, step_pair_cases<K>.data(), 3};
}
template <const step_call_desc& K>
constexpr qv_fn_desc step_single_fn() {
    return {"master_step_single", K.entry, K.ret_at, 2, master_step_single<K>, step_single_cases<K>.data(), 2};
}
template <const recentre_pair_desc& K>
constexpr qv_fn_desc recentre_pair_fn() {
    return {"master_cursor_recentre_pair", K.entry, K.entry + 64, 13, master_cursor_recentre_pair<K>,
            recentre_pair_cases<K>.data(), 13};
}
