// The other vehicles and the burst list 0x104810.
//
// master_view_others walks records of master_shared_records (0x904000) and
// writes one type-1 entry per drawn record, two when bit 2 of its flags is
// set; each drawn record then gets its per-record step through the ROM table
// 0x02BD38 (master_view_others_extra): one of the spinning objects or an
// empty routine. Its front ends walk the two vehicle records
// (master_view_others_all, into the loop head 0x02BA04) or draw the
// cabinet's own record past the skip tests (master_view_others_one, into
// 0x02BA28). master_view_others_model and master_view_others_y_offset pick the
// model words and the y offset of a drawn record.
//
// master_list_104810_start fills the eight records of the list 0x104810
// around a point of the work list 0x104600 and starts its countdown 0x104800;
// master_list_104810_stop clears the countdown.
#include <iterator>

#include "cpu68k/exec68k.h"
#include "cpu68k/qv_kit.h"
#include "translated/master/display/list_room.h"
#include "dsp/wide.h"

namespace {

constexpr uint32_t LIST_PTR = 0x100824, LOOKUP_LONG = 0x02A220, ATAN2 = 0x02A0B4, MAP_CELL = 0x015754;
constexpr uint32_t CAM_HEADING = 0x100B02, CAM_X = 0x100B06, CAM_Y = 0x100B08, CAM_Z = 0x100B0A;
constexpr uint32_t OTHERS_WALK = 0x02BA04, OTHERS_BODY = 0x02BA28, OTHERS_Y_OFFSET = 0x02BBCA,
                   OTHERS_MODEL = 0x02BC30, OTHERS_EXTRA = 0x02BD1E;
constexpr uint32_t OTHERS_END = 0x10D268, SPIN_ANGLE = 0x10D26A, OTHERS_INDEX = 0x10D26C,
                   OTHERS_MODEL2 = 0x10D26E, SAVE_X = 0x10D270, SAVE_Y = 0x10D272, SAVE_Z = 0x10D274,
                   SAVE_L1 = 0x10D276, SAVE_L2 = 0x10D27A, SAVE_L3 = 0x10D27E, OTHERS_MODE = 0x10D282;

#define PUTW(v) qv_move_postinc<uint16_t>(rt, 3, uint16_t(v))
#define PUTL(v) qv_move_postinc<uint32_t>(rt, 3, uint32_t(v))

uint32_t master_list_104810_start(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x02B906)
    // step: the point of the record at the offset 0x900216, when bit 15 of its +44 is set
    QV_AT(0x02B906) SET_A(2, 0x904000);                                                             /*~ lea $904000,a2 */
    QV_AT(0x02B90C) SET_DW(4, qv_load_at<uint16_t>(rt, 0x900216));                                  /*~ move.w $900216,d4 */
    QV_AT(0x02B912) SET_DW(5, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 44, D(4), true)))); /*~ move.w 44(a2,d4.w),d5 */
    QV_AT(0x02B916) SET_DW(0, qv_move<uint16_t>(c, DW(5)));                                         /*~ move.w d5,d0 */
    QV_AT(0x02B918) SET_DW(0, qv_and<uint16_t>(c, 0x8000, DW(0)));                                  /*~ andi.w #$8000,d0 */
    QV_AT(0x02B91C) QV_BCC(qv_cond(c, QV_CC_EQ), 0x02B91C, 0x02B9A0);                               /*~ beq.w done */
    QV_AT(0x02B920) SET_A(3, 0x104600);                                                             /*~ lea $104600,a3 */
    QV_AT(0x02B926) SET_DW(5, qv_and<uint16_t>(c, 0x0FF0, DW(5)));                                  /*~ andi.w #$0FF0,d5 */
    QV_AT(0x02B92A) qv_tst<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(3), 4, D(5), true)));       /*~ tst.w 4(a3,d5.w) */
    QV_AT(0x02B92E) QV_BCC(qv_cond(c, QV_CC_EQ), 0x02B92E, 0x02B9A0);                               /*~ beq.w done */
    // step: the point is used up; the countdown starts
    QV_AT(0x02B932) qv_clr_at<uint16_t>(rt, qv_ea_idx(A(3), 4, D(5), true));                        /*~ clr.w 4(a3,d5.w) */
    QV_AT(0x02B936) qv_move_at<uint16_t>(rt, 0x104800, 256);                                        /*~ move.w #256,$104800 */
    // step: eight records around the point
    QV_AT(0x02B93E) SET_A(2, 0x104810);                                                             /*~ lea $104810,a2 */
    QV_AT(0x02B944) SET_A(0, 0x02B88E);                                                             /*~ lea $02B88E,a0 */
    QV_AT(0x02B94A) SET_A(1, 0x02B8AE);                                                             /*~ lea $02B8AE,a1 */
    QV_AT(0x02B950) SET_DW(7, qv_move<uint16_t>(c, 7));                                             /*~ move.w #7,d7 */
    QV_AT(0x02B954) qv_wr<uint32_t>(rt, A(2), qv_move<uint32_t>(c, qv_rd<uint32_t>(rt, A(0)))); SET_A(0, A(0) + 4); /*~ move.l (a0)+,(a2) */
    QV_AT(0x02B956) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(3), 0, D(5), true)))); /*~ move.w 0(a3,d5.w),d0 */
    QV_AT(0x02B95A) SET_DW(0, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, A(1)), DW(0))); SET_A(1, A(1) + 2); /*~ add.w (a1)+,d0 */
    QV_AT(0x02B95C) qv_wr<uint16_t>(rt, A(2) + 4, qv_move<uint16_t>(c, DW(0)));                     /*~ move.w d0,4(a2) */
    QV_AT(0x02B960) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(3), 2, D(5), true)))); /*~ move.w 2(a3,d5.w),d0 */
    QV_AT(0x02B964) SET_DW(0, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, A(1)), DW(0))); SET_A(1, A(1) + 2); /*~ add.w (a1)+,d0 */
    QV_AT(0x02B966) qv_wr<uint16_t>(rt, A(2) + 6, qv_move<uint16_t>(c, DW(0)));                     /*~ move.w d0,6(a2) */
    QV_AT(0x02B96A) qv_wr<uint16_t>(rt, A(2) + 8, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1)))); SET_A(1, A(1) + 2); /*~ move.w (a1)+,8(a2) */
    QV_AT(0x02B96E) qv_wr<uint16_t>(rt, A(2) + 10, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1)))); SET_A(1, A(1) + 2); /*~ move.w (a1)+,10(a2) */
    QV_AT(0x02B972) qv_move_at<uint16_t>(rt, A(2) + 12, 0);                                         /*~ move.w #0,12(a2) */
    QV_AT(0x02B978) SET_A(2, A(2) + 16);                                                            /*~ lea 16(a2),a2 */
    QV_AT(0x02B97C) QV_DBCC(QV_CC_F, 7, 0x02B97C, 0x02B954);                                        /*~ dbf d7,loop */
    // step: the direction code: the record angle rounded to a quarter turn
    QV_AT(0x02B980) SET_A(2, 0x904000);                                                             /*~ lea $904000,a2 */
    QV_AT(0x02B986) SET_DW(4, qv_load_at<uint16_t>(rt, 0x900216));                                  /*~ move.w $900216,d4 */
    QV_AT(0x02B98C) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 4, D(4), true)))); /*~ move.w 4(a2,d4.w),d0 */
    QV_AT(0x02B990) SET_DW(0, qv_add<uint16_t>(c, 0x2000, DW(0)));                                  /*~ addi.w #$2000,d0 */
    QV_AT(0x02B994) SET_DW(0, qv_and<uint16_t>(c, 0xC000, DW(0)));                                  /*~ andi.w #$C000,d0 */
    QV_AT(0x02B998) SET_DW(0, qv_rol<uint16_t>(c, DW(0), 4));                                       /*~ rol.w #4,d0 */
    QV_AT(0x02B99A) qv_wr<uint16_t>(rt, 0x101A90, qv_move<uint16_t>(c, DW(0)));                     /*~ move.w d0,$101A90 */
    QV_AT(0x02B9A0) QV_RTS(0x02B9A0);                                                               // rts
    QV_END(master_list_104810_start)
}

