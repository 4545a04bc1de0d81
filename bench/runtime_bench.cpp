// Figures for the board and the 68000 runtime.
#include <benchmark/benchmark.h>

#include "board/board.h"
#include "cpu68k/qv_kit.h"
#include "tests/harness.h"
#include "tests/synth.h"

namespace {

// One emulated frame: 200 slices of both 68000s running translated loops,
// with the vertical-blank interrupt of both.
void BM_BoardFrame(benchmark::State& st) {
    if (!synth_load_programs()) {
        st.SkipWithError("tables");
        return;
    }
    for (auto _ : st) board_run_frame();
    st.counters["insns/s"] = benchmark::Counter(double(st.iterations()) * 2 * int(BOARD_SLICES) * int(BOARD_INSNS_PER_SLICE),
                                                benchmark::Counter::kIsRate);
}
BENCHMARK(BM_BoardFrame)->Unit(benchmark::kMicrosecond);

// A caller that calls an empty routine 1000 times in a dbra loop.
uint32_t b_caller(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x1000)
    QV_AT(0x1000) SET_DW(7, 999);
    QV_AT(0x1004) QV_JSR(0x1004, 0x100A, 0x2000);
    QV_AT(0x100A) QV_DBCC(QV_CC_F, 7, 0x100A, 0x1004);
    QV_AT(0x100E) QV_RTS(0x100E);
    QV_END(b_caller)
}
uint32_t b_leaf(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x2000)
    QV_AT(0x2000) QV_RTS(0x2000);
    QV_END(b_leaf)
}
const uint32_t c_caller[] = {0x1000, 0x1004, 0x100A, 0x100E};
const uint32_t c_leaf[] = {0x2000};
const qv_fn_desc d_calls[] = {{"b_caller", 0x1000, 0x100E, 4, b_caller, c_caller, 4},
                              {"b_leaf", 0x2000, 0x2000, 1, b_leaf, c_leaf, 1}};

void BM_CallRtsRoundTrip(benchmark::State& st) {
    hx_fresh();
    hx_register(qvm_rt, d_calls, 2);
    qvm_rt.write_watch = nullptr;
    for (auto _ : st) {
        hx_result r = hx_run(qvm_rt, 0x1000, {.on_yield = {}, .sp = 0x10F000});
        if (!r.returned) st.SkipWithError("routine did not return");
    }
    st.SetItemsProcessed(st.iterations() * 1000);   // items: call/rts pairs
}
BENCHMARK(BM_CallRtsRoundTrip)->Unit(benchmark::kMicrosecond);

void BM_ReadWrite(benchmark::State& st) {
    hx_fresh();
    qvm_rt.write_watch = nullptr;
    uint32_t sum = 0;
    for (auto _ : st) {
        for (uint32_t a = 0x100000; a < 0x100400; a += 4) {
            qvm_write(a, 4, a);
            sum += qvm_read(a, 2) + qvm_read(a + 1, 1) + qvm_read(0x900000 + (a & 0xFFFF), 4);
        }
    }
    benchmark::DoNotOptimize(sum);
    st.SetItemsProcessed(st.iterations() * 256 * 4);   // items: accesses
}
BENCHMARK(BM_ReadWrite);

}  // namespace
