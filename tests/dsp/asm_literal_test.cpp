// The test assembler against instruction words known literally (vectors,
// branches, control codes and operand forms of the two programs), and the
// decoder against the assembler.
#include <gtest/gtest.h>

#include "tests/dsp/c25asm.h"
#include "translated/dsp/c25_decode.h"

namespace asm_literal_test {

using namespace c25asm;

namespace {

// One row states an instruction from both sides: got is what the builder call produced, w0, w1 and
// len are the words expected of it, and kind and text are what the decoder and disassembler must
// make of those words. Rows for one-word instructions put 0 in w1, which the test does not
// compare.
struct literal {
    ins got;
    uint16_t w0, w1;
    int len;
    // Different mnemonics can share a kind: LARP 1 is C25K_MAR, ZAC is C25K_LACK, and EINT and RET
    // are both C25K_CTRL. In such rows only the text tells them apart.
    c25_kind kind;
    const char* text;   // disassembly
};

// Instruction words of the two programs, written out.
const literal LITERALS[] = {
    {B(0x0020), 0xFF80, 0x0020, 2, C25K_B, "B 0x0020"},
    {CALL(0x8028), 0xFE80, 0x8028, 2, C25K_CALL, "CALL 0x8028"},
    {BZ(0x8100), 0xF680, 0x8100, 2, C25K_BZ, "BZ 0x8100"},
    {BNZ(0x8100), 0xF580, 0x8100, 2, C25K_BNZ, "BNZ 0x8100"},
    {BLZ(0x8100), 0xF380, 0x8100, 2, C25K_BLZ, "BLZ 0x8100"},
    {BLEZ(0x8100), 0xF280, 0x8100, 2, C25K_BLEZ, "BLEZ 0x8100"},
    {BGZ(0x8100), 0xF180, 0x8100, 2, C25K_BGZ, "BGZ 0x8100"},
    {BGEZ(0x8100), 0xF480, 0x8100, 2, C25K_BGEZ, "BGEZ 0x8100"},
    {BV(0x8100), 0xF080, 0x8100, 2, C25K_BV, "BV 0x8100"},
    {BNV(0x8100), 0xF780, 0x8100, 2, C25K_BNV, "BNV 0x8100"},
    {BBNZ(0x8100), 0xF980, 0x8100, 2, C25K_BBNZ, "BBNZ 0x8100"},
    {BC(0x8100), 0x5E80, 0x8100, 2, C25K_BC, "BC 0x8100"},
    {BNC(0x8100), 0x5F80, 0x8100, 2, C25K_BNC, "BNC 0x8100"},
    {BANZ(0x8100, IND_DEC), 0xFB90, 0x8100, 2, C25K_BANZ, "BANZ 0x8100,*-"},
    {BANZ(0x8100, ind(M_DEC, 0)), 0xFB98, 0x8100, 2, C25K_BANZ, "BANZ 0x8100,*-,AR0"},
    {BANZ(0x8100, ind(M_DEC, 4)), 0xFB9C, 0x8100, 2, C25K_BANZ, "BANZ 0x8100,*-,AR4"},
    {BLKP(0x03BC, IND_INC), 0xFCA0, 0x03BC, 2, C25K_BLKP, "BLKP 0x03BC,*+"},
    {LALK(0xFFFF, 2), 0xD201, 0xFFFF, 2, C25K_LALK, "LALK 0xFFFF,2"},
    {SBLK(0xB082), 0xD003, 0xB082, 2, C25K_SBLK, "SBLK 0xB082"},
    {ANDK(0xFFFF, 2), 0xD204, 0xFFFF, 2, C25K_ANDK, "ANDK 0xFFFF,2"},
    {LRLK(1, 0x8100), 0xD100, 0x8100, 2, C25K_LRLK, "LRLK AR1,0x8100"},
    {NOP(), 0x5500, 0, 1, C25K_NOP, "NOP"},
    {LARP(1), 0x5589, 0, 1, C25K_MAR, "LARP 1"},
    {RPTK(5), 0xCB05, 0, 1, C25K_RPTK, "RPTK 5"},
    {RPTK(0x1E), 0xCB1E, 0, 1, C25K_RPTK, "RPTK 30"},
    {EINT(), 0xCE00, 0, 1, C25K_CTRL, "EINT"},
    {DINT(), 0xCE01, 0, 1, C25K_CTRL, "DINT"},
    {ROVM(), 0xCE02, 0, 1, C25K_CTRL, "ROVM"},
    {SOVM(), 0xCE03, 0, 1, C25K_CTRL, "SOVM"},
    {CNFD(), 0xCE04, 0, 1, C25K_CTRL, "CNFD"},
    {RXF(), 0xCE0C, 0, 1, C25K_CTRL, "RXF"},
    {SXF(), 0xCE0D, 0, 1, C25K_CTRL, "SXF"},
    {PAC(), 0xCE14, 0, 1, C25K_CTRL, "PAC"},
    {APAC(), 0xCE15, 0, 1, C25K_CTRL, "APAC"},
    {SFL(), 0xCE18, 0, 1, C25K_CTRL, "SFL"},
    {SFR(), 0xCE19, 0, 1, C25K_CTRL, "SFR"},
    {ABS(), 0xCE1B, 0, 1, C25K_CTRL, "ABS"},
    {POP(), 0xCE1D, 0, 1, C25K_CTRL, "POP"},
    {IDLE(), 0xCE1F, 0, 1, C25K_CTRL, "IDLE"},
    {NEG(), 0xCE23, 0, 1, C25K_CTRL, "NEG"},
    {BACC(), 0xCE25, 0, 1, C25K_CTRL, "BACC"},
    {RET(), 0xCE26, 0, 1, C25K_CTRL, "RET"},
    {CMPL(), 0xCE27, 0, 1, C25K_CTRL, "CMPL"},
    {RC(), 0xCE30, 0, 1, C25K_CTRL, "RC"},
    {ROL(), 0xCE34, 0, 1, C25K_CTRL, "ROL"},
    {CMPR(1), 0xCE51, 0, 1, C25K_CTRL, "CMPR 1"},
    {CE(0x2A), 0xCE2A, 0, 1, C25K_CTRL, "CE 0xCE2A"},
    {NORM(IND_INC), 0xCEA0, 0, 1, C25K_NORM, "NORM *+"},
    {LAR(4, ind(M_INC, 4)), 0x34AC, 0, 1, C25K_LAR, "LAR AR4,*+,AR4"},
    {LAC(dir(0x02), 15), 0x2F02, 0, 1, C25K_LAC, "LAC 0x02,15"},
    {SST(dir(0x63)), 0x7863, 0, 1, C25K_SST, "SST 0x63"},
    {SACH(IND, 7), 0x6F80, 0, 1, C25K_SACH, "SACH *,7"},
    {IN(IND_INC, 0), 0x80A0, 0, 1, C25K_IN, "IN *+,PA0"},
    {OUT(dir(0x20), 12), 0xEC20, 0, 1, C25K_OUT, "OUT 0x20,PA12"},
    {LDPK(0x101), 0xC901, 0, 1, C25K_LDPK, "LDPK 257"},
    {ZAC(), 0xCA00, 0, 1, C25K_LACK, "ZAC"},
    {MAR(IND_ADD0), 0x55E0, 0, 1, C25K_MAR, "MAR *0+"},
    {MAR(IND_BR0INC), 0x55F0, 0, 1, C25K_MAR, "MAR *BR0+"},
    {MAR(IND_BR0DEC), 0x55C0, 0, 1, C25K_MAR, "MAR *BR0-"},
};

// Both halves start from the builder's result: its words are compared with the stated ones, then
// the same words go through c25_decode and c25_disasm. BANZ(0x8100, ind(M_DEC, 4)), for one, must
// give 0xFB9C and 0x8100, decode with length 2 as C25K_BANZ, and print as BANZ 0x8100,*-,AR4.
TEST(AsmLiteral, AssemblerGivesTheStatedWordsAndTheDecoderReadsThemBack)
{
    for (const literal& l : LITERALS) {
        SCOPED_TRACE(l.text);
        // A wrong length ends the whole test here, so later rows are not reached; the EXPECT
        // checks below record a failure and let the loop go on.
        ASSERT_EQ(l.got.len, l.len);
        EXPECT_EQ(l.got.w[0], l.w0);
        if (l.len == 2) {
            EXPECT_EQ(l.got.w[1], l.w1);
        }
        c25_insn in;
        // Both words are passed whatever the length. For a one-word instruction the second is the
        // 0 that one() put there, and the returned length must still be 1.
        EXPECT_EQ(c25_decode(l.got.w[0], l.got.w[1], &in), l.len);
        EXPECT_EQ(in.kind, l.kind);
        // The longest text in the table, BANZ 0x8100,*-,AR0, has 18 characters, so it fits with
        // its terminator; a longer row must stay below 48.
        char text[48];
        c25_disasm(&in, text, sizeof text);
        EXPECT_STREQ(text, l.text);
    }
}

}  // namespace

}  // namespace asm_literal_test
