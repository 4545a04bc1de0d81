// Model routine E (vehicle type 5): the recoil step and its mute, the gun
// parts' sides, the spin down to the quarter-turn grid, the ejected part's
// 48 calls, and the part driver's modes.
#include <gtest/gtest.h>

#include <vector>

#include "tests/master/cursors/own_model_fixture.h"

namespace model_e_test {

using namespace omf;

// Checks the routines of model routine E one at a time, then the order in which the part driver
// and the root call them. RECOIL_STEP turns the recoil count into the offset words at OFFS, PART1
// and PART2 read those words while stepping A5 through the rows and A2 through the angles, and
// SPIN draws from the third row. A test that runs a part without CHAIN must therefore plant those
// registers and words itself. EJECT_STEP keeps its own count and flight state between calls.
constexpr uint32_t ROOT = 0x031364, DRAW = 0x03137E, CHAIN = 0x031422, PART1 = 0x0314B2, PART2 = 0x0315AC,
                   SPIN = 0x0316A6, RECOIL_STEP = 0x0317C0, EJECT_STEP = 0x03185A;
constexpr int16_t OX = 100, OY = 200, OZ = 300;
constexpr uint16_t A8 = 0x0010, HEAD = 0x2000, A10 = 0x0030;
constexpr uint32_t OFFS = 0x10D306;  // six words: z fire, (unread), z other, y fire, (0), y other

// Recoil table t (0..4 at 0x031AA8, 0x031AE4, 0x031B22, 0x031B60, 0x031B9E), row n.
uint16_t recoil_word(int t, int n) { return uint16_t(t == 1 ? 0x8000 + 2 * n : 0x100 * (t + 1) + n); }

void world() {
    vehicle(OX, OY, OZ, A8, HEAD, A10);
    const uint32_t tables[5] = {0x031AA8, 0x031AE4, 0x031B22, 0x031B60, 0x031B9E};
    // Rows start at 1 because row 30 of the first table, 0x031AA8 + 60, is also row 0 of the
    // second. The second table's words are even with the top bit set, so the kind of halving
    // shows: 0x803C gives 0x401E unsigned and 0xC01E signed.
    for (int t = 0; t < 5; t++)
        for (int n = 1; n <= 30; n++) rom_w(tables[t] + 2 * n, recoil_word(t, n));
    for (int k = 0; k < 3; k++) {
        const uint16_t rows[3][4] = {{10, 1, 2, 3}, {20, 4, 5, 6}, {30, 7, 8, 9}};
        for (int i = 0; i < 4; i++) {
            rom_w(0x031A48 + 8 * k + 2 * i, rows[k][i]);
            rom_w(0x031A60 + 8 * k + 2 * i, uint16_t(rows[k][i] + (i ? 0 : 100)));
            rom_w(0x031A78 + 8 * k + 2 * i, uint16_t(rows[k][i] + (i ? 0 : 200)));
        }
    }
    for (int i = 0; i < 4; i++) rom_w(0x031AA0 + 2 * i, uint16_t(0x0100 * (i + 1)));
}

TEST(ModelE, RecoilRunsThirtyToZeroAndTheMuteEndsWithTheFirstRecoil) {
    setup({RECOIL_STEP});
    world();
    set_w(MUTE, 0xFFFF);
    for (int shot = 0; shot < 2; shot++) {
        set_w(RECOIL, 30);
        for (int n = 30; n >= 1; n--) {
            ASSERT_TRUE(run(RECOIL_STEP).returned);
            EXPECT_EQ(w(OFFS + 0), recoil_word(0, n)) << n;
            EXPECT_EQ(w(OFFS + 2), uint16_t(recoil_word(1, n) >> 1)) << "halved as unsigned";
            EXPECT_EQ(w(OFFS + 6), recoil_word(3, n));
            EXPECT_EQ(w(OFFS + 8), 0);
            // While the mute holds, the other side's words are 0. The call that takes the count
            // from 1 to 0 ends the mute but still writes zeros, so the other side first moves with
            // the second recoil.
            EXPECT_EQ(w(OFFS + 4), shot ? recoil_word(2, n) : 0) << shot << " " << n;
            EXPECT_EQ(w(OFFS + 10), shot ? recoil_word(4, n) : 0) << shot << " " << n;
            EXPECT_EQ(w(RECOIL), n - 1);
            EXPECT_EQ(w(MUTE), n > 1 && shot == 0 ? 0xFFFF : 0) << shot << " " << n;
        }
        // At 0 the step writes nothing.
        hx_writes.clear();
        ASSERT_TRUE(run(RECOIL_STEP).returned);
        for (const hx_write_rec& k : hx_writes) EXPECT_GE(k.addr, 0x10E000u) << std::hex << k.addr;
        EXPECT_EQ(w(RECOIL), 0);
    }
}

TEST(ModelE, GunPartsTakeTheSideThatBitTwoGivesThemAndModeOneLeavesThemAtTheirRows) {
    const uint16_t z_fire = 40, z_other = 50, y_fire = 60, y_other = 70;
    for (uint16_t mode : {0, 1}) {
        for (uint16_t side : {0, 4}) {
            setup({PART1, PART2});
            world();
            set_w(MODE, mode);
            set_w(SIDE, uint16_t(0xFF00 | side));
            set_w(OFFS + 0, z_fire);
            set_w(OFFS + 4, z_other);
            set_w(OFFS + 6, y_fire);
            set_w(OFFS + 10, y_other);
            qv_set_a(qvm_cpu, 5, 0x031A48);
            qv_set_a(qvm_cpu, 2, 0x031AA0);
            ASSERT_TRUE(run(PART1).returned);
            // PART2 runs on the registers that PART1 left: each part takes eight bytes from A5 and
            // four from A2, so the order of the two calls decides which row each one reads.
            ASSERT_TRUE(run(PART2).returned);
            ASSERT_EQ(outs.size(), 2u);
            EXPECT_EQ(qv_a(qvm_cpu, 5), 0x031A48u + 16);
            EXPECT_EQ(qv_a(qvm_cpu, 2), 0x031AA0u + 8);
            for (int p = 0; p < 2; p++) {
                // The offset words belong to roles, not to parts: side 0 makes part 1 the firing
                // one, side 4 makes it part 2. The y word is added and the z word subtracted, so
                // for side 0 part 1 gets 2 + 60 = 62 and 3 - 40 = -37.
                bool fires = (p == 0) == (side == 0);
                int16_t y = int16_t(p ? 5 : 2), z = int16_t(p ? 6 : 3);
                int16_t vy = int16_t(y + (fires ? y_fire : y_other)), vz = int16_t(z - (fires ? z_fire : z_other));
                const out_entry& e = outs[p];
                EXPECT_EQ(e.model, p ? 20 : 10);
                if (mode == 1) {
                    EXPECT_EQ(e.y, OY + y) << "mode 1: the offsets went only into the transform's input";
                    EXPECT_EQ(e.z, OZ + z);
                } else {
                    EXPECT_EQ(e.y, OY + turned(vy, 1)) << side << " part " << p + 1;
                    EXPECT_EQ(e.z, OZ + turned(vz, 2)) << side << " part " << p + 1;
                }
                EXPECT_EQ(e.a1, uint16_t(A8 + 0x0100 * (2 * p + 1)));
                EXPECT_EQ(e.a2, uint16_t(HEAD + 0x0100 * (2 * p + 2)));
                EXPECT_EQ(e.a3, A10);
            }
            EXPECT_EQ(qv_d<uint16_t>(qvm_cpu, 5), 0xFFFF);
        }
    }
}

TEST(ModelE, SpinJumpsToSpeed0x800ThenRunsDownAndStopsOnTheQuarterTurnGrid) {
    setup({SPIN});
    world();
    set_w(0x100964, 1);
    set_w(0x100A18, 1);
    // A5 is set to the third row before each call, where PART1 and PART2 would have left it, so no
    // call depends on the register left by the one before.
    qv_set_a(qvm_cpu, 5, 0x031A48 + 16);
    ASSERT_TRUE(run(SPIN).returned);
    EXPECT_EQ(w(0x101692), 0x800);
    EXPECT_EQ(w(0x101690), 0x800);
    EXPECT_EQ(outs[0].a3, A10) << "the angle before this call's advance";
    set_w(0x100A18, 0);
    const uint16_t speeds[7] = {0x700, 0x600, 0x500, 0x400, 0x300, 0x200, 0x100};
    for (int i = 0; i < 7; i++) {
        qv_set_a(qvm_cpu, 5, 0x031A48 + 16);
        ASSERT_TRUE(run(SPIN).returned);
        EXPECT_EQ(w(0x101692), speeds[i]) << i;
    }
    // The lowered speed is what gets added: 0x800 from the first call plus 0x700 down to 0x100, a
    // sum of 0x1C00, makes 0x2400. From there 28 calls at 0x100 reach 0x4000.
    EXPECT_EQ(w(0x101690), 0x2400);
    for (int i = 0; i < 28; i++) {
        qv_set_a(qvm_cpu, 5, 0x031A48 + 16);
        ASSERT_TRUE(run(SPIN).returned);
    }
    EXPECT_EQ(w(0x101690), 0x4000) << "0x100 a call while off the grid";
    EXPECT_EQ(w(0x101692), 0x100);
    outs.clear();
    qv_set_a(qvm_cpu, 5, 0x031A48 + 16);
    ASSERT_TRUE(run(SPIN).returned);
    // The part is drawn at 0x4000 before the angle and the speed are both set to 0, so the reset
    // shows only in the next call's drawing.
    EXPECT_EQ(outs[0].a3, uint16_t(A10 + 0x4000));
    EXPECT_EQ(w(0x101690), 0);
    EXPECT_EQ(w(0x101692), 0);
    // A speed of 0x8000 counts as large (unsigned).
    set_w(0x101692, 0x8000);
    qv_set_a(qvm_cpu, 5, 0x031A48 + 16);
    ASSERT_TRUE(run(SPIN).returned);
    // The angle is 0, already on the grid, yet the part spins on because its speed is above 0x100.
    // Read as signed, 0x8000 would be negative and count as slow.
    EXPECT_EQ(w(0x101692), 0x7F00);
}

TEST(ModelE, TheEjectedPartFliesFortyEightCallsFromItsSidesStartRow) {
    for (uint16_t side : {0, 4}) {
        setup({EJECT_STEP});
        world();
        set_w(SIDE, side);
        const uint32_t start = side ? 0x031A90 : 0x031A98;
        const uint16_t row[4] = {55, 10, 20, 30};
        for (int i = 0; i < 4; i++) rom_w(start + 2 * i, row[i]);
        for (int n = 1; n <= 47; n++) rom_w(0x031BDC + 2 * n, uint16_t(1000 + n));
        rom_w(0x031C3C, 777);  // past the curve: the word the start call reads
        set_w(EJECT, 48);
        // master_sin stub: angle + 0x1000; cos: angle - 0x1000; then x 32, high word.
        const uint16_t quarter = side ? uint16_t(HEAD - 0x4000) : uint16_t(HEAD + 0x4000);
        // With HEAD at 0x2000, side 0 uses the angle 0x6000: the stubs give 0x7000 and 0x5000, so
        // the part moves 14 in x and 10 in z a call. Side 4 uses 0xE000 and gets -2 and -6.
        const int16_t xs = int16_t((int32_t(int16_t(quarter + 0x1000)) * 32) >> 16);
        const int16_t zs = int16_t((int32_t(int16_t(quarter - 0x1000)) * 32) >> 16);
        const int16_t x0 = int16_t(OX + turned(10, 0)), y0 = int16_t(OY + turned(20, 1)), z0 = int16_t(OZ + turned(30, 2));
        for (int k = 1; k <= 48; k++) {
            ASSERT_TRUE(run(EJECT_STEP).returned);
            int n = 49 - k;
            ASSERT_EQ(outs.size(), size_t(k));
            const out_entry& e = outs.back();
            EXPECT_EQ(e.model, 124);
            // The start call already moves the part one step. x and z grow by k steps, while y is
            // the start height plus a single curve word and does not add up from call to call.
            EXPECT_EQ(e.x, int16_t(x0 + k * xs)) << k;
            EXPECT_EQ(e.z, int16_t(z0 + k * zs)) << k;
            // The curve at the count before its decrement: 0x031C3C on the start call.
            EXPECT_EQ(e.y, int16_t(y0 + (n == 48 ? 777 : 1000 + n))) << k;
            EXPECT_EQ(e.a1, uint16_t(A8 + 0x300 * k));
            EXPECT_EQ(e.a2, HEAD);
            EXPECT_EQ(e.a3, uint16_t(A10 + 0x800 * k));
            EXPECT_EQ(w(EJECT), n - 1);
        }
        EXPECT_EQ(w(0x10D31E), uint16_t(xs));
        EXPECT_EQ(w(0x10D320), uint16_t(zs));
        ASSERT_TRUE(run(EJECT_STEP).returned);
        EXPECT_EQ(outs.size(), 48u) << "at 0 nothing is drawn";
        // One sine and one cosine serve the whole flight: the step is worked out once and kept in
        // the two words checked above.
        EXPECT_EQ(hx_calls_to(SIN), 1);
        EXPECT_EQ(hx_calls_to(COS), 1);
    }
}

TEST(ModelE, ThePartDriverClearsTheOffsetsOutsideModesZeroAndTwoAndChoosesTheTable) {
    const uint16_t shared[3][2] = {{0, 1}, {1, 0}, {1, 1}};
    for (uint16_t mode : {0, 1, 2, 3, 5}) {
        for (const auto& s : shared) {
            std::vector<uint32_t> a5_seen, a2_seen;
            hx_actions actions;
            // The stubs record A5 and A2 on entry, so index 1 below is PART1, the second routine
            // called. RECOIL_STEP writes no offsets here, so the planted 0x1111 survives unless
            // the driver itself clears it.
            for (uint32_t r : {PART1, PART2, SPIN, RECOIL_STEP})
                actions[r] = [&a5_seen, &a2_seen] {
                    a5_seen.push_back(qv_a(qvm_cpu, 5));
                    a2_seen.push_back(qv_a(qvm_cpu, 2));
                };
            setup({CHAIN}, actions);
            world();
            for (int i = 0; i < 6; i++) set_w(OFFS + 2 * i, 0x1111);
            set_w(MODE, mode);
            set_w(SHARED_GAME, s[0]);
            set_w(CABINET, s[1]);
            ASSERT_TRUE(run(CHAIN).returned);
            EXPECT_TRUE(hx_calls_match({{RECOIL_STEP}, {PART1}, {PART2}, {SPIN}}));
            for (int i = 0; i < 6; i++) EXPECT_EQ(w(OFFS + 2 * i), mode == 0 || mode == 2 ? 0x1111 : 0) << mode;
            uint32_t table = mode != 1 ? 0x031A48 : (s[0] && s[1]) ? 0x031A78 : 0x031A60;
            ASSERT_EQ(a5_seen.size(), 4u);
            EXPECT_EQ(a5_seen[1], table) << mode << " " << s[0] << s[1];
            EXPECT_EQ(a2_seen[1], 0x031AA0u);
        }
    }
}

TEST(ModelE, TheRootDrawsTheBodiesWithTheCompanionsAngleLeftAsItWas) {
    setup({ROOT, DRAW});
    world();
    set_w(0x101618, 0x7777);
    ASSERT_TRUE(run(ROOT).returned);
    ASSERT_EQ(outs.size(), 3u);
    EXPECT_EQ(outs[0].model, 66);
    EXPECT_EQ(outs[1].model, 67);
    EXPECT_EQ(outs[2].model, 87);
    EXPECT_EQ(outs[2].a1, 0x7777) << "0x101618 is not written by routine E";
    EXPECT_EQ(outs[1].x, OX);
    EXPECT_EQ(outs[1].a2, HEAD);
    EXPECT_TRUE(hx_calls_match({{VIEW_OBJECT}, {VIEW_OBJECT}, {VIEW_OBJECT_ANIM}, {PUBLISH_VIEW_ROT}, {CHAIN}, {EJECT_STEP}}));
}

}  // namespace model_e_test
