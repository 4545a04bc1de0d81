// Test harness for translated code: a fresh board, synthetic ROM and RAM,
// stub routines with a call log, and a driver that runs a routine from its
// entry as a jsr would.
#pragma once
#include <cstdint>
#include <functional>
#include <set>
#include <vector>

#include "board/board.h"
#include "cpu68k/qv.h"

// Where the driver lives: the top of the address space, never used by tests.
enum : uint32_t { HX_DRIVER = 0xFFFF00, HX_RETURN = 0xFFFF04 };

struct hx_call_rec {
    uint32_t addr;
    uint32_t d[8];
    uint32_t a[8];
};
struct hx_write_rec {
    uint32_t addr;
    int size;
    uint32_t value;
};
extern std::vector<hx_call_rec> hx_calls;     // stub routines entered, in order
extern std::vector<hx_write_rec> hx_writes;   // every write of either CPU, in order

// A fresh board and both runtimes: RAM and ROM zero, no registered routine,
// fatal errors captured, the write log on.
void hx_fresh();

// Synthetic ROM contents (writes through the memory map are dropped).
void hx_rom_w16(int cpu, uint32_t addr, uint16_t v);
void hx_rom_l(int cpu, uint32_t addr, uint32_t v);
// RAM and devices, through the board.
void hx_poke(int cpu, uint32_t addr, int size, uint32_t v);
uint32_t hx_peek(int cpu, uint32_t addr, int size);

// Registers lifted functions (the descriptors must outlive the test) and
// rebuilds the tables; false when an address is claimed twice.
bool hx_register(qv_rt& rt, const qv_fn_desc* d, uint32_t n);
// A stub routine at addr: logs the call, runs the action, costs one unit and
// returns with rts.
void hx_stub(qv_rt& rt, uint32_t addr, std::function<void()> action = {});

// Registers before a run: a different pattern in each D and A register.
void hx_fill_registers(qv_cpu& c);
// Expects the registers a routine must leave as hx_fill_registers set them
// (d_mask/a_mask: bit n = register n kept).
void hx_expect_kept(const qv_cpu& c, unsigned d_mask, unsigned a_mask);
// Every address written since hx_fresh, leaving out [lo, hi) (the driver's
// stack slots, say).
std::set<uint32_t> hx_written_outside(uint32_t lo, uint32_t hi);

struct hx_opts {
    int per_slice = 1 << 30;                       // budget given per slice
    int max_slices = 100000;
    std::function<void(int slice)> on_yield;       // runs on the host between slices
    uint32_t sp = 0;                               // A7 before the call (0: leave as is)
};
struct hx_result {
    int fatal;          // 0, or the exit status a fatal error would have given
    bool returned;      // the routine returned to the driver
    bool balanced;      // ... with A7 and the shadow stack as before the call
    int slices;         // slices used
    int64_t insns;      // budget units the routine used
};
hx_result hx_run(qv_rt& rt, uint32_t entry, const hx_opts& o = {});
// hx_run with A7 = sp, expecting the routine to return balanced and without
// a fatal error.
hx_result hx_run_returning(qv_rt& rt, uint32_t entry, uint32_t sp);
