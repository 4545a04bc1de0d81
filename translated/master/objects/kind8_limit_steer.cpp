// Small object routines that stand apart from the kind families: kind 8's
// level limit, the special object's turn towards the own vehicle and the two
// copies of the own vehicle's third-velocity kick.
// Record registers as the
// kind roots leave them (A2 = 0x904000, A3 = 0x107880, D4.w = the offset).
#include <iterator>

#include "cpu68k/qv_kit.h"

namespace {

constexpr uint32_t master_kind8_near_timer = 0x1009fc;
constexpr uint32_t master_velocity3 = 0x101a04;

#define SH(n) qv_ea_idx(A(2), n, D(4), true)   // shared record field
#define MI(n) qv_ea_idx(A(3), n, D(4), true)   // mirror record field

}  // namespace

// Kind 8: a record whose level word (shared +34, below 1280) has risen 640
// or more above the shared level 0x901d02 goes to behaviour 64, and the
// hold-off timer starts at 120; nothing while the timer runs.
uint32_t master_kind8_near_limit(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x0227c0)
    QV_AT(0x0227c0) qv_tst_at<uint16_t>(rt, master_kind8_near_timer);                          /*~ tst.w $1009fc */
    QV_AT(0x0227c6) QV_BCC(qv_cond(c, QV_CC_NE), 0x0227c6, 0x0227f0);                          /*~ bne.s $227f0 */
    QV_AT(0x0227c8) qv_cmp<uint16_t>(c, 1280, qv_rd<uint16_t>(rt, SH(34)));                    /*~ cmpi.w #1280,34(a2,d4.w) */
    QV_AT(0x0227ce) QV_BCC(qv_cond(c, QV_CC_CC), 0x0227ce, 0x0227f0);                          /*~ bcc.s $227f0 */
    QV_AT(0x0227d0) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, SH(34))));              /*~ move.w 34(a2,d4.w),d0 */
    QV_AT(0x0227d4) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, 0x901d02), DW(0)));      /*~ sub.w $901d02,d0 */
    QV_AT(0x0227da) QV_BCC(qv_cond(c, QV_CC_MI), 0x0227da, 0x0227f0);                          /*~ bmi.s $227f0 */
    QV_AT(0x0227dc) qv_cmp<uint16_t>(c, 640, DW(0));                                           /*~ cmpi.w #640,d0 */
    QV_AT(0x0227e0) QV_BCC(qv_cond(c, QV_CC_CS), 0x0227e0, 0x0227f0);                          /*~ bcs.s $227f0 */
    QV_AT(0x0227e2) qv_move_at<uint16_t>(rt, master_kind8_near_timer, 120);                    /*~ move.w #120,$1009fc */
    QV_AT(0x0227ea) qv_wr<uint16_t>(rt, MI(-92), qv_move<uint16_t>(c, 64));                    /*~ move.w #64,-92(a3,d4.w) */
    QV_AT(0x0227f0) QV_RTS(0x0227f0);                                                          // rts
    QV_END(master_kind8_near_limit)
}

