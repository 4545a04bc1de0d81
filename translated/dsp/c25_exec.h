// Case frame and instruction bodies shared by the two translated DSP
// programs. Every routine is a template on the program (C25_PROG_MASTER or
// C25_PROG_SLAVE); where the two programs' rules differ the template takes
// the program's own rule:
// - the *BR0- step: the master adds the two's complement of AR0 with reverse
//   carry, the slave subtracts AR0 with reverse borrow;
// - the control group: the master executes EINT, CMPR 0-3 (codes 0x50-0x57,
//   the comparison by the low two bits) and NORM; the slave executes CMPR 0
//   and 1 (codes 0x50 and 0x51) and fails ("CE" text) on EINT, on codes
//   0x52-0x57 (CMPR 2 and 3 among them) and on NORM;
// - instructions performed once whatever the repeat count: the master's
//   EINT, DINT, SOVM, RSXM, SSXM, SPM, CNFD; the slave's DINT, ROVM, SOVM, CNFD;
// - a repeated RPT: the master ignores RPT's own repeat count (one read);
//   the slave reads once per repetition and keeps the last value.
// Every decoded kind has a body in both programs (so tests can run any
// instruction); the check before a table is used keeps each program to its
// own kinds (c25_in_rules).
// Included only by the two program files.
#pragma once
#include <array>
#include <bit>
#include <cstdio>
#include <cstring>
#include <utility>

#include "translated/dsp/c25_prog.h"

