// The carousel's marker (blink truth table, entry, index) and panel sprite,
// and the ROM tables held as instructions: counts, fall-off or run-on, and
// the worked example of the position table.
#include "tests/slave/frontend/fe31_fixture.h"

namespace fe_marker_test {

using namespace fe31;

namespace {

constexpr uint32_t ENTRIES = 0x710200, LINKS = 0x714020;
// Points the sprite list at areas owned by this test. An entry takes eight words (16 bytes) and
// one word in the link area. The count found on entry becomes the first link, so a start of 9 must
// give link 9 and count 10.
void start_list(uint16_t count) {
    poke_l(LIST_ENTRY, ENTRIES);
    poke_l(LIST_LINK, LINKS);
    poke(LIST_COUNT, count);
}
uint16_t entry_word(uint32_t n, uint32_t w) { return peek(ENTRIES + 16 * n + 2 * w); }

TEST_F(Fe31, MarkerBlinksWithBitThreeOfTheFrameCountOnlyWhileRequested) {
    struct row {
        uint16_t blink;
        uint8_t frame;
        bool drawn;
        int64_t units;
    };
    // A blink word of zero draws at either frame value. With a nonzero word, even 0x8000, bit 3 of
    // the frame byte decides: 0xF7 has it clear and ends after 5 units, 0x0F has it set and draws,
    // two units dearer than the unconditional case.
    const row rows[] = {
        {0, 0x07, true, 26},      {0, 0x08, true, 26},      {0xFFFF, 0x07, false, 5},
        {0xFFFF, 0x08, true, 28}, {1, 0xF7, false, 5},      {0x8000, 0x0F, true, 28},
    };
    for (const row& r : rows) {
        SetUp();
        // The table holds an x and y pair per index. Index 3 reads 0x6D48 and 0x6D4A, that is 103
        // and 203, to which the marker adds 8 and 64.
        for (uint32_t k = 0; k < 8; k++) {
            rom_w(0x6D3C + 4 * k, uint16_t(100 + k));
            rom_w(0x6D3E + 4 * k, uint16_t(200 + k));
        }
        start_list(9);
        poke(0x902002, r.blink);
        poke_b(0x100007, r.frame);
        poke(0x90200C, 3);
        hx_fill_registers(qvs_cpu);
        clear_logs();
        hx_result res = run(0x006CC6);
        SCOPED_TRACE(testing::Message() << "blink " << r.blink << " frame " << int(r.frame));
        EXPECT_EQ(res.insns, r.units);
        if (!r.drawn) {
            EXPECT_TRUE(written().empty());
            hx_expect_kept(qvs_cpu, 0xFF, 0x7F);
            continue;
        }
        const uint16_t want[8] = {922, 0, 103 + 8, 203 + 64, 32, 32, 47, 0};
        for (uint32_t w = 0; w < 8; w++) EXPECT_EQ(entry_word(0, w), want[w]) << w;
        EXPECT_EQ(peek(LINKS), 9);
        EXPECT_EQ(peek(LIST_COUNT), 10);
        EXPECT_EQ(peek_l(LIST_ENTRY), ENTRIES + 16);
        EXPECT_EQ(peek_l(LIST_LINK), LINKS + 2);
        EXPECT_EQ(qv_d(qvs_cpu, 0) & 0xFFFF, 12u);
        EXPECT_EQ(qv_d(qvs_cpu, 1) & 0xFFFF, 203u + 64);
        EXPECT_EQ(qv_a(qvs_cpu, 6), 0x6D3Cu);
        EXPECT_EQ(qv_a(qvs_cpu, 0), LINKS + 2);
        // Bit n of a mask stands for register n, data registers first: D0, D1, A0 and A6 are left
        // out because drawing changes them.
        hx_expect_kept(qvs_cpu, 0xFC, 0x3E);
    }
}

TEST_F(Fe31, MarkerAndPanelSpriteIndexIsUnbounded) {
    struct row {
        uint16_t index;
        uint32_t at;   // offset from the table
    };
    // The offset is 4 * index cut to a signed word. 0x4000 wraps to 0 and picks the first pair;
    // 0xFFFF gives 0xFFFC, which is -4, the pair just below the table.
    for (row r : {row{0, 0}, row{3, 12}, row{5, 20}, row{9, 36}, row{0x4000, 0}, row{0xFFFF, 0xFFFFFFFCu}}) {
        SetUp();
        for (uint32_t t : {0x6D3Cu, 0x6DB2u}) {
            rom_w(t + r.at, 0x0111);
            rom_w(t + r.at + 2, 0x0222);
        }
        start_list(0);
        poke(0x90200C, r.index);
        run(0x006CC6);
        EXPECT_EQ(entry_word(0, 2), 0x0111 + 8) << r.index;
        EXPECT_EQ(entry_word(0, 3), 0x0222 + 64) << r.index;
        // The list is not restarted, so this sprite must land in entry 1 with link 1. Its pair is
        // used differently from the marker's: the first word is the shape and the second is x,
        // both without an added offset.
        run(0x006D5C);
        const uint16_t want[8] = {0x0111, 0, 0x0222, 176, 80, 80, 44, 0};
        for (uint32_t w = 0; w < 8; w++) EXPECT_EQ(entry_word(1, w), want[w]) << r.index << " " << w;
        EXPECT_EQ(peek(LINKS + 2), 1);
        EXPECT_EQ(qv_a(qvs_cpu, 6), 0x6DB2u);
        EXPECT_EQ(qv_d(qvs_cpu, 0) & 0xFFFF, uint32_t(uint16_t(4 * r.index)));
    }
}

TEST_F(Fe31, MarkerFunctionFromItsTableWordsRunsThemFirst) {
    // Three zero words pairs decode as ori.b #0,d0: three more units.
    start_list(0);
    // 0x6CBA lies 12 bytes before the marker's entry at 0x6CC6, which is room for three four-byte
    // instructions.
    hx_result r = run(0x006CBA);
    EXPECT_EQ(r.insns, 3 + 26);
    EXPECT_EQ(entry_word(0, 0), 922);
}

TEST_F(Fe31, TablesHeldAsInstructionsRunTheirCountThenFallOffOrRunOn) {
    struct row {
        uint32_t entry, last, count;
        bool runs_on;
    };
    // The count is of instructions, not words: 0x6DB2 to 0x6DC6 covers eleven word addresses but
    // only nine instructions.
    const row rows[] = {
        {0x6AD8, 0x6AD8, 1, false},  {0x6CAE, 0x6CB4, 4, true},   {0x6D3C, 0x6D48, 7, false},
        {0x6DB2, 0x6DC6, 9, false},  {0x6ED6, 0x6ED6, 1, false},  {0x6F66, 0x6F96, 13, false},
        {0x786C, 0x786C, 1, false},  {0x7F1A, 0x7F1A, 1, false},
    };
    for (const row& r : rows) {
        SetUp();
        rom_code(r.entry, r.last, r.count);
        start_list(0);
        qv_set_d<uint32_t>(qvs_cpu, 2, 0);
        // Read before the run, so that the difference below proves exactly one new trap.
        const int32_t traps = qvs_cpu.traps;
        hx_result res = run_any(r.entry);
        SCOPED_TRACE(testing::Message() << std::hex << r.entry);
        EXPECT_EQ(qv_d(qvs_cpu, 2), r.count) << "instructions run";
        if (r.runs_on) {
            EXPECT_EQ(res.fatal, 0);
            EXPECT_TRUE(res.returned);
            EXPECT_EQ(entry_word(0, 0), 922) << "on into the marker";
        } else {
            EXPECT_EQ(res.fatal, 5);
            EXPECT_EQ(qvs_cpu.traps - traps, 1);
            EXPECT_NE(std::string(qvs_rt.last_trap).find("fell off function end"), std::string::npos);
        }
    }
}

TEST_F(Fe31, PositionTableAsCodeClearsTheByteAtA0) {
    // As 68000 code the last two words are one instruction, an and of the byte at A0 with zero.
    // That fixes the result at 0 whatever the byte held before.
    const uint16_t words[] = {0x0150, 0x0100, 0x0190, 0x0100, 0x01D0, 0x0100, 0x0210, 0x0000};
    for (uint32_t i = 0; i < 8; i++) rom_w(0x6D3C + 2 * i, words[i]);
    poke_b(0x104500, 0x5A);
    qv_set_a(qvs_cpu, 0, 0x104500);
    qv_set_d<uint32_t>(qvs_cpu, 0, 1);
    const int32_t traps = qvs_cpu.traps;
    hx_result r = run_any(0x6D3C);
    EXPECT_EQ(peek_b(0x104500), 0);
    EXPECT_EQ(qvs_cpu.traps - traps, 1);
    EXPECT_EQ(r.fatal, 5);
    // A zero result sets Z alone among N, Z, V and C; the mask leaves X out of the comparison.
    EXPECT_EQ(qv_ccr_get(qvs_cpu) & 0x0F, 0x04);
}

}  // namespace

}  // namespace fe_marker_test
