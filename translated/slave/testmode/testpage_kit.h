// Words and printer entries shared by the slave's test-mode pages, on top of
// the sprite-list helpers of the developer pages.
#pragma once
#include "translated/slave/testmode/devtest_kit.h"

namespace testpage {

constexpr uint32_t print_attr62 = 0x010694;   // the printer with attribute 62 (lit)
constexpr uint32_t print_attr63 = 0x0106AC;   // the printer with attribute 63 (normal)
constexpr uint32_t print_args = 0x105000;     // long: caption descriptor
constexpr uint32_t print_base = 0x105004;     // word: shape base
constexpr uint32_t sprite_put = 0x007244;     // appends the six-word descriptor at A1
constexpr uint32_t split5 = 0x01C274;         // five decimal digits of D0.w into 0x107806-0x10780E

// tst.w (An) / cmp of a line word: lit when it equals 0x60.
constexpr uint16_t lit = 0x60;

}  // namespace testpage
