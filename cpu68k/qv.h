// The 68000 runtime that translated (lifted) code runs on. One implementation,
// two instances: the master (qvm_) and the slave (qvs_).
#pragma once
#include <bit>
#include <cstdint>
#include <cstring>
#include <vector>

// Register file offsets (68000 byte order: byte 0 of a register is its most
// significant byte).
enum {
    QV_D0 = 0, QV_A0 = 32,
    QV_T = 64, QV_S = 65, QV_MASK = 66, QV_X = 67, QV_N = 68, QV_Z = 69, QV_V = 70, QV_C = 71,
    QV_RTS = 80,      // long: the return address popped by the last rts
    QV_VBR = 264, QV_USP = 284, QV_CR1 = 320, QV_CR2 = 324,
    QV_SR = 512,      // word, assembled only when the whole SR is read or set
    QV_REGFILE = 2048
};

struct qv_cpu {
    // Sixteen signed 32-bit counters: [1..7] interrupts taken per level,
    // [8] nesting, [9] traps, [10] frame, [11] budget.
    int32_t irq_count[8];
    int32_t nesting;
    int32_t traps;
    int32_t frame;
    int32_t budget;
    int32_t spare[4];
    alignas(16) uint8_t r[QV_REGFILE];
};

enum { QV_SHADOW_FRAMES = 4096, QV_FRAME_IRQ = -1, QV_FRAME_RESET = -2 };
struct qv_shadow {
    int32_t ret[QV_SHADOW_FRAMES];
    int32_t a7[QV_SHADOW_FRAMES];
    int32_t depth;
    int32_t matched;
    int32_t resume;
};

// A lifted function: takes the 68K address to start at, returns a status.
// 0 and 1 are the program's statuses; QV_JUMP asks the runtime to go on at
// rt.jump_pc (jumps out of a function run iteratively, never nesting).
typedef uint32_t (*qv_fn)(uint32_t pc);
enum : uint32_t { QV_JUMP = 0x80000000u };

// What each translated source file exports for every lifted function.
struct x68_stretch;   // a row of ROM data run as code (cpu68k/exec68k.h)
// A ROM table that stands inside a function's span, between its code: the
// addresses of its first and last byte.
struct qv_rom_table {
    uint32_t first, last;
};
struct qv_fn_desc {
    const char* name;
    uint32_t entry;
    uint32_t last;          // address of the last instruction
    uint32_t insns;         // instruction count
    qv_fn fn;
    const uint32_t* cases;  // every instruction address of the function
    uint32_t ncases;
    // Functions over ROM data (x68_stretch_desc): their row. Hand-written
    // functions leave it null.
    const x68_stretch* row = nullptr;
    // The ROM tables that stand inside the span between the routine's code,
    // in rising order: span decoding skips their words and counts none.
    const qv_rom_table* tables = nullptr;
    uint32_t ntables = 0;
};
struct qv_desc_list {
    const qv_fn_desc* descs;
    uint32_t n;
};

// Plain-memory pages: the 24-bit space in 4 KB pages, each either reaching
// the host words of a plain memory directly or left to the full map.
enum : uint32_t { QV_PAGE_SHIFT = 12, QV_PAGE_SIZE = 1u << QV_PAGE_SHIFT, QV_PAGES = 1u << (24 - QV_PAGE_SHIFT) };

struct qv_rt {
    const char* name;        // "kbrd-master" / "kbrd-slave"
    const char* board_name;  // "master" / "slave"
    int board_cpu;           // BOARD_MASTER / BOARD_SLAVE
    qv_cpu* cpu;
    qv_shadow* sh;

    // Dispatch tables, built from descriptor lists.
    std::vector<const qv_fn_desc*> descs;
    std::vector<uint32_t> pc_table;   // sorted instruction addresses
    std::vector<uint16_t> fn_table;   // function number per address
    std::vector<qv_fn> fns;
    uint32_t gen;                     // changes whenever the tables are rebuilt
    // Span decoding (qv_decode_spans): the tables also hold every address
    // decoded from the program ROM inside a function's span, served by the
    // 68000 executor up to the function's next case.
    bool decode_spans;

    // Switches.
    bool dispatch_hook_on;
    bool entry_hook_on;
    bool trace_on;
    bool quiet;
    void (*read_watch)(uint32_t addr, int size);
    void (*write_watch)(uint32_t addr, int size, uint32_t value);
    void (*fatal_cb)(int code, const char* text);   // one-shot
    void (*trap_hook)(uint32_t from, uint32_t to, const char* text);
    void (*trace_hook)();    // called at every budget check while trace_on

    // Trampoline.
    uint32_t jump_pc, jump_from;
    qv_fn jump_nocase;   // the function that had no case for jump_pc

    // The instruction of the last QV_ROM_AT case was a CHK whose check failed.
    bool rom_chk_failed;

