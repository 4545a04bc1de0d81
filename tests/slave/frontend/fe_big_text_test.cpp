// Big text and the banner screens: the row printer's work words from the
// descriptor and the text table, the bar before the text, the banner order.
#include <gtest/gtest.h>

#include <vector>

#include "tests/harness.h"
#include "tests/slave/slave_fixture.h"

namespace fe_big_text_test {

namespace {

constexpr uint32_t BIG_TEXT = 0x00735E, NARROW = 0x007396, BAR = 0x007346, BAR_PANEL = 0x0073CE,
                   ROW25 = 0x0107E8, ROW22 = 0x01084E, BANNERS_60D6 = 0x0060BC, SCREEN_60AE = 0x0060AE,
                   BANNERS_62EE = 0x0062C8, SCREEN_62BE = 0x0062BE, RECORDS_613A = 0x00613A,
                   CLEAR_629E = 0x00629E, CLEAR_6306 = 0x006306;
constexpr uint32_t TABLE = 0x8A6458, DESC = 0x104300;
constexpr int64_t STUB = 1;   // a stub's rts

// What a row printer saw: its four work words and A1.
struct row_seen {
    uint32_t list;
    uint16_t x, y, attr;
    uint32_t a1;
};
std::vector<row_seen> rows;
void record_row() {
    rows.push_back({st::l(0x105024), st::w(0x105020), st::w(0x105022), st::w(0x105028), qv_a(qvs_cpu, 1)});
    qv_set_a(qvs_cpu, 1, 0x123456);   // the printer leaves A1 at the list's end word
}
// The bar routine: what it was given, then A1 six bytes on as it leaves it.
std::vector<uint32_t> bar_a1;
std::vector<uint16_t> bar_kind;
void record_bar() {
    bar_a1.push_back(qv_a(qvs_cpu, 1));
    bar_kind.push_back(st::w(0x10D6E0));
    qv_set_a(qvs_cpu, 1, qv_a(qvs_cpu, 1) + 6);
    qv_set_a(qvs_cpu, 0, 0x777777);
}

void fresh(const hx_addrs& real) {
    hx_fresh();
    rows.clear();
    bar_a1.clear();
    bar_kind.clear();
    ASSERT_TRUE(st::program(real, {RECORDS_613A, CLEAR_629E, CLEAR_6306},
                            {{ROW25, record_row}, {ROW22, record_row}, {BAR_PANEL, record_bar}}));
}
void descriptor(uint32_t at, uint16_t n, uint16_t x, uint16_t y, uint16_t attr) {
    const uint16_t d[4] = {n, x, y, attr};
    for (uint32_t i = 0; i < 4; i++) {
        if (at < 0x100000)
            hx_rom_w16(BOARD_SLAVE, at + 2 * i, d[i]);
        else
            st::set_w(at + 2 * i, d[i]);
    }
}
std::vector<uint32_t> call_order() {
    std::vector<uint32_t> v;
    for (const hx_call_rec& r : hx_calls) v.push_back(r.addr);
    return v;
}

// move.w (a1)+,d0 ... jsr: the text number times four, as a signed word
// index into the table, and the three descriptor words, for either printer.
TEST(SlaveBigText, DescriptorAndTableFillTheRowPrinterWords) {
    struct row {
        uint32_t entry, printer;
        uint16_t n;
        uint32_t entry_at;   // where the table long for n lies
    };
    const row cases[] = {
        {BIG_TEXT, ROW25, 0, TABLE},
        {BIG_TEXT, ROW25, 5, TABLE + 20},
        {NARROW, ROW22, 5, TABLE + 20},
        {BIG_TEXT, ROW25, 0x1FFF, TABLE + 0x7FFC},
        {BIG_TEXT, ROW25, 0x2000, TABLE - 0x8000},    // 4n = 0x8000: backwards
        {NARROW, ROW22, 0x2001, TABLE - 0x7FFC},
        {BIG_TEXT, ROW25, 0xFFFF, TABLE - 4},
        {BIG_TEXT, ROW25, 0x4001, TABLE + 4},         // 4n keeps only 16 bits
    };
    for (const row& k : cases) {
        SCOPED_TRACE(::testing::Message() << std::hex << k.entry << " n " << k.n);
        fresh({BIG_TEXT, NARROW});
        hx_rom_l(BOARD_SLAVE, k.entry_at, 0x0A2000 + k.n);
        descriptor(DESC, k.n, 300, 240, 0x0123);
        hx_fill_registers(qvs_cpu);
        qv_set_a(qvs_cpu, 1, DESC);
        hx_writes.clear();
        hx_result r = hx_run_returning(qvs_rt, k.entry, st::SP);
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].list, 0x8A2000u + k.n);
        EXPECT_EQ(rows[0].x, 300);
        EXPECT_EQ(rows[0].y, 240);
        EXPECT_EQ(rows[0].attr, 0x0123);
        EXPECT_EQ(rows[0].a1, DESC + 8) << "A1 past the descriptor";
        ASSERT_EQ(hx_calls.size(), 1u);
        EXPECT_EQ(hx_calls[0].addr, k.printer);
        EXPECT_EQ(hx_calls[0].d[0] & 0xFFFF, uint32_t(uint16_t(k.n * 4)));
        EXPECT_EQ(hx_calls[0].a[0], TABLE);
        EXPECT_EQ(r.insns, 11 + STUB);
        for (uint32_t a : hx_written_outside(st::SP - 16, st::SP))
            EXPECT_TRUE(a >= 0x105020 && a < 0x10502A) << std::hex << a;
        hx_expect_kept(qvs_cpu, 0xFC, 0x7C);
    }
}

