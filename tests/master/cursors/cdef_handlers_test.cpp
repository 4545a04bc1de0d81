// The step handlers of chains C and D: every stepper moves its own word by
// its step within its limits and leaves the other words alone; every pair
// and single calls its steppers in order with its own return addresses.
#include <gtest/gtest.h>

#include <vector>

#include "tests/master/cursors/own_model_fixture.h"

namespace cdef_handlers_test {

using namespace omf;

// Runs routines of an emulated machine by their entry addresses and compares the words, registers
// and budget units they leave behind. The steppers table drives most of it: the first test runs
// each entry against the rows that edges() gives for its family and step, and the tests of pairs
// and singles take the same table as their list of stubs or of real routines. Two routines that
// move two words each have rows of their own. The last test keeps one memory state over three
// runs, so the order of those runs matters.
enum fam { RECENTRE, RAISE, LOWER };
struct stepper {
    uint32_t entry;
    fam f;
    uint32_t word;
    int step;  // 4, 8 or 1 (recentre: 4)
};

constexpr uint32_t AD0 = 0x100AD0, AD2 = 0x100AD2, AD4 = 0x100AD4, AD6 = 0x100AD6, AD8 = 0x100AD8, ADA = 0x100ADA;
// These words stop at 0 and 39 and move by 1, so their centre of 19 can be met exactly; the words
// above stop at 0 and 159 and step past their centre of 79.
constexpr uint32_t G0 = 0x10D366, G1 = 0x10D368, G2 = 0x10D36A, G3 = 0x10D36C;
// A stepper for a new word needs that word listed here too, or a stray write to it goes unseen.
const uint32_t all_words[] = {AD0, AD2, AD4, AD6, AD8, ADA, G0, G1, G2, G3};

// Chain C moves 0x100AD8 and 0x100ADA by 8 and its other words by 4. The table must hold each
// target named in callers, because the call-order test records only the entries it finds here.
const stepper steppers[] = {
    // chain C
    {0x03770E, RECENTRE, AD0, 4}, {0x037730, RECENTRE, AD2, 4}, {0x037752, RECENTRE, AD8, 4},
    {0x037784, RECENTRE, AD4, 4}, {0x0377A6, RECENTRE, AD6, 4}, {0x0377C8, RECENTRE, ADA, 4},
    {0x0378EA, RAISE, AD0, 4},    {0x037906, LOWER, AD0, 4},    {0x037920, RAISE, AD2, 4},
    {0x03793C, LOWER, AD2, 4},    {0x037956, RAISE, AD8, 8},    {0x037972, LOWER, AD8, 8},
    {0x0379BE, RAISE, AD4, 4},    {0x0379DA, LOWER, AD4, 4},    {0x0379F4, RAISE, AD6, 4},
    {0x037A10, LOWER, AD6, 4},    {0x037A2A, RAISE, ADA, 8},    {0x037A46, LOWER, ADA, 8},
    // chain D
    {0x037CAA, RECENTRE, AD0, 4}, {0x037CCC, RECENTRE, AD2, 4}, {0x037CF8, RECENTRE, AD4, 4},
    {0x037D1A, RECENTRE, AD6, 4}, {0x037DBC, RAISE, AD0, 8},    {0x037DD8, LOWER, AD0, 8},
    {0x037DF2, RAISE, AD2, 8},    {0x037E0E, LOWER, AD2, 8},    {0x037E62, RAISE, AD4, 8},
    {0x037E7E, LOWER, AD4, 8},    {0x037E98, RAISE, AD6, 8},    {0x037EB4, LOWER, AD6, 8},
    {0x0385BA, RAISE, G0, 1},     {0x0385D6, LOWER, G0, 1},     {0x0385F0, RAISE, G1, 1},
    {0x03860C, LOWER, G1, 1},     {0x03863E, RAISE, G2, 1},     {0x03865A, LOWER, G2, 1},
    {0x038674, RAISE, G3, 1},     {0x038690, LOWER, G3, 1},
};

// Word before, word after, budget units.
struct edge {
    uint16_t in, out;
    // A plain raise or lower costs 4 units and one cut off at its limit costs 5, so the count
    // tells the two apart even where the results agree.
    int64_t units;
};
std::vector<edge> edges(fam f, int step) {
    switch (f) {
    // Equal to 79 stays, below adds 4, above subtracts 4. Nothing cuts the step at the centre, so
    // 78 becomes 82, and a word on 76 or 80 swings between those two.
    case RECENTRE: return {{79, 79, 3}, {80, 76, 6}, {76, 80, 5}, {78, 82, 5}, {83, 79, 6}, {0, 4, 5}};
    case RAISE:
        // 155 + 4 fits, while 156 + 4 = 160 is cut to 159. 0xFFF0 counts as -16, so it rises to
        // -12 uncut; an unsigned comparison would turn it into 159.
        if (step == 4) return {{151, 155, 4}, {155, 159, 4}, {156, 159, 5}, {159, 159, 5}, {0xFFF0, 0xFFF4, 4}};
        if (step == 8) return {{151, 159, 4}, {152, 159, 5}, {150, 158, 4}, {155, 159, 5}, {0, 8, 4}};
        return {{38, 39, 4}, {39, 39, 5}, {0, 1, 4}, {18, 19, 4}};
    case LOWER:
        if (step == 4) return {{0, 0, 5}, {3, 0, 5}, {7, 3, 4}, {8, 4, 4}, {200, 196, 4}};
        // 8 - 8 = 0 is not below the limit and costs 4 units; 7 - 8 = -1 is cut to 0 and costs 5.
        if (step == 8) return {{0, 0, 5}, {3, 0, 5}, {7, 0, 5}, {8, 0, 4}, {9, 1, 4}};
        return {{0, 0, 5}, {1, 0, 4}, {20, 19, 4}, {39, 38, 4}};
    }
    // A new family needs its own case: with no rows, the loop over them checks nothing.
    return {};
}

TEST(CdefHandlers, EachStepperMovesOnlyItsWordByItsStepWithinItsLimits) {
    std::vector<uint32_t> real;
    for (const stepper& s : steppers) real.push_back(s.entry);
    for (const stepper& s : steppers) {
        for (const edge& e : edges(s.f, s.step)) {
            setup(real);
            // 0x5A5A lies far above both upper limits, so a stray raise would cut it to 159 or 39,
            // and a stray lower or recentre would subtract from it.
            for (uint32_t a : all_words) set_w(a, 0x5A5A);
            set_w(s.word, e.in);
            // D0 and A1 must come back unchanged. Chain C's interpreter depends on this for A1,
            // which already holds its second handler while the first one runs.
            qv_set_d(qvm_cpu, 0, 0x11111111u);
            qv_set_a(qvm_cpu, 1, 0x22222222);
            hx_result r = run(s.entry);
            ASSERT_TRUE(r.returned);
            EXPECT_EQ(w(s.word), e.out) << std::hex << s.entry << " from " << std::dec << e.in;
            EXPECT_EQ(r.insns, e.units) << std::hex << s.entry << " from " << std::dec << e.in;
            for (uint32_t a : all_words) {
                if (a != s.word) {
                    EXPECT_EQ(w(a), 0x5A5A) << std::hex << s.entry << " wrote " << a;
                }
            }
            EXPECT_EQ(qv_d(qvm_cpu, 0), 0x11111111u);
            EXPECT_EQ(qv_a(qvm_cpu, 1), 0x22222222u) << "the step interpreters keep A1 across a handler";
            EXPECT_TRUE(hx_calls.empty());
        }
    }
}

TEST(CdefHandlers, RecentrePairsMoveBothWordsByOneTowardNineteen) {
    struct member {
        uint32_t entry, w1, w2;
    };
    const member members[] = {{0x0384B6, G0, G1}, {0x0384F8, G2, G3}};
    struct pcase {
        uint16_t in1, in2, out1, out2;
        int64_t units;
    };
    // Each word costs 4 for a step up, 5 for a step down and 2 when it already is 19, plus 1 for
    // the whole routine: (18, 20) gives 10 and (19, 19) gives 5. The last row shows that distance
    // does not matter: 0 moves to 1 and 39 to 38.
    const pcase cases[] = {
        {18, 20, 19, 19, 4 + 5 + 1}, {19, 19, 19, 19, 2 + 2 + 1}, {20, 18, 19, 19, 5 + 4 + 1}, {0, 39, 1, 38, 4 + 5 + 1},
    };
    for (const member& m : members) {
        for (const pcase& k : cases) {
            setup({m.entry});
            for (uint32_t a : all_words) set_w(a, 0x5A5A);
            set_w(m.w1, k.in1);
            set_w(m.w2, k.in2);
            hx_result r = run(m.entry);
            ASSERT_TRUE(r.returned);
            EXPECT_EQ(w(m.w1), k.out1) << std::hex << m.entry;
            EXPECT_EQ(w(m.w2), k.out2) << std::hex << m.entry;
            EXPECT_EQ(r.insns, k.units) << std::hex << m.entry;
            for (uint32_t a : all_words) {
                if (a != m.w1 && a != m.w2) {
                    EXPECT_EQ(w(a), 0x5A5A);
                }
            }
        }
    }
}

// A pair or single: its entry, then each call's target and return address.
struct caller {
    uint32_t entry;
    // Listed in call order. The second return address less the first is the length of the second
    // call, 2 or 4 bytes.
    std::vector<std::pair<uint32_t, uint32_t>> calls;
};
const caller callers[] = {
    // chain C pairs
    {0x0376FE, {{0x03770E, 0x037702}, {0x037730, 0x037706}}},
    {0x037774, {{0x037784, 0x037778}, {0x0377A6, 0x03777C}}},
    {0x03798C, {{0x0378EA, 0x037990}, {0x03793C, 0x037992}}},
    {0x037994, {{0x0378EA, 0x037998}, {0x037920, 0x03799A}}},
    {0x03799C, {{0x037906, 0x0379A0}, {0x03793C, 0x0379A2}}},
    {0x0379A4, {{0x037906, 0x0379A8}, {0x037920, 0x0379AC}}},
    {0x037A60, {{0x0379BE, 0x037A64}, {0x037A10, 0x037A66}}},
    {0x037A68, {{0x0379BE, 0x037A6C}, {0x0379F4, 0x037A6E}}},
    {0x037A70, {{0x0379DA, 0x037A74}, {0x037A10, 0x037A76}}},
    {0x037A78, {{0x0379DA, 0x037A7C}, {0x0379F4, 0x037A80}}},
    // chain C singles (four of them twice, each copy with its own return)
    {0x037708, {{0x037752, 0x03770C}}},
    {0x03777E, {{0x0377C8, 0x037782}}},
    {0x0379AE, {{0x037972, 0x0379B0}}},
    {0x0379B2, {{0x037956, 0x0379B4}}},
    {0x0379B6, {{0x037972, 0x0379B8}}},
    {0x0379BA, {{0x037956, 0x0379BC}}},
    {0x037A82, {{0x037A46, 0x037A84}}},
    {0x037A86, {{0x037A2A, 0x037A88}}},
    {0x037A8A, {{0x037A46, 0x037A8C}}},
    {0x037A8E, {{0x037A2A, 0x037A90}}},
    // chain D pairs
    {0x037CA0, {{0x037CAA, 0x037CA4}, {0x037CCC, 0x037CA8}}},
    {0x037E28, {{0x037DBC, 0x037E2A}, {0x037E0E, 0x037E2C}}},
    {0x037E2E, {{0x037DBC, 0x037E30}, {0x037DF2, 0x037E32}}},
    {0x037E34, {{0x037DD8, 0x037E36}, {0x037E0E, 0x037E38}}},
    {0x037E3A, {{0x037DD8, 0x037E3C}, {0x037DF2, 0x037E3E}}},
    {0x037E40, {{0x037DBC, 0x037E44}, {0x037CCC, 0x037E48}}},
    {0x037E4A, {{0x037DD8, 0x037E4C}, {0x037CCC, 0x037E50}}},
    {0x037E52, {{0x037E0E, 0x037E54}, {0x037CAA, 0x037E58}}},
    {0x037E5A, {{0x037DF2, 0x037E5C}, {0x037CAA, 0x037E60}}},
    {0x037CEE, {{0x037CF8, 0x037CF2}, {0x037D1A, 0x037CF6}}},
    {0x037ECE, {{0x037E62, 0x037ED0}, {0x037EB4, 0x037ED2}}},
    {0x037ED4, {{0x037E62, 0x037ED6}, {0x037E98, 0x037ED8}}},
    {0x037EDA, {{0x037E7E, 0x037EDC}, {0x037EB4, 0x037EDE}}},
    {0x037EE0, {{0x037E7E, 0x037EE2}, {0x037E98, 0x037EE4}}},
    {0x037EE6, {{0x037E62, 0x037EEA}, {0x037D1A, 0x037EEE}}},
    {0x037EF0, {{0x037E7E, 0x037EF2}, {0x037D1A, 0x037EF6}}},
    {0x037EF8, {{0x037EB4, 0x037EFA}, {0x037CF8, 0x037EFE}}},
    {0x037F00, {{0x037E98, 0x037F02}, {0x037CF8, 0x037F06}}},
    {0x038626, {{0x0385BA, 0x038628}, {0x03860C, 0x03862A}}},
    {0x03862C, {{0x0385BA, 0x03862E}, {0x0385F0, 0x038630}}},
    {0x038632, {{0x0385D6, 0x038634}, {0x03860C, 0x038636}}},
    {0x038638, {{0x0385D6, 0x03863A}, {0x0385F0, 0x03863C}}},
    {0x0386AA, {{0x03863E, 0x0386AC}, {0x038690, 0x0386AE}}},
    {0x0386B0, {{0x03863E, 0x0386B2}, {0x038674, 0x0386B4}}},
    {0x0386B6, {{0x03865A, 0x0386B8}, {0x038690, 0x0386BA}}},
    {0x0386BC, {{0x03865A, 0x0386BE}, {0x038674, 0x0386C0}}},
};

TEST(CdefHandlers, PairsAndSinglesCallTheirStepsInOrderWithTheirReturnAddresses) {
    for (const caller& k : callers) {
        std::vector<std::pair<uint32_t, uint32_t>> seen;
        hx_actions actions;
        for (const stepper& s : steppers) {
            uint32_t a = s.entry;
            // On entry to a stub the top of the stack still holds the return address, so the four
            // bytes at A7 identify the call site. The list is captured by reference, so the run
            // must come before this turn of the loop ends.
            actions[a] = [&seen, a] { seen.push_back({a, hx_peek(BOARD_MASTER, qv_a(qvm_cpu, 7), 4)}); };
        }
        setup({k.entry}, actions);
        hx_result r = run(k.entry);
        ASSERT_TRUE(r.returned) << std::hex << k.entry;
        EXPECT_EQ(seen, k.calls) << std::hex << k.entry;
        // A pair costs 2 calls, 1 return and 2 stubs, 5 units in all; a single costs 3.
        EXPECT_EQ(r.insns, int64_t(k.calls.size() + 1 + k.calls.size())) << "its own calls and rts, one unit per stub";
    }
}

TEST(CdefHandlers, APairStepsBothWordsWithTheRealSteppers) {
    // The pairs do nothing but call, so their steppers must be real as well for the words to move.
    std::vector<uint32_t> real = {0x03798C, 0x037E40, 0x038638};
    for (const stepper& s : steppers) real.push_back(s.entry);
    setup(real);
    set_w(AD0, 156);
    set_w(AD2, 3);
    ASSERT_TRUE(run(0x03798C).returned);  // chain C: 0x100AD0 + 4, 0x100AD2 - 4
    EXPECT_EQ(w(AD0), 159);
    EXPECT_EQ(w(AD2), 0);
    // No setup comes between, so this run starts from the 159 and 0 of the first: 159 + 8 is cut
    // back to 159, and 0 moves up to 4.
    ASSERT_TRUE(run(0x037E40).returned);  // chain D: 0x100AD0 + 8, 0x100AD2 toward 79
    EXPECT_EQ(w(AD0), 159);
    EXPECT_EQ(w(AD2), 4);
    set_w(G0, 0);
    set_w(G1, 39);
    // Both words start at the limit they are pushed against, so neither moves.
    ASSERT_TRUE(run(0x038638).returned);  // 0x10D366 - 1, 0x10D368 + 1
    EXPECT_EQ(w(G0), 0);
    EXPECT_EQ(w(G1), 39);
}

}  // namespace cdef_handlers_test
