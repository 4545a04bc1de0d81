// The item seeking of object kinds 1-7 on a synthetic item list, with stubs
// for the angle routine, the way probe, the grid cell test and the rotation
// table lookup.
#include <vector>

#include "tests/master/objects/kind_fixture.h"

namespace item_seek_test {

namespace {

using namespace okt;

constexpr uint16_t O = 0x1200;
constexpr uint32_t REC = SHARED + O;
constexpr uint32_t ITEMS = 0x906000, WAITS = 0x10E000, COUNT = 0x103b1e;
// LIMITS is a ROM table with one long per class, holding the greatest squared distance at which
// that class seeks an item.
constexpr uint32_t LIMITS = 0x01d0fe, HALF = 0x10cd3a, ANGLE = 0x10cd38, CLEAR = 0x10cd62;
constexpr uint32_t HOLD = 0x101c40, STATE = 0x101c60, SEEKS = 0x901846;
constexpr uint32_t PROBE = 0x01d144, LOOKUP = 0x02a220;
constexpr uint16_t X0 = 0x5000, Z0 = 0x5000;
constexpr uint16_t H = 0x1000;          // the record's heading
constexpr uint16_t BEARING = 0x2000;    // from the own vehicle to the record (mirror +72)
constexpr uint16_t CLASS = 2;
constexpr uint32_t LIMIT = 1200 * 1200; // the class's limit
// The own vehicle 2000 to the side: a quarter of its squared distance is 1000 x 1000.

struct item {
    // By default an item is there and has no wait. An item with present 0 or a nonzero wait is
    // passed over by the search.
    int16_t dx, dz;      // from the record
    uint16_t angle;      // what the angle routine gives for it
    uint16_t present = 1;
    uint16_t wait = 0;
};

// What the stubs see and give.
struct seek_world {
    std::vector<item> items;
    std::vector<uint8_t> probe_results;   // by call, then clear
    std::vector<uint16_t> probed;         // mirror -82 at each probe
    std::vector<uint32_t> probe_d6;
    // With this direction the targets come out as 16 forward and -54 sideways, the base values
    // that the heading correction test builds on.
    uint32_t lookup = 0x40002000;
};
seek_world world;

// The call's index is taken before the push, so it picks the matching result. Recording mirror -82
// here, not after the run, is what shows the choice is stored before the way is probed.
void stub_probe() {
    size_t n = world.probed.size();
    world.probed.push_back(w(mirror(O, -82)));
    world.probe_d6.push_back(qv_d(qvm_cpu, 6));
    set_b(CLEAR, n < world.probe_results.size() ? world.probe_results[n] : 0xFF);
}
void stub_lookup() {
    qv_set_d<uint32_t>(qvm_cpu, 0, world.lookup);
    qv_set_a(qvm_cpu, 0, 0x090000);
}

class ItemSeek : public KindObjects {
protected:
    void SetUp() override { start({}); }
    // A fresh board, the stubs, the record and the items; mirror -82 = chosen.
    static void start(std::vector<item> items, uint16_t chosen = 0xFFFF) {
        fresh();
        // The stubs share this global, so results and logs of an earlier case must go before the
        // next run.
        world = seek_world{};
        world.items = items;
        for (const item& it : items) angles().push_back({it.dx, it.dz, it.angle});
        hx_stub_all(qvm_rt, {ATAN2, PROBE, GRID, LOOKUP}, {},
                    {{ATAN2, stub_atan2}, {PROBE, stub_probe}, {GRID, stub_grid}, {LOOKUP, stub_lookup}});
        // The other classes get tiny limits, at most 0x700, which is less than 43 units squared.
        // Reading the wrong entry would then reject the far items. The class's own entry is
        // overwritten afterwards, so the order matters.
        for (int k = 0; k < 7; k++) hx_rom_l(BOARD_MASTER, LIMITS + 4 * k, 0x100 * uint32_t(k + 1));
        hx_rom_l(BOARD_MASTER, LIMITS + 4 * CLASS, LIMIT);
        set_w(REC + 0, X0);
        set_w(REC + 2, Z0);
        set_w(REC + 10, H);
        set_w(0x100100, uint16_t(X0 + 2000));
        set_w(0x100102, Z0);
        set_w(mirror(O, 22), CLASS);
        set_w(mirror(O, 72), BEARING);
        // The waits are reached through this pointer and take 2 bytes per item against 16 in the
        // item list.
        set_l(mirror(O, -16), WAITS);
        set_w(mirror(O, -82), chosen);
        set_w(mirror(O, -116), H);
        // A marker for "not written", which targets_written() looks for.
        for (int d : {-80, -78, -76, -74}) set_w(mirror(O, d), 0x7777);
        // This word and the two after it start nonzero so that clearing or reloading them can be
        // seen.
        set_w(mirror(O, -32), 0x0033);
        set_w(mirror(O, -92), 0x0024);
        set_w(mirror(O, -94), 0x0005);
        // The game's count is one less than the number of items: three items give 2. An empty list
        // would give 0xFFFF, so the tests call start() with items of their own before they seek.
        set_w(COUNT, uint16_t(items.size() - 1));
        for (size_t k = 0; k < items.size(); k++) {
            uint32_t a = ITEMS + 16 * uint32_t(k);
            set_w(a + 0, uint16_t(X0 + items[k].dx));
            set_w(a + 2, uint16_t(Z0 + items[k].dz));
            set_w(a + 4, items[k].present);
            set_w(WAITS + 2 * uint32_t(k), items[k].wait);
        }
        // The setup's own writes are dropped here, so that written() reports only those of the
        // routine.
        hx_writes.clear();
        record(O);
    }
    static hx_result seek() {
        hx_result r = run(0x01ceac);
        EXPECT_TRUE(r.returned && r.balanced);
        EXPECT_EQ(r.fatal, 0);
        return r;
    }
    static bool targets_written() { return w(mirror(O, -80)) != 0x7777 || w(mirror(O, -76)) != 0x7777; }
};

// Items less than 640 away must lie within 0x17FF of the heading or from 0x6800 to 0x9800 off it,
// roughly behind. Farther ones qualify when nearer than half the own vehicle's distance, whatever
// their bearing, or else when they lie on the far side of the record and within the class's limit.
TEST_F(ItemSeek, SearchQualifiesNearItemsByHeadingAndFarOnesByDistanceOrBearing) {
    struct qual_case {
        const char* what;
        int16_t dx, dz;
        uint16_t angle;
        bool taken;
    };
    // The far bearing test is a signed range, -0x4000 to 0x3FFF, so a right angle is accepted on
    // one side only. The limit itself is still allowed: 1200 away passes, but 1 more to the side
    // makes 1440001 and fails.
    const qual_case cases[] = {
        {"near, 0x17FF right of the heading", 300, 0, uint16_t(H + 0x17FF), true},
        {"near, 0x1800 right", 300, 0, uint16_t(H + 0x1800), false},
        {"near, 0x17FF left", 300, 0, uint16_t(H - 0x17FF), true},
        {"near, 0x1800 left", 300, 0, uint16_t(H - 0x1800), false},
        {"near, behind at 0x6800", 0, 300, uint16_t(H + 0x6800), true},
        {"near, 0x67FF", 0, 300, uint16_t(H + 0x67FF), false},
        {"near, straight behind", 0, -300, uint16_t(H + 0x8000), true},
        {"near, behind at -0x6800", 0, -300, uint16_t(H - 0x6800), true},
        {"near, at right angles", 300, 0, uint16_t(H + 0x4000), false},
        {"639 away at right angles is near", 639, 0, uint16_t(H + 0x4000), false},
        {"640 away is far, nearer than half the own distance", 640, 0, uint16_t(H + 0x4000), true},
        {"far, 999 away, nearer than half", 999, 0, uint16_t(BEARING + 0x8000), true},
        {"far, half the own distance, beyond the record at 0x3FFF", 1000, 0, uint16_t(BEARING + 0x3FFF), true},
        {"far, at 0x4000", 1000, 0, uint16_t(BEARING + 0x4000), false},
        {"far, at -0x4000", 1000, 0, uint16_t(BEARING - 0x4000), true},
        {"far, at -0x4001", 1000, 0, uint16_t(BEARING - 0x4001), false},
        {"far, exactly at the limit", 1200, 0, BEARING, true},
        {"far, one past the limit", 1200, 1, BEARING, false},
    };
    for (const qual_case& k : cases) {
        SCOPED_TRACE(k.what);
        start({{k.dx, k.dz, k.angle}});
        seek();
        // 2000 squared divided by 4, which equals the square of half the distance, so no root is
        // needed for the comparison.
        EXPECT_EQ(l(HALF), 1000u * 1000u);
        uint32_t d = uint32_t(k.dx * k.dx + k.dz * k.dz);
        EXPECT_EQ(world.probe_d6, k.taken ? std::vector<uint32_t>{d} : std::vector<uint32_t>{});
        EXPECT_EQ(w(mirror(O, -82)), k.taken ? 0 : 0xFFFF);
        // Nothing is said here about targets for a taken item, because one exactly at the limit is
        // chosen without getting any.
        if (!k.taken) {
            EXPECT_FALSE(targets_written());
            EXPECT_EQ(hx_calls_to(GRID), 0);
        }
    }
}

// Both 600 away give 360000. The second is not above the limit the first one set, so it is probed
// and replaces it; the third, at 490000, is above it and never gets a probe.
TEST_F(ItemSeek, EqualDistanceGoesToTheLaterItemAndTheLimitShrinks) {
    start({{600, 0, H}, {0, 600, H}, {700, 0, H}});
    seek();
    EXPECT_EQ(world.probed, (std::vector<uint16_t>{0, 16})) << "mirror -82 is written before each probe";
    EXPECT_EQ(world.probe_d6, (std::vector<uint32_t>{360000, 360000}));
    EXPECT_EQ(w(mirror(O, -82)), 16);
    EXPECT_EQ(w(mirror(O, -32)), 0) << "a new item clears the aim score";
    EXPECT_EQ(w(SEEKS), 1);
    EXPECT_TRUE(targets_written());
    EXPECT_EQ(w(mirror(O, -92)), 0);
    EXPECT_EQ(w(mirror(O, -94)), 60);
    EXPECT_EQ(b(HOLD), 0xFF);
    EXPECT_EQ(w(STATE), 0xFFFF);
    EXPECT_EQ(w(ANGLE), H);
}

TEST_F(ItemSeek, BlockedItemWaits120AndEndsTheSearch) {
    // A clear, B gone, C waiting, D nearer but blocked, E nearest: never probed.
    start({{600, 0, H}, {500, 0, H, 0, 9}, {400, 0, H, 1, 3}, {300, 0, H}, {200, 0, H}});
    // The second probe made is for item D, since B and C are passed over without one.
    world.probe_results = {0xFF, 0};
    seek();
    EXPECT_EQ(world.probed, (std::vector<uint16_t>{0, 48}));
    EXPECT_EQ(w(mirror(O, -82)), 0xFFFF) << "the clear item found first is dropped too";
    EXPECT_EQ(w(WAITS + 0), 0);
    EXPECT_EQ(w(WAITS + 2), 9) << "an item that is gone keeps its wait";
    EXPECT_EQ(w(WAITS + 4), 2) << "a waiting item counts down and is skipped";
    EXPECT_EQ(w(WAITS + 6), 120);
    EXPECT_EQ(w(WAITS + 8), 0);
    EXPECT_FALSE(targets_written());
    // The counter goes up only when an item is actually followed, and a blocked one ends the call
    // before that.
    EXPECT_EQ(w(SEEKS), 0);
    EXPECT_EQ(b(HOLD), 0);
    EXPECT_EQ(hx_calls_to(GRID), 0);
}

TEST_F(ItemSeek, ItemAtTheLimitIsKeptThenFollowedWithoutLimit) {
    // The squared distance equals the class's limit. The search takes the item, but goes on to
    // steer only if the limit has come down, which it has not.
    start({{1200, 0, BEARING}});
    seek();
    EXPECT_EQ(w(mirror(O, -82)), 0);
    EXPECT_FALSE(targets_written()) << "the limit is not undercut";
    EXPECT_EQ(w(mirror(O, -32)), 0x0033);
    EXPECT_EQ(hx_calls_to(GRID), 0);
    // The next call follows it: no search, the way is checked at all three distances.
    hx_calls.clear();
    // Board and record stay as the first call left them, because the choice in mirror -82 must
    // carry over; only the logs are emptied.
    world.probed.clear();
    seek();
    EXPECT_TRUE(world.probed.empty());
    EXPECT_EQ(w(mirror(O, -82)), 0);
    EXPECT_EQ(w(mirror(O, -32)), 0x0033) << "following keeps the aim score";
    // The grid is asked along the absolute bearing, but the rotation lookup gets the bearing
    // relative to the heading: 0x2000 - 0x1000 = 0x1000.
    EXPECT_TRUE(hx_calls_match({{GRID, {{HX_D0, BEARING, HX_W}, {HX_D2, 256, HX_W}}},
                                {GRID, {{HX_D0, BEARING, HX_W}, {HX_D2, 768, HX_W}}},
                                {GRID, {{HX_D0, BEARING, HX_W}, {HX_D2, 1536, HX_W}}},
                                {LOOKUP, {{HX_D0, uint16_t(BEARING - H), HX_W}}}},
                               {.only_listed = true}));
    EXPECT_TRUE(targets_written());
    EXPECT_EQ(w(SEEKS), 1);
}

TEST_F(ItemSeek, FollowedWayIsCheckedFartherForFartherItems) {
    struct way_case {
        int16_t dx;
        std::vector<uint16_t> distances;
        uint16_t blocked_at;   // 0: nothing in the way
    };
    // The second distance is checked from 384 away and the third from 768. The checks stop at the
    // first occupied cell, so a block at 768 means 1536 is never asked.
    const way_case cases[] = {
        {383, {256}, 0},
        {384, {256, 768}, 0},
        {767, {256, 768}, 0},
        {768, {256, 768, 1536}, 0},
        {3000, {256, 768, 1536}, 0},
        {100, {256}, 256},
        {3000, {256, 768}, 768},
        {3000, {256, 768, 1536}, 1536},
    };
    for (const way_case& k : cases) {
        SCOPED_TRACE(k.dx);
        SCOPED_TRACE(k.blocked_at);
        // Item 0 is only 5 away to tempt a search, but offset 16 makes the routine follow item 1.
        // Its wait of 7 must survive, as only the search counts waits down.
        start({{-5, 0, 0x0100}, {k.dx, 0, 0x0100, 1, 7}}, 16);
        uint16_t at = k.blocked_at;
        // at is copied into the lambda because the stub keeps it. For an unblocked case it is 0,
        // which matches none of the distances asked.
        grid_cell() = [at](uint16_t, uint16_t dist) { return uint16_t(dist == at ? 0x0040 : 0); };
        seek();
        std::vector<uint16_t> seen;
        for (const hx_call_rec& r : hx_calls) {
            if (r.addr == GRID) seen.push_back(uint16_t(r.d[2]));
        }
        EXPECT_EQ(seen, k.distances);
        EXPECT_TRUE(world.probed.empty());
        EXPECT_EQ(w(ANGLE), 0x0100);
        EXPECT_EQ(w(mirror(O, -82)), k.blocked_at ? 0xFFFF : 16);
        // A blocked way drops the item and makes it wait, so the next search passes over it
        // instead of choosing it again at once.
        EXPECT_EQ(w(WAITS + 2), k.blocked_at ? 120 : 7);
        EXPECT_EQ(w(WAITS + 0), 0);
        EXPECT_EQ(targets_written(), !k.blocked_at);
        EXPECT_EQ(w(SEEKS), 1) << "counted before the way check";
    }
}

TEST_F(ItemSeek, FollowedItemGoneStartsANewSearch) {
    start({{300, 0, H}, {200, 0, H, 0}}, 16);
    seek();
    EXPECT_EQ(world.probed, std::vector<uint16_t>{0});
    EXPECT_EQ(w(mirror(O, -82)), 0);
    // Following an item does not write this value, so finding it shows that a search took place.
    EXPECT_EQ(l(HALF), 1000u * 1000u);
    EXPECT_EQ(w(mirror(O, -32)), 0);
    EXPECT_EQ(w(SEEKS), 1);
}

TEST_F(ItemSeek, DirectionGivesForwardAndSidewaysTargets) {
    struct dir_case {
        const char* what;
        uint32_t lookup;   // high word hi, low word lo
        int16_t forward, side;
        int div_zero;
    };
    // The larger part becomes 0x7FFF with its sign and the smaller is scaled to match: 0x2000 /
    // 0x4000 gives 0x4000. Forward is c / 1024 rounded down, so 0x4000 gives 16 and -0x7FFF gives
    // -32. Sideways goes against s: 0x7FFF gives -54 and -0x2492 gives 15.
    const dir_case cases[] = {
        {"|hi| > |lo|: c = 0x4000, s = 0x7FFF", 0x40002000, 16, -54, 0},
        {"|hi| < |lo|, lo negative: c = -0x7FFF, s = 0x1555", 0x1000A000, -32, -9, 0},
        {"|hi| < |lo|, hi negative: s = -0x2492", 0xE0007000, 31, 15, 0},
        {"|hi| = |lo|: the divide overflows, c = 0", 0xB0005000, 0, 53, 0},
        {"both 0: divide by zero, c = 0", 0x00000000, 0, -54, 1},
    };
    for (const dir_case& k : cases) {
        SCOPED_TRACE(k.what);
        start({{300, 0, H}}, 0);
        world.lookup = k.lookup;
        // The counter runs on over the cases, so only the difference belongs to this run.
        int before = qvm_rt.div_zero_count;
        hx_fill_registers(qvm_cpu);
        // Needed again after the fill, which overwrites the registers that start() had set for the
        // record.
        record(O);
        seek();
        EXPECT_EQ(int16_t(w(mirror(O, -80))), k.forward);
        EXPECT_EQ(int16_t(w(mirror(O, -78))), k.forward);
        EXPECT_EQ(int16_t(w(mirror(O, -76))), k.side);
        EXPECT_EQ(int16_t(w(mirror(O, -74))), k.side);
        EXPECT_EQ(qvm_rt.div_zero_count - before, k.div_zero);
        hx_expect_kept(qvm_cpu, 0x00, 0x50);   // A4, A6
        // The choice, the aim score and the half distance are absent: following an item leaves all
        // three alone.
        EXPECT_EQ(written(), (std::set<uint32_t>{ANGLE, SEEKS, mirror(O, -80), mirror(O, -78), mirror(O, -76),
                                                 mirror(O, -74), HOLD, STATE, mirror(O, -92), mirror(O, -94)}));
    }
}

TEST_F(ItemSeek, HeadingCorrectionIsLimitedTo130) {
    struct corr_case {
        int16_t e;   // heading - wanted heading
        int16_t t;
    };
    // The correction is about a sixth of the error, rounded down, which is why the ends differ:
    // 130 gives 21 and -130 gives -22. Beyond 130 either way it stays the same, even for 0x8000.
    const corr_case cases[] = {{0, 0},     {50, 8},     {130, 21},  {131, 21},  {200, 21},
                               {-130, -22}, {-131, -22}, {-200, -22}, {int16_t(0x8000), -22}, {0x7FFF, 21}};
    for (const corr_case& k : cases) {
        SCOPED_TRACE(k.e);
        start({{300, 0, H}}, 0);
        set_w(mirror(O, -116), uint16_t(H - k.e));
        seek();
        // The correction is added to one forward target and taken from the other, so for 130 they
        // are 37 and -5 and their mean stays 16.
        EXPECT_EQ(int16_t(w(mirror(O, -80))), 16 + k.t);
        EXPECT_EQ(int16_t(w(mirror(O, -78))), 16 - k.t);
        EXPECT_EQ(int16_t(w(mirror(O, -76))), -54);
        EXPECT_EQ(w(REC + 10), H) << "the heading itself is left";
    }
}

TEST_F(ItemSeek, SearchClassSevenAndAboveSeeksNothing) {
    // The class is compared unsigned, so 0xFFFF is refused like 7; the limit table is filled for
    // classes 0 to 6 only. The item already chosen is not followed either.
    for (uint16_t cls : {uint16_t(7), uint16_t(0xFFFF)}) {
        SCOPED_TRACE(cls);
        start({{300, 0, H}}, 0);
        // Must come after start(), which writes the usual class.
        set_w(mirror(O, 22), cls);
        hx_writes.clear();
        hx_result r = seek();
        EXPECT_EQ(r.insns, 3) << "compare, branch, rts";
        EXPECT_TRUE(written().empty());
        EXPECT_TRUE(hx_calls.empty());
    }
}

}  // namespace

}  // namespace item_seek_test
