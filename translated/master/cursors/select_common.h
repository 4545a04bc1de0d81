// Routines that the own-vehicle model chains hold in several copies that
// differ only in addresses and constants: the root (clear the sequence index
// of master_view_object_anim, then its calls), the hull output (a model at
// the object offsets with the vehicle's angles, and its companion) and the
// gun piece (a vector (0, 0, z) turned by the view matrix, z and an addition
// to the first angle taken from two ROM tables by master_recoil_count, which
// it counts down).
#pragma once
#include <array>
#include <cstdint>

#include "cpu68k/qv_kit.h"
#include "translated/master/cursors/object_block.h"

namespace select_common {
// The word at An, then An advanced by 2 (the source operand (An)+).
inline uint16_t pop_w(qv_rt& rt, int an) { return cursor_postinc_read<uint16_t>(rt, an); }
// add.w Dn,<abs>: the word at the address plus v, stored back, with the flags.
inline void add_to(qv_rt& rt, uint16_t v, uint32_t a) {
    qv_wr<uint16_t>(rt, a, qv_add<uint16_t>(*rt.cpu, v, qv_rd<uint16_t>(rt, a)));
}
}  // namespace select_common

// A root: its entry and the routines it calls around master_publish_view_rot
// (first before it, then the others after it; last == 0 for a root of three
// calls).
struct select_root_desc {
    uint32_t entry;
    uint32_t first, second, last;
};

// Clear 0x101674, call first, master_publish_view_rot and second.
#define SELECT_ROOT_HEAD(E, K)                                                                               \
    QV_ATL(E + 0, r00) qv_clr_at<uint16_t>(rt, 0x101674); /* clr.w $101674 */                               \
    QV_ATL(E + 6, r06) QV_JSR(E + 6, E + 10, K.first); /* jsr first */                                      \
    QV_ATL(E + 10, r0A) QV_JSR(E + 10, E + 16, PUBLISH_VIEW_ROT); /* jsr master_publish_view_rot */ \
    QV_ATL(E + 16, r10) QV_JSR(E + 16, E + 20, K.second); /* jsr second */

// Four calls (six instructions).
template <const select_root_desc& K>
uint32_t master_select_root4(uint32_t pc) {
    constexpr uint32_t E = K.entry;
    QV_BEGIN(qvm_rt, E)
    SELECT_ROOT_HEAD(E, K)
    QV_ATL(E + 20, r14) QV_JSR(E + 20, E + 24, K.last);                                            // jsr last
    QV_ATL(E + 24, r18) QV_RTS(E + 24);                                                            // rts
    QV_END((master_select_root4<K>))
}
template <const select_root_desc& K>
constexpr std::array<uint32_t, 6> select_root4_cases{K.entry, K.entry + 6, K.entry + 10, K.entry + 16, K.entry + 20,
                                                     K.entry + 24};

// Three calls (five instructions).
template <const select_root_desc& K>
uint32_t master_select_root3(uint32_t pc) {
    constexpr uint32_t E = K.entry;
    QV_BEGIN(qvm_rt, E)
    SELECT_ROOT_HEAD(E, K)
    QV_ATL(E + 20, r14) QV_RTS(E + 20);                                                            // rts
    QV_END((master_select_root3<K>))
}
template <const select_root_desc& K>
constexpr std::array<uint32_t, 5> select_root3_cases{K.entry, K.entry + 6, K.entry + 10, K.entry + 16, K.entry + 20};

#undef SELECT_ROOT_HEAD

// The hull: model at the object offsets with the vehicle's three angles, its
// companion (master_view_object_anim) with 0x101618 = 0x100108. Fourteen
// instructions, 0x78 bytes.
struct select_draw_desc {
    uint32_t entry;
    uint16_t model, companion;
};

