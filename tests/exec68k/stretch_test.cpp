// Lifted functions over ROM data: the rules they follow on synthetic words,
// for the master's two stretches and for rows made up here (RTM, branches,
// calls, invalid words).
#include <set>

#include "tests/case_check.h"
#include "tests/exec68k/x68_test.h"

// Places synthetic 68000 words in ROM, runs the functions registered over those addresses and
// compares budget use, registers and logged traps with values worked out by hand. A fixture
// registers one descriptor table on a fresh board; a test then writes words and input registers,
// and run() calls an entry and turns the result into budget units. Traps collect in the shared log
// x68t_traps, so a test that makes several runs has to reset or clear it in between. Two derived
// fixtures swap the master's table for small ones, with fixed ends and with ends found by
// decoding.
extern const qv_fn_desc master_data_stretches_fns[];
extern const uint32_t master_data_stretches_fns_n;

namespace stretch_test {

namespace {

using namespace enc;

// Both fillers only OR into D3, so any number of them can stand before a check without changing
// the D0 and D1 it compares.
constexpr uint16_t FILL2 = 0x8602;              // or.b d2,d3
const W FILL4 = {0x0003, 0x0001};               // ori.b #1,d3
// D0 is the value tested and D1 the upper bound; the check passes for 0 <= D0.w <= D1.w, both
// taken as signed words.
const W CHK_D0_D1 = chk('w', dn(1), 0);         // chk.w d1,d0

// Writes words for a span: n instructions from first to last, the last one
// next - last bytes long, a chk.w d1,d0 at each CHK address, fillers that
// touch only D3 and the flags elsewhere.
void fill(uint32_t first, uint32_t last, uint32_t n, uint32_t next, std::set<uint32_t> chks = {}) {
    // The ASSERT macros leave only this helper when they fail; the calling test carries on with a
    // partly written span.
    ASSERT_GE(n, 1u);
    // Number of 4-byte fillers needed before last: the n - 1 instructions there take at least 2
    // bytes each, and each spare word widens one of them. With 8 bytes before last and n = 4 this
    // gives 4 - 3 = 1, so one filler is long and two are short.
    uint32_t extra = (last - first) / 2 - (n - 1);
    uint32_t a = first;
    for (uint32_t i = 0; i + 1 < n; i++) {
        if (chks.count(a)) {
            a = x68t_put(a, CHK_D0_D1);
        } else if (extra > 0 && a + 2 < last && !chks.count(a + 2)) {
            // A long filler also covers a + 2, so it is used only if that word is neither last nor
            // a check address; otherwise an expected instruction start would become an operand.
            a = x68t_put(a, FILL4);
            extra--;
        } else {
            a = x68t_put(a, {FILL2});
        }
    }
    // Shows that the count and the byte length agree: the loop has to land on last exactly, with
    // no spare words left over.
    ASSERT_EQ(a, last) << std::hex << first;
    ASSERT_EQ(extra, 0u);
    if (chks.count(last)) {
        // The check is a single word, so a span that ends in one must have next two bytes after
        // last.
        ASSERT_EQ(next - last, 2u);
        x68t_put(last, CHK_D0_D1);
    } else {
        x68t_put(last, next - last == 4 ? FILL4 : W{FILL2});
    }
}

// Linear search by entry. It also finds a descriptor that holds no instructions, which qv_lookup
// does not return.
const qv_fn_desc* desc_at(uint32_t entry) {
    for (uint32_t i = 0; i < master_data_stretches_fns_n; i++)
        if (master_data_stretches_fns[i].entry == entry) return &master_data_stretches_fns[i];
    return nullptr;
}

class DataStretch : public ::testing::Test {
protected:
    void SetUp() override {
        x68t_fresh();
        // Registration comes before any run because entries are found through the runtime's table.
        // Tests that loop over cases call SetUp again by hand, so each case starts with a fresh
        // board and an empty trap log.
        ASSERT_TRUE(hx_register(qvm_rt, master_data_stretches_fns, master_data_stretches_fns_n));
    }
    // Runs entry as a jsr would; returns the budget units used (the driver's jsr included).
    int64_t run(uint32_t entry, hx_result* out = nullptr, hx_opts o = {}) {
        // The stack pointer is fixed here and replaces whatever the caller put in o.sp.
        o.sp = 0x10F000;
        // Read before the run, since the budget already present counts towards what the run may
        // spend.
        int32_t b0 = qvm_cpu.budget;
        hx_result r = hx_run(qvm_rt, entry, o);
        if (out) *out = r;
        if (r.returned) return r.insns + 1;   // the driver parks with the budget at 0
        // Without a return, the use is what was granted minus what is left. Starting from 0 with
        // one slice of 100 and 92 left gives 8: the jsr and seven instructions. The 64-bit casts
        // keep the product from overflowing.
        return int64_t(b0) + int64_t(o.per_slice) * r.slices - qvm_cpu.budget;
    }
};

TEST_F(DataStretch, TheTablesCountsMatchTheirStretches) {
    uint32_t a = 0, b = 0, fa = 0, fb = 0;
    for (uint32_t i = 0; i < master_data_stretches_fns_n; i++) {
        const qv_fn_desc& d = master_data_stretches_fns[i];
        // Entries below this address belong to the first stretch and the rest to the second. A
        // descriptor with no instructions adds to neither the instruction sum nor the function
        // count.
        bool in_a = d.entry < 0x033616;
        (in_a ? a : b) += d.insns;
        (in_a ? fa : fb) += d.insns ? 1 : 0;
    }
    EXPECT_EQ(a, 330u);
    EXPECT_EQ(fa, 27u);
    EXPECT_EQ(b, 24u);
    EXPECT_EQ(fb, 6u);
    // The function without an instruction has no address in the tables.
    EXPECT_EQ(qv_lookup(qvm_rt, 0x0335c2), nullptr);
    EXPECT_NE(qv_lookup(qvm_rt, 0x032f86), nullptr);
    // 0x032f92 is the last instruction of the function entered at 0x032f86, so addresses inside a
    // function can be looked up as well as its entry.
    EXPECT_NE(qv_lookup(qvm_rt, 0x032f92), nullptr);
}

TEST_F(DataStretch, EnteredFromAJsrRunsItsWordsFallsOffAndStopsTheProgram) {
    // Twelve bytes before last hold six instructions, so no long filler is needed and all seven
    // words are or.b d2,d3. D3 becomes 0x100 | 0x41 = 0x141, with the byte operation leaving the
    // upper bits alone.
    fill(0x032f86, 0x032f92, 7, 0x032f94);
    qv_set_d<uint32_t>(qvm_cpu, 2, uint32_t(0x41));
    qv_set_d<uint32_t>(qvm_cpu, 3, uint32_t(0x100));
    hx_result r;
    int64_t units = run(0x032f86, &r);
    EXPECT_FALSE(r.returned);
    EXPECT_EQ(r.fatal, 5);
    EXPECT_EQ(units, 1 + 7);
    ASSERT_EQ(x68t_traps.size(), 1u);
    // A fall-off is logged from the function's entry, not from its last instruction, and to the
    // address after its last word.
    EXPECT_EQ(x68t_traps[0].from, 0x032f86u);
    EXPECT_EQ(x68t_traps[0].to, 0x032f94u);
    EXPECT_EQ(x68t_traps[0].text, X68T_FELL);
    EXPECT_EQ(qv_d(qvm_cpu, 3), 0x141u) << "or.b d2,d3 and ori.b #1,d3 ran";
}

TEST_F(DataStretch, FromAnInterruptEntryItEndsWithoutRteAndStopsWithSix) {
    fill(0x032f86, 0x032f92, 7, 0x032f94);
    // The autovector for level n lies at 0x60 + 4n, here 0x68. The stub at 0x020000 takes the
    // interrupt, so the function is reached through the vector and not by a call.
    hx_rom_l(BOARD_MASTER, 0x60 + 4 * 2, 0x032f86);   // level 2 vector
    hx_stub(qvm_rt, 0x020000, [] { qv_take_irq(qvm_rt, 2); });
    hx_result r;
    run(0x020000, &r);
    EXPECT_FALSE(r.returned);
    // The trap text is the same as after a jsr, but the stop code is 6 instead of 5, which is how
    // the two ways in are told apart.
    EXPECT_EQ(r.fatal, 6);
    ASSERT_EQ(x68t_traps.size(), 1u);
    EXPECT_EQ(x68t_traps[0].text, X68T_FELL);
}

TEST_F(DataStretch, FromTheResetEntryTheProgramStops) {
    fill(0x032f86, 0x032f92, 7, 0x032f94);
    // This test sets A7 and restarts the runtime itself, because run() would enter through the
    // driver's jsr and give the function a frame to return to.
    qv_set_a(qvm_cpu, 7, 0x10F000);
    qv_restart(qvm_rt, 0x032f86);
    testing::internal::CaptureStderr();
    qv_run_slice(qvm_rt, 100);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(qv_stopped(qvm_rt));
    // The program is stopped although the fatal code stays 0, so the message on stderr is what
    // identifies this ending.
    EXPECT_EQ(qv_fatal_code(qvm_rt), 0);
    EXPECT_NE(err.find("the program returned from its entry"), std::string::npos) << err;
    ASSERT_EQ(x68t_traps.size(), 1u);
    EXPECT_EQ(x68t_traps[0].from, 0x032f86u);
}

TEST_F(DataStretch, RunsOnThroughTwoEntriesBeforeASingleFallOff) {
    for (int32_t d0 : {3, -1, 9}) {
        SCOPED_TRACE(d0);
        SetUp();
        // Three adjoining functions, each starting where the one before it ends. The first two
        // have a 4-byte last instruction, and the four checks lie in the middle of their
        // functions.
        fill(0x03314a, 0x03317e, 27, 0x033182, {0x033162});
        fill(0x033182, 0x0331d2, 41, 0x0331d6, {0x0331b6, 0x0331ba, 0x0331be});
        fill(0x0331d6, 0x033206, 25, 0x033208);
        qv_set_d<uint32_t>(qvm_cpu, 0, uint32_t(d0));
        qv_set_d<uint32_t>(qvm_cpu, 1, uint32_t(5));
        hx_result r;
        int64_t units = run(0x03314a, &r);
        EXPECT_EQ(r.fatal, 5);
        // Only the driver's jsr adds to the 93 instructions, so passing from one function into the
        // next costs no budget.
        EXPECT_EQ(units, 1 + 27 + 41 + 25);
        // With D1 = 5, the value 3 passes all four checks, while -1 and 9 fail each of them. A
        // failed check in the middle is logged and execution goes on, so the unit count is the
        // same for all three values.
        size_t chk_traps = (d0 < 0 || d0 > 5) ? 4 : 0;
        ASSERT_EQ(x68t_traps.size(), chk_traps + 1);
        for (size_t i = 0; i < chk_traps; i++) EXPECT_EQ(x68t_traps[i].text, X68T_CHK);
        if (chk_traps) {
            EXPECT_EQ(x68t_traps[0].from, 0x033162u);
            EXPECT_EQ(x68t_traps[3].from, 0x0331beu);
        }
        // The function that finally falls off is the third one, so its entry is reported and not
        // 0x03314a, where the run began.
        EXPECT_EQ(x68t_traps.back().from, 0x0331d6u);
        EXPECT_EQ(x68t_traps.back().to, 0x033208u);
        EXPECT_EQ(x68t_traps.back().text, X68T_FELL);
    }
}

TEST_F(DataStretch, ACheckAsTheLastInstructionEndsByItsOutcome) {
    struct Case {
        int32_t d0, d1;
        std::vector<x68t_trap> traps;
        uint8_t n;
    };
    // Both bounds are inclusive, so 0 against 0 and 7 against 7 pass. A passed check goes on to
    // 0x03337c through the dispatcher, which knows no instruction there; a failed one logs the
    // check and then the fall-off.
    const Case cases[] = {
        {0, 0, {{0x03337a, 0x03337c, X68T_NOINSN}}, 0},
        {7, 7, {{0x03337a, 0x03337c, X68T_NOINSN}}, 0},
        {8, 7, {{0x03337a, 0, X68T_CHK}, {0x03337a, 0x03337c, X68T_FELL}}, 0},
        {-2, 7, {{0x03337a, 0, X68T_CHK}, {0x03337a, 0x03337c, X68T_FELL}}, 1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.d0);
        SetUp();
        fill(0x03337a, 0x03337a, 1, 0x03337c, {0x03337a});
        qv_set_d<uint32_t>(qvm_cpu, 0, uint32_t(k.d0));
        qv_set_d<uint32_t>(qvm_cpu, 1, uint32_t(k.d1));
        // N starts clear so that the 1 expected for -2 must come from the check. The value 8 is
        // above the bound and leaves N at 0.
        qvm_cpu.r[QV_N] = 0;
        hx_result r;
        run(0x03337a, &r);
        EXPECT_EQ(r.fatal, 5);
        x68t_expect_traps(k.traps);
        EXPECT_EQ(qvm_cpu.r[QV_N], k.n);
    }
}

TEST_F(DataStretch, MiddleChecksReportAndGoOnThenTheLastDecides) {
    // 0x033402-0x03340a: checks at the first and the last instruction.
    fill(0x033402, 0x03340a, 5, 0x03340c, {0x033402, 0x03340a});
    qv_set_d<uint32_t>(qvm_cpu, 0, uint32_t(0xFFFF));   // chk.w: -1 fails both
    qv_set_d<uint32_t>(qvm_cpu, 1, uint32_t(3));
    hx_result r;
    // Both failed checks still cost one unit each, like the three fillers between them.
    EXPECT_EQ(run(0x033402, &r), 1 + 5);
    ASSERT_EQ(x68t_traps.size(), 3u);
    EXPECT_EQ(x68t_traps[0].from, 0x033402u);
    EXPECT_EQ(x68t_traps[1].from, 0x03340au);
    EXPECT_EQ(x68t_traps[1].text, X68T_CHK);
    // With more than one instruction the two origins differ: the check reports its own address,
    // 0x03340a, and the fall-off reports the entry.
    EXPECT_EQ(x68t_traps[2].from, 0x033402u);
    EXPECT_EQ(x68t_traps[2].to, 0x03340cu);
    EXPECT_EQ(x68t_traps[2].text, X68T_FELL);
}

TEST_F(DataStretch, GapsAndTheEmptyFunctionAreNoInstructions) {
    for (uint32_t a : {0x032f94u, 0x0335c2u, 0x032fb8u, 0x03c820u, 0x03c89eu}) {
        // The log is cleared on each pass because the size check below expects just the trap of
        // this address.
        x68t_traps.clear();
        EXPECT_EQ(qv_dispatch(qvm_rt, a, a), 0u);
        ASSERT_EQ(x68t_traps.size(), 1u);
        EXPECT_EQ(x68t_traps[0].from, a);
        EXPECT_EQ(x68t_traps[0].to, a);
        EXPECT_EQ(x68t_traps[0].text, X68T_NOINSN);
    }
    // Called directly, the empty function hands its argument to the dispatcher.
    const qv_fn_desc* d = desc_at(0x0335c2);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->ncases, 0u);
    x68t_traps.clear();
    // Calls the function pointer directly, since a lookup of this address finds nothing. The same
    // 0 and the same pair of addresses come back as from a plain dispatch.
    EXPECT_EQ(qv_run(qvm_rt, d->fn, 0x0335c2), 0u);
    ASSERT_EQ(x68t_traps.size(), 1u);
    EXPECT_EQ(x68t_traps[0].from, 0x0335c2u);
    EXPECT_EQ(x68t_traps[0].to, 0x0335c2u);
}

TEST_F(DataStretch, SecondStretchRunsItsOrImmediatesOnD1AndD3) {
    // 0x03c800-0x03c81c: eight ori.b #n,d1 / d3.
    uint32_t a = 0x03c800;
    // Bit i goes to D1 when i is even and to D3 when it is odd, giving 0x55 and 0xAA in the low
    // bytes. Each instruction is 4 bytes long, so eight of them end at 0x03c800 + 0x20.
    for (int i = 0; i < 8; i++) a = x68t_put(a, immop(ORI, 'b', 1u << i, dn(i & 1 ? 3 : 1)));
    ASSERT_EQ(a, 0x03c820u);
    qv_set_d<uint32_t>(qvm_cpu, 1, uint32_t(0xAB00));
    qv_set_d<uint32_t>(qvm_cpu, 3, uint32_t(0xCD00));
    hx_result r;
    EXPECT_EQ(run(0x03c800, &r), 1 + 8);
    // The upper bytes 0xAB and 0xCD must survive, which shows that the operations are byte-sized.
    EXPECT_EQ(qv_d(qvm_cpu, 1), 0xAB55u);
    EXPECT_EQ(qv_d(qvm_cpu, 3), 0xCDAAu);
    EXPECT_EQ(qvm_cpu.r[QV_N], 1) << "flags of the last ori.b (0xAA)";
    ASSERT_EQ(x68t_traps.size(), 1u);
    EXPECT_EQ(x68t_traps[0].from, 0x03c800u);
    EXPECT_EQ(x68t_traps[0].to, 0x03c820u);
}

TEST_F(DataStretch, TheEntryHookIsAskedAtTheEntryOnly) {
    fill(0x0330c6, 0x0330ce, 5, 0x0330d0);
    qvm_rt.entry_hook_on = true;   // no developer redirection: the hook answers 0
    hx_result r;
    // The enabled hook must change neither the unit count nor the ending.
    EXPECT_EQ(run(0x0330c6, &r), 1 + 5);
    EXPECT_EQ(r.fatal, 5);
    ASSERT_EQ(x68t_traps.size(), 1u);
    EXPECT_EQ(x68t_traps[0].from, 0x0330c6u);
}

// Registering the table and filling its ROM must not log anything by itself; only running the
// functions may.
TEST_F(DataStretch, ARunThatNeverEntersDataShowsNoneOfTheirTraps) {
    fill(0x032f86, 0x032f92, 7, 0x032f94);
    hx_stub(qvm_rt, 0x020000);
    hx_result r;
    run(0x020000, &r);
    EXPECT_TRUE(r.returned);
    EXPECT_TRUE(x68t_traps.empty());
}

// ---- rows made up for the rules the master's stretches do not show ----------------

constexpr x68_stretch test_rows[] = {
    x68_row(0x050000, 0x050000, 0x050000, 1, X68_FALLS_OFF, 0x050002),   // rtm d0
    x68_row(0x050100, 0x050100, 0x050106, 4, X68_FALLS_OFF, 0x050108),   // a loop
    x68_row(0x050200, 0x050200, 0x050206, 2, X68_FALLS_OFF, 0x050208),   // jsr, nop
    x68_row(0x050300, 0x050300, 0x050304, 3, X68_RUNS_ON, 0x050306),     // invalid word inside
    x68_row(0x050306, 0x050306, 0x050306, 1, X68_FALLS_OFF, 0x050308),
    x68_row(0x050400, 0x050400, 0x050402, 2, X68_FALLS_OFF, 0x050404),   // rts as data
};
// Each descriptor picks its row by index, so the order of test_rows matters, and the count passed
// to hx_register has to follow this array.
const qv_fn_desc test_descs[] = {
    x68_stretch_desc<&qvm_rt, test_rows, 0>("test_rtm"),  x68_stretch_desc<&qvm_rt, test_rows, 1>("test_loop"),
    x68_stretch_desc<&qvm_rt, test_rows, 2>("test_call"), x68_stretch_desc<&qvm_rt, test_rows, 3>("test_invalid"),
    x68_stretch_desc<&qvm_rt, test_rows, 4>("test_next"), x68_stretch_desc<&qvm_rt, test_rows, 5>("test_rts"),
};

// Inherits run() but replaces SetUp, so only the made-up table is registered here.
class StretchRules : public DataStretch {
protected:
    void SetUp() override {
        x68t_fresh();
        ASSERT_TRUE(hx_register(qvm_rt, test_descs, 6));
        x68t_put(0x050000, {rtm(0)});
        // The branch at 0x050104 counts from 0x050106, so -4 leads to the subq at 0x050102 and the
        // moveq runs only once.
        x68t_put(0x050100, cat(cat(moveq(0, 3), subq('w', 1, dn(0))), cat(bcc(QV_CC_NE, -4, 's'), {NOP})));
        x68t_put(0x050200, cat(jsr(absl(0x060000)), {NOP}));
        // The fourth word lies at 0x050306 and belongs to the next row, which the third
        // instruction runs on into.
        x68t_put(0x050300, {FILL2, 0xFFFF, FILL2, FILL2});
        x68t_put(0x050400, {FILL2, RTS});
    }
};

TEST_F(StretchRules, RtmReturnsWhenTheScratchMatchesAFrame) {
    // The driver's return address is put in the scratch register beforehand, so the target of the
    // rtm matches the frame that the driver's jsr pushed.
    qv_setreg32(qvm_cpu, QV_RTS, HX_RETURN);
    hx_result r;
    EXPECT_EQ(run(0x050000, &r), 1 + 1);
    EXPECT_TRUE(r.returned);
    EXPECT_FALSE(r.balanced) << "rtm leaves A7 alone";
    EXPECT_EQ(qv_reg32(qvm_cpu, QV_RTS), HX_RETURN);
    ASSERT_EQ(x68t_traps.size(), 1u);
    EXPECT_EQ(x68t_traps[0].from, 0x050000u);
    EXPECT_EQ(x68t_traps[0].to, 0u);
    EXPECT_EQ(x68t_traps[0].text, X68T_RTM);
}

TEST_F(StretchRules, RtmGoesOnThroughTheDispatcherElsewhere) {
    hx_stub(qvm_rt, 0x060000);
    qv_setreg32(qvm_cpu, QV_RTS, 0x060000);
    // No frame has the address 0x060000, so the rtm dispatches to the stub there, and the stub's
    // own rts then returns to the driver.
    hx_result r;
    run(0x050000, &r);
    EXPECT_TRUE(r.returned);
    EXPECT_TRUE(r.balanced) << "the stub's rts popped the driver's frame";
    ASSERT_EQ(hx_calls.size(), 1u);
    EXPECT_EQ(hx_calls[0].addr, 0x060000u);
    ASSERT_EQ(x68t_traps.size(), 1u);
    EXPECT_EQ(x68t_traps[0].text, X68T_RTM);
}

TEST_F(StretchRules, RtmAtItsOwnAddressRunsAgainAndYieldsAtEachCheck) {
    qv_setreg32(qvm_cpu, QV_RTS, 0x050000);
    // Static so that the hook's lambda can reach it without a capture, and therefore set to 0
    // explicitly before use.
    static int checks;
    checks = 0;
    qvm_rt.trace_on = true;
    qvm_rt.trace_hook = [] { checks++; };
    hx_result r;
    hx_opts o;
    // The rtm leads to itself for ever, so the slice limit is what ends the run: 4 slices of 5
    // units. This works only if each pass checks the budget.
    o.per_slice = 5;
    o.max_slices = 4;
    run(0x050000, &r, o);
    EXPECT_FALSE(r.returned);
    EXPECT_EQ(r.fatal, 0);
    EXPECT_EQ(r.slices, 4);
    EXPECT_GE(x68t_traps.size(), 15u);
    for (const x68t_trap& t : x68t_traps) EXPECT_EQ(t.text, X68T_RTM);
    EXPECT_EQ(size_t(checks), x68t_traps.size() + 1) << "one check per rtm, plus the driver's call";
}

TEST_F(StretchRules, BranchesInsideTheFunctionGoOnThereAndCheckWhenBackwards) {
    static int checks;
    checks = 0;
    qvm_rt.trace_on = true;
    qvm_rt.trace_hook = [] { checks++; };
    hx_result r;
    // One unit each for the driver, the moveq and the nop, and two for each of three loop passes,
    // 9 in all. The bne is taken with D0 at 2 and 1 and not taken at 0.
    EXPECT_EQ(run(0x050100, &r), 1 + 1 + 3 * 2 + 1);
    EXPECT_EQ(qv_d(qvm_cpu, 0), 0u);
    EXPECT_EQ(checks, 1 + 2) << "the driver's call and two loop-backs";
    ASSERT_EQ(x68t_traps.size(), 1u);
    EXPECT_EQ(x68t_traps[0].from, 0x050100u);
    EXPECT_EQ(x68t_traps[0].to, 0x050108u);
}

TEST_F(StretchRules, CallsUseTheShadowStackAndReturnToTheNextInstruction) {
    int calls = 0;
    hx_stub(qvm_rt, 0x060000, [&] {
        calls++;
        // The jsr with a long address takes 6 bytes from 0x050200, so the pushed address is that
        // of the nop.
        EXPECT_EQ(hx_peek(BOARD_MASTER, qv_a(qvm_cpu, 7), 4), 0x050206u) << "return address pushed";
    });
    hx_result r;
    EXPECT_EQ(run(0x050200, &r), 1 + 1 + 1 + 1);   // driver, jsr, stub, nop
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(r.fatal, 5);
    ASSERT_EQ(x68t_traps.size(), 1u);
    EXPECT_EQ(x68t_traps[0].from, 0x050200u);
    EXPECT_EQ(x68t_traps[0].to, 0x050208u);
}

TEST_F(StretchRules, InvalidWordsReportAndGoOnAndRunOnReachesTheNextEntry) {
    hx_result r;
    // The invalid word costs one unit like a real instruction; the last 1 is the instruction of
    // the next function.
    EXPECT_EQ(run(0x050300, &r), 1 + 3 + 1);
    ASSERT_EQ(x68t_traps.size(), 2u);
    EXPECT_EQ(x68t_traps[0].from, 0x050302u);
    EXPECT_EQ(x68t_traps[0].text, X68T_INVALID);
    EXPECT_EQ(x68t_traps[1].from, 0x050306u);
    EXPECT_EQ(x68t_traps[1].to, 0x050308u);
    EXPECT_EQ(x68t_traps[1].text, X68T_FELL);
}

TEST_F(StretchRules, AnRteAmongTheWordsEndsAnInterrupt) {
    // Replaces the rts that SetUp placed at this address, so the level 3 handler ends properly and
    // returns to the stub.
    x68t_put(0x050402, {RTE});
    hx_rom_l(BOARD_MASTER, 0x60 + 4 * 3, 0x050400);
    hx_stub(qvm_rt, 0x020000, [] { qv_take_irq(qvm_rt, 3); });
    hx_result r;
    run(0x020000, &r);
    EXPECT_TRUE(r.returned);
    EXPECT_TRUE(r.balanced);
    EXPECT_EQ(r.fatal, 0);
    EXPECT_EQ(qvm_cpu.irq_count[3], 1);
    EXPECT_TRUE(x68t_traps.empty());
}

TEST_F(StretchRules, AnRtsAmongTheWordsReturnsAsAnyRts) {
    hx_result r;
    EXPECT_EQ(run(0x050400, &r), 1 + 2);
    EXPECT_TRUE(r.returned);
    EXPECT_TRUE(r.balanced);
    EXPECT_TRUE(x68t_traps.empty());
    EXPECT_EQ(qv_reg32(qvm_cpu, QV_RTS), HX_RETURN);
}

// ---- rows whose end is decided by decoding at load -------------------------------

constexpr x68_stretch until_rows[] = {
    x68_row_until(0x050500, 0x050500, 0x050510, X68_FALLS_OFF),
    x68_row_until(0x050600, 0x050600, 0x050608, X68_RUNS_ON),
};
const qv_fn_desc until_descs[] = {
    x68_stretch_desc<&qvm_rt, until_rows, 0>("test_until"),
    x68_stretch_desc<&qvm_rt, until_rows, 1>("test_until_on"),
};

class DecidedRow : public DataStretch {
protected:
    void SetUp() override {
        x68t_fresh();
        ASSERT_TRUE(hx_register(qvm_rt, until_descs, 2));
    }
    // Decodes at load when asked; no line either way.
    void load(bool decode) {
        if (!decode) return;
        testing::internal::CaptureStderr();
        // Stderr is captured around the decoding so that any message it prints fails the test.
        ASSERT_TRUE(qv_decode_spans(qvm_rt));
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    }
};

TEST_F(DecidedRow, TheDescriptorsPassTheCaseCheckAndOnlyTheFirstIsKnownBeforeLoad) {
    for (const qv_fn_desc& d : until_descs) EXPECT_EQ(qv_case_problems(d), std::vector<std::string>{}) << d.name;
    EXPECT_NE(qv_lookup(qvm_rt, 0x050500), nullptr);
    // Until the words are decoded only the entry can be looked up; 0x050504 may or may not start
    // an instruction.
    EXPECT_EQ(qv_lookup(qvm_rt, 0x050504), nullptr);
    x68_decided found;
    EXPECT_FALSE(x68_row_decided(qvm_rt, until_rows[0], &found));
}

TEST_F(DecidedRow, TheEndIsWhereTheWordsReachTheLimitWithAndWithoutDecoding) {
    struct Case {
        const char* what;
        W words;                 // from 0x050500
        uint32_t insns, last, next;
        std::vector<x68t_trap> traps;
    };
    // Worked from 0x050500: four 4-byte instructions end exactly at 0x050510. In the second case a
    // 4-byte instruction at 0x05050E is kept whole, so next is 0x050512. In the third, the check
    // at 0x05050E ends on the limit.
    const Case cases[] = {
        {"no ROM: ori.b #0,d0 (4 bytes) four times", {}, 4, 0x05050C, 0x050510,
         {{0x050500, 0x050510, X68T_FELL}}},
        {"the last word reaches past the limit", cat(cat(FILL4, FILL4), cat(cat(FILL4, {FILL2}), FILL4)), 5, 0x05050E,
         0x050512, {{0x050500, 0x050512, X68T_FELL}}},
        {"a passed check last: on at next through the dispatcher",
         cat(cat(cat(FILL4, FILL4), FILL4), cat({FILL2}, CHK_D0_D1)), 5, 0x05050E, 0x050510,
         {{0x05050E, 0x050510, X68T_NOINSN}}},
    };
    for (const Case& k : cases) {
        // Both ways have to give the same units and traps; decoding only adds the known end and
        // the inner addresses.
        for (bool decode : {false, true}) {
            SCOPED_TRACE(testing::Message() << k.what << (decode ? ", decoded" : ", not decoded"));
            SetUp();
            x68t_put(0x050500, k.words);
            load(decode);
            x68_decided found{};
            EXPECT_EQ(x68_row_decided(qvm_rt, until_rows[0], &found), decode);
            if (decode) {
                EXPECT_EQ(found.insns, k.insns);
                EXPECT_EQ(found.last, k.last);
                EXPECT_EQ(found.next, k.next);
                EXPECT_NE(qv_lookup(qvm_rt, k.last), nullptr) << "every decoded address is enterable";
            } else {
                EXPECT_EQ(qv_lookup(qvm_rt, k.last), nullptr);
            }
            qv_set_d(qvm_cpu, 0, 1u);
            // D0 = 1 against D1 = 5 makes the check of the third case pass, hence its trap for an
            // unknown instruction and no fall-off.
            qv_set_d(qvm_cpu, 1, 5u);
            hx_result r;
            EXPECT_EQ(run(0x050500, &r), 1 + k.insns);
            EXPECT_EQ(r.fatal, 5);
            x68t_expect_traps(k.traps);
            if (decode) {   // entered in the middle: the same end
                x68t_traps.clear();
                // In all three cases 0x050508 is the third instruction, so two fewer units are
                // used. This is tried only after decoding, because before it the address is not
                // known.
                EXPECT_EQ(run(0x050508, &r), 1 + k.insns - 2);
                ASSERT_FALSE(x68t_traps.empty());
                EXPECT_EQ(x68t_traps.back().to, k.traps.back().to);
            }
        }
    }
}

TEST_F(DecidedRow, RunsOnIntoTheEntryAtItsDecidedEnd) {
    for (bool decode : {false, true}) {
        SCOPED_TRACE(decode);
        SetUp();
        // Instructions of 2, 4 and 2 bytes meet the limit exactly, so execution runs on into the
        // stub, whose rts ends the run without a trap.
        x68t_put(0x050600, cat(cat({FILL2}, FILL4), {FILL2}));   // ends at 0x050608
        hx_stub(qvm_rt, 0x050608);
        load(decode);
        hx_result r;
        EXPECT_EQ(run(0x050600, &r), 1 + 3 + 1);
        EXPECT_TRUE(r.returned);
        EXPECT_TRUE(r.balanced);
        ASSERT_EQ(hx_calls.size(), 1u);
        EXPECT_EQ(hx_calls[0].addr, 0x050608u);
        EXPECT_TRUE(x68t_traps.empty());
    }
}

}  // namespace

}  // namespace stretch_test
