// The pickup icons: 120 frames from a trigger, the item icon first with the
// bonus part not run while it shows, the message bits, the entry's words.
#include <string>

#include "tests/slave/sprite_put_fixture.h"

namespace pickup_icons_test {

namespace {

using namespace sprite_put_t;

constexpr uint32_t PAIR = 0x014F90, BODY = 0x014F96, ITEM = 0x014FB0, BONUS = 0x015020, SPRITE = 0x015088;
constexpr uint32_t ITEM_TRIGGER = 0x901F60, BONUS_TRIGGER = 0x901F62, ITEM_LEFT = 0x104640, BONUS_LEFT = 0x104642;
constexpr uint32_t MSG_BITS_B = 0x107304;
constexpr entry item_icon = ent(1046, 305, 456, 32, 32, 0x430), bonus_icon = ent(1047, 305, 456, 32, 32, 0x430);

// One frame: the message long cleared, the triggers as given; which icon
// was drawn (0 none, 'I' item, 'B' bonus) and the bits.
char frame(uint16_t item, uint16_t bonus, uint32_t* bits = nullptr) {
    set_l(MSG_BITS_B, 0);
    st::set_w(ITEM_TRIGGER, item);
    st::set_w(BONUS_TRIGGER, bonus);
    list_at(0);
    run(PAIR);
    if (bits) *bits = l(MSG_BITS_B);
    if (w(COUNT) == 0) return 0;
    EXPECT_EQ(w(COUNT), 1);
    return entry_at(0) == item_icon ? 'I' : entry_at(0) == bonus_icon ? 'B' : '?';
}

// move.w #120,counter: a trigger on one frame draws on 120; the bits 4 and 3;
// no shake offsets.
TEST(SlavePickupIcons, OneTriggerDrawsItsIconOn120Frames) {
    for (bool item : {true, false}) {
        SCOPED_TRACE(item);
        program({PAIR, BODY, ITEM, BONUS, SPRITE});
        set_w(SHAKE_X, 7);
        set_w(SHAKE_Y, 7);
        int drawn = 0;
        for (int f = 0; f < 130; f++) {
            uint32_t bits = 0;
            char k = f == 0 ? frame(item, !item, &bits) : frame(0, 0, &bits);
            if (f < 120) {
                EXPECT_EQ(k, item ? 'I' : 'B') << f;
                EXPECT_EQ(bits, item ? 0x10u : 0x08u) << f;
                drawn++;
            } else {
                EXPECT_EQ(k, 0) << f;
                EXPECT_EQ(bits, 0u) << f;
            }
        }
        EXPECT_EQ(drawn, 120);
        EXPECT_EQ(st::w(ITEM_LEFT), 0);
        EXPECT_EQ(st::w(BONUS_LEFT), 0);
    }
}

// tst.w $10EB0A then bne.w: both triggers at once give only the item, and
// the bonus seen only under the item is lost; a running bonus pauses under
// the item and resumes with its frames left.
TEST(SlavePickupIcons, ItemIconHidesAndPausesTheBonus) {
    program({PAIR, BODY, ITEM, BONUS, SPRITE});
    EXPECT_EQ(frame(1, 1), 'I');
    EXPECT_EQ(st::w(BONUS_LEFT), 0);
    int items = 1, bonuses = 0;
    for (int f = 0; f < 130; f++) {
        char k = frame(0, 0);
        items += k == 'I';
        bonuses += k == 'B';
    }
    EXPECT_EQ(items, 120);
    EXPECT_EQ(bonuses, 0);   // the bonus trigger was seen only under the item

    // a bonus with 50 frames left, then an item trigger
    st::set_w(BONUS_LEFT, 50);
    EXPECT_EQ(frame(0, 0), 'B');
    EXPECT_EQ(frame(1, 0), 'I');
    EXPECT_EQ(st::w(BONUS_LEFT), 49);
    std::string seq;
    for (int f = 0; f < 170; f++) {
        char k = frame(0, 0);
        seq += k ? k : '.';
    }
    EXPECT_EQ(seq, std::string(119, 'I') + std::string(49, 'B') + "..");
    EXPECT_EQ(st::w(ITEM_LEFT), 0);
    EXPECT_EQ(st::w(BONUS_LEFT), 0);
}

// A trigger that stays set keeps its icon at 119 left; neither trigger nor
// counter: no entry, the message long untouched.
TEST(SlavePickupIcons, HeldTriggerReloadsAndIdleLeavesTheBitsAlone) {
    program({PAIR, BODY, ITEM, BONUS, SPRITE});
    for (int f = 0; f < 200; f++) ASSERT_EQ(frame(0, 1), 'B');
    EXPECT_EQ(st::w(BONUS_LEFT), 119);
    program({BODY, ITEM, BONUS, SPRITE});
    set_l(MSG_BITS_B, 0x80000001u);
    hx_result r = run(BODY);
    EXPECT_EQ(w(COUNT), 0);
    EXPECT_EQ(l(MSG_BITS_B), 0x80000001u);
    EXPECT_EQ(r.insns, 6 + 6 + 6);   // the body, then both parts to their early rts
}

}  // namespace

}  // namespace pickup_icons_test
