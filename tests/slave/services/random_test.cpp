// The slave's random word: the sequence from the start-up seed, its period,
// the word 0, and the registers and flags it leaves.
#include "tests/slave/print_fixture.h"

namespace random_test {

namespace {

using namespace print_t;

constexpr uint32_t RANDOM = 0x010918, WORD = 0x107100;

uint16_t step() {
    run(RANDOM);
    return w(WORD);
}

TEST_F(SlavePrint, RandomFromTheSeedGivesItsSequence) {
    set_l(WORD, 0xA5A5A5A5);   // the start-up seed
    const uint16_t want[] = {0x4B4A, 0x9695, 0x2D2B, 0x5A56, 0xB4AC, 0x6959};
    for (uint16_t v : want) {
        hx_fill_registers(qvs_cpu);
        uint32_t d0 = qv_d(qvs_cpu, 0), d1 = qv_d(qvs_cpu, 1);
        uint16_t old = w(WORD);
        hx_writes.clear();
        hx_result r = run(RANDOM);
        EXPECT_EQ(w(WORD), v);
        EXPECT_EQ(qv_d(qvs_cpu, 0), (d0 & 0xFFFF0000u) | v);   // the upper words kept
        EXPECT_EQ(qv_d(qvs_cpu, 1) >> 16, d1 >> 16);
        EXPECT_EQ(qv_d<uint16_t>(qvs_cpu, 1), uint16_t((uint16_t(old << 2) ^ old) << 2));
        // N and Z of the new word, V and C clear, X the old bit 15
        EXPECT_EQ(qvs_cpu.r[QV_X], old >> 15) << std::hex << old;
        EXPECT_EQ(qvs_cpu.r[QV_N], v >> 15);
        EXPECT_EQ(qvs_cpu.r[QV_Z], 0);
        EXPECT_EQ(qvs_cpu.r[QV_V], 0);
        EXPECT_EQ(qvs_cpu.r[QV_C], 0);
        hx_expect_kept(qvs_cpu, 0xFC, 0x7F);
        EXPECT_EQ(written(), std::set<uint32_t>{WORD});
        EXPECT_EQ(r.insns, 8);
    }
    EXPECT_EQ(w(WORD + 2), 0xA5A5);   // the seed's second word is left alone
}

TEST_F(SlavePrint, RandomRepeatsWithPeriod4599AndNeverReturnsToTheSeed) {
    hx_log_writes(false);
    set_w(WORD, 0xA5A5);
    const uint16_t first = step();
    int period = 0;
    bool seed_seen = false;
    for (int n = 1; n <= 70000 && period == 0; n++) {
        uint16_t v = step();
        if (v == 0xA5A5) seed_seen = true;
        if (v == first) period = n;
    }
    EXPECT_EQ(period, 4599);
    EXPECT_FALSE(seed_seen);
}

TEST_F(SlavePrint, RandomZeroStaysZero) {
    set_w(WORD, 0);
    for (int n = 0; n < 3; n++) {
        EXPECT_EQ(step(), 0);
        EXPECT_EQ(qvs_cpu.r[QV_Z], 1);
        EXPECT_EQ(qvs_cpu.r[QV_X], 0);
    }
    // 0x8000 loses its only bit: 0 from then on
    set_w(WORD, 0x8000);
    EXPECT_EQ(step(), 0);
    EXPECT_EQ(qvs_cpu.r[QV_X], 1);
    EXPECT_EQ(qvs_cpu.r[QV_Z], 1);
}

}  // namespace

}  // namespace random_test
