// The test-mode dispatcher and pages over synthetic ROM tables whose
// routines are recording stubs, and the line steps, exit lines, menu reset,
// mailbox, sound test and setting sync that the pages reach.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "tests/master/main_fixture.h"

// The cases run the test-mode routines at three depths. First the dispatcher and pages run alone,
// with their ROM tables pointing at stubs that log which entry was taken and with what registers;
// then the line routines are entered directly; then one case joins dispatcher, page 3 and its real
// line routines. The last two cases execute ROM tables as instructions. Inputs are poked into RAM
// or dual-port words before each run, and outputs are read back from memory, registers and the
// call and write logs, which have to be cleared between runs that count entries.
extern const qv_fn_desc master_test_pages_fns[];
extern const uint32_t master_test_pages_fns_n;
extern const qv_fn_desc master_test_page_lines_fns[];
extern const uint32_t master_test_page_lines_fns_n;

namespace {

using mt::calls;
using mt::set_l;
using mt::set_w;
using mt::w;
using mt::writes;

constexpr uint32_t SP = 0x10F000;
constexpr uint32_t ROUT = 0x0B0000;   // synthetic routine i of table t: ROUT + 0x100 t + 4 i
// PAGE selects the routine the dispatcher calls, and leaving a page writes 0 to it. SHOWN is the
// number the page itself writes. REPEAT holds the lever code that indexes a page's lever table.
constexpr uint32_t PAGE = 0x100C14, SHOWN = 0x900014, PRESSED = 0x100A12, REPEAT = 0x100A24, FRAMES = 0x100C40;

// The 16 bytes below SP are left out as stack, so an exact set comparison covers just the
// routine's data writes.
std::set<uint32_t> written() { return hx_written_outside(SP - 16, SP); }
// A dual-port word as the master reads it (the low byte only is stored).
void dpw(uint32_t a, uint8_t v) { mt::dp(a, v); }
// Reads two neighbouring dual-port words as one long. As only low bytes are stored, the values
// used with it have the form 0x00hh00ll.
uint32_t dpl(uint32_t a) { return hx_peek(BOARD_MASTER, a, 4); }

// A ROM table of n longs at `table` naming stubs ROUT + 0x100 t + 4 i.
void stub_table(uint32_t table, int t, int n, std::function<void(int)> act = {}) {
    // Each index gets an address of its own, so the address in the call log tells which entry was
    // taken. The 0x100 between tables has room for 64 stubs.
    for (int i = 0; i < n; i++) {
        uint32_t a = ROUT + 0x100 * uint32_t(t) + 4 * uint32_t(i);
        hx_rom_l(BOARD_MASTER, table + 4 * uint32_t(i), a);
        // The action and index are captured by value because the stub runs after this function has
        // returned.
        hx_stub(qvm_rt, a, act ? std::function<void()>([act, i] { act(i); }) : std::function<void()>{});
    }
}
// The address stub_table gave entry i of table t, for comparing with the log: fn(3, 2) is
// 0x0B0308.
uint32_t fn(int t, int i) { return ROUT + 0x100 * uint32_t(t) + 4 * uint32_t(i); }

// Only the page routines are registered here, so the cases lay the tables and stubs for what a
// page calls.
class TestPages : public ::testing::Test {
protected:
    void SetUp() override {
        hx_fresh();
        ASSERT_TRUE(hx_register(qvm_rt, master_test_pages_fns, master_test_pages_fns_n));
    }
    hx_result run(uint32_t entry) { return hx_run_returning(qvm_rt, entry, SP); }
};

TEST_F(TestPages, DispatcherCallsThePageOfTheTableUnbounded) {
    stub_table(0x004020, 0, 12);
    for (uint16_t page : {0, 3, 10, 11}) {
        hx_calls.clear();
        set_w(PAGE, page);
        hx_result r = run(0x004008);
        // The log is indexed next, so a wrong size has to stop the case here.
        ASSERT_EQ(hx_calls.size(), 1u);
        EXPECT_EQ(hx_calls[0].addr, fn(0, page)) << "index 11 takes the long after the table";
        // The page number has been scaled to a byte offset by the time of the call: page 11 gives
        // 44, with no bound check before it.
        EXPECT_EQ(hx_calls[0].d[0] & 0xFFFF, 4u * page);
        EXPECT_EQ(r.insns, 8 + 1);
    }
}

TEST_F(TestPages, MenuChoosesThePageOfItsLineOnAPressAndResetsEveryFrame) {
    stub_table(0x00409C, 1, 16);
    hx_stub(qvm_rt, 0x004120);
    for (uint16_t i = 0; i < 9; i++) hx_rom_w16(BOARD_MASTER, 0x0040DC + 2 * i, i == 4 ? 0 : uint16_t(i + 1));
    struct k_t {
        uint16_t repeat, pressed, line, page_after;
    };
    const k_t cases[] = {
        {0x001A, 0x0000, 2, 0x55},   // no press: the page word stays; code masked to 0xA
        {0x0004, 0x0010, 2, 3},      // bit 4
        {0x0000, 0x0020, 8, 9},      // bit 5
        {0x0001, 0x00CF, 2, 0x55},   // other bits only
        {0x0000, 0x0030, 4, 0},      // a 0 word keeps the menu
    };
    for (const k_t& k : cases) {
        hx_calls.clear();
        // 0x55 is no page number used here, so finding it afterwards proves that the page word was
        // not written.
        set_w(PAGE, 0x55);
        set_w(REPEAT, k.repeat);
        set_w(PRESSED, k.pressed);
        set_w(0x901B20, k.line);
        run(0x004050);
        EXPECT_EQ(w(SHOWN), 14);
        EXPECT_EQ(w(PAGE), k.page_after) << k.pressed;
        ASSERT_EQ(hx_calls.size(), 2u);
        EXPECT_EQ(hx_calls[0].addr, fn(1, k.repeat & 0xF));
        EXPECT_EQ(hx_calls[1].addr, 0x004120u) << "the reset runs also in the frame that chose";
    }
}

TEST_F(TestPages, Page1LeavesSixtyFramesAfterItsLastKeyFrame) {
    set_w(PAGE, 1);
    int left = 0;
    for (int f = 1; f <= 100 && !left; f++) {
        // 0xBF is every bit but bit 6, so the frames after the third show that the other bits do
        // not hold the page. The 60 frames count from frame 3, which gives 63.
        dpw(0xA0000A, f <= 3 ? 0x40 : 0xBF);   // the key held in frames 1-3
        run(0x0041E4);
        EXPECT_EQ(w(SHOWN), 1);
        if (w(PAGE) == 0) left = f;
    }
    EXPECT_EQ(left, 63);
    EXPECT_EQ(w(0x901B98), 0xFFFF) << "stays set after leaving";

    // Never pressed: stays for ever.
    SetUp();
    set_w(PAGE, 1);
    // The wait starts only with a key frame: without one its count at 0x10C04C stays 0 however
    // many frames pass.
    for (int f = 0; f < 200; f++) run(0x0041E4);
    EXPECT_EQ(w(PAGE), 1);
    EXPECT_EQ(w(0x10C04C), 0);
}

// Page 2 with its three tables; the line routine records what it saw.
class SoundPage : public TestPages {
protected:
    // The pressed word as the line routine finds it. It is sampled inside the stub because the
    // page may zero the word before that call.
    uint16_t seen_pressed = 0;
    void SetUp() override {
        TestPages::SetUp();
        stub_table(0x004332, 2, 16);
        stub_table(0x004372, 3, 4, [this](int) {
            seen_pressed = w(PRESSED);
            set_w(0x10C050, uint16_t(w(0x10C050) + 0x11));   // the line steps its value
            // A0 is spoiled on purpose: the page has to write the stepped value back through A1,
            // which it keeps across the call.
            qv_set_a(qvm_cpu, 0, 0x123456);
        });
        for (uint32_t i = 0; i < 4; i++) hx_rom_l(BOARD_MASTER, 0x004382 + 4 * i, 0x901BA0 + 2 * i);
        hx_stub(qvm_rt, 0x004542);
        set_w(PAGE, 2);
    }
};

TEST_F(SoundPage, PressesAreDroppedWhileTheCountMinus30IsNegative) {
    struct k_t {
        uint16_t frames;
        bool dropped;
    };
    // The count before this call is taken minus 30 as a signed word. 29 gives -1 and drops the
    // press, 30 gives 0 and keeps it. 0x801D - 30 = 0x7FFF is positive and keeps it, 0x801E - 30 =
    // 0x8000 is negative and drops it.
    const k_t cases[] = {{0, true},       {29, true},      {30, false},     {31, false}, {0x7FFF, false},
                         {0x801D, false}, {0x801E, true},  {0xC000, true},  {0xFFFF, true}};
    for (const k_t& k : cases) {
        set_w(FRAMES, k.frames);
        // Set again for each case, since a dropped press leaves the word at 0.
        set_w(PRESSED, 0x0030);
        run(0x00422A);
        EXPECT_EQ(seen_pressed, k.dropped ? 0 : 0x30) << k.frames;
        EXPECT_EQ(w(FRAMES), uint16_t(k.frames + 1));
    }
}

TEST_F(SoundPage, LineRoutineStepsTheValueWordOfItsLineThroughA1) {
    // 40 is past the first 30 counts, so the opening frames' dropping of presses plays no part.
    set_w(FRAMES, 40);
    set_w(0x901B28, 2);
    set_w(0x901BA4, 0x0005);
    set_w(REPEAT, 9);
    dpw(0xA00004, 0xBF);
    hx_result r = run(0x00422A);
    // The page copies 5 from the line's word to 0x10C050, the stub adds 0x11 there, and the page
    // copies 0x16 back.
    EXPECT_EQ(w(0x901BA4), 0x16);
    EXPECT_EQ(w(0x10C050), 0x16);
    EXPECT_EQ(w(SHOWN), 2);
    EXPECT_EQ(w(PAGE), 2) << "the leave key is clear";
    ASSERT_EQ(hx_calls.size(), 3u);
    EXPECT_EQ(hx_calls[0].addr, fn(2, 9)) << "the lever routine of the unmasked code";
    EXPECT_EQ(hx_calls[1].addr, fn(3, 2));
    EXPECT_EQ(hx_calls[1].a[1], 0x901BA4u);
    EXPECT_EQ(hx_calls[2].addr, 0x004542u);
    EXPECT_EQ(qv_a(qvm_cpu, 1), 0x901BA4u);
    // head 4, lever 7 + stub, line 11 + stub + copy back, leave 3, status 2, timers 3 x 6 (0 -> -1 -> 0, slot cleared), rts.
    EXPECT_EQ(r.insns, 4 + 8 + 13 + 3 + 2 + 3 * 6 + 1);
}

TEST_F(SoundPage, SlotsAreClearedEachFrameTheirTimerIsZero) {
    set_w(FRAMES, 40);
    struct k_t {
        uint16_t before, after;
        bool cleared;
    };
    // The timer is counted down first and then compared with 0. So 1 reaches 0 and clears its slot
    // in the same call, 2 becomes 1 and leaves it, and a timer already at 0 stays there and clears
    // again. 0x8000 counts down like any other value, to 0x7FFF.
    const k_t cases[] = {{0, 0, true}, {1, 0, true}, {2, 1, false}, {900, 899, false}, {0x8000, 0x7FFF, false}};
    const uint32_t timers[] = {0x10C052, 0x10C054, 0x10C056}, slots[] = {0xA00820, 0xA00420, 0xA00220};
    for (const k_t& k : cases) {
        for (int i = 0; i < 3; i++) {
            set_w(timers[i], k.before);
            set_l(slots[i], 0x00120040);
        }
        hx_writes.clear();
        run(0x00422A);
        for (int i = 0; i < 3; i++) {
            EXPECT_EQ(w(timers[i]), k.after) << k.before;
            EXPECT_EQ(dpl(slots[i]), k.cleared ? 0u : 0x00120040u) << k.before;
        }
    }
}

TEST_F(SoundPage, LeaveKeyClearsTheSlotsThenStatusAndTimersStillRun) {
    set_w(FRAMES, 40);
    // Only the middle timer is loaded. Its slot is therefore written once, by the leave, while the
    // slot at 0xA00820, with its timer at 0, is written a second time in the same call.
    set_w(0x10C054, 5);
    dpw(0xA00004, 0x40);
    run(0x00422A);
    EXPECT_EQ(w(PAGE), 0);
    EXPECT_EQ(w(0x10C054), 4);
    EXPECT_EQ(calls(0x004542), 1);
    std::vector<uint32_t> slot = writes(0xA00420);
    ASSERT_EQ(slot.size(), 1u) << "cleared by the leave, then its timer is not 0";
    EXPECT_EQ(writes(0xA00820).size(), 2u) << "the leave, then the timer at 0";
}

// Pages 3 and 4 (page 4 also calls the setting sync after its line routine).
TEST_F(TestPages, LinePages3And4CopyTheValueAroundTheLineRoutineAndLeaveOnTheKeyLevel) {
    // Pages 3 and 4 have the same shape, so one loop covers both: entry, lever, line and value
    // tables, the word holding the current line, the work word the line routine steps, and the
    // number shown.
    struct page_t {
        uint32_t entry, lever, line_tab, value_tab, line_word, value_word;
        uint16_t shown;
    };
    const page_t pages[] = {{0x004578, 0x0045E0, 0x004620, 0x004644, 0x901B22, 0x10C05A, 3},
                            {0x0047FA, 0x004866, 0x0048A6, 0x0048CE, 0x901B24, 0x10C05E, 4}};
    for (const page_t& p : pages) {
        for (bool key : {false, true}) {
            // SetUp starts from a fresh machine, so the tables, stubs and inputs have to be laid
            // after it.
            SetUp();
            std::vector<uint32_t> order;
            stub_table(p.lever, 4, 16);
            stub_table(p.line_tab, 5, 10, [&](int) {
                order.push_back(5);
                // Multiplying shows both copies at once: the work word must hold the line's 5
                // before the call, and the 15 must be carried back after it.
                set_w(p.value_word, uint16_t(w(p.value_word) * 3));
            });
            // The sync is stubbed for page 3 too, so the order list can prove that page 3 does not
            // call it.
            hx_stub(qvm_rt, 0x0049C8, [&] { order.push_back(0x49C8); });
            for (uint32_t i = 0; i < 10; i++) hx_rom_l(BOARD_MASTER, p.value_tab + 4 * i, 0x901B30 + 2 * i);
            set_w(PAGE, p.shown);
            set_w(FRAMES, 7);
            set_w(p.line_word, 6);
            set_w(0x901B3C, 5);
            set_w(REPEAT, 2);
            dpw(0xA0000A, key ? 0x40 : 0x00);
            run(p.entry);
            EXPECT_EQ(w(SHOWN), p.shown);
            EXPECT_EQ(w(FRAMES), 8);
            EXPECT_EQ(w(0x901B3C), 15);
            EXPECT_EQ(w(PAGE), key ? 0 : p.shown);
            EXPECT_EQ(hx_calls[0].addr, fn(4, 2));
            EXPECT_EQ(hx_calls[1].addr, fn(5, 6));
            // Page 4 syncs after its line routine, also in the leaving frame.
            EXPECT_EQ(order, (p.shown == 4 ? std::vector<uint32_t>{5, 0x49C8} : std::vector<uint32_t>{5}));
        }
    }
}

TEST_F(TestPages, Page5RunsTheKeyRoutineOfBits4And5ThenTheLineRoutine) {
    // The key table is four longs, and the line table begins right behind it at 0x004A52. Index 3
    // is the largest that bits 4 and 5 can form.
    stub_table(0x004A42, 6, 4);
    stub_table(0x004A52, 7, 10);
    set_w(PAGE, 5);
    const uint16_t pressed[] = {0x0000, 0x0010, 0x0020, 0x00FF};
    // The index is bits 4 and 5 shifted down: 0x0010 gives 1, 0x0020 gives 2, and 0x00FF gives 3
    // because the other bits are masked off.
    const int key[] = {0, 1, 2, 3};
    for (int i = 0; i < 4; i++) {
        hx_calls.clear();
        set_w(PRESSED, pressed[i]);
        set_w(0x901B26, uint16_t(i + 5));
        // The leave key is held only in the last pass, where both routines are still expected to
        // run.
        dpw(0xA00004, i == 3 ? 0x40 : 0);
        run(0x0049F0);
        EXPECT_EQ(w(SHOWN), 5);
        ASSERT_EQ(hx_calls.size(), 2u);
        EXPECT_EQ(hx_calls[0].addr, fn(6, key[i]));
        EXPECT_EQ(hx_calls[1].addr, fn(7, i + 5));
        EXPECT_EQ(w(PAGE), i == 3 ? 0 : 5);
    }
}

TEST_F(TestPages, Page12PassesTheNewBit6InD7AndClearsTheSettingWord) {
    stub_table(0x004C6E, 8, 9, [](int) { set_w(0x901B56, 1); });
    set_w(0x902280, 3);
    for (uint16_t pressed : {0x0000, 0x0040, 0x00FF}) {
        hx_calls.clear();
        set_w(PAGE, 12);
        // The word starts at 7 and the stub writes 1, so a final 1 means the page does not clear
        // it after the step. That the page clears it at all is shown by the leave case below,
        // where no step runs.
        set_w(0x901B56, 7);
        set_w(PRESSED, pressed);
        qv_set_d<uint32_t>(qvm_cpu, 7, 0xAAAA5555);
        run(0x004C1E);
        EXPECT_EQ(w(SHOWN), 12);
        ASSERT_EQ(hx_calls.size(), 1u);
        EXPECT_EQ(hx_calls[0].addr, fn(8, 3));
        // Only D7's low word is replaced: 0x5555 gives way to the masked press, while 0xAAAA above
        // it stays.
        EXPECT_EQ(hx_calls[0].d[7], 0xAAAA0000u | (pressed & 0x40));
        EXPECT_EQ(w(0x901B56), 1) << "the step's 1 stays";
    }
    // The leave key: the setting word 0 and no step.
    hx_calls.clear();
    dpw(0xA0000A, 0x40);
    set_w(0x901B56, 7);
    hx_result r = run(0x004C1E);
    EXPECT_TRUE(hx_calls.empty());
    EXPECT_EQ(w(0x901B56), 0);
    EXPECT_EQ(w(PAGE), 0);
    EXPECT_EQ(r.insns, 8);
}

// ---- the routines the pages reach ----------------------------------------------------------

class TestPageLines : public ::testing::Test {
protected:
    void SetUp() override {
        hx_fresh();
        ASSERT_TRUE(hx_register(qvm_rt, master_test_page_lines_fns, master_test_page_lines_fns_n));
    }
    hx_result run(uint32_t entry) { return hx_run_returning(qvm_rt, entry, SP); }
};

TEST_F(TestPageLines, LineStepsWrapAtBothEnds) {
    struct k_t {
        uint32_t entry, word;
        uint16_t before, after;
    };
    // Stepping down from 0 goes to the line's last value, and stepping up past the last goes to 0:
    // 8 for 0x901B20 and 0x901B22, 3 for 0x901B28, 9 for 0x901B24. The tests use the sign: 0x8000
    // - 1 = 0x7FFF is positive, so it does not wrap.
    const k_t cases[] = {
        {0x0040F0, 0x901B20, 0, 8},  {0x0040F0, 0x901B20, 5, 4},  {0x004104, 0x901B20, 8, 0},
        {0x004104, 0x901B20, 3, 4},  {0x004394, 0x901B28, 0, 3},  {0x004394, 0x901B28, 3, 2},
        {0x0043AE, 0x901B28, 3, 0},  {0x0043AE, 0x901B28, 0, 1},  {0x00466A, 0x901B22, 0, 8},
        {0x004684, 0x901B22, 8, 0},  {0x0048F8, 0x901B24, 0, 9},  {0x004912, 0x901B24, 9, 0},
        {0x004912, 0x901B24, 8, 9},  {0x0048F8, 0x901B24, 0x8000, 0x7FFF},
        {0x004104, 0x901B20, 0xFFF0, 0xFFF1},   // bmi: a negative difference keeps it
    };
    for (const k_t& k : cases) {
        set_w(k.word, k.before);
        hx_writes.clear();
        run(k.entry);
        EXPECT_EQ(w(k.word), k.after) << std::hex << k.entry << " " << k.before;
        EXPECT_EQ(written(), std::set<uint32_t>{k.word});
    }
}

TEST_F(TestPageLines, MenuResetClearsThePagesWordsMarksAndPostsTheMailbox) {
    const uint32_t cleared[] = {0x100C40, 0x901B22, 0x901B24, 0x901B26, 0x901B90, 0x901B92,
                                0x901B98, 0x901B28, 0x901BA0, 0x901BA2, 0x901BA4, 0x901BA6,
                                0x901ED0, 0x901BA8, 0x902280, 0x10C052, 0x10C054, 0x10C056};
    for (uint32_t a : cleared) set_w(a, 0x1234);
    // Nine marks are set though eight are cleared. The ninth, at 0x902292, has to survive, which
    // fixes the end of the loop.
    for (uint32_t i = 0; i < 9; i++) set_w(0x902282 + 2 * i, 0xFFFF);
    // The menu's own line is not reset, so the menu comes back on the line it was left from.
    set_w(0x901B20, 5);
    set_l(0xA00820, 0x00110040);
    set_l(0xA00424, 0x00810081);
    hx_writes.clear();
    hx_fill_registers(qvm_cpu);
    hx_result r = run(0x004120);
    for (uint32_t a : cleared) EXPECT_EQ(w(a), 0) << std::hex << a;
    for (uint32_t i = 0; i < 8; i++) EXPECT_EQ(w(0x902282 + 2 * i), 0);
    EXPECT_EQ(w(0x902292), 0xFFFF);
    EXPECT_EQ(w(0x901B20), 5);
    // The reset clears the status long at 0xA00424 but leaves the sound slot at 0xA00820 as it
    // was.
    EXPECT_EQ(dpl(0xA00820), 0x00110040u);
    EXPECT_EQ(dpl(0xA00424), 0u);
    EXPECT_EQ(w(0xA00090), 2);
    EXPECT_EQ(w(0xA00098), 8);
    EXPECT_EQ(qv_d(qvm_cpu, 7), 0x8888FFFFu) << "the dbra leaves D7.w at -1";
    EXPECT_EQ(qv_a(qvm_cpu, 0), 0x902292u);
    // 22 + marks (2 + 8 x 2 + 1) + mailbox 8.
    EXPECT_EQ(r.insns, 22 + 19 + 8);
}

TEST_F(TestPageLines, MailboxRewritesItsParametersAndPostsOnlyWhenFree) {
    for (bool busy : {false, true}) {
        SetUp();
        // A request word other than 0 means the last request is still pending. The parameters are
        // rewritten in either case.
        mt::dp(0xA00090, busy ? 2 : 0);
        mt::dp(0xA00094, 9);
        mt::dp(0xA00098, 9);
        hx_result r = run(0x00419C);
        EXPECT_EQ(w(0xA00096), 0);
        EXPECT_EQ(w(0xA00098), 8);
        EXPECT_EQ(w(0xA00094), 0);
        // The request word reads 2 whether it was posted now or was there before, so only the
        // write log can tell the two apart.
        EXPECT_EQ(writes(0xA00090).size(), busy ? 0u : 1u);
        EXPECT_EQ(w(0xA00090), 2);
        EXPECT_EQ(r.insns, busy ? 7 : 8);
    }
}

TEST_F(TestPageLines, StatusByteShowsOnlyExactly0x80And0x81) {
    // The byte is compared whole: 0x82 and 0xC0 also have bit 7 set and still show 0.
    const std::pair<uint8_t, uint16_t> cases[] = {{0x80, 1}, {0x81, 2}, {0x00, 0}, {0x82, 0}, {0x7F, 0}, {0xC0, 0}};
    for (auto [byte, shown] : cases) {
        // The 9 makes a shown 0 provable as a write by the routine.
        set_w(0x901ED0, 9);
        mt::dp(0xA00424, byte);
        run(0x004542);
        EXPECT_EQ(w(0x901ED0), shown) << int(byte);
    }
}

TEST_F(TestPageLines, ChannelLinesStepThroughTheLeverRepeatAndPlayOnAPress) {
    // Captured by reference in the stub below, so each case can set how far one call moves the
    // cursor.
    uint16_t step = 1;
    hx_stub(qvm_rt, 0x003EEA, [&] { set_w(0x100C20, uint16_t(w(0x100C20) + step)); });
    struct k_t {
        uint32_t line, slot, timer;
        uint16_t value, step, pressed, after;
        bool status_cleared;
    };
    const k_t cases[] = {
        {0x0043CA, 0xA00820, 0x10C052, 255, 1, 0x10, 0, true},      // 255 + 1 -> 0; a clears 0xA00424
        {0x0043F2, 0xA00420, 0x10C054, 255, 1, 0x20, 0, false},     // b with value 0 keeps it
        {0x0043F2, 0xA00420, 0x10C054, 0, 0x0105, 0x30, 5, true},   // b with 5 clears it
        {0x00441A, 0xA00220, 0x10C056, 0, 0xFFFF, 0x10, 255, true}, // 0 - 1 -> 255
    };
    // A press loads the timer of the line's own slot with 900 and sets the other two to 0. The 33
    // put in before each run makes both effects visible.
    const uint32_t timers[] = {0x10C052, 0x10C054, 0x10C056};
    for (const k_t& k : cases) {
        set_w(0x10C050, k.value);
        step = k.step;
        set_w(PRESSED, k.pressed);
        for (uint32_t t : timers) set_w(t, 33);
        set_l(0xA00424, 0x00820082);
        run(k.line);
        // The line hands its value to the auto-repeat through the cursor word and keeps the low
        // byte of the result: 255 + 1 gives 0, 0 + 0x0105 gives 5, and 0 + 0xFFFF gives 255.
        EXPECT_EQ(w(0x10C050), k.after);
        // The slot takes the value in its upper word and 0x40 in its lower: value 5 is posted as
        // 0x00050040.
        EXPECT_EQ(dpl(k.slot), (uint32_t(k.after & 0xFF) << 16) | 0x40);
        for (uint32_t t : timers) EXPECT_EQ(w(t), t == k.timer ? 900 : 0);
        EXPECT_EQ(dpl(0xA00424), k.status_cleared ? 0u : 0x00820082u) << std::hex << k.line;
        EXPECT_EQ(qv_d(qvm_cpu, 0), (uint32_t(k.after) << 16) | 0x40);
    }
    // Without a press of bit 4 or 5 nothing is posted.
    hx_writes.clear();
    // 0xCF sets each bit of the low byte except 4 and 5. The value is still stepped, but slots,
    // timers and status stay unwritten.
    set_w(PRESSED, 0xCF);
    run(0x0043CA);
    EXPECT_EQ(written(), (std::set<uint32_t>{0x100C20, 0x10C050}));
}

TEST_F(TestPageLines, ExitLinesReturnToTheMenuOnBit4Or5) {
    const uint32_t exits[] = {0x00478A, 0x0049B0, 0x00450C};
    for (uint32_t e : exits)
        for (uint16_t pressed : {0x00, 0x10, 0x20, 0xCF}) {
            set_w(PAGE, 3);
            set_l(0xA00420, 0x00050040);
            set_w(PRESSED, pressed);
            run(e);
            bool leave = pressed & 0x30;
            EXPECT_EQ(w(PAGE), leave ? 0 : 3);
            EXPECT_EQ(dpl(0xA00420), leave && e == 0x00450C ? 0u : 0x00050040u);
        }
}

TEST_F(TestPageLines, SettingSyncCopiesThePositionAndAlwaysEndsTheFlagAt0) {
    for (uint16_t link : {0, 1, 0xFFFF}) {
        // The copied word differs in each pass, so a copy left from the pass before cannot match:
        // 0x30, 0x31, and 0xFFFF + 0x30 wrapping to 0x2F.
        set_w(0x901B50, uint16_t(link + 0x30));
        set_w(0x900208, link);
        set_w(0x901B80, 7);
        run(0x0049C8);
        EXPECT_EQ(w(0x900228), uint16_t(link + 0x30));
        EXPECT_EQ(w(0x901B80), 0);
        EXPECT_EQ(qvm_cpu.r[QV_Z], 1);
        EXPECT_EQ(qvm_cpu.r[QV_N], 0);
    }
}

TEST_F(TestPageLines, LoneReturnsAndTheTableStretchEnds) {
    // Each of these entries is a single rts. 0x00404E and 0x004668 also serve below as table
    // entries that do nothing.
    for (uint32_t a : {0x00404E, 0x0040EE, 0x004392, 0x004668}) EXPECT_EQ(run(a).insns, 1);
    // Page 4's table stretch ends in its own rts.
    hx_rom_w16(BOARD_MASTER, 0x0048F6, 0x4E75);
    EXPECT_EQ(run(0x0048F6).insns, 1);
}

}  // namespace

