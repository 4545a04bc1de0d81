// The point at A4 + D4.w (x at +0, z at +2) against the box at A1 (centre x,
// centre z, half x, half z): inside when 0 <= (centre z + half z) - z <
// 2 x half z (the first compare by the sign) and (centre x + half x) - x,
// taken without a borrow, is below 2 x half x; the upper edges are inside,
// the lower ones outside. Inside: byte 0x100992 = 0xFF and the side of the
// box centre the point lies on, from the bearing of the point seen from the
// centre plus the threshold record's +0, against the thresholds +2, +4, +6
// (unsigned, in turn): 0 to 3, in D5.w and in the copy's side word.
// master_box_test_side (threshold record at A2, side word 0x10CFC6) and
// master_box_test_side_b (A5, 0x10CFE8) are one body.
#include <iterator>

#include "cpu68k/qv_kit.h"

namespace {

constexpr uint32_t atan2_ = 0x02A0B4, inside_flag = 0x100992;

struct box_side_desc {
    uint32_t entry;
    int thr;            // the address register of the threshold record
    uint32_t side_word;
};
constexpr box_side_desc box_side_a{0x0275AE, 2, 0x10CFC6};
constexpr box_side_desc box_side_b{0x029574, 5, 0x10CFE8};

template <const box_side_desc& K>
uint32_t master_box_test_side_body(uint32_t pc) {
    constexpr uint32_t E = K.entry;
    QV_BEGIN(qvm_rt, E)
    // step: the box's upper edges and doubled half sizes
    QV_ATL(E + 0x00, l00) SET_DW(3, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_disp(A(1), 4))));        /*~ move.w 4(a1),d3 */
    QV_ATL(E + 0x04, l04) SET_DW(2, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1))));                       /*~ move.w (a1),d2 */
    QV_ATL(E + 0x06, l06) SET_DW(2, qv_add<uint16_t>(c, DW(3), DW(2)));                                     /*~ add.w d3,d2 */
    QV_ATL(E + 0x08, l08) SET_DW(3, qv_add<uint16_t>(c, DW(3), DW(3)));                                     /*~ add.w d3,d3 */
    QV_ATL(E + 0x0A, l0a) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_disp(A(1), 6))));        /*~ move.w 6(a1),d1 */
    QV_ATL(E + 0x0E, l0e) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_disp(A(1), 2))));        /*~ move.w 2(a1),d0 */
    QV_ATL(E + 0x12, l12) SET_DW(0, qv_add<uint16_t>(c, DW(1), DW(0)));                                     /*~ add.w d1,d0 */
    QV_ATL(E + 0x14, l14) SET_DW(1, qv_add<uint16_t>(c, DW(1), DW(1)));                                     /*~ add.w d1,d1 */
    // step: z by the sign of the difference
    QV_ATL(E + 0x16, l16) SET_DW(5, qv_move<uint16_t>(c, DW(0)));                                           /*~ move.w d0,d5 */
    QV_ATL(E + 0x18, l18) SET_DW(5, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(4), 2, D(4), true)), DW(5))); /*~ sub.w 2(a4,d4.w),d5 */
    QV_ATL(E + 0x1C, l1c) QV_BCCL(qv_cond(c, QV_CC_MI), E + 0x1C, E + 0x22, l22);                           /*~ bmi.s out */
    QV_ATL(E + 0x1E, l1e) qv_cmp<uint16_t>(c, DW(1), DW(5));                                                /*~ cmp.w d1,d5 */
    QV_ATL(E + 0x20, l20) QV_BCCL(qv_cond(c, QV_CC_CS), E + 0x20, E + 0x24, l24);                           /*~ bcs.s x_test */
    QV_ATL(E + 0x22, l22) QV_RTS(E + 0x22);                                                                 // rts
    // step: x by the borrow of the difference
    QV_ATL(E + 0x24, l24) SET_DW(5, qv_move<uint16_t>(c, DW(2)));                                           /*~ move.w d2,d5 */
    QV_ATL(E + 0x26, l26) SET_DW(5, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(4), 0, D(4), true)), DW(5))); /*~ sub.w 0(a4,d4.w),d5 */
    QV_ATL(E + 0x2A, l2a) QV_BCCL(qv_cond(c, QV_CC_CS), E + 0x2A, E + 0x22, l22);                           /*~ bcs.s out */
    QV_ATL(E + 0x2C, l2c) qv_cmp<uint16_t>(c, DW(3), DW(5));                                                /*~ cmp.w d3,d5 */
    QV_ATL(E + 0x2E, l2e) QV_BCCL(qv_cond(c, QV_CC_CC), E + 0x2E, E + 0x22, l22);                           /*~ bcc.s out */
    // step: inside; the bearing of the point seen from the centre
    QV_ATL(E + 0x30, l30) qv_move_at<uint8_t>(rt, inside_flag, 0xFF);                                       /*~ move.b #$FF,$100992 */
    QV_ATL(E + 0x38, l38) SET_DW(5, qv_move<uint16_t>(c, 0));                                               /*~ move.w #0,d5 */
    QV_ATL(E + 0x3C, l3c) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(4), 0, D(4), true)))); /*~ move.w 0(a4,d4.w),d0 */
    QV_ATL(E + 0x40, l40) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_disp(A(1), 0)), DW(0)));  /*~ sub.w 0(a1),d0 */
    QV_ATL(E + 0x44, l44) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(4), 2, D(4), true)))); /*~ move.w 2(a4,d4.w),d1 */
    QV_ATL(E + 0x48, l48) SET_DW(1, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_disp(A(1), 2)), DW(1)));  /*~ sub.w 2(a1),d1 */
    QV_ATL(E + 0x4C, l4c) QV_JSR(E + 0x4C, E + 0x52, atan2_);                                               /*~ jsr $2A0B4 */
    // step: the side by the three thresholds in turn
    QV_ATL(E + 0x52, l52) SET_DW(0, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_disp(A(K.thr), 0)), DW(0))); /*~ add.w 0(a2/a5),d0 */
    QV_ATL(E + 0x56, l56) qv_cmp<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_disp(A(K.thr), 2)), DW(0));         /*~ cmp.w 2(a2/a5),d0 */
    QV_ATL(E + 0x5A, l5a) QV_BCCL(qv_cond(c, QV_CC_CS), E + 0x5A, E + 0x74, l74);                           /*~ bcs.s store */
    QV_ATL(E + 0x5C, l5c) SET_DW(5, qv_add<uint16_t>(c, 1, DW(5)));                                         /*~ addi.w #1,d5 */
    QV_ATL(E + 0x60, l60) qv_cmp<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_disp(A(K.thr), 4)), DW(0));         /*~ cmp.w 4(a2/a5),d0 */
    QV_ATL(E + 0x64, l64) QV_BCCL(qv_cond(c, QV_CC_CS), E + 0x64, E + 0x74, l74);                           /*~ bcs.s store */
    QV_ATL(E + 0x66, l66) SET_DW(5, qv_add<uint16_t>(c, 1, DW(5)));                                         /*~ addi.w #1,d5 */
    QV_ATL(E + 0x6A, l6a) qv_cmp<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_disp(A(K.thr), 6)), DW(0));         /*~ cmp.w 6(a2/a5),d0 */
    QV_ATL(E + 0x6E, l6e) QV_BCCL(qv_cond(c, QV_CC_CS), E + 0x6E, E + 0x74, l74);                           /*~ bcs.s store */
    QV_ATL(E + 0x70, l70) SET_DW(5, qv_add<uint16_t>(c, 1, DW(5)));                                         /*~ addi.w #1,d5 */
    QV_ATL(E + 0x74, l74) qv_wr<uint16_t>(rt, K.side_word, qv_move<uint16_t>(c, DW(5)));                    /*~ move.w d5,side word */
    QV_ATL(E + 0x7A, l7a) QV_RTS(E + 0x7A);                                                                 // rts
    QV_END((master_box_test_side_body<K>))
}

