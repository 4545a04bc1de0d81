// The base palettes and the flashing colours. A palette is 256 entries of
// red, green, blue bytes in the data ROM's palette block (0x8A3A58 plus a
// signed 16-bit offset); the slave writes red/green into the word of the
// red/green plane and blue into the low byte of the blue plane, entry 255
// always black. slave_palette_init fills palettes 0-15 and their copies
// 16-31; slave_palette_select and _b rewrite palette 0 (chosen by the
// scenery word 0x901D80) and 3; the flashing colours 16265/16266 follow bit
// 3 of the frame counter while their flags are set.
//
// Comments give the 68000 instruction each case stands for.
#include "cpu68k/exec68k.h"
#include "cpu68k/qv_kit.h"

// The 255 colours of a palette from A0: thirteen cases from B, D6 counting.
#define SLAVE_PAL_COLOURS(B)                                                                     \
    QV_ATL(B + 0x00, pc00) SET_DB(0, qv_move<uint8_t>(c, qv_rd<uint8_t>(rt, A(0)))); SET_A(0, A(0) + 1); /*~ move.b (a0)+,d0 */ \
    QV_ATL(B + 0x02, pc02) qv_move_postinc<uint8_t>(rt, 1, DB(0));   /*~ move.b d0,(a1)+ */        \
    QV_ATL(B + 0x04, pc04) qv_move_postinc<uint8_t>(rt, 3, DB(0));   /*~ move.b d0,(a3)+ */        \
    QV_ATL(B + 0x06, pc06) SET_DB(0, qv_move<uint8_t>(c, qv_rd<uint8_t>(rt, A(0)))); SET_A(0, A(0) + 1); /*~ move.b (a0)+,d0 */ \
    QV_ATL(B + 0x08, pc08) qv_move_postinc<uint8_t>(rt, 1, DB(0));   /*~ move.b d0,(a1)+ */        \
    QV_ATL(B + 0x0A, pc0a) qv_move_postinc<uint8_t>(rt, 3, DB(0));   /*~ move.b d0,(a3)+ */        \
    QV_ATL(B + 0x0C, pc0c) SET_DB(0, qv_move<uint8_t>(c, qv_rd<uint8_t>(rt, A(0)))); SET_A(0, A(0) + 1); /*~ move.b (a0)+,d0 */ \
    QV_ATL(B + 0x0E, pc0e) qv_wr<uint8_t>(rt, A(2), qv_move<uint8_t>(c, DB(0)));   /*~ move.b d0,(a2) */ \
    QV_ATL(B + 0x10, pc10) qv_wr<uint8_t>(rt, A(4), qv_move<uint8_t>(c, DB(0)));   /*~ move.b d0,(a4) */ \
    QV_ATL(B + 0x12, pc12) SET_A(2, A(2) + 2);                        /*~ adda.w #2,a2 */           \
    QV_ATL(B + 0x16, pc16) SET_A(4, A(4) + 2);                        /*~ adda.w #2,a4 */           \
    QV_ATL(B + 0x1A, pc1a) qv_move_at<uint16_t>(rt, 0x1E6000, 0);     /*~ move.w #0,$1E6000 */      \
    QV_ATL(B + 0x22, pc22) QV_DBCCL(QV_CC_F, 6, B + 0x22, B, pc00);   /* dbra d6 */

// Entry 255 black, the source's entry skipped: from B, the A0 step AS bytes long.
#define SLAVE_PAL_LAST(B, AS)                                                                     \
    QV_ATL(B + 0x00, pl00) qv_move_postinc<uint8_t>(rt, 1, 0);        /*~ move.b #0,(a1)+ */        \
    QV_ATL(B + 0x04, pl04) qv_move_postinc<uint8_t>(rt, 3, 0);        /*~ move.b #0,(a3)+ */        \
    QV_ATL(B + 0x08, pl08) qv_move_postinc<uint8_t>(rt, 1, 0);        /*~ move.b #0,(a1)+ */        \
    QV_ATL(B + 0x0C, pl0c) qv_move_postinc<uint8_t>(rt, 3, 0);        /*~ move.b #0,(a3)+ */        \
    QV_ATL(B + 0x10, pl10) qv_wr<uint8_t>(rt, A(2), qv_move<uint8_t>(c, 0));   /*~ move.b #0,(a2) */ \
    QV_ATL(B + 0x14, pl14) qv_wr<uint8_t>(rt, A(4), qv_move<uint8_t>(c, 0));   /*~ move.b #0,(a4) */ \
    QV_ATL(B + 0x18, pl18) SET_A(0, A(0) + 3);                        /*~ addq.l #3,a0 (AS 2) or lea 3(a0),a0 (AS 4) */ \
    QV_ATL(B + 0x18 + AS, pl1a) SET_A(2, A(2) + 2);                   /*~ lea 2(a2),a2 */           \
    QV_ATL(B + 0x1C + AS, pl1e) SET_A(4, A(4) + 2);                   /*~ lea 2(a4),a4 */