// Turns the record's heading (shared +10) towards the own vehicle by at most
// 336 a call. The aim is the bearing to the own vehicle, moved by the wander
// offset mirror -112: by (-112 AND 0x08FF) - 0x0400 while that bearing lies
// within -0x1000..0x0FFF of the own heading 0x100106, else by the high word
// of -112 x 3584. A turn of 0x8000 and more is negative (-336). Each call
// counts the phase mirror -94 down; below 0 it clears shared +6 and moves
// the waypoint number mirror -96 on by 2.
uint32_t master_obj_steer_to_vehicle(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x023f2e)
    // step: the bearing from the record to the own vehicle
    QV_AT(0x023f2e) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, MI(72))));              /*~ move.w 72(a3,d4.w),d0 */
    QV_AT(0x023f32) SET_DW(0, qv_add<uint16_t>(c, 0x8000, DW(0)));                             /*~ addi.w #$8000,d0 */
    // step: inside the own vehicle's forward cone, the masked wander offset
    QV_AT(0x023f36) SET_DW(1, qv_move<uint16_t>(c, DW(0)));                                    /*~ move.w d0,d1 */
    QV_AT(0x023f38) SET_DW(1, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, 0x100106), DW(1)));      /*~ sub.w $100106,d1 */
    QV_AT(0x023f3e) SET_DW(1, qv_add<uint16_t>(c, 0x1000, DW(1)));                             /*~ addi.w #$1000,d1 */
    QV_AT(0x023f42) qv_cmp<uint16_t>(c, 0x2000, DW(1));                                        /*~ cmpi.w #$2000,d1 */
    QV_AT(0x023f46) QV_BCC(qv_cond(c, QV_CC_CC), 0x023f46, 0x023f58);                          /*~ bcc.s $23f58 */
    QV_AT(0x023f48) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, MI(-112))));            /*~ move.w -112(a3,d4.w),d1 */
    QV_AT(0x023f4c) SET_DW(1, qv_and<uint16_t>(c, 0x08ff, DW(1)));                             /*~ andi.w #$08ff,d1 */
    QV_AT(0x023f50) SET_DW(1, qv_sub<uint16_t>(c, 0x0400, DW(1)));                             /*~ subi.w #$0400,d1 */
    QV_AT(0x023f54) SET_DW(0, qv_add<uint16_t>(c, DW(1), DW(0)));                              /*~ add.w d1,d0 */
    QV_AT(0x023f56) QV_GOTO(0x023f56, 0x023f64);                                               /*~ bra.s $23f64 */
    // step: outside it, the scaled wander offset
    QV_AT(0x023f58) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, MI(-112))));            /*~ move.w -112(a3,d4.w),d1 */
    QV_AT(0x023f5c) SET_D(1, qv_muls(c, 3584, DW(1)));                                         /*~ muls #3584,d1 */
    QV_AT(0x023f60) SET_D(1, qv_swap(c, D(1)));                                                /*~ swap d1 */
    QV_AT(0x023f62) SET_DW(0, qv_add<uint16_t>(c, DW(1), DW(0)));                              /*~ add.w d1,d0 */
    // step: the turn still to make, limited to -336..336
    QV_AT(0x023f64) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, SH(10)), DW(0)));        /*~ sub.w 10(a2,d4.w),d0 */
    QV_AT(0x023f68) QV_BCC(qv_cond(c, QV_CC_PL), 0x023f68, 0x023f76);                          /*~ bpl.s $23f76 */
    QV_AT(0x023f6a) qv_cmp<uint16_t>(c, 0xfeb0, DW(0));                                        /*~ cmpi.w #$feb0,d0 */
    QV_AT(0x023f6e) QV_BCC(qv_cond(c, QV_CC_CC), 0x023f6e, 0x023f80);                          /*~ bcc.s $23f80 */
    QV_AT(0x023f70) SET_DW(0, qv_move<uint16_t>(c, 0xfeb0));                                   /*~ move.w #$feb0,d0 */
    QV_AT(0x023f74) QV_GOTO(0x023f74, 0x023f80);                                               /*~ bra.s $23f80 */
    QV_AT(0x023f76) qv_cmp<uint16_t>(c, 336, DW(0));                                           /*~ cmpi.w #336,d0 */
    QV_AT(0x023f7a) QV_BCC(qv_cond(c, QV_CC_CS), 0x023f7a, 0x023f80);                          /*~ bcs.s $23f80 */
    QV_AT(0x023f7c) SET_DW(0, qv_move<uint16_t>(c, 336));                                      /*~ move.w #336,d0 */
    QV_AT(0x023f80) qv_wr<uint16_t>(rt, SH(10), qv_add<uint16_t>(c, DW(0), qv_rd<uint16_t>(rt, SH(10))));   /*~ add.w d0,10(a2,d4.w) */
    // step: the phase countdown
    QV_AT(0x023f84) qv_wr<uint16_t>(rt, MI(-94), qv_sub<uint16_t>(c, 1, qv_rd<uint16_t>(rt, MI(-94))));     /*~ subq.w #1,-94(a3,d4.w) */
    QV_AT(0x023f88) QV_BCC(qv_cond(c, QV_CC_PL), 0x023f88, 0x023f92);                          /*~ bpl.s $23f92 */
    QV_AT(0x023f8a) qv_wr<uint16_t>(rt, SH(6), qv_clr<uint16_t>(c));                           /*~ clr.w 6(a2,d4.w) */
    QV_AT(0x023f8e) qv_wr<uint16_t>(rt, MI(-96), qv_add<uint16_t>(c, 2, qv_rd<uint16_t>(rt, MI(-96))));     /*~ addq.w #2,-96(a3,d4.w) */
    QV_AT(0x023f92) QV_RTS(0x023f92);                                                          // rts
    QV_END(master_obj_steer_to_vehicle)
}

