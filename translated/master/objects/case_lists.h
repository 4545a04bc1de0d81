// Case address lists of lifted routines built at compile time from the
// instruction offsets of a family's layout, so that every member of a family
// lists its own addresses.
#pragma once

#include <cstddef>
#include <cstdint>

struct obj_case_list {
    uint32_t a[96];
    size_t n;
};

// entry + each offset.
template <size_t N>
constexpr obj_case_list obj_cases(uint32_t entry, const uint32_t (&offsets)[N]) {
    obj_case_list r{};
    for (size_t i = 0; i < N; i++) r.a[r.n++] = entry + offsets[i];
    return r;
}

// The same layout without the instruction at `dropped` (size `bytes`): the
// instructions after it lie `bytes` earlier.
template <size_t N>
constexpr obj_case_list obj_cases_without(uint32_t entry, const uint32_t (&offsets)[N], uint32_t dropped,
                                          uint32_t bytes) {
    obj_case_list r{};
    for (size_t i = 0; i < N; i++) {
        if (offsets[i] == dropped) continue;
        r.a[r.n++] = entry + (offsets[i] > dropped ? offsets[i] - bytes : offsets[i]);
    }
    return r;
}
