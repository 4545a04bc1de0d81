// The input page's parts, the analog readouts and the sound page's lamps and
// values.
#include "tests/slave/testmode/testpage_fixture.h"

namespace test_inputs_test {

namespace {

using namespace testpage_t;

// Checks the routines that turn input words into captions, marks, counters and digits. The tests
// put values in the dual-port words, the analog words at 0x10A00A-0x10A010 or the sound words at
// 0x901BA2-0x901BA6, run one entry and compare what was printed or stored. Attribute 62 is the lit
// caption and 63 the normal one. The analog and sound value tests also run the splitter and digit
// row behind them, so they depend on those routines sharing their RAM words and on A6 carrying the
// position from one value to the next.
qv_cpu& c = qvs_cpu;

// The dual-port words the slave reads (0xA00000 + offset) through its map.
void dual(uint32_t addr, uint16_t v) { st::set_w(addr, v); }

TEST(TestInputs, DipCaptionsFollowBitsSevenToZero) {
    setup({0x01CCD2});
    caption_table(0x01D3DE, 8, 0x030000);
    // 0x81 sets only the two end bits, so the first and last captions are lit and the six between
    // them are normal.
    dual(0xA00026, 0x81);
    hx_fill_registers(c);
    run(0x01CCD2);
    std::vector<printed> want;
    for (uint32_t k = 0; k < 8; k++) want.push_back({uint16_t(k == 0 || k == 7 ? 62 : 63), 0, 0x030000 + 0x10 * k});
    EXPECT_EQ(prints, want);
    hx_expect_kept(c, 0x3C, 0x30);   // D2-D5, A4-A5
}

// Bit 5 chooses between two texts, while bit 6 only changes the attribute of one text. 0xFF9F sets
// every bit except these two and must give the same prints as 0.
TEST(TestInputs, SwitchCaptionsOfBitsFiveAndSix) {
    for (uint16_t v : {0x0000, 0x0020, 0x0040, 0x0060, 0xFF9F}) {
        SCOPED_TRACE(v);
        setup({0x01CD12, 0x01CD62});
        dual(0xA00004, v);
        st::set_w(0x105004, 3);
        run(0x01CD12);
        // exactly one of two texts for bit 5
        EXPECT_EQ(prints, (std::vector<printed>{(v & 0x20) ? printed{62, 0, 0x01D3FE} : printed{63, 0, 0x01D40A}}));
        // Set again so that the second routine has to clear the shape base itself and cannot rely
        // on the first one having done so.
        st::set_w(0x105004, 3);
        run(0x01CD62);
        EXPECT_EQ(prints, (std::vector<printed>{{uint16_t((v & 0x40) ? 62 : 63), 0, 0x01D2BE}}));
    }
}

TEST(TestInputs, MarkRoutinesMarkTheirWordsAfterTheClear) {
    const struct {
        uint32_t entry;
        std::vector<uint16_t> want;
    } cases[] = {{0x01CE18, {0, 0, 0}},       {0x01CE1A, {0x60, 0x60, 0}},   {0x01CE24, {0, 0x60, 0x60}},
                 {0x01CE2E, {0x60, 0, 0x60}}, {0x01CE38, {0x60, 0x60, 0x60}}, {0x01CE46, {0, 0x60, 0}},
                 {0x01CE4E, {0x60, 0, 0}},    {0x01CE54, {0, 0, 0x60}}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.entry);
        setup({0x01CD4E, 0x01CE18, 0x01CE1A, 0x01CE24, 0x01CE2E, 0x01CE38, 0x01CE46, 0x01CE4E, 0x01CE54});
        // Covers the three mark words and one neighbour on each side; the neighbours must still
        // hold 0x1111 at the end.
        for (uint32_t a = 0x10FDAC; a < 0x10FDB6; a += 2) st::set_w(a, 0x1111);
        run(0x01CD4E);
        EXPECT_EQ(words(0x10FDAE, 3), (std::vector<uint16_t>{0, 0, 0}));
        qv_set_a(c, 1, 0x10FDAE);
        hx_fill_registers(c);
        // Has to follow the register fill, which would otherwise replace the pointer to the first
        // mark word. A1 is also the one address register missing from the kept mask 0x7D.
        qv_set_a(c, 1, 0x10FDAE);
        run(k.entry);
        EXPECT_EQ(words(0x10FDAE, 3), k.want);
        EXPECT_EQ(st::w(0x10FDAC), 0x1111);
        EXPECT_EQ(st::w(0x10FDB4), 0x1111);
        hx_expect_kept(c, 0xFF, 0x7D);
    }
}

// 0x01CF1E does both counts and the other two entries one each. A counted word goes up by one and
// its lamp word becomes 10; the pair that was not selected keeps its values.
TEST(TestInputs, CountRoutinesCountAndSetTheirLamps) {
    const struct {
        uint32_t entry;
        bool b90, b92;
    } cases[] = {{0x01CF1E, true, true}, {0x01CF28, true, false}, {0x01CF38, false, true}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.entry);
        setup({0x01CF1E, 0x01CF28, 0x01CF38});
        st::set_w(0x901B90, 0xFFFF);   // wraps to 0
        st::set_w(0x901B92, 7);
        st::set_w(0x10FDBC, 3);
        st::set_w(0x10FDBE, 3);
        run(k.entry);
        EXPECT_EQ(st::w(0x901B90), k.b90 ? 0 : 0xFFFF);
        EXPECT_EQ(st::w(0x901B92), k.b92 ? 8 : 7);
        EXPECT_EQ(st::w(0x10FDBC), k.b90 ? 10 : 3);
        EXPECT_EQ(st::w(0x10FDBE), k.b92 ? 10 : 3);
    }
}

