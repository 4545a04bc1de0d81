// The icon row's sprites: full icons following the shake offsets, empty
// places not, both stepping A6 along the x table; the banner's colour by the
// frame count, its flag word and message bit; y 168 with the view word.
#include <vector>

#include "tests/slave/sprite_put_fixture.h"

namespace icon_parts_test {

namespace {

using namespace sprite_put_t;

constexpr uint32_t ICON_FULL = 0x013F2C, ICON_EMPTY = 0x013FA0, ICON_FLASH = 0x014004, FLASH_SPRITE = 0x01401A;
constexpr uint32_t ROW_Y = 0x10EAAE, ICON_WIDTH = 0x10EAB0, ICON_HEIGHT = 0x10EAB2, VIEW_WORD = 0x901F08;
constexpr uint32_t MSG_BITS_A = 0x107300, FLASH_SHOWN = 0x107450, FRAME_COUNT = 0x100006;
constexpr uint32_t X_TABLE = 0x014096;

// move.w (a6)+,d0 / add.w $902702,d0: the full icon follows the offsets, the
// empty place at the same x does not; A6 steps by 2 each.
TEST(SlaveIconParts, IconsAtTheNextXWithOrWithoutTheOffsets) {
    struct {
        uint16_t view, dx, dy;
        uint16_t y;
    } cases[] = {{0, 0, 0, 216}, {0, 3, 0xFFFE, 216}, {1, 3, 0xFFFE, 168}, {0x8000, 0xFFFF, 0x8000, 168}};
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << k.view << " " << k.dx << " " << k.dy);
        program({ICON_FULL, ICON_EMPTY});
        rom_words(X_TABLE, {0x0140, 0x0150, 0xFFF8});
        st::set_w(VIEW_WORD, k.view);
        set_w(SHAKE_X, k.dx);
        set_w(SHAKE_Y, k.dy);
        st::set_w(ICON_WIDTH, 12);
        st::set_w(ICON_HEIGHT, 16);
        qv_set_a(qvs_cpu, 6, X_TABLE);
        list_at(4);
        hx_result full = run(ICON_FULL);
        EXPECT_EQ(qv_a(qvs_cpu, 6), X_TABLE + 2);
        st::set_w(ICON_WIDTH, 2);
        st::set_w(ICON_HEIGHT, 2);
        hx_result empty = run(ICON_EMPTY);
        run(ICON_EMPTY);
        EXPECT_EQ(qv_a(qvs_cpu, 6), X_TABLE + 6);
        expect_appended(4, {ent(933, uint16_t(0x0140 + k.dx), uint16_t(k.y + k.dy), 12, 16, 63),
                            ent(927, 0x0150, k.y, 2, 2, 63), ent(927, 0xFFF8, k.y, 2, 2, 63)});
        EXPECT_EQ(st::w(ROW_Y), k.y);
        EXPECT_EQ(full.insns, k.view ? 23 : 22);
        EXPECT_EQ(empty.insns, k.view ? 19 : 18);
    }
}

// btst #1,$100007: the banner's colour 61 or 62, y by the view word; bit 2
// of 0x107300 raised and 0x107450 set, the other bits kept.
TEST(SlaveIconParts, BannerColourByFrameBit1AndItsFlagAndBit) {
    struct {
        uint16_t frame, view;
        uint16_t attr, y;
    } cases[] = {{0x0002, 0, 62, 216}, {0x0004, 0, 61, 216}, {0x00FF, 1, 62, 168}, {0x0100, 0xFFFF, 61, 168}};
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << k.frame << " " << k.view);
        program({ICON_FLASH, FLASH_SPRITE});
        st::set_w(FRAME_COUNT, k.frame);
        st::set_w(VIEW_WORD, k.view);
        set_w(SHAKE_X, 5);
        set_w(SHAKE_Y, 5);
        set_l(MSG_BITS_A, 0x00030009u);
        list_at(1);
        hx_result r = run(ICON_FLASH);
        expect_appended(1, {ent(934, 512, k.y, 80, 32, k.attr)});
        EXPECT_EQ(l(MSG_BITS_A), 0x0003000Du);
        EXPECT_EQ(st::w(FLASH_SHOWN), 0xFFFF);
        EXPECT_EQ(r.insns, 5 + 24 - (k.attr == 61 ? 1 : 0) - (k.view ? 0 : 1));
    }
}

// lea $14096(pc),a6 then the row with its real parts: (3, 5) and (5, 3)
// along one table, the banner only with the row empty.
TEST(SlaveIconParts, RowWithItsPartsDrawsAlongOneTable) {
    struct {
        uint16_t full, length, request;
        std::vector<entry> want;
    } cases[] = {
        {3, 5, 1,
         {ent(933, 11, 216, 12, 16, 63), ent(933, 21, 216, 12, 16, 63), ent(933, 31, 216, 12, 16, 63),
          ent(927, 40, 216, 2, 2, 63), ent(927, 50, 216, 2, 2, 63)}},
        {5, 3, 1,
         {ent(933, 11, 216, 12, 16, 63), ent(933, 21, 216, 12, 16, 63), ent(933, 31, 216, 12, 16, 63),
          ent(933, 41, 216, 12, 16, 63), ent(933, 51, 216, 12, 16, 63)}},
        {0, 1, 1, {ent(927, 10, 216, 2, 2, 63), ent(934, 512, 216, 80, 32, 61)}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << k.full << " " << k.length);
        program({0x013E7C, 0x013EA2, 0x013ED0, 0x013F04, ICON_FULL, ICON_EMPTY, ICON_FLASH, FLASH_SPRITE});
        rom_words(X_TABLE, {10, 20, 30, 40, 50, 60});
        set_w(SHAKE_X, 1);
        st::set_w(0x901D10, k.full);
        st::set_w(0x901D50, k.length);
        st::set_w(0x901D12, k.request);
        run(0x013E7C);
        expect_appended(0, k.want);
        EXPECT_EQ(st::w(FLASH_SHOWN), k.full ? 0 : 0xFFFF);
    }
}

}  // namespace

}  // namespace icon_parts_test
