// The kind group step: after a kind root has run a record's manager and
// computed its four corner points (0x101B00, 6 bytes apart), each corner
// over a non-zero map cell (a box offset, a multiple of 8 from 8 to 0xF8) is
// tested against that box; the first corner in each box pushes the record
// away from the side it hit (sums 0x10CE0C/0x10CE0E) and scales two of its
// words down, and the group corner routine at 0x022D9C publishes the sums.
//
// master_corner_box_test: the point at A4 against the box D5.w of the table
// at 0x100918 (inside when 0 <= (cz + hz) - z < 2hz by the sign and cx + hx
// - x < 2hx without a borrow); a hit marks the box (0x10CE10 + D5.w), sets
// 0x10CE0A and gives the side angle (0xC000, 0, 0x4000, 0x8000) in D6.w from
// the bearing of the record (A2) seen from the box centre against the
// thresholds at 0x10091C. A box offset that is not a multiple of 8 from 8 to
// 0xF8 would put its mark outside the 32 marks: such a box counts as hit.
// master_rot_words_10ce0c and master_rot_words_10ce06: the push along the
// side angle, sized by |sine of the angle less the record's angle word (+54
// of its 0x109800 record)| (at most 0x7000, + 0x800) times the factor word
// +52 (at most 0x2000), limited to 0x580 and raised by 0x60; the rotation
// long of the angle times that, times 9 (times 10 for the pair push); then
// the words +48 and +50 at 0x400 or more scaled by 0xFB00 (0xD400 in state
// 3 of mirror -100), or for the pair push 0xF000 (0xD400 for +48 in state 3).
// master_kind_group_step_b walks the box table itself, with each box's
// centre as the point; nothing calls it, and a push runs on in the corner
// loop of master_kind_group_step.
#include <iterator>

#include "cpu68k/qv_kit.h"
#include "translated/master/maths/maths_calls.h"

