// The stage grid ahead of the own vehicle and around a record.
//
// master_grid_cell_ahead: the first grid's word at the point D2 units along
// the angle D0 from the own vehicle (0x100100, 0x100102); D0.w = the word,
// A0 = the grid, D1 changed.
// master_grid_scan: for the record at A2 + D4, four passes (directions: the
// heading plus each word of ROM 0x01D376) over three sample lists (ROM
// 0x01D37E, entries {distance, angle offset}, each list ending with a 0
// word) count the non-zero grid words; the running count after each list goes
// to words 0-2 of the pass's row of the table at 0x10CD42 (8 bytes a row,
// word 3 left alone), then each row is summed once more: P, 2P + Q,
// 3P + 2Q + R. A3/A4 kept on the stack; leaves A5 = 0x01D37E, D6.w = D7.w =
// 0xFFFF.
#include <iterator>

#include "cpu68k/qv_kit.h"
#include "translated/master/objects/grid_cell.h"

namespace {
constexpr uint32_t SCAN_TABLE = 0x10CD42;
}  // namespace

uint32_t master_grid_cell_ahead(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x01D23E)
    GRID_POINT_WORD(0x01D23E, ahead, qv_rd<uint16_t>(rt, 0x100100), qv_rd<uint16_t>(rt, 0x100102), 6)
    // x, z: $100100, $100102
    QV_AT(0x01D2A0) QV_RTS(0x01D2A0);                                                                // rts
    QV_END(master_grid_cell_ahead)
}

uint32_t master_grid_scan(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x01D2A2)
    QV_AT(0x01D2A2) SET_A(7, A(7) - 4);
                    qv_wr<uint32_t>(rt, A(7), qv_move<uint32_t>(c, A(3)));                           // move.l a3,-(a7)
    QV_AT(0x01D2A4) SET_A(7, A(7) - 4);
                    qv_wr<uint32_t>(rt, A(7), qv_move<uint32_t>(c, A(4)));                           // move.l a4,-(a7)
    QV_AT(0x01D2A6) SET_A(4, SCAN_TABLE);                                                            /*~ lea $10CD42,a4 */
    QV_AT(0x01D2AC) SET_A(5, 0x01D376);                                                              /*~ lea $1D376(pc),a5 */
    QV_AT(0x01D2B0)                                                                                  /*~ nop */
    QV_AT(0x01D2B2) SET_DW(7, qv_move<uint16_t>(c, 3));                                              // move.w #3,d7
    // step: a pass: the three sample lists along one direction offset
    QV_AT(0x01D2B6) SET_A(1, 0x01D37E);                                                              /*~ lea $1D37E(pc),a1 */
    QV_AT(0x01D2BA)                                                                                  /*~ nop */
    QV_AT(0x01D2BC) SET_DW(6, qv_move<uint16_t>(c, 2));                                              // move.w #2,d6
    QV_AT(0x01D2C0) SET_DW(3, qv_move<uint16_t>(c, 0));                                              // move.w #0,d3
    QV_AT(0x01D2C4) SET_DW(2, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1))));
                    SET_A(1, A(1) + 2);                                                              // move.w (a1)+,d2
    QV_AT(0x01D2C6) QV_BCC(qv_cond(c, QV_CC_EQ), 0x01D2C6, 0x01D338);                                // beq.w $1D338
    QV_AT(0x01D2CA) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 10, D(4), true))));  // move.w 10(a2,d4.w),d0
    QV_AT(0x01D2CE) SET_DW(0, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, A(5)), DW(0)));               // add.w (a5),d0
    QV_AT(0x01D2D0) SET_DW(0, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, A(1)), DW(0)));
                    SET_A(1, A(1) + 2);                                                              // add.w (a1)+,d0
    // step: the sample's grid word, counted when not 0
    GRID_POINT_WORD(0x01D2D2, sample, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 0, D(4), true)),
                    qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 2, D(4), true)), 4)   // x, z: 0(a2,d4.w), 2(a2,d4.w)
    QV_AT(0x01D330) QV_BCC(qv_cond(c, QV_CC_EQ), 0x01D330, 0x01D336);                                /*~ beq.w $1D336 */
    QV_AT(0x01D334) SET_DW(3, qv_add<uint16_t>(c, 1, DW(3)));                                        // addq.w #1,d3
    QV_AT(0x01D336) QV_GOTO(0x01D336, 0x01D2C4);                                                     // bra.s $1D2C4
    // step: the end of a list: its running count, then the next list
    QV_AT(0x01D338) qv_wr<uint16_t>(rt, A(4), qv_move<uint16_t>(c, DW(3)));
                    SET_A(4, A(4) + 2);                                                              // move.w d3,(a4)+
    QV_AT(0x01D33A) QV_DBCC(QV_CC_F, 6, 0x01D33A, 0x01D2C4);                                         // dbf d6,$1D2C4
    QV_AT(0x01D33E) SET_A(4, A(4) + 2);                                                              // adda.l #2,a4
    QV_AT(0x01D344) SET_A(5, A(5) + 2);                                                              // adda.l #2,a5
    QV_AT(0x01D34A) QV_DBCC(QV_CC_F, 7, 0x01D34A, 0x01D2B6);                                         // dbf d7,$1D2B6
    // step: each row summed again: word 1 += word 0, word 2 += word 1
    QV_AT(0x01D34E) SET_DW(7, qv_move<uint16_t>(c, 3));                                              // move.w #3,d7
    QV_AT(0x01D352) SET_A(4, SCAN_TABLE);                                                            /*~ lea $10CD42,a4 */
    QV_AT(0x01D358) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(4))));                     // move.w (a4),d0
    QV_AT(0x01D35A) qv_wr<uint16_t>(rt, A(4) + 2, qv_add<uint16_t>(c, DW(0), qv_rd<uint16_t>(rt, A(4) + 2)));  // add.w d0,2(a4)
    QV_AT(0x01D35E) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(4) + 2)));                 // move.w 2(a4),d0
    QV_AT(0x01D362) qv_wr<uint16_t>(rt, A(4) + 4, qv_add<uint16_t>(c, DW(0), qv_rd<uint16_t>(rt, A(4) + 4)));  // add.w d0,4(a4)
    QV_AT(0x01D366) SET_A(4, A(4) + 8);                                                              // adda.l #8,a4
    QV_AT(0x01D36C) QV_DBCC(QV_CC_F, 7, 0x01D36C, 0x01D358);                                         // dbf d7,$1D358
    QV_AT(0x01D370) SET_A(4, qv_rd<uint32_t>(rt, A(7)));
                    SET_A(7, A(7) + 4);                                                              // move.l (a7)+,a4
    QV_AT(0x01D372) SET_A(3, qv_rd<uint32_t>(rt, A(7)));
                    SET_A(7, A(7) + 4);                                                              // move.l (a7)+,a3
    QV_AT(0x01D374) QV_RTS(0x01D374);                                                                // rts
    QV_END(master_grid_scan)
}

