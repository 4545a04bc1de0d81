// Demo block D's object-list writers and the five-object scene.
//
// - master_demo_d_list_a: one type-2 record of model 126 per entry of the
//   recording's list (0x00B062 by master_demo_d_variant) with
//   start < frame count <= end: x, y, z and the rotation longs of its two
//   angles and of 0, then the word 4.
// - master_demo_d_list_b: two such records per entry of its 28-byte list
//   (0x00B1FE); their first and third angles turn: a(r) = d x r with
//   d = frame count - start - 32 (0 while negative, at most 32).
// - master_demo_d_objects_frame: slave command 1/38, the blanked view, five
//   type-1 records, and the countdown 0x101040; at 0 the next set-up and
//   attract step. master_demo_d_list_c writes the five records from the
//   table 0x00B3E0, the model of each by the slave's choice word 0x901C50 +
//   8 i through the model table 0x00B3D4.
// Every record's angles go through master_lookup_long (0x02A220, D0.w ->
// D0 long); every writer closes the list with the end word 0xFFFF.
#include <iterator>

#include "cpu68k/exec68k.h"
#include "cpu68k/qv_kit.h"
#include "translated/master/display/list_room.h"
#include "translated/master/display/fixed_entry.h"

namespace {

constexpr uint32_t LIST_PTR = 0x100824, VARIANT = 0x101006, FRAME_COUNT = 0x10C404;
constexpr uint32_t LOOKUP_LONG = 0x02A220;

uint32_t master_demo_d_list_a(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x00AFE0)
    QV_AT(0x00AFE0) SET_A(3, qv_rd<uint32_t>(rt, LIST_PTR));                            /*~ movea.l $100824,a3 */
    QV_AT(0x00AFE6) SET_A(1, 0x00B062);                                                 /*~ lea $00B062(pc),a1 */
    QV_AT(0x00AFEA)                                                                     /*~ nop */
    QV_AT(0x00AFEC) SET_DW(0, qv_load_at<uint16_t>(rt, VARIANT));                       /*~ move.w $101006,d0 */
    QV_AT(0x00AFF2) SET_A(1, qv_table_long(rt, A(1), D(0)));                            /*~ movea.l 0(a1,d0.w),a1 */
    // step: each entry drawn while start < frame count <= end
    QV_AT(0x00AFF6) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1))));         /*~ move.w (a1),d0 */
    QV_AT(0x00AFF8) QV_BCC(qv_cond(c, QV_CC_MI), 0x00AFF8, 0x00B056);                   /*~ bmi.s 0x00B056 */
    QV_AT(0x00AFFA) qv_cmp<uint16_t>(c, qv_rd<uint16_t>(rt, FRAME_COUNT), DW(0));       /*~ cmp.w $10C404,d0 */
    QV_AT(0x00B000) QV_BCC(qv_cond(c, QV_CC_CC), 0x00B000, 0x00B04E);                   /*~ bcc.s 0x00B04E */
    QV_AT(0x00B002) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1) + 2)));     /*~ move.w 2(a1),d0 */
    QV_AT(0x00B006) qv_cmp<uint16_t>(c, qv_rd<uint16_t>(rt, FRAME_COUNT), DW(0));       /*~ cmp.w $10C404,d0 */
    QV_AT(0x00B00C) QV_BCC(qv_cond(c, QV_CC_CS), 0x00B00C, 0x00B04E);                   /*~ bcs.s 0x00B04E */
    // step: one type-2 record of model 126
    QV_AT(0x00B00E) QV_LIST_ROOM(3, master_list_room::ENTRY_13, 0x00B04E)
                    qv_move_postinc<uint16_t>(rt, 3, qv_move<uint16_t>(c, 2));          /*~ move.w #2,(a3)+ */
    QV_AT(0x00B012) qv_move_postinc<uint16_t>(rt, 3, qv_move<uint16_t>(c, 0x007E));     /*~ move.w #$007E,(a3)+ */
    QV_AT(0x00B016) qv_move_postinc<uint16_t>(rt, 3, qv_move<uint16_t>(c, 0));          /*~ move.w #0,(a3)+ */
    QV_AT(0x00B01A) qv_move_postinc<uint16_t>(rt, 3, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1) + 4)));/*~ move.w 4(a1),(a3)+ */
    QV_AT(0x00B01E) qv_move_postinc<uint16_t>(rt, 3, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1) + 6)));/*~ move.w 6(a1),(a3)+ */
    QV_AT(0x00B022) qv_move_postinc<uint16_t>(rt, 3, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1) + 8)));/*~ move.w 8(a1),(a3)+ */
    QV_AT(0x00B026) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1) + 10)));    /*~ move.w 10(a1),d0 */
    QV_AT(0x00B02A) QV_JSR(0x00B02A, 0x00B030, LOOKUP_LONG);                            /*~ jsr $02A220 */
    QV_AT(0x00B030) qv_move_postinc<uint32_t>(rt, 3, qv_move<uint32_t>(c, D(0)));       /*~ move.l d0,(a3)+ */
    QV_AT(0x00B032) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1) + 12)));    /*~ move.w 12(a1),d0 */
    QV_AT(0x00B036) QV_JSR(0x00B036, 0x00B03C, LOOKUP_LONG);                            /*~ jsr $02A220 */
    QV_AT(0x00B03C) qv_move_postinc<uint32_t>(rt, 3, qv_move<uint32_t>(c, D(0)));       /*~ move.l d0,(a3)+ */
    QV_AT(0x00B03E) SET_DW(0, qv_move<uint16_t>(c, 0));                                 /*~ move.w #0,d0 */
    QV_AT(0x00B042) QV_JSR(0x00B042, 0x00B048, LOOKUP_LONG);                            /*~ jsr $02A220 */
    QV_AT(0x00B048) qv_move_postinc<uint32_t>(rt, 3, qv_move<uint32_t>(c, D(0)));       /*~ move.l d0,(a3)+ */
    QV_AT(0x00B04A) qv_move_postinc<uint16_t>(rt, 3, qv_move<uint16_t>(c, 4));          /*~ move.w #4,(a3)+ */
    QV_AT(0x00B04E) SET_A(1, A(1) + 14);                                                /*~ adda.l #14,a1 */
    QV_AT(0x00B054) QV_GOTO(0x00B054, 0x00AFF6);                                        /*~ bra.s 0x00AFF6 */
    // step: the end word, the pointer
    QV_AT(0x00B056) qv_wr<uint16_t>(rt, A(3), qv_move<uint16_t>(c, 0xFFFF));            /*~ move.w #$FFFF,(a3) */
    QV_AT(0x00B05A) qv_wr<uint32_t>(rt, LIST_PTR, qv_move<uint32_t>(c, A(3)));          /*~ move.l a3,$100824 */
    QV_AT(0x00B060) QV_RTS(0x00B060);                                                   // rts
    QV_END(master_demo_d_list_a)
}
const uint32_t master_demo_d_list_a_cases[] = {
    0x00AFE0, 0x00AFE6, 0x00AFEA, 0x00AFEC, 0x00AFF2, 0x00AFF6, 0x00AFF8, 0x00AFFA, 0x00B000, 0x00B002,
    0x00B006, 0x00B00C, 0x00B00E, 0x00B012, 0x00B016, 0x00B01A, 0x00B01E, 0x00B022, 0x00B026, 0x00B02A,
    0x00B030, 0x00B032, 0x00B036, 0x00B03C, 0x00B03E, 0x00B042, 0x00B048, 0x00B04A, 0x00B04E, 0x00B054,
    0x00B056, 0x00B05A, 0x00B060,
};

