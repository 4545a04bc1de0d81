// The sub-state dispatch and the zone handlers, over synthetic ROM tables
// whose routines are stubs that log their calls and registers.
#include <gtest/gtest.h>

#include <vector>

#include "cpu68k/qv_kit.h"
#include "tests/harness.h"

// Runs two master CPU routines against synthetic ROM tables and checks which stubs they call, in
// what order and with which registers. The fixture starts from a fresh board and registers the
// functions under test; its derived fixture then fills the two zone tables with logging stubs. A
// test pokes its inputs after that set-up, runs an entry point and reads the call log, so table
// entries and stubs must be in place before the run.
extern const qv_fn_desc master_substate_fns[];
extern const uint32_t master_substate_fns_n;

namespace substate_test {

namespace {

constexpr uint32_t SUBSTATE_DISPATCH = 0x00DC76, ZONE_RUN = 0x015BF0;
constexpr uint32_t VEHICLE2_MOVE = 0x015C88, STUCK_TIMER = 0x015E16;
constexpr uint32_t SP = 0x10F000;
constexpr uint32_t REQUEST = 0x10C95C;

// Sizes are in bytes, so a word is read unless a test asks for 1; the result is narrowed to 16
// bits either way.
uint16_t peek(uint32_t a, int size = 2) { return uint16_t(hx_peek(BOARD_MASTER, a, size)); }
void poke(uint32_t a, uint16_t v, int size = 2) { hx_poke(BOARD_MASTER, a, size, v); }

void fill_registers() { hx_fill_registers(qvm_cpu); }
// Bit n of a mask stands for register Dn or An: 0x7C covers D2 to D6, and 0x65 covers A0, A2, A5
// and A6.
void expect_kept(unsigned d_mask, unsigned a_mask) { hx_expect_kept(qvm_cpu, d_mask, a_mask); }

class Substate : public ::testing::Test {
protected:
    void SetUp() override {
        hx_fresh();
        ASSERT_TRUE(hx_register(qvm_rt, master_substate_fns, master_substate_fns_n));
    }
    hx_result run(uint32_t entry) { return hx_run_returning(qvm_rt, entry, SP); }
};

TEST_F(Substate, DispatchCallsTheTablesRoutineForTheSubstate) {
    const uint32_t routines[4] = {0x020000, 0x020100, 0x020200, 0x020300};
    for (uint32_t i = 0; i < 4; i++) hx_rom_l(BOARD_MASTER, 0x00DD92 + 4 * i, routines[i]);
    for (uint32_t r : routines) hx_stub(qvm_rt, r);
    for (uint16_t sub = 0; sub < 4; sub++) {
        // The board is set up once for the four passes, so the log has to be emptied here for the
        // size check of 1 to hold.
        hx_calls.clear();
        poke(0x100904, sub);
        fill_registers();
        hx_result res = run(SUBSTATE_DISPATCH);
        ASSERT_EQ(hx_calls.size(), 1u);
        EXPECT_EQ(hx_calls[0].addr, routines[sub]);
        // The driver's return address sits at SP - 4, so a routine entered by a call sees SP - 8
        // and one entered by a jump sees SP - 4.
        EXPECT_EQ(hx_calls[0].a[7], SP - 8) << "called, not jumped to";
        // Just the low word is replaced by the table offset; substate 3 gives 0x1111000C, with the
        // fill pattern still in the high word.
        EXPECT_EQ(qv_d(qvm_cpu, 0), 0x11110000u + 4u * sub);
        EXPECT_EQ(qv_a(qvm_cpu, 0), routines[sub]);
        expect_kept(0xFE, 0x7E);
        EXPECT_EQ(res.insns, 6 + 1 + 1) << "six instructions, the stub, the rts";
    }
}

// The zone handlers: four of the handler table, four of the cell table.
constexpr uint32_t HANDLERS[4] = {0x030000, 0x030100, 0x030200, 0x030300};
constexpr uint32_t CELLS[4] = {0x031000, 0x031100, 0x031200, 0x031300};

class ZoneHandlers : public Substate {
protected:
    std::vector<uint8_t> request_at_entry;   // 0x10C95C as each handler found it
    std::vector<uint32_t> set_request;       // handlers that leave 0x10C95C non-zero
    std::vector<std::vector<uint16_t>> push_at_entry;   // 0x101A18, 0x10C95E, 0x10C960
    // Also called again inside tests that loop over cases, which is why the vectors are cleared
    // here although a new fixture starts with empty ones.
    void SetUp() override {
        Substate::SetUp();
        request_at_entry.clear();
        set_request.clear();
        push_at_entry.clear();
        for (uint32_t i = 0; i < 4; i++) {
            // The two tables lie back to back: four longs from 0x015E60 end where the cell table
            // starts, at 0x015E70.
            hx_rom_l(BOARD_MASTER, 0x015E60 + 4 * i, HANDLERS[i]);
            hx_rom_l(BOARD_MASTER, 0x015E70 + 4 * i, CELLS[i]);
        }
        for (const uint32_t* t : {HANDLERS, CELLS}) {
            for (int i = 0; i < 4; i++) {
                uint32_t addr = t[i];
                // The address is captured by value because the stub runs long after this loop
                // variable has gone.
                hx_stub(qvm_rt, addr, [this, addr] {
                    // Read before the request is set below, so the record shows what the routine
                    // left and not what this stub writes.
                    request_at_entry.push_back(uint8_t(peek(REQUEST, 1)));
                    push_at_entry.push_back({peek(0x101A18, 1), peek(0x10C95E), peek(0x10C960)});
                    // Looked up when the stub runs, so a test can fill set_request after SetUp.
                    for (uint32_t s : set_request)
                        if (s == addr) poke(REQUEST, 1, 1);
                    // A handler may change the routine's scratch registers
                    // (D7 and A4 it must keep; A3 is passed on unchanged).
                    qv_set_d(qvm_cpu, 0, 0xDEAD0000);
                    qv_set_d(qvm_cpu, 1, 0xDEAD0001);
                    qv_set_a(qvm_cpu, 1, 0xDEAD0002);
                });
            }
        }
        // These two stubs just log. The motion stub leaves the request byte as it is, so a zero at
        // the next handler's entry must come from the routine itself.
        hx_stub(qvm_rt, VEHICLE2_MOVE);
        hx_stub(qvm_rt, STUCK_TIMER);
    }
};

TEST_F(ZoneHandlers, RunsTheFourHandlersThenTheQuadrantsCellAndJumpsToTheStuckTimer) {
    poke(0x901D80, 5);
    poke(0x100100, 0x4000);
    poke(0x100102, 0x0000);
    poke(0x101A18, 0x7F, 1);
    poke(0x10C95E, 0x1234);
    poke(0x10C960, 0x5678);
    fill_registers();
    hx_result r = run(ZONE_RUN);
    // Four handlers, one cell handler and the stuck timer; no stub asks for a motion step here.
    ASSERT_EQ(hx_calls.size(), 6u);
    for (int i = 0; i < 4; i++) {
        EXPECT_EQ(hx_calls[i].addr, HANDLERS[i]);
        EXPECT_EQ(hx_calls[i].a[3], 0x016020u) << "0x016016 + 2 x 5";
        EXPECT_EQ(hx_calls[i].d[7] & 0xFFFF, uint32_t(3 - i)) << "the loop counter";
        EXPECT_EQ(hx_calls[i].a[4], 0x015E64u + 4 * uint32_t(i)) << "the next table entry";
        EXPECT_EQ(hx_calls[i].a[7], SP - 8);
    }
    EXPECT_EQ(hx_calls[4].addr, CELLS[1]) << "x bit 14 picks the second long";
    EXPECT_EQ(hx_calls[4].a[3], 0x016060u) << "0x016056 + 2 x 5";
    // The cell index is scaled to a byte offset into a table of longs: cell 1 gives 4.
    EXPECT_EQ(hx_calls[4].d[0] & 0xFFFF, 4u);
    EXPECT_EQ(hx_calls[5].addr, STUCK_TIMER);
    EXPECT_EQ(hx_calls[5].a[7], SP - 4) << "reached by a jump: its rts returns to our caller";
    EXPECT_EQ(peek(0x101A18, 1), 0);
    EXPECT_EQ(peek(0x10C95E), 0);
    EXPECT_EQ(peek(0x10C960), 0);
    EXPECT_EQ(r.insns, 9 + 4 * 7 + 6 + 6 + 3 + 2 + 1 + 1);
    // D2-D6, A0, A2, A5, A6 are not the routine's; D7's high word stays.
    expect_kept(0x7C, 0x65);
    // The loop count goes 3, 2, 1, 0 and ends by wrapping to 0xFFFF in the low word alone.
    EXPECT_EQ(qv_d(qvm_cpu, 7), 0x8888FFFFu);
}

TEST_F(ZoneHandlers, PushWordsAreClearBeforeTheFirstHandler) {
    poke(0x101A18, 0x7F, 1);
    poke(0x10C95E, 0x1234);
    poke(0x10C960, 0x5678);
    run(ZONE_RUN);
    // Five records, as the motion and timer stubs do not add to this vector.
    ASSERT_EQ(push_at_entry.size(), 5u);
    EXPECT_EQ(push_at_entry[0], (std::vector<uint16_t>{0, 0, 0}));
}

TEST_F(ZoneHandlers, MotionStepFollowsOnlyHandlersThatAskForIt) {
    poke(REQUEST, 1, 1);   // left over from before: cleared ahead of every handler
    // One request in the middle of the loop, one at its last pass and one from the cell handler,
    // so the step is checked in all three places.
    set_request = {HANDLERS[1], HANDLERS[3], CELLS[0]};
    run(ZONE_RUN);
    std::vector<uint32_t> order;
    for (const hx_call_rec& c : hx_calls) order.push_back(c.addr);
    EXPECT_EQ(order, (std::vector<uint32_t>{HANDLERS[0], HANDLERS[1], VEHICLE2_MOVE, HANDLERS[2], HANDLERS[3],
                                            VEHICLE2_MOVE, CELLS[0], VEHICLE2_MOVE, STUCK_TIMER}));
    EXPECT_EQ(request_at_entry, (std::vector<uint8_t>{0, 0, 0, 0, 0}));
    for (const hx_call_rec& c : hx_calls)
        if (c.addr == VEHICLE2_MOVE) {
            EXPECT_EQ(c.a[7], SP - 8);
        }
}

TEST_F(ZoneHandlers, A3IsSetOnceForTheFourHandlers) {
    // A3 is loaded before the loop, not per handler: a handler that moves it
    // moves it for the handlers after it (the cell handler gets a fresh A3).
    poke(0x901D80, 1);
    // Takes the place of the first handler. The log holds A3 as it was on entry, 0x016016 + 2 =
    // 0x016018, and the next handler sees it moved on to 0x01601A.
    hx_stub(qvm_rt, 0x032000, [] { qv_set_a(qvm_cpu, 3, qv_a(qvm_cpu, 3) + 2); });
    hx_rom_l(BOARD_MASTER, 0x015E60, 0x032000);
    run(ZONE_RUN);
    ASSERT_EQ(hx_calls.size(), 6u);
    EXPECT_EQ(hx_calls[0].a[3], 0x016018u);
    EXPECT_EQ(hx_calls[1].a[3], 0x01601Au);
    EXPECT_EQ(hx_calls[4].a[3], 0x016058u);
}

TEST_F(ZoneHandlers, ChecksTheBudgetAtEachCallAndLoopBackAndResumesAfterEveryYield) {
    // Static so that the hook below can reach it without a capture; it keeps its value between
    // runs of the test, hence the separate reset.
    static int checks;
    checks = 0;
    set_request = {HANDLERS[2]};
    qvm_rt.trace_on = true;
    qvm_rt.trace_hook = [] { checks++; };
    // A slice of 1 makes the run yield again and again; the seven logged calls then show that
    // resuming neither repeats nor drops one.
    hx_result r = hx_run(qvm_rt, ZONE_RUN, {.per_slice = 1, .on_yield = {}, .sp = SP});
    qvm_rt.trace_on = false;
    ASSERT_TRUE(r.returned);
    EXPECT_TRUE(r.balanced);
    // The driver's call, four handler calls, three loop-backs, one motion
    // step, the cell handler; the forward jump to the stuck timer does not check.
    EXPECT_EQ(checks, 1 + 4 + 3 + 1 + 1);
    EXPECT_EQ(hx_calls.size(), 7u);
    EXPECT_EQ(hx_calls.back().addr, STUCK_TIMER);
}

TEST_F(ZoneHandlers, QuadrantComesFromXBit14AndZBit15Only) {
    struct q_t {
        uint16_t x, z;
        int cell;
    };
    // Bit 14 of x adds 1 to the cell and bit 15 of z adds 2. The pair 0xBFFF, 0x7FFF sets all the
    // other bits and must still give cell 0.
    const q_t quads[] = {{0x4000, 0x0000, 1}, {0x0000, 0x8000, 2}, {0x4000, 0x8000, 3},
                         {0xBFFF, 0x7FFF, 0}, {0xFFFF, 0xFFFF, 3}, {0x0000, 0x0000, 0}};
    for (const q_t& q : quads) {
        SetUp();
        poke(0x100100, q.x);
        poke(0x100102, q.z);
        run(ZONE_RUN);
        ASSERT_EQ(hx_calls.size(), 6u);
        EXPECT_EQ(hx_calls[4].addr, CELLS[q.cell]) << std::hex << q.x << " " << q.z;
    }
}

TEST_F(ZoneHandlers, ArenaWordIsASignedWordIndex) {
    for (uint16_t arena : {uint16_t(0), uint16_t(31), uint16_t(0xFFFF)}) {
        SetUp();
        poke(0x901D80, arena);
        run(ZONE_RUN);
        // Doubling wraps at 16 bits before the sign is extended: 0xFFFF becomes 0xFFFE, which is
        // -2, so A3 is 0x016014 for the handlers and 0x016054 for the cell.
        uint32_t off = uint32_t(int32_t(int16_t(uint16_t(arena * 2))));
        EXPECT_EQ(hx_calls[0].a[3], 0x016016u + off) << arena;
        EXPECT_EQ(hx_calls[4].a[3], 0x016056u + off) << arena;
    }
}

}  // namespace

}  // namespace substate_test
