// The call protocol, dispatch, traps, fatal exits, interrupts and restarts of
// the 68000 runtime, shown with small synthetic lifted functions.
#include <gtest/gtest.h>

#include <string>

#include "cpu68k/qv_kit.h"
#include "tests/harness.h"

namespace runtime_test {

namespace {

qv_cpu& M = qvm_cpu;

// ---- call and return --------------------------------------------------------

// 0x1000 move.l #$11111111,d0 / 0x1006 jsr $2000 / 0x100C addq.l #1,d1 / 0x100E rts
uint32_t f_caller(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x1000)
    QV_AT(0x1000) SET_D(0, 0x11111111);
    QV_AT(0x1006) QV_JSR(0x1006, 0x100C, 0x2000);
    QV_AT(0x100C) SET_D(1, D(1) + 1);
    QV_AT(0x100E) QV_RTS(0x100E);
    QV_END(f_caller)
}
// 0x2000 move.l (a7),d2 / 0x2002 rts
uint32_t f_leaf(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x2000)
    QV_AT(0x2000) SET_D(2, qv_read(rt, A(7), 4));
    QV_AT(0x2002) QV_RTS(0x2002);
    QV_END(f_leaf)
}
const uint32_t c_caller[] = {0x1000, 0x1006, 0x100C, 0x100E};
const uint32_t c_leaf[] = {0x2000, 0x2002};
const qv_fn_desc d_call[] = {{"f_caller", 0x1000, 0x100E, 4, f_caller, c_caller, 4},
                             {"f_leaf", 0x2000, 0x2002, 2, f_leaf, c_leaf, 2}};

class Runtime : public ::testing::Test {
protected:
    void SetUp() override { hx_fresh(); }
};

TEST_F(Runtime, CallAndReturnKeepTheStacksBalanced) {
    ASSERT_TRUE(hx_register(qvm_rt, d_call, 2));
    hx_result r = hx_run(qvm_rt, 0x1000, {.on_yield = {}, .sp = 0x10F000});
    EXPECT_EQ(r.fatal, 0);
    EXPECT_TRUE(r.returned);
    EXPECT_TRUE(r.balanced);
    EXPECT_EQ(r.insns, 6);                      // four in the caller, two in the leaf
    EXPECT_EQ(qv_d(M, 2), 0x100Cu);             // the leaf saw its return address at (A7)
    EXPECT_EQ(qv_d(M, 1), 1u);                  // the caller went on after the call
    EXPECT_EQ(qv_reg32(M, QV_RTS), uint32_t(HX_RETURN));   // the last rts popped the driver's return
    EXPECT_EQ(qv_a(M, 7), 0x10F000u);
    // The jsr wrote its return address below the driver's as a long.
    EXPECT_EQ(hx_peek(BOARD_MASTER, 0x10EFF8, 4), 0x100Cu);
    EXPECT_EQ(hx_peek(BOARD_MASTER, 0x10EFFC, 4), uint32_t(HX_RETURN));
    EXPECT_EQ(qvm_shadow.depth, 1);             // only the reset frame is left
    EXPECT_EQ(qvm_shadow.matched, -1);
}

