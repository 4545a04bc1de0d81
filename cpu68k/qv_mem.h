// Memory-operand forms of common 68000 instructions on absolute addresses,
// each with the 68000's flags; part of the lifting kit (qv_kit.h includes it).
#pragma once
#include "cpu68k/qv_ops.h"
#include "cpu68k/qv_regs.h"

// clr <abs>
template <qv_size T> inline void qv_clr_at(qv_rt& rt, uint32_t a) { qv_wr<T>(rt, a, qv_clr<T>(*rt.cpu)); }
// move #v,<abs>
template <qv_size T> inline void qv_move_at(qv_rt& rt, uint32_t a, T v) { qv_wr<T>(rt, a, qv_move<T>(*rt.cpu, v)); }
// move <abs>,<abs>
template <qv_size T> inline void qv_copy_at(qv_rt& rt, uint32_t from, uint32_t to) {
    qv_wr<T>(rt, to, qv_move<T>(*rt.cpu, qv_rd<T>(rt, from)));
}
// move <abs>,Dn: the value with move's flags (the caller writes it into Dn).
template <qv_size T> inline T qv_load_at(qv_rt& rt, uint32_t a) { return qv_move<T>(*rt.cpu, qv_rd<T>(rt, a)); }
// tst <abs>
template <qv_size T> inline void qv_tst_at(qv_rt& rt, uint32_t a) { qv_tst<T>(*rt.cpu, qv_rd<T>(rt, a)); }
// cmpi #v,<abs>
template <qv_size T> inline void qv_cmpi_at(qv_rt& rt, T v, uint32_t a) { qv_cmp<T>(*rt.cpu, v, qv_rd<T>(rt, a)); }
// addq/addi #v,<abs> and subq/subi #v,<abs>
template <qv_size T> inline void qv_addi_at(qv_rt& rt, T v, uint32_t a) {
    qv_wr<T>(rt, a, qv_add<T>(*rt.cpu, v, qv_rd<T>(rt, a)));
}
template <qv_size T> inline void qv_subi_at(qv_rt& rt, T v, uint32_t a) {
    qv_wr<T>(rt, a, qv_sub<T>(*rt.cpu, v, qv_rd<T>(rt, a)));
}
// neg <abs>
template <qv_size T> inline void qv_neg_at(qv_rt& rt, uint32_t a) { qv_wr<T>(rt, a, qv_neg<T>(*rt.cpu, qv_rd<T>(rt, a))); }
// andi #v,<abs>
template <qv_size T> inline void qv_andi_at(qv_rt& rt, T v, uint32_t a) {
    qv_wr<T>(rt, a, qv_and<T>(*rt.cpu, v, qv_rd<T>(rt, a)));
}
// btst #n,<abs> (a byte operand)
inline void qv_btst_at(qv_rt& rt, uint32_t bit, uint32_t a) { qv_btst<uint8_t>(*rt.cpu, qv_rd<uint8_t>(rt, a), bit); }
// scc <abs> (st when cc is QV_CC_T)
inline void qv_scc_at(qv_rt& rt, int cc, uint32_t a) { qv_wr<uint8_t>(rt, a, qv_scc(*rt.cpu, cc)); }
// movea.l d8(A0,D0.w),A0: the long of a ROM table at the word index in D0.
inline uint32_t qv_table_long(qv_rt& rt, uint32_t table, uint32_t d0) {
    return qv_rd<uint32_t>(rt, qv_ea_idx(table, 0, d0, true));
}
// movem.l d0-d7/a0-a6,-(a7) and movem.l (a7)+,d0-d7/a0-a6 of the interrupt routines.
inline void qv_save_all_regs(qv_rt& rt) {
    qv_set_a(*rt.cpu, 7, qv_movem_store_predec<uint32_t>(rt, 0xFFFE, qv_a(*rt.cpu, 7)));
}
inline void qv_restore_all_regs(qv_rt& rt) {
    qv_set_a(*rt.cpu, 7, qv_movem_load<uint32_t>(rt, 0x7FFF, qv_a(*rt.cpu, 7)));
}
// move <v>,(An)+: the value with move's flags stored at An, then An advanced
// by the operand size (word and long operands).
template <qv_size T> inline void qv_move_postinc(qv_rt& rt, int an, T v) {
    qv_cpu& c = *rt.cpu;
    qv_wr<T>(rt, qv_a(c, an), qv_move<T>(c, v));
    qv_set_a(c, an, qv_a(c, an) + uint32_t(sizeof(T)));
}
