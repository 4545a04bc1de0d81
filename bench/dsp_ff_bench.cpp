// The idle-loop fast-forward's host cost, on and off in one run: both DSPs
// in loops that it can never skip (an AR step, a counter kept in data
// memory, a multiply-accumulate work loop with an inner counted loop), the
// master in that work loop while the slave polls port 2 of an empty FIFO
// (a spin, but never both DSPs at once), and loops that it skips (delay
// count-downs, IDLE, a slave polling port 2 of an empty FIFO while the
// master idles). The programs are translated at load as
// the real ones are.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstring>
#include <ctime>
#include <vector>

#include "dsp/bx7dsp.h"
#include "dsp/c25.h"
#include "tests/dsp/c25asm.h"
#include "translated/dsp/c25_prog.h"

namespace {

using namespace c25asm;

constexpr uint16_t ORG = 0x8100;

enum ff_loop { ADRK_B, COUNTER_IN_DATA, WORK, WORK_AND_POLL, COUNT_DOWN, IDLES, EMPTY_POLL };
const char* const ff_loop_names[] = {"ADRK 1 / B",       "LAC / ADDK 1 / SACL / B", "work loop",
                                     "work loop, slave polls port 2", "delay count-down", "IDLE",
                                     "port 2 poll, empty FIFO"};

image ff_poll_code() { return assemble(ORG, {LDPK(0), IN(dir(0x60), 2), LAC(dir(0x60)), BZ(ORG + 1), B(ORG)}); }

image ff_code(int loop, int prog)
{
    switch (loop) {
    case ADRK_B: return assemble(ORG, {ADRK(1), B(ORG)});
    case COUNTER_IN_DATA: return assemble(ORG, {LDPK(0), LAC(dir(0x60)), ADDK(1), SACL(dir(0x60)), B(ORG + 1)});
    case WORK:
    case WORK_AND_POLL:
        if (loop == WORK_AND_POLL && prog == C25_PROG_SLAVE) return ff_poll_code();
        // Eight multiply-accumulate passes over two tables, then again.
        return assemble(ORG, {
                                 LDPK(6),
                                 LRLK(1, 0x0300),
                                 LRLK(2, 0x0340),
                                 LARK(3, 7),
                                 LARP(1),
                                 ZAC(),
                                 LT(ind(M_INC, 2)),
                                 MPY(ind(M_INC, 1)),
                                 LTA(ind(M_INC, 2)),
                                 MPY(ind(M_INC, 1)),
                                 APAC(),
                                 ADD(dir(0x10), 2),
                                 SACH(dir(0x20), 1),
                                 LARP(3),
                                 BANZ(ORG + 8, ind(M_DEC, 1)),
                                 B(ORG + 1),
                             });
    case COUNT_DOWN:
        // Delay units of 0x3FFF8000 rounds, between external flag pulses.
        return assemble(ORG, {LALK(0x7FFF, 15), SUBK(1), BNZ(ORG + 2), prog ? SXF() : RXF(), B(ORG)});
    case IDLES: return assemble(ORG, {IDLE(), B(ORG)});
    case EMPTY_POLL:
        if (prog == C25_PROG_MASTER) return assemble(ORG, {IDLE(), B(ORG)});
        return ff_poll_code();
    }
    return {};
}

bool ff_setup(int loop)
{
    static std::vector<uint8_t> rom_bytes(8192, 0);
    static uint16_t rom[0x1000];
    static uint16_t ram[0x4000];
    for (size_t i = 0; i < rom_bytes.size(); i += 2) rom_bytes[i] = 0x55, rom_bytes[i + 1] = 0x00;
    for (uint16_t& w : rom) w = 0x5500;
    bx7dsp_load_images(rom_bytes.data(), uint32_t(rom_bytes.size()), nullptr, 0);
    for (int prog : {C25_PROG_MASTER, C25_PROG_SLAVE}) {
        for (uint16_t& w : ram) w = 0x5500;
        const image im = ff_code(loop, prog);
        for (size_t i = 0; i < im.words.size(); i++) ram[ORG - 0x8000 + i] = im.words[i];
        char why[160];
        if (!c25prog_translate(prog, rom, 0x1000, ram, 0x4000, why, sizeof why)) return false;
        c25_state* s = prog == C25_PROG_MASTER ? &c25_master : &c25_slave;
        std::memcpy(s->prog + 0x8000, ram, sizeof ram);
        s->pc = ORG;
    }
    bx7dsp_set_programs(c25prog_master, c25prog_slave);
    return true;
}

// CPU time of this thread, in nanoseconds.
double ff_cpu_ns()
{
    timespec t;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) * 1e9 + double(t.tv_nsec);
}

// Each iteration runs one frame with the fast-forward off and one with it
// on, from where the last left off, so that both see the same load of the
// host; the counters give both, and the median of the iterations' ratios
// (robust against a busy host).
void dsp_ff_loop(benchmark::State& st)
{
    const int loop = int(st.range(0));
    if (!ff_setup(loop)) {
        st.SkipWithError("translation failed");
        return;
    }
    const int steps = int(10000000.0 / 59.906);
    double ns[2] = {0, 0};
    std::vector<double> ratios;
    uint64_t skipped = 0;
    for (auto _ : st) {
        double t[2];
        for (int ff = 0; ff < 2; ff++) {
            bx7dsp_set_fast_forward(ff != 0);
            const uint64_t skipped0 = bx7dsp_skipped();
            const double t0 = ff_cpu_ns();
            if (!bx7dsp_run(steps)) {
                st.SkipWithError("a DSP stopped");
                return;
            }
            t[ff] = ff_cpu_ns() - t0;
            ns[ff] += t[ff];
            skipped += bx7dsp_skipped() - skipped0;
        }
        ratios.push_back(t[1] / t[0]);
    }
    std::sort(ratios.begin(), ratios.end());
    const double all = double(st.iterations()) * 2 * steps;
    st.SetLabel(ff_loop_names[loop]);
    st.counters["off_ns/step"] = ns[0] / all;
    st.counters["on_ns/step"] = ns[1] / all;
    st.counters["on/off"] = ratios.empty() ? 0 : ratios[ratios.size() / 2];
    st.counters["skipped_on"] = double(skipped) / all;
    bx7dsp_set_fast_forward(true);
}
BENCHMARK(dsp_ff_loop)
    ->DenseRange(ADRK_B, EMPTY_POLL)
    ->ArgName("loop")
    ->Unit(benchmark::kMillisecond);

}  // namespace
