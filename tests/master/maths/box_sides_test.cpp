// The two box tests with a side number over one box and one threshold
// record: the edges of the inside test (upper in, lower out, half size 0,
// the wrap that counts on z but borrows on x), the side by the thresholds in
// turn, and what each twin writes.
#include <gtest/gtest.h>

#include "cpu68k/qv_kit.h"
#include "tests/harness.h"
#include "tests/master/maths/math_models.h"

extern const qv_fn_desc master_box_sides_fns[];
extern const uint32_t master_box_sides_fns_n;

namespace box_sides_test {

using namespace mmx;

constexpr uint32_t BOX = 0x10E000, THR = 0x10E100, POINTS = 0x10E200, INSIDE = 0x100992;
struct twin {
    uint32_t entry;
    int thr_reg;
    uint32_t side_word, other_side_word;
};
constexpr twin TWINS[] = {{0x0275AE, 2, 0x10CFC6, 0x10CFE8}, {0x029574, 5, 0x10CFE8, 0x10CFC6}};

class BoxSides : public ::testing::TestWithParam<twin> {
protected:
    void SetUp() override {
        hx_fresh();
        ASSERT_TRUE(hx_register(qvm_rt, master_box_sides_fns, master_box_sides_fns_n));
        stub_maths();
    }
    // Box (cx, cz, hx, hz), thresholds (t0..t3), the point (x, z) at A4 + D4.
    static hx_result test(uint16_t cx, uint16_t cz, uint16_t hx, uint16_t hz, uint16_t x, uint16_t z,
                          const uint16_t (&t)[4] = {0, 0x4000, 0x8000, 0xC000}) {
        const twin& tw = GetParam();
        set_w(BOX, cx), set_w(BOX + 2, cz), set_w(BOX + 4, hx), set_w(BOX + 6, hz);
        for (int i = 0; i < 4; i++) set_w(THR + 2 * i, t[i]);
        set_w(POINTS + 0x10, x), set_w(POINTS + 0x12, z);
        set_b(INSIDE, 0);   // the callers clear it
        hx_fill_registers(qvm_cpu);
        set_a(1, BOX), set_a(tw.thr_reg, THR), set_a(4, POINTS), set_dl(4, 0x00000010);
        hx_writes.clear();
        return run(tw.entry);
    }
};

TEST_P(BoxSides, InsideOnlyUpToTheUpperEdgesWithTheWrapCountedOnZAlone) {
    struct tc {
        uint16_t cx, cz, hx, hz, x, z;
        bool inside;
        const char* what;
    };
    const tc cases[] = {
        {0x1000, 0x2000, 0x40, 0x80, 0x1040, 0x2080, true, "both upper edges"},
        {0x1000, 0x2000, 0x40, 0x80, 0x0FC0, 0x2000, false, "lower x edge"},
        {0x1000, 0x2000, 0x40, 0x80, 0x1000, 0x1F80, false, "lower z edge"},
        {0x1000, 0x2000, 0x40, 0x80, 0x0FC1, 0x1F81, true, "just above both lower edges"},
        {0x1000, 0x2000, 0x00, 0x80, 0x1000, 0x2000, false, "half x 0"},
        {0x1000, 0x2000, 0x40, 0x00, 0x1000, 0x2000, false, "half z 0"},
        {0x1000, 0x0000, 0x40, 0x0200, 0x1000, 0xFF00, true, "z wraps: centre + half 0x0200, z 0xFF00 counts"},
        {0x0000, 0x2000, 0x0100, 0x80, 0xFF00, 0x2000, false, "x wraps: the same numbers borrow"},
    };
    for (const tc& k : cases) {
        SCOPED_TRACE(k.what);
        test(k.cx, k.cz, k.hx, k.hz, k.x, k.z);
        EXPECT_EQ(b(INSIDE), k.inside ? 0xFF : 0x00);
        EXPECT_EQ(hx_calls_to(ATAN2), k.inside ? 1 : 0);
        if (!k.inside) {
            for (const hx_write_rec& wr : hx_writes) EXPECT_GE(wr.addr, SP - 16) << std::hex << wr.addr;
        }
        hx_calls.clear();
    }
}

TEST_P(BoxSides, SideByTheThresholdsInTurnFromTheBearingOfThePoint) {
    // The bearing of the point from the centre (the model: due +x is 0x4000)
    // plus the offset +0, then below +2, +4, +6 in turn.
    struct tc {
        uint16_t t[4];
        uint16_t side;
    };
    const tc cases[] = {
        {{0x0000, 0x4001, 0x8000, 0xC000}, 0},
        {{0x0000, 0x4000, 0x8000, 0xC000}, 1},   // equal is not below
        {{0x4000, 0x4000, 0x8000, 0xC000}, 2},   // the offset turns 0x4000 to 0x8000
        {{0x8000, 0x4000, 0x8000, 0xC000}, 3},   // 0xC000
        {{0xC000, 0x4000, 0x8000, 0xC000}, 0},   // wraps to 0
        {{0x0000, 0x9000, 0x2000, 0x3000}, 0},   // unordered: below +2 is side 0
        {{0x6000, 0x9000, 0x2000, 0x3000}, 3},   // 0xA000: not below +2, nor below +4 or +6: never 1 or 2
    };
    for (const tc& k : cases) {
        hx_calls.clear();
        test(0x1000, 0x2000, 0x40, 0x80, 0x1020, 0x2000, k.t);
        const twin& tw = GetParam();
        EXPECT_EQ(w(tw.side_word), k.side);
        EXPECT_EQ(dw(5), k.side);
        EXPECT_EQ(w(tw.other_side_word), 0);
        ASSERT_EQ(hx_calls.size(), 1u);
        EXPECT_EQ(uint16_t(hx_calls[0].d[0]), 0x0020);   // x - centre x
        EXPECT_EQ(uint16_t(hx_calls[0].d[1]), 0x0000);   // z - centre z
    }
}

INSTANTIATE_TEST_SUITE_P(Twins, BoxSides, ::testing::ValuesIn(TWINS));

}  // namespace box_sides_test
