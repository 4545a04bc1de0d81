// Translated DSP cases executed per second: a synthetic inner loop of the
// kind the programs run (indirect loads, multiply-accumulate, stores, a
// counted branch), translated at load like the real programs and run
// through the program functions.
#include <benchmark/benchmark.h>

#include <cstring>

#include "dsp/c25.h"
#include "tests/dsp/c25asm.h"
#include "translated/dsp/c25_prog.h"

namespace {

using namespace c25asm;

// The loop's origin, inside the first program RAM range of both programs.
constexpr uint16_t ORG = 0x8100;

uint16_t rom[0x1000];
uint16_t ram[0x4000];

// ORG: set-up, then a 10-instruction loop of 8 passes, then back to the
// start. With regs_only, a loop of instructions without memory operands.
void setup(int prog, bool regs_only = false)
{
    for (uint16_t& w : rom) w = 0x5500;
    for (uint16_t& w : ram) w = 0x5500;
    image im = assemble(ORG, {
                                    LDPK(6),                // 0x8000
                                    LRLK(1, 0x0300),        // 0x8001
                                    LRLK(2, 0x0340),        // 0x8003
                                    LARK(3, 7),             // 0x8005
                                    LARP(1),                // 0x8006
                                    ZAC(),                  // 0x8007
                                    LT(ind(M_INC, 2)),      // 0x8008 loop
                                    MPY(ind(M_INC, 1)),     // 0x8009
                                    LTA(ind(M_INC, 2)),     // 0x800A
                                    MPY(ind(M_INC, 1)),     // 0x800B
                                    APAC(),                 // 0x800C
                                    ADD(dir(0x10), 2),      // 0x800D
                                    SACH(dir(0x20), 1),     // 0x800E
                                    LARP(3),                // 0x800F
                                    BANZ(ORG + 8, ind(M_DEC, 1)),   // 0x8010
                                    B(ORG + 1),             // 0x8012
                                });
    if (regs_only)
        im = assemble(ORG, {
                                  LACK(1),        // 0x8000
                                  ADDK(3),        // 0x8001
                                  SFL(),          // 0x8002
                                  LARK(1, 5),     // 0x8003
                                  ADRK(2),        // 0x8004
                                  MAR(IND_INC),   // 0x8005
                                  ADLK(0x100, 2),  // 0x8006
                                  NOP(),          // 0x8008
                                  SUBK(1),        // 0x8009
                                  B(ORG),         // 0x800A
                              });
    for (size_t i = 0; i < im.words.size(); i++) ram[ORG - 0x8000 + i] = im.words[i];
    char why[160];
    c25prog_translate(prog, rom, 0x1000, ram, 0x4000, why, sizeof why);
    c25_state* s = prog == C25_PROG_MASTER ? &c25_master : &c25_slave;
    s->id = prog == C25_PROG_MASTER ? C25_MASTER : C25_SLAVE;
    std::memcpy(s->prog, rom, sizeof rom);
    std::memcpy(s->prog + 0x8000, ram, sizeof ram);
    c25_start(s);
    s->pc = ORG;
}

template <int P, bool REGS = false>
void BM_DspProgCases(benchmark::State& st)
{
    setup(P, REGS);
    c25_state* s = P == C25_PROG_MASTER ? &c25_master : &c25_slave;
    auto fn = P == C25_PROG_MASTER ? c25prog_master : c25prog_slave;
    int64_t n = 0;
    for (auto _ : st) {
        for (int i = 0; i < 1000; i++) {
            if (!fn(s, s->pc)) {
                st.SkipWithError(s->error_text);
                return;
            }
        }
        n += 1000;
    }
    st.SetItemsProcessed(n);
    st.SetLabel("DSP instructions");
}
BENCHMARK(BM_DspProgCases<C25_PROG_MASTER>)->Name("BM_DspProgCases/master");
BENCHMARK(BM_DspProgCases<C25_PROG_SLAVE>)->Name("BM_DspProgCases/slave");
// Dispatch, guard and case frame with register-only bodies.
BENCHMARK(BM_DspProgCases<C25_PROG_MASTER, true>)->Name("BM_DspProgCases/master_registers");

// The same through the core's step (interrupt test, timer, count, call).
void BM_DspProgStep(benchmark::State& st)
{
    setup(C25_PROG_MASTER);
    c25_state* s = &c25_master;
    s->program = c25prog_master;
    s->imr = 0;
    int64_t n = 0;
    for (auto _ : st) {
        for (int i = 0; i < 1000; i++) {
            if (!c25_step(s)) {
                st.SkipWithError(s->error_text);
                return;
            }
        }
        n += 1000;
    }
    st.SetItemsProcessed(n);
}
BENCHMARK(BM_DspProgStep);

}  // namespace
