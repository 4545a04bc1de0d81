// The fixed sprite groups: the two lists taken in turn, the lone descriptor
// 0x155D4 by the mode and scenery words (sign of scenery - 24), 0x155E0
// always, and the link word's group only while the view word is 0.
#include <vector>

#include "tests/slave/sprite_put_fixture.h"

namespace fixed_groups_test {

namespace {

using namespace sprite_put_t;

constexpr uint32_t GROUPS = 0x01553C, SPRITES = 0x015558, GROUP_900210 = 0x01564C, RTS_156EA = 0x0156EA,
                   RTS_1570E = 0x01570E;
constexpr uint32_t VIEW_MODE = 0x901F08, MODE_WORD = 0x901C2E, SCENERY = 0x901D80, LINK_WORD = 0x900210;
constexpr uint32_t GROUP_LIST = 0x015692, GROUP_DESCS = 0x020000;

void rom_data() {
    rom_descriptor(0x0155D4, 1);
    rom_descriptor(0x0155E0, 2);
    for (uint16_t k = 0; k < 4; k++) {
        rom_descriptor(0x0155EC + 12u * k, uint16_t(10 + k));
        rom_descriptor(0x01561C + 12u * k, uint16_t(20 + k));
        rom_descriptor(GROUP_DESCS + 12u * k, uint16_t(30 + k));
        hx_rom_l(BOARD_SLAVE, GROUP_LIST + 4u * k, GROUP_DESCS + 12u * (3 - k));   // the list backwards
    }
    hx_rom_l(BOARD_SLAVE, 0x015672 + 4 * 2, GROUP_LIST);   // link word 2
}

// 8 + (1 or 2) + (0 or 4) entries in order; units: 7 (6 with the view word
// set) + the sprites' 5 + 4 x 7 + the test (2 with the mode word, else 4) +
// 3 for 0x155D4 + 16 no-operations + 4, the group's 20, a unit per stub.
TEST(SlaveFixedGroups, EntriesInOrderByViewModeAndScenery) {
    struct {
        uint16_t view, mode, scenery;
        bool lone;
    } cases[] = {
        {0, 0, 23, false},    {0, 0, 24, true},  {0, 0, 0xFFFF, false}, {0, 0, 0x8000, true}, {0, 0, 0x8017, true},
        {0, 0, 0x8018, false}, {0, 1, 23, true}, {0, 0x8000, 0xFFFF, true}, {1, 0, 23, false}, {1, 0, 24, true},
        {0xFFFF, 5, 0xFFFF, true},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << k.view << " " << k.mode << " " << k.scenery);
        program({GROUPS, SPRITES, GROUP_900210, RTS_156EA, RTS_1570E});
        rom_data();
        set_w(SHAKE_X, 3);
        set_w(SHAKE_Y, 0xFFFE);
        st::set_w(VIEW_MODE, k.view);
        st::set_w(MODE_WORD, k.mode);
        st::set_w(SCENERY, k.scenery);
        st::set_w(LINK_WORD, 2);
        hx_result r = run(GROUPS);
        std::vector<entry> want;
        for (uint16_t i = 0; i < 4; i++) {
            want.push_back(put_entry(uint16_t(10 + i), 3, -2));
            want.push_back(put_entry(uint16_t(20 + i), 3, -2));
        }
        if (k.lone) want.push_back(put_entry(1, 3, -2));
        want.push_back(put_entry(2, 3, -2));
        if (!k.view)
            for (uint16_t i = 0; i < 4; i++) want.push_back(put_entry(uint16_t(33 - i), 3, -2));
        expect_appended(0, want);
        EXPECT_GE(want.size(), 9u);
        EXPECT_LE(want.size(), 14u);
        int64_t sprites = 5 + 28 + (k.mode ? 2 : 4) + (k.lone ? 3 : 0) + 16 + 4;
        int64_t units = (k.view ? 6 : 7) + 2 + sprites + (k.view ? 0 : 20) + int64_t(want.size());
        EXPECT_EQ(r.insns, units);
        EXPECT_TRUE(written().empty()) << "only slave_sprite_put writes";
    }
}

// The sixteen no-operations run on both paths of the lone descriptor's test,
// one unit each: a run entered at the first of them costs 16 + 4 units.
TEST(SlaveFixedGroups, SixteenNoOperationsCountSixteenUnits) {
    program({SPRITES});
    rom_data();
    hx_result r = hx_run(qvs_rt, 0x0155A6, {.on_yield = {}, .sp = SP});
    ASSERT_TRUE(r.returned);
    EXPECT_EQ(r.insns, 16 + 4 + 1);
    expect_appended(0, {put_entry(2)});
}

// The link word indexes the table unbounded, as a signed word x 4.
TEST(SlaveFixedGroups, LinkWordIndexesTheTableWithoutBound) {
    for (uint16_t link : {uint16_t(0), uint16_t(40), uint16_t(0xFFFF)}) {
        SCOPED_TRACE(link);
        program({GROUP_900210});
        rom_data();
        uint32_t slot = 0x015672 + uint32_t(int32_t(int16_t(uint16_t(link * 4))));
        hx_rom_l(BOARD_SLAVE, slot, GROUP_LIST);
        st::set_w(LINK_WORD, link);
        hx_result r = run(GROUP_900210);
        EXPECT_EQ(r.insns, 20 + 4);
        expect_appended(0, {put_entry(33), put_entry(32), put_entry(31), put_entry(30)});
        EXPECT_EQ(qv_d<uint16_t>(qvs_cpu, 7), 0xFFFF);
        EXPECT_EQ(qv_a(qvs_cpu, 6), GROUP_LIST + 16);
    }
}

}  // namespace

}  // namespace fixed_groups_test
