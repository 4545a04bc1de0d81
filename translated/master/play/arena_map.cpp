// Arena map cell lookup: the ground height of the current arena at the point
// master_map_point (x 0x101780, z 0x101782).
//
// master_map_cell_lookup walks the arena's coarse map (a long of
// master_map_block_ptrs at 0x015896, indexed by the shared arena word
// 0x901d80), the 32-byte block entries at 0x81ede0 and the 162-byte 9 x 9
// height tiles at 0x81f200 down to one 64 x 64 cell, and interpolates inside
// it: D1.w = -(h0 + (row slope * (z & 63)).w >> 6 + (column slope * (x & 63)).w
// >> 6). Only the low word of each product is shifted, as the program does.
// It leaves the block offset (0x10c958) and the cell offset (0x10c95a) for
// master_map_cell_lookup2, which repeats the tile step on the second layer
// (blocks 0x822032, tiles 0x822452). Both store the column and row slopes at
// 0x101784/0x101786; the high word of D1 keeps the caller's value.
#include <iterator>

#include "cpu68k/exec68k.h"
#include "cpu68k/qv_kit.h"

namespace {
constexpr uint32_t MAP_X = 0x101780, MAP_Z = 0x101782, SLOPE_X = 0x101784, SLOPE_Z = 0x101786;
constexpr uint32_t OFS_BLOCK = 0x10C958, OFS_CELL = 0x10C95A;
}  // namespace

