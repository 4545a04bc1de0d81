// The veer pairs of kinds 1-7: hold the record on the bearing taken when the
// behaviour began (mirror -38) turned by a fixed angle (first member: added,
// second: subtracted), with the second drive pair 0 and a fixed movement
// handler. The grid 0x0300 ahead along the heading occupied: selector 0 with
// 40. Else a dwell count (mirror -34) at the member's limit, or the timer run
// out, picks the next behaviour from the four-entry table after the routine.
// Kind 1's members also publish mirror -38 to 0x901854, and every later
// instruction lies 6 bytes on.
#include <iterator>

#include "translated/master/objects/kind_behaviours.h"

namespace {

// Every instruction after the publishing store, at B + offset (B: the entry, kind 1's 6 bytes on).
#define VEER_REST(K, B, turn)                                                                                               \
    QV_ATL(B + 0x04, l04) if constexpr (K.turn < 0) SET_DW(0, qv_sub<uint16_t>(c, turn, DW(0)));   /* subi.w #turn,d0 */    \
                          else SET_DW(0, qv_add<uint16_t>(c, turn, DW(0)));                        /* addi.w #turn,d0 */    \
    QV_ATL(B + 0x08, l08) qv_wr<uint16_t>(rt, KB_MIR(-116), qv_move<uint16_t>(c, DW(0)));  /* move.w d0,-116(a3,d4.w) */    \
    /* step: second drive pair and movement handler */                                                                      \
    QV_ATL(B + 0x0c, l0c) KB_MIR_SET(-76, 0);                                              /* move.w #0,-76(a3,d4.w) */     \
    QV_ATL(B + 0x12, l12) KB_MIR_SET(-74, 0);                                              /* move.w #0,-74(a3,d4.w) */     \
    QV_ATL(B + 0x18, l18) KB_MIR_SET(-90, K.handler);                                      /* move.w #M,-90(a3,d4.w) */     \
    /* step: the grid 0x0300 ahead */                                                                                       \
    QV_ATL(B + 0x1e, l1e) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, KB_REC(10))));   /* move.w 10(a2,d4.w),d0 */   \
    KB_PROBE(B + 0x22, 0x0300, B + 0x62, l62, l_probe)                                                                      \
    /* step: the dwell count, the timer */                                                                                  \
    QV_ATL(B + 0x2e, l2e) qv_cmp<uint16_t>(c, K.dwell, qv_rd<uint16_t>(rt, KB_MIR(-34)));  /* cmpi.w #dwell,-34(a3,d4.w) */ \
    QV_ATL(B + 0x34, l34) QV_BCCL(qv_cond(c, QV_CC_CC), B + 0x34, B + 0x3c, l_pick_00);    /* bcc.s <pick> */               \
    QV_ATL(B + 0x36, l36) KB_MIR_DEC(-94);                                                 /* subq.w #1,-94(a3,d4.w) */     \
    QV_ATL(B + 0x3a, l3a) QV_BCCL(qv_cond(c, QV_CC_PL), B + 0x3a, B + 0x60, l60);          /* bpl.s <rts> */                \
    KB_PICK(B + 0x3c, K.table, 0x0c, l_pick)                                                                                \
    QV_ATL(B + 0x60, l60) QV_RTS(B + 0x60);                                                /* rts */                        \
    /* step: blocked ahead */                                                                                               \
    QV_ATL(B + 0x62, l62) KB_MIR_SET(-92, 0);                                              /* move.w #0,-92(a3,d4.w) */     \
    QV_ATL(B + 0x68, l68) KB_MIR_SET(-94, 40);                                             /* move.w #40,-94(a3,d4.w) */    \
    QV_ATL(B + 0x6e, l6e) QV_GOTOL(B + 0x6e, B + 0x60, l60);                               /* bra.s <rts> */

