// The bout-end steps of plays b and d, their cues and view pull-back, the
// lone rts entries and the intro presets.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "tests/harness.h"

// Runs the bout-end steps, the timer cues, the view pull-back and the intro presets one entry at a
// time on a fresh machine, and checks the memory they leave, often with the exact order of their
// writes. One test instead enters through play d with its callees stubbed, to show that a step
// reached by a jump returns to play d's caller. The state word 0x100900 and the timer word
// 0x100922 link the tests: steps set them, and the cues and the pull-back act on particular timer
// values.
extern const qv_fn_desc master_bout_end_fns[];
extern const uint32_t master_bout_end_fns_n;
extern const qv_fn_desc master_play_d_fns[];
extern const uint32_t master_play_d_fns_n;

namespace bout_end_test {

namespace {

constexpr uint32_t SP = 0x10F000;
uint32_t peek(uint32_t a) { return hx_peek(BOARD_MASTER, a, 2); }
void poke(uint32_t a, uint32_t v) { hx_poke(BOARD_MASTER, a, 2, v); }

// The addresses written, in order, leaving out the driver's stack slots.
std::vector<uint32_t> written() {
    // Order and repeats are kept, so comparing with a list also checks the sequence of writes. The
    // excluded range is the 256 bytes below SP; SP itself is not in it.
    std::vector<uint32_t> v;
    for (const hx_write_rec& w : hx_writes)
        if (w.addr < 0x10EF00 || w.addr >= 0x10F000) v.push_back(w.addr);
    return v;
}

// Has to return void, because ASSERT_TRUE leaves the function with a plain return.
void fresh() {
    hx_fresh();
    ASSERT_TRUE(hx_register(qvm_rt, master_bout_end_fns, master_bout_end_fns_n));
}

TEST(BoutEnd, StepsChangeStateAndTimerAndReturnThroughTheirRts) {
    // The state moves by 1 or by 3 as a 16-bit word and wraps: 0xFFFF + 1 gives 0, and 0xFFFE + 3
    // gives 1.
    struct {
        uint32_t entry;
        uint16_t state_in, state_out, timer, tally;
        int64_t units;
    } cases[] = {
        {0x00DC06, 5, 6, 120, 1, 5},   {0x00DC06, 0xFFFF, 0, 120, 1, 5},   {0x00DC5E, 5, 8, 180, 0, 3},
        {0x00FB5C, 7, 8, 120, 0, 4},   {0x00FBB0, 0xFFFE, 1, 180, 0, 3},
    };
    for (auto& k : cases) {
        fresh();
        poke(0x100900, k.state_in);
        // A start value other than 0 shows that the timer is replaced: adding 120 would leave 123.
        poke(0x100922, 3);
        hx_fill_registers(qvm_cpu);
        hx_result r = hx_run_returning(qvm_rt, k.entry, SP);
        EXPECT_TRUE(r.returned && r.balanced) << std::hex << k.entry;
        EXPECT_EQ(r.insns, k.units) << std::hex << k.entry;
        EXPECT_EQ(peek(0x100900), k.state_out) << std::hex << k.entry;
        EXPECT_EQ(peek(0x100922), k.timer);
        EXPECT_EQ(peek(0x901D20), k.tally);
        hx_expect_kept(qvm_cpu, 0xFF, 0x7F);
        // The timer is written before the state, and the tally comes last. The list without
        // 0x901D20 also shows that the other steps leave the tally alone.
        EXPECT_EQ(written(), k.tally ? std::vector<uint32_t>({0x100922, 0x100900, 0x901D20}) : std::vector<uint32_t>({0x100922, 0x100900}));
    }
}

// Play d as the handler: its end table jumps to a step, whose rts ends play d's frame.
TEST(BoutEnd, StepJumpedToFromPlayDReturnsToItsCaller) {
    for (uint32_t step : {0x00FB5Cu, 0x00FBB0u}) {
        hx_fresh();
        // Stubs stand in for these routines, so play d can run here without their code or data.
        std::vector<uint32_t> stubs = {0x0149AC, 0x016CE8, 0x00B6D0, 0x02EEEE, 0x0303F4, 0x02414E, 0x025962,
                                       0x0263C4, 0x028650, 0x028C9A, 0x024894, 0x032BA0, 0x032C5C, 0x032DC6,
                                       0x02BF90, 0x02B9E8, 0x02C812, 0x02C842, 0x02C958, 0x02CA32, 0x02C974,
                                       0x02CA4E, 0x02EBFA, 0x02ED9E, 0x02F700, 0x02ADEE, 0x02B176, 0x02B26E,
                                       0x02B3C6, 0x00B7A4, 0x011F2E, 0x011F92};
        hx_stub_all(qvm_rt, stubs);
        ASSERT_TRUE(hx_register(qvm_rt, master_play_d_fns, master_play_d_fns_n));
        ASSERT_TRUE(hx_register(qvm_rt, master_bout_end_fns, master_bout_end_fns_n));
        // Three adjacent tables of four longs. All four entries of a table are filled, so the test
        // does not depend on which index play d uses.
        for (uint32_t r = 0; r < 4; r++) {
            hx_rom_l(BOARD_MASTER, 0x00FCF4 + 4 * r, 0x00FBC0 + 2 * r);   // lone rts entries
            hx_rom_l(BOARD_MASTER, 0x00FD04 + 4 * r, 0x00FCE2);
            hx_rom_l(BOARD_MASTER, 0x00FCE4 + 4 * r, step);
        }
        poke(0x100922, 1);
        poke(0x100962, 1);
        poke(0x100900, 40);
        hx_result r = hx_run_returning(qvm_rt, 0x00F910, SP);
        // The step is jumped to, not called, so its rts pops the return address of play d's
        // caller; a leftover or missing long on the stack would show as unbalanced.
        EXPECT_TRUE(r.returned && r.balanced);
        // From 40, the first step adds 1 and the other adds 3, the same changes as when they are
        // run alone.
        EXPECT_EQ(peek(0x100900), step == 0x00FB5C ? 41u : 43u);
        EXPECT_EQ(peek(0x100922), step == 0x00FB5C ? 120u : 180u);
    }
}

TEST(BoutEnd, CuesAtTimer80And60Only) {
    // The neighbours 81, 61 and 59 show that the cues test for equality; a range test would repeat
    // a cue over several frames.
    for (uint16_t t : {81, 80, 61, 60, 59, 0}) {
        fresh();
        poke(0x100922, t);
        hx_run_returning(qvm_rt, 0x00DC8E, SP);
        std::vector<uint32_t> want;
        if (t == 80) want = {0xA00420};   // a long is one access
        if (t == 60) want = {0x900002, 0x901D74, 0xA0043C};
        EXPECT_EQ(written(), want) << t;
        if (t == 80) {
            // The long is big-endian, so its lowest byte is at 0xA00420 + 3.
            EXPECT_EQ(hx_peek(BOARD_MASTER, 0xA00423, 1), 0x82u);
        }
        if (t == 60) {
            EXPECT_EQ(peek(0x900002), 8u);
            EXPECT_EQ(peek(0x901D74), 1u);
            EXPECT_EQ(hx_peek(BOARD_MASTER, 0xA0043D, 1), 0x22u);
        }
    }
}

TEST(BoutEnd, ViewPullBackOfPlaysBAndD) {
    // The two plays have their own count and mode words; the remaining addresses are shared, so
    // one set of cases serves both.
    struct View {
        uint32_t entry, count, mode;
    } views[] = {{0x00DD9E, 0x10C428, 0x10C41E}, {0x00FC54, 0x10C446, 0x10C448}};
    struct {
        // Timers 119 and 121 stand on either side of 120, the value at which the cue is expected.
        uint16_t over, timer, time, count, mode;
        // The request needs more than the cue does: at timer 120 it comes with time 0x14 but not
        // with 0x15.
        bool cue, request;
        // With count 3 the mode selects the set of values: 20, 14, 62 in mode 0 and 16, 8, 48 in
        // mode 1. The last word becomes 0xFF8A once the bout is over, even with count 0.
        uint16_t e80, e82, e84, heading;
    } cases[] = {
        {0, 120, 0x14, 5, 0, false, false, 0, 0, 0, 100},   // nothing after a running bout
        {1, 120, 0x15, 0, 0, true, false, 0, 0, 0, 0xFFFF - 117},
        {1, 120, 0x14, 0, 0, true, true, 0, 0, 0, 0xFFFF - 117},
        {1, 119, 0x14, 3, 0, false, false, 20, 14, 62, 0xFFFF - 117},
        {1, 121, 0x00, 3, 1, false, false, 16, 8, 48, 0xFFFF - 117},
    };
    for (const View& v : views) {
        for (auto& k : cases) {
            fresh();
            poke(0x100960, k.over);
            poke(0x100922, k.timer);
            poke(0x901900, k.time);
            poke(v.count, k.count);
            poke(v.mode, k.mode);
            poke(0x100970, 100);
            hx_run_returning(qvm_rt, v.entry, SP);
            EXPECT_EQ(peek(0x900F8C), k.cue ? 1u : 0u) << std::hex << v.entry << " " << k.timer;
            EXPECT_EQ(hx_peek(BOARD_MASTER, 0xA00421, 1), k.request ? 0x1Eu : 0u);
            // A count of 0 must stay 0; one more decrement would wrap it to 0xFFFF. 0x901F08 is
            // set just in the cases where the count still goes down.
            EXPECT_EQ(peek(v.count), k.over && k.count ? k.count - 1u : k.count);
            EXPECT_EQ(peek(0x901F08), k.over && k.count ? 1u : 0u);
            EXPECT_EQ(peek(0x901E80), k.e80);
            EXPECT_EQ(peek(0x901E82), k.e82);
            EXPECT_EQ(peek(0x901E84), k.e84);
            EXPECT_EQ(peek(0x100970), k.heading);
        }
    }
}

TEST(BoutEnd, IntroPresetsInOrderWithTheirOwnWords) {
    for (uint32_t entry : {0x00CECAu, 0x00EC50u}) {
        fresh();
        hx_fill_registers(qvm_cpu);
        hx_result r = hx_run_returning(qvm_rt, entry, SP);
        // Sixteen stores, one for each address in the list, and the rts.
        EXPECT_EQ(r.insns, 17);
        hx_expect_kept(qvm_cpu, 0xFF, 0x7F);
        uint32_t w = entry == 0x00CECA ? 0x10C414 : 0x10C43A;
        std::vector<uint32_t> want = {0x900000, 0x900002, 0x100922, 0x100100, 0x100102, 0x100104,
                                      0x100106, 0x100108, 0x10010A, w,        w + 2,    w + 4,
                                      0x100BC2, 0x100BC8, 0x100B00, 0x100BCA};
        // This list is what proves the stores of 0: the values read back could not tell a cleared
        // word from one that was already 0.
        EXPECT_EQ(written(), want);
        std::vector<uint32_t> vals;
        for (uint32_t a : want) vals.push_back(peek(a));
        EXPECT_EQ(vals, std::vector<uint32_t>({3, 4, 360, 0x4000, 0x8900, 0xFFB5, 0, 0, 0, 0, 0x2770, 0x0780, 0xEB2E,
                                               0xE100, 0xE100, 0}));
    }
}

TEST(BoutEnd, LoneRtsEntries) {
    // An rts is two bytes long, so neighbouring entries are 2 apart. The last five are the
    // addresses that the play d test puts in its tables.
    for (uint32_t a : {0x00DC6Eu, 0x00DC70u, 0x00DC72u, 0x00DC74u, 0x00DE2Cu, 0x00E94Cu, 0x00FBC0u, 0x00FBC2u,
                       0x00FBC4u, 0x00FBC6u, 0x00FCE2u}) {
        fresh();
        hx_result r = hx_run_returning(qvm_rt, a, SP);
        EXPECT_EQ(r.insns, 1) << std::hex << a;
        EXPECT_TRUE(written().empty());
    }
}

}  // namespace

}  // namespace bout_end_test
