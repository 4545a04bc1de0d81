// One emulated frame of both DSPs running the synthetic end-to-end programs
// (translated at load like the real ones): the master walks a display list
// of one direct quad and eight objects, the transfer carries the objects
// through the point ROM to the slave, the slave writes one output record per
// object, the frame ends through the slave's port-2 poll. With and without
// the idle-loop fast-forward.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>

#include "tests/dsp/e2e_programs.h"

namespace {

uint64_t bench_quads;
void bench_sink(const engine_quad*) { bench_quads++; }

void dsp_frame(benchmark::State& state)
{
    static const e2e::images im = e2e::build();
    if (!im.why.empty()) {
        state.SkipWithError(im.why.c_str());
        return;
    }
    std::memset(&board_mem, 0, sizeof board_mem);
    board_hooks = board_hooks_t{};
    idc_set_sinks(bench_sink, nullptr);
    bx7dsp_set_fast_forward(state.range(0) != 0);
    if (!e2e::load(im)) {
        state.SkipWithError("translation failed");
        return;
    }
    dsp_set_reset(true);
    dsp_set_reset(false);
    if (!e2e::run_boot(im)) {
        state.SkipWithError("the DSPs did not boot");
        return;
    }
    e2e::w68(e2e::CTRL_WORD, 0);
    dsp_frame_ack();
    bx7dsp_run(5000);
    const int16_t v[12] = {-100, -80, 300, 100, -80, 300, 100, 80, 310, -100, 80, 310};
    e2e::list l;
    l.quad(0x8001, v);
    for (int k = 0; k < 8; k++) l.object(uint16_t(0x8010 + k), int16_t(20 * k), 0, 0);
    l.end();
    int bank = 0;
    uint64_t frames0 = idc.frame_ends;
    bench_quads = 0;
    const int steps = e2e::frame_steps();
    for (auto _ : state) {
        bank ^= 1;
        e2e::post_list(l, bank);
        if (!bx7dsp_run(steps)) {
            state.SkipWithError("a DSP stopped");
            break;
        }
    }
    state.counters["dsp_frames"] = double(idc.frame_ends - frames0);
    state.counters["quads"] = double(bench_quads);
    idc_set_sinks(nullptr, nullptr);
    bx7dsp_set_fast_forward(true);
}
BENCHMARK(dsp_frame)->Arg(1)->Arg(0)->ArgName("fast_forward")->Unit(benchmark::kMicrosecond);

}  // namespace
