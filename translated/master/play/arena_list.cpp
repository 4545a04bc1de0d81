// The arena's fixed layout: ground map values, the arena item list and the
// other vehicles' shots against it.
//
// master_map_value_a / _b: the point (A4) relative to (0x3000, 0x7000) picks a
// word of the arena's 32 x 32 cell map (256 units a cell, the long of ROM
// 0x016440 or 0x016a74 at the arena word); that word selects an 8 x 8 block
// of 0x0d0000 or 0x0da800 (128 bytes each), the fine position (32 units a
// step) its word. _b returns 0 for a cell word of 0.
// master_arena_list_104600_init: fills the 16 records of master_arena_list
// (0x104600) from the arena's ROM list (0x01681a with the mode word 0x902010
// set, else 0x01685a; none while 0x902012 is 0) and clears the present word
// of the rest, both counts from the ROM entry.
// master_vehicle_events: for each other active vehicle record of this game,
// master_arena_list_hits tests both published shots against every present
// item: a shot within its 256 x 256 square removes the item, raises the
// sound flag 0x102010 and starts an effect (master_effect_spawn_64).
// master_clear_10c968 / _10ca70: the first word of each of 32 work records.
#include <iterator>

#include "cpu68k/exec68k.h"
#include "cpu68k/qv_kit.h"

namespace {
constexpr uint32_t ARENA_WORD = 0x901D80, LIST = 0x104600, BOX_HIT = 0x100992;
}  // namespace

