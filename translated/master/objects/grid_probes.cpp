// The stage grids seen from an object record (A2 + D4): the first grid's
// word at a point along an angle, and two line probes over the second grid.
//
// Cell of a point (x, z): x - 0x3400 and z - 0x7400, each 0 when negative and
// 0x17FF from 0x1800 up, give 128-unit columns and rows of a 48 x 48 word grid
// (96 bytes a row).
// master_grid_cell_at_heading: the point D2 units away from the record along
// the direction of master_lookup_long(D0) (both components negated first).
// master_object_probe / master_object_sight_probe: steps of 256 (from 256) or
// 512 (from 128) units, as many as the square root of the squared distance
// over 128 or 256, back along the direction the lookup gives (the first from
// whatever the square root leaves in D0, the second from the record's
// heading); the result byte is 0xFF when every cell on the way is 0.
#include <iterator>

#include "cpu68k/qv_kit.h"
#include "translated/master/maths/maths_calls.h"
#include "translated/master/objects/grid_cell.h"

namespace {
using master_maths::ISQRT, master_maths::LOOKUP_LONG;
constexpr uint32_t GRIDS = 0x10B840;
}  // namespace

// One probe step per pass: the point D6 units back along L (D2) from the
// record; a non-zero cell of the grid at A1 ends the walk at DONE; D6 grows
// by STEP, D7 counts the passes.
#define PROBE_WALK(B, P, STEP, DONE, DONE_LABEL)                                                                     \
    QV_ATL(B + 0x00, P##_00) SET_D(0, qv_move<uint32_t>(c, D(2))); /*~ move.l d2,d0 */                             \
    QV_ATL(B + 0x02, P##_02) SET_D(0, qv_swap(c, D(0))); /*~ swap d0 */                                            \
    QV_ATL(B + 0x04, P##_04) SET_D(0, qv_muls(c, DW(6), DW(0))); /*~ muls.w d6,d0 */                               \
    QV_ATL(B + 0x06, P##_06) SET_D(0, qv_swap(c, D(0))); /*~ swap d0 */                                            \
    QV_ATL(B + 0x08, P##_08) SET_DW(0, qv_neg<uint16_t>(c, DW(0))); /*~ neg.w d0 */                                \
    QV_ATL(B + 0x0A, P##_0A) SET_DW(0, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 0, D(4), true)), DW(0)));  \
    /*~ add.w 0(a2,d4.w),d0 */                                                                                     \
    QV_ATL(B + 0x0E, P##_0E) SET_DW(1, qv_move<uint16_t>(c, DW(2))); /*~ move.w d2,d1 */                           \
    QV_ATL(B + 0x10, P##_10) SET_D(1, qv_muls(c, DW(6), DW(1))); /*~ muls.w d6,d1 */                               \
    QV_ATL(B + 0x12, P##_12) SET_D(1, qv_swap(c, D(1))); /*~ swap d1 */                                            \
    QV_ATL(B + 0x14, P##_14) SET_DW(1, qv_neg<uint16_t>(c, DW(1))); /*~ neg.w d1 */                                \
    QV_ATL(B + 0x16, P##_16) SET_DW(1, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 2, D(4), true)), DW(1)));  \
    /*~ add.w 2(a2,d4.w),d1 */                                                                                     \
    GRID_CELL_OFFSET(B + 0x1A, P##_cell)                                                                              \
    QV_ATL(B + 0x50, P##_50) qv_tst<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(1), 0, D(0), true))); /*~ tst.w 0(a1,d0.w) */ \
    QV_ATL(B + 0x54, P##_54) QV_BCCL(qv_cond(c, QV_CC_NE), B + 0x54, DONE, DONE_LABEL); /*~ bne.w done */          \
    QV_ATL(B + 0x58, P##_58) SET_DW(6, qv_add<uint16_t>(c, STEP, DW(6))); /*~ addi.w #STEP,d6 */                  \
    QV_ATL(B + 0x5C, P##_5C) QV_DBCCL(QV_CC_F, 7, B + 0x5C, B + 0x00, P##_00); /*~ dbf d7,loop */

uint32_t master_object_sight_probe(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x017DB6)
    QV_AT(0x017DB6) SET_A(7, qv_movem_store_predec<uint32_t>(rt, 0x8300, A(7)));                     /*~ movem.l d0/d6-d7,-(a7) */
    QV_AT(0x017DBA) qv_scc_at(rt, QV_CC_T, 0x10CC70);                                                /*~ st $10CC70 */
    QV_AT(0x017DC0) SET_A(1, qv_rd<uint32_t>(rt, GRIDS + 4));                                         /*~ movea.l $10B844,a1 */
    // step: steps of 512 from 128, the root of the squared distance over 256 of them
    QV_AT(0x017DC6) QV_JSR(0x017DC6, 0x017DCC, ISQRT);                                               /*~ jsr $2A1C2 */
    QV_AT(0x017DCC) SET_DW(1, qv_lsr<uint16_t>(c, DW(1), 8));                                        /*~ lsr.w #8,d1 */
    QV_AT(0x017DCE) QV_BCC(qv_cond(c, QV_CC_EQ), 0x017DCE, 0x017E52);                                /*~ beq.w $17E52 */
    QV_AT(0x017DD2) qv_clr_at<uint8_t>(rt, 0x10CC70);                                                /*~ clr.b $10CC70 */
    QV_AT(0x017DD8) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 10, D(4), true))));  /*~ move.w 10(a2,d4.w),d0 */
    QV_AT(0x017DDC) QV_JSR(0x017DDC, 0x017DE2, LOOKUP_LONG);                                         /*~ jsr $2A220 */
    QV_AT(0x017DE2) SET_D(2, qv_move<uint32_t>(c, D(0)));                                            /*~ move.l d0,d2 */
    QV_AT(0x017DE4) SET_DW(7, qv_move<uint16_t>(c, DW(1)));                                          /*~ move.w d1,d7 */
    QV_AT(0x017DE6) SET_DW(7, qv_sub<uint16_t>(c, 1, DW(7)));                                        /*~ subq.w #1,d7 */
    QV_AT(0x017DE8) SET_DW(6, qv_move<uint16_t>(c, 0x0080));                                         /*~ move.w #$80,d6 */
    // step: the walk along the record's heading
    PROBE_WALK(0x017DEC, walk, 0x0200, 0x017E52, L_0x017E52)
    QV_AT(0x017E4C) qv_scc_at(rt, QV_CC_T, 0x10CC70);                                                /*~ st $10CC70 */
    QV_AT(0x017E52) SET_A(7, qv_movem_load<uint32_t>(rt, 0x00C1, A(7)));                             /*~ movem.l (a7)+,d0/d6-d7 */
    QV_AT(0x017E56) QV_RTS(0x017E56);                                                                // rts
    QV_END(master_object_sight_probe)
}

uint32_t master_object_probe(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x01D144)
    QV_AT(0x01D144) SET_A(7, qv_movem_store_predec<uint32_t>(rt, 0xE340, A(7)));                     /*~ movem.l d0-d2/d6-d7/a1,-(a7) */
    QV_AT(0x01D148) qv_clr_at<uint8_t>(rt, 0x10CD62);                                                /*~ clr.b $10CD62 */
    QV_AT(0x01D14E) SET_A(1, qv_rd<uint32_t>(rt, GRIDS + 4));                                         /*~ movea.l $10B844,a1 */
    // step: steps of 256, the root of the squared distance over 128 of them
    QV_AT(0x01D154) SET_D(0, qv_move<uint32_t>(c, D(6)));                                            /*~ move.l d6,d0 */
    QV_AT(0x01D156) QV_JSR(0x01D156, 0x01D15C, ISQRT);                                               /*~ jsr $2A1C2 */
    QV_AT(0x01D15C) SET_DW(1, qv_lsr<uint16_t>(c, DW(1), 7));                                        /*~ lsr.w #7,d1 */
    QV_AT(0x01D15E) QV_BCC(qv_cond(c, QV_CC_EQ), 0x01D15E, 0x01D1D8);                                /*~ beq.w $1D1D8 */
    // step: the direction from what the square root leaves in D0
    QV_AT(0x01D162) QV_JSR(0x01D162, 0x01D168, LOOKUP_LONG);                                         /*~ jsr $2A220 */
    QV_AT(0x01D168) SET_D(2, qv_move<uint32_t>(c, D(0)));                                            /*~ move.l d0,d2 */
    QV_AT(0x01D16A) SET_DW(7, qv_move<uint16_t>(c, DW(1)));                                          /*~ move.w d1,d7 */
    QV_AT(0x01D16C) SET_DW(7, qv_sub<uint16_t>(c, 1, DW(7)));                                        /*~ subq.w #1,d7 */
    QV_AT(0x01D16E) SET_DW(6, qv_move<uint16_t>(c, 0x0100));                                         /*~ move.w #$100,d6 */
    PROBE_WALK(0x01D172, walk, 0x0100, 0x01D1D8, L_0x01D1D8)
    QV_AT(0x01D1D2) qv_scc_at(rt, QV_CC_T, 0x10CD62);                                                /*~ st $10CD62 */
    QV_AT(0x01D1D8) SET_A(7, qv_movem_load<uint32_t>(rt, 0x02C7, A(7)));                             /*~ movem.l (a7)+,d0-d2/d6-d7/a1 */
    QV_AT(0x01D1DC) QV_RTS(0x01D1DC);                                                                // rts
    QV_END(master_object_probe)
}

uint32_t master_grid_cell_at_heading(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x01D1DE)
    // step: the word of the first grid D2 units along the negated direction
    GRID_POINT_WORD(0x01D1DE, point, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 0, D(4), true)),
                    qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 2, D(4), true)), 4)   // x, z: 0(a2,d4.w), 2(a2,d4.w)
    QV_AT(0x01D23C) QV_RTS(0x01D23C);                                                                // rts
    QV_END(master_grid_cell_at_heading)
}

namespace {
const uint32_t master_object_sight_probe_cases[] = {
    0x017DB6, 0x017DBA, 0x017DC0, 0x017DC6, 0x017DCC, 0x017DCE, 0x017DD2, 0x017DD8, 0x017DDC, 0x017DE2,
    0x017DE4, 0x017DE6, 0x017DE8, 0x017DEC, 0x017DEE, 0x017DF0, 0x017DF2, 0x017DF4, 0x017DF6, 0x017DFA,
    0x017DFC, 0x017DFE, 0x017E00, 0x017E02, 0x017E06, 0x017E0A, 0x017E0C, 0x017E0E, 0x017E12, 0x017E14,
    0x017E18, 0x017E1A, 0x017E1E, 0x017E22, 0x017E24, 0x017E26, 0x017E2A, 0x017E2C, 0x017E30, 0x017E32,
    0x017E36, 0x017E38, 0x017E3A, 0x017E3C, 0x017E40, 0x017E44, 0x017E48, 0x017E4C, 0x017E52, 0x017E56,
};
const uint32_t master_object_probe_cases[] = {
    0x01D144, 0x01D148, 0x01D14E, 0x01D154, 0x01D156, 0x01D15C, 0x01D15E, 0x01D162, 0x01D168, 0x01D16A,
    0x01D16C, 0x01D16E, 0x01D172, 0x01D174, 0x01D176, 0x01D178, 0x01D17A, 0x01D17C, 0x01D180, 0x01D182,
    0x01D184, 0x01D186, 0x01D188, 0x01D18C, 0x01D190, 0x01D192, 0x01D194, 0x01D198, 0x01D19A, 0x01D19E,
    0x01D1A0, 0x01D1A4, 0x01D1A8, 0x01D1AA, 0x01D1AC, 0x01D1B0, 0x01D1B2, 0x01D1B6, 0x01D1B8, 0x01D1BC,
    0x01D1BE, 0x01D1C0, 0x01D1C2, 0x01D1C6, 0x01D1CA, 0x01D1CE, 0x01D1D2, 0x01D1D8, 0x01D1DC,
};
const uint32_t master_grid_cell_at_heading_cases[] = {GRID_POINT_WORD_CASES(0x01D1DE, 4), 0x01D23C};
}  // namespace

extern const qv_fn_desc master_grid_probes_fns[] = {
    {"master_object_sight_probe", 0x017DB6, 0x017E56, 50, master_object_sight_probe, master_object_sight_probe_cases,
     std::size(master_object_sight_probe_cases)},
    {"master_object_probe", 0x01D144, 0x01D1DC, 49, master_object_probe, master_object_probe_cases,
     std::size(master_object_probe_cases)},
    {"master_grid_cell_at_heading", 0x01D1DE, 0x01D23C, 33, master_grid_cell_at_heading, master_grid_cell_at_heading_cases,
     std::size(master_grid_cell_at_heading_cases)},
};
extern const uint32_t master_grid_probes_fns_n = std::size(master_grid_probes_fns);
