// The master's frame interrupts: the main loop's vertical blank (counters,
// bank flip rules, master_frame_flag, the test-switch restart) and the
// start-up side's vertical blank (master_vblank_count, the DIP double flip).
#include "tests/master/main_fixture.h"

namespace frame_irq_test {

namespace {

class FrameIrq : public ::testing::Test {
protected:
    void SetUp() override {
        hx_fresh();
        ASSERT_TRUE(hx_register(qvm_rt, master_frame_irq_fns, master_frame_irq_fns_n));
        hx_stub(qvm_rt, 0x00B67E);
        hx_stub(qvm_rt, 0x00B672);
        mt::rom_tables();
        for (int i = 0; i < 8; i++) qv_set_d(qvm_cpu, i, 0x11110000u * uint32_t(i + 1) + uint32_t(i));
        for (int i = 0; i < 7; i++) qv_set_a(qvm_cpu, i, 0x00100000u + 0x1000u * uint32_t(i));
        qv_set_a(qvm_cpu, 7, mt::SP);
        qvm_cpu.budget = 1 << 30;
    }
    // Takes one interrupt at level (the handler of its vector) from the host.
    int64_t take(int level) {
        int32_t before = qvm_cpu.budget;
        qv_take_irq(qvm_rt, level);
        return int64_t(before) - qvm_cpu.budget;
    }
    void expect_registers_kept() {
        for (int i = 0; i < 8; i++)
            EXPECT_EQ(qv_d(qvm_cpu, i), 0x11110000u * uint32_t(i + 1) + uint32_t(i)) << "d" << i;
        for (int i = 0; i < 7; i++) EXPECT_EQ(qv_a(qvm_cpu, i), 0x00100000u + 0x1000u * uint32_t(i)) << "a" << i;
        EXPECT_EQ(qv_a(qvm_cpu, 7), mt::SP);
        EXPECT_EQ(qvm_shadow.depth, 0);
    }
};

struct frame_case {
    const char* what;
    uint16_t busy, dsp_status, freeze, bank;
    uint8_t credits;
    // expected
    uint16_t bank_after;
    int w200206;         // value written to 0x200206, -1: not written
    bool flag;           // master_frame_flag set to 0xFFFFFFFF
    uint16_t dsp_skips;  // 0x90185E
    uint32_t credit_frames;   // 0x100054
    int64_t units;
};

// Units: 19 to the busy test (the two stubs included), then 5 to the rte
// while the pass runs, 10 with the DSP status bit, 12 with the freeze, 15
// with a flip; one more with a credit.
const frame_case frame_cases[] = {
    {"pass done, bank 0 flips", 0, 0, 0, 0, 0, 1, 1, true, 0, 0, 34},
    {"pass done, bank 1 flips", 0, 0xFFFE, 0, 1, 0, 0, 0, true, 0, 0, 34},
    {"pass still running", 0xFFFF, 0, 0, 1, 0, 1, -1, false, 0, 0, 24},
    {"pass still running with a credit", 0xFFFF, 0, 0, 0, 3, 0, -1, false, 0, 1, 25},
    {"DSP frame status bit 0", 0, 0xFFFF, 0, 0, 0, 0, -1, true, 1, 0, 29},
    {"DSP frame status bit 0 with a credit", 0, 1, 0, 1, 1, 1, -1, true, 1, 1, 30},
    {"frozen: the bank is only rewritten", 0, 0, 1, 1, 0, 1, 1, true, 0, 0, 31},
    {"frozen with a credit", 0, 0, 0x8000, 0, 0x80, 0, 0, true, 0, 1, 32},
};

TEST_F(FrameIrq, CountsFlipsTheBankAndReleasesTheLoopByTheRules) {
    for (const frame_case& k : frame_cases) {
        SCOPED_TRACE(k.what);
        SetUp();
        mt::set_w(0x100808, k.busy);
        mt::set_w(0x200202, k.dsp_status);
        mt::set_w(0x10C004, k.freeze);
        mt::set_w(0x1008F2, k.bank);
        hx_poke(BOARD_MASTER, 0x900280, 1, k.credits);
        mt::set_l(0x100802, 5);
        mt::set_w(0x10080A, 7);
        mt::set_l(0x100050, 0x0001FFFF);
        int64_t units = take(1);
        EXPECT_EQ(units, k.units);
        expect_registers_kept();
        EXPECT_EQ(mt::w(0x10080A), 8);
        EXPECT_EQ(mt::w(0xA00FF8), 125);
        EXPECT_EQ(mt::w(0x100806), 1);
        EXPECT_EQ(mt::w(0x100E02), 1);
        EXPECT_EQ(mt::w(0x10C000), 1);
        EXPECT_EQ(mt::l(0x100050), 0x00020000u);
        EXPECT_EQ(mt::l(0x100054), k.credit_frames);
        EXPECT_EQ(mt::w(0x1008F2), k.bank_after);
        EXPECT_EQ(mt::l(0x100802), k.flag ? 0xFFFFFFFFu : 5u);
        EXPECT_EQ(mt::w(0x90185E), k.dsp_skips);
        std::vector<uint32_t> w = mt::writes(0x200206);
        if (k.w200206 < 0) {
            EXPECT_TRUE(w.empty());
        } else {
            ASSERT_EQ(w.size(), 1u);
            EXPECT_EQ(w[0], uint32_t(k.w200206));
        }
        ASSERT_EQ(hx_calls.size(), 2u);
        EXPECT_EQ(hx_calls[0].addr, 0x00B67Eu);
        EXPECT_EQ(hx_calls[1].addr, 0x00B672u);
        EXPECT_EQ(hx_writes.front().addr, 0x1DE000u) << "the acknowledgement comes first";
    }
}

struct vblank_case {
    uint16_t dip, bank;
    uint16_t bank_after;
    std::vector<uint32_t> w200206;
};

TEST_F(FrameIrq, StartUpBlankCountsAndFlipsTwiceWithDipBit7) {
    const vblank_case cases[] = {
        {0x0000, 0, 1, {1}},
        {0x007F, 1, 0, {0}},
        {0x0080, 0, 0, {1, 0}},
        {0x00FF, 1, 1, {0, 1}},
    };
    for (const vblank_case& k : cases) {
        SetUp();
        mt::dp(0xA00027, uint8_t(k.dip));
        mt::set_w(0x1008F2, k.bank);
        mt::set_w(0x100C00, 0xFFFF);
        mt::set_l(0x903000, 41);
        take(2);
        expect_registers_kept();
        EXPECT_EQ(mt::w(0x100C00), 0);
        EXPECT_EQ(mt::w(0x10C00E), 0xFFFF);
        EXPECT_EQ(mt::l(0x903000), 42u);
        EXPECT_EQ(mt::l(0x100802), 0xFFFFFFFFu);
        EXPECT_EQ(mt::w(0x1008F2), k.bank_after);
        EXPECT_EQ(mt::writes(0x200206), k.w200206);
        EXPECT_EQ(mt::writes(0xA00FF8), (std::vector<uint32_t>{0x5B, 0x7D}));
        EXPECT_TRUE(hx_calls.empty());
    }
}

TEST_F(FrameIrq, LoneReturnTakesOneUnit) {
    hx_rom_l(BOARD_MASTER, 0x60 + 4 * 3, 0x001B9C);
    EXPECT_EQ(take(3), 1);
    expect_registers_kept();
    EXPECT_TRUE(hx_writes.empty());
}

// ---- the test-switch restart on the board ----------------------------------

int restarts;
// A stand-in for the reset code: counts its starts, sets the stack, programs
// the vertical blank at level 1, unmasks and loops.
uint32_t fake_reset(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x001000)
    QV_AT(0x001000) restarts++; SET_A(7, 0x110000); qv_sr_set(rt, 0x2700);
    QV_AT(0x001004) qv_write(rt, 0x1CE000, 2, 1);
    QV_AT(0x00100C) qv_sr_set(rt, 0x2000);
    QV_AT(0x001010) SET_D(0, D(0) + 1);
    QV_AT(0x001012) QV_GOTO(0x001012, 0x001010);
    QV_END(fake_reset)
}
const uint32_t fake_reset_cases[] = {0x001000, 0x001004, 0x00100C, 0x001010, 0x001012};
const qv_fn_desc fake_reset_desc[] = {{"fake_reset", 0x001000, 0x001012, 5, fake_reset, fake_reset_cases, 5}};

TEST_F(FrameIrq, TestSwitchRestartsTheProgramEveryFrameAndInterruptsGoOn) {
    for (uint32_t input : {0xA00027u, 0xA00005u}) {
        SetUp();
        restarts = 0;
        ASSERT_TRUE(hx_register(qvm_rt, fake_reset_desc, 1));
        board_reset();
        mt::dp(input, input == 0xA00027u ? 0x01 : 0x20);
        const int frames = 40;
        for (int f = 0; f < frames; f++) board_run_frame();
        EXPECT_FALSE(qv_stopped(qvm_rt));
        EXPECT_EQ(qv_fatal_code(qvm_rt), 0);
        // The first start, then one restart per vertical blank.
        EXPECT_EQ(restarts, 1 + frames);
        EXPECT_EQ(qvm_cpu.irq_count[1], frames);
        EXPECT_EQ(mt::w(0x10080A), frames);
        EXPECT_EQ(mt::w(0x100806), 0) << "a restarting frame counts nothing else";
        EXPECT_EQ(mt::l(0x100050), 0u);
        EXPECT_TRUE(hx_calls.empty());
        EXPECT_LE(qvm_cpu.nesting, 1);
        EXPECT_LE(qvm_shadow.depth, 2);
    }
}

}  // namespace

}  // namespace frame_irq_test
