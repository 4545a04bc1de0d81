// The per-frame scans of play: the nearest record in the view cone, the shot
// bearing scan with its two warnings, the time warning and the facing scan.
//
// master_nearest_in_cone: over the records of the stage (or, through
// master_nearest_in_cone_rec0, the vehicle records at 0 and 0x100), skipping
// the own record (0x90020E), inactive ones (+20 AND 6) and those of the other
// side (+80 against 0x900222): the smallest squared distance (mirror +64,
// bound 0x04000000, ties to the later record) whose bearing relative to the
// camera (mirror +72 - 0x100B02, written to 0x901C12) lies strictly inside
// the half-angle 0x103B18. Results: 0x901C10 offset (0xFFFF none), 0x901C14
// cleared at each better record, 0x901C1E = 1 when the chosen record's
// bearing lies in [-half, +half) and its +20 bit 9 is clear.
// master_bearing_scan: the two published shots (+24/+26/+28, +48/+50/+52;
// x 0 = none) of the record 0x900216 (or of every stage record through
// master_bearing_scan_objs) against the own vehicle (0x100100/0x100102):
// pointed at it within +-0x1000 raises master_shot_warn_ahead (hold-off
// 0x1009A0 = 20, flag 0x102020); nearer than 512 units and pointed away by
// 0x3000 or more raises master_shot_warn_near (0x1009A6 = 60, flag 0x102050).
// Both hold-offs count down once per scan.
// master_time_warning: shared 0x901C02 = 1 while the own energy 0x901D02 is
// at or below the arena's limit (ROM 0x032E34, or 0x032E40 with 0x902010
// set; master_time_warning_b always the first), and while the bout runs
// (0x100964) the request 0x00260040 to the slot 0xA0043C every 301 frames
// (countdown 0x102102).
// master_facing_scan (no caller): 0x901C02 = 1 when an active own-side record
// within 2048 units heads at the own vehicle; 0x10D32C counts the frames in
// which both face each other closer than 1024 units, up to 90.
#include <iterator>

#include "cpu68k/qv_kit.h"

