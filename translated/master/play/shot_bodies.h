// The shot bodies shared by the own shot set, the shot replays of the play
// routines and the demo blocks' copies of the replay: a new shot, its aim
// along the launch half, and the flight and ageing of a record's eight shots.
// master_replay_shots_at is the replay of one record's shots from its mask
// word +58 (a clear bit ends its slot, at most one set bit gets a new shot
// per call, then all eight fly and age), over each copy's sound pointer long
// and life and launch tables.
#pragma once
#include <cstddef>
#include <cstdint>

#include "cpu68k/qv_kit.h"
#include "translated/master/case_lists.h"
#include "translated/master/maths/maths_calls.h"

struct replay_shots_desc {
    uint32_t entry;
    uint32_t sound_ptr;     // the long holding the flag word a new shot sets
    uint32_t life, launch;  // the kind-indexed tables after the rts
};

// The pair that replays the own record's shots (flag word 0x102000), then the
// first demo record's (flag word 0x102068).
struct replay_pair_desc {
    uint32_t entry;
    uint32_t sound_ptr;   // the pointer long the replay reads
    uint32_t replay;      // the replay's entry
};


// The new shot in the slot at A4 + D5.w (A4 = 0x105800): alive, at the
// record, 75 above it, its heading and the rotation of minus the heading;
// then, with A1 the life table, the lifetime by the kind read into D2 and the
// vertical angle stored. The stores go +6, +0, +2, +10, +4, +20, +12.
#define SHOT_NEW(B, LIFE, VANGLE)                                                                                                                                    \
    /* step: the shot at its slot: alive, at the record, 75 above it */                                                                                              \
    QV_ATL(B + 0x00, n_0) qv_wr<uint8_t>(rt, qv_ea_idx(A(4), 6, D(5), true), qv_scc(c, QV_CC_T));         /*~ st 6(a4,d5.w) */                                       \
    QV_ATL(B + 0x04, n_4) qv_wr<uint16_t>(rt, qv_ea_idx(A(4), 0, D(5), true), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 0, D(4), true)))); /*~ move.w 0(a2,d4.w),0(a4,d5.w) */ \
    QV_ATL(B + 0x0A, n_A) qv_wr<uint16_t>(rt, qv_ea_idx(A(4), 2, D(5), true), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 2, D(4), true)))); /*~ move.w 2(a2,d4.w),2(a4,d5.w) */ \
    QV_ATL(B + 0x10, n_10) SET_D(0, qv_moveq(c, 75));                                                     /*~ moveq #75,d0 */                                        \
    QV_ATL(B + 0x12, n_12) SET_DW(0, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 8, D(4), true)), DW(0))); /*~ add.w 8(a2,d4.w),d0 */                    \
    QV_ATL(B + 0x16, n_16) qv_wr<uint16_t>(rt, qv_ea_idx(A(4), 10, D(5), true), qv_move<uint16_t>(c, DW(0))); /*~ move.w d0,10(a4,d5.w) */                           \
    /* step: the heading and the rotation of minus the heading */                                                                                                    \
    QV_ATL(B + 0x1A, n_1A) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 10, D(4), true)))); /*~ move.w 10(a2,d4.w),d0 */                       \
    QV_ATL(B + 0x1E, n_1E) qv_wr<uint16_t>(rt, qv_ea_idx(A(4), 4, D(5), true), qv_move<uint16_t>(c, DW(0))); /*~ move.w d0,4(a4,d5.w) */                             \
    QV_ATL(B + 0x22, n_22) SET_DW(0, qv_neg<uint16_t>(c, DW(0)));                                         /*~ neg.w d0 */                                            \
    QV_ATL(B + 0x24, n_24) QV_JSR(B + 0x24, B + 0x2A, master_maths::LOOKUP_LONG);                         /*~ jsr $02A220 */                                         \
    QV_ATL(B + 0x2A, n_2A) qv_wr<uint32_t>(rt, qv_ea_idx(A(4), 20, D(5), true), qv_move<uint32_t>(c, D(0))); /*~ move.l d0,20(a4,d5.w) */                           \
    /* step: the lifetime by the kind into D2 (stored after +16); the vertical angle */                                                                              \
    QV_ATL(B + 0x2E, n_2E) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 38, D(4), true)))); /*~ move.w 38(a2,d4.w),d1 */                       \
    QV_ATL(B + 0x32, n_32) SET_DW(1, qv_add<uint16_t>(c, DW(1), DW(1)));                                  /*~ add.w d1,d1 */                                         \
    QV_ATL(B + 0x34, n_34) SET_A(1, LIFE);                                                                /*~ lea life(pc),a1 */                                     \
    QV_ATL(B + 0x38, n_38)                                                                                /*~ nop */                                                 \
    QV_ATL(B + 0x3A, n_3A) SET_DW(2, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(1), 0, D(1), true)))); /*~ move.w 0(a1,d1.w),d2 */                         \
    QV_ATL(B + 0x3E, n_3E) SET_DW(0, qv_move<uint16_t>(c, VANGLE));                                       /*~ move.w vangle,d0 */                                    \
    QV_ATL(B + 0x42, n_42) qv_wr<uint16_t>(rt, qv_ea_idx(A(4), 12, D(5), true), qv_move<uint16_t>(c, DW(0))); /*~ move.w d0,12(a4,d5.w) */

