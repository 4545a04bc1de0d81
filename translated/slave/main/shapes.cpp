// Sprite shape sets: the resident shapes written at reset (384 one-tile
// default shapes, the two routines named first in the ROM tables at 0x3CE6
// and 0x3D06, tile code 95 empty), the directory copy routines those tables
// can name, and slave_load_shapes, which loads the banks of shape set
// 0x101080 (ROM table 0x41C8) from the shape directory at data ROM 0x898000
// at the bases 0x108000/0x108004, rebasing each record's first tile index.
//
// Comments give the 68000 instruction each case stands for.
#include "cpu68k/qv_kit.h"

uint32_t slave_shapes_resident(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x003C7E)
    // step: 384 one-tile shapes on tile codes 0-383
    QV_AT(0x003C7E) SET_A(0, 0x704000);  /*~ lea $704000,a0 */
    QV_AT(0x003C84) SET_DW(7, qv_move<uint16_t>(c, 383));  /*~ move.w #383,d7 */
    QV_AT(0x003C88) SET_D(0, qv_moveq(c, 0));  /*~ moveq #0,d0 */
    QV_AT(0x003C8A) qv_move_postinc<uint16_t>(rt, 0, DW(0));  /*~ move.w d0,(a0)+ */
    QV_AT(0x003C8C) qv_move_postinc<uint16_t>(rt, 0, 17);  /*~ move.w #17,(a0)+ */
    QV_AT(0x003C90) qv_move_postinc<uint16_t>(rt, 0, 7);  /*~ move.w #7,(a0)+ */
    QV_AT(0x003C94) qv_move_postinc<uint16_t>(rt, 0, 7);  /*~ move.w #7,(a0)+ */
    QV_AT(0x003C98) SET_DW(0, qv_add<uint16_t>(c, 1, DW(0)));  /*~ addq.w #1,d0 */
    QV_AT(0x003C9A) QV_DBCC(QV_CC_F, 7, 0x003C9A, 0x003C8A);  // dbra d7,$3C8A
    // step: the pass count from the directory's first long
    QV_AT(0x003C9E) SET_A(1, 0x898000);  /*~ lea $898000,a1 */
    QV_AT(0x003CA4) SET_D(6, qv_load_at<uint32_t>(rt, 0x898000));  /*~ move.l $898000,d6 */
    QV_AT(0x003CAA) SET_D(6, qv_lsr<uint32_t>(c, D(6), 4));  /*~ lsr.l #4,d6 */
    QV_AT(0x003CAC);  /*~ nop */
    QV_AT(0x003CAE) SET_DW(6, qv_clr<uint16_t>(c));  /*~ clr.w d6 */
    QV_AT(0x003CB0) SET_D(5, qv_moveq(c, 0));  /*~ moveq #0,d5 */
    // step: the routines of the two tables for each pass
    QV_AT(0x003CB2) SET_DW(4, qv_move<uint16_t>(c, DW(5)));  /*~ move.w d5,d4 */
    QV_AT(0x003CB4) SET_DW(4, qv_add<uint16_t>(c, DW(4), DW(4)));  /*~ add.w d4,d4 */
    QV_AT(0x003CB6) SET_DW(4, qv_add<uint16_t>(c, DW(4), DW(4)));  /*~ add.w d4,d4 */
    QV_AT(0x003CB8) SET_A(6, 0x003CE6);  // lea $3CE6.w,a6
    QV_AT(0x003CBC);  /*~ nop */
    QV_AT(0x003CBE) SET_A(6, qv_rd<uint32_t>(rt, qv_ea_idx(A(6), 0, D(4), true)));  // movea.l 0(a6,d4.w),a6
    QV_AT(0x003CC2) QV_JSR_IND(0x003CC2, 0x003CC4, A(6));  // jsr (a6)
    QV_AT(0x003CC4) SET_DW(4, qv_move<uint16_t>(c, DW(5)));  /*~ move.w d5,d4 */
    QV_AT(0x003CC6) SET_DW(4, qv_add<uint16_t>(c, DW(4), DW(4)));  /*~ add.w d4,d4 */
    QV_AT(0x003CC8) SET_DW(4, qv_add<uint16_t>(c, DW(4), DW(4)));  /*~ add.w d4,d4 */
    QV_AT(0x003CCA) SET_A(6, 0x003D06);  // lea $3D06.w,a6
    QV_AT(0x003CCE);  /*~ nop */
    QV_AT(0x003CD0) SET_A(6, qv_rd<uint32_t>(rt, qv_ea_idx(A(6), 0, D(4), true)));  // movea.l 0(a6,d4.w),a6
    QV_AT(0x003CD4) QV_JSR_IND(0x003CD4, 0x003CD6, A(6));  // jsr (a6)
    QV_AT(0x003CD6) SET_DW(5, qv_add<uint16_t>(c, 1, DW(5)));  /*~ addq.w #1,d5 */
    QV_AT(0x003CD8) QV_DBCC(QV_CC_F, 6, 0x003CD8, 0x003CB2);  // dbra d6,$3CB2
    // step: tile code 95 empty
    QV_AT(0x003CDC) qv_move_at<uint16_t>(rt, 0x7080BE, 0x8000);  /*~ move.w #$8000,$7080BE */
    QV_AT(0x003CE4) QV_RTS(0x003CE4);  // rts
    QV_END(slave_shapes_resident)
}

