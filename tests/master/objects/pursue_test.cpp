// The pursue routines of kinds 1-7: the aim and heading error, the sector
// tables when the timer runs out, and the break-off to a side.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <vector>

#include "tests/master/objects/route_fixture.h"

namespace pursue_test {

namespace {

using okt::set_l;
using okt::set_w;
using okt::w;
using rfx::mirror;
using rfx::shared;

enum form { PLAIN, DRAW, NEAR_ONLY, ARENA, LATERAL };
struct kind_case {
    int kind;
    uint32_t entry;
    uint32_t aim_fn;
    uint16_t large;
    uint32_t near_table, far_table, split, range;
    uint16_t timer;
    uint32_t block;
    uint16_t probe;
    form f;
};
const kind_case kinds[] = {
    {1, 0x018364, rfx::AIM_CABINET, 4, 0x018482, 0x018562, 0x400000, 0x240000, 60, 0x10cc72, 0x4000, PLAIN},
    {2, 0x0194aa, rfx::AIM_CABINET, 4, 0x0195da, 0x0196ba, 0x510000, 0x400000, 90, 0x10cc9e, 0x4000, DRAW},
    {3, 0x01a3d0, rfx::AIM_CABINET, 32, 0x01a4e0, 0x01a5c0, 0x640000, 0x400000, 60, 0x10ccca, 0x6800, PLAIN},
    {4, 0x01b320, rfx::AIM_CABINET, 4, 0x01b42a, 0x01b50a, 0x640000, 0x240000, 90, 0x10ccf4, 0x6800, NEAR_ONLY},
    {5, 0x01e8fc, rfx::AIM_CABINET, 32, 0x0c0000, 0x01ebe6, 0x400000, 0x190000, 40, 0, 0x4000, ARENA},
    {6, 0x01f94c, rfx::LEAD6, 32, 0x01fa70, 0x01fb50, 0x400000, 0x400000, 30, 0x10cd86, 0x4000, LATERAL},
    {7, 0x020bd0, rfx::LEAD7, 4, 0x020ce0, 0x020dc0, 0x640000, 0x400000, 90, 0x10cdb2, 0x4000, PLAIN},
};
const kind_case& kind(int n) { return kinds[n - 1]; }

constexpr uint16_t HEADING = 0x3000;      // the record's heading, shared +10
constexpr uint16_t OWN = 0x1234;          // the own vehicle's heading
constexpr uint16_t ARENA_WORD = 3;
constexpr uint32_t KIND5_LIST = 0x01ea46; // kind 5's near tables by arena

// Units when the timer runs out, with no negation and a small heading error:
// kind 1's layout, and the kinds with more instructions on the way.
int64_t units_table_run_out(const kind_case& k, bool far) {
    int64_t u = far ? 31 : 29;
    if (k.f == ARENA) u += 4;
    if (k.f == LATERAL) u += 3;   // the lateral test, below its limit
    return u;
}

class Pursue : public ::testing::Test {
protected:
    void SetUp() override { rfx::fresh(); }
    // The record aims straight along its heading (no large error), in the
    // own vehicle's forward sector, with the given timer and distance.
    static void scene(const kind_case& k, uint16_t timer, uint32_t dist, uint16_t from_own = 0x0100) {
        rfx::fresh();
        rfx::at_record();
        rfx::callees().aim = HEADING;
        set_w(mirror(-112), 0);
        set_w(shared(10), HEADING);
        set_w(mirror(-94), timer);
        set_l(mirror(64), dist);
        set_w(rfx::OWN_HEADING, OWN);
        set_w(mirror(72), uint16_t(OWN + from_own));
        set_w(0x900210, ARENA_WORD);
        hx_rom_l(BOARD_MASTER, KIND5_LIST + 4 * ARENA_WORD, kinds[4].near_table);
        hx_rom_w16(BOARD_MASTER, 0x01ea26 + 2 * ARENA_WORD, 0x0144);   // kind 5's plus-side selector
        hx_rom_w16(BOARD_MASTER, 0x01ea36 + 2 * ARENA_WORD, 0x0148);   // ... and minus-side selector
        if (k.block) set_w(k.block, 0x8000);
    }
    static void expect_kept() {
        // A2, A3, A4, D4 and D7 are as they came.
        EXPECT_EQ(qv_a(qvm_cpu, 2), okt::SHARED);
        EXPECT_EQ(qv_a(qvm_cpu, 3), okt::MIRROR);
        EXPECT_EQ(qv_d<uint16_t>(qvm_cpu, 4), rfx::O);
        hx_expect_kept(qvm_cpu, 1u << 7, 1u << 4);
    }
};

// Each octant's list, in the near and in the far table, and the seed's
// three bits pick the entry; the split is unsigned at the kind's distance.
TEST_F(Pursue, TimerRunOutTakesTheEntryOfTheOctantsListFromTheNearOrFarTable) {
    struct octant {
        uint16_t diff;   // mirror +72 - the own heading
        int k;
    };
    const octant octants[] = {{0x0000, 0}, {0x1FFF, 0}, {0x2000, 1}, {0x5FFF, 2}, {0xA000, 5}, {0xE000, 7}, {0xFFFF, 7}};
    for (const kind_case& k : kinds) {
        for (int far = 0; far < 2; far++) {
            for (const octant& o : octants) {
                scene(k, 0, far ? k.split : k.split - 1, o.diff);
                const uint32_t table = far ? k.far_table : k.near_table;
                for (int i = 0; i < 8; i++) {
                    const uint32_t list = 0x0c1000 + 0x800 * far + 0x40 * i;
                    hx_rom_l(BOARD_MASTER, table + 4 * i, list);
                    for (int j = 0; j < 8; j++) {
                        hx_rom_w16(BOARD_MASTER, list + 4 * j, uint16_t(0x1000 | far << 8 | i << 4 | j));
                        hx_rom_w16(BOARD_MASTER, list + 4 * j + 2, uint16_t(0x2000 | far << 8 | i << 4 | j));
                    }
                }
                rfx::callees().seeds = {0xABCD};   // bits 2-4: entry 3
                rfx::callees().lateral = 0x01FFFFFF;
                hx_result r = rfx::run(k.entry);
                SCOPED_TRACE(testing::Message() << "kind " << k.kind << " far " << far << " diff " << o.diff);
                ASSERT_TRUE(r.returned);
                EXPECT_TRUE(r.balanced);
                EXPECT_EQ(w(mirror(-92)), 0x1000 | far << 8 | o.k << 4 | 3);
                EXPECT_EQ(w(mirror(-94)), 0x2000 | far << 8 | o.k << 4 | 3);
                EXPECT_EQ(w(mirror(-116)), HEADING);
                EXPECT_EQ(w(mirror(-90)), 12);
                EXPECT_EQ(rfx::own_units(r), units_table_run_out(k, far));
                // Aim, drive targets, mode, then the timer counted down and
                // the table's selector before its timer.
                std::vector<uint32_t> want = {mirror(-116), mirror(-76), mirror(-74), mirror(-90), mirror(-94),
                                              mirror(-92), mirror(-94)};
                EXPECT_EQ(rfx::write_order(), want);
                expect_kept();
            }
        }
    }
}

// The heading error: 0x1800 or more either way (0x8000 too) gives the large
// value; each negation and the store cost one unit (kind 6 skips its lateral
// test then, three units less).
TEST_F(Pursue, HeadingErrorOf0x1800OrMoreStoresTheLargeValue) {
    struct err_case {
        uint16_t err;
        bool large, negated;
    };
    const err_case errs[] = {{0x17FF, false, false}, {0x1800, true, false}, {0xE801, false, true},
                             {0xE800, true, true},   {0x8000, true, true},  {0x0000, false, false}};
    for (const kind_case& k : kinds) {
        for (const err_case& e : errs) {
            scene(k, 10, 0x7FFFFFFF);   // timer running, out of range
            rfx::callees().aim = uint16_t(HEADING + e.err - 0x0123);
            set_w(mirror(-112), 0x0123);
            hx_result r = rfx::run(k.entry);
            SCOPED_TRACE(testing::Message() << "kind " << k.kind << " err " << e.err);
            ASSERT_TRUE(r.returned);
            EXPECT_EQ(w(mirror(-116)), uint16_t(HEADING + e.err));
            EXPECT_EQ(w(mirror(-90)), e.large ? k.large : 12);
            EXPECT_EQ(w(mirror(-94)), 9);
            int64_t u = 17 + e.negated + e.large;
            if (k.f == LATERAL) u = (e.large ? 15 : 16) + 4 + e.negated;
            EXPECT_EQ(rfx::own_units(r), u);
            EXPECT_EQ(hx_calls_to(rfx::LATERAL), k.f == LATERAL && !e.large ? 1 : 0);
        }
    }
}

// Kind 6 also gives 32 when the own vehicle crosses the record's heading fast.
TEST_F(Pursue, Kind6LateralProductFrom0x02000000Gives32) {
    const kind_case& k = kind(6);
    for (uint32_t lateral : {0x01FFFFFFu, 0x02000000u, 0xFFFFFFFFu, 0u}) {
        scene(k, 10, 0x7FFFFFFF);
        rfx::callees().lateral = lateral;
        hx_result r = rfx::run(k.entry);
        ASSERT_TRUE(r.returned);
        bool fast = lateral >= 0x02000000;
        EXPECT_EQ(w(mirror(-90)), fast ? 32 : 12) << lateral;
        EXPECT_EQ(rfx::own_units(r), (fast ? 17 : 16) + 4) << lateral;
    }
}

// The break-off side: the found record's bearing (or, without one, the own
// vehicle's bearing to the record) against the heading prefers a side; only
// that side is probed, and an occupied cell gives the other side's selector.
TEST_F(Pursue, BreakOffSideByFoundRecordSignAndProbe) {
    struct side_case {
        bool found, negative, blocked;
        bool plus_probed;
        uint16_t selector;
        int64_t units;   // kind 1's
    };
    const side_case sides[] = {
        {true, true, false, true, 44, 37},    {true, true, true, true, 48, 36},
        {true, false, false, false, 48, 35},  {true, false, true, false, 44, 36},
        {false, true, false, true, 44, 37},   {false, true, true, true, 48, 36},   // step 11 negates too
        {false, false, false, false, 48, 35}, {false, false, true, false, 44, 36},
    };
    for (const kind_case& k : kinds) {
        if (k.f == ARENA) continue;
        for (const side_case& s : sides) {
            const uint16_t diff = s.negative ? 0xFF00 : 0x0100;
            scene(k, 5, 0x00010000, s.found ? 0x0100 : diff);
            if (s.found) {
                set_w(k.block, 0x0040);
                set_w(k.block + 6, uint16_t(HEADING + diff));
            } else {
                set_w(k.block, 0x8123);   // bit 15: no found record
                set_w(k.block + 6, uint16_t(HEADING - 0x0100));
            }
            const uint16_t probed = uint16_t(s.plus_probed ? HEADING + k.probe : HEADING - k.probe);
            okt::grid_cell() = [&](uint16_t angle, uint16_t dist) -> uint16_t {
                EXPECT_EQ(dist, 0x0300);
                return angle == probed && s.blocked ? 1 : 0;
            };
            rfx::callees().seeds = {0x0001};   // kind 2: no selector 32
            hx_result r = rfx::run(k.entry);
            SCOPED_TRACE(testing::Message() << "kind " << k.kind << " found " << s.found << " negative " << s.negative
                                            << " blocked " << s.blocked);
            ASSERT_TRUE(r.returned);
            EXPECT_TRUE(r.balanced);
            EXPECT_EQ(w(mirror(-92)), s.selector);
            EXPECT_EQ(w(mirror(-94)), k.timer);
            ASSERT_EQ(hx_calls_to(okt::GRID), 1);
            for (const hx_call_rec& call : hx_calls) {
                if (call.addr == okt::GRID) {
                    EXPECT_EQ(call.d[0] & 0xFFFF, probed);
                }
            }
            int64_t u = s.units;
            if (k.f == DRAW) u += 4;
            if (k.f == NEAR_ONLY) u -= 3 + (!s.found && s.negative);   // no sector test
            if (k.f == LATERAL) u += 3;
            EXPECT_EQ(rfx::own_units(r), u);
            // The timer counted down, then the break-off timer, then the selector.
            const std::vector<uint32_t> order = rfx::write_order();
            ASSERT_GE(order.size(), 3u);
            std::vector<uint32_t> tail(order.end() - 3, order.end());
            EXPECT_EQ(tail, (std::vector<uint32_t>{mirror(-94), mirror(-94), mirror(-92)}));
            expect_kept();
        }
    }
}

// Kinds 1-3, 6, 7: within the range in the forward sector, or below 768
// units outside it; the range and both compares are unsigned.
TEST_F(Pursue, BreakOffRangeAndForwardSector) {
    struct range_case {
        uint16_t diff;
        uint32_t dist;   // 0: the kind's range - 1; 1: the range
        bool breaks;
        int64_t units;   // kind 1's, when it goes on
    };
    const range_case cases[] = {
        {0x0100, 0, true, 0},          {0x0100, 1, false, 17},       {0x17FF, 0, true, 0},
        {0x1800, 0x8FFFF, true, 0},    {0x1800, 0x90000, false, 24}, {0xE800, 0x90000, false, 25},
        {0xE801, 0x10000, true, 0},    {0x8000, 0x90000, false, 25}, {0x0100, 0x80000000, false, 17},
    };
    for (const kind_case& k : kinds) {
        if (k.f == NEAR_ONLY || k.f == ARENA) continue;
        for (const range_case& rc : cases) {
            uint32_t dist = rc.dist == 0 ? k.range - 1 : rc.dist == 1 ? k.range : rc.dist;
            scene(k, 5, dist, rc.diff);
            rfx::callees().seeds = {0x0001};
            hx_result r = rfx::run(k.entry);
            SCOPED_TRACE(testing::Message() << "kind " << k.kind << " diff " << rc.diff << " dist " << dist);
            ASSERT_TRUE(r.returned);
            EXPECT_EQ(w(mirror(-94)), rc.breaks ? k.timer : 4);
            if (!rc.breaks) {
                EXPECT_EQ(rfx::own_units(r), rc.units + (k.f == LATERAL ? 3 : 0));
            }
            EXPECT_EQ(hx_calls_to(okt::GRID), rc.breaks ? 1 : 0);
        }
    }
}

// Kind 2: one break-off in four (seed bits 16-17 clear) is selector 32 with
// timer 60 and no side choice.
TEST_F(Pursue, Kind2SelectorThirtyTwoOnOneBreakOffInFour) {
    const kind_case& k = kind(2);
    for (uint16_t seed : {0x0000, 0x0001, 0x0002, 0x0003, 0xFFFC, 0x7FFE}) {
        scene(k, 5, 0x10000);
        rfx::callees().seeds = {seed};
        hx_result r = rfx::run(k.entry);
        ASSERT_TRUE(r.returned);
        EXPECT_TRUE(r.balanced);
        bool draw32 = (seed & 3) == 0;
        EXPECT_EQ(w(mirror(-92)), draw32 ? 32 : 48) << seed;
        EXPECT_EQ(w(mirror(-94)), draw32 ? 60 : 90) << seed;
        EXPECT_EQ(hx_calls_to(okt::GRID), draw32 ? 0 : 1);
        if (draw32) {
            EXPECT_EQ(rfx::own_units(r), 28);
        }
    }
}

// Kind 4 has no forward sector: within its range it breaks off below 768
// units only and otherwise takes selector 4 with timer 120.
TEST_F(Pursue, Kind4SelectorFourWith120BetweenItsTwoRanges) {
    const kind_case& k = kind(4);
    struct near_case {
        uint32_t dist;
        uint16_t diff;
        uint16_t selector, timer;
        int64_t units;
    };
    const near_case cases[] = {
        {0x8FFFF, 0x4000, 48, 90, 32},  {0x90000, 0x0100, 4, 120, 22}, {0x23FFFF, 0x8000, 4, 120, 22},
        {0x240000, 0x0100, 0x7777, 4, 17},
    };
    for (const near_case& nc : cases) {
        scene(k, 5, nc.dist, nc.diff);
        set_w(mirror(-92), 0x7777);
        hx_result r = rfx::run(k.entry);
        ASSERT_TRUE(r.returned);
        EXPECT_EQ(w(mirror(-92)), nc.selector) << nc.dist;
        EXPECT_EQ(w(mirror(-94)), nc.timer) << nc.dist;
        EXPECT_EQ(rfx::own_units(r), nc.units) << nc.dist;
    }
}

// Kind 5: the arena word picks the near table and both break-off selectors
// (arena 3: 0x01ea52, 0x01ea2c, 0x01ea3c); the side is preferred by its own
// bearing to the own vehicle (0x101c50) against the heading; its range is
// 1280 units.
TEST_F(Pursue, Kind5ArenaTablesAndOwnVehicleSide) {
    const kind_case& k = kind(5);
    // The timer runs out: arena 3's near table (list at 0x01ea52), or the far table.
    for (uint32_t dist : {0x3FFFFFu, 0x400000u}) {
        scene(k, 0, dist, 0x2000);
        bool far = dist >= 0x400000;
        hx_rom_l(BOARD_MASTER, (far ? k.far_table : 0x0c0000) + 4, 0x0c4000);
        hx_rom_w16(BOARD_MASTER, 0x0c4000 + 4 * 3, 0x00AA);
        hx_rom_w16(BOARD_MASTER, 0x0c4000 + 4 * 3 + 2, 0x00BB);
        rfx::callees().seeds = {0x000C};
        hx_result r = rfx::run(k.entry);
        ASSERT_TRUE(r.returned);
        EXPECT_EQ(w(mirror(-92)), 0x00AA) << dist;
        EXPECT_EQ(w(mirror(-94)), 0x00BB) << dist;
        EXPECT_EQ(rfx::own_units(r), far ? 35 : 33);
    }
    struct k5_case {
        uint16_t bearing_diff;   // 0x101c50 - heading
        bool blocked;
        uint16_t selector;
        uint16_t probed_offset;
        int64_t units;
    };
    const k5_case cases[] = {
        {0xFFFF, false, 0x0144, 0x4000, 38}, {0xFFFF, true, 0x0148, 0x4000, 37}, {0x8000, false, 0x0144, 0x4000, 38},
        {0x0000, false, 0x0148, 0xC000, 37}, {0x7FFF, true, 0x0144, 0xC000, 38},
    };
    for (const k5_case& kc : cases) {
        scene(k, 5, 0x0018FFFF);
        set_w(0x101c50, uint16_t(HEADING + kc.bearing_diff));
        const uint16_t probed = uint16_t(HEADING + kc.probed_offset);
        okt::grid_cell() = [&](uint16_t angle, uint16_t) -> uint16_t { return angle == probed && kc.blocked; };
        hx_result r = rfx::run(k.entry);
        ASSERT_TRUE(r.returned);
        EXPECT_TRUE(r.balanced);
        EXPECT_EQ(w(mirror(-92)), kc.selector) << kc.bearing_diff;
        EXPECT_EQ(w(mirror(-94)), 40);
        ASSERT_EQ(hx_calls_to(okt::GRID), 1);
        EXPECT_EQ(hx_calls.back().d[0] & 0xFFFF, probed);
        EXPECT_EQ(rfx::own_units(r), kc.units) << kc.bearing_diff;
    }
    // 0x00190000 is out of range.
    scene(k, 5, 0x00190000);
    hx_result r = rfx::run(k.entry);
    ASSERT_TRUE(r.returned);
    EXPECT_EQ(w(mirror(-94)), 4);
    EXPECT_EQ(rfx::own_units(r), 17);
}

// Budget checks: before each call and at the taken branch back to the
// plus-side selector (the minus side blocked), nowhere else.
TEST_F(Pursue, ChecksTheBudgetOnlyAtCallsAndTheBranchBack) {
    for (int n : {1, 5}) {
        const kind_case& k = kind(n);
        scene(k, 5, 0x10000, 0x0100);
        set_w(k.block, 0x8000);
        okt::grid_cell() = [](uint16_t, uint16_t) -> uint16_t { return 1; };
        if (n == 5) set_w(0x101c50, HEADING);
        static int checks;
        checks = 0;
        qvm_rt.trace_on = true;
        qvm_rt.trace_hook = [] { checks++; };
        hx_opts o;
        o.sp = okt::SP;
        o.per_slice = 1;
        hx_result r = hx_run(qvm_rt, k.entry, o);
        qvm_rt.trace_on = false;
        ASSERT_TRUE(r.returned);
        EXPECT_EQ(w(mirror(-92)), n == 5 ? 0x0144 : 44);
        // The driver's call, the aim, the grid probe, the branch back.
        EXPECT_EQ(checks, 4) << n;
    }
}

}  // namespace

}  // namespace pursue_test
