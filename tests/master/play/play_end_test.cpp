// The play-end routines and wreck effects: the debris and explosion spawners
// with a deterministic stand-in for master_random, the end routines as one
// table, the stage-cleared sequences at their timer values and the end-time
// rule of the end routines placed after the play state f.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "cpu68k/qv_kit.h"
#include "tests/harness.h"

extern const qv_fn_desc master_play_end_fns[];
extern const uint32_t master_play_end_fns_n;

namespace play_end_test {

namespace {

constexpr uint32_t SP = 0x10F000;
constexpr uint32_t RANDOM = 0x032F0C, OBJ_FLAGS_10 = 0x017C6C, FIRST_OBJ_PLACE = 0x01131C;
constexpr uint32_t CAMERA_SAVE = 0x0137F0, STATE_SOUND_1E = 0x01378A;
constexpr uint32_t DEBRIS_A = 0x00E656, DEBRIS_B = 0x011C18, DEBRIS_C = 0x014796, DEBRIS_REC = 0x011C92;
constexpr uint32_t EXPL_A = 0x00E6D0, EXPL_B = 0x011D10, EXPL_C = 0x014314;
constexpr uint32_t RTS_DC6C = 0x00DC6C, RTS_FBBE = 0x00FBBE, STEP4 = 0x0134C0;

uint32_t peek(uint32_t a, int size = 2) { return hx_peek(BOARD_MASTER, a, size); }
void poke(uint32_t a, uint32_t v, int size = 2) { hx_poke(BOARD_MASTER, a, size, v); }

// Reduces the recorded calls to their addresses in order, so that a whole sequence can be compared
// at once, including calls that should not be there.
std::vector<uint32_t> call_order() {
    std::vector<uint32_t> v;
    for (const hx_call_rec& c : hx_calls) v.push_back(c.addr);
    return v;
}

class PlayEnd : public ::testing::Test {
protected:
    std::vector<uint16_t> randoms;   // the words the random stand-in leaves in 0x100880, in turn
    size_t next_random = 0;
    void SetUp() override {
        hx_fresh();
        next_random = 0;
        randoms.clear();
        hx_stub(qvm_rt, RANDOM, [this] {
            uint16_t v = next_random < randoms.size() ? randoms[next_random] : uint16_t(0x1000 + next_random);
            next_random++;
            poke(0x100880, v);
            // The word itself is delivered in 0x100880. Junk in the upper half of D0 exposes a
            // routine that uses the full register as if it were a clean number.
            qv_set_d(qvm_cpu, 0, 0xBAD00000 | v);   // the generator's scratch
        });
    }
    // Registers the file's functions except those at the given entries, which
    // the test stubs.
    void register_except(std::vector<uint32_t> stubbed) {
        // Goes through the whole table for each test. The entries named by the caller are left out
        // here and stubbed afterwards, so that they are recorded instead of executed.
        for (uint32_t i = 0; i < master_play_end_fns_n; i++) {
            bool skip = false;
            for (uint32_t s : stubbed) skip |= master_play_end_fns[i].entry == s;
            if (!skip) {
                // A failed ASSERT leaves this helper alone; the calling test carries on with the
                // remaining functions unregistered.
                ASSERT_TRUE(hx_register(qvm_rt, &master_play_end_fns[i], 1));
            }
        }
        for (uint32_t s : stubbed) hx_stub(qvm_rt, s);
    }
    hx_result run(uint32_t entry) { return hx_run_returning(qvm_rt, entry, SP); }
};

// ---- debris ------------------------------------------------------------------------

struct DebrisCase {
    // The record flag selects where model selector, position and height come from: the record
    // found through 0x900A10, or the fixed words at 0x900210 and 0x100100 to 0x100104.
    uint32_t entry;
    bool record;
};

class Debris : public PlayEnd, public ::testing::WithParamInterface<DebrisCase> {};

TEST_P(Debris, FillsSixteenRecordsWithPositionHeightAndThreeRandomWords) {
    const DebrisCase k = GetParam();
    register_except({});
    // The range holds 16 records of 32 bytes. The pattern lets the test tell words the spawner
    // skips from words it writes as zero.
    for (uint32_t a = 0x104E00; a < 0x105000; a += 2) poke(a, 0xEEEE);
    // Both sources are filled in every case, with different values, so a spawner that reads the
    // wrong one fails.
    poke(0x900210, 0x0005);   // master_param_set
    poke(0x100100, 0x1234);
    poke(0x100102, 0x5678);
    poke(0x100104, 0xFFD0);   // -48 + 75 = 27
    poke(0x900A10, 0x0300);   // first record at 0x904300
    poke(0x904300 + 0, 0xA000);
    poke(0x904300 + 2, 0xB000);
    poke(0x904300 + 8, 0xFFF0);   // -16 + 100 = 84
    poke(0x904300 + 38, 0x0011);
    // Gives the registers known contents before the run, so that the checks below can tell which
    // of them the routine left alone.
    hx_fill_registers(qvm_cpu);
    hx_result r = run(k.entry);
    ASSERT_EQ(hx_calls.size(), 48u);
    EXPECT_EQ(peek(0x104E00), k.record ? 0x0011u : 0x0005u) << "model selector";
    const uint16_t x = k.record ? 0xA000 : 0x1234, z = k.record ? 0xB000 : 0x5678;
    const uint16_t h = k.record ? 84 : 27;
    for (uint32_t i = 0; i < 16; i++) {
        uint32_t a = 0x104E00 + 32 * i;
        SCOPED_TRACE(i);
        if (i) {
            EXPECT_EQ(peek(a + 0), 0xEEEEu) << "+0 only in the first record";
        }
        EXPECT_EQ(peek(a + 2), 0x400u);
        EXPECT_EQ(peek(a + 4), x);
        EXPECT_EQ(peek(a + 6), h);
        EXPECT_EQ(peek(a + 8), z);
        // Three random words are drawn per record, in order. Record 2, for instance, gets calls 6,
        // 7 and 8, that is 0x1006 to 0x1008.
        for (uint32_t w = 0; w < 3; w++) EXPECT_EQ(peek(a + 16 + 2 * w), 0x1000u + 3 * i + w);
        EXPECT_EQ(peek(a + 24), 0x400u);
        EXPECT_EQ(peek(a + 26), 0x300u);
        for (uint32_t off : {10u, 12u, 14u, 22u, 28u, 30u}) EXPECT_EQ(peek(a + off), 0xEEEEu) << off;
    }
    // Only the debris block, the random word and the stack are written.
    for (uint32_t a : hx_written_outside(SP - 16, SP))
        EXPECT_TRUE((a >= 0x104E00 && a < 0x105000) || a == 0x100880 || a == 0x100881) << std::hex << a;
    // A dbf changes the low word of its counter and nothing above it, so the upper half still
    // holds the 0x8888 from the register fill.
    EXPECT_EQ(qv_d(qvm_cpu, 7), 0x8888FFFFu) << "dbf ran out";
    EXPECT_EQ(qv_a(qvm_cpu, 0), 0x105000u);
    EXPECT_EQ(qv_d(qvm_cpu, 1) & 0xFFFF, h);
    // D2-D6 and A1, A3-A6 are not the routine's; A2 and D4 only the record copy's.
    hx_expect_kept(qvm_cpu, k.record ? 0x6C : 0x7C, k.record ? 0x7A : 0x7E);
    EXPECT_EQ(r.insns, (k.record ? 7 : 5) + 16 * 14 + 1 + 48);
}

INSTANTIATE_TEST_SUITE_P(Spawners, Debris,
                         ::testing::Values(DebrisCase{DEBRIS_A, false}, DebrisCase{DEBRIS_B, false},
                                           DebrisCase{DEBRIS_C, false}, DebrisCase{DEBRIS_REC, true}));

TEST_F(PlayEnd, RecordDebrisReadsTheRecordOnEveryPass) {
    // The random stand-in moves the record's x: each pass stores what it reads.
    hx_fresh();
    register_except({});
    // The offset word is signed: 0xFF00 is -0x100, which leads from the base 0x904000 down to
    // 0x903F00.
    poke(0x900A10, 0xFF00);   // a negative offset: the record at 0x903F00
    poke(0x903F00, 0x0100);
    uint16_t x = 0x0100;
    // Each pass makes three random calls, so x has grown by 3 when the next pass reads it. A
    // spawner that kept the first x in a register would store 0x0100 in all 16 records.
    hx_stub(qvm_rt, RANDOM, [&] { poke(0x903F00, ++x); });
    run(DEBRIS_REC);
    for (uint32_t i = 0; i < 16; i++) EXPECT_EQ(peek(0x104E04 + 32 * i), 0x0100u + 3 * i) << i;
}

// ---- explosions -------------------------------------------------------------------

struct ExplosionCase {
    // A nonzero timer marks a record as in use. The first random word moves x and the second moves
    // z.
    uint16_t timer0, timer1;   // +6 of the two effect records
    uint16_t rand_x, rand_z;   // the random words
    int slot;                  // -1 none
    uint16_t x, z;             // expected
};

TEST_F(PlayEnd, ExplosionTakesTheFirstFreeSlotAtARandomOffset) {
    // The offset is the low seven bits of the random word minus 64, so it runs from -64 to 63.
    // 0x00C1 keeps 0x41, or 65, and gives +1; 0xFF80 keeps 0 and gives -64. With both timers
    // running there is no slot and nothing is expected.
    const ExplosionCase cases[] = {
        {0, 0, 0x0000, 0x007F, 0, 0x1000 - 64, 0x2000 + 63},
        {5, 0, 0xFF80, 0x1240, 1, 0x1000 - 64, 0x2000},
        {0, 7, 0x00C1, 0xFFFF, 0, 0x1000 + 1, 0x2000 + 63},
        {1, 1, 0x0000, 0x0000, -1, 0, 0},
    };
    struct Spawner {
        uint32_t entry, offset_word;
    };
    for (Spawner s : {Spawner{EXPL_A, 0x900A10}, Spawner{EXPL_B, 0x900A10}, Spawner{EXPL_C, 0x900216}}) {
        for (const ExplosionCase& k : cases) {
            SCOPED_TRACE(std::to_string(s.entry) + " slot " + std::to_string(k.slot));
            SetUp();
            register_except({});
            // This has to follow SetUp, which empties the list.
            randoms = {k.rand_x, k.rand_z};
            poke(0x900A10, 0x0100);
            poke(0x900216, 0x0100);
            // Both offset words first point at an empty record and then the one this spawner
            // should use is redirected. Swapping the order would undo the redirection.
            poke(s.offset_word, 0x0700);   // the record at 0x904700
            poke(0x904700, 0x1000);
            poke(0x904702, 0x2000);
            poke(0x904708, 0x0321);
            poke(0x103806, k.timer0);
            poke(0x103816, k.timer1);
            hx_fill_registers(qvm_cpu);
            hx_result r = run(s.entry);
            // As bit masks, 0xCE and 0x6B demand that D1 to D3, D6, D7, A0, A1, A3, A5 and A6
            // survive, which leaves D0, D4, D5, A2 and A4 free for the routine.
            hx_expect_kept(qvm_cpu, 0xCE, 0x6B);
            if (k.slot < 0) {
                EXPECT_TRUE(hx_calls.empty());
                // With no free slot the spawner leaves before it draws a random word, so the
                // generator's sequence does not advance either.
                EXPECT_TRUE(hx_written_outside(SP - 16, SP).empty());
                EXPECT_EQ(r.insns, 9 + 1);
                continue;
            }
            ASSERT_EQ(hx_calls.size(), 2u);
            uint32_t rec = 0x103800 + 16 * uint32_t(k.slot);
            EXPECT_EQ(peek(rec + 0), k.x);
            EXPECT_EQ(peek(rec + 4), k.z);
            EXPECT_EQ(peek(rec + 2), 0x0321u);
            EXPECT_EQ(peek(rec + 6), 150u);
            // D5 ends as the byte offset of the chosen slot and A4 as the base of the effect
            // records. The comparison covers the full longword, so the upper half of D5 must be
            // clear.
            EXPECT_EQ(qv_d(qvm_cpu, 5), k.slot ? 16u : 0u);
            EXPECT_EQ(qv_a(qvm_cpu, 4), 0x103800u);
            for (uint32_t a : hx_written_outside(SP - 16, SP))
                EXPECT_TRUE((a >= rec && a < rec + 8) || a == 0x100880 || a == 0x100881) << std::hex << a;
            // Finding slot 1 costs three instructions more than slot 0. The last 2 stands for the
            // two random calls, giving 23 and 26 in total.
            EXPECT_EQ(r.insns, (k.slot ? 9 : 6) + 14 + 1 + 2);
        }
    }
}

// ---- end routines ------------------------------------------------------------------

struct EndCase {
    // One row per end routine. The calls list excludes the closing exit, which is appended before
    // the comparison.
    const char* name;
    uint32_t entry;
    uint16_t state_step;
    bool timer180;          // master_state_timer = 180 (else left)
    uint32_t count;         // slave_stage_counts word raised, 0 none
    bool sound;             // 0x102048 = 1
    uint32_t exit;          // the rts reached by the closing branch
    std::vector<uint32_t> calls;   // before the exit
};

TEST_F(PlayEnd, EndRoutinesStepTheStateCountAndLeaveThroughTheirNeighbour) {
    const EndCase cases[] = {
        {"destroyed", 0x00DC1E, 2, true, 0x901D22, true, RTS_DC6C, {DEBRIS_A}},
        {"destroyed_b", 0x00DC42, 2, true, 0x901D24, false, RTS_DC6C, {DEBRIS_A}},
        {"destroyed_d", 0x00FB6E, 2, true, 0, true, RTS_FBBE, {DEBRIS_B}},
        {"destroyed_d2", 0x00FB8C, 2, true, 0x901D24, true, RTS_FBBE, {DEBRIS_B}},
        // Own vehicle not destroyed, no blast: no wreck, no explosion.
        {"rival", 0x013342, 1, false, 0x901D20, false, STEP4, {CAMERA_SAVE, STATE_SOUND_1E}},
        {"own", 0x0133C4, 2, false, 0x901D22, false, STEP4, {STATE_SOUND_1E}},
        {"both", 0x013432, 3, false, 0x901D24, false, STEP4, {STATE_SOUND_1E}},
    };
    for (const EndCase& k : cases) {
        SCOPED_TRACE(k.name);
        SetUp();
        register_except({DEBRIS_A, DEBRIS_B, DEBRIS_C, EXPL_C});
        for (uint32_t s : {RTS_DC6C, RTS_FBBE, STEP4, CAMERA_SAVE, STATE_SOUND_1E}) hx_stub(qvm_rt, s);
        // Starting from 0xFFFF shows that the step is added to the old value instead of being
        // stored: a step of 2 must give 1.
        poke(0x100900, 0xFFFF);   // the step wraps
        poke(0x100922, 77);
        poke(0x902010, 1);        // no end time
        // All three counters start equal, so raising the wrong one, or more than one, fails. A
        // count of 0 in the table matches no address and expects all of them to stay at 0x10.
        for (uint32_t w : {0x901D20u, 0x901D22u, 0x901D24u}) poke(w, 0x10);
        hx_result r = run(k.entry);
        std::vector<uint32_t> want = k.calls;
        want.push_back(k.exit);
        EXPECT_EQ(call_order(), want);
        // The return address for the test's own caller takes four bytes. A subroutine call would
        // have pushed another one and left the stack at SP - 8.
        EXPECT_EQ(hx_calls.back().a[7], SP - 4) << "reached by a branch: its rts returns to our caller";
        EXPECT_EQ(peek(0x100900), uint16_t(0xFFFF + k.state_step));
        EXPECT_EQ(peek(0x100922), k.timer180 ? 180u : 77u);
        for (uint32_t w : {0x901D20u, 0x901D22u, 0x901D24u}) EXPECT_EQ(peek(w), w == k.count ? 0x11u : 0x10u);
        EXPECT_EQ(peek(0x102048), k.sound ? 1u : 0u);
        EXPECT_FALSE(r.fatal);
    }
}

TEST_F(PlayEnd, OwnAndBothShowTheWreckOfADestroyedVehicle) {
    struct {
        uint32_t entry;
        std::vector<uint32_t> calls;
        uint16_t f80;
    } cases[] = {
        {0x0133C4, {DEBRIS_C, STATE_SOUND_1E, STEP4}, 0},
        {0x013432, {DEBRIS_C, EXPL_C, STATE_SOUND_1E, STEP4}, 3},
    };
    for (auto& k : cases) {
        SetUp();
        register_except({DEBRIS_A, DEBRIS_B, DEBRIS_C, EXPL_C});
        for (uint32_t s : {STEP4, CAMERA_SAVE, STATE_SOUND_1E}) hx_stub(qvm_rt, s);
        // With this word at zero the same two routines go straight to the sound call, as the end
        // routine table above expects. Set to 1, it adds the wreck and, for 0x013432, the
        // explosion.
        poke(0x100960, 1);
        poke(0x902010, 1);
        run(k.entry);
        EXPECT_EQ(call_order(), k.calls);
        EXPECT_EQ(peek(0x900F8C), 3u);
        // The wreck alone leaves this word at zero; the routine that also calls the explosion sets
        // it to 3.
        EXPECT_EQ(peek(0x900F80), k.f80);
        EXPECT_EQ(peek(0x102048), 1u);
    }
}

TEST_F(PlayEnd, RivalExplodesOnTheBlastFlagOrBitSixOfItsFlags) {
    struct {
        uint16_t blast, flags;
        bool explodes;
    } cases[] = {{0, 0x00BF, false}, {0, 0x0040, true}, {1, 0x0000, true}, {0x8000, 0xFFBF, true}};
    // 0x00BF has all low bits except bit 6 and must not explode. The last row has bit 6 clear and
    // a blast word of 0x8000, so any nonzero blast counts, even one that is negative as a signed
    // word.
    for (auto& k : cases) {
        SetUp();
        register_except({EXPL_C});
        for (uint32_t s : {STEP4, CAMERA_SAVE, STATE_SOUND_1E}) hx_stub(qvm_rt, s);
        poke(0x10C900, k.blast);
        poke(0x900216, 0x0200);
        poke(0x904214, k.flags);
        poke(0x902010, 1);
        run(0x013342);
        std::vector<uint32_t> want = {CAMERA_SAVE};
        if (k.explodes) want.push_back(EXPL_C);
        // The explosion comes between the camera call and the sound call, so the common tail is
        // added after the optional entry.
        want.insert(want.end(), {STATE_SOUND_1E, STEP4});
        EXPECT_EQ(call_order(), want) << k.blast << " " << k.flags;
        EXPECT_EQ(peek(0x900F80), k.explodes ? 3u : 0u);
        EXPECT_EQ(peek(0x102048), k.explodes ? 1u : 0u);
    }
}

TEST_F(PlayEnd, EndTimeTakesTheRecordWordOnlyWhenItIsGreater) {
    struct {
        uint16_t mode, time, word;
        uint16_t end_time;   // 0xEEEE: not written
    } cases[] = {
        {0, 0x0120, 0x0120, 0x0120}, {0, 0x0120, 0x0119, 0x0120}, {0, 0x0120, 0x0121, 0x0121},
        {0, 0x0001, 0x8000, 0x8000}, {1, 0x0120, 0x0500, 0xEEEE}, {0x8000, 0, 0, 0xEEEE},
    };
    for (uint32_t entry : {0x013342u, 0x0133C4u, 0x013432u}) {
        for (auto& k : cases) {
            SCOPED_TRACE(std::to_string(entry) + " " + std::to_string(k.time) + " " + std::to_string(k.word));
            SetUp();
            register_except({DEBRIS_C, EXPL_C});
            for (uint32_t s : {STEP4, CAMERA_SAVE, STATE_SOUND_1E}) hx_stub(qvm_rt, s);
            // A negative offset again: 0xFE00 is -0x200, so the record lies at 0x903E00 and its
            // word +16 at 0x903E10.
            poke(0x900216, 0xFE00);   // the rival's record at 0x903E00
            poke(0x903E10, k.word);
            poke(0x901900, k.time);
            poke(0x902010, k.mode);
            // The marker separates a skipped write from one that stores zero, which matters for
            // the last case, where time and word are both zero.
            poke(0x10C906, 0xEEEE);
            hx_result r = run(entry);
            EXPECT_EQ(peek(0x10C906), k.end_time);
            EXPECT_EQ(hx_calls.back().addr, STEP4);
            EXPECT_TRUE(r.balanced);
        }
    }
}

// ---- stage-cleared sequences ----------------------------------------------------------

TEST_F(PlayEnd, ClearedSequencesActAtTheirThreeTimerValues) {
    struct {
        const char* name;
        uint32_t entry;
        uint16_t timer;
        std::vector<uint32_t> calls;
        uint16_t f80_at_explosion;   // 0x900F80 as the explosion found it
        uint16_t f80, flag, subcmd, end_flag;
        uint32_t req420, req43c;
    } cases[] = {
        {"s1@120", 0x00DCCA, 120, {EXPL_A, OBJ_FLAGS_10}, 0, 3, 1, 0, 0, 0, 0},
        {"s2@120", 0x00DD2A, 120, {EXPL_A, OBJ_FLAGS_10}, 3, 3, 1, 0, 0, 0, 0},
        {"d@120", 0x00FBC8, 120, {EXPL_B, OBJ_FLAGS_10}, 0, 3, 1, 0, 0, 0, 0},
        {"s1@80", 0x00DCCA, 80, {}, 0, 0, 0, 0, 0, 0x00400082, 0},
        {"s2@80", 0x00DD2A, 80, {}, 0, 0, 0, 0, 0, 0x00400082, 0},
        {"d@80", 0x00FBC8, 80, {}, 0, 0, 0, 0, 0, 0x00400082, 0},
        {"s1@60", 0x00DCCA, 60, {}, 0, 0, 0, 8, 1, 0, 0x00220040},
        {"s2@60", 0x00DD2A, 60, {}, 0, 0, 0, 8, 1, 0x001E0040, 0x00220040},
        {"d@60", 0x00FBC8, 60, {}, 0, 0, 0, 8, 1, 0, 0x00220040},
        {"s1@121", 0x00DCCA, 121, {}, 0, 0, 0, 0, 0, 0, 0},
        {"s2@0", 0x00DD2A, 0, {}, 0, 0, 0, 0, 0, 0, 0},
        {"d@61", 0x00FBC8, 61, {}, 0, 0, 0, 0, 0, 0, 0},
    };
    for (auto& k : cases) {
        SCOPED_TRACE(k.name);
        SetUp();
        uint16_t f80_seen = 0xEEEE;
        // The table is walked by hand here because register_except installs plain stubs, and the
        // explosion stubs below need a callback.
        for (uint32_t i = 0; i < master_play_end_fns_n; i++)
            if (master_play_end_fns[i].entry != EXPL_A && master_play_end_fns[i].entry != EXPL_B) {
                ASSERT_TRUE(hx_register(qvm_rt, &master_play_end_fns[i], 1));
            }
        // The callback reads the word at the moment of the call. Its value after the run is 3 in
        // all three sequences and could not show which of them set it early.
        for (uint32_t s : {EXPL_A, EXPL_B}) hx_stub(qvm_rt, s, [&] { f80_seen = uint16_t(peek(0x900F80)); });
        hx_stub(qvm_rt, OBJ_FLAGS_10);
        hx_stub(qvm_rt, FIRST_OBJ_PLACE);
        poke(0x100922, k.timer);
        poke(0x901D20, 5);   // five stages cleared: the copy d shows the explosion
        hx_result r = run(k.entry);
        EXPECT_EQ(call_order(), k.calls);
        if (!k.calls.empty()) {
            EXPECT_EQ(f80_seen, k.f80_at_explosion);
        }
        EXPECT_EQ(peek(0x900F80), k.f80);
        EXPECT_EQ(peek(0x102048), k.flag);
        EXPECT_EQ(peek(0x900002), k.subcmd);
        EXPECT_EQ(peek(0x901D74), k.end_flag);
        // The mask matches a RAM that is wired to one half of the bus. The longwords in the table
        // have zeros in the even bytes already, so their expected values pass through unchanged.
        EXPECT_EQ(peek(0xA00420, 4), k.req420 & 0x00FF00FF) << "only the odd bytes reach the dual-port RAM";
        EXPECT_EQ(peek(0xA0043C, 4), k.req43c & 0x00FF00FF);
        EXPECT_EQ(peek(0x100922), k.timer) << "the run-out counts, not the sequence";
        EXPECT_EQ(peek(0x100900), 0u);
        EXPECT_TRUE(r.balanced);
    }
}

TEST_F(PlayEnd, ClearedSequenceDEndsTheGameAfterSixStages) {
    // Five stages is the last count that still plays the normal sequence; from six on the game
    // ends. 0xFFFF belongs to the ending side, so the comparison is unsigned.
    for (uint16_t cleared : {5, 6, 7, 0xFFFF}) {
        SCOPED_TRACE(cleared);
        SetUp();
        register_except({EXPL_B});
        hx_stub(qvm_rt, OBJ_FLAGS_10);
        hx_stub(qvm_rt, FIRST_OBJ_PLACE);
        poke(0x100922, 120);
        poke(0x901D20, cleared);
        // Starting at zero makes the decrement visible as 0xFFFF on the ending path, while the
        // normal path must leave it at zero.
        poke(0x100906, 0);   // stages left wraps
        hx_result r = run(0x00FBC8);
        if (cleared == 5) {
            EXPECT_EQ(call_order(), (std::vector<uint32_t>{EXPL_B, OBJ_FLAGS_10}));
            EXPECT_EQ(peek(0x100900), 0u);
            EXPECT_EQ(peek(0x100922), 120u);
            EXPECT_EQ(peek(0x100906), 0u);
            EXPECT_EQ(r.insns, 2 + 2 + 4 + 2 + 2 + 2 + 1);
            continue;
        }
        EXPECT_EQ(call_order(), (std::vector<uint32_t>{FIRST_OBJ_PLACE}));
        EXPECT_EQ(peek(0x100906), 0xFFFFu);
        EXPECT_EQ(peek(0x1009EA), 1u);
        // The ending path replaces the timer of 120 with 720 and sets the state to 44, and it
        // returns without explosion, object flags or sound flag.
        EXPECT_EQ(peek(0x100900), 44u);
        EXPECT_EQ(peek(0x100922), 720u);
        EXPECT_EQ(peek(0x900F80), 0u);
        EXPECT_EQ(peek(0x102048), 0u);
        EXPECT_EQ(r.insns, 10 + 1);
    }
}

TEST_F(PlayEnd, SequenceS1LeavesThroughTheRtsOfS2) {
    register_except({EXPL_A});
    hx_stub(qvm_rt, OBJ_FLAGS_10);
    // 7 matches none of 120, 80 and 60, so all three tests fail and the run goes straight to the
    // shared exit.
    poke(0x100922, 7);
    hx_result r = run(0x00DCCA);
    EXPECT_TRUE(r.balanced);
    EXPECT_EQ(r.insns, 2 + 2 + 2 + 1 + 1) << "three tests, the branch to 0x00DD90, its rts";
}

// ---- the prefix ahead of master_debris_spawn_b -------------------------------------------

TEST_F(PlayEnd, DebrisPrefixReportsItsFirstWordTogglesABitAndRunsIntoTheSpawner) {
    register_except({DEBRIS_B});
    qvm_rt.quiet = true;
    // The hook below is a lambda without captures, which can reach a static variable but not a
    // local one. Being static, the list outlives a run and is emptied before use.
    static std::vector<uint32_t> trapped;
    trapped.clear();
    qvm_rt.trap_hook = [](uint32_t from, uint32_t, const char*) { trapped.push_back(from); };
    poke(0x101000, 0x00, 1);
    qv_set_a(qvm_cpu, 4, 0x101000);
    // For a byte in memory the 68000 takes the bit number modulo 8, so 0x0B selects bit 3 and a
    // zero byte becomes 0x08.
    qv_set_d(qvm_cpu, 5, 0x0000000Bu);   // bit 3
    qv_set_d(qvm_cpu, 0, 0x00000080u);
    hx_result r = run(0x011C08);
    // The runtime object is shared with the other tests, so the hook is removed as soon as the run
    // is over.
    qvm_rt.trap_hook = nullptr;
    EXPECT_EQ(trapped, (std::vector<uint32_t>{0x011C08}));
    EXPECT_NE(std::strstr(qvm_rt.last_trap, "invalid instruction"), nullptr);
    EXPECT_EQ(peek(0x101000, 1), 0x08u);
    EXPECT_EQ(call_order(), (std::vector<uint32_t>{DEBRIS_B}));
    EXPECT_EQ(hx_calls[0].a[7], SP - 4) << "runs on into the spawner";
    // The trap does not stop the run: the three instructions of the prefix and the spawner's stub
    // are all counted, and the stub's return goes back to the test's caller.
    EXPECT_EQ(r.insns, 3 + 1);
    EXPECT_TRUE(r.balanced);
}

}  // namespace

}  // namespace play_end_test
