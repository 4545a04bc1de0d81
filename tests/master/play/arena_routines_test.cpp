// The arena's routine and set-up routine: the ROM tables read at run time by
// the arena word, the call through the runtime, the registers left.
#include <gtest/gtest.h>

#include <cstring>

#include "cpu68k/qv_kit.h"
#include "tests/harness.h"

extern const qv_fn_desc master_arena_routines_fns[];
extern const uint32_t master_arena_routines_fns_n;

namespace arena_routines_test {

namespace {

constexpr uint32_t SP = 0x10F000;
constexpr uint32_t ROUTINE = 0x02F134, SETUP = 0x02F5AC;

struct table_case {
    uint32_t entry, table, targets;   // the routine, its ROM table, where the test puts its routines
};
const table_case TABLES[] = {{ROUTINE, 0x02F3B0, 0x0B0000}, {SETUP, 0x02F60C, 0x0B1000}};

class ArenaRoutines : public ::testing::Test {
protected:
    void SetUp() override {
        hx_fresh();
        ASSERT_TRUE(hx_register(qvm_rt, master_arena_routines_fns, master_arena_routines_fns_n));
    }
};

// Each arena word (a byte offset) calls its own entry; D0.w = the arena word,
// A0 = the entry, the other registers kept; 6 units and the routine's one.
TEST_F(ArenaRoutines, CallsTheArenasRoutine) {
    for (const table_case& t : TABLES) {
        SCOPED_TRACE(t.entry);
        SetUp();
        for (uint32_t n = 0; n < 8; n++) {
            hx_rom_l(BOARD_MASTER, t.table + 4 * n, t.targets + 0x10 * n);
            hx_stub(qvm_rt, t.targets + 0x10 * n);
        }
        for (uint16_t arena : {0, 4, 12, 28}) {
            hx_poke(BOARD_MASTER, 0x901D80, 2, arena);
            hx_fill_registers(qvm_cpu);
            const uint32_t d0 = qv_d(qvm_cpu, 0);
            hx_calls.clear();
            hx_result r = hx_run_returning(qvm_rt, t.entry, SP);
            const uint32_t target = t.targets + 4u * arena;
            EXPECT_TRUE(hx_calls_match({{target, {{HX_D0, arena, HX_W}, {HX_A0, target}, {HX_A7, SP - 8}}}}));
            EXPECT_EQ(r.insns, 6 + 1);
            EXPECT_EQ(qv_d(qvm_cpu, 0), (d0 & 0xFFFF0000u) | arena);
            EXPECT_EQ(qv_a(qvm_cpu, 0), target);
            hx_expect_kept(qvm_cpu, 0xFE, 0x7E);
        }
    }
}

// The arena word is a signed index: 0xfffc reads the long just below the
// table, as the program does.
TEST_F(ArenaRoutines, NegativeArenaWordReadsBelowTheTable) {
    for (const table_case& t : TABLES) {
        SCOPED_TRACE(t.entry);
        SetUp();
        hx_rom_l(BOARD_MASTER, t.table - 4, t.targets + 0x200);
        hx_stub(qvm_rt, t.targets + 0x200);
        hx_poke(BOARD_MASTER, 0x901D80, 2, 0xFFFC);
        hx_run_returning(qvm_rt, t.entry, SP);
        EXPECT_EQ(hx_calls_to(t.targets + 0x200), 1);
    }
}

// A table long that is no routine is the runtime's trap; the call then has no
// rts and the program stops.
TEST_F(ArenaRoutines, TableLongThatIsNoRoutineStopsTheProgram) {
    for (const table_case& t : TABLES) {
        SCOPED_TRACE(t.entry);
        SetUp();
        hx_rom_l(BOARD_MASTER, t.table + 8, 0x0BCDE0);
        hx_poke(BOARD_MASTER, 0x901D80, 2, 8);
        qvm_rt.quiet = true;
        hx_opts o;
        o.sp = SP;
        hx_result r = hx_run(qvm_rt, t.entry, o);
        EXPECT_FALSE(r.returned);
        EXPECT_EQ(r.fatal, 5);
        EXPECT_NE(std::strstr(qvm_rt.last_trap, "jump to an address that is no known instruction"), nullptr);
    }
}

}  // namespace

}  // namespace arena_routines_test
