// Shape sets from a synthetic shape directory: the resident shapes and
// their table calls, the directory copies, and slave_load_shapes (rebasing,
// a set after another, the pointers, short lengths).
#include "tests/slave/slave_fixture.h"

namespace shapes_test {

namespace {

// Drives the shape loaders over small hand-made ROM data and checks the records and tile codes
// they leave in video RAM. For the set loader, directory lays out three banks and three sets, and
// fresh installs them with the base and running pointers before the routine runs. A set selects a
// list of banks; the records and tiles of each bank follow those of the one before, and the
// running pointers end just past the last word. The generated shapes and the tile fill use
// numbered source words instead, so a value written tells which word it came from.
constexpr uint32_t RESIDENT = 0x003C7E, DIR_SHAPES = 0x00403E, DIR_TILES = 0x00405C, LOAD = 0x004130,
                   DIR = 0x898000, REC_BASE = 0x704C00, TILE_BASE = 0x708300;

// Each half of the 16-byte entry holds a long offset from DIR and, 6 bytes in, a length in bytes,
// so rec_len 16 covers two records of four words. The word between them is not set here; the copy
// test below uses it as a destination adjustment.
void dir_entry(int b, uint32_t rec_off, uint16_t rec_len, uint32_t tile_off, uint16_t tile_len) {
    hx_rom_l(BOARD_SLAVE, DIR + 16 * b, rec_off);
    hx_rom_w16(BOARD_SLAVE, DIR + 16 * b + 6, rec_len);
    hx_rom_l(BOARD_SLAVE, DIR + 16 * b + 8, tile_off);
    hx_rom_w16(BOARD_SLAVE, DIR + 16 * b + 14, tile_len);
}
void rom_words(uint32_t a, std::initializer_list<uint16_t> words) {
    for (uint16_t v : words) {
        hx_rom_w16(BOARD_SLAVE, a, v);
        a += 2;
    }
}

void directory() {
    dir_entry(1, 0x1000, 16, 0x2000, 6);
    dir_entry(2, 0x1100, 8, 0x2100, 4);
    dir_entry(3, 0x1200, 24, 0x2200, 2);
    rom_words(DIR + 0x1000, {0x0150, 0x11, 7, 7, 0x0160, 0x22, 15, 15});
    rom_words(DIR + 0x1100, {0x0015, 0x11, 0x107, 7});
    rom_words(DIR + 0x1200, {0x0021, 0x11, 1, 2, 0x0022, 0x11, 3, 4, 0x0023, 0x11, 5, 6});
    rom_words(DIR + 0x2000, {0xA001, 0xA002, 0xA003});
    rom_words(DIR + 0x2100, {0xB001, 0xB002});
    rom_words(DIR + 0x2200, {0xC001});
    // Set 1: banks 1 and 2, tile bases 0x100 and 0x10; set 2: bank 3 (0x20).
    hx_rom_l(BOARD_SLAVE, 0x41C8 + 8, 0x7000);
    // A set takes 8 bytes at 0x41C8: a pointer to its bank numbers and one to the tile bases in
    // the same order, so bank 1 goes with 0x100 and bank 2 with 0x10. The lists end in different
    // negative words, which makes the sign the end mark rather than one particular value.
    hx_rom_l(BOARD_SLAVE, 0x41C8 + 12, 0x7010);
    rom_words(0x7000, {1, 2, 0xFFFF});
    rom_words(0x7010, {0x100, 0x10});
    hx_rom_l(BOARD_SLAVE, 0x41C8 + 16, 0x7020);
    hx_rom_l(BOARD_SLAVE, 0x41C8 + 20, 0x7030);
    rom_words(0x7020, {3, 0x8000});
    rom_words(0x7030, {0x20});
    // Set 0: nothing.
    hx_rom_l(BOARD_SLAVE, 0x41C8, 0x7040);
    hx_rom_l(BOARD_SLAVE, 0x41C8 + 4, 0x7050);
    // The first word already ends this list, so no tile bases are needed at 0x7050.
    rom_words(0x7040, {0xFFFE});
}

std::vector<uint16_t> words(uint32_t a, int n) {
    std::vector<uint16_t> v;
    for (int i = 0; i < n; i++) v.push_back(st::w(a + 2 * i));
    return v;
}

void fresh() {
    hx_fresh();
    ASSERT_TRUE(st::program({RESIDENT, DIR_SHAPES, DIR_TILES, LOAD}));
    directory();
    st::set_l(0x108000, REC_BASE);
    st::set_l(0x108004, TILE_BASE);
    st::set_l(0x100080, 0x700000);   // anywhere: the loader starts at the bases
    st::set_l(0x100084, 0x700000);
}

TEST(SlaveShapes, LoadRebasesTheFirstWordsAndASetReplacesThePrevious) {
    fresh();
    st::set_w(0x101080, 1);
    hx_result r = hx_run_returning(qvs_rt, LOAD, st::SP);
    // The tile base is subtracted from the first word of a record only: 0x150 - 0x100 = 0x50 and
    // 0x15 - 0x10 = 5, while 0x107 in a third word stays as it is.
    EXPECT_EQ(words(REC_BASE, 12), (std::vector<uint16_t>{0x50, 0x11, 7, 7, 0x60, 0x22, 15, 15, 0x05, 0x11, 0x107, 7}));
    EXPECT_EQ(words(TILE_BASE, 5), (std::vector<uint16_t>{0xA001, 0xA002, 0xA003, 0xB001, 0xB002}));
    EXPECT_EQ(st::l(0x100080), REC_BASE + 24);
    EXPECT_EQ(st::l(0x100084), TILE_BASE + 10);
    // A fixed 14 units, then 23 for each of two banks, 7 for each of three records and 2 for each
    // of five tile words. The empty set below costs the 14 alone.
    EXPECT_EQ(r.insns, 14 + 2 * 23 + 3 * 7 + 5 * 2);
    EXPECT_EQ(qv_d(qvs_cpu, 0) & 0xFFFF, 0xFFFFu) << "the end word";
    EXPECT_EQ(qvs_cpu.r[QV_N], 1);
    // Set 2 after set 1: from the bases again; the rest of set 1's tiles stay.
    st::set_w(0x101080, 2);
    hx_run_returning(qvs_rt, LOAD, st::SP);
    // Bank 3 has as many records as banks 1 and 2 together, so all 12 words are replaced, but its
    // single tile word overwrites just the first of five.
    EXPECT_EQ(words(REC_BASE, 12), (std::vector<uint16_t>{1, 0x11, 1, 2, 2, 0x11, 3, 4, 3, 0x11, 5, 6}));
    EXPECT_EQ(words(TILE_BASE, 5), (std::vector<uint16_t>{0xC001, 0xA002, 0xA003, 0xB001, 0xB002}));
    EXPECT_EQ(st::l(0x100080), REC_BASE + 24);
    EXPECT_EQ(st::l(0x100084), TILE_BASE + 2);
    // Set 0, an empty list: nothing loaded, the pointers at the bases.
    st::set_w(0x101080, 0);
    r = hx_run_returning(qvs_rt, LOAD, st::SP);
    EXPECT_EQ(st::l(0x100080), REC_BASE);
    EXPECT_EQ(st::l(0x100084), TILE_BASE);
    EXPECT_EQ(r.insns, 14);
}

TEST(SlaveShapes, ResidentShapesCallTheFirstTableRoutinesAndEmptyTileNinetyFive) {
    hx_fresh();
    ASSERT_TRUE(st::program({RESIDENT}, {0x030000, 0x030010},
                            {{0x030000, [] {
                                  // Dirties tile code 95, at 0x708000 + 2 * 95, so the check below
                                  // shows that the code is emptied after the table calls.
                                  st::set_w(0x7080BE, 0x1234);
                                  // A1 carries over from one table routine to the next, so the
                                  // second call must see this value.
                                  qv_set_a(qvs_cpu, 1, 0x898008);
                              }}}));
    hx_rom_l(BOARD_SLAVE, DIR, 0x00123456);   // >> 4: 0x12345, low word cleared: one pass
    hx_rom_l(BOARD_SLAVE, 0x3CE6, 0x030000);
    hx_rom_l(BOARD_SLAVE, 0x3D06, 0x030010);
    hx_run_returning(qvs_rt, RESIDENT, st::SP);
    EXPECT_TRUE(hx_calls_match({{0x030000, {{HX_A1, 0x898000}}}, {0x030010, {{HX_A1, 0x898008}}}}));
    for (uint32_t k : {0u, 1u, 95u, 383u}) {
        EXPECT_EQ(words(0x704000 + 8 * k, 4), (std::vector<uint16_t>{uint16_t(k), 17, 7, 7})) << k;
    }
    // Record 384 would sit at 0x704C00, which is REC_BASE: the resident shapes must stop where the
    // loaded ones begin.
    EXPECT_EQ(st::w(0x704000 + 8 * 384), 0);
    EXPECT_EQ(st::w(0x7080BE), 0x8000) << "tile code 95 empty whatever the routines wrote";
    EXPECT_EQ(qv_d(qvs_cpu, 6), 0x0001FFFFu);
    EXPECT_EQ(qv_d(qvs_cpu, 5), 1u);
}

TEST(SlaveShapes, DirectoryCopiesAndTheirShortLengths) {
    struct Case {
        uint32_t routine, dest;
        uint16_t len;
        int words;
    };
    // Length 1 is less than one word, and the 16-bit loop count wraps to 65,536 passes. For that
    // case only the unit count and the final pointers are checked, not the copied words.
    for (Case k : {Case{DIR_SHAPES, 0x705990, 6, 3}, Case{DIR_TILES, 0x708000, 4, 2},
                   Case{DIR_TILES, 0x708000, 1, 65536}}) {
        SCOPED_TRACE(k.len);
        fresh();
        rom_words(DIR + 0x3000, {0x1111, 0x2222, 0x3333, 0x4444});
        st::set_l(0x100300, 0x3000);
        // A signed adjustment in bytes: a destination of 0x705990 becomes 0x705988.
        st::set_w(0x100304, uint16_t(-8));
        st::set_w(0x100306, k.len);
        qv_set_a(qvs_cpu, 1, 0x100300);
        hx_result r = hx_run_returning(qvs_rt, k.routine, st::SP);
        EXPECT_EQ(r.insns, 7 + 2 * k.words + 1);
        EXPECT_EQ(qv_a(qvs_cpu, 1), 0x100308u);
        EXPECT_EQ(qv_a(qvs_cpu, 3), k.dest - 8 + 2 * uint32_t(k.words));
        if (k.words < 4) {
            EXPECT_EQ(st::w(k.dest - 8), 0x1111);
            EXPECT_EQ(st::w(k.dest - 8 + 2 * (k.words - 1)), k.words == 3 ? 0x3333 : 0x2222);
            EXPECT_EQ(st::w(k.dest - 8 + 2 * k.words), 0);
        }
    }
}

}  // namespace

}  // namespace shapes_test

