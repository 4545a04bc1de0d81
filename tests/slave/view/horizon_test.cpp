// The moving horizon: the gate that draws nothing and keeps the height, the
// slices' x, descriptors and height by heading, the selector moving the
// height before the slices of the same frame, the sky word by the view word,
// the dispatcher's table call, the scene's order, and the eight pad words
// held as two instructions that run on into the backdrop.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <vector>

#include "cpu68k/qv_kit.h"
#include "tests/harness.h"
#include "tests/slave/slave_fixture.h"

extern const qv_fn_desc slave_horizon_fns[];
extern const uint32_t slave_horizon_fns_n;

namespace horizon_test {

namespace {

constexpr uint32_t SP = 0x10F000;
constexpr uint32_t SCENE = 0x01A7E4, PAD = 0x01BD98, HORIZON = 0x01BDA8, DISPATCH = 0x01BE72;
constexpr uint32_t STILL = 0x01BE96, SUB = 0x01BE98, ADD = 0x01BEB0;
constexpr uint32_t GATE_TABLE = 0x01BFF0, DESC_TABLE = 0x01BFD0, MOVE_TABLE = 0x01BE8A, SUB_SPEED = 0x01BEC8,
                   ADD_SPEED = 0x01BEE8;
constexpr uint32_t COLOUR_SET = 0x901C28, SCENE_INDEX = 0x900300, HEADING = 0x90080E, SELECTOR = 0x9020F0,
                   HORIZON_Y = 0x107400, VIEW_WORD = 0x901F08, SKY_Y = 0x901F80, SKY_WORD = 0x10FD34;

// What the movement routines promise: the speed long of the scene index
// subtracted from or added to the height long.
void model_move(uint32_t speeds, bool add) {
    uint32_t v = st::l(speeds + st::w(SCENE_INDEX)), y = st::l(HORIZON_Y);
    st::set_l(HORIZON_Y, add ? y + v : y - v);
}

class SlaveHorizon : public ::testing::Test {
protected:
    void SetUp() override {
        hx_fresh();
        ASSERT_TRUE(hx_stub_all(qvs_rt, slave_horizon_fns, slave_horizon_fns_n, {HORIZON, DISPATCH}));
        st::stub_all({STILL, SUB, ADD}, {},
                     {{SUB, [] { model_move(SUB_SPEED, false); }}, {ADD, [] { model_move(ADD_SPEED, true); }}});
        st::rom_table(MOVE_TABLE, {STILL, SUB, ADD});
        // colour set 2, scene index 8: gate word at table 2's + 4
        st::rom_table(GATE_TABLE, {0x030000, 0x030100, 0x030200, 0x030300});
        hx_rom_w16(BOARD_SLAVE, 0x030200 + 4, 1);
        st::set_w(COLOUR_SET, 0xFFFE);   // & 3 = 2
        st::set_w(SCENE_INDEX, 8);
        // the descriptor strip of scene index 8: 8 sectors of 8 bytes, 3 read on from the sector
        hx_rom_l(BOARD_SLAVE, DESC_TABLE + 8, 0x031000);
        for (uint16_t d = 0; d < 10; d++) {
            for (uint16_t k = 0; k < 4; k++) hx_rom_w16(BOARD_SLAVE, 0x031000 + 8 * d + 2 * k, uint16_t(100 * d + k));
        }
        hx_rom_l(BOARD_SLAVE, SUB_SPEED + 8, 0x00018000);
        hx_rom_l(BOARD_SLAVE, ADD_SPEED + 8, 0x00028000);
        st::set_l(HORIZON_Y, 0xFFA00000);
        st::set_l(st::LIST_ENTRY, 0x710010);
        st::set_l(st::LIST_LINK, 0x714002);
        st::set_w(st::LIST_COUNT, 1);
    }
    // The three entries a frame appends from descriptor d at x, height y.
    static std::vector<std::vector<uint16_t>> slices(uint16_t d, uint16_t x, uint16_t y) {
        std::vector<std::vector<uint16_t>> v;
        for (uint16_t i = 0; i < 3; i++) {
            uint16_t b = uint16_t(100 * (d + i));
            v.push_back({b, 0, uint16_t(x + 256 * i), y, uint16_t(b + 1), uint16_t(b + 2), uint16_t(b + 3), 0});
        }
        return v;
    }
};

// A gate word of 0: no entry, no move, no sky word; 12 units, one return.
TEST_F(SlaveHorizon, GateZeroDrawsNothingAndKeepsTheHeight) {
    hx_rom_w16(BOARD_SLAVE, 0x030200 + 4, 0);
    st::set_w(SELECTOR, 1);
    st::set_w(SKY_WORD, 0x7777);
    hx_result r = hx_run_returning(qvs_rt, HORIZON, SP);
    EXPECT_EQ(r.insns, 12);
    EXPECT_TRUE(hx_calls.empty());
    EXPECT_EQ(st::l(HORIZON_Y), 0xFFA00000u);
    EXPECT_TRUE(st::list_is(1));
    EXPECT_TRUE(hx_written_outside(SP - 16, SP).empty());
}

// Heading 0: descriptors 0-2 at x 400, 656, 912; 0x2000: one descriptor on,
// x 400 again; 0x1FE0: descriptors 0-2 at x 145; 0xE000: sector 7.
TEST_F(SlaveHorizon, SlicesByHeading) {
    struct tc {
        uint16_t heading, first_desc, x;
    };
    const tc cases[] = {{0x0000, 0, 400}, {0x2000, 1, 400}, {0x1FE0, 0, 145}, {0x0020, 0, 399}, {0xE000, 7, 400}};
    for (const tc& k : cases) {
        SetUp();
        SCOPED_TRACE(k.heading);
        st::set_w(HEADING, k.heading);
        hx_fill_registers(qvs_cpu);
        hx_result r = hx_run_returning(qvs_rt, HORIZON, SP);
        EXPECT_EQ(r.insns, 49 - 1 + 2 * 12 + (8 + 1));   // the sky word's second form skips one
        EXPECT_TRUE(st::list_is(4, slices(k.first_desc, k.x, 0xFFA0), 1));
        EXPECT_EQ(uint16_t(qv_d(qvs_cpu, 0)), uint16_t(k.x + 768));
        EXPECT_EQ(uint16_t(qv_d(qvs_cpu, 7)), 0xFFFF);
        EXPECT_EQ(qv_a(qvs_cpu, 0), 0x710040u);
        EXPECT_EQ(qv_a(qvs_cpu, 1), 0x714008u);
        EXPECT_EQ(qv_a(qvs_cpu, 2), 0x031000u + 8 * k.first_desc + 24);
    }
}

// The selector: 0 keeps the height, 1 subtracts and 2 adds the speed long of
// the scene index, with the fraction carrying, before this frame's slices.
TEST_F(SlaveHorizon, SelectorMovesTheHeightInTheSameFrame) {
    struct tc {
        uint16_t sel;
        uint32_t y1, y2;   // after one and two frames
    };
    const tc cases[] = {{0, 0xFFA00000, 0xFFA00000},
                        {1, 0xFFA00000 - 0x18000, 0xFFA00000 - 0x30000},
                        {2, 0xFFA00000 + 0x28000, 0xFFA00000 + 0x50000}};
    for (const tc& k : cases) {
        SetUp();
        SCOPED_TRACE(k.sel);
        st::set_w(SELECTOR, k.sel);
        hx_run_returning(qvs_rt, HORIZON, SP);
        EXPECT_EQ(st::l(HORIZON_Y), k.y1);
        EXPECT_TRUE(st::list_is(4, slices(0, 400, uint16_t(k.y1 >> 16)), 1));
        hx_run_returning(qvs_rt, HORIZON, SP);
        EXPECT_EQ(st::l(HORIZON_Y), k.y2);
        EXPECT_TRUE(st::list_is(7, slices(0, 400, uint16_t(k.y2 >> 16)), 4));
        EXPECT_EQ(hx_calls_to(k.sel == 0 ? STILL : k.sel == 1 ? SUB : ADD), 2);
        EXPECT_EQ(hx_calls.size(), 2u);
    }
}

// The sky word: 144 while the view word is set, else the sky height word.
TEST_F(SlaveHorizon, SkyWordByTheViewWord) {
    st::set_w(SKY_Y, 0x1234);
    st::set_w(VIEW_WORD, 1);
    hx_run_returning(qvs_rt, HORIZON, SP);
    EXPECT_EQ(st::w(SKY_WORD), 144);
    SetUp();
    st::set_w(SKY_Y, 0x1234);
    st::set_w(VIEW_WORD, 0);
    hx_run_returning(qvs_rt, HORIZON, SP);
    EXPECT_EQ(st::w(SKY_WORD), 0x1234);
}

// The dispatcher alone: the table entry of the selector called through A0;
// D1 = 4 x selector, A0 = the routine; 8 units and one for the stub.
TEST_F(SlaveHorizon, DispatcherCallsTheTablesRoutine) {
    for (uint16_t sel : {0, 1, 2}) {
        SetUp();
        st::set_w(SELECTOR, sel);
        hx_result r = hx_run_returning(qvs_rt, DISPATCH, SP);
        EXPECT_EQ(r.insns, 8 + 1);
        uint32_t want = sel == 0 ? STILL : sel == 1 ? SUB : ADD;
        EXPECT_TRUE(hx_calls_match({{want, {{HX_D1, uint32_t(4 * sel), HX_W}, {HX_A0, want}}}}));
    }
}

// The scene: the two flash switches cleared, then the view angles, matrix A,
// the backdrop and the placeholder sprite; the view matrix is not built.
TEST(SlaveHorizonScene, ClearsFlashSwitchesThenFourCalls) {
    hx_fresh();
    ASSERT_TRUE(hx_stub_all(qvs_rt, slave_horizon_fns, slave_horizon_fns_n, {SCENE}));
    st::stub_all({0x01AAB4, 0x01C320, 0x01CAB2, 0x01C8E4});
    st::set_w(0x106102, 1);
    st::set_w(0x106104, 1);
    hx_result r = hx_run_returning(qvs_rt, SCENE, SP);
    EXPECT_EQ(r.insns, 7 + 4);
    EXPECT_TRUE(hx_calls_match({{0x01AAB4}, {0x01C320}, {HORIZON}, {0x01CAB2}}));
    EXPECT_EQ(st::w(0x106102), 0);
    EXPECT_EQ(st::w(0x106104), 0);
}

// The pad: two ori.l #$00B000B0,-80(a0,d0.w) from the ROM's words, then on
// into the backdrop (a stub here).
TEST(SlaveHorizonPad, TwoOrsRunOnIntoTheBackdrop) {
    hx_fresh();
    for (uint32_t a = PAD; a < HORIZON; a += 2) hx_rom_w16(BOARD_SLAVE, a, 0x00B0);
    ASSERT_TRUE(hx_stub_all(qvs_rt, slave_horizon_fns, slave_horizon_fns_n, {PAD}));
    qv_set_a(qvs_cpu, 0, 0x104000);
    qv_set_d<uint32_t>(qvs_cpu, 0, 0xFFFF0100);
    st::set_l(0x104000 + 0x100 - 80, 0x01000001);
    hx_result r = hx_run_returning(qvs_rt, PAD, SP);
    EXPECT_EQ(r.insns, 2 + 1);
    EXPECT_EQ(st::l(0x104000 + 0x100 - 80), 0x01B000B1u);
    EXPECT_EQ(hx_calls_to(HORIZON), 1);
}

}  // namespace

}  // namespace horizon_test
