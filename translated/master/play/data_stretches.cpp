// Lifted functions over ROM data of the master program: the stretch after
// master_random3 (up to the arctangent table) and the stretch between
// master_demo_frame_a and the demo block A routines. Their words are tables
// that no routine runs; the functions execute whatever the user's ROM holds
// there, with the data-stretch rules of the executor (cpu68k/exec68k.h).
#include "cpu68k/exec68k.h"

namespace {

constexpr x68_end FALLS = X68_FALLS_OFF, RUNS = X68_RUNS_ON, CHK = X68_CHK_LAST, NONE = X68_NO_INSN;

// entry, first, last, instructions, end, the address after the last instruction
constexpr x68_stretch rows[] = {
    // master_data_stretch_a (0x032f86-0x0335e6)
    x68_row(0x032f86, 0x032f86, 0x032f92, 7, FALLS, 0x032f94),
    x68_row(0x032fba, 0x032fba, 0x032fba, 1, FALLS, 0x032fbc),
    x68_row(0x033016, 0x033016, 0x033016, 1, FALLS, 0x033018),
    x68_row(0x033046, 0x033046, 0x033056, 8, FALLS, 0x033058),
    x68_row(0x03306a, 0x03306a, 0x03307a, 9, FALLS, 0x03307c),
    x68_row(0x0330c6, 0x0330c6, 0x0330ce, 5, FALLS, 0x0330d0),
    x68_row(0x033122, 0x033122, 0x03312a, 5, FALLS, 0x03312c),
    x68_row(0x03314a, 0x03314a, 0x03317e, 27, RUNS, 0x033182),
    x68_row(0x033182, 0x033182, 0x0331d2, 41, RUNS, 0x0331d6),
    x68_row(0x0331d6, 0x0331d6, 0x033206, 25, FALLS, 0x033208),
    x68_row(0x033212, 0x033212, 0x033242, 25, RUNS, 0x033246),
    x68_row(0x033246, 0x033246, 0x033252, 7, FALLS, 0x033254),
    x68_row(0x033272, 0x033272, 0x0332aa, 29, RUNS, 0x0332ae),
    x68_row(0x0332ae, 0x0332ae, 0x0332ae, 1, FALLS, 0x0332b0),
    x68_row(0x0332f2, 0x0332f2, 0x03332a, 29, RUNS, 0x03332e),
    x68_row(0x03332e, 0x03332e, 0x033366, 29, FALLS, 0x033368),
    x68_row(0x03337a, 0x03337a, 0x03337a, 1, CHK, 0x03337c),
    x68_row(0x0333ba, 0x0333ba, 0x0333be, 3, FALLS, 0x0333c0),
    x68_row(0x0333e2, 0x0333e2, 0x0333e2, 1, CHK, 0x0333e4),
    x68_row(0x033402, 0x033402, 0x03340a, 5, CHK, 0x03340c),
    x68_row(0x033436, 0x033436, 0x03345e, 21, CHK, 0x033460),
    x68_row(0x03347a, 0x03347a, 0x0334ba, 32, RUNS, 0x0334be),
    x68_row(0x0334be, 0x0334be, 0x0334c6, 5, CHK, 0x0334c8),
    x68_row(0x0334f2, 0x0334f2, 0x0334f2, 1, FALLS, 0x0334f4),
    x68_row(0x033532, 0x033532, 0x03353c, 6, FALLS, 0x03353e),
    x68_row(0x03358a, 0x03358a, 0x033592, 5, FALLS, 0x033594),
    x68_row(0x0335c2, 0x0335c2, 0x0335c2, 0, NONE, 0x0335c2),
    x68_row(0x0335e6, 0x0335e6, 0x0335e6, 1, FALLS, 0x0335e8),
    // master_data_stretch_b (0x03c800-0x03c89a)
    x68_row(0x03c800, 0x03c800, 0x03c81c, 8, FALLS, 0x03c820),
    x68_row(0x03c84c, 0x03c84c, 0x03c850, 2, FALLS, 0x03c854),
    x68_row(0x03c860, 0x03c860, 0x03c86c, 4, FALLS, 0x03c870),
    x68_row(0x03c872, 0x03c872, 0x03c87e, 4, FALLS, 0x03c882),
    x68_row(0x03c884, 0x03c884, 0x03c888, 2, FALLS, 0x03c88c),
    x68_row(0x03c88e, 0x03c88e, 0x03c89a, 4, FALLS, 0x03c89e),
};

template <size_t I>
constexpr qv_fn_desc row(const char* name) {
    return x68_stretch_desc<&qvm_rt, rows, I>(name);
}
constexpr const char* A = "master_data_stretch_a";
constexpr const char* B = "master_data_stretch_b";

}  // namespace

extern const qv_fn_desc master_data_stretches_fns[] = {
    row<0>(A),  row<1>(A),  row<2>(A),  row<3>(A),  row<4>(A),  row<5>(A),  row<6>(A),
    row<7>(A),  row<8>(A),  row<9>(A),  row<10>(A), row<11>(A), row<12>(A), row<13>(A),
    row<14>(A), row<15>(A), row<16>(A), row<17>(A), row<18>(A), row<19>(A), row<20>(A),
    row<21>(A), row<22>(A), row<23>(A), row<24>(A), row<25>(A), row<26>(A), row<27>(A),
    row<28>(B), row<29>(B), row<30>(B), row<31>(B), row<32>(B), row<33>(B),
};
extern const uint32_t master_data_stretches_fns_n = sizeof master_data_stretches_fns / sizeof master_data_stretches_fns[0];
static_assert(sizeof rows / sizeof rows[0] == sizeof master_data_stretches_fns / sizeof master_data_stretches_fns[0]);
