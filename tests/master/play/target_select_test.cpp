// Target selection of both twins: the bucket rules of the first and second
// points, the near limit, the heading step's clamp, the pitch gains, the lead
// point and where the object shots' twin reads it.
#include <cmath>
#include <deque>

#include "tests/master/play/shot_kit.h"

namespace target_select_test {

namespace {

using namespace sk;

constexpr uint32_t SELECT = 0x027328, LEAD = 0x027522, SELECT_B = 0x02935C, LEAD_B = 0x029506;
constexpr uint32_t ATAN2 = 0x02A0B4, SIN = 0x02A238, COS = 0x02A234, ISQRT = 0x02A1C2;
constexpr uint32_t SHOT = OWN_SHOTS;   // D4 = 0
constexpr uint16_t HEADING = 0x4000;

class Select : public Kit {
protected:
    std::deque<uint16_t> bearings;   // atan2's answers, in call order
    void SetUp() override {
        Kit::SetUp();
        stubs({ATAN2, SIN, COS, ISQRT});
        act[ATAN2] = [this] {
            ASSERT_FALSE(bearings.empty());
            set_dw(0, bearings.front());
            bearings.pop_front();
        };
        act[SIN] = [] { set_d(0, 0); };
        act[COS] = [] { set_d(0, 0); };
        act[ISQRT] = [] { set_d(1, uint32_t(std::sqrt(double(d(0))))); };
        set_w(SHOT + 0, 0x5000);
        set_w(SHOT + 2, 0x6000);
        set_w(SHOT + 4, HEADING);
        set_w(SHOT + 10, 300);
        set_w(SHOT + 16, 0x4000);
        set_w(0x103B18, 0x0C00);
        set_w(0x103B22, 0x0CCD);   // 0x3333 + 0x0CCD = 0x4000: the step is difference / 8
        set_w(0x900A10, 0x0100);
        set_w(0x900A00, 2);
        set_w(0x900222, 1);
    }
    // A candidate at (dx, dz) from the shot; its second point at (sx, sz) (0: none).
    static void record(uint16_t off, int dx, int dz, int sx = 0, int sz = 0, uint16_t flags = 2) {
        set_w(SHARED + off + 0, uint16_t(0x5000 + dx));
        set_w(SHARED + off + 2, uint16_t(0x6000 + dz));
        set_w(SHARED + off + 8, 100);
        set_w(SHARED + off + 20, flags);
        set_w(SHARED + off + 80, 1);
        set_w(SHARED + off + 24, sx || sz ? uint16_t(0x5000 + sx) : 0);
        set_w(SHARED + off + 26, uint16_t(0x6000 + sz));
    }
    hx_result select() {
        hx_fill_registers(qvm_cpu);
        set_a(4, OWN_SHOTS);
        set_d(4, 0);
        hx_result r = run(SELECT);
        EXPECT_TRUE(bearings.empty());
        return r;
    }
};

TEST_F(Select, FirstPointBucketTieKeepsTheFirst) {
    record(0x100, 2000, 0);   // bucket 0x0100, far
    record(0x200, 1000, 0);   // bucket 0x0100, near
    record(0x300, 500, 0, 0, 0, 0x0206);   // never a target
    bearings = {HEADING + 0x140, HEADING - 0x1C0, HEADING /* pitch */};
    select();
    EXPECT_EQ(w(0x10CFCC), 0x100);
    EXPECT_EQ(int16_t(w(0x10CFCA)), 0x140);
    EXPECT_EQ(w(0x10CFB2), 0x0100);
    EXPECT_EQ(l(0x10CFB4), 2000u * 2000);
    EXPECT_EQ(l(0x10CFB8), 2000u * 2000);
    EXPECT_EQ(w(SHOT + 4), HEADING + 0x140 / 8);
}

TEST_F(Select, EqualBucketAtTheSecondPointWins) {
    record(0x100, 2000, 0);
    record(0x200, 3000, 0, 1000, 0);
    // A first; B first (a higher bucket: not taken), B second (equal bucket: taken); pitch.
    bearings = {HEADING + 0x140, HEADING + 0x240, HEADING - 0x1C0, HEADING};
    select();
    EXPECT_EQ(w(0x10CFCC), 0x100);             // still the first record
    EXPECT_EQ(l(0x10CFB8), 2000u * 2000);      // and its distance
    EXPECT_EQ(int16_t(w(0x10CFCA)), -0x1C0);   // the second point's difference
    EXPECT_EQ(l(0x10CFB4), 1000u * 1000);
    EXPECT_EQ(w(0x10CFB2), 0x0100);
    EXPECT_EQ(w(SHOT + 4), uint16_t(HEADING - 0x1C0 / 8));
    // The pitch uses the first record's height and distance.
    EXPECT_EQ(hx_call_reg(hx_calls.back(), HX_D1) & 0xFFFF, uint16_t(-2000));
}

TEST_F(Select, NearerThan320SkipsOnlyTheFirstPoint) {
    record(0x100, 319, 0, 800, 0);
    bearings = {HEADING, HEADING + 0x100};   // the first point's bearing is not used; no pitch
    select();
    EXPECT_EQ(w(0x10CFCC), 0xFFFF);
    EXPECT_EQ(int16_t(w(0x10CFCA)), 0x100);
    EXPECT_EQ(w(SHOT + 4), HEADING + 0x100 / 8);
    EXPECT_EQ(w(SHOT + 12), 0);
    EXPECT_EQ(hx_calls_to(ISQRT), 0);
    // 320 is taken at its first point.
    record(0x100, 320, 0, 0, 0);
    bearings = {HEADING + 0x100, HEADING};
    select();
    EXPECT_EQ(w(0x10CFCC), 0x100);
}

TEST_F(Select, NothingPassesLeavesTheShot) {
    record(0x100, 1000, 0, 900, 0);
    record(0x200, 1000, 0, 0, 0, 0);   // inactive
    set_w(SHARED + 0x300 + 80, 2);      // another side
    record(0x300, 1000, 0);
    set_w(SHARED + 0x300 + 80, 2);
    bearings = {HEADING + 0x0C00, /* its second point is not tried */};
    select();
    EXPECT_EQ(w(0x10CFCC), 0xFFFF);
    EXPECT_EQ(l(0x10CFB4), 0x4000000u);
    EXPECT_EQ(w(SHOT + 4), HEADING);
    EXPECT_EQ(a(2), SHARED);
    EXPECT_EQ(a(3), MIRROR);
    // Single-target mode: only the record at 0x900216, with its tests.
    set_w(0x902012, 1);
    set_w(0x900216, 0x200);
    select();
    EXPECT_EQ(hx_calls_to(ATAN2), 0);
    set_w(0x900216, 0x100);
    bearings = {HEADING + 0x200, HEADING + 0x300, HEADING};   // first, second (a higher bucket), pitch
    select();
    EXPECT_EQ(w(0x10CFCC), 0x100);
}

TEST_F(Select, HeadingStepClamp) {
    struct row {
        int diff;
        uint16_t step;
    };
    // The step is difference / 8 (rounded down), limited to -704..704.
    const row rows[] = {{-705 * 8, 0xFD40}, {-704 * 8, 0xFD40}, {-703 * 8, uint16_t(-703)}, {703 * 8, 703},
                        {704 * 8, 0x02C0}, {705 * 8, 0x02C0}, {-1, 0xFFFF}};
    set_w(0x103B18, 0x7000);
    for (const row& k : rows) {
        SCOPED_TRACE(k.diff);
        set_w(SHOT + 4, HEADING);
        record(0x100, 1000, 0);
        bearings = {uint16_t(HEADING + k.diff), HEADING};
        select();
        EXPECT_EQ(uint16_t(w(SHOT + 4) - HEADING), k.step);
    }
}

TEST_F(Select, PitchGains) {
    struct row {
        int dist;
        int16_t e;
        int16_t pitch_after;
    };
    const row rows[] = {{1000, -0x400, 0x100},   // 1/4
                        {1000, 0x500, -128},     // 1/10 below 1536
                        {1535, 0x500, -128},
                        {1536, 0x500, -64},      // 1/20
                        {2000, 0x5FF, -77},
                        {2000, 0x600, 0},        // unchanged
                        {2000, -0x600, 0}};
    for (const row& k : rows) {
        SCOPED_TRACE(testing::Message() << k.dist << " " << k.e);
        set_w(SHOT + 12, 0);
        record(0x100, k.dist, 0);
        bearings = {HEADING, uint16_t(k.e)};
        select();
        EXPECT_EQ(int16_t(w(SHOT + 12)), k.pitch_after);
        // The elevation of half the height difference less 67 over the distance.
        EXPECT_TRUE(hx_calls_match({{ATAN2}, {ISQRT, {{HX_D0, uint32_t(k.dist * k.dist)}}},
                                    {ATAN2, {{HX_D0, uint16_t((300 - 100 - 67) >> 1), HX_W}, {HX_D1, uint16_t(-k.dist), HX_W}}}},
                                   {.from = 0, .only_listed = true}));
    }
}

TEST_F(Select, LeadPoint) {
    // s = bits 14-29 of 0x300 x 0xAAAA = 0x07FF; sin 0x4000, cos 0x2000.
    act[SIN] = [] { set_d(0, 0x4000); };
    act[COS] = [] { set_d(0, 0x2000); };
    set_w(SHARED + 0x100 + 0, 0x5000);
    set_w(SHARED + 0x100 + 2, 0x6000);
    set_w(SHARED + 0x100 + 4, 0x1235);
    set_w(SHARED + 0x100 + 6, 0x0300);
    struct row {
        uint32_t entry;
        uint16_t arena, own_38;
        int dx, dz;
        uint32_t sine;
    };
    const row rows[] = {{LEAD, 0, 2, 7, -3, 0x10CFBC}, {LEAD, 2, 0, 9, -4, 0x10CFBC},
                        {LEAD_B, 2, 0, 7, -3, 0x10CFE0}, {LEAD_B, 0, 2, 9, -4, 0x10CFE0}};
    for (const row& k : rows) {
        SCOPED_TRACE(testing::Message() << std::hex << k.entry << " " << k.arena);
        set_w(0x900210, k.arena);
        set_w(SHARED + 38, k.own_38);   // the word at A2 + 38
        hx_fill_registers(qvm_cpu);
        set_a(2, SHARED);
        set_d(5, 0x100);
        run(k.entry);
        EXPECT_EQ(dw(0), uint16_t(0x5000 + k.dx));
        EXPECT_EQ(dw(1), uint16_t(0x6000 + k.dz));
        EXPECT_EQ(w(k.sine), 0x01FF);
        EXPECT_TRUE(hx_calls_match({{SIN, {{HX_D0, 0x1234, HX_W}}}, {COS, {{HX_D0, 0x1235, HX_W}}}}));
        EXPECT_EQ(written(), std::set<uint32_t>{k.sine});
    }
}

TEST_F(Select, ObjectShotTwin) {
    // The shooter's record at A2 (offset 0x1000); the own vehicle at 0x200.
    constexpr uint16_t SHOOTER = 0x1000, OWN = 0x0200;
    set_w(0x90020E, OWN);
    // Its lead point is read at A2 + 0x200, its second point and height at 0x904000 + 0x200.
    set_w(SHARED + SHOOTER + OWN + 0, 0x5000 + 1000);
    set_w(SHARED + SHOOTER + OWN + 2, 0x6000);
    record(OWN, 3000, 0, 2000, 0, 0);   // no flag test
    set_w(SHARED + OWN + 80, 7);        // no side test
    auto twin = [this] {
        hx_fill_registers(qvm_cpu);
        set_a(2, SHARED + SHOOTER);
        set_a(4, OWN_SHOTS);
        set_d(4, 0);
        run(SELECT_B);
        EXPECT_TRUE(bearings.empty());
    };
    bearings = {HEADING + 0x140, HEADING + 0x100, HEADING};
    twin();
    EXPECT_EQ(w(0x10CFEE), OWN);
    EXPECT_EQ(l(0x10CFDC), 1000u * 1000);   // the lead point's distance
    EXPECT_EQ(l(0x10CFD8), 2000u * 2000);   // the second point won (equal bucket)
    EXPECT_EQ(int16_t(w(0x10CFEC)), 0x100);
    EXPECT_EQ(a(5), SHARED);
    EXPECT_EQ(a(2), SHARED + SHOOTER);
    EXPECT_EQ(w(0x10CFCC), 0);              // the own routine's words untouched
    // A first point outside the bearing window ends it: no second point, no steering.
    set_w(SHOT + 4, HEADING);
    bearings = {HEADING + 0x0C00};
    twin();
    EXPECT_EQ(w(SHOT + 4), HEADING);
    EXPECT_EQ(w(0x10CFEE), 0xFFFF);
    EXPECT_EQ(l(0x10CFD8), 0x2400000u);
}

}  // namespace

}  // namespace target_select_test
