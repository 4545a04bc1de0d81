// Figures for the DSP core: the cost of one step around a trivial program
// function, and the scheduler's alternate stepping of both DSPs.
#include <benchmark/benchmark.h>

#include <vector>

#include "dsp/bx7dsp.h"
#include "dsp/c25.h"
#include "dsp/idc.h"

namespace {

// A NOP at every address that wraps at 0x0100 (a long loop, so the
// fast-forward never finds an idle loop).
int bench_program(c25_state* s, int pc) {
    s->pc = uint16_t((pc + 1) & 0xFF);
    s->rptc = 0;
    return 1;
}

// The same program doing one data read and one data write per step.
int bench_program_mem(c25_state* s, int pc) {
    c25_data_write(s, 0x0300 + (pc & 0xFF), uint16_t(c25_data_read(s, 0x0060) + 1));
    s->pc = uint16_t((pc + 1) & 0xFF);
    return 1;
}

void bench_load(c25_program_fn fn) {
    static std::vector<uint8_t> rom(8192, 0);
    bx7dsp_load_images(rom.data(), uint32_t(rom.size()), nullptr, 0);
    bx7dsp_set_programs(fn, fn);
    dsp_set_reset(false);
}

// The core's own cost per step: interrupt check, timer, count, call.
void BM_C25Step(benchmark::State& st) {
    bench_load(bench_program);
    c25_state* s = &c25_master;
    for (auto _ : st) {
        for (int i = 0; i < 1000; i++) c25_step(s);
    }
    st.counters["steps/s"] = benchmark::Counter(double(st.iterations()) * 1000, benchmark::Counter::kIsRate);
    st.counters["ns/step"] =
        benchmark::Counter(double(st.iterations()) * 1000, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_C25Step);

void BM_C25StepMemory(benchmark::State& st) {
    bench_load(bench_program_mem);
    c25_state* s = &c25_slave;
    for (auto _ : st) {
        for (int i = 0; i < 1000; i++) c25_step(s);
    }
    st.counters["ns/step"] =
        benchmark::Counter(double(st.iterations()) * 1000, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_C25StepMemory);

// Both DSPs through the scheduler for one board slice's share each.
void BM_DspSlice(benchmark::State& st) {
    bench_load(bench_program);
    bx7dsp_set_fast_forward(st.range(0) != 0);
    int n = int(bx7dsp_steps_per_slice());
    for (auto _ : st) bx7dsp_run(n);
    st.counters["ns/step"] = benchmark::Counter(double(st.iterations()) * 2 * n,
                                                benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_DspSlice)->Arg(0)->Arg(1);

}  // namespace