uint32_t master_list_104810_stop(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x02B9A2)
    QV_AT(0x02B9A2) qv_clr_at<uint16_t>(rt, 0x104800);                                              /*~ clr.w $104800 */
    QV_AT(0x02B9A8) QV_RTS(0x02B9A8);                                                               // rts
    QV_END(master_list_104810_stop)
}

uint32_t master_view_others_all(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x02B9AA)
    QV_AT(0x02B9AA) SET_A(6, 0x904000);                                                             /*~ lea $904000,a6 */
    QV_AT(0x02B9B0) SET_DW(7, qv_move<uint16_t>(c, 0));                                             /*~ move.w #0,d7 */
    QV_AT(0x02B9B4) qv_move_at<uint16_t>(rt, 0x10D268, 512);                                        /*~ move.w #512,$10D268 */
    QV_AT(0x02B9BC) SET_A(4, 0x107880);                                                             /*~ lea $107880,a4 */
    QV_AT(0x02B9C2) QV_JMP(0x02B9C2, OTHERS_WALK);                                                  /*~ bra.w $02BA04 */
    QV_END(master_view_others_all)
}

uint32_t master_view_others_one(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x02B9C6)
    QV_AT(0x02B9C6) SET_A(6, 0x904000);                                                             /*~ lea $904000,a6 */
    QV_AT(0x02B9CC) SET_DW(7, qv_load_at<uint16_t>(rt, 0x90020E));                                  /*~ move.w $90020E,d7 */
    QV_AT(0x02B9D2) SET_DW(0, qv_move<uint16_t>(c, DW(7)));                                         /*~ move.w d7,d0 */
    QV_AT(0x02B9D4) SET_DW(0, qv_add<uint16_t>(c, 0x100, DW(0)));                                   /*~ addi.w #$100,d0 */
    QV_AT(0x02B9D8) qv_wr<uint16_t>(rt, 0x10D268, qv_move<uint16_t>(c, DW(0)));                     /*~ move.w d0,$10D268 */
    QV_AT(0x02B9DE) SET_A(4, 0x107880);                                                             /*~ lea $107880,a4 */
    QV_AT(0x02B9E4) QV_JMP(0x02B9E4, OTHERS_BODY);                                                  /*~ bra.w $02BA28 */
    QV_END(master_view_others_one)
}