// The cell and fine offsets of the point at A4 (instructions 0x10-0x48 of
// both lookups): D0 = 2c, D1 = 64r, D2 = x - 0x3000, D3 = z - 0x7000.
#define MAP_OFFSETS(B, P)                                                                                          \
    QV_ATL(B + 0x00, P##_00) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(4)))); /*~ move.w (a4),d0 */   \
    QV_ATL(B + 0x02, P##_02) SET_DW(0, qv_sub<uint16_t>(c, 0x3000, DW(0))); /*~ subi.w #$3000,d0 */                \
    QV_ATL(B + 0x06, P##_06) SET_DW(2, qv_move<uint16_t>(c, DW(0))); /*~ move.w d0,d2 */                          \
    QV_ATL(B + 0x08, P##_08) SET_DW(0, qv_and<uint16_t>(c, 0x1F00, DW(0))); /*~ andi.w #$1F00,d0 */                \
    QV_ATL(B + 0x0C, P##_0C) SET_DW(0, qv_lsr<uint16_t>(c, DW(0), 7)); /*~ lsr.w #7,d0 */                         \
    QV_ATL(B + 0x0E, P##_0E) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(4) + 2))); /*~ move.w 2(a4),d1 */ \
    QV_ATL(B + 0x12, P##_12) SET_DW(1, qv_sub<uint16_t>(c, 0x7000, DW(1))); /*~ subi.w #$7000,d1 */                \
    QV_ATL(B + 0x16, P##_16) SET_DW(3, qv_move<uint16_t>(c, DW(1))); /*~ move.w d1,d3 */                          \
    QV_ATL(B + 0x18, P##_18) SET_DW(1, qv_and<uint16_t>(c, 0x1F00, DW(1))); /*~ andi.w #$1F00,d1 */                \
    QV_ATL(B + 0x1C, P##_1C) SET_DW(1, qv_lsr<uint16_t>(c, DW(1), 2)); /*~ lsr.w #2,d1 */                         \
    QV_ATL(B + 0x1E, P##_1E) SET_DW(0, qv_add<uint16_t>(c, DW(1), DW(0))); /*~ add.w d1,d0 */

// D2 = 2f, D3 = 16g (andi.w #$E0 / lsr).
#define FINE_OFFSETS(B, P)                                                                                   \
    QV_ATL(B + 0x00, P##_00) SET_DW(2, qv_and<uint16_t>(c, 0x00E0, DW(2))); /*~ andi.w #$E0,d2 */            \
    QV_ATL(B + 0x04, P##_04) SET_DW(2, qv_lsr<uint16_t>(c, DW(2), 4)); /*~ lsr.w #4,d2 */                   \
    QV_ATL(B + 0x06, P##_06) SET_DW(3, qv_and<uint16_t>(c, 0x00E0, DW(3))); /*~ andi.w #$E0,d3 */            \
    QV_ATL(B + 0x0A, P##_0A) SET_DW(3, qv_lsr<uint16_t>(c, DW(3), 1)); /*~ lsr.w #1,d3 */

uint32_t master_map_value_a(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x0163C6)
    // step: the arena's cell map
    QV_AT(0x0163C6) SET_A(0, 0x016440);                                                              /*~ lea $16440(pc),a0 */
    QV_AT(0x0163CA)                                                                                  /*~ nop */
    QV_AT(0x0163CC) SET_DW(0, qv_load_at<uint16_t>(rt, ARENA_WORD));                                 /*~ move.w $901D80,d0 */
    QV_AT(0x0163D2) SET_A(0, qv_rd<uint32_t>(rt, qv_ea_idx(A(0), 0, D(0), true)));                   /*~ movea.l 0(a0,d0.w),a0 */
    // step: the cell word, times 128; the fine word of its block
    MAP_OFFSETS(0x0163D6, ofs)
    QV_AT(0x0163F6) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 0, D(0), true))));  /*~ move.w 0(a0,d0.w),d0 */
    QV_AT(0x0163FA) SET_A(1, 0x0D0000);                                                              /*~ lea $D0000,a1 */
    QV_AT(0x016400) SET_DW(0, qv_lsl<uint16_t>(c, DW(0), 7));                                        /*~ lsl.w #7,d0 */
    FINE_OFFSETS(0x016402, fine)
    QV_AT(0x01640E) SET_DW(3, qv_add<uint16_t>(c, DW(2), DW(3)));                                    /*~ add.w d2,d3 */
    QV_AT(0x016410) SET_DW(3, qv_add<uint16_t>(c, DW(0), DW(3)));                                    /*~ add.w d0,d3 */
    QV_AT(0x016412) SET_DW(5, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(1), 0, D(3), true))));  /*~ move.w 0(a1,d3.w),d5 */
    QV_AT(0x016416) QV_RTS(0x016416);                                                                // rts
    QV_END(master_map_value_a)
}

uint32_t master_map_value_b(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x016A1C)
    // step: the arena's cell map
    QV_AT(0x016A1C) SET_A(0, 0x016A74);                                                              /*~ lea $16A74(pc),a0 */
    QV_AT(0x016A20)                                                                                  /*~ nop */
    QV_AT(0x016A22) SET_DW(0, qv_load_at<uint16_t>(rt, ARENA_WORD));                                 /*~ move.w $901D80,d0 */
    QV_AT(0x016A28) SET_A(0, qv_rd<uint32_t>(rt, qv_ea_idx(A(0), 0, D(0), true)));                   /*~ movea.l 0(a0,d0.w),a0 */
    // step: the cell word; 0 ends the lookup
    MAP_OFFSETS(0x016A2C, ofs)
    QV_AT(0x016A4C) SET_DW(5, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 0, D(0), true))));  /*~ move.w 0(a0,d0.w),d5 */
    QV_AT(0x016A50) QV_BCC(qv_cond(c, QV_CC_EQ), 0x016A50, 0x016A72);                                /*~ beq.s $16A72 */
    // step: the fine word of the cell's block
    QV_AT(0x016A52) SET_DW(5, qv_lsl<uint16_t>(c, DW(5), 7));                                        /*~ lsl.w #7,d5 */
    FINE_OFFSETS(0x016A54, fine)
    QV_AT(0x016A60) SET_DW(3, qv_add<uint16_t>(c, DW(2), DW(3)));                                    /*~ add.w d2,d3 */
    QV_AT(0x016A62) SET_DW(3, qv_add<uint16_t>(c, DW(5), DW(3)));                                    /*~ add.w d5,d3 */
    QV_AT(0x016A64) SET_A(1, 0x0DA800);                                                              /*~ lea $DA800,a1 */
    QV_AT(0x016A6A) SET_DW(5, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(1), 0, D(3), true))));  /*~ move.w 0(a1,d3.w),d5 */
    QV_AT(0x016A6E)                                                                                  /*~ lea 0(a0),a0 */
    QV_AT(0x016A72) QV_RTS(0x016A72);                                                                // rts
    QV_END(master_map_value_b)
}

