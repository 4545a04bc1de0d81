// The two settings pages: counts with plural marks, the number setting, the
// two-way captions, value glyphs and name captions, and the page routines'
// order of parts.
#include "tests/slave/testmode/testpage_fixture.h"

namespace test_settings_test {

namespace {

using namespace testpage_t;

qv_cpu& c = qvs_cpu;

// Positions: pair k of a table at (table & 0xFFF) + k, 500 + k.
void positions(uint32_t table, uint32_t n) {
    for (uint32_t k = 0; k < n; k++) {
        // The low 12 bits of the table address go into x, so a drawn entry tells which table
        // placed it: pair 2 of 0x01DD5E gives x 0xD5E + 2 = 3424 and y 502.
        hx_rom_w16(BOARD_SLAVE, table + 4 * k, uint16_t((table & 0xFFF) + k));
        hx_rom_w16(BOARD_SLAVE, table + 4 * k + 2, uint16_t(500 + k));
    }
}
entry glyph_at(uint16_t shape, uint32_t table, uint32_t k) {
    return {shape, 0, uint16_t((table & 0xFFF) + k), uint16_t(500 + k), 16, 16, 63, 0};
}

TEST(TestSettings, PageOneAndTwoRunTheirPartsInOrder) {
    // Only the two pages run for real; their parts are stubs, so this checks the calls and their
    // order, not what the parts draw.
    setup({0x01D8B4, 0x01DD82});
    run(0x01D8B4);
    EXPECT_EQ(called(), (std::vector<uint32_t>{0x01D8D6, 0x01D8F0, 0x01D918, 0x01D960, 0x01D984, 0x01D9EA,
                                               0x01DAAC, 0x01DAFE}));
    run(0x01DD82);
    EXPECT_EQ(called(), (std::vector<uint32_t>{0x01DDA0, 0x01DDBA, 0x01DDE2, 0x01DE42, 0x01DEBC, 0x01E138,
                                               0x01E166}));
}

TEST(TestSettings, CountsShowOneMoreAndMarksKeepTheirPlaces) {
    setup({0x01D984, 0x01DA6C});
    const uint32_t at[3] = {0x901B40, 0x901B44, 0x901B46};
    const uint16_t v[3] = {1, 0, 5};
    for (uint32_t k = 0; k < 3; k++) {
        // The routine finds its counts through these ROM pointers. The addresses are unevenly
        // spaced (0x901B42 is left out), so stepping through RAM from the first would miss the
        // second count.
        hx_rom_l(BOARD_SLAVE, 0x01D9DE + 4 * k, at[k]);
        st::set_w(at[k], v[k]);
    }
    positions(0x01DD5E, 3);
    positions(0x01DD72, 3);
    hx_fill_registers(c);
    run(0x01D984);
    // Each count is drawn as value + 1: 1, 0 and 5 give shapes 2, 1 and 6. Shape 83 follows for a
    // shown count other than 1, so the middle one gets none, and the third mark still takes pair 2
    // instead of moving up to pair 1.
    EXPECT_EQ(entries(), (std::vector<entry>{glyph_at(2, 0x01DD5E, 0), glyph_at(1, 0x01DD5E, 1),
                                             glyph_at(6, 0x01DD5E, 2), glyph_at(83, 0x01DD72, 0),
                                             glyph_at(83, 0x01DD72, 2)}));
    EXPECT_EQ(A(6), 0x01DD72u + 12);
    hx_expect_kept(c, 0x3E, 0x06);
}

// Word 0x901B38 decides: zero prints one caption and no digits, anything else prints the other
// caption and both numbers. Only exactly 1 drops the mark, so 0xFFFF behaves like 2.
TEST(TestSettings, NumberSettingByValue) {
    for (uint16_t v : {0, 1, 2, 0xFFFF}) {
        SCOPED_TRACE(v);
        setup({0x01D9EA, 0x01DA6C});
        hx_rom_l(BOARD_SLAVE, 0x01DA64, 0x901B3A);
        hx_rom_l(BOARD_SLAVE, 0x01DA68, 0x901B4C);
        st::set_w(0x901B3A, 7);
        st::set_w(0x901B4C, 0);
        st::set_w(0x901B38, v);
        positions(0x01DD6A, 2);
        positions(0x01DD7E, 1);
        // A stale shape base: the captions are expected at base 0, so the routine has to set the
        // base itself before it prints.
        st::set_w(0x105004, 4);
        run(0x01D9EA);
        if (v == 0) {
            EXPECT_EQ(prints, (std::vector<printed>{{63, 0, 0x01DD44}}));
            EXPECT_TRUE(entries().empty());
            continue;
        }
        EXPECT_EQ(prints, (std::vector<printed>{{63, 0, 0x01DCB6}}));
        std::vector<entry> want = {glyph_at(7, 0x01DD6A, 0), glyph_at(0, 0x01DD6A, 1)};   // no 1 added
        if (v != 1) want.push_back(glyph_at(83, 0x01DD7E, 0));
        EXPECT_EQ(entries(), want);
    }
}

// The whole word decides: 1, 2 and 0xFFFF all select nz, so a routine testing just bit 0 or the
// sign would fail here.
TEST(TestSettings, TwoWayCaptionsFollowZeroAndNonZero) {
    struct one {
        uint32_t word, nz, z;
    };
    const struct {
        uint32_t entry;
        std::vector<one> words;
    } cases[] = {
        {0x01DAAC, {{0x901B3C, 0x01DCDC, 0x01DCEA}, {0x901B3E, 0x01DCF6, 0x01DD04}}},
        {0x01DAFE, {{0x901B52, 0x01DD10, 0x01DD1E}, {0x901B54, 0x01DD2A, 0x01DD38}}},
        {0x01E10A, {{0x901B52, 0x01E2E2, 0x01E2EE}}},
        {0x01E138, {{0x901B50, 0x01E2B4, 0x01E2A2}}},
        {0x01E166, {{0x10D14E, 0x01E2C6, 0x01E2D2}}},
    };
    for (const auto& k : cases) {
        for (uint16_t v : {0, 1, 2, 0xFFFF}) {
            SCOPED_TRACE(testing::Message() << std::hex << k.entry << " " << v);
            setup({k.entry});
            std::vector<printed> want;
            for (size_t i = 0; i < k.words.size(); i++) {
                // With v = 2 the second word is 0, with v = 0 it is 1, so a routine reading the
                // first word for both captions is caught.
                uint16_t wv = i == 0 ? v : uint16_t(v == 0 ? 1 : 0);   // the second word the other way
                st::set_w(k.words[i].word, wv);
                want.push_back({63, 0, wv ? k.words[i].nz : k.words[i].z});
            }
            st::set_w(0x105004, 8);
            run(k.entry);
            EXPECT_EQ(prints, want);
            EXPECT_TRUE(writes_within({ARGS}));
        }
    }
}

TEST(TestSettings, ValueGlyphsGoThroughTheGlyphTable) {
    setup({0x01DE42, 0x01E0CA});
    // The value is an index into these five words, not a shape. The pointers from 0x01DE72 end
    // where the positions start, and the eight positions end at this table.
    for (uint32_t k = 0; k < 5; k++) hx_rom_w16(BOARD_SLAVE, 0x01DEB2 + 2 * k, uint16_t(40 + k));
    const uint16_t v[8] = {2, 0, 4, 1, 3, 2, 0, 0};
    for (uint32_t k = 0; k < 8; k++) {
        hx_rom_l(BOARD_SLAVE, 0x01DE72 + 4 * k, 0x901B60 + 2 * k);
        st::set_w(0x901B60 + 2 * k, v[k]);
    }
    positions(0x01DE92, 8);
    run(0x01DE42);
    std::vector<entry> want;
    for (uint32_t k = 0; k < 8; k++) want.push_back(glyph_at(uint16_t(40 + v[k]), 0x01DE92, k));
    EXPECT_EQ(entries(), want);   // a value of 2 draws the table's third word
}

TEST(TestSettings, NameFieldsCopyTheSelectedRecordsIntoTheDescriptors) {
    setup({0x01DEBC});
    for (uint32_t i = 0; i < 60; i++) hx_rom_w16(BOARD_SLAVE, 0x01E052 + 2 * i, uint16_t(0x1000 + i));
    const uint16_t values[6] = {0, 3, 1, 0, 2, 3};
    for (uint32_t k = 0; k < 6; k++) {
        hx_rom_l(BOARD_SLAVE, 0x01E022 + 4 * k, 0x032000 + 0x100 * k);   // name table k
        hx_rom_l(BOARD_SLAVE, 0x01E03A + 4 * k, 0x901B70 + 2 * k);
        st::set_w(0x901B70 + 2 * k, values[k]);
        for (uint32_t r = 0; r < 4; r++) {
            for (uint32_t b = 0; b < 8; b += 2) {
                // record r of table k: 'A' + k, 'a' + r, ... with a 0 at byte 5 of record 3
                uint8_t b0 = uint8_t('A' + k), b1 = uint8_t(r == 3 && b + 1 == 5 ? 0 : 'a' + r + b);
                hx_rom_w16(BOARD_SLAVE, 0x032000 + 0x100 * k + 8 * r + b, uint16_t(b0 << 8 | b1));
            }
        }
    }
    st::set_w(0x105004, 3);
    run(0x01DEBC);
    std::vector<printed> want;
    for (uint32_t k = 0; k < 6; k++) {
        SCOPED_TRACE(k);
        // Descriptor k takes 20 bytes: template words 0-3, the 8-byte record in place of words
        // 4-7, then template words 8-9. For k = 1 with value 3 the record at 0x032100 + 24 lands
        // at 0x10FE0A + 8.
        uint32_t d = 0x10FDF6 + 20 * k;
        want.push_back({63, 0, d});
        for (uint32_t i = 0; i < 4; i++) EXPECT_EQ(st::w(d + 2 * i), 0x1000 + 10 * k + i);      // template
        for (uint32_t b = 0; b < 8; b++) {
            // All eight bytes are compared, so the copy has to go on past the 0 in record 3
            // instead of ending there.
            EXPECT_EQ(st::b(d + 8 + b), st::b(0x032000 + 0x100 * k + 8 * values[k] + b)) << b;
        }
        for (uint32_t i = 8; i < 10; i++) EXPECT_EQ(st::w(d + 2 * i), 0x1000 + 10 * k + i);     // template
    }
    EXPECT_EQ(st::b(0x10FDF6 + 20 + 8 + 5), 0);   // value 3's record: a 0 at byte 5 ends its name
    EXPECT_EQ(prints, want);
    EXPECT_TRUE(writes_within({ARGS, {0x10FDF6, 0x10FE6E}}));
}

}  // namespace

}  // namespace test_settings_test
