// Debug lines under the fast-forward: while BX7DSP_LOG asks for a line of an
// event, the loops that make the event print the same lines in the same
// order with the fast-forward on and off; loops whose events print nothing
// at that level are still skipped, except a loop that writes program memory,
// which is stepped at every level (each write counts while a first frame
// acknowledge waits).
#include <string>
#include <vector>

#include "tests/dsp/core_fixture.h"
#include "tests/dsp/prog_fixture.h"

namespace core_fflog_test {

using namespace c25asm;

namespace {

constexpr int M = C25_PROG_MASTER, S = C25_PROG_SLAVE;

// One DSP's program: the code at 0x0052 of a blank image, translated and
// loaded, PC at 0x0052.
void dsp(int prog, std::vector<ins> code)
{
    prog_fx::blank();
    image im;
    im.org = 0x0052;
    for (const ins& i : code) im << i;
    prog_fx::place(0x0052, im);
    prog_fx::build(prog);
    prog_fx::state_of(prog)->pc = 0x0052;
}

struct Loop {
    const char* name;
    std::vector<ins> slave;   // the master idles
    int level;                // the lowest log level that prints a line per round (0: none)
    size_t lines;             // the lines of 10,000 steps at that level
    bool writes;              // writes program memory: never skipped
};

const Loop loops[] = {
    {"IN PA0 / LAC / BZ / B, empty FIFO", {IN(dir(0x60), 0), LAC(dir(0x60)), BZ(0x0052), B(0x0052)}, 2, 3334, false},
    {"LALK 0x8001 / TBLW / B", {LALK(0x8001), TBLW(dir(0x60)), B(0x0052)}, 3, 3333, true},
    {"LALK 0x8003 / TBLW / B", {LALK(0x8003), TBLW(dir(0x60)), B(0x0052)}, 3, 3333, true},
    // No line at any level: a program write above 0x8003, a port-2 poll.
    {"LALK 0x8004 / TBLW / B", {LALK(0x8004), TBLW(dir(0x60)), B(0x0052)}, 0, 0, true},
    {"IN PA2 / LAC / BZ / B, empty FIFO", {IN(dir(0x60), 2), LAC(dir(0x60)), BZ(0x0052), B(0x0052)}, 0, 0, false},
};

struct LogTest : CoreDspTest {
    void TearDown() override
    {
        c25_set_log_level(0);
        CoreDspTest::TearDown();
    }
    // 10,000 steps in runs of the board's sizes; the lines printed.
    std::string run(const Loop& l, int level, bool ff, uint64_t* skipped)
    {
        dsp(M, {IDLE(), B(0x0052)});
        dsp(S, l.slave);
        bx7dsp_set_programs(c25prog_master, c25prog_slave);
        bx7dsp_set_fast_forward(ff);
        c25_set_log_level(level);
        const uint64_t skipped0 = bx7dsp_skipped();
        testing::internal::CaptureStderr();
        for (int n : {1, 2, 997, 3000, 3000, 3000})
            EXPECT_TRUE(bx7dsp_run(n)) << c25_slave.error_text;
        const std::string err = testing::internal::GetCapturedStderr();
        c25_set_log_level(0);
        *skipped = bx7dsp_skipped() - skipped0;
        EXPECT_EQ(c25_slave.insn_count, 10000u);
        return err;
    }
};

size_t lines(const std::string& s)
{
    size_t n = 0;
    for (char c : s) n += c == '\n';
    return n;
}

}  // namespace

TEST_F(LogTest, SameLinesWithAndWithoutTheFastForward)
{
    for (const Loop& l : loops)
        for (int level = 0; level <= 3; level++) {
            SCOPED_TRACE(std::string(l.name) + ", level " + std::to_string(level));
            uint64_t off_skips = 0, on_skips = 0;
            const std::string off = run(l, level, false, &off_skips);
            const std::string on = run(l, level, true, &on_skips);
            EXPECT_EQ(off_skips, 0u);
            // Compared whole; the counts tell a difference in short.
            EXPECT_TRUE(on == off) << lines(on) << " lines with the fast-forward, " << lines(off) << " without";
            const bool printing = l.level && level >= l.level;
            if (printing) {
                EXPECT_EQ(lines(off), l.lines);   // a line each round of three steps
            } else if (l.writes) {
                EXPECT_EQ(lines(off), 0u);
                EXPECT_EQ(on_skips, 0u);
            } else {
                EXPECT_EQ(lines(off), 0u);
                // Nothing asked for: nearly every step of both DSPs is skipped.
                EXPECT_GT(on_skips, 19000u);
            }
        }
}

// The lines name the event and where it happened, in the order they came.
TEST_F(LogTest, TheLinesTellTheEvent)
{
    uint64_t skipped = 0;
    std::string err = run(loops[0], 2, true, &skipped);
    EXPECT_EQ(err.substr(0, 62), "[IDC] slave read EMPTY at 0052\n[IDC] slave read EMPTY at 0052\n");
    err = run(loops[1], 3, true, &skipped);
    EXPECT_EQ(err.substr(0, 78),
              "[PW] slave prog 8001 = 0000 at pc 0054\n[PW] slave prog 8001 = 0000 at pc 0054\n");
}

}  // namespace core_fflog_test
