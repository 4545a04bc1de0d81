// Cursor chain B: the own vehicle's model for vehicle type 3.
//
// master_select_root_b clears the entry sequence index 0x101674, publishes
// the view rotation (0x02C1AA) and runs the chain body: in modes 0 and 2 the
// pose steps (master_select_steps_b, 0x03620C), otherwise the pose words are
// cleared; then parts 1 and 2 (master_select_parts_b1) and parts 3 and 4
// (master_select_parts_b2) from the layout of the mode. Parts 1 and 2 add
// their second pose word to their model and keep it as the part codes
// 0x10D2FE/0x10D300; parts 3 and 4 take their height from 0x03134A at those
// codes (entry 6 in mode 1) and are copied to shared 0x901880-0x90188C.
// master_select_lookup_b then reads the main body's y offset and third-angle
// offset from the row tables 0x030F84 and 0x03110A at the codes (y offset 5
// in mode 1) and master_select_body_b outputs the main body (model 46 and 79).
//
// master_select_body_b2, the main body pushed back by the recoil tables
// 0x030B3A/0x030BB2 while master_recoil_count runs down, has no caller.
#include <iterator>

#include "cpu68k/exec68k.h"
#include "translated/master/cursors/object_block.h"
#include "translated/master/cursors/select_common.h"

namespace {

constexpr uint32_t LOOKUP_B = 0x030920, BODY_B = 0x030978, CHAIN_B = 0x030C48, PARTS_B2 = 0x030CDC,
                   PARTS_B1 = 0x030E22, STEPS_B = 0x03620C;
constexpr uint32_t CODES = 0x10D2FE, BODY_Y = 0x10D302, BODY_A3 = 0x10D304;

uint32_t master_select_root_b(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x030906)
    QV_AT(0x030906) qv_clr_at<uint16_t>(rt, OB_SEQ);                                         /*~ clr.w $101674 */
    QV_AT(0x03090C) QV_JSR(0x03090C, 0x030912, PUBLISH_VIEW_ROT);                            /*~ jsr $02C1AA */
    QV_AT(0x030912) QV_JSR(0x030912, 0x030916, CHAIN_B);                                     /*~ bsr.w $030C48 */
    QV_AT(0x030916) QV_JSR(0x030916, 0x03091A, LOOKUP_B);                                    /*~ bsr.w $030920 */
    QV_AT(0x03091A) QV_JSR(0x03091A, 0x03091E, BODY_B);                                      /*~ bsr.w $030978 */
    QV_AT(0x03091E) QV_RTS(0x03091E);                                                        // rts
    QV_END(master_select_root_b)
}
const uint32_t root_b_cases[] = {0x030906, 0x03090C, 0x030912, 0x030916, 0x03091A, 0x03091E};

