// Span decoding: a hand-written lifted function over its real encoded words
// names only some of its addresses; after decoding, the others run on the
// executor up to the next named case.
//
//   012340  moveq   #0,d0
//   012342  move.w  (a0)+,d2      ; not named
//   012344  add.w   d2,d0         ; not named
//   012346  dbra    d1,$012342
//   01234A  rts
#include "tests/exec68k/x68_test.h"

extern const qv_fn_desc master_data_stretches_fns[];
extern const uint32_t master_data_stretches_fns_n;

namespace span_test {

namespace {

using namespace enc;

std::vector<uint32_t> g_entered;   // the addresses the hand-written function was entered at

template <qv_rt* RT>
uint32_t span_sum(uint32_t pc);
template <qv_rt* RT>
uint32_t span_body(uint32_t pc) {
    QV_BEGIN(*RT, 0x012340)
    QV_AT(0x012340) SET_D(0, qv_moveq(c, 0));
    loop:
        c.budget--;   // 012342
        SET_DW(2, qv_move<uint16_t>(c, qv_rd<uint16_t>(rt, A(0))));
        SET_A(0, A(0) + 2);
        c.budget--;   // 012344
        SET_DW(0, qv_add<uint16_t>(c, DW(2), DW(0)));
    QV_AT(0x012346) if (qv_dbcc(c, QV_CC_F, 1)) { QV_CHECK(); goto loop; }
    QV_AT(0x01234A) QV_RTS(0x01234A);
    QV_END(span_sum<RT>)
}
template <qv_rt* RT>
uint32_t span_sum(uint32_t pc) {
    g_entered.push_back(pc);
    return span_body<RT>(pc);
}
const uint32_t span_cases[] = {0x012340, 0x012346, 0x01234A};
template <qv_rt* RT>
const qv_fn_desc span_desc[] = {{"span_sum", 0x012340, 0x01234A, 5, span_sum<RT>, span_cases, 3}};

constexpr uint32_t LIST = 0x100400;

void put_program(int cpu) {
    W w = cat(moveq(0, 0), move('w', post(0), dn(2)));
    w = cat(w, add_to_d('w', dn(2), 0));
    w = cat(w, dbcc(QV_CC_F, 1, -6));
    w.push_back(RTS);
    EXPECT_EQ(x68t_put(0x012340, w, cpu), 0x01234Cu);
}

struct SpanCase {
    qv_rt* rt;
    int cpu;
};

class SpanDecoding : public ::testing::TestWithParam<SpanCase> {
protected:
    qv_rt& rt() { return *GetParam().rt; }
    int cpu() { return GetParam().cpu; }
    void SetUp() override {
        x68t_fresh();
        g_entered.clear();
        put_program(cpu());
        for (uint32_t i = 0; i < 3; i++) hx_poke(cpu(), LIST + 2 * i, 2, 10 * (i + 1));
    }
    hx_result run(uint32_t at, int32_t* units) {
        qv_cpu& c = *rt().cpu;
        qv_set_a(c, 0, LIST);
        qv_set_d<uint32_t>(c, 1, uint32_t(2));
        qv_set_d<uint32_t>(c, 0, uint32_t(0));
        int32_t b0 = c.budget;
        hx_result r = hx_run(rt(), at, {.on_yield = {}, .sp = 0x10F000});
        *units = r.returned ? int32_t(r.insns) + 1 : b0 + hx_opts{}.per_slice * r.slices - c.budget;
        return r;
    }
};

TEST_P(SpanDecoding, AnUnnamedAddressRunsOnTheExecutorUpToTheNextCase) {
    const qv_fn_desc* d = rt().board_cpu == BOARD_MASTER ? span_desc<&qvm_rt> : span_desc<&qvs_rt>;
    ASSERT_TRUE(hx_register(rt(), d, 1));
    ASSERT_TRUE(qv_decode_spans(rt()));
    EXPECT_NE(qv_lookup(rt(), 0x012342), nullptr);
    EXPECT_NE(qv_lookup(rt(), 0x012344), nullptr);
    EXPECT_EQ(qv_lookup(rt(), 0x012348), nullptr) << "inside dbra's words";

    // From the entry: the hand-written code only.
    int32_t units;
    hx_result r = run(0x012340, &units);
    ASSERT_TRUE(r.returned);
    EXPECT_TRUE(r.balanced);
    EXPECT_EQ(qv_d<uint16_t>(*rt().cpu, 0), 60);
    EXPECT_EQ(units, 1 + 1 + 3 * 3 + 1);
    EXPECT_EQ(g_entered, std::vector<uint32_t>{0x012340});

    // From 0x012342: move.w and add.w on the executor, then the case at 0x012346.
    g_entered.clear();
    r = run(0x012342, &units);
    ASSERT_TRUE(r.returned);
    EXPECT_TRUE(r.balanced);
    EXPECT_EQ(qv_d<uint16_t>(*rt().cpu, 0), 60);
    EXPECT_EQ(units, 1 + 3 * 3 + 1);
    EXPECT_EQ(g_entered, std::vector<uint32_t>{0x012346});

    // From 0x012344: d2 as left by the last run (30) is added first.
    g_entered.clear();
    r = run(0x012344, &units);
    ASSERT_TRUE(r.returned);
    EXPECT_EQ(qv_d<uint16_t>(*rt().cpu, 0), 30 + 10 + 20);
    EXPECT_EQ(g_entered, std::vector<uint32_t>{0x012346});
    EXPECT_TRUE(x68t_traps.empty());
}

TEST_P(SpanDecoding, AWrongCountKeepsOnlyTheNamedCasesAndSaysSo) {
    static qv_fn_desc wrong[1];   // the same function with a count of 6
    wrong[0] = rt().board_cpu == BOARD_MASTER ? span_desc<&qvm_rt>[0] : span_desc<&qvs_rt>[0];
    wrong[0].insns = 6;
    ASSERT_TRUE(hx_register(rt(), wrong, 1));
    testing::internal::CaptureStderr();
    qv_decode_spans(rt());
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("span_sum"), std::string::npos) << err;
    EXPECT_NE(err.find(" 5 "), std::string::npos) << err;
    EXPECT_NE(err.find(" 6"), std::string::npos) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1);
    EXPECT_EQ(qv_lookup(rt(), 0x012342), nullptr);
    EXPECT_EQ(rt().pc_table.size(), 2u + 3u) << "the driver's two and the three cases";

