// The demo blocks' copies of their support routines: one body per family,
// instantiated at each copy's addresses over a constexpr descriptor. Block D
// and the blocks A, B, C and E each carry their own copy; a copy differs only
// in its addresses, its block's words and the steps it has or lacks.
//
// - demo_record_init: one shared record (offsets 0x1000 to 0x1100, count - 1
//   = 0): flags 7, the side word, +12/+14 cleared, +34 = 0x1000.
// - demo_clear_906000 / demo_clear_906400: the active words of the 16 items;
//   of the bonus and the first four records of the second item list.
// - demo_markers_*: the items from the position list that the arena word
//   0x901D80 picks in the copy's pointer table (right after its rts), every
//   fifth entry of 32; a selector word equal to the copy's value leaves the
//   third item off (the plain copy has no such test).
// - demo_value_*: word +8 of a 16-byte entry of the table at (0x025004) or
//   (0x025514), by the arena word or by the first record's kind, subtracted
//   from a meter word without a limit.
// - demo_mark_record_*: a free one of the two effects at 0x103800 and a free
//   one of the four shared markers at 0x900F00 for the record at D5 (the
//   loading copy takes D5 from 0x900A10 itself).
// - demo_list_103840_add, demo_marker_900e20, demo_marker_900e10: the first
//   free record of their lists (nothing when all are in use); the eight
//   0x104C00 records at the first own shot.
// - demo_hit_effect_common: the hit bits 0 and 1 of the block's button word.
#pragma once
#include <cstdint>

#include "cpu68k/qv_kit.h"

