// The parts of the projected marker P: the projection of P moved by the
// sector offset (no off-screen test), the 192 x 192 sprite behind the view
// toggle, the unlimited shape step, the record's vector and its turned copy.
#include "tests/slave/markers/marker_fixture.h"

namespace marker_p_parts_test {

namespace {

using namespace marker_t;

constexpr uint32_t DRAW = 0x01B870, ANIMATE = 0x01B8CA, PROJECT = 0x01B8DE, VIEW = 0x01B9F2, VECTOR = 0x01BA1C;
constexpr uint32_t SHAPE = 0x10FD20, SX = 0x10FD22, SY = 0x10FD24, OFF_X = 0x10FD26, OFF_Z = 0x10FD28,
                   ATTR = 0x10FD2A, TURNED = 0x10FD2C;
constexpr uint32_t TOGGLE = 0x901F08, POINT_P = 0x107050, RECORDS = 0x904000;

// Screen y = floor(y' x 0x15554 / 65536) + 264; x' + 512, with -1 (off
// screen) giving 511; the perspective sees P + the sector's x and z offsets.
TEST(SlaveMarkerPParts, ProjectionScalesYAndKeepsTheOffScreenValue) {
    struct {
        persp p;
        uint16_t x, y;
    } cases[] = {{on_screen(0, 1), 512, 265},   {on_screen(0, -1), 512, 262},    {on_screen(7, 248), 519, 594},
                 {on_screen(-7, -248), 505, uint16_t(-67)}, {{0xFFFFFFFFu, 3}, 511, 267}};
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << "d0 " << k.p.d0 << " d1 " << k.p.d1);
        markers({PROJECT}, k.p);
        set_w(POINT_P, 100);
        set_w(POINT_P + 2, 0xFFF6);
        set_w(POINT_P + 4, 700);
        set_w(OFF_X, 0xFFEC);
        set_w(OFF_Z, 30);
        run(PROJECT);
        EXPECT_TRUE(hx_calls_match({{PERSPECTIVE, {{HX_D0, 80, HX_W}, {HX_D1, 0xFFF6, HX_W}, {HX_D2, 730, HX_W}}}}));
        EXPECT_EQ(w(SX), k.x);
        EXPECT_EQ(w(SY), k.y);
    }
}

// The frames of a running countdown as slave_marker_p runs its parts:
// projection, sprite, shape step. Off screen the sprite stands at x 511 while
// the toggle is set; with the toggle 0 nothing is drawn and the shape still
// steps (past 1025: no limit).
TEST(SlaveMarkerPParts, ToggleDecidesTheSpriteTheShapeStepsEitherWay) {
    struct {
        uint16_t toggle;
        persp p;
        bool odd;
        bool drawn;
        uint16_t x;
    } cases[] = {{1, off_screen(), true, true, 511},
                 {0x8000, on_screen(2, 0), false, true, 514},
                 {0, off_screen(), true, false, 0},
                 {0, on_screen(2, 0), true, false, 0}};
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << "toggle " << k.toggle << " d0 " << k.p.d0);
        markers({PROJECT, DRAW, ANIMATE}, k.p, k.odd);
        st::set_w(TOGGLE, k.toggle);
        set_w(SHAPE, 1025);
        set_w(ATTR, 0x33);
        run(PROJECT);
        run(DRAW);
        run(ANIMATE);
        if (k.drawn) {
            expect_appended(3, {ent(1025, k.x, w(SY), 192, 192, 0x33)});
            EXPECT_EQ(qv_a(qvs_cpu, 0), LINKS + 2 * 4) << "A0: the new link pointer";
        } else {
            EXPECT_EQ(w(COUNT), 3);
        }
        EXPECT_EQ(w(SHAPE), k.odd ? 1026 : 1025);
    }
}

// The record's vector: A2 = 0x904000 and D4 = the offset (a signed index);
// x and z doubled, z negated, y + camera y + 50 (D5 = -camera y); D6 = the
// record's heading - 0x900806. The turned copy calls the vector, then the
// rotation, and copies 0x107040-0x107044.
TEST(SlaveMarkerPParts, RecordVectorAndItsTurnedCopy) {
    markers({VIEW, VECTOR});
    rot_add[0] = 1;
    rot_add[1] = 2;
    rot_add[2] = 3;
    st::set_w(0x901AF0, 0x0200);
    set_w(RECORDS + 0x200, 0xFFF0);   // x -16
    set_w(RECORDS + 0x202, 90);       // z
    set_w(RECORDS + 0x208, 11);       // y
    set_w(RECORDS + 0x20A, 0x4000);   // heading
    set_w(0x900806, 0x1000);
    set_w(0x900808, 4);
    set_w(0x90080A, 0xFFFB);   // -5
    set_w(0x90080C, 100);
    run(VIEW);
    EXPECT_TRUE(hx_calls_match({{ROTATE3, {{HX_A2, RECORDS}, {HX_D4, 0x0200, HX_W}, {HX_D5, 5, HX_W},
                                           {HX_D6, 0x3000, HX_W}}}}));
    EXPECT_EQ(w(REL), uint16_t(-40));
    EXPECT_EQ(w(REL + 2), uint16_t(11 - 5 + 50));
    EXPECT_EQ(w(REL + 4), 20);
    EXPECT_EQ(w(TURNED), uint16_t(-39));
    EXPECT_EQ(w(TURNED + 2), uint16_t(58));
    EXPECT_EQ(w(TURNED + 4), 23);
}

}  // namespace

}  // namespace marker_p_parts_test