uint32_t master_arena_list_104600_init(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x0167B0)
    QV_AT(0x0167B0) SET_A(1, LIST);                                                                  /*~ lea $104600,a1 */
    QV_AT(0x0167B6) SET_D(4, qv_moveq(c, 0));                                                        /*~ moveq #0,d4 */
    QV_AT(0x0167B8) SET_DW(6, qv_move<uint16_t>(c, 15));                                             /*~ move.w #15,d6 */
    QV_AT(0x0167BC) qv_tst_at<uint16_t>(rt, 0x902012);                                               /*~ tst.w $902012 */
    QV_AT(0x0167C2) QV_BCC(qv_cond(c, QV_CC_EQ), 0x0167C2, 0x01680C);                                /*~ beq.w $1680C */
    // step: the arena's entry of one of the two tables
    QV_AT(0x0167C6) SET_A(0, 0x01681A);                                                              /*~ lea $1681A(pc),a0 */
    QV_AT(0x0167CA)                                                                                  /*~ nop */
    QV_AT(0x0167CC) qv_tst_at<uint16_t>(rt, 0x902010);                                               /*~ tst.w $902010 */
    QV_AT(0x0167D2) QV_BCC(qv_cond(c, QV_CC_NE), 0x0167D2, 0x0167DA);                                /*~ bne.s $167DA */
    QV_AT(0x0167D4) SET_A(0, 0x01685A);                                                              /*~ lea $1685A(pc),a0 */
    QV_AT(0x0167D8)                                                                                  /*~ nop */
    QV_AT(0x0167DA) SET_DW(0, qv_load_at<uint16_t>(rt, ARENA_WORD));                                 /*~ move.w $901D80,d0 */
    QV_AT(0x0167E0) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));                                    /*~ add.w d0,d0 */
    QV_AT(0x0167E2) SET_DW(6, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 2, D(0), true))));  /*~ move.w 2(a0,d0.w),d6 */
    QV_AT(0x0167E6) SET_DW(7, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 0, D(0), true))));  /*~ move.w 0(a0,d0.w),d7 */
    QV_AT(0x0167EA) QV_BCC(qv_cond(c, QV_CC_MI), 0x0167EA, 0x01680C);                                /*~ bmi.s $1680C */
    QV_AT(0x0167EC) SET_A(0, qv_rd<uint32_t>(rt, qv_ea_idx(A(0), 4, D(0), true)));                   /*~ movea.l 4(a0,d0.w),a0 */
    // step: fill n + 1 records from the list of (x, z) pairs
    QV_AT(0x0167F0) qv_wr<uint16_t>(rt, qv_ea_idx(A(1), 4, D(4), true), qv_move<uint16_t>(c, 1));    /*~ move.w #1,4(a1,d4.w) */
    QV_AT(0x0167F6) qv_wr<uint16_t>(rt, qv_ea_idx(A(1), 0, D(4), true), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0))));
                    SET_A(0, A(0) + 2);                                                              /*~ move.w (a0)+,0(a1,d4.w) */
    QV_AT(0x0167FA) qv_wr<uint16_t>(rt, qv_ea_idx(A(1), 2, D(4), true), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0))));
                    SET_A(0, A(0) + 2);                                                              /*~ move.w (a0)+,2(a1,d4.w) */
    QV_AT(0x0167FE) SET_DW(4, qv_add<uint16_t>(c, 16, DW(4)));                                       /*~ addi.w #16,d4 */
    QV_AT(0x016802) QV_DBCC(QV_CC_F, 7, 0x016802, 0x0167F0);                                         /*~ dbf d7,$167F0 */
    QV_AT(0x016806) qv_tst<uint16_t>(c, DW(6));                                                      /*~ tst.w d6 */
    QV_AT(0x016808) QV_BCC(qv_cond(c, QV_CC_MI), 0x016808, 0x016818);                                /*~ bmi.w $16818 */
    // step: clear the present word of m + 1 records
    QV_AT(0x01680C) qv_wr<uint16_t>(rt, qv_ea_idx(A(1), 4, D(4), true), qv_clr<uint16_t>(c));        /*~ clr.w 4(a1,d4.w) */
    QV_AT(0x016810) SET_DW(4, qv_add<uint16_t>(c, 16, DW(4)));                                       /*~ addi.w #16,d4 */
    QV_AT(0x016814) QV_DBCC(QV_CC_F, 6, 0x016814, 0x01680C);                                         /*~ dbf d6,$1680C */
    QV_AT(0x016818) QV_RTS(0x016818);                                                                // rts
    QV_END(master_arena_list_104600_init)
}

