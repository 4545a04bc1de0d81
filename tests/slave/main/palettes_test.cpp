// Palette uploads from a synthetic palette block whose bytes tell every
// source address apart, and the flashing colours.
#include "tests/slave/slave_fixture.h"

namespace palettes_test {

namespace {

// Runs the palette upload routines on a synthetic source block in ROM and compares palette RAM
// with the bytes that should have arrived. Each test starts from a fresh board, loads the routines
// it needs, sets up ROM, work RAM or registers, and only then runs the entry address. block and
// palette_is both take their bytes from src_byte, so the expected colours follow from the source
// address alone. Unit counts and final registers pin the path a routine takes as well as its
// result.
constexpr uint32_t INIT = 0x003D54, SELECT = 0x003E02, SELECT_B = 0x003E82, COPY = 0x003EC4,
                   FLASH_A = 0x003F16, FLASH_B = 0x003F64, BLOCK = 0x8A3A58;

// The odd factor 7 gives the 256 bytes of a page 256 different values, and the page term shifts
// them by 3 from one page to the next. Without that term, palettes 0x300 bytes apart would look
// alike.
uint8_t src_byte(uint32_t a) { return uint8_t(a * 7 + (a >> 8) * 3 + 1); }

// The block from 0x300 below its start to 0x2000 past it; the tables.
void block() {
    // Starts one palette early because a source offset can be negative, down to -0x300 in these
    // tests.
    for (uint32_t a = BLOCK - 0x300; a < BLOCK + 0x2000; a += 2) {
        hx_rom_w16(BOARD_SLAVE, a, uint16_t(src_byte(a) << 8 | src_byte(a + 1)));
    }
}

// Palette p (0-31) holds the source palette at BLOCK + offset, colour 255 black.
::testing::AssertionResult palette_is(int p, int32_t offset) {
    for (uint32_t e = 0; e < 256; e++) {
        uint32_t s = BLOCK + uint32_t(offset) + 3 * e;
        uint16_t rg = e == 255 ? 0 : uint16_t(src_byte(s) << 8 | src_byte(s + 1));
        uint8_t bl = e == 255 ? 0 : src_byte(s + 2);
        // Palette 1 colour 2 is col 258: its red/green word is at 0x740204 and its blue byte at
        // 0x750205, the odd half of a word whose even half is not compared.
        uint32_t col = 256 * uint32_t(p) + e;
        if (st::w(0x740000 + 2 * col) != rg || st::b(0x750001 + 2 * col) != bl) {
            return ::testing::AssertionFailure() << "palette " << p << " colour " << e << ": " << std::hex
                                                 << st::w(0x740000 + 2 * col) << " "
                                                 << int(st::b(0x750001 + 2 * col)) << ", expected " << rg << " "
                                                 << int(bl) << " (source offset " << offset << ")";
        }
    }
    return ::testing::AssertionSuccess();
}

TEST(SlavePalettes, BaseSetFromTheOffsetTableWithCopiesAndBlackLastColours) {
    hx_fresh();
    ASSERT_TRUE(st::program({INIT, 0x003D76, 0x003DD2, COPY}));
    block();
    // Palettes 0 to 8 take these offsets, 9 to 15 are expected at offset 0, and 16 to 31 repeat
    // the first sixteen. Palettes 8 and 24 therefore both come from below the block.
    const int32_t offsets[9] = {0x0300, 0x0600, 0, 0x0900, 0x0C00, 0x0F00, 0x1200, 0x1500, -0x300};
    for (int i = 0; i < 9; i++) hx_rom_w16(BOARD_SLAVE, 0x3DF0 + 2 * i, uint16_t(offsets[i]));
    // High bytes of the blue words: the mixing byte and another.
    st::set_b(0x750000, 0x05);
    st::set_b(0x750200, 0x77);
    st::set_b(0x753FFE, 0x66);
    hx_result r = hx_run_returning(qvs_rt, INIT, st::SP);
    // Sixteen copies at the 3326 units of the next test take 53216, which leaves 65 for the code
    // around them.
    EXPECT_EQ(r.insns, 53281);
    for (int p = 0; p < 32; p++) {
        int32_t o = p % 16 < 9 ? offsets[p % 16] : 0;
        EXPECT_TRUE(palette_is(p, o));
    }
    EXPECT_EQ(st::b(0x750000), 0x05);
    EXPECT_EQ(st::b(0x750200), 0x77);
    EXPECT_EQ(st::b(0x753FFE), 0x66);
    EXPECT_EQ(qv_a(qvs_cpu, 6), 0x003E02u) << "A6 where the second RAM clear starts";
    EXPECT_EQ(qv_a(qvs_cpu, 1), 0x742000u);
    EXPECT_EQ(qv_a(qvs_cpu, 2), 0x752001u);
    EXPECT_EQ(qv_a(qvs_cpu, 3), 0x744000u);
    EXPECT_EQ(qv_a(qvs_cpu, 4), 0x754001u);
    std::set<uint32_t> out = hx_written_outside(0x740000, 0x744000);
    // Drops the addresses that may be written. erase returns the following element, so the loop
    // has no step of its own; the message below reads the first element only on failure, when
    // there is one.
    for (auto it = out.begin(); it != out.end();) {
        it = (*it >= 0x750000 && *it < 0x754000) || *it == 0x1E6000 || *it == 0x1E6001 || *it >= st::SP - 16
                 ? out.erase(it)
                 : std::next(it);
    }
    EXPECT_TRUE(out.empty()) << std::hex << *out.begin();
}

TEST(SlavePalettes, CopyCostsThirteenUnitsAColourAndLeavesItsPointersOnePaletteOn) {
    hx_fresh();
    ASSERT_TRUE(st::program({COPY}));
    block();
    qv_set_a(qvs_cpu, 0, BLOCK + 0x600);
    qv_set_a(qvs_cpu, 1, 0x740200);
    qv_set_a(qvs_cpu, 2, 0x750201);
    qv_set_a(qvs_cpu, 3, 0x742200);
    qv_set_a(qvs_cpu, 4, 0x752201);
    hx_result r = hx_run_returning(qvs_rt, COPY, st::SP);
    EXPECT_EQ(r.insns, 3326);
    EXPECT_TRUE(palette_is(1, 0x600));
    EXPECT_TRUE(palette_is(17, 0x600));
    // The source pointer moves the whole 0x300 bytes, past the three of colour 255 that go unused,
    // so a following copy can start without adjustment.
    EXPECT_EQ(qv_a(qvs_cpu, 0), BLOCK + 0x900);
    EXPECT_EQ(qv_a(qvs_cpu, 1), 0x740400u);
    EXPECT_EQ(qv_a(qvs_cpu, 4), 0x752401u);
    EXPECT_EQ(qv_d(qvs_cpu, 6) & 0xFFFF, 0xFFFFu);
    EXPECT_EQ(qv_d(qvs_cpu, 0) & 0xFF, src_byte(BLOCK + 0x600 + 3 * 254 + 2));
}

TEST(SlavePalettes, SelectionsByTheSceneryWord) {
    hx_fresh();
    ASSERT_TRUE(st::program({SELECT, SELECT_B, COPY}));
    block();
    // 0x901D80 = 8: byte offset 4 of 0x3E68 holds 2, so byte offset 4 of 0x3E78: -768.
    const uint16_t first[4] = {0, 1, 2, 3}, second[4] = {0x0300, 0x0600, 0xFD00, 0x0C00};
    for (int i = 0; i < 4; i++) {
        hx_rom_w16(BOARD_SLAVE, 0x3E68 + 2 * i, first[i]);
        hx_rom_w16(BOARD_SLAVE, 0x3E78 + 2 * i, second[i]);
        hx_rom_w16(BOARD_SLAVE, 0x3EBA + 2 * i, second[3 - i]);
    }
    st::set_w(0x901D80, 8);
    hx_run_returning(qvs_rt, SELECT, st::SP);
    EXPECT_TRUE(palette_is(0, -0x300));
    EXPECT_TRUE(palette_is(16, -0x300));
    EXPECT_TRUE(palette_is(3, 0x900));
    EXPECT_TRUE(palette_is(19, 0x900));
    EXPECT_EQ(st::w(0x740200), 0) << "palette 1 untouched";
    // This is BLOCK + 0xC00, the end of the source at 0x900 that went to palettes 3 and 19, so
    // that copy ran last.
    EXPECT_EQ(qv_a(qvs_cpu, 0), 0x8A4658u);
    EXPECT_EQ(qv_a(qvs_cpu, 1), 0x740800u);
    EXPECT_EQ(qv_a(qvs_cpu, 4), 0x752801u);
    // _b: 0x901D80 = 1 reads word 1 of 0x3EBA.
    st::set_w(0x901D80, 1);
    hx_run_returning(qvs_rt, SELECT_B, st::SP);
    EXPECT_TRUE(palette_is(0, 0xFD00 - 0x10000));
    st::set_w(0x901D80, 2);
    hx_run_returning(qvs_rt, SELECT_B, st::SP);
    EXPECT_TRUE(palette_is(0, 0x600));
    EXPECT_TRUE(palette_is(16, 0x600));
    EXPECT_EQ(qv_a(qvs_cpu, 1), 0x740200u);
}

TEST(SlavePalettes, FlashingColoursFollowTheFlagAndBitThreeOfTheFrameCounter) {
    struct Case {
        uint16_t flag;
        uint8_t frame;
        uint16_t rg;
        uint8_t blue;
        int insns;
    };
    // A zero flag gives 0xFF00 whatever the counter holds. With a nonzero flag bit 3 decides: 0x07
    // has it clear and gives white, 0x0F has it set. The unit counts separate the two paths that
    // write the same colour.
    const Case cases[] = {
        {0, 0x00, 0xFF00, 0x00, 5}, {0, 0x08, 0xFF00, 0x00, 5},       {0xFFFF, 0x00, 0xFFFF, 0xFF, 7},
        {1, 0x07, 0xFFFF, 0xFF, 7}, {0xFFFF, 0x08, 0xFF00, 0x00, 8}, {0x8000, 0x0F, 0xFF00, 0x00, 8},
    };
    for (const Case& k : cases) {
        for (uint32_t entry : {FLASH_A, FLASH_B}) {
            SCOPED_TRACE(testing::Message() << std::hex << entry << " " << k.flag << " " << int(k.frame));
            hx_fresh();
            ASSERT_TRUE(st::program({FLASH_A, FLASH_B}));
            uint32_t flag = entry == FLASH_A ? 0x106102 : 0x106104;
            uint32_t rg = entry == FLASH_A ? 0x747F14 : 0x747F12;
            st::set_w(flag, k.flag);
            st::set_b(0x100007, k.frame);
            st::set_b(rg + 0x10000, 0x44);   // the blue word's high byte
            hx_result r = hx_run_returning(qvs_rt, entry, st::SP);
            EXPECT_EQ(st::w(rg), k.rg);
            EXPECT_EQ(st::b(rg + 0x10001), k.blue);
            EXPECT_EQ(st::b(rg + 0x10000), 0x44);
            EXPECT_EQ(r.insns, k.insns);
            EXPECT_EQ(st::w(entry == FLASH_A ? 0x747F12 : 0x747F14), 0) << "the other colour untouched";
        }
    }
}

}  // namespace

}  // namespace palettes_test
