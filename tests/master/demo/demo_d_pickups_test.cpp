// Demo block D's pickups: reach of the items and of the bonus item, the own
// count's limit, the bonus placed while the bar is low, and the object hit
// with its debris and quarter turn.
#include "tests/master/demo/demo_d_fixture.h"

namespace demo_d_pickups_test {

namespace {

using namespace demo_d_t;

constexpr uint32_t PICKUP = 0x00AB78, BONUS_PLACE = 0x00AC1C, BONUS_PICKUP = 0x00AC50, OBJECT_HIT = 0x00AEE0;
constexpr uint32_t ITEMS = 0x906000, OWN_COUNT = 0x103B00, LIMIT = 0x901D50, TAKEN = 0x10C3FC;

using DemoDPickups = DemoD;

void own_at(uint16_t x, uint16_t z) {
    set_w(0x100100, x);
    set_w(0x100102, z);
}
// An item is a 16-byte record with x, z and an active word at +4, which a pickup clears.
void item(int i, uint16_t x, uint16_t z) {
    set_w(ITEMS + 16 * i, x);
    set_w(ITEMS + 16 * i + 2, z);
    set_w(ITEMS + 16 * i + 4, 1);
}

TEST_F(DemoDPickups, ItemReachIsASquaredDistanceBelow0x10000) {
    struct tc {
        int16_t dx, dz;
        bool taken;
    };
    // The sum of squares decides: 181, 181 gives 65,522 and is in reach, 182, 182 gives 66,248 and
    // is not, and 256 alone gives exactly 0x10000, already too far. With -32768 twice the sum is
    // 0x80000000, negative as a signed long, and must still count as far.
    const tc cases[] = {{255, 0, true}, {256, 0, false}, {-255, 0, true}, {0, -256, false},
                        {181, 181, true}, {182, 182, false}, {-32768, -32768, false}};
    for (const tc& t : cases) {
        fresh();
        own_at(0x1000, 0x2000);
        item(0, uint16_t(0x1000 + t.dx), uint16_t(0x2000 + t.dz));
        // This word holds the number of items less one, so 0 means a single item.
        set_w(0x103B1E, 0);
        set_w(LIMIT, 100);
        set_w(OWN_COUNT, 10);
        hx_fill_registers(qvm_cpu);
        run(PICKUP);
        EXPECT_EQ(w(ITEMS + 4), t.taken ? 0 : 1) << t.dx << "," << t.dz;
        EXPECT_EQ(w(TAKEN), t.taken ? 1 : 0);
        EXPECT_EQ(w(0x901F60), t.taken ? 1 : 0);
        EXPECT_EQ(w(OWN_COUNT), t.taken ? 12 : 10);
        EXPECT_EQ(w(0x102038), t.taken ? 1 : 0);
        EXPECT_EQ(w(0x102100), t.taken ? 2 : 0);
        EXPECT_EQ(qv_a(qvm_cpu, 2), ITEMS);
        EXPECT_EQ(qv_d<uint16_t>(qvm_cpu, 7), 0xFFFF);
        // D4 is the running record offset, one 16-byte step after the only item.
        EXPECT_EQ(qv_d<uint16_t>(qvm_cpu, 4), 16);
    }
}

// Two items in reach in one frame, the count one below its limit: the first
// reaches the limit, the second finds it there and sets 0x901C40.
TEST_F(DemoDPickups, CountLimitOverTwoItems) {
    own_at(0, 0);
    item(0, 5, 5);
    item(1, 100, 0x8000);   // out of reach
    // 0xFFF0 is -16 from the own position at 0, so the distance is 256 + 9 = 265, well in reach
    // across the wrap.
    item(2, 0xFFF0, 3);
    set_w(0x103B1E, 2);
    set_w(LIMIT, 40);
    set_w(OWN_COUNT, 39);
    run(PICKUP);
    EXPECT_EQ(w(ITEMS + 4), 0);
    EXPECT_EQ(w(ITEMS + 16 + 4), 1);
    EXPECT_EQ(w(ITEMS + 32 + 4), 0);
    EXPECT_EQ(w(OWN_COUNT), 40);
    // 39 + 2 would pass the limit, so 40 is stored. The single logged write shows that the second
    // item leaves the count alone.
    EXPECT_EQ(hx_writes_at(OWN_COUNT), std::vector<uint32_t>{40});
    EXPECT_EQ(hx_writes_at(0x901C40), std::vector<uint32_t>{3});
    // Two items were taken but the word is 1: it is a flag for the frame, not a count.
    EXPECT_EQ(w(0x901F60), 1);
    // Count well below: +2 per item.
    fresh();
    own_at(0, 0);
    item(0, 5, 5);
    item(1, 6, 6);
    set_w(0x103B1E, 1);
    set_w(LIMIT, 40);
    set_w(OWN_COUNT, 10);
    run(PICKUP);
    EXPECT_EQ(w(OWN_COUNT), 14);
    EXPECT_TRUE(hx_writes_at(0x901C40).empty());
}

TEST_F(DemoDPickups, BonusPlacedWhileTheBarIsLow) {
    set_w(0x906406, 2);
    // 0x07FF is the highest value that still counts as low; 0x0800 below is the first that does
    // not.
    set_w(0x901D02, 0x07FF);
    for (int f = 0; f < 3; ++f) {
        // The active word is cleared by hand, as if the bonus had been taken, so the next run may
        // place another.
        set_w(0x906400, 0);
        run(BONUS_PLACE);
        EXPECT_EQ(w(0x906400), f < 2 ? 1 : 0) << f;
        // 0x906406 is the number of bonuses left. It goes 2, 1, 0, and the third run finds it at 0
        // and places nothing.
        EXPECT_EQ(w(0x906406), f < 1 ? 1 : 0) << f;
    }
    EXPECT_EQ(w(0x906402), 0x4000);
    EXPECT_EQ(w(0x906404), 0x8300);
    fresh();
    set_w(0x906406, 2);
    set_w(0x901D02, 0x0800);
    hx_fill_registers(qvm_cpu);
    hx_result r = run(BONUS_PLACE);
    EXPECT_TRUE(written().empty());
    hx_expect_kept(qvm_cpu, 0xFF, 0x7F);
    EXPECT_EQ(r.insns, 5);
}

TEST_F(DemoDPickups, BonusPickupReachAndSoundRequest) {
    struct tc {
        int16_t dx;
        uint16_t sound_gate;   // 0x9002B4
        bool taken, request;
    };
    // The bonus is in reach at 127 either way but not at 128, half the reach of an item. A
    // non-zero gate holds back the sound request only; the bonus is still taken.
    const tc cases[] = {{127, 0, true, true}, {128, 0, false, false}, {-127, 1, true, false}, {0, 0, true, true}};
    for (const tc& t : cases) {
        fresh();
        set_w(0x906400, 1);
        set_w(0x906402, uint16_t(0x4000 + t.dx));
        set_w(0x906404, 0x8300);
        own_at(0x4000, 0x8300);
        set_w(0x9002B4, t.sound_gate);
        run(BONUS_PICKUP);
        EXPECT_EQ(w(0x906400), t.taken ? 0 : 1) << t.dx;
        EXPECT_EQ(w(0x901F62), t.taken ? 1 : 0) << t.dx;
        EXPECT_EQ(w(TAKEN), t.taken ? 1 : 0);
        EXPECT_EQ(l(0xA0043C), t.request ? 0x00280040u : 0u) << t.dx;
    }
    // No bonus: only the two flags, cleared.
    fresh();
    // Both flags start set, as after a frame with a pickup, to show that they are cleared even
    // when no bonus is out.
    set_w(TAKEN, 1);
    set_w(0x901F62, 1);
    hx_fill_registers(qvm_cpu);
    run(BONUS_PICKUP);
    EXPECT_EQ(w(0x901F62), 0);
    EXPECT_EQ(written(), (std::set<uint32_t>{TAKEN, 0x901F62}));
    hx_expect_kept(qvm_cpu, 0xFF, 0x7F);
}

// A hit code of 0x8030 removes object 0x104630 once: its eight debris
// records, the countdown, and the quarter turn of the angle.
TEST_F(DemoDPickups, ObjectHitStartsTheDebrisOnce) {
    for (int i = 0; i < 8; ++i) {
        // Each debris piece draws on two ROM tables: a long copied as it is, and four words of
        // which the first two are added to the object's position. Piece 3 lands at 0x0503, 0x0630.
        rom_l(0x00AF80 + 4 * i, 0xA0000000u + i);
        rom_words(0x00AFA0 + 8 * i, {uint16_t(i), uint16_t(0x10 * i), uint16_t(0x200 + i), uint16_t(0x300 + i)});
    }
    set_w(OTHER_OFFSET, 0x1000);
    // Bit 15 marks the hit and the low bits are the object's byte offset: 0x30 from 0x104600 is
    // the record at 0x104630.
    set_w(0x905000 + 44, 0x8030);
    set_w(0x905000 + 4, 0x2000);
    set_w(0x104630, 0x0500);
    set_w(0x104632, 0x0600);
    set_w(0x104634, 1);
    run(OBJECT_HIT);
    EXPECT_EQ(w(0x104634), 0);
    EXPECT_EQ(w(0x104800), 0x0100);
    for (int i = 0; i < 8; ++i) {
        uint32_t d = 0x104810 + 16 * i;
        EXPECT_EQ(l(d), 0xA0000000u + i);
        EXPECT_EQ(w(d + 4), 0x0500 + i);
        EXPECT_EQ(w(d + 6), 0x0600 + 0x10 * i);
        EXPECT_EQ(w(d + 8), 0x200 + i);
        EXPECT_EQ(w(d + 10), 0x300 + i);
        EXPECT_EQ(w(d + 12), 0);
    }
    EXPECT_EQ(w(0x101A90), 4);
    EXPECT_EQ(qv_a(qvm_cpu, 3), 0x104600u);
    EXPECT_EQ(qv_d<uint16_t>(qvm_cpu, 7), 0xFFFF);
    // The next frame finds it gone.
    hx_writes.clear();
    // A countdown already under way must survive; a second start would put 0x0100 back here.
    set_w(0x104800, 0x00F8);
    run(OBJECT_HIT);
    EXPECT_TRUE(written().empty());
    EXPECT_EQ(w(0x104800), 0x00F8);
    // No bit 15: nothing at all.
    set_w(0x905000 + 44, 0x0040);
    // Object 0x40 is made active so that the clear bit 15 is the one thing that stops the hit.
    set_w(0x104644, 1);
    run(OBJECT_HIT);
    EXPECT_TRUE(written().empty());
}

TEST_F(DemoDPickups, QuarterTurnRounding) {
    set_w(OTHER_OFFSET, 0x1000);
    set_w(0x905000 + 44, 0x8000);
    struct tc {
        uint16_t angle, q;
    };
    // The angle is rounded to the nearest quarter, then scaled by 4: 0x1FFF + 0x2000 stays below
    // 0x4000 and gives 0, while 0x2000 reaches it and gives 4. From 0xE000 on the sum wraps, so
    // the result is 0 again, not 16.
    for (tc t : {tc{0x1FFF, 0}, tc{0x2000, 4}, tc{0xE000, 0}, tc{0xDFFF, 12}, tc{0x6000, 8}, tc{0x5FFF, 4},
                 tc{0xA000, 12}, tc{0x0000, 0}}) {
        // A hit clears the active word, so it is set again for each angle; otherwise the next run
        // would find the object gone.
        set_w(0x104604, 1);
        set_w(0x905000 + 4, t.angle);
        run(OBJECT_HIT);
        EXPECT_EQ(w(0x101A90), t.q) << std::hex << t.angle;
    }
}

}  // namespace

}  // namespace demo_d_pickups_test