uint32_t master_vehicle_events(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x016912)
    QV_AT(0x016912) SET_A(2, 0x904000);                                                              /*~ lea $904000,a2 */
    QV_AT(0x016918) SET_DW(4, qv_move<uint16_t>(c, 0));                                              /*~ move.w #0,d4 */
    QV_AT(0x01691C) SET_DW(7, qv_move<uint16_t>(c, 7));                                              /*~ move.w #7,d7 */
    // step: skip the own record, inactive ones and those of another game
    QV_AT(0x016920) qv_cmp<uint16_t>(c, qv_rd<uint16_t>(rt, 0x90020E), DW(4));                       /*~ cmp.w $90020E,d4 */
    QV_AT(0x016926) QV_BCC(qv_cond(c, QV_CC_EQ), 0x016926, 0x016956);                                /*~ beq.s $16956 */
    QV_AT(0x016928) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 20, D(4), true))));  /*~ move.w 20(a2,d4.w),d0 */
    QV_AT(0x01692C) SET_DW(0, qv_and<uint16_t>(c, 6, DW(0)));                                        /*~ andi.w #6,d0 */
    QV_AT(0x016930) QV_BCC(qv_cond(c, QV_CC_EQ), 0x016930, 0x016956);                                /*~ beq.s $16956 */
    QV_AT(0x016932) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 80, D(4), true))));  /*~ move.w 80(a2,d4.w),d0 */
    QV_AT(0x016936) qv_cmp<uint16_t>(c, qv_rd<uint16_t>(rt, 0x900222), DW(0));                       /*~ cmp.w $900222,d0 */
    QV_AT(0x01693C) QV_BCC(qv_cond(c, QV_CC_NE), 0x01693C, 0x016956);                                /*~ bne.s $16956 */
    // step: a pass over the items for each shot in use
    QV_AT(0x01693E) qv_tst<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 24, D(4), true)));       /*~ tst.w 24(a2,d4.w) */
    QV_AT(0x016942) QV_BCC(qv_cond(c, QV_CC_EQ), 0x016942, 0x01694A);                                /*~ beq.w $1694A */
    QV_AT(0x016946) QV_JSR(0x016946, 0x01694A, 0x016960);                                            /*~ bsr.w $16960 */
    QV_AT(0x01694A) qv_tst<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), 48, D(4), true)));       /*~ tst.w 48(a2,d4.w) */
    QV_AT(0x01694E) QV_BCC(qv_cond(c, QV_CC_EQ), 0x01694E, 0x016956);                                /*~ beq.w $16956 */
    QV_AT(0x016952) QV_JSR(0x016952, 0x016956, 0x016960);                                            /*~ bsr.w $16960 */
    QV_AT(0x016956) SET_DW(4, qv_add<uint16_t>(c, 0x0100, DW(4)));                                   /*~ addi.w #$100,d4 */
    QV_AT(0x01695A) QV_DBCC(QV_CC_F, 7, 0x01695A, 0x016920);                                         /*~ dbf d7,$16920 */
    QV_AT(0x01695E) QV_RTS(0x01695E);                                                                // rts
    QV_END(master_vehicle_events)
}

