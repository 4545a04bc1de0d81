// Play state c and its run-out states, against recording stubs of every
// callee: the frame's call order, the end priority with the stored results
// and the time bonus, the stage-5 request, and the run-outs' changes of state.
#include "tests/master/states/play_states_fixture.h"

#include <algorithm>
#include <string>

// Each test pokes words into the emulated 68k memory, runs one entry address and compares the
// recorded calls, the registers seen in them and the memory left behind. SetUp puts a recorder at
// the callees, so their own effects are absent and their place in the call list is the evidence.
// Memory, ROM and the call record are shared by the cases of a loop, which is why loops call SetUp
// again before they poke. The first tests run the play frame; the later ones run the states that
// count 0x100922 down after an end.
extern const qv_fn_desc master_play_c_fns[];
extern const uint32_t master_play_c_fns_n;

namespace play_c_test {

namespace {

using namespace ps;
// TIME_OVER_B_RUN lies eight bytes into TIME_OVER_B, behind the write of 0x100870. ENTER_41 is
// never run from here: it appears as a recorded call.
constexpr uint32_t PLAY_C = 0x00F4B8, CLEAR_B = 0x00FD14, DESTROYED_B = 0x00FE80, TIME_OVER_B = 0x00FFC6,
                   TIME_OVER_B_RUN = 0x00FFCE, ENTER_41 = 0x00FE1E;

class PlayC : public PlayStates {
protected:
    void SetUp() override { stub_all(master_play_c_fns, master_play_c_fns_n); }
    // A frame of play in which play goes on unless the test changes it.
    void going_on() {
        // Record 2 still running holds off the cleared end, the time 0x0030 holds off time over,
        // and the energy 0x0100 is not negative. Without the running record or the time, the frame
        // would add an end's calls and words.
        records(0x0100, 3, {2});
        poke(0x901900, 0x0030);
        poke(0x901D02, 0x0100);
    }
};

// A routine called once per record shows up as n equal addresses in a row; this builds that
// stretch of an expected list.
std::vector<uint32_t> walk(uint32_t a, int n) { return std::vector<uint32_t>(size_t(n), a); }

TEST_F(PlayC, OneFrameCallsInItsOrderAndKeepsTheWalkRegisters) {
    going_on();
    poke(0x100904, 0);   // play c has no sub-state test
    hx_fill_registers(qvm_cpu);
    hx_result r = run(PLAY_C);
    std::vector<uint32_t> want =
        cat({{0x0149AC, 0x016CE8, 0x00B6D0, 0x02EEEE, 0x0303F4, 0x02414E, 0x025962, 0x0263C4}, walk(0x028650, 3),
             walk(0x028C9A, 3), {0x02A2A4}, walk(0x02A59A, 3),
             {0x02AB90, 0x02A94E, 0x024894, 0x032BA0, 0x032C5C, 0x032DC6, 0x02BF90, 0x02B9E8}, LIST13,
             {0x00B7A4, 0x003CC6, 0x011F12, 0x011F4A}});
    EXPECT_EQ(order(), want);
    int k = 0;
    // The walks are recorded one after another with three calls each, so k modulo 3 is the record
    // index inside its walk. Index 1 must see D0 = 0x0200 and D7 = 1: the offset climbs by 0x100
    // while the loop counter falls to 0.
    for (const Rec& c : recs) {
        if (c.addr != 0x028650 && c.addr != 0x028C9A && c.addr != 0x02A59A) continue;
        int i = k++ % 3;
        uint16_t off = uint16_t(0x0100 + 0x100 * i);
        EXPECT_EQ(c.d0 & 0xFFFF, off);
        EXPECT_EQ(c.d7 & 0xFFFF, uint32_t(2 - i));
        // The offset must also be in memory at the moment of the call: in both fire words for
        // 0x028650, in the owner word for the other two walks.
        EXPECT_EQ(c.addr == 0x028650 ? c.fire : c.owner, off);
        if (c.addr == 0x028650) {
            EXPECT_EQ(c.fire2, off);
        }
    }
    // Word +22 is cleared for the three counted records. The fourth still holds 0xFFFF, which
    // catches a loop that runs one record too far.
    for (int i = 0; i < 3; i++) EXPECT_EQ(peek(0x904100 + 0x100 * i + 22), 0u);
    EXPECT_EQ(peek(0x904400 + 22), 0xFFFFu);
    EXPECT_EQ(peek(0x100900), 0u);
    EXPECT_FALSE(r.fatal);
}

TEST_F(PlayC, CountersHudAndSecondGauge) {
    going_on();
    poke(0x10090C, 59);
    // Starting at 0xFFFF shows that this counter wraps to 0 and does not stop at its top.
    poke(0x1009E0, 0xFFFF);
    poke(0x905122, 0x0ABC);
    run(PLAY_C);
    EXPECT_EQ(peek(0x10090C), 60u);
    EXPECT_EQ(peek(0x901C00), 0u);
    EXPECT_EQ(peek(0x1009E0), 0u);
    EXPECT_EQ(peek(0x1009E8), 1u);
    EXPECT_EQ(peek(0x901D04), 0x0ABCu);
}

TEST_F(PlayC, StageFiveRequestBelow0x200Once) {
    // A request needs sub-state 5, a gauge below 0x0200 and 0x10C458 still at 0. The compare is
    // unsigned: 0x8000 would be below 0x0200 as a signed word, yet nothing is sent for it.
    struct {
        uint16_t sub, gauge, pending;
        bool sent;
    } cases[] = {{5, 0x01FF, 0, true}, {5, 0x0200, 0, false}, {5, 0x8000, 0, false}, {5, 0x0000, 1, false},
                 {4, 0x0000, 0, false}};
    for (auto& k : cases) {
        // The mark at 0x10C458 and the request long outlive a run; without fresh memory the first
        // case would leave 0x00450082 for the later ones to find.
        SetUp();
        going_on();
        poke(0x100904, k.sub);
        poke(0x905122, k.gauge);
        poke(0x10C458, k.pending);
        run(PLAY_C);
        EXPECT_EQ(peek(0xA00420, 4), k.sent ? 0x00450082u : 0u) << k.gauge;
        EXPECT_EQ(peek(0x10C458), k.sent ? 1u : k.pending);
    }
}

TEST_F(PlayC, EndPriorityResultsAndTimes) {
    struct {
        const char* name;
        bool running;
        uint16_t energy, time, sub;
        // The result word expected at 0x100962: 0 cleared, 1 destroyed, 3 time over; -1 marks a
        // frame that ends nothing. The row with no running record, energy 0x8000 and time 0 meets
        // the conditions of all three ends and must give 0.
        int kind;
        uint16_t timer;
        std::vector<uint32_t> results;
    } cases[] = {
        {"cleared", false, 0x0100, 0x0030, 5, 0, 210, {0x011BEA, 0x011B9C, 0x011B5E, 0x0110A4}},
        {"all at once", false, 0x8000, 0x0000, 1, 0, 210, {0x011BEA, 0x011B9C, 0x011B5E, 0x0110A4}},
        {"destroyed", true, 0xFFFF, 0x0014, 1, 1, 180, {0x011B9C}},
        {"destroyed, 15 s left", true, 0xFFFF, 0x0015, 1, 1, 180, {0x011B9C}},
        {"time over", true, 0x0000, 0x0000, 5, 3, 180, {0x011B9C}},
        {"energy 0 goes on", true, 0x0000, 0x0001, 5, -1, 77, {}},
    };
    for (auto& k : cases) {
        SCOPED_TRACE(k.name);
        SetUp();
        records(0x0000, 2, k.running ? std::vector<int>{0} : std::vector<int>{});
        end_words(k.energy, k.time, k.sub, 30);
        // Four different values, each echoing its own address, so a copy into 0x10C448 to 0x10C44E
        // from the wrong source would show.
        poke(0x901F08, 0x1F08);
        poke(0x901E84, 0x1E84);
        poke(0x901E80, 0x1E80);
        poke(0x901E82, 0x1E82);
        // The common start of 0x0040 tells the outcomes apart: 0 is a clear, 0x41 a step of one,
        // 0x50 a step of 16, and 0x40 a word that this end must leave alone.
        for (uint32_t w : {0x1009E0u, 0x1009E2u, 0x1009B8u, 0x1009BEu, 0x1009F4u, 0x100890u, 0x100894u, 0x10C8F6u,
                           0x10C8FAu, 0x901D20u, 0x901D22u, 0x10C8FCu, 0x10C446u})
            poke(w, 0x0040);
        poke(0x9002A4, 0);   // bonus 0 (the table word at 0x00F906 is 0)
        // Otherwise a row at sub-state 5 with a low gauge would write 0x00450082 to 0xA00420,
        // where the checks below expect 0 or the time-over request.
        poke(0x10C458, 1);   // the stage-5 request was sent before
        run(PLAY_C);
        std::vector<uint32_t> o = order();
        std::vector<uint32_t> tail(o.end() - long(k.results.size()), o.end());
        // With no result calls the tail is empty, so this row is judged by the state staying at 30
        // and by 0x011F4A, the last call of an ordinary frame, ending the list.
        if (k.kind < 0) {
            EXPECT_EQ(peek(0x100900), 30u);
            EXPECT_EQ(o.back(), 0x011F4Au);
            continue;
        }
        EXPECT_EQ(tail, k.results);
        EXPECT_EQ(peek(0x100900), 31u);
        EXPECT_EQ(peek(0x100962), uint32_t(k.kind));
        EXPECT_EQ(peek(0x100922), k.timer);
        EXPECT_EQ(peek(0x100960), k.kind == 1 ? 1u : 0u);
        EXPECT_EQ(peek(0x100964), 0u);
        EXPECT_EQ(peek(0x10C448), 0x1F08u);
        EXPECT_EQ(peek(0x10C44A), 0x1E84u);
        EXPECT_EQ(peek(0x10C44C), 0x1E80u);
        EXPECT_EQ(peek(0x10C44E), 0x1E82u);
        // The destroyed end stores 64 and 0, the values at which play d's fade of these same two
        // words comes to rest.
        EXPECT_EQ(peek(0x10C454), k.kind == 1 ? 64u : 0x0123u);
        EXPECT_EQ(peek(0x10C456), k.kind == 1 ? 0u : 0x0456u);
        // Down the rows this gives: clear at sub-state 5, keep at sub-state 1, clear at time
        // 0x0014, keep at 0x0015, clear for time over. The limit 0x0015 is also the one by which
        // the destroyed run-out chooses between a new attempt and the game's end.
        const bool gate = (k.kind == 0 && k.sub == 5) || (k.kind == 1 && k.time < 0x15) || k.kind == 3;
        EXPECT_EQ(peek(0x100890), gate ? 0u : 0x40u);
        EXPECT_EQ(peek(0x100894), gate ? 0u : 0x40u);
        EXPECT_EQ(peek(0x10C8F6), k.kind == 0 ? 0x41u : 0x40u);
        EXPECT_EQ(peek(0x901D20), k.kind == 0 ? 0x41u : 0x40u);
        EXPECT_EQ(peek(0x901D22), k.kind == 1 ? 0x41u : 0x40u);
        EXPECT_EQ(peek(0x10C8FA), k.kind == 0 ? 0x50u : 0x40u);
        EXPECT_EQ(peek(0x1009F4), k.kind == 0 ? 0u : 0x40u);
        EXPECT_EQ(peek(0x10C8FC), k.kind == 3 ? 0x40u : k.time);
        EXPECT_EQ(peek(0x901D70), uint32_t(k.kind));
        EXPECT_EQ(peek(0x900F80), k.kind == 0 ? 2u : 0u);
        EXPECT_EQ(peek(0x900F8C), k.kind == 1 ? 2u : 0u);
        EXPECT_EQ(peek(0x102048), k.kind == 3 ? 0u : 1u);
        EXPECT_EQ(peek(0x10C446), k.kind == 1 ? 120u : 0x40u);
        EXPECT_EQ(peek(0x900002), k.kind == 3 ? 8u : 0u);
        EXPECT_EQ(peek(0x901D74), k.kind == 3 ? 1u : 0u);
        EXPECT_EQ(peek(0xA0043C, 4), k.kind == 3 ? 0x00250040u : 0u);
        EXPECT_EQ(peek(0xA00420, 4), k.kind == 3 ? 0x001E0040u : 0u);
    }
}

TEST_F(PlayC, TimeBonusIsAddedInPackedBcdAndLosesTheHighCarry) {
    // Digits carry as decimals: 0x0995 + 0x0010 gives 0x1005, where a binary add would give
    // 0x09A5. 9990 + 20 is 10010, and dropping the fifth digit leaves 0x0010. The field carry
    // holds this whole expected sum.
    struct {
        uint16_t time, setting, bonus, carry;
    } cases[] = {{0x0995, 1, 0x0010, 0x1005}, {0x9990, 2, 0x0020, 0x0010}, {0x0000, 0, 0x0000, 0x0000},
                 {0x0199, 3, 0x0001, 0x0200}};
    for (auto& k : cases) {
        SetUp();
        // No record is running, so the frame ends as cleared, even in the case with time 0, and
        // the bonus is added.
        records(0, 1);
        poke(0x901900, k.time);
        poke(0x9002A4, k.setting);
        // Written after SetUp, which clears the ROM. Setting 1 reads 0x00F906 + 2 = 0x00F908, the
        // address at which play d's first entry begins.
        hx_rom_w16(BOARD_MASTER, 0x00F906 + 2 * k.setting, k.bonus);
        run(PLAY_C);
        EXPECT_EQ(peek(0x10C8FC), k.carry) << std::hex << k.time << " + " << k.bonus;
        EXPECT_EQ(qv_a(qvm_cpu, 0), 0x10C8FCu);
        EXPECT_EQ(qv_a(qvm_cpu, 1), 0x00F906u + 2 * k.setting);
    }
}

// ---- run-out states ----------------------------------------------------------------------

TEST_F(PlayC, StageClearBChangesToTheNextStage) {
    // The end comes when the step brings the timer to 0: 2 becomes 1 and runs on, 1 becomes 0 and
    // changes the stage.
    for (uint16_t timer : {2, 1, 0}) {
        SetUp();
        // Sub-state 3 steps to 4 and the table is read at 4 - 1 = 3, so the word sits at 0x00F362.
        hx_rom_w16(BOARD_MASTER, 0x00F35C + 2 * 3, 0x0C03);
        poke(0x100922, timer);
        poke(0x100904, 3);
        poke(0x906900, 0x0020);
        poke(0x901C22, 1);
        for (uint32_t w : {0x1009B0u, 0x1009B2u, 0x1009B4u, 0x1009B6u}) poke(w, 9);
        run(CLEAR_B);
        EXPECT_EQ(order(), cat({{0x00B6D0, 0x02EEEE, 0x0303F4, 0x02B9E8, 0x02BF22}, LIST13}));
        EXPECT_EQ(peek(0x100870), 6u);
        EXPECT_EQ(peek(0x901902), 0xFFFFu);
        EXPECT_EQ(peek(0x901C10), 0xFFFFu);
        if (timer != 1) {
            EXPECT_EQ(peek(0x100922), uint16_t(timer - 1)) << "a timer of 0 wraps and runs on";
            EXPECT_EQ(peek(0x100900), 0u);
            continue;
        }
        EXPECT_EQ(peek(0x100900), 31u);
        EXPECT_EQ(peek(0x900002), 9u);
        EXPECT_EQ(peek(0x100922), 256u);
        EXPECT_EQ(peek(0x10C450), 500u);
        EXPECT_EQ(peek(0x10C452), 0x6000u);
        EXPECT_EQ(peek(0x100904), 4u);
        EXPECT_EQ(peek(0x906900), 0x0030u);
        for (uint32_t w : {0x1009B0u, 0x1009B2u, 0x1009B4u, 0x1009B6u}) EXPECT_EQ(peek(w), 0u);
        EXPECT_EQ(peek(0x900300), 0x0C03u) << "the word of the new sub-state - 1";
        EXPECT_EQ(peek(0x901C22), 2u);
    }
}

TEST_F(PlayC, DestroyedBNewAttemptOrGameEnd) {
    // At timer 1, time 0x0015 still earns a new attempt (state 34), while 0x0014 goes to ENTER_41.
    // The turn word loses 218 at timers 60 and 90, giving 0x0F26, but not at 59 or 1, and not when
    // 0x100960 is 0.
    struct {
        uint16_t destroyed, timer, time;
        bool game_end;
        uint16_t state, turn;
        uint32_t req420;
    } cases[] = {
        {1, 1, 0x0015, false, 34, 0x1000, 0},
        {1, 1, 0x0014, true, 0, 0x1000, 0},
        {1, 60, 0x0015, false, 0, 0x1000 - 218, 0},
        {1, 59, 0x0015, false, 0, 0x1000, 0},
        {1, 90, 0x0014, false, 0, 0x1000 - 218, 0x001E0082},
        {0, 90, 0x0015, false, 0, 0x1000, 0},
        {0, 120, 0x0015, false, 0, 0x1000, 0},
    };
    for (auto& k : cases) {
        SCOPED_TRACE(std::to_string(k.timer) + " " + std::to_string(k.time));
        SetUp();
        poke(0x100960, k.destroyed);
        poke(0x100922, k.timer);
        poke(0x901900, k.time);
        poke(0x100970, 0x1000);
        poke(0x901D02, 0x0123);
        poke(0x901D04, 0x0456);
        poke(0x901F42, 1);
        run(DESTROYED_B);
        std::vector<uint32_t> calls;
        // The LIST13 calls are taken out to keep the wanted list short, so their place in this
        // frame is not checked here.
        for (uint32_t a : order())
            if (std::find(LIST13.begin(), LIST13.end(), a) == LIST13.end()) calls.push_back(a);
        std::vector<uint32_t> want = {0x00B6D0, 0x02EEEE, 0x0303F4, 0x02B9E8};
        if (k.destroyed) want.insert(want.end(), {0x02C498, 0x03001C});
        else want.push_back(0x02BF22);
        if (k.game_end) want.push_back(ENTER_41);
        EXPECT_EQ(calls, want);
        EXPECT_EQ(peek(0x100870), 2u);
        EXPECT_EQ(peek(0x900F8C), k.destroyed ? 3u : 0u);
        EXPECT_EQ(peek(0x100970), k.turn);
        EXPECT_EQ(peek(0xA00420, 4), k.req420);
        EXPECT_EQ(peek(0x901D74), k.timer == 120 ? 1u : 0u);
        EXPECT_EQ(peek(0xA0043C, 4), k.timer == 120 ? 0x00230040u : 0u);
        // In the game-end row the state stays 0, because the recorder at ENTER_41 changes nothing;
        // the call in the list is the proof.
        EXPECT_EQ(peek(0x100900), k.state);
        if (k.state == 34) {
            EXPECT_EQ(peek(0x900002), 16u);
            EXPECT_EQ(peek(0x901D02), 0u);
            EXPECT_EQ(peek(0x901D04), 0u);
            EXPECT_EQ(peek(0x901F42), 0u);
            EXPECT_EQ(peek(0x901C22), 1u);
        }
    }
}

TEST_F(PlayC, TimeOverBRunsIntoItsSecondEntryAndEndsTheGame) {
    // The first entry stores 6 in 0x100870 and runs on into the second, which keeps the poked
    // 0x0EEE. Timer 1 ends the game; timer 0 wraps to 0xFFFF and does not.
    struct {
        uint32_t entry;
        uint16_t timer;
        uint16_t flags;
        bool game_end;
        uint32_t req420;
    } cases[] = {{TIME_OVER_B, 90, 6, false, 0x001E0082}, {TIME_OVER_B, 1, 6, true, 0},
                 {TIME_OVER_B_RUN, 1, 0x0EEE, true, 0}, {TIME_OVER_B_RUN, 0, 0x0EEE, false, 0}};
    for (auto& k : cases) {
        SetUp();
        poke(0x100922, k.timer);
        poke(0x100870, 0x0EEE);
        hx_result r = run(k.entry);
        std::vector<uint32_t> want = cat({{0x00B6D0, 0x02EEEE, 0x0303F4, 0x02B9E8, 0x02BF22}, LIST13});
        if (k.game_end) want.push_back(ENTER_41);
        EXPECT_EQ(order(), want);
        EXPECT_EQ(peek(0x100870), k.flags);
        EXPECT_EQ(peek(0x900002), 8u);
        EXPECT_EQ(peek(0x901902), 0xFFFFu);
        EXPECT_EQ(peek(0xA00420, 4), k.req420);
        EXPECT_EQ(peek(0x100922), uint16_t(k.timer - 1));
        EXPECT_TRUE(r.balanced);
        if (k.game_end) {
            // A call would have pushed a second return address and left A7 at SP - 8.
            EXPECT_EQ(recs.back().a7, SP - 4) << "reached by a branch: its rts returns to our caller";
        }
    }
}

}  // namespace

}  // namespace play_c_test
