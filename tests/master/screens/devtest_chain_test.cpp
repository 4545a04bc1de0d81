// Developer page 2 through its real line steppers, the switch cursor, the
// lever dead zone and the test-object writers (master_lookup_long stubbed).
#include <gtest/gtest.h>

#include "tests/master/screens/devtest_fixture.h"

extern const qv_fn_desc master_test_steppers_fns[];
extern const uint32_t master_test_steppers_fns_n;
extern const qv_fn_desc master_test_cursor_b_fns[];
extern const uint32_t master_test_cursor_b_fns_n;
extern const qv_fn_desc master_devtest_objects_fns[];
extern const uint32_t master_devtest_objects_fns_n;

namespace devtest_chain_test {

namespace {

using mt::set_l;
using mt::set_w;
using mt::w;

constexpr uint32_t LIST = 0x208200;

TEST(DevtestChain, Page2StepsItsWordsAndDrawsTheObjectOfItsChoice) {
    hx_fresh();
    ASSERT_TRUE(dt::register_pages());
    ASSERT_TRUE(dt::register_routines());
    ASSERT_TRUE(hx_register(qvm_rt, master_test_steppers_fns, master_test_steppers_fns_n));
    ASSERT_TRUE(hx_register(qvm_rt, master_test_cursor_b_fns, master_test_cursor_b_fns_n));
    ASSERT_TRUE(hx_register(qvm_rt, master_devtest_objects_fns, master_devtest_objects_fns_n));
    hx_stub(qvm_rt, 0x02A220, [] { qv_set_d<uint32_t>(qvm_cpu, 0, 0x01000000u | (qv_d(qvm_cpu, 0) & 0xFFFF)); });
    // Lines 0-7: the model, the four scaled words, the last word, the choice, the exit.
    const uint32_t lines[] = {0x003070, 0x0030A8, 0x0030EE, 0x003136, 0x00317E, 0x0031C8, 0x00322C, 0x00326E};
    for (uint32_t i = 0; i < 8; i++) hx_rom_l(BOARD_MASTER, 0x00304E + 4 * i, lines[i]);
    for (uint32_t i = 0; i < 10; i++) hx_rom_w16(BOARD_MASTER, 0x008A34 + 2 * i, 30);

    auto frame = [](uint16_t held, uint16_t pressed, uint8_t lever_new) {
        set_l(0x100824, LIST);
        set_w(0x100A10, held);
        set_w(0x100A12, pressed);
        set_w(0x100AC2, lever_new);
        dt::run(0x002FCE);
    };
    set_w(0x100C14, 2);
    set_w(0x902302, 40);
    set_w(0x90231C, 0x40);
    set_w(0x100AB2, 100);   // lever input 1 above the dead zone: the angle step of spin_b
    // Line 0: a press of bit 4 steps the model; the lever-driven object is drawn.
    frame(0x10, 0x10, 0);
    EXPECT_EQ(w(0x902302), 41);
    EXPECT_EQ(w(LIST + 2), 41);
    EXPECT_EQ(w(0x902310), 100) << "spin_b added the dead-zone step";
    // Line 6 flips the choice; from the next frame the free spin runs.
    frame(0, 0, 0x08);   // line 7
    frame(0, 0, 0x08);   // line 6
    EXPECT_EQ(w(0x902300), 6);
    EXPECT_EQ(w(0x902310), 300);
    frame(0x10, 0x10, 0);
    EXPECT_EQ(w(0x90230E), 1);
    EXPECT_EQ(w(0x902310), 300) << "the free spin with a step of 0 in the flipping frame";
    set_w(0x902304, 7);
    frame(0, 0, 0);
    EXPECT_EQ(w(0x902310), 307);
    // Line 4 (0x90231C -> 0x90230A): 16 times the operator's word; the object's z.
    frame(0, 0, 0x08);
    frame(0, 0, 0x08);
    frame(0x20, 0x20, 0);
    EXPECT_EQ(w(0x90231C), 0x3F);
    EXPECT_EQ(w(0x90230A), 0x3F0);
    EXPECT_EQ(w(LIST + 10), 0x3F0);
    EXPECT_EQ(w(LIST + 26), 0xFFFF);
    EXPECT_EQ(w(0x100C14), 2);
    // Line 7, the exit line: the page leaves in the same frame.
    frame(0, 0, 0x04);
    frame(0, 0, 0x04);
    frame(0, 0, 0x04);
    EXPECT_EQ(w(0x902300), 7);
    frame(0x10, 0x10, 0);
    EXPECT_EQ(w(0x100C14), 0);
}

}  // namespace

}  // namespace devtest_chain_test
