// A log of drawing calls for the tests of fixed panels and pages: each call
// of a stubbed sprite writer, big-text row or printer with what it draws (A1,
// or the printer's descriptor long 0x105000 and shape base word 0x105004).
#pragma once
#include <cstdint>
#include <ostream>
#include <vector>

#include "tests/slave/slave_fixture.h"

namespace draw_log {

struct draw {
    uint32_t routine, what;
    uint16_t shape_base = 0;
    bool operator==(const draw&) const = default;
};
inline std::ostream& operator<<(std::ostream& o, const draw& d) {
    return o << std::hex << "{" << d.routine << " " << d.what << " " << d.shape_base << "}" << std::dec;
}
inline std::vector<draw> log;

// Stub actions: a routine drawing the descriptor in A1, a printer, a plain call.
inline std::function<void()> a1_call(uint32_t r) {
    return [r] { log.push_back({r, qv_a(qvs_cpu, 1)}); };
}
inline std::function<void()> print_call(uint32_t r) {
    return [r] { log.push_back({r, st::l(0x105000), st::w(0x105004)}); };
}
inline std::function<void()> plain_call(uint32_t r) {
    return [r] { log.push_back({r, 0}); };
}

}  // namespace draw_log
