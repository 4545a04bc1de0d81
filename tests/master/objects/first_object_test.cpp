// The first record of the range: its fixed placing with the view, control
// and sound words, and its drift with the velocity decay.
#include "tests/master/objects/objects_fixture.h"

namespace first_object_test {

namespace {

using namespace ot;

constexpr uint32_t PLACE = 0x01131C, DRIFT = 0x0113E2;

TEST_F(Objects, FirstRecordIsPlacedWithItsViewControlAndSoundWords) {
    range(0x0500, 3);
    for (uint32_t d = 0; d < 0x100; d += 2) set_w(rec(0x500, d), 0x7777);
    set_w(0x101D06, 0x1111);
    hx_fill_registers(qvm_cpu);
    hx_result r = run(PLACE);
    struct {
        uint32_t a;
        uint16_t v;
    } const words[] = {
        {0x101D10, 448},  {0x101D12, 0},      {0x101D04, 0xFFE0},  {0x101D06, 0},
        {rec(0x500, 20), 6}, {rec(0x500, 38), 6}, {rec(0x500, 0), 0x3D80}, {rec(0x500, 2), 0x8280},
        {rec(0x500, 8), 0}, {rec(0x500, 10), 0}, {rec(0x500, 12), 0},   {rec(0x500, 14), 0},
        {0x102200, 64},   {0x102202, 0},
    };
    std::set<uint32_t> want = {0xA00A02, 0xA00A04, 0xA00420};
    for (const auto& k : words) {
        EXPECT_EQ(w(k.a), k.v) << std::hex << k.a;
        want.insert(k.a);
    }
    EXPECT_EQ(written(), want);
    EXPECT_EQ(w(rec(0x500, 84)), 0x7777);   // the velocities are left as they are
    EXPECT_EQ(dp(0xA00A03), 64);
    EXPECT_EQ(dp(0xA00A05), 0);
    EXPECT_EQ(dp(0xA00421), 0x1D);          // the request number
    EXPECT_EQ(dp(0xA00423), 0x40);          // its code byte
    EXPECT_EQ(qv_a(qvm_cpu, 2), 0x904000u);
    EXPECT_EQ(qv_d<uint16_t>(qvm_cpu, 4), 0x500);
    hx_expect_kept(qvm_cpu, 0xFF & ~(1u << 4), 0x7F & ~(1u << 2));
    EXPECT_EQ(r.insns, 20);
}

TEST_F(Objects, FirstRecordDriftsByItsVelocitiesAndSlowsThem) {
    struct {
        uint16_t vel;
        int16_t move;     // position step of x (z moves the other way)
        uint16_t after;   // the velocity after one frame
        int64_t block;   // units of each velocity's slowing
    } const cases[] = {
        {0x0100, 1, 0x0100 - 72, 7},
        {0x00FF, 0, 0x00FF - 72, 7},
        {0xFFFF, -1, 71, 8},         // -1 + 72 passes 0 and is kept
        {50, 0, 0, 8},               // a borrow clears
        {72, 0, 0, 7},               // exact, no borrow
        {100, 0, 28, 7},
        {uint16_t(-50), -1, 22, 8},  // not cleared: 22 is kept
        {22, 0, 0, 8},               // ... and cleared in the next frame
        {uint16_t(-72), -1, 0, 8},
        {uint16_t(-100), -1, uint16_t(-28), 7},
        {0, 0, 0, 4},
        {0x8000, -128, 0x8000 + 72, 7},
    };
    for (const auto& k : cases) {
        fresh();
        range(0x0300, 0);
        set_w(rec(0x300, 0), 0x4000);
        set_w(rec(0x300, 2), 0x6000);
        set_w(rec(0x300, 84), k.vel);
        set_w(rec(0x300, 86), k.vel);
        hx_fill_registers(qvm_cpu);
        hx_result r = run(DRIFT);
        EXPECT_EQ(w(rec(0x300, 0)), uint16_t(0x4000 + k.move)) << k.vel;
        EXPECT_EQ(w(rec(0x300, 2)), uint16_t(0x6000 - k.move)) << k.vel;
        EXPECT_EQ(w(rec(0x300, 84)), k.after) << k.vel;
        EXPECT_EQ(w(rec(0x300, 86)), k.after) << k.vel;
        std::set<uint32_t> want = {rec(0x300, 0), rec(0x300, 2)};
        if (k.vel) want.insert({rec(0x300, 84), rec(0x300, 86)});
        EXPECT_EQ(written(), want) << k.vel;
        EXPECT_EQ(qv_a(qvm_cpu, 0), rec(0x300, 86));
        EXPECT_EQ(qv_d(qvm_cpu, 1), 72u);
        hx_expect_kept(qvm_cpu, 0xFF & ~0x13u, (0xFF & ~0x05u) & 0x7Fu);
        EXPECT_EQ(r.insns, 8 + 2 * k.block + 1) << k.vel;
    }
}

}  // namespace

}  // namespace first_object_test
