// Piece bursts: two lists of pieces that fly out from one point, each
// piece along its own track in the data ROM, one step a call.
//
// master_cull_object draws master_list_104e00 (16 records of 32 bytes): a
// running countdown (+2, 1024 down by 8) picks the step at 1024 - countdown
// of the record's 1024 bytes of master_piece_tracks_a (0x81A7E0; dx, dy, dz,
// shown flag); a shown step whose height y + dy + 50 has bit 15 clear is
// written wherever it lies, with the model of its column of the row
// master_piece_model_rows (0x030154) that word 0x104E00 selects, and the
// rotation longs of a + step a, -(b + step b) and c; the two steps then slow
// down by 3 and 2.
//
// master_cull_object_b draws master_list_104c80 (8 records of 16 bytes, model
// 164) while its first record runs: countdowns 2592 down by 18, steps of 18
// bytes at 2610 - countdown in the record's 2700 bytes of
// master_piece_tracks_b (0x814F00), the view test (half-angle 0x2500) on the
// origin, the height camera y + y + dy + 100 with bit 15 clear, and three
// rotation longs that are running sums starting from the doubled x. A call
// that finds the first record idle draws nothing and restarts all eight at
// the tracked record (offset word 0x900216 of master_shared_records) when
// bit 3 of its flags is set. master_clear_list_104c80 stops the list.
//
// The ROM words 0x030004-0x03000A (the end of the step table of the work list
// 0x104C00) and master_piece_model_rows (0x030154, 46 instructions up to
// 0x030226) are also held as code that nothing runs; both run off their end.
#include <iterator>

#include "cpu68k/exec68k.h"
#include "translated/master/display/list_room.h"
#include "translated/master/display/view_steps.h"