// clr.w $10D6E0 / move.l a1,$10D6DC: the bar gets the descriptor and a
// cleared kind word, and the text the same descriptor again, whatever the
// bar leaves in A1.
TEST(SlaveBigText, BarKeepsTheDescriptorForTheTextAfterIt) {
    fresh({BAR, BIG_TEXT});
    hx_rom_l(BOARD_SLAVE, TABLE + 8, 0x0A3000);
    descriptor(DESC, 2, 100, 50, 48);
    st::set_w(0x10D6E0, 0xFFFF);
    qv_set_a(qvs_cpu, 1, DESC);
    hx_result r = hx_run_returning(qvs_rt, BAR, st::SP);
    EXPECT_EQ(call_order(), (std::vector<uint32_t>{BAR_PANEL, ROW25}));
    EXPECT_EQ(bar_a1, std::vector<uint32_t>{DESC});
    EXPECT_EQ(bar_kind, std::vector<uint16_t>{0});
    EXPECT_EQ(st::l(0x10D6DC), DESC);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].list, 0x8A3000u);
    EXPECT_EQ(rows[0].x, 100);
    EXPECT_EQ(rows[0].y, 50);
    EXPECT_EQ(rows[0].a1, DESC + 8);
    EXPECT_EQ(r.insns, 4 + 11 + 2 * STUB);
}

