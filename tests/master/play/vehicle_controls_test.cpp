// The analog controls (fixed and scaled paths, the hold) and the control
// level from the four control words.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <set>

#include "cpu68k/qv_kit.h"
#include "tests/harness.h"

extern const qv_fn_desc master_vehicle_controls_fns[];
extern const uint32_t master_vehicle_controls_fns_n;

namespace vehicle_controls_test {

namespace {

constexpr uint32_t SP = 0x10F000, LEVEL = 0x0156B0, ANALOG = 0x015364;

uint16_t w(uint32_t a) { return uint16_t(hx_peek(BOARD_MASTER, a, 2)); }
void set_w(uint32_t a, uint16_t v) { hx_poke(BOARD_MASTER, a, 2, v); }
void set_b(uint32_t a, uint8_t v) { hx_poke(BOARD_MASTER, a, 1, v); }

// Lever byte and calibration byte of channel ch (dual-port and shared RAM).
void lever(int ch, uint8_t input, uint8_t centre) {
    set_b(0xA00011 + 2 * ch, input);
    set_b(0x9002C1 + 2 * ch, centre);
}

const std::set<uint32_t> kControlWords = {0x100180, 0x100182, 0x100184, 0x100186};

class AnalogControls : public ::testing::Test {
protected:
    void SetUp() override {
        hx_fresh();
        ASSERT_TRUE(hx_register(qvm_rt, master_vehicle_controls_fns, master_vehicle_controls_fns_n));
    }
    // Runs the routine; D0 and D1 may change, nothing else.
    static hx_result run() {
        for (int i = 0; i < 4; i++) set_w(0x100180 + 2 * i, 0x5555);
        hx_fill_registers(qvm_cpu);
        hx_writes.clear();
        hx_result r = hx_run_returning(qvm_rt, ANALOG, SP);
        hx_expect_kept(qvm_cpu, 0xFC, 0x7F);
        return r;
    }
    static int16_t out(int ch) { return int16_t(w(0x100180 + 2 * ch)); }
};

TEST_F(AnalogControls, HeldAtZeroWhileTheBoutIsOver) {
    for (uint16_t mode : {0, 1}) {
        SetUp();
        set_w(0x100960, 1);
        set_w(0x9002B8, mode);
        for (int ch = 0; ch < 4; ch++) lever(ch, 0xF0, 0x10);
        hx_result r = run();
        for (int ch = 0; ch < 4; ch++) EXPECT_EQ(out(ch), 0) << ch;
        EXPECT_EQ(hx_written_outside(SP - 16, SP), kControlWords);
        EXPECT_EQ(r.insns, 7) << "test, branch to the stretch before the motion routine, four writes, rts";
    }
}

TEST_F(AnalogControls, FixedPathPerChannel) {
    // {centre, input, channels 0 and 1, channels 2 and 3}
    struct tc {
        uint8_t centre, input;
        int16_t drive, side;
    } cases[] = {
        {0x80, 0x80, 0, 0},
        {0x80, 0x88, 0, 0},       {0x80, 0x78, 0, 0},     // dead band of 8
        {0x80, 0x89, -2, 0},      {0x80, 0x77, 2, 0},     // m = -1 / 1; still in the band of 14
        {0x80, 0x8E, -11, 0},     {0x80, 0x72, 15, 0},
        {0x80, 0x8F, -13, 2},     {0x80, 0x71, 17, -3},   // u = 1 / -1 for channels 2 and 3
        {0x80, 0xA3, -49, 61},    {0x80, 0xA4, -51, 63},  // 0xA4: u = 22, the limit of channels 2 and 3
        {0x80, 0xAF, -71, 63},    {0x80, 0xB0, -72, 63},  // 0xB0: u = 40, the limit of channels 0 and 1
        {0x80, 0xFF, -72, 63},
        {0x80, 0x5D, 69, -62},    {0x80, 0x5C, 71, -64},  // 0x5C: the limits -28 and -22
        {0x80, 0x00, 71, -64},
        {0x3C, 0xC8, 71, -64},    // 200 - 60 wraps to -116: a negative deflection
        {0xC8, 0x3C, -72, 63},    // 60 - 200 wraps to 116
    };
    for (const tc& t : cases) {
        SCOPED_TRACE(testing::Message() << "centre " << int(t.centre) << " input " << int(t.input));
        SetUp();
        for (int ch = 0; ch < 4; ch++) lever(ch, t.input, t.centre);
        run();
        EXPECT_EQ(out(0), t.drive);
        EXPECT_EQ(out(1), t.drive);
        EXPECT_EQ(out(2), t.side);
        EXPECT_EQ(out(3), t.side);
        EXPECT_EQ(hx_written_outside(SP - 16, SP), kControlWords);
    }
    // each channel reads its own lever: only channel 2 deflected
    SetUp();
    for (int ch = 0; ch < 4; ch++) lever(ch, 0x80, 0x80);
    lever(2, 0x90, 0x80);
    run();
    EXPECT_EQ(out(0), 0);
    EXPECT_EQ(out(1), 0);
    EXPECT_EQ(out(2), 5);
    EXPECT_EQ(out(3), 0);
    // all levers centred: the two tests, four channels, rts
    SetUp();
    for (int ch = 0; ch < 4; ch++) lever(ch, 0x33, 0x33);
    EXPECT_EQ(run().insns, 4 + 18 + 18 + 17 + 17 + 1);
}

TEST_F(AnalogControls, ScaledPathPerChannelAndSide) {
    // Each side of each channel divides by its own travel word less the
    // offset; the other side's word is left 0 (a skipped channel).
    struct tc {
        int ch;
        int8_t delta;      // input - centre
        uint32_t scale;    // the travel word this side reads
        uint16_t value;
        int16_t expect;
    } cases[] = {
        // channel 0 (negated: a positive deflection is the negative side)
        {0, 9, 0x9002DA, 100, -72},    // u = -1: quotient 0 is taken as below -72
        {0, 9, 0x9002DA, 0, 0},        // travel word <= offset 16: skipped
        {0, 9, 0x9002DA, 16, 0},
        {0, 9, 0x9002DA, 17, -72},     // divisor 1: -72 stays
        {0, 30, 0x9002DA, 100, -18},   // -1584 / 84 truncates towards 0
        {0, 8, 0x9002DA, 100, 0},      // u = 0 on the negative side: 0
        {0, -30, 0x9002D8, 100, 18},
        {0, -30, 0x9002D8, 17, 72},    // 1584 limited to 72
        {0, -8, 0x9002D8, 100, 0},     // u = 0 on the positive side: 0 / 84
        // channel 1 reads 0x9002D2 / 0x9002D0
        {1, 30, 0x9002D2, 100, -18},
        {1, -30, 0x9002D0, 100, 18},
        // channel 2 (not negated): offset 20, factor and limit 64
        {2, 30, 0x9002DC, 100, 12},
        {2, -30, 0x9002DE, 100, -12},
        {2, -15, 0x9002DE, 100, -64},  // u = -1: quotient 0 gives -64
        {2, 15, 0x9002DC, 100, 0},
        {2, 30, 0x9002DC, 20, 0},      // divisor 0: skipped, no notice
        {2, 30, 0x9002DC, 21, 64},
        // channel 3 reads 0x9002D6 / 0x9002D4
        {3, -30, 0x9002D6, 100, -12},
        {3, 30, 0x9002D4, 100, 12},
        {3, 30, 0x9002D6, 100, 0},     // the other side's word is not read
    };
    for (const tc& t : cases) {
        SCOPED_TRACE(testing::Message() << "channel " << t.ch << " delta " << int(t.delta) << " scale "
                                        << t.value);
        SetUp();
        set_w(0x9002B8, 1);
        for (int ch = 0; ch < 4; ch++) lever(ch, 0x40, 0x40);
        lever(t.ch, uint8_t(0x40 + t.delta), 0x40);
        set_w(t.scale, t.value);
        int notices = qvm_rt.div_zero_count;
        run();
        for (int ch = 0; ch < 4; ch++) EXPECT_EQ(out(ch), ch == t.ch ? t.expect : 0) << ch;
        EXPECT_EQ(qvm_rt.div_zero_count, notices);
        std::set<uint32_t> written = hx_written_outside(SP - 16, SP);
        EXPECT_TRUE(std::includes(kControlWords.begin(), kControlWords.end(), written.begin(), written.end()));
    }
}

TEST_F(AnalogControls, ScaledPathClearsFirstAndCosts) {
    set_w(0x9002B8, 1);
    for (int ch = 0; ch < 4; ch++) lever(ch, 0x40, 0x40);
    hx_result r = run();
    for (int ch = 0; ch < 4; ch++) EXPECT_EQ(out(ch), 0) << ch;
    // the four clears, then each centred channel writes its 0 again
    for (uint32_t a : kControlWords) EXPECT_EQ(hx_writes_at(a).size(), 2u) << std::hex << a;
    EXPECT_EQ(r.insns, 4 + 4 + 10 + 10 + 9 + 9 + 1);
}

TEST(VehicleControls, LevelRisesAndFallsByItsSteps) {
    struct tc {
        const char* what;
        int16_t ch[4];
        uint16_t gain, base, rise, fall, level;
        uint16_t sum, level2;
    } cases[] = {
        // S = max(|-72|, |10|) + max(|5|, |-64|) = 136
        {"target reached", {-72, 5, 10, -64}, 2, 100, 1000, 0xFFF8, 300, 136 + 96, 372},
        {"rise limited", {-72, 5, 10, -64}, 2, 100, 50, 0xFFF8, 300, 136 + 96, 350},
        {"rise of exactly the limit", {-72, 5, 10, -64}, 2, 100, 72, 0xFFF8, 300, 136 + 96, 372},
        {"fall of -3 reaches the target", {0, 0, 3, 0}, 1, 97, 10, 0xFFF8, 103, 99, 100},
        {"fall of -20 steps by -8", {0, 0, 3, 0}, 1, 80, 10, 0xFFF8, 103, 99, 95},
        {"channel 2 larger than 0", {1, 0, -5, 0}, 16, 0, 1000, 0xFFF8, 0, 101, 80},
        {"channel 3 larger than 1", {0, 2, 0, -7}, 16, 0, 1000, 0xFFF8, 0, 103, 112},
        // the product's low word: 200 x 400 = 80,000 = 0x13880
        {"gain product wraps", {100, 100, 0, 0}, 400, 0, 0xFFFF, 0xFFF8, 0, 296, 0x3880},
    };
    for (const tc& t : cases) {
        SCOPED_TRACE(t.what);
        hx_fresh();
        ASSERT_TRUE(hx_register(qvm_rt, master_vehicle_controls_fns, master_vehicle_controls_fns_n));
        for (int i = 0; i < 4; i++) set_w(0x100180 + 2 * i, uint16_t(t.ch[i]));
        set_w(0x100110, 0x7000);
        set_w(0x100140, 0x7000);
        set_w(0x102220, t.base);
        set_w(0x102222, t.gain);
        set_w(0x102224, t.rise);
        set_w(0x102226, t.fall);
        set_w(0x102202, t.level);
        hx_fill_registers(qvm_cpu);
        hx_writes.clear();
        hx_run_returning(qvm_rt, LEVEL, SP);
        EXPECT_EQ(w(0x102200), t.sum);
        EXPECT_EQ(w(0x102202), t.level2);
        EXPECT_EQ(hx_written_outside(SP - 16, SP), (std::set<uint32_t>{0x102200, 0x102202}));
        hx_expect_kept(qvm_cpu, 0xF0, 0x7F);
    }
}

}  // namespace

}  // namespace vehicle_controls_test