    int32_t units;
    hx_result r = run(0x012342, &units);
    EXPECT_FALSE(r.returned);
    EXPECT_EQ(r.fatal, 5);
    ASSERT_EQ(x68t_traps.size(), 1u);
    EXPECT_EQ(x68t_traps[0].text, X68T_NOINSN);
    EXPECT_EQ(x68t_traps[0].to, 0x012342u);
}

TEST_P(SpanDecoding, WithoutDecodingNothingChanges) {
    const qv_fn_desc* d = rt().board_cpu == BOARD_MASTER ? span_desc<&qvm_rt> : span_desc<&qvs_rt>;
    ASSERT_TRUE(hx_register(rt(), d, 1));
    EXPECT_EQ(qv_lookup(rt(), 0x012342), nullptr);
    EXPECT_EQ(rt().pc_table.size(), 5u);
}

INSTANTIATE_TEST_SUITE_P(BothCpus, SpanDecoding,
                         ::testing::Values(SpanCase{&qvm_rt, BOARD_MASTER}, SpanCase{&qvs_rt, BOARD_SLAVE}),
                         [](const auto& info) { return info.param.cpu == BOARD_MASTER ? "master" : "slave"; });

// A table inside the span, skipped by a branch:
//   012400  moveq   #1,d0
//   012402  bra.s   $012408
//   012404  dc.l    0             ; not an instruction
//   012408  addq.w  #1,d0
//   01240A  rts
uint32_t table_fn(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x012400)
    QV_AT(0x012400) SET_D(0, qv_moveq(c, 1));
        c.budget--;   // 012402
        goto after;
    after:
        c.budget--;   // 012408
        SET_DW(0, qv_add<uint16_t>(c, 1, DW(0)));
    QV_AT(0x01240A) QV_RTS(0x01240A);
    QV_END(table_fn)
}
const uint32_t table_cases[] = {0x012400, 0x01240A};
const qv_fn_desc table_desc[] = {{"table_fn", 0x012400, 0x01240A, 4, table_fn, table_cases, 2}};