namespace {

// The two copies of the third-velocity kick: the first adds 0x0400 to the
// speed word before the random part, the second does not. When the third
// velocity component 0x101a04 is 0 and the record's second angle (shared +4)
// turned by a half turn lies within -0x2000..0x1FFF of the own vehicle's
// direction 0x100200: 0x101a04 = three quarters of -(+-0x3000 - a) x speed /
// 65536, speed = 0x100202 (+ 0x0400) + random. Both share their head at E and
// their tail at P (E, or E + 4 after the + 0x0400).
#define KICK_HEAD(E, P)                                                                                                 \
    QV_ATL(E + 0, l0) qv_tst_at<uint16_t>(rt, master_velocity3);                               /*~ tst.w $101a04 */     \
    QV_ATL(E + 6, l6) QV_BCCL(qv_cond(c, QV_CC_NE), E + 6, P + 94, l_rts);                     /*~ bne.s <rts> */       \
    QV_ATL(E + 8, l8) SET_DW(2, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, 0x100202)));          /*~ move.w $100202,d2 */
#define KICK_BODY(P)                                                                                                       \
    QV_ATL(P + 14, l14) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, 0x100880)));        /*~ move.w $100880,d0 */    \
    QV_ATL(P + 20, l20) SET_DW(0, qv_and<uint16_t>(c, 0x03ff, DW(0)));                         /*~ andi.w #$03ff,d0 */     \
    QV_ATL(P + 24, l24) SET_DW(2, qv_add<uint16_t>(c, DW(0), DW(2)));                          /*~ add.w d0,d2 */          \
    QV_ATL(P + 26, l26) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, SH(4))));           /*~ move.w 4(a2,d4.w),d0 */ \
    QV_ATL(P + 30, l30) SET_DW(0, qv_add<uint16_t>(c, 0x8000, DW(0)));                         /*~ addi.w #$8000,d0 */     \
    QV_ATL(P + 34, l34) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, 0x100200), DW(0)));  /*~ sub.w $100200,d0 */     \
    QV_ATL(P + 40, l40) SET_DW(0, qv_add<uint16_t>(c, 0x2000, DW(0)));                         /*~ addi.w #$2000,d0 */     \
    QV_ATL(P + 44, l44) QV_BCCL(qv_cond(c, QV_CC_MI), P + 44, P + 94, l_rts);                  /*~ bmi.s <rts> */          \
    QV_ATL(P + 46, l46) qv_cmp<uint16_t>(c, 0x4000, DW(0));                                    /*~ cmpi.w #$4000,d0 */     \
    QV_ATL(P + 50, l50) QV_BCCL(qv_cond(c, QV_CC_CC), P + 50, P + 94, l_rts);                  /*~ bcc.s <rts> */          \
    QV_ATL(P + 52, l52) SET_DW(0, qv_sub<uint16_t>(c, 0x2000, DW(0)));                         /*~ subi.w #$2000,d0 */     \
    QV_ATL(P + 56, l56) qv_tst<uint16_t>(c, DW(0));                                            /*~ tst.w d0 */             \
    QV_ATL(P + 58, l58) QV_BCCL(qv_cond(c, QV_CC_MI), P + 58, P + 68, l68);                    /*~ bmi.s <neg> */          \
    QV_ATL(P + 60, l60) SET_DW(1, qv_move<uint16_t>(c, 0x3000));                               /*~ move.w #$3000,d1 */     \
    QV_ATL(P + 64, l64) SET_DW(1, qv_sub<uint16_t>(c, DW(0), DW(1)));                          /*~ sub.w d0,d1 */          \
    QV_ATL(P + 66, l66) QV_GOTOL(P + 66, P + 74, l74);                                         /*~ bra.s <both> */         \
    QV_ATL(P + 68, l68) SET_DW(1, qv_move<uint16_t>(c, 0xd000));                               /*~ move.w #$d000,d1 */     \
    QV_ATL(P + 72, l72) SET_DW(1, qv_sub<uint16_t>(c, DW(0), DW(1)));                          /*~ sub.w d0,d1 */          \
    QV_ATL(P + 74, l74) SET_DW(0, qv_move<uint16_t>(c, DW(1)));                                /*~ move.w d1,d0 */         \
    QV_ATL(P + 76, l76) SET_DW(0, qv_neg<uint16_t>(c, DW(0)));                                 /*~ neg.w d0 */             \
    QV_ATL(P + 78, l78) SET_D(0, qv_muls(c, DW(2), DW(0)));                                    /*~ muls d2,d0 */           \
    QV_ATL(P + 80, l80) SET_D(0, qv_swap(c, D(0)));                                            /*~ swap d0 */              \
    QV_ATL(P + 82, l82) SET_DW(1, qv_move<uint16_t>(c, DW(0)));                                /*~ move.w d0,d1 */         \
    QV_ATL(P + 84, l84) SET_DW(1, qv_asr<uint16_t>(c, DW(1), 2));                              /*~ asr.w #2,d1 */          \
    QV_ATL(P + 86, l86) SET_DW(0, qv_sub<uint16_t>(c, DW(1), DW(0)));                          /*~ sub.w d1,d0 */          \
    QV_ATL(P + 88, l88) qv_wr<uint16_t>(rt, master_velocity3, qv_move<uint16_t>(c, DW(0)));    /*~ move.w d0,$101a04 */    \
    QV_ATL(P + 94, l_rts) QV_RTS(P + 94);                                                      /* rts */