namespace {

using namespace view_steps;

constexpr uint32_t LIST_A = 0x104E00, END_A = 0x10D2FA, MODEL_ROWS = 0x030154, TRACKS_A = 0x81A7E0;
constexpr uint32_t LIST_B = 0x104C80, END_B = 0x10D2FC, TRACKS_B = 0x814F00;
constexpr uint32_t SHARED_RECORDS = 0x904000, TRACKED_OFFSET = 0x900216;

#define REC(d) qv_ea_idx(A(2), d, D(4), true)
#define STEP(d) qv_ea_idx(A(1), d, D(5), true)
#define SHR(d) qv_ea_idx(A(4), d, D(0), true)

uint32_t master_cull_object(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x03001C)
    // step: doubled camera x and z, the list, the model row of the list, offsets and the loop's end
    QV_AT(0x03001C) SET_DW(2, qv_load_at<uint16_t>(rt, CAM_X));                                     /*~ move.w $100B06,d2 */
    QV_AT(0x030022) SET_D(2, qv_and<uint32_t>(c, 0xFFFF, D(2)));                                    /*~ andi.l #$FFFF,d2 */
    QV_AT(0x030028) SET_D(2, qv_add<uint32_t>(c, D(2), D(2)));                                      /*~ add.l d2,d2 */
    QV_AT(0x03002A) SET_DW(3, qv_load_at<uint16_t>(rt, CAM_Z));                                     /*~ move.w $100B0A,d3 */
    QV_AT(0x030030) SET_D(3, qv_and<uint32_t>(c, 0xFFFF, D(3)));                                    /*~ andi.l #$FFFF,d3 */
    QV_AT(0x030036) SET_D(3, qv_add<uint32_t>(c, D(3), D(3)));                                      /*~ add.l d3,d3 */
    QV_AT(0x030038) SET_A(2, LIST_A);                                                               /*~ lea $104E00,a2 */
    QV_AT(0x03003E) SET_A(3, qv_rd<uint32_t>(rt, LIST_PTR));                                        /*~ movea.l $100824,a3 */
    QV_AT(0x030044) SET_A(4, MODEL_ROWS);                                                           /*~ lea $30154,a4 */
    QV_AT(0x03004A) SET_DW(0, qv_load_at<uint16_t>(rt, LIST_A));                                    /*~ move.w $104E00,d0 */
    QV_AT(0x030050) SET_DW(0, qv_lsl<uint16_t>(c, DW(0), 5));                                       /*~ lsl.w #5,d0 */
    QV_AT(0x030052) SET_D(0, qv_ext_l(c, D(0)));                                                    /*~ ext.l d0 */
    QV_AT(0x030054) SET_A(4, A(4) + D(0));                                                          /*~ adda.l d0,a4 */
    QV_AT(0x030056) SET_DW(4, qv_move<uint16_t>(c, 0));                                             /*~ move.w #0,d4 */
    QV_AT(0x03005A) qv_move_at<uint16_t>(rt, END_A, 512);                                           /*~ move.w #512,$10D2FA */
    QV_AT(0x030062) SET_D(5, qv_moveq(c, 0));                                                       /*~ moveq #0,d5 */
    // step: filler (the routine spans more instructions than its steps need)
    QV_AT(0x030064)                                                                                 /*~ nop */
    QV_AT(0x030066)                                                                                 /*~ nop */
    QV_AT(0x030068)                                                                                 /*~ nop */
    QV_AT(0x03006A)                                                                                 /*~ nop */
    QV_AT(0x03006C)                                                                                 /*~ nop */
    QV_AT(0x03006E)                                                                                 /*~ nop */
    QV_AT(0x030070)                                                                                 /*~ nop */
    QV_AT(0x030072) QV_GOTO(0x030072, 0x030076);                                                    /*~ bra.w $30076 */
    // step: a running piece counts down and finds its track step; a hidden step is skipped
    QV_AT(0x030076) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, REC(2))));                   /*~ move.w 2(a2,d4.w),d0 */
    QV_AT(0x03007A) QV_BCC(qv_cond(c, QV_CC_EQ), 0x03007A, 0x030130);                               /*~ beq.w $30130 */
    QV_AT(0x03007E) SET_DW(1, qv_move<uint16_t>(c, DW(0)));                                         /*~ move.w d0,d1 */
    QV_AT(0x030080) SET_DW(1, qv_sub<uint16_t>(c, 8, DW(1)));                                       /*~ subi.w #8,d1 */
    QV_AT(0x030084) qv_wr<uint16_t>(rt, REC(2), qv_move<uint16_t>(c, DW(1)));                       /*~ move.w d1,2(a2,d4.w) */
    QV_AT(0x030088) SET_DW(1, qv_move<uint16_t>(c, 1024));                                          /*~ move.w #1024,d1 */
    QV_AT(0x03008C) SET_DW(1, qv_sub<uint16_t>(c, DW(0), DW(1)));                                   /*~ sub.w d0,d1 */
    QV_AT(0x03008E) SET_D(1, qv_ext_l(c, D(1)));                                                    /*~ ext.l d1 */
    QV_AT(0x030090) SET_A(1, TRACKS_A);                                                             /*~ movea.l #$81A7E0,a1 */
    QV_AT(0x030096) SET_A(1, A(1) + D(1));                                                          /*~ adda.l d1,a1 */
    QV_AT(0x030098) qv_tst<uint16_t>(c, qv_rd<uint16_t>(rt, STEP(6)));                              /*~ tst.w 6(a1,d5.w) */
    QV_AT(0x03009C) QV_BCC(qv_cond(c, QV_CC_EQ), 0x03009C, 0x030130);                               /*~ beq.w $30130 */
    // step: x and z fields of the origin moved by the step
    QV_AT(0x0300A0) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, REC(4))));                   /*~ move.w 4(a2,d4.w),d0 */
    QV_AT(0x0300A4) SET_DW(0, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, STEP(0)), DW(0)));            /*~ add.w 0(a1,d5.w),d0 */
    QV_AT(0x0300A8) SET_D(0, qv_and<uint32_t>(c, 0xFFFF, D(0)));                                    /*~ andi.l #$FFFF,d0 */
    QV_AT(0x0300AE) SET_D(0, qv_add<uint32_t>(c, D(0), D(0)));                                      /*~ add.l d0,d0 */
    QV_AT(0x0300B0) SET_D(0, qv_sub<uint32_t>(c, D(2), D(0)));                                      /*~ sub.l d2,d0 */
    QV_AT(0x0300B2) SET_DW(6, qv_move<uint16_t>(c, DW(0)));                                         /*~ move.w d0,d6 */
    QV_AT(0x0300B4) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, REC(8))));                   /*~ move.w 8(a2,d4.w),d1 */
    QV_AT(0x0300B8) SET_DW(1, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, STEP(4)), DW(1)));            /*~ add.w 4(a1,d5.w),d1 */
    QV_AT(0x0300BC) SET_D(1, qv_and<uint32_t>(c, 0xFFFF, D(1)));                                    /*~ andi.l #$FFFF,d1 */
    QV_AT(0x0300C2) SET_D(1, qv_add<uint32_t>(c, D(1), D(1)));                                      /*~ add.l d1,d1 */
    QV_AT(0x0300C4) SET_D(7, qv_move<uint32_t>(c, D(3)));                                           /*~ move.l d3,d7 */
    QV_AT(0x0300C6) SET_D(7, qv_sub<uint32_t>(c, D(1), D(7)));                                      /*~ sub.l d1,d7 */
    // step: the height: a sum with bit 15 set is not drawn
    QV_AT(0x0300C8) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, REC(6))));                   /*~ move.w 6(a2,d4.w),d1 */
    QV_AT(0x0300CC) SET_DW(1, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, STEP(2)), DW(1)));            /*~ add.w 2(a1,d5.w),d1 */
    QV_AT(0x0300D0) SET_DW(1, qv_add<uint16_t>(c, 50, DW(1)));                                      /*~ addi.w #50,d1 */
    QV_AT(0x0300D4) QV_BCC(qv_cond(c, QV_CC_MI), 0x0300D4, 0x030130);                               /*~ bmi.w $30130 */
    QV_AT(0x0300D8) SET_DW(1, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, CAM_Y), DW(1)));              /*~ add.w $100B08,d1 */
    // step: the entry: type 1, the piece's model, X, Y, Z; the steps turn and
    // slow down whether or not it is written: each run of its writes asks for
    // the room left of the entry (list_room.h)
    QV_AT(0x0300DE) QV_LIST_ROOM(3, master_list_room::ENTRY_13, 0x0300EE)
                    qv_move_postinc<uint16_t>(rt, 3, 1);                                            /*~ move.w #1,(a3)+ */
    QV_AT(0x0300E2) qv_move_postinc<uint16_t>(rt, 3, qv_rd<uint16_t>(rt, A(4)));                    /*~ move.w (a4),(a3)+ */
    QV_AT(0x0300E4) qv_move_postinc<uint16_t>(rt, 3, 0);                                            /*~ move.w #0,(a3)+ */
    QV_AT(0x0300E8) qv_move_postinc<uint16_t>(rt, 3, DW(6));                                        /*~ move.w d6,(a3)+ */
    QV_AT(0x0300EA) qv_move_postinc<uint16_t>(rt, 3, DW(1));                                        /*~ move.w d1,(a3)+ */
    QV_AT(0x0300EC) qv_move_postinc<uint16_t>(rt, 3, DW(7));                                        /*~ move.w d7,(a3)+ */
    // step: rotation longs: a and b turn on by their steps, which slow down; c as it is
    QV_AT(0x0300EE) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, REC(16))));                  /*~ move.w 16(a2,d4.w),d0 */
    QV_AT(0x0300F2) SET_DW(0, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, REC(24)), DW(0)));            /*~ add.w 24(a2,d4.w),d0 */
    QV_AT(0x0300F6) qv_wr<uint16_t>(rt, REC(16), qv_move<uint16_t>(c, DW(0)));                      /*~ move.w d0,16(a2,d4.w) */
    QV_AT(0x0300FA) QV_JSR(0x0300FA, 0x030100, LOOKUP_LONG);                                        /*~ jsr $2A220 */
    QV_AT(0x030100) QV_LIST_ROOM(3, master_list_room::ENTRY_13 - 12, 0x030102)
                    qv_move_postinc<uint32_t>(rt, 3, D(0));                                         /*~ move.l d0,(a3)+ */
    QV_AT(0x030102) qv_wr<uint16_t>(rt, REC(24), qv_sub<uint16_t>(c, 3, qv_rd<uint16_t>(rt, REC(24))));/*~ subq.w #3,24(a2,d4.w) */
    QV_AT(0x030106) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, REC(18))));                  /*~ move.w 18(a2,d4.w),d0 */
    QV_AT(0x03010A) SET_DW(0, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, REC(26)), DW(0)));            /*~ add.w 26(a2,d4.w),d0 */
    QV_AT(0x03010E) qv_wr<uint16_t>(rt, REC(18), qv_move<uint16_t>(c, DW(0)));                      /*~ move.w d0,18(a2,d4.w) */
    QV_AT(0x030112) SET_DW(0, qv_neg<uint16_t>(c, DW(0)));                                          /*~ neg.w d0 */
    QV_AT(0x030114) QV_JSR(0x030114, 0x03011A, LOOKUP_LONG);                                        /*~ jsr $2A220 */
    QV_AT(0x03011A) QV_LIST_ROOM(3, master_list_room::ENTRY_13 - 16, 0x03011C)
                    qv_move_postinc<uint32_t>(rt, 3, D(0));                                         /*~ move.l d0,(a3)+ */
    QV_AT(0x03011C) qv_wr<uint16_t>(rt, REC(26), qv_sub<uint16_t>(c, 2, qv_rd<uint16_t>(rt, REC(26))));/*~ subq.w #2,26(a2,d4.w) */
    QV_AT(0x030120) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, REC(20))));                  /*~ move.w 20(a2,d4.w),d0 */
    QV_AT(0x030124) QV_JSR(0x030124, 0x03012A, LOOKUP_LONG);                                        /*~ jsr $2A220 */
    QV_AT(0x03012A) QV_LIST_ROOM(3, master_list_room::ENTRY_13 - 20, 0x030130)
                    qv_move_postinc<uint32_t>(rt, 3, D(0));                                         /*~ move.l d0,(a3)+ */
    QV_AT(0x03012C) qv_move_postinc<uint16_t>(rt, 3, 4);                                            /*~ move.w #4,(a3)+ */
    // step: next piece: model, track and record offsets
    QV_AT(0x030130) SET_A(4, A(4) + 2);                                                             /*~ adda.w #2,a4 */
    QV_AT(0x030134) SET_D(5, qv_add<uint32_t>(c, 0x400, D(5)));                                     /*~ addi.l #$400,d5 */
    QV_AT(0x03013A) SET_DW(4, qv_add<uint16_t>(c, 32, DW(4)));                                      /*~ addi.w #32,d4 */
    QV_AT(0x03013E) qv_cmp<uint16_t>(c, qv_rd<uint16_t>(rt, END_A), DW(4));                         /*~ cmp.w $10D2FA,d4 */
    QV_AT(0x030144) QV_BCC(qv_cond(c, QV_CC_CS), 0x030144, 0x030076);                               /*~ bcs.w $30076 */
    // step: close the list
    QV_LIST_CLOSE(0x030148, l_close)
    QV_END(master_cull_object)
}
const uint32_t cull_object_cases[] = {
    0x03001C, 0x030022, 0x030028, 0x03002A, 0x030030, 0x030036, 0x030038, 0x03003E, 0x030044, 0x03004A,
    0x030050, 0x030052, 0x030054, 0x030056, 0x03005A, 0x030062, 0x030064, 0x030066, 0x030068, 0x03006A,
    0x03006C, 0x03006E, 0x030070, 0x030072, 0x030076, 0x03007A, 0x03007E, 0x030080, 0x030084, 0x030088,
    0x03008C, 0x03008E, 0x030090, 0x030096, 0x030098, 0x03009C, 0x0300A0, 0x0300A4, 0x0300A8, 0x0300AE,
    0x0300B0, 0x0300B2, 0x0300B4, 0x0300B8, 0x0300BC, 0x0300C2, 0x0300C4, 0x0300C6, 0x0300C8, 0x0300CC,
    0x0300D0, 0x0300D4, 0x0300D8, 0x0300DE, 0x0300E2, 0x0300E4, 0x0300E8, 0x0300EA, 0x0300EC, 0x0300EE,
    0x0300F2, 0x0300F6, 0x0300FA, 0x030100, 0x030102, 0x030106, 0x03010A, 0x03010E, 0x030112, 0x030114,
    0x03011A, 0x03011C, 0x030120, 0x030124, 0x03012A, 0x03012C, 0x030130, 0x030134, 0x03013A, 0x03013E,
    0x030144, 0x030148, 0x03014C, 0x030152};