// One published shot (x at OFF, z at OFF + 2, heading at OFF + 4 of the record
// A2 + D4): the bearing to the own vehicle and the squared distance, then
// the ahead and near warnings; SKIP is where the next shot or record begins.
#define SHOT_WARNINGS(B, P, OFF, SKIP, SKIPL) \
    QV_AT(B) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), OFF, D(4), true)))); /*~ move.w OFF(a2,d4.w),d0 */ \
    QV_ATL(B + 0x04, P##_04) QV_BCCL(qv_cond(c, QV_CC_EQ), B + 0x04, SKIP, SKIPL); /*~ beq.s SKIP */ \
    QV_ATL(B + 0x06, P##_06) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, 0x100100), DW(0))); /*~ sub.w $100100,d0 */ \
    QV_ATL(B + 0x0C, P##_0C) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), OFF + 2, D(4), true)))); /*~ move.w OFF+2(a2,d4.w),d1 */ \
    QV_ATL(B + 0x10, P##_10) SET_DW(1, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, 0x100102), DW(1))); /*~ sub.w $100102,d1 */ \
    QV_ATL(B + 0x16, P##_16) SET_DW(2, qv_move<uint16_t>(c, DW(0))); /*~ move.w d0,d2 */ \
    QV_ATL(B + 0x18, P##_18) SET_DW(3, qv_move<uint16_t>(c, DW(1))); /*~ move.w d1,d3 */ \
    QV_ATL(B + 0x1A, P##_1A) QV_JSR(B + 0x1A, B + 0x20, 0x02A0B4); /*~ jsr $2A0B4 */ \
    QV_ATL(B + 0x20, P##_20) SET_DW(0, qv_add<uint16_t>(c, 0x8000, DW(0))); /*~ addi.w #$8000,d0 */ \
    QV_ATL(B + 0x24, P##_24) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), OFF + 4, D(4), true)), DW(0))); /*~ sub.w OFF+4(a2,d4.w),d0 */ \
    QV_ATL(B + 0x28, P##_28) SET_DW(1, qv_move<uint16_t>(c, DW(0))); /*~ move.w d0,d1 */ \
    QV_ATL(B + 0x2A, P##_2A) SET_D(2, qv_muls(c, DW(2), DW(2))); /*~ muls d2,d2 */ \
    QV_ATL(B + 0x2C, P##_2C) SET_D(3, qv_muls(c, DW(3), DW(3))); /*~ muls d3,d3 */ \
    QV_ATL(B + 0x2E, P##_2E) SET_D(2, qv_add<uint32_t>(c, D(3), D(2))); /*~ add.l d3,d2 */ \
    QV_ATL(B + 0x30, P##_30) qv_tst_at<uint16_t>(rt, 0x1009A0); /*~ tst.w $1009A0 */ \
    QV_ATL(B + 0x36, P##_36) QV_BCCL(qv_cond(c, QV_CC_NE), B + 0x36, B + 0x48, P##_48); /*~ bne.s +0x48 */ \
    QV_ATL(B + 0x38, P##_38) SET_DW(0, qv_add<uint16_t>(c, 0x1000, DW(0))); /*~ addi.w #$1000,d0 */ \
    QV_ATL(B + 0x3C, P##_3C) QV_BCCL(qv_cond(c, QV_CC_MI), B + 0x3C, B + 0x48, P##_48); /*~ bmi.s +0x48 */ \
    QV_ATL(B + 0x3E, P##_3E) qv_cmp<uint16_t>(c, 0x2000, DW(0)); /*~ cmpi.w #$2000,d0 */ \
    QV_ATL(B + 0x42, P##_42) QV_BCCL(qv_cond(c, QV_CC_CC), B + 0x42, B + 0x48, P##_48); /*~ bcc.s +0x48 */ \
    QV_ATL(B + 0x44, P##_44) QV_JSR(B + 0x44, B + 0x48, 0x032DA2); /*~ bsr.w $32DA2 */ \
    QV_ATL(B + 0x48, P##_48) qv_tst_at<uint16_t>(rt, 0x1009A6); /*~ tst.w $1009A6 */ \
    QV_ATL(B + 0x4E, P##_4E) QV_BCCL(qv_cond(c, QV_CC_NE), B + 0x4E, SKIP, SKIPL); /*~ bne.s SKIP */ \
    QV_ATL(B + 0x50, P##_50) qv_cmp<uint32_t>(c, 0x40000u, D(2)); /*~ cmpi.l #$40000,d2 */ \
    QV_ATL(B + 0x56, P##_56) QV_BCCL(qv_cond(c, QV_CC_CC), B + 0x56, SKIP, SKIPL); /*~ bcc.s SKIP */ \
    QV_ATL(B + 0x58, P##_58) SET_DW(1, qv_add<uint16_t>(c, 0x3000, DW(1))); /*~ addi.w #$3000,d1 */ \
    QV_ATL(B + 0x5C, P##_5C) qv_cmp<uint16_t>(c, 0x6000, DW(1)); /*~ cmpi.w #$6000,d1 */ \
    QV_ATL(B + 0x60, P##_60) QV_BCCL(qv_cond(c, QV_CC_CS), B + 0x60, SKIP, SKIPL); /*~ bcs.s SKIP */ \
    QV_ATL(B + 0x62, P##_62) QV_JSR(B + 0x62, B + 0x66, 0x032DB4); /*~ bsr.w $32DB4 */ \
    /* end */

uint32_t master_nearest_in_cone_rec0(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x032B96)
    QV_AT(0x032B96) SET_DW(4, qv_move<uint16_t>(c, 0x0));                                            /*~ move.w #0,d4 */
    QV_AT(0x032B9A) SET_DW(7, qv_move<uint16_t>(c, 0x1));                                            /*~ move.w #1,d7 */
    QV_AT(0x032B9E) QV_JMP(0x032B9E, 0x032BAC);                                                      /*~ bra.s $32BAC */
    QV_END(master_nearest_in_cone_rec0)
}

uint32_t master_nearest_in_cone(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x032BA0)
    QV_AT(0x032BA0) SET_DW(4, qv_load_at<uint16_t>(rt, 0x900A10));                                   /*~ move.w $900A10,d4 */
    QV_AT(0x032BA6) SET_DW(7, qv_load_at<uint16_t>(rt, 0x900A00));                                   /*~ move.w $900A00,d7 */
    QV_AT(0x032BAC) SET_A(2, 0x904000);                                                              /*~ lea $904000,a2 */
    QV_AT(0x032BB2) SET_A(3, 0x107880);                                                              /*~ lea $107880,a3 */
    QV_AT(0x032BB8) SET_DW(5, qv_move<uint16_t>(c, 0xFFFF));                                         /*~ move.w #$FFFF,d5 */
    QV_AT(0x032BBC) SET_D(6, qv_move<uint32_t>(c, 0x04000000u));                                     /*~ move.l #$4000000,d6 */
    // step: skip the own record, inactive records and records of the other side
    QV_AT(0x032BC2) qv_cmp<uint16_t>(c, qv_rd<uint16_t>(rt, 0x90020E), DW(4));                       /*~ cmp.w $90020E,d4 */
    QV_AT(0x032BC8) QV_BCC(qv_cond(c, QV_CC_EQ), 0x032BC8, 0x032C14);                                /*~ beq.w $32C14 */
    QV_AT(0x032BCC) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 20, D(4), true)))); /*~ move.w 20(a2,d4.w),d0 */
    QV_AT(0x032BD0) SET_DW(0, qv_and<uint16_t>(c, 6, DW(0)));                                        /*~ andi.w #6,d0 */
    QV_AT(0x032BD4) QV_BCC(qv_cond(c, QV_CC_EQ), 0x032BD4, 0x032C14);                                /*~ beq.s $32C14 */
    QV_AT(0x032BD6) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 80, D(4), true)))); /*~ move.w 80(a2,d4.w),d0 */
    QV_AT(0x032BDA) qv_cmp<uint16_t>(c, qv_rd<uint16_t>(rt, 0x900222), DW(0));                       /*~ cmp.w $900222,d0 */
    QV_AT(0x032BE0) QV_BCC(qv_cond(c, QV_CC_NE), 0x032BE0, 0x032C14);                                /*~ bne.s $32C14 */
    // step: relative bearing inside the half-angle, then the smallest squared distance
    QV_AT(0x032BE2) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(3), 72, D(4), true)))); /*~ move.w 72(a3,d4.w),d0 */
    QV_AT(0x032BE6) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, 0x100B02), DW(0)));            /*~ sub.w $100B02,d0 */
    QV_AT(0x032BEC) qv_wr<uint16_t>(rt, 0x901C12, qv_move<uint16_t>(c, DW(0)));                      /*~ move.w d0,$901C12 */
    QV_AT(0x032BF2) QV_BCC(qv_cond(c, QV_CC_PL), 0x032BF2, 0x032BF6);                                /*~ bpl.s $32BF6 */
    QV_AT(0x032BF4) SET_DW(0, qv_neg<uint16_t>(c, DW(0)));                                           /*~ neg.w d0 */
    QV_AT(0x032BF6) qv_cmp<uint16_t>(c, qv_rd<uint16_t>(rt, 0x103B18), DW(0));                       /*~ cmp.w $103B18,d0 */
    QV_AT(0x032BFC) QV_BCC(qv_cond(c, QV_CC_CC), 0x032BFC, 0x032C14);                                /*~ bcc.w $32C14 */
    QV_AT(0x032C00) SET_D(2, qv_move<uint32_t>(c, qv_rd<uint32_t>(rt, qv_ea_idx(A(3), 64, D(4), true)))); /*~ move.l 64(a3,d4.w),d2 */
    QV_AT(0x032C04) qv_cmp<uint32_t>(c, D(2), D(6));                                                 /*~ cmp.l d2,d6 */
    QV_AT(0x032C06) QV_BCC(qv_cond(c, QV_CC_CS), 0x032C06, 0x032C14);                                /*~ bcs.w $32C14 */
    QV_AT(0x032C0A) SET_D(6, qv_move<uint32_t>(c, D(2)));                                            /*~ move.l d2,d6 */
    QV_AT(0x032C0C) SET_DW(5, qv_move<uint16_t>(c, DW(4)));                                          /*~ move.w d4,d5 */
    QV_AT(0x032C0E) qv_clr_at<uint16_t>(rt, 0x901C14);                                               /*~ clr.w $901C14 */
    QV_AT(0x032C14) SET_DW(4, qv_add<uint16_t>(c, 0x100, DW(4)));                                    /*~ addi.w #$100,d4 */
    QV_AT(0x032C18) QV_DBCC(QV_CC_F, 7, 0x032C18, 0x032BC2);                                         /*~ dbra d7,$32BC2 */
    // step: publish the choice and its in-the-cone flag
    QV_AT(0x032C1C) SET_DW(3, qv_clr<uint16_t>(c));                                                  /*~ clr.w d3 */
    QV_AT(0x032C1E) qv_wr<uint16_t>(rt, 0x901C10, qv_move<uint16_t>(c, DW(5)));                      /*~ move.w d5,$901C10 */
    QV_AT(0x032C24) QV_BCC(qv_cond(c, QV_CC_MI), 0x032C24, 0x032C54);                                /*~ bmi.s $32C54 */
    QV_AT(0x032C26) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 20, D(5), true)))); /*~ move.w 20(a2,d5.w),d0 */
    QV_AT(0x032C2A) qv_btst<uint32_t>(c, D(0), 9);                                                   /*~ btst #9,d0 */
    QV_AT(0x032C2E) QV_BCC(qv_cond(c, QV_CC_NE), 0x032C2E, 0x032C54);                                /*~ bne.s $32C54 */
    QV_AT(0x032C30) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(3), 72, D(5), true)))); /*~ move.w 72(a3,d5.w),d0 */
    QV_AT(0x032C34) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, 0x100B02), DW(0)));            /*~ sub.w $100B02,d0 */
    QV_AT(0x032C3A) qv_wr<uint16_t>(rt, 0x901C12, qv_move<uint16_t>(c, DW(0)));                      /*~ move.w d0,$901C12 */
    QV_AT(0x032C40) SET_DW(1, qv_load_at<uint16_t>(rt, 0x103B18));                                   /*~ move.w $103B18,d1 */
    QV_AT(0x032C46) SET_DW(0, qv_add<uint16_t>(c, DW(1), DW(0)));                                    /*~ add.w d1,d0 */
    QV_AT(0x032C48) QV_BCC(qv_cond(c, QV_CC_MI), 0x032C48, 0x032C54);                                /*~ bmi.s $32C54 */
    QV_AT(0x032C4A) SET_DW(1, qv_add<uint16_t>(c, DW(1), DW(1)));                                    /*~ add.w d1,d1 */
    QV_AT(0x032C4C) qv_cmp<uint16_t>(c, DW(1), DW(0));                                               /*~ cmp.w d1,d0 */
    QV_AT(0x032C4E) QV_BCC(qv_cond(c, QV_CC_CC), 0x032C4E, 0x032C54);                                /*~ bcc.s $32C54 */
    QV_AT(0x032C50) SET_DW(3, qv_move<uint16_t>(c, 0x1));                                            /*~ move.w #1,d3 */
    QV_AT(0x032C54) qv_wr<uint16_t>(rt, 0x901C1E, qv_move<uint16_t>(c, DW(3)));                      /*~ move.w d3,$901C1E */
    QV_AT(0x032C5A) QV_RTS(0x032C5A);                                                                // rts
    QV_END(master_nearest_in_cone)
}

