// Outputs of single records and of the shot list, and the per-kind
// dispatchers with their front ends.
//
// master_view_own_record (0x02C3B6) appends this cabinet's shared record
// (offset word 0x90020E) as one type-1 entry without a view test; its loop
// head 0x02C3D4 is the second entry that master_view_own_record_all uses for
// the records at offsets 0 and 0x100. master_view_vehicle (second entry
// 0x02C4B6, front end master_view_vehicle_t2) appends the own vehicle once or
// twice by the switch 0x10D290; master_view_record (front ends _t3, _t4) the
// first shared record; master_view_record_group sixteen entries around it
// from the ROM table 0x02C792. master_view_list_105800 (loop head 0x02C872,
// front end _all) appends the live shots in view. master_view_kinds_a and _b
// (loop heads 0x02C990, 0x02CA6A; front ends master_view_kinds_all_a/_b)
// call each record's routine from a ROM table by its display kind and close
// the list once.
//
// Every entry is asked of master_list_room first (list_room.h): an entry
// that would not fit before its bank's limit is skipped with the rest of the
// frame's entries, and the end word stays after the last one that fit.
#include <iterator>

#include "cpu68k/exec68k.h"
#include "cpu68k/qv_kit.h"
#include "dsp/wide.h"
#include "translated/master/display/entry_parts.h"
#include "translated/master/display/list_room.h"

