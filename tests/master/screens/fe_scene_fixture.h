// Shared set-up of the front-end element and screen tests: the descriptor
// lists, registration leaving chosen routines to stubs, stubs for the
// rotation lookup and the arc tangent, and a reader of the DSP object list.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <set>
#include <vector>

#include "tests/master/main_fixture.h"

extern const qv_fn_desc master_fe_scene_records_fns[];
extern const uint32_t master_fe_scene_records_fns_n;
extern const qv_fn_desc master_fe_elements_fns[];
extern const uint32_t master_fe_elements_fns_n;
extern const qv_fn_desc master_fe_carousel_fns[];
extern const uint32_t master_fe_carousel_fns_n;

namespace fes {

constexpr uint32_t SP = 0x10F000;
constexpr uint32_t LIST_PTR = 0x100824;
constexpr uint32_t LIST = 0x208200;          // where the tests start the list
constexpr uint32_t LOOKUP = 0x02A220;        // master_lookup_long
constexpr uint32_t ATAN2 = 0x02A0B4;         // master_atan2

// The rotation long the lookup stub gives for an angle.
constexpr uint32_t rot(uint16_t angle) { return 0xC0DE0000u | angle; }

inline bool register_except(const qv_fn_desc* d, uint32_t n, std::initializer_list<uint32_t> skip = {}) {
    bool ok = true;
    for (uint32_t i = 0; i < n; i++)
        if (std::find(skip.begin(), skip.end(), d[i].entry) == skip.end()) ok = hx_register(qvm_rt, &d[i], 1) && ok;
    return ok;
}
// Every list of this family, except the entries listed.
inline bool register_all(std::initializer_list<uint32_t> skip = {}) {
    bool ok = register_except(master_fe_scene_records_fns, master_fe_scene_records_fns_n, skip);
    ok = register_except(master_fe_elements_fns, master_fe_elements_fns_n, skip) && ok;
    return register_except(master_fe_carousel_fns, master_fe_carousel_fns_n, skip) && ok;
}

// The lookup stub: D0 = rot(D0.w), A0 changed.
inline void stub_lookup() {
    hx_stub(qvm_rt, LOOKUP, [] {
        qv_set_d(qvm_cpu, 0, rot(qv_d<uint16_t>(qvm_cpu, 0)));
        qv_set_a(qvm_cpu, 0, 0xDEAD0000);
    });
}
// The arc tangent stub: D0.w = f(x = D0.w, d1 = D1.w); D1 and A0 changed.
inline std::function<uint16_t(int16_t, int16_t)> atan2_fn;
inline void stub_atan2() {
    atan2_fn = [](int16_t, int16_t) { return uint16_t(0); };
    hx_stub(qvm_rt, ATAN2, [] {
        uint16_t a = atan2_fn(int16_t(qv_d<uint16_t>(qvm_cpu, 0)), int16_t(qv_d<uint16_t>(qvm_cpu, 1)));
        qv_set_d<uint16_t>(qvm_cpu, 0, a);
        qv_set_d(qvm_cpu, 1, 0xD1D1D1D1);
        qv_set_a(qvm_cpu, 0, 0xDEAD0001);
    });
}

// One 13-word entry of the list as the tests compare it.
struct entry {
    uint16_t type, model, zero, x, y, z;
    uint32_t r1, r2, r3;
    uint16_t last;
    bool operator==(const entry&) const = default;
};
inline std::ostream& operator<<(std::ostream& o, const entry& e) {
    return o << std::hex << "{" << e.type << "," << e.model << "," << e.zero << "," << e.x << "," << e.y << ","
             << e.z << "," << e.r1 << "," << e.r2 << "," << e.r3 << "," << e.last << "}";
}
inline uint16_t w(uint32_t a) { return mt::w(a); }
inline uint32_t l(uint32_t a) { return hx_peek(BOARD_MASTER, a, 4); }
// The entries from LIST up to the pointer, which must point at the end word.
inline std::vector<entry> list() {
    std::vector<entry> v;
    uint32_t end = l(LIST_PTR);
    EXPECT_EQ(w(end), 0xFFFF) << "end word";
    EXPECT_EQ((end - LIST) % 26, 0u);
    for (uint32_t a = LIST; a + 26 <= end; a += 26)
        v.push_back({w(a), w(a + 2), w(a + 4), w(a + 6), w(a + 8), w(a + 10), l(a + 12), l(a + 16), l(a + 20),
                     w(a + 24)});
    return v;
}
inline void list_start() {
    mt::set_l(LIST_PTR, LIST);
    mt::set_w(LIST, 0xFFFF);
}

inline hx_result run(uint32_t entry) { return hx_run_returning(qvm_rt, entry, SP); }
inline std::set<uint32_t> written() { return hx_written_outside(SP - 16, SP); }
inline std::vector<uint32_t> called() {
    std::vector<uint32_t> v;
    for (const hx_call_rec& r : hx_calls) v.push_back(r.addr);
    return v;
}
// The addresses of a block [lo, hi) in steps of 2.
inline std::set<uint32_t> words(uint32_t lo, uint32_t hi) {
    std::set<uint32_t> s;
    for (uint32_t a = lo; a < hi; a += 2) s.insert(a);
    return s;
}

}  // namespace fes
