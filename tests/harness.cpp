#include "tests/harness.h"

#include <cstring>
#include <deque>
#include <map>

#include <gtest/gtest.h>

#include "cpu68k/qv_kit.h"

std::vector<hx_call_rec> hx_calls;
std::vector<hx_write_rec> hx_writes;

namespace {

struct hx_state {
    uint32_t target;
    bool done;
    int32_t budget_at_call, budget_at_return;
    uint32_t a7_at_call, a7_at_return;
    int depth_at_call, depth_at_return;
};
hx_state hx_st;
std::deque<qv_fn_desc> hx_descs;
std::deque<uint32_t> hx_case_store;
std::map<std::pair<int, uint32_t>, std::function<void()>> hx_actions;

void hx_log_write(uint32_t addr, int size, uint32_t value) { hx_writes.push_back({addr, size, value}); }

template <qv_rt* RT>
uint32_t hx_driver(uint32_t pc) {
    QV_BEGIN(*RT, HX_DRIVER)
    QV_ATL(HX_DRIVER, l_call)   // the jsr costs one unit, like any instruction
        hx_st.budget_at_call = c.budget;
        hx_st.a7_at_call = qv_a(c, 7);
        hx_st.depth_at_call = rt.sh->depth;
        QV_JSR_IND(HX_DRIVER, HX_RETURN, hx_st.target);
    case HX_RETURN:
        hx_st.budget_at_return = c.budget;
        hx_st.a7_at_return = qv_a(c, 7);
        hx_st.depth_at_return = rt.sh->depth;
        hx_st.done = true;
        qv_park(rt);
        return 0;
    QV_END(hx_driver<RT>)
}

template <qv_rt* RT>
uint32_t hx_stub_fn(uint32_t pc) {
    qv_rt& rt = *RT;
    qv_cpu& c = *rt.cpu;
    hx_call_rec rec{pc, {}, {}};
    for (int i = 0; i < 8; i++) {
        rec.d[i] = qv_d(c, i);
        rec.a[i] = qv_a(c, i);
    }
    hx_calls.push_back(rec);
    auto it = hx_actions.find({rt.board_cpu, pc});
    if (it != hx_actions.end() && it->second) it->second();
    c.budget--;
    uint32_t ret = qv_rts_pop(rt);
    if (qv_rts_match(rt, ret)) return 1;
    if (c.budget <= 0) qv_check_slow(rt);
    return qv_jump(rt, ret, pc);
}

const uint32_t hx_driver_cases[] = {HX_DRIVER, HX_RETURN};

void hx_add_driver(qv_rt& rt) {
    qv_fn fn = &rt == &qvm_rt ? &hx_driver<&qvm_rt> : &hx_driver<&qvs_rt>;
    hx_descs.push_back({"hx_driver", HX_DRIVER, HX_RETURN, 2, fn, hx_driver_cases, 2});
    qv_register(rt, &hx_descs.back(), 1);
}

}  // namespace

void hx_fresh() {
    std::memset(&board_mem, 0, sizeof board_mem);
    std::memset(board_irq, 0, sizeof board_irq);
    board_hooks = board_hooks_t{};
    board_frame = 0;
    board_unmapped_count = 0;
    board_test_mode = board_test_mode_taken = false;
    board_sound_run = board_sub_run = 0;
    hx_calls.clear();
    hx_writes.clear();
    hx_actions.clear();
    hx_descs.clear();
    hx_case_store.clear();
    for (qv_rt* rt : {&qvm_rt, &qvs_rt}) {
        qv_clear(*rt);
        qv_clear_registrations(*rt);
        hx_add_driver(*rt);
        qv_tables_build(*rt);
        qv_capture_fatal(*rt, true);
        rt->write_watch = hx_log_write;
    }
}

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

void hx_stub(qv_rt& rt, uint32_t addr, std::function<void()> action) {
    hx_case_store.push_back(addr);
    qv_fn fn = &rt == &qvm_rt ? &hx_stub_fn<&qvm_rt> : &hx_stub_fn<&qvs_rt>;
    hx_descs.push_back({"hx_stub", addr, addr, 1, fn, &hx_case_store.back(), 1});
    hx_actions[{rt.board_cpu, addr}] = std::move(action);
    hx_register(rt, &hx_descs.back(), 1);
}

hx_result hx_run(qv_rt& rt, uint32_t entry, const hx_opts& o) {
    hx_st = hx_state{};
    hx_st.target = entry;
    if (o.sp) qv_set_a(*rt.cpu, 7, o.sp);
    qv_restart(rt, HX_DRIVER);
    hx_result res{};
    int64_t granted = 0;
    int32_t budget0 = rt.cpu->budget;
    for (res.slices = 0; res.slices < o.max_slices;) {
        granted += o.per_slice;
        qv_run_slice(rt, o.per_slice);
        res.slices++;
        if (hx_st.done || qv_stopped(rt)) break;
        if (o.on_yield) o.on_yield(res.slices);
    }
    res.fatal = qv_fatal_code(rt);
    res.returned = hx_st.done;
    res.balanced = hx_st.done && hx_st.a7_at_return == hx_st.a7_at_call && hx_st.depth_at_return == hx_st.depth_at_call;
    if (hx_st.done) {
        // Units between the driver's call and its return: the budget fell by
        // (budget_at_call - budget_at_return) plus what the slices added.
        int64_t added = granted - int64_t(o.per_slice);   // slices after the first
        res.insns = int64_t(hx_st.budget_at_call) - hx_st.budget_at_return + added;
        (void)budget0;
    }
    return res;
}

void hx_fill_registers(qv_cpu& c) {
    for (int i = 0; i < 8; i++) {
        qv_set_d(c, i, 0x11111111u * uint32_t(i + 1));
        qv_set_a(c, i, 0x01010100u * uint32_t(i + 1));
    }
}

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

std::set<uint32_t> hx_written_outside(uint32_t lo, uint32_t hi) {
    std::set<uint32_t> s;
    for (const hx_write_rec& w : hx_writes)
        if (w.addr < lo || w.addr >= hi) s.insert(w.addr);
    return s;
}

hx_result hx_run_returning(qv_rt& rt, uint32_t entry, uint32_t sp) {
    hx_result r = hx_run(rt, entry, {.on_yield = {}, .sp = sp});
    EXPECT_TRUE(r.returned) << std::hex << entry;
    EXPECT_TRUE(r.balanced) << std::hex << entry;
    EXPECT_EQ(r.fatal, 0) << std::hex << entry;
    return r;
}