// An rts that pops an outer frame's return address returns past its callers;
// when A7 does not fit, the address alone matches.
template <uint32_t BASE, bool BY_ADDRESS>
uint32_t g_outer(uint32_t pc) {   // BASE: jsr BASE+0x100 / BASE+6: move.l a7,d2 / lea $10EFFC,a7 / rts
    QV_BEGIN(qvm_rt, BASE)
    QV_ATL(BASE, l0) QV_JSR(BASE, BASE + 6, BASE + 0x100);
    QV_ATL(BASE + 6, l6) SET_D(2, A(7));
    QV_ATL(BASE + 7, l7) SET_A(7, 0x10EFFC);
    QV_ATL(BASE + 8, l8) QV_RTS(BASE + 8);
    QV_END((g_outer<BASE, BY_ADDRESS>))
}
template <uint32_t BASE, bool BY_ADDRESS>
uint32_t g_middle(uint32_t pc) {   // jsr +0x100 / d3 = $BAD (skipped) / rts
    QV_BEGIN(qvm_rt, BASE + 0x100)
    QV_ATL(BASE + 0x100, l0) QV_JSR(BASE + 0x100, BASE + 0x106, BASE + 0x200);
    QV_ATL(BASE + 0x106, l6) SET_D(3, 0xBAD);
    QV_ATL(BASE + 0x108, l8) QV_RTS(BASE + 0x108);
    QV_END((g_middle<BASE, BY_ADDRESS>))
}
template <uint32_t BASE, bool BY_ADDRESS>
uint32_t g_inner(uint32_t pc) {
    QV_BEGIN(qvm_rt, BASE + 0x200)
    QV_ATL(BASE + 0x200, l0)
    if (!BY_ADDRESS) {
        SET_A(7, A(7) + 4);   // addq.l #4,a7: drop the own return address
    } else {
        SET_A(7, A(7) - 4);   // subq.l #4,a7 and write the outer return address there
        qv_write(rt, A(7), 4, BASE + 6);
    }
    QV_ATL(BASE + 0x202, l2) QV_RTS(BASE + 0x202);
    QV_END((g_inner<BASE, BY_ADDRESS>))
}
template <uint32_t BASE, bool BY_ADDRESS>
struct g_chain {
    static constexpr uint32_t c0[] = {BASE, BASE + 6, BASE + 7, BASE + 8};
    static constexpr uint32_t c1[] = {BASE + 0x100, BASE + 0x106, BASE + 0x108};
    static constexpr uint32_t c2[] = {BASE + 0x200, BASE + 0x202};
    static constexpr qv_fn_desc d[] = {{"outer", BASE, BASE + 8, 4, g_outer<BASE, BY_ADDRESS>, c0, 4},
                                       {"middle", BASE + 0x100, BASE + 0x108, 3, g_middle<BASE, BY_ADDRESS>, c1, 3},
                                       {"inner", BASE + 0x200, BASE + 0x202, 2, g_inner<BASE, BY_ADDRESS>, c2, 2}};
};

TEST_F(Runtime, RtsMatchesByStackPointerFirstThenByAddress) {
    // The outer routine sees A7 as the matching rts left it.
    struct row { const qv_fn_desc* d; uint32_t entry; uint32_t a7_at_resume; };
    const row rows[] = {
        {g_chain<0x3000, false>::d, 0x3000, 0x10EFFC},   // saved A7 + 4 == A7: first pass
        {g_chain<0x5000, true>::d, 0x5000, 0x10EFF4},    // A7 is 8 too low: address alone
    };
    for (const row& w : rows) {
        hx_fresh();
        ASSERT_TRUE(hx_register(qvm_rt, w.d, 3));
        hx_result r = hx_run(qvm_rt, w.entry, {.on_yield = {}, .sp = 0x10F000});
        EXPECT_EQ(r.fatal, 0) << std::hex << w.entry;
        EXPECT_TRUE(r.returned);
        EXPECT_TRUE(r.balanced);
        EXPECT_EQ(qv_d(M, 3), 0u) << "the middle routine must not go on after its call";
        EXPECT_EQ(qv_d(M, 2), w.a7_at_resume) << "the outer routine goes on at its return address";
        EXPECT_EQ(qvm_shadow.depth, 1);
    }
}

// Computed returns: pea/rts inside the function, then to another function.
uint32_t h_computed(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x4000)
    QV_AT(0x4000) SET_A(7, A(7) - 4); qv_write(rt, A(7), 4, 0x4010);   // pea $4010
    QV_AT(0x4006) QV_RTS(0x4006);
    QV_AT(0x4008) SET_D(6, 0xBAD);
    QV_AT(0x4010) SET_D(4, 1);
    QV_AT(0x4012) SET_A(7, A(7) - 4); qv_write(rt, A(7), 4, 0x4800);   // pea $4800
    QV_AT(0x4018) QV_RTS(0x4018);
    QV_END(h_computed)
}
uint32_t h_target(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x4800)
    QV_AT(0x4800) SET_D(5, 1);
    QV_AT(0x4802) QV_RTS(0x4802);
    QV_END(h_target)
}
const uint32_t c_hc[] = {0x4000, 0x4006, 0x4008, 0x4010, 0x4012, 0x4018};
const uint32_t c_ht[] = {0x4800, 0x4802};
const qv_fn_desc d_computed[] = {{"h_computed", 0x4000, 0x4018, 6, h_computed, c_hc, 6},
                                 {"h_target", 0x4800, 0x4802, 2, h_target, c_ht, 2}};