namespace demo_copies {

constexpr uint32_t RECORDS = 0x904000, FIRST_OFFSET = 0x900A10;

// ---- family 1: one record at offset 0x1000: 12 instructions ----
struct base_desc {
    uint32_t base;
};
template <const base_desc& K>
uint32_t demo_record_init(uint32_t pc) {
    constexpr uint32_t B = K.base;
    QV_BEGIN(qvm_rt, B)
    // step: the range: one record at offset 0x1000
    QV_ATL(B + 0x00, l00) qv_move_at<uint16_t>(rt, 0x900A10, 0x1000);                   /*~ move.w #$1000,$900A10 */
    QV_ATL(B + 0x08, l08) qv_move_at<uint16_t>(rt, 0x900A12, 0x1100);                   /*~ move.w #$1100,$900A12 */
    QV_ATL(B + 0x10, l10) qv_move_at<uint16_t>(rt, 0x900A00, 0);                        /*~ move.w #0,$900A00 */
    QV_ATL(B + 0x18, l18) SET_A(2, RECORDS);                                            /*~ lea $904000,a2 */
    QV_ATL(B + 0x1E, l1e) SET_A(3, 0x107880);                                           /*~ lea $107880,a3 */
    QV_ATL(B + 0x24, l24) SET_DW(4, qv_load_at<uint16_t>(rt, FIRST_OFFSET));            /*~ move.w $900A10,d4 */
    // step: its flags, side, two angles and meter
    QV_ATL(B + 0x2A, l2a) qv_move_at<uint16_t>(rt, qv_ea_idx(A(2), 20, D(4), true), 7); /*~ move.w #7,20(a2,d4.w) */
    QV_ATL(B + 0x30, l30) qv_wr<uint16_t>(rt, qv_ea_idx(A(2), 80, D(4), true), qv_load_at<uint16_t>(rt, 0x900222));
                                                                                        /*~ move.w $900222,80(a2,d4.w) */
    QV_ATL(B + 0x38, l38) qv_move_at<uint16_t>(rt, qv_ea_idx(A(2), 12, D(4), true), 0); /*~ move.w #0,12(a2,d4.w) */
    QV_ATL(B + 0x3E, l3e) qv_move_at<uint16_t>(rt, qv_ea_idx(A(2), 14, D(4), true), 0); /*~ move.w #0,14(a2,d4.w) */
    QV_ATL(B + 0x44, l44) qv_move_at<uint16_t>(rt, qv_ea_idx(A(2), 34, D(4), true), 0x1000);
                                                                                        /*~ move.w #$1000,34(a2,d4.w) */
    QV_ATL(B + 0x4A, l4a) QV_RTS(B + 0x4A);                                             // rts
    QV_END((demo_record_init<K>))
}
template <const base_desc& K>
constexpr uint32_t demo_record_init_cases[] = {
    K.base + 0x00, K.base + 0x08, K.base + 0x10, K.base + 0x18, K.base + 0x1E, K.base + 0x24,
    K.base + 0x2A, K.base + 0x30, K.base + 0x38, K.base + 0x3E, K.base + 0x44, K.base + 0x4A};

// ---- families 3 and 2: the active words (+4) of N + 1 records of 16 bytes
// at LIST, from B: 6 instructions ----
#define DEMO_CLEAR_LOOP(B, LIST, N)                                                                              \
    QV_ATL(B + 0x00, c00) SET_A(0, LIST);                                               /*~ lea list,a0 */      \
    QV_ATL(B + 0x06, c06) SET_DW(0, qv_move<uint16_t>(c, 0));                           /*~ move.w #0,d0 */     \
    QV_ATL(B + 0x0A, c0a) SET_DW(7, qv_move<uint16_t>(c, N));                           /*~ move.w #count,d7 */ \
    QV_ATL(B + 0x0E, c0e) qv_move_at<uint16_t>(rt, qv_ea_idx(A(0), 4, D(0), true), 0); /*~ move.w #0,4(a0,d0.w) */ \
    QV_ATL(B + 0x14, c14) SET_DW(0, qv_add<uint16_t>(c, 16, DW(0)));                    /*~ addi.w #16,d0 */    \
    QV_ATL(B + 0x18, c18) QV_DBCCL(QV_CC_F, 7, B + 0x18, B + 0x0E, c0e);                /*~ dbf d7,-10 */       \
    QV_ATL(B + 0x1C, c1c) QV_RTS(B + 0x1C);                                             /* rts */
#define DEMO_CLEAR_LOOP_CASES(B) B + 0x00, B + 0x06, B + 0x0A, B + 0x0E, B + 0x14, B + 0x18, B + 0x1C

// The 16 items: 7 instructions.
template <const base_desc& K>
uint32_t demo_clear_906000(uint32_t pc) {
    constexpr uint32_t B = K.base;
    QV_BEGIN(qvm_rt, B)
    DEMO_CLEAR_LOOP(B, 0x906000, 15)
    QV_END((demo_clear_906000<K>))
}
template <const base_desc& K>
constexpr uint32_t demo_clear_906000_cases[] = {DEMO_CLEAR_LOOP_CASES(K.base)};

// The bonus and four records of the second item list: 8 instructions.
template <const base_desc& K>
uint32_t demo_clear_906400(uint32_t pc) {
    constexpr uint32_t B = K.base;
    QV_BEGIN(qvm_rt, B)
    QV_ATL(B + 0x00, l00) qv_move_at<uint16_t>(rt, 0x906400, 0);                        /*~ move.w #0,$906400 */
    DEMO_CLEAR_LOOP(B + 0x08, 0x906200, 3)
    QV_END((demo_clear_906400<K>))
}
template <const base_desc& K>
constexpr uint32_t demo_clear_906400_cases[] = {K.base, DEMO_CLEAR_LOOP_CASES(K.base + 0x08)};
#undef DEMO_CLEAR_LOOP
#undef DEMO_CLEAR_LOOP_CASES

// ---- family 4: the items from the arena's position list: 19 instructions
// and the rts, or 23 with the selector test ----
#define DEMO_MARKERS_LOOP(B)                                                                                     \
    /* step: the position list of the arena word */                                                             \
    QV_ATL(B + 0x00, l00) SET_A(2, 0x906000);                                           /*~ lea $906000,a2 */   \
    QV_ATL(B + 0x06, l06) SET_A(0, B + 0x64 - (K.has_selector ? 0 : 0x14));             /*~ lea table(pc),a0 */ \
    QV_ATL(B + 0x0A, l0a)                                                               /*~ nop */              \
    QV_ATL(B + 0x0C, l0c) SET_DW(0, qv_load_at<uint16_t>(rt, 0x901D80));                /*~ move.w $901D80,d0 */ \
    QV_ATL(B + 0x12, l12) SET_A(0, qv_table_long(rt, A(0), D(0)));                      /*~ movea.l 0(a0,d0.w),a0 */ \
    QV_ATL(B + 0x16, l16) SET_DW(7, qv_load_at<uint16_t>(rt, 0x103B1E));                /*~ move.w $103B1E,d7 */ \
    QV_ATL(B + 0x1C, l1c) SET_DW(4, qv_move<uint16_t>(c, 0));                           /*~ move.w #0,d4 */     \
    QV_ATL(B + 0x20, l20) SET_DW(2, qv_move<uint16_t>(c, 0));                           /*~ move.w #0,d2 */     \
    /* step: each item from every fifth entry */                                                                \
    QV_ATL(B + 0x24, l24) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 0, D(2), true))));   \
                                                                                        /*~ move.w 0(a0,d2.w),d0 */ \
    QV_ATL(B + 0x28, l28) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 2, D(2), true))));   \
                                                                                        /*~ move.w 2(a0,d2.w),d1 */ \
    QV_ATL(B + 0x2C, l2c) qv_wr<uint16_t>(rt, qv_ea_idx(A(2), 0, D(4), true), qv_move<uint16_t>(c, DW(0)));       \
                                                                                        /*~ move.w d0,0(a2,d4.w) */ \
    QV_ATL(B + 0x30, l30) qv_wr<uint16_t>(rt, qv_ea_idx(A(2), 2, D(4), true), qv_move<uint16_t>(c, DW(1)));       \
                                                                                        /*~ move.w d1,2(a2,d4.w) */ \
    QV_ATL(B + 0x34, l34) qv_move_at<uint16_t>(rt, qv_ea_idx(A(2), 4, D(4), true), 1);  /*~ move.w #1,4(a2,d4.w) */ \
    QV_ATL(B + 0x3A, l3a) qv_wr<uint16_t>(rt, qv_ea_idx(A(2), 8, D(4), true), qv_move<uint16_t>(c, DW(2)));       \
                                                                                        /*~ move.w d2,8(a2,d4.w) */ \
    QV_ATL(B + 0x3E, l3e) SET_DW(4, qv_add<uint16_t>(c, 16, DW(4)));                    /*~ addi.w #16,d4 */    \
    QV_ATL(B + 0x42, l42) SET_DW(2, qv_add<uint16_t>(c, 20, DW(2)));                    /*~ addi.w #20,d2 */    \
    QV_ATL(B + 0x46, l46) SET_DW(2, qv_and<uint16_t>(c, 0x007C, DW(2)));                /*~ andi.w #$007C,d2 */ \
    QV_ATL(B + 0x4A, l4a) QV_DBCCL(QV_CC_F, 7, B + 0x4A, B + 0x24, l24);                /*~ dbf d7,-38 */