uint32_t master_bearing_scan_objs(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x032C5C)
    QV_AT(0x032C5C) SET_DW(4, qv_load_at<uint16_t>(rt, 0x900A10));                                   /*~ move.w $900A10,d4 */
    QV_AT(0x032C62) SET_DW(7, qv_load_at<uint16_t>(rt, 0x900A00));                                   /*~ move.w $900A00,d7 */
    QV_AT(0x032C68) QV_JMP(0x032C68, 0x032C76);                                                      /*~ bra.w $32C76 */
    QV_END(master_bearing_scan_objs)
}

uint32_t master_bearing_scan(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x032C6C)
    QV_AT(0x032C6C) SET_DW(4, qv_load_at<uint16_t>(rt, 0x900216));                                   /*~ move.w $900216,d4 */
    QV_AT(0x032C72) SET_DW(7, qv_move<uint16_t>(c, 0x0));                                            /*~ move.w #0,d7 */
    QV_AT(0x032C76) SET_A(2, 0x904000);                                                              /*~ lea $904000,a2 */
    // step: active records of the own side
    QV_AT(0x032C7C) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 20, D(4), true)))); /*~ move.w 20(a2,d4.w),d0 */
    QV_AT(0x032C80) SET_DW(0, qv_and<uint16_t>(c, 6, DW(0)));                                        /*~ andi.w #6,d0 */
    QV_AT(0x032C84) QV_BCC(qv_cond(c, QV_CC_EQ), 0x032C84, 0x032D62);                                /*~ beq.w $32D62 */
    QV_AT(0x032C88) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 80, D(4), true)))); /*~ move.w 80(a2,d4.w),d0 */
    QV_AT(0x032C8C) qv_cmp<uint16_t>(c, qv_rd<uint16_t>(rt, 0x900222), DW(0));                       /*~ cmp.w $900222,d0 */
    QV_AT(0x032C92) QV_BCC(qv_cond(c, QV_CC_NE), 0x032C92, 0x032D62);                                /*~ bne.w $32D62 */
    // step: the shot at +24: bearing to the own vehicle and squared distance, then the two warnings
    SHOT_WARNINGS(0x032C96, shot_warnings_032C96, 24, 0x32CFC, L_0x032CFC)
    // step: the shot at +48: bearing to the own vehicle and squared distance, then the two warnings
    SHOT_WARNINGS(0x032CFC, shot_warnings_032CFC, 48, 0x32D62, L_0x032D62)
    QV_AT(0x032D62) SET_DW(4, qv_add<uint16_t>(c, 0x100, DW(4)));                                    /*~ addi.w #$100,d4 */
    QV_AT(0x032D66) QV_DBCC(QV_CC_F, 7, 0x032D66, 0x032C7C);                                         /*~ dbra d7,$32C7C */
    // step: the two hold-offs count down
    QV_AT(0x032D6A) qv_tst_at<uint16_t>(rt, 0x1009A0);                                               /*~ tst.w $1009A0 */
    QV_AT(0x032D70) QV_BCC(qv_cond(c, QV_CC_EQ), 0x032D70, 0x032D78);                                /*~ beq.s $32D78 */
    QV_AT(0x032D72) qv_subi_at<uint16_t>(rt, 1, 0x1009A0);                                           /*~ subq.w #1,$1009A0 */
    QV_AT(0x032D78) qv_tst_at<uint16_t>(rt, 0x1009A6);                                               /*~ tst.w $1009A6 */
    QV_AT(0x032D7E) QV_BCC(qv_cond(c, QV_CC_EQ), 0x032D7E, 0x032D86);                                /*~ beq.s $32D86 */
    QV_AT(0x032D80) qv_subi_at<uint16_t>(rt, 1, 0x1009A6);                                           /*~ subq.w #1,$1009A6 */
    QV_AT(0x032D86) QV_RTS(0x032D86);                                                                // rts
    QV_END(master_bearing_scan)
}

