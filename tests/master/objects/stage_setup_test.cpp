// The stage object set-up from a synthetic stage table, start list and
// parameter rows: stage 0 against stage n, the variant the seed picks, the
// launch-count index, one record for a count word of 0, and the twin set-up
// with its kind rows and arena table.
#include <vector>

#include "tests/master/objects/objects_fixture.h"

namespace stage_setup_test {

namespace {

using namespace ot;

constexpr uint32_t SETUP = 0x017238, SETUP_B = 0x0178E2;
// SETUP's table has 64 bytes for each stage, made up of four 16-byte variants. SETUP_B's has a
// single 16-byte entry for each stage.
constexpr uint32_t STAGE_TABLE = 0x0173C6, STAGE_TABLE_B = 0x017A2C, STAGE0_PARAMS = 0x0178C2;
constexpr uint32_t FIRE_TABLE = 0x0178D2, FIRE_TABLE_B = 0x017B58, STAGE_ROWS = 0x017EE8, KIND_ROWS = 0x017FD0;
constexpr uint32_t LIST = 0x030000, P_TABLE = 0x031000;
constexpr uint32_t SUBSTATE = 0x100904, SEED = 0x100880, READY = 0x1009F4;

// A parameter row: word at byte b = base + b.
void param_row(uint32_t at, uint16_t base) {
    // Words that encode their own offset let a check prove which row byte a field was copied from,
    // not just that something was copied.
    for (uint32_t b = 0; b < 64; b += 2) hx_rom_w16(BOARD_MASTER, at + b, uint16_t(base + b));
}
// A stage entry: count - 1, end offset, start list, grids.
void stage_entry(uint32_t at, uint16_t count_minus_1, uint32_t list) {
    hx_rom_w16(BOARD_MASTER, at, count_minus_1);
    // Records are 0x100 apart from 0x1100 on, so the end offset for two records is 0x1300.
    hx_rom_w16(BOARD_MASTER, at + 2, uint16_t(0x1100 + 0x100 * (count_minus_1 + 1)));
    hx_rom_l(BOARD_MASTER, at + 4, list);
    // The two grid longs carry the entry's own address, so the values stored by the set-up reveal
    // which stage and variant it read.
    hx_rom_l(BOARD_MASTER, at + 8, 0x0A0000 + at);
    hx_rom_l(BOARD_MASTER, at + 12, 0x0B0000 + at);
}
// Start-list words of record r: 0x100 x (r + 1) + i for word i.
uint16_t lw(int r, int i) { return uint16_t(0x100 * (r + 1) + i); }

// Every record's mirror and shared words made stale first.
void stale() {
    // This includes the record at 0x1800, one beyond those whose flags the set-up clears. The
    // marker 0x5A5A then separates fields left alone from fields written with 0.
    for (uint32_t o = 0x1000; o < 0x1900; o += 0x100) {
        for (int d = -128; d < 128; d += 2) set_w(mir(o, d), 0x5A5A);
        for (int d = 0; d < 96; d += 2) set_w(rec(o, d), 0x5A5A);
    }
}

void common(uint16_t substate) {
    set_w(SUBSTATE, substate);
    set_w(0x900222, 0x0077);
    // The arena word: SETUP_B uses it as an index into a record's table of longs, so 2 selects the
    // third one.
    set_w(0x900210, 2);
    for (uint32_t i = 0; i < 16; ++i) {
        // The two launch tables hold different high digits, so a set-up that reads the other one's
        // table is caught.
        hx_rom_w16(BOARD_MASTER, FIRE_TABLE + 2 * i, uint16_t(0xF000 + i));
        hx_rom_w16(BOARD_MASTER, FIRE_TABLE_B + 2 * i, uint16_t(0xE000 + i));
    }
}

// The words both set-ups write from the start list and as constants.
void expect_record_head(uint16_t o, int r) {
    EXPECT_EQ(w(rec(o, 20)), 7);
    EXPECT_EQ(w(rec(o, 0)), lw(r, 0));
    EXPECT_EQ(w(rec(o, 2)), lw(r, 1));
    EXPECT_EQ(w(rec(o, 8)), lw(r, 2));
    // Start-list word 3 goes to three places: the wanted heading in the mirror and both headings
    // of the shared record, so an object starts with no heading error.
    EXPECT_EQ(w(mir(o, -116)), lw(r, 3));
    EXPECT_EQ(w(rec(o, 10)), lw(r, 3));
    EXPECT_EQ(w(rec(o, 4)), lw(r, 3));
    // List words 4 to 8 do not land in ascending field order, so the targets are listed in the
    // order of the words.
    const int mirror_order[] = {-124, -120, -122, -128, -126};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(w(mir(o, mirror_order[i])), lw(r, 4 + i));
    EXPECT_EQ(w(rec(o, 34)), lw(r, 9));
    EXPECT_EQ(w(mir(o, -96)), lw(r, 10));
    EXPECT_EQ(w(mir(o, -94)), lw(r, 11));
    for (int d : {6, 84, 86, 24, 48}) EXPECT_EQ(w(rec(o, d)), 0) << d;
    for (int d : {-108, -112, -110, -48, -46, 72}) EXPECT_EQ(w(mir(o, d)), 0) << d;
    EXPECT_EQ(w(mir(o, -88)), 0xFFFF);
    EXPECT_EQ(l(mir(o, 64)), 0x02400000u);
    EXPECT_EQ(w(rec(o, 80)), 0x0077);
}

// The 15 row copies: row byte -> mirror field.
const std::pair<int, int> row_copies[] = {{6, 12},  {8, 16},  {10, 18}, {14, 20}, {14, 22}, {18, 0},  {20, 2},  {22, 4},
                                          {24, 6},  {26, 8},  {28, 10}, {32, 28}, {34, 30}, {38, 24}, {40, 26}};

TEST_F(Objects, StageSetupStageZeroAgainstStageN) {
    for (uint16_t stage : {0, 2}) {
        SCOPED_TRACE(stage);
        fresh();
        common(stage);
        stale();
        // Entries for stage n carry two extra longs after their 14 words. A wrong stride would
        // show in the second record, whose words start with 0x200.
        const int entry_words = stage == 0 ? 14 : 18;   // 28 or 36 bytes
        stage_entry(STAGE_TABLE + 64 * stage + 0x20, 1, LIST);
        for (int r = 0; r < 2; ++r) {
            for (int i = 0; i < 14; ++i) hx_rom_w16(BOARD_MASTER, LIST + 2 * (entry_words * r + i), lw(r, i));
            // This has to come after the loop, which also fills word 13, because the kind replaces
            // that filler.
            hx_rom_w16(BOARD_MASTER, LIST + 2 * (entry_words * r + 13), uint16_t(3 + r));   // the kind
            if (stage) {
                hx_rom_l(BOARD_MASTER, LIST + 2 * (entry_words * r + 14), 0x11111111u * (r + 1));
                hx_rom_l(BOARD_MASTER, LIST + 2 * (entry_words * r + 16), 0x22222222u * (r + 1));
            }
        }
        // Stage n uses row n - 1: stage 2 reads the row based at 0x5000, so the field copied from
        // byte 6 must hold 0x5006.
        for (uint16_t s = 0; s < 4; ++s) param_row(STAGE_ROWS + 64 * s, uint16_t(0x4000 * s + 0x1000));
        for (uint32_t i = 0; i < 8; ++i) hx_rom_w16(BOARD_MASTER, STAGE0_PARAMS + 2 * i, uint16_t(0x0C00 + i));
        // Bits 4 and 5 of the seed give the variant, which is why the entry above sits 0x20 bytes
        // into its stage.
        set_w(SEED, 0x0020);   // variant 2
        hx_fill_registers(qvm_cpu);
        run(SETUP);
        EXPECT_EQ(w(0x900A00), 1);
        EXPECT_EQ(w(0x900A10), 0x1100);
        EXPECT_EQ(w(0x900A12), 0x1300);
        EXPECT_EQ(l(0x10B840), 0x0A0000 + STAGE_TABLE + 64 * stage + 0x20);
        EXPECT_EQ(l(0x10B844), 0x0B0000 + STAGE_TABLE + 64 * stage + 0x20);
        for (int r = 0; r < 2; ++r) {
            uint16_t o = uint16_t(0x1100 + 0x100 * r);
            SCOPED_TRACE(r);
            expect_record_head(o, r);
            EXPECT_EQ(w(mir(o, -92)), lw(r, 12));
            EXPECT_EQ(w(rec(o, 38)), 3 + r);
            EXPECT_EQ(w(mir(o, 22)), 5);   // shots left, whatever the row says
            if (stage == 0) {
                // Stage 0 has no such longs in its list and no full parameter row, so these fields
                // keep the stale marker; only four parameter words and the fixed 5 at +22 are
                // written.
                EXPECT_EQ(l(mir(o, -16)), 0x5A5A5A5Au);
                EXPECT_EQ(l(mir(o, -12)), 0x5A5A5A5Au);
                for (int d = 0; d <= 20; d += 2) EXPECT_EQ(w(mir(o, d)), 0x5A5A) << d;
                EXPECT_EQ(w(mir(o, 28)), 0x0C00);
                EXPECT_EQ(w(mir(o, 30)), 0x0C01);
                EXPECT_EQ(w(mir(o, 24)), 0x0C02);
                EXPECT_EQ(w(mir(o, 26)), 0x0C03);
            } else {
                EXPECT_EQ(l(mir(o, -16)), 0x11111111u * (r + 1));
                EXPECT_EQ(l(mir(o, -12)), 0x22222222u * (r + 1));
                for (const auto& [from, to] : row_copies) {
                    // Row byte 14 is also copied to +22, but this set-up then holds the fixed 5
                    // there, checked above.
                    if (to != 22) {
                        EXPECT_EQ(w(mir(o, to)), uint16_t(0x4000 * (stage - 1) + 0x1000 + from)) << to;
                    }
                }
            }
        }
        EXPECT_EQ(w(0x10380A), 4);   // the last record's kind
        EXPECT_EQ(w(0x101C60), 0xFFFF);
        EXPECT_EQ(w(0x101C38), 0);
        EXPECT_EQ(w(0x101C3A), 0xF000 + stage);
        EXPECT_EQ(w(0x101C3C), 0xF000 + stage);
        // the records around: flags cleared, nothing else
        for (uint16_t o : {0x1000, 0x1300, 0x1700}) {
            EXPECT_EQ(w(rec(o, 20)), 0) << o;
            EXPECT_EQ(w(rec(o, 0)), 0x5A5A) << o;
        }
        // The clearing of flags stops before 0x1800, so the marker has to be intact here.
        EXPECT_EQ(w(rec(0x1800, 20)), 0x5A5A);
        // D4 is left at the end offset, one record beyond the last one set up.
        EXPECT_EQ(qv_d<uint16_t>(qvm_cpu, 4), 0x1300);
    }
}

TEST_F(Objects, StageSetupSeedBitsPickTheVariantAndTheReadyCountTheLaunchWord) {
    struct {
        uint16_t seed, ready;
        int variant, fire_index;   // the launch word's index in words
    } const cases[] = {
        {0x0000, 0, 0, 3},      {0x000F, 1, 0, 3 + 4}, {0x0010, 2, 1, 3 + 4}, {0x001F, 0xFFFF, 1, 3 + 4},
        {0x0020, 0, 2, 3},      {0x0030, 0, 3, 3},     {0xFFCF, 0, 0, 3},     {0x003F, 1, 3, 3 + 4},
    };
    for (const auto& k : cases) {
        fresh();
        common(3);
        // Each variant has its own count, so the stored count word names the variant that was
        // read.
        for (int v = 0; v < 4; ++v) stage_entry(STAGE_TABLE + 64 * 3 + 16 * v, uint16_t(v), LIST);
        set_w(SEED, k.seed);
        set_w(READY, k.ready);
        run(SETUP);
        // Only bits 4 and 5 count: 0xFFCF has all the others set and still gives variant 0, and
        // 0x001F gives 1.
        EXPECT_EQ(w(0x900A00), k.variant) << std::hex << k.seed;
        // A nonzero ready count moves the index on by 4 words, whatever its size: 1, 2 and 0xFFFF
        // all give 3 + 4 = 7 for stage 3.
        EXPECT_EQ(w(0x101C3A), 0xF000 + k.fire_index) << std::hex << k.ready;
        EXPECT_EQ(w(0x101C3C), 0xF000 + k.fire_index);
    }
}

TEST_F(Objects, StageSetupCountZeroSetsUpOneRecord) {
    fresh();
    common(1);
    stale();
    // The count word is the number of records less one, so 0 means one record and an end offset of
    // 0x1200.
    stage_entry(STAGE_TABLE + 64, 0, LIST);
    for (int i = 0; i < 18; ++i) hx_rom_w16(BOARD_MASTER, LIST + 2 * i, lw(0, i));
    hx_result r = run(SETUP);
    expect_record_head(0x1100, 0);
    for (uint16_t o = 0x1000; o < 0x1800; o += 0x100) {
        // The other seven records lose only their flag word; the marker in their first word shows
        // that the set-up did not run on into them.
        if (o != 0x1100) {
            EXPECT_EQ(w(rec(o, 20)), 0) << o;
            EXPECT_EQ(w(rec(o, 0)), 0x5A5A) << o;
        }
    }
    // the call and the flag routine (28), the entry reads (18), one record (62 with its
    // parameter copy of 21), the launch count (14)
    EXPECT_EQ(r.insns, 1 + 28 + 18 + 62 + 14);
}

TEST_F(Objects, StageSetupBTakesKindRowsAndTheArenaLong) {
    fresh();
    common(1);
    stale();
    // Stage 1 is the second 16-byte entry, hence the offset of 16.
    hx_rom_w16(BOARD_MASTER, STAGE_TABLE_B + 16, 1);
    hx_rom_w16(BOARD_MASTER, STAGE_TABLE_B + 18, 0x1300);
    hx_rom_l(BOARD_MASTER, STAGE_TABLE_B + 20, LIST);
    hx_rom_l(BOARD_MASTER, STAGE_TABLE_B + 24, 0x0C0000);
    hx_rom_l(BOARD_MASTER, STAGE_TABLE_B + 28, 0x0D0000);
    for (int r = 0; r < 2; ++r) {
        // An entry is 34 bytes long: 12 words, the kind at 24, a long at 26 and a pointer to the
        // arena table at 30.
        uint32_t e = LIST + 34 * r;
        for (int i = 0; i < 12; ++i) hx_rom_w16(BOARD_MASTER, e + 2 * i, lw(r, i));
        hx_rom_w16(BOARD_MASTER, e + 24, uint16_t(2 + 3 * r));   // kinds 2 and 5
        hx_rom_l(BOARD_MASTER, e + 26, 0x33333333u * (r + 1));
        hx_rom_l(BOARD_MASTER, e + 30, P_TABLE + 0x100 * r);
        // The low digits hold the record and the position in the table, so record 1 with arena
        // word 2 must end up with 0x0E000012.
        for (uint32_t a = 0; a < 4; ++a) hx_rom_l(BOARD_MASTER, P_TABLE + 0x100 * r + 4 * a, 0x0E000000u + 0x10 * r + a);
    }
    // Rows are chosen by kind and not by stage: kind 2 reads the row based at 0x4100 and kind 5
    // the one at 0xA100.
    for (uint16_t k = 0; k < 8; ++k) param_row(KIND_ROWS + 64 * k, uint16_t(0x2000 * k + 0x0100));
    set_w(SEED, 0x0030);   // no variants here
    run(SETUP_B);
    EXPECT_EQ(w(0x900A00), 1);
    EXPECT_EQ(w(0x900A12), 0x1300);
    EXPECT_EQ(l(0x10B840), 0x0C0000u);
    EXPECT_EQ(l(0x10B844), 0x0D0000u);
    for (int r = 0; r < 2; ++r) {
        SCOPED_TRACE(r);
        uint16_t o = uint16_t(0x1100 + 0x100 * r);
        uint16_t kind = uint16_t(2 + 3 * r);
        expect_record_head(o, r);
        EXPECT_EQ(w(rec(o, 38)), kind);
        // The list has no word for this field here, so it is cleared, whereas SETUP fills it from
        // word 12.
        EXPECT_EQ(w(mir(o, -92)), 0);
        EXPECT_EQ(l(mir(o, -16)), 0x33333333u * (r + 1));
        EXPECT_EQ(l(mir(o, -12)), 0x0E000000u + 0x10 * r + 2);   // the arena word 2
        // No exception for +22 here: it keeps row byte 14 instead of the fixed 5 that SETUP
        // stores.
        for (const auto& [from, to] : row_copies) EXPECT_EQ(w(mir(o, to)), uint16_t(0x2000 * kind + 0x0100 + from)) << to;
    }
    // The records are set up in list order, so the kind left here is that of the second one, 5.
    EXPECT_EQ(w(0x10380A), 5);
    EXPECT_EQ(w(0x101C3A), 0xE001);
    EXPECT_EQ(w(0x101C3C), 0xE001);
    EXPECT_EQ(w(0x101C38), 0);
    EXPECT_EQ(w(0x101C60), 0xFFFF);
}

}  // namespace

}  // namespace stage_setup_test