namespace {

constexpr uint32_t LIST_PTR = 0x100824, LOOKUP_LONG = 0x02A220, ATAN2 = 0x02A0B4;
constexpr uint32_t RECORDS = 0x904000, SHOTS = 0x105800, ARENA = 0x900210;
constexpr uint32_t FIRST = 0x900A10, END = 0x900A12, OWN_OFFSET = 0x90020E;
constexpr uint32_t CAM_HEADING = 0x100B02, CAM_X = 0x100B06, CAM_Y = 0x100B08, CAM_Z = 0x100B0A;
constexpr uint32_t OWN_END = 0x10D28E, SHOT_END = 0x10D2A4;
constexpr uint32_t ENTRY = master_list_room::ENTRY_13;

// A record word at d(a2,d4.w).
#define REC_W(OFF) qv_rd<uint16_t>(rt, qv_ea_idx(A(2), OFF, D(4), true))
// X into D6.w from x at SRC (D0 = 2 x x - 2 x camera x, D2 = 2 x camera x):
// eight instructions from AT; the x load is LEN bytes long.
#define QV_REL_X(AT, LEN, SRC, T)                                                                   \
    QV_ATL(AT, T##_0) SET_D(0, qv_moveq(c, 0));                                  /*~ moveq #0,d0 */      \
    QV_ATL(AT + 2, T##_2) SET_D(2, qv_moveq(c, 0));                              /*~ moveq #0,d2 */      \
    QV_ATL(AT + 4, T##_4) SET_DW(0, qv_move<uint16_t>(c, SRC));                  /*~ move.w x,d0 */      \
    QV_ATL(AT + 4 + LEN, T##_4LEN) SET_D(0, qv_add<uint32_t>(c, D(0), D(0)));       /*~ add.l d0,d0 */      \
    QV_ATL(AT + 6 + LEN, T##_6LEN) SET_DW(2, qv_load_at<uint16_t>(rt, CAM_X));      /*~ move.w $100B06,d2 */ \
    QV_ATL(AT + 12 + LEN, T##_12LEN) SET_D(2, qv_add<uint32_t>(c, D(2), D(2)));      /*~ add.l d2,d2 */      \
    QV_ATL(AT + 14 + LEN, T##_14LEN) SET_D(0, qv_sub<uint32_t>(c, D(2), D(0)));      /*~ sub.l d2,d0 */      \
    QV_ATL(AT + 16 + LEN, T##_16LEN) SET_DW(6, qv_move<uint16_t>(c, DW(0)));         /*~ move.w d0,d6 */
// Z into D7.w from z at SRC (D3 = 2 x camera z - 2 x z, D1 = 2 x z).
#define QV_REL_Z(AT, LEN, SRC, T)                                                                   \
    QV_ATL(AT, T##_0) SET_D(1, qv_moveq(c, 0));                                  /*~ moveq #0,d1 */      \
    QV_ATL(AT + 2, T##_2) SET_D(3, qv_moveq(c, 0));                              /*~ moveq #0,d3 */      \
    QV_ATL(AT + 4, T##_4) SET_DW(1, qv_move<uint16_t>(c, SRC));                  /*~ move.w z,d1 */      \
    QV_ATL(AT + 4 + LEN, T##_4LEN) SET_D(1, qv_add<uint32_t>(c, D(1), D(1)));       /*~ add.l d1,d1 */      \
    QV_ATL(AT + 6 + LEN, T##_6LEN) SET_DW(3, qv_load_at<uint16_t>(rt, CAM_Z));      /*~ move.w $100B0A,d3 */ \
    QV_ATL(AT + 12 + LEN, T##_12LEN) SET_D(3, qv_add<uint32_t>(c, D(3), D(3)));      /*~ add.l d3,d3 */      \
    QV_ATL(AT + 14 + LEN, T##_14LEN) SET_D(3, qv_sub<uint32_t>(c, D(1), D(3)));      /*~ sub.l d1,d3 */      \
    QV_ATL(AT + 16 + LEN, T##_16LEN) SET_DW(7, qv_move<uint16_t>(c, DW(3)));         /*~ move.w d3,d7 */

// ---- the own shared record ----
uint32_t master_view_own_record_all(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x02C39C)
    QV_AT(0x02C39C) SET_A(2, RECORDS);                                               /*~ lea $904000,a2 */
    QV_AT(0x02C3A2) SET_DW(4, qv_move<uint16_t>(c, 0));                              /*~ move.w #0,d4 */
    QV_AT(0x02C3A6) qv_move_at<uint16_t>(rt, OWN_END, 512);                          /*~ move.w #512,$10D28E */
    QV_AT(0x02C3AE) SET_A(3, qv_rd<uint32_t>(rt, LIST_PTR));                         /*~ movea.l $100824,a3 */
    QV_AT(0x02C3B4) QV_JMP(0x02C3B4, 0x02C3D4);                                      /*~ bra.s $02C3D4 */
    QV_END(master_view_own_record_all)
}
const uint32_t own_record_all_cases[] = {0x02C39C, 0x02C3A2, 0x02C3A6, 0x02C3AE, 0x02C3B4};

uint32_t master_view_own_record(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x02C3B6)
    QV_AT(0x02C3B6) SET_A(2, RECORDS);                                               /*~ lea $904000,a2 */
    QV_AT(0x02C3BC) SET_DW(4, qv_load_at<uint16_t>(rt, OWN_OFFSET));                 /*~ move.w $90020E,d4 */
    QV_AT(0x02C3C2) SET_DW(0, qv_move<uint16_t>(c, DW(4)));                          /*~ move.w d4,d0 */
    QV_AT(0x02C3C4) SET_DW(0, qv_add<uint16_t>(c, 0x100, DW(0)));                    /*~ addi.w #$100,d0 */
    QV_AT(0x02C3C8) qv_wr<uint16_t>(rt, OWN_END, qv_move<uint16_t>(c, DW(0)));       /*~ move.w d0,$10D28E */
    QV_AT(0x02C3CE) SET_A(3, qv_rd<uint32_t>(rt, LIST_PTR));                         /*~ movea.l $100824,a3 */
    // step: (second entry, loop head) a record whose x is 0 is not drawn
    QV_AT(0x02C3D4) SET_D(0, qv_moveq(c, 0));                                        /*~ moveq #0,d0 */
    QV_AT(0x02C3D6) SET_D(2, qv_moveq(c, 0));                                        /*~ moveq #0,d2 */
    QV_AT(0x02C3D8) SET_DW(0, qv_move<uint16_t>(c, REC_W(0)));                       /*~ move.w 0(a2,d4.w),d0 */
    QV_AT(0x02C3DC) QV_BCC(qv_cond(c, QV_CC_EQ), 0x02C3DC, 0x02C45A);                /*~ beq.w $02C45A */
    // step: relative position
    QV_AT(0x02C3E0) SET_D(0, qv_add<uint32_t>(c, D(0), D(0)));                       /*~ add.l d0,d0 */
    QV_AT(0x02C3E2) SET_DW(2, qv_load_at<uint16_t>(rt, CAM_X));                      /*~ move.w $100B06,d2 */
    QV_AT(0x02C3E8) SET_D(2, qv_add<uint32_t>(c, D(2), D(2)));                       /*~ add.l d2,d2 */
    QV_AT(0x02C3EA) SET_D(0, qv_sub<uint32_t>(c, D(2), D(0)));                       /*~ sub.l d2,d0 */
    QV_AT(0x02C3EC) SET_DW(6, qv_move<uint16_t>(c, DW(0)));                          /*~ move.w d0,d6 */
    QV_AT(0x02C3EE) SET_D(1, qv_moveq(c, 0));                                        /*~ moveq #0,d1 */
    QV_AT(0x02C3F0) SET_D(3, qv_moveq(c, 0));                                        /*~ moveq #0,d3 */
    QV_AT(0x02C3F2) SET_DW(1, qv_move<uint16_t>(c, REC_W(2)));                       /*~ move.w 2(a2,d4.w),d1 */
    QV_AT(0x02C3F6) SET_D(1, qv_add<uint32_t>(c, D(1), D(1)));                       /*~ add.l d1,d1 */
    QV_AT(0x02C3F8) SET_DW(3, qv_load_at<uint16_t>(rt, CAM_Z));                      /*~ move.w $100B0A,d3 */
    QV_AT(0x02C3FE) SET_D(3, qv_add<uint32_t>(c, D(3), D(3)));                       /*~ add.l d3,d3 */
    QV_AT(0x02C400) SET_D(3, qv_sub<uint32_t>(c, D(1), D(3)));                       /*~ sub.l d1,d3 */
    QV_AT(0x02C402) SET_D(7, qv_move<uint32_t>(c, D(3)));                            /*~ move.l d3,d7 */
    // step: the entry, its model by the record's display kind
    QV_AT(0x02C404) QV_LIST_ROOM(3, ENTRY, 0x02C45A)
                    qv_move_postinc<uint16_t>(rt, 3, 1);                             /*~ move.w #1,(a3)+ */
    QV_AT(0x02C408) SET_A(0, 0x02C474);                                              /*~ lea $02C474(pc),a0 */
    QV_AT(0x02C40C) {}                                                               /*~ nop */
    QV_AT(0x02C40E) SET_DW(0, qv_move<uint16_t>(c, REC_W(38)));                      /*~ move.w 38(a2,d4.w),d0 */
    QV_AT(0x02C412) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                    /*~ add.w d0,d0 */
    QV_AT(0x02C414) qv_move_postinc<uint16_t>(rt, 3, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 0, D(0), true)));
                                                                                     /*~ move.w 0(a0,d0.w),(a3)+ */
    QV_AT(0x02C418) qv_move_postinc<uint16_t>(rt, 3, 0);                             /*~ move.w #0,(a3)+ */
    QV_AT(0x02C41C) qv_move_postinc<uint16_t>(rt, 3, DW(6));                         /*~ move.w d6,(a3)+ */
    QV_AT(0x02C41E) SET_DW(1, qv_move<uint16_t>(c, REC_W(8)));                       /*~ move.w 8(a2,d4.w),d1 */
    QV_AT(0x02C422) SET_DW(1, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, CAM_Y), DW(1)));  /*~ add.w $100B08,d1 */
    QV_AT(0x02C428) SET_DW(1, qv_add<uint16_t>(c, 30, DW(1)));                       /*~ addi.w #30,d1 */
    QV_AT(0x02C42C) qv_move_postinc<uint16_t>(rt, 3, DW(1));                         /*~ move.w d1,(a3)+ */
    QV_AT(0x02C42E) qv_move_postinc<uint16_t>(rt, 3, DW(7));                         /*~ move.w d7,(a3)+ */
    QV_AT(0x02C430) SET_DW(0, qv_move<uint16_t>(c, REC_W(12)));                      /*~ move.w 12(a2,d4.w),d0 */
    QV_LOOKUP_STORE(0x02C434, 0x02C43A, 3)
    QV_AT(0x02C43C) SET_DW(0, qv_move<uint16_t>(c, REC_W(10)));                      /*~ move.w 10(a2,d4.w),d0 */
    QV_AT(0x02C440) SET_DW(0, qv_neg<uint16_t>(c, DW(0)));                           /*~ neg.w d0 */
    QV_LOOKUP_STORE(0x02C442, 0x02C448, 3)
    QV_AT(0x02C44A) SET_DW(0, qv_move<uint16_t>(c, REC_W(14)));                      /*~ move.w 14(a2,d4.w),d0 */
    QV_LOOKUP_STORE(0x02C44E, 0x02C454, 3)
    QV_AT(0x02C456) qv_move_postinc<uint16_t>(rt, 3, 4);                             /*~ move.w #4,(a3)+ */
    // step: next record while below the range end
    QV_AT(0x02C45A) SET_DW(4, qv_add<uint16_t>(c, 0x100, DW(4)));                    /*~ addi.w #$100,d4 */
    QV_AT(0x02C45E) qv_cmp<uint16_t>(c, qv_rd<uint16_t>(rt, OWN_END), DW(4));        /*~ cmp.w $10D28E,d4 */
    QV_AT(0x02C464) QV_BCC(qv_cond(c, QV_CC_CS), 0x02C464, 0x02C3D4);                /*~ bcs.w $02C3D4 */
    QV_AT(0x02C468) qv_wr<uint16_t>(rt, A(3), qv_move<uint16_t>(c, 0xFFFF));         /*~ move.w #$FFFF,(a3) */
    QV_AT(0x02C46C) qv_wr<uint32_t>(rt, LIST_PTR, qv_move<uint32_t>(c, A(3)));       /*~ move.l a3,$100824 */
    QV_AT(0x02C472) QV_RTS(0x02C472);                                                // rts
    QV_END(master_view_own_record)
}
const uint32_t own_record_cases[] = {
    0x02C3B6, 0x02C3BC, 0x02C3C2, 0x02C3C4, 0x02C3C8, 0x02C3CE, 0x02C3D4, 0x02C3D6, 0x02C3D8, 0x02C3DC, 0x02C3E0,
    0x02C3E2, 0x02C3E8, 0x02C3EA, 0x02C3EC, 0x02C3EE, 0x02C3F0, 0x02C3F2, 0x02C3F6, 0x02C3F8, 0x02C3FE, 0x02C400,
    0x02C402, 0x02C404, 0x02C408, 0x02C40C, 0x02C40E, 0x02C412, 0x02C414, 0x02C418, 0x02C41C, 0x02C41E, 0x02C422,
    0x02C428, 0x02C42C, 0x02C42E, 0x02C430, 0x02C434, 0x02C43A, 0x02C43C, 0x02C440, 0x02C442, 0x02C448, 0x02C44A,
    0x02C44E, 0x02C454, 0x02C456, 0x02C45A, 0x02C45E, 0x02C464, 0x02C468, 0x02C46C, 0x02C472};

// ---- the own vehicle, once or twice ----
uint32_t master_view_vehicle_t2(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x02C498)
    QV_AT(0x02C498) SET_A(4, 0x02C60E);                                              /*~ lea $02C60E(pc),a4 */
    QV_AT(0x02C49C) {}                                                               /*~ nop */
    QV_AT(0x02C49E) qv_move_at<uint16_t>(rt, 0x10D290, 0);                           /*~ move.w #0,$10D290 */
    QV_AT(0x02C4A6) QV_JMP(0x02C4A6, 0x02C4B6);                                      /*~ bra.s $02C4B6 */
    QV_END(master_view_vehicle_t2)
}
const uint32_t vehicle_t2_cases[] = {0x02C498, 0x02C49C, 0x02C49E, 0x02C4A6};

uint32_t master_view_vehicle(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x02C4A8)
    QV_AT(0x02C4A8) SET_A(4, 0x02C5CE);                                              /*~ lea $02C5CE(pc),a4 */
    QV_AT(0x02C4AC) {}                                                               /*~ nop */
    QV_AT(0x02C4AE) qv_move_at<uint16_t>(rt, 0x10D290, 1);                           /*~ move.w #1,$10D290 */
    // step: (second entry) pointer, relative position
    QV_AT(0x02C4B6) SET_A(3, qv_rd<uint32_t>(rt, LIST_PTR));                         /*~ movea.l $100824,a3 */
    QV_REL_X(0x02C4BC, 6, qv_rd<uint16_t>(rt, 0x100100), rx0x02C4BC)
    QV_REL_Z(0x02C4D4, 6, qv_rd<uint16_t>(rt, 0x100102), rz0x02C4D4)
    // step: the first entry, its words kept for the second
    QV_AT(0x02C4EC) QV_LIST_ROOM(3, ENTRY, 0x02C5C2)
                    qv_move_postinc<uint16_t>(rt, 3, 1);                             /*~ move.w #1,(a3)+ */
    QV_AT(0x02C4F0) SET_DW(0, qv_load_at<uint16_t>(rt, ARENA));                      /*~ move.w $900210,d0 */
    QV_AT(0x02C4F6) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                    /*~ add.w d0,d0 */
    QV_AT(0x02C4F8) qv_move_postinc<uint16_t>(rt, 3, qv_rd<uint16_t>(rt, qv_ea_idx(A(4), 0, D(0), true)));
                                                                                     /*~ move.w 0(a4,d0.w),(a3)+ */
    QV_AT(0x02C4FC) qv_move_postinc<uint16_t>(rt, 3, 0);                             /*~ move.w #0,(a3)+ */
    QV_AT(0x02C500) qv_wr<uint16_t>(rt, 0x10D292, qv_move<uint16_t>(c, DW(6)));      /*~ move.w d6,$10D292 */
    QV_AT(0x02C506) qv_move_postinc<uint16_t>(rt, 3, DW(6));                         /*~ move.w d6,(a3)+ */
    QV_AT(0x02C508) SET_DW(1, qv_load_at<uint16_t>(rt, 0x100104));                   /*~ move.w $100104,d1 */
    QV_AT(0x02C50E) SET_DW(1, qv_add<uint16_t>(c, 75, DW(1)));                       /*~ addi.w #75,d1 */
    QV_AT(0x02C512) SET_DW(1, qv_neg<uint16_t>(c, DW(1)));                           /*~ neg.w d1 */
    QV_AT(0x02C514) SET_DW(1, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, CAM_Y), DW(1)));  /*~ add.w $100B08,d1 */
    QV_AT(0x02C51A) qv_wr<uint16_t>(rt, 0x10D294, qv_move<uint16_t>(c, DW(1)));      /*~ move.w d1,$10D294 */
    QV_AT(0x02C520) SET_A(0, 0x02C622);                                              /*~ lea $02C622(pc),a0 */
    QV_AT(0x02C524) {}                                                               /*~ nop */
    QV_AT(0x02C526) SET_DW(0, qv_load_at<uint16_t>(rt, ARENA));                      /*~ move.w $900210,d0 */
    QV_AT(0x02C52C) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                    /*~ add.w d0,d0 */
    QV_AT(0x02C52E) SET_DW(1, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 0, D(0), true)), DW(1)));
                                                                                     /*~ add.w 0(a0,d0.w),d1 */
    QV_AT(0x02C532) qv_move_postinc<uint16_t>(rt, 3, DW(1));                         /*~ move.w d1,(a3)+ */
    QV_AT(0x02C534) qv_wr<uint16_t>(rt, 0x10D296, qv_move<uint16_t>(c, DW(7)));      /*~ move.w d7,$10D296 */
    QV_AT(0x02C53A) qv_move_postinc<uint16_t>(rt, 3, DW(7));                         /*~ move.w d7,(a3)+ */
    QV_AT(0x02C53C) SET_DW(0, qv_load_at<uint16_t>(rt, 0x100108));                   /*~ move.w $100108,d0 */
    QV_AT(0x02C542) QV_JSR(0x02C542, 0x02C548, LOOKUP_LONG);                         /*~ jsr $02A220 */
    QV_AT(0x02C548) qv_wr<uint32_t>(rt, 0x10D298, qv_move<uint32_t>(c, D(0)));       /*~ move.l d0,$10D298 */
    QV_AT(0x02C54E) qv_move_postinc<uint32_t>(rt, 3, D(0));                          /*~ move.l d0,(a3)+ */
    QV_AT(0x02C550) SET_DW(0, qv_load_at<uint16_t>(rt, 0x100106));                   /*~ move.w $100106,d0 */
    QV_AT(0x02C556) SET_DW(0, qv_neg<uint16_t>(c, DW(0)));                           /*~ neg.w d0 */
    QV_AT(0x02C558) QV_JSR(0x02C558, 0x02C55E, LOOKUP_LONG);                         /*~ jsr $02A220 */
    QV_AT(0x02C55E) qv_wr<uint32_t>(rt, 0x10D29C, qv_move<uint32_t>(c, D(0)));       /*~ move.l d0,$10D29C */
    QV_AT(0x02C564) qv_move_postinc<uint32_t>(rt, 3, D(0));                          /*~ move.l d0,(a3)+ */
    QV_AT(0x02C566) SET_DW(0, qv_load_at<uint16_t>(rt, 0x10010A));                   /*~ move.w $10010A,d0 */
    QV_AT(0x02C56C) QV_JSR(0x02C56C, 0x02C572, LOOKUP_LONG);                         /*~ jsr $02A220 */
    QV_AT(0x02C572) qv_wr<uint32_t>(rt, 0x10D2A0, qv_move<uint32_t>(c, D(0)));       /*~ move.l d0,$10D2A0 */
    QV_AT(0x02C578) qv_move_postinc<uint32_t>(rt, 3, D(0));                          /*~ move.l d0,(a3)+ */
    QV_AT(0x02C57A) qv_move_postinc<uint16_t>(rt, 3, 4);                             /*~ move.w #4,(a3)+ */
    // step: the second entry: the second model, y without the height term
    QV_AT(0x02C57E) qv_tst_at<uint16_t>(rt, 0x10D290);                               /*~ tst.w $10D290 */
    QV_AT(0x02C584) QV_BCC(qv_cond(c, QV_CC_EQ), 0x02C584, 0x02C5C2);                /*~ beq.s $02C5C2 */
    QV_AT(0x02C586) QV_LIST_ROOM(3, ENTRY, 0x02C5C2)
                    qv_move_postinc<uint16_t>(rt, 3, 1);                             /*~ move.w #1,(a3)+ */
    QV_AT(0x02C58A) SET_DW(0, qv_load_at<uint16_t>(rt, ARENA));                      /*~ move.w $900210,d0 */
    QV_AT(0x02C590) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                    /*~ add.w d0,d0 */
    QV_AT(0x02C592) qv_move_postinc<uint16_t>(rt, 3, qv_rd<uint16_t>(rt, qv_ea_idx(A(4), 32, D(0), true)));
                                                                                     /*~ move.w 32(a4,d0.w),(a3)+ */
    QV_AT(0x02C596) qv_move_postinc<uint16_t>(rt, 3, 0);                             /*~ move.w #0,(a3)+ */
    QV_AT(0x02C59A) qv_move_postinc<uint16_t>(rt, 3, qv_rd<uint16_t>(rt, 0x10D292)); /*~ move.w $10D292,(a3)+ */
    QV_AT(0x02C5A0) qv_move_postinc<uint16_t>(rt, 3, qv_rd<uint16_t>(rt, 0x10D294)); /*~ move.w $10D294,(a3)+ */
    QV_AT(0x02C5A6) qv_move_postinc<uint16_t>(rt, 3, qv_rd<uint16_t>(rt, 0x10D296)); /*~ move.w $10D296,(a3)+ */
    QV_AT(0x02C5AC) qv_move_postinc<uint32_t>(rt, 3, qv_rd<uint32_t>(rt, 0x10D298)); /*~ move.l $10D298,(a3)+ */
    QV_AT(0x02C5B2) qv_move_postinc<uint32_t>(rt, 3, qv_rd<uint32_t>(rt, 0x10D29C)); /*~ move.l $10D29C,(a3)+ */
    QV_AT(0x02C5B8) qv_move_postinc<uint32_t>(rt, 3, qv_rd<uint32_t>(rt, 0x10D2A0)); /*~ move.l $10D2A0,(a3)+ */
    QV_AT(0x02C5BE) qv_move_postinc<uint16_t>(rt, 3, 4);                             /*~ move.w #4,(a3)+ */
    QV_AT(0x02C5C2) qv_wr<uint16_t>(rt, A(3), qv_move<uint16_t>(c, 0xFFFF));         /*~ move.w #$FFFF,(a3) */
    QV_AT(0x02C5C6) qv_wr<uint32_t>(rt, LIST_PTR, qv_move<uint32_t>(c, A(3)));       /*~ move.l a3,$100824 */
    QV_AT(0x02C5CC) QV_RTS(0x02C5CC);                                                // rts
    QV_END(master_view_vehicle)
}
const uint32_t vehicle_cases[] = {
    0x02C4A8, 0x02C4AC, 0x02C4AE, 0x02C4B6, 0x02C4BC, 0x02C4BE, 0x02C4C0, 0x02C4C6, 0x02C4C8, 0x02C4CE, 0x02C4D0,
    0x02C4D2, 0x02C4D4, 0x02C4D6, 0x02C4D8, 0x02C4DE, 0x02C4E0, 0x02C4E6, 0x02C4E8, 0x02C4EA, 0x02C4EC, 0x02C4F0,
    0x02C4F6, 0x02C4F8, 0x02C4FC, 0x02C500, 0x02C506, 0x02C508, 0x02C50E, 0x02C512, 0x02C514, 0x02C51A, 0x02C520,
    0x02C524, 0x02C526, 0x02C52C, 0x02C52E, 0x02C532, 0x02C534, 0x02C53A, 0x02C53C, 0x02C542, 0x02C548, 0x02C54E,
    0x02C550, 0x02C556, 0x02C558, 0x02C55E, 0x02C564, 0x02C566, 0x02C56C, 0x02C572, 0x02C578, 0x02C57A, 0x02C57E,
    0x02C584, 0x02C586, 0x02C58A, 0x02C590, 0x02C592, 0x02C596, 0x02C59A, 0x02C5A0, 0x02C5A6, 0x02C5AC, 0x02C5B2,
    0x02C5B8, 0x02C5BE, 0x02C5C2, 0x02C5C6, 0x02C5CC};

// ---- the first shared record ----
uint32_t master_view_record_t3(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x02C648)
    QV_AT(0x02C648) SET_A(4, 0x02C6EE);                                              /*~ lea $02C6EE(pc),a4 */
    QV_AT(0x02C64C) {}                                                               /*~ nop */
    QV_AT(0x02C64E) QV_JSR(0x02C64E, 0x02C652, 0x02C65A);                            /*~ bsr.w $02C65A */
    QV_AT(0x02C652) QV_RTS(0x02C652);                                                // rts
    QV_END(master_view_record_t3)
}
const uint32_t record_t3_cases[] = {0x02C648, 0x02C64C, 0x02C64E, 0x02C652};

uint32_t master_view_record_t4(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x02C654)
    QV_AT(0x02C654) SET_A(4, 0x02C6EC);                                              /*~ lea $02C6EC(pc),a4 */
    QV_AT(0x02C658) {}                                                               /*~ nop */
    QV_FALL(0x02C65A);
    QV_END(master_view_record_t4)
}
const uint32_t record_t4_cases[] = {0x02C654, 0x02C658};

uint32_t master_view_record(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x02C65A)
    QV_AT(0x02C65A) SET_A(2, RECORDS);                                               /*~ lea $904000,a2 */
    QV_AT(0x02C660) SET_DW(4, qv_load_at<uint16_t>(rt, FIRST));                      /*~ move.w $900A10,d4 */
    QV_AT(0x02C666) SET_A(3, qv_rd<uint32_t>(rt, LIST_PTR));                         /*~ movea.l $100824,a3 */
    QV_REL_X(0x02C66C, 4, REC_W(0), rx0x02C66C)
    QV_REL_Z(0x02C682, 4, REC_W(2), rz0x02C682)
    QV_AT(0x02C698) QV_LIST_ROOM(3, ENTRY, 0x02C6E0)
                    qv_move_postinc<uint16_t>(rt, 3, 1);                             /*~ move.w #1,(a3)+ */
    QV_AT(0x02C69C) qv_move_postinc<uint16_t>(rt, 3, qv_rd<uint16_t>(rt, A(4)));     /*~ move.w (a4),(a3)+ */
    QV_AT(0x02C69E) qv_move_postinc<uint16_t>(rt, 3, 0);                             /*~ move.w #0,(a3)+ */
    QV_AT(0x02C6A2) qv_move_postinc<uint16_t>(rt, 3, DW(6));                         /*~ move.w d6,(a3)+ */
    QV_AT(0x02C6A4) SET_DW(1, qv_move<uint16_t>(c, REC_W(8)));                       /*~ move.w 8(a2,d4.w),d1 */
    QV_AT(0x02C6A8) SET_DW(1, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, CAM_Y), DW(1)));  /*~ add.w $100B08,d1 */
    QV_AT(0x02C6AE) SET_DW(1, qv_add<uint16_t>(c, 30, DW(1)));                       /*~ addi.w #30,d1 */
    QV_AT(0x02C6B2) qv_move_postinc<uint16_t>(rt, 3, DW(1));                         /*~ move.w d1,(a3)+ */
    QV_AT(0x02C6B4) qv_move_postinc<uint16_t>(rt, 3, DW(7));                         /*~ move.w d7,(a3)+ */
    QV_AT(0x02C6B6) SET_DW(0, qv_move<uint16_t>(c, REC_W(12)));                      /*~ move.w 12(a2,d4.w),d0 */
    QV_LOOKUP_STORE(0x02C6BA, 0x02C6C0, 3)
    QV_AT(0x02C6C2) SET_DW(0, qv_move<uint16_t>(c, REC_W(10)));                      /*~ move.w 10(a2,d4.w),d0 */
    QV_AT(0x02C6C6) SET_DW(0, qv_neg<uint16_t>(c, DW(0)));                           /*~ neg.w d0 */
    QV_LOOKUP_STORE(0x02C6C8, 0x02C6CE, 3)
    QV_AT(0x02C6D0) SET_DW(0, qv_move<uint16_t>(c, REC_W(14)));                      /*~ move.w 14(a2,d4.w),d0 */
    QV_LOOKUP_STORE(0x02C6D4, 0x02C6DA, 3)
    QV_AT(0x02C6DC) qv_move_postinc<uint16_t>(rt, 3, 4);                             /*~ move.w #4,(a3)+ */
    QV_AT(0x02C6E0) qv_wr<uint16_t>(rt, A(3), qv_move<uint16_t>(c, 0xFFFF));         /*~ move.w #$FFFF,(a3) */
    QV_AT(0x02C6E4) qv_wr<uint32_t>(rt, LIST_PTR, qv_move<uint32_t>(c, A(3)));       /*~ move.l a3,$100824 */
    QV_AT(0x02C6EA) QV_RTS(0x02C6EA);                                                // rts
    QV_END(master_view_record)
}
const uint32_t record_cases[] = {
    0x02C65A, 0x02C660, 0x02C666, 0x02C66C, 0x02C66E, 0x02C670, 0x02C674, 0x02C676, 0x02C67C, 0x02C67E,
    0x02C680, 0x02C682, 0x02C684, 0x02C686, 0x02C68A, 0x02C68C, 0x02C692, 0x02C694, 0x02C696, 0x02C698,
    0x02C69C, 0x02C69E, 0x02C6A2, 0x02C6A4, 0x02C6A8, 0x02C6AE, 0x02C6B2, 0x02C6B4, 0x02C6B6, 0x02C6BA,
    0x02C6C0, 0x02C6C2, 0x02C6C6, 0x02C6C8, 0x02C6CE, 0x02C6D0, 0x02C6D4, 0x02C6DA, 0x02C6DC, 0x02C6E0,
    0x02C6E4, 0x02C6EA};

