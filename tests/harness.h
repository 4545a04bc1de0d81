// Test harness for translated code of both 68000s: a fresh board, synthetic
// ROM and RAM, stub routines with a call log and a call checker, memory
// watches, and a driver that runs a routine from its entry as a jsr would, or
// an interrupt handler as the board's interrupt would.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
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
    uint8_t ccr;       // X N Z V C as the 68000's CCR bits 4-0
    uint32_t arg[4];   // the longs above the return address (A7 + 4, + 8, ...; 0 outside RAM)
};
struct hx_write_rec {
    uint32_t addr;
    int size;
    uint32_t value;
};
extern std::vector<hx_call_rec> hx_calls;     // stub routines entered, in order
extern std::vector<hx_write_rec> hx_writes;   // every write of either CPU, in order

// A fresh board and both runtimes: RAM and ROM zero, no board hook and no
// sprite list taken, no registered routine, no watch, the frame scheduler's
// default slices, fatal errors captured, the write log on.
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

// A list of addresses: a braced list, an array or a vector.
struct hx_addrs {
    std::vector<uint32_t> v;
    hx_addrs() = default;
    hx_addrs(std::initializer_list<uint32_t> l) : v(l) {}
    template <size_t N>
    hx_addrs(const uint32_t (&a)[N]) : v(a, a + N) {}
    hx_addrs(const std::vector<uint32_t>& a) : v(a) {}
    auto begin() const { return v.begin(); }
    auto end() const { return v.end(); }
    bool has(uint32_t a) const;
};
// Stub actions by routine address.
using hx_actions = std::map<uint32_t, std::function<void()>>;
// Stubs every address of entries except those in real (which the test
// registers itself); one table rebuild for all.
void hx_stub_all(qv_rt& rt, const hx_addrs& entries, const hx_addrs& real = {}, const hx_actions& actions = {});
// The routines of a descriptor list (a file's list) or of descriptor lists (a
// CPU's manifest): registers the functions whose entry is in real and stubs
// the entry of every other one. False when an address is claimed twice.
bool hx_stub_all(qv_rt& rt, const qv_fn_desc* d, uint32_t n, const hx_addrs& real, const hx_actions& actions = {});
bool hx_stub_all(qv_rt& rt, const qv_desc_list* lists, uint32_t n, const hx_addrs& real, const hx_actions& actions = {});
// Calls of a stub so far; the values written to an address so far (any size).
int hx_calls_to(uint32_t addr);
std::vector<uint32_t> hx_writes_at(uint32_t addr);

// ---- call checker ------------------------------------------------------------
// What one call must have: the stub's address and register values at entry.
enum hx_reg_id : uint8_t {
    HX_D0, HX_D1, HX_D2, HX_D3, HX_D4, HX_D5, HX_D6, HX_D7,
    HX_A0, HX_A1, HX_A2, HX_A3, HX_A4, HX_A5, HX_A6, HX_A7,
    HX_ARG0, HX_ARG1, HX_ARG2, HX_ARG3,   // longs at A7 + 4, + 8, + 12, + 16
    HX_CCR,                               // X N Z V C (bits 4-0)
};
enum : uint32_t { HX_L = 0xFFFFFFFFu, HX_W = 0xFFFFu, HX_B = 0xFFu };
struct hx_reg_want {
    hx_reg_id reg;
    uint32_t value;
    uint32_t mask = HX_L;   // HX_W, HX_B: only the low word or byte counts
};
struct hx_call_want {
    uint32_t addr;
    std::vector<hx_reg_want> regs = {};
};
struct hx_match_opts {
    size_t from = 0;          // first record of hx_calls looked at
    bool only_listed = false; // leave out calls to addresses the list does not name
};
// Compares hx_calls (from opts.from) with the expected calls: the same calls
// in the same order, each with the registers named. The failure message lists
// both sequences and the first difference. Use with EXPECT_TRUE.
::testing::AssertionResult hx_calls_match(const std::vector<hx_call_want>& want, const hx_match_opts& o = {});
// The value of a register (or argument, or CCR) in a call record.
uint32_t hx_call_reg(const hx_call_rec& r, hx_reg_id reg);

// ---- memory watches ------------------------------------------------------------
// A watch sees every data access of rt's code (lifted functions, the
// executor, stubs' rts, interrupt vectors) that touches [lo, hi): reads
// (address and size, before the read) and writes (address, size, value).
// hx_watch gives the watch's id; it stays until hx_unwatch(id) or hx_fresh.
// The callback reads memory with hx_peek, never through the runtime.
enum : unsigned { HX_READS = 1, HX_WRITES = 2 };
struct hx_access {
    int cpu;
    bool write;
    uint32_t addr;
    int size;
    uint32_t value;   // written value (0 for a read)
};
int hx_watch(qv_rt& rt, unsigned kinds, uint32_t lo, uint32_t hi, std::function<void(const hx_access&)> fn);
void hx_unwatch(int id);
// The write log hx_writes on or off (on after hx_fresh); watches see writes
// either way. Long runs turn it off.
void hx_log_writes(bool on);

// Registers before a run: a different pattern in each D and A register.
void hx_fill_registers(qv_cpu& c);
// Expects the registers a routine must leave as hx_fill_registers set them
// (d_mask/a_mask: bit n = register n kept).
void hx_expect_kept(const qv_cpu& c, unsigned d_mask, unsigned a_mask);
// Every address written since hx_fresh, leaving out [lo, hi) (the driver's
// stack slots, say).
std::set<uint32_t> hx_written_outside(uint32_t lo, uint32_t hi);

// The units a run may spend when the test names no budget of its own: well
// above what any routine the tests run needs, so that only a routine that
// does not end (a loop whose exit test never comes true) reaches it.
enum : int64_t { HX_BUDGET = int64_t(1) << 26 };
struct hx_opts {
    int per_slice = int(HX_BUDGET);                // units given per slice (fewer when less of the budget is left)
    int max_slices = 100000;                       // the run stops after this many slices, without a failure
    int64_t budget = HX_BUDGET;                    // units the whole run may spend: a call that has not
                                                   // returned when they are spent fails the test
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
// Runs the routine at entry as the driver's jsr would, in slices of
// o.per_slice units, until it returns, the program stops or o.max_slices
// slices have run. A run that spends o.budget units without returning fails
// the test with a message that names the routine and the units spent.
hx_result hx_run(qv_rt& rt, uint32_t entry, const hx_opts& o = {});
// hx_run with A7 = sp, expecting the routine to return balanced and without
// a fatal error.
hx_result hx_run_returning(qv_rt& rt, uint32_t entry, uint32_t sp);
// Takes an interrupt of level (1-7, in place of the driver's jsr) on the CPU's coroutine, as the board's
// interrupt would at a yield: the handler at the autovector VBR + 0x60 + 4
// level runs to its rte. returned: the rte came; balanced: A7 and the shadow
// stack as before; insns: the handler's units. opts as for hx_run (opts.sp
// sets A7 first). From inside a running routine (a stub's action) call
// qv_take_irq itself; between slices raise the source on the board.
hx_result hx_take_irq(qv_rt& rt, int level, const hx_opts& o = {});
