// The scene records and the fixed object records of the attract and
// front-end screens, all appended to the DSP object list through the list
// pointer 0x100824 (each entry ends with the end word 0xFFFF at the new
// position, which the next writer overwrites).
//
// - master_scene_records_run: sets the nine scene records up (0x008FE6) or
//   steps them, by the mode word 0x1016A0.
// - master_scene_records_step: moves each record whose start delay has run
//   out by its x and z steps and a fixed y step, puts it back at
//   (0, 38, 432) when z reaches 432, and writes it as a type-2 entry;
//   counts the other records' delays down.
// - master_scene_record_out: one scene record (A6) as a type-2 entry.
// - master_list_fixed_set: the four frame rectangles (0x0094C0) and one
//   type-2 object with the first model word of the table 0x009296.
// - master_list_fixed_objects: two type-1 objects of model 126 from the
//   table 0x0079FA (x, y, z and three angles each).
// - The two gates: the fixed objects only when bit 0 of 0x900221 is set.
#include <iterator>

#include "cpu68k/qv_kit.h"
#include "translated/master/display/list_room.h"

namespace {

constexpr uint32_t list_ptr = 0x100824;           // master_dsp_list_ptr
constexpr uint32_t lookup_long = 0x02A220;        // master_lookup_long: d0.w angle -> d0 long
constexpr uint32_t scene_records = 0x10C214;      // master_scene_records, nine of 32 bytes
constexpr uint32_t scene_mode = 0x1016A0;         // master_scene_mode
constexpr uint32_t scene_records_init = 0x008FE6;
constexpr uint32_t scene_records_step = 0x008F14;
constexpr uint32_t scene_record_out = 0x008F96;
constexpr uint32_t list_fixed_frames = 0x0094C0;
constexpr uint32_t list_fixed_objects = 0x0079A6;
constexpr uint32_t z_limit = 0x01B00000;          // 432.0
constexpr uint32_t y_reset = 0x00260000;          // 38.0
constexpr uint32_t y_step = 0x0003CCCC;

}  // namespace

uint32_t master_scene_records_run(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x009432)
    QV_AT(0x009432) qv_tst_at<uint16_t>(rt, scene_mode);                                     /*~ tst.w $1016A0.l */
    QV_AT(0x009438) QV_BCC(qv_cond(c, QV_CC_NE), 0x009438, 0x009442);                        /*~ bne.s $009442 */
    QV_AT(0x00943A) QV_JSR(0x00943A, 0x009440, scene_records_init);                          /*~ jsr $008FE6.l */
    QV_AT(0x009440) QV_RTS(0x009440);                                                        // rts (after the set-up)
    QV_AT(0x009442) QV_JSR(0x009442, 0x009446, scene_records_step);                          /*~ bsr.w $008F14 */
    QV_AT(0x009446) QV_RTS(0x009446);                                                        // rts (after a run)
    QV_END(master_scene_records_run)
}

