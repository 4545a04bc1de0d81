// Cursor chain A (vehicle type 0) with a planted view matrix (diagonal
// 0x4000, a quarter): the layouts, rotation and pose clearing of each mode,
// the eleven output calls of a run, the recoil rows and their floor, and the
// pose steps (handler choice by the low four bits, the pose tables, the 76/80
// alternation of the recentring handlers).
#include "tests/master/cursors/cursors_fixture.h"

namespace chain_a_test {

namespace {

using namespace ct;

constexpr uint32_t ROOT_A = 0x030450, DRAW_A = 0x03046A, BODY_A = 0x0304E2, CHAIN_A = 0x0306BE, STEPS_A = 0x035EE4;
constexpr uint32_t LAYOUTS[4] = {0x03083E, 0x030866, 0x03088E, 0x0308DE};
constexpr uint32_t POSE = 0x101650;

int16_t layout_model(int j, int p) { return int16_t(100 * (j + 1) + p); }
int16_t layout_x(int p) { return int16_t(400 * (p + 1)); }
constexpr int16_t LAYOUT_Y = -800, LAYOUT_Z = 1200;

class ChainA : public Cursors {
protected:
    void plant() {
        plant_vehicle();
        for (int j = 0; j < 4; ++j) {
            for (int p = 0; p < 4; ++p) {
                uint32_t r = LAYOUTS[j] + 10 * p;
                rom_w(r + 0, uint16_t(layout_model(j, p)));
                rom_w(r + 2, uint16_t(layout_model(j, p) + 50));
                rom_w(r + 4, uint16_t(layout_x(p)));
                rom_w(r + 6, uint16_t(LAYOUT_Y));
                rom_w(r + 8, uint16_t(LAYOUT_Z));
            }
        }
        for (int i = 0; i < 8; ++i) set_w(POSE + 2 * i, uint16_t(0x0011 * (i + 1)));
    }
};

// Mode, the two mode-1 words, then the layout, whether the parts are turned,
// whether the poses are stepped or cleared.
TEST_F(ChainA, EachModeChoosesLayoutRotationAndPoses) {
    const int16_t modes[] = {0, 1, 2, 3, 4, -1};
    const uint16_t flags[][2] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    for (int16_t mode : modes) {
        for (const auto& f : flags) {
            fresh({CHAIN_A, VIEW_TRANSFORM});
            plant();
            set_w(OB_MODE, uint16_t(mode));
            set_w(0x902012, f[0]);
            set_w(0x900204, f[1]);
            hx_fill_registers(qvm_cpu);
            uint32_t d5 = qv_d(qvm_cpu, 5);
            run(CHAIN_A);
            const bool steps = mode == 0 || mode == 2, cleared = mode == 1 || mode < 0;
            const bool turned = mode != 1 && mode != 3;
            const int j = mode >= 3 ? 3 : mode == 1 ? (f[0] && f[1] ? 2 : 1) : 0;
            SCOPED_TRACE(testing::Message() << "mode " << mode << " words " << f[0] << "," << f[1]);
            EXPECT_EQ(hx_calls_to(STEPS_A), steps ? 1 : 0);
            ASSERT_EQ(objects.size(), 4u);
            ASSERT_EQ(anims.size(), 4u);
            for (int p = 0; p < 4; ++p) {
                int16_t p0 = cleared ? 0 : int16_t(0x0011 * (2 * p + 1)), p1 = cleared ? 0 : int16_t(0x0011 * (2 * p + 2));
                int16_t x = turned ? layout_x(p) / 4 : layout_x(p), y = turned ? LAYOUT_Y / 4 : LAYOUT_Y,
                        z = turned ? LAYOUT_Z / 4 : LAYOUT_Z;
                piece want{layout_model(j, p), int16_t(x + OFF_X), int16_t(y + OFF_Y), int16_t(z + OFF_Z),
                           V_A1, int16_t(p0 + V_HEADING), int16_t(-(p1 + V_A3))};
                EXPECT_EQ(objects[p], want) << "part " << p;
                want.model = int16_t(layout_model(j, p) + 50);
                want.a1 = KEPT_ANIM_A1;
                EXPECT_EQ(anims[p], want) << "part " << p;
            }
            EXPECT_EQ(qv_d(qvm_cpu, 5), (d5 & 0xFFFF0000u) | 0xFFFF);
            EXPECT_EQ(qv_a(qvm_cpu, 5), LAYOUTS[j] + 40);
            EXPECT_EQ(qv_a(qvm_cpu, 6), 0x101660u);
        }
    }
}

// The whole run: hull (model 30 and 71), publish, gun piece (31), four parts:
// eleven entries, whether the view word is set or not (the output routines
// decide; the chain never reads it).
TEST_F(ChainA, ARunMakesElevenOutputCallsInEitherView) {
    std::vector<piece> seen[2];
    for (uint16_t view : {0, 1}) {
        fresh({ROOT_A, DRAW_A, BODY_A, CHAIN_A, VIEW_TRANSFORM});
        plant();
        set_w(VIEW_WORD, view);
        set_w(OB_SEQ, 9);
        int reads = 0;
        hx_watch(qvm_rt, HX_READS, VIEW_WORD, VIEW_WORD + 2, [&](const hx_access&) { ++reads; });
        run(ROOT_A);
        EXPECT_EQ(reads, 0);
        EXPECT_EQ(w(OB_SEQ), 0);
        EXPECT_TRUE(hx_calls_match({{VIEW_OBJECT}, {VIEW_OBJECT_ANIM}, {PUBLISH_VIEW_ROT}, {VIEW_OBJECT},
                                    {STEPS_A}, {VIEW_OBJECT}, {VIEW_OBJECT_ANIM}, {VIEW_OBJECT}, {VIEW_OBJECT_ANIM},
                                    {VIEW_OBJECT}, {VIEW_OBJECT_ANIM}, {VIEW_OBJECT}, {VIEW_OBJECT_ANIM}}));
        ASSERT_EQ(objects.size(), 6u);
        ASSERT_EQ(anims.size(), 5u);
        // The hull: at the offsets with the vehicle's angles, unturned.
        EXPECT_EQ(objects[0], (piece{30, OFF_X, OFF_Y, OFF_Z, V_A1, V_HEADING, V_A3}));
        EXPECT_EQ(anims[0], (piece{71, OFF_X, OFF_Y, OFF_Z, V_A1, V_HEADING, V_A3}));
        EXPECT_EQ(w(0x10161A), uint16_t(V_HEADING));
        EXPECT_EQ(w(0x10161C), uint16_t(V_A3));
        // The gun piece without recoil: the turned zero vector at the offsets.
        EXPECT_EQ(objects[1], (piece{31, OFF_X, OFF_Y, OFF_Z, V_A1, V_HEADING, V_A3}));
        // The parts' second entries take their first angle from the hull's copy.
        EXPECT_EQ(anims[1].a1, V_A1);
        seen[view] = objects;
        seen[view].insert(seen[view].end(), anims.begin(), anims.end());
    }
    EXPECT_EQ(seen[0], seen[1]);
}

TEST_F(ChainA, RecoilReadsItsRowsFrom30DownAndStaysAtTheFloor) {
    fresh({BODY_A, VIEW_TRANSFORM});
    plant();
    for (int i = 0; i < 32; ++i) {
        rom_w(0x0305B0 + 2 * i, uint16_t(1000 + 8 * i));
        rom_w(0x030628 + 2 * i, uint16_t(0x100 * i));
    }
    set_w(OB_RECOIL, 30);
    for (int count = 30; count >= -1; --count) {
        const int row = count < 0 ? 0 : count;
        hx_fill_registers(qvm_cpu);
        run(BODY_A);
        ASSERT_FALSE(objects.empty());
        const piece& g = objects.back();
        int16_t push = row ? int16_t(1000 + 8 * row) : 0;
        EXPECT_EQ(g, (piece{31, OFF_X, OFF_Y, int16_t(OFF_Z + push / 4), int16_t(V_A1 + 0x100 * row), V_HEADING,
                            V_A3}))
            << "count " << row;
        EXPECT_EQ(w(OB_RECOIL), row ? row - 1 : 0);
        if (row) {
            EXPECT_EQ(qv_a(qvm_cpu, 1), 0x0305B0u);
            EXPECT_EQ(qv_a(qvm_cpu, 2), 0x030628u);
        } else {
            hx_expect_kept(qvm_cpu, 0xE2, 0x7F);   // A1 and A2 not loaded (D0 and D2-D4: offsets, transform)
        }
    }
}

class StepsA : public ChainA {
protected:
    void plant_pose_tables() {
        for (int i = 0; i < 40; ++i) {
            rom_w(0x03B8C2 + 2 * i, uint16_t(0x1000 + i));
            rom_w(0x03B912 + 2 * i, uint16_t(0x2000 + i));
        }
    }
    // The eight pose words as the step interpreter makes them from the four
    // cursor words: 0x03B8C2 serves 0x100AD0 only.
    static std::vector<uint16_t> poses_of(const uint16_t ad[4]) {
        uint16_t p0 = uint16_t(0x1000 + (ad[0] >> 2)), p1 = uint16_t(0x2000 + (ad[1] >> 2)),
                 p2 = uint16_t(0x2000 + (ad[2] >> 2)), p3 = uint16_t(0x2000 + (ad[3] >> 2));
        return {p0, p1, p2, p3, p0, p1, p2, p3};
    }
};

TEST_F(StepsA, TheLowFourBitsChooseTheHandlerAndThePosesFollowItsStep) {
    fresh({STEPS_A});
    plant_pose_tables();
    for (int i = 0; i < 16; ++i) {
        rom_l(0x036036 + 4 * i, 0x037000 + 0x10 * i);
        rom_l(0x036076 + 4 * i, 0x037200 + 0x10 * i);
        if (i != 5) hx_stub(qvm_rt, 0x037000 + 0x10 * i);
        hx_stub(qvm_rt, 0x037200 + 0x10 * i, [] { set_w(0x100AD6, 159); });
    }
    hx_stub(qvm_rt, 0x037050, [] { set_w(0x100AD0, 159); });
    set_w(0x100AC4, 0xABC5);
    set_w(0x100AC0, 0x123A);
    const uint16_t before[4] = {3, 4, 80, 0};
    for (int i = 0; i < 4; ++i) set_w(0x100AD0 + 2 * i, before[i]);
    run(STEPS_A);
    EXPECT_TRUE(hx_calls_match({{0x037050}, {0x0372A0}}));
    const uint16_t after[4] = {159, 4, 80, 159};
    EXPECT_EQ(words_of(POSE, 8), poses_of(after));
    EXPECT_EQ(qv_a(qvm_cpu, 0), 0x03B912u);
    EXPECT_EQ(qv_a(qvm_cpu, 1), 0x03B912u);
}

TEST_F(StepsA, RecentringAlternates76And80FromRunToRun) {
    std::vector<uint32_t> real = {STEPS_A};
    for (int i = 0; i < 60; ++i) real.push_back(master_step_handlers_fns[i].entry);
    fresh(real);
    plant_pose_tables();
    for (int i = 0; i < 16; ++i) {
        rom_l(0x036036 + 4 * i, 0x035F9A);   // recentre 0x100AD0 and 0x100AD2
        rom_l(0x036076 + 4 * i, 0x035FE8);   // recentre 0x100AD4 and 0x100AD6
    }
    uint16_t ad[4] = {76, 80, 80, 76};
    for (int i = 0; i < 4; ++i) set_w(0x100AD0 + 2 * i, ad[i]);
    for (int n = 0; n < 4; ++n) {
        run(STEPS_A);
        for (uint16_t& v : ad) v = v == 76 ? 80 : 76;
        EXPECT_EQ(words_of(0x100AD0, 4), std::vector<uint16_t>(ad, ad + 4)) << "run " << n;
        EXPECT_EQ(words_of(POSE, 8), poses_of(ad)) << "run " << n;
    }
}

}  // namespace

}  // namespace chain_a_test
