// The lock tests: the distance limits, the facing window, the crossing value
// against 88, the delay count, the close range with its stale distance and
// its walk (and the walk's last D2 stored on the way back), and the
// crossing test's two thresholds.
#include <gtest/gtest.h>

#include "cpu68k/qv_kit.h"
#include "tests/harness.h"
#include "tests/master/maths/math_models.h"

extern const qv_fn_desc master_own_locks_fns[];
extern const uint32_t master_own_locks_fns_n;

namespace own_locks_test {

using namespace mmx;

constexpr uint32_t OWN = 0x02980E, CROSS = 0x029B60, STEPS = 0x029AE8, RAY = 0x029904;
constexpr uint32_t REC = 0x904100, MIR = 0x107980, FLAG = 0x10CFF2, DIST = 0x10CFD8, RAY_CLEAR = 0x10CFF4;
constexpr uint32_t DELAY = 0x101C20, STRICT = 0x902014, GRID_PTR = 0x10B844, GRID = 0x10C000;

bool ray_clear = true;

class OwnLocks : public ::testing::Test {
protected:
    void SetUp() override {
        hx_fresh();
        ASSERT_TRUE(hx_register(qvm_rt, master_own_locks_fns, master_own_locks_fns_n));
        stub_maths();
        ray_clear = true;
        hx_stub(qvm_rt, RAY, [] { set_b(RAY_CLEAR, ray_clear ? 0xFF : 0); });
        hx_stub(qvm_rt, STEPS, [] {   // 0x0D00 x k by the long 0x10CFD8
            static const uint32_t limits[] = {0x640000, 0x510000, 0x400000, 0x310000, 0x240000,
                                              0x190000, 0x100000, 0x90000, 0x40000};
            uint32_t d = l(DIST);
            int k = 1;
            for (int i = 0; i < 9; i++)
                if (d >= limits[i]) {
                    k = 10 - i;
                    break;
                }
            set_dw(6, uint16_t(0x0D00 * k));
        });
        set_l(GRID_PTR, GRID);
        set_w(REC, 0x4000), set_w(REC + 2, 0x8000);
        set_w(MIR + 22, 1), set_b(MIR + 118, 1);
        set_w(DELAY, 1000);
    }
    // The own vehicle at (dx, dz) from the record, the record heading at it
    // but for `facing`; the drive along the heading (no crossing).
    static void place(int dx, int dz, uint16_t facing = 0) {
        set_w(0x100100, uint16_t(0x4000 + dx)), set_w(0x100102, uint16_t(0x8000 + dz));
        uint16_t heading = uint16_t(model_atan2(int16_t(dx), int16_t(dz)) - facing);
        set_w(REC + 10, heading);
        set_w(0x100112, heading);
        set_w(MIR + 72, uint16_t(heading + 0x8000));   // the bearing of the record from the own vehicle
    }
    static void run_own() {
        set_a(2, REC), set_a(3, MIR);
        hx_calls.clear();
        run(OWN);
    }
};

TEST_F(OwnLocks, DistanceLimitsAndFacingWindow) {
    struct tc {
        int dx, dz;
        uint16_t facing;
        uint16_t count;   // mirror +106 after, from 5
        const char* what;
    };
    const tc cases[] = {
        {4096, 0, 0, 0, "squared 0x1000000 clears"},
        {4095, 90, 0, 6, "just below 0x1000000 counts"},
        {640, 0, 0x05FF, 6, "facing 0x5FF counts"},
        {640, 0, 0x0600, 0, "facing 0x600 clears"},
        {640, 0, 0xFA01, 6, "facing -0x5FF counts"},
        {640, 0, 0xFA00, 0, "facing -0x600 clears"},
        {640, 0, 0x8000, 0, "facing 0x8000 clears"},
    };
    for (const tc& k : cases) {
        SCOPED_TRACE(k.what);
        SetUp();
        place(k.dx, k.dz, k.facing);
        set_w(MIR + 106, 5);
        set_b(FLAG, 0xFF);
        run_own();
        EXPECT_EQ(w(MIR + 106), k.count);
        EXPECT_EQ(b(FLAG), 0);
        if (k.count) {
            EXPECT_EQ(l(DIST), uint32_t(k.dx * k.dx + k.dz * k.dz));
        }
    }
}

TEST_F(OwnLocks, CloseRangeBelow0x64000LocksAtOnceWithoutWalkBelowRoot256) {
    // 639^2 + 35^2 is below 0x64000: close range; the stale long 0xFFFF has a root below 256.
    for (auto [dx, dz, close] : {std::tuple{639, 35, true}, {640, 0, false}}) {
        SetUp();
        place(dx, dz);
        set_l(DIST, 0xFFFF);
        set_w(MIR + 106, 5);
        run_own();
        EXPECT_EQ(b(FLAG), close ? 0xFF : 0);
        EXPECT_EQ(w(MIR + 106), close ? 0 : 6);
        EXPECT_EQ(hx_calls_to(LOOKUP_LONG), 0);
        EXPECT_EQ(hx_calls_to(RAY), 0);
        if (close) {
            ASSERT_EQ(hx_calls_to(ISQRT), 1);
            EXPECT_EQ(l(DIST), 0xFFFFu);   // the stale distance is neither used up nor replaced
        }
    }
}

TEST_F(OwnLocks, CloseRangeWalkOverTheGridAndTheStaleStoreOnTheWayBack) {
    // A stale 0x20000 (root 362): one step of 0x100 along heading 0 (the
    // model's long 0x00007FFF): x 0x4000, z 0x8000 - 0x7F, the cell at
    // 2 x column + 96 x row = 0x30 + 0x8A0.
    model().rot = [](uint16_t) { return 0x00007FFFu; };
    for (bool blocked : {false, true}) {
        SetUp();
        model().rot = [](uint16_t) { return 0x00007FFFu; };
        place(100, 0);
        set_w(REC + 10, 0), set_w(MIR + 72, 0x8000);   // heading 0, own vehicle straight ahead
        set_l(DIST, 0x20000);
        set_w(GRID + 0x8D0, blocked ? 1 : 0);
        set_w(MIR + 106, 5);
        uint32_t sp = SP;
        run_own();
        EXPECT_EQ(qv_a(qvm_cpu, 7), sp);
        EXPECT_EQ(b(FLAG), blocked ? 0 : 0xFF);
        if (blocked)   // the main path stores the walk's last D2, not the distance
            EXPECT_EQ(l(DIST), 0xFF0002E0u);
        else
            EXPECT_EQ(w(MIR + 106), 0);
    }
}

TEST_F(OwnLocks, CrossingValueAgainst88AndTheDelayCount) {
    // Sine 0x8000 halves the drive speed; at 640 units the steps are 0x1A00:
    // (v / 2) x 0x1A00 >> 16 is 87 for v 1732, 88 for v 1734.
    model().sin = [](uint16_t) { return uint16_t(0x8000); };
    for (auto [v, count] : {std::pair{1732, 6}, {1734, 5}}) {
        SetUp();
        model().sin = [](uint16_t) { return uint16_t(0x8000); };
        place(640, 0);
        set_w(0x101904, uint16_t(v));
        set_w(MIR + 106, 5);
        run_own();
        EXPECT_EQ(w(MIR + 106), count) << v;
    }
    // Delay 85: the count must pass it; the lock comes with a clear line.
    struct tc {
        uint16_t before;
        bool clear;
        uint16_t after;
        uint8_t flag;
        int rays;
    };
    for (const tc& k : {tc{84, true, 85, 0, 0}, tc{85, true, 0, 0xFF, 1}, tc{85, false, 86, 0, 1}, tc{86, false, 87, 0, 1}}) {
        SetUp();
        place(1000, 0);
        set_w(DELAY, 85);
        set_w(MIR + 106, k.before);
        ray_clear = k.clear;
        run_own();
        EXPECT_EQ(w(MIR + 106), k.after);
        EXPECT_EQ(b(FLAG), k.flag);
        EXPECT_EQ(hx_calls_to(RAY), k.rays);
    }
}

TEST_F(OwnLocks, StrictModeKeepsDistantRecordsNearTheOwnHeadingFromCounting) {
    // 2560 units (0x640000) or farther, display kind not 6, within 0x0FFF of the own heading.
    struct tc {
        int dx;
        uint16_t kind, off;
        uint16_t count;
    };
    for (const tc& k : {tc{2560, 1, 0x0FFF, 5}, tc{2560, 1, 0x1000, 6}, tc{2560, 6, 0, 6}, tc{2559, 1, 0, 6}}) {
        SetUp();
        place(k.dx, 0);
        set_w(STRICT, 1);
        set_w(REC + 38, k.kind);
        set_w(0x100106, uint16_t(w(MIR + 72) - k.off));
        set_w(MIR + 106, 5);
        run_own();
        EXPECT_EQ(w(MIR + 106), k.count) << k.dx << " " << k.kind << " " << k.off;
    }
}

TEST_F(OwnLocks, CrossTestThresholdsAndItsOwnWindow) {
    struct tc {
        uint16_t strict, kind, s, v;
        uint8_t flag_before, flag_after;
        int rays;
    };
    const tc cases[] = {
        {0, 1, 0x8000, 0x0500, 0xFF, 0xFF, 0},   // not in the strict mode
        {1, 2, 0x8000, 0x0500, 0xFF, 0xFF, 0},   // not display kind 1
        {1, 1, 0x8000, 0x0500, 0xFF, 0x00, 0},   // 0x2800000 cancels
        {1, 1, 0x7FFF, 0x0500, 0xFF, 0xFF, 0},   // 0x27FFB00 leaves it
        {1, 1, 0x8000, 0x0380, 0x00, 0x00, 0},   // 0x1C00000 leaves it
        {1, 1, 0x7FFF, 0x0380, 0x00, 0xFF, 1},   // 0x1BFFC80 locks through window and ray
    };
    for (const tc& k : cases) {
        SetUp();
        set_w(STRICT, k.strict), set_w(REC + 38, k.kind), set_w(0x100202, k.v);
        model().sin = [s = k.s](uint16_t) { return s; };
        set_w(REC + 10, 0x1000), set_w(MIR + 72, 0x9000);   // facing the own vehicle
        set_l(MIR + 64, 0x00345678);
        set_b(FLAG, k.flag_before);
        set_a(2, REC), set_a(3, MIR);
        run(CROSS);
        EXPECT_EQ(b(FLAG), k.flag_after) << std::hex << k.s << " " << k.v;
        EXPECT_EQ(hx_calls_to(RAY), k.rays);
        if (k.rays) {
            EXPECT_EQ(l(DIST), 0x00345678u);
        }
    }
    // The window: from 0x0B00 below to 0x0AFF above the heading.
    for (auto [bearing, rays] : {std::pair{0x9000 + 0x0AFF, 1}, {0x9000 + 0x0B00, 0}, {0x9000 - 0x0B00, 1},
                                 {0x9000 - 0x0B01, 0}}) {
        SetUp();
        set_w(STRICT, 1), set_w(REC + 38, 1), set_w(0x100202, 0);
        set_w(REC + 10, 0x1000), set_w(MIR + 72, uint16_t(bearing));
        set_a(2, REC), set_a(3, MIR);
        run(CROSS);
        EXPECT_EQ(hx_calls_to(RAY), rays) << std::hex << bearing;
    }
}

}  // namespace own_locks_test
