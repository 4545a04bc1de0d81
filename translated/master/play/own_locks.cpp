// Lock tests of the objects' shot routine (A2 = the record of 0x904000,
// A3 = its mirror record of 0x107880).
//
// master_lock_test_own: the own vehicle nearer than 4096 units (squared
// distance below 0x1000000; else the count mirror +106 is cleared), faced by
// the record within 0x5FF (else cleared), crossing its heading slowly enough
// (|sin(0x100112 - heading)| x 0x101904, the upper word, times the distance
// steps 0x0D00 x k, the upper word, below 88), and in the strict mode
// (0x902014) not distant and near the own heading: the count rises, and once
// above the delay 0x101C20 with a clear line (master_ray_march) and mirror
// +22 and +118 set, the lock (0x10CFF2 = 0xFF, count 0). Nearer than 640
// units a record facing the own vehicle within 0x0C00 locks at once when a
// walk along its heading over the stage grid (0x10B844; the steps by the
// root of the squared distance left in 0x10CFD8 by an earlier call) meets
// only empty cells; else the main path goes on with whatever D2 holds.
// Two stretches around master_ray_march.
// master_lock_test_cross: in the strict mode, for display kind 1: a fast
// crossing (0x2800000 or more) cancels the lock; a slow one (below 0x1C00000)
// locks through its own window of 0x0B00 and the ray.
#include <iterator>

#include "cpu68k/qv_kit.h"

namespace {

constexpr uint32_t atan2_ = 0x02A0B4, sin_ = 0x02A238, isqrt = 0x02A1C2, lookup_long = 0x02A220;
constexpr uint32_t distance_steps = 0x029AE8, ray_march = 0x029904;
constexpr uint32_t own_x = 0x100100, own_z = 0x100102, own_heading = 0x100106, drive_angle = 0x100112;
constexpr uint32_t motion_dir = 0x100200, motion_speed = 0x100202, drive_speed = 0x101904, lock_delay = 0x101C20;
constexpr uint32_t stage_grid = 0x10B844, lock_dist2 = 0x10CFD8, lock_flag = 0x10CFF2, ray_clear = 0x10CFF4;
constexpr uint32_t strict_mode = 0x902014;

}  // namespace

