// The front-end carousel: six 32-byte records (0x10C0B8) that a screen
// steps through, moved along x and drawn into the DSP object list.
//
// - master_screen_step_a / _b: while a move is requested (0x902100 = 1:
//   every x down by 64; 16: up by 64) and frames of it are left, move all
//   six records and count the frame; clear the request when the count runs
//   out; put back at most one record that lands exactly on -3200 or 3968
//   (the first found, 6144 away); then draw. Step a works once per clearing
//   of its latch 0x10C17C.
// - master_carousel_draw_a / _b: every record whose bearing lies within an
//   eighth of a turn of +z as two entries (its model and the model 172
//   higher), turning it by 0x200; while 0x901E92 is set the positions drift
//   by offsets that grow per record up to their caps. Draw c writes all six
//   records without the bearing test.
// - master_fe_pair_model_a / _b / _c: the second entry's model, +172.
#include <array>
#include <iterator>

#include "cpu68k/qv_kit.h"
#include "translated/master/display/list_room.h"

namespace {

constexpr uint32_t list_ptr = 0x100824;          // master_dsp_list_ptr
constexpr uint32_t lookup_long = 0x02A220;       // master_lookup_long
constexpr uint32_t atan2 = 0x02A0B4;             // master_atan2
constexpr uint32_t carousel_records = 0x10C0B8;  // six of 32 bytes
constexpr uint32_t carousel_dir = 0x902100;      // 0, 1 (x down), 16 (x up)
constexpr uint32_t done_flag = 0x901E92;         // master_fe_done_flag
constexpr uint32_t out_x = 0x101214, out_y = 0x101216, out_z = 0x101218;   // exit offsets
constexpr uint32_t scratch_c = 0x10C1C2;         // draw c: model, x, y, z, three longs

// ---- the step routines --------------------------------------------------------------------

struct step_desc {
    uint32_t entry;
    uint32_t latch;   // 0: none (step b)
    uint32_t steps;   // frames of motion left
    uint32_t draw;
};
constexpr step_desc step_a{0x006C18, 0x10C17C, 0x10C178, 0x006CF6};
constexpr step_desc step_b{0x007078, 0, 0x10C19C, 0x007142};

}  // namespace

// The motion, wrap and draw after the latch, at B = the entry (step b) or
// the entry + 20 (step a).
template <const step_desc& K>
struct step_at {
    static constexpr uint32_t B = K.entry + (K.latch ? 20 : 0);
};

