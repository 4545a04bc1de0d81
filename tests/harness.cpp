/*
 * Runs translated 68000 routines on the host and records what they do. A test starts with
 * hx_fresh, which wipes the board and the shared logs and gives both runtimes a driver routine; it
 * then registers real functions or stubs. hx_run and hx_take_irq reset hx_st and hand over to
 * hx_drive, which restarts the CPU at the driver and feeds it slices of budget. The driver notes
 * budget, A7 and shadow-stack depth before the call and after the return, and hx_drive turns the
 * two snapshots into the result. Meanwhile stubs append to hx_calls and the write hook to
 * hx_writes, which the query and checking functions read afterwards.
 */
#include "tests/harness.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <deque>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "cpu68k/qv_kit.h"
#include "translated/master/display/list_room.h"
#include "video/spr.h"

std::vector<hx_call_rec> hx_calls;
std::vector<hx_write_rec> hx_writes;

namespace {

// One run's state, shared by hx_drive on the host and hx_driver on the emulated CPU. The at_return
// fields mean something only once done is set; level 0 marks a plain call.
struct hx_state {
    uint32_t target;
    int level;   // hx_take_irq: the interrupt's level
    bool done;
    int32_t budget_at_call, budget_at_return;
    uint32_t a7_at_call, a7_at_return;
    int depth_at_call, depth_at_return;
};
hx_state hx_st;
// Deques, not vectors: push_back leaves existing elements where they are, so the descriptor
// pointers given to qv_register, and the case pointers inside the descriptors, stay good as more
// stubs are added.
std::deque<qv_fn_desc> hx_descs;
std::deque<uint32_t> hx_case_store;
// Keyed by CPU and address, so both CPUs can have a stub at the same address with different
// actions.
std::map<std::pair<int, uint32_t>, std::function<void()>> hx_stub_actions;

struct hx_watch_rec {
    int id;
    int cpu;
    unsigned kinds;
    uint32_t lo, hi;
    std::function<void(const hx_access&)> fn;
};
std::vector<hx_watch_rec> hx_watches;
// hx_fresh does not reset this, so an id kept from an earlier test cannot match a later watch.
int hx_watch_next_id;
bool hx_logging = true;

void hx_notify(int cpu, bool write, uint32_t addr, int size, uint32_t value) {
    unsigned kind = write ? HX_WRITES : HX_READS;
    hx_access acc{cpu, write, addr, size, value};
    // By index: a callback may add or remove watches.
    for (size_t i = 0; i < hx_watches.size(); i++) {
        const hx_watch_rec& w = hx_watches[i];
        // Overlap test on half-open ranges. With a watch on [0x100010, 0x100012), a long at
        // 0x10000E ends at 0x100012 and is reported; a word there ends at 0x100010 and is not.
        if (w.cpu != cpu || !(w.kinds & kind) || addr >= w.hi || addr + uint32_t(size) <= w.lo) continue;
        // Copied before the call: a callback that adds or removes a watch can move or destroy the
        // record w refers to.
        auto fn = w.fn;
        fn(acc);
    }
}

// The hook's arguments do not say which CPU is writing, so each CPU gets its own instance.
template <int CPU>
void hx_log_write(uint32_t addr, int size, uint32_t value) {
    if (hx_logging) hx_writes.push_back({addr, size, value});
    // The log entry comes first, so a callback already finds this write at the end of hx_writes
    // when logging is on.
    if (!hx_watches.empty()) hx_notify(CPU, true, addr, size, value);
}

template <int CPU>
void hx_watch_read(uint32_t addr, int size) {
    hx_notify(CPU, false, addr, size, 0);
}

template <qv_rt* RT>
uint32_t hx_driver(uint32_t pc) {
    QV_BEGIN(*RT, HX_DRIVER)
    QV_ATL(HX_DRIVER, l_call)   // the jsr costs one unit, like any instruction
        hx_st.budget_at_call = c.budget;
        hx_st.a7_at_call = qv_a(c, 7);
        hx_st.depth_at_call = rt.sh->depth;
        // No jsr is made here. Going back to the dispatch with pc at HX_RETURN makes the interrupt
        // case share the bookkeeping of a normal return.
        if (hx_st.level) {   // hx_take_irq: the interrupt instead of the call
            qv_take_irq(rt, hx_st.level);
            pc = HX_RETURN;
            goto qv_top_;
        }
        QV_JSR_IND(HX_DRIVER, HX_RETURN, hx_st.target);
    case HX_RETURN:
        // Taken before qv_park, which clears the budget; hx_drive needs what was left at this
        // point to count the units used.
        hx_st.budget_at_return = c.budget;
        hx_st.a7_at_return = qv_a(c, 7);
        hx_st.depth_at_return = rt.sh->depth;
        hx_st.done = true;
        qv_park(rt);
        return 0;
    QV_END(hx_driver<RT>)
}

// A long of work or shared RAM without going through the memory map (no
// watch, no notice); 0 elsewhere.
uint32_t hx_ram_long(int cpu, uint32_t a) {
    // Keeps the 24 address bits and makes the address even. The whole long must fit: for the
    // master 0x10FFFC is read, while 0x10FFFE would run past 0x110000 and gives 0.
    a &= 0xFFFFFE;
    uint32_t ram_end = cpu == BOARD_MASTER ? 0x110000 : 0x140000;
    bool ram = (a >= 0x100000 && a + 4 <= ram_end) || (a >= 0x900000 && a + 4 <= 0x910000);
    return ram ? board_read(cpu, a, 4) : 0;
}

// The body behind every stub; pc tells which one was entered. It records the state at entry, runs
// the action, then does the work of an rts.
template <qv_rt* RT>
uint32_t hx_stub_fn(uint32_t pc) {
    qv_rt& rt = *RT;
    qv_cpu& c = *rt.cpu;
    hx_call_rec rec{pc, {}, {}, 0, {}};
    for (int i = 0; i < 8; i++) {
        rec.d[i] = qv_d(c, i);
        rec.a[i] = qv_a(c, i);
    }
    // Packs the separate flags into CCR order: X and Z set, the others clear, gives 0x14.
    rec.ccr = uint8_t((c.r[QV_X] & 1) << 4 | (c.r[QV_N] & 1) << 3 | (c.r[QV_Z] & 1) << 2 | (c.r[QV_V] & 1) << 1 |
                      (c.r[QV_C] & 1));
    // At entry A7 points at the return address, so the arguments start one long above it: with A7
    // = 0x10FF00 they are read from 0x10FF04 to 0x10FF10.
    for (int i = 0; i < 4; i++) rec.arg[i] = hx_ram_long(rt.board_cpu, rec.a[7] + 4 + 4 * uint32_t(i));
    // Logged before the action runs, so the action can find its own call in hx_calls.back(), and
    // registers it changes do not alter the record.
    hx_calls.push_back(rec);
    auto it = hx_stub_actions.find({rt.board_cpu, pc});
    if (it != hx_stub_actions.end() && it->second) it->second();
    c.budget--;
    // Popped only after the action, which therefore still sees A7 at the return address. If the
    // popped address does not match the shadow stack, control goes on through qv_jump instead of a
    // host return.
    uint32_t ret = qv_rts_pop(rt);
    if (qv_rts_match(rt, ret)) return 1;
    if (c.budget <= 0) qv_check_slow(rt);
    return qv_jump(rt, ret, pc);
}

// The return address is a case of its own so that the called routine's rts can find its way back
// into the driver.
const uint32_t hx_driver_cases[] = {HX_DRIVER, HX_RETURN};

void hx_add_driver(qv_rt& rt) {
    qv_fn fn = &rt == &qvm_rt ? &hx_driver<&qvm_rt> : &hx_driver<&qvs_rt>;
    hx_descs.push_back({"hx_driver", HX_DRIVER, HX_RETURN, 2, fn, hx_driver_cases, 2});
    qv_register(rt, &hx_descs.back(), 1);
}

// A stub's descriptor and action, without rebuilding the tables.
void hx_stub_add(qv_rt& rt, uint32_t addr, std::function<void()> action) {
    hx_case_store.push_back(addr);
    qv_fn fn = &rt == &qvm_rt ? &hx_stub_fn<&qvm_rt> : &hx_stub_fn<&qvs_rt>;
    hx_descs.push_back({"hx_stub", addr, addr, 1, fn, &hx_case_store.back(), 1});
    hx_stub_actions[{rt.board_cpu, addr}] = std::move(action);
    qv_register(rt, &hx_descs.back(), 1);
}

std::function<void()> hx_action_of(const hx_actions& actions, uint32_t addr) {
    auto it = actions.find(addr);
    return it == actions.end() ? std::function<void()>{} : it->second;
}

// Registers the real ones of a descriptor list, stubs the entries of the rest.
void hx_split(qv_rt& rt, const qv_fn_desc* d, uint32_t n, const hx_addrs& real, const hx_actions& actions) {
    for (uint32_t i = 0; i < n; i++) {
        if (real.has(d[i].entry))
            qv_register(rt, &d[i], 1);
        else
            hx_stub_add(rt, d[i].entry, hx_action_of(actions, d[i].entry));
    }
}

// The routine's name and address ("master_foo (0x012340)"), or the address
// alone when no registered function starts there.
std::string hx_routine_name(const qv_rt& rt, uint32_t addr) {
    char b[16];
    snprintf(b, sizeof b, "0x%06X", unsigned(addr));
    for (const qv_fn_desc* d : rt.descs)
        if (d->entry == addr) return std::string(d->name) + " (" + b + ")";
    return b;
}

// What the run is: the routine called, or the interrupt handler taken.
std::string hx_run_name(qv_rt& rt) {
    if (!hx_st.level) return hx_routine_name(rt, hx_st.target);
    uint32_t vbr = qv_reg32(*rt.cpu, QV_VBR);
    // The level autovectors follow VBR + 0x60: level 4 with VBR 0 reads the long at 0x70. VBR is
    // read when the message is built, so it is the value after the run.
    uint32_t handler = board_read(rt.board_cpu, (vbr + 0x60 + 4 * uint32_t(hx_st.level)) & 0xFFFFFF, 4) & 0xFFFFFF;
    return "the level-" + std::to_string(hx_st.level) + " interrupt handler " + hx_routine_name(rt, handler);
}

// Runs the driver until it is done, the program stops, the slices run out or
// the run's budget is spent (a failure).
hx_result hx_drive(qv_rt& rt, const hx_opts& o) {
    if (o.sp) qv_set_a(*rt.cpu, 7, o.sp);
    qv_restart(rt, HX_DRIVER);
    hx_result res{};
    const int64_t budget_before = rt.cpu->budget;
    int64_t granted = 0, first_slice = 0, spent = 0;
    for (res.slices = 0; res.slices < o.max_slices;) {
        // The last slice is cut to what is left of the run's budget.
        int64_t left = o.budget - spent;
        if (left <= 0) break;
        int slice = int(std::min<int64_t>(o.per_slice, left));
        if (res.slices == 0) first_slice = slice;
        granted += slice;
        qv_run_slice(rt, slice);
        res.slices++;
        // (A returned run parks with its budget cleared: what was left at the return counts.)
        spent = budget_before + granted - (hx_st.done ? hx_st.budget_at_return : rt.cpu->budget);
        // on_yield runs only after a slice that left the routine unfinished, and its slice number
        // starts at 1.
        if (hx_st.done || qv_stopped(rt)) break;
        if (o.on_yield) o.on_yield(res.slices);
    }
    res.fatal = qv_fatal_code(rt);
    res.returned = hx_st.done;
    // Without done the at_return fields are still zero, so a run that never came back counts as
    // unbalanced.
    res.balanced = hx_st.done && hx_st.a7_at_return == hx_st.a7_at_call && hx_st.depth_at_return == hx_st.depth_at_call;
    if (hx_st.done) {
        // Units between the driver's call and its return: the budget fell by
        // (budget_at_call - budget_at_return) plus what the slices after the
        // first added.
        res.insns = int64_t(hx_st.budget_at_call) - hx_st.budget_at_return + (granted - first_slice);
    }
    // Only a spent budget fails the test here. Running out of slices or a stopped program shows
    // just in the result, which the caller has to check.
    if (!hx_st.done && !qv_stopped(rt) && spent >= o.budget)
        ADD_FAILURE() << hx_run_name(rt) << " did not return within the run's budget: " << spent << " units spent of "
                      << o.budget << ", in " << res.slices
                      << " slices (a test whose routine needs more sets hx_opts::budget)";
    return res;
}

}  // namespace

