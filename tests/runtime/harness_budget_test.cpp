// The run's budget of the harness: a routine that does not return fails the
// test within a bounded number of units, the message naming the routine and
// the units spent, where the old slices-only bound let such a run go on for
// ever; a run that ends by its slice count, or returns within its budget,
// does not fail. The routine is synthetic:
//
//   020500  addq.w  #1,$100500       ; passes
//   020506  tst.w   $100502          ; the exit flag
//   02050C  beq.s   $020500          ; loops until the flag is set
//   02050E  rts
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "cpu68k/qv_kit.h"
#include "tests/harness.h"

namespace harness_budget_test {

namespace {

constexpr uint32_t SP = 0x10F000, PASSES = 0x100500, EXIT_FLAG = 0x100502, LOOP = 0x020500;

uint32_t hx_loop(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x020500)
    QV_AT(0x020500) qv_addi_at<uint16_t>(rt, 1, PASSES);
    QV_AT(0x020506) qv_tst_at<uint16_t>(rt, EXIT_FLAG);
    QV_AT(0x02050C) QV_BCC(qv_cond(c, QV_CC_EQ), 0x02050C, 0x020500);
    QV_AT(0x02050E) QV_RTS(0x02050E);
    QV_END(hx_loop)
}
const uint32_t loop_cases[] = {0x020500, 0x020506, 0x02050C, 0x02050E};
const qv_fn_desc loop_fns[] = {{"hx_loop", 0x020500, 0x02050E, 4, hx_loop, loop_cases, std::size(loop_cases)}};

class HarnessBudget : public ::testing::Test {
protected:
    void SetUp() override {
        hx_fresh();
        hx_log_writes(false);
        ASSERT_TRUE(hx_register(qvm_rt, loop_fns, 1));
    }
    uint32_t passes() { return hx_peek(BOARD_MASTER, PASSES, 2); }
};

}  // namespace

// With the default options the loop gets the whole default budget in one
// slice, and fails when that is spent; slices alone would let it go on for
// as many slices as the test allows.
TEST_F(HarnessBudget, ARoutineThatNeverReturnsFailsWithinTheDefaultBudgetNamingIt) {
    hx_result r{};
    EXPECT_NONFATAL_FAILURE(r = hx_run(qvm_rt, LOOP, {.on_yield = {}, .sp = SP}),
                            "hx_loop (0x020500) did not return within the run's budget");
    EXPECT_FALSE(r.returned);
    EXPECT_EQ(r.slices, 1) << "the first slice is cut to the budget";
    // The driver's call takes one unit and a pass three (addq, tst, beq):
    // (2^26 - 1) / 3 = 22,369,621 passes, the 16-bit count ending at 0x5555.
    EXPECT_EQ(passes(), 0x5555u);
}

// A budget of the test's own, over several slices: the message gives the
// units spent and the budget; the last slice is cut to what is left.
TEST_F(HarnessBudget, ATestsOwnBudgetOverSeveralSlicesNamesTheUnitsSpent) {
    hx_result r{};
    EXPECT_NONFATAL_FAILURE(r = hx_run(qvm_rt, LOOP, {.per_slice = 400, .budget = 1000, .on_yield = {}, .sp = SP}),
                            "units spent of 1000, in 3 slices");
    EXPECT_FALSE(r.returned);
    EXPECT_EQ(r.slices, 3);
    // Three units a pass, one of them the driver's call: about a third of the budget in passes.
    EXPECT_GE(passes(), 330u);
    EXPECT_LE(passes(), 334u);
}

// The same level-3 handler that never ends: named by its vector.
TEST_F(HarnessBudget, AnInterruptHandlerThatNeverEndsIsNamedByItsLevelAndVector) {
    hx_rom_l(BOARD_MASTER, 0x60 + 4 * 3, LOOP);
    qv_set_a(qvm_cpu, 7, SP);
    EXPECT_NONFATAL_FAILURE(hx_take_irq(qvm_rt, 3, {.budget = 5000, .on_yield = {}}),
                            "the level-3 interrupt handler hx_loop (0x020500) did not return");
}

// Ending by the slice count is the test's own choice: no failure, however
// long the routine would still run.
TEST_F(HarnessBudget, ARunEndedByItsSliceCountDoesNotFail) {
    hx_result r = hx_run(qvm_rt, LOOP, {.per_slice = 300, .max_slices = 3, .on_yield = {}, .sp = SP});
    EXPECT_FALSE(r.returned);
    EXPECT_EQ(r.slices, 3);
}

// The flag set after the second slice: the loop's last pass and the rts
// come in the third. Within its budget the routine passes; with a budget
// spent before the flag is set it fails.
TEST_F(HarnessBudget, ARoutineThatReturnsWithinItsBudgetPasses) {
    auto set_flag = [](int slice) {
        if (slice == 2) hx_poke(BOARD_MASTER, EXIT_FLAG, 2, 1);
    };
    hx_result r = hx_run(qvm_rt, LOOP, {.per_slice = 300, .budget = 1000, .on_yield = set_flag, .sp = SP});
    EXPECT_TRUE(r.returned);
    EXPECT_TRUE(r.balanced);
    EXPECT_EQ(r.slices, 3);

    SetUp();
    EXPECT_NONFATAL_FAILURE(
        r = hx_run(qvm_rt, LOOP, {.per_slice = 300, .budget = 450, .on_yield = set_flag, .sp = SP}),
        "hx_loop (0x020500) did not return within the run's budget");
    EXPECT_FALSE(r.returned);
    EXPECT_EQ(r.slices, 2);
}

}  // namespace harness_budget_test
