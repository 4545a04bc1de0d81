// The evasion of the own vehicle's shots: the nearest shot, the threat
// counter, the side tests on a stub grid, the swerves and the reaction.
#include <vector>

#include "tests/master/objects/kind_fixture.h"

namespace shot_evasion_test {

namespace {

using namespace okt;

constexpr uint16_t O = 0x1300;
constexpr uint32_t REC = SHARED + O;
constexpr uint32_t SHOTS = 0x103a00, TABLE = 0x10E100;
// NEAR_D is a long filling 0x101c46 to 0x101c49, so STEP follows directly after it. The tests read
// NEAR_D with l() and its neighbours with w().
constexpr uint32_t HOLD = 0x101c40, NEAR_OFS = 0x101c42, NEAR_ANGLE = 0x101c44, NEAR_D = 0x101c46;
constexpr uint32_t STEP = 0x101c4a, LINE = 0x10cd3e, STRONG = 0x10cd40, OUT = 0x90184e;
// With X0 at 0x4000, the largest offset used, 2048, stays far from the 16-bit wrap, so each
// difference comes out as the plain dx.
constexpr uint16_t X0 = 0x4000, Z0 = 0x4000, H = 0x2000;

// A shot k (0 or 1) at (dx, dz) from the record, seen at angle a, whose
// course passes the record e off (e = a + 0x8000 - the shot's heading).
void shot(int k, int16_t dx, int16_t dz, uint16_t a, uint16_t e) {
    // Shot records are 32 bytes apart. The byte offset, 0 or 32, is what the tests later compare
    // with NEAR_OFS and mirror -88.
    uint32_t s = SHOTS + 32 * uint32_t(k);
    set_w(s + 0, uint16_t(X0 + dx));
    set_w(s + 2, uint16_t(Z0 + dz));
    // The course error is turned back into a heading. For a = 0x2000 and e = 0x0FFF the heading is
    // 0x9001; e = 0 gives 0xA000, straight at the record. The sum may wrap, since angles are
    // 16-bit.
    set_w(s + 4, uint16_t(a + 0x8000 - e));
    set_w(s + 6, 1);
    // The angle is registered separately from the offset, so a case may pair a dx with an angle
    // that does not match its geometry.
    angles().push_back({dx, dz, a});
}

// Common ground for the cases: start() builds the state, shot() adds shots, evade() runs the
// routine, and the small helpers read back the swerve, the hold and the grid calls. Cases call
// start() again in their loops so that no counter or shot carries over.
class ShotEvasion : public KindObjects {
protected:
    void SetUp() override { start(); }
    // The record at (X0, Z0) heading H, no shot yet; a reaction table whose
    // row 1 (step 8) is strong in its first column only.
    static void start(uint16_t counter = 0) {
        fresh();
        hx_stub_all(qvm_rt, {ATAN2, GRID}, {}, {{ATAN2, stub_atan2}, {GRID, stub_grid}});
        set_w(REC + 0, X0);
        set_w(REC + 2, Z0);
        set_w(REC + 10, H);
        // 0x10000 lies below 0xc4000 and so falls in distance class 0. With step 8 that selects
        // the word at TABLE + 8, which is 0x0101; its odd value makes the default pass strong.
        set_l(mirror(O, 64), 0x10000);
        set_l(mirror(O, -12), TABLE);
        set_w(STEP, 8);
        for (int col = 0; col < 4; col++) set_w(TABLE + 8 + 2 * col, col == 0 ? 0x0101 : 0x0100);
        set_w(mirror(O, -18), 0);
        set_w(mirror(O, -84), counter);
        set_w(mirror(O, -86), 0);
        // 0xFFFF equals neither shot offset, so the first shot found is new and goes through the
        // counter instead of reacting at once.
        set_w(mirror(O, -88), 0xFFFF);
        set_w(mirror(O, -90), 20);
        // 1 and -1 are chosen because an arithmetic shift right tells them apart: 1 becomes 0,
        // while -1 stays -1.
        set_w(mirror(O, -80), 1);
        set_w(mirror(O, -78), 0xFFFF);
        // The fill values 0x7777, 0x5555, 0x3333 and 0x11 are results the tests never expect from
        // a write, so a word that still holds one was left alone.
        set_w(mirror(O, -76), 0x7777);
        set_w(mirror(O, -74), 0x7777);
        set_w(OUT, 0x5555);
        set_w(STRONG, 0x3333);
        set_b(HOLD, 0x11);
        // The setup's own writes are dropped here so that written() reports only what the routine
        // stores. A test that sets more memory and then checks written() must clear the log again.
        hx_writes.clear();
        record(O);
    }
    // The default entry runs the whole pass. A later entry skips the search and the counting, so
    // the test must first supply the words or registers those steps would have left.
    static hx_result evade(uint32_t entry = 0x01cbce) {
        hx_result r = run(entry);
        EXPECT_TRUE(r.returned && r.balanced) << "the last routine returns to the caller";
        EXPECT_EQ(r.fatal, 0);
        return r;
    }
    static int16_t swerve() { return int16_t(w(mirror(O, -76))); }
    // A reaction loads 30 into the hold word at mirror -86. start() leaves 0 there, so 30 can only
    // come from the routine.
    static bool reacted() { return w(mirror(O, -86)) == 30; }
    // Collects the grid calls in call order as pairs of angle (low word of d0) and distance (low
    // word of d2), so a test can check the order and where the search stopped.
    static std::vector<std::pair<uint16_t, uint16_t>> grid_tests() {
        std::vector<std::pair<uint16_t, uint16_t>> v;
        for (const hx_call_rec& r : hx_calls) {
            if (r.addr == GRID) v.push_back({uint16_t(r.d[0]), uint16_t(r.d[2])});
        }
        return v;
    }
};

TEST_F(ShotEvasion, NoFlyingShotOnlyClearsTheCounter) {
    start(4);
    set_w(SHOTS + 0, 0x4100);    // a shot record with +6 = 0 is not flying
    hx_writes.clear();
    hx_result r = evade();
    EXPECT_EQ(w(mirror(O, -84)), 0);
    EXPECT_EQ(written(), std::set<uint32_t>{mirror(O, -84)}) << "the strength word is not written either";
    EXPECT_TRUE(hx_calls.empty());
    EXPECT_EQ(r.insns, 5) << "move, or, beq, the clear and rts";
}

TEST_F(ShotEvasion, ReactionWordByStepAndDistanceClass) {
    struct col_case {
        uint32_t d;
        int col;
    };
    // The values sit on both sides of each class limit: 0xc4000, 0x240000 and 0x484000 each belong
    // to the farther class. 0xFFFFFFFF lands in the last class, so the comparison is unsigned.
    const col_case cases[] = {{0xc3fff, 0},  {0xc4000, 1},  {0x23ffff, 1}, {0x240000, 2},
                              {0x483fff, 2}, {0x484000, 3}, {0xFFFFFFFF, 3}};
    for (const col_case& k : cases) {
        SCOPED_TRACE(k.d);
        start();
        // Each column gets its own value, 0xA0 to 0xA3, so the result shows which column was read.
        for (int col = 0; col < 4; col++) set_w(TABLE + 248 + 2 * col, uint16_t(0xA0 + col));
        set_w(STEP, 248);
        set_l(mirror(O, 64), k.d);
        hx_fill_registers(qvm_cpu);
        record(O);
        evade(0x01ce6e);
        // Only the low word of d0 is replaced; the high word still holds that of the distance. For
        // 0xc3fff the result is 0x000C00A0.
        EXPECT_EQ(qv_d(qvm_cpu, 0), (k.d & 0xFFFF0000u) | uint32_t(0xA0 + k.col));
        EXPECT_EQ(qv_a(qvm_cpu, 0), TABLE);
        EXPECT_EQ(qv_d<uint16_t>(qvm_cpu, 1), 248);
        hx_expect_kept(qvm_cpu, 0xEC, 0x72);
        EXPECT_TRUE(written().empty());
    }
}

TEST_F(ShotEvasion, NearestShotWithin2048IsFound) {
    struct near_case {
        const char* what;
        int16_t dx0, dx1;   // 0: the shot does not fly
        bool found;
        uint16_t offset;
    };
    // The limit is on the squared distance and is strict: 2047 squared is 4190209, below 0x400000,
    // while 2048 squared equals it and is refused. A tie keeps the first shot, so a later one must
    // be strictly nearer.
    const near_case cases[] = {
        {"2047 away", 2047, 0, true, 0},
        {"2048 away", 2048, 0, false, 0},
        {"the second nearer", 900, -800, true, 32},
        {"the same distance: the first stays", 900, -900, true, 0},
        {"only the second flies", 0, 1000, true, 32},
    };
    for (const near_case& k : cases) {
        SCOPED_TRACE(k.what);
        start(0);
        if (k.dx0) shot(0, k.dx0, 0, H, 0);
        if (k.dx1) shot(1, k.dx1, 0, H, 0);
        evade();
        int16_t dx = k.offset ? k.dx1 : k.dx0;
        EXPECT_EQ(w(STRONG), 1) << "the first column of row 1 is odd";
        EXPECT_EQ(w(OUT), 0x0101);
        if (k.found) {
            EXPECT_EQ(l(NEAR_D), uint32_t(dx * dx));
            EXPECT_EQ(w(NEAR_OFS), k.offset);
            EXPECT_EQ(w(NEAR_ANGLE), H);
            EXPECT_EQ(w(mirror(O, -88)), k.offset);
            EXPECT_EQ(w(mirror(O, -84)), 1) << "counted as a threat";
        } else {
            // With no shot in range NEAR_D keeps the search limit, 2048 squared, rather than a
            // measured distance.
            EXPECT_EQ(l(NEAR_D), 0x400000u);
            EXPECT_EQ(w(mirror(O, -88)), 0xFFFF);
            EXPECT_EQ(w(mirror(O, -84)), 0);
        }
    }
}

TEST_F(ShotEvasion, ThreatNeedsTheCourseWithin0x1000AndTheShotAhead) {
    struct course_case {
        const char* what;
        uint16_t e;        // off the shot's course
        uint16_t a;        // angle from the record to the shot
        uint16_t counter;  // mirror -84 after
    };
    // The accepted band is open at both ends: 0x0FFF either way counts, 0x1000 either way does
    // not. Compare the reaction's own test, which still accepts 0xF000.
    const course_case cases[] = {
        {"0x0FFF off the course", 0x0FFF, H, 1},
        {"0x1000 off", 0x1000, H, 0},
        {"-0x0FFF off", 0xF001, H, 1},
        {"-0x1000 off", 0xF000, H, 0},
        {"a half turn off", 0x8000, H, 0},
    };
    for (const course_case& k : cases) {
        SCOPED_TRACE(k.what);
        start(0);
        shot(0, 600, 0, k.a, k.e);
        evade();
        EXPECT_EQ(w(LINE), k.e);
        EXPECT_EQ(w(mirror(O, -84)), k.counter);
        // The shot is 600 away, near enough for a turn, but the counter starts at 0 and one strong
        // pass is far from the fifth.
        EXPECT_FALSE(reacted());
    }
}

TEST_F(ShotEvasion, SwerveComesOnThe5thStrongOr15thWeakPass) {
    struct count_case {
        const char* what;
        uint32_t d;          // mirror +64: class 0 strong, else weak
        uint16_t mode;       // mirror -18
        uint16_t before;
        bool swerves;
    };
    // The column before is the count ahead of this pass. Distance 0x100000 falls in class 1, whose
    // word 0x0100 is even and therefore weak. A nonzero mode word skips the table, so the same
    // distance then swerves on the fifth pass.
    const count_case cases[] = {
        {"strong, 4th pass", 0x10000, 0, 3, false},
        {"strong, 5th pass", 0x10000, 0, 4, true},
        {"weak, 14th pass", 0x100000, 0, 13, false},
        {"weak, 15th pass", 0x100000, 0, 14, true},
        {"mode word: strong whatever the table", 0x100000, 1, 4, true},
    };
    for (const count_case& k : cases) {
        SCOPED_TRACE(k.what);
        start(k.before);
        set_l(mirror(O, 64), k.d);
        set_w(mirror(O, -18), k.mode);
        shot(0, 1000, 0, H, 0x0100);
        evade();
        bool strong = k.d == 0x10000 || k.mode;
        EXPECT_EQ(w(STRONG), strong ? 1 : 0);
        EXPECT_EQ(w(OUT), k.mode ? 0x5555 : (strong ? 0x0101 : 0x0100)) << "not written under the mode word";
        EXPECT_EQ(reacted(), k.swerves);
        EXPECT_EQ(w(mirror(O, -84)), k.swerves ? 0 : k.before + 1);
        // e = 0x0100 is not negative and the grid is free, so the swerve goes to the minus side:
        // 56 when strong, 24 when weak.
        EXPECT_EQ(swerve(), k.swerves ? (strong ? -56 : -24) : 0x7777);
    }
}

TEST_F(ShotEvasion, ShotNotAheadClearsTheCounter) {
    struct ahead_case {
        int r;   // the shot's angle from the record's heading
        bool ahead;
    };
    // The window is lopsided by one: -0x2800 is still ahead, 0x2800 is not. The counter ends at 0
    // in both outcomes, cleared by the reaction or by the refusal, so reacted() is what tells them
    // apart.
    const ahead_case cases[] = {{0x27FF, true}, {0x2800, false}, {-0x2800, true}, {-0x2801, false}};
    for (const ahead_case& k : cases) {
        SCOPED_TRACE(k.r);
        start(4);
        shot(0, 1000, 0, uint16_t(H + k.r), 0x0100);
        evade();
        EXPECT_EQ(reacted(), k.ahead);
        EXPECT_EQ(w(mirror(O, -84)), 0);
    }
}

TEST_F(ShotEvasion, SideIsTestedOnTheGridByTheCourseSide) {
    struct side_case {
        const char* what;
        uint16_t e;
        int blocked;   // the test (1-4) that finds a cell, 0 none
        int16_t swerve;
    };
    const side_case cases[] = {
        {"e >= 0, the minus side free", 0x0100, 0, -56},
        {"e >= 0, the minus side blocked at once", 0x0100, 1, 56},
        {"e >= 0, blocked at the last test", 0, 4, 56},
        {"e < 0, the plus side free", 0xFF00, 0, 56},
        {"e < 0, the plus side blocked at the third test", 0xFF00, 3, -56},
    };
    for (const side_case& k : cases) {
        SCOPED_TRACE(k.what);
        start(4);
        shot(0, 1000, 0, H, k.e);
        int sign = int16_t(k.e) < 0 ? 1 : -1;
        // The four probes in their expected order. For heading 0x2000 on the minus side they are
        // 0xE000 at 384, 0xF000 at 512, 0xD000 at 512 and 0xE000 at 768.
        const std::vector<std::pair<uint16_t, uint16_t>> all = {{uint16_t(H + sign * 0x4000), 384},
                                                                {uint16_t(H + sign * 0x3000), 512},
                                                                {uint16_t(H + sign * 0x5000), 512},
                                                                {uint16_t(H + sign * 0x4000), 768}};
        if (k.blocked) {
            auto at = all[size_t(k.blocked - 1)];
            // The first and last probes share an angle, so the distance must match too; otherwise
            // blocking the fourth would already stop the first.
            grid_cell() = [at](uint16_t a, uint16_t d) { return uint16_t(a == at.first && d == at.second ? 1 : 0); };
        }
        evade();
        // A blocked cell ends the search at that probe, and the swerve flips to the other side
        // without probing it. A free side takes all four probes.
        size_t n = k.blocked ? size_t(k.blocked) : 4;
        const std::vector<std::pair<uint16_t, uint16_t>> want(all.begin(), all.begin() + long(n));
        EXPECT_EQ(grid_tests(), want);
        EXPECT_EQ(swerve(), k.swerve);
        EXPECT_EQ(int16_t(w(mirror(O, -74))), k.swerve);
        EXPECT_TRUE(reacted());
    }
}

TEST_F(ShotEvasion, ReactionHalvesForwardTargetsAndTurnsOnlyOnAStrongNearShot) {
    struct react_case {
        uint16_t strong;
        uint32_t d;
        uint16_t line;
        bool turns;
    };
    // A turn needs all three: the strong word set, a squared distance below 0x64000 (640 squared),
    // and a signed course error from -0x1000 to 0x0FFF. Each refused case breaks just one of them.
    const react_case cases[] = {
        {1, 0x63FFF, 0, true},     {1, 0x64000, 0, false},    {0, 0x100, 0, false},      {1, 0x100, 0x0FFF, true},
        {1, 0x100, 0x1000, false}, {1, 0x100, 0xF000, true},  {1, 0x100, 0xEFFF, false}, {1, 0x100, 0x8000, false},
    };
    for (const react_case& k : cases) {
        SCOPED_TRACE(k.d);
        SCOPED_TRACE(k.line);
        start(3);
        set_w(STRONG, k.strong);
        set_l(NEAR_D, k.d);
        set_w(LINE, k.line);
        hx_writes.clear();
        hx_result r = evade(0x01ccfe);
        EXPECT_TRUE(reacted());
        EXPECT_EQ(w(mirror(O, -80)), 0) << "1 asr 1";
        EXPECT_EQ(w(mirror(O, -78)), 0xFFFF) << "-1 asr 1";
        // HOLD starts at 0x11, so both outcomes, 0 and 0xFF, show as real writes.
        EXPECT_EQ(b(HOLD), k.turns ? 0 : 0xFF);
        EXPECT_EQ(w(mirror(O, -90)), k.turns ? 16 : 20);
        EXPECT_EQ(w(mirror(O, -84)), 0);
        std::set<uint32_t> want = {mirror(O, -86), HOLD, mirror(O, -80), mirror(O, -78), mirror(O, -84)};
        if (k.turns) want.insert(mirror(O, -90));
        EXPECT_EQ(written(), want);
        if (k.turns) {
            EXPECT_EQ(r.insns, 21);
        }
    }
}

TEST_F(ShotEvasion, StrongNearShotTurnsTheRecordAndStillSwerves) {
    start(4);
    // 639 squared is 408321, just under the turn limit of 409600, and 0x0FFF is the widest
    // positive course error still accepted.
    shot(0, 639, 0, H, 0x0FFF);
    evade();
    EXPECT_TRUE(reacted());
    EXPECT_EQ(b(HOLD), 0);
    EXPECT_EQ(w(mirror(O, -90)), 16);
    EXPECT_EQ(swerve(), -56);
    EXPECT_EQ(int16_t(w(mirror(O, -74))), -56);
}

TEST_F(ShotEvasion, SameShotDuringTheHoldReactsAgainAtOnce) {
    start(3);
    // Mirror -88 names shot 1 by its offset 32 and the hold still has 12 left. Together they
    // bypass the counter, so a count of 3 is enough to react and reload the hold to 30.
    set_w(mirror(O, -88), 32);
    set_w(mirror(O, -86), 12);
    set_w(mirror(O, -80), 0x0040);
    shot(1, 1000, 0, H, 0x0100);
    evade();
    EXPECT_EQ(w(mirror(O, -86)), 30);
    EXPECT_EQ(w(mirror(O, -80)), 0x0020);
    EXPECT_EQ(w(mirror(O, -84)), 0) << "not counted, cleared by the reaction";
    EXPECT_EQ(swerve(), 0x7777) << "no new swerve";
    EXPECT_TRUE(grid_tests().empty());
    // Another shot during the hold is counted as usual.
    start(0);
    set_w(mirror(O, -88), 32);
    set_w(mirror(O, -86), 12);
    shot(0, 1000, 0, H, 0x0100);
    evade();
    // The hold stays at 12: a pass that only counts a new shot neither reloads it nor runs it
    // down.
    EXPECT_EQ(w(mirror(O, -86)), 12);
    EXPECT_EQ(w(mirror(O, -84)), 1);
    EXPECT_EQ(w(mirror(O, -88)), 0);
}

TEST_F(ShotEvasion, UnreachedFragmentPicksTheSideByD2) {
    struct alt_case {
        uint16_t d1, d2;
        int side;   // -1 minus, 1 plus, 0 counter cleared
    };
    // d1 must lie from 0x8800 to 0xC7FF, otherwise only the counter is cleared. The sign of d2
    // picks the side: 0x8000 is negative and gives minus, 0 and 1 give plus. This is the reverse
    // of the course error's rule.
    const alt_case cases[] = {{0x8800, 0x8000, -1}, {0x8800, 0, 1}, {0xC7FF, 1, 1}, {0xC800, 1, 0}, {0x87FF, 1, 0}};
    for (const alt_case& k : cases) {
        SCOPED_TRACE(k.d1);
        start(7);
        set_w(STRONG, 0);
        hx_writes.clear();
        qv_set_d<uint16_t>(qvm_cpu, 1, k.d1);
        qv_set_d<uint16_t>(qvm_cpu, 2, k.d2);
        evade(0x01cce8);
        std::vector<std::pair<uint16_t, uint16_t>> g = grid_tests();
        if (!k.side) {
            EXPECT_TRUE(g.empty());
            EXPECT_EQ(written(), std::set<uint32_t>{mirror(O, -84)});
            continue;
        }
        ASSERT_EQ(g.size(), 4u);
        EXPECT_EQ(g[0].first, uint16_t(H + k.side * 0x4000));
        EXPECT_EQ(swerve(), k.side * 24) << "a free side gives its own weak swerve";
    }
}

}  // namespace

}  // namespace shot_evasion_test
