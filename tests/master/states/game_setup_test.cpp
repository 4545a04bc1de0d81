// The game start state and the set-up and ready states of a bout, with stubs
// at every callee and synthetic start, sound, output, bout-time and
// per-arena tables in ROM.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "cpu68k/qv_kit.h"
#include "tests/harness.h"

// Runs three routines of the master board, one per test or group of tests, and compares what they
// leave behind with hand-written tables. The fixture rebuilds the board, registers the routines,
// stubs their callees and fills the ROM tables. A test then pokes its inputs, clears the logs and
// runs a routine to its return. Written addresses, calls in order, kept registers and the
// instruction count are checked from the logs and from the CPU. The routines hand over to one
// another through the state word 0x100900 (63 to 64, 65 to 66) and the timer at 0x100922.
extern const qv_fn_desc master_game_setup_fns[];
extern const uint32_t master_game_setup_fns_n;

namespace game_setup_test {

namespace {

constexpr uint32_t GAME_START = 0x012042, SETUP = 0x01261C, READY = 0x012AAC;
constexpr uint32_t SP = 0x10F000;
// The order matters: the set-up test turns this list into the expected call sequence. Its 18
// entries are also the 18 in the instruction count there, so a callee added here changes both.
constexpr uint32_t SETUP_CALLEES[] = {0x014382, 0x02A460, 0x02AD72, 0x02810A, 0x026010, 0x0167B0,
                                      0x02B9A2, 0x02B0D4, 0x02F800, 0x03038A, 0x00B6D0, 0x02EEEE,
                                      0x02F134, 0x0303A6, 0x032B96, 0x02BF5E, 0x02EE4C, 0x014922};
// Also in expected call order. The ready test leaves out 0x02B9AA while the counted-down timer is
// 146 or more, which makes ten calls of the eleven.
constexpr uint32_t READY_CALLEES[] = {0x00B6D0, 0x02EEEE, 0x02F134, 0x0303A6, 0x032B96, 0x02B9AA,
                                      0x02BF5E, 0x02EE4C, 0x02EBFA, 0x003CC6, 0x0148A6};
constexpr uint32_t VIEW_OTHERS_ALL = 0x02B9AA;

uint32_t peek(uint32_t a, int size = 2) { return hx_peek(BOARD_MASTER, a, size); }
void poke(uint32_t a, uint32_t v, int size = 2) { hx_poke(BOARD_MASTER, a, size, v); }

// One expected or observed write. The size is compared as well, so a long write does not pass for
// two word writes.
struct wr {
    uint32_t addr;
    int size;
    uint32_t value;
};
// The last write to each address, leaving out the driver's stack.
std::map<uint32_t, wr> written() {
    // The address is the key, so a later write replaces an earlier one. The order of writes and
    // repeated writes to one address therefore go unchecked by this path.
    std::map<uint32_t, wr> m;
    for (const hx_write_rec& w : hx_writes)
        if (w.addr < SP - 0x100 || w.addr >= SP + 0x10) m[w.addr] = {w.addr, w.size, w.value};
    return m;
}
// The whole write set against the expected table: the same addresses, sizes
// and values.
void expect_write_set(const std::vector<wr>& want) {
    // Works on a copy from which matches are removed, so what remains at the end was written
    // without being expected. An address listed twice in the table would be reported as not
    // written the second time.
    std::map<uint32_t, wr> got = written();
    for (const wr& w : want) {
        auto it = got.find(w.addr);
        if (it == got.end()) {
            // Reported without stopping, so one run shows all the differences. The continue keeps
            // the end iterator from being dereferenced below.
            ADD_FAILURE() << std::hex << "not written: " << w.addr;
            continue;
        }
        EXPECT_EQ(it->second.size, w.size) << std::hex << w.addr;
        EXPECT_EQ(it->second.value, w.value) << std::hex << w.addr;
        got.erase(it);
    }
    for (auto& [a, w] : got) ADD_FAILURE() << std::hex << "written besides: " << a << " = " << w.value;
}

class GameSetup : public ::testing::Test {
protected:
    void SetUp() override {
        hx_fresh();
        // A failed ASSERT in SetUp makes gtest skip the test body, so no test runs against
        // unregistered routines.
        ASSERT_TRUE(hx_register(qvm_rt, master_game_setup_fns, master_game_setup_fns_n));
        for (uint32_t a : SETUP_CALLEES) hx_stub(qvm_rt, a);
        // The callees that set-up does not have: four more for ready, then the two that the game
        // start calls.
        for (uint32_t a : {VIEW_OTHERS_ALL, 0x02EBFAu, 0x003CC6u, 0x0148A6u, 0x02F5ACu, 0x002730u})
            hx_stub(qvm_rt, a);
        // start points: cabinet 1 in arena word 8 reads 0x0129ac + 16 + 64
        for (uint32_t e = 0; e < 8; e++) {
            // The last digit of a value names its record. Offset 16 + 64 is 80, which is record 5,
            // so the tests expect 0x1005, 0x2005 and 0x3005. Another record would show at once.
            hx_rom_w16(BOARD_MASTER, 0x0129AC + 16 * e, uint16_t(0x1000 + e));
            hx_rom_w16(BOARD_MASTER, 0x0129AC + 16 * e + 2, uint16_t(0x2000 + e));
            hx_rom_w16(BOARD_MASTER, 0x0129AC + 16 * e + 4, uint16_t(0x3000 + e));
        }
        hx_rom_l(BOARD_MASTER, 0x0125FC + 8, 0x00330040);    // arena 8's sound request
        for (uint32_t i = 0; i < 4; i++) {                   // start outputs of 0x900210 = i
            // Rows are 16 bytes apart with five words used. The value carries row and column: row
            // 2, word 3 gives 0x0A23, which the last ready frame must write at 0x102226.
            for (uint32_t w = 0; w < 5; w++)
                hx_rom_w16(BOARD_MASTER, 0x012BC2 + 16 * i + 2 * w, uint16_t(0x0A00 + 0x10 * i + w));
        }
        // These two words choose the table entries above: 1 picks the 16-byte record, 8 is the
        // byte offset into tables of longs and, times 8, the 64 of the start point.
        poke(0x900204, 1);
        poke(0x901D80, 8);
    }
    // Call it after the pokes and right before the run, so the comparisons see that run alone.
    static void clear_logs() {
        hx_calls.clear();
        hx_writes.clear();
    }
};

// ---- set-up ------------------------------------------------------------------

std::vector<wr> setup_writes(bool items) {
    // The expected memory after set-up. Some values come from what the test pokes: 0x0245 from
    // 0x10C906, and the four words from 0x1111 to 0x4444 from 0x10C922 onwards. 0x100900 = 65 and
    // 0x100922 = 150 are what the ready test starts from.
    std::vector<wr> w = {
        {0x900000, 2, 3},      {0x900002, 2, 1},      {0x901C00, 2, 0},      {0x901902, 2, 0xFFFF},
        {0x901900, 2, 0x0245}, {0x100870, 2, 6},      {0x100872, 2, 0},      {0x100874, 2, 0},
        {0x100876, 2, 0},      {0x100878, 2, 0},      {0xA00420, 4, 0x00330040},
        {0x901F08, 2, 0x1111}, {0x901E84, 2, 0x0222}, {0x901E80, 2, 0x3333}, {0x901E82, 2, 0x4444},
        {0x100970, 2, 0},      {0x100972, 2, 0},      {0x100974, 2, 0},      {0x100976, 2, 0},
        {0x100100, 2, 0x1005}, {0x100102, 2, 0x2005}, {0x100104, 2, 0xFFB5}, {0x100288, 2, 0},
        {0x100106, 2, 0x3005}, {0x100B02, 2, 0x3005}, {0x100112, 2, 0x3005}, {0x100108, 2, 0},
        {0x10010A, 2, 0},      {0x100B00, 2, 0xFDDE}, {0x100B04, 2, 0},      {0x100282, 2, 0},
        {0x100284, 2, 0},      {0x100220, 2, 0},      {0x100110, 2, 0},      {0x100140, 2, 0},
        {0x101904, 2, 0},      {0x101A00, 2, 0},      {0x101A02, 2, 0},      {0x101A04, 2, 0},
        {0x900212, 2, 0},      {0x1009D4, 2, 0},      {0x1009D2, 2, 8},      {0x1009A0, 2, 0},
        {0x1009A2, 2, 0},      {0x1009A4, 2, 0},      {0x901D06, 2, 0x1000}, {0x1009C4, 2, 0},
        {0x100984, 2, 0},      {0x901C20, 1, 0xFF},   {0x103B0A, 2, 0},      {0x103A06, 2, 0},
        {0x103A00, 2, 0},      {0x103A26, 2, 0},      {0x103A20, 2, 0},      {0x103B20, 2, 0},
        {0x104504, 2, 0},      {0x104500, 2, 0},      {0x104502, 2, 0},      {0x1009DC, 2, 0},
        {0x1009DE, 2, 0},      {0x906400, 2, 0},      {0x10440A, 2, 0},      {0x901D60, 2, 0},
        {0x901D64, 2, 0},      {0x901D66, 2, 0},      {0x901D68, 2, 0},      {0x10099A, 2, 0},
        {0x901D62, 2, 1},      {0x900F80, 2, 0},      {0x900F8C, 2, 0},      {0x901D74, 2, 0},
        {0x10C932, 2, 0},      {0x102100, 2, 0},      {0x102102, 2, 0},      {0x102104, 2, 0},
        {0x102300, 2, 0},      {0x102302, 2, 0},      {0x102304, 2, 0},      {0x102306, 2, 0},
        {0x10C916, 2, 0},      {0x10C92A, 2, 5},      {0x901C24, 2, 0},      {0x100960, 2, 0},
        {0x100962, 2, 0},      {0x100964, 2, 1},      {0x10C902, 1, 0},      {0x901D72, 2, 0},
        {0x10C900, 2, 0},      {0x10090C, 2, 0},      {0x10C934, 2, 0},      {0x1009F0, 2, 0},
        {0x100900, 2, 65},     {0x100922, 2, 150},
    };
    // Three words that are written when the mode word 0x902010 is zero and left alone when it is
    // one.
    if (items) w.insert(w.end(), {{0x103B1E, 2, 6}, {0x901D50, 2, 8}, {0x103B00, 2, 8}});
    return w;
}

TEST_F(GameSetup, SetupWritesItsWholeSetAndCallsInOrder) {
    // Both modes run on the same board, so all inputs are poked again on each pass.
    for (uint16_t mode : {0, 1}) {
        SCOPED_TRACE(mode);
        poke(0x902010, mode);
        poke(0x10C906, 0x0245);   // the bout time
        poke(0x10C922, 0x1111);
        poke(0x10C924, 0x0222);
        poke(0x10C926, 0x3333);
        poke(0x10C928, 0x4444);
        // Needed on each pass: the run itself turns this word from 0xFFFF into 0, so the second
        // pass would otherwise start from another value.
        poke(0x901C24, 0xFFFF);   // as the game start leaves it: the first bout is 0
        hx_fill_registers(qvm_cpu);
        clear_logs();
        hx_result r = hx_run_returning(qvm_rt, SETUP, SP);
        expect_write_set(setup_writes(mode == 0));
        std::vector<hx_call_want> calls;
        for (uint32_t a : SETUP_CALLEES) calls.push_back({a});
        // Only the first call has its registers checked. D1 is 8 times the arena word 8, and the
        // low word of D0 is the same 0xFDDE that is expected at 0x100B00.
        calls[0].regs = {{HX_A0, 0x0129AC}, {HX_D1, 64, HX_W}, {HX_D0, 0xFDDE, HX_W}};
        EXPECT_TRUE(hx_calls_match(calls));
        // Bit n of a mask stands for register n: 0xFC is D2 to D7 and 0x7E is A1 to A6.
        hx_expect_kept(qvm_cpu, 0xFC, 0x7E);   // D0, D1, A0 changed
        // Gives 148 for mode 0 and 145 for mode 1, where the three item writes fall away.
        EXPECT_EQ(r.insns, 130 - 3 * (mode != 0) + 18) << "the item words skipped, one unit per stub";
    }
}

// ---- ready -----------------------------------------------------------------

TEST_F(GameSetup, ReadyOverItsHundredFiftyFrames) {
    poke(0x100922, 150);
    poke(0x100940, 0x0C00);    // starting energy
    poke(0x100900, 65);
    poke(0x900210, 2);
    std::map<int, std::vector<uint32_t>> requests;   // timer before the frame -> requests posted
    std::vector<int> energy_frames, banner_frames, others_frames, start_frames;
    // The timer is poked once and then carried from frame to frame by the routine, so frame 1 sees
    // 150 and frame 150 sees 1.
    for (int frame = 1; frame <= 150; frame++) {
        int timer = int(peek(0x100922));
        ASSERT_EQ(timer, 151 - frame);
        clear_logs();
        hx_run_returning(qvm_rt, READY, SP);
        // An entry appears in the map only when something was posted, so comparing the whole map
        // later also proves the other frames silent.
        for (uint32_t v : hx_writes_at(0xA0043C)) requests[timer].push_back(v);
        if (!hx_writes_at(0x901D02).empty()) energy_frames.push_back(timer);
        if (!hx_writes_at(0x901C00).empty()) banner_frames.push_back(timer);
        // Recorded as the timer after the count, since that is the value compared with 146. Frame
        // 5 enters with 146, counts to 145 and is the first to call.
        if (hx_calls_to(VIEW_OTHERS_ALL)) others_frames.push_back(timer - 1);
        if (!hx_writes_at(0x100900).empty()) start_frames.push_back(timer);
        std::vector<hx_call_want> calls;
        for (uint32_t a : READY_CALLEES)
            if (a != VIEW_OTHERS_ALL || timer - 1 < 146) calls.push_back({a});
        ASSERT_TRUE(hx_calls_match(calls)) << timer;
        if (timer == 130) {
            EXPECT_EQ(peek(0x901F42), 1u);
            EXPECT_EQ(peek(0x901D04), 0x1000u);
            EXPECT_EQ(peek(0x901D02), 0x0C00u);
        }
        // The last frame: the count reaches 0, the state goes from 65 to 66 and row 2 of the
        // output table is written out.
        if (timer == 1) {
            expect_write_set({{0xA0043C, 4, 0x00210040}, {0x100870, 2, 14}, {0x901902, 2, 0},
                              {0x100900, 2, 66},         {0xA00A00, 2, 0x40}, {0xA00A02, 2, 0x40},
                              {0xA00A04, 2, 0},          {0x102200, 2, 0x40}, {0x102202, 2, 0x0A20},
                              {0x102220, 2, 0x0A20},     {0x102222, 2, 0x0A21}, {0x102224, 2, 0x0A22},
                              {0x102226, 2, 0x0A23},     {0xA00A08, 2, 0x0A24}, {0x100922, 2, 0}});
        }
    }
    EXPECT_EQ(requests, (std::map<int, std::vector<uint32_t>>{{90, {0x00200040}}, {1, {0x00210040}}}));
    EXPECT_EQ(energy_frames, std::vector<int>{130});
    EXPECT_EQ(banner_frames, std::vector<int>{90});
    EXPECT_EQ(start_frames, std::vector<int>{1});
    // Values 145 down to 0 make 146 frames; the four frames before them skip the call.
    ASSERT_EQ(others_frames.size(), 146u) << "drawn from frame 5 on";
    EXPECT_EQ(others_frames.front(), 145);
    EXPECT_EQ(others_frames.back(), 0);
    EXPECT_EQ(peek(0x100900), 66u);
}

TEST_F(GameSetup, ReadyEnteredAtZeroWrapsAndWaits) {
    poke(0x100922, 0);
    poke(0x100900, 65);
    hx_fill_registers(qvm_cpu);
    clear_logs();
    hx_result r = hx_run_returning(qvm_rt, READY, SP);
    // The count goes down before the test for zero, so entering with 0 wraps to 0xFFFF and the
    // state stays at 65.
    EXPECT_EQ(peek(0x100922), 0xFFFFu);
    EXPECT_EQ(peek(0x100900), 65u);
    expect_write_set({{0x100922, 2, 0xFFFF}});
    EXPECT_EQ(hx_calls_to(VIEW_OTHERS_ALL), 0) << "0xffff is not below 146";
    hx_expect_kept(qvm_cpu, 0xFF, 0x7F);
    EXPECT_EQ(r.insns, 6 + 13 + 10) << "two tests and the count, the view step, ten stubs";
    // a timer other than 130 or 90 but above: nothing but the count and the view
    for (uint16_t t : {131, 129, 91, 89, 151}) {
        // 131 and 91 count down to 130 and 90 yet trigger nothing, which shows that those events
        // compare the timer as it was before the count.
        poke(0x100922, t);
        clear_logs();
        hx_run_returning(qvm_rt, READY, SP);
        expect_write_set({{0x100922, 2, uint32_t(t - 1)}});
    }
}

// ---- game start ----------------------------------------------------------------

struct start_case {
    // One path through the game start: mode goes to 0x902010, gate to 0x901C2A, a6 to 0x9002A6 and
    // a8 to 0x9002A8.
    uint16_t mode, gate, a6, a8;
    uint32_t table_at;   // where the bout time is read
};

TEST_F(GameSetup, GameStartBothWaysOfTheModeWord) {
    // a6 and a8 differ so that a wrong index shows. Mode 1 reads the first table at twice a8 (2 *
    // 2 = 4), mode 0 the second at twice a6 (2 * 3 = 6).
    const start_case cases[] = {
        {1, 0, 1, 2, 0x012254 + 4},
        {0, 1, 3, 2, 0x012260 + 6},
    };
    for (uint32_t i = 0; i < 8; i++) hx_rom_w16(BOARD_MASTER, 0x012254 + 2 * i, uint16_t(0x0100 + i));
    // The tables overlap: 0x012260 is entry 6 of the first, so this loop overwrites its last two
    // words. The entries the cases read, 0x012258 and 0x012266, lie outside the overlap.
    for (uint32_t i = 0; i < 8; i++) hx_rom_w16(BOARD_MASTER, 0x012260 + 2 * i, uint16_t(0x0200 + i));
    hx_rom_l(BOARD_MASTER, 0x012234 + 8, 0x00045670);
    hx_rom_l(BOARD_MASTER, 0x035724 + 8, 0x00011110);
    hx_rom_l(BOARD_MASTER, 0x035A64 + 8, 0x00022220);
    hx_rom_l(BOARD_MASTER, 0x00BD20 + 8, 0x00033330);
    hx_rom_l(BOARD_MASTER, 0x00BD40 + 8, 0x00044440);
    for (const start_case& k : cases) {
        SCOPED_TRACE(k.mode);
        poke(0x902010, k.mode);
        poke(0x901C2A, k.gate);
        poke(0x9002A6, k.a6);
        poke(0x9002A8, k.a8);
        poke(0x100900, 63);
        poke(0x100832, 0x0777);
        poke(0x900216, 0x0300);
        // The word at 0x900216 is an offset from 0x904000; the 5 placed 38 bytes into that block
        // must turn up at 0x10380A.
        poke(0x904000 + 0x0300 + 38, 0x0005);
        // Saved by the game start to 0x10C922 to 0x10C928. Set-up copies them back from there, so
        // both tests must agree on the pairing.
        poke(0x901F08, 0x1111);
        poke(0x901E84, 0x2222);
        poke(0x901E80, 0x3333);
        poke(0x901E82, 0x4444);
        hx_fill_registers(qvm_cpu);
        clear_logs();
        hx_result r = hx_run_returning(qvm_rt, GAME_START, SP);
        std::vector<wr> want = {
            {0x900000, 2, 3},      {0x900002, 2, 0},      {0x902012, 2, 1},      {0x901C24, 2, 0xFFFF},
            {0x906900, 2, 0xFFFF}, {0x10C946, 2, 0},      {0x901D20, 2, 0},      {0x901D22, 2, 0},
            {0x901D24, 2, 0},      {0x10C8FE, 2, 0},      {0x100924, 2, 0x0777}, {0x901EA0, 2, 0},
            {0x100060, 2, 0},      {0x100FF0, 2, 0},      {0x901BC4, 2, 0},      {0x100950, 4, 0x00045670},
            {0x10C906, 2, hx_peek(BOARD_MASTER, k.table_at, 2)},
            {0x10C904, 1, 0},      {0x100934, 2, 0},      {0x104406, 4, 128},    {0x10C922, 2, 0x1111},
            {0x10C924, 2, 0x2222}, {0x10C926, 2, 0x3333}, {0x10C928, 2, 0x4444}, {0x100922, 2, 30},
            {0x100900, 2, 64},     {0x100870, 2, 6},      {0x100100, 2, 0x1005}, {0x100102, 2, 0x2005},
            {0x100104, 2, 0xFFB5}, {0x100106, 2, 0x3005}, {0x100B02, 2, 0x3005}, {0x100108, 2, 0},
            {0x100B00, 2, 0},      {0x10010A, 2, 0},      {0x100B04, 2, 0},      {0x100918, 4, 0x00011110},
            {0x10091C, 4, 0x00022220}, {0x100910, 4, 0x00033330}, {0x100914, 4, 0x00044440},
            {0x10380A, 2, 5},
        };
        // The first case writes both optional words (mode set, gate clear); the second writes
        // neither.
        if (k.mode) want.push_back({0x100906, 2, 3});
        if (!k.gate) want.push_back({0x10082A, 2, 1});
        expect_write_set(want);
        EXPECT_TRUE(hx_calls_match({{0x02F5AC, {{HX_D0, 8, HX_W}, {HX_A2, 0x904000}, {HX_D4, 0x0300, HX_W}}},
                                    {0x002730}}));
        // 0xEC keeps D2, D3 and D5 to D7; 0x7A keeps A1 and A3 to A6.
        hx_expect_kept(qvm_cpu, 0xEC, 0x7A);   // D0, D1, D4, A0, A2 changed
        // 77 covers both bout-time paths, of which a run takes one: 74 for the first case and 71
        // for the second, stubs included.
        EXPECT_EQ(r.insns, 77 - (k.mode ? 5 : 7) - (k.gate ? 1 : 0) + 2) << "the other bout-time path skipped";
    }
}

}  // namespace

}  // namespace game_setup_test
