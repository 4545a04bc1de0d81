// QV_ROM_AT: cases of a hand-written function whose instruction is the ROM's
// word at their own address, here a table run as code just below the entry.
//
//   012500  addi.w  #$100,d0        ; ROM words, run by the executor
//   012504  subq.w  #1,d1
//   012506  bne.s   $012500
//   012508  jsr     $020000
//   01250E  tst.w   d0
//   012510  addq.l  #1,a4           ; entry, hand-written
//   012512  rts                     ; ROM word
//
//   012600  moveq   #5,d5           ; ROM words
//   012602  bra.w   $013000         ; out of the function: dispatched
#include "tests/case_check.h"
#include "tests/exec68k/x68_test.h"

namespace rom_case_test {

namespace {

using namespace enc;

// The dispatch address of each entry into rom_head. Only the wrapper appends to it, so a case
// reached by running on leaves no entry, while a trip back through the dispatcher would add a
// second one.
std::vector<uint32_t> g_entered;

// Declared ahead because the body names rom_head in QV_END, while the wrapper that calls the body
// is defined after it.
uint32_t rom_head(uint32_t pc);
uint32_t rom_head_body(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x012510)
    QV_ROM_AT(0x012500)
    QV_ROM_AT(0x012504)
    QV_ROM_AT(0x012506)
    QV_ROM_AT(0x012508)
    QV_ROM_AT(0x01250E)
    QV_AT(0x012510) SET_A(4, A(4) + 1);   // addq.l #1,a4
    QV_ROM_AT(0x012512)
    QV_FELL_OFF(0x012510, 0x012514);
    QV_END(rom_head)
}
uint32_t rom_head(uint32_t pc) {
    g_entered.push_back(pc);
    return rom_head_body(pc);
}
// Cases must rise, be even, include the entry and end at the last instruction. The entry 0x012510
// is the sixth here, not the first.
const uint32_t rom_head_cases[] = {0x012500, 0x012504, 0x012506, 0x012508, 0x01250E, 0x012510, 0x012512};
const qv_fn_desc rom_head_desc[] = {{"rom_head", 0x012510, 0x012512, 7, rom_head, rom_head_cases, 7}};

uint32_t rom_jump(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x012600)
    QV_ROM_AT(0x012600)
    QV_ROM_AT(0x012602)
    QV_FELL_OFF(0x012600, 0x012606);
    QV_END(rom_jump)
}
const uint32_t rom_jump_cases[] = {0x012600, 0x012602};
// The last address is where the final instruction starts, 0x012602. The bra.w is four bytes long,
// so the words end at 0x012606, the address given to QV_FELL_OFF.
const qv_fn_desc rom_jump_desc[] = {{"rom_jump", 0x012600, 0x012602, 2, rom_jump, rom_jump_cases, 2}};

constexpr uint32_t STUB = 0x020000, OUT = 0x013000;

// Writes both routines' words into memory. A failed ASSERT in here leaves only this helper, not
// the test that called it.
void put_words() {
    W w = cat(immop(ADDI, 'w', 0x100, dn(0)), subq('w', 1, dn(1)));
    // The displacement counts from the address after the opcode word: 0x012508 - 8 = 0x012500.
    w = cat(w, bcc(QV_CC_NE, -8, 's'));
    w = cat(w, jsr(absl(STUB)));
    w = cat(w, unary(0xA, 'w', dn(0)));
    w = cat(w, addq('l', 1, an(4)));
    w.push_back(RTS);
    // The end address proves the encoded lengths match the listing: 4 + 2 + 2 + 6 + 2 + 2 + 2 = 20
    // bytes, so 0x012500 ends at 0x012514. A wrong length would shift the later words off their
    // cases.
    ASSERT_EQ(x68t_put(0x012500, w), 0x012514u);
    ASSERT_EQ(x68t_put(0x012600, cat(moveq(5, 5), bcc(0, int32_t(OUT - 0x012604), 'w'))), 0x012606u);
}

// Copies taken right after a run, so that results of two runs can be compared although both use
// the same CPU.
struct RomRun {
    hx_result r;
    int checks;
    uint32_t d0, d1, a4;
    uint8_t n, z, v, c;
};

