// Two fixed sprites of the result screen: A1 = each descriptor in turn (a
// pc-relative load and an instruction without effect), then sprite_put
// (0x7244); six instructions from S, 24 bytes. Used in template bodies and
// routines of the result panels and their variants.
#pragma once

#include "cpu68k/qv_kit.h"

#define RESULT_SPRITE_PAIR(S, D1, D2)                                                     \
    QV_ATL((S) + 0x00, l_desc1) SET_A(1, (D1));                             /*~ lea <descriptor>(pc),a1 */ \
    QV_ATL((S) + 0x04, l_nop1)                                              /*~ nop */ \
    QV_ATL((S) + 0x06, l_put1) QV_JSR((S) + 0x06, (S) + 0x0C, 0x007244);    /*~ jsr $7244.l */ \
    QV_ATL((S) + 0x0C, l_desc2) SET_A(1, (D2));                             /*~ lea <descriptor>(pc),a1 */ \
    QV_ATL((S) + 0x10, l_nop2)                                              /*~ nop */ \
    QV_ATL((S) + 0x12, l_put2) QV_JSR((S) + 0x12, (S) + 0x18, 0x007244);    /*~ jsr $7244.l */
