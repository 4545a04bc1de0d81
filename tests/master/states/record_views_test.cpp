// The three record-view states with their callees stubbed: sincos gives the
// words the test sets, the game-end tail at 0x01026A is a stub.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "cpu68k/qv_kit.h"
#include "tests/harness.h"
#include "tests/master/states/press_window_rows.h"

// Runs three 68000 routines a frame at a time on the master board and checks the memory words,
// calls and instruction counts they leave. The fixture registers the routine table, stubs the
// callees and puts 44 in the state word; a test then pokes its inputs, calls run with an entry
// address and reads back. The sincos stub is the one callee that feeds data in, through the
// fixture's sine and cosine. Loops over cases call SetUp again where a case must not inherit
// memory from the one before.
extern const qv_fn_desc master_record_views_fns[];
extern const uint32_t master_record_views_fns_n;

namespace record_views_test {

namespace {

constexpr uint32_t VIEW_A = 0x0102B6, VIEW_B = 0x0103F2, VIEW_C = 0x0104F8;
constexpr uint32_t SP = 0x10F000;
constexpr uint32_t SINCOS = 0x02A24A, DEBRIS = 0x011C92, FROM_RECORD = 0x00BE50, SCENERY = 0x02EEEE,
                   TRACK = 0x0303F4, FIXED_B = 0x0113A4, T3 = 0x02C648, T4 = 0x02C654, CULL = 0x03001C,
                   MAILBOX = 0x011FC6, TALLY_B = 0x00294C, SLOTS_CLEAR = 0x00E634, TALLY_BUMP = 0x002704,
                   LEAVE_B = 0x01026A;
constexpr uint32_t STATE = 0x100900, TIMER = 0x100922, PRESSED = 0x100A02, PEER = 0x900106;
constexpr uint32_t VX = 0x101D00, VZ = 0x101D02, VH = 0x101D04, VP = 0x101D06, VHEAD = 0x101D08,
                   VR = 0x101D10, VANG = 0x101D12;

uint32_t peek(uint32_t a, int size = 2) { return hx_peek(BOARD_MASTER, a, size); }
// Takes the value before the size so that a word poke needs no size; hx_poke wants the size first.
void poke(uint32_t a, uint32_t v, int size = 2) { hx_poke(BOARD_MASTER, a, size, v); }

class RecordViews : public ::testing::Test {
protected:
    uint16_t sine = 0x4000, cosine = 0xC000;
    std::vector<uint16_t> sincos_angles;
    void SetUp() override {
        hx_fresh();
        ASSERT_TRUE(hx_register(qvm_rt, master_record_views_fns, master_record_views_fns_n));
        hx_stub_all(qvm_rt,
                    {SINCOS, DEBRIS, FROM_RECORD, SCENERY, TRACK, FIXED_B, T3, T4, CULL, MAILBOX, TALLY_B,
                     SLOTS_CLEAR, TALLY_BUMP, LEAVE_B},
                    {}, {{SINCOS, [this] {
                              // The angle has to be read before the next line, because the sine
                              // goes back in the same register, D0. Only the low words are
                              // exchanged.
                              sincos_angles.push_back(qv_d<uint16_t>(qvm_cpu, 0));
                              qv_set_d<uint16_t>(qvm_cpu, 0, sine);
                              qv_set_d<uint16_t>(qvm_cpu, 1, cosine);
                          }}});
        poke(STATE, 44);
    }
    hx_result run(uint32_t entry) { return hx_run_returning(qvm_rt, entry, SP); }
};

struct member { uint32_t entry; uint16_t subcmd, limit; };
constexpr member MEMBERS[3] = {{VIEW_A, 13, 296}, {VIEW_B, 14, 456}, {VIEW_C, 15, 180}};

TEST_F(RecordViews, PressEndsBelowTheUnsignedLimitWithoutCounting) {
    for (const member& m : MEMBERS) {
        for (const press_window_t::row& r : press_window_t::rows(m.limit)) {
            SCOPED_TRACE(testing::Message() << std::hex << m.entry << " timer " << r.timer);
            hx_fresh();
            SetUp();
            poke(TIMER, r.timer);
            poke(PRESSED, r.pressed);
            run(m.entry);
            EXPECT_EQ(peek(0x900000), 3u);
            EXPECT_EQ(peek(0x900220), 2u);
            // The word at 0x900002 is compared only while the state goes on: view B writes 19
            // there in its leaving frame, as the playback test below shows.
            if (!r.ends) {
                EXPECT_EQ(peek(0x900002), m.subcmd);
            }
            // Views A and B load the next state's timer when they end, 600 and 240. View C loads
            // none, so its timer shows the plain result of the frame.
            EXPECT_EQ(peek(TIMER), m.entry == VIEW_A && r.ends ? 600u
                                  : m.entry == VIEW_B && r.ends ? 240u
                                                                 : r.timer_after);
            // A and B step 44 to 45, while C clears the state word.
            const uint16_t state_after = !r.ends ? 44 : m.entry == VIEW_C ? 0 : 45;
            EXPECT_EQ(peek(STATE), state_after);
        }
    }
}

TEST_F(RecordViews, CircleUsesSignedProductsAndStepsTheAngle) {
    struct row { int16_t r; uint16_t s, c, angle; uint16_t x, z, heading, angle_after; };
    // The offset is the high word of the signed 32-bit product: 448 * 0x4000 = 0x700000 gives 112,
    // and 0xC000 counts as negative and gives -112. In the last row 0x7FFF * -0x8000 has the high
    // word 0xC000, so the result rounds down to -0x4000. The angle steps by 0x60 and wraps, 0xFFE0
    // to 0x0040; the heading is the negated angle from before the step.
    const row rows[] = {
        {448, 0x4000, 0xC000, 0x0000, uint16_t(0x3D80 + 112), uint16_t(-112 - 0x7D80), 0x0000, 0x0060},
        {-448, 0x4000, 0xC000, 0xFFE0, uint16_t(0x3D80 - 112), uint16_t(112 - 0x7D80), 0x0020, 0x0040},
        {0x7FFF, 0x7FFF, 0x8000, 0x1234, uint16_t(0x3D80 + 0x3FFF), uint16_t(-0x3FFF - 1 - 0x7D80),
         uint16_t(-0x1234), 0x1294},
    };
    for (const member& m : MEMBERS) {
        for (const row& r : rows) {
            poke(TIMER, 1000);
            poke(VR, uint16_t(r.r));
            poke(VANG, r.angle);
            poke(VH, 0xFE00);   // the opening state's rise stopped
            sine = r.s;
            cosine = r.c;
            // The list lives in the fixture and SetUp is not called between rows, so without this
            // the size check would fail from the second row on.
            sincos_angles.clear();
            run(m.entry);
            ASSERT_EQ(sincos_angles.size(), 1u);
            EXPECT_EQ(sincos_angles[0], r.angle);
            EXPECT_EQ(peek(VX), r.x) << r.r;
            EXPECT_EQ(peek(VZ), r.z) << r.r;
            EXPECT_EQ(peek(VHEAD), r.heading);
            EXPECT_EQ(peek(VANG), r.angle_after);
        }
    }
}

TEST_F(RecordViews, OpeningStateBurstsAt420AndRisesToExactly0xFE00) {
    // Height starts at 0xFFE0 and drops by one a frame, so it meets 0xFE00 after 0x1E0 = 480
    // frames, well inside the 720 of the timer.
    poke(VH, uint16_t(-32));
    poke(VR, 448);
    poke(VP, 0);
    poke(TIMER, 720);
    hx_log_writes(false);
    int frames = 0, bursts = 0, fixed = 0;
    while (peek(STATE) == 44 && frames < 800) {
        // Read before the run, since the frame counts the timer down; the conditions below are all
        // on the value the frame starts with.
        const uint16_t t = uint16_t(peek(TIMER));
        hx_calls.clear();
        run(VIEW_A);
        frames++;
        EXPECT_EQ(hx_calls_to(DEBRIS), int(t == 420));
        EXPECT_EQ(peek(0x900F8E), t == 420 ? 3u : 2u);
        if (t == 420) {
            EXPECT_EQ(peek(0x102048), 1u);
        }
        // True for 720 down to 716, which makes the five calls summed in fixed.
        EXPECT_EQ(hx_calls_to(FIXED_B), int(t >= 716));
        EXPECT_EQ(hx_calls_to(T4), int(t >= 420));
        EXPECT_EQ(hx_calls_to(T3), int(t < 420));
        EXPECT_EQ(peek(0x901902), 0xFFFFu);
        EXPECT_EQ(peek(0x901C10), 0xFFFFu);
        bursts += hx_calls_to(DEBRIS);
        fixed += hx_calls_to(FIXED_B);
    }
    EXPECT_EQ(frames, 720);
    EXPECT_EQ(bursts, 1);
    EXPECT_EQ(fixed, 5);
    EXPECT_EQ(peek(VH), 0xFE00u) << "stops after 480 frames";
    // Radius grows by one and pitch falls by 8 in the same 480 frames, so both stop together with
    // the height.
    EXPECT_EQ(peek(VR), 448u + 480u);
    EXPECT_EQ(peek(VP), uint16_t(-8 * 480));
    EXPECT_EQ(peek(STATE), 45u);
    EXPECT_EQ(peek(TIMER), 600u);
}

// The stop is a test for equality with 0xFE00, not a lower bound: a height already past it goes on
// falling.
TEST_F(RecordViews, HeightBelow0xFE00KeepsMoving) {
    poke(VH, 0xFD00);
    poke(TIMER, 1000);
    run(VIEW_A);
    EXPECT_EQ(peek(VH), 0xFCFFu);
}

TEST_F(RecordViews, SecondStateSetsUpThePlaybackAndStepZero) {
    poke(TIMER, 1);
    // The words below start nonzero where zero is expected, so the zeros must come from the
    // leaving frame.
    poke(0x906D02, 0x0040, 4);
    poke(0x100880, 0xFFFF);
    poke(0x10C470, 6);
    poke(0x901F44, 2);
    run(VIEW_B);
    EXPECT_EQ(peek(STATE), 45u);
    EXPECT_EQ(peek(0x901F44), 0u);
    EXPECT_EQ(peek(0x900300), 4u);
    EXPECT_EQ(peek(0x900002), 19u);
    EXPECT_EQ(peek(TIMER), 240u);
    EXPECT_EQ(peek(0x10C470), 0u);
    EXPECT_EQ(peek(0x10C472), 0x18u);
    EXPECT_EQ(peek(0x10C460, 4), 0x3CC0u);
    EXPECT_EQ(hx_calls_to(MAILBOX), 0);
}

TEST_F(RecordViews, ThirdStateLeavesPlay) {
    // Two frames are needed: the first counts to 1 and stays in state 44, the second reaches 0 and
    // leaves.
    poke(TIMER, 2);
    run(VIEW_C);
    EXPECT_EQ(hx_calls_to(MAILBOX), 1) << "every frame it goes on";
    EXPECT_EQ(peek(STATE), 44u);
    poke(0x101200, 9);
    poke(0x90028C, 1);
    poke(0x10087E, 1);
    poke(0x100F0C, 5);
    hx_poke(BOARD_MASTER, 0x900280, 1, 0xFF);
    hx_calls.clear();
    hx_result r = run(VIEW_C);
    // The first six calls are the ordinary frame's; matching starts after them, at the four calls
    // of the exit.
    EXPECT_TRUE(hx_calls_match({{TALLY_B}, {SLOTS_CLEAR}, {TALLY_BUMP}, {MAILBOX}}, {.from = 6}));
    EXPECT_EQ(peek(STATE), 0u);
    EXPECT_EQ(peek(0x101200), 0u);
    EXPECT_EQ(peek(0x90028C), 0u);
    EXPECT_EQ(peek(0x10087E), 0u);
    EXPECT_EQ(peek(0x100E00), 3u);
    EXPECT_EQ(peek(0x100F0C), 0u);
    EXPECT_EQ(hx_peek(BOARD_MASTER, 0x900280, 1), 0u) << "the credit byte wraps";
    // Every instruction once; stubs: sincos, three views, t3, cull, the exit's four calls.
    EXPECT_EQ(r.insns, 43 + 10);
}

TEST_F(RecordViews, PeerBit3LeavesFromTheFirstTwoOnly) {
    for (const member& m : MEMBERS) {
        hx_fresh();
        SetUp();
        // Bit 3 alone. At 420 view A would also burst, so the test would notice if the frame's
        // work came before the exit.
        poke(PEER, 0x0008);
        poke(TIMER, 420);
        hx_result r = run(m.entry);
        EXPECT_TRUE(r.balanced);
        if (m.entry == VIEW_C) {
            EXPECT_EQ(hx_calls_to(LEAVE_B), 0);
            EXPECT_EQ(peek(TIMER), 419u);
        } else {
            ASSERT_EQ(hx_calls_to(LEAVE_B), 1);
            EXPECT_EQ(hx_calls.back().addr, LEAVE_B);
            // A called routine would find two return addresses and A7 at SP - 8. SP - 4 means only
            // the driver's own is on the stack, so the tail's rts returns straight to the driver.
            EXPECT_EQ(hx_calls.back().a[7], SP - 4) << "jumped to";
            // The timer is untouched, so the peer bit is tested before the countdown.
            EXPECT_EQ(peek(TIMER), 420u);
            EXPECT_EQ(peek(STATE), 44u);
        }
    }
}

}  // namespace

}  // namespace record_views_test
