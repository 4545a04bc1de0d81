// Two steps of the kind managers' pass over a record (A2 = 0x904000, A3 =
// 0x107880, A4 = the work table, D4.w = the record offset).
//
// master_side_vector: r = bits 14-29 of (u x 0xD555), u = bits 14-29 of (work
// +48 x word 0x101900), both unsigned; a = heading +10 + 0x4000, turned by
// 0x8000 more when the side travel sign mirror -50 is negative; word 0x10CD20
// = the high word of sin(a) x r and word 0x10CD22 that of cos(a) x r (signed,
// through master_sin and master_cos). Leaves D2.w = a.
// master_kind_wander: on frames whose counter 0x100806 is a multiple of 64
// the wander goal mirror -110 = the high word of (seed high word 0x100880,
// after master_random) x the bound 0x101C54; every call moves the wander
// offset mirror -112 towards the goal by at most 32 (a difference of 0x8000
// counts as negative). Only D0 changes.
#include <iterator>

#include "cpu68k/qv_kit.h"
#include "translated/master/maths/maths_calls.h"

namespace {
using master_maths::COS, master_maths::SIN;
constexpr uint32_t RANDOM = 0x032F0C;
}  // namespace

uint32_t master_side_vector(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x01CA2C)
    // step: the length term from the side speed and its scale
    QV_AT(0x01CA2C) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(4), 48, D(4), true))));  // move.w 48(a4,d4.w),d1
    QV_AT(0x01CA30) SET_D(1, qv_mulu(c, qv_rd<uint16_t>(rt, 0x101900), DW(1)));                     // mulu.w $101900,d1
    QV_AT(0x01CA36) SET_D(1, qv_lsl<uint32_t>(c, D(1), 2));                                          /*~ lsl.l #2,d1 */
    QV_AT(0x01CA38) SET_D(1, qv_swap(c, D(1)));                                                      // swap d1
    QV_AT(0x01CA3A) SET_D(1, qv_mulu(c, 0xD555, DW(1)));                                             // mulu.w #$D555,d1
    QV_AT(0x01CA3E) SET_D(1, qv_lsl<uint32_t>(c, D(1), 1));                                          /*~ lsl.l #1,d1 */
    QV_AT(0x01CA40) SET_D(1, qv_lsl<uint32_t>(c, D(1), 1));                                          /*~ lsl.l #1,d1 */
    QV_AT(0x01CA42) SET_D(1, qv_swap(c, D(1)));                                                      // swap d1
    // step: the angle a quarter turn from the heading, on the side of travel
    QV_AT(0x01CA44) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 10, D(4), true))));  // move.w 10(a2,d4.w),d0
    QV_AT(0x01CA48) qv_tst<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(3), -50, D(4), true)));     /*~ tst.w -50(a3,d4.w) */
    QV_AT(0x01CA4C) QV_BCC(qv_cond(c, QV_CC_PL), 0x01CA4C, 0x01CA52);                                /*~ bpl.s $1CA52 */
    QV_AT(0x01CA4E) SET_DW(0, qv_add<uint16_t>(c, 0x8000, DW(0)));                                   // addi.w #$8000,d0
    QV_AT(0x01CA52) SET_DW(0, qv_add<uint16_t>(c, 0x4000, DW(0)));                                   // addi.w #$4000,d0
    QV_AT(0x01CA56) SET_DW(2, qv_move<uint16_t>(c, DW(0)));                                          // move.w d0,d2
    // step: the two components
    QV_AT(0x01CA58) QV_JSR(0x01CA58, 0x01CA5E, SIN);                                                 // jsr master_sin
    QV_AT(0x01CA5E) SET_D(0, qv_muls(c, DW(1), DW(0)));                                              // muls.w d1,d0
    QV_AT(0x01CA60) SET_D(0, qv_swap(c, D(0)));                                                      // swap d0
    QV_AT(0x01CA62) qv_wr<uint16_t>(rt, 0x10CD20, qv_move<uint16_t>(c, DW(0)));                      // move.w d0,$10CD20
    QV_AT(0x01CA68) SET_DW(0, qv_move<uint16_t>(c, DW(2)));                                          // move.w d2,d0
    QV_AT(0x01CA6A) QV_JSR(0x01CA6A, 0x01CA70, COS);                                                 // jsr master_cos
    QV_AT(0x01CA70) SET_D(0, qv_muls(c, DW(1), DW(0)));                                              // muls.w d1,d0
    QV_AT(0x01CA72) SET_D(0, qv_swap(c, D(0)));                                                      // swap d0
    QV_AT(0x01CA74) qv_wr<uint16_t>(rt, 0x10CD22, qv_move<uint16_t>(c, DW(0)));                      // move.w d0,$10CD22
    QV_AT(0x01CA7A) QV_RTS(0x01CA7A);                                                                // rts
    QV_END(master_side_vector)
}