namespace c25x {

constexpr int M = C25_PROG_MASTER;
constexpr int S = C25_PROG_SLAVE;
constexpr uint32_t SIGN = 0x80000000u;

[[gnu::always_inline]] inline uint16_t rev16(uint16_t v)
{
    v = uint16_t(((v >> 1) & 0x5555) | ((v & 0x5555) << 1));
    v = uint16_t(((v >> 2) & 0x3333) | ((v & 0x3333) << 2));
    v = uint16_t(((v >> 4) & 0x0F0F) | ((v & 0x0F0F) << 4));
    return uint16_t((v >> 8) | (v << 8));
}
// Reverse-carry sum: carries run from bit 15 towards bit 0.
inline uint16_t rc_add(uint16_t a, uint16_t b) { return rev16(uint16_t(rev16(a) + rev16(b))); }
// Reverse-borrow difference: borrows run from bit 15 towards bit 0.
inline uint16_t rc_sub(uint16_t a, uint16_t b) { return rev16(uint16_t(rev16(a) - rev16(b))); }

inline int translation_error(c25_state* s, int pc, const char* text)
{
    std::snprintf(s->error_text, C25_ERROR_TEXT, "TRANSLATED C25: %s at %04X", text, unsigned(pc));
    return 0;
}

inline uint16_t fetch_operand(c25_state* s)
{
    uint16_t r = s->operand_copy ? s->operand_copy[1] : s->prog[s->pc];
    s->pc = uint16_t(s->pc + 1);
    return r;
}

// 16-bit value sign-extended by SXM, shifted left, low 32 bits.
inline uint32_t sx(const c25_state* s, uint16_t v, int shift)
{
    uint32_t x = s->sxm ? uint32_t(int32_t(int16_t(v))) : uint32_t(v);
    return x << (shift & 31);
}

[[gnu::always_inline]] inline int32_t pp(const c25_state* s)
{
    uint32_t p = uint32_t(uint64_t(s->p));
    switch (s->pm & 3) {
    case 0: return int32_t(p);
    case 1: return int32_t(p << 1);
    case 2: return int32_t(p << 4);
    default: return int32_t(p) >> 6;
    }
}

[[gnu::always_inline]] inline void add_acc(c25_state* s, int32_t value)
{
    uint32_t a = uint32_t(s->acc), x = uint32_t(value), r = a + x;
    if (!((a ^ x) & SIGN) && ((r ^ a) & SIGN)) {
        s->ov = 1;
        if (s->ovm) r = (a & SIGN) ? 0x80000000u : 0x7FFFFFFFu;
    }
    s->acc = int32_t(r);
    s->c = r < a;
}

[[gnu::always_inline]] inline void sub_acc(c25_state* s, int32_t value)
{
    uint32_t a = uint32_t(s->acc), x = uint32_t(value), r = a - x;
    if (((a ^ x) & SIGN) && ((r ^ a) & SIGN)) {
        s->ov = 1;
        if (s->ovm) r = (a & SIGN) ? 0x80000000u : 0x7FFFFFFFu;
    }
    s->acc = int32_t(r);
    s->c = a >= r;
}

inline int push(c25_state* s, uint16_t value)
{
    c25_stack_push(s, value);
    return 1;
}

template <int P>
[[gnu::always_inline]] inline uint16_t indirect_step(c25_state* s, uint8_t field)
{
    const int arp = s->arp & 7;
    const uint16_t a = s->ar[arp];
    const int mode = (field >> 4) & 7;
    uint16_t n = a;
    if ((0x66 >> mode) & 1) {
        // 1 *-, 2 *+, 5 *0-, 6 *0+: odd modes subtract, even ones add.
        const uint16_t d = (mode & 4) ? s->ar[0] : uint16_t(1);
        n = (mode & 1) ? uint16_t(a - d) : uint16_t(a + d);
    } else if (mode == 4) {
        if constexpr (P == M) n = rc_add(a, uint16_t(-s->ar[0]));
        else n = rc_sub(a, s->ar[0]);
    } else if (mode == 7) {
        n = rc_add(a, s->ar[0]);
    }
    s->ar[arp] = n;
    if (field & 8) {
        s->arb = arp;
        s->arp = field & 7;
    }
    return a;
}

// indirect_step with the mode (field bits 4-6) known at translation.
template <int P, int MODE>
[[gnu::always_inline]] inline uint16_t indirect_step_m(c25_state* s, uint8_t field)
{
    static_assert(MODE >= 0 && MODE <= 7);
    const int arp = s->arp & 7;
    const uint16_t a = s->ar[arp];
    if constexpr (MODE == 1) s->ar[arp] = uint16_t(a - 1);
    else if constexpr (MODE == 2) s->ar[arp] = uint16_t(a + 1);
    else if constexpr (MODE == 5) s->ar[arp] = uint16_t(a - s->ar[0]);
    else if constexpr (MODE == 6) s->ar[arp] = uint16_t(a + s->ar[0]);
    else if constexpr (MODE == 4) {
        if constexpr (P == M) s->ar[arp] = rc_add(a, uint16_t(-s->ar[0]));
        else s->ar[arp] = rc_sub(a, s->ar[0]);
    } else if constexpr (MODE == 7) s->ar[arp] = rc_add(a, s->ar[0]);
    if (field & 8) {
        s->arb = arp;
        s->arp = field & 7;
    }
    return a;
}

// A: the operand form, chosen at translation from the operand field: 0
// direct; C25_IND + mode indirect with the mode built in (the common modes
// 0, 1, 2, 5, 6); C25_IND_ANY indirect by the field (modes 3, 4, 7).
enum { C25_IND_ANY = 1, C25_IND = 8 };
template <int P, int A>
[[gnu::always_inline]] inline uint16_t ind_step(c25_state* s, uint8_t field)
{
    static_assert(A == 0 || A == C25_IND_ANY || (A >= C25_IND && A < C25_IND + 8));
    if constexpr (A >= C25_IND) return indirect_step_m<P, A - C25_IND>(s, field);
    return indirect_step<P>(s, field);
}
template <int P, int A>
[[gnu::always_inline]] inline uint16_t op_addr(c25_state* s, uint8_t field)
{
    if constexpr (A != 0) return ind_step<P, A>(s, field);
    return uint16_t(((uint32_t(s->dp) & 0x1FF) << 7) | (field & 0x7F));
}

// ---- Control group -------------------------------------------------------

[[gnu::noinline]] inline int control_error(c25_state* s, uint16_t word, int pc)
{
    std::snprintf(s->error_text, C25_ERROR_TEXT, "%s %04X at %04X", "CE", unsigned(word), unsigned(pc));
    return 0;
}

// One control-group code; inlined where the code is a constant.
template <int P>
[[gnu::always_inline]] inline int control_case(c25_state* s, uint8_t code, uint16_t word, int pc)
{
    switch (code) {
    case 0x00:
        if constexpr (P == S) break;
        s->intm = 0;
        return 1;
    case 0x01: s->intm = 1; return 1;
    case 0x02: s->ovm = 0; return 1;
    case 0x03: s->ovm = 1; return 1;
    case 0x04: s->cnf = 0; return 1;
    case 0x05: s->cnf = 1; return 1;
    case 0x06: s->sxm = 0; return 1;
    case 0x07: s->sxm = 1; return 1;
    case 0x08: case 0x09: case 0x0A: case 0x0B: s->pm = code & 3; return 1;
    case 0x0C: case 0x0D: case 0x0E: case 0x0F: return 1;
    case 0x14: s->acc = pp(s); return 1;
    case 0x15: add_acc(s, pp(s)); return 1;
    case 0x16: sub_acc(s, pp(s)); return 1;
    case 0x18:
        s->c = int32_t(uint32_t(s->acc) >> 31);
        s->acc = int32_t(uint32_t(s->acc) << 1);
        return 1;
    case 0x19:
        s->c = s->acc & 1;
        s->acc = s->sxm ? (s->acc >> 1) : int32_t(uint32_t(s->acc) >> 1);
        return 1;
    case 0x1B:
        if (s->acc < 0) {
            if (uint32_t(s->acc) == SIGN) {
                s->ov = 1;
                if (s->ovm) s->acc = 0x7FFFFFFF;
            } else {
                s->acc = -s->acc;
            }
        }
        s->c = 0;
        return 1;
    case 0x1C: c25_stack_push(s, uint16_t(s->acc)); return 1;
    case 0x1D: s->acc = c25_stack_pop(s); return 1;
    case 0x1E:
        c25_stack_push(s, s->pc);
        s->pc = 0x001E;
        return 1;
    case 0x1F:
        if (s->honour_idle) {
            s->intm = 0;
            s->idle = 1;
        }
        return 1;
    case 0x20: case 0x21: return 1;
    case 0x23:
        if (uint32_t(s->acc) == SIGN) {
            s->ov = 1;
            if (s->ovm) s->acc = 0x7FFFFFFF;
        } else {
            s->acc = -s->acc;
        }
        s->c = s->acc == 0;
        return 1;
    case 0x24:
        c25_stack_push(s, s->pc);
        s->pc = uint16_t(s->acc);
        return 1;
    case 0x25: s->pc = uint16_t(s->acc); return 1;
    case 0x26: s->pc = c25_stack_pop(s); return 1;
    case 0x27: s->acc = ~s->acc; return 1;
    case 0x30: s->c = 0; return 1;
    case 0x31: s->c = 1; return 1;
    case 0x32: s->tc = 0; return 1;
    case 0x33: s->tc = 1; return 1;
    case 0x34: {
        int32_t nc = int32_t(uint32_t(s->acc) >> 31);
        s->acc = int32_t((uint32_t(s->acc) << 1) | uint32_t(s->c & 1));
        s->c = nc;
        return 1;
    }
    case 0x35: {
        int32_t nc = s->acc & 1;
        s->acc = int32_t((uint32_t(s->c & 1) << 31) | (uint32_t(s->acc) >> 1));
        s->c = nc;
        return 1;
    }
    case 0x36: case 0x37: return 1;
    case 0x52: case 0x53: case 0x54: case 0x55: case 0x56: case 0x57:
        if constexpr (P == S) break;
        [[fallthrough]];
    case 0x50: case 0x51: {
        const uint16_t a = s->ar[s->arp & 7], b = s->ar[0];
        bool t = false;
        switch (code & 3) {
        case 0: t = a == b; break;
        case 1: t = a < b; break;
        case 2: t = a > b; break;
        default: t = a != b; break;
        }
        s->tc = t;
        return 1;
    }
    default:
        if constexpr (P == M) {
            if (code & 0x80) {   // NORM
                const uint32_t acc = uint32_t(s->acc);
                if (acc != 0 && ((acc >> 31) & 1) == ((acc >> 30) & 1)) {
                    s->tc = 0;
                    s->acc = int32_t(acc << 1);
                    indirect_step<P>(s, code);
                } else {
                    s->tc = 1;
                }
                return 1;
            }
        }
        break;
    }
    return control_error(s, word, pc);
}

template <int P>
int control_group(c25_state* s, uint16_t word, int pc)
{
    return control_case<P>(s, uint8_t(word), word, pc);
}

// ---- Case frame ------------------------------------------------------------

// The bits of a 32-bit load of two consecutive 16-bit words that come from
// the first word: its low half on a little-endian host, its high half on a
// big-endian one.
static_assert(std::endian::native == std::endian::little || std::endian::native == std::endian::big,
              "the guard needs a little- or big-endian host");
constexpr uint32_t C25_FIRST_WORD = std::endian::native == std::endian::little ? 0x0000FFFFu : 0xFFFF0000u;

template <int P>
inline int run(c25_state* s, int pc, const c25_table& t)
{
    const uint32_t upc = uint32_t(pc);
    const c25_case* c;
    if (upc < C25_ROM_WINDOW) c = &t.rom[upc];
    else if (upc - 0x8000u < t.ram_window) c = &t.ram[upc - 0x8000u];
    else return translation_error(s, pc, "no translation for this address");
    const c25_body body = c->body;
    if (!body) return translation_error(s, pc, "no translation for this address");
    // Read once: the stores to the record below could alias a byte load.
    const bool two = c->len == 2;
    // Guard: the program word at pc (and pc + 1 for a two-word case) against
    // the case's words, each pair as one 32-bit load in the host's byte
    // order, compared over both words or over the half that holds the first
    // (C25_FIRST_WORD). A case lies inside its window, so pc + 1 is inside
    // program memory.
    uint32_t words, guard;
    std::memcpy(&words, &s->prog[upc], 4);
    std::memcpy(&guard, c->w, 4);
    const uint32_t mask = two ? 0xFFFFFFFFu : C25_FIRST_WORD;
    if ((words ^ guard) & mask)
        return translation_error(s, pc, "program memory holds no translated program here");
    s->pc = uint16_t(upc + 1);
    // RPTC only ever holds 0-255 (RPT and RPTK load 8 bits); a larger value
    // is taken as 255 so that a call never runs more than 256 repetitions.
    const uint32_t n = (s->rptc > 255 ? 255 : s->rptc) + 1;
    s->rptc = 0;
    // operand_copy is null between calls; only a two-word case sets it (a
    // one-word body never reads it, so there it is only kept null).
    if (two) {
        s->operand_copy = c->w;
        const int r = body(s, c, pc, n);
        s->operand_copy = nullptr;
        return r;
    }
    if (s->operand_copy) [[unlikely]]
        s->operand_copy = nullptr;
    return body(s, c, pc, n);
}

// ---- Bodies ----------------------------------------------------------------

// NAME##_f<P, A>::fn names the body for pick.
#define C25_BODY(NAME)                                                     \
    template <int P, int A>                                                \
    int NAME(c25_state* s, const c25_case* c, int pc, uint32_t n);         \
    template <int P, int A>                                                \
    struct NAME##_f {                                                      \
        static constexpr c25_body fn = NAME<P, A>;                         \
    };                                                                     \
    template <int P, int A>                                                \
    int NAME([[maybe_unused]] c25_state* s, [[maybe_unused]] const c25_case* c, [[maybe_unused]] int pc, [[maybe_unused]] uint32_t n)
