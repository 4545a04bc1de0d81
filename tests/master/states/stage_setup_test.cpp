// The stage set-ups and ready states: the set-ups' writes and calls in their
// order (one trace of both, with set-up b's differences), the ready states'
// cue frames, the start of play with the engine-sound entry, and ready b's
// press window. Every callee is a stub.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cpu68k/qv_kit.h"
#include "tests/harness.h"

// Checks two set-up routines and two ready routines by the exact sequence of their writes and
// calls, by the frames in which cues appear, and by instruction counts. The fixture merges the
// harness's write log with marks left by the stubs into one list of events, which setup_trace
// rebuilds independently for comparison. The Ready fixture reuses those stubs and runs a ready
// routine repeatedly until the state word steps. Other tests enter at data words in front of a
// routine and check that execution runs on into it.
extern const qv_fn_desc master_stage_setup_fns[];
extern const uint32_t master_stage_setup_fns_n;

namespace stage_setup_test {

namespace {

constexpr uint32_t SP = 0x10F000;
constexpr uint32_t SETUP_A = 0x00D240, SETUP_B = 0x00EFE6, READY_A = 0x00D5AA, READY_B = 0x00F368;

uint32_t peek(uint32_t a, int size = 2) { return hx_peek(BOARD_MASTER, a, size); }
void poke(uint32_t a, uint32_t v, int size = 2) { hx_poke(BOARD_MASTER, a, size, v); }

// One event of a trace: a write (size 1, 2, 4) or a call (size 0).
struct Ev {
    uint32_t addr;
    int size;
    uint32_t value;
    // Size takes part in the comparison, so a long written where two words are expected is a
    // mismatch even if memory ends up the same.
    bool operator==(const Ev&) const = default;
};
// GoogleTest finds this operator and uses it to print events in a failed comparison.
std::ostream& operator<<(std::ostream& o, const Ev& e) {
    char b[48];
    // Size 0 marks a call, which has no value to show.
    if (e.size)
        snprintf(b, sizeof b, "W%d %06X=%X", e.size, unsigned(e.addr), unsigned(e.value));
    else
        snprintf(b, sizeof b, "CALL %06X", unsigned(e.addr));
    return o << b;
}
Ev W(uint32_t a, uint32_t v) { return {a, 2, v}; }
Ev L(uint32_t a, uint32_t v) { return {a, 4, v}; }
// Size and value are both zero, so two calls are equal when their addresses are. Byte writes have
// no helper and are spelled out in braces.
Ev C(uint32_t a) { return {a, 0, 0}; }

// The union for all four routines: 0x017BF8, 0x003CC6, 0x00E89C and 0x011F4A are reached only from
// the ready states, at the start of play.
const std::vector<uint32_t> SETUP_CALLEES = {0x014382, 0x017238, 0x0178E2, 0x02A460, 0x02AD72, 0x02810A, 0x025FBE,
                                             0x0167B0, 0x02B0D4, 0x02F800, 0x00B6D0, 0x02EEEE, 0x0303F4, 0x032BA0,
                                             0x02B9E8, 0x02BF5E, 0x02EBFA, 0x00E918, 0x011FC6, 0x017BF8, 0x003CC6,
                                             0x00E89C, 0x011F4A};

class StageSetup : public ::testing::Test {
protected:
    std::vector<Ev> trace;
    void SetUp() override {
        hx_fresh();
        ASSERT_TRUE(hx_register(qvm_rt, master_stage_setup_fns, master_stage_setup_fns_n));
        trace.clear();
        for (uint32_t a : SETUP_CALLEES) {
            // The address is captured by value, because the loop variable is gone by the time the
            // stub runs.
            hx_stub(qvm_rt, a, [this, a] {
                // Must come before the poke below, so that the writes made ahead of the call are
                // placed ahead of its mark.
                mark_call(a);
                // The object set-ups rewrite the first-record offset (0x1009D8 took it before).
                if (a == 0x017238 || a == 0x0178E2) {
                    // Set-up a must have copied the old 0x0500 to 0x1009D8 by now; a later read
                    // would give 0x0900 and break the trace.
                    poke(0x900A10, 0x0900);
                    // Skips the stub's own poke, which is not a write of the routine.
                    seen = hx_writes.size();
                }
            });
        }
    }
    size_t seen = 0;   // writes of hx_writes already in the trace
    // Appends what the log has gained since the last look. Calling it at each stub and once after
    // the run is what puts writes and calls in one order.
    void take_writes() {
        for (; seen < hx_writes.size(); seen++) {
            const hx_write_rec& w = hx_writes[seen];
            // Return addresses are pushed in the 64 bytes below SP, 0x10EFC0 to 0x10EFFF.
            if (w.addr >= SP - 64 && w.addr < SP) continue;   // the call stack
            trace.push_back({w.addr, w.size, w.value});
        }
    }
    void mark_call(uint32_t a) {
        take_writes();
        trace.push_back(C(a));
    }
    hx_result run(uint32_t entry) {
        // Leaves the test's own pokes out of the trace. The trace itself is not cleared here but
        // in SetUp, so a second run without SetUp would append to the first.
        seen = hx_writes.size();
        hx_result r = hx_run_returning(qvm_rt, entry, SP);
        // Collects the writes made after the last call, which no stub would pick up.
        take_writes();
        return r;
    }
};

// The trace a set-up must leave, built from its list of steps and set-up
// b's differences; arena word and longs from the synthetic tables.
std::vector<Ev> setup_trace(bool b, uint16_t attempts) {
    // Set-up a restores the view words from the area at 0x10C41E, set-up b from 0x10C448. The low
    // address byte is part of the test values, so a gives 0x111E and b 0x1148 for the first word,
    // and a read from the wrong area shows.
    const uint32_t save = b ? 0x10C448 : 0x10C41E;
    std::vector<Ev> t;
    if (b) t.push_back(W(0x900002, 16));
    t.insert(t.end(), {W(0x901902, 0xFFFF), W(0x901C00, 0), W(0x100870, 6), W(0x100872, 0)});
    t.insert(t.end(), {W(0x901F08, 0x1100 + (save & 0xFF)), W(0x901E84, 0x8002), W(0x901E80, 0x1104 + (save & 0xFF)),
                       W(0x901E82, 0x1106 + (save & 0xFF))});
    for (uint32_t a : {0x100970, 0x100972, 0x100974, 0x100976}) t.push_back(W(a, 0));
    t.insert(t.end(), {W(0x100100, 0x4000), W(0x100102, 0x8900), W(0x100104, 0xFFB5), W(0x100106, 0),
                       W(0x100108, 0), W(0x10010A, 0), W(0x100B02, 0), W(0x100B00, 0x7FFE), W(0x100B04, 0)});
    for (uint32_t a : {0x100282, 0x100284, 0x100220, 0x100112, 0x100110, 0x100140, 0x101904, 0x101A00, 0x101A02,
                       0x101A04})
        t.push_back(W(a, 0));
    t.push_back(C(0x014382));
    // Both branches come before the object call; the copy of the first-record offset belongs to
    // set-up a alone.
    if (!b) {
        t.insert(t.end(), {W(0x103B1E, 6), W(0x901D50, 8), W(0x103B00, 8), W(0x1009DA, 0), {0x10C42A, 1, 0},
                           W(0x1009D8, 0x0500), W(0x1009D4, 0), W(0x1009D2, 8)});
    } else {
        t.insert(t.end(), {W(0x1009D4, 0), W(0x1009D2, 8), W(0x103B1E, 7)});
    }
    t.insert(t.end(), {W(0x1009A0, 0), W(0x1009A2, 0), W(0x1009A4, 0), W(0x901D06, 0x1000), W(0x1009C4, 0),
                       W(0x100984, 0), {0x901C20, 1, 0xFF}});
    // Eight calls in a row, the first differing between the set-ups. With the one above and the
    // eight that end the routine they make the 17 stubs of the instruction count.
    for (uint32_t a : {b ? 0x0178E2u : 0x017238u, 0x02A460u, 0x02AD72u, 0x02810Au, 0x025FBEu, 0x0167B0u, 0x02B0D4u,
                       0x02F800u})
        t.push_back(C(a));
    if (b) t.push_back(W(0x10090C, 0));
    t.insert(t.end(), {W(0x103B0A, 0), W(0x103A06, 0), W(0x103A00, 0), W(0x103A26, 0), W(0x103A20, 0),
                       W(0x103B20, 0), W(0x104504, 0), W(0x104500, 0), W(0x104502, 0), W(0x1009DC, 0),
                       W(0x1009DE, 0), W(0x906400, 0), W(0x901D60, 0), W(0x901D64, 0), W(0x901D66, 0),
                       W(0x10099A, 0), W(0x901D62, 1), W(0x900F8C, 0), W(0x900F80, 0)});
    if (b) t.push_back(W(0x900F8E, 0));
    t.push_back(W(0x901D74, 0));
    for (uint32_t a : {0x102100, 0x102102, 0x102104, 0x102300, 0x102302, 0x102304, 0x102306, 0x1009E8})
        t.push_back(W(a, 0));
    // Set-up b's time words: 0x0333 comes from 0x1009E0 and 0x0444 from 0x10C8FC, as poked by the
    // test.
    if (b) t.insert(t.end(), {W(0x10C8F8, 0x0333), W(0x901900, 0x0444)});
    // The arena of sub-state 2 (0x0010 from set-up a's table, 0x0018 from b's),
    // written after the stage calls.
    const uint16_t arena = b ? 0x0018 : 0x0010;
    t.insert(t.end(), {W(0x901D80, arena), W(0x900304, arena), L(0x100918, 0x35000000u + arena),
                       L(0x10091C, 0x35A00000u + arena), L(0x100910, 0x0BD20000u + arena),
                       L(0x100914, 0x0BD40000u + arena), W(0x100960, 0), W(0x100962, 0), W(0x100964, 1)});
    if (!b) {
        t.insert(t.end(), {W(0x10090C, 0), W(0x10C42E, 0), W(0x1009F0, 0), W(0x10C412, 1)});
    } else {
        // The mask stands for the dual-port RAM keeping only the low byte of each word; this value
        // has no high bytes to lose. The pending flag is cleared after the post.
        t.insert(t.end(), {W(0x10C438, 1), L(0xA00420, 0x00EF0082 & 0x00FF00FF), W(0x10C458, 0)});
    }
    t.push_back(W(0x100900, b ? 35 : 15));
    t.push_back(W(0x100922, 150));
    // A repeat attempt writes the timer twice, 150 and then 270 over it, so both writes belong in
    // the trace.
    if (attempts) t.push_back(W(0x100922, 270));
    for (uint32_t a : {0x00B6D0u, 0x02EEEEu, 0x0303F4u, 0x032BA0u, 0x02B9E8u, 0x02BF5Eu, 0x02EBFAu,
                       b ? 0x011FC6u : 0x00E918u})
        t.push_back(C(a));
    return t;
}

TEST_F(StageSetup, SetupsWriteAndCallInTheirOrder) {
    for (bool b : {false, true}) {
        // Zero takes the short timer; any count above it, here 3, takes the long one.
        for (uint16_t attempts : {0, 3}) {
            SCOPED_TRACE(std::string(b ? "set-up b" : "set-up a") + (attempts ? ", again" : ", first"));
            SetUp();
            // Saved view words, time words, first-record offset, sub-state 2.
            for (uint32_t save : {0x10C41Eu, 0x10C448u}) {
                poke(save + 0, 0x1100 + (save & 0xFF));
                poke(save + 2, 0x8002);
                poke(save + 4, 0x1104 + (save & 0xFF));
                poke(save + 6, 0x1106 + (save & 0xFF));
            }
            poke(0x1009E0, 0x0333);
            poke(0x10C8FC, 0x0444);
            poke(0x900A10, 0x0500);
            poke(0x100904, 2);
            poke(0x1009F4, attempts);
            poke(0x10C458, 1);   // the stage music is pending (b posts it)
            // Sub-state 2 picks the word at offset 4. The two tables give different arenas, so a
            // set-up reading the other's table fails.
            hx_rom_w16(BOARD_MASTER, 0x00D5A4 + 4, 0x0010);
            hx_rom_w16(BOARD_MASTER, 0x00F35C + 4, 0x0018);
            // Longs are filled for both arenas in the four tables, and each value names its table
            // and offset: 0x35000010 is the first table at arena 0x10.
            for (uint16_t arena : {0x0010, 0x0018}) {
                hx_rom_l(BOARD_MASTER, 0x035724 + arena, 0x35000000u + arena);
                hx_rom_l(BOARD_MASTER, 0x035A64 + arena, 0x35A00000u + arena);
                hx_rom_l(BOARD_MASTER, 0x00BD20 + arena, 0x0BD20000u + arena);
                hx_rom_l(BOARD_MASTER, 0x00BD40 + arena, 0x0BD40000u + arena);
            }
            // Longs here, so sub-state 2 is offset 8.
            hx_rom_l(BOARD_MASTER, 0x00EFCE + 8, 0x00EF0082);
            hx_fill_registers(qvm_cpu);
            hx_result r = run(b ? SETUP_B : SETUP_A);
            std::vector<Ev> want = setup_trace(b, attempts);
            // Fatal on purpose: the loop below indexes both lists by the length of one.
            ASSERT_EQ(trace.size(), want.size());
            for (size_t i = 0; i < want.size(); i++) EXPECT_EQ(trace[i], want[i]) << "event " << i;
            // Checks memory as well as the trace, since the second timer write has to be the one
            // that lasts.
            EXPECT_EQ(peek(0x100922), attempts ? 270u : 150u);
            // D0 and A0 are the routine's scratch.
            hx_expect_kept(qvm_cpu, 0xFE, 0x7E);
            // A first attempt skips one instruction, the write of 270. Set-up a on a first attempt
            // therefore gives 122 + 17 = 139, and set-up b on a repeat 128 + 17 = 145.
            EXPECT_EQ(r.insns, (b ? 128 : 123) - (attempts ? 0 : 1) + 17) << "every instruction, 17 stubs";
        }
    }
}

TEST_F(StageSetup, SetupBPostsTheStageMusicOnlyWhenPending) {
    poke(0x10C458, 0);
    poke(0x100904, 5);
    // The table entry is filled, so the zero read below means that nothing was posted, not that a
    // zero was.
    hx_rom_l(BOARD_MASTER, 0x00EFCE + 20, 0x00AB0082);
    run(SETUP_B);
    EXPECT_EQ(peek(0xA00420, 4), 0u);
    EXPECT_EQ(peek(0x10C458), 0u);
    // Sub-state 6 reads the long after the table: the set-up's own first words.
    SetUp();
    poke(0x10C458, 1);
    poke(0x100904, 6);
    // Offset 24 from 0x00EFCE is 0x00EFE6, the first instruction of set-up b. 0x33FC with 0x0010
    // is its move of 16 to 0x900002; the high byte 0x33 is lost in the dual-port RAM, which leaves
    // 0x00FC0010.
    hx_rom_l(BOARD_MASTER, 0x00EFE6, 0x33FC0010);
    run(SETUP_B);
    EXPECT_EQ(peek(0xA00420, 4), 0x00FC0010u);
}

TEST_F(StageSetup, TheSoundTableHeadingSetupBRunsAsOriWordsIntoTheEntry) {
    // Entered at the table (the game never does): ori.w #$40,(a0)..(a5), then the set-up.
    for (int i = 0; i < 6; i++) {
        hx_rom_w16(BOARD_MASTER, 0x00EFCE + 4 * i, uint16_t(0x0050 + i));   // ori.w #imm,(a0+i)
        hx_rom_w16(BOARD_MASTER, 0x00EFD0 + 4 * i, 0x0040);
    }
    for (int i = 0; i < 6; i++) {
        qv_set_a(qvm_cpu, i, 0x101000 + 2 * i);
        poke(0x101000 + 2 * i, 0x0001);
    }
    // Six instructions of 4 bytes fill the 24 bytes up to 0x00EFE6, so execution falls into the
    // set-up on an instruction boundary.
    hx_result r = run(0x00EFCE);
    for (int i = 0; i < 6; i++) EXPECT_EQ(peek(0x101000 + 2 * i), 0x0041u) << i;
    EXPECT_EQ(peek(0x100900), 35u) << "ran on into the set-up";
    EXPECT_TRUE(r.balanced);
}

// ---- ready states ----------------------------------------------------------------------

struct ReadyRun {
    int cue3 = 0, cue130 = 0, cue90 = 0, start = 0;   // frame numbers (1-based), 0 none
};

class Ready : public StageSetup {
protected:
    // Runs frames until play starts (the state steps), noting the cue frames.
    ReadyRun frames(uint32_t entry, uint16_t timer, int press_frame = 0) {
        ReadyRun out;
        poke(0x100922, timer);
        // Both routines step the state by one, so 16 is the end sign for either, whatever state
        // they run under in play.
        poke(0x100900, 15);
        // The limit lies above the longest timer used, 270, and ends the loop if play never
        // starts.
        for (int f = 1; f <= 400 && !out.start; f++) {
            // The cue words are cleared before each frame, so a value found afterwards was written
            // by that very frame and not left from an earlier one.
            poke(0x901C00, 0);
            poke(0x901F42, 0);
            poke(0xA0043C, 0, 4);
            // Frames count from 1, so the default press_frame of 0 never presses.
            poke(0x100A02, f == press_frame ? 0x0010 : 0x0000);
            run(entry);
            if (peek(0x901C00) == 3) out.cue3 = f;
            if (peek(0x901F42) == 1) out.cue130 = f;
            if (peek(0x901C00) == 1) out.cue90 = f;
            if (peek(0x100900) == 16) out.start = f;
        }
        return out;
    }
};

TEST_F(Ready, CueFramesForTimers150And270) {
    struct {
        uint32_t entry;
        uint16_t timer;
        ReadyRun want;
    } cases[] = {
        {READY_A, 150, {0, 21, 61, 150}},  {READY_A, 270, {21, 141, 181, 270}},
        {READY_B, 150, {0, 21, 61, 150}},  {READY_B, 270, {21, 141, 181, 270}},
    };
    for (auto& k : cases) {
        SetUp();
        ReadyRun r = frames(k.entry, k.timer);
        EXPECT_EQ(r.cue3, k.want.cue3) << std::hex << k.entry << std::dec << " " << k.timer;
        EXPECT_EQ(r.cue130, k.want.cue130);
        EXPECT_EQ(r.cue90, k.want.cue90);
        EXPECT_EQ(r.start, k.want.start);
    }
}

TEST_F(Ready, PressWindowOfReadyB) {
    struct {
        uint16_t timer;
        int press;
        ReadyRun want;
    } cases[] = {
        // A press at 151 sets 140: play starts in the 140th frame counting the press.
        {151, 1, {0, 11, 51, 140}},
        // At 150 a press does nothing.
        {150, 1, {0, 21, 61, 150}},
        // Above 250 it skips the 250 cue.
        {270, 5, {0, 15, 55, 144}},
    };
    for (auto& k : cases) {
        SetUp();
        ReadyRun r = frames(READY_B, k.timer, k.press);
        EXPECT_EQ(r.cue3, k.want.cue3) << k.timer;
        EXPECT_EQ(r.cue130, k.want.cue130);
        EXPECT_EQ(r.cue90, k.want.cue90);
        EXPECT_EQ(r.start, k.want.start);
    }
    // Ready a has no press window.
    SetUp();
    // The same press that shortens ready b to 140 frames leaves ready a at its full 151.
    ReadyRun a = frames(READY_A, 151, 1);
    EXPECT_EQ(a.start, 151);
}

TEST_F(Ready, CueAt130SetsEnergyAndSecondGauge) {
    for (bool b : {false, true}) {
        SetUp();
        poke(0x100904, 4);   // past the 0x00D6EA table: the words after it
        // Sub-state 4 reads the word at offset 8. It is filled for ready b too, where 0x1000 is
        // expected, to show that b does not use the table.
        hx_rom_w16(BOARD_MASTER, 0x00D6EA + 8, 0x0777);
        poke(0x100940, 0x0FA0);
        poke(0x100922, 130);
        run(b ? READY_B : READY_A);
        EXPECT_EQ(peek(0x901D02), 0x0FA0u);
        EXPECT_EQ(peek(0x901D04), b ? 0x1000u : 0x0777u);
        EXPECT_EQ(peek(0x901F42), 1u);
        EXPECT_EQ(peek(0x100922), 129u);
    }
}

TEST_F(Ready, StartOfPlayWritesTheEngineEntryOfTheParameterSet) {
    for (bool b : {false, true}) {
        for (uint16_t set : {0x0002, 0x1003}) {   // 0x1003 << 4 wraps to 0x0030
            SCOPED_TRACE(std::to_string(b) + " " + std::to_string(set));
            SetUp();
            // Entries lie 16 bytes apart and the shift is done in 16 bits: set 2 gives 0x012BE2,
            // and 0x1003 gives 0x10030, cut to 0x30, so 0x012BF2.
            uint32_t entry = 0x012BC2 + ((uint32_t(set) << 4) & 0xFFFF);
            // Each word differs, so the checks below can tell which of the five reached which
            // address.
            for (uint32_t w = 0; w < 5; w++) hx_rom_w16(BOARD_MASTER, entry + 2 * w, uint16_t(0xE0 + w + set));
            poke(0x900210, set);
            // A timer of 1 reaches zero in this frame, which is what starts play.
            poke(0x100922, 1);
            poke(0x100900, 35);
            poke(0x1009F4, 0xFFFF);
            poke(0x901C34, 7);
            poke(0x901902, 0x1234);
            run(b ? READY_B : READY_A);
            EXPECT_EQ(peek(0x100900), 36u);
            EXPECT_EQ(peek(0x100922), 0u);
            EXPECT_EQ(peek(0xA0043C, 4), 0x00210040u);
            EXPECT_EQ(peek(0x100870), 14u);
            EXPECT_EQ(peek(0x904814), 14u);
            EXPECT_EQ(peek(0x900002), 7u);
            EXPECT_EQ(peek(0x901902), 0u);
            EXPECT_EQ(peek(0x1009F4), 0u) << "attempts wrap";
            EXPECT_EQ(peek(0x901C34), 8u);
            EXPECT_EQ(peek(0xA00A00), 0x40u);
            EXPECT_EQ(peek(0xA00A02), 0x40u);
            EXPECT_EQ(peek(0xA00A04), 0u);
            EXPECT_EQ(peek(0x102200), 0x40u);
            const uint16_t base = uint16_t(0xE0 + set);
            EXPECT_EQ(peek(0x102202), base);
            EXPECT_EQ(peek(0x102220), base) << "the same word";
            EXPECT_EQ(peek(0x102222), base + 1u);
            EXPECT_EQ(peek(0x102224), base + 2u);
            EXPECT_EQ(peek(0x102226), base + 3u);
            EXPECT_EQ(peek(0xA00A08), (base + 4u) & 0xFF) << "only the low byte reaches the dual-port RAM";
            // The call list is compared whole, so an extra, missing or moved call fails. Only the
            // last differs between the two routines.
            std::vector<uint32_t> calls;
            for (const hx_call_rec& c : hx_calls) calls.push_back(c.addr);
            EXPECT_EQ(calls, (std::vector<uint32_t>{0x017BF8, 0x00B6D0, 0x02EEEE, 0x0303F4, 0x032BA0, 0x02B9E8,
                                                    0x02BF5E, 0x02EBFA, 0x003CC6, b ? 0x011F4Au : 0x00E89Cu}));
        }
    }
}

// The count comes before the test for zero, so a timer of 0 becomes 0xFFFF and play does not start
// in that frame.
TEST_F(Ready, TimerZeroWrapsAndWaits) {
    for (uint32_t entry : {READY_A, READY_B}) {
        SetUp();
        poke(0x100922, 0);
        poke(0x100900, 15);
        run(entry);
        EXPECT_EQ(peek(0x100922), 0xFFFFu);
        EXPECT_EQ(peek(0x100900), 15u);
    }
}

}  // namespace

namespace {

TEST_F(StageSetup, PrefixWordsRunAsInstructionsIntoTheSetupAndTheReadyState) {
    // 0x00D230: four ori.w #$40,(An)+ for A0-A3, then set-up a.
    for (int i = 0; i < 4; i++) {
        hx_rom_w16(BOARD_MASTER, 0x00D230 + 4 * i, uint16_t(0x0058 + i));
        hx_rom_w16(BOARD_MASTER, 0x00D232 + 4 * i, 0x0040);
        // The targets are 0x10 apart, so the post-increment of one register cannot reach the next
        // one's word.
        qv_set_a(qvm_cpu, i, 0x101100 + 0x10 * i);
        poke(0x101100 + 0x10 * i, 0x8001);
    }
    // Four instructions of 4 bytes lead from 0x00D230 to 0x00D240, the entry of set-up a.
    hx_result r = run(0x00D230);
    for (int i = 0; i < 4; i++) EXPECT_EQ(peek(0x101100 + 0x10 * i), 0x8041u) << i;
    EXPECT_EQ(qv_a(qvm_cpu, 3), 0x101132u) << "post-increment (A0 is the set-up's scratch)";
    EXPECT_EQ(peek(0x100900), 15u);
    EXPECT_TRUE(r.balanced);
    // 0x00F35C: ori.b #8,d4 / ori.b #8,d0 / ori.b #0,d4, then ready b.
    SetUp();
    const uint16_t words[] = {0x0004, 0x0008, 0x0000, 0x0008, 0x0004, 0x0000};
    // These 12 bytes sit where set-up b reads its arena words; run as code they end at 0x00F368,
    // the entry of ready b.
    for (int i = 0; i < 6; i++) hx_rom_w16(BOARD_MASTER, 0x00F35C + 2 * i, words[i]);
    // OR with 8 changes only the low byte, 0x70 to 0x78. The third instruction ORs zero into it
    // and leaves it alone.
    qv_set_d(qvm_cpu, 4, 0x12345670u);
    // At 200 no cue is due, so the instruction count is that of a plain frame.
    poke(0x100922, 200);
    r = run(0x00F35C);
    EXPECT_EQ(qv_d(qvm_cpu, 4), 0x12345678u);
    EXPECT_EQ(peek(0x100922), 199u) << "ran on into ready b";
    EXPECT_EQ(r.insns, 3 + 2 + 5 + 2 + 2 + 2 + 9 + 1 + 9) << "the words, the tests, the count, nine calls, rts, stubs";
}

}  // namespace

}  // namespace stage_setup_test
