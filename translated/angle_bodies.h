// The angle routines that the master and the slave 68000 programs each hold
// a copy of, at their own addresses and over their own ROM tables: one body
// per routine over the copy's runtime and descriptor.
//
// m68k_atan2: D0.w = the angle of (D0.w, -D1.w), 65536 units a turn, 0 along
// -D1 and 0x4000 along +D0. By the signs of x and y and bit 15 of one word
// difference (N alone, so -32768 against 0 wraps), one of eight straight
// paths divides 512 x the smaller coordinate by the larger (divs: an
// overflow keeps the dividend; a divisor of 0 is made 1 first), takes the
// table word T at the quotient AND 0x3FE (arc tangents of k/256 for k = 0..256)
// and turns it into the angle of its octant; (0, 0) returns before any
// division with D0 as it was (0). A0 = the table; the path leaves the
// division's remainder in the upper word of D0 or D1. 106 instructions,
// eight of them returns.
// m68k_sincos: D0.l = the table word at D0 AND 0xFFFE (the sine), D1.l = the
// word a quarter turn on (the cosine), upper words 0; A0 = the table; N and Z
// from the cosine, X the carry of angle + 0x4000. 8 instructions.
#pragma once
#include <array>

#include "cpu68k/qv_kit.h"

struct m68k_angle_desc {
    uint32_t entry;
    uint32_t table;   // the ROM table the copy reads
};

