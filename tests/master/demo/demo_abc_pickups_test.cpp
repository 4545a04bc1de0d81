// The item and bonus pick-ups and the bonus placement of demo blocks A, B and
// C: reach by squared distance, the count and its limit, block A's silent
// item pick-up against the marked ones of B and C, the bonus placed in every
// frame its tests pass, and the bonus sound gate.
#include "tests/master/demo/demo_support_fixture.h"

namespace demo_abc_pickups_test {

namespace {

using namespace demo_sup_t;

constexpr uint32_t ITEMS = 0x906000, OWN_COUNT = 0x103B00, LIMIT = 0x901D50, COUNT_WORD = 0x103B1E;

struct copy {
    const char* name;
    uint32_t items, place, bonus, flag;
    bool marked;   // the item pick-up sets the flag and the two sound words
};
const copy copies[] = {
    {"A", 0x03D7E4, 0x03D870, 0x03D8A4, 0x10D374, false},
    {"B", 0x040A94, 0x040B38, 0x040B6C, 0x10D3BA, true},
    {"C", 0x042000, 0x0420A4, 0x0420D8, 0x10D3CE, true},
};

using DemoAbcPickups = DemoSupport;

void own_at(uint16_t x, uint16_t z) {
    set_w(0x100100, x);
    set_w(0x100102, z);
}
void item(int i, uint16_t x, uint16_t z) {
    set_w(ITEMS + 16 * i, x);
    set_w(ITEMS + 16 * i + 2, z);
    set_w(ITEMS + 16 * i + 4, 1);
}

// tst.w 4(a2,d4.w) ... cmpi.l #$10000,d0: an item is taken below a squared
// distance of 0x10000, the differences wrapping at 16 bits.
TEST_F(DemoAbcPickups, ItemReachOverEveryCopy) {
    struct tc {
        uint16_t own_x, x;
        int16_t dz;
        bool taken;
    };
    const tc cases[] = {
        {0x1000, 0x1000 + 255, 0, true}, {0x1000, 0x1000 + 256, 0, false}, {0x1000, 0x1000 + 181, 181, true},
        {0x1000, 0x1000 + 181, 182, false}, {0x0010, 0xFFF0, 250, true},     {0x0010, 0xFFF0, 254, false},
    };
    for (const copy& k : copies) {
        for (const tc& t : cases) {
            fresh();
            own_at(t.own_x, 0x2000);
            item(0, t.x, uint16_t(0x2000 + t.dz));
            set_w(COUNT_WORD, 0);
            set_w(LIMIT, 100);
            set_w(OWN_COUNT, 10);
            set_w(k.flag, 0x5555);
            set_w(0x901F60, 0x5555);
            hx_result r = run(k.items);
            SCOPED_TRACE(testing::Message() << k.name << " x " << t.x << " dz " << t.dz);
            EXPECT_EQ(w(ITEMS + 4), t.taken ? 0 : 1);
            EXPECT_EQ(w(OWN_COUNT), t.taken ? 12 : 10);
            const bool marked = t.taken && k.marked;
            EXPECT_EQ(w(k.flag), marked ? 1 : 0);
            EXPECT_EQ(w(0x901F60), marked ? 1 : 0);
            EXPECT_EQ(w(0x102038), marked ? 1 : 0);
            EXPECT_EQ(w(0x102100), marked ? 2 : 0);
            EXPECT_EQ(qv_a(qvm_cpu, 2), ITEMS);
            // One record: 15 units to the distance test, then the hit (8, with
            // the three stores 11) or nothing, and the loop end and flag (4).
            EXPECT_EQ(r.insns, t.taken ? 27 + (k.marked ? 3 : 0) : 19);
        }
    }
}

// move.w $103B00,d0; cmp.w $901D50,d0: at the limit 0x901C40 = 3 and the
// count stays; one below it the count becomes the limit; a count wrapped to
// 0xFFFF becomes 1. Two items in one call each take their part.
TEST_F(DemoAbcPickups, CountAndItsLimit) {
    struct tc {
        uint16_t count, limit;
        int items;
        uint16_t after;
        bool state3;
    };
    const tc cases[] = {{40, 40, 1, 40, true},  {39, 40, 1, 40, false}, {38, 40, 1, 40, false},
                        {10, 40, 2, 14, false}, {39, 40, 2, 40, true},  {0xFFFF, 8, 1, 1, false}};
    for (const copy& k : copies) {
        for (const tc& t : cases) {
            fresh();
            own_at(0, 0);
            for (int i = 0; i < t.items; ++i) item(i, uint16_t(5 + i), 5);
            item(t.items, 0x4000, 0);   // out of reach, still tested
            set_w(COUNT_WORD, uint16_t(t.items));
            set_w(LIMIT, t.limit);
            set_w(OWN_COUNT, t.count);
            run(k.items);
            SCOPED_TRACE(testing::Message() << k.name << " count " << t.count << " items " << t.items);
            EXPECT_EQ(w(OWN_COUNT), t.after);
            EXPECT_EQ(hx_writes_at(0x901C40), t.state3 ? std::vector<uint32_t>{3} : std::vector<uint32_t>{});
            for (int i = 0; i < t.items; ++i) EXPECT_EQ(w(ITEMS + 16 * i + 4), 0);
            EXPECT_EQ(w(ITEMS + 16 * t.items + 4), 1);
            EXPECT_EQ(qv_d<uint16_t>(qvm_cpu, 7), 0xFFFF);
        }
    }
}

// tst.w $906406 ... subq.w #1,$906406: counter 3 and the bar at 0x7FF: the
// bonus is placed again in three frames, even while present, then no more;
// the bar at 0x800 or negative places nothing.
TEST_F(DemoAbcPickups, BonusPlacedThreeTimesOnACounterOf3) {
    for (const copy& k : copies) {
        fresh();
        set_w(0x906406, 3);
        set_w(0x901D02, 0x07FF);
        for (int f = 0; f < 4; ++f) {
            if (f == 1) set_w(0x906400, 1);   // still present: placed anyway
            if (f == 2) set_w(0x906400, 0);   // taken in between
            hx_result r = run(k.place);
            EXPECT_EQ(w(0x906406), f < 3 ? 2 - f : 0) << k.name << f;
            EXPECT_EQ(w(0x906400), 1) << k.name << f;
            EXPECT_EQ(r.insns, f < 3 ? 9 : 3) << k.name << f;
        }
        EXPECT_EQ(w(0x906402), 0x4000);
        EXPECT_EQ(w(0x906404), 0x8300);
        for (uint16_t bar : {uint16_t(0x0800), uint16_t(0x8000)}) {
            fresh();
            set_w(0x906406, 3);
            set_w(0x901D02, bar);
            hx_fill_registers(qvm_cpu);
            hx_result r = run(k.place);
            EXPECT_TRUE(written().empty()) << k.name;
            hx_expect_kept(qvm_cpu, 0xFF, 0x7F);
            EXPECT_EQ(r.insns, 5);
        }
    }
}

// tst.w $9002B4; beq.s: the sound long goes to 0xA0043C only while the
// switch is set; the bonus goes either way. An absent bonus only clears.
TEST_F(DemoAbcPickups, BonusPickupAndItsSoundGate) {
    struct tc {
        int16_t dx;
        uint16_t gate;
        bool taken, request;
    };
    const tc cases[] = {{255, 1, true, true}, {256, 1, false, false}, {-255, 0, true, false}, {0, 0x8000, true, true}};
    for (const copy& k : copies) {
        for (const tc& t : cases) {
            fresh();
            set_w(0x906400, 1);
            set_w(0x906402, uint16_t(0x4000 + t.dx));
            set_w(0x906404, 0x8300);
            own_at(0x4000, 0x8300);
            set_w(0x9002B4, t.gate);
            set_w(k.flag, 0x5555);
            run(k.bonus);
            SCOPED_TRACE(testing::Message() << k.name << " dx " << t.dx << " gate " << t.gate);
            EXPECT_EQ(w(0x906400), t.taken ? 0 : 1);
            EXPECT_EQ(w(0x901F62), t.taken ? 1 : 0);
            EXPECT_EQ(w(k.flag), t.taken ? 1 : 0);
            EXPECT_EQ(l(0xA0043C), t.request ? 0x00280040u : 0u);
            EXPECT_EQ(hx_writes_at(0xA0043C).size(), t.request ? 1u : 0u);
        }
        fresh();
        set_w(k.flag, 1);
        set_w(0x901F62, 1);
        set_w(0x9002B4, 1);
        hx_fill_registers(qvm_cpu);
        run(k.bonus);
        EXPECT_EQ(w(0x901F62), 0);
        EXPECT_EQ(written(), (std::set<uint32_t>{k.flag, 0x901F62}));
        hx_expect_kept(qvm_cpu, 0xFF, 0x7F);
    }
}

}  // namespace

}  // namespace demo_abc_pickups_test