uint32_t slave_palette_init(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x003D54)
    QV_AT(0x003D54) SET_A(1, 0x740000);  /*~ lea $740000,a1 */
    QV_AT(0x003D5A) SET_A(2, 0x750001);  /*~ lea $750001,a2 */
    QV_AT(0x003D60) SET_A(3, 0x742000);  /*~ lea $742000,a3 */
    QV_AT(0x003D66) SET_A(4, 0x752001);  /*~ lea $752001,a4 */
    QV_AT(0x003D6C) QV_JSR(0x003D6C, 0x003D70, 0x003DD2);  // bsr.w $3DD2
    QV_AT(0x003D70) QV_JSR(0x003D70, 0x003D74, 0x003D76);  // bsr.w $3D76
    QV_AT(0x003D74) QV_RTS(0x003D74);  // rts
    QV_END(slave_palette_init)
}

// Seven palettes, each a copy of the block's first.
uint32_t slave_palette_fill7(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x003D76)
    QV_AT(0x003D76) SET_DW(7, qv_move<uint16_t>(c, 6));  /*~ move.w #6,d7 */
    QV_AT(0x003D7A) SET_A(0, 0x8A3A58);  /*~ lea $8A3A58,a0 */
    QV_AT(0x003D80) SET_DW(6, qv_move<uint16_t>(c, 254));  /*~ move.w #254,d6 */
    SLAVE_PAL_COLOURS(0x003D84)
    SLAVE_PAL_LAST(0x003DAA, 2)
    QV_AT(0x003DCC) QV_DBCC(QV_CC_F, 7, 0x003DCC, 0x003D7A);  // dbra d7,$3D7A
    QV_AT(0x003DD0) QV_RTS(0x003DD0);  // rts
    QV_END(slave_palette_fill7)
}

// Nine palettes from the offsets of the table at 0x3DF0; A6 ends at 0x3E02.
uint32_t slave_palette_base9(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x003DD2)
    QV_AT(0x003DD2) SET_A(6, 0x003DF0);  // lea $3DF0.w,a6
    QV_AT(0x003DD6);  /*~ nop */
    QV_AT(0x003DD8) SET_DW(7, qv_move<uint16_t>(c, 8));  /*~ move.w #8,d7 */
    QV_AT(0x003DDC) SET_A(0, 0x8A3A58);  /*~ lea $8A3A58,a0 */
    QV_AT(0x003DE2) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(6)))); SET_A(6, A(6) + 2);  /*~ move.w (a6)+,d0 */
    QV_AT(0x003DE4) SET_A(0, A(0) + qv_sx16(DW(0)));  /*~ adda.w d0,a0 */
    QV_AT(0x003DE6) QV_JSR(0x003DE6, 0x003DEA, 0x003EC4);  // bsr.w $3EC4
    QV_AT(0x003DEA) QV_DBCC(QV_CC_F, 7, 0x003DEA, 0x003DDC);  // dbra d7,$3DDC
    QV_AT(0x003DEE) QV_RTS(0x003DEE);  // rts
    QV_END(slave_palette_base9)
}

