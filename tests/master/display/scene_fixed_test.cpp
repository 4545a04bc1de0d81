// The scene records' set-up from their ROM entries and seed-chosen variant,
// and the type-256 entries of the attract screens (full-picture quads, the
// four frame rectangles).
#include <algorithm>
#include <array>

#include "tests/master/display/display_fixture.h"

// Declared at global scope, because inside the namespace below they would name different objects
// from the ones the linker has to find.
extern const qv_fn_desc master_scene_fixed_fns[];
extern const uint32_t master_scene_fixed_fns_n;

namespace scene_fixed_test {

namespace {

using namespace dt;

constexpr uint32_t LIST = 0x105000;
// The ROM tables lie end to end: nine entries of 32 bytes run from 0x009064 to 0x009184, eight
// lists of 18 bytes from there to 0x009214, where the table of list addresses begins.
constexpr uint32_t RECORDS = 0x10C214, RECORD_TABLE = 0x009064, VARIANT_TABLE = 0x009214;
constexpr uint32_t VARIANT_LISTS = 0x009184;   // eight lists of nine words, 18 bytes apart

class SceneFixed : public Display {
protected:
    void SetUp() override { fresh(); }
    // The display routines and these.
    static void fresh() {
        Display::fresh();
        // The base set-up comes first and these routines are added to it, so tests that loop over
        // cases call this fresh() and not the base one.
        ASSERT_TRUE(hx_register(qvm_rt, master_scene_fixed_fns, master_scene_fixed_fns_n));
    }
};

// ROM entry k, word i: a value that tells entry and word apart.
constexpr uint16_t rom_word(uint32_t k, uint32_t i) { return uint16_t(0x1000 * (k + 1) + 0x11 * i); }
// These values start at 0xA000, above the largest ROM word of 0x90FF, so a variant word cannot
// pass for a copied one.
constexpr uint16_t variant_word(uint32_t v, uint32_t k) { return uint16_t(0xA000 + 0x100 * v + k); }

void rom_scene_tables() {
    for (uint32_t k = 0; k < 9; ++k)
        for (uint32_t i = 0; i < 16; ++i) hx_rom_w16(BOARD_MASTER, RECORD_TABLE + 32 * k + 2 * i, rom_word(k, i));
    for (uint32_t v = 0; v < 8; ++v) {
        // The routine reaches a list through this table of long addresses, one for each variant.
        hx_rom_l(BOARD_MASTER, VARIANT_TABLE + 4 * v, VARIANT_LISTS + 18 * v);
        for (uint32_t k = 0; k < 9; ++k) hx_rom_w16(BOARD_MASTER, VARIANT_LISTS + 18 * v + 2 * k, variant_word(v, k));
    }
}

TEST_F(SceneFixed, SceneRecordsCopyTheRomEntriesAndTheSeedsVariant) {
    rom_scene_tables();
    // The seed's high word picks by its low three bits; the rest is ignored.
    for (uint16_t seed_high : {uint16_t(0xFFFD), uint16_t(0x0000), uint16_t(0x1237)}) {
        fresh();
        rom_scene_tables();
        set_w(0x100880, seed_high);
        set_w(0x100882, 0x4444);
        hx_fill_registers(qvm_cpu);
        hx_result r = run(0x008FE6);
        // The three seeds give variants 5, 0 and 7, which covers both ends of the table.
        uint32_t v = seed_high & 7;
        for (uint32_t k = 0; k < 9; ++k) {
            std::vector<uint16_t> want;
            for (uint32_t i = 0; i < 16; ++i) want.push_back(rom_word(k, i));
            // Word 10 of the ROM entry is replaced by the variant's word for that record, and word
            // 15 is cleared rather than copied.
            want[10] = variant_word(v, k);   // word +20
            want[15] = 0;                    // word +30
            EXPECT_EQ(words(RECORDS + 32 * k, 16), want) << "record " << k << " seed " << seed_high;
        }
        std::set<uint32_t> fields;   // the write addresses of each record's fields (longs at +2, +6, +10, +22, +26)
        for (uint32_t k = 0; k < 9; ++k)
            for (uint32_t f : {0, 2, 6, 10, 14, 16, 18, 20, 22, 26, 30}) fields.insert(RECORDS + 32 * k + f);
        EXPECT_EQ(written(), fields) << "the nine records and nothing else";
        // Just past the ninth record: 0x10C214 + 9 * 32.
        EXPECT_EQ(qv_a(qvm_cpu, 0), 0x10C334u);
        EXPECT_EQ(qv_a(qvm_cpu, 1), VARIANT_LISTS + 18 * v + 18);
        // D0 keeps the byte offset into the table of longs.
        EXPECT_EQ(qv_d(qvm_cpu, 0), 4 * v);
        EXPECT_EQ(qv_d<uint16_t>(qvm_cpu, 7), 0xFFFF);
        // The masks leave out the registers the routine uses: D0 and D7, A0 and A1.
        hx_expect_kept(qvm_cpu, 0x7E, 0x7C);
        // The total of 167 is the same for each seed; the two products are per-record work over
        // nine records.
        EXPECT_EQ(r.insns, 3 + 1 + 9 * 14 + 3 + 5 + 1 + 9 * 3 + 1);
    }
}

// Four x, y pairs, with 0xFE70 as -400 and 0x0190 as 400: a square around the centre, starting at
// (-400, -400) and ending at (400, -400).
constexpr std::array<uint16_t, 8> full_corners = {0xFE70, 0xFE70, 0xFE70, 0x0190, 0x0190, 0x0190, 0x0190, 0xFE70};

TEST_F(SceneFixed, FullQuadsAppendOneEntryThroughA2) {
    struct tc {
        uint32_t entry;
        uint16_t p1, p2;
    };
    for (tc t : {tc{0x009298, 2, 0}, tc{0x0092D6, 190, 512}, tc{0x009314, 190, 0x7000}}) {
        fresh();
        set_l(LIST_PTR, LIST);
        hx_fill_registers(qvm_cpu);
        hx_result r = run(t.entry);
        std::vector<uint16_t> want{0x0100, t.p1, t.p2};
        want.insert(want.end(), full_corners.begin(), full_corners.end());
        want.push_back(0xFFFF);
        EXPECT_EQ(words(LIST, 12), want) << std::hex << t.entry;
        // An entry is 11 words, 22 bytes. The pointer stops on the end word, so the next entry
        // overwrites it.
        EXPECT_EQ(l(LIST_PTR), LIST + 22);
        EXPECT_EQ(qv_a(qvm_cpu, 2), LIST + 22);
        // A2 is the one register missing from the address mask, as it carries the list position
        // out.
        hx_expect_kept(qvm_cpu, 0xFF, 0x7B);
        std::set<uint32_t> want_w = addrs(LIST, 12);
        want_w.insert(LIST_PTR);
        EXPECT_EQ(written(), want_w);
        EXPECT_EQ(r.insns, 15);
    }
}

// The four frames, then the full quad a: five entries in a row, one end word.
TEST_F(SceneFixed, FixedFramesMaskAllButTheWindow) {
    set_l(LIST_PTR, LIST);
    hx_fill_registers(qvm_cpu);
    hx_result r = run(0x0094C0);
    // Each row is four x, y pairs. The first two rectangles mask the top and bottom bands, the
    // last two the sides between them. The side pieces reach y -20 and overlap the band starting
    // at -40, so no gap opens at that corner.
    const std::vector<std::vector<int16_t>> corners = {
        {-256, -256, -256, -114, 256, -114, 256, -256},
        {-256, -40, -256, 256, 256, 256, 256, -40},
        {-256, -114, -256, -20, -164, -20, -164, -114},
        {144, -114, 144, -20, 256, -20, 256, -114},
    };
    for (size_t k = 0; k < 4; ++k) {
        std::vector<uint16_t> want{0x0100, 1, 448};
        for (int16_t v : corners[k]) want.push_back(uint16_t(v));
        EXPECT_EQ(words(LIST + 22 * k, 11), want) << "frame " << k;
    }
    EXPECT_EQ(w(LIST + 88), 0xFFFF);
    EXPECT_EQ(l(LIST_PTR), LIST + 88);
    EXPECT_EQ(qv_a(qvm_cpu, 2), LIST + 88);
    hx_expect_kept(qvm_cpu, 0xFF, 0x7B);
    EXPECT_EQ(r.insns, 57);
    // Every point of the square +-256 is masked but the window.
    auto covered = [&](int x, int y) {
        for (const auto& q : corners) {
            // Points 0 and 2 are opposite in x, and points 0 and 1 differ in y, so these four
            // numbers are enough for the rectangle's extent.
            int x0 = std::min(q[0], q[4]), x1 = std::max(q[0], q[4]);
            int y0 = std::min(q[1], q[3]), y1 = std::max(q[1], q[3]);
            if (x >= x0 && x <= x1 && y >= y0 && y <= y1) {
                return true;
            }
        }
        return false;
    };
    for (int x = -256; x <= 256; x += 4)
        for (int y = -256; y <= 256; y += 2) {
            // The comparisons are strict because the rectangles' edges count as covered. The steps
            // of 4 and 2 land exactly on the edges -164, 144, -114 and -40, so a shift of one
            // sample there would fail.
            bool window = x > -164 && x < 144 && y > -114 && y < -40;
            EXPECT_EQ(covered(x, y), !window) << x << "," << y;
        }
    // The pointer is left where the frames ended, so the quad's first word replaces their end word
    // and the new one lands at 5 * 22 = 110.
    run(0x009298);
    EXPECT_EQ(words(LIST + 88, 3), (std::vector<uint16_t>{0x0100, 2, 0}));
    EXPECT_EQ(w(LIST + 110), 0xFFFF);
    for (int k = 0; k < 5; ++k) EXPECT_EQ(w(LIST + 22 * k), 0x0100) << "entry " << k;
}

}  // namespace

}  // namespace scene_fixed_test
