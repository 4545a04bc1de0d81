// Case forms that the state handlers of the closing and play-d family repeat.
// Every form here is chosen to fit the routines' known addresses and counts
// (the `//~` forms of docs/translation.md).
#pragma once
#include "cpu68k/qv_kit.h"

//~ move.w #V,<A>.l
#define MOVEW(A, V) qv_move_at<uint16_t>(rt, (A), uint16_t(V))
//~ jsr <T>.l: a case of its own at AT, returning to AT + 6
#define CALL6(AT, T) QV_AT(AT) QV_JSR(AT, AT + 6, T);