TEST(TestInputs, DirectionFarAndOutCaptionsByValue) {
    struct axis {
        uint32_t word, dir, centre, pos, neg, edge, edge_caption;
        // The limits are not symmetric and differ between the kinds: 36 draws an out caption but
        // no far one, and -36 draws a far caption but no out one.
        bool far;   // far (48 / -36) or out (36 / -37)
    };
    const axis axes[] = {
        {0x10A00C, 0x01CF6E, 0x01D47C, 0x01D48C, 0x01D498, 0x01D0AE, 0x01D52C, true},
        {0x10A010, 0x01CFBE, 0x01D4A6, 0x01D4B6, 0x01D4C6, 0x01D112, 0x01D538, false},
        {0x10A00A, 0x01D00E, 0x01D4D4, 0x01D4E4, 0x01D4F0, 0x01D0E0, 0x01D544, true},
        {0x10A00E, 0x01D05E, 0x01D4FE, 0x01D50E, 0x01D51E, 0x01D13E, 0x01D550, false},
    };
    // Both sides of each limit are covered, and the two 16-bit extremes catch a comparison that is
    // not signed.
    const int16_t values[] = {-5, -4, 0, 3, 4, 35, 36, 47, 48, -35, -36, -37, 32767, -32768};
    for (const axis& a : axes) {
        setup({a.dir, a.edge});
        for (int16_t v : values) {
            SCOPED_TRACE(testing::Message() << std::hex << a.word << std::dec << " " << v);
            st::set_w(a.word, uint16_t(v));
            st::set_w(0x105004, 1);
            run(a.dir);
            // The centre band is -4 to 3, so -5 is already negative and 4 already positive.
            uint32_t want_dir = v >= -4 && v <= 3 ? a.centre : v < 0 ? a.neg : a.pos;
            EXPECT_EQ(prints, (std::vector<printed>{{63, 0, want_dir}}));
            st::set_w(0x105004, 1);
            run(a.edge);
            bool drawn = a.far ? (v >= 48 || v <= -36) : (v >= 36 || v <= -37);
            std::vector<printed> want_edge;
            if (drawn) want_edge.push_back({62, 0, a.edge_caption});
            EXPECT_EQ(prints, want_edge);
        }
    }
}

