// The master's main road on the real board, frame by frame: a synthetic
// program ROM (reset vector, the vertical-blank autovectors, the state and
// attract tables pointing at stubs), the board's own vertical blank and its
// ready byte for the released I/O side, and a slave that idles. The program
// starts from reset, reaches the main loop and keeps passing once a frame;
// a coin turns the attract frames into the game state's passes.
#include "tests/master/main_fixture.h"

namespace headless_run_test {

namespace {

uint32_t slave_idle(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x000400)
    QV_AT(0x000400) SET_D(0, D(0) + 1);
    QV_AT(0x000402) QV_GOTO(0x000402, 0x000400);
    QV_END(slave_idle)
}
const uint32_t slave_idle_cases[] = {0x000400, 0x000402};
const qv_fn_desc slave_idle_desc[] = {{"slave_idle", 0x000400, 0x000402, 2, slave_idle, slave_idle_cases, 2}};

TEST(HeadlessRun, MasterReachesTheMainLoopAndPassesOncePerFrame) {
    hx_fresh();
    ASSERT_TRUE(mt::register_road());
    mt::stub_all();
    mt::rom_tables();
    ASSERT_TRUE(hx_register(qvs_rt, slave_idle_desc, 1));
    hx_rom_l(BOARD_SLAVE, 0, 0x110000);
    hx_rom_l(BOARD_SLAVE, 4, 0x000400);
    qvm_rt.write_watch = nullptr;   // no write log over hundreds of frames
    board_reset();

    const int frames = 360, coin_frame = 200;
    std::vector<int> passes;   // main-loop passes (state or attract) per frame
    int last = 0;
    auto pass_count = [] {
        int n = 0;
        for (const hx_call_rec& r : hx_calls) n += r.addr == 0x001936;   // the totals step ends every pass
        return n;
    };
    for (int f = 0; f < frames; f++) {
        mt::dp(0xA00033, f == coin_frame ? 1 : 0);   // one coin, reported for one frame
        board_run_frame();
        int now = pass_count();
        passes.push_back(now - last);
        last = now;
    }
    EXPECT_EQ(qv_fatal_code(qvm_rt), 0);
    EXPECT_FALSE(qv_stopped(qvm_rt));
    EXPECT_FALSE(qv_stopped(qvs_rt));
    EXPECT_EQ(board_frame, uint32_t(frames));
    // Start-up: a cold start (memory test at level 2), then the main loop
    // with its vertical blank at level 1.
    EXPECT_EQ(mt::calls(0x00261A), 1);
    EXPECT_EQ(board_irq[BOARD_MASTER].level[BOARD_SRC_VBLANK], 1);
    int first = -1;
    for (int f = 0; f < frames && first < 0; f++)
        if (passes[f]) first = f;
    ASSERT_GE(first, 0);
    EXPECT_LT(first, 40) << "the start-up takes a few frames";
    for (int f = first + 1; f < frames; f++) ASSERT_EQ(passes[f], 1) << "frame " << f;
    EXPECT_NEAR(qvm_cpu.irq_count[1], frames - first, 1) << "one frame interrupt a frame";
    EXPECT_EQ(mt::w(0x10080A), qvm_cpu.irq_count[1]);
    int total = 0;
    for (int p : passes) total += p;
    // Attract frames until the coin, then the game state in every pass.
    int state_calls = 0;
    for (const hx_call_rec& r : hx_calls) state_calls += r.addr == mt::STATE_FN;
    EXPECT_GE(state_calls, frames - coin_frame - 2);
    EXPECT_LE(state_calls, frames - coin_frame);
    EXPECT_EQ(mt::calls(0x0085CC), total - state_calls) << "attract frames before the coin";
    EXPECT_EQ(hx_peek(BOARD_MASTER, 0x900280, 1), 0xFFu) << "one unit a coin, one a credit";
    EXPECT_EQ(mt::w(0x100900), 0);
    EXPECT_GT(qv_d(qvs_cpu, 0), 0u) << "the slave ran";
}

}  // namespace

}  // namespace headless_run_test
