// Shared set-up of the two weapon routines' tests: callee stubs with
// settable actions, and loop tails written as small lifted functions.
#pragma once
#include <functional>
#include <map>

#include "tests/master/play/play_fixture.h"

namespace wt {

using namespace pt;

// Actions of the stubbed callees, by address (empty: the stub only returns).
inline std::map<uint32_t, std::function<void()>> act;
inline void stub_all(std::initializer_list<uint32_t> addrs) {
    for (uint32_t a : addrs) hx_stub(qvm_rt, a, [a] {
        auto it = act.find(a);
        if (it != act.end() && it->second) it->second();
    });
}
// The two zone-test tables of a weapon routine (four routines in turn at
// turn, four by quadrant at quad) pointing at stubs fn + 4 i and fn + 0x20 + 4 i.
inline void zone_tables(uint32_t turn, uint32_t quad, uint32_t fn) {
    for (uint32_t i = 0; i < 4; i++) {
        hx_rom_l(BOARD_MASTER, turn + 4 * i, fn + 4 * i);
        hx_rom_l(BOARD_MASTER, quad + 4 * i, fn + 0x20 + 4 * i);
        stub_all({fn + 4 * i, fn + 0x20 + 4 * i});
    }
}
// Helpers the stubs use on the master's registers.
inline uint16_t dw(int n) { return qv_d<uint16_t>(qvm_cpu, n); }
inline void set_dw(int n, uint16_t v) { qv_set_d<uint16_t>(qvm_cpu, n, v); }
inline void set_dl(int n, uint32_t v) { qv_set_d<uint32_t>(qvm_cpu, n, v); }
// The shot record the weapon routine hands its callees: A4 + D4.w.
inline uint32_t shot_arg() { return qv_a(qvm_cpu, 4) + uint32_t(int32_t(int16_t(dw(4)))); }

}  // namespace wt