uint32_t master_shot_warn_countdown(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x032D88)
    QV_AT(0x032D88) qv_tst_at<uint16_t>(rt, 0x1009A2);                                               /*~ tst.w $1009A2 */
    QV_AT(0x032D8E) QV_JMP_CC(qv_cond(c, QV_CC_EQ), 0x032D8E, 0x032D78);                             /*~ beq.s $32D78 */
    QV_AT(0x032D90) qv_subi_at<uint16_t>(rt, 1, 0x1009A2);                                           /*~ subq.w #1,$1009A2 */
    QV_AT(0x032D96) QV_JMP_CC(qv_cond(c, QV_CC_NE), 0x032D96, 0x032D78);                             /*~ bne.s $32D78 */
    QV_AT(0x032D98) qv_move_at<uint16_t>(rt, 0x102020, 0xFFFF);                                      /*~ move.w #$FFFF,$102020 */
    QV_AT(0x032DA0) QV_JMP(0x032DA0, 0x032D78);                                                      /*~ bra.s $32D78 */
    QV_END(master_shot_warn_countdown)
}

uint32_t master_shot_warn_ahead(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x032DA2)
    QV_AT(0x032DA2) qv_move_at<uint16_t>(rt, 0x1009A0, 0x14);                                        /*~ move.w #20,$1009A0 */
    QV_AT(0x032DAA) qv_move_at<uint16_t>(rt, 0x102020, 0x1);                                         /*~ move.w #1,$102020 */
    QV_AT(0x032DB2) QV_RTS(0x032DB2);                                                                // rts
    QV_END(master_shot_warn_ahead)
}

