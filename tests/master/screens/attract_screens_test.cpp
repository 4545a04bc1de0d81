// The attract screens over their frames: the commands each frame posts, the
// lengths (281 frames through the timer, 301 for the command-3 screens), the
// first-frame work, the exits and the sound request slot of the two
// sub-command-28 screens.
#include <string>
#include <vector>

#include "tests/master/main_fixture.h"

extern const qv_fn_desc master_attract_screens_fns[];
extern const uint32_t master_attract_screens_fns_n;

namespace attract_screens_test {

namespace attract_t {

using mt::dp;
using mt::set_w;
using mt::w;

constexpr uint32_t SP = 0x10F000;
constexpr uint32_t S44 = 0x008E02, S37 = 0x008E60, S36 = 0x008EB4, TIMER = 0x008EDC;
constexpr uint32_t PRESETS = 0x009352, C3_A = 0x009448, S28_A = 0x00B426, S29 = 0x00B4D4;
constexpr uint32_t C3_B = 0x00B4F4, S28_B = 0x00B57E, S30 = 0x00B642;
constexpr uint32_t MAILBOX = 0x00563C, FIXED_SET = 0x009234, FULL_QUAD = 0x009298, SCREEN_NOP = 0x0052E8;
constexpr uint32_t CMD = 0x900000, SUB = 0x900002, DEMO_WORD = 0x100E00, INDEX_B = 0x100E04, INDEX_C = 0x100E12;
constexpr uint32_t COUNT = 0x100F0C, COUNT_B = 0x100F30, COUNT_C = 0x100F32, FLAG = 0x10C3F4;
constexpr uint32_t SIDE = 0x900222, SCREEN_WORD = 0x900220;

// Calls of the presets: each writes 0x101200 first.
inline size_t presets_runs() { return hx_writes_at(0x101200).size(); }
inline uint32_t cmd() { return uint32_t(w(CMD)) << 16 | w(SUB); }
constexpr uint32_t post(uint16_t a, uint16_t b) { return uint32_t(a) << 16 | b; }
// The sound request slot 0xA00420: code and control bytes.
inline void slot(uint8_t code, uint8_t control) {
    dp(0xA00420, code);
    dp(0xA00422, control);
}
inline uint32_t slot_long() { return hx_peek(BOARD_MASTER, 0xA00420, 4); }

class AttractScreens : public ::testing::Test {
protected:
    void SetUp() override {
        hx_fresh();
        ASSERT_TRUE(hx_register(qvm_rt, master_attract_screens_fns, master_attract_screens_fns_n));
        hx_stub_all(qvm_rt, {MAILBOX, FIXED_SET, FULL_QUAD, SCREEN_NOP});
    }
    static hx_result frame(uint32_t entry) { return hx_run_returning(qvm_rt, entry, SP); }
};

// The sign of count - 280 decides: counts 280 to 0x8117 end the screen
// (0x8000 among them); above 0x8117, as below 280, the count goes on.
TEST_F(AttractScreens, TimerCountsTo280ThenPosts37AndStepsTheAttractWord) {
    struct tc {
        uint16_t count;
        uint16_t count_after;
        bool ends;
    };
    for (tc t : {tc{0, 1, false}, tc{279, 280, false}, tc{280, 0, true}, tc{0x7FFF, 0, true}, tc{0x8000, 0, true},
                 tc{0x8117, 0, true}, tc{0x8118, 0x8119, false}, tc{0xFFFF, 0, false}}) {
        SetUp();
        set_w(COUNT, t.count);
        set_w(DEMO_WORD, 4);
        set_w(CMD, 7);
        set_w(SUB, 7);
        hx_result r = frame(TIMER);
        EXPECT_EQ(w(COUNT), t.count_after) << t.count;
        EXPECT_EQ(cmd(), t.ends ? post(1, 37) : post(7, 7)) << t.count;
        EXPECT_EQ(w(DEMO_WORD), t.ends ? 5 : 4) << t.count;
        EXPECT_EQ(hx_calls_to(MAILBOX), t.ends ? 1 : 0) << t.count;
        EXPECT_EQ(r.insns, t.ends ? 9 : 4) << t.count;
    }
}

// s36 from a count of 0: 280 frames of 1/36, the 281st posts 1/37.
TEST_F(AttractScreens, S36RunsFor281Frames) {
    int frames = 0;
    while (w(DEMO_WORD) == 0 && frames < 400) {
        frame(S36);
        ++frames;
        if (w(DEMO_WORD) == 0) {
            ASSERT_EQ(cmd(), post(1, 36)) << frames;
        }
    }
    EXPECT_EQ(frames, 281);
    EXPECT_EQ(cmd(), post(1, 37));
    EXPECT_EQ(w(COUNT), 0);
    EXPECT_EQ(hx_calls_to(MAILBOX), 1);
}

// s44 frame by frame: count 0 runs the presets twice and the fixed set and
// stays on 1/44; count 1 only counts; 2-9 post 1/36; from 10 the fixed set
// and the presets run every frame; frame 281 ends on 1/37.
TEST_F(AttractScreens, S44FramesFromCountZero) {
    hx_log_writes(true);
    for (int f = 0; f < 281; ++f) {
        uint16_t count = w(COUNT);
        size_t presets_before = presets_runs();
        int fixed_before = hx_calls_to(FIXED_SET);
        frame(S44);
        EXPECT_EQ(w(FLAG), 0xFFFF);
        size_t presets = presets_runs() - presets_before;
        int fixed = hx_calls_to(FIXED_SET) - fixed_before;
        if (count == 0) {
            EXPECT_EQ(presets, 2u);
            EXPECT_EQ(fixed, 1);
            EXPECT_EQ(cmd(), post(1, 44));
            EXPECT_EQ(w(0x901E8A), 2);
            EXPECT_EQ(w(COUNT), 1);
        } else if (count == 1) {
            EXPECT_EQ(presets, 1u);
            EXPECT_EQ(fixed, 0);
            EXPECT_EQ(cmd(), post(1, 44));
        } else if (count < 10) {
            EXPECT_EQ(presets, 1u) << count;
            EXPECT_EQ(fixed, 0) << count;
            EXPECT_EQ(cmd(), post(1, 36)) << count;
        } else {
            EXPECT_EQ(presets, 2u) << count;
            EXPECT_EQ(fixed, 1) << count;
            EXPECT_EQ(cmd(), count == 280 ? post(1, 37) : post(1, 36)) << count;
        }
        if (::testing::Test::HasFailure()) {
            break;
        }
    }
    EXPECT_EQ(w(DEMO_WORD), 1);
    EXPECT_EQ(w(COUNT), 0);
    EXPECT_EQ(hx_calls_to(FULL_QUAD), 0);
    EXPECT_EQ(hx_writes_at(0x901E8A).size(), 1u) << "only on the first frame";
}

// s37 through its own entry clears the flag: ten frames of 1/37 with the
// full-picture quad, then 1/3 with the fixed set and the presets.
TEST_F(AttractScreens, S37FramesFromCountZero) {
    set_w(FLAG, 0xFFFF);
    for (int f = 0; f < 281; ++f) {
        uint16_t count = w(COUNT);
        int quad = hx_calls_to(FULL_QUAD), fixed = hx_calls_to(FIXED_SET);
        size_t presets = presets_runs();
        frame(S37);
        EXPECT_EQ(w(FLAG), 0);
        bool early = count < 10;
        EXPECT_EQ(hx_calls_to(FULL_QUAD) - quad, early ? 1 : 0) << count;
        EXPECT_EQ(hx_calls_to(FIXED_SET) - fixed, early ? 0 : 1) << count;
        EXPECT_EQ(presets_runs() - presets, early ? 0u : 1u) << count;
        EXPECT_EQ(cmd(), count == 280 ? post(1, 37) : early ? post(1, 37) : post(1, 3)) << count;
        if (::testing::Test::HasFailure()) {
            break;
        }
    }
    EXPECT_EQ(w(DEMO_WORD), 1);
}

// The command-3 screens: how each ends, and their differences.
TEST_F(AttractScreens, CommandThreeScreensEndings) {
    struct tc {
        const char* name;
        uint32_t entry;
        uint16_t count;       // the screen's counter before the frame
        uint16_t word_108;    // shared 0x900108
        uint8_t buttons;      // switch byte 0xA00000
        bool ends;
        bool side;            // 0x900222 = 0xFFFF
    };
    const tc cases[] = {
        {"a: running", C3_A, 5, 0, 0x0F, false, false},
        {"a: 0x900108", C3_A, 5, 1, 0x30, true, false},
        {"a: button 0x10", C3_A, 5, 0, 0x10, true, true},
        {"a: button 0x20", C3_A, 5, 0, 0x20, true, true},
        {"a: 300 frames", C3_A, 300, 0, 0, true, true},
        {"b: running", C3_B, 5, 0, 0xCF, false, false},
        {"b: 0x900108", C3_B, 5, 2, 0, true, false},
        {"b: button 0x20", C3_B, 5, 0, 0x20, true, true},
        {"b: 300 frames", C3_B, 300, 0, 0x30, true, false},
    };
    for (const tc& t : cases) {
        SetUp();
        bool a = t.entry == C3_A;
        uint32_t counter = a ? COUNT : COUNT_B;
        for (uint32_t addr : {COUNT, COUNT_B, COUNT_C, INDEX_B, INDEX_C, uint32_t(0x101982), uint32_t(0x902004),
                              uint32_t(0x900302)}) {
            set_w(addr, 0x55);
        }
        set_w(counter, t.count);
        set_w(0x900108, t.word_108);
        dp(0xA00000, t.buttons);
        frame(t.entry);
        EXPECT_EQ(cmd(), post(3, 12)) << t.name;
        EXPECT_EQ(w(0x900302), 0) << t.name;
        EXPECT_EQ(w(SCREEN_WORD), 2) << t.name;
        EXPECT_EQ(w(SIDE), t.side ? 0xFFFF : 0) << t.name;
        EXPECT_EQ(w(DEMO_WORD), t.ends ? 3 : 0) << t.name;
        if (!t.ends) {
            EXPECT_EQ(w(counter), t.count + 1) << t.name;
            EXPECT_EQ(presets_runs(), 0u) << t.name;
            continue;
        }
        EXPECT_EQ(w(counter), 0) << t.name;
        EXPECT_EQ(w(0x902004), 0) << t.name;
        // a: 0x101982 cleared and the presets; b: the indexes and all three counters.
        EXPECT_EQ(presets_runs(), a ? 1u : 0u) << t.name;
        EXPECT_EQ(w(0x101982), a ? 0 : 0x55) << t.name;
        EXPECT_EQ(w(INDEX_B), a ? 0x55 : 0) << t.name;
        EXPECT_EQ(w(INDEX_C), a ? 0x55 : 0) << t.name;
        EXPECT_EQ(w(a ? COUNT_B : COUNT), a ? 0x55 : 0) << t.name;
        EXPECT_EQ(w(COUNT_C), a ? 0x55 : 0) << t.name;
    }
}

// The sign of count - 300 decides, as for the timer: counts 300 to 0x812B
// (0x8000 among them, negative as a signed word) end both screens; 0x812C
// to 0xFFFF, as below 300, count on.
TEST_F(AttractScreens, CommandThreeScreensEndOnTheSignOfCountMinus300) {
    struct tc {
        uint16_t count;
        bool ends;
    };
    const tc cases[] = {{0, false},     {299, false},    {300, true},     {301, true},     {0x7FFF, true},
                        {0x8000, true}, {0x812B, true},  {0x812C, false}, {0xFFFF, false}};
    for (uint32_t entry : {C3_A, C3_B}) {
        for (const tc& t : cases) {
            SCOPED_TRACE(::testing::Message() << std::hex << entry << " count " << t.count);
            SetUp();
            const uint32_t counter = entry == C3_A ? COUNT : COUNT_B;
            set_w(counter, t.count);
            hx_result r = frame(entry);
            EXPECT_EQ(w(DEMO_WORD), t.ends ? 3 : 0);
            EXPECT_EQ(w(counter), t.ends ? 0 : uint16_t(t.count + 1));
            EXPECT_EQ(w(SIDE), t.ends && entry == C3_A ? 0xFFFF : 0);
            // counting: the test, the count, 0x900108 and the buttons; ending: the
            // test, the exit (a: with the presets and their reset call)
            EXPECT_EQ(r.insns, t.ends ? (entry == C3_A ? 47 : 15) : (entry == C3_A ? 13 : 14));
        }
    }
}

// From a count of 0 without buttons both screens last 301 frames.
TEST_F(AttractScreens, CommandThreeScreensLast301Frames) {
    for (uint32_t entry : {C3_A, C3_B}) {
        SetUp();
        int frames = 0;
        while (w(DEMO_WORD) != 3 && frames < 400) {
            frame(entry);
            ++frames;
        }
        EXPECT_EQ(frames, 301) << std::hex << entry;
        EXPECT_EQ(w(SIDE), entry == C3_A ? 0xFFFF : 0);
    }
}

// The two sub-command-28 screens on their first frame, by the slot's code
// and control bytes.
TEST_F(AttractScreens, SubCommand28FirstFrameSoundSlot) {
    struct tc {
        uint32_t entry;
        uint8_t control;
        uint32_t slot_after;
    };
    const tc cases[] = {
        {S28_A, 0x80, 0x001E0082}, {S28_A, 0x40, 0x001E0040},
        {S28_B, 0x80, 0x001E0080}, {S28_B, 0x40, 0x00030040},
    };
    for (const tc& t : cases) {
        SetUp();
        slot(0x1E, t.control);
        frame(t.entry);
        EXPECT_EQ(slot_long(), t.slot_after) << std::hex << t.entry << " " << int(t.control);
        EXPECT_EQ(w(0x901E8C), 2);
        EXPECT_EQ(cmd(), post(1, 28));
        EXPECT_EQ(hx_calls_to(MAILBOX), 1);
        // Later frames leave the slot alone.
        slot(0x1E, t.control);
        hx_writes.clear();
        frame(t.entry);
        EXPECT_TRUE(hx_writes_at(0xA00420).empty());
        EXPECT_TRUE(hx_writes_at(0xA00422).empty());
    }
}

// Five frames on the screen's own counter, then 1/29 (a) or 1/30 (b); the
// first four clear the other screen's index and counter.
TEST_F(AttractScreens, SubCommand28FiveFrames) {
    for (uint32_t entry : {S28_A, S28_B}) {
        for (uint16_t cabinet : {0, 1}) {
            SetUp();
            bool a = entry == S28_A;
            uint32_t own = a ? COUNT_B : COUNT_C, other = a ? COUNT_C : COUNT_B;
            uint32_t own_index = a ? INDEX_B : INDEX_C, other_index = a ? INDEX_C : INDEX_B;
            set_w(0x900204, cabinet);
            set_w(0x101982, 9);
            for (int f = 1; f <= 5; ++f) {
                set_w(other, 7);
                set_w(other_index, 7);
                set_w(own_index, 0);
                frame(entry);
                EXPECT_EQ(w(DEMO_WORD), cabinet ? 11 : 3);
                EXPECT_EQ(w(0x101982), 0);
                EXPECT_EQ(w(SCREEN_WORD), 2);
                if (f < 5) {
                    EXPECT_EQ(w(own), f) << f;
                    EXPECT_EQ(cmd(), post(1, 28)) << f;
                    EXPECT_EQ(w(other), 0) << f;
                    EXPECT_EQ(w(other_index), 0) << f;
                    EXPECT_EQ(w(own_index), 0) << f;
                } else {
                    EXPECT_EQ(w(own), 0);
                    EXPECT_EQ(cmd(), a ? post(1, 29) : post(1, 30));
                    EXPECT_EQ(w(own_index), 1);
                    EXPECT_EQ(w(other), 7);
                    EXPECT_EQ(w(other_index), 7);
                }
            }
            EXPECT_EQ(hx_calls_to(MAILBOX), 5);
        }
    }
}

// s28_b with bit 4 of 0x900106: index b = 2, cleared again on the first four
// frames, kept on the fifth.
TEST_F(AttractScreens, S28bBit4SetsIndexB) {
    set_w(0x900106, 0x0010);
    frame(S28_B);
    EXPECT_EQ(w(INDEX_B), 0);
    EXPECT_EQ(hx_writes_at(INDEX_B), (std::vector<uint32_t>{2, 0}));
    set_w(COUNT_C, 4);
    frame(S28_B);
    EXPECT_EQ(w(INDEX_B), 2);
    set_w(0x900106, 0xFFEF);
    set_w(INDEX_B, 5);
    set_w(COUNT_C, 4);
    frame(S28_B);
    EXPECT_EQ(w(INDEX_B), 5) << "bit 4 clear leaves the index";
}

TEST_F(AttractScreens, S29AndS30) {
    frame(S29);
    EXPECT_EQ(cmd(), post(1, 29));
    EXPECT_EQ(w(SCREEN_WORD), 2);
    EXPECT_EQ(hx_calls_to(FIXED_SET), 1);
    SetUp();
    hx_fill_registers(qvm_cpu);
    hx_result r = frame(S30);
    EXPECT_EQ(cmd(), post(1, 30));
    EXPECT_EQ(w(SCREEN_WORD), 2);
    EXPECT_EQ(w(0x101210), 49);
    EXPECT_EQ(w(0x101212), 1);
    EXPECT_EQ(hx_calls_to(SCREEN_NOP), 1);
    hx_expect_kept(qvm_cpu, 0xFF, 0x7F);
    EXPECT_EQ(r.insns, 8);
}

// The presets: 27 words in their order, then the three select words.
TEST_F(AttractScreens, PresetsWriteTheirWordsInOrder) {
    hx_fill_registers(qvm_cpu);
    hx_result r = frame(PRESETS);
    const std::vector<std::pair<uint32_t, uint16_t>> want = {
        {0x101200, 0},      {0x902004, 0},      {0x10087E, 0},      {0x101982, 0}, {0x101000, 5},
        {0x100FF2, 5},      {0x101010, 5},      {0x101016, 0},      {0x902180, 0}, {0x902184, 0},
        {0x100E90, 0x8000}, {0x100F08, 0},      {0x100F06, 0},      {0x100EB0, 0x4700}, {0x100EB2, 0xFFCE},
        {0x100EB4, 0x7E80}, {0x100EB6, 0xFC00}, {0x100EBA, 0},      {0x100E9A, 0x0200}, {0x100E9E, 0},
        {0x100EA2, 0},      {0x100EA6, 0x0200}, {0x100EAA, 0},      {0x100EAE, 0}, {0x100F04, 0},
        {0x100F0A, 0x0200}, {0x901E90, 0},      {0x901C32, 0},      {0x901C2E, 0}, {0x901C30, 0},
    };
    std::vector<std::pair<uint32_t, uint16_t>> got;
    for (const hx_write_rec& wr : hx_writes) {
        if (wr.addr < SP - 16 || wr.addr >= SP) {
            got.push_back({wr.addr, uint16_t(wr.value)});
        }
    }
    EXPECT_EQ(got, want);
    hx_expect_kept(qvm_cpu, 0xFF, 0x7F);
    EXPECT_EQ(r.insns, 29 + 4);
    EXPECT_EQ(qvm_cpu.r[QV_Z], 1) << "flags of the last clear";
}

}  // namespace attract_t

}  // namespace attract_screens_test