#define FE_STEP_BODY(K_, B)   \
    QV_ATL(B + 0, l0) qv_tst_at<uint16_t>(rt, K_.steps); /*~ tst.w <steps>.l */ \
    QV_ATL(B + 6, l6) QV_BCCL(qv_cond(c, QV_CC_EQ), B + 6, B + 136, l136); /*~ beq.w B+136 */ \
    QV_ATL(B + 10, l10) qv_cmpi_at<uint16_t>(rt, 0, carousel_dir); /*~ cmpi.w #0,$902100.l */ \
    QV_ATL(B + 18, l18) QV_BCCL(qv_cond(c, QV_CC_EQ), B + 18, B + 136, l136); /*~ beq.w B+136 */ \
    QV_ATL(B + 22, l22) SET_DW(0, qv_move<uint16_t>(c, 1)); /*~ move.w #1,d0 */ \
    QV_ATL(B + 26, l26) qv_cmp<uint16_t>(c, qv_rd<uint16_t>(rt, carousel_dir), DW(0)); /*~ cmp.w $902100.l,d0 */ \
    QV_ATL(B + 32, l32) QV_BCCL(qv_cond(c, QV_CC_EQ), B + 32, B + 54, l54); /*~ beq.w B+54 */ \
    QV_ATL(B + 36, l36) SET_DW(0, qv_move<uint16_t>(c, 16)); /*~ move.w #16,d0 */ \
    QV_ATL(B + 40, l40) qv_cmp<uint16_t>(c, qv_rd<uint16_t>(rt, carousel_dir), DW(0)); /*~ cmp.w $902100.l,d0 */ \
    QV_ATL(B + 46, l46) QV_BCCL(qv_cond(c, QV_CC_EQ), B + 46, B + 84, l84); /*~ beq.w B+84 */ \
    QV_ATL(B + 50, l50) QV_GOTOL(B + 50, B + 136, l136); /*~ bra.w B+136 */ \
    QV_ATL(B + 54, l54) SET_A(0, carousel_records); /*~ lea $10C0B8.l,a0 */ \
    QV_ATL(B + 60, l60) SET_D(7, qv_move<uint32_t>(c, 5)); /*~ move.l #5,d7 */ \
    QV_ATL(B + 66, l66) qv_wr<uint16_t>(rt, A(0) + 2, qv_sub<uint16_t>(c, 64, qv_rd<uint16_t>(rt, A(0) + 2))); /*~ subi.w #64,2(a0) */ \
    QV_ATL(B + 72, l72) SET_A(0, A(0) + 32); /*~ lea 32(a0),a0 */ \
    QV_ATL(B + 76, l76) QV_DBCCL(QV_CC_F, 7, B + 76, B + 66, l66); /*~ dbf d7,+66 */ \
    QV_ATL(B + 80, l80) QV_GOTOL(B + 80, B + 110, l110); /*~ bra.w B+110 */ \
    QV_ATL(B + 84, l84) SET_A(0, carousel_records); /*~ lea $10C0B8.l,a0 */ \
    QV_ATL(B + 90, l90) SET_D(7, qv_move<uint32_t>(c, 5)); /*~ move.l #5,d7 */ \
    QV_ATL(B + 96, l96) qv_wr<uint16_t>(rt, A(0) + 2, qv_add<uint16_t>(c, 64, qv_rd<uint16_t>(rt, A(0) + 2))); /*~ addi.w #64,2(a0) */ \
    QV_ATL(B + 102, l102) SET_A(0, A(0) + 32); /*~ lea 32(a0),a0 */ \
    QV_ATL(B + 106, l106) QV_DBCCL(QV_CC_F, 7, B + 106, B + 96, l96); /*~ dbf d7,+96 */ \
    QV_ATL(B + 110, l110) qv_subi_at<uint16_t>(rt, 1, K_.steps); /*~ subi.w #1,<steps>.l */ \
    QV_ATL(B + 118, l118) qv_tst_at<uint16_t>(rt, K_.steps); /*~ tst.w <steps>.l */ \
    QV_ATL(B + 124, l124) QV_BCCL(qv_cond(c, QV_CC_NE), B + 124, B + 136, l136); /*~ bne.w B+136 */ \
    QV_ATL(B + 128, l128) qv_move_at<uint16_t>(rt, carousel_dir, 0); /*~ move.w #0,$902100.l */ \
    QV_ATL(B + 136, l136) SET_A(0, carousel_records); /*~ lea $10C0B8.l,a0 */ \
    QV_ATL(B + 142, l142) SET_D(7, qv_move<uint32_t>(c, 5)); /*~ move.l #5,d7 */ \
    QV_ATL(B + 148, l148) qv_cmp<uint16_t>(c, 0xF380, qv_rd<uint16_t>(rt, A(0) + 2)); /*~ cmpi.w #$F380,2(a0) */ \
    QV_ATL(B + 154, l154) QV_BCCL(qv_cond(c, QV_CC_NE), B + 154, B + 168, l168); /*~ bne.w B+168 */ \
    QV_ATL(B + 158, l158) qv_wr<uint16_t>(rt, A(0) + 2, qv_move<uint16_t>(c, 0x0B80)); /*~ move.w #$0B80,2(a0) */ \
    QV_ATL(B + 164, l164) QV_GOTOL(B + 164, B + 196, l196); /*~ bra.w B+196 */ \
    QV_ATL(B + 168, l168) qv_cmp<uint16_t>(c, 0x0F80, qv_rd<uint16_t>(rt, A(0) + 2)); /*~ cmpi.w #$0F80,2(a0) */ \
    QV_ATL(B + 174, l174) QV_BCCL(qv_cond(c, QV_CC_NE), B + 174, B + 188, l188); /*~ bne.w B+188 */ \
    QV_ATL(B + 178, l178) qv_wr<uint16_t>(rt, A(0) + 2, qv_move<uint16_t>(c, 0xF780)); /*~ move.w #$F780,2(a0) */ \
    QV_ATL(B + 184, l184) QV_GOTOL(B + 184, B + 196, l196); /*~ bra.w B+196 */ \
    QV_ATL(B + 188, l188) SET_A(0, A(0) + 32); /*~ lea 32(a0),a0 */ \
    QV_ATL(B + 192, l192) QV_DBCCL(QV_CC_F, 7, B + 192, B + 148, l148); /*~ dbf d7,+148 */ \
    QV_ATL(B + 196, l196) QV_JSR(B + 196, B + 200, K_.draw); /*~ bsr.w <draw> */ \
    QV_ATL(B + 200, l200) QV_RTS(B + 200); /* rts */ \

uint32_t master_screen_step_a(uint32_t pc) {
    constexpr uint32_t B = step_at<step_a>::B;
    QV_BEGIN(qvm_rt, 0x006C18)
    // step: the once-latch
    QV_AT(0x006C18) qv_tst_at<uint16_t>(rt, 0x10C17C);                                  /*~ tst.w $10C17C.l */
    QV_AT(0x006C1E) QV_BCC(qv_cond(c, QV_CC_EQ), 0x006C1E, 0x006C24);                    /*~ beq.w $006C24 */
    QV_AT(0x006C22) QV_RTS(0x006C22);                                                    // rts
    QV_AT(0x006C24) qv_move_at<uint16_t>(rt, 0x10C17C, 0xFFFF);                          /*~ move.w #$FFFF,$10C17C.l */
    // step: the motion, the wrap and the draw
    FE_STEP_BODY(step_a, B)
    QV_END(master_screen_step_a)
}

uint32_t master_screen_step_b(uint32_t pc) {
    constexpr uint32_t B = step_at<step_b>::B;
    QV_BEGIN(qvm_rt, 0x007078)
    FE_STEP_BODY(step_b, B)
    QV_END(master_screen_step_b)
}

// ---- draws a and b -------------------------------------------------------------------------

namespace {

struct draw_desc {
    uint32_t entry;
    uint32_t s;      // scratch: x, y, z, model, copies of x, y, z, three longs
    uint32_t pair;   // the pair-model routine
};
constexpr draw_desc draw_a{0x006CF6, 0x10C180, 0x006EB6};
constexpr draw_desc draw_b{0x007142, 0x10C1A2, 0x007302};

}  // namespace

