// The first DSP frame after a cold boot, as the board runs it: the master DSP
// sends the slave its program chunk after chunk with nothing between them
// (the port waits of the sends answer at their first poll), clears the upload
// flag after the last chunk, and the 68000 acknowledges the first frame two
// slices later, while the slave may still be taking its program. The
// acknowledge waits until the slave holds its whole program; the frame end
// that restarts the slave comes after that, and the frames run on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "tests/dsp/e2e_fixture.h"

namespace e2e_boot_test {

namespace {

using namespace e2etest;

const e2e::images* checked;        // the images whose slave program is checked
std::vector<bool> whole_at_end;    // per DSP frame end: the slave's program whole
std::vector<uint32_t> fifo_at_end; // per DSP frame end: words left in the FIFO
std::vector<int> tim_at_end;       // per DSP frame end: the master's TIM (it counts every step)
std::vector<int> idle_at_end;      // per DSP frame end: the slave's PC when it idles, else -1

void checking_hook()
{
    hook();
    whole_at_end.push_back(e2e::slave_whole(*checked));
    fifo_at_end.push_back(idc.fifo_count);
    tim_at_end.push_back(c25_master.tim);
    idle_at_end.push_back(c25_slave.idle ? c25_slave.pc : -1);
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
    // The images loaded (and checked at each frame end) and the DSPs
    // released from reset.
    void release(const e2e::images& im)
    {
        checked = &im;
        ASSERT_TRUE(e2e::load(im));
        dsp_set_reset(true);
        dsp_set_reset(false);
    }
    // A cold boot with the master's cost per word, from the release to the
    // slave idling with its whole program, one step of both DSPs at a time:
    // watch(false) before each step, watch(true) after it.
    void cold_boot_step_by_step(int steps, const std::function<void(bool)>& watch)
    {
        e2e::variant v;
        v.copy_steps = steps;
        const e2e::images im = e2e::build(v);
        ASSERT_EQ(im.why, "");
        release(im);
        if (HasFatalFailure()) return;
        for (int n = 0; n < 4000000 && !(c25_slave.idle && idc.fifo_count == 0); n++) {
            watch(false);
            ASSERT_TRUE(bx7dsp_run(1));
            watch(true);
        }
        ASSERT_TRUE(e2e::slave_whole(im));
    }
    // Release, run slice by slice until the master has cleared the upload
    // flag, two more slices, then the 68000's acknowledge (0x1E2000 = 5);
    // the slices go on until the frame end that restarts the slave.
    void boot_and_ack(const e2e::images& im)
    {
        checked = &im;
        ASSERT_TRUE(e2e::load(im));
        whole_at_end.clear();
        int slice = 0;
        ASSERT_TRUE(e2e::boot_to_ack(slice)) << "the master sent the slave's program";
        ASSERT_EQ(whole_at_end.size(), 1u) << "only the release ended a DSP frame";
        whole_at_end.clear();
        frames.clear();
        fifo_at_ack = idc.fifo_count;
        slave_idle_at_ack = c25_slave.idle;
        e2e::ack68();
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

// Whatever the master's cost per word of a chunk (up to 185 steps), the
// loading slave never leaves waiting words untaken for more than the grant
// polls of a 255-word block (1,535 steps), far below the bound after which a
// waiting acknowledge no longer waits for it; its self-test runs with the
// FIFO empty. The slowest master's boot still ends its first frame with the
// whole program.
TEST_F(BootAckTest, ALoadingSlaveTakesWaitingWordsWellWithinTheBound)
{
    static_assert(1535 * 10 <= BX7DSP_HOLD_STEPS, "the bound is ten times the longest wait between two words");
    for (int steps : {3, 23, 60, 185}) {
        SCOPED_TRACE(testing::Message() << steps << " steps a word");
        uint64_t gap = 0, longest = 0;
        uint32_t before = 0;
        cold_boot_step_by_step(steps, [&](bool stepped) {
            if (!stepped) {
                before = idc.fifo_count;
                return;
            }
            gap = idc.fifo_count == 0 || idc.fifo_count < before ? 0 : gap + 1;
            longest = std::max(longest, gap);
        });
        if (HasFatalFailure()) return;
            EXPECT_LE(longest, 1535u);
    }
    e2e::variant v;
    v.copy_steps = 185;
    const e2e::images im = e2e::build(v);
    boot_and_ack(im);
    if (HasFatalFailure()) return;
    EXPECT_TRUE(whole_at_end[0]) << "the slave's program at its restart";
    run_frames(3);
}

// Good cold and warm boots, the 68000's acknowledge after the master has
// sent the slave's program (cold) or 1 to 14 slices after the release
// (warm): the first DSP frame ends in the same slice, at the same step, with
// the fast-forward on and off, and both DSPs have run the same instructions.
TEST_F(BootAckTest, GoodBootsEndTheirFirstFrameAtTheSameStepWithAndWithoutTheFastForward)
{
    struct End {
        int slice = -1, tim = -1;
        uint64_t insns[2] = {0, 0};
        bool operator==(const End&) const = default;
    };
    // The acknowledge, then the slices until the frame has ended.
    auto ack_until_end = [](int slice) {
        End e;
        const size_t ends = tim_at_end.size();
        e2e::ack68();
        for (int k = 0; k < 200 * 10 && tim_at_end.size() == ends; k++, slice++) bx7dsp_slice(slice % 200);
        if (tim_at_end.size() == ends) return e;
        e.slice = slice;
        e.tim = tim_at_end[ends];
        e.insns[0] = c25_master.insn_count;
        e.insns[1] = c25_slave.insn_count;
        return e;
    };
    for (int steps : {3, 9, 23}) {
        SCOPED_TRACE(testing::Message() << "cold boot, " << steps << " steps a word");
        e2e::variant v;
        v.copy_steps = steps;
        const e2e::images im = e2e::build(v);
        ASSERT_EQ(im.why, "");
        checked = &im;
        End with[2];
        for (int ff = 0; ff < 2; ff++) {
            bx7dsp_set_fast_forward(ff);
            ASSERT_TRUE(e2e::load(im));
            int slice = 0;
            ASSERT_TRUE(e2e::boot_to_ack(slice));
            with[ff] = ack_until_end(slice);
            ASSERT_GE(with[ff].slice, 0) << "the frame ended";
        }
        EXPECT_TRUE(with[0] == with[1]) << "slice " << with[0].slice << "/" << with[1].slice << ", TIM " << with[0].tim
                                        << "/" << with[1].tim;
    }
    checked = &imgs();
    for (int k = 1; k <= 14; k++) {
        SCOPED_TRACE(testing::Message() << "warm boot, the acknowledge " << k << " slices after the release");
        End with[2];
        for (int ff = 0; ff < 2; ff++) {
            bx7dsp_set_fast_forward(ff);
            warm_start_released();
            if (HasFatalFailure()) return;
            int slice = 0;
            for (; slice < k; slice++) bx7dsp_slice(slice);
            with[ff] = ack_until_end(slice);
            ASSERT_GE(with[ff].slice, 0) << "the frame ended";
        }
        EXPECT_TRUE(with[0] == with[1]) << "slice " << with[0].slice << "/" << with[1].slice << ", TIM " << with[0].tim
                                        << "/" << with[1].tim;
    }
    bx7dsp_set_fast_forward(true);
}

// Where the slave runs on with the FIFO empty, neither idle nor polling port
// 2 (the stretch that the bound of a waiting acknowledge must never cut
// short in a good boot). Cold boots: from the moment the master has sent its
// whole stream (the upload flag cleared; the acknowledge comes only after
// it) to the slave's IDLE with its whole program, at costs per word of the
// master from 3 to 185 steps: the last block's program write before IDLE.
// Warm boots: from the release, through the acknowledge, to the frame end
// it brings: the start-up before the first poll. Before the stream's end a
// cold boot's slave runs its self-test with the FIFO empty, for far longer;
// no acknowledge comes then.
TEST_F(BootAckTest, AGoodBootsSlaveRunsOnWithAnEmptyFifoOnlyBriefly)
{
    uint64_t cold = 0, warm = 0, selftest = 0;
    auto busy = [] { return idc.fifo_count == 0 && !c25_slave.idle && !idc.empty_poll; };
    for (int steps : {3, 7, 12, 23, 60, 185}) {
        SCOPED_TRACE(testing::Message() << steps << " steps a word");
        uint64_t run = 0;
        cold_boot_step_by_step(steps, [&](bool stepped) {
            if (!stepped) return;
            run = busy() ? run + 1 : 0;
            uint64_t& longest = e2e::r68(e2e::UPLOAD_FLAG) == 0 ? cold : selftest;
            longest = std::max(longest, run);
        });
        if (HasFatalFailure()) return;
    }
    checked = &imgs();
    for (int k = 0; k < 6; k++) {
        SCOPED_TRACE(testing::Message() << "warm boot, acknowledge after " << 500 * k << " steps");
        warm_start_released();
        if (HasFatalFailure()) return;
        const uint64_t ends = idc.frame_ends;
        uint64_t run = 0;
        for (int n = 0; n < 20000 && idc.frame_ends == ends; n++) {
            if (n == 500 * k) e2e::ack68();
            ASSERT_TRUE(bx7dsp_run(1));
            run = busy() ? run + 1 : 0;
            warm = std::max(warm, run);
        }
        EXPECT_EQ(idc.frame_ends, ends + 1) << "the acknowledged frame ended";
    }
    // 16 and 26 steps here (and over 26 costs per word and 23 acknowledge
    // times); the bound is 500 times more.
    static_assert(32 * 500 <= BX7DSP_HOLD_STEPS);
    EXPECT_LE(cold, 32u);
    EXPECT_LE(warm, 32u);
    EXPECT_GT(cold, 0u);
    EXPECT_GT(warm, 0u);
    EXPECT_GT(selftest, BX7DSP_HOLD_STEPS) << "the self-test, before the stream's end";
}

// An image boot of 65,536 words (page 3 reads 0, so its count is 0): the
// master sends the header and no program, clears the upload flag after its
// header delay while the slave copies, and the 68000 acknowledges two slices
// later. The copy takes no word for over 400,000 steps but writes a program
// word every nine; the acknowledge waits for its IDLE, the frame ends there
// without the acknowledge's line, at the same step with the fast-forward on
// and off, and program RAM holds the page's zeros.
TEST_F(BootAckTest, AnImageBootKeepsTheAcknowledgeWaitingUntilItsCopyIsOver)
{
    e2e::variant v;
    v.image_page = 3;
    const e2e::images im = e2e::build(v);
    ASSERT_EQ(im.why, "");
    // Step by step: from the flag's clearing to the slave's IDLE, the steps
    // and the longest stretch without a word taken or a program write.
    release(im);
    if (HasFatalFailure()) return;
    uint64_t after_flag = 0, gap = 0, longest = 0;
    for (int n = 0; n < 3000000 && !c25_slave.idle; n++) {
        const uint32_t fifo = idc.fifo_count;
        const uint64_t writes = c25_slave.prog_writes;
        ASSERT_TRUE(bx7dsp_run(1));
        if (e2e::r68(e2e::UPLOAD_FLAG) != 0) continue;
        after_flag++;
        gap = idc.fifo_count < fifo || c25_slave.prog_writes != writes ? 0 : gap + 1;
        longest = std::max(longest, gap);
    }
    ASSERT_TRUE(c25_slave.idle);
    EXPECT_EQ(c25_slave.pc, e2e::IMAGE_IDLE + 1);
    EXPECT_GT(after_flag, 2 * BX7DSP_HOLD_STEPS) << "the copy runs on long after the flag";
    EXPECT_LE(longest, 16u) << "a program write at least every few steps";
    RecordProperty("steps_after_flag", std::to_string(after_flag));
    RecordProperty("longest_gap", std::to_string(longest));

    int end_slice[2] = {-1, -1}, end_tim[2] = {-1, -1};
    uint64_t insns[2][2] = {};
    for (int ff = 0; ff < 2; ff++) {
        SCOPED_TRACE(ff ? "fast-forward on" : "fast-forward off");
        bx7dsp_set_fast_forward(ff);
        ASSERT_TRUE(e2e::load(im));
        int slice = 0;
        ASSERT_TRUE(e2e::boot_to_ack(slice));
        ASSERT_FALSE(c25_slave.idle) << "the slave still copies at the acknowledge";
        const size_t ends = tim_at_end.size();
        testing::internal::CaptureStderr();
        e2e::ack68();
        for (int k = 0; k < 200 * 10 && tim_at_end.size() == ends; k++, slice++) bx7dsp_slice(slice % 200);
        const std::string err = testing::internal::GetCapturedStderr();
        ASSERT_EQ(tim_at_end.size(), ends + 1) << "the acknowledged frame ended";
        EXPECT_EQ(idle_at_end[ends], e2e::IMAGE_IDLE + 1) << "at the slave's IDLE after the copy";
        // No acknowledge line; what the slave meets after its restart (its
        // warm start finds no program at 0x8000, the page held zeros) is
        // another matter.
        EXPECT_EQ(err.find("its load cannot end"), std::string::npos) << err;
        end_slice[ff] = slice;
        end_tim[ff] = tim_at_end[ends];
        insns[ff][0] = c25_master.insn_count;
        insns[ff][1] = c25_slave.insn_count;
        for (int k = 0; k < 0x1000; k++) ASSERT_EQ(c25_slave.prog[0x8000 + k], 0) << "program " << 0x8000 + k;
    }
    EXPECT_EQ(end_slice[0], end_slice[1]);
    EXPECT_EQ(end_tim[0], end_tim[1]);
    EXPECT_EQ(insns[0][0], insns[1][0]);
    EXPECT_EQ(insns[0][1], insns[1][1]);
    bx7dsp_set_fast_forward(true);
}

// Slaves that can never finish their load: a boot self-test that fails (one
// word of the slave's ROM copy changed: the checksum differs, the slave runs
// its failure loop's delay units with the whole program stream in the FIFO),
// and uploads whose last block is a single word (blocks of 255 leave one
// over; the loader's block wait never matches a one-word block, so the word
// stays in the FIFO). The acknowledge waits only until the slave can take
// nothing more; it is then carried out with a line that says so, and what
// follows is what the slave's state brings: with one word left, the restarted
// slave takes it and the frame-start block [1][0] for a new boot header
// (start code 1: an image boot from the page the 0 names), its self-test
// overwrites the program, and at a later restart the warm start finds no
// program at 0x8000: both DSPs stop with the line that says so.
// After a failed self-test the restarted slave takes the rest of the stream
// for a new boot, fails again and takes nothing more, so no DSP frame ends.
// Each case runs from the release through ten 68000 frames after the
// acknowledge, a display list posted in each.
TEST_F(BootAckTest, AStuckSlaveHoldsTheAcknowledgeOnlyUntilItCanTakeNothingMore)
{
    struct Case {
        const char* what;
        int slave_words;     // upload length (0: the program's own)
        bool bad_rom_word;   // one word of the slave's ROM copy changed
        uint32_t left;       // words the slave leaves in the FIFO
        bool stops;          // both DSPs stop later (else no DSP frame ends again)
    } cases[] = {
        {"failed boot self-test", 0, true, 3667, false},
        {"3,826-word upload", 3826, false, 1, true},
        {"4,081-word upload", 4081, false, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        e2e::variant v;
        v.slave_words = c.slave_words;
        const e2e::images im = e2e::build(v);
        ASSERT_EQ(im.why, "");
        checked = &im;
        bank = 0;
        ASSERT_TRUE(e2e::load(im));
        if (c.bad_rom_word) e2e::spoil_slave_rom_copy();
        whole_at_end.clear();
        int slice = 0;
        ASSERT_TRUE(e2e::boot_to_ack(slice)) << "the master sent the slave's program";
        ASSERT_EQ(whole_at_end.size(), 1u) << "only the release ended a DSP frame";
        whole_at_end.clear();
        fifo_at_end.clear();
        frames.clear();
        testing::internal::CaptureStderr();
        e2e::ack68();
        EXPECT_TRUE(whole_at_end.empty()) << "the slave is still in its load";
        std::vector<uint64_t> ends;       // DSP frame ends after each 68000 frame
        std::vector<uint32_t> fifo;       // words in the FIFO after each
        bool carried_out_in_first = false;
        for (int f = 1; f <= 10; f++) {
            e2e::list l;
            l.quad(0x8001, QUAD_VERTS).object(0x8040, int16_t(f), 0, 0).end();
            bank ^= 1;
            e2e::post_list(l, bank);
            for (int k = 0; k < 200; k++, slice++) bx7dsp_slice(slice % 200);
            ends.push_back(idc.frame_ends);
            fifo.push_back(idc.fifo_count);
            if (f == 1) carried_out_in_first = dsp_frames_running();
        }
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_TRUE(carried_out_in_first) << "the acknowledge was carried out within the first frame";
        ASSERT_FALSE(whole_at_end.empty()) << "the acknowledged frame ended";
        EXPECT_FALSE(whole_at_end[0]) << "the slave's load was not whole";
        EXPECT_EQ(fifo_at_end[0], c.left) << "what the slave could never take";
        EXPECT_EQ(err.rfind("[BX7DSP] slave DSP at ", 0), 0u) << err;
        EXPECT_NE(err.find("takes none of the words waiting"), std::string::npos) << err;
        EXPECT_EQ(err.find("its load cannot end"), err.rfind("its load cannot end")) << "one line";
        if (c.stops) {
            EXPECT_TRUE(bx7dsp_stopped());
            EXPECT_NE(err.find("[BX7DSP] slave DSP at 8000: "), std::string::npos) << err;
            EXPECT_NE(err.find("holds no translated program"), std::string::npos) << err;
        } else {
            EXPECT_FALSE(bx7dsp_stopped()) << c25_master.error_text << c25_slave.error_text;
            EXPECT_EQ(ends[9], ends[0]) << "no DSP frame after the acknowledged one";
            for (int f = 2; f < 10; f++) EXPECT_GE(fifo[f], fifo[f - 1]) << "the slave takes nothing, frame " << f + 1;
        }
        if (HasFatalFailure()) return;
    }
}

}  // namespace

}  // namespace e2e_boot_test