TEST_F(Runtime, RtsWithoutFrameIsAComputedJumpThatChecksTheBudget) {
    ASSERT_TRUE(hx_register(qvm_rt, d_computed, 2));
    // Record the state at every budget check.
    static std::vector<std::pair<uint32_t, uint32_t>> at;
    at.clear();
    qvm_rt.trace_on = true;
    qvm_rt.trace_hook = [] { at.push_back({qv_d(M, 4), qv_d(M, 5)}); };
    hx_result r = hx_run(qvm_rt, 0x4000, {.on_yield = {}, .sp = 0x10F000});
    EXPECT_EQ(r.fatal, 0);
    EXPECT_TRUE(r.returned);
    EXPECT_TRUE(r.balanced);
    EXPECT_EQ(r.insns, 7);
    EXPECT_EQ(qv_d(M, 4), 1u);
    EXPECT_EQ(qv_d(M, 5), 1u);
    EXPECT_EQ(qv_d(M, 6), 0u);
    // Checks: the driver's call, the first and the second computed rts; the
    // matched rts of the target checks nothing.
    using P = std::pair<uint32_t, uint32_t>;
    EXPECT_EQ(at, (std::vector<P>{P{0, 0}, P{0, 0}, P{1, 0}}));
}

// ---- fatal exits ------------------------------------------------------------

uint32_t x_recurse(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x9000)
    QV_AT(0x9000) QV_JSR(0x9000, 0x9006, 0x9000);
    QV_AT(0x9006) QV_RTS(0x9006);
    QV_END(x_recurse)
}
uint32_t x_falls_off(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0xA000)
    QV_AT(0xA000) SET_D(0, 1);
    QV_FELL_OFF(0xA000, 0xA002);
    QV_END(x_falls_off)
}
uint32_t x_rte(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0xA100)
    QV_AT(0xA100) QV_RTE();
    QV_END(x_rte)
}
const uint32_t c_rec[] = {0x9000, 0x9006};
const uint32_t c_fo[] = {0xA000};
const uint32_t c_rte[] = {0xA100};
const qv_fn_desc d_fatal[] = {{"x_recurse", 0x9000, 0x9006, 2, x_recurse, c_rec, 2},
                              {"x_falls_off", 0xA000, 0xA000, 1, x_falls_off, c_fo, 1},
                              {"x_rte", 0xA100, 0xA100, 1, x_rte, c_rte, 1}};

TEST_F(Runtime, BrokenCallStructuresStopTheProgram) {
    struct row { uint32_t entry; int code; const char* text; };
    const row rows[] = {
        {0x9000, 4, "[QV] shadow stack overflow at 00009006 -- stopping"},
        {0xA000, 5,
         "[QV] call frame 1 returned without rts (last trap: frame 0: 0x00A000 -> 0x0000A002: fell off function "
         "end) -- stopping"},
        {0xA100, 6, "[QV] rte with no interrupt on the shadow stack -- stopping"},
        {0xB000, 5,
         "[QV] call frame 1 returned without rts (last trap: frame 0: 0xFFFF00 -> 0x0000B000: jump to an address "
         "that is no known instruction) -- stopping"},
    };
    for (const row& w : rows) {
        hx_fresh();
        ASSERT_TRUE(hx_register(qvm_rt, d_fatal, 3));
        testing::internal::CaptureStderr();
        hx_result r = hx_run(qvm_rt, w.entry, {.on_yield = {}, .sp = 0x10F000});
        std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(r.fatal, w.code) << std::hex << w.entry;
        EXPECT_FALSE(r.returned);
        EXPECT_NE(err.find(w.text), std::string::npos) << err;
        EXPECT_TRUE(qv_stopped(qvm_rt));
    }
}

TEST_F(Runtime, ShadowStackHolds4096Frames) {
    // The reset frame, the driver's frame and 4094 recursive calls fit; the next push is fatal.
    ASSERT_TRUE(hx_register(qvm_rt, d_fatal, 3));
    testing::internal::CaptureStderr();
    hx_result r = hx_run(qvm_rt, 0x9000, {.on_yield = {}, .sp = 0x10F000});
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(r.fatal, 4);
    EXPECT_EQ(qvm_shadow.depth, QV_SHADOW_FRAMES);
    EXPECT_EQ(qv_a(M, 7), 0x10F000u - 4 * 4096);   // every jsr wrote its return address first
}

// ---- dispatch ---------------------------------------------------------------

