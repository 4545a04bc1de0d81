// 68000 data operations for lifted code: every helper gives the 68000's
// result and condition flags. Flags live in the register file as one byte
// each (0 or 1): c.r[QV_X], c.r[QV_N], c.r[QV_Z], c.r[QV_V], c.r[QV_C].
//
// Conventions
// - Operand-sized helpers are templates on T = uint8_t, uint16_t or uint32_t
//   (byte, word, long). They take and return the operand value; writing the
//   result into a data register (sized, via qv_set_d<T>) or memory is the
//   caller's job unless a helper says otherwise.
// - Two-operand helpers take (src, dst) in 68000 order: qv_sub(c, s, d) is
//   d - s, qv_cmp(c, s, d) gives the flags of d - s.
// - X is left alone wherever the 68000 leaves it alone.
// - Helpers that need memory, notices or the SR take qv_rt& (the register file
//   is *rt.cpu). Memory helpers also come in a "_bus" form that takes any bus
//   object with read(addr, size) / write(addr, size, value), used by the
//   qv_rt forms (through qv_rt_bus) and by tests.
// - Nothing here raises a 68000 exception: divide by zero and CHK are reported
//   to the runtime and execution goes on.
//
// Choices where the 68000 leaves flags undefined (documented per helper):
// - DIVU/DIVS overflow: N = 1, Z = 0, V = 1, C = 0, register unchanged
//   (see qv_divu).
// - ABCD/SBCD/NBCD: N = bit 7 of the result; V = overflow of the decimal
//   correction step (see qv_abcd), as the chip computes it.
// - CHK: Z = (register == 0), V = C = 0 in every case; N changes only when the
//   check fails.
#pragma once
#include <bit>
#include <cstdint>
#include <type_traits>
#include "cpu68k/qv.h"
#include "cpu68k/qv_regs.h"

// ---- basics ------------------------------------------------------------------

template <qv_size T> constexpr int qv_bits = 8 * int(sizeof(T));
// A type wide enough to hold a T result plus its carry bit.
template <qv_size T> using qv_wide = std::conditional_t<(sizeof(T) < 4), uint32_t, uint64_t>;
template <qv_size T> using qv_signed = std::make_signed_t<T>;

template <qv_size T> constexpr uint8_t qv_sign(T v) { return uint8_t((v >> (qv_bits<T> - 1)) & 1); }

constexpr void qv_set_nzvc(qv_cpu& c, uint8_t n, uint8_t z, uint8_t v, uint8_t cy) {
    c.r[QV_N] = n;
    c.r[QV_Z] = z;
    c.r[QV_V] = v;
    c.r[QV_C] = cy;
}
// N and Z from a result, V = C = 0 (moves, logic, multiply, ...).
template <qv_size T> constexpr T qv_logic_flags(qv_cpu& c, T r) {
    qv_set_nzvc(c, qv_sign(r), r == 0, 0, 0);
    return r;
}

// ---- moves and tests -----------------------------------------------------------

template <qv_size T> constexpr T qv_move(qv_cpu& c, T v) { return qv_logic_flags(c, v); }
template <qv_size T> constexpr void qv_tst(qv_cpu& c, T v) { qv_logic_flags(c, v); }
template <qv_size T> constexpr T qv_clr(qv_cpu& c) {
    qv_set_nzvc(c, 0, 1, 0, 0);
    return 0;
}
// moveq: the byte sign-extended to a long, with move's flags.
constexpr uint32_t qv_moveq(qv_cpu& c, int8_t v) { return qv_move<uint32_t>(c, uint32_t(int32_t(v))); }

// ---- add, subtract, compare, negate --------------------------------------------

// dst + src + xin, all flags (X = C). Z is set from the result, or only cleared
// by a non-zero result when z_sticky (addx).
template <qv_size T, bool z_sticky>
constexpr T qv_add_core(qv_cpu& c, T s, T d, uint32_t xin) {
    using W = qv_wide<T>;
    W w = W(s) + W(d) + W(xin);
    T r = T(w);
    uint8_t cy = uint8_t((w >> qv_bits<T>) & 1);
    c.r[QV_X] = cy;
    c.r[QV_N] = qv_sign(r);
    if constexpr (z_sticky)
        c.r[QV_Z] = uint8_t(c.r[QV_Z] & (r == 0));
    else
        c.r[QV_Z] = r == 0;
    c.r[QV_V] = qv_sign(T((s ^ r) & (d ^ r)));
    c.r[QV_C] = cy;
    return r;
}
// dst - src - xin; X = C unless keep_x (cmp). Z as in qv_add_core.
template <qv_size T, bool z_sticky, bool keep_x>
constexpr T qv_sub_core(qv_cpu& c, T s, T d, uint32_t xin) {
    using W = qv_wide<T>;
    W w = W(d) - W(s) - W(xin);   // wraps: bit `bits` is set exactly on a borrow
    T r = T(w);
    uint8_t cy = uint8_t((w >> qv_bits<T>) & 1);
    if constexpr (!keep_x) c.r[QV_X] = cy;
    c.r[QV_N] = qv_sign(r);
    if constexpr (z_sticky)
        c.r[QV_Z] = uint8_t(c.r[QV_Z] & (r == 0));
    else
        c.r[QV_Z] = r == 0;
    c.r[QV_V] = qv_sign(T((s ^ d) & (r ^ d)));
    c.r[QV_C] = cy;
    return r;
}

