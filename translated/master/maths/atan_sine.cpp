// Angles of 65536 units a turn: the arc tangent of a vector and the sine
// words of an angle, read from ROM tables.
//
// master_atan2: D0.w = the angle of (D0.w, -D1.w) measured from -z towards +x
// (0 for (0, -1), 0x4000 for (1, 0)). By the signs of x and y, and bit 15 of
// one word difference, one of nine straight paths divides 512 x the smaller
// coordinate by the larger (68000 divs: an overflow keeps the dividend; a
// divisor of 0 is made 1 first), takes the table word T at the quotient AND
// 0x3FE (ROM 0x033616, arc tangents of k/256 for k = 0..256) and turns it
// into the angle of its octant. (0, 0) returns D0 as it was. A0 = the table;
// the path leaves the division's remainder in the upper word of D0 or D1.
// master_sin / master_sin_b: D0.l = the word at the table + (D0 AND 0xFFFE);
// master_sincos / master_sincos_b: the same in D0, and in D1 for the angle a
// quarter turn on. Tables: ROM 0x080000 (master_sin, master_sincos; also
// entered from master_cos, which falls into master_sin) and ROM 0x0B0000.
#include <iterator>

#include "cpu68k/qv_kit.h"

namespace {
constexpr uint32_t ATAN_TABLE = 0x033616;
}  // namespace