uint32_t master_kind_wander(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x01D59A)
    QV_AT(0x01D59A) SET_DW(0, qv_load_at<uint16_t>(rt, 0x100806));                                   // move.w $100806,d0
    QV_AT(0x01D5A0) SET_DW(0, qv_and<uint16_t>(c, 0x003F, DW(0)));                                   // andi.w #$3F,d0
    QV_AT(0x01D5A4) QV_BCC(qv_cond(c, QV_CC_NE), 0x01D5A4, 0x01D5BE);                                // bne.s $1D5BE
    // step: a new goal within the bound
    QV_AT(0x01D5A6) QV_JSR(0x01D5A6, 0x01D5AC, RANDOM);                                              // jsr master_random
    QV_AT(0x01D5AC) SET_DW(0, qv_load_at<uint16_t>(rt, 0x100880));                                   // move.w $100880,d0
    QV_AT(0x01D5B2) SET_D(0, qv_muls(c, qv_rd<uint16_t>(rt, 0x101C54), DW(0)));                      // muls.w $101C54,d0
    QV_AT(0x01D5B8) SET_D(0, qv_swap(c, D(0)));                                                      // swap d0
    QV_AT(0x01D5BA) qv_wr<uint16_t>(rt, qv_ea_idx(A(3), -110, D(4), true), qv_move<uint16_t>(c, DW(0)));  // move.w d0,-110(a3,d4.w)
    // step: the offset towards the goal, at most 32 a call
    QV_AT(0x01D5BE) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(3), -110, D(4), true))));  // move.w -110(a3,d4.w),d0
    QV_AT(0x01D5C2) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(3), -112, D(4), true)), DW(0)));
                                                                                                     // sub.w -112(a3,d4.w),d0
    QV_AT(0x01D5C6) QV_BCC(qv_cond(c, QV_CC_PL), 0x01D5C6, 0x01D5D4);                                // bpl.s $1D5D4
    QV_AT(0x01D5C8) qv_cmp<uint16_t>(c, 0xFFE0, DW(0));                                              // cmpi.w #$FFE0,d0
    QV_AT(0x01D5CC) QV_BCC(qv_cond(c, QV_CC_CC), 0x01D5CC, 0x01D5DE);                                // bcc.s $1D5DE
    QV_AT(0x01D5CE) SET_DW(0, qv_move<uint16_t>(c, 0xFFE0));                                         // move.w #$FFE0,d0
    QV_AT(0x01D5D2) QV_GOTO(0x01D5D2, 0x01D5DE);                                                     // bra.s $1D5DE
    QV_AT(0x01D5D4) qv_cmp<uint16_t>(c, 0x0020, DW(0));                                              // cmpi.w #$20,d0
    QV_AT(0x01D5D8) QV_BCC(qv_cond(c, QV_CC_CS), 0x01D5D8, 0x01D5DE);                                // bcs.s $1D5DE
    QV_AT(0x01D5DA) SET_DW(0, qv_move<uint16_t>(c, 0x0020));                                         // move.w #$20,d0
    QV_AT(0x01D5DE) {
        uint32_t a = qv_ea_idx(A(3), -112, D(4), true);
        qv_wr<uint16_t>(rt, a, qv_add<uint16_t>(c, DW(0), qv_rd<uint16_t>(rt, a)));                // add.w d0,-112(a3,d4.w)
    }
    QV_AT(0x01D5E2) QV_RTS(0x01D5E2);                                                                // rts
    QV_END(master_kind_wander)
}

namespace {
const uint32_t master_side_vector_cases[] = {
    0x01CA2C, 0x01CA30, 0x01CA36, 0x01CA38, 0x01CA3A, 0x01CA3E, 0x01CA40, 0x01CA42, 0x01CA44, 0x01CA48,
    0x01CA4C, 0x01CA4E, 0x01CA52, 0x01CA56, 0x01CA58, 0x01CA5E, 0x01CA60, 0x01CA62, 0x01CA68, 0x01CA6A,
    0x01CA70, 0x01CA72, 0x01CA74, 0x01CA7A,
};
const uint32_t master_kind_wander_cases[] = {
    0x01D59A, 0x01D5A0, 0x01D5A4, 0x01D5A6, 0x01D5AC, 0x01D5B2, 0x01D5B8, 0x01D5BA, 0x01D5BE, 0x01D5C2,
    0x01D5C6, 0x01D5C8, 0x01D5CC, 0x01D5CE, 0x01D5D2, 0x01D5D4, 0x01D5D8, 0x01D5DA, 0x01D5DE, 0x01D5E2,
};
}  // namespace

extern const qv_fn_desc master_kind_steps_fns[] = {
    {"master_side_vector", 0x01CA2C, 0x01CA7A, 24, master_side_vector, master_side_vector_cases,
     std::size(master_side_vector_cases)},
    {"master_kind_wander", 0x01D59A, 0x01D5E2, 20, master_kind_wander, master_kind_wander_cases,
     std::size(master_kind_wander_cases)},
};
extern const uint32_t master_kind_steps_fns_n = std::size(master_kind_steps_fns);
