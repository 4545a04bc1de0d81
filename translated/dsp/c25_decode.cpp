// TMS320C25 instruction decoder, program rule sets and disassembler.
#include "translated/dsp/c25_decode.h"

#include <cstdarg>
#include <cstdio>

namespace {

// Splits one or two program words into a c25_insn record, and then works from that record alone to
// tell whether a program's rules admit it or to print it as assembly text. c25_decode must come
// first, because c25_in_rules and c25_disasm choose by the kind it stores and read the field,
// register, shift and constant it left there. KINDS ties these together by giving each kind its
// mnemonic and its length in words. The tables are constant and nothing is kept between calls, so
// instructions can be handled in any order.
struct kind_info {
    const char* name;
    uint8_t len;
};

// Indexed by the C25K_ value, so the rows must stay in the order of that enumeration; a row out of
// place gives a wrong name and a wrong length. Entry 0 has length 0, which is how c25_decode
// reports a word it does not accept.
constexpr kind_info KINDS[C25K_COUNT] = {
    {"?", 0},
    {"ADD", 1}, {"SUB", 1}, {"LAC", 1}, {"SACL", 1}, {"SACH", 1}, {"LAR", 1}, {"SAR", 1},
    {"IN", 1}, {"OUT", 1}, {"ADDH", 1}, {"ADDS", 1}, {"ADDC", 1}, {"SUBH", 1}, {"SUBS", 1},
    {"SUBB", 1}, {"SUBC", 1}, {"ZALH", 1}, {"ZALS", 1}, {"LACT", 1}, {"AND", 1}, {"OR", 1},
    {"XOR", 1}, {"LT", 1}, {"LTA", 1}, {"LTP", 1}, {"MPY", 1}, {"MPYA", 1}, {"MPYU", 1},
    {"SQRA", 1}, {"SPL", 1}, {"SPH", 1}, {"MAR", 1}, {"NOP", 1}, {"LST", 1}, {"LST1", 1},
    {"SST", 1}, {"SST1", 1}, {"TBLR", 1}, {"TBLW", 1}, {"RPT", 1},
    {"LACK", 1}, {"ADDK", 1}, {"SUBK", 1}, {"LARK", 1}, {"LDPK", 1}, {"RPTK", 1},
    {"ADRK", 1}, {"SBRK", 1},
    {"LRLK", 2}, {"LALK", 2}, {"ADLK", 2}, {"SBLK", 2}, {"ANDK", 2}, {"ORK", 2},
    {"BLKP", 2}, {"BLKD", 2},
    {"B", 2}, {"CALL", 2}, {"BZ", 2}, {"BNZ", 2}, {"BLZ", 2}, {"BLEZ", 2}, {"BGZ", 2},
    {"BGEZ", 2}, {"BV", 2}, {"BNV", 2}, {"BC", 2}, {"BNC", 2}, {"BBNZ", 2}, {"BANZ", 2},
    {"CTRL", 1}, {"NORM", 1},
};

// Memory-reference kinds by high byte 0x38-0x7F (0 = not used by either program;
// the ranges with a field in the high byte are handled before this table).
constexpr uint8_t mem_kind(int hi)
{
    switch (hi) {
    case 0x38: return C25K_MPY;
    case 0x39: return C25K_SQRA;
    case 0x3A: return C25K_MPYA;
    case 0x3C: return C25K_LT;
    case 0x3D: return C25K_LTA;
    case 0x3E: return C25K_LTP;
    case 0x40: return C25K_ZALH;
    case 0x41: return C25K_ZALS;
    case 0x42: return C25K_LACT;
    case 0x43: return C25K_ADDC;
    case 0x44: return C25K_SUBH;
    case 0x45: return C25K_SUBS;
    case 0x47: return C25K_SUBC;
    case 0x48: return C25K_ADDH;
    case 0x49: return C25K_ADDS;
    case 0x4B: return C25K_RPT;
    case 0x4C: return C25K_XOR;
    case 0x4D: return C25K_OR;
    case 0x4E: return C25K_AND;
    case 0x4F: return C25K_SUBB;
    case 0x50: return C25K_LST;
    case 0x51: return C25K_LST1;
    case 0x55: return C25K_MAR;
    case 0x58: return C25K_TBLR;
    case 0x59: return C25K_TBLW;
    case 0x78: return C25K_SST;
    case 0x79: return C25K_SST1;
    case 0x7C: return C25K_SPL;
    case 0x7D: return C25K_SPH;
    default: return C25K_NONE;
    }
}

// Branch kinds by high byte 0xF0-0xFF.
constexpr uint8_t BRANCH[16] = {
    C25K_BV, C25K_BGZ, C25K_BLEZ, C25K_BLZ, C25K_BGEZ, C25K_BNZ, C25K_BZ, C25K_BNV,
    C25K_NONE /* BBZ */, C25K_BBNZ, C25K_NONE /* BIOZ */, C25K_BANZ, C25K_BLKP, C25K_BLKD,
    C25K_CALL, C25K_B,
};

// Control codes 0x00-0x7F: mnemonic, or null for a code no control group knows.
const char* ctrl_name(int code)
{
    // Holds exactly the codes below 0x38, matching the bound tested below; a null entry is a code
    // without a name.
    static const char* const low[0x38] = {
        "EINT", "DINT", "ROVM", "SOVM", "CNFD", "CNFP", "RSXM", "SSXM",
        "SPM 0", "SPM 1", "SPM 2", "SPM 3", "RXF", "SXF", "FORT 0", "FORT 1",
        nullptr, nullptr, nullptr, nullptr, "PAC", "APAC", "SPAC", nullptr,
        "SFL", "SFR", nullptr, "ABS", "PUSH", "POP", "TRAP", "IDLE",
        "RTXM", "STXM", nullptr, "NEG", "CALA", "BACC", "RET", "CMPL",
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
        "RC", "SC", "RTC", "STC", "ROL", "ROR", "RFSM", "SFSM",
    };
    static const char* const cmpr[4] = {"CMPR 0", "CMPR 1", "CMPR 2", "CMPR 3"};
    if (code < 0x38) return low[code];
    // Bit 2 is ignored here, so 0x51 and 0x55 both read as CMPR 1.
    if (code >= 0x50 && code <= 0x57) return cmpr[code & 3];
    return nullptr;
}

// The control codes the slave program holds (set-once codes and the words it
// passes to its control group).
bool slave_ctrl(int code)
{
    // Narrower than ctrl_name: 0x51 passes, but 0x55 does not, although both print as the same
    // mnemonic.
    switch (code) {
    case 0x01: case 0x02: case 0x03: case 0x04:
    case 0x0C: case 0x0D: case 0x14: case 0x15: case 0x18: case 0x19: case 0x1B:
    case 0x1D: case 0x1F: case 0x23: case 0x25: case 0x26: case 0x27: case 0x30:
    case 0x34: case 0x51:
        return true;
    default:
        return false;
    }
}

// Appends formatted text at offset `at` and returns the offset of the terminator, so calls can be
// chained by passing the result on. The separate declaration carries the format attribute, which
// lets the compiler check the arguments against the format string.
int put(char* buf, size_t size, int at, const char* fmt, ...) __attribute__((format(printf, 4, 5)));
int put(char* buf, size_t size, int at, const char* fmt, ...)
{
    // Without this test a size of 0 would make size - 1 wrap below.
    if (size == 0 || size_t(at) >= size) return at;
    va_list ap;
    va_start(ap, fmt);
    int n = std::vsnprintf(buf + at, size - size_t(at), fmt, ap);
    va_end(ap);
    if (n < 0) return at;
    size_t end = size_t(at) + size_t(n);
    // vsnprintf returns the length the text would have had, so a cut text is clamped to the last
    // byte. With size 8, at 4 and six characters, end is 10 and the result is 7; later calls then
    // have room for the terminator alone and add nothing.
    return int(end < size ? end : size - 1);
}

// Text of an operand field: "0x12" (direct), "*+", "*0-,AR3" (indirect).
int put_operand(char* buf, size_t size, int at, uint8_t field)
{
    if (!(field & 0x80)) return put(buf, size, at, "0x%02X", field & 0x7F);
    static const char* const mode[8] = {"*", "*-", "*+", "*", "*BR0-", "*0-", "*0+", "*BR0+"};
    // Bits 4 to 6 pick the addressing mode and bit 3 says that the low three bits name the next
    // AR. Field 0xD9 gives mode 5 and AR1, printed as "*0-,AR1".
    at = put(buf, size, at, "%s", mode[(field >> 4) & 7]);
    if (field & 8) at = put(buf, size, at, ",AR%d", field & 7);
    return at;
}

}  // namespace

