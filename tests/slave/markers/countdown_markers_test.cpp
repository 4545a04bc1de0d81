// The countdown markers t, e1 and e2: idle, waiting and showing by their
// countdown, the projection to the screen, the depth's zoom and attribute,
// the shape step and e2's hooks.
#include "tests/slave/markers/marker_fixture.h"

namespace countdown_markers_test {

namespace {

using namespace marker_t;

struct marker {
    const char* name;
    uint32_t main, project, animate, attr, zoom, draw;
    uint32_t slot, count, work;
    uint16_t t, base, limit;
    uint32_t zoom_dividend;
    bool hooks;
};
constexpr marker markers_all[] = {
    {"t", 0x01AF82, 0x01AFD2, 0x01B012, 0x01B026, 0x01B06A, 0x01B0A4, 0x107000, 0x900E06, 0x10FC34, 46, 1003, 287,
     72 * 1280, false},
    {"e1", 0x01B0F6, 0x01B146, 0x01B186, 0x01B19A, 0x01B1DE, 0x01B218, 0x107020, 0x900E16, 0x10FC3E, 32, 1026, 255,
     64 * 1280, false},
    {"e2", 0x01B26A, 0x01B2CA, 0x01B30A, 0x01B31E, 0x01B362, 0x01B39C, 0x107030, 0x900E26, 0x10FC48, 32, 1026, 255,
     64 * 1280, true},
};
constexpr uint32_t HOOK_IN = 0x01B3EE, HOOK_OUT = 0x01B412;

hx_addrs whole(const marker& m) {
    hx_addrs a{m.main, m.project, m.animate, m.attr, m.zoom, m.draw};
    if (m.hooks) {
        a.v.push_back(HOOK_IN);
        a.v.push_back(HOOK_OUT);
    }
    return a;
}
// The work record: shape, x, y, zoom, attribute.
void work(const marker& m, uint16_t shape, uint16_t zoom = 99, uint16_t attr = 5) {
    set_w(m.work, shape);
    set_w(m.work + 2, 0x1111);
    set_w(m.work + 4, 0x2222);
    set_w(m.work + 6, zoom);
    set_w(m.work + 8, attr);
}
void slot(const marker& m, int16_t x, int16_t y, int16_t z) {
    set_w(m.slot, uint16_t(x));
    set_w(m.slot + 2, uint16_t(y));
    set_w(m.slot + 4, uint16_t(z));
}

// The countdown's states: 0 idle (written back, shape untouched), T and up to
// T + 32767 waiting (base shape, no projection), below T and from T + 32768
// showing (drawn with the shape held, then stepped on an odd frame).
TEST(SlaveCountdownMarkers, CountdownDecidesIdleWaitingOrShowing) {
    for (const marker& m : markers_all) {
        const uint16_t T = m.t;
        struct {
            uint16_t count;
            bool odd;
            uint16_t count_after, shape_after;
            bool drawn;
        } cases[] = {
            {0, true, 0, 500, false},
            {T, true, uint16_t(T - 1), m.base, false},
            {uint16_t(T + 32767), false, uint16_t(T + 32766), m.base, false},
            {uint16_t(T - 1), true, uint16_t(T - 2), 501, true},
            {uint16_t(T - 1), false, uint16_t(T - 2), 500, true},
            {1, true, 0, 501, true},
            {uint16_t(T + 32768), false, uint16_t(T + 32767), 500, true},
            {0xFFFF, true, 0xFFFE, 501, true},
        };
        for (const auto& k : cases) {
            SCOPED_TRACE(testing::Message() << m.name << " count " << k.count << " odd " << k.odd);
            markers(whole(m), on_screen(10, 3), k.odd);
            work(m, 500);
            slot(m, 1, 2, 1024);
            st::set_w(m.count, k.count);
            run(m.main);
            EXPECT_EQ(w(m.count), k.count_after);
            EXPECT_EQ(w(m.work), k.shape_after);
            EXPECT_EQ(persp_calls, k.drawn ? 1 : 0);
            if (k.drawn) {
                // y: floor(3 x 0x15554 / 65536) = 3.
                uint16_t zoom = uint16_t(m.zoom_dividend / 1024);
                expect_appended(3, {ent(500, 522, 267, zoom, zoom, 0)});
            } else {
                EXPECT_EQ(w(COUNT), 3);
            }
        }
    }
}

// Off screen (D0 = -1, and x' = -1 with a remainder of -1): nothing drawn, the
// work's x and y still written from D0 and D1, the shape step and the
// decrement go on.
TEST(SlaveCountdownMarkers, OffScreenSkipsTheDrawButStepsAndCounts) {
    for (const marker& m : markers_all) {
        SCOPED_TRACE(m.name);
        markers(whole(m), off_screen(), true);
        work(m, 700, 40, 2);
        slot(m, -1, 0, 332);
        st::set_w(m.count, 5);
        run(m.main);
        EXPECT_EQ(w(COUNT), 3);
        EXPECT_EQ(w(m.work), 701);
        EXPECT_EQ(w(m.count), 4);
        EXPECT_EQ(w(m.work + 2), uint16_t(0xFFFF + 512));
        EXPECT_EQ(w(m.work + 6), 40) << "zoom untouched";
        EXPECT_EQ(w(m.work + 8), 2) << "attribute untouched";
    }
}

// The screen position: x' + 512, floor(y' x 0x15554 / 65536) + 264, no shake
// offsets; the perspective sees the slot's x, y, z.
TEST(SlaveCountdownMarkers, ScreenPositionScalesYAndIgnoresTheShake) {
    struct {
        int16_t x, y;
        uint16_t sx, sy;
    } cases[] = {{0, 1, 512, 265}, {0, -1, 512, 262}, {-20, 248, 492, 594}, {300, -248, 812, uint16_t(-67)}};
    for (const marker& m : markers_all) {
        for (const auto& k : cases) {
            SCOPED_TRACE(testing::Message() << m.name << " x " << k.x << " y " << k.y);
            markers(whole(m), on_screen(k.x, k.y));
            persp_out.d0 |= 0x00070000u;   // a remainder above the quotient
            set_w(SHAKE_X, 5);
            set_w(SHAKE_Y, 7);
            work(m, 600);
            slot(m, -7, 9, 8192);
            st::set_w(m.count, 3);
            run(m.main);
            EXPECT_TRUE(hx_calls_match({{PERSPECTIVE, {{HX_D0, 0xFFF9, HX_W}, {HX_D1, 9, HX_W}, {HX_D2, 8192, HX_W}}}},
                                       {.only_listed = true}));
            uint16_t zoom = uint16_t(m.zoom_dividend / 8192);
            expect_appended(3, {ent(600, k.sx, k.sy, zoom, zoom, 7)});
        }
    }
}

// The zoom alone: the limit up to 320 (the divu overflow at 1 takes the
// dividend's low word), none at 2 (bit 15) and at 0 or below, k x 1280 / z
// beyond.
TEST(SlaveCountdownMarkers, ZoomByDepthWithTheOverflowAtOne) {
    for (const marker& m : markers_all) {
        struct {
            uint16_t z;
            uint16_t zoom;
        } cases[] = {{1, m.limit},  {2, 999},     {3, m.limit}, {320, m.limit},
                     {321, m.limit}, {512, uint16_t(m.zoom_dividend / 512)}, {1024, uint16_t(m.zoom_dividend / 1024)},
                     {8192, uint16_t(m.zoom_dividend / 8192)}, {32767, 2}, {0, 999}, {0x8000, 999}, {0xFFFF, 999}};
        for (const auto& k : cases) {
            SCOPED_TRACE(testing::Message() << m.name << " z " << k.z);
            markers({m.zoom});
            work(m, 1, 999);
            set_w(m.slot + 4, k.z);
            run(m.zoom);
            EXPECT_EQ(w(m.work + 6), k.zoom);
        }
    }
}

// The attribute alone: 7 from 8192 up, 48 for the band 0 (64-575 and
// 4160-4671), 6 just below each band 0, k - 1 between.
TEST(SlaveCountdownMarkers, AttributeByDepthBands) {
    struct {
        uint16_t z, attr;
    } cases[] = {{1, 6},    {63, 6},    {64, 48},   {575, 48},  {576, 0},   {1087, 0}, {4159, 6},
                 {4160, 48}, {4671, 48}, {4672, 0}, {8191, 6},  {8192, 7},  {32767, 7}};
    for (const marker& m : markers_all) {
        for (const auto& k : cases) {
            SCOPED_TRACE(testing::Message() << m.name << " z " << k.z);
            markers({m.attr});
            work(m, 1, 1, 0xABCD);
            set_w(m.slot + 4, k.z);
            run(m.attr);
            EXPECT_EQ(w(m.work + 8), k.attr);
        }
    }
}

// Only e2 calls its hooks: first, and last before each of its three returns.
// Units of the main routine with its parts stubbed: 4 idle, 7 waiting, 10
// off screen, 13 drawn; e2 two more (its two calls); each stub its rts.
TEST(SlaveCountdownMarkers, OnlyE2CallsItsHooksAroundEachPath) {
    struct {
        uint16_t count;
        persp p;
        int64_t units;
        std::vector<uint32_t> parts;   // which parts run, in order
    } cases[] = {
        {0, on_screen(0, 0), 4, {}},
        {80, on_screen(0, 0), 7, {}},
        {9, off_screen(), 10, {0, 4}},
        {9, on_screen(0, 0), 13, {0, 1, 2, 3, 4}},
    };
    for (const marker& m : markers_all) {
        const uint32_t part_at[] = {m.project, m.attr, m.zoom, m.draw, m.animate};
        for (const auto& k : cases) {
            SCOPED_TRACE(testing::Message() << m.name << " count " << k.count);
            program({m.main}, {}, {{m.project, [&] { qv_set_d(qvs_cpu, 0, k.p.d0); }}});
            st::set_w(m.count, k.count);
            hx_result r = run(m.main);
            std::vector<hx_call_want> want;
            if (m.hooks) want.push_back({HOOK_IN, {}});
            for (uint32_t i : k.parts) want.push_back({part_at[i], {}});
            if (m.hooks) want.push_back({HOOK_OUT, {}});
            EXPECT_TRUE(hx_calls_match(want));
            EXPECT_EQ(r.insns, k.units + (m.hooks ? 2 : 0) + int64_t(want.size())) << "each stub one unit";
        }
    }
}

}  // namespace

}  // namespace countdown_markers_test
