// The four lead bearings of kinds 6-8 with their distance scalers stubbed:
// where the point ahead of the own vehicle lies for the speed and distance
// scale, and what the copies keep.
#include <gtest/gtest.h>

#include <cstdint>

#include "cpu68k/qv_kit.h"
#include "tests/harness.h"
#include "tests/master/objects/conventions_fixture.h"

// Runs four copies of one routine through the same table of cases, so a difference between the
// copies shows as a failure under that copy's name. A copy calls its distance scaler, looks up the
// motion direction's two components, works out the point ahead of the own vehicle and passes the
// difference from the record to the arctangent. All three callees are stubs, which leaves only the
// arithmetic in between under test. The result comes back in registers and no memory is written.
extern const qv_fn_desc master_lead_bearing_fns[];
extern const uint32_t master_lead_bearing_fns_n;

namespace lead_bearing_test {

using namespace ocv;

struct copy {
    const char* name;
    uint32_t entry, scaler;
} const copies[] = {
    {"kind 6", 0x0207C4, 0x020818},
    {"kind 6 b", 0x020838, 0x02088C},
    {"kind 7", 0x02196A, 0x0219BE},
    {"kind 8", 0x0227F2, 0x022846},
};
constexpr uint16_t OFF = 0x0200;
constexpr uint16_t MOTION = 0x2468, BEARING = 0x1357;

// Kept at namespace scope because the stub lambdas capture nothing. It is read when the stub runs,
// so each case must set it before the call.
uint16_t scale;   // what the scaler stubs leave in D6.w

class LeadBearing : public Conventions {
protected:
    void SetUp() override {
        Conventions::SetUp();
        ASSERT_TRUE(hx_register(qvm_rt, master_lead_bearing_fns, master_lead_bearing_fns_n));
        for (const copy& k : copies)
            hx_stub(qvm_rt, k.scaler, [] {
                qv_set_d<uint16_t>(qvm_cpu, 6, scale);
                // D0 and D1 are overwritten on purpose: a copy that expected either to survive the
                // scaler would hand on a wrong direction or difference.
                qv_set_d<uint32_t>(qvm_cpu, 0, 0xD0D0D0D0);
                qv_set_d<uint32_t>(qvm_cpu, 1, 0xD1D1D1D1);
            });
        stub_lookup_long();
        hx_stub(qvm_rt, ATAN2, [] {
            qv_set_d<uint16_t>(qvm_cpu, 0, BEARING);
            qv_set_d<uint32_t>(qvm_cpu, 1, 0xA1A1A1A1);
        });
    }
};

// H is the high word of the signed product. Along +x, -0x4000 x 0x200 has the high word -0x80;
// times 0x800 and shifted by 10 that is -0x100. The point is then 0x5000 + 0x100, and less the
// record's 0x4F00 it gives D2 = 0x0200. Both roundings go down, so equal and opposite components
// give unequal offsets: the last case moves 5823 on x and 5856 on z.
TEST_F(LeadBearing, PointAheadOfTheOwnVehicle) {
    // The point is own - ((H(component x d) x speed) >> 10), x from the
    // high component a, z from the low one b; D2/D3 = point - record.
    struct tc {
        const char* what;
        int16_t a, b;
        uint16_t d, speed;
        uint16_t own_x, own_z, rec_x, rec_z;
        uint16_t d2, d3;
    } cases[] = {
        {"speed 0: the own position", 0x4000, -0x2000, 300, 0, 0x5000, 0x6000, 0x4F00, 0x6100, 0x0100, 0xFF00},
        {"scale 0: the own position", 0x4000, -0x2000, 0, 0x400, 0x5000, 0x6000, 0x4F00, 0x6100, 0x0100, 0xFF00},
        {"along +x: 0x4000 x 0x200 x 0x800 / 2^26 = 0x100 on", -0x4000, 0, 0x200, 0x800, 0x5000, 0x6000, 0x4F00,
         0x6100, 0x0200, 0xFF00},
        {"along -z", 0, 0x4000, 0x200, 0x800, 0x5000, 0x6000, 0x4F00, 0x6100, 0x0100, 0xFE00},
        {"a negative speed: behind", -0x4000, 0, 0x200, 0xF800, 0x5000, 0x6000, 0x4F00, 0x6100, 0x0000, 0xFF00},
        // H(-1 x 1) = -1: the offset is floor(-speed / 1024)
        {"H rounds down: speed 1", -1, 1, 1, 1, 0x5000, 0x6000, 0x4F00, 0x6100, 0x0101, 0xFF00},
        {"H rounds down: speed 1024", -1, 1, 1, 0x400, 0x5000, 0x6000, 0x4F00, 0x6100, 0x0101, 0xFF00},
        {"H rounds down: speed 1025", -1, 1, 1, 0x401, 0x5000, 0x6000, 0x4F00, 0x6100, 0x0102, 0xFF00},
        {"a product below 65536 gives no offset", 0x7FFF, 0x7FFF, 1, 0x7FFF, 0x5000, 0x6000, 0x4F00, 0x6100, 0x0100,
         0xFF00},
        {"own x 0x7FFF, offset -1: 0x8000", -1, 0, 1, 1, 0x7FFF, 0x6000, 0x0000, 0x6000, 0x8000, 0x0000},
        {"the low word of a large product", 0x7FFF, -0x7FFF, 365, 0x7FFF, 0x0000, 0x0000, 0x0000, 0x0000,
         uint16_t(-5823), 5856},
    };
    for (const copy& k : copies) {
        for (const tc& t : cases) {
            SCOPED_TRACE(testing::Message() << k.name << ": " << t.what);
            set_dir(MOTION, t.a, t.b);
            scale = t.d;
            set_w(MOTION_DIR, MOTION);
            set_w(MOTION_SPEED, t.speed);
            set_w(VEHICLE_X, t.own_x);
            set_w(VEHICLE_Z, t.own_z);
            set_w(rec(OFF, R_X), t.rec_x);
            set_w(rec(OFF, R_Z), t.rec_z);
            pass_regs(OFF);
            hx_calls.clear();
            hx_writes.clear();
            hx_result r = run(k.entry);
            // One count holds for every copy and case, so the path does not depend on the data;
            // the 3 is one unit for each stub.
            EXPECT_EQ(r.insns, 25 + 3);
            EXPECT_EQ(uint16_t(qv_d(qvm_cpu, 2)), t.d2);
            EXPECT_EQ(uint16_t(qv_d(qvm_cpu, 3)), t.d3);
            EXPECT_EQ(uint16_t(qv_d(qvm_cpu, 0)), BEARING);
            EXPECT_EQ(uint16_t(qv_d(qvm_cpu, 6)), t.d);
            // The order matters as well as the arguments: the direction must be in D0 after the
            // scaler has destroyed it, and the arctangent takes the x difference in D0 and the z
            // difference in D1.
            EXPECT_TRUE(hx_calls_match({
                {k.scaler, {}},
                {LOOKUP_LONG, {{HX_D0, MOTION, HX_W}}},
                {ATAN2, {{HX_D0, t.d2, HX_W}, {HX_D1, t.d3, HX_W}}},
            }));
            // The record registers set by pass_regs must come back intact, so that a caller can go
            // on with the same record.
            EXPECT_EQ(uint16_t(qv_d(qvm_cpu, 4)), OFF);
            EXPECT_EQ(qv_a(qvm_cpu, 2), SHARED);
            EXPECT_EQ(qv_a(qvm_cpu, 3), MIRROR);
            EXPECT_EQ(qv_a(qvm_cpu, 4), WORK);
            hx_expect_kept(qvm_cpu, 0xA0, 0x62);   // D5, D7, A1, A5, A6
            EXPECT_TRUE(written().empty());
        }
    }
}

}  // namespace lead_bearing_test