uint32_t master_lock_test_own(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x02980E)
    // step: no lock yet; bearing and squared distance of the own vehicle from the record
    QV_AT(0x02980E) qv_clr_at<uint8_t>(rt, lock_flag); /*~ clr.b $10CFF2 */
    QV_AT(0x029814) SET_DW(0, qv_load_at<uint16_t>(rt, own_x)); /*~ move.w $100100,d0 */
    QV_AT(0x02981A) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, A(2)), DW(0))); /*~ sub.w (a2),d0 */
    QV_AT(0x02981C) SET_DW(1, qv_load_at<uint16_t>(rt, own_z)); /*~ move.w $100102,d1 */
    QV_AT(0x029822) SET_DW(1, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_disp(A(2), 2)), DW(1))); /*~ sub.w 2(a2),d1 */
    QV_AT(0x029826) SET_DW(2, qv_move<uint16_t>(c, DW(0))); /*~ move.w d0,d2 */
    QV_AT(0x029828) SET_DW(3, qv_move<uint16_t>(c, DW(1))); /*~ move.w d1,d3 */
    QV_AT(0x02982A) QV_JSR(0x02982A, 0x029830, atan2_); /*~ jsr $2A0B4 */
    QV_AT(0x029830) SET_D(2, qv_muls(c, DW(2), DW(2))); /*~ muls d2,d2 */
    QV_AT(0x029832) SET_D(3, qv_muls(c, DW(3), DW(3))); /*~ muls d3,d3 */
    QV_AT(0x029834) SET_D(2, qv_add<uint32_t>(c, D(3), D(2))); /*~ add.l d3,d2 */
    // step: 4096 units or farther clears the count; nearer than 640 the close range
    QV_AT(0x029836) qv_cmp<uint32_t>(c, 0x1000000, D(2)); /*~ cmpi.l #$1000000,d2 */
    QV_AT(0x02983C) QV_BCC(qv_cond(c, QV_CC_CC), 0x02983C, 0x0298FC); /*~ bcc.w clear */
    QV_AT(0x029840) qv_cmp<uint32_t>(c, 0x64000, D(2)); /*~ cmpi.l #$64000,d2 */
    QV_AT(0x029846) QV_BCC(qv_cond(c, QV_CC_CS), 0x029846, 0x029A1C); /*~ bcs.w close */
    QV_AT(0x02984A) qv_wr<uint32_t>(rt, lock_dist2, qv_move<uint32_t>(c, D(2))); /*~ move.l d2,$10CFD8 */
    // step: the record faces the own vehicle within 0x5FF
    QV_AT(0x029850) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_disp(A(2), 10)), DW(0))); /*~ sub.w 10(a2),d0 */
    QV_AT(0x029854) SET_DW(1, qv_move<uint16_t>(c, DW(0))); /*~ move.w d0,d1 */
    QV_AT(0x029856) QV_BCC(qv_cond(c, QV_CC_PL), 0x029856, 0x02985A); /*~ bpl.s facing */
    QV_AT(0x029858) SET_DW(1, qv_neg<uint16_t>(c, DW(1))); /*~ neg.w d1 */
    QV_AT(0x02985A) qv_cmp<uint16_t>(c, 0x0600, DW(1)); /*~ cmpi.w #$600,d1 */
    QV_AT(0x02985E) QV_BCC(qv_cond(c, QV_CC_CC), 0x02985E, 0x0298FC); /*~ bcc.w clear */
    // step: the own drive across the record's heading, scaled by the distance steps, below 88
    QV_AT(0x029862) SET_DW(0, qv_load_at<uint16_t>(rt, drive_angle)); /*~ move.w $100112,d0 */
    QV_AT(0x029868) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_disp(A(2), 10)), DW(0))); /*~ sub.w 10(a2),d0 */
    QV_AT(0x02986C) QV_JSR(0x02986C, 0x029872, sin_); /*~ jsr $2A238 */
    QV_AT(0x029872) qv_tst<uint16_t>(c, DW(0)); /*~ tst.w d0 */
    QV_AT(0x029874) QV_BCC(qv_cond(c, QV_CC_PL), 0x029874, 0x029878); /*~ bpl.s across */
    QV_AT(0x029876) SET_DW(0, qv_neg<uint16_t>(c, DW(0))); /*~ neg.w d0 */
    QV_AT(0x029878) SET_D(0, qv_mulu(c, qv_rd<uint16_t>(rt, drive_speed), DW(0))); /*~ mulu $101904,d0 */
    QV_AT(0x02987E) SET_D(0, qv_swap(c, D(0))); /*~ swap d0 */
    QV_AT(0x029880) QV_JSR(0x029880, 0x029884, distance_steps); /*~ bsr.w $29AE8 */
    QV_AT(0x029884) SET_D(0, qv_mulu(c, DW(6), DW(0))); /*~ mulu d6,d0 */
    QV_AT(0x029886) SET_D(0, qv_swap(c, D(0))); /*~ swap d0 */
    QV_AT(0x029888) qv_cmp<uint16_t>(c, 0x58, DW(0)); /*~ cmpi.w #$58,d0 */
    QV_AT(0x02988C) QV_BCC(qv_cond(c, QV_CC_CC), 0x02988C, 0x0298FA); /*~ bcc.w done */
    // step: in the strict mode a distant record near the own heading does not count
    QV_AT(0x029890) qv_tst_at<uint16_t>(rt, strict_mode); /*~ tst.w $902014 */
    QV_AT(0x029896) QV_BCC(qv_cond(c, QV_CC_EQ), 0x029896, 0x0298C2); /*~ beq.s count */
    QV_AT(0x029898) qv_cmp<uint32_t>(c, 0x640000, qv_rd<uint32_t>(rt, lock_dist2)); /*~ cmpi.l #$640000,$10CFD8 */
    QV_AT(0x0298A2) QV_BCC(qv_cond(c, QV_CC_CS), 0x0298A2, 0x0298C2); /*~ bcs.s count */
    QV_AT(0x0298A4) qv_cmp<uint16_t>(c, 6, qv_rd<uint16_t>(rt, qv_ea_disp(A(2), 38))); /*~ cmpi.w #6,38(a2) */
    QV_AT(0x0298AA) QV_BCC(qv_cond(c, QV_CC_EQ), 0x0298AA, 0x0298C2); /*~ beq.s count */
    QV_AT(0x0298AC) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_disp(A(3), 72)))); /*~ move.w 72(a3),d0 */
    QV_AT(0x0298B0) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, own_heading), DW(0))); /*~ sub.w $100106,d0 */
    QV_AT(0x0298B6) QV_BCC(qv_cond(c, QV_CC_PL), 0x0298B6, 0x0298BA); /*~ bpl.s ahead */
    QV_AT(0x0298B8) SET_DW(0, qv_neg<uint16_t>(c, DW(0))); /*~ neg.w d0 */
    QV_AT(0x0298BA) qv_cmp<uint16_t>(c, 0x1000, DW(0)); /*~ cmpi.w #$1000,d0 */
    QV_AT(0x0298BE) QV_BCC(qv_cond(c, QV_CC_CS), 0x0298BE, 0x0298FA); /*~ bcs.w done */
    // step: count up; past the delay and with a clear line, the lock
    QV_AT(0x0298C2) qv_wr<uint16_t>(rt, qv_ea_disp(A(3), 106), qv_add<uint16_t>(c, 1, qv_rd<uint16_t>(rt, qv_ea_disp(A(3), 106)))); /*~ addq.w #1,106(a3) */
    QV_AT(0x0298C6) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_disp(A(3), 106)))); /*~ move.w 106(a3),d0 */
    QV_AT(0x0298CA) qv_cmp<uint16_t>(c, qv_rd<uint16_t>(rt, lock_delay), DW(0)); /*~ cmp.w $101C20,d0 */
    QV_AT(0x0298D0) QV_BCC(qv_cond(c, QV_CC_LS), 0x0298D0, 0x0298FA); /*~ bls.w done */
    QV_AT(0x0298D4) QV_JSR(0x0298D4, 0x0298D8, ray_march); /*~ bsr.w $29904 */
    QV_AT(0x0298D8) qv_tst_at<uint8_t>(rt, ray_clear); /*~ tst.b $10CFF4 */
    QV_AT(0x0298DE) QV_BCC(qv_cond(c, QV_CC_EQ), 0x0298DE, 0x0298FA); /*~ beq.w done */
    QV_AT(0x0298E2) qv_tst<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_disp(A(3), 22))); /*~ tst.w 22(a3) */
    QV_AT(0x0298E6) QV_BCC(qv_cond(c, QV_CC_EQ), 0x0298E6, 0x0298FA); /*~ beq.s done */
    QV_AT(0x0298E8) qv_tst<uint8_t>(c, qv_rd<uint8_t>(rt, qv_ea_disp(A(3), 118))); /*~ tst.b 118(a3) */
    QV_AT(0x0298EC) QV_BCC(qv_cond(c, QV_CC_EQ), 0x0298EC, 0x0298FA); /*~ beq.s done */
    QV_AT(0x0298EE) qv_wr<uint16_t>(rt, qv_ea_disp(A(3), 106), qv_move<uint16_t>(c, 0)); /*~ move.w #0,106(a3) */
    QV_AT(0x0298F4) qv_scc_at(rt, QV_CC_T, lock_flag); /*~ st $10CFF2 */
    QV_AT(0x0298FA) QV_RTS(0x0298FA); // rts
    QV_AT(0x0298FC) qv_wr<uint16_t>(rt, qv_ea_disp(A(3), 106), qv_move<uint16_t>(c, 0)); /*~ move.w #0,106(a3) */
    QV_AT(0x029902) QV_RTS(0x029902); // rts
    // step: close range: facing within 0x0C00 either way, then a walk from the record along its heading
    QV_AT(0x029A1C) SET_A(7, A(7) - 2); qv_wr<uint16_t>(rt, A(7), qv_move<uint16_t>(c, DW(0))); /*~ move.w d0,-(a7) */
    QV_AT(0x029A1E) qv_tst<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_disp(A(3), 22))); /*~ tst.w 22(a3) */
    QV_AT(0x029A22) QV_BCC(qv_cond(c, QV_CC_EQ), 0x029A22, 0x029AE2); /*~ beq.w main */
    QV_AT(0x029A26) qv_tst<uint8_t>(c, qv_rd<uint8_t>(rt, qv_ea_disp(A(3), 118))); /*~ tst.b 118(a3) */
    QV_AT(0x029A2A) QV_BCC(qv_cond(c, QV_CC_EQ), 0x029A2A, 0x029AE2); /*~ beq.w main */
    QV_AT(0x029A2E) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_disp(A(3), 72)))); /*~ move.w 72(a3),d0 */
    QV_AT(0x029A32) SET_DW(0, qv_add<uint16_t>(c, 0x8000, DW(0))); /*~ addi.w #$8000,d0 */
    QV_AT(0x029A36) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_disp(A(2), 10)), DW(0))); /*~ sub.w 10(a2),d0 */
    QV_AT(0x029A3A) SET_DW(0, qv_add<uint16_t>(c, 0x0C00, DW(0))); /*~ addi.w #$C00,d0 */
    QV_AT(0x029A3E) qv_cmp<uint16_t>(c, 0x1800, DW(0)); /*~ cmpi.w #$1800,d0 */
    QV_AT(0x029A42) QV_BCC(qv_cond(c, QV_CC_CC), 0x029A42, 0x029AE2); /*~ bcc.w main */
    QV_AT(0x029A46) SET_D(2, qv_load_at<uint32_t>(rt, lock_dist2)); /*~ move.l $10CFD8,d2 */
    QV_AT(0x029A4C) SET_D(0, qv_move<uint32_t>(c, D(2))); /*~ move.l d2,d0 */
    QV_AT(0x029A4E) QV_JSR(0x029A4E, 0x029A54, isqrt); /*~ jsr $2A1C2 */
    QV_AT(0x029A54) SET_DW(1, qv_lsr<uint16_t>(c, DW(1), 8)); /*~ lsr.w #8,d1 */
    QV_AT(0x029A56) SET_DW(7, qv_move<uint16_t>(c, DW(1))); /*~ move.w d1,d7 */
    QV_AT(0x029A58) SET_DW(7, qv_sub<uint16_t>(c, 1, DW(7))); /*~ subq.w #1,d7 */
    QV_AT(0x029A5A) QV_BCC(qv_cond(c, QV_CC_MI), 0x029A5A, 0x029AD2); /*~ bmi.w lock */
    QV_AT(0x029A5E) SET_A(1, qv_rd<uint32_t>(rt, stage_grid)); /*~ movea.l $10B844,a1 */
    QV_AT(0x029A64) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_disp(A(2), 10)))); /*~ move.w 10(a2),d0 */
    QV_AT(0x029A68) QV_JSR(0x029A68, 0x029A6E, lookup_long); /*~ jsr $2A220 */
    QV_AT(0x029A6E) SET_D(3, qv_move<uint32_t>(c, D(0))); /*~ move.l d0,d3 */
    QV_AT(0x029A70) SET_D(3, qv_swap(c, D(3))); /*~ swap d3 */
    QV_AT(0x029A72) SET_DW(6, qv_move<uint16_t>(c, 0x0100)); /*~ move.w #$100,d6 */
    // step: each step: the grid cell under the point, a non-zero cell blocks
    QV_AT(0x029A76) SET_DW(1, qv_move<uint16_t>(c, DW(6))); /*~ move.w d6,d1 */
    QV_AT(0x029A78) SET_DW(2, qv_move<uint16_t>(c, DW(6))); /*~ move.w d6,d2 */
    QV_AT(0x029A7A) SET_D(2, qv_muls(c, DW(0), DW(2))); /*~ muls d0,d2 */
    QV_AT(0x029A7C) SET_D(2, qv_swap(c, D(2))); /*~ swap d2 */
    QV_AT(0x029A7E) SET_DW(2, qv_neg<uint16_t>(c, DW(2))); /*~ neg.w d2 */
    QV_AT(0x029A80) SET_D(1, qv_muls(c, DW(3), DW(1))); /*~ muls d3,d1 */
    QV_AT(0x029A82) SET_D(1, qv_swap(c, D(1))); /*~ swap d1 */
    QV_AT(0x029A84) SET_DW(1, qv_neg<uint16_t>(c, DW(1))); /*~ neg.w d1 */
    QV_AT(0x029A86) SET_DW(1, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, A(2)), DW(1))); /*~ add.w (a2),d1 */
    QV_AT(0x029A88) SET_DW(2, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_disp(A(2), 2)), DW(2))); /*~ add.w 2(a2),d2 */
    QV_AT(0x029A8C) SET_DW(1, qv_sub<uint16_t>(c, 0x3400, DW(1))); /*~ subi.w #$3400,d1 */
    QV_AT(0x029A90) QV_BCC(qv_cond(c, QV_CC_PL), 0x029A90, 0x029A94); /*~ bpl.s limit */
    QV_AT(0x029A92) SET_D(1, qv_moveq(c, 0)); /*~ moveq #0,d1 */
    QV_AT(0x029A94) qv_cmp<uint16_t>(c, 0x1800, DW(1)); /*~ cmpi.w #$1800,d1 */
    QV_AT(0x029A98) QV_BCC(qv_cond(c, QV_CC_CS), 0x029A98, 0x029A9E); /*~ bcs.s cell */
    QV_AT(0x029A9A) SET_DW(1, qv_move<uint16_t>(c, 0x17FF)); /*~ move.w #$17FF,d1 */
    QV_AT(0x029A9E) SET_DW(1, qv_lsr<uint16_t>(c, DW(1), 6)); /*~ lsr.w #6,d1 */
    QV_AT(0x029AA0) SET_DW(1, qv_and<uint16_t>(c, 0x7E, DW(1))); /*~ andi.w #$7E,d1 */
    QV_AT(0x029AA4) SET_DW(2, qv_sub<uint16_t>(c, 0x7400, DW(2))); /*~ subi.w #$7400,d2 */
    QV_AT(0x029AA8) QV_BCC(qv_cond(c, QV_CC_PL), 0x029AA8, 0x029AAC); /*~ bpl.s limit */
    QV_AT(0x029AAA) SET_D(2, qv_moveq(c, 0)); /*~ moveq #0,d2 */
    QV_AT(0x029AAC) qv_cmp<uint16_t>(c, 0x1800, DW(2)); /*~ cmpi.w #$1800,d2 */
    QV_AT(0x029AB0) QV_BCC(qv_cond(c, QV_CC_CS), 0x029AB0, 0x029AB6); /*~ bcs.s cell */
    QV_AT(0x029AB2) SET_DW(2, qv_move<uint16_t>(c, 0x17FF)); /*~ move.w #$17FF,d2 */
    QV_AT(0x029AB6) SET_DW(2, qv_lsr<uint16_t>(c, DW(2), 2)); /*~ lsr.w #2,d2 */
    QV_AT(0x029AB8) SET_DW(2, qv_and<uint16_t>(c, 0x7E0, DW(2))); /*~ andi.w #$7E0,d2 */
    QV_AT(0x029ABC) SET_DW(1, qv_add<uint16_t>(c, DW(2), DW(1))); /*~ add.w d2,d1 */
    QV_AT(0x029ABE) SET_DW(1, qv_add<uint16_t>(c, DW(2), DW(1))); /*~ add.w d2,d1 */
    QV_AT(0x029AC0) SET_DW(1, qv_add<uint16_t>(c, DW(2), DW(1))); /*~ add.w d2,d1 */
    QV_AT(0x029AC2) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(1), 0, D(1), true)))); /*~ move.w 0(a1,d1.w),d1 */
    QV_AT(0x029AC6) QV_BCC(qv_cond(c, QV_CC_NE), 0x029AC6, 0x029AE2); /*~ bne.w main */
    QV_AT(0x029ACA) SET_DW(6, qv_add<uint16_t>(c, 0x0200, DW(6))); /*~ addi.w #$200,d6 */
    QV_AT(0x029ACE) QV_DBCC(QV_CC_F, 7, 0x029ACE, 0x029A76); /*~ dbra d7,walk */
    // step: the lock at close range
    QV_AT(0x029AD2) qv_wr<uint16_t>(rt, qv_ea_disp(A(3), 106), qv_move<uint16_t>(c, 0)); /*~ move.w #0,106(a3) */
    QV_AT(0x029AD8) qv_scc_at(rt, QV_CC_T, lock_flag); /*~ st $10CFF2 */
    QV_AT(0x029ADE) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(7)))); SET_A(7, A(7) + 2); /*~ move.w (a7)+,d0 */
    QV_AT(0x029AE0) QV_RTS(0x029AE0); // rts
    QV_AT(0x029AE2) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(7)))); SET_A(7, A(7) + 2); /*~ move.w (a7)+,d0 */
    QV_AT(0x029AE4) QV_GOTO(0x029AE4, 0x02984A); // bra.w $2984A
    QV_END(master_lock_test_own)
}