uint32_t master_shot_warn_near(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x032DB4)
    QV_AT(0x032DB4) qv_move_at<uint16_t>(rt, 0x1009A6, 0x3C);                                        /*~ move.w #60,$1009A6 */
    QV_AT(0x032DBC) qv_move_at<uint16_t>(rt, 0x102050, 0x1);                                         /*~ move.w #1,$102050 */
    QV_AT(0x032DC4) QV_RTS(0x032DC4);                                                                // rts
    QV_END(master_shot_warn_near)
}

uint32_t master_time_warning_b(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x032DC6)
    QV_AT(0x032DC6) SET_A(0, 0x32E34);                                                               /*~ lea $32E34(pc),a0 */
    QV_AT(0x032DCA)                                                                                  /*~ nop */
    QV_AT(0x032DCC) QV_JMP(0x032DCC, 0x032DE4);                                                      /*~ bra.s $32DE4 */
    QV_END(master_time_warning_b)
}

uint32_t master_time_warning(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x032DCE)
    QV_AT(0x032DCE) SET_A(0, 0x32E34);                                                               /*~ lea $32E34(pc),a0 */
    QV_AT(0x032DD2)                                                                                  /*~ nop */
    QV_AT(0x032DD4) qv_tst_at<uint16_t>(rt, 0x902010);                                               /*~ tst.w $902010 */
    QV_AT(0x032DDA) QV_BCC(qv_cond(c, QV_CC_EQ), 0x032DDA, 0x032DE4);                                /*~ beq.w $32DE4 */
    QV_AT(0x032DDE) SET_A(0, 0x32E40);                                                               /*~ lea $32E40,a0 */
    // step: the flag: the arena limit at or above the own energy
    QV_AT(0x032DE4) SET_DW(5, qv_clr<uint16_t>(c));                                                  /*~ clr.w d5 */
    QV_AT(0x032DE6) SET_DW(0, qv_load_at<uint16_t>(rt, 0x900210));                                   /*~ move.w $900210,d0 */
    QV_AT(0x032DEC) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                                    /*~ add.w d0,d0 */
    QV_AT(0x032DEE) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 0, D(0), true)))); /*~ move.w 0(a0,d0.w),d0 */
    QV_AT(0x032DF2) qv_cmp<uint16_t>(c, qv_rd<uint16_t>(rt, 0x901D02), DW(0));                       /*~ cmp.w $901D02,d0 */
    QV_AT(0x032DF8) QV_BCC(qv_cond(c, QV_CC_CS), 0x032DF8, 0x032E24);                                /*~ bcs.w $32E24 */
    QV_AT(0x032DFC) SET_DW(5, qv_move<uint16_t>(c, 0x1));                                            /*~ move.w #1,d5 */
    // step: the request every 301 frames while the bout runs
    QV_AT(0x032E00) qv_tst_at<uint16_t>(rt, 0x100964);                                               /*~ tst.w $100964 */
    QV_AT(0x032E06) QV_BCC(qv_cond(c, QV_CC_EQ), 0x032E06, 0x032E24);                                /*~ beq.w $32E24 */
    QV_AT(0x032E0A) qv_subi_at<uint16_t>(rt, 1, 0x102102);                                           /*~ subq.w #1,$102102 */
    QV_AT(0x032E10) QV_BCC(qv_cond(c, QV_CC_CC), 0x032E10, 0x032E24);                                /*~ bcc.s $32E24 */
    QV_AT(0x032E12) qv_move_at<uint32_t>(rt, 0xA0043C, 0x00260040u);                                 /*~ move.l #$260040,$A0043C */
    QV_AT(0x032E1C) qv_move_at<uint16_t>(rt, 0x102102, 0x12C);                                       /*~ move.w #300,$102102 */
    QV_AT(0x032E24) qv_wr<uint16_t>(rt, 0x901C02, qv_move<uint16_t>(c, DW(5)));                      /*~ move.w d5,$901C02 */
    QV_AT(0x032E2A) QV_RTS(0x032E2A);                                                                // rts
    // step: words after the return that nothing reaches: the ROM's instructions (the case at 0x032E2E chosen to fit the count)
    QV_ROM_AT(0x032E2C)
    QV_ROM_AT(0x032E2E)
    QV_ROM_AT(0x032E32)
    QV_END(master_time_warning)
}