uint32_t master_scene_records_step(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x008F14)
    QV_AT(0x008F14) SET_A(6, scene_records);                                                 /*~ lea $10C214.l,a6 */
    QV_AT(0x008F1A) SET_DW(7, qv_move<uint16_t>(c, 8));                                      /*~ move.w #8,d7 */
    // step: a record still waiting counts its delay down
    QV_AT(0x008F1E) qv_tst<uint16_t>(c, qv_rd<uint16_t>(rt, A(6) + 20));                     /*~ tst.w 20(a6) */
    QV_AT(0x008F22) QV_BCC(qv_cond(c, QV_CC_NE), 0x008F22, 0x008F88);                        /*~ bne.w $008F88 */
    // step: z plus its step; at the limit back to the start position
    QV_AT(0x008F26) SET_D(0, qv_move<uint32_t>(c, qv_rd<uint32_t>(rt, A(6) + 10)));          /*~ move.l 10(a6),d0 */
    QV_AT(0x008F2A) SET_D(0, qv_add<uint32_t>(c, qv_rd<uint32_t>(rt, A(6) + 26), D(0)));     /*~ add.l 26(a6),d0 */
    QV_AT(0x008F2E) SET_D(1, qv_move<uint32_t>(c, D(0)));                                    /*~ move.l d0,d1 */
    QV_AT(0x008F30) SET_D(1, qv_sub<uint32_t>(c, z_limit, D(1)));                            /*~ subi.l #$01B00000,d1 */
    QV_AT(0x008F36) QV_BCC(qv_cond(c, QV_CC_MI), 0x008F36, 0x008F56);                        /*~ bmi.w $008F56 */
    QV_AT(0x008F3A) qv_wr<uint32_t>(rt, A(6) + 2, qv_move<uint32_t>(c, 0));                  /*~ move.l #0,2(a6) */
    QV_AT(0x008F42) qv_wr<uint32_t>(rt, A(6) + 6, qv_move<uint32_t>(c, y_reset));            /*~ move.l #$00260000,6(a6) */
    QV_AT(0x008F4A) qv_wr<uint32_t>(rt, A(6) + 10, qv_move<uint32_t>(c, z_limit));           /*~ move.l #$01B00000,10(a6) */
    QV_AT(0x008F52) QV_GOTO(0x008F52, 0x008F7E);                                             /*~ bra.w $008F7E */
    // step: the new z, x plus or minus its step by the direction word, y step
    QV_AT(0x008F56) qv_wr<uint32_t>(rt, A(6) + 10, qv_move<uint32_t>(c, D(0)));              /*~ move.l d0,10(a6) */
    QV_AT(0x008F5A) SET_D(1, qv_move<uint32_t>(c, qv_rd<uint32_t>(rt, A(6) + 2)));           /*~ move.l 2(a6),d1 */
    QV_AT(0x008F5E) qv_tst<uint16_t>(c, qv_rd<uint16_t>(rt, A(6) + 30));                     /*~ tst.w 30(a6) */
    QV_AT(0x008F62) QV_BCC(qv_cond(c, QV_CC_NE), 0x008F62, 0x008F6E);                        /*~ bne.w $008F6E */
    QV_AT(0x008F66) SET_D(1, qv_add<uint32_t>(c, qv_rd<uint32_t>(rt, A(6) + 22), D(1)));     /*~ add.l 22(a6),d1 */
    QV_AT(0x008F6A) QV_GOTO(0x008F6A, 0x008F72);                                             /*~ bra.w $008F72 */
    QV_AT(0x008F6E) SET_D(1, qv_sub<uint32_t>(c, qv_rd<uint32_t>(rt, A(6) + 22), D(1)));     /*~ sub.l 22(a6),d1 */
    QV_AT(0x008F72) qv_wr<uint32_t>(rt, A(6) + 2, qv_move<uint32_t>(c, D(1)));               /*~ move.l d1,2(a6) */
    QV_AT(0x008F76) qv_wr<uint32_t>(rt, A(6) + 6, qv_add<uint32_t>(c, y_step, qv_rd<uint32_t>(rt, A(6) + 6)));  /*~ addi.l #$0003CCCC,6(a6) */
    // step: the record into the list
    QV_AT(0x008F7E) QV_JSR(0x008F7E, 0x008F84, scene_record_out);                            /*~ jsr $008F96.l */
    QV_AT(0x008F84) QV_GOTO(0x008F84, 0x008F8C);                                             /*~ bra.w $008F8C */
    QV_AT(0x008F88) qv_wr<uint16_t>(rt, A(6) + 20, qv_sub<uint16_t>(c, 1, qv_rd<uint16_t>(rt, A(6) + 20)));  /*~ subq.w #1,20(a6) */
    QV_AT(0x008F8C) SET_A(6, A(6) + 32);                                                     /*~ lea 32(a6),a6 */
    QV_AT(0x008F90) QV_DBCC(QV_CC_F, 7, 0x008F90, 0x008F1E);                                 /*~ dbf d7,$008F1E */
    QV_AT(0x008F94) QV_RTS(0x008F94);                                                        // rts
    QV_END(master_scene_records_step)
}