const char* c25_kind_name(int kind)
{
    // Values outside the table get the same "?" as kind 0, so a bad kind never indexes past the
    // end.
    return kind > 0 && kind < C25K_COUNT ? KINDS[kind].name : "?";
}

// Narrows the word down by ascending ranges of its high byte, so each test relies on the ones
// before it having failed. Returns the length in words, or 0 when the word is not accepted. The
// record is written in both cases, with w0 kept so that c25_disasm can print it as data.
int c25_decode(uint16_t w0, uint16_t w1, c25_insn* out)
{
    c25_insn d{};
    d.w0 = w0;
    d.w1 = w1;
    const int hi = w0 >> 8;
    const uint8_t lo = uint8_t(w0);
    d.field = lo;
    uint8_t kind = C25K_NONE;
    if (hi < 0x10) {
        // The low four bits of the high byte are the shift: 0x0512 is ADD with shift 5 and operand
        // field 0x12.
        kind = C25K_ADD, d.shift = uint8_t(hi & 15);
    } else if (hi < 0x20) {
        kind = C25K_SUB, d.shift = uint8_t(hi & 15);
    } else if (hi < 0x30) {
        kind = C25K_LAC, d.shift = uint8_t(hi & 15);
    } else if (hi < 0x38) {
        kind = C25K_LAR, d.reg = uint8_t(hi & 7);
    } else if (hi < 0x60) {
        kind = mem_kind(hi);
        // Only the exact word 0x5500 becomes NOP. Giving it a kind of its own keeps it clear of
        // the MAR test in c25_in_rules, which refuses direct fields for the master.
        if (kind == C25K_MAR && w0 == 0x5500) kind = C25K_NOP;
        // mem_kind has no entry for these two high bytes, so they stay C25K_NONE unless the low
        // byte is 0x80.
        if (hi == 0x5E || hi == 0x5F) {
            if (lo == 0x80) kind = hi == 0x5E ? C25K_BC : C25K_BNC;
        }
    } else if (hi < 0x68) {
        kind = C25K_SACL, d.shift = uint8_t(hi & 7);
    } else if (hi < 0x70) {
        kind = C25K_SACH, d.shift = uint8_t(hi & 7);
    } else if (hi < 0x78) {
        kind = C25K_SAR, d.reg = uint8_t(hi & 7);
    } else if (hi < 0x7E) {
        kind = mem_kind(hi);
    } else if (hi == 0x7E) {
        kind = C25K_ADRK, d.k = lo;
    } else if (hi == 0x7F) {
        kind = C25K_SBRK, d.k = lo;
    } else if (hi < 0x90) {
        kind = C25K_IN, d.reg = uint8_t(hi & 15);
    } else if (hi < 0xC0) {
        kind = C25K_NONE;   // BIT, MPYK: used by neither program
    } else if (hi < 0xC8) {
        kind = C25K_LARK, d.reg = uint8_t(hi & 7), d.k = lo;
    } else if (hi < 0xCA) {
        // The constant is nine bits wide and takes its top bit from the high byte: 0xC905 gives
        // 0x105.
        kind = C25K_LDPK, d.k = uint16_t(w0 & 0x1FF);
    } else if (hi == 0xCA) {
        kind = C25K_LACK, d.k = lo;
    } else if (hi == 0xCB) {
        kind = C25K_RPTK, d.k = lo;
    } else if (hi == 0xCC) {
        kind = C25K_ADDK, d.k = lo;
    } else if (hi == 0xCD) {
        kind = C25K_SUBK, d.k = lo;
    } else if (hi == 0xCE) {
        // Bit 7 separates the two uses of this high byte. Every code below 0x80 becomes C25K_CTRL,
        // even one without a name, so users of the record must allow for ctrl_name returning null.
        kind = lo & 0x80 ? C25K_NORM : C25K_CTRL;
    } else if (hi == 0xCF) {
        kind = C25K_MPYU;
    } else if (hi < 0xE0) {
        // In this group the low byte selects the operation and the high byte holds the shift, so
        // 0xD401 is LALK with shift 4.
        d.shift = uint8_t(hi & 15);
        switch (lo) {
        case 0x00:
            // Here the low bits of the high byte are a register number, so the shift set above is
            // cleared again; 0xD100 loads AR1. With 0xD8 and up, the word is not accepted.
            if (hi < 0xD8) kind = C25K_LRLK, d.reg = uint8_t(hi & 7), d.shift = 0;
            break;
        case 0x01: kind = C25K_LALK; break;
        case 0x02: kind = C25K_ADLK; break;
        case 0x03: kind = C25K_SBLK; break;
        case 0x04: kind = C25K_ANDK; break;
        case 0x05: kind = C25K_ORK; break;
        default: break;
        }
    } else if (hi < 0xF0) {
        kind = C25K_OUT, d.reg = uint8_t(hi & 15);
    } else {
        kind = BRANCH[hi & 15];
        // Every branch and call carries 0x80 (no AR change); BANZ a real
        // indirect field; BLKP and BLKD any operand field.
        if (kind == C25K_BANZ) {
            if (!(lo & 0x80)) kind = C25K_NONE;
        } else if (kind != C25K_BLKP && kind != C25K_BLKD && lo != 0x80) {
            kind = C25K_NONE;
        }
    }
    d.kind = kind;
    d.len = KINDS[kind].len;
    // For two-word kinds the constant is the whole second word, whether an immediate, a block
    // address or a branch target. For one-word kinds w1 is stored but does not affect the
    // decoding.
    if (d.len == 2) d.k = w1;
    *out = d;
    return d.len;
}