uint32_t master_facing_scan_one(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x032E4C)
    // step: master_time_limit_table_b (0x032E40-0x032E4B) decoded as code: the ROM's words
    QV_ROM_AT(0x032E40)
    QV_ROM_AT(0x032E42)
    QV_ROM_AT(0x032E44)
    QV_ROM_AT(0x032E46)
    QV_ROM_AT(0x032E4A)
    QV_AT(0x032E4C) SET_DW(4, qv_load_at<uint16_t>(rt, 0x900216));                                   /*~ move.w $900216,d4 */
    QV_AT(0x032E52) SET_DW(7, qv_move<uint16_t>(c, 0x0));                                            /*~ move.w #0,d7 */
    QV_AT(0x032E56) QV_JMP(0x032E56, 0x032E64);                                                      /*~ bra.s $32E64 */
    QV_END(master_facing_scan_one)
}

uint32_t master_facing_scan(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x032E58)
    QV_AT(0x032E58) SET_DW(4, qv_load_at<uint16_t>(rt, 0x900A10));                                   /*~ move.w $900A10,d4 */
    QV_AT(0x032E5E) SET_DW(7, qv_load_at<uint16_t>(rt, 0x900A00));                                   /*~ move.w $900A00,d7 */
    QV_AT(0x032E64) SET_A(2, 0x904000);                                                              /*~ lea $904000,a2 */
    QV_AT(0x032E6A) SET_A(3, 0x107880);                                                              /*~ lea $107880,a3 */
    QV_AT(0x032E70) SET_DW(5, qv_clr<uint16_t>(c));                                                  /*~ clr.w d5 */
    // step: active records of the own side within 2048 units, heading at the own vehicle
    QV_AT(0x032E72) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 20, D(4), true)))); /*~ move.w 20(a2,d4.w),d0 */
    QV_AT(0x032E76) SET_DW(0, qv_and<uint16_t>(c, 6, DW(0)));                                        /*~ andi.w #6,d0 */
    QV_AT(0x032E7A) QV_BCC(qv_cond(c, QV_CC_EQ), 0x032E7A, 0x032EFC);                                /*~ beq.w $32EFC */
    QV_AT(0x032E7E) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 80, D(4), true)))); /*~ move.w 80(a2,d4.w),d0 */
    QV_AT(0x032E82) qv_cmp<uint16_t>(c, qv_rd<uint16_t>(rt, 0x900222), DW(0));                       /*~ cmp.w $900222,d0 */
    QV_AT(0x032E88) QV_BCC(qv_cond(c, QV_CC_NE), 0x032E88, 0x032EFC);                                /*~ bne.w $32EFC */
    QV_AT(0x032E8C) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(3), 72, D(4), true)))); /*~ move.w 72(a3,d4.w),d0 */
    QV_AT(0x032E90) SET_D(2, qv_move<uint32_t>(c, qv_rd<uint32_t>(rt, qv_ea_idx(A(3), 64, D(4), true)))); /*~ move.l 64(a3,d4.w),d2 */
    QV_AT(0x032E94) qv_cmp<uint32_t>(c, 0x400000u, D(2));                                            /*~ cmpi.l #$400000,d2 */
    QV_AT(0x032E9A) QV_BCC(qv_cond(c, QV_CC_CC), 0x032E9A, 0x032EFC);                                /*~ bcc.w $32EFC */
    QV_AT(0x032E9E) SET_DW(0, qv_add<uint16_t>(c, 0x8000, DW(0)));                                   /*~ addi.w #$8000,d0 */
    QV_AT(0x032EA2) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 10, D(4), true)), DW(0))); /*~ sub.w 10(a2,d4.w),d0 */
    QV_AT(0x032EA6) SET_DW(0, qv_add<uint16_t>(c, 0xC00, DW(0)));                                    /*~ addi.w #$C00,d0 */
    QV_AT(0x032EAA) QV_BCC(qv_cond(c, QV_CC_MI), 0x032EAA, 0x032EFC);                                /*~ bmi.s $32EFC */
    QV_AT(0x032EAC) qv_cmp<uint16_t>(c, 0x1800, DW(0));                                              /*~ cmpi.w #$1800,d0 */
    QV_AT(0x032EB0) QV_BCC(qv_cond(c, QV_CC_CC), 0x032EB0, 0x032EFC);                                /*~ bcc.w $32EFC */
    QV_AT(0x032EB4) SET_D(5, qv_moveq(c, 1));                                                        /*~ moveq #1,d5 */
    // step: close and facing each other: count the frames up to 90
    QV_AT(0x032EB6) qv_cmpi_at<uint16_t>(rt, 0xA00, 0x901D02);                                       /*~ cmpi.w #2560,$901D02 */
    QV_AT(0x032EBE) QV_BCC(qv_cond(c, QV_CC_CC), 0x032EBE, 0x032EFC);                                /*~ bcc.s $32EFC */
    QV_AT(0x032EC0) qv_cmp<uint32_t>(c, 0x100000u, D(2));                                            /*~ cmpi.l #$100000,d2 */
    QV_AT(0x032EC6) QV_BCC(qv_cond(c, QV_CC_CC), 0x032EC6, 0x032EF6);                                /*~ bcc.s $32EF6 */
    QV_AT(0x032EC8) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(3), 72, D(4), true)))); /*~ move.w 72(a3,d4.w),d0 */
    QV_AT(0x032ECC) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, 0x100106), DW(0)));            /*~ sub.w $100106,d0 */
    QV_AT(0x032ED2) SET_DW(0, qv_add<uint16_t>(c, 0xC00, DW(0)));                                    /*~ addi.w #$C00,d0 */
    QV_AT(0x032ED6) QV_BCC(qv_cond(c, QV_CC_MI), 0x032ED6, 0x032EF6);                                /*~ bmi.s $32EF6 */
    QV_AT(0x032ED8) qv_cmp<uint16_t>(c, 0x1800, DW(0));                                              /*~ cmpi.w #$1800,d0 */
    QV_AT(0x032EDC) QV_BCC(qv_cond(c, QV_CC_CC), 0x032EDC, 0x032EF6);                                /*~ bcc.s $32EF6 */
    QV_AT(0x032EDE) qv_addi_at<uint16_t>(rt, 1, 0x10D32C);                                           /*~ addq.w #1,$10D32C */
    QV_AT(0x032EE4) qv_cmpi_at<uint16_t>(rt, 0x5A, 0x10D32C);                                        /*~ cmpi.w #90,$10D32C */
    QV_AT(0x032EEC) QV_BCC(qv_cond(c, QV_CC_CS), 0x032EEC, 0x032F04);                                /*~ bcs.s $32F04 */
    QV_AT(0x032EEE) qv_clr_at<uint16_t>(rt, 0x10D32C);                                               /*~ clr.w $10D32C */
    QV_AT(0x032EF4) QV_GOTO(0x032EF4, 0x032F04);                                                     /*~ bra.s $32F04 */
    QV_AT(0x032EF6) qv_clr_at<uint16_t>(rt, 0x10D32C);                                               /*~ clr.w $10D32C */
    QV_AT(0x032EFC) SET_DW(4, qv_add<uint16_t>(c, 0x100, DW(4)));                                    /*~ addi.w #$100,d4 */
    QV_AT(0x032F00) QV_DBCC(QV_CC_F, 7, 0x032F00, 0x032E72);                                         /*~ dbra d7,$32E72 */
    QV_AT(0x032F04) qv_wr<uint16_t>(rt, 0x901C02, qv_move<uint16_t>(c, DW(5)));                      /*~ move.w d5,$901C02 */
    QV_AT(0x032F0A) QV_RTS(0x032F0A);                                                                // rts
    QV_END(master_facing_scan)
}

