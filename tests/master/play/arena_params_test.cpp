// The arena parameters over the three mode combinations, with a synthetic
// entry table and mode table in ROM.
#include <gtest/gtest.h>

#include <set>

#include "cpu68k/qv_kit.h"
#include "tests/harness.h"

// Runs two master routines, the parameter load and the score difference, on ROM tables that the
// tests fill themselves, and compares memory, registers and the number of executed instructions
// with rows of expected values. Both tests take a row the same way: fresh machine, registration,
// ROM and RAM inputs, register fill, run, checks. The synthetic words carry their table and index
// in their value, so a read from the wrong place gives a wrong number.
extern const qv_fn_desc master_arena_params_fns[];
extern const uint32_t master_arena_params_fns_n;

namespace arena_params_test {

namespace {

constexpr uint32_t LOAD = 0x014382, SP = 0x10F000;
uint16_t w(uint32_t a) { return uint16_t(hx_peek(BOARD_MASTER, a, 2)); }
void set_w(uint32_t a, uint16_t v) { hx_poke(BOARD_MASTER, a, 2, v); }

// Byte offset in a 64-byte entry, then the address that receives that word. Offset 14 goes to two
// addresses and offset 30 to none; the 21 addresses all differ, which the count of written
// addresses relies on.
constexpr uint32_t DEST[21][2] = {
    {0, 0x100940},  {2, 0x101902},  {4, 0x101900},  {6, 0x1001A0},  {8, 0x103B1A},  {10, 0x103B1C},
    {12, 0x103B1E}, {14, 0x901D50}, {14, 0x103B00}, {16, 0x906406}, {18, 0x1001B0}, {20, 0x1001B2},
    {22, 0x1001B4}, {24, 0x1001B6}, {26, 0x1001B8}, {28, 0x1001BA}, {32, 0x1009C6}, {34, 0x1009C8},
    {36, 0x100942}, {38, 0x1009C0}, {40, 0x1009C2}};

TEST(ArenaParams, ModesAndTheSpeedScaleOverride) {
    struct row {
        uint16_t m12, m10;
        uint16_t entry;       // entry copied
        bool from_mode_table; // 0x100942 from 0x014634
        int64_t insns;
    };
    // units: the entry choice (6, 7 or 8), 21 copies, the mode test (2, 4 or 11), the scales and rts
    const row rows[] = {{0, 0, 3, false, 6 + 21 + 2 + 3}, {0, 1, 3, false, 6 + 21 + 2 + 3},
                        {1, 0, 0, false, 7 + 21 + 4 + 3}, {1, 1, 3, true, 8 + 21 + 11 + 3}};
    for (const row& k : rows) {
        SCOPED_TRACE(testing::Message() << k.m12 << " " << k.m10);
        hx_fresh();
        ASSERT_TRUE(hx_register(qvm_rt, master_arena_params_fns, master_arena_params_fns_n));
        // Entry 3 at offset 36 holds 0x4000 + 36 = 0x4024; offsets stay below 0x1000, so no two
        // entries share a value.
        for (uint32_t e = 0; e < 4; e++)
            for (uint32_t o = 0; o < 64; o += 2) hx_rom_w16(BOARD_MASTER, 0x014490 + 64 * e + o, uint16_t(0x1000 * (e + 1) + o));
        for (uint32_t i = 0; i < 32; i++) hx_rom_w16(BOARD_MASTER, 0x014634 + 2 * i, uint16_t(0xC000 + i));
        set_w(0x902012, k.m12);
        set_w(0x902010, k.m10);
        // The two inputs differ on purpose of the check: 8 * 2 + 3 is word 19 (0xC013), while
        // swapped they would give word 26.
        set_w(0x900210, 3);
        set_w(0x9002AC, 2);
        hx_writes.clear();
        hx_fill_registers(qvm_cpu);
        hx_result r = hx_run_returning(qvm_rt, LOAD, SP);
        for (const auto& d : DEST) {
            uint16_t want = uint16_t(0x1000 * (k.entry + 1) + d[0]);
            // These two do not keep the copied word: whichever entry is chosen, both end as 14628.
            if (d[1] == 0x101900 || d[1] == 0x101902) want = 14628;
            if (d[1] == 0x100942 && k.from_mode_table) want = 0xC000 + 8 * 2 + 3;
            EXPECT_EQ(w(d[1]), want) << std::hex << d[1];
        }
        EXPECT_EQ(hx_written_outside(SP - 16, SP).size(), 21u) << "the destinations and nothing else";
        EXPECT_EQ(r.insns, k.insns);
        if (k.from_mode_table) {
            EXPECT_EQ(qv_a(qvm_cpu, 0), 0x014634u);
            // Byte offset 38 is twice word 19. The fill's high half 0x1111 has to survive, so a
            // long-sized result in D0 would fail here.
            EXPECT_EQ(qv_d(qvm_cpu, 0), 0x11110000u + 16 * 2 + 2 * 3);
            EXPECT_EQ(qv_d(qvm_cpu, 1), 0x22220000u + 16 * 2);
        } else {
            EXPECT_EQ(qv_a(qvm_cpu, 0), 0x014490u);
            EXPECT_EQ(qv_d(qvm_cpu, 0), 0x11110000u + 64u * k.entry);
        }
    }
}

// The score difference: the lead's word (first or second table, the lead up
// to 3; 0 when equal) and the item rate by the second count's lead + 2,
// limited to 0..4 (a 16-bit index with bit 15 set counts as negative).
TEST(ArenaParams, ScoreDifference) {
    struct row {
        uint16_t first, second;
        // Picks the table for the expected word; the index within it comes from d1.
        uint32_t word_at;   // 0: the word is 0
        uint16_t d1;        // 2 x the word index
        uint16_t rate;      // index of the long
        int64_t insns;
    };
    // With 0x8000 against 0 the second count's lead is 0x8000 in 16 bits: the word index is still
    // held to 3, but 0x8000 + 2 has bit 15 set, so the rate index is 0.
    const row rows[] = {
        {5, 2, 0x0146F4 + 6, 6, 0, 26},      {2, 3, 0x0146FC + 2, 2, 3, 26},
        {4, 4, 0, 0, 2, 17},                 {0, 9, 0x0146FC + 6, 6, 4, 28},
        {1, 0, 0x0146F4 + 2, 2, 1, 24},      {0x8000, 0, 0x0146FC + 6, 6, 0, 28},
        {0, 0x7FFF, 0x0146FC + 6, 6, 0, 28},   // the lead 0x7fff + 2 wraps negative
    };
    for (const row& k : rows) {
        SCOPED_TRACE(testing::Message() << k.first << " " << k.second);
        hx_fresh();
        ASSERT_TRUE(hx_register(qvm_rt, master_arena_params_fns, master_arena_params_fns_n));
        // The tables lie back to back: index 4 of the first would be 0x0146FC and read 0xB000, so
        // a missing limit shows.
        for (uint32_t i = 0; i < 4; i++) {
            hx_rom_w16(BOARD_MASTER, 0x0146F4 + 2 * i, uint16_t(0xA000 + i));
            hx_rom_w16(BOARD_MASTER, 0x0146FC + 2 * i, uint16_t(0xB000 + i));
        }
        for (uint32_t i = 0; i < 5; i++) hx_rom_l(BOARD_MASTER, 0x014704 + 4 * i, 0xC0000000u + i);
        set_w(0x901D20, k.first);
        set_w(0x901D22, k.second);
        // A nonzero start value, so the row with equal counts proves that 0 is stored.
        set_w(0x100934, 0x5555);
        hx_writes.clear();
        hx_fill_registers(qvm_cpu);
        hx_result r = hx_run_returning(qvm_rt, 0x014684, SP);
        const uint16_t word = k.word_at ? uint16_t(0xA000 + (k.word_at >= 0x0146FC ? 0x1000 : 0) + k.d1 / 2) : 0;
        EXPECT_EQ(w(0x100934), word);
        EXPECT_EQ(hx_peek(BOARD_MASTER, 0x104406, 4), 0xC0000000u + k.rate);
        EXPECT_EQ(hx_written_outside(SP - 16, SP), (std::set<uint32_t>{0x100934, 0x104406}));
        EXPECT_EQ(r.insns, k.insns);
        EXPECT_EQ(qv_d(qvm_cpu, 0), 0x11110000u + 4u * k.rate);
        EXPECT_EQ(qv_d(qvm_cpu, 1), 0x22220000u + k.d1);
        EXPECT_EQ(qv_a(qvm_cpu, 0), 0x014704u);
        // Bit n stands for Dn or An: D2-D7 and A1-A6 must be unchanged, while D0, D1 and A0 hold
        // the results checked above.
        hx_expect_kept(qvm_cpu, 0xFC, 0x7E);
    }
}

}  // namespace

}  // namespace arena_params_test
