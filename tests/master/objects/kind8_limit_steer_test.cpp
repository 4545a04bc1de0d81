// Kind 8's level limit and the two third-velocity kicks.
#include "tests/master/objects/kind_fixture.h"

namespace kind8_limit_steer_test {

namespace {

using namespace okt;

constexpr uint16_t O = 0x1500;
constexpr uint32_t TIMER = 0x1009fc, LEVEL = 0x901d02, VEL3 = 0x101a04;

struct limit_case {
    uint16_t timer, level_word, shared_level;
    bool switched;
};
const limit_case limits[] = {
    {0, 1279, 639, true},      // difference 640
    {0, 1279, 640, false},     // 639
    {0, 1280, 0, false},       // at the limit
    {0, 1000, 1001, false},    // negative difference
    {0, 0x0100, 0x8100, false},  // a difference of 0x8000 is negative
    {0, 0x0200, 0x8300, true},   // 0x7f00
    {5, 1279, 0, false},       // the hold-off timer runs
};

TEST_F(KindObjects, KindEightLevelLimitSwitchesOnlyInItsWindow) {
    for (const limit_case& k : limits) {
        SCOPED_TRACE(k.level_word);
        SCOPED_TRACE(k.shared_level);
        fresh();
        record(O);
        set_w(TIMER, k.timer);
        set_w(SHARED + O + 34, k.level_word);
        set_w(LEVEL, k.shared_level);
        set_w(mirror(O, -92), 8);
        ASSERT_TRUE(run(0x0227c0).returned);
        EXPECT_EQ(w(mirror(O, -92)), k.switched ? 64 : 8);
        EXPECT_EQ(w(TIMER), k.switched ? 120 : k.timer);
        if (!k.switched) EXPECT_TRUE(written().empty());
    }
}

// The kick a routine gives for the angle a and the speed word d2.
int16_t kick(int a, uint16_t d2) {
    int16_t d1 = int16_t(a >= 0 ? 0x3000 - a : -0x3000 - a);
    int16_t hi = int16_t(uint32_t(int32_t(int16_t(-d1)) * int32_t(int16_t(d2))) >> 16);
    return int16_t(hi - (hi >> 2));
}

TEST_F(KindObjects, VelocityKicksActInsideTheirAngleWindow) {
    struct kick_case {
        int a;
        bool acts;
    };
    const kick_case cases[] = {{0, true}, {0x1FFF, true}, {0x2000, false}, {-0x2000, true}, {-0x2001, false}, {-0x1000, true}};
    for (uint32_t entry : {0x0245c6u, 0x024834u}) {
        for (const kick_case& k : cases) {
            SCOPED_TRACE(entry);
            SCOPED_TRACE(k.a);
            fresh();
            record(O);
            set_w(0x100200, 0x1234);
            set_w(0x100202, 0x1000);
            set_w(0x100880, 0xFC01);                                   // random part 1
            set_w(SHARED + O + 4, uint16_t(0x1234 + 0x8000 + k.a));   // turned by a half turn: a off the direction
            ASSERT_TRUE(run(entry).returned);
            uint16_t speed = entry == 0x0245c6 ? 0x1401 : 0x1001;
            EXPECT_EQ(w(VEL3), k.acts ? uint16_t(kick(k.a, speed)) : 0);
        }
    }
    // a = 0: d1 = 0x3000, -0x3000 x 0x1401 = 0xFC3FD000, -961 - (-241) = -720.
    EXPECT_EQ(kick(0, 0x1401), -720);
}

TEST_F(KindObjects, VelocityKickLeavesAMovingComponentAlone) {
    record(O);
    set_w(VEL3, 7);
    set_w(SHARED + O + 4, 0x8000);
    ASSERT_TRUE(run(0x0245c6).returned);
    EXPECT_EQ(w(VEL3), 7);
    EXPECT_TRUE(written().empty());
}

}  // namespace

}  // namespace kind8_limit_steer_test
