// Host time per emulated frame of the whole board: both translated 68000
// programs (every routine registered), the DSP side and, in the first
// figure, the software picture composed after every frame as the program
// does for its shots. The run is the synthetic one of the whole-run tests
// (tests/whole_image.h): a reset that keeps the RAM signature, 120 frames
// to reach both main loops and the attract screens, then the timed frames.
// The counter dsp_stopped is 1 when the DSP side has stopped on an error
// before the timed frames (then the figures hold no DSP work).
#include <benchmark/benchmark.h>

#include "board/board.h"
#include "cpu68k/qv.h"
#include "dsp/bx7dsp.h"
#include "tests/harness.h"
#include "tests/whole_image.h"
#include "video/softpic.h"

namespace {

bool whole_bench_start(bool picture) {
    if (!whole_run_power_on(picture)) return false;
    qvm_rt.quiet = qvs_rt.quiet = true;
    for (uint32_t i = 0; i < 24; i++)
        hx_poke(BOARD_MASTER, 0x100000 + 2 * i, 2, hx_peek(BOARD_MASTER, 0x002474 + 2 * i, 2));
    for (int f = 0; f < 120; f++) board_run_frame();
    return qv_fatal_code(qvm_rt) == 0 && qv_fatal_code(qvs_rt) == 0 && qvm_cpu.irq_count[1] > 0;
}

void BM_WholeFrameWithPicture(benchmark::State& st) {
    if (!whole_bench_start(true)) {
        st.SkipWithError("the whole run did not reach its main loops");
        return;
    }
    for (auto _ : st) {
        board_run_frame();
        softpic_compose();
    }
    if (qv_fatal_code(qvm_rt) || qv_fatal_code(qvs_rt)) st.SkipWithError("a program stopped");
    st.counters["dsp_stopped"] = bx7dsp_stopped() ? 1 : 0;
}
BENCHMARK(BM_WholeFrameWithPicture)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_WholeFrameWithoutPicture(benchmark::State& st) {
    if (!whole_bench_start(false)) {
        st.SkipWithError("the whole run did not reach its main loops");
        return;
    }
    for (auto _ : st) board_run_frame();
    if (qv_fatal_code(qvm_rt) || qv_fatal_code(qvs_rt)) st.SkipWithError("a program stopped");
    st.counters["dsp_stopped"] = bx7dsp_stopped() ? 1 : 0;
}
BENCHMARK(BM_WholeFrameWithoutPicture)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
