// The radar points of the play display: the pair (0x901AB0, 0x901AD0)
// turned by the heading into 0x104500-0x104504, the 128 object positions
// made camera-relative, and every fourth of the first 32 turned into the
// vehicle's frame: about the vertical axis by the heading 0x900806 (x into
// 0x104100, z into 0x104120), then about the horizontal axis by minus the
// pitch offset 0x901E84 (y into 0x104110, z into 0x104120 and its copy
// 0x104130). Both turns go through slave_rotate2, whose products of 1.15
// sine/cosine words are summed as longs, doubled and cut to the high word.
#include <iterator>

#include "cpu68k/qv_kit.h"

namespace {
constexpr uint32_t SINCOS = 0x01F43C, ROTATE2 = 0x01AE60, RADAR_PAIRS = 0x01AEFE, RADAR_REL = 0x01AE82,
                   RADAR_PICK = 0x01AEB8, PAIR_A = 0x01AF32, PAIR_B = 0x01AF58;
constexpr uint32_t HEADING = 0x900806, PITCH = 0x901E84;
}  // namespace

uint32_t slave_radar_prepare(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x01ADFE)
    QV_AT(0x01ADFE) QV_JSR(0x01ADFE, 0x01AE02, RADAR_PAIRS);                                  /*~ bsr.w $1AEFE */
    QV_AT(0x01AE02) QV_JSR(0x01AE02, 0x01AE06, RADAR_REL);                                    /*~ bsr.w $1AE82 */
    QV_AT(0x01AE06) QV_JSR(0x01AE06, 0x01AE0A, RADAR_PICK);                                   /*~ bsr.w $1AEB8 */
    // step: eight points from the last, D7 = the byte offset 2i; every list is
    // reached from A1 (0x104180), since each turn leaves A0 at the sine table
    QV_AT(0x01AE0A) SET_A(0, 0x104100);                                                       /*~ lea $104100.l,a0 */
    QV_AT(0x01AE10) SET_A(1, 0x104180);                                                       /*~ lea $104180.l,a1 */
    QV_AT(0x01AE16) SET_D(6, qv_moveq(c, 7));                                                 /*~ moveq #7,d6 */
    QV_AT(0x01AE18) SET_DW(7, qv_move<uint16_t>(c, 16));                                      /*~ move.w #16,d7 */
    // step: the picked x and z turned by the heading
    QV_AT(0x01AE1C) SET_DW(7, qv_sub<uint16_t>(c, 2, DW(7)));                                 /*~ subq.w #2,d7 */
    QV_AT(0x01AE1E) SET_DW(0, qv_load_at<uint16_t>(rt, HEADING));                             /*~ move.w $900806.l,d0 */
    QV_AT(0x01AE24) SET_DW(2, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(1), 0, D(7), true))));
                                                                                              /*~ move.w 0(a1,d7.w),d2 */
    QV_AT(0x01AE28) SET_DW(3, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(1), 32, D(7), true))));
                                                                                              /*~ move.w 32(a1,d7.w),d3 */
    QV_AT(0x01AE2C) QV_JSR(0x01AE2C, 0x01AE30, ROTATE2);                                      /*~ bsr.w $1AE60 */
    QV_AT(0x01AE30) qv_wr<uint16_t>(rt, qv_ea_idx(A(1), -128, D(7), true), qv_move<uint16_t>(c, DW(4)));
                                                                                              /*~ move.w d4,-128(a1,d7.w) */
    QV_AT(0x01AE34) qv_wr<uint16_t>(rt, qv_ea_idx(A(1), -96, D(7), true), qv_move<uint16_t>(c, DW(2)));
                                                                                              /*~ move.w d2,-96(a1,d7.w) */
    // step: the picked y and the new z turned by minus the pitch offset
    QV_AT(0x01AE38) SET_DW(0, qv_load_at<uint16_t>(rt, PITCH));                               /*~ move.w $901E84.l,d0 */
    QV_AT(0x01AE3E) SET_DW(0, qv_neg<uint16_t>(c, DW(0)));                                    // neg.w d0
    QV_AT(0x01AE40) SET_DW(2, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(1), 16, D(7), true))));
                                                                                              /*~ move.w 16(a1,d7.w),d2 */
    QV_AT(0x01AE44) SET_DW(3, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(1), -96, D(7), true))));
                                                                                              /*~ move.w -96(a1,d7.w),d3 */
    QV_AT(0x01AE48) QV_JSR(0x01AE48, 0x01AE4C, ROTATE2);                                      /*~ bsr.w $1AE60 */
    QV_AT(0x01AE4C) qv_wr<uint16_t>(rt, qv_ea_idx(A(1), -112, D(7), true), qv_move<uint16_t>(c, DW(4)));
                                                                                              /*~ move.w d4,-112(a1,d7.w) */
    QV_AT(0x01AE50) qv_wr<uint16_t>(rt, qv_ea_idx(A(1), -96, D(7), true), qv_move<uint16_t>(c, DW(2)));
                                                                                              /*~ move.w d2,-96(a1,d7.w) */
    QV_AT(0x01AE54) qv_wr<uint16_t>(rt, qv_ea_idx(A(1), -80, D(7), true),
                                    qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(1), -96, D(7), true))));
                                                                                              /*~ move.w -96(a1,d7.w),-80(a1,d7.w) */
    QV_AT(0x01AE5A) QV_DBCC(QV_CC_F, 6, 0x01AE5A, 0x01AE1C);                                  /*~ dbf d6,$1AE1C */
    QV_AT(0x01AE5E) QV_RTS(0x01AE5E);                                                         // rts
    QV_END(slave_radar_prepare)
}

