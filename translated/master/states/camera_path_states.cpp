// The two camera-path game states that precede play.
//
// master_state_camera_orbit (0x0122EC) circles the free camera
// master_camera_path about a fixed point, one 182-unit step of the orbit
// angle 0x10C90C a frame, and draws the view (master_view_camera_b) with the
// records at offsets 0 and 0x100; while the shared mode word 0x902010 is 0 it
// also adds the intro list and runs its full length. Otherwise a press below
// 270 frames shortens it to the next frame, and bit 7 of the second record's
// flag word ends it at once. Handing over, it raises master_state, sends its
// requests, and places the vehicle and the path from master_start_table
// (0x0129AC) by cabinet and arena.
//
// master_state_camera_track (0x01251E) moves the path for 128 frames: the
// phase word 0x10C930 is 0, then 2 while the counter runs from 80 down to 49
// (the heading target stepped by the 32 words of master_track_sequence,
// 0x0124DE), then 1; the view comes from master_view_camera_a.
//
// The first four bytes of the orbit state are the start angles that the
// previous state reads as data; they run as the ROM's instruction.
#include <iterator>

#include "cpu68k/qv_kit.h"

namespace {

constexpr uint32_t LOOKUP_LONG = 0x02A220, VIEW_CAMERA_A = 0x00C210, VIEW_CAMERA_B = 0x00BECE;
constexpr uint32_t OWN_RECORD_ALL = 0x02C39C, LIST_INTRO_B = 0x00E5A0;
constexpr uint32_t STATE = 0x100900, COUNTER = 0x100922, MODE_WORD = 0x902010;
constexpr uint32_t ANGLE = 0x10C90C, RADIUS = 0x10C90E, RADIUS2 = 0x10C910, SEQ_PTR = 0x10C912, PHASE = 0x10C930;
constexpr uint32_t PATH_X = 0x100BC0, PATH_Z = 0x100BC4, PATH_HEADING = 0x100BC6, START_TABLE = 0x0129AC;

// A word of this cabinet's and arena's row of master_start_table.
#define START(OFF) qv_rd<uint16_t>(rt, qv_ea_idx(A(0), OFF, D(0), true))

uint32_t master_state_camera_orbit(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x0122EC)
    // step: the start angles of both cabinets, held as an instruction, then a test of D0.b
    QV_ROM_AT(0x0122EC)
    QV_AT(0x0122F0) qv_tst<uint8_t>(c, DB(0));                                               // tst.b d0
    // step: the camera on its circle
    QV_AT(0x0122F2) SET_DW(0, qv_load_at<uint16_t>(rt, ANGLE));                              /*~ move.w $10C90C,d0 */
    QV_AT(0x0122F8) QV_JSR(0x0122F8, 0x0122FE, LOOKUP_LONG);                                 /*~ jsr $02A220 */
    QV_AT(0x0122FE) SET_DW(1, qv_move<uint16_t>(c, DW(0)));                                  /*~ move.w d0,d1 */
    QV_AT(0x012300) SET_D(1, qv_muls(c, qv_rd<uint16_t>(rt, RADIUS), DW(1)));                /*~ muls $10C90E,d1 */
    QV_AT(0x012306) SET_D(1, qv_swap(c, D(1)));                                              /*~ swap d1 */
    QV_AT(0x012308) SET_DW(1, qv_add<uint16_t>(c, 0x8000, DW(1)));                           /*~ addi.w #$8000,d1 */
    QV_AT(0x01230C) qv_wr<uint16_t>(rt, PATH_Z, qv_move<uint16_t>(c, DW(1)));                /*~ move.w d1,$100BC4 */
    QV_AT(0x012312) SET_D(0, qv_swap(c, D(0)));                                              /*~ swap d0 */
    QV_AT(0x012314) SET_D(0, qv_muls(c, qv_rd<uint16_t>(rt, RADIUS), DW(0)));                /*~ muls $10C90E,d0 */
    QV_AT(0x01231A) SET_D(0, qv_swap(c, D(0)));                                              /*~ swap d0 */
    QV_AT(0x01231C) SET_DW(0, qv_add<uint16_t>(c, 0x4000, DW(0)));                           /*~ addi.w #$4000,d0 */
    QV_AT(0x012320) qv_wr<uint16_t>(rt, PATH_X, qv_move<uint16_t>(c, DW(0)));                /*~ move.w d0,$100BC0 */
    // step: the path heading and the second point
    QV_AT(0x012326) qv_copy_at<uint16_t>(rt, ANGLE, PATH_HEADING);                           /*~ move.w $10C90C,$100BC6 */
    QV_AT(0x012330) SET_DW(0, qv_load_at<uint16_t>(rt, ANGLE));                              /*~ move.w $10C90C,d0 */
    QV_AT(0x012336) QV_JSR(0x012336, 0x01233C, LOOKUP_LONG);                                 /*~ jsr $02A220 */
    QV_AT(0x01233C) SET_DW(1, qv_move<uint16_t>(c, DW(0)));                                  /*~ move.w d0,d1 */
    QV_AT(0x01233E) SET_D(1, qv_muls(c, qv_rd<uint16_t>(rt, RADIUS2), DW(1)));               /*~ muls $10C910,d1 */
    QV_AT(0x012344) SET_D(1, qv_swap(c, D(1)));                                              /*~ swap d1 */
    QV_AT(0x012346) qv_copy_at<uint16_t>(rt, PATH_Z, 0x100BD4);                              /*~ move.w $100BC4,$100BD4 */
    QV_AT(0x012350) qv_wr<uint16_t>(rt, 0x100BD4, qv_sub<uint16_t>(c, DW(1), qv_rd<uint16_t>(rt, 0x100BD4))); /*~ sub.w d1,$100BD4 */
    QV_AT(0x012356) SET_D(0, qv_swap(c, D(0)));                                              /*~ swap d0 */
    QV_AT(0x012358) SET_D(0, qv_muls(c, qv_rd<uint16_t>(rt, RADIUS2), DW(0)));               /*~ muls $10C910,d0 */
    QV_AT(0x01235E) SET_D(0, qv_swap(c, D(0)));                                              /*~ swap d0 */
    QV_AT(0x012360) qv_copy_at<uint16_t>(rt, PATH_X, 0x100BD2);                              /*~ move.w $100BC0,$100BD2 */
    QV_AT(0x01236A) qv_wr<uint16_t>(rt, 0x100BD2, qv_sub<uint16_t>(c, DW(0), qv_rd<uint16_t>(rt, 0x100BD2))); /*~ sub.w d0,$100BD2 */
    // step: the orbit turns; the view and both shared records
    QV_AT(0x012370) qv_subi_at<uint16_t>(rt, 182, ANGLE);                                    /*~ subi.w #182,$10C90C */
    QV_AT(0x012378) QV_JSR(0x012378, 0x01237E, VIEW_CAMERA_B);                               /*~ jsr $00BECE */
    QV_AT(0x01237E) QV_JSR(0x01237E, 0x012384, OWN_RECORD_ALL);                              /*~ jsr $02C39C */
    // step: the intro list while the mode word is 0
    QV_AT(0x012384) qv_tst_at<uint16_t>(rt, MODE_WORD);                                      /*~ tst.w $902010 */
    QV_AT(0x01238A) QV_BCC(qv_cond(c, QV_CC_NE), 0x01238A, 0x012394);                        /*~ bne.w $012394 */
    QV_AT(0x01238E) QV_JSR(0x01238E, 0x012394, LIST_INTRO_B);                                /*~ jsr $00E5A0 */
    QV_AT(0x012394) qv_move_at<uint16_t>(rt, 0x100870, 6);                                   /*~ move.w #6,$100870 */
    QV_AT(0x01239C) qv_tst_at<uint16_t>(rt, MODE_WORD);                                      /*~ tst.w $902010 */
    QV_AT(0x0123A2) QV_BCC(qv_cond(c, QV_CC_EQ), 0x0123A2, 0x0123FC);                        /*~ beq.w $0123FC */
    // step: below 270 a press shortens the orbit, once
    QV_AT(0x0123A6) qv_cmpi_at<uint16_t>(rt, 270, COUNTER);                                  /*~ cmpi.w #270,$100922 */
    QV_AT(0x0123AE) QV_BCC(qv_cond(c, QV_CC_CC), 0x0123AE, 0x0123E6);                        /*~ bcc.s $0123E6 */
    QV_AT(0x0123B0) qv_tst_at<uint16_t>(rt, 0x10C908);                                       /*~ tst.w $10C908 */
    QV_AT(0x0123B6) QV_BCC(qv_cond(c, QV_CC_NE), 0x0123B6, 0x0123DE);                        /*~ bne.s $0123DE */
    QV_AT(0x0123B8) SET_DW(0, qv_load_at<uint16_t>(rt, 0x100A02));                           /*~ move.w $100A02,d0 */
    QV_AT(0x0123BE) SET_DW(0, qv_and<uint16_t>(c, 0x30, DW(0)));                             /*~ andi.w #$30,d0 */
    QV_AT(0x0123C2) QV_BCC(qv_cond(c, QV_CC_EQ), 0x0123C2, 0x0123E6);                        /*~ beq.s $0123E6 */
    QV_AT(0x0123C4) qv_move_at<uint16_t>(rt, 0x10C908, 1);                                   /*~ move.w #1,$10C908 */
    QV_AT(0x0123CC) qv_cmpi_at<uint16_t>(rt, 2, COUNTER);                                    /*~ cmpi.w #2,$100922 */
    QV_AT(0x0123D4) QV_BCC(qv_cond(c, QV_CC_CS), 0x0123D4, 0x0123DE);                        /*~ bcs.s $0123DE */
    QV_AT(0x0123D6) qv_move_at<uint16_t>(rt, COUNTER, 2);                                    /*~ move.w #2,$100922 */
    QV_AT(0x0123DE) qv_move_at<uint16_t>(rt, 0x100870, 134);                                 /*~ move.w #134,$100870 */
    // step: the second record's bit 7 ends the orbit
    QV_AT(0x0123E6) SET_A(2, 0x00904000);                                                    /*~ lea $904000,a2 */
    QV_AT(0x0123EC) SET_DW(4, qv_load_at<uint16_t>(rt, 0x900216));                           /*~ move.w $900216,d4 */
    QV_AT(0x0123F2) qv_btst<uint8_t>(c, qv_rd<uint8_t>(rt, qv_ea_idx(A(2), 21, D(4), true)), 7); /*~ btst #7,21(a2,d4.w) */
    QV_AT(0x0123F8) QV_BCC(qv_cond(c, QV_CC_NE), 0x0123F8, 0x012406);                        /*~ bne.w $012406 */
    // step: count the frame down
    QV_AT(0x0123FC) qv_subi_at<uint16_t>(rt, 1, COUNTER);                                    /*~ subq.w #1,$100922 */
    QV_AT(0x012402) QV_BCC(qv_cond(c, QV_CC_EQ), 0x012402, 0x012406);                        /*~ beq.s $012406 */
    QV_AT(0x012404) QV_RTS(0x012404);                                                        // rts
    // step: hand over to the track state
    QV_AT(0x012406) qv_addi_at<uint16_t>(rt, 1, STATE);                                      /*~ addq.w #1,$100900 */
    QV_AT(0x01240C) qv_move_at<uint32_t>(rt, 0xA00838, 0x00220040);                          /*~ move.l #$00220040,$A00838 */
    QV_AT(0x012416) qv_move_at<uint32_t>(rt, 0xA00420, 0x001B0082);                          /*~ move.l #$001B0082,$A00420 */
    QV_AT(0x012420) qv_move_at<uint32_t>(rt, 0xA00424, 0x001F0082);                          /*~ move.l #$001F0082,$A00424 */
    QV_AT(0x01242A) qv_move_at<uint16_t>(rt, COUNTER, 128);                                  /*~ move.w #128,$100922 */
    QV_AT(0x012432) SET_DW(0, qv_move<uint16_t>(c, 0xC000));                                 /*~ move.w #$C000,d0 */
    QV_AT(0x012436) qv_wr<uint16_t>(rt, 0x100BC8, qv_move<uint16_t>(c, DW(0)));              /*~ move.w d0,$100BC8 */
    QV_AT(0x01243C) qv_wr<uint16_t>(rt, 0x100B00, qv_move<uint16_t>(c, DW(0)));              /*~ move.w d0,$100B00 */
    QV_AT(0x012442) qv_clr_at<uint16_t>(rt, 0x100BCA);                                       /*~ clr.w $100BCA */
    QV_AT(0x012448) qv_clr_at<uint16_t>(rt, 0x100B04);                                       /*~ clr.w $100B04 */
    QV_AT(0x01244E) qv_move_at<uint32_t>(rt, 0x10C912, 0x000124DE);                          /*~ move.l #$000124DE,$10C912 */
    // step: the start position of this cabinet and arena
    QV_AT(0x012458) SET_A(0, START_TABLE);                                                   /*~ lea $0129AC(pc),a0 */
    QV_AT(0x01245E) {}                                                                       /*~ nop */
    QV_AT(0x012460) SET_DW(0, qv_load_at<uint16_t>(rt, 0x900204));                           /*~ move.w $900204,d0 */
    QV_AT(0x012466) SET_DW(0, qv_lsl<uint16_t>(c, DW(0), 4));                                /*~ lsl.w #4,d0 */
    QV_AT(0x012468) SET_DW(1, qv_load_at<uint16_t>(rt, 0x901D80));                           /*~ move.w $901D80,d1 */
    QV_AT(0x01246E) SET_DW(1, qv_lsl<uint16_t>(c, DW(1), 3));                                /*~ lsl.w #3,d1 */
    QV_AT(0x012470) SET_DW(0, qv_add<uint16_t>(c, DW(1), DW(0)));                            /*~ add.w d1,d0 */
    QV_AT(0x012472) qv_wr<uint16_t>(rt, 0x100100, qv_move<uint16_t>(c, START(0)));           /*~ move.w 0(a0,d0.w),$100100 */
    QV_AT(0x01247A) qv_wr<uint16_t>(rt, 0x100102, qv_move<uint16_t>(c, START(2)));           /*~ move.w 2(a0,d0.w),$100102 */
    QV_AT(0x012482) qv_wr<uint16_t>(rt, 0x100106, qv_move<uint16_t>(c, START(4)));           /*~ move.w 4(a0,d0.w),$100106 */
    QV_AT(0x01248A) qv_move_at<uint16_t>(rt, 0x100104, 0xFFB5);                              /*~ move.w #-75,$100104 */
    QV_AT(0x012492) qv_clr_at<uint16_t>(rt, 0x100108);                                       /*~ clr.w $100108 */
    QV_AT(0x012498) qv_clr_at<uint16_t>(rt, 0x10010A);                                       /*~ clr.w $10010A */
    QV_AT(0x01249E) qv_move_at<uint16_t>(rt, PATH_X, 0x4000);                                /*~ move.w #$4000,$100BC0 */
    QV_AT(0x0124A6) qv_move_at<uint16_t>(rt, 0x100BC2, 0xBF36);                              /*~ move.w #$BF36,$100BC2 */
    QV_AT(0x0124AE) qv_wr<uint16_t>(rt, PATH_Z, qv_move<uint16_t>(c, START(8)));             /*~ move.w 8(a0,d0.w),$100BC4 */
    QV_AT(0x0124B6) SET_DW(1, qv_move<uint16_t>(c, START(4)));                               /*~ move.w 4(a0,d0.w),d1 */
    QV_AT(0x0124BA) qv_wr<uint16_t>(rt, PATH_HEADING, qv_move<uint16_t>(c, DW(1)));          /*~ move.w d1,$100BC6 */
    QV_AT(0x0124C0) qv_wr<uint16_t>(rt, 0x100B02, qv_move<uint16_t>(c, DW(1)));              /*~ move.w d1,$100B02 */
    QV_AT(0x0124C6) qv_wr<uint16_t>(rt, 0x100BCC, qv_move<uint16_t>(c, START(10)));          /*~ move.w 10(a0,d0.w),$100BCC */
    QV_AT(0x0124CE) qv_wr<uint16_t>(rt, 0x100BCE, qv_move<uint16_t>(c, START(12)));          /*~ move.w 12(a0,d0.w),$100BCE */
    QV_AT(0x0124D6) qv_clr_at<uint16_t>(rt, 0x100BE0);                                       /*~ clr.w $100BE0 */
    QV_AT(0x0124DC) QV_RTS(0x0124DC);                                                        // rts
    QV_END(master_state_camera_orbit)
}
#undef START
const uint32_t orbit_cases[] = {
    0x0122EC, 0x0122F0, 0x0122F2, 0x0122F8, 0x0122FE, 0x012300, 0x012306, 0x012308, 0x01230C, 0x012312,
    0x012314, 0x01231A, 0x01231C, 0x012320, 0x012326, 0x012330, 0x012336, 0x01233C, 0x01233E, 0x012344,
    0x012346, 0x012350, 0x012356, 0x012358, 0x01235E, 0x012360, 0x01236A, 0x012370, 0x012378, 0x01237E,
    0x012384, 0x01238A, 0x01238E, 0x012394, 0x01239C, 0x0123A2, 0x0123A6, 0x0123AE, 0x0123B0, 0x0123B6,
    0x0123B8, 0x0123BE, 0x0123C2, 0x0123C4, 0x0123CC, 0x0123D4, 0x0123D6, 0x0123DE, 0x0123E6, 0x0123EC,
    0x0123F2, 0x0123F8, 0x0123FC, 0x012402, 0x012404, 0x012406, 0x01240C, 0x012416, 0x012420, 0x01242A,
    0x012432, 0x012436, 0x01243C, 0x012442, 0x012448, 0x01244E, 0x012458, 0x01245E, 0x012460, 0x012466,
    0x012468, 0x01246E, 0x012470, 0x012472, 0x01247A, 0x012482, 0x01248A, 0x012492, 0x012498, 0x01249E,
    0x0124A6, 0x0124AE, 0x0124B6, 0x0124BA, 0x0124C0, 0x0124C6, 0x0124CE, 0x0124D6, 0x0124DC,
};

