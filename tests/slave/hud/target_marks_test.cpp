// The lock-on marks: the walk over the marked records, the off-screen flag,
// the ordinary and the chosen target's mark with its label budget, and the
// arrow towards the bearing: by range and side on the circle, the sliding
// arrow of view mode 0, the blink and the 0x901BC4 switch.
#include <vector>

#include "tests/slave/plan_fixture.h"

namespace target_marks_test {

namespace {

using namespace plan_t;

constexpr uint32_t MARKS = 0x016288, PROJECT = 0x0163D6, DRAW = 0x016430, LABEL = 0x016508, ARROW = 0x016588,
                   LEFT = 0x01677A, SIDE = 0x016782, BEARING_ARROW = 0x01685A, FIXED = 0x016934,
                   RTS_169CA = 0x0169CA, RTS_169EE = 0x0169EE;
constexpr uint32_t MARK_STYLE = 0x902014, CHOSEN = 0x901C10, SHOW_CHOSEN = 0x901C1E, BEARING = 0x901C12,
                   VIEW_MODE = 0x901F08, NO_ARROWS = 0x901BC4, MARKED = 0x904052, RECORDS = 0x904000,
                   FIRST_RECORD = 0x900A10, LAST_RECORD = 0x900A00, FRAME_BYTE = 0x100007,
                   LABEL_BUDGET = 0x104600, LABEL_SHOWN = 0x104602;
constexpr uint32_t TARGET_X = 0x101214, TARGET_Y = 0x101216, ARROW_X = 0x101218, ARROW_Y = 0x10121A;
constexpr uint32_t PHASE = 0x10EB46, OFF_SCREEN = 0x10EB54;

// slave_rotate3 as the identity.
void model_rotate() {
    for (uint32_t i = 0; i < 3; i++) set_w(0x107040 + 2 * i, w(0x107006 + 2 * i));
}
void lock_program() {
    program({MARKS, PROJECT, DRAW, LABEL, ARROW, LEFT, SIDE, BEARING_ARROW, FIXED, RTS_169CA, RTS_169EE}, {},
            {{SINCOS, model_sincos}, {ROTATE3, model_rotate}, {PERSPECTIVE, model_perspective}});
    sine_table();
    set_w(SHAKE_X, 3);   // never added
    set_w(MARK_STYLE, 1);
    set_w(CHOSEN, 0xFFFF);
}
// Record k: view x 2 dx, y dy + 50, depth -2 dz (camera at 0).
void record(int k, int dx, int dy, int dz, uint16_t flags = 2) {
    uint32_t r = RECORDS + 0x100u * uint32_t(k);
    set_w(r + 0, uint16_t(dx));
    set_w(r + 2, uint16_t(dz));
    set_w(r + 8, uint16_t(dy - 50));
    set_w(r + 20, flags);
}
// The screen y of a view y: the upper word of y x 0x5555 x 4, + 264.
uint16_t screen_y(int y) { return uint16_t(int16_t(uint32_t(int32_t(int16_t(y)) * 0x5555 * 4) >> 16) + 264); }

// The flag 0x10EB54: one marked record off screen sets it; a second marked
// record clears it; a frame without marked records leaves it. The records
// walked start at 0x900A10 and number 0x900A00 + 1.
TEST(SlaveTargetMarks, OffScreenFlagOfTheOneMarkedRecord) {
    struct row {
        std::vector<int> depths;   // of records 1..n; 0 = not marked
        uint16_t before, after;
        uint16_t marked, marks;
    };
    const std::vector<row> rows = {
        {{-100}, 0, 0xFFFF, 1, 0},      {{100}, 0xFFFF, 0, 1, 1},      {{-100, -100}, 0, 0, 2, 0},
        {{-100, 100}, 0xFFFF, 0, 2, 1}, {{0, 0}, 0x1234, 0x1234, 0, 0}, {{0, -100, 0}, 0, 0xFFFF, 1, 0},
    };
    for (const row& t : rows) {
        SCOPED_TRACE(t.depths.size());
        lock_program();
        set_w(OFF_SCREEN, t.before);
        set_w(FIRST_RECORD, 0x100);
        set_w(LAST_RECORD, uint16_t(t.depths.size() - 1));
        record(0, 0, 0, -50);   // before the first offset
        for (size_t i = 0; i < t.depths.size(); i++) {
            record(int(i) + 1, 5, 0, -t.depths[i] / 2, t.depths[i] ? 4 : 0x00F9);
        }
        run(MARKS);
        EXPECT_EQ(w(OFF_SCREEN), t.after);
        EXPECT_EQ(w(MARKED), t.marked);
        EXPECT_EQ(w(COUNT), t.marks);
        EXPECT_EQ(hx_calls_to(SINCOS), 0);   // bearing 0: no arrow
    }
}

// The large style: the chosen record's mark 980/981 by bit 3, 48 x 48, its
// place in 0x101214/0x101216 and the label 24 lower; the budget counts the
// frame once. 0x901C1E clear: the ordinary mark, the places stay. The small
// style: 940/941 marks and no label.
TEST(SlaveTargetMarks, ChosenTargetMarkAndLabel) {
    for (uint8_t frame : {0x00, 0x08}) {
        lock_program();
        set_w(MARK_STYLE, 0);
        set_w(CHOSEN, 0x100);
        set_w(SHOW_CHOSEN, 1);
        set_b(FRAME_BYTE, frame);
        set_w(LAST_RECORD, 1);
        record(0, 10, 30, -100);
        record(1, -20, 0, -100);
        set_w(LABEL_BUDGET, 7);
        run(MARKS);
        uint16_t blink = frame ? 981 : 980;
        expect_appended(0, {ent(979, 532, screen_y(30), 32, 32, 63),
                            ent(982, 532, uint16_t(screen_y(30) + 24), 48, 16, 63),
                            ent(blink, 472, 264, 48, 48, 63), ent(982, 472, 288, 48, 16, 63)});
        EXPECT_EQ(w(TARGET_X), 472);
        EXPECT_EQ(w(TARGET_Y), 264);
        EXPECT_EQ(w(ARROW_X), 896);
        EXPECT_EQ(w(ARROW_Y), 256);
        EXPECT_EQ(w(LABEL_BUDGET), 8);
        EXPECT_EQ(w(LABEL_SHOWN), 0xFFFF);
    }
    lock_program();
    set_w(MARK_STYLE, 0);
    set_w(CHOSEN, 0);
    set_w(LAST_RECORD, 0);
    record(0, 10, 0, -100);
    run(MARKS);
    EXPECT_EQ(entry_at(0), ent(979, 532, 264, 32, 32, 63));
    EXPECT_EQ(w(TARGET_X), 896);
    EXPECT_EQ(w(TARGET_Y), 256);
    lock_program();
    set_w(CHOSEN, 0);
    set_w(SHOW_CHOSEN, 1);
    set_w(LAST_RECORD, 1);
    record(0, 10, 0, -100);
    record(1, 20, 0, -100);
    set_w(LABEL_BUDGET, 5);
    run(MARKS);
    expect_appended(0, {ent(941, 532, 264, 32, 32, 63), ent(940, 552, 264, 16, 16, 63)});
    EXPECT_EQ(w(LABEL_BUDGET), 5);
}

// The label budget: 1079 draws (and the frame counts it to 1080); 1080 is
// pinned to 1200 and draws none, as 1200 does; the limits are sign tests.
TEST(SlaveTargetMarks, LabelBudget) {
    struct row {
        uint16_t before, after;
        bool label;
    };
    for (const row& t : std::vector<row>{{0, 1, true}, {1079, 1080, true}, {1080, 1200, false}, {1200, 1200, false},
                                         {0x8000, 1200, false}, {0xFFFF, 0, true}}) {
        SCOPED_TRACE(t.before);
        lock_program();
        set_w(MARK_STYLE, 0);
        set_w(LAST_RECORD, 0);
        record(0, 0, 0, -100);
        set_w(LABEL_BUDGET, t.before);
        run(MARKS);
        EXPECT_EQ(w(COUNT), t.label ? 2 : 1);
        EXPECT_EQ(w(LABEL_BUDGET), t.after);
        EXPECT_EQ(w(LABEL_SHOWN), t.label ? 0xFFFF : 0);
    }
}

// The arrow on the circle: by the range of |b| and the side of b; angle a
// (0x4000 right, 0xC000 left, else b) less 0x4000 through the sine table,
// x by 320, y by 352 (side) or 320 (bearing), the adjustment on x.
TEST(SlaveTargetMarks, ArrowOnTheCircle) {
    struct row {
        uint16_t b;
        uint16_t shape, width;
        int adj;
        uint16_t angle, y_mult;
    };
    const std::vector<row> rows = {
        {0xD000, 983, 48, -8, 0xC000, 352},     {0x1A00, 983, 0x8030, 8, 0x4000, 352},
        {0x3FFF, 983, 0x8030, 8, 0x4000, 352},  {0xE600, 983, 48, -8, 0xC000, 352},
        {0x4000, 983, 0x8030, 8, 0x4000, 320},  {0xC000, 983, 48, -8, 0xC000, 320},
        {0x5000, 984, 0x8030, -6, 0x5000, 320}, {0xB000, 984, 48, 6, 0xB000, 320},
        {0x6FFF, 984, 0x8030, -6, 0x6FFF, 320}, {0x7000, 985, 0x8030, 8, 0x7000, 320},
        {0x8000, 985, 48, 8, 0x8000, 320},      {0x9000, 985, 48, 8, 0x9000, 320},
    };
    for (const row& t : rows) {
        SCOPED_TRACE(testing::Message() << std::hex << t.b);
        lock_program();
        set_w(OFF_SCREEN, 0xFFFF);
        set_w(VIEW_MODE, 1);
        set_w(BEARING, t.b);
        set_b(FRAME_BYTE, 0x04);
        set_w(PHASE, 0x25);
        run(ARROW);
        uint16_t x = uint16_t(512 + hi(sine_word(t.angle), 320) + t.adj);
        uint16_t y = uint16_t(280 + hi(sine_word(uint16_t(t.angle - 0x4000)), t.y_mult));
        expect_appended(0, {ent(t.shape, x, y, t.width, 64, 63)});
        EXPECT_EQ(w(ARROW_X), x);
        EXPECT_EQ(w(ARROW_Y), y);
        EXPECT_EQ(w(PHASE), 5);
        EXPECT_TRUE(hx_calls_match({{SINCOS, {{HX_D0, uint16_t(t.angle - 0x4000), HX_W}}}}, {.only_listed = true}));
    }
    // -0x3000: the left side at angle 0x8000: x 512 - 160 - 8, y 280 + 0.
    EXPECT_EQ(512 + hi(sine_word(0xC000), 320) - 8, 344);
}

// No arrow: flag clear, |b| below 0x1A00; 0x901BC4 or bit 2 clear hide only
// the sprite (the places are still written).
TEST(SlaveTargetMarks, ArrowHiddenCases) {
    struct row {
        uint16_t flag, b, no_arrows;
        uint8_t frame;
        bool placed;
    };
    for (const row& t : std::vector<row>{{0, 0x3000, 0, 4, false}, {0xFFFF, 0x1000, 0, 4, false},
                                         {0xFFFF, 0xE601, 0, 4, false}, {0xFFFF, 0xD000, 1, 4, true},
                                         {0xFFFF, 0x4000, 1, 4, true}, {0xFFFF, 0x3000, 0, 3, true}}) {
        SCOPED_TRACE(testing::Message() << std::hex << t.b);
        lock_program();
        set_w(OFF_SCREEN, t.flag);
        set_w(VIEW_MODE, 1);
        set_w(BEARING, t.b);
        set_w(NO_ARROWS, t.no_arrows);
        set_b(FRAME_BYTE, t.frame);
        set_w(ARROW_X, 0xAAAA);
        run(ARROW);
        EXPECT_EQ(w(COUNT), 0);
        EXPECT_EQ(w(ARROW_X) != 0xAAAA, t.placed);
    }
}

// View mode 0: the arrow slides out from 600 (b >= 0, flipped) or 424 by 8
// every 4 drawn frames up to 56; none from |b| = 0x6A00 on (0x8000 too),
// with the phase kept.
TEST(SlaveTargetMarks, SlidingArrow) {
    for (uint16_t b : {0x1A00, 0x69FF, 0xE600, 0x9601}) {
        SCOPED_TRACE(b);
        lock_program();
        set_w(OFF_SCREEN, 0xFFFF);
        set_w(BEARING, b);
        bool right = b < 0x8000;
        for (int f = 0; f < 34; f++) {
            list_at(0);
            run(ARROW);
            uint16_t off = uint16_t((f % 32) / 4 * 8);
            ASSERT_EQ(entry_at(0), ent(983, uint16_t(right ? 600 + off : 424 - off), 280, right ? 0x8030 : 48, 64, 63))
                << f;
            ASSERT_EQ(w(PHASE), (f + 1) % 32);
        }
    }
    for (uint16_t b : {0x6A00, 0x9600, 0x8000}) {
        lock_program();
        set_w(OFF_SCREEN, 0xFFFF);
        set_w(BEARING, b);
        set_w(PHASE, 9);
        run(ARROW);
        EXPECT_EQ(w(COUNT), 0);
        EXPECT_EQ(w(PHASE), 9);
    }
}

}  // namespace

}  // namespace target_marks_test