uint32_t master_select_lookup_b(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x030920)
    QV_AT(0x030920) SET_A(0, CODES);                                                         /*~ lea $10D2FE,a0 */
    QV_AT(0x030926) SET_A(1, 0x030F84);                                                      /*~ lea $030F84(pc),a1 */
    QV_AT(0x03092A)                                                                          /*~ nop */
    // step: the y offset from the row of code 1, column of code 2
    QV_AT(0x03092C) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0))));             /*~ move.w (a0),d0 */
    QV_AT(0x03092E) SET_DW(0, qv_asl<uint16_t>(c, DW(0), 1));                                /*~ asl.w #1,d0 */
    QV_AT(0x030930) SET_DW(0, qv_asl<uint16_t>(c, DW(0), 1));                                /*~ asl.w #1,d0 */
    QV_AT(0x030932) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0) + 2)));         /*~ move.w 2(a0),d1 */
    QV_AT(0x030936) SET_DW(1, qv_add<uint16_t>(c, DW(1), DW(1)));                            /*~ add.w d1,d1 */
    QV_AT(0x030938) SET_A(1, qv_table_long(rt, A(1), D(0)));                                 /*~ movea.l 0(a1,d0.w),a1 */
    QV_AT(0x03093C) qv_wr<uint16_t>(rt, BODY_Y, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(1), 0, D(1), true))));
                                                                                             /*~ move.w 0(a1,d1.w),$10D302 */
    QV_AT(0x030944) qv_cmpi_at<uint16_t>(rt, 1, OB_MODE);                                    /*~ cmpi.w #1,$10160E */
    QV_AT(0x03094C) QV_BCC(qv_cond(c, QV_CC_NE), 0x03094C, 0x030958);                        /*~ bne.w $030958 */
    QV_AT(0x030950) qv_move_at<uint16_t>(rt, BODY_Y, 5);                                     /*~ move.w #5,$10D302 */
    // step: the third-angle offset the same way
    QV_AT(0x030958) SET_A(1, 0x03110A);                                                      /*~ lea $03110A(pc),a1 */
    QV_AT(0x03095C)                                                                          /*~ nop */
    QV_AT(0x03095E) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0))));             /*~ move.w (a0),d0 */
    QV_AT(0x030960) SET_DW(0, qv_asl<uint16_t>(c, DW(0), 1));                                /*~ asl.w #1,d0 */
    QV_AT(0x030962) SET_DW(0, qv_asl<uint16_t>(c, DW(0), 1));                                /*~ asl.w #1,d0 */
    QV_AT(0x030964) SET_DW(2, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0) + 2)));         /*~ move.w 2(a0),d2 */
    QV_AT(0x030968) SET_DW(2, qv_add<uint16_t>(c, DW(2), DW(2)));                            /*~ add.w d2,d2 */
    QV_AT(0x03096A) SET_A(1, qv_table_long(rt, A(1), D(0)));                                 /*~ movea.l 0(a1,d0.w),a1 */
    QV_AT(0x03096E) qv_wr<uint16_t>(rt, BODY_A3, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(1), 0, D(2), true))));
                                                                                             /*~ move.w 0(a1,d2.w),$10D304 */
    QV_AT(0x030976) QV_RTS(0x030976);                                                        // rts
    QV_END(master_select_lookup_b)
}
const uint32_t lookup_b_cases[] = {0x030920, 0x030926, 0x03092A, 0x03092C, 0x03092E, 0x030930, 0x030932, 0x030936,
                                   0x030938, 0x03093C, 0x030944, 0x03094C, 0x030950, 0x030958, 0x03095C, 0x03095E,
                                   0x030960, 0x030962, 0x030964, 0x030968, 0x03096A, 0x03096E, 0x030976};

