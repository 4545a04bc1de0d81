// Radar point parts: the wrapping differences from the camera, the eight
// selected points, the heading turns of the view record and of the previous
// frame's turned z.
#include "tests/slave/sprite_put_fixture.h"

namespace radar_points_test {

namespace {

using namespace sprite_put_t;

constexpr uint32_t RELATIVE = 0x01AE82, SELECT = 0x01AEB8, TURN_RECORD = 0x01AF32, TURN_DEPTH = 0x01AF58;
constexpr uint32_t XS = 0x900B00, ZS = 0x900D00, REL_X = 0x104200, THIRD = 0x104300, REL_Z = 0x104400;
constexpr uint32_t AX = 0x901AB0, AZ = 0x901AD0, TURNED_X = 0x104500, DEPTH = 0x104502, TURNED_Z = 0x104504;

int16_t hi(int16_t a, int16_t b) { return int16_t((int32_t(a) * b) >> 16); }

// Every object minus the camera, wrapping at 16 bits, neither doubled nor
// negated; D7 = -1 and A0-A3 past their lists.
TEST(SlaveRadarPoints, RelativeListsWrapAndCoverAll128) {
    program({RELATIVE});
    for (uint32_t i = 0; i < 128; i++) {
        st::set_w(XS + 2 * i, uint16_t(i == 5 ? 0x8000 : 100 * i));
        st::set_w(ZS + 2 * i, uint16_t(i == 9 ? 0x7FFF : 7 * i));
    }
    st::set_w(0x900808, 1);
    st::set_w(0x90080C, 0xFFFF);
    run(RELATIVE);
    for (uint32_t i = 0; i < 128; i++) {
        SCOPED_TRACE(i);
        EXPECT_EQ(w(REL_X + 2 * i), uint16_t(i == 5 ? 0x7FFF : 100 * i - 1));
        EXPECT_EQ(w(REL_Z + 2 * i), uint16_t(i == 9 ? 0x8000 : 7 * i + 1));
    }
    EXPECT_EQ(qv_d<uint16_t>(qvs_cpu, 7), 0xFFFF);
    EXPECT_EQ(qv_a(qvs_cpu, 0), XS + 256);
    EXPECT_EQ(qv_a(qvs_cpu, 3), REL_Z + 256);
}

// Only objects 0, 4, ..., 28 (byte offsets 0, 8, ..., 56) of the three lists
// reach the short lists.
TEST(SlaveRadarPoints, SelectTakesEveryFourthOfTheFirst32) {
    program({SELECT});
    for (uint32_t i = 0; i < 128; i++) {
        set_w(REL_X + 2 * i, uint16_t(0x1000 + i));
        set_w(THIRD + 2 * i, uint16_t(0x2000 + i));
        set_w(REL_Z + 2 * i, uint16_t(0x3000 + i));
    }
    hx_writes.clear();
    run(SELECT);
    std::set<uint32_t> want;
    for (uint32_t k = 0; k < 8; k++) {
        EXPECT_EQ(w(0x104180 + 2 * k), 0x1000 + 4 * k);
        EXPECT_EQ(w(0x104190 + 2 * k), 0x2000 + 4 * k);
        EXPECT_EQ(w(0x1041A0 + 2 * k), 0x3000 + 4 * k);
        want.insert({0x104180 + 2 * k, 0x104190 + 2 * k, 0x1041A0 + 2 * k});
    }
    EXPECT_EQ(written(), want);
    EXPECT_EQ(qv_d<uint16_t>(qvs_cpu, 7), 0xFFFF);
}

// The record's turn: (A4) = hi(ax s) - hi(az c), (A6) = hi(ax c) + hi(az s);
// with sine 0 that is -hi(az c) and hi(ax c), and all 0 for ax = az = 0.
// The depth turn takes z from (A6) as it stands: (A5) = -hi(z c), (A6) =
// hi(z s).
TEST(SlaveRadarPoints, TurnsWithTheSineAndCosineWords) {
    struct {
        int16_t s, c, ax, az, z;
    } cases[] = {{0, 0x7FFF, 1000, -3000, 2000}, {0, 0x7FFF, 0, 0, 0}, {0x4000, 0x6000, 1234, -4321, -800},
                 {-0x8000, 0x7FFF, 0x7FFF, -0x8000, 0x7FFF}};
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << "s " << k.s << " c " << k.c << " ax " << k.ax << " az " << k.az);
        program({TURN_RECORD, TURN_DEPTH});
        st::set_w(AX, uint16_t(k.ax));
        st::set_w(AZ, uint16_t(k.az));
        set_w(TURNED_Z, uint16_t(k.z));
        qv_set_d(qvs_cpu, 0, 0xFFFF0000u | uint16_t(k.s));
        qv_set_d(qvs_cpu, 1, 0xFFFF0000u | uint16_t(k.c));
        qv_set_a(qvs_cpu, 1, AX);
        qv_set_a(qvs_cpu, 3, AZ);
        qv_set_a(qvs_cpu, 4, TURNED_X);
        qv_set_a(qvs_cpu, 5, DEPTH);
        qv_set_a(qvs_cpu, 6, TURNED_Z);
        run(TURN_DEPTH);
        EXPECT_EQ(w(DEPTH), uint16_t(-hi(k.z, k.c)));
        EXPECT_EQ(w(TURNED_Z), uint16_t(hi(k.z, k.s)));
        run(TURN_RECORD);
        EXPECT_EQ(w(TURNED_X), uint16_t(hi(k.ax, k.s) - hi(k.az, k.c)));
        EXPECT_EQ(w(TURNED_Z), uint16_t(hi(k.ax, k.c) + hi(k.az, k.s)));
        EXPECT_EQ(w(DEPTH), uint16_t(-hi(k.z, k.c))) << "the record's turn leaves the depth word";
    }
}

// Frame after frame (depth turn, then record turn): the depth word follows
// the previous frame's turned z; with ax = az = 0 it is 0 from the second
// frame on.
TEST(SlaveRadarPoints, DepthFollowsThePreviousFramesTurnedZ) {
    program({TURN_RECORD, TURN_DEPTH});
    set_w(TURNED_Z, 5000);
    qv_set_a(qvs_cpu, 1, AX);
    qv_set_a(qvs_cpu, 3, AZ);
    qv_set_a(qvs_cpu, 4, TURNED_X);
    qv_set_a(qvs_cpu, 5, DEPTH);
    qv_set_a(qvs_cpu, 6, TURNED_Z);
    const int16_t c = 0x7FFF;
    std::vector<uint16_t> depths;
    for (int f = 0; f < 3; f++) {
        qv_set_d(qvs_cpu, 0, 0u);
        qv_set_d(qvs_cpu, 1, uint32_t(uint16_t(c)));
        run(TURN_DEPTH);
        run(TURN_RECORD);
        depths.push_back(w(DEPTH));
    }
    EXPECT_EQ(depths, (std::vector<uint16_t>{uint16_t(-hi(5000, c)), 0, 0}));
    EXPECT_EQ(w(TURNED_X), 0);
    EXPECT_EQ(w(TURNED_Z), 0);
}

}  // namespace

}  // namespace radar_points_test
