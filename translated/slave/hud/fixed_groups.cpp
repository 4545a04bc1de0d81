// The play screen's fixed sprite groups: eight sprites from two ROM lists of
// four taken in turn, the descriptor 0x155D4 while the mode word 0x901C2E is
// set or the scenery word 0x901D80 reads 24 or more on the sign of the
// difference, the descriptor 0x155E0 always, and, while the view word
// 0x901F08 is 0, the four descriptors of the list that the link word
// 0x900210 picks (no bound). Every sprite goes through slave_sprite_put.
#include <iterator>

#include "cpu68k/exec68k.h"
#include "cpu68k/qv_kit.h"

namespace {

constexpr uint32_t SPRITE_PUT = 0x007244;
constexpr uint32_t VIEW_MODE = 0x901F08, MODE_WORD = 0x901C2E, SCENERY = 0x901D80, LINK_WORD = 0x900210;
constexpr uint32_t DESC_155D4 = 0x0155D4, DESC_155E0 = 0x0155E0, LIST_A = 0x0155EC, LIST_B = 0x01561C,
                   GROUP_TABLE = 0x015672;
constexpr uint32_t RTS_156EA = 0x0156EA, RTS_1570E = 0x01570E, FIXED_SPRITES = 0x015558,
                   GROUP_900210 = 0x01564C;

}  // namespace

uint32_t slave_fixed_groups(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x01553C)
    QV_AT(0x01553C) QV_JSR(0x01553C, 0x015540, RTS_156EA);                      /*~ bsr.w $156EA */
    QV_AT(0x015540) QV_JSR(0x015540, 0x015544, FIXED_SPRITES);                  /*~ bsr.w $15558 */
    QV_AT(0x015544) qv_tst_at<uint16_t>(rt, VIEW_MODE);                         /*~ tst.w $901F08.l */
    QV_AT(0x01554A) QV_BCC(qv_cond(c, QV_CC_NE), 0x01554A, 0x015552);          /*~ bne.w $15552 */
    QV_AT(0x01554E) QV_JSR(0x01554E, 0x015552, GROUP_900210);                   /*~ bsr.w $1564C */
    QV_AT(0x015552) QV_JSR(0x015552, 0x015556, RTS_1570E);                      /*~ bsr.w $1570E */
    QV_AT(0x015556) QV_RTS(0x015556);                                           // rts
    QV_END(slave_fixed_groups)
}

uint32_t slave_fixed_sprites_15558(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x015558)
    QV_AT(0x015558) SET_A(5, LIST_A);                                           /*~ lea $155EC(pc),a5 */
    QV_AT(0x01555C)                                                             /*~ nop */
    QV_AT(0x01555E) SET_A(6, LIST_B);                                           /*~ lea $1561C(pc),a6 */
    QV_AT(0x015562)                                                             /*~ nop */
    QV_AT(0x015564) SET_DW(7, qv_move<uint16_t>(c, 3));                         /*~ move.w #3,d7 */
    // step: list A and list B in turn, four passes
    QV_AT(0x015568) SET_A(1, A(5));                                             /*~ movea.l a5,a1 */
    QV_AT(0x01556A) QV_JSR(0x01556A, 0x015570, SPRITE_PUT);                     /*~ jsr $7244.l */
    QV_AT(0x015570) SET_A(1, A(6));                                             /*~ movea.l a6,a1 */
    QV_AT(0x015572) QV_JSR(0x015572, 0x015578, SPRITE_PUT);                     /*~ jsr $7244.l */
    QV_AT(0x015578) SET_A(5, A(5) + 12);                                        /*~ adda.w #12,a5 */
    QV_AT(0x01557C) SET_A(6, A(6) + 12);                                        /*~ adda.w #12,a6 */
    QV_AT(0x015580) QV_DBCC(QV_CC_F, 7, 0x015580, 0x015568);                    /*~ dbf d7,$15568 */
    // step: 0x155D4 with the mode word set or the scenery word 24 or more (sign of the difference)
    QV_AT(0x015584) qv_tst_at<uint16_t>(rt, MODE_WORD);                         /*~ tst.w $901C2E.l */
    QV_AT(0x01558A) QV_BCC(qv_cond(c, QV_CC_NE), 0x01558A, 0x01559A);          /*~ bne.w $1559A */
    QV_AT(0x01558E) qv_cmpi_at<uint16_t>(rt, 24, SCENERY);                      /*~ cmpi.w #24,$901D80.l */
    QV_AT(0x015596) QV_BCC(qv_cond(c, QV_CC_MI), 0x015596, 0x0155A6);          /*~ bmi.w $155A6 */
    QV_AT(0x01559A) SET_A(1, DESC_155D4);                                       /*~ lea $155D4(pc),a1 */
    QV_AT(0x01559E)                                                             /*~ nop */
    QV_AT(0x0155A0) QV_JSR(0x0155A0, 0x0155A6, SPRITE_PUT);                     /*~ jsr $7244.l */
    // step: sixteen no-operations on both paths
    QV_AT(0x0155A6)                                                             /*~ nop */
    QV_AT(0x0155A8)                                                             /*~ nop */
    QV_AT(0x0155AA)                                                             /*~ nop */
    QV_AT(0x0155AC)                                                             /*~ nop */
    QV_AT(0x0155AE)                                                             /*~ nop */
    QV_AT(0x0155B0)                                                             /*~ nop */
    QV_AT(0x0155B2)                                                             /*~ nop */
    QV_AT(0x0155B4)                                                             /*~ nop */
    QV_AT(0x0155B6)                                                             /*~ nop */
    QV_AT(0x0155B8)                                                             /*~ nop */
    QV_AT(0x0155BA)                                                             /*~ nop */
    QV_AT(0x0155BC)                                                             /*~ nop */
    QV_AT(0x0155BE)                                                             /*~ nop */
    QV_AT(0x0155C0)                                                             /*~ nop */
    QV_AT(0x0155C2)                                                             /*~ nop */
    QV_AT(0x0155C4)                                                             /*~ nop */
    // step: 0x155E0 always
    QV_AT(0x0155C6) SET_A(1, DESC_155E0);                                       /*~ lea $155E0(pc),a1 */
    QV_AT(0x0155CA)                                                             /*~ nop */
    QV_AT(0x0155CC) QV_JSR(0x0155CC, 0x0155D2, SPRITE_PUT);                     /*~ jsr $7244.l */
    QV_AT(0x0155D2) QV_RTS(0x0155D2);                                           // rts
    QV_END(slave_fixed_sprites_15558)
}