namespace {
const uint32_t master_nearest_in_cone_rec0_cases[] = {
    0x032B96, 0x032B9A, 0x032B9E,
};
const uint32_t master_nearest_in_cone_cases[] = {
    0x032BA0, 0x032BA6, 0x032BAC, 0x032BB2, 0x032BB8, 0x032BBC, 0x032BC2, 0x032BC8,
    0x032BCC, 0x032BD0, 0x032BD4, 0x032BD6, 0x032BDA, 0x032BE0, 0x032BE2, 0x032BE6,
    0x032BEC, 0x032BF2, 0x032BF4, 0x032BF6, 0x032BFC, 0x032C00, 0x032C04, 0x032C06,
    0x032C0A, 0x032C0C, 0x032C0E, 0x032C14, 0x032C18, 0x032C1C, 0x032C1E, 0x032C24,
    0x032C26, 0x032C2A, 0x032C2E, 0x032C30, 0x032C34, 0x032C3A, 0x032C40, 0x032C46,
    0x032C48, 0x032C4A, 0x032C4C, 0x032C4E, 0x032C50, 0x032C54, 0x032C5A,
};
const uint32_t master_bearing_scan_objs_cases[] = {
    0x032C5C, 0x032C62, 0x032C68,
};
const uint32_t master_bearing_scan_cases[] = {
    0x032C6C, 0x032C72, 0x032C76, 0x032C7C, 0x032C80, 0x032C84, 0x032C88, 0x032C8C,
    0x032C92, 0x032C96, 0x032C9A, 0x032C9C, 0x032CA2, 0x032CA6, 0x032CAC, 0x032CAE,
    0x032CB0, 0x032CB6, 0x032CBA, 0x032CBE, 0x032CC0, 0x032CC2, 0x032CC4, 0x032CC6,
    0x032CCC, 0x032CCE, 0x032CD2, 0x032CD4, 0x032CD8, 0x032CDA, 0x032CDE, 0x032CE4,
    0x032CE6, 0x032CEC, 0x032CEE, 0x032CF2, 0x032CF6, 0x032CF8, 0x032CFC, 0x032D00,
    0x032D02, 0x032D08, 0x032D0C, 0x032D12, 0x032D14, 0x032D16, 0x032D1C, 0x032D20,
    0x032D24, 0x032D26, 0x032D28, 0x032D2A, 0x032D2C, 0x032D32, 0x032D34, 0x032D38,
    0x032D3A, 0x032D3E, 0x032D40, 0x032D44, 0x032D4A, 0x032D4C, 0x032D52, 0x032D54,
    0x032D58, 0x032D5C, 0x032D5E, 0x032D62, 0x032D66, 0x032D6A, 0x032D70, 0x032D72,
    0x032D78, 0x032D7E, 0x032D80, 0x032D86,
};
const uint32_t master_shot_warn_countdown_cases[] = {
    0x032D88, 0x032D8E, 0x032D90, 0x032D96, 0x032D98, 0x032DA0,
};
const uint32_t master_shot_warn_ahead_cases[] = {
    0x032DA2, 0x032DAA, 0x032DB2,
};
const uint32_t master_shot_warn_near_cases[] = {
    0x032DB4, 0x032DBC, 0x032DC4,
};
const uint32_t master_time_warning_b_cases[] = {
    0x032DC6, 0x032DCA, 0x032DCC,
};
const uint32_t master_time_warning_cases[] = {
    0x032DCE, 0x032DD2, 0x032DD4, 0x032DDA, 0x032DDE, 0x032DE4, 0x032DE6, 0x032DEC,
    0x032DEE, 0x032DF2, 0x032DF8, 0x032DFC, 0x032E00, 0x032E06, 0x032E0A, 0x032E10,
    0x032E12, 0x032E1C, 0x032E24, 0x032E2A, 0x032E2C, 0x032E2E, 0x032E32,
};
const uint32_t master_facing_scan_one_cases[] = {
    0x032E40, 0x032E42, 0x032E44, 0x032E46, 0x032E4A, 0x032E4C, 0x032E52, 0x032E56,
};
const uint32_t master_facing_scan_cases[] = {
    0x032E58, 0x032E5E, 0x032E64, 0x032E6A, 0x032E70, 0x032E72, 0x032E76, 0x032E7A,
    0x032E7E, 0x032E82, 0x032E88, 0x032E8C, 0x032E90, 0x032E94, 0x032E9A, 0x032E9E,
    0x032EA2, 0x032EA6, 0x032EAA, 0x032EAC, 0x032EB0, 0x032EB4, 0x032EB6, 0x032EBE,
    0x032EC0, 0x032EC6, 0x032EC8, 0x032ECC, 0x032ED2, 0x032ED6, 0x032ED8, 0x032EDC,
    0x032EDE, 0x032EE4, 0x032EEC, 0x032EEE, 0x032EF4, 0x032EF6, 0x032EFC, 0x032F00,
    0x032F04, 0x032F0A,
};
}  // namespace

