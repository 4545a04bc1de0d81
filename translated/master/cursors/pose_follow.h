// The pose followers: a follow value F trails an analog control word T by at
// most 6 per call (it takes T when a step would reach or pass it; every test
// is the sign bit of a 16-bit difference), and the entry clamp(F + 80, 0, 159)
// of a 160-word ROM table goes to one or more pose words. F = -32768 stays
// 0x8000 when negated, doubles to 0 and selects entry 80. K is a
// pose_follow_desc (translated/master/cursors/step_families.h): its entry,
// follow word, axis and table.
#pragma once
#include <array>
#include <cstdint>

#include "cpu68k/qv_kit.h"

// The first thirty-one instructions (0x8E bytes): F steps toward T, D0.w
// becomes the table offset, A0 the table.
#define POSE_FOLLOW_HEAD(E, K)                                                                               \
    QV_ATL(E + 0x00, l00) SET_DW(1, qv_load_at<uint16_t>(rt, K.follow)); /*~ move.w F,d1 */                  \
    QV_ATL(E + 0x06, l06) SET_DW(2, qv_load_at<uint16_t>(rt, K.axis)); /*~ move.w T,d2 */                    \
    QV_ATL(E + 0x0C, l0C) qv_cmp<uint16_t>(c, DW(1), DW(2)); /*~ cmp.w d1,d2 */                              \
    QV_ATL(E + 0x0E, l0E) QV_BCCL(qv_cond(c, QV_CC_PL), E + 0x0E, E + 0x30, l30); /*~ bpl.w */               \
    QV_ATL(E + 0x12, l12) qv_subi_at<uint16_t>(rt, 6, K.follow); /*~ subq.w #6,F */                          \
    QV_ATL(E + 0x18, l18) qv_cmp<uint16_t>(c, qv_rd<uint16_t>(rt, K.follow), DW(2)); /*~ cmp.w F,d2 */       \
    QV_ATL(E + 0x1E, l1E) QV_BCCL(qv_cond(c, QV_CC_MI), E + 0x1E, E + 0x4A, l4A); /*~ bmi.w */               \
    QV_ATL(E + 0x22, l22) qv_copy_at<uint16_t>(rt, K.axis, K.follow); /*~ move.w T,F */                      \
    QV_ATL(E + 0x2C, l2C) QV_GOTOL(E + 0x2C, E + 0x4A, l4A); /*~ bra.w */                                    \
    QV_ATL(E + 0x30, l30) qv_addi_at<uint16_t>(rt, 6, K.follow); /*~ addq.w #6,F */                          \
    QV_ATL(E + 0x36, l36) qv_cmp<uint16_t>(c, qv_rd<uint16_t>(rt, K.follow), DW(2)); /*~ cmp.w F,d2 */       \
    QV_ATL(E + 0x3C, l3C) QV_BCCL(qv_cond(c, QV_CC_PL), E + 0x3C, E + 0x4A, l4A); /*~ bpl.w */               \
    QV_ATL(E + 0x40, l40) qv_copy_at<uint16_t>(rt, K.axis, K.follow); /*~ move.w T,F */                      \
    QV_ATL(E + 0x4A, l4A) SET_DW(0, qv_load_at<uint16_t>(rt, K.follow)); /*~ move.w F,d0 */                  \
    QV_ATL(E + 0x50, l50) QV_BCCL(qv_cond(c, QV_CC_PL), E + 0x50, E + 0x56, l56); /*~ bpl.w */               \
    QV_ATL(E + 0x54, l54) SET_DW(0, qv_neg<uint16_t>(c, DW(0))); /*~ neg.w d0 */                             \
    QV_ATL(E + 0x56, l56) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0))); /*~ add.w d0,d0 */                   \
    QV_ATL(E + 0x58, l58) qv_cmp<uint16_t>(c, 160, DW(0)); /*~ cmpi.w #160,d0 */                             \
    QV_ATL(E + 0x5C, l5C) QV_BCCL(qv_cond(c, QV_CC_CS), E + 0x5C, E + 0x7C, l7C); /*~ bcs.w */               \
    QV_ATL(E + 0x60, l60) SET_DW(0, qv_clr<uint16_t>(c)); /*~ clr.w d0 */                                    \
    QV_ATL(E + 0x62, l62) qv_tst_at<uint16_t>(rt, K.follow); /*~ tst.w F */                                  \
    QV_ATL(E + 0x68, l68) QV_BCCL(qv_cond(c, QV_CC_PL), E + 0x68, E + 0x74, l74); /*~ bpl.w */               \
    QV_ATL(E + 0x6C, l6C) SET_DW(0, qv_move<uint16_t>(c, 0)); /*~ move.w #0,d0 */                            \
    QV_ATL(E + 0x70, l70) QV_GOTOL(E + 0x70, E + 0x88, l88); /*~ bra.w */                                    \
    QV_ATL(E + 0x74, l74) SET_DW(0, qv_move<uint16_t>(c, 318)); /*~ move.w #318,d0 */                        \
    QV_ATL(E + 0x78, l78) QV_GOTOL(E + 0x78, E + 0x88, l88); /*~ bra.w */                                    \
    QV_ATL(E + 0x7C, l7C) SET_DW(0, qv_load_at<uint16_t>(rt, K.follow)); /*~ move.w F,d0 */                  \
    QV_ATL(E + 0x82, l82) SET_DW(0, qv_add<uint16_t>(c, 80, DW(0))); /*~ addi.w #80,d0 */                    \
    QV_ATL(E + 0x86, l86) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0))); /*~ add.w d0,d0 */                   \
    QV_ATL(E + 0x88, l88) SET_A(0, K.table); /*~ lea table(pc),a0 */                                         \
    QV_ATL(E + 0x8C, l8C) (void)0; /*~ nop */

// From B: the table word at A0 + D0.w to the word W (8 bytes).
#define POSE_FOLLOW_WRITE(B, LABEL, W) \
    QV_ATL(B, LABEL) qv_wr<uint16_t>(rt, W, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 0, D(0), true)))); /*~ move.w 0(a0,d0.w),W */

// Up to the writes: the cases of the head.
constexpr std::array<uint32_t, 31> pose_follow_head{
    0x00, 0x06, 0x0C, 0x0E, 0x12, 0x18, 0x1E, 0x22, 0x2C, 0x30, 0x36, 0x3C, 0x40, 0x4A, 0x50, 0x54,
    0x56, 0x58, 0x5C, 0x60, 0x62, 0x68, 0x6C, 0x70, 0x74, 0x78, 0x7C, 0x82, 0x86, 0x88, 0x8C};

// The cases of a follower that writes N words.
template <size_t N>
constexpr std::array<uint32_t, 31 + N + 1> pose_follow_cases(uint32_t entry) {
    std::array<uint32_t, 31 + N + 1> a{};
    for (size_t i = 0; i < 31; i++) a[i] = entry + pose_follow_head[i];
    for (size_t i = 0; i <= N; i++) a[31 + i] = entry + 0x8E + 8 * uint32_t(i);
    return a;
}