uint32_t slave_fixed_group_900210(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x01564C)
    QV_AT(0x01564C) SET_DW(0, qv_load_at<uint16_t>(rt, LINK_WORD));             /*~ move.w $900210.l,d0 */
    QV_AT(0x015652) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));               /*~ add.w d0,d0 */
    QV_AT(0x015654) SET_DW(0, qv_add<uint16_t>(c, DW(0), DW(0)));               /*~ add.w d0,d0 */
    QV_AT(0x015656) SET_A(6, GROUP_TABLE);                                      /*~ lea $15672(pc),a6 */
    QV_AT(0x01565A)                                                             /*~ nop */
    QV_AT(0x01565C) SET_A(6, qv_table_long(rt, A(6), D(0)));                    /*~ movea.l 0(a6,d0.w),a6 */
    QV_AT(0x015660) SET_DW(7, qv_move<uint16_t>(c, 3));                         /*~ move.w #3,d7 */
    // step: the four descriptors the list points at
    QV_AT(0x015664) SET_A(1, qv_rd<uint32_t>(rt, A(6))); SET_A(6, A(6) + 4);    /*~ movea.l (a6)+,a1 */
    QV_AT(0x015666) QV_JSR(0x015666, 0x01566C, SPRITE_PUT);                     /*~ jsr $7244.l */
    QV_AT(0x01566C) QV_DBCC(QV_CC_F, 7, 0x01566C, 0x015664);                    /*~ dbf d7,$15664 */
    QV_AT(0x015670) QV_RTS(0x015670);                                           // rts
    QV_END(slave_fixed_group_900210)
}

uint32_t slave_rts_156ea(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x0156EA)
    QV_AT(0x0156EA) QV_RTS(0x0156EA);                                           // rts
    QV_END(slave_rts_156ea)
}

uint32_t slave_rts_1570e(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x01570E)
    QV_AT(0x01570E) QV_RTS(0x01570E);                                           // rts
    QV_END(slave_rts_1570e)
}

namespace {

const uint32_t groups_cases[] = {0x01553C, 0x015540, 0x015544, 0x01554A, 0x01554E, 0x015552, 0x015556};
const uint32_t sprites_cases[] = {
    0x015558, 0x01555C, 0x01555E, 0x015562, 0x015564, 0x015568, 0x01556A, 0x015570, 0x015572, 0x015578,
    0x01557C, 0x015580, 0x015584, 0x01558A, 0x01558E, 0x015596, 0x01559A, 0x01559E, 0x0155A0, 0x0155A6,
    0x0155A8, 0x0155AA, 0x0155AC, 0x0155AE, 0x0155B0, 0x0155B2, 0x0155B4, 0x0155B6, 0x0155B8, 0x0155BA,
    0x0155BC, 0x0155BE, 0x0155C0, 0x0155C2, 0x0155C4, 0x0155C6, 0x0155CA, 0x0155CC, 0x0155D2};
const uint32_t group_cases[] = {0x01564C, 0x015652, 0x015654, 0x015656, 0x01565A, 0x01565C,
                                0x015660, 0x015664, 0x015666, 0x01566C, 0x015670};
const uint32_t rts_156ea_cases[] = {0x0156EA};
const uint32_t rts_1570e_cases[] = {0x01570E};

// The two lone descriptors and the group table as the instructions their
// words make; nothing runs them.
constexpr x68_stretch rows[] = {
    x68_row(0x0155D4, 0x0155D4, 0x0155D8, 2, X68_FALLS_OFF, 0x0155DE),
    x68_row(0x0155E0, 0x0155E0, 0x0155E4, 2, X68_FALLS_OFF, 0x0155E6),
    x68_row(0x015672, 0x015672, 0x0156E6, 30, X68_RUNS_ON, 0x0156EA),
};

}  // namespace

extern const qv_fn_desc slave_fixed_groups_fns[] = {
    {"slave_fixed_groups", 0x01553C, 0x015556, 7, slave_fixed_groups, groups_cases, std::size(groups_cases)},
    {"slave_fixed_sprites_15558", 0x015558, 0x0155D2, 39, slave_fixed_sprites_15558, sprites_cases,
     std::size(sprites_cases)},
    x68_stretch_desc<&qvs_rt, rows, 0>("slave_data_155d4"),
    x68_stretch_desc<&qvs_rt, rows, 1>("slave_data_155e0"),
    {"slave_fixed_group_900210", 0x01564C, 0x015670, 11, slave_fixed_group_900210, group_cases,
     std::size(group_cases)},
    x68_stretch_desc<&qvs_rt, rows, 2>("slave_data_15672"),
    {"slave_rts_156ea", 0x0156EA, 0x0156EA, 1, slave_rts_156ea, rts_156ea_cases, 1},
    {"slave_rts_1570e", 0x01570E, 0x01570E, 1, slave_rts_1570e, rts_1570e_cases, 1},
};
extern const uint32_t slave_fixed_groups_fns_n = std::size(slave_fixed_groups_fns);