#define VEER_CONSTS(T, I)                                                                  \
    constexpr veer_desc K = T[I];                                                          \
    constexpr uint32_t E = K.entry;                                                        \
    constexpr uint32_t B = E + (K.publish ? 6 : 0);   /* later instructions are at B + offset */ \
    constexpr uint16_t turn = uint16_t(K.turn < 0 ? -K.turn : K.turn);

template <const veer_desc* T, size_t I>
uint32_t master_kind_veer(uint32_t pc) {
    VEER_CONSTS(T, I)
    static_assert(!K.publish);
    QV_BEGIN(qvm_rt, E)
    // step: the steering target, mirror -38 turned
    QV_ATL(E, l00) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, KB_MIR(-38))));      // move.w -38(a3,d4.w),d0
    VEER_REST(K, B, turn)
    QV_END((master_kind_veer<T, I>))
}

// Kind 1: mirror -38 published as well.
template <const veer_desc* T, size_t I>
uint32_t master_kind_veer_published(uint32_t pc) {
    VEER_CONSTS(T, I)
    static_assert(K.publish);
    QV_BEGIN(qvm_rt, E)
    // step: the steering target, mirror -38 turned
    QV_ATL(E, l00) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, KB_MIR(-38))));      // move.w -38(a3,d4.w),d0
    QV_ATL(E + 0x04, l_pub) qv_wr<uint16_t>(rt, kb_veer_published, qv_move<uint16_t>(c, DW(0)));   // move.w d0,$901854
    VEER_REST(K, B, turn)
    QV_END((master_kind_veer_published<T, I>))
}

#undef VEER_CONSTS
#undef VEER_REST

// Offsets after the first instruction (kind 1: 6 bytes on, with its store at +0x04).
constexpr uint16_t veer_offsets[] = {0x04, 0x08, 0x0c, 0x12, 0x18, 0x1e, 0x22, 0x26, 0x2a, 0x2c, 0x2e, 0x34, 0x36,
                                     0x3a, 0x3c, 0x40, 0x42, 0x48, 0x4e, 0x52, 0x58, 0x5e, 0x60, 0x62, 0x68, 0x6e};
constexpr kb_cases veer_cases_for(const veer_desc& d) {
    kb_cases k{};
    k.a[k.n++] = d.entry;
    if (d.publish) k.a[k.n++] = d.entry + 0x04;
    for (uint16_t o : veer_offsets) k.a[k.n++] = d.entry + (d.publish ? 6 : 0) + o;
    return k;
}
template <const veer_desc* T, size_t I>
constexpr kb_cases veer_cases = veer_cases_for(T[I]);

template <const veer_desc* T, size_t I>
constexpr qv_fn_desc veer_fn() {
    if constexpr (T[I].publish)
        return kb_fn_desc<veer_cases<T, I>>(T[I].name, T[I].entry, master_kind_veer_published<T, I>);
    else
        return kb_fn_desc<veer_cases<T, I>>(T[I].name, T[I].entry, master_kind_veer<T, I>);
}
static_assert(veer_cases_for(kb_veer[0]).n == 28 && veer_cases_for(kb_veer[2]).n == 27);

}  // namespace

extern const qv_fn_desc master_kind_veer_fns[] = {
    veer_fn<kb_veer, 0>(), veer_fn<kb_veer, 1>(), veer_fn<kb_veer, 2>(), veer_fn<kb_veer, 3>(),
    veer_fn<kb_veer, 4>(), veer_fn<kb_veer, 5>(), veer_fn<kb_veer, 6>(), veer_fn<kb_veer, 7>(),
    veer_fn<kb_veer_k57, 0>(), veer_fn<kb_veer_k57, 1>(), veer_fn<kb_veer_k57, 2>(),
    veer_fn<kb_veer_k57, 3>(), veer_fn<kb_veer_k57, 4>(), veer_fn<kb_veer_k57, 5>(),
};
extern const uint32_t master_kind_veer_fns_n = std::size(master_kind_veer_fns);
static_assert(std::size(kb_veer) == 8 && std::size(kb_veer_k57) == 6);
