// Cursor chain D (vehicle type 4): fourteen models, the first angles with
// half a cursor pose added or taken by part, the third angle -(3P + angle),
// the followers trailing the analog words, and the part tables by mode.
#include <gtest/gtest.h>

#include <vector>

#include "tests/master/cursors/own_model_fixture.h"

namespace chain_d_test {

using namespace omf;

// Runs the routines of cursor chain D on planted memory and compares what they draw and store with
// values worked out here. world() fills the ROM tables by formula, so an expected value tells
// which entry it came from. Each test calls setup() with the routines to run for real, then
// world(), then makes its own changes, since world() would overwrite earlier ones. STEPS turns
// cursor words into poses, FOLLOW1 and FOLLOW2 replace some of them, and CHAIN builds six parts
// from the result.
constexpr uint32_t ROOT = 0x032136, DRAW = 0x03214C, CHAIN = 0x0321C4, STEPS = 0x037A92, FOLLOW1 = 0x037B50,
                   FOLLOW2 = 0x037BF0;
constexpr int16_t OX = -500, OY = 700, OZ = 9000;
constexpr uint16_t A8 = 0x0400, HEAD = 0x0800, A10 = 0x0C00;

uint16_t pose_a(int row) { return uint16_t(0xF000 + row); }  // negative: the halving keeps the sign
uint16_t pose_b(int row) { return uint16_t(0x0200 + row); }
uint16_t follow_entry(int i) { return uint16_t(0x3000 + 3 * i); }
uint16_t angle_g(int k) { return uint16_t(0x0010 * (k + 1)); }

// Plants six ten-byte records: two models, 50 apart, then three offset words. The base tells the
// tables apart and the offsets tell parts and axes apart: base 100 with k = 2 gives models 102 and
// 152 and offsets 20, 21 and 22.
void part_table(uint32_t at, uint16_t base) {
    for (int k = 0; k < 6; k++) {
        const uint16_t rec[5] = {uint16_t(base + k), uint16_t(base + 50 + k), uint16_t(10 * k), uint16_t(10 * k + 1),
                                 uint16_t(10 * k + 2)};
        for (int i = 0; i < 5; i++) rom_w(at + 10 * k + 2 * i, rec[i]);
    }
}

void world() {
    vehicle(OX, OY, OZ, A8, HEAD, A10);
    part_table(0x03250E, 100);
    part_table(0x03254A, 200);
    part_table(0x032586, 300);
    for (int k = 0; k < 6; k++) rom_w(0x0325C2 + 2 * k, angle_g(k));
    for (int i = 0; i < 40; i++) {
        rom_w(0x03B8C2 + 2 * i, pose_a(i));
        rom_w(0x03B912 + 2 * i, pose_b(i));
    }
    for (int i = 0; i < 160; i++) rom_w(0x038188 + 2 * i, follow_entry(i));
    for (int i = 0; i < 16; i++) {
        rom_l(0x037D3C + 4 * i, 0x037CA0);
        rom_l(0x037D7C + 4 * i, 0x037CEE);
    }
    set_w(0x100AD0, 76);
    set_w(0x100AD2, 80);
    set_w(0x100AD4, 8);
    set_w(0x100AD6, 12);
    // Each follower starts on its target and so holds its value: 10 gives entry 90 and -20 gives
    // entry 60.
    set_w(0x10D362, 10);
    set_w(0x100AB6, 10);
    set_w(0x10D364, uint16_t(-20));
    set_w(0x100AB4, uint16_t(-20));
}

TEST(ChainD, FourteenModelsWithHalfPosesSignedByPartAndTheThirdAngleMinusThreePPlusAngle) {
    setup({ROOT, DRAW, CHAIN, STEPS, FOLLOW1, FOLLOW2});
    world();
    set_w(VIEW, 1);
    ASSERT_TRUE(run(ROOT).returned);
    ASSERT_EQ(outs.size(), 14u);
    EXPECT_EQ(outs[0].model, 62);
    EXPECT_EQ(outs[1].model, 83);
    EXPECT_EQ(outs[1].a1, A8);
    // A cursor word divided by four is the pose row: 76 gives 19 and 8 gives 2. The step handlers
    // are not in the setup() list here, so the words keep their planted values.
    const int16_t q1 = int16_t(pose_a(19)), q2 = int16_t(pose_b(2));   // 0x101650/58, 0x101654/5C
    const int16_t p1 = int16_t(follow_entry(90)), p2 = int16_t(follow_entry(60));  // the followers
    // The halving comes before the negation and rounds down: q1 is 0xF013, or -4077, so part 1
    // adds -2039 and part 5 adds 2039, where negating first would give 2038. Parts 3 and 4 take no
    // pose.
    const int16_t half[6] = {int16_t(q1 >> 1), int16_t(-(q2 >> 1)), 0, 0, int16_t(-(q1 >> 1)), int16_t(q2 >> 1)};
    const int16_t third[6] = {p1, p2, p1, p2, p1, p2};
    for (int k = 0; k < 6; k++) {
        const out_entry& e = outs[2 + 2 * k];
        const out_entry& m = outs[3 + 2 * k];
        EXPECT_EQ(e.routine, VIEW_OBJECT);
        EXPECT_EQ(m.routine, VIEW_OBJECT_ANIM);
        EXPECT_EQ(e.model, 100 + k) << k;
        EXPECT_EQ(m.model, 150 + k) << k;
        EXPECT_EQ(e.x, OX + turned(int16_t(10 * k), 0)) << k;
        EXPECT_EQ(e.z, OZ + turned(int16_t(10 * k + 2), 2)) << k;
        EXPECT_EQ(e.a1, uint16_t(A8 + half[k] + angle_g(k))) << "part " << k + 1;
        EXPECT_EQ(e.a2, HEAD) << k;
        // For part 1 the follower entry is 0x310E, so 3P is 0x932A, adding A10 gives 0x9F2A, and
        // the negation in 16 bits leaves 0x60D6.
        EXPECT_EQ(e.a3, uint16_t(-(3 * third[k] + A10))) << "part " << k + 1;
        EXPECT_EQ(m.seq, k + 1);
    }
    EXPECT_EQ(w(SEQ), 7);
    EXPECT_EQ(qv_a(qvm_cpu, 3), 0x0325CEu);
    EXPECT_EQ(qv_a(qvm_cpu, 5), 0x03250Eu + 60);
    EXPECT_EQ(qv_a(qvm_cpu, 6), 0x101660u);
}

TEST(ChainD, TheSecondCursorWordsMoveButDoNotShow) {
    std::vector<out_entry> runs[2];
    for (int i = 0; i < 2; i++) {
        setup({ROOT, DRAW, CHAIN, STEPS, FOLLOW1, FOLLOW2});
        world();
        set_w(0x100AD2, i ? 120 : 76);
        set_w(0x100AD6, i ? 3 : 12);
        ASSERT_TRUE(run(ROOT).returned);
        runs[i] = outs;
    }
    ASSERT_EQ(runs[0].size(), runs[1].size());
    for (size_t k = 0; k < runs[0].size(); k++) {
        EXPECT_EQ(runs[0][k].a1, runs[1][k].a1) << k;
        EXPECT_EQ(runs[0][k].a2, runs[1][k].a2) << k;
        EXPECT_EQ(runs[0][k].a3, runs[1][k].a3) << k;
    }
}

TEST(ChainD, FollowersTrailTheirAxisBySixAndPickTheClampedEntry) {
    struct trail {
        int16_t from, axis;
        std::vector<int16_t> path;
    };
    // A step of six is cut short at the target: 18 would go to 24, so it takes 20 and then holds.
    // Memory is set up once per trail, because each call continues from the value stored by the
    // last.
    const trail trails[] = {
        {0, 20, {6, 12, 18, 20, 20}},
        {0, -1, {-1, -1}},
        {30, 10, {24, 18, 12, 10}},
    };
    for (const trail& t : trails) {
        setup({FOLLOW1});
        world();
        set_w(0x10D362, uint16_t(t.from));
        set_w(0x100AB6, uint16_t(t.axis));
        for (int16_t f : t.path) {
            ASSERT_TRUE(run(FOLLOW1).returned);
            EXPECT_EQ(int16_t(w(0x10D362)), f) << t.from << " to " << t.axis;
            EXPECT_EQ(w(0x10165A), follow_entry(f + 80));
            EXPECT_EQ(w(0x101652), follow_entry(f + 80));
        }
    }
    // Follower 2 at its target: the entry of the value, written four times.
    struct entry_case {
        int16_t f;
        int entry;
    };
    // The index f + 80 is held within 0 to 159, so 80 and 200 both give 159; -32768 is the
    // exception and gives 80, the entry of 0. Only the index is clamped: the stored value stays,
    // even at 200.
    const entry_case entries[] = {{79, 159}, {80, 159}, {-79, 1}, {-80, 0}, {200, 159}, {-200, 0}, {-32768, 80}};
    for (const entry_case& k : entries) {
        setup({FOLLOW2});
        world();
        set_w(0x10D364, uint16_t(k.f));
        set_w(0x100AB4, uint16_t(k.f));
        ASSERT_TRUE(run(FOLLOW2).returned);
        EXPECT_EQ(int16_t(w(0x10D364)), k.f);
        for (uint32_t a : {0x10D35Eu, 0x10D360u, 0x10165Eu, 0x101656u})
            EXPECT_EQ(w(a), follow_entry(k.entry)) << k.f << " at " << std::hex << a;
        EXPECT_EQ(w(0x10165A), 0) << "follower 2 leaves follower 1's words alone";
    }
}

TEST(ChainD, ModesChooseThePosesThePartTableAndTheTurning) {
    const uint16_t modes[] = {0, 1, 2, 3, 9};
    const uint16_t shared[3][2] = {{0, 1}, {1, 0}, {1, 1}};
    for (uint16_t mode : modes) {
        for (const auto& s : shared) {
            setup({CHAIN});
            world();
            // STEPS is not run for real here, so modes that keep these words pass them on as
            // planted: 0x0100 gives 0x80 as a half and 0x300 as a triple. The other modes must
            // clear them.
            for (int i = 0; i < 8; i++) set_w(0x101650 + 2 * i, 0x0100);
            set_w(MODE, mode);
            set_w(SHARED_GAME, s[0]);
            set_w(CABINET, s[1]);
            ASSERT_TRUE(run(CHAIN).returned);
            bool steps = mode == 0 || mode == 2;
            EXPECT_EQ(hx_calls_to(STEPS), steps ? 1 : 0);
            ASSERT_EQ(outs.size(), 12u);
            uint16_t base = mode != 1 ? 100 : (s[0] && s[1]) ? 300 : 200;
            EXPECT_EQ(outs[0].model, base) << mode;
            EXPECT_EQ(outs[10].model, base + 5) << mode;
            // Part 2 has the x offset 10. Mode 1 adds it as it stands, while the other modes add
            // it turned.
            EXPECT_EQ(outs[2].x, OX + (mode == 1 ? int16_t(10) : turned(10, 0))) << mode;
            EXPECT_EQ(outs[0].a1, uint16_t(A8 + (steps ? 0x80 : 0) + angle_g(0))) << mode;
            EXPECT_EQ(outs[0].a3, uint16_t(-((steps ? 0x300 : 0) + A10))) << mode;
        }
    }
}

TEST(ChainD, StepsCallOneHandlerPerCodeBeforeReadingTheWords) {
    // The real recentring pairs: 0x100AD0 76 -> 80 shows in the same call.
    setup({STEPS, FOLLOW1, FOLLOW2, 0x037CA0, 0x037CAA, 0x037CCC, 0x037CEE, 0x037CF8, 0x037D1A});
    world();
    set_w(0x100AC4, 0xABC5);
    set_w(0x100AC0, 0x0002);
    rom_l(0x037D3C + 4 * 5, 0x037CA0);
    rom_l(0x037D3C + 4 * 0xC, 0x037E28);  // would raise 0x100AD0: the upper bits are not used
    ASSERT_TRUE(run(STEPS).returned);
    EXPECT_EQ(w(0x100AD0), 80);
    // 80 / 4 picks row 20; reading the word before its handler ran would have given row 19.
    EXPECT_EQ(w(0x101650), pose_a(20));
    EXPECT_EQ(w(0x101658), pose_a(20));
    EXPECT_EQ(w(0x100AD4), 12);
    EXPECT_EQ(w(0x101654), pose_b(3));
    EXPECT_EQ(w(0x10165C), pose_b(3));
    EXPECT_EQ(w(0x101652), follow_entry(90)) << "the follower replaces 0x100AD2's pose";
    EXPECT_EQ(w(0x10165E), follow_entry(60));
    EXPECT_EQ(qv_a(qvm_cpu, 0), 0x038188u);
    EXPECT_EQ(qv_a(qvm_cpu, 1), 0x03B912u);
}

}  // namespace chain_d_test
