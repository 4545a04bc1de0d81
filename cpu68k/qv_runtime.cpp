// The 68000 runtime: dispatch tables, shadow call stack, interrupts, traps
// and the coroutine each translated program runs on.
#include <sys/mman.h>
#include <ucontext.h>

#include <algorithm>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "board/board.h"
#include "cpu68k/exec68k.h"
#include "cpu68k/qv.h"
#include "cpu68k/qv_kit.h"
#include "cpu68k/qv_regs.h"

#if defined(KS_ASAN)
#include <sanitizer/asan_interface.h>
#include <sanitizer/common_interface_defs.h>
#endif

qv_cpu qvm_cpu, qvs_cpu;
qv_shadow qvm_shadow, qvs_shadow;
qv_rt qvm_rt, qvs_rt;

namespace {

// Lifted calls nest as host frames, since each 68000 call runs its target through qv_run before it
// returns, so deep 68000 recursion needs a deep host stack. The mapping is anonymous and lazily
// backed, so only touched pages cost memory.
constexpr size_t QV_STACK_SIZE = size_t(64) << 20;
constexpr int QV_TRAP_PRINT_LIMIT = 40;
constexpr int QV_DIV_ZERO_NOTICES = 3;
// qv_yield tests nesting against this before taking an interrupt, so a fifth handler can still
// start at nesting 4, but none starts at 5.
constexpr int QV_MAX_NESTING = 4;
constexpr int QV_IRQS_PER_YIELD = 8;

// Context switches. Every board slice switches into and out of both programs,
// so on x86-64 a switch saves only what the ABI asks a callee to keep
// (swapcontext also saves the signal mask with a system call, which costs far
// more than a whole slice of translated code). Elsewhere ucontext serves.
#if defined(__x86_64__)
struct qv_ctx {
    // The stack pointer is the whole context, because the saved registers lie on the stack just
    // above it.
    void* sp;
};
extern "C" void qv_ctx_switch(void** save_sp, void* load_sp);
extern "C" void qv_ctx_start();
// The pushes and pops must mirror each other, and ctx_prepare must lay out a new stack in the same
// order. Both stack pointers arrive by value or address in registers, so the old one is stored
// before the new one is loaded, and the final ret continues on the other stack. The first entry to
// a context lands in qv_ctx_start, which takes the argument from r12 and the function from r13.
// The ud2 stops the process if that function ever returns.
asm(R"(
    .text
    .globl qv_ctx_switch
    .type qv_ctx_switch, @function
qv_ctx_switch:
    pushq %rbp
    pushq %rbx
    pushq %r12
    pushq %r13
    pushq %r14
    pushq %r15
    subq $8, %rsp
    stmxcsr (%rsp)
    fnstcw 4(%rsp)
    movq %rsp, (%rdi)
    movq %rsi, %rsp
    ldmxcsr (%rsp)
    fldcw 4(%rsp)
    addq $8, %rsp
    popq %r15
    popq %r14
    popq %r13
    popq %r12
    popq %rbx
    popq %rbp
    ret
    .size qv_ctx_switch, .-qv_ctx_switch

    .globl qv_ctx_start
    .type qv_ctx_start, @function
qv_ctx_start:
    movq %r12, %rdi
    andq $-16, %rsp
    callq *%r13
    ud2
    .size qv_ctx_start, .-qv_ctx_start
)");
inline void ctx_switch(qv_ctx& from, qv_ctx& to) { qv_ctx_switch(&from.sp, to.sp); }
// Builds the frame that qv_ctx_switch expects to pop. The eight slots from sp[0] to sp[7] are
// consumed by the first switch, which leaves the stack pointer at top - 2 slots, 16 bytes below an
// aligned top and so still aligned. The low half of sp[0] feeds ldmxcsr and the high half feeds
// fldcw.
inline void ctx_prepare(qv_ctx& ctx, void* stack, size_t size, void (*entry)(int), int arg) {
    uint64_t* top = reinterpret_cast<uint64_t*>((reinterpret_cast<uintptr_t>(stack) + size) & ~uintptr_t(15));
    uint64_t* sp = top - 10;
    sp[0] = 0x037F00001F80ull;                            // fpu control word, mxcsr
    sp[1] = 0;                                            // r15
    sp[2] = 0;                                            // r14
    sp[3] = reinterpret_cast<uint64_t>(entry);            // r13
    sp[4] = uint64_t(arg);                                // r12
    sp[5] = 0;                                            // rbx
    sp[6] = 0;                                            // rbp
    sp[7] = reinterpret_cast<uint64_t>(&qv_ctx_start);    // return address
    ctx.sp = sp;
}
#else
struct qv_ctx {
    ucontext_t uc;
};
inline void ctx_switch(qv_ctx& from, qv_ctx& to) { swapcontext(&from.uc, &to.uc); }
inline void ctx_prepare(qv_ctx& ctx, void* stack, size_t size, void (*entry)(int), int arg) {
    getcontext(&ctx.uc);
    ctx.uc.uc_stack.ss_sp = stack;
    ctx.uc.uc_stack.ss_size = size;
    // With no successor context, returning from the entry function would end the thread, so the
    // entry must park instead of returning.
    ctx.uc.uc_link = nullptr;
    makecontext(&ctx.uc, reinterpret_cast<void (*)()>(entry), 1, arg);
}
#endif

struct qv_co {
    qv_ctx host;
    qv_ctx prog;
    // There are two stacks because a restart from inside the program has to build the new context
    // while it still runs on the old stack.
    void* stack[2];
    int cur;           // the stack the program context lives on
    bool fresh;        // the next resume starts anew at start_pc
    bool running;      // control is inside the program's coroutine
    bool stopped;      // the program returned from its entry
    // While set, qv_run_slice returns before it adds budget, so a held program does not save up
    // instructions.
    bool held;
    bool dead;         // a captured fatal error ended it
    bool from_host;    // the coroutine was entered from the host stack
    uint32_t start_pc;
    // When set, a fatal stop inside the coroutine leaves the code in fatal_code and returns to the
    // host instead of ending the process.
    bool capture;
    bool exit_pending; // a fatal stop left the coroutine: the host ends the run
    int fatal_code;
#if defined(KS_ASAN)
    void* fake_host;
    void* fake_prog;
    const void* host_bottom;
    size_t host_size;
#endif
};

qv_co qvm_co, qvs_co;
// The coroutine entry gets only an int, rt.board_cpu, and finds its runtime through this table, so
// the order must agree with BOARD_MASTER and BOARD_SLAVE.
qv_rt* qv_rts[2] = {&qvm_rt, &qvs_rt};

qv_co& co_of(const qv_rt& rt) { return *static_cast<qv_co*>(rt.co); }

void qv_setup(qv_rt& rt, const char* name, const char* bname, int cpu, qv_cpu* c, qv_shadow* sh, qv_co* co) {
    rt.name = name;
    rt.board_name = bname;
    rt.board_cpu = cpu;
    rt.cpu = c;
    rt.sh = sh;
    rt.co = co;
    sh->matched = -1;
    qv_pages_build(rt);
}

// Runs during static initialization. qv_setup must come before qv_clear, which reaches the cpu,
// shadow stack and coroutine through the pointers set there.
const bool qv_instances_ready = [] {
    qv_setup(qvm_rt, "kbrd-master", "master", BOARD_MASTER, &qvm_cpu, &qvm_shadow, &qvm_co);
    qv_setup(qvs_rt, "kbrd-slave", "slave", BOARD_SLAVE, &qvs_cpu, &qvs_shadow, &qvs_co);
    qv_clear(qvm_rt);
    qv_clear(qvs_rt);
    return true;
}();

// ---- coroutine switching ----------------------------------------------------

void co_enter_prog(qv_rt& rt) {
    qv_co& co = co_of(rt);
    co.running = true;
#if defined(KS_ASAN)
    __sanitizer_start_switch_fiber(&co.fake_host, co.stack[co.cur], QV_STACK_SIZE);
#endif
    ctx_switch(co.host, co.prog);
#if defined(KS_ASAN)
    __sanitizer_finish_switch_fiber(co.fake_host, nullptr, nullptr);
#endif
    co.running = false;
}

// Switches to the host and returns only when the host enters this context again. for_good matters
// only to the address sanitizer, which frees the fake stack of a context when it is given null in
// place of a save slot.
void co_leave_prog(qv_rt& rt, bool for_good) {
    qv_co& co = co_of(rt);
#if defined(KS_ASAN)
    __sanitizer_start_switch_fiber(for_good ? nullptr : &co.fake_prog, co.host_bottom, co.host_size);
#endif
    ctx_switch(co.prog, co.host);
#if defined(KS_ASAN)
    __sanitizer_finish_switch_fiber(co.fake_prog, &co.host_bottom, &co.host_size);
#endif
    (void)for_good;
}

// Maps both stacks of a coroutine the first time it starts. Called on the
// host stack only (a restart inside the program switches to the stack mapped
// here), so a failure can end the run there: with its own status, as the
// host could not give the program the room it needs.
void co_map_stacks(qv_rt& rt) {
    qv_co& co = co_of(rt);
    // Stacks already mapped are kept, so restarts reuse them and this costs two mappings in the
    // life of a program.
    for (void*& stack : co.stack) {
        if (stack) continue;
        void* p = mmap(nullptr, QV_STACK_SIZE, PROT_READ | PROT_WRITE,
                       MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE | MAP_STACK, -1, 0);
        if (p == MAP_FAILED) {
            fprintf(stderr, "[QV] %s: cannot map the 68000 program stacks (%u MiB each): %s -- stopping\n",
                    rt.name, unsigned(QV_STACK_SIZE >> 20), strerror(errno));
            fflush(stderr);
            exit(QV_EXIT_NO_STACK);
        }
        // The stack grows downward, so running off its end faults on this page instead of
        // overwriting whatever is mapped below.
        mprotect(p, 4096, PROT_NONE);   // guard page at the bottom
        stack = p;
    }
}

void* co_stack(qv_co& co, int i) {
#if defined(KS_ASAN)
    // Frames of an abandoned run may have left poisoned red zones behind.
    ASAN_UNPOISON_MEMORY_REGION(static_cast<char*>(co.stack[i]) + 4096, QV_STACK_SIZE - 4096);
#endif
    return co.stack[i];
}

void qv_coroutine_entry(int which);

// Prepares a fresh program context on the stack not in use.
void co_make(qv_rt& rt) {
    qv_co& co = co_of(rt);
    // The index alternates 0, 1, 0, and so on. co_restart_inside calls this while running on stack
    // cur, so preparing that same stack would overwrite live frames.
    int next = co.cur ^ 1;
    void* stk = co_stack(co, next);
    ctx_prepare(co.prog, stk, QV_STACK_SIZE, qv_coroutine_entry, rt.board_cpu);
    co.cur = next;
    co.fresh = false;
    co.stopped = false;
    co.dead = false;
}

// Hands control to the host for good (the program is over until a restart).
[[noreturn]] void co_park(qv_rt& rt) {
    for (;;) {
        // Unused budget is dropped so that it does not count toward a later run. The loop hands
        // control straight back should the parked context ever be entered again.
        rt.cpu->budget = 0;
        co_leave_prog(rt, false);
    }
}

// Leaves one frame, the reset marker, under which calls start at index 1. Match state and
// interrupt nesting left by an abandoned run must go too, or the first call return would be judged
// by them.
void shadow_reset_to_entry(qv_rt& rt) {
    qv_shadow& sh = *rt.sh;
    sh.depth = 1;
    sh.ret[0] = QV_FRAME_RESET;
    sh.a7[0] = int32_t(qv_a(*rt.cpu, 7));
    sh.matched = -1;
    sh.resume = 0;
    rt.cpu->nesting = 0;
}

// Runs one function for rt.jump_pc and returns its result. QV_JUMP means that the function left a
// new target in the jump fields, so callers loop until they get something else; this keeps chains
// of jumps from deepening the host stack.
uint32_t qv_step(qv_rt& rt, bool allow_restart);

void qv_coroutine_entry(int which) {
    qv_rt& rt = *qv_rts[which];
    qv_co& co = co_of(rt);
#if defined(KS_ASAN)
    if (co.from_host)
        __sanitizer_finish_switch_fiber(nullptr, &co.host_bottom, &co.host_size);
    else
        __sanitizer_finish_switch_fiber(nullptr, nullptr, nullptr);
#endif
    shadow_reset_to_entry(rt);
    rt.jump_pc = co.start_pc;
    rt.jump_from = co.start_pc;
    rt.jump_nocase = nullptr;
    // The first step must not allow a restart: start_pc is normally the reset address itself, and
    // restarting on it would switch to a new coroutine without end.
    uint32_t r = qv_step(rt, false);
    while (r == QV_JUMP) r = qv_step(rt, true);
    fprintf(stderr, "[%s] the program returned from its entry (frame %u)\n", rt.name, unsigned(rt.cpu->frame));
    co.stopped = true;
    co_park(rt);
}

// A dispatch of the reset entry from inside the program: start again on a
// fresh host stack, with only the reset frame on the shadow stack.
[[noreturn]] void co_restart_inside(qv_rt& rt, uint32_t pc) {
    qv_co& co = co_of(rt);
    co.start_pc = pc;
    co.from_host = false;
    co_make(rt);
#if defined(KS_ASAN)
    __sanitizer_start_switch_fiber(nullptr, co.stack[co.cur], QV_STACK_SIZE);
#endif
    // The old context is saved only because the switch needs somewhere to write, and it is never
    // resumed. Host frames on the old stack are dropped without running destructors. co.host stays
    // as the host left it, so the new run yields to the same place.
    qv_ctx abandoned;
    ctx_switch(abandoned, co.prog);
    abort();
}

// ---- dispatch ---------------------------------------------------------------

uint32_t qv_step(qv_rt& rt, bool allow_restart) {
    uint32_t pc = rt.jump_pc;
    uint32_t from = rt.jump_from;
    qv_fn nocase = rt.jump_nocase;
    // Cleared before the call, so a value left here cannot affect a later jump.
    rt.jump_nocase = nullptr;
    if (rt.dispatch_hook_on) {
        // The dispatch hook of this build never redirects.
    }
    // A restart switches away from the current stack, so it is made only while control is inside
    // the coroutine. On the host stack the reset address is dispatched like any other.
    if (allow_restart && (pc & 0xFFFFFF) == rt.reset_pc && co_of(rt).running) co_restart_inside(rt, pc);
    qv_fn fn = qv_lookup(rt, pc & 0xFFFFFF);
    // nocase is the function that had no case for this address. If the lookup names it again,
    // calling it would bounce back here forever, so this counts as an unknown address.
    if (!fn || fn == nocase) {
        qv_trap(rt, from, pc, "jump to an address that is no known instruction");
        return 0;
    }
    return fn(pc & 0xFFFFFF);
}

}  // namespace