// Tile codes 0-383, then 90 passes of five blocks of six codes read from
// A5 (an input it does not set) plus the tile-code offset of directory
// entry 1, each block leaving A5 42 bytes on; written over the first codes.
uint32_t slave_tiles_fill_3fd6(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x003FD6)
    // step: tile codes 0-383 name tiles 0-383
    QV_AT(0x003FD6) SET_A(6, 0x708000);  /*~ lea $708000,a6 */
    QV_AT(0x003FDC) SET_D(0, qv_moveq(c, 0));  /*~ moveq #0,d0 */
    QV_AT(0x003FDE) SET_D(7, qv_moveq(c, 0));  /*~ moveq #0,d7 */
    QV_AT(0x003FE0) SET_DW(7, qv_move<uint16_t>(c, 383));  /*~ move.w #383,d7 */
    QV_AT(0x003FE4) qv_clr_at<uint16_t>(rt, 0x1E6000);  /*~ clr.w $1E6000 */
    QV_AT(0x003FEA) qv_move_postinc<uint16_t>(rt, 6, DW(0));  /*~ move.w d0,(a6)+ */
    QV_AT(0x003FEC) SET_DW(0, qv_add<uint16_t>(c, 1, DW(0)));  /*~ addq.w #1,d0 */
    QV_AT(0x003FEE) QV_DBCC(QV_CC_F, 7, 0x003FEE, 0x003FE4);  // dbra d7,$3FE4
    // step: 90 passes of five blocks from A5 plus entry 1's tile offset
    QV_AT(0x003FF2) SET_A(6, 0x708000);  /*~ lea $708000,a6 */
    QV_AT(0x003FF8) SET_A(4, 0x898000);  /*~ lea $898000,a4 */
    QV_AT(0x003FFE) SET_A(5, A(5) + qv_rd<uint32_t>(rt, A(4) + 24));  /*~ adda.l 24(a4),a5 */
    QV_AT(0x004002) SET_D(7, qv_moveq(c, 0));  /*~ moveq #0,d7 */
    QV_AT(0x004004) SET_DW(7, qv_move<uint16_t>(c, 89));  /*~ move.w #89,d7 */
    QV_AT(0x004008) qv_clr_at<uint16_t>(rt, 0x1E6000);  /*~ clr.w $1E6000 */
    QV_AT(0x00400E) SET_DW(6, qv_move<uint16_t>(c, 4));  /*~ move.w #4,d6 */
    QV_AT(0x004012) qv_move_postinc<uint16_t>(rt, 6, qv_rd<uint16_t>(rt, A(5)));  /*~ move.w (a5),(a6)+ */
    QV_AT(0x004014) qv_move_postinc<uint16_t>(rt, 6, qv_rd<uint16_t>(rt, A(5) + 2));  /*~ move.w 2(a5),(a6)+ */
    QV_AT(0x004018) qv_move_postinc<uint16_t>(rt, 6, qv_rd<uint16_t>(rt, A(5) + 20));  /*~ move.w 20(a5),(a6)+ */
    QV_AT(0x00401C) qv_move_postinc<uint16_t>(rt, 6, qv_rd<uint16_t>(rt, A(5) + 22));  /*~ move.w 22(a5),(a6)+ */
    QV_AT(0x004020) qv_move_postinc<uint16_t>(rt, 6, qv_rd<uint16_t>(rt, A(5) + 40));  /*~ move.w 40(a5),(a6)+ */
    QV_AT(0x004024) qv_move_postinc<uint16_t>(rt, 6, qv_rd<uint16_t>(rt, A(5) + 42));  /*~ move.w 42(a5),(a6)+ */
    QV_AT(0x004028) SET_A(5, A(5) + 42);  /*~ adda.l #42,a5 */
    QV_AT(0x00402E) QV_DBCC(QV_CC_F, 6, 0x00402E, 0x004012);  // dbra d6,$4012
    QV_AT(0x004032) SET_A(5, A(5) + 40);  /*~ adda.l #40,a5 */
    QV_AT(0x004038) QV_DBCC(QV_CC_F, 7, 0x004038, 0x004008);  // dbra d7,$4008
    QV_AT(0x00403C) QV_RTS(0x00403C);  // rts
    QV_END(slave_tiles_fill_3fd6)
}

