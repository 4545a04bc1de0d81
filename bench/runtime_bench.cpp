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
    // The rate is nominal: it multiplies the frames by the budget of both processors, 2 * 200 * 95
    // = 38,000 instructions a frame, and counts nothing that ran.
    st.counters["insns/s"] = benchmark::Counter(double(st.iterations()) * 2 * int(BOARD_SLICES) * int(BOARD_INSNS_PER_SLICE),
                                                benchmark::Counter::kIsRate);
}
BENCHMARK(BM_BoardFrame)->Unit(benchmark::kMicrosecond);

// A caller that calls an empty routine 1000 times in a dbra loop.
uint32_t b_caller(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x1000)
    QV_AT(0x1000) SET_DW(7, 999);
    // 0x100A, the address after the six-byte jsr, is a case of its own, as the place where the rts
    // of b_leaf comes back.
    QV_AT(0x1004) QV_JSR(0x1004, 0x100A, 0x2000);
    // d7 starts at 999 and dbra falls through only when its low word passes zero to -1, so the
    // body runs 1000 times; BM_CallRtsRoundTrip counts its items by that number.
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
// The number before the function is its count of instructions, the last one its count of cases.
// They agree here because each instruction has a case, so one added to b_caller needs its address
// in c_caller and both counts raised.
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

// A translated loop with a memory operand in every second instruction:
//
//   030000  lea     $100200,a0
//   030006  lea     $900000,a1
//   03000C  move.w  #999,d7
//   030010  move.w  (a0)+,d0       ; loop
//   030012  add.w   d0,d1
//   030014  move.l  d1,(a1)+
//   030016  eor.w   d1,d2
//   030018  add.b   (a2),d3        ; a2 = $800100 (data ROM)
//   03001A  lsl.l   #1,d4
//   03001C  move.w  d2,4(a3)       ; a3 = $100000
//   030020  dbra    d7,$030010
//   030024  rts
uint32_t b_memloop(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x030000)
    QV_AT(0x030000) SET_A(0, 0x100200);
    QV_AT(0x030006) SET_A(1, 0x900000);
    QV_AT(0x03000C) SET_DW(7, qv_move<uint16_t>(c, 999));
    // The pointer moves after the read, as (a0)+ asks. Over 1000 passes a0 goes from 0x100200 to
    // 0x1009D0 and a1 from 0x900000 to 0x900FA0, both inside their RAMs, and each run reloads
    // them.
    QV_AT(0x030010) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0)))); SET_A(0, A(0) + 2);
    QV_AT(0x030012) SET_DW(1, qv_add<uint16_t>(c, DW(0), DW(1)));
    QV_AT(0x030014) qv_wr<uint32_t>(rt, A(1), qv_move<uint32_t>(c, D(1))); SET_A(1, A(1) + 4);
    QV_AT(0x030016) SET_DW(2, qv_eor<uint16_t>(c, DW(1), DW(2)));
    QV_AT(0x030018) SET_DB(3, qv_add<uint8_t>(c, qv_rd<uint8_t>(rt, A(2)), DB(3)));
    QV_AT(0x03001A) SET_D(4, qv_lsl<uint32_t>(c, D(4), 1));
    QV_AT(0x03001C) qv_wr<uint16_t>(rt, qv_ea_disp(A(3), 4), qv_move<uint16_t>(c, DW(2)));
    QV_AT(0x030020) QV_DBCC(QV_CC_F, 7, 0x030020, 0x030010);
    QV_AT(0x030024) QV_RTS(0x030024);
    QV_END(b_memloop)
}
const uint32_t c_memloop[] = {0x030000, 0x030006, 0x03000C, 0x030010, 0x030012, 0x030014,
                              0x030016, 0x030018, 0x03001A, 0x03001C, 0x030020, 0x030024};
const qv_fn_desc d_memloop[] = {{"b_memloop", 0x030000, 0x030024, 12, b_memloop, c_memloop, 12}};
// Three set-up instructions, eight in each of 1000 passes and the rts: 8,004.
constexpr int64_t MEMLOOP_INSNS = 3 + 1000 * 8 + 1;

void BM_MemoryLoop(benchmark::State& st) {
    hx_fresh();
    hx_register(qvm_rt, d_memloop, 1);
    qvm_rt.write_watch = nullptr;
    // b_memloop uses a2 and a3 but never loads or changes them, so they are set here, before the
    // timed runs.
    qv_set_a(qvm_cpu, 2, 0x800100);
    qv_set_a(qvm_cpu, 3, 0x100000);
    for (auto _ : st) {
        hx_result r = hx_run(qvm_rt, 0x030000, {.on_yield = {}, .sp = 0x10F000});
        // The rate below multiplies by the constant, so a run of another length would falsify it.
        if (!r.returned || r.insns != MEMLOOP_INSNS) st.SkipWithError("the loop did not run as expected");
    }
    st.counters["insns/s"] =
        benchmark::Counter(double(st.iterations()) * double(MEMLOOP_INSNS), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_MemoryLoop)->Unit(benchmark::kMicrosecond);

void BM_ReadWrite(benchmark::State& st) {
    hx_fresh();
    qvm_rt.write_watch = nullptr;
    uint32_t sum = 0;
    for (auto _ : st) {
        for (uint32_t a = 0x100000; a < 0x100400; a += 4) {
            // The long holds its own address, high word first: for a = 0x100004 the word read back
            // is 0x0010 and the byte at a + 1 is 0x10. The last read takes shared RAM at the same
            // offset, 0x900004.
            qvm_write(a, 4, a);
            sum += qvm_read(a, 2) + qvm_read(a + 1, 1) + qvm_read(0x900000 + (a & 0xFFFF), 4);
        }
    }
    benchmark::DoNotOptimize(sum);
    // The address loop makes 0x400 / 4 = 256 passes, each with one write and three reads.
    st.SetItemsProcessed(st.iterations() * 256 * 4);   // items: accesses
}
BENCHMARK(BM_ReadWrite);

}  // namespace