// Palette 0 by the scenery word through the tables at 0x3E68 and 0x3E78,
// then palette 3 from the block's fourth palette; with their copies.
uint32_t slave_palette_select(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x003E02)
    QV_AT(0x003E02) SET_A(1, 0x740000);  /*~ lea $740000,a1 */
    QV_AT(0x003E08) SET_A(2, 0x750001);  /*~ lea $750001,a2 */
    QV_AT(0x003E0E) SET_A(3, 0x742000);  /*~ lea $742000,a3 */
    QV_AT(0x003E14) SET_A(4, 0x752001);  /*~ lea $752001,a4 */
    QV_AT(0x003E1A) SET_DW(0, qv_load_at<uint16_t>(rt, 0x901D80));  /*~ move.w $901D80,d0 */
    QV_AT(0x003E20) SET_DW(0, qv_lsr<uint16_t>(c, DW(0), 1));  /*~ lsr.w #1,d0 */
    QV_AT(0x003E22) SET_A(0, 0x003E68);  // lea $3E68.w,a0
    QV_AT(0x003E26);  /*~ nop */
    QV_AT(0x003E28) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 0, D(0), true))));  /*~ move.w 0(a0,d0.w),d0 */
    QV_AT(0x003E2C) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));  /*~ add.w d0,d0 */
    QV_AT(0x003E2E) SET_A(0, 0x003E78);  // lea $3E78.w,a0
    QV_AT(0x003E32);  /*~ nop */
    QV_AT(0x003E34) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 0, D(0), true))));  /*~ move.w 0(a0,d0.w),d0 */
    QV_AT(0x003E38) SET_A(0, 0x8A3A58);  /*~ lea $8A3A58,a0 */
    QV_AT(0x003E3E) SET_A(0, A(0) + qv_sx16(DW(0)));  /*~ adda.w d0,a0 */
    QV_AT(0x003E40) QV_JSR(0x003E40, 0x003E44, 0x003EC4);  // bsr.w $3EC4
    QV_AT(0x003E44) SET_A(1, 0x740600);  /*~ lea $740600,a1 */
    QV_AT(0x003E4A) SET_A(2, 0x750601);  /*~ lea $750601,a2 */
    QV_AT(0x003E50) SET_A(3, 0x742600);  /*~ lea $742600,a3 */
    QV_AT(0x003E56) SET_A(4, 0x752601);  /*~ lea $752601,a4 */
    QV_AT(0x003E5C) SET_A(0, 0x8A4358);  /*~ lea $8A4358,a0 */
    QV_AT(0x003E62) QV_JSR(0x003E62, 0x003E66, 0x003EC4);  // bsr.w $3EC4
    QV_AT(0x003E66) QV_RTS(0x003E66);  // rts
    QV_END(slave_palette_select)
}

// Palette 0 by the scenery word through the table at 0x3EBA.
uint32_t slave_palette_select_b(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x003E82)
    QV_AT(0x003E82) SET_A(1, 0x740000);  /*~ lea $740000,a1 */
    QV_AT(0x003E88) SET_A(2, 0x750001);  /*~ lea $750001,a2 */
    QV_AT(0x003E8E) SET_A(3, 0x742000);  /*~ lea $742000,a3 */
    QV_AT(0x003E94) SET_A(4, 0x752001);  /*~ lea $752001,a4 */
    QV_AT(0x003E9A) SET_DW(0, qv_load_at<uint16_t>(rt, 0x901D80));  /*~ move.w $901D80,d0 */
    QV_AT(0x003EA0) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));  /*~ add.w d0,d0 */
    QV_AT(0x003EA2) SET_A(0, 0x003EBA);  // lea $3EBA.w,a0
    QV_AT(0x003EA6);  /*~ nop */
    QV_AT(0x003EA8) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 0, D(0), true))));  /*~ move.w 0(a0,d0.w),d0 */
    QV_AT(0x003EAC) SET_A(0, 0x8A3A58);  /*~ lea $8A3A58,a0 */
    QV_AT(0x003EB2) SET_A(0, A(0) + qv_sx16(DW(0)));  /*~ adda.w d0,a0 */
    QV_AT(0x003EB4) QV_JSR(0x003EB4, 0x003EB8, 0x003EC4);  // bsr.w $3EC4
    QV_AT(0x003EB8) QV_RTS(0x003EB8);  // rts
    QV_END(slave_palette_select_b)
}

