// ROM words held as code among the kind roots and kind 8's routines: the
// kind 4 and kind 7 closing tables and the bytes before kind 8's timed chase
// run as decoded and go on into the routine that follows them.
#include <cstdint>

#include "tests/master/objects/kind_run_fixture.h"

namespace kind_table_code_test {

namespace {

using namespace krt;
using namespace enc;

constexpr uint32_t FIRST = 0x900a10, END = 0x900a12, C22 = 0x101c22;

using KindTableCode = ::testing::Test;

TEST_F(KindTableCode, KindFourTableRunsOnIntoTheKindFiveRoot) {
    fresh_real({0x016e82, 0x016e8a});
    x68t_put(0x016e82, immop(ORI, 'w', 0x0046, ind(0)));   // or.w #$46,(a0)
    x68t_put(0x016e86, {0x003C, 0x0032});                  // or.b #$32,ccr
    set_w(FIRST, 0x1000);
    set_w(END, 0x1000);   // one inactive record
    set_w(0x10e000, 0x8001);
    qv_set_a(qvm_cpu, 0, 0x10e000);
    hx_result r = run(0x016e82);
    ASSERT_TRUE(r.returned && r.balanced);
    EXPECT_EQ(w(0x10e000), 0x8047);
    EXPECT_EQ(w(C22), 3584) << "the kind 5 root closed";
    EXPECT_EQ(r.insns, 2 + 12 + 13) << "the two words, an idle walk of one record, the kind 5 closing";
    EXPECT_TRUE(x68t_traps.empty());
}

TEST_F(KindTableCode, KindSevenTableRunsOnIntoTheKindSixRoot) {
    fresh_real({0x016ff4, 0x017000});
    x68t_put(0x016ff4, immop(ORI, 'b', 0x19, pre(3)));     // or.b #$19,-(a3)
    x68t_put(0x016ff8, immop(ORI, 'b', 0x19, ind(4)));     // or.b #$19,(a4)
    x68t_put(0x016ffc, immop(ORI, 'b', 0x19, post(6)));    // or.b #$19,(a6)+
    set_w(FIRST, 0x1000);
    set_w(END, 0x1000);
    qv_set_a(qvm_cpu, 3, 0x10e001);
    qv_set_a(qvm_cpu, 4, 0x10e002);
    qv_set_a(qvm_cpu, 6, 0x10e004);
    hx_result r = run(0x016ff4);
    ASSERT_TRUE(r.returned && r.balanced);
    EXPECT_EQ(b(0x10e000), 0x19);
    EXPECT_EQ(b(0x10e002), 0x19);
    EXPECT_EQ(b(0x10e004), 0x19);
    EXPECT_EQ(qv_a(qvm_cpu, 6), 0x10e005u);
    EXPECT_EQ(w(C22), 3584) << "the kind 6 root closed";
    EXPECT_TRUE(x68t_traps.empty());
}

TEST_F(KindTableCode, TheBytesBeforeTheTimedChaseRunOnIntoIt) {
    fresh_real({0x021fb0, 0x022010}, {0x0227f2, 0x032f0c});
    uint32_t a = 0x021fb0;
    for (int i = 0; i < 22; i++) a = x68t_put(a, immop(ORI, 'b', 1, dn(3)));   // or.b #1,d3
    a = x68t_put(a, immop(ORI, 'w', 0x0100, absl(0x10e000)));                  // or.w #$100,$10e000
    ASSERT_EQ(a, 0x022010u);
    qv_set_d(qvm_cpu, 3, uint32_t(0x10));
    set_w(MIRROR + 0x1100 - 94, 7);
    record(0x1100);
    hx_result r = run(0x021fb0);
    ASSERT_TRUE(r.returned && r.balanced);
    EXPECT_EQ(qv_d(qvm_cpu, 3), 0x11u);
    EXPECT_EQ(w(0x10e000), 0x0100);
    EXPECT_EQ(w(MIRROR + 0x1100 - 94), 6) << "the timed chase ran";
    EXPECT_EQ(r.insns, 23 + 9 + 1);
    EXPECT_TRUE(x68t_traps.empty());
}

}  // namespace

}  // namespace kind_table_code_test
