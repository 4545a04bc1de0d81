// Camera-path views: the view from master_camera_path (0x100BC0: x, y, z,
// heading, targets of the first and third angles) used by the intro
// sequences and a record state.
//
// master_view_camera_a steps the first and third camera angles towards the
// path's targets (at most 0x200 and 0x100 a call), writes the three rotation
// longs of master_lookup_long (0x02A220) into the view list, copies the path
// into master_camera and appends the static scenery of the arena's cell grid
// around the camera (block table 0x00CC62): in scenery mode 0 (0x100BE0) one
// pass of the fixed lists 0x00C740/0x00C496, otherwise three passes of the
// heading sector's lists of master_cell_offset_lists/_pair_lists; then a
// type-0 record of model 237 along the heading at a distance from the first
// angle's target.
//
// master_view_camera_b limits the first angle to 0x100, takes the third
// whole, and centres the scenery on a look-at point along the heading
// (master_camera_lookat 0x100BD2/0x100BD4, its doubled offsets from the camera
// 0x10C40C/0x10C40E) at the distance -y x cos(a) / sin(a), a = 0x2800 - the
// first angle's target (master_cos 0x02A234, master_sin 0x02A238; a signed
// divide, so a zero sine gives the runtime's notice and the camera's own
// position). Block table 0x00C1D0; the offset lists by the data-ROM table
// 0x8224F4 (addresses relative to 0x800000), the position lists by 0x0E5000;
// its extra object is a type-1 record of model 238.
//
// Both end in the closing tail of an object-list closing routine (0x00C48A,
// 0x00C1C4), whose rts returns from them.
#include <iterator>

#include "cpu68k/qv_kit.h"
#include "translated/master/display/list_room.h"
#include "translated/master/display/angle_limit.h"
#include "translated/master/display/grid_steps.h"

