// Item list B, the single bonus item and the sound requests they raise, over
// synthetic slot lists, mask rows and cap words in program ROM.
#include "tests/master/play/play_fixture.h"

// Runs the item and bonus routines over synthetic slot lists whose coordinates name the list and
// the slot, so a placed object shows where its position came from. Spawning and placing fill the
// records, the take and pickup routines clear them by distance, and the pickup also raises flags
// that the request routine turns into longs in the dual-port RAM. Tick, seed, score and strength
// words are set by hand to make each decision predictable. Tests that loop call SetUp again, since
// records and flags carry over between calls.
extern const qv_fn_desc master_item_bonus_fns[];
extern const uint32_t master_item_bonus_fns_n;

namespace item_bonus_test {

namespace {

using namespace pt;

constexpr uint32_t REQUESTS = 0x02A8B6, PICKUP = 0x02A94E, TAKE_800 = 0x02A9E6, TAKE_VEHICLES = 0x02AA4A;
constexpr uint32_t SPAWN = 0x02AAC8, TEST = 0x02AB90, PLACE = 0x02ABB4, RESET = 0x02AD72;
// The layouts differ: a LIST record has x, z and the present word at +0, +2 and +4, while BONUS
// has the present word first and then x and z, with the number left at +6. COUNT is used as the
// upper word of a long.
constexpr uint32_t LIST = 0x906200, BONUS = 0x906400, COUNT = 0x104400, CAPW = 0x104404, STAGE = 0x901D80;
// BUSY is the last byte of the long at SLOT_A, so serving a request such as 0x00280040 itself
// marks the slot busy.
constexpr uint32_t STRENGTH = 0x901D02, BUSY = 0xA0043F, SLOT_A = 0xA0043C, SLOT_B = 0xA00434;
// The mask table has 5 rows of 16 words, 32 bytes a row.
constexpr uint32_t LISTB_SLOTS = 0x0C0000, BONUS_SLOTS = 0x0C0100, MASKS = 0x02AC52;
constexpr uint16_t VX = 0x3000, VZ = 0x7000;

class ListB : public ::testing::Test {
protected:
    void SetUp() override {
        hx_fresh();
        ASSERT_TRUE(hx_register(qvm_rt, master_item_bonus_fns, master_item_bonus_fns_n));
        // Used as a byte offset into tables of longs and words, so 8 is the third long of a
        // cabinet's row.
        set_w(STAGE, 8);
        set_w(0x900204, 1);   // cabinet 1: row 32 of the position tables
        hx_rom_l(BOARD_MASTER, 0x02ACF2 + 32 + 8, LISTB_SLOTS);
        hx_rom_l(BOARD_MASTER, 0x02AD32 + 32 + 8, BONUS_SLOTS);
        // A slot is an x word and a z word, 4 bytes. Slot 9 of list B is 0x1900, 0x2009, and the
        // bonus list starts from 0x4000 and 0x5000 so that the two cannot be mistaken for each
        // other.
        for (uint32_t s = 0; s < 16; s++) {
            hx_rom_w16(BOARD_MASTER, LISTB_SLOTS + 4 * s, uint16_t(0x1000 + 0x100 * s));
            hx_rom_w16(BOARD_MASTER, LISTB_SLOTS + 4 * s + 2, uint16_t(0x2000 + s));
            hx_rom_w16(BOARD_MASTER, BONUS_SLOTS + 4 * s, uint16_t(0x4000 + 0x100 * s));
            hx_rom_w16(BOARD_MASTER, BONUS_SLOTS + 4 * s + 2, uint16_t(0x5000 + s));
        }
        // The position from which the pickup measures the distance to the bonus.
        set_w(0x100100, VX);
        set_w(0x100102, VZ);
    }
    static hx_result run(uint32_t entry) { return hx_run_returning(qvm_rt, entry, SP); }
    static uint32_t rec(uint32_t k) { return LIST + 16 * k; }
    static void item(uint32_t k, uint16_t x, uint16_t z, uint16_t present = 1) {
        set_w(rec(k), x);
        set_w(rec(k) + 2, z);
        set_w(rec(k) + 4, present);
    }
};

struct reach_case {
    int dx, dz;
    bool taken;
};
// The reach is a circle and its edge is outside: 90 and 90 give 16200, below 128 squared (16384),
// but 91 and 91 give 16562. Exactly 128 is already too far.
const reach_case reaches[] = {{127, 0, true}, {128, 0, false}, {-127, 0, true}, {0, -128, false},
                              {90, 90, true},  {91, 91, false}, {0, 0, true}};

TEST_F(ListB, TheBonusIsReachedWithin128UnitsAndRequestsItsSound) {
    for (const reach_case& k : reaches) {
        SetUp();
        set_w(BONUS, 1);
        set_w(BONUS + 2, uint16_t(VX + k.dx));
        set_w(BONUS + 4, uint16_t(VZ + k.dz));
        // 0x100 + 0x80 stays well below the cap of 0x800, so a taken bonus shows as 0x180.
        set_w(STRENGTH, 0x100);
        set_w(0x100942, 0x80);
        set_w(0x100940, 0x800);
        run(PICKUP);
        SCOPED_TRACE(testing::Message() << k.dx << " " << k.dz);
        EXPECT_EQ(w(BONUS), k.taken ? 0 : 1);
        EXPECT_EQ(w(0x901F62), k.taken ? 1 : 0);
        EXPECT_EQ(w(0x102088), k.taken ? 1 : 0);
        EXPECT_EQ(w(STRENGTH), k.taken ? 0x180 : 0x100);
        // The request of 0x102300 is served in the same call.
        EXPECT_EQ(hx_writes_at(SLOT_A), k.taken ? std::vector<uint32_t>{0x00280040} : std::vector<uint32_t>{});
        EXPECT_EQ(w(0x102300), 0);
    }
}

struct raise_case {
    uint16_t before, step, cap, after;
};
// The step is added first and the cap applied afterwards: 0x7C0 + 0x80 is 0x840, which comes back
// to 0x800.
const raise_case raises[] = {
    {0x100, 0x80, 0x800, 0x180},  {0x7C0, 0x80, 0x800, 0x800},  {0x800, 0x80, 0x800, 0x800},
    {0x7F00, 0x200, 0x800, 0x800},   // only the sign of the difference: 0x8100 - 0x800 is positive
    {0, 0x9000, 0x100, 0x9000},      // 0x9000 - 0x100 is negative: kept above the cap
};

TEST_F(ListB, TakingTheBonusRaises0x901D02ByTheStepUpToTheCapBySignOnly) {
    for (const raise_case& k : raises) {
        SetUp();
        set_w(BONUS, 1);
        set_w(BONUS + 2, VX);
        set_w(BONUS + 4, VZ);
        set_w(STRENGTH, k.before);
        set_w(0x100942, k.step);
        set_w(0x100940, k.cap);
        run(PICKUP);
        EXPECT_EQ(w(STRENGTH), k.after) << std::hex << k.before << " " << k.step;
    }
}

TEST_F(ListB, RequestsAreServedOneACallInOrderWhileTheSlotIsFree) {
    // All four flags at once, so the order of service can be seen.
    for (uint32_t f = 0x102300; f <= 0x102306; f += 2) set_w(f, 1);
    dp(BUSY, 1);
    run(REQUESTS);
    EXPECT_TRUE(hx_writes_at(SLOT_A).empty()) << "busy: nothing is served";
    const uint32_t longs_a[] = {0x00280040, 0x00290040, 0x002A0040, 0x002B0040};
    // The first request writes slot A alone; the other three write slot B as well, two of them
    // with the same long.
    const std::vector<uint32_t> longs_b[] = {{}, {0x00120040}, {0x00120040}, {0x00130040}};
    for (uint32_t i = 0; i < 4; i++) {
        hx_writes.clear();
        // The request just served left the slot busy. Without clearing it the next call would
        // serve nothing.
        dp(BUSY, 0);
        run(REQUESTS);
        EXPECT_EQ(hx_writes_at(SLOT_A), std::vector<uint32_t>{longs_a[i]}) << i;
        EXPECT_EQ(hx_writes_at(SLOT_B), longs_b[i]) << i;
        // The lowest flag is served and cleared; the later ones wait for their own call.
        for (uint32_t j = 0; j < 4; j++) EXPECT_EQ(w(0x102300 + 2 * j), j <= i ? 0 : 1) << i << " " << j;
    }
    hx_writes.clear();
    dp(BUSY, 0);
    run(REQUESTS);
    EXPECT_TRUE(written().empty()) << "no flag left";
}

TEST_F(ListB, TheTakeRoutinesClearItemsInReachOfTheirRecords) {
    // The record at 0x904800 against the three items; the fourth is not looked at.
    set_w(0x904800, 0x2000);
    set_w(0x904802, 0x2000);
    // The count goes up by 0x400 and is capped at 0x1000 by a signed comparison: 0x0E00 would
    // reach 0x1200 and is cut, while 0xF000 counts as negative and becomes 0xF400.
    const uint16_t before[] = {0x0800, 0x0E00, 0xF000};
    const uint16_t after[] = {0x0C00, 0x1000, 0xF400};
    for (uint32_t i = 0; i < 3; i++) {
        SetUp();
        // Set again for each value because SetUp starts a new board.
        set_w(0x904800, 0x2000);
        set_w(0x904802, 0x2000);
        item(0, 0x2000 + 127, 0x2000);
        // One unit beyond the 127 of item 0, so it must stay.
        item(1, 0x2000, 0x2000 + 128);
        item(3, 0x2000, 0x2000);
        set_w(0x901D04, before[i]);
        run(TAKE_800);
        EXPECT_EQ(w(rec(0) + 4), 0);
        EXPECT_EQ(w(rec(1) + 4), 1);
        EXPECT_EQ(w(rec(3) + 4), 1);
        EXPECT_EQ(w(0x901D04), after[i]) << i;
    }
    // The vehicle records 0-7 other than the own one, active, on the own side.
    SetUp();
    // Offset of the own record, which the search skips, and below it the own side.
    set_w(0x90020E, 0x0100);
    set_w(0x900222, 2);
    // Records lie 0x100 apart, with the state flags at +20 and the side at +80.
    auto vehicle = [](uint32_t off, uint16_t x, uint16_t flags, uint16_t side) {
        set_w(0x904000 + off, x);
        set_w(0x904000 + off + 2, 0x3000);
        set_w(0x904000 + off + 20, flags);
        set_w(0x904000 + off + 80, side);
    };
    vehicle(0x0100, 0x1000, 6, 2);   // the own record
    vehicle(0x0200, 0x1000, 1, 2);   // not active
    vehicle(0x0300, 0x5000, 4, 3);   // other side
    vehicle(0x0800, 0x5000, 2, 2);   // past the eight
    // The last of the eight records and the only one that passes every test, so just item 2 can be
    // taken.
    vehicle(0x0700, 0x4000, 2, 2);
    // Item 0 lies on the own and the inactive record, item 1 on the record of the other side and
    // on the ninth. Each would vanish if one of those exclusions failed.
    item(0, 0x1000, 0x3000);
    item(1, 0x5000, 0x3000);
    item(2, 0x4000 - 127, 0x3000);
    item(3, 0x4000, 0x3000);         // the fourth item is not looked at
    hx_writes.clear();
    run(TAKE_VEHICLES);
    EXPECT_EQ(w(rec(0) + 4), 1);
    EXPECT_EQ(w(rec(1) + 4), 1);
    EXPECT_EQ(w(rec(2) + 4), 0);
    EXPECT_EQ(w(rec(3) + 4), 1);
    EXPECT_EQ(written(), std::set<uint32_t>{rec(2) + 4}) << "no counter, flag or request";
}

struct spawn_case {
    uint16_t tick, count, chance;
    bool spawned;
};
// Ticks 600 to 3599 are open. The low nine bits of the chance word must be 0x010, so 0x0210 passes
// and 0x0011 does not. A count of 0 turns spawning off.
const spawn_case spawns[] = {
    {599, 1, 0x0010, false}, {600, 1, 0x0010, true},  {3599, 1, 0x0210, true},
    {3600, 1, 0x0010, false}, {1000, 0, 0x0010, false}, {1000, 1, 0x0011, false},
};

TEST_F(ListB, SpawnsInTheTickWindowOnOneChanceIn512OnASlotOfTheSeed) {
    for (const spawn_case& k : spawns) {
        SetUp();
        set_w(0x10090C, k.tick);
        // The count is the upper word of this long.
        set_l(COUNT, uint32_t(k.count) << 16);
        set_w(0x100884, k.chance);
        // Masked with 0x3C this leaves 0x24, the byte offset of slot 9; the other bits are noise
        // that must not matter.
        set_w(0x10088A, 0xFF00 | 0x24 | 0x03);   // slot 9
        set_w(0x100888, 0x000D);                 // type 5
        // Record 0 is taken, so the new item has to go to record 1.
        item(0, 0x0001, 0x0001);
        // A marker value that shows whether the routine got as far as loading A4.
        qv_set_a(qvm_cpu, 4, 0x00ABCDEFu);
        run(SPAWN);
        SCOPED_TRACE(k.tick);
        EXPECT_EQ(w(rec(1) + 4), k.spawned ? 1 : 0);
        if (k.spawned) {
            EXPECT_EQ(w(rec(1)), 0x1000 + 0x100 * 9);
            EXPECT_EQ(w(rec(1) + 2), 0x2000 + 9);
            EXPECT_EQ(w(rec(1) + 6), 1200);
            EXPECT_EQ(w(rec(1) + 8), 5);
        }
        if (k.count == 0) {
            EXPECT_EQ(qv_a(qvm_cpu, 4), 0x00ABCDEFu) << "returns before A4 is set";
        }
    }
}

TEST_F(ListB, ASpawnGivesUpOnAUsedPositionOrWithoutAFreeRecord) {
    set_w(0x10090C, 1000);
    set_l(COUNT, 0x00010000);
    set_w(0x100884, 0x0010);
    // Byte offset 4 is slot 1, at 0x1100, 0x2001.
    set_w(0x10088A, 0x0004);   // slot 1
    item(0, 0x1100, 0x2001, 0);   // slot 1, inactive: still blocks
    run(SPAWN);
    EXPECT_EQ(w(rec(1) + 4), 0);
    // Neither item is exactly on slot 1 any more, and both are present, so no record is free to
    // take the spawn.
    item(0, 0x1100, 0x2002, 1);
    item(1, 0x1100, 0x2003, 1);
    hx_writes.clear();
    run(SPAWN);
    EXPECT_TRUE(written().empty()) << "both records present";
    // Free, but a count of 1 covers records 0 and 1.
    item(2, 0, 0, 0);
    run(SPAWN);
    EXPECT_EQ(w(rec(2) + 4), 0) << "record 2 is past the count";
}

struct row_case {
    int16_t score_a, score_b;
    uint16_t strength;
    int row, col;   // row -1: never placed
};
// The row is the score difference plus 2, with anything below 0 read as 0 and anything above 4
// placing nothing: 0-7 gives row 0, 2-0 row 4, 3-0 none. The column is the strength divided by
// 0x100, unsigned and held to 15, so 0x0101 gives 1 and 0x8000 gives 15.
const row_case rows[] = {
    {0, 2, 0x0000, 0, 0}, {0, 7, 0x0001, 0, 0},  {0, 1, 0x0081, 1, 0},  {5, 5, 0x0101, 2, 1},
    {1, 0, 0x7FFF, 3, 15}, {2, 0, 0x8000, 4, 15}, {3, 0, 0x0000, -1, 0}, {-32000, 32000, 0x8001, -1, 0},
    {1, 0, 0x0F81, 3, 15},
};

TEST_F(ListB, TheBonusPlacementReadsTheMaskOfTheScoreRowAndTheStrengthColumn) {
    for (const row_case& k : rows) {
        SetUp();
        // One zero mask in a table of all ones. With the seed word at 0xFFFF any mask bit blocks
        // the placement, so a bonus appears only if exactly this row and column are read.
        for (int row = 0; row < 5; row++)
            for (int col = 0; col < 16; col++)
                hx_rom_w16(BOARD_MASTER, MASKS + 32 * row + 2 * col, row == k.row && col == k.col ? 0x0000 : 0xFFFF);
        set_w(0x901D20, uint16_t(k.score_a));
        set_w(0x901D22, uint16_t(k.score_b));
        set_w(STRENGTH, k.strength);
        set_w(0x906406, 3);
        set_w(0x100880, 0xFFFF);
        run(PLACE);
        SCOPED_TRACE(testing::Message() << k.score_a << "-" << k.score_b << " " << std::hex << k.strength);
        // -32000 - 32000 wraps to a positive difference: no bonus.
        EXPECT_EQ(w(BONUS), k.row >= 0 ? 1 : 0);
        EXPECT_EQ(w(0x906406), k.row >= 0 ? 2 : 3);
        if (k.row >= 0) {
            EXPECT_EQ(w(BONUS + 2), 0x4000 + 0x100 * 7) << "rol.w #5 of 0xFFFF masked with 0x1C: slot 7";
            EXPECT_EQ(w(BONUS + 4), 0x5000 + 7);
        }
    }
}

TEST_F(ListB, TheBonusSlotComesFromTheSeedRotatedLeftByFive) {
    // After the rotation the slot bits are the top three of the seed: 0xE000 gives 0x1C and slot
    // 7, while 0x1801 gives 0x23, whose masked part is 0, so slot 0.
    for (uint16_t seed : {0x0000, 0x0800, 0xE000, 0x1801}) {
        SetUp();
        set_w(0x906406, 1);
        set_w(0x100880, seed);
        // Low enough for the test routine to place the bonus without a chance draw.
        set_w(STRENGTH, 0);
        run(TEST);
        uint16_t rot = uint16_t(seed << 5 | seed >> 11);
        uint32_t s = (rot & 0x1C) / 4;
        EXPECT_EQ(w(BONUS + 2), 0x4000 + 0x100 * s) << std::hex << seed;
    }
}

struct test_case {
    uint16_t left, present, strength;
    bool placed;
};
// The placing case has one bonus left, none present and a strength just below 0x0800; the next
// case shows that 0x0800 itself is too much.
const test_case tests_[] = {
    {1, 0, 0x07FF, true}, {1, 0, 0x0800, false}, {0, 0, 0, false}, {1, 1, 0, false}, {2, 0, 0xFFFF, false},
};

TEST_F(ListB, TheBonusTestPlacesWithoutScoresOrChanceAndReturnsToItsCaller) {
    for (const test_case& k : tests_) {
        SetUp();
        // Masks and scores are set so that the normal placement would refuse. A bonus that appears
        // therefore came without them.
        for (int i = 0; i < 80; i++) hx_rom_w16(BOARD_MASTER, MASKS + 2 * i, 0xFFFF);
        set_w(0x901D20, 30);   // a score row that never places
        set_w(0x906406, k.left);
        set_w(BONUS, k.present);
        set_w(STRENGTH, k.strength);
        set_w(0x100880, 0x1234);
        hx_result r = run(TEST);
        // The routine must come back to its caller with the stack level, whether it placed a bonus
        // or not.
        EXPECT_TRUE(r.returned);
        EXPECT_TRUE(r.balanced);
        EXPECT_EQ(w(BONUS), k.placed ? 1 : k.present) << std::hex << k.strength;
        EXPECT_EQ(w(0x906406), k.placed ? k.left - 1 : k.left);
    }
}

TEST_F(ListB, TheResetClearsTheThreeRecordsAndSetsTheCapOnlyWithListBOn) {
    for (uint16_t on : {0, 1}) {
        SetUp();
        // The cap word for the stage, found with the same byte offset 8 as the slot lists.
        hx_rom_w16(BOARD_MASTER, 0x02ADCE + 8, 0x0005);
        for (uint32_t k = 0; k < 4; k++) item(k, 1, 1, 1);
        // Both halves are filled, to show that the reset clears the whole long.
        set_l(COUNT, 0x00031234);
        // A stale cap that must go in either case: replaced by 5 with the list on, cleared with it
        // off.
        set_w(CAPW, 9);
        set_w(0x902010, on);
        run(RESET);
        for (uint32_t k = 0; k < 3; k++) EXPECT_EQ(w(rec(k) + 4), 0) << k;
        // The fourth record is outside the list and keeps its present word.
        EXPECT_EQ(w(rec(3) + 4), 1);
        EXPECT_EQ(l(COUNT), 0u);
        EXPECT_EQ(w(CAPW), on ? 5 : 0);
        EXPECT_EQ(qv_a(qvm_cpu, 4), LIST);
    }
}

}  // namespace

}  // namespace item_bonus_test