// A memory-reference body that writes its operand: the operand address of
// each repetition in a, STMT performed with it. The single execution has a
// path of its own, kept free of the repetition loop's set-up.
#define C25_MEMW(NAME, STMT)                                                     \
    template <int P, int A>                                                      \
    [[gnu::noinline]] int NAME##_rep(c25_state* s, const c25_case* c, uint32_t n) \
    {                                                                            \
        const uint8_t f = c->field;                                              \
        do {                                                                     \
            const uint16_t a = op_addr<P, A>(s, f);                              \
            STMT;                                                                \
        } while (--n);                                                           \
        return 1;                                                                \
    }                                                                            \
    C25_BODY(NAME)                                                               \
    {                                                                            \
        if (n != 1) [[unlikely]]                                                 \
            return NAME##_rep<P, A>(s, c, n);                                    \
        const uint16_t a = op_addr<P, A>(s, c->field);                           \
        STMT;                                                                    \
        return 1;                                                                \
    }
// A memory-reference body that reads its operand (V). STMT is kept twice:
// with V read from data[] (the single execution when the operand is plain
// on-chip RAM, see c25_plain_data) and with V through c25_data_read (the
// repetitions and every other operand, out of line so that the common path
// makes no call).
#define C25_MEM(NAME, STMT)                                                      \
    template <int P, int A, bool Q>                                              \
    [[gnu::always_inline]] inline void NAME##_at(c25_state* s, [[maybe_unused]] const c25_case* c, uint16_t a) \
    {                                                                            \
        STMT;                                                                    \
    }                                                                            \
    template <int P, int A>                                                      \
    [[gnu::noinline]] int NAME##_map(c25_state* s, const c25_case* c, uint16_t a) \
    {                                                                            \
        NAME##_at<P, A, false>(s, c, a);                                         \
        return 1;                                                                \
    }                                                                            \
    template <int P, int A>                                                      \
    [[gnu::noinline]] int NAME##_rep(c25_state* s, const c25_case* c, uint32_t n) \
    {                                                                            \
        const uint8_t f = c->field;                                              \
        do NAME##_at<P, A, false>(s, c, op_addr<P, A>(s, f));                    \
        while (--n);                                                             \
        return 1;                                                                \
    }                                                                            \
    C25_BODY(NAME)                                                               \
    {                                                                            \
        if (n != 1) [[unlikely]]                                                 \
            return NAME##_rep<P, A>(s, c, n);                                    \
        const uint16_t a = op_addr<P, A>(s, c->field);                           \
        if (!c25_plain_data(s->cnf ? C25_PLAIN_READ_CNF1 : C25_PLAIN_READ_CNF0, a)) [[unlikely]] \
            return NAME##_map<P, A>(s, c, a);                                    \
        NAME##_at<P, A, true>(s, c, a);                                          \
        return 1;                                                                \
    }