// With A1 the launch table: the rotation of the vertical angle (+16), the
// lifetime (+8), then the kind's launch half moves the shot from the record;
// the rotation longs and the half selector. The half lies at the table plus
// 16 x kind (a 16-bit shift) plus the mirror's half selector, each added
// sign-extended on its own: the selector to A1, 16 x kind as the index D1.w.
// The stores go +16, +8, +2, +0, +14, +24, mirror +94.
#define SHOT_AIM(B)                                                                                                                                                                          \
    /* step: the rotation of the vertical angle, then the lifetime */                                                                                                                        \
    QV_ATL(B + 0x00, a_0) QV_JSR(B + 0x00, B + 0x06, master_maths::LOOKUP_LONG);                          /*~ jsr $02A220 */                                                                 \
    QV_ATL(B + 0x06, a_6) qv_wr<uint32_t>(rt, qv_ea_idx(A(4), 16, D(5), true), qv_move<uint32_t>(c, D(0))); /*~ move.l d0,16(a4,d5.w) */                                                     \
    QV_ATL(B + 0x0A, a_A) qv_wr<uint16_t>(rt, qv_ea_idx(A(4), 8, D(5), true), qv_move<uint16_t>(c, DW(2))); /*~ move.w d2,8(a4,d5.w) */                                                      \
    QV_ATL(B + 0x0E, a_E) SET_DW(1, qv_lsl<uint16_t>(c, DW(1), 3));                                       /*~ lsl.w #3,d1 */                                                                 \
    QV_ATL(B + 0x10, a_10) SET_A(1, A(1) + qv_sx16(qv_rd<uint16_t>(rt, qv_ea_idx(A(3), 94, D(4), true)))); /*~ adda.w 94(a3,d4.w),a1 */                                                      \
    /* step: the launch offset along heading + half angle (the half at A1 + D1.w) */                                                                                                         \
    QV_ATL(B + 0x14, a_14) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(4), 4, D(5), true)))); /*~ move.w 4(a4,d5.w),d0 */                                                 \
    QV_ATL(B + 0x18, a_18) SET_DW(0, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(1), 0, D(1), true)), DW(0))); /*~ add.w 0(a1,d1.w),d0 */                                            \
    QV_ATL(B + 0x1C, a_1C) SET_DW(2, qv_move<uint16_t>(c, DW(0)));                                        /*~ move.w d0,d2 */                                                                \
    QV_ATL(B + 0x1E, a_1E) QV_JSR(B + 0x1E, B + 0x24, master_maths::COS);                                 /*~ jsr $02A234 */                                                                 \
    QV_ATL(B + 0x24, a_24) SET_D(0, qv_muls(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(1), 2, D(1), true)), DW(0))); /*~ muls.w 2(a1,d1.w),d0 */                                                     \
    QV_ATL(B + 0x28, a_28) SET_D(0, qv_swap(c, D(0)));                                                    /*~ swap d0 */                                                                     \
    QV_ATL(B + 0x2A, a_2A) qv_wr<uint16_t>(rt, qv_ea_idx(A(4), 2, D(5), true), qv_sub<uint16_t>(c, DW(0), qv_rd<uint16_t>(rt, qv_ea_idx(A(4), 2, D(5), true)))); /*~ sub.w d0,2(a4,d5.w) */ \
    QV_ATL(B + 0x2E, a_2E) SET_DW(0, qv_move<uint16_t>(c, DW(2)));                                        /*~ move.w d2,d0 */                                                                \
    QV_ATL(B + 0x30, a_30) QV_JSR(B + 0x30, B + 0x36, master_maths::SIN);                                 /*~ jsr $02A238 */                                                                 \
    QV_ATL(B + 0x36, a_36) SET_D(0, qv_muls(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(1), 2, D(1), true)), DW(0))); /*~ muls.w 2(a1,d1.w),d0 */                                                     \
    QV_ATL(B + 0x3A, a_3A) SET_D(0, qv_swap(c, D(0)));                                                    /*~ swap d0 */                                                                     \
    QV_ATL(B + 0x3C, a_3C) qv_wr<uint16_t>(rt, qv_ea_idx(A(4), 0, D(5), true), qv_add<uint16_t>(c, DW(0), qv_rd<uint16_t>(rt, qv_ea_idx(A(4), 0, D(5), true)))); /*~ add.w d0,0(a4,d5.w) */ \
    /* step: S / 2 and the rotation of S / 2 + S / 4; the other half next time */                                                                                                            \
    QV_ATL(B + 0x40, a_40) SET_DW(2, qv_asr<uint16_t>(c, DW(2), 1));                                      /*~ asr.w #1,d2 */                                                                 \
    QV_ATL(B + 0x42, a_42) qv_wr<uint16_t>(rt, qv_ea_idx(A(4), 14, D(5), true), qv_move<uint16_t>(c, DW(2))); /*~ move.w d2,14(a4,d5.w) */                                                   \
    QV_ATL(B + 0x46, a_46) SET_DW(0, qv_move<uint16_t>(c, DW(2)));                                        /*~ move.w d2,d0 */                                                                \
    QV_ATL(B + 0x48, a_48) SET_DW(2, qv_asr<uint16_t>(c, DW(2), 1));                                      /*~ asr.w #1,d2 */                                                                 \
    QV_ATL(B + 0x4A, a_4A) SET_DW(0, qv_add<uint16_t>(c, DW(2), DW(0)));                                  /*~ add.w d2,d0 */                                                                 \
    QV_ATL(B + 0x4C, a_4C) QV_JSR(B + 0x4C, B + 0x52, master_maths::LOOKUP_LONG);                         /*~ jsr $02A220 */                                                                 \
    QV_ATL(B + 0x52, a_52) qv_wr<uint32_t>(rt, qv_ea_idx(A(4), 24, D(5), true), qv_move<uint32_t>(c, D(0))); /*~ move.l d0,24(a4,d5.w) */                                                    \
    QV_ATL(B + 0x56, a_56) qv_wr<uint16_t>(rt, qv_ea_idx(A(3), 94, D(4), true), qv_eor<uint16_t>(c, 8, qv_rd<uint16_t>(rt, qv_ea_idx(A(3), 94, D(4), true)))); /*~ eori.w #8,94(a3,d4.w) */