// lea desc(pc),a1 / jsr $7346: each banner screen draws its descriptors in
// ROM order, bar then text, before its set-up and clearing routines.
TEST(SlaveBigText, BannerScreensDrawBarThenTextPerDescriptor) {
    struct screen {
        uint32_t entry;
        std::vector<uint32_t> descs;
        std::vector<uint32_t> after;
        int64_t units;
    };
    const screen cases[] = {
        {BANNERS_60D6, {0x0060D6, 0x0060DE}, {}, 7 + 2 * (15 + 2 * STUB)},
        {SCREEN_60AE, {0x0060D6, 0x0060DE}, {RECORDS_613A, CLEAR_629E}, 4 + 2 * STUB + 7 + 2 * (15 + 2 * STUB)},
        {BANNERS_62EE, {0x0062EE, 0x0062F6, 0x0062FE}, {}, 10 + 3 * (15 + 2 * STUB)},
        {SCREEN_62BE, {0x0062EE, 0x0062F6, 0x0062FE}, {CLEAR_6306}, 3 + STUB + 10 + 3 * (15 + 2 * STUB)},
    };
    for (const screen& k : cases) {
        SCOPED_TRACE(::testing::Message() << std::hex << k.entry);
        fresh({SCREEN_60AE, BANNERS_60D6, SCREEN_62BE, BANNERS_62EE, BAR, BIG_TEXT});
        for (uint16_t i = 0; i < k.descs.size(); i++) {
            hx_rom_l(BOARD_SLAVE, TABLE + 4 * (i + 1), 0x0A1000 + 0x100 * i);
            descriptor(k.descs[i], uint16_t(i + 1), uint16_t(10 * i), uint16_t(20 * i), uint16_t(40 + i));
        }
        hx_result r = hx_run_returning(qvs_rt, k.entry, st::SP);
        std::vector<uint32_t> want;
        for (size_t i = 0; i < k.descs.size(); i++) {
            want.push_back(BAR_PANEL);
            want.push_back(ROW25);
        }
        want.insert(want.end(), k.after.begin(), k.after.end());
        EXPECT_EQ(call_order(), want);
        EXPECT_EQ(bar_a1, k.descs);
        ASSERT_EQ(rows.size(), k.descs.size());
        for (size_t i = 0; i < rows.size(); i++) {
            EXPECT_EQ(rows[i].list, 0x8A1000u + 0x100 * i);
            EXPECT_EQ(rows[i].x, 10 * i);
            EXPECT_EQ(rows[i].y, 20 * i);
            EXPECT_EQ(rows[i].attr, 40 + i);
        }
        EXPECT_EQ(r.insns, k.units);
    }
}

// bsr $73CE ... jsr $107E8 with the real bar and row printer: the bar entry
// and then the glyphs 25 pixels apart, for each banner.
TEST(SlaveBigText, BannersFillTheSpriteListWithBarThenGlyphs) {
    fresh({BANNERS_62EE, BAR, BIG_TEXT, BAR_PANEL, 0x007404, ROW25});
    const uint16_t glyphs[3] = {2, 1, 0};   // the last list starts with end words
    for (uint16_t i = 0; i < 3; i++) {
        uint32_t list = 0x0A1000 + 0x100 * i;
        hx_rom_l(BOARD_SLAVE, TABLE + 4 * (i + 1), list);
        for (uint16_t g = 0; g < glyphs[i]; g++) hx_rom_w16(BOARD_SLAVE, 0x800000 + list + 2 * g, uint16_t(g + 1));
        hx_rom_w16(BOARD_SLAVE, 0x800000 + list + 2 * glyphs[i], 0xFFFF);
        hx_rom_w16(BOARD_SLAVE, 0x800000 + list + 2 * glyphs[i] + 2, 0xFFFF);
        descriptor(0x0062EE + 8 * i, uint16_t(i + 1), 100, uint16_t(200 + i), 45);
    }
    st::set_l(st::LIST_ENTRY, 0x710000);
    st::set_l(st::LIST_LINK, 0x714000);
    st::set_w(st::LIST_COUNT, 0);
    hx_run_returning(qvs_rt, BANNERS_62EE, st::SP);
    EXPECT_TRUE(st::list_is(7, {
                                   {1107, 0, 100 + 25 - 12, 200, 50, 32, 48, 0},
                                   {1 + 0x182, 0, 100, 200, 32, 32, 45, 0},
                                   {2 + 0x182, 0, 125, 200, 32, 32, 45, 0},
                                   {1107, 0, 100 + 12 - 12, 201, 25, 32, 48, 0},
                                   {1 + 0x182, 0, 100, 201, 32, 32, 45, 0},
                                   {1107, 0, 100 - 12, 202, 0, 32, 48, 0},
                                   {0x0181, 0, 100, 202, 32, 32, 45, 0},
                               }));
}

}  // namespace

}  // namespace fe_big_text_test