// Q: a is plain on-chip RAM for reads under the current CNF.
#define V (Q ? s->data[a] : c25_data_read(s, a))

C25_MEM(b_add, add_acc(s, int32_t(sx(s, V, c->shift))))
C25_MEM(b_sub, sub_acc(s, int32_t(sx(s, V, c->shift))))
C25_MEM(b_lac, s->acc = int32_t(sx(s, V, c->shift)))
C25_MEMW(b_sacl, c25_data_write(s, a, uint16_t(uint32_t(s->acc) << c->shift)))
C25_MEMW(b_sach, c25_data_write(s, a, uint16_t((uint32_t(s->acc) << c->shift) >> 16)))
C25_MEM(b_lar, s->ar[c->reg & 7] = V)
C25_MEMW(b_in, c25_data_write(s, a, c25_port_in(s, c->reg)))
C25_MEM(b_out, c25_port_out(s, c->reg, V))
C25_MEM(b_adds, add_acc(s, int32_t(V)))
C25_MEM(b_subs, sub_acc(s, int32_t(V)))
C25_MEM(b_zalh, s->acc = int32_t(uint32_t(V) << 16))
C25_MEM(b_zals, s->acc = int32_t(V))
C25_MEM(b_lact, s->acc = int32_t(sx(s, V, s->treg & 15)))
C25_MEM(b_and, s->acc = int32_t(uint32_t(s->acc) & V))
C25_MEM(b_or, s->acc = int32_t(uint32_t(s->acc) | V))
C25_MEM(b_xor, s->acc = int32_t(uint32_t(s->acc) ^ V))
C25_MEM(b_lt, s->treg = int16_t(V))
C25_MEM(b_mpy, s->p = int64_t(int32_t(s->treg) * int32_t(int16_t(V))))
C25_MEM(b_mpyu, s->p = int64_t(uint64_t(uint16_t(s->treg)) * uint64_t(V)))
C25_MEMW(b_spl, c25_data_write(s, a, uint16_t(uint32_t(pp(s)))))
C25_MEMW(b_sph, c25_data_write(s, a, uint16_t(uint32_t(pp(s)) >> 16)))
C25_MEM(b_tblw, {
    uint16_t v = V;
    c25_prog_write(s, s->pfc, v);
    s->pfc = uint16_t(s->pfc + 1);
})
C25_MEM(b_lta, {
    int16_t t = int16_t(V);
    add_acc(s, pp(s));
    s->treg = t;
})
C25_MEM(b_ltp, {
    s->treg = int16_t(V);
    s->acc = pp(s);
})
C25_MEM(b_mpya, {
    int16_t v = int16_t(V);
    add_acc(s, pp(s));
    s->p = int64_t(int32_t(s->treg) * int32_t(v));
})
C25_MEM(b_sqra, {
    int16_t v = int16_t(V);
    add_acc(s, pp(s));
    s->treg = v;
    s->p = int64_t(int32_t(v) * int32_t(v));
})

