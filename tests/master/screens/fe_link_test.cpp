// The link hand-shake screen, the waiting screen and the front-end word
// set-up, over synthetic link words, records and time-limit table.
#include "tests/master/screens/fe_fixture.h"

using namespace fe;

namespace {

constexpr uint32_t S16 = 0x004E46, S12 = 0x00539E, WORDS_INIT = 0x005562;
constexpr uint32_t GAME_END = 0x101980, CONTINUE = 0x101982, DECISION = 0x101984;
constexpr uint32_t LINK = 0x900208, CABINET = 0x900204, REC_OFFSET2 = 0x900216;
constexpr uint32_t YES_NO = 0x901EE0, PIC16_FRAMES = 0x901EB0;

// Each test starts with the link word set and a first time limit of 45, so a later SECONDS of 45,
// 20 or an untouched seed tells which load took place. The record offset of 0x0100 places the
// record at RECORDS + 0x100, where the tests poke the fields at +62 and +64.
class FeLink : public Fe {
protected:
    void SetUp() override {
        Fe::SetUp();
        stub_callees();
        poke(LINK, 1);
        poke(0x902020, 45);
        poke(REC_OFFSET2, 0x0100);
    }
};

TEST_F(FeLink, HandShakeDecisionTable) {
    // The rows pin the order of the checks. A zero link word, or peer bit 7 with no +62 field,
    // leads to screen 5; peer bit 7 with no +64 field makes this cabinet follow to screen 24.
    // Without peer bit 7, peer bit 0 or 6 also means follow, even on cabinet 1, and own bit 6
    // leads to screen 16, even on cabinet 0. With none of these the cabinet word decides.
    struct row {
        const char* what;
        uint16_t link, peer;
        uint8_t own;
        uint16_t cabinet, f62, f64;
        uint16_t screen;        // 0: stays
        uint8_t flags_after;    // slave_link_flags (bits 1, 3, 4 as every frame sets them)
        uint16_t seconds;
    };
    const row rows[] = {
        {"no link", 0, 0x0008, 0x20, 0, 0, 0, 5, 0x08, 20},
        {"alone, first frame", 1, 0x0000, 0x20, 0, 0, 0, 0, 0x28, 7},
        {"peer bit 3, cabinet 1", 1, 0x0008, 0x00, 1, 0, 0, 16, 0x09, 7},
        {"peer bit 3, cabinet 0", 1, 0x0008, 0x21, 0, 0, 0, 24, 0x28, 7},
        {"own bit 6 chooses", 1, 0x0008, 0x40, 0, 0, 0, 16, 0x49, 7},
        {"peer bit 6: follow", 1, 0x0048, 0x21, 1, 0, 0, 24, 0x08, 7},
        {"peer bit 0: follow", 1, 0x0009, 0x21, 1, 0, 0, 24, 0x08, 7},
        {"peer bit 7, no +62", 1, 0x0080, 0x20, 0, 0, 1, 5, 0x08, 20},
        {"peer bit 7, no +64", 1, 0x0080, 0x21, 0, 1, 0, 24, 0x08, 7},
        {"peer bit 7 and bit 3: bit 7 first", 1, 0x0088, 0x00, 1, 0, 0, 5, 0x08, 20},
    };
    for (const row& r : rows) {
        SetUp();
        poke(LINK, r.link);
        poke(PEER, r.peer);
        // Bit 1 goes in set and is absent from each expected byte, so its clearing is checked in
        // every row. With own 0x21 and peer bit 6 the routine starts from 0x23 and must leave
        // 0x08: bits 0, 1 and 5 go, bit 3 comes.
        poke_b(LINK_FLAGS, uint8_t(r.own | 0x02));
        poke(CABINET, r.cabinet);
        poke(RECORDS + 0x100 + 62, r.f62);
        poke(RECORDS + 0x100 + 64, r.f64);
        // The 7 is a seed: finding it again means the limit was left alone, while the way to
        // screen 5 must load 20.
        poke(SECONDS, 7);
        poke(FE_SCREEN, 0);
        hx_fill_registers(qvm_cpu);
        run(S16);
        SCOPED_TRACE(r.what);
        EXPECT_EQ(peek(FE_SCREEN), r.screen);
        EXPECT_EQ(peek_b(LINK_FLAGS), r.flags_after);
        EXPECT_EQ(peek(SECONDS), r.seconds);
        // A change of screen restarts the frame counter; staying counts this one frame.
        EXPECT_EQ(peek(FRAMES), r.screen ? 0 : 1);
        EXPECT_EQ(peek(FE_OVERLAY), 0xFFFF);
        // Bit n of a mask stands for register n, so D2 to D6 and A0 to A5 must come back as they
        // were filled.
        hx_expect_kept(qvm_cpu, 0x7C, 0x3F);
    }
}

TEST_F(FeLink, HandShakeAloneHandsOverToScreenTwoInTheFourthFrame) {
    // No peer bit is poked, so the counter decides: it steps to 1, 2 and 3 with the screen word at
    // zero, and the run that starts from 3 hands over.
    for (int f = 1; f <= 3; f++) {
        run(S16);
        ASSERT_EQ(peek(FE_SCREEN), 0);
    }
    run(S16);
    EXPECT_EQ(peek(FE_SCREEN), 2);
    EXPECT_EQ(peek(SECONDS), 45) << "the first time limit";
    // Going on alone, this cabinet takes bit 0 and drops bit 5.
    EXPECT_EQ(peek_b(LINK_FLAGS) & 0x21, 0x01);
    EXPECT_EQ(peek(FRAMES), 0);
}

TEST_F(FeLink, HandShakeSoundThreeAndTheNopCall) {
    // The rows tie the sound to one counter value, 0 while GAME_END is zero and 3 while it is set.
    // The nop call follows GAME_END alone, and bit 4 of the link flags mirrors that word.
    struct row {
        uint16_t game_end, frames;
        bool sound, nop;
        uint8_t bit4;
    };
    for (row r : {row{0, 0, true, true, 0}, row{0, 1, false, true, 0}, row{1, 3, true, false, 0x10},
                  row{1, 0, false, false, 0x10}}) {
        SetUp();
        poke(GAME_END, r.game_end);
        poke(FRAMES, r.frames);
        run(S16);
        EXPECT_EQ(!writes(SOUND_420).empty(), r.sound) << r.game_end << " " << r.frames;
        if (r.sound) {
            EXPECT_EQ(sound(SOUND_420), 0x00030040u);
        }
        EXPECT_EQ(calls(SCREEN_NOP), r.nop ? 1 : 0);
        EXPECT_EQ(peek_b(LINK_FLAGS) & 0x10, r.bit4);
    }
}

// Peer bit 7 with both record fields non-zero keeps the screen waiting for a choice. The yes/no
// word takes effect once DECISION is 0xFFFF, so the test first brings the decision about and then
// sets the answer.
TEST_F(FeLink, HandShakePictureSixteenUntilADecision) {
    poke(PEER, 0x0080);
    poke(RECORDS + 0x100 + 62, 1);
    poke(RECORDS + 0x100 + 64, 1);
    // The phase clears the frame counter every frame: sound 3 every frame.
    for (int f = 1; f <= 3; f++) {
        clear_logs();
        run(S16);
        EXPECT_EQ(peek(SLAVE_SUBCMD), 16);
        EXPECT_EQ(peek(FRAMES), 0);
        EXPECT_EQ(sound(SOUND_420), 0x00030040u);
        EXPECT_EQ(writes(SOUND_420).size(), 1u);
        EXPECT_EQ(call_order(), (std::vector<uint32_t>{SCREEN_NOP, S16_SELECT, LIST_FIXED_C}));
    }
    // FRAMES cannot time this wait, as it is cleared in each frame, so the picture has a counter
    // of its own. Poking 899 makes the next run the 900th.
    EXPECT_EQ(peek(PIC16_FRAMES), 3);
    // 900 frames give the decision.
    poke(PIC16_FRAMES, 899);
    run(S16);
    EXPECT_EQ(peek(DECISION), 0xFFFF);
    // Decided with yes: picture 18 and bit 5; with no: screen 5.
    poke(YES_NO, 1);
    run(S16);
    EXPECT_EQ(peek(SLAVE_SUBCMD), 18);
    EXPECT_EQ(peek_b(LINK_FLAGS) & 0x20, 0x20);
    EXPECT_EQ(peek(FE_SCREEN), 0);
    // DECISION is not poked again: changing the answer is enough to go from picture 18 to screen
    // 5.
    poke(YES_NO, 0);
    run(S16);
    EXPECT_EQ(peek(FE_SCREEN), 5);
    EXPECT_EQ(peek_b(LINK_FLAGS) & 0x20, 0);
}

TEST_F(FeLink, WaitingScreenPhases) {
    // Picture 13 for the first 24 frames, mailbox every frame.
    for (int f = 1; f <= 24; f++) {
        run(S12);
        ASSERT_EQ(peek(SLAVE_SUBCMD), 13) << f;
    }
    EXPECT_EQ(peek(0x901E8C), 2);
    EXPECT_EQ(peek(0xA00090), 2);
    EXPECT_EQ(peek(0x10087E), 1);
    // Picture 12 while 0x900400 is set and nothing happens.
    poke(0x900400, 1);
    run(S12);
    EXPECT_EQ(peek(SLAVE_SUBCMD), 12);
    EXPECT_EQ(peek(0x900400), 1);
    // A press of the buttons 0x71 clears it; the next frame hands over.
    poke(PRESSED, 0x40);
    run(S12);
    EXPECT_EQ(peek(0x900400), 0);
    // The press only clears the word in this frame. The hand-over belongs to the next pass, which
    // finds 0x900400 already clear.
    EXPECT_EQ(peek(FE_SCREEN), 0);
    // The seed proves that the hand-over runs the word set-up. That routine also reloads the
    // limits from the table, which replaces the 45 of SetUp.
    poke(0x901C2E, 0x5555);
    run(S12);
    EXPECT_EQ(peek(FE_SCREEN), 1);
    EXPECT_EQ(peek(SECONDS), 0) << "the first limit from the table (ROM zero)";
    EXPECT_EQ(peek(0x901C2E), 0) << "the front-end words were cleared";
    EXPECT_EQ(peek(FRAMES), 0);
}

TEST_F(FeLink, WaitingScreenCoinsAndTheHandShake) {
    // Counter 30 lies past the 24 frames of picture 13, so the coin arrives in the waiting phase.
    // It ends the wait just as a button does.
    poke(FRAMES, 30);
    poke(0x900400, 1);
    poke(0x100810, 1);   // a coin in this pass
    run(S12);
    EXPECT_EQ(peek(0x10C07E), 1);
    EXPECT_EQ(peek(0x900400), 0);
    poke(PEER, 0x0008);
    poke(GAME_END, 1);
    // Bit 1 goes, bit 3 comes, and bit 4 comes because GAME_END is 1: 0x02 becomes 0x18. Following
    // the peer from here loads 20 seconds, whereas the hand-shake screen goes to 24 with SECONDS
    // unchanged.
    poke_b(LINK_FLAGS, 0x02);
    poke(0x100810, 0);
    run(S12);
    EXPECT_EQ(peek(FE_SCREEN), 24);
    EXPECT_EQ(peek(SECONDS), 20);
    EXPECT_EQ(peek(0x101244), 0xFFFF);
    EXPECT_EQ(peek_b(LINK_FLAGS), 0x18);
}

TEST_F(FeLink, WaitingScreenCounterStopsAt0x7000) {
    poke(FRAMES, 0x6FFF);
    poke(GAME_END, 0);
    // The set word holds the screen in its wait; a hand-over would clear the counter and hide the
    // stop.
    poke(0x900400, 1);
    run(S12);
    EXPECT_EQ(peek(FRAMES), 0x7000);
    run(S12);
    EXPECT_EQ(peek(FRAMES), 0x7000);
}

TEST_F(FeLink, PictureFifteenEndsAt325OrOnThePeerOrAHeldButton) {
    // The count is compared after its step: 324 becomes 325 and ends the picture, 323 becomes 324
    // and does not. An end by time or by held bit 0 puts 0xFFFF in LINK_OUT2, while an end brought
    // by the peer's word leaves it alone.
    struct row {
        uint16_t frames, peer2;
        uint8_t held;
        bool ends, ffff;
    };
    for (row r : {row{324, 0, 0, true, true}, row{323, 0, 0, false, false}, row{100, 5, 0, true, false},
                  row{100, 0, 0x01, true, true}, row{100, 0, 0x02, false, false}}) {
        SetUp();
        poke(CONTINUE, 0xFFFF);
        poke(FRAMES, r.frames);
        poke(PEER2, r.peer2);
        poke(LINK_OUT2, 0x1234);
        hx_poke(BOARD_MASTER, 0xA00000, 2, r.held);
        run(S12);
        EXPECT_EQ(peek(SLAVE_SUBCMD), 15);
        EXPECT_EQ(peek(CONTINUE), r.ends ? 0 : 0xFFFF) << r.frames;
        EXPECT_EQ(peek(LINK_OUT2), r.ffff ? 0xFFFF : 0x1234) << r.frames;
        EXPECT_EQ(peek(FRAMES), r.ends ? 0 : r.frames + 1);
    }
}

TEST_F(FeLink, WordsInitClearsTheWordsAndLoadsTheLimitsByTheLowThreeBits) {
    // A table entry is two words, one for each limit, and each limit has its own selector: 9 & 7 =
    // 1 gives 101 from the first word, 10 & 7 = 2 gives 202 from the second.
    for (uint32_t i = 0; i < 8; i++) {
        rom_w(0x00561C + 4 * i, uint16_t(100 + i));
        rom_w(0x00561C + 4 * i + 2, uint16_t(200 + i));
    }
    const uint32_t cleared[] = {0x101244, 0x901EB0, 0x101984, 0x101240, 0x901C2E, 0x901C30, 0x901C32,
                                0x901E94, 0x101220, 0x90200C, 0x902002, 0x902000, 0x900224, 0x900226,
                                0x901C28, 0x901C2A, 0x902004, 0x90200A, 0x902016, 0x100F0C, 0x100F30,
                                0x901EC8};
    for (uint32_t a : cleared) poke(a, 0x7777);
    poke(0x9002AE, 9);
    poke(0x9002B0, 10);
    hx_fill_registers(qvm_cpu);
    run(WORDS_INIT);
    for (uint32_t a : cleared) EXPECT_EQ(peek(a), 0) << std::hex << a;
    // The yes/no word is the exception among the resets: it starts at 1, which is yes.
    EXPECT_EQ(peek(0x901EE0), 1);
    EXPECT_EQ(peek(0x902020), 101);
    EXPECT_EQ(peek(0x902022), 202);
    hx_expect_kept(qvm_cpu, 0xFE, 0x7E);
}

}  // namespace

