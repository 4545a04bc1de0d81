// The 68000 executor: instruction classification (one table entry per
// opcode word: what it is and how long), execution of one instruction with
// the kit's helpers, the span runner that applies control flow as the kit
// does, data-stretch bodies and span decoding.
#include "cpu68k/exec68k.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "board/board.h"
#include "cpu68k/qv_kit.h"
#include "cpu68k/qv_ops.h"

namespace {

// ---- classification -------------------------------------------------------------

enum x68_op : uint8_t {
    O_INV, O_IMM, O_IMM_CCR, O_IMM_SR, O_BIT_S, O_BIT_D, O_MOVEP, O_RTM,
    O_MOVE, O_MOVEA, O_NEGX, O_CLR, O_NEG, O_NOT, O_MVFSR, O_MVFCCR, O_MVTCCR, O_MVTSR,
    O_NBCD, O_SWAP, O_PEA, O_EXTW, O_EXTL, O_EXTB, O_MOVEM_R2M, O_MOVEM_M2R, O_TST, O_TAS,
    O_TRAP, O_LINK, O_UNLK, O_MVTUSP, O_MVFUSP, O_RESET, O_NOP, O_STOP, O_RTE, O_RTS, O_TRAPV,
    O_RTR, O_MOVEC, O_JSR, O_JMP, O_LEA, O_CHKW, O_CHKL, O_ADDQ, O_SUBQ, O_ADDQA, O_SUBQA,
    O_SCC, O_DBCC, O_BRA, O_BSR, O_BCC, O_MOVEQ, O_DIVU, O_DIVS, O_SBCD, O_OR_D, O_OR_EA,
    O_SUB_D, O_SUB_EA, O_SUBA, O_SUBX, O_CMP, O_CMPA, O_CMPM, O_EOR, O_MULU, O_MULS, O_ABCD,
    O_EXG, O_AND_D, O_AND_EA, O_ADD_D, O_ADD_EA, O_ADDA, O_ADDX, O_SHIFT_R, O_SHIFT_M,
};

struct x68_cls {
    uint8_t op;
    uint8_t len;   // bytes
};

// Extension words of an effective address (size in bytes for an immediate).
constexpr int ea_ext(int m, int r, int size) {
    if (m == 5 || m == 6) return 1;
    if (m != 7) return 0;
    switch (r) {
    case 0: return 1;
    case 1: return 2;
    case 2:
    case 3: return 1;
    case 4: return size == 4 ? 2 : 1;
    default: return 0;
    }
}
constexpr bool ea_any(int m, int r) { return m < 7 || r <= 4; }
constexpr bool ea_data(int m, int r) { return m != 1 && ea_any(m, r); }
constexpr bool ea_alt(int m, int r) { return m < 7 || r <= 1; }
constexpr bool ea_dalt(int m, int r) { return m != 1 && ea_alt(m, r); }
constexpr bool ea_malt(int m, int r) { return m >= 2 && ea_alt(m, r); }
constexpr bool ea_ctrl(int m, int r) { return m == 2 || m == 5 || m == 6 || (m == 7 && r <= 3); }
constexpr bool ea_calt(int m, int r) { return ea_ctrl(m, r) && ea_alt(m, r); }
constexpr int sz_bytes(int sz) { return sz == 0 ? 1 : sz == 1 ? 2 : 4; }

x68_cls classify(uint16_t op) {
    const int m = (op >> 3) & 7, r = op & 7, sz = (op >> 6) & 3, r9 = (op >> 9) & 7, opm = (op >> 6) & 7;
    auto mk = [](x68_op o, int words) { return x68_cls{uint8_t(o), uint8_t(2 * words)}; };
    const x68_cls inv{O_INV, 2};
    switch (op >> 12) {
    case 0x0:
        if (op == 0x003C || op == 0x023C || op == 0x0A3C) return mk(O_IMM_CCR, 2);
        if (op == 0x007C || op == 0x027C || op == 0x0A7C) return mk(O_IMM_SR, 2);
        if (op & 0x100) {
            if (m == 1) return mk(O_MOVEP, 2);
            bool ok = sz == 0 ? ea_data(m, r) : ea_dalt(m, r);
            return ok ? mk(O_BIT_D, 1 + ea_ext(m, r, 1)) : inv;
        }
        if (r9 == 4) {
            bool ok = sz == 0 ? (ea_data(m, r) && !(m == 7 && r == 4)) : ea_dalt(m, r);
            return ok ? mk(O_BIT_S, 2 + ea_ext(m, r, 1)) : inv;
        }
        if (r9 == 7) return inv;
        if (sz == 3) return (r9 == 3 && m <= 1) ? mk(O_RTM, 1) : inv;
        return ea_dalt(m, r) ? mk(O_IMM, 1 + (sz == 2 ? 2 : 1) + ea_ext(m, r, sz_bytes(sz))) : inv;
    case 0x1:
    case 0x2:
    case 0x3: {
        int bytes = (op >> 12) == 1 ? 1 : (op >> 12) == 3 ? 2 : 4;
        int dm = opm;
        if (!ea_any(m, r) || (bytes == 1 && m == 1)) return inv;
        if (dm == 1) return bytes == 1 ? inv : mk(O_MOVEA, 1 + ea_ext(m, r, bytes));
        if (!ea_dalt(dm, r9)) return inv;
        return mk(O_MOVE, 1 + ea_ext(m, r, bytes) + ea_ext(dm, r9, bytes));
    }
    case 0x4:
        if ((op & 0xFFF8) == 0x49C0) return mk(O_EXTB, 1);
        if (op & 0x100) {
            if (opm == 7) return ea_ctrl(m, r) ? mk(O_LEA, 1 + ea_ext(m, r, 4)) : inv;
            if (opm == 6) return ea_data(m, r) ? mk(O_CHKW, 1 + ea_ext(m, r, 2)) : inv;
            if (opm == 4) return ea_data(m, r) ? mk(O_CHKL, 1 + ea_ext(m, r, 4)) : inv;
            return inv;
        }
        switch ((op >> 8) & 0xF) {
        case 0x0:
            if (!ea_dalt(m, r)) return inv;
            return sz == 3 ? mk(O_MVFSR, 1 + ea_ext(m, r, 2)) : mk(O_NEGX, 1 + ea_ext(m, r, sz_bytes(sz)));
        case 0x2:
            if (!ea_dalt(m, r)) return inv;
            return sz == 3 ? mk(O_MVFCCR, 1 + ea_ext(m, r, 2)) : mk(O_CLR, 1 + ea_ext(m, r, sz_bytes(sz)));
        case 0x4:
            if (sz == 3) return ea_data(m, r) ? mk(O_MVTCCR, 1 + ea_ext(m, r, 2)) : inv;
            return ea_dalt(m, r) ? mk(O_NEG, 1 + ea_ext(m, r, sz_bytes(sz))) : inv;
        case 0x6:
            if (sz == 3) return ea_data(m, r) ? mk(O_MVTSR, 1 + ea_ext(m, r, 2)) : inv;
            return ea_dalt(m, r) ? mk(O_NOT, 1 + ea_ext(m, r, sz_bytes(sz))) : inv;
        case 0x8:
            if (sz == 0) return ea_dalt(m, r) ? mk(O_NBCD, 1 + ea_ext(m, r, 1)) : inv;
            if (sz == 1) {
                if (m == 0) return mk(O_SWAP, 1);
                return ea_ctrl(m, r) ? mk(O_PEA, 1 + ea_ext(m, r, 4)) : inv;
            }
            if (m == 0) return mk(sz == 2 ? O_EXTW : O_EXTL, 1);
            return (ea_calt(m, r) || m == 4) ? mk(O_MOVEM_R2M, 2 + ea_ext(m, r, 4)) : inv;
        case 0xA:
            if (op == 0x4AFC) return inv;   // the ILLEGAL word
            if (!ea_dalt(m, r)) return inv;
            return sz == 3 ? mk(O_TAS, 1 + ea_ext(m, r, 1)) : mk(O_TST, 1 + ea_ext(m, r, sz_bytes(sz)));
        case 0xC:
            if (sz < 2) return inv;
            return (ea_ctrl(m, r) || m == 3) ? mk(O_MOVEM_M2R, 2 + ea_ext(m, r, 4)) : inv;
        case 0xE:
            if (sz == 1) {
                if ((op & 0xFFF0) == 0x4E40) return mk(O_TRAP, 1);
                if ((op & 0xFFF8) == 0x4E50) return mk(O_LINK, 2);
                if ((op & 0xFFF8) == 0x4E58) return mk(O_UNLK, 1);
                if ((op & 0xFFF8) == 0x4E60) return mk(O_MVTUSP, 1);
                if ((op & 0xFFF8) == 0x4E68) return mk(O_MVFUSP, 1);
                switch (op) {
                case 0x4E70: return mk(O_RESET, 1);
                case 0x4E71: return mk(O_NOP, 1);
                case 0x4E72: return mk(O_STOP, 2);
                case 0x4E73: return mk(O_RTE, 1);
                case 0x4E75: return mk(O_RTS, 1);
                case 0x4E76: return mk(O_TRAPV, 1);
                case 0x4E77: return mk(O_RTR, 1);
                case 0x4E7A:
                case 0x4E7B: return mk(O_MOVEC, 2);
                default: return inv;
                }
            }
            if (sz == 2) return ea_ctrl(m, r) ? mk(O_JSR, 1 + ea_ext(m, r, 4)) : inv;
            if (sz == 3) return ea_ctrl(m, r) ? mk(O_JMP, 1 + ea_ext(m, r, 4)) : inv;
            return inv;
        default: return inv;
        }
    case 0x5:
        if (sz == 3) {
            if (m == 1) return mk(O_DBCC, 2);
            return ea_dalt(m, r) ? mk(O_SCC, 1 + ea_ext(m, r, 1)) : inv;
        }
        if (m == 1) return sz == 0 ? inv : mk((op & 0x100) ? O_SUBQA : O_ADDQA, 1);
        return ea_dalt(m, r) ? mk((op & 0x100) ? O_SUBQ : O_ADDQ, 1 + ea_ext(m, r, sz_bytes(sz))) : inv;
    case 0x6: {
        int cc = (op >> 8) & 15, d8 = op & 0xFF;
        int words = d8 == 0 ? 2 : d8 == 0xFF ? 3 : 1;
        return mk(cc == 0 ? O_BRA : cc == 1 ? O_BSR : O_BCC, words);
    }
    case 0x7: return (op & 0x100) ? inv : mk(O_MOVEQ, 1);
    case 0x8:
    case 0xC: {
        const bool c_line = (op >> 12) == 0xC;
        if (opm == 3 || opm == 7) {
            if (!ea_data(m, r)) return inv;
            x68_op o = c_line ? (opm == 3 ? O_MULU : O_MULS) : (opm == 3 ? O_DIVU : O_DIVS);
            return mk(o, 1 + ea_ext(m, r, 2));
        }
        if (opm == 4 && m <= 1) return mk(c_line ? O_ABCD : O_SBCD, 1);
        if (c_line && ((opm == 5 && m <= 1) || (opm == 6 && m == 1))) return mk(O_EXG, 1);
        if (opm < 3) return ea_data(m, r) ? mk(c_line ? O_AND_D : O_OR_D, 1 + ea_ext(m, r, sz_bytes(sz))) : inv;
        return ea_malt(m, r) ? mk(c_line ? O_AND_EA : O_OR_EA, 1 + ea_ext(m, r, sz_bytes(sz))) : inv;
    }
    case 0x9:
    case 0xD: {
        const bool add = (op >> 12) == 0xD;
        if (opm == 3 || opm == 7) {
            if (!ea_any(m, r)) return inv;
            return mk(add ? O_ADDA : O_SUBA, 1 + ea_ext(m, r, opm == 3 ? 2 : 4));
        }
        if (opm < 3) {
            if (!ea_any(m, r) || (sz == 0 && m == 1)) return inv;
            return mk(add ? O_ADD_D : O_SUB_D, 1 + ea_ext(m, r, sz_bytes(sz)));
        }
        if (m <= 1) return mk(add ? O_ADDX : O_SUBX, 1);
        return ea_malt(m, r) ? mk(add ? O_ADD_EA : O_SUB_EA, 1 + ea_ext(m, r, sz_bytes(sz))) : inv;
    }
    case 0xB:
        if (opm == 3 || opm == 7) return ea_any(m, r) ? mk(O_CMPA, 1 + ea_ext(m, r, opm == 3 ? 2 : 4)) : inv;
        if (opm < 3) {
            if (!ea_any(m, r) || (sz == 0 && m == 1)) return inv;
            return mk(O_CMP, 1 + ea_ext(m, r, sz_bytes(sz)));
        }
        if (m == 1) return mk(O_CMPM, 1);
        return ea_dalt(m, r) ? mk(O_EOR, 1 + ea_ext(m, r, sz_bytes(sz))) : inv;
    case 0xE:
        if (sz == 3) {
            if (op & 0x800) return inv;   // bit-field words of later family members
            return ea_malt(m, r) ? mk(O_SHIFT_M, 1 + ea_ext(m, r, 2)) : inv;
        }
        return mk(O_SHIFT_R, 1);
    default: return inv;   // line A and line F
    }
}

struct x68_tables {
    uint8_t op[65536];
    uint8_t len[65536];
};
const x68_tables& tables() {
    static const x68_tables* t = [] {
        static x68_tables tb;
        for (uint32_t w = 0; w < 65536; w++) {
            x68_cls k = classify(uint16_t(w));
            tb.op[w] = k.op;
            tb.len[w] = k.len;
        }
        return &tb;
    }();
    return *t;
}
const x68_tables& g_tab = tables();

// ---- operands -------------------------------------------------------------------------

#define X68_INLINE inline __attribute__((always_inline))

X68_INLINE uint16_t fetch16(int cpu, uint32_t addr) {
    addr &= 0xFFFFFF;
    if (cpu == BOARD_MASTER) {
        if (addr < 0x100000) [[likely]] return board_mem.mprog[addr >> 1];
    } else if (addr < 0x80000) [[likely]] {
        return board_mem.sprog[addr >> 1];
    }
    // Code elsewhere in plain memory (RAM, the data ROMs): through the
    // runtime's read pages; devices and unmapped space through the map.
    const uint8_t* p = (cpu == BOARD_MASTER ? qvm_rt : qvs_rt).rd_page[addr >> QV_PAGE_SHIFT];
    if (p) {
        uint16_t w;
        std::memcpy(&w, p + (addr & (QV_PAGE_SIZE - 2)), 2);
        return w;
    }
    return uint16_t(board_read(cpu, addr, 2));
}

struct X {
    qv_rt& rt;
    qv_cpu& c;
    int cpu;
    uint32_t pc;   // the next extension word
    X68_INLINE uint16_t ext() {
        uint16_t w = fetch16(cpu, pc);
        pc += 2;
        return w;
    }
    X68_INLINE uint32_t ext32() {
        uint32_t h = ext();
        return h << 16 | ext();
    }
};

enum : uint8_t { L_D, L_A, L_M, L_I };
struct Loc {
    uint8_t k;
    uint8_t r;
    uint32_t a;   // address (memory) or value (immediate)
};

uint32_t ea_index(X& x, uint32_t base) {
    uint16_t w = x.ext();
    uint32_t xr = qv_reg_n(x.c, (w >> 12) & 15);
    return qv_ea_idx(base, int8_t(w & 0xFF), xr, !(w & 0x800));
}

template <qv_size T>
X68_INLINE Loc ea(X& x, int m, int r) {
    switch (m) {
    case 0: return {L_D, uint8_t(r), 0};
    case 1: return {L_A, uint8_t(r), 0};
    case 2: return {L_M, 0, qv_a(x.c, r)};
    case 3: {
        uint32_t a = qv_a(x.c, r);
        qv_set_a(x.c, r, a + ((sizeof(T) == 1 && r == 7) ? 2 : uint32_t(sizeof(T))));
        return {L_M, 0, a};
    }
    case 4: {
        uint32_t a = qv_a(x.c, r) - ((sizeof(T) == 1 && r == 7) ? 2 : uint32_t(sizeof(T)));
        qv_set_a(x.c, r, a);
        return {L_M, 0, a};
    }
    case 5: {
        uint32_t base = qv_a(x.c, r);
        return {L_M, 0, qv_ea_disp(base, int16_t(x.ext()))};
    }
    case 6: return {L_M, 0, ea_index(x, qv_a(x.c, r))};
    default:
        switch (r) {
        case 0: return {L_M, 0, qv_sx16(x.ext())};
        case 1: return {L_M, 0, x.ext32()};
        case 2: {
            uint32_t base = x.pc;
            return {L_M, 0, qv_ea_disp(base, int16_t(x.ext()))};
        }
        case 3: return {L_M, 0, ea_index(x, x.pc)};
        default:
            if constexpr (sizeof(T) == 4)
                return {L_I, 0, x.ext32()};
            else
                return {L_I, 0, uint32_t(T(x.ext()))};
        }
    }
}

template <qv_size T>
X68_INLINE T rd(X& x, const Loc& l) {
    switch (l.k) {
    case L_D: return qv_d<T>(x.c, l.r);
    case L_A: return T(qv_a(x.c, l.r));
    case L_M: return qv_rd<T>(x.rt, l.a);
    default: return T(l.a);
    }
}
template <qv_size T>
X68_INLINE void wr(X& x, const Loc& l, T v) {
    if (l.k == L_D)
        qv_set_d<T>(x.c, l.r, v);
    else if (l.k == L_M)
        qv_wr<T>(x.rt, l.a, v);
}
// An operand read from <ea>.
template <qv_size T>
X68_INLINE T src(X& x, int m, int r) {
    if (m == 0) return qv_d<T>(x.c, r);   // the common case, without the general path
    Loc l = ea<T>(x, m, r);
    return rd<T>(x, l);
}
uint32_t ea_addr(X& x, int m, int r) { return ea<uint32_t>(x, m, r).a; }

template <qv_size T>
T imm(X& x) {
    if constexpr (sizeof(T) == 4)
        return x.ext32();
    else
        return T(x.ext());
}

// ---- operations by size ------------------------------------------------------------------

enum { A_OR, A_AND, A_SUB, A_ADD, A_EOR, A_CMP };
template <int K, qv_size T>
X68_INLINE T alu(qv_cpu& c, T s, T d) {
    switch (K) {
    case A_OR: return qv_or<T>(c, s, d);
    case A_AND: return qv_and<T>(c, s, d);
    case A_SUB: return qv_sub<T>(c, s, d);
    case A_ADD: return qv_add<T>(c, s, d);
    case A_EOR: return qv_eor<T>(c, s, d);
    default: qv_cmp<T>(c, s, d); return d;
    }
}
// <ea> op Dn -> Dn
template <int K, qv_size T>
X68_INLINE void alu_to_d(X& x, int m, int r, int dn) {
    T s = src<T>(x, m, r);
    T v = alu<K, T>(x.c, s, qv_d<T>(x.c, dn));
    if (K != A_CMP) qv_set_d<T>(x.c, dn, v);
}
// s op <ea> -> <ea>
template <int K, qv_size T>
X68_INLINE void alu_to_ea(X& x, T s, int m, int r) {
    if (m == 0) {
        T v = alu<K, T>(x.c, s, qv_d<T>(x.c, r));
        if (K != A_CMP) qv_set_d<T>(x.c, r, v);
        return;
    }
    Loc l = ea<T>(x, m, r);
    T v = alu<K, T>(x.c, s, rd<T>(x, l));
    if (K != A_CMP) wr<T>(x, l, v);
}
template <int K, qv_size T>
X68_INLINE void op_dn_to_ea(X& x, int dn, int m, int r) {
    alu_to_ea<K, T>(x, qv_d<T>(x.c, dn), m, r);
}
template <int K, qv_size T>
void op_imm(X& x, int m, int r) {
    T s = imm<T>(x);
    alu_to_ea<K, T>(x, s, m, r);
}

enum { U_NEGX, U_CLR, U_NEG, U_NOT, U_TST };
template <qv_size T>
void unary(X& x, int k, int m, int r) {
    Loc l = ea<T>(x, m, r);
    if (k == U_CLR) {
        wr<T>(x, l, qv_clr<T>(x.c));
        return;
    }
    T v = rd<T>(x, l);
    switch (k) {
    case U_NEGX: wr<T>(x, l, qv_negx<T>(x.c, v)); break;
    case U_NEG: wr<T>(x, l, qv_neg<T>(x.c, v)); break;
    case U_NOT: wr<T>(x, l, qv_not<T>(x.c, v)); break;
    default: qv_tst<T>(x.c, v); break;
    }
}

template <qv_size T>
X68_INLINE void op_move(X& x, uint16_t op) {
    T v = src<T>(x, (op >> 3) & 7, op & 7);
    qv_move<T>(x.c, v);
    int dm = (op >> 6) & 7, dr = (op >> 9) & 7;
    if (dm == 0) {
        qv_set_d<T>(x.c, dr, v);
        return;
    }
    Loc l = ea<T>(x, dm, dr);
    wr<T>(x, l, v);
}

template <qv_size T>
X68_INLINE void op_quick(X& x, bool sub, uint32_t q, int m, int r) {
    if (sub) alu_to_ea<A_SUB, T>(x, T(q), m, r);
    else alu_to_ea<A_ADD, T>(x, T(q), m, r);
}

template <qv_size T>
void op_addsubx(X& x, bool add, uint16_t op) {
    int rx = (op >> 9) & 7, ry = op & 7;
    if (!(op & 8)) {
        T s = qv_d<T>(x.c, ry), d = qv_d<T>(x.c, rx);
        qv_set_d<T>(x.c, rx, add ? qv_addx<T>(x.c, s, d) : qv_subx<T>(x.c, s, d));
        return;
    }
    Loc ls = ea<T>(x, 4, ry);
    T s = rd<T>(x, ls);
    Loc ld = ea<T>(x, 4, rx);
    T d = rd<T>(x, ld);
    wr<T>(x, ld, add ? qv_addx<T>(x.c, s, d) : qv_subx<T>(x.c, s, d));
}

template <qv_size T>
void op_cmpm(X& x, uint16_t op) {
    Loc ls = ea<T>(x, 3, op & 7);
    T s = rd<T>(x, ls);
    Loc ld = ea<T>(x, 3, (op >> 9) & 7);
    qv_cmp<T>(x.c, s, rd<T>(x, ld));
}

template <qv_size T>
X68_INLINE T shift(qv_cpu& c, int type, bool left, T v, uint32_t n) {
    switch (type) {
    case 0: return left ? qv_asl<T>(c, v, n) : qv_asr<T>(c, v, n);
    case 1: return left ? qv_lsl<T>(c, v, n) : qv_lsr<T>(c, v, n);
    case 2: return left ? qv_roxl<T>(c, v, n) : qv_roxr<T>(c, v, n);
    default: return left ? qv_rol<T>(c, v, n) : qv_ror<T>(c, v, n);
    }
}
template <qv_size T>
X68_INLINE void op_shift_r(X& x, uint16_t op) {
    int cr = (op >> 9) & 7, dr = op & 7;
    uint32_t n = (op & 0x20) ? (qv_d(x.c, cr) & 63) : (cr ? uint32_t(cr) : 8u);
    qv_set_d<T>(x.c, dr, shift<T>(x.c, (op >> 3) & 3, op & 0x100, qv_d<T>(x.c, dr), n));
}

template <qv_size T>
bool op_chk(X& x, uint32_t at, uint16_t op) {
    T bound = src<T>(x, (op >> 3) & 7, op & 7);
    return qv_chk<T>(x.rt, at, qv_d<T>(x.c, (op >> 9) & 7), bound);
}

#define X68_SIZED_K(SZ, FN, K, ...)                 \
    do {                                            \
        switch (SZ) {                               \
        case 0: FN<K, uint8_t>(__VA_ARGS__); break;  \
        case 1: FN<K, uint16_t>(__VA_ARGS__); break; \
        default: FN<K, uint32_t>(__VA_ARGS__); break; \
        }                                           \
    } while (0)
#define X68_SIZED(SZ, FN, ...)                   \
    do {                                         \
        switch (SZ) {                            \
        case 0: FN<uint8_t>(__VA_ARGS__); break; \
        case 1: FN<uint16_t>(__VA_ARGS__); break; \
        default: FN<uint32_t>(__VA_ARGS__); break; \
        }                                        \
    } while (0)

// A bit operation (0 btst, 1 bchg, 2 bclr, 3 bset) on a register (long) or a
// memory byte.
void op_bit(X& x, int k, uint32_t bit, int m, int r) {
    if (m == 0) {
        uint32_t v = qv_d(x.c, r);
        switch (k) {
        case 0: qv_btst<uint32_t>(x.c, v, bit); break;
        case 1: qv_set_d<uint32_t>(x.c, r, qv_bchg<uint32_t>(x.c, v, bit)); break;
        case 2: qv_set_d<uint32_t>(x.c, r, qv_bclr<uint32_t>(x.c, v, bit)); break;
        default: qv_set_d<uint32_t>(x.c, r, qv_bset<uint32_t>(x.c, v, bit)); break;
        }
        return;
    }
    Loc l = ea<uint8_t>(x, m, r);
    uint8_t v = rd<uint8_t>(x, l);
    switch (k) {
    case 0: qv_btst<uint8_t>(x.c, v, bit); break;
    case 1: wr<uint8_t>(x, l, qv_bchg<uint8_t>(x.c, v, bit)); break;
    case 2: wr<uint8_t>(x, l, qv_bclr<uint8_t>(x.c, v, bit)); break;
    default: wr<uint8_t>(x, l, qv_bset<uint8_t>(x.c, v, bit)); break;
    }
}

void push32(X& x, uint32_t v) {
    uint32_t sp = qv_a(x.c, 7) - 4;
    qv_set_a(x.c, 7, sp);
    qv_wr<uint32_t>(x.rt, sp, v);
}

constexpr const char* X68_TRAP_TEXT = "unimplemented userop __m68k_trap";

}  // namespace

