// Whole runs of both 68000 programs from power-on: every translated routine
// registered (the full manifests, no stubs), the board's own frame scheduler
// with its interrupts, the synthetic DSP programs, and a synthetic image of
// both programs (whole_image_build: code of the right lengths at every case,
// the vectors, and the tables that start-up, the main loops and the attract
// screens dispatch through, filled with translated routines of their role).
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "app/app.h"
#include "board/board.h"
#include "cpu68k/qv.h"
#include "dsp/bx7dsp.h"
#include "dsp/c25.h"
#include "dsp/idc.h"
#include "tests/app/app_fixture.h"
#include "tests/dsp/e2e_programs.h"
#include "tests/harness.h"
#include "tests/whole_image.h"

namespace whole_run_test {

namespace {

// Traps the runs may meet, each with its reason. A trap at a call cannot
// return: the program that took it stops with status 5 and stays stopped.
struct named_trap {
    int cpu;
    uint32_t from, to;
    const char* why;
};
// Today every routine the runs reach is translated: the list is empty. A
// routine of the runs' path that is not translated yet goes here as
// {cpu, call site, routine, "not translated yet: ..."}.
const std::vector<named_trap> named_traps = {};

struct trap_rec {
    int cpu;
    uint32_t frame, from, to;
    std::string text;
};
std::vector<trap_rec> traps;
void on_master_trap(uint32_t from, uint32_t to, const char* text) {
    traps.push_back({BOARD_MASTER, board_frame, from, to, text});
}
void on_slave_trap(uint32_t from, uint32_t to, const char* text) {
    traps.push_back({BOARD_SLAVE, board_frame, from, to, text});
}

const named_trap* named(const trap_rec& t) {
    for (const named_trap& n : named_traps)
        if (n.cpu == t.cpu && n.from == t.from && n.to == t.to) return &n;
    return nullptr;
}

std::string listing(const std::vector<trap_rec>& v) {
    std::string s;
    char line[200];
    for (const trap_rec& t : v) {
        std::snprintf(line, sizeof line, "%s f%u %06X -> %06X: %s\n", t.cpu == BOARD_MASTER ? "master" : "slave",
                      unsigned(t.frame), unsigned(t.from), unsigned(t.to), t.text.c_str());
        s += line;
    }
    return s;
}

// A program's end state: running, or stopped by a named trap at a call.
::testing::AssertionResult fine(int cpu) {
    qv_rt& rt = cpu == BOARD_MASTER ? qvm_rt : qvs_rt;
    int code = qv_fatal_code(rt);
    if (code == 0 && !qv_stopped(rt)) return ::testing::AssertionSuccess();
    for (const trap_rec& t : traps)
        if (t.cpu == cpu && named(t) && code == 5) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << (cpu == BOARD_MASTER ? "master" : "slave") << " fatal " << code
                                         << (qv_stopped(rt) ? ", stopped" : "") << "; last trap: " << rt.last_trap;
}

uint16_t mw(uint32_t addr) { return uint16_t(hx_peek(BOARD_MASTER, addr, 2)); }
uint16_t sw(uint32_t addr) { return uint16_t(hx_peek(BOARD_SLAVE, addr, 2)); }

// Power-on with the trap hooks set; `warm`: the work RAM keeps the RAM
// signature of an earlier power-up check, as after a reset without power
// loss, so the reset code skips the check.
struct run {
    std::set<uint32_t> commands;   // (command << 16 | sub-command) the master posted
    std::set<uint16_t> demo_words;
    int main_loop_frame = -1;      // first frame with the main loop's frame interrupt
    bool cold_start = false;       // the reset code found no RAM signature
    bool dsp_complete = false;     // the DSP start-up's status line read COMPLETE
    std::vector<std::string> dsp_status;   // the status line's outcomes of the DSP start-ups, in order
    int dsp_stop_frame = -1;       // first frame after which the DSPs were stopped by an error
    uint64_t late_frame_ends = 0;  // DSP frames ended after frame 100
    int late_slave_frames = 0;     // frames after 100 that end with the slave DSP in its uploaded program

