// Memory-operand forms of the 68000 instructions that the master's start-up,
// main-loop and interrupt routines use (absolute addresses), each with the
// 68000's flags. Shared by the files of those routines only.
#pragma once
#include "cpu68k/qv_kit.h"

// clr <abs>
template <qv_size T> inline void mk_clr(qv_rt& rt, uint32_t a) { qv_wr<T>(rt, a, qv_clr<T>(*rt.cpu)); }
// move #v,<abs>
template <qv_size T> inline void mk_set(qv_rt& rt, uint32_t a, T v) { qv_wr<T>(rt, a, qv_move<T>(*rt.cpu, v)); }
// move <abs>,<abs>
template <qv_size T> inline void mk_copy(qv_rt& rt, uint32_t from, uint32_t to) {
    qv_wr<T>(rt, to, qv_move<T>(*rt.cpu, qv_rd<T>(rt, from)));
}
// move <abs>,Dn: the value with move's flags (the caller writes it into Dn).
template <qv_size T> inline T mk_ld(qv_rt& rt, uint32_t a) { return qv_move<T>(*rt.cpu, qv_rd<T>(rt, a)); }
// tst <abs>
template <qv_size T> inline void mk_tst(qv_rt& rt, uint32_t a) { qv_tst<T>(*rt.cpu, qv_rd<T>(rt, a)); }
// cmpi #v,<abs>
template <qv_size T> inline void mk_cmpi(qv_rt& rt, T v, uint32_t a) { qv_cmp<T>(*rt.cpu, v, qv_rd<T>(rt, a)); }
// addq/addi #v,<abs> and subq/subi #v,<abs>
template <qv_size T> inline void mk_addi(qv_rt& rt, T v, uint32_t a) {
    qv_wr<T>(rt, a, qv_add<T>(*rt.cpu, v, qv_rd<T>(rt, a)));
}
template <qv_size T> inline void mk_subi(qv_rt& rt, T v, uint32_t a) {
    qv_wr<T>(rt, a, qv_sub<T>(*rt.cpu, v, qv_rd<T>(rt, a)));
}
// andi #v,<abs>
template <qv_size T> inline void mk_andi(qv_rt& rt, T v, uint32_t a) {
    qv_wr<T>(rt, a, qv_and<T>(*rt.cpu, v, qv_rd<T>(rt, a)));
}
// btst #n,<abs> (a byte operand)
inline void mk_btst(qv_rt& rt, uint32_t bit, uint32_t a) { qv_btst<uint8_t>(*rt.cpu, qv_rd<uint8_t>(rt, a), bit); }
// scc <abs> (st when cc is QV_CC_T)
inline void mk_scc(qv_rt& rt, int cc, uint32_t a) { qv_wr<uint8_t>(rt, a, qv_scc(*rt.cpu, cc)); }
// movea.l d8(A0,D0.w),A0: the long of a ROM table at the word index in D0.
inline uint32_t mk_table_long(qv_rt& rt, uint32_t table, uint32_t d0) {
    return qv_rd<uint32_t>(rt, qv_ea_idx(table, 0, d0, true));
}
// movem.l d0-d7/a0-a6,-(a7) and movem.l (a7)+,d0-d7/a0-a6 of the interrupt routines.
inline void mk_save_regs(qv_rt& rt) {
    qv_set_a(*rt.cpu, 7, qv_movem_store_predec<uint32_t>(rt, 0xFFFE, qv_a(*rt.cpu, 7)));
}
inline void mk_restore_regs(qv_rt& rt) {
    qv_set_a(*rt.cpu, 7, qv_movem_load<uint32_t>(rt, 0x7FFF, qv_a(*rt.cpu, 7)));
}
// Four bytes of ROM data that stand among the code, run as the instruction
// they decode to. The tables there hold longs whose high word decodes as
// ori.b #n,Dr (opcode 0x0000-0x0007, n the low byte of the next word); any
// other word is no instruction the data is expected to hold and is reported.
inline void mk_data_word(qv_rt& rt, uint32_t at) {
    qv_cpu& c = *rt.cpu;
    uint16_t op = qv_rd<uint16_t>(rt, at);
    if ((op & 0xFFF8) == 0) {
        int r = op & 7;
        qv_set_d<uint8_t>(c, r, qv_or<uint8_t>(c, qv_rd<uint8_t>(rt, at + 3), qv_d<uint8_t>(c, r)));
    } else {
        qv_trap(rt, at, 0, "invalid instruction (data disassembled as code)");
    }
}