template <qv_size T> constexpr T qv_add(qv_cpu& c, T s, T d) { return qv_add_core<T, false>(c, s, d, 0); }
template <qv_size T> constexpr T qv_sub(qv_cpu& c, T s, T d) { return qv_sub_core<T, false, false>(c, s, d, 0); }
// addx/subx: with X in; Z is cleared by a non-zero result and otherwise kept.
template <qv_size T> constexpr T qv_addx(qv_cpu& c, T s, T d) { return qv_add_core<T, true>(c, s, d, c.r[QV_X]); }
template <qv_size T> constexpr T qv_subx(qv_cpu& c, T s, T d) {
    return qv_sub_core<T, true, false>(c, s, d, c.r[QV_X]);
}
// Flags of dst - src; X untouched.
template <qv_size T> constexpr void qv_cmp(qv_cpu& c, T s, T d) { qv_sub_core<T, false, true>(c, s, d, 0); }
// cmpa: long compare of an address register's value with src (a word source
// is sign-extended by the caller).
constexpr void qv_cmpa(qv_cpu& c, uint32_t src, uint32_t an_value) { qv_cmp<uint32_t>(c, src, an_value); }
template <qv_size T> constexpr T qv_neg(qv_cpu& c, T d) { return qv_sub_core<T, false, false>(c, d, 0, 0); }
template <qv_size T> constexpr T qv_negx(qv_cpu& c, T d) { return qv_sub_core<T, true, false>(c, d, 0, c.r[QV_X]); }
// adda/suba/addq/subq to an address register change no flags: plain
// arithmetic on the register value (word sources sign-extended by the caller).

// ---- logic ---------------------------------------------------------------------

template <qv_size T> constexpr T qv_and(qv_cpu& c, T s, T d) { return qv_logic_flags<T>(c, T(s & d)); }
template <qv_size T> constexpr T qv_or(qv_cpu& c, T s, T d) { return qv_logic_flags<T>(c, T(s | d)); }
template <qv_size T> constexpr T qv_eor(qv_cpu& c, T s, T d) { return qv_logic_flags<T>(c, T(s ^ d)); }
template <qv_size T> constexpr T qv_not(qv_cpu& c, T d) { return qv_logic_flags<T>(c, T(~d)); }

// ---- ext, swap -----------------------------------------------------------------

// ext.w: the low byte of d sign-extended to a word. Returns the word; the
// caller writes it into the low word of Dn (qv_set_d<uint16_t>).
constexpr uint16_t qv_ext_w(qv_cpu& c, uint32_t d) { return qv_logic_flags<uint16_t>(c, uint16_t(int16_t(int8_t(d)))); }
// ext.l: the low word of d sign-extended to a long (the whole Dn).
constexpr uint32_t qv_ext_l(qv_cpu& c, uint32_t d) { return qv_logic_flags<uint32_t>(c, uint32_t(int32_t(int16_t(d)))); }
// extb.l (later family members): the low byte sign-extended to a long.
constexpr uint32_t qv_extb_l(qv_cpu& c, uint32_t d) { return qv_logic_flags<uint32_t>(c, uint32_t(int32_t(int8_t(d)))); }
// swap: halves exchanged; N and Z from the 32-bit result.
constexpr uint32_t qv_swap(qv_cpu& c, uint32_t v) { return qv_logic_flags<uint32_t>(c, std::rotl(v, 16)); }

// ---- shifts and rotates ----------------------------------------------------------
// cnt is 0-63 (a register count is taken mod 64 by the caller; immediate
// counts are 1-8; memory shifts are the word form with count 1). N and Z come
// from the result; V = 0 except for asl. Count 0 leaves X and gives C = 0
// (roxl/roxr: C = X).

