// The 68000 executor: decodes the program ROM's words and runs them on the
// same runtime as the lifted code (register file, flags through the kit's
// helpers, budget and checks, the call protocol with its shadow stack,
// qv_read/qv_write, dispatch and traps). It serves three things:
//  - lifted functions over ROM data ("data stretches"): a descriptor row per
//    function and one generic body that executes the ROM words;
//  - QV_ROM_AT cases of hand-written functions (cpu68k/qv_kit.h): one ROM
//    instruction at the case's own address, run with the same rules;
//  - instruction addresses of hand-written lifted functions that have no
//    case: after span decoding (qv_decode_spans) the dispatcher sends them
//    here, and the executor runs instruction by instruction until control
//    reaches a decoded address that has a case, where the lifted function
//    takes over.
//
// The instruction set is the 68000's, all addressing modes and sizes, plus
// the later-family words the translation decodes: long CHK, RTM, EXTB.L,
// MOVE from CCR, MOVEC, and Bcc/BRA/BSR with a 32-bit displacement (the
// 0xFF byte displacement). No 68000 exception is ever taken:
//  - words that decode to no instruction report "invalid instruction (data
//    disassembled as code)" and execution goes on with the next word;
//  - CHK (word or long) that fails, TRAP #n and TRAPV with V set report
//    "unimplemented userop __m68k_trap" and go on;
//  - RTM reports "unimplemented userop rtm" and goes on at the address the
//    last rts popped (the register file's rts long), as an rts would;
//  - division by zero gives the runtime's notice (the kit's qv_divu/qv_divs);
//  - STOP sets the SR and goes on, RESET does nothing; the privileged
//    instructions run without a privilege check.
// Instruction words are fetched straight from the board's memory (a fetch is
// no data read: the read watch does not see it); operands go through
// qv_read/qv_write.
#pragma once
#include <cstddef>
#include <cstdint>

#include "cpu68k/qv.h"

// ---- decoding ----------------------------------------------------------------

// Reads the instruction word at addr of a CPU's address space (no watch, no
// notice for program ROM).
uint16_t x68_fetch(int cpu, uint32_t addr);
// Length in bytes of the instruction at addr (2 for a word that decodes to no
// instruction).
uint32_t x68_length(int cpu, uint32_t addr);

// ---- executing one instruction ---------------------------------------------------

// How an instruction hands on control.
enum x68_flow_kind : uint8_t {
    X68_SEQ,        // on at next
    X68_BRANCH,     // a fixed target (bra, bcc taken, dbcc looping, jmp abs/pc-relative)
    X68_JUMP,       // a computed target (jmp through a register)
    X68_CALL,       // bsr/jsr to a fixed target; next is the return address
    X68_CALL_IND,   // jsr through a register
    X68_RTS,        // rts (rtr has restored the CCR already); the return address is not popped yet
    X68_RTE,
    X68_RTM,
};
struct x68_flow {
    x68_flow_kind kind;
    bool chk_failed;    // the instruction was a CHK whose check failed
    uint32_t next;      // the address after the instruction
    uint32_t target;    // branch, jump or call target
};
// Executes the instruction at pc on rt's register file and memory, taking one
// budget unit. Data operations, traps and notices happen here; control flow
// is only described in the result (the caller applies it).
x68_flow x68_exec(qv_rt& rt, uint32_t pc);

// Runs from pc the way a lifted function with the given span would, applying
// control flow with the kit's rules (budget checks at backward branches,
// calls, computed jumps and unmatched returns; calls through the shadow
// stack; jumps out through the trampoline). Stops and returns when control
// leaves the span, reaches a case of the lifted function (which is then run
// there), or an rts/rte ends the function. With a null owner every decoded
// address of the span is executed here. Used by the serving and data-stretch
// functions; exposed for tests and benchmarks.
struct x68_span;
uint32_t x68_run_span(qv_rt& rt, const x68_span& s, uint32_t pc);

// ---- data stretches --------------------------------------------------------------

// How a lifted function over ROM data ends when execution runs past its last
// instruction.
enum x68_end : uint8_t {
    X68_FALLS_OFF,   // trap (entry, next, "fell off function end"), return 0
    X68_RUNS_ON,     // go on at next, the following function's entry
    X68_CHK_LAST,    // the last instruction is a CHK: failed -> as FALLS_OFF, passed -> dispatch next
    X68_NO_INSN,     // holds no instruction: its argument goes to the dispatcher
};
struct x68_stretch {
    uint32_t entry;
    uint32_t first, last;   // span: first and last instruction address
    uint32_t insns;         // instruction count (0 with a limit: decided by decoding)
    x68_end end;
    uint32_t next;          // the address after the last instruction (fall-off target, next entry)
    uint32_t cases[2];      // what is known without the ROM words: first and last
    uint32_t ncases;
    uint32_t limit;         // 0, or x68_row_until's limit
};
// A row whose span, count and end are known.
constexpr x68_stretch x68_row(uint32_t entry, uint32_t first, uint32_t last, uint32_t insns, x68_end end,
                              uint32_t next) {
    x68_stretch s{entry, first, last, insns, end, next, {first, last}, 0, 0};
    s.ncases = insns == 0 ? 0 : first == last ? 1 : 2;
    return s;
}
// A row whose end is not known: its instructions are those decoded from first
// that start below limit (where the next code or table begins). The last of
// them is the last instruction and the address after it the fall-off target
// (or the entry run on into), so an instruction that reaches past limit ends
// the row there. The end rule is the row's, except that X68_FALLS_OFF after a
// CHK acts as X68_CHK_LAST, as for the fixed rows. Only first is a case
// without the ROM; at load (span decoding) the ROM is decoded, the count and
// the end are decided (x68_row_decided) and every decoded address becomes
// enterable, with no count line. Without span decoding the row runs the same
// way: execution that goes on at or past limit ends it.
//   x68_row_until(0x034000, 0x034000, 0x034080, X68_FALLS_OFF)
constexpr x68_stretch x68_row_until(uint32_t entry, uint32_t first, uint32_t limit, x68_end end) {
    return x68_stretch{entry, first, limit - 2, 0, end, limit, {first, first}, 1, limit};
}
// The count and end of an x68_row_until row as decoded at load; false before
// span decoding (or when first is not below limit).
struct x68_decided {
    uint32_t insns, last, next;
};
bool x68_row_decided(const qv_rt& rt, const x68_stretch& row, x68_decided* out);
// The generic body: rules of lifted functions over data (entry hook at the
// entry, one unit per decoded instruction, decoded control flow as in any
// lifted function, CHK and RTM reported, the end as the row says).
uint32_t x68_stretch_run(qv_rt& rt, const x68_stretch& s, uint32_t pc);

