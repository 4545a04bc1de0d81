// The advance, reverse and aim-and-reverse behaviour routines that exist once
// per object kind, reached only through the kinds' behaviour tables. Each
// sets a steering mode (mirror -90), clears the second pair of drive targets
// (mirror -76, -74), watches the way ahead or behind through the grid cell
// lookup (0x01d1de) and the kind's target pair at P (a long squared distance,
// a word bearing at P + 4), counts mirror -94 down and, when a watch holds or
// the count runs out, hands over to a fixed behaviour (mirror -92) with a new
// count.
//
// Advance: mode 0; the cell 512 ahead, the own vehicle nearer than 512
// (master_cur_dist below 0x40000), or a near target within the quarter turn
// around the heading hand over to table offset 4 with 60.
// Reverse: mode 2 (kinds 5 and 6: 9); the cell 768 behind or a near target
// within the quarter turn behind hand over to offset 0 with 60 (kind 6: 30).
// Aim and reverse (kinds 2-5): the wanted heading (mirror -116) first set to
// the lead bearing to the cabinet's vehicle (0x01cb8e) + mirror -112, then
// as the reverse routine with the cells 384 and 768 behind.
#include <iterator>

#include "cpu68k/qv_kit.h"

namespace {

constexpr uint32_t grid_cell_at_heading = 0x01d1de;
constexpr uint32_t angle_to_cabinet_vehicle = 0x01cb8e;
constexpr uint32_t cur_dist = 0x101c4c;
constexpr uint32_t near_square = 0x40000;   // 512 squared

struct behaviour_desc {
    uint32_t entry;
    uint32_t pair;         // P: long squared distance, word bearing at P + 4
    uint16_t mode;         // mirror -90
    uint16_t countdown;    // mirror -94 on hand-over
};

constexpr behaviour_desc adv_k1{0x018846, 0x10cc74, 0, 60};
constexpr behaviour_desc adv_k2{0x01999e, 0x10cca0, 0, 60};
constexpr behaviour_desc adv_k3{0x01a8a4, 0x10cccc, 0, 60};
constexpr behaviour_desc adv_k4{0x01b83a, 0x10ccf6, 0, 60};
constexpr behaviour_desc adv_k5{0x01eeca, 0x101c4c, 0, 60};
constexpr behaviour_desc adv_k6{0x01fe78, 0x10cd88, 0, 60};
constexpr behaviour_desc adv_k7{0x0210a4, 0x10cdb4, 0, 60};
constexpr behaviour_desc adv_k8{0x022274, 0x10cdde, 0, 60};

constexpr behaviour_desc rev_k1{0x0188ac, 0x10cc74, 8, 60};
constexpr behaviour_desc rev_k2{0x019a04, 0x10cca0, 8, 60};
constexpr behaviour_desc rev_k3{0x01a90a, 0x10cccc, 8, 60};
constexpr behaviour_desc rev_k4{0x01b8a0, 0x10ccf6, 8, 60};
constexpr behaviour_desc rev_k5{0x01ef30, 0x101c4c, 36, 60};
constexpr behaviour_desc rev_k6{0x01fede, 0x10cd88, 36, 30};
constexpr behaviour_desc rev_k7{0x02110a, 0x10cdb4, 8, 60};
constexpr behaviour_desc rev_k8{0x0222da, 0x10cdde, 8, 60};

constexpr behaviour_desc aim_k2{0x019a60, 0x10cca0, 8, 60};
constexpr behaviour_desc aim_k3{0x01a966, 0x10cccc, 8, 60};
constexpr behaviour_desc aim_k4{0x01ba64, 0x10ccf6, 8, 60};
constexpr behaviour_desc aim_k5{0x01ef8c, 0x101c4c, 36, 60};

}  // namespace