// ---- public decoding ----------------------------------------------------------------------

uint16_t x68_fetch(int cpu, uint32_t addr) { return fetch16(cpu, addr); }

uint32_t x68_length(int cpu, uint32_t addr) { return g_tab.len[x68_fetch(cpu, addr)]; }

// ---- one instruction ------------------------------------------------------------------------

namespace {

// The result goes through memory the caller reads field by field (a small
// struct returned in registers costs a store-forwarding stall per
// instruction).
void x68_exec_into(qv_rt& rt, uint32_t pc, x68_flow& f) {
    qv_cpu& c = *rt.cpu;
    c.budget--;
    X x{rt, c, rt.board_cpu, pc + 2};
    const uint16_t op = fetch16(x.cpu, pc);
    const int m = (op >> 3) & 7, r = op & 7, sz = (op >> 6) & 3, r9 = (op >> 9) & 7;
    f.kind = X68_SEQ;
    f.chk_failed = false;
    switch (g_tab.op[op]) {
    case O_INV:
        qv_trap(rt, pc, 0, "invalid instruction (data disassembled as code)");
        break;
    case O_IMM:
        switch (r9) {
        case 0: X68_SIZED_K(sz, op_imm, A_OR, x, m, r); break;
        case 1: X68_SIZED_K(sz, op_imm, A_AND, x, m, r); break;
        case 2: X68_SIZED_K(sz, op_imm, A_SUB, x, m, r); break;
        case 3: X68_SIZED_K(sz, op_imm, A_ADD, x, m, r); break;
        case 5: X68_SIZED_K(sz, op_imm, A_EOR, x, m, r); break;
        default: X68_SIZED_K(sz, op_imm, A_CMP, x, m, r); break;
        }
        break;
    case O_IMM_CCR: {
        uint16_t v = x.ext();
        if (r9 == 0) qv_ori_ccr(c, v);
        else if (r9 == 1) qv_andi_ccr(c, v);
        else qv_eori_ccr(c, v);
        break;
    }
    case O_IMM_SR: {
        uint16_t v = x.ext();
        if (r9 == 0) qv_ori_sr(rt, v);
        else if (r9 == 1) qv_andi_sr(rt, v);
        else qv_eori_sr(rt, v);
        break;
    }
    case O_BIT_S: {
        uint32_t bit = x.ext() & 0xFF;
        op_bit(x, sz, bit, m, r);
        break;
    }
    case O_BIT_D: op_bit(x, sz, qv_d(c, r9), m, r); break;
    case O_MOVEP: {
        uint32_t a = qv_ea_disp(qv_a(c, r), int16_t(x.ext()));
        switch (sz) {
        case 0: qv_movep_load<uint16_t>(rt, r9, a); break;
        case 1: qv_movep_load<uint32_t>(rt, r9, a); break;
        case 2: qv_movep_store<uint16_t>(rt, r9, a); break;
        default: qv_movep_store<uint32_t>(rt, r9, a); break;
        }
        break;
    }
    case O_RTM:
        qv_trap(rt, pc, 0, "unimplemented userop rtm");
        f.kind = X68_RTM;
        break;
    case O_MOVE:
        switch (op >> 12) {
        case 1: op_move<uint8_t>(x, op); break;
        case 3: op_move<uint16_t>(x, op); break;
        default: op_move<uint32_t>(x, op); break;
        }
        break;
    case O_MOVEA: {
        uint32_t v = (op >> 12) == 3 ? qv_sx16(src<uint16_t>(x, m, r)) : src<uint32_t>(x, m, r);
        qv_set_a(c, r9, v);
        break;
    }
    case O_NEGX: X68_SIZED(sz, unary, x, U_NEGX, m, r); break;
    case O_CLR: X68_SIZED(sz, unary, x, U_CLR, m, r); break;
    case O_NEG: X68_SIZED(sz, unary, x, U_NEG, m, r); break;
    case O_NOT: X68_SIZED(sz, unary, x, U_NOT, m, r); break;
    case O_TST: X68_SIZED(sz, unary, x, U_TST, m, r); break;
    case O_MVFSR: {
        Loc l = ea<uint16_t>(x, m, r);
        wr<uint16_t>(x, l, qv_move_from_sr(rt));
        break;
    }
    case O_MVFCCR: {
        Loc l = ea<uint16_t>(x, m, r);
        wr<uint16_t>(x, l, qv_ccr_get(c));
        break;
    }
    case O_MVTCCR: qv_move_to_ccr(c, src<uint16_t>(x, m, r)); break;
    case O_MVTSR: qv_move_to_sr(rt, src<uint16_t>(x, m, r)); break;
    case O_NBCD: {
        Loc l = ea<uint8_t>(x, m, r);
        wr<uint8_t>(x, l, qv_nbcd(c, rd<uint8_t>(x, l)));
        break;
    }
    case O_SWAP: qv_set_d<uint32_t>(c, r, qv_swap(c, qv_d(c, r))); break;
    case O_PEA: push32(x, ea_addr(x, m, r)); break;
    case O_EXTW: qv_set_d<uint16_t>(c, r, qv_ext_w(c, qv_d(c, r))); break;
    case O_EXTL: qv_set_d<uint32_t>(c, r, qv_ext_l(c, qv_d(c, r))); break;
    case O_EXTB: qv_set_d<uint32_t>(c, r, qv_extb_l(c, qv_d(c, r))); break;
    case O_MOVEM_R2M: {
        uint16_t mask = x.ext();
        bool l = op & 0x40;
        if (m == 4) {
            uint32_t an = qv_a(c, r);
            qv_set_a(c, r, l ? qv_movem_store_predec<uint32_t>(rt, mask, an)
                             : qv_movem_store_predec<uint16_t>(rt, mask, an));
        } else {
            uint32_t a = ea_addr(x, m, r);
            if (l) qv_movem_store<uint32_t>(rt, mask, a);
            else qv_movem_store<uint16_t>(rt, mask, a);
        }
        break;
    }
    case O_MOVEM_M2R: {
        uint16_t mask = x.ext();
        bool l = op & 0x40;
        uint32_t a = m == 3 ? qv_a(c, r) : ea_addr(x, m, r);
        uint32_t end = l ? qv_movem_load<uint32_t>(rt, mask, a) : qv_movem_load<uint16_t>(rt, mask, a);
        if (m == 3) qv_set_a(c, r, end);
        break;
    }
    case O_TAS:
        if (m == 0) {
            qv_set_d<uint8_t>(c, r, qv_tas_reg(c, qv_d<uint8_t>(c, r)));
        } else {
            Loc l = ea<uint8_t>(x, m, r);
            qv_tas(rt, l.a);
        }
        break;
    case O_TRAP: qv_trap(rt, pc, 0, X68_TRAP_TEXT); break;
    case O_LINK: qv_link(rt, r, int16_t(x.ext())); break;
    case O_UNLK: qv_unlk(rt, r); break;
    case O_MVTUSP: qv_move_to_usp(c, qv_a(c, r)); break;
    case O_MVFUSP: qv_set_a(c, r, qv_move_from_usp(c)); break;
    case O_RESET:
    case O_NOP: break;
    case O_STOP: qv_sr_set(rt, x.ext()); break;
    case O_RTE: f.kind = X68_RTE; break;
    case O_RTS: f.kind = X68_RTS; break;
    case O_TRAPV:
        if (c.r[QV_V]) qv_trap(rt, pc, 0, X68_TRAP_TEXT);
        break;
    case O_RTR: {
        uint32_t sp = qv_a(c, 7);
        qv_ccr_set(c, qv_rd<uint16_t>(rt, sp));
        qv_set_a(c, 7, sp + 2);
        f.kind = X68_RTS;
        break;
    }
    case O_MOVEC: {
        uint16_t w = x.ext();
        int n = (w >> 12) & 15;
        if (op & 1) qv_movec_to(c, w & 0xFFF, qv_reg_n(c, n));
        else qv_set_reg_n(c, n, qv_movec_from(c, w & 0xFFF));
        break;
    }
    case O_JSR:
    case O_JMP: {
        bool fixed = m == 7 && r <= 2;
        f.target = ea_addr(x, m, r);
        if (g_tab.op[op] == O_JSR) f.kind = fixed ? X68_CALL : X68_CALL_IND;
        else f.kind = fixed ? X68_BRANCH : X68_JUMP;
        break;
    }
    case O_LEA: qv_set_a(c, r9, ea_addr(x, m, r)); break;
    case O_CHKW: f.chk_failed = op_chk<uint16_t>(x, pc, op); break;
    case O_CHKL: f.chk_failed = op_chk<uint32_t>(x, pc, op); break;
    case O_ADDQ:
    case O_SUBQ: X68_SIZED(sz, op_quick, x, g_tab.op[op] == O_SUBQ, r9 ? uint32_t(r9) : 8u, m, r); break;
    case O_ADDQA: qv_set_a(c, r, qv_a(c, r) + (r9 ? uint32_t(r9) : 8u)); break;
    case O_SUBQA: qv_set_a(c, r, qv_a(c, r) - (r9 ? uint32_t(r9) : 8u)); break;
    case O_SCC: {
        uint8_t v = qv_scc(c, (op >> 8) & 15);
        if (m == 0) {
            qv_set_d<uint8_t>(c, r, v);
        } else {
            Loc l = ea<uint8_t>(x, m, r);
            wr<uint8_t>(x, l, v);
        }
        break;
    }
    case O_DBCC: {
        uint32_t t = pc + 2 + qv_sx16(x.ext());
        if (qv_dbcc(c, (op >> 8) & 15, r)) {
            f.kind = X68_BRANCH;
            f.target = t;
        }
        break;
    }
    case O_BRA:
    case O_BSR:
    case O_BCC: {
        uint32_t d = op & 0xFF;
        d = d == 0 ? qv_sx16(x.ext()) : d == 0xFF ? x.ext32() : qv_sx8(d);
        f.target = pc + 2 + d;
        if (g_tab.op[op] == O_BSR) f.kind = X68_CALL;
        else if (g_tab.op[op] == O_BRA || qv_cond(c, (op >> 8) & 15)) f.kind = X68_BRANCH;
        break;
    }
    case O_MOVEQ: qv_set_d<uint32_t>(c, r9, qv_moveq(c, int8_t(op & 0xFF))); break;
    case O_DIVU: {
        uint16_t s = src<uint16_t>(x, m, r);
        qv_divu(rt, r9, s);
        break;
    }
    case O_DIVS: {
        uint16_t s = src<uint16_t>(x, m, r);
        qv_divs(rt, r9, s);
        break;
    }
    case O_MULU: {
        uint16_t s = src<uint16_t>(x, m, r);
        qv_set_d<uint32_t>(c, r9, qv_mulu(c, s, qv_d<uint16_t>(c, r9)));
        break;
    }
    case O_MULS: {
        uint16_t s = src<uint16_t>(x, m, r);
        qv_set_d<uint32_t>(c, r9, qv_muls(c, s, qv_d<uint16_t>(c, r9)));
        break;
    }
    case O_SBCD:
    case O_ABCD: {
        bool add = g_tab.op[op] == O_ABCD;
        if (!(op & 8)) {
            uint8_t s = qv_d<uint8_t>(c, r), d = qv_d<uint8_t>(c, r9);
            qv_set_d<uint8_t>(c, r9, add ? qv_abcd(c, s, d) : qv_sbcd(c, s, d));
        } else {
            Loc ls = ea<uint8_t>(x, 4, r);
            uint8_t s = rd<uint8_t>(x, ls);
            Loc ld = ea<uint8_t>(x, 4, r9);
            uint8_t d = rd<uint8_t>(x, ld);
            wr<uint8_t>(x, ld, add ? qv_abcd(c, s, d) : qv_sbcd(c, s, d));
        }
        break;
    }
    case O_OR_D: X68_SIZED_K(sz, alu_to_d, A_OR, x, m, r, r9); break;
    case O_AND_D: X68_SIZED_K(sz, alu_to_d, A_AND, x, m, r, r9); break;
    case O_SUB_D: X68_SIZED_K(sz, alu_to_d, A_SUB, x, m, r, r9); break;
    case O_ADD_D: X68_SIZED_K(sz, alu_to_d, A_ADD, x, m, r, r9); break;
    case O_CMP: X68_SIZED_K(sz, alu_to_d, A_CMP, x, m, r, r9); break;
    case O_OR_EA: X68_SIZED_K(sz, op_dn_to_ea, A_OR, x, r9, m, r); break;
    case O_AND_EA: X68_SIZED_K(sz, op_dn_to_ea, A_AND, x, r9, m, r); break;
    case O_SUB_EA: X68_SIZED_K(sz, op_dn_to_ea, A_SUB, x, r9, m, r); break;
    case O_ADD_EA: X68_SIZED_K(sz, op_dn_to_ea, A_ADD, x, r9, m, r); break;
    case O_EOR: X68_SIZED_K(sz, op_dn_to_ea, A_EOR, x, r9, m, r); break;
    case O_SUBA:
    case O_ADDA:
    case O_CMPA: {
        uint32_t s = (op & 0x100) ? src<uint32_t>(x, m, r) : qv_sx16(src<uint16_t>(x, m, r));
        uint32_t a = qv_a(c, r9);
        if (g_tab.op[op] == O_CMPA) qv_cmpa(c, s, a);
        else qv_set_a(c, r9, g_tab.op[op] == O_ADDA ? a + s : a - s);
        break;
    }
    case O_SUBX: X68_SIZED(sz, op_addsubx, x, false, op); break;
    case O_ADDX: X68_SIZED(sz, op_addsubx, x, true, op); break;
    case O_CMPM: X68_SIZED(sz, op_cmpm, x, op); break;
    case O_EXG: {
        int a = r9, b = r, mode = (op >> 3) & 0x1F;
        int ia = mode == 0x09 ? 8 + a : a;         // Ax,Ay / Dx,Dy / Dx,Ay
        int ib = mode == 0x08 ? b : 8 + b;
        uint32_t va = qv_reg_n(c, ia), vb = qv_reg_n(c, ib);
        qv_set_reg_n(c, ia, vb);
        qv_set_reg_n(c, ib, va);
        break;
    }
    case O_SHIFT_R: X68_SIZED(sz, op_shift_r, x, op); break;
    case O_SHIFT_M: {
        Loc l = ea<uint16_t>(x, m, r);
        wr<uint16_t>(x, l, shift<uint16_t>(c, (op >> 9) & 3, op & 0x100, rd<uint16_t>(x, l), 1));
        break;
    }
    }
    f.next = x.pc;
}

}  // namespace