#define BOX_SIDE_CASES(E)                                                                                  \
    const uint32_t box_side_cases_##E[] = {                                                                \
        E + 0x00, E + 0x04, E + 0x06, E + 0x08, E + 0x0A, E + 0x0E, E + 0x12, E + 0x14, E + 0x16, E + 0x18, \
        E + 0x1C, E + 0x1E, E + 0x20, E + 0x22, E + 0x24, E + 0x26, E + 0x2A, E + 0x2C, E + 0x2E, E + 0x30, \
        E + 0x38, E + 0x3C, E + 0x40, E + 0x44, E + 0x48, E + 0x4C, E + 0x52, E + 0x56, E + 0x5A, E + 0x5C, \
        E + 0x60, E + 0x64, E + 0x66, E + 0x6A, E + 0x6E, E + 0x70, E + 0x74, E + 0x7A};
BOX_SIDE_CASES(0x0275AE)
BOX_SIDE_CASES(0x029574)
#undef BOX_SIDE_CASES

}  // namespace

extern const qv_fn_desc master_box_sides_fns[] = {
    {"master_box_test_side", 0x0275AE, 0x027628, 38, master_box_test_side_body<box_side_a>, box_side_cases_0x0275AE,
     std::size(box_side_cases_0x0275AE)},
    {"master_box_test_side_b", 0x029574, 0x0295EE, 38, master_box_test_side_body<box_side_b>, box_side_cases_0x029574,
     std::size(box_side_cases_0x029574)},
};
extern const uint32_t master_box_sides_fns_n = std::size(master_box_sides_fns);