// ---- tables -----------------------------------------------------------------

void qv_register(qv_rt& rt, const qv_fn_desc* d, uint32_t n) {
    // Only pointers are kept, so the descriptor arrays must outlive the registration.
    for (uint32_t i = 0; i < n; i++) rt.descs.push_back(&d[i]);
}

void qv_clear_registrations(qv_rt& rt) {
    rt.descs.clear();
    rt.pc_table.clear();
    rt.fn_table.clear();
    rt.fns.clear();
    rt.decode_spans = false;
}

// Flattens every descriptor's case addresses into one list sorted by address, then splits it into
// the parallel pc_table and fn_table. It returns false on a duplicate address or too many
// descriptors, but the tables are filled even then.
bool qv_tables_build(qv_rt& rt) {
    struct entry { uint32_t pc; uint32_t fn; };
    std::vector<entry> all;
    rt.fns.clear();
    for (size_t i = 0; i < rt.descs.size(); i++) {
        const qv_fn_desc* d = rt.descs[i];
        rt.fns.push_back(d->fn);
        for (uint32_t k = 0; k < d->ncases; k++) all.push_back({d->cases[k] & 0xFFFFFFu, uint32_t(i)});
    }
    std::sort(all.begin(), all.end(), [](const entry& a, const entry& b) { return a.pc < b.pc; });
    // fn_table holds 16-bit indices, so 0x10000 descriptors, numbered 0 to 0xFFFF, are the most it
    // can name.
    bool ok = rt.descs.size() <= 0x10000;
    // Sorting has put equal addresses side by side, so comparing neighbours finds each clash.
    for (size_t i = 1; i < all.size(); i++) {
        if (all[i].pc == all[i - 1].pc) {
            fprintf(stderr, "[QV] %s: instruction address %06X is claimed by %s and %s\n", rt.name,
                    unsigned(all[i].pc), rt.descs[all[i - 1].fn]->name, rt.descs[all[i].fn]->name);
            ok = false;
        }
    }
    if (rt.decode_spans) {
        // Decoded addresses that no function claims, served by the executor.
        std::vector<uint32_t> claimed(all.size());
        for (size_t i = 0; i < all.size(); i++) claimed[i] = all[i].pc;
        std::vector<x68_served> served;
        x68_spans_build(rt, claimed, served, rt.fns);
        for (const x68_served& s : served) all.push_back({s.pc, s.fn});
        std::sort(all.begin(), all.end(), [](const entry& a, const entry& b) { return a.pc < b.pc; });
    }
    // A new generation makes every qv_site drop its cached function at its next call. Without it,
    // call sites would go on using pointers looked up in the old tables.
    rt.gen++;
    rt.pc_table.resize(all.size());
    rt.fn_table.resize(all.size());
    for (size_t i = 0; i < all.size(); i++) {
        rt.pc_table[i] = all[i].pc;
        rt.fn_table[i] = uint16_t(all[i].fn);
    }
    return ok;
}