uint32_t master_demo_d_list_b(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x00B0AC)
    QV_AT(0x00B0AC) SET_A(3, qv_rd<uint32_t>(rt, LIST_PTR));                            /*~ movea.l $100824,a3 */
    QV_AT(0x00B0B2) SET_A(1, 0x00B1FE);                                                 /*~ lea $00B1FE(pc),a1 */
    QV_AT(0x00B0B6)                                                                     /*~ nop */
    QV_AT(0x00B0B8) SET_DW(0, qv_load_at<uint16_t>(rt, VARIANT));                       /*~ move.w $101006,d0 */
    QV_AT(0x00B0BE) SET_A(1, qv_table_long(rt, A(1), D(0)));                            /*~ movea.l 0(a1,d0.w),a1 */
    // step: each entry drawn while start < frame count <= end
    QV_AT(0x00B0C2) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1))));         /*~ move.w (a1),d0 */
    QV_AT(0x00B0C4) QV_BCC(qv_cond(c, QV_CC_MI), 0x00B0C4, 0x00B1F2);                   /*~ bmi.w 0x00B1F2 */
    QV_AT(0x00B0C8) qv_cmp<uint16_t>(c, qv_rd<uint16_t>(rt, FRAME_COUNT), DW(0));       /*~ cmp.w $10C404,d0 */
    QV_AT(0x00B0CE) QV_BCC(qv_cond(c, QV_CC_CC), 0x00B0CE, 0x00B1E8);                   /*~ bcc.w 0x00B1E8 */
    QV_AT(0x00B0D2) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1) + 2)));     /*~ move.w 2(a1),d0 */
    QV_AT(0x00B0D6) qv_cmp<uint16_t>(c, qv_rd<uint16_t>(rt, FRAME_COUNT), DW(0));       /*~ cmp.w $10C404,d0 */
    QV_AT(0x00B0DC) QV_BCC(qv_cond(c, QV_CC_CS), 0x00B0DC, 0x00B1E8);                   /*~ bcs.w 0x00B1E8 */
    // step: a type-2 record of model 126, first and third angles turning
    QV_AT(0x00B0E0) QV_LIST_ROOM(3, master_list_room::ENTRY_13, 0x00B164)
                    qv_move_postinc<uint16_t>(rt, 3, qv_move<uint16_t>(c, 2));          /*~ move.w #2,(a3)+ */
    QV_AT(0x00B0E4) qv_move_postinc<uint16_t>(rt, 3, qv_move<uint16_t>(c, 0x007E));     /*~ move.w #$007E,(a3)+ */
    QV_AT(0x00B0E8) qv_move_postinc<uint16_t>(rt, 3, qv_move<uint16_t>(c, 0));          /*~ move.w #0,(a3)+ */
    QV_AT(0x00B0EC) qv_move_postinc<uint16_t>(rt, 3, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1) + 4)));/*~ move.w 4(a1),(a3)+ */
    QV_AT(0x00B0F0) qv_move_postinc<uint16_t>(rt, 3, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1) + 6)));/*~ move.w 6(a1),(a3)+ */
    QV_AT(0x00B0F4) qv_move_postinc<uint16_t>(rt, 3, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1) + 8)));/*~ move.w 8(a1),(a3)+ */
    QV_AT(0x00B0F8) SET_DW(1, qv_load_at<uint16_t>(rt, FRAME_COUNT));                   /*~ move.w $10C404,d1 */
    QV_AT(0x00B0FE) SET_DW(1, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, A(1)), DW(1)));   /*~ sub.w (a1),d1 */
    QV_AT(0x00B100) SET_DW(1, qv_sub<uint16_t>(c, 32, DW(1)));                          /*~ subi.w #32,d1 */
    QV_AT(0x00B104) QV_BCC(qv_cond(c, QV_CC_PL), 0x00B104, 0x00B10E);                   /*~ bpl.s 0x00B10E */
    QV_AT(0x00B106) SET_DW(0, qv_move<uint16_t>(c, 0));                                 /*~ move.w #0,d0 */
    QV_AT(0x00B10A) QV_GOTO(0x00B10A, 0x00B11E);                                        /*~ bra.w 0x00B11E */
    QV_AT(0x00B10E) qv_cmp<uint16_t>(c, 32, DW(1));                                     /*~ cmpi.w #32,d1 */
    QV_AT(0x00B112) QV_BCC(qv_cond(c, QV_CC_CS), 0x00B112, 0x00B118);                   /*~ bcs.s 0x00B118 */
    QV_AT(0x00B114) SET_DW(1, qv_move<uint16_t>(c, 32));                                /*~ move.w #32,d1 */
    QV_AT(0x00B118) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1) + 10)));    /*~ move.w 10(a1),d0 */
    QV_AT(0x00B11C) SET_D(0, qv_muls(c, DW(1), DW(0)));                                 /*~ muls.w d1,d0 */
    QV_AT(0x00B11E) QV_JSR(0x00B11E, 0x00B124, LOOKUP_LONG);                            /*~ jsr $02A220 */
    QV_AT(0x00B124) qv_move_postinc<uint32_t>(rt, 3, qv_move<uint32_t>(c, D(0)));       /*~ move.l d0,(a3)+ */
    QV_AT(0x00B126) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1) + 12)));    /*~ move.w 12(a1),d0 */
    QV_AT(0x00B12A) QV_JSR(0x00B12A, 0x00B130, LOOKUP_LONG);                            /*~ jsr $02A220 */
    QV_AT(0x00B130) qv_move_postinc<uint32_t>(rt, 3, qv_move<uint32_t>(c, D(0)));       /*~ move.l d0,(a3)+ */
    QV_AT(0x00B132) SET_DW(1, qv_load_at<uint16_t>(rt, FRAME_COUNT));                   /*~ move.w $10C404,d1 */
    QV_AT(0x00B138) SET_DW(1, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, A(1)), DW(1)));   /*~ sub.w (a1),d1 */
    QV_AT(0x00B13A) SET_DW(1, qv_sub<uint16_t>(c, 32, DW(1)));                          /*~ subi.w #32,d1 */
    QV_AT(0x00B13E) QV_BCC(qv_cond(c, QV_CC_PL), 0x00B13E, 0x00B148);                   /*~ bpl.s 0x00B148 */
    QV_AT(0x00B140) SET_DW(0, qv_move<uint16_t>(c, 0));                                 /*~ move.w #0,d0 */
    QV_AT(0x00B144) QV_GOTO(0x00B144, 0x00B158);                                        /*~ bra.w 0x00B158 */
    QV_AT(0x00B148) qv_cmp<uint16_t>(c, 32, DW(1));                                     /*~ cmpi.w #32,d1 */
    QV_AT(0x00B14C) QV_BCC(qv_cond(c, QV_CC_CS), 0x00B14C, 0x00B152);                   /*~ bcs.s 0x00B152 */
    QV_AT(0x00B14E) SET_DW(1, qv_move<uint16_t>(c, 32));                                /*~ move.w #32,d1 */
    QV_AT(0x00B152) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1) + 14)));    /*~ move.w 14(a1),d0 */
    QV_AT(0x00B156) SET_D(0, qv_muls(c, DW(1), DW(0)));                                 /*~ muls.w d1,d0 */
    QV_AT(0x00B158) QV_JSR(0x00B158, 0x00B15E, LOOKUP_LONG);                            /*~ jsr $02A220 */
    QV_AT(0x00B15E) qv_move_postinc<uint32_t>(rt, 3, qv_move<uint32_t>(c, D(0)));       /*~ move.l d0,(a3)+ */
    QV_AT(0x00B160) qv_move_postinc<uint16_t>(rt, 3, qv_move<uint16_t>(c, 4));          /*~ move.w #4,(a3)+ */
    // step: a type-2 record of model 126, first and third angles turning
    QV_AT(0x00B164) QV_LIST_ROOM(3, master_list_room::ENTRY_13, 0x00B1E8)
                    qv_move_postinc<uint16_t>(rt, 3, qv_move<uint16_t>(c, 2));          /*~ move.w #2,(a3)+ */
    QV_AT(0x00B168) qv_move_postinc<uint16_t>(rt, 3, qv_move<uint16_t>(c, 0x007E));     /*~ move.w #$007E,(a3)+ */
    QV_AT(0x00B16C) qv_move_postinc<uint16_t>(rt, 3, qv_move<uint16_t>(c, 0));          /*~ move.w #0,(a3)+ */
    QV_AT(0x00B170) qv_move_postinc<uint16_t>(rt, 3, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1) + 16)));/*~ move.w 16(a1),(a3)+ */
    QV_AT(0x00B174) qv_move_postinc<uint16_t>(rt, 3, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1) + 18)));/*~ move.w 18(a1),(a3)+ */
    QV_AT(0x00B178) qv_move_postinc<uint16_t>(rt, 3, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1) + 20)));/*~ move.w 20(a1),(a3)+ */
    QV_AT(0x00B17C) SET_DW(1, qv_load_at<uint16_t>(rt, FRAME_COUNT));                   /*~ move.w $10C404,d1 */
    QV_AT(0x00B182) SET_DW(1, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, A(1)), DW(1)));   /*~ sub.w (a1),d1 */
    QV_AT(0x00B184) SET_DW(1, qv_sub<uint16_t>(c, 32, DW(1)));                          /*~ subi.w #32,d1 */
    QV_AT(0x00B188) QV_BCC(qv_cond(c, QV_CC_PL), 0x00B188, 0x00B192);                   /*~ bpl.s 0x00B192 */
    QV_AT(0x00B18A) SET_DW(0, qv_move<uint16_t>(c, 0));                                 /*~ move.w #0,d0 */
    QV_AT(0x00B18E) QV_GOTO(0x00B18E, 0x00B1A2);                                        /*~ bra.w 0x00B1A2 */
    QV_AT(0x00B192) qv_cmp<uint16_t>(c, 32, DW(1));                                     /*~ cmpi.w #32,d1 */
    QV_AT(0x00B196) QV_BCC(qv_cond(c, QV_CC_CS), 0x00B196, 0x00B19C);                   /*~ bcs.s 0x00B19C */
    QV_AT(0x00B198) SET_DW(1, qv_move<uint16_t>(c, 32));                                /*~ move.w #32,d1 */
    QV_AT(0x00B19C) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1) + 22)));    /*~ move.w 22(a1),d0 */
    QV_AT(0x00B1A0) SET_D(0, qv_muls(c, DW(1), DW(0)));                                 /*~ muls.w d1,d0 */
    QV_AT(0x00B1A2) QV_JSR(0x00B1A2, 0x00B1A8, LOOKUP_LONG);                            /*~ jsr $02A220 */
    QV_AT(0x00B1A8) qv_move_postinc<uint32_t>(rt, 3, qv_move<uint32_t>(c, D(0)));       /*~ move.l d0,(a3)+ */
    QV_AT(0x00B1AA) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1) + 24)));    /*~ move.w 24(a1),d0 */
    QV_AT(0x00B1AE) QV_JSR(0x00B1AE, 0x00B1B4, LOOKUP_LONG);                            /*~ jsr $02A220 */
    QV_AT(0x00B1B4) qv_move_postinc<uint32_t>(rt, 3, qv_move<uint32_t>(c, D(0)));       /*~ move.l d0,(a3)+ */
    QV_AT(0x00B1B6) SET_DW(1, qv_load_at<uint16_t>(rt, FRAME_COUNT));                   /*~ move.w $10C404,d1 */
    QV_AT(0x00B1BC) SET_DW(1, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, A(1)), DW(1)));   /*~ sub.w (a1),d1 */
    QV_AT(0x00B1BE) SET_DW(1, qv_sub<uint16_t>(c, 32, DW(1)));                          /*~ subi.w #32,d1 */
    QV_AT(0x00B1C2) QV_BCC(qv_cond(c, QV_CC_PL), 0x00B1C2, 0x00B1CC);                   /*~ bpl.s 0x00B1CC */
    QV_AT(0x00B1C4) SET_DW(0, qv_move<uint16_t>(c, 0));                                 /*~ move.w #0,d0 */
    QV_AT(0x00B1C8) QV_GOTO(0x00B1C8, 0x00B1DC);                                        /*~ bra.w 0x00B1DC */
    QV_AT(0x00B1CC) qv_cmp<uint16_t>(c, 32, DW(1));                                     /*~ cmpi.w #32,d1 */
    QV_AT(0x00B1D0) QV_BCC(qv_cond(c, QV_CC_CS), 0x00B1D0, 0x00B1D6);                   /*~ bcs.s 0x00B1D6 */
    QV_AT(0x00B1D2) SET_DW(1, qv_move<uint16_t>(c, 32));                                /*~ move.w #32,d1 */
    QV_AT(0x00B1D6) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1) + 26)));    /*~ move.w 26(a1),d0 */
    QV_AT(0x00B1DA) SET_D(0, qv_muls(c, DW(1), DW(0)));                                 /*~ muls.w d1,d0 */
    QV_AT(0x00B1DC) QV_JSR(0x00B1DC, 0x00B1E2, LOOKUP_LONG);                            /*~ jsr $02A220 */
    QV_AT(0x00B1E2) qv_move_postinc<uint32_t>(rt, 3, qv_move<uint32_t>(c, D(0)));       /*~ move.l d0,(a3)+ */
    QV_AT(0x00B1E4) qv_move_postinc<uint16_t>(rt, 3, qv_move<uint16_t>(c, 4));          /*~ move.w #4,(a3)+ */
    QV_AT(0x00B1E8) SET_A(1, A(1) + 28);                                                /*~ adda.l #28,a1 */
    QV_AT(0x00B1EE) QV_GOTO(0x00B1EE, 0x00B0C2);                                        /*~ bra.w 0x00B0C2 */
    // step: the end word, the pointer
    QV_AT(0x00B1F2) qv_wr<uint16_t>(rt, A(3), qv_move<uint16_t>(c, 0xFFFF));            /*~ move.w #$FFFF,(a3) */
    QV_AT(0x00B1F6) qv_wr<uint32_t>(rt, LIST_PTR, qv_move<uint32_t>(c, A(3)));          /*~ move.l a3,$100824 */
    QV_AT(0x00B1FC) QV_RTS(0x00B1FC);                                                   // rts
    QV_END(master_demo_d_list_b)
}
const uint32_t master_demo_d_list_b_cases[] = {
    0x00B0AC, 0x00B0B2, 0x00B0B6, 0x00B0B8, 0x00B0BE, 0x00B0C2, 0x00B0C4, 0x00B0C8, 0x00B0CE, 0x00B0D2,
    0x00B0D6, 0x00B0DC, 0x00B0E0, 0x00B0E4, 0x00B0E8, 0x00B0EC, 0x00B0F0, 0x00B0F4, 0x00B0F8, 0x00B0FE,
    0x00B100, 0x00B104, 0x00B106, 0x00B10A, 0x00B10E, 0x00B112, 0x00B114, 0x00B118, 0x00B11C, 0x00B11E,
    0x00B124, 0x00B126, 0x00B12A, 0x00B130, 0x00B132, 0x00B138, 0x00B13A, 0x00B13E, 0x00B140, 0x00B144,
    0x00B148, 0x00B14C, 0x00B14E, 0x00B152, 0x00B156, 0x00B158, 0x00B15E, 0x00B160, 0x00B164, 0x00B168,
    0x00B16C, 0x00B170, 0x00B174, 0x00B178, 0x00B17C, 0x00B182, 0x00B184, 0x00B188, 0x00B18A, 0x00B18E,
    0x00B192, 0x00B196, 0x00B198, 0x00B19C, 0x00B1A0, 0x00B1A2, 0x00B1A8, 0x00B1AA, 0x00B1AE, 0x00B1B4,
    0x00B1B6, 0x00B1BC, 0x00B1BE, 0x00B1C2, 0x00B1C4, 0x00B1C8, 0x00B1CC, 0x00B1D0, 0x00B1D2, 0x00B1D6,
    0x00B1DA, 0x00B1DC, 0x00B1E2, 0x00B1E4, 0x00B1E8, 0x00B1EE, 0x00B1F2, 0x00B1F6, 0x00B1FC,
};

