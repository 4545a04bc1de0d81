// The records the kit writes at build time, shown on a routine of two copies
// (a template over a descriptor) and a plain function. This file is compiled
// as the translated programs are (CMakeLists.txt), with QV_NOTE_EDGES set to
// a program of its own, which no check of the two programs reads.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "cpu68k/qv_kit.h"
#include "tests/case_check.h"

namespace noted_copies_test {

namespace {

constexpr uint8_t PROGRAM = QV_NOTE_EDGES;
static_assert(PROGRAM != QV_EDGE_MASTER && PROGRAM != QV_EDGE_SLAVE);

struct copy_desc {
    uint32_t entry;
    uint32_t callee;        // the routines each copy calls and jumps to lie here
    bool calls_at_12;       // the copy's instruction at entry + 12 is a call (else a clear)
};
constexpr copy_desc copy_a{0x003000, 0x005000, true};
constexpr copy_desc copy_b{0x003100, 0x005100, false};

// entry + 0 jsr / 6 beq entry / 8 dbf d0,entry + 6 / 12 jsr or clr.l d0 /
// 18 bcs (a jump out) / 22 bra.s entry + 26 / 24 jmp (never reached) /
// 26 nop, running on into the next routine at entry + 28.
template <const copy_desc& K>
uint32_t noted_copy(uint32_t pc) {
    constexpr uint32_t E = K.entry;
    QV_BEGIN(qvm_rt, E)
    QV_ATL(E + 0, l0) QV_JSR(E + 0, E + 6, K.callee);
    QV_ATL(E + 6, l6) QV_BCCL(qv_cond(c, QV_CC_EQ), E + 6, E + 0, l0);
    QV_ATL(E + 8, l8) QV_DBCCL(QV_CC_F, 0, E + 8, E + 6, l6);
    QV_ATL(E + 12, l12) {
        if constexpr (K.calls_at_12)
            QV_JSR(E + 12, E + 18, K.callee + 0x10);
        else
            SET_D(0, 0);
    }
    QV_ATL(E + 18, l18) QV_JMP_CC(qv_cond(c, QV_CC_CS), E + 18, K.callee + 0x20);
    QV_ATL(E + 22, l22) QV_GOTOL(E + 22, E + 26, l26);
    QV_ATL(E + 24, l24) QV_JMP(E + 24, K.callee + 0x30);
    QV_ATL(E + 26, l26) QV_FALL(E + 28);
    QV_END((noted_copy<K>))
}

// 0x3200 bne 0x3206 / 0x3202 dbf d1,0x3200 / 0x3206 clr.l d0 / 0x3208 bra 0x3200:
// the call at 0x3206 is left out at compile time.
constexpr bool plain_calls = false;
uint32_t noted_plain(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x3200)
    QV_AT(0x3200) QV_BCC(qv_cond(c, QV_CC_NE), 0x3200, 0x3206);
    QV_AT(0x3202) QV_DBCC(QV_CC_F, 1, 0x3202, 0x3200);
    QV_AT(0x3206) {
        if constexpr (plain_calls)
            QV_JSR(0x3206, 0x3208, 0x5200);
        else
            SET_D(0, 0);
    }
    QV_AT(0x3208) QV_GOTO(0x3208, 0x3200);
    QV_END(noted_plain)
}

constexpr uint32_t cases_a[] = {0x3000, 0x3006, 0x3008, 0x300C, 0x3012, 0x3016, 0x3018, 0x301A};
constexpr uint32_t cases_b[] = {0x3100, 0x3106, 0x3108, 0x310C, 0x3112, 0x3116, 0x3118, 0x311A};
constexpr uint32_t cases_p[] = {0x3200, 0x3202, 0x3206, 0x3208};
const qv_fn_desc descs[] = {
    {"noted_copy_a", 0x3000, 0x301A, 8, noted_copy<copy_a>, cases_a, 8},
    {"noted_copy_b", 0x3100, 0x311A, 8, noted_copy<copy_b>, cases_b, 8},
    {"noted_plain", 0x3200, 0x3208, 4, noted_plain, cases_p, 4},
};
const qv_desc_list lists[] = {{descs, 3}};

using record = std::tuple<int, uint32_t, uint32_t, uint32_t>;   // kind, function, at, target

std::vector<record> written(qv_edge_span s) {
    std::vector<record> v;
    for (const qv_edge* e = s.begin; e && e != s.end; e++)
        if (e->program == PROGRAM) v.emplace_back(e->kind, e->fn, e->at, e->target);
    std::sort(v.begin(), v.end());
    return v;
}

// Every site of both copies and of the plain function is written, each with
// its own copy's addresses and naming its own copy, reached at run time or
// not; the sites left out at compile time are not.
TEST(NotedCopies, EveryCopyWritesEachOfItsSitesOnce) {
    const std::vector<record> edges = {
        {QV_EDGE_CALL, 0x3000, 0x3000, 0x5000}, {QV_EDGE_CALL, 0x3000, 0x300C, 0x5010},
        {QV_EDGE_CALL, 0x3100, 0x3100, 0x5100},
        {QV_EDGE_JUMP, 0x3000, 0x3012, 0x5020}, {QV_EDGE_JUMP, 0x3000, 0x3018, 0x5030},
        {QV_EDGE_JUMP, 0x3100, 0x3112, 0x5120}, {QV_EDGE_JUMP, 0x3100, 0x3118, 0x5130},
        {QV_EDGE_FALL, 0x3000, 0x301C, 0x301C}, {QV_EDGE_FALL, 0x3100, 0x311C, 0x311C},
    };
    const std::vector<record> branches = {
        {QV_EDGE_BRANCH, 0x3000, 0x3006, 0x3000}, {QV_EDGE_BRANCH, 0x3000, 0x3008, 0x3006},
        {QV_EDGE_BRANCH, 0x3000, 0x3016, 0x301A},
        {QV_EDGE_BRANCH, 0x3100, 0x3106, 0x3100}, {QV_EDGE_BRANCH, 0x3100, 0x3108, 0x3106},
        {QV_EDGE_BRANCH, 0x3100, 0x3116, 0x311A},
        {QV_EDGE_BRANCH, 0x3200, 0x3200, 0x3206}, {QV_EDGE_BRANCH, 0x3200, 0x3202, 0x3200},
        {QV_EDGE_BRANCH, 0x3200, 0x3208, 0x3200},
    };
    EXPECT_EQ(written(qv_edges()), edges);
    EXPECT_EQ(written(qv_branches()), branches);
}

// The check of the records against the function that wrote them passes the
// records as written and names each misplaced one.
TEST(NotedCopies, ARecordOutsideTheCopyThatWroteItIsNamed) {
    size_t noted = 0;
    EXPECT_EQ(qv_note_problems(lists, 1, PROGRAM, qv_edges(), &noted), std::vector<std::string>{});
    EXPECT_EQ(noted, 9u);
    EXPECT_EQ(qv_note_problems(lists, 1, PROGRAM, qv_branches(), &noted), std::vector<std::string>{});
    EXPECT_EQ(noted, 9u);

    struct row {
        qv_edge e;
        const char* problem;
    };
    const row rows[] = {
        // copy b's backward branch written with copy a's addresses
        {{PROGRAM, QV_EDGE_BRANCH, 0x3006, 0x3000, 0x3100},
         "branch at 3006 to 3000 noted by the function at 3100: the site is no instruction of noted_copy_b"},
        // copy b's branch leaving from its own instruction to copy a's
        {{PROGRAM, QV_EDGE_BRANCH, 0x3106, 0x3000, 0x3100},
         "branch at 3106 to 3000 noted by the function at 3100: the target is no instruction of noted_copy_b"},
        // copy b's call written with copy a's address
        {{PROGRAM, QV_EDGE_CALL, 0x3000, 0x5100, 0x3100},
         "call at 3000 to 5100 noted by the function at 3100: the site is no instruction of noted_copy_b"},
        {{PROGRAM, QV_EDGE_JUMP, 0x3112, 0x5120, 0x3000},
         "jump at 3112 to 5120 noted by the function at 3000: the site is no instruction of noted_copy_a"},
        // a run-on from another copy's instruction, and from none
        {{PROGRAM, QV_EDGE_FALL, 0x311C, 0x311C, 0x3000},
         "run-on at 311c to 311c noted by the function at 3000: the instruction before the target is no "
         "instruction of noted_copy_a"},
        {{PROGRAM, QV_EDGE_FALL, 0x3000, 0x3000, 0x3000},
         "run-on at 3000 to 3000 noted by the function at 3000: the instruction before the target is no "
         "instruction of noted_copy_a"},
        {{PROGRAM, QV_EDGE_CALL, 0x3000, 0x5000, 0x3002},
         "call at 3000 to 5000 noted by the function at 3002: no function has its entry there"},
    };
    for (const row& r : rows) {
        const qv_edge one[] = {r.e};
        EXPECT_EQ(qv_note_problems(lists, 1, PROGRAM, {one, one + 1}), std::vector<std::string>{r.problem});
    }
}

}  // namespace

}  // namespace noted_copies_test
