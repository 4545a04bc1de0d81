// Item collection over the shared list 0x906200, with stub item routines
// behind synthetic ROM tables.
#include "tests/master/play/play_fixture.h"

namespace items_test {

namespace {

using namespace pt;

constexpr uint32_t COLLECT = 0x02A660, LIST = 0x906200;
// COUNT is a long with the index of the last record in its high word and a fraction in its low
// word. RATE is a long added to it on each call, and LIMIT is a word compared with the high part.
constexpr uint32_t COUNT = 0x104400, LIMIT = 0x104404, RATE = 0x104406, KIND = 0x10440A;
constexpr uint32_t TAKEN_FN = 0x0B0000, AFTER_FN = 0x0B0100;   // kind k: + 4 k

class Items : public Play {
protected:
    void SetUp() override {
        Play::SetUp();
        // Each kind gets its own pair of stubs, so the call log tells which table and which entry
        // were used; kind 2 appears as + 8.
        for (uint32_t k = 0; k < 4; k++) {
            hx_rom_l(BOARD_MASTER, 0x02A808 + 4 * k, TAKEN_FN + 4 * k);
            hx_rom_l(BOARD_MASTER, 0x02A7E4 + 4 * k, AFTER_FN + 4 * k);
            hx_stub(qvm_rt, TAKEN_FN + 4 * k);
            hx_stub(qvm_rt, AFTER_FN + 4 * k);
        }
        set_w(0x100100, 0x3000);
        set_w(0x100102, 0x7000);
        set_w(KIND, 2);
        set_w(LIMIT, 10);
    }
    // Item i at (dx, dz) from the own vehicle with t frames left.
    static void item(uint32_t i, int dx, int dz, uint16_t t = 1200) {
        // The cast wraps like the game's 16-bit positions: a dx of -0x8000 gives x = 0xB000.
        set_w(LIST + 16 * i, uint16_t(0x3000 + dx));
        set_w(LIST + 16 * i + 2, uint16_t(0x7000 + dz));
        set_w(LIST + 16 * i + 4, 1);
        set_w(LIST + 16 * i + 6, t);
    }
    static bool active(uint32_t i) { return w(LIST + 16 * i + 4) != 0; }
};

struct reach_case {
    int dx, dz;
    bool taken;
};
// The limit is 0x4000 = 16384: 127 squared is 16129 and in reach, 128 squared is the limit itself
// and is not. 90 and 91 give 16381, 91 and 91 give 16562.
const reach_case reaches[] = {{127, 0, true}, {128, 0, false}, {90, 91, true}, {-127, 0, true},
                              {0, -128, false}, {91, 91, false}, {-0x8000, 0, false}};

TEST_F(Items, ReachIsASquaredDistanceBelow0x4000) {
    for (const reach_case& k : reaches) {
        SetUp();
        // N = 1, so records 0 and 1 are visited and item 1 is the last.
        set_l(COUNT, 0x00010000);
        item(1, k.dx, k.dz);
        run(COLLECT);
        EXPECT_EQ(active(1), !k.taken) << k.dx << " " << k.dz;
        EXPECT_EQ(w(0x102088), k.taken ? 1 : 0);
        EXPECT_EQ(calls(TAKEN_FN + 8), k.taken ? 1 : 0);
        // The after routine runs once per call, whether or not an item was taken.
        EXPECT_EQ(calls(AFTER_FN + 8), 1);
        if (k.taken) {
            EXPECT_EQ(w(LIST + 16), 0) << "x cleared";
            EXPECT_EQ(w(LIST + 16 + 2), uint16_t(0x7000 + k.dz)) << "z kept";
            EXPECT_EQ(w(LIST + 16 + 6), 1200) << "timer kept";
            const hx_call_rec& call = hx_calls[0];
            EXPECT_EQ(call.a[4], LIST);
            EXPECT_EQ(call.d[4] & 0xFFFF, 16u);
            EXPECT_EQ(call.d[7] & 0xFFFF, 0u) << "the loop count left";
        } else {
            EXPECT_EQ(w(LIST + 16 + 6), 1199);
        }
    }
}

TEST_F(Items, HighWordNVisitsNPlusOneRecordsAndTakesEachInReach) {
    set_l(COUNT, 0x00020000);
    // No growth, so the instruction count below holds for the path that stays under the limit.
    set_l(RATE, 0);
    item(0, 10, 0);
    item(1, 1000, 0);
    item(2, 0, 10);
    item(3, 1000, 0);
    hx_result r = run(COLLECT);
    EXPECT_FALSE(active(0));
    EXPECT_FALSE(active(2));
    EXPECT_EQ(w(LIST + 16 + 6), 1199);
    EXPECT_EQ(w(LIST + 48 + 6), 1200) << "record 3 lies beyond N";
    EXPECT_EQ(calls(TAKEN_FN + 8), 2);
    EXPECT_EQ(calls(AFTER_FN + 8), 1);
    // 4 in front; a taken item 14 + 7 for the call, the stub, the branch and
    // the loop's 2; an aging one 13 + 2; the after-pass 7 and its stub; the
    // growth 5 (limit not reached) and the rts.
    EXPECT_EQ(r.insns, 4 + 2 * (14 + 7 + 1 + 1 + 2) + (13 + 2) + 7 + 1 + 6);
}

TEST_F(Items, NoRecordsWhileTheHighWordIsZeroButTheCountStillGrows) {
    set_l(COUNT, 0x0000F000);
    set_l(RATE, 0x2000);
    item(0, 0, 0);
    run(COLLECT);
    EXPECT_TRUE(active(0));
    EXPECT_TRUE(hx_calls.empty());
    // 0xF000 + 0x2000 = 0x11000: the fraction carries into the high word, so the next call would
    // visit records.
    EXPECT_EQ(l(COUNT), 0x00011000u);
}

TEST_F(Items, GrowthIsCutToTheLimitKeepingTheFraction) {
    set_l(COUNT, 0x0003F000);
    set_l(RATE, 0x2000);
    set_w(LIMIT, 3);
    run(COLLECT);
    // The sum is 0x41000; its high word 4 is cut to 3 while the fraction 0x1000 stays.
    EXPECT_EQ(l(COUNT), 0x00031000u);
}

TEST_F(Items, TimersExpireAtZeroAndWrapFromZero) {
    set_l(COUNT, 0x00010000);
    item(0, 1000, 0, 1);
    // Expiry is tested after the decrement, so only a timer of 1 ends an item; 0 becomes 0xFFFF.
    item(1, 1000, 0, 0);
    run(COLLECT);
    EXPECT_FALSE(active(0));
    EXPECT_EQ(w(LIST + 0), 0);
    EXPECT_EQ(w(LIST + 6), 0);
    EXPECT_TRUE(active(1)) << "an item at 0 lives on";
    EXPECT_EQ(w(LIST + 16 + 6), 0xFFFF);
}

TEST_F(Items, LoopGoesOnWithTheRegistersTheTakenRoutineLeaves) {
    // D7 holds the records left to visit. The loop does not save it around the call, so a taken
    // routine that clears it ends the loop early and item 1 is not aged.
    hx_stub(qvm_rt, TAKEN_FN + 12, [] { qv_set_d<uint16_t>(qvm_cpu, 7, 0); });
    set_w(KIND, 3);
    set_l(COUNT, 0x00030000);
    item(0, 0, 0);
    item(1, 1000, 0);
    run(COLLECT);
    EXPECT_EQ(w(LIST + 16 + 6), 1200) << "the loop ended after the taken item";
}

}  // namespace

}  // namespace items_test
