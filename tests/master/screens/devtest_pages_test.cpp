// The developer test dispatcher and pages over synthetic ROM tables whose
// entries point at recorder stubs: the board's redirection of 0x004008, the
// menu, the line pages with their wraps and leave flags, page 3's exact
// switch byte, page 4's countdown with the real state routines, page 5's
// line and action routines, page 6's record, and the two page bodies.
#include <string>

#include "tests/master/screens/devtest_fixture.h"

namespace devtest_pages_test {

namespace {

using dt::run;
using mt::calls;
using mt::set_l;
using mt::set_w;
using mt::w;

constexpr uint32_t DISPATCH = 0x002BB0, PAGE0 = 0x002BF8, PAGE1 = 0x002D38, PAGE2 = 0x002FCE, PAGE3 = 0x0033EA;
constexpr uint32_t PAGE4 = 0x0035C6, PAGE5 = 0x00370A, PAGE6 = 0x003882, ANGLES = 0x0038A4, MOVE = 0x003B96;
constexpr uint32_t WORDS_RESET = 0x002C82, DEADZONE = 0x003284, SPIN_A = 0x0032E6, SPIN_B = 0x003368;
constexpr uint32_t CALIB_SAVE = 0x003664, OBJECT_C = 0x003BFE;
constexpr uint32_t PAGE_TABLE = 0x002BC8, MENU_TABLE = 0x002C72, P1_LINES = 0x002DC4, P2_LINES = 0x00304E;
constexpr uint32_t P4_STATES = 0x00360A, P5_LINES = 0x00379C, P5_ACTIONS = 0x0037AC;
constexpr uint32_t TURN_A = 0x0038F4, TURN_B = 0x003904, MOVES = 0x003C2E;
// Synthetic routines behind the tables.
constexpr uint32_t PAGE_FN = 0x0A5000, LINE_FN = 0x0A5100, ACTION_FN = 0x0A5200, TURN_FN = 0x0A5300,
                   MOVE_FN = 0x0A5400;

// Words of the pages.
constexpr uint32_t PAGE = 0x100C14, SHOWN = 0x900014, CURSOR = 0x902200;
constexpr uint32_t LINE_P1 = 0x902212, LINE_P2 = 0x902300, LINE_P5 = 0x90221A;
constexpr uint32_t LEAVE_P1 = 0x10C012, LEAVE_P2 = 0x10C014, LEAVE_P5 = 0x10C02E;
constexpr uint32_t OBJECT_MODE = 0x90230E, CALIB_STATE = 0x10C028, CALIB_DONE = 0x10C02A;
constexpr uint32_t POS_X = 0x10C030, POS_Y = 0x10C034, LIST_PTR = 0x100824;
// Control words (the pages read their low bytes).
constexpr uint32_t SWITCH = 0x100A10, PRESSED = 0x100A12, LEVER_NEW = 0x100A22, REPEAT = 0x100A24;
constexpr uint32_t CHAIN = 0x100AC0, CHAIN_NEW = 0x100AC2;

class DevPages : public ::testing::Test {
protected:
    // Registration comes after the reset, so each test starts with the pages known to the machine.
    // The stubs follow the registration; a test that needs other behaviour behind one of these
    // addresses stubs it again in its own body.
    void SetUp() override {
        hx_fresh();
        ASSERT_TRUE(dt::register_pages());
        // The pages call these routines by address. As stubs they are recorded in the call log
        // without changing any words, so what a test finds written comes from the page itself.
        for (uint32_t a : {WORDS_RESET, DEADZONE, SPIN_A, SPIN_B, CALIB_SAVE, OBJECT_C}) hx_stub(qvm_rt, a);
    }
    // Stubs behind a page's table of line (or other) routines.
    void lines(uint32_t table, uint32_t fn, uint32_t n,
               const std::function<std::function<void()>(uint32_t)>& act = {}) {
        dt::stub_table(table, fn, n, act);
    }
    // The line routines called so far (index into the table).
    std::vector<int> lines_called(uint32_t fn) {
        // Turns recorded stub addresses into table indexes. The window is 0x100 bytes, wide enough
        // to catch a call that went into a neighbouring stub group: with fn at LINE_FN, a call to
        // LINE_FN + 0x40 comes out as index 16 and fails the comparison instead of vanishing.
        std::vector<int> v;
        // The cast binds before the division, so the byte distance is divided: LINE_FN + 0x20
        // gives 32 / 4 = 8. Calls outside the window, such as the fixture's stubs, are skipped.
        for (uint32_t a : dt::called())
            if (a >= fn && a < fn + 0x100) v.push_back(int(a - fn) / 4);
        return v;
    }
};

// ---- the dispatcher and the board's redirection ----------------------------------------------

// A stand-in for the ordinary test dispatcher at 0x004008.
uint32_t test_dispatch_stand_in(uint32_t pc) {
    // Leaves 0x4008 in D1 as its mark, so a test can tell from that register whether the code at
    // 0x004008 ran or was replaced.
    QV_BEGIN(qvm_rt, 0x004008)
    QV_AT(0x004008) SET_D(1, 0x4008);
    QV_AT(0x00400A) QV_RTS(0x00400A);
    QV_END(test_dispatch_stand_in)
}
// Both instruction addresses are listed, as the descriptor below gives the routine a count of two
// entries.
const uint32_t stand_in_cases[] = {0x004008, 0x00400A};
const qv_fn_desc stand_in_desc[] = {{"test_dispatch_stand_in", 0x004008, 0x00400A, 2, test_dispatch_stand_in,
                                     stand_in_cases, 2}};

TEST_F(DevPages, DeveloperModeServesTheTestDispatcherWithTheDeveloperPageOnceLoggedPerSwitchOn) {
    ASSERT_TRUE(hx_register(qvm_rt, stand_in_desc, 1));
    lines(PAGE_TABLE, PAGE_FN, 8);
    // Page word 2 selects the third long of the table, whose stub sits at PAGE_FN + 8.
    set_w(PAGE, 2);
    int log_lines = 0;
    // Searches on from p + 1 after each hit, so two messages captured in one pass would count as
    // two and break the total.
    auto count_log = [&](const std::string& err) {
        for (size_t p = err.find("[DEBUG] developer test mode: master 0x2BB0"); p != std::string::npos;
             p = err.find("[DEBUG] developer test mode: master 0x2BB0", p + 1))
            log_lines++;
    };
    // The order matters for the log count: the first pass switches on, the second finds the mode
    // already on, the third switches off and the fourth switches on again. That makes two
    // switch-ons in three passes with the mode on.
    for (bool on : {true, true, false, true}) {
        board_set_test_mode(on);
        // D1 is cleared before each run, otherwise the mark of the pass with the mode off would
        // still be there in the last pass.
        qv_set_d<uint32_t>(qvm_cpu, 1, 0);
        hx_calls.clear();
        testing::internal::CaptureStderr();
        run(0x004008);
        count_log(testing::internal::GetCapturedStderr());
        if (on) {
            EXPECT_EQ(dt::called(), std::vector<uint32_t>{PAGE_FN + 8}) << "the page of 0x100C14 runs instead";
            EXPECT_EQ(qv_d(qvm_cpu, 1), 0u);
        } else {
            EXPECT_TRUE(hx_calls.empty());
            EXPECT_EQ(qv_d(qvm_cpu, 1), 0x4008u) << "switched off: 0x004008 runs";
        }
    }
    EXPECT_EQ(log_lines, 2) << "one line per switch-on";
}

TEST_F(DevPages, DispatcherCallsThePageOfTheTableByTheWordAsASignedOffset) {
    lines(PAGE_TABLE - 4, PAGE_FN, 9);   // entry 0 of this stub table is the long before the table
    struct k_t {
        uint16_t page;
        uint32_t stub;
    };
    // The word is scaled by 4 and used with its sign. Page 6 reads stub entry 7, at PAGE_FN + 28,
    // because the stub table starts one long early; page 0xFFFF acts as -1 and reads entry 0.
    for (const k_t& k : {k_t{0, PAGE_FN + 4}, k_t{6, PAGE_FN + 28}, k_t{0xFFFF, PAGE_FN}}) {
        hx_calls.clear();
        set_w(PAGE, k.page);
        hx_fill_registers(qvm_cpu);
        hx_result r = run(DISPATCH);
        EXPECT_EQ(dt::called(), std::vector<uint32_t>{k.stub}) << k.page;
        EXPECT_EQ(r.insns, 7 + 1) << "seven instructions and the stub";
        // Just the low word of D0 is computed. For page 0xFFFF the product 0x3FFFC is cut to
        // 0xFFFC, which is -4 as a word offset, while the upper half keeps its fill pattern
        // 0x1111.
        EXPECT_EQ(qv_d(qvm_cpu, 0), 0x11110000u | uint16_t(4 * k.page));
        // The masks name the registers that must survive: 0xFE is D1 to D7 and 0x7E is A1 to A6,
        // so D0 and A0 are free for the dispatcher.
        hx_expect_kept(qvm_cpu, 0xFE, 0x7E);
    }
}

// ---- page 0, the menu --------------------------------------------------------------------------

TEST_F(DevPages, MenuCursorWrapsBothWaysAndBothBitsLeaveIt) {
    struct k_t {
        uint16_t cursor, bits, after;
    };
    // Bit 2 steps forward and bit 3 back, over eight entries: 7 goes to 0 and 0 goes to 7. With
    // both bits set the two steps cancel, also at the edge 0. The value 0xF3 has every bit of the
    // low byte except these two and must move nothing.
    const k_t cases[] = {{7, 0x04, 0}, {0, 0x08, 7}, {3, 0x0C, 3}, {0, 0x0C, 0}, {5, 0x00, 5}, {5, 0xF3, 5}};
    for (const k_t& k : cases) {
        set_w(CURSOR, k.cursor);
        set_w(LEVER_NEW, k.bits);
        // Starts from a value the menu never shows, so the zero expected below proves a write.
        set_w(SHOWN, 9);
        run(PAGE0);
        EXPECT_EQ(w(CURSOR), k.after) << k.cursor << " " << k.bits;
        EXPECT_EQ(w(SHOWN), 0);
        EXPECT_EQ(w(PAGE), 0) << "no select press";
    }
    // The call log is not cleared between the cases, so this covers the whole loop.
    EXPECT_EQ(calls(WORDS_RESET), 0);
}

TEST_F(DevPages, MenuSelectResetsTheWordsThenTakesThePageWordFromTheMenuTable) {
    // The words differ from their own indexes, so a page that stored the cursor itself, 3, could
    // not pass for one that read the table, 0x13.
    for (uint32_t i = 0; i < 8; i++) hx_rom_w16(BOARD_MASTER, MENU_TABLE + 2 * i, uint16_t(0x10 + i));
    // A value the page word never holds here; it would survive if the reset were not called.
    uint16_t page_at_reset = 0xAAAA;
    hx_stub(qvm_rt, WORDS_RESET, [&] { page_at_reset = w(PAGE); });   // replaces the fixture's stub
    set_w(CURSOR, 3);
    set_w(PRESSED, 0x0010);
    set_w(SHOWN, 9);
    hx_fill_registers(qvm_cpu);
    run(PAGE0);
    EXPECT_EQ(calls(WORDS_RESET), 1);
    EXPECT_EQ(page_at_reset, 0) << "the reset comes first";
    EXPECT_EQ(w(PAGE), 0x13) << "the fourth word of the menu table";
    EXPECT_EQ(w(SHOWN), 0) << "the new page shows from the next frame";
    // The cursor is absent from the set: selecting an entry reads it but does not store it again.
    EXPECT_EQ(dt::written(), (std::set<uint32_t>{SHOWN, PAGE}));
    EXPECT_EQ(qv_d(qvm_cpu, 0) >> 16, 0x1111u);
    // A0 is left on the start of the table, with the cursor applied as an index, which is why the
    // kept mask below leaves A0 out.
    EXPECT_EQ(qv_a(qvm_cpu, 0), MENU_TABLE);
    hx_expect_kept(qvm_cpu, 0xFE, 0x7E);
}

// ---- pages 1, 2 and 5: lines and leave flags ---------------------------------------------------

TEST_F(DevPages, LinePagesWrapTheirLinesAndCallTheLineRoutine) {
    // The three tables share one 0x100 window of stub addresses at different offsets, so a page
    // that used another page's table would give an index that does not match.
    lines(P1_LINES, LINE_FN, 16);
    lines(P2_LINES, LINE_FN + 0x40, 8);
    lines(P5_LINES, LINE_FN + 0x80, 4);
    struct k_t {
        uint32_t page, line_word;
        uint16_t line, bits, after;
        uint32_t fn;
    };
    // The last valid lines are 8, 7 and 3. The case 0x1F without lever bits shows that page 1
    // masks the line to four bits and stores it back: 0x1F becomes 15, which lies past the wrap
    // point 8 but is neither wrapped nor clamped. Its stub table therefore needs 16 entries.
    const k_t cases[] = {
        {PAGE1, LINE_P1, 8, 0x04, 0, LINE_FN},        {PAGE1, LINE_P1, 0, 0x08, 8, LINE_FN},
        {PAGE1, LINE_P1, 4, 0x0C, 4, LINE_FN},        {PAGE1, LINE_P1, 0x1F, 0x00, 15, LINE_FN},
        {PAGE2, LINE_P2, 7, 0x04, 0, LINE_FN + 0x40}, {PAGE2, LINE_P2, 0, 0x08, 7, LINE_FN + 0x40},
        {PAGE2, LINE_P2, 2, 0x0C, 2, LINE_FN + 0x40}, {PAGE5, LINE_P5, 3, 0x04, 0, LINE_FN + 0x80},
        {PAGE5, LINE_P5, 0, 0x08, 3, LINE_FN + 0x80}, {PAGE5, LINE_P5, 1, 0x0C, 1, LINE_FN + 0x80},
    };
    for (const k_t& k : cases) {
        hx_calls.clear();
        set_w(k.line_word, k.line);
        set_w(CHAIN_NEW, k.bits);
        hx_fill_registers(qvm_cpu);
        run(k.page);
        EXPECT_EQ(qv_d(qvm_cpu, 0) >> 16, 0x1111u) << "D0's low word and A0 only";
        hx_expect_kept(qvm_cpu, 0xFE, 0x7E);
        EXPECT_EQ(w(k.line_word), k.after) << std::hex << k.page << " " << k.line << " " << k.bits;
        EXPECT_EQ(lines_called(k.fn), std::vector<int>{k.after});
        EXPECT_EQ(w(SHOWN), k.page == PAGE1 ? 1 : k.page == PAGE2 ? 2 : 5);
        EXPECT_EQ(w(PAGE), 0);
    }
}

TEST_F(DevPages, PagesOneAndTwoClearTheirFlagAndLeaveOnItsHighByteInTheSameCall) {
    // Read through a reference each time a stub runs, so the cases below can change what the line
    // routine stores without building the tables again.
    uint16_t set_by_line = 0;
    auto act = [&](uint32_t flag) {
        // The flag address is captured by value because the parameter is gone once act returns;
        // set_by_line outlives the stubs' use, so a reference is enough for it.
        return [&, flag](uint32_t) { return std::function<void()>([&, flag] { set_w(flag, set_by_line); }); };
    };
    lines(P1_LINES, LINE_FN, 16, act(LEAVE_P1));
    lines(P2_LINES, LINE_FN + 0x40, 8, act(LEAVE_P2));
    struct k_t {
        uint16_t set_by_line;
        bool leaves;
    };
    for (uint32_t page : {PAGE1, PAGE2}) {
        uint32_t flag = page == PAGE1 ? LEAVE_P1 : LEAVE_P2;
        // The values 0xFF00 and 0x00FF separate the two halves of the word: the first leaves the
        // page and the second does not, although both are non-zero as words.
        for (const k_t& k : {k_t{0xFFFF, true}, k_t{0xFF00, true}, k_t{0x00FF, false}, k_t{0, false}}) {
            set_by_line = k.set_by_line;
            // 0x55 is neither zero nor a number these pages write, so an untouched page word can
            // be told from one that was cleared.
            set_w(PAGE, 0x55);
            set_w(flag, 0xFFFF);   // a flag left from before is cleared first
            run(page);
            EXPECT_EQ(w(PAGE), k.leaves ? 0 : 0x55) << std::hex << page << " " << k.set_by_line;
        }
    }
}

TEST_F(DevPages, PageTwoDrawsTheLeverObjectOrTheFreeSpinner) {
    lines(P2_LINES, LINE_FN, 8);
    set_w(OBJECT_MODE, 0);
    run(PAGE2);
    // The order is part of the check: the line routine runs first and may change the mode word,
    // then the dead zone prepares the lever values, then the object is drawn.
    EXPECT_EQ(dt::called(), (std::vector<uint32_t>{LINE_FN, DEADZONE, SPIN_B}));
    // 0x8000 has a zero low byte and a set sign bit, so the test on the mode must cover the whole
    // word and accept any non-zero value tried here.
    for (uint16_t mode : {1, 0x8000}) {
        hx_calls.clear();
        set_w(OBJECT_MODE, mode);
        run(PAGE2);
        EXPECT_EQ(dt::called(), (std::vector<uint32_t>{LINE_FN, SPIN_A})) << mode;
    }
}

TEST_F(DevPages, PageFiveLeavesAtOnceForItsLineRoutineAndOneCallLaterForItsAction) {
    // The stubs hold references to these switches, so each step of the sequence below changes the
    // behaviour of the routines already in the tables.
    bool line_sets = false, line_clears = false, action_sets = false;
    lines(P5_LINES, LINE_FN, 4, [&](uint32_t) {
        return std::function<void()>([&] {
            if (line_sets) set_w(LEAVE_P5, 0xFFFF);
            if (line_clears) set_w(LEAVE_P5, 0);
        });
    });
    lines(P5_ACTIONS, ACTION_FN, 4, [&](uint32_t) {
        return std::function<void()>([&] {
            if (action_sets) set_w(LEAVE_P5, 0xFFFF);
        });
    });
    set_w(LINE_P5, 2);
    set_w(PAGE, 5);
    // Bit 0 of the switch press runs the action routine of the line.
    set_w(PRESSED, 0x0001);
    run(PAGE5);
    EXPECT_EQ(dt::called(), (std::vector<uint32_t>{LINE_FN + 8, ACTION_FN + 8}));
    // A line routine that sets the flag: the page leaves in the same call,
    // clears the flag and runs no action.
    hx_calls.clear();
    // The action bit is still pressed from the step before, so a missing action call can come only
    // from the early leave.
    line_sets = true;
    run(PAGE5);
    EXPECT_EQ(w(PAGE), 0);
    EXPECT_EQ(w(LEAVE_P5), 0);
    EXPECT_EQ(dt::called(), (std::vector<uint32_t>{LINE_FN + 8}));
    // An action routine that sets it: the page leaves at the next call ...
    line_sets = false;
    // The action runs after the page has tested its flag. The flag is therefore still set when the
    // call returns, and page 5 must not clear it on entry as pages 1 and 2 do.
    action_sets = true;
    set_w(PAGE, 5);
    run(PAGE5);
    EXPECT_EQ(w(PAGE), 5);
    EXPECT_EQ(w(LEAVE_P5), 0xFFFF);
    // With the action switched off and the press released, the flag left by the previous call is
    // the sole reason to leave.
    action_sets = false;
    set_w(PRESSED, 0);
    run(PAGE5);
    EXPECT_EQ(w(PAGE), 0);
    // ... unless that call's line routine clears it first.
    set_w(PAGE, 5);
    set_w(LEAVE_P5, 0xFFFF);
    // The page tests the flag after its line routine, so a routine that clears it cancels the
    // pending leave and the page word stays 5.
    line_clears = true;
    run(PAGE5);
    EXPECT_EQ(w(PAGE), 5);
    EXPECT_EQ(w(SHOWN), 5);
}

// ---- pages 3, 4 and 6 --------------------------------------------------------------------------

TEST_F(DevPages, PageThreeLeavesOnlyOnSwitchByteExactly0x30) {
    struct k_t {
        uint16_t sw;
        bool leaves;
        int insns;
    };
    // Both bits 4 and 5 are needed and no other bit of the low byte may be set: 0x31 stays, while
    // 0xFF30 leaves because the high byte is not looked at. Leaving costs one instruction more
    // than staying.
    for (const k_t& k : {k_t{0x10, false, 4}, k_t{0x20, false, 4}, k_t{0x31, false, 4}, k_t{0xFF30, true, 5},
                         k_t{0x0030, true, 5}}) {
        set_w(PAGE, 3);
        set_w(SWITCH, k.sw);
        hx_fill_registers(qvm_cpu);
        hx_result r = run(PAGE3);
        // Every register in the masks must survive, so the comparison and the write work directly
        // on memory.
        hx_expect_kept(qvm_cpu, 0xFF, 0x7F);
        EXPECT_EQ(w(PAGE), k.leaves ? 0 : 3) << std::hex << k.sw;
        EXPECT_EQ(w(SHOWN), 3);
        EXPECT_EQ(r.insns, k.insns);
    }
}

TEST_F(DevPages, PageFourSavesOnce241CallsAfterTheStartAndResetsItsState) {
    // The real state routines through the ROM state table, the save stubbed.
    ASSERT_TRUE(dt::register_routines({WORDS_RESET, DEADZONE, CALIB_SAVE}));
    // State 0 is the start routine and state 1 the countdown. The start routine sets the state
    // word to 1, which makes the next call take the second long.
    hx_rom_l(BOARD_MASTER, P4_STATES, 0x003612);
    hx_rom_l(BOARD_MASTER, P4_STATES + 4, 0x003632);
    set_w(PAGE, 4);
    int saved_at = 0;
    // The loop ends when the page word changes; 300 is a bound that keeps a countdown which never
    // ends from hanging the test.
    for (int call = 1; call <= 300 && w(PAGE) == 4; call++) {
        run(PAGE4);
        EXPECT_EQ(w(SHOWN), 4);
        if (calls(CALIB_SAVE) && !saved_at) saved_at = call;
    }
    EXPECT_EQ(saved_at, 1 + 241) << "the start call, then 241 counting calls";
    EXPECT_EQ(calls(CALIB_SAVE), 1);
    EXPECT_EQ(w(PAGE), 0);
    // State and done word are back to zero in the call that saves, so a later visit to the page
    // begins with the start routine again and does not save at once.
    EXPECT_EQ(w(CALIB_STATE), 0);
    EXPECT_EQ(w(CALIB_DONE), 0);
    EXPECT_EQ(w(0x901F18), 0xFFFF) << "the slave shows the seconds";
}

TEST_F(DevPages, PageSixAppendsOneRecordThroughTheObjectTailAndLeavesOnSelect) {
    ASSERT_TRUE(dt::register_routines({WORDS_RESET, DEADZONE, CALIB_SAVE}));   // the move handlers
    // Index 5 gets the real diagonal step; the other entries point at 0x003D16, a routine that
    // only returns, so no other lever value moves the object.
    for (uint32_t i = 0; i < 16; i++) hx_rom_l(BOARD_MASTER, MOVES + 4 * i, i == 5 ? 0x003C84 : 0x003D16);
    // The tail 0x003BFE: three rotation longs, the last word, the end word.
    hx_stub(qvm_rt, OBJECT_C, [] {
        uint32_t a2 = qv_a(qvm_cpu, 2);
        // The stub has to finish the record as the tail does, since the list pointer is checked
        // afterwards. Six words, the last word and the end word put the end at A2 + 14, which is
        // 26 bytes from the start of the record.
        for (uint32_t k = 0; k < 6; k++) mt::set_w(a2 + 2 * k, uint16_t(0x7000 + k));
        mt::set_w(a2 + 12, 0);
        mt::set_w(a2 + 14, 0xFFFF);
        mt::set_l(LIST_PTR, a2 + 14);
    });
    set_l(LIST_PTR, 0x208200);
    set_l(POS_X, 0x00127FFF);
    set_l(POS_Y, 0xFFFF0000);
    set_w(REPEAT, 0x0025);   // index 5: move_diag_fwd
    set_w(PAGE, 6);
    hx_fill_registers(qvm_cpu);
    run(PAGE6);
    hx_expect_kept(qvm_cpu, 0xFE, 0x7A);
    EXPECT_EQ(mt::l(POS_X), 0x00127FFFu + 0x19D91C);
    // The record holds rounded high words taken after the move. For x, 0x00127FFF + 0x19D91C is
    // 0x002C591B, and adding 0x8000 gives 0x2C. For y the sum wraps past zero to 0x0011DD5B and
    // rounds to 0x12.
    const uint32_t x = (0x00127FFFu + 0x19D91C + 0x8000) >> 16, y = (0xFFFF0000u + 0x12DD5B + 0x8000) >> 16;
    const std::vector<uint16_t> head{1, 0xBA, 0, uint16_t(x), uint16_t(y), 0xE0};
    for (size_t k = 0; k < head.size(); k++) EXPECT_EQ(w(0x208200 + 2 * uint32_t(k)), head[k]) << k;
    // The move handler runs as real code here, so the one recorded call is the tail.
    ASSERT_EQ(hx_calls.size(), 1u);
    EXPECT_EQ(hx_calls[0].a[2], 0x208200u + 12) << "A2 after the first six words";
    EXPECT_EQ(hx_calls[0].d[0] & 0xFFFF, 0u) << "the first angle";
    EXPECT_EQ(w(0x208200 + 24), 0) << "last word";
    EXPECT_EQ(w(0x208200 + 26), 0xFFFF);
    EXPECT_EQ(mt::l(LIST_PTR), 0x208200u + 26) << "on the end word";
    EXPECT_EQ(w(PAGE), 6);
    EXPECT_EQ(w(SHOWN), 6);
    set_w(PRESSED, 0x0010);
    // Lever index 0 leads to the routine that only returns, so the second call tests the select
    // press without a move.
    set_w(REPEAT, 0);
    run(PAGE6);
    EXPECT_EQ(w(PAGE), 0);
}

TEST_F(DevPages, ObjectMoveRoundsThePositionToItsHighWords) {
    // The move handlers are stubs, so the position stays as set and the rounding can be checked
    // alone.
    lines(MOVES, MOVE_FN, 16);
    struct k_t {
        uint32_t pos;
        uint16_t word;
    };
    // Half is rounded up by adding 0x8000: 0x00127FFF stays at 0x12 and 0x00128000 becomes 0x13.
    // The addition wraps at 32 bits without a limit, so 0xFFFF8000 gives 0 and 0x7FFF8000 gives
    // 0x8000, a change of sign.
    for (const k_t& k : {k_t{0x00127FFF, 0x12}, k_t{0x00128000, 0x13}, k_t{0xFFFF8000, 0}, k_t{0x7FFF8000, 0x8000}}) {
        hx_calls.clear();
        set_l(LIST_PTR, 0x20C200);
        set_l(POS_X, k.pos);
        // Y differs from x in bit 16, so the rounded word of y differs by one and cannot pass for
        // that of x.
        set_l(POS_Y, k.pos ^ 0x00010000);
        set_w(REPEAT, 0x00F3);
        hx_fill_registers(qvm_cpu);
        run(MOVE);
        EXPECT_EQ(dt::called(), (std::vector<uint32_t>{MOVE_FN + 12, OBJECT_C})) << "index 0x100A24 & 0xF";
        EXPECT_EQ(w(0x20C200 + 6), k.word) << std::hex << k.pos;
        // The rounded sum is left as a whole long in a work word pair, apart from the position, so
        // rounding errors do not build up from call to call.
        EXPECT_EQ(mt::l(0x10C038), k.pos + 0x8000);
        EXPECT_EQ(mt::l(POS_X), k.pos) << "the position itself is kept";
        hx_expect_kept(qvm_cpu, 0xFE, 0x7A);
    }
}

TEST_F(DevPages, AnglesStepCallsBothLeverHandlersAndCopiesTheTripleSixTimes) {
    lines(TURN_A, TURN_FN, 4);
    lines(TURN_B, TURN_FN + 0x10, 4);
    // The first field is an index, 2, scaled to byte offset 8. The second is masked in place and
    // already is a byte offset, 4, which selects entry 1 of its table. The upper bits are set to
    // show that they are masked off.
    set_w(CHAIN, 0xFFF6);   // bits 0-1 = 2, bits 2-3 = 4
    set_w(0x902244, 0x1111);
    set_w(0x902246, 0x2222);
    set_w(0x902248, 0x3333);
    hx_fill_registers(qvm_cpu);
    hx_result r = run(ANGLES);
    EXPECT_EQ(dt::called(), (std::vector<uint32_t>{TURN_FN + 8, TURN_FN + 0x10 + 4}));
    // Eighteen words from 0x902220 end right below 0x902244, where the source triple starts, so
    // one copy more would overwrite the source.
    for (uint32_t k = 0; k < 18; k++) EXPECT_EQ(w(0x902220 + 2 * k), 0x1111 * (k % 3 + 1)) << k;
    std::set<uint32_t> expect;
    for (uint32_t k = 0; k < 18; k++) expect.insert(0x902220 + 2 * k);
    EXPECT_EQ(dt::written(), expect);
    EXPECT_EQ(qv_d(qvm_cpu, 7), 0x8888FFFFu) << "D7.w counted down to -1";
    // A0 is the write pointer: 0x902220 plus 36 bytes.
    EXPECT_EQ(qv_a(qvm_cpu, 0), 0x902244u);
    hx_expect_kept(qvm_cpu, 0x7E, 0x7E);
    EXPECT_EQ(r.insns, 11 + 2 + 2 + 6 * 4 + 1) << "two table calls, their stubs, the loop, rts";
}

}  // namespace

}  // namespace devtest_pages_test