// Claims 0xC002 in its descriptor but has no case for it: entered there, it
// hands the address on as a jump from that address, which must end in a trap.
uint32_t n_missing_case(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0xC000)
    QV_AT(0xC000) QV_RTS(0xC000);
    QV_END(n_missing_case)
}
const uint32_t c_nm[] = {0xC000, 0xC002};
const qv_fn_desc d_nm[] = {{"n_missing_case", 0xC000, 0xC002, 2, n_missing_case, c_nm, 2}};

TEST_F(Runtime, DispatchOfAnAddressWithoutCaseTrapsInsteadOfLooping) {
    ASSERT_TRUE(hx_register(qvm_rt, d_nm, 1));
    testing::internal::CaptureStderr();
    EXPECT_EQ(qvm_dispatch(0xC002, 0x123456), 0u);
    EXPECT_EQ(qvm_dispatch(0xC004, 0x123456), 0u);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("[TRAP] f0 at 0x00C002 -> 0x0000C002: jump to an address that is no known instruction"),
              std::string::npos)
        << err;
    EXPECT_NE(err.find("-> 0x0000C004"), std::string::npos);
    EXPECT_EQ(M.traps, 2);
}

TEST_F(Runtime, AnAddressClaimedTwiceIsFound) {
    static const uint32_t c_dup[] = {0x2002};
    static const qv_fn_desc d_dup[] = {{"f_dup", 0x2002, 0x2002, 1, f_leaf, c_dup, 1}};
    ASSERT_TRUE(hx_register(qvm_rt, d_call, 2));
    testing::internal::CaptureStderr();
    EXPECT_FALSE(hx_register(qvm_rt, d_dup, 1));
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("002002 is claimed by f_leaf and f_dup"), std::string::npos) << err;
}

TEST_F(Runtime, TheTranslatedProgramsHaveNoAddressTwice) {
    EXPECT_TRUE(qv_init(qvm_rt));
    EXPECT_TRUE(qv_init(qvs_rt));
}

// ---- traps and notices ------------------------------------------------------

TEST_F(Runtime, TrapsAndDivideNoticesAreCappedPerRun) {
    M.frame = 7;
    testing::internal::CaptureStderr();
    for (int i = 0; i < 45; i++) qvm_trap(0x1234, 0x5678 + i, "invalid instruction (data disassembled as code)");
    for (int i = 0; i < 5; i++) qvm_div_zero("signed divide by zero");
    std::string err = testing::internal::GetCapturedStderr();
    auto count = [&](const std::string& s) {
        size_t n = 0;
        for (size_t p = err.find(s); p != std::string::npos; p = err.find(s, p + 1)) n++;
        return n;
    };
    EXPECT_EQ(count("[TRAP] f7 at 0x001234 -> 0x"), 40u);
    EXPECT_EQ(count("[TRAP] (further traps counted, not printed)\n"), 1u);
    EXPECT_EQ(M.traps, 45);
    EXPECT_EQ(count("[QV] f7: signed divide by zero (the 68K takes vector 5); continuing with 0\n"), 3u);
    EXPECT_STREQ(qvm_rt.last_trap, "frame 7: 0x001234 -> 0x000056A4: invalid instruction (data disassembled as code)");
    // Quiet: neither counted nor printed, but still the last trap.
    qvm_rt.quiet = true;
    testing::internal::CaptureStderr();
    qvm_trap(1, 2, "quiet");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_EQ(M.traps, 45);
    EXPECT_STREQ(qvm_rt.last_trap, "frame 7: 0x000001 -> 0x00000002: quiet");
}

// ---- host stack -------------------------------------------------------------

uintptr_t j_lo, j_hi;
uint32_t j_ping(uint32_t pc) {   // 0x8000 addq.l #1,d0 / 0x8002 cmp / 0x8008 bne (out) / 0x800A rts
    QV_BEGIN(qvm_rt, 0x8000)
    QV_AT(0x8000) SET_D(0, D(0) + 1);
    QV_AT(0x8002) FZ = D(0) == 1000000;
    QV_AT(0x8008) QV_JMP_CC(!FZ, 0x8008, 0x8100);
    QV_AT(0x800A) QV_RTS(0x800A);
    QV_END(j_ping)
}
uint32_t j_pong(uint32_t pc) {   // 0x8100 nop / 0x8102 jmp $8000
    QV_BEGIN(qvm_rt, 0x8100)
    QV_AT(0x8100) {
        uintptr_t here = uintptr_t(__builtin_frame_address(0));
        j_lo = j_lo ? std::min(j_lo, here) : here;
        j_hi = std::max(j_hi, here);
    }
    QV_AT(0x8102) QV_JMP(0x8102, 0x8000);
    QV_END(j_pong)
}
const uint32_t c_ping[] = {0x8000, 0x8002, 0x8008, 0x800A};
const uint32_t c_pong[] = {0x8100, 0x8102};
const qv_fn_desc d_jump[] = {{"j_ping", 0x8000, 0x800A, 4, j_ping, c_ping, 4},
                             {"j_pong", 0x8100, 0x8102, 2, j_pong, c_pong, 2}};

