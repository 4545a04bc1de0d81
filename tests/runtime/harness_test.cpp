// The harness's tools on both CPUs, each shown catching a real fault: the
// call checker (order, registers, stack arguments), stubbing a list but the
// routines that run for real, memory watches, and interrupts taken from a
// test. The routines are synthetic, one template body per CPU:
//
//   020000  move.w  (a0),d0          ; caller
//   020002  moveq   #1,d1
//   020004  jsr     $020100          ; (variant 1: $020200 first, $020100 second)
//   02000A  move.w  2(a0),d0
//   02000E  moveq   #2,d1            ; (variant 2: moveq #1,d1)
//   020010  move.l  a0,-(a7)         ; a stack argument
//   020012  jsr     $020200
//   020018  addq.l  #4,a7
//   02001A  move.w  d0,4(a0)
//   02001E  rts
//
//   020100  addq.w  #1,$100200       ; counter
//   020106  rts
//
//   020200  move.w  #$BEEF,d0        ; result
//   020204  rts
//
//   020300  move.w  d0,d1            ; lookup: (a0) = the word of entry d0
//   020302  add.w   d1,d1            ; (variant 1: tst.w d1, the index not doubled)
//   020304  lea     $040000,a1
//   02030A  move.w  0(a1,d1.w),d2
//   02030E  move.w  d2,(a0)
//   020310  rts
//
//   020400  addq.w  #1,$100400       ; interrupt handler
//   020406  moveq   #2,d7
//   020408  dbra    d7,$020408       ; three passes
//   02040C  rte                      ; (variant 1: rts)
#include <gtest/gtest.h>

#include <string>

#include "cpu68k/qv_kit.h"
#include "tests/harness.h"

extern const qv_fn_desc master_main_record_fns[];
extern const uint32_t master_main_record_fns_n;

namespace harness_test {

namespace {

constexpr uint32_t SP = 0x10F000, RECORD = 0x100300, COUNTER = 0x100200, TABLE = 0x040000, IRQ_COUNT = 0x100400;

template <qv_rt* RT, int V>
uint32_t hx_caller(uint32_t pc) {
    constexpr uint32_t first = V == 1 ? 0x020200 : 0x020100, second = V == 1 ? 0x020100 : 0x020200;
    QV_BEGIN(*RT, 0x020000)
    QV_AT(0x020000) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0))));
    QV_AT(0x020002) SET_D(1, qv_moveq(c, 1));
    QV_AT(0x020004) QV_JSR(0x020004, 0x02000A, first);
    QV_AT(0x02000A) SET_DW(0, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0) + 2)));
    QV_AT(0x02000E) SET_D(1, qv_moveq(c, V == 2 ? 1 : 2));
    QV_AT(0x020010) SET_A(7, A(7) - 4); qv_wr<uint32_t>(rt, A(7), qv_move<uint32_t>(c, A(0)));
    QV_AT(0x020012) QV_JSR(0x020012, 0x020018, second);
    QV_AT(0x020018) SET_A(7, A(7) + 4);
    QV_AT(0x02001A) qv_wr<uint16_t>(rt, A(0) + 4, qv_move<uint16_t>(c, DW(0)));
    QV_AT(0x02001E) QV_RTS(0x02001E);
    QV_END((hx_caller<RT, V>))
}

template <qv_rt* RT>
uint32_t hx_counter(uint32_t pc) {
    QV_BEGIN(*RT, 0x020100)
    QV_AT(0x020100) qv_addi_at<uint16_t>(rt, 1, COUNTER);
    QV_AT(0x020106) QV_RTS(0x020106);
    QV_END(hx_counter<RT>)
}

template <qv_rt* RT>
uint32_t hx_result_word(uint32_t pc) {
    QV_BEGIN(*RT, 0x020200)
    QV_AT(0x020200) SET_DW(0, qv_move<uint16_t>(c, 0xBEEF));
    QV_AT(0x020204) QV_RTS(0x020204);
    QV_END(hx_result_word<RT>)
}

