// The rotation by the view matrix (rounding, sign of row 1, registers) and
// the view points: the relative vectors of P, the records and E1/E2 with
// their wraps, the radar words of the record forms, and the slots they fill
// through the real rotation.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <set>
#include <vector>

#include "cpu68k/qv_kit.h"
#include "tests/harness.h"
#include "tests/slave/slave_fixture.h"

extern const qv_fn_desc slave_view_points_fns[];
extern const uint32_t slave_view_points_fns_n;

namespace view_points_test {

namespace {

constexpr uint32_t SP = 0x10F000;
constexpr uint32_t ROTATE3 = 0x01AD16, MATRIX = 0x902600;
constexpr uint32_t VEC = 0x107006, OUT = 0x107040;

using v3 = std::array<uint16_t, 3>;

class SlaveViewPoints : public ::testing::Test {
protected:
    void SetUp() override {
        hx_fresh();
        ASSERT_TRUE(hx_register(qvs_rt, slave_view_points_fns, slave_view_points_fns_n));
    }
    static void matrix(const std::array<uint16_t, 9>& m) {
        for (int i = 0; i < 9; i++) st::set_w(MATRIX + 2 * i, m[i]);
    }
    static void vec(v3 v) {
        for (int i = 0; i < 3; i++) st::set_w(VEC + 2 * i, v[i]);
    }
    static v3 at(uint32_t a) { return {st::w(a), st::w(a + 2), st::w(a + 4)}; }
};

// The rounded product of the rotation: half up, no doubling.
int16_t t(uint16_t a, uint16_t b) { return int16_t((int32_t(int16_t(a)) * int16_t(b) + 0x8000) >> 16); }
// The rotation of v by m as the routine does it: rows summed at 16 bits, row 1
// negated.
v3 rotated(const std::array<uint16_t, 9>& m, v3 v) {
    v3 r{};
    for (int row = 0; row < 3; row++) {
        uint16_t s = 0;
        for (int col = 0; col < 3; col++) s = uint16_t(s + t(v[col], m[3 * row + col]));
        r[row] = row == 1 ? uint16_t(-s) : s;
    }
    return r;
}

// t(v, m) through each row alone (m in column 0, v = vx): X = t, Y = -t, Z = t.
TEST_F(SlaveViewPoints, RotationRoundsHalfUpWithoutDoubling) {
    struct row {
        uint16_t v, m;
        int16_t t;
    };
    const row rows[] = {
        {1, 0x7FFF, 0},     {2, 0x7FFF, 1},           {0xFFFF, 0x7FFF, 0},  {0xFFFE, 0x7FFF, -1},
        {0x8000, 0x8000, 0x4000}, {0x7FFF, 0x7FFF, 0x3FFF}, {0x8000, 0x7FFF, -0x3FFF}, {100, 0x4000, 25},
    };
    for (const row& k : rows) {
        SetUp();
        SCOPED_TRACE(testing::Message() << std::hex << k.v << " x " << k.m);
        matrix({k.m, 0, 0, k.m, 0, 0, k.m, 0, 0});
        vec({k.v, 0x1234, 0x4321});
        hx_run_returning(qvs_rt, ROTATE3, SP);
        EXPECT_EQ(at(OUT), (v3{uint16_t(k.t), uint16_t(-k.t), uint16_t(k.t)}));
    }
}

// The identity-like matrix halves and turns y over; a full matrix rotates
// as the routine sums (16-bit wraps included); 56 units; D2.w = vz, D3 and D4
// changed, the rest kept; D4.w the third output; only the output words written.
TEST_F(SlaveViewPoints, RotationByTheViewMatrix) {
    struct row {
        std::array<uint16_t, 9> m;
        v3 v;
        v3 want;
    };
    const std::array<uint16_t, 9> full = {0x5A81, 0x576B, 0x176C, 0xA57F, 0x576B, 0x176C, 0, 0xDEDF, 0x7BA1};
    const std::array<uint16_t, 9> big = {0x7FFF, 0x7FFF, 0x7FFF, 0x8000, 0x8000, 0x8000, 0x7FFF, 0x8000, 0x7FFF};
    const row rows[] = {
        {{0x7FFF, 0, 0, 0, 0x7FFF, 0, 0, 0, 0x7FFF}, {200, 100, uint16_t(-300)}, {100, uint16_t(-50), uint16_t(-150)}},
        {full, {1000, uint16_t(-2000), 3000}, rotated(full, {1000, uint16_t(-2000), 3000})},
        {big, {0x7FFF, 0x7FFF, 0x7FFF}, rotated(big, {0x7FFF, 0x7FFF, 0x7FFF})},
    };
    EXPECT_EQ(rotated(big, {0x7FFF, 0x7FFF, 0x7FFF})[0], 0xBFFD) << "the row sum wraps";
    for (const row& k : rows) {
        SetUp();
        matrix(k.m);
        vec(k.v);
        hx_fill_registers(qvs_cpu);
        hx_writes.clear();
        hx_result r = hx_run_returning(qvs_rt, ROTATE3, SP);
        EXPECT_EQ(r.insns, 56);
        EXPECT_EQ(at(OUT), k.want);
        EXPECT_EQ(qv_d(qvs_cpu, 2), 0x33330000u | k.v[2]) << "D2.w = vz";
        EXPECT_EQ(qv_d(qvs_cpu, 4) & 0xFFFF, k.want[2]) << "D4.w = the third output";
        hx_expect_kept(qvs_cpu, 0xE3, 0x7F);
        EXPECT_EQ(hx_written_outside(SP - 8, SP), (std::set<uint32_t>{OUT, OUT + 2, OUT + 4}));
    }
}

// The view block of the master, the points E1/E2 and the records.
constexpr uint32_t P_X = 0x900800, CAM = 0x900808, REC_OFF_R = 0x107580, REC_OFF_T = 0x900A10;

void camera(uint16_t x, uint16_t y, uint16_t z) {
    st::set_w(CAM, x);
    st::set_w(CAM + 2, y);
    st::set_w(CAM + 4, z);
}
void record(uint32_t at, uint16_t x, uint16_t z, uint16_t y, uint16_t heading) {
    st::set_w(at + 0, x);
    st::set_w(at + 2, z);
    st::set_w(at + 8, y);
    st::set_w(at + 10, heading);
}

// Each view point: its vector (x, z doubled differences, vz negated; y plus
// cam y plus 50, P's y negated first and a record's not), the rotation of it
// into its slot, the radar words of the record forms; its units.
TEST_F(SlaveViewPoints, ViewPointsFillTheirSlots) {
    const std::array<uint16_t, 9> m = {0x7BA1, 0x1000, 0xF000, 0x0800, 0x7000, 0x2000, 0xF800, 0xE000, 0x6000};
    struct row {
        const char* name;
        uint32_t entry;
        uint32_t slot;
        v3 vector;
        bool record;
        int insns;
    };
    // cam (1000, 200, 3000); P (1100, 70, 2900); E1 (900, 70, 3100); E2 (1000, -400, 3000);
    // record R at 0x904200 (1200, 2500, 70); record T at 0x903F00 (-1000, -3000, 0x8000).
    const row rows[] = {
        {"P", 0x01A806, 0x107050, {200, 180, 200}, false, 6 + 17 + 56},
        {"R", 0x01A880, 0x107000, {400, 320, 1000}, true, 6 + 23 + 56},
        {"T", 0x01A922, 0x107000, {uint16_t(-4000), uint16_t(0x8000 + 250), 12000}, true, 6 + 23 + 56},
        {"E1", 0x01A9C4, 0x107020, {uint16_t(-200), 320, uint16_t(-200)}, false, 6 + 16 + 56},
        {"E2", 0x01AA3C, 0x107030, {0, uint16_t(-150), 0}, false, 6 + 16 + 56},
    };
    for (const row& k : rows) {
        SetUp();
        SCOPED_TRACE(k.name);
        matrix(m);
        camera(1000, 200, 3000);
        st::set_w(P_X, 1100);
        st::set_w(P_X + 2, 70);
        st::set_w(P_X + 4, 2900);
        st::set_w(0x900806, 0xFFF0);
        st::set_w(0x900E10, 900);
        st::set_w(0x900E12, 70);
        st::set_w(0x900E14, 3100);
        st::set_w(0x900E20, 1000);
        st::set_w(0x900E22, uint16_t(-400));
        st::set_w(0x900E24, 3000);
        st::set_w(REC_OFF_R, 0x0200);
        record(0x904200, 1200, 2500, 70, 0x0010);
        st::set_w(REC_OFF_T, 0xFF00);
        record(0x903F00, uint16_t(-1000), uint16_t(-3000), 0x8000, 0x4000);
        hx_fill_registers(qvs_cpu);
        hx_writes.clear();
        hx_result r = hx_run_returning(qvs_rt, k.entry, SP);
        EXPECT_EQ(r.insns, k.insns);
        EXPECT_EQ(at(VEC), k.vector);
        EXPECT_EQ(at(OUT), rotated(m, k.vector));
        EXPECT_EQ(at(k.slot), rotated(m, k.vector));
        std::set<uint32_t> want = {VEC, VEC + 2, VEC + 4, OUT, OUT + 2, OUT + 4, k.slot, k.slot + 2, k.slot + 4};
        if (k.record) {
            want.insert({0x901AB0, 0x901AD0, 0x901AE0});
            EXPECT_EQ(st::w(0x901AB0), k.vector[0]);
            EXPECT_EQ(st::w(0x901AD0), k.vector[2]);
            EXPECT_EQ(st::w(0x901AE0), k.entry == 0x01A880 ? 0x0020 : 0x4010) << "record heading less P heading";
            EXPECT_EQ(qv_a(qvs_cpu, 2), 0x904000u);
            hx_expect_kept(qvs_cpu, 0x83, 0x7B);
        } else {
            hx_expect_kept(qvs_cpu, 0x83, 0x7F);
        }
        EXPECT_EQ(qv_d(qvs_cpu, 5) >> 16, 0x6666u);
        EXPECT_EQ(qv_d(qvs_cpu, 6) >> 16, 0x7777u);
        std::set<uint32_t> written = hx_written_outside(SP - 16, SP);
        EXPECT_EQ(written, want);
    }
}

// Only the vectors: the camera at a record gives (0, 50, 0) and the rotation
// (t(50, m01), -t(50, m11), t(50, m21)); P at the camera's y gives vy = 50 while
// a record with +8 = cam y gives 2 cam y + 50; differences of 16384 wrap.
TEST_F(SlaveViewPoints, VectorEdges) {
    struct row {
        const char* what;
        uint32_t entry;   // the vector routine
        v3 cam, point;    // point x, y, z (a record's +0, +8, +2)
        v3 want;
    };
    const row rows[] = {
        {"camera at the record", 0x01A8AA, {500, 30, 700}, {500, uint16_t(-30), 700}, {0, 50, 0}},
        {"P at the camera's y", 0x01A830, {500, 30, 700}, {600, 30, 600}, {200, 50, 200}},
        {"record +8 at the camera's y", 0x01A8AA, {500, 30, 700}, {600, 30, 600}, {200, 110, 200}},
        {"x difference 16384", 0x01A9EE, {0, 0, 0}, {16384, 0, 0}, {0x8000, 50, 0}},
        {"z difference -16384", 0x01A9EE, {0, 0, 16384}, {0, 0, 0}, {0, 50, 0x8000}},
        {"P's y 0x8000 negated", 0x01A830, {0, 0, 0}, {0, 0x8000, 0}, {0, 0x8032, 0}},
    };
    for (const row& k : rows) {
        SetUp();
        SCOPED_TRACE(k.what);
        camera(k.cam[0], k.cam[1], k.cam[2]);
        st::set_w(REC_OFF_R, 0x0100);
        record(0x904100, k.point[0], k.point[2], k.point[1], 0);
        st::set_w(P_X, k.point[0]);
        st::set_w(P_X + 2, k.point[1]);
        st::set_w(P_X + 4, k.point[2]);
        st::set_w(0x900E10, k.point[0]);
        st::set_w(0x900E12, k.point[1]);
        st::set_w(0x900E14, k.point[2]);
        hx_result r = hx_run_returning(qvs_rt, k.entry, SP);
        EXPECT_EQ(r.insns, k.entry == 0x01A8AA ? 23 : k.entry == 0x01A830 ? 17 : 16);
        EXPECT_EQ(at(VEC), k.want);
        if (k.entry == 0x01A8AA) {
            EXPECT_EQ(qv_d(qvs_cpu, 4) & 0xFFFF, 0x0100u) << "D4.w = the record's offset";
            EXPECT_EQ(qv_a(qvs_cpu, 2), 0x904000u);
        }
    }
    // The camera at the record, rotated.
    SetUp();
    const std::array<uint16_t, 9> m = {0x1111, 0x2000, 0x3333, 0x4444, 0x6000, 0x6666, 0x7777, 0x7FFF, 0x1234};
    matrix(m);
    vec({0, 50, 0});
    hx_run_returning(qvs_rt, ROTATE3, SP);
    EXPECT_EQ(at(OUT), (v3{uint16_t(t(50, 0x2000)), uint16_t(-t(50, 0x6000)), uint16_t(t(50, 0x7FFF))}));
    EXPECT_EQ(at(OUT), (v3{6, uint16_t(-19), 25}));
}

}  // namespace

}  // namespace view_points_test