class RomCase : public ::testing::Test {
protected:
    // Tests also call this directly to start afresh between runs. The reset comes first, since the
    // words, registrations and stubs that follow are set up on the fresh state.
    void SetUp() override {
        x68t_fresh();
        g_entered.clear();
        put_words();
        ASSERT_TRUE(hx_register(qvm_rt, rom_head_desc, 1));
        ASSERT_TRUE(hx_register(qvm_rt, rom_jump_desc, 1));
        hx_stub(qvm_rt, STUB);
        hx_stub(qvm_rt, OUT);
    }
    // Static because the trace hook is a lambda without captures and can reach no instance member.
    static inline int checks;
    RomRun run(uint32_t at, uint32_t d0, uint32_t d1) {
        qv_set_d(qvm_cpu, 0, d0);
        qv_set_d(qvm_cpu, 1, d1);
        // A known start value: one pass through the hand-written addq gives 0x101, a skipped or
        // repeated one gives something else.
        qv_set_a(qvm_cpu, 4, 0x100);
        checks = 0;
        qvm_rt.trace_on = true;
        qvm_rt.trace_hook = [] { checks++; };
        RomRun o{};
        o.r = hx_run(qvm_rt, at, {.on_yield = {}, .sp = 0x10F000});
        o.checks = checks;
        o.d0 = qv_d(qvm_cpu, 0);
        o.d1 = qv_d(qvm_cpu, 1);
        o.a4 = qv_a(qvm_cpu, 4);
        o.n = qvm_cpu.r[QV_N];
        o.z = qvm_cpu.r[QV_Z];
        o.v = qvm_cpu.r[QV_V];
        o.c = qvm_cpu.r[QV_C];
        return o;
    }
};

TEST_F(RomCase, TheRomWordsRunWithUnitsFlagsChecksAndRunOnIntoTheFollowingCases) {
    struct Case {
        uint32_t at, d0, d1;
        int64_t insns;   // budget units from the call to the return, the stub's included
        int checks;      // the driver's call, taken backward branches, the jsr
        uint32_t d0_after;
        // Flags at the return. The addq to a4 and the rts change none, so the tst decides them:
        // 0x7E00 + 2 * 0x100 = 0x8000 sets N, and Z left by the last subq is cleared. The row that
        // starts at the entry runs no tst and expects the flags still clear.
        uint8_t n, z;
        size_t stub_calls;
    };
    const Case cases[] = {
        // Two loops: addi, subq, bne twice; jsr, stub, tst, addq, rts.
        {0x012500, 0x7E00, 2, 3 * 2 + 5, 1 + 1 + 1, 0x8000, 1, 0, 1},
        {0x012500, 0x0000, 3, 3 * 3 + 5, 1 + 2 + 1, 0x0300, 0, 0, 1},
        // Entered below the entry at the tst: on into the entry and the rts.
        {0x01250E, 0x0000, 7, 3, 1, 0x0000, 0, 1, 0},
        // From the entry: the hand-written case and the ROM's rts.
        {0x012510, 0x1234, 7, 2, 1, 0x1234, 0, 0, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << k.at << " d0 " << k.d0);
        // Needed for each row, as g_entered, the recorded stub calls and the registers would
        // otherwise carry over from the row before.
        SetUp();
        RomRun o = run(k.at, k.d0, k.d1);
        ASSERT_TRUE(o.r.returned);
        EXPECT_TRUE(o.r.balanced);
        EXPECT_EQ(o.r.insns, k.insns);
        EXPECT_EQ(o.checks, k.checks);
        EXPECT_EQ(o.d0, k.d0_after);
        EXPECT_EQ(o.a4, 0x101u) << "the hand-written entry ran once";
        EXPECT_EQ(o.n, k.n);
        EXPECT_EQ(o.z, k.z);
        EXPECT_EQ(o.v, 0);
        EXPECT_EQ(o.c, 0);
        EXPECT_EQ(hx_calls.size(), k.stub_calls) << "the ROM's jsr";
        EXPECT_EQ(g_entered, std::vector<uint32_t>{k.at}) << "one entry: the cases ran on inside the function";
        EXPECT_TRUE(x68t_traps.empty());
    }
}

