// Contact events of the own vehicle: the event routines with their box test
// stubbed, the box test with its point test stubbed, the point test with the
// bearing and sine routines stubbed, and the two push routines against the
// rotation-table lookup (a stub giving a unit direction).
#include "tests/master/play/hits_fixture.h"

namespace hit_events_test {

namespace {

using namespace hf;

constexpr uint32_t OWN_B = 0x0240B8, ALL = 0x02414E, BOX = 0x0241E4, POINT = 0x0243F4, REC_PUSH = 0x02462A,
                   OWN = 0x0246AE, PUSH_B = 0x0246F6, PUSH_B_END = 0x024892;
constexpr uint32_t CONTACT = 0x101A10, HOLD = 0x101A14, EV = 0x102060, EV_COUNT = 0x102062;

// Records 0x1000, 0x1100, ...: touchable, this side, near.
void records(int n) {
    set_w(0x900A10, 0x1000);
    set_w(0x900A00, uint16_t(n - 1));
    set_w(0x900222, 7);
    for (int i = 0; i < n; i++) {
        uint32_t o = 0x1000 + 0x100 * uint32_t(i);
        set_w(rec(o, 20), 8);
        set_w(rec(o, 80), 7);
        set_l(mir(o, 64), 100);
    }
}

// The box test stub: a contact for the records in the list.
hx_actions contact_at(std::vector<uint32_t> touching) {
    return {{BOX, [touching] {
                 for (uint32_t o : touching)
                     if ((d(4) & 0xFFFF) == o) set_b(CONTACT, 0xFF);
             }}};
}

TEST(HitEvents, AllStopsAtTheFirstContactAndPushesBoth) {
    setup({ALL}, contact_at({0x1100, 0x1200}));
    records(4);
    set_b(HOLD, 1);
    hx_run_returning(qvm_rt, ALL, SP);
    EXPECT_TRUE(hx_calls_match({{BOX, {{HX_D4, 0x1000, HX_W}, {HX_D2, 3, HX_W}, {HX_A2, REC}}},
                                {BOX, {{HX_D4, 0x1100, HX_W}, {HX_D2, 2, HX_W}}},
                                {PUSH, {{HX_D4, 0x1100, HX_W}, {HX_A2, REC}, {HX_A3, MIRROR}}},
                                {REC_PUSH, {{HX_D4, 0x1100, HX_W}}}}));
    EXPECT_EQ(b(HOLD), 3) << "set, and not lowered in the call that made the contact";
    EXPECT_EQ(w(EV), 1);
    EXPECT_EQ(w(EV_COUNT), 8);
}

TEST(HitEvents, AllTestsOnlyTouchableRecordsOfThisSideWithinTheDistance) {
    setup({ALL}, contact_at({}));
    records(5);
    set_w(rec(0x1000, 20), 0xFFF7);   // bit 3 clear
    set_w(rec(0x1100, 80), 6);        // other side
    set_l(mir(0x1200, 64), 90000);    // at the limit
    set_l(mir(0x1300, 64), 89999);
    set_l(mir(0x1400, 64), 0);
    set_b(HOLD, 3);
    set_w(EV_COUNT, 5);
    hx_run_returning(qvm_rt, ALL, SP);
    EXPECT_TRUE(hx_calls_match({{BOX, {{HX_D4, 0x1300, HX_W}}}, {BOX, {{HX_D4, 0x1400, HX_W}}}}));
    EXPECT_EQ(b(HOLD), 2) << "no contact: the hold-off counts down";
    // A contact while the event countdown runs does not restart it.
    setup({ALL}, contact_at({0x1000}));
    records(1);
    set_w(EV_COUNT, 5);
    hx_run_returning(qvm_rt, ALL, SP);
    EXPECT_EQ(w(EV_COUNT), 5);
    EXPECT_TRUE(writes(EV).empty());
    EXPECT_EQ(b(HOLD), 3);
}

TEST(HitEvents, OwnBTestsTheTargetRecordAndEndsWithTheHoldOffLowered) {
    // Hold-off 3 at entry: no test, only the count down.
    setup({OWN_B}, contact_at({0x0300}));
    set_w(0x900216, 0x0300);
    set_w(rec(0x0300, 20), 8);
    set_l(mir(0x0300, 64), 0x9C3FF);
    set_b(HOLD, 3);
    hx_run_returning(qvm_rt, OWN_B, SP);
    EXPECT_TRUE(hx_calls.empty());
    EXPECT_EQ(b(HOLD), 2);
    // A contact: 3, lowered to 2 in the same call; bit 3 of 0x100872.
    hx_run_returning(qvm_rt, OWN_B, SP);
    EXPECT_TRUE(hx_calls_match({{BOX, {{HX_D4, 0x0300, HX_W}}}, {PUSH, {{HX_D4, 0x0300, HX_W}}}}));
    EXPECT_EQ(b(HOLD), 2);
    EXPECT_EQ(w(0x100872), 8);
    EXPECT_EQ(w(EV), 1);
    // At the distance limit 0x9C400 it is not tested.
    set_l(mir(0x0300, 64), 0x9C400);
    set_b(HOLD, 0);
    size_t n = hx_calls.size();
    hx_run_returning(qvm_rt, OWN_B, SP);
    EXPECT_EQ(hx_calls.size(), n);
}

TEST(HitEvents, OwnPushesOnBitThreeOfTheTargetsHitBitsUnlessHeldOff) {
    setup({OWN});
    set_w(0x900216, 0x0300);
    set_w(rec(0x0300, 22), 8);
    set_b(HOLD, 3);
    hx_run_returning(qvm_rt, OWN, SP);
    EXPECT_TRUE(hx_calls.empty());
    set_b(HOLD, 2);
    hx_run_returning(qvm_rt, OWN, SP);
    EXPECT_TRUE(hx_calls_match({{PUSH_B, {{HX_D4, 0x0300, HX_W}, {HX_A2, REC}, {HX_A3, MIRROR}}}}));
    EXPECT_EQ(b(HOLD), 2) << "neither set nor lowered";
    EXPECT_EQ(w(rec(0x0300, 22)), 8) << "the bit is left for its writer";
    EXPECT_EQ(w(EV), 1);
    set_w(rec(0x0300, 22), 0xFFF7);
    hx_run_returning(qvm_rt, OWN, SP);
    EXPECT_EQ(hx_calls.size(), 1u);
}

// The points the box test hands to the point test.
struct point_log {
    std::vector<std::pair<uint16_t, uint16_t>> pts;
    int inside_at = -1;   // the call (0-7) that finds the point inside
};

TEST(HitEvents, BoxTestWalksCornersThenMidpointsUntilAPointIsInside) {
    static point_log log;
    log = {};
    setup({BOX}, {{LOOKUP, lookup_unit}, {POINT, [] {
                                                 log.pts.emplace_back(uint16_t(d(0)), uint16_t(d(1)));
                                                 if (int(log.pts.size()) - 1 == log.inside_at) set_b(CONTACT, 0xFF);
                                             }}});
    // Heading 0: lookup(0) = (0, 32767): b = 63, e = 79, a = c = 0. z = 0xC000,
    // so corners 2 and 4 sum to 0x18000: midpoint 3 keeps only the low word.
    set_w(rec(0x1000, 0), 0x0100);
    set_w(rec(0x1000, 2), 0xC000);
    qv_set_a(qvm_cpu, 2, REC);
    qv_set_d(qvm_cpu, 4, 0x1000u);
    qv_set_d(qvm_cpu, 2, 0xABCD1234u);
    hx_run_returning(qvm_rt, BOX, SP);
    const std::vector<std::pair<uint16_t, uint16_t>> all = {
        {0x0100 + 63, 0xC000 - 79}, {0x0100 - 63, 0xC000 - 79}, {0x0100 + 63, 0xC000 + 79}, {0x0100 - 63, 0xC000 + 79},
        {0x0100 + 63, 0xC000},      {0x0100, 0xC000 + 79},      {0x0100 - 63, 0x4000},      {0x0100, 0xC000 - 79},
    };
    EXPECT_EQ(log.pts, all);
    EXPECT_EQ(w(0x101A36), 63);
    EXPECT_EQ(w(0x101A3A), 79);
    EXPECT_EQ(w(0x101A34), 0);
    EXPECT_EQ(w(0x101A30), 0x0100);
    EXPECT_EQ(w(0x101A32), 0xC000);
    EXPECT_EQ(w(0x101A12), 0x1234);
    EXPECT_EQ(qv_d(qvm_cpu, 2), 0x00001234u) << "D2.w restored; its upper word cleared by the midpoints";
    // A corner inside ends the test: the later corners keep their words.
    for (uint32_t a = 0x101A40; a < 0x101A50; a += 2) set_w(a, 0x5555);
    log = {};
    log.inside_at = 1;
    qv_set_d(qvm_cpu, 2, 0xABCD1234u);
    hx_run_returning(qvm_rt, BOX, SP);
    EXPECT_EQ(log.pts.size(), 2u);
    EXPECT_EQ(w(0x101A44), 0x0100 - 63);
    EXPECT_EQ(w(0x101A48), 0x5555);
    EXPECT_EQ(qv_d(qvm_cpu, 2), 0xABCD1234u);
}

TEST(HitEvents, BoxTurnsWithTheRecordsHeading) {
    static std::vector<std::pair<uint16_t, uint16_t>> pts;
    pts.clear();
    setup({BOX}, {{LOOKUP, lookup_unit}, {POINT, [] { pts.emplace_back(uint16_t(d(0)), uint16_t(d(1))); }}});
    set_w(rec(0x1000, 10), 0xC000);   // lookup(0x4000) = (32767, 0): b = e = 0, a = 63, c = 79
    qv_set_a(qvm_cpu, 2, REC);
    qv_set_d(qvm_cpu, 4, 0x1000u);
    hx_run_returning(qvm_rt, BOX, SP);
    ASSERT_EQ(pts.size(), 8u);
    EXPECT_EQ(pts[0], std::make_pair(uint16_t(79), uint16_t(63)));
    EXPECT_EQ(pts[1], std::make_pair(uint16_t(79), uint16_t(-63)));
    EXPECT_EQ(pts[2], std::make_pair(uint16_t(-79), uint16_t(63)));
    EXPECT_EQ(pts[3], std::make_pair(uint16_t(-79), uint16_t(-63)));
}

struct point_case {
    int16_t dx, dz;
    bool inside;
};

TEST(HitEvents, PointTestCountsEqualProductsAsInside) {
    // The bearing stub gives 0x2000 whatever the point: sin = cos = 23170.
    // With the own heading 0 a point is inside for |dx| <= 63 and |dz| <= 79.
    auto sine = [](uint16_t a) { return uint32_t(uint16_t(int16_t(std::lround(32767 * std::sin(a * (2 * M_PI / 65536.0)))))); };
    const point_case cases[] = {
        {63, 79, true}, {-63, -79, true}, {64, 0, false}, {0, 80, false}, {-64, 10, false}, {10, -80, false},
    };
    for (const point_case& k : cases) {
        setup({POINT}, {{ATAN2, [] { set_d(0, 0x2000); }},
                        {SIN, [sine] { set_d(0, sine(uint16_t(d(0)))); }},
                        {COS, [sine] { set_d(0, sine(uint16_t(d(0) + 0x4000))); }}});
        set_w(0x100100, 0x1000);
        set_w(0x100102, 0xF000);
        qv_set_d(qvm_cpu, 0, uint32_t(uint16_t(0x1000 + k.dx)));
        qv_set_d(qvm_cpu, 1, uint32_t(uint16_t(0xF000 + k.dz)));
        hx_run_returning(qvm_rt, POINT, SP);
        EXPECT_EQ(b(CONTACT), k.inside ? 0xFF : 0) << k.dx << " " << k.dz;
        EXPECT_EQ(w(0x101A24), 0x2000);
        EXPECT_TRUE(hx_calls_match({{ATAN2, {{HX_D0, uint16_t(k.dx), HX_W}, {HX_D1, uint16_t(k.dz), HX_W}}}}, {.only_listed = true}));
    }
}

// The push of the own vehicle as the routine's steps give it, from unit
// directions.
struct push_in {
    uint16_t bearing, rec_angle, rec_speed, own_angle, own_speed, bits20;
    uint8_t half;
};
int16_t hi16(int32_t p) { return int16_t(uint32_t(p) >> 16); }
std::pair<int16_t, int16_t> term(uint16_t angle, uint16_t speed, uint16_t lo, uint16_t hi) {
    uint32_t u = unit(angle);
    int32_t v = speed >= 0x600 ? 0x600 : speed;
    int16_t a = hi16(int16_t(u) * v), b = hi16(int16_t(u >> 16) * v);
    a = hi16(a * int16_t(lo));
    b = hi16(b * int16_t(hi));
    return {int16_t(a * 8), int16_t(b * 8)};
}

TEST(HitEvents, VehiclePushBReplacesOrAddsHalfThePushAndReturnsThroughTheNextRoutinesRts) {
    const push_in cases[] = {
        {0x0000, 0x2000, 0x600, 0x0000, 0x100, 0, 0},    // record angle 0x2000 beyond the bearing: a term
        {0x0000, 0xE000, 0x700, 0x2000, 0x5FF, 0, 0},    // 0x2000 short: none; the own term alone
        {0x4000, 0x9000, 0x5FF, 0x2000, 0x600, 0x20, 0}, // doubled
        {0x4000, 0x9000, 0x5FF, 0x2000, 0x600, 0, 1},    // half added
    };
    for (const push_in& k : cases) {
        setup({PUSH_B}, {{LOOKUP, lookup_unit}});
        hx_stub(qvm_rt, PUSH_B_END);
        set_w(mir(0x1000, 72), k.bearing);
        set_w(rec(0x1000, 4), k.rec_angle);
        set_w(rec(0x1000, 6), k.rec_speed);
        set_w(rec(0x1000, 20), k.bits20);
        set_w(0x100200, k.own_angle);
        set_w(0x100202, k.own_speed);
        set_b(0x101A18, k.half);
        set_w(0x101A02, 0x0100);
        set_w(0x101A00, 0x0200);
        qv_set_a(qvm_cpu, 2, REC);
        qv_set_a(qvm_cpu, 3, MIRROR);
        qv_set_d(qvm_cpu, 4, 0x1000u);
        hx_result r = hx_run(qvm_rt, PUSH_B, {.on_yield = {}, .sp = SP});
        ASSERT_TRUE(r.returned && r.balanced && !r.fatal);
        ASSERT_EQ(hx_calls.back().addr, PUSH_B_END);
        EXPECT_EQ(hx_calls.back().a[7], SP - 4) << "the stub sees only the driver's return address";
        uint32_t u = unit(k.bearing);
        auto lo = uint16_t(std::abs(int16_t(u))), hi = uint16_t(std::abs(int16_t(u >> 16)));
        std::pair<int16_t, int16_t> rt = {0, 0}, ot = {0, 0};
        if (uint16_t(k.rec_angle + 0x2000 - k.bearing) >= 0x4000) rt = term(k.rec_angle, k.rec_speed, lo, hi);
        if (uint16_t(k.own_angle + 0xA000 - k.bearing) >= 0x4000) ot = term(k.own_angle, k.own_speed, lo, hi);
        auto d1 = int16_t(rt.first - ot.first), d2 = int16_t(-(rt.second - ot.second));
        if (k.bits20 & 0x20) d1 = int16_t(2 * d1), d2 = int16_t(2 * d2);
        EXPECT_EQ(w(0x101A02), uint16_t(k.half ? 0x0100 + (d1 >> 1) : d1)) << k.bearing;
        EXPECT_EQ(w(0x101A00), uint16_t(k.half ? 0x0200 + (d2 >> 1) : d2));
        EXPECT_EQ(w(0x100204), 0xFFFF);
        EXPECT_EQ(w(0x10CFAC), k.bearing);
        EXPECT_EQ(w(0x10CFA8), lo);
        EXPECT_EQ(w(0x10CFAA), hi);
        EXPECT_NE(rt.first | rt.second | ot.first | ot.second, 0) << "each case pushes";
    }
}

TEST(HitEvents, RecordPushTakesThreeTimesTheDifferenceAndSlowsTheRecord) {
    for (uint16_t o : {0x0800, 0x1000}) {
        setup({REC_PUSH}, {{LOOKUP, lookup_unit}});
        set_w(0x100112, 0x4000);
        set_w(0x101904, 0x0300);
        set_w(rec(o, 4), 0x0000);
        set_w(rec(o, 6), 0x1000);
        qv_set_a(qvm_cpu, 2, REC);
        qv_set_d(qvm_cpu, 4, o);
        hx_run_returning(qvm_rt, REC_PUSH, SP);
        uint32_t own = unit(0x4000), mine = unit(0);
        int16_t d1 = hi16(int16_t(own) * 0x500), d2 = hi16(int16_t(own >> 16) * 0x500);
        int16_t d3 = hi16(int16_t(mine) * 0x1200), d5 = hi16(int16_t(mine >> 16) * 0x1200);
        EXPECT_EQ(w(rec(o, 86)), uint16_t(3 * (d1 - d3)));
        EXPECT_EQ(w(rec(o, 84)), uint16_t(-(3 * (d2 - d5))));
        EXPECT_EQ(w(rec(o, 6)), uint16_t((0x1000u * (o == 0x0800 ? 0xCCCC : 0x6666)) >> 16)) << std::hex << o;
    }
}

}  // namespace

}  // namespace hit_events_test