template <qv_rt* RT, int V>
uint32_t hx_lookup(uint32_t pc) {
    QV_BEGIN(*RT, 0x020300)
    QV_AT(0x020300) SET_DW(1, qv_move<uint16_t>(c, DW(0)));
    QV_AT(0x020302) if (V == 1) qv_tst<uint16_t>(c, DW(1)); else SET_DW(1, qv_add<uint16_t>(c, DW(1), DW(1)));
    QV_AT(0x020304) SET_A(1, TABLE);
    QV_AT(0x02030A) SET_DW(2, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, qv_ea_idx(A(1), 0, D(1), true))));
    QV_AT(0x02030E) qv_wr<uint16_t>(rt, A(0), qv_move<uint16_t>(c, DW(2)));
    QV_AT(0x020310) QV_RTS(0x020310);
    QV_END((hx_lookup<RT, V>))
}

template <qv_rt* RT, int V>
uint32_t hx_handler(uint32_t pc) {
    QV_BEGIN(*RT, 0x020400)
    QV_AT(0x020400) qv_addi_at<uint16_t>(rt, 1, IRQ_COUNT);
    QV_AT(0x020406) SET_D(7, qv_moveq(c, 2));
    QV_AT(0x020408) QV_DBCC(QV_CC_F, 7, 0x020408, 0x020408);
    QV_AT(0x02040C) if (V == 1) QV_RTS(0x02040C); QV_RTE();
    QV_END((hx_handler<RT, V>))
}

const uint32_t caller_cases[] = {0x020000, 0x020002, 0x020004, 0x02000A, 0x02000E,
                                 0x020010, 0x020012, 0x020018, 0x02001A, 0x02001E};
const uint32_t counter_cases[] = {0x020100, 0x020106};
const uint32_t result_cases[] = {0x020200, 0x020204};
const uint32_t lookup_cases[] = {0x020300, 0x020302, 0x020304, 0x02030A, 0x02030E, 0x020310};
const uint32_t handler_cases[] = {0x020400, 0x020406, 0x020408, 0x02040C};

// One "file" per CPU and variant: the caller and its two callees, the
// lookup and the handler.
template <qv_rt* RT, int V>
const qv_fn_desc file_fns[] = {
    {"hx_caller", 0x020000, 0x02001E, 10, hx_caller<RT, V>, caller_cases, std::size(caller_cases)},
    {"hx_counter", 0x020100, 0x020106, 2, hx_counter<RT>, counter_cases, std::size(counter_cases)},
    {"hx_result_word", 0x020200, 0x020204, 2, hx_result_word<RT>, result_cases, std::size(result_cases)},
    {"hx_lookup", 0x020300, 0x020310, 6, hx_lookup<RT, V>, lookup_cases, std::size(lookup_cases)},
    {"hx_handler", 0x020400, 0x02040C, 4, hx_handler<RT, V>, handler_cases, std::size(handler_cases)},
};
constexpr uint32_t FILE_N = 5;

struct cpu_case {
    const char* name;
    qv_rt* rt;
    const qv_fn_desc* fns[3];   // variants 0 (right), 1, 2
};
const cpu_case cpus[] = {
    {"master", &qvm_rt, {file_fns<&qvm_rt, 0>, file_fns<&qvm_rt, 1>, file_fns<&qvm_rt, 2>}},
    {"slave", &qvs_rt, {file_fns<&qvs_rt, 0>, file_fns<&qvs_rt, 1>, file_fns<&qvs_rt, 2>}},
};

class Harness : public ::testing::TestWithParam<cpu_case> {
protected:
    qv_rt& rt() { return *GetParam().rt; }
    qv_cpu& cpu() { return *GetParam().rt->cpu; }
    int board() { return GetParam().rt->board_cpu; }
    const qv_fn_desc* fns(int variant) { return GetParam().fns[variant]; }
    void SetUp() override {
        hx_fresh();
        hx_poke(board(), RECORD, 2, 0x1234);
        hx_poke(board(), RECORD + 2, 2, 0x5678);
        for (uint32_t i = 0; i < 16; i++) hx_rom_w16(board(), TABLE + 2 * i, uint16_t(0x1000 + i));
    }
    hx_result run(uint32_t entry) {
        qv_set_a(cpu(), 0, RECORD);
        return hx_run(rt(), entry, {.on_yield = {}, .sp = SP});
    }
};

// The calls the caller must make: the first word in d0 with d1 = 1, then
// the second word with d1 = 2 and the record's address on the stack.
const std::vector<hx_call_want> caller_calls = {
    {0x020100, {{HX_D0, 0x1234, HX_W}, {HX_D1, 1}}},
    {0x020200, {{HX_D0, 0x5678, HX_W}, {HX_D1, 2}, {HX_ARG0, RECORD}, {HX_A7, SP - 4 - 4 - 4}}},
};