template <const select_draw_desc& K>
uint32_t master_select_draw(uint32_t pc) {
    constexpr uint32_t E = K.entry;
    QV_BEGIN(qvm_rt, E)
    QV_ATL(E + 0x00, l00) qv_move_at<uint16_t>(rt, 0x10160C, K.model);                             /*~ move.w #model,$10160C */
    QV_ATL(E + 0x08, l08) qv_copy_at<uint16_t>(rt, 0x101610, 0x101600);                            /*~ move.w $101610,$101600 */
    QV_ATL(E + 0x12, l12) qv_copy_at<uint16_t>(rt, 0x101612, 0x101602);                            /*~ move.w $101612,$101602 */
    QV_ATL(E + 0x1C, l1C) qv_copy_at<uint16_t>(rt, 0x101614, 0x101604);                            /*~ move.w $101614,$101604 */
    QV_ATL(E + 0x26, l26) qv_copy_at<uint16_t>(rt, 0x100108, 0x101606);                            /*~ move.w $100108,$101606 */
    QV_ATL(E + 0x30, l30) qv_copy_at<uint16_t>(rt, 0x100106, 0x101608);                            /*~ move.w $100106,$101608 */
    QV_ATL(E + 0x3A, l3A) qv_copy_at<uint16_t>(rt, 0x10010A, 0x10160A);                            /*~ move.w $10010A,$10160A */
    QV_ATL(E + 0x44, l44) qv_copy_at<uint16_t>(rt, 0x100108, 0x101618);                            /*~ move.w $100108,$101618 */
    QV_ATL(E + 0x4E, l4E) qv_copy_at<uint16_t>(rt, 0x100106, 0x10161A);                            /*~ move.w $100106,$10161A */
    QV_ATL(E + 0x58, l58) qv_copy_at<uint16_t>(rt, 0x10010A, 0x10161C);                            /*~ move.w $10010A,$10161C */
    QV_ATL(E + 0x62, l62) QV_JSR(E + 0x62, E + 0x68, VIEW_OBJECT);                  // jsr master_view_object
    QV_ATL(E + 0x68, l68) qv_move_at<uint16_t>(rt, 0x10161E, K.companion);                         /*~ move.w #companion,$10161E */
    QV_ATL(E + 0x70, l70) QV_JSR(E + 0x70, E + 0x76, VIEW_OBJECT_ANIM);             // jsr master_view_object_anim
    QV_ATL(E + 0x76, l76) QV_RTS(E + 0x76);                                                        // rts
    QV_END((master_select_draw<K>))
}
template <const select_draw_desc& K>
constexpr std::array<uint32_t, 14> select_draw_cases{
    K.entry + 0x00, K.entry + 0x08, K.entry + 0x12, K.entry + 0x1C, K.entry + 0x26, K.entry + 0x30, K.entry + 0x3A,
    K.entry + 0x44, K.entry + 0x4E, K.entry + 0x58, K.entry + 0x62, K.entry + 0x68, K.entry + 0x70, K.entry + 0x76};

// The gun piece: its entry, the two recoil tables (z of the vector, addition
// to the first angle), its model, and the lift added to y after the offsets
// (0: no instruction for it).
struct select_body_desc {
    uint32_t entry;
    uint32_t table_z, table_angle;
    uint16_t model;
    uint16_t lift;
};

