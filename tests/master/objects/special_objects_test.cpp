// The special objects' routines: the wander step, the push decay, the three
// state routines, the patrol and its dispatcher, with stand-ins for the
// route and waypoint steps, the front flag, the direction table lookup and
// the angle routine.
#include <string>
#include <vector>

#include "tests/exec68k/x68_test.h"
#include "tests/master/objects/kind57_fixture.h"

namespace special_objects_test {

namespace {

using namespace fft;

// Entry addresses of the routines the tests run directly. WANDER, PUSH_DECAY and PATROL also
// appear in stub lists, so that a caller can be tested without their effects.
constexpr uint32_t DRIVE_AIM = 0x022f02, STAND = 0x02301c, DRIVE = 0x02306e, PUSH_DECAY = 0x023156,
                   WANDER = 0x023254, PATROL_DISPATCH = 0x023f0e, PATROL = 0x023f94;
constexpr uint32_t FRONT_FLAG_AT = 0x023222, ROUTE_FOLLOW = 0x02318c, WAYPOINT_STEP = 0x02329c,
                   LOOKUP_LONG = 0x02a220, ATAN2 = 0x02a0b4;
constexpr uint32_t FRONT_FLAG = 0x10cf10, HEADING_ERROR = 0x10cf12;
constexpr uint32_t SPECIAL_HALT = 0x023f2e;   // the patrol's other leg

// The direction long the lookup stand-in gives (x 0x4000, z 0xC000) and the
// angle the atan2 stand-in gives.
uint32_t direction = 0x4000c000;
uint16_t bearing = 0;

class Special : public Kind57 {
protected:
    // Call this before setting direction or bearing, because it puts both back to their defaults.
    // The argument names further routines to stub for one test: without WANDER in it the real
    // wander step runs and draws from RANDOM.
    static void fresh_special(std::vector<uint32_t> stubbed = {}) {
        direction = 0x4000c000;
        bearing = 0;
        hx_actions extra;
        extra[LOOKUP_LONG] = [] { qv_set_d(qvm_cpu, 0, direction); };
        extra[ATAN2] = [] { qv_set_d<uint16_t>(qvm_cpu, 0, bearing); };
        fresh(stubbed, {FRONT_FLAG_AT, ROUTE_FOLLOW, WAYPOINT_STEP, LOOKUP_LONG, ATAN2, SPECIAL_HALT}, extra);
    }
};

// ---- wander step and push decay ---------------------------------------------------------

TEST_F(Special, WanderDrawsANewTargetOnEvery64thFrameAndStepsAtMost32) {
    // The draw depends on the low six bits of the frame: 0x0040 and 0x0000 draw, 0x0041 and 0x007f
    // do not. The signed extremes 0x7fff and 0x8000 give the targets 1279 and -1280. The offset
    // then moves towards the target by at most 32 in the same call, so a new target already counts
    // for this step.
    struct sit {
        const char* what;
        uint16_t frame, seed, target, offset;
        bool draw;
        uint16_t target_after, offset_after;
        int units;
    };
    // The rows at 31, 32 and 33 fix the edge of the step: from offset 100 to target 133 the
    // difference is 33, so the offset stops at 132 and the last unit is left for a later call. The
    // negative rows do the same at -32 and -33.
    const sit sits[] = {
        {"draw 0x7FFF", 0x0040, 0x7fff, 0, 0, true, 0x04ff, 32, 16 + 1},
        {"draw 0x8000", 0x0000, 0x8000, 0, 0, true, 0xfb00, 0xffe0, 17 + 1},
        {"no draw, step 31", 0x0041, 0x7fff, 31, 0, false, 31, 31, 10},
        {"no draw, step 32", 0x007f, 0, 132, 100, false, 132, 132, 11},
        {"no draw, step 33", 0x0001, 0, 133, 100, false, 133, 132, 11},
        {"no draw, step 0", 0x0001, 0, 7, 7, false, 7, 7, 10},
        {"no draw, step -32", 0x0001, 0, 0xffe0, 0, false, 0xffe0, 0xffe0, 10},
        {"no draw, step -33", 0x0001, 0, 0xffdf, 0, false, 0xffdf, 0xffe0, 12},
    };
    for (const sit& s : sits) {
        SCOPED_TRACE(s.what);
        fresh_special();
        set_w(FRAME, s.frame);
        // The value the next RANDOM call yields. Rows without a draw supply one too, and the call
        // count shows that it was not taken.
        ans().seeds = {s.seed};
        set_w(mir(-110), s.target);
        set_w(mir(-112), s.offset);
        hx_result r = run(WANDER);
        ASSERT_TRUE(r.returned);
        EXPECT_TRUE(r.balanced);
        EXPECT_EQ(calls(RANDOM), s.draw ? 1 : 0);
        EXPECT_EQ(w(mir(-110)), s.target_after);
        EXPECT_EQ(w(mir(-112)), s.offset_after);
        EXPECT_EQ(r.insns, s.units);
    }
}

TEST_F(Special, PushDecayMovesBothPushesTowardsZeroBy64ThenWanders) {
    // The units differ by path, so each row carries its own cost and the test adds up the two
    // fields.
    struct sit {
        uint16_t before, after;
        int units;   // the field's own
    };
    // Magnitudes up to 64 end at exactly 0 instead of crossing it: 63 and -64 both give 0, while
    // 65 leaves 1 and -65 (0xffbf) leaves -1. The values are signed, so 0x8000 moves up to 0x8040.
    const sit sits[] = {{64, 0, 8},          {65, 1, 8},         {63, 0, 8},       {0xffc0, 0, 8}, {0xffbf, 0xffff, 7},
                        {0xffff, 0, 8},      {0, 0, 4},          {0x7fff, 0x7fbf, 8}, {0x8000, 0x8040, 7}};
    for (const sit& x : sits) {
        // The second push takes the row four places on, wrapping round the nine rows, so the two
        // fields hold different values and a mix-up would show. Row 0 pairs 64 with 0xffbf; row 8
        // wraps to index 3, 0xffc0.
        const sit& z = sits[(&x - sits + 4) % std::size(sits)];
        SCOPED_TRACE(std::to_string(x.before) + " / " + std::to_string(z.before));
        fresh_special({WANDER});
        set_w(sh(84), x.before);
        set_w(sh(86), z.before);
        hx_result r = run(PUSH_DECAY);
        ASSERT_TRUE(r.returned);
        EXPECT_TRUE(r.balanced);
        EXPECT_EQ(w(sh(84)), x.after);
        EXPECT_EQ(w(sh(86)), z.after);
        EXPECT_EQ(calls(WANDER), 1);
        // Both fields' paths plus 3 units of shared cost: for 64 with 0xffbf that is 8 + 7 + 3 =
        // 18.
        EXPECT_EQ(r.insns, x.units + z.units + 3);
    }
}

// ---- stand ----------------------------------------------------------------------------------

TEST_F(Special, StandTurnsTowardsTheOwnVehicleByAtMost480AndTakesTheWaypointStep) {
    struct sit {
        uint16_t diff, turn;
    };
    // The difference is signed: 0xfe20 is -480 and passes whole, 0xfe1f is -481 and is cut. 0x8000
    // and 0x7fff lie next to each other on the circle but turn opposite ways, each by the full
    // 480.
    const sit sits[] = {{480, 480},       {481, 480},       {479, 479},   {0xfe20, 0xfe20},
                        {0xfe1f, 0xfe20}, {0x8000, 0xfe20}, {0x7fff, 480}, {0, 0}};
    for (const sit& s : sits) {
        SCOPED_TRACE(s.diff);
        // With the wander step stubbed, the offset set below stays at 0x0100 throughout the run,
        // whichever side of the aim the call is made on.
        fresh_special({WANDER});
        set_w(sh(10), 0x1000);
        set_w(mir(-112), 0x0100);
        // mirror +72 + 0x8000 + wander - heading = diff
        set_w(mir(72), uint16_t(s.diff + 0x1000 - 0x0100 - 0x8000));
        // The word 0x000d has to select the table long at offset 0x0c, so bit 0 does not take part
        // in the lookup.
        set_w(mir(-126), 0x000d);
        // The index reaches the waypoint step as 0x01ff masked to 0x00f8: a multiple of 8 below
        // 0x100. The expected D5 checks both ends of that mask.
        set_w(mir(-96), 0x01ff);
        hx_rom_l(BOARD_MASTER, 0x023674 + 0x0c, 0x000abcd0);
        set_w(sh(6), 0x0123);
        hx_result r = run(STAND);
        ASSERT_TRUE(r.returned);
        EXPECT_TRUE(r.balanced);
        EXPECT_EQ(w(sh(10)), uint16_t(0x1000 + s.turn));
        EXPECT_TRUE(hx_calls_match({{WAYPOINT_STEP, {{HX_A1, 0x000abcd0}, {HX_D5, 0x00f8, HX_W}}}, {WANDER}}));
        EXPECT_EQ(w(sh(6)), 0x0123) << "the speed stays";
        // The heading is the only address the routine may write, so a stray store to any other
        // field fails here even if no check names that field.
        for (uint32_t a : written()) EXPECT_TRUE(a == sh(10)) << std::hex << a;
    }
}

// ---- drive while aiming -----------------------------------------------------------------------

void drive_aim_record(uint16_t aim_diff, uint16_t speed, uint16_t rate, bool front) {
    // Base state for the drive-and-aim tests. Call it after fresh_special, whose default direction
    // it replaces, and before a test's own overrides of the same fields.
    set_w(sh(10), 0x1000);
    set_w(mir(-112), 0);
    // The inverse of the aim sum with a wander offset of 0: adding 0x8000 and subtracting the
    // heading 0x1000 gives aim_diff back, modulo 0x10000.
    set_w(mir(72), uint16_t(aim_diff + 0x1000 - 0x8000));
    set_w(sh(6), speed);
    set_w(mir(-108), rate);
    // The limit is 256, and the speed rule compares against three quarters of it. A speed of 192
    // still accelerates; 193 brakes.
    set_w(mir(-124), 0x0100);   // three quarters: 192
    set_w(mir(-122), 10);
    hx_poke(BOARD_MASTER, FRONT_FLAG, 1, front ? 0xff : 0);
    set_w(sh(4), 0x2000);
    set_w(mir(-116), 0x2000);   // no heading error: the driving heading keeps its rate
    set_w(mir(-106), 0x4000);
    direction = 0;               // no movement
}

TEST_F(Special, DriveAimTurnsByAtMost320AndChangesItsSpeedByTurnFrontFlagAndLimit) {
    struct sit {
        const char* what;
        uint16_t diff, speed, rate;
        bool front;
        uint16_t turn, speed_after;
    };
    // speed change: (-(|turn| + |rate|) x 6553) >> 16, then -24 (front flag),
    // -16 (above 192) or +10
    const sit sits[] = {
        {"320, accelerate", 320, 80, 0, false, 320, 80 - 32 + 10},
        {"321 is cut to 320", 321, 80, 0, false, 320, 80 - 32 + 10},
        {"-321 is cut to -320", 0xfebf, 80, 0, false, 0xfec0, 80 - 32 + 10},
        {"-320, front flag", 0xfec0, 80, 0, true, 0xfec0, 80 - 32 - 24},
        {"above three quarters of the limit", 10, 193, 0, false, 10, 193 - 1 - 16},
        {"at three quarters of the limit", 10, 192, 0, false, 10, 192 - 1 + 10},
        {"a turn rate slows it too", 0, 100, 0xfc00, false, 0, 100 - 103 + 10},
        {"never below 0", 0xfec0, 20, 0, true, 0xfec0, 0},
    };
    for (const sit& s : sits) {
        // Traced for a turn of 320 with no rate: 320 x 6553 is just under 32 x 65536, and shifting
        // the negative product rounds down to -32, so speed 80 becomes 80 - 32 + 10 = 58. With the
        // front flag, 20 - 32 - 24 would be negative and is held at 0.
        SCOPED_TRACE(s.what);
        fresh_special({PUSH_DECAY, WANDER});
        drive_aim_record(s.diff, s.speed, s.rate, s.front);
        hx_result r = run(DRIVE_AIM);
        ASSERT_TRUE(r.returned);
        EXPECT_TRUE(r.balanced);
        EXPECT_EQ(w(sh(10)), uint16_t(0x1000 + s.turn));
        // The row with rate 0xfc00 shows that the speed uses the rate from before this pass:
        // |-1024| x 6553 gives -103, whereas the rate after its 104 step, -920, would give only
        // -92.
        EXPECT_EQ(w(sh(6)), s.speed_after);
        // PUSH_DECAY is stubbed, so the WANDER call listed after it is the one drive-and-aim makes
        // itself. The real push decay would add another.
        EXPECT_TRUE(hx_calls_match({{FRONT_FLAG_AT}, {ROUTE_FOLLOW}, {LOOKUP_LONG}, {PUSH_DECAY}, {WANDER}}));
    }
}

TEST_F(Special, DriveAimTurnsItsDrivingHeadingByTheGainCutTo544AndTo104FromTheLastRate) {
    struct sit {
        uint16_t error, gain, rate, turn;
    };
    // Two limits apply: 544 on the wanted turn and 104 on its change from the last rate. The rows
    // after 500 and 400 tell them apart: 500 + 104 leaves 544 in reach, while 400 + 104 stops at
    // 504. The last row shows that even a tiny wanted turn of 2 must be approached from -256 in
    // steps, giving -152 (0xff68).
    const sit sits[] = {
        {0x0100, 0x1000, 0, 32},            // (256 x 4096) >> 15
        {0x1000, 0x4000, 0, 104},           // 2048 cut to 544, then to 0 + 104
        {0x1000, 0x4000, 500, 544},         // 544 within 104 of 500
        {0x1000, 0x4000, 400, 504},         // 544 cut to 400 + 104
        {0xf000, 0x4000, 0, 0xff98},        // -2048, -544, then 0 - 104
        {0xf000, 0x4000, 0xfe00, 0xfde0},   // -544 within 104 of -512
        {0x0010, 0x1000, 0xff00, 0xff68},   // 2 is more than 104 above -256
    };
    for (const sit& s : sits) {
        SCOPED_TRACE(std::to_string(s.error) + " x " + std::to_string(s.gain) + " after " + std::to_string(s.rate));
        fresh_special({PUSH_DECAY, WANDER});
        drive_aim_record(0, 1000, s.rate, false);
        // These overrides must follow drive_aim_record, which has just set a zero error and a gain
        // of 0x4000.
        set_w(mir(-116), uint16_t(0x2000 + s.error));
        set_w(mir(-106), s.gain);
        hx_result r = run(DRIVE_AIM);
        ASSERT_TRUE(r.returned);
        EXPECT_EQ(w(mir(-108)), s.turn);
        // The driving heading advances by the new, limited rate and not by the rate left from the
        // last pass.
        EXPECT_EQ(w(sh(4)), uint16_t(0x2000 + s.turn));
    }
}

TEST_F(Special, DriveAimRunsTheWanderStepTwiceSoA64thFrameDrawsTwice) {
    // Nothing extra is stubbed here: the wander step runs once inside the real push decay and once
    // more from drive-and-aim itself.
    fresh_special();
    drive_aim_record(0, 100, 0, false);
    set_w(FRAME, 0x0080);
    // One seed for each draw, taken in order: the first gives the target 1279, the second -1280.
    ans().seeds = {0x7fff, 0x8000};
    set_w(mir(-112), 0);
    hx_result r = run(DRIVE_AIM);
    ASSERT_TRUE(r.returned);
    EXPECT_TRUE(r.balanced);
    EXPECT_EQ(calls(RANDOM), 2);
    EXPECT_EQ(w(mir(-110)), 0xfb00) << "the second draw";
    EXPECT_EQ(w(mir(-112)), 0) << "+32 towards the first target, then -32 towards the second";
}

// ---- drive ------------------------------------------------------------------------------------

TEST_F(Special, DriveTurnsBothHeadingsAndChangesItsSpeedByTheWaypointsSide) {
    struct sit {
        const char* what;
        uint16_t error, gain, rate, speed;
        uint16_t turn, speed_after;
    };
    // turn (error x gain) >> 16 cut to 512 and to 96 from the last rate;
    // speed: -|(turn x 4681) >> 16|, +7 ahead within the limit 200, -8
    // behind, +3
    const sit sits[] = {
        {"ahead, within the limit", 0x0800, 0x2000, 200, 100, 256, 100 - 18 + 7 + 3},
        {"ahead, over the limit", 0x0800, 0x2000, 200, 201, 256, 201 - 18 + 3},
        {"ahead, at the limit", 0x0800, 0x2000, 200, 200, 256, 200 - 18 + 7 + 3},
        {"behind, floored at 0", 0x5000, 0x0100, 0, 5, 80, 0},
        {"cut to 512, then to 96", 0x2000, 0x7fff, 0, 100, 96, 100 - 6 + 7 + 3},
        {"cut to -512, then to -96", 0xe000, 0x7fff, 0, 100, 0xffa0, 100 - 7 + 7 + 3},
        {"96 below the last rate", 0x0800, 0x0100, 200, 100, 104, 100 - 7 + 7 + 3},
    };
    // Traced for the first row: 0x0800 x 0x2000 >> 16 is 256, within 96 of the last rate 200, and
    // 256 x 4681 >> 16 is 18. For turns of 96 and -96 the loss is 6 and 7, because the shift
    // rounds the negative product down before its magnitude is taken.
    for (const sit& s : sits) {
        SCOPED_TRACE(s.what);
        fresh_special({PUSH_DECAY});
        direction = 0;
        set_w(sh(10), 0x1000);
        // A stale driving heading. Unlike drive-and-aim, this routine does not steer the two
        // headings apart: both must end at the own heading plus the turn, so 0x7777 may not
        // survive.
        set_w(sh(4), 0x7777);
        set_w(mir(-116), uint16_t(0x1000 + s.error));
        set_w(mir(-106), s.gain);
        set_w(mir(-108), s.rate);
        set_w(sh(6), s.speed);
        // The speed limit, then the acceleration and the constant term. The limit itself still
        // counts as within: 200 accelerates and 201 does not.
        set_w(mir(-124), 200);
        set_w(mir(-122), 7);
        set_w(mir(-118), 3);
        hx_result r = run(DRIVE);
        ASSERT_TRUE(r.returned);
        EXPECT_TRUE(r.balanced);
        // The error is stored whole, before the gain and the two cuts, so it can be far larger
        // than the turn made.
        EXPECT_EQ(w(HEADING_ERROR), s.error);
        EXPECT_EQ(w(mir(-108)), s.turn);
        EXPECT_EQ(w(sh(10)), uint16_t(0x1000 + s.turn));
        EXPECT_EQ(w(sh(4)), uint16_t(0x1000 + s.turn));
        EXPECT_EQ(w(sh(6)), s.speed_after);
        EXPECT_TRUE(hx_calls_match({{ROUTE_FOLLOW}, {LOOKUP_LONG}, {PUSH_DECAY}}));
    }
}

// The movement step: with pushes in drive (and drive_aim), without in the
// patrol; a scaled speed of 0x8000 or more multiplies as a negative number.
TEST_F(Special, MovementStepAddsThePushesExceptInThePatrolAndTakesTheMultiplierAsSigned) {
    struct sit {
        uint32_t entry;
        uint16_t speed;
        int16_t dx, dz;
    };
    // The shift rounds down on both signs, hence the uneven pairs: 16384 x -31403 >> 16 is -7851,
    // while -16384 x -31403 >> 16 is 7850. The pushes of 256 are worth one whole unit after the >>
    // 8, which separates the drive rows from the patrol rows.
    const sit sits[] = {
        {DRIVE, 0x1800, 20, -21},   // (5119 + 256) >> 8, (-5120 - 256) >> 8
        {PATROL, 0x1800, 19, -20},  // 5119 >> 8, -5120 >> 8
        {DRIVE, 0x2800, -30, 29},   // the multiplier 0x8555 is -31403: (-7851 + 256) >> 8, (7850 - 256) >> 8
        {PATROL, 0x2800, -31, 30},
    };
    for (const sit& s : sits) {
        SCOPED_TRACE(std::to_string(s.entry) + " speed " + std::to_string(s.speed));
        // Stubbing the push decay keeps both pushes at the values set below for the whole run.
        fresh_special({PUSH_DECAY});
        set_w(sh(0), 0x1000);
        set_w(sh(2), 0x2000);
        set_w(sh(10), 0x4000);
        // Both headings, the wanted heading and the bearing agree, so no turn is made and none can
        // slow the vehicle. The speed check below relies on this.
        set_w(sh(4), 0x4000);
        set_w(mir(-116), 0x4000);
        bearing = 0x4000;   // the patrol's point lies straight along its heading
        set_w(mir(-108), 0);
        set_w(sh(6), s.speed);
        set_w(mir(-124), 0xffff);
        set_w(sh(84), 0x0100);
        set_w(sh(86), 0xff00);
        hx_rom_l(BOARD_MASTER, 0x0171b8, 0x0c0000);
        // A route point with a nonzero x, well away from the start position, so the patrol neither
        // restarts its route nor counts the point as reached.
        hx_rom_w16(BOARD_MASTER, 0x0c0000, 0x3000);
        hx_rom_w16(BOARD_MASTER, 0x0c0002, 0x3000);
        hx_result r = run(s.entry);
        ASSERT_TRUE(r.returned);
        EXPECT_EQ(calls_of(LOOKUP_LONG).at(0).d[0] & 0xffff, 0xc000u) << "the driving heading + 0x8000";
        EXPECT_EQ(w(sh(6)), s.speed);
        EXPECT_EQ(int16_t(w(sh(0)) - 0x1000), s.dx);
        EXPECT_EQ(int16_t(w(sh(2)) - 0x2000), s.dz);
    }
}

// ---- patrol --------------------------------------------------------------------------------------

TEST_F(Special, PatrolReachesAPointWithin32AndRestartsItsRouteAtIndex2) {
    constexpr uint32_t ROUTE = 0x0c0000;
    struct sit {
        const char* what;
        uint16_t index;
        int16_t dx, dz;   // point minus position
        bool reached;
        uint16_t index_after;
        uint16_t px;      // the x of the point aimed at
    };
    // The distance is |dx| + |dz| and must be below 32: 20 + 11 = 31 reaches the point, 20 + 12 =
    // 32 does not. Two index steps share each 4-byte point, so 4 and 6 both read the point at byte
    // 4, and 8 and 9 the one at byte 8. Reaching adds 2 to the index, also after a restart: 9
    // restarts at 2 and ends at 4.
    const sit sits[] = {
        {"31 away", 4, 20, -11, true, 6, 0x1100},
        {"32 away", 4, -20, 12, false, 4, 0x1100},
        {"index 6 shares point 1", 6, 0, 0, true, 8, 0x1100},
        {"x 0 restarts at index 2", 8, 100, 100, false, 2, 0x1000},
        {"x 0 restarts, the first point reached", 9, 0, 31, true, 4, 0x1000},
    };
    for (const sit& s : sits) {
        SCOPED_TRACE(s.what);
        fresh_special();
        direction = 0;
        // The route word 0x0017 set below selects the pointer at offset 0x14, so its two low bits
        // are dropped.
        hx_rom_l(BOARD_MASTER, 0x0171b8 + 0x14, ROUTE);
        hx_rom_w16(BOARD_MASTER, ROUTE + 0, 0x1000);
        hx_rom_w16(BOARD_MASTER, ROUTE + 2, 0x2000);
        hx_rom_w16(BOARD_MASTER, ROUTE + 4, 0x1100);
        hx_rom_w16(BOARD_MASTER, ROUTE + 6, 0x2100);
        // An x of 0 ends the route. Its z of 0x5555 must not be used: the deltas handed to the
        // angle routine are those of the first point.
        hx_rom_w16(BOARD_MASTER, ROUTE + 8, 0x0000);
        hx_rom_w16(BOARD_MASTER, ROUTE + 10, 0x5555);
        set_w(mir(-126), 0x0017);
        set_w(mir(-96), s.index);
        // Markers for the point not being reached: 7 and 0x0bad have to survive, while reaching it
        // stores 300 and the random word.
        set_w(mir(-94), 7);
        set_w(mir(-112), 0x0bad);
        const uint16_t pz = s.px == 0x1000 ? 0x2000 : 0x2100;
        // The position is worked back from the wanted deltas, so the routine's point minus
        // position gives dx and dz exactly.
        set_w(sh(0), uint16_t(s.px - s.dx));
        set_w(sh(2), uint16_t(pz - s.dz));
        ans().seeds = {0x4321};
        hx_result r = run(PATROL);
        ASSERT_TRUE(r.returned);
        EXPECT_TRUE(r.balanced);
        // RANDOM is expected in all rows, reached or not: the draw is made each time and only its
        // use depends on the distance.
        EXPECT_TRUE(hx_calls_match({{RANDOM}, {ATAN2, {{HX_D0, uint16_t(s.dx), HX_W}, {HX_D1, uint16_t(s.dz), HX_W}}},
                                    {LOOKUP_LONG}}));
        EXPECT_EQ(w(mir(-96)), s.index_after);
        EXPECT_EQ(w(mir(-94)), s.reached ? 300 : 7);
        EXPECT_EQ(w(mir(-112)), s.reached ? 0x4321 : 0x0bad);
    }
}

TEST_F(Special, PatrolTurnsByAtMost336AndChangesItsSpeed) {
    struct sit {
        uint16_t bearing_diff, speed, limit;
        uint16_t turn, speed_after;
    };
    // speed: -|turn asr 3|, +accel 9 within the limit, + term 2
    const sit sits[] = {
        {336, 100, 100, 336, 100 - 42 + 9 + 2},
        {337, 101, 100, 336, 101 - 42 + 2},
        {0xfeaf, 100, 200, 0xfeb0, 100 - 42 + 9 + 2},
        {8, 10, 0, 8, 10 - 1 + 2},
        {0xfff9, 0, 0, 0xfff9, 0 - 1 + 9 + 2},
        {336, 20, 0, 336, 0},
    };
    // Traced for the first row: 336 >> 3 is 42, and speed 100 is still within the limit 100, so it
    // ends at 100 - 42 + 9 + 2 = 69. A turn of -7 loses 1, since the arithmetic shift rounds it to
    // -1. In the last row 20 - 42 + 2 is held at 0.
    for (const sit& s : sits) {
        SCOPED_TRACE(std::to_string(s.bearing_diff) + " speed " + std::to_string(s.speed));
        fresh_special();
        direction = 0;
        hx_rom_l(BOARD_MASTER, 0x0171b8, 0x0c0000);
        hx_rom_w16(BOARD_MASTER, 0x0c0000, 0x3000);
        hx_rom_w16(BOARD_MASTER, 0x0c0002, 0x3000);
        set_w(sh(10), 0x1000);
        set_w(sh(4), 0x7777);
        bearing = uint16_t(0x1000 + s.bearing_diff);
        set_w(sh(6), s.speed);
        set_w(mir(-124), s.limit);
        set_w(mir(-122), 9);
        set_w(mir(-118), 2);
        hx_result r = run(PATROL);
        ASSERT_TRUE(r.returned);
        // The bearing is stored uncut as the wanted heading; only the turn towards it is limited
        // to 336.
        EXPECT_EQ(w(mir(-116)), bearing);
        EXPECT_EQ(w(sh(10)), uint16_t(0x1000 + s.turn));
        EXPECT_EQ(w(sh(4)), uint16_t(0x1000 + s.turn));
        EXPECT_EQ(w(sh(6)), s.speed_after);
    }
}

TEST_F(Special, PatrolDispatchCallsTheLegOfBitOneOfTheIndex) {
    struct sit {
        uint16_t index;
        uint32_t leg;
    };
    // Bit 0 and the bits above bit 1 do not matter: 1 goes with 0, 3 with 2, and 0xfffe has bit 1
    // set. As the patrol adds 2 on reaching a point, each point reached hands the next dispatch to
    // the other leg.
    const sit sits[] = {{0, SPECIAL_HALT}, {1, SPECIAL_HALT}, {2, PATROL}, {3, PATROL}, {4, SPECIAL_HALT}, {0xfffe, PATROL}};
    for (const sit& s : sits) {
        SCOPED_TRACE(s.index);
        fresh_special({PATROL});
        // The leg table has two longs 4 bytes apart. Both are filled with stubbed addresses, so
        // the recorded call alone tells which one was read.
        hx_rom_l(BOARD_MASTER, 0x023f26, SPECIAL_HALT);
        hx_rom_l(BOARD_MASTER, 0x023f2a, PATROL);
        set_w(mir(-96), s.index);
        hx_result r = run(PATROL_DISPATCH);
        ASSERT_TRUE(r.returned);
        EXPECT_TRUE(r.balanced);
        EXPECT_TRUE(hx_calls_match({{s.leg, {{HX_A2, SHARED}, {HX_A3, MIRROR}, {HX_D4, O, HX_W}}}}));
        EXPECT_EQ(r.insns, 8 + 1);
    }
}

// The state table's three longs, decoded as or.b instructions, run on into
// the drive-and-aim routine.
TEST_F(Special, StateTableRunsOnIntoDriveAim) {
    fresh_special({PUSH_DECAY, WANDER});
    // Emptied before the run, so that the last check sees only traps this run raises.
    x68t_traps.clear();
    qvm_rt.trap_hook = x68t_trap_hook;
    // Three 4-byte instructions fill 0x022ef6 to 0x022f01, so execution arrives at 0x022f02, which
    // is DRIVE_AIM, without a jump.
    for (uint32_t a : {0x022ef6u, 0x022efau, 0x022efeu}) x68t_put(a, {0x0002, 0x0001});   // ori.b #1,d2
    drive_aim_record(0, 100, 0, false);
    hx_result r = run(0x022ef6);
    ASSERT_TRUE(r.returned);
    EXPECT_TRUE(r.balanced);
    EXPECT_TRUE(hx_calls_match({{FRONT_FLAG_AT}, {ROUTE_FOLLOW}, {LOOKUP_LONG}, {PUSH_DECAY}, {WANDER}}));
    EXPECT_TRUE(x68t_traps.empty());
}

}  // namespace

}  // namespace special_objects_test