namespace {

// The two straight directory copies: A1 = {long source offset, word
// destination offset, word byte length}; length >> 1 words.
struct slave_dir_copy_desc {
    uint32_t entry, dest;
};

template <const slave_dir_copy_desc& K>
uint32_t slave_dir_copy(uint32_t pc) {
    constexpr uint32_t E = K.entry;
    QV_BEGIN(qvs_rt, K.entry)
    QV_ATL(E + 0x00, l00) SET_A(2, qv_rd<uint32_t>(rt, A(1))); SET_A(1, A(1) + 4);  /*~ movea.l (a1)+,a2 */
    QV_ATL(E + 0x02, l02) SET_A(2, A(2) + 0x898000);  /*~ adda.l #$898000,a2 */
    QV_ATL(E + 0x08, l08) SET_A(3, qv_sx16(qv_rd<uint16_t>(rt, A(1)))); SET_A(1, A(1) + 2);  /*~ movea.w (a1)+,a3 */
    QV_ATL(E + 0x0A, l0a) SET_A(3, A(3) + K.dest);  /*~ adda.l #dest,a3 */
    QV_ATL(E + 0x10, l10) SET_DW(7, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1)))); SET_A(1, A(1) + 2);  /*~ move.w (a1)+,d7 */
    QV_ATL(E + 0x12, l12) SET_DW(7, qv_lsr<uint16_t>(c, DW(7), 1));  /*~ lsr.w #1,d7 */
    QV_ATL(E + 0x14, l14) SET_DW(7, qv_sub<uint16_t>(c, 1, DW(7)));  /*~ subq.w #1,d7 */
    QV_ATL(E + 0x16, l16) { uint16_t v = qv_rd<uint16_t>(rt, A(2)); SET_A(2, A(2) + 2); qv_move_postinc<uint16_t>(rt, 3, v); }  /*~ move.w (a2)+,(a3)+ */
    QV_ATL(E + 0x18, l18) QV_DBCCL(QV_CC_F, 7, E + 0x18, E + 0x16, l16);  // dbra d7
    QV_ATL(E + 0x1C, l1c) QV_RTS(E + 0x1C);  // rts
    QV_END((slave_dir_copy<K>))
}

constexpr slave_dir_copy_desc dir_shapes{0x00403E, 0x705990};
constexpr slave_dir_copy_desc dir_tiles{0x00405C, 0x708000};

}  // namespace

