// The totals page and the word-dump pages, run with the real caption list,
// splitters and digit rows.
#include "tests/slave/testmode/testpage_fixture.h"

namespace test_totals_dumps_test {

namespace {

using namespace testpage_t;

qv_cpu& c = qvs_cpu;

constexpr uint32_t SPLIT5 = 0x01C274;
const hx_addrs ROWS = {0x01E33C, 0x01E362, 0x01E3C4, 0x01E412, 0x01E460, 0x01E4AE, SPLIT5};

// The set-up stubs every routine not named, so the digit rows and the splitter have to be listed
// beside the page, or no digits would reach the sprite list.
hx_addrs with_rows(std::initializer_list<uint32_t> pages) {
    hx_addrs a = ROWS;
    for (uint32_t p : pages) a.v.push_back(p);
    return a;
}
// A position table of n pairs: x = k, y = 1000 + k.
void positions(uint32_t table, uint32_t n) {
    // Here x is the pair's own index, so the x of a drawn digit tells directly which position it
    // took.
    for (uint32_t k = 0; k < n; k++) {
        hx_rom_w16(BOARD_SLAVE, table + 4 * k, uint16_t(k));
        hx_rom_w16(BOARD_SLAVE, table + 4 * k + 2, uint16_t(1000 + k));
    }
}

// The totals page of a frame: the digits of the two totals and the counters.
std::vector<uint16_t> totals_digits(uint32_t t1, uint32_t t2, std::array<uint16_t, 4> counters) {
    st::set_l(0x903000, t1);
    st::set_l(0x903004, t2);
    for (uint32_t i = 0; i < 4; i++) st::set_w(0x903010 + 2 * i, counters[i]);
    // Restarting the list drops the digits of the previous call; without this, shapes() would
    // return the digits of several frames together.
    start_list();
    run(0x01E4FC);
    return shapes();
}
std::vector<uint16_t> digits_of(const char* s) {
    std::vector<uint16_t> v;
    for (; *s; s++) {
        if (*s != ' ') v.push_back(uint16_t(*s - '0'));
    }
    return v;
}

// Totals count 60 frames a second: 3600 make a minute, 216000 an hour. Anything above 0x0DFFFFFF
// shows as that value: 234881023 frames are 1087 hours, 24 minutes and 43 seconds, with the 43
// frames left over dropped.
TEST(TestTotals, TimesAreHoursMinutesSecondsOfFrames) {
    setup(with_rows({0x01E4FC, 0x01E6E8}));
    // An end mark as the first entry leaves the page's caption list empty.
    hx_rom_l(BOARD_SLAVE, 0x85A40A, 0xFFFFFFFF);
    positions(0x85A454, 38);
    const struct {
        uint32_t frames;
        const char* shown;
    } cases[] = {{0, "00000 00 00"},         {3599, "00000 00 59"},       {3600, "00000 01 00"},
                 {215999, "00000 59 59"},    {216000, "00001 00 00"},     {0x0DFFFFFF, "01087 24 43"},
                 {0x0E000000, "01087 24 43"}, {0xFFFFFFFF, "01087 24 43"}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.frames);
        // The second total is 220020 frames, 1 hour 1 minute 7 seconds, and has to stay the same
        // whatever the first one is. Two times of nine digits and four counters of five make the
        // 38 digits.
        std::vector<uint16_t> got = totals_digits(k.frames, 3600 * 61 + 60 * 7, {12, 0, 0, 0});
        ASSERT_EQ(got.size(), 38u);   // every frame the same 38 digits
        std::vector<uint16_t> want = digits_of(k.shown);
        for (uint16_t d : digits_of("00001 01 07 00012 00000 00000 00000")) want.push_back(d);
        EXPECT_EQ(got, want);
    }
    // the counters: 40000 and 0xFFFF show 32767, 12 shows 00012
    std::vector<uint16_t> got = totals_digits(0, 0, {40000, 0xFFFF, 12, 32766});
    std::vector<uint16_t> want = digits_of("00000 00 00 00000 00 00 32767 32767 00012 32766");
    EXPECT_EQ(got, want);
    // the digits take the table's 38 positions in order
    std::vector<entry> e = entries();
    for (uint16_t k = 0; k < 38; k++) {
        EXPECT_EQ(e[k][2], k);
        EXPECT_EQ(e[k][3], 1000 + k);
        EXPECT_EQ(e[k][4], 16);
    }
}

// Bit 0 or 6 of the press word (mask 0x0041) adds caption 0x85A444 at base 96, but only when the
// choice is nonzero. The choice caption comes after it at base 0, so the page has to clear the
// base again.
TEST(TestTotals, ChoiceAndPressCaptions) {
    const struct {
        uint16_t choice, presses;
        std::vector<printed> want;
    } cases[] = {
        {0, 0x0041, {{63, 0, 0x85A438}}},
        {1, 0x0000, {{63, 0, 0x85A42A}}},
        {1, 0x0001, {{63, 96, 0x85A444}, {63, 0, 0x85A42A}}},
        {0xFFFF, 0x0040, {{63, 96, 0x85A444}, {63, 0, 0x85A42A}}},
        {2, 0xFFBE, {{63, 0, 0x85A42A}}},   // bits 1-5 and 7-15 add no press caption
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << k.choice << " " << k.presses);
        setup(with_rows({0x01E4FC, 0x01E6E8}));
        hx_rom_l(BOARD_SLAVE, 0x85A40A, 0xFFFFFFFF);
        st::set_w(0x901BA8, k.choice);
        st::set_w(0x10A002, k.presses);
        run(0x01E4FC);
        EXPECT_EQ(prints, k.want);
    }
}

