// The control level from the four control words.
#include <gtest/gtest.h>

#include <iterator>

#include "cpu68k/qv_kit.h"
#include "tests/harness.h"

extern const qv_fn_desc master_vehicle_controls_fns[];
extern const uint32_t master_vehicle_controls_fns_n;

namespace {

constexpr uint32_t SP = 0x10F000, LEVEL = 0x0156B0;

uint16_t w(uint32_t a) { return uint16_t(hx_peek(BOARD_MASTER, a, 2)); }
void set_w(uint32_t a, uint16_t v) { hx_poke(BOARD_MASTER, a, 2, v); }

TEST(VehicleControls, LevelRisesAndFallsByItsSteps) {
    struct tc {
        const char* what;
        int16_t ch[4];
        uint16_t gain, base, rise, fall, level;
        uint16_t sum, level2;
    } cases[] = {
        // S = max(|-72|, |10|) + max(|5|, |-64|) = 136
        {"target reached", {-72, 5, 10, -64}, 2, 100, 1000, 0xFFF8, 300, 136 + 96, 372},
        {"rise limited", {-72, 5, 10, -64}, 2, 100, 50, 0xFFF8, 300, 136 + 96, 350},
        {"rise of exactly the limit", {-72, 5, 10, -64}, 2, 100, 72, 0xFFF8, 300, 136 + 96, 372},
        {"fall of -3 reaches the target", {0, 0, 3, 0}, 1, 97, 10, 0xFFF8, 103, 99, 100},
        {"fall of -20 steps by -8", {0, 0, 3, 0}, 1, 80, 10, 0xFFF8, 103, 99, 95},
        {"channel 2 larger than 0", {1, 0, -5, 0}, 16, 0, 1000, 0xFFF8, 0, 101, 80},
        {"channel 3 larger than 1", {0, 2, 0, -7}, 16, 0, 1000, 0xFFF8, 0, 103, 112},
        // the product's low word: 200 x 400 = 80,000 = 0x13880
        {"gain product wraps", {100, 100, 0, 0}, 400, 0, 0xFFFF, 0xFFF8, 0, 296, 0x3880},
    };
    for (const tc& t : cases) {
        SCOPED_TRACE(t.what);
        hx_fresh();
        ASSERT_TRUE(hx_register(qvm_rt, master_vehicle_controls_fns, master_vehicle_controls_fns_n));
        for (int i = 0; i < 4; i++) set_w(0x100180 + 2 * i, uint16_t(t.ch[i]));
        set_w(0x100110, 0x7000);
        set_w(0x100140, 0x7000);
        set_w(0x102220, t.base);
        set_w(0x102222, t.gain);
        set_w(0x102224, t.rise);
        set_w(0x102226, t.fall);
        set_w(0x102202, t.level);
        hx_fill_registers(qvm_cpu);
        hx_writes.clear();
        hx_run_returning(qvm_rt, LEVEL, SP);
        EXPECT_EQ(w(0x102200), t.sum);
        EXPECT_EQ(w(0x102202), t.level2);
        EXPECT_EQ(hx_written_outside(SP - 16, SP), (std::set<uint32_t>{0x102200, 0x102202}));
        hx_expect_kept(qvm_cpu, 0xF0, 0x7F);
    }
}

}  // namespace