namespace {

using master_maths::ATAN2, master_maths::LOOKUP_LONG, master_maths::SIN;
constexpr uint32_t clear_10ce10 = 0x022EA8, map_value_c = 0x022E56, corner_box_test = 0x022DC0;
constexpr uint32_t rot_words_10ce0c = 0x022CD4, group_corner_hit = 0x022D9C, corner_next = 0x022C58;
constexpr uint32_t blocks_ptr = 0x100918, block_sectors_ptr = 0x10091C, cur_record = 0x101C00;
constexpr uint32_t box_corners = 0x101B00, pair_sum_x = 0x10CE06, pair_sum_z = 0x10CE08;
constexpr uint32_t box_hit = 0x10CE0A, box_sum_x = 0x10CE0C, box_sum_z = 0x10CE0E, box_marks = 0x10CE10;

constexpr bool box_offset_ok(uint16_t d5) { return d5 >= 8 && d5 <= 0xF8 && (d5 & 7) == 0; }

// The record's shared, 0x109800 and mirror records: A2, A3, A1 (6
// instructions from B).
#define RECORD_BASES(B, P)                                                                                   \
    QV_AT(B) SET_A(2, 0x904000);                                                 /*~ lea $904000,a2 */        \
    QV_ATL(B + 0x06, P##_06) SET_A(3, 0x109800);                                 /*~ lea $109800,a3 */        \
    QV_ATL(B + 0x0C, P##_0C) SET_A(1, 0x107880);                                 /*~ lea $107880,a1 */        \
    QV_ATL(B + 0x12, P##_12) SET_A(2, A(2) + qv_sx16(qv_rd<uint16_t>(rt, cur_record))); /*~ adda.w $101C00,a2 */ \
    QV_ATL(B + 0x18, P##_18) SET_A(3, A(3) + qv_sx16(qv_rd<uint16_t>(rt, cur_record))); /*~ adda.w $101C00,a3 */ \
    QV_ATL(B + 0x1E, P##_1E) SET_A(1, A(1) + qv_sx16(qv_rd<uint16_t>(rt, cur_record))); /*~ adda.w $101C00,a1 */

// The push from B (32 instructions): side angle in dANGLE, the record of
// 0x109800 at aREC; the two sums += the rotation long of the angle x size x G.
#define PUSH_BODY(B, P, ANGLE, REC, G, SX, SZ)                                                              \
    QV_AT(B) SET_DW(0, qv_move<uint16_t>(c, DW(ANGLE)));                         /*~ move.w dANGLE,d0 */      \
    QV_ATL(B + 0x02, P##_02) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_disp(A(REC), 54)), DW(0))); /*~ sub.w 54(aREC),d0 */ \
    QV_ATL(B + 0x06, P##_06) QV_JSR(B + 0x06, B + 0x0A, SIN);                    /*~ bsr.w $2A238 */          \
    QV_ATL(B + 0x0A, P##_0A) SET_DW(2, qv_move<uint16_t>(c, DW(0)));             /*~ move.w d0,d2 */          \
    QV_ATL(B + 0x0C, P##_0C) QV_BCCL(qv_cond(c, QV_CC_PL), B + 0x0C, B + 0x10, P##_10); /*~ bpl.s */        \
    QV_ATL(B + 0x0E, P##_0E) SET_DW(2, qv_neg<uint16_t>(c, DW(2)));              /*~ neg.w d2 */              \
    QV_ATL(B + 0x10, P##_10) qv_cmp<uint16_t>(c, 0x7000, DW(2));                 /*~ cmpi.w #$7000,d2 */      \
    QV_ATL(B + 0x14, P##_14) QV_BCCL(qv_cond(c, QV_CC_CS), B + 0x14, B + 0x1A, P##_1A); /*~ bcs.s */        \
    QV_ATL(B + 0x16, P##_16) SET_DW(2, qv_move<uint16_t>(c, 0x7000));            /*~ move.w #$7000,d2 */      \
    QV_ATL(B + 0x1A, P##_1A) SET_DW(2, qv_add<uint16_t>(c, 0x0800, DW(2)));      /*~ addi.w #$800,d2 */       \
    QV_ATL(B + 0x1E, P##_1E) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_disp(A(REC), 52)))); /*~ move.w 52(aREC),d1 */ \
    QV_ATL(B + 0x22, P##_22) qv_cmp<uint16_t>(c, 0x2000, DW(1));                 /*~ cmpi.w #$2000,d1 */      \
    QV_ATL(B + 0x26, P##_26) QV_BCCL(qv_cond(c, QV_CC_CS), B + 0x26, B + 0x2C, P##_2C); /*~ bcs.s */        \
    QV_ATL(B + 0x28, P##_28) SET_DW(1, qv_move<uint16_t>(c, 0x2000));            /*~ move.w #$2000,d1 */      \
    QV_ATL(B + 0x2C, P##_2C) SET_D(2, qv_mulu(c, DW(1), DW(2)));                 /*~ mulu d1,d2 */            \
    QV_ATL(B + 0x2E, P##_2E) SET_D(2, qv_swap(c, D(2)));                         /*~ swap d2 */               \
    QV_ATL(B + 0x30, P##_30) qv_cmp<uint16_t>(c, 0x0580, DW(2));                 /*~ cmpi.w #$580,d2 */       \
    QV_ATL(B + 0x34, P##_34) QV_BCCL(qv_cond(c, QV_CC_CS), B + 0x34, B + 0x3A, P##_3A); /*~ bcs.s */        \
    QV_ATL(B + 0x36, P##_36) SET_DW(2, qv_move<uint16_t>(c, 0x0580));            /*~ move.w #$580,d2 */       \
    QV_ATL(B + 0x3A, P##_3A) SET_DW(2, qv_add<uint16_t>(c, 0x0060, DW(2)));      /*~ addi.w #$60,d2 */        \
    QV_ATL(B + 0x3E, P##_3E) SET_DW(0, qv_move<uint16_t>(c, DW(ANGLE)));         /*~ move.w dANGLE,d0 */      \
    QV_ATL(B + 0x40, P##_40) QV_JSR(B + 0x40, B + 0x44, LOOKUP_LONG);            /*~ bsr.w $2A220 */          \
    QV_ATL(B + 0x44, P##_44) SET_D(1, qv_move<uint32_t>(c, D(0)));               /*~ move.l d0,d1 */          \
    QV_ATL(B + 0x46, P##_46) SET_D(0, qv_muls(c, DW(2), DW(0)));                 /*~ muls d2,d0 */            \
    QV_ATL(B + 0x48, P##_48) SET_D(0, qv_swap(c, D(0)));                         /*~ swap d0 */               \
    QV_ATL(B + 0x4A, P##_4A) SET_D(0, qv_muls(c, G, DW(0)));                     /*~ muls #G,d0 */            \
    QV_ATL(B + 0x4E, P##_4E) SET_D(1, qv_swap(c, D(1)));                         /*~ swap d1 */               \
    QV_ATL(B + 0x50, P##_50) SET_D(1, qv_muls(c, DW(2), DW(1)));                 /*~ muls d2,d1 */            \
    QV_ATL(B + 0x52, P##_52) SET_D(1, qv_swap(c, D(1)));                         /*~ swap d1 */               \
    QV_ATL(B + 0x54, P##_54) SET_D(1, qv_muls(c, G, DW(1)));                     /*~ muls #G,d1 */            \
    QV_ATL(B + 0x58, P##_58) qv_wr<uint16_t>(rt, SX, qv_add<uint16_t>(c, DW(0), qv_rd<uint16_t>(rt, SX))); /*~ add.w d0,SX */ \
    QV_ATL(B + 0x5E, P##_5E) qv_wr<uint16_t>(rt, SZ, qv_add<uint16_t>(c, DW(1), qv_rd<uint16_t>(rt, SZ))); /*~ add.w d1,SZ */

// The words +48 and +50 of the record at aREC, each at 0x400 or more,
// replaced by the upper word of word x F48 (F50) (12 instructions from B).
#define SCALE_WORDS(B, P, REC, F48, F50, END)                                                               \
    QV_AT(B) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_disp(A(REC), 48)))); /*~ move.w 48(aREC),d0 */ \
    QV_ATL(B + 0x04, P##_04) qv_cmp<uint16_t>(c, 0x0400, DW(0));                 /*~ cmpi.w #$400,d0 */       \
    QV_ATL(B + 0x08, P##_08) QV_BCCL(qv_cond(c, QV_CC_CS), B + 0x08, B + 0x14, P##_14); /*~ bcs.s */        \
    QV_ATL(B + 0x0A, P##_0A) SET_D(0, qv_mulu(c, F48, DW(0)));                   /*~ mulu #F48,d0 */          \
    QV_ATL(B + 0x0E, P##_0E) SET_D(0, qv_swap(c, D(0)));                         /*~ swap d0 */               \
    QV_ATL(B + 0x10, P##_10) qv_wr<uint16_t>(rt, qv_ea_disp(A(REC), 48), qv_move<uint16_t>(c, DW(0))); /*~ move.w d0,48(aREC) */ \
    QV_ATL(B + 0x14, P##_14) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_disp(A(REC), 50)))); /*~ move.w 50(aREC),d0 */ \
    QV_ATL(B + 0x18, P##_18) qv_cmp<uint16_t>(c, 0x0400, DW(0));                 /*~ cmpi.w #$400,d0 */       \
    QV_ATL(B + 0x1C, P##_1C) QV_BCCL(qv_cond(c, QV_CC_CS), B + 0x1C, B + 0x28, END); /*~ bcs.s */           \
    QV_ATL(B + 0x1E, P##_1E) SET_D(0, qv_mulu(c, F50, DW(0)));                   /*~ mulu #F50,d0 */          \
    QV_ATL(B + 0x22, P##_22) SET_D(0, qv_swap(c, D(0)));                         /*~ swap d0 */               \
    QV_ATL(B + 0x24, P##_24) qv_wr<uint16_t>(rt, qv_ea_disp(A(REC), 50), qv_move<uint16_t>(c, DW(0))); /*~ move.w d0,50(aREC) */

}  // namespace

uint32_t master_kind_group_step(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x022BF4)
    // step: the box marks, the three records of the record worked on, the sums
    QV_AT(0x022BF4) QV_JSR(0x022BF4, 0x022BF8, clear_10ce10); /*~ bsr.w $22EA8 */
    RECORD_BASES(0x022BF8, rs)
    QV_AT(0x022C1C) qv_wr<uint8_t>(rt, qv_ea_disp(A(1), -102), qv_move<uint8_t>(c, 0)); /*~ move.b #0,-102(a1) */
    QV_AT(0x022C22) SET_D(0, qv_moveq(c, 0)); /*~ moveq #0,d0 */
    QV_AT(0x022C24) qv_wr<uint16_t>(rt, box_sum_x, qv_move<uint16_t>(c, DW(0))); /*~ move.w d0,$10CE0C */
    QV_AT(0x022C2A) qv_wr<uint16_t>(rt, box_sum_z, qv_move<uint16_t>(c, DW(0))); /*~ move.w d0,$10CE0E */
    QV_AT(0x022C30) SET_A(4, box_corners); /*~ lea $101B00,a4 */
    QV_AT(0x022C36) SET_DW(7, qv_move<uint16_t>(c, 3)); /*~ move.w #3,d7 */
    // step: each corner: the box under it, tested unless hit already
    QV_AT(0x022C3A) QV_JSR(0x022C3A, 0x022C3E, map_value_c); /*~ bsr.w $22E56 */
    QV_AT(0x022C3E) QV_BCC(qv_cond(c, QV_CC_EQ), 0x022C3E, 0x022C58); /*~ beq.w next */
    QV_AT(0x022C42) qv_move_at<uint8_t>(rt, box_hit, 0); /*~ move.b #0,$10CE0A */
    QV_AT(0x022C4A) QV_JSR(0x022C4A, 0x022C4E, corner_box_test); /*~ bsr.w $22DC0 */
    QV_AT(0x022C4E)  /*~ nop */
    QV_AT(0x022C50) qv_tst_at<uint8_t>(rt, box_hit); /*~ tst.b $10CE0A */
    QV_AT(0x022C56) QV_JMP_CC(qv_cond(c, QV_CC_NE), 0x022C56, rot_words_10ce0c); /*~ bne.s $22CD4 */
    QV_AT(0x022C58) SET_A(4, A(4) + 6); /*~ adda.l #6,a4 */
    QV_AT(0x022C5E) QV_DBCC(QV_CC_F, 7, 0x022C5E, 0x022C3A); /*~ dbra d7,loop */
    QV_AT(0x022C62) QV_JMP(0x022C62, group_corner_hit); /*~ bra.w $22D9C */
    QV_END(master_kind_group_step)
}

uint32_t master_kind_group_step_b(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x022C66)
    // step: the records and sums as the corner step sets them
    RECORD_BASES(0x022C66, rb)
    QV_AT(0x022C8A) qv_wr<uint8_t>(rt, qv_ea_disp(A(1), -102), qv_clr<uint8_t>(c)); /*~ clr.b -102(a1) */
    QV_AT(0x022C8E) qv_move_at<uint16_t>(rt, box_sum_x, 0); /*~ move.w #0,$10CE0C */
    QV_AT(0x022C96) qv_move_at<uint16_t>(rt, box_sum_z, 0); /*~ move.w #0,$10CE0E */
    QV_AT(0x022C9E) SET_A(4, qv_rd<uint32_t>(rt, blocks_ptr)); /*~ movea.l $100918,a4 */
    QV_AT(0x022CA4) SET_A(5, qv_rd<uint32_t>(rt, block_sectors_ptr)); /*~ movea.l $10091C,a5 */
    // step: each box of the table, its centre as the point, up to a zero word
    QV_AT(0x022CAA) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(4)))); /*~ move.w (a4),d0 */
    QV_AT(0x022CAC) QV_JMP_CC(qv_cond(c, QV_CC_EQ), 0x022CAC, group_corner_hit); /*~ beq.w $22D9C */
    QV_AT(0x022CB0) qv_clr_at<uint8_t>(rt, box_hit); /*~ clr.b $10CE0A */
    QV_AT(0x022CB6) QV_JSR(0x022CB6, 0x022CBA, corner_box_test); /*~ bsr.w $22DC0 */
    QV_AT(0x022CBA)  /*~ nop */
    QV_AT(0x022CBC) qv_tst_at<uint8_t>(rt, box_hit); /*~ tst.b $10CE0A */
    QV_AT(0x022CC2) QV_BCC(qv_cond(c, QV_CC_EQ), 0x022CC2, 0x022CCA); /*~ beq.s step */
    QV_AT(0x022CC4) QV_JSR(0x022CC4, 0x022CCA, rot_words_10ce0c); /*~ jsr $22CD4 */
    QV_AT(0x022CCA) SET_A(4, A(4) + 8); /*~ lea 8(a4),a4 */
    QV_AT(0x022CCE) SET_A(5, A(5) + 8); /*~ lea 8(a5),a5 */
    QV_AT(0x022CD2) QV_GOTO(0x022CD2, 0x022CAA); /*~ bra.s loop */
    QV_END(master_kind_group_step_b)
}

uint32_t master_rot_words_10ce0c(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x022CD4)
    // step: the record pushed; the push size from the sine of the side less the angle word, by the factor word
    QV_AT(0x022CD4) qv_wr<uint8_t>(rt, qv_ea_disp(A(1), -102), qv_scc(c, QV_CC_T)); /*~ st -102(a1) */
    PUSH_BODY(0x022CD8, pb, 6, 3, 9, box_sum_x, box_sum_z)
    // step: the two words of the record scaled down by the factor of its state
    QV_AT(0x022D3C) qv_cmp<uint16_t>(c, 3, qv_rd<uint16_t>(rt, qv_ea_disp(A(1), -100))); /*~ cmpi.w #3,-100(a1) */
    QV_AT(0x022D42) QV_BCC(qv_cond(c, QV_CC_EQ), 0x022D42, 0x022D70); /*~ beq.s state3 */
    SCALE_WORDS(0x022D44, sa, 3, 0xFB00, 0xFB00, L_0x022D6C)
    QV_AT(0x022D6C) QV_JMP(0x022D6C, corner_next); /*~ bra.w $22C58 */
    SCALE_WORDS(0x022D70, sb, 3, 0xD400, 0xD400, L_0x022D98)
    QV_AT(0x022D98) QV_JMP(0x022D98, corner_next); /*~ bra.w $22C58 */
    QV_END(master_rot_words_10ce0c)
}

uint32_t master_corner_box_test(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x022DC0)
    // step: a box hit earlier in this step is passed over
    QV_AT(0x022DC0) SET_A(0, box_marks); /*~ lea $10CE10,a0 */
    QV_AT(0x022DC6) qv_tst<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 0, D(5), true))); /*~ tst.w 0(a0,d5.w) */
    QV_AT(0x022DCA) QV_BCC(qv_cond(c, QV_CC_NE) || !box_offset_ok(DW(5)), 0x022DCA, 0x022DF4); /*~ bne.s out */
    // step: z by the sign of the difference, x by its borrow
    QV_AT(0x022DCC) SET_A(5, qv_rd<uint32_t>(rt, blocks_ptr)); /*~ movea.l $100918,a5 */
    QV_AT(0x022DD2) SET_DW(3, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(5), 4, D(5), true)))); /*~ move.w 4(a5,d5.w),d3 */
    QV_AT(0x022DD6) SET_DW(2, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(5), 0, D(5), true)))); /*~ move.w 0(a5,d5.w),d2 */
    QV_AT(0x022DDA) SET_DW(2, qv_add<uint16_t>(c, DW(3), DW(2))); /*~ add.w d3,d2 */
    QV_AT(0x022DDC) SET_DW(3, qv_add<uint16_t>(c, DW(3), DW(3))); /*~ add.w d3,d3 */
    QV_AT(0x022DDE) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(5), 6, D(5), true)))); /*~ move.w 6(a5,d5.w),d1 */
    QV_AT(0x022DE2) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(5), 2, D(5), true)))); /*~ move.w 2(a5,d5.w),d0 */
    QV_AT(0x022DE6) SET_DW(0, qv_add<uint16_t>(c, DW(1), DW(0))); /*~ add.w d1,d0 */
    QV_AT(0x022DE8) SET_DW(1, qv_add<uint16_t>(c, DW(1), DW(1))); /*~ add.w d1,d1 */
    QV_AT(0x022DEA) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_disp(A(4), 2)), DW(0))); /*~ sub.w 2(a4),d0 */
    QV_AT(0x022DEE) QV_BCC(qv_cond(c, QV_CC_MI), 0x022DEE, 0x022DF4); /*~ bmi.s out */
    QV_AT(0x022DF0) qv_cmp<uint16_t>(c, DW(1), DW(0)); /*~ cmp.w d1,d0 */
    QV_AT(0x022DF2) QV_BCC(qv_cond(c, QV_CC_CS), 0x022DF2, 0x022DF6); /*~ bcs.s x_test */
    QV_AT(0x022DF4) QV_RTS(0x022DF4); // rts
    QV_AT(0x022DF6) SET_DW(2, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, A(4)), DW(2))); /*~ sub.w (a4),d2 */
    QV_AT(0x022DF8) QV_BCC(qv_cond(c, QV_CC_CS), 0x022DF8, 0x022DF4); /*~ bcs.s out */
    QV_AT(0x022DFA) qv_cmp<uint16_t>(c, DW(3), DW(2)); /*~ cmp.w d3,d2 */
    QV_AT(0x022DFC) QV_BCC(qv_cond(c, QV_CC_CC), 0x022DFC, 0x022DF4); /*~ bcc.s out */
    // step: a hit: the mark, the hit byte, the side angle by the bearing of the record
    QV_AT(0x022DFE) qv_wr<uint16_t>(rt, qv_ea_idx(A(0), 0, D(5), true), qv_move<uint16_t>(c, 1)); /*~ move.w #1,0(a0,d5.w) */
    QV_AT(0x022E04) SET_D(0, qv_moveq(c, -1)); /*~ moveq #-1,d0 */
    QV_AT(0x022E06) qv_wr<uint8_t>(rt, box_hit, qv_move<uint8_t>(c, DB(0))); /*~ move.b d0,$10CE0A */
    QV_AT(0x022E0C) SET_DW(6, qv_move<uint16_t>(c, 0xC000)); /*~ move.w #$C000,d6 */
    QV_AT(0x022E10) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(2)))); /*~ move.w 0(a2),d0 */
    QV_AT(0x022E14) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(5), 0, D(5), true)), DW(0))); /*~ sub.w 0(a5,d5.w),d0 */
    QV_AT(0x022E18) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_disp(A(2), 2)))); /*~ move.w 2(a2),d1 */
    QV_AT(0x022E1C) SET_DW(1, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(5), 2, D(5), true)), DW(1))); /*~ sub.w 2(a5,d5.w),d1 */
    QV_AT(0x022E20) QV_JSR(0x022E20, 0x022E26, ATAN2); /*~ jsr $2A0B4 */
    QV_AT(0x022E26) SET_A(5, qv_rd<uint32_t>(rt, block_sectors_ptr)); /*~ movea.l $10091C,a5 */
    QV_AT(0x022E2C) SET_DW(0, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(5), 0, D(5), true)), DW(0))); /*~ add.w 0(a5,d5.w),d0 */
    QV_AT(0x022E30) qv_cmp<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(5), 2, D(5), true)), DW(0)); /*~ cmp.w 2(a5,d5.w),d0 */
    QV_AT(0x022E34) QV_BCC(qv_cond(c, QV_CC_CS), 0x022E34, 0x022E54); /*~ bcs.w done */
    QV_AT(0x022E38) SET_DW(6, qv_move<uint16_t>(c, 0)); /*~ move.w #0,d6 */
    QV_AT(0x022E3C) qv_cmp<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(5), 4, D(5), true)), DW(0)); /*~ cmp.w 4(a5,d5.w),d0 */
    QV_AT(0x022E40) QV_BCC(qv_cond(c, QV_CC_CS), 0x022E40, 0x022E54); /*~ bcs.w done */
    QV_AT(0x022E44) SET_DW(6, qv_move<uint16_t>(c, 0x4000)); /*~ move.w #$4000,d6 */
    QV_AT(0x022E48) qv_cmp<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(5), 6, D(5), true)), DW(0)); /*~ cmp.w 6(a5,d5.w),d0 */
    QV_AT(0x022E4C) QV_BCC(qv_cond(c, QV_CC_CS), 0x022E4C, 0x022E54); /*~ bcs.w done */
    QV_AT(0x022E50) SET_DW(6, qv_move<uint16_t>(c, 0x8000)); /*~ move.w #$8000,d6 */
    QV_AT(0x022E54) QV_RTS(0x022E54); // rts
    QV_END(master_corner_box_test)
}

