// The object records' arena zone tests, the push publishing that ends the
// group tail, and the routines the group step calls (the cell clear, the
// third map-value lookup and the corner-hit publishing).
//
// Registers as the group routines leave them: A2 = 0x904000 + o (the shared
// record), A3 = 0x107880 + o (zone tests and publishing) or A1 = 0x107880 +
// o (group step), D4.w = o; the zone tests read the arena's limit words at
// A5 (master_zone_data) and the box corners at 0x101b00 (6 bytes each).
#include <iterator>

#include "cpu68k/qv_kit.h"

namespace {

constexpr uint32_t master_box_corners = 0x101b00;
constexpr uint32_t master_group_hit = 0x10ce04;

}  // namespace

// Zone test on the low z limit: for a record with z below 0x8000, a corner
// whose z is at or below the limit (A5 +0) is a hit (0x10ce04 = 0xFF; the
// push direction 0x4000 in D3). The other three tests end in its code.
uint32_t master_group_zone_z_low(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x022b52)
    QV_AT(0x022b52) qv_cmp<uint16_t>(c, 0x8000, qv_rd<uint16_t>(rt, A(2) + 2));                 /*~ cmpi.w #$8000,2(a2) */
    QV_AT(0x022b58) QV_BCC(qv_cond(c, QV_CC_CC), 0x022b58, 0x022b76);                          /*~ bcc.s $22b76 */
    QV_AT(0x022b5a) SET_DW(3, qv_move<uint16_t>(c, 0x4000));                                   /*~ move.w #$4000,d3 */
    QV_AT(0x022b5e) SET_A(0, master_box_corners + 2);                                          /*~ lea $101b02,a0 */
    QV_AT(0x022b64) SET_DW(6, qv_move<uint16_t>(c, 3));                                        /*~ move.w #3,d6 */
    QV_AT(0x022b68) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(5))));                /*~ move.w 0(a5),d0 */
    QV_AT(0x022b6c) qv_cmp<uint16_t>(c, qv_rd<uint16_t>(rt, A(0)), DW(0));                     /*~ cmp.w (a0),d0 */
    QV_AT(0x022b6e) QV_BCC(qv_cond(c, QV_CC_CC), 0x022b6e, 0x022b78);                          /*~ bcc.s $22b78 */
    QV_AT(0x022b70) SET_A(0, A(0) + 6);                                                        /*~ addq.l #6,a0 */
    QV_AT(0x022b72) QV_DBCC(QV_CC_F, 6, 0x022b72, 0x022b68);                                   /*~ dbf d6,$22b68 */
    QV_AT(0x022b76) QV_RTS(0x022b76);                                                          // rts
    QV_AT(0x022b78) qv_wr<uint8_t>(rt, master_group_hit, 0xff);                                /*~ st $10ce04 */
    QV_AT(0x022b7e) QV_RTS(0x022b7e);                                                          // rts
    QV_END(master_group_zone_z_low)
}

namespace {

// The three later zone tests: the record's x (field 0) or z (field 2)
// against 0x4000 or 0x8000 decides whether the test applies; a corner beyond
// the limit at A5 + limit is a hit. Low tests hit at or below the limit,
// high tests above it; a high test applies from its middle value on.
struct zone_desc {
    uint32_t entry;
    uint16_t field;    // record and corner field: 0 x, 2 z
    uint16_t middle;   // the value that splits the arena
    uint16_t limit;    // displacement of the limit word from A5
    uint16_t dir;      // push direction left in D3
    bool high;
};
constexpr zone_desc zone_z_high{0x022b80, 2, 0x8000, 2, 0xc000, true};
constexpr zone_desc zone_x_low{0x022ba8, 0, 0x4000, 4, 0x0000, false};
constexpr zone_desc zone_x_high{0x022bce, 0, 0x4000, 6, 0x8000, true};

template <const zone_desc& Z>
uint32_t master_group_zone_body(uint32_t pc) {
    constexpr uint32_t E = Z.entry;
    constexpr uint32_t A1 = E + (Z.field ? 6 : 4);   // cmpi.w #m,2(a2) / cmpi.w #m,(a2)
    constexpr int CC = Z.high ? QV_CC_CS : QV_CC_CC;  // both the skip and the hit
    QV_BEGIN(qvm_rt, E)
    QV_ATL(E, l0) qv_cmp<uint16_t>(c, Z.middle, qv_rd<uint16_t>(rt, A(2) + Z.field));           /*~ cmpi.w #<middle>,<field>(a2) */
    QV_ATL(A1, l1) QV_JMP_CC(qv_cond(c, CC), A1, 0x022b76);                                     /*~ b<cc>.w $22b76 */
    QV_ATL(A1 + 4, l2) SET_DW(3, qv_move<uint16_t>(c, Z.dir));                                  /*~ move.w #<dir>,d3 */
    QV_ATL(A1 + 8, l3) SET_A(0, master_box_corners + Z.field);                                  /*~ lea <corner field>,a0 */
    QV_ATL(A1 + 14, l4) SET_DW(6, qv_move<uint16_t>(c, 3));                                     /*~ move.w #3,d6 */
    QV_ATL(A1 + 18, l_loop) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(5) + Z.limit)));   /*~ move.w <limit>(a5),d0 */
    QV_ATL(A1 + 22, l6) qv_cmp<uint16_t>(c, qv_rd<uint16_t>(rt, A(0)), DW(0));                  /*~ cmp.w (a0),d0 */
    QV_ATL(A1 + 24, l7) QV_JMP_CC(qv_cond(c, CC), A1 + 24, 0x022b78);                           /*~ b<cc>.s $22b78 */
    QV_ATL(A1 + 26, l8) SET_A(0, A(0) + 6);                                                     /*~ addq.l #6,a0 */
    QV_ATL(A1 + 28, l9) QV_DBCCL(QV_CC_F, 6, A1 + 28, A1 + 18, l_loop);                         /*~ dbf d6,<loop> */
    QV_ATL(A1 + 32, l_rts) QV_RTS(A1 + 32);                                                     // rts
    QV_END((master_group_zone_body<Z>))
}

}  // namespace

