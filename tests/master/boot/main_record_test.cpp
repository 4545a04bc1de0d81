// The main loop's publishing steps: the own shared record, the view block,
// the cabinet words, the link-table fill and the DSP view blank, over
// synthetic work RAM, shared RAM and a synthetic cabinet table in ROM.
#include <gtest/gtest.h>

#include <set>

#include "cpu68k/qv_kit.h"
#include "tests/harness.h"

// The tests normally register this table whole; the packer test walks it entry by entry to leave
// one routine out.
extern const qv_fn_desc master_main_record_fns[];
extern const uint32_t master_main_record_fns_n;

namespace main_record_test {

namespace {

// OWN_RECORD_UPDATE calls RECORD_CONTROLS with the record address in A2. The tests enter the other
// routines directly.
constexpr uint32_t OWN_RECORD_UPDATE = 0x00173A, PUBLISH_VIEW = 0x001852, CABINET_CONSTANTS = 0x0018B8;
constexpr uint32_t RECORD_FILL = 0x001908, RECORD_CONTROLS = 0x001950, VIEW_BLANK = 0x001B3A;
constexpr uint32_t SP = 0x10F000;
// Records are 256 bytes apart, so record 3 starts at 0x904300.
constexpr uint32_t RECORDS = 0x904000;

uint16_t peek(uint32_t a) { return uint16_t(hx_peek(BOARD_MASTER, a, 2)); }
void poke(uint32_t a, uint16_t v) { hx_poke(BOARD_MASTER, a, 2, v); }

void fill_registers() { hx_fill_registers(qvm_cpu); }
// A set bit n in a mask means that Dn or An must still hold its fill value. Registers a routine
// may change have their bit clear, and A7 is left out of the masks used here.
void expect_kept(unsigned d_mask, unsigned a_mask) { hx_expect_kept(qvm_cpu, d_mask, a_mask); }
// Every address the run wrote, the driver's stack slots left out.
std::set<uint32_t> written() { return hx_written_outside(SP - 16, SP); }

class MainRecord : public ::testing::Test {
protected:
    void SetUp() override {
        hx_fresh();
        ASSERT_TRUE(hx_register(qvm_rt, master_main_record_fns, master_main_record_fns_n));
    }
    hx_result run(uint32_t entry) { return hx_run_returning(qvm_rt, entry, SP); }
    // Distinct source words: 0xA000 + the low byte of the address.
    static uint16_t src(uint32_t a) { return uint16_t(0xA000 | (a & 0xFFF)); }
    // Leaves 0x100204 alone, so the record update takes its second motion pair, 0x100210 and
    // 0x100212, unless a test sets that word to 0xFFFF.
    void fill_sources() {
        for (uint32_t a = 0x100100; a < 0x10010C; a += 2) poke(a, src(a));
        for (uint32_t a : {0x100200u, 0x100202u, 0x100210u, 0x100212u}) poke(a, src(a));
        for (uint32_t a = 0x100870; a < 0x100880; a += 2) poke(a, src(a));
        for (uint32_t a : {0x100890u, 0x100892u, 0x901D02u, 0x900210u, 0x900222u}) poke(a, src(a));
        for (uint32_t a = 0x103A00; a < 0x103A40; a += 2) poke(a, src(a));
        for (uint32_t a = 0x100B00; a < 0x100B0C; a += 2) poke(a, src(a));
        // High and low bytes all differ here, so a packer that took a high byte or swapped two
        // sources would give something other than 0xABCD and 0xEF01.
        poke(0x100180, 0x7801);
        poke(0x100182, 0x34CD);
        poke(0x100184, 0x56EF);
        poke(0x100186, 0x12AB);
    }
};

// Word offset of the own record and the source it comes from.
struct field {
    uint16_t off;
    uint32_t from;
};
// Only the plain word copies are listed. The words at 4, 6, 8, 40, 42 and 78 are selected,
// computed, packed or counted, and the test checks them one by one.
const field fields[] = {
    {0, 0x100100},  {2, 0x100102},  {10, 0x100106}, {12, 0x100108}, {14, 0x10010A}, {20, 0x100870},
    {22, 0x100872}, {24, 0x103A00}, {26, 0x103A02}, {28, 0x103A04}, {30, 0x103A0C}, {32, 0x103A0A},
    {34, 0x901D02}, {38, 0x900210}, {44, 0x100878}, {46, 0x100874}, {48, 0x103A20}, {50, 0x103A22},
    {52, 0x103A24}, {54, 0x103A2C}, {56, 0x103A2A}, {58, 0x100876}, {60, 0x10087E}, {62, 0x100890},
    {64, 0x100892}, {80, 0x900222},
};

TEST_F(MainRecord, OwnRecordCarriesEveryFieldAndCountsWord78) {
    // 0xFF00 is the negative case: sign-extended it is -0x100, which puts the record at 0x903F00,
    // below the base.
    for (uint16_t offset : {uint16_t(0x0000), uint16_t(0x0100), uint16_t(0xFF00)}) {
        SetUp();
        fill_sources();
        poke(0x90020E, offset);
        uint32_t rec = RECORDS + uint32_t(int32_t(int16_t(offset)));   // a word offset, sign-extended
        for (uint32_t o = 0; o < 256; o += 2) poke(rec + o, 0xEEEE);
        // Starting the counter at its top value makes the single increment show the wrap to 0.
        poke(rec + 78, 0xFFFF);
        fill_registers();
        hx_result r = run(OWN_RECORD_UPDATE);
        std::set<uint32_t> touched;
        for (const field& f : fields) {
            EXPECT_EQ(peek(rec + f.off), src(f.from)) << "+" << f.off;
            touched.insert(rec + f.off);
        }
        EXPECT_EQ(peek(rec + 4), src(0x100210)) << "0x100204 is not 0xFFFF";
        EXPECT_EQ(peek(rec + 6), src(0x100212));
        // Negated, then lowered by 75, in 16 bits: 0xA104 becomes 0x5EFC and then 0x5EB1.
        EXPECT_EQ(peek(rec + 8), uint16_t(-int(src(0x100104)) - 75));
        EXPECT_EQ(peek(rec + 40), 0xABCD) << "low bytes of 0x100186 and 0x100182";
        EXPECT_EQ(peek(rec + 42), 0xEF01) << "low bytes of 0x100184 and 0x100180";
        EXPECT_EQ(peek(rec + 78), 0x0000) << "counted up, 16-bit";
        for (uint32_t o : {4u, 6u, 8u, 40u, 42u, 78u}) touched.insert(rec + o);
        for (uint32_t o = 0; o < 256; o += 2)
            if (!touched.count(rec + o)) {
                EXPECT_EQ(peek(rec + o), 0xEEEE) << "+" << o << " is not touched";
            }
        // The pattern check above sees only this record; comparing the sets also catches a stray
        // write anywhere else outside the stack slots.
        EXPECT_EQ(written(), touched);
        // Changes D0, D1 (through 0x001950), D4, A2, A4.
        expect_kept(0xEC, 0x6B);
        EXPECT_EQ(qv_a(qvm_cpu, 2), rec);
        EXPECT_EQ(qv_d<uint16_t>(qvm_cpu, 4), offset);
        EXPECT_EQ(r.insns, 43 + 19) << "46 instructions less the three of the 0xFFFF path, the packer's 19";
    }
}

TEST_F(MainRecord, OwnRecordHeightWrapsAndOnlyFfffSelectsTheFirstMotionPair) {
    struct k_t {
        uint16_t height, plus8;
    };
    // Edges of -height - 75 in 16 bits: 75 gives -150, which is 0xFF6A; 0xFFB5 is -75 and gives 0;
    // 0x8000 negates to itself and ends at 0x7FB5.
    for (k_t k : {k_t{0, 0xFFB5}, k_t{0x8000, 0x7FB5}, k_t{75, 0xFF6A}, k_t{0xFFB5, 0x0000}, k_t{0x7FFF, 0x7FB6}}) {
        SetUp();
        poke(0x100104, k.height);
        run(OWN_RECORD_UPDATE);
        EXPECT_EQ(peek(RECORDS + 8), k.plus8) << k.height;
    }
    struct s_t {
        uint16_t sel;
        bool first;
    };
    // 1 and 0x7FFF rule out a test for non-zero, and 0xFFFE rules out a test of the sign bit; the
    // compare has to be with the whole word 0xFFFF.
    for (s_t k : {s_t{0xFFFF, true}, s_t{1, false}, s_t{0, false}, s_t{0xFFFE, false}, s_t{0x7FFF, false}}) {
        SetUp();
        fill_sources();
        poke(0x100204, k.sel);
        hx_result r = run(OWN_RECORD_UPDATE);
        EXPECT_EQ(peek(RECORDS + 4), src(k.first ? 0x100200 : 0x100210)) << k.sel;
        EXPECT_EQ(peek(RECORDS + 6), src(k.first ? 0x100202 : 0x100212)) << k.sel;
        EXPECT_EQ(r.insns, k.first ? 44 + 19 : 43 + 19);
    }
}

TEST_F(MainRecord, OwnRecordCallsThePackerWithTheRecordInA2) {
    // SetUp has already registered the packer, so the machine is started afresh and everything but
    // the packer is registered, leaving its address free for the stub.
    hx_fresh();
    for (uint32_t i = 0; i < master_main_record_fns_n; i++)
        if (master_main_record_fns[i].entry != RECORD_CONTROLS) {
            ASSERT_TRUE(hx_register(qvm_rt, &master_main_record_fns[i], 1));
        }
    hx_stub(qvm_rt, RECORD_CONTROLS);
    poke(0x90020E, 0x0300);
    run(OWN_RECORD_UPDATE);
    ASSERT_EQ(hx_calls.size(), 1u);
    EXPECT_EQ(hx_calls[0].a[2], RECORDS + 0x300);
    // Two longs are on the stack when the packer starts, the return address of the driver's call
    // and that of the call inside the update.
    EXPECT_EQ(hx_calls[0].a[7], SP - 8);
}

TEST_F(MainRecord, PackerUsesTheLowBytesOnly) {
    poke(0x100180, 0xFF80);
    poke(0x100182, 0x0001);
    poke(0x100184, 0x00FF);
    poke(0x100186, 0xAB7F);
    fill_registers();
    // The packer works out no address itself; its caller must have put the record in A2.
    qv_set_a(qvm_cpu, 2, 0x904200);
    run(RECORD_CONTROLS);
    EXPECT_EQ(peek(0x904200 + 40), 0x7F01);
    EXPECT_EQ(peek(0x904200 + 42), 0xFF80);
    EXPECT_EQ(qv_d(qvm_cpu, 1), 0x0000FF80u) << "moveq #0 clears all of D1";
    EXPECT_EQ(qv_d(qvm_cpu, 0), 0x11110080u) << "word operations keep D0's high word";
    // The flags come from the last word, 0xFF80, which is negative as a 16-bit value.
    EXPECT_EQ(qvm_cpu.r[QV_N], 1);
    EXPECT_EQ(written(), (std::set<uint32_t>{0x904200 + 40, 0x904200 + 42}));
}

TEST_F(MainRecord, ViewBlockIsPointHeadingPositionAngles) {
    fill_sources();
    fill_registers();
    hx_result r = run(PUBLISH_VIEW);
    // Entry i is the source of the word at 0x900800 + 2 * i. The second and third sources are not
    // in address order: 0x100104 comes before 0x100102.
    const uint32_t from[10] = {0x100100, 0x100104, 0x100102, 0x100106, 0x100B06,
                               0x100B08, 0x100B0A, 0x100B02, 0x100B00, 0x100B04};
    for (int i = 0; i < 10; i++) EXPECT_EQ(peek(0x900800 + 2 * uint32_t(i)), src(from[i])) << i;
    // Ten memory-to-memory moves and the return.
    EXPECT_EQ(r.insns, 11);
    expect_kept(0xFF, 0x7F);
    // The writes go in the routine's order: x, z, height, heading, ...
    ASSERT_GE(hx_writes.size(), 3u);
    // Indexed from the end, because the log can hold writes made before the routine's own ten.
    EXPECT_EQ(hx_writes[hx_writes.size() - 10].addr, 0x900800u);
    EXPECT_EQ(hx_writes[hx_writes.size() - 9].addr, 0x900804u);
    EXPECT_EQ(hx_writes[hx_writes.size() - 8].addr, 0x900802u);
}

TEST_F(MainRecord, CabinetWordsComeFromTheCabinetsRow) {
    // Each table word carries its own index, so a result tells which word was read. A row is eight
    // words: cabinet 1 starts at 0xC008.
    for (uint32_t i = 0; i < 16; i++) hx_rom_w16(BOARD_MASTER, 0x0018E8 + 2 * i, uint16_t(0xC000 + i));
    for (uint16_t cabinet : {0, 1}) {
        poke(0x900204, cabinet);
        poke(0x90020E, 0x5555);   // rewritten from the ROM on every call
        fill_registers();
        // Empties the log so that the check of written addresses covers this call alone.
        hx_writes.clear();
        run(CABINET_CONSTANTS);
        uint16_t row = uint16_t(0xC000 + 8 * cabinet);
        EXPECT_EQ(peek(0x90020E), row + 0);
        EXPECT_EQ(peek(0x900214), row + 1);
        EXPECT_EQ(peek(0x900216), row + 2);
        // Word 3 of the row is skipped: for cabinet 1 this is 0xC00C, not 0xC00B.
        EXPECT_EQ(peek(0x900218), row + 4);
        EXPECT_EQ(qv_a(qvm_cpu, 0), 0x0018E8u);
        // The low word is the row's byte offset, 16 for cabinet 1; the high word is still the fill
        // value.
        EXPECT_EQ(qv_d(qvm_cpu, 0), 0x11110000u + 16u * cabinet);
        expect_kept(0xFE, 0x7E);
        EXPECT_EQ(written(), (std::set<uint32_t>{0x90020E, 0x900214, 0x900216, 0x900218}));
    }
}

TEST_F(MainRecord, LinkTableFillWritesWord80OfEachNamedRecord) {
    struct entry {
        int slot;
        uint16_t rec, used, value;
    };
    // The in-use word counts as set for any non-zero value, hence 1, 0xFFFF and 0x8000. The slots
    // leave gaps, so the scan must go on past unused entries.
    const entry entries[] = {
        {0, 0x1234, 1, 0xBEEF},    // only the low byte names the record: 0x34
        {1, 0x0002, 0, 0xDEAD},    // not in use: record 2 untouched
        {5, 0x0001, 0xFFFF, 0x0101},
        {14, 0x0003, 0x8000, 0x0303},   // the last entry is visited too
    };
    for (const entry& e : entries) {
        // Entries are 16 bytes: record number at +0, in-use word at +6, value at +8. Slot 14 is at
        // 0x9001E0.
        uint32_t a = 0x900100 + 16 * uint32_t(e.slot);
        poke(a, e.rec);
        poke(a + 6, e.used);
        poke(a + 8, e.value);
    }
    // The marker in record 2 has to survive, since its entry is not in use; the other three must
    // be overwritten.
    for (uint32_t rec : {0x34u, 2u, 1u, 3u}) poke(RECORDS + 256 * rec + 80, 0x5A5A);
    fill_registers();
    hx_result r = run(RECORD_FILL);
    EXPECT_EQ(peek(RECORDS + 0x3400 + 80), 0xBEEF);
    EXPECT_EQ(peek(RECORDS + 0x0200 + 80), 0x5A5A);
    EXPECT_EQ(peek(RECORDS + 0x0100 + 80), 0x0101);
    EXPECT_EQ(peek(RECORDS + 0x0300 + 80), 0x0303);
    EXPECT_EQ(written(), (std::set<uint32_t>{0x907450, 0x904150, 0x904350}));
    EXPECT_EQ(r.insns, 3 + 15 * 4 + 3 * 4 + 1) << "15 entries, 3 in use";
    // One entry past slot 14: 0x900100 + 15 * 16.
    EXPECT_EQ(qv_a(qvm_cpu, 0), 0x9001F0u);
    EXPECT_EQ(qv_d(qvm_cpu, 7), 0x8888FFFFu) << "dbra leaves the low word at -1";
    expect_kept(0x7C, 0x7A);
}

TEST_F(MainRecord, LinkTableRecordNumberAbove127PointsBelowSharedRam) {
    // Number 0x80 times 256 is 0x8000, which is negative as a signed word offset. 0x7F is the
    // highest number that still points upwards, to 0x90BF00.
    poke(0x900100, 0x0080);
    poke(0x900106, 1);
    poke(0x900108, 0x1111);
    run(RECORD_FILL);
    ASSERT_EQ(written().size(), 1u);
    // The write log keeps the address even though memory does not take the value, so the target is
    // checked here and the lost write by the read below.
    EXPECT_EQ(*written().begin(), 0x8FC050u) << "0x904000 - 0x8000 + 80: data ROM, the write is lost";
    EXPECT_EQ(peek(0x8FC050), 0);
}

TEST_F(MainRecord, ViewBlankWritesThreeLongsAndLeavesThePointer) {
    hx_poke(BOARD_MASTER, 0x100820, 4, 0x20C040);
    // The second pass shows that the routine steps only its copy in A1: the long at 0x100820 is
    // unchanged, so the same three longs are written again and not the next three.
    for (int pass = 0; pass < 2; pass++) {
        fill_registers();
        hx_writes.clear();
        hx_result r = run(VIEW_BLANK);
        for (uint32_t i = 0; i < 3; i++) EXPECT_EQ(hx_peek(BOARD_MASTER, 0x20C040 + 4 * i, 4), 0x7FFFu);
        EXPECT_EQ(hx_peek(BOARD_MASTER, 0x100820, 4), 0x20C040u);
        // Twelve bytes past the start, after three long stores.
        EXPECT_EQ(qv_a(qvm_cpu, 1), 0x20C04Cu);
        EXPECT_EQ(r.insns, 5);
        expect_kept(0xFF, 0x7D);
        EXPECT_EQ(written(), (std::set<uint32_t>{0x20C040, 0x20C044, 0x20C048}));
    }
}

}  // namespace

}  // namespace main_record_test
