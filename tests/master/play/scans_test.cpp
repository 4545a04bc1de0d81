// The play scans: nearest record in the view cone, shot bearing scan and its
// warnings, time warning, facing scan. Records and mirror words are
// synthetic; the arc tangent is a stub that hands back chosen angles.
#include <deque>

#include "tests/master/play/play_fixture.h"

namespace scans_test {

namespace {

using namespace pt;

// Small stages of records are written to shared memory and to the mirror, a scan routine is run on
// them, and the tests check the record it chose, the flags and the hold-off counters. stage() sets
// the range and the own side, rec() fills one record. The fixtures build on each other: Scans sets
// the camera and marker values, Bearing adds the arc tangent stub, Time adds the limit tables.
// Tests that loop over cases call SetUp() again for each, because a run leaves counters and flags
// behind.
constexpr uint32_t CONE = 0x032BA0, CONE_REC0 = 0x032B96, SCAN = 0x032C6C, SCAN_OBJS = 0x032C5C;
constexpr uint32_t COUNTDOWN = 0x032D88, TIME = 0x032DCE, TIME_B = 0x032DC6, FACING = 0x032E58,
                   FACING_ONE = 0x032E4C;
constexpr uint32_t SHARED = 0x904000, MIRROR = 0x107880, ATAN2 = 0x02A0B4;
constexpr uint32_t FIRST = 0x900A10, COUNT = 0x900A00, OWN = 0x90020E, SIDE = 0x900222, ONE = 0x900216;
constexpr uint32_t CAMERA = 0x100B02, HALF = 0x103B18;
constexpr uint32_t CHOSEN = 0x901C10, REL = 0x901C12, BETTER = 0x901C14, IN_CONE = 0x901C1E;

// A record of the stage: flags +20, side +80, mirror +64 (distance) and +72 (bearing).
void rec(uint16_t off, uint16_t flags, uint16_t side, uint32_t dist, uint16_t bearing) {
    set_w(SHARED + off + 20, flags);
    set_w(SHARED + off + 80, side);
    set_l(MIRROR + off + 64, dist);
    set_w(MIRROR + off + 72, bearing);
}
void stage(uint16_t first, uint16_t n, uint16_t own = 0) {
    set_w(FIRST, first);
    // The count is stored less one, as the scan's loop counter, which ends at 0xFFFF. So n must be
    // at least 1.
    set_w(COUNT, uint16_t(n - 1));
    set_w(OWN, own);
    // Records given side 7 in rec() pass the cone scan's side test, another value makes them fail
    // it.
    set_w(SIDE, 7);
}

class Scans : public Play {
protected:
    void SetUp() override {
        Play::SetUp();
        set_w(CAMERA, 0x4000);
        set_w(HALF, 0x0C00);
        // Markers, not real inputs: a word that still holds its marker after a run was not
        // written.
        set_w(BETTER, 0x5555);
        set_w(REL, 0x6666);
    }
};

// ---- nearest record in the view cone ----

struct cone_case {
    const char* what;
    uint16_t rel;          // bearing of the record relative to the camera
    bool chosen, in_cone;
};
// Both edges are outside: the relative bearing must lie strictly between -0x0C00 and 0x0C00.
// 0x8000 is its own negative in 16 bits, so taking the absolute value leaves it negative and a
// plain signed compare would let it in.
const cone_case edges[] = {
    {"on the half-angle", 0x0C00, false, false},
    {"just inside", 0x0BFF, true, true},
    {"on minus the half-angle", 0xF400, false, false},
    {"just inside on the left", 0xF401, true, true},
    {"ahead", 0x0000, true, true},
    {"0x8000 stays negative", 0x8000, false, false},
};

TEST_F(Scans, ConeEdgesAndTheInTheConeFlag) {
    for (const cone_case& k : edges) {
        SetUp();
        stage(0x1000, 1);
        rec(0x1000, 6, 7, 0x1000, uint16_t(0x4000 + k.rel));
        hx_fill_registers(qvm_cpu);
        hx_result r = run(CONE);
        EXPECT_EQ(w(CHOSEN), k.chosen ? 0x1000 : 0xFFFF) << k.what;
        EXPECT_EQ(w(IN_CONE), k.in_cone ? 1 : 0) << k.what;
        EXPECT_EQ(w(REL), k.rel) << k.what;
        EXPECT_EQ(w(BETTER), k.chosen ? 0 : 0x5555) << k.what;
        EXPECT_EQ(qv_d<uint16_t>(qvm_cpu, 5), w(CHOSEN));
        // D6 holds the best distance so far and starts at the bound, so with nothing chosen the
        // bound itself is left.
        EXPECT_EQ(qv_d(qvm_cpu, 6), k.chosen ? 0x1000u : 0x04000000u);
        EXPECT_EQ(qv_d<uint16_t>(qvm_cpu, 3), w(IN_CONE));
        // D4 is the offset of the next record. Records are 0x100 apart, so one record from 0x1000
        // ends at 0x1100.
        EXPECT_EQ(qv_d<uint16_t>(qvm_cpu, 4), 0x1100);
        EXPECT_EQ(qv_d<uint16_t>(qvm_cpu, 7), 0xFFFF);
        EXPECT_EQ(qv_a(qvm_cpu, 2), SHARED);
        EXPECT_EQ(qv_a(qvm_cpu, 3), MIRROR);
        hx_expect_kept(qvm_cpu, 0, 0x73);
        std::set<uint32_t> want{CHOSEN, REL, IN_CONE};
        // The relative bearing is written even for a record outside the cone, but this word only
        // when a record is taken.
        if (k.chosen) want.insert(BETTER);
        EXPECT_EQ(written(), want) << k.what;
        (void)r;
    }
}

// 0x1000 is taken at 0x300, 0x1200 replaces it at 0x200, and 0x1400 replaces that at the same
// distance, so the compare must accept equal values. The two records at 0x100 are nearer but are
// skipped.
TEST_F(Scans, ConeTakesTheNearestAndTheLaterOfTwoEqualOnes) {
    stage(0x1000, 5, 0x1100);
    rec(0x1000, 2, 7, 0x300, 0x4000);
    rec(0x1100, 6, 7, 0x100, 0x4000);     // the own record: skipped
    rec(0x1200, 4, 7, 0x200, 0x4100);
    rec(0x1300, 6, 8, 0x100, 0x4000);     // the other side
    rec(0x1400, 6, 7, 0x200, 0x4200);
    run(CONE);
    EXPECT_EQ(w(CHOSEN), 0x1400);
    EXPECT_EQ(qv_d(qvm_cpu, 6), 0x200u);
    EXPECT_EQ(w(REL), 0x0200);
}

TEST_F(Scans, ConeDistanceBoundAdmitsExactly0x4000000) {
    stage(0x1000, 2);
    rec(0x1000, 6, 7, 0x04000001, 0x4000);
    rec(0x1100, 0, 7, 0x10, 0x4000);      // inactive
    run(CONE);
    EXPECT_EQ(w(CHOSEN), 0xFFFF);
    EXPECT_EQ(w(IN_CONE), 0);
    // Only the distance changes, by one, and the record is now accepted: the bound is inclusive,
    // as the compare with the best distance is.
    rec(0x1000, 6, 7, 0x04000000, 0x4000);
    run(CONE);
    EXPECT_EQ(w(CHOSEN), 0x1000);
}

// Record 0x1000 is nearest and is chosen, but bit 9 (0x200) in its flags keeps the in-cone word at
// 0. The farther record 0x1100 is still examined and leaves its own bearing, 0x4100 - 0x4000.
TEST_F(Scans, ConeChosenWithBit9LeavesTheFlagAndTheLastBearing) {
    stage(0x1000, 2);
    rec(0x1000, 0x206, 7, 0x100, 0x4010);
    rec(0x1100, 6, 7, 0x900, 0x4100);
    run(CONE);
    EXPECT_EQ(w(CHOSEN), 0x1000);
    EXPECT_EQ(w(IN_CONE), 0);
    EXPECT_EQ(w(REL), 0x0100) << "written for the last record that passed, not the chosen one";
}

TEST_F(Scans, ConeOverTheTwoVehicleRecordsSkipsTheOwnCabinet) {
    for (uint16_t own : {uint16_t(0), uint16_t(0x100)}) {
        SetUp();
        stage(0x1000, 3, own);   // the full range is not looked at
        rec(0x0000, 6, 7, 0x100, 0x4000);
        rec(0x0100, 6, 7, 0x100, 0x4000);
        rec(0x1000, 6, 7, 0x10, 0x4000);
        run(CONE_REC0);
        // Offset 0 is a valid choice here, which is why "none" is 0xFFFF and not 0.
        EXPECT_EQ(w(CHOSEN), own ? 0 : 0x100);
        EXPECT_EQ(qv_d<uint16_t>(qvm_cpu, 4), 0x200);
    }
}

// ---- shot bearing scan ----

std::deque<uint16_t> angles;   // what the arc tangent stub answers, in turn
std::vector<std::pair<int16_t, int16_t>> atan_args;

void stub_atan2() {
    hx_stub(qvm_rt, ATAN2, [] {
        atan_args.push_back({int16_t(qv_d<uint16_t>(qvm_cpu, 0)), int16_t(qv_d<uint16_t>(qvm_cpu, 1))});
        // With no angle queued the stub answers 0x4000, which is not ahead but does count as
        // pointed away for a close shot.
        qv_set_d<uint16_t>(qvm_cpu, 0, angles.empty() ? 0x4000 : angles.front());
        if (!angles.empty()) angles.pop_front();
        // D1 is spoiled on purpose: a scan that expected its argument back after the call would
        // fail.
        qv_set_d<uint16_t>(qvm_cpu, 1, 0xBEEF);   // the callee may change D1
    });
}
// A shot of a record: k = 0 first, 1 second; heading 0x8000 makes the stub's
// angle the relative one.
void shot(uint16_t off, int k, int16_t dx, int16_t dz) {
    // A record holds two shots, at +24 and +48, each with x, z and heading in its first three
    // words.
    uint32_t s = SHARED + off + (k ? 48 : 24);
    // Positions are built around the own vehicle's 0x3000 and 0x7000, so the scan's differences
    // come out as dx and dz. The cast lets them wrap at 16 bits.
    set_w(s, uint16_t(0x3000 + dx));
    set_w(s + 2, uint16_t(0x7000 + dz));
    set_w(s + 4, 0x8000);
}

class Bearing : public Scans {
protected:
    void SetUp() override {
        Scans::SetUp();
        // These two are globals and outlive a test, so angles or arguments left from an earlier
        // case would shift the next one.
        angles.clear();
        atan_args.clear();
        stub_atan2();
        set_w(0x100100, 0x3000);
        set_w(0x100102, 0x7000);
        set_w(ONE, 0x1000);
        stage(0x1000, 1);
        rec(0x1000, 6, 7, 0, 0);
    }
};

struct warn_case {
    const char* what;
    int16_t dx, dz;
    uint16_t angle;
    bool ahead, near;
};
// Ahead is the half-open range from -0x1000 up to but not including 0x1000. Near needs a distance
// below 512 and an angle outside -0x3000 to 0x2FFF, so 0x3000 and 0xCFFF warn while 0x2FFF and
// 0xD000 do not. A close shot that is ahead gives only the first warning.
const warn_case warns[] = {
    {"straight at it", 0x400, 0, 0x0000, true, false},
    {"on +0x1000", 0x400, 0, 0x1000, false, false},
    {"on -0x1000", 0x400, 0, 0xF000, true, false},
    {"close and pointed away", 0x1FF, 0, 0x3000, false, true},
    {"close, just inside 0x2FFF", 0, 0x1FF, 0x2FFF, false, false},
    {"close, on -0x3000", 0, -0x1FF, 0xD000, false, false},
    {"close, beyond -0x3000", 0, -0x1FF, 0xCFFF, false, true},
    {"distance exactly 512", 0x200, 0, 0x8000, false, false},
    {"close and ahead", 0x10, 0x10, 0x0800, true, false},
    {"wrapping dx", -0x7FF0, 0, 0x8000, false, false},
};

TEST_F(Bearing, WarningsByAngleAndDistance) {
    for (const warn_case& k : warns) {
        SetUp();
        shot(0x1000, 0, k.dx, k.dz);
        angles = {k.angle};
        hx_fill_registers(qvm_cpu);
        run(SCAN);
        EXPECT_EQ(w(0x102020), k.ahead ? 1 : 0) << k.what;
        EXPECT_EQ(w(0x102050), k.near ? 1 : 0) << k.what;
        // A warning starts its hold-off at 20 or 60, and the tail of the same scan already takes
        // one off.
        EXPECT_EQ(w(0x1009A0), k.ahead ? 19 : 0) << k.what;
        EXPECT_EQ(w(0x1009A6), k.near ? 59 : 0) << k.what;
        ASSERT_EQ(atan_args.size(), 1u);
        EXPECT_EQ(atan_args[0].first, k.dx);
        EXPECT_EQ(atan_args[0].second, k.dz);
        EXPECT_EQ(qv_d<uint16_t>(qvm_cpu, 4), 0x1100);
        EXPECT_EQ(qv_d<uint16_t>(qvm_cpu, 7), 0xFFFF);
        EXPECT_EQ(qv_a(qvm_cpu, 2), SHARED);
        hx_expect_kept(qvm_cpu, 0x60, 0x7B);
    }
}

TEST_F(Bearing, EachWarningAtMostOncePerScanAndShotsWithXZeroSkipped) {
    stage(0x1000, 3);
    rec(0x1100, 6, 7, 0, 0);
    rec(0x1200, 6, 7, 0, 0);
    shot(0x1000, 0, 0x400, 0);      // ahead
    shot(0x1000, 1, 0x100, 0);      // near
    shot(0x1100, 0, 0x400, 0);      // ahead again: held off
    shot(0x1200, 1, 0x100, 0);
    // This overwrites the x that shot() has just set. Without it the shot would cost a fourth arc
    // tangent call.
    set_w(SHARED + 0x1200 + 48, 0); // x = 0: no shot at all
    angles = {0x0000, 0x4000, 0x0000};
    run(SCAN_OBJS);
    // The shot of 0x1100 still has its angle worked out. The running hold-off only stops the
    // second warning from being written.
    EXPECT_EQ(atan_args.size(), 3u);
    EXPECT_EQ(pt::calls(ATAN2), 3);
    EXPECT_EQ(w(0x1009A0), 19);
    EXPECT_EQ(w(0x1009A6), 59);
    EXPECT_EQ(writes(0x102020).size(), 1u);
    EXPECT_EQ(writes(0x102050).size(), 1u);
}

// The hold-off is tested before the tail counts it down: a value of 1 still blocks this scan's
// warning and reaches 0 only afterwards.
TEST_F(Bearing, RunningHoldOffBlocksItsWarningAndRunsOut) {
    set_w(0x1009A0, 1);
    set_w(0x1009A6, 2);
    shot(0x1000, 0, 0x10, 0);
    angles = {0x0000};
    run(SCAN);
    EXPECT_EQ(w(0x102020), 0);
    EXPECT_EQ(w(0x1009A0), 0);
    EXPECT_EQ(w(0x1009A6), 1);
}

// The counter at 0x1009A2 writes 0xFFFF to 0x102020 on going from 1 to 0, and at 0 the fragment
// goes straight to the tail. The tail's four instructions run both times and lower 0x1009A6.
TEST_F(Bearing, UnreachedCountdownFragmentEndsInTheScansTail) {
    set_w(0x1009A2, 1);
    set_w(0x1009A6, 3);
    hx_result r = run(COUNTDOWN);
    EXPECT_EQ(w(0x1009A2), 0);
    EXPECT_EQ(w(0x102020), 0xFFFF);
    EXPECT_EQ(w(0x1009A6), 2);
    EXPECT_EQ(r.insns, 6 + 4);
    set_w(0x1009A2, 0);
    r = run(COUNTDOWN);
    EXPECT_EQ(w(0x1009A6), 1);
    EXPECT_EQ(r.insns, 2 + 4);
}

// ---- time warning ----

class Time : public Scans {
protected:
    void SetUp() override {
        Scans::SetUp();
        for (uint32_t i = 0; i < 6; i++) {
            // Two tables of six limits lie back to back. The planted values show both table and
            // index: index 2 reads 102 from the first and 202 from the second.
            hx_rom_w16(BOARD_MASTER, 0x032E34 + 2 * i, uint16_t(100 + i));
            hx_rom_w16(BOARD_MASTER, 0x032E40 + 2 * i, uint16_t(200 + i));
        }
        set_w(0x900210, 2);
        set_w(0x100964, 1);
    }
};

struct time_case {
    const char* what;
    uint32_t entry;
    uint16_t mode, energy, running, countdown;
    uint16_t flag, countdown_after;
    bool request;
};
// The flag is set for an energy from 0 to the limit inclusive, and a negative one clears it. A
// request also needs the bout running and the countdown at 0, and then reloads the countdown with
// 300.
const time_case times[] = {
    {"at the limit", TIME, 0, 102, 1, 0, 1, 300, true},
    {"above the limit", TIME, 0, 103, 1, 0, 0, 0, false},
    {"negative energy", TIME, 0, 0x8000, 1, 0, 0, 0, false},
    {"counting down", TIME, 0, 5, 1, 7, 1, 6, false},
    {"bout not running", TIME, 0, 5, 0, 0, 1, 0, false},
    {"second table", TIME, 1, 202, 1, 0, 1, 300, true},
    {"second table, above", TIME, 1, 203, 1, 0, 0, 0, false},
    {"entry b ignores the mode", TIME_B, 1, 103, 1, 0, 0, 0, false},
    {"entry b at the first limit", TIME_B, 1, 102, 1, 0, 1, 300, true},
};

TEST_F(Time, WarningFlagAndRequest) {
    for (const time_case& k : times) {
        SetUp();
        set_w(0x902010, k.mode);
        set_w(0x901D02, k.energy);
        set_w(0x100964, k.running);
        set_w(0x102102, k.countdown);
        set_w(0x901C02, 0x5555);
        // The pattern has non-zero values only in the odd bytes, the ones the dual-port RAM keeps,
        // so it reads back whole when no request is made.
        set_l(0xA0043C, 0x00EE00EE);
        hx_fill_registers(qvm_cpu);
        run(k.entry);
        EXPECT_EQ(w(0x901C02), k.flag) << k.what;
        EXPECT_EQ(w(0x102102), k.countdown_after) << k.what;
        EXPECT_EQ(l(0xA0043C), k.request ? 0x00260040u : 0x00EE00EEu) << k.what;
        bool second = k.mode && k.entry == TIME;
        EXPECT_EQ(qv_a(qvm_cpu, 0), second ? 0x032E40u : 0x032E34u) << k.what;
        EXPECT_EQ(qv_d<uint16_t>(qvm_cpu, 0), (second ? 200 : 100) + 2) << k.what;
        EXPECT_EQ(qv_d<uint16_t>(qvm_cpu, 5), k.flag);
        hx_expect_kept(qvm_cpu, 0xDE, 0x7E);
    }
}

TEST_F(Time, RequestEvery301FramesWhileTheWarningLasts) {
    set_w(0x901D02, 50);
    std::vector<int> frames;
    for (int f = 1; f <= 700; f++) {
        hx_writes.clear();
        run(TIME_B);
        if (!writes(0xA0043C).empty()) frames.push_back(f);
    }
    // The request in frame 1 loads 300, frames 2 to 301 count it down to 0, and frame 302 is the
    // first that may ask again.
    EXPECT_EQ(frames, (std::vector<int>{1, 302, 603}));
}

// ---- facing scan ----

TEST_F(Scans, FacingScanCountsMutualFacingUpTo90) {
    stage(0x1000, 1);
    set_w(0x100106, 0x2000);                     // own heading
    rec(0x1000, 6, 7, 0x0FFFFF, 0x2000);         // bearing from the own vehicle
    // 0xA000 is the own heading 0x2000 plus half a turn, so the two face each other exactly.
    set_w(SHARED + 0x1000 + 10, 0xA000);         // record heads back at it
    set_w(0x901D02, 100);
    for (int f = 1; f <= 91; f++) {
        run(FACING);
        EXPECT_EQ(w(0x901C02), 1);
        // The count reaches 89, the 90th frame puts it back to 0 and the 91st gives 1.
        EXPECT_EQ(w(0x10D32C), f < 90 ? f : f - 90) << f;
    }
    set_l(MIRROR + 0x1000 + 64, 0x100000);       // no longer close: the count restarts
    run(FACING);
    EXPECT_EQ(w(0x10D32C), 0);
    // Distance affects only the count. The facing flag stays set at 0x100000 and falls only when
    // the heading is off.
    EXPECT_EQ(w(0x901C02), 1);
    set_w(SHARED + 0x1000 + 10, 0xA000 - 0x0C00);   // heading off by 0x0C00: not facing
    run(FACING);
    EXPECT_EQ(w(0x901C02), 0);
}

TEST_F(Scans, FacingScanOneRunsTheTableWordsInFrontOfItsEntryThroughTheExecutor) {
    // The table's words as the ROM might hold them: nop x 3, ori.b #0,d0, nop.
    for (uint32_t a : {0x032E40u, 0x032E42u, 0x032E44u, 0x032E4Au}) hx_rom_w16(BOARD_MASTER, a, 0x4E71);
    // Two zero words make one ori.b #0,d0, so the six table words run as five instructions, the
    // five extra ones expected below.
    hx_rom_w16(BOARD_MASTER, 0x032E46, 0x0000);
    hx_rom_w16(BOARD_MASTER, 0x032E48, 0x0000);
    set_w(ONE, 0x1000);
    // The stage has three records, but this entry must look at one only, so D4 has to end at
    // 0x1100 and not at 0x1300.
    stage(0x1000, 3);
    rec(0x1000, 0, 7, 0, 0);
    hx_result from_entry = run(FACING_ONE);
    hx_result from_table = run(0x032E40);
    EXPECT_EQ(from_table.insns, from_entry.insns + 5);
    EXPECT_EQ(w(0x901C02), 0);
    EXPECT_EQ(qv_d<uint16_t>(qvm_cpu, 4), 0x1100) << "one record, from 0x900216";
}

}  // namespace

}  // namespace scans_test