C25_MEM(b_addh, {
    const uint16_t v = V;
    const uint16_t h = uint16_t(uint32_t(s->acc) >> 16);
    uint16_t r = uint16_t(h + v);
    if (uint32_t(h) + v > 0xFFFF) s->c = 1;
    if (!((h ^ v) & 0x8000) && ((r ^ h) & 0x8000)) {
        s->ov = 1;
        if (s->ovm) r = (h & 0x8000) ? 0x8000 : 0x7FFF;
    }
    s->acc = int32_t((uint32_t(r) << 16) | (uint32_t(s->acc) & 0xFFFF));
})
C25_MEM(b_subh, {
    const uint16_t v = V;
    const uint16_t h = uint16_t(uint32_t(s->acc) >> 16);
    uint16_t r = uint16_t(h - v);
    if (v > h) s->c = 0;
    if (((h ^ v) & 0x8000) && ((r ^ h) & 0x8000)) {
        s->ov = 1;
        if (s->ovm) r = (h & 0x8000) ? 0x8000 : 0x7FFF;
    }
    s->acc = int32_t((uint32_t(r) << 16) | (uint32_t(s->acc) & 0xFFFF));
})
C25_MEM(b_addc, {
    const uint32_t a0 = uint32_t(s->acc);
    const uint32_t x = uint32_t(V) + uint32_t(s->c & 1);
    uint32_t r = a0 + x;
    if (!((a0 ^ x) & SIGN) && ((r ^ a0) & SIGN)) {
        s->ov = 1;
        if (s->ovm) r = 0x7FFFFFFFu;   // the addend is never negative
    }
    s->acc = int32_t(r);
    if (r != a0) s->c = r < a0;
})
C25_MEM(b_subb, {
    const uint32_t a0 = uint32_t(s->acc);
    const uint32_t x = uint32_t(V) + uint32_t(1 - (s->c & 1));
    uint32_t r = a0 - x;
    if (((a0 ^ x) & SIGN) && ((r ^ a0) & SIGN)) {
        s->ov = 1;
        if (s->ovm) r = 0x80000000u;   // the subtrahend is never negative
    }
    s->acc = int32_t(r);
    if (r != a0) s->c = a0 >= r;
})
C25_MEM(b_subc, {
    const uint32_t e = sx(s, V, 15);
    const uint32_t a0 = uint32_t(s->acc);
    const uint32_t diff = a0 - e;
    if (((a0 ^ e) & SIGN) && ((diff ^ a0) & SIGN)) s->ov = 1;
    if (a0 >= e) {
        s->c = 1;
        s->acc = int32_t((diff << 1) + 1);
    } else {
        s->c = 0;
        s->acc = int32_t(a0 << 1);
    }
})
C25_MEM(b_lst, {
    const uint16_t v = V;
    s->arp = v >> 13;
    s->ov = (v >> 12) & 1;
    s->ovm = (v >> 11) & 1;
    s->intm = (v >> 9) & 1;
    s->dp = v & 0x1FF;
})
C25_MEM(b_lst1, {
    const uint16_t v = V;
    s->arb = v >> 13;
    s->arp = v >> 13;
    s->tc = (v >> 11) & 1;
    s->sxm = (v >> 10) & 1;
    s->c = (v >> 9) & 1;
    s->pm = v & 3;
})