x68_flow x68_exec(qv_rt& rt, uint32_t pc) {
    x68_flow f{X68_SEQ, false, 0, 0};
    x68_exec_into(rt, pc, f);
    return f;
}

// ---- running a span ---------------------------------------------------------------------

namespace {

inline void x68_check(qv_rt& rt) {
    if (__builtin_expect(rt.cpu->budget <= 0, 0) || __builtin_expect(rt.trace_on, 0)) qv_check_slow(rt);
}

// The kind of an address of a span without a decoded table: decodes from the
// span's first address (spans are short; only taken branches inside the span
// ask).
uint8_t x68_kind_by_decoding(int cpu, const x68_span& s, uint32_t t) {
    for (uint32_t p = s.first; p <= s.last; p += x68_length(cpu, p))
        if (p >= t) return p == t ? X68_K_EXEC : X68_K_NONE;
    return X68_K_NONE;
}

bool x68_is_chk(int cpu, uint32_t at) {
    uint8_t op = g_tab.op[fetch16(cpu, at)];
    return op == O_CHKW || op == O_CHKL;
}

// The end of a row; next is where the last instruction ended (the row's own
// next unless the row's end is decided by decoding).
uint32_t x68_stretch_end(qv_rt& rt, const x68_stretch& s, bool chk_failed, uint32_t at, uint32_t next) {
    x68_end end = s.end;
    if (s.limit) {
        if (end == X68_FALLS_OFF && x68_is_chk(rt.board_cpu, at)) end = X68_CHK_LAST;
    } else {
        next = s.next;
    }
    switch (end) {
    case X68_RUNS_ON: return qv_jump(rt, next, next);
    case X68_CHK_LAST:
        if (!chk_failed) return qv_jump(rt, next, at);
        [[fallthrough]];
    default: qv_trap(rt, s.entry, next, "fell off function end"); return 0;
    }
}

uint32_t x68_do_call(qv_rt& rt, const x68_flow& f, uint32_t at) {
    if (f.kind == X68_CALL_IND) return qv_call_ind(rt, f.next, f.target, at);
    qv_site site{rt.gen + 1, nullptr};   // a generation that forces the lookup
    return qv_call(rt, site, f.next, f.target, at);
}

// Applies an executed instruction's control flow as the kit does (budget
// checks, calls, returns): X68_GO_NEXT (on at f.next), X68_GO_TO or X68_GO_RTM
// (on at *t), or a status to return.
enum : uint32_t { X68_GO_NEXT = 0xFFFFFFFFu, X68_GO_TO = 0xFFFFFFFEu, X68_GO_RTM = 0xFFFFFFFDu };
X68_INLINE uint32_t x68_apply_flow(qv_rt& rt, const x68_flow& f, uint32_t at, uint32_t* t) {
    switch (f.kind) {
    case X68_SEQ: return X68_GO_NEXT;
    case X68_BRANCH:
        *t = f.target;
        if ((*t & 0xFFFFFF) <= at) x68_check(rt);
        return X68_GO_TO;
    case X68_JUMP:
        x68_check(rt);
        *t = f.target;
        return X68_GO_TO;
    case X68_CALL:
    case X68_CALL_IND: {
        uint32_t res = x68_do_call(rt, f, at);
        if (res) return res;
        *t = uint32_t(rt.sh->resume);
        return *t == f.next ? X68_GO_NEXT : X68_GO_TO;
    }
    case X68_RTS: {
        uint32_t a = qv_rts_pop(rt);
        if (qv_rts_match(rt, a)) return 1;
        x68_check(rt);
        *t = a;
        return X68_GO_TO;
    }
    case X68_RTE: return qv_rte(rt);
    default: {   // X68_RTM: on at the address the last rts popped
        uint32_t a = qv_reg32(*rt.cpu, QV_RTS);
        if (qv_rts_match(rt, a)) return 1;
        x68_check(rt);
        *t = a;
        return X68_GO_RTM;
    }
    }
}

}  // namespace

