// The own vehicle's analog controls and its control level for the dual-port
// outputs.
//
// master_analog_controls: the four lever bytes (dual-port 0xa00011-0xa00017)
// less their calibration bytes (0x9002c1-0x9002c7) become the control words
// 0x100180-0x100186. The fixed path takes off a dead band, limits, negates
// channels 0 and 1 and scales by a product's high word; the scaled path
// (mode word 0x9002b8 non-zero) divides by a travel word less an offset per
// side. While 0x100960 is set the words are held at 0 by the stretch just
// before the motion routine (0x014d32), reached by the branch at 0x01536a.
//
// master_control_level: S = max(|ch 0|, |ch 2|) + max(|ch 1|, |ch 3|) of the
// control words 0x100180-0x100186 (larger taken unsigned); 0x102200 = S + 96;
// the level 0x102202 follows the target T = (S x gain 0x102222).w + base
// 0x102220, rising at most by 0x102224 and falling by the step 0x102226 per
// call. The motion speed words 0x100110/0x100140 are read and clamped into
// D1, which the program then overwrites.
#include <iterator>

#include "cpu68k/qv_kit.h"

namespace {
constexpr uint32_t IN0 = 0xA00011, IN1 = 0xA00013, IN2 = 0xA00015, IN3 = 0xA00017;
constexpr uint32_t CAL0 = 0x9002C1, CAL1 = 0x9002C3, CAL2 = 0x9002C5, CAL3 = 0x9002C7;
constexpr uint32_t OUT0 = 0x100180, OUT1 = 0x100182, OUT2 = 0x100184, OUT3 = 0x100186;
}  // namespace