uint32_t master_rot_words_10ce06(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x022A38)
    // step: the record pushed; the push size from the sine of the side less the angle word, by the factor word
    QV_AT(0x022A38) qv_wr<uint8_t>(rt, qv_ea_disp(A(3), -104), qv_scc(c, QV_CC_T)); /*~ st -104(a3) */
    PUSH_BODY(0x022A3C, pb, 3, 4, 10, pair_sum_x, pair_sum_z)
    // step: the two words of the record scaled down by the factors of its state
    QV_AT(0x022AA0) qv_cmp<uint16_t>(c, 3, qv_rd<uint16_t>(rt, qv_ea_disp(A(3), -100))); /*~ cmpi.w #3,-100(a3) */
    QV_AT(0x022AA6) QV_BCC(qv_cond(c, QV_CC_EQ), 0x022AA6, 0x022AD2); /*~ beq.s state3 */
    SCALE_WORDS(0x022AA8, sa, 4, 0xF000, 0xF000, L_0x022AD0)
    QV_AT(0x022AD0) QV_GOTO(0x022AD0, 0x022AFA); /*~ bra.s published */
    SCALE_WORDS(0x022AD2, sb, 4, 0xD400, 0xF000, L_0x022AFA)
    // step: the flags of the record
    QV_AT(0x022AFA) qv_wr<uint16_t>(rt, qv_ea_disp(A(3), -100), qv_move<uint16_t>(c, 0)); /*~ move.w #0,-100(a3) */
    QV_AT(0x022B00) qv_wr<uint16_t>(rt, qv_ea_disp(A(2), 20), qv_or<uint16_t>(c, 0x20, qv_rd<uint16_t>(rt, qv_ea_disp(A(2), 20)))); /*~ ori.w #$20,20(a2) */
    QV_AT(0x022B06) QV_RTS(0x022B06); // rts
    QV_END(master_rot_words_10ce06)
}

