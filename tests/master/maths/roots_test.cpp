// Square root, rotation lookup, cosine and the four distance scalers.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "cpu68k/qv_kit.h"
#include "tests/harness.h"

// Runs master routines by their entry address and checks the registers and condition codes they
// leave. The fixture registers this table before each test; inputs then go in through D0 or, for
// the distance scalers, through two places in master memory.
extern const qv_fn_desc master_roots_fns[];
extern const uint32_t master_roots_fns_n;

namespace roots_test {

namespace {

constexpr uint32_t SP = 0x10F000, ISQRT = 0x02A1C2, LOOKUP = 0x02A220, COS = 0x02A234, SIN = 0x02A238;
constexpr uint32_t DIV7 = 0x020818, DIV4 = 0x02088C, SCALED_A = 0x0219BE, SCALED_B = 0x022846;
// The scalers read the squared distance as a long at CUR_DIST. The word at ARENA, doubled, is the
// byte offset into a scale table.
constexpr uint32_t CUR_DIST = 0x101C4C, ARENA = 0x900210;

class Roots : public ::testing::Test {
protected:
    void SetUp() override {
        hx_fresh();
        ASSERT_TRUE(hx_register(qvm_rt, master_roots_fns, master_roots_fns_n));
    }
    static uint8_t ccr() { return qv_ccr_get(qvm_cpu); }
};

// The root is read as the whole of D1, so stray upper bits fail the comparisons too.
uint32_t isqrt(uint32_t v) {
    hx_fill_registers(qvm_cpu);
    qv_set_d(qvm_cpu, 0, v);
    hx_run_returning(qvm_rt, ISQRT, SP);
    return qv_d(qvm_cpu, 1);
}

TEST_F(Roots, SquareRootOfTheEdgesKeepsD4ToD6AndLeavesBits16To17InD0) {
    struct row {
        uint32_t in, root;
    };
    const row rows[] = {{0, 0},          {1, 1},          {2, 1},          {3, 1},
                        {4, 2},          {0x00030000, 443}, {0xFFFFFFFF, 0xFFFF}, {0xFFFE0001, 0xFFFF},
                        {0xFFFE0000, 0xFFFE}, {0x640000, 2560}, {0x63FFFF, 2559}};
    for (const row& r : rows) {
        EXPECT_EQ(isqrt(r.in), r.root) << std::hex << r.in;
        EXPECT_EQ(qv_d(qvm_cpu, 0), (r.in >> 16) & 3) << std::hex << r.in;
        // N 0, Z only for a root of 0, V 0, C 0, X 0.
        EXPECT_EQ(qv_ccr_get(qvm_cpu), r.root == 0 ? 0x04 : 0x00) << std::hex << r.in;
        hx_expect_kept(qvm_cpu, 0x70, 0x7F);
    }
}

TEST_F(Roots, SquareRootIsTheFloorOverASweep) {
    hx_log_writes(false);
    uint32_t seed = 12345;
    for (int i = 0; i < 3000; ++i) {
        uint32_t v;
        if (i < 1000) {
            uint32_t k = uint32_t(i) * 65;   // around exact squares
            // i % 3 puts v one below, on or one above the square. At i = 0 that is 0 - 1, which
            // wraps to 0xFFFFFFFF, the largest input.
            v = k * k + uint32_t(i % 3) - 1;
        } else {
            seed = seed * 1664525u + 1013904223u;
            v = seed >> (i % 17);
        }
        // A first guess that the two loops settle. Their products need 64 bits: for v 0xFFFFFFFF,
        // 65536 squared would wrap to 0 and pass as not above v.
        uint32_t want = uint32_t(std::sqrt(double(v)));
        while (uint64_t(want) * want > v) --want;
        while (uint64_t(want + 1) * (want + 1) <= v) ++want;
        ASSERT_EQ(isqrt(v), want) << std::hex << v;
    }
}

TEST_F(Roots, LookupReadsTheLongOfTheHalvedAngle) {
    hx_rom_l(BOARD_MASTER, 0x090000, 0x80001234);
    hx_rom_l(BOARD_MASTER, 0x090004, 0x00000000);
    hx_rom_l(BOARD_MASTER, 0x0AFFFC, 0x7FFF0001);
    struct row {
        uint32_t d0, want;
        uint8_t ccr;
    };
    // Bit 0 and the upper word of D0 drop out: 0xFFFF becomes 0xFFFE, doubled 0x1FFFC, hence
    // 0x0AFFFC. All flags start set, so X, V and C must be cleared.
    const row rows[] = {{0x00000000, 0x80001234, 0x08}, {0xABCD0001, 0x80001234, 0x08},
                        {0x00000002, 0x00000000, 0x04}, {0x0000FFFF, 0x7FFF0001, 0x00}};
    for (const row& r : rows) {
        qv_set_d(qvm_cpu, 0, r.d0);
        qv_ccr_set(qvm_cpu, 0x1F);
        hx_run_returning(qvm_rt, LOOKUP, SP);
        EXPECT_EQ(qv_d(qvm_cpu, 0), r.want) << std::hex << r.d0;
        EXPECT_EQ(qv_a(qvm_cpu, 0), 0x00090000u);
        EXPECT_EQ(qv_ccr_get(qvm_cpu), r.ccr) << std::hex << r.d0;
    }
}

TEST_F(Roots, CosineAddsAQuarterTurnAndRunsOnIntoTheSine) {
    uint8_t seen = 0;
    // Taken on entry to the sine, where X still holds the carry of the word add: 0xC000 + 0x4000
    // wraps to 0 with X set.
    hx_stub(qvm_rt, SIN, [&] { seen = qv_ccr_get(qvm_cpu); });
    for (auto [in, out, x] : {std::tuple{0xC000u, 0x0000u, 1}, {0x1000u, 0x5000u, 0}, {0x4000u, 0x8000u, 0}}) {
        qv_set_d(qvm_cpu, 0, 0x12340000 | in);
        hx_run_returning(qvm_rt, COS, SP);
        ASSERT_EQ(hx_calls.size(), 1u);
        EXPECT_EQ(hx_calls[0].d[0], 0x12340000 | out);
        EXPECT_EQ((seen >> 4) & 1, x) << std::hex << in;
        hx_calls.clear();
    }
}

TEST_F(Roots, ScalersClampTheRootAt2560) {
    hx_rom_w16(BOARD_MASTER, 0x0219EC + 6, 0x8000);   // arena word 3
    hx_rom_w16(BOARD_MASTER, 0x022874 + 6, 0xFFFF);
    struct row {
        uint32_t dist;
        uint16_t div7, div4, half, most;
    };
    // Distance 4900 has root 70: a quarter is 17, the table word 0x8000 halves it to 35, and
    // 0xFFFF, just under one, gives 69. The seventh falls short on exact multiples: root 14 gives
    // 1, root 70 gives 9.
    const row rows[] = {
        {48, 0, 1, 3, 5},   {49, 0, 1, 3, 6},   {196, 1, 3, 7, 13}, {4900, 9, 17, 35, 69},
        {0x640000, 365, 640, 1280, 2559}, {0x63FFFF, 365, 639, 1279, 2558}, {0xFFFFFFFF, 365, 640, 1280, 2559},
    };
    for (const row& r : rows) {
        hx_poke(BOARD_MASTER, CUR_DIST, 4, r.dist);
        for (auto [entry, want] : {std::pair{DIV7, r.div7}, {DIV4, r.div4}, {SCALED_A, r.half}, {SCALED_B, r.most}}) {
            hx_poke(BOARD_MASTER, ARENA, 2, 3);
            hx_fill_registers(qvm_cpu);
            hx_run_returning(qvm_rt, entry, SP);
            EXPECT_EQ(qv_d<uint16_t>(qvm_cpu, 6), want) << std::hex << entry << " " << r.dist;
            // D1 keeps the root from before the clamp, 65535 for the largest distance.
            EXPECT_EQ(qv_d(qvm_cpu, 1), uint32_t(std::sqrt(double(r.dist)))) << std::hex << entry;
            bool table = entry == SCALED_A || entry == SCALED_B;
            EXPECT_EQ(qv_d(qvm_cpu, 0), table ? 6u : (r.dist >> 16) & 3) << std::hex << entry;
            EXPECT_EQ(qv_ccr_get(qvm_cpu) & 0x10, 0) << std::hex << entry;   // a compare leaves X
            hx_expect_kept(qvm_cpu, 0xBC, table ? 0x7E : 0x7F);
        }
    }
}

TEST_F(Roots, ScaledPairIndexesByTheDoubledArenaWord) {
    // 0x8003 doubles to 0x0006 (the same entry as 3) with X = 1.
    hx_rom_w16(BOARD_MASTER, 0x0219EC + 6, 0x4000);
    hx_rom_w16(BOARD_MASTER, 0x022874 + 6, 0x2000);
    // The root is 1000; 0x4000 of 65536 is a quarter, 250, and 0x2000 an eighth, 125.
    hx_poke(BOARD_MASTER, CUR_DIST, 4, 1000 * 1000);
    for (auto [entry, want, table] : {std::tuple{SCALED_A, 250, 0x0219ECu}, {SCALED_B, 125, 0x022874u}}) {
        hx_poke(BOARD_MASTER, ARENA, 2, 0x8003);
        hx_run_returning(qvm_rt, entry, SP);
        EXPECT_EQ(qv_d<uint16_t>(qvm_cpu, 6), want);
        EXPECT_EQ(qv_a(qvm_cpu, 0), table);
        EXPECT_EQ(qv_ccr_get(qvm_cpu) & 0x10, 0x10);
    }
}

}  // namespace

}  // namespace roots_test