// One pass per record (from +14): model to the scratch; x, y, z with their
// exit offsets, each stored twice; the bearing; the first entry with the
// angle step; the pair model; the second entry from the scratch.
template <const draw_desc& K>
uint32_t master_carousel_draw(uint32_t pc) {
    QV_BEGIN(qvm_rt, K.entry)
    QV_ATL(K.entry + 0, l0) SET_A(1, carousel_records);                                                         /*~ lea $10C0B8.l,a1 */
    QV_ATL(K.entry + 6, l6) SET_A(2, qv_rd<uint32_t>(rt, list_ptr));                                            /*~ movea.l $100824.l,a2 */
    QV_ATL(K.entry + 12, l12) SET_D(7, qv_moveq(c, 5));                                                         /*~ moveq #5,d7 */
    QV_ATL(K.entry + 14, l14) qv_wr<uint16_t>(rt, K.s + 6, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1))));    /*~ move.w (a1),<model>.l */
    QV_ATL(K.entry + 20, l20) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1) + 2)));                   /*~ move.w 2(a1),d0 */
    QV_ATL(K.entry + 24, l24) qv_tst_at<uint16_t>(rt, done_flag);                                               /*~ tst.w $901E92.l */
    QV_ATL(K.entry + 30, l30) QV_BCCL(qv_cond(c, QV_CC_EQ), K.entry + 30, K.entry + 66, l66);                   /*~ beq.w +66 */
    QV_ATL(K.entry + 34, l34) SET_DW(0, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, out_x), DW(0)));                /*~ add.w $t_x.l,d0 */
    QV_ATL(K.entry + 40, l40) qv_addi_at<uint16_t>(rt, 4, out_x);                                               /*~ addq.w #4,$t_x.l */
    QV_ATL(K.entry + 46, l46) qv_cmpi_at<uint16_t>(rt, 128, out_x);                                             /*~ cmpi.w #128,$t_x.l */
    QV_ATL(K.entry + 54, l54) QV_BCCL(qv_cond(c, QV_CC_MI), K.entry + 54, K.entry + 66, l66);                   /*~ bmi.w +66 */
    QV_ATL(K.entry + 58, l58) qv_move_at<uint16_t>(rt, out_x, 128);                                             /*~ move.w #128,$t_x.l */
    QV_ATL(K.entry + 66, l66) qv_wr<uint16_t>(rt, K.s + 0, qv_move<uint16_t>(c, DW(0)));                        /*~ move.w d0,<scratch +0>.l */
    QV_ATL(K.entry + 72, l72) qv_wr<uint16_t>(rt, K.s + 8, qv_move<uint16_t>(c, DW(0)));                        /*~ move.w d0,<scratch +8>.l */
    QV_ATL(K.entry + 78, l78) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1) + 4)));                   /*~ move.w 4(a1),d0 */
    QV_ATL(K.entry + 82, l82) qv_tst_at<uint16_t>(rt, done_flag);                                               /*~ tst.w $901E92.l */
    QV_ATL(K.entry + 88, l88) QV_BCCL(qv_cond(c, QV_CC_EQ), K.entry + 88, K.entry + 124, l124);                 /*~ beq.w +124 */
    QV_ATL(K.entry + 92, l92) SET_DW(0, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, out_y), DW(0)));                /*~ add.w $t_y.l,d0 */
    QV_ATL(K.entry + 98, l98) qv_addi_at<uint16_t>(rt, 1, out_y);                                               /*~ addq.w #1,$t_y.l */
    QV_ATL(K.entry + 104, l104) qv_cmpi_at<uint16_t>(rt, 32, out_y);                                            /*~ cmpi.w #32,$t_y.l */
    QV_ATL(K.entry + 112, l112) QV_BCCL(qv_cond(c, QV_CC_MI), K.entry + 112, K.entry + 124, l124);              /*~ bmi.w +124 */
    QV_ATL(K.entry + 116, l116) qv_move_at<uint16_t>(rt, out_y, 32);                                            /*~ move.w #32,$t_y.l */
    QV_ATL(K.entry + 124, l124) qv_wr<uint16_t>(rt, K.s + 2, qv_move<uint16_t>(c, DW(0)));                      /*~ move.w d0,<scratch +2>.l */
    QV_ATL(K.entry + 130, l130) qv_wr<uint16_t>(rt, K.s + 10, qv_move<uint16_t>(c, DW(0)));                     /*~ move.w d0,<scratch +10>.l */
    QV_ATL(K.entry + 136, l136) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1) + 6)));                 /*~ move.w 6(a1),d0 */
    QV_ATL(K.entry + 140, l140) qv_tst_at<uint16_t>(rt, done_flag);                                             /*~ tst.w $901E92.l */
    QV_ATL(K.entry + 146, l146) QV_BCCL(qv_cond(c, QV_CC_EQ), K.entry + 146, K.entry + 184, l184);              /*~ beq.w +184 */
    QV_ATL(K.entry + 150, l150) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, out_z), DW(0)));              /*~ sub.w $t_z.l,d0 */
    QV_ATL(K.entry + 156, l156) qv_addi_at<uint16_t>(rt, 10, out_z);                                            /*~ addi.w #10,$t_z.l */
    QV_ATL(K.entry + 164, l164) qv_cmpi_at<uint16_t>(rt, 320, out_z);                                           /*~ cmpi.w #320,$t_z.l */
    QV_ATL(K.entry + 172, l172) QV_BCCL(qv_cond(c, QV_CC_MI), K.entry + 172, K.entry + 184, l184);              /*~ bmi.w +184 */
    QV_ATL(K.entry + 176, l176) qv_move_at<uint16_t>(rt, out_z, 320);                                           /*~ move.w #320,$t_z.l */
    QV_ATL(K.entry + 184, l184) qv_wr<uint16_t>(rt, K.s + 4, qv_move<uint16_t>(c, DW(0)));                      /*~ move.w d0,<scratch +4>.l */
    QV_ATL(K.entry + 190, l190) qv_wr<uint16_t>(rt, K.s + 12, qv_move<uint16_t>(c, DW(0)));                     /*~ move.w d0,<scratch +12>.l */
    QV_ATL(K.entry + 196, l196) SET_DW(0, qv_load_at<uint16_t>(rt, K.s));                                       /*~ move.w <scratch x>.l,d0 */
    QV_ATL(K.entry + 202, l202) SET_DW(1, qv_load_at<uint16_t>(rt, K.s + 4));                                   /*~ move.w <scratch z>.l,d1 */
    QV_ATL(K.entry + 208, l208) SET_DW(1, qv_neg<uint16_t>(c, DW(1)));                                          /*~ neg.w d1 */
    QV_ATL(K.entry + 210, l210) QV_JSR(K.entry + 210, K.entry + 216, atan2);                                    /*~ jsr $02A0B4.l */
    QV_ATL(K.entry + 216, l216) SET_DW(0, qv_add<uint16_t>(c, 0x2000, DW(0)));                                  /*~ addi.w #$2000,d0 */
    QV_ATL(K.entry + 220, l220) SET_D(0, qv_and<uint32_t>(c, 0xFFFF, D(0)));                                    /*~ andi.l #$0000FFFF,d0 */
    QV_ATL(K.entry + 226, l226) qv_cmp<uint16_t>(c, 0x4000, DW(0));                                             /*~ cmpi.w #$4000,d0 */
    QV_ATL(K.entry + 230, l230) QV_BCCL(qv_cond(c, QV_CC_CC), K.entry + 230, K.entry + 384, l384);              /*~ bcc.w +384 */
    QV_ATL(K.entry + 234, l234) QV_LIST_ROOML(2, master_list_room::ENTRY_13, l260)
                                qv_move_postinc<uint16_t>(rt, 2, 1);                                            /*~ move.w #1,(a2)+ */
    QV_ATL(K.entry + 238, l238) qv_move_postinc<uint16_t>(rt, 2, qv_rd<uint16_t>(rt, A(1)));                    /*~ move.w (a1),(a2)+ */
    QV_ATL(K.entry + 240, l240) qv_move_postinc<uint16_t>(rt, 2, qv_clr<uint16_t>(c));                          /*~ clr.w (a2)+ */
    QV_ATL(K.entry + 242, l242) qv_move_postinc<uint16_t>(rt, 2, qv_rd<uint16_t>(rt, K.s));                     /*~ move.w <scratch x>.l,(a2)+ */
    QV_ATL(K.entry + 248, l248) qv_move_postinc<uint16_t>(rt, 2, qv_rd<uint16_t>(rt, K.s + 2));                 /*~ move.w <scratch y>.l,(a2)+ */
    QV_ATL(K.entry + 254, l254) qv_move_postinc<uint16_t>(rt, 2, qv_rd<uint16_t>(rt, K.s + 4));                 /*~ move.w <scratch z>.l,(a2)+ */
    QV_ATL(K.entry + 260, l260) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1) + 8)));                 /*~ move.w 8(a1),d0 */
    QV_ATL(K.entry + 264, l264) QV_JSR(K.entry + 264, K.entry + 270, lookup_long);                              /*~ jsr $02A220.l */
    QV_ATL(K.entry + 270, l270) QV_LIST_ROOML(2, master_list_room::ENTRY_13 - 12, l272)
                                qv_move_postinc<uint32_t>(rt, 2, D(0));                                         /*~ move.l d0,(a2)+ */
    QV_ATL(K.entry + 272, l272) qv_wr<uint32_t>(rt, K.s + 14, qv_move<uint32_t>(c, D(0)));                      /*~ move.l d0,<scratch long 1>.l */
    QV_ATL(K.entry + 278, l278) qv_wr<uint16_t>(rt, A(1) + 10, qv_add<uint16_t>(c, 0x200, qv_rd<uint16_t>(rt, A(1) + 10)));/*~ addi.w #$200,10(a1) */
    QV_ATL(K.entry + 284, l284) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1) + 10)));                /*~ move.w 10(a1),d0 */
    QV_ATL(K.entry + 288, l288) QV_JSR(K.entry + 288, K.entry + 294, lookup_long);                              /*~ jsr $02A220.l */
    QV_ATL(K.entry + 294, l294) QV_LIST_ROOML(2, master_list_room::ENTRY_13 - 16, l296)
                                qv_move_postinc<uint32_t>(rt, 2, D(0));                                         /*~ move.l d0,(a2)+ */
    QV_ATL(K.entry + 296, l296) qv_wr<uint32_t>(rt, K.s + 18, qv_move<uint32_t>(c, D(0)));                      /*~ move.l d0,<scratch long 2>.l */
    QV_ATL(K.entry + 302, l302) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1) + 12)));                /*~ move.w 12(a1),d0 */
    QV_ATL(K.entry + 306, l306) QV_JSR(K.entry + 306, K.entry + 312, lookup_long);                              /*~ jsr $02A220.l */
    QV_ATL(K.entry + 312, l312) QV_LIST_ROOML(2, master_list_room::ENTRY_13 - 20, l314)
                                qv_move_postinc<uint32_t>(rt, 2, D(0));                                         /*~ move.l d0,(a2)+ */
    QV_ATL(K.entry + 314, l314) qv_wr<uint32_t>(rt, K.s + 22, qv_move<uint32_t>(c, D(0)));                      /*~ move.l d0,<scratch long 3>.l */
    QV_ATL(K.entry + 320, l320) QV_LIST_ROOML(2, master_list_room::ENTRY_13 - 24, l324)
                                qv_move_postinc<uint16_t>(rt, 2, 2);                                            /*~ move.w #2,(a2)+ */
    QV_ATL(K.entry + 324, l324) QV_JSR(K.entry + 324, K.entry + 330, K.pair);                                   /*~ jsr <pair model>.l */
    QV_ATL(K.entry + 330, l330) QV_LIST_ROOML(2, master_list_room::ENTRY_13, l384)
                                qv_move_postinc<uint16_t>(rt, 2, 1);                                            /*~ move.w #1,(a2)+ */
    QV_ATL(K.entry + 334, l334) qv_move_postinc<uint16_t>(rt, 2, qv_rd<uint16_t>(rt, K.s + 6));                 /*~ move.w <scratch model>.l,(a2)+ */
    QV_ATL(K.entry + 340, l340) qv_move_postinc<uint16_t>(rt, 2, 0);                                            /*~ move.w #0,(a2)+ */
    QV_ATL(K.entry + 344, l344) qv_move_postinc<uint16_t>(rt, 2, qv_rd<uint16_t>(rt, K.s + 8));                 /*~ move.w <copy x>.l,(a2)+ */
    QV_ATL(K.entry + 350, l350) qv_move_postinc<uint16_t>(rt, 2, qv_rd<uint16_t>(rt, K.s + 10));                /*~ move.w <copy y>.l,(a2)+ */
    QV_ATL(K.entry + 356, l356) qv_move_postinc<uint16_t>(rt, 2, qv_rd<uint16_t>(rt, K.s + 12));                /*~ move.w <copy z>.l,(a2)+ */
    QV_ATL(K.entry + 362, l362) qv_move_postinc<uint32_t>(rt, 2, qv_rd<uint32_t>(rt, K.s + 14));                /*~ move.l <scratch long 1>.l,(a2)+ */
    QV_ATL(K.entry + 368, l368) qv_move_postinc<uint32_t>(rt, 2, qv_rd<uint32_t>(rt, K.s + 18));                /*~ move.l <scratch long 2>.l,(a2)+ */
    QV_ATL(K.entry + 374, l374) qv_move_postinc<uint32_t>(rt, 2, qv_rd<uint32_t>(rt, K.s + 22));                /*~ move.l <scratch long 3>.l,(a2)+ */
    QV_ATL(K.entry + 380, l380) qv_move_postinc<uint16_t>(rt, 2, 2);                                            /*~ move.w #2,(a2)+ */
    QV_ATL(K.entry + 384, l384) SET_A(1, A(1) + 32);                                                            /*~ lea 32(a1),a1 */
    QV_ATL(K.entry + 388, l388) QV_DBCCL(QV_CC_F, 7, K.entry + 388, K.entry + 14, l14);                         /*~ dbf d7,+14 */
    QV_ATL(K.entry + 392, l392) qv_wr<uint16_t>(rt, A(2), qv_move<uint16_t>(c, 0xFFFF));                        /*~ move.w #$FFFF,(a2) */
    QV_ATL(K.entry + 396, l396) qv_wr<uint32_t>(rt, list_ptr, qv_move<uint32_t>(c, A(2)));                      /*~ move.l a2,$100824.l */
    QV_ATL(K.entry + 402, l402) QV_RTS(K.entry + 402);                                                          // rts
    QV_END((master_carousel_draw<K>))
}