// A store reads its register before the indirect step of its repetition.
C25_BODY(b_sar)
{
    const uint8_t f = c->field;
    do {
        const uint16_t v = s->ar[c->reg & 7];
        c25_data_write(s, op_addr<P, A>(s, f), v);
    } while (--n);
    return 1;
}

// SST and SST1: a direct operand addresses data page 0.
template <int P, int A>
[[gnu::always_inline]] inline uint16_t page0_addr(c25_state* s, uint8_t f)
{
    if constexpr (A != 0) return ind_step<P, A>(s, f);
    return uint16_t(f & 0x7F);
}
C25_BODY(b_sst)
{
    do {
        const uint16_t v = uint16_t(((s->arp & 7) << 13) | ((s->ov & 1) << 12) | ((s->ovm & 1) << 11) |
                                    (1 << 10) | ((s->intm & 1) << 9) | (s->dp & 0x1FF));
        c25_data_write(s, page0_addr<P, A>(s, c->field), v);
    } while (--n);
    return 1;
}
C25_BODY(b_sst1)
{
    do {
        const uint16_t v = uint16_t(((s->arb & 7) << 13) | ((s->tc & 1) << 11) | ((s->sxm & 1) << 10) |
                                    ((s->c & 1) << 9) | (s->pm & 3));
        c25_data_write(s, page0_addr<P, A>(s, c->field), v);
    } while (--n);
    return 1;
}

C25_BODY(b_mar)
{
    if constexpr (A != 0) {
        do ind_step<P, A>(s, c->field);
        while (--n);
    }
    return 1;
}
C25_BODY(b_nop) { return 1; }

C25_BODY(b_tblr)
{
    const uint8_t f = c->field;
    s->pfc = uint16_t(s->acc);
    do {
        const uint16_t a = op_addr<P, A>(s, f);
        c25_data_write(s, a, c25_prog_read(s, s->pfc));
        s->pfc = uint16_t(s->pfc + 1);
    } while (--n);
    return 1;
}
C25_BODY(b_tblw_first)
{
    s->pfc = uint16_t(s->acc);
    return b_tblw<P, A>(s, c, pc, n);
}

C25_BODY(b_rpt)
{
    uint32_t count = 0;
    if constexpr (P == M) {
        // The master ignores RPT's own repeat count.
        count = c25_data_read(s, op_addr<P, A>(s, c->field)) & 0xFF;
    } else {
        // The slave reads once per repetition; RPTC receives the last value.
        do count = c25_data_read(s, op_addr<P, A>(s, c->field)) & 0xFF;
        while (--n);
    }
    s->rptc = count;
    return 1;
}
C25_BODY(b_rptk)
{
    s->rptc = c->field;
    return 1;
}

C25_BODY(b_lack) { s->acc = c->field; return 1; }
C25_BODY(b_lark) { s->ar[c->reg & 7] = c->field; return 1; }
C25_BODY(b_ldpk) { s->dp = c->w[0] & 0x1FF; return 1; }
C25_BODY(b_addk) { do add_acc(s, c->field); while (--n); return 1; }
C25_BODY(b_subk) { do sub_acc(s, c->field); while (--n); return 1; }
C25_BODY(b_adrk)
{
    do s->ar[s->arp & 7] = uint16_t(s->ar[s->arp & 7] + c->field);
    while (--n);
    return 1;
}
C25_BODY(b_sbrk)
{
    do s->ar[s->arp & 7] = uint16_t(s->ar[s->arp & 7] - c->field);
    while (--n);
    return 1;
}

// Two-word constants: the operand is fetched in every repetition.
C25_BODY(b_lrlk) { do s->ar[c->reg & 7] = fetch_operand(s); while (--n); return 1; }
C25_BODY(b_lalk) { do s->acc = int32_t(sx(s, fetch_operand(s), c->shift)); while (--n); return 1; }
C25_BODY(b_adlk) { do add_acc(s, int32_t(sx(s, fetch_operand(s), c->shift))); while (--n); return 1; }
C25_BODY(b_sblk) { do sub_acc(s, int32_t(sx(s, fetch_operand(s), c->shift))); while (--n); return 1; }
C25_BODY(b_andk)
{
    do s->acc = int32_t(uint32_t(s->acc) & (uint32_t(fetch_operand(s)) << (c->shift & 15)));
    while (--n);
    return 1;
}
C25_BODY(b_ork)
{
    do s->acc = int32_t(uint32_t(s->acc) | (uint32_t(fetch_operand(s)) << (c->shift & 15)));
    while (--n);
    return 1;
}