uint32_t master_select_body_b(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x030978)
    // step: the vector (0, y offset + 160, 0) turned, plus the offsets
    QV_AT(0x030978) qv_move_at<uint16_t>(rt, OB_MODEL, 46);                                  /*~ move.w #46,$10160C */
    QV_AT(0x030980) qv_move_at<uint16_t>(rt, OB_X, 0);                                       /*~ move.w #0,$101600 */
    QV_AT(0x030988) SET_DW(1, qv_move<uint16_t>(c, 0));                                      /*~ move.w #0,d1 */
    QV_AT(0x03098C) SET_DW(1, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, BODY_Y), DW(1)));      /*~ add.w $10D302,d1 */
    QV_AT(0x030992) SET_DW(1, qv_add<uint16_t>(c, 160, DW(1)));                              /*~ addi.w #160,d1 */
    QV_AT(0x030996) qv_wr<uint16_t>(rt, OB_Y, qv_move<uint16_t>(c, DW(1)));                  /*~ move.w d1,$101602 */
    QV_AT(0x03099C) qv_move_at<uint16_t>(rt, OB_Z, 0);                                       /*~ move.w #0,$101604 */
    CURSOR_TO_VECTOR(0x0309A4, v_)
    QV_AT(0x0309C2) QV_JSR(0x0309C2, 0x0309C8, VIEW_TRANSFORM);                              /*~ jsr $035D84 */
    CURSOR_FROM_ROT(0x0309C8, r_)
    CURSOR_ADD_OFFSETS(0x0309E6, o_)
    // step: the angles, the third turned by the third-angle offset
    QV_AT(0x030A0A) qv_copy_at<uint16_t>(rt, VEH_A1, OB_A1);                                 /*~ move.w $100108,$101606 */
    QV_AT(0x030A14) qv_copy_at<uint16_t>(rt, VEH_HEADING, OB_A2);                            /*~ move.w $100106,$101608 */
    QV_AT(0x030A1E) qv_copy_at<uint16_t>(rt, VEH_A1, OB_ANIM_A1);                            /*~ move.w $100108,$101618 */
    QV_AT(0x030A28) qv_copy_at<uint16_t>(rt, VEH_HEADING, 0x10161A);                         /*~ move.w $100106,$10161A */
    QV_AT(0x030A32) SET_DW(1, qv_load_at<uint16_t>(rt, VEH_A3));                             /*~ move.w $10010A,d1 */
    QV_AT(0x030A38) SET_DW(1, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, BODY_A3), DW(1)));     /*~ add.w $10D304,d1 */
    QV_AT(0x030A3E) qv_wr<uint16_t>(rt, OB_A3, qv_move<uint16_t>(c, DW(1)));                 /*~ move.w d1,$10160A */
    QV_AT(0x030A44) qv_wr<uint16_t>(rt, 0x10161C, qv_move<uint16_t>(c, DW(1)));              /*~ move.w d1,$10161C */
    QV_AT(0x030A4A) QV_JSR(0x030A4A, 0x030A50, VIEW_OBJECT);                                 /*~ jsr $02C04E */
    QV_AT(0x030A50) qv_move_at<uint16_t>(rt, OB_ANIM_MODEL, 79);                             /*~ move.w #79,$10161E */
    QV_AT(0x030A58) QV_JSR(0x030A58, 0x030A5E, VIEW_OBJECT_ANIM);                            /*~ jsr $02C0BA */
    QV_AT(0x030A5E) QV_RTS(0x030A5E);                                                        // rts
    QV_END(master_select_body_b)
}
const uint32_t body_b_cases[] = {0x030978, 0x030980, 0x030988, 0x03098C, 0x030992, 0x030996, 0x03099C, 0x0309A4,
                                 0x0309AE, 0x0309B8, 0x0309C2, 0x0309C8, 0x0309D2, 0x0309DC, 0x0309E6, 0x0309EC,
                                 0x0309F2, 0x0309F8, 0x0309FE, 0x030A04, 0x030A0A, 0x030A14, 0x030A1E, 0x030A28,
                                 0x030A32, 0x030A38, 0x030A3E, 0x030A44, 0x030A4A, 0x030A50, 0x030A58, 0x030A5E};