// The gun piece up to the y offset (twenty-four instructions, 0x96 bytes).
#define SELECT_BODY_HEAD(E, K)                                                                               \
    QV_ATL(E + 0x00, l00) qv_move_at<uint16_t>(rt, 0x101634, 0); /*~ move.w #0,$101634 */                    \
    QV_ATL(E + 0x08, l08) qv_copy_at<uint16_t>(rt, 0x100108, 0x101606); /*~ move.w $100108,$101606 */        \
    QV_ATL(E + 0x12, l12) qv_tst_at<uint16_t>(rt, 0x101670); /*~ tst.w $101670 */                            \
    QV_ATL(E + 0x18, l18) QV_BCCL(qv_cond(c, QV_CC_EQ), E + 0x18, E + 0x42, l42); /*~ beq.w */               \
    QV_ATL(E + 0x1C, l1C) SET_DW(0, qv_load_at<uint16_t>(rt, 0x101670)); /*~ move.w $101670,d0 */            \
    QV_ATL(E + 0x22, l22) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0))); /*~ add.w d0,d0 */                   \
    QV_ATL(E + 0x24, l24) SET_A(1, K.table_z); /*~ lea table_z(pc),a1 */                                     \
    QV_ATL(E + 0x28, l28) (void)0; /*~ nop */                                                                \
    QV_ATL(E + 0x2A, l2A) SET_A(2, K.table_angle); /*~ lea table_angle(pc),a2 */                             \
    QV_ATL(E + 0x2E, l2E) (void)0; /*~ nop */                                                                \
    QV_ATL(E + 0x30, l30)                                                                                    \
    qv_wr<uint16_t>(rt, 0x101634, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(1), 0, D(0), true))));  \
    /*~ move.w 0(a1,d0.w),$101634 */                                                                         \
    QV_ATL(E + 0x38, l38) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 0, D(0), true)))); \
    /*~ move.w 0(a2,d0.w),d0 */                                                                              \
    QV_ATL(E + 0x3C, l3C) qv_wr<uint16_t>(rt, 0x101606, qv_add<uint16_t>(c, DW(0), qv_rd<uint16_t>(rt, 0x101606))); \
    /*~ add.w d0,$101606 */                                                                                  \
    QV_ATL(E + 0x42, l42) qv_move_at<uint16_t>(rt, 0x10160C, K.model); /*~ move.w #model,$10160C */          \
    QV_ATL(E + 0x4A, l4A) qv_move_at<uint16_t>(rt, 0x101630, 0); /*~ move.w #0,$101630 */                    \
    QV_ATL(E + 0x52, l52) qv_move_at<uint16_t>(rt, 0x101632, 0); /*~ move.w #0,$101632 */                    \
    QV_ATL(E + 0x5A, l5A) QV_JSR(E + 0x5A, E + 0x60, VIEW_TRANSFORM); /* jsr master_view_transform */ \
    QV_ATL(E + 0x60, l60) qv_copy_at<uint16_t>(rt, 0x101660, 0x101600); /*~ move.w $101660,$101600 */        \
    QV_ATL(E + 0x6A, l6A) qv_copy_at<uint16_t>(rt, 0x101662, 0x101602); /*~ move.w $101662,$101602 */        \
    QV_ATL(E + 0x74, l74) qv_copy_at<uint16_t>(rt, 0x101664, 0x101604); /*~ move.w $101664,$101604 */        \
    QV_ATL(E + 0x7E, l7E) SET_DW(0, qv_load_at<uint16_t>(rt, 0x101610)); /*~ move.w $101610,d0 */            \
    QV_ATL(E + 0x84, l84) qv_wr<uint16_t>(rt, 0x101600, qv_add<uint16_t>(c, DW(0), qv_rd<uint16_t>(rt, 0x101600))); \
    /*~ add.w d0,$101600 */                                                                                  \
    QV_ATL(E + 0x8A, l8A) SET_DW(0, qv_load_at<uint16_t>(rt, 0x101612)); /*~ move.w $101612,d0 */            \
    QV_ATL(E + 0x90, l90) qv_wr<uint16_t>(rt, 0x101602, qv_add<uint16_t>(c, DW(0), qv_rd<uint16_t>(rt, 0x101602))); \
    /*~ add.w d0,$101602 */

// From B = the entry + 0x96 (+ 6 after a lift): z offset, the two angles, the
// output, the count-down (nine instructions).
#define SELECT_BODY_TAIL(B)                                                                                  \
    QV_ATL(B + 0x00, t00) SET_DW(0, qv_load_at<uint16_t>(rt, 0x101614)); /*~ move.w $101614,d0 */            \
    QV_ATL(B + 0x06, t06) qv_wr<uint16_t>(rt, 0x101604, qv_add<uint16_t>(c, DW(0), qv_rd<uint16_t>(rt, 0x101604))); \
    /*~ add.w d0,$101604 */                                                                                  \
    QV_ATL(B + 0x0C, t0C) qv_copy_at<uint16_t>(rt, 0x100106, 0x101608); /*~ move.w $100106,$101608 */        \
    QV_ATL(B + 0x16, t16) qv_copy_at<uint16_t>(rt, 0x10010A, 0x10160A); /*~ move.w $10010A,$10160A */        \
    QV_ATL(B + 0x20, t20) QV_JSR(B + 0x20, B + 0x26, VIEW_OBJECT); /* jsr master_view_object */ \
    QV_ATL(B + 0x26, t26) qv_subi_at<uint16_t>(rt, 1, 0x101670); /*~ subq.w #1,$101670 */                    \
    QV_ATL(B + 0x2C, t2C) QV_BCCL(qv_cond(c, QV_CC_PL), B + 0x2C, B + 0x36, t36); /*~ bpl.s */               \
    QV_ATL(B + 0x2E, t2E) qv_move_at<uint16_t>(rt, 0x101670, 0); /*~ move.w #0,$101670 */                    \
    QV_ATL(B + 0x36, t36) QV_RTS(B + 0x36); /* rts */

// Without a lift: thirty-three instructions.
template <const select_body_desc& K>
uint32_t master_select_body(uint32_t pc) {
    static_assert(K.lift == 0);
    constexpr uint32_t E = K.entry;
    QV_BEGIN(qvm_rt, E)
    SELECT_BODY_HEAD(E, K)
    SELECT_BODY_TAIL(E + 0x96)
    QV_END((master_select_body<K>))
}

