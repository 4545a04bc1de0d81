// Front-end screens of the first group as frame traces: the wait and the
// link-bit arbitration of s0_b / s1_b, s4_b's press window and coin hold,
// s2_b's 60 frames.
#include "tests/master/screens/fe_scene_fixture.h"

// Runs four emulated screen routines one call per frame and checks the words they leave in memory,
// the writes and calls they log and the registers they keep. The screens share the frame count at
// 0x902004 and the screen number at 0x101200, and a change of that number is how a test sees the
// hand-over. Each case seeds memory, runs a routine and reads the words back. Tests that loop over
// cases call SetUp themselves, so that a case does not inherit words from the one before.
extern const qv_fn_desc master_fe_screens_first_fns[];
extern const uint32_t master_fe_screens_first_fns_n;

namespace fe_screens_first_test {

namespace {

using mt::set_w;
using fes::w;

constexpr uint32_t S0B = 0x00730C, S1B = 0x007A12, S4B = 0x007B28, S2B = 0x008014;
constexpr uint32_t SCREEN = 0x101200, FRAMES = 0x902004, SECONDS = 0x902006, TICK = 0x902008, BUSY = 0x902002;
// LINK and PEER are word addresses; the bits that the arbitration looks at sit in their low bytes,
// 0x900221 and 0x900107.
constexpr uint32_t RETRY = 0x101244, LINK = 0x900220, PEER = 0x900106, CABINET = 0x900204;
constexpr uint32_t LINK_SCREEN = 0x901E90, OVERLAY = 0x901EC0, FLAGS_B = 0x900226;

class FeScreensFirst : public ::testing::Test {
protected:
    void SetUp() override {
        hx_fresh();
        ASSERT_TRUE(fes::register_except(master_fe_screens_first_fns, master_fe_screens_first_fns_n));
        hx_stub(qvm_rt, 0x0052E8);   // master_screen_nop
    }
    hx_result call(uint32_t screen) {
        hx_fill_registers(qvm_cpu);
        hx_result r = fes::run(screen);
        // Bit n of the first mask stands for Dn, of the second for An. 0xFF demands all eight data
        // registers back, 0xFE lets D0 change, and 0xFC lets D0 and D1 change. The check relies on
        // the known fill put in before the run.
        hx_expect_kept(qvm_cpu, screen == S4B ? 0xFE : screen == S2B ? 0xFF : 0xFC, 0x7F);
        return r;
    }
};

TEST_F(FeScreensFirst, LinkScreensWaitThenHandOverTo22) {
    struct k_t {
        uint32_t screen;
        uint16_t frames;
        bool hands_over;
    };
    // The limits are 10 and 60, tested before the count goes up. The results follow the sign bit
    // of the 16-bit difference, not a signed or unsigned comparison: 0x8009 - 10 = 0x7FFF hands
    // over, while 0x800A - 10 = 0x8000 keeps waiting.
    const k_t cases[] = {
        {S0B, 0, false}, {S0B, 9, false}, {S0B, 10, true}, {S0B, 0x8009, true}, {S0B, 0x800A, false},
        {S0B, 0xFFFF, false}, {S1B, 59, false}, {S1B, 60, true}, {S1B, 0x803B, true}, {S1B, 0x803C, false},
    };
    for (const k_t& k : cases) {
        SetUp();
        set_w(FRAMES, k.frames);
        set_w(SCREEN, 5);
        hx_result r = call(k.screen);
        EXPECT_EQ(w(0x900000), 2);
        EXPECT_EQ(w(0x900002), k.screen == S0B ? 0 : 1);
        EXPECT_EQ(w(OVERLAY), 0xFFFF);
        EXPECT_EQ(fes::called(), k.screen == S0B ? std::vector<uint32_t>{0x0052E8} : std::vector<uint32_t>{});
        if (k.screen == S0B) {
            EXPECT_EQ(w(0x101210), 49);
            EXPECT_EQ(w(0x101212), 1);
        }
        if (k.hands_over) {
            EXPECT_EQ(w(SCREEN), 22) << std::hex << k.frames;
            EXPECT_EQ(w(SECONDS), 20);
            EXPECT_EQ(w(TICK), 0);
            EXPECT_EQ(w(FRAMES), 0);
            EXPECT_EQ(w(LINK_SCREEN), 0);
        } else {
            EXPECT_EQ(w(SCREEN), 5) << std::hex << k.frames;
            // The cast is needed for 0xFFFF, where the count wraps to 0.
            EXPECT_EQ(w(FRAMES), uint16_t(k.frames + 1));
            EXPECT_EQ(w(LINK_SCREEN), 0xFFFF);
            EXPECT_EQ(r.insns, k.screen == S0B ? 6 + 1 + 7 : 3 + 7) << std::hex << k.frames;
        }
    }
    // The 11th call of a fresh s0_b hands over.
    SetUp();
    int calls = 0;
    // Counts 0 to 9 wait on calls 1 to 10, and call 11 finds 10. The bound of 100 ends the loop if
    // no hand-over comes.
    while (w(SCREEN) != 22 && calls < 100) {
        fes::run(S0B);
        calls++;
    }
    EXPECT_EQ(calls, 11);
}

TEST_F(FeScreensFirst, ArbitrationOfBit0OfTheOwnLinkByte) {
    struct k_t {
        uint16_t retry;
        uint8_t own;    // byte 0x900221
        uint8_t peer;   // byte 0x900107
        uint16_t cab;
        uint8_t own_after;
        uint16_t retry_after;
    };
    // The cabinet counts as a whole word: 0x100 has a zero low byte and still turns 0xFE into
    // 0xFF.
    const k_t cases[] = {
        // retry clear: equal bits 0 decide by the cabinet, different bits change nothing
        {0, 0x00, 0x00, 0, 0x00, 0}, {0, 0x00, 0x00, 1, 0x01, 0}, {0, 0x01, 0x01, 0, 0x00, 0},
        {0, 0xA5, 0x01, 7, 0xA5, 0}, {0, 0x00, 0x01, 0, 0x00, 0}, {0, 0x01, 0x00, 1, 0x01, 0},
        {0, 0xFE, 0xFE, 0x100, 0xFF, 0},
        // retry set: own bit 6 wins, then peer bit 6, else the retry is cleared and the bit-0 rule applies
        {0xFFFF, 0x40, 0x41, 0, 0x41, 0xFFFF}, {0xFFFF, 0xC2, 0x00, 1, 0xC3, 0xFFFF},
        {0x0001, 0x01, 0x40, 1, 0x00, 0x0001}, {0x0001, 0x81, 0xFF, 0, 0x80, 0x0001},
        {0xFFFF, 0x00, 0x00, 1, 0x01, 0}, {0xFFFF, 0x01, 0x00, 1, 0x01, 0},
    };
    for (const k_t& k : cases) {
        SetUp();
        set_w(FRAMES, 10);
        set_w(RETRY, k.retry);
        // The high bytes 0x3C and 0x5A are markers, so a change that spills out of the low byte
        // shows in the word comparison.
        set_w(LINK, uint16_t(0x3C00 | k.own));
        set_w(PEER, uint16_t(0x5A00 | k.peer));
        set_w(CABINET, k.cab);
        hx_writes.clear();
        call(S0B);
        EXPECT_EQ(w(LINK), uint16_t(0x3C00 | k.own_after))
            << std::hex << k.retry << " " << int(k.own) << " " << int(k.peer) << " " << k.cab;
        EXPECT_EQ(w(RETRY), k.retry_after) << std::hex << k.retry << " " << int(k.own);
        EXPECT_EQ(w(PEER), uint16_t(0x5A00 | k.peer));
        EXPECT_EQ(w(SCREEN), 22);
        std::set<uint32_t> expect{0x900000, 0x900002, OVERLAY, 0x101210, 0x101212, LINK_SCREEN,
                                  SCREEN,   TICK,     SECONDS, FRAMES};
        // Some rows change neither the link byte nor the retry word, so these two join the
        // expected set only if they were written. A write to the word address 0x900220 would still
        // fail the comparison.
        for (const hx_write_rec& r : hx_writes) {
            if (r.addr == 0x900221) expect.insert(0x900221);
            if (r.addr == RETRY) expect.insert(RETRY);
        }
        EXPECT_EQ(fes::written(), expect);
    }
}

TEST_F(FeScreensFirst, S4bPressWindowCoinHoldAndHandOver) {
    struct k_t {
        uint16_t press;
        int press_call;   // the call with the press (0: none)
        int ends_on;
    };
    // Bits 4 and 5 count as a press: 0xFFCF has all the other bits set and still runs to call 240.
    // A press on call 119 comes one call too early.
    for (k_t k : {k_t{0x10, 119, 240}, k_t{0x10, 120, 120}, k_t{0x20, 150, 150}, k_t{0xFFCF, 130, 240},
                  k_t{0, 0, 240}}) {
        SetUp();
        set_w(0x900288, 3);
        set_w(0x90028C, 0);
        set_w(SCREEN, 4);
        set_w(0x100890, 0x1234);
        int n = 0;
        while (w(SCREEN) == 4 && n < 300) {
            n++;
            // The press lasts for one call only; n starts at 1 here, so a press_call of 0 never
            // matches.
            set_w(0x100A12, n == k.press_call ? k.press : 0);
            hx_writes.clear();
            call(S4B);
            if (n == 1) {
                EXPECT_EQ(w(0x90028C), 1);
                EXPECT_EQ(w(0x900288), 0);
                EXPECT_EQ(w(0x100890), 0);
            }
            if (n == 2) {
                set_w(0x900288, 7);   // later coins are left alone
            }
            if (w(SCREEN) == 4) {
                EXPECT_EQ(w(BUSY), 0xFFFF);
                EXPECT_EQ(w(0x900002), 4);
            }
        }
        EXPECT_EQ(n, k.ends_on) << std::hex << k.press << " " << k.press_call;
        EXPECT_EQ(w(SCREEN), 9);
        EXPECT_EQ(w(0x900002), 11);
        EXPECT_EQ(w(FRAMES), 0);
        EXPECT_EQ(w(BUSY), 0);
        EXPECT_EQ(w(0x900288), 7);
        // the last call writes sub-command 4, then 11
        std::vector<uint32_t> subs;
        for (const hx_write_rec& r : hx_writes)
            if (r.addr == 0x900002) subs.push_back(r.value);
        EXPECT_EQ(subs, (std::vector<uint32_t>{4, 11}));
        std::set<uint32_t> last = fes::written();
        EXPECT_TRUE(last.count(FLAGS_B));
        EXPECT_FALSE(last.count(SECONDS) || last.count(TICK));
    }
}

TEST_F(FeScreensFirst, S2bIsBusy59FramesAndHandsOverOnThe60th) {
    set_w(SCREEN, 2);
    set_w(FLAGS_B, 0x55);
    int n = 0;
    while (w(SCREEN) == 2 && n < 100) {
        n++;
        // Set again before each call because a busy frame clears it; otherwise the value after the
        // last call could not show that the hand-over frame left it alone.
        set_w(FLAGS_B, 0x55);
        hx_writes.clear();
        hx_result r = call(S2B);
        EXPECT_EQ(w(0x900002), 2);
        EXPECT_EQ(w(OVERLAY), 0);
        if (w(SCREEN) == 2) {
            EXPECT_EQ(w(FLAGS_B), 0);
            EXPECT_EQ(w(BUSY), 0xFFFF);
            EXPECT_EQ(r.insns, 13);
        }
    }
    EXPECT_EQ(n, 60);
    EXPECT_EQ(w(SCREEN), 11);
    EXPECT_EQ(w(FLAGS_B), 0x55) << "not cleared on the hand-over frame";
    EXPECT_EQ(w(SECONDS), 20);
    EXPECT_EQ(w(FRAMES), 0);
    EXPECT_EQ(w(BUSY), 0);
    EXPECT_EQ(hx_calls.size(), 60u);
}

}  // namespace

}  // namespace fe_screens_first_test