// Sixteen entries around the first shared record from the ROM rows
// {model, x offset, z offset, angle} at 0x02C792. Its first four instruction
// addresses hold the words of a set-up that ORs into (a3)+ and (a0); entered
// at its entry it therefore takes A2, D4 and A3 as it finds them.
uint32_t master_view_record_group(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x02C6EE)
    QV_AT(0x02C6EE) qv_wr<uint8_t>(rt, A(3), qv_or<uint8_t>(c, 0xF9, qv_rd<uint8_t>(rt, A(3))));
                    SET_A(3, A(3) + 1);                                              // ori.b #$F9,(a3)+
    QV_AT(0x02C6F2) qv_wr<uint32_t>(rt, A(0), qv_or<uint32_t>(c, 0x40003839, qv_rd<uint32_t>(rt, A(0))));
                                                                                     // ori.l #$40003839,(a0)
    QV_AT(0x02C6F8) qv_wr<uint32_t>(rt, A(0), qv_or<uint32_t>(c, 0x0A102679, qv_rd<uint32_t>(rt, A(0))));
                                                                                     // ori.l #$0A102679,(a0)
    QV_AT(0x02C6FE) qv_wr<uint8_t>(rt, A(0), qv_or<uint8_t>(c, 0x24, qv_rd<uint8_t>(rt, A(0))));
                                                                                     // ori.b #$24,(a0)
    QV_AT(0x02C702) SET_A(4, 0x02C792);                                              /*~ lea $02C792(pc),a4 */
    QV_AT(0x02C706) {}                                                               /*~ nop */
    QV_REL_X(0x02C708, 4, REC_W(0), rx0x02C708)
    QV_REL_Z(0x02C71E, 4, REC_W(2), rz0x02C71E)
    QV_AT(0x02C734) SET_D(5, qv_moveq(c, 15));                                       /*~ moveq #15,d5 */
    // step: one entry per table row
    QV_AT(0x02C736) QV_LIST_ROOM(3, ENTRY, 0x02C786)
                    qv_move_postinc<uint16_t>(rt, 3, 1);                             /*~ move.w #1,(a3)+ */
    QV_AT(0x02C73A) qv_move_postinc<uint16_t>(rt, 3, qv_rd<uint16_t>(rt, A(4))); SET_A(4, A(4) + 2);
                                                                                     /*~ move.w (a4)+,(a3)+ */
    QV_AT(0x02C73C) qv_move_postinc<uint16_t>(rt, 3, 0);                             /*~ move.w #0,(a3)+ */
    QV_AT(0x02C740) SET_DW(0, qv_move<uint16_t>(c, DW(6)));                          /*~ move.w d6,d0 */
    QV_AT(0x02C742) SET_DW(0, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, A(4)), DW(0))); SET_A(4, A(4) + 2);
                                                                                     /*~ add.w (a4)+,d0 */
    QV_AT(0x02C744) qv_move_postinc<uint16_t>(rt, 3, DW(0));                         /*~ move.w d0,(a3)+ */
    QV_AT(0x02C746) SET_DW(1, qv_move<uint16_t>(c, REC_W(8)));                       /*~ move.w 8(a2,d4.w),d1 */
    QV_AT(0x02C74A) SET_DW(1, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, CAM_Y), DW(1)));  /*~ add.w $100B08,d1 */
    QV_AT(0x02C750) SET_DW(1, qv_add<uint16_t>(c, 4, DW(1)));                        /*~ addi.w #4,d1 */
    QV_AT(0x02C754) qv_move_postinc<uint16_t>(rt, 3, DW(1));                         /*~ move.w d1,(a3)+ */
    QV_AT(0x02C756) SET_DW(0, qv_move<uint16_t>(c, DW(7)));                          /*~ move.w d7,d0 */
    QV_AT(0x02C758) SET_DW(0, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, A(4)), DW(0))); SET_A(4, A(4) + 2);
                                                                                     /*~ add.w (a4)+,d0 */
    QV_AT(0x02C75A) qv_move_postinc<uint16_t>(rt, 3, DW(0));                         /*~ move.w d0,(a3)+ */
    QV_AT(0x02C75C) SET_DW(0, qv_move<uint16_t>(c, 0));                              /*~ move.w #0,d0 */
    QV_LOOKUP_STORE(0x02C760, 0x02C766, 3)
    QV_AT(0x02C768) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(4)))); SET_A(4, A(4) + 2);
                                                                                     /*~ move.w (a4)+,d0 */
    QV_LOOKUP_STORE(0x02C76A, 0x02C770, 3)
    QV_AT(0x02C772) SET_DW(0, qv_move<uint16_t>(c, 0));                              /*~ move.w #0,d0 */
    QV_LOOKUP_STORE(0x02C776, 0x02C77C, 3)
    QV_AT(0x02C77E) qv_move_postinc<uint16_t>(rt, 3, 4);                             /*~ move.w #4,(a3)+ */
    QV_AT(0x02C782) QV_DBCC(QV_CC_F, 5, 0x02C782, 0x02C736);                         /*~ dbra d5,$02C736 */
    QV_AT(0x02C786) qv_wr<uint16_t>(rt, A(3), qv_move<uint16_t>(c, 0xFFFF));         /*~ move.w #$FFFF,(a3) */
    QV_AT(0x02C78A) qv_wr<uint32_t>(rt, LIST_PTR, qv_move<uint32_t>(c, A(3)));       /*~ move.l a3,$100824 */
    QV_AT(0x02C790) QV_RTS(0x02C790);                                                // rts
    QV_END(master_view_record_group)
}
const uint32_t record_group_cases[] = {
    0x02C6EE, 0x02C6F2, 0x02C6F8, 0x02C6FE, 0x02C702, 0x02C706, 0x02C708, 0x02C70A, 0x02C70C, 0x02C710,
    0x02C712, 0x02C718, 0x02C71A, 0x02C71C, 0x02C71E, 0x02C720, 0x02C722, 0x02C726, 0x02C728, 0x02C72E,
    0x02C730, 0x02C732, 0x02C734, 0x02C736, 0x02C73A, 0x02C73C, 0x02C740, 0x02C742, 0x02C744, 0x02C746,
    0x02C74A, 0x02C750, 0x02C754, 0x02C756, 0x02C758, 0x02C75A, 0x02C75C, 0x02C760, 0x02C766, 0x02C768,
    0x02C76A, 0x02C770, 0x02C772, 0x02C776, 0x02C77C, 0x02C77E, 0x02C782, 0x02C786, 0x02C78A, 0x02C790};

