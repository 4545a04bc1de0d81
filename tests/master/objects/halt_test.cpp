// Kind 1's halt: the handler against the heading error, the two rear probes
// in order, the kind's target record near and behind, the timer, and the end
// by the selector before the halt (a pick only after selector 0), with the
// units of every path.
#include <vector>

#include "tests/master/objects/family_fixture.h"

namespace halt_test {

namespace {

using namespace fam;

constexpr uint32_t ENTRY = 0x018a70, TABLE = 0x018b30, DIST = 0x10cc74, BEARING = 0x10cc78;

// OUT_*: the timer counted down to -1 first; END_*: the halt ended uncounted.
enum outcome { COUNT, OUT_0, OUT_PICK, END_0, END_PICK };
struct halt_case {
    const char* what;
    uint16_t error;                // steering target minus heading
    std::vector<uint16_t> cells;   // rear probes
    uint32_t dist;                 // kind block +2
    uint16_t rel;                  // kind block +6 minus the heading
    uint16_t timer, before;
    int entry;
    size_t probes;
    outcome o;
    int64_t units;
};
const halt_case cases[] = {
    {"nothing behind, the timer goes on", 0x0100, {}, 0x40000, 0x8000, 5, 4, 0, 2, COUNT, 29},
    {"heading error 0x17FF", 0x17FF, {}, 0x40000, 0x8000, 5, 4, 0, 2, COUNT, 29},
    {"heading error 0x1800", 0x1800, {}, 0x40000, 0x8000, 5, 4, 0, 2, COUNT, 30},
    {"heading error -0x17FF", 0xE801, {}, 0x40000, 0x8000, 5, 4, 0, 2, COUNT, 30},
    {"heading error -0x1800", 0xE800, {}, 0x40000, 0x8000, 5, 4, 0, 2, COUNT, 31},
    {"heading error 0x8000", 0x8000, {}, 0x40000, 0x8000, 5, 4, 0, 2, COUNT, 31},
    {"timer 0x8000 becomes 0x7FFF", 0x0100, {}, 0x40000, 0x8000, 0x8000, 4, 0, 2, COUNT, 29},
    {"near rear probe occupied: the far one is not made", 0x0100, {1}, 0x40000, 0x8000, 5, 4, 0, 1, END_0, 22},
    {"far rear probe occupied", 0x0100, {0, 0x8000}, 0x40000, 0x8000, 5, 4, 0, 2, END_0, 28},
    {"far rear probe occupied after selector 0", 0x0100, {0, 2}, 0x40000, 0x8000, 5, 0, 3, 2, END_PICK, 33},
    {"target near at 0x6000 behind", 0x0100, {}, 0x3FFFF, 0x6000, 5, 4, 0, 2, END_0, 36},
    {"target near at 0x9FFF behind, after selector 0", 0x0100, {}, 0x3FFFF, 0x9FFF, 5, 0, 2, 2, END_PICK, 41},
    {"target near at 0x5FFF", 0x0100, {}, 0x3FFFF, 0x5FFF, 5, 4, 0, 2, COUNT, 34},
    {"target near at 0xA000", 0x0100, {}, 0x3FFFF, 0xA000, 5, 4, 0, 2, COUNT, 34},
    {"target behind but at 0x40000", 0x0100, {}, 0x40000, 0x6000, 5, 4, 0, 2, COUNT, 29},
    {"timer 0 ends the halt", 0x0100, {}, 0x40000, 0x8000, 0, 4, 0, 2, OUT_0, 33},
    {"timer 0 after selector 0 picks", 0x0100, {}, 0x80000000, 0x8000, 0, 0, 1, 2, OUT_PICK, 38},
};

TEST(Kind1Halt, WatchesBehindAndEndsBySelectorHistory) {
    for (const halt_case& k : cases) {
        SCOPED_TRACE(k.what);
        prepare(TABLE, 4, k.cells, k.entry, 0x0C);
        record rec;
        rec.heading = 0x3000;
        rec.timer = k.timer;
        rec.before = k.before;
        ans().bearing = uint16_t(rec.heading + k.error - rec.wander);
        put(rec);
        set_w(DIST - 2, 0xFFFF);   // no record found this pass: +2 and +6 are read all the same
        set_l(DIST, k.dist);
        set_w(BEARING, uint16_t(rec.heading + k.rel));
        hx_result r = run(ENTRY);

        const uint16_t mag = k.error & 0x8000 ? uint16_t(-k.error) : k.error;
        std::vector<mwrite> want = {{-116, uint16_t(rec.heading + k.error)}, {-76, 0}, {-74, 0}, {-90, 8}};
        if (mag >= 0x1800) want.push_back({-90, 4});
        const bool pick = k.o == OUT_PICK || k.o == END_PICK;
        if (k.o == COUNT || k.o == OUT_0 || k.o == OUT_PICK) want.push_back({-94, uint16_t(k.timer - 1)});
        if (k.o == OUT_0 || k.o == END_0) want.insert(want.end(), {{-92, 0}, {-94, 60}});
        if (pick) {
            add_entry(want, TABLE, k.entry);
        }
        EXPECT_EQ(writes(), want);
        std::vector<std::pair<uint16_t, uint16_t>> want_probes = {{0xB000, 0x0180}, {0xB000, 0x0300}};
        want_probes.resize(k.probes);
        EXPECT_EQ(probes(), want_probes);
        EXPECT_EQ(hx_calls_to(RANDOM), pick ? 1 : 0);
        EXPECT_EQ(l(SEED), seed_after(pick));
        EXPECT_EQ(own_units(r), k.units);
    }
}

}  // namespace

}  // namespace halt_test