uint32_t master_view_others(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x02B9E8)
    // step: the walk over the current record list
    QV_AT(0x02B9E8) SET_A(6, 0x904000);                                                             /*~ lea $904000,a6 */
    QV_AT(0x02B9EE) SET_DW(7, qv_load_at<uint16_t>(rt, 0x900A10));                                  /*~ move.w $900A10,d7 */
    QV_AT(0x02B9F4) qv_copy_at<uint16_t>(rt, 0x900A12, 0x10D268);                                   /*~ move.w $900A12,$10D268 */
    QV_AT(0x02B9FE) SET_A(4, 0x107880);                                                             /*~ lea $107880,a4 */
    // step: (0x02BA04) skip the own record, an inactive one, one of another group
    QV_AT(0x02BA04) qv_cmp<uint16_t>(c, qv_rd<uint16_t>(rt, 0x90020E), DW(7));                      /*~ cmp.w $90020E,d7 */
    QV_AT(0x02BA0A) QV_BCC(qv_cond(c, QV_CC_EQ), 0x02BA0A, 0x02BBBA);                               /*~ beq.w next */
    QV_AT(0x02BA0E) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(6), 20, D(7), true)))); /*~ move.w 20(a6,d7.w),d0 */
    QV_AT(0x02BA12) SET_DW(0, qv_and<uint16_t>(c, 6, DW(0)));                                       /*~ andi.w #6,d0 */
    QV_AT(0x02BA16) QV_BCC(qv_cond(c, QV_CC_EQ), 0x02BA16, 0x02BBBA);                               /*~ beq.w next */
    QV_AT(0x02BA1A) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(6), 80, D(7), true)))); /*~ move.w 80(a6,d7.w),d0 */
    QV_AT(0x02BA1E) qv_cmp<uint16_t>(c, qv_rd<uint16_t>(rt, 0x900222), DW(0));                      /*~ cmp.w $900222,d0 */
    QV_AT(0x02BA24) QV_BCC(qv_cond(c, QV_CC_NE), 0x02BA24, 0x02BBBA);                               /*~ bne.w next */
    // step: (0x02BA28) the view bearing test
    QV_AT(0x02BA28) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(6), 0, D(7), true)))); /*~ move.w 0(a6,d7.w),d0 */
    QV_AT(0x02BA2C) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, CAM_X), DW(0)));              /*~ sub.w $100B06,d0 */
    QV_AT(0x02BA32) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(6), 2, D(7), true)))); /*~ move.w 2(a6,d7.w),d1 */
    QV_AT(0x02BA36) SET_DW(1, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, CAM_Z), DW(1)));              /*~ sub.w $100B0A,d1 */
    QV_AT(0x02BA3C) QV_JSR(0x02BA3C, 0x02BA42, ATAN2);                                              /*~ jsr $02A0B4 */
    QV_AT(0x02BA42) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, CAM_HEADING), DW(0)));        /*~ sub.w $100B02,d0 */
    QV_AT(0x02BA48) QV_BCC(qv_cond(c, QV_CC_PL), 0x02BA48, 0x02BA4C);                               /*~ bpl.s */
    QV_AT(0x02BA4A) SET_DW(0, qv_neg<uint16_t>(c, DW(0)));                                          /*~ neg.w d0 */
    QV_AT(0x02BA4C) qv_cmp<uint16_t>(c, uint16_t(wide_cull_angle(0x2500)), DW(0));                  /*~ cmpi.w #$2500,d0 */
    QV_AT(0x02BA50) QV_BCC(qv_cond(c, QV_CC_CC), 0x02BA50, 0x02BBBA);                               /*~ bcc.w next */
    // step: the mode word: 0 with a second entry, 4 without
    QV_AT(0x02BA54) qv_move_at<uint16_t>(rt, OTHERS_MODE, 0);                                       /*~ move.w #0,$10D282 */
    QV_AT(0x02BA5C) qv_btst<uint8_t>(c, qv_rd<uint8_t>(rt, qv_ea_idx(A(6), 21, D(7), true)), 2);    /*~ btst #2,21(a6,d7.w) */
    QV_AT(0x02BA62) QV_BCC(qv_cond(c, QV_CC_NE), 0x02BA62, 0x02BA6C);                               /*~ bne.s */
    QV_AT(0x02BA64) qv_move_at<uint16_t>(rt, OTHERS_MODE, 4);                                       /*~ move.w #4,$10D282 */
    QV_AT(0x02BA6C) qv_tst<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(6), 0, D(7), true)));       /*~ tst.w 0(a6,d7.w) */
    QV_AT(0x02BA70) QV_BCC(qv_cond(c, QV_CC_EQ), 0x02BA70, 0x02BBBA);                               /*~ beq.w next */
    // step: x and z fields (D4, D5) and the range test on |X| + |Z|
    QV_AT(0x02BA74) SET_D(4, qv_moveq(c, 0));                                                       /*~ moveq #0,d4 */
    QV_AT(0x02BA76) SET_DW(4, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(6), 0, D(7), true)))); /*~ move.w 0(a6,d7.w),d4 */
    QV_AT(0x02BA7A) SET_D(4, qv_add<uint32_t>(c, D(4), D(4)));                                      /*~ add.l d4,d4 */
    QV_AT(0x02BA7C) SET_D(0, qv_moveq(c, 0));                                                       /*~ moveq #0,d0 */
    QV_AT(0x02BA7E) SET_DW(0, qv_load_at<uint16_t>(rt, CAM_X));                                     /*~ move.w $100B06,d0 */
    QV_AT(0x02BA84) SET_D(0, qv_add<uint32_t>(c, D(0), D(0)));                                      /*~ add.l d0,d0 */
    QV_AT(0x02BA86) SET_D(4, qv_sub<uint32_t>(c, D(0), D(4)));                                      /*~ sub.l d0,d4 */
    QV_AT(0x02BA88) SET_D(2, qv_move<uint32_t>(c, D(4)));                                           /*~ move.l d4,d2 */
    QV_AT(0x02BA8A) QV_BCC(qv_cond(c, QV_CC_PL), 0x02BA8A, 0x02BA8E);                               /*~ bpl.s */
    QV_AT(0x02BA8C) SET_D(2, qv_neg<uint32_t>(c, D(2)));                                            /*~ neg.l d2 */
    QV_AT(0x02BA8E) SET_D(5, qv_moveq(c, 0));                                                       /*~ moveq #0,d5 */
    QV_AT(0x02BA90) SET_DW(5, qv_load_at<uint16_t>(rt, CAM_Z));                                     /*~ move.w $100B0A,d5 */
    QV_AT(0x02BA96) SET_D(5, qv_add<uint32_t>(c, D(5), D(5)));                                      /*~ add.l d5,d5 */
    QV_AT(0x02BA98) SET_D(0, qv_moveq(c, 0));                                                       /*~ moveq #0,d0 */
    QV_AT(0x02BA9A) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(6), 2, D(7), true)))); /*~ move.w 2(a6,d7.w),d0 */
    QV_AT(0x02BA9E) SET_D(0, qv_add<uint32_t>(c, D(0), D(0)));                                      /*~ add.l d0,d0 */
    QV_AT(0x02BAA0) SET_D(5, qv_sub<uint32_t>(c, D(0), D(5)));                                      /*~ sub.l d0,d5 */
    QV_AT(0x02BAA2) SET_D(3, qv_move<uint32_t>(c, D(5)));                                           /*~ move.l d5,d3 */
    QV_AT(0x02BAA4) QV_BCC(qv_cond(c, QV_CC_PL), 0x02BAA4, 0x02BAA8);                               /*~ bpl.s */
    QV_AT(0x02BAA6) SET_D(3, qv_neg<uint32_t>(c, D(3)));                                            /*~ neg.l d3 */
    QV_AT(0x02BAA8) SET_D(2, qv_add<uint32_t>(c, D(3), D(2)));                                      /*~ add.l d3,d2 */
    QV_AT(0x02BAAA) qv_cmp<uint32_t>(c, 24000, D(2));                                               /*~ cmpi.l #24000,d2 */
    QV_AT(0x02BAB0) QV_BCC(qv_cond(c, QV_CC_CC), 0x02BAB0, 0x02BBBA);                               /*~ bcc.w next */
    // step: the model index: kind, plus 16 while the firing countdown runs
    QV_AT(0x02BAB4) SET_DW(0, qv_move<uint16_t>(c, 0));                                             /*~ move.w #0,d0 */
    QV_AT(0x02BAB8) qv_tst<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(4), -114, D(7), true)));    /*~ tst.w -114(a4,d7.w) */
    QV_AT(0x02BABC) QV_BCC(qv_cond(c, QV_CC_EQ), 0x02BABC, 0x02BAC6);                               /*~ beq.s */
    QV_AT(0x02BABE) qv_wr<uint16_t>(rt, qv_ea_idx(A(4), -114, D(7), true), qv_sub<uint16_t>(c, 1, qv_rd<uint16_t>(rt, qv_ea_idx(A(4), -114, D(7), true)))); /*~ subq.w #1,-114(a4,d7.w) */
    QV_AT(0x02BAC2) SET_DW(0, qv_move<uint16_t>(c, 16));                                            /*~ move.w #16,d0 */
    QV_AT(0x02BAC6) SET_DW(0, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(6), 38, D(7), true)), DW(0))); /*~ add.w 38(a6,d7.w),d0 */
    QV_AT(0x02BACA) qv_wr<uint16_t>(rt, OTHERS_INDEX, qv_move<uint16_t>(c, DW(0)));                 /*~ move.w d0,$10D26C */
    QV_AT(0x02BAD0) QV_JSR(0x02BAD0, 0x02BAD4, OTHERS_MODEL);                                       /*~ bsr.w $02BC30 */
    // step: the first entry: model, x, y (with its offset), z; the saved words
    // and the map cell are kept whether or not it is written: each run of its
    // writes asks for the room left of the entry
    QV_AT(0x02BAD4) SET_A(3, qv_rd<uint32_t>(rt, LIST_PTR));                                        /*~ movea.l $100824,a3 */
    QV_AT(0x02BADA) QV_LIST_ROOM(3, master_list_room::ENTRY_13, 0x02BAE6)
                    PUTW(1);                                                                        /*~ move.w #1,(a3)+ */
    QV_AT(0x02BADE) PUTW(DW(0));                                                                    /*~ move.w d0,(a3)+ */
    QV_AT(0x02BAE0) PUTW(0);                                                                        /*~ move.w #0,(a3)+ */
    QV_AT(0x02BAE4) PUTW(DW(4));                                                                    /*~ move.w d4,(a3)+ */
    QV_AT(0x02BAE6) qv_wr<uint16_t>(rt, SAVE_X, qv_move<uint16_t>(c, DW(4)));                       /*~ move.w d4,$10D270 */
    QV_AT(0x02BAEC) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(6), 8, D(7), true)))); /*~ move.w 8(a6,d7.w),d1 */
    QV_AT(0x02BAF0) SET_DW(1, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, CAM_Y), DW(1)));              /*~ add.w $100B08,d1 */
    QV_AT(0x02BAF6) SET_DW(0, qv_move<uint16_t>(c, DW(1)));                                         /*~ move.w d1,d0 */
    QV_AT(0x02BAF8) SET_DW(0, qv_add<uint16_t>(c, 2, DW(0)));                                       /*~ addi.w #2,d0 */
    QV_AT(0x02BAFC) qv_wr<uint16_t>(rt, SAVE_Y, qv_move<uint16_t>(c, DW(0)));                       /*~ move.w d0,$10D272 */
    QV_AT(0x02BB02) QV_JSR(0x02BB02, 0x02BB06, OTHERS_Y_OFFSET);                                    /*~ bsr.w $02BBCA */
    QV_AT(0x02BB06) QV_LIST_ROOM(3, master_list_room::ENTRY_13 - 8, 0x02BB0A)
                    PUTW(DW(1));                                                                    /*~ move.w d1,(a3)+ */
    QV_AT(0x02BB08) PUTW(DW(5));                                                                    /*~ move.w d5,(a3)+ */
    QV_AT(0x02BB0A) qv_wr<uint16_t>(rt, SAVE_Z, qv_move<uint16_t>(c, DW(5)));                       /*~ move.w d5,$10D274 */
    // step: the map cell under the record
    QV_AT(0x02BB10) qv_wr<uint32_t>(rt, 0x101780, qv_move<uint32_t>(c, qv_rd<uint32_t>(rt, qv_ea_idx(A(6), 0, D(7), true)))); /*~ move.l 0(a6,d7.w),$101780 */
    QV_AT(0x02BB18) QV_JSR(0x02BB18, 0x02BB1E, MAP_CELL);                                           /*~ jsr $015754 */
    // step: the three rotation longs, kept for the second entry
    QV_AT(0x02BB1E) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(6), 12, D(7), true)))); /*~ move.w 12(a6,d7.w),d0 */
    QV_AT(0x02BB22) QV_JSR(0x02BB22, 0x02BB28, LOOKUP_LONG);                                        /*~ jsr $02A220 */
    QV_AT(0x02BB28) QV_LIST_ROOM(3, master_list_room::ENTRY_13 - 12, 0x02BB2A)
                    PUTL(D(0));                                                                     /*~ move.l d0,(a3)+ */
    QV_AT(0x02BB2A) qv_wr<uint32_t>(rt, SAVE_L1, qv_move<uint32_t>(c, D(0)));                       /*~ move.l d0,$10D276 */
    QV_AT(0x02BB30) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(6), 10, D(7), true)))); /*~ move.w 10(a6,d7.w),d0 */
    QV_AT(0x02BB34) SET_DW(0, qv_neg<uint16_t>(c, DW(0)));                                          /*~ neg.w d0 */
    QV_AT(0x02BB36) QV_JSR(0x02BB36, 0x02BB3C, LOOKUP_LONG);                                        /*~ jsr $02A220 */
    QV_AT(0x02BB3C) QV_LIST_ROOM(3, master_list_room::ENTRY_13 - 16, 0x02BB3E)
                    PUTL(D(0));                                                                     /*~ move.l d0,(a3)+ */
    QV_AT(0x02BB3E) qv_wr<uint32_t>(rt, SAVE_L2, qv_move<uint32_t>(c, D(0)));                       /*~ move.l d0,$10D27A */
    QV_AT(0x02BB44) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(6), 14, D(7), true)))); /*~ move.w 14(a6,d7.w),d0 */
    QV_AT(0x02BB48) QV_JSR(0x02BB48, 0x02BB4E, LOOKUP_LONG);                                        /*~ jsr $02A220 */
    QV_AT(0x02BB4E) QV_LIST_ROOM(3, master_list_room::ENTRY_13 - 20, 0x02BB50)
                    PUTL(D(0));                                                                     /*~ move.l d0,(a3)+ */
    QV_AT(0x02BB50) qv_wr<uint32_t>(rt, SAVE_L3, qv_move<uint32_t>(c, D(0)));                       /*~ move.l d0,$10D27E */
    QV_AT(0x02BB56) QV_LIST_ROOM(3, master_list_room::ENTRY_13 - 24, 0x02BB5A)
                    PUTW(4);                                                                        /*~ move.w #4,(a3)+ */
    QV_AT(0x02BB5A) qv_wr<uint16_t>(rt, A(3), qv_move<uint16_t>(c, 0xFFFF));                        /*~ move.w #$FFFF,(a3) */
    QV_AT(0x02BB5E) qv_wr<uint32_t>(rt, LIST_PTR, qv_move<uint32_t>(c, A(3)));                      /*~ move.l a3,$100824 */
    // step: the second entry, from the saved words
    QV_AT(0x02BB64) qv_cmpi_at<uint16_t>(rt, 4, OTHERS_MODE);                                       /*~ cmpi.w #4,$10D282 */
    QV_AT(0x02BB6C) QV_BCC(qv_cond(c, QV_CC_EQ), 0x02BB6C, 0x02BBB6);                               /*~ beq.w extra */
    QV_AT(0x02BB70) SET_A(3, qv_rd<uint32_t>(rt, LIST_PTR));                                        /*~ movea.l $100824,a3 */
    QV_AT(0x02BB76) QV_LIST_ROOM(3, master_list_room::ENTRY_13, 0x02BBAC)
                    PUTW(1);                                                                        /*~ move.w #1,(a3)+ */
    QV_AT(0x02BB7A) PUTW(qv_rd<uint16_t>(rt, OTHERS_MODEL2));                                       /*~ move.w $10D26E,(a3)+ */
    QV_AT(0x02BB80) PUTW(0);                                                                        /*~ move.w #0,(a3)+ */
    QV_AT(0x02BB84) PUTW(qv_rd<uint16_t>(rt, SAVE_X));                                              /*~ move.w $10D270,(a3)+ */
    QV_AT(0x02BB8A) PUTW(qv_rd<uint16_t>(rt, SAVE_Y));                                              /*~ move.w $10D272,(a3)+ */
    QV_AT(0x02BB90) PUTW(qv_rd<uint16_t>(rt, SAVE_Z));                                              /*~ move.w $10D274,(a3)+ */
    QV_AT(0x02BB96) PUTL(qv_rd<uint32_t>(rt, SAVE_L1));                                             /*~ move.l $10D276,(a3)+ */
    QV_AT(0x02BB9C) PUTL(qv_rd<uint32_t>(rt, SAVE_L2));                                             /*~ move.l $10D27A,(a3)+ */
    QV_AT(0x02BBA2) PUTL(qv_rd<uint32_t>(rt, SAVE_L3));                                             /*~ move.l $10D27E,(a3)+ */
    QV_AT(0x02BBA8) PUTW(4);                                                                        /*~ move.w #4,(a3)+ */
    QV_AT(0x02BBAC) qv_wr<uint16_t>(rt, A(3), qv_move<uint16_t>(c, 0xFFFF));                        /*~ move.w #$FFFF,(a3) */
    QV_AT(0x02BBB0) qv_wr<uint32_t>(rt, LIST_PTR, qv_move<uint32_t>(c, A(3)));                      /*~ move.l a3,$100824 */
    // step: the per-record step
    QV_AT(0x02BBB6) QV_JSR(0x02BBB6, 0x02BBBA, OTHERS_EXTRA);                                       /*~ bsr.w $02BD1E */
    // step: (0x02BBBA) the next record
    QV_AT(0x02BBBA) SET_DW(7, qv_add<uint16_t>(c, 0x100, DW(7)));                                   /*~ addi.w #$100,d7 */
    QV_AT(0x02BBBE) qv_cmp<uint16_t>(c, qv_rd<uint16_t>(rt, OTHERS_END), DW(7));                    /*~ cmp.w $10D268,d7 */
    QV_AT(0x02BBC4) QV_BCC(qv_cond(c, QV_CC_CS), 0x02BBC4, 0x02BA04);                               /*~ bcs.w walk */
    QV_AT(0x02BBC8) QV_RTS(0x02BBC8);                                                               // rts
    QV_END(master_view_others)
}