void hx_fresh() {
    std::memset(&board_mem, 0, sizeof board_mem);
    std::memset(board_irq, 0, sizeof board_irq);
    board_hooks = board_hooks_t{};
    spr_latch_release();         // no sprite list taken by an earlier test
    board_frame = 0;
    master_list_room::reset();   // no refusal of an earlier test's list
    board_unmapped_count = 0;
    board_test_mode = board_test_mode_taken = false;
    board_sound_run = board_sub_run = 0;
    hx_calls.clear();
    hx_writes.clear();
    hx_stub_actions.clear();
    // The runtimes still hold pointers to these descriptors until the loop below clears their
    // registrations, so no translated code may run in between.
    hx_descs.clear();
    hx_case_store.clear();
    hx_watches.clear();
    hx_logging = true;
    board_slices = BOARD_SLICES;
    board_insns_per_slice = BOARD_INSNS_PER_SLICE;
    // The order matters: old registrations go first, then the driver is added, and the tables are
    // built from it. Later stubs and functions need a rebuild of their own.
    for (qv_rt* rt : {&qvm_rt, &qvs_rt}) {
        qv_clear(*rt);
        qv_clear_registrations(*rt);
        hx_add_driver(*rt);
        qv_tables_build(*rt);
        qv_capture_fatal(*rt, true);
    }
    // Write hooks are always installed because the log is on by default; the read hook is put in
    // by hx_watch when a watch asks for reads.
    qvm_rt.write_watch = hx_log_write<BOARD_MASTER>;
    qvs_rt.write_watch = hx_log_write<BOARD_SLAVE>;
}