TEST(TestInputs, AnalogCallsItsPartsAndReadsOutTheFourWordsInOrder) {
    setup({0x01CF48, 0x01D16A, 0x01D1AA, 0x01D20C, 0x01CF6E, 0x01CFBE, 0x01D00E, 0x01D05E, 0x01D0AE, 0x01D0E0,
           0x01D112, 0x01D13E});
    // Each word holds its own index, so digit i must carry the pair 2i, 2i + 1. Eight digits use
    // up all 16 words, which shows that the four readouts share one running position.
    for (uint32_t i = 0; i < 16; i++) hx_rom_w16(BOARD_SLAVE, 0x01D45C + 2 * i, uint16_t(i));
    st::set_w(0x10A00C, 0x0123);
    st::set_w(0x10A010, 0xFFFE);   // -2: F E
    st::set_w(0x10A00A, 0xFFFF);
    st::set_w(0x10A00E, 0x5A00);
    run(0x01CF48);
    // direction captions, then the far and out captions
    EXPECT_EQ(prints, (std::vector<printed>{{63, 0, 0x01D48C}, {63, 0, 0x01D4A6}, {63, 0, 0x01D4D4},
                                            {63, 0, 0x01D50E}, {62, 0, 0x01D52C}, {62, 0, 0x01D550}}));
    std::vector<entry> want;
    // Low bytes only: 0x0123 gives 2, 3 and 0x5A00 gives 0, 0, although both words are large
    // enough to bring up their edge captions.
    const uint16_t digits[8] = {2, 3, 15, 14, 15, 15, 0, 0};
    for (uint16_t i = 0; i < 8; i++) want.push_back({digits[i], 0, uint16_t(2 * i), uint16_t(2 * i + 1), 16, 16, 63, 0});
    EXPECT_EQ(entries(), want);
}

TEST(TestInputs, SoundLampsAndValues) {
    const struct {
        uint32_t entry;
        uint16_t a, b;
    } lamps[] = {{0x01D5CA, 63, 63}, {0x01D60E, 62, 63}, {0x01D5EC, 63, 62}, {0x01D630, 62, 62}};
    for (const auto& k : lamps) {
        SCOPED_TRACE(k.entry);
        setup({k.entry});
        st::set_w(0x105004, 0);
        run(k.entry);
        EXPECT_EQ(prints, (std::vector<printed>{{k.a, 0, 0x01D7C0}, {k.b, 0, 0x01D7E4}}));
        EXPECT_TRUE(writes_within({ARGS}));
    }
    setup({0x01D6C2, 0x01D6F4, 0x01D756});
    for (uint32_t i = 0; i < 12; i++) hx_rom_w16(BOARD_SLAVE, 0x01D89C + 2 * i, uint16_t(50 + i));
    st::set_w(0x901BA2, 0x01FF);
    st::set_w(0x901BA4, 0x0000);
    st::set_w(0x901BA6, 0xABCD);
    hx_result r = run(0x01D6C2);
    EXPECT_EQ(shapes(), (std::vector<uint16_t>{15, 15, 0, 0, 12, 13}));
    EXPECT_EQ(A(6), 0x01D89Cu + 24);
    // The three values reuse the same four nibble words, so only the split of the last one,
    // 0xABCD, is left.
    EXPECT_EQ(words(0x10FDC0, 4), (std::vector<uint16_t>{10, 11, 12, 13}));
    // Per value 21 for the splitter and 2 + 15 * 2 + 1 = 33 for a two-digit row, the counts the
    // digit tests expect; with 12 around them the total is 174.
    EXPECT_EQ(r.insns, 12 + 3 * (21 + 2 + 15 * 2 + 1));
}

}  // namespace

}  // namespace test_inputs_test
