// The button word of blocks A, B and C: the hit effect's stores and calls
// per copy, the damage values' wrap, the frame logic's bits, countdown and
// gauge per copy, and the leaves with their records busy.
#include <algorithm>
#include <iterator>
#include <set>
#include <utility>
#include <vector>

#include "tests/master/demo/demo_abc_fixture.h"

namespace demo_events_test {

namespace {

using namespace demo_abc_t;

constexpr uint32_t OWN_OFFSET = 0x90020E, ARENA_WORD = 0x900210, LIST_B3 = 0x025864, ROM_DATA = 0x0C0000;
constexpr uint32_t COUNT = 0x103B00, COUNTDOWN = 0x103B0A, RELOAD = 0x103B1C, FLAG_BYTE = 0x901C20,
                   GAUGE = 0x901D06;

struct block {
    uint32_t hit, value1, value2, value3, value4, buttons, field;
    uint32_t logic, mark, e20, list_add, e10, sound_table, countdown_table;
    bool a;
};
constexpr block blocks[] = {
    {0x03CEB6, 0x03D90A, 0x03D92E, 0x03D956, 0x03D984, 0x10D36E, 0x10D372, 0x03CF42, 0x03D3DC, 0x03D486, 0x03D440,
     0x03D4F2, 0x03D0E4, 0x03D558, true},
    {0x0401B6, 0x040BD2, 0x040BF6, 0x040C1E, 0x040C4C, 0x10D3B4, 0x10D3B8, 0x040224, 0x04069A, 0x04074A, 0x040704,
     0x0407B6, 0x0403C4, 0x04081C, false},
    {0x04170E, 0x04213E, 0x042162, 0x04218A, 0x0421B8, 0x10D3C8, 0x10D3CC, 0x04177C, 0x041BF2, 0x041CA2, 0x041C5C,
     0x041D0E, 0x04191C, 0x041D74, false},
};

using DemoEvents = DemoAbc;

TEST_F(DemoEvents, HitEffectButtonWordsPerCopy) {
    for (const block& k : blocks) {
        for (uint16_t btn : {0, 1, 2, 3}) {
            fresh({k.value1, k.value2, k.mark}, {LIST_B3});
            set_w(k.buttons, uint16_t(0xFFF0 | btn));
            set_w(FIRST_OFFSET, 0x1000);
            set_w(OWN_OFFSET, 0x0300);
            set_w(ARENA_WORD, 0x0005);
            set_w(0x1009DE, 0x7777);
            set_w(0x10380A, 0x7777);
            set_w(0x1009DC, 2);   // counted down: set again, not added to
            qv_set_d<uint32_t>(qvm_cpu, 0, 0x12345678);
            run(k.hit);
            std::vector<uint32_t> expect;
            if (btn & 1) {
                expect.push_back(k.value1);
                if (k.a) expect.push_back(k.mark);
            }
            if (btn & 2) expect.insert(expect.end(), {k.value2, LIST_B3});
            EXPECT_EQ(calls(), expect) << std::hex << k.hit << " " << btn;
            const bool b0 = btn & 1, b1 = btn & 2;
            EXPECT_EQ(w(0x1009DC), b0 ? 8 : 2);
            EXPECT_EQ(w(0x902700), b0 ? 30 : 0);
            EXPECT_EQ(w(0x901AF0), b0 ? 0x1000 : 0);
            EXPECT_EQ(w(0x902706), b0 ? 46 : 0);
            EXPECT_EQ(w(0x902708), b0 ? 46 : 0);
            EXPECT_EQ(w(0x102080), b0 ? 1 : 0);
            EXPECT_EQ(w(0x1009DE), (b0 && !k.a) ? 120 : 0x7777);
            EXPECT_EQ(w(0x10380A), (b0 && k.a) ? 5 : 0x7777);
            EXPECT_EQ(w(0x102018), b1 ? 1 : 0);
            EXPECT_EQ(w(0x107880 + 0x0300 - 114), (b1 && k.a) ? 3 : 0);
            if (k.a && b0) {
                EXPECT_EQ(uint16_t(hx_calls[1].d[5]), 0x0300) << "the own record to the mark routine";
            }
            if (btn == 0) {
                EXPECT_EQ(qv_d<uint16_t>(qvm_cpu, 0), 0);
            }
        }
    }
}

// Table word +8 of entry n at the long of 0x025004 (T1) or 0x025514 (T2).
void damage_tables(uint16_t n, int16_t t1, int16_t t2) {
    rom_l(0x025004, ROM_DATA);
    rom_l(0x025514, ROM_DATA + 0x1000);
    rom_w(ROM_DATA + 16 * n + 8, uint16_t(t1));
    rom_w(ROM_DATA + 0x1000 + 16 * n + 8, uint16_t(t2));
}

TEST_F(DemoEvents, DamageValuesWrapWithCarry) {
    for (const block& k : blocks) {
        const std::pair<uint32_t, uint32_t> values[] = {
            {k.value1, 0x901D02}, {k.value2, 0x901D02}, {k.value3, 0x901D04}, {k.value4, 0x901D04}};
        for (auto [entry, meter] : values) {
            fresh({});
            damage_tables(6, 5, 5);
            set_w(ARENA_WORD, 6);
            set_w(FIRST_OFFSET, 0x1000);
            set_w(0x905026, 6);   // the first record's kind
            set_w(meter, 0x0003);
            run(entry);
            EXPECT_EQ(w(meter), 0xFFFE) << std::hex << entry;
            EXPECT_EQ(qvm_cpu.r[QV_C], 1);
            EXPECT_EQ(qvm_cpu.r[QV_X], 1);
            EXPECT_EQ(qvm_cpu.r[QV_N], 1);
            EXPECT_EQ(w(meter == 0x901D02 ? 0x901D04 : 0x901D02), 0);
        }
    }
    // A negative damage word raises the meter.
    fresh({});
    damage_tables(2, -0x10, 0);
    set_w(ARENA_WORD, 2);
    set_w(0x901D02, 0x0100);
    run(0x03D90A);
    EXPECT_EQ(w(0x901D02), 0x0110);
}

TEST_F(DemoEvents, BothHitBitsLowerTheMeterTwice) {
    for (const block& k : blocks) {
        fresh({k.mark}, {LIST_B3});
        damage_tables(1, 0x30, 0x0200);
        set_w(ARENA_WORD, 1);
        set_w(k.buttons, 3);
        set_w(0x901D02, 0x1000);
        run(k.hit);
        EXPECT_EQ(w(0x901D02), 0x1000 - 0x30 - 0x200);
        EXPECT_EQ(hx_calls_to(LIST_B3), 1);
    }
}

// Stubs of the frame logic's callees; the second-marker calls with the field
// word and D4 they saw. value3 leaves D4 = the first record's offset.
std::vector<std::pair<uint16_t, uint16_t>> markers;

void fresh_logic(const block& k) {
    markers.clear();
    DemoAbc::fresh({k.value3, k.mark, k.e20, k.value4, k.list_add, k.e10}, {},
                   {{k.e20, [f = k.field] { markers.push_back({w(f), qv_d<uint16_t>(qvm_cpu, 4)}); }},
                    {k.value3, [] { qv_set_d<uint16_t>(qvm_cpu, 4, w(FIRST_OFFSET)); }}});
    set_w(OWN_OFFSET, 0x0300);
    set_w(FIRST_OFFSET, 0x1000);
    set_w(0x905026, 0x0042);   // the first record's kind
    set_w(COUNTDOWN, 3);
}

TEST_F(DemoEvents, FrameLogicBitsPerCopy) {
    struct tc {
        uint16_t btn;
        std::vector<int> calls;   // 0 value3, 1 mark, 2 marker e20, 3 value4, 4 list add, 5 marker e10
        std::vector<std::pair<uint16_t, uint16_t>> markers;   // field word, record offset
        std::vector<uint32_t> flags;
    };
    const tc cases[] = {
        {0x0000, {}, {}, {}},
        {0x0004, {0, 1}, {}, {0x102028}},
        {0x0008, {2}, {{0, 0x0300}}, {0x102010}},
        {0x0E08, {2}, {{7, 0x0300}}, {0x102010}},
        {0x7100, {2}, {{7, 0x1000}}, {}},
        {0x5308, {2, 2}, {{1, 0x0300}, {5, 0x1000}}, {0x102010}},
        {0x8A03, {}, {}, {}},
        {0x0010, {3, 4}, {}, {}},
        {0x0080, {5}, {}, {0x102058}},
        {0x5A9C, {0, 1, 2, 3, 4, 5}, {{5, 0x0300}}, {0x102028, 0x102010, 0x102058}},
    };
    for (const block& k : blocks) {
        const uint32_t callee[] = {k.value3, k.mark, k.e20, k.value4, k.list_add, k.e10};
        for (const tc& t : cases) {
            fresh_logic(k);
            set_w(k.buttons, t.btn);
            set_w(0x10380A, 0x7777);
            run(k.logic);
            std::vector<uint32_t> expect;
            for (int i : t.calls) expect.push_back(callee[i]);
            EXPECT_EQ(calls(), expect) << std::hex << k.logic << " " << t.btn;
            EXPECT_EQ(markers, t.markers) << std::hex << k.logic << " " << t.btn;
            for (uint32_t f : {0x102028u, 0x102010u, 0x102058u, 0x102008u}) {
                const bool set = std::find(t.flags.begin(), t.flags.end(), f) != t.flags.end();
                EXPECT_EQ(w(f), set ? 1 : 0) << std::hex << k.logic << " " << t.btn << " flag " << f;
            }
            EXPECT_EQ(w(0x107880 + 0x1000 - 114), (t.btn & 0x10) ? 3 : 0);
            // block A: the first record's kind, and its offset to the mark routine
            EXPECT_EQ(w(0x10380A), (k.a && (t.btn & 4)) ? 0x0042 : 0x7777) << std::hex << k.logic << " " << t.btn;
            if (k.a && (t.btn & 4)) {
                EXPECT_EQ(uint16_t(hx_calls[1].d[5]), 0x1000);
            }
        }
    }
}

// Bit 5: the count (0 wraps to 0xFFFF), the alternation bit, the reload and
// the sound long of the arena word from each copy's own table.
TEST_F(DemoEvents, Bit5ReloadsAndPicksTheSoundLong) {
    for (const block& k : blocks) {
        fresh_logic(k);
        for (const block& o : blocks) rom_l(o.sound_table + 4 * 3, o.sound_table);   // each table its own long
        set_w(ARENA_WORD, 3);
        set_w(k.buttons, 0x0020);
        set_w(COUNT, 0);
        set_w(0x103B20, 0x0006);
        set_w(RELOAD, 40);
        set_b(FLAG_BYTE, 0xFF);
        run(k.logic);
        EXPECT_EQ(w(COUNT), 0xFFFF);
        EXPECT_EQ(w(0x103B20), 0x0002);
        EXPECT_EQ(w(COUNTDOWN), 39) << "reloaded, then one frame counted";
        EXPECT_EQ(b(FLAG_BYTE), 0);
        EXPECT_EQ(w(0x101670), 30);
        EXPECT_EQ(w(0x101672), 48);
        EXPECT_EQ(w(0x102008), 1);
        EXPECT_EQ(l(0x10200C), k.sound_table);
        EXPECT_EQ(qv_a(qvm_cpu, 0), k.sound_table);
    }
}

// The countdown and the flag byte over frames; bit 5 only in the first.
TEST_F(DemoEvents, CountdownAndFlagByteOverFrames) {
    struct tc {
        uint16_t reload, count;
        std::vector<uint8_t> bytes;    // the flag byte after each frame
        int flag_frame;                // frame (from 0) in which B and C set 0x102040, -1 none
    };
    const tc cases[] = {
        {0, 5, {0xFF, 0xFF}, -1},                     // reload 0: back to 0xFF in the same frame
        {3, 5, {0x00, 0x00, 0xFF, 0xFF}, 2},          // R - 1 frames at 0, then 0xFF
        {3, 0, {0x00, 0x00, 0xFF, 0xFF}, 2},          // the count 0 became 0xFFFF: non-zero
        {3, 1, {0x00, 0x00, 0x00, 0xFF, 0xFF}, -1},   // count 0: the byte one frame later
    };
    for (const block& k : blocks) {
        for (const tc& t : cases) {
            fresh_logic(k);
            set_w(RELOAD, t.reload);
            set_w(COUNT, t.count);
            set_w(COUNTDOWN, 0);
            set_b(FLAG_BYTE, 0xFF);
            for (size_t f = 0; f < t.bytes.size(); ++f) {
                set_w(k.buttons, f == 0 ? 0x0020 : 0);
                set_w(0x102040, 0);
                run(k.logic);
                EXPECT_EQ(b(FLAG_BYTE), t.bytes[f]) << std::hex << k.logic << std::dec << " R " << t.reload
                                                    << " count " << t.count << " frame " << f;
                const bool flag = !k.a && int(f) == t.flag_frame;
                EXPECT_EQ(w(0x102040), flag ? 1 : 0) << std::hex << k.logic << std::dec << " frame " << f;
            }
        }
        // the countdown ending while the byte is already set: no 0x102040
        fresh_logic(k);
        set_w(COUNTDOWN, 1);
        set_w(COUNT, 2);
        set_b(FLAG_BYTE, 0x80);
        run(k.logic);
        EXPECT_EQ(w(0x102040), 0);
        EXPECT_EQ(b(FLAG_BYTE), 0xFF);
    }
}

TEST_F(DemoEvents, GaugeFloorCapAndWrap) {
    struct tc {
        bool drain;
        uint16_t gauge, step, after;
    };
    const tc cases[] = {
        {true, 0x0010, 0x20, 0},       {true, 0x0100, 0x20, 0x00E0},  {true, 0x8010, 0x10, 0},
        {true, 0x0020, 0x20, 0},       {false, 0x0FF0, 0x20, 0x1000}, {false, 0x0100, 0x20, 0x0120},
        {false, 0x0FE0, 0x20, 0x1000}, {false, 0xFFF0, 0x20, 0x0010}, {false, 0x7000, 0x20, 0x1000},
    };
    for (const block& k : blocks) {
        for (const tc& t : cases) {
            fresh_logic(k);
            set_w(k.buttons, t.drain ? 0x0040 : 0);
            set_w(0x100A18, 7);
            set_w(GAUGE, t.gauge);
            set_w(t.drain ? 0x1009C6 : 0x1009C8, t.step);
            run(k.logic);
            EXPECT_EQ(w(GAUGE), t.after) << std::hex << k.logic << " " << t.drain << " " << t.gauge;
            EXPECT_EQ(w(0x100A18), t.drain ? 1 : 0);
        }
    }
}

// The leaves with every record busy, and the first free one taken.
TEST_F(DemoEvents, LeavesWithBusyRecords) {
    for (const block& k : blocks) {
        // The first record's point; the D5 the caller passes.
        auto fresh_mark = [] {
            fresh({});
            set_w(FIRST_OFFSET, 0x1000);
            set_w(0x905000, 0x0111);
            set_w(0x905002, 0x0222);
            set_w(0x905008, 0x0333);
            set_w(0x103806, 9);
            qv_set_d<uint16_t>(qvm_cpu, 5, 0x1000);
        };
        // mark record: both effects busy -> no effect, the marker still listed
        fresh_mark();
        set_w(0x103816, 9);
        set_w(0x900F02, 5);
        hx_writes.clear();
        run(k.mark);
        EXPECT_EQ(w(0x900F08), 0x1000) << std::hex << k.mark;
        EXPECT_EQ(w(0x900F0A), 46);
        EXPECT_EQ(w(0x103810), 0);
        // all four markers busy -> the effect still starts (in the second record)
        fresh_mark();
        for (uint32_t m = 0; m < 4; ++m) set_w(0x900F02 + 8 * m, 1);
        hx_writes.clear();
        run(k.mark);
        EXPECT_EQ(w(0x103810), 0x0111);
        EXPECT_EQ(w(0x103814), 0x0222);
        EXPECT_EQ(w(0x103812), 0x0333);
        EXPECT_EQ(w(0x103816), 150);
        EXPECT_EQ(hx_written_outside(SP - 16, SP),
                  (std::set<uint32_t>{0x103810, 0x103812, 0x103814, 0x103816}));
        // list 103840: all eight busy -> nothing
        fresh({});
        for (uint32_t r = 0; r < 8; ++r) set_w(0x103846 + 16 * r, 1);
        hx_writes.clear();
        run(k.list_add);
        EXPECT_TRUE(hx_written_outside(SP - 16, SP).empty());
        EXPECT_EQ(qv_d<uint16_t>(qvm_cpu, 3), 0xFFFF);
        // marker 900e20: both busy -> nothing published
        fresh({});
        set_w(0x103946, 1);
        set_w(0x103956, 1);
        qv_set_d<uint16_t>(qvm_cpu, 4, 0x1000);
        hx_writes.clear();
        run(k.e20);
        EXPECT_TRUE(hx_written_outside(SP - 16, SP).empty());
        // marker 900e10: always all eight records, the countdown table's first word
        fresh({});
        rom_w(k.countdown_table, uint16_t(k.countdown_table));
        set_w(0x103A00, 0x0A00);
        set_w(0x103A02, 0x0B00);
        set_w(0x103A0A, 0x0C00);
        set_w(0x900E18, 3);
        for (uint32_t r = 0; r < 8; ++r) set_w(0x104C00 + 16 * r, 0x9999);
        run(k.e10);
        for (uint32_t r = 0; r < 8; ++r) {
            EXPECT_EQ(w(0x104C00 + 16 * r), 256);
            EXPECT_EQ(w(0x104C02 + 16 * r), 0x0A00);
            EXPECT_EQ(w(0x104C04 + 16 * r), 0x0C00);
            EXPECT_EQ(w(0x104C06 + 16 * r), 0x0B00);
        }
        EXPECT_EQ(w(0x900E10), 0x0A00);
        EXPECT_EQ(w(0x900E12), 0x0C00);
        EXPECT_EQ(w(0x900E14), 0x0B00);
        EXPECT_EQ(w(0x900E18), 0);
        EXPECT_EQ(w(0x900E16), uint16_t(k.countdown_table));
    }
}

// The second marker's effect and publication with the block's field word.
TEST_F(DemoEvents, SecondMarkerFromEachCopysFieldWord) {
    for (const block& k : blocks) {
        fresh({});
        for (const block& o : blocks) set_w(o.field, uint16_t(o.field));
        set_w(0x904318, 0x0111);   // record 0x0300: +24, +26, +32
        set_w(0x90431A, 0x0222);
        set_w(0x904320, 0x0333);
        set_w(0x103946, 1);        // the first busy: the second record
        qv_set_d<uint16_t>(qvm_cpu, 4, 0x0300);
        run(k.e20);
        EXPECT_EQ(w(0x103950), 0x0111);
        EXPECT_EQ(w(0x103954), 0x0222);
        EXPECT_EQ(w(0x103952), 0x0333);
        EXPECT_EQ(w(0x103956), 75);
        EXPECT_EQ(w(0x103958), uint16_t(k.field));
        EXPECT_EQ(w(0x900E20), 0x0111);
        EXPECT_EQ(w(0x900E24), 0x0222);
        EXPECT_EQ(w(0x900E22), 0x0333);
        EXPECT_EQ(w(0x900E26), 32);
    }
}

}  // namespace

}  // namespace demo_events_test