uint32_t master_carousel_draw_c(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x007DE2)
    QV_AT(0x007DE2) SET_A(1, carousel_records);                                                                 /*~ lea $10C0B8.l,a1 */
    QV_AT(0x007DE8) SET_A(2, qv_rd<uint32_t>(rt, list_ptr));                                                    /*~ movea.l $100824.l,a2 */
    QV_AT(0x007DEE) SET_DW(7, qv_move<uint16_t>(c, 5));                                                         /*~ move.w #5,d7 */
    QV_AT(0x007DF2) QV_LIST_ROOM(2, master_list_room::ENTRY_13, 0x007DF6)
                    qv_move_postinc<uint16_t>(rt, 2, 1);                                                        /*~ move.w #1,(a2)+ */
    QV_AT(0x007DF6) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1))));                                 /*~ move.w (a1),d0 */
    QV_AT(0x007DF8) QV_LIST_ROOM(2, master_list_room::ENTRY_13 - 2, 0x007DFA)
                    qv_move_postinc<uint16_t>(rt, 2, DW(0));                                                    /*~ move.w d0,(a2)+ */
    QV_AT(0x007DFA) qv_wr<uint16_t>(rt, scratch_c, qv_move<uint16_t>(c, DW(0)));                                /*~ move.w d0,$10C1C2.l */
    QV_AT(0x007E00) QV_LIST_ROOM(2, master_list_room::ENTRY_13 - 4, 0x007E04)
                    qv_move_postinc<uint16_t>(rt, 2, 0);                                                        /*~ move.w #0,(a2)+ */
    QV_AT(0x007E04) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1) + 2)));                             /*~ move.w 2(a1),d0 */
    QV_AT(0x007E08) qv_tst_at<uint16_t>(rt, done_flag);                                                         /*~ tst.w $901E92.l */
    QV_AT(0x007E0E) QV_BCC(qv_cond(c, QV_CC_EQ), 0x007E0E, 0x007E32);                                           /*~ beq.w $007E32 */
    QV_AT(0x007E12) SET_DW(0, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, out_x), DW(0)));                          /*~ add.w $t_x.l,d0 */
    QV_AT(0x007E18) qv_addi_at<uint16_t>(rt, 4, out_x);                                                         /*~ addq.w #4,$t_x.l */
    QV_AT(0x007E1E) qv_cmpi_at<uint16_t>(rt, 128, out_x);                                                       /*~ cmpi.w #128,$t_x.l */
    QV_AT(0x007E26) QV_BCC(qv_cond(c, QV_CC_MI), 0x007E26, 0x007E32);                                           /*~ bmi.w $007E32 */
    QV_AT(0x007E2A) qv_move_at<uint16_t>(rt, out_x, 128);                                                       /*~ move.w #128,$t_x.l */
    QV_AT(0x007E32) QV_LIST_ROOM(2, master_list_room::ENTRY_13 - 6, 0x007E34)
                    qv_move_postinc<uint16_t>(rt, 2, DW(0));                                                    /*~ move.w d0,(a2)+ */
    QV_AT(0x007E34) qv_wr<uint16_t>(rt, scratch_c + 2, qv_move<uint16_t>(c, DW(0)));                            /*~ move.w d0,$10C1C4.l */
    QV_AT(0x007E3A) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1) + 4)));                             /*~ move.w 4(a1),d0 */
    QV_AT(0x007E3E) qv_tst_at<uint16_t>(rt, done_flag);                                                         /*~ tst.w $901E92.l */
    QV_AT(0x007E44) QV_BCC(qv_cond(c, QV_CC_EQ), 0x007E44, 0x007E68);                                           /*~ beq.w $007E68 */
    QV_AT(0x007E48) SET_DW(0, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, out_y), DW(0)));                          /*~ add.w $t_y.l,d0 */
    QV_AT(0x007E4E) qv_addi_at<uint16_t>(rt, 1, out_y);                                                         /*~ addq.w #1,$t_y.l */
    QV_AT(0x007E54) qv_cmpi_at<uint16_t>(rt, 32, out_y);                                                        /*~ cmpi.w #32,$t_y.l */
    QV_AT(0x007E5C) QV_BCC(qv_cond(c, QV_CC_MI), 0x007E5C, 0x007E68);                                           /*~ bmi.w $007E68 */
    QV_AT(0x007E60) qv_move_at<uint16_t>(rt, out_y, 32);                                                        /*~ move.w #32,$t_y.l */
    QV_AT(0x007E68) QV_LIST_ROOM(2, master_list_room::ENTRY_13 - 8, 0x007E6A)
                    qv_move_postinc<uint16_t>(rt, 2, DW(0));                                                    /*~ move.w d0,(a2)+ */
    QV_AT(0x007E6A) qv_wr<uint16_t>(rt, scratch_c + 4, qv_move<uint16_t>(c, DW(0)));                            /*~ move.w d0,$10C1C6.l */
    QV_AT(0x007E70) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1) + 6)));                             /*~ move.w 6(a1),d0 */
    QV_AT(0x007E74) qv_tst_at<uint16_t>(rt, done_flag);                                                         /*~ tst.w $901E92.l */
    QV_AT(0x007E7A) QV_BCC(qv_cond(c, QV_CC_EQ), 0x007E7A, 0x007EA0);                                           /*~ beq.w $007EA0 */
    QV_AT(0x007E7E) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, out_z), DW(0)));                          /*~ sub.w $t_z.l,d0 */
    QV_AT(0x007E84) qv_addi_at<uint16_t>(rt, 10, out_z);                                                        /*~ addi.w #10,$t_z.l */
    QV_AT(0x007E8C) qv_cmpi_at<uint16_t>(rt, 320, out_z);                                                       /*~ cmpi.w #320,$t_z.l */
    QV_AT(0x007E94) QV_BCC(qv_cond(c, QV_CC_MI), 0x007E94, 0x007EA0);                                           /*~ bmi.w $007EA0 */
    QV_AT(0x007E98) qv_move_at<uint16_t>(rt, out_z, 320);                                                       /*~ move.w #320,$t_z.l */
    QV_AT(0x007EA0) QV_LIST_ROOM(2, master_list_room::ENTRY_13 - 10, 0x007EA2)
                    qv_move_postinc<uint16_t>(rt, 2, DW(0));                                                    /*~ move.w d0,(a2)+ */
    QV_AT(0x007EA2) qv_wr<uint16_t>(rt, scratch_c + 6, qv_move<uint16_t>(c, DW(0)));                            /*~ move.w d0,$10C1C8.l */
    QV_AT(0x007EA8) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1) + 8)));                             /*~ move.w 8(a1),d0 */
    QV_AT(0x007EAC) QV_JSR(0x007EAC, 0x007EB2, lookup_long);                                                    /*~ jsr $02A220.l */
    QV_AT(0x007EB2) QV_LIST_ROOM(2, master_list_room::ENTRY_13 - 12, 0x007EB4)
                    qv_move_postinc<uint32_t>(rt, 2, D(0));                                                     /*~ move.l d0,(a2)+ */
    QV_AT(0x007EB4) qv_wr<uint32_t>(rt, 0x10C1CA, qv_move<uint32_t>(c, D(0)));                                  /*~ move.l d0,$10C1CA.l */
    QV_AT(0x007EBA) qv_wr<uint16_t>(rt, A(1) + 10, qv_add<uint16_t>(c, 0x200, qv_rd<uint16_t>(rt, A(1) + 10))); /*~ addi.w #$200,10(a1) */
    QV_AT(0x007EC0) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1) + 10)));                            /*~ move.w 10(a1),d0 */
    QV_AT(0x007EC4) QV_JSR(0x007EC4, 0x007ECA, lookup_long);                                                    /*~ jsr $02A220.l */
    QV_AT(0x007ECA) QV_LIST_ROOM(2, master_list_room::ENTRY_13 - 16, 0x007ECC)
                    qv_move_postinc<uint32_t>(rt, 2, D(0));                                                     /*~ move.l d0,(a2)+ */
    QV_AT(0x007ECC) qv_wr<uint32_t>(rt, 0x10C1CE, qv_move<uint32_t>(c, D(0)));                                  /*~ move.l d0,$10C1CE.l */
    QV_AT(0x007ED2) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1) + 12)));                            /*~ move.w 12(a1),d0 */
    QV_AT(0x007ED6) QV_JSR(0x007ED6, 0x007EDC, lookup_long);                                                    /*~ jsr $02A220.l */
    QV_AT(0x007EDC) QV_LIST_ROOM(2, master_list_room::ENTRY_13 - 20, 0x007EDE)
                    qv_move_postinc<uint32_t>(rt, 2, D(0));                                                     /*~ move.l d0,(a2)+ */
    QV_AT(0x007EDE) qv_wr<uint32_t>(rt, 0x10C1D2, qv_move<uint32_t>(c, D(0)));                                  /*~ move.l d0,$10C1D2.l */
    QV_AT(0x007EE4) QV_LIST_ROOM(2, master_list_room::ENTRY_13 - 24, 0x007EE8)
                    qv_move_postinc<uint16_t>(rt, 2, 2);                                                        /*~ move.w #2,(a2)+ */
    QV_AT(0x007EE8) QV_JSR(0x007EE8, 0x007EEE, 0x007F38);                                                       /*~ jsr $007F38.l */
    QV_AT(0x007EEE) QV_LIST_ROOM(2, master_list_room::ENTRY_13, 0x007F24)
                    qv_move_postinc<uint16_t>(rt, 2, 1);                                                        /*~ move.w #1,(a2)+ */
    QV_AT(0x007EF2) qv_move_postinc<uint16_t>(rt, 2, qv_rd<uint16_t>(rt, scratch_c));                           /*~ move.w $10C1C2.l,(a2)+ */
    QV_AT(0x007EF8) qv_move_postinc<uint16_t>(rt, 2, 0);                                                        /*~ move.w #0,(a2)+ */
    QV_AT(0x007EFC) qv_move_postinc<uint16_t>(rt, 2, qv_rd<uint16_t>(rt, scratch_c + 2));                       /*~ move.w $10C1C4.l,(a2)+ */
    QV_AT(0x007F02) qv_move_postinc<uint16_t>(rt, 2, qv_rd<uint16_t>(rt, scratch_c + 4));                       /*~ move.w $10C1C6.l,(a2)+ */
    QV_AT(0x007F08) qv_move_postinc<uint16_t>(rt, 2, qv_rd<uint16_t>(rt, scratch_c + 6));                       /*~ move.w $10C1C8.l,(a2)+ */
    QV_AT(0x007F0E) qv_move_postinc<uint32_t>(rt, 2, qv_rd<uint32_t>(rt, 0x10C1CA));                            /*~ move.l $10C1CA.l,(a2)+ */
    QV_AT(0x007F14) qv_move_postinc<uint32_t>(rt, 2, qv_rd<uint32_t>(rt, 0x10C1CE));                            /*~ move.l $10C1CE.l,(a2)+ */
    QV_AT(0x007F1A) qv_move_postinc<uint32_t>(rt, 2, qv_rd<uint32_t>(rt, 0x10C1D2));                            /*~ move.l $10C1D2.l,(a2)+ */
    QV_AT(0x007F20) qv_move_postinc<uint16_t>(rt, 2, 2);                                                        /*~ move.w #2,(a2)+ */
    QV_AT(0x007F24) SET_A(1, A(1) + 32);                                                                        /*~ lea 32(a1),a1 */
    QV_AT(0x007F28) QV_DBCC(QV_CC_F, 7, 0x007F28, 0x007DF2);                                                    /*~ dbf d7,$007DF2 */
    QV_AT(0x007F2C) qv_wr<uint16_t>(rt, A(2), qv_move<uint16_t>(c, 0xFFFF));                                    /*~ move.w #$FFFF,(a2) */
    QV_AT(0x007F30) qv_wr<uint32_t>(rt, list_ptr, qv_move<uint32_t>(c, A(2)));                                  /*~ move.l a2,$100824.l */
    QV_AT(0x007F36) QV_RTS(0x007F36);                                                                           // rts
    QV_END(master_carousel_draw_c)
}