// D4.w = x cos + z sin, D2.w = z cos - x sin for D0.w = the angle, D2.w = x,
// D3.w = z: 1.15 products summed as longs, doubled, high word.
uint32_t slave_rotate2(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x01AE60)
    QV_AT(0x01AE60) QV_JSR(0x01AE60, 0x01AE66, SINCOS);                                       /*~ jsr $1F43C.l */
    QV_AT(0x01AE66) SET_DW(0, qv_neg<uint16_t>(c, DW(0)));                                    // neg.w d0
    // step: x cos - z (-sin) into D4
    QV_AT(0x01AE68) SET_DW(4, qv_move<uint16_t>(c, DW(2)));                                   /*~ move.w d2,d4 */
    QV_AT(0x01AE6A) SET_D(4, qv_muls(c, DW(1), DW(4)));                                       /*~ muls.w d1,d4 */
    QV_AT(0x01AE6C) SET_DW(5, qv_move<uint16_t>(c, DW(3)));                                   /*~ move.w d3,d5 */
    QV_AT(0x01AE6E) SET_D(5, qv_muls(c, DW(0), DW(5)));                                       /*~ muls.w d0,d5 */
    QV_AT(0x01AE70) SET_D(4, qv_sub<uint32_t>(c, D(5), D(4)));                                /*~ sub.l d5,d4 */
    QV_AT(0x01AE72) SET_D(4, qv_add<uint32_t>(c, D(4), D(4)));                                /*~ add.l d4,d4 */
    QV_AT(0x01AE74) SET_D(4, qv_swap(c, D(4)));                                               // swap d4
    // step: x (-sin) + z cos into D2
    QV_AT(0x01AE76) SET_D(2, qv_muls(c, DW(0), DW(2)));                                       /*~ muls.w d0,d2 */
    QV_AT(0x01AE78) SET_D(3, qv_muls(c, DW(1), DW(3)));                                       /*~ muls.w d1,d3 */
    QV_AT(0x01AE7A) SET_D(2, qv_add<uint32_t>(c, D(3), D(2)));                                /*~ add.l d3,d2 */
    QV_AT(0x01AE7C) SET_D(2, qv_add<uint32_t>(c, D(2), D(2)));                                /*~ add.l d2,d2 */
    QV_AT(0x01AE7E) SET_D(2, qv_swap(c, D(2)));                                               // swap d2
    QV_AT(0x01AE80) QV_RTS(0x01AE80);                                                         // rts
    QV_END(slave_rotate2)
}