// Clearing the registrations also switches decode_spans off, so qv_decode_spans takes effect only
// when called after this.
bool qv_init(qv_rt& rt) {
    qv_clear_registrations(rt);
    const qv_desc_list* lists = &rt == &qvm_rt ? qvm_manifest : qvs_manifest;
    uint32_t n = &rt == &qvm_rt ? qvm_manifest_n : qvs_manifest_n;
    for (uint32_t i = 0; i < n; i++) qv_register(rt, lists[i].descs, lists[i].n);
    return qv_tables_build(rt);
}

bool qv_decode_spans(qv_rt& rt) {
    rt.decode_spans = true;
    return qv_tables_build(rt);
}

void qv_decode_spans() {
    qv_decode_spans(qvm_rt);
    qv_decode_spans(qvs_rt);
}

// Expects pc already masked to 24 bits, as the table entries are. Only an exact match counts: an
// address between two entries gives null, not the function before it.
qv_fn qv_lookup(const qv_rt& rt, uint32_t pc) {
    auto it = std::lower_bound(rt.pc_table.begin(), rt.pc_table.end(), pc);
    if (it == rt.pc_table.end() || *it != pc) return nullptr;
    return rt.fns[rt.fn_table[size_t(it - rt.pc_table.begin())]];
}

// ---- memory -----------------------------------------------------------------