TEST_F(RomCase, SpanDecodingChangesNothing) {
    RomRun before = run(0x012500, 0x0000, 3);
    testing::internal::CaptureStderr();
    ASSERT_TRUE(qv_decode_spans(qvm_rt));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "the count agrees: no line";
    // No SetUp here, because it would discard the decoding under test. Just the two logs are
    // emptied; run() reloads d0, d1, a4 and the check count itself.
    g_entered.clear();
    hx_calls.clear();
    RomRun after = run(0x012500, 0x0000, 3);
    ASSERT_TRUE(after.r.returned);
    EXPECT_EQ(after.r.insns, before.r.insns);
    EXPECT_EQ(after.checks, before.checks);
    EXPECT_EQ(after.d0, before.d0);
    EXPECT_EQ(after.a4, before.a4);
    EXPECT_EQ(std::vector<uint8_t>({after.n, after.z, after.v, after.c}),
              std::vector<uint8_t>({before.n, before.z, before.v, before.c}));
    EXPECT_EQ(g_entered, std::vector<uint32_t>{0x012500});
    EXPECT_EQ(hx_calls.size(), 1u);
}

TEST_F(RomCase, AJumpOutIsDispatchedAndAWordEndingElsewhereGoesOnThere) {
    RomRun o = run(0x012600, 0, 0);
    ASSERT_TRUE(o.r.returned);
    EXPECT_TRUE(o.r.balanced) << "the stub's rts returned for the function";
    // The moveq, the bra.w and the stub's rts. The bra pushes no return address, so that rts takes
    // the one meant for rom_jump.
    EXPECT_EQ(o.r.insns, 3);
    EXPECT_EQ(qv_d(qvm_cpu, 5), 5u);
    ASSERT_EQ(hx_calls.size(), 1u);
    EXPECT_EQ(hx_calls[0].addr, OUT);

    // A 4-byte word at 0x012504 skips the case at 0x012506: on at 0x012508.
    SetUp();
    // Must follow SetUp, which writes the original words again. The four bytes replace both the
    // subq and the bne, so no loop is left.
    x68t_put(0x012504, immop(SUBI, 'w', 1, dn(1)));
    g_entered.clear();
    o = run(0x012500, 0, 3);
    ASSERT_TRUE(o.r.returned);
    // The addi and subi once each, then jsr, stub, tst, addq and rts. d1 falls just once, from 3
    // to 2.
    EXPECT_EQ(o.r.insns, 2 + 5);
    EXPECT_EQ(o.d1, 2u);
    EXPECT_EQ(g_entered, std::vector<uint32_t>{0x012500});
}

TEST_F(RomCase, AFailedCheckAsTheLastWordIsReportedKnownToTheCaseAndFallsOff) {
    // As a word, d0 = 0xFFFF is -1, and chk fails for a negative value whatever the bound in d1.
    x68t_put(0x012512, chk('w', dn(1), 0));   // chk.w d1,d0 in place of the rts
    RomRun o = run(0x012510, 0xFFFF, 3);
    EXPECT_FALSE(o.r.returned);
    EXPECT_EQ(o.r.fatal, 5);
    EXPECT_TRUE(qvm_rt.rom_chk_failed);
    // The order counts: the failed chk at its own address first, then the fall past the end at
    // 0x012514, reported from the entry 0x012510.
    x68t_expect_traps({{0x012512, 0, X68T_CHK}, {0x012510, 0x012514, X68T_FELL}});
}

TEST(CasesBelowTheEntry, AcceptedByRegistrationSpanDecodingAndTheCaseCheck) {
    x68t_fresh();
    put_words();
    EXPECT_EQ(qv_case_problems(rom_head_desc[0]), std::vector<std::string>{});
    ASSERT_TRUE(hx_register(qvm_rt, rom_head_desc, 1));
    // A case below the entry is found before any decoding, and the lookup after it shows that
    // decoding does not replace a named case.
    EXPECT_EQ(qv_lookup(qvm_rt, 0x012500), &rom_head);
    testing::internal::CaptureStderr();
    ASSERT_TRUE(qv_decode_spans(qvm_rt));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(qv_lookup(qvm_rt, 0x01250E), &rom_head);
}