// ---- the shot list ----
// A shot record's word or long at d(a2,d4.w).
#define SHOT_L(OFF) qv_rd<uint32_t>(rt, qv_ea_idx(A(2), OFF, D(4), true))

// D2 = 2 x camera x and D3 = 2 x camera z, once before a loop (AT to AT + 18).
#define QV_CAMERA_DOUBLES(AT, T)                                                                   \
    QV_ATL(AT, T##_0) SET_D(2, qv_moveq(c, 0));                               /*~ moveq #0,d2 */        \
    QV_ATL(AT + 2, T##_2) SET_DW(2, qv_load_at<uint16_t>(rt, CAM_X));         /*~ move.w $100B06,d2 */  \
    QV_ATL(AT + 8, T##_8) SET_D(2, qv_add<uint32_t>(c, D(2), D(2)));          /*~ add.l d2,d2 */        \
    QV_ATL(AT + 10, T##_10) SET_D(3, qv_moveq(c, 0));                         /*~ moveq #0,d3 */        \
    QV_ATL(AT + 12, T##_12) SET_DW(3, qv_load_at<uint16_t>(rt, CAM_Z));       /*~ move.w $100B0A,d3 */  \
    QV_ATL(AT + 18, T##_18) SET_D(3, qv_add<uint32_t>(c, D(3), D(3)));        /*~ add.l d3,d3 */

uint32_t master_view_list_105800_all(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x02C812)
    QV_CAMERA_DOUBLES(0x02C812, cam)
    QV_AT(0x02C826) SET_A(2, SHOTS);                                                 /*~ lea $105800,a2 */
    QV_AT(0x02C82C) SET_A(3, qv_rd<uint32_t>(rt, LIST_PTR));                         /*~ movea.l $100824,a3 */
    QV_AT(0x02C832) SET_DW(4, qv_move<uint16_t>(c, 0));                              /*~ move.w #0,d4 */
    QV_AT(0x02C836) qv_move_at<uint16_t>(rt, SHOT_END, 512);                         /*~ move.w #512,$10D2A4 */
    QV_AT(0x02C83E) QV_JMP(0x02C83E, 0x02C872);                                      /*~ bra.w $02C872 */
    QV_END(master_view_list_105800_all)
}
const uint32_t shots_all_cases[] = {0x02C812, 0x02C814, 0x02C81A, 0x02C81C, 0x02C81E, 0x02C824,
                                    0x02C826, 0x02C82C, 0x02C832, 0x02C836, 0x02C83E};

uint32_t master_view_list_105800(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x02C842)
    QV_CAMERA_DOUBLES(0x02C842, cam)
    QV_AT(0x02C856) SET_A(2, SHOTS);                                                 /*~ lea $105800,a2 */
    QV_AT(0x02C85C) SET_A(3, qv_rd<uint32_t>(rt, LIST_PTR));                         /*~ movea.l $100824,a3 */
    QV_AT(0x02C862) SET_DW(4, qv_load_at<uint16_t>(rt, FIRST));                      /*~ move.w $900A10,d4 */
    QV_AT(0x02C868) qv_copy_at<uint16_t>(rt, END, SHOT_END);                         /*~ move.w $900A12,$10D2A4 */
    // step: (loop head) a live shot in view, its x not 0
    QV_AT(0x02C872) qv_tst<uint8_t>(c, qv_rd<uint8_t>(rt, qv_ea_idx(A(2), 6, D(4), true)));  /*~ tst.b 6(a2,d4.w) */
    QV_AT(0x02C876) QV_BCC(qv_cond(c, QV_CC_EQ), 0x02C876, 0x02C8FA);                /*~ beq.w $02C8FA */
    QV_AT(0x02C87A) SET_DW(0, qv_move<uint16_t>(c, REC_W(0)));                       /*~ move.w 0(a2,d4.w),d0 */
    QV_AT(0x02C87E) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, CAM_X), DW(0)));  /*~ sub.w $100B06,d0 */
    QV_AT(0x02C884) SET_DW(1, qv_move<uint16_t>(c, REC_W(2)));                       /*~ move.w 2(a2,d4.w),d1 */
    QV_AT(0x02C888) SET_DW(1, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, CAM_Z), DW(1)));  /*~ sub.w $100B0A,d1 */
    QV_AT(0x02C88E) QV_JSR(0x02C88E, 0x02C894, ATAN2);                               /*~ jsr $02A0B4 */
    QV_AT(0x02C894) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, CAM_HEADING), DW(0)));  /*~ sub.w $100B02,d0 */
    QV_AT(0x02C89A) QV_BCC(qv_cond(c, QV_CC_PL), 0x02C89A, 0x02C89E);                /*~ bpl.s $02C89E */
    QV_AT(0x02C89C) SET_DW(0, qv_neg<uint16_t>(c, DW(0)));                           /*~ neg.w d0 */
    QV_AT(0x02C89E) qv_cmp<uint16_t>(c, uint16_t(wide_cull_angle(0x2500)), DW(0));   /*~ cmpi.w #$2500,d0 */
    QV_AT(0x02C8A2) QV_BCC(qv_cond(c, QV_CC_CC), 0x02C8A2, 0x02C8FA);                /*~ bcc.w $02C8FA */
    QV_AT(0x02C8A6) SET_D(0, qv_moveq(c, 0));                                        /*~ moveq #0,d0 */
    QV_AT(0x02C8A8) SET_DW(0, qv_move<uint16_t>(c, REC_W(0)));                       /*~ move.w 0(a2,d4.w),d0 */
    QV_AT(0x02C8AC) QV_BCC(qv_cond(c, QV_CC_EQ), 0x02C8AC, 0x02C8FA);                /*~ beq.w $02C8FA */
    // step: relative position
    QV_AT(0x02C8B0) SET_D(0, qv_add<uint32_t>(c, D(0), D(0)));                       /*~ add.l d0,d0 */
    QV_AT(0x02C8B2) SET_D(0, qv_sub<uint32_t>(c, D(2), D(0)));                       /*~ sub.l d2,d0 */
    QV_AT(0x02C8B4) SET_DW(6, qv_move<uint16_t>(c, DW(0)));                          /*~ move.w d0,d6 */
    QV_AT(0x02C8B6) SET_D(1, qv_moveq(c, 0));                                        /*~ moveq #0,d1 */
    QV_AT(0x02C8B8) SET_DW(1, qv_move<uint16_t>(c, REC_W(2)));                       /*~ move.w 2(a2,d4.w),d1 */
    QV_AT(0x02C8BC) SET_D(1, qv_add<uint32_t>(c, D(1), D(1)));                       /*~ add.l d1,d1 */
    QV_AT(0x02C8BE) SET_D(1, qv_sub<uint32_t>(c, D(3), D(1)));                       /*~ sub.l d3,d1 */
    QV_AT(0x02C8C0) SET_D(1, qv_neg<uint32_t>(c, D(1)));                             /*~ neg.l d1 */
    QV_AT(0x02C8C2) SET_D(7, qv_move<uint32_t>(c, D(1)));                            /*~ move.l d1,d7 */
    // step: the entry, model 117
    QV_AT(0x02C8C4) QV_LIST_ROOM(3, ENTRY, 0x02C8FA)
                    qv_move_postinc<uint16_t>(rt, 3, 1);                             /*~ move.w #1,(a3)+ */
    QV_AT(0x02C8C8) qv_move_postinc<uint16_t>(rt, 3, 0x75);                          /*~ move.w #$75,(a3)+ */
    QV_AT(0x02C8CC) qv_move_postinc<uint16_t>(rt, 3, 0);                             /*~ move.w #0,(a3)+ */
    QV_AT(0x02C8D0) qv_move_postinc<uint16_t>(rt, 3, DW(6));                         /*~ move.w d6,(a3)+ */
    QV_AT(0x02C8D2) SET_DW(1, qv_load_at<uint16_t>(rt, CAM_Y));                      /*~ move.w $100B08,d1 */
    QV_AT(0x02C8D8) SET_DW(1, qv_add<uint16_t>(c, REC_W(10), DW(1)));                /*~ add.w 10(a2,d4.w),d1 */
    QV_AT(0x02C8DC) SET_DW(1, qv_add<uint16_t>(c, 50, DW(1)));                       /*~ addi.w #50,d1 */
    QV_AT(0x02C8E0) qv_move_postinc<uint16_t>(rt, 3, DW(1));                         /*~ move.w d1,(a3)+ */
    QV_AT(0x02C8E2) qv_move_postinc<uint16_t>(rt, 3, DW(7));                         /*~ move.w d7,(a3)+ */
    QV_AT(0x02C8E4) SET_D(0, qv_move<uint32_t>(c, SHOT_L(16)));                      /*~ move.l 16(a2,d4.w),d0 */
    QV_AT(0x02C8E8) qv_move_postinc<uint32_t>(rt, 3, D(0));                          /*~ move.l d0,(a3)+ */
    QV_AT(0x02C8EA) SET_D(0, qv_move<uint32_t>(c, SHOT_L(20)));                      /*~ move.l 20(a2,d4.w),d0 */
    QV_AT(0x02C8EE) qv_move_postinc<uint32_t>(rt, 3, D(0));                          /*~ move.l d0,(a3)+ */
    QV_AT(0x02C8F0) SET_D(0, qv_move<uint32_t>(c, SHOT_L(24)));                      /*~ move.l 24(a2,d4.w),d0 */
    QV_AT(0x02C8F4) qv_move_postinc<uint32_t>(rt, 3, D(0));                          /*~ move.l d0,(a3)+ */
    QV_AT(0x02C8F6) qv_move_postinc<uint16_t>(rt, 3, 4);                             /*~ move.w #4,(a3)+ */
    // step: next shot while below the end offset
    QV_AT(0x02C8FA) SET_DW(4, qv_add<uint16_t>(c, 32, DW(4)));                       /*~ addi.w #32,d4 */
    QV_AT(0x02C8FE) qv_cmp<uint16_t>(c, qv_rd<uint16_t>(rt, SHOT_END), DW(4));       /*~ cmp.w $10D2A4,d4 */
    QV_AT(0x02C904) QV_BCC(qv_cond(c, QV_CC_CS), 0x02C904, 0x02C872);                /*~ bcs.w $02C872 */
    QV_AT(0x02C908) qv_wr<uint16_t>(rt, A(3), qv_move<uint16_t>(c, 0xFFFF));         /*~ move.w #$FFFF,(a3) */
    QV_AT(0x02C90C) qv_wr<uint32_t>(rt, LIST_PTR, qv_move<uint32_t>(c, A(3)));       /*~ move.l a3,$100824 */
    QV_AT(0x02C912) QV_RTS(0x02C912);                                                // rts
    QV_END(master_view_list_105800)
}
#undef SHOT_L
#undef QV_CAMERA_DOUBLES
const uint32_t shots_cases[] = {
    0x02C842, 0x02C844, 0x02C84A, 0x02C84C, 0x02C84E, 0x02C854, 0x02C856, 0x02C85C, 0x02C862, 0x02C868,
    0x02C872, 0x02C876, 0x02C87A, 0x02C87E, 0x02C884, 0x02C888, 0x02C88E, 0x02C894, 0x02C89A, 0x02C89C,
    0x02C89E, 0x02C8A2, 0x02C8A6, 0x02C8A8, 0x02C8AC, 0x02C8B0, 0x02C8B2, 0x02C8B4, 0x02C8B6, 0x02C8B8,
    0x02C8BC, 0x02C8BE, 0x02C8C0, 0x02C8C2, 0x02C8C4, 0x02C8C8, 0x02C8CC, 0x02C8D0, 0x02C8D2, 0x02C8D8,
    0x02C8DC, 0x02C8E0, 0x02C8E2, 0x02C8E4, 0x02C8E8, 0x02C8EA, 0x02C8EE, 0x02C8F0, 0x02C8F4, 0x02C8F6,
    0x02C8FA, 0x02C8FE, 0x02C904, 0x02C908, 0x02C90C, 0x02C912};

