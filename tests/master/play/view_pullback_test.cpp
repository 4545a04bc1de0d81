// The view pull-back, both copies through one table.
#include <gtest/gtest.h>

#include <set>

#include "cpu68k/qv_kit.h"
#include "tests/harness.h"

extern const qv_fn_desc master_view_pullback_fns[];
extern const uint32_t master_view_pullback_fns_n;

namespace view_pullback_test {

namespace {

constexpr uint32_t SP = 0x10F000;
uint16_t w(uint32_t a) { return uint16_t(hx_peek(BOARD_MASTER, a, 2)); }
void set_w(uint32_t a, uint16_t v) { hx_poke(BOARD_MASTER, a, 2, v); }

TEST(ViewPullback, BothCopies) {
    struct row {
        uint16_t stop, timer, countdown, toggle;
        uint16_t mode;                      // 0x900f8c after (0: not written)
        int16_t e80, e82, e84;              // steps of the view words
        int64_t insns;
    };
    const row rows[] = {
        {0, 100, 50, 0, 0, 0, 0, 0, 3},
        {1, 120, 50, 0, 2, 20, 14, 62, 18},
        {1, 119, 50, 0, 1, 20, 14, 62, 19},
        {1, 119, 50, 1, 1, 16, 8, 48, 18},
        {1, 200, 0, 0, 2, 0, 0, 0, 10},
    };
    for (uint32_t entry : {0x0135A0u, 0x0136D6u}) {
        for (const row& k : rows) {
            SCOPED_TRACE(testing::Message() << std::hex << entry << " " << std::dec << k.timer << " " << k.countdown);
            hx_fresh();
            ASSERT_TRUE(hx_register(qvm_rt, master_view_pullback_fns, master_view_pullback_fns_n));
            set_w(0x100960, k.stop);
            set_w(0x100922, k.timer);
            set_w(0x10C91E, k.countdown);
            set_w(0x10C920, k.toggle);
            set_w(0x901E80, 0x1000);
            set_w(0x901E82, 0x2000);
            set_w(0x901E84, 0xFFF0);
            set_w(0x100970, 0x0010);
            hx_writes.clear();
            hx_fill_registers(qvm_cpu);
            hx_result r = hx_run_returning(qvm_rt, entry, SP);
            EXPECT_EQ(r.insns, k.insns);
            if (!k.stop) {
                EXPECT_TRUE(hx_written_outside(SP - 16, SP).empty());
                continue;
            }
            EXPECT_EQ(w(0x900F8C), k.mode);
            EXPECT_EQ(qv_d(qvm_cpu, 0), 0x11110000u | k.mode);
            EXPECT_EQ(w(0x100970), uint16_t(0x0010 - 172)) << "wraps";
            EXPECT_EQ(w(0x901E80), uint16_t(0x1000 + k.e80));
            EXPECT_EQ(w(0x901E82), uint16_t(0x2000 + k.e82));
            EXPECT_EQ(w(0x901E84), uint16_t(0xFFF0 + k.e84));
            std::set<uint32_t> want = {0x900F8C, 0x100970};
            if (k.countdown) {
                want.insert({0x10C91E, 0x901F08, 0x901E80, 0x901E82, 0x901E84});
                EXPECT_EQ(w(0x10C91E), k.countdown - 1);
                EXPECT_EQ(w(0x901F08), 1);
            }
            EXPECT_EQ(hx_written_outside(SP - 16, SP), want);
            hx_expect_kept(qvm_cpu, 0xFE, 0x7F);
        }
    }
}

}  // namespace

}  // namespace view_pullback_test
