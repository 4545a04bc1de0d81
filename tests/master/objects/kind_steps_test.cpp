// Two steps of the kind managers' pass: the side vector (on the real sine
// reader, with the cosine a stand-in over the same table) and the wander step
// (with master_random's seed rule).
#include <gtest/gtest.h>

#include <cstdint>

#include "cpu68k/qv_kit.h"
#include "tests/harness.h"
#include "tests/master/objects/conventions_fixture.h"

// Checks two 68k routines by poking a record's words, running the routine on the test board and
// comparing the memory, registers and instruction count it leaves. The side vector is checked
// against products of table sines and a length recomputed in C++. The wander step is checked for
// when it draws a goal, how the goal scales with the bound and how far the offset moves towards
// it. Each case reloads its inputs and calls pass_regs before the run, because the routines use up
// registers and the wander step changes its own offset.
extern const qv_fn_desc master_kind_steps_fns[];
extern const uint32_t master_kind_steps_fns_n;
extern const qv_fn_desc master_atan_sine_fns[];
extern const uint32_t master_atan_sine_fns_n;

namespace kind_steps_test {

using namespace ocv;

constexpr uint32_t SIDE_VECTOR = 0x01CA2C, WANDER = 0x01D59A;
constexpr uint32_t SIDE_X = 0x10CD20, SIDE_Z = 0x10CD22;
constexpr uint16_t OFF = 0x0500;

class KindSteps : public Conventions {
protected:
    void SetUp() override {
        Conventions::SetUp();
        ASSERT_TRUE(hx_register(qvm_rt, master_kind_steps_fns, master_kind_steps_fns_n));
        ASSERT_TRUE(hx_register(qvm_rt, master_atan_sine_fns, master_atan_sine_fns_n));
        stub_cos();
        stub_random();
    }
};

// r: bits 14-29 of (u x 0xD555), u: bits 14-29 of (side speed x scale).
uint16_t length_term(uint16_t speed, uint16_t scale) {
    // Both shifts drop everything above bit 29 through the cast to 16 bits. Speed 0x0100 with
    // scale 0x4000 gives u = 0x0100, and 0x0100 x 0xD555 >> 14 = 0x0355. With 0xFFFF for both, u
    // is 0xFFF8 and the result is cut from 0x35539 to 0x5539.
    uint16_t u = uint16_t((uint32_t(speed) * scale) >> 14);
    return uint16_t((uint32_t(u) * 0xD555u) >> 14);
}

TEST_F(KindSteps, SideVectorAQuarterTurnFromTheHeading) {
    struct tc {
        const char* what;
        uint16_t heading, travel, speed, scale;
        uint16_t angle;   // the heading turned a quarter turn towards the travel
        uint16_t length;
    } cases[] = {
        {"travel sign 1: heading + 0x4000", 0x1000, 0x0001, 0x0100, 0x4000, 0x5000, 0x0355},
        {"travel sign -1: heading + 0xC000", 0x1000, 0xFFFF, 0x0100, 0x4000, 0xD000, 0x0355},
        {"only bit 15 of the sign counts", 0x1000, 0x8000, 0x0100, 0x4000, 0xD000, 0x0355},
        {"the angle wraps", 0xF000, 0x0001, 0x0100, 0x4000, 0x3000, 0x0355},
        {"side speed 0", 0x1000, 0x0001, 0x0000, 0x4000, 0x5000, 0},
        {"scale 0", 0x1000, 0xFFFF, 0x0100, 0x0000, 0xD000, 0},
        {"bits above 29 lost", 0x2345, 0x0001, 0xFFFF, 0xFFFF, 0x6345, 0x5539},
        {"a length with bit 15 set multiplies as negative", 0x2345, 0x0001, 0x2800, 0x4000, 0x6345, 0x8555},
    };
    for (const tc& t : cases) {
        SCOPED_TRACE(t.what);
        // Ties the table's hand-worked length to the formula first, so a wrong table entry stops
        // the test before the routine is blamed.
        ASSERT_EQ(length_term(t.speed, t.scale), t.length);
        set_w(rec(OFF, R_HEADING), t.heading);
        set_w(mir(OFF, M_SIDE_TRAVEL), t.travel);
        set_w(work(OFF, W_SIDE_SPEED), t.speed);
        set_w(SIDE_SCALE, t.scale);
        pass_regs(OFF);
        hx_calls.clear();
        hx_writes.clear();
        hx_result r = run(SIDE_VECTOR);
        // The cosine is the sine a quarter turn further on, read from the same table. Both
        // products are signed, so a length such as 0x8555 counts as negative here, although it was
        // built from unsigned factors.
        int16_t s = int16_t(sine_word(t.angle)), c = int16_t(sine_word(uint16_t(t.angle + 0x4000)));
        int32_t last = int32_t(c) * int16_t(t.length);
        EXPECT_EQ(w(SIDE_X), uint16_t(hi(int32_t(s) * int16_t(t.length))));
        EXPECT_EQ(w(SIDE_Z), uint16_t(hi(last)));
        EXPECT_TRUE(hx_calls_match({{COS, {{HX_D0, t.angle, HX_W}}}}));
        // The count depends on the travel sign alone: a set bit 15 costs one unit more than a
        // clear one.
        EXPECT_EQ(r.insns, 24 + 4 + 1 - (t.travel & 0x8000 ? 0 : 1));
        // D0 keeps the low word of the last product above, D1 the length,
        // D2 the angle, A0 the sine table
        EXPECT_EQ(qv_d(qvm_cpu, 0), uint32_t(uint16_t(last)) << 16 | uint16_t(hi(last)));
        EXPECT_EQ(uint16_t(qv_d(qvm_cpu, 1)), t.length);
        EXPECT_EQ(uint16_t(qv_d(qvm_cpu, 2)), t.angle);
        EXPECT_EQ(qv_a(qvm_cpu, 0), SINE_TABLE);
        hx_expect_kept(qvm_cpu, 0xE8, 0x62);   // D3, D5-D7, A1, A5, A6
        EXPECT_EQ(written(), (std::set<uint32_t>{SIDE_X, SIDE_Z}));
    }
}

// A draw happens when the low six bits of the frame are zero, frame 0 included. The old goal
// 0x0010 is within reach of offset 0, so without a draw the offset lands on it. The drawn goal
// 0x02FF is further than one step, so the offset stops at 0x0020.
TEST_F(KindSteps, WanderDrawsAGoalEverySixtyFourthFrame) {
    struct tc {
        uint16_t frame;
        bool draws;
    } cases[] = {{0x0040, true}, {0x0080, true}, {0xFFC0, true}, {0x0000, true}, {0x0041, false}, {0x003F, false}};
    for (const tc& t : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << t.frame);
        set_w(FRAME, t.frame);
        set_w(WANDER_BOUND, 0x0600);
        // The seed is poked one step back, so that the routine's own draw arrives at 0x7FFF1234.
        set_l(SEED, seed_before(0x7FFF1234));
        set_w(mir(OFF, M_WANDER_GOAL), 0x0010);
        set_w(mir(OFF, M_WANDER), 0x0000);
        pass_regs(OFF);
        hx_calls.clear();
        run(WANDER);
        EXPECT_EQ(hx_calls_to(RANDOM), t.draws ? 1 : 0);
        EXPECT_EQ(w(mir(OFF, M_WANDER_GOAL)), t.draws ? 0x02FF : 0x0010);
        EXPECT_EQ(w(mir(OFF, M_WANDER)), t.draws ? 0x0020 : 0x0010) << "the new goal counts at once";
    }
}

