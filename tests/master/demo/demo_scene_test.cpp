// The scene set-up copies of blocks A, B, C and E: the one record, the
// clears, the items from each copy's own pointer table, the third item's
// selector, and the ground objects from each copy's own object table.
#include <iterator>

#include "tests/master/demo/demo_abc_fixture.h"

namespace demo_scene_test {

namespace {

using namespace demo_abc_t;

constexpr uint32_t ROM_DATA = 0x0C0000, ARENA = 0x901D80, COUNT = 0x103B1E;
constexpr uint32_t SELECTOR = 0x101016, SELECTOR_BC = 0x101056;

using DemoScene = DemoAbc;

// The instruction counts are exact, so a clearing loop that runs one pass too many or too few
// fails even if the memory happens to match.
TEST_F(DemoScene, RecordInitAndClears) {
    for (uint32_t entry : {0x03CE26u, 0x040126u, 0x04167Eu}) {
        fresh({});
        set_w(0x900222, 0x0002);
        // These two words start nonzero so that the zeros expected below prove a write.
        set_w(0x90500C, 0x1111);
        set_w(0x90500E, 0x2222);
        EXPECT_EQ(run(entry).insns, 12);
        EXPECT_EQ(w(0x900A10), 0x1000);
        EXPECT_EQ(w(0x900A12), 0x1100);
        EXPECT_EQ(w(0x900A00), 0);
        EXPECT_EQ(w(0x905014), 7);
        EXPECT_EQ(w(0x905050), 2);
        EXPECT_EQ(w(0x90500C), 0);
        EXPECT_EQ(w(0x90500E), 0);
        EXPECT_EQ(w(0x905022), 0x1000);
    }
    for (uint32_t entry : {0x03CE90u, 0x040190u, 0x0416E8u, 0x03EC02u}) {
        fresh({});
        // All sixteen rows are seeded though four are cleared: rows 4 to 15 must keep their 1,
        // which catches an overrun.
        for (uint32_t r = 0; r < 16; ++r) set_w(0x906204 + 16 * r, 1);
        set_w(0x906400, 1);
        set_w(0x906402, 0x1234);
        EXPECT_EQ(run(entry).insns, 4 + 3 * 4 + 1);
        EXPECT_EQ(w(0x906400), 0);
        // The clear at 0x906400 is one word wide; a long clear would wipe this neighbour.
        EXPECT_EQ(w(0x906402), 0x1234);
        for (uint32_t r = 0; r < 16; ++r) EXPECT_EQ(w(0x906204 + 16 * r), r < 4 ? 0 : 1) << r;
    }
    for (uint32_t entry : {0x03CE72u, 0x040172u, 0x0416CAu, 0x03EBE4u}) {
        fresh({});
        // Record 16 is a guard just past the sixteen cleared ones, and 0x4444 at +0 shows that the
        // clear touches the word at +4 alone.
        for (uint32_t r = 0; r < 17; ++r) {
            set_w(0x906000 + 16 * r, 0x4444);
            set_w(0x906004 + 16 * r, 1);
        }
        EXPECT_EQ(run(entry).insns, 3 + 3 * 16 + 1);
        for (uint32_t r = 0; r < 17; ++r) {
            EXPECT_EQ(w(0x906004 + 16 * r), r < 16 ? 0 : 1) << r;
            EXPECT_EQ(w(0x906000 + 16 * r), 0x4444);
        }
    }
}

// One row per copy. With selector 0 the third item stays on whatever the selector words hold, and
// clearing is not consulted.
struct markers_copy {
    uint32_t entry, table;
    uint32_t selector;   // 0: none
    uint16_t clearing;   // the selector value that leaves the third item off
};
constexpr markers_copy markers[] = {
    {0x03D560, 0x03D5C4, SELECTOR, 0},
    {0x040824, 0x040874, 0, 0},
    {0x041D7C, 0x041DE0, SELECTOR_BC, 8},
    {0x03F282, 0x03F2E6, SELECTOR, 0},
};

// Each copy's own list: x = tag + entry, z = 0x100 + entry.
void build_positions(uint32_t table, uint16_t tag) {
    // The tag also places the list, so tags 0x1000 to 0x4000 give lists at 0x0C1000 to 0x0C4000.
    // Each takes 128 bytes, so they cannot overlap.
    const uint32_t list = ROM_DATA + tag;
    rom_l(table + 4, list);   // arena word 4
    for (uint32_t e = 0; e < 32; ++e) {
        rom_w(list + 4 * e, uint16_t(tag + e));
        rom_w(list + 4 * e + 2, uint16_t(0x100 + e));
    }
}

TEST_F(DemoScene, ItemsFromEachCopysPositionList) {
    for (const markers_copy& k : markers) {
        for (uint16_t count : {0, 2, 15}) {
            for (uint16_t sel : {0, 4, 8}) {
                fresh({});
                // Every copy's table is filled, not just the one under test, so a copy reading
                // another's table shows up as a wrong tag in x.
                for (size_t i = 0; i < std::size(markers); ++i) build_positions(markers[i].table, uint16_t(0x1000 * (i + 1)));
                // The tag comes from the row's position in the array, so k must stay a reference;
                // the third row gives 0x3000.
                const uint16_t tag = uint16_t(0x1000 * (&k - markers + 1));
                set_w(ARENA, 4);
                set_w(COUNT, count);
                set_w(SELECTOR, sel);
                set_w(SELECTOR_BC, sel);
                for (uint32_t r = 0; r < 17; ++r) set_w(0x906000 + 16 * r, 0xEEEE);
                run(k.entry);
                const bool third_off = k.selector != 0 && sel == k.clearing && count >= 2;
                for (uint32_t r = 0; r < 17; ++r) {
                    const uint32_t rec = 0x906000 + 16 * r;
                    // The count word is the last item's index: 0 still places one item, and 15
                    // fills all sixteen records.
                    if (r <= count) {
                        // Items step through the 32 entries by five and wrap: item 6 takes entry
                        // 30, item 7 takes 35 - 32 = 3.
                        const uint32_t e = (5 * r) % 32;
                        EXPECT_EQ(w(rec), tag + e) << std::hex << k.entry << " " << count << " " << r;
                        EXPECT_EQ(w(rec + 2), 0x100 + e);
                        EXPECT_EQ(w(rec + 8), 4 * e);
                        EXPECT_EQ(w(rec + 4), (r == 2 && third_off) ? 0 : 1) << std::hex << k.entry << " sel " << sel;
                    } else {
                        EXPECT_EQ(w(rec), 0xEEEE) << r;
                        EXPECT_EQ(w(rec + 4), 0) << r;
                    }
                }
                if (count == 15) {
                    EXPECT_EQ(w(0x9060F8), 44) << "the 16th item takes entry 11";
                }
            }
        }
    }
}

struct objects_copy {
    uint32_t entry, table;
    bool selector;
};
constexpr objects_copy objects[] = {
    {0x03D9B6, 0x03DA1E, true},
    {0x040C7E, 0x040CD2, false},
    {0x0421EA, 0x04223E, false},
};

TEST_F(DemoScene, ObjectsFromEachCopysEntry) {
    struct tc {
        int16_t F, K;
    };
    // F and K are counts less one, so -1 means none. The cases fill 3 and clear 13, fill 16 and
    // clear none, then fill none and clear 4, leaving records 4 to 15 untouched.
    const tc cases[] = {{2, 12}, {15, -1}, {-1, 3}};
    for (const objects_copy& k : objects) {
        for (const tc& t : cases) {
            for (uint16_t sel : {0, 4}) {
                fresh({});
                uint16_t tag = 0;
                for (size_t i = 0; i < std::size(objects); ++i) {
                    const uint16_t tg = uint16_t(0x2000 * (i + 1));
                    const uint32_t list = ROM_DATA + 0x800 + 0x100 * i;
                    // Entries are eight bytes: F, K, then the list pointer. The arena word is
                    // doubled to reach them, so 4 gives +8.
                    rom_w(objects[i].table + 8, uint16_t(t.F));   // arena word 4: entry at +8
                    rom_w(objects[i].table + 10, uint16_t(t.K));
                    rom_l(objects[i].table + 12, list);
                    for (uint32_t p = 0; p < 16; ++p) {
                        rom_w(list + 4 * p, uint16_t(tg + p));
                        rom_w(list + 4 * p + 2, uint16_t(tg + 0x100 + p));
                    }
                    if (&objects[i] == &k) tag = tg;
                }
                set_w(ARENA, 4);
                set_w(SELECTOR, sel);
                for (uint32_t r = 0; r < 17; ++r) {
                    set_w(0x104600 + 16 * r, 0xEEEE);
                    set_w(0x104604 + 16 * r, 0x7777);
                }
                run(k.entry);
                const int filled = t.F + 1, cleared = t.K + 1;
                for (int r = 0; r < 17; ++r) {
                    const uint32_t rec = 0x104600 + 16 * uint32_t(r);
                    // The defaults are the seeded values, expected wherever a record is neither
                    // filled nor cleared.
                    uint16_t active = 0x7777, x = 0xEEEE;
                    if (r < filled) {
                        active = 1;
                        x = uint16_t(tag + r);
                        EXPECT_EQ(w(rec + 2), tag + 0x100 + r);
                    } else if (r < filled + cleared) {
                        // Clearing changes only the word at +4, so x keeps its seed.
                        active = 0;
                    }
                    // This matters when F is 15: record 3 is filled, then switched off with its
                    // position kept. In the other cases it is already among the cleared records.
                    if (r == 3 && k.selector && sel == 0) active = 0;
                    EXPECT_EQ(w(rec + 4), active) << std::hex << k.entry << " F " << std::dec << t.F << " r " << r;
                    EXPECT_EQ(w(rec), x) << std::hex << k.entry << " F " << std::dec << t.F << " r " << r;
                }
            }
        }
    }
}

}  // namespace

}  // namespace demo_scene_test