// lsl: C = X = the last bit shifted out (0 once the count exceeds the width).
template <qv_size T> constexpr T qv_lsl(qv_cpu& c, T v, uint32_t cnt) {
    uint32_t k = cnt < uint32_t(qv_bits<T>) + 1 ? cnt : uint32_t(qv_bits<T>) + 1;
    uint64_t x = uint64_t(v) << k;   // k <= 33: bit `bits` of x is the last bit out
    T r = T(x);
    uint8_t cy = uint8_t((x >> qv_bits<T>) & 1);
    if (cnt) c.r[QV_X] = cy;
    qv_set_nzvc(c, qv_sign(r), r == 0, 0, cy);
    return r;
}
template <qv_size T> constexpr T qv_lsr(qv_cpu& c, T v, uint32_t cnt) {
    uint32_t k = cnt < uint32_t(qv_bits<T>) + 1 ? cnt : uint32_t(qv_bits<T>) + 1;
    T r = T(uint64_t(v) >> k);
    uint8_t cy = uint8_t(((uint64_t(v) << 1) >> k) & 1);   // bit k-1 of v; 0 for k = 0
    if (cnt) c.r[QV_X] = cy;
    qv_set_nzvc(c, qv_sign(r), r == 0, 0, cy);
    return r;
}
// asr: fills with the sign; counts >= the width give all sign bits and C = X = sign.
template <qv_size T> constexpr T qv_asr(qv_cpu& c, T v, uint32_t cnt) {
    uint32_t k = cnt < uint32_t(qv_bits<T>) + 1 ? cnt : uint32_t(qv_bits<T>) + 1;
    int64_t sv = qv_signed<T>(v);
    T r = T(sv >> k);
    uint8_t cy = uint8_t(((sv * 2) >> k) & 1);   // bit k-1 of the sign-extended value
    if (cnt) c.r[QV_X] = cy;
    qv_set_nzvc(c, qv_sign(r), r == 0, 0, cy);
    return r;
}
// asl: as lsl, and V = 1 when the sign bit changes at any time during the
// shift (the top cnt+1 bits are not all equal; for cnt >= width: v != 0).
template <qv_size T> constexpr T qv_asl(qv_cpu& c, T v, uint32_t cnt) {
    uint32_t k = cnt < uint32_t(qv_bits<T>) + 1 ? cnt : uint32_t(qv_bits<T>) + 1;
    uint64_t x = uint64_t(v) << k;
    T r = T(x);
    uint8_t cy = uint8_t((x >> qv_bits<T>) & 1);
    // Shifting the result back arithmetically restores v exactly when no
    // sign change happened.
    uint8_t ov = (int64_t(qv_signed<T>(r)) >> k) != int64_t(qv_signed<T>(v));
    if (cnt) c.r[QV_X] = cy;
    qv_set_nzvc(c, qv_sign(r), r == 0, ov, cy);
    return r;
}
// rol/ror: rotate modulo the width; C = the last bit rotated round (bit 0 /
// the sign bit of the result), 0 for count 0. X untouched.
template <qv_size T> constexpr T qv_rol(qv_cpu& c, T v, uint32_t cnt) {
    T r = std::rotl(v, int(cnt & (qv_bits<T> - 1)));
    qv_set_nzvc(c, qv_sign(r), r == 0, 0, uint8_t(r & 1 & (cnt != 0)));
    return r;
}
template <qv_size T> constexpr T qv_ror(qv_cpu& c, T v, uint32_t cnt) {
    T r = std::rotr(v, int(cnt & (qv_bits<T> - 1)));
    qv_set_nzvc(c, qv_sign(r), r == 0, 0, uint8_t(qv_sign(r) & (cnt != 0)));
    return r;
}
// roxl/roxr: rotate the (width+1)-bit value X:v, modulo width+1; C = X = the
// new X (count 0, or a multiple of width+1: C = X, X kept).
template <qv_size T> constexpr T qv_roxl(qv_cpu& c, T v, uint32_t cnt) {
    constexpr uint32_t w = qv_bits<T> + 1;
    constexpr uint64_t mask = (uint64_t(1) << w) - 1;
    uint32_t k = cnt % w;
    uint64_t x = uint64_t(v) | uint64_t(c.r[QV_X] & 1) << qv_bits<T>;
    uint64_t y = ((x << k) | (x >> (w - k))) & mask;
    T r = T(y);
    uint8_t nx = uint8_t(y >> qv_bits<T>);
    c.r[QV_X] = nx;
    qv_set_nzvc(c, qv_sign(r), r == 0, 0, nx);
    return r;
}
template <qv_size T> constexpr T qv_roxr(qv_cpu& c, T v, uint32_t cnt) {
    constexpr uint32_t w = qv_bits<T> + 1;
    constexpr uint64_t mask = (uint64_t(1) << w) - 1;
    uint32_t k = cnt % w;
    uint64_t x = uint64_t(v) | uint64_t(c.r[QV_X] & 1) << qv_bits<T>;
    uint64_t y = ((x >> k) | (x << (w - k))) & mask;
    T r = T(y);
    uint8_t nx = uint8_t(y >> qv_bits<T>);
    c.r[QV_X] = nx;
    qv_set_nzvc(c, qv_sign(r), r == 0, 0, nx);
    return r;
}

