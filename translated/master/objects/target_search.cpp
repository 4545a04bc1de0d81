// Scans over the stage's records (0x904000, from the offset word 0x900A10,
// word 0x900A00 + 1 records 0x100 apart).
//
// master_pair_proximity: each record's two published shots (x, z, angle at
// +24/+26/+28 and +48/+50/+52; x 0 = none) against the own vehicle: closer
// than 512 units (squared distance below 0x40000) and with the own vehicle
// not within -0x3000 to +0x2FFF of the shot's angle, master_sound_flag_60
// raises its flag, while the countdown 0x1009A6 is 0; the countdown drops
// by one at the end of every call.
// master_kindN_find_target (one body, seven copies): the last other active
// record (+20 AND 6) of the side 0x900222 leaves its offset, squared distance
// and bearing seen from the record D4.w in the kind's block (+0, +2, +6);
// with none, +0 = 0xFFFF and the rest is left alone.
#include <iterator>

#include "cpu68k/qv_kit.h"

namespace {

constexpr uint32_t atan2_ = 0x02A0B4, sound_flag_60 = 0x00A758;
constexpr uint32_t first_offset = 0x900A10, record_count = 0x900A00, side_word = 0x900222;
constexpr uint32_t countdown = 0x1009A6, own_x = 0x100100, own_z = 0x100102;

// One shot (x at OFF, z at OFF + 2, angle at OFF + 4 of the record A2 + D4.w)
// from B; NEXT is where the next shot or the record step begins.
#define PROXIMITY_SHOT(B, P, OFF, NEXT, NEXTL)                                                                                 \
    QV_AT(B) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), OFF, D(4), true))));   /*~ move.w OFF(a2,d4.w),d0 */ \
    QV_ATL(B + 0x04, P##_04) QV_BCCL(qv_cond(c, QV_CC_EQ), B + 0x04, NEXT, NEXTL);                       /*~ beq.s NEXT */          \
    QV_ATL(B + 0x06, P##_06) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), OFF + 2, D(4), true)))); /*~ move.w OFF+2(a2,d4.w),d1 */ \
    QV_ATL(B + 0x0A, P##_0A) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, own_x), DW(0)));          /*~ sub.w $100100,d0 */    \
    QV_ATL(B + 0x10, P##_10) SET_DW(1, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, own_z), DW(1)));          /*~ sub.w $100102,d1 */    \
    QV_ATL(B + 0x16, P##_16) SET_DW(2, qv_move<uint16_t>(c, DW(0)));                                     /*~ move.w d0,d2 */        \
    QV_ATL(B + 0x18, P##_18) SET_DW(3, qv_move<uint16_t>(c, DW(1)));                                     /*~ move.w d1,d3 */        \
    QV_ATL(B + 0x1A, P##_1A) QV_JSR(B + 0x1A, B + 0x20, atan2_);                                         /*~ jsr $2A0B4 */          \
    QV_ATL(B + 0x20, P##_20) SET_DW(0, qv_add<uint16_t>(c, 0x8000, DW(0)));                              /*~ addi.w #$8000,d0 */    \
    QV_ATL(B + 0x24, P##_24) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), OFF + 4, D(4), true)), DW(0))); /*~ sub.w OFF+4(a2,d4.w),d0 */ \
    QV_ATL(B + 0x28, P##_28) SET_DW(1, qv_move<uint16_t>(c, DW(0)));                                     /*~ move.w d0,d1 */        \
    QV_ATL(B + 0x2A, P##_2A) SET_D(2, qv_muls(c, DW(2), DW(2)));                                         /*~ muls d2,d2 */          \
    QV_ATL(B + 0x2C, P##_2C) SET_D(3, qv_muls(c, DW(3), DW(3)));                                         /*~ muls d3,d3 */          \
    QV_ATL(B + 0x2E, P##_2E) SET_D(2, qv_add<uint32_t>(c, D(3), D(2)));                                  /*~ add.l d3,d2 */         \
    QV_ATL(B + 0x30, P##_30) qv_tst_at<uint16_t>(rt, countdown);                                         /*~ tst.w $1009A6 */       \
    QV_ATL(B + 0x36, P##_36) QV_BCCL(qv_cond(c, QV_CC_NE), B + 0x36, NEXT, NEXTL);                       /*~ bne.s NEXT */          \
    QV_ATL(B + 0x38, P##_38) qv_cmp<uint32_t>(c, 0x40000u, D(2));                                        /*~ cmpi.l #$40000,d2 */   \
    QV_ATL(B + 0x3E, P##_3E) QV_BCCL(qv_cond(c, QV_CC_CC), B + 0x3E, NEXT, NEXTL);                       /*~ bcc.s NEXT */          \
    QV_ATL(B + 0x40, P##_40) SET_DW(1, qv_add<uint16_t>(c, 0x3000, DW(1)));                              /*~ addi.w #$3000,d1 */    \
    QV_ATL(B + 0x44, P##_44) qv_cmp<uint16_t>(c, 0x6000, DW(1));                                         /*~ cmpi.w #$6000,d1 */    \
    QV_ATL(B + 0x48, P##_48) QV_BCCL(qv_cond(c, QV_CC_CS), B + 0x48, NEXT, NEXTL);                       /*~ bcs.s NEXT */          \
    QV_ATL(B + 0x4A, P##_4A) QV_JSR(B + 0x4A, B + 0x4E, sound_flag_60);                                  /*~ bsr.w $A758 */

uint32_t master_pair_proximity(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x00A692)
    QV_AT(0x00A692) SET_A(2, 0x904000);                                               /*~ lea $904000,a2 */
    QV_AT(0x00A698) SET_DW(4, qv_load_at<uint16_t>(rt, first_offset));               /*~ move.w $900A10,d4 */
    QV_AT(0x00A69E) SET_DW(7, qv_load_at<uint16_t>(rt, record_count));               /*~ move.w $900A00,d7 */
    // step: the first shot, then the second
    PROXIMITY_SHOT(0x00A6A4, s1, 24, 0x00A6F2, L_0x00A6F2)
    PROXIMITY_SHOT(0x00A6F2, s2, 48, 0x00A740, L_0x00A740)
    // step: the next record; the countdown
    QV_AT(0x00A740) SET_DW(4, qv_add<uint16_t>(c, 0x100, DW(4)));                    /*~ addi.w #$100,d4 */
    QV_AT(0x00A744) QV_DBCC(QV_CC_F, 7, 0x00A744, 0x00A6A4);                          /*~ dbra d7,$A6A4 */
    QV_AT(0x00A748) qv_tst_at<uint16_t>(rt, countdown);                               /*~ tst.w $1009A6 */
    QV_AT(0x00A74E) QV_BCC(qv_cond(c, QV_CC_EQ), 0x00A74E, 0x00A756);                 /*~ beq.s $A756 */
    QV_AT(0x00A750) qv_subi_at<uint16_t>(rt, 1, countdown);                           /*~ subq.w #1,$1009A6 */
    QV_AT(0x00A756) QV_RTS(0x00A756);                                                 // rts
    QV_END(master_pair_proximity)
}
#undef PROXIMITY_SHOT

struct find_target_desc {
    uint32_t entry;
    uint32_t block;   // the kind's block: +0 offset, +2 squared distance, +6 bearing
};
constexpr find_target_desc find_k1{0x0182EE, 0x10CC72};
constexpr find_target_desc find_k2{0x019434, 0x10CC9E};
constexpr find_target_desc find_k3{0x01A35A, 0x10CCCA};
constexpr find_target_desc find_k4{0x01B2AA, 0x10CCF4};
constexpr find_target_desc find_k6{0x01F8D6, 0x10CD86};
constexpr find_target_desc find_k7{0x020B5A, 0x10CDB2};
constexpr find_target_desc find_k8{0x021D28, 0x10CDDC};

template <const find_target_desc& K>
uint32_t master_find_target_body(uint32_t pc) {
    constexpr uint32_t E = K.entry, B = K.block;
    QV_BEGIN(qvm_rt, E)
    QV_ATL(E + 0x00, l00) SET_DW(5, qv_load_at<uint16_t>(rt, first_offset));                       /*~ move.w $900A10,d5 */
    QV_ATL(E + 0x06, l06) SET_DW(7, qv_load_at<uint16_t>(rt, record_count));                       /*~ move.w $900A00,d7 */
    QV_ATL(E + 0x0C, l0c) qv_move_at<uint16_t>(rt, B, 0xFFFF);                                     /*~ move.w #$FFFF,block */
    QV_ATL(E + 0x14, l14) SET_D(6, qv_move<uint32_t>(c, 0x04000000u));                             /*~ move.l #$4000000,d6 */
    // step: skip the record itself, inactive records and the other side
    QV_ATL(E + 0x1A, l1a) qv_cmp<uint16_t>(c, DW(4), DW(5));                                       /*~ cmp.w d4,d5 */
    QV_ATL(E + 0x1C, l1c) QV_BCCL(qv_cond(c, QV_CC_EQ), E + 0x1C, E + 0x6C, l6c);                  /*~ beq.w step */
    QV_ATL(E + 0x20, l20) SET_DW(2, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 20, D(5), true)))); /*~ move.w 20(a2,d5.w),d2 */
    QV_ATL(E + 0x24, l24) SET_DW(2, qv_and<uint16_t>(c, 6, DW(2)));                                /*~ andi.w #6,d2 */
    QV_ATL(E + 0x28, l28) QV_BCCL(qv_cond(c, QV_CC_EQ), E + 0x28, E + 0x6C, l6c);                  /*~ beq.w step */
    QV_ATL(E + 0x2C, l2c) SET_DW(2, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 80, D(5), true)))); /*~ move.w 80(a2,d5.w),d2 */
    QV_ATL(E + 0x30, l30) qv_cmp<uint16_t>(c, qv_rd<uint16_t>(rt, side_word), DW(2));              /*~ cmp.w $900222,d2 */
    QV_ATL(E + 0x36, l36) QV_BCCL(qv_cond(c, QV_CC_NE), E + 0x36, E + 0x6C, l6c);                  /*~ bne.w step */
    // step: the record qualifies: offset, squared distance, bearing
    QV_ATL(E + 0x3A, l3a) qv_wr<uint16_t>(rt, B, qv_move<uint16_t>(c, DW(5)));                     /*~ move.w d5,block */
    QV_ATL(E + 0x40, l40) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 0, D(5), true)))); /*~ move.w 0(a2,d5.w),d0 */
    QV_ATL(E + 0x44, l44) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 0, D(4), true)), DW(0))); /*~ sub.w 0(a2,d4.w),d0 */
    QV_ATL(E + 0x48, l48) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 2, D(5), true)))); /*~ move.w 2(a2,d5.w),d1 */
    QV_ATL(E + 0x4C, l4c) SET_DW(1, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 2, D(4), true)), DW(1))); /*~ sub.w 2(a2,d4.w),d1 */
    QV_ATL(E + 0x50, l50) SET_DW(2, qv_move<uint16_t>(c, DW(0)));                                  /*~ move.w d0,d2 */
    QV_ATL(E + 0x52, l52) SET_D(2, qv_muls(c, DW(2), DW(2)));                                      /*~ muls d2,d2 */
    QV_ATL(E + 0x54, l54) SET_DW(3, qv_move<uint16_t>(c, DW(1)));                                  /*~ move.w d1,d3 */
    QV_ATL(E + 0x56, l56) SET_D(3, qv_muls(c, DW(3), DW(3)));                                      /*~ muls d3,d3 */
    QV_ATL(E + 0x58, l58) SET_D(2, qv_add<uint32_t>(c, D(3), D(2)));                               /*~ add.l d3,d2 */
    QV_ATL(E + 0x5A, l5a) qv_wr<uint32_t>(rt, B + 2, qv_move<uint32_t>(c, D(2)));                  /*~ move.l d2,block+2 */
    QV_ATL(E + 0x60, l60) QV_JSR(E + 0x60, E + 0x66, atan2_);                                      /*~ jsr $2A0B4 */
    QV_ATL(E + 0x66, l66) qv_wr<uint16_t>(rt, B + 6, qv_move<uint16_t>(c, DW(0)));                 /*~ move.w d0,block+6 */
    // step: the next record
    QV_ATL(E + 0x6C, l6c) SET_DW(5, qv_add<uint16_t>(c, 0x100, DW(5)));                            /*~ addi.w #$100,d5 */
    QV_ATL(E + 0x70, l70) QV_DBCCL(QV_CC_F, 7, E + 0x70, E + 0x1A, l1a);                           /*~ dbra d7,loop */
    QV_ATL(E + 0x74, l74) QV_RTS(E + 0x74);                                                        // rts
    QV_END((master_find_target_body<K>))
}

