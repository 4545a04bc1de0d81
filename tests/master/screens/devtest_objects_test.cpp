// The switch cursor's auto-repeat over a synthetic delay table, and the
// developer pages' DSP list writers with a stub master_lookup_long.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "tests/master/main_fixture.h"

// Runs single master routines by entry address and checks the memory words, registers and
// instruction counts they leave. One fixture plays a switch held over many frames and records when
// the cursor moves; the other lets a writer append records to a list in memory, with a stub that
// turns each angle into a recognisable long. Results stay in the emulated machine between runs, so
// later frames build on earlier ones until SetUp starts afresh. ROM tables are therefore written
// after SetUp and before the first run that reads them.
extern const qv_fn_desc master_test_cursor_b_fns[];
extern const uint32_t master_test_cursor_b_fns_n;
extern const qv_fn_desc master_devtest_objects_fns[];
extern const uint32_t master_devtest_objects_fns_n;

namespace devtest_objects_test {

namespace {

using mt::set_l;
using mt::set_w;
using mt::w;

constexpr uint32_t SP = 0x10F000;
constexpr uint32_t REPEAT = 0x00893A, INC = 0x008A48, DEC = 0x008A5C;
// STEPS sums the repeat's steps even while the cursor is blocked. COUNT holds the held-switch
// counts since the last step, and SPEED is the index of the delay now in force in DELAYS, from 0
// up to 9, where it stays.
constexpr uint32_t CURSOR = 0x100C20, STEPS = 0x10C20E, COUNT = 0x10C210, SPEED = 0x10C212, DELAYS = 0x008A34;
constexpr uint32_t HELD = 0x100A10, NEW = 0x100A12;   // low bytes 0x100A11, 0x100A13

class CursorB : public ::testing::Test {
protected:
    void SetUp() override {
        hx_fresh();
        ASSERT_TRUE(hx_register(qvm_rt, master_test_cursor_b_fns, master_test_cursor_b_fns_n));
    }
    hx_result run(uint32_t entry) { return hx_run_returning(qvm_rt, entry, SP); }
    // Ten words are needed, because SPEED climbs to index 9.
    void delays(const std::vector<uint16_t>& d) {
        for (size_t i = 0; i < d.size(); i++) hx_rom_w16(BOARD_MASTER, DELAYS + 2 * uint32_t(i), d[i]);
    }
    void frame(uint8_t held, uint8_t pressed) {
        set_w(HELD, held);
        set_w(NEW, pressed);
        run(REPEAT);
    }
    // Holds bit 4 (0x10) or bit 5 (0x20), with `extra` held too; the
    // 1-based frames in which the cursor moved.
    std::vector<int> hold(uint8_t bit, int calls, uint8_t extra = 0) {
        std::vector<int> moved;
        for (int i = 1; i <= calls; i++) {
            uint16_t before = w(CURSOR);
            frame(uint8_t(bit | extra), i == 1 ? bit : 0);
            // The signed 16-bit difference makes a step from 0 to 0xFFFF read as -1, not 65535. A
            // frame that moved the cursor twice is listed twice, but an up and a down step in one
            // frame would cancel and not show.
            int d = int16_t(uint16_t(w(CURSOR) - before));
            for (int k = 0; k < (d < 0 ? -d : d); k++) moved.push_back(i);
        }
        return moved;
    }
};

// The press steps at once, and its own frame already counts 1 towards the first delay. With delay
// 4 the next step comes in frame 4, then 4 + 3 = 7, 7 + 2 = 9 and 11. The five delays of 1 give
// frames 12 to 16, and from there the last delay of 3 repeats: 19, 22, 25.
TEST_F(CursorB, HeldSwitchStepsAfterEachDelayThenEveryLastDelay) {
    delays({4, 3, 2, 2, 1, 1, 1, 1, 1, 3});
    EXPECT_EQ(hold(0x10, 25), (std::vector<int>{1, 4, 7, 9, 11, 12, 13, 14, 15, 16, 19, 22, 25}));
    EXPECT_EQ(w(CURSOR), 13);
    EXPECT_EQ(w(STEPS), 13);
    EXPECT_EQ(w(SPEED), 9);
    SetUp();
    delays({4, 3, 2, 2, 1, 1, 1, 1, 1, 3});
    EXPECT_EQ(hold(0x20, 9), (std::vector<int>{1, 4, 7, 9}));
    EXPECT_EQ(w(CURSOR), uint16_t(-4));
    EXPECT_EQ(w(STEPS), uint16_t(-4));
}

// The held half runs in the same call as the press and brings the count to 1, which meets a delay
// of 0 or 1 at once. The delays of 2 then give frames 3 and 5.
TEST_F(CursorB, FirstDelayOf0Or1StepsTwiceOnThePress) {
    for (uint16_t first : {0, 1}) {
        SetUp();
        delays({first, 2, 2, 2, 2, 2, 2, 2, 2, 2});
        EXPECT_EQ(hold(0x10, 5), (std::vector<int>{1, 1, 3, 5})) << first;
    }
}

// The block acts on the cursor word alone: steps, count and delay index advance as if it had
// moved. Three repeats after the press leave SPEED at 3, and the one in frame 6 has just reset
// COUNT.
TEST_F(CursorB, Bit1StopsTheCursorButNotTheCounts) {
    delays({2, 2, 2, 2, 2, 2, 2, 2, 2, 2});
    set_w(CURSOR, 40);
    EXPECT_TRUE(hold(0x10, 6, 0x02).empty());
    EXPECT_EQ(w(CURSOR), 40);
    EXPECT_EQ(w(STEPS), 4) << "press, then frames 2, 4, 6";
    EXPECT_EQ(w(SPEED), 3);
    EXPECT_EQ(w(COUNT), 0);
}

// With one count for both switches, a delay of 5 runs out in the third frame instead of the fifth.
// The down half runs second and so takes the step.
TEST_F(CursorB, BothSwitchesHeldCountTheSharedWordTwice) {
    delays({5, 5, 5, 5, 5, 5, 5, 5, 5, 5});
    // Both pressed: up steps and resets, its held half counts 1; down steps,
    // resets again, its held half counts 1.
    frame(0x30, 0x30);
    EXPECT_EQ(w(CURSOR), 0);
    EXPECT_EQ(w(COUNT), 1);
    frame(0x30, 0x00);   // 2, 3
    EXPECT_EQ(w(COUNT), 3);
    frame(0x30, 0x00);   // up: 4, below 5; down: 5 -> steps, count 0, speed 1
    EXPECT_EQ(w(CURSOR), 0xFFFF);
    EXPECT_EQ(w(COUNT), 0);
    EXPECT_EQ(w(SPEED), 1);
    EXPECT_EQ(w(STEPS), 0xFFFF) << "+1 -1 -1";
}

// A first delay of 1 sends one call through both the press step and the repeat step, so the cursor
// reaches 2.
TEST_F(CursorB, RepeatChangesItsWordsAndD0D1A0Only) {
    delays({1, 1, 1, 1, 1, 1, 1, 1, 1, 1});
    set_w(HELD, 0x10);
    set_w(NEW, 0x10);
    hx_fill_registers(qvm_cpu);
    hx_result r = run(REPEAT);
    EXPECT_EQ(w(CURSOR), 2);
    EXPECT_EQ(hx_written_outside(SP - 16, SP), (std::set<uint32_t>{CURSOR, STEPS, COUNT, SPEED}));
    EXPECT_EQ(qv_a(qvm_cpu, 0), DELAYS);
    // Bit n of each mask stands for Dn or An: D2 to D7 and A1 to A6 must keep their values.
    hx_expect_kept(qvm_cpu, 0xFC, 0x7E);
    // Press half 6 (+4 for inc), held half 17 (+4), down halves 2 + 3, rts.
    EXPECT_EQ(r.insns, 6 + 4 + 17 + 4 + 2 + 3 + 1);
}

TEST_F(CursorB, IncAndDecWrapAndStopOnBit1) {
    set_w(CURSOR, 0xFFFF);
    EXPECT_EQ(run(INC).insns, 4);
    EXPECT_EQ(w(CURSOR), 0);
    EXPECT_EQ(run(DEC).insns, 4);
    EXPECT_EQ(w(CURSOR), 0xFFFF);
    // With bit 1 held, both routines return one instruction earlier and leave the word as it was.
    set_w(HELD, 0x02);
    EXPECT_EQ(run(INC).insns, 3);
    EXPECT_EQ(run(DEC).insns, 3);
    EXPECT_EQ(w(CURSOR), 0xFFFF);
}

// ---- DSP list writers ---------------------------------------------------------------------

constexpr uint32_t LIST = 0x208200, PTR = 0x100824;
// The stub's rotation long for an angle: recognisable in the list.
uint32_t rot(uint16_t a) { return 0xA0000000u | uint32_t(a) << 8 | 0x5A; }

class DevObjects : public ::testing::Test {
protected:
    std::vector<uint16_t> angles;
    void SetUp() override {
        hx_fresh();
        ASSERT_TRUE(hx_register(qvm_rt, master_devtest_objects_fns, master_devtest_objects_fns_n));
        angles.clear();
        // Stands in for the angle lookup: the angle arrives in D0.w and the long goes back in D0.
        // A0 is overwritten too, so a writer cannot carry a value in it across the call.
        hx_stub(qvm_rt, 0x02A220, [this] {
            uint16_t a = uint16_t(qv_d(qvm_cpu, 0));
            angles.push_back(a);
            qv_set_d<uint32_t>(qvm_cpu, 0, rot(a));
            qv_set_a(qvm_cpu, 0, 0x090000);
        });
        set_l(PTR, LIST);
        // An empty list is just its end word. The first record overwrites it, and the writer puts
        // a new one behind the record.
        set_w(LIST, 0xFFFF);
    }
    hx_result run(uint32_t entry) { return hx_run_returning(qvm_rt, entry, SP); }
    // A type-1 record at `at`: 1, model, 0, x, y, z, three longs, last word.
    void expect_record(uint32_t at, uint16_t model, uint16_t x, uint16_t y, uint16_t z, const uint16_t ang[3],
                       uint16_t last) {
        // A record takes 26 bytes: six words, three longs and the last word at offset 24. The end
        // word at offset 26 is not part of it, so callers check that themselves.
        const uint16_t head[] = {1, model, 0, x, y, z};
        for (uint32_t i = 0; i < 6; i++) EXPECT_EQ(w(at + 2 * i), head[i]) << std::hex << at << " word " << i;
        for (uint32_t i = 0; i < 3; i++) EXPECT_EQ(mt::l(at + 12 + 4 * i), rot(ang[i])) << std::hex << at;
        EXPECT_EQ(w(at + 24), last);
    }
};

// The record shows the angles as they were before the step, so a new angle is first drawn one
// frame later. Both entries share the object's words and differ in where they read their steps.
TEST_F(DevObjects, SpinningObjectAdvancesItsAnglesByItsSteps) {
    struct k_t {
        uint32_t entry, steps;
    };
    for (const k_t& k : {k_t{0x0032E6, 0x902304}, k_t{0x003368, 0x10C016}}) {
        SetUp();
        set_w(0x902302, 77);
        set_w(0x90230A, 0x400);
        set_w(0x90230C, 3);
        const uint16_t start[] = {0x0100, 0xFFF0, 0x7FFF};
        const uint16_t step[] = {0x0010, 0x0020, 0x0000};
        for (uint32_t i = 0; i < 3; i++) {
            set_w(0x902310 + 2 * i, start[i]);
            set_w(k.steps + 2 * i, step[i]);
        }
        run(k.entry);
        expect_record(LIST, 77, 0, 0, 0x400, start, 3);
        EXPECT_EQ(w(LIST + 26), 0xFFFF);
        EXPECT_EQ(mt::l(PTR), LIST + 26);
        EXPECT_EQ(w(0x902310), 0x0110);
        EXPECT_EQ(w(0x902312), 0x0010) << "wraps at 16 bits";
        EXPECT_EQ(w(0x902314), 0x7FFF) << "a step of 0 leaves it";
        // A second frame appends on the end word with the new angles.
        run(k.entry);
        const uint16_t next[] = {0x0110, 0x0010, 0x7FFF};
        expect_record(LIST + 26, 77, 0, 0, 0x400, next, 3);
        EXPECT_EQ(mt::l(PTR), LIST + 52);
    }
}

// The cases run in order on one machine, and the select carries over from each to the next. Bit 5
// toggles it, and bit 4 clears 0x100C14 while the record is still written in that frame. The word
// is 1 + 256 * select and the model 161 + select, so select 1 gives 257 and 162.
TEST_F(DevObjects, Page7TogglesItsSelectAndKeepsTheBoxWords) {
    hx_rom_w16(BOARD_MASTER, 0x003566 + 30, 0x0150);
    struct k_t {
        uint8_t pressed;
        uint16_t select_after, word_after, model;
        bool leaves;
    };
    const k_t cases[] = {{0x20, 1, 257, 162, false}, {0x00, 1, 257, 162, false},
                         {0x20, 0, 1, 161, false},   {0x30, 1, 257, 162, true}, {0x10, 1, 257, 162, true}};
    set_w(0x901B06, 0);
    for (const k_t& k : cases) {
        // Rewinding the pointer makes each case write its record at the start of the list.
        set_l(PTR, LIST);
        set_w(0x100C14, 9);
        set_w(0x100A12, k.pressed);
        hx_fill_registers(qvm_cpu);
        run(0x003408);
        EXPECT_EQ(w(0x900014), 7);
        EXPECT_EQ(w(0x901B06), k.select_after) << int(k.pressed);
        EXPECT_EQ(w(0x10C01C), k.word_after);
        EXPECT_EQ(w(0x10C026), k.model);
        EXPECT_EQ(w(0x10C01E), 0x0150);
        EXPECT_EQ(w(0x10C022), 0x0150);
        EXPECT_EQ(w(0x10C020), 0x013C);
        EXPECT_EQ(w(0x10C024), 0x013C);
        EXPECT_EQ(w(0x100C14), k.leaves ? 0 : 9);
        const uint16_t zero[] = {0, 0, 0};
        expect_record(LIST, k.model, 0, 0, 256, zero, 0);
        EXPECT_EQ(w(LIST + 26), 0xFFFF);
        EXPECT_EQ(mt::l(PTR), LIST + 26);
        hx_expect_kept(qvm_cpu, 0x32, 0x3A);   // D1, D4, D5, A1, A3, A4, A5
    }
}

// The ROM table holds model, x and y for each object, 6 bytes apart, and the angles lie three
// words to an object. Object 5 thus has model 105, angles 0x30F to 0x311 and its record at LIST +
// 130.
TEST_F(DevObjects, SixObjectsTake156BytesAndOneEndWord) {
    for (uint32_t i = 0; i < 6; i++) {
        hx_rom_w16(BOARD_MASTER, 0x003998 + 6 * i, uint16_t(100 + i));
        hx_rom_w16(BOARD_MASTER, 0x00399A + 6 * i, uint16_t(0x1000 + i));
        hx_rom_w16(BOARD_MASTER, 0x00399C + 6 * i, uint16_t(0x2000 + i));
    }
    for (uint32_t i = 0; i < 18; i++) set_w(0x902220 + 2 * i, uint16_t(0x300 + i));
    hx_fill_registers(qvm_cpu);
    hx_result r = run(0x00393C);
    for (uint32_t i = 0; i < 6; i++) {
        const uint16_t ang[] = {uint16_t(0x300 + 3 * i), uint16_t(0x301 + 3 * i), uint16_t(0x302 + 3 * i)};
        expect_record(LIST + 26 * i, uint16_t(100 + i), uint16_t(0x1000 + i), uint16_t(0x2000 + i), 1024, ang, 2);
    }
    EXPECT_EQ(w(LIST + 156), 0xFFFF);
    EXPECT_EQ(mt::l(PTR), LIST + 156);
    // Only the words from LIST through the end word at LIST + 156, and both halves of the pointer
    // long, may be written.
    std::set<uint32_t> may;
    for (uint32_t a = LIST; a <= LIST + 156; a += 2) may.insert(a);
    may.insert(PTR);
    may.insert(PTR + 2);
    for (uint32_t a : hx_written_outside(SP - 16, SP)) EXPECT_TRUE(may.count(a)) << std::hex << a;
    // Both source pointers end just past their tables, 6 objects of 6 bytes on.
    EXPECT_EQ(qv_a(qvm_cpu, 1), 0x003998u + 36);
    EXPECT_EQ(qv_a(qvm_cpu, 2), 0x902220u + 36);
    hx_expect_kept(qvm_cpu, 0x7E, 0x38);
    EXPECT_EQ(r.insns, 4 + 6 * (17 + 3) + 4);
}

// Entered in the middle of a record, the routine relies on A2 and D0 from its caller. It turns
// D0.w into the first rotation, uses angle 0 for the other two, and adds the last word 0.
TEST_F(DevObjects, ObjectEndFromADriverAppendsTheRotationAndEndsTheList) {
    // As 0x003B96 leaves it: six words written, A2 after them, D0.w the angle.
    set_l(PTR, LIST);
    const uint16_t head[] = {1, 186, 0, 0x0012, 0xFFEE, 224};
    for (uint32_t i = 0; i < 6; i++) set_w(LIST + 2 * i, head[i]);
    qv_set_a(qvm_cpu, 2, LIST + 12);
    qv_set_d<uint32_t>(qvm_cpu, 0, 0x00004321);
    hx_result r = run(0x003BFE);
    const uint16_t ang[] = {0x4321, 0, 0};
    expect_record(LIST, 186, 0x0012, 0xFFEE, 224, ang, 0);
    EXPECT_EQ(w(LIST + 26), 0xFFFF);
    EXPECT_EQ(mt::l(PTR), LIST + 26);
    EXPECT_EQ(qv_a(qvm_cpu, 2), LIST + 26);
    EXPECT_EQ(angles, (std::vector<uint16_t>{0x4321, 0, 0}));
    EXPECT_EQ(r.insns, 12 + 3);
}

}  // namespace

}  // namespace devtest_objects_test