// ---- single bits -------------------------------------------------------------------
// Register forms use T = uint32_t (bit number mod 32), memory forms T = uint8_t
// (bit number mod 8). Z = the old bit inverted; no other flag changes. The
// changing forms return the new value.

template <qv_size T> constexpr void qv_btst(qv_cpu& c, T v, uint32_t bit) {
    c.r[QV_Z] = uint8_t(((v >> (bit & (qv_bits<T> - 1))) & 1) ^ 1);
}
template <qv_size T> constexpr T qv_bchg(qv_cpu& c, T v, uint32_t bit) {
    qv_btst<T>(c, v, bit);
    return T(v ^ (T(1) << (bit & (qv_bits<T> - 1))));
}
template <qv_size T> constexpr T qv_bclr(qv_cpu& c, T v, uint32_t bit) {
    qv_btst<T>(c, v, bit);
    return T(v & ~(T(1) << (bit & (qv_bits<T> - 1))));
}
template <qv_size T> constexpr T qv_bset(qv_cpu& c, T v, uint32_t bit) {
    qv_btst<T>(c, v, bit);
    return T(v | (T(1) << (bit & (qv_bits<T> - 1))));
}

// ---- multiply and divide -------------------------------------------------------------

// 16 x 16 -> 32; N and Z from the long result, V = C = 0, X untouched.
constexpr uint32_t qv_mulu(qv_cpu& c, uint16_t s, uint16_t d) { return qv_logic_flags<uint32_t>(c, uint32_t(s) * d); }
constexpr uint32_t qv_muls(qv_cpu& c, uint16_t s, uint16_t d) {
    return qv_logic_flags<uint32_t>(c, uint32_t(int32_t(int16_t(s)) * int16_t(d)));
}

// Division of data register dreg (32 bits) by a 16-bit source: quotient in
// the low word, remainder (with the dividend's sign for divs) in the high
// word; N from bit 15 of the quotient, Z = (quotient == 0), V = C = 0.
// Overflow (the quotient does not fit 16 bits, including divs 0x80000000 / -1):
// the register is unchanged, V = 1, C = 0, N = 1, Z = 0. That is what the
// 68000 shows for every divu overflow and for the divs overflows it detects
// before dividing; for the divs overflows it finds only at the end the chip's
// N and Z depend on its partial quotient, and this uses the same N = 1, Z = 0.
// Zero divisor: no exception; the runtime's notice (divu once, divs twice),
// then the register becomes 0 with Z = 1, N = V = C = 0. X is never changed.
inline void qv_div_overflow(qv_cpu& c) { qv_set_nzvc(c, 1, 0, 1, 0); }
inline void qv_div_by_zero(qv_cpu& c, int dreg) {
    qv_set_d<uint32_t>(c, dreg, 0);
    qv_set_nzvc(c, 0, 1, 0, 0);
}
inline void qv_divu(qv_rt& rt, int dreg, uint16_t src) {
    qv_cpu& c = *rt.cpu;
    if (src == 0) [[unlikely]] {
        qv_div_zero(rt, "unsigned divide by zero");
        qv_div_by_zero(c, dreg);
        return;
    }
    uint32_t d = qv_d(c, dreg);
    uint32_t q = d / src, rem = d % src;
    if (q > 0xFFFF) [[unlikely]] {
        qv_div_overflow(c);
        return;
    }
    qv_set_d<uint32_t>(c, dreg, rem << 16 | q);
    qv_set_nzvc(c, uint8_t(q >> 15), q == 0, 0, 0);
}
inline void qv_divs(qv_rt& rt, int dreg, uint16_t src) {
    qv_cpu& c = *rt.cpu;
    if (src == 0) [[unlikely]] {
        qv_div_zero(rt, "signed divide by zero");
        qv_div_zero(rt, "signed divide by zero");
        qv_div_by_zero(c, dreg);
        return;
    }
    int32_t d = int32_t(qv_d(c, dreg));
    int32_t s = int16_t(src);
    if (d == INT32_MIN && s == -1) [[unlikely]] {   // quotient 2^31; also a host trap
        qv_div_overflow(c);
        return;
    }
    int32_t q = d / s, rem = d % s;
    if (q < -32768 || q > 32767) [[unlikely]] {
        qv_div_overflow(c);
        return;
    }
    qv_set_d<uint32_t>(c, dreg, uint32_t(rem) << 16 | (uint32_t(q) & 0xFFFF));
    qv_set_nzvc(c, uint8_t((uint32_t(q) >> 15) & 1), q == 0, 0, 0);
}