    bool start(bool warm) {
        if (!whole_run_power_on(false)) return false;
        traps.clear();
        qvm_rt.trap_hook = on_master_trap;
        qvs_rt.trap_hook = on_slave_trap;
        qvm_rt.quiet = qvs_rt.quiet = false;
        if (warm)
            for (uint32_t i = 0; i < 24; i++) hx_poke(BOARD_MASTER, 0x100000 + 2 * i, 2, mw(0x002474 + 2 * i));
        return true;
    }
    void frames(int n) {
        for (int f = 0; f < n; f++) {
            cold_start = cold_start || hx_peek(BOARD_MASTER, 0x100830, 1) == 0xFF;
            uint64_t ends = idc.frame_ends;
            board_run_frame();
            std::string status;
            for (uint32_t i = 0; i < 12; i++) status += char(hx_peek(BOARD_MASTER, 0x200054 + i, 1));
            dsp_complete = dsp_complete || status.compare(0, 8, "COMPLETE") == 0;
            for (const char* outcome : {"COMPLETE    ", "ERROR       ", "ABORT       "})
                if (status == outcome && status != last_status) dsp_status.push_back(status);
            last_status = status;
            if (dsp_stop_frame < 0 && bx7dsp_stopped()) dsp_stop_frame = int(board_frame);
            if (board_frame > 100) {
                late_frame_ends += idc.frame_ends - ends;
                late_slave_frames += c25_slave.pc >= 0x8000 && c25_slave.pc <= 0x8FFF;
            }
            if (main_loop_frame < 0 && qvm_cpu.irq_count[1] > 0) main_loop_frame = int(board_frame);
            if (main_loop_frame >= 0) {
                commands.insert(uint32_t(mw(0x900000)) << 16 | mw(0x900002));
                demo_words.insert(mw(0x100E00));
            }
        }
    }
    ~run() { qvm_rt.trap_hook = qvs_rt.trap_hook = nullptr; }

