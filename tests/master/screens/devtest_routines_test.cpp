// The developer test routines: the words reset, the exit lines and page 5's
// sound routines, the sprite-size reader, the dead zone, page 4's countdown
// and calibration save, the steppers, move handlers and view clamps as
// tables of cases, and the two DSP-list writers.
#include "tests/master/screens/devtest_fixture.h"

namespace devtest_routines_test {

namespace {

using dt::run;
using dt::written;
using mt::set_l;
using mt::set_w;
using mt::w;

// The tests set the whole word, so they can fill the high byte and show that the routines ignore
// it.
constexpr uint32_t PRESSED = 0x100A12;   // the routines read its low byte 0x100A13
constexpr uint32_t LIST_PTR = 0x100824;

class DevRoutines : public ::testing::Test {
protected:
    // Called again by some tests inside their loops, to give each case a fresh machine with the
    // routines registered.
    void SetUp() override {
        hx_fresh();
        ASSERT_TRUE(dt::register_routines());
    }
    // Runs a routine with the registers filled; checks the registers it
    // must keep (bit n of the masks: Dn / An kept; A7 is the driver's).
    hx_result run_keeping(uint32_t entry, unsigned d_kept, unsigned a_kept) {
        // The fill gives each register a known pattern, so a changed register shows even if the
        // routine puts back a plausible value such as zero.
        hx_fill_registers(qvm_cpu);
        hx_result r = run(entry);
        // Bit 7 of the address mask is dropped here, which lets callers pass 0xFF for a routine
        // that keeps everything.
        hx_expect_kept(qvm_cpu, d_kept, a_kept & 0x7F);
        return r;
    }
    // The logged writes of one size to one address, in order.
    std::vector<uint32_t> writes(uint32_t addr, int size) {
        // The size is part of the match: a long stored as two words would not be found as one
        // write of size 4, which matters where a single long access is expected.
        std::vector<uint32_t> v;
        for (const hx_write_rec& r : hx_writes)
            if (r.addr == addr && r.size == size) v.push_back(r.value);
        return v;
    }
};

TEST_F(DevRoutines, WordsResetSetsTheStartValuesAndLeavesTheCursorAnd0x902210And0x902214) {
    // The fill covers the whole block, so words that are cleared, set or left alone can be told
    // apart afterwards.
    for (uint32_t a = 0x902200; a < 0x902320; a += 2) set_w(a, 0x5A5A);
    // This word lies outside the filled block but is reset too, so it needs its own fill.
    set_w(0x901C38, 0x5A5A);
    // Drops what was logged up to here, leaving the routine's own writes for the comparison at the
    // end.
    hx_writes.clear();
    run_keeping(0x002C82, 0xFF, 0xFF);
    const uint32_t zero[] = {0x902204, 0x902206, 0x902208, 0x90220A, 0x90220C, 0x90220E, 0x902212,
                             0x902216, 0x902218, 0x90221A, 0x90221C, 0x90221E, 0x902300, 0x902302,
                             0x902304, 0x902306, 0x902308, 0x902316, 0x902318, 0x90231A, 0x90230C,
                             0x90230E, 0x902310, 0x902312, 0x902314, 0x901C38};
    // Starts with the three words that get a value other than zero; the loop adds the cleared
    // ones. The comparison at the end then fails on a missing write and on an extra one.
    std::set<uint32_t> expect{0x902202, 0x90231C, 0x90230A};
    for (uint32_t a : zero) {
        EXPECT_EQ(w(a), 0) << std::hex << a;
        expect.insert(a);
    }
    EXPECT_EQ(w(0x902202), 0x180);
    EXPECT_EQ(w(0x90231C), 0x40);
    EXPECT_EQ(w(0x90230A), 0x400);
    // Page 0 calls this reset before it reads the menu table with the cursor at 0x902200, so
    // clearing the cursor here would open entry 0 whatever was selected.
    for (uint32_t a : {0x902200, 0x902210, 0x902214}) EXPECT_EQ(w(a), 0x5A5A) << std::hex << a;
    EXPECT_EQ(written(), expect);
}

TEST_F(DevRoutines, SelectLinesSetOrClearTheLeaveFlagsAndStopTheSoundSlots) {
    struct k_t {
        uint32_t entry;
        bool select;
        std::vector<std::pair<uint32_t, uint32_t>> longs;   // slot, value written
        uint32_t flag;
        int flag_after;                                     // -1: not written
    };
    // The entries differ in what happens without a press. 0x003804 clears the flag either way,
    // which cancels a leave still pending on page 5, while the other three touch their flag only
    // on select. Of the four, the two page 5 routines also write zero to the sound slots.
    const k_t cases[] = {
        {0x002F5E, true, {}, 0x10C012, 0xFFFF},
        {0x002F5E, false, {}, 0x10C012, -1},
        {0x00326E, true, {}, 0x10C014, 0xFFFF},
        {0x00326E, false, {}, 0x10C014, -1},
        {0x003804, true, {{0xA00820, 0}, {0xA00420, 0}}, 0x10C02E, 0},
        {0x003804, false, {}, 0x10C02E, 0},
        {0x00382E, true, {{0xA00820, 0}, {0xA00420, 0}}, 0x10C02E, 0xFFFF},
        {0x00382E, false, {}, 0x10C02E, -1},
    };
    for (const k_t& k : cases) {
        SetUp();
        // A start value that no case expects as a result, so an unwritten flag can be recognised.
        set_w(k.flag, 0x1234);
        // 0xFF10 has the select bit and 0xFFEF has every bit except it. The routines must
        // therefore test bit 4 alone and not the byte as a whole.
        set_w(PRESSED, k.select ? 0xFF10 : 0xFFEF);
        hx_writes.clear();
        run_keeping(k.entry, 0xFF, 0xFF);
        std::set<uint32_t> expect;
        for (auto [slot, v] : k.longs) {
            // The vector has one element, so a slot written twice, or in two halves, fails.
            EXPECT_EQ(writes(slot, 4), std::vector<uint32_t>{v}) << std::hex << k.entry;
            expect.insert(slot);
        }
        EXPECT_EQ(w(k.flag), k.flag_after < 0 ? 0x1234 : k.flag_after) << std::hex << k.entry << " " << k.select;
        if (k.flag_after >= 0) expect.insert(k.flag);
        EXPECT_EQ(written(), expect) << std::hex << k.entry;
    }
}

TEST_F(DevRoutines, SoundRequestsPostTheCodeAbove0x0040) {
    for (auto [entry, code, slot] : {std::tuple{0x003858u, 0x902216u, 0xA00820u}, std::tuple{0x00386Cu, 0x902218u, 0xA00420u}}) {
        // The code goes into the high word and 0x0040 into the low word, so 0x0023 is posted as
        // the single long 0x00230040.
        set_w(code, 0x0023);
        hx_writes.clear();
        // Mask 0xFE leaves D0 out, as the long is built there before it is stored.
        hx_result r = run_keeping(entry, 0xFE, 0xFF);
        EXPECT_EQ(writes(slot, 4), std::vector<uint32_t>{0x00230040u});
        EXPECT_EQ(qv_d(qvm_cpu, 0), 0x00230040u) << "all of D0";
        EXPECT_EQ(written(), std::set<uint32_t>{slot});
        EXPECT_EQ(r.insns, 5);
    }
}

TEST_F(DevRoutines, SpriteSizeTakesTheNibblesOfTheEntryByteAndCountsZeroAs16) {
    struct k_t {
        uint16_t cursor, entry_word, w, h;
    };
    // The low byte decides: its high nibble times 16 is the width and its low nibble times 16 the
    // height. 0xAB3A gives 0x30 and 0xA0, whatever the upper byte holds, and a zero nibble gives
    // 0x100. Cursor 0x1000 scales to 0x8000, which counts as a negative word offset, so the
    // address falls below the table.
    const k_t cases[] = {
        {7, 0x1200, 0x100, 0x100}, {7, 0xAB3A, 0x30, 0xA0}, {7, 0x00F0, 0xF0, 0x100},
        {0x07FF, 0x000F, 0x100, 0xF0}, {0x1000, 0x3A3A, 0x100, 0x100},   // 0x6FC002: unmapped, reads 0
    };
    for (const k_t& k : cases) {
        SetUp();
        set_w(0x100C20, k.cursor);
        // For cursor 0x1000 the word is placed at entry 0. If the routine masked the cursor it
        // would find 0x3A3A there and give 0x30 and 0xA0 instead of 0x100 twice.
        hx_poke(BOARD_MASTER, 0x704002 + 8 * uint32_t(k.cursor & 0x0FFF), 2, k.entry_word);
        hx_writes.clear();
        run_keeping(0x002F74, 0xFC, 0xFE);
        EXPECT_EQ(w(0x90220A), k.w) << std::hex << k.cursor << " " << k.entry_word;
        EXPECT_EQ(w(0x90220C), k.h) << std::hex << k.cursor << " " << k.entry_word;
        EXPECT_EQ(written(), (std::set<uint32_t>{0x90220A, 0x90220C}));
        // A0 keeps the table base; the cursor offset and the 2 bytes to the word are added in the
        // address, not in the register.
        EXPECT_EQ(qv_a(qvm_cpu, 0), 0x704000u);
        EXPECT_EQ(qv_d(qvm_cpu, 0) >> 16, 0x1111u);
        EXPECT_EQ(qv_d(qvm_cpu, 1) >> 16, 0x2222u);
    }
}

TEST_F(DevRoutines, LeverDeadZoneZeroesBelow16AndPassesTheRest) {
    struct k_t {
        uint16_t in, out;
    };
    // The limits are symmetric: 15 and -15 become 0, while 16 and -16 pass. 0x8000 is the value
    // whose negation is itself in 16 bits, so a magnitude taken by negating it stays negative; it
    // must still pass unchanged.
    const k_t cases[] = {{15, 0}, {0xFFF1, 0}, {16, 16}, {0xFFF0, 0xFFF0}, {0x8000, 0x8000}, {0, 0}, {0x7FFF, 0x7FFF}};
    // The condition amounts to i < 7. Each pass shifts the table by one, so every value goes
    // through each of the three inputs, with different neighbours beside it.
    for (size_t i = 0; i + 2 < std::size(cases) + 2; i++) {
        const k_t& a = cases[i % std::size(cases)];
        const k_t& b = cases[(i + 1) % std::size(cases)];
        const k_t& c = cases[(i + 2) % std::size(cases)];
        set_w(0x100AB0, 0x0400);   // input 0 is not read
        set_w(0x100AB2, a.in);
        set_w(0x100AB4, b.in);
        set_w(0x100AB6, c.in);
        hx_writes.clear();
        run_keeping(0x003284, 0xFC, 0xFF);
        EXPECT_EQ(w(0x10C016), a.out) << std::hex << a.in;
        EXPECT_EQ(w(0x10C018), b.out) << std::hex << b.in;
        EXPECT_EQ(w(0x10C01A), c.out) << std::hex << c.in;
        // Three outputs for three inputs: the fourth, at 0x100AB0, must not produce a write of its
        // own.
        EXPECT_EQ(written(), (std::set<uint32_t>{0x10C016, 0x10C018, 0x10C01A}));
    }
}

TEST_F(DevRoutines, CountdownSetsTheSecondsAtCalls61_121_181AndRunsOutAt241) {
    // A non-zero value before the start shows that the start routine clears the done word itself.
    set_w(0x10C02A, 0x5555);
    run_keeping(0x003612, 0xFF, 0xFF);
    EXPECT_EQ(w(0x901F18), 3);
    EXPECT_EQ(w(0x10C028), 1);
    EXPECT_EQ(w(0x10C02A), 0);
    EXPECT_EQ(w(0x10C02C), 0);
    std::vector<int> changes;
    int done_at = 0;
    // Running on past 241 shows that the seconds do not change again right after the countdown has
    // run out.
    for (int call = 1; call <= 250; call++) {
        uint16_t before = w(0x901F18);
        run(0x003632);
        // The start value 3 falls by one at each change, so the four calls leave 2, 1, 0 and -1.
        // The done word is set in the call that reaches -1.
        if (w(0x901F18) != before) changes.push_back(call);
        if (w(0x10C02A) == 0xFFFF && !done_at) done_at = call;
    }
    EXPECT_EQ(changes, (std::vector<int>{61, 121, 181, 241}));
    EXPECT_EQ(done_at, 241);
    EXPECT_EQ(int16_t(w(0x901F18)), -1);
}

TEST_F(DevRoutines, CalibStartEnteredAtItsTableLongsRunsTheirOriInstructionsFirst) {
    // The two longs read as instructions when execution begins on the table itself, and the code
    // then falls through to 0x003612, which lies directly behind them.
    hx_rom_l(BOARD_MASTER, 0x00360A, 0x003612);   // ori.b #$12,d0
    hx_rom_l(BOARD_MASTER, 0x00360E, 0x003632);   // ori.b #$32,d0
    hx_fill_registers(qvm_cpu);
    qv_set_d<uint32_t>(qvm_cpu, 0, 0x11111101);
    hx_result r = run(0x00360A);
    // Only the low byte changes: 0x01 or 0x12 is 0x13, and 0x13 or 0x32 is 0x33.
    EXPECT_EQ(qv_d(qvm_cpu, 0), 0x11111133u);
    EXPECT_EQ(w(0x10C028), 1);
    // Two instructions from the table and five of the start routine.
    EXPECT_EQ(r.insns, 7);
}

TEST_F(DevRoutines, CalibSaveStoresTheAnalogBytesInNvramAndCalibrationAfterOneWait) {
    // The values cover both ends and both sides of the sign bit. They are expected as 0x0080 and
    // 0x00FF in the words, so the bytes are extended with zeros and not with their sign.
    const uint8_t in[4] = {0x80, 0x7F, 0x00, 0xFF};
    for (int k = 0; k < 4; k++) mt::dp(0xA00010 + 2 * k, in[k]);
    hx_writes.clear();
    run_keeping(0x003664, 0xFE, 0xFF);
    std::set<uint32_t> expect{0x1E6000};
    for (uint32_t k = 0; k < 4; k++) {
        EXPECT_EQ(writes(0x180040 + 2 * k, 2), std::vector<uint32_t>{in[k]}) << k;
        // Each byte uses one word of the address range, so offset 0x40 from 0x180000 is byte 32 of
        // the image.
        EXPECT_EQ(board_mem.nvram[32 + k], in[k]) << "NVRAM image byte " << 32 + k;
        EXPECT_EQ(w(0x9002C0 + 2 * k), in[k]) << k;
        expect.insert(0x180040 + 2 * k);
        expect.insert(0x9002C0 + 2 * k);
    }
    EXPECT_EQ(writes(0x1E6000, 2), std::vector<uint32_t>{0}) << "the NVRAM is ready at the first poll";
    EXPECT_EQ(written(), expect);
}

TEST_F(DevRoutines, SteppersWrapAt16BitsAndMaskWhereTheyMask) {
    struct k_t {
        uint32_t entry, word;
        uint16_t from, to;
    };
    // Pairs of entries step the same word up and down. The angle words move by 0x80 and wrap,
    // 0xFF80 to 0 and back, and pass 0x7F80 to 0x8000 without a limit at the sign. 0x901C38 moves
    // by 0x100, 0x901C3A switches between 0 and 1, and 0x100998 counts modulo 4, so 3 goes to 0.
    const k_t cases[] = {
        {0x003914, 0x902246, 0xFF80, 0},      {0x00391E, 0x902246, 0, 0xFF80},
        {0x003928, 0x902244, 0x7F80, 0x8000}, {0x003932, 0x902244, 0x0100, 0x0080},
        {0x003AFC, 0x901C38, 0xFF00, 0},      {0x003B06, 0x901C38, 0, 0xFF00},
        {0x003B10, 0x901C3A, 0, 1},           {0x003B10, 0x901C3A, 1, 0},
        {0x003B20, 0x901C3A, 0, 1},           {0x003B20, 0x901C3A, 1, 0},
        {0x003EDA, 0x100998, 3, 0},           {0x003EDA, 0x100998, 1, 2},
    };
    for (const k_t& k : cases) {
        set_w(k.word, k.from);
        hx_writes.clear();
        run_keeping(k.entry, 0xFF, 0xFF);
        EXPECT_EQ(w(k.word), k.to) << std::hex << k.entry << " " << k.from;
        EXPECT_EQ(written(), std::set<uint32_t>{k.word});
    }
}

TEST_F(DevRoutines, ViewClampsStopAtTheEndTheyStepTowards) {
    struct k_t {
        uint32_t entry, word;
        uint16_t from, to;
    };
    // Each routine checks the end it moves towards and not the other. Stepping down from 0x900
    // gives 0x8FE although the upper end is 0x800. A step that would pass the end lands on it:
    // 0x18 - 0x10 is 8 and becomes 0x10, and 1 - 2 is negative and becomes 0.
    const k_t cases[] = {
        {0x003D30, 0x901E80, 0x7FE, 0x800},  {0x003D30, 0x901E80, 0x800, 0x800},  {0x003D18, 0x901E80, 1, 0},
        {0x003D18, 0x901E80, 0x10, 0xE},     {0x003D30, 0x901E80, 0xFFFE, 0},     {0x003D18, 0x901E80, 0x900, 0x8FE},
        {0x003D4C, 0x901E84, 0x18, 0x10},    {0x003D4C, 0x901E84, 0x30, 0x20},    {0x003D6A, 0x901E84, 0x1FF8, 0x2000},
        {0x003D88, 0x901E82, 3, 2},          {0x003D88, 0x901E82, 4, 2},          {0x003DA4, 0x901E82, 0x5FF, 0x600},
        {0x003DA4, 0x901E82, 0x5FE, 0x600},  {0x003DA4, 0x901E82, 0x100, 0x102},
    };
    for (const k_t& k : cases) {
        set_w(k.word, k.from);
        run_keeping(k.entry, 0xFF, 0xFF);
        EXPECT_EQ(w(k.word), k.to) << std::hex << k.entry << " " << k.from;
    }
}

TEST_F(DevRoutines, MovesAreExact32BitStepsThereAndBack) {
    struct k_t {
        uint32_t entry;
        int32_t dx, dy;
    };
    // The first two entries are exact opposites, and so are the last two, so the position must
    // return to its start without rounding.
    const k_t cases[] = {{0x003C6E, -0x19D91C, -0x12DD5B}, {0x003C84, 0x19D91C, 0x12DD5B},
                         {0x003C9A, 0x10000, -0x10000}, {0x003CB0, -0x10000, 0x10000}};
    // From 0x00120000 the first step crosses zero to 0xFFF826E4, which checks the borrow through
    // the full 32 bits.
    set_l(0x10C030, 0x00120000);
    set_l(0x10C034, 0xFFFF8000);
    for (const k_t& k : cases) {
        // Read anew for each case, because the moves add up from one entry to the next.
        uint32_t x = mt::l(0x10C030), y = mt::l(0x10C034);
        run_keeping(k.entry, 0xFF, 0xFF);
        EXPECT_EQ(mt::l(0x10C030), x + uint32_t(k.dx)) << std::hex << k.entry;
        EXPECT_EQ(mt::l(0x10C034), y + uint32_t(k.dy)) << std::hex << k.entry;
    }
    EXPECT_EQ(mt::l(0x10C030), 0x00120000u) << "there and back";
    EXPECT_EQ(mt::l(0x10C034), 0xFFFF8000u);
}

TEST_F(DevRoutines, LoneRtsRoutinesReturnAtOnce) {
    // Such entries can stand in a jump table for a choice that does nothing, as 0x003D16 does in
    // the move table of page 6's test.
    for (uint32_t e : {0x002BF4, 0x002BF6, 0x003880, 0x003996, 0x003D16}) {
        hx_writes.clear();
        hx_result r = run_keeping(e, 0xFF, 0xFF);
        EXPECT_EQ(r.insns, 1);
        EXPECT_TRUE(written().empty());
    }
}

TEST_F(DevRoutines, BoxRecordAppendsOneType0x100RecordAndEndsTheList) {
    set_l(LIST_PTR, 0x208200);
    set_w(0x10C01C, 0x0101);
    set_w(0x10C01E, 10);
    set_w(0x10C020, 0xFFF6);
    set_w(0x10C022, 20);
    set_w(0x10C024, 0xFFEC);
    run_keeping(0x0034C2, 0xFF, 0xFB);
    // The four input words are two x limits, 10 and -10, and two y limits, 20 and -20. They are
    // combined into the corners (10, 20), (10, -20), (-10, -20) and (-10, 20), so the outline is
    // followed around and not crossed.
    const uint16_t rec[] = {0x100, 0x0101, 0, 10, 20, 10, 0xFFEC, 0xFFF6, 0xFFEC, 0xFFF6, 20, 0xFFFF};
    for (uint32_t k = 0; k < std::size(rec); k++) EXPECT_EQ(w(0x208200 + 2 * k), rec[k]) << k;
    // Eleven words make 22 bytes. The pointer stays on the end word, so the next record written
    // there replaces it and the list has no gap.
    EXPECT_EQ(mt::l(LIST_PTR), 0x208200u + 22);
    EXPECT_EQ(qv_a(qvm_cpu, 2), 0x208200u + 22);
}

TEST_F(DevRoutines, QuadGridWrites512RecordsInRowOrderAndEndsTheList) {
    set_l(LIST_PTR, 0x20C200);
    set_w(0x901C38, 0x1234);
    hx_fill_registers(qvm_cpu);
    run(0x003B30);
    auto rec = [](uint32_t n) {
        std::vector<uint16_t> v;
        // A record has 11 words, so record n starts 22 * n bytes into the list.
        for (uint32_t k = 0; k < 11; k++) v.push_back(w(0x20C200 + 22 * n + 2 * k));
        return v;
    };
    // A cell is 16 wide and 8 high, and the grid begins at -128 on both axes. The corners go (x,
    // y), (x, y + 8), (x + 16, y + 8), (x + 16, y).
    EXPECT_EQ(rec(0), (std::vector<uint16_t>{0x100, 0x100, 0x1234, 0xFF80, 0xFF80, 0xFF80, 0xFF88, 0xFF90, 0xFF88,
                                             0xFF90, 0xFF80}));
    // With 16 columns to a row, record 17 is one cell right and one down: x starts at -112, y at
    // -120, and the second word is 0x100 + 17.
    EXPECT_EQ(rec(17), (std::vector<uint16_t>{0x100, 0x111, 0x1234, 0xFF90, 0xFF88, 0xFF90, 0xFF90, 0xFFA0, 0xFF90,
                                              0xFFA0, 0xFF88}))
        << "row 1, column 1";
    // Column 15 and row 31: x runs from 112 to 128 and y from 120 to 128, so the grid ends at 128
    // on both axes.
    EXPECT_EQ(rec(511), (std::vector<uint16_t>{0x100, 0x2FF, 0x1234, 112, 120, 112, 128, 128, 128, 128, 120}));
    // 512 records of 22 bytes are 11264 bytes, and the end word follows directly.
    EXPECT_EQ(w(0x20C200 + 11264), 0xFFFF);
    EXPECT_EQ(mt::l(LIST_PTR), 0x20C200u + 11264);
    EXPECT_EQ(qv_a(qvm_cpu, 4), 0x20C200u + 11264);
    // Low words of D0-D7 only.
    for (int i = 0; i < 8; i++) EXPECT_EQ(qv_d(qvm_cpu, i) >> 16, (0x11111111u * uint32_t(i + 1)) >> 16) << i;
    // The running number ends one past the last one stored, 0x2FF.
    EXPECT_EQ(qv_d(qvm_cpu, 0) & 0xFFFF, 0x300u);
    // The loop counter has run through zero to -1 in its low word.
    EXPECT_EQ(qv_d(qvm_cpu, 7) & 0xFFFF, 0xFFFFu);
    hx_expect_kept(qvm_cpu, 0, 0x6F);
}

}  // namespace

}  // namespace devtest_routines_test