// The end of the group tail: after a zone hit the record publishes the push
// vector 0x10ce06/0x10ce08 (shared +84/+86); a pass without one sets bit 5
// of shared +20 and counts mirror -100 up to 3, and from 3 on clears bit 5
// and the upper byte of the flag word (AND 0x00DF).
uint32_t master_group_pair_publish(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x022b08)
    QV_AT(0x022b08) qv_tst<uint8_t>(c, qv_rd<uint8_t>(rt, A(3) - 104));                          /*~ tst.b -104(a3) */
    QV_AT(0x022b0c) QV_BCC(qv_cond(c, QV_CC_EQ), 0x022b0c, 0x022b22);                            /*~ beq.w $22b22 */
    QV_AT(0x022b10) qv_wr<uint16_t>(rt, A(2) + 84, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, 0x10ce06)));   /*~ move.w $10ce06,84(a2) */
    QV_AT(0x022b18) qv_wr<uint16_t>(rt, A(2) + 86, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, 0x10ce08)));   /*~ move.w $10ce08,86(a2) */
    QV_AT(0x022b20) QV_RTS(0x022b20);                                                            // rts
    QV_AT(0x022b22) qv_wr<uint16_t>(rt, A(2) + 20, qv_or<uint16_t>(c, 0x0020, qv_rd<uint16_t>(rt, A(2) + 20)));   /*~ ori.w #$20,20(a2) */
    QV_AT(0x022b28) qv_wr<uint16_t>(rt, A(3) - 100, qv_add<uint16_t>(c, 1, qv_rd<uint16_t>(rt, A(3) - 100)));     /*~ addq.w #1,-100(a3) */
    QV_AT(0x022b2c) qv_cmp<uint16_t>(c, 3, qv_rd<uint16_t>(rt, A(3) - 100));                     /*~ cmpi.w #3,-100(a3) */
    QV_AT(0x022b32) QV_BCC(qv_cond(c, QV_CC_CS), 0x022b32, 0x022b40);                            /*~ bcs.s $22b40 */
    QV_AT(0x022b34) qv_wr<uint16_t>(rt, A(3) - 100, qv_move<uint16_t>(c, 3));                    /*~ move.w #3,-100(a3) */
    QV_AT(0x022b3a) qv_wr<uint16_t>(rt, A(2) + 20, qv_and<uint16_t>(c, 0x00df, qv_rd<uint16_t>(rt, A(2) + 20)));  /*~ andi.w #$df,20(a2) */
    QV_AT(0x022b40) QV_RTS(0x022b40);                                                            // rts
    QV_END(master_group_pair_publish)
}

// Clears the first word of each of the 32 group cells (0x10ce10, 8 bytes
// apart); leaves A0 = 0x10cf10 and D7.w = 0xFFFF.
uint32_t master_clear_10ce10(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x022ea8)
    QV_AT(0x022ea8) SET_A(0, 0x10ce10);                                                          /*~ lea $10ce10,a0 */
    QV_AT(0x022eae) SET_DW(7, qv_move<uint16_t>(c, 31));                                         /*~ move.w #31,d7 */
    QV_AT(0x022eb2) qv_wr<uint16_t>(rt, A(0), qv_clr<uint16_t>(c));                              /*~ clr.w 0(a0) */
    QV_AT(0x022eb6) SET_A(0, A(0) + 8);                                                          /*~ lea 8(a0),a0 */
    QV_AT(0x022eba) QV_DBCC(QV_CC_F, 7, 0x022eba, 0x022eb2);                                     /*~ dbf d7,$22eb2 */
    QV_AT(0x022ebe) QV_RTS(0x022ebe);                                                            // rts
    QV_END(master_clear_10ce10)
}