// ---- per-kind dispatch ----
// The dispatcher (A: table 0x02C9C4, end word 0x10D2A6, turns the spin angle
// 0x101680; B: table 0x02CA96, end word 0x10D2A8) and its front end over the
// records at offsets 0 and 0x100.
struct kinds_desc {
    uint32_t front;   // master_view_kinds_all_x
    uint32_t base;    // master_view_kinds_x; its loop head is base + 28
    uint32_t table;
    uint32_t end_word;
    bool spin;
};
constexpr kinds_desc kinds_a{0x02C958, 0x02C974, 0x02C9C4, 0x10D2A6, true};
constexpr kinds_desc kinds_b{0x02CA32, 0x02CA4E, 0x02CA96, 0x10D2A8, false};

template <const kinds_desc& K>
uint32_t master_view_kinds_all(uint32_t pc) {
    constexpr uint32_t F = K.front;
    QV_BEGIN(qvm_rt, F)
    QV_ATL(F + 0, l0) SET_A(2, RECORDS);                                             /*~ lea $904000,a2 */
    QV_ATL(F + 6, l6) SET_A(3, qv_rd<uint32_t>(rt, LIST_PTR));                       /*~ movea.l $100824,a3 */
    QV_ATL(F + 12, l12) SET_DW(4, qv_move<uint16_t>(c, 0));                          /*~ move.w #0,d4 */
    QV_ATL(F + 16, l16) qv_move_at<uint16_t>(rt, K.end_word, 512);                   /*~ move.w #512,end */
    QV_ATL(F + 24, l24) QV_JMP(F + 24, K.base + 28);                                 /*~ bra.w loop head */
    QV_END((master_view_kinds_all<K>))
}
template <const kinds_desc& K>
constexpr uint32_t kinds_all_cases[] = {K.front, K.front + 6, K.front + 12, K.front + 16, K.front + 24};

