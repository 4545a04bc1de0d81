// The two intro sequences (opening, circle, approach) with their callees
// stubbed; lookup gives the long the test sets, the ROM tables are synthetic.
#include <gtest/gtest.h>

#include <vector>

#include "cpu68k/qv_kit.h"
#include "tests/harness.h"

// Checks the three states of two parallel intro sequences by running single frames on a fresh
// board with stubbed callees. The addresses and constants of both sequences sit in one table, so
// the same test bodies loop over them and branch only where the two differ. The state word starts
// at 10, and a frame that ends its state moves it to 11. Loops call fresh() for each case, because
// memory, logs and stubs would otherwise carry over. Inputs must be poked after fresh() and before
// the run.
extern const qv_fn_desc master_intro_states_fns[];
extern const uint32_t master_intro_states_fns_n;

namespace intro_states_test {

namespace intro_t {

constexpr uint32_t SP = 0x10F000;
// SUBSTATE is a signed index into the tables of each sequence, TIMER counts down by one a frame,
// and SOUND is the slot from which sound_requests reads by default.
constexpr uint32_t STATE = 0x100900, SUBSTATE = 0x100904, TIMER = 0x100922, PRESSED = 0x100A02,
                   ARENA = 0x901D80, SUBCMD = 0x900002, SOUND = 0xA00420;
constexpr uint32_t RESET = 0x035058, LOOKUP = 0x02A220, VIEW_A = 0x00C210, VIEW_B = 0x00BECE, NEAR = 0x02C3B6,
                   LIST_B = 0x00E5A0, LIST_C = 0x01194C;

inline uint32_t peek(uint32_t a, int size = 2) { return hx_peek(BOARD_MASTER, a, size); }
inline void poke(uint32_t a, uint32_t v, int size = 2) { hx_poke(BOARD_MASTER, a, size, v); }

// One sequence's addresses.
struct seq {
    // The name serves failure messages only; all other fields drive the checks.
    const char* name;
    uint32_t opening, circle, approach;
    uint16_t subcmd;
    // The arena table holds words indexed by SUBSTATE. flag is zero until the circle's end sets
    // it, and begun suppresses the call to LIST_B when it is not zero. The last four are callee
    // addresses, which fresh() stubs.
    uint32_t arena_table, flag, begun, head, list, setup, mailbox;
    // The opening accepts a press only while the timer is below this value.
    uint16_t press_limit;
    // The word after angle holds the radius. path_ptr is a RAM long that walks through the words
    // at path_list, start is a record of six words, phase is a copy of 0x9020F0, and sound_table
    // holds longs indexed by SUBSTATE.
    uint32_t angle, path_ptr, path_list, start, phase, sound_table;
    // The circle's end posts req_first while flag is zero and req_again once it is set.
    uint32_t req_again, req_first;
    // Marks the second sequence, which has a third list in the opening and a press window in the
    // circle.
    bool b;
};
constexpr seq SEQS[2] = {
    {"a", 0x00CDFA, 0x00CF54, 0x00D12C, 5, 0x00D5A4, 0x10C410, 0x10C412, 0x00E418, 0x00E42C, 0x00CECA, 0x00E918,
     180, 0x10C414, 0x10C41A, 0x00D0EC, 0x00D0DC, 0x10C426, 0x00D230, 0x001E0082, 0x00400082, false},
    {"b", 0x00EB72, 0x00ECDA, 0x00EECA, 9, 0x00F35C, 0x10C436, 0x10C438, 0x011570, 0x011B0C, 0x00EC50, 0x011FC6,
     120, 0x10C43A, 0x10C440, 0x00EE8A, 0x00EE7A, 0x10C444, 0x00EFCE, 0x000F0082, 0x00060082, true},
};

class IntroStates : public ::testing::Test {
protected:
    // What the stubbed lookup returns. fresh() does not reset it, so a test that depends on it
    // must set it before the run.
    uint32_t lookup_long = 0;
    std::vector<uint16_t> lookup_args;
    void SetUp() override { fresh(); }
    // Split from SetUp so that loops can start over within one test. An ASSERT that fails here
    // returns from this function only; inside a loop the test body would carry on.
    void fresh() {
        hx_fresh();
        ASSERT_TRUE(hx_register(qvm_rt, master_intro_states_fns, master_intro_states_fns_n));
        std::vector<uint32_t> stubs = {RESET, LOOKUP, VIEW_A, VIEW_B, NEAR, LIST_B, LIST_C};
        for (const seq& s : SEQS) {
            stubs.insert(stubs.end(), {s.head, s.list, s.setup, s.mailbox});
        }
        // The fixture object outlives a call of fresh(), so the arguments of earlier cases must be
        // dropped by hand.
        lookup_args.clear();
        hx_stub_all(qvm_rt, stubs, {}, {{LOOKUP, [this] {
                                             // Mimics the callee's register contract: the argument
                                             // is the low word of D0, and the result replaces all
                                             // of D0.
                                             lookup_args.push_back(qv_d<uint16_t>(qvm_cpu, 0));
                                             qv_set_d<uint32_t>(qvm_cpu, 0, lookup_long);
                                         }}});
        // The starting value is arbitrary to the checks, which look for 10 staying or becoming 11.
        poke(STATE, 10);
    }
    // One call is one frame. The timer goes down at most once in it.
    hx_result run(uint32_t entry) { return hx_run_returning(qvm_rt, entry, SP); }
    std::vector<uint32_t> sound_requests(uint32_t slot = SOUND) { return hx_writes_at(slot); }
};

TEST_F(IntroStates, OpeningEndsWhenTheCountSetsBit15) {
    for (const seq& s : SEQS) {
        struct row { uint16_t timer, pressed; bool ends; uint16_t timer_after; };
        // Without a press the state ends when the count leaves bit 15 set, so 0x8001 ends it and
        // 0x8000 does not. A press counts with bit 0x10 or 0x20, not with the low four bits. For
        // sequence a, a press at 180 still counts down to 179, while one at 179 ends the state and
        // leaves the timer at 179.
        const row rows[] = {
            {240, 0x30, false, 239},
            {0, 0, true, 0xFFFF},                                     // ends at once
            {0x8001, 0, true, 0x8000},                                // so does 0x8001
            {0x8000, 0, false, 0x7FFF},                               // bit 15 of the result clear
            {s.press_limit, 0x10, false, uint16_t(s.press_limit - 1)},
            {uint16_t(s.press_limit - 1), 0x20, true, uint16_t(s.press_limit - 1)},  // not counted
            {uint16_t(s.press_limit - 1), 0x0F, false, uint16_t(s.press_limit - 2)},
        };
        for (const row& r : rows) {
            SCOPED_TRACE(testing::Message() << s.name << " timer " << r.timer << " pressed " << r.pressed);
            fresh();
            poke(TIMER, r.timer);
            poke(PRESSED, r.pressed);
            run(s.opening);
            EXPECT_EQ(peek(TIMER), r.timer_after);
            EXPECT_EQ(peek(STATE), r.ends ? 11u : 10u);
            // The setup callee and RESET belong to the ending frame: one call each there, none in
            // other frames.
            EXPECT_EQ(hx_calls_to(s.setup), int(r.ends));
            EXPECT_EQ(hx_calls_to(RESET), int(r.ends));
        }
    }
}

TEST_F(IntroStates, OpeningPublishesTheStageWordAndRequestsBySequenceFlag) {
    for (const seq& s : SEQS) {
        // 241 is the neighbour that must stay silent: the request is tied to the timer being
        // exactly 240 on entry.
        for (uint16_t timer : {240, 241}) {
            for (uint16_t flag : {0, 1}) {
                SCOPED_TRACE(testing::Message() << s.name << " timer " << timer << " flag " << flag);
                fresh();
                poke(TIMER, timer);
                poke(s.flag, flag);
                poke(SUBSTATE, 3);
                // SUBSTATE 3 selects the word at byte offset 6. The run must copy it to ARENA,
                // 0x900300 and 0x900304.
                hx_rom_w16(BOARD_MASTER, s.arena_table + 6, 0x0024);
                run(s.opening);
                EXPECT_EQ(peek(SUBCMD), s.subcmd);
                EXPECT_EQ(peek(0x901C24), 3u);
                EXPECT_EQ(peek(ARENA), 0x24u);
                EXPECT_EQ(peek(0x900300), 0x24u);
                EXPECT_EQ(peek(0x900304), 0x24u);
                const bool request = timer == 240 && flag;
                EXPECT_EQ(sound_requests(), request ? std::vector<uint32_t>{0x000F0040} : std::vector<uint32_t>{});
                EXPECT_TRUE(hx_calls_match({{s.head}, {s.list}}));   // b's third list waits for 179
            }
        }
    }
}

TEST_F(IntroStates, SecondOpeningAddsTheThirdListBelow180Only) {
    const seq& b = SEQS[1];
    // 180 and 179 pin the boundary, and 0x7FFF shows that a large positive count stays outside it.
    for (uint16_t timer : {180, 179, 0x7FFF}) {
        fresh();
        poke(TIMER, timer);
        run(b.opening);
        EXPECT_EQ(hx_calls_to(LIST_C), int(timer == 179)) << timer;
    }
    fresh();
    poke(TIMER, 100);
    // 100 is well below 180, yet sequence a never makes the call.
    run(SEQS[0].opening);
    EXPECT_EQ(hx_calls_to(LIST_C), 0);
}

TEST_F(IntroStates, OpeningEndSetsUpTheCircleAndTheArenaLongs) {
    for (const seq& s : SEQS) {
        // The arena word is a signed byte offset as well: 0xFFFC is -4 and reaches the long just
        // before each table.
        for (uint16_t arena : {0x0008, 0xFFFC}) {
            SCOPED_TRACE(testing::Message() << s.name << " arena " << arena);
            fresh();
            poke(TIMER, 0);
            poke(SUBSTATE, 0xFFFF);   // a signed index: the word before the table
            hx_rom_w16(BOARD_MASTER, s.arena_table - 2, arena);
            const uint32_t tables[4] = {0x035724, 0x035A64, 0x00BD20, 0x00BD40};
            const uint32_t dest[4] = {0x100918, 0x10091C, 0x100910, 0x100914};
            for (int i = 0; i < 4; i++) {
                // The top digits name the table and the low word the offset. With arena 8 the
                // second table gives 0x22220008, so swapped tables or destinations cannot pass.
                hx_rom_l(BOARD_MASTER, tables[i] + int16_t(arena), 0x11110000u * (i + 1) + arena);
            }
            hx_writes.clear();
            run(s.opening);
            // Skips the calls an ordinary frame makes first: head and list, plus LIST_C for
            // sequence b because timer 0 is below 180.
            EXPECT_TRUE(hx_calls_match({{RESET}, {s.setup}, {s.mailbox}}, {.from = s.b ? 3u : 2u}));
            for (int i = 0; i < 4; i++) {
                EXPECT_EQ(peek(dest[i], 4), 0x11110000u * (i + 1) + arena) << i;
            }
            EXPECT_EQ(peek(STATE), 11u);
        }
    }
}

TEST_F(IntroStates, CircleCameraFromTheLookupLong) {
    struct row { uint16_t angle; int16_t r; uint32_t lookup; uint16_t x, z; };
    // The high word of the long moves x from 0x4000 and the low word moves z from 0x8000, each by
    // the top 16 bits of word times radius. 0x7FFF * 10096 is 330815632, and divided by 65536 that
    // gives 5047; 0xC000 is -16384 and gives -2524.
    const row rows[] = {
        {0x0000, 10096, 0x00007FFF, 0x4000, uint16_t(0x8000 + 5047)},            // H 0, W max
        {0x4000, 10096, 0x7FFF0000, uint16_t(0x4000 + 5047), 0x8000},
        {0x8000, 10096, 0x0000C000, 0x4000, uint16_t(0x8000 - 2524)},           // W negative
        {0x1234, -10096, 0x40004000, uint16_t(0x4000 - 2524), uint16_t(0x8000 - 2524)},  // radius negative
    };
    for (const seq& s : SEQS) {
        for (const row& r : rows) {
            SCOPED_TRACE(testing::Message() << s.name << " angle " << r.angle);
            fresh();
            poke(TIMER, 200);
            poke(s.angle, r.angle);
            poke(s.angle + 2, uint16_t(r.r));
            lookup_long = r.lookup;
            run(s.circle);
            // Has to be an ASSERT, since the next line indexes the vector.
            ASSERT_EQ(lookup_args.size(), 1u);
            EXPECT_EQ(lookup_args[0], r.angle);
            EXPECT_EQ(peek(0x100BC0), r.x);
            EXPECT_EQ(peek(0x100BC4), r.z);
            EXPECT_EQ(peek(0x100BC6), r.angle) << "heading before the step";
            // The step wraps as a word: from angle 0 it goes to 0xFF4A.
            EXPECT_EQ(peek(s.angle), uint16_t(r.angle - 182));
            EXPECT_EQ(peek(0x100870), 6u);
            EXPECT_EQ(peek(TIMER), 199u);
        }
    }
}

TEST_F(IntroStates, CircleListAndPressBySequence) {
    for (const seq& s : SEQS) {
        for (uint16_t begun : {0, 1}) {
            fresh();
            // 299 is the highest timer at which sequence b takes a press. Its 128 afterwards is
            // the preset for the approach, not a counted value, while a merely counts to 298.
            poke(TIMER, 299);
            poke(PRESSED, 0x20);
            poke(s.begun, begun);
            run(s.circle);
            EXPECT_EQ(hx_calls_to(LIST_B), int(begun == 0)) << s.name;
            EXPECT_EQ(hx_calls_to(s.mailbox), 1);
            // b: a press below 300 ends the state without counting; a has no window
            EXPECT_EQ(peek(STATE), s.b ? 11u : 10u) << s.name;
            EXPECT_EQ(peek(TIMER), s.b ? 128u : 298u) << s.name;
        }
        fresh();
        // At 300 the press has no effect in either sequence, and both count down as usual.
        poke(TIMER, 300);
        poke(PRESSED, 0x30);
        run(s.circle);
        EXPECT_EQ(peek(TIMER), 299u) << s.name;
    }
}

TEST_F(IntroStates, CircleEndPresetsTheApproach) {
    for (const seq& s : SEQS) {
        for (uint16_t flag : {0, 1}) {
            SCOPED_TRACE(testing::Message() << s.name << " flag " << flag);
            fresh();
            // The count reaches 0 in this frame, which ends the state; the timer is then reloaded
            // with 128.
            poke(TIMER, 1);
            poke(s.flag, flag);
            // Distinct values show where each word of the record goes: the third, 0x3333, lands in
            // three places, and the fourth matches none of the words checked below.
            const uint16_t rec[6] = {0x1111, 0x2222, 0x3333, 0x4444, 0x5555, 0x6666};
            for (int i = 0; i < 6; i++) {
                hx_rom_w16(BOARD_MASTER, s.start + 2 * i, rec[i]);
            }
            // Not zero beforehand, so that the expected 0 proves a write.
            poke(0x100BE0, 7);
            run(s.circle);
            EXPECT_EQ(peek(STATE), 11u);
            EXPECT_EQ(peek(TIMER), 128u);
            EXPECT_EQ(sound_requests(0xA00838), std::vector<uint32_t>{0x00220040});
            EXPECT_EQ(sound_requests(), std::vector<uint32_t>{flag ? s.req_again : s.req_first});
            // Set whichever way the flag stood, so a later pass finds it set and takes req_again.
            EXPECT_EQ(peek(s.flag), 1u);
            EXPECT_EQ(peek(s.path_ptr, 4), s.path_list);
            const std::vector<std::pair<uint32_t, uint16_t>> words = {
                {0x100BC8, 0xC000}, {0x100B00, 0xC000}, {0x100BCA, 0},      {0x100B04, 0},
                {0x100100, 0x1111}, {0x100102, 0x2222}, {0x100106, 0x3333}, {0x100104, 0xFFB5},
                {0x100108, 0},      {0x10010A, 0},      {0x100BC0, 0x4000}, {0x100BC2, 0xBF36},
                {0x100BC4, 0x5555}, {0x100BC6, 0x3333}, {0x100B02, 0x3333}, {0x100BCC, 0x6666},
                {0x100BE0, 0}};
            for (const auto& [addr, v] : words) {
                EXPECT_EQ(peek(addr), v) << std::hex << addr;
            }
        }
    }
}

TEST_F(IntroStates, CircleEnteredAtZeroWraps) {
    for (const seq& s : SEQS) {
        fresh();
        poke(TIMER, 0);
        // Circle and approach test the counted value for zero, so 0 wraps to 0xFFFF and they go
        // on. The opening differs: it tests bit 15 and would end here.
        run(s.circle);
        EXPECT_EQ(peek(TIMER), 0xFFFFu);
        EXPECT_EQ(peek(STATE), 10u);
        fresh();
        poke(TIMER, 0);
        run(s.approach);
        EXPECT_EQ(peek(TIMER), 0xFFFFu);
        EXPECT_EQ(peek(STATE), 10u);
    }
}

TEST_F(IntroStates, ApproachReadsExactly32PathWords) {
    for (const seq& s : SEQS) {
        SCOPED_TRACE(s.name);
        fresh();
        // The checks below read memory, so the log of 128 frames is not needed.
        hx_log_writes(false);
        // Forty words although 32 are used: a 33rd read would add 33 to the sum and move the
        // pointer past path_list + 64.
        for (int i = 0; i < 40; i++) {
            hx_rom_w16(BOARD_MASTER, s.path_list + 2 * i, uint16_t(i + 1));
        }
        hx_rom_l(BOARD_MASTER, s.sound_table + 8, 0x00330040);
        poke(SUBSTATE, 2);
        poke(s.path_ptr, s.path_list, 4);
        poke(TIMER, 128);
        poke(0x100BC8, 0xC000);
        poke(0x100BC2, 0xBF36);
        poke(0x100BC4, 0x1000);
        // A step of -16, added to 0x100BC4 in each of the 128 frames: 0x1000 - 2048 is 0x0800.
        poke(0x100BCC, 0xFFF0);
        poke(ARENA, 0x0C);
        poke(0x901C2A, 0x0005);
        poke(0x901EA0, 4);
        poke(0x901D02, 0x0500);
        std::vector<uint16_t> phases;
        int frames = 0;
        // The limit of 200 keeps the loop finite should the state never end.
        while (peek(STATE) == 10 && frames < 200) {
            const uint16_t t = uint16_t(peek(TIMER));
            run(s.approach);
            frames++;
            phases.push_back(uint16_t(peek(0x9020F0)));
            // The timer before the frame decides: 128 to 81 gives 0, 80 to 49 gives 2, 48 to 1
            // gives 1. The middle stretch is 32 frames long, as many as there are path words.
            const uint16_t want = t >= 81 ? 0 : t >= 49 ? 2 : 1;
            EXPECT_EQ(phases.back(), want) << "timer " << t;
            EXPECT_EQ(peek(s.phase), want);
            EXPECT_EQ(peek(0x100BE0), t < 49 ? 1u : 0u) << "timer " << t;
            if (t == 65) {
                EXPECT_EQ(peek(0x900302), 0u) << "the colour words wait for timer 64";
            }
            if (t == 64) {
                EXPECT_EQ(peek(0x900302), 0x0Cu);
                EXPECT_EQ(peek(0x901C28), 0x05u);
            }
        }
        EXPECT_EQ(frames, 128);
        EXPECT_EQ(peek(s.path_ptr, 4), s.path_list + 64) << "32 words";
        // The words 1 to 32 add up to 528, which shows that each was added once.
        EXPECT_EQ(peek(0x100BC8), uint16_t(0xC000 + 32 * 33 / 2));
        EXPECT_EQ(peek(0x100BC2), 0xFF36u);
        EXPECT_EQ(peek(0x100BC4), uint16_t(0x1000 - 16 * 128));
        EXPECT_EQ(peek(SUBCMD), 16u);
        EXPECT_EQ(peek(STATE), 11u);
        EXPECT_EQ(peek(0x901D02), 0u);
        EXPECT_EQ(peek(0x901D04), 0u);
        EXPECT_EQ(peek(0x901F42), 0u);
        EXPECT_EQ(peek(0x901EA0), 5u);
    }
}

TEST_F(IntroStates, ApproachEndPostsItsRequests) {
    for (const seq& s : SEQS) {
        fresh();
        poke(TIMER, 1);
        poke(SUBSTATE, 0xFFFF);
        // SUBSTATE -1 times four bytes is the long just before the table.
        hx_rom_l(BOARD_MASTER, s.sound_table - 4, 0x00440082);
        run(s.approach);
        EXPECT_EQ(sound_requests(0xA00830), std::vector<uint32_t>{0x00200040});
        EXPECT_EQ(sound_requests(0xA00834), std::vector<uint32_t>{0x00210040});
        EXPECT_EQ(sound_requests(), std::vector<uint32_t>{0x00440082}) << "a signed index";
        // The ending frame makes no calls beyond the two of an ordinary one.
        EXPECT_TRUE(hx_calls_match({{VIEW_A}, {NEAR}}));
    }
}

TEST_F(IntroStates, BudgetOfAFrame) {
    // opening a at 241: every instruction but the request's three, the press read's three
    // and the end's fourteen; two stubs.
    poke(TIMER, 241);
    // 241 avoids the request at 240 and lies above the press limit of 180, so both branches are
    // skipped and 19 remain.
    EXPECT_EQ(run(SEQS[0].opening).insns, 37 - 3 - 3 - 14 + 2);
    // approach at 100: the colour words' two, the path step's seven and the ground
    // step's two skipped, the end's fourteen too; two stubs.
    fresh();
    // 100 lies above the points where the path (80), the colour words (64) and the ground step
    // (48) begin, so the shortest way through is counted, again 19.
    poke(TIMER, 100);
    EXPECT_EQ(run(SEQS[1].approach).insns, 42 - 2 - 7 - 2 - 14 + 2);
}

}  // namespace intro_t

}  // namespace intro_states_test