TEST_F(Runtime, AMillionJumpsBetweenTwoFunctionsRunInConstantHostStack) {
    ASSERT_TRUE(hx_register(qvm_rt, d_jump, 2));
    j_lo = j_hi = 0;
    qv_set_d(M, 0, 0u);
    hx_result r = hx_run(qvm_rt, 0x8000, {.per_slice = 20000, .on_yield = {}, .sp = 0x10F000});
    EXPECT_EQ(r.fatal, 0);
    EXPECT_TRUE(r.returned);
    EXPECT_EQ(qv_d(M, 0), 1000000u);
    EXPECT_EQ(r.insns, 1000000 * 3 + 999999 * 2 + 1);
    EXPECT_EQ(j_hi - j_lo, 0u);
    EXPECT_GT(r.slices, 200);   // the backward jumps yielded when the budget ran out
}

}  // namespace

namespace {

// ---- ROM data decoded as code ----------------------------------------------

// A stretch of data that decodes to: an invalid word, chk.w d0 bounded by d1
// (not last), then chk.w d0 bounded by d2 as its last instruction.
uint32_t d_stretch(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x033400)
    QV_AT(0x033400) QV_INVALID(0x033400);
    QV_AT(0x033402) qv_chk<uint16_t>(rt, 0x033402, DW(0), DW(1));
    QV_AT(0x033404) QV_CHK_LAST(0x033404, 0x033400, 0x033406, qv_chk<uint16_t>(rt, 0x033404, DW(0), DW(2)));
    QV_END(d_stretch)
}
const uint32_t c_ds[] = {0x033400, 0x033402, 0x033404};
const qv_fn_desc d_data[] = {{"d_stretch", 0x033400, 0x033404, 3, d_stretch, c_ds, 3}};

TEST_F(Runtime, DataStretchEndsFollowTheLastCheck) {
    struct row { uint16_t d0, d1, d2; const char* traps; };
    const row rows[] = {
        // Both checks pass: the next address has no translation.
        {5, 10, 10,
         "invalid instruction (data disassembled as code)|0x033404 -> 0x00033406: jump to an address that is no "
         "known instruction|"},
        // The last check fails: its trap, then the stretch falls off its end.
        {5, 10, 4,
         "invalid instruction (data disassembled as code)|0x033404 -> 0x00000000: unimplemented userop "
         "__m68k_trap|0x033400 -> 0x00033406: fell off function end|"},
        // The first check fails too (negative register).
        {0x8000, 10, 10,
         "invalid instruction (data disassembled as code)|0x033402 -> 0x00000000: unimplemented userop "
         "__m68k_trap|0x033404 -> 0x00000000: unimplemented userop __m68k_trap|0x033400 -> 0x00033406: fell off "
         "function end|"},
    };
    for (const row& w : rows) {
        hx_fresh();
        ASSERT_TRUE(hx_register(qvm_rt, d_data, 1));
        static std::string seen;
        seen.clear();
        qvm_rt.trap_hook = [](uint32_t, uint32_t, const char* text) {
            std::string line = qvm_rt.last_trap;
            // keep "from -> to: text" of every trap except invalid-instruction lines' addresses
            seen += std::string(text) == "invalid instruction (data disassembled as code)" ? text
                                                                                             : line.substr(line.find("0x"));
            seen += "|";
        };
        qv_set_d(M, 0, w.d0);
        qv_set_d(M, 1, w.d1);
        qv_set_d(M, 2, w.d2);
        testing::internal::CaptureStderr();
        EXPECT_EQ(qvm_dispatch(0x033400, 0x033400), 0u);
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(seen, w.traps);
    }
}

}  // namespace

}  // namespace runtime_test