// With a lift of y after its offset: thirty-four instructions.
template <const select_body_desc& K>
uint32_t master_select_body_lifted(uint32_t pc) {
    static_assert(K.lift != 0);
    constexpr uint32_t E = K.entry;
    QV_BEGIN(qvm_rt, E)
    SELECT_BODY_HEAD(E, K)
    QV_ATL(E + 0x96, l96) qv_addi_at<uint16_t>(rt, K.lift, 0x101602);                              /*~ addq.w #lift,$101602 */
    SELECT_BODY_TAIL(E + 0x9C)
    QV_END((master_select_body_lifted<K>))
}

#undef SELECT_BODY_HEAD
#undef SELECT_BODY_TAIL

template <const select_body_desc& K>
constexpr auto select_body_cases() {
    constexpr uint32_t E = K.entry;
    constexpr uint32_t B = E + (K.lift ? 0x9C : 0x96);
    std::array<uint32_t, K.lift ? 34 : 33> a{};
    const uint32_t head[] = {0x00, 0x08, 0x12, 0x18, 0x1C, 0x22, 0x24, 0x28, 0x2A, 0x2E, 0x30, 0x38, 0x3C,
                             0x42, 0x4A, 0x52, 0x5A, 0x60, 0x6A, 0x74, 0x7E, 0x84, 0x8A, 0x90};
    const uint32_t tail[] = {0x00, 0x06, 0x0C, 0x16, 0x20, 0x26, 0x2C, 0x2E, 0x36};
    size_t n = 0;
    for (uint32_t o : head) a[n++] = E + o;
    if (K.lift) a[n++] = E + 0x96;
    for (uint32_t o : tail) a[n++] = B + o;
    return a;
}
template <const select_body_desc& K>
inline constexpr auto select_body_case_list = select_body_cases<K>();

