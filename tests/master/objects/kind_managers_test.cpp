// The eight kind managers against stubs of everything they call: the call
// sequence of each kind for a held and a free record with the kind state
// negative or not, the published words and block words, the second
// countdown of kinds 6 and 8, and the work table that the movement body is
// given after the nearest-shot routine has pointed A4 at the own shots.
#include <cstdint>
#include <vector>

#include "tests/master/objects/kind_run_fixture.h"

namespace kind_managers_test {

namespace {

using namespace krt;

// These addresses double as names in the call log: stubs are planted at them, and expected_calls()
// lists them in the order a manager must reach them.
constexpr uint32_t NEAREST = 0x01cbce, ATTACK = 0x01ceac, WANDER = 0x01d59a, GRID = 0x01d1de, AHEAD = 0x01d23e;
constexpr uint32_t BODY = 0x01c336, HDWELL = 0x01d3ea, ADWELL = 0x01d41a, TURN = 0x01d3b8, NEAR_LIMIT = 0x0227c0;
// CUR tells a manager which record to run, and C62 is the word that the second countdown of kinds
// 6 and 8 is compared with. The OUT_ words are preset to marks, so a word that was not published
// still holds its mark.
constexpr uint32_t CUR = 0x101c00, TAKEOVER = 0x101c40, WANDER_LIMIT = 0x101c54, STATE = 0x101c60, C62 = 0x101c62;
constexpr uint32_t OUT_MODE = 0x901840, OUT_STATE = 0x901842, OUT_BEFORE = 0x901844;
constexpr uint16_t O = 0x1500;

// One row describes how one kind departs from the common sequence. The tests find a row as
// kinds[kind - 1], so the rows must stay in kind order without gaps.
struct kind_desc {
    int kind;
    uint32_t entry;
    uint32_t cur_dist, target;   // target 0: none
    uint32_t table;
    uint32_t choose;             // 0: none
    bool attack;
    bool nearest;
    uint16_t wander_limit;
    uint16_t ahead;              // D2 of the look-up ahead; 0: none
    uint32_t block;              // the block word +42 (0: none)
};
const kind_desc kinds[] = {
    {1, 0x0181d8, 0x0182e4, 0x0182ee, 0x0182b0, 0x018f0a, true, false, 0x0600, 0x0300, 0x10cc9c},
    {2, 0x01931a, 0x01942a, 0x019434, 0x0193f6, 0x019e5c, true, true, 0x0600, 0x0300, 0x10ccc8},
    {3, 0x01a274, 0x01a350, 0x01a35a, 0x01a31c, 0x01ada6, true, true, 0x0c00, 0, 0},
    {4, 0x01b1b6, 0x01b2a0, 0x01b2aa, 0x01b26c, 0x01bea2, true, true, 0x0500, 0x0400, 0},
    {5, 0x01e7f6, 0x01e8e4, 0, 0x01e8b0, 0x01f388, true, true, 0x0600, 0x0300, 0},
    {6, 0x01f7a0, 0x01f8cc, 0x01f8d6, 0x01f898, 0, true, true, 0x0600, 0x0300, 0x10cdb0},
    {7, 0x020a66, 0x020b50, 0x020b5a, 0x020b1c, 0x0216e6, true, true, 0x0600, 0x0300, 0},
    {8, 0x021c10, 0x021d1e, 0x021d28, 0x021cda, 0, false, true, 0x0600, 0x0300, 0},
};
// Gives each kind its own stub address, 0x0f0300 for kind 3, so that the call log shows whose
// behaviour ran.
uint32_t behaviour(int kind) { return 0x0f0000 + 0x100 * uint32_t(kind); }

// A fresh board with the kind's manager real and everything else a stub;
// the behaviour stub sets mirror -90 = 0x33, the nearest-shot stub leaves A4
// at the own shots. The record: state offset 12 (state 3), mirror -28 = 40.
void start(const kind_desc& k, uint16_t hold, bool state_negative) {
    // Only the manager itself is real; whatever it may call has to be listed here to be answered
    // and logged.
    std::vector<uint32_t> stubs = {k.cur_dist, NEAREST, ATTACK, WANDER, GRID, AHEAD, BODY, HDWELL, ADWELL, TURN,
                                   NEAR_LIMIT, behaviour(k.kind)};
    // An address of 0 stands for a step the kind does not have, so it must not be planted as a
    // stub.
    if (k.target) stubs.push_back(k.target);
    if (k.choose) stubs.push_back(k.choose);
    fresh_real({k.entry}, stubs,
               {{behaviour(k.kind), [] { set_w(mir(O, -90), 0x33); }},
                {NEAREST, [] { qv_set_a(qvm_cpu, 4, 0x103a00); }}});
    // The state offset is a byte offset into a table of longs: offset 12 is entry 12 / 4 = 3.
    rom_l(k.table + 12, behaviour(k.kind));
    set_w(CUR, O);
    // Presets that differ from the expected results make each store visible: this word must be
    // cleared to 0, and 0x2222 below must become 20 or the 0x33 of the behaviour stub.
    set_w(mir(O, -118), 0x1111);
    set_w(mir(O, -92), 12);
    set_w(mir(O, -90), 0x2222);
    set_w(mir(O, -86), hold);
    set_w(mir(O, -28), 40);
    // A second countdown of 0 stands still, so kinds 6 and 8 do not reset the state unless a test
    // sets this word again after start().
    set_w(mir(O, -18), 0);
    // The grid call must receive this word in D0 and the look-up ahead the 0x6666 below; two
    // different marks show up a swap.
    set_w(mir(O, -116), 0x5555);
    set_w(0x100106, 0x6666);
    set_b(TAKEOVER, 0xFF);
    // Only the sign of the word matters here: 0xFFFF is negative as a signed word, 1 is not.
    set_w(STATE, state_negative ? 0xFFFF : 0x0001);
    set_w(OUT_MODE, 0xAAAA);
    set_w(OUT_STATE, 0xBBBB);
    set_w(OUT_BEFORE, 0xCCCC);
    // Emptied last, so that the lists read by hx_writes_at() hold only what the manager stores.
    hx_writes.clear();
    hx_fill_registers(qvm_cpu);
}

// Runs one pass after start() and checks that it came back with a balanced stack, no fatal code
// and no trap. The result is returned for its instruction count.
hx_result manage(const kind_desc& k) {
    hx_result r = run(k.entry);
    EXPECT_TRUE(r.returned && r.balanced);
    EXPECT_EQ(r.fatal, 0);
    EXPECT_TRUE(x68t_traps.empty());
    return r;
}

// The calls the manager must make, in the order of its kind.
std::vector<uint32_t> expected_calls(const kind_desc& k, bool held, bool state_negative) {
    std::vector<uint32_t> v = {k.cur_dist};
    if (k.target) v.push_back(k.target);
    // A hold suppresses the behaviour, the choice and the attack. On a free pass the behaviour
    // also needs a negative kind state, except for kind 8, which runs it regardless.
    bool runs = !held && (state_negative || k.kind == 8);
    if (!held) {
        if (runs) v.push_back(behaviour(k.kind));
        if (k.choose) v.push_back(k.choose);
        if (k.attack) v.push_back(ATTACK);
    }
    if (k.nearest) v.push_back(NEAREST);
    v.push_back(WANDER);
    // Kind 8 alone fetches its limit here, between the wander and the grid call.
    if (k.kind == 8) v.push_back(NEAR_LIMIT);
    v.push_back(GRID);
    if (k.ahead) v.push_back(AHEAD);
    // These four close a held pass as well as a free one, so a held record still moves.
    for (uint32_t a : {BODY, HDWELL, ADWELL, TURN}) v.push_back(a);
    return v;
}

using KindManagers = ::testing::Test;

TEST_F(KindManagers, EachKindCallsItsStepsInItsOrder) {
    for (const kind_desc& k : kinds) {
        // A hold of 1 still counts as held although it reaches 0 in this same pass: the test for
        // the hold comes before the count. A hold of 0 must stay 0 and not wrap to 0xFFFF.
        for (uint16_t hold : {uint16_t(0), uint16_t(1)}) {
            for (bool neg : {false, true}) {
                SCOPED_TRACE(testing::Message() << "kind " << k.kind << " hold " << hold << " state negative " << neg);
                start(k, hold, neg);
                manage(k);
                bool held = hold != 0;
                EXPECT_EQ(call_addrs(), expected_calls(k, held, neg));
                EXPECT_EQ(w(mir(O, -86)), 0) << "the hold countdown counts down to 0";
                EXPECT_EQ(w(mir(O, -118)), 0);
                EXPECT_EQ(b(TAKEOVER), 0);
                bool runs = !held && (neg || k.kind == 8);
                // Without a behaviour the pass ends with mode 20. With one, its 0x33 must survive,
                // so the 20 may not be stored after the behaviour has run.
                EXPECT_EQ(w(mir(O, -90)), runs ? 0x33 : 20);
                // The mode is published only on passes that run the behaviour; otherwise the mark
                // 0xAAAA stays.
                EXPECT_EQ(w(OUT_MODE), runs ? 0x33 : 0xAAAA);
                // the grid calls and the wander limit
                EXPECT_EQ(w(WANDER_LIMIT), k.wander_limit);
                EXPECT_TRUE(hx_calls_match({{GRID, {{HX_D0, 0x5555, HX_W}, {HX_D2, 0x0200, HX_W}}}}, {.only_listed = true}));
                if (k.ahead) {
                    EXPECT_TRUE(hx_calls_match({{AHEAD, {{HX_D0, 0x6666, HX_W}, {HX_D2, k.ahead, HX_W}}}}, {.only_listed = true}));
                }
                if (runs) {
                    // The behaviour is entered with its own address in A0, the state offset in D0,
                    // the state number 12 / 4 = 3 in D1, the three table bases in A2 to A4 and the
                    // record offset in D4.
                    EXPECT_TRUE(hx_calls_match({{behaviour(k.kind), {{HX_A0, behaviour(k.kind)}, {HX_D0, 12, HX_W}, {HX_D1, 3, HX_W},
                                                                     {HX_A2, SHARED}, {HX_A3, MIRROR}, {HX_A4, WORK}, {HX_D4, O, HX_W}}}},
                                               {.only_listed = true}));
                }
                // the published state and block words
                std::vector<uint32_t> block_writes;
                if (k.block) {
                    // The block word is written in stages and the list keeps each store in order:
                    // kind 2 on a free pass with a negative state gives 0x1000, 0x2000, 3, and on
                    // a held pass only 0x1000.
                    block_writes = {0x1000};
                    if (!held) block_writes.push_back(0x2000);
                    if (runs) block_writes.push_back(3);
                    EXPECT_EQ(hx_writes_at(k.block), block_writes);
                }
                std::vector<uint32_t> state_writes, before_writes;
                // Kind 5 stores 0xFFFF on held and free passes alike, before the state number, so
                // a pass that runs the behaviour gives 0xFFFF, 3.
                if (k.kind == 5) state_writes.push_back(0xFFFF);
                if (k.block) {
                    // Kinds with a block word publish its last value as the state. Kind 1 does so
                    // even when held (0x1000), kinds 2 and 6 only when free. The 10 is the preset
                    // 40 of mirror -28 divided by 4.
                    if (k.kind == 1 || !held) {
                        state_writes.push_back(block_writes.back());
                        before_writes.push_back(10);
                    }
                } else if (runs) {
                    state_writes.push_back(3);
                }
                EXPECT_EQ(hx_writes_at(OUT_STATE), state_writes);
                EXPECT_EQ(hx_writes_at(OUT_BEFORE), before_writes);
            }
        }
    }
}

// The nearest-shot stub leaves A4 at 0x103a00, so a manager that does not reload A4 before the
// body call fails here. Kind 1 makes no such call and covers the plain case.
TEST_F(KindManagers, TheMovementBodyAlwaysGetsTheWorkTable) {
    for (const kind_desc& k : kinds) {
        SCOPED_TRACE(k.kind);
        start(k, 0, true);
        manage(k);
        EXPECT_TRUE(hx_calls_match({{BODY, {{HX_A2, SHARED}, {HX_A3, MIRROR}, {HX_A4, WORK}, {HX_D4, O, HX_W}}}},
                                   {.only_listed = true}));
    }
}

TEST_F(KindManagers, WithTheRealBodyNothingIsWrittenOverTheOwnShots) {
    for (int kind : {2, 5, 8}) {
        SCOPED_TRACE(kind);
        const kind_desc& k = kinds[kind - 1];
        // With the body real, the routines it calls in turn must be stubs too, hence the longer
        // list.
        std::vector<uint32_t> stubs = {k.cur_dist, NEAREST, ATTACK, WANDER, GRID, AHEAD, HDWELL, ADWELL, TURN, NEAR_LIMIT,
                                       behaviour(k.kind), 0x01c61c, 0x01ca2c, 0x02a238, 0x02a234, 0x02a1c2, 0x02a0b4,
                                       0x01ca7c, 0x01c6fa};
        if (k.target) stubs.push_back(k.target);
        if (k.choose) stubs.push_back(k.choose);
        fresh_real({k.entry, BODY}, stubs, {{NEAREST, [] { qv_set_a(qvm_cpu, 4, 0x103a00); }}});
        // All eleven mode entries lead to one stub, so whichever mode the pass ends with finds a
        // routine.
        for (int m = 0; m < 11; m++) rom_l(0x01c6ce + 4 * m, 0x01c6fa);
        rom_l(k.table + 12, behaviour(k.kind));
        set_w(CUR, O);
        set_w(mir(O, -92), 12);
        set_w(mir(O, -72), 60);   // a forward drive, so the speeds change
        set_w(mir(O, -56), 1);
        set_w(mir(O, -54), 1);
        set_w(mir(O, 0), 0x4000);
        hx_writes.clear();
        manage(k);
        // The range is the 64 bytes at 0x103a00 + 0x1500 = 0x104f00. A speed stored at
        // displacement 50 through a stale A4 would land at 0x104f32, inside it.
        for (uint32_t a : written()) {
            EXPECT_FALSE(a >= 0x103a00 + O && a < 0x103a00 + O + 64) << std::hex << a << " written over the shot records";
        }
        // Proves that the body really stored a speed; without this the loop above would also pass
        // if nothing had been written.
        EXPECT_EQ(w(WORK + O + 50), 120) << "the speed is kept in the work table";
    }
}

TEST_F(KindManagers, KindsSixAndEightResetTheStateWhenTheSecondCountdownMeetsTheKindWord) {
    struct count_case {
        const char* what;
        uint16_t before, c62;
        uint16_t after;
        bool reset;
    };
    // The compare uses the value before the count: 6 against 5 counts to 5 and yet does not reset.
    // Zero against zero is equal but does not reset either, because a countdown at 0 is idle.
    const count_case cases[] = {
        {"0 stays 0", 0, 0, 0, false},
        {"equal before the count: reset", 5, 5, 4, true},
        {"differs", 6, 5, 5, false},
        {"1 meets 1", 1, 1, 0, true},
    };
    for (int kind : {6, 8}) {
        const kind_desc& k = kinds[kind - 1];
        for (const count_case& c : cases) {
            SCOPED_TRACE(testing::Message() << "kind " << kind << ": " << c.what);
            start(k, 0, false);
            set_w(mir(O, -18), c.before);
            set_w(C62, c.c62);
            // A reset changes two words: the state offset goes from 12 to 0, and this mark of 77
            // becomes 120.
            set_w(mir(O, -94), 77);
            manage(k);
            EXPECT_EQ(w(mir(O, -18)), c.after);
            EXPECT_EQ(w(mir(O, -92)), c.reset ? 0 : 12);
            EXPECT_EQ(w(mir(O, -94)), c.reset ? 120 : 77);
        }
    }
    // kind 6 counts only on free passes, kind 8 on held ones too
    for (int kind : {6, 8}) {
        SCOPED_TRACE(kind);
        start(kinds[kind - 1], 1, false);
        set_w(mir(O, -18), 9);
        manage(kinds[kind - 1]);
        EXPECT_EQ(w(mir(O, -18)), kind == 6 ? 9 : 8);
    }
}

TEST_F(KindManagers, AStateOffsetOf0x8000OrMoreReadsBelowTheTable) {
    const kind_desc& k = kinds[2];
    start(k, 0, true);
    // The offset is taken as a signed word, so 0xFFFC means -4 and selects the long just below the
    // table. The state number comes from an unsigned shift instead: 0xFFFC / 4 = 0x3FFF, not -1.
    set_w(mir(O, -92), 0xFFFC);
    rom_l(k.table - 4, behaviour(k.kind));
    manage(k);
    EXPECT_TRUE(hx_calls_match({{behaviour(k.kind), {{HX_D0, 0xFFFC, HX_W}, {HX_D1, 0x3FFF, HX_W}}}}, {.only_listed = true}));
    EXPECT_EQ(hx_writes_at(OUT_STATE), std::vector<uint32_t>{0x3FFF});
}

TEST_F(KindManagers, BudgetUnitsOfAHeldAndAFreePass) {
    // units of the manager itself (each stub costs one more)
    struct units_case {
        int kind;
        int held, free_running;
    };
    const units_case cases[] = {{1, 33, 45}, {2, 30, 46}, {3, 26, 37}, {4, 29, 40},
                                {5, 29, 40}, {6, 30, 47}, {7, 29, 40}, {8, 32, 39}};
    for (const units_case& u : cases) {
        const kind_desc& k = kinds[u.kind - 1];
        for (bool held : {true, false}) {
            SCOPED_TRACE(testing::Message() << "kind " << u.kind << (held ? " held" : " free"));
            start(k, held ? 1 : 0, true);
            // The log holds one entry per stub call, and each stub costs one unit, so the
            // difference is the manager's own cost. Kind 1 on a free pass makes 12 calls, so its
            // 45 units show as 57 in r.insns.
            hx_result r = manage(k);
            EXPECT_EQ(r.insns - int64_t(hx_calls.size()), held ? u.held : u.free_running);
        }
    }
}

}  // namespace

}  // namespace kind_managers_test
