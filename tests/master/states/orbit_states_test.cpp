// The five orbit-camera states with their callees stubbed; the two leave
// paths are the real ones inside a2 and b3, so every jump into them runs
// them. The last test runs the record views and the camera-step run into the
// real 0x01026A.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "cpu68k/qv_kit.h"
#include "tests/harness.h"
#include "tests/master/states/press_window_rows.h"

// Runs five emulated 68000 state routines a frame at a time and checks the memory words, the order
// of writes and calls, and the instruction counts they produce. The MEMBERS table holds what
// differs between the five, and several tests loop over it: fresh() resets the board and stubs the
// callees, enter() sets the timer, run() makes one call, and the expectations read memory and
// hx_calls afterwards. A frame can go on in state 21, end into state 22, or leave to state 0,
// which expect_left() checks. Within a loop fresh() must come before a row's pokes, since it
// reseeds the same words.
extern const qv_fn_desc master_orbit_states_fns[];
extern const uint32_t master_orbit_states_fns_n;
extern const qv_fn_desc master_record_views_fns[];
extern const uint32_t master_record_views_fns_n;
extern const qv_fn_desc master_camera_steps_fns[];
extern const uint32_t master_camera_steps_fns_n;

namespace orbit_states_test {

namespace orbit_t {

constexpr uint32_t A1 = 0x00E14E, A2 = 0x00E23A, B1 = 0x01007C, B2 = 0x01012E, B3 = 0x0101C8;
constexpr uint32_t LEAVE_A = 0x00E2F4, LEAVE_B = 0x01026A;
// Start of the stack for the runs. It grows downwards, so the write-order test takes the 0x100
// bytes below this address for stack traffic and drops them.
constexpr uint32_t SP = 0x10F000;
constexpr uint32_t ORBIT_A = 0x00E34A, ORBIT_B = 0x0114A2, FROM_VEHICLE = 0x00B6D0, FROM_CAMERA = 0x00BDE4,
                   SCENERY = 0x02EEEE, VIEW_VEHICLE = 0x02C4A8, TALLY = 0x002906, TALLY_B = 0x00294C,
                   BUMP = 0x002704, SLOTS_CLEAR = 0x00E634, POST0_C = 0x00E918, SEND_0 = 0x011FC6;
constexpr uint32_t STATE = 0x100900, TIMER = 0x100922, PRESSED = 0x100A02, PEER = 0x900106,
                   COIN_EVENT = 0x100810, CREDIT_EVENT = 0x100812, CREDIT_EXIT = 0x100A98,
                   CREDIT_BYTE = 0x900280, STAGE_COUNTS = 0x901D20, VIEW_SEL = 0x10C46A,
                   PRESS_LIMIT = 0x10C46E, DSP_WORD_A = 0x208050, DSP_WORD_B = 0x20C050;

inline uint32_t peek(uint32_t a, int size = 2) { return hx_peek(BOARD_MASTER, a, size); }
inline void poke(uint32_t a, uint32_t v, int size = 2) { hx_poke(BOARD_MASTER, a, size, v); }

// The leave paths at 0x00E2F4 and 0x01026A are deliberately absent from this list: a stub there
// would record a call and skip the words that expect_left() reads.
inline std::vector<uint32_t> orbit_callees() {
    return {ORBIT_A, ORBIT_B, FROM_VEHICLE, FROM_CAMERA, SCENERY, VIEW_VEHICLE,
            TALLY,   TALLY_B, BUMP,         SLOTS_CLEAR, POST0_C, SEND_0};
}

// What one state is expected to do. The tests derive their wanted writes, calls and end values
// from these fields, so a change in a routine's behaviour usually means a change in its row.
struct member {
    const char* name;
    uint32_t entry;
    uint16_t subcmd;
    uint32_t orbit;
    // A press ends the state only while the timer is below this value: with 120, a press at 119
    // ends it and a press at 120 does not.
    uint16_t limit;        // b3: the limit word is set to it
    bool view_words;       // a1, b1 clear the four view words
    bool family_a;
    // Otherwise the value found in TIMER once the state has moved on to 22.
    int32_t end_timer;     // -1: the state ends in its leave path
};
// b3's limit of 120 is also the value b2 writes to the limit word when it ends, so the two rows
// belong together.
constexpr member MEMBERS[5] = {
    {"a1", A1, 6, ORBIT_A, 420, true, true, 300},  {"a2", A2, 12, ORBIT_A, 120, false, true, -1},
    {"b1", B1, 6, ORBIT_B, 180, true, false, 600}, {"b2", B2, 10, ORBIT_B, 480, false, false, 240},
    {"b3", B3, 12, ORBIT_B, 120, false, false, -1},
};

// Each test starts from fresh(), and the loops call it again for every row so that no word carries
// over from the row before.
class OrbitStates : public ::testing::Test {
protected:
    void SetUp() override { fresh(); }
    void fresh() {
        hx_fresh();
        // A failed ASSERT here returns from fresh() only, not from the test that called it, so the
        // later expectations still run and fail as well.
        ASSERT_TRUE(hx_register(qvm_rt, master_orbit_states_fns, master_orbit_states_fns_n));
        hx_stub_all(qvm_rt, orbit_callees());
        // State 21 is neither of the two outcomes, 22 for an ended state and 0 for a left one, so
        // an unchanged word proves that the frame went on.
        poke(STATE, 21);
        poke(CREDIT_BYTE, 5, 1);
        // From here on the seeds are non-zero values that the leave path replaces. A leave path
        // that skipped one of its writes would show the seed instead of the expected 0 or 3.
        poke(0x101200, 9);
        poke(0x90028C, 1);
        poke(0x10087E, 1);
        poke(0x100E00, 7);
        poke(0x100F0C, 11);
    }
    // b3's limit lives in a word; the others' limits are constants.
    void enter(const member& m, uint16_t timer) {
        poke(TIMER, timer);
        if (m.entry == B3) {
            poke(PRESS_LIMIT, m.limit);
        }
    }
    // One call is one frame: the routine runs until its rts returns, and the result carries the
    // instruction count and whether the stack came back balanced.
    hx_result run(uint32_t entry) { return hx_run_returning(qvm_rt, entry, SP); }
    // The leave path ran: its words, and its calls in its order at the end of hx_calls.
    void expect_left(bool family_a, uint8_t credit_before) {
        EXPECT_EQ(peek(STATE), 0u);
        EXPECT_EQ(peek(0x100E00), 3u);
        EXPECT_EQ(peek(0x100F0C), 0u);
        EXPECT_EQ(peek(0x90028C), 0u);
        EXPECT_EQ(peek(0x10087E), 0u);
        // The a path does not touch this word, so the seed of 9 from fresh() has to survive it.
        EXPECT_EQ(peek(0x101200), family_a ? 9u : 0u) << "only b clears the front-end screen";
        // The cast keeps the sum in eight bits, so a byte of 0xFF is expected to become 0 rather
        // than 256.
        EXPECT_EQ(peek(CREDIT_BYTE, 1), uint8_t(credit_before + 1));
        // Guards the subtraction in the last check: with fewer than four calls, size() - 4 would
        // wrap to a huge unsigned index.
        ASSERT_GE(hx_calls.size(), 4u);
        const std::vector<hx_call_want> tail =
            family_a ? std::vector<hx_call_want>{{TALLY}, {SLOTS_CLEAR}, {BUMP}, {POST0_C}}
                     : std::vector<hx_call_want>{{TALLY_B}, {SLOTS_CLEAR}, {BUMP}, {SEND_0}};
        // Compares from the fourth call before the end, so the calls the frame made before it left
        // do not matter here.
        EXPECT_TRUE(hx_calls_match(tail, {.from = hx_calls.size() - 4}));
    }
};

TEST_F(OrbitStates, FrameThatGoesOnWritesAndCallsInOrder) {
    for (const member& m : MEMBERS) {
        SCOPED_TRACE(m.name);
        fresh();
        // A timer of 1000 lies above every limit in MEMBERS and no press is set, so only the
        // ordinary countdown happens.
        enter(m, 1000);
        // A count of 2 keeps a1 and a2 on the vehicle view; from 3 upwards they would call
        // FROM_CAMERA and break the call list below.
        poke(STAGE_COUNTS, 2);
        hx_writes.clear();
        run(m.entry);
        std::vector<uint32_t> order;
        for (const hx_write_rec& w : hx_writes) {
            // Leaves out the writes from 0x10EF00 to 0x10EFFF, which are return addresses and
            // saved registers.
            if (w.addr < SP - 0x100 || w.addr >= SP) order.push_back(w.addr);
        }
        std::vector<uint32_t> want = {0x900220, 0x100870, 0x900000, 0x900002};
        if (m.view_words) {
            want.insert(want.end(), {0x901F08, 0x901E82, 0x901E84, 0x901E80});
        }
        // The countdown is the last write of a frame, after the output words and, for a1 and b1,
        // the view words.
        want.push_back(TIMER);
        EXPECT_EQ(order, want) << "every write, in order, and nothing else";
        EXPECT_EQ(peek(0x900220), 2u);
        EXPECT_EQ(peek(0x900000), 3u);
        EXPECT_EQ(peek(0x900002), m.subcmd);
        EXPECT_EQ(peek(TIMER), 999u);
        EXPECT_EQ(peek(STATE), 21u);
        std::vector<hx_call_want> calls = {{m.orbit}, {FROM_VEHICLE}, {SCENERY}};
        if (m.entry == A2) {
            // a2 and b3 make one call more than the others on a frame that goes on. It is the same
            // routine that closes their leave path.
            calls.push_back({POST0_C});
        }
        if (m.entry == B3) {
            calls.push_back({SEND_0});
        }
        EXPECT_TRUE(hx_calls_match(calls));
    }
}

TEST_F(OrbitStates, PressEndsBelowTheUnsignedLimitWithoutCounting) {
    for (const member& m : MEMBERS) {
        std::vector<press_window_t::row> rows = press_window_t::rows(m.limit);
        // The row reads timer, pressed, ends, timer afterwards. The countdown comes before the
        // test for zero, so 0 becomes 0xFFFF and the state goes on.
        rows.push_back({0, 0, false, 0xFFFF});   // 0 wraps: 65,535 frames more
        for (const press_window_t::row& r : rows) {
            SCOPED_TRACE(testing::Message() << m.name << " timer " << r.timer << " pressed " << r.pressed);
            fresh();
            enter(m, r.timer);
            poke(PRESSED, r.pressed);
            run(m.entry);
            if (!r.ends) {
                EXPECT_EQ(peek(STATE), 21u);
                EXPECT_EQ(peek(TIMER), r.timer_after);
            } else if (m.end_timer < 0) {
                // a2 and b3 have no following state, so a press takes them straight through their
                // leave path. The credit byte goes from 5 to 6, and CREDIT_EXIT stays 0 because no
                // credit event was involved.
                expect_left(m.family_a, 5);
                EXPECT_EQ(peek(TIMER), r.timer_after);
                EXPECT_EQ(peek(CREDIT_EXIT), 0u);
            } else {
                EXPECT_EQ(peek(STATE), 22u);
                EXPECT_EQ(peek(TIMER), uint16_t(m.end_timer));
                // b2 prepares the limit that b3 will read, 120. The other states that end this way
                // leave the word at 0.
                EXPECT_EQ(peek(PRESS_LIMIT), m.entry == B2 ? 120u : 0u);
                // The seed is still there. The leave path would have written 3, so this shows that
                // it did not run.
                EXPECT_EQ(peek(0x100E00), 7u);
            }
        }
    }
}

TEST_F(OrbitStates, ThirdStatePressWindowFollowsItsLimitWord) {
    struct row { uint16_t limit, timer; bool ends; };
    // With limit 0 no timer is below it, so the press has no effect: timer 0 goes on, while timer
    // 1 still leaves because its countdown reaches 0. With limit 360 the edge lies between 359 and
    // 360.
    const row rows[] = {{360, 359, true}, {360, 360, false}, {0, 0x0000, false}, {0, 1, false},
                        {0xFFFF, 0xFFFE, true}};
    for (const row& r : rows) {
        SCOPED_TRACE(testing::Message() << "limit " << r.limit << " timer " << r.timer);
        fresh();
        poke(PRESS_LIMIT, r.limit);
        poke(TIMER, r.timer);
        poke(PRESSED, 0x30);
        run(B3);
        // Timer 1 is the exception among the rows that the press does not end: it runs out by
        // itself in this frame and also gives state 0.
        EXPECT_EQ(peek(STATE), r.ends || r.timer == 1 ? 0u : 21u);
        if (r.ends) {
            EXPECT_EQ(peek(TIMER), r.timer) << "not counted";
        }
    }
}

TEST_F(OrbitStates, LeaveTestsInTheirOrder) {
    struct row {
        uint16_t peer, credit_event, coin_event;
        uint8_t credit_byte;
        bool leaves, sets_exit;
    };
    // Each row also has a press that would end the state. A leaving row therefore shows that the
    // leave tests come before the press and before the countdown, and a row that does not leave
    // shows the press taking effect.
    const row rows[] = {
        {0x0008, 0, 0, 5, true, false},     // the other cabinet's bit 3
        {0xFFF7, 0, 0, 5, false, false},    // its other bits
        {0x0008, 1, 1, 5, true, false},     // bit 3 first: no credit exit
        {0, 1, 0, 5, true, true},           // a credit event
        {0, 1, 0, 0xFF, true, true},        // ... also at 0xFF
        {0, 0, 1, 5, true, true},           // a coin event
        {0, 0, 1, 0xFF, false, false},      // ... skipped while the credit byte is 0xFF
        {0, 0, 0, 0xFF, false, false},
    };
    for (const member& m : MEMBERS) {
        for (const row& r : rows) {
            SCOPED_TRACE(testing::Message() << m.name << " peer " << r.peer << " credit " << r.credit_event
                                            << " coin " << r.coin_event << " byte " << int(r.credit_byte));
            fresh();
            enter(m, 10);   // below every limit: a press would end the state
            poke(PRESSED, 0x30);
            poke(PEER, r.peer);
            poke(CREDIT_EVENT, r.credit_event);
            poke(COIN_EVENT, r.coin_event);
            poke(CREDIT_BYTE, r.credit_byte, 1);
            hx_result res = run(m.entry);
            EXPECT_TRUE(res.balanced);
            // Set by a credit or coin event only; leaving on the peer's bit 3 keeps it 0 even with
            // both events pending.
            EXPECT_EQ(peek(CREDIT_EXIT), r.sets_exit ? 1u : 0u);
            if (r.leaves) {
                expect_left(m.family_a, r.credit_byte);
                EXPECT_EQ(peek(TIMER), 10u) << "the timer is not touched";
            } else {
                // the press ends the state instead
                EXPECT_EQ(peek(STATE), m.end_timer < 0 ? 0u : 22u);
            }
        }
    }
}

TEST_F(OrbitStates, LeavePathsWriteInTheirOwnOrder) {
    const uint32_t watched[] = {STATE, 0x101200, 0x90028C, 0x10087E, 0x100E00, 0x100F0C, CREDIT_BYTE};
    for (uint32_t entry : {A2, B3}) {
        fresh();
        // A timer of 1 reaches 0 in this frame, so both states enter their leave path without a
        // press or an event.
        poke(TIMER, 1);
        poke(CREDIT_BYTE, 0xFF, 1);
        hx_writes.clear();
        std::vector<uint32_t> order;
        std::vector<size_t> calls_before;   // calls made before each watched write
        // The callback runs at the moment of each write, so hx_calls.size() places the write among
        // the calls. The final memory alone could not show that order.
        hx_watch(qvm_rt, HX_WRITES, 0x100000, 0xA00000, [&](const hx_access& a) {
            for (uint32_t w : watched) {
                if (a.addr == w) {
                    order.push_back(w);
                    calls_before.push_back(hx_calls.size());
                }
            }
        });
        run(entry);
        const bool a = entry == A2;
        expect_left(a, 0xFF);
        EXPECT_EQ(peek(CREDIT_BYTE, 1), 0u) << "8-bit: 0xFF wraps to 0";
        if (a) {
            EXPECT_EQ(order, (std::vector<uint32_t>{CREDIT_BYTE, STATE, 0x90028C, 0x10087E, 0x100E00, 0x100F0C}));
            // the credit step after the sound slots, the words after the bump
            EXPECT_EQ(calls_before, (std::vector<size_t>{5, 6, 6, 6, 6, 6}));
        } else {
            EXPECT_EQ(order, (std::vector<uint32_t>{STATE, 0x101200, 0x90028C, 0x10087E, 0x100E00, 0x100F0C,
                                                    CREDIT_BYTE}));
            // The frame makes three calls, then TALLY_B and SLOTS_CLEAR make five, so b writes all
            // its words before BUMP and SEND_0.
            EXPECT_EQ(calls_before, (std::vector<size_t>{5, 5, 5, 5, 5, 5, 5}));
        }
    }
}

// a1 and a2 take the camera from a count of 3 upwards, with 0xFFFF counted as large and not as -1.
// b3 takes it for any non-zero selector tried here, and b1 and b2 stay on the vehicle.
TEST_F(OrbitStates, ViewAndVehicleFollowTheStageCountOrTheSelector) {
    struct row { uint32_t entry; uint32_t word; uint16_t value; bool camera; };
    const row rows[] = {
        {A1, STAGE_COUNTS, 2, false}, {A1, STAGE_COUNTS, 3, true}, {A1, STAGE_COUNTS, 0xFFFF, true},
        {A2, STAGE_COUNTS, 2, false}, {A2, STAGE_COUNTS, 4, true},
        {B1, STAGE_COUNTS, 3, false}, {B2, STAGE_COUNTS, 3, false}, {B1, VIEW_SEL, 1, false},
        {B3, VIEW_SEL, 0, false},     {B3, VIEW_SEL, 1, true},      {B3, VIEW_SEL, 0x8000, true},
        {B3, STAGE_COUNTS, 3, false},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(testing::Message() << std::hex << r.entry << " " << r.word << " = " << r.value);
        fresh();
        poke(TIMER, 1000);
        poke(r.word, r.value);
        poke(DSP_WORD_A, 15);
        poke(DSP_WORD_B, 15);
        // Gives A4 a known value before the run, so the check below can tell a preserved register
        // from a changed one.
        hx_fill_registers(qvm_cpu);
        const uint32_t a4 = qv_a(qvm_cpu, 4);
        run(r.entry);
        EXPECT_EQ(hx_calls_to(FROM_CAMERA), int(r.camera));
        EXPECT_EQ(hx_calls_to(FROM_VEHICLE), int(!r.camera));
        EXPECT_EQ(hx_calls_to(VIEW_VEHICLE), int(r.camera)) << "the model goes with the camera";
        const bool dsp_words = r.camera && (r.entry == A1 || r.entry == A2);
        EXPECT_EQ(peek(DSP_WORD_A), dsp_words ? 0u : 15u);
        EXPECT_EQ(peek(DSP_WORD_B), dsp_words ? 0u : 15u);
        // The branch that clears the two DSP words leaves A4 0x10 below DSP_WORD_B; on the other
        // paths A4 must come back unchanged.
        EXPECT_EQ(qv_a(qvm_cpu, 4), dsp_words ? 0x20C040u : a4);
        if (r.camera) {
            // Family a lies below B1 in the address map, so the comparison picks the orbit
            // routine. The extra call that a2 and b3 make each frame is not in this list.
            EXPECT_TRUE(hx_calls_match({{r.entry < B1 ? ORBIT_A : ORBIT_B}, {FROM_CAMERA}, {SCENERY}, {VIEW_VEHICLE}},
                                       {.only_listed = true}));
        }
    }
}

TEST_F(OrbitStates, BudgetOnAFrameAndOnTheLeavePaths) {
    // b1 going on: 25 instructions and three stubs.
    poke(TIMER, 1000);
    // Each stub counts as one instruction, so the total is 28.
    EXPECT_EQ(run(B1).insns, 25 + 3);
    // a1 leaving by a credit event through a2's leave path: 23 of a1's, then the 14 of the
    // leave path; three stubs of the frame and four of the leave path.
    fresh();
    poke(TIMER, 1000);
    poke(CREDIT_EVENT, 1);
    EXPECT_EQ(run(A1).insns, 23 + 14 + 3 + 4);
    // b3 at its last frame runs on into its leave path: every instruction but the camera and
    // vehicle calls, the credit exit's two and the press read's three.
    fresh();
    poke(TIMER, 1);
    // With limit 0 the timer of 1 is not below it, so the press is not read; those are three of
    // the seven instructions taken off below.
    poke(PRESS_LIMIT, 0);
    EXPECT_EQ(run(B3).insns, 45 - 7 + 3 + 4);
}

TEST_F(OrbitStates, TimerEnteredAtZeroRunsAFullWrap) {
    // Logging the writes of 65,536 frames would only pile up memory, and this test does not look
    // at them.
    hx_log_writes(false);
    poke(TIMER, 0);
    int frames = 0;
    // The cap of 70,000 ends the loop if the state never changes; the count below then fails
    // instead of the test hanging.
    while (peek(STATE) == 21 && frames < 70000) {
        hx_calls.clear();
        hx_run(qvm_rt, A1, {.on_yield = {}, .sp = SP});
        frames++;
    }
    // The first frame turns 0 into 0xFFFF, and 65,535 more bring it back to 0.
    EXPECT_EQ(frames, 65536);
    EXPECT_EQ(peek(STATE), 22u);
}

// Other game states jump to 0x01026A; their frame ends with the leave path's rts.
TEST(OrbitLeaveFromOtherStates, JumpsRunTheRealLeavePathAndReturnBalanced) {
    const uint32_t record_view_callees[] = {0x02A24A, 0x011C92, 0x00BE50, 0x02EEEE, 0x0303F4, 0x0113A4, 0x02C648,
                                            0x02C654, 0x03001C, 0x011FC6, 0x00294C, 0x00E634, 0x002704};
    const uint32_t step_run_callees[] = {0x0113E2, 0x011434, 0x02A0B4, 0x02A1C2, 0x00BDE4, 0x0303F4, 0x02B9E8,
                                         0x02C958, 0x02CA32, 0x02C974, 0x02CA4E, 0x02C812, 0x02F700, 0x02ADEE,
                                         0x02B176, 0x02B26E, 0x02B3C6, 0x011D7E, 0x01146A};
    // Five entry points that share the b leave path: three from the record views and camera steps,
    // then b1 and b2. Each is sent there by the peer's bit 3.
    for (uint32_t entry : {0x0102B6u, 0x0103F2u, 0x010ED0u, B1, B2}) {
        SCOPED_TRACE(testing::Message() << std::hex << entry);
        hx_fresh();
        ASSERT_TRUE(hx_register(qvm_rt, master_orbit_states_fns, master_orbit_states_fns_n));
        ASSERT_TRUE(hx_register(qvm_rt, master_record_views_fns, master_record_views_fns_n));
        ASSERT_TRUE(hx_register(qvm_rt, master_camera_steps_fns, master_camera_steps_fns_n));
        // The callee lists overlap, for example in 0x02EEEE and 0x011FC6; the set reduces each
        // address to one stub.
        std::set<uint32_t> stubs(std::begin(record_view_callees), std::end(record_view_callees));
        stubs.insert(std::begin(step_run_callees), std::end(step_run_callees));
        for (uint32_t s : orbit_callees()) {
            stubs.insert(s);
        }
        hx_stub_all(qvm_rt, std::vector<uint32_t>(stubs.begin(), stubs.end()));
        poke(STATE, 44);
        // Checked again after the run: leaving on the peer bit happens before the countdown, so
        // 420 must survive.
        poke(TIMER, 420);
        poke(PEER, 0x0008);
        poke(CREDIT_BYTE, 0xFF, 1);
        poke(0x101200, 9);
        hx_result r = hx_run_returning(qvm_rt, entry, SP);
        EXPECT_TRUE(r.balanced);
        EXPECT_EQ(peek(STATE), 0u);
        EXPECT_EQ(peek(0x101200), 0u);
        EXPECT_EQ(peek(0x100E00), 3u);
        EXPECT_EQ(peek(CREDIT_BYTE, 1), 0u);
        EXPECT_EQ(peek(TIMER), 420u);
        EXPECT_EQ(peek(CREDIT_EXIT), 0u);
        ASSERT_GE(hx_calls.size(), 4u);
        EXPECT_TRUE(hx_calls_match({{TALLY_B}, {SLOTS_CLEAR}, {BUMP}, {SEND_0}}, {.from = hx_calls.size() - 4}));
        // b3 also calls SEND_0 in an ordinary frame. Exactly one call shows that the jump landed
        // in the leave path and ran it once.
        EXPECT_EQ(hx_calls_to(SEND_0), 1);
    }
}

}  // namespace orbit_t

}  // namespace orbit_states_test