struct markers_desc {
    uint32_t base;
    bool has_selector;
    uint32_t selector;   // the block's selector word (with has_selector)
    uint16_t value;      // the value that leaves the third item off
};
template <const markers_desc& K>
uint32_t demo_markers_sel(uint32_t pc) {
    static_assert(K.has_selector);
    constexpr uint32_t B = K.base;
    QV_BEGIN(qvm_rt, B)
    DEMO_MARKERS_LOOP(B)
    // step: the selector value leaves the third item off
    QV_ATL(B + 0x4E, l4e) qv_cmpi_at<uint16_t>(rt, K.value, K.selector);                /*~ cmpi.w #value,<selector>.l */
    QV_ATL(B + 0x56, l56) QV_BCCL(qv_cond(c, QV_CC_NE), B + 0x56, B + 0x62, l62);      /*~ bne.s +12 */
    QV_ATL(B + 0x58, l58) SET_DW(4, qv_move<uint16_t>(c, 0x20));                        /*~ move.w #$20,d4 */
    QV_ATL(B + 0x5C, l5c) qv_move_at<uint16_t>(rt, qv_ea_idx(A(2), 4, D(4), true), 0); /*~ move.w #0,4(a2,d4.w) */
    QV_ATL(B + 0x62, l62) QV_RTS(B + 0x62);                                             // rts
    QV_END((demo_markers_sel<K>))
}
template <const markers_desc& K>
uint32_t demo_markers_plain(uint32_t pc) {
    static_assert(!K.has_selector);
    constexpr uint32_t B = K.base;
    QV_BEGIN(qvm_rt, B)
    DEMO_MARKERS_LOOP(B)
    QV_ATL(B + 0x4E, l4e) QV_RTS(B + 0x4E);                                             // rts
    QV_END((demo_markers_plain<K>))
}
#undef DEMO_MARKERS_LOOP
#define DEMO_MARKERS_LOOP_CASES(B)                                                                                  \
    B + 0x00, B + 0x06, B + 0x0A, B + 0x0C, B + 0x12, B + 0x16, B + 0x1C, B + 0x20, B + 0x24, B + 0x28, B + 0x2C, \
        B + 0x30, B + 0x34, B + 0x3A, B + 0x3E, B + 0x42, B + 0x46, B + 0x4A
template <const markers_desc& K>
constexpr uint32_t demo_markers_sel_cases[] = {DEMO_MARKERS_LOOP_CASES(K.base), K.base + 0x4E, K.base + 0x56,
                                               K.base + 0x58, K.base + 0x5C, K.base + 0x62};
template <const markers_desc& K>
constexpr uint32_t demo_markers_plain_cases[] = {DEMO_MARKERS_LOOP_CASES(K.base), K.base + 0x4E};
#undef DEMO_MARKERS_LOOP_CASES

// ---- the damage values: word +8 of entry n of table T1 (the long at
// 0x025004) or T2 (0x025514) subtracted from a meter word; n is the arena
// word 0x900210 (value1, value2: meter 0x901D02) or the first record's kind
// +38 (value3, value4: meter 0x901D04). T2's copies reach the word through
// A0 += 16 n, D0 = 8. ----
// The table's pointer: 3 instructions from B.
#define DEMO_VALUE_TABLE(B, PTR)                                                                                   \
    QV_ATL(B + 0x00, v00) SET_A(0, PTR);                                                /*~ lea $025004/$025514,a0 */ \
    QV_ATL(B + 0x06, v06) SET_DW(0, qv_move<uint16_t>(c, 0));                           /*~ move.w #0,d0 */         \
    QV_ATL(B + 0x0A, v0a) SET_A(0, qv_table_long(rt, A(0), D(0)));                      /*~ movea.l 0(a0,d0.w),a0 */
// n into D1: the arena word (1 instruction) or the first record's kind (3).
#define DEMO_VALUE_BY_ARENA(B) \
    QV_ATL(B + 0x00, n00) SET_DW(1, qv_load_at<uint16_t>(rt, 0x900210));                /*~ move.w $900210,d1 */
#define DEMO_VALUE_BY_KIND(B)                                                                                      \
    /* step: the kind of the first record */                                                                       \
    QV_ATL(B + 0x00, n00) SET_A(2, RECORDS);                                            /*~ lea $904000,a2 */       \
    QV_ATL(B + 0x06, n06) SET_DW(4, qv_load_at<uint16_t>(rt, FIRST_OFFSET));            /*~ move.w $900A10,d4 */    \
    QV_ATL(B + 0x0C, n0c) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 38, D(4), true))));    \
                                                                                        /*~ move.w 38(a2,d4.w),d1 */
// The entry's word +8 subtracted from the meter: T1's way (5 instructions)
// and T2's (5, after its move.w #8,d0).
#define DEMO_VALUE_T1_TAIL(B, METER)                                                                               \
    QV_ATL(B + 0x00, t00) SET_DW(1, qv_lsl<uint16_t>(c, DW(1), 4));                     /*~ lsl.w #4,d1 */          \
    QV_ATL(B + 0x02, t02) SET_DW(1, qv_add<uint16_t>(c, 8, DW(1)));                     /*~ addq.w #8,d1 */         \
    QV_ATL(B + 0x04, t04) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 0, D(1), true))));     \
                                                                                        /*~ move.w 0(a0,d1.w),d0 */ \
    QV_ATL(B + 0x08, t08) qv_wr<uint16_t>(rt, METER, qv_sub<uint16_t>(c, DW(0), qv_rd<uint16_t>(rt, METER)));      \
                                                                                        /*~ sub.w d0,<meter>.l */   \
    QV_ATL(B + 0x0E, t0e) QV_RTS(B + 0x0E);                                             /* rts */
#define DEMO_VALUE_T2_TAIL(B, METER)                                                                               \
    QV_ATL(B + 0x00, t00) SET_DW(1, qv_lsl<uint16_t>(c, DW(1), 4));                     /*~ lsl.w #4,d1 */          \
    QV_ATL(B + 0x02, t02) SET_A(0, A(0) + qv_sx16(DW(1)));                              /*~ adda.w d1,a0 */         \
    QV_ATL(B + 0x04, t04) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 0, D(0), true))));     \
                                                                                        /*~ move.w 0(a0,d0.w),d0 */ \
    QV_ATL(B + 0x08, t08) qv_wr<uint16_t>(rt, METER, qv_sub<uint16_t>(c, DW(0), qv_rd<uint16_t>(rt, METER)));      \
                                                                                        /*~ sub.w d0,<meter>.l */   \
    QV_ATL(B + 0x0E, t0e) QV_RTS(B + 0x0E);                                             /* rts */