TEST(SpanDecodingTables, ATableSkippedByABranchHoldsNoAddresses) {
    x68t_fresh();
    x68t_put(0x012400, cat(cat(moveq(0, 1), bcc(0, 4, 's')), cat({0, 0}, cat(addq('w', 1, dn(0)), {RTS}))));
    ASSERT_TRUE(hx_register(qvm_rt, table_desc, 1));
    testing::internal::CaptureStderr();
    ASSERT_TRUE(qv_decode_spans(qvm_rt));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_NE(qv_lookup(qvm_rt, 0x012402), nullptr);
    EXPECT_NE(qv_lookup(qvm_rt, 0x012408), nullptr);
    EXPECT_EQ(qv_lookup(qvm_rt, 0x012404), nullptr);
    qv_set_d<uint32_t>(qvm_cpu, 0, 0x10000);
    hx_result r = hx_run(qvm_rt, 0x012402, {.on_yield = {}, .sp = 0x10F000});
    ASSERT_TRUE(r.returned);
    EXPECT_TRUE(r.balanced);
    EXPECT_EQ(r.insns, 3);
    EXPECT_EQ(qv_d(qvm_cpu, 0), 0x10001u);
}

// Interleaved functions: a routine in the middle of another's span, whose
// second stretch lies further on (no bra jumps over the routine).
//   012700  outer:  moveq   #1,d0
//   012702          bne.s   $01270A
//   012704          rts                 ; not named
//   012706  inner:  moveq   #2,d1
//   012708          rts
//   01270A          addq.w  #1,d0       ; outer's second stretch
//   01270C          rts
uint32_t outer_fn(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x012700)
    QV_AT(0x012700) SET_D(0, qv_moveq(c, 1));
    QV_AT(0x012702) if (qv_cond(c, QV_CC_NE)) goto L_0x01270A;
        c.budget--;   // 012704
        QV_RTS(0x012704);
    QV_AT(0x01270A) SET_DW(0, qv_add<uint16_t>(c, 1, DW(0)));
    QV_AT(0x01270C) QV_RTS(0x01270C);
    QV_END(outer_fn)
}
uint32_t inner_fn(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x012706)
    QV_AT(0x012706) SET_D(1, qv_moveq(c, 2));
    QV_AT(0x012708) QV_RTS(0x012708);
    QV_END(inner_fn)
}
const uint32_t outer_cases[] = {0x012700, 0x012702, 0x01270A, 0x01270C};
const uint32_t inner_cases[] = {0x012706, 0x012708};
// The outer routine's count is each case's own (5 fits, 6 is wrong).
qv_fn_desc interleaved[] = {
    {"outer_fn", 0x012700, 0x01270C, 5, outer_fn, outer_cases, 4},
    {"inner_fn", 0x012706, 0x012708, 2, inner_fn, inner_cases, 2},
};