// From B: the part's x, y, z (0x101600-0x101604) to the transform's vector;
// unless the mode is 1 the turned vector back; then the object offsets added
// (fifteen instructions, 0x72 bytes).
#define SELECT_PART_TURN(B, P)                                                                               \
    CURSOR_TO_VECTOR(B, P##v)                                                                                \
    QV_ATL(B + 0x1E, P##1E) qv_cmpi_at<uint16_t>(rt, 1, OB_MODE); /*~ cmpi.w #1,$10160E */                   \
    QV_ATL(B + 0x26, P##26) QV_BCCL(qv_cond(c, QV_CC_EQ), B + 0x26, B + 0x4E, P##o0); /*~ beq.w */           \
    QV_ATL(B + 0x2A, P##2A) QV_JSR(B + 0x2A, B + 0x30, VIEW_TRANSFORM); /* jsr master_view_transform */      \
    CURSOR_FROM_ROT(B + 0x30, P##r)                                                                          \
    CURSOR_ADD_OFFSETS(B + 0x4E, P##o)

// From B: in modes 0 and 2 a call of the step interpreter STEPS, in every
// other mode the eight pose words cleared; NEXT labels B + 0x50 (fourteen
// instructions).
#define SELECT_MODE_POSES(B, P, STEPS, NEXT)                                                                 \
    QV_ATL(B + 0x00, P##00) qv_tst_at<uint16_t>(rt, OB_MODE); /*~ tst.w $10160E */                           \
    QV_ATL(B + 0x06, P##06) QV_BCCL(qv_cond(c, QV_CC_EQ), B + 0x06, B + 0x4A, P##4A); /*~ beq.w */           \
    QV_ATL(B + 0x0A, P##0A) qv_cmpi_at<uint16_t>(rt, 2, OB_MODE); /*~ cmpi.w #2,$10160E */                   \
    QV_ATL(B + 0x12, P##12) QV_BCCL(qv_cond(c, QV_CC_EQ), B + 0x12, B + 0x4A, P##4A); /*~ beq.w */           \
    CURSOR_CLEAR_POSES(B + 0x16, P##z)                                                                       \
    QV_ATL(B + 0x46, P##46) QV_GOTOL(B + 0x46, B + 0x50, NEXT); /*~ bra.w */                                 \
    QV_ATL(B + 0x4A, P##4A) QV_JSR(B + 0x4A, B + 0x50, STEPS); /* jsr steps */

// From B: the step interpreter of chains A and D: the handler of 0x100AC4
// (table T1), 0x101650 and 0x101658 from pose table A at 0x100AD0, 0x101652
// and 0x10165A from pose table B at 0x100AD2; the handler of 0x100AC0 (table
// T2), 0x101654/0x10165C and 0x101656/0x10165E from pose table B at 0x100AD4
// and 0x100AD6 (forty instructions, 0xB4 bytes).
#define CURSOR_STEPS_TWO_CODES(B, P, T1, T2)                                                                 \
    CURSOR_STEPS_CALL(B, P##c1_, 0x100AC4, T1)                                                               \
    CURSOR_STEPS_POSE_INDEX(B + 0x1A, P##i1_, 2, 0x100AD0)                                                   \
    CURSOR_STEPS_POSE_INDEX(B + 0x24, P##i2_, 3, 0x100AD2)                                                   \
    QV_ATL(B + 0x2E, P##2E) SET_A(0, 0x03B8C2); /*~ lea $03B8C2,a0 */                                        \
    QV_ATL(B + 0x34, P##34) SET_A(1, 0x03B912); /*~ lea $03B912,a1 */                                        \
    CURSOR_STEPS_POSE_AT(B + 0x3A, P##3A, 0, 2, 0x101658)                                                    \
    CURSOR_STEPS_POSE_AT(B + 0x42, P##42, 0, 2, 0x101650)                                                    \
    CURSOR_STEPS_POSE_AT(B + 0x4A, P##4A, 1, 3, 0x10165A)                                                    \
    CURSOR_STEPS_POSE_AT(B + 0x52, P##52, 1, 3, 0x101652)                                                    \
    CURSOR_STEPS_CALL(B + 0x5A, P##c2_, 0x100AC0, T2)                                                        \
    CURSOR_STEPS_POSE_INDEX(B + 0x74, P##i3_, 2, 0x100AD4)                                                   \
    CURSOR_STEPS_POSE_INDEX(B + 0x7E, P##i4_, 3, 0x100AD6)                                                   \
    QV_ATL(B + 0x88, P##88) SET_A(0, 0x03B912); /*~ lea $03B912,a0 */                                        \
    QV_ATL(B + 0x8E, P##8E) SET_A(1, 0x03B912); /*~ lea $03B912,a1 */                                        \
    CURSOR_STEPS_POSE_AT(B + 0x94, P##94, 0, 2, 0x10165C)                                                    \
    CURSOR_STEPS_POSE_AT(B + 0x9C, P##9C, 0, 2, 0x101654)                                                    \
    CURSOR_STEPS_POSE_AT(B + 0xA4, P##A4, 1, 3, 0x10165E)                                                    \
    CURSOR_STEPS_POSE_AT(B + 0xAC, P##AC, 1, 3, 0x101656)
// A pose word from a table at a computed address: move.w 0(An,Dm.w),<abs>.
#define CURSOR_STEPS_POSE_AT(X, LABEL, AN, DN, TO)                                                           \
    QV_ATL(X, LABEL) qv_wr<uint16_t>(rt, TO, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(AN), 0, D(DN), true)))); \
    /*~ move.w 0(aN,dM.w),TO */

// From B: MODEL at the object offsets with the vehicle's three angles, output
// (eight instructions, 0x4A bytes).
#define SELECT_AT_OFFSETS(B, P, MODEL)                                                                       \
    QV_ATL(B + 0x00, P##00) qv_move_at<uint16_t>(rt, OB_MODEL, MODEL); /*~ move.w #model,$10160C */          \
    QV_ATL(B + 0x08, P##08) qv_copy_at<uint16_t>(rt, OB_OFF_X, OB_X); /*~ move.w $101610,$101600 */          \
    QV_ATL(B + 0x12, P##12) qv_copy_at<uint16_t>(rt, OB_OFF_Y, OB_Y); /*~ move.w $101612,$101602 */          \
    QV_ATL(B + 0x1C, P##1C) qv_copy_at<uint16_t>(rt, OB_OFF_Z, OB_Z); /*~ move.w $101614,$101604 */          \
    QV_ATL(B + 0x26, P##26) qv_copy_at<uint16_t>(rt, VEH_A1, OB_A1); /*~ move.w $100108,$101606 */           \
    QV_ATL(B + 0x30, P##30) qv_copy_at<uint16_t>(rt, VEH_HEADING, OB_A2); /*~ move.w $100106,$101608 */      \
    QV_ATL(B + 0x3A, P##3A) qv_copy_at<uint16_t>(rt, VEH_A3, OB_A3); /*~ move.w $10010A,$10160A */           \
    QV_ATL(B + 0x44, P##44) QV_JSR(B + 0x44, B + 0x4A, VIEW_OBJECT); /* jsr master_view_object */
