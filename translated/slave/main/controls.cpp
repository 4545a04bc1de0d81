// The slave's copy of the cabinet controls: slave_read_controls reads the
// switch byte and the four analog channels from the dual-port RAM, subtracts
// the master's calibration (0x9002C0-0x9002C6), turns the axes into two
// direction words (an axis is high from 18 and low from -19) and derives the
// newly pressed bits of the switches and both direction words.
//
// Comments give the 68000 instruction each case stands for.
#include "cpu68k/qv_kit.h"

uint32_t slave_read_controls(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x001A1A)
    // step: switches and their presses
    QV_AT(0x001A1A) SET_DW(0, qv_load_at<uint16_t>(rt, 0x10A000));  /*~ move.w $10A000,d0 */
    QV_AT(0x001A20) SET_DW(1, qv_load_at<uint16_t>(rt, 0xA00000));  /*~ move.w $A00000,d1 */
    QV_AT(0x001A26) SET_DW(0, qv_eor<uint16_t>(c, DW(1), DW(0)));  /*~ eor.w d1,d0 */
    QV_AT(0x001A28) SET_DW(0, qv_and<uint16_t>(c, DW(1), DW(0)));  /*~ and.w d1,d0 */
    QV_AT(0x001A2A) qv_wr<uint16_t>(rt, 0x10A000, qv_move<uint16_t>(c, DW(1)));  /*~ move.w d1,$10A000 */
    QV_AT(0x001A30) qv_wr<uint16_t>(rt, 0x10A002, qv_move<uint16_t>(c, DW(0)));  /*~ move.w d0,$10A002 */
    // step: the four axes: channel less calibration, axes 0 and 1 negated
    QV_AT(0x001A36) SET_DW(0, qv_load_at<uint16_t>(rt, 0xA00010));  /*~ move.w $A00010,d0 */
    QV_AT(0x001A3C) SET_DW(0, qv_and<uint16_t>(c, 0xFF, DW(0)));  /*~ andi.w #$FF,d0 */
    QV_AT(0x001A40) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, 0x9002C0), DW(0)));  /*~ sub.w $9002C0,d0 */
    QV_AT(0x001A46) qv_wr<uint16_t>(rt, 0x10A00A, qv_move<uint16_t>(c, DW(0)));  /*~ move.w d0,$10A00A */
    QV_AT(0x001A4C) qv_neg_at<uint16_t>(rt, 0x10A00A);  /*~ neg.w $10A00A */
    QV_AT(0x001A52) SET_DW(0, qv_load_at<uint16_t>(rt, 0xA00012));  /*~ move.w $A00012,d0 */
    QV_AT(0x001A58) SET_DW(0, qv_and<uint16_t>(c, 0xFF, DW(0)));  /*~ andi.w #$FF,d0 */
    QV_AT(0x001A5C) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, 0x9002C2), DW(0)));  /*~ sub.w $9002C2,d0 */
    QV_AT(0x001A62) qv_wr<uint16_t>(rt, 0x10A00C, qv_move<uint16_t>(c, DW(0)));  /*~ move.w d0,$10A00C */
    QV_AT(0x001A68) qv_neg_at<uint16_t>(rt, 0x10A00C);  /*~ neg.w $10A00C */
    QV_AT(0x001A6E) SET_DW(0, qv_load_at<uint16_t>(rt, 0xA00014));  /*~ move.w $A00014,d0 */
    QV_AT(0x001A74) SET_DW(0, qv_and<uint16_t>(c, 0xFF, DW(0)));  /*~ andi.w #$FF,d0 */
    QV_AT(0x001A78) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, 0x9002C4), DW(0)));  /*~ sub.w $9002C4,d0 */
    QV_AT(0x001A7E) qv_wr<uint16_t>(rt, 0x10A00E, qv_move<uint16_t>(c, DW(0)));  /*~ move.w d0,$10A00E */
    QV_AT(0x001A84) SET_DW(0, qv_load_at<uint16_t>(rt, 0xA00016));  /*~ move.w $A00016,d0 */
    QV_AT(0x001A8A) SET_DW(0, qv_and<uint16_t>(c, 0xFF, DW(0)));  /*~ andi.w #$FF,d0 */
    QV_AT(0x001A8E) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, 0x9002C6), DW(0)));  /*~ sub.w $9002C6,d0 */
    QV_AT(0x001A94) qv_wr<uint16_t>(rt, 0x10A010, qv_move<uint16_t>(c, DW(0)));  /*~ move.w d0,$10A010 */
    // step: direction word at $10D00C
    QV_AT(0x001A9A) qv_clr_at<uint16_t>(rt, 0x10D00C);  /*~ clr.w $10D00C */
    QV_AT(0x001AA0) SET_DW(0, qv_load_at<uint16_t>(rt, 0x10A00A));  /*~ move.w $10A00A,d0 */
    QV_AT(0x001AA6) SET_DW(0, qv_add<uint16_t>(c, 18, DW(0)));  /*~ addi.w #18,d0 */
    QV_AT(0x001AAA) qv_cmp<uint16_t>(c, 36, DW(0));  /*~ cmpi.w #36,d0 */
    QV_AT(0x001AAE) QV_BCC(qv_cond(c, QV_CC_CS), 0x001AAE, 0x001ACC);  /*~ bcs.s $1ACC */
    QV_AT(0x001AB0) qv_tst_at<uint16_t>(rt, 0x10A00A);  /*~ tst.w $10A00A */
    QV_AT(0x001AB6) QV_BCC(qv_cond(c, QV_CC_MI), 0x001AB6, 0x001AC4);  /*~ bmi.s $1AC4 */
    QV_AT(0x001AB8) qv_addi_at<uint16_t>(rt, 8, 0x10D00C);  /*~ addi.w #8,$10D00C */
    QV_AT(0x001AC0) QV_GOTO(0x001AC0, 0x001ACC);  /*~ bra.w $1ACC */
    QV_AT(0x001AC4) qv_addi_at<uint16_t>(rt, 4, 0x10D00C);  /*~ addi.w #4,$10D00C */
    QV_AT(0x001ACC) SET_DW(0, qv_load_at<uint16_t>(rt, 0x10A00E));  /*~ move.w $10A00E,d0 */
    QV_AT(0x001AD2) SET_DW(0, qv_add<uint16_t>(c, 18, DW(0)));  /*~ addi.w #18,d0 */
    QV_AT(0x001AD6) qv_cmp<uint16_t>(c, 36, DW(0));  /*~ cmpi.w #36,d0 */
    QV_AT(0x001ADA) QV_BCC(qv_cond(c, QV_CC_CS), 0x001ADA, 0x001AF8);  /*~ bcs.s $1AF8 */
    QV_AT(0x001ADC) qv_tst_at<uint16_t>(rt, 0x10A00E);  /*~ tst.w $10A00E */
    QV_AT(0x001AE2) QV_BCC(qv_cond(c, QV_CC_MI), 0x001AE2, 0x001AF0);  /*~ bmi.s $1AF0 */
    QV_AT(0x001AE4) qv_addi_at<uint16_t>(rt, 1, 0x10D00C);  /*~ addi.w #1,$10D00C */
    QV_AT(0x001AEC) QV_GOTO(0x001AEC, 0x001AF8);  /*~ bra.w $1AF8 */
    QV_AT(0x001AF0) qv_addi_at<uint16_t>(rt, 2, 0x10D00C);  /*~ addi.w #2,$10D00C */
    // step: direction word at $10D00E
    QV_AT(0x001AF8) qv_clr_at<uint16_t>(rt, 0x10D00E);  /*~ clr.w $10D00E */
    QV_AT(0x001AFE) SET_DW(0, qv_load_at<uint16_t>(rt, 0x10A00C));  /*~ move.w $10A00C,d0 */
    QV_AT(0x001B04) SET_DW(0, qv_add<uint16_t>(c, 18, DW(0)));  /*~ addi.w #18,d0 */
    QV_AT(0x001B08) qv_cmp<uint16_t>(c, 36, DW(0));  /*~ cmpi.w #36,d0 */
    QV_AT(0x001B0C) QV_BCC(qv_cond(c, QV_CC_CS), 0x001B0C, 0x001B2A);  /*~ bcs.s $1B2A */
    QV_AT(0x001B0E) qv_tst_at<uint16_t>(rt, 0x10A00C);  /*~ tst.w $10A00C */
    QV_AT(0x001B14) QV_BCC(qv_cond(c, QV_CC_MI), 0x001B14, 0x001B22);  /*~ bmi.s $1B22 */
    QV_AT(0x001B16) qv_addi_at<uint16_t>(rt, 8, 0x10D00E);  /*~ addi.w #8,$10D00E */
    QV_AT(0x001B1E) QV_GOTO(0x001B1E, 0x001B2A);  /*~ bra.w $1B2A */
    QV_AT(0x001B22) qv_addi_at<uint16_t>(rt, 4, 0x10D00E);  /*~ addi.w #4,$10D00E */
    QV_AT(0x001B2A) SET_DW(0, qv_load_at<uint16_t>(rt, 0x10A010));  /*~ move.w $10A010,d0 */
    QV_AT(0x001B30) SET_DW(0, qv_add<uint16_t>(c, 18, DW(0)));  /*~ addi.w #18,d0 */
    QV_AT(0x001B34) qv_cmp<uint16_t>(c, 36, DW(0));  /*~ cmpi.w #36,d0 */
    QV_AT(0x001B38) QV_BCC(qv_cond(c, QV_CC_CS), 0x001B38, 0x001B56);  /*~ bcs.s $1B56 */
    QV_AT(0x001B3A) qv_tst_at<uint16_t>(rt, 0x10A010);  /*~ tst.w $10A010 */
    QV_AT(0x001B40) QV_BCC(qv_cond(c, QV_CC_MI), 0x001B40, 0x001B4E);  /*~ bmi.s $1B4E */
    QV_AT(0x001B42) qv_addi_at<uint16_t>(rt, 1, 0x10D00E);  /*~ addi.w #1,$10D00E */
    QV_AT(0x001B4A) QV_GOTO(0x001B4A, 0x001B56);  /*~ bra.w $1B56 */
    QV_AT(0x001B4E) qv_addi_at<uint16_t>(rt, 2, 0x10D00E);  /*~ addi.w #2,$10D00E */
    // step: direction word $10A012 and its presses
    QV_AT(0x001B56) SET_DW(0, qv_load_at<uint16_t>(rt, 0x10A012));  /*~ move.w $10A012,d0 */
    QV_AT(0x001B5C) SET_DW(1, qv_load_at<uint16_t>(rt, 0x10D00C));  /*~ move.w $10D00C,d1 */
    QV_AT(0x001B62) SET_DW(0, qv_eor<uint16_t>(c, DW(1), DW(0)));  /*~ eor.w d1,d0 */
    QV_AT(0x001B64) SET_DW(0, qv_and<uint16_t>(c, DW(1), DW(0)));  /*~ and.w d1,d0 */
    QV_AT(0x001B66) qv_wr<uint16_t>(rt, 0x10A012, qv_move<uint16_t>(c, DW(1)));  /*~ move.w d1,$10A012 */
    QV_AT(0x001B6C) qv_wr<uint16_t>(rt, 0x10A014, qv_move<uint16_t>(c, DW(0)));  /*~ move.w d0,$10A014 */
    // step: direction word $10A016 and its presses
    QV_AT(0x001B72) SET_DW(0, qv_load_at<uint16_t>(rt, 0x10A016));  /*~ move.w $10A016,d0 */
    QV_AT(0x001B78) SET_DW(1, qv_load_at<uint16_t>(rt, 0x10D00E));  /*~ move.w $10D00E,d1 */
    QV_AT(0x001B7E) SET_DW(0, qv_eor<uint16_t>(c, DW(1), DW(0)));  /*~ eor.w d1,d0 */
    QV_AT(0x001B80) SET_DW(0, qv_and<uint16_t>(c, DW(1), DW(0)));  /*~ and.w d1,d0 */
    QV_AT(0x001B82) qv_wr<uint16_t>(rt, 0x10A016, qv_move<uint16_t>(c, DW(1)));  /*~ move.w d1,$10A016 */
    QV_AT(0x001B88) qv_wr<uint16_t>(rt, 0x10A018, qv_move<uint16_t>(c, DW(0)));  /*~ move.w d0,$10A018 */
    QV_AT(0x001B8E) QV_RTS(0x001B8E);  // rts
    QV_END(slave_read_controls)
}

