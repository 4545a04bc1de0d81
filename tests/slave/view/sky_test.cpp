// The horizon backdrop: the slices and x by heading, the y tables by the view
// word, the enable word, the second layer entered at its own address, the
// fixed panels and the 32-bit drift steps.
#include <vector>

#include "tests/slave/sprite_put_fixture.h"

namespace sky_test {

namespace {

using namespace sprite_put_t;

constexpr uint32_t SKY = 0x01BA7A, LAYER_B = 0x01BB66, RTS_1BBE0 = 0x01BBE0, RTS_1BC28 = 0x01BC28,
                   PANEL_160 = 0x01BBE2, PANEL_96 = 0x01BC2A, RTS_1BE96 = 0x01BE96, DRIFT_SUB = 0x01BE98,
                   DRIFT_ADD = 0x01BEB0;
constexpr uint32_t SKY_SELECT = 0x901C28, TABLE_SELECT = 0x900300, VIEW_MODE = 0x901F08, ARENA = 0x901D80,
                   HEADING = 0x90080E, SKY_Y = 0x10FD32, SKY_DRIFT = 0x107400;
constexpr uint32_t SLICES = 0x030000, ENABLES = 0x030400;

// Selector 4 (table long 1 / enable word 1), 0x901C28 & 3 = 2; record r of
// the slice table {300 + r, 256, 64 + r, 48 + r}; y tables with their own
// values.
void rom_data(uint16_t enable) {
    hx_rom_l(BOARD_SLAVE, 0x01BD58 + 8, ENABLES);
    rom_words(ENABLES + 2, {enable});
    hx_rom_l(BOARD_SLAVE, 0x01BD38 + 4, SLICES);
    for (uint16_t r = 0; r < 10; r++) rom_words(SLICES + 8u * r, {uint16_t(300 + r), 256, uint16_t(64 + r), uint16_t(48 + r)});
    for (uint16_t i = 0; i < 16; i++) rom_words(0x01BBC0 + 2u * i, {uint16_t(1000 + i)});
    for (uint16_t i = 0; i < 8; i++) rom_words(0x01BD98 + 2u * i, {uint16_t(2000 + i)});
}
void setup(uint16_t enable = 1) {
    program({SKY, LAYER_B, RTS_1BBE0, RTS_1BC28});
    rom_data(enable);
    st::set_w(SKY_SELECT, 0x0006);
    st::set_w(TABLE_SELECT, 4);
    set_w(SHAKE_X, 9);   // no offsets on these entries
    list_at(1);
}

TEST(SlaveSky, SlicesAndXByHeading) {
    struct {
        uint16_t heading, first;
        uint16_t x0;
        uint32_t d6;
    } cases[] = {{0, 0, 400, 0}, {0x1FFF, 0, 145, 0}, {0x2000, 1, 400, 8}, {0xFFFF, 7, 145, 56}, {0x2020, 1, 399, 8}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.heading);
        setup();
        st::set_w(HEADING, k.heading);
        st::set_w(ARENA, 12);
        hx_result r = run(SKY);
        ASSERT_TRUE(r.returned);
        std::vector<entry> want;
        for (uint16_t i = 0; i < 3; i++) {
            uint16_t rec = uint16_t(k.first + i);
            want.push_back(ent(uint16_t(300 + rec), uint16_t(k.x0 + 256 * i), 2003, 256, uint16_t(64 + rec),
                               uint16_t(48 + rec)));
        }
        expect_appended(1, want);
        EXPECT_EQ(w(SKY_Y), 2003);
        EXPECT_EQ(qv_d(qvs_cpu, 6), k.d6);
        EXPECT_EQ(qv_d<uint16_t>(qvs_cpu, 0), uint16_t(k.x0 + 768));
        // The other path's 9 left out, two more passes of 12, the hook, the
        // layer's tail of 3.
        EXPECT_EQ(r.insns, 60 - 9 + 2 * 12 + 1 + 3);
    }
}

// The y: 0x1BD98 by half the arena word with the view word 0, 0x1BBC0 by the
// word itself otherwise (byte offsets: an odd one reads the word below); an
// enable word of 0 leaves
// everything as it was.
TEST(SlaveSky, YTablesAndTheEnableWord) {
    struct {
        uint16_t view, arena, y;
        uint32_t hook;
    } cases[] = {{0, 12, 2003, RTS_1BBE0}, {0, 15, 2003, RTS_1BBE0}, {1, 6, 1003, RTS_1BC28}, {0x8000, 30, 1015, RTS_1BC28}};
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << k.view << " " << k.arena);
        program({SKY, LAYER_B});   // the hooks as stubs
        rom_data(1);
        st::set_w(SKY_SELECT, 0x0006);
        st::set_w(TABLE_SELECT, 4);
        st::set_w(VIEW_MODE, k.view);
        st::set_w(ARENA, k.arena);
        run(SKY);
        EXPECT_EQ(w(SKY_Y), k.y);
        EXPECT_EQ(entry_at(1).y, k.y);
        EXPECT_TRUE(hx_calls_match({{k.hook, {}}}));
    }
    setup(0);
    st::set_w(SKY_Y, 0x4321);
    hx_writes.clear();
    hx_result r = run(SKY);
    EXPECT_EQ(r.insns, 11 + 1);
    EXPECT_EQ(w(SKY_Y), 0x4321);
    EXPECT_EQ(w(COUNT), 1);
    EXPECT_TRUE(written().empty());
}

