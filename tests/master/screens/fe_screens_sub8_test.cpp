// master_screen_s3_b's two phases (sound 27 once, the hand-over on the
// other cabinet's link word) and the handler dispatchers of the choice
// screens.
#include "tests/master/screens/fe_scene_fixture.h"

// Checks a two-phase screen, two dispatchers and a pair of choice screens by running them one
// frame at a time with their callees stubbed. Memory is seeded before a frame, and the write and
// call logs are cleared so that they describe that frame alone. The choice screens go through
// quiet frames, a decision and a hand-over that waits while the word at 0x902100 is nonzero. The
// same word keeps the dispatchers from calling a handler. The second fixture builds on the first
// and adds ROM tables and handlers for the choice screens.
extern const qv_fn_desc master_fe_screens_sub8_fns[];
extern const uint32_t master_fe_screens_sub8_fns_n;

namespace fe_screens_sub8_test {

namespace {

using fes::w;
using mt::set_w;

constexpr uint32_t S3B = 0x006500;

class FeScreensSub8 : public ::testing::Test {
protected:
    void SetUp() override {
        hx_fresh();
        ASSERT_TRUE(fes::register_except(master_fe_screens_sub8_fns, master_fe_screens_sub8_fns_n));
        for (uint32_t a : {0x006C18u, 0x005B10u, 0x005AF8u}) hx_stub(qvm_rt, a);
    }
    // The size has to match as well, which tells a sound request written as one long from word
    // writes to the same address.
    std::vector<uint32_t> writes_to(uint32_t addr, int size) {
        std::vector<uint32_t> v;
        for (const hx_write_rec& r : hx_writes)
            if (r.addr == addr && r.size == size) v.push_back(r.value);
        return v;
    }
};

TEST_F(FeScreensSub8, S3bPhaseTwoRequestsSound27OnceAndHandsOverOnThePeerWord) {
    set_w(0x90200C, 0x0013);
    int sounds = 0;
    for (int f = 1; f <= 200; f++) {
        // The peer word changes only now, so frames 120 to 179 show the second phase waiting.
        if (f == 180) set_w(0x90010A, 0x00F3);
        hx_writes.clear();
        hx_calls.clear();
        // Set again before each frame, so the zero checked below must come from that frame's own
        // run.
        set_w(0x10C17C, 0xFFFF);
        fes::run(S3B);
        sounds += int(writes_to(0xA00420, 4).size());
        EXPECT_EQ(w(0x10C17C), 0) << f;
        if (f < 120) {
            EXPECT_EQ(fes::called(), std::vector<uint32_t>{0x006C18}) << f;
            EXPECT_EQ(w(0x902002), 0xFFFF);
            EXPECT_EQ(writes_to(0x900002, 2), std::vector<uint32_t>{8});
            continue;
        }
        if (f == 120) {
            EXPECT_EQ(writes_to(0xA00420, 4), std::vector<uint32_t>{0x001B0040u});
        }
        EXPECT_EQ(writes_to(0x900002, 2), (std::vector<uint32_t>{8, 3})) << f;
        // Only the low four bits of 0x0013 are used: 3 + 240 = 243, which is 0xF3.
        EXPECT_EQ(w(0x900224), 0x3 + 240);
        if (f < 180) {
            EXPECT_EQ(fes::called(), std::vector<uint32_t>{0x005B10}) << f;
            EXPECT_EQ(w(0x901E92), 0xFFFF);
        } else {
            EXPECT_EQ(fes::called(), (std::vector<uint32_t>{0x005B10, 0x005AF8}));
            EXPECT_EQ(w(0x101200), 4);
            EXPECT_EQ(w(0x902004), 0);
            EXPECT_EQ(w(0x901E92), 0);
            EXPECT_EQ(w(0x902002), 0);
            break;
        }
    }
    // The total is kept outside the loop because the write log is cleared for each frame; it
    // proves that frame 120 alone made the request.
    EXPECT_EQ(sounds, 1);
}

TEST_F(FeScreensSub8, HandlerDispatchCallsTheTableEntryOnlyWithoutAMove) {
    for (uint32_t table : {0x006B92u, 0x006FF2u}) {
        // The low two bits choose the entry: 7 takes entry 3 and 0xFFFE takes entry 2, so a large
        // value cannot index past the four entries.
        for (uint16_t rep : {0u, 1u, 2u, 7u, 0xFFFEu}) {
            for (uint16_t dir : {0u, 16u}) {
                SetUp();
                for (uint32_t i = 0; i < 4; i++) {
                    hx_rom_l(BOARD_MASTER, table + 4 * i, 0x0A5000 + 4 * i);
                    hx_stub(qvm_rt, 0x0A5000 + 4 * i);
                }
                set_w(0x902100, dir);
                set_w(0x100A24, rep);
                hx_result r = fes::run(table == 0x006B92 ? 0x006B66 : 0x006FCC);
                if (dir) {
                    EXPECT_TRUE(fes::called().empty());
                    EXPECT_EQ(r.insns, 3);
                } else {
                    EXPECT_EQ(fes::called(), std::vector<uint32_t>{0x0A5000u + 4 * (rep & 3)}) << rep;
                    EXPECT_EQ(r.insns, (table == 0x006B92 ? 11 : 10) + 1);
                }
            }
        }
    }
}

// The addresses and numbers in which the two choice screens differ. The decided and sound_word
// fields hold addresses, while next is the screen number expected after the hand-over.
struct twin_t {
    uint32_t entry, decided, step, table, sound_word;
    int quiet;          // frames without presses
    uint16_t next;
};
constexpr twin_t S8A{0x006A40, 0x10C17A, 0x006C18, 0x006B56, 0x10C17E, 19, 13};
constexpr twin_t S8B{0x006EC0, 0x10C19E, 0x007078, 0x006FBC, 0x10C1A0, 29, 18};

class FeChoiceScreens : public FeScreensSub8 {
protected:
    void SetUp() override {
        FeScreensSub8::SetUp();
        for (uint32_t a : {0x0052E8u, 0x006EAAu, 0x0072F6u, 0x006E8Au, 0x0072D6u, 0x007078u})
            if (a != 0x006C18) hx_stub(qvm_rt, a);
        for (uint32_t i = 0; i < 8; i++) {
            hx_rom_w16(BOARD_MASTER, 0x006B56 + 2 * i, uint16_t(0x60 + i));
            hx_rom_w16(BOARD_MASTER, 0x006FBC + 2 * i, uint16_t(0x70 + i));
            // The offset runs through the four entries twice, and all of them point to the same
            // handler, so any lever value reaches a stub.
            hx_rom_l(BOARD_MASTER, 0x006B92 + 4 * i % 16, 0x0A5000);
            hx_rom_l(BOARD_MASTER, 0x006FF2 + 4 * i % 16, 0x0A5000);
        }
        hx_stub(qvm_rt, 0x0A5000);
        // This 5 selects the table word, which gives 0x60 + 5 = 0x65 for one screen and 0x70 + 5 =
        // 0x75 for the other.
        set_w(0x90200C, 0x0005);
        set_w(0x902006, 20);
        set_w(0x101200, 8);
    }
    // One frame with the given press word; the sound longs it wrote.
    std::vector<uint32_t> frame(const twin_t& k, uint16_t press) {
        set_w(0x100A12, press);
        hx_writes.clear();
        hx_calls.clear();
        fes::run(k.entry);
        // The longs are grouped by address, those at 0xA0023C first, so the result does not tell
        // in which order they were written.
        std::vector<uint32_t> v = writes_to(0xA0023C, 4);
        for (uint32_t x : writes_to(0xA0042C, 4)) v.push_back(x);
        return v;
    }
};

TEST_F(FeChoiceScreens, PressWindowsDecisionDuringAMoveAndTheSecondsRunningOut) {
    for (const twin_t* kp : {&S8A, &S8B}) {
        const twin_t& k = *kp;
        // A press inside the quiet frames is cleared and has no effect.
        SetUp();
        for (int f = 1; f <= k.quiet; f++) {
            // The press comes on the last quiet frame, 19 or 29, which pins the edge of the
            // window.
            EXPECT_TRUE(frame(k, f == k.quiet ? 0x10 : 0).empty()) << f;
            EXPECT_EQ(w(0x100A12), 0) << f;
        }
        EXPECT_EQ(w(k.decided), 0);
        // The first frame after them sees it: two sounds, decided; a move runs, so no hand-over yet.
        set_w(0x902100, 16);
        std::vector<uint32_t> s = frame(k, 0x20);
        EXPECT_EQ(s, (std::vector<uint32_t>{0x00070040u, (uint32_t(k.entry == 0x006A40 ? 0x65 : 0x75) << 16) | 0x40}));
        EXPECT_EQ(w(k.sound_word), k.entry == 0x006A40 ? 0x65 : 0x75);
        EXPECT_EQ(w(k.decided), 0xFFFF);
        EXPECT_EQ(w(0x101200), 8);
        EXPECT_EQ(w(0x901E92), 0xFFFF);
        // Decided: only the step routine runs until the move ends.
        EXPECT_TRUE(frame(k, 0x30).empty());
        EXPECT_EQ(w(0x101200), 8);
        // With the move over, the next frame hands over without a new press, because the decision
        // was kept.
        set_w(0x902100, 0);
        frame(k, 0);
        EXPECT_EQ(w(0x101200), k.next);
        EXPECT_EQ(w(k.decided), 0);
        EXPECT_EQ(w(0x902004), 0);
        EXPECT_EQ(w(0x902002), 0xFFFF);
        // The log was cleared at the start of the last frame, so this counts the leaving frame
        // only.
        int steps = int(std::count_if(hx_calls.begin(), hx_calls.end(), [&](const hx_call_rec& r) { return r.addr == k.step; }));
        EXPECT_EQ(steps, k.entry == 0x006A40 ? 1 : 0) << "the step routine on leaving (s8_a only)";
        // The seconds run out: s8_a requests both sounds, s8_b none; both decide.
        SetUp();
        // Negative seconds decide on the very first frame, so the quiet frames hold back presses
        // but not the time running out.
        set_w(0x902006, 0xFFFF);
        s = frame(k, 0);
        EXPECT_EQ(s.size(), k.entry == 0x006A40 ? 2u : 0u) << std::hex << k.entry;
        EXPECT_EQ(w(0x101200), k.next) << "no move: hands over in that frame";
    }
}

}  // namespace

}  // namespace fe_screens_sub8_test