// ---- descriptors
namespace {
const uint32_t slave_read_controls_cases[] = {
    0x001A1A, 0x001A20, 0x001A26, 0x001A28, 0x001A2A, 0x001A30, 0x001A36, 0x001A3C, 0x001A40, 0x001A46,
    0x001A4C, 0x001A52, 0x001A58, 0x001A5C, 0x001A62, 0x001A68, 0x001A6E, 0x001A74, 0x001A78, 0x001A7E,
    0x001A84, 0x001A8A, 0x001A8E, 0x001A94, 0x001A9A, 0x001AA0, 0x001AA6, 0x001AAA, 0x001AAE, 0x001AB0,
    0x001AB6, 0x001AB8, 0x001AC0, 0x001AC4, 0x001ACC, 0x001AD2, 0x001AD6, 0x001ADA, 0x001ADC, 0x001AE2,
    0x001AE4, 0x001AEC, 0x001AF0, 0x001AF8, 0x001AFE, 0x001B04, 0x001B08, 0x001B0C, 0x001B0E, 0x001B14,
    0x001B16, 0x001B1E, 0x001B22, 0x001B2A, 0x001B30, 0x001B34, 0x001B38, 0x001B3A, 0x001B40, 0x001B42,
    0x001B4A, 0x001B4E, 0x001B56, 0x001B5C, 0x001B62, 0x001B64, 0x001B66, 0x001B6C, 0x001B72, 0x001B78,
    0x001B7E, 0x001B80, 0x001B82, 0x001B88, 0x001B8E,
};
}  // namespace

extern const qv_fn_desc slave_controls_fns[];
extern const uint32_t slave_controls_fns_n;
const qv_fn_desc slave_controls_fns[] = {
    {"slave_read_controls", 0x001A1A, 0x001B8E, 75, slave_read_controls, slave_read_controls_cases, std::size(slave_read_controls_cases)},
};
const uint32_t slave_controls_fns_n = std::size(slave_controls_fns);