uint32_t master_cull_object_b(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x030234)
    // step: doubled camera x and z, the list; an idle first record means the restart check
    QV_CAMERA_DOUBLED(0x030234, l_cam)
    QV_AT(0x030248) SET_A(3, qv_rd<uint32_t>(rt, LIST_PTR));                                        /*~ movea.l $100824,a3 */
    QV_AT(0x03024E) SET_A(2, LIST_B);                                                               /*~ lea $104C80,a2 */
    QV_AT(0x030254) SET_D(4, qv_moveq(c, 0));                                                       /*~ moveq #0,d4 */
    QV_AT(0x030256) qv_tst_at<uint16_t>(rt, LIST_B);                                                /*~ tst.w $104C80 */
    QV_AT(0x03025C) QV_BCC(qv_cond(c, QV_CC_EQ), 0x03025C, 0x030332);                               /*~ beq.w $30332 */
    // step: the loop's end and the track offset
    QV_AT(0x030260) qv_move_at<uint16_t>(rt, END_B, 128);                                           /*~ move.w #128,$10D2FC */
    QV_AT(0x030268) SET_D(5, qv_moveq(c, 0));                                                       /*~ moveq #0,d5 */
    // step: a running piece counts down and finds its track step
    QV_AT(0x03026A) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, REC(0))));                   /*~ move.w 0(a2,d4.w),d0 */
    QV_AT(0x03026E) QV_BCC(qv_cond(c, QV_CC_EQ), 0x03026E, 0x030312);                               /*~ beq.w $30312 */
    QV_AT(0x030272) SET_DW(0, qv_sub<uint16_t>(c, 18, DW(0)));                                      /*~ subi.w #18,d0 */
    QV_AT(0x030276) qv_wr<uint16_t>(rt, REC(0), qv_move<uint16_t>(c, DW(0)));                       /*~ move.w d0,0(a2,d4.w) */
    QV_AT(0x03027A) SET_DW(1, qv_move<uint16_t>(c, 2592));                                          /*~ move.w #2592,d1 */
    QV_AT(0x03027E) SET_DW(1, qv_sub<uint16_t>(c, DW(0), DW(1)));                                   /*~ sub.w d0,d1 */
    QV_AT(0x030280) SET_D(1, qv_ext_l(c, D(1)));                                                    /*~ ext.l d1 */
    QV_AT(0x030282) SET_A(1, TRACKS_B);                                                             /*~ movea.l #$814F00,a1 */
    QV_AT(0x030288) SET_A(1, A(1) + D(1));                                                          /*~ adda.l d1,a1 */
    // step: view test on the origin
    QV_AT(0x03028A) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, REC(2))));                   /*~ move.w 2(a2,d4.w),d0 */
    QV_AT(0x03028E) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, CAM_X), DW(0)));              /*~ sub.w $100B06,d0 */
    QV_AT(0x030294) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, REC(6))));                   /*~ move.w 6(a2,d4.w),d1 */
    QV_AT(0x030298) SET_DW(1, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, CAM_Z), DW(1)));              /*~ sub.w $100B0A,d1 */
    QV_AT(0x03029E) QV_JSR(0x03029E, 0x0302A4, ATAN2);                                              /*~ jsr $2A0B4 */
    QV_AT(0x0302A4) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, CAM_HEADING), DW(0)));        /*~ sub.w $100B02,d0 */
    QV_AT(0x0302AA) QV_BCC(qv_cond(c, QV_CC_PL), 0x0302AA, 0x0302AE);                               /*~ bpl.s $302AE */
    QV_AT(0x0302AC) SET_DW(0, qv_neg<uint16_t>(c, DW(0)));                                          /*~ neg.w d0 */
    QV_AT(0x0302AE) qv_cmp<uint16_t>(c, uint16_t(wide_cull_angle(0x2500)), DW(0));                  /*~ cmpi.w #$2500,d0 */
    QV_AT(0x0302B2) QV_BCC(qv_cond(c, QV_CC_CC), 0x0302B2, 0x030312);                               /*~ bcc.w $30312 */
    // step: the height: a sum with bit 15 set is not drawn
    QV_AT(0x0302B6) SET_DW(1, qv_load_at<uint16_t>(rt, CAM_Y));                                     /*~ move.w $100B08,d1 */
    QV_AT(0x0302BC) SET_DW(1, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, REC(4)), DW(1)));             /*~ add.w 4(a2,d4.w),d1 */
    QV_AT(0x0302C0) SET_DW(1, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, STEP(2)), DW(1)));            /*~ add.w 2(a1,d5.w),d1 */
    QV_AT(0x0302C4) SET_DW(1, qv_add<uint16_t>(c, 100, DW(1)));                                     /*~ addi.w #100,d1 */
    QV_AT(0x0302C8) QV_BCC(qv_cond(c, QV_CC_MI), 0x0302C8, 0x030312);                               /*~ bmi.w $30312 */
    // step: X: the doubled origin, then dx on its low word; the z field
    QV_AT(0x0302CC) SET_D(0, qv_moveq(c, 0));                                                       /*~ moveq #0,d0 */
    QV_AT(0x0302CE) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, REC(2))));                   /*~ move.w 2(a2,d4.w),d0 */
    QV_AT(0x0302D2) SET_D(0, qv_add<uint32_t>(c, D(0), D(0)));                                      /*~ add.l d0,d0 */
    QV_AT(0x0302D4) SET_D(0, qv_sub<uint32_t>(c, D(2), D(0)));                                      /*~ sub.l d2,d0 */
    QV_AT(0x0302D6) SET_DW(0, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, STEP(0)), DW(0)));            /*~ add.w 0(a1,d5.w),d0 */
    QV_AT(0x0302DA) SET_D(7, qv_moveq(c, 0));                                                       /*~ moveq #0,d7 */
    QV_AT(0x0302DC) SET_DW(7, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, REC(6))));                   /*~ move.w 6(a2,d4.w),d7 */
    QV_AT(0x0302E0) SET_D(7, qv_add<uint32_t>(c, D(7), D(7)));                                      /*~ add.l d7,d7 */
    QV_AT(0x0302E2) SET_D(6, qv_move<uint32_t>(c, D(3)));                                           /*~ move.l d3,d6 */
    QV_AT(0x0302E4) SET_D(6, qv_sub<uint32_t>(c, D(7), D(6)));                                      /*~ sub.l d7,d6 */
    QV_AT(0x0302E6) SET_DW(6, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, STEP(4)), DW(6)));            /*~ sub.w 4(a1,d5.w),d6 */
    // step: the entry: type 1, model 164, X, Y, Z and the running sums from X
    QV_AT(0x0302EA) QV_LIST_ROOM(3, master_list_room::ENTRY_13, 0x030312)
                    qv_move_postinc<uint16_t>(rt, 3, 1);                                            /*~ move.w #1,(a3)+ */
    QV_AT(0x0302EE) qv_move_postinc<uint16_t>(rt, 3, 164);                                          /*~ move.w #164,(a3)+ */
    QV_AT(0x0302F2) qv_move_postinc<uint16_t>(rt, 3, 0);                                            /*~ move.w #0,(a3)+ */
    QV_AT(0x0302F6) qv_move_postinc<uint16_t>(rt, 3, DW(0));                                        /*~ move.w d0,(a3)+ */
    QV_AT(0x0302F8) qv_move_postinc<uint16_t>(rt, 3, DW(1));                                        /*~ move.w d1,(a3)+ */
    QV_AT(0x0302FA) qv_move_postinc<uint16_t>(rt, 3, DW(6));                                        /*~ move.w d6,(a3)+ */
    QV_AT(0x0302FC) SET_D(0, qv_add<uint32_t>(c, qv_rd<uint32_t>(rt, STEP(6)), D(0)));              /*~ add.l 6(a1,d5.w),d0 */
    QV_AT(0x030300) qv_move_postinc<uint32_t>(rt, 3, D(0));                                         /*~ move.l d0,(a3)+ */
    QV_AT(0x030302) SET_D(0, qv_add<uint32_t>(c, qv_rd<uint32_t>(rt, STEP(10)), D(0)));             /*~ add.l 10(a1,d5.w),d0 */
    QV_AT(0x030306) qv_move_postinc<uint32_t>(rt, 3, D(0));                                         /*~ move.l d0,(a3)+ */
    QV_AT(0x030308) SET_D(0, qv_add<uint32_t>(c, qv_rd<uint32_t>(rt, STEP(14)), D(0)));             /*~ add.l 14(a1,d5.w),d0 */
    QV_AT(0x03030C) qv_move_postinc<uint32_t>(rt, 3, D(0));                                         /*~ move.l d0,(a3)+ */
    QV_AT(0x03030E) qv_move_postinc<uint16_t>(rt, 3, 4);                                            /*~ move.w #4,(a3)+ */
    // step: next piece; close the list
    QV_AT(0x030312) SET_D(5, qv_add<uint32_t>(c, 2700, D(5)));                                      /*~ addi.l #2700,d5 */
    QV_AT(0x030318) SET_DW(4, qv_add<uint16_t>(c, 16, DW(4)));                                      /*~ addi.w #16,d4 */
    QV_AT(0x03031C) qv_cmp<uint16_t>(c, qv_rd<uint16_t>(rt, END_B), DW(4));                         /*~ cmp.w $10D2FC,d4 */
    QV_AT(0x030322) QV_BCC(qv_cond(c, QV_CC_CS), 0x030322, 0x03026A);                               /*~ bcs.w $3026A */
    QV_LIST_CLOSE(0x030326, l_close)
    // step: restart: bit 3 of the tracked record's flags starts all eight pieces at its position
    QV_AT(0x030332) SET_A(4, SHARED_RECORDS);                                                       /*~ lea $904000,a4 */
    QV_AT(0x030338) SET_DW(0, qv_load_at<uint16_t>(rt, TRACKED_OFFSET));                            /*~ move.w $900216,d0 */
    QV_AT(0x03033E) SET_D(0, qv_and<uint32_t>(c, 0xFFFF, D(0)));                                    /*~ andi.l #$FFFF,d0 */
    QV_AT(0x030344) SET_DW(2, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, SHR(20))));                  /*~ move.w 20(a4,d0.w),d2 */
    QV_AT(0x030348) qv_btst<uint16_t>(c, DW(2), 3);                                                 /*~ btst #3,d2 */
    QV_AT(0x03034C) QV_BCC(qv_cond(c, QV_CC_EQ), 0x03034C, 0x030388);                               /*~ beq.w $30388 */
    QV_AT(0x030350) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, SHR(0))));                   /*~ move.w 0(a4,d0.w),d1 */
    QV_AT(0x030354) SET_DW(6, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, SHR(8))));                   /*~ move.w 8(a4,d0.w),d6 */
    QV_AT(0x030358) SET_DW(7, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, SHR(2))));                   /*~ move.w 2(a4,d0.w),d7 */
    QV_AT(0x03035C) SET_DW(2, qv_move<uint16_t>(c, 2592));                                          /*~ move.w #2592,d2 */
    QV_AT(0x030360) SET_A(2, LIST_B);                                                               /*~ lea $104C80,a2 */
    QV_AT(0x030366) SET_DW(4, qv_move<uint16_t>(c, 0));                                             /*~ move.w #0,d4 */
    QV_AT(0x03036A) SET_DW(5, qv_move<uint16_t>(c, 7));                                             /*~ move.w #7,d5 */
    QV_AT(0x03036E) qv_wr<uint16_t>(rt, REC(0), qv_move<uint16_t>(c, DW(2)));                       /*~ move.w d2,0(a2,d4.w) */
    QV_AT(0x030372) qv_wr<uint16_t>(rt, REC(2), qv_move<uint16_t>(c, DW(1)));                       /*~ move.w d1,2(a2,d4.w) */
    QV_AT(0x030376) qv_wr<uint16_t>(rt, REC(4), qv_move<uint16_t>(c, DW(6)));                       /*~ move.w d6,4(a2,d4.w) */
    QV_AT(0x03037A) qv_wr<uint16_t>(rt, REC(6), qv_move<uint16_t>(c, DW(7)));                       /*~ move.w d7,6(a2,d4.w) */
    QV_AT(0x03037E) SET_D(4, qv_add<uint32_t>(c, 16, D(4)));                                        /*~ addi.l #16,d4 */
    QV_AT(0x030384) QV_DBCC(QV_CC_F, 5, 0x030384, 0x03036E);                                        /*~ dbra d5,$3036E */
    QV_AT(0x030388) QV_RTS(0x030388);                                                               // rts
    QV_END(master_cull_object_b)
}
const uint32_t cull_object_b_cases[] = {
    0x030234, 0x030236, 0x03023C, 0x03023E, 0x030240, 0x030246, 0x030248, 0x03024E, 0x030254, 0x030256,
    0x03025C, 0x030260, 0x030268, 0x03026A, 0x03026E, 0x030272, 0x030276, 0x03027A, 0x03027E, 0x030280,
    0x030282, 0x030288, 0x03028A, 0x03028E, 0x030294, 0x030298, 0x03029E, 0x0302A4, 0x0302AA, 0x0302AC,
    0x0302AE, 0x0302B2, 0x0302B6, 0x0302BC, 0x0302C0, 0x0302C4, 0x0302C8, 0x0302CC, 0x0302CE, 0x0302D2,
    0x0302D4, 0x0302D6, 0x0302DA, 0x0302DC, 0x0302E0, 0x0302E2, 0x0302E4, 0x0302E6, 0x0302EA, 0x0302EE,
    0x0302F2, 0x0302F6, 0x0302F8, 0x0302FA, 0x0302FC, 0x030300, 0x030302, 0x030306, 0x030308, 0x03030C,
    0x03030E, 0x030312, 0x030318, 0x03031C, 0x030322, 0x030326, 0x03032A, 0x030330, 0x030332, 0x030338,
    0x03033E, 0x030344, 0x030348, 0x03034C, 0x030350, 0x030354, 0x030358, 0x03035C, 0x030360, 0x030366,
    0x03036A, 0x03036E, 0x030372, 0x030376, 0x03037A, 0x03037E, 0x030384, 0x030388};

#undef REC
#undef STEP
#undef SHR

// ROM words held as code; where their last instruction ends is decided by
// decoding the ROM.
constexpr x68_stretch rows[] = {
    x68_row_until(0x030004, 0x030004, 0x03000C, X68_FALLS_OFF),
    x68_row_until(0x030154, 0x030154, 0x030228, X68_FALLS_OFF),
};

}  // namespace

extern const qv_fn_desc master_piece_bursts_fns[] = {
    x68_stretch_desc<&qvm_rt, rows, 0>("master_work_steps_data"),
    {"master_cull_object", 0x03001C, 0x030152, 84, master_cull_object, cull_object_cases,
     std::size(cull_object_cases)},
    x68_stretch_desc<&qvm_rt, rows, 1>("master_piece_model_rows_data"),
    {"master_cull_object_b", 0x030234, 0x030388, 88, master_cull_object_b, cull_object_b_cases,
     std::size(cull_object_b_cases)},
    view_steps::clear_eight_fn<0x03038A, LIST_B>("master_clear_list_104c80"),
};
extern const uint32_t master_piece_bursts_fns_n = std::size(master_piece_bursts_fns);