// The generated 2 x 2-tile shapes: two records copied, then 18 rows of 25
// records {D0.w, 34, 15, 15} from tile code 384 on, four source words of
// each row to the sink word 0x10D262; the record pointer stored.
uint32_t slave_dir_shapes_grid(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x00407A)
    QV_AT(0x00407A) SET_A(2, qv_rd<uint32_t>(rt, A(1))); SET_A(1, A(1) + 4);  /*~ movea.l (a1)+,a2 */
    QV_AT(0x00407C) SET_A(2, A(2) + 0x898000);  /*~ adda.l #$898000,a2 */
    QV_AT(0x004082) SET_A(3, qv_sx16(qv_rd<uint16_t>(rt, A(1)))); SET_A(1, A(1) + 2);  /*~ movea.w (a1)+,a3 */
    QV_AT(0x004084) SET_A(3, A(3) + 0x704C00);  /*~ adda.l #$704C00,a3 */
    QV_AT(0x00408A) SET_DW(7, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1)))); SET_A(1, A(1) + 2);  /*~ move.w (a1)+,d7 */
    QV_AT(0x00408C) SET_DW(7, qv_move<uint16_t>(c, 7));  /*~ move.w #7,d7 */
    QV_AT(0x004090) { uint16_t v = qv_rd<uint16_t>(rt, A(2)); SET_A(2, A(2) + 2); qv_move_postinc<uint16_t>(rt, 3, v); }  /*~ move.w (a2)+,(a3)+ */
    QV_AT(0x004092) QV_DBCC(QV_CC_F, 7, 0x004092, 0x004090);  // dbra d7,$4090
    // step: 18 rows of 25 generated records
    QV_AT(0x004096) SET_D(0, qv_moveq(c, 0));  /*~ moveq #0,d0 */
    QV_AT(0x004098) SET_DW(0, qv_move<uint16_t>(c, 384));  /*~ move.w #384,d0 */
    QV_AT(0x00409C) SET_D(4, qv_moveq(c, 0));  /*~ moveq #0,d4 */
    QV_AT(0x00409E) SET_DW(4, qv_move<uint16_t>(c, 17));  /*~ move.w #17,d4 */
    QV_AT(0x0040A2) SET_DW(7, qv_move<uint16_t>(c, 24));  /*~ move.w #24,d7 */
    QV_AT(0x0040A6) qv_move_postinc<uint16_t>(rt, 3, DW(0));  /*~ move.w d0,(a3)+ */
    QV_AT(0x0040A8) qv_move_postinc<uint16_t>(rt, 3, 34);  /*~ move.w #34,(a3)+ */
    QV_AT(0x0040AC) qv_move_postinc<uint16_t>(rt, 3, 15);  /*~ move.w #15,(a3)+ */
    QV_AT(0x0040B0) qv_move_postinc<uint16_t>(rt, 3, 15);  /*~ move.w #15,(a3)+ */
    QV_AT(0x0040B4) SET_DW(0, qv_add<uint16_t>(c, 4, DW(0)));  /*~ addq.w #4,d0 */
    QV_AT(0x0040B6) QV_DBCC(QV_CC_F, 7, 0x0040B6, 0x0040A6);  // dbra d7,$40A6
    QV_AT(0x0040BA) qv_wr<uint16_t>(rt, 0x10D262, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(2)))); SET_A(2, A(2) + 2);  /*~ move.w (a2)+,$10D262 */
    QV_AT(0x0040C0) qv_wr<uint16_t>(rt, 0x10D262, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(2)))); SET_A(2, A(2) + 2);  /*~ move.w (a2)+,$10D262 */
    QV_AT(0x0040C6) qv_wr<uint16_t>(rt, 0x10D262, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(2)))); SET_A(2, A(2) + 2);  /*~ move.w (a2)+,$10D262 */
    QV_AT(0x0040CC) qv_wr<uint16_t>(rt, 0x10D262, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(2)))); SET_A(2, A(2) + 2);  /*~ move.w (a2)+,$10D262 */
    QV_AT(0x0040D2) QV_DBCC(QV_CC_F, 4, 0x0040D2, 0x0040A2);  // dbra d4,$40A2
    QV_AT(0x0040D6) qv_wr<uint32_t>(rt, 0x100080, qv_move<uint32_t>(c, A(3)));  /*~ move.l a3,$100080 */
    QV_AT(0x0040DC) QV_RTS(0x0040DC);  // rts
    QV_END(slave_dir_shapes_grid)
}

