// The side-watch pairs of kinds 1-7. Each call steers at the point ahead of
// the cabinet's vehicle (plus the wander offset), sets handler 4 and the
// second drive pair to +V (plus member) or -V (minus member), and watches
// the side a quarter turn off the heading (plus: + 0x4000, minus: - 0x4000):
// - the kind's target record within 512 units (kind block +2) and its
//   bearing (block +6) minus the heading in 0x2000..0x5FFF (minus member:
//   0xA000..0xDFFF): a pick from the eight-entry table;
// - the grid occupied on that side at 0x0100 or 0x0300: selector 28 (minus:
//   24) with 60 when the previous behaviour (mirror -28) was 8 (minus: 12),
//   else a pick from the four-entry table;
// - otherwise the timer is counted down, and a pick from the eight-entry
//   table when it runs out.
// Block +2 and +6 are read whatever block +0 holds. Kind 5 watches the own
// vehicle (master_cur_dist and the word after it); kinds 6 and 7 aim at the
// lead point ahead of the own vehicle. Kind 6's members, when the timer runs
// out, pick only while the record lies within 0x1BFF of the own heading as
// seen from the own vehicle, else selector 0 with 20.
#include <iterator>

#include "translated/master/objects/kind_behaviours.h"

namespace {

// The shared steps: through the timer; the picks and the side occupied (S:
// the front test's bytes before them).
#define SW_HEAD(K, E, S, side)                                                                                                 \
    /* step: steer at the point ahead of the cabinet's vehicle */                                                              \
    KB_AIM(E, K.aim, l_aim)                                                                                                    \
    /* step: movement handler and second drive pair */                                                                         \
    QV_ATL(E + 0x0c, l0c) KB_MIR_SET(-90, 4);                                              /* move.w #4,-90(a3,d4.w) */        \
    QV_ATL(E + 0x12, l12) KB_MIR_SET(-76, K.drive);                                        /* move.w #V,-76(a3,d4.w) */        \
    QV_ATL(E + 0x18, l18) KB_MIR_SET(-74, K.drive);                                        /* move.w #V,-74(a3,d4.w) */        \
    /* step: the target record near? */                                                                                        \
    QV_ATL(E + 0x1e, l1e) SET_D(0, qv_move<uint32_t>(c, qv_rd<uint32_t>(rt, K.block)));    /* move.l block+2,d0 */             \
    QV_ATL(E + 0x24, l24) qv_cmp<uint32_t>(c, kb_near_square, D(0));                       /* cmpi.l #$40000,d0 */             \
    QV_ATL(E + 0x2a, l2a) QV_BCCL(qv_cond(c, QV_CC_CC), E + 0x2a, E + 0x68, l68);          /* bcc.s E+$68 */                   \
    /* step: ... and at the watched side? */                                                                                   \
    QV_ATL(E + 0x2c, l2c) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, K.block + 4)));   /* move.w block+6,d0 */         \
    QV_ATL(E + 0x32, l32) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, KB_REC(10)), DW(0)));   /* sub.w 10(a2,d4.w),d0 */ \
    QV_ATL(E + 0x36, l36) if constexpr (K.minus) SET_DW(0, qv_add<uint16_t>(c, 0x6000, DW(0)));      /* addi.w #$6000,d0 */    \
                          else SET_DW(0, qv_sub<uint16_t>(c, 0x2000, DW(0)));                        /* subi.w #$2000,d0 */    \
    QV_ATL(E + 0x3a, l3a) qv_cmp<uint16_t>(c, 0x4000, DW(0));                              /* cmpi.w #$4000,d0 */              \
    QV_ATL(E + 0x3e, l3e) QV_BCCL(qv_cond(c, QV_CC_CS), E + 0x3e, E + S + 0x6e, l_pick8_00);   /* bcs.s <pick> */              \
    /* step: the side 0x0100 away */                                                                                           \
    QV_ATL(E + 0x40, l40) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, KB_REC(10))));   /* move.w 10(a2,d4.w),d0 */      \
    QV_ATL(E + 0x44, l44) if constexpr (K.minus) SET_DW(0, qv_sub<uint16_t>(c, 0x4000, DW(0)));   /* subi.w #$4000,d0 */       \
                          else SET_DW(0, qv_add<uint16_t>(c, side, DW(0)));                       /* addi.w #$4000,d0 */       \
    KB_PROBE(E + 0x48, 0x0100, E + S + 0x92, l92, l_probe1)                                                                    \
    /* step: the side 0x0300 away */                                                                                           \
    QV_ATL(E + 0x54, l54) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, KB_REC(10))));   /* move.w 10(a2,d4.w),d0 */      \
    QV_ATL(E + 0x58, l58) if constexpr (K.minus) SET_DW(0, qv_sub<uint16_t>(c, 0x4000, DW(0)));   /* subi.w #$4000,d0 */       \
                          else SET_DW(0, qv_add<uint16_t>(c, side, DW(0)));                       /* addi.w #$4000,d0 */       \
    KB_PROBE(E + 0x5c, 0x0300, E + S + 0x92, l92, l_probe2)                                                                    \
    /* step: the timer */                                                                                                      \
    QV_ATL(E + 0x68, l68) KB_MIR_DEC(-94);                                                 /* subq.w #1,-94(a3,d4.w) */        \
    QV_ATL(E + 0x6c, l6c) QV_BCCL(qv_cond(c, QV_CC_PL), E + 0x6c, E + S + 0x90, l_pick8_22);   /* bpl.s <rts> */