#define MIR(d) qv_ea_idx(A(3), d, D(4), true)
#define REC(d) qv_ea_idx(A(2), d, D(4), true)
#define MIR_SET(d, v) qv_wr<uint16_t>(rt, MIR(d), qv_move<uint16_t>(c, uint16_t(v)))
#define MIR_DEC(d) qv_wr<uint16_t>(rt, MIR(d), qv_sub<uint16_t>(c, 1, qv_rd<uint16_t>(rt, MIR(d))))

template <const behaviour_desc& K>
uint32_t master_kind_advance(uint32_t pc) {
    constexpr uint32_t E = K.entry;
    QV_BEGIN(qvm_rt, E)
    // step: mode and second targets
    QV_ATL(E + 0, l0) MIR_SET(-76, 0);                                                          /*~ move.w #0,-76(a3,d4.w) */
    QV_ATL(E + 6, l6) MIR_SET(-74, 0);                                                          /*~ move.w #0,-74(a3,d4.w) */
    QV_ATL(E + 12, l12) MIR_SET(-90, K.mode);                                                   /*~ move.w #K.mode,-90(a3,d4.w) */
    // step: the cell 512 ahead
    QV_ATL(E + 18, l18) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, REC(10))));          /*~ move.w 10(a2,d4.w),d0 */
    QV_ATL(E + 22, l22) SET_DW(2, qv_move<uint16_t>(c, 0x0200));                                /*~ move.w #$200,d2 */
    QV_ATL(E + 26, l26) QV_JSR(E + 26, E + 30, grid_cell_at_heading);                           /*~ jsr $1d1de(pc) */
    QV_ATL(E + 30, l30) qv_tst<uint16_t>(c, DW(0));                                             /*~ tst.w d0 */
    QV_ATL(E + 32, l32) QV_BCCL(qv_cond(c, QV_CC_NE), E + 32, E + 88, l88);                     /*~ bne.s hand-over */
    // step: the own vehicle near
    QV_ATL(E + 34, l34) SET_D(0, qv_move<uint32_t>(c, qv_rd<uint32_t>(rt, cur_dist)));          /*~ move.l $101c4c,d0 */
    QV_ATL(E + 40, l40) qv_cmp<uint32_t>(c, near_square, D(0));                                 /*~ cmpi.l #$40000,d0 */
    QV_ATL(E + 46, l46) QV_BCCL(qv_cond(c, QV_CC_CS), E + 46, E + 88, l88);                     /*~ bcs.s hand-over */
    // step: a near target within the quarter turn ahead
    QV_ATL(E + 48, l48) SET_D(0, qv_move<uint32_t>(c, qv_rd<uint32_t>(rt, K.pair)));            /*~ move.l P,d0 */
    QV_ATL(E + 54, l54) qv_cmp<uint32_t>(c, near_square, D(0));                                 /*~ cmpi.l #$40000,d0 */
    QV_ATL(E + 60, l60) QV_BCCL(qv_cond(c, QV_CC_CC), E + 60, E + 82, l82);                     /*~ bcc.s countdown */
    QV_ATL(E + 62, l62) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, K.pair + 4)));       /*~ move.w P+4,d0 */
    QV_ATL(E + 68, l68) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, REC(10)), DW(0)));    /*~ sub.w 10(a2,d4.w),d0 */
    QV_ATL(E + 72, l72) SET_DW(0, qv_add<uint16_t>(c, 0x2000, DW(0)));                          /*~ addi.w #$2000,d0 */
    QV_ATL(E + 76, l76) qv_cmp<uint16_t>(c, 0x4000, DW(0));                                     /*~ cmpi.w #$4000,d0 */
    QV_ATL(E + 80, l80) QV_BCCL(qv_cond(c, QV_CC_CS), E + 80, E + 88, l88);                     /*~ bcs.s hand-over */
    // step: countdown
    QV_ATL(E + 82, l82) MIR_DEC(-94);                                                           /*~ subq.w #1,-94(a3,d4.w) */
    QV_ATL(E + 86, l86) QV_BCCL(qv_cond(c, QV_CC_PL), E + 86, E + 100, l100);                   /*~ bpl.s done */
    // step: hand-over
    QV_ATL(E + 88, l88) MIR_SET(-92, 4);                                                        /*~ move.w #4,-92(a3,d4.w) */
    QV_ATL(E + 94, l94) MIR_SET(-94, K.countdown);                                              /*~ move.w #60,-94(a3,d4.w) */
    QV_ATL(E + 100, l100) QV_RTS(E + 100);                                                      // rts
    QV_END((master_kind_advance<K>))
}

