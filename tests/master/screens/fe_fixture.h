// Shared set-up of the front-end tests: the front-end files registered, the
// routines of the rest of the program that they call stubbed, and small
// accessors for words, the write log and the call log.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <vector>

#include "cpu68k/qv_kit.h"
#include "tests/harness.h"

extern const qv_fn_desc master_fe_helpers_fns[];
extern const uint32_t master_fe_helpers_fns_n;
extern const qv_fn_desc master_fe_dispatch_fns[];
extern const uint32_t master_fe_dispatch_fns_n;
extern const qv_fn_desc master_fe_choice_fns[];
extern const uint32_t master_fe_choice_fns_n;
extern const qv_fn_desc master_fe_model_fns[];
extern const uint32_t master_fe_model_fns_n;
extern const qv_fn_desc master_fe_start_end_fns[];
extern const uint32_t master_fe_start_end_fns_n;
extern const qv_fn_desc master_fe_countdown_choice_fns[];
extern const uint32_t master_fe_countdown_choice_fns_n;
extern const qv_fn_desc master_fe_link_fns[];
extern const uint32_t master_fe_link_fns_n;

namespace fe {

constexpr uint32_t SP = 0x10F000;

// Words the front end shares.
constexpr uint32_t SLAVE_CMD = 0x900000, SLAVE_SUBCMD = 0x900002;
constexpr uint32_t FE_SCREEN = 0x101200, FE_OVERLAY = 0x901EC0;
constexpr uint32_t OPTION = 0x902000, FRAMES = 0x902004, SECONDS = 0x902006, TICK = 0x902008;
constexpr uint32_t OPTION_B = 0x902016, CHOICE = 0x90200C;
constexpr uint32_t LINK_OUT = 0x900220, LINK_FLAGS = 0x900221, LINK_OUT2 = 0x900222, LINK_OUT3 = 0x900224;
constexpr uint32_t LINK_OUT4 = 0x900226;
constexpr uint32_t PEER = 0x900106, PEER2 = 0x900108, PEER3 = 0x90010A, PEER4 = 0x90010C;
constexpr uint32_t RECORD_OFFSET = 0x90020E, RECORDS = 0x904000;
constexpr uint32_t PRESSED = 0x100A12, HELD = 0x100A10, LEVER_NEW = 0x100A22, LEVER_REPEAT = 0x100A24;
constexpr uint32_t SOUND_23C = 0xA0023C, SOUND_420 = 0xA00420;
constexpr uint32_t STATE = 0x100900;

// Routines of other files that the front end calls.
constexpr uint32_t VIEW_BLANK = 0x001B3A, SCREEN_NOP = 0x0052E8, S16_SELECT = 0x004FB4;
constexpr uint32_t LIST_FIXED_C = 0x0050B2, LIST_FIXED_OBJECTS = 0x0079A6;

inline uint16_t peek(uint32_t a) { return uint16_t(hx_peek(BOARD_MASTER, a, 2)); }
inline uint32_t peek_l(uint32_t a) { return hx_peek(BOARD_MASTER, a, 4); }
inline uint8_t peek_b(uint32_t a) { return uint8_t(hx_peek(BOARD_MASTER, a, 1)); }
inline void poke(uint32_t a, uint16_t v) { hx_poke(BOARD_MASTER, a, 2, v); }
inline void poke_l(uint32_t a, uint32_t v) { hx_poke(BOARD_MASTER, a, 4, v); }
inline void poke_b(uint32_t a, uint8_t v) { hx_poke(BOARD_MASTER, a, 1, v); }
inline void rom_w(uint32_t a, uint16_t v) { hx_rom_w16(BOARD_MASTER, a, v); }
inline void rom_l(uint32_t a, uint32_t v) { hx_rom_l(BOARD_MASTER, a, v); }

// Calls of a stub so far.
inline int calls(uint32_t addr) {
    int n = 0;
    for (const hx_call_rec& r : hx_calls) n += r.addr == addr;
    return n;
}
// Stub addresses called so far, in order.
inline std::vector<uint32_t> call_order() {
    std::vector<uint32_t> v;
    for (const hx_call_rec& r : hx_calls) v.push_back(r.addr);
    return v;
}
// Values written to an address so far (any size), in order.
inline std::vector<uint32_t> writes(uint32_t addr) {
    std::vector<uint32_t> v;
    for (const hx_write_rec& w : hx_writes)
        if (w.addr == addr) v.push_back(w.value);
    return v;
}
// Every address written, the driver's stack slots left out.
inline std::set<uint32_t> written() { return hx_written_outside(SP - 16, SP); }
// The first address written outside the driver's stack slots.
inline uint32_t first_write() {
    for (const hx_write_rec& w : hx_writes)
        if (w.addr < SP - 16 || w.addr >= SP) return w.addr;
    return 0;
}
// The long written to a sound slot (the dual-port RAM keeps the low bytes).
inline uint32_t sound(uint32_t slot) { return peek_l(slot); }

class Fe : public ::testing::Test {
protected:
    void SetUp() override {
        hx_fresh();
        ASSERT_TRUE(hx_register(qvm_rt, master_fe_helpers_fns, master_fe_helpers_fns_n));
        ASSERT_TRUE(hx_register(qvm_rt, master_fe_dispatch_fns, master_fe_dispatch_fns_n));
        ASSERT_TRUE(hx_register(qvm_rt, master_fe_choice_fns, master_fe_choice_fns_n));
        ASSERT_TRUE(hx_register(qvm_rt, master_fe_model_fns, master_fe_model_fns_n));
        ASSERT_TRUE(hx_register(qvm_rt, master_fe_start_end_fns, master_fe_start_end_fns_n));
        ASSERT_TRUE(hx_register(qvm_rt, master_fe_countdown_choice_fns, master_fe_countdown_choice_fns_n));
        ASSERT_TRUE(hx_register(qvm_rt, master_fe_link_fns, master_fe_link_fns_n));
    }
    // Stubs at addresses, optional actions.
    void stub(std::initializer_list<uint32_t> addrs, const std::map<uint32_t, std::function<void()>>& act = {}) {
        for (uint32_t a : addrs) {
            auto it = act.find(a);
            hx_stub(qvm_rt, a, it == act.end() ? std::function<void()>{} : it->second);
        }
    }
    hx_result run(uint32_t entry) { return hx_run_returning(qvm_rt, entry, SP); }
    // The routines of other files that the screens call, as stubs.
    void stub_callees(const std::map<uint32_t, std::function<void()>>& act = {}) {
        stub({VIEW_BLANK, SCREEN_NOP, S16_SELECT, LIST_FIXED_C, LIST_FIXED_OBJECTS}, act);
    }
    // A fresh write and call log for the next run.
    void clear_logs() {
        hx_writes.clear();
        hx_calls.clear();
    }
};

}  // namespace fe
