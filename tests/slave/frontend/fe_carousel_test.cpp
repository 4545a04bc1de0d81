// The six-panel carousel: the steps up and down (and any other non-zero step
// value), the current panel at rest and enlarged, the parking rows, the line
// of six and the icons.
#include "tests/slave/frontend/fe31_fixture.h"

namespace fe_carousel_test {

using namespace fe31;

namespace {

// Calls the carousel routines by address and checks the sprite list entries, link words and panel
// records they leave in slave memory. records() gives each of the six panels distinct numbers, so
// a mixed-up panel or field shows in the comparison, and start_list() sets where the next entry
// goes. Each case calls SetUp() again, then places its data, fills the registers and clears the
// logs last, so that the recorded writes come from the routine alone.
constexpr uint32_t RECORDS = 0x10D67C, CURRENT = 0x90200C, STEP = 0x902100, ZOOM = 0x901E92;
constexpr uint32_t ENTRIES = 0x710300, LINKS = 0x714030;
// The count is chosen independently of the two pointers: entries must go where the pointers say,
// while the link words take their numbers from the count.
void start_list(uint16_t count) {
    poke_l(LIST_ENTRY, ENTRIES);
    poke_l(LIST_LINK, LINKS);
    poke(LIST_COUNT, count);
}
// An entry is eight words, 16 bytes.
uint16_t entry_word(uint32_t n, uint32_t w) { return peek(ENTRIES + 16 * n + 2 * w); }
uint32_t rec(uint32_t n) { return RECORDS + 16 * n; }
// Record n: shape 100 + n, x 400 + 10 n, y 50 + n, width 60, height 70 + n,
// attribute 40 + n; words 6 and 7 0x7777.
void records() {
    for (uint32_t n = 0; n < 6; n++) {
        const uint16_t w[8] = {uint16_t(100 + n), uint16_t(400 + 10 * n), uint16_t(50 + n), 60, uint16_t(70 + n),
                               uint16_t(40 + n), 0x7777, 0x7777};
        for (uint32_t i = 0; i < 8; i++) poke(rec(n) + 2 * i, w[i]);
    }
}
// Checks entry e against record n. The x is read back from the record, so this proves only that
// the drawn x is the stored one; the caller checks the shift itself.
void expect_record_entry(uint32_t e, uint32_t n) {
    const uint16_t want[8] = {uint16_t(100 + n), peek(rec(n) + 2), uint16_t(50 + n), 60, uint16_t(70 + n),
                              uint16_t(40 + n), 0, 0};
    // An entry has the record's first six words in the same order, but with a zero after the shape
    // and another at the end. The record's 0x7777 words must not appear.
    const uint16_t order[8] = {want[0], 0, want[1], want[2], want[3], want[4], want[5], 0};
    for (uint32_t w = 0; w < 8; w++) EXPECT_EQ(entry_word(e, w), order[w]) << "entry " << e << " word " << w;
}

// A step shifts the x of the current panel and one neighbour in their records, then draws both,
// the current one first. The neighbour wraps round at both ends of the six.
TEST_F(Fe31, CarouselStepMovesTheTwoPanelsAndDrawsThemInOrder) {
    struct row {
        uint16_t current, step;
        uint32_t first, second;     // records drawn, in order
        int16_t dx_first, dx_second;
    };
    const row rows[] = {
        {0, 1, 0, 5, -16, -32},   // up: the panel before was 5
        {3, 1, 3, 2, -16, -32},
        {5, 16, 5, 0, 32, 16},    // down: the panel before was 0
        {2, 16, 2, 3, 32, 16},
        {2, 2, 2, 3, 32, 16},     // any other value steps down
        {4, 0xFFFF, 4, 5, 32, 16},
    };
    for (const row& r : rows) {
        // The framework has already called SetUp() once; calling it for each row keeps moved
        // records and list pointers from leaking into the next case.
        SetUp();
        stub({SPRITE_PUT});
        records();
        start_list(12);
        poke(CURRENT, r.current);
        poke(STEP, r.step);
        poke(ZOOM, 1);   // not read during a step
        hx_fill_registers(qvs_cpu);
        const uint32_t d0 = qv_d(qvs_cpu, 0);
        clear_logs();
        run(0x00697A);
        SCOPED_TRACE(testing::Message() << "current " << r.current << " step " << r.step);
        for (uint32_t n = 0; n < 6; n++) {
            // For current 0 and step 1, record 0 goes from 400 to 384 and record 5 from 450 to
            // 418; the other four must stay put.
            int16_t dx = n == r.first ? r.dx_first : n == r.second ? r.dx_second : 0;
            EXPECT_EQ(peek(rec(n) + 2), uint16_t(400 + 10 * n + dx)) << n;
        }
        expect_record_entry(0, r.first);
        expect_record_entry(1, r.second);
        EXPECT_EQ(peek(LINKS), 12);
        EXPECT_EQ(peek(LINKS + 2), 13);
        EXPECT_EQ(peek(LIST_COUNT), 14);
        EXPECT_EQ(peek_l(LIST_ENTRY), ENTRIES + 32);
        EXPECT_EQ(peek_l(LIST_LINK), LINKS + 4);
        // Only the low word of D0 becomes the record offset, 16 bytes a record; the upper half
        // survives.
        EXPECT_EQ(qv_d(qvs_cpu, 0), (d0 & 0xFFFF0000u) | 16u * r.current);
        EXPECT_EQ(qv_d(qvs_cpu, 1) & 0xFFFF, 16u * r.second);
        EXPECT_EQ(qv_a(qvs_cpu, 2), RECORDS);
        EXPECT_TRUE(hx_calls.empty()) << "the entries are written directly";
        hx_expect_kept(qvs_cpu, 0xFC, 0x78);
    }
}

TEST_F(Fe31, CarouselAtRestDrawsTheCurrentPanelPlainOrEnlarged) {
    // 0x8000 shows that the whole zoom word is tested for non-zero, not just its low bits or its
    // sign. STEP is not set here, so the panel being at rest relies on the state SetUp() leaves.
    for (uint16_t zoom : {0, 1, 0x8000}) {
        SetUp();
        records();
        poke(rec(4), 300);
        poke(rec(4) + 10, 46);
        start_list(2);
        poke(CURRENT, 4);
        poke(ZOOM, zoom);
        hx_fill_registers(qvs_cpu);
        clear_logs();
        hx_result r = run(0x00697A);
        SCOPED_TRACE(zoom);
        if (zoom) {
            // Enlarged, the shape is one higher (300 to 301) and the attribute 16 higher (46 to
            // 62), while position and size differ from the record's 440, 54, 60 and 74.
            const uint16_t want[8] = {301, 0, 656, 360, 144, 208, 62, 0};
            for (uint32_t w = 0; w < 8; w++) EXPECT_EQ(entry_word(0, w), want[w]) << w;
            EXPECT_EQ(r.insns, 4 + 2 + 20);
        } else {
            const uint16_t want[8] = {300, 0, 440, 54, 60, 74, 46, 0};
            for (uint32_t w = 0; w < 8; w++) EXPECT_EQ(entry_word(0, w), want[w]) << w;
            EXPECT_EQ(r.insns, 4 + 2 + 16);
        }
        EXPECT_EQ(peek(LINKS), 2);
        EXPECT_EQ(peek(LIST_COUNT), 3);
        EXPECT_EQ(peek_l(LIST_ENTRY), ENTRIES + 16);
        EXPECT_EQ(peek_l(LIST_LINK), LINKS + 2);
        EXPECT_EQ(qv_d(qvs_cpu, 0) & 0xFFFF, 64u);
        // At rest the records themselves must stay unwritten; only the list variables, one link
        // word and one entry may change.
        std::set<uint32_t> allowed{LIST_ENTRY, LIST_LINK, LIST_COUNT, LINKS};
        for (uint32_t w = 0; w < 8; w++) allowed.insert(ENTRIES + 2 * w);
        for (uint32_t a : written()) EXPECT_TRUE(allowed.count(a)) << std::hex << a;
    }
}

// Parking reads a row of five record numbers chosen by the current panel and overwrites the x of
// those records. With a step under way it must return after three instructions without writing.
TEST_F(Fe31, CarouselParkMovesTheRowsPanelsOnlyAtRest) {
    struct row {
        uint16_t current, step;
        uint32_t d0_upper;
    };
    for (row r : {row{2, 0, 0}, row{0, 0, 0}, row{2, 1, 0}, row{2, 16, 0}, row{1, 0, 1}}) {
        SetUp();
        records();
        fill_sentinel(RECORDS - 16, RECORDS + 112);
        records();
        // The upper half of D0 takes part in the row address: current 1 with an upper word of 1
        // reads from 0x6AD8 + 0x10 + 0x10000 = 0x16AE8.
        const uint32_t row_at = 0x6AD8 + 16 * r.current + 0x10000 * r.d0_upper;
        const uint16_t names[5] = {1, 3, 4, 5, 0};
        for (uint32_t i = 0; i < 5; i++) rom_w(row_at + 2 * i, names[i]);
        // Naming record 2 here is a trap: a sixth read would move its x away from 420.
        rom_w(row_at + 10, 2);   // the last six bytes are not read
        poke(CURRENT, r.current);
        poke(STEP, r.step);
        hx_fill_registers(qvs_cpu);
        qv_set_d<uint32_t>(qvs_cpu, 0, r.d0_upper << 16);
        clear_logs();
        hx_result res = run(0x006A92);
        SCOPED_TRACE(testing::Message() << "current " << r.current << " step " << r.step);
        if (r.step) {
            EXPECT_TRUE(written().empty());
            EXPECT_EQ(res.insns, 3);
            continue;
        }
        // The row's first three numbers (1, 3, 4) go to x 916 and the last two (5, 0) to 148;
        // record 2, not named, keeps 400 + 20.
        const uint16_t want_x[6] = {148, 916, 420, 916, 916, 148};
        for (uint32_t n = 0; n < 6; n++) EXPECT_EQ(peek(rec(n) + 2), want_x[n]) << n;
        EXPECT_EQ(write_order(), (std::vector<uint32_t>{rec(1) + 2, rec(3) + 2, rec(4) + 2, rec(5) + 2, rec(0) + 2}));
        EXPECT_EQ(res.insns, 9 + 3 * 4 + 1 + 2 * 4 + 1);
        EXPECT_EQ(qv_a(qvs_cpu, 0), row_at + 10);
        hx_expect_kept(qvs_cpu, 0x3E, 0x7A);
    }
}

// Three routines each append six entries: two draw a line of panels from an x table, the third
// draws icons from x, y pairs.
TEST_F(Fe31, LineOfSixAndIconsAppendSixEntries) {
    for (uint32_t i = 0; i < 6; i++) {
        rom_w(0x6CAE + 2 * i, uint16_t(500 + 20 * i));
        rom_w(0x6CBA + 2 * i, uint16_t(800 + i));
    }
    for (uint32_t k = 0; k < 6; k++) {
        rom_w(0x6D3C + 4 * k, uint16_t(10 + k));
        rom_w(0x6D3E + 4 * k, uint16_t(30 + k));
    }
    struct row {
        uint32_t entry;
        int64_t units;
    };
    for (row r : {row{0x006C06, 3 + 6 * 15 + 1}, row{0x006C58, 5 + 6 * 15 + 1}, row{0x006BAA, 3 + 6 * 20 + 1}}) {
        SetUp();
        // The tables are written again after SetUp(), so no case depends on ROM contents surviving
        // the reset.
        for (uint32_t i = 0; i < 6; i++) {
            rom_w(0x6CAE + 2 * i, uint16_t(500 + 20 * i));
            rom_w(0x6CBA + 2 * i, uint16_t(800 + i));
        }
        for (uint32_t k = 0; k < 6; k++) {
            rom_w(0x6D3C + 4 * k, uint16_t(10 + k));
            rom_w(0x6D3E + 4 * k, uint16_t(30 + k));
        }
        start_list(40);
        hx_fill_registers(qvs_cpu);
        clear_logs();
        hx_result res = run(r.entry);
        SCOPED_TRACE(testing::Message() << std::hex << r.entry);
        for (uint32_t i = 0; i < 6; i++) {
            uint16_t want[8];
            if (r.entry == 0x006BAA) {
                // Icons are appended last to first: entry 0 is icon 5, with shape 6, x 15 and y
                // 35.
                const uint32_t k = 5 - i;
                const uint16_t w[8] = {uint16_t(k + 1), 0, uint16_t(10 + k), uint16_t(30 + k), 48, 48, 47, 0};
                std::copy(w, w + 8, want);
            } else {
                // The two line routines share positions and size and differ in the shape: 978 for
                // all six, or one from the table at 0x6CBA for each place.
                const uint16_t shape = r.entry == 0x006C06 ? 978 : uint16_t(800 + i);
                const uint16_t w[8] = {shape, 0, uint16_t(500 + 20 * i), 176, 80, 80, 44, 0};
                std::copy(w, w + 8, want);
            }
            for (uint32_t w = 0; w < 8; w++) EXPECT_EQ(entry_word(i, w), want[w]) << i << " " << w;
            // Link words carry on from the starting count, 40 to 45, whichever order the pictures
            // are drawn in.
            EXPECT_EQ(peek(LINKS + 2 * i), 40 + i);
        }
        EXPECT_EQ(peek(LIST_COUNT), 46);
        EXPECT_EQ(peek_l(LIST_ENTRY), ENTRIES + 96);
        EXPECT_EQ(peek_l(LIST_LINK), LINKS + 12);
        EXPECT_EQ(qv_a(qvs_cpu, 0), LINKS + 12);
        // A low word of 0xFFFF is what a dbf loop counter holds once it has run out.
        EXPECT_EQ(qv_d(qvs_cpu, 7) & 0xFFFF, 0xFFFFu);
        EXPECT_EQ(res.insns, r.units);
        hx_expect_kept(qvs_cpu, r.entry == 0x006BAA ? 0x1F : 0x7F, r.entry == 0x006BAA ? 0x3E : 0x66);
    }
}

}  // namespace

}  // namespace fe_carousel_test
