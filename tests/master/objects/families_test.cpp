// What every member of the behaviour families (chase, side watch, drives,
// veer, approach, kind 1's halt) owes its kind manager: A2, A3, A4, D4 and
// D7 come back, and a run that yields at every budget check (before each
// call, at the backward branches) ends as a run in one slice does.
#include <set>
#include <utility>
#include <vector>

#include "cpu68k/qv_kit.h"
#include "tests/master/objects/family_fixture.h"

namespace families_test {

namespace {

using namespace fam;

std::vector<uint32_t> every_entry() {
    std::vector<uint32_t> v;
    for (const chase_desc& d : kb_chase) v.push_back(d.entry);
    for (const side_watch_desc& d : kb_side_watch) v.push_back(d.entry);
    for (const drive_desc& d : kb_drive) v.push_back(d.entry);
    for (const veer_desc& d : kb_veer) v.push_back(d.entry);
    for (const approach_desc& d : kb_approach) v.push_back(d.entry);
    v.push_back(0x018a70);
    return v;
}

// A record near and facing the own vehicle with timer 0, the target record
// near and behind it, and the second probe occupied: the long paths, with
// the backward branches of the drives and the approach taken.
void long_path() {
    record rec;
    rec.timer = 0;
    rec.dist = 0x10000;
    rec.own = own_for(rec, 0);
    put(rec);
    set_l(0x10cc74, 0x10000);
    set_w(0x10cc78, 0xA000);
    set_w(kb_frame_count, 0);
    ans().cells = {0, 1};
}

TEST(BehaviourFamilies, EveryMemberKeepsTheManagersRegisters) {
    for (uint32_t entry : every_entry()) {
        SCOPED_TRACE(::testing::Message() << std::hex << entry);
        fresh();
        long_path();
        qv_set_a(qvm_cpu, 4, 0x109800);
        qv_set_d<uint32_t>(qvm_cpu, 7, 0x77777777);
        const uint32_t d4 = qv_d(qvm_cpu, 4);
        run(entry);
        EXPECT_EQ(qv_a(qvm_cpu, 2), 0x904000u);
        EXPECT_EQ(qv_a(qvm_cpu, 3), 0x107880u);
        EXPECT_EQ(qv_a(qvm_cpu, 4), 0x109800u);
        EXPECT_EQ(qv_d(qvm_cpu, 4), d4);
        EXPECT_EQ(qv_d(qvm_cpu, 7), 0x77777777u);
    }
}

TEST(BehaviourFamilies, YieldingAtEveryCheckChangesNothing) {
    for (uint32_t entry : every_entry()) {
        SCOPED_TRACE(::testing::Message() << std::hex << entry);
        fresh();
        long_path();
        hx_result one = run(entry);
        std::vector<mwrite> in_one = writes();

        fresh();
        long_path();
        hx_writes.clear();
        hx_calls.clear();
        hx_opts o;
        o.sp = SP;
        o.per_slice = 1;
        hx_result many = hx_run(qvm_rt, entry, o);
        EXPECT_TRUE(many.returned && many.balanced);
        EXPECT_EQ(many.fatal, 0);
        EXPECT_GT(many.slices, 1);
        EXPECT_EQ(many.insns, one.insns);
        EXPECT_EQ(writes(), in_one);
    }
}

// The kind 7 copies have no wander offset: from the steering store on, every
// instruction lies 4 bytes before the one of the copies with it, and so do
// their branches and branch targets (the noted branches of the program).
TEST(BehaviourFamilies, KindSevenCopiesBranchFromAndToTheirOwnSteps) {
    std::set<std::pair<uint32_t, uint32_t>> noted;
    const qv_edge_span s = qv_branches();
    for (const qv_edge* e = s.begin; e && e != s.end; e++)
        if (e->program == QV_EDGE_MASTER) noted.insert({e->at, e->target});
    const std::pair<uint32_t, uint32_t> want[] = {
        // master_kind7_course_drive_minus: bpl over the negation, bcs to the probe
        {0x0215a0, 0x0215a4}, {0x0215a8, 0x0215b0},
        // master_kind7_course_drive_plus
        {0x021654, 0x021658}, {0x02165c, 0x021664},
        // master_kind7_halt: far to the countdown, behind to the end, counting to the rts
        {0x02131c, 0x021332}, {0x021330, 0x021338}, {0x021336, 0x021344},
    };
    for (const auto& b : want) EXPECT_TRUE(noted.count(b)) << std::hex << b.first << " -> " << b.second;
    // and none leaves from an address 4 bytes on
    for (const auto& b : want) EXPECT_FALSE(noted.count({b.first + 4, b.second}) || noted.count({b.first + 4, b.second + 4}))
        << std::hex << b.first + 4;
}

}  // namespace

}  // namespace families_test