// Every alive shot of the record (A4 = 0x105800, D5.w = its offset) moves;
// a negative height ends it, else its lifetime counts down to the end.
#define SHOT_FLIGHT(B)                                                                                                                                                                          \
    /* step: move and age the eight shots of the record */                                                                                                                                      \
    QV_ATL(B + 0x00, f_0) SET_DW(7, qv_move<uint16_t>(c, 7));                                             /*~ move.w #7,d7 */                                                                   \
    QV_ATL(B + 0x04, f_4) qv_tst<uint8_t>(c, qv_rd<uint8_t>(rt, qv_ea_idx(A(4), 6, D(5), true)));         /*~ tst.b 6(a4,d5.w) */                                                               \
    QV_ATL(B + 0x08, f_8) QV_BCCL(qv_cond(c, QV_CC_EQ), B + 0x08, B + 0x4C, f_4C);                        /*~ beq.w next */                                                                     \
    QV_ATL(B + 0x0C, f_C) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(4), 4, D(5), true)))); /*~ move.w 4(a4,d5.w),d0 */                                                     \
    QV_ATL(B + 0x10, f_10) QV_JSR(B + 0x10, B + 0x16, master_maths::SINCOS_B);                            /*~ jsr $02A26C */                                                                    \
    QV_ATL(B + 0x16, f_16) qv_wr<uint16_t>(rt, qv_ea_idx(A(4), 0, D(5), true), qv_add<uint16_t>(c, DW(0), qv_rd<uint16_t>(rt, qv_ea_idx(A(4), 0, D(5), true)))); /*~ add.w d0,0(a4,d5.w) */     \
    QV_ATL(B + 0x1A, f_1A) qv_wr<uint16_t>(rt, qv_ea_idx(A(4), 2, D(5), true), qv_sub<uint16_t>(c, DW(1), qv_rd<uint16_t>(rt, qv_ea_idx(A(4), 2, D(5), true)))); /*~ sub.w d1,2(a4,d5.w) */     \
    QV_ATL(B + 0x1E, f_1E) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(4), 12, D(5), true)))); /*~ move.w 12(a4,d5.w),d0 */                                                  \
    QV_ATL(B + 0x22, f_22) QV_JSR(B + 0x22, B + 0x28, master_maths::SIN_B);                               /*~ jsr $02A292 */                                                                    \
    QV_ATL(B + 0x28, f_28) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                                  /*~ add.w d0,d0 */                                                                    \
    QV_ATL(B + 0x2A, f_2A) qv_wr<uint16_t>(rt, qv_ea_idx(A(4), 10, D(5), true), qv_add<uint16_t>(c, DW(0), qv_rd<uint16_t>(rt, qv_ea_idx(A(4), 10, D(5), true)))); /*~ add.w d0,10(a4,d5.w) */  \
    QV_ATL(B + 0x2E, f_2E) QV_BCCL(qv_cond(c, QV_CC_MI), B + 0x2E, B + 0x42, f_42);                       /*~ bmi.w end */                                                                      \
    QV_ATL(B + 0x32, f_32) qv_tst<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(4), 8, D(5), true)));      /*~ tst.w 8(a4,d5.w) */                                                               \
    QV_ATL(B + 0x36, f_36) QV_BCCL(qv_cond(c, QV_CC_EQ), B + 0x36, B + 0x4C, f_4C);                       /*~ beq.w next */                                                                     \
    QV_ATL(B + 0x3A, f_3A) qv_wr<uint16_t>(rt, qv_ea_idx(A(4), 8, D(5), true), qv_sub<uint16_t>(c, 1, qv_rd<uint16_t>(rt, qv_ea_idx(A(4), 8, D(5), true)))); /*~ subq.w #1,8(a4,d5.w) */        \
    QV_ATL(B + 0x3E, f_3E) QV_BCCL(qv_cond(c, QV_CC_NE), B + 0x3E, B + 0x4C, f_4C);                       /*~ bne.w next */                                                                     \
    QV_ATL(B + 0x42, f_42) qv_wr<uint8_t>(rt, qv_ea_idx(A(4), 6, D(5), true), qv_clr<uint8_t>(c));        /*~ clr.b 6(a4,d5.w) */                                                               \
    QV_ATL(B + 0x46, f_46) qv_wr<uint16_t>(rt, qv_ea_idx(A(4), 8, D(5), true), qv_move<uint16_t>(c, 0));  /*~ move.w #0,8(a4,d5.w) */                                                           \
    QV_ATL(B + 0x4C, f_4C) SET_DW(5, qv_add<uint16_t>(c, 32, DW(5)));                                     /*~ addi.w #32,d5 */                                                                  \
    QV_ATL(B + 0x50, f_50) QV_DBCCL(QV_CC_F, 7, B + 0x50, B + 0x04, f_4);                                 /*~ dbf d7,loop */                                                                    \
    QV_ATL(B + 0x54, f_54) QV_RTS(B + 0x54);                                                              /* rts */