uint32_t qv_read_map(qv_rt& rt, uint32_t addr, int size) {
    addr &= 0xFFFFFF;
    if (rt.read_watch) rt.read_watch(addr, size);
    return board_read(rt.board_cpu, addr, size);
}

void qv_write_map(qv_rt& rt, uint32_t addr, int size, uint32_t value) {
    addr &= 0xFFFFFF;
    // The watch runs before the store, so it can still read the old contents.
    if (rt.write_watch) rt.write_watch(addr, size, value);
    board_write(rt.board_cpu, addr, size, value);
}

void qv_pages_build(qv_rt& rt) {
    for (uint32_t p = 0; p < QV_PAGES; p++) {
        rt.rd_page[p] = reinterpret_cast<const uint8_t*>(board_plain_page(rt.board_cpu, p, false));
        rt.wr_page[p] = reinterpret_cast<uint8_t*>(board_plain_page(rt.board_cpu, p, true));
    }
}

// ---- dispatch and calls -----------------------------------------------------

uint32_t qv_dispatch(qv_rt& rt, uint32_t pc, uint32_t from) {
    rt.jump_pc = pc;
    rt.jump_from = from;
    rt.jump_nocase = nullptr;
    uint32_t r;
    do r = qv_step(rt, true);
    while (r == QV_JUMP);
    return r;
}

