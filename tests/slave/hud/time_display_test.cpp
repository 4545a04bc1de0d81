// The time display: the part of the request word 0x902012 (& 3) through its
// ROM table, then the countdown routine.
#include "tests/slave/sprite_put_fixture.h"

namespace time_display_test {

namespace {

using namespace sprite_put_t;

constexpr uint32_t DISPLAY = 0x01395C, MODE = 0x013966, TIME_COUNT = 0x013ACA, TIME_PARTS = 0x013982;
constexpr uint32_t PART_0 = 0x07E000, PART_1 = 0x07E100;

// andi.w #3: 1 and 5 take the second long, 0 the first; 2 reads the long at
// 0x1398A (the code behind the table) and goes wherever it points.
TEST(SlaveTimeDisplay, PartByRequestWordThenCountdown) {
    struct {
        uint16_t req;
        uint32_t part;
    } cases[] = {{0, PART_0}, {1, PART_1}, {5, PART_1}, {2, 0x07E200}, {0xFFFC, PART_0}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.req);
        program({DISPLAY, MODE}, {PART_0, PART_1, 0x07E200, TIME_COUNT});
        st::rom_table(TIME_PARTS, {PART_0, PART_1, 0x07E200});
        st::set_w(0x902012, k.req);
        hx_result r = run(DISPLAY);
        EXPECT_TRUE(hx_calls_match({{k.part, {{HX_D0, uint32_t(4 * (k.req & 3)), HX_W}, {HX_A0, k.part}}},
                                    {TIME_COUNT, {}}}));
        EXPECT_EQ(r.insns, 3 + 9 + 2);
        EXPECT_TRUE(written().empty());
    }
}

}  // namespace

}  // namespace time_display_test
