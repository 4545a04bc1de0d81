// The table call of the slave's small dispatchers: a selector word into D0.w,
// kept whole or masked to its low bits, doubled twice into a long index, the
// routine address read from a ROM table at that index (sign-extended) and
// called through A0, then rts. The copies differ in what runs before the
// read (nothing, a call, a word cleared, a gate word tested, a descriptor
// drawn), in the mask and in the table; each form is one function over the
// shared steps, each copy one descriptor.
#pragma once
#include <cstdint>

#include "cpu68k/qv_kit.h"

struct slave_table_call_desc {
    uint32_t entry;   // first instruction
    uint32_t word;    // the selector word
    uint16_t mask;    // the andi mask (forms with a mask)
    uint32_t table;   // the ROM table of routine addresses
    uint32_t pre;     // the routine called first, the word cleared or the gate word
    uint32_t pre_arg; // the descriptor drawn first (the drawing form)
};

// The selector word into D0.w at B.
#define SLAVE_TC_READ(T, B) \
    QV_ATL(B, tc_read) SET_DW(0, qv_load_at<uint16_t>(rt, T.word));   /*~ move.w <word>.l,d0 */
// Its low bits at B.
#define SLAVE_TC_MASK(T, B) \
    QV_ATL(B, tc_mask) SET_DW(0, qv_and<uint16_t>(c, T.mask, DW(0)));   /*~ andi.w #<mask>,d0 */
// From B: 4 x the value, the table's routine called through A0, rts at B + 16.
#define SLAVE_TC_CALL(T, B)                                                                                    \
    QV_ATL(B + 0, tc_add1) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));   /* add.w d0,d0 */                   \
    QV_ATL(B + 2, tc_add2) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));   /* add.w d0,d0 */                   \
    QV_ATL(B + 4, tc_lea) SET_A(0, T.table);                               /*~ lea <table>(pc),a0 */           \
    QV_ATL(B + 8, tc_nop)                                                  /*~ nop */                          \
    QV_ATL(B + 10, tc_load) SET_A(0, qv_rd<uint32_t>(rt, qv_ea_idx(A(0), 0, D(0), true)));                   \
                                                                           /*~ movea.l 0(a0,d0.w),a0 */        \
    QV_ATL(B + 14, tc_jsr) QV_JSR_IND(B + 14, B + 16, A(0));               /* jsr (a0) */                      \
    QV_ATL(B + 16, tc_rts) QV_RTS(B + 16);                                 /* rts */

// Pre-steps at E: a call (jsr.l), a call (bsr.w), a word cleared, a gate word
// tested (0: straight to the rts at RTS), a descriptor drawn.
#define SLAVE_TC_PRE_JSR(T, E) \
    QV_ATL(E, tc_pre) QV_JSR(E, E + 6, T.pre);   /*~ jsr <routine>.l */
#define SLAVE_TC_PRE_BSR(T, E) \
    QV_ATL(E, tc_pre) QV_JSR(E, E + 4, T.pre);   /*~ bsr.w <routine> */
#define SLAVE_TC_PRE_CLEAR(T, E) \
    QV_ATL(E, tc_pre) qv_clr_at<uint16_t>(rt, T.pre);   /*~ clr.w <word>.l */
#define SLAVE_TC_PRE_GATE(T, E, RTS)                                                            \
    QV_ATL(E, tc_pre) qv_tst_at<uint16_t>(rt, T.pre);                     /*~ tst.w <gate>.l */ \
    QV_ATL(E + 6, tc_gate) QV_BCCL(qv_cond(c, QV_CC_EQ), E + 6, RTS, tc_rts);   /*~ beq.w <rts> */
#define SLAVE_TC_PRE_DRAW(T, E)                                                      \
    QV_ATL(E, tc_pre) SET_A(1, T.pre_arg);                   /*~ lea <descriptor>(pc),a1 */ \
    QV_ATL(E + 4, tc_pre_nop)                                /*~ nop */                     \
    QV_ATL(E + 6, tc_pre_jsr) QV_JSR(E + 6, E + 12, T.pre);  /*~ jsr <routine>.l */

// A form: a function template over a descriptor T whose body lists its steps.
#define SLAVE_TC_FORM(NAME, BODY)                 \
    template <const slave_table_call_desc& T>     \
    uint32_t NAME(uint32_t pc) {                  \
        QV_BEGIN(qvs_rt, T.entry)                 \
        BODY                                      \
        QV_END((NAME<T>))                         \
    }