const uint32_t pair_proximity_cases[] = {
    0x00A692, 0x00A698, 0x00A69E,
    0x00A6A4, 0x00A6A8, 0x00A6AA, 0x00A6AE, 0x00A6B4, 0x00A6BA, 0x00A6BC, 0x00A6BE, 0x00A6C4, 0x00A6C8, 0x00A6CC,
    0x00A6CE, 0x00A6D0, 0x00A6D2, 0x00A6D4, 0x00A6DA, 0x00A6DC, 0x00A6E2, 0x00A6E4, 0x00A6E8, 0x00A6EC, 0x00A6EE,
    0x00A6F2, 0x00A6F6, 0x00A6F8, 0x00A6FC, 0x00A702, 0x00A708, 0x00A70A, 0x00A70C, 0x00A712, 0x00A716, 0x00A71A,
    0x00A71C, 0x00A71E, 0x00A720, 0x00A722, 0x00A728, 0x00A72A, 0x00A730, 0x00A732, 0x00A736, 0x00A73A, 0x00A73C,
    0x00A740, 0x00A744, 0x00A748, 0x00A74E, 0x00A750, 0x00A756};

#define FIND_TARGET_CASES(E)                                                                                  \
    const uint32_t find_target_cases_##E[] = {                                                                \
        E + 0x00, E + 0x06, E + 0x0C, E + 0x14, E + 0x1A, E + 0x1C, E + 0x20, E + 0x24, E + 0x28, E + 0x2C,   \
        E + 0x30, E + 0x36, E + 0x3A, E + 0x40, E + 0x44, E + 0x48, E + 0x4C, E + 0x50, E + 0x52, E + 0x54,   \
        E + 0x56, E + 0x58, E + 0x5A, E + 0x60, E + 0x66, E + 0x6C, E + 0x70, E + 0x74};