#define DEMO_VALUE_EIGHT(B) \
    QV_ATL(B + 0x00, e00) SET_DW(0, qv_move<uint16_t>(c, 8));                           /*~ move.w #8,d0 */
#define DEMO_VALUE_TABLE_CASES(B) B + 0x00, B + 0x06, B + 0x0A
#define DEMO_VALUE_KIND_CASES(B) B + 0x00, B + 0x06, B + 0x0C
#define DEMO_VALUE_TAIL_CASES(B) B + 0x00, B + 0x02, B + 0x04, B + 0x08, B + 0x0E

// value1: T1 by the arena word: 9 instructions.
template <const base_desc& K>
uint32_t demo_value1(uint32_t pc) {
    constexpr uint32_t B = K.base;
    QV_BEGIN(qvm_rt, B)
    DEMO_VALUE_TABLE(B, 0x025004)
    DEMO_VALUE_BY_ARENA(B + 0x0E)
    DEMO_VALUE_T1_TAIL(B + 0x14, 0x901D02)
    QV_END((demo_value1<K>))
}
template <const base_desc& K>
constexpr uint32_t demo_value1_cases[] = {DEMO_VALUE_TABLE_CASES(K.base), K.base + 0x0E,
                                          DEMO_VALUE_TAIL_CASES(K.base + 0x14)};

// value2: T2 by the arena word: 10 instructions.
template <const base_desc& K>
uint32_t demo_value2(uint32_t pc) {
    constexpr uint32_t B = K.base;
    QV_BEGIN(qvm_rt, B)
    DEMO_VALUE_TABLE(B, 0x025514)
    DEMO_VALUE_EIGHT(B + 0x0E)
    DEMO_VALUE_BY_ARENA(B + 0x12)
    DEMO_VALUE_T2_TAIL(B + 0x18, 0x901D02)
    QV_END((demo_value2<K>))
}
template <const base_desc& K>
constexpr uint32_t demo_value2_cases[] = {DEMO_VALUE_TABLE_CASES(K.base), K.base + 0x0E, K.base + 0x12,
                                          DEMO_VALUE_TAIL_CASES(K.base + 0x18)};

// value3: T1 by the first record's kind: 11 instructions.
template <const base_desc& K>
uint32_t demo_value3(uint32_t pc) {
    constexpr uint32_t B = K.base;
    QV_BEGIN(qvm_rt, B)
    DEMO_VALUE_TABLE(B, 0x025004)
    DEMO_VALUE_BY_KIND(B + 0x0E)
    DEMO_VALUE_T1_TAIL(B + 0x1E, 0x901D04)
    QV_END((demo_value3<K>))
}
template <const base_desc& K>
constexpr uint32_t demo_value3_cases[] = {DEMO_VALUE_TABLE_CASES(K.base), DEMO_VALUE_KIND_CASES(K.base + 0x0E),
                                          DEMO_VALUE_TAIL_CASES(K.base + 0x1E)};

// value4: T2 by the first record's kind: 12 instructions.
template <const base_desc& K>
uint32_t demo_value4(uint32_t pc) {
    constexpr uint32_t B = K.base;
    QV_BEGIN(qvm_rt, B)
    DEMO_VALUE_TABLE(B, 0x025514)
    DEMO_VALUE_EIGHT(B + 0x0E)
    DEMO_VALUE_BY_KIND(B + 0x12)
    DEMO_VALUE_T2_TAIL(B + 0x22, 0x901D04)
    QV_END((demo_value4<K>))
}
template <const base_desc& K>
constexpr uint32_t demo_value4_cases[] = {DEMO_VALUE_TABLE_CASES(K.base), K.base + 0x0E,
                                          DEMO_VALUE_KIND_CASES(K.base + 0x12), DEMO_VALUE_TAIL_CASES(K.base + 0x22)};
#undef DEMO_VALUE_TABLE
#undef DEMO_VALUE_BY_ARENA
#undef DEMO_VALUE_BY_KIND
#undef DEMO_VALUE_T1_TAIL
#undef DEMO_VALUE_T2_TAIL
#undef DEMO_VALUE_EIGHT
#undef DEMO_VALUE_TABLE_CASES
#undef DEMO_VALUE_KIND_CASES
#undef DEMO_VALUE_TAIL_CASES

