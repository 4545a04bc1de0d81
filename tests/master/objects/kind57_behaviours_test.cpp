// The kind 5-7 members of the behaviour families, each run through its
// family's table of situations with stand-ins for the aiming routine, the
// grid cell test and master_random. The members' operands are written out
// here as the game has them, so a wrong descriptor shows as a wrong result.
#include <string>
#include <vector>

#include "tests/exec68k/x68_test.h"
#include "tests/master/objects/kind57_fixture.h"

namespace kind57_behaviours_test {

namespace {

using namespace fft;

// Runs routines by their 68000 address and checks the words they leave in the record, the stubs
// they called and the number of instructions they took. The usual path is a loop over family
// members and situations: clear the state with fresh(), fill the member's tables, set the record
// and the stub answers, call run(), then compare. The tests meet in a few record words, mainly the
// steering target at mirror -116, the drive pair at -76 and -74, the movement word at -90, the
// selector at -92 and the timer at -94. Table picks are predictable because record() fixes the
// seeds.
constexpr uint32_t CAB = 0x01cb8e, LEAD6 = 0x0207c4, LEAD6B = 0x020838, LEAD7 = 0x02196a;
// UNSET matches no selector that a table entry or fixed ending here can produce, so finding it
// after a call means that no new selector was chosen.
constexpr uint16_t HEAD = 0x3000, UNSET = 0x7777;
// Seed high words: 0x0014 picks entry 5 of an eight-entry table (mask 0x1C)
// and entry 1 of a four-entry one (mask 0x0C).
constexpr uint16_t SEED = 0x0014;

// The record before a call: heading, timer, wander offset, selector unset.
void record(uint16_t timer, uint16_t wander = 0x0100) {
    set_w(sh(10), HEAD);
    set_w(mir(-94), timer);
    set_w(mir(-92), UNSET);
    set_w(mir(-112), wander);
    // The second seed picks different entries from the first: 0x0018 gives entry 6 under mask 0x1C
    // and entry 2 under mask 0x0C, where SEED gives 5 and 1. A result drawn from it therefore
    // can't pass for the expected one.
    ans().seeds = {SEED, 0x0018};
}
// Mirror +72 for a facing difference d (mirror +72 + 0x8000 - heading).
void facing(uint16_t d) { set_w(mir(72), uint16_t(d + HEAD - 0x8000)); }

// The selector and timer a call leaves: unchanged (counted down), a table
// entry, or fixed values.
struct result {
    uint16_t sel, timer;
};
// The subtraction wraps in 16 bits, so a timer of 0x8000 becomes 0x7FFF and the routine is still
// expected to be counting. Together with the cases where 0 runs out, this catches a sign test made
// on the old value instead of the decremented one.
result counted(uint16_t timer) { return {UNSET, uint16_t(timer - 1)}; }
// Must agree with the pattern that table() writes for the same base. Entry 5 of base 0x0100 is
// selector 0x0114 with timer 0x0145, and entry 1 of base 0x0200 is 0x0204 with 0x0241, so the
// result shows both which table and which entry was used.
result entry(uint16_t base, int k) { return {uint16_t(base + 4 * k), uint16_t(base + 0x40 + k)}; }

void expect_result(result r) {
    EXPECT_EQ(w(mir(-92)), r.sel);
    EXPECT_EQ(w(mir(-94)), r.timer);
}

// ---- chase --------------------------------------------------------------------

struct chase_member {
    const char* name;
    uint32_t entry, aim, table;
};
const chase_member chases[] = {
    {"kind5", 0x01ec66, CAB, 0x01ecae},
    {"kind6", 0x01fbd0, LEAD6, 0x01fc18},
    {"kind7", 0x020e40, LEAD7, 0x020e88},
};

TEST_F(Kind57, ChaseAimsWithTheWanderOffsetAndPicksFromEightEntriesWhenTheTimerRunsOut) {
    struct sit {
        uint16_t timer;
        bool pick;
        int64_t units;   // the routine's own, then its stand-ins
    };
    // The second number in each sum counts one instruction per stub call: the aiming routine alone
    // while the timer runs, and aiming plus the random draw when it runs out.
    const sit sits[] = {{5, false, 9 + 1}, {0, true, 16 + 2}, {0x8000, false, 9 + 1}};
    for (const chase_member& m : chases)
        for (const sit& s : sits) {
            SCOPED_TRACE(std::string(m.name) + " timer " + std::to_string(s.timer));
            fresh();
            table(m.table, 8);
            record(s.timer, 0x2000);
            ans().aim = 0xF000;
            // Nonzero values go in first because the chase is expected to clear both drive words;
            // without them a missing write could go unnoticed.
            set_w(mir(-76), 0x1111);
            set_w(mir(-74), 0x1111);
            hx_result r = run(m.entry);
            ASSERT_TRUE(r.returned);
            EXPECT_TRUE(r.balanced);
            EXPECT_EQ(r.insns, s.units);
            EXPECT_EQ(w(mir(-116)), 0x1000) << "0xF000 + 0x2000 wraps";
            EXPECT_EQ(w(mir(-76)), 0);
            EXPECT_EQ(w(mir(-74)), 0);
            EXPECT_EQ(w(mir(-90)), 4);
            EXPECT_EQ(calls(m.aim), 1);
            EXPECT_EQ(calls(RANDOM), s.pick ? 1 : 0);
            expect_result(s.pick ? entry(0x0100, 5) : counted(s.timer));
            // The write order is part of the check. The timer is written by the countdown before
            // the run-out is acted on, so a pick adds the selector and then a second timer write
            // that replaces the counted-down value.
            std::vector<uint32_t> order = {mir(-116), mir(-76), mir(-74), mir(-90), mir(-94)};
            if (s.pick) order.insert(order.end(), {mir(-92), mir(-94)});
            EXPECT_EQ(record_writes(), order);
        }
}

// ---- side watch -----------------------------------------------------------------

struct side_member {
    const char* name;
    uint32_t entry, aim, dist, bearing;
    uint16_t drive;
    // A minus member mirrors its plus partner: its drive is negated, its bearing window is turned
    // by 0x8000 and it probes the opposite side. The front flag marks the members that also test
    // mirror +72 against the own heading before picking on a run-out timer.
    bool minus, front;
    // t1 has eight entries and serves both a near target inside the window and a timer that runs
    // out. t2 has four and serves an occupied side when mirror -28 doesn't hold the member's mark.
    uint32_t t1, t2;
};
const side_member sides[] = {
    {"kind5_plus", 0x01ecce, CAB, 0x101c4c, 0x101c50, 0x0034, false, false, 0x01ed9c, 0x01edbc},
    {"kind5_minus", 0x01edcc, CAB, 0x101c4c, 0x101c50, 0xffcc, true, false, 0x01ee9a, 0x01eeba},
    {"kind6_plus", 0x01fc38, LEAD6B, 0x10cd88, 0x10cd8c, 0x0030, false, true, 0x01fd28, 0x01fd48},
    {"kind6_minus", 0x01fd58, LEAD6B, 0x10cd88, 0x10cd8c, 0xffd0, true, true, 0x01fe48, 0x01fe68},
    {"kind7_plus", 0x020ea8, LEAD7, 0x10cdb4, 0x10cdb8, 0x0038, false, false, 0x020f76, 0x020f96},
    {"kind7_minus", 0x020fa6, LEAD7, 0x10cdb4, 0x10cdb8, 0xffc8, true, false, 0x021074, 0x021094},
};

// FIXED is the ending for an occupied side with the member's own mark, selector 28 or 24 with
// timer 60. ZERO20 is selector 0 with timer 20, reached only by front members whose timer runs out
// while the front test fails.
enum side_end { COUNT, T1, T2, FIXED, ZERO20 };
struct side_sit {
    const char* what;
    uint32_t dist;
    uint16_t rel;          // target bearing - heading, for the plus member (minus: + 0x8000)
    uint16_t near, far;    // the grid words of the two side probes
    bool mark;             // mirror -28 is the member's mark (8, minus 12)
    uint16_t timer;
    uint16_t front;        // mirror +72 - own heading (the kind 6 front test)
    // end and units apply to members without the front test, end_front and units_front to those
    // with it. They differ only where the timer runs out, since that is the one path on which the
    // front test is made.
    side_end end, end_front;
    int units, units_front;   // the routine's own
};
// The rows sit on both sides of each limit. Distance is near below 0x40000, compared unsigned, so
// 0x80000000 is far. The window holds 0x2000 to 0x5FFF. The front test passes for differences
// under 0x1C00 either way, so 0x1BFF and 0xE401 pass while 0x1C00 and 0xE400 fail. A near target
// inside the window ends on t1 even straight behind, and an own-mark hit ends FIXED even with a
// timer of 0.
const side_sit side_sits[] = {
    {"far", 0x40000, 0x3000, 0, 0, false, 5, 0, COUNT, COUNT, 12, 12},
    {"far, 0x8000 timer", 0x40000, 0x3000, 0, 0, false, 0x8000, 0, COUNT, COUNT, 12, 12},
    {"bit 31 is far, run out, in front", 0x80000000, 0x3000, 0, 0, false, 0, 0x1bff, T1, T1, 19, 24},
    {"far, run out, in front negated", 0x40000, 0x3000, 0, 0, false, 0, 0xe401, T1, T1, 19, 25},
    {"far, run out, 0x1C00 not in front", 0x40000, 0x3000, 0, 0, false, 0, 0x1c00, T1, ZERO20, 19, 20},
    {"far, run out, 0xE400 not in front", 0x40000, 0x3000, 0, 0, false, 0, 0xe400, T1, ZERO20, 19, 21},
    {"far, run out, straight behind", 0x40000, 0x3000, 0, 0, false, 0, 0x8000, T1, ZERO20, 19, 21},
    {"near inside at 0x2000", 0x3ffff, 0x2000, 7, 7, false, 5, 0x8000, T1, T1, 22, 22},
    {"near inside at 0x5FFF", 0x3ffff, 0x5fff, 7, 7, false, 5, 0x8000, T1, T1, 22, 22},
    {"near outside at 0x1FFF", 0x3ffff, 0x1fff, 0, 0, false, 5, 0, COUNT, COUNT, 29, 29},
    {"near outside at 0x6000, run out", 0x3ffff, 0x6000, 0, 0, false, 0, 0x1bff, T1, T1, 36, 41},
    {"near outside, run out, not in front", 0x3ffff, 0x6000, 0, 0, false, 0, 0xe400, T1, ZERO20, 36, 38},
    {"first probe, other mark", 0x3ffff, 0, 3, 0, false, 5, 0, T2, T2, 30, 30},
    {"first probe, own mark", 0x3ffff, 0, 3, 3, true, 5, 0, FIXED, FIXED, 25, 25},
    {"second probe, other mark", 0x3ffff, 0, 0, 3, false, 5, 0, T2, T2, 36, 36},
    {"second probe, own mark", 0x3ffff, 0xa000, 0, 3, true, 0, 0, FIXED, FIXED, 31, 31},
    {"far with the side occupied", 0x40000, 0, 3, 3, false, 5, 0, COUNT, COUNT, 12, 12},
};

TEST_F(Kind57, SideWatchEndsOnANearTargetInItsWindowAnOccupiedSideOrItsTimer) {
    for (const side_member& m : sides)
        for (const side_sit& s : side_sits) {
            SCOPED_TRACE(std::string(m.name) + ": " + s.what);
            fresh();
            table(m.t1, 8, 0x0100);
            table(m.t2, 4, 0x0200);
            record(s.timer, 0x0010);
            ans().aim = 0x4000;
            // The other kinds' target words hold what would mislead a member
            // that read the wrong ones.
            for (uint32_t d : {0x101c4cu, 0x10cd88u, 0x10cdb4u}) set_l(d, 0x3ffff);
            // These bearings are the first value inside the window, and 0x3FFFF is the largest
            // near distance, so a member reading another kind's words would end on t1 without
            // probing. The member's own pair is one of the three, so it has to be written after
            // these loops.
            for (uint32_t b : {0x101c50u, 0x10cd8cu, 0x10cdb8u}) set_w(b, HEAD + (m.minus ? 0xa000 : 0x2000));
            set_l(m.dist, s.dist);
            // The extra 0x8000 lets one rel column serve both directions. For rel 0x2000 a plus
            // member gets bearing 0x5000 and a minus member 0xD000, and both must treat it as
            // inside the window.
            set_w(m.bearing, uint16_t(HEAD + s.rel + (m.minus ? 0x8000 : 0)));
            // The word that isn't the member's mark is the mirrored member's mark rather than an
            // arbitrary number, so a descriptor with the two swapped fails.
            set_w(mir(-28), s.mark ? (m.minus ? 12 : 8) : (m.minus ? 8 : 12));
            set_w(0x100106, 0x5000);
            // The own heading is 0x5000 here and not HEAD, so a front test that used the record's
            // heading by mistake would get a different difference.
            set_w(mir(72), uint16_t(0x5000 + s.front));
            const uint16_t side = uint16_t(HEAD + (m.minus ? 0xc000 : 0x4000));
            ans().grid = [&](uint16_t a, uint16_t d) -> uint16_t {
                EXPECT_EQ(a, side);
                // An unexpected probe distance answers 0xDEAD, which is nonzero and so reads as
                // occupied, sending the routine to a different ending instead of passing quietly.
                return d == 0x0100 ? s.near : d == 0x0300 ? s.far : 0xdead;
            };
            hx_result r = run(m.entry);
            ASSERT_TRUE(r.returned);
            EXPECT_TRUE(r.balanced);
            const side_end e = m.front ? s.end_front : s.end;
            // Works out the expected probe count from the situation. Only a near target outside
            // the window leads to probing; the probe at 0x0100 comes first, and the one at 0x0300
            // follows only if the first found nothing.
            const bool watched = s.dist < 0x40000 && (s.rel < 0x2000 || s.rel >= 0x6000);
            const int probes = watched ? (s.near ? 1 : 2) : 0;
            const int picks = e == T1 || e == T2;
            EXPECT_EQ(calls(GRID), probes);
            EXPECT_EQ(calls(RANDOM), picks);
            EXPECT_EQ(calls(m.aim), 1);
            // The routine's own count, one for the aiming stub, and one for each probe and random
            // draw. The count also fixes the path taken, since two paths may leave the same words
            // behind.
            EXPECT_EQ(r.insns, (m.front ? s.units_front : s.units) + 1 + probes + picks);
            EXPECT_EQ(w(mir(-116)), 0x4010);
            EXPECT_EQ(w(mir(-90)), 4);
            EXPECT_EQ(w(mir(-76)), m.drive);
            EXPECT_EQ(w(mir(-74)), m.drive);
            switch (e) {
            case COUNT: expect_result(counted(s.timer)); break;
            case T1: expect_result(entry(0x0100, 5)); break;
            case T2: expect_result(entry(0x0200, 1)); break;
            case FIXED: expect_result({uint16_t(m.minus ? 24 : 28), 60}); break;
            case ZERO20: expect_result({0, 20}); break;
            }
            std::vector<uint32_t> w4 = record_writes();
            // Stops the test before the next statement copies four elements from a vector that
            // might hold fewer. Those four output writes must come first whichever way the call
            // ends, ahead of the selector and timer.
            ASSERT_GE(w4.size(), 4u);
            EXPECT_EQ(std::vector<uint32_t>(w4.begin(), w4.begin() + 4),
                      (std::vector<uint32_t>{mir(-116), mir(-90), mir(-76), mir(-74)}));
        }
}

// ---- timed drive and flank ---------------------------------------------------------

struct timed_member {
    const char* name;
    uint32_t entry, aim;
    // When false the member steers by the bare bearing and ignores mirror -112, which also makes
    // its run one instruction shorter.
    bool wander;
    // sel is the movement word expected at mirror -90, while handover is the selector left at -92
    // when the drive ends near and facing or on its timer. In this list, members with a negative
    // drive hand over to 12 and those with a positive drive to 8.
    uint16_t drive, sel, probe, handover;   // probe: added to the heading
    uint32_t table;
};
const timed_member timeds[] = {
    {"kind5_a", 0x01f008, CAB, true, 0xffe0, 0, 0xf000, 12, 0x01f098},
    {"kind5_b", 0x01f0a8, CAB, true, 0x0020, 0, 0x1000, 8, 0x01f138},
    {"kind5_c", 0x01f248, CAB, true, 0xffe4, 36, 0x9800, 12, 0x01f2d8},
    {"kind5_d", 0x01f2e8, CAB, true, 0x001c, 36, 0x6800, 8, 0x01f378},
    {"kind7_flank_minus", 0x021346, LEAD7, false, 0xffe0, 12, 0xf000, 12, 0x0213d2},
    {"kind7_flank_plus", 0x0213e2, LEAD7, false, 0x0020, 12, 0x1000, 8, 0x02146e},
};

// D_PICK is a draw from the table used when the probe finds something, and D_PICK2 a draw from a
// separate timeout table, which only the kind 6 c and d drives have. D_HAND normally means the
// member's handover selector, but the veer test gives it its own fixed result.
enum drive_end { D_COUNT, D_PICK, D_HAND, D_PICK2 };
struct drive_sit {
    const char* what;
    uint16_t grid;
    uint32_t dist;
    uint16_t face;    // mirror +72 + 0x8000 - heading
    uint16_t timer;
    drive_end end;
    int units;        // the timed drive's own (36-instruction form)
};
// An occupied probe wins over a target that is near and facing. Facing means a difference under
// 0x1000 either way, and taking the magnitude of a negative one costs an extra instruction. 0x8000
// is its own negation in 16 bits and must still count as not facing. That row's timer of 1 drops
// to 0 and is still running, so the run-out comes one call later.
const drive_sit drive_sits[] = {
    {"grid occupied", 5, 0x3ffff, 0, 5, D_PICK, 20},
    {"far", 0, 0x40000, 0, 5, D_COUNT, 18},
    {"far, 0x8000 timer", 0, 0x40000, 0, 0x8000, D_COUNT, 18},
    {"bit 31 far, run out", 0, 0x80000000, 0, 0, D_HAND, 20},
    {"near facing at 0x0FFF", 0, 0x3ffff, 0x0fff, 5, D_HAND, 25},
    {"near facing at -0x0FFF", 0, 0x3ffff, 0xf001, 5, D_HAND, 26},
    {"near, 0x1000 not facing", 0, 0x3ffff, 0x1000, 5, D_COUNT, 24},
    {"near, 0x8000 not facing", 0, 0x3ffff, 0x8000, 1, D_COUNT, 25},
    {"near, -0x1000 not facing, run out", 0, 0x3ffff, 0xf000, 0, D_HAND, 27},
};

// The drive outputs and the selector and timer a drive-family call leaves.
void expect_drive(uint16_t drive, uint16_t sel, drive_end e, uint16_t handover, result pick, uint16_t timer) {
    EXPECT_EQ(w(mir(-76)), drive);
    EXPECT_EQ(w(mir(-74)), drive);
    EXPECT_EQ(w(mir(-90)), sel);
    switch (e) {
    case D_PICK: expect_result(pick); break;
    case D_PICK2: expect_result(entry(0x0200, 1)); break;
    // Both ways into the hand-over, near and facing or timer run out, leave the same timer of 30.
    case D_HAND: expect_result({handover, 30}); break;
    case D_COUNT: expect_result(counted(timer)); break;
    }
}

TEST_F(Kind57, TimedDriveAndFlankProbeTheirSideAndHandOverNearAndFacingOrOnTheTimer) {
    for (const timed_member& m : timeds)
        for (const drive_sit& s : drive_sits) {
            SCOPED_TRACE(std::string(m.name) + ": " + s.what);
            fresh();
            table(m.table, 4, 0x0100);
            record(s.timer, 0x0100);
            ans().aim = 0x2000;
            set_l(mir(64), s.dist);
            facing(s.face);
            ans().grid = [&](uint16_t a, uint16_t d) -> uint16_t {
                // The probe direction wraps in 16 bits: with HEAD 0x3000, a probe of 0xF000 looks
                // along 0x2000 and one of 0x9800 along 0xC800.
                EXPECT_EQ(a, uint16_t(HEAD + m.probe));
                EXPECT_EQ(d, 0x0300);
                return s.grid;
            };
            hx_result r = run(m.entry);
            ASSERT_TRUE(r.returned);
            EXPECT_TRUE(r.balanced);
            const int picks = s.end == D_PICK;
            EXPECT_EQ(calls(m.aim), 1);
            EXPECT_EQ(calls(RANDOM), picks);
            // Adds the two stub calls, aiming and grid, and takes off the one instruction that
            // adds the wander offset for the flank members, which lack it.
            EXPECT_EQ(r.insns, s.units - (m.wander ? 0 : 1) + 2 + picks);
            EXPECT_EQ(w(mir(-116)), m.wander ? 0x2100 : 0x2000);
            expect_drive(m.drive, m.sel, s.end, m.handover, entry(0x0100, 1), s.timer);
        }
}

// ---- veer -----------------------------------------------------------------------------

struct veer_member {
    const char* name;
    uint32_t entry;
    uint16_t turn;   // added to mirror -38
    // dwell is the count at mirror -34 at which the veer ends by a table pick; one below it the
    // timer still decides.
    uint16_t sel, dwell;
    uint32_t table;
};
const veer_member veers[] = {
    {"kind5_plus", 0x01f148, 0x1800, 0, 20, 0x01f1b8},  {"kind5_minus", 0x01f1c8, 0xe800, 0, 30, 0x01f238},
    {"kind6_plus", 0x0202ae, 0x1400, 32, 20, 0x02031e}, {"kind6_minus", 0x02032e, 0xec00, 32, 30, 0x02039e},
    {"kind7_plus", 0x02147e, 0x1800, 12, 20, 0x0214ee}, {"kind7_minus", 0x0214fe, 0xe800, 12, 30, 0x02156e},
};

TEST_F(Kind57, VeerHoldsItsCourseUntilTheGridTheDwellCountOrTheTimerEndsIt) {
    struct sit {
        const char* what;
        uint16_t grid;
        int dwell;   // relative to the member's limit
        uint16_t timer;
        drive_end end;
        int units;
    };
    // The first row has the dwell count past its limit and the timer at 0 as well, so it shows
    // that the grid is tested before either. Dwell and run-out draw from the same table but differ
    // in length, 21 against 23 instructions, because the dwell test comes before the countdown.
    const sit sits[] = {
        {"grid ahead", 9, 5, 0, D_HAND, 15},          {"dwell at the limit", 0, 0, 5, D_PICK, 21},
        {"dwell below, timer on", 0, -1, 5, D_COUNT, 16}, {"dwell below, run out", 0, -1, 0, D_PICK, 23},
        {"0x8000 timer", 0, -1, 0x8000, D_COUNT, 16},
    };
    for (const veer_member& m : veers)
        for (const sit& s : sits) {
            SCOPED_TRACE(std::string(m.name) + ": " + s.what);
            fresh();
            table(m.table, 4, 0x0100);
            record(s.timer);
            set_w(mir(-38), 0xf000);
            set_w(mir(-34), uint16_t(m.dwell + s.dwell));
            ans().grid = [&](uint16_t a, uint16_t d) -> uint16_t {
                EXPECT_EQ(a, HEAD);
                EXPECT_EQ(d, 0x0300);
                return s.grid;
            };
            hx_result r = run(m.entry);
            ASSERT_TRUE(r.returned);
            const int picks = s.end == D_PICK;
            EXPECT_EQ(r.insns, s.units + 1 + picks);
            // The course comes from mirror -38, not from an aiming call. For a turn of 0x1800 the
            // sum 0xF000 + 0x1800 wraps to 0x0800.
            EXPECT_EQ(w(mir(-116)), uint16_t(0xf000 + m.turn));
            EXPECT_EQ(w(mir(-76)), 0);
            EXPECT_EQ(w(mir(-74)), 0);
            EXPECT_EQ(w(mir(-90)), m.sel);
            // Meeting something ahead gives selector 0 and timer 40 for every member in the list,
            // with no random draw.
            if (s.end == D_HAND) expect_result({0, 40});
            if (s.end == D_PICK) expect_result(entry(0x0100, 1));
            if (s.end == D_COUNT) expect_result(counted(s.timer));
        }
}

// ---- approach ----------------------------------------------------------------------------

TEST_F(Kind57, ApproachHandsOverNearAndFacingByBitOneOfTheFrameCounter) {
    struct member {
        const char* name;
        uint32_t entry, aim, table;
    };
    const member members[] = {{"kind6", 0x01ff3a, LEAD6, 0x01ffde}, {"kind7", 0x021166, LEAD7, 0x02120a}};
    struct sit {
        const char* what;
        uint16_t grid;
        uint32_t dist;
        uint16_t face, frame, timer;
        result end;   // sel UNSET: counted down
        int units;
    };
    // The probe comes first, then near and facing, then the timer. 0xFFFE and 0xFFFD differ in bit
    // 1 while their other high bits are set, so a test of the whole word or of another high bit
    // gives the wrong ending. The ending with bit 1 clear is the same {12, 30} as a run-out timer.
    const sit sits[] = {
        {"grid ahead while near and facing", 1, 0x3ffff, 0, 2, 5, {0x0104, 0x0141}, 19},
        {"far", 0, 0x40000, 0, 2, 5, {UNSET, 4}, 17},
        {"far, run out", 0, 0x40000, 0, 2, 0, {12, 30}, 19},
        {"near, not facing", 0, 0x3ffff, 0x1000, 2, 5, {UNSET, 4}, 23},
        {"near, not facing negated", 0, 0x3ffff, 0xf000, 2, 5, {UNSET, 4}, 24},
        {"near, not facing, run out", 0, 0x3ffff, 0x8000, 2, 0, {12, 30}, 26},
        {"facing, bit 1 set", 0, 0x3ffff, 0x0fff, 0xfffe, 5, {32, 50}, 26},
        {"facing, bit 1 clear", 0, 0x3ffff, 0x0fff, 0xfffd, 5, {12, 30}, 26},
        {"facing negated, bit 1 set", 0, 0x3ffff, 0xf001, 2, 5, {32, 50}, 27},
    };
    for (const member& m : members)
        for (const sit& s : sits) {
            SCOPED_TRACE(std::string(m.name) + ": " + s.what);
            fresh();
            table(m.table, 4, 0x0100);
            record(s.timer);
            ans().aim = 0x1000;
            set_l(mir(64), s.dist);
            facing(s.face);
            set_w(FRAME, s.frame);
            ans().grid = [&](uint16_t a, uint16_t) -> uint16_t {
                EXPECT_EQ(a, HEAD);
                return s.grid;
            };
            hx_result r = run(m.entry);
            ASSERT_TRUE(r.returned);
            const int picks = s.grid != 0;
            EXPECT_EQ(calls(m.aim), 1);
            EXPECT_EQ(r.insns, s.units + 2 + picks);
            // 0x1000 minus 0x1800 wraps to 0xF800. The wander word holds 0x0100 from record(), so
            // adding it by mistake would give 0xF900.
            EXPECT_EQ(w(mir(-116)), 0xf800) << "the bearing minus 0x1800, no wander offset";
            EXPECT_EQ(w(mir(-76)), 0xfff0);
            EXPECT_EQ(w(mir(-74)), 0xfff0);
            EXPECT_EQ(w(mir(-90)), 0);
            expect_result(s.end);
        }
}

// ---- course drive --------------------------------------------------------------------------

struct course_member {
    const char* name;
    uint32_t entry, aim;
    bool wander;
    // on is the movement word while the steering error is under limit, off the one from limit
    // upward. For kind 6, an error of 0x0FFF gives 12 and 0x1000 gives 32.
    uint16_t drive, on, off, limit, probe, handover;
    uint32_t table;
    int entries;
};
const course_member courses[] = {
    {"kind6_minus", 0x02011e, LEAD6B, true, 0xffe8, 12, 32, 0x1000, 0xf000, 12, 0x0201c6, 8},
    {"kind6_plus", 0x0201e6, LEAD6B, true, 0x0018, 12, 32, 0x1000, 0x1000, 8, 0x02028e, 8},
    {"kind7_minus", 0x02157e, LEAD7, false, 0xffe8, 8, 40, 0x1400, 0x9800, 12, 0x021622, 4},
    {"kind7_plus", 0x021632, LEAD7, false, 0x0018, 8, 40, 0x1400, 0x6800, 8, 0x0216d6, 4},
};

TEST_F(Kind57, CourseDriveSetsItsMovementByTheSteeringErrorAndEndsAsTheTimedDrive) {
    struct sit {
        const char* what;
        int err;   // steering error relative to the limit: -1 below, 0 at it; negative: the negated form
        // Places the target on the other side of the heading, so the error has the same size but
        // the routine has to negate it first.
        bool neg;
        uint16_t grid;
        uint32_t dist;
        uint16_t face, timer;
        drive_end end;
        int units;   // the kind 6 form's own, error below the limit and not negated
    };
    const sit sits[] = {
        {"below the limit, grid", -1, false, 3, 0x3ffff, 0, 5, D_PICK, 25},
        {"at the limit, far", 0, false, 0, 0x40000, 0, 5, D_COUNT, 23},
        {"negated below, far run out", -1, true, 0, 0x40000, 0, 0, D_HAND, 25},
        {"negated at the limit, near not facing", 0, true, 0, 0x3ffff, 0x1000, 5, D_COUNT, 29},
        {"near not facing, run out", -1, false, 0, 0x3ffff, 0x1000, 0, D_HAND, 31},
        {"near facing", -1, false, 0, 0x3ffff, 0x0fff, 5, D_HAND, 30},
        {"near facing negated", -1, false, 0, 0x3ffff, 0xf001, 5, D_HAND, 31},
    };
    for (const course_member& m : courses)
        for (const sit& s : sits) {
            SCOPED_TRACE(std::string(m.name) + ": " + s.what);
            fresh();
            table(m.table, m.entries, 0x0100);
            record(s.timer, 0x0123);
            const uint16_t err = uint16_t(m.limit + s.err);
            const uint16_t target = uint16_t(HEAD + (s.neg ? -err : err));
            // Works backwards from the wanted target. For a kind 6 error of 0x0FFF the target is
            // 0x3FFF, so the aiming stub answers 0x3EDC and the routine's own addition of 0x0123
            // brings it back. Members without the offset get the target itself, while 0x0123 stays
            // in the record to expose one that adds it.
            ans().aim = uint16_t(target - (m.wander ? 0x0123 : 0));
            set_l(mir(64), s.dist);
            facing(s.face);
            ans().grid = [&](uint16_t a, uint16_t d) -> uint16_t {
                EXPECT_EQ(a, uint16_t(HEAD + m.probe));
                EXPECT_EQ(d, 0x0300);
                return s.grid;
            };
            hx_result r = run(m.entry);
            ASSERT_TRUE(r.returned);
            const bool off = s.err >= 0;
            const int picks = s.end == D_PICK;
            // The row's count is for the shortest form. Negating the error and taking the off
            // movement word cost one instruction each, so the two flags are added as numbers.
            EXPECT_EQ(r.insns, s.units - (m.wander ? 0 : 1) + s.neg + off + 2 + picks);
            EXPECT_EQ(w(mir(-116)), target) << (m.wander ? "" : "mirror -112 has no effect");
            // The same seed selects entry 5 in the eight-entry kind 6 tables and entry 1 in the
            // four-entry kind 7 ones.
            expect_drive(m.drive, off ? m.off : m.on, s.end, m.handover, entry(0x0100, m.entries == 8 ? 5 : 1), s.timer);
        }
}

// ---- kind 6 timed drive c and d ----------------------------------------------------------------

TEST_F(Kind57, Kind6TimedDriveDrawsFromItsTimeoutTableWhenTheTimerRunsOut) {
    struct member {
        const char* name;
        uint32_t entry;
        uint16_t drive, probe, handover;
        // The two tables lie 0x10 bytes apart, just room for four entries of four bytes, so
        // filling more than four in the first would run into the second.
        uint32_t obstacle, timeout;
    };
    const member members[] = {
        {"c", 0x0203ae, 0xffe4, 0x9800, 12, 0x020464, 0x020474},
        {"d", 0x020484, 0x001c, 0x6800, 8, 0x02053a, 0x02054a},
    };
    // The grid row also has a near, facing target and a timer of 0, so the obstacle must win over
    // both. The facing rows have a timer of 0 too, which shows that the hand-over is decided
    // before the countdown.
    const drive_sit sits[] = {
        {"grid", 1, 0x3ffff, 0, 0, D_PICK, 20},
        {"far", 0, 0x40000, 0, 5, D_COUNT, 18},
        {"far, run out", 0, 0x40000, 0, 0, D_PICK2, 26},
        {"near not facing", 0, 0x3ffff, 0x1000, 5, D_COUNT, 24},
        {"near not facing, run out", 0, 0x3ffff, 0x1000, 0, D_PICK2, 32},
        {"near facing", 0, 0x3ffff, 0x0fff, 0, D_HAND, 25},
        {"near facing negated", 0, 0x3ffff, 0xf001, 0, D_HAND, 26},
        {"0x8000 timer", 0, 0x40000, 0, 0x8000, D_COUNT, 18},
    };
    for (const member& m : members)
        for (const drive_sit& s : sits) {
            SCOPED_TRACE(std::string(m.name) + ": " + s.what);
            fresh();
            table(m.obstacle, 4, 0x0100);
            // A different base from the obstacle table, so a draw from the wrong one of the two
            // shows in both the selector and the timer.
            table(m.timeout, 4, 0x0200);
            record(s.timer, 0x0100);
            ans().aim = 0x2000;
            set_l(mir(64), s.dist);
            facing(s.face);
            ans().grid = [&](uint16_t a, uint16_t) -> uint16_t {
                EXPECT_EQ(a, uint16_t(HEAD + m.probe));
                return s.grid;
            };
            hx_result r = run(m.entry);
            ASSERT_TRUE(r.returned);
            const int picks = s.end == D_PICK || s.end == D_PICK2;
            EXPECT_EQ(calls(LEAD6), 1);
            EXPECT_EQ(calls(RANDOM), picks) << "one pick at most";
            EXPECT_EQ(r.insns, s.units + 2 + picks);
            EXPECT_EQ(w(mir(-116)), 0x2100);
            expect_drive(m.drive, 36, s.end, m.handover, entry(0x0100, 1), s.timer);
        }
}

// ---- kind 6 hold -------------------------------------------------------------------------------

TEST_F(Kind57, Kind6HoldDecidesOnlyAndKeepsTheTargetsItFinds) {
    struct sit {
        const char* what;
        uint16_t grid;
        uint32_t dist;
        uint16_t face, frame, timer;
        result end;
        int units;   // with master_kind6_random_next's where it runs
    };
    // The same decisions as the approach, but with selector 8 instead of 12 for a run-out timer
    // and for facing with bit 1 clear. There is no aiming call, so only the grid probe and a
    // possible random draw add to the counts.
    const sit sits[] = {
        {"grid ahead while facing", 1, 0x3ffff, 0, 2, 5, {0x0104, 0x0141}, 14},
        {"far", 0, 0x40000, 0, 2, 5, {UNSET, 4}, 12},
        {"far, run out", 0, 0x80000000, 0, 2, 0, {8, 30}, 14},
        {"near, 0x1000 not facing", 0, 0x3ffff, 0x1000, 2, 5, {UNSET, 4}, 18},
        {"near, 0xF000 not facing", 0, 0x3ffff, 0xf000, 2, 5, {UNSET, 4}, 19},
        {"near, 0x8000 not facing, run out", 0, 0x3ffff, 0x8000, 2, 0, {8, 30}, 21},
        {"facing 0x0FFF, bit 1 clear", 0, 0x3ffff, 0x0fff, 1, 5, {8, 30}, 21},
        {"facing 0xF001, bit 1 set", 0, 0x3ffff, 0xf001, 2, 5, {32, 50}, 22},
        {"0x8000 timer", 0, 0x40000, 0, 2, 0x8000, {UNSET, 0x7fff}, 12},
    };
    for (const sit& s : sits) {
        SCOPED_TRACE(s.what);
        fresh();
        table(0x020092, 4, 0x0100);
        record(s.timer);
        // Marks the steering target, drive pair and movement word so that the last check can show
        // the hold leaves them alone. The other families overwrite all four.
        for (int d : {-116, -76, -74, -90}) set_w(mir(d), 0x5555);
        set_l(mir(64), s.dist);
        facing(s.face);
        set_w(FRAME, s.frame);
        ans().grid = [&](uint16_t a, uint16_t d) -> uint16_t {
            EXPECT_EQ(a, HEAD);
            EXPECT_EQ(d, 0x0300);
            return s.grid;
        };
        hx_result r = run(0x020008);
        ASSERT_TRUE(r.returned);
        EXPECT_TRUE(r.balanced);
        const int picks = s.grid != 0;
        EXPECT_EQ(r.insns, s.units + 1 + picks);
        EXPECT_EQ(calls(RANDOM), picks);
        expect_result(s.end);
        for (int d : {-116, -76, -74, -90}) EXPECT_EQ(w(mir(d)), 0x5555) << d;
    }
}

TEST_F(Kind57, Kind6HoldJumpsToTheRandomFollowUpWhoseReturnIsTheHoldsOwn) {
    // Stubs the follow-up address as well, so the jump to it is recorded and the real follow-up
    // with its random draw doesn't run. That is why no table is filled here.
    fresh({0x02006e});
    record(5);
    ans().grid = [](uint16_t, uint16_t) -> uint16_t { return 2; };
    hx_result r = run(0x020008);
    ASSERT_TRUE(r.returned);
    EXPECT_TRUE(r.balanced);
    std::vector<hx_call_rec> f = calls_of(0x02006e);
    ASSERT_EQ(f.size(), 1u);
    EXPECT_EQ(f[0].a[7], SP - 4) << "a jump: only the driver's return address on the stack";
    // An occupied probe leaves before the countdown, and the stubbed follow-up sets no timer, so
    // the value from record() must survive.
    EXPECT_EQ(w(mir(-94)), 5) << "the timer is not counted down";
}

// ---- budget checks and the data in front of the chase routines -------------------------------

// Checks only before calls and at taken backward branches: counted with the
// trace hook (the driver's own call is one of them).
TEST_F(Kind57, BudgetIsCheckedBeforeCallsAndAtBackwardBranchesOnly) {
    struct sit {
        const char* what;
        uint32_t entry;
        uint16_t grid, face, frame, timer;
        uint32_t dist;
        int checks;
    };
    // Each count is the driver's call, each stub call and each backward branch taken. The veer row
    // has the driver, the grid and the branch back, giving 3; the timeout row has the driver,
    // aiming, grid and random, giving 4, because its forward branch adds nothing.
    const sit sits[] = {
        {"veer, grid ahead: back to the rts", 0x0202ae, 1, 0, 0, 5, 0x40000, 3},
        {"approach, facing with bit 1 clear: back to the hand-over", 0x021166, 0, 0, 1, 5, 0x3ffff, 4},
        {"course drive, facing: back to the hand-over", 0x02157e, 0, 0, 0, 5, 0x3ffff, 4},
        {"timeout form, run out: forward to its table", 0x0203ae, 0, 0x1000, 0, 0, 0x3ffff, 4},
        {"hold, grid ahead: forward jump to the follow-up", 0x020008, 1, 0, 0, 5, 0x3ffff, 3},
        {"hold, facing with bit 1 clear: back to the hand-over", 0x020008, 0, 0, 1, 5, 0x3ffff, 3},
        {"side watch, run out, not in front: forward to the rts", 0x01fc38, 0, 0, 0, 0, 0x40000, 2},
    };
    // Static so that the captureless hook below can reach it, which means it has to be reset for
    // each situation.
    static int checks;
    for (const sit& s : sits) {
        SCOPED_TRACE(s.what);
        fresh();
        record(s.timer);
        set_l(mir(64), s.dist);
        // The kind 6 side watch reads its distance from here and not from mirror +64, so its far
        // row needs this word as well.
        set_l(0x10cd88, s.dist);
        facing(s.face);
        // Reads back what facing() has just stored, so it must come after that call. The front
        // difference becomes 0x8000, which makes the side watch row end without a random draw.
        set_w(0x100106, uint16_t(w(mir(72)) - 0x8000));   // straight behind the own vehicle
        set_w(FRAME, s.frame);
        const uint16_t g = s.grid;
        ans().grid = [g](uint16_t, uint16_t) -> uint16_t { return g; };
        checks = 0;
        qvm_rt.trace_on = true;
        qvm_rt.trace_hook = [] { checks++; };
        hx_opts o;
        o.sp = SP;
        o.per_slice = 1;
        hx_result r = hx_run(qvm_rt, s.entry, o);
        // Turned off before the assertions, because a failing ASSERT_TRUE returns at once and
        // would leave tracing on for later tests.
        qvm_rt.trace_on = false;
        ASSERT_TRUE(r.returned);
        EXPECT_TRUE(r.balanced);
        EXPECT_EQ(checks, s.checks);
    }
}

// The 96 bytes in front of the kind 6 and kind 7 chase routines run as the
// ROM's words and on into the routine.
TEST_F(Kind57, ChaseDataRunsOnIntoTheChase) {
    // Adding 0x60 to these gives 0x01FBD0 and 0x020E40, the kind 6 and kind 7 chase entries, so
    // execution falls straight into the chase.
    for (uint32_t first : {0x01fb70u, 0x020de0u}) {
        SCOPED_TRACE(first);
        fresh();
        x68t_traps.clear();
        qvm_rt.trap_hook = x68t_trap_hook;
        for (uint32_t o = 0; o < 0x60;) {
            // The six-byte forms at 0x14 and 0x1A keep the offsets in step: five short
            // instructions reach 0x14, the two long ones reach 0x20, and sixteen more short ones
            // end exactly at 0x60.
            const bool wide = o == 0x14 || o == 0x1a;
            if (wide) x68t_put(first + o, {0x0083, 0x0000, 0x0001});   // ori.l #1,d3
            else x68t_put(first + o, {0x0003, 0x0001});                // ori.b #1,d3
            o += wide ? 6 : 4;
        }
        record(5);
        hx_result r = run(first);
        ASSERT_TRUE(r.returned);
        EXPECT_TRUE(r.balanced);
        // 23 instructions from the data, then the chase's own 9 with its timer still running, and
        // 1 for the aiming stub.
        EXPECT_EQ(r.insns, 23 + 9 + 1);
        EXPECT_EQ(w(mir(-90)), 4) << "the chase routine ran";
        EXPECT_EQ(w(mir(-94)), 4);
        EXPECT_TRUE(x68t_traps.empty());
    }
}

}  // namespace

}  // namespace kind57_behaviours_test
