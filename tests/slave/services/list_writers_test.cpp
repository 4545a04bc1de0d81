// The direct sprite-list writers and the one-instruction routines.
#include "tests/slave/upload_fixture.h"

namespace list_writers_test {

namespace {

using namespace upload_t;

// The first two cells are longs holding the addresses of the next free entry and link, and the
// third is a word count, so a writer must advance all three together.
constexpr uint32_t LIST_ENTRY = 0x109000, LIST_LINK = 0x109004, LIST_COUNT = 0x109008;
// Entries are 16 bytes, so 0x710040 is 0x710000 plus 4 * 16.
constexpr uint32_t ENTRIES = 0x710040, LINKS = 0x714010;   // four entries already in the list

// Call it after fresh() and before hx_writes.clear(), or these stores would show up in written().
// With the count at 4, the first link appended must be 4.
void list_with_four_entries() {
    set_l(LIST_ENTRY, ENTRIES);
    set_l(LIST_LINK, LINKS);
    set_w(LIST_COUNT, 4);
    set_w(0x902702, 7);   // shake offsets: ignored here
    set_w(0x902704, 9);
}

// One column of n sprites with a constant x and a y that grows by step. y_word is the address
// where the routine keeps its running y, and y_end is the value left there, one step past the last
// sprite: 64 + 28 * 16 = 512.
struct column_case {
    const char* what;
    uint32_t entry;
    int n;
    uint16_t shape, x, y0, step, height, attr;   // shape 0: the string's bytes
    uint32_t y_word;
    uint16_t y_end;
    int64_t insns;
};
// The instruction totals are set-up, then n times the loop body, then the ending: the second row
// gives 4 + 10 * 12 + 3 = 127.
const column_case columns[] = {
    {"char column", 0x00E2A8, 28, 0, 272, 64, 16, 16, 63, 0x10DAC8, 512, 6 + 28 * 14 + 3},
    {"column e312", 0x00E312, 10, 83, 296, 80, 44, 48, 63, 0x10DACA, 520, 4 + 10 * 12 + 3},
    {"column e372", 0x00E372, 2, 1115, 280, 160, 256, 256, 62, 0x10DACA, 672, 4 + 2 * 12 + 3},
};

// The string's bytes: 0xFF first (shape 255, not -1), then 1, 2 ...
uint8_t string_byte(int i) { return i == 0 ? 0xFF : uint8_t(i * 9); }

TEST(SlaveListWriters, ColumnsAppendLinkedEntriesAtFixedPlacesWithoutShake) {
    for (const column_case& k : columns) {
        SCOPED_TRACE(k.what);
        fresh();
        list_with_four_entries();
        // The ROM is filled a word at a time with the first character in the high byte, so the
        // first word is 0xFF09. 27 * 9 = 243 still fits a byte, so no value repeats by wrapping.
        for (int i = 0; i < 28; i += 2)
            hx_rom_w16(BOARD_SLAVE, 0x00E6D2 + i, uint16_t(string_byte(i) << 8 | string_byte(i + 1)));
        // Known register contents make the kept-register checks below meaningful, and clearing the
        // log leaves only the routine's own stores in it.
        hx_fill_registers(qvs_cpu);
        hx_writes.clear();
        hx_result r = run(k.entry);
        EXPECT_EQ(r.insns, k.insns);
        // The exact set of addresses the run may store to, completed in the loop below. A missing
        // store fails the comparison as much as a stray one.
        std::set<uint32_t> want = {LIST_ENTRY, LIST_LINK, LIST_COUNT, k.y_word};
        for (int i = 0; i < k.n; i++) {
            uint32_t e = ENTRIES + 16 * uint32_t(i);
            uint16_t shape = k.shape ? k.shape : string_byte(i);
            // Words 2 and 3 are x and y. If the shake offsets were added, the first column would
            // show x 279 instead of 272.
            const uint16_t words[8] = {shape, 0, k.x, uint16_t(k.y0 + k.step * i), 8, k.height, k.attr, 0};
            for (int j = 0; j < 8; j++) {
                EXPECT_EQ(w(e + 2 * uint32_t(j)), words[j]) << "entry " << i << " word " << j;
                want.insert(e + 2 * uint32_t(j));
            }
            // Each link word is the entry's own index in the list, continuing from the old count:
            // 4, 5, 6 and so on.
            EXPECT_EQ(w(LINKS + 2 * uint32_t(i)), 4 + i);
            want.insert(LINKS + 2 * uint32_t(i));
        }
        EXPECT_EQ(w(k.y_word), k.y_end);
        EXPECT_EQ(w(LIST_COUNT), 4 + k.n);
        EXPECT_EQ(l(LIST_ENTRY), ENTRIES + 16 * uint32_t(k.n));
        EXPECT_EQ(l(LIST_LINK), LINKS + 2 * uint32_t(k.n));
        EXPECT_EQ(qv_a(qvs_cpu, 0), l(LIST_ENTRY));
        EXPECT_EQ(qv_a(qvs_cpu, 1), l(LIST_LINK));
        // The loop counter in the low word of D7 has run past zero to -1.
        EXPECT_EQ(qv_d(qvs_cpu, 7) & 0xFFFF, 0xFFFFu);
        EXPECT_EQ(written(), want);
        // Only the string column reads ROM through A2 and D0, so these two end past the 28th byte
        // and at the last byte, 243. The fixed-shape columns must leave both registers alone,
        // hence the wider masks.
        if (!k.shape) {
            EXPECT_EQ(qv_a(qvs_cpu, 2), 0x00E6D2u + 28);
            EXPECT_EQ(qv_d(qvs_cpu, 0) & 0xFFFF, string_byte(27));
            hx_expect_kept(qvs_cpu, 0x7E, 0x78);
        } else {
            hx_expect_kept(qvs_cpu, 0x7F, 0x7C);
        }
    }
}

// D7 holds the number of entries less one, so 0 still appends one entry.
struct batch_case {
    uint16_t d7;
    int n;
};
const batch_case batches[] = {{0, 1}, {2, 3}};

TEST(SlaveListWriters, BatchTakesEverythingFromRegisters) {
    for (const batch_case& k : batches) {
        fresh();
        set_l(LIST_ENTRY, 0x777777);   // not read: the pointers come in A0 and A4
        set_w(0x710000, 0x0123);       // the byte ORed with 8, then overwritten by the shape
        const uint16_t xy[6] = {10, 20, 30, 40, 50, 60};
        // The shape is the 16-bit sum of the two tables: 0xFFFF + 2 gives 1, 100 + 5 gives 105,
        // and 0x8000 + 0x8000 gives 0.
        const uint16_t as[3] = {0xFFFF, 100, 0x8000}, bs[3] = {2, 5, 0x8000};
        for (int i = 0; i < 6; i++) set_w(0x101000 + 2 * uint32_t(i), xy[i]);
        for (int i = 0; i < 3; i++) {
            set_w(0x101100 + 2 * uint32_t(i), as[i]);
            set_w(0x101200 + 2 * uint32_t(i), bs[i]);
        }
        hx_fill_registers(qvs_cpu);
        qv_set_d<uint16_t>(qvs_cpu, 7, k.d7);
        qv_set_a(qvs_cpu, 0, 0x710000);
        qv_set_a(qvs_cpu, 4, 0x714000);
        // D6 is the running list count. Starting at 40, three entries get links 40 to 42 and
        // LIST_COUNT ends at 43.
        qv_set_d<uint16_t>(qvs_cpu, 6, 40);
        qv_set_a(qvs_cpu, 1, 0x101000);
        qv_set_a(qvs_cpu, 2, 0x101100);
        qv_set_a(qvs_cpu, 3, 0x101200);
        qv_set_d<uint16_t>(qvs_cpu, 2, 32);
        qv_set_d<uint16_t>(qvs_cpu, 3, 0x8010);
        qv_set_d<uint16_t>(qvs_cpu, 4, 0x0123);
        qv_set_d<uint16_t>(qvs_cpu, 5, 0x1234);
        hx_writes.clear();
        hx_result r = run(0x00E272);
        EXPECT_EQ(r.insns, 5 + 14 * k.n);
        // The log keeps both stores to the address in order, which the final memory contents could
        // not show. The size is asserted because the next lines index it.
        std::vector<uint32_t> first = hx_writes_at(0x710000);
        ASSERT_EQ(first.size(), 2u);
        EXPECT_EQ(first[0], 0x09u) << "0x01 OR 8, as a byte";
        EXPECT_EQ(first[1], 1u) << "then the shape 0xFFFF + 2";
        for (int i = 0; i < k.n; i++) {
            uint32_t e = 0x710000 + 16 * uint32_t(i);
            const uint16_t words[8] = {uint16_t(as[i] + bs[i]), 0x1234, xy[2 * i], xy[2 * i + 1], 32, 0x8010, 0x0123,
                                       0x1234};
            for (int j = 0; j < 8; j++) EXPECT_EQ(w(e + 2 * uint32_t(j)), words[j]) << "entry " << i << " word " << j;
            EXPECT_EQ(w(0x714000 + 2 * uint32_t(i)), 40 + i);
        }
        EXPECT_EQ(w(0x710000), 1) << "0xFFFF + 2 wraps to 1";
        EXPECT_EQ(w(LIST_COUNT), 40 + k.n);
        EXPECT_EQ(l(LIST_ENTRY), 0x710000u + 16 * uint32_t(k.n));
        EXPECT_EQ(l(LIST_LINK), 0x714000u + 2 * uint32_t(k.n));
        // D0 and D1 keep the last sum and its second term: 1 and 2 after one entry, 0 and 0x8000
        // after three.
        EXPECT_EQ(qv_d(qvs_cpu, 0) & 0xFFFF, uint16_t(as[k.n - 1] + bs[k.n - 1]));
        EXPECT_EQ(qv_d(qvs_cpu, 1) & 0xFFFF, bs[k.n - 1]);
        EXPECT_EQ(qv_d(qvs_cpu, 7) & 0xFFFF, 0xFFFFu);
        // The x, y table advances four bytes an entry, the two shape tables two bytes each.
        EXPECT_EQ(qv_a(qvs_cpu, 1), 0x101000u + 4 * uint32_t(k.n));
        EXPECT_EQ(qv_a(qvs_cpu, 2), 0x101100u + 2 * uint32_t(k.n));
        EXPECT_EQ(qv_a(qvs_cpu, 3), 0x101200u + 2 * uint32_t(k.n));
        EXPECT_EQ(w(0x710000 + 16 * uint32_t(k.n)), 0) << "nothing past the last entry";
    }
}

// From 0xCA9A to 0xCAAA in steps of two bytes, the size of one return instruction, makes nine
// entry points. Each is run alone, so one that fell through to the next would count more than one
// instruction.
TEST(SlaveListWriters, NineLoneReturns) {
    for (uint32_t at = 0x00CA9A; at <= 0x00CAAA; at += 2) {
        fresh();
        hx_fill_registers(qvs_cpu);
        hx_result r = run(at);
        EXPECT_EQ(r.insns, 1) << std::hex << at;
        EXPECT_TRUE(written().empty());
        // The masks cover D0 to D7 and A0 to A6. A7 is left out because the return moves the stack
        // pointer.
        hx_expect_kept(qvs_cpu, 0xFF, 0x7F);
    }
}

}  // namespace

}  // namespace list_writers_test
