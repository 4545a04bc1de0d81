// The bearing marker: the marker inside 0x19FF of straight ahead, the
// sliding arrow of view mode 0, and the arrows on the circle by range and
// side with their blink and the 0x901BC4 switch; the shape sets and the
// marker words; the off switch 0x901C2E.
#include <vector>

#include "tests/slave/plan_fixture.h"

namespace bearing_marker_test {

namespace {

using namespace plan_t;

constexpr uint32_t MARKER = 0x0140B2, VIEW = 0x0143C0, MARKER_PUT = 0x014402, ARROW_LEFT = 0x0144E0,
                   ARROW_RIGHT = 0x0144E8, ARROW_145A4 = 0x0145A4, ARROW_14658 = 0x014658, ARROW_SLIDE = 0x01470C;
constexpr uint32_t MODE = 0x901C2E, STYLE = 0x902010, LARGE = 0x901C1E, SHOWN = 0x901D62, BEARING = 0x901C12,
                   VIEW_MODE = 0x901F08, NO_RIGHT_ARROW = 0x901BC4, FRAME_BYTE = 0x100007, SLOT = 0x107000;
constexpr uint32_t A_X = 0x10EAB6, A_Y = 0x10EAB8, A_SHAPE = 0x10EABA, A_WIDTH = 0x10EABC, M_SHAPE = 0x10EABE,
                   M_WIDTH = 0x10EAC2, M_HEIGHT = 0x10EAC4, M_RESULT = 0x10EAC6, M_ATTR = 0x10EAC8,
                   ADJ_X = 0x10EAD8, ADJ_Y = 0x10EADA;

void bearing_program() {
    program({MARKER, VIEW, ARROW_RIGHT, ARROW_145A4, ARROW_14658}, {ARROW_LEFT, ARROW_SLIDE, MARKER_PUT},
            {{SINCOS, model_sincos}, {PERSPECTIVE, model_perspective}});
    sine_table();
    set_w(SHOWN, 1);
    set_w(STYLE, 1);
    set_w(LARGE, 1);
    set_w(SLOT, 30);
    set_w(SLOT + 2, 60);
    set_w(SLOT + 4, 100);
    set_w(ADJ_Y, 0x7777);
}

// One table over the bearing, the view mode, 0x901BC4 and the frame bits 2
// and 3: which routine runs, with which arrow words, and whether the circle
// arrow is drawn.
TEST(SlaveBearingMarker, MarkerOrArrowByBearing) {
    struct row {
        uint16_t b;
        uint16_t shape, width;
        int adj;
        uint32_t routine;   // in view mode 1; 0: the marker
    };
    const std::vector<row> rows = {
        {0x19FF, 0, 0, 0, 0},
        {0xE601, 0, 0, 0, 0},
        {0x1A00, 983, 0x8030, 8, ARROW_RIGHT},
        {0xE600, 983, 0x0030, -8, ARROW_LEFT},
        {0x4000, 983, 0x8030, 8, ARROW_145A4},
        {0x5000, 984, 0x8030, -6, ARROW_145A4},
        {0x6A00, 984, 0x8030, -6, ARROW_145A4},
        {0x7000, 985, 0x8030, 8, ARROW_14658},
        {0x8000, 985, 0x0030, 8, ARROW_14658},
    };
    for (const row& t : rows) {
        for (uint16_t view_mode : {0, 1}) {
            for (uint16_t no_right : {0, 1}) {
                for (uint8_t frame : {0x00, 0x04, 0x08, 0x0C}) {
                    SCOPED_TRACE(testing::Message() << std::hex << t.b << " mode " << view_mode << " bc4 "
                                                    << no_right << " frame " << int(frame));
                    bearing_program();
                    set_w(BEARING, t.b);
                    set_w(VIEW_MODE, view_mode);
                    set_w(NO_RIGHT_ARROW, no_right);
                    set_b(FRAME_BYTE, frame);
                    run(MARKER);
                    // the marker words, every time: large, blinking with bit 3
                    EXPECT_EQ(w(M_SHAPE), frame & 8 ? 942 : 941);
                    EXPECT_EQ(w(M_WIDTH), 32);
                    EXPECT_EQ(w(M_HEIGHT), 32);
                    EXPECT_EQ(w(M_ATTR), 63);
                    if (t.routine == 0) {
                        // through the view slot: x 30, y hi(60 x 0x5555 x 4) = 79
                        EXPECT_TRUE(hx_calls_match({{MARKER_PUT, {{HX_D0, 30, HX_W}, {HX_D1, 79, HX_W}}}},
                                                   {.only_listed = true}));
                        EXPECT_EQ(hx_calls_to(ARROW_SLIDE) + hx_calls_to(ARROW_LEFT), 0);
                        EXPECT_EQ(w(M_RESULT), 0);
                        EXPECT_EQ(w(COUNT), 0);
                        continue;
                    }
                    EXPECT_EQ(hx_calls_to(MARKER_PUT), 0);
                    if (view_mode == 0) {
                        bool right = t.b < 0x8000;
                        EXPECT_TRUE(hx_calls_match({{ARROW_SLIDE, {}}}, {.only_listed = true}));
                        EXPECT_EQ(w(A_SHAPE), 983);
                        EXPECT_EQ(w(A_WIDTH), right ? 0x8030 : 0x0030);
                        EXPECT_EQ(w(A_X), right ? 600 : 424);
                        EXPECT_EQ(w(A_Y), 280);
                        EXPECT_EQ(w(ADJ_Y), 0x7777);
                        continue;
                    }
                    EXPECT_EQ(w(A_SHAPE), t.shape);
                    EXPECT_EQ(w(A_WIDTH), t.width);
                    EXPECT_EQ(w(ADJ_X), uint16_t(t.adj));
                    EXPECT_EQ(w(ADJ_Y), 0);
                    EXPECT_EQ(hx_calls_to(ARROW_SLIDE), 0);
                    if (t.routine == ARROW_LEFT) {
                        EXPECT_EQ(hx_calls_to(ARROW_LEFT), 1);
                        EXPECT_EQ(w(COUNT), 0);
                        continue;
                    }
                    EXPECT_EQ(hx_calls_to(ARROW_LEFT), 0);
                    uint16_t angle = t.routine == ARROW_RIGHT ? 0x4000 : t.b;
                    bool drawn = (frame & 4) && !(t.routine == ARROW_RIGHT && no_right);
                    EXPECT_TRUE(hx_calls_match({{SINCOS, {{HX_D0, uint16_t(angle - 0x4000), HX_W}}}},
                                               {.only_listed = true}));
                    if (!drawn) {
                        EXPECT_EQ(w(COUNT), 0);
                        continue;
                    }
                    uint16_t x = uint16_t(512 + hi(sine_word(angle), 320) + t.adj);
                    uint16_t y = uint16_t(280 + hi(sine_word(uint16_t(angle - 0x4000)), 320));
                    expect_appended(0, {ent(t.shape, x, y, t.width, 64, 63)});
                    EXPECT_EQ(w(A_X), x);
                    EXPECT_EQ(w(A_Y), y);
                }
            }
        }
    }
}

// 0x901C2E set: nothing written, nothing called. 0x901D62 clear: the set and
// the marker words, no call. The second set with 0x902010 = 0; the steady
// marker with 0x901C1E = 0; a target off screen: 0xFFFF in 0x10EAC6.
TEST(SlaveBearingMarker, SwitchesSetsAndTheOffScreenMarker) {
    bearing_program();
    set_w(MODE, 3);
    hx_writes.clear();
    hx_result r = run(MARKER);
    EXPECT_EQ(written(), std::set<uint32_t>{});
    EXPECT_EQ(hx_calls.size(), 0u);
    EXPECT_EQ(r.insns, 3);

    bearing_program();
    set_w(SHOWN, 0);
    set_w(STYLE, 0);
    set_w(LARGE, 0);
    set_w(BEARING, 0x3000);
    run(MARKER);
    EXPECT_EQ(hx_calls.size(), 0u);
    EXPECT_EQ(w(0x10EACA), 979);
    EXPECT_EQ(w(0x10EACC), 980);
    EXPECT_EQ(w(0x10EACE), 981);
    EXPECT_EQ(w(0x10EAD0), 32);
    EXPECT_EQ(w(0x10EAD4), 48);
    EXPECT_EQ(w(0x10EAD6), 48);
    EXPECT_EQ(w(M_SHAPE), 979);
    EXPECT_EQ(w(M_WIDTH), 32);
    EXPECT_EQ(w(M_HEIGHT), 32);
    EXPECT_EQ(w(M_ATTR), 63);

    bearing_program();
    set_w(LARGE, 0);
    set_w(SLOT + 4, 0);
    set_w(M_RESULT, 0);
    run(MARKER);
    EXPECT_EQ(w(M_SHAPE), 940);
    EXPECT_EQ(w(M_WIDTH), 16);
    EXPECT_EQ(w(M_RESULT), 0xFFFF);
    EXPECT_EQ(hx_calls_to(MARKER_PUT), 0);
}

// The second entry of the right-hand arrow draws at the angle the caller
// put in D0.w (0xC000 from the left-hand entry: the left side).
TEST(SlaveBearingMarker, SecondEntryOfTheRightArrow) {
    bearing_program();
    set_b(FRAME_BYTE, 4);
    set_w(A_SHAPE, 983);
    set_w(A_WIDTH, 0x0030);
    set_w(ADJ_X, uint16_t(-8));
    set_w(ADJ_Y, 0);
    qv_set_d<uint16_t>(qvs_cpu, 0, 0xC000);
    hx_opts o;
    o.sp = SP;
    hx_result r = hx_run(qvs_rt, 0x0144EC, o);
    EXPECT_TRUE(r.returned && r.balanced);
    uint16_t x = uint16_t(512 + hi(sine_word(0xC000), 320) - 8);
    expect_appended(0, {ent(983, x, 280, 0x0030, 64, 63)});
    EXPECT_EQ(x, 344);
}

}  // namespace

}  // namespace bearing_marker_test