uint32_t master_state_camera_track(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x01251E)
    // step: the slave's sub-command; at 64 the two shared copies
    QV_AT(0x01251E) qv_move_at<uint16_t>(rt, 0x900002, 11);                                  /*~ move.w #11,$900002 */
    QV_AT(0x012526) qv_cmpi_at<uint16_t>(rt, 64, COUNTER);                                   /*~ cmpi.w #64,$100922 */
    QV_AT(0x01252E) QV_BCC(qv_cond(c, QV_CC_NE), 0x01252E, 0x012544);                        /*~ bne.s $012544 */
    QV_AT(0x012530) qv_copy_at<uint16_t>(rt, 0x901D80, 0x900302);                            /*~ move.w $901D80,$900302 */
    QV_AT(0x01253A) qv_copy_at<uint16_t>(rt, 0x901C2A, 0x901C28);                            /*~ move.w $901C2A,$901C28 */
    // step: phase 2 steps the heading target along the sequence
    QV_AT(0x012544) qv_move_at<uint16_t>(rt, PHASE, 0);                                      /*~ move.w #0,$10C930 */
    QV_AT(0x01254C) qv_cmpi_at<uint16_t>(rt, 80, COUNTER);                                   /*~ cmpi.w #80,$100922 */
    QV_AT(0x012554) QV_BCC(qv_cond(c, QV_CC_HI), 0x012554, 0x01257C);                        /*~ bhi.s $01257C */
    QV_AT(0x012556) qv_cmpi_at<uint16_t>(rt, 49, COUNTER);                                   /*~ cmpi.w #49,$100922 */
    QV_AT(0x01255E) QV_BCC(qv_cond(c, QV_CC_CS), 0x01255E, 0x01257C);                        /*~ bcs.s $01257C */
    QV_AT(0x012560) qv_move_at<uint16_t>(rt, PHASE, 2);                                      /*~ move.w #2,$10C930 */
    QV_AT(0x012568) SET_A(0, qv_rd<uint32_t>(rt, SEQ_PTR));                                  /*~ movea.l $10C912,a0 */
    QV_AT(0x01256E) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0)))); SET_A(0, A(0) + 2); /*~ move.w (a0)+,d0 */
    QV_AT(0x012570) qv_wr<uint32_t>(rt, SEQ_PTR, qv_move<uint32_t>(c, A(0)));                /*~ move.l a0,$10C912 */
    QV_AT(0x012576) qv_wr<uint16_t>(rt, 0x100BC8, qv_add<uint16_t>(c, DW(0), qv_rd<uint16_t>(rt, 0x100BC8))); /*~ add.w d0,$100BC8 */
    // step: the path moves; phase 1 in the last 48 frames
    QV_AT(0x01257C) SET_DW(0, qv_load_at<uint16_t>(rt, 0x100BCC));                           /*~ move.w $100BCC,d0 */
    QV_AT(0x012582) qv_wr<uint16_t>(rt, PATH_Z, qv_add<uint16_t>(c, DW(0), qv_rd<uint16_t>(rt, PATH_Z))); /*~ add.w d0,$100BC4 */
    QV_AT(0x012588) qv_addi_at<uint16_t>(rt, 128, 0x100BC2);                                 /*~ addi.w #128,$100BC2 */
    QV_AT(0x012590) qv_cmpi_at<uint16_t>(rt, 49, COUNTER);                                   /*~ cmpi.w #49,$100922 */
    QV_AT(0x012598) QV_BCC(qv_cond(c, QV_CC_CC), 0x012598, 0x0125AA);                        /*~ bcc.s $0125AA */
    QV_AT(0x01259A) qv_move_at<uint16_t>(rt, 0x100BE0, 1);                                   /*~ move.w #1,$100BE0 */
    QV_AT(0x0125A2) qv_move_at<uint16_t>(rt, PHASE, 1);                                      /*~ move.w #1,$10C930 */
    // step: the view and both shared records; count down, hand over at 0
    QV_AT(0x0125AA) qv_copy_at<uint16_t>(rt, PHASE, 0x9020F0);                               /*~ move.w $10C930,$9020F0 */
    QV_AT(0x0125B4) QV_JSR(0x0125B4, 0x0125BA, VIEW_CAMERA_A);                               /*~ jsr $00C210 */
    QV_AT(0x0125BA) QV_JSR(0x0125BA, 0x0125C0, OWN_RECORD_ALL);                              /*~ jsr $02C39C */
    QV_AT(0x0125C0) qv_subi_at<uint16_t>(rt, 1, COUNTER);                                    /*~ subq.w #1,$100922 */
    QV_AT(0x0125C6) QV_BCC(qv_cond(c, QV_CC_NE), 0x0125C6, 0x0125FA);                        /*~ bne.s $0125FA */
    QV_AT(0x0125C8) qv_addi_at<uint16_t>(rt, 1, STATE);                                      /*~ addq.w #1,$100900 */
    QV_AT(0x0125CE) qv_move_at<uint32_t>(rt, 0xA00830, 0x00200040);                          /*~ move.l #$00200040,$A00830 */
    QV_AT(0x0125D8) qv_move_at<uint32_t>(rt, 0xA00834, 0x00210040);                          /*~ move.l #$00210040,$A00834 */
    QV_AT(0x0125E2) qv_move_at<uint16_t>(rt, 0x901D02, 0);                                   /*~ move.w #0,$901D02 */
    QV_AT(0x0125EA) qv_move_at<uint16_t>(rt, 0x901D04, 0);                                   /*~ move.w #0,$901D04 */
    QV_AT(0x0125F2) qv_move_at<uint16_t>(rt, 0x901F42, 0);                                   /*~ move.w #0,$901F42 */
    QV_AT(0x0125FA) QV_RTS(0x0125FA);                                                        // rts
    QV_END(master_state_camera_track)
}
const uint32_t track_cases[] = {
    0x01251E, 0x012526, 0x01252E, 0x012530, 0x01253A, 0x012544, 0x01254C, 0x012554, 0x012556, 0x01255E,
    0x012560, 0x012568, 0x01256E, 0x012570, 0x012576, 0x01257C, 0x012582, 0x012588, 0x012590, 0x012598,
    0x01259A, 0x0125A2, 0x0125AA, 0x0125B4, 0x0125BA, 0x0125C0, 0x0125C6, 0x0125C8, 0x0125CE, 0x0125D8,
    0x0125E2, 0x0125EA, 0x0125F2, 0x0125FA,
};

}  // namespace

extern const qv_fn_desc master_camera_path_states_fns[] = {
    {"master_state_camera_orbit", 0x0122EC, 0x0124DC, 89, master_state_camera_orbit, orbit_cases,
     std::size(orbit_cases)},
    {"master_state_camera_track", 0x01251E, 0x0125FA, 34, master_state_camera_track, track_cases,
     std::size(track_cases)},
};
extern const uint32_t master_camera_path_states_fns_n = std::size(master_camera_path_states_fns);