// The watch behind from B on: a near target within the quarter turn behind
// hands over (B + 40) to table offset 0; otherwise the countdown (B + 34); the
// rts at B + 52.
#define BEHIND_WATCH(B)                                                                                        \
    QV_ATL(B, w_0) SET_D(0, qv_move<uint32_t>(c, qv_rd<uint32_t>(rt, K.pair)));        /*~ move.l P,d0 */          \
    QV_ATL(B + 6, w_6) qv_cmp<uint32_t>(c, near_square, D(0));                          /*~ cmpi.l #$40000,d0 */    \
    QV_ATL(B + 12, w_12) QV_BCCL(qv_cond(c, QV_CC_CC), B + 12, B + 34, w_34);          /*~ bcc.s countdown */      \
    QV_ATL(B + 14, w_14) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, K.pair + 4)));   /*~ move.w P+4,d0 */  \
    QV_ATL(B + 20, w_20) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, REC(10)), DW(0)));   /*~ sub.w 10(a2,d4.w),d0 */ \
    QV_ATL(B + 24, w_24) SET_DW(0, qv_add<uint16_t>(c, 0xA000, DW(0)));                 /*~ addi.w #$a000,d0 */     \
    QV_ATL(B + 28, w_28) qv_cmp<uint16_t>(c, 0x4000, DW(0));                            /*~ cmpi.w #$4000,d0 */     \
    QV_ATL(B + 32, w_32) QV_BCCL(qv_cond(c, QV_CC_CS), B + 32, B + 40, w_40);          /*~ bcs.s hand-over */      \
    QV_ATL(B + 34, w_34) MIR_DEC(-94);                                                  /*~ subq.w #1,-94(a3,d4.w) */ \
    QV_ATL(B + 38, w_38) QV_BCCL(qv_cond(c, QV_CC_PL), B + 38, B + 52, w_52);          /*~ bpl.s done */           \
    QV_ATL(B + 40, w_40) MIR_SET(-92, 0);                                               /*~ move.w #0,-92(a3,d4.w) */ \
    QV_ATL(B + 46, w_46) MIR_SET(-94, K.countdown);                                     /*~ move.w #countdown,-94(a3,d4.w) */ \
    QV_ATL(B + 52, w_52) QV_RTS(B + 52);                                                /* rts */

template <const behaviour_desc& K>
uint32_t master_kind_reverse(uint32_t pc) {
    constexpr uint32_t E = K.entry;
    QV_BEGIN(qvm_rt, E)
    // step: mode and second targets
    QV_ATL(E + 0, l0) MIR_SET(-76, 0);                                                          /*~ move.w #0,-76(a3,d4.w) */
    QV_ATL(E + 6, l6) MIR_SET(-74, 0);                                                          /*~ move.w #0,-74(a3,d4.w) */
    QV_ATL(E + 12, l12) MIR_SET(-90, K.mode);                                                   /*~ move.w #K.mode,-90(a3,d4.w) */
    // step: the cell 768 behind
    QV_ATL(E + 18, l18) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, REC(10))));          /*~ move.w 10(a2,d4.w),d0 */
    QV_ATL(E + 22, l22) SET_DW(0, qv_add<uint16_t>(c, 0x8000, DW(0)));                          /*~ addi.w #$8000,d0 */
    QV_ATL(E + 26, l26) SET_DW(2, qv_move<uint16_t>(c, 0x0300));                                /*~ move.w #$300,d2 */
    QV_ATL(E + 30, l30) QV_JSR(E + 30, E + 34, grid_cell_at_heading);                           /*~ jsr $1d1de(pc) */
    QV_ATL(E + 34, l34) qv_tst<uint16_t>(c, DW(0));                                             /*~ tst.w d0 */
    QV_ATL(E + 36, l36) QV_BCCL(qv_cond(c, QV_CC_NE), E + 36, E + 78, w_40);                     /*~ bne.s hand-over */
    // step: a near target within the quarter turn behind, the countdown and the hand-over
    BEHIND_WATCH(E + 38)
    QV_END((master_kind_reverse<K>))
}

