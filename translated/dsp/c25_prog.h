// The two translated DSP programs, c25prog_master and c25prog_slave, as
// guarded case tables built at load time from the user's ROM words: the
// internal ROM image (the same in both DSPs) and the program each DSP gets in
// program RAM from 0x8000 (the two upload tables of the data ROM).
//
// A program function has one case per instruction address of its translated
// ranges. Each case keeps the words it was made from (its guard; for a
// two-word instruction also the operand copy that operand_copy points at
// while it runs), the pre-decoded fields and the body that performs the
// instruction. Nothing is decoded while the DSP runs.
//
// Building: c25prog_translate sweeps a program's ranges over the words and
// installs its table; c25prog_check then checks the installed table (case
// counts and two-word counts per range, every kind in the program's rule
// set, the internal ROM checksum, the anchor words). c25prog_load does both
// and, on any failure, prints one line and leaves the program without cases.
// c25prog_translate_all does it for both programs from the loaded ROMs.
#pragma once
#include <cstddef>
#include <cstdint>

#include "dsp/c25.h"
#include "translated/dsp/c25_decode.h"

struct c25_case;
// A case body: performs the instruction n times (n = repeat count + 1, at
// least 1); 1 = done, 0 = stopped with error_text set.
typedef int (*c25_body)(c25_state* s, const c25_case* c, int pc, uint32_t n);

// One case: 16 bytes. Short constants are the low byte (field) or, for
// LDPK, the low 9 bits of w[0]; long constants are w[1].
struct c25_case {
    uint16_t w[2];      // guard words in program order; the operand copy of a two-word case
    c25_body body;      // null: no case at this address
    uint8_t len;        // 1 or 2
    uint8_t shift;      // pre-decoded fields (c25_insn)
    uint8_t reg;
    uint8_t field;
};

enum {
    C25_ROM_WINDOW = 0x525,          // cases at program 0x0000-0x0524
    C25_RAM_WINDOW_MAX = 0xE44,      // cases at program 0x8000-0x8E43 at most
    C25_MASTER_RAM_WINDOW = 0xE09,   // master: 0x8000-0x8E08
    C25_SLAVE_RAM_WINDOW = 0xE44,    // slave: 0x8000-0x8E43
};

// Dense dispatch tables of one program, one entry per program address of
// each window (entries without a case have a null body).
struct c25_table {
    c25_case rom[C25_ROM_WINDOW];
    c25_case ram[C25_RAM_WINDOW_MAX];
    uint32_t ram_window;    // entries of ram in use (0 while nothing is installed)
    uint32_t ncases;        // cases installed
};
extern c25_table c25_master_table;
extern c25_table c25_slave_table;

// One translated address range with the counts the program must have there.
struct c25_range {
    uint16_t first, last;       // program addresses, both included
    uint16_t cases, two_word;   // cases in the range, of which two-word
};

struct c25_prog_desc {
    const char* name;           // "master" or "slave"
    const c25_range* ranges;    // in address order; the internal ROM ranges first
    int nranges;
    int nrom;                   // how many of the ranges lie in the internal ROM
    uint32_t ram_window;
    uint32_t cases, two_word;   // totals
    c25_table* table;
    c25_body (*body_for)(const c25_insn* in);   // the program's body of a decoded instruction
};
const c25_prog_desc* c25prog_desc(int prog);    // C25_PROG_MASTER or C25_PROG_SLAVE
// Body of a decoded instruction under each program's rules (null for C25K_NONE).
c25_body c25prog_master_body(const c25_insn* in);
c25_body c25prog_slave_body(const c25_insn* in);

// One fixed word of the internal ROM or of a program's upload that the
// programs rely on.
struct c25_anchor {
    uint8_t progs;      // bit 0 master, bit 1 slave
    uint16_t addr;      // program address
    uint8_t kind;       // C25K_NONE: a plain data word (w0 only)
    uint16_t w0, w1;    // expected words (w1 only for a two-word kind)
};
int c25prog_anchors(const c25_anchor** table);   // number of anchors

// Builds and installs a program's table from the internal ROM words (rom,
// program 0x0000 up) and its program RAM words (ram, program 0x8000 up).
// false with the first failure in why (the table is then empty).
bool c25prog_translate(int prog, const uint16_t* rom, size_t rom_words, const uint16_t* ram,
                       size_t ram_words, char* why, size_t why_size);
// Checks the installed table and the ROM words; false with the first failure.
bool c25prog_check(int prog, const uint16_t* rom, size_t rom_words, char* why, size_t why_size);
// Translate and check; on failure prints "[DSP] %s program not translated: %s"
// and leaves the program without cases.
bool c25prog_load(int prog, const uint16_t* rom, size_t rom_words, const uint16_t* ram,
                  size_t ram_words);
// Empties a program's table (every address then has no translation).
void c25prog_clear(int prog);
// Both programs from the loaded ROMs: the "dsp" ROM (big-endian words) and
// the upload tables of the data ROM (68K 0x800000 for the master, 0x801E16
// for the slave: a word count, then the words). A program that fails leaves
// its DSP without a program function (c25_master / c25_slave .program =
// null, so the core reports "no program translation"); one that passes gets
// its function. Call after the DSP core's loader. Returns true when both pass.
bool c25prog_translate_all();
// The same from given images: the DSP ROM file's bytes (big-endian words)
// and the data ROM's words (68K 0x800000 up).
bool c25prog_translate_images(const uint8_t* dsp_rom, uint32_t dsp_size, const uint16_t* data, size_t data_words);

// Disassembly of the installed case at pc ("" and 0 when there is none).
int c25prog_disasm_at(int prog, int pc, char* buf, size_t size);

// The support routines of each program, one set per program (the master's
// and the slave's rules differ in places).
namespace mdsp {
uint16_t c25_fetch_operand(c25_state* s);
uint32_t c25_shift_operand(c25_state* s, uint16_t value, int shift);
int32_t c25_shifted_product(c25_state* s);
void c25_add_acc(c25_state* s, int32_t value);
void c25_sub_acc(c25_state* s, int32_t value);
int c25_push(c25_state* s, uint16_t value);
uint16_t c25_indirect_step(c25_state* s, uint8_t field);
int c25_control_group(c25_state* s, uint16_t word, int pc);
int c25_translation_error(c25_state* s, int pc, const char* text);
}  // namespace mdsp
namespace sdsp {
uint16_t c25_fetch_operand(c25_state* s);
int64_t c25_shift_operand(c25_state* s, uint16_t value, int shift);
int32_t c25_shifted_product(c25_state* s);
void c25_add_acc(c25_state* s, int32_t value);
void c25_sub_acc(c25_state* s, int32_t value);
int c25_push(c25_state* s, uint16_t value);
uint16_t c25_indirect_step(c25_state* s, uint8_t field);
int c25_control_group(c25_state* s, uint16_t word, int pc);
int c25_translation_error(c25_state* s, int pc, const char* text);
}  // namespace sdsp