// Stores a word straight into the ROM arrays, which are indexed by word: 0x800002 is data[1]. The
// range at 0x800000 is the same for both CPUs, the others depend on cpu. An address outside these
// ranges is dropped without notice.
void hx_rom_w16(int cpu, uint32_t addr, uint16_t v) {
    addr &= 0xFFFFFF;
    if (addr >= 0x800000 && addr < 0x900000)
        board_mem.data[(addr - 0x800000) >> 1] = v;
    else if (cpu == BOARD_MASTER && addr < 0x100000)
        board_mem.mprog[addr >> 1] = v;
    else if (cpu == BOARD_SLAVE && addr < 0x80000)
        board_mem.sprog[addr >> 1] = v;
    else if (cpu == BOARD_MASTER && addr >= 0xC00000 && addr < 0xE00000)
        board_mem.data2[((addr - 0xC00000) & 0xFFFFF) >> 1] = v;
}

// High word first, as the 68000 stores longs: 0x12345678 at 0x1000 puts 0x1234 there and 0x5678 at
// 0x1002.
void hx_rom_l(int cpu, uint32_t addr, uint32_t v) {
    hx_rom_w16(cpu, addr, uint16_t(v >> 16));
    hx_rom_w16(cpu, addr + 2, uint16_t(v));
}

