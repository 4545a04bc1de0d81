// The shade upload with its two entries, and the solid fill of the shade
// palettes.
#include "tests/slave/upload_fixture.h"

namespace palette_shade_test {

namespace {

using namespace upload_t;

// KICK takes three instructions more than SHADE and then chooses in the same way, while C3 chooses
// from COUNT_A alone.
constexpr uint32_t SOLID = 0x00DC7A, KICK = 0x00E01C, C3 = 0x00E028, SHADE = 0x00E048;
constexpr uint32_t TABLE_A = 0x00E12A, TABLE_B = 0x00E16A;
constexpr uint32_t REQ = 0x902012, COUNT_A = 0x901D20, COUNT_B = 0x901D22;
// The part common to every entry and both tables, so a case's total is this plus its own
// instructions before 0xE07E.
constexpr int64_t PASSES = 41132;   // from 0xE07E on

// Each table's first entry points at rows whose first colours tell it.
void tables() {
    // A table entry is two longs, the blue source and then the red/green source. A blue long holds
    // four colours of one byte, a red/green long two colours of one word, so 0xA1A2A3A4 gives
    // colour 0 as 0xA1A2 and colour 1 as 0xA3A4.
    hx_rom_l(BOARD_SLAVE, TABLE_A, 0x840000);
    hx_rom_l(BOARD_SLAVE, TABLE_A + 4, 0x840100);
    hx_rom_l(BOARD_SLAVE, TABLE_B, 0x840400);
    hx_rom_l(BOARD_SLAVE, TABLE_B + 4, 0x840500);
    hx_rom_l(BOARD_SLAVE, 0x840000, 0xAAAAAAAA);
    hx_rom_l(BOARD_SLAVE, 0x840100, 0xA1A2A3A4);
    hx_rom_l(BOARD_SLAVE, 0x840400, 0xBBBBBBBB);
    hx_rom_l(BOARD_SLAVE, 0x840500, 0xB1B2B3B4);
}

// The three words are the inputs in memory, and table is the one the entry must pick from them.
struct choice_case {
    uint32_t entry;
    uint16_t req, count_a, count_b;
    uint32_t table;
    int64_t before;   // instructions before 0xE07E
};
// With REQ set, table A needs a nonzero difference COUNT_A - COUNT_B with bit 15 clear: 3 - 1 = 2
// picks A, 1 - 3 = 0xFFFE picks B. With REQ clear, SHADE picks A for a COUNT_A of 6 and B for the
// other values here. C3 picks A for 3 and B for 4 and 6.
const choice_case choices[] = {
    {SHADE, 1, 3, 1, TABLE_A, 11},
    {SHADE, 1, 3, 3, TABLE_B, 8},        // difference 0
    {SHADE, 1, 1, 3, TABLE_B, 7},        // negative difference
    {SHADE, 1, 0x0000, 0x8001, TABLE_A, 11},   // difference 0x7FFF: bit 15 clear
    {SHADE, 1, 0x0001, 0x8001, TABLE_B, 7},    // difference 0x8000: bit 15 set
    {SHADE, 0x8000, 0x7FFF, 0xFFFF, TABLE_B, 7},   // 0x8000 as a signed compare would be greater
    {SHADE, 0, 6, 0, TABLE_A, 8},
    {SHADE, 0, 6, 9, TABLE_A, 8},
    {SHADE, 0, 3, 1, TABLE_B, 6},
    {SHADE, 0, 5, 6, TABLE_B, 6},
    {KICK, 1, 3, 1, TABLE_A, 3 + 11},
    {KICK, 0, 0, 0, TABLE_B, 3 + 6},
    {C3, 0, 3, 0, TABLE_A, 8},
    {C3, 1, 3, 9, TABLE_A, 8},           // 0x902012 and 0x901D22 ignored
    {C3, 0, 6, 0, TABLE_B, 5},
    {C3, 1, 4, 1, TABLE_B, 5},
};

TEST(SlavePaletteShade, TableChoiceBySignOfTheDifference) {
    for (const choice_case& k : choices) {
        fresh();
        tables();
        set_w(REQ, k.req);
        set_w(COUNT_A, k.count_a);
        set_w(COUNT_B, k.count_b);
        // Counted afresh for each case and watched before the run, since the final memory cannot
        // show whether a word was read.
        int b_reads = 0;
        hx_watch(qvs_rt, HX_READS, COUNT_B, COUNT_B + 2, [&](const hx_access&) { b_reads++; });
        hx_result r = run(k.entry);
        SCOPED_TRACE(::testing::Message() << std::hex << k.entry << " " << k.req << " " << k.count_a << " "
                                          << k.count_b);
        EXPECT_EQ(r.insns, PASSES + k.before);
        // A1 ends at the entry used. The scene variant is not set here, so that is the start of
        // the table.
        EXPECT_EQ(qv_a(qvs_cpu, 1), k.table);
        bool a = k.table == TABLE_A;
        // Blue is compared in the low byte only, so the mask drops the other half of the word.
        EXPECT_EQ(bw(32, 0) & 0xFF, a ? 0xAA : 0xBB);
        EXPECT_EQ(rg(62, 0), a ? 0xA1A2 : 0xB1B2);
        EXPECT_EQ(rg(62, 1), a ? 0xA3A4 : 0xB3B4);
        EXPECT_EQ(b_reads, k.entry != C3 && k.req ? 1 : 0) << "0x901D22 read only with 0x902012 set";
    }
}

TEST(SlavePaletteShade, OneRowOverEveryDepthWithShadesInTheOddShadePalettesOnly) {
    fresh();
    // The planes get a known background first. The callback below starts from it, so a palette it
    // does not mention must come through unchanged.
    fill_planes();
    // scene variant 4: the entry 8 bytes on in the table 0xE16A
    set_w(SCENE_VARIANT, 4);
    // The unmoved entry points at a place with no source data, so ignoring the variant would give
    // wrong colours. Variant 4 moves the entry 8 bytes, twice its value.
    hx_rom_l(BOARD_SLAVE, TABLE_B, 0x848000);
    hx_rom_l(BOARD_SLAVE, TABLE_B + 8, 0x844000);
    hx_rom_l(BOARD_SLAVE, TABLE_B + 12, 0x845000);
    put_b_source(0x844000, 6, 1);
    put_rg_source(0x845000, 6, 1);
    hx_fill_registers(qvs_cpu);
    // Saved before the run because the loop counter uses only the low word of D2; the upper half
    // is compared later.
    uint32_t d2 = qv_d(qvs_cpu, 2);
    hx_result r = run(SHADE);
    EXPECT_EQ(r.insns, PASSES + 6);
    // Row 0 is repeated for 16 palettes at each depth: unchanged in even 32 to 62, halved in odd
    // 65 to 95, quartered in odd 97 to 127. The even shade palettes and the odd depth palettes
    // keep the background.
    int bad = check_planes([](int p, int c, uint16_t& want_rg, uint8_t& want_b) {
        uint16_t s_rg = src_rg(6, 0, c);
        uint8_t s_b = src_b(6, 0, c);
        if (p >= 32 && p <= 62 && !(p & 1)) {
            want_rg = s_rg;
            want_b = s_b;
        } else if (p >= 65 && p <= 95 && (p & 1)) {
            want_rg = half_rg(s_rg);
            want_b = half(s_b);
        } else if (p >= 97 && (p & 1)) {
            want_rg = quarter_rg(s_rg);
            want_b = quarter(s_b);
        }
    });
    EXPECT_EQ(bad, 0);
    // 16 palettes of 64 blue groups of four colours and 128 red/green groups of two: 16 * 192 =
    // 3072.
    EXPECT_EQ(hx_writes_at(WATCHDOG).size(), 3072u);
    for (uint32_t a : written())
        if (a != WATCHDOG && !(a >= 0x744000 && a < 0x760000)) ADD_FAILURE() << std::hex << "wrote " << a;
    EXPECT_EQ(qv_d(qvs_cpu, 4), 0x3F3F3F3Fu);
    EXPECT_EQ(qv_d(qvs_cpu, 5), 2u);
    EXPECT_EQ(qv_d(qvs_cpu, 2), (d2 & 0xFFFF0000) | 0xFFFF);
    EXPECT_EQ(qv_a(qvs_cpu, 0), 0x748000u);
    EXPECT_EQ(qv_a(qvs_cpu, 1), TABLE_B + 8);
    // One row of 256 two-byte colours past 0x845000, so the source was read to its end and no
    // further.
    EXPECT_EQ(qv_a(qvs_cpu, 2), 0x845200u);
    EXPECT_EQ(qv_a(qvs_cpu, 3), 0x747E00u);
    // The last red/green pair is still in D0 after quartering, colour 254 in the high word and 255
    // in the low word.
    EXPECT_EQ(qv_d(qvs_cpu, 0), uint32_t(quarter_rg(src_rg(6, 0, 254))) << 16 | quarter_rg(src_rg(6, 0, 255)));
    EXPECT_EQ(qvs_cpu.r[QV_Z], 1);
}

TEST(SlavePaletteShade, SolidFillPaintsTheShadePalettesInFourColours) {
    fresh();
    fill_planes();
    hx_fill_registers(qvs_cpu);
    hx_result r = run(SOLID);
    EXPECT_EQ(r.insns, 65639);
    int bad = check_planes([](int p, int, uint16_t& want_rg, uint8_t& want_b) {
        // Returning without touching the wanted values demands the background, so the fill must
        // not reach the depth palettes.
        if (p < 64) return;
        bool even = !(p & 1);
        if (p < 96) {
            // Red is the high byte of the word and green the low byte; blue lies in its own plane.
            want_rg = even ? 0xFF00 : 0x00FF;   // red, green
            want_b = 0;
        } else {
            want_rg = even ? 0x0000 : 0xFFFF;   // blue, white
            want_b = 0xFF;
        }
    });
    EXPECT_EQ(bad, 0);
    // Unlike the shade upload, this fill makes no watchdog store while it runs.
    EXPECT_TRUE(hx_writes_at(WATCHDOG).empty());
    EXPECT_EQ(qv_d(qvs_cpu, 6) & 0xFFFF, 0xFFFFu);
    EXPECT_EQ(qv_d(qvs_cpu, 7) & 0xFFFF, 0xFFFFu);
    // A0 ends just past the red/green plane. A1 ends on an odd address because the blue bytes are
    // the low halves of their words.
    EXPECT_EQ(qv_a(qvs_cpu, 0), 0x750000u);
    EXPECT_EQ(qv_a(qvs_cpu, 1), 0x760001u);
    hx_expect_kept(qvs_cpu, 0x3F, 0x7C);
}

}  // namespace

}  // namespace palette_shade_test