extern const qv_fn_desc master_fe_s16_parts_fns[];
extern const uint32_t master_fe_s16_parts_fns_n;

namespace fe_link_test {

namespace {

// The hand-shake through the dispatcher with the real selection, fixed
// record and nop routines: picture 16, a press decides, picture 18; sound 6
// once both cabinets show bit 3.
TEST(FeLinkRoad, HandShakeThroughTheDispatcherWithItsRealCallees) {
    hx_fresh();
    ASSERT_TRUE(hx_register(qvm_rt, master_fe_helpers_fns, master_fe_helpers_fns_n));
    ASSERT_TRUE(hx_register(qvm_rt, master_fe_dispatch_fns, master_fe_dispatch_fns_n));
    ASSERT_TRUE(hx_register(qvm_rt, master_fe_link_fns, master_fe_link_fns_n));
    ASSERT_TRUE(hx_register(qvm_rt, master_fe_s16_parts_fns, master_fe_s16_parts_fns_n));
    hx_stub(qvm_rt, VIEW_BLANK);
    // The 32 dispatcher entries get distinct addresses so that each can be stubbed, and only entry
    // 16 leads to real code.
    for (uint32_t i = 0; i < 32; i++) rom_l(0x00514C + 4 * i, 0x0A5000 + 4 * i);
    rom_l(0x00514C + 4 * 16, S16);
    for (uint32_t i = 0; i < 32; i++)
        if (i != 16) hx_stub(qvm_rt, 0x0A5000 + 4 * i);
    poke(FE_SCREEN, 16);
    poke(LINK, 1);
    // Peer bit 7 opens the choice. Peer bit 3 meets the bit 3 that the screen sets in its own
    // flags, the condition for sound 6.
    poke(PEER, 0x0088);
    poke(REC_OFFSET2, 0x0100);
    poke(RECORDS + 0x100 + 62, 1);
    poke(RECORDS + 0x100 + 64, 1);
    poke(YES_NO, 1);
    poke_l(0x100824, 0x208200);
    auto frame = [] { hx_run_returning(qvm_rt, 0x0050F0, SP); };

    frame();
    EXPECT_EQ(peek(SLAVE_SUBCMD), 16);
    EXPECT_EQ(peek(0x208200), 256) << "the fixed record on the DSP list";
    EXPECT_EQ(peek(DECISION), 0);
    EXPECT_EQ(sound(SOUND_420), 0x00060040u) << "sound 6: both show bit 3";
    EXPECT_EQ(peek(0x101220), 1);

    poke(PRESSED, 0x10);
    hx_writes.clear();
    frame();
    // The real selection takes the press and the screen acts on it in the same frame, so picture
    // 18 needs no further run.
    EXPECT_EQ(peek(DECISION), 0xFFFF);
    EXPECT_EQ(peek(SLAVE_SUBCMD), 18);
    EXPECT_EQ(peek_b(LINK_FLAGS) & 0x20, 0x20);
    EXPECT_EQ(peek(FE_SCREEN), 16);
    // Other sounds can go to the same address, so the search matches the value too.
    std::vector<uint32_t> s6;
    for (const hx_write_rec& w : hx_writes)
        if (w.addr == SOUND_420 && w.value == 0x00060040u) s6.push_back(w.value);
    EXPECT_TRUE(s6.empty()) << "sound 6 once per latch";

    // The choice is no: the next frame goes to screen 5.
    poke(YES_NO, 0);
    frame();
    EXPECT_EQ(peek(FE_SCREEN), 5);
    EXPECT_EQ(peek(SECONDS), 20);
}

}  // namespace

}  // namespace fe_link_test