uint32_t qv_run(qv_rt& rt, qv_fn fn, uint32_t pc) {
    uint32_t r = fn(pc);
    while (r == QV_JUMP) r = qv_step(rt, true);
    return r;
}

void qv_call_indirect(qv_rt& rt, uint32_t target, uint32_t from) {
    bool hook = rt.dispatch_hook_on;
    rt.dispatch_hook_on = false;
    qv_dispatch(rt, target, from);
    rt.dispatch_hook_on = hook;
}

static inline void qv_budget_check(qv_rt& rt) {
    if (rt.cpu->budget <= 0 || rt.trace_on) qv_check_slow(rt);
}

// A7 is lowered before the shadow push so that the frame records where the return address lies.
// With A7 at 0x1000, the address goes to 0xFFC and the frame holds 0xFFC; qv_rts_match later
// expects A7 to be 0xFFC + 4.
static int qv_push_return(qv_rt& rt, uint32_t ret) {
    qv_cpu& c = *rt.cpu;
    uint32_t sp = qv_a(c, 7) - 4;
    qv_set_a(c, 7, sp);
    qv_write(rt, sp, 4, ret);
    return qv_shadow_push(rt, ret);
}

// Returns 0 when execution goes on after the call and 1 when the caller must itself return,
// because the callee's rts went to an outer frame. The budget is checked after the push, so an
// interrupt taken here finds the return address already on the stack.
uint32_t qv_call(qv_rt& rt, qv_site& site, uint32_t ret, uint32_t target, uint32_t at) {
    int frame = qv_push_return(rt, ret);
    qv_budget_check(rt);
    if (site.gen != rt.gen) {
        site.fn = qv_lookup(rt, target & 0xFFFFFF);
        site.gen = rt.gen;
    }
    // A failed lookup is cached like a good one. The trap itself returns, but no rts has matched,
    // so qv_call_returned then stops the run and quotes the trap.
    if (site.fn)
        qv_run(rt, site.fn, target & 0xFFFFFF);
    else
        qv_trap(rt, at, target, "jump to an address that is no known instruction");
    return qv_call_returned(rt, frame);
}

uint32_t qv_call_ind(qv_rt& rt, uint32_t ret, uint32_t target, uint32_t at) {
    int frame = qv_push_return(rt, ret);
    qv_budget_check(rt);
    qv_call_indirect(rt, target, at);
    return qv_call_returned(rt, frame);
}

uint32_t qv_rts_pop(qv_rt& rt) {
    qv_cpu& c = *rt.cpu;
    uint32_t sp = qv_a(c, 7);
    uint32_t a = qv_read(rt, sp, 4);
    qv_setreg32(c, QV_RTS, a);
    qv_set_a(c, 7, sp + 4);
    return a;
}

int qv_shadow_push(qv_rt& rt, uint32_t ret) {
    qv_shadow& sh = *rt.sh;
    if (sh.depth >= QV_SHADOW_FRAMES || sh.depth < 0) {
        char text[64];
        snprintf(text, sizeof text, "shadow stack overflow at %08X", unsigned(ret));
        qv_fatal(rt, 4, text);
    }
    int i = sh.depth++;
    sh.ret[i] = int32_t(ret);
    sh.a7[i] = int32_t(qv_a(*rt.cpu, 7));
    return i;
}

// matched is the frame index that an rts chose, or -1 for none. Suppose frame 3 was pushed here
// and the callee discarded its return address and returned to frame 2: matched is 2, which is
// below 3, so this returns 1 and leaves matched set. The caller unwinds, and the check for frame 2
// clears it and returns 0.
uint32_t qv_call_returned(qv_rt& rt, int frame) {
    qv_shadow& sh = *rt.sh;
    if (sh.matched == -1) {
        char text[256];
        snprintf(text, sizeof text, "call frame %d returned without rts (last trap: %s)", frame,
                 rt.last_trap[0] ? rt.last_trap : "none");
        qv_fatal(rt, 5, text);
    }
    if (sh.matched < frame) return 1;
    sh.matched = -1;
    return 0;
}