template <const replay_shots_desc& K>
uint32_t master_replay_shots_at(uint32_t pc) {
    constexpr uint32_t E = K.entry;
    QV_BEGIN(qvm_rt, E)
    // step: the record, its mirror, its shot set and mask
    QV_ATL(E + 0x00, r_00) SET_A(2, 0x904000);                                                             /*~ lea $904000,a2 */
    QV_ATL(E + 0x06, r_06) SET_A(3, 0x107880);                                                             /*~ lea $107880,a3 */
    QV_ATL(E + 0x0C, r_0C) SET_A(4, 0x105800);                                                             /*~ lea $105800,a4 */
    QV_ATL(E + 0x12, r_12) SET_DW(5, qv_move<uint16_t>(c, DW(4)));                                         /*~ move.w d4,d5 */
    QV_ATL(E + 0x14, r_14) SET_DW(6, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 58, D(4), true)))); /*~ move.w 58(a2,d4.w),d6 */
    QV_ATL(E + 0x18, r_18) SET_DW(7, qv_move<uint16_t>(c, 7));                                             /*~ move.w #7,d7 */
    // step: scan: a clear bit ends its slot; the first set bit over a free slot gets a shot
    QV_ATL(E + 0x1C, r_1C) qv_btst<uint32_t>(c, D(6), D(7));                                               /*~ btst d7,d6 */
    QV_ATL(E + 0x1E, r_1E) QV_BCCL(qv_cond(c, QV_CC_NE), E + 0x1E, E + 0x26, r_26);                               /*~ bne.s set */
    QV_ATL(E + 0x20, r_20) qv_wr<uint8_t>(rt, qv_ea_idx(A(4), 6, D(5), true), qv_clr<uint8_t>(c));         /*~ clr.b 6(a4,d5.w) */
    QV_ATL(E + 0x24, r_24) QV_GOTOL(E + 0x24, E + 0x2C, r_2C);                                                    /*~ bra.s next */
    QV_ATL(E + 0x26, r_26) qv_tst<uint8_t>(c, qv_rd<uint8_t>(rt, qv_ea_idx(A(4), 6, D(5), true)));         /*~ tst.b 6(a4,d5.w) */
    QV_ATL(E + 0x2A, r_2A) QV_BCCL(qv_cond(c, QV_CC_EQ), E + 0x2A, E + 0x38, r_38);                               /*~ beq.s new */
    QV_ATL(E + 0x2C, r_2C) SET_DW(5, qv_add<uint16_t>(c, 32, DW(5)));                                      /*~ addi.w #32,d5 */
    QV_ATL(E + 0x30, r_30) QV_DBCCL(QV_CC_F, 7, E + 0x30, E + 0x1C, r_1C);                                        /*~ dbf d7,scan */
    QV_ATL(E + 0x34, r_34) QV_GOTOL(E + 0x34, E + 0xEA, r_EA);                                                    /*~ bra.w flight */
    // step: a new shot: the sound flag first
    QV_ATL(E + 0x38, r_38) SET_A(0, qv_rd<uint32_t>(rt, K.sound_ptr));                                        /*~ movea.l <pointer long>,a0 */
    QV_ATL(E + 0x3E, r_3E) qv_wr<uint16_t>(rt, A(0), qv_move<uint16_t>(c, 1));                             /*~ move.w #1,(a0) */
    SHOT_NEW(E + 0x42, K.life, 0)
    QV_ATL(E + 0x88, r_88) SET_A(1, K.launch);                                                             /*~ lea <launch table>(pc),a1 */
    QV_ATL(E + 0x8C, r_8C)                                                                                 /*~ nop */
    SHOT_AIM(E + 0x8E)
    // step: flight and ageing
    QV_ATL(E + 0xEA, r_EA) SET_A(4, 0x105800);                                                             /*~ lea $105800,a4 */
    QV_ATL(E + 0xF0, r_F0) SET_DW(5, qv_move<uint16_t>(c, DW(4)));                                         /*~ move.w d4,d5 */
    SHOT_FLIGHT(E + 0xF2)
    QV_END((master_replay_shots_at<K>))
}
inline constexpr uint16_t replay_shots_off[] = {
    0x000, 0x006, 0x00C, 0x012, 0x014, 0x018, 0x01C, 0x01E, 0x020, 0x024, 0x026, 0x02A,
    0x02C, 0x030, 0x034, 0x038, 0x03E, 0x042, 0x046, 0x04C, 0x052, 0x054, 0x058, 0x05C,
    0x060, 0x064, 0x066, 0x06C, 0x070, 0x074, 0x076, 0x07A, 0x07C, 0x080, 0x084, 0x088,
    0x08C, 0x08E, 0x094, 0x098, 0x09C, 0x09E, 0x0A2, 0x0A6, 0x0AA, 0x0AC, 0x0B2, 0x0B6,
    0x0B8, 0x0BC, 0x0BE, 0x0C4, 0x0C8, 0x0CA, 0x0CE, 0x0D0, 0x0D4, 0x0D6, 0x0D8, 0x0DA,
    0x0E0, 0x0E4, 0x0EA, 0x0F0, 0x0F2, 0x0F6, 0x0FA, 0x0FE, 0x102, 0x108, 0x10C, 0x110,
    0x114, 0x11A, 0x11C, 0x120, 0x124, 0x128, 0x12C, 0x130, 0x134, 0x138, 0x13E, 0x142,
    0x146,
};

