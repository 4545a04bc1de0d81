// The cell objects of the view: master_display_list_add.
//
// Appends to the DSP object list (master_dsp_list_ptr 0x100824) a type-0
// record {0, model, 0, x, camera y, z} for every non-empty cell of the
// arena's cell grid that the camera's heading sector and quadrant list: the
// grid bounds come from the ROM table 0x00BD60 by the arena word (shared
// 0x901D80) into master_grid_start/_end (0x100B34/0x100B30), the camera's
// cell index goes to master_view_cell (0x100B10), and the offset and pair
// lists are the longs of the 64-entry tables at master_cell_offset_lists
// (0x100914) and master_cell_pair_lists (0x100910) for the sector and
// quadrant. Three groups of the offset list, each ended by a zero word; the
// first entry of the first group is the camera's own cell.
//
// After the third group the widescreen hook wide_cull_extend adds the cells
// of the widened view (a host call before the instruction at 0x00BB5C, no
// instruction of its own). The list is then closed, the fixed record of
// model 239 placed along the heading (master_lookup_long 0x02A220) and the
// routine ends in the closing tail of master_list_close_a (0x00BBD2).
#include <iterator>

#include "cpu68k/qv_kit.h"
#include "translated/master/display/list_room.h"
#include "dsp/wide.h"
#include "translated/master/display/grid_steps.h"