uint32_t master_scene_record_out(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x008F96)
    QV_AT(0x008F96) SET_A(2, qv_rd<uint32_t>(rt, list_ptr));                                 /*~ movea.l $100824.l,a2 */
    QV_AT(0x008F9C) QV_LIST_ROOM(2, master_list_room::ENTRY_13, 0x008FDA)
                    qv_move_postinc<uint16_t>(rt, 2, 2);                                     /*~ move.w #2,(a2)+ */
    QV_AT(0x008FA0) qv_move_postinc<uint16_t>(rt, 2, qv_rd<uint16_t>(rt, A(6)));             /*~ move.w (a6),(a2)+ */
    QV_AT(0x008FA2) qv_move_postinc<uint16_t>(rt, 2, 0);                                     /*~ move.w #0,(a2)+ */
    QV_AT(0x008FA6) qv_move_postinc<uint16_t>(rt, 2, qv_rd<uint16_t>(rt, A(6) + 2));         /*~ move.w 2(a6),(a2)+ */
    QV_AT(0x008FAA) qv_move_postinc<uint16_t>(rt, 2, qv_rd<uint16_t>(rt, A(6) + 6));         /*~ move.w 6(a6),(a2)+ */
    QV_AT(0x008FAE) qv_move_postinc<uint16_t>(rt, 2, qv_rd<uint16_t>(rt, A(6) + 10));        /*~ move.w 10(a6),(a2)+ */
    QV_AT(0x008FB2) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(6) + 14)));         /*~ move.w 14(a6),d0 */
    QV_AT(0x008FB6) QV_JSR(0x008FB6, 0x008FBC, lookup_long);                                 /*~ jsr $02A220.l */
    QV_AT(0x008FBC) qv_move_postinc<uint32_t>(rt, 2, D(0));                                  /*~ move.l d0,(a2)+ */
    QV_AT(0x008FBE) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(6) + 16)));         /*~ move.w 16(a6),d0 */
    QV_AT(0x008FC2) QV_JSR(0x008FC2, 0x008FC8, lookup_long);                                 /*~ jsr $02A220.l */
    QV_AT(0x008FC8) qv_move_postinc<uint32_t>(rt, 2, D(0));                                  /*~ move.l d0,(a2)+ */
    QV_AT(0x008FCA) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(6) + 18)));         /*~ move.w 18(a6),d0 */
    QV_AT(0x008FCE) QV_JSR(0x008FCE, 0x008FD4, lookup_long);                                 /*~ jsr $02A220.l */
    QV_AT(0x008FD4) qv_move_postinc<uint32_t>(rt, 2, D(0));                                  /*~ move.l d0,(a2)+ */
    QV_AT(0x008FD6) qv_move_postinc<uint16_t>(rt, 2, 2);                                     /*~ move.w #2,(a2)+ */
    QV_AT(0x008FDA) qv_wr<uint16_t>(rt, A(2), qv_move<uint16_t>(c, 0xFFFF));                 /*~ move.w #$FFFF,(a2) */
    QV_AT(0x008FDE) qv_wr<uint32_t>(rt, list_ptr, qv_move<uint32_t>(c, A(2)));               /*~ move.l a2,$100824.l */
    QV_AT(0x008FE4) QV_RTS(0x008FE4);                                                        // rts
    QV_END(master_scene_record_out)
}

