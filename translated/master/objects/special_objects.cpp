// The special objects' routines: records that steer and drive themselves
// along routes of waypoints kept in ROM instead of being moved by a kind's
// movement body. Three state routines (stand and aim, drive a route while
// aiming, drive a route), reached by a jump through the state table at
// 0x022ef6 (held here as a data row running on into master_special_drive_aim);
// a patrol and its two-way dispatcher; a wander step for the aim and the decay
// of the push pair.
//
// Registers as for every object routine: A2 = 0x904000, A3 = 0x107880, D4.w =
// the record offset; all of them come back unchanged. Fields: shared +0/+2
// position, +4 driving heading, +6 speed (never below 0), +10 aiming heading,
// +84/+86 push pair; mirror -126 route number, -124 speed limit, -122
// acceleration, -118 constant speed term, -116 wanted heading, -112 wander
// offset, -110 wander target, -108 turn rate, -106 turn gain, -96 waypoint
// index, -94 timer, +72 bearing of the own vehicle.
//
// Movement step (drive_aim, drive, patrol): the direction long of heading +4
// + 0x8000, times (4 x speed x 54613) >> 16 as a signed word (so a scaled
// speed of 0x8000 or more multiplies as a negative number), the high words
// (plus the push pair, but not in the patrol) shifted right by 8 and added
// to the position.
#include <iterator>

#include "cpu68k/exec68k.h"
#include "cpu68k/qv_kit.h"

#define MI(n) qv_ea_idx(A(3), n, D(4), true)
#define SH(n) qv_ea_idx(A(2), n, D(4), true)
#define RW(a) qv_rd<uint16_t>(rt, a)
#define WW(a, v) qv_wr<uint16_t>(rt, a, v)

// Blocks that stand in several routines at their own addresses. P names the
// block's labels, B is its first address; the first case also has the
// address label L_B, so that branches from outside reach it.
#define SP_KEEP(...) __VA_ARGS__
#define SP_DROP(...)