// One channel of the fixed path, from B; NEXT labels the case after it.
// Channels 0 and 1: dead band 8, limits -28 / 40, negated, 21065 x 8 on the
// negative side and 29491 x 4 on the positive one. Channels 2 and 3: dead
// band 14, limits -22 / 22, 23831 x 8.
// One channel of the scaled path: (deflection less the dead band) x L divided
// by the side's travel word less the offset, limited to -L / L (the negative
// limit taken unsigned); channels 0 and 1 negate the deflection first.
#define FIXED_DRIVE(B, P, IN, CAL, OUT, NEXT) \
    QV_ATL(B + 0x00, P##_00) SET_D(0, qv_moveq(c, 0)); /*~ moveq #0,d0 */ \
    QV_ATL(B + 0x02, P##_02) SET_DB(0, qv_load_at<uint8_t>(rt, IN)); /*~ move.b IN,d0 */ \
    QV_ATL(B + 0x08, P##_08) SET_DB(0, qv_sub<uint8_t>(c, qv_rd<uint8_t>(rt, CAL), DB(0))); /*~ sub.b CAL,d0 */ \
    QV_ATL(B + 0x0E, P##_0E) QV_BCCL(qv_cond(c, QV_CC_MI), B + 0x0E, B + 0x36, P##_36); /*~ bmi.s neg */ \
    QV_ATL(B + 0x10, P##_10) SET_DW(0, qv_ext_w(c, D(0))); /*~ ext.w d0 */ \
    QV_ATL(B + 0x12, P##_12) SET_DW(0, qv_sub<uint16_t>(c, 8, DW(0))); /*~ subq.w #8,d0 */ \
    QV_ATL(B + 0x14, P##_14) QV_BCCL(qv_cond(c, QV_CC_PL), B + 0x14, B + 0x18, P##_18); /*~ bpl.s p1 */ \
    QV_ATL(B + 0x16, P##_16) SET_D(0, qv_moveq(c, 0)); /*~ moveq #0,d0 */ \
    QV_ATL(B + 0x18, P##_18) qv_cmp<uint16_t>(c, 40, DW(0)); /*~ cmpi.w #40,d0 */ \
    QV_ATL(B + 0x1C, P##_1C) QV_BCCL(qv_cond(c, QV_CC_CS), B + 0x1C, B + 0x20, P##_20); /*~ bcs.s p2 */ \
    QV_ATL(B + 0x1E, P##_1E) SET_D(0, qv_moveq(c, 40)); /*~ moveq #40,d0 */ \
    QV_ATL(B + 0x20, P##_20) SET_DW(0, qv_neg<uint16_t>(c, DW(0))); /*~ neg.w d0 */ \
    QV_ATL(B + 0x22, P##_22) SET_DW(1, qv_move<uint16_t>(c, 29491)); /*~ move.w #29491,d1 */ \
    QV_ATL(B + 0x26, P##_26) SET_D(0, qv_muls(c, DW(1), DW(0))); /*~ muls.w d1,d0 */ \
    QV_ATL(B + 0x28, P##_28) SET_D(0, qv_add<uint32_t>(c, D(0), D(0))); /*~ add.l d0,d0 */ \
    QV_ATL(B + 0x2A, P##_2A) SET_D(0, qv_add<uint32_t>(c, D(0), D(0))); /*~ add.l d0,d0 */ \
    QV_ATL(B + 0x2C, P##_2C) SET_D(0, qv_swap(c, D(0))); /*~ swap d0 */ \
    QV_ATL(B + 0x2E, P##_2E) qv_wr<uint16_t>(rt, OUT, qv_move<uint16_t>(c, DW(0))); /*~ move.w d0,OUT */ \
    QV_ATL(B + 0x34, P##_34) QV_GOTOL(B + 0x34, B + 0x5E, NEXT); /*~ bra.s next */ \
    QV_ATL(B + 0x36, P##_36) SET_DW(0, qv_ext_w(c, D(0))); /*~ ext.w d0 */ \
    QV_ATL(B + 0x38, P##_38) SET_DW(0, qv_add<uint16_t>(c, 8, DW(0))); /*~ addq.w #8,d0 */ \
    QV_ATL(B + 0x3A, P##_3A) QV_BCCL(qv_cond(c, QV_CC_MI), B + 0x3A, B + 0x40, P##_40); /*~ bmi.s n1 */ \
    QV_ATL(B + 0x3C, P##_3C) SET_D(0, qv_moveq(c, 0)); /*~ moveq #0,d0 */ \
    QV_ATL(B + 0x3E, P##_3E) QV_GOTOL(B + 0x3E, B + 0x48, P##_48); /*~ bra.s n2 */ \
    QV_ATL(B + 0x40, P##_40) qv_cmp<uint16_t>(c, 0xFFE4, DW(0)); /*~ cmpi.w #-28,d0 */ \
    QV_ATL(B + 0x44, P##_44) QV_BCCL(qv_cond(c, QV_CC_CC), B + 0x44, B + 0x48, P##_48); /*~ bcc.s n2 */ \
    QV_ATL(B + 0x46, P##_46) SET_D(0, qv_moveq(c, -28)); /*~ moveq #-28,d0 */ \
    QV_ATL(B + 0x48, P##_48) SET_DW(0, qv_neg<uint16_t>(c, DW(0))); /*~ neg.w d0 */ \
    QV_ATL(B + 0x4A, P##_4A) SET_DW(1, qv_move<uint16_t>(c, 21065)); /*~ move.w #21065,d1 */ \
    QV_ATL(B + 0x4E, P##_4E) SET_D(0, qv_muls(c, DW(1), DW(0))); /*~ muls.w d1,d0 */ \
    QV_ATL(B + 0x50, P##_50) SET_D(0, qv_add<uint32_t>(c, D(0), D(0))); /*~ add.l d0,d0 */ \
    QV_ATL(B + 0x52, P##_52) SET_D(0, qv_add<uint32_t>(c, D(0), D(0))); /*~ add.l d0,d0 */ \
    QV_ATL(B + 0x54, P##_54) SET_D(0, qv_add<uint32_t>(c, D(0), D(0))); /*~ add.l d0,d0 */ \
    QV_ATL(B + 0x56, P##_56) SET_D(0, qv_swap(c, D(0))); /*~ swap d0 */ \
    QV_ATL(B + 0x58, P##_58) qv_wr<uint16_t>(rt, OUT, qv_move<uint16_t>(c, DW(0))); /*~ move.w d0,OUT */

#define FIXED_SIDE(B, P, IN, CAL, OUT, NEXT) \
    QV_ATL(B + 0x00, P##_00) SET_D(0, qv_moveq(c, 0)); /*~ moveq #0,d0 */ \
    QV_ATL(B + 0x02, P##_02) SET_DB(0, qv_load_at<uint8_t>(rt, IN)); /*~ move.b IN,d0 */ \
    QV_ATL(B + 0x08, P##_08) SET_DB(0, qv_sub<uint8_t>(c, qv_rd<uint8_t>(rt, CAL), DB(0))); /*~ sub.b CAL,d0 */ \
    QV_ATL(B + 0x0E, P##_0E) QV_BCCL(qv_cond(c, QV_CC_MI), B + 0x0E, B + 0x24, P##_24); /*~ bmi.s neg */ \
    QV_ATL(B + 0x10, P##_10) SET_DW(0, qv_ext_w(c, D(0))); /*~ ext.w d0 */ \
    QV_ATL(B + 0x12, P##_12) SET_DW(0, qv_sub<uint16_t>(c, 14, DW(0))); /*~ subi.w #14,d0 */ \
    QV_ATL(B + 0x16, P##_16) QV_BCCL(qv_cond(c, QV_CC_PL), B + 0x16, B + 0x1A, P##_1A); /*~ bpl.s p1 */ \
    QV_ATL(B + 0x18, P##_18) SET_D(0, qv_moveq(c, 0)); /*~ moveq #0,d0 */ \
    QV_ATL(B + 0x1A, P##_1A) qv_cmp<uint16_t>(c, 22, DW(0)); /*~ cmpi.w #22,d0 */ \
    QV_ATL(B + 0x1E, P##_1E) QV_BCCL(qv_cond(c, QV_CC_CS), B + 0x1E, B + 0x38, P##_38); /*~ bcs.s mul */ \
    QV_ATL(B + 0x20, P##_20) SET_D(0, qv_moveq(c, 22)); /*~ moveq #22,d0 */ \
    QV_ATL(B + 0x22, P##_22) QV_GOTOL(B + 0x22, B + 0x38, P##_38); /*~ bra.s mul */ \
    QV_ATL(B + 0x24, P##_24) SET_DW(0, qv_ext_w(c, D(0))); /*~ ext.w d0 */ \
    QV_ATL(B + 0x26, P##_26) SET_DW(0, qv_add<uint16_t>(c, 14, DW(0))); /*~ addi.w #14,d0 */ \
    QV_ATL(B + 0x2A, P##_2A) QV_BCCL(qv_cond(c, QV_CC_MI), B + 0x2A, B + 0x30, P##_30); /*~ bmi.s n1 */ \
    QV_ATL(B + 0x2C, P##_2C) SET_D(0, qv_moveq(c, 0)); /*~ moveq #0,d0 */ \
    QV_ATL(B + 0x2E, P##_2E) QV_GOTOL(B + 0x2E, B + 0x38, P##_38); /*~ bra.s mul */ \
    QV_ATL(B + 0x30, P##_30) qv_cmp<uint16_t>(c, 0xFFEA, DW(0)); /*~ cmpi.w #-22,d0 */ \
    QV_ATL(B + 0x34, P##_34) QV_BCCL(qv_cond(c, QV_CC_CC), B + 0x34, B + 0x38, P##_38); /*~ bcc.s mul */ \
    QV_ATL(B + 0x36, P##_36) SET_D(0, qv_moveq(c, -22)); /*~ moveq #-22,d0 */ \
    QV_ATL(B + 0x38, P##_38) SET_DW(1, qv_move<uint16_t>(c, 23831)); /*~ move.w #23831,d1 */ \
    QV_ATL(B + 0x3C, P##_3C) SET_D(0, qv_muls(c, DW(1), DW(0))); /*~ muls.w d1,d0 */ \
    QV_ATL(B + 0x3E, P##_3E) SET_D(0, qv_add<uint32_t>(c, D(0), D(0))); /*~ add.l d0,d0 */ \
    QV_ATL(B + 0x40, P##_40) SET_D(0, qv_add<uint32_t>(c, D(0), D(0))); /*~ add.l d0,d0 */ \
    QV_ATL(B + 0x42, P##_42) SET_D(0, qv_add<uint32_t>(c, D(0), D(0))); /*~ add.l d0,d0 */ \
    QV_ATL(B + 0x44, P##_44) SET_D(0, qv_swap(c, D(0))); /*~ swap d0 */ \
    QV_ATL(B + 0x46, P##_46) qv_wr<uint16_t>(rt, OUT, qv_move<uint16_t>(c, DW(0))); /*~ move.w d0,OUT */

#define SCALED_DRIVE(B, P, IN, CAL, OUT, SNEG, SPOS, NEXT) \
    QV_ATL(B + 0x00, P##_00) SET_D(0, qv_moveq(c, 0)); /*~ moveq #0,d0 */ \
    QV_ATL(B + 0x02, P##_02) SET_DB(0, qv_load_at<uint8_t>(rt, IN)); /*~ move.b IN,d0 */ \
    QV_ATL(B + 0x08, P##_08) SET_DB(0, qv_sub<uint8_t>(c, qv_rd<uint8_t>(rt, CAL), DB(0))); /*~ sub.b CAL,d0 */ \
    QV_ATL(B + 0x0E, P##_0E) SET_DW(0, qv_ext_w(c, D(0))); /*~ ext.w d0 */ \
    QV_ATL(B + 0x10, P##_10) SET_DW(0, qv_neg<uint16_t>(c, DW(0))); /*~ neg.w d0 */ \
    QV_ATL(B + 0x12, P##_12) QV_BCCL(qv_cond(c, QV_CC_MI), B + 0x12, B + 0x44, P##_44); /*~ bmi.s neg */ \
    QV_ATL(B + 0x14, P##_14) SET_DW(0, qv_sub<uint16_t>(c, 8, DW(0))); /*~ subq.w #8,d0 */ \
    QV_ATL(B + 0x16, P##_16) QV_BCCL(qv_cond(c, QV_CC_PL), B + 0x16, B + 0x20, P##_20); /*~ bpl.s p1 */ \
    QV_ATL(B + 0x18, P##_18) qv_clr_at<uint16_t>(rt, OUT); /*~ clr.w OUT */ \
    QV_ATL(B + 0x1E, P##_1E) QV_GOTOL(B + 0x1E, B + 0x72, NEXT); /*~ bra.s next */ \
    QV_ATL(B + 0x20, P##_20) SET_D(0, qv_muls(c, 72, DW(0))); /*~ muls.w #72,d0 */ \
    QV_ATL(B + 0x24, P##_24) SET_DW(1, qv_load_at<uint16_t>(rt, SPOS)); /*~ move.w SPOS,d1 */ \
    QV_ATL(B + 0x2A, P##_2A) SET_DW(1, qv_sub<uint16_t>(c, 16, DW(1))); /*~ subi.w #16,d1 */ \
    QV_ATL(B + 0x2E, P##_2E) QV_BCCL(qv_cond(c, QV_CC_LE), B + 0x2E, B + 0x72, NEXT); /*~ ble.s next */ \
    QV_ATL(B + 0x30, P##_30) qv_divs(rt, 0, DW(1)); /*~ divs.w d1,d0 */ \
    QV_ATL(B + 0x32, P##_32) qv_cmp<uint16_t>(c, 72, DW(0)); /*~ cmpi.w #72,d0 */ \
    QV_ATL(B + 0x36, P##_36) QV_BCCL(qv_cond(c, QV_CC_CS), B + 0x36, B + 0x3C, P##_3C); /*~ bcs.s p2 */ \
    QV_ATL(B + 0x38, P##_38) SET_DW(0, qv_move<uint16_t>(c, 72)); /*~ move.w #72,d0 */ \
    QV_ATL(B + 0x3C, P##_3C) qv_wr<uint16_t>(rt, OUT, qv_move<uint16_t>(c, DW(0))); /*~ move.w d0,OUT */ \
    QV_ATL(B + 0x42, P##_42) QV_GOTOL(B + 0x42, B + 0x72, NEXT); /*~ bra.s next */ \
    QV_ATL(B + 0x44, P##_44) SET_DW(0, qv_add<uint16_t>(c, 8, DW(0))); /*~ addq.w #8,d0 */ \
    QV_ATL(B + 0x46, P##_46) QV_BCCL(qv_cond(c, QV_CC_MI), B + 0x46, B + 0x50, P##_50); /*~ bmi.s n1 */ \
    QV_ATL(B + 0x48, P##_48) qv_clr_at<uint16_t>(rt, OUT); /*~ clr.w OUT */ \
    QV_ATL(B + 0x4E, P##_4E) QV_GOTOL(B + 0x4E, B + 0x72, NEXT); /*~ bra.s next */ \
    QV_ATL(B + 0x50, P##_50) SET_D(0, qv_muls(c, 72, DW(0))); /*~ muls.w #72,d0 */ \
    QV_ATL(B + 0x54, P##_54) SET_DW(1, qv_load_at<uint16_t>(rt, SNEG)); /*~ move.w SNEG,d1 */ \
    QV_ATL(B + 0x5A, P##_5A) SET_DW(1, qv_sub<uint16_t>(c, 16, DW(1))); /*~ subi.w #16,d1 */ \
    QV_ATL(B + 0x5E, P##_5E) QV_BCCL(qv_cond(c, QV_CC_LE), B + 0x5E, B + 0x72, NEXT); /*~ ble.s next */ \
    QV_ATL(B + 0x60, P##_60) qv_divs(rt, 0, DW(1)); /*~ divs.w d1,d0 */ \
    QV_ATL(B + 0x62, P##_62) qv_cmp<uint16_t>(c, 65464, DW(0)); /*~ cmpi.w #-72,d0 */ \
    QV_ATL(B + 0x66, P##_66) QV_BCCL(qv_cond(c, QV_CC_CC), B + 0x66, B + 0x6C, P##_6C); /*~ bcc.s n2 */ \
    QV_ATL(B + 0x68, P##_68) SET_DW(0, qv_move<uint16_t>(c, 65464)); /*~ move.w #-72,d0 */ \
    QV_ATL(B + 0x6C, P##_6C) qv_wr<uint16_t>(rt, OUT, qv_move<uint16_t>(c, DW(0))); /*~ move.w d0,OUT */

#define SCALED_SIDE(B, P, IN, CAL, OUT, SNEG, SPOS, NEXT) \
    QV_ATL(B + 0x00, P##_00) SET_D(0, qv_moveq(c, 0)); /*~ moveq #0,d0 */ \
    QV_ATL(B + 0x02, P##_02) SET_DB(0, qv_load_at<uint8_t>(rt, IN)); /*~ move.b IN,d0 */ \
    QV_ATL(B + 0x08, P##_08) SET_DB(0, qv_sub<uint8_t>(c, qv_rd<uint8_t>(rt, CAL), DB(0))); /*~ sub.b CAL,d0 */ \
    QV_ATL(B + 0x0E, P##_0E) QV_BCCL(qv_cond(c, QV_CC_MI), B + 0x0E, B + 0x42, P##_42); /*~ bmi.s neg */ \
    QV_ATL(B + 0x10, P##_10) SET_DW(0, qv_ext_w(c, D(0))); /*~ ext.w d0 */ \
    QV_ATL(B + 0x12, P##_12) SET_DW(0, qv_sub<uint16_t>(c, 14, DW(0))); /*~ subi.w #14,d0 */ \
    QV_ATL(B + 0x16, P##_16) QV_BCCL(qv_cond(c, QV_CC_PL), B + 0x16, B + 0x20, P##_20); /*~ bpl.s p1 */ \
    QV_ATL(B + 0x18, P##_18) qv_clr_at<uint16_t>(rt, OUT); /*~ clr.w OUT */ \
    QV_ATL(B + 0x1E, P##_1E) QV_GOTOL(B + 0x1E, B + 0x72, NEXT); /*~ bra.s next */ \
    QV_ATL(B + 0x20, P##_20) SET_D(0, qv_muls(c, 64, DW(0))); /*~ muls.w #64,d0 */ \
    QV_ATL(B + 0x24, P##_24) SET_DW(1, qv_load_at<uint16_t>(rt, SPOS)); /*~ move.w SPOS,d1 */ \
    QV_ATL(B + 0x2A, P##_2A) SET_DW(1, qv_sub<uint16_t>(c, 20, DW(1))); /*~ subi.w #20,d1 */ \
    QV_ATL(B + 0x2E, P##_2E) QV_BCCL(qv_cond(c, QV_CC_LE), B + 0x2E, B + 0x72, NEXT); /*~ ble.s next */ \
    QV_ATL(B + 0x30, P##_30) qv_divs(rt, 0, DW(1)); /*~ divs.w d1,d0 */ \
    QV_ATL(B + 0x32, P##_32) qv_cmp<uint16_t>(c, 64, DW(0)); /*~ cmpi.w #64,d0 */ \
    QV_ATL(B + 0x36, P##_36) QV_BCCL(qv_cond(c, QV_CC_CS), B + 0x36, B + 0x3A, P##_3A); /*~ bcs.s p2 */ \
    QV_ATL(B + 0x38, P##_38) SET_D(0, qv_moveq(c, 64)); /*~ moveq #64,d0 */ \
    QV_ATL(B + 0x3A, P##_3A) qv_wr<uint16_t>(rt, OUT, qv_move<uint16_t>(c, DW(0))); /*~ move.w d0,OUT */ \
    QV_ATL(B + 0x40, P##_40) QV_GOTOL(B + 0x40, B + 0x72, NEXT); /*~ bra.s next */ \
    QV_ATL(B + 0x42, P##_42) SET_DW(0, qv_ext_w(c, D(0))); /*~ ext.w d0 */ \
    QV_ATL(B + 0x44, P##_44) SET_DW(0, qv_add<uint16_t>(c, 14, DW(0))); /*~ addi.w #14,d0 */ \
    QV_ATL(B + 0x48, P##_48) QV_BCCL(qv_cond(c, QV_CC_MI), B + 0x48, B + 0x52, P##_52); /*~ bmi.s n1 */ \
    QV_ATL(B + 0x4A, P##_4A) qv_clr_at<uint16_t>(rt, OUT); /*~ clr.w OUT */ \
    QV_ATL(B + 0x50, P##_50) QV_GOTOL(B + 0x50, B + 0x72, NEXT); /*~ bra.s next */ \
    QV_ATL(B + 0x52, P##_52) SET_D(0, qv_muls(c, 64, DW(0))); /*~ muls.w #64,d0 */ \
    QV_ATL(B + 0x56, P##_56) SET_DW(1, qv_load_at<uint16_t>(rt, SNEG)); /*~ move.w SNEG,d1 */ \
    QV_ATL(B + 0x5C, P##_5C) SET_DW(1, qv_sub<uint16_t>(c, 20, DW(1))); /*~ subi.w #20,d1 */ \
    QV_ATL(B + 0x60, P##_60) QV_BCCL(qv_cond(c, QV_CC_LE), B + 0x60, B + 0x72, NEXT); /*~ ble.s next */ \
    QV_ATL(B + 0x62, P##_62) qv_divs(rt, 0, DW(1)); /*~ divs.w d1,d0 */ \
    QV_ATL(B + 0x64, P##_64) qv_cmp<uint16_t>(c, 65472, DW(0)); /*~ cmpi.w #-64,d0 */ \
    QV_ATL(B + 0x68, P##_68) QV_BCCL(qv_cond(c, QV_CC_CC), B + 0x68, B + 0x6C, P##_6C); /*~ bcc.s n2 */ \
    QV_ATL(B + 0x6A, P##_6A) SET_D(0, qv_moveq(c, -64)); /*~ moveq #-64,d0 */ \
    QV_ATL(B + 0x6C, P##_6C) qv_wr<uint16_t>(rt, OUT, qv_move<uint16_t>(c, DW(0))); /*~ move.w d0,OUT */


uint32_t master_analog_controls(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x015364)
    // step: held at 0 while the bout is over
    QV_AT(0x014D32) qv_move_at<uint16_t>(rt, OUT0, 0);                                                 /*~ move.w #0,$100180 */
    QV_AT(0x014D3A) qv_move_at<uint16_t>(rt, OUT1, 0);                                                 /*~ move.w #0,$100182 */
    QV_AT(0x014D42) qv_move_at<uint16_t>(rt, OUT2, 0);                                                 /*~ move.w #0,$100184 */
    QV_AT(0x014D4A) qv_move_at<uint16_t>(rt, OUT3, 0);                                                 /*~ move.w #0,$100186 */
    QV_AT(0x014D52) QV_RTS(0x014D52);                                                                  // rts
    // step: the entry: held, fixed or scaled
    QV_AT(0x015364) qv_tst_at<uint16_t>(rt, 0x100960);                                                 /*~ tst.w $100960 */
    QV_AT(0x01536A) QV_BCC(qv_cond(c, QV_CC_NE), 0x01536A, 0x014D32);                                  /*~ bne.w $14D32 */
    QV_AT(0x01536E) qv_tst_at<uint16_t>(rt, 0x9002B8);                                                 /*~ tst.w $9002B8 */
    QV_AT(0x015374) QV_BCC(qv_cond(c, QV_CC_NE), 0x015374, 0x0154CE);                                  /*~ bne.w $154CE */
    // step: fixed path, channels 0 to 3
    FIXED_DRIVE(0x015378, fix0, IN0, CAL0, OUT0, fix1_00)
    FIXED_DRIVE(0x0153D6, fix1, IN1, CAL1, OUT1, fix2_00)
    FIXED_SIDE(0x015434, fix2, IN2, CAL2, OUT2, fix3_00)
    FIXED_SIDE(0x015480, fix3, IN3, CAL3, OUT3, L_0x0154CC)
    QV_AT(0x0154CC) QV_RTS(0x0154CC);                                                                  // rts
    // step: scaled path: all four words 0 first, then channels 0 to 3
    QV_AT(0x0154CE) qv_clr_at<uint16_t>(rt, OUT0);                                                     /*~ clr.w $100180 */
    QV_AT(0x0154D4) qv_clr_at<uint16_t>(rt, OUT1);                                                     /*~ clr.w $100182 */
    QV_AT(0x0154DA) qv_clr_at<uint16_t>(rt, OUT2);                                                     /*~ clr.w $100184 */
    QV_AT(0x0154E0) qv_clr_at<uint16_t>(rt, OUT3);                                                     /*~ clr.w $100186 */
    SCALED_DRIVE(0x0154E6, sc0, IN0, CAL0, OUT0, 0x9002DA, 0x9002D8, sc1_00)
    SCALED_DRIVE(0x015558, sc1, IN1, CAL1, OUT1, 0x9002D2, 0x9002D0, sc2_00)
    SCALED_SIDE(0x0155CA, sc2, IN2, CAL2, OUT2, 0x9002DE, 0x9002DC, sc3_00)
    SCALED_SIDE(0x01563C, sc3, IN3, CAL3, OUT3, 0x9002D6, 0x9002D4, L_0x0156AE)
    QV_AT(0x0156AE) QV_RTS(0x0156AE);                                                                  // rts
    QV_END(master_analog_controls)
}

uint32_t master_control_level(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x0156B0)
    // step: the larger deflection of channels 0 and 2, of channels 1 and 3
    QV_AT(0x0156B0) SET_DW(0, qv_load_at<uint16_t>(rt, 0x100180));                                      /*~ move.w $100180,d0 */
    QV_AT(0x0156B6) QV_BCC(qv_cond(c, QV_CC_PL), 0x0156B6, 0x0156BA);                                         /*~ bpl.s $156BA */
    QV_AT(0x0156B8) SET_DW(0, qv_neg<uint16_t>(c, DW(0)));                                              /*~ neg.w d0 */
    QV_AT(0x0156BA) SET_DW(1, qv_load_at<uint16_t>(rt, 0x100184));                                      /*~ move.w $100184,d1 */
    QV_AT(0x0156C0) QV_BCC(qv_cond(c, QV_CC_PL), 0x0156C0, 0x0156C4);                                         /*~ bpl.s $156C4 */
    QV_AT(0x0156C2) SET_DW(1, qv_neg<uint16_t>(c, DW(1)));                                              /*~ neg.w d1 */
    QV_AT(0x0156C4) qv_cmp<uint16_t>(c, DW(1), DW(0));                                                  /*~ cmp.w d1,d0 */
    QV_AT(0x0156C6) QV_BCC(qv_cond(c, QV_CC_CC), 0x0156C6, 0x0156CA);                                   /*~ bcc.s $156CA */
    QV_AT(0x0156C8) SET_DW(0, qv_move<uint16_t>(c, DW(1)));                                             /*~ move.w d1,d0 */
    QV_AT(0x0156CA) SET_DW(2, qv_load_at<uint16_t>(rt, 0x100182));                                      /*~ move.w $100182,d2 */
    QV_AT(0x0156D0) QV_BCC(qv_cond(c, QV_CC_PL), 0x0156D0, 0x0156D4);                                         /*~ bpl.s $156D4 */
    QV_AT(0x0156D2) SET_DW(2, qv_neg<uint16_t>(c, DW(2)));                                              /*~ neg.w d2 */
    QV_AT(0x0156D4) SET_DW(3, qv_load_at<uint16_t>(rt, 0x100186));                                      /*~ move.w $100186,d3 */
    QV_AT(0x0156DA) QV_BCC(qv_cond(c, QV_CC_PL), 0x0156DA, 0x0156DE);                                         /*~ bpl.s $156DE */
    QV_AT(0x0156DC) SET_DW(3, qv_neg<uint16_t>(c, DW(3)));                                              /*~ neg.w d3 */
    QV_AT(0x0156DE) qv_cmp<uint16_t>(c, DW(3), DW(2));                                                  /*~ cmp.w d3,d2 */
    QV_AT(0x0156E0) QV_BCC(qv_cond(c, QV_CC_CC), 0x0156E0, 0x0156E4);                                   /*~ bcc.s $156E4 */
    QV_AT(0x0156E2) SET_DW(2, qv_move<uint16_t>(c, DW(3)));                                             /*~ move.w d3,d2 */
    // step: the control sum S; the motion speed read and clamped (not used)
    QV_AT(0x0156E4) SET_DW(0, qv_add<uint16_t>(c, DW(2), DW(0)));                                       /*~ add.w d2,d0 */
    QV_AT(0x0156E6) SET_DW(1, qv_load_at<uint16_t>(rt, 0x100110));                                      /*~ move.w $100110,d1 */
    QV_AT(0x0156EC) SET_DW(1, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, 0x100140), DW(1)));               /*~ add.w $100140,d1 */
    QV_AT(0x0156F2) SET_DW(1, qv_lsr<uint16_t>(c, DW(1), 5));                                           /*~ lsr.w #5,d1 */
    QV_AT(0x0156F4) qv_cmp<uint16_t>(c, 64, DW(1));                                                     /*~ cmpi.w #64,d1 */
    QV_AT(0x0156F8) QV_BCC(qv_cond(c, QV_CC_CS), 0x0156F8, 0x0156FE);                                   /*~ bcs.s $156FE */
    QV_AT(0x0156FA) SET_DW(1, qv_move<uint16_t>(c, 64));                                                /*~ move.w #64,d1 */
    // step: S + 96 out; the target T = S x gain + base
    QV_AT(0x0156FE) SET_DW(2, qv_move<uint16_t>(c, DW(0)));                                             /*~ move.w d0,d2 */
    QV_AT(0x015700) SET_DW(2, qv_add<uint16_t>(c, 96, DW(2)));                                          /*~ addi.w #96,d2 */
    QV_AT(0x015704) qv_wr<uint16_t>(rt, 0x102200, qv_move<uint16_t>(c, DW(2)));                         /*~ move.w d2,$102200 */
    QV_AT(0x01570A) SET_D(0, qv_mulu(c, qv_rd<uint16_t>(rt, 0x102222), DW(0)));                         /*~ mulu.w $102222,d0 */
    QV_AT(0x015710) SET_DW(0, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, 0x102220), DW(0)));               /*~ add.w $102220,d0 */
    // step: the level follows T by at most the rise or the fall step
    QV_AT(0x015716) SET_DW(1, qv_move<uint16_t>(c, DW(0)));                                             /*~ move.w d0,d1 */
    QV_AT(0x015718) SET_DW(3, qv_load_at<uint16_t>(rt, 0x102202));                                      /*~ move.w $102202,d3 */
    QV_AT(0x01571E) SET_DW(1, qv_sub<uint16_t>(c, DW(3), DW(1)));                                       /*~ sub.w d3,d1 */
    QV_AT(0x015720) QV_BCC(qv_cond(c, QV_CC_CS), 0x015720, 0x015738);                                   /*~ bcs.s $15738 */
    QV_AT(0x015722) qv_cmp<uint16_t>(c, qv_rd<uint16_t>(rt, 0x102224), DW(1));                          /*~ cmp.w $102224,d1 */
    QV_AT(0x015728) QV_BCC(qv_cond(c, QV_CC_CS), 0x015728, 0x01574C);                                   /*~ bcs.s $1574C */
    QV_AT(0x01572A) SET_DW(0, qv_load_at<uint16_t>(rt, 0x102224));                                      /*~ move.w $102224,d0 */
    QV_AT(0x015730) SET_DW(0, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, 0x102202), DW(0)));               /*~ add.w $102202,d0 */
    QV_AT(0x015736) QV_GOTO(0x015736, 0x01574C);                                                        /*~ bra.s $1574C */
    QV_AT(0x015738) qv_cmp<uint16_t>(c, qv_rd<uint16_t>(rt, 0x102226), DW(1));                          /*~ cmp.w $102226,d1 */
    QV_AT(0x01573E) QV_BCC(qv_cond(c, QV_CC_CC), 0x01573E, 0x01574C);                                   /*~ bcc.s $1574C */
    QV_AT(0x015740) SET_DW(0, qv_load_at<uint16_t>(rt, 0x102226));                                      /*~ move.w $102226,d0 */
    QV_AT(0x015746) SET_DW(0, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, 0x102202), DW(0)));               /*~ add.w $102202,d0 */
    QV_AT(0x01574C) qv_wr<uint16_t>(rt, 0x102202, qv_move<uint16_t>(c, DW(0)));                         /*~ move.w d0,$102202 */
    QV_AT(0x015752) QV_RTS(0x015752);                                                                   // rts
    QV_END(master_control_level)
}

namespace {
// The held stretch below the entry first.
const uint32_t master_analog_controls_cases[] = {
    0x014D32, 0x014D3A, 0x014D42, 0x014D4A, 0x014D52, 0x015364, 0x01536A, 0x01536E, 0x015374, 0x015378,
    0x01537A, 0x015380, 0x015386, 0x015388, 0x01538A, 0x01538C, 0x01538E, 0x015390, 0x015394, 0x015396,
    0x015398, 0x01539A, 0x01539E, 0x0153A0, 0x0153A2, 0x0153A4, 0x0153A6, 0x0153AC, 0x0153AE, 0x0153B0,
    0x0153B2, 0x0153B4, 0x0153B6, 0x0153B8, 0x0153BC, 0x0153BE, 0x0153C0, 0x0153C2, 0x0153C6, 0x0153C8,
    0x0153CA, 0x0153CC, 0x0153CE, 0x0153D0, 0x0153D6, 0x0153D8, 0x0153DE, 0x0153E4, 0x0153E6, 0x0153E8,
    0x0153EA, 0x0153EC, 0x0153EE, 0x0153F2, 0x0153F4, 0x0153F6, 0x0153F8, 0x0153FC, 0x0153FE, 0x015400,
    0x015402, 0x015404, 0x01540A, 0x01540C, 0x01540E, 0x015410, 0x015412, 0x015414, 0x015416, 0x01541A,
    0x01541C, 0x01541E, 0x015420, 0x015424, 0x015426, 0x015428, 0x01542A, 0x01542C, 0x01542E, 0x015434,
    0x015436, 0x01543C, 0x015442, 0x015444, 0x015446, 0x01544A, 0x01544C, 0x01544E, 0x015452, 0x015454,
    0x015456, 0x015458, 0x01545A, 0x01545E, 0x015460, 0x015462, 0x015464, 0x015468, 0x01546A, 0x01546C,
    0x015470, 0x015472, 0x015474, 0x015476, 0x015478, 0x01547A, 0x015480, 0x015482, 0x015488, 0x01548E,
    0x015490, 0x015492, 0x015496, 0x015498, 0x01549A, 0x01549E, 0x0154A0, 0x0154A2, 0x0154A4, 0x0154A6,
    0x0154AA, 0x0154AC, 0x0154AE, 0x0154B0, 0x0154B4, 0x0154B6, 0x0154B8, 0x0154BC, 0x0154BE, 0x0154C0,
    0x0154C2, 0x0154C4, 0x0154C6, 0x0154CC, 0x0154CE, 0x0154D4, 0x0154DA, 0x0154E0, 0x0154E6, 0x0154E8,
    0x0154EE, 0x0154F4, 0x0154F6, 0x0154F8, 0x0154FA, 0x0154FC, 0x0154FE, 0x015504, 0x015506, 0x01550A,
    0x015510, 0x015514, 0x015516, 0x015518, 0x01551C, 0x01551E, 0x015522, 0x015528, 0x01552A, 0x01552C,
    0x01552E, 0x015534, 0x015536, 0x01553A, 0x015540, 0x015544, 0x015546, 0x015548, 0x01554C, 0x01554E,
    0x015552, 0x015558, 0x01555A, 0x015560, 0x015566, 0x015568, 0x01556A, 0x01556C, 0x01556E, 0x015570,
    0x015576, 0x015578, 0x01557C, 0x015582, 0x015586, 0x015588, 0x01558A, 0x01558E, 0x015590, 0x015594,
    0x01559A, 0x01559C, 0x01559E, 0x0155A0, 0x0155A6, 0x0155A8, 0x0155AC, 0x0155B2, 0x0155B6, 0x0155B8,
    0x0155BA, 0x0155BE, 0x0155C0, 0x0155C4, 0x0155CA, 0x0155CC, 0x0155D2, 0x0155D8, 0x0155DA, 0x0155DC,
    0x0155E0, 0x0155E2, 0x0155E8, 0x0155EA, 0x0155EE, 0x0155F4, 0x0155F8, 0x0155FA, 0x0155FC, 0x015600,
    0x015602, 0x015604, 0x01560A, 0x01560C, 0x01560E, 0x015612, 0x015614, 0x01561A, 0x01561C, 0x015620,
    0x015626, 0x01562A, 0x01562C, 0x01562E, 0x015632, 0x015634, 0x015636, 0x01563C, 0x01563E, 0x015644,
    0x01564A, 0x01564C, 0x01564E, 0x015652, 0x015654, 0x01565A, 0x01565C, 0x015660, 0x015666, 0x01566A,
    0x01566C, 0x01566E, 0x015672, 0x015674, 0x015676, 0x01567C, 0x01567E, 0x015680, 0x015684, 0x015686,
    0x01568C, 0x01568E, 0x015692, 0x015698, 0x01569C, 0x01569E, 0x0156A0, 0x0156A4, 0x0156A6, 0x0156A8,
    0x0156AE,
};
const uint32_t master_control_level_cases[] = {
    0x0156B0, 0x0156B6, 0x0156B8, 0x0156BA, 0x0156C0, 0x0156C2, 0x0156C4, 0x0156C6, 0x0156C8, 0x0156CA,
    0x0156D0, 0x0156D2, 0x0156D4, 0x0156DA, 0x0156DC, 0x0156DE, 0x0156E0, 0x0156E2, 0x0156E4, 0x0156E6,
    0x0156EC, 0x0156F2, 0x0156F4, 0x0156F8, 0x0156FA, 0x0156FE, 0x015700, 0x015704, 0x01570A, 0x015710,
    0x015716, 0x015718, 0x01571E, 0x015720, 0x015722, 0x015728, 0x01572A, 0x015730, 0x015736, 0x015738,
    0x01573E, 0x015740, 0x015746, 0x01574C, 0x015752,
};
}  // namespace

extern const qv_fn_desc master_vehicle_controls_fns[] = {
    {"master_analog_controls", 0x015364, 0x0156AE, 271, master_analog_controls, master_analog_controls_cases,
     std::size(master_analog_controls_cases)},
    {"master_control_level", 0x0156B0, 0x015752, 45, master_control_level, master_control_level_cases,
     std::size(master_control_level_cases)},
};
extern const uint32_t master_vehicle_controls_fns_n = std::size(master_vehicle_controls_fns);
