// The timed, course and aligned drives of kinds 1-4 run through their member
// table: the grid probe, the near-and-facing hand-over, the timer and the
// pick (the part every member shares), the drive targets and handler of each
// head against the steering error, kind 4's aligned minus member that always
// leaves 0, 0, 40, kind 1's timed drive b whose leading read changes nothing,
// and the units of every path.
#include <vector>

#include "tests/master/objects/family_fixture.h"

namespace drives_test {

namespace {

using namespace fam;

// The head's writes (after mirror -116) and units for a steering error e
// (the steering target minus the heading).
struct head_result {
    std::vector<mwrite> writes;
    int64_t units;
};
head_result head_of(const drive_desc& d, uint16_t e) {
    const bool neg = e & 0x8000;
    const uint16_t mag = neg ? uint16_t(-e) : e;
    const bool within = mag < kb_course_limit;
    const std::vector<mwrite> driven = {{-76, d.drive}, {-74, d.drive}, {-90, d.handler}};
    const std::vector<mwrite> idle = {{-76, 0}, {-74, 0}, {-90, kb_unaligned_handler}};
    head_result h;
    switch (d.head) {
    case KB_TIMED: return {driven, 6};
    case KB_TIMED_LEAD: return {driven, 9};
    case KB_COURSE:
        h = {driven, 11 + neg};
        if (!within) {
            h.writes.push_back({-90, kb_off_course_handler});
            h.units++;
        }
        return h;
    case KB_ALIGNED: return within ? head_result{driven, 11 + neg} : head_result{idle, 10 + neg};
    case KB_ALIGNED_FLAT:
        if (!within) return {idle, 10 + neg};
        h = {driven, 13 + neg};
        h.writes.insert(h.writes.end(), idle.begin(), idle.end());
        return h;
    case KB_TIMED_PLAIN:
    case KB_COURSE_PLAIN:
        ADD_FAILURE() << d.name << ": no model of the heads without the wander offset";
        return h;
    }
    return h;
}

enum outcome { PICK, COUNT, HAND_OVER_OUT, HAND_OVER_NOW };
struct tail_case {
    const char* what;
    std::vector<uint16_t> cells;
    uint32_t dist;
    uint16_t facing;     // the own vehicle's direction from the record minus its heading
    uint16_t timer;
    int entry;
    outcome o;
    int64_t units;       // from the probe on
};
const tail_case tails[] = {
    {"grid occupied, near and facing all the same", {1}, 0x10000, 0x0000, 5, 3, PICK, 14},
    {"grid occupied, timer 0 not counted", {0x8000}, 0x90000, 0x4000, 0, 1, PICK, 14},
    {"far: the timer goes on", {}, 0x40000, 0x0000, 5, 0, COUNT, 12},
    {"far with bit 31: timer 0 hands over", {}, 0x80000000, 0x0000, 0, 0, HAND_OVER_OUT, 14},
    {"far: timer 0x8000 becomes 0x7FFF", {}, 0x40000, 0x0000, 0x8000, 0, COUNT, 12},
    {"near, facing at 0x0FFF: hands over at once", {}, 0x3FFFF, 0x0FFF, 5, 0, HAND_OVER_NOW, 19},
    {"near, facing at -0x0FFF", {}, 0x3FFFF, 0xF001, 5, 0, HAND_OVER_NOW, 20},
    {"near, 0x1000 off is not facing", {}, 0x3FFFF, 0x1000, 5, 0, COUNT, 18},
    {"near, -0x1000 off, timer 0", {}, 0x3FFFF, 0xF000, 0, 0, HAND_OVER_OUT, 21},
    {"near, facing away (0x8000)", {}, 0x3FFFF, 0x8000, 1, 0, COUNT, 19},
};

TEST(DriveFamilies, EveryMemberProbesTestsCountsAndPicks) {
    for (const drive_desc& d : kb_drive) {
        for (const tail_case& k : tails) {
            SCOPED_TRACE(::testing::Message() << d.name << ": " << k.what);
            prepare(d.table, 4, k.cells, k.entry, 0x0C);
            record rec;
            rec.heading = 0x1234 + 0x0100 - 0x0200;   // the steering error 0x0200
            rec.timer = k.timer;
            rec.dist = k.dist;
            rec.own = own_for(rec, k.facing);
            put(rec);
            hx_result r = run(d.entry);

            head_result h = head_of(d, 0x0200);
            std::vector<mwrite> want = {{-116, 0x1334}};
            want.insert(want.end(), h.writes.begin(), h.writes.end());
            if (k.o == COUNT || k.o == HAND_OVER_OUT) want.push_back({-94, uint16_t(k.timer - 1)});
            if (k.o == PICK) {
                add_entry(want, d.table, k.entry);
            } else if (k.o != COUNT) {
                want.push_back({-92, d.hand_over});
                want.push_back({-94, 30});
            }
            EXPECT_EQ(writes(), want);
            EXPECT_TRUE(hx_calls_match(k.o == PICK ? std::vector<hx_call_want>{{AIM}, {GRID, {{HX_D2, 0x0300, HX_W}}}, {RANDOM}}
                                                   : std::vector<hx_call_want>{{AIM}, {GRID, {{HX_D2, 0x0300, HX_W}}}}));
            EXPECT_EQ(l(SEED), seed_after(k.o == PICK));
            EXPECT_EQ(own_units(r), h.units + k.units);
        }
    }
}

// The drive targets and handler against the steering error, and the probe
// angle (heading + probe, wrapping).
struct head_case {
    uint16_t heading;
    uint16_t error;   // steering target minus heading
};
const head_case heads[] = {
    {0x2000, 0x0000}, {0x2000, 0x17FF}, {0x2000, 0x1800}, {0xF800, 0xE801}, {0x1000, 0xE800},
    {0x2000, 0x8000}, {0x1000, 0x7FFF},
};

TEST(DriveFamilies, DriveTargetsFollowTheSteeringError) {
    for (const drive_desc& d : kb_drive) {
        for (const head_case& k : heads) {
            SCOPED_TRACE(::testing::Message() << d.name << std::hex << ": heading " << k.heading << ", error " << k.error);
            fresh();
            ans().bearing = uint16_t(k.heading + k.error - 0x0100);
            record rec;
            rec.heading = k.heading;
            put(rec);
            hx_result r = run(d.entry);

            head_result h = head_of(d, k.error);
            std::vector<mwrite> want = {{-116, uint16_t(k.heading + k.error)}};
            want.insert(want.end(), h.writes.begin(), h.writes.end());
            want.push_back({-94, 4});
            EXPECT_EQ(writes(), want);
            EXPECT_EQ(probes(), (std::vector<std::pair<uint16_t, uint16_t>>{{uint16_t(k.heading + d.probe), 0x0300}}));
            EXPECT_EQ(own_units(r), h.units + 12);
        }
    }
}

// Kind 4's aligned minus member leaves 0, 0, 40 whatever the error; its plus
// member drives when aligned.
TEST(DriveFamilies, Kind4AlignedMinusAlwaysLeavesTheIdleTargets) {
    for (uint16_t error : {uint16_t(0x0000), uint16_t(0x17FF), uint16_t(0xE801), uint16_t(0x1800)}) {
        for (uint32_t entry : {0x01bd20u, 0x01bde0u}) {
            SCOPED_TRACE(::testing::Message() << std::hex << entry << ": error " << error);
            fresh();
            ans().bearing = uint16_t(0x2000 + error - 0x0100);
            put(record{});
            run(entry);
            const bool plus_driving = entry == 0x01bde0 && (error == 0 || error == 0x17FF || error == 0xE801);
            EXPECT_EQ(w(MIR - 76), plus_driving ? 0x0020 : 0);
            EXPECT_EQ(w(MIR - 74), plus_driving ? 0x0020 : 0);
            EXPECT_EQ(w(MIR - 90), 40);
        }
    }
}

// Kind 1's timed drive b reads the word at 0x109800 + D4 + 54 first; what it
// holds changes nothing the routine writes.
TEST(DriveFamilies, TimedDriveBsLeadingReadChangesNothing) {
    std::vector<std::vector<mwrite>> seen;
    for (uint16_t v : {uint16_t(0x0000), uint16_t(0x8000), uint16_t(0xFFFF)}) {
        fresh();
        set_w(0x109800 + O + 54, v);
        record rec;
        rec.dist = 0x3FFFF;
        rec.own = own_for(rec, 0x0800);
        put(rec);
        bool read = false;
        hx_watch(qvm_rt, HX_READS, 0x109800 + O + 54, 0x109800 + O + 56, [&](const hx_access&) { read = true; });
        hx_result r = run(0x018be0);
        EXPECT_TRUE(read);
        EXPECT_EQ(own_units(r), 9 + 19);
        seen.push_back(writes());
    }
    EXPECT_EQ(seen[0], seen[1]);
    EXPECT_EQ(seen[0], seen[2]);
}

}  // namespace

}  // namespace drives_test
