// The frame interrupt's input step and the random number generators.
#include "tests/master/play/play_fixture.h"

namespace input_random_test {

namespace {

using namespace pt;

// Feeds the input step one sample per call through the dual-port RAM and the random generators one
// seed at a time, then checks memory, registers, flags and instruction counts. The input step
// keeps its sample history and last switch byte in board memory, so its results depend on the
// calls before. Each generator replaces its seed in memory and returns the new value in D0, so a
// second call continues the sequence.
constexpr uint32_t INPUTS = 0x00B67E, PUBLISH = 0x00B672;
// HISTORY holds one sample per bit, the newest in bit 0. COINS counts down on an accepted rise.
// ROSE and FELL compare the switch byte with the one of the previous call.
constexpr uint32_t HISTORY = 0x10C40A, COINS = 0x900280, SW = 0x100A00, ROSE = 0x100A02, FELL = 0x100A04;

struct seq_case {
    std::vector<int> samples;
    int counted;
};
// A rise counts when the last four samples read 0, 0, 1, 1, so a single 1 between zeros is ignored
// and a level that stays at 1 counts once.
const seq_case seqs[] = {
    {{0, 0, 1, 1, 1, 1, 1}, 1},
    {{0, 0, 1, 0, 0, 1, 0, 0}, 0},
    {{0, 0, 1, 1, 0, 0, 1, 1}, 2},
    {{1, 1}, 1},                 // a cleared history counts as zeros before
    {{1, 0, 1, 0, 1, 0, 1, 0}, 0},
    {{0, 1, 1, 0, 1, 1}, 1},     // one zero before the second rise is not enough
};

TEST_F(Play, InputStepCountsADebouncedRiseOnItsSecondSample) {
    for (const seq_case& k : seqs) {
        fresh();
        // Starts above zero because a counted rise lowers the byte.
        set_b(COINS, 5);
        int when = -1;
        for (size_t i = 0; i < k.samples.size(); i++) {
            uint8_t before = b(COINS);
            dp(0xA00005, uint8_t(k.samples[i] ? 0x40 : 0));
            hx_result r = run(INPUTS);
            bool counted = b(COINS) != before;
            // The subtraction is the one extra instruction of a counting call.
            EXPECT_EQ(r.insns, counted ? 20 : 19);
            if (counted && when < 0) when = int(i);
        }
        EXPECT_EQ(5 - b(COINS), k.counted) << k.samples.size();
        if (k.counted) {
            EXPECT_GE(when, 1);
            EXPECT_EQ(k.samples[size_t(when)], 1);
            EXPECT_EQ(k.samples[size_t(when) - 1], 1) << "counted on the second sample at 1";
        }
    }
}

TEST_F(Play, InputStepHistoryShiftsThroughExtendAndTheCountWrapsAtZero) {
    // The top bit drops out, bit 0 moves to bit 1 and the new sample enters at bit 0, giving
    // 0x0003. Its low four bits are 0011, so this call also counts, and 0 wraps to 0xFF.
    set_w(HISTORY, 0x8001);
    set_b(COINS, 0);
    dp(0xA00005, 0x40);
    run(INPUTS);
    EXPECT_EQ(w(HISTORY), 0x0003);
    EXPECT_EQ(b(COINS), 0xFF);
    EXPECT_EQ(qvm_cpu.r[QV_X], 1) << "X from the byte subtraction that borrowed";
}

TEST_F(Play, InputStepSwitchEdgesLastOneInterrupt) {
    struct step {
        uint8_t sw;
        uint16_t rose, fell;
    };
    // From 0x21 to 0x03 bit 1 rises, bit 5 falls and bit 0 stays, so it shows in neither word. The
    // repeated 0x21 checks that an edge is gone one call later.
    const step steps[] = {{0x00, 0, 0}, {0x21, 0x21, 0}, {0x21, 0, 0}, {0x03, 0x02, 0x20}, {0xFF, 0xFC, 0}, {0, 0, 0xFF}};
    hx_fill_registers(qvm_cpu);
    for (const step& s : steps) {
        dp(0xA00001, s.sw);
        hx_writes.clear();
        run(INPUTS);
        EXPECT_EQ(w(SW), s.sw);
        EXPECT_EQ(w(ROSE), s.rose) << int(s.sw);
        EXPECT_EQ(w(FELL), s.fell) << int(s.sw);
        // The coin byte is missing from the set because no coin sample is given.
        EXPECT_EQ(written(), (std::set<uint32_t>{HISTORY, SW, ROSE, FELL}));
    }
    // Low words of D0-D3 change; their high words and D4-A6 stay.
    EXPECT_EQ(qv_d(qvm_cpu, 1) >> 16, 0x2222u);
    EXPECT_EQ(qv_d(qvm_cpu, 1) & 0xFFFF, 0u);
    hx_expect_kept(qvm_cpu, 0xF0, 0x7F);
}

TEST_F(Play, PublishCopiesThePlayWord) {
    set_w(0x103B00, 0x1234);
    hx_result r = run(PUBLISH);
    EXPECT_EQ(w(0x901D10), 0x1234);
    EXPECT_EQ(r.insns, 2);
    EXPECT_EQ(written(), (std::set<uint32_t>{0x901D10}));
}

// ---- random numbers ----

constexpr uint32_t RANDOM = 0x032F0C, RANDOM2 = 0x032F2A, RANDOM3 = 0x032F64;

struct rand_case {
    uint32_t entry, seed_at, seed, result;
    int64_t insns;
};
// RANDOM gives 5 x seed + 1, and one more if that has bit 31 set: 0x2D2D2D23 leads to 0xE1E1E1B0
// and then 0xE1E1E1B1. RANDOM3 shifts left and brings in a 1 when just one of bits 30 and 12 is
// set, so 0x1000 gives 0x2001 and 0x40001000 gives 0x80002000. A zero seed stays zero there.
const rand_case rands[] = {
    {RANDOM, 0x100880, 0xA5A5A5A5, 0x3C3C3C3A, 8},
    {RANDOM, 0x100880, 0x3C3C3C3A, 0x2D2D2D23, 8},
    {RANDOM, 0x100880, 0x2D2D2D23, 0xE1E1E1B1, 9},   // the extra step
    {RANDOM, 0x100880, 0x33333333, 0x00000000, 8},
    {RANDOM, 0x100880, 0x00000000, 0x00000001, 8},
    {RANDOM, 0x100880, 0x19999999, 0x7FFFFFFE, 8},
    {RANDOM, 0x100880, 0xB3333333, 0x80000001, 9},   // 5 x seed + 1 = 0x80000000 exactly
    {RANDOM3, 0x10D32E, 1, 2, 7},
    {RANDOM3, 0x10D32E, 0x40000000, 0x80000001, 9},
    {RANDOM3, 0x10D32E, 0x00001000, 0x00002001, 9},
    {RANDOM3, 0x10D32E, 0x40001000, 0x80002000, 7},
    {RANDOM3, 0x10D32E, 0, 0, 7},
};

TEST_F(Play, RandomGeneratorsGiveTheirSequencesInD0Only) {
    for (const rand_case& k : rands) {
        fresh();
        set_l(k.seed_at, k.seed);
        hx_fill_registers(qvm_cpu);
        hx_result r = run(k.entry);
        EXPECT_EQ(l(k.seed_at), k.result) << std::hex << k.seed;
        EXPECT_EQ(qv_d(qvm_cpu, 0), k.result);
        EXPECT_EQ(r.insns, k.insns) << std::hex << k.seed;
        // Callers may branch on the flags straight after the call, so N and Z must describe the
        // result.
        EXPECT_EQ(qvm_cpu.r[QV_N], k.result >> 31);
        EXPECT_EQ(qvm_cpu.r[QV_Z], k.result == 0);
        EXPECT_EQ(qvm_cpu.r[QV_V] | qvm_cpu.r[QV_C], 0);
        EXPECT_EQ(written(), (std::set<uint32_t>{k.seed_at}));
        hx_expect_kept(qvm_cpu, 0xFE, 0x7F);
    }
}

TEST_F(Play, RandomReadersOfTheSeedWordSeeTheHighHalf) {
    set_l(0x100880, 0xA5A5A5A5);
    run(RANDOM);
    // Memory is big-endian: a word read at the seed's address gives the upper half, while the low
    // word of D0 is the lower half.
    EXPECT_EQ(w(0x100880), 0x3C3C);
    EXPECT_EQ(qv_d<uint16_t>(qvm_cpu, 0), 0x3C3A);
}

TEST_F(Play, Random2StepsBothLongsFromTheStartValues) {
    set_l(0x100884, 0xA5A5A5A5);
    set_l(0x100888, 0x98769876);
    run(RANDOM2);
    EXPECT_EQ(l(0x100884), 0x3C3C3C3Au);
    // Both longs take the same step as RANDOM: 5 x 0x98769876 + 1 ends in 0xFA50FA4F, which is
    // negative and so gets one more. D0 returns the second long.
    EXPECT_EQ(l(0x100888), 0xFA50FA50u);
    EXPECT_EQ(qv_d(qvm_cpu, 0), 0xFA50FA50u);
    run(RANDOM2);
    EXPECT_EQ(l(0x100884), 0x2D2D2D23u);
    EXPECT_EQ(l(0x100888), 0xE394E392u);
}

}  // namespace

}  // namespace input_random_test