uint32_t master_velocity3_kick(uint32_t pc) {
    constexpr uint32_t E = 0x0245c6, P = E + 4;
    QV_BEGIN(qvm_rt, E)
    KICK_HEAD(E, P)
    QV_AT(0x0245d4) SET_DW(2, qv_add<uint16_t>(c, 0x0400, DW(2)));   /*~ addi.w #$0400,d2 */
    KICK_BODY(P)
    QV_END(master_velocity3_kick)
}

uint32_t master_velocity3_kick_b(uint32_t pc) {
    constexpr uint32_t E = 0x024834, P = E;
    QV_BEGIN(qvm_rt, E)
    KICK_HEAD(E, P)
    KICK_BODY(P)
    QV_END(master_velocity3_kick_b)
}

#undef KICK_HEAD
#undef KICK_BODY

const uint32_t near_limit_cases[] = {0x0227c0, 0x0227c6, 0x0227c8, 0x0227ce, 0x0227d0, 0x0227d4,
                                     0x0227da, 0x0227dc, 0x0227e0, 0x0227e2, 0x0227ea, 0x0227f0};
const uint32_t steer_cases[] = {0x023f2e, 0x023f32, 0x023f36, 0x023f38, 0x023f3e, 0x023f42, 0x023f46, 0x023f48,
                                0x023f4c, 0x023f50, 0x023f54, 0x023f56, 0x023f58, 0x023f5c, 0x023f60, 0x023f62,
                                0x023f64, 0x023f68, 0x023f6a, 0x023f6e, 0x023f70, 0x023f74, 0x023f76, 0x023f7a,
                                0x023f7c, 0x023f80, 0x023f84, 0x023f88, 0x023f8a, 0x023f8e, 0x023f92};
#define KICK_TAIL(P)                                                                                          \
    P + 14, P + 20, P + 24, P + 26, P + 30, P + 34, P + 40, P + 44, P + 46, P + 50, P + 52, P + 56, P + 58,   \
        P + 60, P + 64, P + 66, P + 68, P + 72, P + 74, P + 76, P + 78, P + 80, P + 82, P + 84, P + 86, P + 88, \
        P + 94
const uint32_t kick_a_cases[] = {0x0245c6, 0x0245cc, 0x0245ce, 0x0245d4, KICK_TAIL(0x0245ca)};
const uint32_t kick_b_cases[] = {0x024834, 0x02483a, 0x02483c, KICK_TAIL(0x024834)};
#undef KICK_TAIL

}  // namespace

extern const qv_fn_desc master_kind8_limit_steer_fns[] = {
    {"master_kind8_near_limit", 0x0227c0, 0x0227f0, 12, master_kind8_near_limit, near_limit_cases, std::size(near_limit_cases)},
    {"master_obj_steer_to_vehicle", 0x023f2e, 0x023f92, 31, master_obj_steer_to_vehicle, steer_cases, std::size(steer_cases)},
    {"master_velocity3_kick", 0x0245c6, 0x024628, 31, master_velocity3_kick, kick_a_cases, std::size(kick_a_cases)},
    {"master_velocity3_kick_b", 0x024834, 0x024892, 30, master_velocity3_kick_b, kick_b_cases, std::size(kick_b_cases)},
};
extern const uint32_t master_kind8_limit_steer_fns_n = std::size(master_kind8_limit_steer_fns);