uint32_t master_view_others_y_offset(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x02BBCA)
    QV_AT(0x02BBCA) SET_A(7, qv_movem_store_predec<uint32_t>(rt, 0xBFFE, A(7)));                    /*~ movem.l d0/d2-d7/a0-a6,-(a7) */
    QV_AT(0x02BBCE) SET_DW(0, qv_load_at<uint16_t>(rt, OTHERS_INDEX));                              /*~ move.w $10D26C,d0 */
    QV_AT(0x02BBD4) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                                   /*~ add.w d0,d0 */
    QV_AT(0x02BBD6) SET_A(0, 0x02BBF0);                                                             /*~ lea $02BBF0(pc),a0 */
    QV_AT(0x02BBDA)                                                                                 /*~ nop */
    QV_AT(0x02BBDC) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 0, D(0), true)))); /*~ move.w 0(a0,d0.w),d0 */
    QV_AT(0x02BBE0) qv_tst_at<uint16_t>(rt, OTHERS_MODE);                                           /*~ tst.w $10D282 */
    QV_AT(0x02BBE6) QV_BCC(qv_cond(c, QV_CC_NE), 0x02BBE6, 0x02BBEA);                               /*~ bne.s */
    QV_AT(0x02BBE8) SET_DW(1, qv_add<uint16_t>(c, DW(0), DW(1)));                                   /*~ add.w d0,d1 */
    QV_AT(0x02BBEA) SET_A(7, qv_movem_load<uint32_t>(rt, 0x7FFD, A(7)));                            /*~ movem.l (a7)+,d0/d2-d7/a0-a6 */
    QV_AT(0x02BBEE) QV_RTS(0x02BBEE);                                                               // rts
    QV_END(master_view_others_y_offset)
}

