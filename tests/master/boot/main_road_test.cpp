// master_main from the reset vector, with the rest of the program stubbed
// and a hook between slices that plays the board: one slice is one frame's
// budget, the vertical blank is raised after each, and the I/O side's ready
// byte 0xA00075 is written when the test says so.
#include "tests/master/main_fixture.h"

namespace main_road_test {

namespace {

constexpr int FRAME = 19000;

class MainRoad : public ::testing::Test {
protected:
    std::vector<int> attract_per_slice;   // attract frames (main-loop passes) so far, per slice
    std::vector<uint32_t> marks;          // list banks of the passes' empty lists, in order
    std::function<void(int)> world;       // extra per-slice play of the test

    void SetUp() override {
        hx_fresh();
        ASSERT_TRUE(mt::register_road());
        mt::stub_all();
        mt::rom_tables();
        qvm_rt.reset_pc = 0x001000;   // as board_reset sets it from the vector
        // Power-on RAM contents: anything.
        for (auto& v : board_mem.mwork) v = 0xA5A5;
        for (auto& v : board_mem.shared) v = 0x5A5A;
        attract_per_slice.clear();
        world = {};
    }
    void run(int slices) {
        hx_opts o;
        o.per_slice = FRAME;
        o.max_slices = slices;
        o.sp = mt::SP;
        o.on_yield = [this](int slice) {
            if (world) world(slice);
            attract_per_slice.push_back(mt::calls(0x001B3A));
            board_irq_raise(BOARD_MASTER, BOARD_SRC_VBLANK, true);
        };
        hx_result r = hx_run(qvm_rt, hx_peek(BOARD_MASTER, 4, 4), o);
        ASSERT_EQ(r.fatal, 0);
        ASSERT_FALSE(r.returned);
        EXPECT_FALSE(qv_stopped(qvm_rt));
    }
    std::vector<uint32_t> list_marks() {
        std::vector<uint32_t> v;
        bool in_loop = false;   // from the first pass on (the memory test writes lists too)
        for (const hx_write_rec& w : hx_writes)
            if (w.addr == 0x100808) in_loop = true;
            else if (in_loop && (w.addr == 0x208200 || w.addr == 0x20C200) && w.size == 2 && w.value == 0xFFFF)
                v.push_back(w.addr);
        return v;
    }
    // Passes are paced by the interrupt: from the first pass on, one a slice.
    void expect_one_pass_per_frame(int from_slice) {
        ASSERT_GT(int(attract_per_slice.size()), from_slice + 1);
        for (size_t i = size_t(from_slice) + 1; i < attract_per_slice.size(); i++)
            EXPECT_EQ(attract_per_slice[i] - attract_per_slice[i - 1], 1) << "slice " << i + 1;
    }
    int first_pass_slice() {
        for (size_t i = 0; i < attract_per_slice.size(); i++)
            if (attract_per_slice[i]) return int(i);
        return -1;
    }
};

TEST_F(MainRoad, ColdStartThenWarmStartReachThePassesPacedByTheInterrupt) {
    world = [](int slice) {
        if (slice >= 2) mt::dp(0xA00075, 0xA6);
    };
    run(30);
    // The hold lines: held, released for the test entry, held at its end,
    // held again and released by the reset code.
    EXPECT_EQ(mt::writes(0x1E4000), (std::vector<uint32_t>{0, 1, 0, 0, 1}));
    EXPECT_EQ(mt::writes(0x1CE000), (std::vector<uint32_t>{2, 1})) << "memory test at level 2, main loop at 1";
    EXPECT_EQ(mt::writes(0x1C4000), std::vector<uint32_t>{2});
    std::vector<uint32_t> levels;
    for (const hx_write_rec& w : hx_writes)
        if (w.addr >= 0x1C6000 && w.addr <= 0x1CC000) levels.push_back(w.value);
    EXPECT_EQ(levels, (std::vector<uint32_t>{0, 1, 1, 0}));
    // Cold start: the signature copied, the DSP start-up and memory test run.
    EXPECT_EQ(mt::calls(0x00261A), 1);
    EXPECT_EQ(mt::calls(mt::MEMTEST_FN), 1);
    for (uint32_t i = 0; i < 48; i += 2) EXPECT_EQ(mt::w(0x100000 + i), 0x5A00 + 3 * i / 2);
    // The RAM clears: work RAM from 0x100100, shared RAM wholly.
    EXPECT_EQ(mt::w(0x1000F0), 0xA5A5) << "below 0x100100 nothing is cleared";
    for (uint32_t a : {0x100100u, 0x108000u, 0x10E000u, 0x900800u, 0x900FFEu, 0x90A000u, 0x90FFFEu})
        EXPECT_EQ(mt::w(a), 0) << std::hex << a;
    // Start-up values of the reset code.
    EXPECT_EQ(mt::l(0x100880), 0xA5A5A5A5u);
    EXPECT_EQ(mt::l(0x100888), 0x98769876u);
    EXPECT_EQ(mt::w(0x100E00), 3);
    EXPECT_EQ(mt::w(0x900220), 2);
    EXPECT_EQ(mt::w(0x1008F0), 0x800F);
    EXPECT_EQ(mt::calls(0x0356E4), 1) << "0x200102 is not 2";
    // The calls of the start-up in order, up to the first pass.
    std::vector<uint32_t> order;
    for (const hx_call_rec& c : hx_calls) {
        if (c.addr == 0x0018B8) break;
        order.push_back(c.addr);
    }
    EXPECT_EQ(order, (std::vector<uint32_t>{0x00261A, mt::MEMTEST_FN, 0x0350D0, 0x0021AA, 0x00221A, 0x0029F2,
                                            0x002274, 0x034E60, 0x0355F4, 0x0355DE, 0x0355C8, 0x034FBE, 0x0356E4,
                                            0x0022F4}));
    // Passes: attract frames (no credit), one per frame, the banks alternating.
    int first = first_pass_slice();
    ASSERT_GE(first, 0);
    expect_one_pass_per_frame(first);
    std::vector<uint32_t> m = list_marks();
    ASSERT_GE(m.size(), 10u);
    for (size_t i = 1; i < m.size(); i++) EXPECT_NE(m[i], m[i - 1]) << "pass " << i;
    EXPECT_EQ(qvm_cpu.r[QV_MASK], 0);

    // A second start from reset finds the signature: a warm start.
    hx_calls.clear();
    hx_writes.clear();
    attract_per_slice.clear();
    run(20);
    EXPECT_EQ(mt::calls(0x00261A), 0);
    EXPECT_EQ(mt::calls(mt::MEMTEST_FN), 0);
    EXPECT_EQ(mt::writes(0x1CE000), std::vector<uint32_t>{1});
    expect_one_pass_per_frame(first_pass_slice());
}

TEST_F(MainRoad, DspWord2AfterTheStartUpSkipsTheLastDspStep) {
    hx_fresh();
    ASSERT_TRUE(mt::register_road());
    mt::stub_all({{0x034FBE, [] { mt::set_w(0x200102, 2); }}});
    mt::rom_tables();
    qvm_rt.reset_pc = 0x001000;
    world = [](int) { mt::dp(0xA00075, 0xA6); };
    run(12);
    EXPECT_EQ(mt::calls(0x034FBE), 1);
    EXPECT_EQ(mt::calls(0x0356E4), 0);
    EXPECT_EQ(mt::calls(0x0022F4), 1);
    expect_one_pass_per_frame(first_pass_slice());
}

TEST_F(MainRoad, ResetCodeWaitsForTheReadyByte) {
    // The byte answers the test entry's handshake, then reads 0 until slice 14.
    world = [](int slice) { mt::dp(0xA00075, (mt::w(0x900010) == 1 || slice >= 14) ? 0xA6 : 0); };
    run(24);
    int first = first_pass_slice();
    EXPECT_EQ(first, 14) << "the first pass runs in the slice after the byte came";
    EXPECT_EQ(mt::writes(0x1CE000).back(), 1u);
    expect_one_pass_per_frame(first);
}

TEST_F(MainRoad, TestSwitchDuringPlayEntersAndLeavesTheTestMode) {
    for (uint32_t i = 0; i < 48; i += 2) mt::set_w(0x100000 + i, uint16_t(0x5A00 + 3 * i / 2));
    int switch_on = 12, switch_off = 22;
    std::vector<int> test_frames;
    world = [&](int slice) {
        mt::dp(0xA00075, 0xA6);
        mt::dp(0xA00027, slice >= switch_on && slice < switch_off ? 1 : 0);
        test_frames.push_back(mt::calls(mt::TEST_FN));
    };
    run(40);
    // Reset twice: at power-on and by the frame interrupt that saw the switch.
    EXPECT_EQ(mt::writes(0x1C4000).size(), 2u);
    EXPECT_EQ(mt::calls(0x00261A), 0) << "warm starts";
    // Test-mode frames while the switch is on, then the passes again.
    EXPECT_GE(mt::calls(mt::TEST_FN), switch_off - switch_on - 2);
    EXPECT_LE(mt::calls(mt::TEST_FN), switch_off - switch_on + 1);
    EXPECT_EQ(mt::calls(0x002274), 2) << "settings stored at each reset";
    int resumed = -1;
    for (size_t i = size_t(switch_off) + 1; i < attract_per_slice.size() && resumed < 0; i++)
        if (attract_per_slice[i] != attract_per_slice[i - 1]) resumed = int(i);
    ASSERT_GT(resumed, 0) << "the passes come back";
    EXPECT_LT(resumed, switch_off + 10);
    expect_one_pass_per_frame(resumed);
    // No pass ran while the test mode did.
    EXPECT_EQ(attract_per_slice[switch_off], attract_per_slice[switch_on + 1]);
    EXPECT_EQ(mt::writes(0x1CE000).back(), 1u);
    EXPECT_LE(qvm_cpu.nesting, 1);
}

}  // namespace

}  // namespace main_road_test
