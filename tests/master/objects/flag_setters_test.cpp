// The record flag setters, the quarter turn towards the own vehicle and the
// limited turn to the reverse bearing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cpu68k/qv_kit.h"
#include "tests/harness.h"

extern const qv_fn_desc master_flag_setters_fns[];
extern const uint32_t master_flag_setters_fns_n;

namespace flag_setters_test {

namespace {

constexpr uint32_t SP = 0x10F000, FLAGS_15 = 0x017BF8, FLAGS_AND2 = 0x017C1C, FLAGS_0 = 0x017C40,
                   QUADRANT = 0x016776, TURN = 0x01717E;

uint32_t peek(uint32_t a) { return hx_peek(BOARD_MASTER, a, 2); }
void poke(uint32_t a, uint32_t v) { hx_poke(BOARD_MASTER, a, 2, v); }

void fresh() {
    hx_fresh();
    ASSERT_TRUE(hx_register(qvm_rt, master_flag_setters_fns, master_flag_setters_fns_n));
}

// Records at offsets 0x1000.. (count word + 1 of them); the flag and stamp of
// the record after the range stay.
TEST(FlagSetters, RangeAndValues) {
    struct {
        uint32_t entry;
        uint16_t before, after;
        bool stamp;
        int64_t units;   // for three records
    } cases[] = {
        {FLAGS_15, 7, 15, false, 4 + 3 * 3}, {FLAGS_AND2, 15, 2, false, 4 + 3 * 3},
        {FLAGS_AND2, 7, 2, false, 4 + 3 * 3}, {FLAGS_AND2, 1, 0, false, 4 + 3 * 3},
        {FLAGS_0, 15, 0, true, 5 + 3 * 4},
    };
    for (auto& k : cases) {
        fresh();
        poke(0x900A10, 0x1000);
        poke(0x900A00, 2);
        for (uint32_t r = 0; r < 4; r++) {
            poke(0x905000 + 0x100 * r + 20, k.before);
            poke(0x905000 + 0x100 * r + 80, 0x77);
        }
        hx_fill_registers(qvm_cpu);
        hx_writes.clear();
        hx_result r = hx_run_returning(qvm_rt, k.entry, SP);
        std::string at = std::to_string(k.entry) + " " + std::to_string(k.before);
        for (uint32_t i = 0; i < 3; i++) {
            EXPECT_EQ(peek(0x905000 + 0x100 * i + 20), k.after) << at;
            EXPECT_EQ(peek(0x905000 + 0x100 * i + 80), k.stamp ? 0u : 0x77u) << at;
        }
        EXPECT_EQ(peek(0x905300 + 20), k.before) << at;
        EXPECT_EQ(peek(0x905300 + 80), 0x77u) << at;
        EXPECT_EQ(r.insns, k.units + 1) << at;   // and the rts
        EXPECT_EQ(qv_a(qvm_cpu, 2), 0x904000u);
        EXPECT_EQ(qv_d<uint16_t>(qvm_cpu, 4), 0x1300u);
        EXPECT_EQ(qv_d<uint16_t>(qvm_cpu, 7), 0xFFFFu);
        EXPECT_EQ(qv_d<uint16_t>(qvm_cpu, 0), k.entry == FLAGS_15 ? 15u : k.entry == FLAGS_AND2 ? 2u : 0u);
        hx_expect_kept(qvm_cpu, k.entry == FLAGS_0 ? 0x6C : 0x6E, 0x7B);
    }
}

// A count word of 0xFFFF runs 65,536 times, the offset wrapping as a signed
// word (256 times round the 256 offsets).
TEST(FlagSetters, CountFFFFWrapsTheOffset) {
    fresh();
    hx_log_writes(false);
    poke(0x900A10, 0xFF00);
    poke(0x900A00, 0xFFFF);
    int writes = 0;
    hx_watch(qvm_rt, HX_WRITES, 0x8F0000, 0x920000, [&](const hx_access&) { writes++; });
    hx_result r = hx_run(qvm_rt, FLAGS_15, {.on_yield = {}, .sp = SP});
    EXPECT_TRUE(r.returned);
    EXPECT_EQ(writes, 65536);
    EXPECT_EQ(peek(0x904000 - 0x100 + 20), 15u);
    EXPECT_EQ(peek(0x904000 + 20), 15u);
}

TEST(FlagSetters, QuadrantFromOwn) {
    struct {
        uint16_t own_x, own_z, point;
        uint16_t quarter;
        int64_t units;
    } cases[] = {
        {100, 50, 40, 0x0000, 14},     // x differs more, positive
        {10, 200, 40, 0x4000, 15},     // z differs more, positive
        {0, 50, 40, 0x8000, 16},       // x: -40 against 10
        {40, 0, 40, 0xC000, 16},       // x difference 0, z negative
        {40, 100, 40, 0x4000, 14},     // x difference 0, z positive
        {40, 40, 40, 0x0000, 14},      // both 0
        {0x8000, 0, 0, 0x8000, 16},    // 0x8000 stays negative after neg
    };
    for (auto& k : cases) {
        fresh();
        poke(0x100100, k.own_x);
        poke(0x100102, k.own_z);
        poke(0x105000, k.point);
        poke(0x105002, 0x1234);   // never read
        qv_set_a(qvm_cpu, 2, 0x105000);
        hx_result r = hx_run_returning(qvm_rt, QUADRANT, SP);
        std::string at = std::to_string(k.own_x) + "," + std::to_string(k.own_z);
        EXPECT_EQ(qv_d<uint16_t>(qvm_cpu, 4), k.quarter) << at;
        EXPECT_EQ(qv_d<uint16_t>(qvm_cpu, 2), uint16_t(k.own_x - k.point)) << at;
        EXPECT_EQ(qv_d<uint16_t>(qvm_cpu, 3), uint16_t(k.own_z - k.point)) << at;
        EXPECT_EQ(r.insns, k.units) << at;
    }
}

TEST(FlagSetters, TurnToReverseBearing) {
    struct {
        uint16_t bearing, heading;
        uint16_t step;
    } cases[] = {
        {0x8000 + 400, 0, 336}, {0x8000 - 400, 0, 0xFEB0}, {0x8000 + 300, 0, 300},
        {0, 0, 0xFEB0},   // exactly opposite: 0x8000, read as negative
        {0x8000 - 336, 0, 0xFEB0}, {0x8000 - 335, 0, 0xFEB1}, {0x8000 + 335 + 0x1000, 0x1000, 335},
    };
    for (auto& k : cases) {
        fresh();
        poke(0x107880 + 0x200 + 72, k.bearing);
        poke(0x904000 + 0x200 + 10, k.heading);
        qv_set_a(qvm_cpu, 2, 0x904200);
        qv_set_a(qvm_cpu, 3, 0x107A80);
        hx_run_returning(qvm_rt, TURN, SP);
        EXPECT_EQ(qv_d<uint16_t>(qvm_cpu, 0), k.step) << k.bearing;
        EXPECT_EQ(peek(0x904200 + 10), uint16_t(k.heading + k.step)) << k.bearing;
    }
}

}  // namespace

}  // namespace flag_setters_test
