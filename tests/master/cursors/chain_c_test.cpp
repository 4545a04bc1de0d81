// Cursor chain C (vehicle type 1): the nine models in order, the gun lifted
// by 5 and recoiling through rows 30..1, the part tables and turning by mode,
// and the step interpreter's four table-chosen handlers.
#include <gtest/gtest.h>

#include <vector>

#include "tests/master/cursors/own_model_fixture.h"

namespace chain_c_test {

using namespace omf;

// Enters the chain at several depths: from the root, at the gun routine, at the part routine and
// at the step interpreter. world() plants tables whose values name their own row, so an output
// entry shows which row it was made from. Cursor words choose pose rows, the poses are added to
// the vehicle's angles, and the part vectors are turned, or left as they are in mode 1, and added
// to its position. A test that runs twice on one setup has to clear the recorded outputs in
// between.
constexpr uint32_t ROOT = 0x031C3C, DRAW = 0x031C56, BODY = 0x031CCE, CHAIN = 0x031EB0, STEPS = 0x03762C;
constexpr int16_t OX = 1000, OY = 2000, OZ = 3000;
constexpr uint16_t A8 = 0x0100, HEAD = 0x0200, A10 = 0x0300;

// Part tables: the first model tells the table (101.. other modes, 111.. mode
// 1, 121.. mode 1 with both shared words set).
void part_table(uint32_t at, uint16_t base) {
    // The first two parts take five words, model, companion, x, y and z; the last two have no
    // companion and take four. That makes 18 words or 36 bytes, the exact distance between the
    // three tables.
    const uint16_t t[18] = {uint16_t(base + 1), uint16_t(base + 51), 10, 20, 30, uint16_t(base + 2), uint16_t(base + 52), 11, 21, 31,
                            uint16_t(base + 3), 12, 22, 32, uint16_t(base + 4), 13, 23, 33};
    for (int i = 0; i < 18; i++) rom_w(at + 2 * i, t[i]);
}
uint16_t pose_a(int row) { return uint16_t(0x1000 + row); }
uint16_t pose_b(int row) { return uint16_t(0x2000 + row); }

void world() {
    vehicle(OX, OY, OZ, A8, HEAD, A10);
    part_table(0x0320CA, 100);
    part_table(0x0320EE, 110);
    part_table(0x032112, 120);
    for (int n = 0; n <= 30; n++) {
        // Row 0 gets a push of 100 although the gun at rest must not use it, so reading it by
        // mistake would show in z.
        rom_w(0x031DA2 + 2 * n, uint16_t(100 + n));
        rom_w(0x031E1A + 2 * n, uint16_t(0x10 * n));
    }
    for (int i = 0; i < 40; i++) {
        // A cursor word divided by 4 is its pose row, so the upper limit of 159 needs row 39, the
        // last of these forty.
        rom_w(0x03B8C2 + 2 * i, pose_a(i));
        rom_w(0x03B912 + 2 * i, pose_b(i));
    }
    // Handler tables: entry 3 names one handler per table, the others another.
    const uint32_t tables[4] = {0x0377EA, 0x03786A, 0x03782A, 0x0378AA};
    const uint32_t chosen[4] = {0x0376FE, 0x037708, 0x037774, 0x03777E};
    for (int t = 0; t < 4; t++)
        for (int i = 0; i < 16; i++) rom_l(tables[t] + 4 * i, i == 3 ? chosen[t] : 0x03798C);
    // The low four bits of both words are 3. The higher bits are there to show that they do not
    // take part in the choice.
    set_w(0x100AC4, 0xFFF3);
    set_w(0x100AC0, 0x0013);
    const uint32_t words[6] = {0x100AD0, 0x100AD2, 0x100AD8, 0x100AD4, 0x100AD6, 0x100ADA};
    // In the order of the addresses above, these values pick pose rows 19, 20, 1, 2, 3 and 39.
    const uint16_t values[6] = {76, 80, 4, 8, 12, 159};
    for (int i = 0; i < 6; i++) set_w(words[i], values[i]);
    set_w(0x101658, 0x0058);
    set_w(0x10165C, 0x005C);
}

TEST(ChainC, NineModelsInOrderTurnedPosedAndTheSameWorkInEitherView) {
    std::vector<out_entry> seen[2];
    std::vector<hx_write_rec> writes[2];
    for (int view = 1; view >= 0; view--) {
        setup({ROOT, DRAW, BODY, CHAIN, STEPS});
        world();
        set_w(VIEW, uint16_t(view));
        set_w(RECOIL, 30);
        // Cleared after planting, so that the lists compared below hold the run's writes and not
        // the different view words planted for it.
        hx_writes.clear();
        hx_result r = run(ROOT);
        ASSERT_TRUE(r.returned);
        seen[view] = outs;
        for (const hx_write_rec& k : hx_writes)
            if (k.addr < 0x10E000) writes[view].push_back(k);
    }
    const std::vector<out_entry>& o = seen[1];
    ASSERT_EQ(o.size(), 9u);
    // The main model and its companion, the gun, then the parts; parts 1 and 2 are each followed
    // by their companion, numbered 50 higher.
    const uint16_t models[9] = {36, 76, 37, 101, 151, 102, 152, 103, 104};
    const uint32_t routines[9] = {VIEW_OBJECT, VIEW_OBJECT_ANIM, VIEW_OBJECT, VIEW_OBJECT, VIEW_OBJECT_ANIM,
                                  VIEW_OBJECT, VIEW_OBJECT_ANIM, VIEW_OBJECT, VIEW_OBJECT};
    for (int i = 0; i < 9; i++) {
        EXPECT_EQ(o[i].model, models[i]) << i;
        EXPECT_EQ(o[i].routine, routines[i]) << i;
    }
    // The main model and its companion sit at the offsets.
    EXPECT_EQ(o[0].x, OX);
    EXPECT_EQ(o[0].a1, A8);
    EXPECT_EQ(o[0].a3, A10);
    EXPECT_EQ(o[1].a1, A8) << "0x101618 = the vehicle's +8";
    EXPECT_EQ(o[1].seq, 0);
    // The gun: row 30, (0, 0, z) turned, y lifted by 5.
    EXPECT_EQ(o[2].x, OX + turned(0, 0));
    EXPECT_EQ(o[2].y, OY + turned(0, 1) + 5);
    // Row 30 holds 100 + 30 = 130. The lift of 5 in y is added after the turn and so keeps its
    // full size.
    EXPECT_EQ(o[2].z, OZ + turned(130, 2));
    EXPECT_EQ(o[2].a1, uint16_t(A8 + 0x10 * 30));
    EXPECT_EQ(w(RECOIL), 29);
    // The parts: their table vectors turned; heading and third angle plus their poses.
    struct part {
        int16_t x, y, z;
        uint16_t pose1, pose2;
    };
    // The pose pairs lie in order from 0x101650. The first angles of parts 3 and 4 are the two
    // words that world() planted there, as the steps do not write them.
    const part parts[4] = {{10, 20, 30, pose_a(19), pose_b(20)},
                           {11, 21, 31, pose_b(2), pose_b(3)},
                           {12, 22, 32, 0x0058, pose_b(1)},
                           {13, 23, 33, 0x005C, pose_b(39)}};
    // Entries 4 and 6 are companions and are checked separately below.
    const int at[4] = {3, 5, 7, 8};
    for (int k = 0; k < 4; k++) {
        const out_entry& e = o[at[k]];
        EXPECT_EQ(e.x, OX + turned(parts[k].x, 0)) << k;
        EXPECT_EQ(e.y, OY + turned(parts[k].y, 1)) << k;
        EXPECT_EQ(e.z, OZ + turned(parts[k].z, 2)) << k;
        EXPECT_EQ(e.a1, A8) << k;
        // For part 1 this is 0x0200 + 0x1013 = 0x1213, and its third angle is 0x0300 + 0x2014 =
        // 0x2314.
        EXPECT_EQ(e.a2, uint16_t(HEAD + parts[k].pose1)) << k;
        EXPECT_EQ(e.a3, uint16_t(A10 + parts[k].pose2)) << k;
    }
    // Companions are numbered in the order they are put out: 0 for the main model's, then 1 and 2.
    EXPECT_EQ(o[4].seq, 1);
    EXPECT_EQ(o[6].seq, 2);
    EXPECT_EQ(o[6].a2, o[5].a2) << "the companion takes its part's heading";
    EXPECT_EQ(w(0x101658), 0x0058) << "never written by the step interpreter";
    EXPECT_EQ(w(0x10165C), 0x005C);
    // The chain itself does not look at the view word: the same calls and writes.
    EXPECT_EQ(seen[0].size(), 9u);
    ASSERT_EQ(writes[0].size(), writes[1].size());
    for (size_t i = 0; i < writes[0].size(); i++) {
        EXPECT_EQ(writes[0][i].addr, writes[1][i].addr) << i;
        EXPECT_EQ(writes[0][i].value, writes[1][i].value) << i;
    }
}

TEST(ChainC, TheGunReadsRecoilRowsThirtyToOneThenStaysAtRest) {
    setup({BODY});
    world();
    set_w(RECOIL, 30);
    // The count is planted once, so each turn depends on the previous run having taken exactly 1
    // off it.
    for (int n = 30; n >= 0; n--) {
        outs.clear();
        ASSERT_TRUE(run(BODY).returned);
        ASSERT_EQ(outs.size(), 1u);
        int16_t z = n ? int16_t(100 + n) : int16_t(0);
        EXPECT_EQ(outs[0].z, OZ + turned(z, 2)) << n;
        EXPECT_EQ(outs[0].y, OY + turned(0, 1) + 5) << n;
        EXPECT_EQ(outs[0].a1, uint16_t(A8 + 0x10 * n)) << n;
        EXPECT_EQ(w(RECOIL), n ? n - 1 : 0) << n;
    }
}

TEST(ChainC, ModesChooseThePosesThePartTableAndTheTurning) {
    const uint16_t modes[] = {0, 1, 2, 3, 7};
    const uint16_t shared[4][2] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    for (uint16_t mode : modes) {
        for (const auto& s : shared) {
            // The step interpreter is not among the real routines here, so in modes 0 and 2 the
            // planted poses must come through unchanged, while the other modes must clear all
            // eight.
            setup({CHAIN});
            world();
            for (int i = 0; i < 8; i++) set_w(0x101650 + 2 * i, uint16_t(0x0700 + i));
            set_w(MODE, mode);
            set_w(SHARED_GAME, s[0]);
            set_w(CABINET, s[1]);
            ASSERT_TRUE(run(CHAIN).returned);
            bool steps = mode == 0 || mode == 2;
            EXPECT_EQ(hx_calls_to(STEPS), steps ? 1 : 0) << mode;
            for (int i = 0; i < 8; i++) EXPECT_EQ(w(0x101650 + 2 * i), steps ? 0x0700 + i : 0) << mode << " " << i;
            uint16_t base = mode != 1 ? 100 : (s[0] && s[1]) ? 120 : 110;
            ASSERT_EQ(outs.size(), 6u);
            EXPECT_EQ(outs[0].model, base + 1) << mode << " " << s[0] << s[1];
            EXPECT_EQ(outs[5].model, base + 4) << mode;
            // Mode 1 adds the table vector as it stands; the other modes turn it first.
            int16_t x = mode == 1 ? int16_t(10) : turned(10, 0);
            EXPECT_EQ(outs[0].x, OX + x) << mode;
            EXPECT_EQ(outs[0].a2, uint16_t(HEAD + (steps ? 0x0700 : 0))) << mode;
            // A5 ends 36 bytes on, past the whole table, and A6 past the eighth pose word.
            EXPECT_EQ(qv_a(qvm_cpu, 5), (mode != 1 ? 0x0320CAu : (s[0] && s[1]) ? 0x032112u : 0x0320EEu) + 36);
            EXPECT_EQ(qv_a(qvm_cpu, 6), 0x101660u);
            EXPECT_EQ(qv_d<uint16_t>(qvm_cpu, 5), 0xFFFF);
        }
    }
}

TEST(ChainC, StepsRunFourTableHandlersInOrderTheSecondThroughA1) {
    std::vector<uint32_t> a1_seen, rets_seen;
    hx_actions actions;
    // The return address is read from the stack inside the stub, while the call is still open.
    for (uint32_t h : {0x0376FEu, 0x037708u, 0x037774u, 0x03777Eu})
        actions[h] = [&a1_seen, &rets_seen] {
            a1_seen.push_back(qv_a(qvm_cpu, 1));
            rets_seen.push_back(hx_peek(BOARD_MASTER, qv_a(qvm_cpu, 7), 4));
        };
    setup({STEPS}, actions);
    world();
    ASSERT_TRUE(run(STEPS).returned);
    // The recorded lists are indexed below, so a wrong number of calls has to stop the test here.
    ASSERT_EQ(hx_calls.size(), 4u);
    const uint32_t want[4] = {0x0376FE, 0x037708, 0x037774, 0x03777E};
    // The first two returns are 2 bytes apart, which leaves room for the second call and nothing
    // else. A1 must therefore be loaded before the first handler runs and survive it; the same
    // holds for the last two.
    const uint32_t rets[4] = {0x037650, 0x037652, 0x0376B8, 0x0376BA};
    for (int i = 0; i < 4; i++) {
        EXPECT_EQ(hx_calls[i].addr, want[i]) << i;
        EXPECT_EQ(rets_seen[i], rets[i]) << i;
    }
    EXPECT_EQ(a1_seen[1], 0x037708u) << "A1 holds the second handler when it is called";
    EXPECT_EQ(a1_seen[3], 0x03777Eu);
    // The poses of the words as they stand after the handlers (stubs move nothing).
    EXPECT_EQ(w(0x101650), pose_a(19));
    EXPECT_EQ(w(0x101652), pose_b(20));
    EXPECT_EQ(w(0x10165A), pose_b(1));
    EXPECT_EQ(w(0x101654), pose_b(2));
    EXPECT_EQ(w(0x101656), pose_b(3));
    EXPECT_EQ(w(0x10165E), pose_b(39));
    EXPECT_EQ(qv_a(qvm_cpu, 0), 0x03B912u);
    EXPECT_EQ(qv_a(qvm_cpu, 1), 0x03B912u);
}

TEST(ChainC, AHandlersStepShowsInThePosesOfTheSameRun) {
    // The real handlers: entry 3 of the first table recentres 0x100AD0 and
    // 0x100AD2 (76 -> 80, 80 -> 76); the singles recentre 0x100AD8 (4 -> 8)
    // and 0x100ADA (159 -> 155).
    setup({STEPS, 0x0376FE, 0x037708, 0x037774, 0x03777E, 0x03770E, 0x037730, 0x037752, 0x037784, 0x0377A6,
           0x0377C8});
    // The pair handlers only call their steppers, so those are listed as real too; otherwise the
    // words would stay where world() puts them.
    world();
    ASSERT_TRUE(run(STEPS).returned);
    EXPECT_EQ(w(0x100AD0), 80);
    // The pose comes from the word after its step: 76 + 4 = 80 gives row 20, where the old value
    // would give 19.
    EXPECT_EQ(w(0x101650), pose_a(20));
    EXPECT_EQ(w(0x101652), pose_b(19));
    EXPECT_EQ(w(0x10165A), pose_b(2));
    // 159 lies above 79, so it drops to 155, and 155 / 4 gives row 38.
    EXPECT_EQ(w(0x10165E), pose_b(38));
}

}  // namespace chain_c_test
