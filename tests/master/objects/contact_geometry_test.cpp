// A record's box corners and the push a touching record gives the own
// vehicle, over direction entries the tests set.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "cpu68k/qv_kit.h"
#include "tests/harness.h"
#include "tests/master/objects/conventions_fixture.h"

// Runs two routines from the master board's ROM on a fresh emulated board and compares their
// memory writes, calls and registers with values worked out here. One turns a record's position
// and heading into the four corners of a box; the other turns the motions of a record and of the
// own vehicle into a new velocity. Both fetch directions through the stubbed lookup, which reads
// the synthetic direction table, so a test chooses a vector by replacing a table entry before it
// runs the routine. The push tests build on the corner fixture: each call of the helper sets up
// every input, clears the logs and runs, and the test then reads the results from work memory.
extern const qv_fn_desc master_contact_geometry_fns[];
extern const uint32_t master_contact_geometry_fns_n;

namespace contact_geometry_test {

using namespace ocv;

constexpr uint32_t CORNERS = 0x0228CC, PUSH = 0x024486, PUSH_EXIT = 0x024628;
constexpr uint32_t SCRATCH = 0x101790, BOX = 0x101B00;
constexpr uint32_t P_BEARING = 0x10CFA6, P_ABS_LOW = 0x10CFA2, P_ABS_HIGH = 0x10CFA4;

class ContactGeometry : public Conventions {
protected:
    // The base class must go first: it resets the board and fills the whole direction table, which
    // would wipe routines, stubs or entries set earlier.
    void SetUp() override {
        Conventions::SetUp();
        ASSERT_TRUE(hx_register(qvm_rt, master_contact_geometry_fns, master_contact_geometry_fns_n));
        stub_lookup_long();
    }
};

// The writes outside the driver's stack, in order.
std::vector<std::pair<uint32_t, uint16_t>> write_log() {
    // Order and repeated stores are kept here, unlike the address set from written(), so a swapped
    // or doubled store fails the comparison. Only the 16 bytes just below SP are left out.
    std::vector<std::pair<uint32_t, uint16_t>> v;
    for (const hx_write_rec& r : hx_writes)
        if (r.addr < SP - 16 || r.addr >= SP) v.push_back({r.addr, uint16_t(r.value)});
    return v;
}

TEST_F(ContactGeometry, BoxCornersInTheirStoreOrder) {
    struct tc {
        const char* what;
        uint16_t off, x, z, heading;
        int16_t a, b;   // the direction entry of minus the heading
        int16_t A, B;   // H(b x 128), H(a x 128)
    } cases[] = {
        {"an offset below 0x8000", 0x0300, 0x5000, 0x6000, 0x1000, 0x1234, -0x0456, -3, 9},
        {"an offset of 0x8000 and more counts as negative", 0x8100, 0x5000, 0x6000, 0x1000, 0x1234, -0x0456, -3, 9},
        {"H rounds down: b = -1 gives -1, a = 1 gives 0", 0x0300, 0x5000, 0x6000, 0x2000, 1, -1, -1, 0},
        {"the corners wrap at 16 bits", 0x0300, 0x7FF8, 0x8004, 0x1000, 0x1234, -0x0456, -3, 9},
    };
    for (const tc& t : cases) {
        SCOPED_TRACE(t.what);
        set_w(CUR_RECORD, t.off);
        // The offset is signed, so 0x8100 puts the record at 0x904000 - 0x7F00 = 0x8FC100, which
        // lies in the data ROM. That is why these fields go through put_w and not set_w.
        put_w(rec(t.off, R_X), t.x);
        put_w(rec(t.off, R_Z), t.z);
        put_w(rec(t.off, R_HEADING), t.heading);
        // The routine looks up the negated heading, so the entry is planted there: heading 0x1000
        // uses the entry of 0xF000.
        set_dir(uint16_t(-t.heading), t.a, t.b);
        // Each corner takes 6 bytes but only its first two words are stored. These marks,
        // different for each corner, show that the third word is left alone.
        for (uint32_t k = 0; k < 4; k++) set_w(BOX + 6 * k + 4, uint16_t(0x5A50 + k));
        hx_fill_registers(qvm_cpu);
        hx_writes.clear();
        hx_calls.clear();
        run(CORNERS);
        uint16_t x = t.x, z = t.z, A = uint16_t(t.A), B = uint16_t(t.B);
        // Each corner stores z before x. With x = 0x5000, z = 0x6000, A = -3 and B = 9, the first
        // corner is z = 0x6000 + 3 - 9 = 0x5FFA and x = 0x5000 + 3 + 9 = 0x500C. The last mirrors
        // it through the centre, at z = 0x6006 and x = 0x4FF4; the second and third are opposite
        // each other in the same way, so the store order does not go round the outline.
        std::vector<std::pair<uint32_t, uint16_t>> want = {
            {SCRATCH + 0, A}, {SCRATCH + 4, A}, {SCRATCH + 2, B}, {SCRATCH + 6, B},
            {BOX + 2, uint16_t(z - A - B)},  {BOX + 0, uint16_t(x - A + B)},
            {BOX + 8, uint16_t(z - A + B)},  {BOX + 6, uint16_t(x + A + B)},
            {BOX + 14, uint16_t(z + A - B)}, {BOX + 12, uint16_t(x - A - B)},
            {BOX + 20, uint16_t(z + A + B)}, {BOX + 18, uint16_t(x + A - B)},
        };
        EXPECT_EQ(write_log(), want);
        for (uint32_t k = 0; k < 4; k++) EXPECT_EQ(w(BOX + 6 * k + 4), 0x5A50 + k) << "word +4 of corner " << k;
        EXPECT_TRUE(hx_calls_match({{LOOKUP_LONG, {{HX_D0, uint16_t(-t.heading), HX_W}}}}));
        EXPECT_EQ(qv_a(qvm_cpu, 2), rec(t.off, 0));
        EXPECT_EQ(uint16_t(qv_d(qvm_cpu, 5)), t.x);
        EXPECT_EQ(uint16_t(qv_d(qvm_cpu, 6)), t.z);
        EXPECT_EQ(qv_a(qvm_cpu, 0), DIR_TABLE);
        hx_expect_kept(qvm_cpu, 0x98, 0x7A);   // D3, D4, D7, A1, A3-A6
    }
}

// ---- the push ---------------------------------------------------------------------
constexpr uint16_t OFF = 0x0600;
constexpr uint16_t BEARING = 0x1000;                  // mirror +72
constexpr uint16_t TOWARDS = 0x9000, AWAY = 0x1000;   // record directions
// OWN_TOWARDS is 0x1100 and not 0x1000 because push() rewrites the entry of BEARING for each case.
// At 0x1000 the own motion would share that entry and lose its components.
constexpr uint16_t OWN_TOWARDS = 0x1100, OWN_AWAY = 0x9000;

// One side's term: 8 x H(H(component x speed) x |bearing component|), the
// speed held at 0x600 (unsigned).
int16_t term(int16_t comp, uint16_t speed, int16_t abs_comp) {
    // The comparison is unsigned, so 0x8000 and 0xFFFF are held too, and the signed cast below
    // never sees a negative speed. For a component of 0x1000 at speed 0x601: 0x1000 x 0x600 gives
    // a high word of 0x60, times 0x4000 gives 0x18, times 8 gives 0xC0. Both high words round
    // down, so the order of the multiplications matters.
    if (speed >= 0x600) speed = 0x600;
    return int16_t(8 * hi(int32_t(hi(int32_t(comp) * int16_t(speed))) * abs_comp));
}

// bearing_a is the x component and weights the x terms; bearing_b does the same for z. lookups is
// one for the bearing plus one for each side that counts. push() reads neither lookups nor the two
// flags; they are expectations only.
struct push_case {
    const char* what;
    uint16_t rec_dir, rec_speed, own_dir, own_speed, state;
    uint8_t adds;
    int16_t bearing_a, bearing_b;
    int lookups;
    bool rec_counts, own_counts;
};

class VehiclePush : public ContactGeometry {
protected:
    void SetUp() override {
        ContactGeometry::SetUp();
        // The push leaves by a jump to this address, so the stub both ends the run and logs the
        // exit as the last call.
        hx_stub(qvm_rt, PUSH_EXIT);
        set_dir(TOWARDS, 0x1000, -0x3000);      // (p, q) of the record's motion
        set_dir(OWN_TOWARDS, -0x2000, 0x1800);  // (u, v) of the own motion
        set_dir(0x3000, 0x0800, 0x0700);
        set_dir(0xB000, -0x0900, 0x0A00);
        // Directions at the edges of the two windows, for the rows that must not count.
        set_dir(0x2FFF, 0x0600, -0x0500);
        // Odd directions share the entry of the even angle below: 0xEFFF sets the entry of 0xEFFE,
        // so the neighbouring entry of 0xF000 stays as it was.
        set_dir(0xEFFF, -0x0700, 0x0300);
        set_dir(0xAFFF, 0x0500, 0x0900);
        set_dir(0x7000, -0x0300, -0x0800);
        set_dir(0x6FFF, 0x0A00, 0x0400);
    }
    static hx_result push(const push_case& t) {
        // This entry is also the one AWAY selects, as both are 0x1000. That does no harm, because
        // a record moving away adds no term.
        set_dir(BEARING, t.bearing_a, t.bearing_b);
        set_w(mir(OFF, M_BEARING), BEARING);
        set_w(rec(OFF, R_DIR), t.rec_dir);
        set_w(rec(OFF, R_SPEED), t.rec_speed);
        set_w(rec(OFF, R_STATE), t.state);
        set_w(MOTION_DIR, t.own_dir);
        set_w(MOTION_SPEED, t.own_speed);
        set_b(PUSH_ADDS, t.adds);
        // Known old velocities let a case tell replacing from adding; the expected values in the
        // test repeat these two numbers. The mark starts at 0 so that the 0xFFFF stored by the
        // routine shows.
        set_w(VELOCITY_X, 0x1110);
        set_w(VELOCITY_Z, 0xE220);
        set_w(MOTION_MARK, 0);
        pass_regs(OFF);
        hx_calls.clear();
        hx_writes.clear();
        return run(PUSH);
    }
};

// A side counts when its direction minus a reference, modulo 65536, lies in 0x2000 to 0xDFFF. The
// reference is the bearing (0x1000) for the record and the reverse bearing (0x9000) for the own
// vehicle. So record direction 0x3000 counts and 0xF000, a difference of 0xE000, does not. The
// rows test both sides of each edge.
TEST_F(VehiclePush, VelocityFromBothSidesTerms) {
    const push_case cases[] = {
        {"both move towards the other", TOWARDS, 0x400, OWN_TOWARDS, 0x300, 0, 0, 0x4000, -0x2000, 3, true, true},
        {"the record moves away", AWAY, 0x400, OWN_TOWARDS, 0x300, 0, 0, 0x4000, -0x2000, 2, false, true},
        {"the own vehicle moves away", TOWARDS, 0x400, OWN_AWAY, 0x300, 0, 0, 0x4000, -0x2000, 2, true, false},
        {"both move away", AWAY, 0x400, OWN_AWAY, 0x300, 0, 0, 0x4000, -0x2000, 1, false, false},
        {"record 0x2000 past the bearing counts", 0x3000, 0x400, OWN_AWAY, 0x300, 0, 0, 0x4000, -0x2000, 2, true,
         false},
        {"record 0x2000 short of it does not", 0xF000, 0x400, OWN_AWAY, 0x300, 0, 0, 0x4000, -0x2000, 1, false,
         false},
        {"own 0x2000 past the reverse bearing counts", AWAY, 0x400, 0xB000, 0x300, 0, 0, 0x4000, -0x2000, 2, false,
         true},
        {"record 0x1FFF past the bearing does not", 0x2FFF, 0x400, OWN_AWAY, 0x300, 0, 0, 0x4000, -0x2000, 1, false,
         false},
        {"record 0x2001 short of it counts", 0xEFFF, 0x400, OWN_AWAY, 0x300, 0, 0, 0x4000, -0x2000, 2, true, false},
        {"own 0x1FFF past the reverse bearing does not", AWAY, 0x400, 0xAFFF, 0x300, 0, 0, 0x4000, -0x2000, 1, false,
         false},
        {"own 0x2000 short of it does not", AWAY, 0x400, 0x7000, 0x300, 0, 0, 0x4000, -0x2000, 1, false, false},
        {"own 0x2001 short of it counts", AWAY, 0x400, 0x6FFF, 0x300, 0, 0, 0x4000, -0x2000, 2, false, true},
        {"speed 0x5FF", TOWARDS, 0x5FF, OWN_TOWARDS, 0x5FF, 0, 0, 0x4000, -0x2000, 3, true, true},
        {"speed 0x600", TOWARDS, 0x600, OWN_TOWARDS, 0x600, 0, 0, 0x4000, -0x2000, 3, true, true},
        {"speeds 0x601 and 0xFFFF count as 0x600", TOWARDS, 0x601, OWN_TOWARDS, 0xFFFF, 0, 0, 0x4000, -0x2000, 3,
         true, true},
        {"a negative speed counts as 0x600", TOWARDS, 0x8000, OWN_TOWARDS, 0x9000, 0, 0, 0x4000, -0x2000, 3, true,
         true},
        {"a bearing component of 0x8000 stays -32768", TOWARDS, 0x400, OWN_TOWARDS, 0x300, 0, 0, -0x8000, -0x8000,
         3, true, true},
        {"bit 5 of +20 doubles", TOWARDS, 0x400, OWN_TOWARDS, 0x300, 0x0020, 0, 0x4000, -0x2000, 3, true, true},
        {"other bits do not", TOWARDS, 0x400, OWN_TOWARDS, 0x300, 0xFFDF, 0, 0x4000, -0x2000, 3, true, true},
        {"byte 0x101A18 set: half added", TOWARDS, 0x400, OWN_TOWARDS, 0x300, 0, 0x01, 0x4000, -0x2000, 3, true,
         true},
        {"doubled, then half added", TOWARDS, 0x600, OWN_TOWARDS, 0x100, 0x0020, 0xFF, -0x7000, 0x6000, 3, true,
         true},
    };
    for (const push_case& t : cases) {
        SCOPED_TRACE(t.what);
        hx_result r = push(t);
        EXPECT_TRUE(r.returned && r.balanced);
        // Negating -0x8000 gives 32768, which the cast turns back into -32768. The weight is then
        // negative and flips the sign of that term, which the row with 0x8000 components expects.
        int16_t abs_low = int16_t(t.bearing_b < 0 ? -t.bearing_b : t.bearing_b);
        int16_t abs_high = int16_t(t.bearing_a < 0 ? -t.bearing_a : t.bearing_a);
        // The long holds x in its high word and z in its low word. It is read back from the table,
        // so the expected terms use the same entries as the stubbed lookup.
        uint32_t rl = hx_peek(BOARD_MASTER, DIR_TABLE + 2 * uint32_t(t.rec_dir & 0xFFFE), 4);
        uint32_t ol = hx_peek(BOARD_MASTER, DIR_TABLE + 2 * uint32_t(t.own_dir & 0xFFFE), 4);
        int16_t rz = t.rec_counts ? term(int16_t(rl), t.rec_speed, abs_low) : 0;
        int16_t rx = t.rec_counts ? term(int16_t(rl >> 16), t.rec_speed, abs_high) : 0;
        int16_t oz = t.own_counts ? term(int16_t(ol), t.own_speed, abs_low) : 0;
        int16_t ox = t.own_counts ? term(int16_t(ol >> 16), t.own_speed, abs_high) : 0;
        // The two axes subtract in opposite order, because a table entry holds x as -sin but z as
        // +cos.
        uint16_t z = uint16_t(rz - oz), x = uint16_t(ox - rx);
        // Doubling comes before halving. In the last row rz = -0x360 and oz = 0x48, so z = -0x3A8,
        // doubled -0x750, halved again -0x3A8, and the velocity becomes 0xE220 - 0x3A8 = 0xDE78.
        // The signed shift keeps a negative push negative.
        if (t.state & 0x20) z = uint16_t(2 * z), x = uint16_t(2 * x);
        if (t.adds) {
            z = uint16_t(0xE220 + (int16_t(z) >> 1));
            x = uint16_t(0x1110 + (int16_t(x) >> 1));
        }
        EXPECT_EQ(w(VELOCITY_Z), z);
        EXPECT_EQ(w(VELOCITY_X), x);
        EXPECT_EQ(w(MOTION_MARK), 0xFFFF);
        EXPECT_EQ(w(P_BEARING), BEARING);
        EXPECT_EQ(w(P_ABS_LOW), uint16_t(abs_low));
        EXPECT_EQ(w(P_ABS_HIGH), uint16_t(abs_high));
        EXPECT_EQ(hx_calls_to(LOOKUP_LONG), t.lookups);
        EXPECT_EQ(hx_calls.back().addr, PUSH_EXIT);
        // The full set of written addresses also proves that the record, its mirror entry and the
        // own motion's direction and speed are not changed.
        EXPECT_EQ(written(), (std::set<uint32_t>{P_BEARING, P_ABS_LOW, P_ABS_HIGH, VELOCITY_X, VELOCITY_Z, MOTION_MARK}));
        EXPECT_EQ(uint16_t(qv_d(qvm_cpu, 4)), OFF);
        EXPECT_EQ(qv_a(qvm_cpu, 2), SHARED);
        EXPECT_EQ(qv_a(qvm_cpu, 3), MIRROR);
        hx_expect_kept(qvm_cpu, 0xC0, 0x62);   // D6, D7, A1, A5, A6
    }
}

TEST_F(VehiclePush, TheTermsAreTheWeightedMotions) {
    // Worked through: bearing (0x4000, -0x2000): |b| = 0x2000, |a| = 0x4000;
    // record (0x1000, -0x3000) at 0x400: z 8 x H(-0xC0 x 0x2000) = -0xC0,
    // x 8 x H(0x40 x 0x4000) = 0x80; own (-0x2000, 0x1800) at 0x300:
    // z 8 x H(0x48 x 0x2000) = 0x48, x 8 x H(-0x60 x 0x4000) = -0xC0.
    // z = record - own, x = own - record.
    push({"", TOWARDS, 0x400, OWN_TOWARDS, 0x300, 0, 0, 0x4000, -0x2000, 3, true, true});
    EXPECT_EQ(w(VELOCITY_Z), uint16_t(-0xC0 - 0x48));
    EXPECT_EQ(w(VELOCITY_X), uint16_t(-0xC0 - 0x80));
}

TEST_F(VehiclePush, UnitsPerPath) {
    // The bearing (3) and its components (5 with a negation, else 4 each), the record's
    // test (6), its term (18, 19 with the speed held; 2 for none), the own
    // test (7) and term, the difference (3), the doubling test (3, 4 more to
    // double), the velocity (6 replaced, 7 added) and the jump; then the
    // stubs' units (each lookup and the exit).
    struct tc {
        // The first row totals 79 units and the second 49. An own speed of exactly 0x600 already
        // takes the 19-unit path, although holding it changes nothing. The negated component is z
        // in the first row and x in the second, hence 5 + 4 and then 4 + 5.
        push_case c;
        int64_t units;
    } cases[] = {
        {{"", TOWARDS, 0x400, OWN_TOWARDS, 0x600, 0, 0, 0x4000, -0x2000, 3, true, true},
         3 + 5 + 4 + 6 + 18 + 7 + 19 + 3 + 3 + 6 + 1 + 3 + 1},
        {{"", AWAY, 0x400, OWN_AWAY, 0x300, 0x20, 1, -0x4000, 0x2000, 1, false, false},
         3 + 4 + 5 + 6 + 2 + 7 + 2 + 3 + 3 + 4 + 7 + 1 + 1 + 1},
    };
    for (const tc& t : cases) EXPECT_EQ(push(t.c).insns, t.units);
}

}  // namespace contact_geometry_test
