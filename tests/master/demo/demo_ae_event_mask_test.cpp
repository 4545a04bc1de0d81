// The event masks of demo blocks A and E: open windows (first < clock <=
// last, unsigned), the end word, bits taken modulo 32 and combined, and the
// long rewritten on every call.
#include "tests/master/demo/demo_support_fixture.h"

namespace demo_ae_event_mask_test {

namespace {

using namespace demo_sup_t;

struct copy {
    const char* name;
    uint32_t entry, list, clock;
};
const copy copies[] = {{"A", 0x03C8A0, 0x03C8D6, 0x10D37C}, {"E", 0x03E1BC, 0x03E1F2, 0x10D39A}};

using DemoAeEventMask = DemoSupport;

struct window {
    uint16_t first, last, bit;
};
void list(uint32_t at, std::initializer_list<window> ws) {
    for (const window& x : ws) {
        rom_w(at, x.first);
        rom_w(at + 2, x.last);
        rom_w(at + 4, x.bit);
        at += 6;
    }
}

// cmp.w <clock>,d0; bcc / bcs: a window whose first equals the clock is not
// yet open, one whose last equals it still is; bit 35 sets bit 3 (alone
// from clock 16 to 20); the
// window after the end word is never read.
TEST_F(DemoAeEventMask, WindowsEndWordAndBits) {
    struct tc {
        uint16_t clock;
        uint32_t mask;
    };
    const tc cases[] = {{10, 0}, {11, 0x00000009u}, {15, 0x00000009u}, {16, 0x00000009u}, {20, 0x00000009u}, {21, 0x00000001u},
                        {0x7FFF, 0x80000000u}, {0x9000, 0x80000000u}};
    for (const copy& k : copies) {
        for (const tc& t : cases) {
            fresh();
            list(k.list, {{10, 15, 3},
                          {10, 30, 0},
                          {15, 20, 35},
                          {0x7FFE, 0xFFFF, 31},
                          {0x8000, 0, 0},
                          {0, 0xFFFF, 7}});
            set_w(k.clock, t.clock);
            set_l(0x902894, 0xFFFFFFFFu);
            run(k.entry);
            SCOPED_TRACE(testing::Message() << k.name << " clock " << t.clock);
            EXPECT_EQ(l(0x902894), t.mask);
            EXPECT_EQ(written(), std::set<uint32_t>{0x902894});
            EXPECT_EQ(qv_a(qvm_cpu, 0), k.list + 24);
        }
    }
}

// An end word first: the long is cleared; 3 + 2 + 2 units.
TEST_F(DemoAeEventMask, EmptyListClearsTheLong) {
    for (const copy& k : copies) {
        fresh();
        rom_w(k.list, 0xFFFF);
        set_l(0x902894, 0x12345678u);
        hx_result r = run(k.entry);
        EXPECT_EQ(l(0x902894), 0u) << k.name;
        EXPECT_EQ(r.insns, 7);
    }
}

}  // namespace

}  // namespace demo_ae_event_mask_test