template <const replay_pair_desc& K>
uint32_t master_replay_shots_pair_at(uint32_t pc) {
    constexpr uint32_t E = K.entry;
    QV_BEGIN(qvm_rt, E)
    QV_ATL(E + 0x00, p_00) SET_DW(4, qv_load_at<uint16_t>(rt, 0x90020E));                       /*~ move.w $90020E,d4 */
    QV_ATL(E + 0x06, p_06) qv_wr<uint32_t>(rt, K.sound_ptr, qv_move<uint32_t>(c, 0x00102000)); /*~ move.l #$102000,<pointer long> */
    QV_ATL(E + 0x10, p_10) QV_JSR(E + 0x10, E + 0x14, K.replay);                                /*~ bsr.w <replay> */
    QV_ATL(E + 0x14, p_14) SET_DW(4, qv_load_at<uint16_t>(rt, 0x900A10));                       /*~ move.w $900A10,d4 */
    QV_ATL(E + 0x1A, p_1A) qv_wr<uint32_t>(rt, K.sound_ptr, qv_move<uint32_t>(c, 0x00102068)); /*~ move.l #$102068,<pointer long> */
    QV_ATL(E + 0x24, p_24) QV_JSR(E + 0x24, E + 0x28, K.replay);                                /*~ bsr.w <replay> */
    QV_ATL(E + 0x28, p_28) QV_RTS(E + 0x28);                                                    // rts
    QV_END((master_replay_shots_pair_at<K>))
}
inline constexpr uint16_t replay_pair_off[] = {0x00, 0x06, 0x10, 0x14, 0x1A, 0x24, 0x28};
