// The advance, reverse and aim-and-reverse copies of every kind: one table of
// situations run against each of the twenty copies with a stand-in grid cell
// lookup (and lead bearing).
#include <vector>

#include "tests/master/objects/objects_fixture.h"

namespace behaviours_test {

namespace {

using namespace ot;

constexpr uint32_t GRID = 0x01D1DE, LEAD = 0x01CB8E, CUR_DIST = 0x101C4C;
constexpr uint16_t O = 0x0500, HEADING = 0x3000;

enum kind_of { ADV, REV, AIM };
struct copy {
    const char* name;
    kind_of what;
    int kind;
    uint32_t entry, pair;
    uint16_t mode, countdown;
};
const copy copies[] = {
    {"kind1_advance", ADV, 1, 0x018846, 0x10CC74, 0, 60},  {"kind2_advance", ADV, 2, 0x01999E, 0x10CCA0, 0, 60},
    {"kind3_advance", ADV, 3, 0x01A8A4, 0x10CCCC, 0, 60},  {"kind4_advance", ADV, 4, 0x01B83A, 0x10CCF6, 0, 60},
    {"kind5_advance", ADV, 5, 0x01EECA, 0x101C4C, 0, 60},  {"kind6_advance", ADV, 6, 0x01FE78, 0x10CD88, 0, 60},
    {"kind7_advance", ADV, 7, 0x0210A4, 0x10CDB4, 0, 60},  {"kind8_advance", ADV, 8, 0x022274, 0x10CDDE, 0, 60},
    {"kind1_reverse", REV, 1, 0x0188AC, 0x10CC74, 8, 60},  {"kind2_reverse", REV, 2, 0x019A04, 0x10CCA0, 8, 60},
    {"kind3_reverse", REV, 3, 0x01A90A, 0x10CCCC, 8, 60},  {"kind4_reverse", REV, 4, 0x01B8A0, 0x10CCF6, 8, 60},
    {"kind5_reverse", REV, 5, 0x01EF30, 0x101C4C, 36, 60}, {"kind6_reverse", REV, 6, 0x01FEDE, 0x10CD88, 36, 30},
    {"kind7_reverse", REV, 7, 0x02110A, 0x10CDB4, 8, 60},  {"kind8_reverse", REV, 8, 0x0222DA, 0x10CDDE, 8, 60},
    {"kind2_aim_reverse", AIM, 2, 0x019A60, 0x10CCA0, 8, 60}, {"kind3_aim_reverse", AIM, 3, 0x01A966, 0x10CCCC, 8, 60},
    {"kind4_aim_reverse", AIM, 4, 0x01BA64, 0x10CCF6, 8, 60}, {"kind5_aim_reverse", AIM, 5, 0x01EF8C, 0x101C4C, 36, 60},
};

enum outcome { HAND, COUNT, COUNT_NONE };   // COUNT_NONE: counted down without hand-over
struct situation {
    const char* what;
    std::vector<uint16_t> cells;   // the grid words answered, call by call
    uint32_t cur, pair;            // master_cur_dist, the long at P (kind 5: P is master_cur_dist)
    uint16_t bearing;              // the word at P + 4 minus the heading
    uint16_t count;                // mirror -94 before
    // the outcome of an advance copy (kind 5 apart), of kind 5's advance copy, of the reverse copies
    outcome adv, adv5, back;
};
constexpr uint32_t FAR = 0x57E40, NEAR = 0x27100;   // 600 and 400 units
const situation situations[] = {
    {"nothing near", {0, 0}, FAR, 0x40000, 0, 5, COUNT, COUNT, COUNT},
    {"a cell not free", {3, 0}, FAR, 0x40000, 0, 5, HAND, HAND, HAND},
    {"ahead at +0x1FFF", {0, 0}, FAR, NEAR, 0x1FFF, 5, HAND, HAND, COUNT},
    {"ahead at +0x2000", {0, 0}, FAR, NEAR, 0x2000, 5, COUNT, HAND, COUNT},
    {"ahead at -0x2000", {0, 0}, FAR, NEAR, 0xE000, 5, HAND, HAND, COUNT},
    {"ahead at -0x2001", {0, 0}, FAR, NEAR, 0xDFFF, 5, COUNT, HAND, COUNT},
    {"behind at +0x6000", {0, 0}, FAR, NEAR, 0x6000, 5, COUNT, HAND, HAND},
    {"behind at +0x5FFF", {0, 0}, FAR, NEAR, 0x5FFF, 5, COUNT, HAND, COUNT},
    {"behind at +0x9FFF", {0, 0}, FAR, NEAR, 0x9FFF, 5, COUNT, HAND, HAND},
    {"behind at +0xA000", {0, 0}, FAR, NEAR, 0xA000, 5, COUNT, HAND, COUNT},
    {"behind but at 0x40000", {0, 0}, FAR, 0x40000, 0x8000, 5, COUNT, COUNT, COUNT},
    {"ahead, bit 31 counts as far", {0, 0}, FAR, 0x80000000, 0, 5, COUNT, COUNT, COUNT},
    {"the own vehicle at 0x3FFFF", {0, 0}, 0x3FFFF, 0x40000, 0x8000, 5, HAND, COUNT, COUNT},
    {"the own vehicle at 0x40000", {0, 0}, 0x40000, 0x40000, 0x8000, 5, COUNT, COUNT, COUNT},
    {"count 0 hands over", {0, 0}, FAR, 0x40000, 0, 0, HAND, HAND, HAND},
    {"count 0x8000 goes on", {0, 0}, FAR, 0x40000, 0, 0x8000, COUNT, COUNT, COUNT},
    {"count 0x8001 hands over", {0, 0}, FAR, 0x40000, 0, 0x8001, HAND, HAND, HAND},
};

// The aim-and-reverse copies look 384 and then 768 behind.
const situation aim_situations[] = {
    {"the cell 384 behind", {1}, FAR, 0x40000, 0, 5, HAND, HAND, HAND},
    {"the cell 768 behind", {0, 1}, FAR, 0x40000, 0, 5, HAND, HAND, HAND},
};

void run_one(const copy& k, const situation& s, bool kind5_advance) {
    hx_stub(qvm_rt, GRID, [cells = s.cells, n = size_t(0)]() mutable {
        qv_set_d<uint16_t>(qvm_cpu, 0, n < cells.size() ? cells[n] : 0);
        ++n;
    });
    hx_stub(qvm_rt, LEAD, [] { qv_set_d<uint16_t>(qvm_cpu, 0, 0x1234); });
    set_w(rec(O, 10), HEADING);
    set_l(CUR_DIST, s.cur);
    set_l(k.pair, s.pair);   // kind 5: the pair is master_cur_dist
    set_w(k.pair + 4, uint16_t(HEADING + s.bearing));
    for (int d : {-76, -74, -90, -92, -116}) set_w(mir(O, d), 0x5A5A);
    set_w(mir(O, -112), 0x0100);
    set_w(mir(O, -94), s.count);
    at_record(O);
    hx_writes.clear();
    hx_result r = hx_run_returning(qvm_rt, k.entry, SP);

    outcome want = k.what == ADV ? (kind5_advance ? s.adv5 : s.adv) : s.back;
    if (want == COUNT && int16_t(s.count - 1) < 0) want = HAND;
    bool hand = want == HAND;
    EXPECT_EQ(w(mir(O, -76)), 0);
    EXPECT_EQ(w(mir(O, -74)), 0);
    EXPECT_EQ(w(mir(O, -90)), k.mode);
    EXPECT_EQ(w(mir(O, -92)), hand ? (k.what == ADV ? 4 : 0) : 0x5A5A);
    EXPECT_EQ(w(mir(O, -94)), hand ? k.countdown : uint16_t(s.count - 1));
    std::set<uint32_t> expect{mir(O, -76), mir(O, -74), mir(O, -90), mir(O, -94)};
    if (hand) expect.insert(mir(O, -92));
    if (k.what == AIM) {
        expect.insert(mir(O, -116));
        EXPECT_EQ(w(mir(O, -116)), 0x1334);   // the lead bearing + the wander offset
    } else {
        EXPECT_EQ(w(mir(O, -116)), 0x5A5A);
    }
    EXPECT_EQ(written(), expect);

    // The grid lookups: the heading (or the direction behind) and the distance.
    std::vector<hx_call_want> calls;
    if (k.what == AIM) calls.push_back({LEAD, {}});
    uint16_t behind = uint16_t(HEADING + 0x8000);
    if (k.what == ADV) calls.push_back({GRID, {{HX_D0, HEADING, HX_W}, {HX_D2, 0x0200, HX_W}}});
    if (k.what == REV) calls.push_back({GRID, {{HX_D0, behind, HX_W}, {HX_D2, 0x0300, HX_W}}});
    if (k.what == AIM) {
        calls.push_back({GRID, {{HX_D0, behind, HX_W}, {HX_D2, 0x0180, HX_W}}});
        if (s.cells[0] == 0) calls.push_back({GRID, {{HX_D0, behind, HX_W}, {HX_D2, 0x0300, HX_W}}});
    }
    EXPECT_TRUE(hx_calls_match(calls));
    hx_expect_kept(qvm_cpu, 0xEA, 0x73);   // D0 and D2 changed; A2, A3, D4 set above
    EXPECT_EQ(qv_a(qvm_cpu, 2), SHARED);
    EXPECT_EQ(qv_a(qvm_cpu, 3), MIRROR);
    EXPECT_EQ(qv_d<uint16_t>(qvm_cpu, 4), O);
    (void)r;
}

TEST_F(Objects, BehaviourCopiesWatchTheWayAndHandOver) {
    for (const copy& k : copies) {
        for (const situation& s : situations) {
            SCOPED_TRACE(std::string(k.name) + ": " + s.what);
            fresh_only(master_obj_behaviours_fns, master_obj_behaviours_fns_n);
            run_one(k, s, k.what == ADV && k.kind == 5);
        }
        if (k.what == AIM) {
            for (const situation& s : aim_situations) {
                SCOPED_TRACE(std::string(k.name) + ": " + s.what);
                fresh_only(master_obj_behaviours_fns, master_obj_behaviours_fns_n);
                run_one(k, s, false);
            }
        }
    }
}

// Units on the longest paths (a near target outside the window: counting
// down after every test), each stand-in call one unit.
TEST_F(Objects, BehaviourCopiesCostOneUnitPerInstruction) {
    struct {
        uint32_t entry, pair;
        int64_t insns;
    } const cases[] = {
        {0x018846, 0x10CC74, 22 + 1}, {0x022274, 0x10CDDE, 22 + 1},        // advance: all but the hand-over
        {0x0188AC, 0x10CC74, 20 + 1}, {0x01FEDE, 0x10CD88, 20 + 1},        // reverse
        {0x019A60, 0x10CCA0, 29 + 3}, {0x01EF8C, CUR_DIST, 29 + 3},        // aim and reverse
    };
    for (const auto& k : cases) {
        fresh_only(master_obj_behaviours_fns, master_obj_behaviours_fns_n);
        hx_stub(qvm_rt, GRID, [] { qv_set_d<uint16_t>(qvm_cpu, 0, 0); });
        hx_stub(qvm_rt, LEAD, [] { qv_set_d<uint16_t>(qvm_cpu, 0, 0); });
        set_l(CUR_DIST, 0x50000);
        set_l(k.pair, NEAR);
        set_w(rec(O, 10), HEADING);
        set_w(k.pair + 4, HEADING + 0x4000);   // a quarter turn to the side
        set_w(mir(O, -94), 10);
        qv_set_a(qvm_cpu, 2, SHARED);
        qv_set_a(qvm_cpu, 3, MIRROR);
        qv_set_d<uint16_t>(qvm_cpu, 4, O);
        hx_result r = hx_run_returning(qvm_rt, k.entry, SP);
        EXPECT_EQ(w(mir(O, -94)), 9) << std::hex << k.entry;
        EXPECT_EQ(r.insns, k.insns) << std::hex << k.entry;
    }
}

}  // namespace

}  // namespace behaviours_test
