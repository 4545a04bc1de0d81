// The effect, marker and shot list fillers: first free slots, every slot
// busy, and the shot list overwritten whole.
#include "tests/master/objects/objects_fixture.h"

namespace list_fillers_test {

namespace {

using namespace ot;

// Checks routines that copy positions into small fixed lists. Three of them search for a free slot
// by a zero word and leave the list alone when there is none; the shot list fillers do not search
// and rewrite all eight rows. The tests set up which slots are busy, run the routine and compare
// the whole set of written addresses, so a stray write fails as surely as a missing one. The
// register left by the search is checked too, found or not.
constexpr uint32_t MARKERS = 0x011D7E, PUT_FIRST = 0x011DE8, PUT_SHOT = 0x011E2E;
constexpr uint32_t SHOT_LIST = 0x011EA4, SHOT_LIST_B = 0x011E9A;
constexpr uint16_t FIRST = 0x0600;

// Gives the range's first record three distinct words, so that a swapped copy shows. The range
// holds four records, as the count is stored minus 1.
void first_record() {
    range(FIRST, 3);
    set_w(rec(FIRST, 0), 0x1111);
    set_w(rec(FIRST, 2), 0x2222);
    set_w(rec(FIRST, 8), 0x3333);
}

// The two searches are independent: with both effect slots busy the marker entry is still filled.
// Slot and entry are byte offsets, 16 and 8 apart.
TEST_F(Objects, MarkerFillTakesTheFirstFreeSlotAndEntry) {
    struct {
        const char* what;
        uint16_t t0, t1;     // timers of the effect slots 0x103800, 0x103810
        uint16_t busy[4];    // +2 of the marker entries
        int slot, entry;     // -1: none
    } const cases[] = {
        {"both free", 0, 0, {0, 0, 0, 0}, 0, 0},
        {"first busy", 5, 0, {46, 0, 0, 0}, 16, 8},
        {"both busy: markers still", 5, 9, {46, 46, 46, 0}, -1, 24},
        {"nothing free", 5, 9, {46, 46, 46, 46}, -1, -1},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        fresh();
        first_record();
        set_w(0x103806, k.t0);
        set_w(0x103816, k.t1);
        for (int i = 0; i < 4; ++i) {
            set_w(0x900F00 + 8 * i, 0);   // offset 0 with +2 = 0 is free
            set_w(0x900F02 + 8 * i, k.busy[i]);
        }
        run(MARKERS);
        std::set<uint32_t> want;
        if (k.slot >= 0) {
            uint32_t s = 0x103800 + k.slot;
            EXPECT_EQ(w(s), 0x1111);
            EXPECT_EQ(w(s + 4), 0x2222);
            // The order changes on the way: the record's words at +0, +2 and +8 land at +0, +4 and
            // +2.
            EXPECT_EQ(w(s + 2), 0x3333);
            EXPECT_EQ(w(s + 6), 150);
            want.insert({s, s + 2, s + 4, s + 6});
        }
        if (k.entry >= 0) {
            EXPECT_EQ(w(0x900F00 + k.entry), FIRST);
            EXPECT_EQ(w(0x900F02 + k.entry), 46);
            // The u suffix keeps the sums unsigned; an int sum would be a narrowing conversion in
            // this braced list and would not compile.
            want.insert({0x900F00u + k.entry, 0x900F02u + k.entry});
        }
        EXPECT_EQ(written(), want);
        // D0 ends at 24 both when the last entry was taken and when none was free, so it cannot
        // tell the two apart.
        EXPECT_EQ(qv_d<uint16_t>(qvm_cpu, 0), k.entry >= 0 ? k.entry : 24);
    }
}

TEST_F(Objects, EffectPutFirstTakesTheFirstOfEightSlots) {
    for (int free_slot : {0, 3, 7, -1}) {
        fresh();
        first_record();
        for (int i = 0; i < 8; ++i) set_w(0x103846 + 16 * i, i == free_slot ? 0 : 1);
        run(PUT_FIRST);
        std::set<uint32_t> want;
        if (free_slot >= 0) {
            uint32_t s = 0x103840 + 16 * free_slot;
            EXPECT_EQ(w(s), 0x1111);
            EXPECT_EQ(w(s + 4), 0x2222);
            EXPECT_EQ(w(s + 2), 0x3333);
            EXPECT_EQ(w(s + 6), 75);
            want.insert({s, s + 2, s + 4, s + 6});
        }
        EXPECT_EQ(written(), want) << free_slot;
        // D3 counts down from 7, so slot 3 leaves 4. A search that finds nothing runs the counter
        // out to 0xFFFF.
        EXPECT_EQ(qv_d<uint16_t>(qvm_cpu, 3), free_slot >= 0 ? 7 - free_slot : 0xFFFF);
    }
}

// The source here is the record in D4, not the first of the range. When both slots are busy the
// shared words at 0x900E20 stay untouched too.
TEST_F(Objects, EffectPutShotFillsASlotAndTheSharedWords) {
    for (int slot : {0, 16, -1}) {
        fresh();
        constexpr uint16_t o = 0x0200;
        set_w(rec(o, 24), 0x0AAA);
        set_w(rec(o, 26), 0x0BBB);
        set_w(rec(o, 32), 0x0CCC);
        set_w(0x10C468, 0x55);
        set_w(0x103946, slot == 0 ? 0 : 3);
        set_w(0x103956, slot == 16 ? 0 : 3);
        // The fill must come before D4 is set, or it would overwrite the offset. A2 keeps the fill
        // pattern, so the routine has to supply the record base itself.
        hx_fill_registers(qvm_cpu);
        qv_set_d<uint16_t>(qvm_cpu, 4, o);
        run(PUT_SHOT);
        if (slot < 0) {
            EXPECT_TRUE(written().empty());
            continue;
        }
        uint32_t s = 0x103940 + slot;
        struct {
            uint32_t a;
            uint16_t v;
        } const words[] = {{s, 0x0AAA},        {s + 4, 0x0BBB},    {s + 2, 0x0CCC},    {s + 6, 75},
                           {s + 8, 0x55},      {0x900E20, 0x0AAA}, {0x900E24, 0x0BBB}, {0x900E22, 0x0CCC},
                           {0x900E28, 0},      {0x900E26, 32}};
        std::set<uint32_t> want;
        for (const auto& k : words) {
            EXPECT_EQ(w(k.a), k.v) << std::hex << k.a;
            want.insert(k.a);
        }
        EXPECT_EQ(written(), want);
        // Here D3 is the byte offset of the slot taken, 0 or 16, not a countdown.
        EXPECT_EQ(qv_d<uint16_t>(qvm_cpu, 3), slot);
    }
}

// The two entries differ only in the source they read, 0x103A00 or 0x103A20. Both sources hold
// different values, so reading the wrong one fails.
TEST_F(Objects, ShotListGetsEightCopiesOfTheOwnShot) {
    hx_rom_w16(BOARD_MASTER, 0x011F0A, 0x4321);
    hx_rom_w16(BOARD_MASTER, 0x011F0C, 0x9999);
    for (uint32_t entry : {SHOT_LIST, SHOT_LIST_B}) {
        uint32_t shot = entry == SHOT_LIST ? 0x103A00 : 0x103A20;
        set_w(0x103A00, 1);
        set_w(0x103A02, 2);
        set_w(0x103A0A, 3);
        set_w(0x103A20, 4);
        set_w(0x103A22, 5);
        set_w(0x103A2A, 6);
        set_w(0x900E18, 1);
        // The board is not renewed between the entries, so the rows are spoiled again; otherwise
        // the first run's output could pass for the second's. The pattern also shows that +8 of
        // each row is left alone.
        for (uint32_t a = 0x104C00; a < 0x104C80; a += 2) set_w(a, 0xEEEE);
        hx_writes.clear();
        run(entry);
        uint16_t x = w(shot), z = w(shot + 2), h = w(shot + 10);
        for (uint32_t r = 0x104C00; r < 0x104C80; r += 16) {
            EXPECT_EQ(w(r), 256);
            EXPECT_EQ(w(r + 2), x);
            EXPECT_EQ(w(r + 4), h);
            EXPECT_EQ(w(r + 6), z);
            EXPECT_EQ(w(r + 8), 0xEEEE);
        }
        EXPECT_EQ(w(0x900E10), x);
        EXPECT_EQ(w(0x900E12), h);
        EXPECT_EQ(w(0x900E14), z);
        EXPECT_EQ(w(0x900E16), 0x4321);   // always the table's first word
        EXPECT_EQ(w(0x900E18), 0);
        // Four words in each of eight rows and five shared words, 37 in all.
        EXPECT_EQ(written().size(), 8u * 4 + 5);
        EXPECT_EQ(qv_a(qvm_cpu, 4), shot);
        EXPECT_EQ(qv_d<uint16_t>(qvm_cpu, 1), 0xFFFF);
    }
}

}  // namespace

}  // namespace list_fillers_test
