// TMS320C25 core: the state record of one DSP, its memory maps, ports,
// interrupts, timer and step. There are two DSPs on the board, the master
// (c25_master) and the slave (c25_slave); both run the same internal ROM and
// each runs its own translated program function.
//
// Contract with a translated program function (c25prog_master, c25prog_slave):
// - c25_step calls state->program(state, state->pc) once per instruction,
//   after interrupts, IDLE and the timer have been dealt with. The call runs
//   the one instruction at pc with all repetitions that RPTC asks for, leaves
//   pc at the next instruction and returns 1; on failure it writes error_text
//   (at most 95 characters, NUL-terminated) and returns 0. A 0 stops both DSPs
//   for the rest of the run; the scheduler prints "%s DSP at %04X: %s".
// - Registers and flags are changed directly in the record. Data memory, the
//   memory-mapped registers (TIM, PRD, IMR), the shared RAM window, program
//   memory reads and writes and the ports are reached only through
//   c25_data_read, c25_data_write, c25_prog_read, c25_prog_write,
//   c25_port_in and c25_port_out. The only direct memory accesses a program
//   function may make are the guard's read of prog[] (and the operand fetch)
//   and reads of data[] at addresses c25_plain_data passes under the current
//   CNF (the same word c25_data_read would return, without effect).
//   The idle-loop fast-forward depends on this rule and on the program
//   keeping no state outside the record. Every program write, and an access
//   that prints a debug line (BX7DSP_LOG), counts as an effect, so a loop
//   that writes program memory or prints is stepped.
// - The stack rule (two copies moved together) is c25_stack_push /
//   c25_stack_pop below; the core's interrupt push uses c25_stack_push.
#pragma once
#include <cstddef>
#include <cstdint>

struct c25_state;
// One instruction at pc (0-0xFFFF as c25_step passes it): 1 = done, 0 = error
// with error_text set.
typedef int (*c25_program_fn)(c25_state* s, int pc);

enum {
    C25_MASTER = 0,
    C25_SLAVE = 1,
    C25_ERROR_TEXT = 96,
    C25_STACK_DEPTH = 8,
};

// Interrupt flag bits (IFR and IMR), in the order they are taken.
enum {
    C25_INT0 = 1 << 0,
    C25_INT1 = 1 << 1,
    C25_INT2 = 1 << 2,
    C25_TINT = 1 << 3,
    C25_RINT = 1 << 4,
    C25_XINT = 1 << 5,
};

// Byte gap between the memories and the registers. The registers are
// written by nearly every instruction; without the gap they would sit a whole
// number of 4 KB pages after prog[0x8000] and data[0], and loads of those
// program words (the guard) and of the scratch-pad block B2 would wait on
// unrelated register stores (4 KB aliasing). With it the registers (at most
// 1 KB) share their 4 KB offset only with data words 0x0600-0x07FF of each
// 2K-word step, which data[] never serves (on-chip RAM ends at 0x03FF), and
// with program words 0x0600-0x07FF of each 2K-word step.
constexpr unsigned C25_REGISTER_GAP = 0xC00;

struct c25_state {
    uint16_t prog[0x10000];     // program memory by program address
    uint16_t data[0x10000];     // data memory by data address (on-chip blocks)
    uint8_t gap[C25_REGISTER_GAP];   // unused: see C25_REGISTER_GAP

    uint16_t pc;                // next instruction to execute
    uint16_t pfc;               // running address of TBLR, TBLW, BLKP, BLKD
    int16_t treg;               // multiplier operand (MPYU takes it unsigned)
    int32_t acc;                // accumulator (ACCH:ACCL)
    int64_t p;                  // product; readers take its low 32 bits, signed
    uint16_t ar[8];             // AR0-AR7
    int32_t arp, arb;           // 0-7
    int32_t dp;                 // 0-511
    int32_t pm;                 // 0-3
    int32_t sxm, ovm, intm, c, tc, cnf, ov;   // flags, 0 or 1
    int32_t idle;               // set by IDLE: c25_step executes nothing until an interrupt