TEST_P(Harness, CallCheckerPassesTheRightCallsAndNamesTheFirstWrongOne) {
    ASSERT_TRUE(hx_stub_all(rt(), fns(0), FILE_N, {0x020000}));
    ASSERT_TRUE(run(0x020000).balanced);
    EXPECT_TRUE(hx_calls_match(caller_calls));
    EXPECT_EQ(hx_peek(board(), RECORD + 4, 2), 0x5678u) << "the stub leaves d0";

    struct fault {
        int variant;
        std::vector<std::string> says;   // parts of the failure message
    };
    const fault faults[] = {
        {1, {"calls differ at call 0: a call to 0x020200 where 0x020100 was expected", "  > 0  expected 0x020100",
             "made     0x020200 d0.w=1234 d1=00000001"}},
        {2, {"calls differ at call 1: d1 is 00000001, expected 00000002", "made     0x020200 d0.w=5678 d1=00000001"}},
    };
    for (const fault& f : faults) {
        SCOPED_TRACE(f.variant);
        SetUp();
        ASSERT_TRUE(hx_stub_all(rt(), fns(f.variant), FILE_N, {0x020000}));
        ASSERT_TRUE(run(0x020000).balanced);
        ::testing::AssertionResult r = hx_calls_match(caller_calls);
        ASSERT_FALSE(r);
        for (const std::string& s : f.says) EXPECT_NE(std::string(r.message()).find(s), std::string::npos) << r.message();
    }

    // A missing call, an extra one, and a stack argument.
    SetUp();
    ASSERT_TRUE(hx_stub_all(rt(), fns(0), FILE_N, {0x020000}));
    run(0x020000);
    ::testing::AssertionResult fewer = hx_calls_match({caller_calls[0]});
    EXPECT_NE(std::string(fewer.message()).find("at call 1: more calls than expected"), std::string::npos)
        << fewer.message();
    std::vector<hx_call_want> more = caller_calls;
    more.push_back({0x020100});
    ::testing::AssertionResult missing = hx_calls_match(more);
    EXPECT_NE(std::string(missing.message()).find("at call 2: the calls end before the expected call"),
              std::string::npos)
        << missing.message();
    ::testing::AssertionResult arg = hx_calls_match({caller_calls[0], {0x020200, {{HX_ARG0, RECORD + 2}}}});
    EXPECT_NE(std::string(arg.message()).find("arg0 is 00100300, expected 00100302"), std::string::npos)
        << arg.message();
    // Only the calls to the listed addresses, from a record on.
    EXPECT_TRUE(hx_calls_match({{0x020200, {{HX_D1, 2}}}}, {.from = 0, .only_listed = true}));
    EXPECT_TRUE(hx_calls_match({{0x020200}}, {.from = 1}));
}

TEST_P(Harness, StubAllLeavesOnlyTheListedRoutinesReal) {
    // The caller and the counter real: the counter counts, the other callee
    // is a stub (d0 keeps the second word).
    ASSERT_TRUE(hx_stub_all(rt(), fns(0), FILE_N, {0x020000, 0x020100}));
    ASSERT_TRUE(run(0x020000).balanced);
    EXPECT_TRUE(hx_calls_match({{0x020200}}));
    EXPECT_EQ(hx_peek(board(), COUNTER, 2), 1u);
    EXPECT_EQ(hx_peek(board(), RECORD + 4, 2), 0x5678u);
    // Each routine has only its entry as a stub; the real ones keep every case.
    EXPECT_NE(qv_lookup(rt(), 0x02000A), nullptr);
    EXPECT_NE(qv_lookup(rt(), 0x020106), nullptr);
    EXPECT_EQ(qv_lookup(rt(), 0x020204), nullptr);
    EXPECT_EQ(qv_lookup(rt(), 0x020302), nullptr);

    // All three real: no stub call, the result word written.
    SetUp();
    ASSERT_TRUE(hx_stub_all(rt(), fns(0), FILE_N, {0x020000, 0x020100, 0x020200}));
    ASSERT_TRUE(run(0x020000).balanced);
    EXPECT_TRUE(hx_calls.empty());
    EXPECT_EQ(hx_peek(board(), RECORD + 4, 2), 0xBEEFu);

    // A list of addresses with actions: the stub's action stands in for the
    // routine.
    SetUp();
    ASSERT_TRUE(hx_register(rt(), fns(0), 1));
    hx_stub_all(rt(), {0x020100, 0x020200, 0x020300}, {0x020300},
                {{0x020200, [this] { qv_set_d<uint16_t>(cpu(), 0, 0x4321); }}});
    ASSERT_TRUE(run(0x020000).balanced);
    EXPECT_EQ(hx_peek(board(), RECORD + 4, 2), 0x4321u);
    EXPECT_EQ(hx_calls_to(0x020100), 1);
    EXPECT_EQ(qv_lookup(rt(), 0x020300), nullptr) << "left out of the stubs";
    EXPECT_EQ(hx_writes_at(RECORD + 4), std::vector<uint32_t>{0x4321});
}

