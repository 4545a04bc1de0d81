// Test support for the executor: a 68000 encoder written from the published
// instruction formats (independent of the executor's decoding tables), ROM
// placement and a trap log.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "cpu68k/exec68k.h"
#include "cpu68k/qv_kit.h"
#include "tests/harness.h"

namespace enc {

using W = std::vector<uint16_t>;

// An effective address: mode, register field and its extension words.
struct E {
    // Both are the 3-bit fields of the opcode. In mode 7 reg names no register but selects the
    // form: absolute word or long, PC-relative, PC-indexed or immediate.
    int mode, reg;
    W ext;
};
// The mode numbers 0 to 6 in these helpers are the hardware encodings; helpers that need extension
// words store them in instruction order.
inline E dn(int n) { return {0, n, {}}; }
inline E an(int n) { return {1, n, {}}; }
inline E ind(int n) { return {2, n, {}}; }
inline E post(int n) { return {3, n, {}}; }
inline E pre(int n) { return {4, n, {}}; }
inline E disp(int n, int16_t d) { return {5, n, {uint16_t(d)}}; }
// Brief extension word: D/A (bit 15), register (14-12), W/L (bit 11), displacement.
inline uint16_t brief(int xreg, bool xlong, int8_t d) {
    // Index registers 0-7 are data and 8-15 address registers, so the shift by 12 also sets the
    // D/A bit. brief(9, true, -2) gives 0x98FE; the cast to uint8_t keeps a negative displacement
    // out of the upper byte.
    return uint16_t(xreg << 12 | (xlong ? 0x800 : 0) | uint8_t(d));
}
inline E idx(int n, int8_t d, int xreg, bool xlong) { return {6, n, {brief(xreg, xlong, d)}}; }
inline E absw(uint16_t a) { return {7, 0, {a}}; }
inline E absl(uint32_t a) { return {7, 1, {uint16_t(a >> 16), uint16_t(a)}}; }
inline E pcd(int16_t d) { return {7, 2, {uint16_t(d)}}; }
inline E pcx(int8_t d, int xreg, bool xlong) { return {7, 3, {brief(xreg, xlong, d)}}; }
inline E imm(char size, uint32_t v) {
    // A long goes in with its high word first. A byte still takes a whole word, with the value in
    // the low half.
    if (size == 'l') return {7, 4, {uint16_t(v >> 16), uint16_t(v)}};
    return {7, 4, {uint16_t(size == 'b' ? (v & 0xFF) : v)}};
}

// Any letter other than b and w counts as long.
inline int sz2(char s) { return s == 'b' ? 0 : s == 'w' ? 1 : 2; }   // bits 7-6
inline uint16_t eaf(const E& e) { return uint16_t(e.mode << 3 | e.reg); }
// The first list is taken by value and extended, so the caller's own list stays unchanged and
// calls can be nested.
inline W cat(W a, const W& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
inline W one(uint16_t op, const E& e) { return cat({op}, e.ext); }

// MOVE: 00 size(b=01 w=11 l=10) dst-reg dst-mode src-mode src-reg.
inline W move(char s, const E& src, const E& dst) {
    // The size codes of MOVE differ from those of sz2, and the destination has its register above
    // its mode, the reverse of the source. move.w d1,(a0) becomes 0x3081. Source extension words
    // precede the destination's.
    int line = s == 'b' ? 1 : s == 'w' ? 3 : 2;
    uint16_t op = uint16_t(line << 12 | dst.reg << 9 | dst.mode << 6 | eaf(src));
    return cat(cat({op}, src.ext), dst.ext);
}
// Lines 8, 9, B, C, D: line Dn opmode <ea>.
inline W opm(int line, int d, int opmode, const E& e) { return one(uint16_t(line << 12 | d << 9 | opmode << 6 | eaf(e)), e); }
inline W add_to_d(char s, const E& e, int d) { return opm(0xD, d, sz2(s), e); }
inline W add_to_ea(char s, int d, const E& e) { return opm(0xD, d, 4 + sz2(s), e); }
inline W sub_to_d(char s, const E& e, int d) { return opm(0x9, d, sz2(s), e); }
inline W sub_to_ea(char s, int d, const E& e) { return opm(0x9, d, 4 + sz2(s), e); }
inline W cmp(char s, const E& e, int d) { return opm(0xB, d, sz2(s), e); }
// Shares line B with cmp and differs only in the opmode. An address register operand would turn it
// into cmpm.
inline W eor(char s, int d, const E& e) { return opm(0xB, d, 4 + sz2(s), e); }
inline W and_to_d(char s, const E& e, int d) { return opm(0xC, d, sz2(s), e); }
inline W or_to_d(char s, const E& e, int d) { return opm(0x8, d, sz2(s), e); }
inline W or_to_ea(char s, int d, const E& e) { return opm(0x8, d, 4 + sz2(s), e); }
inline W adda(char s, const E& e, int a) { return opm(0xD, a, s == 'w' ? 3 : 7, e); }
inline W suba(char s, const E& e, int a) { return opm(0x9, a, s == 'w' ? 3 : 7, e); }
inline W cmpa(char s, const E& e, int a) { return opm(0xB, a, s == 'w' ? 3 : 7, e); }
inline W mulu(const E& e, int d) { return opm(0xC, d, 3, e); }
inline W muls(const E& e, int d) { return opm(0xC, d, 7, e); }
inline W divu(const E& e, int d) { return opm(0x8, d, 3, e); }
inline W divs(const E& e, int d) { return opm(0x8, d, 7, e); }
// addx/subx/abcd/sbcd/cmpm: line Rx 1 size 00 R/M Ry (cmpm: 001).
inline W addx(char s, int ry, int rx, bool mem) { return {uint16_t(0xD100 | rx << 9 | sz2(s) << 6 | (mem ? 8 : 0) | ry)}; }
// The source register comes first in the arguments but sits in the low bits. With mem set, bit 3
// selects the predecrement form on both address registers.
inline W subx(char s, int ry, int rx, bool mem) { return {uint16_t(0x9100 | rx << 9 | sz2(s) << 6 | (mem ? 8 : 0) | ry)}; }
inline W abcd(int ry, int rx, bool mem) { return {uint16_t(0xC100 | rx << 9 | (mem ? 8 : 0) | ry)}; }
inline W sbcd(int ry, int rx, bool mem) { return {uint16_t(0x8100 | rx << 9 | (mem ? 8 : 0) | ry)}; }
inline W cmpm(char s, int ay, int ax) { return {uint16_t(0xB108 | ax << 9 | sz2(s) << 6 | ay)}; }
// Immediate forms: 0000 kind 0 size <ea>, data words, then the ea's words.
inline W immop(int kind, char s, uint32_t v, const E& e) {
    // The immediate comes before the extension words of the operand. immop(ORI, 'b', 1, dn(3))
    // gives 0x0003, 0x0001.
    W w{uint16_t(kind << 9 | sz2(s) << 6 | eaf(e))};
    if (s == 'l') w = cat(w, {uint16_t(v >> 16), uint16_t(v)});
    else w.push_back(uint16_t(s == 'b' ? (v & 0xFF) : v));
    return cat(w, e.ext);
}
// Kind 4 is left out because 4 << 9 is 0x0800, the static bit operations that bit_imm builds.
enum { ORI = 0, ANDI = 1, SUBI = 2, ADDI = 3, EORI = 5, CMPI = 6 };
// The quick value ranges from 1 to 8, and 8 is stored as 0 by the mask.
inline W addq(char s, int q, const E& e) { return one(uint16_t(0x5000 | (q & 7) << 9 | sz2(s) << 6 | eaf(e)), e); }
inline W subq(char s, int q, const E& e) { return one(uint16_t(0x5100 | (q & 7) << 9 | sz2(s) << 6 | eaf(e)), e); }
// The cast keeps the sign bits of a negative value out of the opcode: moveq(0, -1) is 0x70FF.
inline W moveq(int d, int8_t v) { return {uint16_t(0x7000 | d << 9 | uint8_t(v))}; }
// Unary: 0100 kind size <ea>: negx 0, clr 2, neg 4, not 6, tst A.
inline W unary(int kind, char s, const E& e) { return one(uint16_t(0x4000 | kind << 8 | sz2(s) << 6 | eaf(e)), e); }
// Shifts on a register: 1110 count/reg dir size i/r type reg.
enum { AS = 0, LS = 1, ROX = 2, RO = 3 };
// Counts run from 1 to 8, with 8 stored as 0; shift_reg sets bit 5 so that the same field names a
// count register.
inline W shift_imm(int type, bool left, char s, int count, int d) {
    return {uint16_t(0xE000 | (count & 7) << 9 | (left ? 0x100 : 0) | sz2(s) << 6 | type << 3 | d)};
}
inline W shift_reg(int type, bool left, char s, int creg, int d) {
    return {uint16_t(0xE020 | creg << 9 | (left ? 0x100 : 0) | sz2(s) << 6 | type << 3 | d)};
}
// Memory shifts have no size or count, as they move one word by one bit; the type sits in bits
// 10-9 here and not in bits 4-3.
inline W shift_mem(int type, bool left, const E& e) {
    return one(uint16_t(0xE0C0 | type << 9 | (left ? 0x100 : 0) | eaf(e)), e);
}
// Bits: dynamic 0000 Dn 1 kind <ea>; static 0000 1000 kind <ea> + bit number.
enum { BTST = 0, BCHG = 1, BCLR = 2, BSET = 3 };
inline W bit_reg(int kind, int dn, const E& e) { return one(uint16_t(0x0100 | dn << 9 | kind << 6 | eaf(e)), e); }
// The bit number word comes directly after the opcode, ahead of the operand's own words.
inline W bit_imm(int kind, int bit, const E& e) { return cat({uint16_t(0x0800 | kind << 6 | eaf(e)), uint16_t(bit)}, e.ext); }
inline W lea(const E& e, int a) { return one(uint16_t(0x41C0 | a << 9 | eaf(e)), e); }
inline W pea(const E& e) { return one(uint16_t(0x4840 | eaf(e)), e); }
inline W jsr(const E& e) { return one(uint16_t(0x4E80 | eaf(e)), e); }
inline W jmp(const E& e) { return one(uint16_t(0x4EC0 | eaf(e)), e); }
// The operand is the upper bound and d the register tested, so chk('w', dn(1), 0) gives 0x4181.
inline W chk(char s, const E& e, int d) { return one(uint16_t(0x4000 | d << 9 | (s == 'w' ? 0x180 : 0x100) | eaf(e)), e); }
// Branches: 0110 cond disp8 (0: a word follows; 0xFF: a long follows).
inline W bcc(int cond, int32_t d, char s) {
    // Displacements count from the opcode's address plus 2. The short form cannot hold 0 or -1,
    // since those bytes announce a following word or long.
    if (s == 's') return {uint16_t(0x6000 | cond << 8 | uint8_t(d))};
    if (s == 'w') return {uint16_t(0x6000 | cond << 8), uint16_t(d)};
    return {uint16_t(0x60FF | cond << 8), uint16_t(uint32_t(d) >> 16), uint16_t(d)};
}
inline W dbcc(int cond, int d, int16_t disp) { return {uint16_t(0x50C8 | cond << 8 | d), uint16_t(disp)}; }
inline W scc(int cond, const E& e) { return one(uint16_t(0x50C0 | cond << 8 | eaf(e)), e); }
// The mask is stored as given and comes before the operand's words. For a predecrement operand the
// caller must pass it reversed, with bit 0 standing for A7.
inline W movem(char s, bool to_regs, uint16_t mask, const E& e) {
    return cat({uint16_t(0x4880 | (to_regs ? 0x400 : 0) | (s == 'l' ? 0x40 : 0) | eaf(e)), mask}, e.ext);
}
inline W movep(char s, bool to_mem, int d, int a, int16_t disp) {
    return {uint16_t(0x0108 | d << 9 | (to_mem ? 0x80 : 0) | (s == 'l' ? 0x40 : 0) | a), uint16_t(disp)};
}
constexpr uint16_t RTS = 0x4E75, RTE = 0x4E73, RTR = 0x4E77, NOP = 0x4E71, TRAPV = 0x4E76, ILLEGAL = 0x4AFC;
inline uint16_t rtm(int r) { return uint16_t(0x06C0 | r); }   // RTM Dn (0-7) / An (8-15)

}  // namespace enc

// Places words in the master program ROM from addr; returns the address after them.
inline uint32_t x68t_put(uint32_t addr, const enc::W& w, int cpu = BOARD_MASTER) {
    // Words go to consecutive even addresses. An empty list writes nothing and returns addr, and
    // the returned address lets calls be chained.
    for (uint16_t v : w) {
        hx_rom_w16(cpu, addr, v);
        addr += 2;
    }
    return addr;
}

struct x68t_trap {
    // For the failed checks and rtm the tests expect to as 0; for a fall-off it is the address
    // after the function.
    uint32_t from, to;
    std::string text;
};
// An inline variable, so all test sources that include this header share one log.
inline std::vector<x68t_trap> x68t_traps;
inline void x68t_trap_hook(uint32_t from, uint32_t to, const char* text) { x68t_traps.push_back({from, to, text}); }
// A fresh board with the trap log on for both runtimes.
inline void x68t_fresh() {
    hx_fresh();
    // The log outlives a board, so it is emptied here; otherwise traps of an earlier case would be
    // counted in the next.
    x68t_traps.clear();
    qvm_rt.trap_hook = x68t_trap_hook;
    qvs_rt.trap_hook = x68t_trap_hook;
}

// Expects exactly these traps, in order.
inline void x68t_expect_traps(const std::vector<x68t_trap>& want) {
    // Stops before the loop when the sizes differ, which keeps the indexing below within both
    // lists.
    ASSERT_EQ(x68t_traps.size(), want.size());
    for (size_t i = 0; i < want.size(); i++) {
        EXPECT_EQ(x68t_traps[i].from, want[i].from) << i;
        EXPECT_EQ(x68t_traps[i].to, want[i].to) << i;
        EXPECT_EQ(x68t_traps[i].text, want[i].text) << i;
    }
}

// These texts are compared in full with what the trap hook receives, so a changed message in the
// runtime must be changed here too.
constexpr const char* X68T_FELL = "fell off function end";
constexpr const char* X68T_NOINSN = "jump to an address that is no known instruction";
constexpr const char* X68T_CHK = "unimplemented userop __m68k_trap";
constexpr const char* X68T_RTM = "unimplemented userop rtm";
constexpr const char* X68T_INVALID = "invalid instruction (data disassembled as code)";
