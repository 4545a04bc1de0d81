// Frame scheduler, board reset and the developer test-mode redirection.
#include <string>
#include <vector>

#include "tests/board/board_fixture.h"

namespace test_sched {

namespace {

constexpr int M = BOARD_MASTER, S = BOARD_SLAVE;
constexpr int DP_READY = 0x3A;   // dual-port byte of 0xA00075

std::vector<std::string> events;
std::vector<int> vblank_seen;    // per slice: master pending level seen by dsp_step
std::vector<uint8_t> ready_seen; // per slice: ready byte seen by link_step

void record_hooks() {
    events.clear();
    vblank_seen.clear();
    ready_seen.clear();
    board_hooks.frame_start = [] { events.push_back("start"); };
    board_hooks.frame_end = [] { events.push_back("end"); };
    board_hooks.dsp_step = [](int s) {
        events.push_back("dsp" + std::to_string(s));
        vblank_seen.push_back(board_irq_pending(BOARD_MASTER));
    };
    board_hooks.sub_step = [](int s) { events.push_back("sub" + std::to_string(s)); };
    board_hooks.link_step = [](int s) {
        events.push_back("link" + std::to_string(s));
        ready_seen.push_back(board_mem.dpram[DP_READY]);
    };
}

TEST_F(BoardTest, FrameRunsItsSlicesInOrder) {
    record_hooks();
    board_frame = 41;
    board_run_frame();
    EXPECT_EQ(board_frame, 42u);
    ASSERT_EQ(events.size(), 2u + 3u * BOARD_SLICES);
    EXPECT_EQ(events.front(), "start");
    EXPECT_EQ(events.back(), "end");
    for (int s = 0; s < BOARD_SLICES; s++) {
        EXPECT_EQ(events[1 + 3 * s], "dsp" + std::to_string(s));
        EXPECT_EQ(events[2 + 3 * s], "sub" + std::to_string(s));
        EXPECT_EQ(events[3 + 3 * s], "link" + std::to_string(s));
    }
    EXPECT_EQ(qvm_cpu.frame, 41);
    EXPECT_EQ(qvs_cpu.frame, 41);
}

TEST_F(BoardTest, VerticalBlankAtSlice182AtTheProgrammedLevels) {
    record_hooks();
    board_write(M, 0x1CE000, 2, 1);
    board_write(S, 0x1CE000, 2, 6);
    // The vertical-blank hook: once, after both levels are raised and before
    // the DSP step of slice 182.
    static std::vector<std::string> at_blank;
    at_blank.clear();
    board_hooks.vblank = [] {
        at_blank.push_back(events.back() + " " + std::to_string(board_irq_pending(M)) + " " +
                           std::to_string(board_irq_pending(S)));
    };
    board_run_frame();
    board_hooks.vblank = nullptr;
    EXPECT_EQ(at_blank, std::vector<std::string>{"link" + std::to_string(BOARD_VBLANK_SLICE - 1) + " 1 6"});
    ASSERT_EQ(vblank_seen.size(), size_t(BOARD_SLICES));
    EXPECT_EQ(vblank_seen[BOARD_VBLANK_SLICE - 1], 0);
    EXPECT_EQ(vblank_seen[BOARD_VBLANK_SLICE], 1);   // raised after the 68000s of slice 182
    EXPECT_EQ(board_irq_pending(M), 1);
    EXPECT_EQ(board_irq_pending(S), 6);
    board_irq_taken(S, 6);   // clear-when-taken
    EXPECT_EQ(board_irq_pending(S), 0);
    // A source at level 0 raises nothing.
    board_test_clear();
    board_run_frame();
    EXPECT_EQ(board_irq_pending(M), 0);
    EXPECT_EQ(board_irq_pending(S), 0);
}

TEST_F(BoardTest, ReadyByteStandInOnlyWhileReleased) {
    record_hooks();
    board_run_frame();   // held: never written
    for (uint8_t b : ready_seen) EXPECT_EQ(b, 0);
    // Released in the middle of a frame (the sub-step of slice 100 stands
    // for the master's release).
    record_hooks();
    board_hooks.sub_step = [](int s) {
        if (s == 100) board_sub_run = 1;
    };
    board_run_frame();
    ASSERT_EQ(ready_seen.size(), size_t(BOARD_SLICES));
    EXPECT_EQ(ready_seen[99], 0);
    EXPECT_EQ(ready_seen[100], 0xA6);
    // The master's own write of another value is overwritten every slice...
    board_write(M, 0xA00075, 1, 0x00);
    board_run_frame();
    EXPECT_EQ(board_read(M, 0xA00074, 2), 0x00A6u);
    // ...but not once a sub-CPU program answers for itself.
    board_hooks.sub_has_program = true;
    board_write(M, 0xA00075, 1, 0x00);
    board_run_frame();
    EXPECT_EQ(board_mem.dpram[DP_READY], 0);
}

TEST_F(BoardTest, SliceCountIsKeptInRange) {
    record_hooks();
    board_slices = 0;
    board_run_frame();
    EXPECT_EQ(board_slices, 1);
    EXPECT_EQ(events.size(), 2u + 3u);
    board_slices = 10;   // vertical blank after slice 10 * 480 / 525 = 9
    record_hooks();
    board_write(M, 0x1CE000, 2, 2);
    board_run_frame();
    ASSERT_EQ(vblank_seen.size(), 10u);
    EXPECT_EQ(vblank_seen[8], 0);
    EXPECT_EQ(vblank_seen[9], 2);
}

TEST_F(BoardTest, ResetClearsRamButKeepsRomsAndNvram) {
    board_mem.mprog[5] = 0x1111;
    board_mem.sprog[5] = 0x2222;
    board_mem.data[5] = 0x3333;
    board_mem.data2[5] = 0x4444;
    board_mem.nvram[5] = 0x55;
    board_mem.mwork[5] = board_mem.swork[5] = board_mem.shared[5] = 1;
    board_mem.dpram[5] = board_mem.spr[5] = board_mem.pal_rg[5] = board_mem.pal_b[5] = 1;
    board_mem.link[5] = board_mem.dspram[5] = board_mem.dsp_port[2] = board_mem.spr_regs[3] = 1;
    board_mem.video_ctl = 0x40;
    board_irq[M].level[4] = 1;
    board_irq[S].pending[6] = 1;
    board_sound_run = board_sub_run = 1;
    board_frame = 9;
    board_reset();
    EXPECT_EQ(board_mem.mprog[5], 0x1111);
    EXPECT_EQ(board_mem.sprog[5], 0x2222);
    EXPECT_EQ(board_mem.data[5], 0x3333);
    EXPECT_EQ(board_mem.data2[5], 0x4444);
    EXPECT_EQ(board_mem.nvram[5], 0x55);
    int left = board_mem.mwork[5] + board_mem.swork[5] + board_mem.shared[5] + board_mem.dpram[5] +
               board_mem.spr[5] + board_mem.pal_rg[5] + board_mem.pal_b[5] + board_mem.link[5] +
               board_mem.dspram[5] + board_mem.dsp_port[2] + board_mem.spr_regs[3] + board_mem.video_ctl;
    EXPECT_EQ(left, 0);
    EXPECT_EQ(board_irq[M].level[4], 0);
    EXPECT_EQ(board_irq_pending(S), 0);
    EXPECT_EQ(board_sound_run, 0);
    EXPECT_EQ(board_sub_run, 0);
    EXPECT_EQ(board_frame, 9u);
    EXPECT_FALSE(qv_held(qvm_rt));   // the master runs from its reset vector
    EXPECT_TRUE(qv_held(qvs_rt));    // the slave waits for the master
}

// ---- developer test mode ----------------------------------------------------

TEST_F(BoardTest, MasterTestDispatcherIsRedirected) {
    uint32_t target = 0;
    EXPECT_FALSE(board_test_mode_redirect(M, 0x004008, &target));   // mode off
    board_frame = 12;
    board_set_test_mode(true);
    EXPECT_TRUE(qvm_rt.entry_hook_on);
    EXPECT_TRUE(qvs_rt.entry_hook_on);
    EXPECT_FALSE(board_test_mode_redirect(M, 0x004000, &target));
    EXPECT_FALSE(board_test_mode_taken);
    testing::internal::CaptureStderr();
    EXPECT_TRUE(board_test_mode_redirect(M, 0x004008, &target));
    EXPECT_EQ(target, 0x002BB0u);
    EXPECT_TRUE(board_test_mode_redirect(M, 0x004008, &target));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "[DEBUG] developer test mode: master 0x2BB0 (frame 12)\n");
    EXPECT_TRUE(board_test_mode_taken);
    // Off and on again: the next redirection is reported again.
    board_set_test_mode(false);
    EXPECT_FALSE(qvm_rt.entry_hook_on);
    EXPECT_FALSE(board_test_mode_redirect(M, 0x004008, &target));
    board_set_test_mode(true);
    board_frame = 13;
    testing::internal::CaptureStderr();
    EXPECT_TRUE(board_test_mode_redirect(M, 0x004008, &target));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "[DEBUG] developer test mode: master 0x2BB0 (frame 13)\n");
}