// The pointers of the two pair turns and the heading's sine and cosine.
uint32_t slave_radar_pairs(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x01AEFE)
    QV_AT(0x01AEFE) SET_A(1, 0x901AB0);                                                       /*~ lea $901AB0.l,a1 */
    QV_AT(0x01AF04) SET_A(3, 0x901AD0);                                                       /*~ lea $901AD0.l,a3 */
    QV_AT(0x01AF0A) SET_A(4, 0x104500);                                                       /*~ lea $104500.l,a4 */
    QV_AT(0x01AF10) SET_A(5, 0x104502);                                                       /*~ lea $104502.l,a5 */
    QV_AT(0x01AF16) SET_A(6, 0x104504);                                                       /*~ lea $104504.l,a6 */
    QV_AT(0x01AF1C) SET_DW(0, qv_load_at<uint16_t>(rt, HEADING));                             /*~ move.w $900806.l,d0 */
    QV_AT(0x01AF22) QV_JSR(0x01AF22, 0x01AF28, SINCOS);                                       /*~ jsr $1F43C.l */
    QV_AT(0x01AF28) QV_JSR(0x01AF28, 0x01AF2C, PAIR_B);                                       /*~ bsr.w $1AF58 */
    QV_AT(0x01AF2C) QV_JSR(0x01AF2C, 0x01AF30, PAIR_A);                                       /*~ bsr.w $1AF32 */
    QV_AT(0x01AF30) QV_RTS(0x01AF30);                                                         // rts
    QV_END(slave_radar_pairs)
}

namespace {
const uint32_t radar_prepare_cases[] = {
    0x01ADFE, 0x01AE02, 0x01AE06, 0x01AE0A, 0x01AE10, 0x01AE16, 0x01AE18, 0x01AE1C, 0x01AE1E, 0x01AE24,
    0x01AE28, 0x01AE2C, 0x01AE30, 0x01AE34, 0x01AE38, 0x01AE3E, 0x01AE40, 0x01AE44, 0x01AE48, 0x01AE4C,
    0x01AE50, 0x01AE54, 0x01AE5A, 0x01AE5E,
};
const uint32_t rotate2_cases[] = {
    0x01AE60, 0x01AE66, 0x01AE68, 0x01AE6A, 0x01AE6C, 0x01AE6E, 0x01AE70, 0x01AE72,
    0x01AE74, 0x01AE76, 0x01AE78, 0x01AE7A, 0x01AE7C, 0x01AE7E, 0x01AE80,
};
const uint32_t radar_pairs_cases[] = {0x01AEFE, 0x01AF04, 0x01AF0A, 0x01AF10, 0x01AF16,
                                      0x01AF1C, 0x01AF22, 0x01AF28, 0x01AF2C, 0x01AF30};
static_assert(std::size(radar_prepare_cases) == 24 && std::size(rotate2_cases) == 15);
}  // namespace

extern const qv_fn_desc slave_radar_turns_fns[] = {
    {"slave_radar_prepare", 0x01ADFE, 0x01AE5E, 24, slave_radar_prepare, radar_prepare_cases,
     std::size(radar_prepare_cases)},
    {"slave_rotate2", 0x01AE60, 0x01AE80, 15, slave_rotate2, rotate2_cases, std::size(rotate2_cases)},
    {"slave_radar_pairs", 0x01AEFE, 0x01AF30, 10, slave_radar_pairs, radar_pairs_cases,
     std::size(radar_pairs_cases)},
};
extern const uint32_t slave_radar_turns_fns_n = std::size(slave_radar_turns_fns);