uint32_t master_arena_list_hits(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x016960)
    QV_AT(0x016960) SET_A(1, LIST);                                                                  /*~ lea $104600,a1 */
    QV_AT(0x016966) SET_D(6, qv_moveq(c, 15));                                                       /*~ moveq #15,d6 */
    // step: a present item inside the square of either shot
    QV_AT(0x016968) qv_tst<uint16_t>(c, qv_rd<uint16_t>(rt, A(1) + 4));                              /*~ tst.w 4(a1) */
    QV_AT(0x01696C) QV_BCC(qv_cond(c, QV_CC_EQ), 0x01696C, 0x0169A2);                                /*~ beq.s $169A2 */
    QV_AT(0x01696E) qv_clr_at<uint8_t>(rt, BOX_HIT);                                                 /*~ clr.b $100992 */
    QV_AT(0x016974) QV_JSR(0x016974, 0x01697A, 0x0169AC);                                            /*~ jsr $169AC */
    QV_AT(0x01697A) qv_tst_at<uint8_t>(rt, BOX_HIT);                                                 /*~ tst.b $100992 */
    QV_AT(0x016980) QV_BCC(qv_cond(c, QV_CC_NE), 0x016980, 0x016990);                                /*~ bne.s $16990 */
    QV_AT(0x016982) QV_JSR(0x016982, 0x016988, 0x0169E4);                                            /*~ jsr $169E4 */
    QV_AT(0x016988) qv_tst_at<uint8_t>(rt, BOX_HIT);                                                 /*~ tst.b $100992 */
    QV_AT(0x01698E) QV_BCC(qv_cond(c, QV_CC_EQ), 0x01698E, 0x0169A2);                                /*~ beq.s $169A2 */
    // step: a hit removes the item and starts its effect
    QV_AT(0x016990) qv_move_at<uint16_t>(rt, 0x102010, 1);                                           /*~ move.w #1,$102010 */
    QV_AT(0x016998) qv_wr<uint16_t>(rt, A(1) + 4, qv_clr<uint16_t>(c));                              /*~ clr.w 4(a1) */
    QV_AT(0x01699C) QV_JSR(0x01699C, 0x0169A2, 0x016AAC);                                            /*~ jsr $16AAC */
    QV_AT(0x0169A2) SET_A(1, A(1) + 16);                                                             /*~ lea 16(a1),a1 */
    QV_AT(0x0169A6) QV_DBCC(QV_CC_F, 6, 0x0169A6, 0x016968);                                         /*~ dbf d6,$16968 */
    QV_AT(0x0169AA) QV_RTS(0x0169AA);                                                                // rts
    QV_END(master_arena_list_hits)
}

