// The lifting kit: everything a translated 68000 routine is written with.
// See docs/translation.md for how to write a lifted function.
#pragma once
#include "cpu68k/qv.h"
#if __has_include("cpu68k/qv_ops.h")
#include "cpu68k/qv_ops.h"
#endif
#include "cpu68k/qv_mem.h"
#include "cpu68k/qv_regs.h"

// Every case falls through into the next instruction and most labels are only
// jumped to from other routines' returns; neither is worth a warning here.
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#pragma GCC diagnostic ignored "-Wunused-label"

// A call site's cached lookup of its target (refreshed when the tables change).
struct qv_site {
    uint32_t gen;
    qv_fn fn;
};

// jsr/bsr to a known address: push the return address on the 68K stack and
// the shadow stack, check the budget, run the callee, then ask how it ended.
uint32_t qv_call(qv_rt& rt, qv_site& site, uint32_t ret, uint32_t target, uint32_t at);
// jsr through a register or a table.
uint32_t qv_call_ind(qv_rt& rt, uint32_t ret, uint32_t target, uint32_t at);
// rts: pop the return address (kept in the register file's rts long).
uint32_t qv_rts_pop(qv_rt& rt);

inline uint32_t qv_jump(qv_rt& rt, uint32_t target, uint32_t at) {
    rt.jump_pc = target;
    rt.jump_from = at;
    rt.jump_nocase = nullptr;
    return QV_JUMP;
}
// The function was asked for an address it has no case for.
inline uint32_t qv_nocase(qv_rt& rt, uint32_t pc, uint32_t at, qv_fn self) {
    rt.jump_pc = pc;
    rt.jump_from = at;
    rt.jump_nocase = self;
    return QV_JUMP;
}

// ---- direct targets ---------------------------------------------------------
// Every constant target of a call, a jump out of the function or a run into
// the next routine is noted at build time, one record per site in the
// section "qv_edges", so that a check over both programs can ask whether
// each lands on a translated instruction. The translated programs' sources
// are built with QV_NOTE_EDGES set to their program (QV_EDGE_MASTER,
// QV_EDGE_SLAVE); elsewhere (test routines with targets chosen at run time)
// nothing is noted.
enum : uint8_t { QV_EDGE_MASTER = 1, QV_EDGE_SLAVE = 2 };
enum : uint8_t { QV_EDGE_CALL, QV_EDGE_JUMP, QV_EDGE_FALL, QV_EDGE_BRANCH };
// 16 bytes at 16-byte alignment, so that the compilers' alignment of each
// record leaves no gap between them.
struct alignas(16) qv_edge {
    uint8_t program;   // QV_EDGE_MASTER / QV_EDGE_SLAVE
    uint8_t kind;
    uint32_t at;       // the instruction that leaves (for a run-on: the target)
    uint32_t target;
    uint32_t fn;       // the entry of the function (the copy) that holds the site
};
static_assert(sizeof(qv_edge) == 16);
struct qv_edge_span {
    const qv_edge* begin;
    const qv_edge* end;
};
qv_edge_span qv_edges();   // every record of the program
// The branches inside a function (bra, bcc, dbcc) are noted the same way in
// the section "qv_branches" (kind QV_EDGE_BRANCH: the branch instruction and
// its target), so that a check can ask whether both are instructions of the
// function that holds the branch.
qv_edge_span qv_branches();
#ifdef QV_NOTE_EDGES
// A record is written by the assembler, in the layout of qv_edge, from a
// function that nothing calls: a variable with a section attribute would do
// in a plain function, but GCC drops the attribute in a template's
// instantiations, and most copies of a routine are templates. The site only
// names the function (one per program, kind, function and address pair), so
// the routine's own code is the same with and without the records. The
// sections are retained ("R"): a linker that drops the sections nothing
// refers to keeps them.
#define QV_NOTE_TEXT(SECTION)                                                      \
    ".pushsection " SECTION ",\"aR\"\n\t.balign 16\n\t.byte %c0, %c1, 0, 0\n\t" \
    ".long %c2, %c3, %c4\n\t.popsection"