// ---- mark record: the effect at 0x103800 and the shared marker list; B is
// the address of the lea $103800 (after the D5 load where a copy has it) ----
#define DEMO_MARK_REST(B)                                                                                                \
    QV_ATL(B + 0x00, m00) SET_A(5, 0x103800);                                           /*~ lea $103800,a5 */           \
    QV_ATL(B + 0x06, m06) SET_D(0, qv_moveq(c, 0));                                     /*~ moveq #0,d0 */              \
    QV_ATL(B + 0x08, m08) qv_tst<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(5), 6, D(0), true)));                    \
                                                                                        /*~ tst.w 6(a5,d0.w) */         \
    QV_ATL(B + 0x0C, m0c) QV_BCCL(qv_cond(c, QV_CC_EQ), B + 0x0C, B + 0x1C, m1c);       /*~ beq.w +16 */                \
    QV_ATL(B + 0x10, m10) SET_DW(0, qv_move<uint16_t>(c, 16));                          /*~ move.w #16,d0 */            \
    QV_ATL(B + 0x14, m14) qv_tst<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(5), 6, D(0), true)));                    \
                                                                                        /*~ tst.w 6(a5,d0.w) */         \
    QV_ATL(B + 0x18, m18) QV_BCCL(qv_cond(c, QV_CC_NE), B + 0x18, B + 0x34, m34);       /*~ bne.w +28 */                \
    /* step: the effect at the record's point */                                                                        \
    QV_ATL(B + 0x1C, m1c) qv_wr<uint16_t>(rt, qv_ea_idx(A(5), 0, D(0), true),                                           \
                                          qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 0, D(5), true)))); \
                                                                                        /*~ move.w 0(a2,d5.w),0(a5,d0.w) */ \
    QV_ATL(B + 0x22, m22) qv_wr<uint16_t>(rt, qv_ea_idx(A(5), 4, D(0), true),                                           \
                                          qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 2, D(5), true)))); \
                                                                                        /*~ move.w 2(a2,d5.w),4(a5,d0.w) */ \
    QV_ATL(B + 0x28, m28) qv_wr<uint16_t>(rt, qv_ea_idx(A(5), 2, D(0), true),                                           \
                                          qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 8, D(5), true)))); \
                                                                                        /*~ move.w 8(a2,d5.w),2(a5,d0.w) */ \
    QV_ATL(B + 0x2E, m2e) qv_move_at<uint16_t>(rt, qv_ea_idx(A(5), 6, D(0), true), 150); /*~ move.w #150,6(a5,d0.w) */  \
    /* step: the first free one of the four shared 0x900F00 markers */                                                  \
    QV_ATL(B + 0x34, m34) SET_A(5, 0x900F00);                                           /*~ lea $900F00,a5 */           \
    QV_ATL(B + 0x3A, m3a) SET_DW(0, qv_move<uint16_t>(c, 0));                           /*~ move.w #0,d0 */             \
    QV_ATL(B + 0x3E, m3e) qv_tst<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(5), 2, D(0), true)));                    \
                                                                                        /*~ tst.w 2(a5,d0.w) */         \
    QV_ATL(B + 0x42, m42) QV_BCCL(qv_cond(c, QV_CC_EQ), B + 0x42, B + 0x52, m52);       /*~ beq.w +16 */                \
    QV_ATL(B + 0x46, m46) SET_DW(0, qv_add<uint16_t>(c, 8, DW(0)));                     /*~ addq.w #8,d0 */             \
    QV_ATL(B + 0x48, m48) qv_cmp<uint16_t>(c, 32, DW(0));                               /*~ cmpi.w #32,d0 */            \
    QV_ATL(B + 0x4C, m4c) QV_BCCL(qv_cond(c, QV_CC_NE), B + 0x4C, B + 0x3E, m3e);       /*~ bne.w -14 */                \
    QV_ATL(B + 0x50, m50) QV_RTS(B + 0x50);                                             /* rts */                     \
    QV_ATL(B + 0x52, m52) qv_wr<uint16_t>(rt, qv_ea_idx(A(5), 0, D(0), true), qv_move<uint16_t>(c, DW(5)));             \
                                                                                        /*~ move.w d5,0(a5,d0.w) */     \
    QV_ATL(B + 0x56, m56) qv_move_at<uint16_t>(rt, qv_ea_idx(A(5), 2, D(0), true), 46); /*~ move.w #46,2(a5,d0.w) */    \
    QV_ATL(B + 0x5C, m5c) QV_RTS(B + 0x5C);                                             /* rts */
#define DEMO_MARK_REST_CASES(B)                                                                                   \
    B + 0x00, B + 0x06, B + 0x08, B + 0x0C, B + 0x10, B + 0x14, B + 0x18, B + 0x1C, B + 0x22, B + 0x28, B + 0x2E, \
        B + 0x34, B + 0x3A, B + 0x3E, B + 0x42, B + 0x46, B + 0x48, B + 0x4C, B + 0x50, B + 0x52, B + 0x56, B + 0x5C

// The caller's D5: 23 instructions.
template <const base_desc& K>
uint32_t demo_mark_record_d5(uint32_t pc) {
    constexpr uint32_t B = K.base;
    QV_BEGIN(qvm_rt, B)
    // step: a free one of the two 0x103800 effects
    QV_ATL(B + 0x00, l00) SET_A(2, RECORDS);                                            /*~ lea $904000,a2 */
    DEMO_MARK_REST(B + 0x06)
    QV_END((demo_mark_record_d5<K>))
}
template <const base_desc& K>
constexpr uint32_t demo_mark_record_d5_cases[] = {K.base, DEMO_MARK_REST_CASES(K.base + 0x06)};

// D5 loaded from 0x900A10: 24 instructions.
template <const base_desc& K>
uint32_t demo_mark_record_first(uint32_t pc) {
    constexpr uint32_t B = K.base;
    QV_BEGIN(qvm_rt, B)
    // step: the first record, a free one of the two 0x103800 effects
    QV_ATL(B + 0x00, l00) SET_A(2, RECORDS);                                            /*~ lea $904000,a2 */
    QV_ATL(B + 0x06, l06) SET_DW(5, qv_load_at<uint16_t>(rt, FIRST_OFFSET));            /*~ move.w $900A10,d5 */
    DEMO_MARK_REST(B + 0x0C)
    QV_END((demo_mark_record_first<K>))
}
template <const base_desc& K>
constexpr uint32_t demo_mark_record_first_cases[] = {K.base, K.base + 0x06, DEMO_MARK_REST_CASES(K.base + 0x0C)};
#undef DEMO_MARK_REST
#undef DEMO_MARK_REST_CASES