uint32_t master_select_body_b2(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x030A60)
    QV_AT(0x030A60) qv_move_at<uint16_t>(rt, 0x101634, 0);                                   /*~ move.w #0,$101634 */
    QV_AT(0x030A68) qv_copy_at<uint16_t>(rt, VEH_A1, OB_A1);                                 /*~ move.w $100108,$101606 */
    // step: while the recoil runs, the push and the angle from the recoil tables
    QV_AT(0x030A72) qv_tst_at<uint16_t>(rt, OB_RECOIL);                                      /*~ tst.w $101670 */
    QV_AT(0x030A78) QV_BCC(qv_cond(c, QV_CC_EQ), 0x030A78, 0x030AA2);                        /*~ beq.w $030AA2 */
    QV_AT(0x030A7C) SET_DW(0, qv_load_at<uint16_t>(rt, OB_RECOIL));                          /*~ move.w $101670,d0 */
    QV_AT(0x030A82) SET_DW(0, qv_asl<uint16_t>(c, DW(0), 1));                                /*~ asl.w #1,d0 */
    QV_AT(0x030A84) SET_A(1, 0x030B3A);                                                      /*~ lea $030B3A(pc),a1 */
    QV_AT(0x030A88)                                                                          /*~ nop */
    QV_AT(0x030A8A) SET_A(2, 0x030BB2);                                                      /*~ lea $030BB2(pc),a2 */
    QV_AT(0x030A8E)                                                                          /*~ nop */
    QV_AT(0x030A90) qv_wr<uint16_t>(rt, 0x101634, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(1), 0, D(0), true))));
                                                                                             /*~ move.w 0(a1,d0.w),$101634 */
    QV_AT(0x030A98) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 0, D(0), true))));
                                                                                             /*~ move.w 0(a2,d0.w),d0 */
    QV_AT(0x030A9C) qv_wr<uint16_t>(rt, OB_A1, qv_add<uint16_t>(c, DW(0), qv_rd<uint16_t>(rt, OB_A1)));
                                                                                             /*~ add.w d0,$101606 */
    // step: the vector (0, 162, push) turned, plus the offsets and the y offset
    QV_AT(0x030AA2) qv_move_at<uint16_t>(rt, OB_VEC + 0, 0);                                 /*~ move.w #0,$101630 */
    QV_AT(0x030AAA) qv_move_at<uint16_t>(rt, OB_VEC + 2, 162);                               /*~ move.w #162,$101632 */
    QV_AT(0x030AB2) QV_JSR(0x030AB2, 0x030AB8, VIEW_TRANSFORM);                              /*~ jsr $035D84 */
    CURSOR_FROM_ROT(0x030AB8, r_)
    QV_AT(0x030AD6) SET_DW(0, qv_load_at<uint16_t>(rt, OB_OFF_X));                           /*~ move.w $101610,d0 */
    QV_AT(0x030ADC) qv_wr<uint16_t>(rt, OB_X, qv_add<uint16_t>(c, DW(0), qv_rd<uint16_t>(rt, OB_X)));   /*~ add.w d0,$101600 */
    QV_AT(0x030AE2) SET_DW(0, qv_load_at<uint16_t>(rt, OB_OFF_Y));                           /*~ move.w $101612,d0 */
    QV_AT(0x030AE8) qv_wr<uint16_t>(rt, OB_Y, qv_add<uint16_t>(c, DW(0), qv_rd<uint16_t>(rt, OB_Y)));   /*~ add.w d0,$101602 */
    QV_AT(0x030AEE) SET_DW(1, qv_load_at<uint16_t>(rt, BODY_Y));                             /*~ move.w $10D302,d1 */
    QV_AT(0x030AF4) qv_wr<uint16_t>(rt, OB_Y, qv_add<uint16_t>(c, DW(1), qv_rd<uint16_t>(rt, OB_Y)));   /*~ add.w d1,$101602 */
    QV_AT(0x030AFA) SET_DW(0, qv_load_at<uint16_t>(rt, OB_OFF_Z));                           /*~ move.w $101614,d0 */
    QV_AT(0x030B00) qv_wr<uint16_t>(rt, OB_Z, qv_add<uint16_t>(c, DW(0), qv_rd<uint16_t>(rt, OB_Z)));   /*~ add.w d0,$101604 */
    QV_AT(0x030B06) qv_copy_at<uint16_t>(rt, VEH_HEADING, OB_A2);                            /*~ move.w $100106,$101608 */
    QV_AT(0x030B10) SET_DW(0, qv_load_at<uint16_t>(rt, VEH_A3));                             /*~ move.w $10010A,d0 */
    QV_AT(0x030B16) SET_DW(0, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, BODY_A3), DW(0)));     /*~ add.w $10D304,d0 */
    QV_AT(0x030B1C) qv_wr<uint16_t>(rt, OB_A3, qv_move<uint16_t>(c, DW(0)));                 /*~ move.w d0,$10160A */
    QV_AT(0x030B22) QV_JSR(0x030B22, 0x030B28, VIEW_OBJECT);                                 /*~ jsr $02C04E */
    // step: the recoil count down, floored at 0
    QV_AT(0x030B28) qv_subi_at<uint16_t>(rt, 1, OB_RECOIL);                                  /*~ subq.w #1,$101670 */
    QV_AT(0x030B2E) QV_BCC(qv_cond(c, QV_CC_PL), 0x030B2E, 0x030B38);                        /*~ bpl.s $030B38 */
    QV_AT(0x030B30) qv_move_at<uint16_t>(rt, OB_RECOIL, 0);                                  /*~ move.w #0,$101670 */
    QV_AT(0x030B38) QV_RTS(0x030B38);                                                        // rts
    QV_END(master_select_body_b2)
}
const uint32_t body_b2_cases[] = {0x030A60, 0x030A68, 0x030A72, 0x030A78, 0x030A7C, 0x030A82, 0x030A84, 0x030A88,
                                  0x030A8A, 0x030A8E, 0x030A90, 0x030A98, 0x030A9C, 0x030AA2, 0x030AAA, 0x030AB2,
                                  0x030AB8, 0x030AC2, 0x030ACC, 0x030AD6, 0x030ADC, 0x030AE2, 0x030AE8, 0x030AEE,
                                  0x030AF4, 0x030AFA, 0x030B00, 0x030B06, 0x030B10, 0x030B16, 0x030B1C, 0x030B22,
                                  0x030B28, 0x030B2E, 0x030B30, 0x030B38};