template <int P, int K, uint32_t FN, uint32_t AT, uint32_t T>
[[gnu::used]] void qv_note() {
    if constexpr (K == QV_EDGE_BRANCH)
        __asm__(QV_NOTE_TEXT("qv_branches") : : "i"(P), "i"(K), "i"(AT), "i"(T), "i"(FN));
    else
        __asm__(QV_NOTE_TEXT("qv_edges") : : "i"(P), "i"(K), "i"(AT), "i"(T), "i"(FN));
}
// qv_self_ is the entry of the function, which QV_NOTE_SELF (in QV_BEGIN)
// names.
#define QV_NOTE_(AT, T, K) \
    ((void)&qv_note<int(QV_NOTE_EDGES), int(K), qv_self_, uint32_t(AT), uint32_t(T)>)
#define QV_NOTE_SELF(ENTRY) [[maybe_unused]] constexpr uint32_t qv_self_ = uint32_t(ENTRY);
#else
#define QV_NOTE_(AT, T, K) ((void)0)
#define QV_NOTE_SELF(ENTRY)
#endif

// ---- function frame ---------------------------------------------------------
// uint32_t master_foo(uint32_t pc) {
//     QV_BEGIN(qvm_rt, 0x001000)
//     QV_AT(0x001000) ...
//     QV_END(master_foo)
// }
#define QV_BEGIN(RT, ENTRY)                                                       \
    qv_rt& rt = (RT);                                                             \
    qv_cpu& c = *rt.cpu;                                                          \
    (void)c;                                                                      \
    QV_NOTE_SELF(ENTRY)                                                           \
    uint32_t qv_from_ = pc;                                                       \
    if (pc == (ENTRY) && rt.entry_hook_on && qv_entry_hook(rt, (ENTRY))) return 1; \
    qv_top_:                                                                      \
    switch (pc) {
#define QV_END(SELF)                                              \
    qv_trap(rt, pc, 0, "fell off function end");                  \
    return 0;                                                     \
    default:                                                      \
        return qv_nocase(rt, pc, qv_from_, (SELF));               \
        }

// A case address: an address of the 24-bit space, the only ones a pc can
// hold. A value past it stops the compilation (a copy that lacks a step has
// no case for it; see docs/translation.md "Copies of one routine").
uint32_t qv_case_outside_the_address_space(uint32_t a);   // never defined
consteval uint32_t qv_case_addr(uint32_t a) {
    return a <= 0xFFFFFFu ? a : qv_case_outside_the_address_space(a);
}

// One case per instruction address; each executed instruction costs one unit.
#define QV_AT(A)            \
    case qv_case_addr(A):   \
    L_##A:                  \
        c.budget--;
// The same with a label of its own, for template bodies whose addresses are
// constants of a descriptor.
#define QV_ATL(A, LABEL)    \
    case qv_case_addr(A):   \
    LABEL:                  \
        c.budget--;

// The budget check: trace hook, then yield when the budget is spent.
#define QV_CHECK()                                                                    \
    do {                                                                              \
        if (__builtin_expect(c.budget <= 0, 0) || __builtin_expect(rt.trace_on, 0)) \
            qv_check_slow(rt);                                                        \
    } while (0)

// ---- branches ---------------------------------------------------------------
// Inside the function: a taken backward branch checks the budget.
#define QV_GOTO(AT, T)                   \
    do {                                 \
        QV_NOTE_(AT, T, QV_EDGE_BRANCH); \
        if ((T) <= (AT)) QV_CHECK();     \
        goto L_##T;                      \
    } while (0)
#define QV_GOTOL(AT, T, LABEL)           \
    do {                                 \
        QV_NOTE_(AT, T, QV_EDGE_BRANCH); \
        if ((T) <= (AT)) QV_CHECK();     \
        goto LABEL;                      \
    } while (0)
#define QV_BCC(COND, AT, T)               \
    do {                                  \
        if (COND) QV_GOTO(AT, T);         \
    } while (0)
#define QV_BCCL(COND, AT, T, LABEL)       \
    do {                                  \
        if (COND) QV_GOTOL(AT, T, LABEL); \
    } while (0)