// One palette from A0 to A1/A2 and its copy at A3/A4.
uint32_t slave_palette_copy(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x003EC4)
    QV_AT(0x003EC4) SET_DW(6, qv_move<uint16_t>(c, 254));  /*~ move.w #254,d6 */
    SLAVE_PAL_COLOURS(0x003EC8)
    SLAVE_PAL_LAST(0x003EEE, 4)
    QV_AT(0x003F12) QV_RTS(0x003F12);  // rts
    QV_END(slave_palette_copy)
}

#undef SLAVE_PAL_COLOURS
#undef SLAVE_PAL_LAST

namespace {

// The two flashing colours: the flag word, the red/green word, the blue byte.
struct slave_flash_desc {
    uint32_t entry, flag, rg, blue;
};

template <const slave_flash_desc& K>
uint32_t slave_flash_colour(uint32_t pc) {
    constexpr uint32_t E = K.entry;
    QV_BEGIN(qvs_rt, K.entry)
    QV_ATL(E + 0x00, l00) qv_tst_at<uint16_t>(rt, K.flag);  // tst.w flag
    QV_ATL(E + 0x06, l06) QV_BCCL(qv_cond(c, QV_CC_EQ), E + 0x06, E + 0x3C, l3c);  // beq.w
    QV_ATL(E + 0x0A, l0a) qv_btst_at(rt, 3, 0x100007);  // btst #3,$100007
    QV_ATL(E + 0x12, l12) QV_BCCL(qv_cond(c, QV_CC_EQ), E + 0x12, E + 0x2A, l2a);  // beq.w
    QV_ATL(E + 0x16, l16) qv_move_at<uint16_t>(rt, K.rg, 0xFF00);  // move.w #$FF00,rg
    QV_ATL(E + 0x1E, l1e) qv_move_at<uint8_t>(rt, K.blue, 0x00);  // move.b #0,blue
    QV_ATL(E + 0x26, l26) QV_GOTOL(E + 0x26, E + 0x3A, l3a);  // bra.w
    QV_ATL(E + 0x2A, l2a) qv_move_at<uint16_t>(rt, K.rg, 0xFFFF);  // move.w #$FFFF,rg
    QV_ATL(E + 0x32, l32) qv_move_at<uint8_t>(rt, K.blue, 0xFF);  // move.b #$FF,blue
    QV_ATL(E + 0x3A, l3a) QV_RTS(E + 0x3A);  // rts
    QV_ATL(E + 0x3C, l3c) qv_move_at<uint16_t>(rt, K.rg, 0xFF00);  // move.w #$FF00,rg
    QV_ATL(E + 0x44, l44) qv_move_at<uint8_t>(rt, K.blue, 0x00);  // move.b #0,blue
    QV_ATL(E + 0x4C, l4c) QV_RTS(E + 0x4C);  // rts
    QV_END((slave_flash_colour<K>))
}

constexpr slave_flash_desc flash_a{0x003F16, 0x106102, 0x747F14, 0x757F15};
constexpr slave_flash_desc flash_b{0x003F64, 0x106104, 0x747F12, 0x757F13};

constexpr x68_stretch rows[] = {
    x68_row_until(0x003DF0, 0x003DF0, 0x003E02, X68_RUNS_ON),
    x68_row_until(0x003E78, 0x003E78, 0x003E82, X68_RUNS_ON),
    x68_row_until(0x003EBA, 0x003EBA, 0x003EC4, X68_RUNS_ON),
};

}  // namespace

