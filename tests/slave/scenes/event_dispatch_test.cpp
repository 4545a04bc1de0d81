// The event and flag dispatchers over synthetic ROM tables of stub routines:
// which entries a mask (or the flag words) calls and in which order, the
// registers each routine finds, masks re-read between bits, the flash clear.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "cpu68k/qv_kit.h"
#include "tests/harness.h"

extern const qv_fn_desc slave_event_dispatch_fns[];
extern const uint32_t slave_event_dispatch_fns_n;

namespace event_dispatch_test {

namespace {

constexpr uint32_t SP = 0x10F000;
constexpr uint32_t FLASH_A = 0x106102, FLASH_B = 0x106104;

// A dispatcher: entry, its mask (or the first flag word), its table, its size.
struct walker {
    uint32_t entry, mask, table, entries;
    uint32_t routine(uint32_t k) const { return 0x07E000 + 0x100 * (table & 0xF) + 4 * k; }
};
constexpr walker ev90 = {0x00AECA, 0x902890, 0x00AEFA, 32};
constexpr walker ev94 = {0x00BF8A, 0x902894, 0x00BFB4, 32};
constexpr walker ev98 = {0x00C9F6, 0x902898, 0x00CA1A, 32};
constexpr walker flags = {0x009F1A, 0x902800, 0x009F40, 16};

uint16_t peek(uint32_t a) { return uint16_t(hx_peek(BOARD_SLAVE, a, 2)); }
void poke(uint32_t a, uint16_t v) { hx_poke(BOARD_SLAVE, a, 2, v); }
void poke_l(uint32_t a, uint32_t v) { hx_poke(BOARD_SLAVE, a, 4, v); }

class SlaveEventDispatch : public ::testing::Test {
protected:
    void SetUp() override {
        hx_fresh();
        ASSERT_TRUE(hx_register(qvs_rt, slave_event_dispatch_fns, slave_event_dispatch_fns_n));
    }
    // The walker's table of stub routines, each with an optional action.
    void table(const walker& w, const std::map<uint32_t, std::function<void()>>& act = {}) {
        for (uint32_t k = 0; k < w.entries; k++) {
            hx_rom_l(BOARD_SLAVE, w.table + 4 * k, w.routine(k));
            auto it = act.find(k);
            hx_stub(qvs_rt, w.routine(k), it == act.end() ? std::function<void()>{} : it->second);
        }
    }
    // The table entries called, in order.
    static std::vector<uint32_t> entries(const walker& w) {
        std::vector<uint32_t> v;
        for (const hx_call_rec& r : hx_calls) v.push_back((r.addr - w.routine(0)) / 4);
        return v;
    }
};

// move.l $902890.l,d0 / btst d7,d0: bit 31 first for 0x902890 and 0x902898,
// bit 0 first for 0x902894; the entries are called in table order.
TEST_F(SlaveEventDispatch, MasksCallTheirEntriesInTableOrder) {
    struct row {
        const walker* w;
        uint32_t mask;
        std::vector<uint32_t> called;
    };
    const row rows[] = {
        {&ev90, 0, {}},
        {&ev90, 0x80000001u, {0, 31}},
        {&ev90, 0x00000001u, {31}},
        {&ev90, 0x80000000u, {0}},
        {&ev90, 0x00010100u, {15, 23}},
        {&ev94, 0, {}},
        {&ev94, 0x80000001u, {0, 31}},
        {&ev94, 0x00000001u, {0}},
        {&ev94, 0x80000000u, {31}},
        {&ev94, 0x00010100u, {8, 16}},
        {&ev98, 0, {}},
        {&ev98, 0x80000001u, {0, 31}},
        {&ev98, 0x00000001u, {31}},
        {&ev98, 0x00010100u, {15, 23}},
        {&ev98, 0xFFFFFFFFu, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15,
                              16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31}},
    };
    for (const row& r : rows) {
        SetUp();
        const walker& w = *r.w;
        SCOPED_TRACE(testing::Message() << std::hex << w.entry << " mask " << r.mask);
        table(w);
        for (const walker* o : {&ev90, &ev94, &ev98}) poke_l(o->mask, 0xFFFFFFFFu);
        poke_l(w.mask, r.mask);
        hx_result res = hx_run_returning(qvs_rt, w.entry, SP);
        EXPECT_EQ(entries(w), r.called);
        // Units: the set-up (the flash clears in 0x902890's), five a pass (six
        // with D5's count in 0x902894's), four more and the stub for a call, rts.
        int64_t head = w.entry == ev90.entry ? 4 : w.entry == ev94.entry ? 3 : 2;
        int64_t pass = w.entry == ev94.entry ? 6 : 5;
        EXPECT_EQ(res.insns, head + 32 * pass + 5 * int64_t(r.called.size()) + 1);
    }
}

// clr.w $106102.l / clr.w $106104.l: only the first walker clears the flash
// words, even with nothing to call.
TEST_F(SlaveEventDispatch, OnlyTheFirstWalkerClearsTheFlashWords) {
    for (const walker* w : {&ev90, &ev94, &ev98}) {
        SetUp();
        table(*w);
        poke(FLASH_A, 0xFFFF);
        poke(FLASH_B, 0xFFFF);
        poke(FLASH_B + 2, 0xFFFF);
        poke_l(w->mask, 0);
        hx_run_returning(qvs_rt, w->entry, SP);
        uint16_t want = w == &ev90 ? 0 : 0xFFFF;
        EXPECT_EQ(peek(FLASH_A), want) << std::hex << w->entry;
        EXPECT_EQ(peek(FLASH_B), want) << std::hex << w->entry;
        EXPECT_EQ(peek(FLASH_B + 2), 0xFFFF) << "the word after is kept";
    }
}

// jsr (a5): each routine finds A5 = itself, D0 = the mask as read in its
// pass and the loop registers; the high words of the loop registers are the
// walker's own zeroes (moveq) or, for D7 of 0x902894, kept.
TEST_F(SlaveEventDispatch, RoutinesFindThemselvesInA5AndTheLoopRegisters) {
    const uint32_t mask = 0x80000001u | (1u << 20);
    for (const walker* w : {&ev90, &ev94, &ev98}) {
        SetUp();
        table(*w);
        poke_l(w->mask, mask);
        hx_fill_registers(qvs_cpu);
        qv_set_d(qvs_cpu, 7, 0xABCD0000u);
        hx_run_returning(qvs_rt, w->entry, SP);
        ASSERT_EQ(hx_calls.size(), 3u) << std::hex << w->entry;
        for (const hx_call_rec& r : hx_calls) {
            uint32_t k = (r.addr - w->routine(0)) / 4;
            SCOPED_TRACE(testing::Message() << std::hex << w->entry << " entry " << std::dec << k);
            EXPECT_EQ(r.a[5], r.addr);
            EXPECT_EQ(r.d[0], mask);
            EXPECT_EQ(r.a[7], SP - 8) << "the driver's return and the walker's";
            if (w == &ev90) {
                EXPECT_EQ(r.d[6], 4 * k);
                EXPECT_EQ(r.d[7], 31 - k);
            } else if (w == &ev94) {
                EXPECT_EQ(r.d[5], k);
                EXPECT_EQ(r.d[6], 4 * k);
                EXPECT_EQ(r.d[7], 0xABCD0000u | (31 - k)) << "only the low word of D7 is set";
            } else {
                EXPECT_EQ(r.d[2], 4 * k);
                EXPECT_EQ(r.d[3], 31 - k);
            }
        }
        EXPECT_EQ(qv_d(qvs_cpu, w == &ev98 ? 3 : 7) & 0xFFFF, 0xFFFFu) << "dbra leaves -1";
    }
}

// move.l <mask>.l,d0 in every pass: a routine that clears a later bit stops
// its call, one that sets a later bit adds it, in the same pass.
TEST_F(SlaveEventDispatch, MasksAreReadAgainBeforeEveryBit) {
    struct row {
        const walker* w;
        uint32_t mask;
        uint32_t at;          // the entry whose routine changes the mask
        uint32_t new_mask;
        std::vector<uint32_t> called;
    };
    const row rows[] = {
        {&ev90, 0x80000001u, 0, 0x80000000u, {0}},
        {&ev90, 0x80000000u, 0, 0x80000000u | (1u << 5), {0, 26}},
        {&ev90, 0x40000000u, 1, 0x80000000u, {1}},   // an earlier bit set late is not seen
        {&ev94, 0x80000001u, 0, 0x00000001u, {0}},
        {&ev94, 0x00000001u, 0, 0x00000001u | (1u << 5), {0, 5}},
        {&ev98, 0x80000001u, 0, 0x80000000u, {0}},
        {&ev98, 0x80000000u, 0, 0x80000000u | (1u << 5), {0, 26}},
    };
    for (const row& r : rows) {
        SetUp();
        const walker& w = *r.w;
        SCOPED_TRACE(testing::Message() << std::hex << w.entry << " mask " << r.mask);
        const uint32_t m = w.mask, v = r.new_mask;
        table(w, {{r.at, [m, v] { poke_l(m, v); }}});
        poke_l(w.mask, r.mask);
        hx_run_returning(qvs_rt, w.entry, SP);
        EXPECT_EQ(entries(w), r.called);
        if (hx_calls.size() > 1) {
            EXPECT_EQ(hx_calls[1].d[0], r.new_mask) << "D0 holds the mask read again";
        }
    }
}

// tst.w (a6)+: the word at 0x902800 picks entry 15, the word at 0x90281E
// entry 0; each routine finds A6 past its word, D6 = 4 x its entry, D7 = it.
TEST_F(SlaveEventDispatch, FlagWordsCallTheirEntriesFromFifteenDown) {
    struct row {
        std::vector<uint32_t> set;   // word numbers i (0x902800 + 2 i) set
        uint16_t value;
        std::vector<uint32_t> called;
    };
    const row rows[] = {
        {{}, 0, {}},
        {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}, 0xFFFF,
         {15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0}},
        {{0}, 1, {15}},
        {{15}, 0x8000, {0}},
        {{3, 9}, 0x0100, {12, 6}},
    };
    for (const row& r : rows) {
        SetUp();
        table(flags);
        for (uint32_t i : r.set) poke(0x902800 + 2 * i, r.value);
        poke(0x902820, 0xFFFF);   // the word after the sixteen is not read
        poke(0x9027FE, 0xFFFF);
        hx_fill_registers(qvs_cpu);
        hx_result res = hx_run_returning(qvs_rt, flags.entry, SP);
        EXPECT_EQ(entries(flags), r.called);
        for (const hx_call_rec& c : hx_calls) {
            uint32_t k = (c.addr - flags.routine(0)) / 4;
            EXPECT_EQ(c.a[5], c.addr);
            EXPECT_EQ(c.a[6], 0x902802u + 2 * (15 - k)) << k;
            EXPECT_EQ(c.d[6] & 0xFFFF, 4 * k);
            EXPECT_EQ(c.d[7], k) << "moveq: the whole of D7";
        }
        EXPECT_EQ(qv_a(qvs_cpu, 6), 0x902820u);
        EXPECT_EQ(res.insns, 2 + 16 * 3 + 8 * int64_t(r.called.size()) + 1);
    }
}

}  // namespace

}  // namespace event_dispatch_test
