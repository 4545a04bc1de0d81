// The state entries: game start of plays a and b, new game, resume with the
// snapshot's restore, and the entries of states 21 and 41.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cpu68k/qv_kit.h"
#include "tests/harness.h"

// Checks the routines that prepare memory for a new state: two game starts, a resume that calls a
// restore, and two state entries. A test resets the board with fresh, fills tables and source
// words, marks words that must be cleared, runs one entry and compares memory, calls, registers
// and instruction counts. The restore is run both alone and inside the resume, and a second
// routine table supplies the snapshot that fills the same save area. The two address lists below
// tie snapshot and restore together by position, so their order matters.
extern const qv_fn_desc master_state_entries_fns[];
extern const uint32_t master_state_entries_fns_n;
extern const qv_fn_desc master_replay_play_fns[];
extern const uint32_t master_replay_play_fns_n;

namespace state_entries_test {

namespace {

constexpr uint32_t SP = 0x10F000, GAME_START_AB = 0x00CCA2, NEW_GAME = 0x00E994, RESUME = 0x011116,
                   RESTORE = 0x011290, ENTER_21 = 0x00DF4E, ENTER_41 = 0x00FE1E;
constexpr uint32_t TALLY_EMPTY = 0x0027BE, TALLY_BY_ARENA = 0x0027C0, RESULTS_CLEAR = 0x011B4A,
                   RESULT_STORE = 0x011B5E, FLAGS_0 = 0x017C40;

uint32_t peek(uint32_t a) { return hx_peek(BOARD_MASTER, a, 2); }
void poke(uint32_t a, uint32_t v) { hx_poke(BOARD_MASTER, a, 2, v); }
uint32_t peekl(uint32_t a) { return hx_peek(BOARD_MASTER, a, 4); }
void pokel(uint32_t a, uint32_t v) { hx_poke(BOARD_MASTER, a, 4, v); }

// Has to return void, because a failed ASSERT_TRUE leaves the function with a plain return.
// Actions let a test look at memory while a stub is running.
void fresh(const hx_actions& actions = {}) {
    hx_fresh();
    hx_stub_all(qvm_rt, {TALLY_EMPTY, TALLY_BY_ARENA, RESULTS_CLEAR, RESULT_STORE, FLAGS_0}, {}, actions);
    ASSERT_TRUE(hx_register(qvm_rt, master_state_entries_fns, master_state_entries_fns_n));
}

// The addresses written, in order, leaving out the driver's stack slots.
std::vector<uint32_t> written() {
    std::vector<uint32_t> v;
    // The stack slots left out are the 0x100 bytes below SP. A long counts as one entry, so the
    // order can be compared but not the size.
    for (const hx_write_rec& w : hx_writes)
        if (w.addr < SP - 0x100 || w.addr >= SP) v.push_back(w.addr);
    return v;
}

// Every word of a list set to a marker, to see the clears.
void mark(std::initializer_list<uint32_t> l) {
    for (uint32_t a : l) poke(a, 0x5A5A);
}

TEST(StateEntries, GameStartABWritesInOrder) {
    fresh();
    for (uint32_t i = 0; i < 6; i++) hx_rom_w16(BOARD_MASTER, 0x00CDEE + 2 * i, 0x0100 + i);
    // The index is doubled to reach a word: 2 gives offset 4, the third word of the table, 0x0102.
    poke(0x9002A2, 2);
    poke(0x100880, 0xABCD);
    // These four words are copied to 0x10C41E onward in the order poked, the same order in which
    // set-up a of the stage tests reads them back.
    poke(0x901F08, 1);
    poke(0x901E84, 2);
    poke(0x901E80, 3);
    poke(0x901E82, 4);
    // Starting from 0xFFFF shows that the state is stepped and not loaded with a constant.
    poke(0x100900, 0xFFFF);
    // The high word must survive, which shows that the routine works on the low word of D0 only.
    qv_set_d<uint32_t>(qvm_cpu, 0, 0x12340000);
    // Drops the pokes above from the log, so that written returns the routine's writes alone.
    hx_writes.clear();
    hx_result r = hx_run_returning(qvm_rt, GAME_START_AB, SP);
    EXPECT_EQ(written(),
              (std::vector<uint32_t>{0x900000, 0x900002, 0x901C22, 0x901C24, 0x902012, 0x100A98, 0x10082A, 0x906900,
                                     0x901C34, 0x901BC4, 0x10C412, 0x101C4A, 0x10C410, 0x906D02, 0x100FF0, 0x1009EA,
                                     0x900210, 0x100930, 0x100932, 0x100934, 0x901D20, 0x901D22, 0x901D24, 0x901900,
                                     0x100906, 0x100904, 0x1009F4, 0x901EA0, 0x10C42C, 0x10C41E, 0x10C420, 0x10C422,
                                     0x10C424, 0x100922, 0x100900, 0x100870, 0x901C26}));
    EXPECT_EQ(peek(0x900002), 5u);
    EXPECT_EQ(peek(0x906900), 0xFFFFu);
    EXPECT_EQ(peek(0x101C4A), 0xC8u);
    EXPECT_EQ(peekl(0x906D02), 0x00906E00u);
    EXPECT_EQ(peek(0x901900), 0x0102u);   // the third word of the table
    EXPECT_EQ(peek(0x100906), 3u);
    EXPECT_EQ(peek(0x10C42C), 0x6000u);
    // Packs the four saved words, 1 to 4, into one number, so a swapped pair shows as a wrong
    // digit order.
    EXPECT_EQ(peek(0x10C41E) << 12 | peek(0x10C420) << 8 | peek(0x10C422) << 4 | peek(0x10C424), 0x1234u);
    EXPECT_EQ(peek(0x100922), 240u);
    EXPECT_EQ(peek(0x100900), 0u);   // + 1, wrapping
    EXPECT_EQ(peek(0x100870), 6u);
    // The driver's return address is at SP - 4 and the call's own below it, so a real call sees SP
    // - 8.
    EXPECT_TRUE(hx_calls_match({{TALLY_EMPTY, {{HX_A7, SP - 8}}}}));
    EXPECT_EQ(qv_a(qvm_cpu, 0), 0x00CDEEu);
    EXPECT_EQ(qv_d(qvm_cpu, 0), 0x12340004u);   // only the low word: the doubled index
    EXPECT_EQ(r.insns, 45 + 1);
}

TEST(StateEntries, NewGame) {
    fresh();
    for (uint32_t i = 0; i < 4; i++) hx_rom_w16(BOARD_MASTER, 0x00EB66 + 2 * i, 0x0090 + i);
    // Index 3 selects 0x0093, expected in both 0x901900 and 0x10C8FC.
    poke(0x9002A4, 3);
    poke(0x9002A0, 1);
    poke(0x100880, 0x0017);
    pokel(0x906D02, 0x00906E00);
    poke(0x100900, 9);
    // The first two words of the list must keep the marker; the rest must be cleared. The marker
    // is what tells a cleared word from one that was zero all along.
    mark({0x100890, 0x100892, 0x901C22, 0x10C438, 0x1009E0, 0x10C8F8, 0x1009E2, 0x1009B0, 0x1009BE, 0x1009F4,
          0x902012, 0x100A98, 0x100FF0, 0x901D24, 0x100904, 0x10C8F6, 0x906900, 0x10C8FA, 0x901EA0, 0x10C436,
          0x10C458, 0x901C26});
    // Copied to 0x10C448, the area from which set-up b of the stage tests takes its view words.
    poke(0x901F08, 7);
    hx_result r = hx_run_returning(qvm_rt, NEW_GAME, SP);
    EXPECT_TRUE(hx_calls_match({{RESULTS_CLEAR}, {TALLY_BY_ARENA}}));
    EXPECT_EQ(peek(0x100890), 0x5A5Au);   // not written, whatever 0x9002A0 holds
    EXPECT_EQ(peek(0x100892), 0x5A5Au);
    EXPECT_EQ(peek(0x100894), 1u);
    for (uint32_t a : {0x901C22, 0x10C438, 0x1009E0, 0x10C8F8, 0x1009E2, 0x1009B0, 0x1009BE, 0x1009F4, 0x902012,
                       0x100A98, 0x100FF0, 0x901D24, 0x100904, 0x10C8F6, 0x906900, 0x10C8FA, 0x901EA0, 0x10C436,
                       0x10C458, 0x901C26})
        EXPECT_EQ(peek(a), 0u) << std::hex << a;
    EXPECT_EQ(peekl(0x906D02), 0u);
    EXPECT_EQ(peek(0x901900), 0x0093u);
    EXPECT_EQ(peek(0x10C8FC), 0x0093u);
    EXPECT_EQ(peek(0x10C448), 7u);
    EXPECT_EQ(peek(0x101C4A), 0x10u);
    EXPECT_EQ(peek(0x100906), 6u);
    EXPECT_EQ(peek(0x100922), 240u);
    EXPECT_EQ(peek(0x100900), 10u);
    EXPECT_EQ(peek(0x10C450), 500u);
    EXPECT_EQ(peek(0x10C452), 0x6000u);
    EXPECT_EQ(peek(0x100870), 6u);
    EXPECT_EQ(r.insns, 62 + 2);
}

// The save area's 21 words, as the snapshot leaves them.
const uint32_t SAVED_FROM[] = {0x900210, 0x100906, 0x10C8F6, 0x10C8FA, 0x901D20, 0x901D22, 0x901D24,
                               0x10C448, 0x10C44A, 0x10C44C, 0x10C44E, 0x1009E2, 0x10C8F8, 0x10C8FC,
                               0x901EA0, 0x901C34, 0x10C438, 0x1009B8, 0x1009BA, 0x1009BC, 0x1009BE};
// Entry i receives what entry i of the list above saved. The two differ at 2, 3, 12 and 13, where
// a checkpoint word goes to its live address.
const uint32_t RESTORED_TO[] = {0x900210, 0x100906, 0x100904, 0x906900, 0x901D20, 0x901D22, 0x901D24,
                                0x10C448, 0x10C44A, 0x10C44C, 0x10C44E, 0x1009E2, 0x1009E0, 0x901900,
                                0x901EA0, 0x901C34, 0x10C438, 0x1009B8, 0x1009BA, 0x1009BC, 0x1009BE};
void fill_save_area() {
    // Each word carries its own index, so a word restored to the wrong place is recognised by its
    // value.
    for (uint32_t i = 0; i < 21; i++) poke(0x10C4F6 + 2 * i, 0x7000 + i);
}

TEST(StateEntries, RestoreWrites22WordsFrom21) {
    fresh();
    fill_save_area();
    hx_writes.clear();
    hx_result r = hx_run_returning(qvm_rt, RESTORE, SP);
    std::vector<uint32_t> want;
    for (uint32_t i = 0; i < 21; i++) {
        want.push_back(RESTORED_TO[i]);
        // The third word goes to two addresses, 0x100904 and then 0x901C24, which is how 21 words
        // make 22 writes.
        if (i == 2) want.push_back(0x901C24);
    }
    EXPECT_EQ(written(), want);
    for (uint32_t i = 0; i < 21; i++) EXPECT_EQ(peek(RESTORED_TO[i]), 0x7000 + i) << std::hex << RESTORED_TO[i];
    EXPECT_EQ(peek(0x901C24), 0x7002u);
    // A0 ends just past the area: 0x10C4F6 + 2 * 21 = 0x10C520.
    EXPECT_EQ(qv_a(qvm_cpu, 0), 0x10C520u);
    EXPECT_EQ(r.insns, 24);
}

// The snapshot saves the 21 words in order; the restore puts the checkpoint
// words 0x10C8FA and 0x10C8F8 into 0x906900 and 0x1009E0, not back.
TEST(StateEntries, SnapshotAndRestoreRoundTrip) {
    fresh();
    // The snapshot at 0x01120A comes from another routine table, registered beside the first.
    ASSERT_TRUE(hx_register(qvm_rt, master_replay_play_fns, master_replay_play_fns_n));
    for (uint32_t i = 0; i < 21; i++) poke(SAVED_FROM[i], 0x6100 + i);
    hx_writes.clear();
    hx_result r = hx_run_returning(qvm_rt, 0x01120A, SP);
    std::vector<uint32_t> want;
    for (uint32_t i = 0; i < 21; i++) want.push_back(0x10C4F6 + 2 * i);
    EXPECT_EQ(written(), want);
    for (uint32_t i = 0; i < 21; i++) EXPECT_EQ(peek(0x10C4F6 + 2 * i), 0x6100 + i) << i;
    EXPECT_EQ(qv_a(qvm_cpu, 0), 0x10C520u);
    EXPECT_EQ(r.insns, 23);
    // The sources are wiped between the two runs, so nonzero values below can only have come
    // through the save area.
    for (uint32_t i = 0; i < 21; i++) poke(SAVED_FROM[i], 0);
    hx_run_returning(qvm_rt, RESTORE, SP);
    EXPECT_EQ(peek(0x906900), 0x6103u);   // from 0x10C8FA
    EXPECT_EQ(peek(0x1009E0), 0x610Cu);   // from 0x10C8F8
    EXPECT_EQ(peek(0x901900), 0x610Du);   // from 0x10C8FC
    // Still zero, because the restore does not write back to the checkpoint words.
    EXPECT_EQ(peek(0x10C8FA), 0u);
    EXPECT_EQ(peek(0x10C8F8), 0u);
    EXPECT_EQ(peek(0x901D22), 0x6105u);
}

TEST(StateEntries, ResumeRestoresAndSetsState31) {
    // The link word decides 0x100890 and 0x100892 both ways, unlike the new game, which leaves the
    // two alone.
    for (uint16_t link : {0, 1}) {
        fresh();
        fill_save_area();
        poke(0x9002A0, link);
        poke(0x100880, 0xFFFF);
        mark({0x901BC4, 0x1009B0, 0x1009B6, 0x100A98, 0x100934, 0x10C458, 0x901C26});
        hx_result r = hx_run_returning(qvm_rt, RESUME, SP);
        EXPECT_TRUE(r.returned && r.balanced);
        EXPECT_EQ(peek(0x100890), link ? 1u : 0u);
        EXPECT_EQ(peek(0x100892), link ? 1u : 0u);
        EXPECT_EQ(peek(0x100894), 1u);
        for (uint32_t a : {0x901BC4, 0x1009B0, 0x1009B6, 0x100A98, 0x100934, 0x10C458, 0x901C26})
            EXPECT_EQ(peek(a), 0u) << std::hex << a;
        // The restore is not stubbed here, so the whole save area must have reached its places
        // through the resume.
        for (uint32_t i = 0; i < 21; i++) EXPECT_EQ(peek(RESTORED_TO[i]), 0x7000 + i) << std::hex << RESTORED_TO[i];
        EXPECT_EQ(peek(0x10C436), 1u);
        EXPECT_EQ(peek(0x100900), 31u);
        EXPECT_EQ(peek(0x100922), 240u);
        EXPECT_EQ(peek(0x101C4A), 0xF8u);
        EXPECT_EQ(qv_d<uint16_t>(qvm_cpu, 0), 0xF8u);
        EXPECT_EQ(qv_a(qvm_cpu, 0), 0x10C520u);
        // The linked case takes two more instructions; the 24 are the restore's, as counted in its
        // own test.
        EXPECT_EQ(r.insns, (link ? 34 : 32) + 24);
    }
}

// States 21 and 41: the records retired (after the result store for 41, and
// before the state changes), the timer, the request long, the arena's orbit
// parameter read at a signed byte offset.
TEST(StateEntries, EntriesOfStates21And41) {
    struct {
        uint32_t entry, table;
        uint16_t timer, state;
        uint8_t request;
    } entries[] = {{ENTER_21, 0x00DF94, 480, 21, 0x09}, {ENTER_41, 0x00FE70, 240, 41, 0x1C}};
    for (auto& e : entries) {
        // Byte offsets into a table of longs: 0 and 8 give the first and third, and -4 the long
        // just before the table, which proves that the offset is sign-extended.
        for (int16_t arena : {0, 8, -4}) {
            // Filled from inside the stubs, since after the run the old state can no longer be
            // seen.
            uint16_t state_at_flags = 0, state_at_store = 0;
            fresh({{FLAGS_0, [&] { state_at_flags = uint16_t(peek(0x100900)); }},
                   {RESULT_STORE, [&] { state_at_store = uint16_t(peek(0x100900)); }}});
            hx_rom_l(BOARD_MASTER, e.table - 4, 0xAAAA0000);
            // The state number is in the low word, so the two tables hold different values: offset
            // 8 for state 21 gives 0x00030015.
            for (uint32_t i = 0; i < 4; i++) hx_rom_l(BOARD_MASTER, e.table + 4 * i, 0x00010000 * (i + 1) + e.state);
            poke(0x901D80, uint16_t(arena));
            // 7 is neither 20 nor 40, so the expected 21 and 41 show that the state is loaded and
            // not stepped.
            poke(0x100900, 7);
            mark({0x10C434, 0x10C46A, 0x10C46C});
            hx_result r = hx_run_returning(qvm_rt, e.entry, SP);
            std::string at = std::to_string(e.state) + " arena " + std::to_string(arena);
            if (e.entry == ENTER_41) {
                EXPECT_TRUE(hx_calls_match({{RESULT_STORE, {{HX_A7, SP - 8}}}, {FLAGS_0}})) << at;
                EXPECT_EQ(state_at_store, 7u) << at;
            } else {
                EXPECT_TRUE(hx_calls_match({{FLAGS_0, {{HX_A7, SP - 8}}}})) << at;
            }
            EXPECT_EQ(state_at_flags, 7u) << at;
            EXPECT_EQ(peek(0x901C26), 1u) << at;
            EXPECT_EQ(peek(0x100922), e.timer) << at;
            EXPECT_EQ(peek(0x100900), e.state) << at;
            // The low bytes of the request long are at the odd addresses, 0xA00421 and 0xA00423.
            EXPECT_EQ(hx_peek(BOARD_MASTER, 0xA00421, 1), e.request) << at;
            EXPECT_EQ(hx_peek(BOARD_MASTER, 0xA00423, 1), 0x40u) << at;
            // The negative case is taken apart because the formula holds only from the start of
            // the table.
            const uint32_t want = arena < 0 ? 0xAAAA0000 : 0x00010000 * (arena / 4 + 1) + e.state;
            EXPECT_EQ(peekl(0x100950), want) << at;
            EXPECT_EQ(qv_a(qvm_cpu, 0), e.table) << at;
            EXPECT_EQ(qv_d<uint16_t>(qvm_cpu, 0), uint16_t(arena)) << at;
            // Each entry clears its own words and must leave the marker in the other's.
            if (e.entry == ENTER_21) {
                EXPECT_EQ(peek(0x10C434), 0u) << at;
                EXPECT_EQ(peek(0x10C46C), 0x5A5Au) << at;
            } else {
                EXPECT_EQ(peek(0x10C434), 0x5A5Au) << at;
                EXPECT_EQ(peek(0x10C46A), 0u) << at;
                EXPECT_EQ(peek(0x10C46C), 0u) << at;
            }
            // Stubs are included: one call for state 21, two for state 41.
            EXPECT_EQ(r.insns, e.entry == ENTER_21 ? 12 : 15) << at;
        }
    }
}

// Nothing but an rts at this address, so one instruction is the whole run.
TEST(StateEntries, LoneRtsOfTheResumeStretch) {
    fresh();
    hx_result r = hx_run_returning(qvm_rt, 0x011FFA, SP);
    EXPECT_EQ(r.insns, 1);
}

}  // namespace

}  // namespace state_entries_test