namespace shapes_test {

namespace {

TEST(SlaveShapes, GeneratedGridShapesAndTheirTileBlocks) {
    hx_fresh();
    ASSERT_TRUE(st::program({0x00407A, 0x0040DE}));
    // Source words: word i of the bank at 0x898000 + 0x4000 is i.
    for (uint32_t i = 0; i < 0x1000; i++) hx_rom_w16(BOARD_SLAVE, 0x89C000 + 2 * i, uint16_t(i));
    st::set_l(0x100300, 0x4000);
    st::set_w(0x100304, 0);
    st::set_w(0x100306, 0x7777);   // the length is not used
    qv_set_a(qvs_cpu, 1, 0x100300);
    hx_run_returning(qvs_rt, 0x00407A, st::SP);
    EXPECT_EQ(qv_a(qvs_cpu, 1), 0x100308u);
    EXPECT_EQ(words(0x704C00, 8), (std::vector<uint16_t>{0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(words(0x704C10, 8), (std::vector<uint16_t>{384, 34, 15, 15, 388, 34, 15, 15}));
    // 450 generated records of 8 bytes follow the eight copied words. Their first words step by 4,
    // so the last one is 384 + 4 * 449 = 2180.
    uint32_t end = 0x704C10 + 8 * 450;
    EXPECT_EQ(words(end - 8, 4), (std::vector<uint16_t>{2180, 34, 15, 15}));
    EXPECT_EQ(st::l(0x100080), end);
    EXPECT_EQ(st::w(0x10D262), 8 + 4 * 18 - 1) << "the last of the skipped words";
    // The tiles: 384 copied, then blocks of two rows of 10 codes.
    qv_set_a(qvs_cpu, 1, 0x100300);
    hx_run_returning(qvs_rt, 0x0040DE, st::SP);
    EXPECT_EQ(st::w(0x708000 + 2 * 383), 383);
    EXPECT_EQ(words(0x708000 + 2 * 384, 8), (std::vector<uint16_t>{384, 385, 394, 395, 386, 387, 396, 397}));
    // The second pass starts 40 bytes (20 codes) after the first.
    EXPECT_EQ(words(0x708000 + 2 * (384 + 20), 4), (std::vector<uint16_t>{404, 405, 414, 415}));
    // The 1800 codes are four for each of the 450 generated records.
    EXPECT_EQ(st::l(0x100084), 0x708000u + 2 * (384 + 1800));
}

}  // namespace

}  // namespace shapes_test

namespace shapes_test {

namespace {

TEST(SlaveShapes, TileFillReadsSixCodesABlockFromItsA5) {
    hx_fresh();
    ASSERT_TRUE(st::program({0x003FD6}));
    hx_rom_l(BOARD_SLAVE, 0x898018, 0x1000);
    for (uint32_t i = 0; i < 0x1800; i++) hx_rom_w16(BOARD_SLAVE, 0x89C000 + 2 * i, uint16_t(0x4000 + i));
    st::set_w(0x708000 + 2 * 2700, 0x1234);
    // The long at 0x898018 is added to this A5, so reading starts at 0x89C000, where the numbered
    // words begin.
    qv_set_a(qvs_cpu, 5, 0x89B000);
    hx_result r = hx_run_returning(qvs_rt, 0x003FD6, st::SP);
    // A block takes the words 0, 1, 10, 11, 20 and 21 on from A5. The next block starts 21 words
    // on, which is why 0x4015 comes twice in a row.
    EXPECT_EQ(words(0x708000, 12), (std::vector<uint16_t>{0x4000, 0x4001, 0x400A, 0x400B, 0x4014, 0x4015, 0x4015,
                                                          0x4016, 0x401F, 0x4020, 0x4029, 0x402A}));
    // Five blocks (A5 42 bytes on each), then 40 bytes more: 125 words a pass.
    EXPECT_EQ(st::w(0x708000 + 2 * 30), 0x4000 + 125);
    // 90 passes of five blocks of six codes fill 2,700 words, so the word after them must keep its
    // value.
    EXPECT_EQ(st::w(0x708000 + 2 * 2700), 0x1234) << "2,700 codes";
    EXPECT_EQ(qv_a(qvs_cpu, 5), 0x89C000u + 90 * 250);
    EXPECT_EQ(r.insns, 4 + 384 * 4 + 5 + 90 * (2 + 5 * 8 + 2) + 1);
}

}  // namespace

}  // namespace shapes_test
