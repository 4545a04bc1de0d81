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

#define SLAVE_PLAN_TURN_OFFSETS 0, 2, 4, 6, 12, 14, 16, 18, 24, 30, 32, 34, 36, 42, 44, 46, 48