uint32_t master_demo_d_objects_frame(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x00B320)
    QV_AT(0x00B320) qv_move_at<uint16_t>(rt, 0x900000, 1);                              /*~ move.w #1,$900000 */
    QV_AT(0x00B328) qv_move_at<uint16_t>(rt, 0x900002, 38);                             /*~ move.w #38,$900002 */
    QV_AT(0x00B330) QV_JSR(0x00B330, 0x00B334, 0x00B358);                               /*~ bsr.w $00B358 */
    QV_AT(0x00B334) QV_JSR(0x00B334, 0x00B338, 0x00B36C);                               /*~ bsr.w $00B36C */
    // step: the countdown; at 0 the next set-up and attract step
    QV_AT(0x00B338) qv_subi_at<uint16_t>(rt, 1, 0x101040);                              /*~ subq.w #1,$101040 */
    QV_AT(0x00B33E) QV_BCC(qv_cond(c, QV_CC_NE), 0x00B33E, 0x00B356);                   /*~ bne.s 0x00B356 */
    QV_AT(0x00B340) qv_move_at<uint16_t>(rt, 0x101010, 5);                              /*~ move.w #5,$101010 */
    QV_AT(0x00B348) qv_move_at<uint16_t>(rt, 0x101000, 5);                              /*~ move.w #5,$101000 */
    QV_AT(0x00B350) qv_addi_at<uint16_t>(rt, 1, 0x100E00);                              /*~ addq.w #1,$100E00 */
    QV_AT(0x00B356) QV_RTS(0x00B356);                                                   // rts
    QV_END(master_demo_d_objects_frame)
}
const uint32_t master_demo_d_objects_frame_cases[] = {
    0x00B320, 0x00B328, 0x00B330, 0x00B334, 0x00B338, 0x00B33E, 0x00B340, 0x00B348, 0x00B350, 0x00B356,
};