uint32_t master_view_others_model(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x02BC30)
    QV_AT(0x02BC30) SET_A(1, 0x02BCDE);                                                             /*~ lea $02BCDE(pc),a1 */
    QV_AT(0x02BC34)                                                                                 /*~ nop */
    QV_AT(0x02BC36) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                                   /*~ add.w d0,d0 */
    QV_AT(0x02BC38) qv_wr<uint16_t>(rt, OTHERS_MODEL2, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(1), 0, D(0), true)))); /*~ move.w 0(a1,d0.w),$10D26E */
    QV_AT(0x02BC40) SET_A(1, 0x02BC56);                                                             /*~ lea $02BC56(pc),a1 */
    QV_AT(0x02BC44)                                                                                 /*~ nop */
    QV_AT(0x02BC46) SET_DW(1, qv_load_at<uint16_t>(rt, OTHERS_MODE));                               /*~ move.w $10D282,d1 */
    QV_AT(0x02BC4C) SET_A(1, qv_rd<uint32_t>(rt, qv_ea_idx(A(1), 0, D(1), true)));                  /*~ movea.l 0(a1,d1.w),a1 */
    QV_AT(0x02BC50) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(1), 0, D(0), true)))); /*~ move.w 0(a1,d0.w),d0 */
    QV_AT(0x02BC54) QV_RTS(0x02BC54);                                                               // rts
    QV_END(master_view_others_model)
}

