// Test pages 6, 7 and 11, page 5's key and line routines, page 12's lever
// recording steps with their ROM table run as code, and the two routines of
// the front-end screen 0x004E46.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "tests/master/main_fixture.h"

// These cases enter the routines by their ROM address on a fresh master board and compare the
// memory words, registers, logged writes and instruction counts they leave. The fixture registers
// two sets of routines and puts recording stubs where they call out, so the call log shows order
// as well as number. Board memory carries over from one case of a loop to the next unless the loop
// runs SetUp again, so such loops rewrite the words their routine reads. ROM tables are laid by
// the cases that need them.
extern const qv_fn_desc master_test_pages_b_fns[];
extern const uint32_t master_test_pages_b_fns_n;
extern const qv_fn_desc master_fe_s16_parts_fns[];
extern const uint32_t master_fe_s16_parts_fns_n;

namespace test_pages_b_test {

namespace {

using mt::set_l;
using mt::set_w;
using mt::w;

constexpr uint32_t SP = 0x10F000;
constexpr uint32_t PAGE = 0x100C14, SHOWN = 0x900014, PRESSED = 0x100A12, FRAMES = 0x100C40;

class PagesB : public ::testing::Test {
protected:
    void SetUp() override {
        hx_fresh();
        ASSERT_TRUE(hx_register(qvm_rt, master_test_pages_b_fns, master_test_pages_b_fns_n));
        ASSERT_TRUE(hx_register(qvm_rt, master_fe_s16_parts_fns, master_fe_s16_parts_fns_n));
        // The stub adds 1 to the cursor word whatever the levers say, so a routine built on the
        // auto-repeat sees exactly one step per call without a delay table.
        hx_stub(qvm_rt, 0x003EEA, [] { set_w(0x100C20, uint16_t(w(0x100C20) + 1)); });
        hx_stub(qvm_rt, 0x0029D2);
        hx_stub(qvm_rt, 0x0029F2);
        hx_stub(qvm_rt, 0x02A220);
    }
    hx_result run(uint32_t entry) { return hx_run_returning(qvm_rt, entry, SP); }
};

TEST_F(PagesB, Pages6And11IgnorePressesBeforeTheTenthCallAndLeaveOnTheKeyAnyCall) {
    struct k_t {
        uint16_t frames_before, pressed;
        uint8_t key;
        bool leaves;
    };
    // The count is raised before the press is judged: 8 becomes 9 and the press is ignored, 9
    // becomes 10 and it counts. The compare is signed, so 0x801F, raised to 0x8020, still ignores
    // it. Only bits 4 and 5 are presses (0xCF has neither), and key bit 6 leaves at any count.
    const k_t cases[] = {{0, 0x30, 0, false},  {8, 0x10, 0, false},  {9, 0x20, 0, true},  {9, 0xCF, 0, false},
                         {40, 0x10, 0, true},  {0, 0x00, 0x40, true}, {3, 0x30, 0x40, true}, {0x801F, 0x30, 0, false}};
    for (uint32_t page : {0x004B18u, 0x004BA6u})
        for (const k_t& k : cases) {
            SetUp();
            // Page 11's routine also starts with 6 here: the number it shows comes from the
            // routine itself, and the page word changes only on leaving.
            set_w(PAGE, 6);
            set_w(FRAMES, k.frames_before);
            set_w(PRESSED, k.pressed);
            mt::dp(0xA0000A, k.key);
            // Poked values do not enter the write log, so the write counted below can only be the
            // routine's own post.
            mt::dp(0xA00090, 0);
            run(page);
            EXPECT_EQ(w(SHOWN), page == 0x004B18 ? 6 : 11);
            EXPECT_EQ(w(FRAMES), uint16_t(k.frames_before + 1));
            EXPECT_EQ(w(PAGE), k.leaves ? 0 : 6) << std::hex << page << " " << k.frames_before << " " << k.pressed;
            // Page 11 posts the mailbox request with parameter 3 on every call.
            EXPECT_EQ(mt::writes(0xA00090).size(), page == 0x004BA6 ? 1u : 0u);
            if (page == 0x004BA6) {
                EXPECT_EQ(w(0xA00094), 3);
            }
        }
}

TEST_F(PagesB, Page7LeavesOnBit5BeforeLookingAtBit4) {
    struct k_t {
        uint8_t pressed, key;
        uint16_t toggle_before, toggle_after;
        bool leaves;
    };
    // With 0x30 both bits are down and the toggle keeps its 0, which proves that leaving comes
    // first. Key bit 6 leaves in the same way, and 0xCF, with neither bit, does nothing.
    const k_t cases[] = {{0x10, 0, 0, 1, false}, {0x10, 0, 1, 0, false}, {0x30, 0, 0, 0, true},
                         {0x20, 0, 1, 1, true},  {0x00, 0x40, 0, 0, true}, {0xCF, 0, 1, 1, false}};
    for (const k_t& k : cases) {
        set_w(PAGE, 7);
        set_w(PRESSED, k.pressed);
        mt::dp(0xA0000A, k.key);
        set_w(0x901B2A, k.toggle_before);
        run(0x004B58);
        EXPECT_EQ(w(SHOWN), 7);
        EXPECT_EQ(w(0x901B2A), k.toggle_after) << int(k.pressed);
        EXPECT_EQ(w(PAGE), k.leaves ? 0 : 7) << int(k.pressed);
    }
}

TEST_F(PagesB, Page5NextLineRunsZeroToNine) {
    // The wrap goes by the sign of the stepped value minus 10. 0x8005 steps to 0x8006, and 0x8006
    // - 10 = 0x7FFC is positive, so it wraps to 0; 0x800A steps to 0x800B, whose difference 0x8001
    // is negative, so it stays.
    const std::pair<uint16_t, uint16_t> cases[] = {{0, 1}, {8, 9}, {9, 0}, {0x8005, 0}, {0x800A, 0x800B}};
    for (auto [before, after] : cases) {
        set_w(0x901B26, before);
        run(0x004A96);
        EXPECT_EQ(w(0x901B26), after) << before;
    }
}

TEST_F(PagesB, ClearTalliesLineClearsOnlyWithYesAndReloadsTheTotalsFromNvram) {
    // Each NVRAM word carries one byte of the totals in its low half: 0x0011 to 0x0044 give the
    // long 0x11223344, the next four 0x55667788.
    for (uint32_t i = 0; i < 8; i++) hx_poke(BOARD_MASTER, 0x181000 + 2 * i, 2, 0x11 * (i + 1));
    struct k_t {
        uint16_t choice, pressed, choice_after;
        bool clears;
    };
    // The stub auto-repeat steps the cursor by 1: every call flips the choice.
    const k_t cases[] = {{1, 0x01, 0, false}, {0, 0x01, 1, true}, {0, 0x40, 1, true},
                         {0, 0x30, 1, false}, {1, 0x41, 0, false}};
    // The choice is stepped before the press is judged, so a press with 1 stored finds 0 and
    // clears nothing, while one with 0 stored finds 1 and clears. Bits 0 and 6 confirm; bits 4 and
    // 5 do not.
    for (const k_t& k : cases) {
        hx_calls.clear();
        set_w(0x901BA8, k.choice);
        set_w(PRESSED, k.pressed);
        set_l(0x903000, 0xAAAA);
        set_l(0x903004, 0xBBBB);
        run(0x004AB2);
        EXPECT_EQ(w(0x901BA8), k.choice_after);
        EXPECT_EQ(mt::calls(0x0029D2), k.clears ? 1 : 0);
        EXPECT_EQ(mt::calls(0x0029F2), k.clears ? 1 : 0);
        if (k.clears) {
            // Entry 0 of the log is the auto-repeat stub, so the two clearing calls are entries 1
            // and 2. This relies on the log being emptied for each case.
            EXPECT_EQ(hx_calls[1].addr, 0x0029D2u) << "clear first, then the settings";
            EXPECT_EQ(hx_calls[2].addr, 0x0029F2u);
        }
        EXPECT_EQ(mt::l(0x903000), k.clears ? 0x11223344u : 0xAAAAu);
        EXPECT_EQ(mt::l(0x903004), k.clears ? 0x55667788u : 0xBBBBu);
    }
}

// One recording step: the dual-port channel it reads, the calibration word it subtracts, the
// setting that takes the difference and the mark set to 0xFFFF. Each channel serves two steps in a
// row.
struct step_t {
    uint32_t channel, calibration, setting, mark;
};
const step_t steps[] = {{0xA00012, 0x9002C2, 0x901B70, 0x902282}, {0xA00012, 0x9002C2, 0x901B72, 0x902284},
                        {0xA00016, 0x9002C6, 0x901B74, 0x902286}, {0xA00016, 0x9002C6, 0x901B76, 0x902288},
                        {0xA00010, 0x9002C0, 0x901B78, 0x90228A}, {0xA00010, 0x9002C0, 0x901B7A, 0x90228C},
                        {0xA00014, 0x9002C4, 0x901B7C, 0x90228E}, {0xA00014, 0x9002C4, 0x901B7E, 0x902290}};

TEST_F(PagesB, LeverStepsRecordChannelMinusCalibrationOnlyWithD7) {
    for (uint32_t k = 0; k < 8; k++) {
        const step_t& s = steps[k];
        for (uint16_t d7 : {0x0000, 0x0040}) {
            SetUp();
            mt::dp(s.channel, 0x10);
            set_w(s.calibration, 0x0080);
            set_w(0x902280, uint16_t(k));
            // A value other than 0 shows that the step clears this word even when nothing is
            // recorded.
            set_w(0x10C060, 77);
            hx_fill_registers(qvm_cpu);
            // This has to follow the register fill, which would overwrite D7. Only the low word is
            // replaced.
            qv_set_d<uint16_t>(qvm_cpu, 7, d7);
            // The step routines lie 0x32 bytes apart: step 1 is 0x004C92 + 0x32 = 0x004CC4.
            hx_result r = run(0x004C92 + 0x32 * k);
            std::set<uint32_t> expect{0x10C060};
            if (d7) expect.insert({s.setting, 0x902280, s.mark});
            EXPECT_EQ(hx_written_outside(SP - 16, SP), expect) << k;
            EXPECT_EQ(w(0x10C060), 0);
            EXPECT_EQ(w(0x902280), d7 ? k + 1 : k);
            if (d7) {
                // 0x0010 - 0x0080 wraps to 0xFF90 in 16 bits, and D0 keeps its upper word 0x1111.
                EXPECT_EQ(w(s.setting), 0xFF90);
                EXPECT_EQ(w(s.mark), 0xFFFF);
                EXPECT_EQ(qv_d(qvm_cpu, 0), 0x1111FF90u);
            }
            EXPECT_EQ(r.insns, d7 ? 10 : 4);
        }
    }
}

TEST_F(PagesB, LastStepLeavesOnIts121stCall) {
    set_w(0x10C060, 0);
    int left = 0;
    // The bound of 200 ends the loop if the step never leaves. The count starts at 0 and goes up
    // by one per call, so 120 calls stay and the one that makes it 121 leaves and sets 0x901B56.
    for (int call = 1; call <= 200 && !left; call++) {
        set_w(PAGE, 12);
        run(0x004E22);
        if (w(PAGE) == 0) left = call;
        if (!left) {
            EXPECT_EQ(w(0x901B56), 0);
        }
    }
    EXPECT_EQ(left, 121);
    EXPECT_EQ(w(0x901B56), 1);
    EXPECT_EQ(w(0x10C060), 121);
}

TEST_F(PagesB, TableFunctionsEnteredAtATableAddressOrTheirBytesIntoD0AndRunOn) {
    // The lever table as the ROM holds it: 0x0000 and the low word of each step.
    const uint16_t lows[] = {0x4C92, 0x4CC4, 0x4CF6, 0x4D28, 0x4D5A, 0x4D8C, 0x4DBE, 0x4DF0, 0x4E22};
    for (uint32_t i = 0; i < 9; i++) {
        hx_rom_w16(BOARD_MASTER, 0x004C6E + 4 * i, 0x0000);
        hx_rom_w16(BOARD_MASTER, 0x004C70 + 4 * i, lows[i]);
    }
    qv_set_d<uint32_t>(qvm_cpu, 0, 0x12345600);
    // With D7 at 0 the step reached after the table records nothing and leaves D0 alone, so D0
    // still shows the table's result at the end.
    qv_set_d<uint32_t>(qvm_cpu, 7, 0);
    set_w(0x10C060, 9);
    hx_result r = run(0x004C6E);
    uint8_t ored = 0;
    // The word 0x0000 followed by a low word is ori.b #n,d0, which uses only the low byte. The
    // nine bytes combine to 0xFE, so D0 ends as 0x123456FE.
    for (uint16_t v : lows) ored |= uint8_t(v);
    EXPECT_EQ(qv_d(qvm_cpu, 0), 0x12345600u | ored);
    EXPECT_EQ(w(0x10C060), 0) << "ran on into step 0";
    EXPECT_EQ(r.insns, 9 + 4);

    // Page 5's tables run on into the lone rts at 0x004A7A.
    const uint16_t p5[] = {0x4A7A, 0x4A96, 0x4A96, 0x4A96, 0x4AB2, 0x4B16, 0x4B16, 0x4B16,
                           0x4B16, 0x4B16, 0x4B16, 0x4B16, 0x4B16, 0x4B16};
    for (uint32_t i = 0; i < 14; i++) {
        hx_rom_w16(BOARD_MASTER, 0x004A42 + 4 * i, 0x0000);
        hx_rom_w16(BOARD_MASTER, 0x004A44 + 4 * i, p5[i]);
    }
    // The fourteen longs end exactly here, 0x004A42 + 56 = 0x004A7A, so fourteen immediates and
    // this rts make the 15 instructions.
    hx_rom_w16(BOARD_MASTER, 0x004A7A, 0x4E75);
    qv_set_d<uint32_t>(qvm_cpu, 0, 0);
    r = run(0x004A42);
    EXPECT_EQ(qv_d(qvm_cpu, 0), uint32_t(0x7A | 0x96 | 0xB2 | 0x16));
    EXPECT_EQ(r.insns, 15);
}

TEST_F(PagesB, ScreenSelectTakesBit0OverBit1AndMarksAPress) {
    struct k_t {
        uint16_t subcmd;
        uint8_t dir;
        uint16_t pressed, sel_after, mark_after;
        uint32_t d7_after;
    };
    // D7's low word becomes the press masked with 0x70: 0x0047 gives 0x0040 and sets the mark,
    // 0x0080 gives 0 and leaves it. With no direction the selection stays 5. Subcommand 18 skips
    // all of it, D7 included.
    const k_t cases[] = {
        {3, 0x03, 0x0010, 0, 0xFFFF, 0x88880010}, {3, 0x02, 0x0000, 1, 0x1234, 0x88880000},
        {3, 0x00, 0x0047, 5, 0xFFFF, 0x88880040}, {3, 0x01, 0x0080, 0, 0x1234, 0x88880000},
        {18, 0x03, 0x0070, 5, 0x1234, 0x88888888},
    };
    for (const k_t& k : cases) {
        set_w(0x900002, k.subcmd);
        set_w(0x100A22, k.dir);
        set_w(PRESSED, k.pressed);
        set_w(0x901EE0, 5);
        set_w(0x101984, 0x1234);
        hx_fill_registers(qvm_cpu);
        run(0x004FB4);
        EXPECT_EQ(w(0x901EE0), k.sel_after) << int(k.dir);
        EXPECT_EQ(w(0x101984), k.mark_after);
        EXPECT_EQ(qv_d(qvm_cpu, 7), k.d7_after);
        hx_expect_kept(qvm_cpu, 0x7F, 0x7F);
    }
}

TEST_F(PagesB, FixedRecordTwiceIsTwoRecordsAndOneEndWord) {
    // The long at 0x100824 points at the list's end word. A record of 11 words is written over
    // that end word, a new 0xFFFF follows it, and the pointer moves on by 22 bytes, so two runs
    // give 44.
    set_l(0x100824, 0x208200);
    set_w(0x208200, 0xFFFF);
    run(0x0050B2);
    run(0x0050B2);
    const uint16_t rec[] = {0x0100, 224, 0, 0xFE70, 0xFE70, 0xFE70, 400, 400, 400, 400, 0xFE70};
    for (uint32_t n = 0; n < 2; n++)
        for (uint32_t i = 0; i < 11; i++) EXPECT_EQ(w(0x208200 + 22 * n + 2 * i), rec[i]) << n << " " << i;
    EXPECT_EQ(w(0x208200 + 44), 0xFFFF);
    EXPECT_EQ(mt::l(0x100824), 0x208200u + 44);
    EXPECT_EQ(qv_a(qvm_cpu, 2), 0x208200u + 44);
    EXPECT_EQ(run(0x0052E8).insns, 1);
}

}  // namespace

}  // namespace test_pages_b_test
