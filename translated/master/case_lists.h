// Case lists of the copies of one template body: each copy's instruction
// addresses are its entry plus the body's offsets, built at compile time for
// the copy's descriptor.
#pragma once
#include <cstddef>
#include <cstdint>

#include "cpu68k/qv_kit.h"

struct copy_cases {
    uint32_t a[96];
    uint32_t n;
};
template <size_t N>
constexpr copy_cases copy_cases_at(uint32_t entry, const uint16_t (&off)[N]) {
    static_assert(N <= 96);
    copy_cases k{};
    for (size_t i = 0; i < N; i++) k.a[i] = entry + off[i];
    k.n = N;
    return k;
}
// The copy's descriptor: entry and last instruction from its list, the
// routine's own instruction count.
constexpr qv_fn_desc copy_fn_desc(const char* name, const copy_cases& k, uint32_t count, qv_fn fn) {
    return {name, k.a[0], k.a[k.n - 1], count, fn, k.a, k.n};
}