    // Hardware stack: a shift register of eight levels, stack[7] is the top.
    uint16_t stack[C25_STACK_DEPTH];
    // Counted copy: entries 0..cdepth-1 hold the pushed values, oldest first.
    uint16_t cstack[C25_STACK_DEPTH];
    int32_t cdepth;             // 0-8

    uint32_t rptc;              // repeat count for the next instruction (0-255)

    // Memory-mapped registers (data words 2, 3, 4) and interrupt flags.
    uint16_t tim, prd, imr;
    uint16_t ifr;               // pending external interrupts (C25_INT0 ...)
    int32_t tint_latch;         // timer interrupt latched (added to IFR as TINT)

    uint16_t cur_pc;            // address of the instruction being executed
    uint64_t insn_count;        // instructions executed (idle steps not counted)
    uint64_t prog_writes;       // program-memory writes, stored or ignored (never reset)
    char error_text[C25_ERROR_TEXT];
    int32_t honour_idle;        // IDLE really idles (set by the loader)
    c25_program_fn program;     // translated program function, null = none
    const uint16_t* operand_copy;   // two words while a two-word instruction runs, else null

    int32_t id;                 // C25_MASTER or C25_SLAVE (set once, not reset)
    uint64_t tint_count;        // timer interrupts latched (statistics)

    // Idle-loop fast-forward bookkeeping (core use only; a program function
    // never touches these).
    int32_t ff_watch;           // watching a candidate loop
    int32_t ff_effect;          // an access with an effect (or a debug line) happened while watching
    int32_t ff_port;            // a port was read since the watch began
    uint16_t ff_start;          // candidate loop start
    int32_t ff_steps;           // steps taken since the loop start
    uint64_t ff_epoch;          // world epoch when the watch began
    int32_t ff_spin;            // a loop without effect was found
    int32_t ff_len;             // its length in steps
    uint64_t ff_spin_epoch;     // world epoch when it was found
    uint64_t ff_next;           // insn_count from which a loop is watched again after failed watches
    int32_t ff_fails;           // failed watches in a row
};

// The registers stay within one 1 KB stretch after the gap (see above).
static_assert(sizeof(c25_state) - offsetof(c25_state, pc) <= 0x400, "c25_state registers outgrew their 1 KB stretch");

extern c25_state c25_master;
extern c25_state c25_slave;
// Bumped by every access that changes what a DSP could see (written memory
// that changed, device state, faults) and by every setting that changes what
// an instruction does (the log level, the wide clip, the program function or
// its cases): the idle-loop fast-forward compares it.
extern uint64_t c25_epoch;

// The translated programs (translated/dsp).
int c25prog_master(c25_state* s, int pc);
int c25prog_slave(c25_state* s, int pc);

// Stack rule. Push: every hardware level moves one place towards the bottom
// (the bottom value is lost) and the value goes on top; the counted copy
// stores the value at the depth (at depth 8 it first drops its oldest entry).
inline void c25_stack_push(c25_state* s, uint16_t value)
{
    for (int i = 0; i < C25_STACK_DEPTH - 1; i++) s->stack[i] = s->stack[i + 1];
    s->stack[C25_STACK_DEPTH - 1] = value;
    int d = s->cdepth;
    if (d < 0) d = 0;
    if (d >= C25_STACK_DEPTH) {
        for (int i = 0; i < C25_STACK_DEPTH - 1; i++) s->cstack[i] = s->cstack[i + 1];
        d = C25_STACK_DEPTH - 1;
    }
    s->cstack[d] = value;
    s->cdepth = d + 1;
}

// Pop: the top level comes out and every level moves one place up, the
// bottom level keeping its value. With the counted depth above 0 the result
// is the counted entry (the two agree), otherwise the hardware top.
inline uint16_t c25_stack_pop(c25_state* s)
{
    uint16_t top = s->stack[C25_STACK_DEPTH - 1];
    for (int i = C25_STACK_DEPTH - 1; i > 0; i--) s->stack[i] = s->stack[i - 1];
    int d = s->cdepth;
    if (d > C25_STACK_DEPTH) d = C25_STACK_DEPTH;
    if (d > 0) {
        s->cdepth = d - 1;
        return s->cstack[d - 1];
    }
    s->cdepth = 0;
    return top;
}