uint32_t master_select_chain_b(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x030C48)
    // step: modes 0 and 2 step the poses; the others clear them
    SELECT_MODE_POSES(0x030C48, poses_, STEPS_B, m_0)
    // step: the layout of the mode (mode 1: by 0x902012 and the cabinet number)
    CURSOR_MODE_LAYOUT(0x030C98, m_, 0x030F5C, 0x030F34, 0x030F0C)
    // step: parts 1 and 2, then parts 3 and 4 from where the first left A5
    QV_AT(0x030CD2) QV_JSR(0x030CD2, 0x030CD6, PARTS_B1);                                    /*~ bsr.w $030E22 */
    QV_AT(0x030CD6) QV_JSR(0x030CD6, 0x030CDA, PARTS_B2);                                    /*~ bsr.w $030CDC */
    QV_AT(0x030CDA) QV_RTS(0x030CDA);                                                        // rts
    QV_END(master_select_chain_b)
}
const uint32_t chain_b_cases[] = {0x030C48, 0x030C4E, 0x030C52, 0x030C5A, 0x030C5E, 0x030C64, 0x030C6A, 0x030C70,
                                  0x030C76, 0x030C7C, 0x030C82, 0x030C88, 0x030C8E, 0x030C92, 0x030C98, 0x030CA0,
                                  0x030CA4, 0x030CAA, 0x030CAE, 0x030CB4, 0x030CB8, 0x030CBC, 0x030CBE, 0x030CC2,
                                  0x030CC6, 0x030CC8, 0x030CCC, 0x030CD0, 0x030CD2, 0x030CD6, 0x030CDA};