void hx_poke(int cpu, uint32_t addr, int size, uint32_t v) { board_write(cpu, addr, size, v); }
uint32_t hx_peek(int cpu, uint32_t addr, int size) { return board_read(cpu, addr, size); }

bool hx_register(qv_rt& rt, const qv_fn_desc* d, uint32_t n) {
    qv_register(rt, d, n);
    return qv_tables_build(rt);
}

// Rebuilds the tables on each call; for many stubs hx_stub_all does it once.
void hx_stub(qv_rt& rt, uint32_t addr, std::function<void()> action) {
    hx_stub_add(rt, addr, std::move(action));
    qv_tables_build(rt);
}

bool hx_addrs::has(uint32_t a) const { return std::find(begin(), end(), a) != end(); }

void hx_stub_all(qv_rt& rt, const hx_addrs& entries, const hx_addrs& real, const hx_actions& actions) {
    for (uint32_t a : entries)
        if (!real.has(a)) hx_stub_add(rt, a, hx_action_of(actions, a));
    qv_tables_build(rt);
}

bool hx_stub_all(qv_rt& rt, const qv_fn_desc* d, uint32_t n, const hx_addrs& real, const hx_actions& actions) {
    hx_split(rt, d, n, real, actions);
    return qv_tables_build(rt);
}

// The single rebuild comes after the last list, so an address claimed by two different lists is
// caught as well.
bool hx_stub_all(qv_rt& rt, const qv_desc_list* lists, uint32_t n, const hx_addrs& real, const hx_actions& actions) {
    for (uint32_t i = 0; i < n; i++) hx_split(rt, lists[i].descs, lists[i].n, real, actions);
    return qv_tables_build(rt);
}

