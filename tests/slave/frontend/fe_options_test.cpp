// Option rows, highlights and the digit pair: the family of four-option rows
// as one table (row index, D0's upper word, out-of-range rows), the nine
// sprite row, the highlights' index and clamp, the shape tables run as code,
// and the digit pair at both entries.
#include "tests/slave/frontend/fe31_fixture.h"

namespace fe_options_test {

// A caller that prints its caption and then jumps into the digit pair's
// second entry, as the element before it does (a test driver outside ROM).
uint32_t digit_pair_jumper(uint32_t pc) {
    // The last step is a jump, not a call, so it pushes no return address. The digit pair's rts
    // therefore takes the one left by whoever called this routine.
    QV_BEGIN(qvs_rt, 0x0A0000)
    QV_AT(0x0A0000) SET_D(0, qv_moveq(c, 6));
    QV_AT(0x0A0002) SET_D(1, qv_moveq(c, 1));
    QV_AT(0x0A0004) QV_JMP(0x0A0004, 0x00472A);
    QV_END(digit_pair_jumper)
}
// One address per QV_AT step above. A step added or moved there must be repeated here, and in the
// last address and counts of the descriptor below.
const uint32_t digit_pair_jumper_cases[] = {0x0A0000, 0x0A0002, 0x0A0004};
const qv_fn_desc digit_pair_jumper_fns[] = {
    {"test_digit_pair_jumper", 0x0A0000, 0x0A0004, 3, digit_pair_jumper, digit_pair_jumper_cases, 3}};

using namespace fe31;

namespace {

// A ROM word that tells its address (bit 16 included).
uint16_t tag(uint32_t a) { return uint16_t(((a >> 1) & 0x7FFF) ^ ((a >> 16) << 12) ^ 0x8000); }
// Fills from lo up to but not including hi. Words 64K apart stay distinct: 0x543E gets 0xAA1F and
// 0x1543E gets 0xBA1F, so a read with the wrong upper address word shows. As a tag depends on its
// address alone, overlapping fills agree.
void tag_rom(uint32_t lo, uint32_t hi) {
    for (uint32_t a = lo; a < hi; a += 2) rom_w(a, tag(a));
}

constexpr uint32_t ENTRIES = 0x710100, LINKS = 0x714010;
void start_list(uint16_t count) {
    poke_l(LIST_ENTRY, ENTRIES);
    poke_l(LIST_LINK, LINKS);
    poke(LIST_COUNT, count);
}
uint16_t entry_word(uint32_t n, uint32_t w) { return peek(ENTRIES + 16 * n + 2 * w); }

// The ROM tables and index rule of one option row. Per sprite, shapes holds one word, pos four
// words and the chosen attribute row one word, which is why row_bytes is twice the number of
// sprites.
struct row_member {
    uint32_t entry, shapes, pos, attr;
    uint32_t word;      // the choice word
    // The row index is (choice word & mask) - sub. With mask 0xF and sub 5, a word of 8 gives
    // index 3; a word below 5 goes negative and wraps as 16 bits.
    uint16_t mask, sub;
    uint32_t sprites;
    uint32_t row_bytes;   // 8, or 18 for the nine-sprite row
};
constexpr row_member ROWS[] = {
    {0x0053DC, 0x543E, 0x54C8, 0x5446, 0x902000, 7, 0, 4, 8},
    {0x007678, 0x76DA, 0x7764, 0x76E2, 0x902000, 7, 0, 4, 8},
    {0x00653A, 0x659E, 0x661E, 0x65A6, 0x902000, 0xF, 5, 4, 8},
    {0x007CF0, 0x7D5C, 0x7D6E, 0x7DB6, 0x902016, 3, 0, 9, 18},
};

TEST_F(Fe31, OptionRowsTakeTheirAttributeRowFromTheChoiceAndD0sUpperWord) {
    struct row {
        uint16_t word, upper;
    };
    // The larger words test the masks: 0x15 becomes 5 under masks 7 and 0xF but 1 under mask 3,
    // and 0xFFF9 becomes 1, 9 and 1. The two cases with upper set to 1 start with a nonzero upper
    // word in D0.
    const row cases[] = {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {5, 0}, {6, 0}, {7, 0}, {8, 0},
                         {13, 0}, {0x15, 0}, {0, 1}, {6, 1}, {0xFFF9, 0}};
    for (const row_member& m : ROWS)
        for (const row& r : cases) {
            SetUp();
            tag_rom(m.shapes, m.shapes + 2 * m.sprites);
            tag_rom(m.pos, m.pos + 8 * m.sprites);
            const uint16_t idx = uint16_t(((r.word & m.mask) - m.sub) & 0xFFFF);
            // The shift by three keeps 16 bits and the result is added unsigned. For the row at
            // 0x653A, word 3 gives index 0xFFFE and offset 0xFFF0, so the attributes come from
            // 0x65A6 + 0xFFF0 = 0x16596, above the table and not below it.
            const uint32_t off = m.row_bytes == 8 ? uint32_t(uint16_t(idx << 3)) : uint32_t(idx) * 18;
            // The nine-sprite row's multiply clears D0's upper word.
            const uint32_t row_at = (m.attr + off + (m.row_bytes == 8 ? 0x10000u * r.upper : 0)) & 0xFFFFFF;
            tag_rom(row_at, row_at + 2 * m.sprites);
            start_list(7);
            poke(m.word, r.word);
            // Not zero, so that a row adding this offset to its positions would fail the check of
            // words 2 to 5.
            poke(OFFSET_X, 30);
            hx_fill_registers(qvs_cpu);
            // The upper half is the case under test, as the four-sprite rows leave it in the
            // index. The low half is filler that the choice word must replace.
            qv_set_d<uint32_t>(qvs_cpu, 0, uint32_t(r.upper) << 16 | 0x5A5A);
            const uint32_t d7 = qv_d(qvs_cpu, 7), d6 = qv_d(qvs_cpu, 6);
            clear_logs();
            hx_result res = run(m.entry);
            SCOPED_TRACE(testing::Message() << std::hex << m.entry << " word " << r.word << " upper " << r.upper);
            // Pins the computed address to a literal for the one worked case; for the others it
            // holds by itself.
            EXPECT_EQ(row_at, m.entry == 0x00653A && r.word == 3 ? 0x016596u : row_at);
            for (uint32_t n = 0; n < m.sprites; n++) {
                EXPECT_EQ(entry_word(n, 0), tag(m.shapes + 2 * n)) << n;
                EXPECT_EQ(entry_word(n, 1), 0);
                for (uint32_t k = 0; k < 4; k++) EXPECT_EQ(entry_word(n, 2 + k), tag(m.pos + 8 * n + 2 * k)) << n;
                EXPECT_EQ(entry_word(n, 6), tag(row_at + 2 * n)) << "attribute of sprite " << n;
                EXPECT_EQ(entry_word(n, 7), 0);
                EXPECT_EQ(peek(LINKS + 2 * n), 7 + n);
            }
            EXPECT_EQ(peek(LIST_COUNT), 7 + m.sprites);
            EXPECT_EQ(peek_l(LIST_ENTRY), ENTRIES + 16 * m.sprites);
            EXPECT_EQ(peek_l(LIST_LINK), LINKS + 2 * m.sprites);
            EXPECT_EQ(qv_a(qvs_cpu, 0), ENTRIES + 16 * m.sprites);
            EXPECT_EQ(qv_a(qvs_cpu, 1), LINKS + 2 * m.sprites);
            EXPECT_EQ(qv_a(qvs_cpu, 4), (row_at + 2 * m.sprites) & 0xFFFFFF);
            EXPECT_EQ(qv_a(qvs_cpu, 5), m.pos + 8 * m.sprites);
            EXPECT_EQ(qv_a(qvs_cpu, 6), m.shapes + 2 * m.sprites);
            if (m.row_bytes == 8) {
                // The offset stays in D0 under the untouched upper word. Upper 1 with word 6
                // leaves 0x00010030 for the rows with mask 7.
                EXPECT_EQ(qv_d(qvs_cpu, 0), uint32_t(r.upper) << 16 | uint16_t(idx << 3));
            } else {
                EXPECT_EQ(qv_d(qvs_cpu, 0), uint32_t(idx) * 18);
                // The nine-sprite row runs two nested loops, three groups of three, and its second
                // counter in D6 also ends at 0xFFFF. The four-sprite rows keep D6, as the masks at
                // the end show.
                EXPECT_EQ(qv_d(qvs_cpu, 6), (d6 & 0xFFFF0000u) | 0xFFFFu);
            }
            EXPECT_EQ(qv_d(qvs_cpu, 7), (d7 & 0xFFFF0000u) | 0xFFFFu);
            // Subtracting 5 costs one more unit. In total a four-sprite row takes 13 + 44 + 3 =
            // 60, or 61 with the subtraction, and the nine-sprite row 13 + 105 + 3 = 121.
            const int64_t head = m.sub ? 14 : m.sprites == 9 ? 13 : 13;
            const int64_t loops = m.sprites == 9 ? 3 * (1 + 3 * 11 + 1) : 4 * 11;
            EXPECT_EQ(res.insns, head + loops + 3);
            // Every address a row may write: the three list variables, one link per sprite and
            // eight words per entry. Any other write fails the test.
            std::set<uint32_t> allowed{LIST_ENTRY, LIST_LINK, LIST_COUNT};
            for (uint32_t n = 0; n < m.sprites; n++) {
                allowed.insert(LINKS + 2 * n);
                for (uint32_t k = 0; k < 8; k++) allowed.insert(ENTRIES + 16 * n + 2 * k);
            }
            for (uint32_t a : written()) EXPECT_TRUE(allowed.count(a)) << std::hex << a;
            hx_expect_kept(qvs_cpu, m.sprites == 9 ? 0x3E : 0x7E, 0x0C);
        }
}

// Highlight blocks: the long at table + 4 k names block k (RAM 0x104000 +
// 16 (k + 8)), whose words tell k.
void highlight_tables(uint32_t table) {
    // Covers eight longs on both sides of the table start, so an index below or past the table
    // still finds a block that names itself. Block 3 starts with 0xB00, block -2 with 0x600.
    for (int k = -8; k <= 8; k++) {
        rom_l(uint32_t(int32_t(table) + 4 * k), 0x104000 + 16 * uint32_t(k + 8));
        for (uint32_t w = 0; w < 4; w++) poke(0x104000 + 16 * uint32_t(k + 8) + 2 * w, uint16_t(0x100 * (k + 8) + w));
    }
}
// Harmless words for the attribute-table heads: ori.l #0,d0 (six bytes) and,
// at the seventh of the mask-7 heads, move.l d0,d0.
void harmless_heads() {
    for (uint32_t e : {0x5446u, 0x76E2u, 0x65A6u, 0x7DB6u}) {
        // The counts fill each head exactly up to its highlight body. Nine times six bytes from
        // 0x7DB6 ends at 0x7DEC, the entry that the highlight test also runs directly; the mask-7
        // heads need two bytes more than six instructions give.
        int n = e == 0x65A6 ? 6 : e == 0x7DB6 ? 9 : 6;
        for (int i = 0; i < n; i++) {
            rom_w(e + 6 * i, 0x0080);
            rom_l(e + 6 * i + 2, 0);
        }
        if (e == 0x5446 || e == 0x76E2) rom_w(e + 0x24, 0x2000);
    }
}

TEST_F(Fe31, HighlightsPickTheirBlockByIndexWithTheirOwnClamp) {
    struct row {
        uint32_t run_at, table;
        uint32_t d0;          // D0 on entry
        uint16_t word_b;      // word 0x902016
        int k;                // the block taken
        int64_t units;
    };
    // Units are the head's instructions plus the body's. A clamp costs one unit, 24 against 23,
    // and the body at 0x7DEC costs one more for loading its own word. The clamp limit is 3 under
    // mask 7 and 2 under mask 3.
    const row rows[] = {
        {0x005446, 0x5518, 9, 0, 1, 7 + 23},        // 9 & 7 = 1: the long at 0x551C
        {0x005446, 0x5518, 6, 0, 3, 7 + 24},        // clamped: the long at 0x5524
        {0x005446, 0x5518, 0xFFFF0003, 0, 3, 7 + 23},
        {0x0076E2, 0x77B4, 2, 0, 2, 7 + 23},        // the long at 0x77BC
        {0x0076E2, 0x77B4, 6, 0, 3, 7 + 24},        // the long at 0x77C0
        {0x0065A6, 0x666E, 6, 0, 1, 6 + 23},        // the long at 0x6672
        {0x0065A6, 0x666E, 8, 0, 3, 6 + 23},
        {0x0065A6, 0x666E, 9, 0, 4, 6 + 23},        // no clamp: past the table
        {0x0065A6, 0x666E, 3, 0, -2, 6 + 23},       // below it
        {0x0065A6, 0x666E, 0x15, 0, 0, 6 + 23},     // bits 0-3 only
        {0x007DEC, 0x7E66, 0x1234, 1, 1, 24},        // the element loads its word
        {0x007DEC, 0x7E66, 0, 7, 2, 25},            // 7 & 3 = 3, clamped: the long at 0x7E6E
        {0x007DB6, 0x7E66, 0, 2, 2, 9 + 24},
    };
    for (const row& r : rows) {
        SetUp();
        harmless_heads();
        highlight_tables(r.table);
        start_list(3);
        poke(0x902016, r.word_b);
        poke(0x902000, 0x0002);   // the mask-7 bodies use D0, not the word
        hx_fill_registers(qvs_cpu);
        qv_set_d<uint32_t>(qvs_cpu, 0, r.d0);
        clear_logs();
        hx_result res = run(r.run_at);
        SCOPED_TRACE(testing::Message() << std::hex << r.run_at << " d0 " << r.d0);
        const uint32_t block = 0x104000 + 16 * uint32_t(r.k + 8);
        const uint16_t want[8] = {1059, 0, uint16_t(0x100 * (r.k + 8)), uint16_t(0x100 * (r.k + 8) + 1),
                                  uint16_t(0x100 * (r.k + 8) + 2), uint16_t(0x100 * (r.k + 8) + 3), 45, 0};
        for (uint32_t w = 0; w < 8; w++) EXPECT_EQ(entry_word(0, w), want[w]) << w;
        EXPECT_EQ(peek(LINKS), 3);
        EXPECT_EQ(peek(LIST_COUNT), 4);
        EXPECT_EQ(peek_l(LIST_ENTRY), ENTRIES + 16);
        EXPECT_EQ(peek_l(LIST_LINK), LINKS + 2);
        // D0 keeps the table offset, four bytes per long: block -2 leaves 0xFFF8.
        EXPECT_EQ(qv_d(qvs_cpu, 0) & 0xFFFF, uint32_t(uint16_t(4 * r.k)));
        EXPECT_EQ(qv_a(qvs_cpu, 2), block + 8);
        EXPECT_EQ(res.insns, r.units);
        hx_expect_kept(qvs_cpu, 0xFE, 0x78);
    }
}

TEST_F(Fe31, RowAndHighlightLinkConsecutiveEntries) {
    harmless_heads();
    highlight_tables(0x666E);
    start_list(10);
    poke(0x902000, 7);
    run(0x00653A);
    // The row leaves its attribute offset in D0 (16 for word 7), and the highlight takes its
    // choice from D0, so the choice must be set again. The list is not restarted: the highlight
    // follows as entry 4 with link 14.
    qv_set_d<uint32_t>(qvs_cpu, 0, 7);
    run(0x0065A6);
    EXPECT_EQ(peek(LIST_COUNT), 15);
    for (uint32_t n = 0; n < 5; n++) EXPECT_EQ(peek(LINKS + 2 * n), 10 + n);
    EXPECT_EQ(entry_word(4, 0), 1059);
}

TEST_F(Fe31, ShapeTablesRunAsCodeRunOnIntoTheHighlights) {
    // 0x76DA: subi.b #$1E,(a5)+ and subi.b #$20,(a7)+, then the head at
    // 0x76E2 (its first word an ori.b #$2F,47(a4), the rest harmless).
    harmless_heads();
    // Must come after harmless_heads, because the last three words replace the first filler
    // instruction at 0x76E2. Both are six bytes long, so the instructions behind it keep their
    // places.
    rom_w(0x76DA, 0x041D);
    rom_w(0x76DC, 0x001E);
    rom_w(0x76DE, 0x041F);
    rom_w(0x76E0, 0x0020);
    rom_w(0x76E2, 0x002C);
    rom_w(0x76E4, 0x002F);
    rom_w(0x76E6, 0x002F);
    poke_b(0x105101, 0x40);
    poke_b(0x104200 + 47, 0x10);
    hx_fill_registers(qvs_cpu);
    qv_set_a(qvs_cpu, 5, 0x105101);
    qv_set_a(qvs_cpu, 4, 0x104200);
    qv_set_d<uint32_t>(qvs_cpu, 0, 1);
    highlight_tables(0x77B4);
    start_list(0);
    // The second instruction steps A7 itself, by two for a byte access. The checks below therefore
    // look at memory and registers and ask nothing of how the run ended.
    hx_result r = hx_run(qvs_rt, 0x0076DA, {.on_yield = {}, .sp = 0x10FF00});
    // 0x40 - 0x1E = 0x22, and in the next check 0x10 | 0x2F = 0x3F.
    EXPECT_EQ(peek_b(0x105101), 0x22);
    EXPECT_EQ(peek_b(0x104200 + 47), 0x3F) << "the head at 0x76E2 ran next";
    EXPECT_EQ(qv_a(qvs_cpu, 5), 0x105102u);
    EXPECT_EQ(entry_word(0, 0), 1059) << "and the highlight body after it";
    (void)r;
    // The three rows: two instructions each (D2 counts them), then the
    // function after them.
    for (uint32_t e : {0x543Eu, 0x659Eu, 0x76DAu}) {
        SetUp();
        harmless_heads();
        highlight_tables(e == 0x543E ? 0x5518 : e == 0x659E ? 0x666E : 0x77B4);
        rom_code(e, e + 4, 2);
        start_list(0);
        hx_fill_registers(qvs_cpu);
        qv_set_d<uint32_t>(qvs_cpu, 2, 0);
        qv_set_d<uint32_t>(qvs_cpu, 0, 6);
        hx_result res = run(e);
        EXPECT_EQ(qv_d(qvs_cpu, 2), 2u) << std::hex << e;
        EXPECT_EQ(entry_word(0, 0), 1059) << std::hex << e;
        // Two table instructions, then head and body as in the highlight test. D0 = 6 is clamped
        // under mask 7, giving 7 + 24 = 31; at 0x659E it becomes index 1 without a clamp, 6 + 23 =
        // 29.
        EXPECT_EQ(res.insns, 2 + (e == 0x659E ? 29 : 31)) << std::hex << e;
    }
}

TEST_F(Fe31, NoEntryInsideTheDecodedTableWords) {
    // Each address is 0x20 past its head. The sixth six-byte instruction starts at 0x1E, so this
    // is its second word and no instruction begins there.
    for (uint32_t a : {0x5466u, 0x65C6u, 0x7702u}) {
        SetUp();
        harmless_heads();
        hx_result r = run_any(a);
        EXPECT_EQ(r.fatal, 5) << std::hex << a;
    }
}

TEST_F(Fe31, DigitPairDrawsTwoDigitsAtBothEntries) {
    struct row {
        uint32_t entry;
        uint16_t d0, d1;
        uint16_t first, second;   // the digit words at the end
        uint16_t d2;              // at 0x46FE: D0 mod 10
    };
    // At 0x472A, D0 and D1 are the digit words as given. At 0x46FE the split first runs D0 down to
    // zero, so the first digit word is 0 for 57, 9 and 10 alike; the second is still D1, and D2
    // receives the remainder, 7 for 57.
    const row rows[] = {
        {0x00472A, 4, 7, 4, 7, 0},
        {0x0046FE, 57, 2, 0, 2, 7},
        {0x0046FE, 9, 5, 0, 5, 9},
        {0x0046FE, 10, 0, 0, 0, 0},
        {0x00472A, 0xFFFF, 0x0100, 0xFFFF, 0x0100, 0},   // not limited: shape 846 + word
    };
    for (const row& r : rows) {
        SetUp();
        // An x and y pair per digit: 200 and 210 for the first, 220 and 230 for the second. They
        // must appear unchanged although OFFSET_X is set to 8.
        for (uint32_t i = 0; i < 4; i++) rom_w(0x4790 + 2 * i, uint16_t(200 + 10 * i));
        start_list(20);
        poke(OFFSET_X, 8);
        hx_fill_registers(qvs_cpu);
        qv_set_d<uint16_t>(qvs_cpu, 0, r.d0);
        qv_set_d<uint16_t>(qvs_cpu, 1, r.d1);
        const uint32_t d2 = qv_d(qvs_cpu, 2);
        clear_logs();
        hx_result res = run(r.entry);
        SCOPED_TRACE(testing::Message() << std::hex << r.entry << std::dec << " d0 " << r.d0);
        const uint16_t digits[2] = {r.first, r.second};
        for (uint32_t n = 0; n < 2; n++) {
            // The sum wraps as a word: digit word 0xFFFF gives shape 845.
            const uint16_t want[8] = {uint16_t(846 + digits[n]), 0, uint16_t(200 + 20 * n), uint16_t(210 + 20 * n),
                                      32, 48, 61, 0};
            for (uint32_t w = 0; w < 8; w++) EXPECT_EQ(entry_word(n, w), want[w]) << n << " " << w;
            EXPECT_EQ(peek(LINKS + 2 * n), 20 + n);
        }
        EXPECT_EQ(peek(0x10D372), r.first);
        EXPECT_EQ(peek(0x10D374), r.second);
        EXPECT_EQ(peek(LIST_COUNT), 22);
        EXPECT_EQ(qv_a(qvs_cpu, 5), 0x4798u);
        EXPECT_EQ(qv_a(qvs_cpu, 6), 0x10D376u);
        EXPECT_EQ(qv_d(qvs_cpu, 7) & 0xFFFF, 0xFFFFu);
        EXPECT_EQ(qv_d(qvs_cpu, 0) & 0xFFFF, uint32_t(uint16_t(846 + r.second)));
        if (r.entry == 0x0046FE) {
            EXPECT_EQ(qv_d(qvs_cpu, 2) & 0xFFFF, r.d2);
            // The split costs four units per ten and four per one left over. For 57 that is 1 + 20
            // + 2 + 3 + 28 + 2 + 2 = 58, and with the 37 units of drawing 95.
            const int64_t split = 1 + 4 * (r.d0 / 10) + 2 + 3 + 4 * (r.d0 % 10) + 2 + 2;
            EXPECT_EQ(res.insns, split + 8 + 2 * 13 + 3);
        } else {
            EXPECT_EQ(qv_d(qvs_cpu, 2), d2);
            EXPECT_EQ(res.insns, 8 + 2 * 13 + 3);
        }
        hx_expect_kept(qvs_cpu, 0x78, 0x1C);
    }
}

TEST_F(Fe31, DigitPairSecondEntryReturnsToTheJumpingRoutinesCaller) {
    // The jumper lies outside the ROM's own functions, so it has to be registered before the run
    // can enter it; a failure here ends the test.
    ASSERT_TRUE(hx_register(qvs_rt, digit_pair_jumper_fns, 1));
    start_list(0);
    hx_result r = run(0x0A0000);
    EXPECT_TRUE(r.returned);
    EXPECT_TRUE(r.balanced);
    EXPECT_EQ(entry_word(0, 0), 846 + 6);
    EXPECT_EQ(entry_word(1, 0), 846 + 1);
    EXPECT_EQ(r.insns, 3 + 8 + 2 * 13 + 3);
}

TEST_F(Fe31, DigitPairSplitOfALargeNumberRunsOverManyYields) {
    start_list(0);
    qv_set_d<uint16_t>(qvs_cpu, 0, 65535);
    qv_set_d<uint16_t>(qvs_cpu, 1, 3);
    // 65535 holds 6553 tens at four units each, about 26,000 units. In slices of 95 that is some
    // 276, well over the 200 asked for, and the split must keep its state across every yield.
    hx_result r = hx_run(qvs_rt, 0x0046FE, {.per_slice = 95, .on_yield = {}, .sp = SP});
    EXPECT_TRUE(r.returned);
    EXPECT_EQ(r.fatal, 0);
    EXPECT_GT(r.slices, 200);
    EXPECT_EQ(qv_d(qvs_cpu, 2) & 0xFFFF, 5u);
    EXPECT_EQ(entry_word(0, 0), 846);
    EXPECT_EQ(entry_word(1, 0), 849);
}

}  // namespace

}  // namespace fe_options_test