uint32_t x68_run_span(qv_rt& rt, const x68_span& s, uint32_t pc) {
    for (;;) {
        const uint32_t at = pc;
        x68_flow f;
        x68_exec_into(rt, pc, f);
        uint32_t t = 0;
        const uint32_t go = x68_apply_flow(rt, f, at, &t);
        if (go == X68_GO_NEXT) {
            if (s.row && (at == s.last || f.next > s.last))
                return x68_stretch_end(rt, *s.row, f.chk_failed, at, f.next);
            t = f.next;
        } else if (go == X68_GO_RTM) {
            if (t == at) continue;
            return qv_jump(rt, t, at);
        } else if (go != X68_GO_TO) {
            return go;
        }
        const uint32_t tm = t & 0xFFFFFF;
        if (tm >= s.first && tm <= s.last && !(tm & 1)) {
            uint8_t k = s.kinds ? s.kinds[(tm - s.first) >> 1] : x68_kind_by_decoding(rt.board_cpu, s, tm);
            if (k == X68_K_EXEC || (k == X68_K_CASE && !s.owner)) {
                pc = tm;
                continue;
            }
            if (k == X68_K_CASE) return s.owner(tm);
        }
        return qv_jump(rt, t, at);
    }
}

uint32_t x68_stretch_run(qv_rt& rt, const x68_stretch& s, uint32_t pc) {
    if (pc == s.entry && rt.entry_hook_on && qv_entry_hook(rt, s.entry)) return 1;
    if ((s.insns == 0 && !s.limit) || s.end == X68_NO_INSN || pc < s.first || pc > s.last) return qv_jump(rt, pc, pc);
    x68_span sp{s.entry, s.first, s.last, nullptr, nullptr, &s};
    return x68_run_span(rt, sp, pc);
}

