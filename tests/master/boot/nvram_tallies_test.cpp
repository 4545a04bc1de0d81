// The NVRAM tallies and totals: which cells each routine bumps for its index
// words, the wrap, the play-time row, the hourly store, the clear.
#include <map>

#include "tests/master/nvram_fixture.h"

namespace nvram_tallies_test {

namespace {

using namespace nv;

// The real settings table is registered as well, because the tally routines finish their NVRAM
// writes with a wait and the wait's code must be present.
class NvramTallies : public ::testing::Test {
protected:
    void SetUp() override {
        hx_fresh();
        ASSERT_TRUE(hx_register(qvm_rt, master_nvram_settings_fns, master_nvram_settings_fns_n));
        ASSERT_TRUE(hx_register(qvm_rt, master_nvram_tallies_fns, master_nvram_tallies_fns_n));
    }
    hx_result run(uint32_t entry) {
        hx_result r = hx_run_returning(qvm_rt, entry, SP);
        return r;
    }
    std::set<uint32_t> written() { return hx_written_outside(SP - 16, SP); }
};

// The odd 68K addresses of tallies whose value changed since `before`.
std::map<uint32_t, int> changed_cells(const uint8_t* before) {
    // A tally is a big-endian word whose two bytes sit at odd addresses a and a + 2; byte 2056
    // gives a = 0x181011. The difference is cut to 16 bits, so a wrap from 0xFFFF to 0 still
    // counts as 1.
    std::map<uint32_t, int> m;
    for (uint32_t i = 2056; i < 2816; i += 2) {
        uint16_t was = uint16_t(before[i] << 8 | before[i + 1]);
        uint32_t a = 0x180001 + 2 * i;
        if (tally(a) != was) m[a] = uint16_t(tally(a) - was);
    }
    return m;
}

TEST_F(NvramTallies, EachRoutineBumpsExactlyItsCells) {
    struct word_set {
        uint32_t addr;
        uint16_t v;
    };
    // Each row sets the index words and lists the cells that must rise by one. A count above 5 is
    // limited: 9 and 2 give 0x181301 + 32 x 5 + 4 x 2 = 0x1813A9. Any non-zero 0x1009EA selects
    // another cell, so 0x8000 is used as well as 1. Words not listed are 0 after SetUp.
    struct {
        const char* what;
        uint32_t entry;
        std::vector<word_set> words;
        std::vector<uint32_t> cells;
        bool stores;   // stores the totals
    } cases[] = {
        {"bump 181011", 0x002704, {}, {0x181011}, false},
        {"bump 18101d", 0x00271A, {}, {0x18101D}, false},
        {"by arena 3", 0x0027C0, {{0x900210, 3}}, {0x18110D}, false},
        {"empty", 0x0027BE, {}, {}, false},
        {"game start, 902010 = 0", 0x002730, {{0x902010, 0}, {0x901D80, 4}, {0x900210, 5}}, {0x181031, 0x181045}, false},
        {"game start, 902010 = 2", 0x002730, {{0x902010, 2}, {0x901D80, 8}, {0x900210, 1}},
         {0x181039, 0x181059, 0x181085}, false},
        {"game end, 902010 = 0, limits", 0x0027E2, {{0x902010, 0}, {0x901D20, 9}, {0x901D22, 2}, {0x100060, 9000}},
         {0x181019, 0x1813A9}, true},
        {"game end, 901D20 below", 0x0027E2,
         {{0x902010, 1}, {0x901D20, 1}, {0x901D22, 2}, {0x900210, 3}, {0x900216, 0x100}, {0x904126, 2},
          {0x100060, 5400}, {0x901D80, 4}},
         {0x181019, 0x1812D9, 0x18124D, 0x181429}, true},
        {"game end, 901D20 above", 0x0027E2,
         {{0x902010, 1}, {0x901D20, 3}, {0x901D22, 1}, {0x900210, 2}, {0x900216, 0x200}, {0x904226, 5},
          {0x100060, 65535}, {0x901D80, 0}},
         {0x181019, 0x1812F5, 0x181255, 0x18141D}, true},
        {"game end, equal", 0x0027E2, {{0x902010, 1}, {0x901D20, 2}, {0x901D22, 2}, {0x100060, 0}},
         {0x181019, 0x1812E9, 0x181401}, true},
        {"continue, 100904 = 3", 0x002906, {{0x1009EA, 0}, {0x100904, 3}}, {0x181015, 0x1810CD}, true},
        {"continue, 1009EA set", 0x002906, {{0x1009EA, 1}, {0x100904, 3}}, {0x181015, 0x1810D1}, true},
        {"continue b, 100904 = 2", 0x00294C, {{0x1009EA, 0}, {0x100904, 2}, {0x900210, 0}, {0x901D38, 0}},
         {0x181015, 0x1810E9, 0x181149, 0x181121}, true},
        {"continue b, 1009EA set", 0x00294C, {{0x1009EA, 0x8000}, {0x100904, 2}, {0x900210, 2}, {0x901D38, 1}},
         {0x181015, 0x1810F9, 0x181199, 0x181125}, true},
    };
    for (auto& k : cases) {
        SCOPED_TRACE(k.what);
        SetUp();
        // Non-zero filler makes a cleared or misplaced cell visible; on a zero image a stray clear
        // would go unnoticed.
        for (uint32_t i = 2048; i < 0x2000; i++) img(i) = uint8_t(i * 7 + 3);
        for (auto& ws : k.words) set_w(ws.addr, ws.v);
        // The work-RAM totals equal the image's, so a store changes no byte.
        set_l(0x100050, uint32_t(img(2048) << 24 | img(2049) << 16 | img(2050) << 8 | img(2051)));
        set_l(0x100054, uint32_t(img(2052) << 24 | img(2053) << 16 | img(2054) << 8 | img(2055)));
        // A store of the totals also restarts this pass counter, so 1234 left in place shows that
        // no store ran.
        set_l(0x100070, 1234);
        // Only the game-start entry 0x002730 may clear this word; the marker shows whether another
        // routine does.
        set_w(0x101980, 0x5555);
        uint8_t before[0x2000];
        std::memcpy(before, board_mem.nvram, sizeof before);
        // Emptied last, so that the counts and addresses checked below belong to the routine
        // alone.
        hx_writes.clear();
        run(k.entry);
        std::map<uint32_t, int> want;
        for (uint32_t a : k.cells) want[a] = 1;
        // Comparing whole maps catches a missing cell, an extra cell and a step other than 1 in a
        // single check.
        EXPECT_EQ(changed_cells(before), want);
        EXPECT_EQ(std::memcmp(before, board_mem.nvram, 2056), 0) << "bytes below the tallies";
        EXPECT_EQ(l(0x100070), k.stores ? 0u : 1234u);
        EXPECT_EQ(w(0x101980), k.entry == 0x002730 ? 0 : 0x5555);
        EXPECT_EQ(writes(0x1E6000).size(), k.cells.size() + (k.stores ? 1 : 0)) << "one wait per bump and store";
        for (uint32_t a : written()) {
            // 0x100070 and 0x100072 are the two halves of the cleared long, and 0x181001-0x18100F
            // are the eight bytes of the totals.
            bool ok = a == 0x1E6000 || (k.stores && (a == 0x100070 || a == 0x100072)) ||
                      (k.entry == 0x002730 && a == 0x101980) || (k.stores && a >= 0x181001 && a <= 0x18100F);
            for (uint32_t cell : k.cells) ok = ok || a == cell || a == cell + 2;
            EXPECT_TRUE(ok) << std::hex << a;
        }
    }
}

// Both counts of a one-cabinet game end are limited to 5 before they pick the
// cell 0x181301 + 32 x a + 4 x b: 5 and 6 give the same cell, 4 its own.
TEST_F(NvramTallies, GameEndLimitsBothCountsToFive) {
    // Worked for 6 and 4: 6 is limited to 5, and 0x181301 + 160 + 16 = 0x1813B1, the same cell as
    // for 5 and 4.
    struct {
        uint16_t a, b;
        uint32_t cell;
    } cases[] = {
        {4, 4, 0x181391}, {4, 5, 0x181395}, {4, 6, 0x181395}, {5, 4, 0x1813B1},
        {6, 4, 0x1813B1}, {5, 5, 0x1813B5}, {6, 6, 0x1813B5}, {0, 6, 0x181315},
    };
    for (auto k : cases) {
        SCOPED_TRACE(testing::Message() << k.a << " " << k.b);
        SetUp();
        // 0 in this word selects the one-cabinet path; with 1 the game end counts in other cells.
        set_w(0x902010, 0);
        set_w(0x901D20, k.a);
        set_w(0x901D22, k.b);
        run(0x0027E2);
        // All 64 cells of the block are read, so a bump in a neighbouring row or column fails too.
        for (uint32_t a = 0x181301; a < 0x181401; a += 4) EXPECT_EQ(tally(a), a == k.cell ? 1 : 0) << std::hex << a;
    }
}

TEST_F(NvramTallies, ATallyAt0xFFFFWrapsToZero) {
    // The next cell, 0x181015, holds a known value so that a write reaching past the word would
    // show.
    set_tally(0x181011, 0xFFFF);
    set_tally(0x181015, 0x1234);
    run(0x002704);
    EXPECT_EQ(tally(0x181011), 0);
    EXPECT_EQ(tally(0x181015), 0x1234);
}

TEST_F(NvramTallies, PlayTimeSelectsTheRowOf1800Frames) {
    // The row is the time divided by 1800, less one, held within 0 to 7. 3599 gives 1 - 1 = 0,
    // 5400 gives 3 - 1 = 2, and 65535 gives 35, limited to 7. Time 0 must not go below row 0.
    struct { uint16_t time; uint32_t t; } cases[] = {{0, 0}, {3599, 0}, {5400, 2}, {65535, 7}};
    for (auto k : cases) {
        SCOPED_TRACE(k.time);
        SetUp();
        set_w(0x902010, 1);
        set_w(0x100060, k.time);
        // This word moves the start of the group by 8 per unit: 0x181401 + 8 x 2 = 0x181411, the
        // base used in the check below.
        set_w(0x901D80, 2);
        run(0x0027E2);
        for (uint32_t t = 0; t < 8; t++) EXPECT_EQ(tally(0x181411 + 4 * t), t == k.t ? 1 : 0) << t;
    }
}

TEST_F(NvramTallies, TotalsAreStoredOnExactlyThe216000thPass) {
    set_l(0x100050, 0x01020304);
    set_l(0x100054, 0xA0B0C0D0);
    // Two passes short of the limit: the first must only count to 215999, the second reaches
    // 216000, stores the totals and sets the counter back to 0.
    set_l(0x100070, 215998);
    run(0x001936);
    EXPECT_EQ(l(0x100070), 215999u);
    EXPECT_EQ(img(2051), 0) << "not stored yet";
    hx_result r = run(0x001936);
    EXPECT_EQ(l(0x100070), 0u);
    const uint8_t want[8] = {0x01, 0x02, 0x03, 0x04, 0xA0, 0xB0, 0xC0, 0xD0};
    for (int i = 0; i < 8; i++) EXPECT_EQ(img(2048 + i), want[i]) << i;
    EXPECT_EQ(r.insns, 5 + 9 + 7) << "tick, store, one wait";
    // A further pass shows that counting resumes from 0 and the store does not repeat at once.
    run(0x001936);
    EXPECT_EQ(l(0x100070), 1u);
}

TEST_F(NvramTallies, ClearZeroesTotalsAndTalliesOnly) {
    // 0xAB everywhere makes both errors visible: a byte in the range left uncleared, and a byte
    // outside it cleared.
    std::memset(board_mem.nvram, 0xAB, sizeof board_mem.nvram);
    run(0x0029D2);
    for (int i = 0; i < 0x2000; i++) ASSERT_EQ(img(i), (i >= 2048 && i < 2816) ? 0 : 0xAB) << i;
    // 768 bytes in 24 blocks makes 32 bytes between waits.
    EXPECT_EQ(writes(0x1E6000).size(), 24u) << "a wait after each block";
}

}  // namespace

}  // namespace nvram_tallies_test
