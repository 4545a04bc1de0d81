// Play timers, the sound-request slot clear, the record state's shot step and
// the first object's push.
#include "tests/master/display/display_fixture.h"

namespace timers_test {

namespace {

using namespace dt;

// The tests run single routines of the emulated master board by address and compare memory,
// registers, call arguments and instruction counts with fixed values. Where writes are checked,
// the log is cleared after the setup, so that it holds only what the routine wrote. The last two
// tests replace the angle lookup by a stub, which lets them choose both components and check the
// angle asked for. In the masks of hx_expect_kept, bit n stands for Dn in the first and An in the
// second; a clear bit marks a register that need not keep its value.
constexpr uint32_t PLAY_A = 0x10C42E, SHOTS = 0x1009F0, CD_A = 0x902882;
constexpr uint32_t OWN = 0x103B00, ZERO_FRAMES = 0x1009F2, CD_B = 0x902880;
constexpr uint32_t LOOKUP_LONG = 0x02A220;

TEST_F(Display, TimerAStartsTheCountdownOnlyAt1800WithoutShots) {
    struct row {
        uint16_t frames, shots;
        bool acts;
        int64_t insns;
    };
    // The count is tested for equality: 1801 leaves after the same three instructions as 1799, so
    // a count past 1800 starts nothing. The shots word is tested only once the frames match, hence
    // 5 instructions for {1800, 1}.
    const row rows[] = {{1799, 0, false, 3}, {1800, 0, true, 7}, {1801, 0, false, 3}, {1800, 1, false, 5}};
    for (const row& t : rows) {
        fresh();
        set_w(PLAY_A, t.frames);
        set_w(SHOTS, t.shots);
        set_w(CD_A, 7);
        hx_writes.clear();
        hx_fill_registers(qvm_cpu);
        hx_result r = run(0x00E816);
        EXPECT_EQ(w(CD_A), t.acts ? 180 : 7) << t.frames << " " << t.shots;
        // Acting puts the count back to 600, not 0, which leaves 1200 counts to the next 1800.
        EXPECT_EQ(w(PLAY_A), t.acts ? 600 : t.frames);
        EXPECT_EQ(written(), t.acts ? (std::set<uint32_t>{CD_A, PLAY_A}) : std::set<uint32_t>{});
        hx_expect_kept(qvm_cpu, 0xFF, 0x7F);
        EXPECT_EQ(r.insns, t.insns);
    }
}

TEST_F(Display, TimerBStartsOnTheSixtiethZeroFrameOnly) {
    set_w(OWN, 0);
    set_w(CD_B, 0);
    for (int n = 1; n <= 59; ++n) run(0x00E83A);
    EXPECT_EQ(w(ZERO_FRAMES), 59);
    EXPECT_EQ(w(CD_B), 0);
    hx_fill_registers(qvm_cpu);
    hx_result r = run(0x00E83A);
    EXPECT_EQ(w(CD_B), 180) << "the 60th frame";
    EXPECT_EQ(r.insns, 7);
    hx_expect_kept(qvm_cpu, 0xFF, 0x7F);
    // 5 is neither 0 nor 180, so a restart or a decrement in the next run would show.
    set_w(CD_B, 5);
    run(0x00E83A);
    EXPECT_EQ(w(ZERO_FRAMES), 61);
    EXPECT_EQ(w(CD_B), 5) << "no second start past 60";
    // A non-zero count clears the frames; the count starts again from 0.
    set_w(OWN, 3);
    r = run(0x00E83A);
    EXPECT_EQ(w(ZERO_FRAMES), 0);
    EXPECT_EQ(r.insns, 4);
    set_w(OWN, 0);
    for (int n = 1; n <= 59; ++n) run(0x00E83A);
    // The cleared count has only reached 59 here, so the marker 5 is still in place; the next run
    // makes it 60.
    EXPECT_EQ(w(CD_B), 5);
    run(0x00E83A);
    EXPECT_EQ(w(CD_B), 180);
}

TEST_F(Display, SlotClearKeepsTheFirstSlotsByteAndSetsItsLowByte) {
    for (uint32_t a = 0xA00420; a < 0xA00440; a += 2) hx_poke(BOARD_MASTER, a, 2, 0x5A);
    hx_poke(BOARD_MASTER, 0xA00420, 2, 0x3C);   // byte 0xA00421
    hx_writes.clear();
    hx_fill_registers(qvm_cpu);
    hx_result r = run(0x00E634);
    // The first long holds 0x003C005A before the run: its upper word stays and its lower word
    // becomes 0x0082.
    EXPECT_EQ(hx_peek(BOARD_MASTER, 0xA00420, 4), 0x003C0082u);
    for (uint32_t a = 0xA00424; a < 0xA00440; a += 4) EXPECT_EQ(hx_peek(BOARD_MASTER, a, 4), 0u) << std::hex << a;
    // A0 ends on the first slot, and D7 on 0xFFFF, as a DBRA loop leaves its counter when it runs
    // out.
    EXPECT_EQ(qv_a(qvm_cpu, 0), 0xA00420u);
    EXPECT_EQ(qv_d(qvm_cpu, 0), 0x003C0082u);
    EXPECT_EQ(qv_d<uint16_t>(qvm_cpu, 7), 0xFFFF);
    hx_expect_kept(qvm_cpu, 0x7E, 0x7E);
    std::set<uint32_t> want = addrs(0xA00420, 8, 4);
    EXPECT_EQ(written(), want);
    EXPECT_EQ(r.insns, 2 + 7 * 2 + 6);
}

// master_lookup_long stubbed: the long the test chooses, the angle it was
// asked for recorded.
struct lookup_case {
    int16_t hi, lo;
};
void stub_lookup(uint32_t value) {
    hx_stub(qvm_rt, LOOKUP_LONG, [value] { qv_set_d(qvm_cpu, 0, value); });
}
// The casts to 16 bits keep a negative low half from spreading its sign into the high half:
// hilo(0x0124, -0x0125) is 0x0124FEDB.
uint32_t hilo(int16_t hi, int16_t lo) { return uint32_t(uint16_t(hi)) << 16 | uint16_t(lo); }

TEST_F(Display, ShotAdvanceMovesZThenXByRoundedComponents) {
    struct row {
        int16_t hi, lo;
        int16_t dz, dx;   // subtracted from z and x
    };
    // The low half moves z and the high half x. A component is multiplied by 0x70 and rounded to
    // the nearest high word: 0x0125 x 0x70 = 0x8030, plus 0x8000 is 0x10030, which gives 1.
    const row rows[] = {
        {0, 0x7FFF, 0x38, 0},   {-0x8000, 0, 0, -0x38}, {0x0124, -0x0125, -1, 0},   // 0x124 x 0x70 = 0x7FC0 rounds to 0
        {0x0125, 0x0125, 1, 1}, {0x7FFF, -0x8000, -0x38, 0x38},
    };
    for (const row& t : rows) {
        fresh();
        stub_lookup(hilo(t.hi, t.lo));
        set_w(0x10C474, 0x4321);
        set_w(0x103A00, 0x1000);
        set_w(0x103A02, 0x2000);
        hx_writes.clear();
        hx_fill_registers(qvm_cpu);
        hx_result r = run(0x011434);
        EXPECT_EQ(w(0x103A02), uint16_t(0x2000 - t.dz)) << t.hi << " " << t.lo;
        EXPECT_EQ(w(0x103A00), uint16_t(0x1000 - t.dx)) << t.hi << " " << t.lo;
        EXPECT_TRUE(hx_calls_match({{LOOKUP_LONG, {{HX_D0, 0x4321, HX_W}}}}));
        EXPECT_EQ(qv_a(qvm_cpu, 4), 0x103A00u);
        hx_expect_kept(qvm_cpu, 0xFC, 0x6F);
        // z written before x, nothing else.
        std::vector<uint32_t> order;
        // Writes in the 16 bytes below SP are the routine's stack use and are left out of the
        // order.
        for (const hx_write_rec& wr : hx_writes)
            if (wr.addr < SP - 16 || wr.addr >= SP) order.push_back(wr.addr);
        EXPECT_EQ(order, (std::vector<uint32_t>{0x103A02, 0x103A00}));
        EXPECT_GE(r.insns, 14);
    }
}

TEST_F(Display, FirstObjectPushTakesHighWordsWithoutRounding) {
    struct row {
        int16_t hi, lo;
        uint16_t w84, w86;
    };
    // The high half gives word +84, negated, and the low half word +86. Dropping a product's low
    // word rounds down: from -0x8000 comes -0x0AAB but from 0x7FFF only 0x0AAA, and -1 stays -1.
    const row rows[] = {
        {0, 0x7FFF, 0x0000, 0x0AAA},
        {-0x8000, 0, 0x0AAB, 0x0000},
        {0x7FFF, -0x8000, 0xF556, 0xF555},
        {-1, -1, 0x0001, 0xFFFF},
    };
    for (const row& t : rows) {
        for (uint16_t off : {uint16_t(0x0040), uint16_t(0xFFC0)}) {
            fresh();
            stub_lookup(hilo(t.hi, t.lo));
            set_w(0x103A04, 0x8001);
            set_w(0x900A10, off);
            hx_writes.clear();
            hx_fill_registers(qvm_cpu);
            run(0x01146A);
            // The offset is signed: 0xFFC0 is -0x40 and puts the record at 0x903FC0, below the
            // base. Without the sign it would be 0x913FC0.
            uint32_t rec = 0x904000 + uint32_t(int32_t(int16_t(off)));
            EXPECT_EQ(w(rec + 84), t.w84) << t.hi << " " << t.lo << " " << off;
            EXPECT_EQ(w(rec + 86), t.w86) << t.hi << " " << t.lo << " " << off;
            EXPECT_EQ(written(), (std::set<uint32_t>{rec + 84, rec + 86}));
            EXPECT_TRUE(hx_calls_match({{LOOKUP_LONG, {{HX_D0, 0x8001, HX_W}}}}));
            EXPECT_EQ(qv_a(qvm_cpu, 2), 0x904000u);
            EXPECT_EQ(qv_a(qvm_cpu, 4), 0x103A00u);
            EXPECT_EQ(qv_d<uint16_t>(qvm_cpu, 4), off);
            hx_expect_kept(qvm_cpu, 0xEC, 0x6B);
        }
    }
}

}  // namespace

}  // namespace timers_test
