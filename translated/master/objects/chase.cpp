// The chase routines of kinds 1-7: steer at the point ahead of the cabinet's
// vehicle (kinds 6 and 7: at the lead point ahead of the own vehicle), plus
// the wander offset, clear the second drive pair, set the
// movement handler, and count the behaviour timer down; when it runs out the
// next behaviour and its timer come from the eight-entry table after the
// routine, by bits 2-4 of the seed's high word. Kind 4 tests its mode word
// (mirror +22) first: below 2 it picks from its second table on every call.
//
// The chase routines of kinds 3, 6 and 7 lie at the end of a stretch that
// starts with 96 bytes of ROM data (0x01a5e0, 0x01fb70, 0x020de0) that the
// program holds as 23 instructions; no routine enters them, and a jump there
// runs the ROM's words on into the chase's entry.
#include <iterator>

#include "cpu68k/exec68k.h"
#include "translated/master/objects/kind_behaviours.h"

namespace {

// The shared steps: the aim, the second drive pair and the handler; the
// timer and its pick (S: the mode test's bytes before it).
#define CHASE_HEAD(K, E)                                                                                      \
    /* step: steer at the point ahead of the cabinet's vehicle */                                           \
    KB_AIM(E, K.aim, l_aim)                                                                                 \
    /* step: second drive pair and movement handler */                                                      \
    QV_ATL(E + 0x0c, l0c) KB_MIR_SET(-76, 0);                           /* move.w #0,-76(a3,d4.w) */         \
    QV_ATL(E + 0x12, l12) KB_MIR_SET(-74, 0);                           /* move.w #0,-74(a3,d4.w) */         \
    QV_ATL(E + 0x18, l18) KB_MIR_SET(-90, K.handler);                   /* move.w #K.handler,-90(a3,d4.w) */
#define CHASE_TIMER(K, E, S)                                                                                  \
    /* step: the timer */                                                                                   \
    QV_ATL(E + 0x1e + S, l_count) KB_MIR_DEC(-94);                      /* subq.w #1,-94(a3,d4.w) */         \
    QV_ATL(E + 0x22 + S, l_bpl) QV_BCCL(qv_cond(c, QV_CC_PL), E + 0x22 + S, E + 0x46 + S, l_pick_22);   /* bpl.s <rts> */ \
    KB_PICK(E + 0x24 + S, K.table, 0x1c, l_pick)

template <const chase_desc* T, size_t I>
uint32_t master_kind_chase(uint32_t pc) {
    constexpr chase_desc K = T[I];
    constexpr uint32_t E = K.entry;
    static_assert(K.mode_table == 0);
    QV_BEGIN(qvm_rt, E)
    CHASE_HEAD(K, E)
    CHASE_TIMER(K, E, 0)
    QV_END((master_kind_chase<T, I>))
}

// Kind 4: the mode word tested first.
template <const chase_desc* T, size_t I>
uint32_t master_kind_chase_mode(uint32_t pc) {
    constexpr chase_desc K = T[I];
    constexpr uint32_t E = K.entry;
    static_assert(K.mode_table != 0);
    QV_BEGIN(qvm_rt, E)
    CHASE_HEAD(K, E)
    // step: mode word below 2: a pick from the second table on every call
    QV_ATL(E + 0x1e, l1e) qv_cmp<uint16_t>(c, 2, qv_rd<uint16_t>(rt, KB_MIR(22)));         // cmpi.w #2,22(a3,d4.w)
    QV_ATL(E + 0x24, l24) QV_BCCL(qv_cond(c, QV_CC_CS), E + 0x24, E + 0x50, l_mode_00);     // bcs.s E+$50
    CHASE_TIMER(K, E, 8)
    KB_PICK(E + 0x50, K.mode_table, 0x1c, l_mode)
    QV_END((master_kind_chase_mode<T, I>))
}

#undef CHASE_HEAD
#undef CHASE_TIMER

constexpr uint16_t chase_offsets[] = {0x00, 0x04, 0x08, 0x0c, 0x12, 0x18, 0x1e, 0x22, 0x24, 0x28, 0x2a, 0x30, 0x36, 0x3a, 0x40, 0x46};
constexpr uint16_t chase_mode_offsets[] = {0x00, 0x04, 0x08, 0x0c, 0x12, 0x18, 0x1e, 0x24, 0x26, 0x2a, 0x2c, 0x30, 0x32,
                                           0x38, 0x3e, 0x42, 0x48, 0x4e, 0x50, 0x54, 0x56, 0x5c, 0x62, 0x66, 0x6c, 0x72};

template <const chase_desc* T, size_t I>
constexpr kb_cases chase_cases = T[I].mode_table ? kb_cases_at(T[I].entry, chase_mode_offsets)
                                                 : kb_cases_at(T[I].entry, chase_offsets);

template <const chase_desc* T, size_t I>
constexpr qv_fn_desc chase_fn() {
    if constexpr (T[I].mode_table != 0)
        return kb_fn_desc<chase_cases<T, I>>(T[I].name, T[I].entry, master_kind_chase_mode<T, I>);
    else
        return kb_fn_desc<chase_cases<T, I>>(T[I].name, T[I].entry, master_kind_chase<T, I>);
}

// The ROM data in front of the chase routines of kinds 3, 6 and 7, run on
// into their entries.
constexpr x68_stretch rows[] = {
    x68_row(0x01a5e0, 0x01a5e0, 0x01a63c, 23, X68_RUNS_ON, 0x01a640),
    x68_row(0x01fb70, 0x01fb70, 0x01fbcc, 23, X68_RUNS_ON, 0x01fbd0),
    x68_row(0x020de0, 0x020de0, 0x020e3c, 23, X68_RUNS_ON, 0x020e40),
};

}  // namespace

extern const qv_fn_desc master_kind_chase_fns[] = {
    chase_fn<kb_chase, 0>(), chase_fn<kb_chase, 1>(), chase_fn<kb_chase, 2>(), chase_fn<kb_chase, 3>(),
    chase_fn<kb_chase_k57, 0>(), chase_fn<kb_chase_k57, 1>(), chase_fn<kb_chase_k57, 2>(),
    x68_stretch_desc<&qvm_rt, rows, 0>("master_kind3_chase_lead_data"),
    x68_stretch_desc<&qvm_rt, rows, 1>("master_kind6_chase_lead_data"),
    x68_stretch_desc<&qvm_rt, rows, 2>("master_kind7_chase_lead_data"),
};
extern const uint32_t master_kind_chase_fns_n = std::size(master_kind_chase_fns);
static_assert(std::size(kb_chase) == 4 && std::size(kb_chase_k57) == 3);
