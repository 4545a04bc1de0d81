// The special object's waypoint candidates on synthetic candidate lists and
// cover-sector lists: the pickers, the events, the front flag, the state
// jump, and the apply, alternative choice and exit inside the D0/D1 frame
// that the waypoint step pushes (played here by a small caller routine).
#include <vector>

#include "tests/master/objects/kind_fixture.h"

namespace waypoint_cands_test {

namespace {

using namespace okt;

constexpr uint16_t O = 0x1400;
constexpr uint32_t LIST = 0x10cf22, FRONT = 0x10cf10, BEST = 0x10cf14, BEST_D = 0x10cf16, CHOICE = 0x10cf1a;
constexpr uint32_t COVERED = 0x10cf1e, IN_VIEW = 0x10cf20, OWN_HEADING = 0x100106;
constexpr uint32_t KEEP = 0x0233ea;        // the waypoint step's keep-the-choice piece
constexpr uint16_t H = 0x1000;

// One candidate as cand_list lays it out. flag is 1 for an open and 0 for a covered waypoint;
// 0xFFFF in its place ends the list, so no record may use -1.
struct cand {
    int16_t flag;
    uint16_t bearing, turn, wp;
    uint32_t dist;
};
void cand_list(const std::vector<cand>& v) {
    // The records are 16 bytes apart though 12 are filled. An empty vector leaves just the end
    // mark at LIST, which is the pickers' empty case.
    uint32_t a = LIST;
    for (const cand& k : v) {
        set_w(a + 0, uint16_t(k.flag));
        set_w(a + 2, k.bearing);
        set_w(a + 4, k.turn);
        set_w(a + 6, k.wp);
        set_l(a + 8, k.dist);
        a += 16;
    }
    set_w(a, 0xFFFF);
}

// The waypoint step's frame: pushes D0/D1 with movem, changes them (D0 to
// frame_d0, whose upper word the alternative choice compares) and jumps to
// frame_target, which must end through the exit that pops them.
uint32_t frame_target = 0;
// These are globals because a routine in the function table receives nothing but a pc; in_frame
// sets them before each run.
uint32_t frame_d0 = 0;
// With predecrement the movem mask is reversed, so 0xC000 means D0 and D1. Both are then
// overwritten, which makes a missing restore visible. The target is jumped to, not called: a
// return address on top of the saved registers would be popped in their place.
uint32_t frame_caller(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x0ff000)
    QV_AT(0x0ff000) SET_A(7, qv_movem_store_predec<uint32_t>(rt, 0xC000, A(7)));   // movem.l d0-d1,-(a7)
    QV_AT(0x0ff004) SET_D(0, frame_d0);
    SET_D(1, 0xBAD1BAD1);
    QV_AT(0x0ff006) QV_JMP(0x0ff006, frame_target);
    QV_END(frame_caller)
}
// The addresses at which frame_caller can be entered, one for each QV_AT above.
const uint32_t frame_cases[] = {0x0ff000, 0x0ff004, 0x0ff006};
const qv_fn_desc frame_fns[] = {{"frame_caller", 0x0ff000, 0x0ff006, 3, frame_caller, frame_cases, 3}};

class WaypointCands : public KindObjects {
protected:
    void SetUp() override { start(); }
    // Static and separate from SetUp so that a test can begin again for each row without state
    // from the row before. The write log is cleared after the preparing stores.
    static void start() {
        fresh();
        ASSERT_TRUE(hx_register(qvm_rt, frame_fns, 1));
        hx_stub(qvm_rt, KEEP);
        set_w(OWN_HEADING, H);
        // A recognisable value shows which pickers touch this long: the aside picker clears it,
        // the max picker keeps its best distance there, and the others leave it.
        set_l(BEST_D, 0x12345678);
        hx_writes.clear();
        record(O);
    }
    // Runs target inside the frame; D0/D1 must come back as they were.
    static void in_frame(uint32_t target, uint32_t d0 = 0x00A90000) {
        // D0 and D1 get values unlike those frame_caller loads, so they can come back only by way
        // of the stack. The balance check catches an exit that pops too much or too little. The
        // default d0 has 0x00A9 in its upper word, the first value that is not below the
        // alternative choice's limit.
        frame_target = target;
        frame_d0 = d0;
        qv_set_d<uint32_t>(qvm_cpu, 0, 0x11112222);
        qv_set_d<uint32_t>(qvm_cpu, 1, 0x33334444);
        hx_result r = run(0x0ff000);
        EXPECT_TRUE(r.returned && r.balanced) << "back to the frame's caller";
        EXPECT_EQ(r.fatal, 0);
        EXPECT_EQ(qv_d(qvm_cpu, 0), 0x11112222u);
        EXPECT_EQ(qv_d(qvm_cpu, 1), 0x33334444u);
    }
};

// The values are the pickers' entry addresses, so a row's p goes straight to run.
enum picker { ASIDE = 0x02347e, FREE = 0x0234e2, MIN = 0x023522, ABEAM = 0x023560, MAX = 0x0235b0 };

TEST_F(WaypointCands, PickersChooseOnTheirRecords) {
    struct pick_case {
        const char* what;
        picker p;
        std::vector<cand> list;
        uint16_t best, choice;   // best: 0x10cf14 (min pickers) or the low word of 0x10cf16 (max)
    };
    // Aside takes open records outside -0x3000 .. 0x2FFF of the own heading: the first with turn
    // 0x0300 and the fourth with 0x0280, so waypoint 32 wins. Free compares 0x0200 with 0x0250 and
    // takes 24. Min sees every turn and takes 0x0100. Max meets 70 twice and keeps the later one,
    // 24.
    const std::vector<cand> mixed = {
        {1, uint16_t(H + 0x3000), 0x0300, 8, 50},     // aside: 0x3000 is outside
        {1, uint16_t(H - 0x3000), 0x0100, 16, 70},    // aside: -0x3000 is inside
        {0, uint16_t(H + 0x4000), 0x0200, 24, 70},    // covered
        {1, uint16_t(H - 0x3001), 0x0280, 32, 60},    // aside: outside
        {0, uint16_t(H + 0x2FFF), 0x0250, 40, 10},    // covered
    };
    // The min pickers start from 0x7FFF and need a smaller value, so ties stay with the first
    // record and 0x7FFF or more is never taken. Max starts from 0 and accepts an equal value, so a
    // distance of 0 counts and ties go to the last. Abeam measures how far the bearing is from a
    // quarter turn on either side: -0x4100 is off by 0x0100, which beats 0x3000, off by 0x1000.
    // With nothing taken the choice is 0xFFFF.
    const pick_case cases[] = {
        {"aside: empty", ASIDE, {}, 0x7FFF, 0xFFFF},
        {"free: empty", FREE, {}, 0x7FFF, 0xFFFF},
        {"min: empty", MIN, {}, 0x7FFF, 0xFFFF},
        {"abeam: empty", ABEAM, {}, 0x7FFF, 0xFFFF},
        {"max: empty", MAX, {}, 0, 0xFFFF},
        {"aside: open records outside the cone", ASIDE, mixed, 0x0280, 32},
        {"free: covered records only", FREE, mixed, 0x0200, 24},
        {"min: every record", MIN, mixed, 0x0100, 16},
        {"max: equal distances, the last", MAX, mixed, 70, 24},
        {"min: ties go to the first", MIN, {{1, 0, 0x0100, 8, 0}, {0, 0, 0x0100, 16, 0}}, 0x0100, 8},
        {"min: a half turn is never taken", MIN, {{1, 0, 0x8000, 8, 0}, {1, 0, 0x7FFF, 16, 0}}, 0x7FFF, 0xFFFF},
        {"min: 0x7FFE is", MIN, {{1, 0, 0x7FFF, 8, 0}, {1, 0, 0x7FFE, 16, 0}}, 0x7FFE, 16},
        {"max: a zero distance is still taken", MAX, {{0, 0, 0, 8, 0}}, 0, 8},
        {"abeam: nearest to a right angle", ABEAM,
         {{1, uint16_t(H + 0x3000), 0, 8, 0}, {0, uint16_t(H - 0x4100), 0, 16, 0}, {1, uint16_t(H + 0x8000), 0, 24, 0}},
         0x0100, 16},
        {"abeam: exactly abeam", ABEAM, {{1, uint16_t(H + 0x3000), 0, 8, 0}, {1, uint16_t(H - 0x4000), 0, 16, 0}}, 0, 16},
    };
    for (const pick_case& k : cases) {
        SCOPED_TRACE(k.what);
        start();
        cand_list(k.list);
        // The log has to be cleared again here, or the list's own stores would fail the check of
        // the allowed addresses.
        hx_writes.clear();
        hx_fill_registers(qvm_cpu);
        hx_result r = run(k.p);
        ASSERT_TRUE(r.returned && r.balanced);
        EXPECT_EQ(w(CHOICE), k.choice);
        if (k.p == MAX) {
            // The max picker's best is a full long, so the whole of it is compared, not just the
            // low word.
            EXPECT_EQ(l(BEST_D), k.best);
        } else {
            EXPECT_EQ(w(BEST), k.best);
            EXPECT_EQ(l(BEST_D), k.p == ASIDE ? 0u : 0x12345678u) << "only the aside picker clears it";
        }
        hx_expect_kept(qvm_cpu, 0xFE, 0x5F);   // D0 and A5 change
        std::set<uint32_t> allowed = {BEST, CHOICE, BEST_D};
        for (uint32_t a : written()) {
            EXPECT_TRUE(allowed.count(a)) << std::hex << a;
        }
    }
}

TEST_F(WaypointCands, EventsLookAtEveryOtherSectorEntry) {
    constexpr uint32_t ROUTE = 0x10E200, SECTORS = 0x10E300;
    constexpr uint16_t M72 = 0x6000;   // the own vehicle at 0xE000 from the object
    constexpr uint32_t D = 0x200000;
    // An entry matches when its limit is below the distance and the angle 0xE000 less start, in 16
    // bits, is below width. With start 0xE001 the difference is 0xFFFF, and with 0xDF00 it is
    // 0x0100, equal to the width; both fail.
    struct sector {
        uint32_t limit;
        uint16_t start, width;
    };
    const sector match = {D - 1, 0xE000, 0x0100}, no_limit = {D, 0xE000, 0x0100};
    struct event_case {
        const char* what;
        std::vector<sector> list;   // a zero limit ends it
        uint16_t own_heading;
        bool covered, in_view;
    };
    // The scan moves 16 bytes at a time over 8-byte entries, so it sees entries 0, 2, 4 and stops
    // at a zero limit only there. In view is mirror 72 less the own heading within -0x3000 ..
    // 0x2FFF. The sector rows use H, where 0x6000 - 0x1000 = 0x5000 keeps that flag clear.
    const event_case cases[] = {
        {"the first entry matches", {match, {0, 0, 0}}, H, true, false},
        {"a limit equal to the distance does not", {no_limit, {0, 0, 0}}, H, false, false},
        {"the angle at the start of the span", {{0x10, 0xE000, 1}, {0, 0, 0}}, H, true, false},
        {"one short of the span", {{0x10, 0xE001, 0x0100}, {0, 0, 0}}, H, false, false},
        {"at the width", {{0x10, 0xDF00, 0x0100}, {0, 0, 0}}, H, false, false},
        {"an odd entry is skipped", {no_limit, match, {0, 0, 0}, {0, 0, 0}}, H, false, false},
        {"the third entry is seen", {no_limit, no_limit, match, {0, 0, 0}}, H, true, false},
        {"an odd terminator is read past", {no_limit, {0, 0, 0}, match, {0, 0, 0}}, H, true, false},
        {"no sector, the object at -0x3000 from the own heading", {{0, 0, 0}}, uint16_t(M72 + 0x3000), false, true},
        {"at -0x3001", {{0, 0, 0}}, uint16_t(M72 + 0x3000 + 1), false, false},
        {"at 0x2FFF", {{0, 0, 0}}, uint16_t(M72 - 0x2FFF), false, true},
        {"at 0x3000", {{0, 0, 0}}, uint16_t(M72 - 0x3000), false, false},
    };
    for (const event_case& k : cases) {
        SCOPED_TRACE(k.what);
        start();
        // The routine gets the route base in A1 and the record's offset 16 in D5; the sector
        // list's address is the long at +8 of that record.
        set_l(ROUTE + 16 + 8, SECTORS);
        for (size_t i = 0; i < k.list.size(); i++) {
            set_l(SECTORS + 8 * uint32_t(i), k.list[i].limit);
            set_w(SECTORS + 8 * uint32_t(i) + 4, k.list[i].start);
            set_w(SECTORS + 8 * uint32_t(i) + 6, k.list[i].width);
        }
        set_l(mirror(O, 64), D);
        set_w(mirror(O, 72), M72);
        set_w(OWN_HEADING, k.own_heading);
        // 0x55 is neither of the two results, so both flags must be stored on every path, also
        // when they come out clear.
        set_b(COVERED, 0x55);
        set_b(IN_VIEW, 0x55);
        hx_writes.clear();
        qv_set_a(qvm_cpu, 1, ROUTE);
        qv_set_d<uint16_t>(qvm_cpu, 5, 16);
        ASSERT_TRUE(run(0x0235f0).returned);
        EXPECT_EQ(b(COVERED), k.covered ? 0xFF : 0);
        EXPECT_EQ(b(IN_VIEW), k.in_view ? 0xFF : 0);
        EXPECT_EQ(written(), (std::set<uint32_t>{COVERED, IN_VIEW}));
        EXPECT_EQ(qv_a(qvm_cpu, 1), ROUTE);
    }
}

TEST_F(WaypointCands, FrontFlagNeedsTheOwnVehicleNearAndAhead) {
    struct front_case {
        uint32_t d;
        int rel;   // bearing to the own vehicle less the wanted heading
        bool front;
    };
    // The distance must be below 0x90000, unsigned, so 0xFFFFFFFF is far. The angle range is
    // -0x2000 .. 0x1FFF, with the lower end included and the upper one not.
    const front_case cases[] = {{0x8FFFF, 0, true},       {0x90000, 0, false},     {0x100, 0x1FFF, true},
                                {0x100, 0x2000, false},   {0x100, -0x2000, true},  {0x100, -0x2001, false},
                                {0x100, 0x8000, false},   {0xFFFFFFFF, 0, false}};
    for (const front_case& k : cases) {
        SCOPED_TRACE(k.d);
        SCOPED_TRACE(k.rel);
        start();
        set_b(FRONT, 0x55);
        set_l(mirror(O, 64), k.d);
        set_w(mirror(O, -116), 0x3000);
        // Mirror 72 points the opposite way from the bearing to the own vehicle, hence the half
        // turn: rel = 0 stores 0xB000 for a wanted heading of 0x3000.
        set_w(mirror(O, 72), uint16_t(0x3000 + k.rel + 0x8000));
        ASSERT_TRUE(run(0x023222).returned);
        EXPECT_EQ(b(FRONT), k.front ? 0xFF : 0);
    }
}

TEST_F(WaypointCands, StateJumpPublishesTheStateAndGoesThroughTheTable) {
    for (uint16_t state : {uint16_t(0), uint16_t(4), uint16_t(8)}) {
        SCOPED_TRACE(state);
        start();
        for (uint32_t i = 0; i < 3; i++) {
            // The state is a byte offset into a table of longs, so states 0, 4 and 8 use entries
            // 0, 1 and 2. That is why 0x40 * state below gives the stub's address: state 8 leads
            // to 0x030200.
            hx_rom_l(BOARD_MASTER, 0x022ef6 + 4 * i, 0x030000 + 0x100 * i);
            hx_stub(qvm_rt, 0x030000 + 0x100 * i);
        }
        set_w(mirror(O, -92), state);
        hx_result r = run(0x022ee0);
        EXPECT_TRUE(r.returned && r.balanced) << "the state routine returns to the caller";
        EXPECT_EQ(w(0x901840), state);
        EXPECT_TRUE(hx_calls_match({{0x030000 + 0x40u * state}}));
        EXPECT_EQ(r.insns, 7);
    }
    // A state past the table jumps to whatever long lies there.
    start();
    // Offset 12 is the first long behind the three entries. No routine is registered at the
    // address put there, so the jump ends in a trap and the run does not return.
    hx_rom_l(BOARD_MASTER, 0x022ef6 + 12, 0x031234);
    set_w(mirror(O, -92), 12);
    hx_result r = run(0x022ee0);
    EXPECT_FALSE(r.returned);
    x68t_expect_traps({{0x022ef4, 0x031234, X68T_NOINSN}});
}

TEST_F(WaypointCands, ApplyAndMaxThenApplyExitThroughTheFrame) {
    cand_list({{1, 0, 0, 8, 100}, {0, 0, 0, 16, 300}, {1, 0, 0, 24, 200}});
    set_l(mirror(O, -96), 0);
    // The first target applies the choice as it stands. The second runs the max picker before
    // that, which replaces 0x0028 with waypoint 16 at the largest distance, 300. Both leave state
    // 4.
    for (uint32_t target : {0x023406u, 0x023384u}) {
        SCOPED_TRACE(target);
        // Set again for each target, because the max picker overwrites it.
        set_w(CHOICE, 0x0028);
        set_w(mirror(O, -92), 0);
        in_frame(target);
        EXPECT_EQ(w(mirror(O, -96)), target == 0x023406 ? 0x0028 : 16);
        EXPECT_EQ(w(mirror(O, -92)), 4);
    }
}

TEST_F(WaypointCands, AlternativeChoiceStages) {
    struct alt_case {
        const char* what;
        int rel;          // the object's bearing from the own heading
        uint32_t d0;      // D0 as the caller leaves it (upper word compared)
        uint8_t in_view;
        uint16_t turn;    // the list's smallest turn
        bool keep;        // ends at the keep piece
        uint16_t wp, state;
        uint16_t counts[3];
    };
    // The stages in order: a bearing within -0x3000 .. 0x2FFF keeps the choice, even with the d0
    // of 0 that would otherwise apply it. Then an upper word of D0 below 0x00A9 or the in-view
    // flag applies the choice with state 4. Then a smallest turn below 0x3800 keeps it. What is
    // left takes the free pick, here the covered record with waypoint 24, in state 0. The counts
    // show how far a row got.
    const alt_case cases[] = {
        {"in view: keep", 0x2FFF, 0, 0, 0x100, true, 0, 0, {0, 0, 0}},
        {"in view at -0x3000: keep", -0x3000, 0, 0, 0x100, true, 0, 0, {0, 0, 0}},
        {"outside, D0 below 0xA90000: apply", 0x3000, 0x00A8FFFF, 0, 0x100, false, 0x0050, 4, {1, 0, 0}},
        {"outside, in view flag: apply", -0x3001, 0x00A90000, 0xFF, 0x100, false, 0x0050, 4, {1, 0, 0}},
        {"a turn below 0x3800: keep", 0x4000, 0x00A90000, 0, 0x37FF, true, 0, 0, {1, 1, 0}},
        {"no such turn: the free pick in state 0", 0x4000, 0x00A90000, 0, 0x3800, false, 24, 0, {1, 1, 1}},
    };
    for (const alt_case& k : cases) {
        SCOPED_TRACE(k.what);
        start();
        cand_list({{1, 0, k.turn, 8, 0}, {0, 0, 0x5000, 24, 0}});
        set_w(CHOICE, 0x0050);
        set_b(IN_VIEW, k.in_view);
        set_w(mirror(O, 72), uint16_t(H + k.rel));
        set_w(mirror(O, -96), 0x7777);
        set_w(mirror(O, -92), 0x7777);
        // The keep rows run without the frame. The stub at KEEP pops nothing, so inside the frame
        // the two saved longs would still lie above the return address.
        if (k.keep) {
            qv_set_d<uint32_t>(qvm_cpu, 0, k.d0);
            hx_result r = run(0x023416);
            EXPECT_TRUE(r.returned && r.balanced);
            EXPECT_EQ(hx_calls_to(KEEP), 1);
            // The filler 0x7777 must survive, as keeping the choice does not store a waypoint.
            EXPECT_EQ(w(mirror(O, -96)), 0x7777);
        } else {
            in_frame(0x023416, k.d0);
            EXPECT_EQ(hx_calls_to(KEEP), 0);
            EXPECT_EQ(w(mirror(O, -96)), k.wp);
            EXPECT_EQ(w(mirror(O, -92)), k.state);
        }
        // This is the choice as it was on entry. It stays 0x0050 in the last two rows as well,
        // where the pickers have been run since.
        EXPECT_EQ(w(0x90184e), 0x0050);
        EXPECT_EQ(w(0x901848), k.counts[0]);
        EXPECT_EQ(w(0x90184a), k.counts[1]);
        EXPECT_EQ(w(0x90184c), k.counts[2]);
    }
}

}  // namespace

}  // namespace waypoint_cands_test
