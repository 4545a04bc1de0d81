// The play set-up screen and the state-entry routines as 30-frame traces,
// the table setters, the choice-word load as leader and follower, the
// start word, the play-word resets and the small link routines.
#include "tests/master/screens/fe_scene_fixture.h"

extern const qv_fn_desc master_fe_play_setup_fns[];
extern const uint32_t master_fe_play_setup_fns_n;

namespace fe_play_setup_test {

namespace {

using fes::w;
using mt::set_w;

constexpr uint32_t S11A = 0x006040, STATE10 = 0x0065D6, STATE30 = 0x0066E8;
constexpr uint32_t FRAMES = 0x902004, STATE = 0x100900, SCREEN = 0x101200, START = 0x100832;
constexpr uint32_t LINK_BYTE = 0x900221;

class FePlaySetup : public ::testing::Test {
protected:
    void SetUp() override {
        hx_fresh();
        ASSERT_TRUE(fes::register_except(master_fe_play_setup_fns, master_fe_play_setup_fns_n));
        // Tables: scenery 0x0060FE (9 words), view 0x006140 (6 x 8 bytes), arena 0x0061C2, sky 0x0061EE.
        for (uint32_t i = 0; i < 9; i++) hx_rom_w16(BOARD_MASTER, 0x0060FE + 2 * i, uint16_t(0x0A00 + i));
        // The values carry their origin: the high byte names the table and the low byte the index.
        // In the view table the row is the upper digit, so row 2, word 1 reads 0x0B21 and a
        // swapped word shows at once.
        for (uint32_t i = 0; i < 6; i++)
            for (uint32_t j = 0; j < 4; j++) hx_rom_w16(BOARD_MASTER, 0x006140 + 8 * i + 2 * j, uint16_t(0x0B00 + 16 * i + j));
        for (uint32_t i = 0; i < 8; i++) hx_rom_w16(BOARD_MASTER, 0x0061C2 + 2 * i, uint16_t(0x0C00 + i));
        for (uint32_t i = 0; i < 8; i++) hx_rom_w16(BOARD_MASTER, 0x0061EE + 2 * i, uint16_t(0x0D00 + i));
    }
    // This reads the write log, not memory, so storing a value that was already there still
    // counts. An empty result means no store since the log was last cleared.
    std::vector<uint32_t> writes_to(uint32_t addr) {
        std::vector<uint32_t> v;
        for (const hx_write_rec& r : hx_writes)
            if (r.addr == addr) v.push_back(r.value);
        return v;
    }
};

TEST_F(FePlaySetup, S11aThirtyFrames) {
    // Only the low bits pick a table entry: 0x0013 leads to index 3 and 0x0022 to index 2.
    set_w(0x902000, 0x0013);   // scenery 3, sky 3
    set_w(0x90200C, 0x0022);   // view / arena 2
    set_w(0x902016, 0x0005);   // play mode 5
    set_w(0x900222, 0x1234);
    hx_poke(BOARD_MASTER, LINK_BYTE, 1, 0x19);   // lead, bits 3 and 4 set
    set_w(0x901C2E, 7);
    for (int f = 1; f <= 30; f++) {
        // The seed goes back before each run, so the zero in frame 8 is that frame's own work and
        // the other frames are seen to leave the word as it is.
        set_w(0x900302, 0x55);
        hx_writes.clear();
        hx_result r = fes::run(S11A);
        EXPECT_EQ(w(0x900000), 2);
        EXPECT_EQ(w(0x900002), 11);
        // Bit 7 is set, bits 3 and 4 are cleared and bit 0, the lead, is kept: 0x19 becomes 0x81.
        EXPECT_EQ(hx_peek(BOARD_MASTER, LINK_BYTE, 1), 0x81u) << f;
        EXPECT_EQ(w(0x900302), f == 8 ? 0 : 0x55) << f;
        EXPECT_EQ(writes_to(START).empty(), f == 30) << "no start-word pick on frame 30 " << f;
        if (f < 30) {
            EXPECT_EQ(w(FRAMES), f);
            EXPECT_EQ(w(STATE), 0);
        }
        if (f == 1) {
            // own 19; setters 9, 10, 6, 6; reset 29; the lead's selection copy 7; the start word 5
            EXPECT_EQ(r.insns, 19 + 9 + 10 + 6 + 6 + 29 + 7 + 5);
        }
    }
    EXPECT_EQ(w(STATE), 60);
    EXPECT_EQ(w(FRAMES), 0);
    EXPECT_EQ(w(SCREEN), 0);
    EXPECT_EQ(w(0x900222), 0);
    // The lead takes the low byte of 0x1234. Frame 30 clears 0x900222 but skips the pick, so the
    // word of frame 29 survives; a pick after the clear would give zero.
    EXPECT_EQ(w(START), 0x0034);
    EXPECT_EQ(w(0x901D80), 0x0A03);
    EXPECT_EQ(w(0x900300), 0x0A03);
    EXPECT_EQ(w(0x900304), 0x0A03);
    EXPECT_EQ(w(0x901F80), 0x0D03);
    EXPECT_EQ(w(0x900210), 0x0C02);
    // The words of view row 2 are not stored in address order: word 1 goes to 0x901E84 and word 2
    // to 0x901E82.
    EXPECT_EQ(w(0x901E80), 0x0B20);
    EXPECT_EQ(w(0x901E84), 0x0B21);
    EXPECT_EQ(w(0x901E82), 0x0B22);
    EXPECT_EQ(w(0x902010), 5);
    EXPECT_EQ(w(0x901C2A), 7);
    EXPECT_EQ(w(0x901C2C), 7);
    EXPECT_EQ(w(0x900400), 0xFFFF);
    EXPECT_EQ(w(0x100AD6), 76);
    EXPECT_EQ(w(0x901F08), 1);
}

TEST_F(FePlaySetup, ChoiceWordsAsLeaderAndFollower) {
    struct k_t {
        uint8_t link;
        uint16_t cabinet, mode;
        uint16_t sel, second;   // expected 0x901C2E/2A/2C and 0x901C30
    };
    const k_t cases[] = {
        {0x00, 1, 3, 0x05, 0x03},   // follower on cabinet 1: record 0 (0x904012)
        {0x00, 0, 3, 0x07, 0x09},   // follower on cabinet 0: record 1 (0x904112)
        {0x01, 0, 3, 0x44, 0xEE},   // leader: its own choice
        {0x00, 1, 0, 0x00, 0xEE},   // mode 0: all cleared, 0x901C30 kept
    };
    for (const k_t& k : cases) {
        SetUp();
        // One record word holds both choices: the low byte goes to the three selection words and
        // the high byte to 0x901C30, so 0x0305 gives 5 and 3. The follower reads the record whose
        // number is not its own cabinet's.
        set_w(0x904012, 0x0305);
        set_w(0x904112, 0x0907);
        set_w(0x901C2E, 0x44);
        // The leader spreads this 0x44 over the other two selection words. Only a follower in a
        // non-zero mode replaces the 0xEE.
        set_w(0x901C30, 0xEE);
        set_w(0x900204, k.cabinet);
        set_w(0x902010, k.mode);
        hx_poke(BOARD_MASTER, LINK_BYTE, 1, k.link);
        fes::run(0x0062B6);
        for (uint32_t a : {0x901C2Eu, 0x901C2Au, 0x901C2Cu}) {
            EXPECT_EQ(w(a), k.sel) << std::hex << a << " " << k.cabinet;
        }
        EXPECT_EQ(w(0x901C30), k.second);
    }
}

TEST_F(FePlaySetup, StateEntriesWaitThirtyFramesThenSetTheState) {
    struct k_t {
        uint32_t entry;
        uint16_t state, w2014, cabinet;
    };
    for (k_t k : {k_t{STATE10, 10, 0, 1}, k_t{STATE30, 30, 1, 0}, k_t{STATE30, 30, 1, 1}}) {
        SetUp();
        set_w(0x900204, k.cabinet);
        set_w(0x90200C, 0x0005);
        set_w(0x902014, 0x77);
        set_w(SCREEN, 5);
        for (int f = 1; f <= 30; f++) {
            set_w(0x900302, 0x55);
            // Cleared before each run, so the 1 read after the loop was written by frame 30
            // itself.
            set_w(0x901F08, 0);
            hx_writes.clear();
            fes::run(k.entry);
            EXPECT_EQ(w(0x900222), k.cabinet);
            EXPECT_EQ(w(0x900302), f == 8 ? 0 : 0x55);
            // Unlike the play set-up screen, which stores 2 and 11 here in each frame, the state
            // entries must leave both words alone.
            EXPECT_TRUE(writes_to(0x900000).empty() && writes_to(0x900002).empty());
            if (f < 30) {
                EXPECT_EQ(w(STATE), 0) << f;
            }
            EXPECT_EQ(writes_to(0x901EC0).size(), k.entry == STATE10 ? 1u : 0u);
        }
        EXPECT_EQ(w(STATE), k.state);
        EXPECT_EQ(w(0x902014), k.w2014);
        EXPECT_EQ(w(0x901F08), 1);
        EXPECT_EQ(w(FRAMES), 0);
        EXPECT_EQ(w(SCREEN), 0);
        // State 10 sets fixed view words. State 30 goes through the tables with index 5, giving
        // arena word 0x0C05 and view row 5, which starts at 0x0B50.
        if (k.entry == STATE10) {
            EXPECT_EQ(w(0x901E80), 544);
            EXPECT_EQ(w(0x901E82), 736);
            EXPECT_EQ(w(0x901E84), 1792);
        } else {
            EXPECT_EQ(w(0x900210), 0x0C05);
            EXPECT_EQ(w(0x901E80), 0x0B50);
            EXPECT_FALSE(writes_to(0x900210).empty()) << "rewritten on the 30th frame";
        }
    }
}

TEST_F(FePlaySetup, SmallRoutines) {
    // master_start_word_pick without the lead takes the other cabinet's word.
    hx_poke(BOARD_MASTER, LINK_BYTE, 1, 0x00);
    // Only the low byte passes, so 0xABCD becomes 0x00CD.
    set_w(0x900108, 0xABCD);
    fes::run(0x006170);
    EXPECT_EQ(w(START), 0x00CD);
    // master_fe_choice_from_link
    set_w(0x900228, 0x001A);
    // The 9 must be gone afterwards: taking the choice from the link also clears this word and
    // loads 250 into 0x900224.
    set_w(0x902000, 9);
    fes::run(0x006406);
    EXPECT_EQ(w(0x90200C), 0x001A);
    EXPECT_EQ(w(0x900224), 250);
    EXPECT_EQ(w(0x902000), 0);
    // master_fe_requests_reset
    set_w(0x902002, 1);
    set_w(0x901C2E, 3);
    fes::run(0x0063C2);
    EXPECT_EQ(w(0x902002), 0);
    EXPECT_EQ(w(0x901C2E), 0);
    EXPECT_EQ(w(0x902006), 20);
    EXPECT_EQ(w(SCREEN), 19);
    // A scenery index past the nine words reads the ROM after the table.
    hx_rom_w16(BOARD_MASTER, 0x0060FE + 2 * 15, 0x4E75);
    // Index 15 lies 30 bytes into the table, at 0x00611C, and is used without a range check. A0
    // must still hold the table base afterwards and D0 the word that was read.
    set_w(0x902000, 0x000F);
    hx_fill_registers(qvm_cpu);
    fes::run(0x0060D4);
    EXPECT_EQ(w(0x901D80), 0x4E75);
    EXPECT_EQ(qv_a(qvm_cpu, 0), 0x0060FEu);
    EXPECT_EQ(qv_d<uint16_t>(qvm_cpu, 0), 0x4E75);
}

}  // namespace

}  // namespace fe_play_setup_test
