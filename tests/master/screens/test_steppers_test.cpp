// The value steppers of the developer pages and of test pages 3 and 4, with
// a stub auto-repeat 0x00893A that steps the cursor by a chosen amount.
#include <gtest/gtest.h>

#include <set>

#include "tests/master/main_fixture.h"

// Each routine is entered by its address on an emulated CPU, and the step it sees comes from a
// stub instead of real input. A test pokes the value word, the switches and the call count, sets
// the step, calls run() and then compares memory, logged writes, logged calls and registers. One
// table drives the steppers through their limits, resets and waits. The tests after it cover what
// does not fit its rows: a nested call, a table copy, a released reset and instruction counts.
extern const qv_fn_desc master_test_steppers_fns[];
extern const uint32_t master_test_steppers_fns_n;

namespace test_steppers_test {

namespace {

using mt::set_w;
using mt::w;

constexpr uint32_t SP = 0x10F000;
constexpr uint32_t CURSOR = 0x100C20, SWITCH = 0x100A10, FRAMES = 0x100C40;
constexpr uint32_t NONE = 0;

class Steppers : public ::testing::Test {
protected:
    // The stub reads this through the captured pointer when it is called, so a test can change it
    // between runs without placing the stub again. 0xFFFF acts as -1, because the sum is cut to 16
    // bits.
    uint16_t step = 0;
    void SetUp() override {
        hx_fresh();
        ASSERT_TRUE(hx_register(qvm_rt, master_test_steppers_fns, master_test_steppers_fns_n));
        hx_stub(qvm_rt, 0x00893A, [this] { set_w(CURSOR, uint16_t(w(CURSOR) + step)); });
        // A stub without a body: calls to it are still counted, but it changes nothing.
        hx_stub(qvm_rt, 0x002F74);
    }
    hx_result run(uint32_t entry) { return hx_run_returning(qvm_rt, entry, SP); }
};

struct k_t {
    uint32_t entry, value;
    uint16_t start, step, sw, frames;
    uint16_t after;
    uint32_t derived;   // the word derived from V (NONE: none)
    uint16_t derived_after;
    uint32_t leave;     // the leave request word cleared (NONE: none)
};
// The limits go by the signed value: at 0x002F12, 5 + 1 gives 0, 0 - 1 is negative and gives 5,
// and 0x7FFF falls to 0 even without a step. A derived word is 16 times the value, cut to 16 bits,
// so 0x1001 gives 0x0010. Where there is a derived word, the reset acts on it and leaves the value
// alone; at 0x00317E it sets 0x400 instead of 0.
const k_t cases[] = {
    // developer page 1
    {0x002E3E, 0x902204, 5, 1, 0, 0, 6, NONE, 0, 0x10C012},
    {0x002EC6, 0x90220C, 0xFFFF, 1, 0, 0, 0, NONE, 0, 0x10C012},
    {0x002EE8, 0x90220E, 15, 1, 0, 0, 0, NONE, 0, 0x10C012},
    {0x002EE8, 0x90220E, 0, 0xFFFF, 0, 0, 15, NONE, 0, 0x10C012},
    {0x002F12, 0x902210, 5, 1, 0, 0, 0, NONE, 0, 0x10C012},
    {0x002F12, 0x902210, 0, 0xFFFF, 0, 0, 5, NONE, 0, 0x10C012},
    {0x002F12, 0x902210, 3, 1, 0, 0, 4, NONE, 0, 0x10C012},
    {0x002F12, 0x902210, 0x7FFF, 0, 0, 0, 0, NONE, 0, 0x10C012},
    // developer page 2: the reset only on 0x100A10 & 0x3F = 0x30
    {0x003070, 0x902302, 7, 1, 0x0000, 0, 8, NONE, 0, 0x10C014},
    {0x003070, 0x902302, 7, 1, 0x0030, 0, 0, NONE, 0, 0x10C014},
    {0x003070, 0x902302, 7, 1, 0x00F0, 0, 0, NONE, 0, 0x10C014},
    {0x003070, 0x902302, 7, 1, 0x0031, 0, 8, NONE, 0, 0x10C014},
    {0x003070, 0x902302, 7, 1, 0x0020, 0, 8, NONE, 0, 0x10C014},
    {0x0030A8, 0x902316, 1, 0, 0, 0, 1, 0x902304, 0x0010, 0x10C014},
    {0x0030A8, 0x902316, 0x1000, 1, 0, 0, 0x1001, 0x902304, 0x0010, 0x10C014},
    {0x0030A8, 0x902316, 3, 0, 0x30, 0, 3, 0x902304, 0, 0x10C014},
    {0x0030EE, 0x902318, 0xFFFF, 0, 0, 0, 0xFFFF, 0x902306, 0xFFF0, 0x10C014},
    {0x003136, 0x90231A, 2, 0xFFFF, 0x30, 0, 1, 0x902308, 0, 0x10C014},
    {0x00317E, 0x90231C, 0x40, 0, 0, 0, 0x40, 0x90230A, 0x400, 0x10C014},
    {0x00317E, 0x90231C, 0x41, 0, 0x30, 0, 0x41, 0x90230A, 0x400, 0x10C014},
    {0x00317E, 0x90231C, 0x41, 0, 0x10, 0, 0x41, 0x90230A, 0x410, 0x10C014},
    {0x0031C8, 0x90230C, 5, 1, 0, 0, 0, NONE, 0, 0x10C014},
    {0x0031C8, 0x90230C, 0, 0xFFFF, 0, 0, 5, NONE, 0, 0x10C014},
    {0x0031C8, 0x90230C, 2, 1, 0x30, 0, 0, NONE, 0, 0x10C014},
    {0x00322C, 0x90230E, 0, 1, 0, 0, 1, NONE, 0, 0x10C014},
    {0x00322C, 0x90230E, 1, 1, 0, 0, 0, NONE, 0, 0x10C014},
    {0x00322C, 0x90230E, 0, 0xFFFF, 0, 0, 1, NONE, 0, 0x10C014},
    {0x00322C, 0x90230E, 1, 0, 0x30, 0, 0, NONE, 0, 0x10C014},
    // developer page 5
    {0x0037BC, 0x902216, 0xFFFF, 1, 0, 0, 0, NONE, 0, 0x10C02E},
    {0x0037E0, 0x902218, 0, 0xFFFF, 0x30, 0, 0xFFFF, NONE, 0, 0x10C02E},
    // test pages 3 and 4: the wait of 30 calls
    {0x0046A0, 0x10C05A, 8, 1, 0, 30, 0, NONE, 0, NONE},
    {0x0046A0, 0x10C05A, 0, 0xFFFF, 0, 31, 8, NONE, 0, NONE},
    {0x0046A0, 0x10C05A, 4, 1, 0, 29, 4, NONE, 0, NONE},
    {0x0046A0, 0x10C05A, 4, 1, 0, 0x801E, 4, NONE, 0, NONE},
    {0x0046A0, 0x10C05A, 4, 1, 0, 0x801D, 5, NONE, 0, NONE},
    {0x004766, 0x10C05A, 0, 1, 0, 0, 1, NONE, 0, NONE},
    {0x004766, 0x10C05A, 1, 1, 0, 0, 0, NONE, 0, NONE},
    {0x00492E, 0x10C05E, 4, 1, 0, 30, 0, NONE, 0, NONE},
    {0x00492E, 0x10C05E, 0, 0xFFFF, 0, 30, 4, NONE, 0, NONE},
    {0x00492E, 0x10C05E, 2, 1, 0, 1, 2, NONE, 0, NONE},
    {0x004980, 0x10C05E, 0, 1, 0, 30, 1, NONE, 0, NONE},
    {0x004980, 0x10C05E, 0, 1, 0, 29, 0, NONE, 0, NONE},
};

TEST_F(Steppers, ValueDerivedWordAndLeaveWordByRoutineStartStepAndSwitches) {
    for (const k_t& k : cases) {
        // Gives every row a fresh machine, so that nothing left by the row before can satisfy a
        // check.
        SetUp();
        step = k.step;
        set_w(k.value, k.start);
        set_w(SWITCH, k.sw);
        // The waiting lines go by the sign of this count less 30 in 16 bits: 0x801E leaves 0x8000,
        // which is negative, and waits, while 0x801D leaves 0x7FFF and steps.
        set_w(FRAMES, k.frames);
        set_w(0x10C012, 0xFFFF);
        set_w(0x10C014, 0xFFFF);
        set_w(0x10C02E, 0xFFFF);
        // No row expects 0x5555, so a derived word that was never written shows up even where 0 is
        // expected.
        if (k.derived) set_w(k.derived, 0x5555);
        hx_writes.clear();
        hx_fill_registers(qvm_cpu);
        run(k.entry);
        EXPECT_EQ(w(k.value), k.after) << std::hex << k.entry << " " << k.start << " " << k.sw;
        if (k.derived) {
            EXPECT_EQ(w(k.derived), k.derived_after) << std::hex << k.entry;
        }
        // Exactly the row's own leave word must be cleared. With NONE no address matches, so all
        // three must still hold 0xFFFF.
        for (uint32_t l : {0x10C012u, 0x10C014u, 0x10C02Eu}) EXPECT_EQ(w(l), l == k.leave ? 0 : 0xFFFF);
        // What it may write: the cursor, V, the derived word, the leave word.
        bool waited = k.leave == NONE && k.entry != 0x004766 && int16_t(uint16_t(k.frames - 30)) < 0;
        std::set<uint32_t> may{CURSOR, k.value};
        if (k.derived) may.insert(k.derived);
        if (k.leave) may.insert(k.leave);
        // The 16 bytes below SP are left out because calls push return addresses there. The set
        // only permits writes; the value checks above prove that the needed ones happened.
        for (uint32_t a : hx_written_outside(SP - 16, SP)) EXPECT_TRUE(may.count(a)) << std::hex << k.entry << " " << a;
        // A line that is still waiting must not even touch the cursor, although the set above
        // would allow it.
        if (waited) {
            EXPECT_TRUE(hx_written_outside(SP - 16, SP).empty()) << std::hex << k.entry;
        }
        // Bit n of each mask stands for register n, so D0 is free to change.
        hx_expect_kept(qvm_cpu, 0xFE, 0x7F);   // D1-D7 and A0-A6 (the stub auto-repeat keeps them)
    }
}

TEST_F(Steppers, SpriteEntryStepperCallsTheSizeReaderOnlyOnAChange) {
    for (uint16_t s : {0, 1, 0, 0xFFFF}) {
        hx_calls.clear();
        step = s;
        set_w(0x902202, 7);
        run(0x002E08);
        // The value goes back to 7 for each step, so the count depends on the step alone; 0xFFFF
        // makes it 6 and counts as a change.
        EXPECT_EQ(mt::calls(0x002F74), s != 0 ? 1 : 0);
        EXPECT_EQ(w(0x902202), uint16_t(7 + s));
    }
}

TEST_F(Steppers, SizeReaderSeesTheNewValueInTheCursorAndTheOldInTheWord) {
    uint16_t in_word = 0, in_cursor = 0;
    hx_fresh();
    // The machine is set up again so that this test's own stubs stand in for those of the fixture.
    // They record both words at the moment of the inner call, which pins the order: cursor first,
    // then the call, then the store.
    ASSERT_TRUE(hx_register(qvm_rt, master_test_steppers_fns, master_test_steppers_fns_n));
    hx_stub(qvm_rt, 0x00893A, [] { set_w(CURSOR, 8); });
    hx_stub(qvm_rt, 0x002F74, [&] {
        in_word = w(0x902202);
        in_cursor = w(CURSOR);
    });
    set_w(0x902202, 7);
    hx_result r = run(0x002E08);
    EXPECT_EQ(in_word, 7);
    EXPECT_EQ(in_cursor, 8);
    EXPECT_EQ(w(0x902202), 8);
    EXPECT_EQ(r.insns, 9 + 2);
}

TEST_F(Steppers, PresetLineCopiesItsTableEntryOnEveryCallFromThe30th) {
    for (uint16_t n = 0; n < 22; n++) {
        // The two bases differ, so a copied word tells both its entry and which half of the 4-byte
        // entry it came from.
        hx_rom_w16(BOARD_MASTER, 0x0047A2 + 4 * n, uint16_t(0x1000 + n));
        hx_rom_w16(BOARD_MASTER, 0x0047A4 + 4 * n, uint16_t(0x2000 + n));
    }
    struct p_t {
        uint16_t start, step, frames, after;
        bool copies;
    };
    // The copy uses the index after the step: 21 + 1 wraps to 0 and copies 0x1000 and 0x2000. The
    // first row shows that it also happens without a change of value.
    const p_t pcases[] = {{7, 0, 30, 7, true},        {7, 0, 29, 7, false},     {21, 1, 40, 0, true},
                          {0, 0xFFFF, 40, 21, true},  {20, 1, 100, 21, true},   {5, 1, 0x801E, 5, false}};
    for (const p_t& p : pcases) {
        set_w(0x901B36, 0xAAAA);
        set_w(0x901B38, 0xBBBB);
        step = p.step;
        set_w(0x10C05A, p.start);
        set_w(FRAMES, p.frames);
        hx_fill_registers(qvm_cpu);
        run(0x0046F4);
        EXPECT_EQ(w(0x10C05A), p.after);
        EXPECT_EQ(w(0x901B36), p.copies ? 0x1000 + p.after : 0xAAAA) << p.start << " " << p.frames;
        EXPECT_EQ(w(0x901B38), p.copies ? 0x2000 + p.after : 0xBBBB);
        hx_expect_kept(qvm_cpu, 0xFC, 0x7E);   // D0 and A0 are its own work
    }
}

TEST_F(Steppers, ScaledWordHoldsItsResetOnlyWhileBothSwitchesAreHeld) {
    step = 0;
    set_w(0x902316, 3);
    set_w(SWITCH, 0x30);
    run(0x0030A8);
    EXPECT_EQ(w(0x902304), 0);
    EXPECT_EQ(w(0x902316), 3);
    set_w(SWITCH, 0x00);
    run(0x0030A8);
    EXPECT_EQ(w(0x902304), 0x30) << "16 times the kept value again after the release";
}

TEST_F(Steppers, BudgetOfAPlainStepAndOfAWaitingLine) {
    EXPECT_EQ(run(0x002E3E).insns, 5 + 1);
    EXPECT_EQ(run(0x0037BC).insns, 5 + 1);
    set_w(FRAMES, 3);
    // With a count of 3 the line is still waiting and leaves after 3 instructions, before any call
    // to the auto-repeat.
    EXPECT_EQ(run(0x00492E).insns, 3);
    set_w(SWITCH, 0x01);
    EXPECT_EQ(run(0x003070).insns, 8 + 1 + 1) << "the bne.s to 0x00306E and its rts";
    EXPECT_EQ(run(0x0031C8).insns, 12 + 1 + 1);
}

}  // namespace

}  // namespace test_steppers_test