TEST(SpanDecodingInterleaved, OtherFunctionsCodeIsSkippedAndOnlyAWrongOwnCountIsReported) {
    for (uint32_t outer_count : {5u, 6u}) {
        SCOPED_TRACE(outer_count);
        const bool wrong = outer_count != 5;
        x68t_fresh();
        W w = cat(cat(moveq(0, 1), bcc(QV_CC_NE, 6, 's')), {RTS});
        w = cat(cat(w, moveq(1, 2)), {RTS});
        w = cat(cat(w, addq('w', 1, dn(0))), {RTS});
        ASSERT_EQ(x68t_put(0x012700, w), 0x01270Eu);
        interleaved[0].insns = outer_count;
        ASSERT_TRUE(hx_register(qvm_rt, interleaved, 2));
        testing::internal::CaptureStderr();
        qv_decode_spans(qvm_rt);
        std::string err = testing::internal::GetCapturedStderr();
        if (!wrong) {
            EXPECT_EQ(err, "");
            EXPECT_NE(qv_lookup(qvm_rt, 0x012704), nullptr) << "the unnamed rts is served";
            qv_set_d(qvm_cpu, 0, 0u);
            hx_result r = hx_run(qvm_rt, 0x012704, {.on_yield = {}, .sp = 0x10F000});
            EXPECT_TRUE(r.returned);
            EXPECT_TRUE(r.balanced);
            EXPECT_EQ(r.insns, 1);
        } else {
            EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
            EXPECT_NE(err.find("outer_fn (012700-01270C) decodes to 5 instructions where it has 6"), std::string::npos)
                << err;
            EXPECT_EQ(qv_lookup(qvm_rt, 0x012704), nullptr);
        }
        EXPECT_EQ(qv_lookup(qvm_rt, 0x012706), &inner_fn);
        hx_result r = hx_run(qvm_rt, 0x012700, {.on_yield = {}, .sp = 0x10F000});
        EXPECT_TRUE(r.returned);
        EXPECT_EQ(r.insns, 4);
        EXPECT_EQ(qv_d(qvm_cpu, 0), 2u);
    }
}

// Data between a routine inside the span and the outer routine's next case:
// the ROM's own reading goes on where the inner routine's rts ends and reads
// the data as an instruction; the reading that goes on at the next case after
// other code fits, and a wrong count is told from the reading nearest to it.
//   012A00  outer:  moveq   #1,d0
//   012A02          beq.s   $012A0C
//   012A04  inner:  moveq   #2,d1
//   012A06          rts
//   012A08          dc.l    0            ; reads as ori.b #0,d0
//   012A0C          addq.w  #1,d0        ; outer's second stretch
//   012A0E          rts
uint32_t gap_outer_fn(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x012A00)
    QV_AT(0x012A00) SET_D(0, qv_moveq(c, 1));
    QV_AT(0x012A02) QV_BCC(qv_cond(c, QV_CC_EQ), 0x012A02, 0x012A0C);
    QV_AT(0x012A0C) SET_DW(0, qv_add<uint16_t>(c, 1, DW(0)));
    QV_AT(0x012A0E) QV_RTS(0x012A0E);
    QV_END(gap_outer_fn)
}
uint32_t gap_inner_fn(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x012A04)
    QV_AT(0x012A04) SET_D(1, qv_moveq(c, 2));
    QV_AT(0x012A06) QV_RTS(0x012A06);
    QV_END(gap_inner_fn)
}
const uint32_t gap_outer_cases[] = {0x012A00, 0x012A02, 0x012A0C, 0x012A0E};
const uint32_t gap_inner_cases[] = {0x012A04, 0x012A06};
// The outer routine's count is each case's own.
qv_fn_desc gap_descs[] = {
    {"gap_outer_fn", 0x012A00, 0x012A0E, 4, gap_outer_fn, gap_outer_cases, 4},
    {"gap_inner_fn", 0x012A04, 0x012A06, 2, gap_inner_fn, gap_inner_cases, 2},
};

