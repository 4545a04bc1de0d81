// A small TMS320C25 assembler for tests: builds instruction words from the
// published encodings (first word by class, the operand field in the low
// byte, the second word of two-word instructions), independently of the
// program's decoder. Shareable by every DSP test.
#pragma once
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace c25asm {

// One instruction: one or two words.
struct ins {
    // w[1] is 0 for a one-word instruction and must not be emitted; len tells whether it counts.
    uint16_t w[2];
    int len;
};
// The builders add their fields to a base word without masking them, and only the sum is cut to 16
// bits here. A field out of range therefore carries into the next one and gives another
// instruction: ADD(0, 16) is 0x1000, the same word as SUB(0).
constexpr ins one(uint32_t w) { return ins{{uint16_t(w), 0}, 1}; }
// The cut to 16 bits lets a negative constant be passed as it is: LALK(-1) gets the second word
// 0xFFFF.
constexpr ins two(uint32_t w, uint32_t k) { return ins{{uint16_t(w), uint16_t(k)}, 2}; }

// Operand fields. Direct: the 7-bit offset in the data page. Indirect:
// bit 7, the modification in bits 6-4, bit 3 + bits 2-0 a new ARP.
constexpr uint8_t dir(int dma) { return uint8_t(dma & 0x7F); }
// These values go into bits 6-4 unchanged, so they must keep their numbers; 3 has no name here.
enum mod { M_NONE = 0, M_DEC = 1, M_INC = 2, M_BR0DEC = 4, M_SUB0 = 5, M_ADD0 = 6, M_BR0INC = 7 };
// Bit 3 stays clear, so ARP is left alone: ind(M_DEC) is 0x80 + 0x10 = 0x90.
constexpr uint8_t ind(mod m) { return uint8_t(0x80 | (m << 4)); }
// Bit 3 is what marks the new ARP as present, so selecting AR0 (0x98 with M_DEC) differs from
// selecting none (0x90). ind(M_DEC, 4) is 0x9C.
constexpr uint8_t ind(mod m, int next_arp) { return uint8_t(0x80 | (m << 4) | 8 | (next_arp & 7)); }
constexpr uint8_t IND = 0x80;       // *
constexpr uint8_t IND_DEC = 0x90;   // *-
constexpr uint8_t IND_INC = 0xA0;   // *+
constexpr uint8_t IND_SUB0 = 0xD0;  // *0-
constexpr uint8_t IND_ADD0 = 0xE0;  // *0+
constexpr uint8_t IND_BR0INC = 0xF0;   // *BR0+
constexpr uint8_t IND_BR0DEC = 0xC0;   // *BR0-

// Accumulator, memory-reference classes.
constexpr ins ADD(uint8_t op, int s = 0) { return one(0x0000 + s * 256 + op); }
constexpr ins SUB(uint8_t op, int s = 0) { return one(0x1000 + s * 256 + op); }
// The shift sits in bits 11-8 and must be 0 to 15: LAC(dir(0x02), 15) is 0x2000 + 0x0F00 + 0x02 =
// 0x2F02.
constexpr ins LAC(uint8_t op, int s = 0) { return one(0x2000 + s * 256 + op); }
// n is 0 to 7; 8 would reach 0x3800, the base of MPY.
constexpr ins LAR(int n, uint8_t op) { return one(0x3000 + n * 256 + op); }
constexpr ins MPY(uint8_t op) { return one(0x3800 + op); }
constexpr ins SQRA(uint8_t op) { return one(0x3900 + op); }
constexpr ins MPYA(uint8_t op) { return one(0x3A00 + op); }
constexpr ins LT(uint8_t op) { return one(0x3C00 + op); }
constexpr ins LTA(uint8_t op) { return one(0x3D00 + op); }
constexpr ins LTP(uint8_t op) { return one(0x3E00 + op); }
constexpr ins ZALH(uint8_t op) { return one(0x4000 + op); }
constexpr ins ZALS(uint8_t op) { return one(0x4100 + op); }
constexpr ins LACT(uint8_t op) { return one(0x4200 + op); }
constexpr ins ADDC(uint8_t op) { return one(0x4300 + op); }
constexpr ins SUBH(uint8_t op) { return one(0x4400 + op); }
constexpr ins SUBS(uint8_t op) { return one(0x4500 + op); }
constexpr ins SUBC(uint8_t op) { return one(0x4700 + op); }
constexpr ins ADDH(uint8_t op) { return one(0x4800 + op); }
constexpr ins ADDS(uint8_t op) { return one(0x4900 + op); }
constexpr ins RPT(uint8_t op) { return one(0x4B00 + op); }
constexpr ins XOR(uint8_t op) { return one(0x4C00 + op); }
constexpr ins OR(uint8_t op) { return one(0x4D00 + op); }
constexpr ins AND(uint8_t op) { return one(0x4E00 + op); }
constexpr ins SUBB(uint8_t op) { return one(0x4F00 + op); }
constexpr ins LST(uint8_t op) { return one(0x5000 + op); }
constexpr ins LST1(uint8_t op) { return one(0x5100 + op); }
constexpr ins MAR(uint8_t op) { return one(0x5500 + op); }
// The same word as MAR with direct operand 0, which modifies nothing.
constexpr ins NOP() { return one(0x5500); }
// The same word as MAR(ind(M_NONE, n)): no modification, only a new ARP. n must be 0 to 7, since 8
// would carry into the modification bits and give 0x5590, MAR *-.
constexpr ins LARP(int n) { return one(0x5588 + n); }
constexpr ins TBLR(uint8_t op) { return one(0x5800 + op); }
constexpr ins TBLW(uint8_t op) { return one(0x5900 + op); }
// The store shifts have three bits, not four: a shift of 8 here would give the base of SACH, and
// in SACH that of SAR.
constexpr ins SACL(uint8_t op, int s = 0) { return one(0x6000 + s * 256 + op); }
constexpr ins SACH(uint8_t op, int s = 0) { return one(0x6800 + s * 256 + op); }
constexpr ins SAR(int n, uint8_t op) { return one(0x7000 + n * 256 + op); }
constexpr ins SST(uint8_t op) { return one(0x7800 + op); }
constexpr ins SST1(uint8_t op) { return one(0x7900 + op); }
constexpr ins SPL(uint8_t op) { return one(0x7C00 + op); }
constexpr ins SPH(uint8_t op) { return one(0x7D00 + op); }
constexpr ins ADRK(int k) { return one(0x7E00 + k); }
constexpr ins SBRK(int k) { return one(0x7F00 + k); }
// The port, 0 to 15, takes bits 11-8, as in OUT: OUT(dir(0x20), 12) is 0xEC20.
constexpr ins IN(uint8_t op, int port) { return one(0x8000 + port * 256 + op); }
constexpr ins OUT(uint8_t op, int port) { return one(0xE000 + port * 256 + op); }
constexpr ins MPYU(uint8_t op) { return one(0xCF00 + op); }

// Short constants.
constexpr ins LARK(int n, int k) { return one(0xC000 + n * 256 + k); }
// The page number has nine bits, so its top bit lands in the high byte: LDPK(0x101) is 0xC901.
// 0x1FF is the last value before the words of LACK.
constexpr ins LDPK(int k) { return one(0xC800 + k); }
constexpr ins LACK(int k) { return one(0xCA00 + k); }
// LACK with constant 0; no separate opcode exists.
constexpr ins ZAC() { return one(0xCA00); }
// The next instruction runs k + 1 times, so RPTK(5) gives six runs.
constexpr ins RPTK(int k) { return one(0xCB00 + k); }
constexpr ins ADDK(int k) { return one(0xCC00 + k); }
constexpr ins SUBK(int k) { return one(0xCD00 + k); }

// Long constants (second word K).
constexpr ins LRLK(int n, int k) { return two(0xD000 + n * 256, k); }
// In this group the low byte selects the operation and bits 11-8 hold the shift, or the register
// for LRLK: LALK(0xFFFF, 2) is 0xD201, 0xFFFF.
constexpr ins LALK(int k, int s = 0) { return two(0xD001 + s * 256, k); }
constexpr ins ADLK(int k, int s = 0) { return two(0xD002 + s * 256, k); }
constexpr ins SBLK(int k, int s = 0) { return two(0xD003 + s * 256, k); }
constexpr ins ANDK(int k, int s = 0) { return two(0xD004 + s * 256, k); }
constexpr ins ORK(int k, int s = 0) { return two(0xD005 + s * 256, k); }

// Block moves.
constexpr ins BLKP(int pma, uint8_t op) { return two(0xFC00 + op, pma); }
// The source address comes first in the argument list but second in the code; op, in the low byte
// of the first word, is the destination.
constexpr ins BLKD(int dma1, uint8_t op) { return two(0xFD00 + op, dma1); }

// Branches and calls (low byte 0x80: no AR change).
constexpr ins B(int pma) { return two(0xFF80, pma); }
constexpr ins CALL(int pma) { return two(0xFE80, pma); }
constexpr ins BZ(int pma) { return two(0xF680, pma); }
constexpr ins BNZ(int pma) { return two(0xF580, pma); }
constexpr ins BLZ(int pma) { return two(0xF380, pma); }
constexpr ins BLEZ(int pma) { return two(0xF280, pma); }
constexpr ins BGZ(int pma) { return two(0xF180, pma); }
constexpr ins BGEZ(int pma) { return two(0xF480, pma); }
constexpr ins BV(int pma) { return two(0xF080, pma); }
constexpr ins BNV(int pma) { return two(0xF780, pma); }
constexpr ins BC(int pma) { return two(0x5E80, pma); }
constexpr ins BNC(int pma) { return two(0x5F80, pma); }
constexpr ins BBNZ(int pma) { return two(0xF980, pma); }
// Unlike the branches above, this one takes an operand field, because it usually steps the loop
// counter it tests; the default *- gives 0xFB90.
constexpr ins BANZ(int pma, uint8_t op = IND_DEC) { return two(0xFB00 + op, pma); }

// The 0xCExx group.
constexpr ins CE(int code) { return one(0xCE00 + code); }
constexpr ins EINT() { return CE(0x00); }
constexpr ins DINT() { return CE(0x01); }
constexpr ins ROVM() { return CE(0x02); }
constexpr ins SOVM() { return CE(0x03); }
constexpr ins CNFD() { return CE(0x04); }
constexpr ins CNFP() { return CE(0x05); }
constexpr ins RSXM() { return CE(0x06); }
constexpr ins SSXM() { return CE(0x07); }
// pm is 0 to 3; 4 would give 0xCE0C, the code of RXF.
constexpr ins SPM(int pm) { return CE(0x08 + pm); }
constexpr ins RXF() { return CE(0x0C); }
constexpr ins SXF() { return CE(0x0D); }
constexpr ins PAC() { return CE(0x14); }
constexpr ins APAC() { return CE(0x15); }
constexpr ins SPAC() { return CE(0x16); }
constexpr ins SFL() { return CE(0x18); }
constexpr ins SFR() { return CE(0x19); }
constexpr ins ABS() { return CE(0x1B); }
constexpr ins PUSH() { return CE(0x1C); }
constexpr ins POP() { return CE(0x1D); }
constexpr ins TRAP() { return CE(0x1E); }
constexpr ins IDLE() { return CE(0x1F); }
constexpr ins NEG() { return CE(0x23); }
constexpr ins CALA() { return CE(0x24); }
constexpr ins BACC() { return CE(0x25); }
constexpr ins RET() { return CE(0x26); }
constexpr ins CMPL() { return CE(0x27); }
constexpr ins RC() { return CE(0x30); }
constexpr ins SC() { return CE(0x31); }
constexpr ins RTC() { return CE(0x32); }
constexpr ins STC() { return CE(0x33); }
constexpr ins ROL() { return CE(0x34); }
constexpr ins ROR() { return CE(0x35); }
constexpr ins CMPR(int cm) { return CE(0x50 + cm); }
// Bit 7 of the operand keeps these words apart from the control codes: IND_INC gives 0xCEA0, while
// a direct field such as 0x26 would give RET.
constexpr ins NORM(uint8_t op) { return CE(op); }   // op is an indirect field (0x80-0xFF)

// A stretch of program words from an origin.
struct image {
    // Set it before here() is used, as addresses count from it; they wrap at 16 bits.
    uint16_t org = 0;
    std::vector<uint16_t> words;
    // Address of the next instruction.
    uint16_t here() const { return uint16_t(org + words.size()); }
    // Returns the image so that instructions can be chained; here() moves on by the length of
    // each.
    image& operator<<(const ins& i)
    {
        words.push_back(i.w[0]);
        // Pushing the unused 0 of a one-word instruction would put an extra word into the program
        // and shift every later address.
        if (i.len == 2) words.push_back(i.w[1]);
        return *this;
    }
};
// The whole list is built before the image exists, so branch targets must be given as finished
// addresses, counting two words for each long instruction. assemble(0x0020, {LALK(1), NOP()})
// holds three words, and here() is then 0x0023.
inline image assemble(uint16_t org, std::initializer_list<ins> code)
{
    image im;
    im.org = org;
    for (const ins& i : code) im << i;
    return im;
}

}  // namespace c25asm