// The words a dump page shows, in drawing order, read back from its digits
// (every word holds its own address), and the positions it took.
struct dumped {
    std::vector<uint32_t> words;
    std::vector<uint16_t> xs;
    uint16_t width;
};
dumped dump(uint32_t page, uint32_t list, uint32_t pos) {
    setup(with_rows({page}));
    hx_rom_l(BOARD_SLAVE, list, 0x030000);
    hx_rom_l(BOARD_SLAVE, list + 4, 0xFFFFFFFF);
    positions(pos, 200);
    // Each word holds the low half of its address, so the digits 3, 0, 2, 0 read back as 0x3020
    // and the OR with 0x900000 gives 0x903020. The fill ends at 0x90325E, the last word the pages
    // below show.
    for (uint32_t a = 0x903020; a < 0x903260; a += 2) st::set_w(a, uint16_t(a));
    hx_result r = run(page);
    EXPECT_TRUE(r.returned);
    EXPECT_EQ(prints.front(), (printed{63, 0, 0x030000}));
    dumped d{};
    std::vector<entry> e = entries();
    for (size_t i = 0; i + 4 <= e.size(); i += 4) {
        uint32_t v = 0;
        for (size_t k = 0; k < 4; k++) v = v << 4 | e[i + k][0];
        d.words.push_back(0x900000 | v);
        for (size_t k = 0; k < 4; k++) d.xs.push_back(e[i + k][2]);
        d.width = e[i][4];
    }
    return d;
}
std::vector<uint32_t> run_of(uint32_t from, uint32_t n) {
    std::vector<uint32_t> v;
    for (uint32_t i = 0; i < n; i++) v.push_back(from + 2 * i);
    return v;
}
std::vector<uint32_t> cat(std::initializer_list<std::vector<uint32_t>> parts) {
    std::vector<uint32_t> v;
    for (const auto& p : parts) v.insert(v.end(), p.begin(), p.end());
    return v;
}