// The tile codes of the generated shapes: 384 copied, then 90 passes of
// five 2 x 2 blocks from two source rows of 10 codes; the pointer stored.
uint32_t slave_dir_tiles_grid(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x0040DE)
    QV_AT(0x0040DE) SET_A(2, qv_rd<uint32_t>(rt, A(1))); SET_A(1, A(1) + 4);  /*~ movea.l (a1)+,a2 */
    QV_AT(0x0040E0) SET_A(2, A(2) + 0x898000);  /*~ adda.l #$898000,a2 */
    QV_AT(0x0040E6) SET_A(3, qv_sx16(qv_rd<uint16_t>(rt, A(1)))); SET_A(1, A(1) + 2);  /*~ movea.w (a1)+,a3 */
    QV_AT(0x0040E8) SET_A(3, A(3) + 0x708000);  /*~ adda.l #$708000,a3 */
    QV_AT(0x0040EE) SET_DW(7, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1)))); SET_A(1, A(1) + 2);  /*~ move.w (a1)+,d7 */
    QV_AT(0x0040F0) SET_D(7, qv_moveq(c, 0));  /*~ moveq #0,d7 */
    QV_AT(0x0040F2) SET_DW(7, qv_move<uint16_t>(c, 383));  /*~ move.w #383,d7 */
    QV_AT(0x0040F6) { uint16_t v = qv_rd<uint16_t>(rt, A(2)); SET_A(2, A(2) + 2); qv_move_postinc<uint16_t>(rt, 3, v); }  /*~ move.w (a2)+,(a3)+ */
    QV_AT(0x0040F8) QV_DBCC(QV_CC_F, 7, 0x0040F8, 0x0040F6);  // dbra d7,$40F6
    // step: 90 passes of five blocks
    QV_AT(0x0040FC) SET_D(4, qv_moveq(c, 0));  /*~ moveq #0,d4 */
    QV_AT(0x0040FE) SET_DW(4, qv_move<uint16_t>(c, 89));  /*~ move.w #89,d4 */
    QV_AT(0x004102) SET_DW(7, qv_move<uint16_t>(c, 4));  /*~ move.w #4,d7 */
    QV_AT(0x004106) qv_move_postinc<uint16_t>(rt, 3, qv_rd<uint16_t>(rt, A(2)));  /*~ move.w (a2),(a3)+ */
    QV_AT(0x004108) qv_move_postinc<uint16_t>(rt, 3, qv_rd<uint16_t>(rt, A(2) + 2));  /*~ move.w 2(a2),(a3)+ */
    QV_AT(0x00410C) qv_move_postinc<uint16_t>(rt, 3, qv_rd<uint16_t>(rt, A(2) + 20));  /*~ move.w 20(a2),(a3)+ */
    QV_AT(0x004110) qv_move_postinc<uint16_t>(rt, 3, qv_rd<uint16_t>(rt, A(2) + 22));  /*~ move.w 22(a2),(a3)+ */
    QV_AT(0x004114) SET_A(2, A(2) + 4);  /*~ adda.l #4,a2 */
    QV_AT(0x00411A) QV_DBCC(QV_CC_F, 7, 0x00411A, 0x004106);  // dbra d7,$4106
    QV_AT(0x00411E) SET_A(2, A(2) + 20);  /*~ adda.l #20,a2 */
    QV_AT(0x004124) QV_DBCC(QV_CC_F, 4, 0x004124, 0x004102);  // dbra d4,$4102
    QV_AT(0x004128) qv_wr<uint32_t>(rt, 0x100084, qv_move<uint32_t>(c, A(3)));  /*~ move.l a3,$100084 */
    QV_AT(0x00412E) QV_RTS(0x00412E);  // rts
    QV_END(slave_dir_tiles_grid)
}

