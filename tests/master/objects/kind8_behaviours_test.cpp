// Kind 8's behaviour routines against stubs of the lead bearing, the grid
// cell and the random numbers: per family a table of cases, the chase
// routine's side matrix, and the budget units of the main paths. Every pair
// table in ROM holds pairs that name their table and entry, so a choice
// shows where it was read.
#include <cstdint>
#include <functional>
#include <vector>

#include "tests/master/objects/kind_run_fixture.h"

namespace kind8_behaviours_test {

namespace {

using namespace krt;

constexpr uint32_t CHASE = 0x021da0, CHASE_TIMED = 0x022010, FLANK = 0x022078, FLANK_B = 0x022176;
constexpr uint32_t VEER = 0x0223ae, VEER_B = 0x022462, VEER_WIDE = 0x022616, VEER_WIDE_B = 0x0226ca;
constexpr uint32_t BREAK = 0x022516, BREAK_B = 0x022596;
constexpr uint32_t LEAD = 0x0227f2, GRID = 0x01d1de, RANDOM = 0x032f0c;
constexpr uint32_t OWN_HEADING = 0x100106, SEED = 0x100880;
constexpr uint32_t TARGET = 0x10cddc, TARGET_DIST = 0x10cdde, TARGET_BEARING = 0x10cde2;
// H is the record's heading and WANDER the offset in mirror -112. Angles are words where 0x10000
// is a full turn, so sums are cast back to uint16_t to wrap: H - 0x4000 is 0xD000.
constexpr uint16_t O = 0x1400, H = 0x1000, WANDER = 0x0100;

uint16_t lead_value;
std::function<bool(uint16_t angle, uint16_t dist)> blocked;

// The pair tables: entry i of table t holds (0x100 t + i, 0x2000 + 0x100 t + i).
const uint32_t pair_tables[] = {0x022058, 0x022146, 0x022166, 0x022244, 0x022264, 0x022452,
                                0x022506, 0x0226ba, 0x02276e, 0x022586, 0x022606};
// The octant tables point at tables of their own (near 0x0f8000 + 0x40 i, far 0x0f9000 + 0x40 i).
constexpr uint32_t NEAR_OCTANTS = 0x021eb0, FAR_OCTANTS = 0x021f90;

// Writes eight four-byte entries, a state word followed by a timer word. With tag 0x0100, entry 2
// becomes {0x0102, 0x2102}, so either word alone tells which entry was read.
void fill_pairs(uint32_t table, uint16_t tag) {
    for (int i = 0; i < 8; i++) {
        rom_w(table + 4 * i, uint16_t(tag + i));
        rom_w(table + 4 * i + 2, uint16_t(0x2000 + tag + i));
    }
}

// Builds the default case: lead bearing 0x3000, nothing blocked, the timer running, no target, and
// both distances beyond the limits the tests probe. Each test then changes only what its case is
// about.
void start() {
    lead_value = 0x3000;
    blocked = [](uint16_t, uint16_t) { return false; };
    fresh_real({CHASE, CHASE_TIMED, FLANK, FLANK_B, VEER, VEER_B, VEER_WIDE, VEER_WIDE_B, BREAK, BREAK_B},
               {LEAD, GRID, RANDOM},
               {{LEAD, [] {
                     qv_set_d<uint16_t>(qvm_cpu, 0, lead_value);
                     // D1 is overwritten on purpose, so a routine that counted on D1 surviving
                     // this call would work with a conspicuous wrong value.
                     qv_set_d(qvm_cpu, 1, 0xD1D1D1D1u);
                 }},
                {GRID, [] {
                     uint16_t v = blocked(qv_d<uint16_t>(qvm_cpu, 0), qv_d<uint16_t>(qvm_cpu, 2)) ? 1 : 0;
                     qv_set_d<uint16_t>(qvm_cpu, 0, v);
                     // The flags are set from the answer as well as D0, so a caller that branches
                     // straight after the call sees the right condition.
                     qv_tst<uint16_t>(qvm_cpu, v);
                 }},
                {RANDOM, [] { qv_set_d(qvm_cpu, 0, l(SEED)); }}});
    // Tags start at 0x0100 for the first table, matching pair(). No filled state word is therefore
    // 0, and a stray read of empty memory can't pass for a table entry.
    for (int t = 0; t < int(std::size(pair_tables)); t++) fill_pairs(pair_tables[t], uint16_t(0x100 * (t + 1)));
    for (int i = 0; i < 8; i++) {
        // Each octant pointer leads to a table with a tag of its own: 0xC000 + 0x100 i for near,
        // 0xD000 + 0x100 i for far. The state word thus shows the distance class, the octant and
        // the entry in one value.
        rom_l(NEAR_OCTANTS + 4 * i, 0x0f8000 + 0x40 * uint32_t(i));
        rom_l(FAR_OCTANTS + 4 * i, 0x0f9000 + 0x40 * uint32_t(i));
        fill_pairs(0x0f8000 + 0x40 * uint32_t(i), uint16_t(0xC000 + 0x100 * i));
        fill_pairs(0x0f9000 + 0x40 * uint32_t(i), uint16_t(0xD000 + 0x100 * i));
    }
    set_w(rec(O, 10), H);
    set_w(mir(O, -112), WANDER);
    // 0x7777 and the 0x5555 words below are marks that no expected result equals. A state still
    // reading 0x7777 means no new state was chosen, and a side word still reading 0x5555 means the
    // routine did not store it.
    set_w(mir(O, -92), 0x7777);
    set_w(mir(O, -94), 10);
    set_w(mir(O, -90), 20);
    set_w(mir(O, -76), 0x5555);
    set_w(mir(O, -74), 0x5555);
    set_l(mir(O, 64), 0x01000000);
    set_w(mir(O, 72), 0x9000);
    set_w(OWN_HEADING, 0x1000);
    // 0xFFFF stands for no target in the chase side choice; the side matrix stores 0x1800 here to
    // have one.
    set_w(TARGET, 0xFFFF);
    set_l(TARGET_DIST, 0x01000000);
    set_w(TARGET_BEARING, 0);
    set_l(SEED, 0);
}

// The pair table tag and entry a random choice read.
uint16_t pair(uint32_t table, int entry) {
    for (int t = 0; t < int(std::size(pair_tables)); t++) {
        if (pair_tables[t] == table) return uint16_t(0x100 * (t + 1) + entry);
    }
    // A table missing from pair_tables gives 0, which no filled entry holds, so a mistyped table
    // address fails the comparison instead of matching by chance.
    return 0;
}

// Runs one routine on the record and checks what holds for every behaviour: it returns with the
// stack balanced, raises no fatal error or trap, and leaves A2, A3, A4 and the low word of D4 as
// the record's base registers and offset.
int64_t behave(uint32_t entry) {
    hx_writes.clear();
    // The fill comes before record(O), so that the record's registers are set last and are not
    // overwritten by it.
    hx_fill_registers(qvm_cpu);
    record(O);
    hx_result r = run(entry);
    EXPECT_TRUE(r.returned && r.balanced);
    EXPECT_EQ(r.fatal, 0);
    EXPECT_TRUE(x68t_traps.empty());
    EXPECT_EQ(qv_a(qvm_cpu, 2), SHARED);
    EXPECT_EQ(qv_a(qvm_cpu, 3), MIRROR);
    EXPECT_EQ(qv_a(qvm_cpu, 4), WORK);
    EXPECT_EQ(qv_d<uint16_t>(qvm_cpu, 4), O);
    // One is taken off for each recorded call, so the unit figures in the case tables are the
    // instruction count less the number of calls.
    return r.insns - int64_t(hx_calls.size());
}

// Lists the grid probes in call order as (angle, distance factor), taken from D0 and D2 as
// recorded for the call. Comparing the whole list also catches an extra probe or a changed order.
std::vector<std::pair<uint16_t, uint16_t>> probes() {
    std::vector<std::pair<uint16_t, uint16_t>> v;
    for (const hx_call_rec& r : hx_calls) {
        if (r.addr == GRID) v.push_back({uint16_t(r.d[0]), uint16_t(r.d[2])});
    }
    return v;
}

using Kind8Behaviours = ::testing::Test;

// ---- chase --------------------------------------------------------------------

TEST_F(Kind8Behaviours, ChaseAimsAtTheLeadPointAndSlowsWhenFarOffIt) {
    struct aim_case {
        uint16_t lead;
        uint16_t mode;
    };
    // The limit applies to the aim after the wander is added, hence the - WANDER in each lead. For
    // the first row the lead is 0x26FF, the aim 0x27FF and the error from H 0x17FF, which gives
    // mode 12; one step more gives mode 4. The limit is the same on either side.
    const aim_case cases[] = {{uint16_t(H - WANDER + 0x17FF), 12}, {uint16_t(H - WANDER + 0x1800), 4},
                              {uint16_t(H - WANDER - 0x17FF), 12}, {uint16_t(H - WANDER - 0x1800), 4},
                              {uint16_t(H - WANDER + 0x8000), 4}};
    for (const aim_case& k : cases) {
        SCOPED_TRACE(k.lead);
        start();
        lead_value = k.lead;
        behave(CHASE);
        EXPECT_EQ(w(mir(O, -116)), uint16_t(k.lead + WANDER));
        EXPECT_EQ(w(mir(O, -90)), k.mode);
        EXPECT_EQ(w(mir(O, -76)), 0);
        EXPECT_EQ(w(mir(O, -74)), 0);
        EXPECT_EQ(w(mir(O, -94)), 9);
        EXPECT_EQ(w(mir(O, -92)), 0x7777) << "far away with the timer running: no new state";
    }
}

TEST_F(Kind8Behaviours, ChaseTimerRunOutChoosesByOctantAndDistance) {
    // The near or far table set is chosen at distance 0x640000, compared unsigned, as the
    // 0xFFFFFFFF row shows. The octant is the top three bits of the view: 0x1FFF is octant 0,
    // 0x2000 octant 1 and 0xE000 octant 7.
    struct octant_case {
        uint32_t dist;
        uint16_t view;   // mirror +72 - own heading
        uint16_t seed_high;
        bool far;
        int octant, entry;
    };
    const octant_case cases[] = {
        {0x63FFFF, 0x0000, 0x0000, false, 0, 0}, {0x640000, 0x0000, 0x0000, true, 0, 0},
        {0x100000, 0x1FFF, 0x0004, false, 0, 1}, {0x100000, 0x2000, 0x001C, false, 1, 7},
        {0x100000, 0xE000, 0xFFE3, false, 7, 0}, {0xFFFFFFFF, 0x9000, 0x0010, true, 4, 4},
    };
    for (const octant_case& k : cases) {
        SCOPED_TRACE(k.view);
        start();
        // A timer of 0 runs out on this call, since the count goes below zero.
        set_w(mir(O, -94), 0);
        set_l(mir(O, 64), k.dist);
        set_w(mir(O, 72), uint16_t(0x1000 + k.view));
        // The low word is all ones to show that it has no part in the choice: with high word
        // 0xFFE3, bits 2-4 are clear and entry 0 is still expected.
        set_l(SEED, uint32_t(k.seed_high) << 16 | 0xFFFF);
        int64_t units = behave(CHASE);
        uint16_t tag = uint16_t((k.far ? 0xD000 : 0xC000) + 0x100 * k.octant + k.entry);
        EXPECT_EQ(w(mir(O, -92)), tag);
        EXPECT_EQ(w(mir(O, -94)), uint16_t(0x2000 + tag));
        EXPECT_EQ(units, k.far ? 32 : 30);
        EXPECT_TRUE(probes().empty());
    }
}

TEST_F(Kind8Behaviours, ChaseNearTheVehicleTakesASideOnlyInFrontOrVeryNear) {
    // Two limits are tried at their edges. Below 0x400000 a side is taken only with the view less
    // than 0x1800 either way, and below 0x90000 it is taken at any view. 0xE801 is -0x17FF and so
    // lies just inside the cone.
    struct near_case {
        const char* what;
        uint32_t dist;
        uint16_t view;   // mirror +72 - own heading
        bool side;
    };
    const near_case cases[] = {
        {"0x400000 returns at once", 0x400000, 0, false},
        {"0x3fffff in front", 0x3FFFFF, 0x17FF, true},
        {"0x3fffff in front, the other way", 0x3FFFFF, 0xE801, true},
        {"0x90000 outside the cone", 0x90000, 0x1800, false},
        {"0x8ffff outside the cone", 0x8FFFF, 0x8000, true},
    };
    for (const near_case& k : cases) {
        SCOPED_TRACE(k.what);
        start();
        set_l(mir(O, 64), k.dist);
        set_w(mir(O, 72), uint16_t(0x1000 + k.view));
        behave(CHASE);
        // 50 is the timer that comes with a new side state; 9 is the default 10 counted down once.
        EXPECT_EQ(w(mir(O, -94)), k.side ? 50 : 9);
        if (k.side) {
            // Either side is accepted here, because this test is only about whether one is taken.
            // ChaseSideMatrix checks which.
            EXPECT_TRUE(w(mir(O, -92)) == 44 || w(mir(O, -92)) == 48);
        } else {
            EXPECT_EQ(w(mir(O, -92)), 0x7777);
        }
    }
}

TEST_F(Kind8Behaviours, ChaseSideMatrix) {
    // The sign of the side word picks the quarter turn to probe: zero or positive gives H -
    // 0x4000, negative H + 0x4000. If that side is free its state is taken, 48 for minus and 44
    // for plus; if blocked, the other state is taken without a probe of its own.
    struct side_case {
        const char* what;
        bool target;
        uint16_t d0;        // the side word: view (no target) or target bearing - heading
        bool preferred_blocked;
        uint16_t probe_angle;
        uint16_t state;
    };
    const side_case cases[] = {
        {"no target, view +: the - side free", false, 0x0100, false, uint16_t(H - 0x4000), 48},
        {"no target, view +: the - side blocked", false, 0x0100, true, uint16_t(H - 0x4000), 44},
        {"no target, view -: the + side free", false, 0xFF00, false, uint16_t(H + 0x4000), 44},
        {"no target, view -: the + side blocked", false, 0xFF00, true, uint16_t(H + 0x4000), 48},
        {"target +", true, 0x0200, false, uint16_t(H - 0x4000), 48},
        {"target -, blocked", true, 0x8000, true, uint16_t(H + 0x4000), 48},
        {"target 0 counts as +", true, 0x0000, true, uint16_t(H - 0x4000), 44},
    };
    for (const side_case& k : cases) {
        SCOPED_TRACE(k.what);
        start();
        // 0x10000 is under 0x90000, so a side is chosen whatever the view, and the view is free to
        // supply the sign.
        set_l(mir(O, 64), 0x10000);
        if (k.target) {
            set_w(TARGET, 0x1800);
            set_w(TARGET_BEARING, uint16_t(H + k.d0));
            // In the row with bearing 0x8000 the target says minus while the view says plus, so
            // the expected probe at H + 0x4000 shows that the target's bearing wins.
            set_w(mir(O, 72), uint16_t(0x1000 + 0x0300));   // the view would say +
        } else {
            set_w(mir(O, 72), uint16_t(0x1000 + k.d0));
        }
        // Copied into a local and captured by value, since the global function object outlives the
        // loop's case.
        bool pb = k.preferred_blocked;
        blocked = [pb](uint16_t, uint16_t) { return pb; };
        int64_t units = behave(CHASE);
        EXPECT_EQ(w(mir(O, -92)), k.state);
        EXPECT_EQ(w(mir(O, -94)), 50);
        EXPECT_EQ(probes(), (std::vector<std::pair<uint16_t, uint16_t>>{{k.probe_angle, 0x0300}})) << "only one side is probed";
        if (!k.target && k.d0 == 0x0100 && !pb) {
            EXPECT_EQ(units, 38);
        }
    }
}

TEST_F(Kind8Behaviours, ChaseTimedCountsDownAndThenChoosesFromItsTable) {
    // The timer runs out only when it is 0 before the count. 0x8000 goes to 0x7FFF and keeps
    // running, so a plain sign test on the timer would fail the second row.
    struct timed_case {
        uint16_t timer;
        uint16_t seed_high;
        uint16_t state, timer_after;
        int units;
    };
    const timed_case cases[] = {
        {5, 0, 0x7777, 4, 9},
        {0x8000, 0, 0x7777, 0x7FFF, 9},
        {0, 0x0008, pair(0x022058, 2), uint16_t(0x2000 + pair(0x022058, 2)), 16},
        {0, 0xFFFF, pair(0x022058, 7), uint16_t(0x2000 + pair(0x022058, 7)), 16},
    };
    for (const timed_case& k : cases) {
        SCOPED_TRACE(k.timer);
        start();
        set_w(mir(O, -94), k.timer);
        set_l(SEED, uint32_t(k.seed_high) << 16);
        int64_t units = behave(CHASE_TIMED);
        EXPECT_EQ(w(mir(O, -116)), uint16_t(0x3000 + WANDER));
        EXPECT_EQ(w(mir(O, -90)), 4);
        EXPECT_EQ(w(mir(O, -76)), 0);
        EXPECT_EQ(w(mir(O, -92)), k.state);
        EXPECT_EQ(w(mir(O, -94)), k.timer_after);
        EXPECT_EQ(units, k.units);
    }
}

// ---- flank ------------------------------------------------------------------

struct flank_member {
    uint32_t entry;
    int16_t side;
    // The window is a quarter turn wide about the side the routine probes, with both edges inside:
    // 0x2000 to 0x5FFF about 0x4000, and 0xA000 to 0xDFFF about 0xC000 for the twin.
    uint16_t window_lo, window_hi;   // target bearing - heading inside the window
    uint16_t probe;
    // When a probe is blocked and mirror -28 equals came_from, the routine takes the state in
    // fixed; with another value there it draws from table2.
    uint16_t came_from, fixed;
    uint32_t table1, table2;
};
const flank_member flanks[] = {
    {FLANK, 40, 0x2000, 0x5FFF, uint16_t(H + 0x4000), 8, 28, 0x022146, 0x022166},
    {FLANK_B, -40, 0xA000, 0xDFFF, uint16_t(H - 0x4000), 12, 24, 0x022244, 0x022264},
};

TEST_F(Kind8Behaviours, FlankTwins) {
    // A target nearer than 0x40000 inside the window draws from table1 at once, even with the
    // timer running. Near but outside it, the side is probed and a blocked cell ends the state. A
    // far target skips the probes and leaves only the timer, which leads to table1 when it runs
    // out.
    struct flank_case {
        const char* what;
        uint32_t target_dist;
        int window;          // 0: inside at its low edge, 1: at its high edge, 2: just outside, 3: far outside
        int blocked_at;      // 0: nothing, 0x100 or 0x300: that probe blocked
        uint16_t before;     // mirror -28
        uint16_t timer;
        const char* outcome; // "table1", "table2", "fixed", "none"
    };
    const flank_case cases[] = {
        {"near target in the window, low edge", 0x3FFFF, 0, 0, 0, 10, "table1"},
        {"near target in the window, high edge", 0x3FFFF, 1, 0, 0, 10, "table1"},
        {"far target: timer runs", 0x40000, 0, 0, 0, 10, "none"},
        {"far target: timer out", 0x40000, 0, 0, 0, 0, "table1"},
        {"outside the window, free: timer runs", 0x100, 2, 0, 0, 10, "none"},
        {"blocked near, came from the fixed one", 0x100, 2, 0x100, 999, 10, "fixed"},
        {"blocked far, came from elsewhere", 0x100, 3, 0x300, 4, 10, "table2"},
    };
    for (const flank_member& m : flanks) {
        for (const flank_case& k : cases) {
            SCOPED_TRACE(testing::Message() << std::hex << m.entry << ": " << k.what);
            start();
            set_l(TARGET_DIST, k.target_dist);
            // For the first twin the four positions give 0x2000, 0x5FFF, 0x6000 and 0xA000. The
            // last is the low edge of the other twin's window, so a routine using the wrong window
            // would fail.
            uint16_t rel = k.window == 0 ? m.window_lo : k.window == 1 ? m.window_hi
                         : k.window == 2 ? uint16_t(m.window_hi + 1) : uint16_t(m.window_lo + 0x8000);
            set_w(TARGET_BEARING, uint16_t(H + rel));
            // 999 is a marker in the case table, replaced by the member's own came_from (8 or 12).
            // The values 0 and 4 used in the other rows match neither.
            set_w(mir(O, -28), k.before == 999 ? m.came_from : k.before);
            set_w(mir(O, -94), k.timer);
            set_l(SEED, 0x00040000);   // entry 1
            int at = k.blocked_at;
            // Blocks only the probe whose distance factor equals at, so the 0x100 and 0x300 probes
            // can be told apart.
            blocked = [at](uint16_t, uint16_t d) { return at != 0 && d == at; };
            behave(m.entry);
            EXPECT_EQ(w(mir(O, -116)), uint16_t(0x3000 + WANDER));
            EXPECT_EQ(w(mir(O, -90)), 4);
            EXPECT_EQ(int16_t(w(mir(O, -76))), m.side);
            EXPECT_EQ(int16_t(w(mir(O, -74))), m.side);
            std::string o = k.outcome;
            if (o == "table1") {
                EXPECT_EQ(w(mir(O, -92)), pair(m.table1, 1));
            }
            if (o == "table2") {
                EXPECT_EQ(w(mir(O, -92)), pair(m.table2, 1));
            }
            if (o == "fixed") {
                EXPECT_EQ(w(mir(O, -92)), m.fixed);
                EXPECT_EQ(w(mir(O, -94)), 60);
            }
            if (o == "none") {
                EXPECT_EQ(w(mir(O, -92)), 0x7777);
                EXPECT_EQ(w(mir(O, -94)), k.timer - 1);
            }
            // Probes are expected only for a near target outside the window. The 0x100 probe comes
            // first, and if it is blocked the 0x300 probe is not made.
            if (k.window >= 2 && k.target_dist < 0x40000) {
                std::vector<std::pair<uint16_t, uint16_t>> want = {{m.probe, 0x100}};
                if (k.blocked_at != 0x100) want.push_back({m.probe, 0x300});
                EXPECT_EQ(probes(), want);
            } else {
                EXPECT_TRUE(probes().empty());
            }
        }
    }
}

// ---- veer ---------------------------------------------------------------------

struct veer_member {
    // The members differ only in these values. The mode is mode_near while the lead is less than
    // 0x1400 from the heading either way, otherwise mode_far; side goes to both mirror -76 and
    // -74.
    uint32_t entry;
    int16_t side;
    uint16_t mode_near, mode_far;
    uint16_t probe;
    uint16_t state;
};
const veer_member veers[] = {
    {VEER, -24, 12, 32, uint16_t(H - 0x1000), 12},
    {VEER_B, 24, 12, 32, uint16_t(H + 0x1000), 8},
    {VEER_WIDE, -32, 8, 40, uint16_t(H - 0x6800), 12},
    {VEER_WIDE_B, 32, 8, 40, uint16_t(H + 0x6800), 8},
};

TEST_F(Kind8Behaviours, VeerFamily) {
    struct veer_case {
        // The blocked cell is decided first and draws a pair. Otherwise a distance under 0x40000
        // with the facing less than 0x1000 either way gives the fixed state at once, and in the
        // remaining cases the timer decides. The unit counts are the same for the four members.
        const char* what;
        uint16_t lead_off;   // lead - heading
        bool blocked;
        uint32_t dist;
        uint16_t facing;     // mirror +72 + 0x8000 - heading
        uint16_t timer;
        const char* outcome; // "pair", "fixed", "none"
        int units;
    };
    const veer_case cases[] = {
        {"blocked: a pair", 0x13FF, true, 0x10000, 0, 10, "pair", 23},
        {"near and facing: the fixed state through the bra", 0xEC01, false, 0x3FFFF, 0x0FFF, 10, "fixed", 29},
        {"near, facing the other way", 0x1400, false, 0x3FFFF, 0xF001, 10, "fixed", 30},
        {"near, not facing: timer runs", 0x8000, false, 0x3FFFF, 0x1000, 10, "none", 30},
        {"far: timer runs", 0, false, 0x40000, 0, 10, "none", 21},
        {"far: timer out", 0, false, 0x40000, 0, 0, "fixed", 24},
    };
    for (const veer_member& m : veers) {
        for (const veer_case& k : cases) {
            SCOPED_TRACE(testing::Message() << std::hex << m.entry << ": " << k.what);
            start();
            lead_value = uint16_t(H + k.lead_off);
            bool b = k.blocked;
            blocked = [b](uint16_t, uint16_t) { return b; };
            set_l(mir(O, 64), k.dist);
            // The half turn is added here because the facing is measured from mirror +72 turned by
            // 0x8000; the two half turns cancel in 16 bits and leave k.facing.
            set_w(mir(O, 72), uint16_t(H + k.facing + 0x8000));
            set_w(mir(O, -94), k.timer);
            set_l(SEED, 0x00080000);   // entry 2
            int64_t units = behave(m.entry);
            EXPECT_EQ(w(mir(O, -116)), lead_value) << "no wander";
            EXPECT_EQ(int16_t(w(mir(O, -76))), m.side);
            EXPECT_EQ(int16_t(w(mir(O, -74))), m.side);
            uint16_t off = k.lead_off;
            // off is unsigned, so this range covers both directions: 0x13FF and 0xEC01 (-0x13FF)
            // fall outside it, 0x1400 and 0x8000 inside.
            bool wide = off >= 0x1400 && off <= 0xEC00;
            EXPECT_EQ(w(mir(O, -90)), wide ? m.mode_far : m.mode_near);
            EXPECT_EQ(probes(), (std::vector<std::pair<uint16_t, uint16_t>>{{m.probe, 0x0300}}));
            std::string o = k.outcome;
            if (o == "pair") {
                // Each routine's pair table lies 0xa4 bytes after its entry: 0x0223ae + 0xa4 is
                // 0x022452, the sixth table, so entry 2 reads 0x0602.
                EXPECT_EQ(w(mir(O, -92)), pair(m.entry + 0xa4, 2));
            }
            if (o == "fixed") {
                EXPECT_EQ(w(mir(O, -92)), m.state);
                EXPECT_EQ(w(mir(O, -94)), 30);
            }
            if (o == "none") {
                EXPECT_EQ(w(mir(O, -92)), 0x7777);
                EXPECT_EQ(w(mir(O, -94)), k.timer - 1);
            }
            EXPECT_EQ(units, k.units);
        }
    }
}

// ---- break off ----------------------------------------------------------------

TEST_F(Kind8Behaviours, BreakOffTwins) {
    // turn is added to mirror -38 to give the aim: 0x2222 becomes 0x3A22 for the first twin and,
    // after wrapping, 0x0A22 for the second. limit is the value of mirror -34 at which the routine
    // draws a new state.
    struct break_member {
        uint32_t entry;
        uint16_t turn;
        uint16_t limit;
        uint32_t table;
    };
    const break_member members[] = {{BREAK, 0x1800, 20, 0x022586}, {BREAK_B, 0xE800, 30, 0x022606}};
    // The blocked row also has mirror -34 at the limit, so it shows that the probe is decided
    // before the count. The next two rows sit on the limit and one below it, and the last shows
    // the timer leading to the same table.
    struct break_case {
        const char* what;
        bool blocked;
        int aim;        // mirror -34 relative to the limit
        uint16_t timer;
        const char* outcome;
        int units;
    };
    const break_case cases[] = {
        {"blocked ahead: state 0 for 40", true, 0, 10, "zero", 15},
        {"aimed at long enough: a pair", false, 0, 10, "pair", 22},
        {"aimed at one frame less: timer runs", false, -1, 10, "none", 17},
        {"timer out: a pair", false, -1, 0, "pair", 24},
    };
    for (const break_member& m : members) {
        for (const break_case& k : cases) {
            SCOPED_TRACE(testing::Message() << std::hex << m.entry << ": " << k.what);
            start();
            set_w(mir(O, -38), 0x2222);
            set_w(mir(O, -34), uint16_t(m.limit + k.aim));
            set_w(mir(O, -94), k.timer);
            set_l(SEED, 0x000C0000);   // entry 3
            bool b = k.blocked;
            blocked = [b](uint16_t, uint16_t) { return b; };
            int64_t units = behave(m.entry);
            EXPECT_EQ(w(mir(O, -116)), uint16_t(0x2222 + m.turn));
            EXPECT_EQ(w(mir(O, -90)), 0);
            EXPECT_EQ(w(mir(O, -76)), 0);
            // The single probe is straight along the heading, not along the new aim.
            EXPECT_EQ(probes(), (std::vector<std::pair<uint16_t, uint16_t>>{{H, 0x0300}}));
            std::string o = k.outcome;
            if (o == "zero") {
                EXPECT_EQ(w(mir(O, -92)), 0);
                EXPECT_EQ(w(mir(O, -94)), 40);
            }
            if (o == "pair") {
                // Entry 3 reads 0x0A03 for the first twin and 0x0B03 for the second, as their
                // tables are the tenth and eleventh in pair_tables.
                EXPECT_EQ(w(mir(O, -92)), pair(m.table, 3));
            }
            if (o == "none") {
                EXPECT_EQ(w(mir(O, -92)), 0x7777);
                EXPECT_EQ(w(mir(O, -94)), k.timer - 1);
            }
            EXPECT_EQ(units, k.units);
        }
    }
}

}  // namespace

}  // namespace kind8_behaviours_test