// ---- the pair models: the second entry's model ---------------------------------------------

//   +0   addi.w  #172,<scratch model>.l
//   +8   rts
template <uint32_t E, uint32_t W>
uint32_t master_fe_pair_model(uint32_t pc) {
    QV_BEGIN(qvm_rt, E)
    QV_ATL(E, l0) qv_addi_at<uint16_t>(rt, 172, W);   /*~ addi.w #172,<scratch model>.l */
    QV_ATL(E + 8, l8) QV_RTS(E + 8);                  // rts
    QV_END((master_fe_pair_model<E, W>))
}

namespace {

template <uint32_t E>
constexpr uint32_t pair_cases[] = {E, E + 8};
template <const step_desc& K>
constexpr uint32_t step_cases[40] = {
    step_at<K>::B + 0,   step_at<K>::B + 6,   step_at<K>::B + 10,  step_at<K>::B + 18,  step_at<K>::B + 22,
    step_at<K>::B + 26,  step_at<K>::B + 32,  step_at<K>::B + 36,  step_at<K>::B + 40,  step_at<K>::B + 46,
    step_at<K>::B + 50,  step_at<K>::B + 54,  step_at<K>::B + 60,  step_at<K>::B + 66,  step_at<K>::B + 72,
    step_at<K>::B + 76,  step_at<K>::B + 80,  step_at<K>::B + 84,  step_at<K>::B + 90,  step_at<K>::B + 96,
    step_at<K>::B + 102, step_at<K>::B + 106, step_at<K>::B + 110, step_at<K>::B + 118, step_at<K>::B + 124,
    step_at<K>::B + 128, step_at<K>::B + 136, step_at<K>::B + 142, step_at<K>::B + 148, step_at<K>::B + 154,
    step_at<K>::B + 158, step_at<K>::B + 164, step_at<K>::B + 168, step_at<K>::B + 174, step_at<K>::B + 178,
    step_at<K>::B + 184, step_at<K>::B + 188, step_at<K>::B + 192, step_at<K>::B + 196, step_at<K>::B + 200,
};
// Step a: the latch's four cases, then the body's.
constexpr auto step_a_cases = [] {
    std::array<uint32_t, 44> a{0x006C18, 0x006C1E, 0x006C22, 0x006C24};
    for (size_t i = 0; i < 40; i++) a[4 + i] = step_cases<step_a>[i];
    return a;
}();
static_assert(step_a_cases[43] == 0x006CF4 && step_cases<step_b>[39] == 0x007140);
static_assert(step_cases<step_a>[38] == 0x006CF0 && step_cases<step_b>[38] == 0x00713C);

template <const draw_desc& K>
constexpr uint32_t draw_cases[78] = {
    K.entry + 0, K.entry + 6, K.entry + 12, K.entry + 14, K.entry + 20, K.entry + 24, K.entry + 30,
    K.entry + 34, K.entry + 40, K.entry + 46, K.entry + 54, K.entry + 58, K.entry + 66, K.entry + 72,
    K.entry + 78, K.entry + 82, K.entry + 88, K.entry + 92, K.entry + 98, K.entry + 104, K.entry + 112,
    K.entry + 116, K.entry + 124, K.entry + 130, K.entry + 136, K.entry + 140, K.entry + 146, K.entry + 150,
    K.entry + 156, K.entry + 164, K.entry + 172, K.entry + 176, K.entry + 184, K.entry + 190, K.entry + 196,
    K.entry + 202, K.entry + 208, K.entry + 210, K.entry + 216, K.entry + 220, K.entry + 226, K.entry + 230,
    K.entry + 234, K.entry + 238, K.entry + 240, K.entry + 242, K.entry + 248, K.entry + 254, K.entry + 260,
    K.entry + 264, K.entry + 270, K.entry + 272, K.entry + 278, K.entry + 284, K.entry + 288, K.entry + 294,
    K.entry + 296, K.entry + 302, K.entry + 306, K.entry + 312, K.entry + 314, K.entry + 320, K.entry + 324,
    K.entry + 330, K.entry + 334, K.entry + 340, K.entry + 344, K.entry + 350, K.entry + 356, K.entry + 362,
    K.entry + 368, K.entry + 374, K.entry + 380, K.entry + 384, K.entry + 388, K.entry + 392, K.entry + 396,
    K.entry + 402,
};
static_assert(draw_cases<draw_a>[77] == 0x006E88 && draw_cases<draw_b>[77] == 0x0072D4);
const uint32_t master_carousel_draw_c_cases[] = {
    0x007DE2, 0x007DE8, 0x007DEE, 0x007DF2, 0x007DF6, 0x007DF8, 0x007DFA,
    0x007E00, 0x007E04, 0x007E08, 0x007E0E, 0x007E12, 0x007E18, 0x007E1E,
    0x007E26, 0x007E2A, 0x007E32, 0x007E34, 0x007E3A, 0x007E3E, 0x007E44,
    0x007E48, 0x007E4E, 0x007E54, 0x007E5C, 0x007E60, 0x007E68, 0x007E6A,
    0x007E70, 0x007E74, 0x007E7A, 0x007E7E, 0x007E84, 0x007E8C, 0x007E94,
    0x007E98, 0x007EA0, 0x007EA2, 0x007EA8, 0x007EAC, 0x007EB2, 0x007EB4,
    0x007EBA, 0x007EC0, 0x007EC4, 0x007ECA, 0x007ECC, 0x007ED2, 0x007ED6,
    0x007EDC, 0x007EDE, 0x007EE4, 0x007EE8, 0x007EEE, 0x007EF2, 0x007EF8,
    0x007EFC, 0x007F02, 0x007F08, 0x007F0E, 0x007F14, 0x007F1A, 0x007F20,
    0x007F24, 0x007F28, 0x007F2C, 0x007F30, 0x007F36,
};

#define FE_PAIR(name, E, W) {#name, E, E + 8, 2, master_fe_pair_model<E, W>, pair_cases<E>, 2}

}  // namespace

extern const qv_fn_desc master_fe_carousel_fns[] = {
    {"master_screen_step_a", 0x006C18, 0x006CF4, 44, master_screen_step_a, step_a_cases.data(), 44},
    {"master_carousel_draw_a", 0x006CF6, 0x006E88, 78, master_carousel_draw<draw_a>, draw_cases<draw_a>, 78},
    FE_PAIR(master_fe_pair_model_a, 0x006EB6, 0x10C186),
    {"master_screen_step_b", 0x007078, 0x007140, 40, master_screen_step_b, step_cases<step_b>, 40},
    {"master_carousel_draw_b", 0x007142, 0x0072D4, 78, master_carousel_draw<draw_b>, draw_cases<draw_b>, 78},
    FE_PAIR(master_fe_pair_model_b, 0x007302, 0x10C1A8),
    {"master_carousel_draw_c", 0x007DE2, 0x007F36, 68, master_carousel_draw_c, master_carousel_draw_c_cases,
     std::size(master_carousel_draw_c_cases)},
    FE_PAIR(master_fe_pair_model_c, 0x007F38, 0x10C1C2),
};
extern const uint32_t master_fe_carousel_fns_n = std::size(master_fe_carousel_fns);