uint32_t slave_load_shapes(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x004130)
    // step: the pointers back to the bases, the set's two lists
    QV_AT(0x004130) qv_clr_at<uint16_t>(rt, 0x1E6000);  /*~ clr.w $1E6000 */
    QV_AT(0x004136) qv_copy_at<uint32_t>(rt, 0x108000, 0x100080);  /*~ move.l $108000,$100080 */
    QV_AT(0x004140) qv_copy_at<uint32_t>(rt, 0x108004, 0x100084);  /*~ move.l $108004,$100084 */
    QV_AT(0x00414A) SET_DW(0, qv_load_at<uint16_t>(rt, 0x101080));  /*~ move.w $101080,d0 */
    QV_AT(0x004150) SET_DW(0, qv_lsl<uint16_t>(c, DW(0), 1));  /*~ lsl.w #1,d0 */
    QV_AT(0x004152) SET_DW(0, qv_lsl<uint16_t>(c, DW(0), 1));  /*~ lsl.w #1,d0 */
    QV_AT(0x004154) SET_DW(0, qv_lsl<uint16_t>(c, DW(0), 1));  /*~ lsl.w #1,d0 */
    QV_AT(0x004156) SET_A(6, 0x0041C8);  // lea $41C8.w,a6
    QV_AT(0x00415A);  /*~ nop */
    QV_AT(0x00415C) SET_A(5, qv_rd<uint32_t>(rt, qv_ea_idx(A(6), 4, D(0), true)));  /*~ movea.l 4(a6,d0.w),a5 */
    QV_AT(0x004160) SET_A(6, qv_rd<uint32_t>(rt, qv_ea_idx(A(6), 0, D(0), true)));  /*~ movea.l 0(a6,d0.w),a6 */
    // step: a bank: its directory entry and tile base
    QV_AT(0x004164) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(6)))); SET_A(6, A(6) + 2);  /*~ move.w (a6)+,d0 */
    QV_AT(0x004166) QV_BCC(qv_cond(c, QV_CC_MI), 0x004166, 0x0041C6);  /*~ bmi.w $41C6 */
    QV_AT(0x00416A) SET_DW(5, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(5)))); SET_A(5, A(5) + 2);  /*~ move.w (a5)+,d5 */
    QV_AT(0x00416C) SET_DW(1, qv_move<uint16_t>(c, DW(0)));  /*~ move.w d0,d1 */
    QV_AT(0x00416E) SET_DW(1, qv_sub<uint16_t>(c, 1, DW(1)));  /*~ subq.w #1,d1 */
    QV_AT(0x004170) SET_DW(0, qv_lsl<uint16_t>(c, DW(0), 4));  /*~ lsl.w #4,d0 */
    QV_AT(0x004172) SET_DW(1, qv_lsl<uint16_t>(c, DW(1), 4));  /*~ lsl.w #4,d1 */
    // step: the bank's shape records, rebased
    QV_AT(0x004174) SET_A(0, 0x898000);  /*~ lea $898000,a0 */
    QV_AT(0x00417A) SET_A(1, qv_rd<uint32_t>(rt, qv_ea_idx(A(0), 0, D(0), true)));  /*~ movea.l 0(a0,d0.w),a1 */
    QV_AT(0x00417E) SET_A(1, A(1) + A(0));  /*~ adda.l a0,a1 */
    QV_AT(0x004180) SET_A(2, qv_rd<uint32_t>(rt, 0x100080));  /*~ movea.l $100080,a2 */
    QV_AT(0x004186) SET_DW(7, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 6, D(0), true))));  /*~ move.w 6(a0,d0.w),d7 */
    QV_AT(0x00418A) SET_DW(7, qv_lsr<uint16_t>(c, DW(7), 3));  /*~ lsr.w #3,d7 */
    QV_AT(0x00418C) SET_DW(7, qv_sub<uint16_t>(c, 1, DW(7)));  /*~ subq.w #1,d7 */
    QV_AT(0x00418E) SET_DW(6, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(1)))); SET_A(1, A(1) + 2);  /*~ move.w (a1)+,d6 */
    QV_AT(0x004190) SET_DW(6, qv_sub<uint16_t>(c, DW(5), DW(6)));  /*~ sub.w d5,d6 */
    QV_AT(0x004192) qv_move_postinc<uint16_t>(rt, 2, DW(6));  /*~ move.w d6,(a2)+ */
    QV_AT(0x004194) { uint16_t v = qv_rd<uint16_t>(rt, A(1)); SET_A(1, A(1) + 2); qv_move_postinc<uint16_t>(rt, 2, v); }  /*~ move.w (a1)+,(a2)+ */
    QV_AT(0x004196) { uint16_t v = qv_rd<uint16_t>(rt, A(1)); SET_A(1, A(1) + 2); qv_move_postinc<uint16_t>(rt, 2, v); }  /*~ move.w (a1)+,(a2)+ */
    QV_AT(0x004198) { uint16_t v = qv_rd<uint16_t>(rt, A(1)); SET_A(1, A(1) + 2); qv_move_postinc<uint16_t>(rt, 2, v); }  /*~ move.w (a1)+,(a2)+ */
    QV_AT(0x00419A) QV_DBCC(QV_CC_F, 7, 0x00419A, 0x00418E);  // dbra d7,$418E
    QV_AT(0x00419E) qv_wr<uint32_t>(rt, 0x100080, qv_move<uint32_t>(c, A(2)));  /*~ move.l a2,$100080 */
    // step: the bank's tile codes
    QV_AT(0x0041A4) SET_A(1, qv_rd<uint32_t>(rt, qv_ea_idx(A(0), 8, D(0), true)));  /*~ movea.l 8(a0,d0.w),a1 */
    QV_AT(0x0041A8) SET_A(1, A(1) + A(0));  /*~ adda.l a0,a1 */
    QV_AT(0x0041AA) SET_A(2, qv_rd<uint32_t>(rt, 0x100084));  /*~ movea.l $100084,a2 */
    QV_AT(0x0041B0) SET_DW(7, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 14, D(0), true))));  /*~ move.w 14(a0,d0.w),d7 */
    QV_AT(0x0041B4) SET_DW(7, qv_lsr<uint16_t>(c, DW(7), 1));  /*~ lsr.w #1,d7 */
    QV_AT(0x0041B6) SET_DW(7, qv_sub<uint16_t>(c, 1, DW(7)));  /*~ subq.w #1,d7 */
    QV_AT(0x0041B8) { uint16_t v = qv_rd<uint16_t>(rt, A(1)); SET_A(1, A(1) + 2); qv_move_postinc<uint16_t>(rt, 2, v); }  /*~ move.w (a1)+,(a2)+ */
    QV_AT(0x0041BA) QV_DBCC(QV_CC_F, 7, 0x0041BA, 0x0041B8);  // dbra d7,$41B8
    QV_AT(0x0041BE) qv_wr<uint32_t>(rt, 0x100084, qv_move<uint32_t>(c, A(2)));  /*~ move.l a2,$100084 */
    QV_AT(0x0041C4) QV_GOTO(0x0041C4, 0x004164);  /*~ bra.s $4164 */
    QV_AT(0x0041C6) QV_RTS(0x0041C6);  // rts
    QV_END(slave_load_shapes)
}