// The second layer from its own entry with the registers the sky leaves:
// two slices 512 apart, y + 48 - record word 2, height twice word 2.
TEST(SlaveSky, SecondLayerFromItsEntry) {
    setup();
    for (uint16_t r = 0; r < 3; r++) rom_words(0x01BC70 + 8u * (2 + r), {uint16_t(500 + r), 128, uint16_t(10 + r), 63});
    st::set_w(SKY_Y, 100);
    qv_set_d(qvs_cpu, 0, 0x0001044Fu);   // 400 - 1 + 768 ... as the sky leaves it
    qv_set_d(qvs_cpu, 6, 16u);
    qv_set_a(qvs_cpu, 0, 0x710000 + 16);
    qv_set_a(qvs_cpu, 1, 0x714000 + 2);
    hx_result r = run(LAYER_B);
    EXPECT_EQ(r.insns, 5 + 2 * 18 + 3);
    expect_appended(1, {ent(500, 0x004F, 138, 128, 20, 63), ent(501, 0x024F, 137, 128, 22, 63)});
}

TEST(SlaveSky, FixedPanels) {
    for (auto [entry_addr, y] : {std::pair{PANEL_160, uint16_t(160)}, std::pair{PANEL_96, uint16_t(96)}}) {
        program({entry_addr});
        list_at(4);
        hx_result r = run(entry_addr);
        EXPECT_EQ(r.insns, 15);
        expect_appended(4, {ent(468, 512, y, 512, 240, 234)});
    }
}

// 32-bit steps of the tables by 0x900300 (a signed byte offset): the y, the
// high word, moves only when the low word carries or borrows.
TEST(SlaveSky, DriftStepsAre32Bit) {
    struct {
        uint32_t entry, start, step, after;
    } cases[] = {
        {DRIFT_ADD, 0xFFA00000u, 0x8000, 0xFFA08000u},  {DRIFT_ADD, 0xFFA08000u, 0x8000, 0xFFA10000u},
        {DRIFT_SUB, 0xFFA00000u, 0x8000, 0xFF9F8000u},  {DRIFT_SUB, 0x00000000u, 0x00010000u, 0xFFFF0000u},
        {DRIFT_ADD, 0xFFFFFFFFu, 1, 0},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << k.entry << " " << k.start);
        program({k.entry, RTS_1BE96});
        hx_rom_l(BOARD_SLAVE, (k.entry == DRIFT_ADD ? 0x01BEE8 : 0x01BEC8) + 12, k.step);
        st::set_w(TABLE_SELECT, 12);
        set_l(SKY_DRIFT, k.start);
        hx_result r = run(k.entry);
        EXPECT_EQ(r.insns, 6);
        EXPECT_EQ(l(SKY_DRIFT), k.after);
        EXPECT_EQ(qv_d(qvs_cpu, 1), k.step);
    }
    program({RTS_1BE96});
    EXPECT_EQ(run(RTS_1BE96).insns, 1);
}

}  // namespace

}  // namespace sky_test
