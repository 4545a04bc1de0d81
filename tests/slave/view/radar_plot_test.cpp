// The radar plot: its parts and the blinking of the blips under display
// mode 2, and the blips of the eight relative points, turned by the heading,
// scaled and kept in range.
#include <vector>

#include "tests/slave/plan_fixture.h"

namespace radar_plot_test {

namespace {

using namespace plan_t;

constexpr uint32_t PLOT = 0x0147A2, BLIPS = 0x014930, BACK = 0x0147E0, CENTRE = 0x01486C, BLIP_PUT = 0x0149F6;
constexpr uint32_t BLIPS_ON = 0x901D62, MODE = 0x901C2E, FRAME = 0x100006, HEADING = 0x900806, REL_X = 0x901AB0,
                   REL_Z = 0x901AD0;

// slave_radar_blip_put: {0x10EAE0, 0, 0x10EADC, 0x10EADE, 0x10EAE2, 0x10EAE4, 63, 0}.
void model_blip_put() {
    st::append_entry({w(0x10EAE0), 0, w(0x10EADC), w(0x10EADE), w(0x10EAE2), w(0x10EAE4), 63, 0});
}
entry blip(uint16_t x, uint16_t y) { return ent(954, x, y, 6, 6, 63); }

// jsr order, 0x901D62, and mode 2 showing the blips in frames 0-17 of 64.
TEST(SlaveRadarPlot, PartsAndTheBlinkOfModeTwo) {
    struct row {
        uint16_t on, mode, frame;
        bool blips;
    };
    const std::vector<row> rows = {
        {0, 0, 0, false},    {1, 0, 40, true},   {1, 1, 40, true},    {1, 3, 18, true},
        {1, 2, 17, true},    {1, 2, 18, false},  {1, 2, 63, false},   {1, 2, 64, true},
        {1, 2, 64 + 17, true}, {1, 2, 0xFFD2, false}, {0xFFFF, 2, 0xFFC0, true},
    };
    for (const row& t : rows) {
        SCOPED_TRACE(testing::Message() << t.on << " " << t.mode << " " << t.frame);
        program({PLOT}, {BACK, CENTRE});
        set_w(BLIPS_ON, t.on);
        set_w(MODE, t.mode);
        set_w(FRAME, t.frame);
        run(PLOT);
        std::vector<hx_call_want> want = {{BACK, {}}, {CENTRE, {}}};
        if (t.blips) want.push_back({BLIPS, {}});
        EXPECT_TRUE(hx_calls_match(want));
    }
}

// Eight points at heading 0 (sine 0, cosine 0x7FFF): absent (0, 0), the
// range limit 10240 and the sum 0x80000000 of (-32768, -32768) out.
TEST(SlaveRadarPlot, BlipsOfTheEightPoints) {
    program({BLIPS}, {}, {{SINCOS, model_sincos}, {BLIP_PUT, model_blip_put}});
    sine_table();
    set_w(SHAKE_X, 5);   // never added
    const int16_t xs[8] = {1000, 0, 10239, 0, 10240, -32768, 0, -1000};
    const int16_t zs[8] = {0, 1000, 0, 0, 0, -32768, -1, 0};
    for (int k = 0; k < 8; k++) {
        set_w(REL_X + 2 * k, uint16_t(xs[k]));
        set_w(REL_Z + 2 * k, uint16_t(zs[k]));
    }
    run(BLIPS);
    // 1000: u = 499, x = 512 + 4; stored z 1000: v = 499, y = 102 - 4;
    // 10239: u = 5119, + 42; z -1: v = hi(-1 x 0x7FFF) = -1, y = 102 - hi(-652) = 103;
    // -1000: u = -500, hi(-500 x 550) = -5.
    expect_appended(0, {blip(516, 102), blip(512, 98), blip(554, 102), blip(512, 103), blip(507, 102)});
    EXPECT_TRUE(hx_calls_match({{SINCOS, {{HX_D0, 0, HX_W}}}}, {.only_listed = true}));
}

// The heading turns the points: at 0x4000 (sine 0x7FFF, cosine 0) a point on
// x lies above the centre and one on z to its right; the sine is taken once.
TEST(SlaveRadarPlot, HeadingTurnsThePoints) {
    program({BLIPS}, {}, {{SINCOS, model_sincos}, {BLIP_PUT, model_blip_put}});
    sine_table();
    set_w(HEADING, 0x4000);
    set_w(REL_X, 1000);
    set_w(REL_Z + 2, 1000);
    run(BLIPS);
    expect_appended(0, {blip(512, 98), blip(507, 102)});
    EXPECT_EQ(hx_calls_to(SINCOS), 1);
    EXPECT_TRUE(hx_calls_match({{SINCOS, {{HX_D0, 0x4000, HX_W}}}}, {.only_listed = true}));
}

}  // namespace

}  // namespace radar_plot_test