// The dispatch body from the loop head H to the end word (B + 28 on).
#define QV_KINDS_LOOP(H, K)                                                                                   \
    QV_ATL(H + 0, l28) SET_A(0, K.table);                                /*~ lea table(pc),a0 */              \
    QV_ATL(H + 4, l32) {}                                                /*~ nop */                           \
    QV_ATL(H + 6, l34) SET_DW(0, qv_move<uint16_t>(c, REC_W(38)));       /*~ move.w 38(a2,d4.w),d0 */         \
    QV_ATL(H + 10, l38) SET_DW(0, qv_lsl<uint16_t>(c, DW(0), 1));        /*~ lsl.w #1,d0 */                   \
    QV_ATL(H + 12, l40) SET_DW(0, qv_lsl<uint16_t>(c, DW(0), 1));        /*~ lsl.w #1,d0 */                   \
    QV_ATL(H + 14, l42) SET_A(0, qv_table_long(rt, A(0), D(0)));         /*~ movea.l 0(a0,d0.w),a0 */         \
    QV_ATL(H + 18, l46) QV_JSR_IND(H + 18, H + 20, A(0));                /* jsr (a0) */                       \
    QV_ATL(H + 20, l48) SET_DW(4, qv_add<uint16_t>(c, 0x100, DW(4)));    /*~ addi.w #$100,d4 */               \
    QV_ATL(H + 24, l52) qv_cmp<uint16_t>(c, qv_rd<uint16_t>(rt, K.end_word), DW(4));  /*~ cmp.w end,d4 */     \
    QV_ATL(H + 30, l58) QV_BCCL(qv_cond(c, QV_CC_CS), H + 30, H, l28);   /*~ bcs.s loop head */