// Expects a record filled by c25_decode. Any prog other than C25_PROG_MASTER is judged by the
// slave's rules, and a kind not listed in the switch is accepted for both programs.
bool c25_in_rules(int prog, const c25_insn* in)
{
    const bool master = prog == C25_PROG_MASTER;
    switch (in->kind) {
    case C25K_NONE:
        return false;
    // Kinds of the slave program only.
    case C25K_ADDC: case C25K_SUBB: case C25K_AND: case C25K_XOR:
    case C25K_LTP: case C25K_MPYA: case C25K_BC: case C25K_BNC:
        return !master;
    // Kinds of the master program only.
    case C25K_LACT: case C25K_SQRA: case C25K_SST: case C25K_SST1: case C25K_BLKD:
    case C25K_NORM:
        return master;
    case C25K_MAR:
        // The master program has no direct MAR (other than NOP).
        return !master || (in->field & 0x80);
    case C25K_ORK:
        // The slave program uses ORK with shift 0 only.
        return master || in->shift == 0;
    case C25K_CTRL:
        // The master may use any code that has a name, while the slave is held to its explicit
        // list.
        if (master) return ctrl_name(in->field) != nullptr;
        return slave_ctrl(in->field);
    default:
        return true;
    }
}

// Returns the number of characters stored, without the terminator. Text that does not fit is cut
// short but still terminated.
int c25_disasm(const c25_insn* in, char* buf, size_t size)
{
    if (size == 0) return 0;
    // Leaves a valid empty string even if formatting fails and put returns without advancing.
    buf[0] = 0;
    const int kind = in->kind;
    const char* name = c25_kind_name(kind);
    int at = 0;
    switch (kind) {
    case C25K_NONE:
        return put(buf, size, 0, ".word 0x%04X", in->w0);
    case C25K_ADD: case C25K_SUB: case C25K_LAC: case C25K_SACL: case C25K_SACH:
        at = put(buf, size, 0, "%s ", name);
        at = put_operand(buf, size, at, in->field);
        if (in->shift) at = put(buf, size, at, ",%d", in->shift);
        return at;
    case C25K_LAR: case C25K_SAR:
        at = put(buf, size, 0, "%s AR%d,", name, in->reg);
        return put_operand(buf, size, at, in->field);
    case C25K_IN: case C25K_OUT:
        at = put(buf, size, 0, "%s ", name);
        at = put_operand(buf, size, at, in->field);
        return put(buf, size, at, ",PA%d", in->reg);
    case C25K_NOP:
        return put(buf, size, 0, "NOP");
    case C25K_MAR:
        // Mask 0xF8 leaves the mode and the next-AR bit, so 0x88 means no address change and just
        // a new AR: field 0x8B prints as "LARP 3".
        if ((in->field & 0xF8) == 0x88) return put(buf, size, 0, "LARP %d", in->field & 7);
        at = put(buf, size, 0, "MAR ");
        return put_operand(buf, size, at, in->field);
    case C25K_LACK:
        // Loading the constant 0 is printed under its own mnemonic, ZAC.
        if (in->k == 0) return put(buf, size, 0, "ZAC");
        return put(buf, size, 0, "LACK %d", in->k);
    case C25K_ADDK: case C25K_SUBK: case C25K_RPTK: case C25K_ADRK: case C25K_SBRK:
    case C25K_LDPK:
        return put(buf, size, 0, "%s %d", name, in->k);
    case C25K_LARK:
        return put(buf, size, 0, "LARK AR%d,%d", in->reg, in->k);
    case C25K_LRLK:
        return put(buf, size, 0, "LRLK AR%d,0x%04X", in->reg, in->w1);
    case C25K_LALK: case C25K_ADLK: case C25K_SBLK: case C25K_ANDK: case C25K_ORK:
        at = put(buf, size, 0, "%s 0x%04X", name, in->w1);
        if (in->shift) at = put(buf, size, at, ",%d", in->shift);
        return at;
    case C25K_BLKP: case C25K_BLKD:
        at = put(buf, size, 0, "%s 0x%04X,", name, in->w1);
        return put_operand(buf, size, at, in->field);
    case C25K_BANZ:
        at = put(buf, size, 0, "BANZ 0x%04X,", in->w1);
        return put_operand(buf, size, at, in->field);
    case C25K_CTRL: {
        const char* c = ctrl_name(in->field);
        if (c) return put(buf, size, 0, "%s", c);
        // A control code without a name is printed with its full word, so no information is lost.
        return put(buf, size, 0, "CE 0x%04X", in->w0);
    }
    case C25K_NORM:
        at = put(buf, size, 0, "NORM ");
        return put_operand(buf, size, at, in->field);
    default:
        break;
    }
    // What remains with two words are the calls and the branches other than BANZ; their operand
    // field is fixed at 0x80 by c25_decode, so the target alone is printed. The one-word kinds
    // left over all take a plain operand field.
    if (in->len == 2) return put(buf, size, 0, "%s 0x%04X", name, in->w1);
    at = put(buf, size, 0, "%s ", name);
    return put_operand(buf, size, at, in->field);
}
