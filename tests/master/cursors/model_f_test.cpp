// Model routine F (vehicle type 2): the lagged heading, its restart in mode
// 1, the rotation pairs published with it, the recoil sides with the mute,
// and the gun parts turned with the lagged heading.
#include <gtest/gtest.h>

#include <vector>

#include "tests/master/cursors/own_model_fixture.h"

namespace model_f_test {

using namespace omf;

// Follows the lagged heading at 0x101628 from the routine that moves it to those that read it.
// LAGGED steps it toward the vehicle's heading and draws model 43 with it, PUBLISH looks up the
// rotation of the same word, and CHAIN gives it to the two gun parts. The PUBLISH and CHAIN tests
// plant a lag that differs from the vehicle's heading, so use of the wrong one shows. RECOIL_STEP
// supplies the parts' offset words from 0x10D322 on, which CHAIN keeps or clears by mode.
constexpr uint32_t ROOT = 0x0325CE, DRAW = 0x0325E8, LAGGED = 0x032634, CHAIN = 0x0326C8, PUBLISH = 0x0328E6,
                   RECOIL_STEP = 0x03294C;
constexpr uint32_t LAG = 0x101628;
constexpr int16_t OX = 40, OY = 50, OZ = 60;
constexpr uint16_t A8 = 0x0111, A10 = 0x0333;

uint16_t table_r(int n) { return uint16_t(0x10 + n); }
uint16_t table_p(int n) { return uint16_t(0x200 + n); }
uint16_t table_q(int n) { return uint16_t(0x300 + n); }

void world(uint16_t heading) {
    vehicle(OX, OY, OZ, A8, heading, A10);
    // Only rows 1 to 30 are planted, since a count of 0 writes no offsets. The tables give
    // distinct values: at count 30 they hold 0x2E, 0x21E and 0x31E.
    for (int n = 1; n <= 30; n++) {
        rom_w(0x032A58 + 2 * n, table_r(n));
        rom_w(0x032A96 + 2 * n, table_p(n));
        rom_w(0x032AD4 + 2 * n, table_q(n));
    }
    const uint16_t rows[2][4] = {{7, 1, 2, 3}, {8, 4, 5, 6}};
    for (int k = 0; k < 2; k++)
        for (int i = 0; i < 4; i++) {
            rom_w(0x032A28 + 8 * k + 2 * i, rows[k][i]);
            rom_w(0x032A38 + 8 * k + 2 * i, uint16_t(rows[k][i] + (i ? 0 : 10)));
            rom_w(0x032A48 + 8 * k + 2 * i, uint16_t(rows[k][i] + (i ? 0 : 20)));
        }
}

TEST(ModelF, TheLagMovesAnEighthOfTheSignedDifference) {
    struct lag {
        uint16_t from, heading, to;
    };
    // The step is the 16-bit difference taken as signed and shifted right by three, which rounds
    // down. From 0xF000 to 0x1000 the difference is 0x2000, so the step is 0x400.
    const lag lags[] = {
        {0x0000, 0x0007, 0x0000},  // from below: 1..7 shift to 0, the lag stops short
        {0x0000, 0x0008, 0x0001},
        {0x1000, 0x0FF9, 0x0FFF},  // from above: -7..-1 shift to -1, it reaches the heading
        {0x1000, 0x0FFF, 0x0FFF},
        {0x0000, 0x8000, 0xF000},  // 0x8000 counts as -0x8000
        {0xF000, 0x1000, 0xF400},  // the shorter arc through 0
    };
    for (const lag& k : lags) {
        setup({LAGGED});
        world(k.heading);
        set_w(LAG, k.from);
        ASSERT_TRUE(run(LAGGED).returned);
        EXPECT_EQ(w(LAG), k.to) << std::hex << k.from << " toward " << k.heading;
        ASSERT_EQ(outs.size(), 1u);
        EXPECT_EQ(outs[0].model, 43);
        EXPECT_EQ(outs[0].a2, k.to);
        EXPECT_EQ(outs[0].a1, A8);
        EXPECT_EQ(outs[0].a3, A10);
        EXPECT_EQ(outs[0].x, OX);
    }
    // Run on: from 0 toward 0x0100 it stops 7 short; from above it lands on it.
    setup({LAGGED});
    world(0x0100);
    set_w(LAG, 0);
    // Sixty calls are enough for a gap of 0x100 to settle, since each takes about an eighth off
    // it. The lag has to carry over from call to call.
    for (int i = 0; i < 60; i++) ASSERT_TRUE(run(LAGGED).returned);
    EXPECT_EQ(w(LAG), 0x0100 - 7);
    set_w(LAG, 0x0200);
    for (int i = 0; i < 60; i++) ASSERT_TRUE(run(LAGGED).returned);
    EXPECT_EQ(w(LAG), 0x0100);
}

TEST(ModelF, ModeOneRestartsTheLagAtZeroOr0x8000) {
    const uint16_t shared[4][2] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    for (uint16_t mode : {0, 1, 3}) {
        for (const auto& s : shared) {
            setup({LAGGED});
            world(0x0800);
            set_w(LAG, 0x4000);
            set_w(MODE, mode);
            set_w(SHARED_GAME, s[0]);
            set_w(CABINET, s[1]);
            ASSERT_TRUE(run(LAGGED).returned);
            uint16_t start = mode != 1 ? 0x4000 : (s[0] && s[1]) ? 0x8000 : 0x0000;
            // The restart comes before the step of the same call: from 0 the result is 0x0100, and
            // from 0x8000 the difference 0x8800 counts as -0x7800, so the step of -0xF00 gives
            // 0x7100. Modes 0 and 3 go from 0x4000 to 0x3900.
            uint16_t want = uint16_t(start + (int16_t(uint16_t(0x0800 - start)) >> 3));
            EXPECT_EQ(w(LAG), want) << mode << " " << s[0] << s[1];
        }
    }
}

TEST(ModelF, ThePairsArePublishedWithTheLaggedHeading) {
    setup({PUBLISH});
    world(0x1234);
    set_w(LAG, 0x0ABC);
    ASSERT_TRUE(run(PUBLISH).returned);
    // The lookup stub gives (angle, ~angle): the pair is (low word, -high word).
    struct pair {
        uint32_t lo, hi;
        uint16_t angle;
    };
    const pair pairs[3] = {{0x902412, 0x902414, uint16_t(-A8)}, {0x902416, 0x902418, 0x0ABC},
                           {0x90241A, 0x900C1C, uint16_t(-A10)}};
    for (const pair& p : pairs) {
        // For the lag 0x0ABC the stub returns 0x0ABC in the high word and 0xF543 in the low one,
        // so the pair is 0xF543 and 0xF544. The outer two angles are negated before the lookup;
        // the lag is not.
        EXPECT_EQ(w(p.lo), uint16_t(~p.angle)) << std::hex << p.lo;
        EXPECT_EQ(w(p.hi), uint16_t(-p.angle)) << std::hex << p.hi;
    }
    EXPECT_TRUE(hx_calls_match({{LOOKUP_LONG, {{HX_D0, uint16_t(-A8), HX_W}}},
                                {LOOKUP_LONG, {{HX_D0, 0x0ABC, HX_W}}},
                                {LOOKUP_LONG, {{HX_D0, uint16_t(-A10), HX_W}}}}));
}

TEST(ModelF, RecoilSidesAndTheMute) {
    const uint32_t Z1 = 0x10D322, P1 = 0x10D324, Z2 = 0x10D326, P2 = 0x10D328;
    for (uint16_t side : {0, 4}) {
        for (uint16_t mute : {0, 0xFFFF}) {
            setup({RECOIL_STEP});
            world(0);
            // The extra bits must not matter: bit 2 alone tells which part recoils.
            set_w(SIDE, uint16_t(0x0F00 | side));
            set_w(MUTE, mute);
            set_w(Z1, 0x5555);
            set_w(Z2, 0x6666);
            set_w(RECOIL, 30);
            for (int n = 30; n >= 1; n--) {
                ASSERT_TRUE(run(RECOIL_STEP).returned);
                // q goes to the other part's angle word. A mute makes it 0 for the whole recoil,
                // the last call included, although that same call clears the mute as the count
                // reaches 0.
                uint16_t q = mute ? 0 : table_q(n);
                if (side == 0) {
                    EXPECT_EQ(w(Z1), table_r(n));
                    EXPECT_EQ(w(P1), table_p(n));
                    EXPECT_EQ(w(P2), q) << n;
                    EXPECT_EQ(w(Z2), 0x6666) << "the other part's push is left";
                } else {
                    EXPECT_EQ(w(Z2), table_r(n));
                    EXPECT_EQ(w(P2), table_p(n));
                    EXPECT_EQ(w(P1), q) << n;
                    EXPECT_EQ(w(Z1), 0x5555);
                }
                EXPECT_EQ(w(RECOIL), n - 1);
                EXPECT_EQ(w(MUTE), n > 1 ? mute : 0) << n;
            }
            hx_writes.clear();
            ASSERT_TRUE(run(RECOIL_STEP).returned);
            for (const hx_write_rec& k : hx_writes) EXPECT_GE(k.addr, 0x10E000u) << "count 0 writes nothing";
        }
    }
}

TEST(ModelF, GunPartsTurnWithTheLaggedHeadingAndModesClearTheOffsets) {
    for (uint16_t mode : {0, 1, 2, 3}) {
        setup({CHAIN});
        world(0x2000);
        set_w(LAG, 0x1F00);
        set_w(MODE, mode);
        set_w(SHARED_GAME, 1);
        set_w(CABINET, 1);
        // RECOIL_STEP is a stub here, so these words and the four offsets change only if CHAIN
        // clears them, which it does in modes 1 and 3.
        for (int i = 0; i < 8; i++) set_w(0x101650 + 2 * i, 0x0999);
        set_w(0x10D322, 100);
        set_w(0x10D324, 0x0040);
        set_w(0x10D326, 200);
        set_w(0x10D328, 0x0080);
        ASSERT_TRUE(run(CHAIN).returned);
        bool keep = mode == 0 || mode == 2;
        EXPECT_EQ(hx_calls_to(RECOIL_STEP), 1);
        for (int i = 0; i < 8; i++) EXPECT_EQ(w(0x101650 + 2 * i), keep ? 0x0999 : 0) << mode;
        ASSERT_EQ(outs.size(), 2u);
        for (int p = 0; p < 2; p++) {
            const out_entry& e = outs[p];
            // The push is taken off z before any turning: part 1 gets 3 - 100 = -97 in modes 0 and
            // 2, and the bare 3 in modes 1 and 3.
            int16_t z = int16_t((p ? 6 : 3) - (keep ? (p ? 200 : 100) : 0));
            EXPECT_EQ(e.model, (p ? 8 : 7) + (mode == 1 ? 20 : 0)) << mode;
            EXPECT_EQ(e.z, OZ + (mode == 1 ? z : turned(z, 2))) << mode << " part " << p + 1;
            EXPECT_EQ(e.a1, uint16_t(A8 + (keep ? (p ? 0x0080 : 0x0040) : 0))) << mode;
            EXPECT_EQ(e.a2, 0x1F00) << "the lagged heading";
            EXPECT_EQ(e.a3, A10);
        }
        EXPECT_EQ(qv_a(qvm_cpu, 5), (mode == 1 ? 0x032A48u : 0x032A28u) + 16);
    }
}

TEST(ModelF, TheRootDrawsTheBodyThenTheLaggedModelPublishesAndRunsTheChain) {
    setup({ROOT, DRAW, LAGGED, PUBLISH});
    world(0x0800);
    set_w(LAG, 0);
    ASSERT_TRUE(run(ROOT).returned);
    // The lookup of 0x0100 shows the order: the lag has moved an eighth of 0x0800 before PUBLISH
    // reads it. The body drawn first still carries the vehicle's own heading.
    EXPECT_TRUE(hx_calls_match({{VIEW_OBJECT}, {VIEW_OBJECT}, {LOOKUP_LONG}, {LOOKUP_LONG, {{HX_D0, 0x0100, HX_W}}},
                                {LOOKUP_LONG}, {CHAIN}}));
    ASSERT_EQ(outs.size(), 2u);
    EXPECT_EQ(outs[0].model, 42);
    EXPECT_EQ(outs[0].a2, 0x0800);
    EXPECT_EQ(outs[1].model, 43);
    EXPECT_EQ(outs[1].a2, 0x0100);
    EXPECT_EQ(w(SEQ), 0);
}

}  // namespace model_f_test
