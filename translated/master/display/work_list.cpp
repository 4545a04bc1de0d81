// The work list at 0x104C00: eight short-lived objects of 16 bytes (+0
// countdown, +2 x, +4 height, +6 z), each playing 32 rows of offsets from
// its 256-byte block of the ROM step table 0x02F81C while its countdown runs
// from 256 down by 8 a pass.
//
// master_view_list_104c00 lowers every running countdown, reads the row at
// 256 - countdown (before lowering) of the record's block, and appends the
// records in view (half-angle 0x2500 on the undisplaced position) as type-1
// entries of model 156 with three rotation longs of angle 0 and the final
// word 4. master_clear_list_104c00 clears the eight countdowns.
#include <iterator>

#include "translated/master/display/list_room.h"
#include "translated/master/display/view_steps.h"

namespace {

using namespace view_steps;

constexpr uint32_t WORK_LIST = 0x104C00, END_OFFSET = 0x10D2F8, STEP_TABLE = 0x02F81C;

#define REC(d) qv_ea_idx(A(2), d, D(4), true)
#define ROW(d) qv_ea_idx(A(1), d, D(5), true)

uint32_t master_view_list_104c00(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x02F700)
    // step: doubled camera x and z, the list pointer, offsets and the loop's end
    QV_CAMERA_DOUBLED(0x02F700, l_cam)
    QV_AT(0x02F714) SET_A(2, WORK_LIST);                                                /*~ lea $104C00,a2 */
    QV_AT(0x02F71A) SET_A(3, qv_rd<uint32_t>(rt, LIST_PTR));                            /*~ movea.l $100824,a3 */
    QV_AT(0x02F720) SET_DW(4, qv_move<uint16_t>(c, 0));                                 /*~ move.w #0,d4 */
    QV_AT(0x02F724) qv_move_at<uint16_t>(rt, END_OFFSET, 128);                          /*~ move.w #128,$10D2F8 */
    QV_AT(0x02F72C) SET_DW(5, qv_move<uint16_t>(c, 0));                                 /*~ move.w #0,d5 */
    // step: a running record counts down and picks its row
    QV_AT(0x02F730) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, REC(0))));       /*~ move.w 0(a2,d4.w),d0 */
    QV_AT(0x02F734) QV_BCC(qv_cond(c, QV_CC_EQ), 0x02F734, 0x02F7E2);                   /*~ beq.w $2F7E2 */
    QV_AT(0x02F738) SET_A(1, STEP_TABLE);                                               /*~ lea $2F81C(pc),a1 */
    QV_AT(0x02F73C)                                                                     /*~ nop */
    QV_AT(0x02F73E) SET_DW(0, qv_sub<uint16_t>(c, 8, DW(0)));                           /*~ subq.w #8,d0 */
    QV_AT(0x02F740) qv_wr<uint16_t>(rt, REC(0), qv_move<uint16_t>(c, DW(0)));           /*~ move.w d0,0(a2,d4.w) */
    QV_AT(0x02F744) SET_DW(0, qv_neg<uint16_t>(c, DW(0)));                              /*~ neg.w d0 */
    QV_AT(0x02F746) SET_DW(0, qv_add<uint16_t>(c, 248, DW(0)));                         /*~ addi.w #248,d0 */
    QV_AT(0x02F74A) SET_A(1, A(1) + qv_sx16(DW(0)));                                    /*~ adda.w d0,a1 */
    // step: view test on the record's own position
    QV_AT(0x02F74C) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, REC(2))));       /*~ move.w 2(a2,d4.w),d0 */
    QV_AT(0x02F750) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, CAM_X), DW(0)));  /*~ sub.w $100B06,d0 */
    QV_AT(0x02F756) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, REC(6))));       /*~ move.w 6(a2,d4.w),d1 */
    QV_AT(0x02F75A) SET_DW(1, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, CAM_Z), DW(1)));  /*~ sub.w $100B0A,d1 */
    QV_AT(0x02F760) QV_JSR(0x02F760, 0x02F766, ATAN2);                                  /*~ jsr $2A0B4 */
    QV_AT(0x02F766) SET_DW(0, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, CAM_HEADING), DW(0)));  /*~ sub.w $100B02,d0 */
    QV_AT(0x02F76C) QV_BCC(qv_cond(c, QV_CC_PL), 0x02F76C, 0x02F770);                   /*~ bpl.s $2F770 */
    QV_AT(0x02F76E) SET_DW(0, qv_neg<uint16_t>(c, DW(0)));                              /*~ neg.w d0 */
    QV_AT(0x02F770) qv_cmp<uint16_t>(c, uint16_t(wide_cull_angle(0x2500)), DW(0));      /*~ cmpi.w #$2500,d0 */
    QV_AT(0x02F774) QV_BCC(qv_cond(c, QV_CC_CC), 0x02F774, 0x02F7E2);                   /*~ bcc.s $2F7E2 */
    // step: X and Z from the position moved by the row's offsets
    QV_AT(0x02F776) SET_D(0, qv_moveq(c, 0));                                           /*~ moveq #0,d0 */
    QV_AT(0x02F778) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, REC(2))));       /*~ move.w 2(a2,d4.w),d0 */
    QV_AT(0x02F77C) SET_DW(0, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, ROW(0)), DW(0))); /*~ add.w 0(a1,d5.w),d0 */
    QV_AT(0x02F780) SET_D(0, qv_add<uint32_t>(c, D(0), D(0)));                          /*~ add.l d0,d0 */
    QV_AT(0x02F782) SET_D(0, qv_sub<uint32_t>(c, D(2), D(0)));                          /*~ sub.l d2,d0 */
    QV_AT(0x02F784) SET_DW(6, qv_move<uint16_t>(c, DW(0)));                             /*~ move.w d0,d6 */
    QV_AT(0x02F786) SET_D(1, qv_moveq(c, 0));                                           /*~ moveq #0,d1 */
    QV_AT(0x02F788) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, REC(6))));       /*~ move.w 6(a2,d4.w),d1 */
    QV_AT(0x02F78C) SET_DW(1, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, ROW(4)), DW(1))); /*~ add.w 4(a1,d5.w),d1 */
    QV_AT(0x02F790) SET_D(1, qv_add<uint32_t>(c, D(1), D(1)));                          /*~ add.l d1,d1 */
    QV_AT(0x02F792) SET_D(1, qv_sub<uint32_t>(c, D(3), D(1)));                          /*~ sub.l d3,d1 */
    QV_AT(0x02F794) SET_D(1, qv_neg<uint32_t>(c, D(1)));                                /*~ neg.l d1 */
    QV_AT(0x02F796) SET_D(7, qv_move<uint32_t>(c, D(1)));                               /*~ move.l d1,d7 */
    // step: the entry: type 1, model 156, X, Y, Z
    QV_AT(0x02F798) QV_LIST_ROOM(3, master_list_room::ENTRY_13, 0x02F7E2)
                    qv_move_postinc<uint32_t>(rt, 3, 0x0001009C);                       /*~ move.l #$1009C,(a3)+ */
    QV_AT(0x02F79E) qv_move_postinc<uint16_t>(rt, 3, 0);                                /*~ move.w #0,(a3)+ */
    QV_AT(0x02F7A2) qv_move_postinc<uint16_t>(rt, 3, DW(6));                            /*~ move.w d6,(a3)+ */
    QV_AT(0x02F7A4) SET_DW(1, qv_load_at<uint16_t>(rt, CAM_Y));                         /*~ move.w $100B08,d1 */
    QV_AT(0x02F7AA) SET_DW(1, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, REC(4)), DW(1))); /*~ add.w 4(a2,d4.w),d1 */
    QV_AT(0x02F7AE) SET_DW(1, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, ROW(2)), DW(1))); /*~ add.w 2(a1,d5.w),d1 */
    QV_AT(0x02F7B2) SET_DW(1, qv_add<uint16_t>(c, 100, DW(1)));                         /*~ addi.w #100,d1 */
    QV_AT(0x02F7B6) qv_move_postinc<uint16_t>(rt, 3, DW(1));                            /*~ move.w d1,(a3)+ */
    QV_AT(0x02F7B8) qv_move_postinc<uint16_t>(rt, 3, DW(7));                            /*~ move.w d7,(a3)+ */
    // step: three rotation longs of angle 0 and the final word
    QV_AT(0x02F7BA) SET_DW(0, qv_move<uint16_t>(c, 0));                                 /*~ move.w #0,d0 */
    QV_AT(0x02F7BE) QV_JSR(0x02F7BE, 0x02F7C4, LOOKUP_LONG);                            /*~ jsr $2A220 */
    QV_AT(0x02F7C4) qv_move_postinc<uint32_t>(rt, 3, D(0));                             /*~ move.l d0,(a3)+ */
    QV_AT(0x02F7C6) SET_DW(0, qv_move<uint16_t>(c, 0));                                 /*~ move.w #0,d0 */
    QV_AT(0x02F7CA) QV_JSR(0x02F7CA, 0x02F7D0, LOOKUP_LONG);                            /*~ jsr $2A220 */
    QV_AT(0x02F7D0) qv_move_postinc<uint32_t>(rt, 3, D(0));                             /*~ move.l d0,(a3)+ */
    QV_AT(0x02F7D2) SET_DW(0, qv_move<uint16_t>(c, 0));                                 /*~ move.w #0,d0 */
    QV_AT(0x02F7D6) QV_JSR(0x02F7D6, 0x02F7DC, LOOKUP_LONG);                            /*~ jsr $2A220 */
    QV_AT(0x02F7DC) qv_move_postinc<uint32_t>(rt, 3, D(0));                             /*~ move.l d0,(a3)+ */
    QV_AT(0x02F7DE) qv_move_postinc<uint16_t>(rt, 3, 4);                                /*~ move.w #4,(a3)+ */
    // step: next record, its block 256 bytes on
    QV_AT(0x02F7E2) SET_DW(5, qv_add<uint16_t>(c, 0x100, DW(5)));                       /*~ addi.w #$100,d5 */
    QV_AT(0x02F7E6) SET_DW(4, qv_add<uint16_t>(c, 16, DW(4)));                          /*~ addi.w #16,d4 */
    QV_AT(0x02F7EA) qv_cmp<uint16_t>(c, qv_rd<uint16_t>(rt, END_OFFSET), DW(4));        /*~ cmp.w $10D2F8,d4 */
    QV_AT(0x02F7F0) QV_BCC(qv_cond(c, QV_CC_CS), 0x02F7F0, 0x02F730);                   /*~ bcs.w $2F730 */
    // step: close the list
    QV_LIST_CLOSE(0x02F7F4, l_close)
    QV_END(master_view_list_104c00)
}
const uint32_t view_list_104c00_cases[] = {
    0x02F700, 0x02F702, 0x02F708, 0x02F70A, 0x02F70C, 0x02F712, 0x02F714, 0x02F71A, 0x02F720, 0x02F724,
    0x02F72C, 0x02F730, 0x02F734, 0x02F738, 0x02F73C, 0x02F73E, 0x02F740, 0x02F744, 0x02F746, 0x02F74A,
    0x02F74C, 0x02F750, 0x02F756, 0x02F75A, 0x02F760, 0x02F766, 0x02F76C, 0x02F76E, 0x02F770, 0x02F774,
    0x02F776, 0x02F778, 0x02F77C, 0x02F780, 0x02F782, 0x02F784, 0x02F786, 0x02F788, 0x02F78C, 0x02F790,
    0x02F792, 0x02F794, 0x02F796, 0x02F798, 0x02F79E, 0x02F7A2, 0x02F7A4, 0x02F7AA, 0x02F7AE, 0x02F7B2,
    0x02F7B6, 0x02F7B8, 0x02F7BA, 0x02F7BE, 0x02F7C4, 0x02F7C6, 0x02F7CA, 0x02F7D0, 0x02F7D2, 0x02F7D6,
    0x02F7DC, 0x02F7DE, 0x02F7E2, 0x02F7E6, 0x02F7EA, 0x02F7F0, 0x02F7F4, 0x02F7F8, 0x02F7FE};

#undef REC
#undef ROW

}  // namespace

extern const qv_fn_desc master_work_list_fns[] = {
    {"master_view_list_104c00", 0x02F700, 0x02F7FE, 69, master_view_list_104c00, view_list_104c00_cases,
     std::size(view_list_104c00_cases)},
    view_steps::clear_eight_fn<0x02F800, WORK_LIST>("master_clear_list_104c00"),
};
extern const uint32_t master_work_list_fns_n = std::size(master_work_list_fns);