// dR limited to -LIM..LIM (below -LIM unsigned: -LIM; LIM or more: LIM);
// on at END (label END_L), the address after the block.
#define SP_CLAMP(P, B, R, LIM, END, END_L)                                                          \
    QV_ATL(B, P##_00) QV_BCCL(qv_cond(c, QV_CC_PL), B, B + 0x0e, P##_0e);    /*~ bpl.s B+$e */     \
    QV_ATL(B + 0x02, P##_02) qv_cmp<uint16_t>(c, uint16_t(-(LIM)), DW(R));   /*~ cmpi.w #-LIM,dR */ \
    QV_ATL(B + 0x06, P##_06) QV_BCCL(qv_cond(c, QV_CC_CC), B + 0x06, END, END_L);   /*~ bcc.s END */ \
    QV_ATL(B + 0x08, P##_08) SET_DW(R, qv_move<uint16_t>(c, uint16_t(-(LIM))));  /*~ move.w #-LIM,dR */ \
    QV_ATL(B + 0x0c, P##_0c) QV_GOTOL(B + 0x0c, END, END_L);                 /*~ bra.s END */      \
    QV_ATL(B + 0x0e, P##_0e) qv_cmp<uint16_t>(c, LIM, DW(R));                /*~ cmpi.w #LIM,dR */ \
    QV_ATL(B + 0x12, P##_12) QV_BCCL(qv_cond(c, QV_CC_CS), B + 0x12, END, END_L);   /*~ bcs.s END */ \
    QV_ATL(B + 0x14, P##_14) SET_DW(R, qv_move<uint16_t>(c, LIM))            /*~ move.w #LIM,dR */

// The aiming heading turned towards the own vehicle (mirror +72 + 0x8000,
// plus the wander offset) by at most LIM.
#define SP_AIM_OWN(P, B, LIM)                                                                        \
    QV_ATL(B, P##_00) SET_DW(0, qv_move<uint16_t>(c, RW(MI(72))));                  /*~ move.w 72(a3,d4.w),d0 */ \
    QV_ATL(B + 0x04, P##_04) SET_DW(0, qv_add<uint16_t>(c, 0x8000, DW(0)));         /*~ addi.w #$8000,d0 */ \
    QV_ATL(B + 0x08, P##_08) SET_DW(0, qv_add<uint16_t>(c, RW(MI(-112)), DW(0)));   /*~ add.w -112(a3,d4.w),d0 */ \
    QV_ATL(B + 0x0c, P##_0c) SET_DW(0, qv_sub<uint16_t>(c, RW(SH(10)), DW(0)));     /*~ sub.w 10(a2,d4.w),d0 */ \
    SP_CLAMP(P##_lim, B + 0x10, 0, LIM, B + 0x28, P##_turn);                                          \
    QV_ATL(B + 0x28, P##_turn) WW(SH(10), qv_add<uint16_t>(c, DW(0), RW(SH(10))))   /*~ add.w d0,10(a2,d4.w) */

// The turn d0 limited to STEP from the last turn rate (mirror -108), then
// stored there.
#define SP_RATE(P, B, STEP)                                                                          \
    QV_ATL(B, L_##B) SET_DW(1, qv_move<uint16_t>(c, DW(0)));                        /*~ move.w d0,d1 */ \
    QV_ATL(B + 0x02, P##_02) SET_DW(1, qv_sub<uint16_t>(c, RW(MI(-108)), DW(1)));   /*~ sub.w -108(a3,d4.w),d1 */ \
    QV_ATL(B + 0x06, P##_06) QV_BCCL(qv_cond(c, QV_CC_PL), B + 0x06, B + 0x18, P##_18);  /*~ bpl.s B+$18 */ \
    QV_ATL(B + 0x08, P##_08) qv_cmp<uint16_t>(c, uint16_t(-(STEP)), DW(1));         /*~ cmpi.w #-STEP,d1 */ \
    QV_ATL(B + 0x0c, P##_0c) QV_BCCL(qv_cond(c, QV_CC_CC), B + 0x0c, B + 0x26, P##_26);  /*~ bcc.s B+$26 */ \
    QV_ATL(B + 0x0e, P##_0e) SET_DW(0, qv_move<uint16_t>(c, RW(MI(-108))));         /*~ move.w -108(a3,d4.w),d0 */ \
    QV_ATL(B + 0x12, P##_12) SET_DW(0, qv_sub<uint16_t>(c, STEP, DW(0)));           /*~ subi.w #STEP,d0 */ \
    QV_ATL(B + 0x16, P##_16) QV_GOTOL(B + 0x16, B + 0x26, P##_26);                  /*~ bra.s B+$26 */ \
    QV_ATL(B + 0x18, P##_18) qv_cmp<uint16_t>(c, STEP, DW(1));                      /*~ cmpi.w #STEP,d1 */ \
    QV_ATL(B + 0x1c, P##_1c) QV_BCCL(qv_cond(c, QV_CC_CS), B + 0x1c, B + 0x26, P##_26);  /*~ bcs.s B+$26 */ \
    QV_ATL(B + 0x1e, P##_1e) SET_DW(0, qv_move<uint16_t>(c, RW(MI(-108))));         /*~ move.w -108(a3,d4.w),d0 */ \
    QV_ATL(B + 0x22, P##_22) SET_DW(0, qv_add<uint16_t>(c, STEP, DW(0)));           /*~ addi.w #STEP,d0 */ \
    QV_ATL(B + 0x26, P##_26) WW(MI(-108), qv_move<uint16_t>(c, DW(0)))              /*~ move.w d0,-108(a3,d4.w) */

// The movement step; PUSH keeps or drops the push pair's additions (and
// every later instruction moves with them).
#define SP_MOVEMENT(P, B, PUSH)                                                                      \
    QV_ATL(B, L_##B) SET_DW(0, qv_move<uint16_t>(c, RW(SH(4))));                   /*~ move.w 4(a2,d4.w),d0 */ \
    QV_ATL(B + 0x04, P##_04) SET_DW(0, qv_add<uint16_t>(c, 0x8000, DW(0)));        /* addi.w #$8000,d0 */ \
    QV_ATL(B + 0x08, P##_08) QV_JSR(B + 0x08, B + 0x0e, lookup_long_at);           /* jsr master_lookup_long */ \
    QV_ATL(B + 0x0e, P##_0e) SET_DW(1, qv_move<uint16_t>(c, DW(0)));              /*~ move.w d0,d1 */ \
    QV_ATL(B + 0x10, P##_10) SET_D(0, qv_swap(c, D(0)));                           /* swap d0 */ \
    QV_ATL(B + 0x12, P##_12) SET_DW(2, qv_move<uint16_t>(c, RW(SH(6))));           /*~ move.w 6(a2,d4.w),d2 */ \
    QV_ATL(B + 0x16, P##_16) SET_DW(2, qv_lsl<uint16_t>(c, DW(2), 2));             /*~ lsl.w #2,d2 */ \
    QV_ATL(B + 0x18, P##_18) SET_D(2, qv_mulu(c, 54613, DW(2)));                   /* mulu.w #54613,d2 */ \
    QV_ATL(B + 0x1c, P##_1c) SET_D(2, qv_swap(c, D(2)));                           /* swap d2 */ \
    QV_ATL(B + 0x1e, P##_1e) SET_D(0, qv_muls(c, DW(2), DW(0)));                   /* muls.w d2,d0 */ \
    QV_ATL(B + 0x20, P##_20) SET_D(0, qv_swap(c, D(0)));                           /* swap d0 */ \
    PUSH(QV_ATL(B + 0x22, P##_22) SET_DW(0, qv_add<uint16_t>(c, RW(SH(84)), DW(0)));)  /*~ add.w 84(a2,d4.w),d0 */ \
    QV_ATL(B + 0x22 PUSH(+ 4), P##_asr0) SET_DW(0, qv_asr<uint16_t>(c, DW(0), 8));  /* asr.w #8,d0 */ \
    QV_ATL(B + 0x24 PUSH(+ 4), P##_x) WW(SH(0), qv_add<uint16_t>(c, DW(0), RW(SH(0))));  /*~ add.w d0,0(a2,d4.w) */ \
    QV_ATL(B + 0x28 PUSH(+ 4), P##_mul1) SET_D(1, qv_muls(c, DW(2), DW(1)));       /* muls.w d2,d1 */ \
    QV_ATL(B + 0x2a PUSH(+ 4), P##_swap1) SET_D(1, qv_swap(c, D(1)));              /* swap d1 */ \
    PUSH(QV_ATL(B + 0x2c + 4, P##_30) SET_DW(1, qv_add<uint16_t>(c, RW(SH(86)), DW(1)));)  /*~ add.w 86(a2,d4.w),d1 */ \
    QV_ATL(B + 0x2c PUSH(+ 8), P##_asr1) SET_DW(1, qv_asr<uint16_t>(c, DW(1), 8));  /* asr.w #8,d1 */ \
    QV_ATL(B + 0x2e PUSH(+ 8), P##_z) WW(SH(2), qv_add<uint16_t>(c, DW(1), RW(SH(2))))  /*~ add.w d1,2(a2,d4.w) */

// One push field moved 64 towards 0 (a value within 64 of 0 becomes 0); on
// at NEXT, the address after the block.
#define SP_DECAY(P, B, FIELD, NEXT)                                                                  \
    QV_ATL(B, L_##B) SET_D(1, qv_moveq(c, 64));                                     /* moveq #64,d1 */ \
    QV_ATL(B + 0x02, P##_02) SET_A(0, SH(FIELD));                                   /* lea FIELD(a2,d4.w),a0 */ \
    QV_ATL(B + 0x06, P##_06) SET_DW(0, qv_move<uint16_t>(c, RW(A(0))));             /*~ move.w (a0),d0 */ \
    QV_ATL(B + 0x08, P##_08) QV_BCC(qv_cond(c, QV_CC_EQ), B + 0x08, NEXT);          /*~ beq.s NEXT */ \
    QV_ATL(B + 0x0a, P##_0a) QV_BCCL(qv_cond(c, QV_CC_MI), B + 0x0a, B + 0x12, P##_12);  /*~ bmi.s B+$12 */ \
    QV_ATL(B + 0x0c, P##_0c) WW(A(0), qv_sub<uint16_t>(c, DW(1), RW(A(0))));        /* sub.w d1,(a0) */ \
    QV_ATL(B + 0x0e, P##_0e) QV_BCCL(qv_cond(c, QV_CC_CS), B + 0x0e, B + 0x16, P##_16);  /*~ bcs.s B+$16 */ \
    QV_ATL(B + 0x10, P##_10) QV_GOTO(B + 0x10, NEXT);                               /*~ bra.s NEXT */ \
    QV_ATL(B + 0x12, P##_12) WW(A(0), qv_add<uint16_t>(c, DW(1), RW(A(0))));        /*~ add.w d1,(a0) */ \
    QV_ATL(B + 0x14, P##_14) QV_BCC(qv_cond(c, QV_CC_CC), B + 0x14, NEXT);          /*~ bcc.s NEXT */ \
    QV_ATL(B + 0x16, P##_16) WW(A(0), qv_clr<uint16_t>(c))                          /*~ clr.w (a0) */

namespace {

constexpr uint32_t frame_counter = 0x100806;
constexpr uint32_t seed_hi = 0x100880;
constexpr uint32_t front_flag = 0x10cf10;      // byte, set by master_cand_front_flag
constexpr uint32_t heading_error = 0x10cf12;   // scratch of master_special_drive
constexpr uint32_t route_table = 0x023674;     // longs by route number: routes of 8-byte points
constexpr uint32_t patrol_routes = 0x0171b8;   // longs by route number: patrol routes of 4-byte points
constexpr uint32_t patrol_table = 0x023f26;    // the patrol dispatcher's two longs

constexpr uint32_t random_at = 0x032f0c;       // master_random
constexpr uint32_t lookup_long_at = 0x02a220;  // master_lookup_long
constexpr uint32_t atan2_at = 0x02a0b4;        // master_atan2
constexpr uint32_t route_follow_at = 0x02318c; // master_route_follow
constexpr uint32_t front_flag_at = 0x023222;   // master_cand_front_flag
constexpr uint32_t waypoint_step_at = 0x02329c;  // master_obj_10cf1a_step
constexpr uint32_t wander_at = 0x023254;       // master_special_wander
constexpr uint32_t push_decay_at = 0x023156;   // master_special_push_decay

}  // namespace

// Drive a route while aiming: the front flag, the aiming heading turned
// towards the own vehicle by at most 320; the speed changed by a tenth of
// -(|turn| + |turn rate|), then 24 slower while the front flag is set, else
// 16 slower above three quarters of the limit or faster by the acceleration;
// the route step; the driving heading turned by (error x gain) >> 15 cut to
// 544 and to 104 from the last turn rate; the movement step with pushes; the
// push decay (with its wander step) and the wander step again.
uint32_t master_special_drive_aim(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x022f02)
    // step: the front flag, the aim turned towards the own vehicle
    QV_AT(0x022f02) QV_JSR(0x022f02, 0x022f06, front_flag_at);            /*~ bsr.w master_cand_front_flag */
    SP_AIM_OWN(aim, 0x022f06, 320);
    // step: the speed change
    QV_AT(0x022f32) qv_tst<uint16_t>(c, DW(0));                           /*~ tst.w d0 */
    QV_AT(0x022f34) QV_BCC(qv_cond(c, QV_CC_MI), 0x022f34, 0x022f38);     /*~ bmi.s $22f38 */
    QV_AT(0x022f36) SET_DW(0, qv_neg<uint16_t>(c, DW(0)));                // neg.w d0
    QV_AT(0x022f38) SET_DW(1, qv_move<uint16_t>(c, RW(MI(-108))));        /*~ move.w -108(a3,d4.w),d1 */
    QV_AT(0x022f3c) QV_BCC(qv_cond(c, QV_CC_MI), 0x022f3c, 0x022f40);     /*~ bmi.s $22f40 */
    QV_AT(0x022f3e) SET_DW(1, qv_neg<uint16_t>(c, DW(1)));                // neg.w d1
    QV_AT(0x022f40) SET_DW(0, qv_add<uint16_t>(c, DW(1), DW(0)));         /*~ add.w d1,d0 */
    QV_AT(0x022f42) SET_D(0, qv_muls(c, 6553, DW(0)));                    // muls.w #6553,d0
    QV_AT(0x022f46) SET_D(0, qv_swap(c, D(0)));                           // swap d0
    QV_AT(0x022f48) qv_tst_at<uint8_t>(rt, front_flag);                   /*~ tst.b $10cf10 */
    QV_AT(0x022f4e) QV_BCC(qv_cond(c, QV_CC_EQ), 0x022f4e, 0x022f56);     /*~ beq.s $22f56 */
    QV_AT(0x022f50) SET_DW(0, qv_sub<uint16_t>(c, 8, DW(0)));             /*~ subi.w #8,d0 */
    QV_AT(0x022f54) QV_GOTO(0x022f54, 0x022f66);                          /*~ bra.s $22f66 */
    QV_AT(0x022f56) SET_DW(3, qv_move<uint16_t>(c, RW(MI(-124))));        /*~ move.w -124(a3,d4.w),d3 */
    QV_AT(0x022f5a) SET_D(3, qv_mulu(c, 0xc000, DW(3)));                  // mulu.w #$c000,d3
    QV_AT(0x022f5e) SET_D(3, qv_swap(c, D(3)));                           // swap d3
    QV_AT(0x022f60) qv_cmp<uint16_t>(c, RW(SH(6)), DW(3));                /*~ cmp.w 6(a2,d4.w),d3 */
    QV_AT(0x022f64) QV_BCC(qv_cond(c, QV_CC_CC), 0x022f64, 0x022f6c);     /*~ bcc.s $22f6c */
    QV_AT(0x022f66) SET_DW(0, qv_sub<uint16_t>(c, 16, DW(0)));            /*~ subi.w #16,d0 */
    QV_AT(0x022f6a) QV_GOTO(0x022f6a, 0x022f70);                          /*~ bra.s $22f70 */
    QV_AT(0x022f6c) SET_DW(0, qv_add<uint16_t>(c, RW(MI(-122)), DW(0)));  /*~ add.w -122(a3,d4.w),d0 */
    QV_AT(0x022f70) WW(SH(6), qv_add<uint16_t>(c, DW(0), RW(SH(6))));     /*~ add.w d0,6(a2,d4.w) */
    QV_AT(0x022f74) QV_BCC(qv_cond(c, QV_CC_PL), 0x022f74, 0x022f7c);     /*~ bpl.s $22f7c */
    QV_AT(0x022f76) WW(SH(6), qv_move<uint16_t>(c, 0));                   /*~ move.w #0,6(a2,d4.w) */
    // step: the route step and the driving heading
    QV_AT(0x022f7c) QV_JSR(0x022f7c, 0x022f80, route_follow_at);          /*~ bsr.w master_route_follow */
    QV_AT(0x022f80) SET_DW(0, qv_move<uint16_t>(c, RW(MI(-116))));        /*~ move.w -116(a3,d4.w),d0 */
    QV_AT(0x022f84) SET_DW(0, qv_sub<uint16_t>(c, RW(SH(4)), DW(0)));     /*~ sub.w 4(a2,d4.w),d0 */
    QV_AT(0x022f88) SET_D(0, qv_muls(c, RW(MI(-106)), DW(0)));            // muls.w -106(a3,d4.w),d0
    QV_AT(0x022f8c) SET_D(0, qv_add<uint32_t>(c, D(0), D(0)));            /*~ add.l d0,d0 */
    QV_AT(0x022f8e) SET_D(0, qv_swap(c, D(0)));                           // swap d0
    QV_AT(0x022f90) qv_tst<uint16_t>(c, DW(0));                           /*~ tst.w d0 */
    SP_CLAMP(steer, 0x022f92, 0, 544, 0x022faa, L_0x022faa);
    SP_RATE(rl, 0x022faa, 104);
    QV_AT(0x022fd4) WW(SH(4), qv_add<uint16_t>(c, DW(0), RW(SH(4))));     /*~ add.w d0,4(a2,d4.w) */
    // step: the movement step with pushes, the push decay, the wander step
    SP_MOVEMENT(mv, 0x022fd8, SP_KEEP);
    QV_AT(0x023012) QV_JSR(0x023012, 0x023016, push_decay_at);            /*~ bsr.w master_special_push_decay */
    QV_AT(0x023016) QV_JSR(0x023016, 0x02301a, wander_at);                /*~ bsr.w master_special_wander */
    QV_AT(0x02301a) QV_RTS(0x02301a);                                     // rts
    QV_END(master_special_drive_aim)
}

// Stand and aim: the aiming heading turned towards the own vehicle (plus the
// wander offset) by at most 480, the waypoint step on the record's route, the
// wander step. The record neither moves nor changes its speed.
uint32_t master_special_stand(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x02301c)
    // step: turn the aiming heading towards the own vehicle
    SP_AIM_OWN(aim, 0x02301c, 480);
    // step: the waypoint step on the route, the wander step
    QV_AT(0x023048) SET_A(1, route_table);                                          /*~ lea $23674(pc),a1 */
    QV_AT(0x02304c) (void)0;                                                        /*~ nop */
    QV_AT(0x02304e) SET_DW(0, qv_move<uint16_t>(c, RW(MI(-126))));                  /*~ move.w -126(a3,d4.w),d0 */
    QV_AT(0x023052) SET_DW(0, qv_and<uint16_t>(c, 0x7c, DW(0)));                    /*~ andi.w #$7c,d0 */
    QV_AT(0x023056) SET_A(1, qv_rd<uint32_t>(rt, qv_ea_idx(A(1), 0, D(0), true)));  /*~ movea.l 0(a1,d0.w),a1 */
    QV_AT(0x02305a) SET_DW(5, qv_move<uint16_t>(c, RW(MI(-96))));                   /*~ move.w -96(a3,d4.w),d5 */
    QV_AT(0x02305e) SET_DW(5, qv_and<uint16_t>(c, 0xf8, DW(5)));                    /*~ andi.w #$f8,d5 */
    QV_AT(0x023062) QV_JSR(0x023062, 0x023066, waypoint_step_at);                   /*~ bsr.w master_obj_10cf1a_step */
    QV_AT(0x023066) QV_JSR(0x023066, 0x02306a, wander_at);                          /*~ bsr.w master_special_wander */
    QV_AT(0x02306a) QV_RTS(0x02306a);                                               // rts
    QV_END(master_special_stand)
}

// Drive a route: the route step; the turn (error x gain) >> 16 cut to 512
// and to 96 from the last turn rate, applied to the aiming heading, which the
// driving heading then copies; the speed changed by -|turn| / 14, faster by
// the acceleration when the waypoint lies ahead and the speed is within the
// limit, 8 slower when it lies behind, plus the constant term; the movement
// step with pushes and the push decay.
uint32_t master_special_drive(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x02306e)
    // step: the route step, the turn of both headings
    QV_AT(0x02306e) QV_JSR(0x02306e, 0x023074, route_follow_at);                      // jsr master_route_follow
    QV_AT(0x023074) SET_DW(0, qv_move<uint16_t>(c, RW(MI(-116))));                    /*~ move.w -116(a3,d4.w),d0 */
    QV_AT(0x023078) SET_DW(0, qv_sub<uint16_t>(c, RW(SH(10)), DW(0)));                /*~ sub.w 10(a2,d4.w),d0 */
    QV_AT(0x02307c) qv_wr<uint16_t>(rt, heading_error, qv_move<uint16_t>(c, DW(0)));  /*~ move.w d0,$10cf12 */
    QV_AT(0x023082) SET_D(0, qv_muls(c, RW(MI(-106)), DW(0)));                        // muls.w -106(a3,d4.w),d0
    QV_AT(0x023086) SET_D(0, qv_swap(c, D(0)));                                       // swap d0
    QV_AT(0x023088) qv_tst<uint16_t>(c, DW(0));                                       // tst.w d0
    SP_CLAMP(steer, 0x02308a, 0, 512, 0x0230a2, L_0x0230a2);
    SP_RATE(rl, 0x0230a2, 96);
    QV_AT(0x0230cc) WW(SH(10), qv_add<uint16_t>(c, DW(0), RW(SH(10))));               /*~ add.w d0,10(a2,d4.w) */
    QV_AT(0x0230d0) SET_DW(1, qv_move<uint16_t>(c, RW(SH(10))));                      /*~ move.w 10(a2,d4.w),d1 */
    QV_AT(0x0230d4) WW(SH(4), qv_move<uint16_t>(c, DW(1)));                           /*~ move.w d1,4(a2,d4.w) */
    // step: the speed change
    QV_AT(0x0230d8) SET_D(0, qv_muls(c, 4681, DW(0)));                                // muls.w #4681,d0
    QV_AT(0x0230dc) SET_D(0, qv_swap(c, D(0)));                                       // swap d0
    QV_AT(0x0230de) qv_tst<uint16_t>(c, DW(0));                                       /*~ tst.w d0 */
    QV_AT(0x0230e0) QV_BCC(qv_cond(c, QV_CC_MI), 0x0230e0, 0x0230e4);                 /*~ bmi.s $230e4 */
    QV_AT(0x0230e2) SET_DW(0, qv_neg<uint16_t>(c, DW(0)));                            // neg.w d0
    QV_AT(0x0230e4) SET_DW(1, qv_load_at<uint16_t>(rt, heading_error));               /*~ move.w $10cf12,d1 */
    QV_AT(0x0230ea) QV_BCC(qv_cond(c, QV_CC_PL), 0x0230ea, 0x0230ee);                 /*~ bpl.s $230ee */
    QV_AT(0x0230ec) SET_DW(1, qv_neg<uint16_t>(c, DW(1)));                            /*~ neg.w d1 */
    QV_AT(0x0230ee) qv_cmp<uint16_t>(c, 0x4000, DW(1));                               /*~ cmpi.w #$4000,d1 */
    QV_AT(0x0230f2) QV_BCC(qv_cond(c, QV_CC_CC), 0x0230f2, 0x023104);                 /*~ bcc.s $23104 */
    QV_AT(0x0230f4) SET_DW(2, qv_move<uint16_t>(c, RW(SH(6))));                       /*~ move.w 6(a2,d4.w),d2 */
    QV_AT(0x0230f8) qv_cmp<uint16_t>(c, RW(MI(-124)), DW(2));                         /*~ cmp.w -124(a3,d4.w),d2 */
    QV_AT(0x0230fc) QV_BCC(qv_cond(c, QV_CC_HI), 0x0230fc, 0x023106);                 /*~ bhi.s $23106 */
    QV_AT(0x0230fe) SET_DW(0, qv_add<uint16_t>(c, RW(MI(-122)), DW(0)));              /*~ add.w -122(a3,d4.w),d0 */
    QV_AT(0x023102) QV_GOTO(0x023102, 0x023106);                                      /*~ bra.s $23106 */
    QV_AT(0x023104) SET_DW(0, qv_sub<uint16_t>(c, 8, DW(0)));                         /*~ subq.w #8,d0 */
    QV_AT(0x023106) SET_DW(0, qv_add<uint16_t>(c, RW(MI(-118)), DW(0)));              /*~ add.w -118(a3,d4.w),d0 */
    QV_AT(0x02310a) WW(SH(6), qv_add<uint16_t>(c, DW(0), RW(SH(6))));                 /*~ add.w d0,6(a2,d4.w) */
    QV_AT(0x02310e) QV_BCC(qv_cond(c, QV_CC_PL), 0x02310e, 0x023116);                 /*~ bpl.s $23116 */
    QV_AT(0x023110) WW(SH(6), qv_move<uint16_t>(c, 0));                               /*~ move.w #0,6(a2,d4.w) */
    // step: the movement step with pushes, the push decay
    SP_MOVEMENT(mv, 0x023116, SP_KEEP);
    QV_AT(0x023150) QV_JSR(0x023150, 0x023154, push_decay_at);                        /*~ bsr.w master_special_push_decay */
    QV_AT(0x023154) QV_RTS(0x023154);                                                 // rts
    QV_END(master_special_drive)
}

// The push pair (shared +84, +86) each moved 64 towards 0 (a value within 64
// of 0 becomes 0), then the wander step.
uint32_t master_special_push_decay(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x023156)
    SP_DECAY(x, 0x023156, 84, 0x02316e);
    SP_DECAY(z, 0x02316e, 86, 0x023186);
    QV_AT(0x023186) QV_JSR(0x023186, 0x02318a, wander_at);  /*~ bsr.w master_special_wander */
    QV_AT(0x02318a) QV_RTS(0x02318a);                       // rts
    QV_END(master_special_push_decay)
}

// On a frame whose counter has its low six bits zero a new wander target
// (mirror -110) of -1280..1279 from the seed; then the wander offset (mirror
// -112) moves towards it by at most 32.
uint32_t master_special_wander(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x023254)
    // step: a new wander target on every 64th frame
    QV_AT(0x023254) SET_DW(0, qv_load_at<uint16_t>(rt, frame_counter));      /*~ move.w $100806,d0 */
    QV_AT(0x02325a) SET_DW(0, qv_and<uint16_t>(c, 0x3f, DW(0)));             /*~ andi.w #$3f,d0 */
    QV_AT(0x02325e) QV_BCC(qv_cond(c, QV_CC_NE), 0x02325e, 0x023276);        /*~ bne.s $23276 */
    QV_AT(0x023260) QV_JSR(0x023260, 0x023266, random_at);                   // jsr master_random
    QV_AT(0x023266) SET_DW(0, qv_load_at<uint16_t>(rt, seed_hi));            /*~ move.w $100880,d0 */
    QV_AT(0x02326c) SET_D(0, qv_muls(c, 2560, DW(0)));                       // muls.w #2560,d0
    QV_AT(0x023270) SET_D(0, qv_swap(c, D(0)));                              // swap d0
    QV_AT(0x023272) WW(MI(-110), qv_move<uint16_t>(c, DW(0)));               /*~ move.w d0,-110(a3,d4.w) */
    // step: the offset towards the target, at most 32
    QV_AT(0x023276) SET_DW(0, qv_move<uint16_t>(c, RW(MI(-110))));           /*~ move.w -110(a3,d4.w),d0 */
    QV_AT(0x02327a) SET_DW(0, qv_sub<uint16_t>(c, RW(MI(-112)), DW(0)));     /*~ sub.w -112(a3,d4.w),d0 */
    SP_CLAMP(lim, 0x02327e, 0, 32, 0x023296, L_0x023296);
    QV_AT(0x023296) WW(MI(-112), qv_add<uint16_t>(c, DW(0), RW(MI(-112))));  /*~ add.w d0,-112(a3,d4.w) */
    QV_AT(0x02329a) QV_RTS(0x02329a);                                        // rts
    QV_END(master_special_wander)
}

// The patrol's two legs by bit 1 of the waypoint index: a computed call
// through the two longs at 0x023f26.
uint32_t master_special_patrol_dispatch(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x023f0e)
    QV_AT(0x023f0e) SET_A(0, patrol_table);                                         // lea $23f26(pc),a0
    QV_AT(0x023f12) (void)0;                                                        /*~ nop */
    QV_AT(0x023f14) SET_DW(0, qv_move<uint16_t>(c, RW(MI(-96))));                   /*~ move.w -96(a3,d4.w),d0 */
    QV_AT(0x023f18) SET_DW(0, qv_and<uint16_t>(c, 2, DW(0)));                       /*~ andi.w #2,d0 */
    QV_AT(0x023f1c) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                   // add.w d0,d0
    QV_AT(0x023f1e) SET_A(0, qv_rd<uint32_t>(rt, qv_ea_idx(A(0), 0, D(0), true)));  /*~ movea.l 0(a0,d0.w),a0 */
    QV_AT(0x023f22) QV_JSR_IND(0x023f22, 0x023f24, A(0));                           // jsr (a0)
    QV_AT(0x023f24) QV_RTS(0x023f24);                                               // rts
    QV_END(master_special_patrol_dispatch)
}

// Patrol: the route point at index (mirror -96 AND 0x3c), restarting at
// index 2 on a point whose x is 0; within |dx| + |dz| < 32 the point is
// reached (index + 2, timer 300, a new wander offset from the seed); the
// heading towards the point turned by at most 336, the speed changed by
// -|turn / 8|, the acceleration while within the limit and the constant
// term; the movement step without pushes and the push decay in line.
uint32_t master_special_patrol(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x023f94)
    // step: the route point at the index, restarting at index 2
    QV_AT(0x023f94) QV_JSR(0x023f94, 0x023f9a, random_at);                                // jsr master_random
    QV_AT(0x023f9a) SET_A(1, patrol_routes);                                              /*~ lea $171b8,a1 */
    QV_AT(0x023fa0) SET_DW(0, qv_move<uint16_t>(c, RW(MI(-126))));                        /*~ move.w -126(a3,d4.w),d0 */
    QV_AT(0x023fa4) SET_DW(0, qv_and<uint16_t>(c, 0x7c, DW(0)));                          /*~ andi.w #$7c,d0 */
    QV_AT(0x023fa8) SET_A(1, qv_rd<uint32_t>(rt, qv_ea_idx(A(1), 0, D(0), true)));        /*~ movea.l 0(a1,d0.w),a1 */
    QV_AT(0x023fac) SET_DW(2, qv_move<uint16_t>(c, RW(SH(0))));                           /*~ move.w 0(a2,d4.w),d2 */
    QV_AT(0x023fb0) SET_DW(1, qv_move<uint16_t>(c, RW(MI(-96))));                         /*~ move.w -96(a3,d4.w),d1 */
    QV_AT(0x023fb4) SET_DW(1, qv_and<uint16_t>(c, 0x3c, DW(1)));                          /*~ andi.w #$3c,d1 */
    QV_AT(0x023fb8) SET_DW(0, qv_move<uint16_t>(c, RW(qv_ea_idx(A(1), 0, D(1), true))));  /*~ move.w 0(a1,d1.w),d0 */
    QV_AT(0x023fbc) QV_BCC(qv_cond(c, QV_CC_NE), 0x023fbc, 0x023fca);                     /*~ bne.w $23fca */
    QV_AT(0x023fc0) SET_D(1, qv_moveq(c, 0));                                             /*~ moveq #0,d1 */
    QV_AT(0x023fc2) WW(MI(-96), qv_move<uint16_t>(c, 2));                                 /*~ move.w #2,-96(a3,d4.w) */
    QV_AT(0x023fc8) SET_DW(0, qv_move<uint16_t>(c, RW(A(1))));                            /*~ move.w (a1),d0 */
    // step: the distance to the point; reached within 32
    QV_AT(0x023fca) SET_DW(0, qv_sub<uint16_t>(c, DW(2), DW(0)));                         /*~ sub.w d2,d0 */
    QV_AT(0x023fcc) SET_DW(2, qv_move<uint16_t>(c, DW(0)));                               /*~ move.w d0,d2 */
    QV_AT(0x023fce) QV_BCC(qv_cond(c, QV_CC_PL), 0x023fce, 0x023fd2);                     /*~ bpl.s $23fd2 */
    QV_AT(0x023fd0) SET_DW(2, qv_neg<uint16_t>(c, DW(2)));                                /*~ neg.w d2 */
    QV_AT(0x023fd2) SET_DW(1, qv_move<uint16_t>(c, RW(qv_ea_idx(A(1), 2, D(1), true))));  /*~ move.w 2(a1,d1.w),d1 */
    QV_AT(0x023fd6) SET_DW(1, qv_sub<uint16_t>(c, RW(SH(2)), DW(1)));                     /*~ sub.w 2(a2,d4.w),d1 */
    QV_AT(0x023fda) SET_DW(3, qv_move<uint16_t>(c, DW(1)));                               /*~ move.w d1,d3 */
    QV_AT(0x023fdc) QV_BCC(qv_cond(c, QV_CC_PL), 0x023fdc, 0x023fe0);                     /*~ bpl.s $23fe0 */
    QV_AT(0x023fde) SET_DW(3, qv_neg<uint16_t>(c, DW(3)));                                /*~ neg.w d3 */
    QV_AT(0x023fe0) SET_DW(3, qv_add<uint16_t>(c, DW(2), DW(3)));                         /*~ add.w d2,d3 */
    QV_AT(0x023fe2) qv_cmp<uint16_t>(c, 32, DW(3));                                       /*~ cmpi.w #32,d3 */
    QV_AT(0x023fe6) QV_BCC(qv_cond(c, QV_CC_CC), 0x023fe6, 0x023ffe);                     /*~ bcc.w $23ffe */
    QV_AT(0x023fea) WW(MI(-96), qv_add<uint16_t>(c, 2, RW(MI(-96))));                     /*~ addq.w #2,-96(a3,d4.w) */
    QV_AT(0x023fee) WW(MI(-94), qv_move<uint16_t>(c, 300));                               /*~ move.w #300,-94(a3,d4.w) */
    QV_AT(0x023ff4) SET_DW(5, qv_load_at<uint16_t>(rt, seed_hi));                         /*~ move.w $100880,d5 */
    QV_AT(0x023ffa) WW(MI(-112), qv_move<uint16_t>(c, DW(5)));                            /*~ move.w d5,-112(a3,d4.w) */
    // step: the heading towards the point
    QV_AT(0x023ffe) QV_JSR(0x023ffe, 0x024004, atan2_at);                                 // jsr master_atan2
    QV_AT(0x024004) WW(MI(-116), qv_move<uint16_t>(c, DW(0)));                            /*~ move.w d0,-116(a3,d4.w) */
    QV_AT(0x024008) SET_DW(0, qv_sub<uint16_t>(c, RW(SH(10)), DW(0)));                    /*~ sub.w 10(a2,d4.w),d0 */
    SP_CLAMP(lim, 0x02400c, 0, 336, 0x024024, L_0x024024);
    QV_AT(0x024024) WW(SH(10), qv_add<uint16_t>(c, DW(0), RW(SH(10))));                   /*~ add.w d0,10(a2,d4.w) */
    QV_AT(0x024028) SET_DW(1, qv_move<uint16_t>(c, RW(SH(10))));                          /*~ move.w 10(a2,d4.w),d1 */
    QV_AT(0x02402c) WW(SH(4), qv_move<uint16_t>(c, DW(1)));                               /*~ move.w d1,4(a2,d4.w) */
    // step: the speed change
    QV_AT(0x024030) SET_DW(0, qv_asr<uint16_t>(c, DW(0), 3));                             /*~ asr.w #3,d0 */
    QV_AT(0x024032) QV_BCC(qv_cond(c, QV_CC_MI), 0x024032, 0x024036);                     /*~ bmi.s $24036 */
    QV_AT(0x024034) SET_DW(0, qv_neg<uint16_t>(c, DW(0)));                                // neg.w d0
    QV_AT(0x024036) SET_DW(1, qv_move<uint16_t>(c, RW(SH(6))));                           /*~ move.w 6(a2,d4.w),d1 */
    QV_AT(0x02403a) qv_cmp<uint16_t>(c, RW(MI(-124)), DW(1));                             /*~ cmp.w -124(a3,d4.w),d1 */
    QV_AT(0x02403e) QV_BCC(qv_cond(c, QV_CC_HI), 0x02403e, 0x024044);                     /*~ bhi.s $24044 */
    QV_AT(0x024040) SET_DW(0, qv_add<uint16_t>(c, RW(MI(-122)), DW(0)));                  /*~ add.w -122(a3,d4.w),d0 */
    QV_AT(0x024044) SET_DW(0, qv_add<uint16_t>(c, RW(MI(-118)), DW(0)));                  /*~ add.w -118(a3,d4.w),d0 */
    QV_AT(0x024048) WW(SH(6), qv_add<uint16_t>(c, DW(0), RW(SH(6))));                     /*~ add.w d0,6(a2,d4.w) */
    QV_AT(0x02404c) QV_BCC(qv_cond(c, QV_CC_PL), 0x02404c, 0x024054);                     /*~ bpl.s $24054 */
    QV_AT(0x02404e) WW(SH(6), qv_move<uint16_t>(c, 0));                                   /*~ move.w #0,6(a2,d4.w) */
    // step: the movement step without pushes, the push decay in line
    SP_MOVEMENT(mv, 0x024054, SP_DROP);
    SP_DECAY(x, 0x024086, 84, 0x02409e);
    SP_DECAY(z, 0x02409e, 86, 0x0240b6);
    QV_AT(0x0240b6) QV_RTS(0x0240b6);                                                     // rts
    QV_END(master_special_patrol)
}

#undef SP_CLAMP
#undef SP_AIM_OWN
#undef SP_RATE
#undef SP_MOVEMENT
#undef SP_DECAY
#undef SP_KEEP
#undef SP_DROP
#undef MI
#undef SH
#undef RW
#undef WW

namespace {

// The state table of master_special_state_dispatch, decoded as three or.b
// instructions that run on into master_special_drive_aim.
constexpr x68_stretch rows[] = {
    x68_row(0x022ef6, 0x022ef6, 0x022efe, 3, X68_RUNS_ON, 0x022f02),
};

const uint32_t drive_aim_cases[] = {
    0x022f02, 0x022f06, 0x022f0a, 0x022f0e, 0x022f12, 0x022f16, 0x022f18, 0x022f1c, 0x022f1e, 0x022f22,
    0x022f24, 0x022f28, 0x022f2a, 0x022f2e, 0x022f32, 0x022f34, 0x022f36, 0x022f38, 0x022f3c, 0x022f3e,
    0x022f40, 0x022f42, 0x022f46, 0x022f48, 0x022f4e, 0x022f50, 0x022f54, 0x022f56, 0x022f5a, 0x022f5e,
    0x022f60, 0x022f64, 0x022f66, 0x022f6a, 0x022f6c, 0x022f70, 0x022f74, 0x022f76, 0x022f7c, 0x022f80,
    0x022f84, 0x022f88, 0x022f8c, 0x022f8e, 0x022f90, 0x022f92, 0x022f94, 0x022f98, 0x022f9a, 0x022f9e,
    0x022fa0, 0x022fa4, 0x022fa6, 0x022faa, 0x022fac, 0x022fb0, 0x022fb2, 0x022fb6, 0x022fb8, 0x022fbc,
    0x022fc0, 0x022fc2, 0x022fc6, 0x022fc8, 0x022fcc, 0x022fd0, 0x022fd4, 0x022fd8, 0x022fdc, 0x022fe0,
    0x022fe6, 0x022fe8, 0x022fea, 0x022fee, 0x022ff0, 0x022ff4, 0x022ff6, 0x022ff8, 0x022ffa, 0x022ffe,
    0x023000, 0x023004, 0x023006, 0x023008, 0x02300c, 0x02300e, 0x023012, 0x023016, 0x02301a,
};
const uint32_t stand_cases[] = {
    0x02301c, 0x023020, 0x023024, 0x023028, 0x02302c, 0x02302e, 0x023032, 0x023034, 0x023038, 0x02303a,
    0x02303e, 0x023040, 0x023044, 0x023048, 0x02304c, 0x02304e, 0x023052, 0x023056, 0x02305a, 0x02305e,
    0x023062, 0x023066, 0x02306a,
};
const uint32_t drive_cases[] = {
    0x02306e, 0x023074, 0x023078, 0x02307c, 0x023082, 0x023086, 0x023088, 0x02308a, 0x02308c, 0x023090,
    0x023092, 0x023096, 0x023098, 0x02309c, 0x02309e, 0x0230a2, 0x0230a4, 0x0230a8, 0x0230aa, 0x0230ae,
    0x0230b0, 0x0230b4, 0x0230b8, 0x0230ba, 0x0230be, 0x0230c0, 0x0230c4, 0x0230c8, 0x0230cc, 0x0230d0,
    0x0230d4, 0x0230d8, 0x0230dc, 0x0230de, 0x0230e0, 0x0230e2, 0x0230e4, 0x0230ea, 0x0230ec, 0x0230ee,
    0x0230f2, 0x0230f4, 0x0230f8, 0x0230fc, 0x0230fe, 0x023102, 0x023104, 0x023106, 0x02310a, 0x02310e,
    0x023110, 0x023116, 0x02311a, 0x02311e, 0x023124, 0x023126, 0x023128, 0x02312c, 0x02312e, 0x023132,
    0x023134, 0x023136, 0x023138, 0x02313c, 0x02313e, 0x023142, 0x023144, 0x023146, 0x02314a, 0x02314c,
    0x023150, 0x023154,
};
const uint32_t push_decay_cases[] = {
    0x023156, 0x023158, 0x02315c, 0x02315e, 0x023160, 0x023162, 0x023164, 0x023166, 0x023168, 0x02316a,
    0x02316c, 0x02316e, 0x023170, 0x023174, 0x023176, 0x023178, 0x02317a, 0x02317c, 0x02317e, 0x023180,
    0x023182, 0x023184, 0x023186, 0x02318a,
};
const uint32_t wander_cases[] = {
    0x023254, 0x02325a, 0x02325e, 0x023260, 0x023266, 0x02326c, 0x023270, 0x023272, 0x023276, 0x02327a,
    0x02327e, 0x023280, 0x023284, 0x023286, 0x02328a, 0x02328c, 0x023290, 0x023292, 0x023296, 0x02329a,
};
const uint32_t patrol_dispatch_cases[] = {
    0x023f0e, 0x023f12, 0x023f14, 0x023f18, 0x023f1c, 0x023f1e, 0x023f22, 0x023f24,
};
const uint32_t patrol_cases[] = {
    0x023f94, 0x023f9a, 0x023fa0, 0x023fa4, 0x023fa8, 0x023fac, 0x023fb0, 0x023fb4, 0x023fb8, 0x023fbc,
    0x023fc0, 0x023fc2, 0x023fc8, 0x023fca, 0x023fcc, 0x023fce, 0x023fd0, 0x023fd2, 0x023fd6, 0x023fda,
    0x023fdc, 0x023fde, 0x023fe0, 0x023fe2, 0x023fe6, 0x023fea, 0x023fee, 0x023ff4, 0x023ffa, 0x023ffe,
    0x024004, 0x024008, 0x02400c, 0x02400e, 0x024012, 0x024014, 0x024018, 0x02401a, 0x02401e, 0x024020,
    0x024024, 0x024028, 0x02402c, 0x024030, 0x024032, 0x024034, 0x024036, 0x02403a, 0x02403e, 0x024040,
    0x024044, 0x024048, 0x02404c, 0x02404e, 0x024054, 0x024058, 0x02405c, 0x024062, 0x024064, 0x024066,
    0x02406a, 0x02406c, 0x024070, 0x024072, 0x024074, 0x024076, 0x024078, 0x02407c, 0x02407e, 0x024080,
    0x024082, 0x024086, 0x024088, 0x02408c, 0x02408e, 0x024090, 0x024092, 0x024094, 0x024096, 0x024098,
    0x02409a, 0x02409c, 0x02409e, 0x0240a0, 0x0240a4, 0x0240a6, 0x0240a8, 0x0240aa, 0x0240ac, 0x0240ae,
    0x0240b0, 0x0240b2, 0x0240b4, 0x0240b6,
};

}  // namespace

extern const qv_fn_desc master_special_objects_fns[] = {
    {"master_special_drive_aim", 0x022f02, 0x02301a, 89, master_special_drive_aim, drive_aim_cases, std::size(drive_aim_cases)},
    {"master_special_stand", 0x02301c, 0x02306a, 23, master_special_stand, stand_cases, std::size(stand_cases)},
    {"master_special_drive", 0x02306e, 0x023154, 72, master_special_drive, drive_cases, std::size(drive_cases)},
    {"master_special_push_decay", 0x023156, 0x02318a, 24, master_special_push_decay, push_decay_cases, std::size(push_decay_cases)},
    {"master_special_wander", 0x023254, 0x02329a, 20, master_special_wander, wander_cases, std::size(wander_cases)},
    {"master_special_patrol_dispatch", 0x023f0e, 0x023f24, 8, master_special_patrol_dispatch, patrol_dispatch_cases, std::size(patrol_dispatch_cases)},
    {"master_special_patrol", 0x023f94, 0x0240b6, 94, master_special_patrol, patrol_cases, std::size(patrol_cases)},
    x68_stretch_desc<&qvm_rt, rows, 0>("master_special_state_table"),
};
extern const uint32_t master_special_objects_fns_n = std::size(master_special_objects_fns);