// dbcc closing a loop inside the function.
#define QV_DBCC(CC, DREG, AT, T)                          \
    do {                                                  \
        if (qv_dbcc(c, (CC), (DREG))) QV_GOTO(AT, T);     \
    } while (0)
#define QV_DBCCL(CC, DREG, AT, T, LABEL)                  \
    do {                                                  \
        if (qv_dbcc(c, (CC), (DREG))) QV_GOTOL(AT, T, LABEL); \
    } while (0)

// Out of the function (another routine's entry or body): the runtime runs the
// target after this function has returned, so the host stack does not grow.
#define QV_JMP(AT, T)                         \
    do {                                      \
        QV_NOTE_(AT, T, QV_EDGE_JUMP);        \
        if ((T) <= (AT)) QV_CHECK();          \
        return qv_jump(rt, (T), (AT));        \
    } while (0)
#define QV_JMP_CC(COND, AT, T)                \
    do {                                      \
        if (COND) QV_JMP(AT, T);              \
    } while (0)
// Computed jump (jmp (An), a ROM table): always checks the budget; goes on
// inside the function when it has a case for the target, else dispatches.
#define QV_JMP_PC(AT, TARGET)                 \
    do {                                      \
        QV_CHECK();                           \
        qv_from_ = (AT);                      \
        pc = (TARGET);                        \
        goto qv_top_;                         \
    } while (0)
// Execution runs on past the last instruction into the next routine's entry.
#define QV_FALL(NEXT)                          \
    do {                                       \
        QV_NOTE_(NEXT, NEXT, QV_EDGE_FALL);    \
        return qv_jump(rt, (NEXT), (NEXT));    \
    } while (0)
// Execution runs past the last instruction into what is not code.
#define QV_FELL_OFF(ENTRY, NEXT)                                \
    do {                                                        \
        qv_trap(rt, (ENTRY), (NEXT), "fell off function end");  \
        return 0;                                               \
    } while (0)

// ---- ROM data decoded as code -----------------------------------------------
// Words that decode to no instruction: reported, execution goes on.
#define QV_INVALID(AT) qv_trap(rt, (AT), 0, "invalid instruction (data disassembled as code)")
// A CHK that is the last instruction of a stretch: a failed check falls off
// the end; a passed one goes on at the next address through the dispatcher.
#define QV_CHK_LAST(AT, ENTRY, NEXT, FAILED)              \
    do {                                                  \
        if (FAILED) QV_FELL_OFF(ENTRY, NEXT);             \
        return qv_jump(rt, (NEXT), (AT));                 \
    } while (0)
// RTM: reported, then continues at the address the last rts popped, as an rts
// would but leaving A7 and the rts long alone.
#define QV_RTM(AT)                                                    \
    do {                                                              \
        qv_trap(rt, (AT), 0, "unimplemented userop rtm");             \
        uint32_t qv_a_ = qv_reg32(c, QV_RTS);                         \
        if (qv_rts_match(rt, qv_a_)) return 1;                        \
        QV_CHECK();                                                   \
        if (qv_a_ == uint32_t(AT)) {                                  \
            pc = (AT);                                                \
            goto qv_top_;                                             \
        }                                                             \
        return qv_jump(rt, qv_a_, (AT));                              \
    } while (0)

