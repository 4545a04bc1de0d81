// The side-watch pairs of kinds 1-4 run through their member table: the
// stores made on every call, the target's range and side window, the two
// side probes, the fixed follow-up after behaviour 8 (minus: 12), the two
// tables' picks and the units of every path.
#include <vector>

#include "tests/master/objects/family_fixture.h"

namespace side_watch_test {

namespace {

using namespace fam;

enum outcome { COUNT, TIMER_OUT, AT_SIDE, BLOCKED, BLOCKED_FIXED };
struct watch_case {
    const char* what;
    uint32_t dist;                 // kind block +2
    uint16_t rel;                  // block +6 minus the heading, plus member (minus: + 0x8000)
    std::vector<uint16_t> cells;   // the grid words of the probes made
    bool prev_fixed;               // mirror -28 = 8 (minus: 12)
    uint16_t timer;
    int entry;
    outcome o;
    size_t probes;
    int64_t units;
};
const watch_case cases[] = {
    {"far: the timer goes on", 0x40000, 0x3000, {}, false, 5, 0, COUNT, 0, 12},
    {"far with bit 31 set", 0x80000000, 0x3000, {}, false, 5, 0, COUNT, 0, 12},
    {"far: timer 0 picks from the first table", 0x40000, 0x3000, {}, false, 0, 6, TIMER_OUT, 0, 19},
    {"far: timer 0x8000 becomes 0x7FFF", 0x40000, 0x3000, {}, false, 0x8000, 0, COUNT, 0, 12},
    {"near at the window's start", 0x3FFFF, 0x2000, {}, false, 5, 5, AT_SIDE, 0, 22},
    {"near at the window's end", 0x3FFFF, 0x5FFF, {}, false, 5, 2, AT_SIDE, 0, 22},
    {"near just before the window", 0x3FFFF, 0x1FFF, {0, 0}, false, 5, 0, COUNT, 2, 29},
    {"near just after the window", 0x3FFFF, 0x6000, {0, 0}, false, 0, 7, TIMER_OUT, 2, 36},
    {"first side probe occupied", 0x20000, 0x7000, {1}, false, 5, 3, BLOCKED, 1, 30},
    {"first side probe occupied after behaviour 8", 0x20000, 0x1000, {0x8000}, true, 5, 0, BLOCKED_FIXED, 1, 25},
    {"second side probe occupied", 0x20000, 0x7000, {0, 2}, false, 5, 1, BLOCKED, 2, 36},
    {"second side probe occupied after behaviour 8", 0x20000, 0x7000, {0, 2}, true, 0, 0, BLOCKED_FIXED, 2, 31},
};

TEST(SideWatchFamily, EveryMemberWatchesItsSide) {
    for (const side_watch_desc& d : kb_side_watch) {
        for (const watch_case& k : cases) {
            SCOPED_TRACE(::testing::Message() << d.name << ": " << k.what);
            prepare(d.table8, 8, k.cells, k.entry, k.o == BLOCKED ? 0x0C : 0x1C);
            fill_table(d.table4, 4);
            record rec;
            rec.heading = 0x2400;
            rec.timer = k.timer;
            rec.before = k.prev_fixed ? (d.minus ? 12 : 8) : (d.minus ? 8 : 12);
            put(rec);
            set_w(d.block - 2, 0xFFFF);   // no record found this pass: +2 and +6 are read all the same
            set_l(d.block, k.dist);
            set_w(d.block + 4, uint16_t(rec.heading + k.rel + (d.minus ? 0x8000 : 0)));
            hx_result r = run(d.entry);

            std::vector<mwrite> want = {{-116, uint16_t(0x1234 + 0x0100)}, {-90, 4}, {-76, d.drive}, {-74, d.drive}};
            if (k.o == COUNT || k.o == TIMER_OUT) want.push_back({-94, uint16_t(k.timer - 1)});
            if (k.o == TIMER_OUT || k.o == AT_SIDE) {
                add_entry(want, d.table8, k.entry);
            } else if (k.o == BLOCKED) {
                add_entry(want, d.table4, k.entry);
            } else if (k.o == BLOCKED_FIXED) {
                want.push_back({-92, uint16_t(d.minus ? 24 : 28)});
                want.push_back({-94, 60});
            }
            EXPECT_EQ(writes(), want);

            const uint16_t side = uint16_t(rec.heading + (d.minus ? 0xC000 : 0x4000));
            std::vector<std::pair<uint16_t, uint16_t>> want_probes = {{side, 0x0100}, {side, 0x0300}};
            want_probes.resize(k.probes);
            EXPECT_EQ(probes(), want_probes);
            const bool picked = k.o == TIMER_OUT || k.o == AT_SIDE || k.o == BLOCKED;
            EXPECT_EQ(hx_calls_to(RANDOM), picked ? 1 : 0);
            EXPECT_EQ(l(SEED), seed_after(picked));
            EXPECT_EQ(own_units(r), k.units);
        }
    }
}

}  // namespace

}  // namespace side_watch_test