// One pass of a dbf loop from d7 = 0: exactly one entry, with the first
// model word of the table.
uint32_t master_list_fixed_set(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x009234)
    QV_AT(0x009234) QV_JSR(0x009234, 0x00923A, list_fixed_frames);                           /*~ jsr $0094C0.l */
    QV_AT(0x00923A) SET_A(1, 0x009296);                                                      /*~ lea $009296.l,a1 */
    QV_AT(0x009240) SET_D(7, qv_moveq(c, 0));                                                /*~ moveq #0,d7 */
    QV_AT(0x009242) SET_A(2, qv_rd<uint32_t>(rt, list_ptr));                                 /*~ movea.l $100824.l,a2 */
    QV_AT(0x009248) QV_LIST_ROOM(2, master_list_room::ENTRY_13, 0x009286)
                    qv_move_postinc<uint16_t>(rt, 2, 2);                                     /*~ move.w #2,(a2)+ */
    QV_AT(0x00924C) qv_move_postinc<uint16_t>(rt, 2, qv_rd<uint16_t>(rt, A(1)));             /*~ move.w (a1)+,(a2)+ */
                    SET_A(1, A(1) + 2);
    QV_AT(0x00924E) qv_move_postinc<uint16_t>(rt, 2, 0);                                     /*~ move.w #0,(a2)+ */
    QV_AT(0x009252) qv_move_postinc<uint16_t>(rt, 2, 0);                                     /*~ move.w #0,(a2)+ */
    QV_AT(0x009256) qv_move_postinc<uint16_t>(rt, 2, 38);                                    /*~ move.w #38,(a2)+ */
    QV_AT(0x00925A) qv_move_postinc<uint16_t>(rt, 2, 432);                                   /*~ move.w #432,(a2)+ */
    QV_AT(0x00925E) SET_DW(0, qv_move<uint16_t>(c, 0));                                      /*~ move.w #0,d0 */
    QV_AT(0x009262) QV_JSR(0x009262, 0x009268, lookup_long);                                 /*~ jsr $02A220.l */
    QV_AT(0x009268) qv_move_postinc<uint32_t>(rt, 2, D(0));                                  /*~ move.l d0,(a2)+ */
    QV_AT(0x00926A) SET_DW(0, qv_move<uint16_t>(c, 0x8000));                                 /*~ move.w #$8000,d0 */
    QV_AT(0x00926E) QV_JSR(0x00926E, 0x009274, lookup_long);                                 /*~ jsr $02A220.l */
    QV_AT(0x009274) qv_move_postinc<uint32_t>(rt, 2, D(0));                                  /*~ move.l d0,(a2)+ */
    QV_AT(0x009276) SET_DW(0, qv_move<uint16_t>(c, 0));                                      /*~ move.w #0,d0 */
    QV_AT(0x00927A) QV_JSR(0x00927A, 0x009280, lookup_long);                                 /*~ jsr $02A220.l */
    QV_AT(0x009280) qv_move_postinc<uint32_t>(rt, 2, D(0));                                  /*~ move.l d0,(a2)+ */
    QV_AT(0x009282) qv_move_postinc<uint16_t>(rt, 2, 0);                                     /*~ move.w #0,(a2)+ */
    QV_AT(0x009286) SET_D(0, qv_moveq(c, -1));                                               /*~ moveq #-1,d0 */
    QV_AT(0x009288) qv_wr<uint16_t>(rt, A(2), qv_move<uint16_t>(c, DW(0)));                  /*~ move.w d0,(a2) */
    QV_AT(0x00928A) qv_wr<uint32_t>(rt, list_ptr, qv_move<uint32_t>(c, A(2)));               /*~ move.l a2,$100824.l */
    QV_AT(0x009290) QV_DBCC(QV_CC_F, 7, 0x009290, 0x009242);                                 /*~ dbf d7,$009242 */
    QV_AT(0x009294) QV_RTS(0x009294);                                                        // rts
    QV_END(master_list_fixed_set)
}

