// Figures for the 68000 executor: a loop at addresses a lifted function does
// not name, run from ROM words by the executor (one budget unit and one
// decoded instruction at a time), against the same loop in lifted code.
//
//   020000  moveq   #0,d0          ; named (entry)
//   020002  move.w  #999,d7
//   020006  addq.l  #1,d0          ; loop
//   020008  add.l   d0,d1
//   02000A  eor.w   d1,d2
//   02000C  lsl.l   #1,d3
//   02000E  move.w  d0,(a0)
//   020010  add.w   (a0),d4
//   020012  dbra    d7,$020006
//   020016  rts                    ; named (last)
#include <benchmark/benchmark.h>

#include "board/board.h"
#include "cpu68k/exec68k.h"
#include "cpu68k/qv_kit.h"
#include "tests/harness.h"

namespace {

uint32_t b_loop(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x020000)
    QV_AT(0x020000) SET_D(0, qv_moveq(c, 0));
    c.budget--;
    SET_DW(7, qv_move<uint16_t>(c, 999));
loop:
    c.budget--;
    SET_D(0, qv_add<uint32_t>(c, 1, D(0)));
    c.budget--;
    SET_D(1, qv_add<uint32_t>(c, D(0), D(1)));
    c.budget--;
    SET_DW(2, qv_eor<uint16_t>(c, DW(1), DW(2)));
    c.budget--;
    SET_D(3, qv_lsl<uint32_t>(c, D(3), 1));
    c.budget--;
    qv_wr<uint16_t>(rt, A(0), qv_move<uint16_t>(c, DW(0)));
    c.budget--;
    SET_DW(4, qv_add<uint16_t>(c, qv_rd<uint16_t>(rt, A(0)), DW(4)));
    c.budget--;
    if (qv_dbcc(c, QV_CC_F, 7)) {
        QV_CHECK();
        goto loop;
    }
    QV_AT(0x020016) QV_RTS(0x020016);
    QV_END(b_loop)
}
const uint32_t b_loop_cases[] = {0x020000, 0x020016};
const qv_fn_desc b_loop_desc[] = {{"b_loop", 0x020000, 0x020016, 10, b_loop, b_loop_cases, 2}};
const uint16_t b_loop_words[] = {0x7000, 0x3E3C, 999,    0x5280, 0xD280, 0xB342,
                                 0xE38B, 0x3080, 0xD850, 0x51CF, 0xFFF2, 0x4E75};
constexpr int64_t INSNS = 1 + 1000 * 7 + 1;   // move.w, the loop, rts

bool b_setup() {
    hx_fresh();
    for (size_t i = 0; i < sizeof b_loop_words / 2; i++) hx_rom_w16(BOARD_MASTER, 0x020000 + 2 * uint32_t(i), b_loop_words[i]);
    if (!hx_register(qvm_rt, b_loop_desc, 1) || !qv_decode_spans(qvm_rt)) return false;
    qvm_rt.write_watch = nullptr;
    qv_set_a(qvm_cpu, 0, 0x100200);
    return qv_lookup(qvm_rt, 0x020002) != nullptr;
}

void b_run(benchmark::State& st, uint32_t at) {
    if (!b_setup()) {
        st.SkipWithError("span decoding");
        return;
    }
    for (auto _ : st) {
        hx_result r = hx_run(qvm_rt, at, {.on_yield = {}, .sp = 0x10F000});
        if (!r.returned || r.insns != INSNS) st.SkipWithError("the loop did not run as expected");
    }
    st.counters["insns/s"] = benchmark::Counter(double(st.iterations()) * double(INSNS), benchmark::Counter::kIsRate);
}

// Entered at 0x020002, which has no case: the whole loop runs on the executor.
void BM_ExecutorLoop(benchmark::State& st) { b_run(st, 0x020002); }
BENCHMARK(BM_ExecutorLoop)->Unit(benchmark::kMicrosecond);

// The same loop in lifted code, for comparison (entered at 0x020000, one unit more).
void BM_LiftedLoop(benchmark::State& st) {
    if (!b_setup()) {
        st.SkipWithError("span decoding");
        return;
    }
    for (auto _ : st) {
        hx_result r = hx_run(qvm_rt, 0x020000, {.on_yield = {}, .sp = 0x10F000});
        if (!r.returned || r.insns != INSNS + 1) st.SkipWithError("the loop did not run as expected");
    }
    st.counters["insns/s"] =
        benchmark::Counter(double(st.iterations()) * double(INSNS + 1), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_LiftedLoop)->Unit(benchmark::kMicrosecond);

}  // namespace