template <const behaviour_desc& K>
uint32_t master_kind_aim_reverse(uint32_t pc) {
    constexpr uint32_t E = K.entry;
    QV_BEGIN(qvm_rt, E)
    // step: the wanted heading towards the lead point
    QV_ATL(E + 0, l0) QV_JSR(E + 0, E + 4, angle_to_cabinet_vehicle);                           /*~ jsr $1cb8e(pc) */
    QV_ATL(E + 4, l4) SET_DW(0, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, MIR(-112)), DW(0)));    /*~ add.w -112(a3,d4.w),d0 */
    QV_ATL(E + 8, l8) qv_wr<uint16_t>(rt, MIR(-116), qv_move<uint16_t>(c, DW(0)));              /*~ move.w d0,-116(a3,d4.w) */
    // step: mode and second targets
    QV_ATL(E + 12, l12) MIR_SET(-76, 0);                                                        /*~ move.w #0,-76(a3,d4.w) */
    QV_ATL(E + 18, l18) MIR_SET(-74, 0);                                                        /*~ move.w #0,-74(a3,d4.w) */
    QV_ATL(E + 24, l24) MIR_SET(-90, K.mode);                                                   /*~ move.w #K.mode,-90(a3,d4.w) */
    // step: the cells 384 and 768 behind
    QV_ATL(E + 30, l30) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, REC(10))));          /*~ move.w 10(a2,d4.w),d0 */
    QV_ATL(E + 34, l34) SET_DW(0, qv_add<uint16_t>(c, 0x8000, DW(0)));                          /*~ addi.w #$8000,d0 */
    QV_ATL(E + 38, l38) SET_DW(2, qv_move<uint16_t>(c, 0x0180));                                /*~ move.w #$180,d2 */
    QV_ATL(E + 42, l42) QV_JSR(E + 42, E + 46, grid_cell_at_heading);                           /*~ jsr $1d1de(pc) */
    QV_ATL(E + 46, l46) qv_tst<uint16_t>(c, DW(0));                                             /*~ tst.w d0 */
    QV_ATL(E + 48, l48) QV_BCCL(qv_cond(c, QV_CC_NE), E + 48, E + 110, w_40);                   /*~ bne.s hand-over */
    QV_ATL(E + 50, l50) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, REC(10))));          /*~ move.w 10(a2,d4.w),d0 */
    QV_ATL(E + 54, l54) SET_DW(0, qv_add<uint16_t>(c, 0x8000, DW(0)));                          /*~ addi.w #$8000,d0 */
    QV_ATL(E + 58, l58) SET_DW(2, qv_move<uint16_t>(c, 0x0300));                                /*~ move.w #$300,d2 */
    QV_ATL(E + 62, l62) QV_JSR(E + 62, E + 66, grid_cell_at_heading);                           /*~ jsr $1d1de(pc) */
    QV_ATL(E + 66, l66) qv_tst<uint16_t>(c, DW(0));                                             /*~ tst.w d0 */
    QV_ATL(E + 68, l68) QV_BCCL(qv_cond(c, QV_CC_NE), E + 68, E + 110, w_40);                   /*~ bne.s hand-over */
    // step: a near target within the quarter turn behind, the countdown and the hand-over
    BEHIND_WATCH(E + 70)
    QV_END((master_kind_aim_reverse<K>))
}