// Block moves: the source address is fetched once and runs on in PFC.
C25_BODY(b_blkp)
{
    const uint8_t f = c->field;
    s->pfc = fetch_operand(s);
    do {
        const uint16_t a = op_addr<P, A>(s, f);
        c25_data_write(s, a, c25_prog_read(s, s->pfc));
        s->pfc = uint16_t(s->pfc + 1);
    } while (--n);
    return 1;
}
C25_BODY(b_blkd)
{
    const uint8_t f = c->field;
    s->pfc = fetch_operand(s);
    do {
        const uint16_t a = op_addr<P, A>(s, f);
        c25_data_write(s, a, c25_data_read(s, s->pfc));
        s->pfc = uint16_t(s->pfc + 1);
    } while (--n);
    return 1;
}

// Branches.
template <int K>
inline bool cond(c25_state* s)
{
    switch (K) {
    case C25K_B: return true;
    case C25K_BZ: return s->acc == 0;
    case C25K_BNZ: return s->acc != 0;
    case C25K_BLZ: return s->acc < 0;
    case C25K_BLEZ: return s->acc <= 0;
    case C25K_BGZ: return s->acc > 0;
    case C25K_BGEZ: return s->acc >= 0;
    case C25K_BC: return s->c != 0;
    case C25K_BNC: return s->c == 0;
    case C25K_BBNZ: return s->tc != 0;
    case C25K_BV:
        if (!s->ov) return false;
        s->ov = 0;
        return true;
    case C25K_BNV:
        if (!s->ov) return true;
        s->ov = 0;
        return false;
    default: return false;
    }
}
template <int P, int K>
int b_branch(c25_state* s, const c25_case*, int, uint32_t n)
{
    do {
        const uint16_t target = fetch_operand(s);
        if (cond<K>(s)) s->pc = target;
    } while (--n);
    return 1;
}
C25_BODY(b_banz)
{
    do {
        const uint16_t target = fetch_operand(s);
        const uint16_t t = s->ar[s->arp & 7];
        // A direct-form field (A 0) still steps AR(ARP) by its mode.
        ind_step<P, A == 0 ? C25_IND_ANY : A>(s, c->field);
        if (t != 0) s->pc = target;
    } while (--n);
    return 1;
}
C25_BODY(b_call)
{
    do {
        const uint16_t target = fetch_operand(s);
        push(s, s->pc);
        s->pc = target;
    } while (--n);
    return 1;
}

// Control group: codes that only set a status field once, the others once
// per repetition through the program's control group.
// K: the code (the low byte of the word), fixed at translation.
template <int P, int K>
int b_ctrl_once(c25_state* s, const c25_case* c, int pc, uint32_t)
{
    return control_case<P>(s, uint8_t(K), c->w[0], pc);
}
template <int P, int K>
int b_ctrl(c25_state* s, const c25_case* c, int pc, uint32_t n)
{
    do {
        if (!control_case<P>(s, uint8_t(K), c->w[0], pc)) return 0;
    } while (--n);
    return 1;
}

template <int P>
constexpr bool set_once(uint8_t code)
{
    if constexpr (P == M)
        return code == 0x00 || code == 0x01 || code == 0x03 || code == 0x04 || code == 0x06 ||
               code == 0x07 || (code >= 0x08 && code <= 0x0B);
    else
        return code >= 0x01 && code <= 0x04;
}

// The control-group body of every code of program P.
template <int P, int... K>
constexpr std::array<c25_body, 256> ctrl_bodies(std::integer_sequence<int, K...>)
{
    return {{(set_once<P>(uint8_t(K)) ? c25_body(b_ctrl_once<P, K>) : c25_body(b_ctrl<P, K>))...}};
}
template <int P>
constexpr std::array<c25_body, 256> ctrl_table = ctrl_bodies<P>(std::make_integer_sequence<int, 256>{});

#undef V
#undef C25_MEM
#undef C25_MEMW
#undef C25_BODY

// The body of a decoded instruction in program P (null for C25K_NONE).
// The direct or indirect form of a body by the instruction's operand field.
template <int P, template <int, int> class F>
inline c25_body pick(const c25_insn* in)
{
    static constexpr c25_body indirect[8] = {F<P, C25_IND + 0>::fn, F<P, C25_IND + 1>::fn, F<P, C25_IND + 2>::fn,
                                             F<P, C25_IND_ANY>::fn,     F<P, C25_IND_ANY>::fn,   F<P, C25_IND + 5>::fn,
                                             F<P, C25_IND + 6>::fn, F<P, C25_IND_ANY>::fn};
    return (in->field & 0x80) ? indirect[(in->field >> 4) & 7] : F<P, 0>::fn;
}