// ---- the whole chain: dispatcher, page 3, its line routines, the steppers and the switch cursor ----

extern const qv_fn_desc master_test_steppers_fns[];
extern const uint32_t master_test_steppers_fns_n;
extern const qv_fn_desc master_test_cursor_b_fns[];
extern const uint32_t master_test_cursor_b_fns_n;

namespace test_pages_test {

namespace {

TEST(TestPageChain, Page3StepsItsLinesValueWordsThroughTheRealRoutines) {
    hx_fresh();
    ASSERT_TRUE(hx_register(qvm_rt, master_test_pages_fns, master_test_pages_fns_n));
    ASSERT_TRUE(hx_register(qvm_rt, master_test_page_lines_fns, master_test_page_lines_fns_n));
    ASSERT_TRUE(hx_register(qvm_rt, master_test_steppers_fns, master_test_steppers_fns_n));
    ASSERT_TRUE(hx_register(qvm_rt, master_test_cursor_b_fns, master_test_cursor_b_fns_n));
    // Every page except 3 is pointed at a bare return, so a wrong page number would leave the
    // checked words unchanged.
    for (uint32_t i = 0; i < 11; i++) hx_rom_l(BOARD_MASTER, 0x004020 + 4 * i, 0x00404E);
    hx_rom_l(BOARD_MASTER, 0x004020 + 4 * 3, 0x004578);
    // Lever: code 1 next line, code 2 previous line, the rest no move.
    for (uint32_t i = 0; i < 16; i++) hx_rom_l(BOARD_MASTER, 0x0045E0 + 4 * i, 0x004668);
    hx_rom_l(BOARD_MASTER, 0x0045E0 + 4 * 1, 0x004684);
    hx_rom_l(BOARD_MASTER, 0x0045E0 + 4 * 2, 0x00466A);
    // Lines: 0 wrap to 0-8, 1 toggle, 2-7 toggle, 8 the exit line.
    hx_rom_l(BOARD_MASTER, 0x004620, 0x0046A0);
    for (uint32_t i = 1; i < 8; i++) hx_rom_l(BOARD_MASTER, 0x004620 + 4 * i, 0x004766);
    hx_rom_l(BOARD_MASTER, 0x004620 + 4 * 8, 0x00478A);
    for (uint32_t i = 0; i < 9; i++) hx_rom_l(BOARD_MASTER, 0x004644 + 4 * i, 0x901B90 + 2 * i);
    for (uint32_t i = 0; i < 10; i++) hx_rom_w16(BOARD_MASTER, 0x008A34 + 2 * i, 20);

    set_w(PAGE, 3);
    // One frame: the inputs are poked first, then the dispatcher runs to its return. A button
    // press sets its bit in both the held and the pressed word, as bit 4 for up and bit 5 for
    // down.
    auto frame = [](uint16_t held, uint16_t pressed, uint16_t lever) {
        set_w(0x100A10, held);
        set_w(PRESSED, pressed);
        set_w(REPEAT, lever);
        hx_run_returning(qvm_rt, 0x004008, SP);
    };
    // Line 0 waits for the page's 30th call: an early press does nothing.
    frame(0x10, 0x10, 0);
    EXPECT_EQ(w(0x901B90), 0);
    // One call has been made already, so 28 more bring the count to 29 and the next call is the
    // 30th.
    for (int i = 0; i < 28; i++) frame(0, 0, 0);
    EXPECT_EQ(w(FRAMES), 29);
    frame(0x20, 0x20, 0);   // call 30: down from 0 wraps to 8
    EXPECT_EQ(w(0x901B90), 8);
    frame(0x10, 0x10, 0);   // 8 + 1 -> 0
    EXPECT_EQ(w(0x901B90), 0);
    // Line 1 (the toggle) and back; line 8 by the lever's wrap leaves on a press.
    frame(0, 0, 1);
    EXPECT_EQ(w(0x901B22), 1);
    frame(0x10, 0x10, 0);
    EXPECT_EQ(w(0x901B92), 1);
    frame(0, 0, 2);
    frame(0, 0, 2);
    EXPECT_EQ(w(0x901B22), 8);
    EXPECT_EQ(w(PAGE), 3);
    frame(0x20, 0x20, 0);
    EXPECT_EQ(w(PAGE), 0);
    // The page had already written its number when its line routine left, so 3 stays shown until
    // another page runs.
    EXPECT_EQ(w(SHOWN), 3);
}

}  // namespace

namespace {

// Page 2's tables entered as code: twenty ori.b #n,d0, the value table's
// longs as three memory forms, then the function falls off at 0x004390.
TEST(TestPageTables, Page2TablesRunAsCodeFallOffAt0x004390) {
    hx_fresh();
    ASSERT_TRUE(hx_register(qvm_rt, master_test_page_lines_fns, master_test_page_lines_fns_n));
    for (uint32_t i = 0; i < 20; i++) {
        hx_rom_w16(BOARD_MASTER, 0x004332 + 4 * i, 0x0000);
        hx_rom_w16(BOARD_MASTER, 0x004334 + 4 * i, uint16_t(0x4392 + (i == 5 ? 0x0002 : 0)));
    }
    for (uint32_t i = 0; i < 4; i++) hx_rom_l(BOARD_MASTER, 0x004382 + 4 * i, 0x901BA0 + 2 * i);
    hx_rom_w16(BOARD_MASTER, 0x004392, 0x4E75);
    // The memory forms work through A0, A2, A4 and A5 (with D0 as an index).
    for (int n : {0, 2, 4, 5}) qv_set_a(qvm_cpu, n, 0x10E000 + 0x100 * uint32_t(n));
    // The twenty immediates change only D0's low byte. Sixteen come from the lever table and four
    // from the line table, and the one differing value adds a bit: 0x92 | 0x94 = 0x96.
    qv_set_d<uint32_t>(qvm_cpu, 0, 0x55550000);
    hx_opts o;
    o.sp = SP;
    // The plain run call is used because this entry does not end in a return.
    hx_result r = hx_run(qvm_rt, 0x004332, o);
    EXPECT_EQ(qv_d(qvm_cpu, 0), 0x55550000u | 0x92 | 0x94);
    EXPECT_EQ(r.fatal, 5) << "the driver's call finds no rts after the fall-off";
    EXPECT_FALSE(r.returned);
}

}  // namespace

namespace {

// Page 4's tables entered as code run into page 4's lone rts 0x0048F6 when
// the last value long's low word decodes as a two-byte form (the count of
// the stretch assumes it; with other value words the decoding differs).
TEST(TestPageTables, Page4TablesRunAsCodeIntoTheirRts) {
    hx_fresh();
    ASSERT_TRUE(hx_register(qvm_rt, master_test_page_lines_fns, master_test_page_lines_fns_n));
    // 26 longs are the 16 lever and 10 line entries, which end at 0x0048CE, where the value table
    // begins.
    for (uint32_t i = 0; i < 26; i++) {
        hx_rom_w16(BOARD_MASTER, 0x004866 + 4 * i, 0x0000);
        hx_rom_w16(BOARD_MASTER, 0x004868 + 4 * i, uint16_t(i < 16 ? 0x48F6 : 0x4980));
    }
    for (uint32_t i = 0; i < 10; i++) hx_rom_l(BOARD_MASTER, 0x0048CE + 4 * i, i < 9 ? 0x901BA0 + 2 * (i % 4) : 0x901B20);
    hx_rom_w16(BOARD_MASTER, 0x0048F6, 0x4E75);
    // A0 to A6 each get a RAM area of their own, because value longs run as instructions can read
    // and write through address registers.
    for (int n = 0; n < 7; n++) qv_set_a(qvm_cpu, n, 0x10E000 + 0x100 * uint32_t(n));
    qv_set_d<uint32_t>(qvm_cpu, 0, 0);
    hx_result r = hx_run_returning(qvm_rt, 0x004866, SP);
    EXPECT_EQ(qv_d(qvm_cpu, 0), uint32_t(0xF6 | 0x80));
    // 26 immediates, 10 instructions for the value table's 40 bytes, and the rts.
    EXPECT_EQ(r.insns, 37);
}

}  // namespace

}  // namespace test_pages_test
