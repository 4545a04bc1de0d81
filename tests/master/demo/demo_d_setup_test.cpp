// Demo block D's set-up: the other vehicle's record, the cleared item and
// bonus words, the items placed from the scenery's list and the ground
// objects from the recording's entry.
#include "tests/master/demo/demo_d_fixture.h"

namespace demo_d_setup_test {

namespace {

using namespace demo_d_t;

constexpr uint32_t ITEMS = 0x906000, OBJECTS = 0x104600;
constexpr uint32_t ITEM_TABLE = 0x00A958, OBJECT_TABLE = 0x00ADD4;

using DemoDSetup = DemoD;

TEST_F(DemoDSetup, RecordInitMakesOneRecordAt0x905000) {
    set_w(0x900222, 0x5A5A);
    hx_fill_registers(qvm_cpu);
    hx_result r = run(0x00A1F6);
    // This offset is added to RECORDS, 0x904000 + 0x1000, which is why the record's fields are
    // checked at 0x905000.
    EXPECT_EQ(w(0x900A10), 0x1000);
    EXPECT_EQ(w(0x900A12), 0x1100);
    EXPECT_EQ(w(0x900A00), 0);
    EXPECT_EQ(w(0x905000 + 20), 7);
    EXPECT_EQ(w(0x905000 + 80), 0x5A5A);
    EXPECT_EQ(w(0x905000 + 34), 0x1000);
    // The set must match exactly, so a stray write fails the test. The words at +12 and +14 are
    // checked only for being written, not for their values.
    EXPECT_EQ(written(), (std::set<uint32_t>{0x900A10, 0x900A12, 0x900A00, 0x905000 + 20, 0x905000 + 80,
                                             0x905000 + 12, 0x905000 + 14, 0x905000 + 34}));
    EXPECT_EQ(qv_a(qvm_cpu, 2), RECORDS);
    EXPECT_EQ(qv_a(qvm_cpu, 3), 0x107880u);
    EXPECT_EQ(qv_d<uint16_t>(qvm_cpu, 4), 0x1000);
    // Bit n of a mask stands for register n: 0xEF leaves out D4, and 0x73 leaves out A2 and A3,
    // the three registers checked above.
    hx_expect_kept(qvm_cpu, 0xEF, 0x73);
    EXPECT_EQ(r.insns, 12);
}

TEST_F(DemoDSetup, ClearsTouchOnlyTheActiveWords) {
    struct tc {
        uint32_t entry, base;
        int records;
        uint16_t d0;
    };
    // D0 ends as the byte offset after the last record: 16 * 16 = 0x100 for the items, 4 * 16 =
    // 0x40 for the second group.
    for (tc t : {tc{0x00A242, 0x906000, 16, 0x0100}, tc{0x00A260, 0x906200, 4, 0x0040}}) {
        fresh();
        hx_fill_registers(qvm_cpu);
        run(t.entry);
        std::set<uint32_t> want;
        for (int i = 0; i < t.records; ++i) want.insert(t.base + 16 * i + 4);
        if (t.base == 0x906200) {
            // The second routine also clears the bonus item's active word, which lies outside its
            // four records.
            want.insert(0x906400);
        }
        EXPECT_EQ(written(), want) << std::hex << t.entry;
        EXPECT_EQ(qv_a(qvm_cpu, 0), t.base);
        EXPECT_EQ(qv_d<uint16_t>(qvm_cpu, 0), t.d0);
        EXPECT_EQ(qv_d<uint16_t>(qvm_cpu, 7), 0xFFFF);
        hx_expect_kept(qvm_cpu, 0x7E, 0x7E);
    }
}

// A position list: entry e = {x, z} = {0x300 + e, 0x2000 + e}.
void position_list(uint32_t at) {
    // Each entry has its own values, so a position read back from an item tells which entry it
    // came from.
    for (uint16_t e = 0; e < 32; ++e) rom_words(at + 4 * e, {uint16_t(0x300 + e), uint16_t(0x2000 + e)});
}

TEST_F(DemoDSetup, ItemsTakeEveryFifthEntry) {
    struct tc {
        uint16_t last;      // 0x103B1E, items - 1
        uint16_t variant;
    };
    // The offset grows by 20 bytes, five entries of 4, and is masked with 0x7C to stay inside the
    // 32 entries: 120 + 20 = 140, which becomes 12.
    const uint16_t offsets[16] = {0, 20, 40, 60, 80, 100, 120, 12, 32, 52, 72, 92, 112, 4, 24, 44};
    for (tc t : {tc{6, 0}, tc{15, 4}, tc{6, 8}, tc{0, 8}}) {
        fresh();
        rom_l(ITEM_TABLE + 8, ROM_DATA);
        position_list(ROM_DATA);
        // The list is chosen by this word, not by VARIANT, so the same list at +8 serves variants
        // 0, 4 and 8 alike.
        set_w(0x901D80, 8);
        set_w(0x103B1E, t.last);
        set_w(VARIANT, t.variant);
        for (int i = 0; i < 16; ++i) set_w(ITEMS + 16 * i + 4, 0);
        hx_fill_registers(qvm_cpu);
        run(0x00A8F4);
        for (int i = 0; i < 16; ++i) {
            uint32_t item = ITEMS + 16 * i;
            bool placed = i <= t.last;
            uint16_t e = uint16_t(offsets[i] / 4);
            EXPECT_EQ(w(item), placed ? 0x300 + e : 0) << i;
            EXPECT_EQ(w(item + 2), placed ? 0x2000 + e : 0) << i;
            EXPECT_EQ(w(item + 8), placed ? offsets[i] : 0) << i;
            // Variant 8 switches item 2 off after the placing, so its position and offset are
            // filled in although it is not active.
            bool off = t.variant == 8 && i == 2;
            EXPECT_EQ(w(item + 4), placed && !off ? 1 : 0) << i << " variant " << t.variant;
        }
        uint16_t n = uint16_t(t.last + 1);
        EXPECT_EQ(qv_a(qvm_cpu, 0), ROM_DATA);
        EXPECT_EQ(qv_a(qvm_cpu, 2), ITEMS);
        EXPECT_EQ(qv_d<uint16_t>(qvm_cpu, 2), uint16_t((20 * n) & 0x7C));
        // Switching item 2 off reloads D4 with that record's offset, 0x20; the other variants
        // leave it after the last item placed.
        EXPECT_EQ(qv_d<uint16_t>(qvm_cpu, 4), t.variant == 8 ? 0x20 : 16 * n);
        EXPECT_EQ(qv_d<uint16_t>(qvm_cpu, 7), 0xFFFF);
        hx_expect_kept(qvm_cpu, 0x68, 0x7A);
        // Recording 2 with one item: the third record's active word is written all the same.
        if (t.variant == 8 && t.last == 0) {
            EXPECT_TRUE(written().count(ITEMS + 0x24));
        }
    }
}

TEST_F(DemoDSetup, ObjectsPlacedAndClearedByTheRecordingsEntry) {
    struct tc {
        uint16_t variant;
        int16_t placed, cleared;   // counts - 1
    };
    // Both counts are stored less one, so -1 means none. The pair 2, 3 places three objects and
    // clears four, which leaves the last nine untouched.
    for (tc t : {tc{4, 9, 5}, tc{8, -1, 15}, tc{16, 15, -1}, tc{16, 2, 3}, tc{0, 0, 14}}) {
        fresh();
        // A table entry is 8 bytes, two counts and a list address, while variants step by 4, hence
        // twice the variant.
        rom_words(OBJECT_TABLE + 2 * t.variant, {uint16_t(t.placed), uint16_t(t.cleared)});
        rom_l(OBJECT_TABLE + 2 * t.variant + 4, ROM_DATA);
        for (uint16_t i = 0; i < 16; ++i) rom_words(ROM_DATA + 4 * i, {uint16_t(0x700 + i), uint16_t(0x800 + i)});
        // The filler 0x5555 separates a record that was cleared from one that was never reached.
        for (int i = 0; i < 16; ++i) set_w(OBJECTS + 16 * i + 4, 0x5555);
        set_w(VARIANT, t.variant);
        hx_fill_registers(qvm_cpu);
        run(0x00AD62);
        int placed = t.placed + 1, covered = placed + t.cleared + 1;
        for (int i = 0; i < 16; ++i) {
            uint32_t o = OBJECTS + 16 * i;
            uint16_t active = i < placed ? 1 : i < covered ? 0 : 0x5555;
            // Variant 16 switches objects 0 and 1 off after placing them; their positions are
            // still written, as the checks below show.
            if (t.variant == 16 && i < 2) {
                active = 0;
            }
            EXPECT_EQ(w(o + 4), active) << i << " variant " << t.variant;
            EXPECT_EQ(w(o), i < placed ? 0x700 + i : 0) << i;
            EXPECT_EQ(w(o + 2), i < placed ? 0x800 + i : 0) << i;
        }
        EXPECT_EQ(qv_a(qvm_cpu, 1), OBJECTS);
        EXPECT_EQ(qv_d<uint16_t>(qvm_cpu, 0), 2 * t.variant);
        // The clearing goes on from the offset where the placing stopped, so D4 covers both: 16 *
        // 7 = 0x70 for the pair 2, 3.
        EXPECT_EQ(qv_d<uint16_t>(qvm_cpu, 4), 16 * covered);
        hx_expect_kept(qvm_cpu, 0x2E, 0x7C);
    }
}

}  // namespace

}  // namespace demo_d_setup_test