uint32_t master_lock_test_cross(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x029B60)
    // step: only in the strict mode, for records of display kind 1
    QV_AT(0x029B60) qv_tst_at<uint16_t>(rt, strict_mode); /*~ tst.w $902014 */
    QV_AT(0x029B66) QV_BCC(qv_cond(c, QV_CC_EQ), 0x029B66, 0x029BE2); /*~ beq.s done */
    QV_AT(0x029B68) qv_cmp<uint16_t>(c, 1, qv_rd<uint16_t>(rt, qv_ea_disp(A(2), 38))); /*~ cmpi.w #1,38(a2) */
    QV_AT(0x029B6E) QV_BCC(qv_cond(c, QV_CC_NE), 0x029B6E, 0x029BE2); /*~ bne.w done */
    // step: the own travel across the record's heading
    QV_AT(0x029B72) SET_DW(0, qv_load_at<uint16_t>(rt, motion_dir)); /*~ move.w $100200,d0 */
    QV_AT(0x029B78) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_disp(A(2), 10)), DW(0))); /*~ sub.w 10(a2),d0 */
    QV_AT(0x029B7C) QV_JSR(0x029B7C, 0x029B82, sin_); /*~ jsr $2A238 */
    QV_AT(0x029B82) qv_tst<uint16_t>(c, DW(0)); /*~ tst.w d0 */
    QV_AT(0x029B84) QV_BCC(qv_cond(c, QV_CC_PL), 0x029B84, 0x029B88); /*~ bpl.s across */
    QV_AT(0x029B86) SET_DW(0, qv_neg<uint16_t>(c, DW(0))); /*~ neg.w d0 */
    QV_AT(0x029B88) SET_D(0, qv_mulu(c, qv_rd<uint16_t>(rt, motion_speed), DW(0))); /*~ mulu $100202,d0 */
    QV_AT(0x029B8E) qv_cmp<uint32_t>(c, 0x1C00000, D(0)); /*~ cmpi.l #$1C00000,d0 */
    QV_AT(0x029B94) QV_BCC(qv_cond(c, QV_CC_CS), 0x029B94, 0x029BA6); /*~ bcs.s window */
    QV_AT(0x029B96) qv_cmp<uint32_t>(c, 0x2800000, D(0)); /*~ cmpi.l #$2800000,d0 */
    QV_AT(0x029B9C) QV_BCC(qv_cond(c, QV_CC_CS), 0x029B9C, 0x029BE2); /*~ bcs.s done */
    QV_AT(0x029B9E) qv_clr_at<uint8_t>(rt, lock_flag); /*~ clr.b $10CFF2 */
    QV_AT(0x029BA4) QV_RTS(0x029BA4); // rts
    // step: slow enough: its own window and the ray
    QV_AT(0x029BA6) qv_tst<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_disp(A(3), 22))); /*~ tst.w 22(a3) */
    QV_AT(0x029BAA) QV_BCC(qv_cond(c, QV_CC_EQ), 0x029BAA, 0x029BE2); /*~ beq.s done */
    QV_AT(0x029BAC) qv_tst<uint8_t>(c, qv_rd<uint8_t>(rt, qv_ea_disp(A(3), 118))); /*~ tst.b 118(a3) */
    QV_AT(0x029BB0) QV_BCC(qv_cond(c, QV_CC_EQ), 0x029BB0, 0x029BE2); /*~ beq.s done */
    QV_AT(0x029BB2) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_disp(A(3), 72)))); /*~ move.w 72(a3),d0 */
    QV_AT(0x029BB6) SET_DW(0, qv_add<uint16_t>(c, 0x8000, DW(0))); /*~ addi.w #$8000,d0 */
    QV_AT(0x029BBA) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_disp(A(2), 10)), DW(0))); /*~ sub.w 10(a2),d0 */
    QV_AT(0x029BBE) SET_DW(0, qv_add<uint16_t>(c, 0x0B00, DW(0))); /*~ addi.w #$B00,d0 */
    QV_AT(0x029BC2) qv_cmp<uint16_t>(c, 0x1600, DW(0)); /*~ cmpi.w #$1600,d0 */
    QV_AT(0x029BC6) QV_BCC(qv_cond(c, QV_CC_CC), 0x029BC6, 0x029BE2); /*~ bcc.s done */
    QV_AT(0x029BC8) qv_wr<uint32_t>(rt, lock_dist2, qv_move<uint32_t>(c, qv_rd<uint32_t>(rt, qv_ea_disp(A(3), 64)))); /*~ move.l 64(a3),$10CFD8 */
    QV_AT(0x029BD0) QV_JSR(0x029BD0, 0x029BD4, ray_march); /*~ bsr.w $29904 */
    QV_AT(0x029BD4) qv_tst_at<uint8_t>(rt, ray_clear); /*~ tst.b $10CFF4 */
    QV_AT(0x029BDA) QV_BCC(qv_cond(c, QV_CC_EQ), 0x029BDA, 0x029BE2); /*~ beq.s done */
    QV_AT(0x029BDC) qv_scc_at(rt, QV_CC_T, lock_flag); /*~ st $10CFF2 */
    QV_AT(0x029BE2) QV_RTS(0x029BE2); // rts
    QV_END(master_lock_test_cross)
}