// Finds the call that an rts to addr ends. It must run after the return address has been popped,
// since A7 is compared with the recorded value plus 4. Returns 0 and changes nothing when no frame
// fits.
uint32_t qv_rts_match(qv_rt& rt, uint32_t addr) {
    qv_shadow& sh = *rt.sh;
    int32_t a7 = int32_t(qv_a(*rt.cpu, 7));
    int found = -1;
    // Recursion can leave several frames with the same return address, and the A7 test tells them
    // apart. The second pass accepts the address alone, innermost first, for programs that have
    // moved their stack pointer.
    for (int i = sh.depth - 1; i >= 0; i--) {
        if (sh.ret[i] >= 0 && uint32_t(sh.ret[i]) == addr && uint32_t(sh.a7[i]) + 4 == uint32_t(a7)) {
            found = i;
            break;
        }
    }
    if (found < 0) {
        for (int i = sh.depth - 1; i >= 0; i--) {
            if (sh.ret[i] >= 0 && uint32_t(sh.ret[i]) == addr) {
                found = i;
                break;
            }
        }
    }
    if (found < 0) return 0;
    // Drops the matched frame and everything pushed after it in one step.
    sh.depth = found;
    sh.matched = found;
    sh.resume = int32_t(addr);
    return 1;
}

// Ends the innermost interrupt and discards any call frames its handler left above the marker.
uint32_t qv_rte(qv_rt& rt) {
    qv_shadow& sh = *rt.sh;
    for (int i = sh.depth - 1; i >= 0; i--) {
        if (sh.ret[i] == QV_FRAME_IRQ) {
            sh.depth = i;
            sh.matched = i;
            return 1;
        }
    }
    qv_fatal(rt, 6, "rte with no interrupt on the shadow stack");
}

// ---- interrupts and the budget ----------------------------------------------

void qv_take_irq(qv_rt& rt, int level) {
    qv_cpu& c = *rt.cpu;
    qv_shadow& sh = *rt.sh;
    // Level 6, for example, reads its handler address from VBR + 0x60 + 24 = VBR + 0x78.
    uint32_t vec = qv_read(rt, qv_reg32(c, QV_VBR) + 0x60 + 4 * uint32_t(level), 4);
    uint8_t saved_flags[8];
    // No exception frame is pushed on the 68000 stack; the state lives in these host locals. S and
    // MASK, changed below, come back only through this copy, so the flag bytes must stay together
    // from QV_T on. A7 and the other registers keep whatever the handler leaves in them.
    std::memcpy(saved_flags, c.r + QV_T, 8);
    uint8_t saved_sr[2] = {c.r[QV_SR], c.r[QV_SR + 1]};
    c.irq_count[level & 7]++;
    c.nesting++;
    c.r[QV_S] = 1;
    c.r[QV_MASK] = uint8_t(level & 7);
    // A pending match of the interrupted code is set aside, as the handler's own calls rely on
    // starting from -1.
    int32_t outer_matched = sh.matched;
    sh.matched = -1;
    int frame = qv_shadow_push(rt, 0);
    sh.ret[frame] = QV_FRAME_IRQ;
    qv_dispatch(rt, vec, vec);
    // Only an rte that reached this very frame is accepted. An rts that unwound past the marker
    // sets a lower index and ends here as fatal.
    if (sh.matched != frame) {
        char text[256];
        snprintf(text, sizeof text, "irq handler %08X ended without rte (last trap: %s)", unsigned(vec),
                 rt.last_trap[0] ? rt.last_trap : "none");
        qv_fatal(rt, 6, text);
    }
    sh.matched = outer_matched;
    std::memcpy(c.r + QV_T, saved_flags, 8);
    c.r[QV_SR] = saved_sr[0];
    c.r[QV_SR + 1] = saved_sr[1];
    c.nesting--;
}

// Gives the rest of the slice back to the host, then, once resumed with new budget, delivers
// interrupts. Outside the coroutine there is nothing to leave, so only the interrupts are handled.
void qv_yield(qv_rt& rt) {
    qv_co& co = co_of(rt);
    if (co.running) co_leave_prog(rt, false);
    qv_cpu& c = *rt.cpu;
    for (int n = 0; n < QV_IRQS_PER_YIELD && c.nesting <= QV_MAX_NESTING; n++) {
        int level = board_irq_pending(rt.board_cpu);
        // An interrupt must be above the current mask, except level 7, which cannot be masked.
        // With the mask at 4, level 4 waits and level 5 is taken.
        if (level <= 0 || (level <= c.r[QV_MASK] && level != 7)) break;
        board_irq_taken(rt.board_cpu, level);
        qv_take_irq(rt, level);
        // If the same level is still pending after its handler, it waits for the next yield, so a
        // request that is not cleared cannot keep the program from advancing.
        if (board_irq_pending(rt.board_cpu) == level) break;
    }
}