uint32_t master_view_others_extra(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x02BD1E)
    QV_AT(0x02BD1E) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(6), 20, D(7), true)))); /*~ move.w 20(a6,d7.w),d1 */
    QV_AT(0x02BD22) SET_DW(1, qv_and<uint16_t>(c, 0x0700, DW(1)));                                  /*~ andi.w #$0700,d1 */
    QV_AT(0x02BD26) SET_DW(1, qv_lsr<uint16_t>(c, DW(1), 6));                                       /*~ lsr.w #6,d1 */
    QV_AT(0x02BD28) SET_A(3, 0x02BD38);                                                             /*~ lea $02BD38(pc),a3 */
    QV_AT(0x02BD2C)                                                                                 /*~ nop */
    QV_AT(0x02BD2E) SET_A(3, qv_rd<uint32_t>(rt, qv_ea_idx(A(3), 0, D(1), true)));                  /*~ movea.l 0(a3,d1.w),a3 */
    QV_AT(0x02BD32) QV_JSR_IND(0x02BD32, 0x02BD34, A(3));                                           /*~ jsr (a3) */
    QV_AT(0x02BD34) QV_RTS(0x02BD34);                                                               // rts
    QV_END(master_view_others_extra)
}

uint32_t master_empty_2bd36(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x02BD36)
    QV_AT(0x02BD36) QV_RTS(0x02BD36);   // rts
    QV_END(master_empty_2bd36)
}

// The spinning objects: one entry with the member's model at the record,
// turned by the shared spin word, which then turns on by 0x800.
struct spin_desc {
    uint32_t entry;
    uint16_t model;
};
constexpr spin_desc spin_a{0x02BD58, 132}, spin_b{0x02BDBC, 131}, spin_c{0x02BE20, 130};