namespace {

const uint32_t lock_test_own_cases[] = {0x02980E, 0x029814, 0x02981A, 0x02981C, 0x029822, 0x029826, 0x029828, 0x02982A, 0x029830, 0x029832, 0x029834, 0x029836, 0x02983C, 0x029840, 0x029846, 0x02984A, 0x029850, 0x029854, 0x029856, 0x029858, 0x02985A, 0x02985E, 0x029862, 0x029868, 0x02986C, 0x029872, 0x029874, 0x029876, 0x029878, 0x02987E, 0x029880, 0x029884, 0x029886, 0x029888, 0x02988C, 0x029890, 0x029896, 0x029898, 0x0298A2, 0x0298A4, 0x0298AA, 0x0298AC, 0x0298B0, 0x0298B6, 0x0298B8, 0x0298BA, 0x0298BE, 0x0298C2, 0x0298C6, 0x0298CA, 0x0298D0, 0x0298D4, 0x0298D8, 0x0298DE, 0x0298E2, 0x0298E6, 0x0298E8, 0x0298EC, 0x0298EE, 0x0298F4, 0x0298FA, 0x0298FC, 0x029902, 0x029A1C, 0x029A1E, 0x029A22, 0x029A26, 0x029A2A, 0x029A2E, 0x029A32, 0x029A36, 0x029A3A, 0x029A3E, 0x029A42, 0x029A46, 0x029A4C, 0x029A4E, 0x029A54, 0x029A56, 0x029A58, 0x029A5A, 0x029A5E, 0x029A64, 0x029A68, 0x029A6E, 0x029A70, 0x029A72, 0x029A76, 0x029A78, 0x029A7A, 0x029A7C, 0x029A7E, 0x029A80, 0x029A82, 0x029A84, 0x029A86, 0x029A88, 0x029A8C, 0x029A90, 0x029A92, 0x029A94, 0x029A98, 0x029A9A, 0x029A9E, 0x029AA0, 0x029AA4, 0x029AA8, 0x029AAA, 0x029AAC, 0x029AB0, 0x029AB2, 0x029AB6, 0x029AB8, 0x029ABC, 0x029ABE, 0x029AC0, 0x029AC2, 0x029AC6, 0x029ACA, 0x029ACE, 0x029AD2, 0x029AD8, 0x029ADE, 0x029AE0, 0x029AE2, 0x029AE4};
const uint32_t lock_test_cross_cases[] = {0x029B60, 0x029B66, 0x029B68, 0x029B6E, 0x029B72, 0x029B78, 0x029B7C, 0x029B82, 0x029B84, 0x029B86, 0x029B88, 0x029B8E, 0x029B94, 0x029B96, 0x029B9C, 0x029B9E, 0x029BA4, 0x029BA6, 0x029BAA, 0x029BAC, 0x029BB0, 0x029BB2, 0x029BB6, 0x029BBA, 0x029BBE, 0x029BC2, 0x029BC6, 0x029BC8, 0x029BD0, 0x029BD4, 0x029BDA, 0x029BDC, 0x029BE2};

}  // namespace

extern const qv_fn_desc master_own_locks_fns[] = {
    {"master_lock_test_own", 0x02980E, 0x029AE4, 126, master_lock_test_own, lock_test_own_cases, std::size(lock_test_own_cases)},
    {"master_lock_test_cross", 0x029B60, 0x029BE2, 33, master_lock_test_cross, lock_test_cross_cases,
     std::size(lock_test_cross_cases)},
};
extern const uint32_t master_own_locks_fns_n = std::size(master_own_locks_fns);
