// TMS320C25 instruction decoder for the two DSP programs: one or two
// instruction words to an instruction kind with its fields and length, the
// rule sets of the master and slave programs (which kinds each may hold), and
// a disassembler for diagnostics. Used at load time only: the translated
// programs never decode at run time.
#pragma once
#include <cstddef>
#include <cstdint>

enum c25_kind : uint8_t {
    C25K_NONE = 0,     // no instruction of either program
    // Memory-reference instructions (operand field in the low byte).
    C25K_ADD, C25K_SUB, C25K_LAC,          // shift in bits 11-8
    C25K_SACL, C25K_SACH,                  // shift 0-7
    C25K_LAR, C25K_SAR,                    // AR number in bits 10-8
    C25K_IN, C25K_OUT,                     // port in bits 11-8
    C25K_ADDH, C25K_ADDS, C25K_ADDC,
    C25K_SUBH, C25K_SUBS, C25K_SUBB, C25K_SUBC,
    C25K_ZALH, C25K_ZALS, C25K_LACT,
    C25K_AND, C25K_OR, C25K_XOR,
    C25K_LT, C25K_LTA, C25K_LTP, C25K_MPY, C25K_MPYA, C25K_MPYU, C25K_SQRA,
    C25K_SPL, C25K_SPH,
    C25K_MAR, C25K_NOP,                    // NOP = MAR with direct operand 0
    C25K_LST, C25K_LST1, C25K_SST, C25K_SST1,
    C25K_TBLR, C25K_TBLW, C25K_RPT,
    // Short constants.
    C25K_LACK, C25K_ADDK, C25K_SUBK, C25K_LARK, C25K_LDPK, C25K_RPTK,
    C25K_ADRK, C25K_SBRK,
    // Two-word instructions: long constants, block moves, branches, calls.
    C25K_LRLK, C25K_LALK, C25K_ADLK, C25K_SBLK, C25K_ANDK, C25K_ORK,
    C25K_BLKP, C25K_BLKD,
    C25K_B, C25K_CALL, C25K_BZ, C25K_BNZ, C25K_BLZ, C25K_BLEZ, C25K_BGZ,
    C25K_BGEZ, C25K_BV, C25K_BNV, C25K_BC, C25K_BNC, C25K_BBNZ, C25K_BANZ,
    // The 0xCExx group: CTRL for the codes 0x00-0x7F (code in the low byte,
    // known or not), NORM for 0x80-0xFF (operand field in the low byte).
    C25K_CTRL, C25K_NORM,
    C25K_COUNT
};

// One decoded instruction.
struct c25_insn {
    uint16_t w0, w1;   // instruction word, operand word (w1 meaningful when len is 2)
    uint8_t kind;      // c25_kind
    uint8_t len;       // 1 or 2; 0 when kind is C25K_NONE
    uint8_t shift;     // shift field (ADD, SUB, LAC, SACL, SACH, LALK, ADLK, SBLK, ANDK, ORK)
    uint8_t reg;       // AR number (LAR, SAR, LARK, LRLK) or port (IN, OUT)
    uint8_t field;     // low byte: operand field, control code, or 8-bit constant
    uint16_t k;        // short constant (8 bits, LDPK 9 bits) or the operand word
};

enum { C25_PROG_MASTER = 0, C25_PROG_SLAVE = 1 };

// Decodes the instruction at w0 (w1 is the word after it, used by two-word
// kinds). Returns the length (1 or 2), or 0 when the words are no
// instruction of either program (out->kind is then C25K_NONE).
int c25_decode(uint16_t w0, uint16_t w1, c25_insn* out);

// Whether the decoded instruction belongs to the rule set of a program
// (C25_PROG_MASTER or C25_PROG_SLAVE): the kinds, control codes and forms
// that program holds.
bool c25_in_rules(int prog, const c25_insn* in);

// Mnemonic of a kind ("ADD", ...); "?" for an unknown kind.
const char* c25_kind_name(int kind);

// Assembler-style text of the instruction ("LAC *+,4,AR2", "B 8010",
// "RPTK 5"), always NUL-terminated; returns the length written.
int c25_disasm(const c25_insn* in, char* buf, size_t size);
