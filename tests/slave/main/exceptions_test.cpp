// The slave's error monitor: it jumps through its table for a command it
// finds, and repeats the lookup for good, yielding, for one it does not; the
// handler's rte reached without an interrupt frame ends the run.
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

// Each entry taken with an exception frame at A7 whose PC lies outside this
// code: the dump, the save and the swap run into the waiting monitor, and
// nothing outside the program ROM is written.
TEST_F(SlaveExceptions, EntriesWriteOnlyTheRomAndEndInTheWaitingMonitor) {
    const uint32_t entries[] = {0x23A, 0x258, 0x27A, 0x2A2, 0x2C2, 0x2E6, 0x30C, 0x336, 0x350, 0x374, 0x398, 0x22A, 0x100};
    for (uint32_t e : entries) {
        SCOPED_TRACE(e);
        SetUp();
        st::vectors(0x001000, {{1, e}});
        st::set_w(st::SP - 0x100, 0x2700);
        st::set_l(st::SP - 0x100 + 2, 0x012345);
        hx_opts o;
        o.sp = st::SP - 0x100;
        o.per_slice = 1000;
        o.max_slices = 5;
        hx_result r = hx_take_irq(qvs_rt, 1, o);
        EXPECT_FALSE(r.returned);
        EXPECT_EQ(r.fatal, 0);
        for (uint32_t a : hx_written_outside(st::SP - 0x200, st::SP)) EXPECT_LT(a, 0x080000u) << std::hex << a;
    }
}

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

// The handler's rte (stacked PC inside the monitor's code) reached by a plain
// call, with no interrupt frame on the stack: the run ends with status 6.
TEST_F(SlaveExceptions, AnRteWithoutAnInterruptFrameEndsTheRun) {
    hx_opts o;
    o.sp = st::SP;
    hx_result r = hx_run(qvs_rt, 0x000118, o);
    EXPECT_FALSE(r.returned);
    EXPECT_EQ(r.fatal, 6);
}

}  // namespace

}  // namespace exceptions_test