TEST(SpanDecodingInterleaved, DataAfterAnInnerRoutineIsNoneOfTheOuterOnesInstructions) {
    using namespace enc;
    struct count_case {
        uint32_t outer_count;
        const char* line;   // empty: it fits
    };
    const count_case cases[] = {
        {4, ""},
        {3, "[QV] kbrd-master: gap_outer_fn (012A00-012A0E) decodes to 4 instructions where it has 3; only its named "
            "addresses are served\n"},
    };
    for (const count_case& cc : cases) {
        SCOPED_TRACE(cc.outer_count);
        x68t_fresh();
        W w = cat(cat(moveq(0, 1), bcc(QV_CC_EQ, 8, 's')), cat(moveq(1, 2), {RTS}));
        w = cat(cat(w, {0, 0}), cat(addq('w', 1, dn(0)), {RTS}));
        ASSERT_EQ(x68t_put(0x012A00, w), 0x012A10u);
        gap_descs[0].insns = cc.outer_count;
        ASSERT_TRUE(hx_register(qvm_rt, gap_descs, 2));
        testing::internal::CaptureStderr();
        qv_decode_spans(qvm_rt);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), cc.line);
        EXPECT_EQ(qv_lookup(qvm_rt, 0x012A08), nullptr) << "the data is never enterable";
        EXPECT_EQ(qv_lookup(qvm_rt, 0x012A04), &gap_inner_fn);
    }
}

// A slave routine whose translation chose other forms than the ROM holds:
// the translation's cases 00458E and 004592 are no instruction starts of the
// ROM below, whose own instructions start at 00458A and 004590.
//   translation                     ROM
//   004588  d0 = 0     (6 bytes)    004588  moveq   #0,d0
//   00458E  d1 = 1     (4 bytes)    00458A  move.l  #1,d1
//   004592  d2 = 2     (4 bytes)    004590  move.l  #2,d2
//   004596  d3 = 3                  004596  move.w  #3,d3
//   00459A  rts                     00459A  rts
std::vector<uint32_t> g_clear_entered;
uint32_t clear_body(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x004588)
    QV_AT(0x004588) SET_D(0, qv_moveq(c, 0));
    QV_AT(0x00458E) SET_D(1, qv_move<uint32_t>(c, 1));
    QV_AT(0x004592) SET_D(2, qv_move<uint32_t>(c, 2));
    QV_AT(0x004596) SET_DW(3, qv_move<uint16_t>(c, 3));
    QV_AT(0x00459A) QV_RTS(0x00459A);
    QV_END(clear_body)
}
uint32_t clear_fn(uint32_t pc) {
    g_clear_entered.push_back(pc);
    return clear_body(pc);
}
const uint32_t clear_cases[] = {0x004588, 0x00458E, 0x004592, 0x004596, 0x00459A};
const qv_fn_desc clear_desc[] = {{"slave_clear_106210", 0x004588, 0x00459A, 5, clear_fn, clear_cases, 5}};
// The same routine with two words of ROM data run as code below its entry.
const uint32_t clear_low_cases[] = {0x004584, 0x004588, 0x00458E, 0x004592, 0x004596, 0x00459A};
const qv_fn_desc clear_low_desc[] = {{"slave_clear_106210", 0x004588, 0x00459A, 6, clear_fn, clear_low_cases, 6}};

enc::W clear_rom() {
    using namespace enc;
    W w = cat(moveq(0, 0), move('l', imm('l', 1), dn(1)));
    w = cat(w, move('l', imm('l', 2), dn(2)));
    w = cat(w, move('w', imm('w', 3), dn(3)));
    w.push_back(RTS);
    return w;
}

