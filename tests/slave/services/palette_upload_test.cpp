// The palette uploads: odd depth palettes, even depth palettes with computed
// or stored shades, the fixed entry and the pair.
#include "tests/slave/upload_fixture.h"

namespace palette_upload_test {

namespace {

using namespace upload_t;

constexpr uint32_t BOTH = 0x00DA12, FIXED = 0x00DA28, ODD = 0x00DA30, EVEN = 0x00DAD2;

// Synthetic palette sets: one entry per path, each with sources of its own tag.
constexpr uint32_t ODD_LIST0 = 0x830000, ODD_LIST2 = 0x830200, STORED_LIST1 = 0x830100;
constexpr uint32_t ODD_B = 0x810F00, ODD_RG = 0x821E00;          // tag 1
constexpr uint32_t EVEN_B = 0x812F00, EVEN_RG = 0x825E00;        // tag 2 (computed shades)
constexpr uint32_t ST_B = 0x814F00, ST_RG = 0x829E00;            // tag 3 (stored shades)
constexpr uint32_t ST_SHADE_B = 0x816000, ST_SHADE_RG = 0x82A000;   // tag 4, one row each
constexpr uint32_t FIX_B = 0x817F00, FIX_RG = 0x82DE00;          // tag 5

void put_entry(uint32_t at, uint32_t b, uint32_t shade_b, uint32_t rgs, uint32_t shade_rg) {
    hx_rom_l(BOARD_SLAVE, at, b);
    hx_rom_l(BOARD_SLAVE, at + 4, shade_b);
    hx_rom_l(BOARD_SLAVE, at + 8, rgs);
    hx_rom_l(BOARD_SLAVE, at + 12, shade_rg);
}

void palette_sets() {
    // odd upload: list table 0xE00C, set 0 -> ODD_LIST0, set 2 -> a list that is never used here
    hx_rom_l(BOARD_SLAVE, 0x00E00C, ODD_LIST0);
    hx_rom_l(BOARD_SLAVE, 0x00E014, ODD_LIST2);
    put_entry(ODD_LIST0, ODD_B, 0, ODD_RG, 0);
    put_b_source(ODD_B, 1, 16);
    put_rg_source(ODD_RG, 1, 16);
    // even upload, set 0: the entry in place at 0xDCFC
    put_entry(0x00DCFC, EVEN_B, 0x9999, EVEN_RG, 0x9999);
    put_b_source(EVEN_B, 2, 16);
    put_rg_source(EVEN_RG, 2, 16);
    // even upload, set 1: the second long of 0xDE7C (the first is never read)
    hx_rom_l(BOARD_SLAVE, 0x00DE7C, 0x00BAD0);
    hx_rom_l(BOARD_SLAVE, 0x00DE80, STORED_LIST1);
    put_entry(STORED_LIST1, ST_B, ST_SHADE_B, ST_RG, ST_SHADE_RG);
    put_b_source(ST_B, 3, 16);
    put_rg_source(ST_RG, 3, 16);
    put_b_source(ST_SHADE_B, 4, 1);
    put_rg_source(ST_SHADE_RG, 4, 1);
    // fixed upload: the entry in place at 0xDE8C
    put_entry(0x00DE8C, FIX_B, 0, FIX_RG, 0);
    put_b_source(FIX_B, 5, 16);
    put_rg_source(FIX_RG, 5, 16);
}

// What lands where: the odd palettes from a tag (0: untouched), the even
// depth and shade palettes computed (tag 2), stored (tag 3 and 4) or untouched.
enum even_kind { NO_EVEN, COMPUTED, STORED };
struct upload_case {
    const char* what;
    uint32_t entry;
    uint16_t set;
    int64_t insns;
    int odd_tag;
    even_kind even;
};
const upload_case uploads[] = {
    {"odd", ODD, 0, 16564, 1, NO_EVEN},
    {"fixed", FIXED, 0, 16561, 5, NO_EVEN},
    {"fixed, set ignored", FIXED, 2, 16561, 5, NO_EVEN},
    {"even, computed shades", EVEN, 0, 47282, 0, COMPUTED},
    {"even, stored shades", EVEN, 1, 31960, 0, STORED},
    {"both, computed", BOTH, 0, 16564 + 47282 + 5, 1, COMPUTED},
};

TEST(SlavePaletteUpload, EveryColourOfItsPalettesAndNothingElse) {
    for (const upload_case& k : uploads) {
        SCOPED_TRACE(k.what);
        fresh();
        palette_sets();
        fill_planes();
        set_w(PALETTE_SET, k.set);
        int table_reads = 0;
        hx_watch(qvs_rt, HX_READS, 0x00DE7C, 0x00DE80, [&](const hx_access&) { table_reads++; });
        hx_fill_registers(qvs_cpu);
        uint32_t d2 = qv_d(qvs_cpu, 2), d3 = qv_d(qvs_cpu, 3);
        hx_result r = run(k.entry);
        EXPECT_EQ(r.insns, k.insns);
        EXPECT_EQ(table_reads, 0) << "the first long of 0xDE7C is never read";
        int bad = check_planes([&](int p, int c, uint16_t& want_rg, uint8_t& want_b) {
            if (k.odd_tag && p >= 33 && p <= 63 && (p & 1)) {
                int row = (p - 33) / 2;
                want_rg = src_rg(k.odd_tag, row, c);
                want_b = src_b(k.odd_tag, row, c);
            }
            if (k.even == NO_EVEN) return;
            if (p >= 32 && p <= 62 && !(p & 1)) {
                int row = (p - 32) / 2;
                want_rg = src_rg(k.even == COMPUTED ? 2 : 3, row, c);
                want_b = src_b(k.even == COMPUTED ? 2 : 3, row, c);
            } else if (p >= 64 && k.even == STORED) {
                want_rg = src_rg(4, 0, c);
                want_b = src_b(4, 0, c);
            } else if (p >= 64) {
                // shades of row r: palettes 94 - 2r, 95 - 2r (half) and 126 - 2r, 127 - 2r (quarter)
                bool q = p >= 96;
                int row = ((q ? 127 : 95) - p) / 2;
                uint16_t s_rg = src_rg(2, row, c);
                uint8_t s_b = src_b(2, row, c);
                want_rg = q ? quarter_rg(s_rg) : half_rg(s_rg);
                want_b = q ? quarter(s_b) : half(s_b);
            }
        });
        EXPECT_EQ(bad, 0);
        // The watchdog once per colour group of each pass.
        int groups = (k.odd_tag ? 3072 : 0) + (k.even != NO_EVEN ? 3072 : 0);
        EXPECT_EQ(int(hx_writes_at(WATCHDOG).size()), groups + (k.entry == BOTH ? 2 : 0));
        for (uint32_t a : written())
            if (a != WATCHDOG && !(a >= 0x740000 && a < 0x760000)) ADD_FAILURE() << std::hex << "wrote " << a;
        // Registers left: the constants, the counters run out, the last pointers.
        EXPECT_EQ(qv_d(qvs_cpu, 4), 0x3F3F3F3Fu);
        EXPECT_EQ(qv_d(qvs_cpu, 5), 2u);
        EXPECT_EQ(qv_d(qvs_cpu, 2), (d2 & 0xFFFF0000) | 0xFFFF);
        EXPECT_EQ(qv_d(qvs_cpu, 3), (d3 & 0xFFFF0000) | 0xFFFF);
        bool even_last = k.even != NO_EVEN;
        EXPECT_EQ(qv_a(qvs_cpu, 0), even_last ? 0x748000u : 0x748200u);
        EXPECT_EQ(qv_a(qvs_cpu, 3), even_last ? 0x747E00u : 0x747C00u);
        uint32_t rgs = k.even == COMPUTED ? EVEN_RG : k.even == STORED ? ST_RG : k.odd_tag == 5 ? FIX_RG : ODD_RG;
        EXPECT_EQ(qv_a(qvs_cpu, 2), rgs - 0x2000);
        uint32_t entry = k.even == COMPUTED ? 0x00DCFC : k.even == STORED ? STORED_LIST1
                         : k.odd_tag == 5 ? 0x00DE8C : ODD_LIST0;
        EXPECT_EQ(qv_a(qvs_cpu, 1), entry);
        if (k.even == STORED) {
            EXPECT_EQ(qv_a(qvs_cpu, 4), ST_SHADE_RG);
        }
        EXPECT_EQ(qvs_cpu.r[QV_Z], 1);
        EXPECT_EQ(qvs_cpu.r[QV_N] | qvs_cpu.r[QV_V] | qvs_cpu.r[QV_C], 0);
    }
}

TEST(SlavePaletteUpload, ShadesAreTakenFourBytesAtATimeWithoutBorrows) {
    // Blue bytes 00 FF 03 04 / 80 7F 01 02 of row 0 and the R/G words FF80 0403.
    fresh();
    fill_planes();
    put_entry(0x00DCFC, EVEN_B, 0, EVEN_RG, 0);
    hx_rom_l(BOARD_SLAVE, EVEN_B, 0x00FF0304);
    hx_rom_l(BOARD_SLAVE, EVEN_B + 4, 0x807F0102);
    hx_rom_l(BOARD_SLAVE, EVEN_RG, 0xFF800403);
    run(EVEN);
    const uint8_t depth[8] = {0x00, 0xFF, 0x03, 0x04, 0x80, 0x7F, 0x01, 0x02};
    const uint8_t halves[8] = {0x00, 0x81, 0x03, 0x02, 0x40, 0x41, 0x01, 0x02};
    const uint8_t quarters[8] = {0x00, 0x42, 0x03, 0x01, 0x20, 0x22, 0x01, 0x02};
    for (int c = 0; c < 8; c++) {
        EXPECT_EQ(bw(32, c) & 0xFF, depth[c]) << c;
        EXPECT_EQ(bw(95, c) & 0xFF, halves[c]) << c;
        EXPECT_EQ(bw(94, c) & 0xFF, halves[c]) << c;
        EXPECT_EQ(bw(127, c) & 0xFF, quarters[c]) << c;
        EXPECT_EQ(bw(126, c) & 0xFF, quarters[c]) << c;
    }
    EXPECT_EQ(rg(32, 0), 0xFF80);
    EXPECT_EQ(rg(95, 0), 0x8140);
    EXPECT_EQ(rg(127, 0), 0x4220);
    EXPECT_EQ(rg(95, 1), 0x0203);
    EXPECT_EQ(rg(126, 1), 0x0103);
    // Row 15 (palette 62) has its shades in palettes 64/65 and 96/97: all 0 here.
    EXPECT_EQ(rg(65, 0), 0);
    EXPECT_EQ(bw(97, 1) & 0xFF, 0);
}

struct variant_case {
    uint32_t entry;
    uint16_t variant;
    uint32_t entry_at;   // where the entry is read
};
const variant_case variants[] = {
    {EVEN, 1, 0x00DD00},                // one long on: the unmoved entry's +4 is read as +0
    {EVEN, 4, 0x00DD0C},                // one whole entry
    {EVEN, 0x2000, 0x00DCFC - 0x8000},  // 4 x 0x2000 is the word 0x8000: offset -0x8000
    {EVEN, 0x4000, 0x00DCFC},           // 4 x 0x4000 wraps to offset 0
    {ODD, 1, ODD_LIST0 + 4},
    {ODD, 4, ODD_LIST0 + 16},
    {ODD, 0x2000, ODD_LIST0 - 0x8000},
    {ODD, 0x4000, ODD_LIST0},
};

TEST(SlavePaletteUpload, SceneVariantMovesTheEntryByFourTimesItsSignedWord) {
    for (const variant_case& k : variants) {
        fresh();
        fill_planes();
        hx_rom_l(BOARD_SLAVE, 0x00E00C, ODD_LIST0);
        // a decoy at the unmoved place, then the entry where it must be read
        uint32_t base = k.entry == EVEN ? 0x00DCFC : ODD_LIST0;
        put_entry(base, 0x818000, 0, 0x818100, 0);
        put_entry(k.entry_at, 0x819000, 0, 0x819100, 0);
        hx_rom_l(BOARD_SLAVE, 0x818000, 0x11111111);
        hx_rom_l(BOARD_SLAVE, 0x818100, 0x22222222);
        hx_rom_l(BOARD_SLAVE, 0x819000, 0xA1B2C3D4);
        hx_rom_l(BOARD_SLAVE, 0x819100, 0x1234ABCD);
        set_w(SCENE_VARIANT, k.variant);
        run(k.entry);
        int p = k.entry == EVEN ? 32 : 33;
        EXPECT_EQ(bw(p, 0) & 0xFF, 0xA1) << std::hex << k.entry << " variant " << k.variant;
        EXPECT_EQ(bw(p, 3) & 0xFF, 0xD4);
        EXPECT_EQ(rg(p, 0), 0x1234);
        EXPECT_EQ(rg(p, 1), 0xABCD);
        EXPECT_EQ(qv_a(qvs_cpu, 1), k.entry_at);
    }
}

TEST(SlavePaletteUpload, YieldsAtItsLoopEnds) {
    fresh();
    palette_sets();
    hx_log_writes(false);
    hx_opts o;
    o.sp = SP;
    o.per_slice = 95;
    hx_result r = hx_run(qvs_rt, BOTH, o);
    EXPECT_TRUE(r.returned && r.balanced);
    EXPECT_EQ(r.fatal, 0);
    EXPECT_EQ(r.insns, 16564 + 47282 + 5);
    EXPECT_GT(r.slices, 600);
    EXPECT_EQ(rg(33, 0), src_rg(1, 0, 0));
    EXPECT_EQ(rg(126, 255), quarter_rg(src_rg(2, 0, 255)));
}

}  // namespace

}  // namespace palette_upload_test