#undef RECORD_BASES
#undef PUSH_BODY
#undef SCALE_WORDS

namespace {

const uint32_t kind_group_step_cases[] = {0x022BF4, 0x022BF8, 0x022BFE, 0x022C04, 0x022C0A, 0x022C10, 0x022C16, 0x022C1C, 0x022C22, 0x022C24, 0x022C2A, 0x022C30, 0x022C36, 0x022C3A, 0x022C3E, 0x022C42, 0x022C4A, 0x022C4E, 0x022C50, 0x022C56, 0x022C58, 0x022C5E, 0x022C62};
const uint32_t kind_group_step_b_cases[] = {0x022C66, 0x022C6C, 0x022C72, 0x022C78, 0x022C7E, 0x022C84, 0x022C8A, 0x022C8E, 0x022C96, 0x022C9E, 0x022CA4, 0x022CAA, 0x022CAC, 0x022CB0, 0x022CB6, 0x022CBA, 0x022CBC, 0x022CC2, 0x022CC4, 0x022CCA, 0x022CCE, 0x022CD2};
const uint32_t rot_words_10ce0c_cases[] = {0x022CD4, 0x022CD8, 0x022CDA, 0x022CDE, 0x022CE2, 0x022CE4, 0x022CE6, 0x022CE8, 0x022CEC, 0x022CEE, 0x022CF2, 0x022CF6, 0x022CFA, 0x022CFE, 0x022D00, 0x022D04, 0x022D06, 0x022D08, 0x022D0C, 0x022D0E, 0x022D12, 0x022D16, 0x022D18, 0x022D1C, 0x022D1E, 0x022D20, 0x022D22, 0x022D26, 0x022D28, 0x022D2A, 0x022D2C, 0x022D30, 0x022D36, 0x022D3C, 0x022D42, 0x022D44, 0x022D48, 0x022D4C, 0x022D4E, 0x022D52, 0x022D54, 0x022D58, 0x022D5C, 0x022D60, 0x022D62, 0x022D66, 0x022D68, 0x022D6C, 0x022D70, 0x022D74, 0x022D78, 0x022D7A, 0x022D7E, 0x022D80, 0x022D84, 0x022D88, 0x022D8C, 0x022D8E, 0x022D92, 0x022D94, 0x022D98};
const uint32_t corner_box_test_cases[] = {0x022DC0, 0x022DC6, 0x022DCA, 0x022DCC, 0x022DD2, 0x022DD6, 0x022DDA, 0x022DDC, 0x022DDE, 0x022DE2, 0x022DE6, 0x022DE8, 0x022DEA, 0x022DEE, 0x022DF0, 0x022DF2, 0x022DF4, 0x022DF6, 0x022DF8, 0x022DFA, 0x022DFC, 0x022DFE, 0x022E04, 0x022E06, 0x022E0C, 0x022E10, 0x022E14, 0x022E18, 0x022E1C, 0x022E20, 0x022E26, 0x022E2C, 0x022E30, 0x022E34, 0x022E38, 0x022E3C, 0x022E40, 0x022E44, 0x022E48, 0x022E4C, 0x022E50, 0x022E54};
const uint32_t rot_words_10ce06_cases[] = {0x022A38, 0x022A3C, 0x022A3E, 0x022A42, 0x022A46, 0x022A48, 0x022A4A, 0x022A4C, 0x022A50, 0x022A52, 0x022A56, 0x022A5A, 0x022A5E, 0x022A62, 0x022A64, 0x022A68, 0x022A6A, 0x022A6C, 0x022A70, 0x022A72, 0x022A76, 0x022A7A, 0x022A7C, 0x022A80, 0x022A82, 0x022A84, 0x022A86, 0x022A8A, 0x022A8C, 0x022A8E, 0x022A90, 0x022A94, 0x022A9A, 0x022AA0, 0x022AA6, 0x022AA8, 0x022AAC, 0x022AB0, 0x022AB2, 0x022AB6, 0x022AB8, 0x022ABC, 0x022AC0, 0x022AC4, 0x022AC6, 0x022ACA, 0x022ACC, 0x022AD0, 0x022AD2, 0x022AD6, 0x022ADA, 0x022ADC, 0x022AE0, 0x022AE2, 0x022AE6, 0x022AEA, 0x022AEE, 0x022AF0, 0x022AF4, 0x022AF6, 0x022AFA, 0x022B00, 0x022B06};

}  // namespace

extern const qv_fn_desc master_group_step_fns[] = {
    {"master_rot_words_10ce06", 0x022A38, 0x022B06, 63, master_rot_words_10ce06, rot_words_10ce06_cases, std::size(rot_words_10ce06_cases)},
    {"master_kind_group_step", 0x022BF4, 0x022C62, 23, master_kind_group_step, kind_group_step_cases, std::size(kind_group_step_cases)},
    {"master_kind_group_step_b", 0x022C66, 0x022CD2, 22, master_kind_group_step_b, kind_group_step_b_cases, std::size(kind_group_step_b_cases)},
    {"master_rot_words_10ce0c", 0x022CD4, 0x022D98, 61, master_rot_words_10ce0c, rot_words_10ce0c_cases, std::size(rot_words_10ce0c_cases)},
    {"master_corner_box_test", 0x022DC0, 0x022E54, 42, master_corner_box_test, corner_box_test_cases, std::size(corner_box_test_cases)},
};
extern const uint32_t master_group_step_fns_n = std::size(master_group_step_fns);