// ---- the first free of the eight 0x103840 effects: 15 instructions ----
template <const base_desc& K>
uint32_t demo_list_103840_add(uint32_t pc) {
    constexpr uint32_t B = K.base;
    QV_BEGIN(qvm_rt, B)
    QV_ATL(B + 0x00, l00) SET_A(2, RECORDS);                                            /*~ lea $904000,a2 */
    QV_ATL(B + 0x06, l06) SET_DW(4, qv_load_at<uint16_t>(rt, FIRST_OFFSET));            /*~ move.w $900A10,d4 */
    QV_ATL(B + 0x0C, l0c) SET_A(1, 0x103840);                                           /*~ lea $103840,a1 */
    QV_ATL(B + 0x12, l12) SET_D(0, qv_move<uint32_t>(c, 0));                            /*~ move.l #0,d0 */
    QV_ATL(B + 0x18, l18) SET_DW(3, qv_move<uint16_t>(c, 7));                           /*~ move.w #7,d3 */
    // step: the first of the eight records whose timer is 0
    QV_ATL(B + 0x1C, l1c) qv_tst<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(1), 6, D(0), true)));
                                                                                        /*~ tst.w 6(a1,d0.w) */
    QV_ATL(B + 0x20, l20) QV_BCCL(qv_cond(c, QV_CC_EQ), B + 0x20, B + 0x2C, l2c);      /*~ beq.s +12 */
    QV_ATL(B + 0x22, l22) SET_DW(0, qv_add<uint16_t>(c, 16, DW(0)));                    /*~ addi.w #16,d0 */
    QV_ATL(B + 0x26, l26) QV_DBCCL(QV_CC_F, 3, B + 0x26, B + 0x1C, l1c);                /*~ dbf d3,-10 */
    QV_ATL(B + 0x2A, l2a) QV_RTS(B + 0x2A);                                             // rts
    QV_ATL(B + 0x2C, l2c) qv_wr<uint16_t>(rt, qv_ea_idx(A(1), 0, D(0), true),
                                          qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 0, D(4), true))));
                                                                                        /*~ move.w 0(a2,d4.w),0(a1,d0.w) */
    QV_ATL(B + 0x32, l32) qv_wr<uint16_t>(rt, qv_ea_idx(A(1), 4, D(0), true),
                                          qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 2, D(4), true))));
                                                                                        /*~ move.w 2(a2,d4.w),4(a1,d0.w) */
    QV_ATL(B + 0x38, l38) qv_wr<uint16_t>(rt, qv_ea_idx(A(1), 2, D(0), true),
                                          qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 8, D(4), true))));
                                                                                        /*~ move.w 8(a2,d4.w),2(a1,d0.w) */
    QV_ATL(B + 0x3E, l3e) qv_move_at<uint16_t>(rt, qv_ea_idx(A(1), 6, D(0), true), 75); /*~ move.w #75,6(a1,d0.w) */
    QV_ATL(B + 0x44, l44) QV_RTS(B + 0x44);                                             // rts
    QV_END((demo_list_103840_add<K>))
}
template <const base_desc& K>
constexpr uint32_t demo_list_103840_add_cases[] = {
    K.base + 0x00, K.base + 0x06, K.base + 0x0C, K.base + 0x12, K.base + 0x18, K.base + 0x1C, K.base + 0x20, K.base + 0x22,
    K.base + 0x26, K.base + 0x2A, K.base + 0x2C, K.base + 0x32, K.base + 0x38, K.base + 0x3E, K.base + 0x44};

