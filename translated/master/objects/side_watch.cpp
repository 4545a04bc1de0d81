// The side-watch pairs of kinds 1-4. Each call steers at the point ahead of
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
// Block +2 and +6 are read whatever block +0 holds.
#include <iterator>

#include "translated/master/objects/kind_behaviours.h"

namespace {

template <const side_watch_desc* T, size_t I>
uint32_t master_kind_side_watch(uint32_t pc) {
    constexpr side_watch_desc K = T[I];
    constexpr uint32_t E = K.entry;
    constexpr uint16_t side = K.minus ? 0xc000 : 0x4000;       // heading + side, 16-bit
    constexpr uint16_t before = K.minus ? 12 : 8;              // mirror -28 that gives the fixed follow-up
    constexpr uint16_t fixed = K.minus ? 24 : 28;
    QV_BEGIN(qvm_rt, E)
    // step: steer at the point ahead of the cabinet's vehicle
    KB_AIM(E, K.aim, l_aim)
    // step: movement handler and second drive pair
    QV_ATL(E + 0x0c, l0c) KB_MIR_SET(-90, 4);                                              // move.w #4,-90(a3,d4.w)
    QV_ATL(E + 0x12, l12) KB_MIR_SET(-76, K.drive);                                        // move.w #V,-76(a3,d4.w)
    QV_ATL(E + 0x18, l18) KB_MIR_SET(-74, K.drive);                                        // move.w #V,-74(a3,d4.w)
    // step: the target record near?
    QV_ATL(E + 0x1e, l1e) SET_D(0, qv_move<uint32_t>(c, qv_rd<uint32_t>(rt, K.block)));    // move.l block+2,d0
    QV_ATL(E + 0x24, l24) qv_cmp<uint32_t>(c, kb_near_square, D(0));                       // cmpi.l #$40000,d0
    QV_ATL(E + 0x2a, l2a) QV_BCCL(qv_cond(c, QV_CC_CC), E + 0x2a, E + 0x68, l68);          // bcc.s E+$68
    // step: ... and at the watched side?
    QV_ATL(E + 0x2c, l2c) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, K.block + 4)));   // move.w block+6,d0
    QV_ATL(E + 0x32, l32) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, KB_REC(10)), DW(0)));   // sub.w 10(a2,d4.w),d0
    QV_ATL(E + 0x36, l36) if constexpr (K.minus) SET_DW(0, qv_add<uint16_t>(c, 0x6000, DW(0)));      // addi.w #$6000,d0
                          else SET_DW(0, qv_sub<uint16_t>(c, 0x2000, DW(0)));                        // subi.w #$2000,d0
    QV_ATL(E + 0x3a, l3a) qv_cmp<uint16_t>(c, 0x4000, DW(0));                              // cmpi.w #$4000,d0
    QV_ATL(E + 0x3e, l3e) QV_BCCL(qv_cond(c, QV_CC_CS), E + 0x3e, E + 0x6e, l_pick8_00);   // bcs.s E+$6e
    // step: the side 0x0100 away
    QV_ATL(E + 0x40, l40) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, KB_REC(10))));   // move.w 10(a2,d4.w),d0
    QV_ATL(E + 0x44, l44) if constexpr (K.minus) SET_DW(0, qv_sub<uint16_t>(c, 0x4000, DW(0)));   // subi.w #$4000,d0
                          else SET_DW(0, qv_add<uint16_t>(c, side, DW(0)));                       // addi.w #$4000,d0
    KB_PROBE(E + 0x48, 0x0100, E + 0x92, l92, l_probe1)
    // step: the side 0x0300 away
    QV_ATL(E + 0x54, l54) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, KB_REC(10))));   // move.w 10(a2,d4.w),d0
    QV_ATL(E + 0x58, l58) if constexpr (K.minus) SET_DW(0, qv_sub<uint16_t>(c, 0x4000, DW(0)));   // subi.w #$4000,d0
                          else SET_DW(0, qv_add<uint16_t>(c, side, DW(0)));                       // addi.w #$4000,d0
    KB_PROBE(E + 0x5c, 0x0300, E + 0x92, l92, l_probe2)
    // step: the timer
    QV_ATL(E + 0x68, l68) KB_MIR_DEC(-94);                                                 // subq.w #1,-94(a3,d4.w)
    QV_ATL(E + 0x6c, l6c) QV_BCCL(qv_cond(c, QV_CC_PL), E + 0x6c, E + 0x90, l_pick8_22);   // bpl.s E+$90
    // step: a pick from the eight-entry table
    KB_PICK(E + 0x6e, K.table8, 0x1c, l_pick8)
    // step: side occupied
    QV_ATL(E + 0x92, l92) qv_cmp<uint16_t>(c, before, qv_rd<uint16_t>(rt, KB_MIR(-28)));   // cmpi.w #8,-28(a3,d4.w) (minus: #12)
    QV_ATL(E + 0x98, l98) QV_BCCL(qv_cond(c, QV_CC_EQ), E + 0x98, E + 0xc0, lc0);          // beq.w E+$c0
    KB_PICK(E + 0x9c, K.table4, 0x0c, l_pick4)
    QV_ATL(E + 0xc0, lc0) KB_MIR_SET(-92, fixed);                                          // move.w #28,-92(a3,d4.w) (minus: #24)
    QV_ATL(E + 0xc6, lc6) KB_MIR_SET(-94, 60);                                             // move.w #60,-94(a3,d4.w)
    QV_ATL(E + 0xcc, lcc) QV_RTS(E + 0xcc);                                                // rts
    QV_END((master_kind_side_watch<T, I>))
}

constexpr uint16_t side_watch_offsets[] = {
    0x00, 0x04, 0x08, 0x0c, 0x12, 0x18, 0x1e, 0x24, 0x2a, 0x2c, 0x32, 0x36, 0x3a, 0x3e, 0x40, 0x44, 0x48,
    0x4c, 0x50, 0x52, 0x54, 0x58, 0x5c, 0x60, 0x64, 0x66, 0x68, 0x6c, 0x6e, 0x72, 0x74, 0x7a, 0x80, 0x84,
    0x8a, 0x90, 0x92, 0x98, 0x9c, 0xa0, 0xa2, 0xa8, 0xae, 0xb2, 0xb8, 0xbe, 0xc0, 0xc6, 0xcc};
static_assert(std::size(side_watch_offsets) == 49);

template <size_t I>
constexpr kb_cases side_watch_cases = kb_cases_at(kb_side_watch[I].entry, side_watch_offsets);

template <size_t I>
constexpr qv_fn_desc side_watch_fn() {
    return kb_fn_desc<side_watch_cases<I>>(kb_side_watch[I].name, kb_side_watch[I].entry,
                                           master_kind_side_watch<kb_side_watch, I>);
}

}  // namespace

extern const qv_fn_desc master_kind_side_watch_fns[] = {
    side_watch_fn<0>(), side_watch_fn<1>(), side_watch_fn<2>(), side_watch_fn<3>(),
    side_watch_fn<4>(), side_watch_fn<5>(), side_watch_fn<6>(), side_watch_fn<7>(),
};
extern const uint32_t master_kind_side_watch_fns_n = std::size(master_kind_side_watch_fns);
static_assert(std::size(kb_side_watch) == 8);
