// Case forms that the state handlers of the closing and play-d family repeat.
// Every form here is chosen to fit the routines' known addresses and counts
// (the chosen forms of docs/translation.md).
#pragma once
#include "cpu68k/qv_kit.h"

/*~ move.w #V,<A>.l */
#define MOVEW(A, V) qv_move_at<uint16_t>(rt, (A), uint16_t(V))
/*~ jsr <T>.l: a case of its own at AT, returning to AT + 6 */
#define CALL6(AT, T) QV_AT(AT) QV_JSR(AT, AT + 6, T); /*~ jsr <T>.l */

#include <algorithm>
#include <array>
#include <cstddef>

// Case lists: the addresses B + N..., and several lists joined into one.
template <uint32_t B, int... N>
inline constexpr uint32_t master_cases_at[] = {(B + N)...};
template <size_t... N>
constexpr auto master_cases_join(const uint32_t (&... parts)[N]) {
    std::array<uint32_t, (N + ...)> out{};
    size_t i = 0;
    ((std::copy(parts, parts + N, out.begin() + i), i += N), ...);
    return out;
}
