// The first DSP frame after a cold boot, as the board runs it: the master DSP
// sends the slave its program chunk after chunk with nothing between them
// (the port waits of the sends answer at their first poll), clears the upload
// flag after the last chunk, and the 68000 acknowledges the first frame two
// slices later, while the slave may still be taking its program. The
// acknowledge waits until the slave holds its whole program; the frame end
// that restarts the slave comes after that, and the frames run on.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tests/dsp/e2e_fixture.h"

namespace e2e_boot_test {

namespace {

using namespace e2etest;

const e2e::images* checked;        // the images whose slave program is checked
std::vector<bool> whole_at_end;    // per DSP frame end: the slave's program whole
std::vector<uint32_t> fifo_at_end; // per DSP frame end: words left in the FIFO

void checking_hook()
{
    hook();
    whole_at_end.push_back(e2e::slave_whole(*checked));
    fifo_at_end.push_back(idc.fifo_count);
}

struct BootAckTest : E2eTest {
    // What the acknowledge found.
    size_t fifo_at_ack = 0;
    bool slave_idle_at_ack = false;
    bool ended_at_ack = false;   // a frame end or an INT0 came with the acknowledge

    void SetUp() override
    {
        E2eTest::SetUp();
        idc_set_sinks(sink, checking_hook);
    }
    // Release, run slice by slice until the master has cleared the upload
    // flag, two more slices, then the 68000's acknowledge (0x1E2000 = 5);
    // the slices go on until the frame end that restarts the slave.
    void boot_and_ack(const e2e::images& im)
    {
        checked = &im;
        ASSERT_TRUE(e2e::load(im));
        dsp_set_reset(true);
        dsp_set_reset(false);
        whole_at_end.clear();
        frames.clear();
        int slice = 0;
        for (; slice < 200 * 60 && e2e::r68(e2e::UPLOAD_FLAG) != 0; slice++) bx7dsp_slice(slice % 200);
        ASSERT_EQ(e2e::r68(e2e::UPLOAD_FLAG), 0) << "the master sent the slave's program";
        for (int k = 0; k < 2; k++, slice++) bx7dsp_slice(slice % 200);
        fifo_at_ack = idc.fifo_count;
        slave_idle_at_ack = c25_slave.idle;
        board_write(BOARD_MASTER, 0x1E2001, 1, 0x05);
        ended_at_ack = !whole_at_end.empty() || (c25_master.ifr & C25_INT0);
        for (int k = 0; k < 200 * 10 && whole_at_end.empty(); k++, slice++) bx7dsp_slice(slice % 200);
        ASSERT_FALSE(bx7dsp_stopped()) << c25_master.error_text << c25_slave.error_text;
        ASSERT_EQ(whole_at_end.size(), 1u) << "the acknowledged frame ended";
        // The master takes the frame's INT0 and waits for the first bank.
        ASSERT_TRUE(bx7dsp_run(5000));
        frames.clear();
        sunk.clear();
    }
    // Frames of display lists after the acknowledge: each ends once with its
    // quads.
    void run_frames(int n)
    {
        for (int f = 1; f <= n; f++) {
            e2e::list l;
            l.quad(0x8001, QUAD_VERTS).object(0x8040, int16_t(f), 0, 0).end();
            frame(l);
            ASSERT_EQ(frames.size(), size_t(f)) << "frame " << f;
            ASSERT_EQ(frames.back().size(), 2u) << "frame " << f;
            expect_quad(frames.back()[1], 0x8040, e2e::MODEL_VERTS, f);
        }
        EXPECT_EQ(c25_slave.error_text[0], 0) << c25_slave.error_text;
        EXPECT_FALSE(bx7dsp_stopped());
    }
};

TEST_F(BootAckTest, TheAcknowledgeWaitsUntilTheSlaveHoldsItsWholeProgram)
{
    boot_and_ack(imgs());
    // The acknowledge came while the slave was still taking its program: a
    // restart then would have cut the load short.
    EXPECT_GT(fifo_at_ack, 0u) << "words of the slave's program still in the FIFO";
    EXPECT_FALSE(slave_idle_at_ack);
    EXPECT_FALSE(ended_at_ack) << "no frame end and no INT0 while the slave loads";
    EXPECT_TRUE(whole_at_end[0]) << "the slave's program at its restart";
    run_frames(105);
    EXPECT_TRUE(e2e::slave_whole(imgs()));
}

// The master's cost per word of a chunk decides where in the slave's load
// the acknowledge falls; whatever it is, the slave restarts with its whole
// program and the frames run.
TEST_F(BootAckTest, EveryCopyCostEndsTheFirstFrameWithTheWholeProgram)
{
    int mid_load = 0;
    for (int steps = 3; steps <= 23; steps++) {
        SCOPED_TRACE(testing::Message() << steps << " steps a word");
        e2e::variant v;
        v.copy_steps = steps;
        const e2e::images im = e2e::build(v);
        ASSERT_EQ(im.why, "");
        bank = 0;
        boot_and_ack(im);
        if (fifo_at_ack > 0 || !slave_idle_at_ack) {
            mid_load++;
            EXPECT_FALSE(ended_at_ack);
        }
        EXPECT_TRUE(whole_at_end[0]) << "the slave's program at its restart";
        run_frames(101);
        EXPECT_TRUE(e2e::slave_whole(im));
        if (HasFatalFailure()) return;
    }
    EXPECT_GT(mid_load, 0) << "costs whose acknowledge fell into the slave's load";
}

// Slaves that can never finish their load: a boot self-test that fails (one
// word of the slave's ROM copy changed: the checksum differs, the slave loops
// in its failure loop with the whole program stream in the FIFO), and uploads
// whose last block is a single word (blocks of 255 leave one over; the
// loader's block wait never matches a one-word block, so one word stays in
// the FIFO). The acknowledge waits only until the slave can take nothing
// more; it is then carried out with a line that says so, and what follows is
// what the slave's state brings. Each case runs from the release through ten
// 68000 frames after the acknowledge, a display list posted in each.
TEST_F(BootAckTest, AStuckSlaveHoldsTheAcknowledgeOnlyUntilItCanTakeNothingMore)
{
    struct Case {
        const char* what;
        int slave_words;     // upload length (0: the program's own)
        bool bad_rom_word;   // one word of the slave's ROM copy changed
        size_t left;         // words the slave leaves in the FIFO
    } cases[] = {
        {"failed boot self-test", 0, true, 3667},
        {"3,826-word upload", 3826, false, 1},
        {"4,081-word upload", 4081, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        e2e::variant v;
        v.slave_words = c.slave_words;
        const e2e::images im = e2e::build(v);
        ASSERT_EQ(im.why, "");
        checked = &im;
        ASSERT_TRUE(e2e::load(im));
        if (c.bad_rom_word) c25_slave.prog[0x0008] ^= 0x0100;   // a data word of the checksummed ROM
        dsp_set_reset(true);
        dsp_set_reset(false);
        whole_at_end.clear();
        fifo_at_end.clear();
        frames.clear();
        int slice = 0;
        for (; slice < 200 * 60 && e2e::r68(e2e::UPLOAD_FLAG) != 0; slice++) bx7dsp_slice(slice % 200);
        ASSERT_EQ(e2e::r68(e2e::UPLOAD_FLAG), 0) << "the master sent the slave's program";
        for (int k = 0; k < 2; k++, slice++) bx7dsp_slice(slice % 200);
        testing::internal::CaptureStderr();
        board_write(BOARD_MASTER, 0x1E2001, 1, 0x05);
        EXPECT_TRUE(whole_at_end.empty()) << "the slave is still in its load";
        std::vector<uint64_t> ends;   // DSP frame ends after each 68000 frame
        bool running_after_first = false;
        for (int f = 1; f <= 10; f++) {
            e2e::list l;
            l.quad(0x8001, QUAD_VERTS).end();
            bank ^= 1;
            e2e::post_list(l, bank);
            for (int k = 0; k < 200; k++, slice++) bx7dsp_slice(slice % 200);
            ends.push_back(idc.frame_ends);
            if (f == 1) running_after_first = dsp_frames_running() || bx7dsp_stopped();
        }
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_TRUE(running_after_first) << "the acknowledge was carried out within a frame";
        EXPECT_FALSE(whole_at_end.empty()) << "the acknowledged frame ended";
        if (!whole_at_end.empty()) {
            EXPECT_FALSE(whole_at_end[0]) << "the slave's load was not whole";
            EXPECT_EQ(fifo_at_end[0], c.left) << "what the slave could never take";
        }
        EXPECT_NE(err.find("[BX7DSP] slave DSP"), std::string::npos) << err;
        // Afterwards DSP frames go on ending, or the DSPs stop with a line.
        const bool frames_go_on = ends.back() > ends.front();
        EXPECT_TRUE(frames_go_on || (bx7dsp_stopped() && err.find("DSP at") != std::string::npos))
            << "frame ends " << ends.front() << " -> " << ends.back() << "\n" << err;
        std::printf("[ %s ] fifo at end %u, ends %llu..%llu, stopped %d\n%s", c.what, unsigned(idc.fifo_count),
                    (unsigned long long)ends.front(), (unsigned long long)ends.back(), int(bx7dsp_stopped()),
                    err.c_str());
        if (HasFatalFailure()) return;
    }
}

}  // namespace

}  // namespace e2e_boot_test
