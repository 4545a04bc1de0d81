// The step: interrupts (priority, INTM, RPTC, vectors), IDLE, the timer,
// the stack rule and the error stop.
#include "tests/dsp/core_fixture.h"

namespace mdsp {
int c25_push(c25_state* s, uint16_t value);
}
namespace sdsp {
int c25_push(c25_state* s, uint16_t value);
}

namespace core_step_test {

using namespace dsptest;

namespace {

struct StepTest : CoreDspTest {
    void SetUp() override {
        CoreDspTest::SetUp();
        bx7dsp_set_programs(tiny_program, tiny_program);
        for (int d = 0; d < 2; d++)
            for (uint32_t a = 0; a < 0x10000; a++) put(d, uint16_t(a), T_NOP);
    }
};

}  // namespace

// Pending and enabled interrupts are taken in the order INT0, INT1, INT2,
// TINT, RINT, XINT; the vector's instruction runs in the same step.
TEST_F(StepTest, InterruptPriorityAndVectors) {
    struct Case {
        uint16_t ifr;
        int latch;
        uint16_t imr;
        uint16_t vector;
    } cases[] = {
        {C25_INT0 | C25_INT2 | C25_XINT, 1, 0x3F, 0x0002},
        {C25_INT1 | C25_INT2, 1, 0x3F, 0x0004},
        {C25_INT2 | C25_RINT, 1, 0x3F, 0x0006},
        {C25_RINT | C25_XINT, 1, 0x3F, 0x0018},    // TINT from the latch
        {C25_RINT | C25_XINT, 0, 0x3F, 0x001A},
        {C25_XINT, 0, 0x3F, 0x001C},
        {C25_INT0 | C25_XINT, 1, 0x08, 0x0018},    // IMR masks INT0
        {C25_INT0, 1, 0x37, 0x0002},
    };
    for (const Case& c : cases) {
        c25_start(m());
        m()->pc = 0x0100;
        m()->ifr = c.ifr;
        m()->tint_latch = c.latch;
        m()->imr = c.imr;
        uint64_t calls = tcalls[0];
        ASSERT_EQ(c25_step(m()), 1);
        EXPECT_EQ(m()->cur_pc, c.vector) << std::hex << c.ifr;
        EXPECT_EQ(m()->pc, c.vector + 1);
        EXPECT_EQ(tcalls[0], calls + 1);
        EXPECT_EQ(m()->intm, 1);
        EXPECT_EQ(m()->stack[7], 0x0100);
        EXPECT_EQ(m()->cdepth, 1);
        int bit = c.vector == 0x0002 ? 0 : c.vector == 0x0004 ? 1 : c.vector == 0x0006 ? 2 : c.vector == 0x0018 ? 3 : c.vector == 0x001A ? 4 : 5;
        if (bit == 3) {
            EXPECT_EQ(m()->tint_latch, 0);
            EXPECT_EQ(m()->ifr, c.ifr);
        } else {
            EXPECT_EQ(m()->ifr, c.ifr & ~(1 << bit));
            EXPECT_EQ(m()->tint_latch, c.latch);
        }
    }
}

TEST_F(StepTest, IntmAndRepeatCountBlockInterrupts) {
    m()->pc = 0x0100;
    m()->imr = 0x3F;
    m()->ifr = C25_INT0;
    m()->intm = 1;
    ASSERT_EQ(c25_step(m()), 1);
    EXPECT_EQ(m()->cur_pc, 0x0100);   // masked by INTM
    m()->intm = 0;
    put(0, 0x0101, T_RPTK, 3);
    ASSERT_EQ(c25_step(m()), 1);      // taken now: INT0 before 0x0101
    EXPECT_EQ(m()->cur_pc, 0x0002);
    // RPTK, then the repeated instruction runs before any interrupt.
    m()->intm = 0;
    m()->pc = 0x0101;
    ASSERT_EQ(c25_step(m()), 1);
    EXPECT_EQ(m()->rptc, 3u);
    m()->ifr = C25_INT0;
    ASSERT_EQ(c25_step(m()), 1);
    EXPECT_EQ(m()->cur_pc, 0x0102);   // RPTC not 0: no interrupt
    EXPECT_EQ(m()->rptc, 0u);
    ASSERT_EQ(c25_step(m()), 1);
    EXPECT_EQ(m()->cur_pc, 0x0002);
}

TEST_F(StepTest, IdleStepsOnlyTheTimerUntilAnInterrupt) {
    put(0, 0x0100, T_IDLE);
    m()->pc = 0x0100;
    m()->intm = 1;
    m()->imr = C25_INT0;
    ASSERT_EQ(c25_step(m()), 1);
    EXPECT_EQ(m()->idle, 1);
    EXPECT_EQ(m()->intm, 0);
    uint64_t insns = m()->insn_count, calls = tcalls[0];
    uint16_t tim = m()->tim;
    for (int i = 0; i < 10; i++) ASSERT_EQ(c25_step(m()), 1);
    EXPECT_EQ(m()->insn_count, insns);
    EXPECT_EQ(tcalls[0], calls);
    EXPECT_EQ(m()->tim, uint16_t(tim - 10));
    m()->ifr = C25_INT0;
    ASSERT_EQ(c25_step(m()), 1);
    EXPECT_EQ(m()->idle, 0);
    EXPECT_EQ(m()->cur_pc, 0x0002);
    EXPECT_EQ(m()->stack[7], 0x0101);   // resumes after the IDLE
}

TEST_F(StepTest, IdleNotHonouredDoesNothing) {
    put(1, 0x0100, T_IDLE);
    s()->pc = 0x0100;
    s()->honour_idle = 0;
    ASSERT_EQ(c25_step(s()), 1);
    EXPECT_EQ(s()->idle, 0);
}

// The timer rule: TIM counts down once per executed or idle step; when it
// reaches 0 it reloads from PRD and, while IMR bit 3 is set, latches TINT.
TEST_F(StepTest, TimerRule) {
    struct Case {
        uint16_t tim, prd, imr;
        int steps;
        uint16_t tim_after;
        int latched;
    } cases[] = {
        {3, 5, C25_TINT, 2, 1, 0},
        {3, 5, C25_TINT, 3, 5, 1},
        {3, 5, 0, 3, 5, 0},              // reload without latch
        {3, 5, C25_TINT, 8, 5, 1},       // 3 steps, then a period of 5
        {1, 0, 0, 1, 0, 0},              // PRD 0: reload to 0, then a full turn
        {0, 7, C25_TINT, 1, 0xFFFF, 0},  // TIM 0 counts a whole turn first
    };
    for (const Case& c : cases) {
        c25_start(m());
        m()->intm = 1;   // keep the latch visible
        m()->pc = 0x0100;
        m()->tim = c.tim;
        m()->prd = c.prd;
        m()->imr = c.imr;
        for (int i = 0; i < c.steps; i++) ASSERT_EQ(c25_step(m()), 1);
        EXPECT_EQ(m()->tim, c.tim_after) << c.tim << "/" << c.prd << " x" << c.steps;
        EXPECT_EQ(m()->tint_latch, c.latched) << c.tim << "/" << c.prd << " x" << c.steps;
    }
    // Idle steps count too, and the latch wakes an idle DSP with TINT.
    c25_start(m());
    uint64_t tints = m()->tint_count;
    put(0, 0x0100, T_IDLE);
    m()->pc = 0x0100;
    m()->tim = 4;
    m()->prd = 100;
    m()->imr = C25_TINT;
    for (int i = 0; i < 4; i++) ASSERT_EQ(c25_step(m()), 1);   // IDLE, then 3 idle steps
    EXPECT_EQ(m()->idle, 1);
    EXPECT_EQ(m()->tint_latch, 1);
    ASSERT_EQ(c25_step(m()), 1);
    EXPECT_EQ(m()->cur_pc, 0x0018);
    EXPECT_EQ(m()->tint_count, tints + 1);
}

TEST_F(StepTest, TimerInterruptOnlyWhileImrBit3) {
    m()->pc = 0x0100;
    m()->tim = 2;
    m()->prd = 2;
    m()->imr = C25_INT0;   // bit 3 clear
    for (int i = 0; i < 20; i++) ASSERT_EQ(c25_step(m()), 1);
    EXPECT_EQ(m()->tint_count, 0u);
    EXPECT_NE(m()->cur_pc, 0x0018);
    // A latch taken while IMR bit 3 was set stays pending when bit 3 is cleared later.
    m()->imr = C25_TINT;
    m()->intm = 1;
    for (int i = 0; i < 2; i++) ASSERT_EQ(c25_step(m()), 1);
    EXPECT_EQ(m()->tint_latch, 1);
    m()->imr = 0;
    m()->intm = 0;
    ASSERT_EQ(c25_step(m()), 1);
    EXPECT_NE(m()->cur_pc, 0x0018);
    m()->imr = C25_TINT;
    ASSERT_EQ(c25_step(m()), 1);
    EXPECT_EQ(m()->cur_pc, 0x0018);
}

TEST_F(StepTest, NoProgramAndProgramErrors) {
    m()->program = nullptr;
    EXPECT_EQ(c25_step(m()), 0);
    EXPECT_STREQ(m()->error_text, "no program translation");
    // A program failure returns 0 and the text stays.
    put(1, 0x0000, T_NONE);
    EXPECT_EQ(c25_step(s()), 0);
    EXPECT_STREQ(s()->error_text, "TRANSLATED C25: no translation for this address at 0000");
    EXPECT_EQ(c25_step(s()), 0);   // stays stopped
}

TEST_F(StepTest, ErrorStopsBothDspsForTheRun) {
    put(1, 0x0003, T_NONE);
    testing::internal::CaptureStderr();
    EXPECT_FALSE(bx7dsp_run(10));
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("slave DSP at 0003: TRANSLATED C25: no translation for this address at 0003"), std::string::npos)
        << err;
    EXPECT_TRUE(bx7dsp_stopped());
    uint64_t mi = m()->insn_count;
    EXPECT_FALSE(bx7dsp_run(10));
    bx7dsp_slice(0);
    EXPECT_EQ(m()->insn_count, mi);
    EXPECT_EQ(mi, 4u);   // the master ran its four steps before the slave stopped
}

