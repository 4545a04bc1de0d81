// One emulated frame of both DSPs running the synthetic end-to-end programs
// (translated at load like the real ones): the master walks a display list
// of one direct quad and eight objects, the transfer carries the objects
// through the point ROM to the slave, the slave writes one output record per
// object, the frame ends through the slave's port-2 poll. With and without
// the idle-loop fast-forward. Then the frames after the first acknowledge
// of good and stuck boots.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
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
    const uint64_t skipped0 = bx7dsp_skipped();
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
    // Steps of both DSPs that ran (were not skipped), per iteration.
    state.counters["stepped"] =
        (2.0 * double(steps) * double(state.iterations()) - double(bx7dsp_skipped() - skipped0)) /
        double(state.iterations());
    idc_set_sinks(nullptr, nullptr);
    bx7dsp_set_fast_forward(true);
}
BENCHMARK(dsp_frame)->Arg(1)->Arg(0)->ArgName("fast_forward")->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

// The host time of the 68000 frames after the first frame acknowledge, from
// the DSPs' release, for a good boot and for slaves that can never finish
// their load: a failed boot self-test (one word of the slave's ROM copy
// changed) and a 3,826-word upload whose last block is a single word. Each
// iteration is one run: release, the slices until the master DSP has sent
// the slave's program, two more, the acknowledge, then ten frames of 200
// slices, a display list posted in each. Counters: the first of the ten
// frames (the one in which the acknowledge waits), the longest and the mean,
// the longest and the mean of the nine frames after it, in microseconds,
// and the DSP frames that ended.
void dsp_boot_frames(benchmark::State& state)
{
    static const e2e::images good = e2e::build();
    static const e2e::images one_word = [] {
        e2e::variant v;
        v.slave_words = 3826;
        return e2e::build(v);
    }();
    const int which = int(state.range(0));
    const e2e::images& im = which == 2 ? one_word : good;
    if (!im.why.empty()) {
        state.SkipWithError(im.why.c_str());
        return;
    }
    const int16_t v[12] = {-100, -80, 300, 100, -80, 300, 100, 80, 310, -100, 80, 310};
    double longest = 0, sum = 0, first = 0, dsp_frames = 0, later_longest = 0, later_sum = 0;
    int runs = 0;
    for (auto _ : state) {
        std::memset(&board_mem, 0, sizeof board_mem);
        board_hooks = board_hooks_t{};
        idc_set_sinks(bench_sink, nullptr);
        bx7dsp_set_fast_forward(true);
        if (!e2e::load(im)) {
            state.SkipWithError("translation failed");
            break;
        }
        if (which == 1) e2e::spoil_slave_rom_copy();
        int slice = 0;
        if (!e2e::boot_to_ack(slice)) {
            state.SkipWithError("the master DSP did not send the slave's program");
            break;
        }
        e2e::ack68();
        const uint64_t ends0 = idc.frame_ends;
        int bank = 0;
        for (int f = 0; f < 10; f++) {
            e2e::list l;
            l.quad(0x8001, v).object(0x8040, int16_t(f), 0, 0).end();
            bank ^= 1;
            e2e::post_list(l, bank);
            const auto t0 = std::chrono::steady_clock::now();
            for (int k = 0; k < 200; k++, slice++) bx7dsp_slice(slice % 200);
            const double us = std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count();
            longest = std::max(longest, us);
            sum += us;
            if (f == 0) first += us;
            if (f > 0) {
                later_longest = std::max(later_longest, us);
                later_sum += us;
            }
        }
        dsp_frames += double(idc.frame_ends - ends0);
        runs++;
    }
    if (runs) {
        state.counters["longest_frame_us"] = longest;
        state.counters["mean_frame_us"] = sum / (10.0 * runs);
        state.counters["first_frame_us"] = first / runs;
        state.counters["later_longest_us"] = later_longest;
        state.counters["later_mean_us"] = later_sum / (9.0 * runs);
        state.counters["dsp_frames_per_run"] = dsp_frames / runs;
    }
    idc_set_sinks(nullptr, nullptr);
}
BENCHMARK(dsp_boot_frames)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->ArgName("good_selftest_oneword")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

}  // namespace
