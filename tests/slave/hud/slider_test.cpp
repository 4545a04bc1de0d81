// The slider: the centre mark every frame, the two bars closing in from
// 392/632 to 480/544 while 0x901C20 is set, put back by one cleared frame;
// the y by the view word, the right bar mirrored, the shake offsets added.
#include <vector>

#include "tests/slave/sprite_put_fixture.h"

namespace slider_test {

namespace {

using namespace sprite_put_t;

constexpr uint32_t SLIDER = 0x013CCE, CENTRE = 0x013CE8, BARS = 0x013D2E, INIT = 0x013D8E, STEP = 0x013DA0,
                   SPRITE = 0x013DAE, BAR_SPRITE = 0x013E0E;
constexpr uint32_t BARS_ON = 0x901C20, VIEW_WORD = 0x901F08, LEFT_X = 0x10EAAA, RIGHT_X = 0x10EAAC;

void slider_program() { program({SLIDER, CENTRE, BARS, INIT, STEP, SPRITE, BAR_SPRITE}); }

entry centre(uint16_t y) { return ent(932, 512, y, 16, 16, 63); }
std::vector<entry> with_bars(uint16_t y, uint16_t left, uint16_t right) {
    return {centre(y), ent(931, left, y, 16, 64, 63), ent(931, right, y, 0x8010, 64, 63)};
}

// cmpi.w #480,$10EAAA then bpl.w: the first frame already stepped, 12 steps
// to 480/544 and no further; one cleared frame puts them back (384/640) and
// the next closing starts again from 392/632.
TEST(SlaveSlider, BarsCloseInTwelveStepsAndRestartAfterAClearedFrame) {
    slider_program();
    set_w(LEFT_X, 0x1234);   // whatever start-up left: one cleared frame resets it
    set_w(RIGHT_X, 0x4321);
    std::vector<uint16_t> on = {0};
    for (int f = 0; f < 15; f++) on.push_back(1);
    on.push_back(0);
    for (int f = 0; f < 3; f++) on.push_back(1);
    int closing = 0;
    for (size_t f = 0; f < on.size(); f++) {
        SCOPED_TRACE(testing::Message() << "frame " << f);
        list_at(0);
        set_w(BARS_ON, on[f]);
        run(SLIDER);
        if (!on[f]) {
            closing = 0;
            expect_appended(0, {centre(256)});
            EXPECT_EQ(w(LEFT_X), 384);
            EXPECT_EQ(w(RIGHT_X), 640);
            continue;
        }
        closing++;
        uint16_t step = uint16_t(closing < 12 ? closing : 12);
        expect_appended(0, with_bars(256, uint16_t(384 + 8 * step), uint16_t(640 - 8 * step)));
    }
}

// tst.w $901F08: the mark and bars at y 208 with the view word set, 256
// without; every entry shifted by the shake offsets (the x of the right bar
// too); D7 ends at -1 after the two bars.
TEST(SlaveSlider, ViewWordLiftsAndShakeMovesEveryEntry) {
    struct {
        uint16_t view, on;
        int16_t dx, dy;
    } cases[] = {{0, 0, 0, 0}, {1, 0, 3, -2}, {0, 1, -5, 7}, {1, 1, 0, 0}, {0x8000, 1, 1, 1}};
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << k.view << " " << k.on << " " << k.dx << " " << k.dy);
        slider_program();
        set_w(VIEW_WORD, k.view);
        set_w(BARS_ON, k.on);
        set_w(SHAKE_X, uint16_t(k.dx));
        set_w(SHAKE_Y, uint16_t(k.dy));
        set_w(LEFT_X, 472);
        set_w(RIGHT_X, 552);
        hx_result r = run(SLIDER);
        uint16_t y = k.view ? 208 : 256;
        std::vector<entry> want = k.on ? with_bars(y, 480, 544) : std::vector<entry>{centre(y)};
        for (entry& e : want) {
            e.x = uint16_t(e.x + k.dx);
            e.y = uint16_t(e.y + k.dy);
        }
        expect_appended(0, want);
        if (k.on) {
            EXPECT_EQ(qv_d(qvs_cpu, 7) & 0xFFFF, 0xFFFFu);
            EXPECT_EQ(w(0x10EAA6), 0x8010);   // the right bar's width stays mirrored until the next frame
        }
        // the centre mark 28 (its sprite 19 in it); the reset 3, or the bars
        // 11 (one more with the view word) with the last step 4 (472 to
        // 480), 2 x 3 for the loop and 21 + 22 for the bar sprites
        EXPECT_EQ(r.insns, 5 + 28 + (k.on ? 11 + (k.view ? 1 : 0) + 4 + 6 + 21 + 22 : 3));
    }
}

// What the family writes: the parameter words, the bar positions, the list.
TEST(SlaveSlider, WritesOnlyParametersPositionsAndList) {
    slider_program();
    set_w(BARS_ON, 1);
    hx_log_writes(true);
    run(SLIDER);
    std::set<uint32_t> want = list_writes(0, 3);
    for (uint32_t a = 0x10EAA0; a <= 0x10EAAC; a += 2) want.insert(a);
    want.insert({ENTRY_PTR, LINK_PTR});
    EXPECT_EQ(written(), want);
}

}  // namespace

}  // namespace slider_test