uint32_t master_select_parts_b2(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x030CDC)
    QV_AT(0x030CDC) SET_A(3, CODES);                                                         /*~ lea $10D2FE,a3 */
    QV_AT(0x030CE2) SET_A(6, 0x101650);                                                      /*~ lea $101650,a6 */
    QV_AT(0x030CE8) SET_DW(5, qv_move<uint16_t>(c, 1));                                      /*~ move.w #1,d5 */
    // step: the height from 0x03134A at the part code (entry 6 in mode 1)
    QV_AT(0x030CEC) qv_cmpi_at<uint16_t>(rt, 1, OB_MODE);                                    /*~ cmpi.w #1,$10160E */
    QV_AT(0x030CF4) QV_BCC(qv_cond(c, QV_CC_NE), 0x030CF4, 0x030D00);                        /*~ bne.w $030D00 */
    QV_AT(0x030CF8) SET_DW(0, qv_move<uint16_t>(c, 6));                                      /*~ move.w #6,d0 */
    QV_AT(0x030CFC) QV_GOTO(0x030CFC, 0x030D02);                                             /*~ bra.w $030D02 */
    QV_AT(0x030D00) SET_DW(0, qv_move<uint16_t>(c, cursor_postinc_read<uint16_t>(rt, 3)));   /*~ move.w (a3)+,d0 */
    QV_AT(0x030D02) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                            /*~ add.w d0,d0 */
    QV_AT(0x030D04) SET_A(0, 0x03134A);                                                      /*~ lea $03134A(pc),a0 */
    QV_AT(0x030D08)                                                                          /*~ nop */
    QV_AT(0x030D0A) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 0, D(0), true))));
                                                                                             /*~ move.w 0(a0,d0.w),d0 */
    // step: the layout record, the height added to y
    QV_AT(0x030D0E) qv_wr<uint16_t>(rt, OB_MODEL, qv_move<uint16_t>(c, cursor_postinc_read<uint16_t>(rt, 5)));
                                                                                             /*~ move.w (a5)+,$10160C */
    QV_AT(0x030D14) qv_wr<uint16_t>(rt, OB_ANIM_MODEL, qv_move<uint16_t>(c, cursor_postinc_read<uint16_t>(rt, 5)));
                                                                                             /*~ move.w (a5)+,$10161E */
    QV_AT(0x030D1A) qv_wr<uint16_t>(rt, OB_X, qv_move<uint16_t>(c, cursor_postinc_read<uint16_t>(rt, 5)));
                                                                                             /*~ move.w (a5)+,$101600 */
    QV_AT(0x030D20) qv_wr<uint16_t>(rt, OB_Y, qv_move<uint16_t>(c, cursor_postinc_read<uint16_t>(rt, 5)));
                                                                                             /*~ move.w (a5)+,$101602 */
    QV_AT(0x030D26) qv_wr<uint16_t>(rt, OB_Y, qv_add<uint16_t>(c, DW(0), qv_rd<uint16_t>(rt, OB_Y)));   /*~ add.w d0,$101602 */
    QV_AT(0x030D2C) qv_wr<uint16_t>(rt, OB_Z, qv_move<uint16_t>(c, cursor_postinc_read<uint16_t>(rt, 5)));
                                                                                             /*~ move.w (a5)+,$101604 */
    CURSOR_TO_VECTOR(0x030D32, v_)
    QV_AT(0x030D50) qv_cmpi_at<uint16_t>(rt, 1, OB_MODE);                                    /*~ cmpi.w #1,$10160E */
    QV_AT(0x030D58) QV_BCCL(qv_cond(c, QV_CC_EQ), 0x030D58, 0x030D80, o_0);                        /*~ beq.w $030D80 */
    QV_AT(0x030D5C) QV_JSR(0x030D5C, 0x030D62, VIEW_TRANSFORM);                              /*~ jsr $035D84 */
    CURSOR_FROM_ROT(0x030D62, r_)
    CURSOR_ADD_OFFSETS(0x030D80, o_)
    // step: the angles turned by the part's two pose words
    QV_AT(0x030DA4) qv_copy_at<uint16_t>(rt, VEH_A1, OB_A1);                                 /*~ move.w $100108,$101606 */
    QV_AT(0x030DAE) SET_DW(2, qv_move<uint16_t>(c, cursor_postinc_read<uint16_t>(rt, 6)));   /*~ move.w (a6)+,d2 */
    QV_AT(0x030DB0) SET_DW(2, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, VEH_HEADING), DW(2)));  /*~ add.w $100106,d2 */
    QV_AT(0x030DB6) qv_wr<uint16_t>(rt, OB_A2, qv_move<uint16_t>(c, DW(2)));                 /*~ move.w d2,$101608 */
    QV_AT(0x030DBC) SET_DW(2, qv_move<uint16_t>(c, cursor_postinc_read<uint16_t>(rt, 6)));   /*~ move.w (a6)+,d2 */
    QV_AT(0x030DBE) SET_DW(2, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, VEH_A3), DW(2)));      /*~ add.w $10010A,d2 */
    QV_AT(0x030DC4) qv_wr<uint16_t>(rt, OB_A3, qv_move<uint16_t>(c, DW(2)));                 /*~ move.w d2,$10160A */
    // step: the part's entry values to shared RAM
    QV_AT(0x030DCA) qv_copy_at<uint16_t>(rt, OB_MODEL, 0x901880);                            /*~ move.w $10160C,$901880 */
    QV_AT(0x030DD4) qv_copy_at<uint16_t>(rt, OB_X, 0x901882);                                /*~ move.w $101600,$901882 */
    QV_AT(0x030DDE) qv_copy_at<uint16_t>(rt, OB_Y, 0x901884);                                /*~ move.w $101602,$901884 */
    QV_AT(0x030DE8) qv_copy_at<uint16_t>(rt, OB_Z, 0x901886);                                /*~ move.w $101604,$901886 */
    QV_AT(0x030DF2) qv_copy_at<uint16_t>(rt, OB_A1, 0x901888);                               /*~ move.w $101606,$901888 */
    QV_AT(0x030DFC) qv_copy_at<uint16_t>(rt, OB_A2, 0x90188A);                               /*~ move.w $101608,$90188A */
    QV_AT(0x030E06) qv_copy_at<uint16_t>(rt, OB_A3, 0x90188C);                               /*~ move.w $10160A,$90188C */
    QV_AT(0x030E10) QV_JSR(0x030E10, 0x030E16, VIEW_OBJECT);                                 /*~ jsr $02C04E */
    QV_AT(0x030E16) QV_JSR(0x030E16, 0x030E1C, VIEW_OBJECT_ANIM);                            /*~ jsr $02C0BA */
    QV_AT(0x030E1C) QV_DBCC(QV_CC_F, 5, 0x030E1C, 0x030CEC);                                 /*~ dbf d5,$030CEC */
    QV_AT(0x030E20) QV_RTS(0x030E20);                                                        // rts
    QV_END(master_select_parts_b2)
}
const uint32_t parts_b2_cases[] = {
    0x030CDC, 0x030CE2, 0x030CE8, 0x030CEC, 0x030CF4, 0x030CF8, 0x030CFC, 0x030D00, 0x030D02, 0x030D04, 0x030D08,
    0x030D0A, 0x030D0E, 0x030D14, 0x030D1A, 0x030D20, 0x030D26, 0x030D2C, 0x030D32, 0x030D3C, 0x030D46, 0x030D50,
    0x030D58, 0x030D5C, 0x030D62, 0x030D6C, 0x030D76, 0x030D80, 0x030D86, 0x030D8C, 0x030D92, 0x030D98, 0x030D9E,
    0x030DA4, 0x030DAE, 0x030DB0, 0x030DB6, 0x030DBC, 0x030DBE, 0x030DC4, 0x030DCA, 0x030DD4, 0x030DDE, 0x030DE8,
    0x030DF2, 0x030DFC, 0x030E06, 0x030E10, 0x030E16, 0x030E1C, 0x030E20};