// The set-up and the loop, common to both dispatchers (B to B + 58).
#define QV_KINDS_HEAD(B, K)                                                                                   \
    QV_ATL(B + 0, l0) SET_A(2, RECORDS);                                 /*~ lea $904000,a2 */                \
    QV_ATL(B + 6, l6) SET_A(3, qv_rd<uint32_t>(rt, LIST_PTR));           /*~ movea.l $100824,a3 */            \
    QV_ATL(B + 12, l12) SET_DW(4, qv_load_at<uint16_t>(rt, FIRST));      /*~ move.w $900A10,d4 */             \
    QV_ATL(B + 18, l18) qv_copy_at<uint16_t>(rt, END, K.end_word);       /*~ move.w $900A12,end */            \
    QV_KINDS_LOOP(B + 28, K)

// master_view_kinds_a: the loop, then the spin angle, the end word, the pointer.
template <const kinds_desc& K>
uint32_t master_view_kinds_spin(uint32_t pc) {
    constexpr uint32_t B = K.base, H = K.base + 28;
    QV_BEGIN(qvm_rt, B)
    QV_KINDS_HEAD(B, K)
    QV_ATL(H + 32, l60) qv_addi_at<uint16_t>(rt, 0x1AAA, 0x101680);                  /*~ addi.w #$1AAA,$101680 */
    QV_ATL(H + 40, l68) qv_wr<uint16_t>(rt, A(3), qv_move<uint16_t>(c, 0xFFFF));     /*~ move.w #$FFFF,(a3) */
    QV_ATL(H + 44, l72) qv_wr<uint32_t>(rt, LIST_PTR, qv_move<uint32_t>(c, A(3)));   /*~ move.l a3,$100824 */
    QV_ATL(H + 50, l78) QV_RTS(H + 50);                                              // rts
    QV_END((master_view_kinds_spin<K>))
}
// master_view_kinds_b: the loop, the end word, the pointer.
template <const kinds_desc& K>
uint32_t master_view_kinds_plain(uint32_t pc) {
    constexpr uint32_t B = K.base, H = K.base + 28;
    QV_BEGIN(qvm_rt, B)
    QV_KINDS_HEAD(B, K)
    QV_ATL(H + 32, l60) qv_wr<uint16_t>(rt, A(3), qv_move<uint16_t>(c, 0xFFFF));     /*~ move.w #$FFFF,(a3) */
    QV_ATL(H + 36, l64) qv_wr<uint32_t>(rt, LIST_PTR, qv_move<uint32_t>(c, A(3)));   /*~ move.l a3,$100824 */
    QV_ATL(H + 42, l70) QV_RTS(H + 42);                                              // rts
    QV_END((master_view_kinds_plain<K>))
}
#undef QV_KINDS_HEAD
#undef QV_KINDS_LOOP
#define KINDS_HEAD_CASES(K) K.base, K.base + 6, K.base + 12, K.base + 18, K.base + 28, K.base + 32, K.base + 34, \
                            K.base + 38, K.base + 40, K.base + 42, K.base + 46, K.base + 48, K.base + 52, K.base + 58
