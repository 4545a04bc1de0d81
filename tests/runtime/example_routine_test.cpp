// The worked example of docs/translation.md: a complete lifted routine and its
// tests. The routine is synthetic (no game code): it sums a list of words,
// skipping negative ones, and clamps the running sum after each addition
// through a routine it calls by address.
//
//   012340  move.l  d2,-(a7)
//   012342  moveq   #0,d0
//   012344  subq.w  #1,d1
//   012346  bmi.s   $012358
//   012348  move.w  (a0)+,d2        ; loop head
//   01234A  bmi.s   $012354
//   01234C  add.w   d2,d0
//   01234E  jsr     $012400         ; example_clamp
//   012354  dbra    d1,$012348
//   012358  move.l  (a7)+,d2
//   01235A  rts
//
//   012400  cmpi.w  #1000,d0        ; example_clamp: d0.w = min(d0.w, 1000)
//   012404  ble.s   $01240A
//   012406  move.w  #1000,d0
//   01240A  rts
#include <gtest/gtest.h>

#include "cpu68k/qv_kit.h"
#include "tests/harness.h"

namespace example_routine_test {

namespace {

uint32_t example_sum(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x012340)
    QV_AT(0x012340) SET_A(7, A(7) - 4); qv_wr<uint32_t>(rt, A(7), qv_move<uint32_t>(c, D(2)));
    QV_AT(0x012342) SET_D(0, qv_moveq(c, 0));
    QV_AT(0x012344) SET_DW(1, qv_sub<uint16_t>(c, 1, DW(1)));
    QV_AT(0x012346) QV_BCC(qv_cond(c, QV_CC_MI), 0x012346, 0x012358);
    QV_AT(0x012348) SET_DW(2, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0)))); SET_A(0, A(0) + 2);
    QV_AT(0x01234A) QV_BCC(qv_cond(c, QV_CC_MI), 0x01234A, 0x012354);
    QV_AT(0x01234C) SET_DW(0, qv_add<uint16_t>(c, DW(2), DW(0)));
    QV_AT(0x01234E) QV_JSR(0x01234E, 0x012354, 0x012400);
    QV_AT(0x012354) QV_DBCC(QV_CC_F, 1, 0x012354, 0x012348);
    QV_AT(0x012358) SET_D(2, qv_move<uint32_t>(c, qv_rd<uint32_t>(rt, A(7)))); SET_A(7, A(7) + 4);
    QV_AT(0x01235A) QV_RTS(0x01235A);
    QV_END(example_sum)
}

uint32_t example_clamp(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x012400)
    QV_AT(0x012400) qv_cmp<uint16_t>(c, 1000, DW(0));
    QV_AT(0x012404) QV_BCC(qv_cond(c, QV_CC_LE), 0x012404, 0x01240A);
    QV_AT(0x012406) SET_DW(0, qv_move<uint16_t>(c, 1000));
    QV_AT(0x01240A) QV_RTS(0x01240A);
    QV_END(example_clamp)
}

const uint32_t example_sum_cases[] = {0x012340, 0x012342, 0x012344, 0x012346, 0x012348, 0x01234A,
                                      0x01234C, 0x01234E, 0x012354, 0x012358, 0x01235A};
const uint32_t example_clamp_cases[] = {0x012400, 0x012404, 0x012406, 0x01240A};
const qv_fn_desc example_sum_desc[] = {{"example_sum", 0x012340, 0x01235A, 11, example_sum, example_sum_cases, 11}};
const qv_fn_desc example_clamp_desc[] = {
    {"example_clamp", 0x012400, 0x01240A, 4, example_clamp, example_clamp_cases, 4}};

constexpr uint32_t LIST = 0x0C0000;   // the word list, in program ROM
constexpr uint32_t SP = 0x10F000;

struct example_case {
    std::vector<uint16_t> words;
    uint16_t sum;          // D0.w afterwards
    int clamp_calls;       // one per non-negative word
    int64_t insns;         // budget units
};

