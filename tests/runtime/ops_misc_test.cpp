// 68000 operations beyond the flag tables: bits, conditions, dbcc, CCR/SR,
// control registers, addressing, memory operations, divide and chk.
#include <gtest/gtest.h>
#include <cstring>
#include <vector>
#include "cpu68k/qv_ops.h"

namespace ops_misc_test {

namespace {

// Writes the four flags straight into the register file and leaves X alone, so a caller that cares
// about X sets it separately.
void set_nzvc(qv_cpu& c, int n, int z, int v, int cy) {
    c.r[QV_N] = uint8_t(n);
    c.r[QV_Z] = uint8_t(z);
    c.r[QV_V] = uint8_t(v);
    c.r[QV_C] = uint8_t(cy);
}

// ---- bits ------------------------------------------------------------------------

TEST(OpsBits, BitNumberIsModuloTheWidthAndOnlyZChanges) {
    // The z column is the Z expected afterwards, the complement of the addressed bit before any
    // change. The last three columns are the expected results of bchg, bclr and bset.
    struct Case {
        bool byte;   // memory form (mod 8) or register form (mod 32)
        uint32_t v, bit;
        uint8_t z;
        uint32_t chg, clr, set;
    };
    // Bit numbers past the width check the modulo. In the long form 63 becomes 31, which is set in
    // 0x80000000, so Z is 0. In the byte form 9 becomes 1, so clearing it in 0xFF gives 0xFD.
    const Case cases[] = {
        {false, 0x80000000, 31, 0, 0x00000000, 0x00000000, 0x80000000},
        {false, 0x80000000, 63, 0, 0x00000000, 0x00000000, 0x80000000},
        {false, 0x80000000, 30, 1, 0xC0000000, 0x80000000, 0xC0000000},
        {false, 0x80000000, 32, 1, 0x80000001, 0x80000000, 0x80000001},
        {false, 0x00000001, 0, 0, 0x00000000, 0x00000000, 0x00000001},
        {false, 0x00000000, 33, 1, 0x00000002, 0x00000000, 0x00000002},
        {true, 0x01, 8, 0, 0x00, 0x00, 0x01},
        {true, 0x01, 7, 1, 0x81, 0x01, 0x81},
        {true, 0xFF, 9, 0, 0xFD, 0xFD, 0xFF},
        {true, 0x80, 15, 0, 0x00, 0x00, 0x80},
        {true, 0x00, 31, 1, 0x80, 0x00, 0x80},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << (k.byte ? "byte" : "long") << " v=0x" << std::hex << k.v << " bit " << std::dec
                                        << k.bit);
        // The op numbers stand for btst, bchg, bclr and bset. Each one starts from a fresh CPU, so
        // no flag carries over from the one before.
        for (int op = 0; op < 4; op++) {
            qv_cpu c{};
            qv_ccr_set(c, 0x1B);   // X N - V C set, Z clear
            // Z starts as the opposite of what is expected, so an operation that forgets to write
            // Z fails the check.
            c.r[QV_Z] = uint8_t(!k.z);
            uint32_t r = 0;
            if (k.byte) {
                uint8_t v = uint8_t(k.v);
                if (op == 0) qv_btst<uint8_t>(c, v, k.bit);
                if (op == 1) r = qv_bchg<uint8_t>(c, v, k.bit);
                if (op == 2) r = qv_bclr<uint8_t>(c, v, k.bit);
                if (op == 3) r = qv_bset<uint8_t>(c, v, k.bit);
            } else {
                if (op == 0) qv_btst<uint32_t>(c, k.v, k.bit);
                if (op == 1) r = qv_bchg<uint32_t>(c, k.v, k.bit);
                if (op == 2) r = qv_bclr<uint32_t>(c, k.v, k.bit);
                if (op == 3) r = qv_bset<uint32_t>(c, k.v, k.bit);
            }
            if (op == 1) { EXPECT_EQ(r, k.chg); }
            if (op == 2) { EXPECT_EQ(r, k.clr); }
            if (op == 3) { EXPECT_EQ(r, k.set); }
            EXPECT_EQ(c.r[QV_Z], k.z) << "op " << op;
            // The mask 0x1B leaves out Z (bit 2). X, N, V and C all went in set and must come out
            // set.
            EXPECT_EQ(qv_ccr_get(c) & 0x1B, 0x1B) << "op " << op;
        }
    }
}

// ---- conditions --------------------------------------------------------------------

TEST(OpsCond, AllSixteenConditionsOverAllFlagCombinations) {
    // The loop counter packs N, Z, V and C into bits 3 to 0, and failure messages print it that
    // way: 10 means N and V set, Z and C clear.
    for (int f = 0; f < 16; f++) {
        const bool n = f & 8, z = f & 4, v = f & 2, cy = f & 1;
        // The condition table of the 68000 manual, in encoding order.
        const bool want[16] = {
            true,                   // T
            false,                  // F
            !cy && !z,              // HI
            cy || z,                // LS
            !cy,                    // CC
            cy,                     // CS
            !z,                     // NE
            z,                      // EQ
            !v,                     // VC
            v,                      // VS
            !n,                     // PL
            n,                      // MI
            (n && v) || (!n && !v),                  // GE
            (n && !v) || (!n && v),                  // LT
            (n && v && !z) || (!n && !v && !z),      // GT
            z || (n && !v) || (!n && v),             // LE
        };
        // Both values of X run against the same table, since no condition may depend on X.
        for (int x = 0; x < 2; x++) {
            qv_cpu c{};
            c.r[QV_X] = uint8_t(x);
            set_nzvc(c, n, z, v, cy);
            for (int cc = 0; cc < 16; cc++) {
                EXPECT_EQ(qv_cond(c, cc), want[cc]) << "cc " << cc << " NZVC " << f;
                // Scc yields a full byte, 0xFF for true and 0x00 for false, not a 0 or 1.
                EXPECT_EQ(qv_scc(c, cc), want[cc] ? 0xFF : 0x00) << "cc " << cc << " NZVC " << f;
            }
        }
    }
    // Ties the named constants to the encoding order used by the table above, where index 2 is HI
    // and index 15 is LE.
    static_assert(QV_CC_HI == 2 && QV_CC_EQ == 7 && QV_CC_MI == 11 && QV_CC_LE == 15);
}

// The return value of qv_dbcc says whether the branch is taken. Starting from 2, it is taken at 1
// and at 0, then refused when the low word reaches 0xFFFF.
TEST(OpsCond, DbccCountsTheLowWordDownToMinusOne) {
    qv_cpu c{};
    qv_set_d<uint32_t>(c, 3, 0xABCD0002);
    set_nzvc(c, 0, 0, 0, 0);
    // dbf: the condition is never true, so the loop runs count + 1 times.
    EXPECT_TRUE(qv_dbcc(c, QV_CC_F, 3));
    EXPECT_EQ(qv_d(c, 3), 0xABCD0001u);
    EXPECT_TRUE(qv_dbcc(c, QV_CC_F, 3));
    EXPECT_EQ(qv_d(c, 3), 0xABCD0000u);
    EXPECT_FALSE(qv_dbcc(c, QV_CC_F, 3));
    EXPECT_EQ(qv_d(c, 3), 0xABCDFFFFu);   // the high word is not borrowed from
    // Again from -1: wraps to 0xFFFE and branches.
    EXPECT_TRUE(qv_dbcc(c, QV_CC_F, 3));
    EXPECT_EQ(qv_d(c, 3), 0xABCDFFFEu);

    // A true condition ends the loop without touching the counter.
    qv_set_d<uint32_t>(c, 5, 0x00000010);
    c.r[QV_Z] = 1;
    EXPECT_FALSE(qv_dbcc(c, QV_CC_EQ, 5));
    EXPECT_EQ(qv_d(c, 5), 0x10u);
    // Z goes back to 0 so that EQ is false and the counter moves again. It also makes the final
    // check for an all-zero CCR meaningful.
    c.r[QV_Z] = 0;
    EXPECT_TRUE(qv_dbcc(c, QV_CC_EQ, 5));
    EXPECT_EQ(qv_d(c, 5), 0x0Fu);
    EXPECT_EQ(qv_ccr_get(c), 0);   // no flags change
}

// ---- CCR, USP, control registers, addressing ----------------------------------------

TEST(OpsCcr, GetSetAndImmediateForms) {
    qv_cpu c{};
    // The low five bits of 0xF5 are 10101, which sets X, Z and C and reads back as 0x15.
    qv_ccr_set(c, 0xF5);   // only bits 4-0 count
    EXPECT_EQ(c.r[QV_X], 1);
    EXPECT_EQ(c.r[QV_N], 0);
    EXPECT_EQ(c.r[QV_Z], 1);
    EXPECT_EQ(c.r[QV_V], 0);
    EXPECT_EQ(c.r[QV_C], 1);
    EXPECT_EQ(qv_ccr_get(c), 0x15);
    qv_ori_ccr(c, 0x0A);
    EXPECT_EQ(qv_ccr_get(c), 0x1F);
    // Only the low five bits of the immediate act: 0x1F and 0x0E gives 0x0E, clearing X and C.
    qv_andi_ccr(c, 0xFFEE);
    EXPECT_EQ(qv_ccr_get(c), 0x0E);
    // Exclusive or toggles X, V and C: 0x0E with 0x13 gives 0x1D.
    qv_eori_ccr(c, 0x13);
    EXPECT_EQ(qv_ccr_get(c), 0x1D);
    // The flags come from the low byte, which is zero here. The set bits in the high byte must not
    // reach the interrupt mask or S, as the last two checks confirm.
    qv_move_to_ccr(c, 0xFF00);
    EXPECT_EQ(qv_ccr_get(c), 0x00);
    EXPECT_EQ(c.r[QV_MASK], 0);   // the system byte is not touched
    EXPECT_EQ(c.r[QV_S], 0);
}

TEST(OpsCcr, UspAndControlRegisters) {
    qv_cpu c{};
    qv_move_to_usp(c, 0x00123456);
    EXPECT_EQ(qv_move_from_usp(c), 0x00123456u);
    EXPECT_EQ(qv_reg32(c, QV_USP), 0x00123456u);
    // Each control register is selected by number: 0x801 is the vector base, while 0x000 and 0x001
    // land in QV_CR1 and QV_CR2.
    qv_movec_to(c, 0x801, 0x00000400);
    qv_movec_to(c, 0x000, 5);
    qv_movec_to(c, 0x001, 6);
    EXPECT_EQ(qv_reg32(c, QV_VBR), 0x400u);
    EXPECT_EQ(qv_reg32(c, QV_CR1), 5u);
    EXPECT_EQ(qv_reg32(c, QV_CR2), 6u);
    EXPECT_EQ(qv_movec_from(c, 0x801), 0x400u);
    EXPECT_EQ(qv_movec_from(c, 0x000), 5u);
    EXPECT_EQ(qv_movec_from(c, 0x001), 6u);
    // Number 0x800 is the user stack pointer, so it reads back the value stored earlier by
    // qv_move_to_usp.
    EXPECT_EQ(qv_movec_from(c, 0x800), 0x00123456u);
    // Unknown numbers read 0 and change nothing.
    qv_cpu before = c;
    qv_movec_to(c, 0x002, 0xFFFFFFFF);
    EXPECT_EQ(qv_movec_from(c, 0x002), 0u);
    // Comparing the whole register file catches a write that lands in any register, not just the
    // ones named above.
    EXPECT_EQ(std::memcmp(before.r, c.r, sizeof c.r), 0);
}

TEST(OpsEa, DisplacementAndIndex) {
    EXPECT_EQ(qv_ea_disp(0x00001000, -2), 0x00000FFEu);
    // Address arithmetic wraps at 32 bits: 0x10 - 0x20 gives 0xFFFFFFF0.
    EXPECT_EQ(qv_ea_disp(0x00000010, -0x20), 0xFFFFFFF0u);
    // The sum carries past bit 23 and is kept, so no 24-bit masking happens at this stage.
    EXPECT_EQ(qv_ea_disp(0x00FFFFF0, 0x7FFF), 0x01007FEFu);
    // With the last argument true only the low word of the index counts, sign-extended: 0x1000 - 2
    // - 1 = 0xFFD. With false all 32 bits are added, giving 0x20FFD.
    EXPECT_EQ(qv_ea_idx(0x00001000, -2, 0x0001FFFF, true), 0x00000FFDu);   // index word -1
    EXPECT_EQ(qv_ea_idx(0x00001000, -2, 0x0001FFFF, false), 0x00020FFDu);
    EXPECT_EQ(qv_ea_idx(0x00001000, 127, 0x00007FFF, true), 0x0000907Eu);
    // Both parts are negative here: 0x1000 - 0x80 - 0x8000 goes below zero and wraps to
    // 0xFFFF8F80.
    EXPECT_EQ(qv_ea_idx(0x00001000, -128, 0x00008000, true), 0xFFFF8F80u);
}

// ---- memory operations on a recording bus ----------------------------------------------

struct Access {
    bool write;
    uint32_t addr;
    int size;
    uint32_t value;
    // Memberwise equality lets a test compare a whole log with an expected vector, so order, size,
    // address and value are checked at once.
    bool operator==(const Access&) const = default;
};
// Gives gtest a readable form for failed log comparisons, such as W4@0x1000=0xd0d00000. The stream
// is set back to decimal so later output is not affected.
std::ostream& operator<<(std::ostream& o, const Access& a) {
    return o << (a.write ? "W" : "R") << a.size << "@0x" << std::hex << a.addr << "=0x" << a.value << std::dec;
}

// Big-endian memory 0x1000-0x10FF plus a log of every access.
struct FakeBus {
    uint8_t mem[0x100] = {};
    std::vector<Access> log;
    // Builds the value most significant byte first. The offset is masked to 8 bits, so an address
    // outside the window wraps into it instead of running off the array.
    uint32_t read(uint32_t addr, int size) {
        uint32_t v = 0;
        for (int i = 0; i < size; i++) v = v << 8 | mem[(addr - 0x1000 + i) & 0xFF];
        log.push_back({false, addr, size, v});
        return v;
    }
    // Memory receives only the low bytes that fit the size, but the log keeps the value exactly as
    // passed. A word store that hands over stray upper bits therefore shows up in the log
    // comparison.
    void write(uint32_t addr, int size, uint32_t value) {
        for (int i = 0; i < size; i++) mem[(addr - 0x1000 + i) & 0xFF] = uint8_t(value >> (8 * (size - 1 - i)));
        log.push_back({true, addr, size, value});
    }
};

// Gives all sixteen registers distinct values: the high word tells data from address registers and
// the low word is the number times 0x11, so D7 is 0xD0D00077 and A7 is 0xA0A00077.
void fill_regs(qv_cpu& c) {
    for (int i = 0; i < 8; i++) qv_set_d<uint32_t>(c, i, 0xD0D00000u + uint32_t(i) * 0x11);
    for (int i = 0; i < 8; i++) qv_set_a(c, i, 0xA0A00000u + uint32_t(i) * 0x11);
}

// In this mask form bit 0 is D0 and bit 15 is A7, and the lowest bit is stored first. The return
// value is the address just past the last store: four longs from 0x1000 end at 0x1010.
TEST(OpsMovem, StoreInRegisterOrder) {
    qv_cpu c{};
    fill_regs(c);
    qv_ccr_set(c, 0x15);
    FakeBus bus;
    // D0, D7, A0, A7
    EXPECT_EQ(qv_movem_store_bus<uint32_t>(c, bus, 0x8181, 0x1000), 0x1010u);
    std::vector<Access> want = {{true, 0x1000, 4, 0xD0D00000},
                                {true, 0x1004, 4, 0xD0D00077},
                                {true, 0x1008, 4, 0xA0A00000},
                                {true, 0x100C, 4, 0xA0A00077}};
    EXPECT_EQ(bus.log, want);
    bus.log.clear();
    EXPECT_EQ(qv_movem_store_bus<uint16_t>(c, bus, 0x0206, 0x1020), 0x1026u);   // D1, D2, A1: low words
    want = {{true, 0x1020, 2, 0x0011}, {true, 0x1022, 2, 0x0022}, {true, 0x1024, 2, 0x0011}};
    EXPECT_EQ(bus.log, want);
    bus.log.clear();
    // An empty mask makes no bus access and returns the address unchanged.
    EXPECT_EQ(qv_movem_store_bus<uint32_t>(c, bus, 0, 0x1040), 0x1040u);
    EXPECT_TRUE(bus.log.empty());
    EXPECT_EQ(qv_ccr_get(c), 0x15);
}

// Each store first lowers the address, so the return value is the lowest address written: 0x1040
// less four longs is 0x1030.
TEST(OpsMovem, PredecrementStoresFromA7DownToD0) {
    qv_cpu c{};
    fill_regs(c);
    FakeBus bus;
    // Predecrement mask: bit 15 = D0, bit 8 = D7, bit 7 = A0, bit 0 = A7.
    EXPECT_EQ(qv_movem_store_predec_bus<uint32_t>(c, bus, 0x8181, 0x1040), 0x1030u);
    std::vector<Access> want = {{true, 0x103C, 4, 0xA0A00077},
                                {true, 0x1038, 4, 0xA0A00000},
                                {true, 0x1034, 4, 0xD0D00077},
                                {true, 0x1030, 4, 0xD0D00000}};
    EXPECT_EQ(bus.log, want);
    // The memory image equals the one movem (An) builds for the same registers.
    FakeBus up;
    // The mask 0x8181 reads the same with its bits reversed, so it names D0, D7, A0 and A7 in both
    // forms. That is why the same constant can be used for both stores.
    qv_movem_store_bus<uint32_t>(c, up, 0x8181, 0x1030);
    EXPECT_EQ(std::memcmp(bus.mem + 0x30, up.mem + 0x30, 16), 0);

    // movem.w d0/a1,-(a1): A1 is stored with its value before the instruction.
    bus.log.clear();
    qv_set_a(c, 1, 0x00001080);
    // In the reversed mask 0x8040, bit 15 is D0 and bit 6 is A1. A1 goes first, so 0x107E holds
    // its old low word 0x1080 and D0's low word 0 follows at 0x107C.
    uint32_t a1 = qv_movem_store_predec_bus<uint16_t>(c, bus, 0x8040, qv_a(c, 1));
    EXPECT_EQ(a1, 0x107Cu);
    want = {{true, 0x107E, 2, 0x1080}, {true, 0x107C, 2, 0x0000}};
    EXPECT_EQ(bus.log, want);
}

// Word loads replace all 32 bits, in data registers as well as address registers: 0x8000 becomes
// 0xFFFF8000 and 0x7FFF becomes 0x00007FFF. The mask 0x8403 has bits 0, 1, 10 and 15 set.
TEST(OpsMovem, LoadSignExtendsWordsIntoWholeRegisters) {
    qv_cpu c{};
    fill_regs(c);
    FakeBus bus;
    const uint8_t words[] = {0x80, 0x00, 0x7F, 0xFF, 0xFF, 0xFF, 0x12, 0x34};
    std::memcpy(bus.mem, words, sizeof words);
    // D0, D1, A2, A7
    EXPECT_EQ(qv_movem_load_bus<uint16_t>(c, bus, 0x8403, 0x1000), 0x1008u);
    EXPECT_EQ(qv_d(c, 0), 0xFFFF8000u);
    EXPECT_EQ(qv_d(c, 1), 0x00007FFFu);
    EXPECT_EQ(qv_a(c, 2), 0xFFFFFFFFu);
    EXPECT_EQ(qv_a(c, 7), 0x00001234u);
    EXPECT_EQ(qv_d(c, 2), 0xD0D00022u);   // not listed: unchanged
    std::vector<Access> want = {{false, 0x1000, 2, 0x8000},
                                {false, 0x1002, 2, 0x7FFF},
                                {false, 0x1004, 2, 0xFFFF},
                                {false, 0x1006, 2, 0x1234}};
    EXPECT_EQ(bus.log, want);

    const uint8_t longs[] = {0x11, 0x22, 0x33, 0x44, 0x80, 0x00, 0x00, 0x01};
    std::memcpy(bus.mem + 0x10, longs, sizeof longs);
    EXPECT_EQ(qv_movem_load_bus<uint32_t>(c, bus, 0x0180, 0x1010), 0x1018u);   // D7, A0
    EXPECT_EQ(qv_d(c, 7), 0x11223344u);
    EXPECT_EQ(qv_a(c, 0), 0x80000001u);
}

TEST(OpsMovep, AlternateBytesMostSignificantFirst) {
    qv_cpu c{};
    qv_set_d<uint32_t>(c, 3, 0x1234ABCD);
    qv_ccr_set(c, 0x0A);
    FakeBus bus;
    // The word form takes the low half of the register, 0xABCD, and puts its bytes two addresses
    // apart, high byte first.
    qv_movep_store_bus<uint16_t>(c, bus, 3, 0x1001);
    std::vector<Access> want = {{true, 0x1001, 1, 0xAB}, {true, 0x1003, 1, 0xCD}};
    EXPECT_EQ(bus.log, want);
    bus.log.clear();
    // The long form starts at an even address here and the word form at an odd one, so both byte
    // lanes are covered.
    qv_movep_store_bus<uint32_t>(c, bus, 3, 0x1010);
    want = {{true, 0x1010, 1, 0x12}, {true, 0x1012, 1, 0x34}, {true, 0x1014, 1, 0xAB}, {true, 0x1016, 1, 0xCD}};
    EXPECT_EQ(bus.log, want);

    // All ones beforehand make it visible that a word load replaces only the low half.
    qv_set_d<uint32_t>(c, 4, 0xFFFFFFFF);
    qv_movep_load_bus<uint16_t>(c, bus, 4, 0x1001);
    EXPECT_EQ(qv_d(c, 4), 0xFFFFABCDu);   // the high word stays
    qv_movep_load_bus<uint32_t>(c, bus, 4, 0x1010);
    EXPECT_EQ(qv_d(c, 4), 0x1234ABCDu);
    EXPECT_EQ(bus.mem[0x11], 0);   // the bytes between are never touched
    EXPECT_EQ(qv_ccr_get(c), 0x0A);
}

// Tas takes its flags from the byte as it was before bit 7 is set, clears V and C, and keeps X.
TEST(OpsMemory, TasLinkUnlk) {
    qv_cpu c{};
    FakeBus bus;
    bus.mem[0] = 0x00;
    bus.mem[1] = 0x80;
    qv_ccr_set(c, 0x1B);
    qv_tas_bus(c, bus, 0x1000);
    EXPECT_EQ(qv_ccr_get(c), 0x14);   // X kept, Z from 0x00
    EXPECT_EQ(bus.mem[0], 0x80);
    // Bit 7 is already set here, yet the byte is still written back, as the fourth log entry
    // requires.
    qv_tas_bus(c, bus, 0x1001);
    EXPECT_EQ(qv_ccr_get(c), 0x18);   // N from 0x80
    EXPECT_EQ(bus.mem[1], 0x80);
    std::vector<Access> want = {{false, 0x1000, 1, 0x00}, {true, 0x1000, 1, 0x80}, {false, 0x1001, 1, 0x80},
                                {true, 0x1001, 1, 0x80}};
    EXPECT_EQ(bus.log, want);
    // The register form returns the new byte and leaves storing it to the caller. The flags come
    // from 0x7F, which is neither negative nor zero, so only X remains.
    EXPECT_EQ(qv_tas_reg(c, 0x7F), 0xFF);
    EXPECT_EQ(qv_ccr_get(c), 0x10);

    // link a6,#-8 / unlk a6
    qv_set_a(c, 6, 0x11223344);
    qv_set_a(c, 7, 0x00001040);
    bus.log.clear();
    // Link pushes the old A6 at 0x1040 - 4 = 0x103C, points A6 there, then adds the displacement
    // to get A7 = 0x1034.
    qv_link_bus(c, bus, 6, -8);
    EXPECT_EQ(qv_a(c, 6), 0x103Cu);
    EXPECT_EQ(qv_a(c, 7), 0x1034u);
    want = {{true, 0x103C, 4, 0x11223344}};
    EXPECT_EQ(bus.log, want);
    // Unlk must find the frame through A6 alone: it reloads A6 from 0x103C and leaves A7 at
    // 0x1040, whatever A7 held before.
    qv_set_a(c, 7, 0x00001000);   // the frame's body moved A7 about
    qv_unlk_bus(c, bus, 6);
    EXPECT_EQ(qv_a(c, 6), 0x11223344u);
    EXPECT_EQ(qv_a(c, 7), 0x1040u);

    // link a7 pushes the decremented A7; unlk a7 loads A7 from the frame.
    bus.log.clear();
    // A7 drops to 0x103C before it is stored, so the frame holds 0x103C itself. The displacement
    // of -4 then gives 0x1038.
    qv_link_bus(c, bus, 7, -4);
    EXPECT_EQ(qv_a(c, 7), 0x1038u);
    want = {{true, 0x103C, 4, 0x103C}};
    EXPECT_EQ(bus.log, want);
    bus.write(0x1050, 4, 0x00002000);
    // When A7 is its own frame register the loaded value wins over the stack increment, so the
    // result is 0x2000 and not 0x1054.
    qv_set_a(c, 7, 0x1050);
    qv_unlk_bus(c, bus, 7);
    EXPECT_EQ(qv_a(c, 7), 0x2000u);
    EXPECT_EQ(qv_ccr_get(c), 0x10);   // no flags change
}

// ---- operations through the master runtime ----------------------------------------------

class OpsRuntime : public ::testing::Test {
protected:
    // These tests run on the global runtime, so its CPU pointer, CPU contents, divide-by-zero
    // count and trap text are saved first. A null CPU pointer is replaced by qvm_cpu before
    // anything is read through it, and the shortcut c is taken only after that.
    void SetUp() override {
        prev_ = qvm_rt.cpu;
        if (!qvm_rt.cpu) qvm_rt.cpu = &qvm_cpu;
        saved_ = *qvm_rt.cpu;
        saved_div_zero_ = qvm_rt.div_zero_count;
        std::memcpy(saved_trap_, qvm_rt.last_trap, sizeof saved_trap_);
        c = qvm_rt.cpu;
    }
    // The CPU contents go back while the pointer still selects the CPU used by the test. Restoring
    // the pointer first would write them through the earlier pointer, which may be null.
    void TearDown() override {
        *qvm_rt.cpu = saved_;
        qvm_rt.cpu = prev_;
        qvm_rt.div_zero_count = saved_div_zero_;
        std::memcpy(qvm_rt.last_trap, saved_trap_, sizeof saved_trap_);
    }
    qv_rt& rt = qvm_rt;
    qv_cpu* c = nullptr;

private:
    qv_cpu saved_{};
    qv_cpu* prev_ = nullptr;
    int saved_div_zero_ = 0;
    char saved_trap_[sizeof qvm_rt.last_trap] = {};
};

// The result register holds the remainder in its high word and the quotient in its low word. In
// the flag string a dash at a position means that flag is clear and any other character means it
// is set.
struct DivCase {
    uint32_t d;
    uint16_t s;
    uint32_t r;        // register after
    const char* nzvc;  // flags after, X must stay 1
};

// Runs each case on D2, with D3 holding a marker value that shows whether a neighbouring register
// is disturbed.
void check_div(qv_rt& rt, bool is_signed, const DivCase* cases, size_t n) {
    qv_cpu& c = *rt.cpu;
    for (size_t i = 0; i < n; i++) {
        const DivCase& k = cases[i];
        SCOPED_TRACE(testing::Message() << (is_signed ? "divs" : "divu") << " 0x" << std::hex << k.d << " / 0x" << k.s);
        // Two passes with opposite N, Z, V and C on entry prove that each of these flags is really
        // written. X is set in both, so it must survive.
        for (int pass = 0; pass < 2; pass++) {   // flags in all clear / all set
            qv_ccr_set(c, pass ? 0x1F : 0x10);
            qv_set_d<uint32_t>(c, 2, k.d);
            qv_set_d<uint32_t>(c, 3, 0x5A5A5A5A);
            if (is_signed)
                qv_divs(rt, 2, k.s);
            else
                qv_divu(rt, 2, k.s);
            EXPECT_EQ(qv_d(c, 2), k.r);
            EXPECT_EQ(qv_d(c, 3), 0x5A5A5A5Au);
            EXPECT_EQ(c.r[QV_X], 1);
            EXPECT_EQ(c.r[QV_N], k.nzvc[0] != '-');
            EXPECT_EQ(c.r[QV_Z], k.nzvc[1] != '-');
            EXPECT_EQ(c.r[QV_V], k.nzvc[2] != '-');
            EXPECT_EQ(c.r[QV_C], k.nzvc[3] != '-');
        }
    }
}

TEST_F(OpsRuntime, DivuQuotientRemainderAndOverflow) {
    // For 7 / 2 the quotient 3 and remainder 1 pack to 0x00010003. N follows bit 15 of the
    // quotient, and Z looks at the quotient alone, so 5 / 7 sets Z although the remainder is 5.
    // Dividing 0x10000 by 1 overflows because the quotient needs 17 bits.
    const DivCase cases[] = {
        {0x00000007, 2, 0x00010003, "----"},
        {0x00120000, 0x1234, 0x029C00FD, "----"},
        {0x0001FFFE, 2, 0x0000FFFF, "N---"},
        {0xFFFEFFFF, 0xFFFF, 0xFFFEFFFF, "N---"},   // largest quotient
        {0x00000000, 5, 0x00000000, "-Z--"},
        {0x00000005, 7, 0x00050000, "-Z--"},
        // Overflow: register unchanged, N = 1, Z = 0, V = 1, C = 0.
        {0xFFFFFFFF, 0xFFFF, 0xFFFFFFFF, "N-V-"},
        {0x00010000, 1, 0x00010000, "N-V-"},
        {0x12345678, 0x1234, 0x12345678, "N-V-"},
    };
    check_div(rt, false, cases, std::size(cases));
}

TEST_F(OpsRuntime, DivsQuotientRemainderAndOverflow) {
    // The quotient truncates toward zero and the remainder takes the sign of the dividend: -7 / 2
    // gives -3 and -1, packed as 0xFFFFFFFD. The quotient must fit a signed word, so -32768 is
    // accepted but 32768 overflows, whether it comes from 0x8000 / 1 or from -32768 / -1.
    const DivCase cases[] = {
        {0x00000007, 0xFFFE, 0x0001FFFD, "N---"},   // 7 / -2 = -3 rem 1
        {0xFFFFFFF9, 0x0002, 0xFFFFFFFD, "N---"},   // -7 / 2 = -3 rem -1
        {0x00000064, 0xFFF9, 0x0002FFF2, "N---"},   // 100 / -7 = -14 rem 2
        {0xFFFF8000, 0x0001, 0x00008000, "N---"},   // -32768 fits
        {0x00007FFF, 0x0001, 0x00007FFF, "----"},
        {0x00000000, 0xFFFB, 0x00000000, "-Z--"},
        {0xFFFFFFFF, 0x0002, 0xFFFF0000, "-Z--"},   // -1 / 2 = 0 rem -1
        {0x80000000, 0xFFFF, 0x80000000, "N-V-"},   // 2^31 does not fit
        {0x00008000, 0x0001, 0x00008000, "N-V-"},
        {0xFFFF8000, 0xFFFF, 0xFFFF8000, "N-V-"},
        {0x7FFFFFFF, 0x7FFF, 0x7FFFFFFF, "N-V-"},
    };
    check_div(rt, true, cases, std::size(cases));
}

TEST_F(OpsRuntime, DivideByZeroGivesZeroAndNotices) {
    for (int is_signed = 0; is_signed < 2; is_signed++) {
        qv_ccr_set(*c, 0x1B);
        qv_set_d<uint32_t>(*c, 4, 0x12345678);
        // The count is global and carries over between iterations, so only its increase is
        // checked.
        int before = rt.div_zero_count;
        if (is_signed)
            qv_divs(rt, 4, 0);
        else
            qv_divu(rt, 4, 0);
        EXPECT_EQ(qv_d(*c, 4), 0u);
        EXPECT_EQ(qv_ccr_get(*c), 0x14) << "X kept, Z = 1, N = V = C = 0";
        // One notice for divu, two in a row for divs.
        EXPECT_EQ(rt.div_zero_count - before, is_signed ? 2 : 1) << (is_signed ? "divs" : "divu");
    }
}

TEST_F(OpsRuntime, ChkFailsBelowZeroOrAboveTheBound) {
    struct Case {
        // Selects chk.w or chk.l. The word form sees only the low halves of both operands.
        bool word;
        uint32_t reg, bound;
        bool fail;
        int n, z;   // n = -1: N kept
    };
    // Comparisons are signed at the operand width, so the word 0x8000 is -32768 as a bound and as
    // a value. A value below zero fails with N = 1, one above the bound fails with N = 0, and a
    // pass keeps N. Z reports whether the value is zero: 0x12340005 as a word is 5, which passes a
    // bound of 16.
    const Case cases[] = {
        {true, 5, 10, false, -1, 0},
        {true, 0, 0, false, -1, 1},
        {true, 10, 10, false, -1, 0},
        {true, 0xFFFF, 10, true, 1, 0},     // -1
        {true, 11, 10, true, 0, 0},
        {true, 0x7FFF, 0x8000, true, 0, 0}, // bound -32768
        {true, 0x8000, 0x7FFF, true, 1, 0},
        {true, 3, 0xFFFF, true, 0, 0},      // bound -1
        {true, 0x12340005, 0x0010, false, -1, 0},
        {false, 0x80000000, 0x7FFFFFFF, true, 1, 0},
        {false, 0x7FFFFFFF, 0x7FFFFFFF, false, -1, 0},
        {false, 0x00010000, 0x0000FFFF, true, 0, 0},
        {false, 0x00008000, 0x00010000, false, -1, 0},
    };
    for (const Case& k : cases) {
        // Running with N clear and then set is what tells a kept N from one that was written.
        for (int n_in = 0; n_in < 2; n_in++) {
            SCOPED_TRACE(testing::Message() << (k.word ? "chk.w" : "chk.l") << " 0x" << std::hex << k.reg << " bound 0x"
                                            << k.bound << " N in " << n_in);
            qv_ccr_set(*c, n_in ? 0x1B : 0x13);   // X, V, C set; Z clear
            // A marker text in the trap buffer lets the check at the end of the loop prove that a
            // passing chk reports nothing.
            std::strcpy(rt.last_trap, "none");
            bool failed = k.word ? qv_chk<uint16_t>(rt, 0x033162, uint16_t(k.reg), uint16_t(k.bound))
                                 : qv_chk<uint32_t>(rt, 0x033162, k.reg, k.bound);
            EXPECT_EQ(failed, k.fail);
            EXPECT_EQ(c->r[QV_N], k.n < 0 ? n_in : k.n);
            EXPECT_EQ(c->r[QV_Z], k.z);
            EXPECT_EQ(c->r[QV_V], 0);
            EXPECT_EQ(c->r[QV_C], 0);
            EXPECT_EQ(c->r[QV_X], 1);
            if (!k.fail) { EXPECT_STREQ(rt.last_trap, "none"); }
        }
    }
}

// The word 0xFFFF is -1, so the check fails below zero. The trap text must name the operation and
// contain the address given as the second argument, in six hex digits.
TEST_F(OpsRuntime, ChkFailureIsReportedAsATrap) {
    std::strcpy(rt.last_trap, "none");
    qv_set_d<uint32_t>(*c, 0, 0xFFFF);
    EXPECT_TRUE(qv_chk<uint16_t>(rt, 0x033162, qv_d<uint16_t>(*c, 0), 100));
    EXPECT_NE(std::strstr(rt.last_trap, "unimplemented userop __m68k_trap"), nullptr) << rt.last_trap;
    EXPECT_NE(std::strstr(rt.last_trap, "0x033162"), nullptr) << rt.last_trap;
}

TEST_F(OpsRuntime, StatusRegisterForms) {
    // In 0xA71F bit 15 is T, bit 13 is S, bits 10 to 8 are the interrupt mask 7, and the low five
    // bits set all the flags.
    qv_move_to_sr(rt, 0xA71F);
    EXPECT_EQ(c->r[QV_T], 1);
    EXPECT_EQ(c->r[QV_S], 1);
    EXPECT_EQ(c->r[QV_MASK], 7);
    EXPECT_EQ(qv_ccr_get(*c), 0x1F);
    qv_andi_sr(rt, 0xF8FE);   // mask 0, C clear
    EXPECT_EQ(c->r[QV_MASK], 0);
    EXPECT_EQ(qv_ccr_get(*c), 0x1E);
    // Besides raising the mask to 3, this sets C again, which the final value depends on.
    qv_ori_sr(rt, 0x0301);
    EXPECT_EQ(c->r[QV_MASK], 3);
    qv_eori_sr(rt, 0x2010);   // S and X off
    EXPECT_EQ(c->r[QV_S], 0);
    // T is still set, S and X are off, the mask is 3 and N, Z, V and C are on: 0x8000 + 0x0300 +
    // 0x0F = 0x830F.
    EXPECT_EQ(qv_move_from_sr(rt), 0x830Fu);
}

// Memory operations end to end through the master's work RAM.
TEST_F(OpsRuntime, MemoryOperationsThroughTheRuntime) {
    const uint32_t base = 0x10F000;
    // The fixture does not save RAM, so the area is cleared here. The later checks on the bytes
    // between movep's writes rely on those zeros.
    for (uint32_t a = base; a < base + 0x80; a += 4) qv_write(rt, a, 4, 0);
    for (int i = 0; i < 8; i++) qv_set_d<uint32_t>(*c, i, 0x01010101u * uint32_t(i + 1));
    qv_set_a(*c, 5, 0x00ABCDEF);
    // In the predecrement mask 0xC004 bits 15 and 14 are D0 and D1, and bit 2 is A5. Three longs
    // take 12 bytes, so the address ends at base + 0x34.
    uint32_t sp = qv_movem_store_predec<uint32_t>(rt, 0xC004, base + 0x40);   // D0, D1, A5
    EXPECT_EQ(sp, base + 0x34);
    EXPECT_EQ(qv_read(rt, base + 0x34, 4), 0x01010101u);
    EXPECT_EQ(qv_read(rt, base + 0x3C, 4), 0x00ABCDEFu);
    // D0 and A5 are wiped so that the reload has to bring their values back from memory.
    qv_set_d<uint32_t>(*c, 0, 0);
    qv_set_a(*c, 5, 0);
    // The load uses the normal bit order, so the same three registers are now 0x2003: bits 0, 1
    // and 13.
    EXPECT_EQ(qv_movem_load<uint32_t>(rt, 0x2003, sp), base + 0x40);
    EXPECT_EQ(qv_d(*c, 0), 0x01010101u);
    EXPECT_EQ(qv_d(*c, 1), 0x02020202u);
    EXPECT_EQ(qv_a(*c, 5), 0x00ABCDEFu);
    EXPECT_EQ(qv_movem_store<uint16_t>(rt, 0x0003, base), base + 4);
    EXPECT_EQ(qv_read(rt, base, 4), 0x01010202u);

    qv_set_d<uint32_t>(*c, 2, 0xCAFEF00D);
    // The bytes CA, FE, F0 and 0D go to offsets 0x11, 0x13, 0x15 and 0x17. A word read at 0x10
    // thus pairs an untouched zero with CA.
    qv_movep_store<uint32_t>(rt, 2, base + 0x11);
    EXPECT_EQ(qv_read(rt, base + 0x10, 2), 0x00CAu);
    EXPECT_EQ(qv_read(rt, base + 0x16, 2), 0x000Du);
    qv_set_d<uint32_t>(*c, 6, 0);
    // Starting at offset 0x15 picks up only the last two bytes stored, F0 and 0D.
    qv_movep_load<uint16_t>(rt, 6, base + 0x15);
    EXPECT_EQ(qv_d(*c, 6), 0xF00Du);

    qv_write(rt, base + 0x20, 1, 0x05);
    qv_tas(rt, base + 0x20);
    EXPECT_EQ(qv_read(rt, base + 0x20, 1), 0x85u);

    qv_set_a(*c, 7, base + 0x80);
    qv_set_a(*c, 6, 0x12345678);
    // The old A6 is pushed at base + 0x7C, and 16 bytes of locals below it put A7 at base + 0x6C.
    qv_link(rt, 6, -16);
    EXPECT_EQ(qv_read(rt, base + 0x7C, 4), 0x12345678u);
    EXPECT_EQ(qv_a(*c, 7), base + 0x6C);
    qv_unlk(rt, 6);
    EXPECT_EQ(qv_a(*c, 6), 0x12345678u);
    EXPECT_EQ(qv_a(*c, 7), base + 0x80);
}

}  // namespace

}  // namespace ops_misc_test
