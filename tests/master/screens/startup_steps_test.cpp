// The power-on check steps through the built step dispatcher (0x008C4A):
// the frames a working board takes, the status words, the shared RAM
// clearing, and the endless loop after a read-back that differs.
#include <vector>

#include "tests/master/main_fixture.h"

extern const qv_fn_desc master_startup_steps_fns[];
extern const uint32_t master_startup_steps_fns_n;

namespace startup_steps_test {

namespace startup_t {

using mt::set_w;
using mt::w;

constexpr uint32_t SP = 0x10F000;
constexpr uint32_t DISPATCH = 0x008C4A, TABLE = 0x008C6E;
constexpr uint32_t STEP = 0x100AE0, RUNNING = 0x100AF0, COUNT = 0x100AF2;
constexpr uint32_t ST_WORK = 0x900380, ST_SLAVE = 0x900382, ST_SHARED = 0x900384;
constexpr uint32_t STEPS[8] = {0x008CCC, 0x008CEC, 0x008D5E, 0x008D90, 0x008C8E, 0x008C8E, 0x008C8E, 0x008C8E};

class StartupSteps : public ::testing::Test {
protected:
    void SetUp() override {
        hx_fresh();
        ASSERT_TRUE(hx_register(qvm_rt, master_test_entry_fns, master_test_entry_fns_n));
        ASSERT_TRUE(hx_register(qvm_rt, master_startup_steps_fns, master_startup_steps_fns_n));
        for (uint32_t i = 0; i < 8; ++i) hx_rom_l(BOARD_MASTER, TABLE + 4 * i, STEPS[i]);
        hx_log_writes(false);
        set_w(RUNNING, 0xFFFF);
        set_w(STEP, 0);
    }
    static hx_result frame() { return hx_run_returning(qvm_rt, DISPATCH, SP); }
};

// A working board whose slave answers 2 on the n-th call of the wait step:
// 1 + 50 + n + 50 + 31 frames, the statuses of each step and the words left.
TEST_F(StartupSteps, WorkingBoardTakesItsFramesAndShowsTheStatuses) {
    for (int n : {2, 3, 7}) {
        SetUp();
        // Shared RAM above 0x903000 holds garbage until the last step.
        for (uint32_t a : {0x903000u, 0x904000u, 0x90FFFCu, 0x90FFFEu}) set_w(a, 0xBEEF);
        set_w(0x902FFE, 0x1234);
        int frames = 0, wait_calls = 0;
        std::vector<int> step_frames(8, 0);
        while (w(RUNNING) != 0 && frames < 1000) {
            uint16_t step = w(STEP);
            if (step == 2) {
                ++wait_calls;
                if (wait_calls == n) {
                    set_w(ST_SLAVE, 2);   // the slave's answer
                } else if (wait_calls > 1) {
                    set_w(ST_SLAVE, 1);   // its own check running
                }
            }
            frame();
            ++frames;
            ++step_frames[step & 7];
            if (step == 0) {
                EXPECT_EQ(w(ST_WORK), 0);
                EXPECT_EQ(w(ST_SLAVE), 0);
                EXPECT_EQ(w(ST_SHARED), 0);
            }
            if (step == 1) {
                EXPECT_EQ(w(ST_WORK), w(STEP) == 1 ? 1 : 2) << frames;
                EXPECT_EQ(w(0x102000), step_frames[1] - 1) << "the count written and read back";
            }
            if (step == 3) {
                EXPECT_EQ(w(ST_SHARED), w(STEP) == 3 ? 1 : 2) << frames;
            }
            if (step == 4 && step_frames[4] == 1) {
                for (uint32_t a : {0x903000u, 0x904000u, 0x90FFFCu, 0x90FFFEu}) EXPECT_EQ(w(a), 0) << std::hex << a;
                EXPECT_EQ(w(0x902FFE), 0x1234) << "below the cleared range";
                set_w(0x904000, 0x7777);   // later calls do not clear again
            }
            EXPECT_EQ(w(0x900014), 13);
        }
        EXPECT_EQ(frames, 1 + 50 + n + 50 + 31) << "n " << n;
        EXPECT_EQ(step_frames, (std::vector<int>{1, 50, n, 50, 31, 0, 0, 0}));
        EXPECT_EQ(w(STEP), 4);
        EXPECT_EQ(w(COUNT), 31);
        EXPECT_EQ(w(ST_WORK), 2);
        EXPECT_EQ(w(ST_SLAVE), 2);
        EXPECT_EQ(w(ST_SHARED), 2);
        EXPECT_EQ(w(0x102000), 49);
        EXPECT_EQ(w(0x904000), 0x7777);
    }
}

// The RAM test's registers and the sign-extended address compare: one word
// per call.
TEST_F(StartupSteps, RamTestTestsOneWordPerCall) {
    struct tc {
        uint32_t entry, word, a1, status;
    };
    for (tc t : {tc{0x008CEC, 0x102000, 0x10C000, ST_WORK}, tc{0x008D90, 0x903000, 0x910000, ST_SHARED}}) {
        SetUp();
        hx_log_writes(true);
        set_w(COUNT, 17);
        hx_fill_registers(qvm_cpu);
        hx_result r = hx_run_returning(qvm_rt, t.entry, SP);
        EXPECT_EQ(w(t.word), 17);
        EXPECT_EQ(w(t.word + 2), 0) << "the next word is not tested";
        EXPECT_EQ(w(COUNT), 18);
        EXPECT_EQ(w(t.status), 1);
        EXPECT_EQ(qv_a(qvm_cpu, 0), t.word + 2);
        EXPECT_EQ(qv_a(qvm_cpu, 1), t.a1);
        EXPECT_EQ(qv_d<uint16_t>(qvm_cpu, 0), 17);
        EXPECT_EQ(qv_d<uint16_t>(qvm_cpu, 7), 17);
        hx_expect_kept(qvm_cpu, 0x7E, 0x7C);
        EXPECT_EQ(r.insns, 15);
        EXPECT_EQ(hx_written_outside(SP - 16, SP),
                  (std::set<uint32_t>{0x1E6000, t.status, t.word, COUNT}));
    }
}

// A word that reads back otherwise: status 3, the check stopped, and the
// routine never returns (it yields at every pass of its loop).
TEST_F(StartupSteps, DifferingReadBackLoopsWithStatusThree) {
    for (uint32_t word : {0x102000u, 0x903000u}) {
        SetUp();
        bool work = word == 0x102000;
        set_w(STEP, work ? 1 : 3);
        set_w(COUNT, 5);
        int id = hx_watch(qvm_rt, HX_READS, word, word + 2,
                          [word](const hx_access&) { hx_poke(BOARD_MASTER, word, 2, 0x00FF); });
        hx_opts o;
        o.sp = SP;
        o.per_slice = 50;
        o.max_slices = 20;
        int yields = 0;
        o.on_yield = [&](int) { ++yields; };
        hx_result r = hx_run(qvm_rt, DISPATCH, o);
        hx_unwatch(id);
        EXPECT_FALSE(r.returned);
        EXPECT_EQ(r.fatal, 0);
        EXPECT_EQ(r.slices, 20);
        EXPECT_EQ(yields, 20);
        EXPECT_EQ(w(work ? ST_WORK : ST_SHARED), 3);
        EXPECT_EQ(w(RUNNING), 0);
        EXPECT_EQ(w(COUNT), 5) << "the count is not stepped";
        EXPECT_EQ(w(STEP), work ? 1 : 3);
    }
}

// The wait step: the slave's 3 (failed) keeps the check in step 2.
TEST_F(StartupSteps, WaitStepStaysOnAFailedSlave) {
    set_w(STEP, 2);
    frame();
    EXPECT_EQ(w(ST_SLAVE), 1);
    EXPECT_EQ(w(COUNT), 1);
    for (int i = 0; i < 10; ++i) {
        set_w(ST_SLAVE, 3);
        frame();
    }
    EXPECT_EQ(w(STEP), 2);
    EXPECT_EQ(w(COUNT), 1);
    EXPECT_EQ(w(ST_SLAVE), 3);
    EXPECT_EQ(w(RUNNING), 0xFFFF);
}

}  // namespace startup_t

}  // namespace startup_steps_test