namespace {
const uint32_t slave_palette_init_cases[] = {
    0x003D54, 0x003D5A, 0x003D60, 0x003D66, 0x003D6C, 0x003D70, 0x003D74,
};
const uint32_t slave_palette_fill7_cases[] = {
    0x003D76, 0x003D7A, 0x003D80, 0x003D84, 0x003D86, 0x003D88, 0x003D8A, 0x003D8C, 0x003D8E, 0x003D90,
    0x003D92, 0x003D94, 0x003D96, 0x003D9A, 0x003D9E, 0x003DA6, 0x003DAA, 0x003DAE, 0x003DB2, 0x003DB6,
    0x003DBA, 0x003DBE, 0x003DC2, 0x003DC4, 0x003DC8, 0x003DCC, 0x003DD0,
};
const uint32_t slave_palette_base9_cases[] = {
    0x003DD2, 0x003DD6, 0x003DD8, 0x003DDC, 0x003DE2, 0x003DE4, 0x003DE6, 0x003DEA, 0x003DEE,
};
const uint32_t slave_palette_select_cases[] = {
    0x003E02, 0x003E08, 0x003E0E, 0x003E14, 0x003E1A, 0x003E20, 0x003E22, 0x003E26, 0x003E28, 0x003E2C,
    0x003E2E, 0x003E32, 0x003E34, 0x003E38, 0x003E3E, 0x003E40, 0x003E44, 0x003E4A, 0x003E50, 0x003E56,
    0x003E5C, 0x003E62, 0x003E66,
};
const uint32_t slave_palette_select_b_cases[] = {
    0x003E82, 0x003E88, 0x003E8E, 0x003E94, 0x003E9A, 0x003EA0, 0x003EA2, 0x003EA6, 0x003EA8, 0x003EAC,
    0x003EB2, 0x003EB4, 0x003EB8,
};
const uint32_t slave_palette_copy_cases[] = {
    0x003EC4, 0x003EC8, 0x003ECA, 0x003ECC, 0x003ECE, 0x003ED0, 0x003ED2, 0x003ED4, 0x003ED6, 0x003ED8,
    0x003EDA, 0x003EDE, 0x003EE2, 0x003EEA, 0x003EEE, 0x003EF2, 0x003EF6, 0x003EFA, 0x003EFE, 0x003F02,
    0x003F06, 0x003F0A, 0x003F0E, 0x003F12,
};
const uint32_t slave_flash_colour_a_cases[] = {
    0x003F16, 0x003F1C, 0x003F20, 0x003F28, 0x003F2C, 0x003F34, 0x003F3C, 0x003F40, 0x003F48, 0x003F50,
    0x003F52, 0x003F5A, 0x003F62,
};
const uint32_t slave_flash_colour_b_cases[] = {
    0x003F64, 0x003F6A, 0x003F6E, 0x003F76, 0x003F7A, 0x003F82, 0x003F8A, 0x003F8E, 0x003F96, 0x003F9E,
    0x003FA0, 0x003FA8, 0x003FB0,
};
}  // namespace

extern const qv_fn_desc slave_palettes_fns[];
extern const uint32_t slave_palettes_fns_n;
#define SLAVE_FN(name, entry, last, n, fn) {name, entry, last, n, fn, fn##_cases, std::size(fn##_cases)}
#define SLAVE_FN_T(name, entry, last, n, fn, cases) {name, entry, last, n, fn, cases, std::size(cases)}
const qv_fn_desc slave_palettes_fns[] = {
    SLAVE_FN("slave_palette_init", 0x003D54, 0x003D74, 7, slave_palette_init),
    SLAVE_FN("slave_palette_fill7", 0x003D76, 0x003DD0, 27, slave_palette_fill7),
    SLAVE_FN("slave_palette_base9", 0x003DD2, 0x003DEE, 9, slave_palette_base9),
    x68_stretch_desc<&qvs_rt, rows, 0>("slave_data_3df0"),
    SLAVE_FN("slave_palette_select", 0x003E02, 0x003E66, 23, slave_palette_select),
    x68_stretch_desc<&qvs_rt, rows, 1>("slave_data_3e78"),
    SLAVE_FN("slave_palette_select_b", 0x003E82, 0x003EB8, 13, slave_palette_select_b),
    x68_stretch_desc<&qvs_rt, rows, 2>("slave_data_3eba"),
    SLAVE_FN("slave_palette_copy", 0x003EC4, 0x003F12, 24, slave_palette_copy),
    SLAVE_FN_T("slave_flash_colour_a", 0x003F16, 0x003F62, 13, slave_flash_colour<flash_a>, slave_flash_colour_a_cases),
    SLAVE_FN_T("slave_flash_colour_b", 0x003F64, 0x003FB0, 13, slave_flash_colour<flash_b>, slave_flash_colour_b_cases),
};
#undef SLAVE_FN
#undef SLAVE_FN_T
const uint32_t slave_palettes_fns_n = std::size(slave_palettes_fns);
