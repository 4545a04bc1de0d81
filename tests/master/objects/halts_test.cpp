// The halts of kinds 6, 7 and 8 and kind 8's near halt, with stand-ins for
// the lead bearings and the grid cell test.
#include <string>
#include <vector>

#include "tests/master/objects/kind57_fixture.h"

namespace halts_test {

namespace {

using namespace fft;

// UNSET is put in mirror -92 before a run; finding it there afterwards proves that the halt did
// not end.
constexpr uint16_t HEAD = 0x3000, UNSET = 0x7777;

// What differs between the three halts. With wander set, mirror -112 is added to the aim; sel is
// the word expected at mirror -90, and timer the value left in mirror -94 when the halt ends.
struct halt_member {
    const char* name;
    uint32_t entry, aim;
    bool wander;
    uint16_t sel;
    uint32_t dist, bearing;
    uint16_t timer;
};
const halt_member halts[] = {
    {"kind6", 0x0200a2, 0x0207c4, true, 36, 0x10cd88, 0x10cd8c, 3},
    {"kind7", 0x0212ce, 0x02196a, false, 8, 0x10cdb4, 0x10cdb8, 60},
    {"kind8", 0x022336, 0x0227f2, false, 8, 0x10cdde, 0x10cde2, 60},
};

struct halt_sit {
    const char* what;
    uint16_t near, far;   // grid words behind at 0x0180 and 0x0300
    uint32_t dist;        // kind block +2
    uint16_t rel;         // kind block +6 - heading
    uint16_t timer;
    bool ends;
    int probes, units;    // kind 6's own units
};
// The ways to end are tried in order: near probe, far probe, target, timer. A target counts only
// below 0x40000, compared unsigned, so 0x80000000 is far; its bearing must then lie from 0x6000 to
// 0x9FFF off the heading. The timer ends the halt when the count goes negative: 0 becomes 0xFFFF
// and ends it, 0x8000 becomes 0x7FFF and goes on.
const halt_sit halt_sits[] = {
    {"near probe occupied", 1, 1, 0x3ffff, 0x8000, 5, true, 1, 15},
    {"far probe occupied", 0, 1, 0x3ffff, 0x8000, 5, true, 2, 21},
    {"near target behind at 0x6000", 0, 0, 0x3ffff, 0x6000, 5, true, 2, 29},
    {"near target behind at 0x9FFF", 0, 0, 0x3ffff, 0x9fff, 5, true, 2, 29},
    {"near target at 0x5FFF", 0, 0, 0x3ffff, 0x5fff, 5, false, 2, 29},
    {"near target at 0xA000", 0, 0, 0x3ffff, 0xa000, 5, false, 2, 29},
    {"target behind at 0x40000", 0, 0, 0x40000, 0x8000, 5, false, 2, 24},
    {"target behind with bit 31", 0, 0, 0x80000000, 0x8000, 5, false, 2, 24},
    {"timer 0", 0, 0, 0x40000, 0, 0, true, 2, 26},
    {"timer 0x8000", 0, 0, 0x40000, 0, 0x8000, false, 2, 24},
};

TEST_F(Kind57, HaltsEndOnTheGridBehindANearTargetBehindOrTheTimer) {
    for (const halt_member& m : halts)
        for (const halt_sit& s : halt_sits) {
            SCOPED_TRACE(std::string(m.name) + ": " + s.what);
            fresh();
            set_w(sh(10), HEAD);
            set_w(mir(-94), s.timer);
            set_w(mir(-92), UNSET);
            // Only kind 6 adds this: its aim becomes 0x1000 + 0x0200 = 0x1200, while kinds 7 and 8
            // keep 0x1000.
            set_w(mir(-112), 0x0200);
            ans().aim = 0x1000;
            // Block +0 says "none found": +2 and +6 are read all the same.
            set_w(m.dist - 2, 0xffff);
            set_l(m.dist, s.dist);
            // The block holds an absolute bearing, so the relative one is added to the heading:
            // 0x3000 + 0x9FFF = 0xCFFF.
            set_w(m.bearing, uint16_t(HEAD + s.rel));
            std::vector<uint16_t> dists;
            // Holds references to dists and s, so it must not be called after this pass of the
            // loop. The probes look straight behind, at 0x3000 + 0x8000 = 0xB000.
            ans().grid = [&](uint16_t a, uint16_t d) -> uint16_t {
                EXPECT_EQ(a, uint16_t(HEAD + 0x8000));
                dists.push_back(d);
                return d == 0x0180 ? s.near : d == 0x0300 ? s.far : 0xdead;
            };
            hx_result r = run(m.entry);
            ASSERT_TRUE(r.returned);
            EXPECT_TRUE(r.balanced);
            EXPECT_EQ(calls(m.aim), 1);
            const std::vector<uint16_t> probed =
                s.probes == 1 ? std::vector<uint16_t>{0x0180} : std::vector<uint16_t>{0x0180, 0x0300};
            EXPECT_EQ(dists, probed) << "the far probe only after a free near one";
            // The table's count leaves out the stubbed calls, so one is added for the aim and one
            // per probe; kinds without wander save one. Kind 7 with the near probe occupied: 15 -
            // 1 + 1 + 1 = 16.
            EXPECT_EQ(r.insns, s.units - (m.wander ? 0 : 1) + 1 + s.probes);
            EXPECT_EQ(w(mir(-116)), m.wander ? 0x1200 : 0x1000);
            EXPECT_EQ(w(mir(-76)), 0);
            EXPECT_EQ(w(mir(-74)), 0);
            EXPECT_EQ(w(mir(-90)), m.sel);
            if (s.ends) {
                EXPECT_EQ(w(mir(-92)), 0);
                EXPECT_EQ(w(mir(-94)), m.timer);
            } else {
                EXPECT_EQ(w(mir(-92)), UNSET);
                EXPECT_EQ(w(mir(-94)), uint16_t(s.timer - 1));
            }
        }
}

TEST_F(Kind57, Kind8NearHaltEndsOnTheHoldOffCounterOrTheSharedCountdown) {
    constexpr uint32_t CONSTS = 0x101c62, COUNTDOWN = 0x1009fc;
    struct sit {
        const char* what;
        uint16_t holdoff, countdown;
        bool ends;
        uint16_t countdown_after;
        int units;
    };
    // The hold-off is tested for equality: 121 does not end the halt by itself but goes on to the
    // countdown, which is why that case takes 14 units. The countdown ends the halt when its
    // decremented value is negative, so 0x8000, becoming 0x7FFF, does not.
    const sit sits[] = {
        {"hold-off at the kind constant", 120, 5, true, 5, 12},
        {"countdown 5", 119, 5, false, 4, 12},
        {"countdown 0", 121, 0, true, 0xffff, 14},
        {"countdown already below 0", 0, 0xffff, true, 0xfffe, 14},
        {"countdown 0x8000", 0, 0x8000, false, 0x7fff, 12},
    };
    for (const sit& s : sits) {
        SCOPED_TRACE(s.what);
        fresh();
        set_w(mir(-94), 77);
        set_w(mir(-92), UNSET);
        // A negative wander: 0x2000 + 0xF000 wraps to the 0x1000 expected below.
        set_w(mir(-112), 0xf000);
        set_w(mir(-18), s.holdoff);
        set_w(CONSTS, 120);
        set_w(COUNTDOWN, s.countdown);
        ans().aim = 0x2000;
        hx_result r = run(0x02277e);
        ASSERT_TRUE(r.returned);
        EXPECT_TRUE(r.balanced);
        EXPECT_EQ(calls(0x0227f2), 1);
        EXPECT_EQ(r.insns, s.units + 1);
        EXPECT_EQ(w(mir(-116)), 0x1000);
        EXPECT_EQ(w(mir(-76)), 0);
        EXPECT_EQ(w(mir(-74)), 0);
        EXPECT_EQ(w(mir(-90)), 4);
        EXPECT_EQ(w(COUNTDOWN), s.countdown_after);
        // A hold-off match ends the halt before the countdown is touched. The write log is checked
        // because the value alone would not show a rewrite of the same number.
        if (s.holdoff == 120) {
            EXPECT_TRUE(hx_writes_at(COUNTDOWN).empty());
        }
        EXPECT_EQ(w(mir(-92)), s.ends ? 0 : UNSET);
        EXPECT_EQ(w(mir(-94)), s.ends ? 120 : 77) << "the near halt never counts its timer";
    }
}

// Every behaviour routine of kinds 5-8 here returns with the record's
// registers (A2, A3, D4) and those no routine of the frame may change (D7,
// A4, A6) as it found them, the stack balanced.
TEST_F(Kind57, BehaviourRoutinesKeepTheRecordRegisters) {
    int runs = 0;
    for (size_t i = 0; i < std::size(lists); i++)
        for (uint32_t k = 0; k < ns[i]; k++) {
            const qv_fn_desc& d = lists[i][k];
            const std::string name = d.name;
            if (name.ends_with("_data") || name.starts_with("master_special") || name.starts_with("master_kind1") ||
                name.starts_with("master_kind2") || name.starts_with("master_kind3") || name.starts_with("master_kind4"))
                continue;
            SCOPED_TRACE(d.name);
            fresh();
            set_w(mir(-94), 5);
            // Every probe reports an occupied cell, so routines that look at the grid are checked
            // on their blocked paths.
            ans().grid = [](uint16_t, uint16_t) -> uint16_t { return 1; };
            hx_result r = run(d.entry);
            ASSERT_TRUE(r.returned);
            EXPECT_TRUE(r.balanced);
            EXPECT_EQ(qv_a(qvm_cpu, 2), SHARED);
            EXPECT_EQ(qv_a(qvm_cpu, 3), MIRROR);
            // Only the low word is compared, since the record's offset is a word.
            EXPECT_EQ(qv_d<uint16_t>(qvm_cpu, 4), O);
            hx_expect_kept(qvm_cpu, 1u << 7, (1u << 4) | (1u << 6));
            runs++;
        }
    // Guards the name filter above: a routine added, removed or renamed changes the count, so none
    // can drop out of the check unnoticed. Update it together with the lists.
    EXPECT_EQ(runs, 31 + 4);
}

}  // namespace

}  // namespace halts_test