// From B: D<N> = 512 x D<N>.w as a long (the word moved up, the low word
// cleared, then an arithmetic shift right by 7). Three instructions, 6 bytes.
#define M68K_ATAN_DIVIDEND(B, P, N)                                                     \
    QV_ATL(B + 0, P##_0) SET_D(N, qv_swap(c, D(N)));             /*~ swap dN */         \
    QV_ATL(B + 2, P##_2) SET_DW(N, qv_clr<uint16_t>(c));         /*~ clr.w dN */        \
    QV_ATL(B + 4, P##_4) SET_D(N, qv_asr<uint32_t>(c, D(N), 7)); /* asr.l #7,dN */
// From B: D<N> / D<M>.w (divs), D0.w = the table word at the quotient AND
// 0x3FE. Three instructions, 10 bytes.
#define M68K_ATAN_LOOKUP(B, P, N, M)                                                                            \
    QV_ATL(B + 0, P##_l0) qv_divs(rt, N, DW(M));                             /* divs.w dM,dN */                 \
    QV_ATL(B + 2, P##_l2) SET_DW(N, qv_and<uint16_t>(c, 0x03FE, DW(N)));     /* andi.w #$3FE,dN */              \
    QV_ATL(B + 6, P##_l6) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 0, D(N), true)))); \
                                                                             /* move.w 0(a0,dN.w),d0 */
// From B: the dividend in D<N>, a divisor D<M>.w of 0 made 1 (the whole
// register), the table word in D0. Nine instructions, 0x16 bytes.
#define M68K_ATAN_TABLE_WORD(B, P, N, M)                                                                 \
    M68K_ATAN_DIVIDEND(B, P, N)                                                                          \
    QV_ATL(B + 6, P##_6) qv_tst<uint16_t>(c, DW(M));                                     /*~ tst.w dM */ \
    QV_ATL(B + 8, P##_8) QV_BCCL(qv_cond(c, QV_CC_NE), B + 8, B + 12, P##_l0);      /*~ bne.s divide */  \
    QV_ATL(B + 10, P##_10) SET_D(M, qv_moveq(c, 1));                                 /*~ moveq #1,dM */  \
    M68K_ATAN_LOOKUP(B + 12, P, N, M)

template <qv_rt* R, const m68k_angle_desc& D>
uint32_t m68k_atan2(uint32_t pc) {
    constexpr uint32_t E = D.entry;
    QV_BEGIN(*R, E)
    QV_ATL(E + 0x00, a00) SET_A(0, D.table);                                                 /*~ lea <table>.l,a0 */
    QV_ATL(E + 0x06, a06) qv_tst<uint16_t>(c, DW(0));                                        /*~ tst.w d0 */
    QV_ATL(E + 0x08, a08) QV_BCCL(qv_cond(c, QV_CC_PL), E + 0x08, E + 0x8A, a8a);            /*~ bpl.w <x >= 0> */
    // step: x < 0, y < 0: y the larger (-T), x the larger (T - 0x4000)
    QV_ATL(E + 0x0C, a0c) qv_tst<uint16_t>(c, DW(1));                                        /*~ tst.w d1 */
    QV_ATL(E + 0x0E, a0e) QV_BCCL(qv_cond(c, QV_CC_PL), E + 0x0E, E + 0x4A, a4a);            /*~ bpl.s <y >= 0> */
    QV_ATL(E + 0x10, a10) qv_cmp<uint16_t>(c, DW(0), DW(1));                                 /*~ cmp.w d0,d1 */
    QV_ATL(E + 0x12, a12) QV_BCCL(qv_cond(c, QV_CC_PL), E + 0x12, E + 0x2E, o2_0);           /*~ bpl.s <x larger> */
    M68K_ATAN_TABLE_WORD(E + 0x14, o1, 0, 1)
    QV_ATL(E + 0x2A, a2a) SET_DW(0, qv_neg<uint16_t>(c, DW(0)));                             // neg.w d0
    QV_ATL(E + 0x2C, a2c) QV_RTS(E + 0x2C);                                                  // rts
    M68K_ATAN_TABLE_WORD(E + 0x2E, o2, 1, 0)
    QV_ATL(E + 0x44, a44) SET_DW(0, qv_add<uint16_t>(c, 0xC000, DW(0)));                     // addi.w #$C000,d0
    QV_ATL(E + 0x48, a48) QV_RTS(E + 0x48);                                                  // rts
    // step: x < 0, y >= 0 (y negated): y the larger (T + 0x8000), x the larger (0xC000 - T)
    QV_ATL(E + 0x4A, a4a) SET_DW(1, qv_neg<uint16_t>(c, DW(1)));                             // neg.w d1
    QV_ATL(E + 0x4C, a4c) qv_cmp<uint16_t>(c, DW(0), DW(1));                                 /*~ cmp.w d0,d1 */
    QV_ATL(E + 0x4E, a4e) QV_BCCL(qv_cond(c, QV_CC_PL), E + 0x4E, E + 0x6C, o4_0);           /*~ bpl.s <x larger> */
    M68K_ATAN_TABLE_WORD(E + 0x50, o3, 0, 1)
    QV_ATL(E + 0x66, a66) SET_DW(0, qv_add<uint16_t>(c, 0x8000, DW(0)));                     // addi.w #$8000,d0
    QV_ATL(E + 0x6A, a6a) QV_RTS(E + 0x6A);                                                  // rts
    M68K_ATAN_TABLE_WORD(E + 0x6C, o4, 1, 0)
    QV_ATL(E + 0x82, a82) SET_DW(0, qv_neg<uint16_t>(c, DW(0)));                             // neg.w d0
    QV_ATL(E + 0x84, a84) SET_DW(0, qv_add<uint16_t>(c, 0xC000, DW(0)));                     // addi.w #$C000,d0
    QV_ATL(E + 0x88, a88) QV_RTS(E + 0x88);                                                  // rts
    // step: x >= 0, y < 0 (x negated): y the larger (T), x the larger (0x4000 - T)
    QV_ATL(E + 0x8A, a8a) qv_tst<uint16_t>(c, DW(1));                                        /*~ tst.w d1 */
    QV_ATL(E + 0x8C, a8c) QV_BCCL(qv_cond(c, QV_CC_PL), E + 0x8C, E + 0xCA, aca);            /*~ bpl.s <y >= 0> */
    QV_ATL(E + 0x8E, a8e) SET_DW(0, qv_neg<uint16_t>(c, DW(0)));                             // neg.w d0
    QV_ATL(E + 0x90, a90) qv_cmp<uint16_t>(c, DW(0), DW(1));                                 /*~ cmp.w d0,d1 */
    QV_ATL(E + 0x92, a92) QV_BCCL(qv_cond(c, QV_CC_PL), E + 0x92, E + 0xAC, o6_0);           /*~ bpl.s <x larger> */
    M68K_ATAN_TABLE_WORD(E + 0x94, o5, 0, 1)
    QV_ATL(E + 0xAA, aaa) QV_RTS(E + 0xAA);                                                  // rts
    M68K_ATAN_TABLE_WORD(E + 0xAC, o6, 1, 0)
    QV_ATL(E + 0xC2, ac2) SET_DW(0, qv_neg<uint16_t>(c, DW(0)));                             // neg.w d0
    QV_ATL(E + 0xC4, ac4) SET_DW(0, qv_add<uint16_t>(c, 0x4000, DW(0)));                     // addi.w #$4000,d0
    QV_ATL(E + 0xC8, ac8) QV_RTS(E + 0xC8);                                                  // rts
    // step: x >= 0, y >= 0: y the larger (0x8000 - T; (0, 0) returns first), x the larger (T + 0x4000)
    QV_ATL(E + 0xCA, aca) qv_cmp<uint16_t>(c, DW(0), DW(1));                                 /*~ cmp.w d0,d1 */
    QV_ATL(E + 0xCC, acc) QV_BCCL(qv_cond(c, QV_CC_MI), E + 0xCC, E + 0xEA, o8_0);           /*~ bmi.s <x larger> */
    QV_ATL(E + 0xCE, ace) qv_tst<uint16_t>(c, DW(1));                                        /*~ tst.w d1 */
    QV_ATL(E + 0xD0, ad0) QV_BCCL(qv_cond(c, QV_CC_EQ), E + 0xD0, E + 0xE8, ae8);            /*~ beq.s <rts> */
    M68K_ATAN_DIVIDEND(E + 0xD2, o7, 0)
    M68K_ATAN_LOOKUP(E + 0xD8, o7, 0, 1)
    QV_ATL(E + 0xE2, ae2) SET_DW(0, qv_neg<uint16_t>(c, DW(0)));                             // neg.w d0
    QV_ATL(E + 0xE4, ae4) SET_DW(0, qv_add<uint16_t>(c, 0x8000, DW(0)));                     // addi.w #$8000,d0
    QV_ATL(E + 0xE8, ae8) QV_RTS(E + 0xE8);                                                  // rts
    M68K_ATAN_TABLE_WORD(E + 0xEA, o8, 1, 0)
    QV_ATL(E + 0x100, b00) SET_DW(0, qv_add<uint16_t>(c, 0x4000, DW(0)));                    // addi.w #$4000,d0
    QV_ATL(E + 0x104, b04) QV_RTS(E + 0x104);                                                // rts
    QV_END((m68k_atan2<R, D>))
}

#undef M68K_ATAN_TABLE_WORD
#undef M68K_ATAN_LOOKUP
#undef M68K_ATAN_DIVIDEND

// The 106 instruction addresses of the arc tangent at entry E.
constexpr std::array<uint32_t, 106> m68k_atan2_cases(uint32_t E) {
    std::array<uint32_t, 106> a{};
    size_t i = 0;
    auto at = [&](uint32_t o) { a[i++] = E + o; };
    auto table_word = [&](uint32_t o) {
        for (uint32_t d : {0u, 2u, 4u, 6u, 8u, 10u, 12u, 14u, 18u}) at(o + d);
    };
    for (uint32_t o : {0x00u, 0x06u, 0x08u, 0x0Cu, 0x0Eu, 0x10u, 0x12u}) at(o);
    table_word(0x14);
    at(0x2A), at(0x2C);
    table_word(0x2E);
    at(0x44), at(0x48);
    at(0x4A), at(0x4C), at(0x4E);
    table_word(0x50);
    at(0x66), at(0x6A);
    table_word(0x6C);
    at(0x82), at(0x84), at(0x88);
    for (uint32_t o : {0x8Au, 0x8Cu, 0x8Eu, 0x90u, 0x92u}) at(o);
    table_word(0x94);
    at(0xAA);
    table_word(0xAC);
    at(0xC2), at(0xC4), at(0xC8);
    for (uint32_t o : {0xCAu, 0xCCu, 0xCEu, 0xD0u, 0xD2u, 0xD4u, 0xD6u, 0xD8u, 0xDAu, 0xDEu, 0xE2u, 0xE4u, 0xE8u})
        at(o);
    table_word(0xEA);
    at(0x100), at(0x104);
    return a;
}

template <qv_rt* R, const m68k_angle_desc& S>
uint32_t m68k_sincos(uint32_t pc) {
    constexpr uint32_t E = S.entry;
    QV_BEGIN(*R, E)
    QV_ATL(E, l0) SET_DW(1, qv_move<uint16_t>(c, DW(0)));                                    // move.w d0,d1
    QV_ATL(E + 2, l2) SET_DW(1, qv_add<uint16_t>(c, 0x4000, DW(1)));                         // addi.w #$4000,d1
    QV_ATL(E + 6, l6) SET_A(0, S.table);                                                     /*~ lea <table>.l,a0 */
    QV_ATL(E + 12, l12) SET_D(0, qv_and<uint32_t>(c, 0x0000FFFE, D(0)));                     // andi.l #$FFFE,d0
    QV_ATL(E + 18, l18) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 0, D(0), false))));
                                                                                             // move.w 0(a0,d0.l),d0
    QV_ATL(E + 22, l22) SET_D(1, qv_and<uint32_t>(c, 0x0000FFFE, D(1)));                     // andi.l #$FFFE,d1
    QV_ATL(E + 28, l28) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 0, D(1), false))));
                                                                                             // move.w 0(a0,d1.l),d1
    QV_ATL(E + 32, l32) QV_RTS(E + 32);                                                      // rts
    QV_END((m68k_sincos<R, S>))
}

// The 8 instruction addresses of the sine/cosine reader at entry E.
constexpr std::array<uint32_t, 8> m68k_sincos_cases(uint32_t E) {
    return {E, E + 2, E + 6, E + 12, E + 18, E + 22, E + 28, E + 32};
}
