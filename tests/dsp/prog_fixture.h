// Test fixture for the translated DSP programs: a synthetic internal ROM
// image and upload (NOPs wherever a test places no code), translated into
// the program's table and copied into the DSP state's program memory, and a
// runner that executes calls of the program function.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "dsp/c25.h"
#include "tests/dsp/c25asm.h"
#include "translated/dsp/c25_prog.h"

namespace prog_fx {

inline uint16_t rom[0x1000];
inline uint16_t ram[0x4000];

inline c25_state* state_of(int prog) { return prog == C25_PROG_MASTER ? &c25_master : &c25_slave; }
inline const char* name_of(int prog) { return prog == C25_PROG_MASTER ? "master" : "slave"; }

// Fills the ROM image and the upload with NOPs.
inline void blank()
{
    for (uint16_t& w : rom) w = 0x5500;
    for (uint16_t& w : ram) w = 0x5500;
}

// Places words at a program address of the ROM image or the upload.
inline void place(uint16_t addr, const c25asm::image& im)
{
    for (size_t i = 0; i < im.words.size(); i++) {
        uint32_t a = uint32_t(addr + i);
        if (a < 0x1000) rom[a] = im.words[i];
        else if (a >= 0x8000 && a < 0xC000) ram[a - 0x8000] = im.words[i];
    }
}
inline void place(uint16_t addr, std::initializer_list<c25asm::ins> code) { place(addr, c25asm::assemble(addr, code)); }

// Program memory of the state = the images; registers as the loader leaves them.
inline void load_state(int prog)
{
    c25_state* s = state_of(prog);
    s->id = prog == C25_PROG_MASTER ? C25_MASTER : C25_SLAVE;
    std::memcpy(s->prog, rom, sizeof rom);
    std::memcpy(s->prog + 0x8000, ram, sizeof ram);
    std::memset(s->data, 0, sizeof s->data);
    c25_start(s);
    s->operand_copy = nullptr;
}

// Translates the images (no checks) and loads the state.
inline void build(int prog)
{
    char why[160];
    bool ok = c25prog_translate(prog, rom, 0x1000, ram, 0x4000, why, sizeof why);
    ASSERT_TRUE(ok) << why;
    load_state(prog);
}

// One DSP's program: code stretches placed in a blank image, translated and
// loaded; the registers as the loader leaves them, PC at pc.
inline void program(int prog, uint16_t pc,
                    std::initializer_list<std::pair<uint16_t, std::vector<c25asm::ins>>> parts)
{
    blank();
    for (const auto& [addr, code] : parts) {
        c25asm::image im;
        im.org = addr;
        for (const c25asm::ins& i : code) im << i;
        place(addr, im);
    }
    build(prog);
    state_of(prog)->pc = pc;
}

inline int call(int prog, int pc)
{
    c25_state* s = state_of(prog);
    int r = prog == C25_PROG_MASTER ? c25prog_master(s, pc) : c25prog_slave(s, pc);
    EXPECT_EQ(s->operand_copy, nullptr) << "operand copy left set after the call at " << pc;
    return r;
}
// Executes n calls from the state's PC; returns the last result (stops at a 0).
inline int run(int prog, int n)
{
    c25_state* s = state_of(prog);
    int r = 1;
    for (int i = 0; i < n && r; i++) r = call(prog, s->pc);
    return r;
}

// Code at 0x8000 (inside the first program RAM range of both programs),
// translated and loaded; the state's PC is 0x8000.
inline void code(int prog, std::initializer_list<c25asm::ins> insns)
{
    blank();
    place(0x8000, insns);
    build(prog);
    state_of(prog)->pc = 0x8000;
}

// Registers and flags of a state, for "nothing changed" comparisons.
struct regs {
    uint16_t pc, pfc;
    int16_t treg;
    int32_t acc;
    int64_t p;
    uint16_t ar[8];
    int32_t arp, arb, dp, pm, sxm, ovm, intm, c, tc, cnf, ov, idle, cdepth;
    uint16_t stack[8], cstack[8];
    uint32_t rptc;
    bool operator==(const regs& o) const { return std::memcmp(this, &o, sizeof *this) == 0; }
};
inline regs snap(const c25_state* s)
{
    regs r;
    std::memset(&r, 0, sizeof r);
    r.pc = s->pc, r.pfc = s->pfc, r.treg = s->treg, r.acc = s->acc, r.p = s->p;
    std::memcpy(r.ar, s->ar, sizeof r.ar);
    r.arp = s->arp, r.arb = s->arb, r.dp = s->dp, r.pm = s->pm, r.sxm = s->sxm, r.ovm = s->ovm;
    r.intm = s->intm, r.c = s->c, r.tc = s->tc, r.cnf = s->cnf, r.ov = s->ov, r.idle = s->idle;
    r.cdepth = s->cdepth;
    std::memcpy(r.stack, s->stack, sizeof r.stack);
    std::memcpy(r.cstack, s->cstack, sizeof r.cstack);
    r.rptc = s->rptc;
    return r;
}

// A ROM image and uploads that pass every check: the anchors in place, the
// case counts met with LALK fillers for the two-word cases and NOPs, and
// the checksum made good through ROM word 0x0010 (a data word).
inline void conforming(int prog)
{
    const c25_prog_desc* d = c25prog_desc(prog);
    std::map<uint16_t, c25asm::ins> fixed;
    const c25_anchor* an;
    int na = c25prog_anchors(&an);
    for (int i = 0; i < na; i++) {
        if (!(an[i].progs & (1 << prog))) continue;
        // Anchors give their first word, except the SBLK of the checksum reference.
        const uint16_t w0 = an[i].w0 ? an[i].w0 : uint16_t(0xD003);
        const bool two_word = an[i].kind != C25K_NOP && an[i].kind != C25K_CTRL;
        fixed[an[i].addr] = two_word ? c25asm::two(w0, an[i].w1) : c25asm::one(w0);
    }
    for (int r = 0; r < d->nranges; r++) {
        const c25_range& rg = d->ranges[r];
        int need2 = rg.two_word;
        for (const auto& [a, i] : fixed)
            if (a >= rg.first && a <= rg.last && i.len == 2) need2--;
        for (uint32_t a = rg.first; a <= rg.last;) {
            auto f = fixed.find(uint16_t(a));
            c25asm::ins i = c25asm::NOP();
            if (f != fixed.end()) i = f->second;
            else if (need2 > 0 && a + 1 <= rg.last && !fixed.count(uint16_t(a + 1))) i = c25asm::LALK(0x1234), need2--;
            place(uint16_t(a), {i});
            a += uint32_t(i.len);
        }
    }
    uint16_t sum = 0;
    rom[0x0010] = 0;
    for (int a = 0; a < 0x0FB0; a++)
        if (a != 0x02FF) sum = uint16_t(sum + rom[a]);
    rom[0x0010] = uint16_t(rom[0x02FF] - sum);
}

}  // namespace prog_fx