// The shot at SHOT (x) / SHOT + 2 (z) of the record at A2 + D4 against the
// 256 x 256 square of the item at A1: z by the sign of item z + 128 - shot z,
// x by the borrow of item x + 128 - shot x; both below 256.
template <uint32_t B, uint32_t SHOT>
uint32_t master_box_test_128_shot(uint32_t pc) {
    QV_BEGIN(qvm_rt, B)
    QV_ATL(B + 0x00, l00) SET_DW(3, qv_move<uint16_t>(c, 256));                                      /*~ move.w #256,d3 */
    QV_ATL(B + 0x04, l04) SET_DW(2, qv_move<uint16_t>(c, DW(3)));                                    /*~ move.w d3,d2 */
    QV_ATL(B + 0x06, l06) SET_DW(2, qv_lsr<uint16_t>(c, DW(2), 1));                                  /*~ lsr.w #1,d2 */
    QV_ATL(B + 0x08, l08) SET_DW(2, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, A(1)), DW(2)));          /*~ add.w (a1),d2 */
    QV_ATL(B + 0x0A, l0a) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1) + 2)));            /*~ move.w 2(a1),d0 */
    QV_ATL(B + 0x0E, l0e) SET_DW(0, qv_add<uint16_t>(c, 128, DW(0)));                                /*~ addi.w #128,d0 */
    QV_ATL(B + 0x12, l12) SET_DW(1, qv_move<uint16_t>(c, DW(3)));                                    /*~ move.w d3,d1 */
    // step: z
    QV_ATL(B + 0x14, l14) SET_DW(5, qv_move<uint16_t>(c, DW(0)));                                    /*~ move.w d0,d5 */
    QV_ATL(B + 0x16, l16) SET_DW(5, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), SHOT + 2, D(4), true)), DW(5)));  /*~ sub.w shot+2(a2,d4.w),d5 */
    QV_ATL(B + 0x1A, l1a) qv_tst<uint16_t>(c, DW(5));                                                /*~ tst.w d5 */
    QV_ATL(B + 0x1C, l1c) QV_BCCL(qv_cond(c, QV_CC_MI), B + 0x1C, B + 0x22, l22);                   /*~ bmi.s rts */
    QV_ATL(B + 0x1E, l1e) qv_cmp<uint16_t>(c, DW(1), DW(5));                                         /*~ cmp.w d1,d5 */
    QV_ATL(B + 0x20, l20) QV_BCCL(qv_cond(c, QV_CC_CS), B + 0x20, B + 0x24, l24);                   /*~ bcs.s x */
    QV_ATL(B + 0x22, l22) QV_RTS(B + 0x22);                                                          // rts
    // step: x
    QV_ATL(B + 0x24, l24) SET_DW(5, qv_move<uint16_t>(c, DW(2)));                                    /*~ move.w d2,d5 */
    QV_ATL(B + 0x26, l26) SET_DW(5, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(2), SHOT, D(4), true)), DW(5)));  /*~ sub.w shot(a2,d4.w),d5 */
    QV_ATL(B + 0x2A, l2a) QV_BCCL(qv_cond(c, QV_CC_CS), B + 0x2A, B + 0x36, l36);                   /*~ bcs.s rts */
    QV_ATL(B + 0x2C, l2c) qv_cmp<uint16_t>(c, DW(3), DW(5));                                         /*~ cmp.w d3,d5 */
    QV_ATL(B + 0x2E, l2e) QV_BCCL(qv_cond(c, QV_CC_CC), B + 0x2E, B + 0x36, l36);                   /*~ bcc.s rts */
    QV_ATL(B + 0x30, l30) qv_scc_at(rt, QV_CC_T, BOX_HIT);                                           /*~ st $100992 */
    QV_ATL(B + 0x36, l36) QV_RTS(B + 0x36);                                                          // rts
    QV_END((master_box_test_128_shot<B, SHOT>))
}

uint32_t master_effect_spawn_64(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x016AAC)
    QV_AT(0x016AAC) SET_A(4, 0x103920);                                                              /*~ lea $103920,a4 */
    QV_AT(0x016AB2) SET_D(5, qv_moveq(c, 0));                                                        /*~ moveq #0,d5 */
    // step: the first of the two slots whose countdown is 0
    QV_AT(0x016AB4) qv_tst<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(4), 6, D(5), true)));        /*~ tst.w 6(a4,d5.w) */
    QV_AT(0x016AB8) QV_BCC(qv_cond(c, QV_CC_EQ), 0x016AB8, 0x016AC8);                                /*~ beq.w $16AC8 */
    QV_AT(0x016ABC) SET_DW(5, qv_add<uint16_t>(c, 16, DW(5)));                                       /*~ addi.w #16,d5 */
    QV_AT(0x016AC0) qv_tst<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(4), 6, D(5), true)));        /*~ tst.w 6(a4,d5.w) */
    QV_AT(0x016AC4) QV_BCC(qv_cond(c, QV_CC_NE), 0x016AC4, 0x016ADE);                                /*~ bne.w $16ADE */
    // step: the item's position, height 64, 150 frames
    QV_AT(0x016AC8) qv_wr<uint16_t>(rt, qv_ea_idx(A(4), 0, D(5), true), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1))));      /*~ move.w (a1),0(a4,d5.w) */
    QV_AT(0x016ACC) qv_wr<uint16_t>(rt, qv_ea_idx(A(4), 4, D(5), true), qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1) + 2)));  /*~ move.w 2(a1),4(a4,d5.w) */
    QV_AT(0x016AD2) qv_wr<uint16_t>(rt, qv_ea_idx(A(4), 2, D(5), true), qv_move<uint16_t>(c, 64));   /*~ move.w #64,2(a4,d5.w) */
    QV_AT(0x016AD8) qv_wr<uint16_t>(rt, qv_ea_idx(A(4), 6, D(5), true), qv_move<uint16_t>(c, 150));  /*~ move.w #150,6(a4,d5.w) */
    QV_AT(0x016ADE) QV_RTS(0x016ADE);                                                                // rts
    QV_END(master_effect_spawn_64)
}

