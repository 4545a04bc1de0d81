// The map dots of the three ground tables (range test, map scaling, shapes,
// the item dots' last position in 0x101204/0x101206), the direction marks'
// dot and hooks, and the red colour routine.
#include <set>
#include <vector>

#include "tests/slave/print_fixture.h"

namespace map_dots_test {

namespace {

using namespace print_t;

constexpr uint32_t DIRECTION_DOT = 0x014C2A, HOOK_FIRST = 0x014D4A, HOOK_LAST = 0x014D6E, RED = 0x014D70,
                   MAP_DOTS = 0x014D92, ITEM_DOTS = 0x014DA0, BONUS_DOT = 0x014E22, SPOT_DOTS = 0x014E56,
                   DOT_SPRITE = 0x014EAC;
constexpr uint32_t ITEMS = 0x906000, BONUS = 0x906400, SPOTS = 0x906200, LAST_X = 0x101204, LAST_Y = 0x101206,
                   FRAME_COUNT = 0x100006;

void setup(const hx_addrs& real) {
    hx_fresh();
    ASSERT_TRUE(st::program(real));
    list_at(1);
    set_w(SHAKE_X, 4);
    set_w(SHAKE_Y, 4);
    set_w(LAST_X, 0x1111);
    set_w(LAST_Y, 0x2222);
}
void record(uint32_t table, uint32_t n, int16_t x, int16_t z, uint16_t present = 1) {
    set_w(table + 16 * n, uint16_t(x));
    set_w(table + 16 * n + 2, uint16_t(z));
    set_w(table + 16 * n + 4, present);
}
void bonus(int16_t x, int16_t z, uint16_t present = 1) {
    set_w(BONUS, present);
    set_w(BONUS + 2, uint16_t(x));
    set_w(BONUS + 4, uint16_t(z));
}

// One record through each table: drawn only when x^2 + z^2 (unsigned 32-bit
// sum) is below 5120^2, at ((x - 0x4000) x 550) >> 16 + 328 and
// ((z - 0x8000) x 652) >> 16 + 110 with the table's shape.
TEST(SlaveMapDots, CoordinatesThroughEveryTable) {
    struct {
        int16_t x, z;
        bool drawn;
        uint16_t sx, sy;
    } cases[] = {
        {0, 0, true, 190, 0xFF28},        {5119, 0, true, 233, 0xFF28},   {5120, 0, false, 0, 0},
        {0, -5119, true, 190, 385},       {-5119, 0, true, 147, 0xFF28},  {0, 5119, true, 190, 0xFF5A},
        {3620, 3620, true, 220, 0xFF4C},  {3621, 3621, false, 0, 0},      {-32768, -32768, false, 0, 0},
        {-32768, 0, false, 0, 0},         {-1, -1, true, 190, 435},
    };
    struct {
        uint32_t entry;
        uint16_t shape;
    } tables[] = {{ITEM_DOTS, 927}, {BONUS_DOT, 928}, {SPOT_DOTS, 929}};
    for (const auto& t : tables) {
        for (const auto& k : cases) {
            SCOPED_TRACE(testing::Message() << std::hex << t.entry << std::dec << " " << k.x << " " << k.z);
            setup({ITEM_DOTS, BONUS_DOT, SPOT_DOTS, DOT_SPRITE});
            st::set_w(FRAME_COUNT, 4);
            if (t.entry == BONUS_DOT) {
                bonus(k.x, k.z);
            } else {
                record(t.entry == ITEM_DOTS ? ITEMS : SPOTS, 0, k.x, k.z);
            }
            run(t.entry);
            std::vector<entry> want;
            if (k.drawn) want.push_back(ent(t.shape, k.sx, k.sy, 3, 3, 63));
            expect_appended(1, want);
            bool item = t.entry == ITEM_DOTS && k.drawn;
            EXPECT_EQ(w(LAST_X), item ? k.sx : 0x1111);
            EXPECT_EQ(w(LAST_Y), item ? k.sy : 0x2222);
        }
    }
}

// The item records in order, absent and distant ones left out, the record
// after the sixteenth never read; 0x101204/0x101206 keep the last dot drawn.
TEST(SlaveMapDots, ItemDotsInRecordOrder) {
    setup({ITEM_DOTS, DOT_SPRITE});
    record(ITEMS, 0, 0, 0);
    record(ITEMS, 3, 100, 100, 0);
    record(ITEMS, 5, 6000, 0);
    record(ITEMS, 9, -5119, 0, 0x8000);
    record(ITEMS, 15, 0, -5119);
    record(ITEMS, 16, 0, 0);
    hx_result r = run(ITEM_DOTS);
    expect_appended(1, {ent(927, 190, 0xFF28, 3, 3, 63), ent(927, 147, 0xFF28, 3, 3, 63),
                        ent(927, 190, 385, 3, 3, 63)});
    EXPECT_EQ(w(LAST_X), 190);
    EXPECT_EQ(w(LAST_Y), 385);
    // 3 to the loop; per absent record 4, per distant one 13, per dot
    // 11 + 3 + the call and the appender's 23 + 12 + 2; rts.
    EXPECT_EQ(r.insns, 3 + 12 * 4 + 13 + 3 * (11 + 3 + 1 + 23 + 12 + 2) + 1);
    EXPECT_EQ(qv_d<uint16_t>(qvs_cpu, 6), 16 * 16);
    EXPECT_EQ(qv_d<uint16_t>(qvs_cpu, 7), 0xFFFF);
    EXPECT_EQ(qv_a(qvs_cpu, 6), ITEMS);
    EXPECT_EQ(written(), plus(list_writes(1, 3), {ENTRY_PTR, LINK_PTR, LAST_X, LAST_Y}));
}

// No item present: nothing drawn and the two words unchanged.
TEST(SlaveMapDots, NoItemLeavesTheLastPosition) {
    setup({ITEM_DOTS, DOT_SPRITE});
    for (uint32_t n = 0; n < 16; n++) record(ITEMS, n, 0, 0, 0);
    hx_result r = run(ITEM_DOTS);
    expect_appended(1, {});
    EXPECT_EQ(w(LAST_X), 0x1111);
    EXPECT_EQ(w(LAST_Y), 0x2222);
    EXPECT_EQ(r.insns, 3 + 16 * 4 + 1);
    EXPECT_TRUE(written().empty());
}

// btst #2,$100007: shape 929 on frames with bit 2 set, 938 on the others;
// the fifth record of 0x906200 is never drawn.
TEST(SlaveMapDots, SpotShapeByFrameBit2) {
    struct {
        uint16_t frame, shape;
    } cases[] = {{0x0004, 929}, {0x0003, 938}, {0x00FC, 929}, {0x0408, 938}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.frame);
        setup({SPOT_DOTS, DOT_SPRITE});
        st::set_w(FRAME_COUNT, k.frame);
        for (uint32_t n = 0; n < 5; n++) record(SPOTS, n, int16_t(100 * n), 0);
        hx_result r = run(SPOT_DOTS);
        expect_appended(1, {ent(k.shape, 190, 0xFF28, 3, 3, 63), ent(k.shape, 191, 0xFF28, 3, 3, 63),
                            ent(k.shape, 192, 0xFF28, 3, 3, 63), ent(k.shape, 193, 0xFF28, 3, 3, 63)});
        EXPECT_EQ(r.insns, 3 + 4 * (11 + (k.shape == 929 ? 4 : 3) + 1 + 23 + 2) + 1);
        EXPECT_EQ(w(LAST_X), 0x1111);
    }
}

// bsr.w $14DA0 / $14E22 / $14E56: the item dots, the bonus dot, then the
// 0x906200 dots; the bonus absent draws nothing.
TEST(SlaveMapDots, MapDotsCallTheThreeTablesInOrder) {
    for (uint16_t present : {uint16_t(1), uint16_t(0)}) {
        SCOPED_TRACE(present);
        setup({MAP_DOTS, ITEM_DOTS, BONUS_DOT, SPOT_DOTS, DOT_SPRITE});
        record(ITEMS, 2, 0, 0);
        record(SPOTS, 1, 0, 0);
        bonus(-5119, 0, present);
        run(MAP_DOTS);
        std::vector<entry> want = {ent(927, 190, 0xFF28, 3, 3, 63)};
        if (present) want.push_back(ent(928, 147, 0xFF28, 3, 3, 63));
        want.push_back(ent(938, 190, 0xFF28, 3, 3, 63));
        expect_appended(1, want);
    }
}

// The appender alone: D0/D1 hold the map position afterwards, D2 (the
// shape) to D7 and A1-A6 are kept; no offsets.
TEST(SlaveMapDots, DotSpriteLeavesTheMapPosition) {
    setup({DOT_SPRITE});
    hx_fill_registers(qvs_cpu);
    qv_set_d<uint16_t>(qvs_cpu, 0, 0);
    qv_set_d<uint16_t>(qvs_cpu, 1, 0);
    qv_set_d<uint16_t>(qvs_cpu, 2, 0x0777);
    hx_result r = run(DOT_SPRITE);
    expect_appended(1, {ent(0x0777, 190, 0xFF28, 3, 3, 63)});
    // (0 - 0x4000) x 550 = 0xFF768000, swapped, + 328 in the low word.
    EXPECT_EQ(qv_d(qvs_cpu, 0), 0x800000BEu);
    EXPECT_EQ(qv_d<uint16_t>(qvs_cpu, 1), 0xFF28);
    EXPECT_EQ(r.insns, 23);
    EXPECT_EQ(qv_d(qvs_cpu, 2), 0x33330777u);
    hx_expect_kept(qvs_cpu, 0xF8, 0x7E);
}

// The direction marks' dot from its three words, 3 x 3, no offsets; the two
// hooks return at once.
TEST(SlaveMapDots, DirectionDotAndHooks) {
    setup({DIRECTION_DOT, HOOK_FIRST, HOOK_LAST});
    set_w(0x10EAF0, 938);
    set_w(0x10EAF2, 0x0150);
    set_w(0x10EAF4, 0xFFF0);
    hx_fill_registers(qvs_cpu);
    hx_result r = run(DIRECTION_DOT);
    expect_appended(1, {ent(938, 0x0150, 0xFFF0, 3, 3, 63)});
    EXPECT_EQ(r.insns, 15);
    hx_expect_kept(qvs_cpu, 0xFF, 0x7E);
    for (uint32_t hook : {HOOK_FIRST, HOOK_LAST}) {
        hx_fill_registers(qvs_cpu);
        hx_writes.clear();
        EXPECT_EQ(run(hook).insns, 1);
        EXPECT_TRUE(written().empty());
        hx_expect_kept(qvs_cpu, 0xFF, 0x7F);
    }
}

// Colour 243 of palette 1 red in both copies: the R/G word 0xFF00 and the B
// byte 0, in this order.
TEST(SlaveMapDots, ColourRoutineWritesRedInBothCopies) {
    setup({RED});
    st::set_w(0x7403E6, 0x1234);
    st::set_w(0x7423E6, 0x1234);
    st::set_b(0x7503E7, 0x56);
    st::set_b(0x7523E7, 0x56);
    hx_writes.clear();
    hx_result r = run(RED);
    std::vector<std::pair<uint32_t, uint32_t>> seen;
    for (const hx_write_rec& rec : hx_writes) {
        if (rec.addr < SP - 16 || rec.addr >= SP) seen.push_back({rec.addr, rec.value});
    }
    EXPECT_EQ(seen, (std::vector<std::pair<uint32_t, uint32_t>>{
                        {0x7403E6, 0xFF00}, {0x7503E7, 0}, {0x7423E6, 0xFF00}, {0x7523E7, 0}}));
    EXPECT_EQ(st::w(0x7403E6), 0xFF00);
    EXPECT_EQ(st::w(0x7423E6), 0xFF00);
    EXPECT_EQ(st::b(0x7503E7), 0);
    EXPECT_EQ(st::b(0x7523E7), 0);
    EXPECT_EQ(r.insns, 5);
}

}  // namespace

}  // namespace map_dots_test