TEST(TestDumps, EachPageWalksItsWords) {
    // Rows lie 16 bytes apart whatever per is: with 7 words a row the one at offset 14 is passed
    // over, with 6 those at 12 and 14.
    auto grid = [](uint32_t base, uint32_t rows, uint32_t per) {
        std::vector<uint32_t> v;
        for (uint32_t r = 0; r < rows; r++) {
            for (uint32_t k = 0; k < per; k++) v.push_back(base + 16 * r + 2 * k);
        }
        return v;
    };
    // These pages go down before across: base, then base + 16, + 32 and + 48, and only then base +
    // 2.
    auto columns = [](uint32_t base) {
        std::vector<uint32_t> v;
        for (uint32_t col = 0; col < 8; col++) {
            for (uint32_t r = 0; r < 4; r++) v.push_back(base + 2 * col + 16 * r);
        }
        return v;
    };
    const struct {
        uint32_t page, list, pos;
        std::vector<uint32_t> words;
        uint16_t width;
    } cases[] = {
        {0x01E968, 0x85B73E, 0x85B762, run_of(0x903090, 7), 16},
        {0x01E81C, 0x85ADA0, 0x85ADB8, run_of(0x903160, 9), 16},
        {0x01E930, 0x85B410, 0x85B438, grid(0x9030A0, 6, 7), 8},
        {0x01E7AC, 0x85A806, 0x85A82A, grid(0x903100, 6, 6), 8},
        {0x01E7E4, 0x85AAE8, 0x85AB0C, grid(0x903180, 6, 6), 8},
        {0x01E846, 0x85AEFC, 0x85AF4C, columns(0x9031E0), 16},
        {0x01E886, 0x85AF24, 0x85AF4C, columns(0x903220), 16},
        {0x01E8C6, 0x85B242, 0x85B276,
         cat({run_of(0x903060, 3), {0x903068}, run_of(0x903070, 7), run_of(0x903080, 6)}), 16},
        {0x01E710, 0x85A5F6, 0x85A626,
         cat({run_of(0x903020, 3), run_of(0x903038, 8), run_of(0x903050, 6)}), 16},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << k.page);
        dumped d = dump(k.page, k.list, k.pos);
        EXPECT_EQ(d.words, k.words);
        EXPECT_EQ(d.width, k.width);
        // four positions a number, in table order; the first page leaves 16 out
        std::vector<uint16_t> xs;
        // On page 0x01E710 the first three numbers take pairs 0-11 and the fourth starts at pair
        // 28, so pairs 12-27 stay unused.
        for (uint16_t x = 0; x < 4 * k.words.size(); x++) xs.push_back(k.page == 0x01E710 && x >= 12 ? x + 16 : x);
        EXPECT_EQ(d.xs, xs);
    }
}

TEST(TestDumps, FirstGroupPageAddsItsSpriteAndCaption) {
    dumped d = dump(0x01E710, 0x85A5F6, 0x85A626);
    // One sprite is put, from 0x01E794. The two captions are the list's single entry, printed
    // first, and 0x01E7A0, printed last.
    EXPECT_EQ(put_calls, (std::vector<uint32_t>{0x01E794}));
    EXPECT_EQ(prints.back(), (printed{63, 0, 0x01E7A0}));
    EXPECT_EQ(prints.size(), 2u);
    EXPECT_EQ(d.words.size(), 17u);
}

// Each word is drawn as four hex digits, highest first, with leading zeros kept: 0xABCD gives
// shapes 10, 11, 12, 13 and 0x0007 gives 0, 0, 0, 7. Nine words therefore need 36 positions.
TEST(TestDumps, ShownValuesAreTheWordsPatterns) {
    setup(with_rows({0x01E81C}));
    hx_rom_l(BOARD_SLAVE, 0x85ADA0, 0xFFFFFFFF);
    positions(0x85ADB8, 36);
    const uint16_t v[9] = {0x1234, 0xFFFF, 0, 0xABCD, 0x0007, 0x8000, 0x5A00, 1, 0x0F0F};
    for (uint32_t i = 0; i < 9; i++) st::set_w(0x903160 + 2 * i, v[i]);
    run(0x01E81C);
    std::vector<uint16_t> want;
    for (uint16_t x : v) {
        for (int s = 12; s >= 0; s -= 4) want.push_back(uint16_t((x >> s) & 15));
    }
    EXPECT_EQ(shapes(), want);
}

}  // namespace

}  // namespace test_totals_dumps_test
