// What the display-list outputs write alike.
#pragma once
#include "cpu68k/qv_kit.h"

// A rotation long of an entry: jsr master_lookup_long (0x02A220) at AT with
// the angle in D0.w, then move.l d0,(AN)+ at the return address RET.
#define QV_LOOKUP_STORE(AT, RET, AN)                                                      \
    QV_AT(AT) QV_JSR(AT, RET, 0x02A220);                      /*~ jsr $02A220 */          \
    QV_AT(RET) qv_move_postinc<uint32_t>(rt, AN, D(0));       /*~ move.l d0,(an)+ */
