// The first frame acknowledge while it waits for the slave, with and without
// the fast-forward: whatever the slave does when the acknowledge comes and
// however the board cuts the steps into runs, the DSP frame ends at the same
// step, with the same line, and both DSPs are left in the same state.
#include <algorithm>
#include <string>
#include <vector>

#include "tests/dsp/core_fixture.h"
#include "tests/dsp/prog_fixture.h"

namespace idc_ack_test {

using namespace c25asm;

namespace {

constexpr int M = C25_PROG_MASTER, S = C25_PROG_SLAVE;

// The master's TIM when the DSP frame ended, -1: no end yet. The master's
// timer counts every step, executed, idle or skipped: from 0xFFFF down to 1,
// then 0xFFFF again (PRD), a period of 65,535 steps.
int tim_at_end = -1;
void end_hook() { tim_at_end = c25_master.tim; }
int64_t steps_between(int tim0, int tim1) { return ((tim0 - tim1) % 65535 + 65535) % 65535; }

// What the slave does when the acknowledge comes. Its code starts at
// 0x0040; a restarted slave idles at 0x0000.
struct State {
    const char* what;
    std::vector<std::pair<uint16_t, std::vector<ins>>> code;
    int words;        // words in the FIFO
    int lead;         // steps after the start before the acknowledge
    int64_t at;       // the step after the acknowledge that ends the frame
    const char* line; // the stderr line's telling part ("" = no line)
    uint32_t left;    // words left in the FIFO for the restarted slave
    bool skipped;     // a wait that the fast-forward skips (runs of 100 steps and more)
};

// The outcome of one run of a case: where the frame ended and the state after
// the run in which it ended.
struct Outcome {
    int run = -1;          // the run (0 = the acknowledge itself) in which the frame ended
    int64_t step = -1;     // steps from the acknowledge to the step that ended it
    std::string err;
    uint64_t skipped;      // steps skipped after the acknowledge
    prog_fx::regs r[2];
    uint64_t insns[2];
    uint32_t fifo;
};

struct AckHoldTest : CoreDspTest {
    void SetUp() override
    {
        CoreDspTest::SetUp();
        idc_set_sinks(nullptr, end_hook);
    }
    void build(const State& st)
    {
        prog_fx::blank();
        prog_fx::place(0x0040, {IDLE(), B(0x0040)});
        prog_fx::build(M);
        prog_fx::blank();
        prog_fx::place(0x0000, {IDLE(), B(0x0000)});
        for (const auto& [addr, code] : st.code) {
            image im;
            im.org = addr;
            for (const ins& i : code) im << i;
            prog_fx::place(addr, im);
        }
        prog_fx::build(S);
        c25_master.pc = 0x0040;
        c25_slave.pc = 0x0040;
        bx7dsp_set_programs(c25prog_master, c25prog_slave);
    }
    // The case from the DSPs' release: the lead steps, the acknowledge, then
    // runs of `len` steps (0: board slices) until the frame has ended, at
    // most `limit` steps.
    Outcome run(const State& st, int len, bool ff, int64_t limit)
    {
        load({}, false);   // the scheduler as loaded (no slice fraction carried)
        bx7dsp_set_fast_forward(ff);
        dsp_set_reset(false);
        build(st);
        for (int k = 0; k < st.words; k++) idc_fifo_put(uint16_t(0x1230 + k));
        if (st.lead) {
            EXPECT_TRUE(bx7dsp_run(st.lead));
        }
        Outcome o;
        tim_at_end = -1;
        const uint64_t skipped0 = bx7dsp_skipped();
        testing::internal::CaptureStderr();
        dsp_frame_ack();
        if (tim_at_end >= 0) o.run = 0, o.step = 0;
        int64_t done = 0;
        int prev = c25_master.tim;
        for (int k = 1; tim_at_end < 0 && done <= limit; k++) {
            if (len) {
                EXPECT_TRUE(bx7dsp_run(len));
            } else {
                bx7dsp_slice(k % 200);
            }
            // Each run is shorter than the timer's period; the sum is not.
            if (tim_at_end >= 0) o.run = k, o.step = done + steps_between(prev, tim_at_end);
            done += steps_between(prev, c25_master.tim);
            prev = c25_master.tim;
        }
        o.err = testing::internal::GetCapturedStderr();
        o.skipped = bx7dsp_skipped() - skipped0;
        for (int d = 0; d < 2; d++) {
            const c25_state* s = d ? &c25_slave : &c25_master;
            o.r[d] = prog_fx::snap(s);
            o.insns[d] = s->insn_count;
        }
        o.fifo = idc.fifo_count;
        idc_reset();
        return o;
    }
};

}  // namespace

// Slave states at the acknowledge; runs of 1, 2, 3, 7, 100, 834 and 835
// steps and board slices. Runs of 2, 100 and 834 steps are made of whole
// rounds of the two-step loops, 3 and 834 of the three-step ones.
TEST_F(AckHoldTest, TheFrameEndsAtTheSameStepWithAndWithoutTheFastForward)
{
    const int64_t bound = int64_t(BX7DSP_HOLD_STEPS);
    const std::vector<ins> poll = {IN(dir(0x60), 2), LAC(dir(0x60)), BZ(0x0040)};
    const std::vector<ins> countdown = {CALL(0x0050), B(0x0040)};
    const std::vector<ins> unit = {LALK(0x0100, 8), SUBK(1), BNZ(0x0052), RET()};
    // Takes three words, each after a port-2 wait, and writes the last one
    // to program RAM after its read (the FIFO empty then), then idles.
    const std::vector<ins> loader = {IN(dir(0x60), 2), LAC(dir(0x60)), BZ(0x0040),        // 0x40
                                     IN(dir(0x61), 0), LAC(dir(0x62)), ADDK(1), SACL(dir(0x62)),
                                     SUBK(3),          BNZ(0x0040),                       // 0x48
                                     LALK(0x8000),     TBLW(dir(0x61)), IDLE(), B(0x004E)};
    // Copies an image of 4,096 words from program 0x0000 to 0x8000, nine
    // steps a word (six steps before the copy), taking no word, then idles.
    const std::vector<ins> image_copy = {LRLK(0, 4095),   LARP(0),         ZAC(),           SACL(dir(0x61)),   // 0x40
                                         LALK(0x8000),    SACL(dir(0x62)),                                     // 0x45
                                         LAC(dir(0x61)),  TBLR(dir(0x63)), ADDK(1),         SACL(dir(0x61)),   // 0x48
                                         LAC(dir(0x62)),  TBLW(dir(0x63)), ADDK(1),         SACL(dir(0x62)),   // 0x4C
                                         BANZ(0x0048),    IDLE(),          B(0x0052)};                         // 0x50
    const int64_t copy_end = 6 + 4096 * 9 + 1;   // the IDLE's step from the start
    // Writes the same program word for ever, a write every two steps.
    const std::vector<ins> rewrite = {LALK(0x8000), TBLW(dir(0x61)), B(0x0042)};
    const int64_t writes = int64_t(BX7DSP_HOLD_WRITES);
    const char* busy_line = "runs on without idling or polling port 2: no word left in the FIFO;";
    const std::vector<State> states = {
        {"polling an empty FIFO, the acknowledge after the poll", {{0x0040, poll}}, 0, 1, 0, "", 0, false},
        {"polling an empty FIFO, the acknowledge after the load", {{0x0040, poll}}, 0, 2, 2, "", 0, false},
        {"polling an empty FIFO, the acknowledge after the branch", {{0x0040, poll}}, 0, 3, 1, "", 0, false},
        {"polling an empty FIFO, the acknowledge after many rounds", {{0x0040, poll}}, 0, 3003, 1, "", 0, false},
        {"idle with words waiting", {{0x0040, {IDLE(), B(0x0040)}}}, 2, 5, 1, "idles", 2, false},
        {"idle with words waiting, long after", {{0x0040, {IDLE(), B(0x0040)}}}, 2, 2000, 1, "idles", 2, false},
        {"loading", {{0x0040, loader}}, 3, 2, 28, "", 0, false},
        {"loading, the acknowledge after its last read", {{0x0040, loader}}, 3, 23, 7, "", 0, false},
        {"in a count-down with words waiting", {{0x0040, countdown}, {0x0050, unit}}, 2, 7, bound,
         "takes none of the words waiting", 2, true},
        {"in a count-down, long after", {{0x0040, countdown}, {0x0050, unit}}, 2, 200001, bound,
         "takes none of the words waiting", 2, true},
        {"in a failure loop that reads no port", {{0x0040, {NOP(), B(0x0040)}}}, 2, 6, bound,
         "takes none of the words waiting", 2, true},
        {"polling with every word granted", {{0x0040, {IN(dir(0x60), 2), B(0x0040)}}}, 2, 9, bound,
         "takes none of the words waiting", 2, true},
        {"busy with an empty FIFO, writing a data word", {{0x0040, {LACK(5), SACL(dir(0x61)), B(0x0040)}}}, 0, 4,
         bound, busy_line, 0, true},
        {"busy with an empty FIFO, counting in a data word",
         {{0x0040, {LAC(dir(0x61)), ADDK(1), SACL(dir(0x61)), B(0x0040)}}}, 0, 4, bound, busy_line, 0, false},
        {"copying an image with words waiting", {{0x0040, image_copy}}, 3, 2, copy_end - 2, "idles", 3, false},
        {"copying an image with words waiting, the acknowledge late in the copy", {{0x0040, image_copy}}, 3, 30001,
         copy_end - 30001, "idles", 3, false},
        {"copying an image with an empty FIFO", {{0x0040, image_copy}}, 0, 5, copy_end - 5, "", 0, false},
        {"rewriting a program word for ever with words waiting", {{0x0040, rewrite}}, 2, 3,
         2 * writes - 1 + bound, "takes none of the words waiting", 2, false},
        {"rewriting a program word for ever with an empty FIFO", {{0x0040, rewrite}}, 0, 4, 2 * writes + bound,
         busy_line, 0, false},
    };
    const int lens[] = {1, 2, 3, 7, 100, 834, 835, 0};
    for (const State& st : states) {
        for (int len : lens) {
            SCOPED_TRACE(testing::Message() << st.what << ", runs of " << (len ? std::to_string(len) : "a slice"));
            const int64_t limit = std::max<int64_t>(3 * bound, st.at + bound);
            const Outcome off = run(st, len, false, limit);
            const Outcome on = run(st, len, true, limit);
            EXPECT_GE(off.run, 0) << "the acknowledge was carried out without the fast-forward";
            EXPECT_GE(on.run, 0) << "the acknowledge was carried out with the fast-forward";
            if (off.run < 0 || on.run < 0) continue;
            EXPECT_EQ(on.run, off.run) << "the run in which the frame ended";
            EXPECT_EQ(on.step, off.step) << "the step at which the frame ended";
            EXPECT_EQ(off.step, st.at);
            if (st.skipped && len >= 100) {
                EXPECT_GT(on.skipped, uint64_t(bound)) << "the stuck wait is skipped";
            }
            EXPECT_EQ(on.err, off.err);
            if (st.line[0]) {
                EXPECT_EQ(off.err.rfind("[BX7DSP] slave DSP at ", 0), 0u) << off.err;
                EXPECT_NE(off.err.find(st.line), std::string::npos) << off.err;
            } else {
                EXPECT_EQ(off.err, "");
            }
            for (int d = 0; d < 2; d++) {
                EXPECT_TRUE(on.r[d] == off.r[d]) << (d ? "slave" : "master") << " registers";
                EXPECT_EQ(on.insns[d], off.insns[d]) << (d ? "slave" : "master") << " instructions";
            }
            EXPECT_EQ(on.fifo, off.fifo);
            EXPECT_EQ(off.fifo, st.left) << "words left for the restarted slave";
        }
    }
    bx7dsp_set_fast_forward(true);
}

}  // namespace idc_ack_test
