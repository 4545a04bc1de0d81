// Shared set-up of the front-end element tests of the slave: the front-end
// files registered, the sprite appender and the other callees stubbed,
// accessors for slave words and ROM, and a sentinel diff of memory ranges.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <vector>

#include "cpu68k/qv_kit.h"
#include "tests/harness.h"

extern const qv_fn_desc slave_fe_phases_fns[];
extern const uint32_t slave_fe_phases_fns_n;
extern const qv_fn_desc slave_fe_groups_fns[];
extern const uint32_t slave_fe_groups_fns_n;
extern const qv_fn_desc slave_fe_setup_fns[];
extern const uint32_t slave_fe_setup_fns_n;
extern const qv_fn_desc slave_fe_slides_fns[];
extern const uint32_t slave_fe_slides_fns_n;
extern const qv_fn_desc slave_fe_options_fns[];
extern const uint32_t slave_fe_options_fns_n;
extern const qv_fn_desc slave_fe_data_fns[];
extern const uint32_t slave_fe_data_fns_n;
extern const qv_fn_desc slave_fe_carousel_fns[];
extern const uint32_t slave_fe_carousel_fns_n;
extern const qv_fn_desc slave_fe_records_fns[];
extern const uint32_t slave_fe_records_fns_n;
extern const qv_fn_desc slave_fe_panels_fns[];
extern const uint32_t slave_fe_panels_fns_n;

namespace fe31 {

constexpr uint32_t SP = 0x10F000;
constexpr uint32_t SPRITE_PUT = 0x007244;   // the sprite appender (another file)
constexpr uint32_t LIST_ENTRY = 0x109000, LIST_LINK = 0x109004, LIST_COUNT = 0x109008;
constexpr uint32_t OFFSET_X = 0x902702, OFFSET_Y = 0x902704;

inline uint16_t peek(uint32_t a) { return uint16_t(hx_peek(BOARD_SLAVE, a, 2)); }
inline uint32_t peek_l(uint32_t a) { return hx_peek(BOARD_SLAVE, a, 4); }
inline uint8_t peek_b(uint32_t a) { return uint8_t(hx_peek(BOARD_SLAVE, a, 1)); }
inline void poke(uint32_t a, uint16_t v) { hx_poke(BOARD_SLAVE, a, 2, v); }
inline void poke_l(uint32_t a, uint32_t v) { hx_poke(BOARD_SLAVE, a, 4, v); }
inline void poke_b(uint32_t a, uint8_t v) { hx_poke(BOARD_SLAVE, a, 1, v); }
inline void rom_w(uint32_t a, uint16_t v) { hx_rom_w16(BOARD_SLAVE, a, v); }
inline void rom_l(uint32_t a, uint32_t v) { hx_rom_l(BOARD_SLAVE, a, v); }

// Stub addresses called so far, in order.
inline std::vector<uint32_t> call_order() {
    std::vector<uint32_t> v;
    for (const hx_call_rec& r : hx_calls) v.push_back(r.addr);
    return v;
}
// A1 of every call of the sprite appender, in order.
inline std::vector<uint32_t> put_descs() {
    std::vector<uint32_t> v;
    for (const hx_call_rec& r : hx_calls)
        if (r.addr == SPRITE_PUT) v.push_back(r.a[1]);
    return v;
}
// Every address written, the driver's stack slots left out.
inline std::set<uint32_t> written() { return hx_written_outside(SP - 16, SP); }
// Word addresses written in order (the stack slots left out).
inline std::vector<uint32_t> write_order() {
    std::vector<uint32_t> v;
    for (const hx_write_rec& w : hx_writes)
        if (w.addr < SP - 16 || w.addr >= SP) v.push_back(w.addr);
    return v;
}

// A sentinel diff: fill [lo, hi) with a word pattern, and later list the word
// addresses whose value differs from it.
inline uint16_t sentinel(uint32_t a) { return uint16_t(0xA500 ^ (a & 0xFFFF)); }
inline void fill_sentinel(uint32_t lo, uint32_t hi) {
    for (uint32_t a = lo; a < hi; a += 2) poke(a, sentinel(a));
}
inline std::vector<uint32_t> changed(uint32_t lo, uint32_t hi) {
    std::vector<uint32_t> v;
    for (uint32_t a = lo; a < hi; a += 2)
        if (peek(a) != sentinel(a)) v.push_back(a);
    return v;
}

// Synthetic code for a data row: count instructions from first, the last at
// last, of 2, 4 and 6 bytes (addq.l #1,d2; addi.w #1,d2; addi.l #1,d2), so
// the executor runs exactly count of them and D2 counts them.
inline void rom_code(uint32_t first, uint32_t last, uint32_t count) {
    uint32_t n = count - 1, extra = last - first - 2 * n;
    uint32_t a = first;
    for (uint32_t i = 0; i < n; i++) {
        uint32_t add = extra >= 4 ? 4 : extra;
        extra -= add;
        if (add == 0) {
            rom_w(a, 0x5282);
        } else if (add == 2) {
            rom_w(a, 0x0642);
            rom_w(a + 2, 0x0001);
        } else {
            rom_w(a, 0x0682);
            rom_l(a + 2, 0x00000001);
        }
        a += 2 + add;
    }
    rom_w(a, 0x5282);
}

class Fe31 : public ::testing::Test {
protected:
    void SetUp() override {
        hx_fresh();
        ASSERT_TRUE(hx_register(qvs_rt, slave_fe_phases_fns, slave_fe_phases_fns_n));
        ASSERT_TRUE(hx_register(qvs_rt, slave_fe_groups_fns, slave_fe_groups_fns_n));
        ASSERT_TRUE(hx_register(qvs_rt, slave_fe_setup_fns, slave_fe_setup_fns_n));
        ASSERT_TRUE(hx_register(qvs_rt, slave_fe_slides_fns, slave_fe_slides_fns_n));
        ASSERT_TRUE(hx_register(qvs_rt, slave_fe_options_fns, slave_fe_options_fns_n));
        ASSERT_TRUE(hx_register(qvs_rt, slave_fe_data_fns, slave_fe_data_fns_n));
        ASSERT_TRUE(hx_register(qvs_rt, slave_fe_carousel_fns, slave_fe_carousel_fns_n));
        ASSERT_TRUE(hx_register(qvs_rt, slave_fe_records_fns, slave_fe_records_fns_n));
        ASSERT_TRUE(hx_register(qvs_rt, slave_fe_panels_fns, slave_fe_panels_fns_n));
    }
    // Stubs at addresses, optional actions.
    void stub(std::initializer_list<uint32_t> addrs, const std::map<uint32_t, std::function<void()>>& act = {}) {
        for (uint32_t a : addrs) {
            auto it = act.find(a);
            hx_stub(qvs_rt, a, it == act.end() ? std::function<void()>{} : it->second);
        }
    }
    hx_result run(uint32_t entry) { return hx_run_returning(qvs_rt, entry, SP); }
    // A run that may end in a fatal error.
    hx_result run_any(uint32_t entry) { return hx_run(qvs_rt, entry, {.on_yield = {}, .sp = SP}); }
    void clear_logs() {
        hx_writes.clear();
        hx_calls.clear();
    }
};

}  // namespace fe31