// The goal is the high word of the signed product of the seed's upper word and the bound, which
// keeps it from -bound/2 to just under bound/2. For bound 0x0600, 0x8000 gives 0xFD00 (-768) and
// 0x7FFF gives 0x02FF (767). A small negative draw rounds down to -1, not to 0.
TEST_F(KindSteps, WanderGoalWithinHalfTheBound) {
    struct tc {
        uint32_t seed;   // after the step
        uint16_t bound, goal;
    } cases[] = {
        {0x80000001, 0x0600, 0xFD00}, {0x7FFF1234, 0x0600, 0x02FF}, {0xFFFF0001, 0x0600, 0xFFFF},
        {0x00010000, 0x0600, 0x0000}, {0x80000001, 0x0C00, 0xFA00}, {0x7FFF0000, 0x0500, 0x027F},
    };
    for (const tc& t : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << t.seed << " " << t.bound);
        set_w(FRAME, 0x0100);
        set_w(WANDER_BOUND, t.bound);
        set_l(SEED, seed_before(t.seed));
        set_w(mir(OFF, M_WANDER), 0x1234);
        pass_regs(OFF);
        run(WANDER);
        EXPECT_EQ(l(SEED), t.seed);
        EXPECT_EQ(w(mir(OFF, M_WANDER_GOAL)), t.goal);
        // D0's upper word: the low word of the product
        EXPECT_EQ(qv_d(qvm_cpu, 0) >> 16, uint16_t(int16_t(t.seed >> 16) * int16_t(t.bound)));
    }
}