// The map value at the point (A4): the arena's cell map (ROM long table
// 0x022ec0 by the arena word 0x901d80) gives the cell, the fine table
// 0x0d0000 the value within it, in D5.w. A1 is left alone.
uint32_t master_map_value_c(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x022e56)
    // step: the arena's cell map
    QV_AT(0x022e56) SET_A(0, 0x022ec0);                                                          // lea $22ec0(pc),a0
    QV_AT(0x022e5a)                                                                              /*~ nop */
    QV_AT(0x022e5c) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, 0x901d80)));              /*~ move.w $901d80,d0 */
    QV_AT(0x022e62) SET_A(0, qv_rd<uint32_t>(rt, qv_ea_idx(A(0), 0, D(0), true)));               /*~ movea.l 0(a0,d0.w),a0 */
    // step: the cell of the point
    QV_AT(0x022e66) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(4))));                  /*~ move.w (a4),d0 */
    QV_AT(0x022e68) SET_DW(0, qv_sub<uint16_t>(c, 0x3000, DW(0)));                               /*~ subi.w #$3000,d0 */
    QV_AT(0x022e6c) SET_DW(2, qv_move<uint16_t>(c, DW(0)));                                      /*~ move.w d0,d2 */
    QV_AT(0x022e6e) SET_DW(0, qv_and<uint16_t>(c, 0x1f00, DW(0)));                               /*~ andi.w #$1f00,d0 */
    QV_AT(0x022e72) SET_DW(0, qv_lsr<uint16_t>(c, DW(0), 7));                                    /*~ lsr.w #7,d0 */
    QV_AT(0x022e74) SET_DW(1, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(4) + 2)));              /*~ move.w 2(a4),d1 */
    QV_AT(0x022e78) SET_DW(1, qv_sub<uint16_t>(c, 0x7000, DW(1)));                               /*~ subi.w #$7000,d1 */
    QV_AT(0x022e7c) SET_DW(3, qv_move<uint16_t>(c, DW(1)));                                      /*~ move.w d1,d3 */
    QV_AT(0x022e7e) SET_DW(1, qv_and<uint16_t>(c, 0x1f00, DW(1)));                               /*~ andi.w #$1f00,d1 */
    QV_AT(0x022e82) SET_DW(1, qv_lsr<uint16_t>(c, DW(1), 2));                                    /*~ lsr.w #2,d1 */
    QV_AT(0x022e84) SET_DW(0, qv_add<uint16_t>(c, DW(1), DW(0)));                                /*~ add.w d1,d0 */
    QV_AT(0x022e86) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 0, D(0), true))));   /*~ move.w 0(a0,d0.w),d0 */
    // step: the value within the cell
    QV_AT(0x022e8a) SET_A(0, 0x0d0000);                                                          /*~ lea $d0000,a0 */
    QV_AT(0x022e90) SET_DW(0, qv_lsl<uint16_t>(c, DW(0), 7));                                    /*~ lsl.w #7,d0 */
    QV_AT(0x022e92) SET_DW(2, qv_and<uint16_t>(c, 0x00e0, DW(2)));                               /*~ andi.w #$e0,d2 */
    QV_AT(0x022e96) SET_DW(3, qv_and<uint16_t>(c, 0x00e0, DW(3)));                               /*~ andi.w #$e0,d3 */
    QV_AT(0x022e9a) SET_DW(2, qv_lsr<uint16_t>(c, DW(2), 4));                                    /*~ lsr.w #4,d2 */
    QV_AT(0x022e9c) SET_DW(3, qv_lsr<uint16_t>(c, DW(3), 1));                                    /*~ lsr.w #1,d3 */
    QV_AT(0x022e9e) SET_DW(3, qv_add<uint16_t>(c, DW(2), DW(3)));                                /*~ add.w d2,d3 */
    QV_AT(0x022ea0) SET_DW(3, qv_add<uint16_t>(c, DW(0), DW(3)));                                /*~ add.w d0,d3 */
    QV_AT(0x022ea2) SET_DW(5, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(0), 0, D(3), true))));   /*~ move.w 0(a0,d3.w),d5 */
    QV_AT(0x022ea6) QV_RTS(0x022ea6);                                                            // rts
    QV_END(master_map_value_c)
}

