// The arena map values, the arena item list set-up and the other vehicles'
// shots against it, with synthetic maps and lists in ROM.
#include <gtest/gtest.h>

#include <iterator>
#include <set>
#include <vector>

#include "cpu68k/qv_kit.h"
#include "tests/harness.h"

// Runs the arena routines by entry address on synthetic ROM maps and RAM lists, then checks
// registers, memory and the addresses written. `ArenaList` registers the routines and installs two
// cell maps for one arena; `ArenaShots` adds an own record, a game number and an empty item list.
// The tests cover the way from a position to a map word, the filling of the item list, two clear
// loops, and the removal of items struck by other vehicles' shots. Many tests call `SetUp` again
// between cases, because the board state is shared and a leftover word could make a case pass.
extern const qv_fn_desc master_arena_list_fns[];
extern const uint32_t master_arena_list_fns_n;

namespace arena_list_test {

namespace {

constexpr uint32_t SP = 0x10F000;
constexpr uint32_t VALUE_A = 0x0163C6, VALUE_B = 0x016A1C, LIST_INIT = 0x0167B0, EVENTS = 0x016912;
constexpr uint32_t CLEAR_A = 0x0164A0, CLEAR_B = 0x016A94;
constexpr uint32_t LIST = 0x104600, RECS = 0x904000, EFFECTS = 0x103920;
constexpr uint32_t MAP_A = 0x070000, MAP_B = 0x071000;   // synthetic cell maps in program ROM
// A byte offset, not an index: it selects the third entry of a table of longs, and is doubled to
// 16 for the item tables with their 8-byte entries.
constexpr uint16_t ARENA = 8;

uint16_t w(uint32_t a) { return uint16_t(hx_peek(BOARD_MASTER, a, 2)); }
void set_w(uint32_t a, uint16_t v) { hx_poke(BOARD_MASTER, a, 2, v); }

class ArenaList : public ::testing::Test {
protected:
    // Also called by test bodies to start a case afresh, so whatever a test pokes must come after
    // it.
    void SetUp() override {
        hx_fresh();
        ASSERT_TRUE(hx_register(qvm_rt, master_arena_list_fns, master_arena_list_fns_n));
        set_w(0x901D80, ARENA);
        hx_rom_l(BOARD_MASTER, 0x016440 + ARENA, MAP_A);
        hx_rom_l(BOARD_MASTER, 0x016A74 + ARENA, MAP_B);
    }
    static hx_result run(uint32_t entry) {
        // Emptied first so that `written` reports this run alone, without the writes of an earlier
        // one.
        hx_writes.clear();
        return hx_run_returning(qvm_rt, entry, SP);
    }
    // Leaves out the 16 bytes under SP, where the call uses the stack.
    static std::set<uint32_t> written() { return hx_written_outside(SP - 16, SP); }
};

// A cell spans 256 units and the map has 32 by 32 of them; a cell word selects a block of 8 by 8
// fine words, 32 units apiece. With x - 0x3000 = 5 * 256 + 3 * 32 + 31 the column is 5 and the
// fine column 3, the last 31 units being dropped.
TEST_F(ArenaList, MapValuesPickCellAndFineWord) {
    struct tc {
        uint16_t x, z;
        int col, row, fcol, frow;
    } cases[] = {
        {0x3000, 0x7000, 0, 0, 0, 0},
        {0x2FFF, 0x7000, 31, 0, 7, 0},    // x - 0x3000 = 0xFFFF
        {0x3000, 0x6FFF, 0, 31, 0, 7},
        {0x3000 + 5 * 256 + 3 * 32 + 31, 0x7000 + 9 * 256 + 6 * 32 + 1, 5, 9, 3, 6},
        {0x5000, 0x9000, 0, 0, 0, 0},     // 8192 units on: the map wraps
    };
    for (const tc& t : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << t.x << " " << t.z);
        for (uint32_t entry : {VALUE_A, VALUE_B}) {
            // Clears the words of the previous lookup, which could otherwise supply 0xBEEF from a
            // wrong address.
            SetUp();
            const bool a = entry == VALUE_A;
            const uint32_t map = a ? MAP_A : MAP_B, fine = a ? 0x0D0000 : 0x0DA800;
            const uint16_t cell = 3;
            hx_rom_w16(BOARD_MASTER, map + 2 * t.col + 64 * t.row, cell);
            // A block takes 128 bytes and a fine row 16, so cell 3 starts at 384.
            hx_rom_w16(BOARD_MASTER, fine + 128 * cell + 2 * t.fcol + 16 * t.frow, 0xBEEF);
            set_w(0x101700, t.x);
            set_w(0x101702, t.z);
            hx_fill_registers(qvm_cpu);
            qv_set_a(qvm_cpu, 4, 0x101700);
            run(entry);
            EXPECT_EQ(uint16_t(qv_d(qvm_cpu, 5)), 0xBEEF);
            EXPECT_EQ(qv_a(qvm_cpu, 0), map);
            EXPECT_EQ(qv_a(qvm_cpu, 1), fine);
            EXPECT_EQ(uint16_t(qv_d(qvm_cpu, 1)), 64 * t.row);
            EXPECT_EQ(uint16_t(qv_d(qvm_cpu, 2)), 2 * t.fcol);
            EXPECT_EQ(uint16_t(qv_d(qvm_cpu, 3)), 128 * cell + 2 * t.fcol + 16 * t.frow);
            // The two routines leave different things in D0: the first the block offset, the
            // second the offset of the cell word.
            EXPECT_EQ(uint16_t(qv_d(qvm_cpu, 0)), a ? 128 * cell : 2 * t.col + 64 * t.row);
            EXPECT_TRUE(written().empty());
            hx_expect_kept(qvm_cpu, 0xD0, 0x6C);   // A4 is the test's
        }
    }
}

// Neither cell map is written here, so the lookups depend on the cell word reading 0. The point is
// two fine columns and one fine row in, which is byte 20 of a block.
TEST_F(ArenaList, CellWordZero) {
    // _a reads block 0 of its fine table; _b returns 0 without reading its own
    hx_rom_w16(BOARD_MASTER, 0x0D0000 + 2 * 2 + 16 * 1, 0x1234);
    hx_rom_w16(BOARD_MASTER, 0x0DA800 + 2 * 2 + 16 * 1, 0x5678);
    set_w(0x101700, 0x3000 + 2 * 32);
    set_w(0x101702, 0x7000 + 1 * 32);
    hx_fill_registers(qvm_cpu);
    qv_set_a(qvm_cpu, 4, 0x101700);
    run(VALUE_A);
    EXPECT_EQ(uint16_t(qv_d(qvm_cpu, 5)), 0x1234);

    hx_fill_registers(qvm_cpu);
    qv_set_a(qvm_cpu, 4, 0x101700);
    bool fine_read = false;
    // Watches the second fine table for reads, since a result of 0 alone would not show that the
    // table was left unread.
    hx_watch(qvm_rt, HX_READS, 0x0DA800, 0x0DB000, [&](const hx_access&) { fine_read = true; });
    hx_result r = run(VALUE_B);
    EXPECT_EQ(uint16_t(qv_d(qvm_cpu, 5)), 0);
    EXPECT_FALSE(fine_read);
    // The early exit comes before the fine offsets are formed, so D2 and D3 still hold the plain
    // differences, 64 and 32.
    EXPECT_EQ(uint16_t(qv_d(qvm_cpu, 2)), 2 * 32) << "x - 0x3000";
    EXPECT_EQ(uint16_t(qv_d(qvm_cpu, 3)), 1 * 32) << "z - 0x7000";
    EXPECT_EQ(r.insns, 18);
}

// The counts are stored less one: n = 4 fills five records and m = 10 clears the next eleven.
// Clearing touches the word at +4 and leaves the position. With 0x902012 at zero the table counts
// play no part and 16 records are cleared.
TEST_F(ArenaList, SetUpFillsAndClears) {
    // entries of 8 bytes at 2 x the arena word: n, m, the list's address
    const uint32_t PAIRS = 0x072000;
    struct tc {
        const char* what;
        uint16_t mode, on;     // 0x902010, 0x902012
        int16_t n, m;
        int filled, cleared;   // records 0..filled-1 filled, the next `cleared` cleared
    } cases[] = {
        {"no items: all 16 cleared", 1, 0, 4, 10, 0, 16},
        {"n = 4, m = 10", 1, 1, 4, 10, 5, 11},
        {"the other table when the mode word is 0", 0, 1, 4, 10, 5, 11},
        {"n negative: clear only", 1, 1, -1, 5, 0, 6},
        {"m negative: fill only", 1, 1, 15, -1, 16, 0},
    };
    for (const tc& t : cases) {
        SCOPED_TRACE(t.what);
        SetUp();
        for (int i = 0; i < 16; i++) {
            hx_rom_w16(BOARD_MASTER, PAIRS + 4 * i, uint16_t(0x1000 + i));
            hx_rom_w16(BOARD_MASTER, PAIRS + 4 * i + 2, uint16_t(0x2000 + i));
        }
        // A nonzero mode word selects the table at 0x01681A, zero the one at 0x01685A.
        const uint32_t table = t.mode ? 0x01681A : 0x01685A, other = t.mode ? 0x01685A : 0x01681A;
        hx_rom_w16(BOARD_MASTER, table + 2 * ARENA, uint16_t(t.n));
        hx_rom_w16(BOARD_MASTER, table + 2 * ARENA + 2, uint16_t(t.m));
        hx_rom_l(BOARD_MASTER, table + 2 * ARENA + 4, PAIRS);
        hx_rom_w16(BOARD_MASTER, other + 2 * ARENA, 0x0000);   // a wrong table would fill one record
        hx_rom_w16(BOARD_MASTER, other + 2 * ARENA + 2, 0xFFFF);
        hx_rom_l(BOARD_MASTER, other + 2 * ARENA + 4, PAIRS + 8);
        set_w(0x902010, t.mode);
        set_w(0x902012, t.on);
        // Three different fillers, so that an untouched word can be told from a filled or cleared
        // one.
        for (int i = 0; i < 16; i++) {
            set_w(LIST + 16 * i, 0xAAAA);
            set_w(LIST + 16 * i + 2, 0xBBBB);
            set_w(LIST + 16 * i + 4, 0x7777);
        }
        hx_fill_registers(qvm_cpu);
        run(LIST_INIT);
        std::set<uint32_t> expect;
        for (int i = 0; i < 16; i++) {
            SCOPED_TRACE(i);
            const uint32_t r = LIST + 16 * i;
            if (i < t.filled) {
                EXPECT_EQ(w(r), 0x1000 + i);
                EXPECT_EQ(w(r + 2), 0x2000 + i);
                EXPECT_EQ(w(r + 4), 1);
                expect.insert({r, r + 2, r + 4});
            } else {
                EXPECT_EQ(w(r), 0xAAAA);
                EXPECT_EQ(w(r + 2), 0xBBBB);
                // Past the filled and cleared records the word at +4 must keep its filler.
                EXPECT_EQ(w(r + 4), i < t.filled + t.cleared ? 0 : 0x7777);
                if (i < t.filled + t.cleared) expect.insert(r + 4);
            }
        }
        EXPECT_EQ(written(), expect);
        EXPECT_EQ(qv_a(qvm_cpu, 1), LIST);
        // D4 is the byte offset of the next record, carried on from the fill loop into the clear
        // loop.
        EXPECT_EQ(uint16_t(qv_d(qvm_cpu, 4)), 16 * (t.filled + t.cleared));
    }
}

// A negative m is skipped after a fill, as the set-up cases show, but not when n is negative too:
// the loop is then entered with 0xFFFF as its count.
TEST_F(ArenaList, ClearCountOfMinusOneRuns65536Passes) {
    // n negative and m = -1: dbf from 0xFFFF, D4 stepping through a 64 KB
    // window around the list (the index sign-extended)
    hx_rom_w16(BOARD_MASTER, 0x01681A + 2 * ARENA, 0xFFFF);
    hx_rom_w16(BOARD_MASTER, 0x01681A + 2 * ARENA + 2, 0xFFFF);
    set_w(0x902010, 1);
    set_w(0x902012, 1);
    set_w(LIST + 0x7FF4, 0x1111);   // the highest present word reached
    // Reached when D4 is 0xC000, which counts as -0x4000.
    set_w(LIST - 0x4000 + 4, 0x2222);   // below the list, in work RAM
    // The loop stores once a pass, and this test looks at memory instead of the log.
    hx_log_writes(false);
    hx_fill_registers(qvm_cpu);
    hx_result r = run(LIST_INIT);
    EXPECT_EQ(w(LIST + 0x7FF4), 0);
    EXPECT_EQ(w(LIST - 0x4000 + 4), 0);
    EXPECT_EQ(uint16_t(qv_d(qvm_cpu, 4)), 0) << "65,536 steps of 16 wrap to 0";
    EXPECT_EQ(r.insns, 14 + 3 * 65536 + 1);
}

// Both loops make 32 passes and store one word a pass, with steps of 8 and 16 bytes. A0 ends just
// past the last record: 0x10C968 + 32 * 8 = 0x10CA68.
TEST_F(ArenaList, TwoClearLoops) {
    for (uint32_t a = 0x10C968; a < 0x10CC70; a += 2) set_w(a, 0xFFFF);
    run(CLEAR_A);
    std::set<uint32_t> expect;
    for (int i = 0; i < 32; i++) expect.insert(0x10C968 + 8 * i);
    EXPECT_EQ(written(), expect);
    EXPECT_EQ(qv_a(qvm_cpu, 0), 0x10CA68u);
    EXPECT_EQ(uint16_t(qv_d(qvm_cpu, 7)), 0xFFFF);
    run(CLEAR_B);
    expect.clear();
    for (int i = 0; i < 32; i++) expect.insert(0x10CA70 + 16 * i);
    EXPECT_EQ(written(), expect);
    EXPECT_EQ(qv_a(qvm_cpu, 0), 0x10CC70u);
}

// Vehicle records and items for the shot tests.
class ArenaShots : public ArenaList {
protected:
    void SetUp() override {
        ArenaList::SetUp();
        set_w(0x90020E, 0x0300);   // own record
        set_w(0x900222, 2);        // this game
        // Empties the whole list, so that only items placed by `item` can be struck.
        for (int i = 0; i < 16; i++) set_w(LIST + 16 * i + 4, 0);
    }
    static void item(int i, uint16_t x, uint16_t z) {
        set_w(LIST + 16 * i, x);
        set_w(LIST + 16 * i + 2, z);
        set_w(LIST + 16 * i + 4, 1);
    }
    // A record carries two shots, at +24 and +48. An omitted second shot sits at (0, 0), far
    // outside the box of the items used here.
    static void vehicle(uint16_t off, uint16_t flags, uint16_t game, uint16_t x1, uint16_t z1, uint16_t x2 = 0,
                        uint16_t z2 = 0) {
        set_w(RECS + off + 20, flags);
        set_w(RECS + off + 80, game);
        set_w(RECS + off + 24, x1);
        set_w(RECS + off + 26, z1);
        set_w(RECS + off + 48, x2);
        set_w(RECS + off + 50, z2);
    }
};

// The box is lopsided: on both axes the shot may be from 127 below the item to 128 above it, ends
// included.
TEST_F(ArenaShots, BoxEdges) {
    struct tc {
        int dx, dz;   // shot - item
        bool hit;
    } cases[] = {
        {0, 0, true},
        {0, 128, true},    {0, 129, false},
        {0, -127, true},   {0, -128, false},
        {128, 0, true},    {129, 0, false},
        {-127, 0, true},   {-128, 0, false},
    };
    for (const tc& t : cases) {
        SCOPED_TRACE(testing::Message() << t.dx << " " << t.dz);
        // Both shot positions of a record must go through the same box test.
        for (bool second : {false, true}) {
            SetUp();
            item(3, 0x5000, 0x6000);
            const uint16_t sx = uint16_t(0x5000 + t.dx), sz = uint16_t(0x6000 + t.dz);
            if (second) {
                vehicle(0x0100, 2, 2, 0x0001, 0x0001, sx, sz);   // first shot far off
            } else {
                vehicle(0x0100, 2, 2, sx, sz);
            }
            run(EVENTS);
            EXPECT_EQ(w(LIST + 48 + 4), t.hit ? 0 : 1);
            EXPECT_EQ(w(0x102010), t.hit ? 1 : 0);
            // The fourth word of an effect slot is set to 150 on a hit; a nonzero value there
            // marks the slot busy.
            EXPECT_EQ(w(EFFECTS + 6), t.hit ? 150 : 0);
        }
    }
}

// Three records sit exactly on item 0, yet none may remove it, as each fails a different
// condition: own record, flags, game number.
TEST_F(ArenaShots, SkippedRecordsAndEffects) {
    item(0, 0x5000, 0x6000);
    item(7, 0x7000, 0x6000);
    vehicle(0x0300, 6, 2, 0x5000, 0x6000);   // own record
    vehicle(0x0400, 8, 2, 0x5000, 0x6000);   // inactive (+20 AND 6 = 0)
    vehicle(0x0500, 2, 3, 0x5000, 0x6000);   // another game
    run(EVENTS);
    EXPECT_EQ(w(LIST + 4), 1);
    EXPECT_EQ(w(0x102010), 0);
    // Skipped records still advance the scan, which ends after eight records of 0x100 bytes.
    EXPECT_EQ(uint16_t(qv_d(qvm_cpu, 4)), 0x0800);
    EXPECT_EQ(uint16_t(qv_d(qvm_cpu, 7)), 0xFFFF);

    // the last record's shots hit both items: two effects in the two slots
    vehicle(0x0700, 4, 2, 0x5000, 0x6000, 0x7000, 0x6000);
    run(EVENTS);
    EXPECT_EQ(w(LIST + 4), 0);
    EXPECT_EQ(w(LIST + 7 * 16 + 4), 0);
    // Two items were struck, but the word is a flag and not a count.
    EXPECT_EQ(w(0x102010), 1);
    EXPECT_EQ(std::vector<uint16_t>({w(EFFECTS), w(EFFECTS + 2), w(EFFECTS + 4), w(EFFECTS + 6)}),
              std::vector<uint16_t>({0x5000, 64, 0x6000, 150}));
    EXPECT_EQ(std::vector<uint16_t>({w(EFFECTS + 16), w(EFFECTS + 18), w(EFFECTS + 20), w(EFFECTS + 22)}),
              std::vector<uint16_t>({0x7000, 64, 0x6000, 150}));

    // both slots busy: the item still goes and the flag is raised
    SetUp();
    item(2, 0x5000, 0x6000);
    // Any nonzero word makes a slot busy, here 1 in place of 150.
    set_w(EFFECTS + 6, 1);
    set_w(EFFECTS + 22, 1);
    vehicle(0x0000, 2, 2, 0x5000, 0x6000);
    run(EVENTS);
    EXPECT_EQ(w(LIST + 32 + 4), 0);
    EXPECT_EQ(w(0x102010), 1);
    // No address in EFFECTS appears, so busy slots are not overwritten and the new effect is
    // dropped.
    EXPECT_EQ(written(), (std::set<uint32_t>{LIST + 32 + 4, 0x102010, 0x100992}));
}

}  // namespace

}  // namespace arena_list_test