uint32_t master_select_parts_b1(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x030E22)
    QV_AT(0x030E22) SET_A(3, CODES);                                                         /*~ lea $10D2FE,a3 */
    QV_AT(0x030E28) SET_A(6, 0x101658);                                                      /*~ lea $101658,a6 */
    QV_AT(0x030E2E) SET_DW(5, qv_move<uint16_t>(c, 1));                                      /*~ move.w #1,d5 */
    // step: the layout record, turned (not in mode 1) and moved by the offsets
    CURSOR_READ_LAYOUT(0x030E32, l_)
    CURSOR_TO_VECTOR(0x030E50, v_)
    QV_AT(0x030E6E) qv_cmpi_at<uint16_t>(rt, 1, OB_MODE);                                    /*~ cmpi.w #1,$10160E */
    QV_AT(0x030E76) QV_BCCL(qv_cond(c, QV_CC_EQ), 0x030E76, 0x030E9E, o_0);                        /*~ beq.w $030E9E */
    QV_AT(0x030E7A) QV_JSR(0x030E7A, 0x030E80, VIEW_TRANSFORM);                              /*~ jsr $035D84 */
    CURSOR_FROM_ROT(0x030E80, r_)
    CURSOR_ADD_OFFSETS(0x030E9E, o_)
    // step: the angles: the second part half a turn round; the second pose word
    // is the part code and is added to the model
    QV_AT(0x030EC2) qv_copy_at<uint16_t>(rt, VEH_A1, OB_A1);                                 /*~ move.w $100108,$101606 */
    QV_AT(0x030ECC) SET_DW(2, qv_move<uint16_t>(c, cursor_postinc_read<uint16_t>(rt, 6)));   /*~ move.w (a6)+,d2 */
    QV_AT(0x030ECE) SET_DW(2, qv_load_at<uint16_t>(rt, VEH_HEADING));                        /*~ move.w $100106,d2 */
    QV_AT(0x030ED4) qv_btst<uint32_t>(c, D(5), 0);                                           /*~ btst #0,d5 */
    QV_AT(0x030ED8) QV_BCC(qv_cond(c, QV_CC_NE), 0x030ED8, 0x030EE0);                        /*~ bne.w $030EE0 */
    QV_AT(0x030EDC) SET_DW(2, qv_add<uint16_t>(c, 0x8000, DW(2)));                           /*~ addi.w #$8000,d2 */
    QV_AT(0x030EE0) qv_wr<uint16_t>(rt, OB_A2, qv_move<uint16_t>(c, DW(2)));                 /*~ move.w d2,$101608 */
    QV_AT(0x030EE6) SET_DW(2, qv_move<uint16_t>(c, cursor_postinc_read<uint16_t>(rt, 6)));   /*~ move.w (a6)+,d2 */
    QV_AT(0x030EE8) qv_move_postinc<uint16_t>(rt, 3, DW(2));                                 /*~ move.w d2,(a3)+ */
    QV_AT(0x030EEA) qv_wr<uint16_t>(rt, OB_MODEL, qv_add<uint16_t>(c, DW(2), qv_rd<uint16_t>(rt, OB_MODEL)));
                                                                                             /*~ add.w d2,$10160C */
    QV_AT(0x030EF0) qv_copy_at<uint16_t>(rt, VEH_A3, OB_A3);                                 /*~ move.w $10010A,$10160A */
    QV_AT(0x030EFA) QV_JSR(0x030EFA, 0x030F00, VIEW_OBJECT);                                 /*~ jsr $02C04E */
    QV_AT(0x030F00) QV_JSR(0x030F00, 0x030F06, VIEW_OBJECT_ANIM);                            /*~ jsr $02C0BA */
    QV_AT(0x030F06) QV_DBCCL(QV_CC_F, 5, 0x030F06, 0x030E32, l_0);                                 /*~ dbf d5,$030E32 */
    QV_AT(0x030F0A) QV_RTS(0x030F0A);                                                        // rts
    QV_END(master_select_parts_b1)
}
const uint32_t parts_b1_cases[] = {
    0x030E22, 0x030E28, 0x030E2E, 0x030E32, 0x030E38, 0x030E3E, 0x030E44, 0x030E4A, 0x030E50, 0x030E5A,
    0x030E64, 0x030E6E, 0x030E76, 0x030E7A, 0x030E80, 0x030E8A, 0x030E94, 0x030E9E, 0x030EA4, 0x030EAA,
    0x030EB0, 0x030EB6, 0x030EBC, 0x030EC2, 0x030ECC, 0x030ECE, 0x030ED4, 0x030ED8, 0x030EDC, 0x030EE0,
    0x030EE6, 0x030EE8, 0x030EEA, 0x030EF0, 0x030EFA, 0x030F00, 0x030F06, 0x030F0A};