namespace {

constexpr uint32_t VIEW_PTR = 0x100820, LIST_PTR = 0x100824;
constexpr uint32_t LOOKUP_LONG = 0x02A220, COS = 0x02A234, SIN = 0x02A238;
constexpr uint32_t CAM_A1 = 0x100B00, CAM_HEADING = 0x100B02, CAM_A3 = 0x100B04, CAM_X = 0x100B06,
                   CAM_Y = 0x100B08, CAM_Z = 0x100B0A;
constexpr uint32_t SENT_A1 = 0x100B12, SENT_HEADING = 0x100B14, SENT_A3 = 0x100B16;
constexpr uint32_t GRID_START = 0x100B34, GRID_END = 0x100B30, PAIR_LISTS = 0x100910, OFFSET_LISTS = 0x100914;
constexpr uint32_t PATH_X = 0x100BC0, PATH_Y = 0x100BC2, PATH_Z = 0x100BC4, PATH_HEADING = 0x100BC6,
                   PATH_A1 = 0x100BC8, PATH_A3 = 0x100BCA, SCENERY_MODE = 0x100BE0;
constexpr uint32_t LOOK_X = 0x100BD2, LOOK_Z = 0x100BD4, LOOK_DX = 0x10C40C, LOOK_DZ = 0x10C40E;

namespace view_a {
constexpr uint32_t BLOCKS = 0x00CC62, FIXED_OFFSETS = 0x00C740, FIXED_PAIRS = 0x00C496, CLOSE_TAIL = 0x00C48A;
}
namespace view_b {
constexpr uint32_t BLOCKS = 0x00C1D0, SECTOR_OFFSETS = 0x8224F4, SECTOR_PAIRS = 0x0E5000, CLOSE_TAIL = 0x00C1C4;
}

uint32_t master_view_camera_a(uint32_t pc) {
    using namespace view_a;
    QV_BEGIN(qvm_rt, 0x00C210)
    QV_AT(0x00C210) SET_A(1, qv_rd<uint32_t>(rt, VIEW_PTR));                          /*~ movea.l $100820,a1 */
    // step: first angle, at most 0x200 a call towards its target
    QV_AT(0x00C216) SET_DW(0, qv_load_at<uint16_t>(rt, PATH_A1));                     /*~ move.w $100BC8,d0 */
    QV_AT(0x00C21C) SET_DW(1, qv_load_at<uint16_t>(rt, CAM_A1));                      /*~ move.w $100B00,d1 */
    QV_AT(0x00C222) SET_DW(0, qv_sub<uint16_t>(c, DW(1), DW(0)));                     /*~ sub.w d1,d0 */
    QV_ANGLE_LIMIT(0x00C224, CAM_A1, SENT_A1, 0x0200, a1_)
    QV_AT(0x00C250) QV_JSR(0x00C250, 0x00C256, LOOKUP_LONG);                          /*~ jsr $02A220 */
    QV_AT(0x00C256) qv_move_postinc<uint32_t>(rt, 1, D(0));                           /*~ move.l d0,(a1)+ */
    // step: heading of the path
    QV_AT(0x00C258) SET_DW(0, qv_load_at<uint16_t>(rt, PATH_HEADING));                /*~ move.w $100BC6,d0 */
    QV_AT(0x00C25E) qv_wr<uint16_t>(rt, CAM_HEADING, qv_move<uint16_t>(c, DW(0)));    /*~ move.w d0,$100B02 */
    QV_AT(0x00C264) qv_wr<uint16_t>(rt, SENT_HEADING, qv_move<uint16_t>(c, DW(0)));   /*~ move.w d0,$100B14 */
    QV_AT(0x00C26A) QV_JSR(0x00C26A, 0x00C270, LOOKUP_LONG);                          /*~ jsr $02A220 */
    QV_AT(0x00C270) qv_move_postinc<uint32_t>(rt, 1, D(0));                           /*~ move.l d0,(a1)+ */
    // step: third angle, at most 0x100 a call towards its target
    QV_AT(0x00C272) SET_DW(0, qv_load_at<uint16_t>(rt, PATH_A3));                     /*~ move.w $100BCA,d0 */
    QV_AT(0x00C278) SET_DW(1, qv_load_at<uint16_t>(rt, CAM_A3));                      /*~ move.w $100B04,d1 */
    QV_AT(0x00C27E) SET_DW(0, qv_sub<uint16_t>(c, DW(1), DW(0)));                     /*~ sub.w d1,d0 */
    QV_ANGLE_LIMIT(0x00C280, CAM_A3, SENT_A3, 0x0100, a3_)
    QV_AT(0x00C2AC) QV_JSR(0x00C2AC, 0x00C2B2, LOOKUP_LONG);                          /*~ jsr $02A220 */
    QV_AT(0x00C2B2) qv_wr<uint32_t>(rt, A(1), qv_move<uint32_t>(c, D(0)));            /*~ move.l d0,(a1) */
    // step: position and heading into master_camera
    QV_AT(0x00C2B4) qv_copy_at<uint16_t>(rt, PATH_X, CAM_X);                          /*~ move.w $100BC0,$100B06 */
    QV_AT(0x00C2BE) qv_copy_at<uint16_t>(rt, PATH_Z, CAM_Z);                          /*~ move.w $100BC4,$100B0A */
    QV_AT(0x00C2C8) qv_copy_at<uint16_t>(rt, PATH_Y, CAM_Y);                          /*~ move.w $100BC2,$100B08 */
    QV_AT(0x00C2D2) qv_copy_at<uint16_t>(rt, PATH_HEADING, CAM_HEADING);              /*~ move.w $100BC6,$100B02 */
    // step: grid block of the arena
    QV_AT(0x00C2DC) SET_A(2, qv_rd<uint32_t>(rt, LIST_PTR));                          /*~ movea.l $100824,a2 */
    QV_GRID_BOUNDS(0x00C2E2, BLOCKS, gb_)
    // step: the camera's cell: column + 16 x row
    QV_CELL_INDEX(0x00C30C, CAM_X, CAM_Z, ci_)
    QV_AT(0x00C33A) SET_D(0, qv_ext_l(c, D(0)));                                      /*~ ext.l d0 */
    QV_AT(0x00C33C) SET_A(3, A(3) + D(0));                                            /*~ adda.l d0,a3 */
    // step: doubled camera position, camera y
    QV_DOUBLED_POSITION(0x00C33E, CAM_X, CAM_Z, dp_)
    // step: scenery mode 0: one pass of the fixed lists
    QV_AT(0x00C358) qv_tst_at<uint16_t>(rt, SCENERY_MODE);                            /*~ tst.w $100BE0 */
    QV_AT(0x00C35E) QV_BCCL(qv_cond(c, QV_CC_NE), 0x00C35E, 0x00C372, si_0);                 /*~ bne.s $00C372 */
    QV_AT(0x00C360) SET_A(0, FIXED_OFFSETS);                                          /*~ lea $00C740,a0 */
    QV_AT(0x00C366) SET_A(1, FIXED_PAIRS);                                            /*~ lea $00C496,a1 */
    QV_AT(0x00C36C) SET_DW(7, qv_move<uint16_t>(c, 0));                               /*~ move.w #0,d7 */
    QV_AT(0x00C370) QV_GOTO(0x00C370, 0x00C3B4);                                      /*~ bra.s $00C3B4 */
    // step: otherwise three passes of the lists of the heading sector and quadrant
    QV_SECTOR_INDEX(0x00C372, si_, L_0x00C398)
    QV_AT(0x00C398) SET_A(0, qv_rd<uint32_t>(rt, OFFSET_LISTS));                      /*~ movea.l $100914,a0 */
    QV_AT(0x00C39E) SET_A(0, qv_rd<uint32_t>(rt, qv_ea_idx(A(0), 0, D(0), true)));    /*~ movea.l 0(a0,d0.w),a0 */
    QV_AT(0x00C3A2) SET_A(0, A(0) + 2);                                               /*~ lea 2(a0),a0 */
    QV_AT(0x00C3A6) SET_A(1, qv_rd<uint32_t>(rt, PAIR_LISTS));                        /*~ movea.l $100910,a1 */
    QV_AT(0x00C3AC) SET_A(1, qv_rd<uint32_t>(rt, qv_ea_idx(A(1), 0, D(0), true)));    /*~ movea.l 0(a1,d0.w),a1 */
    QV_AT(0x00C3B0) SET_DW(7, qv_move<uint16_t>(c, 2));                               /*~ move.w #2,d7 */
    // step: biases to the centre of the camera's cell; the first record takes the offset 4
    QV_AT(0x00C3B4) SET_DW(2, qv_and<uint16_t>(c, 0x7FF, DW(2)));                     /*~ andi.w #$7FF,d2 */
    QV_AT(0x00C3B8) SET_DW(5, qv_move<uint16_t>(c, 0x400));                           /*~ move.w #$400,d5 */
    QV_AT(0x00C3BC) SET_DW(5, qv_sub<uint16_t>(c, DW(2), DW(5)));                     /*~ sub.w d2,d5 */
    QV_AT(0x00C3BE) SET_DW(2, qv_move<uint16_t>(c, DW(5)));                           /*~ move.w d5,d2 */
    QV_AT(0x00C3C0) SET_DW(4, qv_and<uint16_t>(c, 0x7FF, DW(4)));                     /*~ andi.w #$7FF,d4 */
    QV_AT(0x00C3C4) SET_DW(4, qv_sub<uint16_t>(c, 0x400, DW(4)));                     /*~ subi.w #$400,d4 */
    QV_AT(0x00C3C8) SET_D(6, qv_moveq(c, 4));                                         /*~ moveq #4,d6 */
    // step: one record: position, world-x test, block bounds, model
    QV_AT(0x00C3CA) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1))));
                    SET_A(1, A(1) + 2);                                               /*~ move.w (a1)+,d1 */
    QV_AT(0x00C3CC) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1))));
                    SET_A(1, A(1) + 2);                                               /*~ move.w (a1)+,d0 */
    QV_AT(0x00C3CE) SET_DW(0, qv_add<uint16_t>(c, DW(2), DW(0)));                     /*~ add.w d2,d0 */
    QV_AT(0x00C3D0) SET_DW(1, qv_add<uint16_t>(c, DW(4), DW(1)));                     /*~ add.w d4,d1 */
    QV_AT(0x00C3D2) SET_DW(5, qv_move<uint16_t>(c, DW(0)));                           /*~ move.w d0,d5 */
    QV_AT(0x00C3D4) SET_DW(5, qv_asr<uint16_t>(c, DW(5), 1));                         /*~ asr.w #1,d5 */
    QV_AT(0x00C3D6) SET_DW(5, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, CAM_X), DW(5))); /*~ add.w $100B06,d5 */
    QV_AT(0x00C3DC) QV_BCC(qv_cond(c, QV_CC_MI), 0x00C3DC, 0x00C408);                 /*~ bmi.s $00C408 */
    QV_AT(0x00C3DE) SET_A(4, A(3));                                                   /*~ movea.l a3,a4 */
    QV_AT(0x00C3E0) SET_A(4, A(4) + qv_sx16(DW(6)));                                  /*~ adda.w d6,a4 */
    QV_AT(0x00C3E2) qv_cmpa(c, qv_rd<uint32_t>(rt, GRID_START), A(4));                /*~ cmpa.l $100B34,a4 */
    QV_AT(0x00C3E8) QV_BCC(qv_cond(c, QV_CC_CS), 0x00C3E8, 0x00C408);                 /*~ bcs.s $00C408 */
    QV_AT(0x00C3EA) qv_cmpa(c, qv_rd<uint32_t>(rt, GRID_END), A(4));                  /*~ cmpa.l $100B30,a4 */
    QV_AT(0x00C3F0) QV_BCC(qv_cond(c, QV_CC_CC), 0x00C3F0, 0x00C408);                 /*~ bcc.s $00C408 */
    QV_AT(0x00C3F2) QV_LIST_ROOM(2, master_list_room::ENTRY_0, 0x00C408)
                    qv_wr<uint16_t>(rt, A(2), qv_move<uint16_t>(c, 0));               /*~ move.w #0,(a2) */
    QV_AT(0x00C3F6) qv_wr<uint16_t>(rt, A(2) + 2, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(4)))); /*~ move.w (a4),2(a2) */
    QV_AT(0x00C3FA) QV_BCC(qv_cond(c, QV_CC_EQ), 0x00C3FA, 0x00C408);                 /*~ beq.s $00C408 */
    // step: the type-0 record
    QV_AT(0x00C3FC) SET_A(2, A(2) + 4);                                               /*~ addq.l #4,a2 */
    QV_AT(0x00C3FE) qv_move_postinc<uint16_t>(rt, 2, 0);                              /*~ move.w #0,(a2)+ */
    QV_AT(0x00C402) qv_move_postinc<uint16_t>(rt, 2, DW(0));                          /*~ move.w d0,(a2)+ */
    QV_AT(0x00C404) qv_move_postinc<uint16_t>(rt, 2, DW(3));                          /*~ move.w d3,(a2)+ */
    QV_AT(0x00C406) qv_move_postinc<uint16_t>(rt, 2, DW(1));                          /*~ move.w d1,(a2)+ */
    // step: next offset; a zero ends the pass and passes over one pair
    QV_AT(0x00C408) SET_DW(6, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0))));
                    SET_A(0, A(0) + 2);                                               /*~ move.w (a0)+,d6 */
    QV_AT(0x00C40A) QV_BCC(qv_cond(c, QV_CC_NE), 0x00C40A, 0x00C3CA);                 /*~ bne.s $00C3CA */
    QV_AT(0x00C40C) SET_A(1, A(1) + 4);                                               /*~ addq.l #4,a1 */
    QV_AT(0x00C40E) QV_DBCC(QV_CC_F, 7, 0x00C40E, 0x00C408);                          /*~ dbf d7,$00C408 */
    // step: close the list
    QV_AT(0x00C412) qv_wr<uint16_t>(rt, A(2), qv_move<uint16_t>(c, 0xFFFF));          /*~ move.w #$FFFF,(a2) */
    QV_AT(0x00C416) qv_wr<uint32_t>(rt, LIST_PTR, qv_move<uint32_t>(c, A(2)));        /*~ move.l a2,$100824 */
    QV_AT(0x00C41C) SET_A(2, qv_rd<uint32_t>(rt, LIST_PTR));                          /*~ movea.l $100824,a2 */
    // step: the model-237 record along the heading, at a distance from the first angle's target
    QV_AT(0x00C422) SET_DW(5, qv_load_at<uint16_t>(rt, PATH_A1));                     /*~ move.w $100BC8,d5 */
    QV_AT(0x00C428) SET_DW(5, qv_add<uint16_t>(c, 0x4000, DW(5)));                    /*~ addi.w #$4000,d5 */
    QV_AT(0x00C42C) SET_DW(5, qv_asr<uint16_t>(c, DW(5), 2));                         /*~ asr.w #2,d5 */
    QV_AT(0x00C42E) SET_DW(1, qv_move<uint16_t>(c, 0x800));                           /*~ move.w #$800,d1 */
    QV_AT(0x00C432) SET_DW(5, qv_add<uint16_t>(c, DW(1), DW(5)));                     /*~ add.w d1,d5 */
    QV_AT(0x00C434) SET_DW(0, qv_load_at<uint16_t>(rt, PATH_HEADING));                /*~ move.w $100BC6,d0 */
    QV_AT(0x00C43A) QV_JSR(0x00C43A, 0x00C440, LOOKUP_LONG);                          /*~ jsr $02A220 */
    QV_AT(0x00C440) QV_LIST_ROOM(2, master_list_room::ENTRY_0, 0x00C46A)
                    qv_move_postinc<uint16_t>(rt, 2, 0);                              /*~ move.w #0,(a2)+ */
    QV_AT(0x00C444) qv_move_postinc<uint16_t>(rt, 2, 237);                            /*~ move.w #237,(a2)+ */
    QV_AT(0x00C448) qv_move_postinc<uint16_t>(rt, 2, 0);                              /*~ move.w #0,(a2)+ */
    QV_AT(0x00C44C) SET_D(1, qv_move<uint32_t>(c, D(0)));                             /*~ move.l d0,d1 */
    QV_AT(0x00C44E) SET_D(0, qv_swap(c, D(0)));                                       /*~ swap d0 */
    QV_AT(0x00C450) SET_D(0, qv_muls(c, DW(5), DW(0)));                               /*~ muls d5,d0 */
    QV_AT(0x00C452) SET_D(0, qv_swap(c, D(0)));                                       /*~ swap d0 */
    QV_AT(0x00C454) SET_DW(0, qv_neg<uint16_t>(c, DW(0)));                            /*~ neg.w d0 */
    QV_AT(0x00C456) qv_move_postinc<uint16_t>(rt, 2, DW(0));                          /*~ move.w d0,(a2)+ */
    QV_AT(0x00C458) SET_DW(4, qv_move<uint16_t>(c, 3));                               /*~ move.w #3,d4 */
    QV_AT(0x00C45C) SET_DW(4, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, CAM_Y), DW(4))); /*~ add.w $100B08,d4 */
    QV_AT(0x00C462) qv_move_postinc<uint16_t>(rt, 2, DW(4));                          /*~ move.w d4,(a2)+ */
    QV_AT(0x00C464) SET_D(1, qv_muls(c, DW(5), DW(1)));                               /*~ muls d5,d1 */
    QV_AT(0x00C466) SET_D(1, qv_swap(c, D(1)));                                       /*~ swap d1 */
    QV_AT(0x00C468) qv_move_postinc<uint16_t>(rt, 2, DW(1));                          /*~ move.w d1,(a2)+ */
    // step: end word and list pointer in the closing tail
    QV_AT(0x00C46A) QV_JMP(0x00C46A, CLOSE_TAIL);                                     /*~ bra.s $00C48A */
    QV_END(master_view_camera_a)
}
const uint32_t camera_a_cases[] = {
    0x00C210, 0x00C216, 0x00C21C, 0x00C222, 0x00C224, 0x00C226, 0x00C22A, 0x00C22C, 0x00C230, 0x00C232,
    0x00C236, 0x00C238, 0x00C23C, 0x00C242, 0x00C248, 0x00C24A, 0x00C250, 0x00C256, 0x00C258, 0x00C25E,
    0x00C264, 0x00C26A, 0x00C270, 0x00C272, 0x00C278, 0x00C27E, 0x00C280, 0x00C282, 0x00C286, 0x00C288,
    0x00C28C, 0x00C28E, 0x00C292, 0x00C294, 0x00C298, 0x00C29E, 0x00C2A4, 0x00C2A6, 0x00C2AC, 0x00C2B2,
    0x00C2B4, 0x00C2BE, 0x00C2C8, 0x00C2D2, 0x00C2DC, 0x00C2E2, 0x00C2E8, 0x00C2EA, 0x00C2EC, 0x00C2F2,
    0x00C2F6, 0x00C2FC, 0x00C300, 0x00C306, 0x00C30C, 0x00C30E, 0x00C314, 0x00C318, 0x00C31C, 0x00C31E,
    0x00C320, 0x00C326, 0x00C32A, 0x00C32E, 0x00C330, 0x00C332, 0x00C338, 0x00C33A, 0x00C33C, 0x00C33E,
    0x00C344, 0x00C346, 0x00C34C, 0x00C350, 0x00C352, 0x00C358, 0x00C35E, 0x00C360, 0x00C366, 0x00C36C,
    0x00C370, 0x00C372, 0x00C374, 0x00C37A, 0x00C37C, 0x00C380, 0x00C382, 0x00C386, 0x00C388, 0x00C38C,
    0x00C38E, 0x00C392, 0x00C394, 0x00C398, 0x00C39E, 0x00C3A2, 0x00C3A6, 0x00C3AC, 0x00C3B0, 0x00C3B4,
    0x00C3B8, 0x00C3BC, 0x00C3BE, 0x00C3C0, 0x00C3C4, 0x00C3C8, 0x00C3CA, 0x00C3CC, 0x00C3CE, 0x00C3D0,
    0x00C3D2, 0x00C3D4, 0x00C3D6, 0x00C3DC, 0x00C3DE, 0x00C3E0, 0x00C3E2, 0x00C3E8, 0x00C3EA, 0x00C3F0,
    0x00C3F2, 0x00C3F6, 0x00C3FA, 0x00C3FC, 0x00C3FE, 0x00C402, 0x00C404, 0x00C406, 0x00C408, 0x00C40A,
    0x00C40C, 0x00C40E, 0x00C412, 0x00C416, 0x00C41C, 0x00C422, 0x00C428, 0x00C42C, 0x00C42E, 0x00C432,
    0x00C434, 0x00C43A, 0x00C440, 0x00C444, 0x00C448, 0x00C44C, 0x00C44E, 0x00C450, 0x00C452, 0x00C454,
    0x00C456, 0x00C458, 0x00C45C, 0x00C462, 0x00C464, 0x00C466, 0x00C468, 0x00C46A};



