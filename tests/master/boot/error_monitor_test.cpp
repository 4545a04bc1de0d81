// The exception monitor, entered directly (nothing enters it in a run): the
// stubs' stores of their end address, the common handler from a synthetic
// exception frame, the swap over seeded ROM, the command loop over a seeded
// command word and table, the initialiser, and the resume that ends in an
// rte with no interrupt open. The save area is program ROM: its stores show
// only in the write log.
#include <gtest/gtest.h>

#include <iterator>
#include <set>
#include <vector>

#include "cpu68k/qv_kit.h"
#include "tests/harness.h"

// Runs the monitor's routines one entry at a time on the emulated processor and judges them by the
// logged writes, the logged calls and the registers left behind. raise_frame plays the part of the
// exception hardware: it pushes the words held in g_raise and jumps to the routine under test, so
// a test fills g_raise before it starts the run. The handler and the initialiser pass through the
// word swap into the command loop, which would wait for ever without a command. Tests that need an
// end therefore seed a command whose stub returns to the driver.
extern const qv_fn_desc master_error_monitor_fns[];
extern const uint32_t master_error_monitor_fns_n;

namespace error_monitor_test {

namespace {

// The driver's return address takes the long below SP, so a routine starts with A7 = 0x10DFFC.
// This is the SP - 4 that later checks expect.
constexpr uint32_t SP = 0x10E000;
constexpr uint32_t HANDLER = 0x000100, REENTER = 0x00018C, FRAME_POP = 0x000190, BREAK = 0x00022A;
constexpr uint32_t INIT = 0x0003F8, LOOP = 0x000452, SWAP = 0x000490, RESUME = 0x000500;
constexpr uint32_t COMMANDS = 0x0005F2, COMMAND_WORD = 0x00071E, SAVED = 0x000610;
constexpr uint32_t CMD_FN = 0x0A6100;   // command k (1-5) runs CMD_FN + 4 (k - 1)
constexpr uint32_t RAISE = 0x0A7000;    // test routine: pushes an exception frame, jumps on

// The words that raise_frame pushes, from the top of the stack down, and
// where it then jumps.
struct raise_t {
    std::vector<uint16_t> top;
    uint32_t target;
} g_raise;
// An exception frame as the handler pops it: SR, PC high, PC low, format.
std::vector<uint16_t> frame(uint16_t sr, uint32_t pc, uint16_t format) {
    // The first word is the one popped first. SR 0x2700 with PC 0x012344 gives 0x2700, 0x0001,
    // 0x2344 and then the format word.
    return {sr, uint16_t(pc >> 16), uint16_t(pc), format};
}

// Walks the list backwards, so top[0] is written last and ends at the lowest address, where the
// first pop finds it. An empty list pushes nothing and leaves only the jump.
uint32_t raise_frame(uint32_t pc) {
    QV_BEGIN(qvm_rt, RAISE)
    QV_AT(0x0A7000)
        for (size_t k = g_raise.top.size(); k-- > 0;) {
            // A7 moves down before the store, as in a 68000 push; the other order would overwrite
            // the word already on top.
            SET_A(7, A(7) - 2);
            qv_wr<uint16_t>(rt, A(7), g_raise.top[k]);
        }
    QV_AT(0x0A7002) return qv_jump(rt, g_raise.target, 0x0A7002);
    QV_END(raise_frame)
}
// These are the QV_AT addresses of raise_frame; the list, the descriptor below and the body have
// to change together.
const uint32_t raise_cases[] = {0x0A7000, 0x0A7002};
const qv_fn_desc raise_desc[] = {{"raise_frame", RAISE, 0x0A7002, 2, raise_frame, raise_cases, 2}};

class ErrorMonitor : public ::testing::Test {
protected:
    void SetUp() override {
        hx_fresh();
        ASSERT_TRUE(hx_register(qvm_rt, raise_desc, 1));
    }
    // Registers the monitor's routines singly, so that a test can leave some entries out and put
    // stubs there instead.
    bool register_except(std::initializer_list<uint32_t> skip = {}) {
        bool ok = true;
        for (uint32_t i = 0; i < master_error_monitor_fns_n; i++) {
            const qv_fn_desc& d = master_error_monitor_fns[i];
            // The call stands to the left of && so that one failure does not keep the remaining
            // routines from being registered.
            if (std::find(skip.begin(), skip.end(), d.entry) == skip.end()) ok = hx_register(qvm_rt, &d, 1) && ok;
        }
        return ok;
    }
    // The command table (codes 1-5, stubs behind them) and a ROM command word.
    void commands(uint16_t word) {
        for (uint32_t k = 0; k < 5; k++) {
            // The command code goes in the top byte and the routine's address in the lower 24
            // bits: k = 2 gives 0x030A6108 for command 3.
            hx_rom_l(BOARD_MASTER, COMMANDS + 4 * k, ((k + 1) << 24) | (CMD_FN + 4 * k));
            hx_stub(qvm_rt, CMD_FN + 4 * k);
        }
        hx_rom_w16(BOARD_MASTER, COMMAND_WORD, word);
    }
    // Matches address and size exactly and keeps the order of the log, so a long store does not
    // show in a search for words at the same address. front() is the first attempt and back() the
    // last; neither may be used on an empty result.
    std::vector<uint32_t> writes(uint32_t addr, int size) {
        std::vector<uint32_t> v;
        for (const hx_write_rec& r : hx_writes)
            if (r.addr == addr && r.size == size) v.push_back(r.value);
        return v;
    }
    std::vector<uint32_t> called() {
        std::vector<uint32_t> v;
        for (const hx_call_rec& r : hx_calls) v.push_back(r.addr);
        return v;
    }
    // The 21 saved longs as seeded in ROM: 0x5A000000 + k.
    void seed_saved() {
        for (uint32_t k = 0; k < 21; k++) hx_rom_l(BOARD_MASTER, SAVED + 4 * k, 0x5A000000u + k);
    }
    // The swap's writes: each seeded long with its words exchanged.
    void expect_swapped_writes() {
        for (uint32_t k = 0; k < 21; k++) {
            uint32_t v = 0x5A000000u + k;
            // After a handler run a long can have two entries, the saved value and then the
            // swapped one, hence back(). The swap reads ROM, so it works on the seed and not on
            // the value just stored: k = 20 turns 0x5A000014 into 0x00145A00.
            EXPECT_EQ(writes(SAVED + 4 * k, 4).back(), (v << 16) | (v >> 16)) << k;
            EXPECT_EQ(hx_peek(BOARD_MASTER, SAVED + 4 * k, 4), v) << "ROM keeps its bytes";
        }
    }
};

TEST_F(ErrorMonitor, StubsAttemptToStoreTheirEndAddressAndGoOn) {
    // The two targets are left out so that stubs can take their place, and each run ends as soon
    // as the jump arrives.
    ASSERT_TRUE(register_except({HANDLER, FRAME_POP}));
    hx_stub(qvm_rt, HANDLER);
    hx_stub(qvm_rt, FRAME_POP);
    const std::pair<uint32_t, uint32_t> stubs[] = {{0x23A, FRAME_POP}, {0x258, FRAME_POP}, {0x27A, HANDLER},
                                                   {0x2A2, HANDLER},   {0x2C2, HANDLER},   {0x2E6, HANDLER},
                                                   {0x30C, HANDLER},   {0x336, HANDLER},   {0x350, HANDLER},
                                                   {0x374, HANDLER},   {0x398, HANDLER}};
    for (auto [entry, to] : stubs) {
        hx_calls.clear();
        hx_writes.clear();
        hx_result r = hx_run_returning(qvm_rt, entry, SP);
        // For the entry 0x23A the stored address is 0x248.
        EXPECT_EQ(writes(0x000664, 4), std::vector<uint32_t>{entry + 14}) << std::hex << entry;
        EXPECT_EQ(called(), std::vector<uint32_t>{to});
        // Two instructions for the store and the jump, one for the stubbed target.
        EXPECT_EQ(r.insns, 2 + 1);
    }
    EXPECT_EQ(hx_peek(BOARD_MASTER, 0x000664, 4), 0u) << "the store is ignored";
}

TEST_F(ErrorMonitor, SwapWordsWritesEachSavedLongSwappedAndLeavesTheRom) {
    ASSERT_TRUE(register_except());
    seed_saved();
    hx_stub(qvm_rt, 0x0A6000);
    hx_fill_registers(qvm_cpu);
    // The swap has no rts and leaves through A6, so A6 must hold a valid address on entry. It is
    // set after the fill, which would otherwise overwrite it.
    qv_set_a(qvm_cpu, 6, 0x0A6000);
    hx_result r = hx_run_returning(qvm_rt, SWAP, SP);
    // The masks leave out D0 and A0, which the swap uses, and A6, which was set by hand.
    hx_expect_kept(qvm_cpu, 0xFE, 0x3E);
    expect_swapped_writes();
    EXPECT_EQ(hx_written_outside(SP - 16, SP).size(), 21u);
    EXPECT_EQ(called(), std::vector<uint32_t>{0x0A6000}) << "jmp (a6)";
    // One past the last long: 0x000610 + 21 * 4 = 0x000664.
    EXPECT_EQ(qv_a(qvm_cpu, 0), 0x000664u);
    EXPECT_EQ(qv_d(qvm_cpu, 0), 0x00145A00u) << "the last long, swapped";
    EXPECT_EQ(r.insns, 2 + 21 * 6 + 1 + 1);
}

TEST_F(ErrorMonitor, CommandLoopJumpsToTheRoutineOfAMatchingCommandAndWaitsWithoutOne) {
    ASSERT_TRUE(register_except());
    struct k_t {
        uint16_t word;
        int stub;   // -1: waits
    };
    // A command needs bit 15 and a code from the table. 0xFF02 still selects command 2, so the
    // other high bits do not matter; 0x8009 and 0x8000 are pending but match no entry, and 0x0003
    // has a code without the pending bit.
    for (const k_t& k : {k_t{0x8003, 2}, k_t{0x8005, 4}, k_t{0x8001, 0}, k_t{0xFF02, 1}, k_t{0x8009, -1},
                         k_t{0x0003, -1}, k_t{0x8000, -1}}) {
        // Starts afresh for each word, so that calls and writes logged for an earlier one do not
        // count here.
        SetUp();
        ASSERT_TRUE(register_except());
        commands(k.word);
        // The slice limit ends the cases that wait, since the loop has no exit of its own without
        // a matching command.
        hx_result r = hx_run(qvm_rt, LOOP, {.per_slice = 500, .max_slices = 4, .on_yield = {}, .sp = SP});
        EXPECT_EQ(r.fatal, 0);
        EXPECT_EQ(writes(COMMAND_WORD, 2).front(), 0u) << "the clear at the top (ignored by ROM)";
        if (k.stub >= 0) {
            EXPECT_TRUE(r.returned && r.balanced) << std::hex << k.word;
            EXPECT_EQ(called(), std::vector<uint32_t>{CMD_FN + 4 * uint32_t(k.stub)}) << std::hex << k.word;
            EXPECT_EQ(qv_a(qvm_cpu, 0), CMD_FN + 4 * uint32_t(k.stub));
            // The code byte is gone from D1: the table long 0x030A6108 leaves 0x000A6108.
            EXPECT_EQ(qv_d(qvm_cpu, 1), CMD_FN + 4 * uint32_t(k.stub));
        } else {
            EXPECT_FALSE(r.returned) << std::hex << k.word;
            EXPECT_EQ(r.slices, 4);
            EXPECT_TRUE(hx_calls.empty());
            // A pending word that matches nothing has its pending bit cleared
            // (attempted) on every pass.
            EXPECT_EQ(writes(COMMAND_WORD, 1).empty(), !(k.word & 0x8000)) << std::hex << k.word;
        }
    }
}

// This entry is the address that the handler leaves in A6 for the swap's jump, so a command
// already pending when an exception arrives is served and not wiped.
TEST_F(ErrorMonitor, ReenterSkipsTheClearOfTheCommandWord) {
    ASSERT_TRUE(register_except());
    commands(0x8004);
    hx_result r = hx_run_returning(qvm_rt, REENTER, SP);
    EXPECT_EQ(called(), std::vector<uint32_t>{CMD_FN + 12});
    EXPECT_TRUE(writes(COMMAND_WORD, 2).empty());
    EXPECT_EQ(r.insns, 1 + 7 + 3 * 5 + 2 + 4 + 1) << "bra, the wait and set-up, three misses, the match, the jump, the stub";
}

TEST_F(ErrorMonitor, HandlerDismissesAnExceptionRaisedInsideTheMonitor) {
    ASSERT_TRUE(register_except());
    // The first and last addresses that count as inside the monitor, with one between. The next
    // test takes 0xFF and 0x606, just outside, and expects a full save.
    for (uint32_t pc : {0x100u, 0x300u, 0x605u}) {
        SetUp();
        ASSERT_TRUE(register_except());
        g_raise = {frame(0x2700, pc, 0), HANDLER};
        hx_result r = hx_run(qvm_rt, RAISE, {.max_slices = 4, .on_yield = {}, .sp = SP});
        EXPECT_EQ(r.fatal, 6) << "its rte finds no interrupt open";
        EXPECT_EQ(writes(0x0006E0, 1).size(), 0u) << std::hex << pc;
    }
}

TEST_F(ErrorMonitor, HandlerSavesFrameRegistersAndControlRegistersThenServesACommand) {
    ASSERT_TRUE(register_except());
    seed_saved();
    for (uint32_t pc : {0xFFu, 0x606u, 0x012344u}) {
        SetUp();
        ASSERT_TRUE(register_except());
        seed_saved();
        commands(0x8002);
        // The frame is popped in the order SR, PC high, PC low, format but stored with the low PC
        // word first: 0x012344 puts 0x2344 at 0x000608 and 0x0001 at 0x00060A.
        g_raise = {frame(0x2700, pc, 0x0008), HANDLER};
        hx_fill_registers(qvm_cpu);
        // Control registers 0x000, 0x001 and 0x801 are SFC, DFC and VBR on the 68010. Each gets a
        // different value, so that a mixed-up save slot would show.
        qv_movec_to(qvm_cpu, 0x000, 0x5);
        qv_movec_to(qvm_cpu, 0x001, 0x1);
        qv_movec_to(qvm_cpu, 0x801, 0x00C000);
        qv_move_to_usp(qvm_cpu, 0x10D000);
        qv_sr_set(qvm_rt, 0x2700);
        hx_result r = hx_run(qvm_rt, RAISE, {.max_slices = 4, .on_yield = {}, .sp = SP});
        EXPECT_TRUE(r.returned && r.balanced) << "the command routine's rts returns to the driver";
        EXPECT_EQ(called(), std::vector<uint32_t>{CMD_FN + 4});
        EXPECT_EQ(writes(0x00060C, 2), std::vector<uint32_t>{0x2700});
        EXPECT_EQ(writes(0x00060A, 2), std::vector<uint32_t>{pc >> 16});
        EXPECT_EQ(writes(0x000608, 2), std::vector<uint32_t>{pc & 0xFFFF});
        EXPECT_EQ(writes(0x0006E2, 2), std::vector<uint32_t>{0x0008});
        EXPECT_EQ(writes(0x0006E0, 1), std::vector<uint32_t>{0}) << "bit 0 cleared";
        // movem: D0-D7, A0-A6 as filled, A7 after the four pops.
        for (uint32_t i = 0; i < 8; i++) EXPECT_EQ(writes(SAVED + 4 * i, 4).front(), 0x11111111u * (i + 1));
        for (uint32_t i = 0; i < 6; i++) EXPECT_EQ(writes(SAVED + 32 + 4 * i, 4).front(), 0x01010100u * (i + 1));
        EXPECT_EQ(writes(SAVED + 60, 4).front(), SP - 4) << "A7: the driver's return address on top";
        EXPECT_EQ(writes(0x00065C, 4).front(), 0x5u);
        EXPECT_EQ(writes(0x000660, 4).front(), 0x1u);
        EXPECT_EQ(writes(0x000658, 4).front(), 0x00C000u);
        EXPECT_EQ(writes(0x000650, 4).front(), 0x10D000u);
        expect_swapped_writes();
        // 0x2700 without bit 8 is 0x2600, so the interrupt mask drops from 7 to 6.
        EXPECT_EQ(qvm_cpu.r[QV_MASK], 6) << "bit 8 of SR cleared";
        EXPECT_EQ(qv_a(qvm_cpu, 6), 0x00018Cu);
    }
}

TEST_F(ErrorMonitor, BreakMarksItselfAndSavesThePcOfTheFaultingInstruction) {
    ASSERT_TRUE(register_except());
    commands(0x8001);
    g_raise = {frame(0x2000, 0x001234, 0), BREAK};
    hx_result r = hx_run(qvm_rt, RAISE, {.max_slices = 4, .on_yield = {}, .sp = SP});
    EXPECT_TRUE(r.returned && r.balanced);
    EXPECT_EQ(writes(0x0006E0, 1), std::vector<uint32_t>{1}) << "set, and not cleared on this path";
    // The saved PC is the frame's less 2, one instruction word back: 0x1234 becomes 0x1232.
    EXPECT_EQ(writes(0x000608, 2), std::vector<uint32_t>{0x1232});
    EXPECT_EQ(writes(0x00060A, 2), std::vector<uint32_t>{0});
    EXPECT_EQ(called(), std::vector<uint32_t>{CMD_FN});
}

TEST_F(ErrorMonitor, FramePopTakes25WordsThenRunsTheHandler) {
    ASSERT_TRUE(register_except());
    commands(0x8005);
    // 25 words on top of an exception frame.
    g_raise = {{}, FRAME_POP};
    // Numbered from the top of the stack, so word k must land at 0x0006EC + 2k. The last goes to
    // 0x00071C, directly below the command word at 0x00071E.
    for (uint16_t k = 0; k < 25; k++) g_raise.top.push_back(uint16_t(0xE000 + k));
    // The PC 0x000FFF lies outside the monitor, so the handler saves this frame and does not
    // dismiss it.
    for (uint16_t v : frame(0x2700, 0x000FFF, 0)) g_raise.top.push_back(v);
    hx_result r = hx_run(qvm_rt, RAISE, {.max_slices = 4, .on_yield = {}, .sp = SP});
    EXPECT_TRUE(r.returned && r.balanced);
    for (uint32_t k = 0; k < 25; k++) EXPECT_EQ(writes(0x0006EC + 2 * k, 2), std::vector<uint32_t>{0xE000u + k}) << k;
    EXPECT_EQ(writes(0x00060C, 2), std::vector<uint32_t>{0x2700});
    EXPECT_EQ(writes(0x000608, 2), std::vector<uint32_t>{0x0FFF});
    EXPECT_EQ(called(), std::vector<uint32_t>{CMD_FN + 16});
}

TEST_F(ErrorMonitor, InitClearsTheSaveAreaFromA0AndSetsTheStartFrame) {
    ASSERT_TRUE(register_except());
    seed_saved();
    commands(0x8003);
    hx_fill_registers(qvm_cpu);
    // The clear starts wherever A0 points, so the caller has to supply the start address.
    qv_set_a(qvm_cpu, 0, 0x000608);
    hx_result r = hx_run(qvm_rt, INIT, {.max_slices = 4, .on_yield = {}, .sp = SP});
    EXPECT_TRUE(r.returned && r.balanced);
    for (uint32_t a = 0x000608; a < 0x00064C; a += 2) EXPECT_EQ(writes(a, 2).front(), 0u) << std::hex << a;
    EXPECT_TRUE(writes(0x00064C, 2).empty()) << "the clear stops below 0x00064C";
    for (uint32_t a : {0x000658u, 0x00065Cu, 0x000660u, 0x0006E2u}) EXPECT_EQ(writes(a, 4).front(), 0u);
    // 0x00064C is the A7 slot, SAVED + 60, and the long after it holds the user stack pointer.
    // Both get the stack pointer as it was on entry.
    EXPECT_EQ(writes(0x00064C, 4).front(), SP - 4);
    EXPECT_EQ(writes(0x000650, 4).front(), SP - 4);
    EXPECT_EQ(qv_move_from_usp(qvm_cpu), SP - 4);
    EXPECT_EQ(writes(0x000608, 4).front(), 0x013E0000u) << "PC 0x00013E, low word first";
    // back() is needed because the clear has already written a zero word here.
    EXPECT_EQ(writes(0x00060C, 2).back(), 0x2700u);
    EXPECT_EQ(writes(0x0006E0, 1), std::vector<uint32_t>{0});
    expect_swapped_writes();
    // A6 leads to the top of the loop, which clears the command word. Command 3 is still served
    // below only because ROM ignores that clear.
    EXPECT_EQ(qv_a(qvm_cpu, 6), 0x000452u);
    EXPECT_EQ(called(), std::vector<uint32_t>{CMD_FN + 8});
}

TEST_F(ErrorMonitor, ResumeReloadsTheRegistersPushesTheFrameAndEndsInRteWithNoInterruptOpen) {
    ASSERT_TRUE(register_except());
    // The resume loads these longs as they stand, without exchanging their words.
    for (uint32_t i = 0; i < 15; i++) hx_rom_l(BOARD_MASTER, SAVED + 4 * i, 0x00C00000u + i);
    hx_rom_l(BOARD_MASTER, SAVED + 60, 0x10D800);   // A7
    hx_rom_l(BOARD_MASTER, 0x000650, 0x10C000);     // user stack pointer
    hx_rom_w16(BOARD_MASTER, 0x0006E2, 0x0008);
    hx_rom_w16(BOARD_MASTER, 0x000608, 0x3456);
    hx_rom_w16(BOARD_MASTER, 0x00060A, 0x0012);
    hx_rom_w16(BOARD_MASTER, 0x00060C, 0x2000);
    hx_fill_registers(qvm_cpu);
    hx_result r = hx_run(qvm_rt, RESUME, {.max_slices = 4, .on_yield = {}, .sp = SP});
    EXPECT_EQ(r.fatal, 6);
    EXPECT_FALSE(r.returned);
    EXPECT_EQ(qv_movec_from(qvm_cpu, 0x001), 0x01010100u) << "A0 as found";
    EXPECT_EQ(qv_move_from_usp(qvm_cpu), 0x10C000u);
    for (int i = 0; i < 15; i++) EXPECT_EQ(qv_reg_n(qvm_cpu, i), 0x00C00000u + uint32_t(i)) << i;
    // Four words were pushed on the reloaded stack, and the refused rte popped none of them.
    EXPECT_EQ(qv_a(qvm_cpu, 7), 0x10D800u - 8);
    const uint16_t pushed[] = {0x2000, 0x0012, 0x3456, 0x0008};   // from the top
    for (uint32_t k = 0; k < 4; k++) EXPECT_EQ(hx_peek(BOARD_MASTER, 0x10D800 - 8 + 2 * k, 2), pushed[k]) << k;
    EXPECT_EQ(writes(COMMAND_WORD, 2), std::vector<uint32_t>{0});
}

// A routine elsewhere that divides by zero and jumps to an address with no
// translation: the runtime reports both and the monitor is never entered.
uint32_t faulting(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x0A7100)
    QV_AT(0x0A7100) qv_divu(rt, 0, 0);
    QV_AT(0x0A7102) QV_JMP(0x0A7102, 0x0A7F00);
    QV_END(faulting)
}
const uint32_t faulting_cases[] = {0x0A7100, 0x0A7102};
const qv_fn_desc faulting_desc[] = {{"faulting", 0x0A7100, 0x0A7102, 2, faulting, faulting_cases, 2}};

TEST_F(ErrorMonitor, FaultsElsewhereNeverEnterTheMonitor) {
    ASSERT_TRUE(register_except());
    ASSERT_TRUE(hx_register(qvm_rt, faulting_desc, 1));
    // Had a fault gone through its vector, the stub at 0x00023A would have tried to store to
    // 0x000664. The last check would catch that, as it allows no write below 0x000800.
    for (uint32_t v = 2; v < 64; v++) hx_rom_l(BOARD_MASTER, 4 * v, 0x00023A);   // every vector at a stub
    // Both faults are deliberate, so quiet is set for this run alone and put back right after it.
    qvm_rt.quiet = true;
    hx_result r = hx_run(qvm_rt, 0x0A7100, {.max_slices = 4, .on_yield = {}, .sp = SP});
    qvm_rt.quiet = false;
    EXPECT_EQ(r.fatal, 5) << "the jump's trap, then the call without its rts";
    for (const hx_write_rec& w : hx_writes) EXPECT_GE(w.addr, 0x000800u) << std::hex << w.addr;
}

}  // namespace

}  // namespace error_monitor_test
