// The pose side of chain B: the step interpreter's handler choice and pose
// tables (0x03B912 for both of the second group, A2 and A3 swapped there), the
// follow family (steps of 6, set to the axis, the entries at the ends and at
// -32768), and the settle routine's band, entered directly.
#include "tests/master/cursors/cursors_fixture.h"

namespace pose_b_test {

namespace {

using namespace ct;

// SETTLE_B and FOLLOW_B1 both write the pose word 0x10165A, and SETTLE_B and FOLLOW_B2 both write
// 0x10165E, so each test picks which of them run for real.
constexpr uint32_t STEPS_B = 0x03620C, SETTLE_B = 0x0362E2, FOLLOW_B1 = 0x0363D2, FOLLOW_B2 = 0x03646A;
constexpr uint32_t POSE = 0x101650;

class PoseB : public Cursors {
protected:
    // Each table gets its own high digit and the entry number below it, so a pose word shows both
    // the table and the index it came from. The 40-word tables are indexed by a word of 0 to 159
    // divided by 4; the 160-word ones hold an entry for each follow value from -80 to 79.
    // Neighbouring tables touch, so an index one too far shows up as the next table's digit.
    static void plant_pose_tables() {
        for (int i = 0; i < 40; ++i) {
            rom_w(0x03B8C2 + 2 * i, uint16_t(0x1000 + i));
            rom_w(0x03B912 + 2 * i, uint16_t(0x2000 + i));
            rom_w(0x03677C + 2 * i, uint16_t(0x3000 + i));
            rom_w(0x0367CC + 2 * i, uint16_t(0x4000 + i));
        }
        for (int i = 0; i < 160; ++i) {
            rom_w(0x0373AC + 2 * i, uint16_t(0x5000 + i));
            rom_w(0x0374EC + 2 * i, uint16_t(0x6000 + i));
        }
    }
};

TEST_F(PoseB, StepsCallTheChosenHandlersThenReadTheTablesThenFollow) {
    fresh({STEPS_B});
    plant_pose_tables();
    // Each slot of the two 16-entry handler tables gets its own address, so the call log tells
    // which index was used. Slots 9 and 6 are left for the stubs with actions below.
    for (int i = 0; i < 16; ++i) {
        rom_l(0x03659E + 4 * i, 0x037000 + 0x10 * i);
        rom_l(0x0365DE + 4 * i, 0x037200 + 0x10 * i);
        if (i != 9) hx_stub(qvm_rt, 0x037000 + 0x10 * i);
        if (i != 6) hx_stub(qvm_rt, 0x037200 + 0x10 * i);
    }
    // The reads come after each handler's step.
    hx_stub(qvm_rt, 0x037090, [] { set_w(0x100AD2, 20); });
    hx_stub(qvm_rt, 0x037260, [] { set_w(0x100AD6, 159); });
    // Only the low four bits choose: 0xFFF9 gives entry 9 of the first table and 0x0106 entry 6 of
    // the second.
    set_w(0x100AC4, 0xFFF9);
    set_w(0x100AC0, 0x0106);
    // The 3 and the last 0 are stale values that the handlers replace with 20 and 159; a table
    // read made too early would give entry 0 for both.
    const uint16_t ad[4] = {8, 3, 40, 0};
    for (int i = 0; i < 4; ++i) set_w(0x100AD0 + 2 * i, ad[i]);
    run(STEPS_B);
    EXPECT_TRUE(hx_calls_match({{0x037090}, {0x037260}, {FOLLOW_B1}, {FOLLOW_B2}}));
    // Indices: 0x100AD0 8 -> 2, 0x100AD2 20 -> 5, 0x100AD4 40 -> 10, 0x100AD6 159 -> 39.
    EXPECT_EQ(words_of(POSE, 8), (std::vector<uint16_t>{0x1000 + 2, 0x2000 + 5, 0x2000 + 10, 0x2000 + 39, 0x4000 + 2,
                                                         0x3000 + 5, 0x3000 + 10, 0x4000 + 39}));
    EXPECT_EQ(qv_a(qvm_cpu, 1), 0x03B912u);
    EXPECT_EQ(qv_a(qvm_cpu, 2), 0x0367CCu);
    EXPECT_EQ(qv_a(qvm_cpu, 3), 0x03677Cu);
}

TEST_F(PoseB, TheFollowRoutinesOverwriteTheirPoseWordsInTheSameCall) {
    fresh({STEPS_B, FOLLOW_B1, FOLLOW_B2});
    plant_pose_tables();
    // Every slot leads to one idle stub, so the choice of handler plays no part here.
    for (int i = 0; i < 16; ++i) {
        rom_l(0x03659E + 4 * i, 0x037000);
        rom_l(0x0365DE + 4 * i, 0x037000);
    }
    hx_stub(qvm_rt, 0x037000);
    set_w(0x10D356, 10);
    set_w(0x100AB6, 100);
    set_w(0x10D358, uint16_t(-10));
    set_w(0x100AB4, uint16_t(-100));
    run(STEPS_B);
    // 10 steps to 16 and entry 16 + 80 = 96. This is the sixth pose word, which the interpreter
    // first fills from its own table, so the follow routine must run after that.
    EXPECT_EQ(w(0x10165A), 0x5000 + 96);   // follow 16
    EXPECT_EQ(w(0x10165E), 0x6000 + 64);   // follow -16
    EXPECT_EQ(qv_a(qvm_cpu, 0), 0x0374ECu);
}

// The entry is the new follow value plus 80, held to 0 to 159: 6 gives 86, while 85 would give 165
// and is held to 159. The exception is -32768, which gives the middle entry 80 instead of 0.
struct follow_case {
    int16_t follow, axis, after;
    int entry;
};
const follow_case follows[] = {
    {0, 20, 6, 86},           {0, -20, -6, 74},         {0, 3, 3, 83},           {0, -3, -3, 77},
    {10, 10, 10, 90},         {73, 79, 79, 159},        {74, 80, 80, 159},       {-73, -79, -79, 1},
    {-74, -80, -80, 0},       {79, 200, 85, 159},       {-79, -200, -85, 0},     {-32768, -32768, -32768, 80},
    // Only bit 15 of the difference counts: 0x8000 - 0x7FF0 is 16, so up.
    {0x7FF0, -32768, 0x7FF6, 159},
};

TEST_F(PoseB, TheFollowWordStepsBy6ToTheAxisAndPicksItsEntry) {
    struct twin {
        uint32_t entry, follow, axis, table, pose;
    };
    // The axis words are crossed: the lower follow word goes with the higher axis word.
    const twin twins[] = {{FOLLOW_B1, 0x10D356, 0x100AB6, 0x0373AC, 0x10165A},
                          {FOLLOW_B2, 0x10D358, 0x100AB4, 0x0374EC, 0x10165E}};
    for (const twin& t : twins) {
        for (const follow_case& k : follows) {
            fresh({t.entry});
            plant_pose_tables();
            set_w(t.follow, uint16_t(k.follow));
            set_w(t.axis, uint16_t(k.axis));
            hx_fill_registers(qvm_cpu);
            run(t.entry);
            SCOPED_TRACE(testing::Message() << std::hex << t.entry << std::dec << " follow " << k.follow << " axis " << k.axis);
            EXPECT_EQ(int16_t(w(t.follow)), k.after);
            EXPECT_EQ(w(t.pose), hx_peek(BOARD_MASTER, t.table + 2 * k.entry, 2));
            // D1 keeps the follow word as it was before the step, not the stored result.
            EXPECT_EQ(qv_d<uint16_t>(qvm_cpu, 1), uint16_t(k.follow));
            EXPECT_EQ(qv_d<uint16_t>(qvm_cpu, 2), uint16_t(k.axis));
            EXPECT_EQ(qv_a(qvm_cpu, 0), t.table);
            std::set<uint32_t> others = written();
            // Apart from the follow word, the pose word must be the sole write.
            others.erase(t.follow);
            EXPECT_EQ(others, std::set<uint32_t>{t.pose});
            // D3 to D7 and A1 to A6 must survive; D0 to D2 and A0 are free to change.
            hx_expect_kept(qvm_cpu, 0xF8, 0x7E);
        }
    }
}

struct settle_case {
    int16_t in, before, after;
};
// For inputs from -32 to 31 the follow word moves up to 8 towards 64 without passing it, so 60 and
// 66 both land on 64. Outside the band the input drives it, held to 0 to 128, and the two edges
// differ: 32 adds 8, but -33 takes off just 1.
const settle_case settles[] = {
    {-32, 64, 64}, {31, 0, 8},     {31, 60, 64},   {31, 128, 120}, {31, 66, 64},   {0, 72, 64},
    {32, 100, 108}, {32, 125, 128}, {1000, 0, 128}, {-33, 64, 63},  {-33, 0, 0},    {-1000, 64, 0},
};

TEST_F(PoseB, SettleMovesOutsideTheBandAndReturnsTo64InsideIt) {
    for (const settle_case& k : settles) {
        fresh({SETTLE_B});
        // These are 17 pairs of words, one pair for each 8 units of 0 to 128; at 128 the pair is
        // 16, words 32 and 33.
        for (int i = 0; i < 34; ++i) rom_w(0x03638E + 2 * i, uint16_t(0x7000 + i));
        set_w(0x100310, uint16_t(k.in));
        set_w(0x10D354, uint16_t(k.before));
        run(SETTLE_B);
        SCOPED_TRACE(testing::Message() << "word " << k.in << " follow " << k.before);
        EXPECT_EQ(int16_t(w(0x10D354)), k.after);
        EXPECT_EQ(w(0x10165A), 0x7000 + 2 * (k.after / 8));
        EXPECT_EQ(w(0x10165E), 0x7000 + 2 * (k.after / 8) + 1);
        EXPECT_EQ(qv_a(qvm_cpu, 0), 0x03638Eu);
    }
}

}  // namespace

}  // namespace pose_b_test