  private:
    std::string last_status;
};

// The slave DSP's program RAM holds the whole upload of the image.
::testing::AssertionResult slave_program_whole() {
    static const e2e::images im = e2e::build();
    for (size_t k = 0; k < im.slave.size(); k++)
        if (c25_slave.prog[0x8000 + k] != im.slave[k])
            return ::testing::AssertionFailure() << "slave program word " << k << " of " << im.slave.size();
    return ::testing::AssertionSuccess();
}

// Both DSPs ran their uploaded programs through the run: no DSP stopped,
// DSP frames kept ending past frame 100 and the slave DSP ended those frames
// in its uploaded program, which is whole.
void expect_dsp_programs_running(const run& r, int frames) {
    EXPECT_EQ(r.dsp_stop_frame, -1) << "the DSPs stopped after frame " << r.dsp_stop_frame;
    EXPECT_FALSE(bx7dsp_stopped());
    EXPECT_GT(r.late_frame_ends, uint64_t(frames - 100) / 2) << "DSP frames past frame 100";
    EXPECT_GT(r.late_slave_frames, (frames - 100) * 9 / 10) << "frames past 100 ending in the slave's program";
    EXPECT_TRUE(slave_program_whole());
    EXPECT_GE(c25_master.pc, 0x8000) << "the master DSP in its uploaded program";
}

// Power-on with zeroed RAM: the reset code finds no RAM signature and runs
// the power-up check: the DSP start-up (boot exchange with the synthetic DSP
// programs), the work RAM check, the slave check (the slave's test loop shows
// page 13 and answers), the shared RAM check; the program then starts again
// with the signature in place and reaches both main loops, and the attract
// screens run.
TEST(WholeRun, PowerOnRunsTheStartUpChecksIntoTheAttractScreens) {
    run r;
    ASSERT_TRUE(r.start(false));
    const int frames = 900;
    r.frames(frames);
    for (const trap_rec& t : traps) EXPECT_TRUE(named(t)) << listing({t});
    EXPECT_TRUE(fine(BOARD_MASTER));
    EXPECT_TRUE(fine(BOARD_SLAVE));
    EXPECT_EQ(board_frame, uint32_t(frames));
    EXPECT_TRUE(r.cold_start) << "the reset code found no RAM signature";
    // A cold start runs the DSP start-up twice (the power-up check's, then
    // the reset code's): both exchanges end in the status line's COMPLETE,
    // and the slave DSP, booted twice, runs its uploaded program from then on.
    EXPECT_TRUE(r.dsp_complete);
    EXPECT_EQ(r.dsp_status, (std::vector<std::string>{"COMPLETE    ", "COMPLETE    "}));
    expect_dsp_programs_running(r, frames);
    if (!traps.empty()) {
        std::printf("named traps met: %s", listing(traps).c_str());
        return;
    }
    // Every check passes; both programs reach their main loops.
    EXPECT_EQ(mw(0x900380), 2);
    EXPECT_EQ(mw(0x900382), 2);
    EXPECT_EQ(mw(0x900384), 2);
    EXPECT_EQ(hx_peek(BOARD_MASTER, 0x100830, 1), 0u) << "started again with the signature in place";
    ASSERT_GE(r.main_loop_frame, 0) << "the master's main loop";
    EXPECT_LT(r.main_loop_frame, 400);
    EXPECT_NEAR(qvm_cpu.irq_count[1], frames - r.main_loop_frame, 2);
    EXPECT_GT(qvs_cpu.irq_count[6], frames - r.main_loop_frame - 100) << "the slave's normal running";
    // The attract screens from the demo word 3 on.
    for (uint32_t c : {0x1002Cu, 0x10024u, 0x10025u, 0x10003u})
        EXPECT_TRUE(r.commands.count(c)) << std::hex << "command " << (c >> 16) << "/" << (c & 0xFFFF);
    for (uint16_t d : {3, 4}) EXPECT_TRUE(r.demo_words.count(d)) << "demo word " << d;
    EXPECT_EQ(board_unmapped_count, 0) << "every access of both programs lands on the board's memory";
}

// A reset that keeps the RAM signature: no power-up check; both main loops
// from the first frames, then hundreds of frames through the attract
// screens, which post their commands to the slave, whose command routines
// run the screens that the sub-command tables name.
TEST(WholeRun, BothMainLoopsRunThroughTheAttractScreens) {
    run r;
    ASSERT_TRUE(r.start(true));
    const int frames = 700;
    r.frames(frames);
    EXPECT_TRUE(traps.empty()) << listing(traps);
    EXPECT_EQ(qv_fatal_code(qvm_rt), 0) << qvm_rt.last_trap;
    EXPECT_EQ(qv_fatal_code(qvs_rt), 0) << qvs_rt.last_trap;
    EXPECT_FALSE(qv_stopped(qvm_rt));
    EXPECT_FALSE(qv_stopped(qvs_rt));
    EXPECT_EQ(board_frame, uint32_t(frames));
    EXPECT_EQ(hx_peek(BOARD_MASTER, 0x100830, 1), 0u) << "a warm start";
    // One DSP start-up, COMPLETE; the DSP programs run for the whole run.
    EXPECT_EQ(r.dsp_status, std::vector<std::string>{"COMPLETE    "});
    expect_dsp_programs_running(r, frames);
    // The master: its main loop's frame interrupt at level 1, once a frame.
    ASSERT_GE(r.main_loop_frame, 0);
    EXPECT_LT(r.main_loop_frame, 120);
    EXPECT_EQ(board_irq[BOARD_MASTER].level[BOARD_SRC_VBLANK], 1);
    EXPECT_NEAR(qvm_cpu.irq_count[1], frames - r.main_loop_frame, 2);
    // The slave: its vertical blank of normal running at level 6, and its
    // main loop's frame counter once a frame.
    EXPECT_GT(qvs_cpu.irq_count[6], frames - 150);
    EXPECT_NEAR(sw(0x100006), qvs_cpu.irq_count[6], 8);
    // The attract screens: the opening screen (1/44, then 1/36), its follow-up
    // (1/37, then 1/3) and the command-3 screen (3/12), stepped by the demo
    // word from 3.
    for (uint32_t c : {0x1002Cu, 0x10024u, 0x10025u, 0x10003u, 0x3000Cu})
        EXPECT_TRUE(r.commands.count(c)) << std::hex << "command " << (c >> 16) << "/" << (c & 0xFFFF);
    for (uint16_t d : {3, 4, 5}) EXPECT_TRUE(r.demo_words.count(d)) << "demo word " << d;
    EXPECT_EQ(mw(0x100900), 0) << "no game state: no credit";
    EXPECT_EQ(board_unmapped_count, 0) << "every access of both programs lands on the board's memory";
}

// Over a zero-filled program image the reset vector names address 0 with A7
// 0: the runtime traps at that first dispatch, the master returns from its
// entry and stays stopped for the rest of the run; the slave is never
// released. The program ends such a run with status 8.
TEST(WholeRun, AZeroImageStopsTheMasterAtTheResetVector) {
    ASSERT_TRUE(whole_run_power_on(false, true));
    traps.clear();
    qvm_rt.trap_hook = on_master_trap;
    qvs_rt.trap_hook = on_slave_trap;
    testing::internal::CaptureStderr();
    for (int f = 0; f < 5; f++) board_run_frame();
    std::string err = testing::internal::GetCapturedStderr();
    qvm_rt.trap_hook = qvs_rt.trap_hook = nullptr;
    ASSERT_EQ(traps.size(), 1u) << listing(traps);
    EXPECT_EQ(traps[0].cpu, BOARD_MASTER);
    EXPECT_EQ(traps[0].frame, 0u);
    EXPECT_EQ(traps[0].to, 0u);
    EXPECT_EQ(traps[0].text, "jump to an address that is no known instruction");
    EXPECT_TRUE(qv_stopped(qvm_rt));
    EXPECT_EQ(qv_fatal_code(qvm_rt), 0);
    EXPECT_FALSE(qv_stopped(qvs_rt));
    EXPECT_EQ(qvs_cpu.irq_count[6], 0);
    EXPECT_NE(err.find("the program returned from its entry (frame 0)"), std::string::npos) << err;
    EXPECT_EQ(board_frame, 5u);

    // The program over zero ROM files.
    apptest::temp_dir t;
    std::string dir = apptest::rom_folder(t, "zero", [](std::vector<uint8_t>& m) { std::fill(m.begin(), m.end(), 0); });
    ASSERT_FALSE(dir.empty());
    run_result r = run_kestrun({dir, "--frames", "3"});
    EXPECT_EQ(r.status, APP_EXIT_STOPPED) << r.err;
    EXPECT_NE(r.err.find("[kbrd] the master 68000 program stopped during the run"), std::string::npos) << r.err;
}

// The tables lie outside every function's span, or, where they stand among
// code, keep the span decoding as it is over the code alone.
TEST(WholeRun, TheTablesLeaveSpanDecodingAsItIs) {
    auto decode_lines = [](bool tables) {
        hx_fresh();
        whole_image_code(BOARD_MASTER);
        whole_image_code(BOARD_SLAVE);
        if (tables) {
            EXPECT_EQ(whole_image_build(), 0u);
        }
        qv_init(qvm_rt);
        qv_init(qvs_rt);
        testing::internal::CaptureStderr();
        qv_decode_spans();
        return testing::internal::GetCapturedStderr();
    };
    EXPECT_EQ(decode_lines(true), decode_lines(false));
    // Tables of their own room (not read as code).
    EXPECT_EQ(whole_image_code_at(BOARD_MASTER, 0x050000, 0x052000), 0u);
    EXPECT_EQ(whole_image_code_at(BOARD_SLAVE, 0x030000, 0x030020), 0u);
    EXPECT_EQ(whole_image_code_at(BOARD_SLAVE, 0x00DCFC, 0x00E01C), 0u);
    hx_fresh();
}

}  // namespace

}  // namespace whole_run_test