// A translated source file lists its stretches as rows and exports one
// descriptor per row (translated/master/play/data_stretches.cpp):
//
//   constexpr x68_stretch rows[] = {
//       x68_row(0x01862a, 0x01862a, 0x01862e, 2, X68_FALLS_OFF, 0x018632),
//       x68_row_until(0x018640, 0x018640, 0x018700, X68_FALLS_OFF),
//       ...
//   };
//   extern const qv_fn_desc master_foo_fns[] = {
//       x68_stretch_desc<&qvm_rt, rows, 0>("master_foo"), ...
//   };
template <qv_rt* RT, const x68_stretch* ROWS, size_t I>
uint32_t x68_stretch_fn(uint32_t pc) {
    return x68_stretch_run(*RT, ROWS[I], pc);
}
// The descriptor of row I of a constexpr row array (its row is what tells a
// function over data from a hand-written one). An x68_row_until row lists
// its first address as last instruction and 0 instructions (decided at load).
template <qv_rt* RT, const x68_stretch* ROWS, size_t I>
constexpr qv_fn_desc x68_stretch_desc(const char* name) {
    return qv_fn_desc{name,
                      ROWS[I].entry,
                      ROWS[I].limit ? ROWS[I].first : ROWS[I].insns ? ROWS[I].last : ROWS[I].entry,
                      ROWS[I].insns,
                      &x68_stretch_fn<RT, ROWS, I>,
                      ROWS[I].ncases ? ROWS[I].cases : nullptr,
                      ROWS[I].ncases,
                      &ROWS[I]};
}

// ---- span decoding -------------------------------------------------------------------

// A decoded span of a lifted function: one byte per halfword from first to
// last, X68_K_NONE (no instruction starts there), X68_K_EXEC (an instruction
// the executor runs) or X68_K_CASE (the lifted function has a case).
enum : uint8_t { X68_K_NONE = 0, X68_K_EXEC = 1, X68_K_CASE = 2 };
struct x68_span {
    uint32_t entry, first, last;
    qv_fn owner;                // runs the cases; null: everything is executed here
    const uint8_t* kinds;       // null: decided by decoding from first on demand
    const x68_stretch* row;     // data stretch: the end rule applies after last
};
// Called by qv_tables_build when span decoding is on: decodes the span of
// every registered function from the program ROM, from its lowest case or
// entry to its last address. Decoding skips the ROM tables the descriptor
// names, and each run of another function's code inside the span, so only
// the function's own instructions are counted: met at that function's case,
// it is left where it ends in the ROM's words (after the ROM's instruction at
// that function's recorded last address, or after as many of the ROM's
// instructions as it has cases there when its stretches interleave with this
// function's), not at a case address of the translation. Further readings
// skip tables that a bra.s/bra.w jumps over, and go on at the function's own
// next case after other code where what follows that code is none of its
// instructions; the first that fits is taken. The decode fits when it asks
// of the ROM only what is recorded of the routine: the instruction count,
// the last instruction, and an instruction start at the entry and at every
// address that another function reaches directly (the recorded calls, jumps
// and run-ons of the translated programs, qv_edges). The other cases follow
// forms chosen by the translation and need not be instruction starts of the
// ROM: they are reached only from inside the function, whose lifted code
// runs them whatever the ROM holds there. A span that fits returns its
// decoded addresses that no function claims (served: the executor runs them
// until control reaches a case that is also an instruction start of the
// decode, or leaves the span through the dispatcher); each served span
// appends one serving function to fns, and x68_served::fn is its index
// there. A span that does not fit is reported in one line saying what
// differs (the count, where its last instruction starts, or which address
// other code reaches is no instruction start), of the reading nearest to
// fitting and with its count, and keeps its cases only.
// Rows of x68_row_until are decoded up to their limit and always fit. Spans
// outside the program ROM (test drivers, stubs) are left alone.
struct x68_served {
    uint32_t pc;
    uint32_t fn;   // index into rt.fns
};
void x68_spans_build(qv_rt& rt, const std::vector<uint32_t>& claimed, std::vector<x68_served>& out,
                     std::vector<qv_fn>& fns);
