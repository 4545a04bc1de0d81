// The object zone tests on synthetic limits and corners, the push publishing,
// the cell clear, the third map-value lookup and the corner-hit publishing.
#include "tests/master/objects/kind_fixture.h"

namespace zone_tests_test {

namespace {

using namespace okt;

// Runs 68000 routines of the master board by entry address and compares the registers, memory and
// write addresses they leave. A test pokes a record, corners or ROM tables, points the address
// registers at them and calls `run`; `written` then gives the addresses stored to. The zone tests
// leave their result in the byte at HIT, while the publishing tests start from flag bytes below
// the mirror record and follow what reaches the record itself. Cases run in a loop start with
// `fresh`, so nothing carries over from the case before.
constexpr uint16_t O = 0x1100;
constexpr uint32_t REC = SHARED + O, MIR = MIRROR + O;
constexpr uint32_t LIMITS = 0x016016 + 8, CORNERS = 0x101b00, HIT = 0x10ce04;

struct zone_case {
    const char* what;
    // Also picks the axis in the test body: entries from 0x022ba8 up compare x, lower ones compare
    // z.
    uint32_t entry;
    uint16_t x, z;          // the record
    int corner;             // the corner set to `value` (the others stay inside), -1 none
    uint16_t value;
    // With `applies` false the routine leaves after its compare and branch, so `hit` must be false
    // and `dir` is not looked at.
    bool applies, hit;
    uint16_t dir;
};
// Limits: low z 0x2000, high z 0xC000, low x 0x1000, high x 0x6000.
const zone_case zones[] = {
    {"z low: a corner on the limit", 0x022b52, 0x3000, 0x7FFF, 2, 0x2000, true, true, 0x4000},
    {"z low: one above it", 0x022b52, 0x3000, 0x7FFF, 0, 0x2001, true, false, 0x4000},
    {"z low: z = 0x8000 is for the high test", 0x022b52, 0x3000, 0x8000, 0, 0x1000, false, false, 0},
    {"z high: beyond the limit", 0x022b80, 0x3000, 0x8000, 3, 0xC001, true, true, 0xC000},
    {"z high: a corner on the limit", 0x022b80, 0x3000, 0x8000, 1, 0xC000, true, false, 0xC000},
    {"z high: z = 0x7FFF", 0x022b80, 0x3000, 0x7FFF, 3, 0xF000, false, false, 0},
    {"x low: a corner on the limit", 0x022ba8, 0x3FFF, 0x7000, 0, 0x1000, true, true, 0x0000},
    {"x low: x = 0x4000", 0x022ba8, 0x4000, 0x7000, 0, 0x0800, false, false, 0},
    {"x high: beyond the limit", 0x022bce, 0x4000, 0x7000, 1, 0x6001, true, true, 0x8000},
    {"x high: on the limit", 0x022bce, 0x4000, 0x7000, 2, 0x6000, true, false, 0x8000},
    {"x high: x = 0x3FFF", 0x022bce, 0x3FFF, 0x7000, 2, 0x7000, false, false, 0},
};

// The low tests count a corner equal to the limit as a hit, the high tests need it strictly
// beyond: 0x2000 hits low z, but 0xC000 misses high z and 0xC001 hits.
TEST_F(KindObjects, ZoneTestsHitOnALowLimitAndBeyondAHighOne) {
    for (const zone_case& k : zones) {
        SCOPED_TRACE(k.what);
        fresh();
        hx_rom_w16(BOARD_MASTER, LIMITS + 0, 0x2000);
        hx_rom_w16(BOARD_MASTER, LIMITS + 2, 0xC000);
        hx_rom_w16(BOARD_MASTER, LIMITS + 4, 0x1000);
        hx_rom_w16(BOARD_MASTER, LIMITS + 6, 0x6000);
        for (int i = 0; i < 4; i++) {
            // 0x3000 and 0x7000 lie inside both pairs of limits, so the one corner given `value`
            // is the only possible cause of a hit.
            set_w(CORNERS + 6 * i, i == k.corner && k.entry >= 0x022ba8 ? k.value : 0x3000);
            set_w(CORNERS + 6 * i + 2, i == k.corner && k.entry < 0x022ba8 ? k.value : 0x7000);
        }
        set_w(REC + 0, k.x);
        set_w(REC + 2, k.z);
        // Must come before A2 and A5 are set, as it loads the registers with known patterns; D3
        // gets 0x4444 in its low word, which shows below whether the routine wrote a direction.
        hx_fill_registers(qvm_cpu);
        qv_set_a(qvm_cpu, 2, REC);
        qv_set_a(qvm_cpu, 5, LIMITS);
        hx_result r = run(k.entry);
        ASSERT_TRUE(r.returned && r.balanced);
        EXPECT_EQ(b(HIT), k.hit ? 0xFF : 0);
        EXPECT_EQ(qv_d<uint16_t>(qvm_cpu, 3), k.applies ? k.dir : 0x4444);
        // D6 counts down from 3 as the corners are walked, so a hit on corner 2 stops with D6 = 1.
        if (k.hit) {
            EXPECT_EQ(qv_d<uint16_t>(qvm_cpu, 6), 3 - k.corner) << "the first hit ends the test";
        }
        if (!k.applies) {
            EXPECT_EQ(r.insns, 3) << "compare, branch, rts";
        }
        // A miss stores nothing at all: the routine does not clear HIT itself.
        EXPECT_EQ(written(), k.hit ? std::set<uint32_t>{HIT} : std::set<uint32_t>{});
    }
}

struct publish_case {
    uint8_t zone_hit;
    uint16_t flags, count;
    uint16_t flags_out, count_out;
};
const publish_case publishes[] = {
    {0xFF, 0xFF07, 2, 0xFF07, 2},   // the push vector only
    {0, 0xFF07, 0, 0xFF27, 1},
    {0, 0xFF07, 2, 0x0007, 3},      // set and cleared in the same call, upper byte too
    {0, 0x1227, 3, 0x0007, 3},
    {0, 0x0007, 0xFFFF, 0x0027, 0},
};

// A zone hit copies the vector at 0x10ce06 to the record and leaves flags and count alone. Without
// one, bit 5 is set and the count goes up; reaching 3 clears bit 5 and the upper byte again. A
// count of 3 stays there, and 0xFFFF wraps to 0, which leaves bit 5 set.
TEST_F(KindObjects, PairPublishingCountsPassesWithoutAZoneHit) {
    for (const publish_case& k : publishes) {
        SCOPED_TRACE(k.count);
        fresh();
        set_b(MIR - 104, k.zone_hit);
        set_w(MIR - 100, k.count);
        set_w(REC + 20, k.flags);
        set_w(REC + 84, 0x1111);
        set_w(REC + 86, 0x2222);
        set_w(0x10ce06, 0xABCD);
        set_w(0x10ce08, 0x1234);
        qv_set_a(qvm_cpu, 2, REC);
        qv_set_a(qvm_cpu, 3, MIR);
        ASSERT_TRUE(run(0x022b08).returned);
        EXPECT_EQ(w(REC + 20), k.flags_out);
        EXPECT_EQ(w(MIR - 100), k.count_out);
        EXPECT_EQ(w(REC + 84), k.zone_hit ? 0xABCD : 0x1111);
        EXPECT_EQ(w(REC + 86), k.zone_hit ? 0x1234 : 0x2222);
    }
}

// The cleared word is found from twice the record offset in D4, not from the mirror pointer in A1,
// so it differs from the counter at MIR - 100.
TEST_F(KindObjects, CornerHitClearsTheWordAtTheDoubledOffset) {
    for (uint8_t corner : {uint8_t(0), uint8_t(0xFF)}) {
        SCOPED_TRACE(int(corner));
        fresh();
        set_b(MIR - 102, corner);
        set_w(0x109a1c, 0x7777);
        set_w(MIR - 100, 2);
        set_w(REC + 20, 0x0007);
        set_w(0x10ce0c, 0x0102);
        set_w(0x10ce0e, 0x0304);
        qv_set_a(qvm_cpu, 1, MIR);
        qv_set_a(qvm_cpu, 2, REC);
        qv_set_d<uint16_t>(qvm_cpu, 4, O);
        ASSERT_TRUE(run(0x022d9c).returned);
        if (!corner) {
            EXPECT_TRUE(written().empty());
            continue;
        }
        EXPECT_EQ(w(0x109a1c), 0) << "0x107880 + 2 x 0x1100 - 100";
        EXPECT_EQ(w(MIR - 100), 2) << "the record's own counter is left";
        EXPECT_EQ(w(REC + 84), 0x0102);
        EXPECT_EQ(w(REC + 86), 0x0304);
        EXPECT_EQ(w(REC + 20), 0x0027);
        EXPECT_EQ(written(), (std::set<uint32_t>{0x109a1c, REC + 84, REC + 86, REC + 20}));
    }
}

TEST_F(KindObjects, CellClearTouchesOnlyTheFirstWordOfEachRecord) {
    // Runs one word past the 32 records of 8 bytes, so 0x10cf10 serves as a guard against a pass
    // too many.
    for (uint32_t a = 0x10ce10; a < 0x10cf12; a += 2) set_w(a, 0xAAAA);
    ASSERT_TRUE(run(0x022ea8).returned);
    for (uint32_t a = 0x10ce10; a < 0x10cf10; a += 2) {
        EXPECT_EQ(w(a), (a - 0x10ce10) % 8 ? 0xAAAA : 0) << std::hex << a;
    }
    EXPECT_EQ(w(0x10cf10), 0xAAAA);
    EXPECT_EQ(qv_a(qvm_cpu, 0), 0x10cf10u);
    // A dbf loop ends with its counter at -1.
    EXPECT_EQ(qv_d<uint16_t>(qvm_cpu, 7), 0xFFFF);
}

TEST_F(KindObjects, MapValueCReadsTheArenaCellMapAndTheFineTable) {
    struct map_case {
        uint16_t cell;
        // The cell word times 128 is a signed 16-bit index: 3 gives +0x180, but 0x0100 gives
        // 0x8000 and so reads 0x8000 below the table.
        uint32_t value_at;
    };
    // x' = 0x340: cell column 6, fine column 4; z' = 0x260: cell row 0x80, fine row 0x30.
    for (const map_case& k : {map_case{3, 0x0d0000 + 0x180 + 0x34}, map_case{0x0100, 0x0d0000 - 0x8000 + 0x34}}) {
        SCOPED_TRACE(k.cell);
        fresh();
        set_w(0x901d80, 4);
        hx_rom_l(BOARD_MASTER, 0x022ec0 + 4, 0x0c0000);
        // 0x86 is row offset 0x80 plus column offset 6: z' 0x260 is row 2 of 64 bytes, x' 0x340 is
        // column 3 of 2 bytes.
        hx_rom_w16(BOARD_MASTER, 0x0c0000 + 0x86, k.cell);
        hx_rom_w16(BOARD_MASTER, k.value_at, 0x5A5A);
        set_w(CORNERS + 6, 0x3340);
        set_w(CORNERS + 8, 0x7260);
        hx_fill_registers(qvm_cpu);
        qv_set_a(qvm_cpu, 4, CORNERS + 6);
        ASSERT_TRUE(run(0x022e56).returned);
        EXPECT_EQ(qv_d<uint16_t>(qvm_cpu, 5), 0x5A5A);
        EXPECT_EQ(qv_a(qvm_cpu, 0), 0x0d0000u);
        // The masks have one bit per register: D4, D6, D7 and A1, A5, A6 must survive.
        hx_expect_kept(qvm_cpu, 0xD0, 0x62);
    }
}

}  // namespace

}  // namespace zone_tests_test