// ---- ROM words as a case of a hand-written function --------------------------------------

namespace {

// The function's next case after at (the next address of the tables that
// belongs to the same function), QV_ROM_LAST when at is its last case or not
// in the tables.
uint32_t x68_following_case(const qv_rt& rt, uint32_t at) {
    auto b = rt.pc_table.begin(), e = rt.pc_table.end();
    auto it = std::lower_bound(b, e, at);
    if (it == e || *it != at) return QV_ROM_LAST;
    const uint16_t own = rt.fn_table[size_t(it - b)];
    for (++it; it != e && *it - at <= 0x40000; ++it)
        if (rt.fn_table[size_t(it - b)] == own) return *it;
    return QV_ROM_LAST;
}

}  // namespace

uint32_t qv_rom_case(qv_rt& rt, qv_rom_site& site, uint32_t at, uint32_t* to) {
    x68_flow f;
    x68_exec_into(rt, at, f);
    rt.rom_chk_failed = f.chk_failed;
    uint32_t t = 0;
    const uint32_t go = x68_apply_flow(rt, f, at, &t);
    if (go == X68_GO_NEXT) {
        if (site.gen1 != rt.gen + 1) {
            site.follow = x68_following_case(rt, at);
            site.gen1 = rt.gen + 1;
        }
        if (site.follow == QV_ROM_LAST || site.follow == f.next) return QV_ROM_ON;
        t = f.next;
    } else if (go != X68_GO_TO && go != X68_GO_RTM) {
        return go;
    }
    *to = t & 0xFFFFFF;
    return QV_ROM_GOTO;
}

