// The scenery prop: the heading followers and the speed of the route prop,
// the waypoint steering with its late wrap, many frames along a synthetic
// route, the circling prop with its value objects, the prop's own output and
// the set-ups.
#include <algorithm>

#include "tests/master/display/list_out_fixture.h"

namespace scenery_prop_test {

namespace {

using namespace lo;

constexpr uint32_t ROUTE_FRAME = 0x02F148, CIRCLE_FRAME = 0x02F256, STEER = 0x02F2C4, VIEW_PROP = 0x02F3D0,
                   VALUES = 0x02F4A8, ROUTE_SETUP = 0x02F5C0, CIRCLE_SETUP = 0x02F602;
constexpr uint32_t ANGLE = 0x10D2D6, MODEL = 0x10D2D8, PX = 0x10D2DA, PZ = 0x10D2DC, PY = 0x10D2DE,
                   DRAWN = 0x10D2E0, MOTION = 0x10D2E2, TARGET = 0x10D2E4, SPARE = 0x10D2E6, SPEED = 0x10D2E8,
                   GAIN = 0x10D2EA, POINT = 0x10D2EC, DIFF = 0x10D2EE, VALUE_MODELS = 0x10D2F0;
constexpr uint32_t GAINS = 0x02F370, POINTS = 0x02F62C, VALUE_OBJECTS = 0x02F55C, VALUE_SOURCES = 0x02F58C;

class SceneryProp : public ListOut {
protected:
    // The prop routines registered but those in stubbed, which become stubs.
    static void with_stubs(std::initializer_list<uint32_t> stubbed) {
        hx_fresh();
        ASSERT_TRUE(hx_register(qvm_rt, master_work_list_fns, master_work_list_fns_n));
        ASSERT_TRUE(hx_register(qvm_rt, master_scenery_fns, master_scenery_fns_n));
        ASSERT_TRUE(hx_register(qvm_rt, master_piece_bursts_fns, master_piece_bursts_fns_n));
        std::vector<uint32_t> real;
        for (uint32_t i = 0; i < master_scenery_prop_fns_n; ++i) {
            const uint32_t e = master_scenery_prop_fns[i].entry;
            if (std::find(stubbed.begin(), stubbed.end(), e) == stubbed.end()) real.push_back(e);
        }
        ASSERT_TRUE(hx_stub_all(qvm_rt, master_scenery_prop_fns, master_scenery_prop_fns_n, real));
        stub_callees();
        set_l(LIST_PTR, LIST);
        set_w(LIST, 0xFFFF);
    }
    void SetUp() override { ListOut::SetUp(); }
};

// One frame of the followers with the steering stubbed: the target stays.
struct follow_row {
    uint16_t target, drawn, motion, gain;
    uint16_t diff, drawn_after, motion_after;
};
const follow_row follows[] = {
    // a small difference across the wrap: 0x0100 - 0xFF00 = 0x0200
    {0x0100, 0xFF00, 0xFF00, 0x7FFF, 0x0200, 0xFF00 + 80, 0xFF00 + 128},
    {0x0100, 0xFF00, 0x00F0, 0x4000, 0x0200, 0xFF00 + 80, 0x00F0 + 4},
    {0x0000, 0x0000, 0x0000, 0x7FFF, 0x0000, 0x0000, 0x0000},
    {0x0000, 0x0100, 0x0200, 0x2000, 0xFF00, 0x0100 - 32, 0x0200 - 64},
    {0x0000, 0x8000, 0x7000, 0x7FFF, 0x8000, 0x8000 - 80, 0x7000 - 128},
    // gain 0: neither heading moves
    {0x4000, 0x0000, 0x1000, 0x0000, 0x4000, 0x0000, 0x1000},
};

TEST_F(SceneryProp, TheHeadingsFollowTheTargetByAtMost80And128AFrame) {
    for (const follow_row& t : follows) {
        with_stubs({STEER, VIEW_PROP});
        set_w(TARGET, t.target);
        set_w(DRAWN, t.drawn);
        set_w(MOTION, t.motion);
        set_w(GAIN, t.gain);
        set_w(SPEED, 0x0100);
        run(ROUTE_FRAME);
        EXPECT_EQ(w(DIFF), t.diff) << std::hex << t.target << " " << t.drawn;
        EXPECT_EQ(w(DRAWN), t.drawn_after) << std::hex << t.target << " " << t.drawn;
        EXPECT_EQ(w(MOTION), t.motion_after) << std::hex << t.target << " " << t.motion;
        EXPECT_TRUE(hx_calls_match({{STEER}, {LOOKUP_LONG}, {VIEW_PROP, {{HX_A3, LIST}, {HX_D4, 0, HX_W}}}},
                                   {.only_listed = true}));
        EXPECT_EQ(w(PY), 2000);
        EXPECT_EQ(w(MODEL), 0x15FB);
    }
}

// The speed with gain 0 (the motion heading does not move): +24 while the
// drawn heading is within a quarter turn and the speed not above 0x0A00, -8
// beyond it, never below 0.
struct speed_row {
    uint16_t diff_target, speed, after;
};
const speed_row speeds[] = {
    {0x0000, 0x0000, 24},     {0x3FFF, 0x0100, 0x0118}, {0xC001, 0x0A00, 0x0A18}, {0x1000, 0x0A01, 0x0A01},
    {0x4000, 0x0100, 0x00F8}, {0x8000, 0x0005, 0x0000}, {0xC000, 0x0008, 0x0000}, {0x4000, 0x7FFF, 0x7FF7},
};

TEST_F(SceneryProp, TheSpeedGrowsBy24UpTo0x0A18AndFallsBy8ButNotBelowZero) {
    for (const speed_row& t : speeds) {
        with_stubs({STEER, VIEW_PROP});
        set_w(TARGET, t.diff_target);
        set_w(DRAWN, 0);
        set_w(GAIN, 0);
        set_w(SPEED, t.speed);
        run(ROUTE_FRAME);
        EXPECT_EQ(w(SPEED), t.after) << std::hex << t.diff_target << " " << t.speed;
    }
}

TEST_F(SceneryProp, TheMotionStepSlowsTheSpeedAndMovesAlongTheTurnedMotionHeading) {
    with_stubs({STEER, VIEW_PROP});
    // A motion step of 128 takes 16 off the speed before the +24.
    set_w(TARGET, 0x1000);
    set_w(DRAWN, 0x1000);
    set_w(MOTION, 0x0000);
    set_w(GAIN, 0x7FFF);
    set_w(SPEED, 0x0300);
    set_w(PX, 0x4000);
    set_w(PZ, 0x8000);
    run(ROUTE_FRAME);
    EXPECT_EQ(w(MOTION), 128);
    EXPECT_EQ(w(SPEED), 0x0300 - 16 + 24);
    // The lookup of motion + 0x8000 (here 0x8080) scales the moved distance:
    // D2 = high word of (4 x speed) x 0xD555.
    ASSERT_EQ(hx_calls_to(LOOKUP_LONG), 1);
    EXPECT_EQ(hx_calls[1].d[0] & 0xFFFF, 0x8080u);
    const uint16_t d2 = uint16_t((uint32_t(uint16_t(4 * 0x0308)) * 0xD555) >> 16);
    const uint32_t L = rot(0x8080);
    const int16_t mx = int16_t(int16_t((int32_t(int16_t(L >> 16)) * int16_t(d2)) >> 16) >> 8);
    const int16_t mz = int16_t(int16_t((int32_t(int16_t(L)) * int16_t(d2)) >> 16) >> 8);
    EXPECT_EQ(w(PX), uint16_t(0x4000 + mx));
    EXPECT_EQ(w(PZ), uint16_t(0x8000 + mz));
}

// ---- steering ----

void points(std::initializer_list<std::pair<uint16_t, uint16_t>> pts) {
    uint32_t a = POINTS;
    for (auto [x, z] : pts) {
        rom_w(a, x);
        rom_w(a + 2, z);
        a += 4;
    }
}
void gains() {
    for (int i = 0; i < 16; ++i) rom_w(GAINS + 2 * i, uint16_t(0x0100 + i));
}

class PropSteer : public SceneryProp {
protected:
    void SetUp() override {
        SceneryProp::SetUp();
        gains();
        points({{0x5000, 0x8000}, {0x6000, 0x8000}, {0x0000, 0x9000}});
    }
};

TEST_F(PropSteer, ReachingAWaypointAdvancesTheOffsetButAimsAtItAndWrapsOnlyNextFrame) {
    // On the second waypoint: reached, the offset moves to the end record.
    set_w(PX, 0x6000 - 300);
    set_w(PZ, 0x8000 + 300);
    set_w(POINT, 4);
    run(STEER);
    EXPECT_EQ(w(POINT), 8);
    EXPECT_EQ(w(TARGET), bearing(300, -300));   // still towards the waypoint reached
    // The gain from the distance to the end record (x 0, z 0x9000).
    const int16_t dx = int16_t(0 - (0x6000 - 300)), dz = int16_t(0x9000 - (0x8000 + 300));
    const uint32_t sq = uint32_t(int32_t(dx) * dx + int32_t(dz) * dz);
    const uint32_t root = uint32_t(std::sqrt(double(sq)));
    uint16_t cls = uint16_t((root * 0x380u) >> 16);
    if (cls >= 32) cls = 31;
    EXPECT_EQ(w(GAIN), uint16_t(0x0100 + (cls & 0x1E) / 2));
    EXPECT_EQ(qv_a(qvm_cpu, 0), GAINS);
    EXPECT_EQ(qv_a(qvm_cpu, 1), POINTS);
    // Next frame: the zero x word sends the offset back to the first waypoint.
    run(STEER);
    EXPECT_EQ(w(POINT), 0);
    EXPECT_EQ(w(TARGET), bearing(int16_t(0x5000 - (0x6000 - 300)), int16_t(0x8000 - (0x8000 + 300))));
}

TEST_F(PropSteer, AWaypointCountsAsReachedBelow640OnTheSixteenBitSums) {
    struct {
        int16_t dx, dz;
        bool reached;
    } rows[] = {{639, 0, true}, {640, 0, false}, {-320, 319, true}, {-320, -320, false}};
    for (const auto& t : rows) {
        SetUp();
        set_w(PX, uint16_t(0x5000 - t.dx));
        set_w(PZ, uint16_t(0x8000 - t.dz));
        set_w(POINT, 0x0101);   // used as 0x0100 & 0xFC = 0: its other bits stay
        points({{0x5000, 0x8000}, {0x6000, 0x8000}});
        run(STEER);
        EXPECT_EQ(w(POINT), t.reached ? 0x0105 : 0x0101) << t.dx << " " << t.dz;
    }
    // Offsets of 0x8000 both ways: |0x8000| stays 0x8000, the sum 0: reached.
    SetUp();
    points({{0x9000, 0x9000}});
    set_w(PX, 0x1000);
    set_w(PZ, 0x1000);
    set_w(POINT, 0);
    run(STEER);
    EXPECT_EQ(w(POINT), 4);
}

TEST_F(PropSteer, ManyFramesAlongARouteKeepTheSpeedInRangeAndGoRound) {
    // A square route; the prop starts at the set-up's place.
    points({{0x5800, 0x8900}, {0x5800, 0x9800}, {0x4F00, 0x9800}, {0x4F00, 0x8900}, {0x0000, 0x0000}});
    for (int i = 0; i < 16; ++i) rom_w(GAINS + 2 * i, uint16_t(0x6000 - 0x300 * i));
    // A rotation long whose words move the prop towards its motion heading.
    trig_lookup() = true;
    run(ROUTE_SETUP);
    hx_log_writes(false);
    int wraps = 0;
    uint16_t last_point = 0;
    for (int f = 0; f < 6000; ++f) {
        set_l(LIST_PTR, LIST);
        run(ROUTE_FRAME);
        const uint16_t s = w(SPEED);
        ASSERT_LE(s, 0x0A18) << f;
        ASSERT_EQ(s & 0x8000, 0) << f;
        const uint16_t p = w(POINT);
        ASSERT_TRUE(p == last_point || p == last_point + 4 || (p == 0 && last_point == 16)) << f;
        // The end record's offset lasts exactly one frame.
        if (last_point == 16) {
            ASSERT_EQ(p, 0) << f;
        }
        if (p == 0 && last_point == 16) ++wraps;
        last_point = p;
    }
    EXPECT_GE(wraps, 2);
}

// ---- circling prop, values, the prop's output, set-ups ----

TEST_F(SceneryProp, TheCirclingPropRunsOnItsCircleAndDrawsItsValues) {
    with_stubs({VIEW_PROP, VALUES});
    set_w(ANGLE, 0x1234);
    run(CIRCLE_FRAME);
    const uint32_t L = rot(0x1234);
    EXPECT_EQ(w(PZ), uint16_t(0x8000 + ((int32_t(int16_t(L)) * 0x2C00) >> 16)));
    EXPECT_EQ(w(PX), uint16_t(0x4000 + ((int32_t(int16_t(L >> 16)) * 0x2C00) >> 16)));
    EXPECT_EQ(w(DRAWN), uint16_t(0x1234 - 0x4000));
    EXPECT_EQ(w(ANGLE), 0x1234 + 10);
    EXPECT_EQ(w(PY), 2000);
    EXPECT_EQ(w(MODEL), 245);
    EXPECT_TRUE(hx_calls_match({{LOOKUP_LONG, {{HX_D0, 0x1234, HX_W}}},
                                {VIEW_PROP, {{HX_A3, LIST}, {HX_D4, 0, HX_W}}},
                                {VALUES}}));
    set_w(ANGLE, 0xFFFA);
    run(CIRCLE_FRAME);
    EXPECT_EQ(w(ANGLE), 4);
}

TEST_F(SceneryProp, TheValueObjectsAreAlwaysFourWithModels246To255) {
    camera(0x1000, 0x0020, 0x2000, 0x8000);
    set_w(0x900204, 1);
    const uint16_t sources[] = {0, 8, 9, 0xFFFF, 3};
    for (int i = 0; i < 5; ++i) {
        rom_l(VALUE_SOURCES + 4 * i, 0x10E000 + 2 * i);
        set_w(0x10E000 + 2 * i, sources[i]);
    }
    for (int k = 0; k < 4; ++k) {
        const uint32_t o = VALUE_OBJECTS + 12 * k;
        rom_l(o + 0, 0x00012000u + 0x100 * k);
        rom_l(o + 4, 0x00003000u - 0x100 * k);
        rom_w(o + 8, uint16_t(-40 * k));
        rom_w(o + 10, uint16_t(0x1000 * k));
    }
    run(VALUES);
    ASSERT_EQ(appended(), 4u * 26);
    const uint16_t models[] = {246 + 8, 255, 255, 246 + 3};   // cabinet 1: sources 1-4
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(w(VALUE_MODELS + 2 * k), models[k]);
        const entry e = entry_at(LIST + 26 * k);
        EXPECT_EQ(e.type, 1);
        EXPECT_EQ(e.model, models[k]);
        EXPECT_EQ(e.x, uint16_t(0x00012000u + 0x100 * k - 2 * 0x1000));
        EXPECT_EQ(e.y, uint16_t(0x0020 - 40 * k));
        EXPECT_EQ(e.z, uint16_t(2 * 0x2000 - (0x00003000u - 0x100 * k)));
        EXPECT_EQ(e.l1, 0x7FFFu);
        EXPECT_EQ(e.l2, rot(uint16_t(0x1000 * k)));
        EXPECT_EQ(e.l3, 0x7FFFu);
        EXPECT_EQ(e.fin, 2);
    }
    EXPECT_EQ(w(LIST + 4 * 26), 0xFFFF);
    EXPECT_EQ(qv_d<uint16_t>(qvm_cpu, 7), 0xFFFF);
    EXPECT_EQ(qv_a(qvm_cpu, 4), 0x10D2F8u);
}

TEST_F(SceneryProp, ThePropIsDrawnInViewAndNearAndTurnedByItsNegatedHeading) {
    camera(0x4000, 0x0100, 0x8000, 0x0000);
    set_w(MODEL, 5627);
    set_w(PY, 2000);
    set_w(DRAWN, 0x3000);
    struct {
        int16_t dx, dz;
        bool drawn;
    } rows[] = {{0, -11999, true}, {0, -12000, false}, {0, 500, false}, {3000, -8999, true}};
    for (const auto& t : rows) {
        set_l(LIST_PTR, LIST);
        set_w(PX, uint16_t(0x4000 + t.dx));
        set_w(PZ, uint16_t(0x8000 + t.dz));
        qv_set_d(qvm_cpu, 4, 0xABCD0000);
        qv_set_a(qvm_cpu, 3, LIST);   // the callers' list pointer
        set_w(LIST, 0x1111);
        run(VIEW_PROP);
        EXPECT_EQ(w(l(LIST_PTR)), 0xFFFF);
        EXPECT_EQ(qv_d(qvm_cpu, 4), 0xABCD0010u);
        if (!t.drawn) {
            EXPECT_EQ(appended(), 0u) << t.dx << " " << t.dz;
            continue;
        }
        ASSERT_EQ(appended(), 26u) << t.dx << " " << t.dz;
        const entry e = entry_at(LIST);
        EXPECT_EQ(e.type, 1);
        EXPECT_EQ(e.model, 5627);
        EXPECT_EQ(e.x, ex(uint16_t(0x4000 + t.dx)));
        EXPECT_EQ(e.y, 0x0100 + 2000);
        EXPECT_EQ(e.z, ez(uint16_t(0x8000 + t.dz)));
        EXPECT_EQ(e.l1, 0x7FFFu);
        EXPECT_EQ(e.l2, rot(0xD000));
        EXPECT_EQ(e.l3, 0x7FFFu);
        EXPECT_EQ(e.fin, 2);
    }
}

TEST_F(SceneryProp, TheSetUpsWriteTheirStartValuesInOrder) {
    for (uint32_t a = 0x10D2D6; a < 0x10D2F8; a += 2) set_w(a, 0x5555);
    hx_writes.clear();
    run(ROUTE_SETUP);
    std::vector<uint32_t> order;
    for (const hx_write_rec& wr : hx_writes)
        if (wr.addr < SP - 16) order.push_back(wr.addr);
    EXPECT_EQ(order, (std::vector<uint32_t>{PX, PZ, DRAWN, MOTION, TARGET, SPEED, SPARE, POINT}));
    EXPECT_EQ(words(PX, 10), (std::vector<uint16_t>{0x4F00, 0x8900, 0x5555, 0xA000, 0xA000, 0xA000, 0, 0, 0x5555, 0}));
    run(CIRCLE_SETUP);
    EXPECT_EQ(w(ANGLE), 0);
    hx_calls.clear();
    hx_writes.clear();
    run(0x02F2C2);
    run(0x02F60A);
    EXPECT_TRUE(hx_written_outside(SP - 16, SP).empty());
}

}  // namespace

}  // namespace scenery_prop_test