// The forms: what runs first, then read, mask (where the form has one), call.
// (Without a first step and with the table right after the rts the form is
// the state words' jump routine, state_jump.h.)
SLAVE_TC_FORM(slave_tc_jsr, SLAVE_TC_PRE_JSR(T, T.entry) SLAVE_TC_READ(T, T.entry + 6) SLAVE_TC_CALL(T, T.entry + 12))
SLAVE_TC_FORM(slave_tc_jsr_masked, SLAVE_TC_PRE_JSR(T, T.entry) SLAVE_TC_READ(T, T.entry + 6)
                                       SLAVE_TC_MASK(T, T.entry + 12) SLAVE_TC_CALL(T, T.entry + 16))
SLAVE_TC_FORM(slave_tc_bsr, SLAVE_TC_PRE_BSR(T, T.entry) SLAVE_TC_READ(T, T.entry + 4) SLAVE_TC_CALL(T, T.entry + 10))
SLAVE_TC_FORM(slave_tc_bsr_masked, SLAVE_TC_PRE_BSR(T, T.entry) SLAVE_TC_READ(T, T.entry + 4)
                                       SLAVE_TC_MASK(T, T.entry + 10) SLAVE_TC_CALL(T, T.entry + 14))
SLAVE_TC_FORM(slave_tc_clear_masked, SLAVE_TC_PRE_CLEAR(T, T.entry) SLAVE_TC_READ(T, T.entry + 6)
                                         SLAVE_TC_MASK(T, T.entry + 12) SLAVE_TC_CALL(T, T.entry + 16))
SLAVE_TC_FORM(slave_tc_gate, SLAVE_TC_PRE_GATE(T, T.entry, T.entry + 32) SLAVE_TC_READ(T, T.entry + 10)
                                 SLAVE_TC_CALL(T, T.entry + 16))
SLAVE_TC_FORM(slave_tc_gate_masked, SLAVE_TC_PRE_GATE(T, T.entry, T.entry + 36) SLAVE_TC_READ(T, T.entry + 10)
                                        SLAVE_TC_MASK(T, T.entry + 16) SLAVE_TC_CALL(T, T.entry + 20))
SLAVE_TC_FORM(slave_tc_draw, SLAVE_TC_PRE_DRAW(T, T.entry) SLAVE_TC_READ(T, T.entry + 12) SLAVE_TC_CALL(T, T.entry + 18))

// The case addresses of each form from its entry E (the call steps from C).
#define SLAVE_TC_CALL_CASES(C) (C), (C) + 2, (C) + 4, (C) + 8, (C) + 10, (C) + 14, (C) + 16
template <uint32_t E>
constexpr uint32_t slave_tc_jsr_cases[] = {E, E + 6, SLAVE_TC_CALL_CASES(E + 12)};
template <uint32_t E>
constexpr uint32_t slave_tc_jsr_masked_cases[] = {E, E + 6, E + 12, SLAVE_TC_CALL_CASES(E + 16)};
template <uint32_t E>
constexpr uint32_t slave_tc_bsr_cases[] = {E, E + 4, SLAVE_TC_CALL_CASES(E + 10)};
template <uint32_t E>
constexpr uint32_t slave_tc_bsr_masked_cases[] = {E, E + 4, E + 10, SLAVE_TC_CALL_CASES(E + 14)};
template <uint32_t E>
constexpr uint32_t slave_tc_clear_masked_cases[] = {E, E + 6, E + 12, SLAVE_TC_CALL_CASES(E + 16)};
template <uint32_t E>
constexpr uint32_t slave_tc_gate_cases[] = {E, E + 6, E + 10, SLAVE_TC_CALL_CASES(E + 16)};
template <uint32_t E>
constexpr uint32_t slave_tc_gate_masked_cases[] = {E, E + 6, E + 10, E + 16, SLAVE_TC_CALL_CASES(E + 20)};
template <uint32_t E>
constexpr uint32_t slave_tc_draw_cases[] = {E, E + 4, E + 6, E + 12, SLAVE_TC_CALL_CASES(E + 18)};

// One descriptor line: name, the form, the descriptor, the last instruction
// and the routine's instruction count.
#define SLAVE_TC_FN(name, form, T, last, count)                                                   \
    qv_fn_desc {                                                                                  \
        name, T.entry, last, count, slave_##form<T>, slave_##form##_cases<T.entry>,                \
            uint32_t(std::size(slave_##form##_cases<T.entry>))                                    \
    }