void qv_check_slow(qv_rt& rt) {
    if (rt.trace_on && rt.trace_hook) rt.trace_hook();
    if (rt.cpu->budget <= 0) qv_yield(rt);
}

// Returns 1 only after the redirected function has run to its end, and 0 when there is no
// redirection or the target is not in the tables.
uint32_t qv_entry_hook(qv_rt& rt, uint32_t entry) {
    uint32_t target = 0;
    if (!board_test_mode_redirect(rt.board_cpu, entry, &target)) return 0;
    qv_fn fn = qv_lookup(rt, target);
    if (!fn) {
        fprintf(stderr, "[%s] debug: %06X is not a lifted entry\n", rt.name, unsigned(target));
        return 0;
    }
    qv_run(rt, fn, target);
    return 1;
}

// ---- faults -----------------------------------------------------------------

void qv_trap(qv_rt& rt, uint32_t from, uint32_t to, const char* text) {
    qv_cpu& c = *rt.cpu;
    // Recorded even in quiet mode, because the fatal messages for calls and interrupts quote it.
    // Quiet skips the count and the printing but not the hook.
    snprintf(rt.last_trap, sizeof rt.last_trap, "frame %u: 0x%06X -> 0x%08X: %s", unsigned(c.frame),
             unsigned(from), unsigned(to), text);
    if (rt.trap_hook) rt.trap_hook(from, to, text);
    if (rt.quiet) return;
    c.traps++;
    if (c.traps <= QV_TRAP_PRINT_LIMIT)
        fprintf(stderr, "[TRAP] f%u at 0x%06X -> 0x%08X: %s\n", unsigned(c.frame), unsigned(from), unsigned(to),
                text);
    if (c.traps == QV_TRAP_PRINT_LIMIT) fprintf(stderr, "[TRAP] (further traps counted, not printed)\n");
}

void qv_div_zero(qv_rt& rt, const char* text) {
    if (rt.quiet) return;
    rt.div_zero_count++;
    if (rt.div_zero_count <= QV_DIV_ZERO_NOTICES)
        fprintf(stderr, "[QV] f%u: %s (the 68K takes vector 5); continuing with 0\n", unsigned(rt.cpu->frame), text);
}

// Does not return. Inside the coroutine it gives control to the host for good; elsewhere it exits
// at once, whatever the capture setting.
void qv_fatal(qv_rt& rt, int code, const char* text) {
    fprintf(stderr, "[QV] %s -- stopping\n", text);
    if (rt.fatal_cb) {
        auto cb = rt.fatal_cb;
        // Cleared before the call, so a second fatal error raised inside the callback does not
        // call it again.
        rt.fatal_cb = nullptr;
        cb(code, text);
    }
    qv_co& co = co_of(rt);
    if (co.running) {
        // Never end the process on the program's own stack: the host's
        // frames would be cut off from the exit path (and, in a sanitizer
        // build, from the leak check). The host ends the run unless a test
        // captures the stop.
        co.fatal_code = code;
        co.dead = true;
        co.exit_pending = !co.capture;
        for (;;) co_leave_prog(rt, true);
    }
    fflush(stderr);
    exit(code);
}

// ---- status register ----------------------------------------------------------

uint16_t qv_sr_get(qv_rt& rt) {
    const uint8_t* r = rt.cpu->r;
    // The separate flag bytes are the live state. With S = 1, MASK = 7 and the rest clear, this
    // gives 0x2000 | 0x0700 = 0x2700. Bits that no flag supplies read as zero, and the packed copy
    // in QV_SR is refreshed on the way.
    uint16_t sr = uint16_t((r[QV_T] & 1) << 15 | (r[QV_S] & 1) << 13 | (r[QV_MASK] & 7) << 8 | (r[QV_X] & 1) << 4 |
                           (r[QV_N] & 1) << 3 | (r[QV_Z] & 1) << 2 | (r[QV_V] & 1) << 1 | (r[QV_C] & 1));
    rt.cpu->r[QV_SR] = uint8_t(sr >> 8);
    rt.cpu->r[QV_SR + 1] = uint8_t(sr);
    return sr;
}

void qv_sr_set(qv_rt& rt, uint16_t sr) {
    uint8_t* r = rt.cpu->r;
    r[QV_T] = (sr >> 15) & 1;
    r[QV_S] = (sr >> 13) & 1;
    r[QV_MASK] = (sr >> 8) & 7;
    r[QV_X] = (sr >> 4) & 1;
    r[QV_N] = (sr >> 3) & 1;
    r[QV_Z] = (sr >> 2) & 1;
    r[QV_V] = (sr >> 1) & 1;
    r[QV_C] = sr & 1;
    r[QV_SR] = uint8_t(sr >> 8);
    r[QV_SR + 1] = uint8_t(sr);
}