// From B: D<N> = 512 x D<N>.w as a long (the word moved up, the low word
// cleared, then an arithmetic shift right by 7). Three instructions, 6 bytes.
#define ATAN_DIVIDEND(B, P, N)                                                     \
    QV_ATL(B + 0, P##_0) SET_D(N, qv_swap(c, D(N))); /*~ swap dN */                \
    QV_ATL(B + 2, P##_2) SET_DW(N, qv_clr<uint16_t>(c)); /*~ clr.w dN */           \
    QV_ATL(B + 4, P##_4) SET_D(N, qv_asr<uint32_t>(c, D(N), 7)); /* asr.l #7,dN */
// From B: D<N> / D<M>.w (divs), D0.w = the table word at the quotient AND
// 0x3FE. Three instructions, 10 bytes.
#define ATAN_LOOKUP(B, P, N, M)                                                                               \
    QV_ATL(B + 0, P##_l0) qv_divs(rt, N, DW(M)); /* divs.w dM,dN */                                            \
    QV_ATL(B + 2, P##_l2) SET_DW(N, qv_and<uint16_t>(c, 0x03FE, DW(N))); /* andi.w #$3FE,dN */                 \
    QV_ATL(B + 6, P##_l6) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 0, D(N), true)))); \
    /* move.w 0(a0,dN.w),d0 */
// From B: the dividend in D<N>, a divisor D<M>.w of 0 made 1 (the whole
// register), the table word in D0. Nine instructions, 0x16 bytes.
#define ATAN_TABLE_WORD(B, P, N, M)                                                         \
    ATAN_DIVIDEND(B, P, N)                                                                  \
    QV_ATL(B + 6, P##_6) qv_tst<uint16_t>(c, DW(M)); /* tst.w dM */                         \
    QV_ATL(B + 8, P##_8) QV_BCCL(qv_cond(c, QV_CC_NE), B + 8, B + 12, P##_l0); /*~ bne.s divide */ \
    QV_ATL(B + 10, P##_10) SET_D(M, qv_moveq(c, 1)); /*~ moveq #1,dM */                     \
    ATAN_LOOKUP(B + 12, P, N, M)

uint32_t master_atan2(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x02A0B4)
    QV_AT(0x02A0B4) SET_A(0, ATAN_TABLE);                                                             /*~ lea $33616,a0 */
    QV_AT(0x02A0BA) qv_tst<uint16_t>(c, DW(0));                                                       /*~ tst.w d0 */
    QV_AT(0x02A0BC) QV_BCC(qv_cond(c, QV_CC_PL), 0x02A0BC, 0x02A13E);                                /*~ bpl.w $2A13E */
    // step: x < 0, y < 0: cases 1 (|y| > |x|, -T) and 2 (T - 0x4000)
    QV_AT(0x02A0C0) qv_tst<uint16_t>(c, DW(1));                                                       /*~ tst.w d1 */
    QV_AT(0x02A0C2) QV_BCC(qv_cond(c, QV_CC_PL), 0x02A0C2, 0x02A0FE);                                /*~ bpl.s $2A0FE */
    QV_AT(0x02A0C4) qv_cmp<uint16_t>(c, DW(0), DW(1));                                                /*~ cmp.w d0,d1 */
    QV_AT(0x02A0C6) QV_BCCL(qv_cond(c, QV_CC_PL), 0x02A0C6, 0x02A0E2, case2_0);                                /*~ bpl.s $2A0E2 */
    ATAN_TABLE_WORD(0x02A0C8, case1, 0, 1)
    QV_AT(0x02A0DE) SET_DW(0, qv_neg<uint16_t>(c, DW(0)));                                            // neg.w d0
    QV_AT(0x02A0E0) QV_RTS(0x02A0E0);                                                                // rts
    ATAN_TABLE_WORD(0x02A0E2, case2, 1, 0)
    QV_AT(0x02A0F8) SET_DW(0, qv_add<uint16_t>(c, 0xC000, DW(0)));                                    // addi.w #$C000,d0
    QV_AT(0x02A0FC) QV_RTS(0x02A0FC);                                                                // rts
    // step: x < 0, y >= 0 (y negated): cases 3 (T + 0x8000) and 4 (-T - 0x4000)
    QV_AT(0x02A0FE) SET_DW(1, qv_neg<uint16_t>(c, DW(1)));                                            // neg.w d1
    QV_AT(0x02A100) qv_cmp<uint16_t>(c, DW(0), DW(1));                                                /*~ cmp.w d0,d1 */
    QV_AT(0x02A102) QV_BCCL(qv_cond(c, QV_CC_PL), 0x02A102, 0x02A120, case4_0);                                /*~ bpl.s $2A120 */
    ATAN_TABLE_WORD(0x02A104, case3, 0, 1)
    QV_AT(0x02A11A) SET_DW(0, qv_add<uint16_t>(c, 0x8000, DW(0)));                                    // addi.w #$8000,d0
    QV_AT(0x02A11E) QV_RTS(0x02A11E);                                                                // rts
    ATAN_TABLE_WORD(0x02A120, case4, 1, 0)
    QV_AT(0x02A136) SET_DW(0, qv_neg<uint16_t>(c, DW(0)));                                            // neg.w d0
    QV_AT(0x02A138) SET_DW(0, qv_add<uint16_t>(c, 0xC000, DW(0)));                                    // addi.w #$C000,d0
    QV_AT(0x02A13C) QV_RTS(0x02A13C);                                                                // rts
    // step: x >= 0, y < 0 (x negated): cases 5 (T) and 6 (0x4000 - T)
    QV_AT(0x02A13E) qv_tst<uint16_t>(c, DW(1));                                                       /*~ tst.w d1 */
    QV_AT(0x02A140) QV_BCC(qv_cond(c, QV_CC_PL), 0x02A140, 0x02A17E);                                /*~ bpl.s $2A17E */
    QV_AT(0x02A142) SET_DW(0, qv_neg<uint16_t>(c, DW(0)));                                            // neg.w d0
    QV_AT(0x02A144) qv_cmp<uint16_t>(c, DW(0), DW(1));                                                /*~ cmp.w d0,d1 */
    QV_AT(0x02A146) QV_BCCL(qv_cond(c, QV_CC_PL), 0x02A146, 0x02A160, case6_0);                                /*~ bpl.s $2A160 */
    ATAN_TABLE_WORD(0x02A148, case5, 0, 1)
    QV_AT(0x02A15E) QV_RTS(0x02A15E);                                                                // rts
    ATAN_TABLE_WORD(0x02A160, case6, 1, 0)
    QV_AT(0x02A176) SET_DW(0, qv_neg<uint16_t>(c, DW(0)));                                            // neg.w d0
    QV_AT(0x02A178) SET_DW(0, qv_add<uint16_t>(c, 0x4000, DW(0)));                                    // addi.w #$4000,d0
    QV_AT(0x02A17C) QV_RTS(0x02A17C);                                                                // rts
    // step: x >= 0, y >= 0: cases 7 (T + 0x4000), 8 (0x8000 - T) and 9 ((0, 0))
    QV_AT(0x02A17E) qv_cmp<uint16_t>(c, DW(0), DW(1));                                                /*~ cmp.w d0,d1 */
    QV_AT(0x02A180) QV_BCCL(qv_cond(c, QV_CC_MI), 0x02A180, 0x02A19E, case7_0);                                /*~ bmi.s $2A19E */
    QV_AT(0x02A182) qv_tst<uint16_t>(c, DW(1));                                                       /*~ tst.w d1 */
    QV_AT(0x02A184) QV_BCC(qv_cond(c, QV_CC_EQ), 0x02A184, 0x02A19C);                                /*~ beq.s $2A19C */
    ATAN_DIVIDEND(0x02A186, case8, 0)
    ATAN_LOOKUP(0x02A18C, case8, 0, 1)
    QV_AT(0x02A196) SET_DW(0, qv_neg<uint16_t>(c, DW(0)));                                            // neg.w d0
    QV_AT(0x02A198) SET_DW(0, qv_add<uint16_t>(c, 0x8000, DW(0)));                                    // addi.w #$8000,d0
    QV_AT(0x02A19C) QV_RTS(0x02A19C);                                                                // rts
    ATAN_TABLE_WORD(0x02A19E, case7, 1, 0)
    QV_AT(0x02A1B4) SET_DW(0, qv_add<uint16_t>(c, 0x4000, DW(0)));                                    // addi.w #$4000,d0
    QV_AT(0x02A1B8) QV_RTS(0x02A1B8);                                                                // rts
    QV_END(master_atan2)
}

#undef ATAN_TABLE_WORD
#undef ATAN_LOOKUP
#undef ATAN_DIVIDEND

namespace {
// A sine table: its reader's entry and the table's base.
struct sine_desc {
    uint32_t entry;
    uint32_t table;
};
constexpr sine_desc sin_a{0x02A238, 0x080000};
constexpr sine_desc sin_b{0x02A292, 0x0B0000};
constexpr sine_desc sincos_a{0x02A24A, 0x080000};
constexpr sine_desc sincos_b{0x02A26C, 0x0B0000};
}  // namespace

// D0.l = the table's word at D0 AND 0xFFFE.
template <const sine_desc& S>
uint32_t master_sine_read(uint32_t pc) {
    constexpr uint32_t E = S.entry;
    QV_BEGIN(qvm_rt, E)
    QV_ATL(E, l0) SET_D(0, qv_and<uint32_t>(c, 0x0000FFFE, D(0)));                                     // andi.l #$FFFE,d0
    QV_ATL(E + 6, l6) SET_A(0, S.table);                                                               /*~ lea table,a0 */
    QV_ATL(E + 12, l12) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 0, D(0), false))));
                                                                                                       // move.w 0(a0,d0.l),d0
    QV_ATL(E + 16, l16) QV_RTS(E + 16);                                                                // rts
    QV_END((master_sine_read<S>))
}

// D0.l = the sine word and D1.l = the word a quarter turn on.
template <const sine_desc& S>
uint32_t master_sincos_read(uint32_t pc) {
    constexpr uint32_t E = S.entry;
    QV_BEGIN(qvm_rt, E)
    QV_ATL(E, l0) SET_DW(1, qv_move<uint16_t>(c, DW(0)));                                              // move.w d0,d1
    QV_ATL(E + 2, l2) SET_DW(1, qv_add<uint16_t>(c, 0x4000, DW(1)));                                   // addi.w #$4000,d1
    QV_ATL(E + 6, l6) SET_A(0, S.table);                                                               /*~ lea table,a0 */
    QV_ATL(E + 12, l12) SET_D(0, qv_and<uint32_t>(c, 0x0000FFFE, D(0)));                               // andi.l #$FFFE,d0
    QV_ATL(E + 18, l18) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 0, D(0), false))));
                                                                                                       // move.w 0(a0,d0.l),d0
    QV_ATL(E + 22, l22) SET_D(1, qv_and<uint32_t>(c, 0x0000FFFE, D(1)));                               // andi.l #$FFFE,d1
    QV_ATL(E + 28, l28) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 0, D(1), false))));
                                                                                                       // move.w 0(a0,d1.l),d1
    QV_ATL(E + 32, l32) QV_RTS(E + 32);                                                                // rts
    QV_END((master_sincos_read<S>))
}