// Kind 6: when the timer runs out, the own vehicle's front looked at.
#define SW_FRONT(E)                                                                                                           \
    /* step: run out: in front of the own vehicle (within 0x1BFF of its heading as seen from it)? */                             \
    QV_ATL(E + 0x6e, l_f6e) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, KB_MIR(72))));   /* move.w 72(a3,d4.w),d0 */      \
    QV_ATL(E + 0x72, l_f72) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, kb_own_heading), DW(0)));   /* sub.w $100106,d0 */ \
    QV_ATL(E + 0x78, l_f78) QV_BCCL(qv_cond(c, QV_CC_PL), E + 0x78, E + 0x7c, l_f7c);      /* bpl.s E+$7c */                     \
    QV_ATL(E + 0x7a, l_f7a) SET_DW(0, qv_neg<uint16_t>(c, DW(0)));                         /* neg.w d0 */                        \
    QV_ATL(E + 0x7c, l_f7c) qv_cmp<uint16_t>(c, 0x1c00, DW(0));                            /* cmpi.w #$1c00,d0 */                \
    QV_ATL(E + 0x80, l_f80) QV_BCCL(qv_cond(c, QV_CC_CS), E + 0x80, E + 0x90, l_pick8_00); /* bcs.s E+$90 */                     \
    QV_ATL(E + 0x82, l_f82) KB_MIR_SET(-92, 0);                                            /* move.w #0,-92(a3,d4.w) */          \
    QV_ATL(E + 0x88, l_f88) KB_MIR_SET(-94, 20);                                           /* move.w #20,-94(a3,d4.w) */         \
    QV_ATL(E + 0x8e, l_f8e) QV_GOTOL(E + 0x8e, E + 0xb2, l_pick8_22);                      /* bra.s E+$b2 */

#define SW_TAIL(K, E, S, before, fixed)                                                                                                  \
    /* step: a pick from the eight-entry table */                                                                                        \
    KB_PICK(E + S + 0x6e, K.table8, 0x1c, l_pick8)                                                                                       \
    /* step: side occupied */                                                                                                            \
    QV_ATL(E + S + 0x92, l92) qv_cmp<uint16_t>(c, before, qv_rd<uint16_t>(rt, KB_MIR(-28)));   /* cmpi.w #8,-28(a3,d4.w) (minus: #12) */ \
    QV_ATL(E + S + 0x98, l98) QV_BCCL(qv_cond(c, QV_CC_EQ), E + S + 0x98, E + S + 0xc0, lc0);   /* beq.w <fixed> */                      \
    KB_PICK(E + S + 0x9c, K.table4, 0x0c, l_pick4)                                                                                       \
    QV_ATL(E + S + 0xc0, lc0) KB_MIR_SET(-92, fixed);                                      /* move.w #28,-92(a3,d4.w) (minus: #24) */    \
    QV_ATL(E + S + 0xc6, lc6) KB_MIR_SET(-94, 60);                                         /* move.w #60,-94(a3,d4.w) */                 \
    QV_ATL(E + S + 0xcc, lcc) QV_RTS(E + S + 0xcc);                                        /* rts */

// The constants of a copy.
#define SW_CONSTS(T, I)                                                                          \
    constexpr side_watch_desc K = T[I];                                                          \
    constexpr uint32_t E = K.entry;                                                              \
    constexpr uint16_t side = K.minus ? 0xc000 : 0x4000;       /* heading + side, 16-bit */      \
    constexpr uint16_t before = K.minus ? 12 : 8;              /* mirror -28 that gives the fixed follow-up */ \
    constexpr uint16_t fixed = K.minus ? 24 : 28;                                                \
    constexpr uint32_t S = K.front ? 0x22 : 0;                 /* the front test's bytes */

