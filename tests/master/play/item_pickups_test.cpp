// Items on the position slots: pickups by the own vehicle and by object
// records, the respawn's slot search, the placement at stage set-up and the
// slot marks, over synthetic slot lists in program ROM.
#include "tests/master/play/play_fixture.h"

// Runs the emulated item routines one entry at a time and checks what they leave in memory,
// registers and the call log. A fixture writes slot lists into program ROM and item records into
// RAM; a test then sets the count, seed or mode words and enters a routine. An item record moves
// between lying and taken: a pickup starts its timer and marks its slot, the countdown leads to
// the respawn, and the respawn avoids marked and held slots. Routines can be replaced by recording
// stubs, so that a caller is seen without its callees. Derived fixtures add the register set-up of
// the respawn and a scripted random source for the placement.
extern const qv_fn_desc master_item_pickups_fns[];
extern const uint32_t master_item_pickups_fns_n;

namespace item_pickups_test {

namespace {

using namespace pt;

constexpr uint32_t PICKUP = 0x02A2A4, RESPAWN = 0x02A38E, PLACE = 0x02A460, FIXED = 0x02A532;
constexpr uint32_t PTEST = 0x02A59A, CLEAR = 0x02A626, TICK = 0x02A63E, RANDOM = 0x032F0C;
// Item records lie 16 bytes apart and marks 4 bytes apart. COUNT holds the index of the last
// record, so a count of n means n + 1 records.
constexpr uint32_t ITEMS = 0x906000, MARKS = 0x10CFF8, COUNT = 0x103B1E, SEED = 0x100880;
// Both tables hold list pointers indexed by the word at STAGE. The long table has a further row
// per CABINET value, 32 bytes apart, and is the one read when 0x902012 is set.
constexpr uint32_t TABLE16 = 0x02A454, TABLE32 = 0x02A414, STAGE = 0x901D80, CABINET = 0x900204;
constexpr uint32_t OWN = 0x103B00, CAP = 0x901D50, FULL = 0x901C40;
// The lists start 0x100 apart, which leaves room for 32 slots of 4 bytes. The gap also shows in
// the x values: slot 5 is 0xC500 in LIST16, 0xC510 in LIST32_A and 0xC520 in LIST32_B, so x alone
// tells which list was read.
constexpr uint32_t LIST16 = 0x0C0000, LIST32_A = 0x0C0100, LIST32_B = 0x0C0200;
constexpr uint16_t VX = 0x3000, VZ = 0x7000;   // the own vehicle

// Slot s of a list: x = base + 0x100 s, z = 0x5000 + s (all distinct).
uint16_t slot_x(uint32_t list, uint32_t s) { return uint16_t((list >> 4) + 0x100 * s); }
uint16_t slot_z(uint32_t s) { return uint16_t(0x5000 + s); }

// Base of all the item tests. Several tests call SetUp again inside a loop or between two
// scenarios, so it has to rebuild the whole world and not rely on a new fixture object.
class ItemSlots : public ::testing::Test {
protected:
    void SetUp() override { fresh({}); }
    // Every routine of the file registered but those in `stubbed`.
    void fresh(const std::set<uint32_t>& stubbed) {
        hx_fresh();
        // Entries left out of this list become stubs that only record their calls and registers.
        std::vector<uint32_t> real;
        for (uint32_t i = 0; i < master_item_pickups_fns_n; i++)
            if (!stubbed.count(master_item_pickups_fns[i].entry)) real.push_back(master_item_pickups_fns[i].entry);
        ASSERT_TRUE(hx_stub_all(qvm_rt, master_item_pickups_fns, master_item_pickups_fns_n, real));
        // Stage 1 (offset 4) of both tables; cabinet rows 32 bytes apart.
        set_w(STAGE, 4);
        hx_rom_l(BOARD_MASTER, TABLE16 + 4, LIST16);
        hx_rom_l(BOARD_MASTER, TABLE32 + 4, LIST32_A);
        hx_rom_l(BOARD_MASTER, TABLE32 + 32 + 4, LIST32_B);
        // The 16-slot list gets 32 entries as well, so an index that fails to wrap at 16 reads a
        // distinct x and shows up as a wrong position.
        for (uint32_t s = 0; s < 32; s++)
            for (uint32_t list : {LIST16, LIST32_A, LIST32_B}) {
                hx_rom_w16(BOARD_MASTER, list + 4 * s, slot_x(list, s));
                hx_rom_w16(BOARD_MASTER, list + 4 * s + 2, slot_z(s));
            }
        set_w(0x100100, VX);
        set_w(0x100102, VZ);
        // High enough that the cap does not cut the counter in tests that set none.
        set_w(CAP, 1000);
    }
    static hx_result run(uint32_t entry) { return hx_run_returning(qvm_rt, entry, SP); }
    static uint32_t rec(uint32_t k) { return ITEMS + 16 * k; }
    // The slot word is a byte offset into the list, 4 times the slot number: a slot argument of 12
    // means slot 3, whose mark is mark(3).
    static void item(uint32_t k, uint16_t x, uint16_t z, uint16_t lying = 1, uint16_t timer = 0, uint16_t slot = 0) {
        set_w(rec(k), x);
        set_w(rec(k) + 2, z);
        set_w(rec(k) + 4, lying);
        set_w(rec(k) + 6, timer);
        set_w(rec(k) + 8, slot);
    }
    static uint16_t mark(uint32_t s) { return w(MARKS + 4 * s); }
};

struct reach_case {
    uint16_t x, z, vx, vz;
    bool taken;
};
// Taken means dx * dx + dz * dz below 0x10000. 181 and 181 give 65522 and are in reach, 182 and
// 181 give 65885 and are not; 255 alone gives 65025, while 256 gives exactly 65536 and fails.
// Differences are taken in 16 bits, so positions on both sides of 0xFFFF can be close.
const reach_case reaches[] = {
    {VX + 255, VZ, VX, VZ, true},      {uint16_t(VX + 256), VZ, VX, VZ, false}, {VX - 255, VZ, VX, VZ, true},
    {VX, VZ + 256, VX, VZ, false},     {VX + 181, VZ + 181, VX, VZ, true},      {VX + 182, VZ + 181, VX, VZ, false},
    {0xFFF0, 0x1000, 0x0010, 0x1000, true},   // 32 units across the wrap
    {0x8000, 0x1000, 0x0000, 0x1000, false},
};

TEST_F(ItemSlots, OwnPickupWithinReachTakesTheItemMarksItsSlotAndRaisesTheFlags) {
    for (const reach_case& k : reaches) {
        SetUp();
        set_w(0x100100, k.vx);
        set_w(0x100102, k.vz);
        // Records 0 and 1 are visited; the item under test is the last one.
        set_w(COUNT, 1);
        item(0, 0x0100, 0x0100, 1, 0, 8);   // far away
        item(1, k.x, k.z, 1, 0, 12);
        // A start value other than 0 shows that this word is counted up, not set to 1.
        set_w(0x102100, 7);
        run(PICKUP);
        SCOPED_TRACE(testing::Message() << std::hex << k.x << " " << k.z);
        EXPECT_EQ(w(rec(1) + 4), k.taken ? 0 : 1);
        EXPECT_EQ(w(rec(0) + 4), 1);
        EXPECT_EQ(w(rec(1) + 6), k.taken ? 240 : 0);
        // The mark of 60 is counted once by the tick at the end of the same call.
        EXPECT_EQ(mark(3), k.taken ? 59 : 0);
        EXPECT_EQ(w(0x901F60), k.taken ? 1 : 0);
        EXPECT_EQ(w(0x102038), k.taken ? 1 : 0);
        EXPECT_EQ(w(0x102100), k.taken ? 8 : 7);
        // Both mode words 0x902012 and 0x902014 are 0 here, which selects the step of 3.
        EXPECT_EQ(w(OWN), k.taken ? 3 : 0);
    }
}

TEST_F(ItemSlots, TheCountWordLimitsTheRecordsVisited) {
    set_w(COUNT, 0);
    item(0, 0x0100, 0x0100);
    item(1, VX, VZ);   // in reach, but record 1 is past the count
    run(PICKUP);
    EXPECT_EQ(w(rec(1) + 4), 1);
    EXPECT_EQ(w(0x10D078), 0);
    EXPECT_EQ(w(0x901F60), 0);
}

struct step_case {
    uint16_t own, cap, m12, m10, m14;
    uint16_t after, full;
};
// The cap cuts the sum, and 0x901C40 is set only when the counter already stood at the cap before
// the pickup. 99 + 3 = 102 is cut to 100 and 98 + 2 reaches 100 exactly, yet both leave it 0;
// starting at 100 sets it to 3.
const step_case steps[] = {
    {10, 1000, 1, 0, 1, 13, 0},    // 0x902012 set: 3 when 0x902010 is 0
    {10, 1000, 1, 1, 0, 12, 0},    // ... 2 when it is not
    {10, 1000, 0, 1, 0, 13, 0},    // 0x902012 clear: 3 when 0x902014 is 0
    {10, 1000, 0, 0, 1, 12, 0},    // ... 2 when it is not
    {99, 100, 0, 0, 0, 100, 0},    // one below the cap with a step of 3 ends at the cap
    {100, 100, 0, 0, 0, 100, 3},   // at the cap: unchanged, 0x901C40 = 3
    {98, 100, 0, 0, 1, 100, 0},
};

TEST_F(ItemSlots, TheOwnCounterStepsByTheModeWordsAndHoldsAtItsCap) {
    for (const step_case& k : steps) {
        SetUp();
        set_w(COUNT, 0);
        item(0, VX, VZ);
        set_w(OWN, k.own);
        set_w(CAP, k.cap);
        set_w(0x902012, k.m12);
        set_w(0x902010, k.m10);
        set_w(0x902014, k.m14);
        run(PICKUP);
        EXPECT_EQ(w(OWN), k.after) << k.own << " " << k.m12 << k.m10 << k.m14;
        EXPECT_EQ(w(FULL), k.full);
    }
}

TEST_F(ItemSlots, ATakenItemCountsDownAndComesBackThroughTheRespawnAtZero) {
    // With the respawn stubbed, a timer that has reached 0 stays visible, and the call log shows
    // which record was handed over.
    fresh({RESPAWN, TICK});
    set_w(COUNT, 2);
    item(0, 0x0100, 0x0100, 0, 5);
    item(1, 0x0200, 0x0100, 0, 1);
    // Only a count that arrives at 0 calls the respawn. 0 - 1 gives 0xFFFF, which is not 0, so
    // this record makes no call.
    item(2, 0x0300, 0x0100, 0, 0);   // already 0: wraps to 0xFFFF
    run(PICKUP);
    EXPECT_EQ(w(rec(0) + 6), 4);
    EXPECT_EQ(w(rec(1) + 6), 0);
    EXPECT_EQ(w(rec(2) + 6), 0xFFFF);
    ASSERT_EQ(calls(RESPAWN), 1);
    EXPECT_EQ(hx_calls[0].a[2], ITEMS);
    EXPECT_EQ(hx_calls[0].a[4], MARKS);
    // D4 carries the byte offset of the record, 16 for record 1, with A2 and A4 as the bases of
    // the records and marks.
    EXPECT_EQ(hx_calls[0].d[4] & 0xFFFF, 16u);
    EXPECT_EQ(hx_calls.back().addr, TICK) << "the tick after the loop";
    EXPECT_EQ(calls(TICK), 1);
}

TEST_F(ItemSlots, MarksTickDownToZeroAndTheClearRunsOnIntoTheTick) {
    // The start values 0, 1 and 2 cover a mark that must not wrap below 0, one that ends and one
    // that goes on.
    for (uint32_t s = 0; s < 32; s++) set_w(MARKS + 4 * s, uint16_t(s % 3));
    set_w(MARKS + 2, 0x5555);   // the word between two marks is not one
    run(TICK);
    for (uint32_t s = 0; s < 32; s++) EXPECT_EQ(mark(s), s % 3 ? s % 3 - 1 : 0) << s;
    EXPECT_EQ(w(MARKS + 2), 0x5555);
    for (uint32_t s = 0; s < 32; s++) set_w(MARKS + 4 * s, 60);
    hx_result r = run(CLEAR);
    for (uint32_t s = 0; s < 32; s++) EXPECT_EQ(mark(s), 0) << s;
    EXPECT_EQ(w(MARKS + 2), 0x5555);
    // D2 has stepped over 32 marks of 4 bytes, and D7 is a loop count that has run out to -1 in
    // its low word.
    EXPECT_EQ(qv_d(qvm_cpu, 2) & 0xFFFF, 128u);
    EXPECT_EQ(qv_d(qvm_cpu, 7) & 0xFFFF, 0xFFFFu);
    // Clear: 3 + 3 x 32; tick: 3 + 4 x 32 (nothing to count) + 1.
    EXPECT_EQ(r.insns, 3 + 3 * 32 + 3 + 4 * 32 + 1);
}

// The respawn of record 2 with a fixed seed word.
class ItemRespawn : public ItemSlots {
protected:
    // Stands in for the pickup loop, which passes the bases in A2 and A4 and the record's byte
    // offset in D4; 32 is record 2. The seed word is set directly because the respawn takes its
    // first slot from it without a draw.
    hx_result respawn(uint16_t seed) {
        set_w(SEED, seed);
        qv_set_a(qvm_cpu, 2, ITEMS);
        qv_set_a(qvm_cpu, 4, MARKS);
        qv_set_d(qvm_cpu, 4, 32u);
        return run(RESPAWN);
    }
};

TEST_F(ItemRespawn, SkipsMarkedSlotsAndSlotsOfLyingItemsInStepsOfOneSlot) {
    // Records 0 to 3 all take part in the clash check.
    set_w(COUNT, 3);
    item(2, 0, 0, 0, 0, 0);
    set_w(MARKS + 4 * 5, 1);                               // slot 5 marked
    item(0, slot_x(LIST16, 6), slot_z(6), 1);               // slot 6 held by a lying item
    item(1, slot_x(LIST16, 7), slot_z(7), 0);               // slot 7 only by a taken one
    item(3, slot_x(LIST16, 7), 0x1234, 1);                  // same x, other z
    // The low byte is 0x57, and 0x57 & 0x3C = 0x14, slot 5. The search then goes 5 (marked), 6
    // (held by a lying item) and stops at 7, because a taken item does not hold its slot and a
    // clash needs both x and z to match.
    respawn(0xFF00 | 5 * 4 | 0x43);                         // the mask 0x3C keeps 5 * 4
    EXPECT_EQ(w(rec(2)), slot_x(LIST16, 7));
    EXPECT_EQ(w(rec(2) + 2), slot_z(7));
    EXPECT_EQ(w(rec(2) + 4), 1);
    EXPECT_EQ(w(rec(2) + 8), 28);
    EXPECT_EQ(w(SEED), 0xFF00 | 5 * 4 | 0x43) << "the seed is only read";
}

TEST_F(ItemRespawn, WrapsAtTheMaskAndUsesTheCabinetRowOfTheLongTable) {
    set_w(COUNT, 2);
    set_w(MARKS + 4 * 15, 9);
    // 0x3C is slot 15; one step on, 0x40 & 0x3C = 0.
    respawn(0x3C);
    EXPECT_EQ(w(rec(2) + 8), 0) << "slot 15 is marked: slot 0 after the wrap";
    EXPECT_EQ(w(rec(2)), slot_x(LIST16, 0));
    // From here the 32-slot table is used with its second row. Record 2 still lies at slot 0 of
    // LIST16, but that x is 0xC000 against 0xC020 in LIST32_B, so it does not block the new slot
    // 0.
    set_w(0x902012, 1);
    set_w(CABINET, 1);
    set_w(MARKS + 4 * 31, 9);
    respawn(0x7C);
    EXPECT_EQ(w(rec(2) + 8), 0) << "32 slots wrap at 0x7C";
    set_w(MARKS + 4 * 31, 0);
    respawn(0x7C);
    EXPECT_EQ(w(rec(2) + 8), 124);
    EXPECT_EQ(w(rec(2)), slot_x(LIST32_B, 31));
}

TEST_F(ItemRespawn, WithNoSlotFreeTheItemStaysTakenAndRetriesAtTheNextCall) {
    set_w(COUNT, 2);
    item(2, 0x1111, 0x2222, 0, 0, 44);
    // Every slot is marked, so the search must end by itself after a full round; the check of
    // r.returned below guards against an endless loop.
    for (uint32_t s = 0; s < 16; s++) set_w(MARKS + 4 * s, 3);
    hx_result r = respawn(0x08);
    ASSERT_TRUE(r.returned);
    EXPECT_EQ(w(rec(2) + 4), 0);
    // A timer of 1 makes the retry work: the next pickup call counts it down to 0, which is the
    // one event that starts a respawn. A timer left at 0 would wrap to 0xFFFF instead.
    EXPECT_EQ(w(rec(2) + 6), 1);
    EXPECT_EQ(w(rec(2)), 0x1111);
    EXPECT_EQ(w(rec(2) + 8), 44);
    // The next pickup call counts it to 0 and tries again; a slot is free now.
    set_w(MARKS + 4 * 9, 0);
    // The seed still selects slot 2, so the search walks from 2 to 9 and stores 4 * 9 = 36. The
    // other marks are still 3 at that moment, because the tick runs after the loop over the
    // records.
    run(PICKUP);
    EXPECT_EQ(w(rec(2) + 4), 1);
    EXPECT_EQ(w(rec(2) + 8), 36);
}

// D0-D3, D5 and D6 change in their low words only (D5.w = 0 before each
// pass over the list); D4, D7, A1, A3, A5 and A6 are kept whole.
TEST_F(ItemRespawn, ChangesOnlyTheLowWordsOfItsDataRegisters) {
    set_w(COUNT, 2);
    item(0, slot_x(LIST16, 2), slot_z(2), 1);   // the first try clashes: two passes over the list
    hx_fill_registers(qvm_cpu);
    hx_result r = respawn(2 * 4);
    ASSERT_TRUE(r.returned);
    EXPECT_EQ(w(rec(2) + 8), 12);
    // The high words still hold the fill pattern, 0x1111 times the register number plus one, which
    // proves that only word operations touched them.
    for (int n : {0, 1, 2, 3, 5, 6}) EXPECT_EQ(qv_d(qvm_cpu, n) >> 16, 0x1111u * uint32_t(n + 1)) << "d" << n;
    // The last pass went over records 0 to 2, leaving the offset at 16 * 3.
    EXPECT_EQ(qv_d(qvm_cpu, 5) & 0xFFFF, 16u * 3);
    EXPECT_EQ(qv_d(qvm_cpu, 6) & 0xFFFF, 0xFFFFu);
    // Checked apart from the other kept registers because respawn() replaced its fill value with
    // 32.
    EXPECT_EQ(qv_d(qvm_cpu, 4), 32u);
    // The masks have one bit per register, lowest number first: 0x80 is D7, and 0x6A is A1, A3, A5
    // and A6.
    hx_expect_kept(qvm_cpu, 0x80, 0x6A);
}

// The object's offset comes from 0x101C06 and selects its position from 0x904000, as well as its
// own cap and counter at +20 and +22 from 0x107880. Nothing ages here: the taken item keeps its
// timer of 77, and new marks stay at 60 because no tick follows.
TEST_F(ItemSlots, AnObjectRecordTakesItemsWithoutTheOwnFlagsAndKeepsEveryRegister) {
    constexpr uint16_t OFF = 0x0300;
    set_w(0x101C06, OFF);
    set_w(0x904000 + OFF, 0x2000);
    set_w(0x904000 + OFF + 2, 0x6000);
    set_w(0x107880 + OFF + 20, 5);   // cap
    set_w(0x107880 + OFF + 22, 2);
    set_w(COUNT, 3);
    item(0, 0x2000 + 255, 0x6000, 1, 0, 8);
    item(1, 0x2000, 0x6000 - 256, 1, 0, 16);   // out of reach
    item(2, 0x2000, 0x6000, 0, 77, 20);        // taken already
    item(3, 0x2000 - 10, 0x6000 + 10, 1, 0, 24);
    hx_fill_registers(qvm_cpu);
    hx_writes.clear();
    // Started without the usual helper so that the return and the stack balance can be checked
    // along with the registers.
    hx_result r = hx_run(qvm_rt, PTEST, {.on_yield = {}, .sp = SP});
    ASSERT_TRUE(r.returned);
    EXPECT_TRUE(r.balanced);
    hx_expect_kept(qvm_cpu, 0xFF, 0x7F);
    EXPECT_EQ(w(rec(0) + 4), 0);
    EXPECT_EQ(w(rec(0) + 6), 240);
    EXPECT_EQ(w(rec(1) + 4), 1);
    EXPECT_EQ(w(rec(2) + 6), 77);
    EXPECT_EQ(w(rec(3) + 4), 0);
    EXPECT_EQ(mark(2), 60);
    EXPECT_EQ(mark(6), 60);
    EXPECT_EQ(w(0x107880 + OFF + 22), 5) << "2 + 2 = 4, then 6 held at the cap 5";
    std::set<uint32_t> expected;
    for (uint32_t a : {rec(0) + 4, rec(0) + 6, rec(3) + 4, rec(3) + 6, MARKS + 8, MARKS + 24, 0x107880u + OFF + 22})
        expected.insert(a);
    // The stack area below SP is left out of the comparison; every other write must be one of the
    // seven expected words, so a stray write anywhere fails the test.
    EXPECT_EQ(hx_written_outside(SP - 80, SP), expected) << "no own flag, counter or sound request";
}

// ---- placement

class ItemPlace : public ItemSlots {
protected:
    std::vector<uint16_t> seeds;
    size_t drawn = 0;
    void SetUp() override {
        fresh({CLEAR});
        hx_stub(qvm_rt, RANDOM, [this] {
            // Like the real source as the placement sees it, the result is left in the SEED word.
            // Draws beyond the script give 0, which selects slot 0.
            set_w(SEED, drawn < seeds.size() ? seeds[drawn] : 0);
            drawn++;
        });
        // Fill values that no slot uses make every written word visible. Record 17 is a guard,
        // since the placement handles records 0 to 16 only.
        for (uint32_t k = 0; k < 18; k++) item(k, 0xEEEE, 0xEEEE, 0x7777, 0x6666, 0x5555);
    }
    // Places n + 1 items, because n goes into the count word; the script needs one seed for each
    // of them.
    hx_result place(uint16_t n, std::vector<uint16_t> s) {
        set_w(COUNT, n);
        seeds = std::move(s);
        drawn = 0;
        return run(PLACE);
    }
};

TEST_F(ItemPlace, ClashesStepThirteenSlotsWithoutANewDrawAndTheRestIsCleared) {
    for (uint32_t a = 0x104480; a < 0x104490; a += 2) set_w(a, 0x9999);
    hx_result r = place(2, {0x0014, 0x0014, 0x0014});
    ASSERT_TRUE(r.returned);
    EXPECT_EQ(drawn, 3u);
    EXPECT_EQ(calls(CLEAR), 1);
    EXPECT_EQ(hx_calls[0].addr, CLEAR) << "the marks are cleared first";
    // All three seeds select slot 5. Item 1 moves on to 18 % 16 = 2; item 2 meets 5 and 2 and ends
    // at 31 % 16 = 15.
    const uint16_t slots[] = {5, (5 + 13) % 16, (5 + 26) % 16};
    for (uint32_t k = 0; k < 3; k++) {
        EXPECT_EQ(w(rec(k)), slot_x(LIST16, slots[k])) << k;
        EXPECT_EQ(w(rec(k) + 2), slot_z(slots[k]));
        EXPECT_EQ(w(rec(k) + 4), 1);
        EXPECT_EQ(w(rec(k) + 6), 0x6666) << "+6 is not written";
        EXPECT_EQ(w(rec(k) + 8), 4 * slots[k]);
    }
    // Absent records lose only their lying word; their old position stays.
    for (uint32_t k = 3; k <= 16; k++) {
        EXPECT_EQ(w(rec(k) + 4), 0) << k;
        EXPECT_EQ(w(rec(k)), 0xEEEE);
    }
    EXPECT_EQ(w(rec(17) + 4), 0x7777);
    for (uint32_t a = 0x104480; a < 0x104490; a += 2) EXPECT_EQ(w(a), 0) << std::hex << a;
    EXPECT_EQ(qv_a(qvm_cpu, 2), ITEMS);
    EXPECT_EQ(qv_a(qvm_cpu, 4), MARKS);
}

TEST_F(ItemPlace, TheStaleRecordKRejectsItsOldPositionButRecordZeroIsNeverCompared) {
    item(0, slot_x(LIST16, 3), slot_z(3));
    item(1, slot_x(LIST16, 4), slot_z(4));
    place(1, {0x000C, 0x0010});
    EXPECT_EQ(w(rec(0) + 8), 12) << "item 0 takes slot 3 although record 0 held it";
    // Item 1 is compared with its own record before that is overwritten, so 4 steps to 17 % 16 = 1
    // and the stored offset is 4.
    EXPECT_EQ(w(rec(1) + 8), 4 * ((4 + 13) % 16)) << "record 1's old slot 4 is rejected";
}

TEST_F(ItemPlace, ZeroAndFifteenAndTheCabinetRowOfThe32SlotTable) {
    place(0, {0x0FFF});
    // 0x0FFF & 0x3C = 60, the last of the 16 slots.
    EXPECT_EQ(w(rec(0) + 8), 60);
    EXPECT_EQ(drawn, 1u);
    for (uint32_t k = 1; k <= 16; k++) EXPECT_EQ(w(rec(k) + 4), 0) << k;
    SetUp();
    std::vector<uint16_t> s;
    for (uint16_t k = 0; k < 16; k++) s.push_back(uint16_t(4 * k));
    // Sixteen items fill the 16 slots exactly and leave one record, 16, to be cleared.
    place(15, s);
    for (uint32_t k = 0; k < 16; k++) EXPECT_EQ(w(rec(k) + 8), 4 * k) << k;
    for (uint32_t k = 0; k < 16; k++) EXPECT_EQ(w(rec(k) + 4), 1) << k;
    EXPECT_EQ(w(rec(16) + 4), 0);
    EXPECT_EQ(w(rec(16)), 0xEEEE);
    SetUp();
    set_w(0x902012, 1);
    set_w(CABINET, 1);
    place(0, {0x007C});
    EXPECT_EQ(w(rec(0)), slot_x(LIST32_B, 31));
    EXPECT_EQ(w(rec(0) + 8), 124);
}

TEST_F(ItemPlace, WithNoFreeSlotTheSearchEndsAndTheRecordIsLeftAbsent) {
    // 17 items on 16 slots: the last finds every slot taken.
    std::vector<uint16_t> s;
    for (uint16_t k = 0; k < 17; k++) s.push_back(uint16_t(4 * k));
    // Item 16 has seed 0x40, which masks to slot 0. Since 13 and 16 share no factor, steps of 13
    // meet all 16 slots before they repeat, so giving up after one round misses none.
    hx_result r = place(16, s);
    ASSERT_TRUE(r.returned);
    std::set<uint16_t> used;
    for (uint32_t k = 0; k < 16; k++) {
        EXPECT_EQ(w(rec(k) + 4), 1) << k;
        used.insert(w(rec(k) + 8));
    }
    // Sixteen different offsets mean that no two items share a slot.
    EXPECT_EQ(used.size(), 16u);
    EXPECT_EQ(w(rec(16) + 4), 0);
    EXPECT_EQ(w(rec(16)), 0xEEEE) << "nothing else of it is written";
    EXPECT_EQ(w(rec(17) + 4), 0x7777) << "no count of 16 or more clears further records";
    // Record 15 still holds the one slot left from before: item 15 finds none.
    SetUp();
    s.assign(16, 0);
    for (uint16_t k = 0; k < 16; k++) s[k] = uint16_t(4 * k);
    item(15, slot_x(LIST16, 15), slot_z(15));
    place(15, s);
    EXPECT_EQ(w(rec(15) + 4), 0) << "record 15 held slot 15 itself; the other 15 slots are taken";
}

TEST_F(ItemSlots, TheFixedFillTakesEveryFifthSlotOfTheFirstRow) {
    // These two words would select LIST32_B in the random placement; the checks expect LIST32_A,
    // so the cabinet word has no effect here.
    set_w(0x902012, 1);
    set_w(CABINET, 1);
    set_w(COUNT, 7);
    for (uint32_t k = 0; k < 18; k++) item(k, 0xEEEE, 0xEEEE, 0x7777, 0x6666, 0x5555);
    run(FIXED);
    for (uint32_t k = 0; k <= 7; k++) {
        // Item 7 shows the wrap: 35 % 32 = 3, stored as offset 12.
        uint32_t s = (5 * k) % 32;
        EXPECT_EQ(w(rec(k)), slot_x(LIST32_A, s)) << k;
        EXPECT_EQ(w(rec(k) + 4), 1);
        EXPECT_EQ(w(rec(k) + 6), 0x6666);
        EXPECT_EQ(w(rec(k) + 8), 4 * s);
    }
    for (uint32_t k = 8; k <= 16; k++) EXPECT_EQ(w(rec(k) + 4), 0) << k;
    EXPECT_EQ(w(rec(17) + 4), 0x7777);
}

}  // namespace

}  // namespace item_pickups_test