template <int P>
c25_body body_for(const c25_insn* in)
{
    switch (in->kind) {
    case C25K_ADD: return pick<P, b_add_f>(in);
    case C25K_SUB: return pick<P, b_sub_f>(in);
    case C25K_LAC: return pick<P, b_lac_f>(in);
    case C25K_SACL: return pick<P, b_sacl_f>(in);
    case C25K_SACH: return pick<P, b_sach_f>(in);
    case C25K_LAR: return pick<P, b_lar_f>(in);
    case C25K_SAR: return pick<P, b_sar_f>(in);
    case C25K_IN: return pick<P, b_in_f>(in);
    case C25K_OUT: return pick<P, b_out_f>(in);
    case C25K_ADDH: return pick<P, b_addh_f>(in);
    case C25K_ADDS: return pick<P, b_adds_f>(in);
    case C25K_ADDC: return pick<P, b_addc_f>(in);
    case C25K_SUBH: return pick<P, b_subh_f>(in);
    case C25K_SUBS: return pick<P, b_subs_f>(in);
    case C25K_SUBB: return pick<P, b_subb_f>(in);
    case C25K_SUBC: return pick<P, b_subc_f>(in);
    case C25K_ZALH: return pick<P, b_zalh_f>(in);
    case C25K_ZALS: return pick<P, b_zals_f>(in);
    case C25K_LACT: return pick<P, b_lact_f>(in);
    case C25K_AND: return pick<P, b_and_f>(in);
    case C25K_OR: return pick<P, b_or_f>(in);
    case C25K_XOR: return pick<P, b_xor_f>(in);
    case C25K_LT: return pick<P, b_lt_f>(in);
    case C25K_LTA: return pick<P, b_lta_f>(in);
    case C25K_LTP: return pick<P, b_ltp_f>(in);
    case C25K_MPY: return pick<P, b_mpy_f>(in);
    case C25K_MPYA: return pick<P, b_mpya_f>(in);
    case C25K_MPYU: return pick<P, b_mpyu_f>(in);
    case C25K_SQRA: return pick<P, b_sqra_f>(in);
    case C25K_SPL: return pick<P, b_spl_f>(in);
    case C25K_SPH: return pick<P, b_sph_f>(in);
    case C25K_MAR: return pick<P, b_mar_f>(in);
    case C25K_NOP: return b_nop<P, 0>;
    case C25K_LST: return pick<P, b_lst_f>(in);
    case C25K_LST1: return pick<P, b_lst1_f>(in);
    case C25K_SST: return pick<P, b_sst_f>(in);
    case C25K_SST1: return pick<P, b_sst1_f>(in);
    case C25K_TBLR: return pick<P, b_tblr_f>(in);
    case C25K_TBLW: return pick<P, b_tblw_first_f>(in);
    case C25K_RPT: return pick<P, b_rpt_f>(in);
    case C25K_LACK: return b_lack<P, 0>;
    case C25K_ADDK: return b_addk<P, 0>;
    case C25K_SUBK: return b_subk<P, 0>;
    case C25K_LARK: return b_lark<P, 0>;
    case C25K_LDPK: return b_ldpk<P, 0>;
    case C25K_RPTK: return b_rptk<P, 0>;
    case C25K_ADRK: return b_adrk<P, 0>;
    case C25K_SBRK: return b_sbrk<P, 0>;
    case C25K_LRLK: return b_lrlk<P, 0>;
    case C25K_LALK: return b_lalk<P, 0>;
    case C25K_ADLK: return b_adlk<P, 0>;
    case C25K_SBLK: return b_sblk<P, 0>;
    case C25K_ANDK: return b_andk<P, 0>;
    case C25K_ORK: return b_ork<P, 0>;
    case C25K_BLKP: return pick<P, b_blkp_f>(in);
    case C25K_BLKD: return pick<P, b_blkd_f>(in);
    case C25K_B: return b_branch<P, C25K_B>;
    case C25K_CALL: return b_call<P, 0>;
    case C25K_BZ: return b_branch<P, C25K_BZ>;
    case C25K_BNZ: return b_branch<P, C25K_BNZ>;
    case C25K_BLZ: return b_branch<P, C25K_BLZ>;
    case C25K_BLEZ: return b_branch<P, C25K_BLEZ>;
    case C25K_BGZ: return b_branch<P, C25K_BGZ>;
    case C25K_BGEZ: return b_branch<P, C25K_BGEZ>;
    case C25K_BV: return b_branch<P, C25K_BV>;
    case C25K_BNV: return b_branch<P, C25K_BNV>;
    case C25K_BC: return b_branch<P, C25K_BC>;
    case C25K_BNC: return b_branch<P, C25K_BNC>;
    case C25K_BBNZ: return b_branch<P, C25K_BBNZ>;
    case C25K_BANZ: return pick<P, b_banz_f>(in);
    case C25K_CTRL:
    case C25K_NORM:
        return ctrl_table<P>[in->field];
    default: return nullptr;
    }
}

}  // namespace c25x
