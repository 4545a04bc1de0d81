// The halt behaviours of object kinds 6, 7 and 8: the record aims at the lead
// point ahead of the own vehicle (kind 6 plus its wander offset), stands
// (drive targets 0) and ends the halt (selector 0 with the member's timer)
// when the grid straight behind it is occupied (0x0180, then 0x0300 away),
// when the kind's target record lies within 512 units and behind it (its
// bearing minus the heading in 0x6000..0x9FFF; block +2 and +6 are read
// whatever block +0 holds), or when its timer runs out. Kind 8's near halt
// ends instead when the record's hold-off counter equals the kind constant,
// or when the countdown word 0x1009fc that all kind 8 records share falls
// below 0 (a new countdown starts only from exactly 0, elsewhere).
#include <iterator>

#include "translated/master/objects/kind_behaviours.h"

namespace {

struct halt_desc {
    const char* name;
    uint32_t entry;
    uint32_t aim;        // the kind's lead bearing
    bool wander;         // kind 6: the wander offset added (kinds 7, 8: every later instruction 4 bytes earlier)
    uint16_t handler;    // mirror -90
    uint32_t block;      // the kind block's +2 (squared distance, long); +6 (block + 4) its bearing
    uint16_t timer;      // mirror -94 on the end
};
constexpr halt_desc halts[] = {
    {"master_kind6_halt", 0x0200a2, kb_kind6_lead_bearing, true, 36, 0x10cd88, 3},
    {"master_kind7_halt", 0x0212ce, kb_kind7_lead_bearing, false, 8, 0x10cdb4, 60},
    {"master_kind8_halt", 0x022336, 0x0227f2, false, 8, 0x10cdde, 60},   // master_kind8_lead_bearing
};
constexpr uint32_t kind8_lead_bearing = 0x0227f2;   // master_kind8_lead_bearing
constexpr uint32_t kind_consts = 0x101c62;
constexpr uint32_t kind8_countdown = 0x1009fc;

#define HALT_REST(K, E, W)                                                                                                         \
    /* step: stand, movement handler */                                                                                            \
    QV_ATL(E - W + 0x0c, l0c) KB_MIR_SET(-76, 0);                                               /* move.w #0,-76(a3,d4.w) */       \
    QV_ATL(E - W + 0x12, l12) KB_MIR_SET(-74, 0);                                               /* move.w #0,-74(a3,d4.w) */       \
    QV_ATL(E - W + 0x18, l18) KB_MIR_SET(-90, K.handler);                                       /* move.w #handler,-90(a3,d4.w) */ \
    /* step: the grid straight behind, near and far */                                                                             \
    KB_REAR_PROBES(E - W + 0x1e, E - W + 0x6e, l6e, l_rear)                                                                        \
    /* step: the kind's target near and behind */                                                                                  \
    QV_ATL(E - W + 0x46, l46) SET_D(0, qv_move<uint32_t>(c, qv_rd<uint32_t>(rt, K.block)));     /* move.l block+2,d0 */            \
    QV_ATL(E - W + 0x4c, l4c) qv_cmp<uint32_t>(c, kb_near_square, D(0));                        /* cmpi.l #$40000,d0 */            \
    QV_ATL(E - W + 0x52, l52) QV_BCCL(qv_cond(c, QV_CC_CC), E - W + 0x52, E - W + 0x68, l68);   /* bcc.s <countdown> */            \
    QV_ATL(E - W + 0x54, l54) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, K.block + 4)));   /* move.w block+6,d0 */         \
    QV_ATL(E - W + 0x5a, l5a) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, KB_REC(10)), DW(0)));   /* sub.w 10(a2,d4.w),d0 */ \
    QV_ATL(E - W + 0x5e, l5e) SET_DW(0, qv_sub<uint16_t>(c, 0x6000, DW(0)));                    /* subi.w #$6000,d0 */             \
    QV_ATL(E - W + 0x62, l62) qv_cmp<uint16_t>(c, 0x4000, DW(0));                               /* cmpi.w #$4000,d0 */             \
    QV_ATL(E - W + 0x66, l66) QV_BCCL(qv_cond(c, QV_CC_CS), E - W + 0x66, E - W + 0x6e, l6e);   /* bcs.s <end> */                  \
    /* step: the timer */                                                                                                          \
    QV_ATL(E - W + 0x68, l68) KB_MIR_DEC(-94);                                                  /* subq.w #1,-94(a3,d4.w) */       \
    QV_ATL(E - W + 0x6c, l6c) QV_BCCL(qv_cond(c, QV_CC_PL), E - W + 0x6c, E - W + 0x7a, l7a);   /* bpl.s <rts> */                  \
    /* step: the end: selector 0 with the member's timer */                                                                        \
    QV_ATL(E - W + 0x6e, l6e) KB_MIR_SET(-92, 0);                                               /* move.w #0,-92(a3,d4.w) */       \
    QV_ATL(E - W + 0x74, l74) KB_MIR_SET(-94, K.timer);                                         /* move.w #timer,-94(a3,d4.w) */   \
    QV_ATL(E - W + 0x7a, l7a) QV_RTS(E - W + 0x7a);                                             /* rts */

// Kind 6: the wander offset added to the lead bearing.
template <size_t I>
uint32_t master_kind_halt_wander(uint32_t pc) {
    constexpr halt_desc K = halts[I];
    static_assert(K.wander);
    constexpr uint32_t E = K.entry, W = 0;
    QV_BEGIN(qvm_rt, E)
    // step: aim at the lead point plus the wander offset
    KB_AIM(E, K.aim, l_aim)
    HALT_REST(K, E, W)
    QV_END((master_kind_halt_wander<I>))
}