// The cell interpolation shared by both lookups: D0.w = the cell's offset in
// the tile, A0 = the tile. 20 instructions from B, ending in the rts.
#define MAP_CELL_INTERP(B, P)                                                                                      \
    QV_ATL(B + 0x00, P##_00) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 0, D(0), true))));  \
    /*~ move.w (a0,d0.w),d1 */                                                                                    \
    QV_ATL(B + 0x04, P##_04) SET_DW(2, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 2, D(0), true))));  \
    /*~ move.w 2(a0,d0.w),d2 */                                                                                   \
    QV_ATL(B + 0x08, P##_08) SET_DW(2, qv_sub<uint16_t>(c, DW(1), DW(2))); /*~ sub.w d1,d2 */                      \
    QV_ATL(B + 0x0A, P##_0A) qv_wr<uint16_t>(rt, SLOPE_X, qv_move<uint16_t>(c, DW(2))); /*~ move.w d2,$101784 */   \
    QV_ATL(B + 0x10, P##_10) SET_DW(2, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 18, D(0), true)))); \
    /*~ move.w 18(a0,d0.w),d2 */                                                                                  \
    QV_ATL(B + 0x14, P##_14) SET_DW(2, qv_sub<uint16_t>(c, DW(1), DW(2))); /*~ sub.w d1,d2 */                      \
    QV_ATL(B + 0x16, P##_16) qv_wr<uint16_t>(rt, SLOPE_Z, qv_move<uint16_t>(c, DW(2))); /*~ move.w d2,$101786 */   \
    QV_ATL(B + 0x1C, P##_1C) SET_DW(0, qv_load_at<uint16_t>(rt, MAP_Z)); /*~ move.w $101782,d0 */                 \
    QV_ATL(B + 0x22, P##_22) SET_DW(0, qv_and<uint16_t>(c, 63, DW(0))); /*~ andi.w #63,d0 */                       \
    QV_ATL(B + 0x26, P##_26) SET_D(2, qv_muls(c, DW(0), DW(2))); /*~ muls.w d0,d2 */                               \
    QV_ATL(B + 0x28, P##_28) SET_DW(2, qv_asr<uint16_t>(c, DW(2), 6)); /*~ asr.w #6,d2 */                          \
    QV_ATL(B + 0x2A, P##_2A) SET_DW(1, qv_add<uint16_t>(c, DW(2), DW(1))); /*~ add.w d2,d1 */                      \
    QV_ATL(B + 0x2C, P##_2C) SET_DW(2, qv_load_at<uint16_t>(rt, SLOPE_X)); /*~ move.w $101784,d2 */               \
    QV_ATL(B + 0x32, P##_32) SET_DW(0, qv_load_at<uint16_t>(rt, MAP_X)); /*~ move.w $101780,d0 */                 \
    QV_ATL(B + 0x38, P##_38) SET_DW(0, qv_and<uint16_t>(c, 63, DW(0))); /*~ andi.w #63,d0 */                       \
    QV_ATL(B + 0x3C, P##_3C) SET_D(2, qv_muls(c, DW(0), DW(2))); /*~ muls.w d0,d2 */                               \
    QV_ATL(B + 0x3E, P##_3E) SET_DW(2, qv_asr<uint16_t>(c, DW(2), 6)); /*~ asr.w #6,d2 */                          \
    QV_ATL(B + 0x40, P##_40) SET_DW(1, qv_add<uint16_t>(c, DW(2), DW(1))); /*~ add.w d2,d1 */                      \
    QV_ATL(B + 0x42, P##_42) SET_DW(1, qv_neg<uint16_t>(c, DW(1))); /*~ neg.w d1 */                               \
    QV_ATL(B + 0x44, P##_44) QV_RTS(B + 0x44); /* rts */

uint32_t master_map_cell_lookup(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x015754)
    // step: the arena's coarse map
    QV_AT(0x015754) SET_DW(1, qv_move<uint16_t>(c, 0));                                              /*~ move.w #0,d1 */
    QV_AT(0x015758) SET_DW(0, qv_load_at<uint16_t>(rt, 0x901D80));                                   /*~ move.w $901D80,d0 */
    QV_AT(0x01575E) SET_A(0, 0x015896);                                                              /*~ lea $15896(pc),a0 */
    QV_AT(0x015762)                                                                                  /*~ nop */
    QV_AT(0x015764) SET_A(0, qv_rd<uint32_t>(rt, qv_ea_idx(A(0), 0, D(0), true)));                   /*~ movea.l (a0,d0.w),a0 */
    // step: the coarse cell (z >> 11) * 16 + ((x >> 11) & 15)
    QV_AT(0x015768) SET_DW(0, qv_load_at<uint16_t>(rt, MAP_Z));                                      /*~ move.w $101782,d0 */
    QV_AT(0x01576E) SET_DW(0, qv_lsr<uint16_t>(c, DW(0), 3));                                        /*~ lsr.w #3,d0 */
    QV_AT(0x015770) SET_DB(0, qv_load_at<uint8_t>(rt, MAP_X));                                       /*~ move.b $101780,d0 */
    QV_AT(0x015776) SET_DB(0, qv_add<uint8_t>(c, DB(0), DB(0)));                                     /*~ add.b d0,d0 */
    QV_AT(0x015778) SET_DW(0, qv_lsr<uint16_t>(c, DW(0), 2));                                        /*~ lsr.w #2,d0 */
    QV_AT(0x01577A) SET_DW(0, qv_lsr<uint16_t>(c, DW(0), 2));                                        /*~ lsr.w #2,d0 */
    // step: block number B, its entry at 0x81ede0 + B * 32
    QV_AT(0x01577C) SET_DB(0, qv_move<uint8_t>(c, qv_rd<uint8_t>(rt, qv_ea_idx(A(0), 0, D(0), true))));  /*~ move.b (a0,d0.w),d0 */
    QV_AT(0x015780) SET_DW(0, qv_and<uint16_t>(c, 0x00FF, DW(0)));                                   /*~ andi.w #$FF,d0 */
    QV_AT(0x015784) SET_DW(0, qv_lsl<uint16_t>(c, DW(0), 4));                                        /*~ lsl.w #4,d0 */
    QV_AT(0x015786) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                                    /*~ add.w d0,d0 */
    QV_AT(0x015788) qv_wr<uint16_t>(rt, OFS_BLOCK, qv_move<uint16_t>(c, DW(0)));                     /*~ move.w d0,$10C958 */
    QV_AT(0x01578E) SET_A(0, 0x81EDE0);                                                              /*~ lea $81EDE0,a0 */
    QV_AT(0x015794) SET_A(0, A(0) + qv_sx16(DW(0)));                                                 /*~ adda.w d0,a0 */
    // step: the tile word of the block, ((z >> 9) & 3) * 8 + ((x >> 9) & 3) * 2
    QV_AT(0x015796) SET_DB(0, qv_load_at<uint8_t>(rt, MAP_Z));                                       /*~ move.b $101782,d0 */
    QV_AT(0x01579C) SET_DW(0, qv_and<uint16_t>(c, 6, DW(0)));                                        /*~ andi.w #6,d0 */
    QV_AT(0x0157A0) SET_DB(1, qv_load_at<uint8_t>(rt, MAP_X));                                       /*~ move.b $101780,d1 */
    QV_AT(0x0157A6) SET_DW(1, qv_and<uint16_t>(c, 6, DW(1)));                                        /*~ andi.w #6,d1 */
    QV_AT(0x0157AA) SET_DW(0, qv_lsl<uint16_t>(c, DW(0), 2));                                        /*~ lsl.w #2,d0 */
    QV_AT(0x0157AC) SET_DW(1, qv_add<uint16_t>(c, DW(0), DW(1)));                                    /*~ add.w d0,d1 */
    QV_AT(0x0157AE) qv_wr<uint16_t>(rt, OFS_BLOCK, qv_add<uint16_t>(c, DW(1), qv_rd<uint16_t>(rt, OFS_BLOCK)));  /*~ add.w d1,$10C958 */
    // step: the tile T at 0x81f200 + T * 162
    QV_AT(0x0157B4) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 0, D(1), true))));  /*~ move.w (a0,d1.w),d0 */
    QV_AT(0x0157B8) SET_A(0, 0x81F200);                                                              /*~ lea $81F200,a0 */
    QV_AT(0x0157BE) SET_D(0, qv_mulu(c, 162, DW(0)));                                                /*~ mulu.w #162,d0 */
    QV_AT(0x0157C2) SET_A(0, A(0) + D(0));                                                           /*~ adda.l d0,a0 */
    // step: the cell's corner in the tile, ((z >> 6) & 7) * 18 + ((x >> 6) & 7) * 2
    QV_AT(0x0157C4) SET_DW(0, qv_load_at<uint16_t>(rt, MAP_Z));                                      /*~ move.w $101782,d0 */
    QV_AT(0x0157CA) SET_DW(0, qv_and<uint16_t>(c, 0x01C0, DW(0)));                                   /*~ andi.w #$1C0,d0 */
    QV_AT(0x0157CE) SET_DW(1, qv_load_at<uint16_t>(rt, MAP_X));                                      /*~ move.w $101780,d1 */
    QV_AT(0x0157D4) SET_DW(1, qv_and<uint16_t>(c, 0x01C0, DW(1)));                                   /*~ andi.w #$1C0,d1 */
    QV_AT(0x0157D8) SET_DW(1, qv_add<uint16_t>(c, DW(0), DW(1)));                                    /*~ add.w d0,d1 */
    QV_AT(0x0157DA) SET_DW(0, qv_lsl<uint16_t>(c, DW(0), 2));                                        /*~ lsl.w #2,d0 */
    QV_AT(0x0157DC) SET_DW(1, qv_asr<uint16_t>(c, DW(1), 1));                                        /*~ asr.w #1,d1 */
    QV_AT(0x0157DE) SET_DW(0, qv_add<uint16_t>(c, DW(1), DW(0)));                                    /*~ add.w d1,d0 */
    QV_AT(0x0157E0) SET_DW(0, qv_asr<uint16_t>(c, DW(0), 4));                                        /*~ asr.w #4,d0 */
    QV_AT(0x0157E2) qv_wr<uint16_t>(rt, OFS_CELL, qv_move<uint16_t>(c, DW(0)));                      /*~ move.w d0,$10C95A */
    // step: the corner height, the two slopes and the interpolation
    MAP_CELL_INTERP(0x0157E8, map1)
    QV_END(master_map_cell_lookup)
}

uint32_t master_map_cell_lookup2(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x01582E)
    // step: the second layer's tile at the block offset of the last lookup
    QV_AT(0x01582E) SET_A(0, 0x822032);                                                              /*~ lea $822032,a0 */
    QV_AT(0x015834) SET_DW(1, qv_load_at<uint16_t>(rt, OFS_BLOCK));                                  /*~ move.w $10C958,d1 */
    QV_AT(0x01583A) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 0, D(1), true))));  /*~ move.w (a0,d1.w),d0 */
    QV_AT(0x01583E) SET_A(0, 0x822452);                                                              /*~ lea $822452,a0 */
    QV_AT(0x015844) SET_D(0, qv_mulu(c, 162, DW(0)));                                                /*~ mulu.w #162,d0 */
    QV_AT(0x015848) SET_A(0, A(0) + D(0));                                                           /*~ adda.l d0,a0 */
    QV_AT(0x01584A) SET_DW(0, qv_load_at<uint16_t>(rt, OFS_CELL));                                   /*~ move.w $10C95A,d0 */
    // step: the corner height, the two slopes and the interpolation
    MAP_CELL_INTERP(0x015850, map2)
    QV_END(master_map_cell_lookup2)
}

namespace {
const uint32_t master_map_cell_lookup_cases[] = {
    0x015754, 0x015758, 0x01575E, 0x015762, 0x015764, 0x015768, 0x01576E, 0x015770, 0x015776, 0x015778,
    0x01577A, 0x01577C, 0x015780, 0x015784, 0x015786, 0x015788, 0x01578E, 0x015794, 0x015796, 0x01579C,
    0x0157A0, 0x0157A6, 0x0157AA, 0x0157AC, 0x0157AE, 0x0157B4, 0x0157B8, 0x0157BE, 0x0157C2, 0x0157C4,
    0x0157CA, 0x0157CE, 0x0157D4, 0x0157D8, 0x0157DA, 0x0157DC, 0x0157DE, 0x0157E0, 0x0157E2, 0x0157E8,
    0x0157EC, 0x0157F0, 0x0157F2, 0x0157F8, 0x0157FC, 0x0157FE, 0x015804, 0x01580A, 0x01580E, 0x015810,
    0x015812, 0x015814, 0x01581A, 0x015820, 0x015824, 0x015826, 0x015828, 0x01582A, 0x01582C,
};
const uint32_t master_map_cell_lookup2_cases[] = {
    0x01582E, 0x015834, 0x01583A, 0x01583E, 0x015844, 0x015848, 0x01584A, 0x015850, 0x015854, 0x015858,
    0x01585A, 0x015860, 0x015864, 0x015866, 0x01586C, 0x015872, 0x015876, 0x015878, 0x01587A, 0x01587C,
    0x015882, 0x015888, 0x01588C, 0x01588E, 0x015890, 0x015892, 0x015894,
};

// master_map_block_ptrs (8 longs of coarse-map addresses) lies between the
// two lookups and the track points; no code runs it.
constexpr x68_stretch rows[] = {
    x68_row(0x015896, 0x015896, 0x0158AE, 7, X68_FALLS_OFF, 0x0158B4),
};
}  // namespace

extern const qv_fn_desc master_arena_map_fns[] = {
    {"master_map_cell_lookup", 0x015754, 0x01582C, 59, master_map_cell_lookup, master_map_cell_lookup_cases,
     std::size(master_map_cell_lookup_cases)},
    {"master_map_cell_lookup2", 0x01582E, 0x015894, 27, master_map_cell_lookup2, master_map_cell_lookup2_cases,
     std::size(master_map_cell_lookup2_cases)},
    x68_stretch_desc<&qvm_rt, rows, 0>("master_map_block_ptrs"),
};
extern const uint32_t master_arena_map_fns_n = std::size(master_arena_map_fns);