    char last_trap[160];
    int div_zero_count;
    uint32_t reset_pc;   // the program's reset entry (from the reset vector)

    // Coroutine state (opaque to lifted code).
    void* co;

    // Per page, the host storage of the page's first 68000 word (16-bit
    // words in host order) where a read / a write needs no device, copy or
    // notice; null where the full map (board_read / board_write) decides.
    // Filled from the board's map when the runtime is set up.
    const uint8_t* rd_page[QV_PAGES];
    uint8_t* wr_page[QV_PAGES];
};

extern qv_cpu qvm_cpu, qvs_cpu;
extern qv_shadow qvm_shadow, qvs_shadow;
extern qv_rt qvm_rt, qvs_rt;
// Every instruction address of each program, sorted, with its function number.
inline const std::vector<uint32_t>& qvm_pc_table = qvm_rt.pc_table;
inline const std::vector<uint16_t>& qvm_fn_table = qvm_rt.fn_table;
inline const std::vector<uint32_t>& qvs_pc_table = qvs_rt.pc_table;
inline const std::vector<uint16_t>& qvs_fn_table = qvs_rt.fn_table;

// Translated programs: the manifests list every descriptor list of a CPU.
extern const qv_desc_list qvm_manifest[];
extern const uint32_t qvm_manifest_n;
extern const qv_desc_list qvs_manifest[];
extern const uint32_t qvs_manifest_n;

// ---- generic implementation -------------------------------------------------
bool qv_init(qv_rt& rt);   // tables from the manifest; false on a duplicate address
bool qv_tables_build(qv_rt& rt);             // false on a duplicate address
void qv_register(qv_rt& rt, const qv_fn_desc* d, uint32_t n);
void qv_clear_registrations(qv_rt& rt);
qv_fn qv_lookup(const qv_rt& rt, uint32_t pc);   // null when no instruction
// With the program ROM loaded: decodes each registered function's span and,
// where the decode fits the descriptor (its count, its last instruction, its
// entry and every address other routines reach in it; other functions' code
// and the named tables not counted), makes every decoded address a dispatch
// target (addresses without a case run on the executor up to a case). A
// span that does not fit is reported in one line that says what differs and
// keeps only its cases. Stays on for later rebuilds until the registrations
// are cleared.
bool qv_decode_spans(qv_rt& rt);
void qv_decode_spans();          // both runtimes

// Memory of a 68000 program (size 1, 2 or 4; the address masked to 24 bits;
// words and longs at the address with bit 0 cleared). Plain memory is
// reached inline through the page table; devices, the pages left to the
// full map, a long across a page end and every access while a read (write)
// watch is set go through qv_read_map (qv_write_map): the watch, then the
// board.
uint32_t qv_read_map(qv_rt& rt, uint32_t addr, int size);
void qv_write_map(qv_rt& rt, uint32_t addr, int size, uint32_t value);
void qv_pages_build(qv_rt& rt);   // the page table from the board's map

// Byte of a host-order 16-bit word holding the 68000's even (high) byte.
constexpr uint32_t QV_HIGH_LANE = std::endian::native == std::endian::little ? 1u : 0u;
// Two host-order words as the 68000 long they hold (first word high), and back.
constexpr uint32_t qv_host_long(uint32_t v) {
    return std::endian::native == std::endian::little ? std::rotl(v, 16) : v;
}

inline uint32_t qv_read(qv_rt& rt, uint32_t addr, int size) {
    addr &= 0xFFFFFF;
    const uint8_t* p = rt.rd_page[addr >> QV_PAGE_SHIFT];
    uint32_t off = addr & (QV_PAGE_SIZE - 1);
    if (__builtin_expect(p != nullptr && rt.read_watch == nullptr, 1)) {
        if (size == 1) return p[off ^ QV_HIGH_LANE];
        if (size == 2) {
            uint16_t w;
            std::memcpy(&w, p + (off & ~1u), 2);
            return w;
        }
        if (size == 4 && (off & ~1u) <= QV_PAGE_SIZE - 4) {
            uint32_t v;
            std::memcpy(&v, p + (off & ~1u), 4);
            return qv_host_long(v);
        }
    }
    return qv_read_map(rt, addr, size);
}

