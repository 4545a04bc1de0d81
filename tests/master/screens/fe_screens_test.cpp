// The front-end screens: the choice screens of pictures 2 and 4, the model
// screen of picture 3, the start and end screens of pictures 0 and 1 and the
// countdown choice screens of pictures 7, 9 and 10, over synthetic ROM tables
// and stubs for the routines of other files.
#include "tests/master/screens/fe_fixture.h"

namespace fe_screens_test {

using namespace fe;

namespace {

// The step tables of the two choice screens, as the ROM holds them.
void choice_tables() {
    // Entries 0 and 3 hold the same address, the one where a step without effect ends. The lever
    // values 1 and 2 reach the two real steps.
    const uint32_t four[4] = {0x00575A, 0x00575C, 0x0057A8, 0x00575A};
    const uint32_t two[4] = {0x0059EA, 0x0059FE, 0x005A18, 0x0059EA};
    for (uint32_t i = 0; i < 4; i++) {
        rom_l(0x00574A + 4 * i, four[i]);
        rom_l(0x0059CE + 4 * i, two[i]);
    }
    // Two pointers lead to two words: choice 0 gives screen 11 and choice 1 gives screen 12.
    rom_l(0x0059DE, 0x0059E6);
    rom_l(0x0059E2, 0x0059E8);
    rom_w(0x0059E6, 11);
    rom_w(0x0059E8, 12);
}

class FeScreens : public Fe {
protected:
    void SetUp() override {
        Fe::SetUp();
        stub_callees();
        choice_tables();
        // Moves the record 0x100 bytes into the table, which is why the tests look for the record
        // tick at RECORDS + 0x100 + 16.
        poke(RECORD_OFFSET, 0x0100);
    }
    // Bit 0 of the link byte makes this cabinet the leader. The whole byte is replaced, so a test
    // that needs other link bits must set them itself afterwards.
    void leader(bool on) { poke_b(LINK_FLAGS, on ? 0x01 : 0x00); }
};

// ---- pictures 2 and 4 ----------------------------------------------------------------

TEST_F(FeScreens, ChoiceOfFourIgnoresPressesInTheFirstNineteenFramesThenConfirms) {
    leader(true);
    poke(SECONDS, 10);
    // The press is set again before each frame because the screen erases it; frame 19 is the last
    // one in which it is lost.
    for (int f = 1; f <= 19; f++) {
        poke(PRESSED, 0x30);
        run(0x005670);
        ASSERT_EQ(peek(PRESSED), 0) << f;
        ASSERT_EQ(peek(FE_SCREEN), 0) << f;
    }
    EXPECT_EQ(peek(SLAVE_CMD), 2);
    EXPECT_EQ(peek(SLAVE_SUBCMD), 2);
    EXPECT_EQ(peek(FE_OVERLAY), 0xFFFF);
    EXPECT_EQ(peek(RECORDS + 0x100 + 16), 10) << "the record tick";
    // Without this the sound check below could not tell the confirming frame from the ones before
    // it.
    clear_logs();
    poke(PRESSED, 0x10);
    run(0x005670);
    // Bit 7 of the option word marks the choice as confirmed, and the low bits hold the choice.
    EXPECT_EQ(peek(OPTION) & 0x80, 0x80);
    EXPECT_EQ(peek(FE_SCREEN), 7);
    EXPECT_EQ(peek(FRAMES), 0);
    EXPECT_EQ(sound(SOUND_23C), 0x00070040u);
    EXPECT_EQ(peek(LINK_OUT3), peek(OPTION)) << "the confirmed word goes to the other cabinet";
}

TEST_F(FeScreens, ChoiceOfFourStepsKeepTheConfirmBitAndIndexesZeroAndThreeDoNothing) {
    leader(true);
    poke(SECONDS, 10);
    // Past the quiet frames, so the steps are tried in the screen's later phase.
    poke(FRAMES, 30);
    struct row {
        uint16_t lever, before, after;
        bool sound8;
    };
    // The choice stays within 0 to 3, and a step that would leave the range changes nothing and
    // makes no sound. Bit 7 is kept: 0x0082 steps up to 0x0083, and 0x0080 does not step down.
    for (row r : {row{1, 0x0082, 0x0083, true}, row{1, 0x0083, 0x0083, false}, row{2, 0x0081, 0x0080, true},
                  row{2, 0x0080, 0x0080, false}, row{0, 0x0081, 0x0081, false}, row{3, 0x0081, 0x0081, false}}) {
        clear_logs();
        poke(OPTION, r.before);
        poke(LEVER_REPEAT, r.lever);
        run(0x005670);
        EXPECT_EQ(peek(OPTION), r.after) << r.lever << " " << r.before;
        EXPECT_EQ(!writes(SOUND_23C).empty(), r.sound8) << r.lever << " " << r.before;
        EXPECT_EQ(peek(LINK_OUT3), r.after);
        // The selection reset runs every frame of the leader.
        EXPECT_EQ(peek(0x901C32), 0);
    }
}

TEST_F(FeScreens, ChoiceOfFourConfirmsWhenTheSecondsTurnNegativeAndTheFollowerMirrors) {
    // Leader with 0 seconds and 59 frames: this tick leaves -1, confirmed at once.
    leader(true);
    poke(SECONDS, 0);
    poke(TICK, 59);
    poke(OPTION, 0x0002);
    run(0x005670);
    EXPECT_EQ(peek(SECONDS), 0xFFFF);
    EXPECT_EQ(peek(FE_SCREEN), 7);
    // Kept in a local because SetUp below starts the machine again. The follower is thus fed the
    // word the leader really published, not one made up for the test.
    uint16_t published = peek(LINK_OUT3);
    EXPECT_EQ(published, 0x0082);

    // The other cabinet: the peer word as the leader's run left it.
    SetUp();
    leader(false);
    poke(SECONDS, 5);
    // The peer's choice still lacks bit 7, so it is copied without a hand-over; only the published
    // 0x0082 ends the screen.
    poke(PEER3, 0x0002);
    run(0x005670);
    EXPECT_EQ(peek(OPTION), 0x0002);
    EXPECT_EQ(peek(FE_SCREEN), 0);
    poke(PEER3, published);
    run(0x005670);
    EXPECT_EQ(peek(OPTION), published);
    EXPECT_EQ(peek(FE_SCREEN), 7);
    EXPECT_EQ(peek(FRAMES), 0);
    EXPECT_EQ(peek(SECONDS), 5) << "no countdown";
    EXPECT_TRUE(writes(SOUND_23C).empty()) << "no sound 7";
}

TEST_F(FeScreens, ChoiceOfTwoSetsItsFlagsStepsOnNewBitsAndTakesTheNextScreenFromROM) {
    poke(0x9002A0, 1);
    poke(SECONDS, 3);
    // The starting value 0x18 has bits 3 and 4 set and must end as 0xC1, so the first frame both
    // clears and sets bits.
    poke_b(LINK_FLAGS, 0x18);
    run(0x0058A4);
    EXPECT_EQ(sound(SOUND_420), 0x00060040u) << "sound 6 in the first frame";
    EXPECT_EQ(peek_b(LINK_FLAGS), 0xC1);
    EXPECT_EQ(peek(0x100890), 1);
    EXPECT_EQ(peek(0x100892), 1);
    EXPECT_EQ(peek(SLAVE_SUBCMD), 4);
    EXPECT_EQ(peek(0x101210), 49);
    EXPECT_EQ(calls(SCREEN_NOP), 1);
    EXPECT_EQ(calls(LIST_FIXED_OBJECTS), 1);
    struct row {
        uint16_t code, before, after;
        bool sound8;
    };
    // The choice stays within 0 and 1, and codes 0 and 3 leave it alone. The sound is heard only
    // when the choice really changes.
    for (row r : {row{1, 0, 1, true}, row{1, 1, 1, false}, row{2, 1, 0, true}, row{2, 0, 0, false},
                  row{0, 1, 1, false}, row{3, 0, 0, false}}) {
        clear_logs();
        poke(0x90200A, r.before);
        poke(LEVER_NEW, r.code);
        run(0x0058A4);
        EXPECT_EQ(peek(0x90200A), r.after) << r.code << " " << r.before;
        EXPECT_EQ(!writes(SOUND_23C).empty(), r.sound8) << r.code << " " << r.before;
        EXPECT_TRUE(writes(SOUND_420).empty());
    }
    // A press in frame 19 is erased; in frame 20 it confirms choice 1: screen 12.
    poke(FRAMES, 18);
    poke(LEVER_NEW, 0);
    poke(0x90200A, 1);
    poke(PRESSED, 0x20);
    run(0x0058A4);
    EXPECT_EQ(peek(FE_SCREEN), 0);
    poke(PRESSED, 0x20);
    run(0x0058A4);
    EXPECT_EQ(peek(FE_SCREEN), 12);
    EXPECT_EQ(peek(FRAMES), 0);
    EXPECT_EQ(peek(0x901EC2), 0xFFFF);
    EXPECT_EQ(sound(SOUND_23C), 0x00070040u);
    // The seconds running out confirm choice 0: screen 11.
    poke(0x90200A, 0);
    // The hand-over has just put the frame count back to 0, so this also shows that negative
    // seconds confirm during the quiet frames.
    poke(SECONDS, 0xFFFF);
    run(0x0058A4);
    EXPECT_EQ(peek(FE_SCREEN), 11);
}

// ---- picture 3 -------------------------------------------------------------------------

constexpr uint32_t MODEL = 0x0A0000;

TEST_F(FeScreens, ModelScreenHandsOverInItsHundredEightiethFrameWithTheSceneTwice) {
    // The scene reaches its model routine through this ROM pointer, so pointing it at a stub lets
    // the test count how often the scene runs.
    rom_l(0x005B52, MODEL);
    stub({MODEL});
    poke_l(0x100824, 0x208200);
    poke_b(LINK_FLAGS, 0x01);
    // A recognisable value that must turn up in LINK_OUT2 on the hand-over frame.
    poke(0x100880, 0x4321);
    run(0x005A50);
    EXPECT_EQ(writes(0xA00424), std::vector<uint32_t>{0x001F0040});
    EXPECT_EQ(writes(0xA00423), std::vector<uint32_t>{0xA0});
    EXPECT_EQ(peek(0x90028C), 1);
    EXPECT_EQ(peek(SLAVE_SUBCMD), 3);
    EXPECT_EQ(peek(0x901EC8), 0xFFFF);
    // The frame count equals the number of runs up to 179, and the sound of the first frame must
    // not come back.
    for (int f = 2; f <= 179; f++) {
        clear_logs();
        run(0x005A50);
        ASSERT_TRUE(writes(0xA00424).empty());
        ASSERT_EQ(peek(FRAMES), f);
    }
    clear_logs();
    run(0x005A50);
    EXPECT_EQ(peek(FRAMES), 0);
    EXPECT_EQ(peek(FE_SCREEN), 6);
    EXPECT_EQ(peek(LINK_OUT4), 255);
    EXPECT_EQ(peek(LINK_OUT2), 0x4321) << "the seed for the other cabinet";
    // Earlier frames are not in this count, as the logs were cleared just before the run.
    EXPECT_EQ(calls(MODEL), 2) << "the scene runs twice in the hand-over frame";
}

TEST_F(FeScreens, ModelScreenWaitEndsOnThePeerOrAPressAndPostsNoPicture) {
    rom_l(0x005B52, MODEL);
    stub({MODEL});
    poke_l(0x100824, 0x208200);
    struct row {
        uint16_t peer;
        uint8_t press;
        bool ends;
        uint16_t link4;
    };
    // Either a peer word of 0x00FF or press bit 4 ends the wait, while bit 5 does not. When the
    // peer ends it, LINK_OUT4 keeps its 0x1111; a press of our own publishes 255.
    for (row r : {row{0x00FF, 0, true, 0x1111}, row{0, 0x10, true, 255}, row{0, 0x20, false, 0x1111}}) {
        SetUp();
        rom_l(0x005B52, MODEL);
        stub({MODEL});
        poke_l(0x100824, 0x208200);
        poke(LINK_OUT4, 0x1111);
        poke(PEER4, r.peer);
        poke_b(0x100A13, r.press);
        // This enters the screen at its wait, past the part that posts the picture and clears the
        // credits, hence the check below that those words are not written.
        run(0x005AB6);
        EXPECT_EQ(peek(FE_SCREEN), r.ends ? 6 : 0);
        EXPECT_EQ(peek(FRAMES), r.ends ? 0 : 1);
        EXPECT_EQ(peek(LINK_OUT4), r.link4);
        EXPECT_EQ(peek(0x901E88), 0xFFFF);
        // The scene runs once whether or not the wait ends, unlike the hand-over through the full
        // entry at 0x005A50, which runs it twice.
        EXPECT_EQ(calls(MODEL), r.ends ? 1 : 1);
        for (uint32_t a : {SLAVE_CMD, SLAVE_SUBCMD, 0x901EC8u, 0x90028Cu, 0x900288u}) EXPECT_TRUE(writes(a).empty());
    }
    // The timed part: the 180th frame ends it with 255.
    SetUp();
    rom_l(0x005B52, MODEL);
    stub({MODEL});
    poke_l(0x100824, 0x208200);
    // One frame short of the limit, so a single run reaches the 180th frame.
    poke(FRAMES, 179);
    run(0x005AB6);
    EXPECT_EQ(peek(FE_SCREEN), 6);
    EXPECT_EQ(peek(LINK_OUT4), 255);
}

// ---- pictures 0 and 1 ----------------------------------------------------------------

TEST_F(FeScreens, StartScreenSkipsASecondOnHeldSixWithExactlyOneNewPress) {
    struct row {
        uint16_t held, pressed;
        bool skip;
    };
    // Bit 6 must be held while exactly one of bits 4 and 5 is newly pressed; both together do not
    // skip.
    for (row r : {row{0x40, 0x20, true}, row{0x40, 0x10, true}, row{0x40, 0x30, false}, row{0x00, 0x20, false},
                  row{0x40, 0x00, false}}) {
        SetUp();
        poke(SECONDS, 7);
        poke(TICK, 10);
        poke(HELD, r.held);
        poke(PRESSED, r.pressed);
        run(0x005D24);
        EXPECT_EQ(peek(SECONDS), r.skip ? 6 : 7) << r.held << " " << r.pressed;
        // A skip starts the new second from tick 0, while an ordinary frame moves the tick from 10
        // to 11.
        EXPECT_EQ(peek(TICK), r.skip ? 0 : 11);
        EXPECT_EQ(peek(LINK_OUT2), 7) << "the seconds published before the skip";
        EXPECT_EQ(peek(SLAVE_SUBCMD), 0);
        EXPECT_EQ(peek(SLAVE_CMD), 2);
    }
}

TEST_F(FeScreens, StartScreenGoesToTheHandShakeOrToScreenFiveWhenTheSecondsRunOut) {
    poke(SECONDS, 7);
    // Bit 3 of the peer's word leads to the hand-shake, and it does so with seconds still left.
    poke(PEER, 0x0008);
    poke(0x101982, 0xFFFF);
    run(0x005D24);
    EXPECT_EQ(peek(FE_SCREEN), 16);
    // 0x101244 is the retry word that the link arbitration of s0_b tests, so that arbitration
    // starts with the retry set.
    EXPECT_EQ(peek(0x101244), 0xFFFF);
    EXPECT_EQ(peek(0x101982), 0);
    SetUp();
    poke(SECONDS, 0);
    // Tick 59 with 0 seconds makes this frame the one in which the seconds run out.
    poke(TICK, 59);
    poke(LINK_OUT3, 0x1234);
    run(0x005D24);
    EXPECT_EQ(peek(FE_SCREEN), 5);
    EXPECT_EQ(peek(SECONDS), 20);
    EXPECT_EQ(peek(TICK), 0);
    EXPECT_EQ(peek(LINK_OUT3), 0);
}

TEST_F(FeScreens, AfterAGameTheSecondLimitRunsOutIntoStateFiftyOneOrZero) {
    // The word at 0x100894 chooses the way out: 1 gives state 51 and leaves the screen number at
    // 9, 0 gives state 0 and screen 5.
    for (uint16_t work : {0, 1}) {
        SetUp();
        poke(0x101980, 1);
        poke(0x902022, 0);
        // With a limit of 0, the tick of this one frame is enough to run it out.
        poke(TICK, 59);
        poke(0x900204, 1);
        poke(FE_SCREEN, 9);
        poke(STATE, 44);
        poke(0x100894, work);
        poke_b(LINK_FLAGS, 0x08);
        run(0x005D24);
        EXPECT_EQ(peek(0x101980), 0);
        // The product is 0xFFFF for work 1 and 0 for work 0, so one line covers both ways out.
        EXPECT_EQ(peek(0x101982), 0xFFFF * work);
        if (work) {
            EXPECT_EQ(peek(STATE), 51);
            EXPECT_EQ(peek(LINK_OUT), 0x00C1);
            EXPECT_EQ(peek(LINK_OUT2), 1);
            EXPECT_EQ(peek(FE_SCREEN), 9);
        } else {
            EXPECT_EQ(peek(STATE), 0);
            EXPECT_EQ(peek(FE_SCREEN), 5);
            EXPECT_EQ(peek(SECONDS), 20);
            EXPECT_EQ(peek(0x100E00), 1);
            EXPECT_EQ(peek_b(LINK_FLAGS), 0x02);
            EXPECT_EQ(sound(SOUND_420), 0x00030082u);
        }
        EXPECT_EQ(peek(0x100E04), 2);
        EXPECT_EQ(peek(0x100E12), 2);
    }
    // Not run out: the limit is shown and published, and a peer bit 3 takes
    // the normal path to the hand-shake in the same frame.
    SetUp();
    poke(0x101980, 1);
    // Four seconds are left, so the time limit does not decide and the peer's bit 3 is acted on.
    poke(0x902022, 4);
    poke(PEER, 0x0008);
    run(0x005D24);
    EXPECT_EQ(peek(FE_SCREEN), 16);
    EXPECT_EQ(peek(STATE), 0);
}

TEST_F(FeScreens, EndScreenCountsWhileThePeerShowsBitThreeThenSetsTheDemoWord) {
    // Stale low bits are put in so that the 2 expected below shows a replaced word and not bits
    // added to it.
    poke(LINK_OUT, 0x00FF);
    poke(PEER, 0x0008);
    run(0x005F4E);
    EXPECT_EQ(peek(LINK_OUT), 2) << "the whole word";
    EXPECT_EQ(peek(0x901E94), 1);
    EXPECT_EQ(sound(SOUND_420), 0x00030040u);
    EXPECT_EQ(peek(0xA00090), 2) << "the mailbox posted";
    EXPECT_EQ(peek(0x900302), 40);
    EXPECT_EQ(call_order(), (std::vector<uint32_t>{VIEW_BLANK, SCREEN_NOP}));
    clear_logs();
    // The second frame only counts on; the sound belongs to the first one.
    run(0x005F4E);
    EXPECT_EQ(peek(0x901E94), 2);
    EXPECT_TRUE(writes(SOUND_420).empty());
    // Bit 3 is clear in both values, so both end the count. A nonzero peer word sets 0x100E00 to 1
    // and clears LINK_OUT2, while 0 sets it to 3 and leaves LINK_OUT2 at 0x7777.
    for (uint16_t peer : {0x0010, 0x0000}) {
        poke(0x901E94, 5);
        poke(LINK_OUT2, 0x7777);
        poke(PEER, peer);
        run(0x005F4E);
        EXPECT_EQ(peek(0x901E94), 0);
        EXPECT_EQ(peek(0x100E00), peer ? 1 : 3);
        EXPECT_EQ(peek(LINK_OUT2), peer ? 0 : 0x7777);
        EXPECT_EQ(sound(SOUND_420), 0x00030082u);
        EXPECT_EQ(peek(FE_SCREEN), 0);
    }
}

// ---- pictures 7, 9 and 10 --------------------------------------------------------------

struct countdown_screen {
    uint32_t entry, table, tick, stepper;
    uint32_t word;
    // For picture 10 the next screen comes from a ROM table, and the 33 in its row is the entry
    // for choice 3.
    uint16_t subcmd, next;
    int quiet;   // frames in which presses are ignored
};
constexpr uint32_t HANDLER = 0x0A2000;
// The 0 in the last row says that picture 10 has no stepper, and the leader test checks other
// calls for it. Its choice lives in OPTION_B and its quiet time lasts 59 frames instead of 19.
const countdown_screen SCREENS[] = {
    {0x0067DE, 0x0068CE, 0x006980, 0x0069C0, OPTION, 7, 8, 19},
    {0x007438, 0x007528, 0x0075D0, 0x007604, OPTION, 9, 20, 19},
    {0x0076C2, 0x0077E0, 0x007888, 0, OPTION_B, 10, 33, 59},
};

class FeCountdown : public FeScreens {
protected:
    void SetUp() override {
        // The base set-up must come first, since it starts the machine afresh and the tables and
        // stubs below are added to it.
        FeScreens::SetUp();
        for (const countdown_screen& s : SCREENS)
            for (uint32_t i = 0; i < 4; i++) rom_l(s.table + 4 * i, HANDLER + 4 * i);
        // The handlers raise the choice's low bits; the next-screen table of
        // picture 10.
        for (uint32_t i = 0; i < 4; i++) {
            // Handler i adds i to both option words, so the result shows which handler ran. The
            // index is captured by value because the loop variable is gone when the stub is
            // called.
            hx_stub(qvm_rt, HANDLER + 4 * i, [i] {
                poke(OPTION, uint16_t(peek(OPTION) + i));
                poke(OPTION_B, uint16_t(peek(OPTION_B) + i));
            });
            // The table gives 30 + choice, so the screen reached tells which choice was taken.
            rom_w(0x00779E + 2 * i, uint16_t(30 + i));
        }
    }
};

TEST_F(FeCountdown, LeaderTakesTheChoiceOnAPressAfterTheQuietFramesOrOnNegativeSeconds) {
    for (const countdown_screen& s : SCREENS) {
        SetUp();
        leader(true);
        poke(SECONDS, 5);
        // The lever is still 0 here, so handler 0 runs and adds nothing; the choice is 0 when the
        // quiet frames end.
        for (int f = 1; f <= s.quiet; f++) {
            poke(PRESSED, 0x30);
            run(s.entry);
            ASSERT_EQ(peek(FE_SCREEN), 0) << std::hex << s.entry << " " << f;
        }
        EXPECT_EQ(peek(SLAVE_SUBCMD), s.subcmd);
        EXPECT_EQ(peek(RECORDS + 0x100 + 16), 5) << "the record tick";
        // Lever and press come in the same frame to show the order: the handler raises the choice
        // to 1 before the decided bit makes it 0x0081.
        poke(LEVER_REPEAT, 1);
        poke(PRESSED, 0x20);
        clear_logs();
        run(s.entry);
        SCOPED_TRACE(testing::Message() << std::hex << s.entry);
        EXPECT_EQ(peek(s.word), 0x0081) << "handler 1 ran, then the decided bit";
        // Picture 10 reads its table at choice 1, which is 30 + 1 = 31.
        EXPECT_EQ(peek(FE_SCREEN), s.entry == 0x0076C2 ? 31 : s.next);
        EXPECT_EQ(peek(FRAMES), 0);
        EXPECT_EQ(sound(SOUND_23C), 0x00070040u);
        EXPECT_EQ(peek(LINK_OUT3), 0x0081);
        EXPECT_EQ(calls(HANDLER + 4), 1);
        if (s.stepper) {
            EXPECT_EQ(peek(0x101210), s.entry == 0x0067DE ? 135 : 134);
            EXPECT_EQ(calls(SCREEN_NOP), 1);
        } else {
            EXPECT_EQ(calls(LIST_FIXED_OBJECTS), 1);
        }
        // Entered with negative seconds: decided in the first frame, within the quiet frames.
        SetUp();
        leader(true);
        // A value well below zero, to show that any of the tested negative seconds decide and not
        // only the first one, 0xFFFF.
        poke(SECONDS, 0xFFF0);
        poke(s.word, 0x0002);
        run(s.entry);
        // Picture 10 clears its choice on its first frame: choice 0.
        bool ten = s.entry == 0x0076C2;
        EXPECT_EQ(peek(s.word), ten ? 0x0080 : 0x0082);
        EXPECT_EQ(peek(FE_SCREEN), ten ? 30 : s.next);
    }
}

TEST_F(FeCountdown, FollowerCopiesThePeersWordAndHandsOverOnItsDecidedBit) {
    for (const countdown_screen& s : SCREENS) {
        // The leader's run leaves its published word...
        SetUp();
        leader(true);
        poke(SECONDS, 0xFFFF);
        poke(s.word, 0x0003);
        // A frame count of 1 skips the first-frame clearing of picture 10, which would otherwise
        // wipe the 3 stored above.
        poke(FRAMES, 1);
        run(s.entry);
        uint16_t published = peek(LINK_OUT3);
        // An assertion that stops the test here, because the follower half means nothing without
        // the right published word.
        ASSERT_EQ(published, 0x0083);
        // ... which the follower reads as the peer's word.
        SetUp();
        leader(false);
        poke(SECONDS, 4);
        // The same choice without bit 7: the follower shows it but must stay on its screen.
        poke(PEER3, 0x0003);
        run(s.entry);
        EXPECT_EQ(peek(s.word), 0x0003);
        EXPECT_EQ(peek(FE_SCREEN), 0);
        poke(PEER3, published);
        run(s.entry);
        SCOPED_TRACE(testing::Message() << std::hex << s.entry);
        EXPECT_EQ(peek(s.word), 0x0083);
        // The follower of picture 10 finds 30 + 3 = 33 in the table from the copied choice, as the
        // leader would.
        EXPECT_EQ(peek(FE_SCREEN), s.entry == 0x0076C2 ? 33 : s.next);
        EXPECT_EQ(peek(FRAMES), 0);
        EXPECT_EQ(peek(SECONDS), 4);
        EXPECT_TRUE(writes(SOUND_23C).empty());
        // A follower copies the choice, so neither the handlers nor the fixed-object list may run
        // for it.
        for (uint32_t i = 0; i < 4; i++) EXPECT_EQ(calls(HANDLER + 4 * i), 0);
        EXPECT_EQ(calls(LIST_FIXED_OBJECTS), 0);
    }
}

TEST_F(FeCountdown, PictureTenClearsItsWordsOnTheFirstFrame) {
    leader(false);
    // A nonzero pattern in all four words makes the clearing visible.
    for (uint32_t a : {LEVER_REPEAT, OPTION_B, 0x100890u, 0x100892u}) poke(a, 0x5555);
    poke(PEER3, 0x0001);
    run(0x0076C2);
    EXPECT_EQ(peek(LEVER_REPEAT), 0);
    EXPECT_EQ(peek(0x100890), 0);
    EXPECT_EQ(peek(0x100892), 0);
    // The peer's word arrives after the clearing, so the option ends as 1 and not as 0.
    EXPECT_EQ(peek(OPTION_B), 0x0001);
    EXPECT_EQ(peek(FRAMES), 1);
}

TEST_F(FeCountdown, ScreensKeepTheRegistersTheyDoNotName) {
    for (const countdown_screen& s : SCREENS)
        for (bool lead : {true, false}) {
            // Each role gets its own fresh start, as the leader's run would leave a frame count
            // and an option behind.
            SetUp();
            leader(lead);
            poke(SECONDS, 5);
            hx_fill_registers(qvm_cpu);
            run(s.entry);
            // D0 and A0 changed; the countdown tick and the stepper also D1.
            hx_expect_kept(qvm_cpu, 0xFC, 0x7E);
        }
}

}  // namespace

namespace {

// The ROM tables of the choice and hand-shake screens held as functions:
// nothing runs them, but entered they do what their words decode to.
TEST_F(FeScreens, TableFunctionsRunTheirWordsAndEndAsTheirRowsSay) {
    // master_choice4_step_table: four ori.b #n,d0 words, then on into the lone rts.
    hx_fill_registers(qvm_cpu);
    hx_result r = run(0x00574A);
    // Four immediate ORs and the final rts make five instructions.
    EXPECT_EQ(r.insns, 5);
    // 0x5A | 0x5C | 0xA8 is 0xFE, and with the filled 0x11 the low byte becomes 0xFF; the upper
    // three bytes must stay, since the instructions are byte-sized.
    EXPECT_EQ(qv_d(qvm_cpu, 0), 0x11111100u | 0x11 | 0x5A | 0x5C | 0xA8) << "D0.b ORed with the low bytes";
    // The next-screen words hold no instruction: a call there stops the program.
    SetUp();
    // Here the stop is the expected result, so the outcome is read from the returned fatal code.
    EXPECT_EQ(hx_run(qvm_rt, 0x0059E6, {.on_yield = {}, .sp = SP}).fatal, 5);
    // master_time_limit_table: four instructions, then off its end.
    SetUp();
    // Eight zero words decode to four two-word instructions, each an OR of 0 into D0.
    for (uint32_t i = 0; i < 8; i++) rom_w(0x00561C + 2 * i, 0x0000);
    EXPECT_EQ(hx_run(qvm_rt, 0x00561C, {.on_yield = {}, .sp = SP}).fatal, 5);
}

}  // namespace

namespace {

// Each screen changes only the registers it is known to change (with those
// of the routines it calls), on its common paths.
TEST_F(FeScreens, ScreensKeepTheRegistersTheyDoNotName) {
    rom_l(0x005B52, MODEL);
    stub({MODEL});
    struct row {
        uint32_t entry;
        bool lead;
        unsigned d_kept, a_kept;
    };
    // A clear bit in a mask marks a register that may change: 0x7E frees D0 and D7, and 0x1E frees
    // A0, A5 and A6.
    const row rows[] = {
        {0x005670, true, 0xFC, 0x7E},  {0x005670, false, 0xFE, 0x7F},   // select reset: D1, A0
        {0x0058A4, true, 0xFE, 0x7E},  {0x005A50, true, 0x7E, 0x1E},    // model scene: D7, A5, A6
        {0x005AB6, true, 0x7E, 0x1E},  {0x005D24, true, 0xFC, 0x7F},
        {0x005F4E, true, 0xFE, 0x7F},  {0x00539E, true, 0xFE, 0x7F},
    };
    for (const row& r : rows) {
        SetUp();
        rom_l(0x005B52, MODEL);
        stub({MODEL});
        poke_l(0x100824, 0x208200);
        leader(r.lead);
        poke(SECONDS, 5);
        // Both lever words are set, so that the step routines of the two choice screens also run
        // and their register use is covered.
        poke(LEVER_REPEAT, 1);
        poke(LEVER_NEW, 1);
        // Filled last, right before the run, so that the check compares against a pattern the
        // seeding above cannot have disturbed.
        hx_fill_registers(qvm_cpu);
        run(r.entry);
        SCOPED_TRACE(testing::Message() << std::hex << r.entry);
        hx_expect_kept(qvm_cpu, r.d_kept, r.a_kept);
    }
}

}  // namespace

}  // namespace fe_screens_test