uint32_t master_list_fixed_objects(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x0079A6)
    QV_AT(0x0079A6) SET_A(1, 0x0079FA);                                                      /*~ lea $0079FA.l,a1 */
    QV_AT(0x0079AC) SET_DW(7, qv_move<uint16_t>(c, 1));                                      /*~ move.w #1,d7 */
    // step: one object: 1, 126, 0, x, y, z, three rotation longs, 0
    QV_AT(0x0079B0) SET_A(2, qv_rd<uint32_t>(rt, list_ptr));                                 /*~ movea.l $100824.l,a2 */
    QV_AT(0x0079B6) QV_LIST_ROOM(2, master_list_room::ENTRY_13, 0x0079EA)
                    qv_move_postinc<uint16_t>(rt, 2, 1);                                     /*~ move.w #1,(a2)+ */
    QV_AT(0x0079BA) qv_move_postinc<uint16_t>(rt, 2, 126);                                   /*~ move.w #126,(a2)+ */
    QV_AT(0x0079BE) qv_move_postinc<uint16_t>(rt, 2, 0);                                     /*~ move.w #0,(a2)+ */
    QV_AT(0x0079C2) qv_move_postinc<uint16_t>(rt, 2, qv_rd<uint16_t>(rt, A(1)));             /*~ move.w (a1)+,(a2)+ */
                    SET_A(1, A(1) + 2);
    QV_AT(0x0079C4) qv_move_postinc<uint16_t>(rt, 2, qv_rd<uint16_t>(rt, A(1)));             /*~ move.w (a1)+,(a2)+ */
                    SET_A(1, A(1) + 2);
    QV_AT(0x0079C6) qv_move_postinc<uint16_t>(rt, 2, qv_rd<uint16_t>(rt, A(1)));             /*~ move.w (a1)+,(a2)+ */
                    SET_A(1, A(1) + 2);
    QV_AT(0x0079C8) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1))));              /*~ move.w (a1)+,d0 */
                    SET_A(1, A(1) + 2);
    QV_AT(0x0079CA) QV_JSR(0x0079CA, 0x0079D0, lookup_long);                                 /*~ jsr $02A220.l */
    QV_AT(0x0079D0) qv_move_postinc<uint32_t>(rt, 2, D(0));                                  /*~ move.l d0,(a2)+ */
    QV_AT(0x0079D2) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1))));              /*~ move.w (a1)+,d0 */
                    SET_A(1, A(1) + 2);
    QV_AT(0x0079D4) QV_JSR(0x0079D4, 0x0079DA, lookup_long);                                 /*~ jsr $02A220.l */
    QV_AT(0x0079DA) qv_move_postinc<uint32_t>(rt, 2, D(0));                                  /*~ move.l d0,(a2)+ */
    QV_AT(0x0079DC) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1))));              /*~ move.w (a1)+,d0 */
                    SET_A(1, A(1) + 2);
    QV_AT(0x0079DE) QV_JSR(0x0079DE, 0x0079E4, lookup_long);                                 /*~ jsr $02A220.l */
    QV_AT(0x0079E4) qv_move_postinc<uint32_t>(rt, 2, D(0));                                  /*~ move.l d0,(a2)+ */
    QV_AT(0x0079E6) qv_move_postinc<uint16_t>(rt, 2, 0);                                     /*~ move.w #0,(a2)+ */
    QV_AT(0x0079EA) SET_D(0, qv_moveq(c, -1));                                               /*~ moveq #-1,d0 */
    QV_AT(0x0079EC) qv_wr<uint16_t>(rt, A(2), qv_move<uint16_t>(c, DW(0)));                  /*~ move.w d0,(a2) */
    QV_AT(0x0079EE) qv_wr<uint32_t>(rt, list_ptr, qv_move<uint32_t>(c, A(2)));               /*~ move.l a2,$100824.l */
    QV_AT(0x0079F4) QV_DBCC(QV_CC_F, 7, 0x0079F4, 0x0079B0);                                 /*~ dbf d7,$0079B0 */
    QV_AT(0x0079F8) QV_RTS(0x0079F8);                                                        // rts
    QV_END(master_list_fixed_objects)
}

// ---- the two gates of the fixed objects ---------------------------------------------

