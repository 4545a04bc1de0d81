// The object list start of demo blocks A, B and C: the take request of the
// first demo record, the object removed once, the eight records from each
// copy's own two ROM tables with wrapping sums, the countdown and the
// quadrant of the record's angle.
#include "tests/master/demo/demo_support_fixture.h"

namespace demo_abc_list_start_test {

namespace {

using namespace demo_sup_t;

constexpr uint32_t RECORDS = 0x904000, OFFSET = 0x900A10, OBJECTS = 0x104600, LIST = 0x104810;

struct copy {
    const char* name;
    uint32_t entry, table1, table2;
};
const copy copies[] = {
    {"A", 0x03DAD6, 0x03DB76, 0x03DB96},
    {"B", 0x040D8A, 0x040E2A, 0x040E4A},
    {"C", 0x0422F6, 0x042396, 0x0423B6},
};

using DemoAbcListStart = DemoSupport;

// The copy's tables: longs 0x11110000 + i; offsets that wrap the sums.
void tables(const copy& k) {
    for (int i = 0; i < 8; ++i) {
        rom_l(k.table1 + 4 * i, 0x11110000u + uint32_t(i));
        rom_w(k.table2 + 8 * i, uint16_t(0xF000 + 0x100 * i));
        rom_w(k.table2 + 8 * i + 2, uint16_t(0x2000 * i));
        rom_w(k.table2 + 8 * i + 4, uint16_t(0x0A00 + i));
        rom_w(k.table2 + 8 * i + 6, uint16_t(0x0B00 + i));
    }
}
void request(uint16_t offset, uint16_t take, uint16_t angle) {
    set_w(OFFSET, offset);
    set_w(RECORDS + int16_t(offset) + 44, take);
    set_w(RECORDS + int16_t(offset) + 4, angle);
}

// andi.w #$8000,d0; tst.w 4(a3,d5.w): without bit 15, or with the object
// already gone, nothing is written.
TEST_F(DemoAbcListStart, NoRequestOrObjectGoneWritesNothing) {
    for (const copy& k : copies) {
        for (int gone = 0; gone < 2; ++gone) {
            fresh();
            tables(k);
            request(0x1000, gone ? 0x8030 : 0x7FF0, 0x4000);
            set_w(OBJECTS + 0x30 + 4, gone ? 0 : 1);
            hx_fill_registers(qvm_cpu);
            hx_result r = run(k.entry);
            EXPECT_TRUE(written().empty()) << k.name << gone;
            EXPECT_EQ(qv_a(qvm_cpu, 2), RECORDS);
            EXPECT_EQ(qv_d<uint16_t>(qvm_cpu, 4), 0x1000);
            hx_expect_kept(qvm_cpu, 0xCE, gone ? 0x73 : 0x7B);
            EXPECT_EQ(r.insns, gone ? 11 : 7);
        }
    }
}

// move.l (a0)+,(a2) ... dbf d7: the eight records from the copy's tables,
// the x and z sums wrapping, +12 cleared, +14 untouched; countdown 256 and
// the quadrant; the request word stays, so a second call does nothing.
TEST_F(DemoAbcListStart, EightRecordsCountdownAndQuadrant) {
    for (const copy& k : copies) {
        fresh();
        tables(k);
        request(0x1100, 0x8053, 0x5FFF);   // entry 0x50 of the list; bits 0-3 not used
        set_w(OBJECTS + 0x50, 0x1800);
        set_w(OBJECTS + 0x52, 0xE000);
        set_w(OBJECTS + 0x54, 1);
        for (int i = 0; i < 8; ++i) set_w(LIST + 16 * i + 14, 0x7777);
        run(k.entry);
        SCOPED_TRACE(k.name);
        EXPECT_EQ(w(OBJECTS + 0x54), 0);
        EXPECT_EQ(w(0x104800), 256);
        for (int i = 0; i < 8; ++i) {
            const uint32_t r = LIST + 16 * uint32_t(i);
            EXPECT_EQ(l(r), 0x11110000u + uint32_t(i));
            EXPECT_EQ(w(r + 4), uint16_t(0x1800 + 0xF000 + 0x100 * i)) << i;
            EXPECT_EQ(w(r + 6), uint16_t(0xE000 + 0x2000 * i)) << i;
            EXPECT_EQ(w(r + 8), 0x0A00 + i);
            EXPECT_EQ(w(r + 10), 0x0B00 + i);
            EXPECT_EQ(w(r + 12), 0);
            EXPECT_EQ(w(r + 14), 0x7777);
        }
        EXPECT_EQ(w(0x101A90), 4);
        EXPECT_EQ(w(RECORDS + 0x1100 + 44), 0x8053);
        EXPECT_EQ(qv_a(qvm_cpu, 0), k.table1 + 32);
        EXPECT_EQ(qv_a(qvm_cpu, 1), k.table2 + 64);
        EXPECT_EQ(qv_d<uint16_t>(qvm_cpu, 7), 0xFFFF);
        EXPECT_FALSE(written().count(RECORDS + 0x1100 + 44));
        hx_result again = run(k.entry);
        EXPECT_EQ(again.insns, 11);
    }
}

// addi.w #$2000,d0; andi.w #$C000,d0; rol.w #4,d0: the angle to the nearest
// quarter turn, times 4.
TEST_F(DemoAbcListStart, QuadrantTable) {
    const uint16_t angle[] = {0x0000, 0x1FFF, 0x2000, 0x5FFF, 0x6000, 0x9FFF, 0xA000, 0xDFFF, 0xE000, 0xFFFF};
    const uint16_t want[] = {0, 0, 4, 4, 8, 8, 12, 12, 0, 0};
    for (const copy& k : copies) {
        for (size_t i = 0; i < std::size(angle); ++i) {
            fresh();
            tables(k);
            request(0xF000, 0x8000, angle[i]);   // a negative offset: below 0x904000
            set_w(OBJECTS + 4, 1);
            run(k.entry);
            EXPECT_EQ(w(0x101A90), want[i]) << k.name << " " << angle[i];
        }
    }
}

}  // namespace

}  // namespace demo_abc_list_start_test