// The first word of each of 32 records of STEP bytes from TABLE.
template <uint32_t B, uint32_t TABLE, uint16_t STEP>
uint32_t master_clear_first_words(uint32_t pc) {
    QV_BEGIN(qvm_rt, B)
    QV_ATL(B + 0x00, l00) SET_A(0, TABLE);                                                           /*~ lea table,a0 */
    QV_ATL(B + 0x06, l06) SET_DW(7, qv_move<uint16_t>(c, 31));                                       /*~ move.w #31,d7 */
    QV_ATL(B + 0x0A, loop) qv_wr<uint16_t>(rt, A(0), qv_clr<uint16_t>(c));                           /*~ clr.w 0(a0) */
    QV_ATL(B + 0x0E, l0e) SET_A(0, A(0) + STEP);                                                     /*~ adda.w #step,a0 */
    QV_ATL(B + 0x12, l12) QV_DBCCL(QV_CC_F, 7, B + 0x12, B + 0x0A, loop);                           /*~ dbf d7,loop */
    QV_ATL(B + 0x16, l16) QV_RTS(B + 0x16);                                                          // rts
    QV_END((master_clear_first_words<B, TABLE, STEP>))
}

namespace {
const uint32_t master_map_value_a_cases[] = {
    0x0163C6, 0x0163CA, 0x0163CC, 0x0163D2, 0x0163D6, 0x0163D8, 0x0163DC, 0x0163DE, 0x0163E2, 0x0163E4,
    0x0163E8, 0x0163EC, 0x0163EE, 0x0163F2, 0x0163F4, 0x0163F6, 0x0163FA, 0x016400, 0x016402, 0x016406,
    0x016408, 0x01640C, 0x01640E, 0x016410, 0x016412, 0x016416,
};
const uint32_t master_clear_10c968_cases[] = {
    0x0164A0, 0x0164A6, 0x0164AA, 0x0164AE, 0x0164B2, 0x0164B6,
};
const uint32_t master_arena_list_104600_init_cases[] = {
    0x0167B0, 0x0167B6, 0x0167B8, 0x0167BC, 0x0167C2, 0x0167C6, 0x0167CA, 0x0167CC, 0x0167D2, 0x0167D4,
    0x0167D8, 0x0167DA, 0x0167E0, 0x0167E2, 0x0167E6, 0x0167EA, 0x0167EC, 0x0167F0, 0x0167F6, 0x0167FA,
    0x0167FE, 0x016802, 0x016806, 0x016808, 0x01680C, 0x016810, 0x016814, 0x016818,
};
const uint32_t master_vehicle_events_cases[] = {
    0x016912, 0x016918, 0x01691C, 0x016920, 0x016926, 0x016928, 0x01692C, 0x016930, 0x016932, 0x016936,
    0x01693C, 0x01693E, 0x016942, 0x016946, 0x01694A, 0x01694E, 0x016952, 0x016956, 0x01695A, 0x01695E,
};
const uint32_t master_arena_list_hits_cases[] = {
    0x016960, 0x016966, 0x016968, 0x01696C, 0x01696E, 0x016974, 0x01697A, 0x016980, 0x016982, 0x016988,
    0x01698E, 0x016990, 0x016998, 0x01699C, 0x0169A2, 0x0169A6, 0x0169AA,
};
const uint32_t master_box_test_128_p24_cases[] = {
    0x0169AC, 0x0169B0, 0x0169B2, 0x0169B4, 0x0169B6, 0x0169BA, 0x0169BE, 0x0169C0, 0x0169C2, 0x0169C6,
    0x0169C8, 0x0169CA, 0x0169CC, 0x0169CE, 0x0169D0, 0x0169D2, 0x0169D6, 0x0169D8, 0x0169DA, 0x0169DC,
    0x0169E2,
};
const uint32_t master_box_test_128_p48_cases[] = {
    0x0169E4, 0x0169E8, 0x0169EA, 0x0169EC, 0x0169EE, 0x0169F2, 0x0169F6, 0x0169F8, 0x0169FA, 0x0169FE,
    0x016A00, 0x016A02, 0x016A04, 0x016A06, 0x016A08, 0x016A0A, 0x016A0E, 0x016A10, 0x016A12, 0x016A14,
    0x016A1A,
};
const uint32_t master_map_value_b_cases[] = {
    0x016A1C, 0x016A20, 0x016A22, 0x016A28, 0x016A2C, 0x016A2E, 0x016A32, 0x016A34, 0x016A38, 0x016A3A,
    0x016A3E, 0x016A42, 0x016A44, 0x016A48, 0x016A4A, 0x016A4C, 0x016A50, 0x016A52, 0x016A54, 0x016A58,
    0x016A5A, 0x016A5E, 0x016A60, 0x016A62, 0x016A64, 0x016A6A, 0x016A6E, 0x016A72,
};
const uint32_t master_clear_10ca70_cases[] = {
    0x016A94, 0x016A9A, 0x016A9E, 0x016AA2, 0x016AA6, 0x016AAA,
};
const uint32_t master_effect_spawn_64_cases[] = {
    0x016AAC, 0x016AB2, 0x016AB4, 0x016AB8, 0x016ABC, 0x016AC0, 0x016AC4, 0x016AC8, 0x016ACC, 0x016AD2,
    0x016AD8, 0x016ADE,
};

// The first bytes of the arena list table of the mode, decoded as code.
constexpr x68_stretch rows[] = {
    x68_row(0x01681A, 0x01681A, 0x01681A, 1, X68_FALLS_OFF, 0x01681E),
};
}  // namespace

