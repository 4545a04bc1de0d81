// The stage results table, the time bonus and the totals, the rank word.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "cpu68k/qv_kit.h"
#include "tests/harness.h"

// The tests cover the end-of-stage sums and the table that keeps them, eight records of 16 bytes
// from 0x906800. The totals routine adds the time bonus to 0x1009E2 and four counters to their
// running sums. Store and rank then fill the record chosen by the byte index in 0x906900 from
// those words, and clear empties the whole table.
extern const qv_fn_desc master_results_fns[];
extern const uint32_t master_results_fns_n;

namespace results_test {

namespace {

constexpr uint32_t SP = 0x10F000, CLEAR = 0x011B4A, STORE = 0x011B5E, TOTALS = 0x011B9C, RANK = 0x011BEA;

uint32_t peek(uint32_t a) { return hx_peek(BOARD_MASTER, a, 2); }
void poke(uint32_t a, uint32_t v) { hx_poke(BOARD_MASTER, a, 2, v); }

void fresh() {
    hx_fresh();
    ASSERT_TRUE(hx_register(qvm_rt, master_results_fns, master_results_fns_n));
}

// The bonus is 256 - (timer >> 4), and a negative timer counts as 0 by a path four instructions
// shorter. It is not held at zero: 0x7FFF gives 256 - 2047 = -1791, which lowers the total.
TEST(Results, TimeBonusAndTotals) {
    struct {
        uint16_t timer, bonus;
        int64_t units;
    } cases[] = {
        {0x0000, 256, 17},    {0x0001, 256, 17},    {0x000F, 256, 17},   {0x0010, 255, 17},
        {0x0FFF, 1, 17},      {0x1000, 0, 17},      {0x100F, 0, 17},     {0x7FFF, 0xF901, 17},   // -1791
        {0x8000, 256, 13},    {0xFFFF, 256, 13},
    };
    for (auto& k : cases) {
        fresh();
        poke(0x901D02, k.timer);
        poke(0x1009E2, 1000);
        const uint32_t counters[4] = {0x1009B0, 0x1009B2, 0x1009B4, 0x1009B6};
        for (uint32_t i = 0; i < 4; i++) {
            poke(counters[i], 3 + i);
            // Each running sum lies 8 bytes after its counter. The last starts at 0xFFFF to show
            // that the addition wraps at 16 bits.
            poke(counters[i] + 8, i == 3 ? 0xFFFF : 100 * i);
        }
        hx_result r = hx_run_returning(qvm_rt, TOTALS, SP);
        EXPECT_EQ(peek(0x1009E2), uint16_t(1000 + k.bonus)) << std::hex << k.timer;
        EXPECT_EQ(peek(0x1009B8), 3u);
        EXPECT_EQ(peek(0x1009BA), 104u);
        EXPECT_EQ(peek(0x1009BC), 205u);
        EXPECT_EQ(peek(0x1009BE), 5u);   // 0xFFFF + 6 wraps
        EXPECT_EQ(peek(0x1009B6), 6u);   // the counters stay
        EXPECT_EQ(qv_d<uint16_t>(qvm_cpu, 0), 6u);
        EXPECT_EQ(r.insns, k.units);
    }
}

TEST(Results, StoreAndRankAtTheIndex) {
    for (uint16_t index : {0x00, 0x10, 0x70}) {
        fresh();
        // Own words are put into the rank table in ROM, so the result shows which entry was read.
        for (uint32_t i = 0; i < 8; i++) hx_rom_w16(BOARD_MASTER, 0x011C08 + 2 * i, 0x0A00 + i);
        poke(0x906900, index);
        poke(0x1009E0, 1);
        poke(0x1009E2, 0x4321);
        for (uint32_t i = 0; i < 4; i++) poke(0x1009B8 + 2 * i, 0x50 + i);
        hx_writes.clear();
        hx_run_returning(qvm_rt, RANK, SP);
        // Records are 16 bytes and rank words 2, so index >> 3 is the byte offset into the rank
        // table: 0x70 gives 14, the eighth word.
        EXPECT_EQ(qv_d<uint16_t>(qvm_cpu, 1), index >> 3);
        EXPECT_EQ(qv_a(qvm_cpu, 1), 0x011C08u);
        hx_run_returning(qvm_rt, STORE, SP);
        const uint32_t rec = 0x906800 + index;
        std::set<uint32_t> want;
        // Both runs together write +2 to +14. The word at +0 must stay untouched.
        for (uint32_t f = 2; f <= 14; f += 2) want.insert(rec + f);
        EXPECT_EQ(hx_written_outside(SP - 0x100, SP + 4), want) << index;
        EXPECT_EQ(peek(rec + 14), 0x0A00u + index / 16) << index;
        EXPECT_EQ(peek(rec + 12), 1u);
        EXPECT_EQ(peek(rec + 10), 0x4321u);
        for (uint32_t i = 0; i < 4; i++) EXPECT_EQ(peek(rec + 2 + 2 * i), 0x50 + i);
        EXPECT_EQ(qv_d<uint16_t>(qvm_cpu, 0), index);
        EXPECT_EQ(qv_a(qvm_cpu, 0), 0x906800u);
    }
}

TEST(Results, ClearEmptiesTheTableOnly) {
    fresh();
    // The filled range starts 16 bytes before the table and ends 16 bytes after it, so a clear
    // that runs over either end is noticed.
    for (uint32_t a = 0x9067F0; a < 0x906890; a += 2) poke(a, 0xBEEF);
    hx_result r = hx_run_returning(qvm_rt, CLEAR, SP);
    for (uint32_t a = 0x906800; a < 0x906880; a += 2) EXPECT_EQ(peek(a), 0u) << std::hex << a;
    EXPECT_EQ(peek(0x9067FE), 0xBEEFu);
    EXPECT_EQ(peek(0x906880), 0xBEEFu);
    EXPECT_EQ(qv_a(qvm_cpu, 0), 0x906880u);
    EXPECT_EQ(qv_d(qvm_cpu, 0), 0u);
    EXPECT_EQ(qv_d<uint16_t>(qvm_cpu, 7), 0xFFFFu);
    // 32 passes of two instructions clear the 0x80 bytes, one long each.
    EXPECT_EQ(r.insns, 3 + 2 * 32 + 1);
}

}  // namespace

}  // namespace results_test