#undef MIR
#undef REC
#undef MIR_SET
#undef MIR_DEC
#undef BEHIND_WATCH

namespace {

// Case addresses of a copy: its entry plus the body's offsets.
constexpr uint16_t advance_offsets[] = {0,  6,  12, 18, 22, 26, 30, 32, 34, 40, 46, 48,
                                        54, 60, 62, 68, 72, 76, 80, 82, 86, 88, 94, 100};
constexpr uint16_t reverse_offsets[] = {0,  6,  12, 18, 22, 26, 30, 34, 36, 38, 44,
                                        50, 52, 58, 62, 66, 70, 72, 76, 78, 84, 90};
constexpr uint16_t aim_reverse_offsets[] = {0,  4,  8,  12, 18, 24, 30, 34, 38, 42, 46,  48,  50,  54,  58, 62,
                                            66, 68, 70, 76, 82, 84, 90, 94, 98, 102, 104, 108, 110, 116, 122};

template <size_t N>
struct case_list {
    uint32_t a[N];
};
template <size_t N>
constexpr case_list<N> cases_at(uint32_t entry, const uint16_t (&offsets)[N]) {
    case_list<N> r{};
    for (size_t i = 0; i < N; ++i) r.a[i] = entry + offsets[i];
    return r;
}

#define ADV_CASES(K) constexpr auto K##_cases = cases_at(K.entry, advance_offsets);
#define REV_CASES(K) constexpr auto K##_cases = cases_at(K.entry, reverse_offsets);
#define AIM_CASES(K) constexpr auto K##_cases = cases_at(K.entry, aim_reverse_offsets);
ADV_CASES(adv_k1) ADV_CASES(adv_k2) ADV_CASES(adv_k3) ADV_CASES(adv_k4)
ADV_CASES(adv_k5) ADV_CASES(adv_k6) ADV_CASES(adv_k7) ADV_CASES(adv_k8)
REV_CASES(rev_k1) REV_CASES(rev_k2) REV_CASES(rev_k3) REV_CASES(rev_k4)
REV_CASES(rev_k5) REV_CASES(rev_k6) REV_CASES(rev_k7) REV_CASES(rev_k8)
AIM_CASES(aim_k2) AIM_CASES(aim_k3) AIM_CASES(aim_k4) AIM_CASES(aim_k5)
#undef ADV_CASES
#undef REV_CASES
#undef AIM_CASES

}  // namespace

#define ADV(N, K) {"master_kind" #N "_advance", K.entry, K.entry + 100, 24, master_kind_advance<K>, K##_cases.a, std::size(K##_cases.a)},
#define REV(N, K) {"master_kind" #N "_reverse", K.entry, K.entry + 90, 22, master_kind_reverse<K>, K##_cases.a, std::size(K##_cases.a)},
#define AIM(N, K) {"master_kind" #N "_aim_reverse", K.entry, K.entry + 122, 31, master_kind_aim_reverse<K>, K##_cases.a, std::size(K##_cases.a)},
extern const qv_fn_desc master_obj_behaviours_fns[] = {
    ADV(1, adv_k1) ADV(2, adv_k2) ADV(3, adv_k3) ADV(4, adv_k4)
    ADV(5, adv_k5) ADV(6, adv_k6) ADV(7, adv_k7) ADV(8, adv_k8)
    REV(1, rev_k1) REV(2, rev_k2) REV(3, rev_k3) REV(4, rev_k4)
    REV(5, rev_k5) REV(6, rev_k6) REV(7, rev_k7) REV(8, rev_k8)
    AIM(2, aim_k2) AIM(3, aim_k3) AIM(4, aim_k4) AIM(5, aim_k5)
};
#undef ADV
#undef REV
#undef AIM
extern const uint32_t master_obj_behaviours_fns_n = std::size(master_obj_behaviours_fns);
