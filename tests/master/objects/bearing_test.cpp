// The lead bearing to the cabinet's vehicle with stand-ins for the lookup
// and atan2, the behaviour history and the target scan with a stand-in
// sight probe.
#include <vector>

#include "tests/master/objects/objects_fixture.h"

namespace bearing_test {

namespace {

using namespace ot;

constexpr uint32_t ANGLE = 0x01CB8E, HISTORY = 0x01D3B8, TARGET_SCAN = 0x017D2A;
constexpr uint32_t LOOKUP_LONG = 0x02A220, ATAN2 = 0x02A0B4, SIGHT_PROBE = 0x017DB6;
constexpr uint32_t CUR_DIST = 0x101C4C, CAB_RECORD = 0x90020E, SIGHT = 0x10CC70;
constexpr uint16_t O = 0x0300, CAB = 0x0100;

// The ot:: is needed: this overload hides the fixture's function of the same name, so an
// unqualified call with O would not compile.
void at_record() { ot::at_record(O); }

// The lookup gives hi:lo for the direction, atan2 answers 0x1357.
void stand_ins(uint32_t lookup) {
    hx_stub(qvm_rt, LOOKUP_LONG, [lookup] { qv_set_d(qvm_cpu, 0, lookup); });
    hx_stub(qvm_rt, ATAN2, [] { qv_set_d<uint16_t>(qvm_cpu, 0, 0x1357); });
}

TEST_F(Objects, LeadBearingAimsAheadOfTheCabinetVehicleByTheDistanceStep) {
    // The lead times each signed half of the lookup long, divided by 65536, comes off the position
    // difference. With lead 720, 0x4000 gives 180 and 0x2000 gives 90; both differences are
    // 0x1000, so atan2 gets 4096 - 180 and 4096 - 90. The halves 0xC000 and 0xE000 are negative
    // and add instead.
    struct {
        uint32_t dist;
        uint32_t lookup;
        int16_t lead;
        int16_t dx_back, dz_back;   // the high words of the products taken off x and z
    } const cases[] = {
        {0x57E400, 0x40002000, 720, 180, 90},      // 2400 units
        {0x895440, 0x40002000, 800, 200, 100},     // 3000 units
        {100 * 100, 0x40002000, 80, 20, 10},
        {0x57E400, 0xC000E000, 720, -180, -90},    // signed products
    };
    for (const auto& k : cases) {
        fresh();
        stand_ins(k.lookup);
        set_l(CUR_DIST, k.dist);
        set_w(CAB_RECORD, CAB);
        set_w(rec(CAB, 0), 0x5000);
        set_w(rec(CAB, 2), 0x6000);
        set_w(rec(CAB, 4), 0x1234);
        set_w(rec(O, 0), 0x4000);
        set_w(rec(O, 2), 0x5000);
        at_record();
        run(ANGLE);
        EXPECT_TRUE(hx_calls_match({
            {LOOKUP_LONG, {{HX_D0, 0x1234, HX_W}}},
            {ATAN2, {{HX_D0, uint16_t(0x1000 - k.dx_back), HX_W}, {HX_D1, uint16_t(0x1000 - k.dz_back), HX_W}}},
        })) << k.dist;
        EXPECT_EQ(qv_d<uint16_t>(qvm_cpu, 0), 0x1357);
        EXPECT_EQ(qv_d<uint16_t>(qvm_cpu, 5), CAB);
        EXPECT_EQ(qv_d<uint16_t>(qvm_cpu, 6), uint16_t(k.lead));
        EXPECT_TRUE(written().empty());
        hx_expect_kept(qvm_cpu, 0x80, (0x72) & 0x7Fu);   // D7, A1, A4-A6 (D4, A2, A3 set above)
    }
}

TEST_F(Objects, BehaviourHistoryMovesOnOnlyAtAChange) {
    for (bool change : {false, true}) {
        fresh();
        stand_ins(0);
        // A change means that the word at -92 differs from the one at -40. The history then
        // shifts: -40 takes the new 0, -28 the old 8, -26 the old 4, and the 12 is lost. The count
        // at -24 restarts at 0; without a change it only goes up by one.
        set_w(mir(O, -92), change ? 0 : 8);
        set_w(mir(O, -40), 8);
        set_w(mir(O, -28), 4);
        set_w(mir(O, -26), 12);
        set_w(mir(O, -24), 41);
        set_w(mir(O, -34), 5);
        set_w(mir(O, -38), 0x7777);
        at_record();
        hx_result r = run(HISTORY);
        if (!change) {
            EXPECT_EQ(w(mir(O, -24)), 42);
            EXPECT_EQ(written(), std::set<uint32_t>{mir(O, -24)});
            EXPECT_TRUE(hx_calls.empty());
            EXPECT_EQ(r.insns, 5);
        } else {
            EXPECT_EQ(w(mir(O, -40)), 0);
            EXPECT_EQ(w(mir(O, -28)), 8);
            EXPECT_EQ(w(mir(O, -26)), 4);
            EXPECT_EQ(w(mir(O, -24)), 0);
            EXPECT_EQ(w(mir(O, -34)), 0);
            EXPECT_EQ(w(mir(O, -38)), 0x1357);   // the fresh lead bearing
            EXPECT_EQ(written(), (std::set<uint32_t>{mir(O, -40), mir(O, -28), mir(O, -26), mir(O, -24),
                                                      mir(O, -34), mir(O, -38)}));
            EXPECT_EQ(hx_calls_to(ATAN2), 1);
        }
    }
}

struct scan_rec {
    uint16_t off, flags, side, held;
    // Offset of the stored bearing from the reverse of the record's heading; 0 means that it heads
    // straight at the vehicle.
    int r;
    uint32_t dist;
    bool sight;
};
struct scan_case {
    const char* what;
    std::vector<scan_rec> recs;
    // Offset of the record expected to be marked, or -1 for none.
    int marked;
    int probes;   // sight probes made
};

// Records are taken in order, and the sight probe is made only for one nearer than the best so
// far. So 0x5000 then 0x4000 costs two probes, an equal second distance costs none, and a blocked
// nearer record leaves the earlier choice standing.
const scan_case scan_cases[] = {
    {"nearest with a free line", {{0x200, 2, 7, 0, 0, 0x5000, true}, {0x300, 2, 7, 0, 0, 0x4000, true}}, 0x300, 2},
    {"nearest blocked: the other", {{0x200, 2, 7, 0, 0, 0x5000, true}, {0x300, 2, 7, 0, 0, 0x4000, false}}, 0x200, 2},
    {"equal distance: the first", {{0x200, 2, 7, 0, 0, 0x4000, true}, {0x300, 2, 7, 0, 0, 0x4000, true}}, 0x200, 1},
    {"held record skipped", {{0x200, 2, 7, 1, 0, 0x100, true}, {0x300, 2, 7, 0, 0, 0x4000, true}}, 0x300, 1},
    {"4096 units never", {{0x200, 2, 7, 0, 0, 0x01000000, true}}, -1, 0},
    {"heading at the vehicle passes", {{0x200, 2, 7, 0, 0, 0x100, true}}, 0x200, 1},
    {"4096 to one side passes", {{0x200, 2, 7, 0, -4096, 0x100, true}}, 0x200, 1},
    {"4096 to the other fails", {{0x200, 2, 7, 0, 4096, 0x100, true}}, -1, 0},
    {"other side and inactive", {{0x200, 2, 6, 0, 0, 0x100, true}, {0x300, 0, 7, 0, 0, 0x100, true}}, -1, 0},
};

TEST_F(Objects, TargetScanMarksTheNearestFacingRecordInSight) {
    for (const scan_case& k : scan_cases) {
        SCOPED_TRACE(k.what);
        fresh();
        set_w(0x900222, 7);
        // These two words set the facing window: r of -4096 passes and 4096 fails, which fits r +
        // 4096 lying in 0 to 8191.
        set_w(0x101C22, 4096);
        set_w(0x101C24, 8192);
        range(0x200, 2);
        // The filler tells a mark written as 0 from one left alone: 0x200 to 0x400 must be
        // rewritten, while the neighbours 0x100 and 0x500 keep 0x5555.
        for (uint32_t o = 0x100; o <= 0x500; o += 0x100) set_w(mir(o, 96), 0x5555);
        std::vector<bool> sight(0x10, false);
        for (const scan_rec& m : k.recs) {
            uint16_t heading = uint16_t(0x3300 + m.off);
            set_w(rec(m.off, 20), m.flags);
            set_w(rec(m.off, 80), m.side);
            set_w(mir(m.off, 90), m.held);
            set_w(rec(m.off, 10), heading);
            set_w(mir(m.off, 72), uint16_t(m.r + 0x8000 + heading));
            set_l(mir(m.off, 64), m.dist);
            sight[m.off >> 8] = m.sight;
        }
        // The probe is handed the record in D4 and its squared distance in D0, and answers through
        // the byte at SIGHT, 0xFF for a free line.
        hx_stub(qvm_rt, SIGHT_PROBE, [sight] {
            EXPECT_EQ(qv_d(qvm_cpu, 0), hx_peek(BOARD_MASTER, MIRROR + qv_d<uint16_t>(qvm_cpu, 4) + 64, 4));
            hx_poke(BOARD_MASTER, SIGHT, 1, sight[qv_d<uint16_t>(qvm_cpu, 4) >> 8] ? 0xFF : 0);
        });
        hx_writes.clear();
        run(TARGET_SCAN);
        EXPECT_EQ(hx_calls_to(SIGHT_PROBE), k.probes);
        for (uint32_t o = 0x200; o <= 0x400; o += 0x100)
            EXPECT_EQ(w(mir(o, 96)), int(o) == k.marked ? 1 : 0) << std::hex << o;
        EXPECT_EQ(w(mir(0x100, 96)), 0x5555);
        EXPECT_EQ(w(mir(0x500, 96)), 0x5555);
        // D5 returns the marked record's offset, with 0xFFFF for none.
        EXPECT_EQ(qv_d<uint16_t>(qvm_cpu, 5), k.marked < 0 ? 0xFFFF : k.marked);
    }
}

}  // namespace

}  // namespace bearing_test