extern const qv_fn_desc master_arena_list_fns[] = {
    {"master_map_value_a", 0x0163C6, 0x016416, 26, master_map_value_a, master_map_value_a_cases,
     std::size(master_map_value_a_cases)},
    {"master_clear_10c968", 0x0164A0, 0x0164B6, 6, master_clear_first_words<0x0164A0, 0x10C968, 8>, master_clear_10c968_cases,
     std::size(master_clear_10c968_cases)},
    {"master_arena_list_104600_init", 0x0167B0, 0x016818, 28, master_arena_list_104600_init, master_arena_list_104600_init_cases,
     std::size(master_arena_list_104600_init_cases)},
    x68_stretch_desc<&qvm_rt, rows, 0>("master_arena_list_table_head"),
    {"master_vehicle_events", 0x016912, 0x01695E, 20, master_vehicle_events, master_vehicle_events_cases,
     std::size(master_vehicle_events_cases)},
    {"master_arena_list_hits", 0x016960, 0x0169AA, 17, master_arena_list_hits, master_arena_list_hits_cases,
     std::size(master_arena_list_hits_cases)},
    {"master_box_test_128_p24", 0x0169AC, 0x0169E2, 21, master_box_test_128_shot<0x0169AC, 24>, master_box_test_128_p24_cases,
     std::size(master_box_test_128_p24_cases)},
    {"master_box_test_128_p48", 0x0169E4, 0x016A1A, 21, master_box_test_128_shot<0x0169E4, 48>, master_box_test_128_p48_cases,
     std::size(master_box_test_128_p48_cases)},
    {"master_map_value_b", 0x016A1C, 0x016A72, 28, master_map_value_b, master_map_value_b_cases,
     std::size(master_map_value_b_cases)},
    {"master_clear_10ca70", 0x016A94, 0x016AAA, 6, master_clear_first_words<0x016A94, 0x10CA70, 16>, master_clear_10ca70_cases,
     std::size(master_clear_10ca70_cases)},
    {"master_effect_spawn_64", 0x016AAC, 0x016ADE, 12, master_effect_spawn_64, master_effect_spawn_64_cases,
     std::size(master_effect_spawn_64_cases)},
};
extern const uint32_t master_arena_list_fns_n = std::size(master_arena_list_fns);