// ---- BCD (bytes) --------------------------------------------------------------------
// The 68000 adds or subtracts in binary, then applies a decimal correction:
// 6 when the low digits carried/borrowed or (addition) exceed 9, plus 0x60
// when the whole binary sum exceeds 0x99 (addition) or borrowed (subtraction).
// C = X = carry/borrow out of the corrected result (the decimal carry for BCD
// operands). Z is cleared by a non-zero result and otherwise kept.
// Undefined flags, as the chip computes them: N = bit 7 of the result;
// V = signed overflow of the correction step (abcd: bit 7 went 0 -> 1;
// sbcd/nbcd: bit 7 went 1 -> 0). For valid BCD operands these rules give the
// documented result and carry.
constexpr uint8_t qv_bcd_flags(qv_cpu& c, int r, int bin, bool borrow_or_carry, bool add) {
    uint8_t r8 = uint8_t(r), b8 = uint8_t(bin);
    c.r[QV_X] = c.r[QV_C] = borrow_or_carry;
    c.r[QV_N] = uint8_t(r8 >> 7);
    c.r[QV_Z] = uint8_t(c.r[QV_Z] & (r8 == 0));
    c.r[QV_V] = add ? uint8_t((~b8 & r8) >> 7) : uint8_t((b8 & ~r8 & 0x80) >> 7);
    return r8;
}
constexpr uint8_t qv_abcd(qv_cpu& c, uint8_t s, uint8_t d) {
    int x = c.r[QV_X] & 1;
    int bin = d + s + x;
    int corr = ((d & 15) + (s & 15) + x > 9 ? 6 : 0) + (bin > 0x99 ? 0x60 : 0);
    int r = bin + corr;
    return qv_bcd_flags(c, r, bin, r > 0xFF, true);
}
constexpr uint8_t qv_sbcd(qv_cpu& c, uint8_t s, uint8_t d) {
    int x = c.r[QV_X] & 1;
    int bin = d - s - x;
    int corr = ((d & 15) - (s & 15) - x < 0 ? 6 : 0) + (bin < 0 ? 0x60 : 0);
    int r = bin - corr;
    return qv_bcd_flags(c, r, bin, r < 0, false);
}
constexpr uint8_t qv_nbcd(qv_cpu& c, uint8_t d) { return qv_sbcd(c, d, 0); }

// ---- conditions ------------------------------------------------------------------------

enum qv_cc {
    QV_CC_T = 0, QV_CC_F, QV_CC_HI, QV_CC_LS, QV_CC_CC, QV_CC_CS, QV_CC_NE, QV_CC_EQ,
    QV_CC_VC, QV_CC_VS, QV_CC_PL, QV_CC_MI, QV_CC_GE, QV_CC_LT, QV_CC_GT, QV_CC_LE
};
// cc is the 4-bit condition field. With a constant cc this folds to the
// flag test it names.
constexpr bool qv_cond(const qv_cpu& c, int cc) {
    const uint8_t n = c.r[QV_N], z = c.r[QV_Z], v = c.r[QV_V], cy = c.r[QV_C];
    switch (cc & 15) {
    case QV_CC_T: return true;
    case QV_CC_F: return false;
    case QV_CC_HI: return !(cy | z);
    case QV_CC_LS: return cy | z;
    case QV_CC_CC: return !cy;
    case QV_CC_CS: return cy;
    case QV_CC_NE: return !z;
    case QV_CC_EQ: return z;
    case QV_CC_VC: return !v;
    case QV_CC_VS: return v;
    case QV_CC_PL: return !n;
    case QV_CC_MI: return n;
    case QV_CC_GE: return n == v;
    case QV_CC_LT: return n != v;
    case QV_CC_GT: return !z && n == v;
    default: return z || n != v;   // QV_CC_LE
    }
}
// scc: 0xFF when the condition holds, else 0x00 (no flags change).
constexpr uint8_t qv_scc(const qv_cpu& c, int cc) { return uint8_t(-int(qv_cond(c, cc))); }
// dbcc: condition true -> false (fall through, Dn untouched). Otherwise the low
// word of Dn is decremented and written back; true (branch) unless it is now -1.
inline bool qv_dbcc(qv_cpu& c, int cc, int dreg) {
    if (qv_cond(c, cc)) return false;
    uint16_t w = uint16_t(qv_d<uint16_t>(c, dreg) - 1);
    qv_set_d<uint16_t>(c, dreg, w);
    return w != 0xFFFF;
}