void put_sprog_long(uint32_t addr, uint32_t v) {
    board_mem.sprog[addr >> 1] = uint16_t(v >> 16);
    board_mem.sprog[(addr >> 1) + 1] = uint16_t(v);
}

TEST_F(BoardTest, SlaveTestPagesBecomeDeveloperPages) {
    for (uint32_t n = 0; n < 8; n++) {
        put_sprog_long(0x1C5C + 4 * n, 0x5000 + 0x10 * n);   // test page n
        put_sprog_long(0x1C24 + 4 * n, 0x6000 + 0x10 * n);   // developer page n
    }
    board_mem.shared[0x10 >> 1] = 2;
    board_mem.shared[0x14 >> 1] = 3;
    uint32_t target = 0;
    board_set_test_mode(true);
    EXPECT_FALSE(board_test_mode_redirect(S, 0x5030, &target));   // the master has not been redirected
    testing::internal::CaptureStderr();
    board_test_mode_redirect(M, 0x004008, &target);
    testing::internal::GetCapturedStderr();
    const struct {
        uint16_t start_mode, page;
        uint32_t entry;
        bool redirected;
        uint32_t target;
    } cases[] = {
        {2, 3, 0x5030, true, 0x6030},
        {2, 0x0013, 0x5030, true, 0x6030},   // only the low four bits count
        {2, 0, 0x5000, true, 0x6000},
        {2, 7, 0x5070, true, 0x6070},
        {2, 3, 0x5020, false, 0},    // not page n's routine
        {2, 3, 0x6030, false, 0},
        {2, 8, 0x5000, false, 0},    // bit 3 set
        {2, 11, 0x5030, false, 0},
        {1, 3, 0x5030, false, 0},    // start mode must be exactly 2
        {3, 3, 0x5030, false, 0},
        {0x102, 3, 0x5030, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        board_mem.shared[0x10 >> 1] = c.start_mode;
        board_mem.shared[0x14 >> 1] = c.page;
        target = 0;
        EXPECT_EQ(board_test_mode_redirect(S, c.entry, &target), c.redirected);
        if (c.redirected) {
            EXPECT_EQ(target, c.target);
        }
    }
    // The master's entry is not the slave's: 0x004008 means nothing there.
    board_mem.shared[0x10 >> 1] = 2;
    board_mem.shared[0x14 >> 1] = 3;
    EXPECT_FALSE(board_test_mode_redirect(S, 0x004008, &target));
    board_set_test_mode(false);
    EXPECT_FALSE(board_test_mode_redirect(S, 0x5030, &target));
}

}  // namespace

}  // namespace test_sched
