// Hit processing: synthetic damage tables whose words name their table, row
// and column, records with hit bits, and the callees stubbed (the flash and
// fixed display-list entries, the rotation-table lookup of the knockback).
#include "tests/master/play/hits_fixture.h"

namespace hits_test {

namespace {

using namespace hf;

// Runs the hit routine on an emulated board and judges it by the words it leaves in memory. The
// damage tables in ROM hold words that name their own table, row and column, so the amount taken
// from the timer word tells which entry was read. A test starts from a fresh board, places records
// with hit bits, sets the mode words and calls the routine once per frame. Hold, spare and guard
// counts and the view sequences live in board memory and carry over between calls, so tests of
// timing repeat the call without a fresh board in between.
constexpr uint32_t HITS = 0x024894, KNOCK = 0x02579C;
// TIMER is the word the damage is subtracted from, read as signed: once negative, a call examines
// no record. HOLD keeps pass two off after a pass-one hit. SEQ_A and SEQ_B count down, and the
// step taken leaves its table word in SEQ_WORD.
constexpr uint32_t TIMER = 0x901D02, GUARD = 0x901D66, HOLD = 0x1009D4, SPARE = 0x1009D2, SEQ_A = 0x104500,
                   SEQ_B = 0x104502, SEQ_WORD = 0x104504, FOUND = 0x10CFAE, BITS = 0x100870;
// Free ROM areas for the four tables that the routine reaches through pointers instead of at a
// fixed address.
constexpr uint32_t PTR_A = 0x0C0000, PTR_B = 0x0C0100, PTR_C = 0x0C0200, PTR_D = 0x0C0300;
constexpr uint16_t ROW = 2;

// A row table whose word at row r, column byte c is tag * 0x100 + r * 0x10 + c.
void row_table(uint32_t t, uint16_t tag) {
    // A row is 16 bytes and the column is a byte offset, so it steps by 2 and ends at 0xE. Tag 3,
    // row 2, column 6 holds 0x326.
    for (uint16_t r = 0; r < 4; r++)
        for (uint16_t col = 0; col < 16; col += 2) hx_rom_w16(BOARD_MASTER, t + 16 * r + col, uint16_t(tag * 0x100 + r * 0x10 + col));
}
// The word expected from a table at the row under test: value(1, 6) is 0x126.
uint16_t value(uint16_t tag, uint16_t col) { return uint16_t(tag * 0x100 + ROW * 0x10 + col); }

class Hits : public ::testing::Test {
protected:
    void SetUp() override { fresh(); }
    // Static and separate from SetUp so that a test can loop over cases, each from a clean board.
    // Anything a test places earlier has to be placed again after it.
    static void fresh() {
        // The knockback is registered along with the hit routine, so a pass-one hit runs through
        // it down to the stubbed lookup, which answers with a computed direction.
        setup({HITS, KNOCK}, {{LOOKUP, lookup_unit}});
        row_table(0x024CD4, 1);
        row_table(PTR_A, 2);
        row_table(0x024F44, 3);
        row_table(0x024FA4, 4);
        row_table(PTR_B, 5);
        row_table(PTR_C, 6);
        row_table(0x025424, 7);
        row_table(0x0254B4, 8);
        row_table(PTR_D, 9);
        // The pointer tables hold longs, so a selector word of 2 picks the entry 8 bytes in and 1
        // the entry 4 bytes in.
        hx_rom_l(BOARD_MASTER, 0x024D44 + 8, PTR_A);   // word 0x9002AA = 2
        hx_rom_l(BOARD_MASTER, 0x025004 + 4, PTR_B);   // word 0x9002AC = 1
        hx_rom_l(BOARD_MASTER, 0x025214 + 4, PTR_C);
        hx_rom_l(BOARD_MASTER, 0x025514 + 4, PTR_D);
        // Sized for the longest index the tests see: a new hit leaves sequence A at 23 and
        // sequence B at 15, the last entries of 24 and 16.
        for (uint16_t k = 0; k < 24; k++) hx_rom_w16(BOARD_MASTER, 0x0258A2 + 2 * k, uint16_t(0xA00 + k));
        for (uint16_t k = 0; k < 16; k++) hx_rom_w16(BOARD_MASTER, 0x025922 + 2 * k, uint16_t(0xB00 + k));
        set_w(0x900210, ROW);
        set_w(0x9002AA, 2);
        set_w(0x9002AC, 1);
        // Offset of the first record. The word at 0x900A00 is the record count less one: 0 stops
        // after 0x1000, 1 goes on to 0x1100.
        set_w(0x900A10, 0x1000);
        set_w(0x900A00, 0);
        // Offset of the record used in single-target mode, which is why those tests place theirs
        // at 0x0200.
        set_w(0x900216, 0x0200);
        // Lets hits do damage; at 0 a hit is still marked but takes nothing from the timer word.
        set_w(0x100964, 1);
        set_w(SPARE, 8);
    }
    // A record at offset o with hit bits.
    static void record(uint32_t o, uint16_t hit_bits, uint16_t state = 2) {
        set_w(rec(o, 20), state);
        // 0x20 and 0x40 mark a pass-one hit and 0x04 a pass-two hit, while 0x80 takes the
        // direction from +52 instead of +28. The bits outlast a call, so running again counts the
        // same hit again.
        set_w(rec(o, 22), hit_bits);
    }
    static void run() { hx_run_returning(qvm_rt, HITS, SP); }
};

struct column_case {
    uint16_t timer;
    uint16_t col;
};

TEST_F(Hits, PassOneTakesTheColumnFromTheTimerWordAndTheRowFromTheArena) {
    // The column follows the high byte of 0x1000 minus the timer word, made even and held to 0 to
    // 0xE. 0x0900 leaves 0x0700, so 7 becomes 6; 0x1FFF goes negative and gives 0; 0x0000 gives
    // 0x10, held to 0xE.
    const column_case cases[] = {
        {0x1000, 0}, {0x1FFF, 0}, {0x0FFF, 0}, {0x0900, 6}, {0x0100, 0xE}, {0x0000, 0xE},
    };
    for (const column_case& k : cases) {
        fresh();
        record(0x1000, 0x20);
        set_w(TIMER, k.timer);
        run();
        // Pass one does not stop at zero: a timer word of 0 loses 0x12E and becomes 0xFED2.
        EXPECT_EQ(w(TIMER), uint16_t(k.timer - value(1, k.col))) << std::hex << k.timer;
    }
    // The table chosen by 0x9002AA when 0x902014 is set.
    fresh();
    record(0x1000, 0x40);
    // The timer word matches the 0x0900 case above, so the column stays 6 and just the table
    // changes: 0x0900 - 0x226 = 0x06DA.
    set_w(0x902014, 1);
    set_w(TIMER, 0x0900);
    run();
    EXPECT_EQ(w(TIMER), uint16_t(0x0900 - value(2, 6)));
}

TEST_F(Hits, APassOneHitStartsItsEffectsAndKnocksTheVehicleBack) {
    record(0x1000, 0x20);
    set_w(TIMER, 0x1000);
    run();
    // HOLD and SEQ_A are stepped in the same call that starts them, so they already read 59 and 23
    // here.
    for (auto [a, v] : std::initializer_list<std::pair<uint32_t, uint16_t>>{
             {0x906D20, 1}, {0x1009DC, 8}, {0x902700, 30}, {0x901AF0, 0x1000}, {0x902706, 46}, {0x902708, 46},
             {0x102080, 1}, {0x901D44, 1}, {0x1009DE, 120}, {HOLD, 59}, {SEQ_A, 23}, {SEQ_WORD, 0xA00 + 23}})
        EXPECT_EQ(w(a), v) << std::hex << a;
    // The record's direction word was left at 0, hence angle 0 for the lookup. The order matters
    // too: the knockback comes before the flash of the tail.
    EXPECT_TRUE(hx_calls_match({{LOOKUP, {{HX_D0, 0, HX_W}}}, {FLASH}}));
    EXPECT_EQ(w(0x100204), 0xFFFE);
}

TEST_F(Hits, LaterRecordsOfAPassSeeTheTimerWordTheEarlierOnesLeft) {
    // The first hit takes the timer word to -0x7000 or -0x6FFF: the second
    // takes the first column (the 16-bit column term is negative) or the last.
    for (auto [first, col] : std::initializer_list<std::pair<uint16_t, uint16_t>>{{0x7100, 0}, {0x70FF, 0xE}}) {
        fresh();
        set_w(0x900A00, 1);
        record(0x1000, 0x20);
        record(0x1100, 0x20);
        // A timer word of 0x0100 selects column 0xE, so this is the damage of the first hit.
        // 0x0100 - 0x7100 is 0x9000, and 0x1000 - 0x9000 is 0x8000, negative, so column 0. With
        // 0x70FF the same steps give 0x7FFF, held to column 0xE.
        hx_rom_w16(BOARD_MASTER, 0x024CD4 + 16 * ROW + 0xE, first);
        set_w(TIMER, 0x0100);
        run();
        // In the 0xE case the second hit reads the overwritten word again, so the same amount
        // comes off twice; column 0 still holds 0x120.
        uint16_t second = col == 0 ? value(1, 0) : first;
        EXPECT_EQ(w(TIMER), uint16_t(0x0100 - first - second)) << std::hex << first;
        EXPECT_EQ(w(0x901AF0), 0x1100) << "the last hit of the pass";
    }
}

struct single_case {
    uint16_t mode;   // word 0x902010
    int16_t sum;
    uint16_t tag;
    uint16_t col;
};

TEST_F(Hits, SingleTargetModeTakesTheColumnFromTheSumAndItsSign) {
    // The sign of the sum picks the table and the high byte of its magnitude the column, made even
    // and held to 0xE: 0x0500 gives 4. -0x8000 has no positive 16-bit counterpart and still has to
    // end in the last column. Zero counts as positive.
    const single_case cases[] = {
        {0, 0x0300, 3, 2},  {0, -0x0300, 4, 2},  {0, -0x8000, 4, 0xE}, {0, 0x2000, 3, 0xE}, {0, 0, 3, 0},
        {1, 0x0500, 5, 4},  {1, -0x0500, 6, 4},  {1, -0x7000, 6, 0xE},
    };
    for (const single_case& k : cases) {
        fresh();
        set_w(0x902012, 1);
        set_w(0x902010, k.mode);
        record(0x0200, 0x60);
        record(0x1000, 0x60);   // not examined in single-target mode
        // The sum is split over two words so that both must be added. For a sum of 0 the first
        // word alone is -5 and would pick the negative table.
        set_w(0x100930, uint16_t(k.sum - 5));
        set_w(0x100934, 5);
        // Above 0x1000 the timer word itself would select column 0, so any other column here must
        // come from the sum.
        set_w(TIMER, 0x4000);
        run();
        EXPECT_EQ(w(TIMER), uint16_t(0x4000 - value(k.tag, k.col))) << k.mode << " " << k.sum;
        EXPECT_EQ(w(0x901AF0), 0x0200);
    }
}

struct factor_case {
    uint16_t angle;      // +28, or +52 with bit 7 of +22
    bool bit7;
    uint16_t cls;        // +22 AND 0x60
    uint16_t damage;
};

TEST_F(Hits, DirectionAndRangeFactorsScaleTheDamageAndAZeroFactorLeavesIt) {
    // Factors: sector k (centred on a relative angle of 0x8000 + 0x1000 k)
    // 0x8000 + 0x100 k, sector 8 zero; ranges 1-3: 0x4000, 0xC000, 0.
    for (uint16_t k = 0; k < 16; k++) hx_rom_w16(BOARD_MASTER, 0x025774 + 2 * k, k == 8 ? 0 : uint16_t(0x8000 + 0x100 * k));
    hx_rom_w16(BOARD_MASTER, 0x025794 + 2, 0x4000);
    hx_rom_w16(BOARD_MASTER, 0x025794 + 4, 0xC000);
    hx_rom_w16(BOARD_MASTER, 0x025794 + 6, 0);
    // A heading other than 0 makes the sector depend on the record's angle relative to the
    // vehicle, not on the angle itself.
    const uint16_t heading = 0x1234, d = value(1, 0);
    // A factor is a fraction of 0x10000, with the upper word of the product kept: 0x120 times
    // 0x8000 gives 0x90. Zero means no scaling, not no damage.
    auto scale = [](uint32_t v, uint32_t f) { return f ? uint16_t((v * f) >> 16) : uint16_t(v); };
    // First case: relative angle 0x8000, sector 0, range 1, so 0x120 becomes 0x90, then 0x24. The
    // second, 0x77FF, is the last angle of sector 15: 0xA0, then 0x78. The third, 0x8800, is the
    // first of sector 1 and gives 0x91, which the zero range factor leaves. In the fourth both
    // factors are zero and 0x120 stays.
    const factor_case cases[] = {
        {uint16_t(heading + 0x8000), false, 0x20, scale(scale(d, 0x8000), 0x4000)},
        {uint16_t(heading + 0x77FF), true, 0x40, scale(scale(d, 0x8F00), 0xC000)},
        {uint16_t(heading + 0x8800), false, 0x60, scale(d, 0x8100)},
        {uint16_t(heading + 0x0000), true, 0x60, d},
    };
    for (const factor_case& k : cases) {
        SetUp();
        // The factors have to go in after SetUp, which starts a new board for each case.
        for (uint16_t s = 0; s < 16; s++) hx_rom_w16(BOARD_MASTER, 0x025774 + 2 * s, s == 8 ? 0 : uint16_t(0x8000 + 0x100 * s));
        hx_rom_w16(BOARD_MASTER, 0x025794 + 2, 0x4000);
        hx_rom_w16(BOARD_MASTER, 0x025794 + 4, 0xC000);
        set_w(0x100106, heading);
        record(0x1000, uint16_t(k.cls | (k.bit7 ? 0x80 : 0)));
        set_w(rec(0x1000, k.bit7 ? 52 : 28), k.angle);
        set_w(rec(0x1000, k.bit7 ? 28 : 52), uint16_t(k.angle + 0x4000));   // the other word is not read
        set_w(TIMER, 0x1000);
        run();
        EXPECT_EQ(uint16_t(0x1000 - w(TIMER)), k.damage) << std::hex << k.angle;
    }
}

TEST_F(Hits, WithoutDamageAHitStillMarksAndAGuardEndsInsteadOfTheKnockback) {
    for (int guard : {0, 1}) {
        fresh();
        record(0x1000, 0x20);
        set_w(TIMER, 0x1000);
        if (guard) {
            set_w(GUARD, 8);
            set_w(0x102306, 1);
        } else {
            // Switches off the damage without a guard, so the knockback and view sequence A still
            // run.
            set_w(0x100964, 0);
        }
        run();
        EXPECT_EQ(w(TIMER), 0x1000) << guard;
        for (uint32_t a : {0x906D20u, 0x1009DCu, 0x902700u}) EXPECT_TRUE(writes(a).empty()) << std::hex << a;
        EXPECT_EQ(w(0x901AF0), 0x1000);
        EXPECT_EQ(w(0x902706), 46);
        EXPECT_EQ(w(0x1009DE), 120);
        EXPECT_EQ(w(HOLD), 59);
        EXPECT_EQ(hx_calls_to(LOOKUP), guard ? 0 : 1) << "knockback only without a guard";
        EXPECT_EQ(w(SEQ_A), guard ? 0 : 23) << "view sequence A only without a guard";
        if (guard) {
            // A pass-one hit ends the guard at once, whatever was left of it: 8 goes straight to
            // 0. A pass-two hit takes one unit.
            EXPECT_EQ(w(GUARD), 0);
            EXPECT_EQ(w(0x102306), 0);
            // The long 0x00130000 as the dual-port RAM keeps it: the odd bytes.
            EXPECT_EQ(dp(0xA00434), 0x13);
            EXPECT_EQ(dp(0xA00436), 0x00);
            EXPECT_EQ(writes(0xA00434), std::vector<uint32_t>{0x00130000});
            EXPECT_EQ(w(0x10099A), 3) << "4, lowered by the tail";
            EXPECT_EQ(w(BITS) & 0x0800, 0x0800);
        }
    }
}

TEST_F(Hits, PassTwoIsHeldSixtyFramesAfterAPassOneHit) {
    // Both passes are asked for in one call. Pass one sets the hold before pass two is reached, so
    // the 0x04 bit has no effect yet.
    record(0x1000, 0x24);
    set_w(TIMER, 0x1000);
    run();
    EXPECT_EQ(w(TIMER), uint16_t(0x1000 - value(1, 0))) << "only the pass-1 hit";
    EXPECT_TRUE(writes(0x102018).empty());
    // With the pass-one bit gone the hold is not started again, and the following calls can count
    // it down from 59.
    set_w(rec(0x1000, 22), 4);
    for (int frame = 1; frame <= 59; frame++) {
        run();
        ASSERT_TRUE(writes(0x102018).empty()) << frame;
    }
    EXPECT_EQ(w(HOLD), 0);
    run();
    EXPECT_EQ(writes(0x102018).size(), 1u) << "the 60th frame after the hit";
    EXPECT_EQ(w(0x906D22), 1);
    EXPECT_EQ(w(0x902900), 10);
    EXPECT_EQ(w(0x1009D6), 3) << "4, lowered by the tail";
    EXPECT_EQ(hx_calls_to(FIXED_B3), 1);
    // Sequence A of the first hit ran out after 23 further calls; while running it would have
    // ended B.
    EXPECT_EQ(w(SEQ_B), 15);
    EXPECT_EQ(w(SEQ_WORD), 0xB00 + 15);
}

TEST_F(Hits, PassTwoSpareCountKeepsTheTimerAtZeroEightTimes) {
    // The same damage in all columns of the row, so the result does not depend on how the timer
    // word moves.
    for (uint16_t col = 0; col < 16; col += 2) hx_rom_w16(BOARD_MASTER, 0x025424 + 16 * ROW + col, 0x100);
    record(0x1000, 0x04);
    set_w(TIMER, 0x80);
    for (int hit = 1; hit <= 8; hit++) {
        run();
        // 0x80 - 0x100 is negative, so one spare is used and the timer word is put back to 0. The
        // later hits start from 0 and do the same until the spares are gone.
        ASSERT_EQ(w(TIMER), 0) << hit;
        ASSERT_EQ(w(SPARE), 8 - hit);
    }
    run();
    EXPECT_EQ(w(TIMER), 0xFF00) << "the ninth stays negative";
    EXPECT_EQ(w(SPARE), 0xFFFF);
    size_t calls = hx_calls.size();
    run();
    EXPECT_EQ(w(TIMER), 0xFF00) << "a negative timer word: no record examined";
    EXPECT_TRUE(hx_calls_match({{FLASH}}, {.from = calls}));
}

TEST_F(Hits, PassTwoSingleTargetColumnHasNoUpperLimit) {
    set_w(0x902012, 1);
    // The high byte is cut to its even low bits and not held at 0xE: 0x1001 gives 0x10 and wraps
    // to column 0, 0x0F01 gives 0xE and 0x0301 gives 2.
    for (auto [v930, mode, tag, col] : std::initializer_list<std::tuple<uint16_t, uint16_t, uint16_t, uint16_t>>{
             {0x1001, 0, 8, 0}, {0x0F01, 0, 8, 0xE}, {0x0000, 0, 8, 0}, {0x0301, 1, 9, 2}}) {
        fresh();
        set_w(0x902012, 1);
        set_w(0x902010, mode);
        record(0x0200, 0x04);
        set_w(0x100930, v930);
        set_w(TIMER, 0x4000);
        run();
        EXPECT_EQ(w(TIMER), uint16_t(0x4000 - value(tag, col))) << std::hex << v930;
    }
}

TEST_F(Hits, APassTwoHitUsesOneUnitOfTheGuard) {
    for (uint16_t guard : {1, 2}) {
        fresh();
        record(0x1000, 0x04);
        set_w(TIMER, 0x1000);
        set_w(GUARD, guard);
        set_w(0x102306, 1);
        run();
        EXPECT_EQ(w(TIMER), 0x1000) << "no damage while a guard runs";
        // From 2 the guard goes on and its flag stays set. From 1 it ends, which clears the flag,
        // writes the long to the dual-port RAM and starts 0x10099A.
        EXPECT_EQ(w(GUARD), guard - 1);
        EXPECT_EQ(w(0x102306), guard == 1 ? 0 : 1);
        EXPECT_EQ(writes(0xA00434).size(), guard == 1 ? 1u : 0u);
        EXPECT_EQ(w(0x10099A), guard == 1 ? 3 : 0);
        EXPECT_EQ(w(SEQ_B), 0) << "no view sequence B while a guard runs";
        EXPECT_EQ(w(0x102018), 1);
    }
}

TEST_F(Hits, ANegativeTimerWordRunsOnlyTheTail) {
    record(0x1000, 0x24);
    set_w(TIMER, 0x8000);
    // Must come out unchanged: the hold is counted down on the way to pass two, not in the tail.
    set_w(HOLD, 5);
    set_w(0x1009D6, 2);
    set_w(0x10099A, 1);
    // Bits 0 and 10 start set next to bit 11 and have to survive both calls.
    set_w(BITS, 0x0801 | 0x0400);
    set_w(FOUND, 1);
    hx_result r = hx_run_returning(qvm_rt, HITS, SP);
    EXPECT_EQ(w(HOLD), 5);
    EXPECT_EQ(w(0x1009D6), 1);
    EXPECT_EQ(w(0x901D44), 0);
    EXPECT_EQ(w(0x10099A), 0);
    EXPECT_EQ(w(BITS), 0x0C01) << "bit 11 set while 0x10099A ran";
    EXPECT_TRUE(hx_calls_match({{FLASH}}));
    // 3 to the tail, the flash call and its stub, 3 for 0x1009D6, 2 + 2
    // idle view sequences, 7 for the found word and bit 11, 2 to the rts.
    EXPECT_EQ(r.insns, 3 + 2 + 3 + 2 + 2 + 7 + 2);
    run();
    EXPECT_EQ(w(BITS), 0x0401) << "bit 11 cleared once 0x10099A is 0";
}

TEST_F(Hits, ViewSequenceAStepsFromItsTableAndEndsSequenceB) {
    // Negative, so the calls below run just the tail and the sequences step without new hits.
    set_w(TIMER, 0x8000);
    set_w(SEQ_A, 3);
    set_w(SEQ_B, 5);
    run();
    EXPECT_EQ(w(SEQ_A), 2);
    EXPECT_EQ(w(SEQ_B), 0);
    // The count is lowered first and then used as the index: 3 becomes 2 and entry 2 is read.
    EXPECT_EQ(w(SEQ_WORD), 0xA02);
    run();
    EXPECT_EQ(w(SEQ_WORD), 0xA01);
    set_w(SEQ_A, 0);
    // Set again because the steps of A cleared it; with A at 0, B gets its turn.
    set_w(SEQ_B, 5);
    run();
    EXPECT_EQ(w(SEQ_B), 4);
    EXPECT_EQ(w(SEQ_WORD), 0xB04);
    // A pass-1 hit while B runs starts A, whose first step ends B.
    set_w(TIMER, 0x1000);
    record(0x1000, 0x20);
    run();
    EXPECT_EQ(w(SEQ_A), 23);
    EXPECT_EQ(w(SEQ_B), 0);
    EXPECT_EQ(w(SEQ_WORD), 0xA00 + 23);
}

TEST_F(Hits, KnockbackSetsTheVelocityFromTheHitDirection) {
    for (bool bit7 : {false, true}) {
        fresh();
        set_w(rec(0x1000, 22), bit7 ? 0x80 : 0);
        set_w(rec(0x1000, 28), 0x4000);
        set_w(rec(0x1000, 52), 0x2000);
        set_w(0x100880, 0xFFFF);
        qv_set_a(qvm_cpu, 2, REC);
        // The knockback takes the record base in A2 and the record offset in D4, set by hand here
        // because no hit routine runs before it.
        qv_set_d(qvm_cpu, 4, 0x1000u);
        hx_run_returning(qvm_rt, KNOCK, SP);
        // At 0x4000 the sine is 32767 and the cosine 0, so the words are -4095 and 0. At 0x2000
        // both are 23170, giving -2896 and 2896. The shift keeps the sign.
        uint32_t u = unit(bit7 ? 0x2000 : 0x4000);
        EXPECT_EQ(w(0x101A02), uint16_t(int16_t(u) >> 3)) << bit7;
        EXPECT_EQ(w(0x101A00), uint16_t(-(int16_t(u >> 16) >> 3)));
        EXPECT_EQ(w(0x101A04), uint16_t(0x03E0 - 0x01F0));
        EXPECT_EQ(w(0x100204), 0xFFFE);
        EXPECT_EQ(qv_a(qvm_cpu, 2), REC);
    }
}

}  // namespace

}  // namespace hits_test
