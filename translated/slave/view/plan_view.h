// The plan-view turn shared by the radar blips, the direction marks and the
// scope blips: a point relative to the camera (x doubled in D2, z doubled
// and negated in D3) turned by the heading's sine DS and cosine DC, with
// hi(p) the upper word of a signed 16 x 16 product:
//   XW = hi(x c) - hi(z s)   (hi(z s) stored first, then subtracted)
//   YW = hi(x s) + hi(z c)   (hi(x s) stored first, then added to)
// DT is the scratch register. 17 instructions, 54 bytes, cases at
// B + 0, 2, 4, 6, 12, 14, 16, 18, 24, 30, 32, 34, 36, 42, 44, 46, 48.
#pragma once
#include "cpu68k/qv_kit.h"

#define SLAVE_PLAN_TURN(B, P, DS, DC, DT, XW, YW)                                                           \
    QV_ATL((B), P##_0) SET_DW(DT, qv_move<uint16_t>(c, DW(3)));                  /*~ move.w d3,dt */         \
    QV_ATL((B) + 2, P##_2) SET_D(DT, qv_muls(c, DW(DS), DW(DT)));                /*~ muls.w ds,dt */         \
    QV_ATL((B) + 4, P##_4) SET_D(DT, qv_swap(c, D(DT)));                         /*~ swap dt */              \
    QV_ATL((B) + 6, P##_6) qv_wr<uint16_t>(rt, (XW), qv_move<uint16_t>(c, DW(DT))); /*~ move.w dt,xw */      \
    QV_ATL((B) + 12, P##_12) SET_DW(DT, qv_move<uint16_t>(c, DW(2)));            /*~ move.w d2,dt */         \
    QV_ATL((B) + 14, P##_14) SET_D(DT, qv_muls(c, DW(DC), DW(DT)));              /*~ muls.w dc,dt */         \
    QV_ATL((B) + 16, P##_16) SET_D(DT, qv_swap(c, D(DT)));                       /*~ swap dt */              \
    QV_ATL((B) + 18, P##_18) SET_DW(DT, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, (XW)), DW(DT)));             \
    /*~ sub.w xw,dt */                                                                                       \
    QV_ATL((B) + 24, P##_24) qv_wr<uint16_t>(rt, (XW), qv_move<uint16_t>(c, DW(DT))); /*~ move.w dt,xw */    \
    QV_ATL((B) + 30, P##_30) SET_DW(DT, qv_move<uint16_t>(c, DW(2)));            /*~ move.w d2,dt */         \
    QV_ATL((B) + 32, P##_32) SET_D(DT, qv_muls(c, DW(DS), DW(DT)));              /*~ muls.w ds,dt */         \
    QV_ATL((B) + 34, P##_34) SET_D(DT, qv_swap(c, D(DT)));                       /*~ swap dt */              \
    QV_ATL((B) + 36, P##_36) qv_wr<uint16_t>(rt, (YW), qv_move<uint16_t>(c, DW(DT))); /*~ move.w dt,yw */    \
    QV_ATL((B) + 42, P##_42) SET_DW(DT, qv_move<uint16_t>(c, DW(3)));            /*~ move.w d3,dt */         \
    QV_ATL((B) + 44, P##_44) SET_D(DT, qv_muls(c, DW(DC), DW(DT)));              /*~ muls.w dc,dt */         \
    QV_ATL((B) + 46, P##_46) SET_D(DT, qv_swap(c, D(DT)));                       /*~ swap dt */              \
    QV_ATL((B) + 48, P##_48) qv_wr<uint16_t>(rt, (YW), qv_add<uint16_t>(c, DW(DT), qv_rd<uint16_t>(rt, (YW)))); \
    /*~ add.w dt,yw */

// The plan views' range: the sum of the squares of the doubled differences
// below this (compared unsigned).
constexpr uint32_t SLAVE_PLAN_RANGE = 0x6400000;

// The word at d(a6,d6.w): a field of the record the walk is at.
inline uint16_t slave_walk_w(qv_rt& rt, qv_cpu& c, int8_t d) {
    return qv_rd<uint16_t>(rt, qv_ea_idx(qv_a(c, 6), d, qv_d(c, 6), true));
}

// The record at d6.w from a6 relative to the camera (words 0x900808 x and
// 0x90080C z): D2.w = (+0 - x) doubled, D3.w = -((+2 - z) doubled), all
// wrapping in 16 bits. 7 instructions, 26 bytes, cases at B + 0, 4, 10, 12,
// 16, 22, 24.
#define SLAVE_PLAN_RELATIVE(B, P)                                                                            \
    QV_ATL((B), P##_0) SET_DW(2, qv_move<uint16_t>(c, slave_walk_w(rt, c, 0)));   /*~ move.w 0(a6,d6.w),d2 */ \
    QV_ATL((B) + 4, P##_4) SET_DW(2, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, 0x900808), DW(2)));             \
    /*~ sub.w $900808,d2 */                                                                                  \
    QV_ATL((B) + 10, P##_10) SET_DW(2, qv_add<uint16_t>(c, DW(2), DW(2)));        /*~ add.w d2,d2 */          \
    QV_ATL((B) + 12, P##_12) SET_DW(3, qv_move<uint16_t>(c, slave_walk_w(rt, c, 2))); /*~ move.w 2(a6,d6.w),d3 */ \
    QV_ATL((B) + 16, P##_16) SET_DW(3, qv_sub<uint16_t>(c, qv_rd<uint16_t>(rt, 0x90080C), DW(3)));           \
    /*~ sub.w $90080C,d3 */                                                                                  \
    QV_ATL((B) + 22, P##_22) SET_DW(3, qv_add<uint16_t>(c, DW(3), DW(3)));        /*~ add.w d3,d3 */          \
    QV_ATL((B) + 24, P##_24) SET_DW(3, qv_neg<uint16_t>(c, DW(3)));               /*~ neg.w d3 */
