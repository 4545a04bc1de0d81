// Fixture of the end-to-end DSP tests: the synthetic images through the real
// translator and core, a stand-in for the master 68000 that boots the DSPs
// and posts display lists, and a sink that keeps the quads of each DSP frame.
#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "tests/board/board_fixture.h"
#include "tests/dsp/e2e_programs.h"

namespace e2etest {

inline std::vector<engine_quad> sunk;                   // quads of the frame being built
inline std::vector<std::vector<engine_quad>> frames;   // quads of each ended DSP frame

inline void sink(const engine_quad* q) { sunk.push_back(*q); }
inline void hook()
{
    frames.push_back(sunk);
    sunk.clear();
}

inline const e2e::images& imgs()
{
    static const e2e::images im = e2e::build();
    return im;
}

constexpr int16_t QUAD_VERTS[12] = {-100, -80, 300, 100, -80, 300, 100, 80, 310, -100, 80, 310};

struct E2eTest : BoardTest {
    const e2e::images* images = &imgs();   // what boot() loads
    void SetUp() override
    {
        BoardTest::SetUp();
        sunk.clear();
        frames.clear();
        idc_set_sinks(sink, hook);
        bx7dsp_set_fast_forward(true);
        ASSERT_EQ(imgs().why, "");
    }
    void TearDown() override
    {
        idc_set_sinks(nullptr, nullptr);
        BoardTest::TearDown();
    }
    // Cold boot: load, release, run until both DSPs have booted (the slave
    // idle with its whole program).
    void boot()
    {
        ASSERT_TRUE(e2e::load(*images));
        dsp_set_reset(true);
        dsp_set_reset(false);
        ASSERT_TRUE(e2e::run_boot(*images)) << c25_master.error_text << c25_slave.error_text;
    }
    // The 68000's first frame acknowledge after the boot, then the master
    // waits for the first list bank.
    void first_frame(uint16_t ctrl = 0)
    {
        e2e::w68(e2e::CTRL_WORD, ctrl);
        dsp_frame_ack();
        ASSERT_TRUE(bx7dsp_run(5000));
        frames.clear();
        sunk.clear();
    }
    // After a cold boot and one frame, the 68000 holds the DSPs, asks for a
    // warm start and releases them.
    void warm_start_released()
    {
        boot();
        first_frame();
        frame(e2e::list().object(0x8001, 0, 0, 0).end());
        dsp_set_reset(true);
        e2e::w68(e2e::BOOT_COMMAND, 1);
        e2e::w68(e2e::BOOT_STATE, 0);
        dsp_set_reset(false);
    }
    // One 68000 frame: a list posted in the next bank, one frame of steps.
    void frame(const e2e::list& l)
    {
        bank ^= 1;
        e2e::post_list(l, bank);
        ASSERT_TRUE(bx7dsp_run(e2e::frame_steps())) << c25_master.error_text << c25_slave.error_text;
    }
    int bank = 0;
};

inline void expect_quad(const engine_quad& q, uint32_t attr, const int16_t v[12], int dx = 0, int dy = 0, int dz = 0)
{
    EXPECT_EQ(q.attr, attr);
    for (int k = 0; k < 4; k++) {
        EXPECT_EQ(q.x[k], v[3 * k] + dx) << "vertex " << k;
        EXPECT_EQ(q.y[k], v[3 * k + 1] + dy) << "vertex " << k;
        EXPECT_EQ(q.z[k], v[3 * k + 2] + dz) << "vertex " << k;
    }
}

}  // namespace e2etest