// ---- second marker: an effect at the point +24/+26/+32 of the record at
// D4 and its publication at 0x900E20: 21 instructions ----
struct field_desc {
    uint32_t base;
    uint32_t field;   // the block's field word
};
template <const field_desc& K>
uint32_t demo_marker_900e20(uint32_t pc) {
    constexpr uint32_t B = K.base;
    QV_BEGIN(qvm_rt, B)
    // step: a free one of the two effect records
    QV_ATL(B + 0x00, l00) SET_A(2, RECORDS);                                            /*~ lea $904000,a2 */
    QV_ATL(B + 0x06, l06) SET_A(5, 0x103940);                                           /*~ lea $103940,a5 */
    QV_ATL(B + 0x0C, l0c) SET_D(3, qv_move<uint32_t>(c, 0));                            /*~ move.l #0,d3 */
    QV_ATL(B + 0x12, l12) qv_tst<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(5), 6, D(3), true)));
                                                                                        /*~ tst.w 6(a5,d3.w) */
    QV_ATL(B + 0x16, l16) QV_BCCL(qv_cond(c, QV_CC_EQ), B + 0x16, B + 0x22, l22);      /*~ beq.s +12 */
    QV_ATL(B + 0x18, l18) SET_DW(3, qv_move<uint16_t>(c, 16));                          /*~ move.w #16,d3 */
    QV_ATL(B + 0x1C, l1c) qv_tst<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(5), 6, D(3), true)));
                                                                                        /*~ tst.w 6(a5,d3.w) */
    QV_ATL(B + 0x20, l20) QV_BCCL(qv_cond(c, QV_CC_NE), B + 0x20, B + 0x6A, l6a);      /*~ bne.s +74 */
    // step: the record's point, timer 75 and the field word
    QV_ATL(B + 0x22, l22) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 24, D(4), true))));
                                                                                        /*~ move.w 24(a2,d4.w),d1 */
    QV_ATL(B + 0x26, l26) SET_DW(2, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 26, D(4), true))));
                                                                                        /*~ move.w 26(a2,d4.w),d2 */
    QV_ATL(B + 0x2A, l2a) qv_wr<uint16_t>(rt, qv_ea_idx(A(5), 0, D(3), true), qv_move<uint16_t>(c, DW(1)));
                                                                                        /*~ move.w d1,0(a5,d3.w) */
    QV_ATL(B + 0x2E, l2e) qv_wr<uint16_t>(rt, qv_ea_idx(A(5), 4, D(3), true), qv_move<uint16_t>(c, DW(2)));
                                                                                        /*~ move.w d2,4(a5,d3.w) */
    QV_ATL(B + 0x32, l32) qv_wr<uint16_t>(rt, qv_ea_idx(A(5), 2, D(3), true),
                                          qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 32, D(4), true))));
                                                                                        /*~ move.w 32(a2,d4.w),2(a5,d3.w) */
    QV_ATL(B + 0x38, l38) qv_move_at<uint16_t>(rt, qv_ea_idx(A(5), 6, D(3), true), 75); /*~ move.w #75,6(a5,d3.w) */
    QV_ATL(B + 0x3E, l3e) qv_wr<uint16_t>(rt, qv_ea_idx(A(5), 8, D(3), true), qv_load_at<uint16_t>(rt, K.field));
                                                                                        /*~ move.w <field>.l,8(a5,d3.w) */
    // step: the second marker for the slave
    QV_ATL(B + 0x46, l46) qv_wr<uint16_t>(rt, 0x900E20, qv_move<uint16_t>(c, DW(1)));   /*~ move.w d1,$900E20 */
    QV_ATL(B + 0x4C, l4c) qv_wr<uint16_t>(rt, 0x900E24, qv_move<uint16_t>(c, DW(2)));   /*~ move.w d2,$900E24 */
    QV_ATL(B + 0x52, l52) qv_wr<uint16_t>(rt, 0x900E22,
                                          qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 32, D(4), true))));
                                                                                        /*~ move.w 32(a2,d4.w),$900E22 */
    QV_ATL(B + 0x5A, l5a) qv_move_at<uint16_t>(rt, 0x900E28, 0);                        /*~ move.w #0,$900E28 */
    QV_ATL(B + 0x62, l62) qv_move_at<uint16_t>(rt, 0x900E26, 32);                       /*~ move.w #32,$900E26 */
    QV_ATL(B + 0x6A, l6a) QV_RTS(B + 0x6A);                                             // rts
    QV_END((demo_marker_900e20<K>))
}
template <const field_desc& K>
constexpr uint32_t demo_marker_900e20_cases[] = {
    K.base + 0x00, K.base + 0x06, K.base + 0x0C, K.base + 0x12, K.base + 0x16, K.base + 0x18, K.base + 0x1C,
    K.base + 0x20, K.base + 0x22, K.base + 0x26, K.base + 0x2A, K.base + 0x2E, K.base + 0x32, K.base + 0x38,
    K.base + 0x3E, K.base + 0x46, K.base + 0x4C, K.base + 0x52, K.base + 0x5A, K.base + 0x62, K.base + 0x6A};

// ---- first marker: the eight 0x104C00 records at the first own shot and its
// publication at 0x900E10; the countdown table follows the rts: 20 ----
template <const base_desc& K>
uint32_t demo_marker_900e10(uint32_t pc) {
    constexpr uint32_t B = K.base;
    QV_BEGIN(qvm_rt, B)
    QV_ATL(B + 0x00, l00) SET_A(4, 0x103A00);                                           /*~ lea $103A00,a4 */
    QV_ATL(B + 0x06, l06) SET_A(5, 0x104C00);                                           /*~ lea $104C00,a5 */
    QV_ATL(B + 0x0C, l0c) SET_D(0, qv_moveq(c, 0));                                     /*~ moveq #0,d0 */
    QV_ATL(B + 0x0E, l0e) SET_DW(1, qv_move<uint16_t>(c, 7));                           /*~ move.w #7,d1 */
    // step: the eight records at the first own shot, countdown 256
    QV_ATL(B + 0x12, l12) qv_wr<uint16_t>(rt, qv_ea_idx(A(5), 2, D(0), true), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(4))));
                                                                                        /*~ move.w (a4),2(a5,d0.w) */
    QV_ATL(B + 0x16, l16) qv_wr<uint16_t>(rt, qv_ea_idx(A(5), 6, D(0), true),
                                          qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(4) + 2)));
                                                                                        /*~ move.w 2(a4),6(a5,d0.w) */
    QV_ATL(B + 0x1C, l1c) qv_wr<uint16_t>(rt, qv_ea_idx(A(5), 4, D(0), true),
                                          qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(4) + 10)));
                                                                                        /*~ move.w 10(a4),4(a5,d0.w) */
    QV_ATL(B + 0x22, l22) qv_move_at<uint16_t>(rt, qv_ea_idx(A(5), 0, D(0), true), 0x0100);
                                                                                        /*~ move.w #$0100,0(a5,d0.w) */
    QV_ATL(B + 0x28, l28) SET_DW(0, qv_add<uint16_t>(c, 16, DW(0)));                    /*~ addi.w #16,d0 */
    QV_ATL(B + 0x2C, l2c) QV_DBCCL(QV_CC_F, 1, B + 0x2C, B + 0x12, l12);                /*~ dbf d1,-26 */
    // step: the first marker for the slave
    QV_ATL(B + 0x30, l30) qv_wr<uint16_t>(rt, 0x900E10, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(4))));
                                                                                        /*~ move.w (a4),$900E10 */
    QV_ATL(B + 0x36, l36) qv_wr<uint16_t>(rt, 0x900E14, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(4) + 2)));
                                                                                        /*~ move.w 2(a4),$900E14 */
    QV_ATL(B + 0x3E, l3e) qv_wr<uint16_t>(rt, 0x900E12, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(4) + 10)));
                                                                                        /*~ move.w 10(a4),$900E12 */
    QV_ATL(B + 0x46, l46) SET_A(0, B + 0x66);                                           /*~ lea table(pc),a0 */
    QV_ATL(B + 0x4A, l4a)                                                               /*~ nop */
    QV_ATL(B + 0x4C, l4c) qv_move_at<uint16_t>(rt, 0x900E18, 0);                        /*~ move.w #0,$900E18 */
    QV_ATL(B + 0x54, l54) SET_DW(0, qv_load_at<uint16_t>(rt, 0x900E18));                /*~ move.w $900E18,d0 */
    QV_ATL(B + 0x5A, l5a) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                 /*~ add.w d0,d0 */
    QV_ATL(B + 0x5C, l5c) qv_wr<uint16_t>(rt, 0x900E16, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 0, D(0), true))));
                                                                                        /*~ move.w 0(a0,d0.w),$900E16 */
    QV_ATL(B + 0x64, l64) QV_RTS(B + 0x64);                                             // rts
    QV_END((demo_marker_900e10<K>))
}
template <const base_desc& K>
constexpr uint32_t demo_marker_900e10_cases[] = {
    K.base + 0x00, K.base + 0x06, K.base + 0x0C, K.base + 0x0E, K.base + 0x12, K.base + 0x16, K.base + 0x1C,
    K.base + 0x22, K.base + 0x28, K.base + 0x2C, K.base + 0x30, K.base + 0x36, K.base + 0x3E, K.base + 0x46,
    K.base + 0x4A, K.base + 0x4C, K.base + 0x54, K.base + 0x5A, K.base + 0x5C, K.base + 0x64};

