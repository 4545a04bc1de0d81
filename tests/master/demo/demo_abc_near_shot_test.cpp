// The near-shot sound of demo blocks A, B and C: the distance and cone
// bounds, shots without x, the hold-off and its count-down, and the first of
// two near shots only. The arc-tangent is a recorder returning a set bearing.
#include "tests/master/demo/demo_support_fixture.h"

namespace demo_abc_near_shot_test {

namespace {

using namespace demo_sup_t;

constexpr uint32_t ATAN2 = 0x02A0B4, RECORDS = 0x904000, HOLDOFF = 0x1009A6;

struct copy {
    const char* name;
    uint32_t entry, sound, call1, call2;
};
const copy copies[] = {
    {"A", 0x03D304, 0x03D3CA, 0x03D360, 0x03D3AE},
    {"B", 0x0405C2, 0x040688, 0x04061E, 0x04066C},
    {"C", 0x041B1A, 0x041BE0, 0x041B76, 0x041BC4},
};

using DemoAbcNearShot = DemoSupport;

uint16_t bearing = 0x4000;

void fresh_with_atan2() {
    DemoSupport::fresh({ATAN2}, {{ATAN2, [] { qv_set_d<uint16_t>(qvm_cpu, 0, bearing); }}});
    set_w(0x100100, 0x3000);
    set_w(0x100102, 0x5000);
    set_w(0x900A10, 0x1000);
    set_w(0x900A00, 0);
}
// A published shot (slot 0: +24, slot 1: +48) of the record at offset.
void shot(uint16_t offset, int slot, uint16_t x, uint16_t z, uint16_t heading) {
    const uint32_t r = uint32_t(int32_t(RECORDS) + int16_t(offset)) + (slot ? 48u : 24u);   // signed offset
    set_w(r, x);
    set_w(r + 2, z);
    set_w(r + 4, heading);
}

// cmpi.l #$40000,d2 and cmpi.w #$6000,d1 after addi.w #$3000,d1: near is
// q below 0x40000 (unsigned), outside the cone is rel + 0x3000 not below
// 0x6000. rel = bearing + 0x8000 - heading.
TEST_F(DemoAbcNearShot, DistanceAndConeBounds) {
    struct tc {
        int16_t dx, dz;
        uint16_t rel;
        bool sound;
    };
    const tc cases[] = {
        {300, 0, 0xC000, true},     {511, 0, 0x8000, true},   {512, 0, 0x8000, false}, {0, -512, 0x8000, false},
        {0x16A, 0x16A, 0x8000, true}, {-0x1FF, 0x10, 0x8000, true}, {256, 0x1BB, 0x8000, true},
        {256, 0x1BC, 0x8000, false}, {0, 0, 0x2FFF, false},   {0, 0, 0x3000, true},    {0, 0, 0xCFFF, true},
        {0, 0, 0xD000, false},      {0, 0, 0x0000, false},    {-0x8000, 0, 0x8000, false},
    };
    for (const copy& k : copies) {
        for (const tc& t : cases) {
            fresh_with_atan2();
            bearing = 0x4000;
            shot(0x1000, 1, uint16_t(0x3000 + t.dx), uint16_t(0x5000 + t.dz), uint16_t(bearing + 0x8000 - t.rel));
            hx_result r = run(k.entry);
            SCOPED_TRACE(testing::Message() << k.name << " dx " << t.dx << " dz " << t.dz << " rel " << t.rel);
            EXPECT_EQ(w(HOLDOFF), t.sound ? 59 : 0);
            EXPECT_EQ(w(0x102050), t.sound ? 1 : 0);
            EXPECT_TRUE(hx_calls_match({{ATAN2, {{HX_D0, uint16_t(t.dx), HX_W}, {HX_D1, uint16_t(t.dz), HX_W}}}}));
            if (t.sound) {
                EXPECT_EQ(hx_writes_at(HOLDOFF), (std::vector<uint32_t>{60, 59}));
            }
            // Set-up 3, slot 0 without x 2, slot 1 to the distance test 18 (the
            // recorder 1 more), the cone test 3, the call 1 and the sound 3;
            // the loop end 2, the hold-off 2 (3 counting down) and the rts.
            const bool far = uint32_t(t.dx * t.dx + t.dz * t.dz) >= 0x40000u;
            EXPECT_EQ(r.insns, t.sound ? 37 : far ? 29 : 32);
        }
    }
}

// A shot with x 0 is never tested; of two near shots in two records only
// the first starts the sound; the hold-off then passes 59 calls over and the
// sixtieth tests again. Offsets are signed: 0xFF00 lies below 0x904000.
TEST_F(DemoAbcNearShot, OnlyTheFirstNearShotAndTheHoldOff) {
    for (const copy& k : copies) {
        fresh_with_atan2();
        bearing = 0x4000;
        set_w(0x900A10, 0xFF00);
        set_w(0x900A00, 1);                            // two records: 0xFF00, 0x0000
        shot(0xFF00, 0, 0, 0x5000, 0);                 // x 0: passed over
        shot(0xFF00, 1, 0x3000 + 100, 0x5000, 0);      // near, outside the cone
        shot(0x0000, 0, 0x3000 + 50, 0x5000, 0);       // near too
        run(k.entry);
        SCOPED_TRACE(k.name);
        EXPECT_EQ(hx_writes_at(0x102050), std::vector<uint32_t>{1});
        EXPECT_EQ(hx_writes_at(HOLDOFF), (std::vector<uint32_t>{60, 59}));
        EXPECT_EQ(hx_calls_to(ATAN2), 2);
        EXPECT_EQ(qv_d<uint16_t>(qvm_cpu, 4), 0x0100);
        EXPECT_EQ(qv_d<uint16_t>(qvm_cpu, 7), 0xFFFF);
        EXPECT_EQ(qv_a(qvm_cpu, 2), RECORDS);
        for (int call = 1; call <= 59; ++call) {
            run(k.entry);
            EXPECT_EQ(w(HOLDOFF), 59 - call) << call;
        }
        EXPECT_EQ(hx_writes_at(0x102050).size(), 1u);
        run(k.entry);                                  // the sixtieth: a new start
        EXPECT_EQ(hx_writes_at(0x102050).size(), 2u);
        EXPECT_EQ(w(HOLDOFF), 59);
    }
}

// bsr.w <sound>: each copy calls its own sound routine, from each shot slot.
TEST_F(DemoAbcNearShot, CallSitesPerCopy) {
    for (const copy& k : copies) {
        for (int slot = 0; slot < 2; ++slot) {
            fresh_with_atan2();
            shot(0x1000, slot, 0x3000 + 100, 0x5000, 0);
            run(k.entry);
            // The return addresses pushed in the routine's frame: the
            // arc-tangent's, then the sound's right after its call site.
            const std::vector<uint32_t> pushed = hx_writes_at(SP - 8);
            ASSERT_EQ(pushed.size(), 2u) << k.name;
            EXPECT_EQ(pushed[1], (slot ? k.call2 : k.call1) + 4) << k.name << slot;
            EXPECT_EQ(w(HOLDOFF), 59);
        }
    }
}

}  // namespace

}  // namespace demo_abc_near_shot_test
