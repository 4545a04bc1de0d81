// The slave's error monitor: it jumps through its table for a command it
// finds, and repeats the lookup for good, yielding, for one it does not.
#include "tests/slave/slave_fixture.h"

extern const qv_fn_desc slave_exceptions_fns[];
extern const uint32_t slave_exceptions_fns_n;

namespace exceptions_test {

namespace {

constexpr uint32_t MONITOR = 0x000458, TARGET = 0x005000;

class SlaveExceptions : public ::testing::Test {
protected:
    void SetUp() override {
        hx_fresh();
        ASSERT_TRUE(hx_register(qvs_rt, slave_exceptions_fns, slave_exceptions_fns_n));
        hx_stub(qvs_rt, TARGET);
    }
};

TEST_F(SlaveExceptions, MonitorJumpsThroughItsTableOrRepeatsTheLookup) {
    hx_rom_w16(BOARD_SLAVE, 0x71E, 0x8003);
    hx_rom_l(BOARD_SLAVE, 0x5F2 + 8, 0x03000000 | TARGET);   // third entry: code 3
    hx_result r = hx_run_returning(qvs_rt, MONITOR, st::SP);
    EXPECT_EQ(hx_calls_to(TARGET), 1);
    EXPECT_EQ(r.insns, 3 + 3 + 2 * 5 + 6 + 1);
    // No entry for the code: the lookup repeats for good (the bit clear is dropped).
    SetUp();
    hx_rom_w16(BOARD_SLAVE, 0x71E, 0x8009);
    hx_opts o;
    o.sp = st::SP;
    o.per_slice = 50;
    o.max_slices = 20;
    hx_result w = hx_run(qvs_rt, MONITOR, o);
    EXPECT_FALSE(w.returned);
    EXPECT_EQ(w.slices, 20);
    EXPECT_EQ(hx_calls_to(TARGET), 0);
}

}  // namespace

}  // namespace exceptions_test
