// The stage root dispatchers, the eight kind roots, the two table roots and
// the group tail against stubs of what they call; then a synthetic stage of
// records run through the dispatcher for 100 frames by every root with the
// real managers, movement body, group tail and kind 8 behaviours.
#include <cstdint>
#include <random>
#include <vector>

#include "tests/master/objects/kind_run_fixture.h"

namespace kind_roots_test {

namespace {

using namespace krt;

// Each dispatcher reads its own table of root addresses, DISPATCH_A from TABLE_A and DISPATCH_B
// from TABLE_B, indexed by the word at SUBSTATE.
constexpr uint32_t DISPATCH_A = 0x016ae8, DISPATCH_B = 0x016ce8, TABLE_A = 0x016cdc, TABLE_B = 0x017166;
constexpr uint32_t ROOT_TABLE = 0x016b00, ROOT_TABLE_B = 0x016b5a, HANDLERS = 0x0171a8;
constexpr uint32_t BOX = 0x0228cc, TAIL = 0x0229c6, STEP = 0x022bf4, REL_ANGLE = 0x017e58;
constexpr uint32_t MARK_NEAREST = 0x017cb0, TARGET_SCAN = 0x017d2a, ROT_WORDS = 0x022a38, PAIR_PUBLISH = 0x022b08;
constexpr uint32_t CORNER_TABLE = 0x022b42;
// A root keeps the offset of the record it is at in CUR and stores the step range before it calls
// the manager. C20, C22, C24 and C62 are written once, after the walk.
constexpr uint32_t SUBSTATE = 0x100904, CUR = 0x101c00, STEP_LO = 0x101c10, STEP_HI = 0x101c12;
constexpr uint32_t C20 = 0x101c20, C22 = 0x101c22, C24 = 0x101c24, C62 = 0x101c62;
constexpr uint32_t FIRST = 0x900a10, END = 0x900a12, ARENA = 0x900210;

// What sets one root apart from the others. The step is stored as the range -step to +step, and
// C24 must come out as twice c22. Tests index the table as roots[kind - 1], so the order of the
// rows matters.
struct root_desc {
    int kind;
    uint32_t entry, manager;
    int fire;         // mirror +96 before the manager: 0, 1, or -1 by the angle routine
    uint16_t step;
    uint16_t c22;
};
const root_desc roots[] = {
    {1, 0x016bb4, 0x0181d8, 0, 4, 4096},  {2, 0x016c48, 0x01931a, 1, 8, 4096},   {3, 0x016d00, 0x01a274, -1, 16, 4096},
    {4, 0x016dd6, 0x01b1b6, -1, 20, 4096}, {5, 0x016e8a, 0x01e7f6, 1, 18, 3584}, {6, 0x017000, 0x01f7a0, 1, 24, 3584},
    {7, 0x016f52, 0x020a66, 1, 32, 3072}, {8, 0x0170ae, 0x021c10, 0, 32, 2560},
};

// All eight roots are made real on each fresh board, whichever of them the test then runs.
std::vector<uint32_t> root_entries() {
    std::vector<uint32_t> v;
    for (const root_desc& r : roots) v.push_back(r.entry);
    return v;
}

// The words a manager call saw.
struct seen {
    uint16_t cur, d4;
    uint32_t a2, a3, a4;
    uint16_t c62, c20, step_lo, step_hi, fire;
};
// Filled by the manager stub that start() plants and emptied by the next start(), so a test has to
// read it before it starts another board.
std::vector<seen> seen_by_manager;

// A fresh board with the roots real and the manager, group routines and
// angle routine as stubs; the manager stub records what it saw and spoils
// A2-A4 and D4 (the root reloads them every pass); the group step leaves A3
// at the record's work-table entry as the real one does.
void start(const root_desc& k) {
    seen_by_manager.clear();
    fresh_real(root_entries(), {k.manager, BOX, TAIL, STEP, REL_ANGLE},
               {{k.manager, [] {
                     // The offset is read from D4, not from CUR, so the test can compare the two
                     // separately.
                     uint16_t o = qv_d<uint16_t>(qvm_cpu, 4);
                     seen_by_manager.push_back({w(CUR), o, qv_a(qvm_cpu, 2), qv_a(qvm_cpu, 3), qv_a(qvm_cpu, 4), w(C62),
                                                w(C20), w(STEP_LO), w(STEP_HI), w(mir(o, 96))});
                     // A root that relied on these registers surviving the manager would go wrong
                     // at its next record: zero bases and an offset of 0x7777 cannot pass for the
                     // real ones.
                     qv_set_a(qvm_cpu, 2, 0);
                     qv_set_a(qvm_cpu, 3, 0);
                     qv_set_a(qvm_cpu, 4, 0);
                     qv_set_d<uint16_t>(qvm_cpu, 4, 0x7777);
                 }},
                {STEP, [] { qv_set_a(qvm_cpu, 3, WORK + w(CUR)); }},
                {REL_ANGLE, [] { set_w(mir(w(CUR), 96), 1); }}});
    // Marks for the closing constants. If the manager stub still sees 0xEEEE, the root had not
    // stored them yet; if a mark is left after the walk, it never did.
    set_w(C62, 0xEEEE);
    set_w(C20, 0xEEEE);
    set_w(C22, 0xEEEE);
    set_w(C24, 0xEEEE);
    // A different mark for the step range, which the root stores only when it finds an active
    // record.
    set_w(STEP_LO, 0xDDDD);
    set_w(STEP_HI, 0xDDDD);
}

// Records first, first + 0x100, ... up to (not including) end; the run bit set
// on those listed; mirror +96 preset to 0x7777.
void stage(uint16_t first, uint16_t end, std::vector<uint16_t> active) {
    set_w(FIRST, first);
    set_w(END, end);
    // The counter is 32 bits wide so that adding 0x100 near the top of the word range cannot wrap
    // and loop for ever. With first above end the loop prepares nothing, and only the listed
    // records below are set.
    for (uint32_t o = first; o < end; o += 0x100) {
        // Bit 0 is the run bit. The other two bits are set in idle and active records alike, so a
        // root that tests the whole word for non-zero would run the idle ones too.
        set_w(rec(uint16_t(o), 20), 0x0006);
        set_w(mir(uint16_t(o), 96), 0x7777);
    }
    for (uint16_t o : active) {
        set_w(rec(o, 20), 0x0007);
        // Repeated because a listed record may lie outside the loop above, as 0x1300 does when the
        // stage ends at 0x1000.
        set_w(mir(o, 96), 0x7777);
    }
    hx_writes.clear();
}

// One complete run of a root or dispatcher. Only k.entry is used, so tests of routines that are
// not kind roots pass a row with the other fields zero.
hx_result walk(const root_desc& k) {
    hx_fill_registers(qvm_cpu);
    hx_result r = run(k.entry);
    EXPECT_TRUE(r.returned && r.balanced);
    EXPECT_EQ(r.fatal, 0);
    EXPECT_TRUE(x68t_traps.empty());
    return r;
}

using KindRoots = ::testing::Test;

TEST_F(KindRoots, DispatchersCallTheRootOfTheSubStateUnbounded) {
    for (uint32_t entry : {DISPATCH_A, DISPATCH_B}) {
        // Sub-state 9 shows that there is no range check: for the first table its long is at
        // 0x016cdc + 36 = 0x016d00, which is already the address of the root of kind 3.
        for (uint16_t sub : {uint16_t(0), uint16_t(2), uint16_t(9)}) {
            SCOPED_TRACE(testing::Message() << std::hex << entry << " sub-state " << sub);
            uint32_t table = entry == DISPATCH_A ? TABLE_A : TABLE_B;
            uint32_t ret = 0;
            // On entry A7 points at the return address, so the stub can read where the dispatcher
            // expects to go on.
            fresh_real({DISPATCH_A, DISPATCH_B}, {0x0f0000}, {{0x0f0000, [&] { ret = l(qv_a(qvm_cpu, 7)); }}});
            rom_l(table + 4 * sub, 0x0f0000);
            set_w(SUBSTATE, sub);
            hx_result r = walk({0, entry, 0, 0, 0, 0});
            EXPECT_TRUE(hx_calls_match({{0x0f0000, {{HX_A0, 0x0f0000}, {HX_D0, uint32_t(4 * sub), HX_W}}}}));
            EXPECT_EQ(ret, entry + 22) << "the return address is that of the rts";
            // Eight units for the dispatcher and one for the stub.
            EXPECT_EQ(r.insns, 8 + 1);
        }
    }
}

TEST_F(KindRoots, ATableLongThatIsNoRoutineTrapsAndEndsTheRun) {
    fresh_real({DISPATCH_A});
    // No routine is registered at 0x0f0002, so the call through the table has nowhere to go.
    rom_l(TABLE_A + 4, 0x0f0002);
    set_w(SUBSTATE, 1);
    hx_fill_registers(qvm_cpu);
    hx_result r = run(DISPATCH_A);
    EXPECT_FALSE(r.returned);
    EXPECT_EQ(r.fatal, 5);
    // The trap names the call at + 20, the two bytes just before the rts at + 22, and the address
    // that was wanted. The run stops there with fatal code 5 and does not return.
    x68t_expect_traps({{DISPATCH_A + 20, 0x0f0002, X68T_NOINSN}});
}

TEST_F(KindRoots, EveryRootRunsOnlyActiveRecordsWithFreshRegistersAndOldConstants) {
    for (const root_desc& k : roots) {
        SCOPED_TRACE(k.kind);
        start(k);
        // Idle records lie between and after the active ones, so the walk must skip 0x1100 and
        // 0x1300 and still go on to the end.
        stage(0x1000, 0x1400, {0x1000, 0x1200});
        walk(k);
        std::vector<uint32_t> want;
        for (int i = 0; i < 2; i++) {
            // Kinds 3 and 4 have their word at + 96 set by the angle routine, which therefore has
            // to be called before the manager that reads it.
            if (k.fire < 0) want.push_back(REL_ANGLE);
            for (uint32_t a : {k.manager, BOX, TAIL, STEP}) want.push_back(a);
        }
        EXPECT_EQ(call_addrs(), want);
        ASSERT_EQ(seen_by_manager.size(), 2u);
        for (int i = 0; i < 2; i++) {
            const seen& s = seen_by_manager[i];
            uint16_t o = uint16_t(0x1000 + 0x200 * i);
            EXPECT_EQ(s.cur, o);
            EXPECT_EQ(s.d4, o);
            EXPECT_EQ(s.a2, SHARED);
            EXPECT_EQ(s.a3, MIRROR);
            EXPECT_EQ(s.a4, WORK);
            EXPECT_EQ(s.c62, 0xEEEE) << "constants are stored after the walk";
            EXPECT_EQ(s.c20, 0xEEEE);
            EXPECT_EQ(s.step_hi, k.step);
            // The low end is the negative as a word: a step of 4 gives 0xFFFC.
            EXPECT_EQ(s.step_lo, uint16_t(-k.step));
            // The record was preset to 0x7777, so a 0 here proves a store by the root. For kinds 3
            // and 4 the 1 comes from the angle stub.
            EXPECT_EQ(s.fire, k.fire == 0 ? 0 : 1);
        }
        EXPECT_EQ(w(mir(0x1100, 96)), 0x7777) << "an inactive record is not touched";
        EXPECT_EQ(w(mir(0x1300, 96)), 0x7777);
        // The walk ends with CUR and D4 at the stop offset, one record past the last one visited.
        EXPECT_EQ(w(CUR), 0x1400);
        EXPECT_EQ(qv_d<uint16_t>(qvm_cpu, 4), 0x1400);
        EXPECT_EQ(w(C22), k.c22);
        EXPECT_EQ(w(C24), uint16_t(2 * k.c22));
    }
}

TEST_F(KindRoots, TheWalkIsADoWhileAndAnIdleStageStillClosesWithItsConstants) {
    for (const root_desc& k : roots) {
        SCOPED_TRACE(k.kind);
        start(k);
        // The first record lies beyond the end. It is run, the offset moves on to 0x1400, and only
        // then does the compare stop the walk. The compare must be by order: a test for equality
        // with 0x1000 would go on.
        stage(0x1300, 0x1000, {0x1300});
        set_w(END, 0x1000);
        walk(k);
        EXPECT_EQ(seen_by_manager.size(), 1u) << "the first record runs before any compare";
        EXPECT_EQ(w(CUR), 0x1400);

        start(k);
        // No record is active here, so no routine is called at all, yet the closing constants are
        // stored and CUR still reaches the end.
        stage(0x1000, 0x1300, {});
        walk(k);
        EXPECT_TRUE(hx_calls.empty());
        EXPECT_EQ(w(STEP_LO), 0xDDDD) << "no step range without an active record";
        EXPECT_EQ(w(STEP_HI), 0xDDDD);
        EXPECT_EQ(w(C22), k.c22);
        EXPECT_NE(w(C62), 0xEEEE);
        EXPECT_EQ(w(CUR), 0x1300);
    }
}

TEST_F(KindRoots, ConstantsOfKindsOneTwoAndThoseTakenByTheArenaIndex) {
    struct const_case {
        int kind;
        uint16_t arena;
        uint16_t c62, c20;
    };
    // Kinds 1 and 2 have fixed words whatever the arena. Kind 5 takes both from ROM, kind 6 only
    // C62 and kind 7 only C20. For kind 8 both are fixed.
    const const_case cases[] = {{1, 0, 60, 85}, {2, 5, 90, 90}, {5, 4, 0x5104, 0x5204}, {6, 2, 0x6102, 30},
                                {7, 3, 120, 0x7203}, {8, 1, 120, 0}};
    for (const const_case& c : cases) {
        SCOPED_TRACE(c.kind);
        const root_desc& k = roots[c.kind - 1];
        start(k);
        // Each entry carries its index in the low byte and its table in the high byte, so a result
        // of 0x5204 means entry 4 of the table at 0x016f46. Six words fill the first table
        // exactly: 0x016f3a + 12 = 0x016f46.
        for (uint16_t i = 0; i < 6; i++) {
            rom_w(0x016f3a + 2 * i, uint16_t(0x5100 + i));
            rom_w(0x016f46 + 2 * i, uint16_t(0x5200 + i));
            rom_w(0x0170a2 + 2 * i, uint16_t(0x6100 + i));
            rom_w(0x016ff4 + 2 * i, uint16_t(0x7200 + i));
        }
        set_w(ARENA, c.arena);
        // An idle stage is enough, since the constants do not depend on any record having run.
        stage(0x1000, 0x1100, {});
        walk(k);
        EXPECT_EQ(w(C62), c.c62);
        EXPECT_EQ(w(C20), c.c20);
    }
}

TEST_F(KindRoots, KindThreeTakesRowZeroOnlyWhen0x1009f4IsOne) {
    struct row_case {
        uint16_t word;
        int row;
    };
    // Only the exact value 1 selects row 0. Zero, 2 and negative words all take row 1, so the test
    // in the root is for equality and not for non-zero or sign.
    const row_case cases[] = {{1, 0}, {0, 1}, {2, 1}, {0xFFFF, 1}, {0x8000, 1}};
    for (const row_case& c : cases) {
        SCOPED_TRACE(c.word);
        start(roots[2]);
        for (int row = 0; row < 2; row++) {
            // A row is eight words, 16 bytes. With arena 3 the root must read 0x3003 from row 0 or
            // 0x3103 from row 1.
            for (int i = 0; i < 8; i++) rom_w(0x016db6 + 16 * row + 2 * i, uint16_t(0x3000 + 0x100 * row + i));
        }
        set_w(ARENA, 3);
        set_w(0x1009f4, c.word);
        stage(0x1000, 0x1100, {});
        walk(roots[2]);
        EXPECT_EQ(w(C20), 0x3000 + 0x100 * c.row + 3);
        EXPECT_EQ(w(C62), 180);
    }
}

TEST_F(KindRoots, KindFourTakesTheEntryByBitsTenAndElevenOfTheTimerLessOne) {
    struct entry_case {
        uint16_t timer;
        int entry;
    };
    // The entry is (timer - 1) / 1024, modulo 4: 1024 gives 0, 1025 gives 1, and 4097 is back at
    // 0. A timer of 0 must also give 0, although 0 - 1 = 0xFFFF has both bits set, while 0x8000
    // less one is 0x7FFF and gives 3.
    const entry_case cases[] = {{0x8001, 0}, {0, 0},    {1, 0},    {1024, 0}, {1025, 1}, {2048, 1}, {2049, 2},
                                {3072, 2},   {3073, 3}, {4096, 3}, {4097, 0}, {0x8000, 3}};
    for (const entry_case& c : cases) {
        SCOPED_TRACE(int16_t(c.timer));
        start(roots[3]);
        for (int i = 0; i < 4; i++) rom_w(0x016e82 + 2 * i, uint16_t(0x4000 + i));
        set_w(0x901d02, c.timer);
        stage(0x1000, 0x1100, {});
        walk(roots[3]);
        EXPECT_EQ(w(C20), 0x4000 + c.entry);
        EXPECT_EQ(w(C62), 180);
    }
}

TEST_F(KindRoots, KindEightStoresItsClosingWordInTheMirrorOfTheStopOffset) {
    for (bool last_active : {false, true}) {
        SCOPED_TRACE(last_active);
        start(roots[7]);
        for (int i = 0; i < 6; i++) rom_w(0x017156 + 2 * i, uint16_t(0x8100 + i));
        set_w(ARENA, 2);
        // The two cases differ in what the walk leaves behind: with the last record active, the
        // group step has just set A3 to the work-table entry of 0x1100.
        stage(0x1000, 0x1200, last_active ? std::vector<uint16_t>{0x1100} : std::vector<uint16_t>{0x1000});
        walk(roots[7]);
        // Entry 2 of the table is stored at displacement 18 of offset 0x1200, the stop offset and
        // not a record that was walked.
        EXPECT_EQ(w(mir(0x1200, 18)), 0x8102);
        EXPECT_EQ(qv_a(qvm_cpu, 3), MIRROR);
        std::set<uint32_t> wrote = written();
        // This is where the store would land if the root used the A3 left by the group step
        // instead of loading the mirror base again.
        EXPECT_EQ(wrote.count(WORK + 0x1100 + 0x1200 + 18), 0u) << "nothing over the work table";
    }
}

TEST_F(KindRoots, TableRootsRunTheChosenHandlerWithTheRegistersItLeaves) {
    for (uint32_t entry : {ROOT_TABLE, ROOT_TABLE_B}) {
        SCOPED_TRACE(entry);
        // The two table roots share the walk and the handlers and differ in the routine they close
        // with and in the window constant.
        uint32_t closing = entry == ROOT_TABLE ? MARK_NEAREST : TARGET_SCAN;
        uint16_t c22 = entry == ROOT_TABLE ? 4096 : 3072;
        uint16_t window_seen = 0;
        const uint32_t h[4] = {0x0f1000, 0x0f1100, 0x0f1200, 0x0f1300};
        // The handlers stand in for routines that change the walk itself: the first moves D4 on by
        // one record, the second shifts both base registers. The root must carry on with what they
        // leave.
        fresh_real({ROOT_TABLE, ROOT_TABLE_B}, {h[0], h[1], h[2], h[3], closing},
                   {{h[1], [] { qv_set_d<uint16_t>(qvm_cpu, 4, uint16_t(qv_d<uint16_t>(qvm_cpu, 4) + 0x100)); }},
                    {h[2], [] {
                         qv_set_a(qvm_cpu, 2, SHARED + 0x100);
                         qv_set_a(qvm_cpu, 3, MIRROR + 0x10);
                     }},
                    {closing, [&] { window_seen = w(C24); }}});
        for (int i = 0; i < 4; i++) rom_l(HANDLERS + 4 * i, h[i]);
        stage(0x1000, 0x1600, {0x1000, 0x1100, 0x1300, 0x1400, 0x1500});
        // Bits 2 and 3 of this word are already a byte offset into the handler table: 4 is entry
        // 1, 8 is entry 2 and 12 is entry 3.
        set_w(mir(0x1000, -128), 0x0004);   // handler 1: skips the next record
        set_w(mir(0x1100, -128), 0x0000);   // skipped
        set_w(mir(0x1300, -128), 0x0008);   // handler 2: moves A2 by 0x100 and A3 by 0x10
        // Were A3 reloaded for each record, this word would select handler 0. Through the shifted
        // A3 the root reads the 0x000C below and calls handler 3.
        set_w(mir(0x1400, -128), 0xFFF3);   // bits 2-3 clear: handler 0, read at A3 + 0x10
        set_w(mir(0x1400, -128 + 0x10), 0x000C);
        set_w(mir(0x1500, -128 + 0x10), 0x000C);   // not reached: its run bit is read at 0x1600
        set_w(CUR, 0x4321);
        hx_result r = walk({0, entry, 0, 0, 0, 0});
        // After handler 1 the root adds its own 0x100, so the walk goes from 0x1000 to 0x1200,
        // which is idle, and then to 0x1300. With A2 shifted, the run bit of 0x1400 is read from
        // record 0x1500, which is active.
        EXPECT_TRUE(hx_calls_match({{h[1], {{HX_D4, 0x1000, HX_W}, {HX_D0, 4, HX_W}, {HX_A1, h[1]}}},
                                    {h[2], {{HX_D4, 0x1300, HX_W}, {HX_A3, MIRROR}}},
                                    {h[3], {{HX_D4, 0x1400, HX_W}, {HX_A2, SHARED + 0x100}, {HX_A3, MIRROR + 0x10}}},
                                    {closing}}));
        EXPECT_EQ(window_seen, uint16_t(2 * c22)) << "the window is stored before the closing call";
        EXPECT_EQ(w(C22), c22);
        EXPECT_EQ(w(CUR), 0x4321) << "0x101c00 is not used";
        (void)r;
    }
}

TEST_F(KindRoots, GroupTailRunsFourCornerTestsAndRotatesOncePerFlag) {
    // Bit i of flags makes corner test i report a hit. 0x5 stands for tests 0 and 2 and so for two
    // rotations; 0 and 0xF are the two extremes.
    for (unsigned flags : {0u, 0x5u, 0xFu, 0x8u}) {
        SCOPED_TRACE(flags);
        const uint32_t t[4] = {0x0f2000, 0x0f2100, 0x0f2200, 0x0f2300};
        std::vector<uint8_t> flag_at_entry;
        hx_actions act;
        for (int i = 0; i < 4; i++) {
            act[t[i]] = [&, i, flags] {
                // Noted before the stub sets the flag itself. A flag left over from the test
                // before would cause a second rotation.
                flag_at_entry.push_back(b(0x10ce04));
                if (flags >> i & 1) set_b(0x10ce04, 0xFF);
            };
        }
        // Counts the rotations in a word that the tail must have cleared first; otherwise the
        // count would start from the preset 0x7777.
        act[ROT_WORDS] = [] { set_w(0x10ce06, uint16_t(w(0x10ce06) + 1)); };
        uint32_t sp_at_publish = 0;
        act[PAIR_PUBLISH] = [&] { sp_at_publish = qv_a(qvm_cpu, 7); };
        fresh_real({TAIL}, {t[0], t[1], t[2], t[3], ROT_WORDS, PAIR_PUBLISH}, act);
        for (int i = 0; i < 4; i++) rom_l(CORNER_TABLE + 4 * i, t[i]);
        set_w(CUR, 0x1300);
        // The index becomes a byte offset into a table of words: 2 * 5 = 10, which is the 0x016016
        // + 10 expected in A5.
        set_w(0x901d80, 5);
        set_b(mir(0x1300, -104), 0xFF);
        set_w(0x10ce06, 0x7777);
        set_w(0x10ce08, 0x7777);
        hx_writes.clear();
        hx_fill_registers(qvm_cpu);
        hx_result r = run(TAIL);
        ASSERT_TRUE(r.returned && r.balanced);
        std::vector<hx_call_want> want;
        for (int i = 0; i < 4; i++) {
            // A1 has already moved past the entry just read, so test 0 sees the table + 4. D7
            // counts down from 3 to 0. The tests and the rotation must therefore leave both
            // registers as they were.
            want.push_back({t[i], {{HX_A2, SHARED + 0x1300}, {HX_A3, MIRROR + 0x1300}, {HX_A4, WORK + 0x1300},
                                   {HX_A5, 0x016016 + 10}, {HX_A1, CORNER_TABLE + 4 * uint32_t(i + 1)},
                                   {HX_D7, uint32_t(3 - i), HX_W}}});
            if (flags >> i & 1) want.push_back({ROT_WORDS});
        }
        want.push_back({PAIR_PUBLISH});
        EXPECT_TRUE(hx_calls_match(want));
        EXPECT_EQ(flag_at_entry, std::vector<uint8_t>(4, 0)) << "the flag is cleared before every test";
        EXPECT_EQ(w(0x10ce06), __builtin_popcount(flags));
        EXPECT_EQ(w(0x10ce08), 0);
        EXPECT_EQ(b(mir(0x1300, -104)), 0);
        // Reaching the publishing routine by a call would leave a second return address on the
        // stack, and A7 would be SP - 8.
        EXPECT_EQ(sp_at_publish, SP - 4) << "a jump: only the driver's return address on the stack";
    }
}

// ---- a synthetic stage of every kind ----------------------------------------

uint32_t seed = 1;

TEST_F(KindRoots, ASyntheticStageRunsAHundredFramesThroughEveryRoot) {
    // the routines of other files as stubs: distances, targets, choices, attack,
    // the nearest shot (which flies now and then), wander, grids, dwell, turn,
    // step limit, side vector, sine, cosine, square root, arc tangent, decay,
    // the movement modes, the corner tests, group routines, random numbers,
    // the lead bearing, the behaviours of kinds 1-7, the record handlers
    std::vector<uint32_t> stubs = {
        0x0182e4, 0x01942a, 0x01a350, 0x01b2a0, 0x01e8e4, 0x01f8cc, 0x020b50, 0x021d1e,   // current distance
        0x0182ee, 0x019434, 0x01a35a, 0x01b2aa, 0x01f8d6, 0x020b5a, 0x021d28,             // target search
        0x018f0a, 0x019e5c, 0x01ada6, 0x01bea2, 0x01f388, 0x0216e6,                       // choices
        0x01cbce, 0x01ceac, 0x01d59a, 0x01d1de, 0x01d23e, 0x01d3ea, 0x01d41a, 0x01d3b8, 0x0227c0,
        0x01c61c, 0x01ca2c, 0x02a238, 0x02a234, 0x02a1c2, 0x02a0b4, 0x01ca7c, 0x01c6fa,
        BOX, STEP, REL_ANGLE, MARK_NEAREST, TARGET_SCAN, ROT_WORDS, PAIR_PUBLISH, 0x0f3000, 0x0f3100,
        0x032f0c, 0x0227f2, 0x0f4000, 0x0f5000};
    // A fixed seed gives the same stage and the same stub answers on each run. The stubs draw from
    // the same generator as the set-up, so a change in the order of calls alters the data that
    // follows.
    std::mt19937 rng(7);
    hx_actions act = {
        {0x01cbce, [&] {
             // In about one call in four A4 is left at the own shots, so the managers meet both
             // outcomes over the run.
             if (rng() % 4 == 0) qv_set_a(qvm_cpu, 4, 0x103a00);
         }},
        {0x032f0c, [] {
             seed = seed * 5 + 1;
             set_l(0x100880, seed);
         }},
        {0x01d1de, [&] {
             // The answer is 1 about once in three calls. The condition codes are set from D0 as
             // well, for callers that branch directly after the call.
             qv_set_d<uint16_t>(qvm_cpu, 0, uint16_t(rng() % 3 == 0));
             qv_tst<uint16_t>(qvm_cpu, qv_d<uint16_t>(qvm_cpu, 0));
         }},
        {0x0227f2, [&] { qv_set_d<uint16_t>(qvm_cpu, 0, uint16_t(rng())); }},
        {0x02a1c2, [] { qv_set_d(qvm_cpu, 1, uint32_t(100)); }},
        {0x0f3000, [&] {
             // Reports a hit about half the time, so the group tail goes through passes with and
             // without rotations.
             if (rng() % 2) set_b(0x10ce04, 0xFF);
         }},
        {0x02a238, [] { qv_set_d(qvm_cpu, 0, uint32_t(0x2000)); }},
        {0x02a234, [] { qv_set_d(qvm_cpu, 0, uint32_t(0xE000)); }},
    };
    fresh_real({DISPATCH_A, DISPATCH_B, ROOT_TABLE, ROOT_TABLE_B, TAIL, 0x0181d8, 0x01931a, 0x01a274, 0x01b1b6,
                0x01e7f6, 0x01f7a0, 0x020a66, 0x021c10, 0x01c336, 0x016bb4, 0x016c48, 0x016d00, 0x016dd6, 0x016e8a,
                0x017000, 0x016f52, 0x0170ae, 0x021da0, 0x022010, 0x022078, 0x022176, 0x0223ae, 0x022462, 0x022616,
                0x0226ca, 0x022516, 0x022596},
               stubs, act);
    // A hundred frames would fill the write log with entries that nothing here reads.
    hx_log_writes(false);
    // ROM tables: the stage roots, the behaviour tables (kind 8's real
    // routines, the others one stub), the movement modes, the corner tests,
    // the record handlers, kind 8's pair and octant tables
    const uint32_t all_roots[] = {0x016bb4, 0x016c48, 0x016d00, 0x016dd6, 0x016e8a,
                                  0x017000, 0x016f52, 0x0170ae, ROOT_TABLE, ROOT_TABLE_B};
    // The ten roots are put in one table and run through DISPATCH_B, so that the sub-state alone
    // chooses the root of a frame.
    for (int i = 0; i < 10; i++) rom_l(TABLE_B + 4 * i, all_roots[i]);
    for (uint32_t t : {0x0182b0u, 0x0193f6u, 0x01a31cu, 0x01b26cu, 0x01e8b0u, 0x01f898u, 0x020b1cu}) {
        for (int i = 0; i < 17; i++) rom_l(t + 4 * i, 0x0f4000);   // kind 8 leaves states up to 64
    }
    const uint32_t k8[] = {0x021da0, 0x022010, 0x022078, 0x022176, 0x0223ae, 0x022462, 0x022616, 0x0226ca, 0x022516,
                           0x022596, 0x021da0, 0x022010, 0x022078, 0x022176, 0x0223ae, 0x022462, 0x022516};
    // Seventeen entries cover the state offsets 0 to 64 in steps of 4. The last seven repeat
    // earlier routines, so each offset leads to real code.
    for (int i = 0; i < 17; i++) rom_l(0x021cda + 4 * i, k8[i]);
    for (int m = 0; m < 11; m++) rom_l(0x01c6ce + 4 * m, 0x01c6fa);
    // Corner tests 1 and 3 are the ones that may raise the flag; tests 0 and 2 do nothing.
    for (int i = 0; i < 4; i++) rom_l(CORNER_TABLE + 4 * i, i % 2 ? 0x0f3000 : 0x0f3100);
    for (int i = 0; i < 4; i++) rom_l(HANDLERS + 4 * i, 0x0f5000);
    for (uint32_t t : {0x021ed0u, 0x022058u, 0x022146u, 0x022166u, 0x022244u, 0x022264u, 0x022452u, 0x022506u,
                       0x0226bau, 0x02276eu, 0x022586u, 0x022606u}) {
        for (int i = 0; i < 8; i++) {
            // The first word of a pair is a state offset, kept to multiples of 4 up to 64 by the
            // modulo 17. Table 0x021ed0 leaves remainder 2, so its first pair holds 8 and its
            // fourth 0. The second word runs from 10 to 17.
            rom_w(t + 4 * i, uint16_t(4 * ((i * 5 + t) % 17)));
            rom_w(t + 4 * i + 2, uint16_t(10 + i));
        }
    }
    for (int i = 0; i < 8; i++) {
        // All eight entries lead to the same pair table, so whichever one is picked finds valid
        // pairs.
        rom_l(0x021eb0 + 4 * i, 0x021ed0);
        rom_l(0x021f90 + 4 * i, 0x022058);
    }
    // twelve records, all running, with random words
    set_w(FIRST, 0x1000);
    set_w(END, 0x1c00);
    for (uint32_t o = 0x1000; o < 0x1c00; o += 0x100) {
        // The random fill comes first and covers the whole record; the words that must stay in
        // range are overwritten afterwards. The other way round, the run bit and the table offsets
        // would be random again.
        for (int d = -128; d < 128; d += 2) set_w(mir(uint16_t(o), d), uint16_t(rng()));
        for (int d = 0; d < 128; d += 2) set_w(rec(uint16_t(o), d), uint16_t(rng()));
        // The mask keeps these six words between 0 and 0x3FFF, so none of them starts out
        // negative.
        for (int d = 48; d < 60; d += 2) set_w(wk(uint16_t(o), d), uint16_t(rng() & 0x3FFF));
        set_w(rec(uint16_t(o), 20), 0x0007);
        // State offsets 0 to 48 and mode offsets 0 to 40 are multiples of 4 inside their tables.
        // Holds of 0 to 2 mix held and free passes in the first frames.
        set_w(mir(uint16_t(o), -92), uint16_t(4 * (rng() % 13)));
        set_w(mir(uint16_t(o), -90), uint16_t(4 * (rng() % 11)));
        set_w(mir(uint16_t(o), -86), uint16_t(rng() % 3));
    }
    for (int frame = 0; frame < 100; frame++) {
        SCOPED_TRACE(frame);
        // Each of the ten roots gets every tenth frame, ten frames in all, on records that the
        // other roots have left behind.
        set_w(SUBSTATE, uint16_t(frame % 10));
        // About half of the random words are negative, so the managers pass both with and without
        // running a behaviour.
        set_w(0x101c60, uint16_t(rng()));
        for (uint32_t o = 0x1000; o < 0x1c00; o += 0x100) {
            // the movement modes the mode routines and behaviours keep in range
            set_w(mir(uint16_t(o), -90), uint16_t(4 * (rng() % 11)));
            // The compare is unsigned and so also catches offsets of 0x8000 or more, which would
            // read below the behaviour table.
            if (w(mir(uint16_t(o), -92)) > 64) set_w(mir(uint16_t(o), -92), 0);
        }
        hx_result r = run(DISPATCH_B);
        ASSERT_TRUE(r.returned && r.balanced);
        ASSERT_EQ(r.fatal, 0);
        ASSERT_TRUE(x68t_traps.empty());
        // An imbalance of the stack would add up over the frames, so the pointer is checked after
        // each one.
        EXPECT_EQ(qv_a(qvm_cpu, 7), SP);
    }
    hx_log_writes(true);
    // The checks in the loop would also hold if the records did nothing. These counts show that
    // the random, handler and mode paths were really taken.
    EXPECT_GT(hx_calls_to(0x032f0c), 0) << "kind 8's behaviours chose at random";
    EXPECT_GT(hx_calls_to(0x0f5000), 0) << "the table roots ran their handlers";
    EXPECT_GT(hx_calls_to(0x01c6fa), 0) << "the movement body ran its modes";
}

}  // namespace

}  // namespace kind_roots_test