// A case whose instruction is the ROM's word(s) at its own address, run by the
// executor (cpu68k/exec68k.h) with the rules of a data-stretch row: one
// budget unit, the 68000's flags, CHK/RTM/invalid words reported, budget
// checks where the kit has them. An instruction that goes on to the next
// address runs on into the function's following case (or into the end
// statement after the last case); a branch, jump, call return or rts goes on
// inside the function when it has a case there and is dispatched otherwise.
// When the ROM's instruction ends elsewhere than at the following case, the
// function goes on at that address the same way.
//   QV_ROM_AT(0x032e40)
//   QV_ROM_AT(0x032e44)
//   QV_AT(0x032e48) ...
struct qv_rom_site {
    uint32_t gen1;     // rt.gen + 1 when follow was found
    uint32_t follow;   // the function's following case (QV_ROM_LAST: none)
};
enum : uint32_t { QV_ROM_ON = 0xFFFFFFFFu, QV_ROM_GOTO = 0xFFFFFFFEu, QV_ROM_LAST = 0xFFFFFFFFu };
// Runs the instruction at `at`: QV_ROM_ON (go on with the following case),
// QV_ROM_GOTO (go on at *to) or a status to return (0, 1, QV_JUMP).
uint32_t qv_rom_case(qv_rt& rt, qv_rom_site& site, uint32_t at, uint32_t* to);
#define QV_ROM_ATL(A, LABEL)                                                  \
    case qv_case_addr(A):                                                     \
    LABEL: {                                                                  \
        static qv_rom_site qv_rs_;                                            \
        uint32_t qv_to_;                                                      \
        uint32_t qv_rr_ = qv_rom_case(rt, qv_rs_, (A), &qv_to_);              \
        if (qv_rr_ == QV_ROM_GOTO) {                                          \
            qv_from_ = (A);                                                   \
            pc = qv_to_;                                                      \
            goto qv_top_;                                                     \
        }                                                                     \
        if (qv_rr_ != QV_ROM_ON) return qv_rr_;                               \
    }
#define QV_ROM_AT(A) QV_ROM_ATL(A, L_##A)
// After a QV_ROM_AT case: its instruction was a CHK whose check failed (for
// QV_CHK_LAST when the ROM's word ends the function).
#define QV_ROM_CHK_FAILED (rt.rom_chk_failed)

// ---- calls and returns ------------------------------------------------------
// After a call the caller goes on at the resume address: normally the return
// address (the next case), otherwise wherever the matching rts recorded.
#define QV_RESUME_(AT, RET)                                  \
    if (uint32_t(rt.sh->resume) != uint32_t(RET)) {          \
        qv_from_ = (AT);                                     \
        pc = uint32_t(rt.sh->resume);                        \
        goto qv_top_;                                        \
    }
#define QV_JSR(AT, RET, TARGET)                                          \
    do {                                                                 \
        QV_NOTE_(AT, TARGET, QV_EDGE_CALL);                              \
        static qv_site qv_site_;                                         \
        uint32_t qv_r_ = qv_call(rt, qv_site_, (RET), (TARGET), (AT));   \
        if (qv_r_) return qv_r_;                                         \
        QV_RESUME_(AT, RET)                                              \
    } while (0)
#define QV_JSR_IND(AT, RET, TARGET)                                      \
    do {                                                                 \
        uint32_t qv_r_ = qv_call_ind(rt, (RET), (TARGET), (AT));         \
        if (qv_r_) return qv_r_;                                         \
        QV_RESUME_(AT, RET)                                              \
    } while (0)
#define QV_RTS(AT)                                   \
    do {                                             \
        uint32_t qv_a_ = qv_rts_pop(rt);             \
        if (qv_rts_match(rt, qv_a_)) return 1;       \
        QV_JMP_PC(AT, qv_a_);                        \
    } while (0)
#define QV_RTE() return qv_rte(rt)

// Register shorthands for lifted code (c is the function's qv_cpu).
#define D(n) qv_d(c, n)
#define DW(n) qv_d<uint16_t>(c, n)
#define DB(n) qv_d<uint8_t>(c, n)
#define A(n) qv_a(c, n)
#define SET_D(n, v) qv_set_d<uint32_t>(c, n, v)
#define SET_DW(n, v) qv_set_d<uint16_t>(c, n, uint16_t(v))
#define SET_DB(n, v) qv_set_d<uint8_t>(c, n, uint8_t(v))
#define SET_A(n, v) qv_set_a(c, n, v)
#define FX c.r[QV_X]
#define FN c.r[QV_N]
#define FZ c.r[QV_Z]
#define FV c.r[QV_V]
#define FC c.r[QV_C]

#ifdef QV_NOTE_EDGES
// A translated program calls, jumps and runs on only through the macros
// above, which note each site: written any other way, a site would go
// unnoted, so the runtime's own names are refused from here on.
#pragma GCC poison qv_call qv_jump qv_site
#endif
