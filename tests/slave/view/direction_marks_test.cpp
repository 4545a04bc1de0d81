// The direction marks: the three tables' dots with their shapes, the range
// on the doubled (wrapping) differences, the first four records of 0x906200
// only, the place of the last dot of 0x906000, and mode 2's blinking.
#include <vector>

#include "tests/slave/plan_fixture.h"

namespace direction_marks_test {

namespace {

using namespace plan_t;

constexpr uint32_t MARKS = 0x014AF6, MARKS_A = 0x014B3C, MARKS_SINGLE = 0x014B88, MARKS_B = 0x014BC6,
                   MARK_PUT = 0x014C2A, MARK_PLOT = 0x014C76, RTS_14D4A = 0x014D4A, RTS_14D6E = 0x014D6E;
constexpr uint32_t MODE = 0x901C2E, FRAME = 0x100006, HEADING = 0x900806, CAMERA_X = 0x900808,
                   CAMERA_Z = 0x90080C, TABLE_A = 0x906000, SINGLE = 0x906400, TABLE_B = 0x906200;
constexpr uint32_t LAST_X = 0x101204, LAST_Y = 0x101206;

// slave_direction_mark_put: {0x10EAF0, 0, 0x10EAF2, 0x10EAF4, 3, 3, 63, 0}.
void model_mark_put() { st::append_entry({w(0x10EAF0), 0, w(0x10EAF2), w(0x10EAF4), 3, 3, 63, 0}); }
entry dot(uint16_t shape, uint16_t x, uint16_t y) { return ent(shape, x, y, 3, 3, 63); }

void marks_program() {
    program({MARKS, MARKS_A, MARKS_SINGLE, MARKS_B, MARK_PLOT}, {RTS_14D4A, RTS_14D6E},
            {{SINCOS, model_sincos}, {MARK_PUT, model_mark_put}});
    sine_table();
    set_w(CAMERA_X, 0x7000);
    set_w(CAMERA_Z, 0x9000);
    set_w(LAST_X, 0xAAAA);
    set_w(LAST_Y, 0xBBBB);
}
// A record of a table at relative x, z (present flag at +4).
void record(uint32_t table, int k, int dx, int dz, uint16_t present = 1) {
    uint32_t r = table + 16u * uint32_t(k);
    set_w(r, uint16_t(0x7000 + dx));
    set_w(r + 2, uint16_t(0x9000 + dz));
    set_w(r + 4, present);
}

// The order of the calls, and mode 2's dots in frames 0-17 of every 64
// while the two empty routines still run.
TEST(SlaveDirectionMarks, CallsAndTheBlinkOfModeTwo) {
    struct row {
        uint16_t mode, frame;
        bool dots;
    };
    for (const row& t : std::vector<row>{{0, 30, true}, {1, 30, true}, {2, 17, true}, {2, 18, false},
                                         {2, 63, false}, {2, 64 + 5, true}}) {
        SCOPED_TRACE(testing::Message() << t.mode << " " << t.frame);
        program({MARKS}, {RTS_14D4A, RTS_14D6E});
        set_w(MODE, t.mode);
        set_w(FRAME, t.frame);
        run(MARKS);
        std::vector<hx_call_want> want = {{RTS_14D4A, {}}};
        if (t.dots) want.insert(want.end(), {{MARKS_A, {}}, {MARKS_SINGLE, {}}, {MARKS_B, {}}});
        want.push_back({RTS_14D6E, {}});
        EXPECT_TRUE(hx_calls_match(want));
    }
}

// Heading 0: a record at the camera is a dot at (512, 102); relative x 2560
// is drawn, 5120 is not; a difference that wraps when doubled is taken
// wrapped; the last dot of 0x906000 in range leaves its place.
TEST(SlaveDirectionMarks, DotsOfTheFirstTableAndTheirRange) {
    marks_program();
    record(TABLE_A, 0, 0, 0);
    record(TABLE_A, 1, 2560, 0);
    record(TABLE_A, 2, 5120, 0);          // 10240 squared: 0x6400000
    record(TABLE_A, 3, 0, 1000, 0);       // not present
    record(TABLE_A, 4, -32668, 0);        // 0x8064 doubled is 200
    record(TABLE_A, 5, 0, -100);
    record(TABLE_A, 15, 5000, 5000);      // out of range
    run(MARKS);
    // 2560: x = 512 + hi(hi(5120 x 0x7FFF) x 550) = 512 + 21; 200: + 0;
    // z -100: D3 = 200, y = 102 - hi(hi(200 x 0x7FFF) x 652) = 102 - 0.
    expect_appended(0, {dot(927, 512, 102), dot(927, 533, 102), dot(927, 512, 102), dot(927, 512, 102)});
    EXPECT_EQ(hi(hi(5120, 0x7FFF), 550), 21);
    EXPECT_EQ(w(LAST_X), 512);
    EXPECT_EQ(w(LAST_Y), 102);
    // z +1000: D3 = -2000, v = -1000, y = 102 - hi(-1000 x 652) = 112
    marks_program();
    record(TABLE_A, 0, 1000, 0);
    record(TABLE_A, 9, 0, 1000);
    run(MARKS);
    expect_appended(0, {dot(927, 520, 102), dot(927, 512, 112)});
    EXPECT_EQ(w(LAST_X), 512);
    EXPECT_EQ(w(LAST_Y), 112);
}

// The single record's flag is its first word (shape 928); only records 0-3
// of 0x906200 get a dot (929 with bit 2 of the frame byte, else 938); neither
// leaves its place; with nothing in range the place keeps its old value.
TEST(SlaveDirectionMarks, SingleRecordAndTheFirstFourOfTheSecondTable) {
    for (uint16_t frame : {0x0004, 0x0003}) {
        SCOPED_TRACE(frame);
        marks_program();
        set_w(FRAME, frame);
        set_w(SINGLE, 1);
        set_w(SINGLE + 2, 0x7000 + 1000);
        set_w(SINGLE + 4, 0x9000);
        set_w(SINGLE + 6, 0);             // a list record's flag word: not read here
        for (int k = 0; k < 16; k++) record(TABLE_B, k, 0, 0);
        record(TABLE_B, 2, 0, 0, 0);
        run(MARKS);
        uint16_t s = frame & 4 ? 929 : 938;
        expect_appended(0, {dot(928, 520, 102), dot(s, 512, 102), dot(s, 512, 102), dot(s, 512, 102)});
        EXPECT_EQ(w(LAST_X), 0xAAAA);
        EXPECT_EQ(w(LAST_Y), 0xBBBB);
    }
    marks_program();
    set_w(SINGLE, 0);
    set_w(SINGLE + 2, 0x7000);
    set_w(SINGLE + 4, 0x9000);
    run(MARKS);
    EXPECT_EQ(w(COUNT), 0);
    EXPECT_EQ(hx_calls_to(SINCOS), 0);
}

// The heading turns the dots: at 0x4000 a record on +x lies above the
// centre (y 102 - 9), one on +z to its left (x 512 - 9 ... as the blips).
TEST(SlaveDirectionMarks, HeadingTurnsTheDots) {
    marks_program();
    set_w(HEADING, 0x4000);
    record(TABLE_A, 0, 1000, 0);
    record(TABLE_A, 1, 0, 1000);
    run(MARKS);
    // x: D2 2000, v = 999, y = 102 - hi(999 x 652) = 93; z: D3 -2000,
    // u = -hi(-2000 x 0x7FFF) = 1000, x = 512 + 8.
    expect_appended(0, {dot(927, 512, 93), dot(927, 520, 102)});
    EXPECT_TRUE(hx_calls_match({{SINCOS, {{HX_D0, 0x4000, HX_W}}}, {SINCOS, {{HX_D0, 0x4000, HX_W}}}},
                               {.only_listed = true}));
}

}  // namespace

}  // namespace direction_marks_test