inline void qv_write(qv_rt& rt, uint32_t addr, int size, uint32_t value) {
    addr &= 0xFFFFFF;
    uint8_t* p = rt.wr_page[addr >> QV_PAGE_SHIFT];
    uint32_t off = addr & (QV_PAGE_SIZE - 1);
    if (__builtin_expect(p != nullptr && rt.write_watch == nullptr, 1)) {
        if (size == 1) {
            p[off ^ QV_HIGH_LANE] = uint8_t(value);
            return;
        }
        if (size == 2) {
            uint16_t w = uint16_t(value);
            std::memcpy(p + (off & ~1u), &w, 2);
            return;
        }
        if (size == 4 && (off & ~1u) <= QV_PAGE_SIZE - 4) {
            uint32_t v = qv_host_long(value);
            std::memcpy(p + (off & ~1u), &v, 4);
            return;
        }
    }
    qv_write_map(rt, addr, size, value);
}
uint32_t qv_dispatch(qv_rt& rt, uint32_t pc, uint32_t from);
uint32_t qv_run(qv_rt& rt, qv_fn fn, uint32_t pc);   // fn(pc), then any jumps it leaves
void qv_call_indirect(qv_rt& rt, uint32_t target, uint32_t from);
int qv_shadow_push(qv_rt& rt, uint32_t ret);
uint32_t qv_call_returned(qv_rt& rt, int frame);
uint32_t qv_rts_match(qv_rt& rt, uint32_t addr);
uint32_t qv_rte(qv_rt& rt);
void qv_yield(qv_rt& rt);
void qv_check_slow(qv_rt& rt);   // trace hook, then yield when the budget is spent
void qv_take_irq(qv_rt& rt, int level);
uint32_t qv_entry_hook(qv_rt& rt, uint32_t entry);
void qv_trap(qv_rt& rt, uint32_t from, uint32_t to, const char* text);
void qv_div_zero(qv_rt& rt, const char* text);
// Prints "[QV] <text> -- stopping" and ends the run with exit status code (4
// shadow stack overflow, 5 a call returned without its return, 6 an interrupt
// frame error). Inside the program's coroutine it first leaves for the host
// stack, which ends the run (or keeps the code when a test captures it).
[[noreturn]] void qv_fatal(qv_rt& rt, int code, const char* text);
// Exit status when the host cannot map the programs' coroutine stacks.
enum { QV_EXIT_NO_STACK = 7 };
uint16_t qv_sr_get(qv_rt& rt);           // assembles the SR word at QV_SR
void qv_sr_set(qv_rt& rt, uint16_t sr);  // spreads an SR word into the flag bytes

// Coroutine control (host side).
void qv_clear(qv_rt& rt);        // power-on state: registers, counters, shadow stack, switches
void qv_reset(qv_rt& rt);        // power-on reset: A7, PC from the vectors, SR 0x2700
void qv_run_slice(qv_rt& rt, int insns);   // adds insns to the budget and runs
void qv_restart(qv_rt& rt, uint32_t pc);   // next resume starts fresh at pc
bool qv_stopped(const qv_rt& rt);          // the program returned from its entry
void qv_park(qv_rt& rt);                   // from inside: stop the program until a restart
void qv_set_held(qv_rt& rt, bool held);
bool qv_held(const qv_rt& rt);
// Test support: while set, a fatal error returns to the host instead of
// ending the process; the code is kept until read.
void qv_capture_fatal(qv_rt& rt, bool on);
int qv_fatal_code(const qv_rt& rt);

// ---- the names the translated programs use ---------------------------------
#define QV_WRAPPERS(P, RT)                                                                     \
    inline uint32_t P##_read(uint32_t a, int s) { return qv_read(RT, a, s); }                  \
    inline void P##_write(uint32_t a, int s, uint32_t v) { qv_write(RT, a, s, v); }            \
    inline uint32_t P##_dispatch(uint32_t pc, uint32_t from) { return qv_dispatch(RT, pc, from); } \
    inline void P##_call_indirect(uint32_t t, uint32_t from) { qv_call_indirect(RT, t, from); } \
    inline int P##_shadow_push(uint32_t ret) { return qv_shadow_push(RT, ret); }               \
    inline uint32_t P##_call_returned(int f) { return qv_call_returned(RT, f); }               \
    inline uint32_t P##_rts_match(uint32_t a) { return qv_rts_match(RT, a); }                  \
    inline uint32_t P##_rte() { return qv_rte(RT); }                                           \
    inline void P##_yield() { qv_yield(RT); }                                                  \
    inline void P##_take_irq(int level) { qv_take_irq(RT, level); }                            \
    inline uint32_t P##_entry_hook(uint32_t e) { return qv_entry_hook(RT, e); }                \
    inline uint32_t P##_dispatch_hook() { return 0; }                                          \
    inline void P##_trace_insn() {}                                                            \
    inline void P##_trap(uint32_t f, uint32_t t, const char* x) { qv_trap(RT, f, t, x); }      \
    inline void P##_div_zero(const char* x) { qv_div_zero(RT, x); }                            \
    [[noreturn]] inline void P##_fatal(int code, const char* x) { qv_fatal(RT, code, x); }
QV_WRAPPERS(qvm, qvm_rt)
QV_WRAPPERS(qvs, qvs_rt)
#undef QV_WRAPPERS
