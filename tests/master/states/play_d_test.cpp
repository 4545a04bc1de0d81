// Play state d against recording stubs of every callee: the ROM words ahead
// of its work, the frame's call order with the record walks, the clamped
// arena words, the fading output words, the bout result's table routines and
// the timer's end through the jump table.
#include "tests/master/states/play_states_fixture.h"

#include <cstring>
#include <string>

// Each test sets the bout's words, runs a frame of play d and checks the recorded calls and often
// the exact sequence of writes. Three ROM pointer tables are filled with made-up targets, so the
// address of a call tells which table was used and which result selected the entry. The timer at
// 0x100922 decides about the early routine, the drawing call and, at 1, the jump through the end
// table. SetUp prepares a frame that runs on, and must come before a test's own pokes because it
// starts from fresh memory.
extern const qv_fn_desc master_play_d_fns[];
extern const uint32_t master_play_d_fns_n;
extern const qv_fn_desc master_bout_end_fns[];
extern const uint32_t master_bout_end_fns_n;

namespace play_d_test {

namespace {

using namespace ps;
constexpr uint32_t PLAY_D = 0x00F908, PLAY_D_WORK = 0x00F910;
// The ranges do not overlap: END + 12, for example, can only be the end table's entry for result
// 3.
constexpr uint32_t EARLY = 0x040000, EVERY = 0x040100, END = 0x040200;   // table targets (+ 4 x result)

class PlayD : public PlayStates {
protected:
    void SetUp() override {
        std::vector<uint32_t> extra = {0x011F2E, 0x011F92};
        for (uint32_t r = 0; r < 4; r++) {
            // The tables lie back to back with four longs each: 0x00FCE4 + 16 is 0x00FCF4, and 16
            // more is 0x00FD04. A result of 4 would therefore read the first entry of the next
            // table.
            hx_rom_l(BOARD_MASTER, 0x00FCF4 + 4 * r, EARLY + 4 * r);
            hx_rom_l(BOARD_MASTER, 0x00FD04 + 4 * r, EVERY + 4 * r);
            hx_rom_l(BOARD_MASTER, 0x00FCE4 + 4 * r, END + 4 * r);
            extra.insert(extra.end(), {EARLY + 4 * r, EVERY + 4 * r, END + 4 * r});
        }
        stub_all(master_play_d_fns, master_play_d_fns_n, extra);
        for (uint32_t r = 0; r < 4; r++) {   // hx_fresh cleared the ROM
            hx_rom_l(BOARD_MASTER, 0x00FCF4 + 4 * r, EARLY + 4 * r);
            hx_rom_l(BOARD_MASTER, 0x00FD04 + 4 * r, EVERY + 4 * r);
            hx_rom_l(BOARD_MASTER, 0x00FCE4 + 4 * r, END + 4 * r);
        }
        // The frame's own end is the rts of the bout-end step that follows.
        for (uint32_t i = 0; i < master_bout_end_fns_n; i++) {
            // Looked up by name, so its position in the descriptor table does not matter; the
            // other bout-end routines stay unregistered.
            if (std::strcmp(master_bout_end_fns[i].name, "master_bout_end_plus3_d") == 0) {
                ASSERT_TRUE(hx_register(qvm_rt, &master_bout_end_fns[i], 1));
            }
        }
        records(0x0100, 3);
        // Timer 100 is high enough for the early routine and does not reach the end table. Result
        // 2 selects the entry at offset 8, hence EARLY + 8 and EVERY + 8 in the call list.
        poke(0x100922, 100);
        poke(0x100962, 2);
    }
    int count(uint32_t a) const {
        int n = 0;
        for (const Rec& r : recs) n += r.addr == a;
        return n;
    }
};

std::vector<uint32_t> walk(uint32_t a, int n) { return std::vector<uint32_t>(size_t(n), a); }

TEST_F(PlayD, OneFrameCallsInItsOrderWithTheRecordWalks) {
    poke(0x905122, 0x0ABC);
    // Nonzero seeds, since a start of 0 would hide a missing clear.
    poke(0x100872, 0x1234);
    poke(0x901C02, 7);
    hx_fill_registers(qvm_cpu);
    hx_result r = run(PLAY_D_WORK);
    EXPECT_TRUE(r.returned && r.balanced);
    std::vector<uint32_t> want =
        cat({{0x0149AC, 0x016CE8, 0x00B6D0, 0x02EEEE, 0x0303F4, 0x02414E, 0x025962, 0x0263C4}, walk(0x028650, 3),
             walk(0x028C9A, 3), {0x024894, 0x032BA0, 0x032C5C, 0x032DC6, 0x02BF90, 0x02B9E8}, LIST13,
             {0x00B7A4, 0x011F2E, 0x011F92, EARLY + 8, EVERY + 8}});
    EXPECT_EQ(order(), want);
    int k = 0;
    for (const Rec& c : recs) {
        if (c.addr != 0x028650 && c.addr != 0x028C9A) continue;
        // Two walks of three calls each: the remainder is the record index, with D7 counting 2, 1,
        // 0.
        int i = k++ % 3;
        uint16_t off = uint16_t(0x0100 + 0x100 * i);
        EXPECT_EQ(c.d0 & 0xFFFF, off);
        EXPECT_EQ(c.d7 & 0xFFFF, uint32_t(2 - i));
        if (c.addr == 0x028650) {
            EXPECT_EQ(c.fire, off);
            EXPECT_EQ(c.fire2, off);
        } else {
            EXPECT_EQ(c.owner, off);
        }
    }
    for (int i = 0; i < 3; i++) EXPECT_EQ(peek(0x904100 + 0x100 * i + 22), 0u);
    EXPECT_EQ(peek(0x904400 + 22), 0xFFFFu);   // one past the count keeps its bits
    EXPECT_EQ(peek(0x100870), 14u);
    EXPECT_EQ(peek(0x100872), 0u);
    EXPECT_EQ(peek(0x901C02), 0u);
    EXPECT_EQ(peek(0x901902), 0xFFFFu);
    EXPECT_EQ(peek(0x901C10), 0xFFFFu);
    EXPECT_EQ(peek(0x901D04), 0x0ABCu);
    EXPECT_EQ(peek(0x100922), 99u);
    EXPECT_EQ(peek(0x900002), 0u);   // no blink command while the bout runs
    EXPECT_EQ(peek(0x100900), 0u);   // play d never steps the state itself
}

TEST_F(PlayD, RomWordsAheadOfTheWorkRunOnlyFromTheStretchStart) {
    struct Seen {
        uint32_t addr, value;
        uint8_t x, n, z, v, c;
    };
    // Both entries reach the same frame. The first does two byte ORs on the way; the second starts
    // behind them and must leave A5 and the watched words alone.
    for (uint32_t entry : {PLAY_D, PLAY_D_WORK}) {
        SetUp();
        poke(0x100200, 0x8000);   // the byte at A5 - 1: 0x80 | 0x22 is negative
        poke(0x100300, 0x0001);   // the byte at A0 - 1 (even: the high byte 0x00)
        qv_set_a(qvm_cpu, 5, 0x100201);
        qv_set_a(qvm_cpu, 0, 0x100301);
        // A byte OR keeps X, clears V and C, and sets N and Z from its result. With these four at
        // 1 beforehand, X must survive while Z, V and C fall to 0; N is 1 for 0xA2 and 0 for 0x18.
        qvm_cpu.r[QV_X] = 1;
        qvm_cpu.r[QV_Z] = 1;
        qvm_cpu.r[QV_V] = 1;
        qvm_cpu.r[QV_C] = 1;
        std::vector<Seen> seen;
        // The flags are sampled at the write itself, because the frame that follows changes them.
        // The check thus also needs the flags to be set before the byte is stored.
        hx_watch(qvm_rt, HX_WRITES, 0x100200, 0x100302, [&seen](const hx_access& a) {
            seen.push_back({a.addr, a.value, qvm_cpu.r[QV_X], qvm_cpu.r[QV_N], qvm_cpu.r[QV_Z], qvm_cpu.r[QV_V],
                            qvm_cpu.r[QV_C]});
        });
        hx_result r = run(entry);
        EXPECT_TRUE(r.returned && r.balanced);
        if (entry == PLAY_D_WORK) {
            EXPECT_TRUE(seen.empty());
            EXPECT_EQ(qv_a(qvm_cpu, 5), 0x100201u);
            EXPECT_EQ(peek(0x100200), 0x8000u);
            continue;
        }
        ASSERT_EQ(seen.size(), 2u);
        EXPECT_EQ(seen[0].addr, 0x100200u);
        EXPECT_EQ(seen[0].value & 0xFF, 0xA2u);
        EXPECT_EQ(std::vector<int>({seen[0].x, seen[0].n, seen[0].z, seen[0].v, seen[0].c}),
                  std::vector<int>({1, 1, 0, 0, 0}));
        EXPECT_EQ(seen[1].addr, 0x100300u);
        EXPECT_EQ(seen[1].value & 0xFF, 0x18u);
        EXPECT_EQ(std::vector<int>({seen[1].x, seen[1].n, seen[1].z, seen[1].v, seen[1].c}),
                  std::vector<int>({1, 0, 0, 0, 0}));
        EXPECT_EQ(qv_a(qvm_cpu, 5), 0x100200u);
        EXPECT_EQ(peek(0x100200), 0xA200u);
        EXPECT_EQ(peek(0x100300), 0x1801u);
        // 8 calls before the walks, 3 + 3 in them, 6 after, the 13 of LIST13 and 5 at the end make
        // 38.
        EXPECT_EQ(order().size(), 8u + 6 + 6 + 13 + 5);   // then the same frame
    }
}

TEST_F(PlayD, ArenaWordsFallAndClampAtZero) {
    // The step is 68 for 0x101900 and 0x101902, and 72 for 0x1001A0. A difference with bit 15 set
    // is stored first and then replaced by 0: 30 - 68 gives 0xFFDA, then 0. From 0x8010 the
    // difference 0x7FCC stays, so the sign of the result decides, not a signed compare of the old
    // value.
    struct {
        uint32_t addr;
        uint16_t in;
        std::vector<uint32_t> writes;
    } cases[] = {
        {0x101902, 30, {0xFFDA, 0}},   {0x101902, 0x8010, {0x7FCC}}, {0x101902, 68, {0}},
        {0x101902, 69, {1}},           {0x101900, 30, {0xFFDA, 0}},   {0x101900, 0x8010, {0x7FCC}},
        {0x1001A0, 72, {0}},           {0x1001A0, 71, {0xFFFF, 0}},   {0x1001A0, 0x8000, {0x7FB8}},
    };
    for (auto& k : cases) {
        SetUp();
        poke(k.addr, k.in);
        run(PLAY_D_WORK);
        EXPECT_EQ(hx_writes_at(k.addr), k.writes) << std::hex << k.addr << " from " << k.in;
    }
}

TEST_F(PlayD, OutputWordsFade) {
    // The first word falls by 2 to a floor of 0x40, compared unsigned: 0x0041 gives 0x003F, then
    // 0x0040, but 0x0001 wraps to 0xFFFF, counts as above the floor and stays. The second falls by
    // 0x280 and is cleared when the difference has bit 15 set, as 0x027F - 0x0280 = 0xFFFF does.
    struct {
        uint16_t a_in, b_in;
        std::vector<uint32_t> a_writes, b_writes;
    } cases[] = {
        {0x0041, 0x0500, {0x003F, 0x0040}, {0x0280}},
        {0x0040, 0x0280, {0x003E, 0x0040}, {0x0000}},
        {0x0001, 0x027F, {0xFFFF}, {0xFFFF, 0x0000}},
        {0x0042, 0x0000, {0x0040}, {0xFD80, 0x0000}},
    };
    for (auto& k : cases) {
        SetUp();
        poke(0x10C454, k.a_in);
        poke(0x10C456, k.b_in);
        run(PLAY_D_WORK);
        EXPECT_EQ(hx_writes_at(0x10C454), k.a_writes) << std::hex << k.a_in;
        EXPECT_EQ(hx_writes_at(0x10C456), k.b_writes) << std::hex << k.b_in;
    }
    SetUp();   // 0x500: 0x280 after one frame, 0 after the second, and it stays 0
    poke(0x10C456, 0x0500);
    for (int f = 0; f < 3; f++) {
        // Putting the timer back keeps the three frames alike. The write log runs on across them,
        // so the last frame adds both 0xFD80 and 0.
        poke(0x100922, 100);
        run(PLAY_D_WORK);
    }
    EXPECT_EQ(hx_writes_at(0x10C456), std::vector<uint32_t>({0x0280, 0x0000, 0xFD80, 0x0000}));
}

TEST_F(PlayD, TableRoutinesByTimerAndResult) {
    struct {
        // The early routine runs at timer 60 but not at 59, and 0xFFFF counts as a large timer,
        // not as -1. Timer 2 only steps to 1, so no end routine is due yet.
        uint16_t timer, result;
        int early, every;
    } cases[] = {{60, 0, 1, 1}, {59, 0, 0, 1}, {0xFFFF, 3, 1, 1}, {2, 1, 0, 1}, {150, 2, 1, 1}};
    for (auto& k : cases) {
        SetUp();
        poke(0x100922, k.timer);
        poke(0x100962, k.result);
        hx_result r = run(PLAY_D_WORK);
        EXPECT_TRUE(r.returned && r.balanced);
        for (uint32_t i = 0; i < 4; i++) {
            // Counting all four targets of a table catches a wrong index as well as a missing
            // call.
            EXPECT_EQ(count(EARLY + 4 * i), i == k.result ? k.early : 0) << k.timer;
            EXPECT_EQ(count(EVERY + 4 * i), i == k.result ? k.every : 0) << k.timer;
            EXPECT_EQ(count(END + 4 * i), 0);
        }
        EXPECT_EQ(peek(0x100922), uint32_t(uint16_t(k.timer - 1)));
        EXPECT_EQ(peek(0xA00A02), 0u);
    }
}

TEST_F(PlayD, BlinkingVehicleByTimer) {
    // With 0x100960 at 0 the ordinary drawing call stays. Once it is set, 150 and 151 give
    // 0x02BF22 and 149 gives 0x02C4A8, so the change falls between 150 and 149.
    struct {
        uint16_t over, timer;
        uint32_t drawn;
    } cases[] = {{0, 150, 0x02BF90}, {1, 151, 0x02BF22}, {1, 150, 0x02BF22}, {1, 149, 0x02C4A8}};
    for (auto& k : cases) {
        SetUp();
        poke(0x100960, k.over);
        poke(0x100922, k.timer);
        run(PLAY_D_WORK);
        for (uint32_t a : {0x02BF90u, 0x02BF22u, 0x02C4A8u}) EXPECT_EQ(count(a), a == k.drawn ? 1 : 0) << k.timer;
        EXPECT_EQ(peek(0x100870), k.over ? 0x46u : 14u);
        EXPECT_EQ(peek(0x900002), k.over ? 8u : 0u);
    }
}

TEST_F(PlayD, TimerEndJumpsThroughTheEndTableAndReturnsToTheCaller) {
    // Results 0 and 3 are the first and last entries of the end table.
    for (uint16_t result : {0, 3}) {
        SetUp();
        poke(0x100922, 1);
        poke(0x100962, result);
        poke(0xA00A02, 0x11);
        poke(0xA00A04, 0x22);
        hx_result r = run(PLAY_D_WORK);
        EXPECT_TRUE(r.returned && r.balanced);
        ASSERT_EQ(count(END + 4 * result), 1);
        const Rec& last = recs.back();
        EXPECT_EQ(last.addr, END + 4 * result);
        // The first callee was called from the frame, so it saw two return addresses; the end
        // routine sees one, which puts A7 four bytes higher.
        EXPECT_EQ(last.a7, recs.front().a7 + 4);   // reached by a jump: only the caller's return address
        EXPECT_EQ(peek(0x100922), 0u);
        EXPECT_EQ(peek(0xA00A02) & 0xFF, 0x40u);
        EXPECT_EQ(peek(0xA00A04) & 0xFF, 0u);
    }
}

TEST_F(PlayD, OneRecordWhenTheCountIsZeroAndTheUnitsOfAFrame) {
    // One record means a loop counter that starts at 0, and the body must still run once.
    records(0x0200, 1);
    hx_result r = run(PLAY_D_WORK);
    EXPECT_EQ(count(0x028650), 1);
    EXPECT_EQ(count(0x028C9A), 1);
    EXPECT_EQ(peek(0x904200 + 22), 0u);
    EXPECT_EQ(peek(0x904300 + 22), 0xFFFFu);
    // RAM at 0: all three clamps, the first fade word not clamped, the second
    // cleared; the early table runs; 94 instructions with the rts at 0x00FBBE,
    // and 34 stub calls of one unit each (their rts).
    EXPECT_EQ(r.insns, 94 + 34);
}

}  // namespace

}  // namespace play_d_test