uint32_t master_demo_d_list_c(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x00B36C)
    QV_AT(0x00B36C) SET_A(3, qv_rd<uint32_t>(rt, LIST_PTR));                            /*~ movea.l $100824,a3 */
    QV_AT(0x00B372) SET_A(1, 0x00B3E0);                                                 /*~ lea $00B3E0(pc),a1 */
    QV_AT(0x00B376) SET_A(4, 0x901C50);                                                 /*~ lea $901C50,a4 */
    QV_AT(0x00B37C) SET_A(5, 0x00B3D4);                                                 /*~ lea $00B3D4(pc),a5 */
    QV_AT(0x00B380) SET_DW(0, qv_move<uint16_t>(c, 0));                                 /*~ move.w #0,d0 */
    QV_AT(0x00B384) SET_DW(7, qv_move<uint16_t>(c, 4));                                 /*~ move.w #4,d7 */
    // step: five type-1 records, the model by the slave's choice words
    QV_AT(0x00B388) QV_LIST_ROOM(3, master_list_room::ENTRY_13, 0x00B3C0)
                    qv_move_postinc<uint16_t>(rt, 3, qv_move<uint16_t>(c, 1));          /*~ move.w #1,(a3)+ */
    QV_AT(0x00B38C) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(4))));         /*~ move.w (a4),d0 */
    QV_AT(0x00B38E) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                       /*~ add.w d0,d0 */
    QV_AT(0x00B390) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(5), 0, D(0), true))));/*~ move.w 0(a5,d0.w),d0 */
    QV_AT(0x00B394) qv_move_postinc<uint16_t>(rt, 3, qv_move<uint16_t>(c, DW(0)));      /*~ move.w d0,(a3)+ */
    QV_AT(0x00B396) qv_move_postinc<uint16_t>(rt, 3, qv_move<uint16_t>(c, 0));          /*~ move.w #0,(a3)+ */
    QV_AT(0x00B39A) qv_move_postinc<uint16_t>(rt, 3, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1)))); SET_A(1, A(1) + 2);/*~ move.w (a1)+,(a3)+ */
    QV_AT(0x00B39C) qv_move_postinc<uint16_t>(rt, 3, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1)))); SET_A(1, A(1) + 2);/*~ move.w (a1)+,(a3)+ */
    QV_AT(0x00B39E) qv_move_postinc<uint16_t>(rt, 3, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1)))); SET_A(1, A(1) + 2);/*~ move.w (a1)+,(a3)+ */
    QV_AT(0x00B3A0) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1)))); SET_A(1, A(1) + 2);/*~ move.w (a1)+,d0 */
    QV_AT(0x00B3A2) QV_JSR(0x00B3A2, 0x00B3A8, LOOKUP_LONG);                            /*~ jsr $02A220 */
    QV_AT(0x00B3A8) qv_move_postinc<uint32_t>(rt, 3, qv_move<uint32_t>(c, D(0)));       /*~ move.l d0,(a3)+ */
    QV_AT(0x00B3AA) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1)))); SET_A(1, A(1) + 2);/*~ move.w (a1)+,d0 */
    QV_AT(0x00B3AC) QV_JSR(0x00B3AC, 0x00B3B2, LOOKUP_LONG);                            /*~ jsr $02A220 */
    QV_AT(0x00B3B2) qv_move_postinc<uint32_t>(rt, 3, qv_move<uint32_t>(c, D(0)));       /*~ move.l d0,(a3)+ */
    QV_AT(0x00B3B4) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1)))); SET_A(1, A(1) + 2);/*~ move.w (a1)+,d0 */
    QV_AT(0x00B3B6) QV_JSR(0x00B3B6, 0x00B3BC, LOOKUP_LONG);                            /*~ jsr $02A220 */
    QV_AT(0x00B3BC) qv_move_postinc<uint32_t>(rt, 3, qv_move<uint32_t>(c, D(0)));       /*~ move.l d0,(a3)+ */
    QV_AT(0x00B3BE) qv_move_postinc<uint16_t>(rt, 3, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1)))); SET_A(1, A(1) + 2);/*~ move.w (a1)+,(a3)+ */
    QV_AT(0x00B3C0) SET_A(4, A(4) + 8);                                                 /*~ lea 8(a4),a4 */
    QV_AT(0x00B3C4) QV_DBCC(QV_CC_F, 7, 0x00B3C4, 0x00B388);                            /*~ dbf d7,0x00B388 */
    QV_AT(0x00B3C8) qv_wr<uint16_t>(rt, A(3), qv_move<uint16_t>(c, 0xFFFF));            /*~ move.w #$FFFF,(a3) */
    QV_AT(0x00B3CC) qv_wr<uint32_t>(rt, LIST_PTR, qv_move<uint32_t>(c, A(3)));          /*~ move.l a3,$100824 */
    QV_AT(0x00B3D2) QV_RTS(0x00B3D2);                                                   // rts
    QV_END(master_demo_d_list_c)
}
const uint32_t master_demo_d_list_c_cases[] = {
    0x00B36C, 0x00B372, 0x00B376, 0x00B37C, 0x00B380, 0x00B384, 0x00B388, 0x00B38C, 0x00B38E, 0x00B390,
    0x00B394, 0x00B396, 0x00B39A, 0x00B39C, 0x00B39E, 0x00B3A0, 0x00B3A2, 0x00B3A8, 0x00B3AA, 0x00B3AC,
    0x00B3B2, 0x00B3B4, 0x00B3B6, 0x00B3BC, 0x00B3BE, 0x00B3C0, 0x00B3C4, 0x00B3C8, 0x00B3CC, 0x00B3D2,
};


