// The HUD scene that ends with the state reset: the nine stores made before
// the first element, the 29 elements in order, a marker started at 46 armed
// and cleared in the same frame, the record offset latched once, and the
// colour entry copied again by the reset.
#include <vector>

#include "tests/slave/sprite_put_fixture.h"

namespace scene_i_test {

namespace {

using namespace sprite_put_t;

constexpr uint32_t SCENE_I = 0x01AB1A, HUD_RESET = 0x01AC0E, MARKER_P = 0x01B82E, VIEW_POINT_R = 0x01A880;

const std::vector<uint32_t> elements = {
    0x01C320, 0x01C548, 0x01AAB4, 0x01C8E4, 0x01A806, 0x01A880, 0x01A9C4, 0x01AA3C, 0x01BA7A, 0x01ADFE,
    0x014F08, 0x01B436, 0x01B0F6, 0x01B26A, 0x01B82E, 0x015EFC, 0x00F7C2, 0x019150, 0x01395C, 0x015E08,
    0x01553C, 0x016A12, 0x014AF6, 0x015732, 0x015B8E, 0x016288, 0x00E7D0, 0x00EC34, 0x01AC0E,
};
hx_addrs all_elements() {
    hx_addrs a;
    a.v = elements;
    return a;
}

std::vector<uint32_t> seen_by_first;
std::vector<uint32_t> prologue_words() {
    return {l(0x107300), l(0x107304), w(0x901E8C), w(0x901E8A), w(0x106002),
            w(0x901C28), w(0x900302), w(0x106000), w(0x107580)};
}

// The nine stores in their order, all before the first element; the 29
// calls in order (28 jsr and the closing bsr); 39 units and one per stub.
TEST(SlaveSceneI, StoresThenTwentyNineElements) {
    program({SCENE_I}, all_elements(), {{elements[0], [] { seen_by_first = prologue_words(); }}});
    set_l(0x107300, 0xFFFFFFFF);
    set_l(0x107304, 0x12345678);
    set_w(0x901E8C, 3);
    set_w(0x901E8A, 4);
    set_w(0x106002, 7);
    set_w(0x901C28, 0x1111);
    set_w(0x901C2A, 2);
    set_w(0x900302, 0x2222);
    set_w(0x900304, 0x0C);
    set_w(0x106000, 0xFFFF);
    set_w(0x107580, 0x3333);
    set_w(0x900A10, 0x0040);
    hx_result r = run(SCENE_I);
    EXPECT_EQ(r.insns, 39 + 29);
    EXPECT_EQ(seen_by_first, (std::vector<uint32_t>{0, 0, 2, 2, 0, 2, 0x0C, 0, 0x0040}));
    std::vector<hx_call_want> want;
    for (uint32_t e : elements) want.push_back({e});
    EXPECT_TRUE(hx_calls_match(want));
    std::vector<uint32_t> order;
    for (const hx_write_rec& wr : hx_writes)
        if (wr.addr >= 0x104000 && wr.addr < 0x10F000 - 64) order.push_back(wr.addr);
    EXPECT_EQ(order, (std::vector<uint32_t>{0x107300, 0x107304, 0x106002, 0x106000, 0x107580}));
}

// A countdown the master set to 46 in this scene: the marker arms it (shape
// 1003, 45 left) and the reset takes it to 0 in the same frame; nothing of
// the marker's drawing steps runs.
TEST(SlaveSceneI, MarkerStartedAtFortySixIsConsumed) {
    program({SCENE_I, MARKER_P, HUD_RESET}, all_elements());
    set_w(0x902706, 46);
    set_w(0x10FD20, 1010);
    set_w(0x902700, 30);
    run(SCENE_I);
    EXPECT_EQ(w(0x10FD20), 1003);
    EXPECT_EQ(w(0x902706), 0);
    EXPECT_EQ(w(0x902700), 0);
    EXPECT_EQ(hx_calls_to(0x01B92A), 0);
    EXPECT_EQ(hx_calls_to(0x01B870), 0);
}

// 0x107580 takes 0x900A10 once, before the elements: a change after the copy
// reaches the record view point only in the next run. The colour entry is
// copied at the start and again by the reset.
TEST(SlaveSceneI, LatchesOnceAndColourEntryTwice) {
    std::vector<uint16_t> seen;
    program({SCENE_I, HUD_RESET}, all_elements(),
            {{elements[0], [] { set_w(0x900A10, 0x0080); }},
             {VIEW_POINT_R, [&seen] { seen.push_back(w(0x107580)); }},
             {0x00EC34, [] { set_w(0x900304, 0x0D); }}});
    set_w(0x900A10, 0x0040);
    set_w(0x900304, 0x0C);
    run(SCENE_I);
    run(SCENE_I);
    EXPECT_EQ(seen, (std::vector<uint16_t>{0x0040, 0x0080}));
    EXPECT_EQ(w(0x900302), 0x0D);
}

}  // namespace

}  // namespace scene_i_test