namespace {
const uint32_t slave_shapes_resident_cases[] = {
    0x003C7E, 0x003C84, 0x003C88, 0x003C8A, 0x003C8C, 0x003C90, 0x003C94, 0x003C98, 0x003C9A, 0x003C9E,
    0x003CA4, 0x003CAA, 0x003CAC, 0x003CAE, 0x003CB0, 0x003CB2, 0x003CB4, 0x003CB6, 0x003CB8, 0x003CBC,
    0x003CBE, 0x003CC2, 0x003CC4, 0x003CC6, 0x003CC8, 0x003CCA, 0x003CCE, 0x003CD0, 0x003CD4, 0x003CD6,
    0x003CD8, 0x003CDC, 0x003CE4,
};
const uint32_t slave_dir_shapes_copy_cases[] = {
    0x00403E, 0x004040, 0x004046, 0x004048, 0x00404E, 0x004050, 0x004052, 0x004054, 0x004056, 0x00405A,
};
const uint32_t slave_dir_tiles_copy_cases[] = {
    0x00405C, 0x00405E, 0x004064, 0x004066, 0x00406C, 0x00406E, 0x004070, 0x004072, 0x004074, 0x004078,
};
const uint32_t slave_dir_shapes_grid_cases[] = {0x00407A, 0x00407C, 0x004082, 0x004084, 0x00408A, 0x00408C, 0x004090, 0x004092, 0x004096, 0x004098, 0x00409C, 0x00409E, 0x0040A2, 0x0040A6, 0x0040A8, 0x0040AC, 0x0040B0, 0x0040B4, 0x0040B6, 0x0040BA, 0x0040C0, 0x0040C6, 0x0040CC, 0x0040D2, 0x0040D6, 0x0040DC};
const uint32_t slave_dir_tiles_grid_cases[] = {0x0040DE, 0x0040E0, 0x0040E6, 0x0040E8, 0x0040EE, 0x0040F0, 0x0040F2, 0x0040F6, 0x0040F8, 0x0040FC, 0x0040FE, 0x004102, 0x004106, 0x004108, 0x00410C, 0x004110, 0x004114, 0x00411A, 0x00411E, 0x004124, 0x004128, 0x00412E};
const uint32_t slave_tiles_fill_3fd6_cases[] = {0x003FD6, 0x003FDC, 0x003FDE, 0x003FE0, 0x003FE4, 0x003FEA, 0x003FEC, 0x003FEE, 0x003FF2, 0x003FF8, 0x003FFE, 0x004002, 0x004004, 0x004008, 0x00400E, 0x004012, 0x004014, 0x004018, 0x00401C, 0x004020, 0x004024, 0x004028, 0x00402E, 0x004032, 0x004038, 0x00403C};
const uint32_t slave_load_shapes_cases[] = {
    0x004130, 0x004136, 0x004140, 0x00414A, 0x004150, 0x004152, 0x004154, 0x004156, 0x00415A, 0x00415C,
    0x004160, 0x004164, 0x004166, 0x00416A, 0x00416C, 0x00416E, 0x004170, 0x004172, 0x004174, 0x00417A,
    0x00417E, 0x004180, 0x004186, 0x00418A, 0x00418C, 0x00418E, 0x004190, 0x004192, 0x004194, 0x004196,
    0x004198, 0x00419A, 0x00419E, 0x0041A4, 0x0041A8, 0x0041AA, 0x0041B0, 0x0041B4, 0x0041B6, 0x0041B8,
    0x0041BA, 0x0041BE, 0x0041C4, 0x0041C6,
};
}  // namespace