// Each span that does not fit says in its one line what differs.
TEST(SpanDecodingLines, EachLineSaysWhatDiffers) {
    const std::string head = "[QV] kbrd-slave: slave_clear_106210 (004588-00459A) decodes to ";
    const std::string served = "; only its named addresses are served\n";
    struct line_case {
        const char* what;
        const qv_fn_desc* desc;
        uint32_t at;    // where the words go
        enc::W words;
        std::string line;   // empty: it fits
    };
    const line_case cases[] = {
        {"zeros: ori.b #0,d0 of four bytes", clear_desc, 0x004588, enc::W(10, 0),
         head + "its 5 instructions, but the last of them starts at 004598, not at 00459A" + served},
        {"one-word instructions", clear_desc, 0x004588, enc::W(10, enc::NOP), head + "10 instructions where it has 5" + served},
        {"the ROM's own forms", clear_desc, 0x004588, clear_rom(), ""},
        {"a six-byte word below the entry runs over it", clear_low_desc, 0x004584,
         enc::cat(enc::cat(enc::W{0x0C78, 0, 0}, enc::W{0x0C40, 0, 0x0C40, 0, 0x0C40, 0, 0x0C40, 0}), {enc::RTS}),
         "[QV] kbrd-slave: slave_clear_106210 (004584-00459A) decodes to its 6 instructions, but no instruction starts "
         "at its entry 004588" + served},
    };
    for (const line_case& lc : cases) {
        SCOPED_TRACE(lc.what);
        x68t_fresh();
        x68t_put(lc.at, lc.words, BOARD_SLAVE);
        ASSERT_TRUE(hx_register(qvs_rt, lc.desc, 1));
        testing::internal::CaptureStderr();
        qv_decode_spans(qvs_rt);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), lc.line);
        EXPECT_EQ(qv_lookup(qvs_rt, 0x00458A) != nullptr, lc.line.empty()) << "served only when the decode fits";
    }
}

// Only the entry, the last instruction and the count are asked of the ROM
// here: the chosen forms' other cases stay the lifted function's, and the
// ROM's own instruction starts between them run on the executor up to a case
// that is an instruction start of the decode.
TEST(SpanDecodingLines, ChosenFormsOfOtherLengthsStillFit) {
    x68t_fresh();
    g_clear_entered.clear();
    x68t_put(0x004588, clear_rom(), BOARD_SLAVE);
    ASSERT_TRUE(hx_register(qvs_rt, clear_desc, 1));
    testing::internal::CaptureStderr();
    ASSERT_TRUE(qv_decode_spans(qvs_rt));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(qv_lookup(qvs_rt, 0x00458E), &clear_fn) << "a case the ROM does not start an instruction at";
    EXPECT_EQ(qv_lookup(qvs_rt, 0x004592), &clear_fn);
    EXPECT_NE(qv_lookup(qvs_rt, 0x00458A), nullptr);
    EXPECT_NE(qv_lookup(qvs_rt, 0x004590), nullptr);
    EXPECT_NE(qv_lookup(qvs_rt, 0x00458A), &clear_fn);
    EXPECT_EQ(qv_lookup(qvs_rt, 0x00458C), nullptr) << "inside move.l's words";

    // From the ROM's 00458A: both move.l on the executor, then the case at 004596.
    hx_result r = hx_run(qvs_rt, 0x00458A, {.on_yield = {}, .sp = 0x10F000});
    ASSERT_TRUE(r.returned);
    EXPECT_TRUE(r.balanced);
    EXPECT_EQ(r.insns, 4);
    EXPECT_EQ(qv_d(qvs_cpu, 1), 1u);
    EXPECT_EQ(qv_d(qvs_cpu, 2), 2u);
    EXPECT_EQ(qv_d<uint16_t>(qvs_cpu, 3), 3u);
    EXPECT_EQ(g_clear_entered, std::vector<uint32_t>{0x004596});
    // From the entry: the lifted code alone.
    g_clear_entered.clear();
    r = hx_run(qvs_rt, 0x004588, {.on_yield = {}, .sp = 0x10F000});
    ASSERT_TRUE(r.returned);
    EXPECT_EQ(r.insns, 5);
    EXPECT_EQ(g_clear_entered, std::vector<uint32_t>{0x004588});
    EXPECT_TRUE(x68t_traps.empty());
}