// ---- CCR, SR, USP, control registers ------------------------------------------------------

// CCR byte: X N Z V C in bits 4..0.
constexpr uint8_t qv_ccr_get(const qv_cpu& c) {
    return uint8_t((c.r[QV_X] & 1) << 4 | (c.r[QV_N] & 1) << 3 | (c.r[QV_Z] & 1) << 2 | (c.r[QV_V] & 1) << 1 |
                   (c.r[QV_C] & 1));
}
constexpr void qv_ccr_set(qv_cpu& c, uint32_t v) {
    c.r[QV_X] = (v >> 4) & 1;
    c.r[QV_N] = (v >> 3) & 1;
    c.r[QV_Z] = (v >> 2) & 1;
    c.r[QV_V] = (v >> 1) & 1;
    c.r[QV_C] = v & 1;
}
// move to CCR uses the low byte of its word source; move from CCR (later
// family members) gives the CCR byte as a word.
constexpr void qv_move_to_ccr(qv_cpu& c, uint32_t v) { qv_ccr_set(c, v); }
constexpr void qv_andi_ccr(qv_cpu& c, uint32_t v) { qv_ccr_set(c, qv_ccr_get(c) & v); }
constexpr void qv_ori_ccr(qv_cpu& c, uint32_t v) { qv_ccr_set(c, qv_ccr_get(c) | v); }
constexpr void qv_eori_ccr(qv_cpu& c, uint32_t v) { qv_ccr_set(c, qv_ccr_get(c) ^ v); }

// SR (T bit 15, S bit 13, mask bits 10-8, CCR bits 4-0) through the runtime.
// These only change the register-file bytes; a lowered mask lets pending
// interrupts in at the runtime's next check, not here.
inline uint16_t qv_move_from_sr(qv_rt& rt) { return qv_sr_get(rt); }
inline void qv_move_to_sr(qv_rt& rt, uint16_t v) { qv_sr_set(rt, v); }
inline void qv_andi_sr(qv_rt& rt, uint16_t v) { qv_sr_set(rt, uint16_t(qv_sr_get(rt) & v)); }
inline void qv_ori_sr(qv_rt& rt, uint16_t v) { qv_sr_set(rt, uint16_t(qv_sr_get(rt) | v)); }
inline void qv_eori_sr(qv_rt& rt, uint16_t v) { qv_sr_set(rt, uint16_t(qv_sr_get(rt) ^ v)); }

// The user stack pointer is a register-file long (the program runs with A7
// as its only stack pointer; USP is just kept).
inline void qv_move_to_usp(qv_cpu& c, uint32_t v) { qv_setreg32(c, QV_USP, v); }
inline uint32_t qv_move_from_usp(const qv_cpu& c) { return qv_reg32(c, QV_USP); }

// movec control registers: 0x000 SFC -> QV_CR1, 0x001 DFC -> QV_CR2,
// 0x800 USP -> QV_USP, 0x801 VBR -> QV_VBR, each kept as a whole long.
// Any other number reads 0 and ignores writes.
constexpr int qv_movec_off(uint32_t creg) {
    switch (creg & 0xFFF) {
    case 0x000: return QV_CR1;
    case 0x001: return QV_CR2;
    case 0x800: return QV_USP;
    case 0x801: return QV_VBR;
    default: return -1;
    }
}
inline void qv_movec_to(qv_cpu& c, uint32_t creg, uint32_t v) {
    int off = qv_movec_off(creg);
    if (off >= 0) qv_setreg32(c, off, v);
}
inline uint32_t qv_movec_from(const qv_cpu& c, uint32_t creg) {
    int off = qv_movec_off(creg);
    return off >= 0 ? qv_reg32(c, off) : 0;
}

// ---- effective addresses ---------------------------------------------------------------------
// 32-bit sums; qv_read/qv_write mask them to 24 bits.

