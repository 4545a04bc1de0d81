// The kind group step over four corners and a box table: one push per box
// however many corners lie in it, the push sizes at their two limits, the
// scaling of the record's words by each factor, the pair-push twin's
// differences, a bad cell word, and the box-table variant running on in the
// corner loop.
#include <gtest/gtest.h>

#include <array>

#include "cpu68k/qv_kit.h"
#include "tests/harness.h"
#include "tests/master/maths/math_models.h"

extern const qv_fn_desc master_group_step_fns[];
extern const uint32_t master_group_step_fns_n;

namespace group_step_test {

using namespace mmx;

constexpr uint32_t STEP = 0x022BF4, STEP_B = 0x022C66, PAIR_PUSH = 0x022A38;
constexpr uint32_t CLEAR = 0x022EA8, MAP_C = 0x022E56, CORNER_HIT = 0x022D9C;
constexpr uint32_t BOXES = 0x10E000, THRESHOLDS = 0x10E400, CORNERS = 0x101B00, MARKS = 0x10CE10;
constexpr uint16_t O = 0x100;   // the record worked on
constexpr uint32_t SHARED = 0x904000 + O, MIRROR = 0x107880 + O, BLOCK_B = 0x109800 + O;

std::array<uint16_t, 4> cells;

class GroupStep : public ::testing::Test {
protected:
    void SetUp() override {
        hx_fresh();
        ASSERT_TRUE(hx_register(qvm_rt, master_group_step_fns, master_group_step_fns_n));
        stub_maths();
        cells.fill(0);
        hx_stub(qvm_rt, CLEAR, [] {
            for (uint32_t a = MARKS; a < MARKS + 0x100; a += 8) set_w(a, 0);
            set_dw(7, 0xFFFF);
            set_a(0, 0x10CF10);
        });
        hx_stub(qvm_rt, MAP_C, [] {
            uint32_t i = (qv_a(qvm_cpu, 4) - CORNERS) / 6;
            uint16_t v = i < 4 ? cells[i] : 0;
            set_dw(5, v);
            qv_tst<uint16_t>(qvm_cpu, v);
        });
        hx_stub(qvm_rt, CORNER_HIT, [] {   // publishes the sums when the record was pushed
            uint32_t a1 = qv_a(qvm_cpu, 1), a2 = qv_a(qvm_cpu, 2);
            if (b(a1 - 102) == 0) return;
            set_w(a2 + 84, w(0x10CE0C)), set_w(a2 + 86, w(0x10CE0E));
            set_w(a2 + 20, w(a2 + 20) | 0x20);
        });
        set_l(0x100918, BOXES), set_l(0x10091C, THRESHOLDS);
        set_w(0x101C00, O);
        set_w(SHARED, 0x1000), set_w(SHARED + 2, 0x2000);
        set_w(BLOCK_B + 52, 0x2000);
        model().rot = [](uint16_t) { return 0xC0004000u; };   // low word 0x4000, high -0x4000
        model().sin = [](uint16_t) { return uint16_t(0); };
    }
    // Box at offset o: centre, half sizes; side thresholds all 0xFFFF (side 0xC000).
    static void box(uint16_t o, uint16_t cx, uint16_t cz, uint16_t h) {
        set_w(BOXES + o, cx), set_w(BOXES + o + 2, cz), set_w(BOXES + o + 4, h), set_w(BOXES + o + 6, h);
        for (int i = 1; i < 4; i++) set_w(THRESHOLDS + o + 2 * i, 0xFFFF);
    }
    static void corner(int i, uint16_t x, uint16_t z) { set_w(CORNERS + 6 * i, x), set_w(CORNERS + 6 * i + 2, z); }
};

TEST_F(GroupStep, TwoCornersInOneBoxPushOnceAndEachBoxOnce) {
    box(8, 0x1000, 0x2000, 0x40);
    box(0x10, 0x3000, 0x2000, 0x40);
    corner(0, 0x1000, 0x2000), corner(1, 0x1010, 0x2010), corner(2, 0x3000, 0x2000), corner(3, 0x5000, 0x5000);
    cells = {8, 8, 0x10, 0};
    run(STEP);
    // two pushes of 0x160 (sine 0, factor 0x2000): a quarter, times 9
    EXPECT_EQ(w(SHARED + 84), uint16_t(2 * 0x58 * 9));
    EXPECT_EQ(w(SHARED + 86), uint16_t(-2 * 0x58 * 9));
    EXPECT_EQ(w(SHARED + 20), 0x20);
    EXPECT_EQ(w(MARKS + 8), 1);
    EXPECT_EQ(w(MARKS + 0x10), 1);
    EXPECT_EQ(hx_calls_to(SIN), 2);
    EXPECT_EQ(hx_calls_to(ATAN2), 2);
    EXPECT_EQ(hx_calls_to(MAP_C), 4);
    EXPECT_EQ(hx_calls_to(CORNER_HIT), 1);
    EXPECT_EQ(b(MIRROR - 102), 0xFF);
    EXPECT_EQ(qv_a(qvm_cpu, 4), 0x101B18u);
}

TEST_F(GroupStep, PushSizeLimitsAndScalingOfTheRecordsWordsByState) {
    struct tc {
        uint16_t sine, factor, state, w48, w50;
        uint16_t sum, out48, out50;
    };
    const tc cases[] = {
        {0x0000, 0x2000, 0, 0x0400, 0x03FF, 0x58 * 9, 0x03EC, 0x03FF},    // 0x160; 0xFB00
        {0x7000, 0x2000, 0, 0x1000, 0x0400, 0x178 * 9, 0x0FB0, 0x03EC},   // 0x5E0
        {0x9000, 0x2000, 3, 0x0400, 0x0400, 0x178 * 9, 0x0350, 0x0350},   // -0x7000 likewise; 0xD400 in state 3
        {0x7000, 0xFFFF, 0, 0x03FF, 0x03FF, 0x178 * 9, 0x03FF, 0x03FF},   // factor limited to 0x2000
        {0x1000, 0x1000, 0, 0x0000, 0x0000, 0x78 * 9, 0, 0},              // 0x1800 x 0x1000 >> 16 + 0x60 = 0x1E0
    };
    for (const tc& k : cases) {
        SCOPED_TRACE(k.sine);
        SetUp();
        model().sin = [s = k.sine](uint16_t) { return s; };
        box(8, 0x1000, 0x2000, 0x40);
        corner(0, 0x1000, 0x2000);
        cells = {8, 0, 0, 0};
        set_w(BLOCK_B + 52, k.factor), set_w(MIRROR - 100, k.state);
        set_w(BLOCK_B + 48, k.w48), set_w(BLOCK_B + 50, k.w50);
        run(STEP);
        EXPECT_EQ(w(SHARED + 84), k.sum);
        EXPECT_EQ(w(BLOCK_B + 48), k.out48);
        EXPECT_EQ(w(BLOCK_B + 50), k.out50);
    }
}

TEST_F(GroupStep, PairPushTwinTimesTenWithItsOwnFactorsAndFlags) {
    for (uint16_t state : {uint16_t(0), uint16_t(3)}) {
        SetUp();
        model().sin = [](uint16_t) { return uint16_t(0x7000); };
        set_w(MIRROR - 100, state);
        set_w(BLOCK_B + 48, 0x0400), set_w(BLOCK_B + 50, 0x0400);
        set_w(0x10CE06, 1), set_w(0x10CE08, 1);
        hx_fill_registers(qvm_cpu);
        set_dw(3, 0x4000), set_a(2, SHARED), set_a(3, MIRROR), set_a(4, BLOCK_B);
        run(PAIR_PUSH);
        EXPECT_EQ(w(0x10CE06), uint16_t(1 + 0x178 * 10));
        EXPECT_EQ(w(0x10CE08), uint16_t(1 - 0x178 * 10));
        EXPECT_EQ(w(BLOCK_B + 48), state == 3 ? 0x0350 : 0x03C0);
        EXPECT_EQ(w(BLOCK_B + 50), 0x03C0);   // 0xF000 in both states
        EXPECT_EQ(b(MIRROR - 104), 0xFF);
        EXPECT_EQ(b(MIRROR - 102), 0);
        EXPECT_EQ(w(MIRROR - 100), 0);
        EXPECT_EQ(w(SHARED + 20), 0x20);
        hx_expect_kept(qvm_cpu, 0xF0, 0x62);   // D4-D7, A1, A5, A6 (D3 and A2-A4 are inputs)
    }
}

TEST_F(GroupStep, ACellWordOutsideTheMarksIsNoBox) {
    for (uint16_t cell : {uint16_t(0x0003), uint16_t(0x0100), uint16_t(0xFFF8), uint16_t(0x00F8)}) {
        SetUp();
        box(cell, 0x1000, 0x2000, 0x40);
        corner(0, 0x1000, 0x2000);
        cells = {cell, 0, 0, 0};
        run(STEP);
        bool good = cell == 0x00F8;
        EXPECT_EQ(hx_calls_to(SIN), good ? 1 : 0) << cell;
        // the marks these words would name: past the 32 marks, on the pair sum, between two marks
        for (uint32_t a : {MARKS + 0x100, 0x10CE08u, MARKS + 3}) EXPECT_TRUE(hx_writes_at(a).empty()) << std::hex << a;
        EXPECT_EQ(w(MARKS + 0xF8), good ? 1 : 0);
    }
}

TEST_F(GroupStep, BoxTableVariantRunsOnInTheCornerLoopAfterAPush) {
    // The box table's first entry is the point; D5 names the box tested.
    box(0x10, 0x1000, 0x2000, 0x40);
    set_w(BOXES, 0x1000), set_w(BOXES + 2, 0x2000), set_w(BOXES + 8, 0x7777), set_w(BOXES + 14, 0);
    hx_fill_registers(qvm_cpu);
    set_dl(5, 0x10), set_dl(7, 1);
    run(STEP_B);
    // the push's jump back to 0x022C58 ran one more corner round (D7 was 1)
    EXPECT_EQ(hx_calls_to(MAP_C), 1);
    EXPECT_EQ(hx_calls_to(SIN), 1);
    EXPECT_EQ(hx_calls_to(CORNER_HIT), 2);
    EXPECT_EQ(w(SHARED + 84), uint16_t(0x58 * 9));
}

}  // namespace group_step_test
