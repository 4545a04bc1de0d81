// The DSP shared RAM test and the boot exchange against a fake master DSP
// boot code that answers between slices.
#include "tests/master/dsp_fixture.h"

namespace dsp_boot_test {

namespace {

using namespace dt;

// POINT_WORDS holds one 16-bit low word per point. POINT_COUNT holds the number of points as a
// long, followed at +4 by the points' high bytes, packed two to a word. The RAM test takes the two
// addresses in A0 and A1 and leaves them at 0x200124 and 0x200120.
constexpr uint32_t POINT_WORDS = 0xC10000;
constexpr uint32_t POINT_COUNT = 0xC00000;

class DspBoot : public ::testing::Test {
protected:
    // Tests with several cases call this again for each case, since their exact write counts must
    // cover a single run on a fresh board.
    void SetUp() override {
        fresh_board();
        ASSERT_TRUE(register_all());
        rom_tables();
    }
    // The parameters the RAM test leaves, with a check mode of choice.
    void boot_params(uint16_t check_mode, uint32_t points = 0, uint16_t program_mode = 2) {
        // The same values the RAM test leaves at 0x200112 and 0x200104, so the exchange can run
        // here without the RAM test in front of it.
        set_w(0x200112, 2);
        set_w(0x200104, program_mode);
        set_w(0x200102, check_mode);
        set_l(0x200124, POINT_WORDS);
        set_l(0x200120, POINT_COUNT);
        set_l(0x200106, points);
        hx_rom_l(BOARD_MASTER, POINT_COUNT, points);
        // The even point goes into the upper byte. With 3 points the words are 0x4047 and 0x4E55,
        // so an odd count also fills the unused last byte, with high(3).
        for (uint32_t i = 0; i < points; i += 2)
            hx_rom_w16(BOARD_MASTER, POINT_COUNT + 4 + i, uint16_t(high(i) << 8 | high(i + 1)));
        for (uint32_t i = 0; i < points; i++) hx_rom_w16(BOARD_MASTER, POINT_WORDS + 2 * i, uint16_t(i * 3 + 1));
    }
    // The cast wraps the value to a byte: point 27 gives 0xFD and point 28 gives 0x04.
    static uint8_t high(uint32_t i) { return uint8_t(i * 7 + 0x40); }
};

TEST_F(DspBoot, RamTestFillsThePatternThenChecksAndWritesTheBootParameters) {
    // This test stops before the exchange, so the count is just a recognisable long that must be
    // copied through A1 to 0x200106.
    hx_rom_l(BOARD_MASTER, POINT_COUNT, 0x00012345);
    qv_set_a(qvm_cpu, 0, POINT_WORDS);
    qv_set_a(qvm_cpu, 1, POINT_COUNT);
    hx_result r = run_with(0x035138, nullptr, 1 << 20);
    ASSERT_TRUE(r.returned);
    EXPECT_TRUE(r.balanced);
    // The fill: 32,768 words in order, 6, 31, 156, 781, 3906, ..., before anything else in the RAM.
    std::vector<hx_write_rec> ram;
    for (const hx_write_rec& rec : hx_writes)
        if (rec.addr >= 0x200000 && rec.addr < 0x210000) ram.push_back(rec);
    // The fill and the image writer's clear each cover the 32,768 words, hence twice that number
    // at least.
    ASSERT_GE(ram.size(), 2u * 32768);
    const uint16_t first[5] = {0x0006, 0x001F, 0x009C, 0x030D, 0x0F42};
    for (int i = 0; i < 5; i++) EXPECT_EQ(ram[i].value, first[i]) << i;
    // The generator is x = 5x + 1 in 16 bits, seeded with 1. The cast matters from the seventh
    // value on: 5 * 19531 + 1 = 97656 becomes 32120.
    uint16_t x = 1;
    for (uint32_t i = 0; i < 32768; i++) {
        x = uint16_t(5 * x + 1);
        ASSERT_EQ(ram[i].addr, 0x200000 + 2 * i);
        ASSERT_EQ(ram[i].value, x);
    }
    EXPECT_EQ(ram[32768].addr, 0x200000u) << "then the image writer clears from the start";
    EXPECT_EQ(ram[32768].value, 0u);
    // Verdict, image, parameters.
    EXPECT_EQ(qv_d<uint16_t>(qvm_cpu, 0), 0);
    EXPECT_EQ(w(0x200074), 0x4F4B);
    // The image is 104 words, 0x200000 to 0x2000CE, and word i holds 0x5300 + i. Two places are
    // overwritten afterwards and are skipped here: the verdict at 0x200074 and the eight
    // characters of BOOTING from 0x200054.
    for (uint32_t i = 0; i < 104; i++) {
        uint32_t a = 0x200000 + 2 * i;
        if (a == 0x200074 || (a >= 0x200054 && a < 0x20005C)) continue;
        EXPECT_EQ(w(a), 0x5300 + i) << std::hex << a;
    }
    EXPECT_EQ(status_text(0x200054, 8), "BOOTING ");
    EXPECT_EQ(w(0x20005C), 0x5300 + 0x2E) << "the third long keeps the image's";
    EXPECT_EQ(l(0x200124), POINT_WORDS);
    EXPECT_EQ(l(0x200120), POINT_COUNT);
    EXPECT_EQ(l(0x200106), 0x00012345u);
    EXPECT_EQ(w(0x200112), 2);
    EXPECT_EQ(w(0x200104), 2);
    EXPECT_EQ(w(0x200102), 0);
    EXPECT_EQ(w(0x200118), 1);
    EXPECT_EQ(w(0x2000D0), 0);
    EXPECT_EQ(w(0x20FFFE), 0);
    EXPECT_EQ(writes(0x280000), std::vector<uint32_t>{0});
}

TEST_F(DspBoot, AWordChangedBetweenFillAndCheckGivesNG) {
    // An undisturbed run comes first, to give the instruction count that the early stop is
    // measured against.
    hx_result good = run_with(0x035138, nullptr, 1 << 20);
    ASSERT_TRUE(good.returned);
    SetUp();
    size_t seen = 0;
    bool changed = false;
    hx_opts o;
    // The change lands at the first yield after the fill's last write, and must do so before the
    // check has compared word 8. The slice length decides where that yield falls.
    o.per_slice = 4096;
    o.max_slices = 1 << 20;
    o.sp = SP;
    o.on_yield = [&](int) {
        // The index lives outside the lambda, so a yield looks only at the records added since the
        // previous one. The flag keeps the later clear, which also writes 0x20FFFE, from flipping
        // the bit back.
        for (; seen < hx_writes.size() && !changed; seen++) {
            if (hx_writes[seen].addr == 0x20FFFE) {   // the fill is done
                board_mem.dspram[8] ^= 0x0100;
                changed = true;
            }
        }
    };
    hx_result r = hx_run(qvm_rt, 0x035138, o);
    ASSERT_TRUE(r.returned);
    EXPECT_TRUE(changed);
    EXPECT_EQ(w(0x200074), 0x4E47);
    EXPECT_EQ(qv_d<uint16_t>(qvm_cpu, 0), 1);
    EXPECT_EQ(qv_d(qvm_cpu, 3), 1u);
    EXPECT_EQ(w(0x200112), 2) << "the parameters follow all the same";
    // The altered word is the ninth, so over 32,700 comparisons are left out. The bound asks for a
    // saving of 15 instructions on 32,000 of them.
    EXPECT_LT(r.insns, good.insns - 15 * 32000) << "the check stops at the first difference";
}

TEST_F(DspBoot, PatternGeneratorWorksOnTheCallersStackWord) {
    // The operand is passed in memory at SP and the result, 5 * 6 + 1 = 31, is expected both there
    // and in D1. D2 must survive as a whole long.
    set_w(SP, 6);
    qv_set_d(qvm_cpu, 2, 0xCAFEF00D);
    hx_result r = run_with(0x0351F0, nullptr);
    ASSERT_TRUE(r.returned);
    EXPECT_TRUE(r.balanced);
    EXPECT_EQ(qv_d<uint16_t>(qvm_cpu, 1), 31);
    EXPECT_EQ(w(SP), 31);
    EXPECT_EQ(qv_d(qvm_cpu, 2), 0xCAFEF00Du);
}

TEST_F(DspBoot, ExchangeOutcomes) {
    struct {
        const char* what;
        bool never_ready;
        uint16_t report;
        uint16_t check_mode;
        uint16_t program_mode;
        bool fixed_sums;
        uint16_t sum_high, sum_low;
        const char* status;
        uint16_t d0;
        bool programs;
        const char* line2;   // the point check's text ("" = left alone)
    } cases[] = {
        {"never ready", true, 2, 0, 2, false, 0, 0, "ABORT       ", 1, false, ""},
        {"reports 3", false, 3, 0, 2, false, 0, 0, "COMPLETE    ", 0, false, ""},
        {"reports 4", false, 4, 0, 2, false, 0, 0, "COMPLETE    ", 0, false, ""},
        {"check mode 0", false, 2, 0, 2, false, 0, 0, "COMPLETE    ", 0, true, "CHECK LESS"},
        {"sums match", false, 2, 1, 2, true, 0x2ED2, 0x759C, "COMPLETE    ", 0, true, "OK"},
        {"sum mismatch", false, 2, 1, 2, true, 0x12AB, 0x00FF, "ERROR       ", 2, true, "12AB00FF"},
        {"program mode 1", false, 2, 0, 1, false, 0, 0, "COMPLETE    ", 0, false, "CHECK LESS"},
    };
    // D0 tells the outcomes apart: 0 for COMPLETE, 1 for a DSP that does not get ready, 2 for a
    // sum mismatch. A mismatch does not stop the program upload; reports 3 and 4 and program mode
    // 1 do.
    for (auto& k : cases) {
        SCOPED_TRACE(k.what);
        SetUp();
        boot_params(k.check_mode, 0, k.program_mode);
        fake_dsp dsp;
        dsp.never_ready = k.never_ready;
        dsp.report = k.report;
        dsp.fixed_sums = k.fixed_sums;
        dsp.sum_high = k.sum_high;
        dsp.sum_low = k.sum_low;
        hx_result r = run_with(0x035236, &dsp);
        ASSERT_TRUE(r.returned);
        EXPECT_TRUE(r.balanced);
        EXPECT_EQ(status_text(0x200054, 12), k.status);
        EXPECT_EQ(qv_d<uint16_t>(qvm_cpu, 0), k.d0);
        EXPECT_EQ(!dsp.prog_a.empty(), k.programs);
        EXPECT_EQ(writes(0x200114).empty(), !k.programs) << "table A's count";
        if (k.programs) {
            EXPECT_EQ(w(0x200114), 3);
            EXPECT_EQ(w(0x200116), 2);
            EXPECT_EQ(dsp.prog_b, (std::vector<uint16_t>{0x4444, 0x5555}));
        }
        // The length is rounded up to an even number of characters: "OK" gives 3 & ~1 = 2 and
        // "CHECK LESS" gives 11 & ~1 = 10.
        EXPECT_EQ(status_text(0x200024, int(std::strlen(k.line2) + 1) & ~1), k.line2);
        if (k.never_ready) {
            EXPECT_EQ(writes(0x1E6000).size(), 131072u) << "one watchdog write per poll";
            EXPECT_TRUE(writes(0x20010E).empty()) << "nothing sent";
        }
    }
}

TEST_F(DspBoot, PointBlocksHoldAtMost8192Points) {
    // A full block, one point more than a block, and an odd count that uses half of the last
    // packed word of high bytes.
    struct {
        uint32_t points;
        std::vector<uint32_t> blocks;
    } cases[] = {{0x2000, {0x2000}}, {0x2001, {0x2000, 1}}, {3, {3}}};
    for (auto& k : cases) {
        SCOPED_TRACE(k.points);
        SetUp();
        boot_params(2, k.points);
        fake_dsp dsp;
        hx_result r = run_with(0x035236, &dsp, 4096);
        ASSERT_TRUE(r.returned);
        EXPECT_EQ(dsp.blocks, k.blocks);
        // A point travels as two words. Point 1, for example, arrives as 0x0047 and 0x0004.
        ASSERT_EQ(dsp.block_words.size(), 2 * size_t(k.points));
        for (uint32_t i = 0; i < k.points; i++) {
            ASSERT_EQ(dsp.block_words[2 * i], high(i)) << "high byte in the low half, 0 above";
            ASSERT_EQ(dsp.block_words[2 * i + 1], uint16_t(i * 3 + 1));
        }
        EXPECT_EQ(writes(0x1E6000).size() >= k.points, true) << "a watchdog write per point";
        EXPECT_EQ(status_text(0x200054, 12), "ERROR       ") << "computed sums differ from the fixed ones";
        EXPECT_FALSE(dsp.prog_a.empty());
    }
}

TEST_F(DspBoot, TheVariantDropsAReadyTimeOutAndSendsNoPrograms) {
    // Program mode stays at its default of 2, with which the entry at 0x035236 sends the programs,
    // so their absence here is down to this entry.
    boot_params(0);
    fake_dsp dsp;
    dsp.never_ready = true;
    hx_result r = run_with(0x035348, &dsp);
    ASSERT_TRUE(r.returned);
    EXPECT_TRUE(r.balanced);
    EXPECT_EQ(status_text(0x200054, 12), "COMPLETE    ");
    EXPECT_EQ(status_text(0x200024, 10), "CHECK LESS");
    EXPECT_TRUE(writes(0x200114).empty());
    // PTR_BOOTING came first.
    std::vector<uint32_t> line5 = writes(0x200054);
    // One write is the first long of PTR_BOOTING, the other the first long of the final status.
    ASSERT_EQ(line5.size(), 2u);
    EXPECT_EQ(line5[0], 0x5054525Fu) << "PTR_";
}

}  // namespace

namespace {

int budget_checks = 0;
void count_check() { budget_checks++; }

// Every pass of a bounded wait writes the watchdog once and checks the budget once.
TEST_F(DspBoot, EachWaitPassWritesTheWatchdogAndChecksTheBudgetOnce) {
    struct { const char* what; uint32_t entry; } cases[] = {{"ready", 0x035382}, {"block", 0x03539C}};
    for (auto k : cases) {
        SCOPED_TRACE(k.what);
        // Two runs with different budgets in D5 are compared, so that the checks made on the way
        // in and out cancel and the passes remain: 50 - 20 = 30.
        int checks[2], dogs[2];
        for (int n = 0; n < 2; n++) {
            SetUp();
            set_w(0x200112, 1);   // never ready, never acknowledged
            qv_set_d(qvm_cpu, 5, n ? 50u : 20u);
            budget_checks = 0;
            qvm_rt.trace_hook = count_check;
            qvm_rt.trace_on = true;
            hx_result r = run_with(k.entry, nullptr);
            // Switched off before the assertion, which would otherwise leave the function with the
            // hook still active.
            qvm_rt.trace_on = false;
            ASSERT_TRUE(r.returned);
            EXPECT_EQ(qv_d<uint16_t>(qvm_cpu, 4), 1) << "timed out";
            checks[n] = budget_checks;
            dogs[n] = int(writes(0x1E6000).size());
        }
        EXPECT_EQ(checks[1] - checks[0], 30);
        EXPECT_EQ(dogs[1] - dogs[0], 30);
        EXPECT_EQ(dogs[0], 20);
    }
}

}  // namespace

}  // namespace dsp_boot_test
