// What a skip of the fast-forward leaves behind: exactly what stepping the
// skipped rounds leaves, in every place read after it (the slave's empty
// port-2 poll that a frame acknowledge looks at, the instruction address an
// error line names), and a change made from outside between two runs that
// alters what an instruction does (the log level, the wide clip, the
// program function or its translated cases) seen at once, as stepping sees
// it. Each scene runs with
// the fast-forward off and on, its steps cut into runs of several lengths or
// board slices, and both runs must agree in everything.
#include <algorithm>
#include <string>
#include <vector>

#include "tests/dsp/core_fixture.h"
#include "tests/dsp/prog_fixture.h"

namespace core_ffleaves_test {

using namespace c25asm;

namespace {

constexpr int M = C25_PROG_MASTER, S = C25_PROG_SLAVE;

// Steps since the DSPs started, told by the master's timer (it counts every
// step, executed, idle or skipped, from 0xFFFF; no scene runs a period).
int64_t steps_now() { return 0xFFFF - c25_master.tim; }

// The step at which the DSP frame ended, -1: not yet.
int64_t end_step = -1;
void end_hook() {
    if (end_step < 0) end_step = steps_now();
}

// A DSP that idles for good at 0x0040 (no interrupt is enabled).
std::pair<uint16_t, std::vector<ins>> idling() { return {0x0040, {IDLE(), B(0x0040)}}; }

// Both DSPs start at 0x0000, as loaded.
void idle_master() { prog_fx::program(M, 0x0000, {{0x0000, {B(0x0040)}}, idling()}); }
void idle_slave() { prog_fx::program(S, 0x0000, {{0x0000, {B(0x0040)}}, idling()}); }

struct Scene {
    const char* what;
    void (*build)();   // both DSPs' programs and memory
    int64_t before;    // steps before the event
    int slices;        // board slices before the event, when the steps are cut into slices
    void (*event)();   // what happens between two runs
    int64_t after;     // steps after the event
    // What the run without the fast-forward gives when the event comes after
    // `before` steps: the step of the frame end (-1: none), a part of the
    // standard error ("": none; null: its line count), the shared word 0x0415.
    int64_t end;
    const char* err;
    int lines;
    int shared415;     // -1: not looked at
};

// Everything a scene can tell after its runs.
struct Seen {
    int64_t end;
    bool ran;          // every run succeeded
    std::string err;
    prog_fx::regs r[2];
    uint64_t insns[2];
    uint16_t cur_pc[2];
    int32_t empty_poll;
    uint32_t fifo;
    uint16_t shared415;
    uint64_t skipped;
};

size_t lines(const std::string& s) {
    size_t n = 0;
    for (char c : s) n += c == '\n';
    return n;
}

struct LeavesTest : CoreDspTest {
    void SetUp() override {
        CoreDspTest::SetUp();
        idc_set_sinks(nullptr, end_hook);
    }
    void TearDown() override {
        c25_set_log_level(0);
        CoreDspTest::TearDown();
    }
    // n more steps in runs of `len` (0: board slices, `slices` of them).
    bool steps(int64_t n, int len, int slices, int* slice) {
        bool ok = true;
        if (!len) {
            for (int k = 0; k < slices; k++) bx7dsp_slice((*slice)++ % 200);
            return !bx7dsp_stopped();
        }
        for (int64_t left = n; left > 0; left -= len) ok &= bx7dsp_run(int(std::min<int64_t>(len, left)));
        return ok;
    }
    Seen run(const Scene& sc, int len, bool ff) {
        load({}, false);   // the scheduler as loaded (no slice fraction carried)
        bx7dsp_set_fast_forward(ff);
        dsp_set_reset(false);
        c25_set_log_level(0);
        dsp_set_wide_clip(0);
        std::memset(board_mem.dspram, 0, sizeof board_mem.dspram);
        sc.build();
        bx7dsp_set_programs(c25prog_master, c25prog_slave);
        end_step = -1;
        const uint64_t skipped0 = bx7dsp_skipped();
        Seen o{};
        int slice = 0;
        testing::internal::CaptureStderr();
        o.ran = steps(sc.before, len, sc.slices, &slice);
        sc.event();
        const int64_t at = steps_now();
        // After slices: as many as cover the steps after the event.
        o.ran &= steps(sc.after, len, int(sc.after / 834) + 1, &slice);
        if (!len) {
            while (o.ran && steps_now() < at + sc.after) o.ran &= steps(0, 0, 1, &slice);
        }
        o.err = testing::internal::GetCapturedStderr();
        o.end = end_step;
        for (int d = 0; d < 2; d++) {
            const c25_state* s = d ? &c25_slave : &c25_master;
            o.r[d] = prog_fx::snap(s);
            o.insns[d] = s->insn_count;
            o.cur_pc[d] = s->cur_pc;
        }
        o.empty_poll = idc.empty_poll;
        o.fifo = idc.fifo_count;
        o.shared415 = board_mem.dspram[0x0415];
        o.skipped = bx7dsp_skipped() - skipped0;
        c25_set_log_level(0);
        dsp_set_wide_clip(0);
        idc_reset();
        return o;
    }
};

// Shared RAM of the master's parked transfer (scene "an error line").
void park_chain() {
    uint16_t* w = board_mem.dspram;
    w[0x200] = 0, w[0x201] = 0xFFFF, w[0x202] = 0x0201;
    w[0x210] = 0xFFFF, w[0x211] = 0x0212, w[0x212] = 0xFFFF, w[0x213] = 0x0210;
}

// The slave: 0x40 LALK 1000, 0x42 IN PA2, 0x43 SUBK 1, 0x44 BNZ 0x43, 0x46 B 0xA0; 0xA0 B 0x40.
void countdown_after_poll() {
    idle_master();
    prog_fx::program(S, 0x0000,
                     {{0x0000, {B(0x0040)}},
                      {0x0040, {LALK(1000), IN(dir(0x60), 2), SUBK(1), BNZ(0x0043), B(0x00A0)}},
                      {0x00A0, {B(0x0040)}}});
}

// The master: 0x85BC LDPK 0x108, 0x85BD LACK 5, 0x85BE NOP, 0x85BF SACL 0x15 (data 0x8415), 0x85C0 B 0x85BD.
void wide_spin() {
    prog_fx::program(M, 0x85BC, {{0x85BC, {LDPK(0x108), LACK(5), NOP(), SACL(dir(0x15)), B(0x85BD)}}});
    idle_slave();
}

const Scene scenes[] = {
    // The slave enters a count-down right after an empty port-2 poll; the
    // second time, the count-down is skipped from its entry. The acknowledge
    // after it must wait for the slave's next poll, as stepped.
    {"a count-down entered from an empty poll, then the acknowledge",
     countdown_after_poll, 2009, 3, dsp_frame_ack, 6000, 4011, "", 0, -1},
    // The same, the acknowledge later in the second count-down.
    {"a count-down entered from an empty poll, the acknowledge late in it",
     countdown_after_poll, 3901, 4, dsp_frame_ack, 6000, 4011, "", 0, -1},
    // A spin whose round ends with the empty poll (entered in its middle by
    // a branch back from 0x0060): the acknowledge after a round finds the
    // slave settled at once.
    {"a spin whose round ends with an empty poll, then the acknowledge",
     [] {
         idle_master();
         // 0x50 IN PA2, 0x51 NOP, 0x52 B 0x50; 0x60 B 0x51
         prog_fx::program(S, 0x0000,
                          {{0x0000, {B(0x0060)}},
                           {0x0050, {IN(dir(0x60), 2), NOP(), B(0x0050)}},
                           {0x0060, {B(0x0051)}}});
     },
     3005, 4, dsp_frame_ack, 3000, 3005, "", 0, -1},
    // The master counts down while its transfer waits on a self-link; the
    // 68000's write sends the walk round a loop of links, a fault the master
    // meets at its next step: the line names the instruction it ran last.
    {"an error from the 68000's side during a count-down",
     [] {
         // 0x40 LALK 0x8200, 0x42 SACL, 0x43 OUT PA2, 0x44 LALK 600, 0x46 SUBK, 0x47 BNZ, 0x49 B 0xA0; 0xA0 B 0x44
         prog_fx::program(M, 0x0000,
                          {{0x0000, {B(0x0040)}},
                           {0x0040, {LALK(0x8200), SACL(dir(0x63)), OUT(dir(0x63), 2), LALK(600), SUBK(1),
                                     BNZ(0x0046), B(0x00A0)}},
                           {0x00A0, {B(0x0044)}}});
         idle_slave();
         park_chain();
     },
     1210, 2, [] { dsp_window_write(0x200404, 2, 0x0210); }, 10, -1,
     "[BX7DSP] master DSP at 0047: IDC transfer runaway at 8212\n", 0, -1},
    // A log level that asks for a line of each empty port-0 read, set while
    // the loop of those reads is watched: every read prints from then on.
    {"a log level set while a loop is watched",
     [] {
         idle_master();
         prog_fx::program(S, 0x0000, {{0x0000, {B(0x0040)}}, {0x0040, {IN(dir(0x60), 0), B(0x0040)}}});
     },
     4, 0, [] { c25_set_log_level(2); }, 1000, -1, nullptr, 500, -1},
    // The same, the level set after the loop was found without effect.
    {"a log level set under a spin",
     [] {
         idle_master();
         prog_fx::program(S, 0x0000, {{0x0000, {B(0x0040)}}, {0x0040, {IN(dir(0x60), 0), B(0x0040)}}});
     },
     1001, 2, [] { c25_set_log_level(2); }, 1000, -1, nullptr, 500, -1},
    // The wide clip changed under a spin that writes the half-width word
    // through the hooked instruction: its next write adds the new clip.
    {"the wide clip changed under a spin",
     wide_spin,
     1000, 2, [] { dsp_set_wide_clip(0x100); }, 997, -1, "", 0, 0x0105},
    {"the wide clip changed under a spin, at a round's start",
     wide_spin,
     1001, 2, [] { dsp_set_wide_clip(0x100); }, 997, -1, "", 0, 0x0105},
    // Another program function bound under a spin: it runs from the next step.
    {"the program function replaced under a spin",
     [] {
         prog_fx::program(M, 0x0000, {{0x0000, {B(0x0040)}}, {0x0040, {NOP(), B(0x0040)}}});
         idle_slave();
     },
     999, 2, [] { bx7dsp_set_programs(dsptest::nop_program, c25prog_slave); }, 1000, -1, "", 0, -1},
    // The master's cases removed under a spin: its next step fails.
    {"the translation cleared under a spin",
     [] {
         prog_fx::program(M, 0x0000, {{0x0000, {B(0x0040)}}, {0x0040, {NOP(), B(0x0040)}}});
         idle_slave();
     },
     999, 2, [] { c25prog_clear(M); }, 1000, -1, "[BX7DSP] master DSP at 0040: ", 0, -1},
};

}  // namespace

TEST_F(LeavesTest, SameWithAndWithoutTheFastForward) {
    const int lens[] = {1, 2, 3, 7, 100, 834, 835, 2009, 0};
    for (const Scene& sc : scenes) {
        for (int len : lens) {
            SCOPED_TRACE(testing::Message() << sc.what << ", runs of " << (len ? std::to_string(len) : "a slice"));
            const Seen off = run(sc, len, false);
            const Seen on = run(sc, len, true);
            EXPECT_EQ(off.skipped, 0u);
            // Runs of a hundred steps or more skip rounds of the loop run long
            // before the event (runs of a few steps may hold no whole round of
            // both DSPs).
            if ((len == 0 || len >= 100) && sc.before >= 100) EXPECT_GT(on.skipped, 0u);
            EXPECT_EQ(on.end, off.end) << "the step at which the DSP frame ended";
            EXPECT_EQ(on.ran, off.ran);
            EXPECT_EQ(on.err, off.err) << lines(on.err) << " lines with the fast-forward, " << lines(off.err)
                                       << " without";
            for (int d = 0; d < 2; d++) {
                const char* who = d ? "slave" : "master";
                EXPECT_TRUE(on.r[d] == off.r[d]) << who << " registers: pc " << on.r[d].pc << "/" << off.r[d].pc;
                EXPECT_EQ(on.insns[d], off.insns[d]) << who << " instructions";
                EXPECT_EQ(on.cur_pc[d], off.cur_pc[d]) << who << " instruction address";
            }
            EXPECT_EQ(on.empty_poll, off.empty_poll);
            EXPECT_EQ(on.fifo, off.fifo);
            EXPECT_EQ(on.shared415, off.shared415);
            if (!len) continue;   // slices: the event comes after other steps
            EXPECT_EQ(off.end, sc.end);
            if (sc.err && sc.err[0]) {
                EXPECT_NE(off.err.find(sc.err), std::string::npos) << off.err;
            } else if (sc.err) {
                EXPECT_EQ(off.err, "");
            } else {
                EXPECT_EQ(lines(off.err), size_t(sc.lines));
            }
            if (sc.shared415 >= 0) {
                EXPECT_EQ(off.shared415, sc.shared415);
            }
        }
    }
}

}  // namespace core_ffleaves_test