// ---- host side --------------------------------------------------------------

void qv_clear(qv_rt& rt) {
    qv_co& co = co_of(rt);
    std::memset(rt.cpu, 0, sizeof *rt.cpu);
    std::memset(rt.sh, 0, sizeof *rt.sh);
    // Zero would mean that an rts had matched frame 0, so the memset alone is not enough.
    rt.sh->matched = -1;
    rt.dispatch_hook_on = rt.entry_hook_on = rt.trace_on = rt.quiet = false;
    rt.read_watch = nullptr;
    rt.write_watch = nullptr;
    rt.fatal_cb = nullptr;
    rt.trap_hook = nullptr;
    rt.trace_hook = nullptr;
    rt.last_trap[0] = 0;
    rt.rom_chk_failed = false;
    rt.div_zero_count = 0;
    // Dispatch compares 24-bit addresses, so this value matches none and no jump counts as a
    // restart until qv_reset sets a real one.
    rt.reset_pc = 0xFFFFFFFF;
    co.fresh = false;
    // Keeps qv_run_slice idle until qv_restart marks the program fresh.
    co.stopped = true;
    co.held = false;
    co.dead = false;
    co.exit_pending = false;
    co.fatal_code = 0;
}

// Loads the stack pointer from address 0 and the entry from address 4, as the 68000 does. SR
// 0x2700 sets supervisor mode and mask 7, so only level 7 gets through until the program lowers
// the mask.
void qv_reset(qv_rt& rt) {
    qv_cpu& c = *rt.cpu;
    uint32_t sp = qv_read(rt, 0, 4);
    uint32_t pc = qv_read(rt, 4, 4) & 0xFFFFFF;
    qv_set_a(c, 7, sp);
    qv_sr_set(rt, 0x2700);
    c.budget = 0;
    c.nesting = 0;
    rt.reset_pc = pc;
    qv_restart(rt, pc);
}

// Only marks the program; the context is built by the next slice that runs. It also revives a
// program that ended in a captured fatal error, though fatal_code keeps its value until qv_clear.
void qv_restart(qv_rt& rt, uint32_t pc) {
    qv_co& co = co_of(rt);
    co.start_pc = pc & 0xFFFFFF;
    co.fresh = true;
    co.stopped = false;
    co.dead = false;
    rt.cpu->nesting = 0;
}

void qv_run_slice(qv_rt& rt, int insns) {
    qv_co& co = co_of(rt);
    if (co.held || co.running) return;
    if (!co.fresh && (co.stopped || co.dead)) return;
    // Overrun is carried over: a program that ended at -3 and is granted 10 runs with 7. If the
    // sum is still not positive, the slice is skipped and the debt shrinks.
    rt.cpu->budget += insns;
    if (rt.cpu->budget <= 0) return;
    if (co.fresh) {
        co.from_host = true;
        co_map_stacks(rt);
        co_make(rt);
    }
    co_enter_prog(rt);
    if (co.exit_pending) {
        // A fatal stop inside the program: the run ends here, on the host
        // stack, so that everything the host holds is still reachable.
        fflush(stderr);
        exit(co.fatal_code);
    }
}

// A program waiting for its first slice after a restart does not count as stopped.
bool qv_stopped(const qv_rt& rt) {
    const qv_co& co = co_of(rt);
    return !co.fresh && (co.stopped || co.dead);
}

void qv_set_held(qv_rt& rt, bool held) { co_of(rt).held = held; }
bool qv_held(const qv_rt& rt) { return co_of(rt).held; }

void qv_capture_fatal(qv_rt& rt, bool on) { co_of(rt).capture = on; }
int qv_fatal_code(const qv_rt& rt) { return co_of(rt).fatal_code; }

// Does nothing on the host stack. Inside the program it does not return, and the program stays
// idle until a restart.
void qv_park(qv_rt& rt) {
    qv_co& co = co_of(rt);
    if (!co.running) return;
    co.stopped = true;
    co_park(rt);
}

// ---- direct targets -----------------------------------------------------------

// The linker's bounds of the records' sections (absent when nothing is noted).
extern "C" {
extern const qv_edge __start_qv_edges[] __attribute__((weak));
extern const qv_edge __stop_qv_edges[] __attribute__((weak));
extern const qv_edge __start_qv_branches[] __attribute__((weak));
extern const qv_edge __stop_qv_branches[] __attribute__((weak));
}

static qv_edge_span qv_section(const qv_edge* start, const qv_edge* stop) {
    // An undefined weak symbol has a null address, so a build without such records yields an empty
    // span.
    if (!start || !stop) return {nullptr, nullptr};
    return {start, stop};
}

qv_edge_span qv_edges() { return qv_section(__start_qv_edges, __stop_qv_edges); }
qv_edge_span qv_branches() { return qv_section(__start_qv_branches, __stop_qv_branches); }