namespace {

constexpr uint32_t LIST_PTR = 0x100824, GRID_TABLE = 0x00BD60;
constexpr uint32_t GRID_START = 0x100B34, GRID_END = 0x100B30;
constexpr uint32_t OFFSET_LISTS = 0x100914, PAIR_LISTS = 0x100910;
constexpr uint32_t CAM_HEADING = 0x100B02, CAM_X = 0x100B06, CAM_Y = 0x100B08, CAM_Z = 0x100B0A;
constexpr uint32_t LOOKUP_LONG = 0x02A220, CLOSE_TAIL = 0x00BBD2;

uint32_t master_display_list_add(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x00BA3E)
    QV_AT(0x00BA3E) SET_A(2, qv_rd<uint32_t>(rt, LIST_PTR));                         /*~ movea.l $100824,a2 */
    // step: grid bounds of the arena
    QV_GRID_BOUNDS(0x00BA44, GRID_TABLE, gb_)
    // step: the camera's cell: column + 16 x row
    QV_CELL_INDEX(0x00BA6E, CAM_X, CAM_Z, ci_)
    QV_AT(0x00BA9C) SET_A(3, A(3) + qv_sx16(DW(0)));                                 /*~ adda.w d0,a3 */
    // step: doubled camera position, camera y
    QV_DOUBLED_POSITION(0x00BA9E, CAM_X, CAM_Z, dp_)
    // step: list index: heading sector, then the quadrant of the cell
    QV_SECTOR_INDEX(0x00BAB8, si_, L_0x00BADE)
    // step: biases to the centre of the camera's cell
    QV_AT(0x00BADE) SET_DW(2, qv_and<uint16_t>(c, 0x7FF, DW(2)));                    /*~ andi.w #$7FF,d2 */
    QV_AT(0x00BAE2) SET_DW(2, qv_sub<uint16_t>(c, 0x400, DW(2)));                    /*~ subi.w #$400,d2 */
    QV_AT(0x00BAE6) SET_DW(2, qv_neg<uint16_t>(c, DW(2)));                           /*~ neg.w d2 */
    QV_AT(0x00BAE8) SET_DW(4, qv_and<uint16_t>(c, 0x7FF, DW(4)));                    /*~ andi.w #$7FF,d4 */
    QV_AT(0x00BAEC) SET_DW(4, qv_sub<uint16_t>(c, 0x400, DW(4)));                    /*~ subi.w #$400,d4 */
    // step: the lists of the sector, three groups, the camera's own cell first
    QV_AT(0x00BAF0) SET_A(0, qv_rd<uint32_t>(rt, OFFSET_LISTS));                     /*~ movea.l $100914,a0 */
    QV_AT(0x00BAF6) SET_A(0, qv_rd<uint32_t>(rt, qv_ea_idx(A(0), 0, D(0), true)));   /*~ movea.l 0(a0,d0.w),a0 */
    QV_AT(0x00BAFA) SET_A(0, A(0) + 2);                                              /*~ lea 2(a0),a0 */
    QV_AT(0x00BAFE) SET_A(1, qv_rd<uint32_t>(rt, PAIR_LISTS));                       /*~ movea.l $100910,a1 */
    QV_AT(0x00BB04) SET_A(1, qv_rd<uint32_t>(rt, qv_ea_idx(A(1), 0, D(0), true)));   /*~ movea.l 0(a1,d0.w),a1 */
    QV_AT(0x00BB08) SET_DW(7, qv_move<uint16_t>(c, 2));                              /*~ move.w #2,d7 */
    QV_AT(0x00BB0C) SET_D(6, qv_moveq(c, 0));                                        /*~ moveq #0,d6 */
    // step: one entry: position, column test, grid bounds, model
    QV_AT(0x00BB0E) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1))));
                    SET_A(1, A(1) + 2);                                              /*~ move.w (a1)+,d1 */
    QV_AT(0x00BB10) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1))));
                    SET_A(1, A(1) + 2);                                              /*~ move.w (a1)+,d0 */
    QV_AT(0x00BB12) SET_DW(0, qv_add<uint16_t>(c, DW(2), DW(0)));                    /*~ add.w d2,d0 */
    QV_AT(0x00BB14) SET_DW(1, qv_add<uint16_t>(c, DW(4), DW(1)));                    /*~ add.w d4,d1 */
    QV_AT(0x00BB16) SET_DW(5, qv_move<uint16_t>(c, DW(0)));                          /*~ move.w d0,d5 */
    QV_AT(0x00BB18) SET_DW(5, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, CAM_X), DW(5)));  /*~ add.w $100B06,d5 */
    QV_AT(0x00BB1E) SET_DW(5, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, CAM_X), DW(5)));  /*~ add.w $100B06,d5 */
    QV_AT(0x00BB24) SET_DW(5, qv_sub<uint16_t>(c, 0x4000, DW(5)));                   /*~ subi.w #$4000,d5 */
    QV_AT(0x00BB28) QV_BCC(qv_cond(c, QV_CC_MI), 0x00BB28, 0x00BB52);                /*~ bmi.s $00BB52 */
    QV_AT(0x00BB2A) SET_A(4, A(3));                                                  /*~ movea.l a3,a4 */
    QV_AT(0x00BB2C) SET_A(4, A(4) + qv_sx16(DW(6)));                                 /*~ adda.w d6,a4 */
    QV_AT(0x00BB2E) qv_cmpa(c, qv_rd<uint32_t>(rt, GRID_START), A(4));               /*~ cmpa.l $100B34,a4 */
    QV_AT(0x00BB34) QV_BCC(qv_cond(c, QV_CC_CS), 0x00BB34, 0x00BB52);                /*~ bcs.s $00BB52 */
    QV_AT(0x00BB36) qv_cmpa(c, qv_rd<uint32_t>(rt, GRID_END), A(4));                 /*~ cmpa.l $100B30,a4 */
    QV_AT(0x00BB3C) QV_BCC(qv_cond(c, QV_CC_CC), 0x00BB3C, 0x00BB52);                /*~ bcc.s $00BB52 */
    QV_AT(0x00BB3E) SET_DW(6, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(4))));      /*~ move.w (a4),d6 */
    QV_AT(0x00BB40) QV_BCC(qv_cond(c, QV_CC_EQ), 0x00BB40, 0x00BB52);                /*~ beq.s $00BB52 */
    // step: the type-0 record
    QV_AT(0x00BB42) QV_LIST_ROOM(2, master_list_room::ENTRY_0, 0x00BB52)
                    qv_move_postinc<uint16_t>(rt, 2, 0);                             /*~ move.w #0,(a2)+ */
    QV_AT(0x00BB46) qv_move_postinc<uint16_t>(rt, 2, DW(6));                         /*~ move.w d6,(a2)+ */
    QV_AT(0x00BB48) qv_move_postinc<uint16_t>(rt, 2, 0);                             /*~ move.w #0,(a2)+ */
    QV_AT(0x00BB4C) qv_move_postinc<uint16_t>(rt, 2, DW(0));                         /*~ move.w d0,(a2)+ */
    QV_AT(0x00BB4E) qv_move_postinc<uint16_t>(rt, 2, DW(3));                         /*~ move.w d3,(a2)+ */
    QV_AT(0x00BB50) qv_move_postinc<uint16_t>(rt, 2, DW(1));                         /*~ move.w d1,(a2)+ */
    // step: next offset; a zero ends the group and passes over one pair
    QV_AT(0x00BB52) SET_DW(6, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0))));
                    SET_A(0, A(0) + 2);                                              /*~ move.w (a0)+,d6 */
    QV_AT(0x00BB54) QV_BCC(qv_cond(c, QV_CC_NE), 0x00BB54, 0x00BB0E);                /*~ bne.s $00BB0E */
    QV_AT(0x00BB56) SET_A(1, A(1) + 4);                                              /*~ addq.l #4,a1 */
    QV_AT(0x00BB58) SET_DW(7, qv_sub<uint16_t>(c, 1, DW(7)));                        /*~ subq.w #1,d7 */
    QV_AT(0x00BB5A) QV_BCC(qv_cond(c, QV_CC_PL), 0x00BB5A, 0x00BB52);                /*~ bpl.s $00BB52 */
    // step: the widened view's cells (host hook), then close the list
    QV_AT(0x00BB5C) wide_cull_extend();
                    qv_wr<uint16_t>(rt, A(2), qv_move<uint16_t>(c, 0xFFFF));         /*~ move.w #$FFFF,(a2) */
    QV_AT(0x00BB60) qv_wr<uint32_t>(rt, LIST_PTR, qv_move<uint32_t>(c, A(2)));       /*~ move.l a2,$100824 */
    QV_AT(0x00BB66) SET_A(2, qv_rd<uint32_t>(rt, LIST_PTR));                         /*~ movea.l $100824,a2 */
    // step: the fixed record of model 239 along the heading
    QV_AT(0x00BB6C) QV_LIST_ROOM(2, master_list_room::ENTRY_0, 0x00BBB2)
                    qv_move_postinc<uint16_t>(rt, 2, 0);                             /*~ move.w #0,(a2)+ */
    QV_AT(0x00BB70) qv_move_postinc<uint16_t>(rt, 2, 0x00EF);                        /*~ move.w #$EF,(a2)+ */
    QV_AT(0x00BB74) qv_move_postinc<uint16_t>(rt, 2, 0);                             /*~ move.w #0,(a2)+ */
    QV_AT(0x00BB78) SET_DW(0, qv_load_at<uint16_t>(rt, CAM_HEADING));                /*~ move.w $100B02,d0 */
    QV_AT(0x00BB7E) QV_JSR(0x00BB7E, 0x00BB84, LOOKUP_LONG);                         /*~ jsr $02A220 */
    QV_AT(0x00BB84) SET_D(1, qv_move<uint32_t>(c, D(0)));                            /*~ move.l d0,d1 */
    QV_AT(0x00BB86) SET_D(0, qv_swap(c, D(0)));                                      /*~ swap d0 */
    QV_AT(0x00BB88) SET_D(5, qv_move<uint32_t>(c, 0x1800));                          /*~ move.l #$1800,d5 */
    QV_AT(0x00BB8E) SET_D(0, qv_muls(c, DW(5), DW(0)));                              /*~ muls d5,d0 */
    QV_AT(0x00BB90) SET_D(0, qv_swap(c, D(0)));                                      /*~ swap d0 */
    QV_AT(0x00BB92) SET_DW(0, qv_neg<uint16_t>(c, DW(0)));                           /*~ neg.w d0 */
    QV_AT(0x00BB94) qv_move_postinc<uint16_t>(rt, 2, DW(0));                         /*~ move.w d0,(a2)+ */
    QV_AT(0x00BB96) SET_DW(3, qv_move<uint16_t>(c, 3));                              /*~ move.w #3,d3 */
    QV_AT(0x00BB9A) SET_A(4, CAM_Y);                                                 /*~ lea $100B08,a4 */
    QV_AT(0x00BBA0) SET_DW(4, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(4))));      /*~ move.w (a4),d4 */
    QV_AT(0x00BBA2) SET_DW(4, qv_add<uint16_t>(c, DW(3), DW(4)));                    /*~ add.w d3,d4 */
    QV_AT(0x00BBA4) qv_move_postinc<uint16_t>(rt, 2, DW(4));                         /*~ move.w d4,(a2)+ */
    QV_AT(0x00BBA6) SET_D(1, qv_muls(c, DW(5), DW(1)));                              /*~ muls d5,d1 */
    QV_AT(0x00BBA8) SET_D(1, qv_swap(c, D(1)));                                      /*~ swap d1 */
    QV_AT(0x00BBAA) qv_move_postinc<uint16_t>(rt, 2, DW(1));                         /*~ move.w d1,(a2)+ */
    QV_AT(0x00BBAC) SET_D(2, qv_move<uint32_t>(c, 0x8000));                          /*~ move.l #$8000,d2 */
    // step: end word and list pointer in the closing tail
    QV_AT(0x00BBB2) QV_JMP(0x00BBB2, CLOSE_TAIL);                                    /*~ bra.s $00BBD2 */
    QV_END(master_display_list_add)
}
const uint32_t list_add_cases[] = {
    0x00BA3E, 0x00BA44, 0x00BA4A, 0x00BA4C, 0x00BA4E, 0x00BA54, 0x00BA58, 0x00BA5E, 0x00BA62, 0x00BA68,
    0x00BA6E, 0x00BA70, 0x00BA76, 0x00BA7A, 0x00BA7E, 0x00BA80, 0x00BA82, 0x00BA88, 0x00BA8C, 0x00BA90,
    0x00BA92, 0x00BA94, 0x00BA9A, 0x00BA9C, 0x00BA9E, 0x00BAA4, 0x00BAA6, 0x00BAAC, 0x00BAB0, 0x00BAB2,
    0x00BAB8, 0x00BABA, 0x00BAC0, 0x00BAC2, 0x00BAC6, 0x00BAC8, 0x00BACC, 0x00BACE, 0x00BAD2, 0x00BAD4,
    0x00BAD8, 0x00BADA, 0x00BADE, 0x00BAE2, 0x00BAE6, 0x00BAE8, 0x00BAEC, 0x00BAF0, 0x00BAF6, 0x00BAFA,
    0x00BAFE, 0x00BB04, 0x00BB08, 0x00BB0C, 0x00BB0E, 0x00BB10, 0x00BB12, 0x00BB14, 0x00BB16, 0x00BB18,
    0x00BB1E, 0x00BB24, 0x00BB28, 0x00BB2A, 0x00BB2C, 0x00BB2E, 0x00BB34, 0x00BB36, 0x00BB3C, 0x00BB3E,
    0x00BB40, 0x00BB42, 0x00BB46, 0x00BB48, 0x00BB4C, 0x00BB4E, 0x00BB50, 0x00BB52, 0x00BB54, 0x00BB56,
    0x00BB58, 0x00BB5A, 0x00BB5C, 0x00BB60, 0x00BB66, 0x00BB6C, 0x00BB70, 0x00BB74, 0x00BB78, 0x00BB7E,
    0x00BB84, 0x00BB86, 0x00BB88, 0x00BB8E, 0x00BB90, 0x00BB92, 0x00BB94, 0x00BB96, 0x00BB9A, 0x00BBA0,
    0x00BBA2, 0x00BBA4, 0x00BBA6, 0x00BBA8, 0x00BBAA, 0x00BBAC, 0x00BBB2};

}  // namespace

extern const qv_fn_desc master_list_add_fns[] = {
    {"master_display_list_add", 0x00BA3E, 0x00BBB2, 107, master_display_list_add, list_add_cases,
     std::size(list_add_cases)},
};
extern const uint32_t master_list_add_fns_n = std::size(master_list_add_fns);
