// The status group: its parts in order, the frame's three sprites, the lamp
// (120 frames lit, one dark while held), the animated bars against a model
// of their step (sign tests of 16-bit differences) over single frames and
// frame sequences, their clip windows, the direct second bar, and the part
// of the request word through the table at 0x15944.
#include <vector>

#include "tests/slave/sprite_put_fixture.h"

namespace status_bars_test {

namespace {

using namespace sprite_put_t;

constexpr uint32_t GROUP = 0x015732, FRAME = 0x01574C, FLASH = 0x0157EA, BAR_1 = 0x01582A, PART = 0x01592C,
                   BAR_2_1594C = 0x01594C, SELECT = 0x015952, BAR_2 = 0x015968, DIRECT = 0x015A66,
                   STATUS_PUT = 0x015AE4, RTS_15B46 = 0x015B46, RTS_15B6A = 0x015B6A, PART_TABLE = 0x015944;
constexpr uint32_t MOVING = 0x901F42, LAMP_REQUEST = 0x901D44, LAMP_COUNT = 0x10EB18, BLINK = 0x107300;
constexpr uint32_t CLIPS = 0x702400;

struct bar {
    uint32_t fn, value, length;
    uint32_t window;   // the clip window's first word
    uint16_t y0, y1;
    entry sprite;
    int64_t extra;     // the first bar's one more instruction
};
const bar bars[] = {
    {BAR_1, 0x901D02, 0x901D40, CLIPS + 104, 46, 110, ent(945, 352, 78, 144, 48, 0xD3F), 1},
    {BAR_2, 0x901D04, 0x901D42, CLIPS + 112, 110, 142, ent(946, 352, 126, 144, 32, 0xE3F), 0},
};

uint16_t target(uint16_t v) { return uint16_t((uint32_t(v) * 2304) >> 16); }
// One frame of an animated bar: the new displayed length.
uint16_t model_step(uint16_t v, uint16_t d, bool moving) {
    if (!moving) d = target(v);
    if (v & 0x8000) return (uint16_t(0 - d) & 0x8000) ? uint16_t(d - 1) : 0;
    uint16_t t = target(v);
    if (t == d) return t;
    if (!(uint16_t(t - d) & 0x8000)) return (uint16_t(d - 144) & 0x8000) ? uint16_t(d + 1) : d;
    if (uint16_t(t - 7) & 0x8000) return (uint16_t(7 - d) & 0x8000) ? uint16_t(d - 1) : 7;
    return uint16_t(d - 1);
}

void bar_program(uint32_t entry) {
    program({entry, STATUS_PUT});
    set_w(SHAKE_X, 2);
    set_w(SHAKE_Y, 0xFFFF);
}
void expect_window(uint32_t first, uint16_t length, uint16_t y0, uint16_t y1) {
    EXPECT_EQ(st::w(first), 280);
    EXPECT_EQ(st::w(first + 2), uint16_t(280 + length));
    EXPECT_EQ(st::w(first + 4), y0);
    EXPECT_EQ(st::w(first + 6), y1);
}
entry shaken(entry e) {
    e.x = uint16_t(e.x + 2);
    e.y = uint16_t(e.y - 1);
    return e;
}

TEST(SlaveStatusBars, OneFrameOfEachBarFollowsTheModel) {
    const uint16_t values[] = {0, 1, 100, 227, 228, 4096, 0x2000, 0x7FFF, 0x8000, 0xFFFF};
    const uint16_t lengths[] = {0, 1, 7, 8, 143, 144, 145, 300, 0x8000, 0x8001, 0xFFFF};
    for (const bar& b : bars) {
        for (uint16_t v : values) {
            for (uint16_t d : lengths) {
                for (bool moving : {true, false}) {
                    SCOPED_TRACE(testing::Message() << std::hex << b.fn << " v " << v << " d " << d << " moving "
                                                    << moving);
                    bar_program(b.fn);
                    st::set_w(b.value, v);
                    st::set_w(b.length, d);
                    st::set_w(MOVING, moving ? 0x8000 : 0);
                    hx_result r = run(b.fn);
                    ASSERT_TRUE(r.returned);
                    const uint16_t want = model_step(v, d, moving);
                    EXPECT_EQ(w(b.length), want);
                    expect_window(b.window, want, b.y0, b.y1);
                    expect_appended(0, {shaken(b.sprite)});
                    EXPECT_EQ(qv_d<uint16_t>(qvs_cpu, 6), b.window - CLIPS);
                    EXPECT_EQ(qv_a(qvs_cpu, 1), CLIPS);
                }
            }
        }
    }
}

// The edge cases over frame sequences: 4096 fills a bar to 144 and no
// further, 0 empties a moving bar to 7 (137 frames from 144), a negative
// value to 0, and with 0x901F42 = 0 the length jumps.
TEST(SlaveStatusBars, FrameSequences) {
    for (const bar& b : bars) {
        SCOPED_TRACE(b.fn);
        bar_program(b.fn);
        hx_log_writes(false);
        st::set_w(MOVING, 1);
        st::set_w(b.value, 4096);
        st::set_w(b.length, 0);
        for (int f = 0; f < 144; f++) run(b.fn);
        EXPECT_EQ(w(b.length), 144);
        for (int f = 0; f < 5; f++) run(b.fn);
        EXPECT_EQ(w(b.length), 144);
        st::set_w(b.value, 0x7FFF);   // target 1151: a length of 144 never rises
        run(b.fn);
        EXPECT_EQ(w(b.length), 144);
        st::set_w(b.value, 0);
        for (int f = 0; f < 136; f++) run(b.fn);
        EXPECT_EQ(w(b.length), 8);
        run(b.fn);
        EXPECT_EQ(w(b.length), 7);
        run(b.fn);
        EXPECT_EQ(w(b.length), 7);
        st::set_w(b.value, 0x8000);
        for (int f = 0; f < 7; f++) run(b.fn);
        EXPECT_EQ(w(b.length), 0);
        run(b.fn);
        EXPECT_EQ(w(b.length), 0);
        expect_window(b.window, 0, b.y0, b.y1);
        st::set_w(MOVING, 0);
        st::set_w(b.value, 100);
        run(b.fn);
        EXPECT_EQ(w(b.length), 3);
        st::set_w(b.value, 0xC000);
        run(b.fn);
        EXPECT_EQ(w(b.length), target(0xC000) - 1);
    }
}

// The direct second bar: 7 for 0-227, then the target; 0 for a negative
// value; 0x901D42 untouched.
TEST(SlaveStatusBars, DirectSecondBar) {
    struct {
        uint16_t v, length;
    } cases[] = {{0, 7}, {100, 7}, {227, 7}, {228, 8}, {4096, 144}, {0x7FFF, 1151}, {0x8000, 0}, {0xFFFF, 0}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.v);
        bar_program(DIRECT);
        st::set_w(0x901D04, k.v);
        st::set_w(0x901D42, 0x1234);
        hx_result r = run(DIRECT);
        expect_window(CLIPS + 112, k.length, 110, 142);
        expect_appended(0, {shaken(ent(946, 352, 126, 144, 32, 0xE3F))});
        EXPECT_EQ(w(0x901D42), 0x1234);
        EXPECT_EQ(r.insns, (k.v & 0x8000 ? 5 : k.length == 7 ? 11 : 10) + 14 + 19);
    }
}

// One frame of the request lights the lamp for 120 frames; held, the lamp
// is dark one frame after every 120.
TEST(SlaveStatusBars, LampLitFor120Frames) {
    program({FLASH});
    hx_log_writes(false);
    st::set_w(LAMP_REQUEST, 1);
    std::vector<bool> lit;
    for (int f = 0; f < 125; f++) {
        set_l(BLINK, 0x80000001u);
        run(FLASH);
        lit.push_back(l(BLINK) == 0x80000041u);
        if (f == 0) st::set_w(LAMP_REQUEST, 0);
    }
    for (int f = 0; f < 125; f++) EXPECT_EQ(lit[f], f < 120) << f;
    EXPECT_EQ(w(LAMP_COUNT), 0);
    st::set_w(LAMP_REQUEST, 0xFFFF);
    lit.clear();
    for (int f = 0; f < 242; f++) {
        set_l(BLINK, 0);
        run(FLASH);
        lit.push_back(l(BLINK) == 0x40u);
    }
    for (int f = 0; f < 242; f++) EXPECT_EQ(lit[f], f % 121 != 120) << f;
}

TEST(SlaveStatusBars, FrameAndGroupOrder) {
    program({FRAME, STATUS_PUT});
    set_w(SHAKE_X, 0xFFFE);
    hx_result r = run(FRAME);
    expect_appended(0, {ent(944, 350, 94, 144, 96, 63), ent(951, 318, 59, 80, 16, 63), ent(952, 326, 115, 96, 16, 63)});
    EXPECT_EQ(r.insns, 22 + 3 * 19);
    program({GROUP});
    run(GROUP);
    EXPECT_TRUE(hx_calls_match({{RTS_15B46, {}}, {FRAME, {}}, {FLASH, {}}, {BAR_1, {}}, {PART, {}}, {RTS_15B6A, {}}}));
}

// The table at 0x15944 by 0x902012 x 4 (no bound): entry 1 the animated
// second bar, entry 0 the choice by 0x902014; 2 takes the long at 0x1594C.
TEST(SlaveStatusBars, PartOfTheRequestWordAndTheSecondBarsChoice) {
    struct {
        uint16_t req, sel;
        std::vector<uint32_t> calls;
    } cases[] = {
        {1, 0, {BAR_2}}, {1, 5, {BAR_2}}, {0, 5, {BAR_2}}, {0, 0, {DIRECT}}, {2, 0, {0x07E000}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << k.req << " " << k.sel);
        program({PART, BAR_2_1594C, SELECT}, {0x07E000});
        st::rom_table(PART_TABLE, {SELECT, BAR_2_1594C});
        hx_rom_l(BOARD_SLAVE, 0x01594C, 0x07E000);   // the words behind the table, read as a long
        st::set_w(0x902012, k.req);
        st::set_w(0x902014, k.sel);
        run(PART);
        std::vector<hx_call_want> want;
        for (uint32_t a : k.calls) want.push_back({a, {}});
        EXPECT_TRUE(hx_calls_match(want));
    }
}

}  // namespace

}  // namespace status_bars_test
