// Memory maps of both DSPs and the master 68000's DSP windows.
#include "tests/dsp/core_fixture.h"

namespace core_memory_test {

namespace {

enum Space { DATA, PROG };
enum Op { READ, WRITE };

// One access to check, made with the DSP's state set up as the row says. The address is 32 bits
// wide so that a row can go past 0xFFFF, and cnf and cur_pc are part of the case because the same
// address can answer differently under another block setting or from another instruction.
struct MapCase {
    const char* name;
    int dsp;            // C25_MASTER / C25_SLAVE
    Space space;
    Op op;
    uint32_t addr;
    int cnf;
    uint16_t cur_pc;
    uint16_t expect;    // READ: the value read; WRITE: the value found where it should land
};

// Both memories and the shared RAM hold words that tell their address.
void seed(c25_state* s) {
    // The top digit tells the memory a word came from (D data, B program, 5 shared RAM) and the
    // low three digits its address within 4K: data 0x03FF holds 0xD3FF, program 0x8FFF holds
    // 0xBFFF. No seeded word is 0, so a 0 read back means that the address is not mapped.
    for (uint32_t a = 0; a < 0x10000; a++) {
        s->data[a] = uint16_t(0xD000 | (a & 0xFFF));
        s->prog[a] = uint16_t(0xB000 | (a & 0xFFF));
    }
    // These registers are fields of their own, not words of the data array. Their values differ
    // from the 0xD002 to 0xD004 seeded there, so a read that took the array word instead would
    // show.
    s->tim = 0x0102;
    s->prd = 0x0304;
    s->imr = 0x0506;
    // The master sees shared word k at data address 0x8000 + k, so its read of 0xFFFF finds word
    // 0x7FFF, seeded as 0x5FFF.
    for (uint32_t k = 0; k < 0x8000; k++) board_mem.dspram[k] = uint16_t(0x5000 | (k & 0xFFF));
}

constexpr int M = C25_MASTER, S = C25_SLAVE;

// The rows sit on both sides of the map's borders. Address 0x18001 drops to 0x8001, shared word 1,
// and gives 0x5001. The constants follow the address of the running instruction: from 0x8060 both
// 0x2000 and 0x200F give 0xFE95, while from 0x806F the same 0x2000 gives 0x016A.
const MapCase read_cases[] = {
    {"plain word 0", M, DATA, READ, 0x0000, 0, 0, 0xD000},
    {"plain word 1", S, DATA, READ, 0x0001, 0, 0, 0xD001},
    {"TIM", M, DATA, READ, 0x0002, 0, 0, 0x0102},
    {"PRD", S, DATA, READ, 0x0003, 0, 0, 0x0304},
    {"IMR", M, DATA, READ, 0x0004, 0, 0, 0x0506},
    {"plain word 5", S, DATA, READ, 0x0005, 0, 0, 0xD005},
    {"word 6 reads 0", M, DATA, READ, 0x0006, 0, 0, 0},
    {"below B2 reads 0", M, DATA, READ, 0x005F, 0, 0, 0},
    {"B2 start", S, DATA, READ, 0x0060, 0, 0, 0xD060},
    {"B2 end", M, DATA, READ, 0x007F, 0, 0, 0xD07F},
    {"above B2 reads 0", S, DATA, READ, 0x0080, 0, 0, 0},
    {"B0 with CNF 0", M, DATA, READ, 0x0200, 0, 0, 0xD200},
    {"B0 with CNF 1 reads 0", S, DATA, READ, 0x02FF, 1, 0, 0},
    {"B1", S, DATA, READ, 0x03FF, 1, 0, 0xD3FF},
    {"0x0400 reads 0", M, DATA, READ, 0x0400, 0, 0, 0},
    {"master shared RAM start", M, DATA, READ, 0x8000, 0, 0, 0x5000},
    {"master shared RAM end", M, DATA, READ, 0xFFFF, 0, 0, 0x5FFF},
    {"slave has no shared RAM", S, DATA, READ, 0x8000, 0, 0, 0},
    {"address taken modulo 65536", M, DATA, READ, 0x18001, 0, 0, 0x5001},
    {"constant at 0x8060", M, DATA, READ, 0x2000, 0, 0x8060, 0xFE95},
    {"constant at 0x8068", M, DATA, READ, 0x2000, 0, 0x8068, 0xFFFF},
    {"constant at 0x806F", M, DATA, READ, 0x2000, 0, 0x806F, 0x016A},
    {"constant list through 0x200F", M, DATA, READ, 0x200F, 0, 0x8060, 0xFE95},
    {"no constant at 0x805F", M, DATA, READ, 0x2000, 0, 0x805F, 0},
    {"no constant at 0x8070", M, DATA, READ, 0x2000, 0, 0x8070, 0},
    {"no constant at 0x2010", M, DATA, READ, 0x2010, 0, 0x8060, 0},
    {"no constants on the slave", S, DATA, READ, 0x2000, 0, 0x8060, 0},
    {"internal ROM", M, PROG, READ, 0x0FFF, 0, 0, 0xBFFF},
    {"no external program memory", S, PROG, READ, 0x1000, 0, 0, 0},
    {"no external program memory high", M, PROG, READ, 0x7FFF, 0, 0, 0},
    {"master program RAM end", M, PROG, READ, 0xBFFF, 0, 0, 0xBFFF},
    {"slave program RAM end", S, PROG, READ, 0x8FFF, 0, 0, 0xBFFF},
    {"slave program RAM is 4K", S, PROG, READ, 0x9000, 0, 0, 0},
    {"above master program RAM", M, PROG, READ, 0xC000, 0, 0, 0},
    {"B0 program image with CNF 0", M, PROG, READ, 0xFF00, 0, 0, 0},
    {"B0 program image with CNF 1", S, PROG, READ, 0xFF00, 1, 0, 0xBF00},
};

const MapCase write_cases[] = {
    // expect = the word at the place the write should land (checked below)
    {"plain word 0", M, DATA, WRITE, 0x0000, 0, 0, 0x4242},
    {"B2", S, DATA, WRITE, 0x0061, 0, 0, 0x4242},
    {"B1", M, DATA, WRITE, 0x0300, 1, 0, 0x4242},
    {"B0 with CNF 0", S, DATA, WRITE, 0x0210, 0, 0, 0x4242},
    {"master shared RAM", M, DATA, WRITE, 0x8010, 0, 0, 0x4242},
    {"master program RAM", M, PROG, WRITE, 0x8123, 0, 0, 0x4242},
    {"slave program RAM", S, PROG, WRITE, 0x8FFF, 0, 0, 0x4242},
    {"B0 program image with CNF 1", M, PROG, WRITE, 0xFF10, 1, 0, 0x4242},
};

// An unmapped address can read 0 even if a write stored a word in the array behind it, so these
// rows are judged by comparing the memories whole, not by reading back.
const MapCase ignored_writes[] = {
    {"word 6", M, DATA, WRITE, 0x0006, 0, 0, 0},
    {"B0 with CNF 1", M, DATA, WRITE, 0x0210, 1, 0, 0},
    {"0x0400", S, DATA, WRITE, 0x0400, 0, 0, 0},
    {"constants are not written", M, DATA, WRITE, 0x2000, 0, 0x8060, 0},
    {"slave shared RAM window", S, DATA, WRITE, 0x8010, 0, 0, 0},
    {"internal ROM", M, PROG, WRITE, 0x0010, 0, 0, 0},
    {"external program memory", M, PROG, WRITE, 0x2000, 0, 0, 0},
    {"slave above 0x8FFF", S, PROG, WRITE, 0x9000, 0, 0, 0},
    {"B0 program image with CNF 0", S, PROG, WRITE, 0xFF10, 0, 0, 0},
};

}  // namespace

TEST_F(CoreDspTest, MemoryMapReads) {
    for (const MapCase& c : read_cases) {
        c25_state* st = c.dsp == M ? m() : s();
        seed(st);
        // seed leaves cnf and cur_pc alone, so every row must set both or it would run with those
        // of the row before.
        st->cnf = c.cnf;
        st->cur_pc = c.cur_pc;
        uint16_t v = c.space == DATA ? c25_data_read(st, c.addr) : c25_prog_read(st, c.addr);
        EXPECT_EQ(v, c.expect) << c.name;
    }
}

TEST_F(CoreDspTest, MemoryMapWritesLandOnce) {
    for (const MapCase& c : write_cases) {
        c25_state* st = c.dsp == M ? m() : s();
        // Seeding again for each row wipes out the 0x4242 of the row before. No seeded word has
        // that value, so finding it proves that this row's write arrived.
        seed(st);
        st->cnf = c.cnf;
        st->cur_pc = c.cur_pc;
        if (c.space == DATA) {
            c25_data_write(st, c.addr, 0x4242);
            EXPECT_EQ(c25_data_read(st, c.addr), c.expect) << c.name;
        } else {
            c25_prog_write(st, c.addr, 0x4242);
            EXPECT_EQ(c25_prog_read(st, c.addr), c.expect) << c.name;
        }
    }
}

// Every ignored write leaves both memories, the registers and the shared
// RAM as they were.
TEST_F(CoreDspTest, MemoryMapIgnoredWrites) {
    static std::vector<uint16_t> before_data, before_prog, before_shared;
    for (const MapCase& c : ignored_writes) {
        c25_state* st = c.dsp == M ? m() : s();
        seed(st);
        st->cnf = c.cnf;
        st->cur_pc = c.cur_pc;
        // The copies are taken after the seeding and just before the write, so that the write is
        // the only thing that can make a difference.
        before_data.assign(st->data, st->data + 0x10000);
        before_prog.assign(st->prog, st->prog + 0x10000);
        before_shared.assign(board_mem.dspram, board_mem.dspram + 0x8000);
        if (c.space == DATA)
            c25_data_write(st, c.addr, 0x4242);
        else
            c25_prog_write(st, c.addr, 0x4242);
        // Comparing all the words also catches a write that landed elsewhere, such as a data write
        // to 0x0210 under CNF 1 turning up at program 0xFF10.
        EXPECT_TRUE(std::equal(before_data.begin(), before_data.end(), st->data)) << c.name;
        EXPECT_TRUE(std::equal(before_prog.begin(), before_prog.end(), st->prog)) << c.name;
        EXPECT_TRUE(std::equal(before_shared.begin(), before_shared.end(), board_mem.dspram)) << c.name;
        // TIM lies outside the arrays compared above, so it needs a check of its own.
        EXPECT_EQ(st->tim, 0x0102) << c.name;
    }
}

// Data 0x0200 + n and program 0xFF00 + n hold the same word, and CNF decides which of the two
// addresses reaches it.
TEST_F(CoreDspTest, B0MirrorsBothWays) {
    seed(s());
    s()->cnf = 0;
    c25_data_write(s(), 0x0205, 0x1234);   // data B0 -> program image
    // The array is looked at directly because c25_prog_read gives 0 for this address while CNF is
    // 0.
    EXPECT_EQ(s()->prog[0xFF05], 0x1234);
    s()->cnf = 1;
    EXPECT_EQ(c25_prog_read(s(), 0xFF05), 0x1234);
    c25_prog_write(s(), 0xFF06, 0x5678);   // program image -> data B0
    EXPECT_EQ(s()->data[0x0206], 0x5678);
    s()->cnf = 0;
    EXPECT_EQ(c25_data_read(s(), 0x0206), 0x5678);
}

TEST_F(CoreDspTest, MemoryMappedRegistersWrite) {
    c25_data_write(m(), 2, 0x1111);
    c25_data_write(m(), 3, 0x2222);
    c25_data_write(m(), 4, 0x0033);
    EXPECT_EQ(m()->tim, 0x1111);
    EXPECT_EQ(m()->prd, 0x2222);
    EXPECT_EQ(m()->imr, 0x0033);
}

// The clip is added only when the address is 0x8415 and the running instruction is at 0x85BF: 248
// + 131 = 379. The last three rows miss one of the two conditions each and store the plain value.
// In the clamped row 0xF000 + 0x3000 = 0x12000, which is stored as 0x2000.
TEST_F(CoreDspTest, WidescreenAddOnlyForTheHalfWidthWrite) {
    struct Case {
        int dsp;
        uint32_t addr;
        uint16_t cur_pc;
        int clip;
        uint16_t value, expect;
    } cases[] = {
        {M, 0x8415, 0x85BF, 131, 248, 379},
        {M, 0x8415, 0x85BF, 0, 248, 248},
        {M, 0x8415, 0x85BF, -5, 248, 248},                   // clamped to 0
        {M, 0x8415, 0x85BF, 0x4000, 0xF000, 0x2000},        // clamped to 0x3000, modulo 65536
        {M, 0x8415, 0x85BE, 131, 248, 248},
        {M, 0x8414, 0x85BF, 131, 248, 248},
        {M, 0x8416, 0x85BF, 131, 248, 248},
    };
    for (const Case& c : cases) {
        dsp_set_wide_clip(c.clip);
        m()->cur_pc = c.cur_pc;
        // This word must come through unchanged: the clip goes into the shared word being written
        // and nowhere else.
        m()->data[0x220] = 248;
        c25_data_write(m(), c.addr, c.value);
        EXPECT_EQ(board_mem.dspram[c.addr - 0x8000], c.expect) << std::hex << c.addr << " " << c.cur_pc;
        EXPECT_EQ(m()->data[0x220], 248);
    }
    // The comma operator sets the clip first and then reads it back, one above the limit.
    EXPECT_EQ((dsp_set_wide_clip(0x3001), dsp_wide_clip()), 0x3000);
}

// Byte address 0x200000 + 2n of the 68000 is shared word n, the master DSP's data address 0x8000 +
// n, with the even byte as the high half. A byte write keeps the other half, hence 0x1234, 0x12AB,
// 0xCDAB.
TEST_F(CoreDspTest, MasterWindowByteLanes) {
    dsp_install_hooks();
    board_write(BOARD_MASTER, 0x200000, 2, 0x1234);
    EXPECT_EQ(c25_data_read(m(), 0x8000), 0x1234);
    board_write(BOARD_MASTER, 0x200001, 1, 0xAB);   // low lane
    EXPECT_EQ(c25_data_read(m(), 0x8000), 0x12AB);
    board_write(BOARD_MASTER, 0x200000, 1, 0xCD);   // high lane
    EXPECT_EQ(c25_data_read(m(), 0x8000), 0xCDAB);
    // Byte offset 0xFFFC is word 0x7FFE, so the high half lands at 0xFFFE and the low half in the
    // last word of the window.
    board_write(BOARD_MASTER, 0x20FFFC, 4, 0x11112222);   // long: two words
    EXPECT_EQ(c25_data_read(m(), 0xFFFE), 0x1111);
    EXPECT_EQ(c25_data_read(m(), 0xFFFF), 0x2222);
    c25_data_write(m(), 0x8002, 0xBEEF);
    EXPECT_EQ(board_read(BOARD_MASTER, 0x200004, 2), 0xBEEFu);
    EXPECT_EQ(board_read(BOARD_MASTER, 0x200004, 1), 0xBEu);
    EXPECT_EQ(board_read(BOARD_MASTER, 0x200005, 1), 0xEFu);
}

TEST_F(CoreDspTest, ControlWordPolygonTableAndBanks) {
    dsp_install_hooks();
    board_write(BOARD_MASTER, 0x440001, 1, 0x11);
    board_write(BOARD_MASTER, 0x440000, 2, 0xAA22);   // low lane 0x22
    board_write(BOARD_MASTER, 0x440000, 1, 0x33);     // no low lane: nothing
    EXPECT_EQ(idc.polytab[0], 0x11);
    EXPECT_EQ(idc.polytab[1], 0x22);
    // Three writes were made but only the two that carried a low lane stored a byte and moved the
    // address on.
    EXPECT_EQ(idc.poly_addr, 2u);
    board_write(BOARD_MASTER, 0x400001, 1, 0x20);     // low lane: bank 1, address 0
    EXPECT_EQ(idc.ctrl, 0x0020);
    // A control write also sends the polygon address back to the start, from 2 here.
    EXPECT_EQ(idc.poly_addr, 0u);
    board_write(BOARD_MASTER, 0x400000, 1, 0x81);     // high lane merged
    EXPECT_EQ(idc.ctrl, 0x8120);
    // The bank bit 0x20 survived the high byte write, so this goes to the last word of bank 1 and
    // must leave bank 0 alone.
    board_write(BOARD_MASTER, 0x480000 + 2 * 1023, 2, 0x7777);
    EXPECT_EQ(idc.bank[1][1023], 0x7777);
    EXPECT_EQ(idc.bank[0][1023], 0);
    board_write(BOARD_MASTER, 0x400000, 2, 0);
    board_write(BOARD_MASTER, 0x480002, 2, 0x6666);
    EXPECT_EQ(idc.bank[0][1], 0x6666);
    // The polygon write address wraps at 128 KB.
    idc.poly_addr = IDC_POLYTAB_SIZE - 1;
    board_write(BOARD_MASTER, 0x440001, 1, 0x44);
    board_write(BOARD_MASTER, 0x440001, 1, 0x55);
    EXPECT_EQ(idc.polytab[IDC_POLYTAB_SIZE - 1], 0x44);
    // Entry 0 still held 0x11 from the first write, so 0x55 here shows that the address went
    // round.
    EXPECT_EQ(idc.polytab[0], 0x55);
    // A hold resets the control word and the polygon address.
    dsp_set_reset(true);
    EXPECT_EQ(idc.ctrl, 0);
    // The two wrapping writes left the address at 1, so this 0 comes from the hold.
    EXPECT_EQ(idc.poly_addr, 0u);
}

}  // namespace core_memory_test