TEST_P(Harness, WatchesSeeTheReadsAndWritesOfARoutine) {
    struct seen {
        std::vector<hx_access> reads, writes;
    };
    for (int variant : {0, 1}) {
        SCOPED_TRACE(variant);
        SetUp();
        ASSERT_TRUE(hx_register(rt(), fns(variant), FILE_N));
        seen s;
        seen* ctx = &s;   // a context pointer: no global
        hx_watch(rt(), HX_READS, TABLE, TABLE + 0x100, [ctx](const hx_access& a) { ctx->reads.push_back(a); });
        int w = hx_watch(rt(), HX_WRITES, 0x100000, SP - 0x100, [ctx](const hx_access& a) { ctx->writes.push_back(a); });
        qv_set_d(cpu(), 0, 4u);
        ASSERT_TRUE(run(0x020300).balanced);
        // Entry 4 is the word at +8; the faulty variant reads +4.
        ASSERT_EQ(s.reads.size(), 1u);
        EXPECT_EQ(s.reads[0].cpu, board());
        EXPECT_FALSE(s.reads[0].write);
        EXPECT_EQ(s.reads[0].size, 2);
        ASSERT_EQ(s.writes.size(), 1u);
        EXPECT_EQ(s.writes[0].addr, RECORD);
        if (variant == 0) {
            EXPECT_EQ(s.reads[0].addr, TABLE + 8);
            EXPECT_EQ(s.writes[0].value, 0x1004u);
        } else {
            EXPECT_EQ(s.reads[0].addr, TABLE + 4) << "the watch shows the index not doubled";
            EXPECT_EQ(s.writes[0].value, 0x1002u);
        }
        // Removed, the write watch sees nothing more; the read watch goes on.
        hx_unwatch(w);
        ASSERT_TRUE(run(0x020300).balanced);
        EXPECT_EQ(s.writes.size(), 1u);
        EXPECT_EQ(s.reads.size(), 2u);
    }
    // The other CPU's accesses are not seen.
    SetUp();
    int n = 0;
    hx_watch(rt(), HX_READS | HX_WRITES, 0, 0x1000000, [&n](const hx_access&) { n++; });
    qv_rt& other = &rt() == &qvm_rt ? qvs_rt : qvm_rt;
    ASSERT_TRUE(hx_register(other, other.board_cpu == BOARD_MASTER ? file_fns<&qvm_rt, 0> : file_fns<&qvs_rt, 0>,
                            FILE_N));
    qv_set_a(*other.cpu, 0, RECORD);
    ASSERT_TRUE(hx_run(other, 0x020300, {.on_yield = {}, .sp = SP}).balanced);
    EXPECT_EQ(n, 0);
}