namespace {
const uint32_t master_grid_cell_ahead_cases[] = {GRID_POINT_WORD_CASES(0x01D23E, 6), 0x01D2A0};
const uint32_t master_grid_scan_cases[] = {
    0x01D2A2, 0x01D2A4, 0x01D2A6, 0x01D2AC, 0x01D2B0, 0x01D2B2, 0x01D2B6, 0x01D2BA, 0x01D2BC, 0x01D2C0,
    0x01D2C4, 0x01D2C6, 0x01D2CA, 0x01D2CE, 0x01D2D0, GRID_POINT_WORD_CASES(0x01D2D2, 4),
    0x01D330, 0x01D334, 0x01D336, 0x01D338, 0x01D33A, 0x01D33E, 0x01D344, 0x01D34A, 0x01D34E, 0x01D352,
    0x01D358, 0x01D35A, 0x01D35E, 0x01D362, 0x01D366, 0x01D36C, 0x01D370, 0x01D372, 0x01D374,
};
}  // namespace

extern const qv_fn_desc master_grid_look_fns[] = {
    {"master_grid_cell_ahead", 0x01D23E, 0x01D2A0, 33, master_grid_cell_ahead, master_grid_cell_ahead_cases,
     std::size(master_grid_cell_ahead_cases)},
    {"master_grid_scan", 0x01D2A2, 0x01D374, 66, master_grid_scan, master_grid_scan_cases,
     std::size(master_grid_scan_cases)},
};
extern const uint32_t master_grid_look_fns_n = std::size(master_grid_look_fns);