// ---- the hit bits of the button word, common form (blocks B, C and D): 18
// instructions; bit 0: value1, the countdowns and a sound flag; bit 1:
// value2, the fixed display-list entry and a sound flag ----
struct hit_desc {
    uint32_t base;
    uint32_t buttons;   // the block's button word
    uint32_t value1, value2;
};
template <const hit_desc& K>
uint32_t demo_hit_effect_common(uint32_t pc) {
    constexpr uint32_t B = K.base;
    QV_BEGIN(qvm_rt, B)
    // step: bit 0: the damage value and the hit countdowns
    QV_ATL(B + 0x00, l00) SET_DW(0, qv_load_at<uint16_t>(rt, K.buttons));               /*~ move.w <buttons>.l,d0 */
    QV_ATL(B + 0x06, l06) SET_DW(0, qv_and<uint16_t>(c, 1, DW(0)));                     /*~ andi.w #1,d0 */
    QV_ATL(B + 0x0A, l0a) QV_BCCL(qv_cond(c, QV_CC_EQ), B + 0x0A, B + 0x4E, l4e);      /*~ beq.w +68 */
    QV_ATL(B + 0x0E, l0e) QV_JSR(B + 0x0E, B + 0x12, K.value1);                         /*~ bsr.w value1 */
    QV_ATL(B + 0x12, l12) qv_move_at<uint16_t>(rt, 0x1009DC, 8);                        /*~ move.w #8,$1009DC */
    QV_ATL(B + 0x1A, l1a) qv_move_at<uint16_t>(rt, 0x1009DE, 120);                      /*~ move.w #120,$1009DE */
    QV_ATL(B + 0x22, l22) qv_move_at<uint16_t>(rt, 0x902700, 30);                       /*~ move.w #30,$902700 */
    QV_ATL(B + 0x2A, l2a) qv_copy_at<uint16_t>(rt, FIRST_OFFSET, 0x901AF0);             /*~ move.w $900A10,$901AF0 */
    QV_ATL(B + 0x36, l36) qv_move_at<uint16_t>(rt, 0x902706, 46);                       /*~ move.w #46,$902706 */
    QV_ATL(B + 0x3E, l3e) qv_move_at<uint16_t>(rt, 0x902708, 46);                       /*~ move.w #46,$902708 */
    QV_ATL(B + 0x46, l46) qv_move_at<uint16_t>(rt, 0x102080, 1);                        /*~ move.w #1,$102080 */
    // step: bit 1: the second damage value, the fixed entry, the sound flag
    QV_ATL(B + 0x4E, l4e) SET_DW(0, qv_load_at<uint16_t>(rt, K.buttons));               /*~ move.w <buttons>.l,d0 */
    QV_ATL(B + 0x54, l54) SET_DW(0, qv_and<uint16_t>(c, 2, DW(0)));                     /*~ andi.w #2,d0 */
    QV_ATL(B + 0x58, l58) QV_BCCL(qv_cond(c, QV_CC_EQ), B + 0x58, B + 0x6C, l6c);      /*~ beq.s +20 */
    QV_ATL(B + 0x5A, l5a) QV_JSR(B + 0x5A, B + 0x5E, K.value2);                         /*~ bsr.w value2 */
    QV_ATL(B + 0x5E, l5e) QV_JSR(B + 0x5E, B + 0x64, 0x025864);                         /*~ jsr $025864 */
    QV_ATL(B + 0x64, l64) qv_move_at<uint16_t>(rt, 0x102018, 1);                        /*~ move.w #1,$102018 */
    QV_ATL(B + 0x6C, l6c) QV_RTS(B + 0x6C);                                             // rts
    QV_END((demo_hit_effect_common<K>))
}
template <const hit_desc& K>
constexpr uint32_t demo_hit_effect_common_cases[] = {
    K.base + 0x00, K.base + 0x06, K.base + 0x0A, K.base + 0x0E, K.base + 0x12, K.base + 0x1A,
    K.base + 0x22, K.base + 0x2A, K.base + 0x36, K.base + 0x3E, K.base + 0x46, K.base + 0x4E,
    K.base + 0x54, K.base + 0x58, K.base + 0x5A, K.base + 0x5E, K.base + 0x64, K.base + 0x6C};

// One descriptor line of a template copy.
#define DEMO_COPY(name, fn, cases, K, last, n) \
    { name, K.base, last, n, fn<K>, cases<K>, std::size(cases<K>) }

}  // namespace demo_copies