// Call records do not carry the CPU, so calls on both CPUs at the same address are added together.
int hx_calls_to(uint32_t addr) {
    int n = 0;
    for (const hx_call_rec& r : hx_calls) n += r.addr == addr;
    return n;
}

// Matches the start address only: a long written at 0x100000 is not found under 0x100002.
std::vector<uint32_t> hx_writes_at(uint32_t addr) {
    std::vector<uint32_t> v;
    for (const hx_write_rec& w : hx_writes)
        if (w.addr == addr) v.push_back(w.value);
    return v;
}

// ---- call checker ------------------------------------------------------------

uint32_t hx_call_reg(const hx_call_rec& r, hx_reg_id reg) {
    if (reg <= HX_D7) return r.d[reg - HX_D0];
    if (reg <= HX_A7) return r.a[reg - HX_A0];
    if (reg <= HX_ARG3) return r.arg[reg - HX_ARG0];
    return r.ccr;
}

namespace {

// Indexed by hx_reg_id, so both must keep the same order.
const char* const hx_reg_names[] = {"d0", "d1", "d2", "d3", "d4", "d5", "d6", "d7", "a0", "a1", "a2",
                                    "a3", "a4", "a5", "a6", "a7", "arg0", "arg1", "arg2", "arg3", "ccr"};

std::string hx_hex(uint32_t v, int digits) {
    char b[16];
    snprintf(b, sizeof b, "%0*X", digits, unsigned(v));
    return b;
}

int hx_digits(uint32_t mask) { return mask == HX_B ? 2 : mask == HX_W ? 4 : 8; }

// "0x001234 d0=00000005 a0.w=1000": a call with the registers of want.
std::string hx_describe(uint32_t addr, const std::vector<hx_reg_want>& regs, const hx_call_rec* made) {
    std::string s = "0x" + hx_hex(addr, 6);
    for (const hx_reg_want& r : regs) {
        uint32_t v = made ? hx_call_reg(*made, r.reg) & r.mask : r.value & r.mask;
        s += std::string(" ") + hx_reg_names[r.reg] + (r.mask == HX_W ? ".w" : r.mask == HX_B ? ".b" : "") + "=" +
             hx_hex(v, hx_digits(r.mask));
    }
    return s;
}

}  // namespace

::testing::AssertionResult hx_calls_match(const std::vector<hx_call_want>& want, const hx_match_opts& o) {
    // Holds pointers into hx_calls, so nothing may add a call during the comparison. Call numbers
    // in the message count from the start of this filtered list, not of hx_calls.
    std::vector<const hx_call_rec*> made;
    for (size_t i = o.from; i < hx_calls.size(); i++) {
        const hx_call_rec& r = hx_calls[i];
        bool listed = std::any_of(want.begin(), want.end(), [&](const hx_call_want& w) { return w.addr == r.addr; });
        if (!o.only_listed || listed) made.push_back(&r);
    }
    // The first difference: an address, a register, or a length.
    size_t bad = std::min(want.size(), made.size());
    std::string why;
    // The break in the register loop leaves only that loop; the test of why ends this one, so the
    // first difference is the one reported.
    for (size_t i = 0; i < std::min(want.size(), made.size()) && why.empty(); i++) {
        if (made[i]->addr != want[i].addr) {
            bad = i;
            why = "a call to 0x" + hx_hex(made[i]->addr, 6) + " where 0x" + hx_hex(want[i].addr, 6) + " was expected";
            break;
        }
        for (const hx_reg_want& r : want[i].regs) {
            uint32_t got = hx_call_reg(*made[i], r.reg) & r.mask;
            // Both sides are masked, so an expected 0x12345678 with HX_W compares only 5678.
            if (got != (r.value & r.mask)) {
                bad = i;
                why = std::string(hx_reg_names[r.reg]) + " is " + hx_hex(got, hx_digits(r.mask)) + ", expected " +
                      hx_hex(r.value & r.mask, hx_digits(r.mask));
                break;
            }
        }
    }
    if (why.empty() && want.size() == made.size()) return ::testing::AssertionSuccess();
    if (why.empty())
        why = want.size() > made.size() ? "the calls end before the expected call" : "more calls than expected";
    std::string msg = "calls differ at call " + std::to_string(bad) + ": " + why + "\n";
    for (size_t i = 0; i < std::max(want.size(), made.size()); i++) {
        std::string head = (i == bad ? "  > " : "    ") + std::to_string(i) + "  ";
        msg += head + "expected ";
        msg += i < want.size() ? hx_describe(want[i].addr, want[i].regs, nullptr) : std::string("(none)");
        msg += "\n" + std::string(head.size(), ' ') + "made     ";
        if (i < made.size())
            msg += hx_describe(made[i]->addr, i < want.size() ? want[i].regs : std::vector<hx_reg_want>{}, made[i]);
        else
            msg += "(none)";
        msg += "\n";
    }
    return ::testing::AssertionFailure() << msg;
}