// What the case check finds in descriptors that break its rules.
const uint32_t ok_cases[] = {0x1000, 0x1002, 0x1004};
const uint32_t falling[] = {0x1000, 0x1004, 0x1002};
// Still rising and ending on the right address, so that oddness is the one rule broken.
const uint32_t odd[] = {0x1000, 0x1003, 0x1004};
// 0xFFFFFE is the highest even 24-bit address and still passes; the next array goes one step
// further.
const uint32_t top[] = {0xFFFFFA, 0xFFFFFC, 0xFFFFFE};
const uint32_t past_top[] = {0xFFFFFC, 0xFFFFFE, 0x1000000};
// The low 24 bits of the last case are 0x001004, which would pass, so the check has to look at the
// whole value.
const uint32_t tagged[] = {0x1000, 0x1002, 0x2001004};
// Tests pick these rows by index, so their order matters. The last one is empty: its first address
// equals its limit.
constexpr x68_stretch check_rows[] = {
    x68_row(0x2000, 0x2000, 0x2008, 3, X68_FALLS_OFF, 0x200A),
    x68_row_until(0x2100, 0x2100, 0x2110, X68_RUNS_ON),
    x68_row_until(0x2200, 0x2200, 0x2200, X68_FALLS_OFF),
};
// 0x200A lies beyond the last address 0x2008 of row 0.
const uint32_t row_outside[] = {0x2000, 0x200A};

TEST(CaseCheck, FindsWhatIsWrongForHandWrittenFunctionsAndDataRows) {
    struct Case {
        qv_fn_desc d;
        std::vector<std::string> problems;
    };
    // Each bad descriptor breaks a single rule and keeps the others. "falling", for example, gives
    // 0x1002 as its last address to match its last case. With a row attached, three instructions
    // against two cases is no problem.
    const Case cases[] = {
        {{"ok", 0x1002, 0x1004, 3, nullptr, ok_cases, 3}, {}},
        {{"no_entry", 0x1006, 0x1004, 3, nullptr, ok_cases, 3}, {"the entry is no case"}},
        {{"count", 0x1000, 0x1004, 4, nullptr, ok_cases, 3}, {"cases and instruction count differ"}},
        {{"last", 0x1000, 0x1006, 3, nullptr, ok_cases, 3}, {"the last case is not the last instruction"}},
        {{"falling", 0x1000, 0x1002, 3, nullptr, falling, 3}, {"cases do not rise"}},
        {{"odd", 0x1000, 0x1004, 3, nullptr, odd, 3}, {"a case is odd"}},
        {{"top", 0xFFFFFA, 0xFFFFFE, 3, nullptr, top, 3}, {}},
        {{"past_top", 0xFFFFFC, 0x1000000, 3, nullptr, past_top, 3}, {"a case lies past the 24-bit space"}},
        {{"tagged", 0x1000, 0x2001004, 3, nullptr, tagged, 3}, {"a case lies past the 24-bit space"}},
        {x68_stretch_desc<&qvm_rt, check_rows, 0>("row"), {}},
        {x68_stretch_desc<&qvm_rt, check_rows, 1>("row_until"), {}},
        {x68_stretch_desc<&qvm_rt, check_rows, 2>("row_until_empty"),
         {"the row's first address is not below its limit"}},
        {{"row_outside", 0x2000, 0x200A, 3, nullptr, row_outside, 2, &check_rows[0]},
         {"a case outside the row's span"}},
        {{"row_entry", 0x2002, 0x2008, 3, nullptr, check_rows[0].cases, 2, &check_rows[0]},
         {"the entry is not the row's"}},
    };
    // Whole lists are compared, so an extra finding fails as much as a missing one.
    for (const Case& k : cases) EXPECT_EQ(qv_case_problems(k.d), k.problems) << k.d.name;
}

}  // namespace

}  // namespace rom_case_test
