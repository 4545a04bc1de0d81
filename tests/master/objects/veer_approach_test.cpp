// The veer pairs of kinds 1-4 and the approach routines of kinds 1 and 4
// run through their member tables: the stores made on every call (kind 1's
// veer also publishes mirror -38), the probe ahead, the dwell limit, the
// near-and-facing hand-over by bit 1 of the frame counter, the timer, the
// picks and the units of every path, against each member's own angle, value,
// dwell limit and table written out here.
#include <iterator>
#include <vector>

#include "tests/master/objects/family_fixture.h"

namespace veer_approach_test {

namespace {

using namespace fam;

// The outcomes differ in what is stored after the common words: V_BLOCKED sets a new state and
// timer, V_COUNT stores the timer less one, V_PICK goes to the follow-up table without touching
// the timer first, and V_COUNT_PICK does both.
enum veer_outcome { V_BLOCKED, V_COUNT, V_PICK, V_COUNT_PICK };
struct veer_case {
    const char* what;
    std::vector<uint16_t> cells;
    // The offset lets one row serve members whose limits are 20, 30, 40 or 60. 99 is a marker and
    // is never added.
    int dwell_from_limit;   // mirror -34 = limit + this (0xFFFF when 99)
    uint16_t timer, bearing38;
    int entry;
    veer_outcome o;
    int64_t units;          // kinds 2-4 (kind 1: one more)
};
// The order of the tests shows in the rows: the block comes before the dwell, and the dwell before
// the timer. The timer runs out on the step from 0 to 0xFFFF, so 0x8000 goes on although it is
// negative as a signed word.
const veer_case veer_cases[] = {
    {"blocked ahead, whatever the dwell and the timer", {1}, 0, 0, 0x3000, 0, V_BLOCKED, 15},
    {"dwell below the limit, the timer goes on", {}, -1, 5, 0x3000, 0, V_COUNT, 16},
    {"timer 0x8000 becomes 0x7FFF", {}, -1, 0x8000, 0x3000, 0, V_COUNT, 16},
    {"the dwell at the limit picks at once", {}, 0, 5, 0x3000, 2, V_PICK, 21},
    {"a dwell of 0xFFFF is above the limit (unsigned)", {}, 99, 5, 0xF000, 3, V_PICK, 21},
    {"timer 0 picks on the same call", {}, -5, 0, 0x1000, 1, V_COUNT_PICK, 23},
    {"the steering target wraps", {}, -1, 3, 0xF000, 0, V_COUNT, 16},
    {"the steering target wraps the other way", {}, -1, 3, 0x1000, 0, V_COUNT, 16},
};

// The members as the program has them: the angle added to mirror -38, the
// mirror -90 value, the dwell limit and the follow-up table; kind 1 also
// publishes mirror -38.
struct veer_member {
    const char* name;
    uint32_t entry;
    uint16_t turn;
    uint16_t handler, dwell;
    bool publish;
    uint32_t table;
};
// The minus turns are the plus turns negated in 16 bits, 0xe800 being -0x1800. The dwell limits
// are not symmetric: kinds 3 and 4 have 20 on the plus side and 30 on the minus side.
const veer_member veer_members[] = {
    {"kind1_plus", 0x018c8e, 0x0c00, 12, 60, true, 0x018d04},
    {"kind1_minus", 0x018d14, 0xf400, 12, 60, true, 0x018d8a},
    {"kind2_plus", 0x019c1c, 0x1800, 0, 40, false, 0x019c8c},
    {"kind2_minus", 0x019c9c, 0xe800, 0, 40, false, 0x019d0c},
    {"kind3_plus", 0x01ab22, 0x1800, 0, 20, false, 0x01ab92},
    {"kind3_minus", 0x01aba2, 0xe800, 0, 30, false, 0x01ac12},
    {"kind4_plus", 0x01bc20, 0x1800, 0, 20, false, 0x01bc90},
    {"kind4_minus", 0x01bca0, 0xe800, 0, 30, false, 0x01bd10},
};

TEST(VeerFamily, EveryMemberHoldsItsCourseUntilBlockedOrDone) {
    // A member in the fixture's table without a row here, or the reverse, stops the test before a
    // run.
    ASSERT_EQ(std::size(kb_veer), std::size(veer_members));
    for (const veer_member& d : veer_members) {
        for (const veer_case& k : veer_cases) {
            SCOPED_TRACE(::testing::Message() << d.name << ": " << k.what);
            prepare(d.table, 4, k.cells, k.entry, 0x0C);
            record rec;
            rec.heading = 0x5000;
            rec.timer = k.timer;
            rec.bearing38 = k.bearing38;
            // At a limit of 60 the offset -1 gives 59, the last dwell that does not pick. 0xFFFF
            // would be -1 in a signed comparison and stay below the limit.
            rec.dwell = k.dwell_from_limit == 99 ? 0xFFFF : uint16_t(d.dwell + k.dwell_from_limit);
            put(rec);
            hx_result r = run(d.entry);

            // The stores are compared as a sequence, so their order counts, and kind 1's published
            // word has to come first.
            std::vector<mwrite> want;
            if (d.publish) want.push_back({int(kb_veer_published), k.bearing38});
            // The sum is cut to 16 bits as a heading wraps: 0xF000 + 0x1800 is 0x0800, and 0x1000
            // + 0xE800 is 0xF800. Kind 1's smaller turn does not wrap in these two rows.
            want.insert(want.end(), {{-116, uint16_t(k.bearing38 + d.turn)}, {-76, 0}, {-74, 0}, {-90, d.handler}});
            if (k.o == V_COUNT || k.o == V_COUNT_PICK) want.push_back({-94, uint16_t(k.timer - 1)});
            if (k.o == V_BLOCKED) {
                // A blocked course leaves the old timer uncounted and replaces it with 40.
                want.insert(want.end(), {{-92, 0}, {-94, 40}});
            } else if (k.o != V_COUNT) {
                add_entry(want, d.table, k.entry);
            }
            EXPECT_EQ(writes(), want);
            // The probe looks along the present heading 0x5000, not along the new steering target,
            // and is made once on every path, picks included.
            EXPECT_EQ(probes(), (std::vector<std::pair<uint16_t, uint16_t>>{{0x5000, 0x0300}}));
            const bool picked = k.o == V_PICK || k.o == V_COUNT_PICK;
            EXPECT_EQ(hx_calls_to(RANDOM), picked ? 1 : 0);
            // The seed may move only with a pick; a draw on another path would change every later
            // random choice.
            EXPECT_EQ(l(SEED), seed_after(picked));
            EXPECT_EQ(own_units(r), k.units + (d.publish ? 1 : 0));
        }
    }
}

// A_OUT and A_NEAR_12 end in the same state 12 with timer 30. They differ in that A_OUT has
// counted the timer down first.
enum approach_outcome { A_PICK, A_COUNT, A_OUT, A_NEAR_32, A_NEAR_12 };
struct approach_case {
    const char* what;
    std::vector<uint16_t> cells;
    uint32_t dist;
    uint16_t heading, facing, frame, timer;
    int entry;
    approach_outcome o;
    int64_t units;
};
// Near means a distance below 0x40000, compared unsigned, so 0x80000000 is far. Facing means less
// than 0x1000 to either side. The frame value 0xFFFD has bit 1 alone clear, which shows that no
// other bit chooses between 32 and 12.
const approach_case approach_cases[] = {
    {"blocked ahead, near and facing all the same", {1}, 0x10000, 0x2000, 0x0000, 2, 5, 3, A_PICK, 19},
    {"far: the timer goes on", {}, 0x40000, 0x2000, 0x0000, 2, 5, 0, A_COUNT, 17},
    {"far with bit 31: timer 0 hands over to 12", {}, 0x80000000, 0x2000, 0x0000, 2, 0, 0, A_OUT, 19},
    {"far: timer 0x8000 becomes 0x7FFF", {}, 0x40000, 0x2000, 0x0000, 2, 0x8000, 0, A_COUNT, 17},
    {"near, facing at 0x0FFF, frame bit 1 set", {}, 0x3FFFF, 0x2000, 0x0FFF, 0x0002, 5, 0, A_NEAR_32, 26},
    {"near, facing at -0x0FFF, frame bit 1 clear", {}, 0x3FFFF, 0x2000, 0xF001, 0xFFFD, 5, 0, A_NEAR_12, 27},
    {"heading 0xF800, the own vehicle at 0x0800: not facing", {}, 0x3FFFF, 0xF800, 0x1000, 2, 5, 0, A_COUNT, 23},
    {"heading 0xF800, the own vehicle at 0x0700: facing", {}, 0x3FFFF, 0xF800, 0x0F00, 2, 5, 0, A_NEAR_32, 26},
    {"near, -0x1000 off, timer 0", {}, 0x3FFFF, 0x2000, 0xF000, 2, 0, 0, A_OUT, 26},
    {"near, facing away", {}, 0x3FFFF, 0x2000, 0x8000, 2, 5, 0, A_COUNT, 24},
};

// The members as the program has them: entry and follow-up table.
struct approach_member {
    const char* name;
    uint32_t entry, table;
};
const approach_member approach_members[] = {
    {"kind1", 0x018908, 0x0189ac},
    {"kind4", 0x01b8fc, 0x01b9a0},
};

TEST(ApproachFamily, EveryMemberApproachesAndHandsOver) {
    ASSERT_EQ(std::size(kb_approach), std::size(approach_members));
    for (const approach_member& d : approach_members) {
        for (const approach_case& k : approach_cases) {
            SCOPED_TRACE(::testing::Message() << d.name << ": " << k.what);
            prepare(d.table, 4, k.cells, k.entry, 0x0C);
            ans().bearing = 0x1000;
            set_w(kb_frame_count, k.frame);
            record rec;
            rec.heading = k.heading;
            rec.timer = k.timer;
            rec.dist = k.dist;
            // The heading has to be in rec before this call, since facing is counted from it:
            // 0xF800 + 0x1000 wraps to 0x0800 for the row just outside the limit.
            rec.own = own_for(rec, k.facing);
            put(rec);
            hx_result r = run(d.entry);

            // These four stores are the same in every row, blocked or not, and do not depend on
            // the heading. 0xF800 is the answered bearing 0x1000 less 0x1800 in 16 bits.
            std::vector<mwrite> want = {{-116, 0xF800}, {-76, 0xFFF0}, {-74, 0xFFF0}, {-90, 0}};
            // The near hand-overs do not count the timer. With A_OUT mirror -94 is written twice,
            // first 0xFFFF and then 30.
            if (k.o == A_COUNT || k.o == A_OUT) want.push_back({-94, uint16_t(k.timer - 1)});
            if (k.o == A_PICK) {
                add_entry(want, d.table, k.entry);
            } else if (k.o == A_NEAR_32) {
                want.insert(want.end(), {{-92, 32}, {-94, 50}});
            } else if (k.o != A_COUNT) {
                want.insert(want.end(), {{-92, 12}, {-94, 30}});
            }
            EXPECT_EQ(writes(), want);
            EXPECT_EQ(probes(), (std::vector<std::pair<uint16_t, uint16_t>>{{k.heading, 0x0300}}));
            // Here it is the blocked path that picks from the table, where a blocked veer goes to
            // state 0 without a random draw.
            EXPECT_EQ(hx_calls_to(RANDOM), k.o == A_PICK ? 1 : 0);
            EXPECT_EQ(l(SEED), seed_after(k.o == A_PICK));
            EXPECT_EQ(own_units(r), k.units);
        }
    }
}

}  // namespace

}  // namespace veer_approach_test