FIND_TARGET_CASES(0x0182EE)
FIND_TARGET_CASES(0x019434)
FIND_TARGET_CASES(0x01A35A)
FIND_TARGET_CASES(0x01B2AA)
FIND_TARGET_CASES(0x01F8D6)
FIND_TARGET_CASES(0x020B5A)
FIND_TARGET_CASES(0x021D28)
#undef FIND_TARGET_CASES

}  // namespace

#define FIND_TARGET_FN(N, K, E) \
    {"master_kind" #N "_find_target", E, E + 0x74, 28, master_find_target_body<K>, find_target_cases_##E, std::size(find_target_cases_##E)}
extern const qv_fn_desc master_target_search_fns[] = {
    {"master_pair_proximity", 0x00A692, 0x00A756, 53, master_pair_proximity, pair_proximity_cases, std::size(pair_proximity_cases)},
    FIND_TARGET_FN(1, find_k1, 0x0182EE),
    FIND_TARGET_FN(2, find_k2, 0x019434),
    FIND_TARGET_FN(3, find_k3, 0x01A35A),
    FIND_TARGET_FN(4, find_k4, 0x01B2AA),
    FIND_TARGET_FN(6, find_k6, 0x01F8D6),
    FIND_TARGET_FN(7, find_k7, 0x020B5A),
    FIND_TARGET_FN(8, find_k8, 0x021D28),
};
#undef FIND_TARGET_FN
extern const uint32_t master_target_search_fns_n = std::size(master_target_search_fns);
