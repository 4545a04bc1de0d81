// Developer page launcher: the test switch and developer test mode, the wait
// for the developer menu, the menu cursor and the six-frame Gun press, and
// the messages.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "host/kbrd_dev.h"

namespace devpage_test {

namespace {

struct DevPageTest : ::testing::Test {
    uint8_t in[16];
    void SetUp() override {
        std::memset(&board_mem, 0, sizeof board_mem);
        board_frame = 100;
        board_set_test_mode(false);
        board_test_mode_taken = false;
        std::memset(in, 0xFF, sizeof in);
        in[3] = 0xDF;
    }
    void TearDown() override { kbrd_dev_launch(KBRD_DEV_OFF); }
    uint16_t& page_word() { return board_mem.mwork[(0x100C14 - 0x100000) >> 1]; }
    uint16_t& shown_word() { return board_mem.shared[0x14 >> 1]; }
    uint16_t& cursor_word() { return board_mem.shared[0x2200 >> 1]; }
    // One frame: the launcher on a fresh idle record; returns its messages.
    std::string frame() {
        std::memset(in, 0xFF, sizeof in);
        in[3] = 0xDF;
        testing::internal::CaptureStderr();
        kbrd_dev_apply(in);
        board_frame++;
        return testing::internal::GetCapturedStderr();
    }
};

TEST_F(DevPageTest, NothingAskedLeavesEverythingAlone) {
    EXPECT_EQ(frame(), "");
    EXPECT_EQ(in[3], 0xDF);
    EXPECT_FALSE(board_test_mode);
}

TEST_F(DevPageTest, DeveloperMenuWaitsForTheRedirectAndPage0) {
    kbrd_dev_launch(KBRD_DEV_MENU);
    EXPECT_TRUE(board_test_mode);
    page_word() = 0;
    shown_word() = 0;
    EXPECT_EQ(frame(), "");   // the master has not been redirected yet
    EXPECT_EQ(in[3], 0xDE);   // test switch on (active low)
    EXPECT_EQ(in[2], 0xFF);
    board_test_mode_taken = true;
    shown_word() = 4;         // the slave still shows another page
    EXPECT_EQ(frame(), "");
    shown_word() = 0;
    EXPECT_EQ(frame(), "[DEBUG] developer menu up (frame 102)\n");
    EXPECT_EQ(cursor_word(), 0);
    for (int i = 0; i < 10; i++) {
        EXPECT_EQ(frame(), "");
        EXPECT_EQ(in[3], 0xDE);   // the test switch stays on
        EXPECT_EQ(in[2], 0xFF);   // no press
    }
}

TEST_F(DevPageTest, MenuLineIsChosenWithASixFramePress) {
    cursor_word() = 7;
    kbrd_dev_launch(3);
    board_test_mode_taken = true;
    page_word() = 2;   // a developer page still up
    EXPECT_EQ(frame(), "");
    EXPECT_EQ(cursor_word(), 7);
    page_word() = 0;
    int pressed = 0;
    std::string msg;
    for (int i = 0; i < 12 && msg.empty(); i++) {
        msg = frame();
        EXPECT_EQ(in[3], 0xDE);
        if (!(in[2] & 0x20)) pressed++;
        EXPECT_EQ(in[2] | 0x20, 0xFF);   // only the Gun bit
        if (pressed == 3) page_word() = 5;   // the master takes the press
    }
    EXPECT_EQ(cursor_word(), 3);
    EXPECT_EQ(pressed, 6);
    EXPECT_EQ(msg, "[DEBUG] developer menu line 3 up (frame 107, page 5)\n");
    EXPECT_EQ(frame(), "");
    EXPECT_EQ(in[2], 0xFF);

    // Off again: the test mode goes off and the inputs are left alone.
    kbrd_dev_launch(KBRD_DEV_OFF);
    EXPECT_FALSE(board_test_mode);
    EXPECT_EQ(frame(), "");
    EXPECT_EQ(in[3], 0xDF);
    // Out-of-range choices ask nothing.
    kbrd_dev_launch(8);
    EXPECT_FALSE(board_test_mode);
    EXPECT_EQ(kbrd_dev.phase, KBRD_DEV_IDLE);
}

}  // namespace

}  // namespace devpage_test