TEST_P(Harness, InterruptsTakenFromTheTestOnTheCpusCoroutine) {
    ASSERT_TRUE(hx_register(rt(), fns(0), FILE_N));
    hx_rom_l(board(), 0x60 + 4 * 3, 0x020400);
    qv_set_a(cpu(), 7, SP);
    cpu().r[QV_MASK] = 0;
    cpu().r[QV_Z] = 1;
    // From the test body: the handler of the level-3 autovector to its rte,
    // yielding at every check on the way.
    int yields = 0;
    hx_result r = hx_take_irq(rt(), 3, {.per_slice = 1, .on_yield = [&](int) { yields++; }});
    EXPECT_TRUE(r.returned);
    EXPECT_TRUE(r.balanced);
    EXPECT_EQ(r.fatal, 0);
    EXPECT_EQ(r.insns, 2 + 3 + 1);
    EXPECT_GE(yields, 2) << "the handler yields at the dbra's loops back";
    EXPECT_EQ(r.slices, yields + 1);
    EXPECT_EQ(hx_peek(board(), IRQ_COUNT, 2), 1u);
    EXPECT_EQ(cpu().irq_count[3], 1);
    EXPECT_EQ(cpu().r[QV_MASK], 0) << "the mask and flags as before the interrupt";
    EXPECT_EQ(cpu().r[QV_Z], 1);
    EXPECT_EQ(qv_a(cpu(), 7), SP);

    // From inside a routine (a stub's action): taken at that point.
    SetUp();
    ASSERT_TRUE(hx_stub_all(rt(), fns(0), FILE_N, {0x020000, 0x020400}, {{0x020100, [this] {
                                EXPECT_EQ(hx_peek(board(), IRQ_COUNT, 2), 0u);
                                qv_take_irq(rt(), 3);
                                EXPECT_EQ(hx_peek(board(), IRQ_COUNT, 2), 1u);
                            }}}));
    hx_rom_l(board(), 0x60 + 4 * 3, 0x020400);
    ASSERT_TRUE(run(0x020000).balanced);
    EXPECT_EQ(hx_peek(board(), IRQ_COUNT, 2), 1u);
    EXPECT_EQ(cpu().irq_count[3], 1);
    EXPECT_TRUE(hx_calls_match({{0x020100}, {0x020200}}));

    // A handler that ends in rts instead of rte stops the program with 6,
    // captured: the test goes on.
    SetUp();
    ASSERT_TRUE(hx_register(rt(), fns(1), FILE_N));
    hx_rom_l(board(), 0x60 + 4 * 5, 0x020400);
    qv_set_a(cpu(), 7, SP);
    ::testing::internal::CaptureStderr();
    r = hx_take_irq(rt(), 5);
    std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(r.returned);
    EXPECT_EQ(r.fatal, 6);
    EXPECT_NE(err.find("irq handler 00020400 ended without rte"), std::string::npos) << err;
}

INSTANTIATE_TEST_SUITE_P(BothCpus, Harness, ::testing::ValuesIn(cpus),
                         [](const ::testing::TestParamInfo<cpu_case>& i) { return std::string(i.param.name); });

// The master's cabinet constants under a watch, with every other routine of
// the master program stubbed: the row of the cabinet's number is read from
// the ROM table and copied, and nothing else of the program runs.
TEST(HarnessOnTranslatedCode, WatchSeesTheCabinetRowReadAndCopied) {
    hx_fresh();
    ASSERT_TRUE(hx_stub_all(qvm_rt, qvm_manifest, qvm_manifest_n, {0x0018B8}));
    EXPECT_EQ(qv_lookup(qvm_rt, 0x00185C), nullptr) << "the view publisher is a stub at its entry only";
    EXPECT_NE(qv_lookup(qvm_rt, 0x001852), nullptr);
    for (uint32_t i = 0; i < 16; i++) hx_rom_w16(BOARD_MASTER, 0x0018E8 + 2 * i, uint16_t(0xC000 + i));
    hx_poke(BOARD_MASTER, 0x900204, 2, 1);
    std::vector<uint32_t> reads;
    std::vector<std::pair<uint32_t, uint32_t>> writes;
    hx_watch(qvm_rt, HX_READS, 0x0018E8, 0x001908, [&](const hx_access& a) { reads.push_back(a.addr); });
    hx_watch(qvm_rt, HX_WRITES, 0x900000, 0x910000, [&](const hx_access& a) { writes.push_back({a.addr, a.value}); });
    hx_run_returning(qvm_rt, 0x0018B8, SP);
    EXPECT_EQ(reads, (std::vector<uint32_t>{0x0018F8, 0x0018FA, 0x0018FC, 0x001900}));
    EXPECT_EQ(writes, (std::vector<std::pair<uint32_t, uint32_t>>{
                          {0x90020E, 0xC008}, {0x900214, 0xC009}, {0x900216, 0xC00A}, {0x900218, 0xC00C}}));
    EXPECT_TRUE(hx_calls.empty());
    // A stubbed routine of the program is seen as a call.
    hx_run_returning(qvm_rt, 0x001852, SP);
    EXPECT_TRUE(hx_calls_match({{0x001852}}));
}

}  // namespace

}  // namespace harness_test