constexpr uint32_t qv_ea_disp(uint32_t base, int16_t disp) { return base + uint32_t(int32_t(disp)); }
// d8(An,Xi.W) / d8(An,Xi.L) (and d8(PC,Xi)): a word index is sign-extended.
constexpr uint32_t qv_ea_idx(uint32_t base, int8_t disp, uint32_t index, bool word_index) {
    return base + uint32_t(int32_t(disp)) + (word_index ? uint32_t(int32_t(int16_t(index))) : index);
}

// ---- memory operations ----------------------------------------------------------------------
// A bus has uint32_t read(uint32_t addr, int size) and
// void write(uint32_t addr, int size, uint32_t value); qv_rt_bus is the runtime's.
struct qv_rt_bus {
    qv_rt& rt;
    uint32_t read(uint32_t addr, int size) const { return qv_read(rt, addr, size); }
    void write(uint32_t addr, int size, uint32_t value) const { qv_write(rt, addr, size, value); }
};

// Register n of the movem order: 0-7 = D0-D7, 8-15 = A0-A7.
inline uint32_t qv_reg_n(const qv_cpu& c, int n) { return qv_reg32(c, QV_D0 + 4 * n); }
inline void qv_set_reg_n(qv_cpu& c, int n, uint32_t v) { qv_setreg32(c, QV_D0 + 4 * n, v); }
static_assert(QV_A0 == QV_D0 + 32, "movem order needs A0 right after D7");

template <class T>
concept qv_wl = std::is_same_v<T, uint16_t> || std::is_same_v<T, uint32_t>;

// movem regs,<ea> (control modes): mask bit i = register i (D0..D7, A0..A7),
// stored upwards from addr in that order; T = uint16_t stores low words.
// Returns the address after the last register. No flags change.
template <qv_wl T, class Bus>
inline uint32_t qv_movem_store_bus(const qv_cpu& c, Bus& bus, uint16_t mask, uint32_t addr) {
    for (int i = 0; i < 16; i++) {
        if (mask & (1u << i)) {
            bus.write(addr, int(sizeof(T)), T(qv_reg_n(c, i)));
            addr += sizeof(T);
        }
    }
    return addr;
}
// movem regs,-(An): mask bit 0 = A7 ... bit 15 = D0; stores from A7 down to D0
// at descending addresses starting below an_value. Returns the new An, which
// the caller writes back (so An itself, when listed, is stored with its value
// before the instruction, as the 68000 does).
template <qv_wl T, class Bus>
inline uint32_t qv_movem_store_predec_bus(const qv_cpu& c, Bus& bus, uint16_t mask, uint32_t an_value) {
    uint32_t addr = an_value;
    for (int i = 0; i < 16; i++) {
        if (mask & (1u << i)) {
            addr -= sizeof(T);
            bus.write(addr, int(sizeof(T)), T(qv_reg_n(c, 15 - i)));
        }
    }
    return addr;
}
// movem <ea>,regs and (An)+,regs: mask bit i = register i, loaded upwards
// from addr; words are sign-extended into the whole register (data registers
// too). Returns the address after the last register: for the (An)+ form the
// caller writes it to An afterwards, so a listed An ends with that address.
template <qv_wl T, class Bus>
inline uint32_t qv_movem_load_bus(qv_cpu& c, Bus& bus, uint16_t mask, uint32_t addr) {
    for (int i = 0; i < 16; i++) {
        if (mask & (1u << i)) {
            uint32_t v = bus.read(addr, int(sizeof(T)));
            qv_set_reg_n(c, i, sizeof(T) == 2 ? qv_sx16(v) : v);
            addr += sizeof(T);
        }
    }
    return addr;
}
template <qv_wl T> inline uint32_t qv_movem_store(qv_rt& rt, uint16_t mask, uint32_t addr) {
    qv_rt_bus bus{rt};
    return qv_movem_store_bus<T>(*rt.cpu, bus, mask, addr);
}
template <qv_wl T> inline uint32_t qv_movem_store_predec(qv_rt& rt, uint16_t mask, uint32_t an_value) {
    qv_rt_bus bus{rt};
    return qv_movem_store_predec_bus<T>(*rt.cpu, bus, mask, an_value);
}
template <qv_wl T> inline uint32_t qv_movem_load(qv_rt& rt, uint16_t mask, uint32_t addr) {
    qv_rt_bus bus{rt};
    return qv_movem_load_bus<T>(*rt.cpu, bus, mask, addr);
}