// The core's interrupt push, the master program's push and the slave
// program's push keep the two stack copies alike: nine pushes lose the
// oldest value, pops repeat the bottom level.
TEST_F(StepTest, StackRuleAlikeInCoreAndBothPrograms) {
    c25_state a, b, c;
    auto clear = [](c25_state& st) {
        std::memset(st.stack, 0, sizeof st.stack);
        std::memset(st.cstack, 0, sizeof st.cstack);
        st.cdepth = 0;
    };
    clear(a);
    clear(b);
    clear(c);
    // The core pushes by taking interrupts: an interrupt at PC v pushes v.
    c25_start(m());
    m()->imr = C25_INT0;
    for (uint16_t v = 1; v <= 9; v++) {
        mdsp::c25_push(&b, v);
        sdsp::c25_push(&c, v);
        c25_stack_push(&a, v);
        m()->pc = v;
        m()->intm = 0;
        m()->ifr = C25_INT0;
        put(0, 0x0002, T_NOP);
        ASSERT_EQ(c25_step(m()), 1);
    }
    for (const c25_state* st : {&a, &b, &c}) {
        EXPECT_EQ(0, std::memcmp(st->stack, m()->stack, sizeof st->stack));
        EXPECT_EQ(0, std::memcmp(st->cstack, m()->cstack, sizeof st->cstack));
        EXPECT_EQ(st->cdepth, m()->cdepth);
    }
    std::vector<uint16_t> popped;
    for (int i = 0; i < 10; i++) popped.push_back(c25_stack_pop(m()));
    EXPECT_EQ(popped, (std::vector<uint16_t>{9, 8, 7, 6, 5, 4, 3, 2, 2, 2}));
    EXPECT_EQ(m()->cdepth, 0);
}

}  // namespace core_step_test
