// Play states a and b and their run-out states, against recording stubs of
// every callee: the frame's call order, the record walks, the end priority,
// play b's run-downs, own-vehicle output and end tables, and the run-outs'
// changes of state.
#include "tests/master/states/play_states_fixture.h"

#include <string>

// Runs two play-state routines and three run-out routines for a frame each, with every callee
// replaced by a recording stub, and compares the recorded calls and the changed memory words with
// tables of cases. The fixture supplies the records, the end words and the recorded call list; a
// test sets these up, pokes the words its case varies, runs one entry address and reads the
// results. SetUp() is called again inside the loops because the cases share one board, and it must
// come before the pokes. The last test enters two data tables as code and checks that execution
// runs on into the routines behind them.
extern const qv_fn_desc master_play_ab_fns[];
extern const uint32_t master_play_ab_fns_n;

namespace play_ab_test {

namespace {

using namespace ps;
constexpr uint32_t PLAY_A = 0x00D6F0, PLAY_B = 0x00D9CE, CLEAR = 0x00DE5E, DESTROYED = 0x00DFA4, TIME_OVER = 0x00E0C0;

// Adds to the shared fixture the three tables of routine addresses that play b jumps through, four
// longs each, indexed by the end kind at 0x100962.
class PlayAB : public PlayStates {
protected:
    void SetUp() override {
        // These three addresses are not callees of the code by themselves. They are stubbed
        // because the table entries written below point at them.
        stub_all(master_play_ab_fns, master_play_ab_fns_n, {0x020000, 0x020100, 0x020200});
        // Play b's end tables: every kind's entries name stubs.
        for (uint32_t kind = 0; kind < 4; kind++) {
            // Called while the timer is still 60 or more. The table at 0x00DE4E is called in every
            // frame tested, and the one at 0x00DE2E when the timer goes from 1 to 0.
            hx_rom_l(BOARD_MASTER, 0x00DE3E + 4 * kind, 0x020000);
            hx_rom_l(BOARD_MASTER, 0x00DE4E + 4 * kind, 0x020100);
            hx_rom_l(BOARD_MASTER, 0x00DE2E + 4 * kind, 0x020200);
        }
    }
};

// A walk calls the same routine once per record, so n records appear as n equal addresses in a
// row.
std::vector<uint32_t> walk(uint32_t a, int n) { return std::vector<uint32_t>(size_t(n), a); }

TEST_F(PlayAB, OneFrameOfPlayACallsInItsOrder) {
    // With 0x100904 at 0 the walks over 0x028C9A and 0x02A59A are skipped; at 1 both run over all
    // three records.
    for (uint16_t sub : {0, 1}) {
        SCOPED_TRACE(sub);
        SetUp();
        records(0xFF00, 3, {1});   // offsets -0x100, 0, 0x100; the second runs
        poke(0x100904, sub);
        // A non-zero time, so that the frame does not end as time over.
        poke(0x901900, 0x0030);
        hx_fill_registers(qvm_cpu);
        hx_result r = run(PLAY_A);
        std::vector<uint32_t> want = cat({{0x0149AC, 0x016AE8, 0x00B6D0, 0x02EEEE, 0x0303F4, 0x02414E, 0x025962, 0x0263C4},
                                          walk(0x028650, 3), sub ? walk(0x028C9A, 3) : std::vector<uint32_t>{},
                                          {0x02A2A4}, sub ? walk(0x02A59A, 3) : std::vector<uint32_t>{},
                                          {0x02AB90, 0x02A94E, 0x024894, 0x032BA0, 0x032C5C, 0x032DC6, 0x00E73E,
                                           0x02BF90, 0x02B9E8},
                                          LIST11, {0x003CC6, 0x00E864, 0x00E816, 0x00E83A, 0x00E89C}});
        EXPECT_EQ(order(), want);
        // The walks: offset in D0 and the words, count in D7, both kept across the calls.
        int k = 0;
        for (const Rec& c : recs) {
            // The filtered calls come in complete walks of three, so the running index modulo 3 is
            // the position within the walk, also across different callees.
            if (c.addr != 0x028650 && c.addr != 0x028C9A && c.addr != 0x02A59A) continue;
            int i = c.addr == 0x028650 ? k % 3 : k % 3;
            k++;
            // The 16-bit cast makes the offsets wrap: 0xFF00, then 0x0000, then 0x0100.
            uint16_t off = uint16_t(0xFF00 + 0x100 * i);
            EXPECT_EQ(c.d0 & 0xFFFF, off);
            // The counter holds the records still to come, so three records give 2, 1, 0.
            EXPECT_EQ(c.d7 & 0xFFFF, uint32_t(2 - i));
            // The first walk hands the offset over in two words, the other two walks in a third
            // one.
            if (c.addr == 0x028650) {
                EXPECT_EQ(c.fire, off);
                EXPECT_EQ(c.fire2, off);
            } else {
                EXPECT_EQ(c.owner, off);
            }
        }
        // Offset 0xFF00 is signed and reaches back from 0x904000 to 0x903F00. Word 22 must be
        // cleared in exactly the three records of the stage.
        for (uint32_t rec : {0x903F00u, 0x904000u, 0x904100u}) EXPECT_EQ(peek(rec + 22), 0u) << std::hex << rec;
        EXPECT_EQ(peek(0x904200 + 22), 0xFFFFu) << "only the stage's records";
        EXPECT_EQ(peek(0x100900), 0u) << "a record runs, energy and time left: play goes on";
        EXPECT_FALSE(r.fatal);
    }
}

TEST_F(PlayAB, PlayAFrameCountersAndHudState) {
    struct {
        uint16_t frames;
        uint16_t hud;
    } cases[] = {{0, 2}, {58, 2}, {59, 0}, {0xFFFF, 2}, {0x8000, 0}};
    // The HUD word depends on the count after its increment, compared unsigned with 60: 58 becomes
    // 59 and gives 2, 59 becomes 60 and gives 0. 0xFFFF wraps to 0 and gives 2, while 0x8000
    // counts as large and gives 0.
    for (auto& k : cases) {
        SetUp();
        records(0, 1, {0});
        poke(0x901900, 0x0030);
        poke(0x10090C, k.frames);
        poke(0x1009E8, 0xFFFF);
        poke(0x10C42E, 7);
        run(PLAY_A);
        EXPECT_EQ(peek(0x10090C), uint16_t(k.frames + 1));
        EXPECT_EQ(peek(0x901C00), k.hud) << k.frames;
        EXPECT_EQ(peek(0x1009E8), 0u);
        EXPECT_EQ(peek(0x10C42E), 8u);
    }
}

TEST_F(PlayAB, EndPriorityOfPlayA) {
    struct {
        const char* name;
        bool running;
        uint16_t energy, time, sub;
        int kind;   // -1 play goes on
        // No running record wins over negative energy, and that wins over time 0, as the rows with
        // several conditions at once show. Energy is signed: 0x8000 and 0xFFFF are below zero,
        // while 0 itself lets play go on. Kind 0 starts the timer at 120 in sub-state 0 and at 210
        // in the others tried; kinds 1 and 3 start it at 180.
        uint16_t timer;
    } cases[] = {
        {"all gone", false, 0x0100, 0x0030, 0, 0, 120},
        {"all gone, sub-state 1", false, 0x0100, 0x0030, 1, 0, 210},
        {"all at once", false, 0x8000, 0x0000, 2, 0, 210},
        {"destroyed", true, 0xFFFF, 0x0030, 1, 1, 180},
        {"destroyed and time 0", true, 0x8000, 0x0000, 1, 1, 180},
        {"time over", true, 0x0000, 0x0000, 1, 3, 180},
        {"energy 0 goes on", true, 0x0000, 0x0001, 1, -1, 77},
    };
    for (auto& k : cases) {
        SCOPED_TRACE(k.name);
        SetUp();
        // Only the last of the four records runs, so the scan has to pass three stopped ones
        // before it may decide that play goes on.
        records(0x0200, 4, k.running ? std::vector<int>{3} : std::vector<int>{});
        end_words(k.energy, k.time, k.sub, 40);
        // The marker 0xEEEE tells a word that was left alone from one written with 0, since each
        // end kind writes only some of these.
        for (uint32_t w : {0x100962u, 0x901D70u, 0x100960u, 0x10C430u, 0x10C432u, 0x900F80u, 0x900F8Cu, 0x102048u,
                           0x10C428u, 0x901D74u, 0x900002u})
            poke(w, 0xEEEE);
        run(PLAY_A);
        EXPECT_EQ(peek(0x100922), k.timer);
        if (k.kind < 0) {
            EXPECT_EQ(peek(0x100900), 40u);
            EXPECT_EQ(peek(0x100962), 0xEEEEu);
            // This word is 1 after a frame that goes on and 0 after one that ends, so it is
            // checked on both sides of the continue.
            EXPECT_EQ(peek(0x100964), 1u);
            continue;
        }
        // The end moves the state on by one from the 40 given to end_words().
        EXPECT_EQ(peek(0x100900), 41u);
        EXPECT_EQ(peek(0x100962), uint32_t(k.kind));
        EXPECT_EQ(peek(0x901D70), uint32_t(k.kind));
        EXPECT_EQ(peek(0x100964), 0u);
        EXPECT_EQ(peek(0x100960), k.kind == 1 ? 1u : 0u);
        // Being destroyed sets this word to 64, the same value at which play b's fade stops, so
        // the fade has nothing left to take away.
        EXPECT_EQ(peek(0x10C430), k.kind == 1 ? 64u : 0x0123u);
        EXPECT_EQ(peek(0x10C432), k.kind == 1 ? 0u : 0x0456u);
        // The only one of these words that depends on the sub-state as well: kind 0 writes it only
        // when the sub-state is not 0.
        EXPECT_EQ(peek(0x900F80), k.kind == 0 && k.sub ? 2u : 0xEEEEu);
        EXPECT_EQ(peek(0x900F8C), k.kind == 1 ? 2u : 0xEEEEu);
        EXPECT_EQ(peek(0x102048), k.kind == 1 ? 1u : 0xEEEEu);
        EXPECT_EQ(peek(0x10C428), k.kind == 1 ? 120u : 0xEEEEu);
        EXPECT_EQ(peek(0x901D74), k.kind == 3 ? 1u : 0xEEEEu);
        EXPECT_EQ(peek(0x900002), k.kind == 3 ? 8u : 0xEEEEu);
        EXPECT_EQ(peek(0xA0043C, 4), k.kind == 3 ? 0x00250040u : 0u);
        EXPECT_EQ(peek(0xA00420, 4), k.kind == 3 ? 0x001E0040u : 0u);
    }
}

TEST_F(PlayAB, ScanStopsAtTheFirstRunningRecordAndOneRecordWalksOnce) {
    records(0, 1, {0});
    poke(0x901900, 0x0030);
    run(PLAY_A);
    std::vector<uint32_t> o = order();
    EXPECT_EQ(std::count(o.begin(), o.end(), 0x028650u), 1);
    EXPECT_EQ(peek(0x100900), 0u);
}

// ---- play b ----------------------------------------------------------------------------

TEST_F(PlayAB, PlayBRunsDownMotionAndEngineWords) {
    struct {
        uint16_t m, e0, e1;        // start values of the motion words and 0x10C430/0x10C432
        uint16_t m1, m2, e0x, e1x;   // after: 0x101902/0x101900, 0x1001A0, 0x10C430, 0x10C432
    } cases[] = {
        {1000, 100, 0x1000, 932, 928, 98, 0x0E00},
        {68, 65, 0x0200, 0, 0, 64, 0},
        {67, 64, 0x01FF, 0, 0, 64, 0},
        {0x8000, 0, 0, 0x7FBC, 0x7FB8, 0xFFFE, 0},   // from 0 the fade wraps and stays high
    };
    for (auto& k : cases) {
        SetUp();
        records(0, 1);
        // Far enough from 1 that the frame does not take the final exit.
        poke(0x100922, 200);
        for (uint32_t w : {0x101902u, 0x101900u, 0x1001A0u}) poke(w, k.m);
        poke(0x10C430, k.e0);
        poke(0x10C432, k.e1);
        run(PLAY_B);
        EXPECT_EQ(peek(0x101902), k.m1) << k.m;
        EXPECT_EQ(peek(0x101900), k.m1);
        EXPECT_EQ(peek(0x1001A0), k.m2);
        EXPECT_EQ(peek(0x10C430), k.e0x);
        EXPECT_EQ(peek(0x10C432), k.e1x);
        EXPECT_EQ(peek(0x100870), 14u);
        EXPECT_EQ(peek(0x901902), 0xFFFFu);
        EXPECT_EQ(peek(0x901C10), 0xFFFFu);
    }
}

// With the destroyed flag set the output routine stays the same at both timers tried. Without it
// the choice turns on the timer at the start of the frame: 150 still calls 0x02BF22, 149 calls
// 0x02C4A8.
TEST_F(PlayAB, PlayBOwnVehicleOutputByDestroyedFlagAndTimer) {
    struct {
        uint16_t destroyed, timer;
        uint32_t output;   // 0x02BF22: controls clear, no output
        uint16_t flags, subcmd;
    } cases[] = {{1, 200, 0x02BF90, 70, 8}, {1, 100, 0x02BF90, 70, 8}, {0, 150, 0x02BF22, 14, 0},
                 {0, 149, 0x02C4A8, 14, 0}};
    for (auto& k : cases) {
        SetUp();
        records(0, 1);
        poke(0x100960, k.destroyed);
        poke(0x100922, k.timer);
        run(PLAY_B);
        std::vector<uint32_t> o = order();
        std::vector<uint32_t> want = cat({{0x0149AC, 0x00B6D0, 0x02EEEE, 0x0303F4, 0x02414E, 0x025962, 0x0263C4,
                                           0x028650, 0x024894, 0x032BA0, 0x032C5C, 0x032DC6, 0x00E73E, k.output,
                                           0x02B9E8},
                                          LIST11, {0x00E8E4, 0x00E880}});
        // Keeps the iterator range below inside the vector if the frame made fewer calls than
        // wanted.
        ASSERT_GE(o.size(), want.size());
        // Only the beginning is compared, because the calls through the end tables and the exit
        // follow and have their own test.
        EXPECT_EQ(std::vector<uint32_t>(o.begin(), o.begin() + long(want.size())), want) << k.timer;
        EXPECT_EQ(peek(0x100870), k.flags);
        EXPECT_EQ(peek(0x900002), k.subcmd);
    }
}

TEST_F(PlayAB, PlayBEndTablesByKindThenTheExits) {
    struct {
        uint16_t timer;
        std::vector<uint32_t> tail;
        uint16_t timer_after;
    } cases[] = {
        {61, {0x020000, 0x020100, 0x00DC6C}, 60},
        {60, {0x020000, 0x020100, 0x00DC6C}, 59},
        {59, {0x020100, 0x00DC6C}, 58},
        {1, {0x020100, 0x020200}, 0},
        {0, {0x020100, 0x00DC6C}, 0xFFFF},
    };
    for (auto& k : cases) {
        for (uint16_t kind : {0, 3}) {
            SCOPED_TRACE(std::to_string(k.timer) + " kind " + std::to_string(kind));
            SetUp();
            // Entry `kind` of each table names a stub, the others an address that is no code.
            for (uint32_t i = 0; i < 4; i++) {
                // With a wrong index the routine would jump to 0x0BAD00 and the expected stub
                // would be missing from the calls.
                hx_rom_l(BOARD_MASTER, 0x00DE3E + 4 * i, i == kind ? 0x020000 : 0x0BAD00);
                hx_rom_l(BOARD_MASTER, 0x00DE4E + 4 * i, i == kind ? 0x020100 : 0x0BAD00);
                hx_rom_l(BOARD_MASTER, 0x00DE2E + 4 * i, i == kind ? 0x020200 : 0x0BAD00);
            }
            records(0, 1);
            poke(0x100962, kind);
            poke(0x100922, k.timer);
            poke(0xA00A02, 0x11);
            poke(0xA00A04, 0x22);
            hx_result r = run(PLAY_B);
            std::vector<uint32_t> o = order();
            // Takes the last calls of the frame, as many as the case lists; the calls before them
            // are checked in the test above.
            std::vector<uint32_t> tail(o.end() - long(k.tail.size()), o.end());
            EXPECT_EQ(tail, k.tail);
            EXPECT_EQ(peek(0x100922), k.timer_after);
            EXPECT_EQ(peek(0xA00A02), k.timer == 1 ? 0x40u : 0x11u);
            EXPECT_EQ(peek(0xA00A04), k.timer == 1 ? 0u : 0x22u);
            EXPECT_TRUE(r.balanced) << "the exits are jumps whose rts returns to our caller";
            for (const Rec& c : recs)
                if (c.addr == 0x020000 || c.addr == 0x020100) {
                    // The index into the tables is a byte offset, four per kind, so kind 3 arrives
                    // in D0 as 12.
                    EXPECT_EQ(c.d0 & 0xFFFF, 4u * kind);
                }
        }
    }
}

// ---- run-out states ----------------------------------------------------------------------

TEST_F(PlayAB, StageClearStartsTheNextStageOrEndsTheGame) {
    struct {
        uint16_t left, time, sub;
        bool game_end;
        // The count is lowered first and the game ends only when it reaches 0: 1 ends it, while 0
        // wraps to 0xFFFF and goes on. A time below 0x15 is raised to 0x15 for the next stage, a
        // larger one such as 0x0100 is kept, and at the game's end it stays as it was.
        uint16_t time_after;
    } cases[] = {{3, 0x0014, 1, false, 0x0015}, {3, 0x0015, 1, false, 0x0015}, {3, 0x0000, 4, false, 0x0015},
                 {0, 0x0100, 2, false, 0x0100}, {1, 0x0003, 2, true, 0x0003}};
    for (auto& k : cases) {
        SCOPED_TRACE(k.left);
        SetUp();
        // Gives each sub-state its own word in the table, so the value copied to 0x900300 shows
        // which index was used.
        hx_rom_w16(BOARD_MASTER, 0x00D5A4 + 2 * (k.sub), uint16_t(0x0A00 + k.sub));
        // The last frame of the run-out, the one in which the stage change happens.
        poke(0x100922, 1);
        poke(0x100906, k.left);
        poke(0x901900, k.time);
        poke(0x100904, k.sub);
        poke(0x1009F4, 5);
        poke(0x901C22, 9);
        run(CLEAR);
        std::vector<uint32_t> want = cat({{0x00B6D0, 0x02EEEE, 0x0303F4, 0x02B9E8, 0x02BF22}, LIST11});
        if (k.game_end) want.push_back(0x00DF56);
        EXPECT_EQ(order(), want);
        EXPECT_EQ(peek(0x100870), 6u);
        EXPECT_EQ(peek(0x901902), 0xFFFFu);
        EXPECT_EQ(peek(0x901C10), 0xFFFFu);
        EXPECT_EQ(peek(0x100906), uint16_t(k.left - 1));
        EXPECT_EQ(peek(0x901900), k.time_after);
        if (k.game_end) {
            EXPECT_EQ(peek(0x1009EA), 1u);
            EXPECT_EQ(peek(0x100900), 0u);
            continue;
        }
        EXPECT_EQ(peek(0x100900), 11u);
        EXPECT_EQ(peek(0x10C42C), 0x6000u);
        EXPECT_EQ(peek(0x100922), 256u);
        // Raised after the table was read, since the word at 0x900300 still belongs to the old
        // value.
        EXPECT_EQ(peek(0x100904), k.sub + 1u);
        EXPECT_EQ(peek(0x1009F4), 0u);
        EXPECT_EQ(peek(0x900300), 0x0A00u + k.sub) << "the arena word of the stage just finished";
        EXPECT_EQ(peek(0x901C22), 10u);
    }
}

TEST_F(PlayAB, DestroyedAndTimeOverRunOut) {
    struct {
        uint32_t entry;
        uint16_t destroyed, timer, time;
        std::vector<uint32_t> want_tail;   // after the view calls
        uint16_t state, turn;
    } cases[] = {
        {DESTROYED, 1, 1, 0x0015, {0x02C498, 0x03001C}, 14, 0x1000},
        {DESTROYED, 1, 1, 0x0014, {0x02C498, 0x03001C, 0x00DF4E}, 0, 0x1000},
        {DESTROYED, 0, 120, 0x0015, {0x02BF22}, 0, 0x1000},
        {DESTROYED, 1, 60, 0x0015, {0x02C498, 0x03001C}, 0, 0x1000 - 218},
        {TIME_OVER, 0, 1, 0x0015, {0x02BF22, 0x00DF4E}, 0, 0x1000},
        {TIME_OVER, 0, 0, 0x0015, {0x02BF22}, 0, 0x1000},
    };
    for (auto& k : cases) {
        SCOPED_TRACE(std::to_string(k.entry) + " " + std::to_string(k.timer));
        SetUp();
        poke(0x100960, k.destroyed);
        poke(0x100922, k.timer);
        poke(0x901900, k.time);
        poke(0x100970, 0x1000);
        poke(0x901D02, 0x0123);
        poke(0x901C22, 3);
        run(k.entry);
        std::vector<uint32_t> o = order();
        std::vector<uint32_t> calls;
        for (uint32_t a : o)
            if (std::find(LIST11.begin(), LIST11.end(), a) == LIST11.end()) calls.push_back(a);
        EXPECT_EQ(calls, cat({{0x00B6D0, 0x02EEEE, 0x0303F4, 0x02B9E8}, k.want_tail}));
        EXPECT_EQ(peek(0x100900), k.state);
        EXPECT_EQ(peek(0x100922), uint16_t(k.timer - 1));
        EXPECT_EQ(peek(0x100970), k.turn);
        EXPECT_EQ(peek(0x100870), k.entry == DESTROYED ? 2u : 6u);
        if (k.entry == DESTROYED) {
            EXPECT_EQ(peek(0x900F8C), 3u);
            // Written only in the frame that starts with the timer at 120; at 60 and at 1 both
            // words stay 0.
            EXPECT_EQ(peek(0x901D74), k.timer == 120 ? 1u : 0u);
            EXPECT_EQ(peek(0xA0043C, 4), k.timer == 120 ? 0x00230040u : 0u);
        }
        // State 14 comes with further words: the sub-command becomes 16, 0x901D02 is cleared and
        // the counter at 0x901C22 goes from 3 to 4.
        if (k.state == 14) {
            EXPECT_EQ(peek(0x900002), 16u);
            EXPECT_EQ(peek(0x901D02), 0u);
            EXPECT_EQ(peek(0x901C22), 4u);
        }
    }
}

}  // namespace

namespace {

TEST_F(PlayAB, TableWordsAheadOfPlayAAndTheStageClearRunAsInstructions) {
    // 0x00D6EA: andi #$EF,ccr / tst.b d0, then play a.
    for (auto [a, w] : {std::pair<uint32_t, uint16_t>{0x00D6EA, 0x023C}, {0x00D6EC, 0x00EF}, {0x00D6EE, 0x4A00}})
        hx_rom_w16(BOARD_MASTER, a, w);
    records(0, 1, {0});
    poke(0x901900, 0x0030);
    hx_result r = run(0x00D6EA);
    EXPECT_EQ(recs.front().addr, 0x0149ACu) << "ran on into play a";
    EXPECT_TRUE(r.balanced);
    // 0x00DE2E: the three tables' longs decode as ori.b #n,d0 and run into the stage clear.
    SetUp();
    // Twelve longs fill 0x00DE2E up to the stage clear at 0x00DE5E. The high word 0 is the opcode
    // and the low word its immediate; i % 8 keeps that immediate within one byte.
    for (uint32_t i = 0; i < 12; i++) hx_rom_l(BOARD_MASTER, 0x00DE2E + 4 * i, 1u << (i % 8));
    qv_set_d(qvm_cpu, 0, 0u);
    poke(0x100922, 5);
    r = run(0x00DE2E);
    // The countdown from 5 to 4 is the stage clear's own work, so it proves that all twelve
    // instructions were passed.
    EXPECT_EQ(peek(0x100922), 4u) << "ran on into the stage clear";
    EXPECT_EQ(peek(0x100870), 6u);
    EXPECT_TRUE(r.balanced);
}

}  // namespace

}  // namespace play_ab_test