// The body variant's first recoil table, held by the program as instructions
// (its last decoded instruction at 0x030B70; nothing enters it).
constexpr x68_stretch rows[] = {
    x68_row(0x030B3A, 0x030B3A, 0x030B70, 14, X68_FALLS_OFF, 0x030B72),
};

}  // namespace

extern const qv_fn_desc master_chain_b_fns[] = {
    {"master_select_root_b", 0x030906, 0x03091E, 6, master_select_root_b, root_b_cases, std::size(root_b_cases)},
    {"master_select_lookup_b", 0x030920, 0x030976, 23, master_select_lookup_b, lookup_b_cases, std::size(lookup_b_cases)},
    {"master_select_body_b", 0x030978, 0x030A5E, 32, master_select_body_b, body_b_cases, std::size(body_b_cases)},
    {"master_select_body_b2", 0x030A60, 0x030B38, 36, master_select_body_b2, body_b2_cases, std::size(body_b2_cases)},
    x68_stretch_desc<&qvm_rt, rows, 0>("master_select_recoil_b_data"),
    {"master_select_chain_b", 0x030C48, 0x030CDA, 31, master_select_chain_b, chain_b_cases, std::size(chain_b_cases)},
    {"master_select_parts_b2", 0x030CDC, 0x030E20, 51, master_select_parts_b2, parts_b2_cases, std::size(parts_b2_cases)},
    {"master_select_parts_b1", 0x030E22, 0x030F0A, 38, master_select_parts_b1, parts_b1_cases, std::size(parts_b1_cases)},
};
extern const uint32_t master_chain_b_fns_n = std::size(master_chain_b_fns);
