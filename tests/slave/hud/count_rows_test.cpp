// The count display: the hooks and parts in order, the digit words of the
// three counts, the eleven group entries and the icon rows (none for 0 or a
// negative count, N icons 9 apart from x 672).
#include <vector>

#include "tests/slave/sprite_put_fixture.h"

namespace count_rows_test {

namespace {

using namespace sprite_put_t;

constexpr uint32_t COUNTS_ENTRY = 0x019150, DIGITS = 0x019166, GROUP = 0x0191B0, ICON_ROWS = 0x0192FE,
                   ICON_ROW = 0x0193CC, RTS_19410 = 0x019410, RTS_19434 = 0x019434;
constexpr uint32_t COUNTS[3] = {0x901D20, 0x901D22, 0x901D24};

TEST(SlaveCountRows, PartsInOrder) {
    program({COUNTS_ENTRY});
    hx_result r = run(COUNTS_ENTRY);
    EXPECT_TRUE(hx_calls_match({{RTS_19410, {}}, {DIGITS, {}}, {GROUP, {}}, {ICON_ROWS, {}}, {RTS_19434, {}}}));
    EXPECT_EQ(r.insns, 6 + 5);
}

// Counts 7, 0, 42 / 100 / -1: every count split, whatever its value.
TEST(SlaveCountRows, DigitWordsOfTheThreeCounts) {
    struct {
        uint16_t counts[3];
        uint16_t digits[6];
    } cases[] = {
        {{7, 0, 42}, {0, 7, 0, 0, 4, 2}},
        {{100, 99, 0xFFFF}, {0, 0, 9, 9, 0, 0}},
        {{10, 0x8000, 1}, {1, 0, 0, 0, 0, 1}},
    };
    for (const auto& k : cases) {
        program({DIGITS}, {}, {{st::SPLIT2, st::model_split2}});
        for (int i = 0; i < 3; i++) st::set_w(COUNTS[i], k.counts[i]);
        hx_result r = run(DIGITS);
        for (uint32_t i = 0; i < 6; i++) EXPECT_EQ(w(0x10FC12 + 2 * i), k.digits[i]) << i;
        EXPECT_EQ(r.insns, 13 + 3);
        EXPECT_EQ(qv_d<uint16_t>(qvs_cpu, 0), k.digits[4]);
        EXPECT_EQ(qv_d<uint16_t>(qvs_cpu, 1), k.digits[5]);
    }
}

// Four descriptors, then seven 12 bytes apart from 0x1922E: eleven entries
// in order, with the shake offsets of slave_sprite_put.
TEST(SlaveCountRows, GroupOfElevenEntries) {
    program({GROUP});
    const uint32_t descs[4] = {0x0191FE, 0x01920A, 0x019216, 0x019222};
    std::vector<entry> want;
    for (uint16_t i = 0; i < 4; i++) rom_descriptor(descs[i], uint16_t(1 + i));
    for (uint16_t i = 0; i < 7; i++) rom_descriptor(0x01922E + 12u * i, uint16_t(5 + i));
    for (uint16_t i = 0; i < 11; i++) want.push_back(put_entry(uint16_t(1 + i), -4, 2));
    set_w(SHAKE_X, 0xFFFC);
    set_w(SHAKE_Y, 2);
    hx_result r = run(GROUP);
    expect_appended(0, want);
    EXPECT_EQ(r.insns, 20 + 6 * 4 + 11);
    EXPECT_EQ(qv_d<uint16_t>(qvs_cpu, 7), 0xFFFF);
    EXPECT_EQ(qv_a(qvs_cpu, 6), 0x01922Eu + 84);
}

// Rows 964 / 965 / 966 at y 456 / 472 / 488: 0 and negative counts draw
// nothing, N draws N icons at 672 + 9k, first row first.
TEST(SlaveCountRows, IconRowsOneIconPerUnit) {
    struct {
        uint16_t counts[3];
    } cases[] = {{{7, 0, 42}}, {{0, 0, 0}}, {{0xFFFF, 1, 0x8000}}, {{3, 2, 1}}, {{100, 0, 0}}};
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << k.counts[0] << " " << k.counts[1] << " " << k.counts[2]);
        program({ICON_ROWS, ICON_ROW});
        list_at(5);
        set_w(SHAKE_X, 30);
        for (int i = 0; i < 3; i++) st::set_w(COUNTS[i], k.counts[i]);
        hx_result r = run(ICON_ROWS);
        std::vector<entry> want;
        int64_t units = 2 + 2 + 1;
        uint16_t last_x = 0;
        for (int row = 0; row < 3; row++) {
            int16_t n = int16_t(k.counts[row]);
            units += n > 0 ? 10 + 12 * n + 1 : n == 0 ? 7 : 8;
            for (int i = 0; i < n; i++)
                want.push_back(ent(uint16_t(964 + row), uint16_t(672 + 9 * i), uint16_t(456 + 16 * row), 16, 16, 63));
            last_x = uint16_t(672 + 9 * (n > 0 ? n : 0));
        }
        expect_appended(5, want);
        EXPECT_EQ(r.insns, units);
        EXPECT_EQ(w(0x10FC20), last_x);
        EXPECT_EQ(w(0x10FC1E), 966);
        EXPECT_EQ(w(0x10FC22), 488);
    }
}

}  // namespace

}  // namespace count_rows_test