// movep: the bytes of the low word (T = uint16_t) or long of Dn, most
// significant first, at addr, addr + 2, ... No flags change.
template <qv_wl T, class Bus> inline void qv_movep_load_bus(qv_cpu& c, Bus& bus, int dreg, uint32_t addr) {
    T v = 0;
    for (int i = 0; i < int(sizeof(T)); i++) v = T(v << 8 | (bus.read(addr + 2 * i, 1) & 0xFF));
    qv_set_d<T>(c, dreg, v);
}
template <qv_wl T, class Bus> inline void qv_movep_store_bus(const qv_cpu& c, Bus& bus, int dreg, uint32_t addr) {
    T v = qv_d<T>(c, dreg);
    for (int i = 0; i < int(sizeof(T)); i++) bus.write(addr + 2 * i, 1, uint8_t(v >> (8 * (int(sizeof(T)) - 1 - i))));
}
template <qv_wl T> inline void qv_movep_load(qv_rt& rt, int dreg, uint32_t addr) {
    qv_rt_bus bus{rt};
    qv_movep_load_bus<T>(*rt.cpu, bus, dreg, addr);
}
template <qv_wl T> inline void qv_movep_store(qv_rt& rt, int dreg, uint32_t addr) {
    qv_rt_bus bus{rt};
    qv_movep_store_bus<T>(*rt.cpu, bus, dreg, addr);
}

// tas: N and Z from the byte, V = C = 0, then the byte with bit 7 set is
// written back. The register form returns the new byte for the caller to
// write into the low byte of Dn.
constexpr uint8_t qv_tas_reg(qv_cpu& c, uint8_t v) {
    qv_logic_flags<uint8_t>(c, v);
    return uint8_t(v | 0x80);
}
template <class Bus> inline void qv_tas_bus(qv_cpu& c, Bus& bus, uint32_t addr) {
    uint8_t v = uint8_t(bus.read(addr, 1));
    bus.write(addr, 1, qv_tas_reg(c, v));
}
inline void qv_tas(qv_rt& rt, uint32_t addr) {
    qv_rt_bus bus{rt};
    qv_tas_bus(*rt.cpu, bus, addr);
}

// link An,#disp: A7 -= 4; An -> (A7); An = A7; A7 += disp. For link A7 the
// value pushed is the already decremented A7.
template <class Bus> inline void qv_link_bus(qv_cpu& c, Bus& bus, int an, int16_t disp) {
    uint32_t sp = qv_a(c, 7) - 4;
    qv_set_a(c, 7, sp);
    bus.write(sp, 4, qv_a(c, an));
    qv_set_a(c, an, sp);
    qv_set_a(c, 7, sp + uint32_t(int32_t(disp)));
}
// unlk An: A7 = An; An = (A7); A7 += 4. For unlk A7 the loaded long is the
// new A7 (no further increment).
template <class Bus> inline void qv_unlk_bus(qv_cpu& c, Bus& bus, int an) {
    uint32_t sp = qv_a(c, an);
    uint32_t v = bus.read(sp, 4);
    qv_set_a(c, 7, sp + 4);
    qv_set_a(c, an, v);
}
inline void qv_link(qv_rt& rt, int an, int16_t disp) {
    qv_rt_bus bus{rt};
    qv_link_bus(*rt.cpu, bus, an, disp);
}
inline void qv_unlk(qv_rt& rt, int an) {
    qv_rt_bus bus{rt};
    qv_unlk_bus(*rt.cpu, bus, an);
}

// ---- chk ----------------------------------------------------------------------------------------
// chk <bound>,Dn (T = uint16_t, or uint32_t as later family members decode
// it): signed compare. When reg < 0 or reg > bound the check fails: N = 1 for
// a negative register, 0 for one above the bound, and the runtime is told
// through qv_trap(at, 0, "unimplemented userop __m68k_trap"); no exception is
// taken. In every case Z = (reg == 0) and V = C = 0; N is kept when the check
// passes; X untouched. Returns true when the check failed.
template <qv_wl T> inline bool qv_chk(qv_rt& rt, uint32_t at, T reg, T bound) {
    qv_cpu& c = *rt.cpu;
    using S = qv_signed<T>;
    S r = S(reg), b = S(bound);
    c.r[QV_Z] = reg == 0;
    c.r[QV_V] = 0;
    c.r[QV_C] = 0;
    if (r >= 0 && r <= b) [[likely]]
        return false;
    c.r[QV_N] = r < 0;
    qv_trap(rt, at, 0, "unimplemented userop __m68k_trap");
    return true;
}
