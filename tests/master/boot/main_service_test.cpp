// The prompt screen of the main loop (master_frame_service) and its
// after-screen, run one frame per call with the rest of the program stubbed.
#include "tests/master/main_fixture.h"

namespace main_service_test {

namespace {

class FrameService : public ::testing::Test {
protected:
    void SetUp() override {
        hx_fresh();
        ASSERT_TRUE(mt::register_road());
        mt::stub_all();
        mt::set_w(0x100890, 1);
        mt::set_w(0x100892, 1);
        mt::set_w(0x900000, 7);   // the slave command shown before the prompt
        mt::set_w(0x900002, 3);
        mt::set_w(0x100900, 12);
        // Lever bytes at their calibration values.
        mt::dp(0xA00015, 0x80);
        mt::dp(0xA00017, 0x80);
        mt::set_w(0x9002C4, 0x80);
        mt::set_w(0x9002C6, 0x80);
    }
    // One frame of the service; the list pointer is reset as a pass would.
    void frame() {
        mt::set_l(0x100824, 0x208200);
        hx_result r = hx_run(qvm_rt, 0x001526, {.on_yield = {}, .sp = mt::SP});
        ASSERT_TRUE(r.returned);
        ASSERT_TRUE(r.balanced);
    }
    void start() {
        mt::set_w(0x900106, 0x20);
        frame();
    }
    uint8_t hold() { return uint8_t(hx_peek(BOARD_MASTER, 0x10C008, 1)); }
    void expect_slave_cmd(uint16_t cmd, uint16_t sub) {
        EXPECT_EQ(mt::w(0x900000), cmd);
        EXPECT_EQ(mt::w(0x900002), sub);
    }
};

TEST_F(FrameService, NothingWithoutTheWordsOrTheOtherCabinetsBit) {
    struct { uint16_t w890, w892, link; } cases[] = {{0, 1, 0x20}, {1, 0, 0x20}, {1, 1, 0xDF}};
    for (auto k : cases) {
        SetUp();
        mt::set_w(0x100890, k.w890);
        mt::set_w(0x100892, k.w892);
        mt::set_w(0x900106, k.link);
        mt::set_w(0x10C008, 0xFF00);
        frame();
        EXPECT_EQ(hold(), 0);
        EXPECT_EQ(mt::w(0x901EB2), 0);
        expect_slave_cmd(7, 3);
        EXPECT_TRUE(hx_calls.empty());
    }
}

TEST_F(FrameService, PromptStartsWithItsDspRecordAndSavedCommand) {
    start();
    EXPECT_EQ(mt::w(0x901EB2), 899) << "900 frames, this one counted";
    EXPECT_EQ(mt::w(0x901EE2), 1);
    EXPECT_EQ(hold(), 0xFF);
    expect_slave_cmd(2, 17);
    EXPECT_EQ(mt::w(0x10C00A), 7);
    EXPECT_EQ(mt::w(0x10C00C), 3);
    const uint16_t rec[] = {0x0100, 224, 32766, 0xFF00, 0xFF00, 0xFF00, 256, 256, 256, 256, 0xFF00, 0xFFFF};
    for (uint32_t i = 0; i < 12; i++) EXPECT_EQ(mt::w(0x208200 + 2 * i), rec[i]) << i;
    EXPECT_EQ(mt::l(0x100824), 0x208216u) << "left on the end word";
    // Later frames need only the timer: the other cabinet's bit may go.
    mt::set_w(0x900106, 0);
    frame();
    EXPECT_EQ(mt::w(0x901EB2), 898);
    EXPECT_EQ(hold(), 0xFF);
}

TEST_F(FrameService, ButtonsCountOnlyOnceTheTimerIsBelow840) {
    start();
    int frames = 1;
    while (mt::w(0x901EB2) != 0) {
        mt::set_w(0x100A02, 0x10);
        frame();
        frames++;
        if (mt::w(0x100900) == 0) break;
    }
    // The button is pressed from frame 2 on; the frame that finds 839 accepts.
    EXPECT_EQ(frames, 62);
    EXPECT_EQ(mt::w(0x100900), 0);
    EXPECT_EQ(mt::w(0x900220), 65);
}

TEST_F(FrameService, AcceptOnTimeOut) {
    start();
    for (int i = 0; i < 898; i++) frame();
    EXPECT_EQ(mt::w(0x901EB2), 1);
    EXPECT_EQ(mt::w(0x100900), 12);
    mt::set_w(0x101200, 4);
    mt::set_w(0x902004, 9);
    frame();
    EXPECT_EQ(mt::w(0x901EB2), 0);
    EXPECT_EQ(hold(), 0) << "the accepting pass runs the state";
    EXPECT_EQ(mt::w(0x100900), 0);
    EXPECT_EQ(mt::w(0x101200), 0);
    EXPECT_EQ(mt::w(0x902004), 0);
    EXPECT_EQ(mt::w(0x100892), 0);
    EXPECT_EQ(mt::w(0x100890), 1);
    EXPECT_EQ(mt::w(0x900220), 65);
    EXPECT_EQ(mt::w(0x100810), 1);
    EXPECT_EQ(mt::w(0xA00A02), 0x40);
    ASSERT_EQ(hx_calls.size(), 3u);
    EXPECT_EQ(hx_calls[0].addr, 0x00E634u);
    EXPECT_EQ(hx_calls[1].addr, 0x01120Au);
    EXPECT_EQ(hx_calls[2].addr, 0x00271Au);
    // The prompt is over: the next frame does nothing (0x100892 is 0).
    frame();
    EXPECT_EQ(hold(), 0);
}

TEST_F(FrameService, DeclineRestoresTheCommandOrShowsTheAfterScreenInState36) {
    for (uint16_t state : {12, 36}) {
        SetUp();
        mt::set_w(0x100900, state);
        start();
        mt::dp(0xA00017, 0xA0);   // lever 2 well above its calibration: choice 0
        frame();
        EXPECT_EQ(mt::w(0x901EE2), 0);
        mt::set_w(0x100A02, 0x40);
        for (int i = 0; i < 60; i++) frame();
        EXPECT_EQ(mt::w(0x901EB2), 0) << "declined";
        EXPECT_EQ(mt::w(0x100890), 0);
        EXPECT_EQ(hold(), 0xFF) << "the declining pass skips the state";
        EXPECT_EQ(mt::w(0x100900), state);
        if (state != 36) {
            expect_slave_cmd(7, 3);
            EXPECT_EQ(mt::w(0x901EB4), 0);
            continue;
        }
        expect_slave_cmd(2, 17);
        EXPECT_EQ(mt::w(0x901EB4), 180);
        for (int i = 0; i < 179; i++) {
            frame();
            ASSERT_EQ(hold(), 0xFF);
        }
        expect_slave_cmd(2, 19);
        EXPECT_EQ(mt::w(0x901EB4), 1);
        frame();
        EXPECT_EQ(mt::w(0x901EB4), 0);
        expect_slave_cmd(7, 3);
        frame();
        EXPECT_EQ(hold(), 0) << "after the after-screen the words keep the prompt off";
    }
}

struct lever_case {
    uint8_t lever1, lever2;   // calibration 0x80 for both
    uint16_t before, after;
};

TEST_F(FrameService, LeversChooseOutsideTheirDeadZone) {
    const lever_case cases[] = {
        {0x80, 0x80, 0, 0}, {0x8E, 0x72, 1, 1},  // within 14 counts: unchanged
        {0x8F, 0x80, 1, 0}, {0x71, 0x80, 0, 1},  // one count outside: 0 above, 1 below
        {0xA0, 0x60, 1, 1}, {0xA0, 0x60, 0, 0},  // equal and opposite: unchanged
        {0x90, 0x7E, 1, 0}, {0x20, 0xA0, 0, 1},  // the sum decides
    };
    for (const lever_case& k : cases) {
        SetUp();
        start();
        mt::set_w(0x901EE2, k.before);
        mt::dp(0xA00015, k.lever1);
        mt::dp(0xA00017, k.lever2);
        frame();
        EXPECT_EQ(mt::w(0x901EE2), k.after) << std::hex << int(k.lever1) << " " << int(k.lever2);
    }
    // The difference is taken modulo 256: 0x05 against 0xF0 is 21 counts up.
    SetUp();
    mt::set_w(0x9002C4, 0xF0);
    start();
    mt::dp(0xA00015, 0x05);
    frame();
    EXPECT_EQ(mt::w(0x901EE2), 0);
}

}  // namespace

}  // namespace main_service_test
