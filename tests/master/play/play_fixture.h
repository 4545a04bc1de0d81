// Shared set-up of the play routine tests: a fresh board with the play
// routines registered, word and long access to memory, dual-port bytes.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <vector>

#include "cpu68k/qv_kit.h"
#include "tests/harness.h"

#define PLAY_LIST(X) X(master_sound) X(master_input_step) X(master_random) X(master_mailbox) X(master_scans) X(master_items) X(master_play_update) X(master_play_update2)
#define PLAY_DECLARE(name)                \
    extern const qv_fn_desc name##_fns[]; \
    extern const uint32_t name##_fns_n;
PLAY_LIST(PLAY_DECLARE)

namespace pt {

constexpr uint32_t SP = 0x10F000;

inline uint16_t w(uint32_t a) { return uint16_t(hx_peek(BOARD_MASTER, a, 2)); }
inline uint32_t l(uint32_t a) { return hx_peek(BOARD_MASTER, a, 4); }
inline uint8_t b(uint32_t a) { return uint8_t(hx_peek(BOARD_MASTER, a, 1)); }
inline void set_w(uint32_t a, uint16_t v) { hx_poke(BOARD_MASTER, a, 2, v); }
inline void set_l(uint32_t a, uint32_t v) { hx_poke(BOARD_MASTER, a, 4, v); }
inline void set_b(uint32_t a, uint8_t v) { hx_poke(BOARD_MASTER, a, 1, v); }
// A dual-port byte (stored at the odd address of its word).
inline void dp(uint32_t a, uint8_t v) { board_mem.dpram[(a & 0xFFF) >> 1] = v; }
inline uint8_t dp(uint32_t a) { return board_mem.dpram[(a & 0xFFF) >> 1]; }

// Every address written, the driver's stack slots left out.
inline std::set<uint32_t> written() { return hx_written_outside(SP - 16, SP); }
// Writes to one address, in order.
inline std::vector<uint32_t> writes(uint32_t a) {
    std::vector<uint32_t> v;
    for (const hx_write_rec& r : hx_writes)
        if (r.addr == a) v.push_back(r.value);
    return v;
}
inline int calls(uint32_t a) {
    int n = 0;
    for (const hx_call_rec& r : hx_calls) n += r.addr == a;
    return n;
}

class Play : public ::testing::Test {
protected:
    void SetUp() override { fresh(); }
    // A fresh board with the play routines (and no stubs).
    static void fresh() {
        hx_fresh();
#define PLAY_REGISTER(name) ASSERT_TRUE(hx_register(qvm_rt, name##_fns, name##_fns_n));
        PLAY_LIST(PLAY_REGISTER)
#undef PLAY_REGISTER
    }
    static hx_result run(uint32_t entry) { return hx_run_returning(qvm_rt, entry, SP); }
};

}  // namespace pt
