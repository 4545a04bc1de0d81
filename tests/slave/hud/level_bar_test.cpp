// The level bar: nothing from 0x1010, the bar's width level >> 6, the empty
// state below 16 (blink bit 4, the panel's colour by frame bit 1, the message
// box by the request words), both layouts of the view word, and the shake
// offsets on the sprites only.
#include <vector>

#include "tests/slave/sprite_put_fixture.h"

namespace level_bar_test {

namespace {

using namespace sprite_put_t;

constexpr uint32_t LEVEL_BAR = 0x015B8E, BAR_SPRITE = 0x015BC0, BAR_EMPTY = 0x015C30, EMPTY_PANEL = 0x015C7C,
                   EMPTY_MESSAGE = 0x015D04;
constexpr uint32_t LEVEL = 0x901D06, VIEW_MODE = 0x901F08, BLINK = 0x107300, FRAME_LOW = 0x100007;

std::vector<uint32_t> printed;

void setup() {
    printed.clear();
    program({LEVEL_BAR, BAR_SPRITE, BAR_EMPTY, EMPTY_PANEL, EMPTY_MESSAGE}, {},
            {{st::PRINT_ATTR63, [] {
                  EXPECT_EQ(w(0x105004), 0);
                  printed.push_back(l(0x105000));
              }}});
    rom_descriptor(0x015DF0, 1107);
    rom_descriptor(0x015DFC, 1108);
    set_w(SHAKE_X, 4);
    set_w(SHAKE_Y, 0xFFFE);
    set_l(BLINK, 0x80000000u);
}

TEST(SlaveLevelBar, LevelsByTheViewWord) {
    struct {
        uint16_t level;
        int kind;   // 0 nothing, 1 bar, 2 empty state
        uint16_t width;
    } cases[] = {{0, 2, 0},   {15, 2, 0},      {16, 1, 0},     {63, 1, 0}, {64, 1, 1},
                 {0x1000, 1, 64}, {0x100F, 1, 64}, {0x1010, 0, 0}, {0xFFFF, 0, 0}};
    for (const auto& k : cases) {
        for (uint16_t view : {uint16_t(0), uint16_t(1)}) {
            SCOPED_TRACE(testing::Message() << k.level << " view " << view);
            setup();
            st::set_w(LEVEL, k.level);
            st::set_w(VIEW_MODE, view);
            st::set_b(FRAME_LOW, 2);
            hx_result r = run(LEVEL_BAR);
            ASSERT_TRUE(r.returned);
            if (k.kind == 0) {
                EXPECT_EQ(w(COUNT), 0);
                EXPECT_EQ(l(BLINK), 0x80000000u);
                EXPECT_EQ(r.insns, 6);
            } else if (k.kind == 1) {
                expect_appended(0, {ent(930, 516, uint16_t((view ? 246 : 294) - 2), k.width, 16, 63)});
                EXPECT_EQ(w(0x10EB1A), view ? 246 : 294);
                EXPECT_EQ(l(BLINK), 0x80000000u);
                EXPECT_EQ(r.insns, 11 + (view ? 23 : 22));
            } else {
                expect_appended(0, {ent(937, 516, uint16_t((view ? 262 : 310) - 2), 80, 32, 61),
                                    put_entry(view ? 1108 : 1107, 4, -2)});
                EXPECT_EQ(l(BLINK), 0x80000010u);
                EXPECT_EQ(printed, (view ? std::vector<uint32_t>{0x015D96, 0x015DD0}
                                         : std::vector<uint32_t>{0x015D7C, 0x015DB0}));
            }
        }
    }
}

// The message box by 0x902012 / 0x902010 / 0x902014; the blink bit is set
// whether or not the box is shown.
TEST(SlaveLevelBar, MessageTruthTable) {
    struct {
        uint16_t r12, r10, r14;
        bool shown;
    } cases[] = {{1, 0, 0, true},  {1, 0, 5, true},  {1, 2, 0, false}, {1, 2, 5, false},
                 {0, 0, 0, true},  {0, 2, 0, true},  {0, 0, 5, false}, {0, 2, 5, false}};
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << k.r12 << " " << k.r10 << " " << k.r14);
        setup();
        st::set_w(0x902012, k.r12);
        st::set_w(0x902010, k.r10);
        st::set_w(0x902014, k.r14);
        run(BAR_EMPTY);
        EXPECT_EQ(l(BLINK), 0x80000010u);
        EXPECT_EQ(w(COUNT), k.shown ? 2 : 1);
        EXPECT_EQ(printed.size(), k.shown ? 2u : 0u);
    }
}

// The panel's colour changes every second frame: 62, 62, 61, 61 for frame
// counts 0-3.
TEST(SlaveLevelBar, PanelColourByFrameBit1) {
    const uint16_t want[] = {62, 62, 61, 61, 62};
    for (uint8_t f = 0; f < 5; f++) {
        setup();
        st::set_b(FRAME_LOW, f);
        hx_result r = run(EMPTY_PANEL);
        EXPECT_EQ(entry_at(0).attr, want[f]) << int(f);
        EXPECT_EQ(qv_d<uint16_t>(qvs_cpu, 1), want[f]);
        EXPECT_EQ(r.insns, (want[f] == 61 ? 4 : 3) + 4 + 19);
    }
}

}  // namespace

}  // namespace level_bar_test
