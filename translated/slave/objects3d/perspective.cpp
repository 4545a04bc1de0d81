// The perspective divide of a view-space point (D0.w x, D1.w y, D2.w depth):
// x × 333 / z and y × 341 / z (muls.w, divs.w: remainder in the high word),
// on screen within ±242 and ±248 inclusive, otherwise (depth not positive, a
// divide overflow, a coordinate past its limit) D0 = -1. The callers test the
// whole long D0 against -1, so a point whose x quotient and remainder are
// both -1 reads as off screen as well.
#include <iterator>

#include "cpu68k/qv_kit.h"

uint32_t slave_perspective(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x01C18A)
    // step: a depth that is not positive is off screen
    QV_AT(0x01C18A) qv_cmp<uint16_t>(c, 0, DW(2));                                   /*~ cmpi.w #0,d2 */
    QV_AT(0x01C18E) QV_BCC(qv_cond(c, QV_CC_LE), 0x01C18E, 0x01C1CA);                /*~ ble.w $1C1CA */
    // step: x × 333 / z, within ±242
    QV_AT(0x01C192) SET_D(0, qv_muls(c, 333, DW(0)));                                // muls.w #333,d0
    QV_AT(0x01C196) SET_DW(3, qv_move<uint16_t>(c, DW(2)));                          /*~ move.w d2,d3 */
    QV_AT(0x01C198) qv_divs(rt, 0, DW(3));                                           // divs.w d3,d0
    QV_AT(0x01C19A) QV_BCC(qv_cond(c, QV_CC_VS), 0x01C19A, 0x01C1CA);                /*~ bvs.w $1C1CA */
    QV_AT(0x01C19E) qv_cmp<uint16_t>(c, 242, DW(0));                                 /*~ cmpi.w #242,d0 */
    QV_AT(0x01C1A2) QV_BCC(qv_cond(c, QV_CC_GT), 0x01C1A2, 0x01C1CA);                /*~ bgt.w $1C1CA */
    QV_AT(0x01C1A6) qv_cmp<uint16_t>(c, uint16_t(-242), DW(0));                      /*~ cmpi.w #-242,d0 */
    QV_AT(0x01C1AA) QV_BCC(qv_cond(c, QV_CC_LT), 0x01C1AA, 0x01C1CA);                /*~ blt.w $1C1CA */
    // step: y × 341 / z, within ±248
    QV_AT(0x01C1AE) SET_D(1, qv_muls(c, 341, DW(1)));                                // muls.w #341,d1
    QV_AT(0x01C1B2) qv_divs(rt, 1, DW(2));                                           // divs.w d2,d1
    QV_AT(0x01C1B4) QV_BCC(qv_cond(c, QV_CC_VS), 0x01C1B4, 0x01C1CA);                /*~ bvs.w $1C1CA */
    QV_AT(0x01C1B8) qv_cmp<uint16_t>(c, 248, DW(1));                                 /*~ cmpi.w #248,d1 */
    QV_AT(0x01C1BC) QV_BCC(qv_cond(c, QV_CC_GT), 0x01C1BC, 0x01C1CA);                /*~ bgt.w $1C1CA */
    QV_AT(0x01C1C0) qv_cmp<uint16_t>(c, uint16_t(-248), DW(1));                      /*~ cmpi.w #-248,d1 */
    QV_AT(0x01C1C4) QV_BCC(qv_cond(c, QV_CC_LT), 0x01C1C4, 0x01C1CA);                /*~ blt.w $1C1CA */
    QV_AT(0x01C1C8) QV_RTS(0x01C1C8);                                                // rts
    // step: off screen
    QV_AT(0x01C1CA) SET_D(0, qv_moveq(c, -1));                                       // moveq #-1,d0
    QV_AT(0x01C1CC)                                                                  /*~ nop */
    QV_AT(0x01C1CE) QV_RTS(0x01C1CE);                                                // rts
    QV_END(slave_perspective)
}

namespace {
constexpr uint32_t perspective_cases[] = {0x01C18A, 0x01C18E, 0x01C192, 0x01C196, 0x01C198, 0x01C19A, 0x01C19E,
                                          0x01C1A2, 0x01C1A6, 0x01C1AA, 0x01C1AE, 0x01C1B2, 0x01C1B4, 0x01C1B8,
                                          0x01C1BC, 0x01C1C0, 0x01C1C4, 0x01C1C8, 0x01C1CA, 0x01C1CC, 0x01C1CE};
}  // namespace

extern const qv_fn_desc slave_perspective_fns[] = {
    {"slave_perspective", 0x01C18A, 0x01C1CE, 21, slave_perspective, perspective_cases,
     std::size(perspective_cases)},
};
extern const uint32_t slave_perspective_fns_n = std::size(slave_perspective_fns);