//   +0   btst    #0,$900221.l
//   +8   beq.w   +18
//   +12  jsr     $0079A6.l
//   +18  rts
template <uint32_t E>
uint32_t master_fixed_objects_gate(uint32_t pc) {
    QV_BEGIN(qvm_rt, E)
    QV_ATL(E, l0) qv_btst_at(rt, 0, 0x900221);                                  /*~ btst #0,$900221.l */
    QV_ATL(E + 8, l8) QV_BCCL(qv_cond(c, QV_CC_EQ), E + 8, E + 18, l18);        /*~ beq.w +18 */
    QV_ATL(E + 12, l12) QV_JSR(E + 12, E + 18, list_fixed_objects);             /*~ jsr $0079A6.l */
    QV_ATL(E + 18, l18) QV_RTS(E + 18);                                         // rts
    QV_END((master_fixed_objects_gate<E>))
}
template <uint32_t E>
constexpr uint32_t gate_cases[] = {E, E + 8, E + 12, E + 18};

namespace {

const uint32_t master_scene_records_run_cases[] = {
    0x009432, 0x009438, 0x00943A, 0x009440, 0x009442, 0x009446,
};
const uint32_t master_scene_records_step_cases[] = {
    0x008F14, 0x008F1A, 0x008F1E, 0x008F22, 0x008F26, 0x008F2A, 0x008F2E, 0x008F30, 0x008F36,
    0x008F3A, 0x008F42, 0x008F4A, 0x008F52, 0x008F56, 0x008F5A, 0x008F5E, 0x008F62, 0x008F66,
    0x008F6A, 0x008F6E, 0x008F72, 0x008F76, 0x008F7E, 0x008F84, 0x008F88, 0x008F8C, 0x008F90,
    0x008F94,
};
const uint32_t master_scene_record_out_cases[] = {
    0x008F96, 0x008F9C, 0x008FA0, 0x008FA2, 0x008FA6, 0x008FAA, 0x008FAE, 0x008FB2, 0x008FB6,
    0x008FBC, 0x008FBE, 0x008FC2, 0x008FC8, 0x008FCA, 0x008FCE, 0x008FD4, 0x008FD6, 0x008FDA,
    0x008FDE, 0x008FE4,
};
const uint32_t master_list_fixed_set_cases[] = {
    0x009234, 0x00923A, 0x009240, 0x009242, 0x009248, 0x00924C, 0x00924E, 0x009252, 0x009256,
    0x00925A, 0x00925E, 0x009262, 0x009268, 0x00926A, 0x00926E, 0x009274, 0x009276, 0x00927A,
    0x009280, 0x009282, 0x009286, 0x009288, 0x00928A, 0x009290, 0x009294,
};
const uint32_t master_list_fixed_objects_cases[] = {
    0x0079A6, 0x0079AC, 0x0079B0, 0x0079B6, 0x0079BA, 0x0079BE, 0x0079C2, 0x0079C4, 0x0079C6,
    0x0079C8, 0x0079CA, 0x0079D0, 0x0079D2, 0x0079D4, 0x0079DA, 0x0079DC, 0x0079DE, 0x0079E4,
    0x0079E6, 0x0079EA, 0x0079EC, 0x0079EE, 0x0079F4, 0x0079F8,
};

#define FE_FN(name, entry, last, n) {#name, entry, last, n, name, name##_cases, std::size(name##_cases)}
#define GATE(name, E) {#name, E, E + 18, 4, master_fixed_objects_gate<E>, gate_cases<E>, std::size(gate_cases<E>)}

}  // namespace

extern const qv_fn_desc master_fe_scene_records_fns[] = {
    GATE(master_fixed_objects_gate_a, 0x0063F2),
    FE_FN(master_list_fixed_objects, 0x0079A6, 0x0079F8, 24),
    GATE(master_fixed_objects_gate_b, 0x0081CE),
    FE_FN(master_scene_records_step, 0x008F14, 0x008F94, 28),
    FE_FN(master_scene_record_out, 0x008F96, 0x008FE4, 20),
    FE_FN(master_list_fixed_set, 0x009234, 0x009294, 25),
    FE_FN(master_scene_records_run, 0x009432, 0x009446, 6),
};
extern const uint32_t master_fe_scene_records_fns_n = std::size(master_fe_scene_records_fns);
