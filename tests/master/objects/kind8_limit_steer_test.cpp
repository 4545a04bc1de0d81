// Kind 8's level limit, the special object's turn towards the own vehicle
// and the two third-velocity kicks.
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
        if (!k.switched) {
            EXPECT_TRUE(written().empty());
        }
    }
}

// The turn towards the own vehicle. The record's bearing from the own
// vehicle is 0xA000, so the own vehicle lies at 0x2000 from the record; the
// own heading 0x2000 puts that inside the cone, where a wander offset of 0
// (masked, less 0x0400) moves the aim to 0x1C00.
constexpr uint16_t AIM = 0x2000, TARGET = AIM - 0x0400;
constexpr uint32_t OWN_HEADING = 0x100106;

void steer_record(uint16_t own_heading, uint16_t wander, uint16_t heading, uint16_t phase) {
    record(O);
    set_w(mirror(O, 72), uint16_t(AIM + 0x8000));
    set_w(OWN_HEADING, own_heading);
    set_w(mirror(O, -112), wander);
    set_w(SHARED + O + 10, heading);
    set_w(SHARED + O + 6, 0x5555);
    set_w(mirror(O, -94), phase);
    set_w(mirror(O, -96), 0x0010);
}

TEST_F(KindObjects, SteeringTurnIsLimitedTo336EitherWay) {
    struct turn_case {
        int16_t error;   // aim - heading
        int16_t turn;
    };
    const turn_case cases[] = {
        {0, 0},
        {100, 100},
        {-100, -100},
        {335, 335},
        {336, 336},
        {337, 336},
        {-336, -336},          // 0xFEB0 itself passes
        {-337, -336},
        {0x7FFF, 336},
        {int16_t(0x8000), -336},   // a half turn is negative
        {int16_t(0x8001), -336},
        {-1, -1},
    };
    for (const turn_case& k : cases) {
        SCOPED_TRACE(k.error);
        fresh();
        uint16_t heading = uint16_t(TARGET - k.error);
        steer_record(AIM, 0, heading, 5);
        hx_fill_registers(qvm_cpu);
        record(O);
        hx_result r = run(0x023f2e);
        ASSERT_TRUE(r.returned && r.balanced);
        EXPECT_EQ(w(SHARED + O + 10), uint16_t(heading + k.turn));
        EXPECT_EQ(qv_d<uint16_t>(qvm_cpu, 0), uint16_t(k.turn));
        EXPECT_EQ(w(mirror(O, -94)), 4);
        EXPECT_EQ(w(SHARED + O + 6), 0x5555);
        EXPECT_EQ(w(mirror(O, -96)), 0x0010);
        EXPECT_EQ(written(), (std::set<uint32_t>{SHARED + O + 10, mirror(O, -94)}));
        hx_expect_kept(qvm_cpu, 0xEC, 0x73);   // D0, D1 changed; D4, A2, A3 the record
    }
}

TEST_F(KindObjects, SteeringAimsByTheWanderOffsetInsideAndOutsideTheCone) {
    struct aim_case {
        const char* what;
        uint16_t own_heading, wander;
        uint16_t aim;
    };
    const aim_case cases[] = {
        {"inside: mask keeps bit 11 and bits 0-7", AIM, 0xF712, uint16_t(AIM + 0x0012 - 0x0400)},
        {"inside: bit 11", AIM, 0x0812, uint16_t(AIM + 0x0412)},
        {"inside: 0x0FFF off the own heading", uint16_t(AIM - 0x0FFF), 0x0900, uint16_t(AIM + 0x0400)},
        {"inside: 0x1000 the other way", uint16_t(AIM + 0x1000), 0x0900, uint16_t(AIM + 0x0400)},
        {"outside: 0x1000 off", uint16_t(AIM - 0x1000), 0x1000, uint16_t(AIM + 0x00E0)},
        {"outside: 0x1001 the other way", uint16_t(AIM + 0x1001), 0x1000, uint16_t(AIM + 0x00E0)},
        {"outside: a negative offset", 0x8000, 0xF000, uint16_t(AIM - 0x00E0)},
        {"outside: the high word of -1 x 3584", 0x8000, 0xFFFF, uint16_t(AIM - 1)},
    };
    for (const aim_case& k : cases) {
        SCOPED_TRACE(k.what);
        fresh();
        steer_record(k.own_heading, k.wander, uint16_t(k.aim - 200), 5);
        ASSERT_TRUE(run(0x023f2e).returned);
        EXPECT_EQ(w(SHARED + O + 10), k.aim) << "a turn of 200 lands on the aim";
    }
}

TEST_F(KindObjects, SteeringPhaseEndMovesTheWaypointOn) {
    struct phase_case {
        uint16_t phase;
        bool ends;
    };
    const phase_case cases[] = {{0, true}, {1, false}, {0xFFFF, true}, {0x8000, false}};
    for (const phase_case& k : cases) {
        SCOPED_TRACE(k.phase);
        fresh();
        steer_record(AIM, 0, TARGET, k.phase);
        hx_result r = run(0x023f2e);
        ASSERT_TRUE(r.returned && r.balanced);
        EXPECT_EQ(w(mirror(O, -94)), uint16_t(k.phase - 1));
        EXPECT_EQ(w(SHARED + O + 6), k.ends ? 0 : 0x5555);
        EXPECT_EQ(w(mirror(O, -96)), k.ends ? 0x0012 : 0x0010);
        // inside the cone, no clamp: 19 instructions to the countdown's branch
        EXPECT_EQ(r.insns, k.ends ? 22 : 20);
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