// Clears registers, flags, IFR, IDLE, RPTC, the stack and its depth, the
// instruction count and error_text; SXM = 1. Memories, TIM/PRD/IMR, the
// program function and operand_copy are kept.
void c25_reset(c25_state* s);
// c25_reset, then the start values of the loader and of a slave restart:
// PC 0, INTM 0, C 1, SXM 1, CNF 0, IMR 0xFFC0, PRD 0xFFFF, TIM 0xFFFF,
// honour-IDLE 1.
void c25_start(c25_state* s);

// One step: 1, or 0 with error_text set. When INTM and RPTC are 0, the first
// pending enabled interrupt is taken (PC pushed, INTM 1, IDLE 0, its flag
// cleared, PC = vector) and its vector's instruction runs in the same step.
// While IDLE is set only the timer advances. Otherwise the instruction is
// counted, cur_pc recorded, the timer advanced and the program called.
int c25_step(c25_state* s);
// The timer: TIM counts down once per executed or idle step; when it reaches
// 0 it reloads from PRD and, while IMR bit 3 is set, latches TINT.
void c25_timer_tick(c25_state* s);

// Memory and ports (addresses taken modulo 65,536; ports by their low four
// bits). None of them fails: faults the devices find (transfer overflow or
// runaway, output-record faults) are written into that DSP's error_text when
// it is empty, and c25_step returns 0 at the end of the instruction (or at
// the DSP's next step when the fault came from the 68000 side).
//
// c25_data_read and c25_data_write serve plain on-chip RAM inline (see
// c25_plain_data) and hand every other address to the full map,
// c25_data_read_map / c25_data_write_map, which decides every address alone.
uint16_t c25_data_read_map(c25_state* s, uint32_t address);
void c25_data_write_map(c25_state* s, uint32_t address, uint16_t value);
uint16_t c25_prog_read(c25_state* s, uint32_t address);
void c25_prog_write(c25_state* s, uint32_t address, uint16_t value);
uint16_t c25_port_in(c25_state* s, int port);
void c25_port_out(c25_state* s, int port, uint16_t value);

// Writes the text into error_text unless one is set already.
void c25_set_error(c25_state* s, const char* text);

// Plain on-chip data RAM: a word that reads and writes data[] and nothing
// else. One bit per 32-word stretch of 0x0000-0x03FF: B2 (0x0060-0x007F) and
// B1 (0x0300-0x03FF) always; for reads also B0 (0x0200-0x02FF) while CNF is 0
// (a write there also lands in program memory 0xFF00-0xFFFF, so writes to B0
// take the full map). Stretch 0 (memory-mapped registers) and everything else
// take the full map.
enum : uint32_t {
    C25_PLAIN_WRITE = 0xFF000008u,
    C25_PLAIN_READ_CNF0 = 0xFFFF0008u,
    C25_PLAIN_READ_CNF1 = 0xFF000008u,
};
inline bool c25_plain_data(uint32_t plain, uint32_t a)
{
    return a < 0x0400 && ((plain >> ((a >> 5) & 31)) & 1);
}

inline uint16_t c25_data_read(c25_state* s, uint32_t address)
{
    const uint32_t a = address & 0xFFFF;
    if (c25_plain_data(s->cnf ? C25_PLAIN_READ_CNF1 : C25_PLAIN_READ_CNF0, a)) [[likely]]
        return s->data[a];
    return c25_data_read_map(s, a);
}

inline void c25_data_write(c25_state* s, uint32_t address, uint16_t value)
{
    const uint32_t a = address & 0xFFFF;
    if (c25_plain_data(C25_PLAIN_WRITE, a)) [[likely]] {
        if (s->data[a] != value) {
            s->data[a] = value;
            c25_epoch++;
        }
        return;
    }
    c25_data_write_map(s, a, value);
}
