// The controls reader (thresholds, negated axes, press edges) and the
// start-up check with the test-mode loop.
#include "tests/slave/slave_fixture.h"

namespace controls_test_loop_test {

namespace {

constexpr uint32_t PAGE = 0x030000;   // test page n at PAGE + 0x10 n (stubs)

void read_once() {
    hx_run_returning(qvs_rt, st::READ_CONTROLS, st::SP);
}

// The first two channels give calibration minus value, the last two value minus calibration. The
// thresholds apply to the signed result: 18 and up sets the high bit, -19 and down the low bit, so
// 17 and -18 set nothing.
TEST(SlaveControls, AxesAndTheirDirectionBitsAtTheThresholds) {
    struct Case {
        int channel;          // 0-3
        uint8_t value;
        uint16_t calibration;
        int16_t axis;
        uint16_t dir_a, dir_b;
    };
    // The pairs sit one step either side of a threshold. On channel 2, 146 - 128 = 18 sets bit 0
    // of word A while 145 gives 17 and no bit; on channel 0, 128 - 147 = -19 sets bit 2.
    const Case cases[] = {
        {2, 145, 128, 17, 0, 0},       {2, 146, 128, 18, 1, 0},       {2, 110, 128, -18, 0, 0},
        {2, 109, 128, -19, 2, 0},      {0, 200, 128, -72, 4, 0},      {0, 60, 128, 68, 8, 0},
        {0, 111, 128, 17, 0, 0},       {0, 147, 128, -19, 4, 0},      {1, 110, 128, 18, 0, 8},
        {1, 146, 128, -18, 0, 0},      {3, 146, 128, 18, 0, 1},       {3, 109, 128, -19, 0, 2},
        {2, 255, 300, -45, 2, 0},      {0, 0, 300, 300, 8, 0},   // nothing clamped
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.channel << " " << int(k.value) << " " << k.calibration);
        // Bits left by the case before would count as held, and the press words below would then
        // differ from the direction words.
        hx_fresh();
        ASSERT_TRUE(st::program({st::READ_CONTROLS}));
        // An input equal to its calibration gives axis 0, so only the channel under test can set a
        // bit.
        for (int n = 0; n < 4; n++) {
            st::dp(0xA00010 + 2 * n, 128);
            st::set_w(0x9002C0 + 2 * n, 128);
        }
        st::dp(0xA00010 + 2 * k.channel, k.value);
        st::set_w(0x9002C0 + 2 * k.channel, k.calibration);
        read_once();
        EXPECT_EQ(int16_t(st::w(0x10A00A + 2 * k.channel)), k.axis);
        EXPECT_EQ(st::w(0x10A012), k.dir_a);
        EXPECT_EQ(st::w(0x10A016), k.dir_b);
        EXPECT_EQ(st::w(0x10A014), k.dir_a) << "new bits are presses";
        EXPECT_EQ(st::w(0x10A018), k.dir_b);
        // On a first read the state and the presses of word B are equal, so these two lines do not
        // tell which register holds which.
        EXPECT_EQ(qv_d(qvs_cpu, 1) & 0xFFFF, k.dir_b);
        EXPECT_EQ(qv_d(qvs_cpu, 0) & 0xFFFF, k.dir_b);
    }
}

TEST(SlaveControls, PressesAreTheBitsNewSinceTheLastRead) {
    hx_fresh();
    ASSERT_TRUE(st::program({st::READ_CONTROLS}));
    for (int n = 0; n < 4; n++) {
        st::dp(0xA00010 + 2 * n, 128);
        st::set_w(0x9002C0 + 2 * n, 128);
    }
    st::dp(0xA00010, 60);   // axis 0 68, high: bit 3 of word A
    // The last read's buttons: 0x06 now against 0x05 before leaves 0x02 as the press. Bit 2 was
    // already down, and the release of bit 0 is not reported.
    st::set_w(0x10A000, 0x05);
    st::dp(0xA00000, 0x06);
    hx_result r = hx_run_returning(qvs_rt, st::READ_CONTROLS, st::SP);
    EXPECT_EQ(st::w(0x10A000), 0x06);
    EXPECT_EQ(st::w(0x10A002), 0x02);
    EXPECT_EQ(st::w(0x10A012), 8);
    EXPECT_EQ(st::w(0x10A014), 8);
    read_once();   // held: no press again
    EXPECT_EQ(st::w(0x10A002), 0);
    EXPECT_EQ(st::w(0x10A012), 8);
    EXPECT_EQ(st::w(0x10A014), 0);
    std::set<uint32_t> out = hx_written_outside(0x10A000, 0x10A01A);
    for (uint32_t a : {0x10D00Cu, 0x10D00Du, 0x10D00Eu, 0x10D00Fu}) out.erase(a);
    for (uint32_t a = st::SP - 4; a < st::SP; a++) out.erase(a);
    EXPECT_TRUE(out.empty());
    // r is still the result of the first read; the held read does not replace it.
    EXPECT_EQ(r.insns, 6 + 18 + 1 + 8 + 4 + 1 + 4 + 4 + 12 + 1) << "axis 0 high, the others at rest";
}

// The test loop from the reset vector with a test blank handler and pages
// on stubs.
void boot_test_loop(uint16_t mode, std::function<void()> page = {}) {
    hx_fresh();
    hx_actions actions;
    hx_addrs extra;
    for (uint32_t n = 0; n < 16; n++) {
        extra.v.push_back(PAGE + 0x10 * n);
        if (page) actions[PAGE + 0x10 * n] = page;
    }
    ASSERT_TRUE(st::program({st::TEST_LOOP}, extra, actions));
    ASSERT_TRUE(st::vblank_handler());
    std::vector<uint32_t> table;
    // All 16 entries point at stubs, so whatever the low four bits select lands on a page that can
    // be counted.
    for (uint32_t n = 0; n < 16; n++) hx_rom_l(BOARD_SLAVE, st::TEST_PAGE_TABLE + 4 * n, PAGE + 0x10 * n);
    st::vectors(st::TEST_LOOP);
    st::power_on();
    st::set_w(0x900010, mode);
}

TEST(SlaveTestLoop, StartModeZeroReturnsAfterTheWaitAndOnePolls) {
    hx_fresh();
    ASSERT_TRUE(st::program({st::TEST_LOOP}));
    int keep_alive = 0;
    hx_watch(qvs_rt, HX_WRITES, 0x1E6000, 0x1E6002, [&](const hx_access&) { keep_alive++; });
    hx_result r = hx_run_returning(qvs_rt, st::TEST_LOOP, st::SP);
    EXPECT_EQ(keep_alive, 1001);
    // One instruction before the wait, two in each of the 1001 passes and three after it, 2006 in
    // all.
    EXPECT_EQ(r.insns, 1 + 1001 * 2 + 3);
    EXPECT_EQ(qv_d(qvs_cpu, 0) & 0xFFFF, 0u);
    // Start mode 1 for a while: polls every two passes, returns on the first 0.
    keep_alive = 0;
    // The watch set for the first run is still counting, so resetting the counter is enough.
    st::set_w(0x900010, 1);
    hx_opts o;
    o.sp = st::SP;
    o.per_slice = 95;
    o.on_yield = [](int slice) {
        // 200 slices of 95 come to about 19000 instructions, far beyond the 2006 of the wait, so
        // the mode changes while the loop is polling.
        if (slice == 200) st::set_w(0x900010, 0);
    };
    r = hx_run(qvs_rt, st::TEST_LOOP, o);
    EXPECT_TRUE(r.returned);
    EXPECT_TRUE(r.balanced);
    EXPECT_GT(keep_alive, 1001 + 2 * 1000);
    EXPECT_EQ((keep_alive - 1001) % 2, 0) << "two passes a poll";
}

TEST(SlaveTestLoop, StartModeFromTwoUpDrawsThePageOfTheLowFourBitsEachFrame) {
    // As a signed word 0x8000 would be negative, so this mode also shows that "two and up" is an
    // unsigned comparison.
    boot_test_loop(0x8000, [] {
        st::append_entry({1, 0, 0, 0, 16, 16, 0, 0});
        st::append_entry({2, 0, 0, 0, 16, 16, 0, 0});
        st::append_entry({3, 0, 0, 0, 16, 16, 0, 0});
        // The loop stores the low word of d0 as the page left it; it is looked for at 0x718000
        // below.
        qv_set_d<uint16_t>(qvs_cpu, 0, 0x5A5A);
    });
    // 0x13 keeps only its low four bits, 3, which selects the stub at PAGE + 0x30.
    st::set_w(0x900014, 0x13);
    ASSERT_EQ(st::frames(10), 0);
    EXPECT_EQ(board_irq[BOARD_SLAVE].level[BOARD_SRC_VBLANK], 5);
    EXPECT_EQ((qv_sr_get(qvs_rt) >> 8) & 7, 0);
    EXPECT_GT(hx_calls_to(PAGE + 0x30), 5);
    EXPECT_EQ(hx_calls_to(PAGE + 0x30), int(st::w(st::TEST_BLANKS)) + 1) << "a page a blank, the last one waiting";
    // The page and the controls reader account for every logged call, so no other page was drawn.
    EXPECT_EQ(hx_calls.size(), size_t(hx_calls_to(PAGE + 0x30)) + hx_calls_to(st::READ_CONTROLS));
    EXPECT_EQ(st::w(0x714000), 0);
    EXPECT_EQ(st::w(0x714002), 1);
    EXPECT_EQ(st::w(0x714004), 0x102) << "the end mark";
    EXPECT_EQ(st::w(st::LIST_COUNT), 3);
    EXPECT_EQ(st::w(0x718000), 0x5A5A);
}

TEST(SlaveTestLoop, AnEmptyPageMarksTheWordBelowTheLinks) {
    boot_test_loop(2);
    // A value to recognise later, since a loop that wrote a link for an empty list would replace
    // it.
    st::set_w(0x714000, 7);
    ASSERT_EQ(st::frames(10), 0);
    // The mark goes to the last link, at 0x714000 + 2 * count - 2. Three entries put it at
    // 0x714004; a count of 0 puts it one word below the table.
    EXPECT_EQ(st::w(0x713FFE), 0x100);
    EXPECT_EQ(st::w(0x714000), 7) << "the link words keep what they held";
    EXPECT_EQ(st::w(st::LIST_COUNT), 0);
}

}  // namespace

}  // namespace controls_test_loop_test