// A ROM table that stands between the routine's code, named in its
// descriptor: its words are skipped by the decode whatever they hold, and none
// is enterable.
//   012800  moveq   #1,d0
//   012802  beq.s   $01280E
//   012804  rts
//   012806  8 bytes of table
//   01280E  addq.w  #1,d0
//   012810  rts
uint32_t tabled_fn(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x012800)
    QV_AT(0x012800) SET_D(0, qv_moveq(c, 1));
    QV_AT(0x012802) QV_BCC(qv_cond(c, QV_CC_EQ), 0x012802, 0x01280E);
    QV_AT(0x012804) QV_RTS(0x012804);
    QV_AT(0x01280E) SET_DW(0, qv_add<uint16_t>(c, 1, DW(0)));
    QV_AT(0x012810) QV_RTS(0x012810);
    QV_END(tabled_fn)
}
const uint32_t tabled_cases[] = {0x012800, 0x012802, 0x012804, 0x01280E, 0x012810};
const qv_rom_table tabled_tables[] = {{0x012806, 0x01280D}};
const qv_fn_desc tabled_desc[] = {{"tabled_fn", 0x012800, 0x012810, 5, tabled_fn, tabled_cases, 5, nullptr, tabled_tables, 1}};
const qv_fn_desc untabled_desc[] = {{"tabled_fn", 0x012800, 0x012810, 5, tabled_fn, tabled_cases, 5}};

TEST(SpanDecodingTables, ANamedTableIsSkippedWhateverItHolds) {
    using namespace enc;
    const W tables[] = {{0, 0, 0, 0}, {RTS, 0xFFFF, 0x4AFC, 0x1234}, {0x0C79, 0, 0, 0}, {0x2A3C, 0x4E75, 0x6000, 0xFFF8}};
    for (const W& t : tables) {
        for (bool named : {true, false}) {
            SCOPED_TRACE(testing::Message() << std::hex << t[0] << (named ? " named" : " not named"));
            x68t_fresh();
            W w = cat(cat(moveq(0, 1), bcc(QV_CC_EQ, 10, 's')), {RTS});
            w = cat(cat(w, t), cat(addq('w', 1, dn(0)), {RTS}));
            ASSERT_EQ(x68t_put(0x012800, w), 0x012812u);
            ASSERT_TRUE(hx_register(qvm_rt, named ? tabled_desc : untabled_desc, 1));
            testing::internal::CaptureStderr();
            qv_decode_spans(qvm_rt);
            std::string err = testing::internal::GetCapturedStderr();
            if (named) {
                EXPECT_EQ(err, "");
                for (uint32_t a = 0x012806; a < 0x01280E; a += 2) EXPECT_EQ(qv_lookup(qvm_rt, a), nullptr) << a;
            } else {
                EXPECT_NE(err.find("tabled_fn (012800-012810) decodes to"), std::string::npos) << err;
            }
        }
    }
}

TEST(SpanDecodingStretches, DecodedAddressesOfAStretchBecomeEnterable) {
    x68t_fresh();
    ASSERT_TRUE(hx_register(qvm_rt, master_data_stretches_fns, master_data_stretches_fns_n));
    // 0x032f86-0x032f92: seven one-word instructions.
    for (uint32_t a = 0x032f86; a <= 0x032f92; a += 2) x68t_put(a, {0x8602});   // or.b d2,d3
    EXPECT_EQ(qv_lookup(qvm_rt, 0x032f8a), nullptr);
    testing::internal::CaptureStderr();
    ASSERT_TRUE(qv_decode_spans(qvm_rt));
    std::string err = testing::internal::GetCapturedStderr();   // other rows have no words: mismatches
    EXPECT_NE(qv_lookup(qvm_rt, 0x032f8a), nullptr);
    int32_t b0 = qvm_cpu.budget;
    hx_result r = hx_run(qvm_rt, 0x032f8a, {.on_yield = {}, .sp = 0x10F000});
    EXPECT_EQ(r.fatal, 5);
    EXPECT_EQ(b0 + hx_opts{}.per_slice - qvm_cpu.budget, 1 + 5);
    ASSERT_EQ(x68t_traps.size(), 1u);
    EXPECT_EQ(x68t_traps[0].from, 0x032f86u);
    EXPECT_EQ(x68t_traps[0].to, 0x032f94u);
    EXPECT_EQ(x68t_traps[0].text, X68T_FELL);
}

}  // namespace

}  // namespace span_test
