// The front-end dispatcher and the routines its screens share: countdown
// ticks, skip, mailbox, seed share, fixed record, model scene, selection
// steppers, option adjusters, carousel choice steppers, flag tests and the
// ROM tables held as functions. Synthetic tables in ROM, stub screens.
#include "tests/master/screens/fe_fixture.h"

namespace fe_helpers_test {

using namespace fe;

namespace {

// ---- countdown ticks -----------------------------------------------------------------

struct tick_fn {
    // The address the test starts running at; SCOPED_TRACE prints it in hex, so a failing row can
    // be traced to its routine.
    uint32_t entry;
    uint32_t word;   // lowered each second
    // True for the copies that also store SECONDS into the record at offset 16. Those copies use
    // D0 and A0 for the record address and run three more instructions.
    bool rec;
};
// Nine copies of one countdown. All share TICK as the frame count, but 0x005F2E lowers 0x902022 in
// place of SECONDS, so the test must take the word from the table.
constexpr tick_fn TICKS[] = {
    {0x0057F2, SECONDS, true},  {0x005A30, SECONDS, false}, {0x005F0E, SECONDS, false},
    {0x005F2E, 0x902022, false}, {0x006980, SECONDS, true}, {0x006E8A, SECONDS, false},
    {0x0072D6, SECONDS, false}, {0x0075D0, SECONDS, true},  {0x007888, SECONDS, true},
};

// Runs every copy against every row and checks values, instruction count, registers and the set of
// addresses written. A new copy with the same behaviour needs just a line in TICKS.
TEST_F(Fe, CountdownTicksTurnSixtyFramesIntoOneSecond) {
    struct row {
        uint16_t tick, seconds;
        uint16_t tick_after, seconds_after;
        // Instructions executed: 6 when a second is taken off, 4 when the frame is just counted. A
        // record copy therefore gives 9 or 7.
        int64_t units;   // plain copies; the record copies use 3 more
    };
    // The raised tick is compared with 60 and then cleared, not reduced by 60: from 60 it becomes
    // 61 and goes to 0, not 1. With 0x803B the raised value is 0x803C, and 0x803C - 60 = 0x8000
    // has bit 15 set, so it counts as below 60 and is kept.
    const row rows[] = {
        {59, 5, 0, 4, 6},            // the 60th frame: one second less
        {0, 5, 1, 5, 4},             // within the second
        {59, 0, 0, 0xFFFF, 6},       // no lower bound
        {59, 0x8000, 0, 0x7FFF, 6},  // wraps
        {0x803B, 5, 0x803C, 5, 4},   // bit 15 of (tick - 60): counts on
        {60, 3, 0, 2, 6},
    };
    for (const tick_fn& t : TICKS)
        for (const row& r : rows) {
            // gtest calls SetUp once per test, so the loop calls it again to keep one
            // combination's memory and logs out of the next.
            SetUp();
            // Places the current record at RECORDS + 0x100, so its seconds field is the word at
            // 0x904110.
            poke(RECORD_OFFSET, 0x0100);
            poke(TICK, r.tick);
            poke(t.word, r.seconds);
            // This must follow the poke of t.word. For a copy that counts another word, SECONDS
            // gets a different value, and the address check below fails if the routine touches it.
            poke(SECONDS, t.word == SECONDS ? r.seconds : 0x1234);
            hx_fill_registers(qvm_cpu);
            hx_writes.clear();
            hx_result res = run(t.entry);
            SCOPED_TRACE(testing::Message() << std::hex << t.entry << " tick " << r.tick);
            EXPECT_EQ(peek(TICK), r.tick_after);
            EXPECT_EQ(peek(t.word), r.seconds_after);
            EXPECT_EQ(res.insns, r.units + (t.rec ? 3 : 0));
            std::set<uint32_t> expect{TICK, t.word};
            if (r.tick_after == r.tick) expect.erase(t.word);
            if (t.rec) {
                // The record store on every call, also without a new second.
                EXPECT_EQ(peek(RECORDS + 0x100 + 16), peek(SECONDS));
                expect.insert(RECORDS + 0x100 + 16);
                // The record address is built from the offset in the low word of D0 and the base
                // in A0, and both are left behind on return.
                EXPECT_EQ(qv_d(qvm_cpu, 0) & 0xFFFF, 0x0100u);
                EXPECT_EQ(qv_a(qvm_cpu, 0), RECORDS);
                // Bit n of each mask stands for register n that must be unchanged: here D1 to D7
                // and A1 to A6. A7, the stack pointer, is left out of the address mask.
                hx_expect_kept(qvm_cpu, 0xFE, 0x7E);
            } else {
                hx_expect_kept(qvm_cpu, 0xFF, 0x7F);
            }
            // Without a new second the countdown word may not be written at all, not even with its
            // old value.
            if (r.seconds_after == r.seconds) expect.erase(t.word);
            std::set<uint32_t> got = written();
            EXPECT_TRUE(got.count(TICK));
            for (uint32_t a : got) EXPECT_TRUE(a == TICK || expect.count(a)) << std::hex << a;
        }
}

// Here the tick is carried over between calls, unlike in the row test, so the two halves of the
// count are shown to fit together: 59 calls leave 59, and the next gives 0 and one second less.
TEST_F(Fe, CountdownTickFromZeroLowersTheSecondsOnlyOnTheSixtiethCall) {
    poke(SECONDS, 2);
    for (int i = 1; i <= 59; i++) run(0x006E8A);
    EXPECT_EQ(peek(SECONDS), 2);
    EXPECT_EQ(peek(TICK), 59);
    run(0x006E8A);
    EXPECT_EQ(peek(SECONDS), 1);
    EXPECT_EQ(peek(TICK), 0);
}

TEST_F(Fe, CountdownSkipJumpsToTheStartOfTheNextLowerSecond) {
    struct row {
        uint16_t seconds, seconds_after, tick_after;
    };
    // The lowered value is stored, and the tick cleared, when bit 15 of seconds - 1 is clear. So
    // 0x8000 becomes 0x7FFF, while 0 gives 0xFFFF and 0xFFFF gives 0xFFFE, and both leave seconds
    // and tick alone.
    for (row r : {row{0, 0, 33}, row{1, 0, 0}, row{7, 6, 0}, row{0x8000, 0x7FFF, 0}, row{0xFFFF, 0xFFFF, 33}}) {
        SetUp();
        poke(SECONDS, r.seconds);
        poke(TICK, 33);
        run(0x005EF4);
        EXPECT_EQ(peek(SECONDS), r.seconds_after) << r.seconds;
        EXPECT_EQ(peek(TICK), r.tick_after) << r.seconds;
        // D0 holds the lowered value even when it was not stored.
        EXPECT_EQ(qv_d(qvm_cpu, 0) & 0xFFFF, uint32_t(uint16_t(r.seconds - 1)));
    }
}

// ---- mailbox, seed, fixed record ---------------------------------------------------

TEST_F(Fe, MailboxPostsTheCommandOnlyWhenItsByteIsFree) {
    for (uint8_t busy : {0, 2}) {
        SetUp();
        hx_poke(BOARD_MASTER, 0xA00090, 2, busy);
        // A stale value, so that the 0 expected below must come from the routine's own store.
        poke(0xA00094, 0x55);
        hx_fill_registers(qvm_cpu);
        hx_result r = run(0x00563C);
        EXPECT_EQ(peek(0xA00096), 0);
        EXPECT_EQ(peek(0xA00098), 8);
        EXPECT_EQ(peek(0xA00092), 0);
        EXPECT_EQ(peek(0xA00094), 0);
        // The command is 2 and so is the busy value, so this holds in both cases; the write order
        // below tells whether the command was really posted.
        EXPECT_EQ(peek(0xA00090), 2);
        std::vector<uint32_t> order;
        for (const hx_write_rec& w : hx_writes)
            if (w.addr >= 0xA00090 && w.addr < 0xA0009A) order.push_back(w.addr);
        std::vector<uint32_t> params{0xA00096, 0xA00098, 0xA00092, 0xA00094};
        // The command word goes last, after its four parameters, so whoever polls it finds them
        // complete. When busy, the parameters are still stored and just this write is left out.
        if (!busy) params.push_back(0xA00090);
        EXPECT_EQ(order, params) << int(busy);
        EXPECT_EQ(r.insns, busy ? 7 : 8);
        hx_expect_kept(qvm_cpu, 0xFF, 0x7F);
    }
}

// Bit 0 of LINK_FLAGS is the gate. While it is clear the routine writes nothing, so the old word
// 0x1111 stays in LINK_OUT2.
TEST_F(Fe, SeedShareCopiesTheSeedOnlyForTheChoosingCabinet) {
    poke(0x100880, 0xBEEF);
    poke(LINK_OUT2, 0x1111);
    run(0x005AF8);
    EXPECT_EQ(peek(LINK_OUT2), 0x1111);
    EXPECT_TRUE(written().empty());
    poke_b(LINK_FLAGS, 0x01);
    hx_fill_registers(qvm_cpu);
    run(0x005AF8);
    EXPECT_EQ(peek(LINK_OUT2), 0xBEEF);
    hx_expect_kept(qvm_cpu, 0xFF, 0x7F);
}

TEST_F(Fe, FixedRecordsAppendWithOneEndWordAndThePointerOnIt) {
    poke_l(0x100824, 0x208200);
    run(0x005CE6);
    run(0x005CE6);
    // Eleven words, 22 bytes a record. The second call starts at the pointer, which stands on the
    // first call's end word, and overwrites it; two calls thus end at 0x208200 + 44 with one
    // 0xFFFF.
    const uint16_t rec[11] = {0x0100, 1, 0x0600, 0xFF18, 100, 0xFF18, 216, 232, 216, 232, 100};
    for (int k = 0; k < 2; k++)
        for (int i = 0; i < 11; i++) EXPECT_EQ(peek(0x208200 + 22 * k + 2 * i), rec[i]) << k << " " << i;
    EXPECT_EQ(peek(0x208200 + 44), 0xFFFF);
    EXPECT_EQ(peek_l(0x100824), 0x208200u + 44);
    EXPECT_EQ(qv_a(qvm_cpu, 6), 0x208200u + 44);
}

TEST_F(Fe, ModelSceneCallsTheModelOfTheChoiceWordAndTurnsTheAngles) {
    constexpr uint32_t MODEL0 = 0x0A0000, MODEL1 = 0x0A0010;
    rom_l(0x005B52, MODEL0);
    rom_l(0x005B56, MODEL1);
    for (uint32_t i = 0; i < 4; i++) rom_w(0x005CDE + 2 * i, uint16_t(0x1000 + i));
    stub({MODEL0, MODEL1});
    poke_l(0x100824, 0x208200);
    // The choice word picks a long from the table at 0x005B52: 1 takes the one at 0x005B56, so
    // MODEL1 is the stub to be called.
    poke(0x900228, 1);
    poke(0x10C080, 0xFF80);
    poke(0x10C082, 0x0010);
    hx_fill_registers(qvm_cpu);
    run(0x005B10);
    EXPECT_EQ(call_order(), std::vector<uint32_t>{MODEL1});
    for (uint32_t i = 0; i < 4; i++) EXPECT_EQ(peek(0x10C0A4 + 2 * i), 0x1000 + i);
    // The two angles turn in opposite directions by 0x100 a call and wrap in 16 bits: 0xFF80 +
    // 0x100 = 0x0080, and 0x0010 - 0x100 = 0xFF10.
    EXPECT_EQ(peek(0x10C080), 0x0080);
    EXPECT_EQ(peek(0x10C082), 0xFF10);
    EXPECT_EQ(peek(0x208200), 0x0100) << "the fixed record first";
    EXPECT_EQ(qv_d(qvm_cpu, 7) & 0xFFFF, 0xFFFFu);
    hx_expect_kept(qvm_cpu, 0x7E, 0x1E);
}

// ---- dispatcher ---------------------------------------------------------------------

TEST_F(Fe, DispatcherRunsTheScreenOfTheIndexThenSoundSixOncePerLatch) {
    // Made-up routine addresses, four bytes apart. Index 3 therefore leads to SCREENS + 12, the
    // one screen that gets a stub.
    constexpr uint32_t SCREENS = 0x0A1000;
    for (uint32_t i = 0; i < 8; i++) rom_l(0x00514C + 4 * i, SCREENS + 4 * i);
    struct row {
        uint16_t own, peer;
        bool sound;
    };
    // The sound needs bit 3 set in both cabinets' words. 0x00FF and 0x0F08 have just that bit in
    // common and pass; 0x0800 on both sides does not.
    for (row r : {row{0x0008, 0x0008, true}, row{0x00FF, 0x0F08, true}, row{0x0008, 0x0000, false},
                  row{0x0000, 0x0008, false}, row{0x0800, 0x0800, false}}) {
        SetUp();
        for (uint32_t i = 0; i < 8; i++) rom_l(0x00514C + 4 * i, SCREENS + 4 * i);
        // Screen 3 clears the overlay; the dispatcher set it before the call.
        stub({VIEW_BLANK, SCREENS + 12}, {{SCREENS + 12, [] {
                                              // These checks run in the middle of the dispatcher's
                                              // call, the one moment when its overlay store and
                                              // the earlier blanking can be seen before the screen
                                              // changes anything.
                                              EXPECT_EQ(peek(FE_OVERLAY), 0xFFFF);
                                              EXPECT_EQ(calls(VIEW_BLANK), 1);
                                              poke(FE_OVERLAY, 0);
                                          }}});
        poke(FE_SCREEN, 3);
        poke(LINK_OUT, r.own);
        poke(PEER, r.peer);
        hx_fill_registers(qvm_cpu);
        run(0x0050F0);
        EXPECT_EQ(call_order(), (std::vector<uint32_t>{VIEW_BLANK, SCREENS + 12}));
        // The screen's own clear must last: the dispatcher may not set the overlay again after the
        // screen returns.
        EXPECT_EQ(peek(FE_OVERLAY), 0);
        EXPECT_EQ(writes(SOUND_420).size(), r.sound ? 1u : 0u) << r.own << " " << r.peer;
        EXPECT_EQ(peek(0x101220), r.sound ? 1 : 0);
        if (r.sound) {
            EXPECT_EQ(sound(SOUND_420), 0x00060040u);
        }
        hx_expect_kept(qvm_cpu, 0xFC, 0x7E);
        // Latched: a second frame requests nothing.
        clear_logs();
        // No SetUp before this run, since the latch at 0x101220 has to survive from the first
        // frame.
        run(0x0050F0);
        EXPECT_TRUE(writes(SOUND_420).empty());
    }
}

TEST_F(Fe, DispatcherIndexNamingNoRoutineStopsTheProgram) {
    stub({VIEW_BLANK});
    rom_l(0x00514C + 4 * 2, 0x0A7000);   // no routine there
    poke(FE_SCREEN, 2);
    // Uses hx_run, not the fixture's run, because the program stops here and does not return to
    // its caller.
    hx_result r = hx_run(qvm_rt, 0x0050F0, {.on_yield = {}, .sp = SP});
    EXPECT_EQ(r.fatal, 5);
}

// ---- selection steppers -------------------------------------------------------------

constexpr uint32_t SEL_INDEX = 0x901C32, SEL_FIRST = 0x901C2E, SEL_SECOND = 0x901C30, SEL_CHOICE = 0x901C2A;
// UNLOCK is 0 while locked and 0xFFFF afterwards. CHAIN holds the lever code that is added to
// PRESSED and compared with 74.
constexpr uint32_t UNLOCK = 0x101240, CHAIN = 0x100AC0;

// Selection tables: entry i = (T_i0, T_i1), distinct per table.
void selection_tables() {
    // The low digits of each table's address go into its entries, so a value read from the wrong
    // table shows up. Entry 1 of 0x006A34 is (0x0035, 0x0114).
    for (uint32_t t : {0x006A34u, 0x0076B6u, 0x00792Eu, 0x005898u})
        for (uint32_t i = 0; i < 4; i++) {
            rom_w(t + 4 * i, uint16_t((t & 0xFF) + i));
            rom_w(t + 4 * i + 2, uint16_t(0x0100 + 0x10 * i + (t & 0xF)));
        }
}
// Repeats the formulas of selection_tables, so the two must be changed together.
uint16_t entry_word(uint32_t t, uint32_t i, int k) {
    return k == 0 ? uint16_t((t & 0xFF) + i) : uint16_t(0x0100 + 0x10 * i + (t & 0xF));
}
// Checks the three selection words and record field 18, which is (second << 8) + first cut to 16
// bits: 0x0114 and 0x0035 give 0x1435. The caller must have set RECORD_OFFSET to 0x0100.
void expect_published(uint32_t t, uint32_t i) {
    EXPECT_EQ(peek(SEL_FIRST), entry_word(t, i, 0));
    EXPECT_EQ(peek(SEL_SECOND), entry_word(t, i, 1));
    EXPECT_EQ(peek(SEL_CHOICE), entry_word(t, i, 0));
    EXPECT_EQ(peek(RECORDS + 0x100 + 18), uint16_t((entry_word(t, i, 1) << 8) + entry_word(t, i, 0)));
}

TEST_F(Fe, SelectCyclesStepOnTheirKeyAndPublishTheEntry) {
    struct fn {
        uint32_t entry, table, key_word;
        uint16_t key;
    };
    // 0x0069C0 steps on bit 0 or bit 6 and is listed once for each; the other two step on bit 6.
    const fn fns[] = {{0x0069C0, 0x006A34, PRESSED, 0x0001},
                      {0x0069C0, 0x006A34, PRESSED, 0x0040},
                      {0x0078BC, 0x00792E, PRESSED, 0x0040},
                      {0x005826, 0x005898, PRESSED, 0x0040}};
    struct row {
        uint16_t index;
        bool press;
        uint16_t after;
    };
    // Three entries are in the cycle, so 2 goes back to 0, and so does an index already out of
    // range, such as 3 or 7. Without a key the index stays, but the entry is still published.
    for (const fn& f : fns)
        for (row r : {row{0, true, 1}, row{2, true, 0}, row{3, true, 0}, row{7, true, 0}, row{1, false, 1},
                      row{2, false, 2}}) {
            SetUp();
            selection_tables();
            poke(RECORD_OFFSET, 0x0100);
            poke(SEL_INDEX, r.index);
            // In the rows without a press, 0x0069C0 gets 0, while the other routines get bit 0,
            // which is not their key and must not step them.
            poke(f.key_word, r.press ? f.key : 0x0001 & ~(f.entry == 0x0069C0 ? 1 : 0));
            hx_fill_registers(qvm_cpu);
            run(f.entry);
            SCOPED_TRACE(testing::Message() << std::hex << f.entry << " index " << r.index << " press " << r.press);
            EXPECT_EQ(peek(SEL_INDEX), r.after);
            if (r.after < 3) {
                expect_published(f.table, r.after);
            }
            EXPECT_EQ(qv_a(qvm_cpu, 0), RECORDS);
            EXPECT_EQ(qv_d(qvm_cpu, 0) & 0xFFFF, 0x0100u);
            EXPECT_EQ(qv_d(qvm_cpu, 1) & 0xFFFF, peek(RECORDS + 0x100 + 18));
            hx_expect_kept(qvm_cpu, 0xFC, 0x7E);
        }
    // Bit 0 is no key of the bit-6 copies.
    SetUp();
    selection_tables();
    poke(PRESSED, 0x0001);
    run(0x0078BC);
    EXPECT_EQ(peek(SEL_INDEX), 0);
}

TEST_F(Fe, FieldEighteenPacksTheSecondWordOverTheFirstInSixteenBits) {
    rom_w(0x006A34, 0x0003);
    rom_w(0x006A36, 0x0102);
    poke(RECORD_OFFSET, 0x0100);
    poke(SEL_INDEX, 5);
    run(0x0069B4);   // the reset: index 0, entry 0 of 0x006A34
    EXPECT_EQ(peek(SEL_INDEX), 0);
    // 0x0102 << 8 is 0x10200; adding 0x0003 gives 0x10203, and the 16-bit field keeps 0x0203. The
    // high byte of the second word is lost.
    EXPECT_EQ(peek(RECORDS + 0x100 + 18), 0x0203);
    EXPECT_EQ(peek(SEL_CHOICE), 0x0003);
}

TEST_F(Fe, SelectCycleBUnlocksAtTheSumAndThenStepsItsOwnTable) {
    selection_tables();
    poke(RECORD_OFFSET, 0x0100);
    // A non-zero start makes the clearing of the index in the locked state visible.
    poke(SEL_INDEX, 2);
    // Locked, no match: entry 0 of 0x006A34, index cleared, still locked.
    poke(CHAIN, 8);
    // 8 + 0x10 = 24, which is not 74, so the lock stays.
    poke(PRESSED, 0x10);
    run(0x007604);
    EXPECT_EQ(peek(UNLOCK), 0);
    EXPECT_EQ(peek(SEL_INDEX), 0);
    expect_published(0x006A34, 0);
    // The unlocking frame: lever code plus switch bits = 74; still entry 0 of 0x006A34.
    poke(CHAIN, 10);
    poke(PRESSED, 64);
    run(0x007604);
    EXPECT_EQ(peek(UNLOCK), 0xFFFF);
    expect_published(0x006A34, 0);
    // Unlocked, no match: index kept, its own table.
    poke(PRESSED, 0);
    run(0x007604);
    EXPECT_EQ(peek(SEL_INDEX), 0);
    expect_published(0x0076B6, 0);
    // Each matching frame steps.
    poke(CHAIN, 0x0A);
    // 0x0A + 0x40 = 74 again. Once unlocked, the same sum steps the index on every run while the
    // words stay put: 0 to 1, 2 and back to 0 in three runs.
    poke(PRESSED, 0x40);
    run(0x007604);
    expect_published(0x0076B6, 1);
    run(0x007604);
    run(0x007604);
    EXPECT_EQ(peek(SEL_INDEX), 0);
    EXPECT_EQ(peek(UNLOCK), 0xFFFF);
}

// ---- option adjusters -------------------------------------------------------------

TEST_F(Fe, OptionAdjustersKeepBitsFourToFifteenAndSoundOnARealChange) {
    struct row {
        uint32_t entry, word;
        uint16_t before, after;
        bool sound;
    };
    // Each routine steps the low four bits up to a maximum or down to a minimum: 8 and 5 for the
    // first pair, 3 and 0 for the second, 2 and 0 on OPTION_B. Passing the limit stores the limit
    // without a sound, so 0xAB0F stepped up becomes 0xAB08 silently. Stepping down has no upper
    // cap: 0xAB0F gives 0xAB0E.
    const row rows[] = {
        {0x0068E0, OPTION, 0xAB07, 0xAB08, true},   {0x0068E0, OPTION, 0xAB08, 0xAB08, false},
        {0x0068E0, OPTION, 0xAB0F, 0xAB08, false},  {0x0068E0, OPTION, 0x0080, 0x0081, true},
        {0x00692C, OPTION, 0xAB06, 0xAB05, true},   {0x00692C, OPTION, 0xAB05, 0xAB05, false},
        {0x00692C, OPTION, 0xAB00, 0xAB05, false},  {0x00692C, OPTION, 0xAB0F, 0xAB0E, true},
        {0x00753A, OPTION, 0x1232, 0x1233, true},   {0x00753A, OPTION, 0x1233, 0x1233, false},
        {0x00753A, OPTION, 0x123C, 0x1233, false},  {0x007586, OPTION, 0x1230, 0x1230, false},
        {0x007586, OPTION, 0x123F, 0x123E, true},   {0x007586, OPTION, 0x0081, 0x0080, true},
        {0x0077F2, OPTION_B, 0xF081, 0xF082, true}, {0x0077F2, OPTION_B, 0xF082, 0xF082, false},
        {0x0077F2, OPTION_B, 0xF08F, 0xF082, false}, {0x00783E, OPTION_B, 0xF080, 0xF080, false},
        {0x00783E, OPTION_B, 0xF082, 0xF081, true},
    };
    for (const row& r : rows) {
        SetUp();
        poke(r.word, r.before);
        hx_fill_registers(qvm_cpu);
        run(r.entry);
        SCOPED_TRACE(testing::Message() << std::hex << r.entry << " " << r.before);
        EXPECT_EQ(peek(r.word), r.after);
        EXPECT_EQ(writes(SOUND_23C).size(), r.sound ? 1u : 0u);
        if (r.sound) {
            EXPECT_EQ(sound(SOUND_23C), 0x00080040u);
            EXPECT_EQ(qv_d(qvm_cpu, 0), 0x00080040u);
            // The option word before the sound.
            EXPECT_EQ(first_write(), r.word);
        }
        std::set<uint32_t> w = written();
        w.erase(SOUND_23C);
        w.erase(SOUND_23C + 2);
        // The option word is stored in every row, also where it keeps its value at the limit.
        EXPECT_EQ(w, std::set<uint32_t>{r.word});
        hx_expect_kept(qvm_cpu, 0xFC, 0x7F);
    }
}

// ---- carousel choice steppers --------------------------------------------------------

TEST_F(Fe, ChoiceSteppersWrapAndStartTheCarousel) {
    struct row {
        uint32_t entry;
        uint16_t before, after, dir;
        uint32_t steps;
    };
    // Choices run from 0 to 5. Stepping up from 5 or anything above it gives 0, also from 0x7FFF;
    // stepping down from 0 gives 5, but 9 just becomes 8. Direction is 1 for up and 16 for down,
    // and each pair of routines has its own step counter.
    const row rows[] = {
        {0x006BA4, 5, 0, 1, 0x10C178},      {0x006BA4, 0, 1, 1, 0x10C178},  {0x006BA4, 6, 0, 1, 0x10C178},
        {0x006BA4, 0x7FFF, 0, 1, 0x10C178}, {0x006BE0, 0, 5, 16, 0x10C178}, {0x006BE0, 9, 8, 16, 0x10C178},
        {0x007004, 4, 5, 1, 0x10C19C},      {0x007004, 5, 0, 1, 0x10C19C},  {0x007040, 0, 5, 16, 0x10C19C},
        {0x007040, 3, 2, 16, 0x10C19C},
    };
    for (const row& r : rows) {
        SetUp();
        poke(CHOICE, r.before);
        hx_fill_registers(qvm_cpu);
        run(r.entry);
        SCOPED_TRACE(testing::Message() << std::hex << r.entry << " " << r.before);
        EXPECT_EQ(peek(CHOICE), r.after);
        EXPECT_EQ(peek(0x902100), r.dir);
        EXPECT_EQ(peek(r.steps), 16);
        EXPECT_EQ(sound(SOUND_23C), 0x00080040u);
        // The reverse of the option adjusters, which store their word before the sound.
        EXPECT_EQ(first_write(), SOUND_23C) << "the sound first";
        // The sound long passes through D7 here, which leaves D0 free to return the new choice.
        EXPECT_EQ(qv_d(qvm_cpu, 7), 0x00080040u);
        EXPECT_EQ(qv_d(qvm_cpu, 0) & 0xFFFF, r.after);
        hx_expect_kept(qvm_cpu, 0x7E, 0x7F);
    }
}

// ---- flag tests, lone returns, tables held as functions -------------------------------

TEST_F(Fe, FlagTestsGiveNAndZOfTheDoneFlag) {
    for (uint32_t entry : {0x006EAAu, 0x0072F6u})
        for (uint16_t v : {0x0000, 0x0001, 0x8000}) {
            SetUp();
            poke(0x901E92, v);
            hx_fill_registers(qvm_cpu);
            // V and C are set beforehand so that the zeros expected below prove the routine clears
            // them, as a 68000 tst does.
            qvm_cpu.r[QV_V] = 1;
            qvm_cpu.r[QV_C] = 1;
            hx_result r = run(entry);
            EXPECT_EQ(qvm_cpu.r[QV_Z], v == 0);
            EXPECT_EQ(qvm_cpu.r[QV_N], v >= 0x8000);
            EXPECT_EQ(qvm_cpu.r[QV_V], 0);
            EXPECT_EQ(qvm_cpu.r[QV_C], 0);
            EXPECT_EQ(r.insns, 3);
            EXPECT_TRUE(written().empty());
            hx_expect_kept(qvm_cpu, 0xFF, 0x7F);
        }
}

TEST_F(Fe, HandlerTablesReachTheirLoneReturnsAndStepRoutinesThroughTheROM) {
    // master_adjust_table_a: four entries; entries 0 and 3 are the rts at
    // its end, 1 and 2 the adjusters. A screen calls entry (code & 3).
    const uint32_t entries[4] = {0x0068DE, 0x0068E0, 0x00692C, 0x0068DE};
    for (uint32_t i = 0; i < 4; i++) rom_l(0x0068CE + 4 * i, entries[i]);
    // 0x4E75 is the 68000 rts. It sits directly after the four longs, at 0x0068CE + 16.
    rom_w(0x0068DE, 0x4E75);
    for (uint32_t i = 0; i < 4; i++) {
        SetUp();
        for (uint32_t k = 0; k < 4; k++) rom_l(0x0068CE + 4 * k, entries[k]);
        rom_w(0x0068DE, 0x4E75);
        poke(OPTION, 0x0006);
        // Takes the address out of the ROM table and runs it, so the table entry and the routine
        // registered at that address are tested together.
        hx_result r = run(hx_peek(BOARD_MASTER, 0x0068CE + 4 * i, 4));
        // Starting at 6, one step either way stays within the limits 5 and 8, so entries 1 and 2
        // give 7 and 5 and the lone returns leave 6.
        EXPECT_EQ(peek(OPTION), i == 1 ? 7 : i == 2 ? 5 : 6) << i;
        if (i == 0 || i == 3) {
            EXPECT_EQ(r.insns, 1);
        }
    }
    // The plain lone returns.
    for (uint32_t a : {0x007538u, 0x0077F0u, 0x0073DEu, 0x007ACEu}) {
        hx_result r = run(a);
        EXPECT_EQ(r.insns, 1) << std::hex << a;
    }
}

TEST_F(Fe, TableFunctionsThatFallOffTrapFatallyWhenCalled) {
    // master_choice_table_b: three ori.b #n,d0 words, then past its end.
    for (uint32_t i = 0; i < 4; i++) rom_l(0x006FF2 + 4 * i, 0x00007002 + 0x3E * (i == 2));
    // Run with hx_run, since execution leaves the table's end and never returns.
    hx_result r = hx_run(qvm_rt, 0x006FF2, {.on_yield = {}, .sp = SP});
    EXPECT_EQ(r.fatal, 5);
    // master_choice_none_b: moveq #2,d0 and the rts.
    SetUp();
    // This word is also the low half of the table's fourth long, 0x00007002 at 0x006FFE. Read as
    // an instruction it is moveq #2,d0, and the address it forms in the table is that of the rts
    // behind it.
    rom_w(0x007000, 0x7002);
    rom_w(0x007002, 0x4E75);
    hx_result n = run(0x007000);
    EXPECT_EQ(qv_d(qvm_cpu, 0), 2u);
    EXPECT_EQ(n.insns, 2);
}

}  // namespace

}  // namespace fe_helpers_test