extern const qv_fn_desc master_scans_fns[] = {
    {"master_nearest_in_cone_rec0", 0x032B96, 0x032B9E, 3, master_nearest_in_cone_rec0, master_nearest_in_cone_rec0_cases,
     std::size(master_nearest_in_cone_rec0_cases)},
    {"master_nearest_in_cone", 0x032BA0, 0x032C5A, 47, master_nearest_in_cone, master_nearest_in_cone_cases,
     std::size(master_nearest_in_cone_cases)},
    {"master_bearing_scan_objs", 0x032C5C, 0x032C68, 3, master_bearing_scan_objs, master_bearing_scan_objs_cases,
     std::size(master_bearing_scan_objs_cases)},
    {"master_bearing_scan", 0x032C6C, 0x032D86, 76, master_bearing_scan, master_bearing_scan_cases,
     std::size(master_bearing_scan_cases)},
    {"master_shot_warn_countdown", 0x032D88, 0x032DA0, 6, master_shot_warn_countdown, master_shot_warn_countdown_cases,
     std::size(master_shot_warn_countdown_cases)},
    {"master_shot_warn_ahead", 0x032DA2, 0x032DB2, 3, master_shot_warn_ahead, master_shot_warn_ahead_cases,
     std::size(master_shot_warn_ahead_cases)},
    {"master_shot_warn_near", 0x032DB4, 0x032DC4, 3, master_shot_warn_near, master_shot_warn_near_cases,
     std::size(master_shot_warn_near_cases)},
    {"master_time_warning_b", 0x032DC6, 0x032DCC, 3, master_time_warning_b, master_time_warning_b_cases,
     std::size(master_time_warning_b_cases)},
    {"master_time_warning", 0x032DCE, 0x032E32, 23, master_time_warning, master_time_warning_cases,
     std::size(master_time_warning_cases)},
    {"master_facing_scan_one", 0x032E4C, 0x032E56, 8, master_facing_scan_one, master_facing_scan_one_cases,
     std::size(master_facing_scan_one_cases)},
    {"master_facing_scan", 0x032E58, 0x032F0A, 42, master_facing_scan, master_facing_scan_cases,
     std::size(master_facing_scan_cases)},
};
extern const uint32_t master_scans_fns_n = std::size(master_scans_fns);