// The end of the group step: after a corner hit (mirror -102 at A1 - 102)
// the record publishes the corner push 0x10ce0c/0x10ce0e and sets bit 5 of
// its flag word; the word it clears is A1 + D4.w - 100, which holds the
// offset twice (mirror -100 of the record itself only for offset 0).
uint32_t master_group_corner_hit(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x022d9c)
    QV_AT(0x022d9c) qv_tst<uint8_t>(c, qv_rd<uint8_t>(rt, A(1) - 102));                          /*~ tst.b -102(a1) */
    QV_AT(0x022da0) QV_BCC(qv_cond(c, QV_CC_EQ), 0x022da0, 0x022dbe);                            /*~ beq.s $22dbe */
    QV_AT(0x022da2) qv_wr<uint16_t>(rt, A(2) + 84, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, 0x10ce0c)));   /*~ move.w $10ce0c,84(a2) */
    QV_AT(0x022daa) qv_wr<uint16_t>(rt, A(2) + 86, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, 0x10ce0e)));   /*~ move.w $10ce0e,86(a2) */
    QV_AT(0x022db2) qv_wr<uint16_t>(rt, qv_ea_idx(A(1), -100, D(4), true), qv_move<uint16_t>(c, 0));       /*~ move.w #0,-100(a1,d4.w) */
    QV_AT(0x022db8) qv_wr<uint16_t>(rt, A(2) + 20, qv_or<uint16_t>(c, 0x0020, qv_rd<uint16_t>(rt, A(2) + 20)));   /*~ ori.w #$20,20(a2) */
    QV_AT(0x022dbe) QV_RTS(0x022dbe);                                                            // rts
    QV_END(master_group_corner_hit)
}

namespace {

const uint32_t z_low_cases[] = {0x022b52, 0x022b58, 0x022b5a, 0x022b5e, 0x022b64, 0x022b68, 0x022b6c,
                                0x022b6e, 0x022b70, 0x022b72, 0x022b76, 0x022b78, 0x022b7e};
#define ZONE_CASES(E, A1) E, A1, A1 + 4, A1 + 8, A1 + 14, A1 + 18, A1 + 22, A1 + 24, A1 + 26, A1 + 28, A1 + 32
const uint32_t z_high_cases[] = {ZONE_CASES(0x022b80, 0x022b86)};
const uint32_t x_low_cases[] = {ZONE_CASES(0x022ba8, 0x022bac)};
const uint32_t x_high_cases[] = {ZONE_CASES(0x022bce, 0x022bd2)};
#undef ZONE_CASES
const uint32_t publish_cases[] = {0x022b08, 0x022b0c, 0x022b10, 0x022b18, 0x022b20, 0x022b22,
                                  0x022b28, 0x022b2c, 0x022b32, 0x022b34, 0x022b3a, 0x022b40};
const uint32_t clear_cases[] = {0x022ea8, 0x022eae, 0x022eb2, 0x022eb6, 0x022eba, 0x022ebe};
const uint32_t map_c_cases[] = {0x022e56, 0x022e5a, 0x022e5c, 0x022e62, 0x022e66, 0x022e68, 0x022e6c,
                                0x022e6e, 0x022e72, 0x022e74, 0x022e78, 0x022e7c, 0x022e7e, 0x022e82,
                                0x022e84, 0x022e86, 0x022e8a, 0x022e90, 0x022e92, 0x022e96, 0x022e9a,
                                0x022e9c, 0x022e9e, 0x022ea0, 0x022ea2, 0x022ea6};
const uint32_t corner_hit_cases[] = {0x022d9c, 0x022da0, 0x022da2, 0x022daa, 0x022db2, 0x022db8, 0x022dbe};

}  // namespace

extern const qv_fn_desc master_zone_tests_fns[] = {
    {"master_group_pair_publish", 0x022b08, 0x022b40, 12, master_group_pair_publish, publish_cases, std::size(publish_cases)},
    {"master_group_zone_z_low", 0x022b52, 0x022b7e, 13, master_group_zone_z_low, z_low_cases, std::size(z_low_cases)},
    {"master_group_zone_z_high", 0x022b80, 0x022ba6, 11, master_group_zone_body<zone_z_high>, z_high_cases, std::size(z_high_cases)},
    {"master_group_zone_x_low", 0x022ba8, 0x022bcc, 11, master_group_zone_body<zone_x_low>, x_low_cases, std::size(x_low_cases)},
    {"master_group_zone_x_high", 0x022bce, 0x022bf2, 11, master_group_zone_body<zone_x_high>, x_high_cases, std::size(x_high_cases)},
    {"master_group_corner_hit", 0x022d9c, 0x022dbe, 7, master_group_corner_hit, corner_hit_cases, std::size(corner_hit_cases)},
    {"master_map_value_c", 0x022e56, 0x022ea6, 26, master_map_value_c, map_c_cases, std::size(map_c_cases)},
    {"master_clear_10ce10", 0x022ea8, 0x022ebe, 6, master_clear_10ce10, clear_cases, std::size(clear_cases)},
};
extern const uint32_t master_zone_tests_fns_n = std::size(master_zone_tests_fns);