template <const spin_desc& K>
uint32_t master_view_spin(uint32_t pc) {
    constexpr uint32_t E = K.entry;
    QV_BEGIN(qvm_rt, E)
    // step: one type-1 entry at the record, turned by the spin word
    QV_ATL(E + 0x00, l_0) SET_A(3, qv_rd<uint32_t>(rt, LIST_PTR));                                  /*~ movea.l $100824,a3 */
    QV_ATL(E + 0x06, l_6) QV_LIST_ROOML(3, master_list_room::ENTRY_13, l_50)
                          PUTW(1);                                                                  /*~ move.w #1,(a3)+ */
    QV_ATL(E + 0x0A, l_A) PUTW(K.model);                                                            /*~ move.w #model,(a3)+ */
    QV_ATL(E + 0x0E, l_E) PUTW(0);                                                                  /*~ move.w #0,(a3)+ */
    QV_ATL(E + 0x12, l_12) PUTW(DW(4));                                                             /*~ move.w d4,(a3)+ */
    QV_ATL(E + 0x14, l_14) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(6), 8, D(7), true)))); /*~ move.w 8(a6,d7.w),d1 */
    QV_ATL(E + 0x18, l_18) SET_DW(1, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, CAM_Y), DW(1)));       /*~ add.w $100B08,d1 */
    QV_ATL(E + 0x1E, l_1E) SET_DW(1, qv_add<uint16_t>(c, 30, DW(1)));                               /*~ addi.w #30,d1 */
    QV_ATL(E + 0x22, l_22) PUTW(DW(1));                                                             /*~ move.w d1,(a3)+ */
    QV_ATL(E + 0x24, l_24) PUTW(DW(5));                                                             /*~ move.w d5,(a3)+ */
    QV_ATL(E + 0x26, l_26) SET_DW(0, qv_move<uint16_t>(c, 0));                                      /*~ move.w #0,d0 */
    QV_ATL(E + 0x2A, l_2A) QV_JSR(E + 0x2A, E + 0x30, LOOKUP_LONG);                                 /*~ jsr $02A220 */
    QV_ATL(E + 0x30, l_30) PUTL(D(0));                                                              /*~ move.l d0,(a3)+ */
    QV_ATL(E + 0x32, l_32) SET_DW(0, qv_load_at<uint16_t>(rt, SPIN_ANGLE));                         /*~ move.w $10D26A,d0 */
    QV_ATL(E + 0x38, l_38) QV_JSR(E + 0x38, E + 0x3E, LOOKUP_LONG);                                 /*~ jsr $02A220 */
    QV_ATL(E + 0x3E, l_3E) PUTL(D(0));                                                              /*~ move.l d0,(a3)+ */
    QV_ATL(E + 0x40, l_40) SET_DW(0, qv_move<uint16_t>(c, 0));                                      /*~ move.w #0,d0 */
    QV_ATL(E + 0x44, l_44) QV_JSR(E + 0x44, E + 0x4A, LOOKUP_LONG);                                 /*~ jsr $02A220 */
    QV_ATL(E + 0x4A, l_4A) PUTL(D(0));                                                              /*~ move.l d0,(a3)+ */
    QV_ATL(E + 0x4C, l_4C) PUTW(4);                                                                 /*~ move.w #4,(a3)+ */
    QV_ATL(E + 0x50, l_50) qv_wr<uint16_t>(rt, A(3), qv_move<uint16_t>(c, 0xFFFF));                 /*~ move.w #$FFFF,(a3) */
    QV_ATL(E + 0x54, l_54) qv_wr<uint32_t>(rt, LIST_PTR, qv_move<uint32_t>(c, A(3)));               /*~ move.l a3,$100824 */
    QV_ATL(E + 0x5A, l_5A) qv_addi_at<uint16_t>(rt, 0x800, SPIN_ANGLE);                             /*~ addi.w #$800,$10D26A */
    QV_ATL(E + 0x62, l_62) QV_RTS(E + 0x62);                                                        // rts
    QV_END((master_view_spin<K>))
}

uint32_t master_empty_2be84(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x02BE84)
    QV_AT(0x02BE84) QV_RTS(0x02BE84);   // rts
    QV_END(master_empty_2be84)
}

#undef PUTW
#undef PUTL