// Kinds 7 and 8: the lead bearing alone; every later instruction 4 bytes earlier.
template <size_t I>
uint32_t master_kind_halt_plain(uint32_t pc) {
    constexpr halt_desc K = halts[I];
    static_assert(!K.wander);
    constexpr uint32_t E = K.entry, W = 4;
    QV_BEGIN(qvm_rt, E)
    // step: aim at the lead point
    QV_ATL(E, l_plain0) QV_JSR(E, E + 0x04, K.aim);                      // bsr.w lead bearing
    QV_ATL(E + 0x04, l_plain4) qv_wr<uint16_t>(rt, KB_MIR(-116), qv_move<uint16_t>(c, DW(0)));   // move.w d0,-116(a3,d4.w)
    HALT_REST(K, E, W)
    QV_END((master_kind_halt_plain<I>))
}

#undef HALT_REST

}  // namespace

uint32_t master_kind8_near_halt(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x02277e)
    // step: aim at the lead point plus the wander offset; stand
    KB_AIM(0x02277e, kind8_lead_bearing, l_aim)
    QV_AT(0x02278a) KB_MIR_SET(-76, 0);                                                         // move.w #0,-76(a3,d4.w)
    QV_AT(0x022790) KB_MIR_SET(-74, 0);                                                         // move.w #0,-74(a3,d4.w)
    QV_AT(0x022796) KB_MIR_SET(-90, 4);                                                         // move.w #4,-90(a3,d4.w)
    // step: the hold-off counter at the kind constant ends the halt at once
    QV_AT(0x02279c) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, KB_MIR(-18))));          // move.w -18(a3,d4.w),d0
    QV_AT(0x0227a0) qv_cmp<uint16_t>(c, qv_rd<uint16_t>(rt, kind_consts), DW(0));               // cmp.w $101c62,d0
    QV_AT(0x0227a6) QV_BCC(qv_cond(c, QV_CC_EQ), 0x0227a6, 0x0227b2);                           // beq.w $227b2
    // step: the shared countdown
    QV_AT(0x0227aa) qv_wr<uint16_t>(rt, kind8_countdown, qv_sub<uint16_t>(c, 1, qv_rd<uint16_t>(rt, kind8_countdown)));
                                                                                                // subq.w #1,$1009fc
    QV_AT(0x0227b0) QV_BCC(qv_cond(c, QV_CC_PL), 0x0227b0, 0x0227be);                           // bpl.s $227be
    QV_AT(0x0227b2) KB_MIR_SET(-92, 0);                                                         // move.w #0,-92(a3,d4.w)
    QV_AT(0x0227b8) KB_MIR_SET(-94, 120);                                                       // move.w #120,-94(a3,d4.w)
    QV_AT(0x0227be) QV_RTS(0x0227be);                                                           // rts
    QV_END(master_kind8_near_halt)
}

namespace {

constexpr uint16_t halt_offsets[] = {0x00, 0x04, 0x08, 0x0c, 0x12, 0x18, 0x1e, 0x22, 0x26, 0x2a, 0x2e,
                                     0x30, 0x32, 0x36, 0x3a, 0x3e, 0x42, 0x44, 0x46, 0x4c, 0x52, 0x54,
                                     0x5a, 0x5e, 0x62, 0x66, 0x68, 0x6c, 0x6e, 0x74, 0x7a};
static_assert(std::size(halt_offsets) == 31);
// Kinds 7 and 8: without the addition at +0x04, every later instruction 4 bytes earlier.
constexpr kb_cases halt_cases_for(const halt_desc& d) {
    kb_cases k{};
    for (uint16_t o : halt_offsets)
        if (d.wander || o != 0x04) k.a[k.n++] = d.entry + (d.wander || o < 0x04 ? o : o - 4);
    return k;
}
template <size_t I>
constexpr kb_cases halt_cases = halt_cases_for(halts[I]);
template <size_t I>
constexpr qv_fn_desc halt_fn() {
    if constexpr (halts[I].wander)
        return kb_fn_desc<halt_cases<I>>(halts[I].name, halts[I].entry, master_kind_halt_wander<I>);
    else
        return kb_fn_desc<halt_cases<I>>(halts[I].name, halts[I].entry, master_kind_halt_plain<I>);
}
static_assert(halt_cases_for(halts[1]).n == 30 && halt_cases_for(halts[1]).a[29] == 0x021344 &&
              halt_cases_for(halts[2]).a[29] == 0x0223ac && halt_cases_for(halts[0]).a[30] == 0x02011c);

const uint32_t near_halt_cases[] = {0x02277e, 0x022782, 0x022786, 0x02278a, 0x022790, 0x022796, 0x02279c,
                                    0x0227a0, 0x0227a6, 0x0227aa, 0x0227b0, 0x0227b2, 0x0227b8, 0x0227be};

}  // namespace

extern const qv_fn_desc master_kind_halts_fns[] = {
    halt_fn<0>(), halt_fn<1>(), halt_fn<2>(),
    {"master_kind8_near_halt", 0x02277e, 0x0227be, 14, master_kind8_near_halt, near_halt_cases,
     std::size(near_halt_cases)},
};
extern const uint32_t master_kind_halts_fns_n = std::size(master_kind_halts_fns);
