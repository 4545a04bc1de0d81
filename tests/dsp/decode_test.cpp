// Instruction decoder: fields and lengths by class, words that neither
// program uses, the two programs' rule sets, and the disassembler's bounds.
#include <gtest/gtest.h>

#include <cstring>

#include "tests/dsp/c25asm.h"
#include "translated/dsp/c25_decode.h"

namespace decode_test {

using namespace c25asm;

namespace {

// One expected decode: the encoded instruction and what the decoder must make of it. A value the
// instruction's class does not have is expected as 0, so a decoder that leaves an old value in
// such a member fails the row.
struct fields_case {
    ins i;
    c25_kind kind;
    int shift, reg, field, k;
};

// The operands sit at the edges of their ranges where that shows a mask or shift that is too
// narrow: shift 15, register 7, port 15, direct offset 0x7F, constant 255. In the first row the
// low byte 0xEB is the indirect bit 0x80, the mode 0x60, the next-ARP flag 0x08 and the new ARP 3.
const fields_case FIELDS[] = {
    {ADD(ind(M_ADD0, 3), 9), C25K_ADD, 9, 0, 0xEB, 0},
    {SUB(dir(0x7F), 15), C25K_SUB, 15, 0, 0x7F, 0},
    {LAC(IND_INC, 4), C25K_LAC, 4, 0, 0xA0, 0},
    {SACL(dir(1), 7), C25K_SACL, 7, 0, 0x01, 0},
    {SACH(IND_DEC, 1), C25K_SACH, 1, 0, 0x90, 0},
    {LAR(7, dir(3)), C25K_LAR, 0, 7, 0x03, 0},
    {SAR(5, IND), C25K_SAR, 0, 5, 0x80, 0},
    {IN(IND_INC, 15), C25K_IN, 0, 15, 0xA0, 0},
    {OUT(dir(9), 11), C25K_OUT, 0, 11, 0x09, 0},
    {LARK(6, 0xFF), C25K_LARK, 0, 6, 0xFF, 0xFF},
    {LDPK(0x1FF), C25K_LDPK, 0, 0, 0xFF, 0x1FF},
    {LACK(0x80), C25K_LACK, 0, 0, 0x80, 0x80},
    {ADDK(7), C25K_ADDK, 0, 0, 7, 7},
    {SUBK(200), C25K_SUBK, 0, 0, 200, 200},
    {ADRK(3), C25K_ADRK, 0, 0, 3, 3},
    {SBRK(4), C25K_SBRK, 0, 0, 4, 4},
    {RPTK(255), C25K_RPTK, 0, 0, 255, 255},
    {LRLK(7, 0xABCD), C25K_LRLK, 0, 7, 0x00, 0xABCD},
    {LALK(0x1234, 15), C25K_LALK, 15, 0, 0x01, 0x1234},
    {ADLK(0x1234, 3), C25K_ADLK, 3, 0, 0x02, 0x1234},
    {ORK(0x00F0, 1), C25K_ORK, 1, 0, 0x05, 0x00F0},
    {BLKD(0x8400, IND_INC), C25K_BLKD, 0, 0, 0xA0, 0x8400},
    {MPYU(IND), C25K_MPYU, 0, 0, 0x80, 0},
    {ADDC(dir(5)), C25K_ADDC, 0, 0, 5, 0},
    {SUBB(dir(5)), C25K_SUBB, 0, 0, 5, 0},
    {SUBC(dir(5)), C25K_SUBC, 0, 0, 5, 0},
    {RPT(dir(5)), C25K_RPT, 0, 0, 5, 0},
    {TBLR(IND_INC), C25K_TBLR, 0, 0, 0xA0, 0},
    {TBLW(IND_INC), C25K_TBLW, 0, 0, 0xA0, 0},
    {SPL(dir(1)), C25K_SPL, 0, 0, 1, 0},
    {SPH(dir(1)), C25K_SPH, 0, 0, 1, 0},
    {LST1(dir(1)), C25K_LST1, 0, 0, 1, 0},
    {SST1(dir(1)), C25K_SST1, 0, 0, 1, 0},
    {LACT(dir(1)), C25K_LACT, 0, 0, 1, 0},
    {SQRA(dir(1)), C25K_SQRA, 0, 0, 1, 0},
    {MPYA(dir(1)), C25K_MPYA, 0, 0, 1, 0},
    {LTP(dir(1)), C25K_LTP, 0, 0, 1, 0},
    {XOR(dir(1)), C25K_XOR, 0, 0, 1, 0},
    {AND(dir(1)), C25K_AND, 0, 0, 1, 0},
};

TEST(Decode, FieldsAndLengthsByClass)
{
    for (const fields_case& f : FIELDS) {
        SCOPED_TRACE(testing::Message() << std::hex << f.i.w[0]);
        c25_insn in;
        // The return value is the length in words, and the same number must be stored in the
        // result. A wrong length ends the test here, before members of a failed decode are
        // compared.
        ASSERT_EQ(c25_decode(f.i.w[0], f.i.w[1], &in), f.i.len);
        EXPECT_EQ(in.kind, f.kind);
        EXPECT_EQ(in.len, f.i.len);
        EXPECT_EQ(in.shift, f.shift);
        // Besides an auxiliary register number, the port number of IN and OUT is expected here, so
        // the range is 0 to 15 and not 0 to 7.
        EXPECT_EQ(in.reg, f.reg);
        // In each row this is the low byte of the first word, even where it holds no address: LALK
        // gives 0x01, which is part of its opcode.
        EXPECT_EQ(in.field, f.field);
        // Long constants come from the second word, short ones from the first. LDPK's has nine
        // bits, so 0x1FF gives k 0x1FF while the field keeps only 0xFF. Constants stay unsigned:
        // 0xABCD must come out as 43981, not as a negative number.
        EXPECT_EQ(in.k, f.k);
    }
}

TEST(Decode, WordsNeitherProgramUsesAreNoInstruction)
{
    // BIT, MPYK, SQRS, LTD, SUBT, ADDT, DMOV, BBZ, BIOZ, XORK, a branch with an
    // AR change, BANZ with a direct field, LRLK with a register above 7.
    const uint16_t words[] = {0x9000, 0xA123, 0x3B00, 0x3F00, 0x4600, 0x4A00, 0x5600, 0xF880, 0xFA80,
                              0xD006, 0xFF81, 0xF690, 0xFB10, 0xD800, 0x5A00, 0x7A00, 0x7B00, 0x5E00};
    for (uint16_t w : words) {
        c25_insn in;
        // Length 0 is the decoder's answer for no instruction. The result must be filled in even
        // then, since the rule checks below read it.
        EXPECT_EQ(c25_decode(w, 0, &in), 0) << std::hex << w;
        EXPECT_EQ(in.kind, C25K_NONE);
        EXPECT_FALSE(c25_in_rules(C25_PROG_MASTER, &in));
        EXPECT_FALSE(c25_in_rules(C25_PROG_SLAVE, &in));
    }
}

TEST(Decode, EveryWordDecodesConsistentlyAndDisassemblesWithinBounds)
{
    // The counter is wider than the word, as a 16-bit one would wrap to 0 and never end the loop.
    for (uint32_t w = 0; w < 0x10000; w++) {
        c25_insn in;
        int len = c25_decode(uint16_t(w), 0xBEEF, &in);
        ASSERT_EQ(len, in.len);
        // Length 0 and the kind for no instruction must go together in both directions, so a
        // caller may test either one.
        ASSERT_EQ(len == 0, in.kind == C25K_NONE) << std::hex << w;
        // The marker 0xBEEF passed as the second word must arrive whole in k for every two-word
        // instruction.
        if (len == 2) {
            ASSERT_EQ(in.k, 0xBEEF);
        }
        char small[8];
        // With the buffer full of 'x', a terminating zero within its eight bytes can come only
        // from the disassembler, which must cut longer texts short. Words that decode to no
        // instruction go through it too.
        std::memset(small, 'x', sizeof small);
        c25_disasm(&in, small, sizeof small);
        ASSERT_LT(std::strlen(small), sizeof small);
    }
}

struct rule_case {
    ins i;
    bool master, slave;
};

// Membership can depend on the operand as well as the mnemonic: ORK with shift 0 is in both sets
// but with shift 2 only in the master's, CMPR is shared only for 1, and MAR with a direct field
// belongs to the slave alone. A row with two false values says that neither set admits the word.
const rule_case RULES[] = {
    {ADDC(dir(1)), false, true},   {SUBB(dir(1)), false, true},     {AND(dir(1)), false, true},
    {XOR(dir(1)), false, true},    {LTP(dir(1)), false, true},      {MPYA(dir(1)), false, true},
    {BC(0x8000), false, true},     {BNC(0x8000), false, true},      {LACT(dir(1)), true, false},
    {SQRA(dir(1)), true, false},   {SST(dir(1)), true, false},      {SST1(dir(1)), true, false},
    {BLKD(0x8000, IND_INC), true, false},                           {NORM(IND_INC), true, false},
    {EINT(), true, false},         {CMPR(2), true, false},          {CMPR(3), true, false},
    {CMPR(1), true, true},         {CMPR(0), true, false},          {SPM(1), true, false},
    {SSXM(), true, false},         {RSXM(), true, false},           {CNFP(), true, false},
    {TRAP(), true, false},         {CALA(), true, false},           {PUSH(), true, false},
    {SPAC(), true, false},         {ROR(), true, false},            {SC(), true, false},
    {DINT(), true, true},          {ROVM(), true, true},            {SOVM(), true, true},
    {CNFD(), true, true},          {RET(), true, true},             {IDLE(), true, true},
    {CE(0x2A), false, false},      {CE(0x10), false, false},        {CE(0x38), false, false},
    {ORK(0x10, 0), true, true},    {ORK(0x10, 2), true, false},     {MAR(dir(3)), false, true},
    {MAR(IND_INC), true, true},    {NOP(), true, true},             {LALK(1, 3), true, true},
    {BANZ(0x8000, 0x90), true, true},                               {MPYU(dir(0)), true, true},
};

TEST(Decode, RuleSetsOfTheTwoPrograms)
{
    for (const rule_case& r : RULES) {
        c25_insn in;
        c25_decode(r.i.w[0], r.i.w[1], &in);
        // The text serves only to name the instruction when a check fails.
        char text[40];
        c25_disasm(&in, text, sizeof text);
        EXPECT_EQ(c25_in_rules(C25_PROG_MASTER, &in), r.master) << text;
        EXPECT_EQ(c25_in_rules(C25_PROG_SLAVE, &in), r.slave) << text;
    }
}

}  // namespace

}  // namespace decode_test