const uint32_t list_start_cases[] = {
    0x02B906, 0x02B90C, 0x02B912, 0x02B916, 0x02B918, 0x02B91C, 0x02B920, 0x02B926,
    0x02B92A, 0x02B92E, 0x02B932, 0x02B936, 0x02B93E, 0x02B944, 0x02B94A, 0x02B950,
    0x02B954, 0x02B956, 0x02B95A, 0x02B95C, 0x02B960, 0x02B964, 0x02B966, 0x02B96A,
    0x02B96E, 0x02B972, 0x02B978, 0x02B97C, 0x02B980, 0x02B986, 0x02B98C, 0x02B990,
    0x02B994, 0x02B998, 0x02B99A, 0x02B9A0,
};
const uint32_t list_stop_cases[] = {
    0x02B9A2, 0x02B9A8,
};
const uint32_t others_all_cases[] = {
    0x02B9AA, 0x02B9B0, 0x02B9B4, 0x02B9BC, 0x02B9C2,
};
const uint32_t others_one_cases[] = {
    0x02B9C6, 0x02B9CC, 0x02B9D2, 0x02B9D4, 0x02B9D8, 0x02B9DE, 0x02B9E4,
};
const uint32_t others_cases[] = {
    0x02B9E8, 0x02B9EE, 0x02B9F4, 0x02B9FE, 0x02BA04, 0x02BA0A, 0x02BA0E, 0x02BA12,
    0x02BA16, 0x02BA1A, 0x02BA1E, 0x02BA24, 0x02BA28, 0x02BA2C, 0x02BA32, 0x02BA36,
    0x02BA3C, 0x02BA42, 0x02BA48, 0x02BA4A, 0x02BA4C, 0x02BA50, 0x02BA54, 0x02BA5C,
    0x02BA62, 0x02BA64, 0x02BA6C, 0x02BA70, 0x02BA74, 0x02BA76, 0x02BA7A, 0x02BA7C,
    0x02BA7E, 0x02BA84, 0x02BA86, 0x02BA88, 0x02BA8A, 0x02BA8C, 0x02BA8E, 0x02BA90,
    0x02BA96, 0x02BA98, 0x02BA9A, 0x02BA9E, 0x02BAA0, 0x02BAA2, 0x02BAA4, 0x02BAA6,
    0x02BAA8, 0x02BAAA, 0x02BAB0, 0x02BAB4, 0x02BAB8, 0x02BABC, 0x02BABE, 0x02BAC2,
    0x02BAC6, 0x02BACA, 0x02BAD0, 0x02BAD4, 0x02BADA, 0x02BADE, 0x02BAE0, 0x02BAE4,
    0x02BAE6, 0x02BAEC, 0x02BAF0, 0x02BAF6, 0x02BAF8, 0x02BAFC, 0x02BB02, 0x02BB06,
    0x02BB08, 0x02BB0A, 0x02BB10, 0x02BB18, 0x02BB1E, 0x02BB22, 0x02BB28, 0x02BB2A,
    0x02BB30, 0x02BB34, 0x02BB36, 0x02BB3C, 0x02BB3E, 0x02BB44, 0x02BB48, 0x02BB4E,
    0x02BB50, 0x02BB56, 0x02BB5A, 0x02BB5E, 0x02BB64, 0x02BB6C, 0x02BB70, 0x02BB76,
    0x02BB7A, 0x02BB80, 0x02BB84, 0x02BB8A, 0x02BB90, 0x02BB96, 0x02BB9C, 0x02BBA2,
    0x02BBA8, 0x02BBAC, 0x02BBB0, 0x02BBB6, 0x02BBBA, 0x02BBBE, 0x02BBC4, 0x02BBC8,
};
const uint32_t y_offset_cases[] = {
    0x02BBCA, 0x02BBCE, 0x02BBD4, 0x02BBD6, 0x02BBDA, 0x02BBDC, 0x02BBE0, 0x02BBE6,
    0x02BBE8, 0x02BBEA, 0x02BBEE,
};
const uint32_t model_cases[] = {
    0x02BC30, 0x02BC34, 0x02BC36, 0x02BC38, 0x02BC40, 0x02BC44, 0x02BC46, 0x02BC4C,
    0x02BC50, 0x02BC54,
};
const uint32_t extra_cases[] = {
    0x02BD1E, 0x02BD22, 0x02BD26, 0x02BD28, 0x02BD2C, 0x02BD2E, 0x02BD32, 0x02BD34,
};
const uint32_t empty_2bd36_cases[] = {0x02BD36};
const uint32_t empty_2be84_cases[] = {0x02BE84};

template <const spin_desc& K>
constexpr uint32_t spin_cases[] = {
#define E K.entry
    E + 0x00, E + 0x06, E + 0x0A, E + 0x0E, E + 0x12, E + 0x14, E + 0x18, E + 0x1E,
    E + 0x22, E + 0x24, E + 0x26, E + 0x2A, E + 0x30, E + 0x32, E + 0x38, E + 0x3E,
    E + 0x40, E + 0x44, E + 0x4A, E + 0x4C, E + 0x50, E + 0x54, E + 0x5A, E + 0x62,
#undef E
};
template <const spin_desc& K>
constexpr qv_fn_desc spin(const char* name) {
    return {name, K.entry, K.entry + 0x62, 24, master_view_spin<K>, spin_cases<K>, std::size(spin_cases<K>)};
}

// The second-entry model table (0x02BCDE, 32 words), held as instructions.
constexpr x68_stretch rows[] = {
    x68_row(0x02BCDE, 0x02BCDE, 0x02BD12, 7, X68_FALLS_OFF, 0x02BD1C),
};

}  // namespace

extern const qv_fn_desc master_view_others_fns[] = {
    {"master_list_104810_start", 0x02B906, 0x02B9A0, 36, master_list_104810_start, list_start_cases,
     std::size(list_start_cases)},
    {"master_list_104810_stop", 0x02B9A2, 0x02B9A8, 2, master_list_104810_stop, list_stop_cases,
     std::size(list_stop_cases)},
    {"master_view_others_all", 0x02B9AA, 0x02B9C2, 5, master_view_others_all, others_all_cases,
     std::size(others_all_cases)},
    {"master_view_others_one", 0x02B9C6, 0x02B9E4, 7, master_view_others_one, others_one_cases,
     std::size(others_one_cases)},
    {"master_view_others", 0x02B9E8, 0x02BBC8, 112, master_view_others, others_cases, std::size(others_cases)},
    {"master_view_others_y_offset", 0x02BBCA, 0x02BBEE, 11, master_view_others_y_offset, y_offset_cases,
     std::size(y_offset_cases)},
    {"master_view_others_model", 0x02BC30, 0x02BC54, 10, master_view_others_model, model_cases,
     std::size(model_cases)},
    x68_stretch_desc<&qvm_rt, rows, 0>("master_others_model2_table"),
    {"master_view_others_extra", 0x02BD1E, 0x02BD34, 8, master_view_others_extra, extra_cases,
     std::size(extra_cases)},
    {"master_empty_2bd36", 0x02BD36, 0x02BD36, 1, master_empty_2bd36, empty_2bd36_cases, 1},
    spin<spin_a>("master_view_spin_a"),
    spin<spin_b>("master_view_spin_b"),
    spin<spin_c>("master_view_spin_c"),
    {"master_empty_2be84", 0x02BE84, 0x02BE84, 1, master_empty_2be84, empty_2be84_cases, 1},
};
extern const uint32_t master_view_others_fns_n = std::size(master_view_others_fns);