// ---- memory watches ------------------------------------------------------------

int hx_watch(qv_rt& rt, unsigned kinds, uint32_t lo, uint32_t hi, std::function<void(const hx_access&)> fn) {
    // Ids start at 1, which leaves 0 free for a test to mean no watch.
    int id = ++hx_watch_next_id;
    hx_watches.push_back({id, rt.board_cpu, kinds, lo, hi, std::move(fn)});
    // Without a read watch the hook stays out and reads cost nothing extra. hx_unwatch does not
    // take it out again; hx_notify then simply finds no match.
    if (kinds & HX_READS)
        rt.read_watch = rt.board_cpu == BOARD_MASTER ? hx_watch_read<BOARD_MASTER> : hx_watch_read<BOARD_SLAVE>;
    return id;
}

void hx_log_writes(bool on) { hx_logging = on; }

// An id that is unknown or already removed changes nothing.
void hx_unwatch(int id) {
    std::erase_if(hx_watches, [id](const hx_watch_rec& w) { return w.id == id; });
}

hx_result hx_run(qv_rt& rt, uint32_t entry, const hx_opts& o) {
    hx_st = hx_state{};
    hx_st.target = entry;
    return hx_drive(rt, o);
}

hx_result hx_take_irq(qv_rt& rt, int level, const hx_opts& o) {
    hx_st = hx_state{};
    // Level 0 must be refused here, since hx_driver would take it as a plain call to target 0. The
    // zeroed result reads as not returned.
    if (level < 1 || level > 7) {
        ADD_FAILURE() << "hx_take_irq: no interrupt level " << level;
        return {};
    }
    hx_st.level = level;
    return hx_drive(rt, o);
}

// d0 gets 0x11111111 up to d7 with 0x88888888, a0 gets 0x01010100 up to a7 with 0x08080800. A7 is
// overwritten too, so give the run a real stack afterwards, for example through hx_opts::sp.
void hx_fill_registers(qv_cpu& c) {
    for (int i = 0; i < 8; i++) {
        qv_set_d(c, i, 0x11111111u * uint32_t(i + 1));
        qv_set_a(c, i, 0x01010100u * uint32_t(i + 1));
    }
}

// A d_mask of 0xFC checks d2 to d7. Bit 7 of a_mask expects the fill pattern in A7, which does not
// fit a run that was given its own sp.
void hx_expect_kept(const qv_cpu& c, unsigned d_mask, unsigned a_mask) {
    for (int i = 0; i < 8; i++) {
        if (d_mask & (1u << i)) {
            EXPECT_EQ(qv_d(c, i), 0x11111111u * uint32_t(i + 1)) << "d" << i;
        }
        if (a_mask & (1u << i)) {
            EXPECT_EQ(qv_a(c, i), 0x01010100u * uint32_t(i + 1)) << "a" << i;
        }
    }
}

// Goes by each write's start address, so a long that begins just below lo and reaches into the
// range is still listed. Writes made while the log was off are missing.
std::set<uint32_t> hx_written_outside(uint32_t lo, uint32_t hi) {
    std::set<uint32_t> s;
    for (const hx_write_rec& w : hx_writes)
        if (w.addr < lo || w.addr >= hi) s.insert(w.addr);
    return s;
}

hx_result hx_run_returning(qv_rt& rt, uint32_t entry, uint32_t sp) {
    // The checks below use EXPECT, so one failure does not hide the others and the caller still
    // gets the result.
    hx_result r = hx_run(rt, entry, {.on_yield = {}, .sp = sp});
    EXPECT_TRUE(r.returned) << std::hex << entry;
    EXPECT_TRUE(r.balanced) << std::hex << entry;
    EXPECT_EQ(r.fatal, 0) << std::hex << entry;
    return r;
}