extern const qv_fn_desc slave_shapes_fns[];
extern const uint32_t slave_shapes_fns_n;
#define SLAVE_FN(name, entry, last, n, fn, cases) {name, entry, last, n, fn, cases, std::size(cases)}
const qv_fn_desc slave_shapes_fns[] = {
    SLAVE_FN("slave_shapes_resident", 0x003C7E, 0x003CE4, 33, slave_shapes_resident, slave_shapes_resident_cases),
    SLAVE_FN("slave_tiles_fill_3fd6", 0x003FD6, 0x00403C, 26, slave_tiles_fill_3fd6, slave_tiles_fill_3fd6_cases),
    SLAVE_FN("slave_dir_shapes_copy", 0x00403E, 0x00405A, 10, slave_dir_copy<dir_shapes>, slave_dir_shapes_copy_cases),
    SLAVE_FN("slave_dir_tiles_copy", 0x00405C, 0x004078, 10, slave_dir_copy<dir_tiles>, slave_dir_tiles_copy_cases),
    SLAVE_FN("slave_dir_shapes_grid", 0x00407A, 0x0040DC, 26, slave_dir_shapes_grid, slave_dir_shapes_grid_cases),
    SLAVE_FN("slave_dir_tiles_grid", 0x0040DE, 0x00412E, 22, slave_dir_tiles_grid, slave_dir_tiles_grid_cases),
    SLAVE_FN("slave_load_shapes", 0x004130, 0x0041C6, 44, slave_load_shapes, slave_load_shapes_cases),
};
#undef SLAVE_FN
const uint32_t slave_shapes_fns_n = std::size(slave_shapes_fns);