constexpr uint32_t kinds_a_cases[] = {KINDS_HEAD_CASES(kinds_a), 0x02C9B0, 0x02C9B8, 0x02C9BC, 0x02C9C2};
constexpr uint32_t kinds_b_cases[] = {KINDS_HEAD_CASES(kinds_b), 0x02CA8A, 0x02CA8E, 0x02CA94};
#undef KINDS_HEAD_CASES

// ---- ROM words of another output's model table, held as a row ----
constexpr x68_stretch rows[] = {
    x68_row(0x02C474, 0x02C474, 0x02C478, 2, X68_FALLS_OFF, 0x02C47C),
};

}  // namespace

extern const qv_fn_desc master_record_outputs_fns[] = {
    {"master_view_own_record_all", 0x02C39C, 0x02C3B4, 5, master_view_own_record_all, own_record_all_cases,
     std::size(own_record_all_cases)},
    {"master_view_own_record", 0x02C3B6, 0x02C472, 53, master_view_own_record, own_record_cases,
     std::size(own_record_cases)},
    x68_stretch_desc<&qvm_rt, rows, 0>("master_own_record_models"),
    {"master_view_vehicle_t2", 0x02C498, 0x02C4A6, 4, master_view_vehicle_t2, vehicle_t2_cases,
     std::size(vehicle_t2_cases)},
    {"master_view_vehicle", 0x02C4A8, 0x02C5CC, 71, master_view_vehicle, vehicle_cases, std::size(vehicle_cases)},
    {"master_view_record_t3", 0x02C648, 0x02C652, 4, master_view_record_t3, record_t3_cases,
     std::size(record_t3_cases)},
    {"master_view_record_t4", 0x02C654, 0x02C658, 2, master_view_record_t4, record_t4_cases,
     std::size(record_t4_cases)},
    {"master_view_record", 0x02C65A, 0x02C6EA, 42, master_view_record, record_cases, std::size(record_cases)},
    {"master_view_record_group", 0x02C6EE, 0x02C790, 50, master_view_record_group, record_group_cases,
     std::size(record_group_cases)},
    {"master_view_list_105800_all", 0x02C812, 0x02C83E, 11, master_view_list_105800_all, shots_all_cases,
     std::size(shots_all_cases)},
    {"master_view_list_105800", 0x02C842, 0x02C912, 56, master_view_list_105800, shots_cases, std::size(shots_cases)},
    {"master_view_kinds_all_a", 0x02C958, 0x02C970, 5, master_view_kinds_all<kinds_a>, kinds_all_cases<kinds_a>,
     std::size(kinds_all_cases<kinds_a>)},
    {"master_view_kinds_a", 0x02C974, 0x02C9C2, 18, master_view_kinds_spin<kinds_a>, kinds_a_cases,
     std::size(kinds_a_cases)},
    {"master_view_kinds_all_b", 0x02CA32, 0x02CA4A, 5, master_view_kinds_all<kinds_b>, kinds_all_cases<kinds_b>,
     std::size(kinds_all_cases<kinds_b>)},
    {"master_view_kinds_b", 0x02CA4E, 0x02CA94, 17, master_view_kinds_plain<kinds_b>, kinds_b_cases,
     std::size(kinds_b_cases)},
};
extern const uint32_t master_record_outputs_fns_n = std::size(master_record_outputs_fns);