// The step is the signed 16-bit difference goal - offset, held to -32..32. The unit counts tell
// the paths apart: +32 already takes the limiting path (11 units), while -32 passes unchanged (10)
// and -33 is limited (12).
TEST_F(KindSteps, WanderStepsAtMost32) {
    struct tc {
        uint16_t goal, offset;
        uint16_t step;
        int64_t units;
    } cases[] = {
        {0x0120, 0x0100, 32, 11},      {0x0121, 0x0100, 32, 11},   {0x011F, 0x0100, 31, 10},
        {0x0100, 0x0100, 0, 10},       {0x00E0, 0x0100, 0xFFE0, 10}, {0x00DF, 0x0100, 0xFFE0, 12},
        {0x00FF, 0x0100, 0xFFFF, 10},  {0x8100, 0x0100, 0xFFE0, 12},  // a difference of 0x8000 is negative
        {0x7FFF, 0x8010, 0xFFEF, 10},  // the difference wraps
    };
    for (const tc& t : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << t.goal << " " << t.offset);
        // The low six bits of 0x0101 are not zero, so the goal poked below stays in force.
        set_w(FRAME, 0x0101);
        set_w(mir(OFF, M_WANDER_GOAL), t.goal);
        set_w(mir(OFF, M_WANDER), t.offset);
        pass_regs(OFF);
        hx_writes.clear();
        hx_result r = run(WANDER);
        EXPECT_EQ(r.insns, t.units);
        EXPECT_EQ(w(mir(OFF, M_WANDER)), uint16_t(t.offset + t.step));
        EXPECT_EQ(uint16_t(qv_d(qvm_cpu, 0)), t.step);
        EXPECT_EQ(qv_d(qvm_cpu, 0) >> 16, 0x1111u) << "D0's upper word kept without a draw";
        hx_expect_kept(qvm_cpu, 0xEE, 0x63);   // D1-D3, D5-D7, A0, A1, A5, A6
        EXPECT_EQ(written(), (std::set<uint32_t>{mir(OFF, M_WANDER)}));
    }
    // a frame that draws: five more, and the stand-in's unit
    set_w(FRAME, 0x0140);
    set_w(WANDER_BOUND, 0x0600);
    // An upper seed word of 1 times 0x0600 has a high word of 0, so goal and offset are both 0 and
    // the step takes the 10-unit path. What is left over is the cost of the draw.
    set_l(SEED, seed_before(0x00010000));
    set_w(mir(OFF, M_WANDER), 0x0000);
    pass_regs(OFF);
    EXPECT_EQ(run(WANDER).insns, 10 + 5 + 1);
}

}  // namespace kind_steps_test