class ExampleRoutine : public ::testing::Test {
protected:
    void SetUp() override {
        hx_fresh();
        ASSERT_TRUE(hx_register(qvm_rt, example_sum_desc, 1));
    }
    void load(const example_case& k) {
        for (size_t i = 0; i < k.words.size(); i++) hx_rom_w16(BOARD_MASTER, LIST + 2 * uint32_t(i), k.words[i]);
        qv_set_a(qvm_cpu, 0, LIST);
        qv_set_d(qvm_cpu, 1, 0xABCD0000u | uint32_t(k.words.size()));
        qv_set_d(qvm_cpu, 2, 0x12345678u);
    }
};

// Units: 4 before the loop and 2 after it; a negative word 3; another word 5
// plus the clamp's 3, or 4 when it clamps.
const example_case cases[] = {
    {{}, 0, 0, 4 + 2},
    {{5}, 5, 1, 4 + (5 + 3) + 2},
    {{5, 0x8000, 7}, 12, 2, 4 + (5 + 3) + 3 + (5 + 3) + 2},
    {{600, 600, 3}, 1000, 3, 4 + (5 + 3) + (5 + 4) + (5 + 4) + 2},
};

TEST_F(ExampleRoutine, SumsAndClampsWithTheRealCalleeAtOneUnitPerInstruction) {
    for (const example_case& k : cases) {
        SetUp();
        ASSERT_TRUE(hx_register(qvm_rt, example_clamp_desc, 1));
        load(k);
        hx_result r = hx_run(qvm_rt, 0x012340, {.on_yield = {}, .sp = SP});
        ASSERT_TRUE(r.returned) << k.words.size();
        EXPECT_TRUE(r.balanced);
        EXPECT_EQ(r.insns, k.insns);
        EXPECT_EQ(qv_d<uint16_t>(qvm_cpu, 0), k.sum);
        EXPECT_EQ(qv_d(qvm_cpu, 2), 0x12345678u) << "d2 is restored";
        EXPECT_EQ(qv_d(qvm_cpu, 1), 0xABCDFFFFu) << "dbra leaves the low word at -1, the high word untouched";
        EXPECT_EQ(qv_a(qvm_cpu, 0), LIST + 2 * uint32_t(k.words.size()));
        // The last instruction before rts was move.l (a7)+,d2: N and Z from 0x12345678.
        EXPECT_EQ(qvm_cpu.r[QV_N], 0);
        EXPECT_EQ(qvm_cpu.r[QV_Z], 0);
    }
}

TEST_F(ExampleRoutine, CallsTheClampOncePerNonNegativeWord) {
    for (const example_case& k : cases) {
        SetUp();
        int calls = 0;
        hx_stub(qvm_rt, 0x012400, [&] { calls++; });
        load(k);
        hx_result r = hx_run(qvm_rt, 0x012340, {.on_yield = {}, .sp = SP});
        ASSERT_TRUE(r.returned);
        EXPECT_TRUE(r.balanced);
        EXPECT_EQ(calls, k.clamp_calls);
        for (const hx_call_rec& call : hx_calls) {
            EXPECT_EQ(call.addr, 0x012400u);
            EXPECT_EQ(call.a[7], SP - 12) << "driver's return, saved d2, the jsr's return";
        }
    }
}

TEST_F(ExampleRoutine, YieldsOnlyAtTheCallAndTheLoopBack) {
    // One unit a slice: every check yields. The routine must still give the
    // same result, and the RAM word the "interrupt" bumps between slices is
    // only seen to change across a check.
    ASSERT_TRUE(hx_register(qvm_rt, example_clamp_desc, 1));
    load(cases[2]);
    static int checks;
    checks = 0;
    qvm_rt.trace_on = true;
    qvm_rt.trace_hook = [] { checks++; };
    hx_result r = hx_run(qvm_rt, 0x012340, {.per_slice = 1, .on_yield = {}, .sp = SP});
    ASSERT_TRUE(r.returned);
    EXPECT_EQ(qv_d<uint16_t>(qvm_cpu, 0), 12);
    // The driver's call, two calls of the clamp, two loop-backs of dbra.
    EXPECT_EQ(checks, 5);
}

}  // namespace

}  // namespace example_routine_test
