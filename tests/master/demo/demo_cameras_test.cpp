// Block A's camera routines with the angle table, arc tangent and square
// root as stubs: the placement's rounding, the orbits over frames, the
// easing toward the first demo record, the posts and the midpoint.
#include <iterator>
#include <utility>
#include <vector>

#include "tests/master/demo/demo_abc_fixture.h"

namespace demo_cameras_test {

namespace {

using namespace demo_abc_t;

constexpr uint32_t ATAN2 = 0x02A0B4, ISQRT = 0x02A1C2, LOOKUP_LONG = 0x02A220;
constexpr uint32_t CAM_X = 0x100E30, CAM_H = 0x100E32, CAM_Z = 0x100E34, CAM_ELEV = 0x100E36, CAM_HEAD = 0x100E38,
                   CAM_THIRD = 0x100E3A;
constexpr uint32_t VEH_X = 0x100100, VEH_Z = 0x100102, VEH_HEAD = 0x100106;
constexpr uint32_t ANGLE = 0x10D382, DIST = 0x10D384, STEP = 0x10D386;
constexpr uint32_t ORBIT_START = 0x03CA34, ORBIT_FAST = 0x03CA78, ORBIT_SLOWING = 0x03CAC0, ORBIT_HOLD = 0x03CB0C;
constexpr uint32_t TOWARD = 0x03CC0C, TOWARD_EASED = 0x03CCAA, MIDPOINT = 0x03CD54;

// What the stubs return and saw.
uint32_t lookup_result = 0;
uint16_t atan2_result = 0, isqrt_result = 0;
std::vector<uint16_t> lookup_in;
std::vector<std::pair<uint16_t, uint16_t>> atan2_in;
std::vector<uint32_t> isqrt_in;

// The stubs stand in for the maths, so each test picks the numbers a camera routine gets back and
// reads the arguments it passed.
class DemoCameras : public DemoAbc {
public:
    void SetUp() override { fresh_cams(); }
    static void fresh_cams() {
        lookup_in.clear();
        atan2_in.clear();
        isqrt_in.clear();
        // The angle table takes a word in D0 and returns a whole long there, so the argument is
        // logged before it is overwritten. The root differs from the other two stubs: it takes a
        // long in D0 and answers in the low word of D1.
        fresh({}, {ATAN2, ISQRT, LOOKUP_LONG},
              {{LOOKUP_LONG, [] {
                    lookup_in.push_back(qv_d<uint16_t>(qvm_cpu, 0));
                    qv_set_d<uint32_t>(qvm_cpu, 0, lookup_result);
                }},
               {ATAN2, [] {
                    atan2_in.push_back({qv_d<uint16_t>(qvm_cpu, 0), qv_d<uint16_t>(qvm_cpu, 1)});
                    qv_set_d<uint16_t>(qvm_cpu, 0, atan2_result);
                }},
               {ISQRT, [] {
                    isqrt_in.push_back(qv_d<uint32_t>(qvm_cpu, 0));
                    qv_set_d<uint16_t>(qvm_cpu, 1, isqrt_result);
                }}});
        // Offset 0x1000 puts the first record at 0x905000, the address the tests poke for its
        // coordinates.
        set_w(FIRST_OFFSET, 0x1000);
        // A non-zero marker, so a later 0 in this word proves that the camera routine cleared it.
        set_w(CAM_THIRD, 0x5555);
    }
};

// Negative products round toward minus infinity: -1 x 3 has the high word
// -1, -32768 x 3 the high word -2. The hold keeps the view angles.
TEST_F(DemoCameras, PlacementRoundsDownAndHoldKeepsTheView) {
    // The high word of the looked-up long serves X and the low word Z. Each is multiplied by the
    // distance, and the high word of the product is subtracted from the vehicle's coordinate, so
    // -1 and -2 give 0x1001 and 0x2002.
    lookup_result = 0xFFFF8000;
    set_w(VEH_X, 0x1000);
    set_w(VEH_Z, 0x2000);
    set_w(VEH_HEAD, 0x7000);
    set_w(ANGLE, 0x1100);
    set_w(DIST, 3);
    set_w(CAM_H, 0x1111);
    set_w(CAM_HEAD, 0x2222);
    set_w(CAM_ELEV, 0x3333);
    EXPECT_EQ(run(ORBIT_HOLD).insns, 3 + 16 + 1);   // the stub's rts
    // The looked-up angle is the vehicle heading plus the orbit angle: 0x7000 + 0x1100 = 0x8100.
    EXPECT_EQ(lookup_in, std::vector<uint16_t>{0x8100});
    EXPECT_EQ(w(CAM_X), 0x1001);
    EXPECT_EQ(w(CAM_Z), 0x2002);
    EXPECT_EQ(w(CAM_H), 0x1111);
    EXPECT_EQ(w(CAM_HEAD), 0x2222);
    EXPECT_EQ(w(CAM_ELEV), 0x3333);
    EXPECT_EQ(w(CAM_THIRD), 0);
    // positive products: 0x4000 x 512 -> 128, 0x7FFF x 512 -> 255
    fresh_cams();
    // The vehicle's coordinates are not set again after the fresh start, so the camera words are
    // just the negated products.
    lookup_result = 0x40007FFF;
    set_w(DIST, 512);
    run(ORBIT_HOLD);
    EXPECT_EQ(w(CAM_X), uint16_t(-128));
    EXPECT_EQ(w(CAM_Z), uint16_t(-255));
}

TEST_F(DemoCameras, OrbitStartThenFastThenTwentyFramesSlowing) {
    lookup_result = 0;
    set_w(VEH_HEAD, 0x0100);
    run(ORBIT_START);
    EXPECT_EQ(w(ANGLE), 0xF200);
    EXPECT_EQ(w(DIST), 512);
    EXPECT_EQ(lookup_in, std::vector<uint16_t>{0xF300});
    EXPECT_EQ(w(CAM_H), 0xFEC0);
    // The camera faces back along the orbit direction: heading + 0x8000 + orbit angle, wrapping as
    // a word.
    EXPECT_EQ(w(CAM_HEAD), uint16_t(0x0100 + 0x8000 + 0xF200));
    EXPECT_EQ(w(CAM_ELEV), 0xE800);
    EXPECT_EQ(w(CAM_THIRD), 0);
    run(ORBIT_FAST);
    // The fast orbit stores the step that the slowing orbit then counts down, so ORBIT_FAST has to
    // run before ORBIT_SLOWING.
    EXPECT_EQ(w(STEP), 420);
    EXPECT_EQ(w(ANGLE), uint16_t(0xF200 - 420));
    EXPECT_EQ(w(DIST), 509);
    EXPECT_EQ(w(CAM_H), 0xFEC1);
    EXPECT_EQ(w(CAM_ELEV), 0xE800 + 40);
    uint16_t angle = w(ANGLE);
    std::vector<int> deltas;
    // The step drops by 21 before it is applied, so the first frame moves 399 and the 20th moves
    // 0, as 420 = 20 x 21. The two extra frames show that the routine does not stop there: the
    // angle turns back.
    for (int f = 0; f < 22; ++f) {
        // Set again in each frame, so every single run has to clear it.
        set_w(CAM_THIRD, 0x5555);
        EXPECT_EQ(run(ORBIT_SLOWING).insns, 13 + 16 + 1);
        deltas.push_back(int16_t(uint16_t(w(ANGLE) - angle)));
        angle = w(ANGLE);
        EXPECT_EQ(w(CAM_HEAD), uint16_t(0x0100 + 0x8000 + angle));
        EXPECT_EQ(w(CAM_THIRD), 0);
    }
    std::vector<int> expect;
    for (int f = 1; f <= 22; ++f) expect.push_back(-(420 - 21 * f));
    EXPECT_EQ(deltas, expect);   // -399 ... -21, 0 in the 20th frame, then +21, +42
    EXPECT_EQ(deltas[19], 0);
    // Distance, height and elevation keep their fast-orbit rates of -3, +1 and +40 a frame. The
    // factor 23 is one fast frame plus 22 slowing ones.
    EXPECT_EQ(w(DIST), 509 - 3 * 22);
    EXPECT_EQ(w(CAM_H), 0xFEC1 + 22);
    EXPECT_EQ(w(CAM_ELEV), 0xE800 + 40 * 23);
}

// The angle moves an eighth of the difference to the bearing + 0x8000,
// rounded down.
TEST_F(DemoCameras, EasingTowardTheFirstRecord) {
    struct tc {
        int16_t start;                  // angle - target
        std::vector<int16_t> after;     // angle - target after each frame
    };
    // The difference, target minus angle, is shifted right by three with its sign. From 5 above,
    // -5 >> 3 is -1 in each frame until the target is reached; from 5 or 7 below, the shift gives
    // 0 and the angle stays short for good.
    const tc cases[] = {
        {5, {4, 3, 2, 1, 0, 0}},
        {-5, {-5, -5}},
        {-7, {-7}},
        {-0x1000, {-0x0E00}},
        {8, {7}},
    };
    const uint16_t target = uint16_t(0x3000 + 0x8000);
    for (const tc& t : cases) {
        fresh_cams();
        atan2_result = 0x3000;
        lookup_result = 0;
        set_w(ANGLE, uint16_t(target + t.start));
        for (int16_t a : t.after) {
            EXPECT_EQ(run(TOWARD_EASED).insns, 34 + 1 + 1);
            EXPECT_EQ(int16_t(uint16_t(w(ANGLE) - target)), a) << t.start;
            // The heading follows the eased angle of this same frame, not the bearing itself.
            EXPECT_EQ(w(CAM_HEAD), uint16_t(w(ANGLE) + 0x8000));
            EXPECT_EQ(w(DIST), 512);
            EXPECT_EQ(w(CAM_H), 0xFF38);
            EXPECT_EQ(w(CAM_ELEV), 0xFC00);
            EXPECT_EQ(w(CAM_THIRD), 0);
        }
    }
}

TEST_F(DemoCameras, TowardTheFirstRecordAtOnce) {
    atan2_result = 0x1234;
    lookup_result = 0x00010002;
    set_w(VEH_X, 0x0100);
    set_w(VEH_Z, 0x0200);
    set_w(0x905000, 0x0050);
    set_w(0x905002, 0x0300);
    // A wrong distance to start with, so the 512 expected below must have been stored by the
    // routine.
    set_w(DIST, 7);
    EXPECT_EQ(run(TOWARD).insns, 31 + 2);
    // The arguments are record minus vehicle, X first: 0x0050 - 0x0100 = 0xFF50 and 0x0300 -
    // 0x0200 = 0x0100.
    EXPECT_EQ(atan2_in, (std::vector<std::pair<uint16_t, uint16_t>>{{0xFF50, 0x0100}}));
    EXPECT_EQ(w(ANGLE), 0x9234);
    EXPECT_EQ(lookup_in, std::vector<uint16_t>{0x9234});
    // Adding 0x8000 to the stored angle cancels the 0x8000 already in it: 0x9234 + 0x8000 wraps to
    // 0x1234.
    EXPECT_EQ(w(CAM_HEAD), 0x1234);   // the bearing itself
    EXPECT_EQ(w(DIST), 512);
    EXPECT_EQ(w(CAM_X), 0x0100 - 0);  // 1 x 512 >> 16 = 0
    EXPECT_EQ(w(CAM_Z), 0x0200 - 0);
    EXPECT_EQ(w(CAM_THIRD), 0);
}

TEST_F(DemoCameras, FixedPostsLookAtTheVehicle) {
    struct tc {
        uint32_t entry;
        uint16_t x, z, bias;
        int insns;
    };
    const tc cases[] = {{0x03CB1A, 0x41D0, 0x7B70, 0x800, 14},
                        {0x03CB6C, 0x4100, 0x8240, 0x600, 14},
                        {0x03CBBE, 0x3B90, 0x7F80, 0, 13}};
    for (const tc& t : cases) {
        fresh_cams();
        // With this bearing the first post's bias carries past 0xFFFF: 0xF900 + 0x800 gives
        // 0x0100.
        atan2_result = 0xF900;
        set_w(VEH_X, 0x4000);
        set_w(VEH_Z, 0x8000);
        EXPECT_EQ(run(t.entry).insns, t.insns);
        // Here the difference is vehicle minus post, so the bearing points from the post to the
        // vehicle.
        EXPECT_EQ(atan2_in, (std::vector<std::pair<uint16_t, uint16_t>>{
                                {uint16_t(0x4000 - t.x), uint16_t(0x8000 - t.z)}}));
        EXPECT_EQ(w(CAM_X), t.x);
        EXPECT_EQ(w(CAM_Z), t.z);
        EXPECT_EQ(w(CAM_H), 0xFFB0);
        EXPECT_EQ(w(CAM_ELEV), 0);
        EXPECT_EQ(w(CAM_HEAD), uint16_t(0xF900 + t.bias));
        EXPECT_EQ(w(CAM_THIRD), 0);
    }
}

// The midpoint from unsigned coordinates; a root above 32,768 negated as a
// word turns positive.
TEST_F(DemoCameras, MidpointPostWithALargeRoot) {
    atan2_result = 0x2222;
    isqrt_result = 40000;
    // The sum 0x11000 needs 17 bits. Losing the carry, or averaging as signed words, would give
    // 0x0800 instead of 0x8800.
    set_w(VEH_X, 0xF000);
    set_w(0x905000, 0x2000);   // (0xF000 + 0x2000) / 2 = 0x8800
    set_w(VEH_Z, 0x7000);
    set_w(0x905002, 0x7002);   // 0x7001
    // D2 starts with a pattern in both halves, so the results cannot depend on it being clear.
    qv_set_d<uint32_t>(qvm_cpu, 2, 0xAAAAAAAA);
    EXPECT_EQ(run(MIDPOINT).insns, 34 + 3);
    const uint16_t dx = uint16_t(0x8800 - 0x3F80), dz = uint16_t(0x7001 - 0x7800);
    ASSERT_EQ(atan2_in.size(), 2u);
    EXPECT_EQ(atan2_in[0], std::make_pair(dx, dz));
    // The differences are squared as signed words: 18560 and -2049 give 348,672,001. The stub
    // answers 40000 whatever it is passed.
    const int32_t sq = int32_t(int16_t(dx)) * int16_t(dx) + int32_t(int16_t(dz)) * int16_t(dz);
    EXPECT_EQ(isqrt_in, std::vector<uint32_t>{uint32_t(sq)});
    // The second arc tangent takes -400 and the negated root. -40000 does not fit a signed word
    // and wraps to 25536.
    EXPECT_EQ(atan2_in[1], std::make_pair(uint16_t(0xFE70), uint16_t(-40000)));
    EXPECT_GT(int16_t(atan2_in[1].second), 0);
    EXPECT_EQ(w(CAM_X), 0x3F80);
    EXPECT_EQ(w(CAM_Z), 0x7800);
    EXPECT_EQ(w(CAM_H), 0xFCE0);
    // Heading and elevation match only because the stub returns one angle for both arc tangent
    // calls.
    EXPECT_EQ(w(CAM_HEAD), 0x2222);
    EXPECT_EQ(w(CAM_ELEV), 0x2222);
    EXPECT_EQ(w(CAM_THIRD), 0);
}

}  // namespace

}  // namespace demo_cameras_test