#define LISTS_FN(fn, entry, last, n) {#fn, entry, last, n, fn, fn##_cases, std::size(fn##_cases)}

// ROM tables among these routines, held as instructions: the two list
// tables with their lists and the model table. Nothing enters them; their
// last instruction is known but not its length, so each row ends where its
// decoding does.
constexpr x68_stretch data_rows[] = {
    x68_row_until(0x00B062, 0x00B062, 0x00B08E, X68_FALLS_OFF),   // the last at 0x00B08C
    x68_row_until(0x00B1FE, 0x00B1FE, 0x00B21C, X68_FALLS_OFF),   // the last at 0x00B21A
    x68_row_until(0x00B3D4, 0x00B3D4, 0x00B3DE, X68_FALLS_OFF),   // the last at 0x00B3DC
};

}  // namespace

extern const qv_fn_desc master_demo_d_lists_fns[] = {
    LISTS_FN(master_demo_d_list_a, 0x00AFE0, 0x00B060, 33),
    LISTS_FN(master_demo_d_list_b, 0x00B0AC, 0x00B1FC, 89),
    LISTS_FN(master_demo_d_objects_frame, 0x00B320, 0x00B356, 10),
    LISTS_FN(master_demo_d_list_c, 0x00B36C, 0x00B3D2, 30),
    fixed_entry::blank_fn<0x00B358>("master_dsp_view_blank_c"),
    x68_stretch_desc<&qvm_rt, data_rows, 0>("master_demo_d_list_a_table"),
    x68_stretch_desc<&qvm_rt, data_rows, 1>("master_demo_d_list_b_table"),
    x68_stretch_desc<&qvm_rt, data_rows, 2>("master_demo_d_model_table"),
};
extern const uint32_t master_demo_d_lists_fns_n = std::size(master_demo_d_lists_fns);