namespace {
// The nine paths of the table word, for the case lists (B, the path's first
// instruction; 9 cases).
#define ATAN_TABLE_WORD_CASES(B) B, B + 2, B + 4, B + 6, B + 8, B + 10, B + 12, B + 14, B + 18
const uint32_t master_atan2_cases[] = {
    0x02A0B4, 0x02A0BA, 0x02A0BC,
    0x02A0C0, 0x02A0C2, 0x02A0C4, 0x02A0C6, ATAN_TABLE_WORD_CASES(0x02A0C8), 0x02A0DE, 0x02A0E0,
    ATAN_TABLE_WORD_CASES(0x02A0E2), 0x02A0F8, 0x02A0FC,
    0x02A0FE, 0x02A100, 0x02A102, ATAN_TABLE_WORD_CASES(0x02A104), 0x02A11A, 0x02A11E,
    ATAN_TABLE_WORD_CASES(0x02A120), 0x02A136, 0x02A138, 0x02A13C,
    0x02A13E, 0x02A140, 0x02A142, 0x02A144, 0x02A146, ATAN_TABLE_WORD_CASES(0x02A148), 0x02A15E,
    ATAN_TABLE_WORD_CASES(0x02A160), 0x02A176, 0x02A178, 0x02A17C,
    0x02A17E, 0x02A180, 0x02A182, 0x02A184, 0x02A186, 0x02A188, 0x02A18A, 0x02A18C, 0x02A18E, 0x02A192,
    0x02A196, 0x02A198, 0x02A19C,
    ATAN_TABLE_WORD_CASES(0x02A19E), 0x02A1B4, 0x02A1B8,
};
#undef ATAN_TABLE_WORD_CASES
#define SINE_READ_CASES(E) const uint32_t sine_read_cases_##E[] = {E, E + 6, E + 12, E + 16};
#define SINCOS_READ_CASES(E) \
    const uint32_t sincos_read_cases_##E[] = {E, E + 2, E + 6, E + 12, E + 18, E + 22, E + 28, E + 32};
SINE_READ_CASES(0x02A238)
SINE_READ_CASES(0x02A292)
SINCOS_READ_CASES(0x02A24A)
SINCOS_READ_CASES(0x02A26C)
#undef SINE_READ_CASES
#undef SINCOS_READ_CASES
}  // namespace

extern const qv_fn_desc master_atan_sine_fns[] = {
    {"master_atan2", 0x02A0B4, 0x02A1B8, 106, master_atan2, master_atan2_cases, std::size(master_atan2_cases)},
    {"master_sin", 0x02A238, 0x02A248, 4, master_sine_read<sin_a>, sine_read_cases_0x02A238,
     std::size(sine_read_cases_0x02A238)},
    {"master_sincos", 0x02A24A, 0x02A26A, 8, master_sincos_read<sincos_a>, sincos_read_cases_0x02A24A,
     std::size(sincos_read_cases_0x02A24A)},
    {"master_sincos_b", 0x02A26C, 0x02A28C, 8, master_sincos_read<sincos_b>, sincos_read_cases_0x02A26C,
     std::size(sincos_read_cases_0x02A26C)},
    {"master_sin_b", 0x02A292, 0x02A2A2, 4, master_sine_read<sin_b>, sine_read_cases_0x02A292,
     std::size(sine_read_cases_0x02A292)},
};
extern const uint32_t master_atan_sine_fns_n = std::size(master_atan_sine_fns);
