// The cases of a press window below an unsigned limit, shared by the tests
// of the closing states: a press ends the state in its frame without
// counting, only bits 4 and 5 count, the limit is compared unsigned.
#pragma once

#include <cstdint>
#include <vector>

namespace press_window_t {

struct row {
    uint16_t timer;
    uint16_t pressed;
    bool ends;
    uint16_t timer_after;
};

inline std::vector<row> rows(uint16_t limit) {
    return {
        {limit, 0x10, false, uint16_t(limit - 1)},                 // at the limit: counted on
        {uint16_t(limit - 1), 0x20, true, uint16_t(limit - 1)},    // below: ends, not counted
        {uint16_t(limit - 1), 0x0F, false, uint16_t(limit - 2)},   // other switches: counted
        {0x8000, 0x30, false, 0x7FFF},                             // unsigned: 0x8000 is above every limit
        {1, 0x10, true, 1},                                        // a press in the last frame ends the same way
        {1, 0, true, 0},                                           // the timer runs out
    };
}

}  // namespace press_window_t