// ---- span decoding ---------------------------------------------------------------------------

namespace {

struct x68_span_rec {
    x68_span s;
    std::vector<uint8_t> kinds;
};
struct x68_cpu_spans {
    std::vector<x68_span_rec> spans;
    uint32_t fn_base;
    struct row_end {
        const x68_stretch* row;
        x68_decided found;
    };
    std::vector<row_end> decided;   // rows of x68_row_until, as decoded at load
};
x68_cpu_spans g_spans[2];

template <int CPU>
uint32_t x68_serve(uint32_t pc) {
    qv_rt& rt = CPU == BOARD_MASTER ? qvm_rt : qvs_rt;
    const x68_cpu_spans& st = g_spans[CPU];
    auto it = std::lower_bound(rt.pc_table.begin(), rt.pc_table.end(), pc);
    uint32_t k = 0xFFFFFFFF;
    if (it != rt.pc_table.end() && *it == pc) k = uint32_t(rt.fn_table[size_t(it - rt.pc_table.begin())]) - st.fn_base;
    if (k >= st.spans.size()) {   // not served here (tables rebuilt under a stale call site)
        qv_trap(rt, pc, pc, "jump to an address that is no known instruction");
        return 0;
    }
    const x68_span& s = st.spans[k].s;
    if (pc == s.entry && rt.entry_hook_on && qv_entry_hook(rt, pc)) return 1;
    return x68_run_span(rt, s, pc);
}

// Every case of the registered functions with the function's number, by
// address.
struct x68_owner {
    uint32_t pc;
    uint32_t fn;
};

// Where the code of a registered function ends in the ROM's words: after the
// instruction at its recorded last address (an instruction start its own
// check asks of the ROM), or, for a row whose end is decided at load, after
// the last instruction that starts below its limit. 0 when that cannot be
// had (a row of no sound bounds).
uint32_t x68_code_end(int cpu, const qv_fn_desc& d) {
    if (d.row && d.row->limit) {
        const uint32_t first = d.row->first & 0xFFFFFF, limit = d.row->limit;
        if (first >= limit || limit - first > 0x40000) return 0;
        uint32_t p = first;
        while (p < limit) p += g_tab.len[x68_fetch(cpu, p)];
        return p;
    }
    const uint32_t last = d.last & 0xFFFFFF;
    return last + g_tab.len[x68_fetch(cpu, last)];
}

// Where the code of function `other` (n) that starts at p, below the
// decoding function's next case `stop`, ends in the ROM's words: where n's
// last instruction ends when n's last lies below stop (all of n is there);
// otherwise (n goes on past stop: stretches that interleave), after as many
// of the ROM's instructions from p as n has cases below stop, when n lists
// every instruction as a case, names no table there and no third function has
// code there. 0 when neither holds.
uint32_t x68_other_code_end(int cpu, const qv_fn_desc& n, uint32_t other, uint32_t p, uint32_t stop,
                            const std::vector<x68_owner>& owners) {
    const uint32_t n_last = n.last & 0xFFFFFF;
    if (n_last >= p && n_last < stop) return x68_code_end(cpu, n);
    if (n.row || n.ncases != n.insns) return 0;
    for (uint32_t t = 0; t < n.ntables; t++)
        if ((n.tables[t].first & 0xFFFFFF) < stop && (n.tables[t].last & 0xFFFFFF) >= p) return 0;
    uint32_t k = 0;
    for (auto o = std::lower_bound(owners.begin(), owners.end(), p,
                                   [](const x68_owner& a, uint32_t pc) { return a.pc < pc; });
         o != owners.end() && o->pc < stop; ++o) {
        if (o->fn != other) return 0;
        k++;
    }
    uint32_t q = p;
    for (; k > 0; k--) q += g_tab.len[x68_fetch(cpu, q)];
    return q;
}

// One reading of a span (x68_decode).
struct x68_reading {
    // After an unconditional bra.s/bra.w over words that hold no case (a
    // table that is not named), go on at the branch target.
    bool skip_branched;
    // After other functions' code, go on at this function's next case (the
    // words between are none of its instructions), not where that code ends
    // in the ROM's words.
    bool at_own_case;
};

// Decodes [first, last] as `r` says; the addresses in order. The ROM tables
// that the descriptor names (rising) are skipped: decoding goes on after a
// table's last byte. Code of another function is skipped and not counted;
// decoding goes on where that code ends in the ROM's words
// (x68_other_code_end: where the other function's last instruction ends, or
// its stretch's instructions counted over the ROM's lengths), so that the
// resumption follows the ROM and not the translation's case addresses;
// another function's code there is skipped the same way in turn. Where that
// cannot be had, and in the reading `at_own_case`, a function that lists
// every instruction as a case (every_case) goes on at its own next case,
// since what lies between (the other function's data, code of no translated
// function) is none of its instructions: a routine of several stretches with
// other routines and data between them; a row goes on after the other
// function's last case below its next one.
// *moved is set when a resumption after other code differs from the one the
// reading `at_own_case` takes.
void x68_decode(int cpu, uint32_t first, uint32_t last, const std::vector<uint32_t>& cases,
                const qv_rom_table* tables, uint32_t ntables, const std::vector<x68_owner>& owners,
                const std::vector<const qv_fn_desc*>& descs, uint32_t self, x68_reading r, bool every_case,
                std::vector<uint32_t>& out, bool* moved) {
    out.clear();
    auto by_pc = [](const x68_owner& o, uint32_t pc) { return o.pc < pc; };
    uint32_t ti = 0;
    for (uint32_t p = first; p <= last;) {
        while (ti < ntables && (tables[ti].last & 0xFFFFFF) < p) ti++;
        if (ti < ntables && (tables[ti].first & 0xFFFFFF) <= p) {
            p = ((tables[ti].last & 0xFFFFFF) + 2) & ~1u;   // on after the table's last byte
            continue;
        }
        auto o = std::lower_bound(owners.begin(), owners.end(), p, by_pc);
        if (o != owners.end() && o->pc == p && o->fn != self) {
            auto nc = std::upper_bound(cases.begin(), cases.end(), p);
            const uint32_t stop = nc == cases.end() ? last + 1 : *nc;
            const uint32_t other = o->fn;
            uint32_t end = p;
            for (; o != owners.end() && o->pc < stop; ++o)
                if (o->fn == other) end = o->pc;
            const uint32_t own = every_case ? stop : end + g_tab.len[x68_fetch(cpu, end)];
            // Past p always (its last at or above p, a row's limit above it,
            // or one instruction or more); past `last` ends the decode.
            const uint32_t ends = x68_other_code_end(cpu, *descs[other], other, p, stop, owners);
            if (ends > p && !r.at_own_case) {
                *moved |= ends != own;
                p = ends;
            } else {
                p = own;
            }
            continue;
        }
        out.push_back(p);
        uint16_t op = x68_fetch(cpu, p);
        uint32_t next = p + g_tab.len[op];
        if (r.skip_branched && g_tab.op[op] == O_BRA && (op & 0xFF) != 0xFF) {
            uint32_t d = op & 0xFF;
            uint32_t t = p + 2 + (d == 0 ? qv_sx16(x68_fetch(cpu, p + 2)) : qv_sx8(d));
            auto c = std::lower_bound(cases.begin(), cases.end(), next);
            bool gap_has_case = c != cases.end() && *c < t;
            if (t > next && t <= last && !gap_has_case) next = t;
        }
        p = next;
    }
}

// An address that another function reaches directly: a recorded call, jump
// or run-on of the translated program (qv_edges) that lands on a case of one
// registered function from a case of another (a run-on: from the function
// whose case lies right below the target).
struct x68_reach {
    uint32_t target, fn;    // the address and the function that has it
    uint32_t site, from;    // the site and its function
};

std::vector<x68_reach> x68_reached(int cpu, const std::vector<x68_owner>& owners) {
    std::vector<x68_reach> out;
    const uint8_t program = cpu == BOARD_MASTER ? QV_EDGE_MASTER : QV_EDGE_SLAVE;
    auto by_pc = [](const x68_owner& o, uint32_t pc) { return o.pc < pc; };
    auto owner_at = [&](uint32_t pc) -> const x68_owner* {
        auto o = std::lower_bound(owners.begin(), owners.end(), pc, by_pc);
        return o != owners.end() && o->pc == pc ? &*o : nullptr;
    };
    const qv_edge_span edges = qv_edges();
    for (const qv_edge* e = edges.begin; e && e != edges.end; ++e) {
        if (e->program != program) continue;
        const uint32_t target = e->target & 0xFFFFFF;
        const x68_owner* t = owner_at(target);
        if (!t) continue;
        const x68_owner* s = nullptr;
        if (e->kind == QV_EDGE_FALL) {
            auto o = std::lower_bound(owners.begin(), owners.end(), target, by_pc);
            if (o != owners.begin()) s = &*(o - 1);
        } else {
            s = owner_at(e->at & 0xFFFFFF);
        }
        if (s && s->fn != t->fn) out.push_back({target, t->fn, s->pc, s->fn});
    }
    std::sort(out.begin(), out.end(), [](const x68_reach& a, const x68_reach& b) {
        return a.target != b.target ? a.target < b.target : a.site < b.site;
    });
    out.erase(std::unique(out.begin(), out.end(),
                          [](const x68_reach& a, const x68_reach& b) { return a.target == b.target; }),
              out.end());
    return out;
}

// What keeps a function's decode from fitting its descriptor, in the order
// x68_fit checks (a later kind: the earlier checks passed).
enum x68_misfit_kind : uint8_t { X68_FITS, X68_COUNT, X68_LAST, X68_ENTRY, X68_REACHED };
struct x68_misfit {
    x68_misfit_kind kind;
    uint32_t at;              // X68_LAST: where the decode's last instruction starts
    const x68_reach* by;      // X68_REACHED: the address and who reaches it
};

// The decode fits when it gives the descriptor's count, ends at its last
// instruction and has an instruction start at the entry and at every address
// that other functions reach in the span ([lo, hi) of reach).
x68_misfit x68_fit(const std::vector<uint32_t>& addrs, const qv_fn_desc& d, uint32_t last, const x68_reach* lo,
                   const x68_reach* hi, uint32_t self) {
    auto has = [&](uint32_t a) { return std::binary_search(addrs.begin(), addrs.end(), a); };
    if (addrs.size() != d.insns || addrs.empty()) return {X68_COUNT, 0, nullptr};
    if (addrs.back() != last) return {X68_LAST, addrs.back(), nullptr};
    if (!has(d.entry & 0xFFFFFF)) return {X68_ENTRY, 0, nullptr};
    for (const x68_reach* r = lo; r != hi; ++r)
        if (r->fn == self && !has(r->target)) return {X68_REACHED, 0, r};
    return {X68_FITS, 0, nullptr};
}

// The one line of a function whose decode does not fit.
void x68_say_misfit(const qv_rt& rt, const qv_fn_desc& d, uint32_t first, uint32_t last, uint32_t counted,
                    const x68_misfit& m) {
    char head[256], why[384];
    snprintf(head, sizeof head, "[QV] %s: %s (%06X-%06X) decodes to", rt.name, d.name, unsigned(first), unsigned(last));
    switch (m.kind) {
    case X68_COUNT:
        snprintf(why, sizeof why, "%u instructions where it has %u", unsigned(counted), unsigned(d.insns));
        break;
    case X68_LAST:
        snprintf(why, sizeof why, "its %u instructions, but the last of them starts at %06X, not at %06X",
                 unsigned(counted), unsigned(m.at), unsigned(last));
        break;
    case X68_ENTRY:
        snprintf(why, sizeof why, "its %u instructions, but no instruction starts at its entry %06X",
                 unsigned(counted), unsigned(d.entry & 0xFFFFFF));
        break;
    default:
        snprintf(why, sizeof why, "its %u instructions, but no instruction starts at %06X, which %s reaches from %06X",
                 unsigned(counted), unsigned(m.by->target), rt.descs[m.by->from]->name, unsigned(m.by->site));
        break;
    }
    fprintf(stderr, "%s %s; only its named addresses are served\n", head, why);
}

}  // namespace