template <const side_watch_desc* T, size_t I>
uint32_t master_kind_side_watch(uint32_t pc) {
    SW_CONSTS(T, I)
    static_assert(!K.front);
    QV_BEGIN(qvm_rt, E)
    SW_HEAD(K, E, S, side)
    SW_TAIL(K, E, S, before, fixed)
    QV_END((master_kind_side_watch<T, I>))
}

// Kind 6: with the front test.
template <const side_watch_desc* T, size_t I>
uint32_t master_kind_side_watch_front(uint32_t pc) {
    SW_CONSTS(T, I)
    static_assert(K.front);
    QV_BEGIN(qvm_rt, E)
    SW_HEAD(K, E, S, side)
    SW_FRONT(E)
    SW_TAIL(K, E, S, before, fixed)
    QV_END((master_kind_side_watch_front<T, I>))
}

#undef SW_CONSTS
#undef SW_HEAD
#undef SW_FRONT
#undef SW_TAIL

constexpr uint16_t side_watch_offsets[] = {
    0x00, 0x04, 0x08, 0x0c, 0x12, 0x18, 0x1e, 0x24, 0x2a, 0x2c, 0x32, 0x36, 0x3a, 0x3e, 0x40, 0x44, 0x48,
    0x4c, 0x50, 0x52, 0x54, 0x58, 0x5c, 0x60, 0x64, 0x66, 0x68, 0x6c, 0x6e, 0x72, 0x74, 0x7a, 0x80, 0x84,
    0x8a, 0x90, 0x92, 0x98, 0x9c, 0xa0, 0xa2, 0xa8, 0xae, 0xb2, 0xb8, 0xbe, 0xc0, 0xc6, 0xcc};
static_assert(std::size(side_watch_offsets) == 49);

// Kind 6: the front test's nine instructions after the timer's, every later
// one 0x22 bytes on.
constexpr kb_cases side_watch_cases_for(const side_watch_desc& d) {
    kb_cases k{};
    for (uint16_t o : side_watch_offsets) {
        if (d.front && o == 0x6e)
            for (uint16_t f : {0x6e, 0x72, 0x78, 0x7a, 0x7c, 0x80, 0x82, 0x88, 0x8e}) k.a[k.n++] = d.entry + f;
        k.a[k.n++] = d.entry + o + (d.front && o >= 0x6e ? 0x22 : 0);
    }
    return k;
}
static_assert(side_watch_cases_for(kb_side_watch_k57[2]).n == 58 &&
              side_watch_cases_for(kb_side_watch_k57[2]).a[57] == 0x01fd26);

template <const side_watch_desc* T, size_t I>
constexpr kb_cases side_watch_cases = side_watch_cases_for(T[I]);

template <const side_watch_desc* T, size_t I>
constexpr qv_fn_desc side_watch_fn() {
    if constexpr (T[I].front)
        return kb_fn_desc<side_watch_cases<T, I>>(T[I].name, T[I].entry, master_kind_side_watch_front<T, I>);
    else
        return kb_fn_desc<side_watch_cases<T, I>>(T[I].name, T[I].entry, master_kind_side_watch<T, I>);
}

}  // namespace

extern const qv_fn_desc master_kind_side_watch_fns[] = {
    side_watch_fn<kb_side_watch, 0>(), side_watch_fn<kb_side_watch, 1>(), side_watch_fn<kb_side_watch, 2>(),
    side_watch_fn<kb_side_watch, 3>(), side_watch_fn<kb_side_watch, 4>(), side_watch_fn<kb_side_watch, 5>(),
    side_watch_fn<kb_side_watch, 6>(), side_watch_fn<kb_side_watch, 7>(),
    side_watch_fn<kb_side_watch_k57, 0>(), side_watch_fn<kb_side_watch_k57, 1>(), side_watch_fn<kb_side_watch_k57, 2>(),
    side_watch_fn<kb_side_watch_k57, 3>(), side_watch_fn<kb_side_watch_k57, 4>(), side_watch_fn<kb_side_watch_k57, 5>(),
};
extern const uint32_t master_kind_side_watch_fns_n = std::size(master_kind_side_watch_fns);
static_assert(std::size(kb_side_watch) == 8 && std::size(kb_side_watch_k57) == 6);
