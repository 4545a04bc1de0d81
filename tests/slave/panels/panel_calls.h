// Calls of the caption panel parts (panel box, text line, blinking icon) and
// the work words each saw, for the caption panel tests.
#pragma once
#include <vector>

#include "tests/harness.h"
#include "tests/slave/slave_fixture.h"

namespace panel_calls {

constexpr uint32_t PANEL = 0x00A9DE, TEXT = 0x00AE2E, ICON = 0x00AA54;

struct seen {
    uint32_t addr;
    std::vector<uint32_t> words;
    bool operator==(const seen&) const = default;
};
inline std::vector<seen> calls;

// The panel's x, y, width and height words; the icon's shape, x, y, width, height.
inline std::vector<uint32_t> panel_words() {
    return {st::w(0x10D704), st::w(0x10D706), st::w(0x10D70A), st::w(0x10D70C)};
}
inline std::vector<uint32_t> icon_words() {
    return {st::w(0x10D70E), st::w(0x10D710), st::w(0x10D712), st::w(0x10D714), st::w(0x10D716)};
}

}  // namespace panel_calls