bool x68_row_decided(const qv_rt& rt, const x68_stretch& row, x68_decided* out) {
    const x68_cpu_spans& st = g_spans[rt.board_cpu == BOARD_SLAVE ? BOARD_SLAVE : BOARD_MASTER];
    if (!rt.decode_spans) return false;
    for (const x68_cpu_spans::row_end& d : st.decided)
        if (d.row == &row) {
            *out = d.found;
            return true;
        }
    return false;
}

void x68_spans_build(qv_rt& rt, const std::vector<uint32_t>& claimed, std::vector<x68_served>& out,
                     std::vector<qv_fn>& fns) {
    const int cpu = rt.board_cpu == BOARD_SLAVE ? BOARD_SLAVE : BOARD_MASTER;
    x68_cpu_spans& st = g_spans[cpu];
    st.spans.clear();
    st.decided.clear();
    st.fn_base = uint32_t(fns.size());
    const uint32_t rom_end = cpu == BOARD_MASTER ? 0x100000 : 0x80000;
    const qv_fn serve = cpu == BOARD_MASTER ? &x68_serve<BOARD_MASTER> : &x68_serve<BOARD_SLAVE>;
    std::vector<bool> served(rom_end / 2);   // addresses given to a span so far
    std::vector<x68_owner> owners;
    for (size_t i = 0; i < rt.descs.size(); i++)
        for (uint32_t k = 0; k < rt.descs[i]->ncases; k++)
            owners.push_back({rt.descs[i]->cases[k] & 0xFFFFFF, uint32_t(i)});
    std::sort(owners.begin(), owners.end(), [](const x68_owner& a, const x68_owner& b) { return a.pc < b.pc; });
    const std::vector<x68_reach> reach = x68_reached(cpu, owners);
    auto reach_from = [&](uint32_t a) {
        return reach.data() + (std::lower_bound(reach.begin(), reach.end(), a,
                                                [](const x68_reach& r, uint32_t pc) { return r.target < pc; }) -
                               reach.begin());
    };
    std::vector<uint32_t> cases, addrs;
    // A ROM set that is not the expected one differs in most functions: the
    // first ten are named, and when there are more one line counts them all.
    constexpr uint32_t X68_DIFFER_LINES = 10;
    uint32_t differ = 0, checked = 0;
    for (size_t i = 0; i < rt.descs.size(); i++) {
        const qv_fn_desc* d = rt.descs[i];
        const x68_stretch* row = d->row && d->row->limit ? d->row : nullptr;
        if (!row && (d->insns == 0 || d->ncases == 0)) continue;
        cases.assign(d->cases, d->cases + d->ncases);
        for (uint32_t& a : cases) a &= 0xFFFFFF;
        std::sort(cases.begin(), cases.end());
        uint32_t first, last;
        if (row) {
            // The end is decided here: the instructions that start below the limit.
            first = row->first & 0xFFFFFF;
            if (first >= row->limit || row->limit > rom_end || row->limit - first > 0x40000) continue;
            addrs.clear();
            for (uint32_t p = first; p < row->limit; p += x68_length(cpu, p)) addrs.push_back(p);
            last = addrs.back();
            st.decided.push_back({row, {uint32_t(addrs.size()), last, last + x68_length(cpu, last)}});
        } else {
            first = std::min(d->entry & 0xFFFFFF, cases.front());
            last = d->last & 0xFFFFFF;
            if (last < first || last >= rom_end || last - first > 0x40000) continue;
            const x68_reach *lo = reach_from(first), *hi = reach_from(last + 1);
            checked++;
            // The readings in turn until one fits: the ROM's own, then
            // skipping what unconditional branches jump over; where other
            // functions' code ended elsewhere than at this one's next case,
            // both again going on at that case. The line tells the reading
            // nearest to fitting (the furthest check passed, then the count
            // nearest the descriptor's; of equals the first), with its count.
            static constexpr x68_reading readings[] = {{false, false}, {true, false}, {false, true}, {true, true}};
            auto off = [&](uint32_t n) { return n > d->insns ? n - d->insns : d->insns - n; };
            bool moved = false;
            x68_misfit m{};
            uint32_t counted = 0;
            for (const x68_reading& r : readings) {
                if (r.at_own_case && !moved) break;   // the same decodes again
                x68_decode(cpu, first, last, cases, d->tables, d->ntables, owners, rt.descs, uint32_t(i), r, !d->row,
                           addrs, &moved);
                const x68_misfit f = x68_fit(addrs, *d, last, lo, hi, uint32_t(i));
                const uint32_t n = uint32_t(addrs.size());
                if (&r == readings || f.kind == X68_FITS || f.kind > m.kind ||
                    (f.kind == m.kind && off(n) < off(counted))) {
                    m = f;
                    counted = n;
                }
                if (f.kind == X68_FITS) break;
            }
            if (m.kind != X68_FITS) {
                if (++differ <= X68_DIFFER_LINES) x68_say_misfit(rt, *d, first, last, counted, m);
                continue;
            }
        }
        if (fns.size() >= 0x10000) continue;
        x68_span_rec rec;
        rec.kinds.assign((last - first) / 2 + 1, X68_K_NONE);
        bool any = false;
        for (uint32_t a : addrs) {
            uint8_t& k = rec.kinds[(a - first) / 2];
            if (std::binary_search(cases.begin(), cases.end(), a)) {
                k = X68_K_CASE;
            } else if (!std::binary_search(claimed.begin(), claimed.end(), a) && !served[a / 2]) {
                k = X68_K_EXEC;
                any = true;
                served[a / 2] = true;
                out.push_back({a, uint32_t(fns.size())});
            }   // an address another function claims stays with it (reached by dispatch)
        }
        if (!any) continue;
        rec.s = x68_span{d->entry & 0xFFFFFF, first, last, d->fn, nullptr, row};
        st.spans.push_back(std::move(rec));
        fns.push_back(serve);
    }
    for (x68_span_rec& rec : st.spans) rec.s.kinds = rec.kinds.data();
    if (differ > X68_DIFFER_LINES)
        fprintf(stderr, "[QV] %s: %u of %u translated functions of the %s program differ from this ROM set\n",
                rt.name, unsigned(differ), unsigned(checked), cpu == BOARD_MASTER ? "master" : "slave");
}