uint32_t master_view_camera_b(uint32_t pc) {
    using namespace view_b;
    QV_BEGIN(qvm_rt, 0x00BECE)
    QV_AT(0x00BECE) SET_A(1, qv_rd<uint32_t>(rt, VIEW_PTR));                          /*~ movea.l $100820,a1 */
    // step: first angle, at most 0x100 a call towards its target
    QV_AT(0x00BED4) SET_DW(0, qv_load_at<uint16_t>(rt, PATH_A1));                     /*~ move.w $100BC8,d0 */
    QV_AT(0x00BEDA) SET_DW(1, qv_load_at<uint16_t>(rt, CAM_A1));                      /*~ move.w $100B00,d1 */
    QV_AT(0x00BEE0) SET_DW(0, qv_sub<uint16_t>(c, DW(1), DW(0)));                     /*~ sub.w d1,d0 */
    QV_ANGLE_LIMIT(0x00BEE2, CAM_A1, SENT_A1, 0x0100, a1_)
    QV_AT(0x00BF0E) QV_JSR(0x00BF0E, 0x00BF14, LOOKUP_LONG);                          /*~ jsr $02A220 */
    QV_AT(0x00BF14) qv_move_postinc<uint32_t>(rt, 1, D(0));                           /*~ move.l d0,(a1)+ */
    // step: heading of the path
    QV_AT(0x00BF16) SET_DW(0, qv_load_at<uint16_t>(rt, PATH_HEADING));                /*~ move.w $100BC6,d0 */
    QV_AT(0x00BF1C) qv_wr<uint16_t>(rt, CAM_HEADING, qv_move<uint16_t>(c, DW(0)));    /*~ move.w d0,$100B02 */
    QV_AT(0x00BF22) qv_wr<uint16_t>(rt, SENT_HEADING, qv_move<uint16_t>(c, DW(0)));   /*~ move.w d0,$100B14 */
    QV_AT(0x00BF28) QV_JSR(0x00BF28, 0x00BF2E, LOOKUP_LONG);                          /*~ jsr $02A220 */
    QV_AT(0x00BF2E) qv_move_postinc<uint32_t>(rt, 1, D(0));                           /*~ move.l d0,(a1)+ */
    // step: third angle: the path's target taken whole
    QV_AT(0x00BF30) SET_DW(0, qv_load_at<uint16_t>(rt, PATH_A3));                     /*~ move.w $100BCA,d0 */
    QV_AT(0x00BF36) SET_DW(1, qv_load_at<uint16_t>(rt, CAM_A3));                      /*~ move.w $100B04,d1 */
    QV_AT(0x00BF3C) SET_DW(0, qv_sub<uint16_t>(c, DW(1), DW(0)));                     /*~ sub.w d1,d0 */
    QV_AT(0x00BF3E) SET_DW(0, qv_add<uint16_t>(c, DW(1), DW(0)));                     /*~ add.w d1,d0 */
    QV_AT(0x00BF40) qv_wr<uint16_t>(rt, CAM_A3, qv_move<uint16_t>(c, DW(0)));         /*~ move.w d0,$100B04 */
    QV_AT(0x00BF46) SET_DW(0, qv_neg<uint16_t>(c, DW(0)));                            /*~ neg.w d0 */
    QV_AT(0x00BF48) qv_wr<uint16_t>(rt, SENT_A3, qv_move<uint16_t>(c, DW(0)));        /*~ move.w d0,$100B16 */
    QV_AT(0x00BF4E) QV_JSR(0x00BF4E, 0x00BF54, LOOKUP_LONG);                          /*~ jsr $02A220 */
    QV_AT(0x00BF54) qv_wr<uint32_t>(rt, A(1), qv_move<uint32_t>(c, D(0)));            /*~ move.l d0,(a1) */
    // step: position and heading into master_camera
    QV_AT(0x00BF56) qv_copy_at<uint16_t>(rt, PATH_X, CAM_X);                          /*~ move.w $100BC0,$100B06 */
    QV_AT(0x00BF60) qv_copy_at<uint16_t>(rt, PATH_Z, CAM_Z);                          /*~ move.w $100BC4,$100B0A */
    QV_AT(0x00BF6A) qv_copy_at<uint16_t>(rt, PATH_Y, CAM_Y);                          /*~ move.w $100BC2,$100B08 */
    QV_AT(0x00BF74) qv_copy_at<uint16_t>(rt, PATH_HEADING, CAM_HEADING);              /*~ move.w $100BC6,$100B02 */
    // step: look-at distance: -y x cos(a) / sin(a), a = 0x2800 - the first angle's target
    QV_AT(0x00BF7E) SET_D(0, qv_move<uint32_t>(c, 0x2800));                           /*~ move.l #$2800,d0 */
    QV_AT(0x00BF84) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, PATH_A1), DW(0))); /*~ sub.w $100BC8,d0 */
    QV_AT(0x00BF8A) SET_DW(7, qv_move<uint16_t>(c, DW(0)));                           /*~ move.w d0,d7 */
    QV_AT(0x00BF8C) QV_JSR(0x00BF8C, 0x00BF92, COS);                                  /*~ jsr $02A234 */
    QV_AT(0x00BF92) SET_DW(6, qv_move<uint16_t>(c, DW(0)));                           /*~ move.w d0,d6 */
    QV_AT(0x00BF94) SET_DW(0, qv_move<uint16_t>(c, DW(7)));                           /*~ move.w d7,d0 */
    QV_AT(0x00BF96) QV_JSR(0x00BF96, 0x00BF9C, SIN);                                  /*~ jsr $02A238 */
    QV_AT(0x00BF9C) SET_DW(5, qv_move<uint16_t>(c, DW(0)));                           /*~ move.w d0,d5 */
    QV_AT(0x00BF9E) SET_DW(1, qv_load_at<uint16_t>(rt, PATH_Y));                      /*~ move.w $100BC2,d1 */
    QV_AT(0x00BFA4) SET_DW(1, qv_neg<uint16_t>(c, DW(1)));                            /*~ neg.w d1 */
    QV_AT(0x00BFA6) SET_D(1, qv_muls(c, DW(6), DW(1)));                               /*~ muls d6,d1 */
    QV_AT(0x00BFA8) qv_divs(rt, 1, DW(5));                                            /*~ divs d5,d1 */
    QV_AT(0x00BFAA) SET_D(1, qv_ext_l(c, D(1)));                                      /*~ ext.l d1 */
    // step: look-at z = z + m, m = -hi(cos(heading) x d); its offset 2m
    QV_AT(0x00BFAC) SET_DW(0, qv_load_at<uint16_t>(rt, PATH_HEADING));                /*~ move.w $100BC6,d0 */
    QV_AT(0x00BFB2) QV_JSR(0x00BFB2, 0x00BFB8, COS);                                  /*~ jsr $02A234 */
    QV_AT(0x00BFB8) SET_D(0, qv_muls(c, DW(1), DW(0)));                               /*~ muls d1,d0 */
    QV_AT(0x00BFBA) SET_D(0, qv_swap(c, D(0)));                                       /*~ swap d0 */
    QV_AT(0x00BFBC) SET_DW(0, qv_neg<uint16_t>(c, DW(0)));                            /*~ neg.w d0 */
    QV_AT(0x00BFBE) SET_DW(2, qv_move<uint16_t>(c, DW(0)));                           /*~ move.w d0,d2 */
    QV_AT(0x00BFC0) qv_copy_at<uint16_t>(rt, PATH_Z, LOOK_Z);                         /*~ move.w $100BC4,$100BD4 */
    QV_AT(0x00BFCA) qv_wr<uint16_t>(rt, LOOK_Z, qv_add<uint16_t>(c, DW(0), qv_rd<uint16_t>(rt, LOOK_Z))); /*~ add.w d0,$100BD4 */
    QV_AT(0x00BFD0) SET_DW(2, qv_add<uint16_t>(c, DW(2), DW(2)));                     /*~ add.w d2,d2 */
    QV_AT(0x00BFD2) qv_wr<uint16_t>(rt, LOOK_DZ, qv_move<uint16_t>(c, DW(2)));        /*~ move.w d2,$10C40E */
    // step: look-at x = x + n, n = hi(sin(heading) x d); its offset 2n
    QV_AT(0x00BFD8) SET_DW(0, qv_load_at<uint16_t>(rt, PATH_HEADING));                /*~ move.w $100BC6,d0 */
    QV_AT(0x00BFDE) QV_JSR(0x00BFDE, 0x00BFE4, SIN);                                  /*~ jsr $02A238 */
    QV_AT(0x00BFE4) SET_D(0, qv_muls(c, DW(1), DW(0)));                               /*~ muls d1,d0 */
    QV_AT(0x00BFE6) SET_D(0, qv_swap(c, D(0)));                                       /*~ swap d0 */
    QV_AT(0x00BFE8) SET_DW(2, qv_move<uint16_t>(c, DW(0)));                           /*~ move.w d0,d2 */
    QV_AT(0x00BFEA) qv_copy_at<uint16_t>(rt, PATH_X, LOOK_X);                         /*~ move.w $100BC0,$100BD2 */
    QV_AT(0x00BFF4) qv_wr<uint16_t>(rt, LOOK_X, qv_add<uint16_t>(c, DW(0), qv_rd<uint16_t>(rt, LOOK_X))); /*~ add.w d0,$100BD2 */
    QV_AT(0x00BFFA) SET_DW(2, qv_add<uint16_t>(c, DW(2), DW(2)));                     /*~ add.w d2,d2 */
    QV_AT(0x00BFFC) qv_wr<uint16_t>(rt, LOOK_DX, qv_move<uint16_t>(c, DW(2)));        /*~ move.w d2,$10C40C */
    // step: grid block of the arena
    QV_AT(0x00C002) SET_A(2, qv_rd<uint32_t>(rt, LIST_PTR));                          /*~ movea.l $100824,a2 */
    QV_GRID_BOUNDS(0x00C008, BLOCKS, gb_)
    // step: the look-at point's cell: column + 16 x row
    QV_CELL_INDEX(0x00C032, LOOK_X, LOOK_Z, ci_)
    QV_AT(0x00C060) SET_D(0, qv_ext_l(c, D(0)));                                      /*~ ext.l d0 */
    QV_AT(0x00C062) SET_A(3, A(3) + D(0));                                            /*~ adda.l d0,a3 */
    // step: doubled look-at position, camera y
    QV_DOUBLED_POSITION(0x00C064, LOOK_X, LOOK_Z, dp_)
    // step: three passes of the lists of the heading sector and quadrant
    QV_SECTOR_INDEX(0x00C07E, si_, L_0x00C0A4)
    QV_AT(0x00C0A4) SET_A(0, SECTOR_OFFSETS);                                         /*~ lea $8224F4,a0 */
    QV_AT(0x00C0AA) SET_A(0, qv_rd<uint32_t>(rt, qv_ea_idx(A(0), 0, D(0), true)));    /*~ movea.l 0(a0,d0.w),a0 */
    QV_AT(0x00C0AE) SET_A(0, A(0) + 0x800002);                                        /*~ adda.l #$800002,a0 */
    QV_AT(0x00C0B4) SET_A(1, SECTOR_PAIRS);                                           /*~ lea $0E5000,a1 */
    QV_AT(0x00C0BA) SET_A(1, qv_rd<uint32_t>(rt, qv_ea_idx(A(1), 0, D(0), true)));    /*~ movea.l 0(a1,d0.w),a1 */
    QV_AT(0x00C0BE) SET_D(7, qv_move<uint32_t>(c, 2));                                /*~ move.l #2,d7 */
    // step: biases to the centre of the look-at point's cell; the first record takes the offset 0
    QV_AT(0x00C0C4) SET_DW(2, qv_and<uint16_t>(c, 0x7FF, DW(2)));                     /*~ andi.w #$7FF,d2 */
    QV_AT(0x00C0C8) SET_D(5, qv_moveq(c, 0));                                         /*~ moveq #0,d5 */
    QV_AT(0x00C0CA) SET_DW(5, qv_move<uint16_t>(c, 0x400));                           /*~ move.w #$400,d5 */
    QV_AT(0x00C0CE) SET_DW(5, qv_sub<uint16_t>(c, DW(2), DW(5)));                     /*~ sub.w d2,d5 */
    QV_AT(0x00C0D0) SET_DW(2, qv_move<uint16_t>(c, DW(5)));                           /*~ move.w d5,d2 */
    QV_AT(0x00C0D2) SET_DW(4, qv_and<uint16_t>(c, 0x7FF, DW(4)));                     /*~ andi.w #$7FF,d4 */
    QV_AT(0x00C0D6) SET_DW(4, qv_sub<uint16_t>(c, 0x400, DW(4)));                     /*~ subi.w #$400,d4 */
    QV_AT(0x00C0DA) SET_DW(6, qv_move<uint16_t>(c, 0));                               /*~ move.w #0,d6 */
    // step: one record: position, world-x test, block bounds, model
    QV_AT(0x00C0DE) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1))));
                    SET_A(1, A(1) + 2);                                               /*~ move.w (a1)+,d1 */
    QV_AT(0x00C0E0) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1))));
                    SET_A(1, A(1) + 2);                                               /*~ move.w (a1)+,d0 */
    QV_AT(0x00C0E2) SET_DW(0, qv_add<uint16_t>(c, DW(2), DW(0)));                     /*~ add.w d2,d0 */
    QV_AT(0x00C0E4) SET_DW(1, qv_add<uint16_t>(c, DW(4), DW(1)));                     /*~ add.w d4,d1 */
    QV_AT(0x00C0E6) SET_DW(5, qv_move<uint16_t>(c, DW(0)));                           /*~ move.w d0,d5 */
    QV_AT(0x00C0E8) SET_DW(5, qv_asr<uint16_t>(c, DW(5), 1));                         /*~ asr.w #1,d5 */
    QV_AT(0x00C0EA) SET_DW(5, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, LOOK_X), DW(5))); /*~ add.w $100BD2,d5 */
    QV_AT(0x00C0F0) QV_BCC(qv_cond(c, QV_CC_MI), 0x00C0F0, 0x00C12E);                 /*~ bmi.s $00C12E */
    QV_AT(0x00C0F2) SET_A(4, A(3));                                                   /*~ movea.l a3,a4 */
    QV_AT(0x00C0F4) SET_A(4, A(4) + qv_sx16(DW(6)));                                  /*~ adda.w d6,a4 */
    QV_AT(0x00C0F6) qv_cmpa(c, qv_rd<uint32_t>(rt, GRID_START), A(4));                /*~ cmpa.l $100B34,a4 */
    QV_AT(0x00C0FC) QV_BCC(qv_cond(c, QV_CC_CS), 0x00C0FC, 0x00C12E);                 /*~ bcs.s $00C12E */
    QV_AT(0x00C0FE) qv_cmpa(c, qv_rd<uint32_t>(rt, GRID_END), A(4));                  /*~ cmpa.l $100B30,a4 */
    QV_AT(0x00C104) QV_BCC(qv_cond(c, QV_CC_CC), 0x00C104, 0x00C12E);                 /*~ bcc.s $00C12E */
    QV_AT(0x00C106) QV_LIST_ROOM(2, master_list_room::ENTRY_0, 0x00C12E)
                    qv_wr<uint16_t>(rt, A(2), qv_move<uint16_t>(c, 0));               /*~ move.w #0,(a2) */
    QV_AT(0x00C10A) qv_wr<uint16_t>(rt, A(2) + 2, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(4)))); /*~ move.w (a4),2(a2) */
    QV_AT(0x00C10E) QV_BCC(qv_cond(c, QV_CC_EQ), 0x00C10E, 0x00C12E);                 /*~ beq.s $00C12E */
    // step: the type-0 record
    QV_AT(0x00C110) SET_A(2, A(2) + 4);                                               /*~ lea 4(a2),a2 */
    QV_AT(0x00C114) qv_move_postinc<uint16_t>(rt, 2, 0);                              /*~ move.w #0,(a2)+ */
    QV_AT(0x00C118) SET_DW(0, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, LOOK_DX), DW(0))); /*~ add.w $10C40C,d0 */
    QV_AT(0x00C11E) qv_move_postinc<uint16_t>(rt, 2, DW(0));                          /*~ move.w d0,(a2)+ */
    QV_AT(0x00C120) qv_move_postinc<uint16_t>(rt, 2, qv_rd<uint16_t>(rt, CAM_Y));     /*~ move.w $100B08,(a2)+ */
    QV_AT(0x00C126) SET_DW(1, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, LOOK_DZ), DW(1))); /*~ sub.w $10C40E,d1 */
    QV_AT(0x00C12C) qv_move_postinc<uint16_t>(rt, 2, DW(1));                          /*~ move.w d1,(a2)+ */
    // step: next offset; a zero ends the pass and passes over one pair
    QV_AT(0x00C12E) SET_DW(6, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0))));
                    SET_A(0, A(0) + 2);                                               /*~ move.w (a0)+,d6 */
    QV_AT(0x00C130) QV_BCC(qv_cond(c, QV_CC_NE), 0x00C130, 0x00C0DE);                 /*~ bne.s $00C0DE */
    QV_AT(0x00C132) SET_A(1, A(1) + 4);                                               /*~ lea 4(a1),a1 */
    QV_AT(0x00C136) QV_DBCC(QV_CC_F, 7, 0x00C136, 0x00C12E);                          /*~ dbf d7,$00C12E */
    // step: close the list
    QV_AT(0x00C13A) qv_wr<uint16_t>(rt, A(2), qv_move<uint16_t>(c, 0xFFFF));          /*~ move.w #$FFFF,(a2) */
    QV_AT(0x00C13E) qv_wr<uint32_t>(rt, LIST_PTR, qv_move<uint32_t>(c, A(2)));        /*~ move.l a2,$100824 */
    QV_AT(0x00C144) SET_A(2, qv_rd<uint32_t>(rt, LIST_PTR));                          /*~ movea.l $100824,a2 */
    // step: the type-1 record of model 238 along the heading
    QV_AT(0x00C14A) QV_LIST_ROOM(2, master_list_room::ENTRY_13, 0x00C1A4)
                    qv_move_postinc<uint16_t>(rt, 2, 1);                              /*~ move.w #1,(a2)+ */
    QV_AT(0x00C14E) qv_move_postinc<uint16_t>(rt, 2, 238);                            /*~ move.w #238,(a2)+ */
    QV_AT(0x00C152) qv_move_postinc<uint16_t>(rt, 2, 0);                              /*~ move.w #0,(a2)+ */
    QV_AT(0x00C156) SET_DW(0, qv_load_at<uint16_t>(rt, PATH_HEADING));                /*~ move.w $100BC6,d0 */
    QV_AT(0x00C15C) QV_JSR(0x00C15C, 0x00C162, LOOKUP_LONG);                          /*~ jsr $02A220 */
    QV_AT(0x00C162) SET_D(1, qv_move<uint32_t>(c, D(0)));                             /*~ move.l d0,d1 */
    QV_AT(0x00C164) SET_D(0, qv_swap(c, D(0)));                                       /*~ swap d0 */
    QV_AT(0x00C166) SET_D(0, qv_muls(c, 0x1800, DW(0)));                              /*~ muls #$1800,d0 */
    QV_AT(0x00C16A) SET_D(0, qv_swap(c, D(0)));                                       /*~ swap d0 */
    QV_AT(0x00C16C) SET_DW(0, qv_neg<uint16_t>(c, DW(0)));                            /*~ neg.w d0 */
    QV_AT(0x00C16E) qv_move_postinc<uint16_t>(rt, 2, DW(0));                          /*~ move.w d0,(a2)+ */
    QV_AT(0x00C170) SET_DW(4, qv_move<uint16_t>(c, 3));                               /*~ move.w #3,d4 */
    QV_AT(0x00C174) SET_DW(4, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, CAM_Y), DW(4))); /*~ add.w $100B08,d4 */
    QV_AT(0x00C17A) qv_move_postinc<uint16_t>(rt, 2, DW(4));                          /*~ move.w d4,(a2)+ */
    QV_AT(0x00C17C) SET_D(1, qv_muls(c, 0x1800, DW(1)));                              /*~ muls #$1800,d1 */
    QV_AT(0x00C180) SET_D(1, qv_swap(c, D(1)));                                       /*~ swap d1 */
    QV_AT(0x00C182) qv_move_postinc<uint16_t>(rt, 2, DW(1));                          /*~ move.w d1,(a2)+ */
    QV_AT(0x00C184) qv_move_postinc<uint32_t>(rt, 2, 0x00007FFF);                     /*~ move.l #$7FFF,(a2)+ */
    QV_AT(0x00C18A) SET_DW(0, qv_load_at<uint16_t>(rt, PATH_HEADING));                /*~ move.w $100BC6,d0 */
    QV_AT(0x00C190) SET_DW(0, qv_neg<uint16_t>(c, DW(0)));                            /*~ neg.w d0 */
    QV_AT(0x00C192) QV_JSR(0x00C192, 0x00C198, LOOKUP_LONG);                          /*~ jsr $02A220 */
    QV_AT(0x00C198) qv_move_postinc<uint32_t>(rt, 2, D(0));                           /*~ move.l d0,(a2)+ */
    QV_AT(0x00C19A) qv_move_postinc<uint32_t>(rt, 2, 0x00007FFF);                     /*~ move.l #$7FFF,(a2)+ */
    QV_AT(0x00C1A0) qv_move_postinc<uint16_t>(rt, 2, 2);                              /*~ move.w #2,(a2)+ */
    // step: end word and list pointer in the closing tail
    QV_AT(0x00C1A4) QV_JMP(0x00C1A4, CLOSE_TAIL);                                     /*~ bra.s $00C1C4 */
    QV_END(master_view_camera_b)
}
const uint32_t camera_b_cases[] = {
    0x00BECE, 0x00BED4, 0x00BEDA, 0x00BEE0, 0x00BEE2, 0x00BEE4, 0x00BEE8, 0x00BEEA, 0x00BEEE, 0x00BEF0,
    0x00BEF4, 0x00BEF6, 0x00BEFA, 0x00BF00, 0x00BF06, 0x00BF08, 0x00BF0E, 0x00BF14, 0x00BF16, 0x00BF1C,
    0x00BF22, 0x00BF28, 0x00BF2E, 0x00BF30, 0x00BF36, 0x00BF3C, 0x00BF3E, 0x00BF40, 0x00BF46, 0x00BF48,
    0x00BF4E, 0x00BF54, 0x00BF56, 0x00BF60, 0x00BF6A, 0x00BF74, 0x00BF7E, 0x00BF84, 0x00BF8A, 0x00BF8C,
    0x00BF92, 0x00BF94, 0x00BF96, 0x00BF9C, 0x00BF9E, 0x00BFA4, 0x00BFA6, 0x00BFA8, 0x00BFAA, 0x00BFAC,
    0x00BFB2, 0x00BFB8, 0x00BFBA, 0x00BFBC, 0x00BFBE, 0x00BFC0, 0x00BFCA, 0x00BFD0, 0x00BFD2, 0x00BFD8,
    0x00BFDE, 0x00BFE4, 0x00BFE6, 0x00BFE8, 0x00BFEA, 0x00BFF4, 0x00BFFA, 0x00BFFC, 0x00C002, 0x00C008,
    0x00C00E, 0x00C010, 0x00C012, 0x00C018, 0x00C01C, 0x00C022, 0x00C026, 0x00C02C, 0x00C032, 0x00C034,
    0x00C03A, 0x00C03E, 0x00C042, 0x00C044, 0x00C046, 0x00C04C, 0x00C050, 0x00C054, 0x00C056, 0x00C058,
    0x00C05E, 0x00C060, 0x00C062, 0x00C064, 0x00C06A, 0x00C06C, 0x00C072, 0x00C076, 0x00C078, 0x00C07E,
    0x00C080, 0x00C086, 0x00C088, 0x00C08C, 0x00C08E, 0x00C092, 0x00C094, 0x00C098, 0x00C09A, 0x00C09E,
    0x00C0A0, 0x00C0A4, 0x00C0AA, 0x00C0AE, 0x00C0B4, 0x00C0BA, 0x00C0BE, 0x00C0C4, 0x00C0C8, 0x00C0CA,
    0x00C0CE, 0x00C0D0, 0x00C0D2, 0x00C0D6, 0x00C0DA, 0x00C0DE, 0x00C0E0, 0x00C0E2, 0x00C0E4, 0x00C0E6,
    0x00C0E8, 0x00C0EA, 0x00C0F0, 0x00C0F2, 0x00C0F4, 0x00C0F6, 0x00C0FC, 0x00C0FE, 0x00C104, 0x00C106,
    0x00C10A, 0x00C10E, 0x00C110, 0x00C114, 0x00C118, 0x00C11E, 0x00C120, 0x00C126, 0x00C12C, 0x00C12E,
    0x00C130, 0x00C132, 0x00C136, 0x00C13A, 0x00C13E, 0x00C144, 0x00C14A, 0x00C14E, 0x00C152, 0x00C156,
    0x00C15C, 0x00C162, 0x00C164, 0x00C166, 0x00C16A, 0x00C16C, 0x00C16E, 0x00C170, 0x00C174, 0x00C17A,
    0x00C17C, 0x00C180, 0x00C182, 0x00C184, 0x00C18A, 0x00C190, 0x00C192, 0x00C198, 0x00C19A, 0x00C1A0,
    0x00C1A4};


}  // namespace

extern const qv_fn_desc master_view_path_fns[] = {
    {"master_view_camera_b", 0x00BECE, 0x00C1A4, 181, master_view_camera_b, camera_b_cases,
     std::size(camera_b_cases)},
    {"master_view_camera_a", 0x00C210, 0x00C46A, 158, master_view_camera_a, camera_a_cases,
     std::size(camera_a_cases)},
};
extern const uint32_t master_view_path_fns_n = std::size(master_view_path_fns);
