// The decimal digit splitters: counted digits, the unsigned saturation of
// each, the registers they leave, the words they write, their units and the
// budget checks at the counting loops' backward branches.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <set>
#include <vector>

#include "cpu68k/qv_kit.h"
#include "tests/harness.h"

extern const qv_fn_desc slave_digit_split_fns[];
extern const uint32_t slave_digit_split_fns_n;

namespace digit_split_test {

namespace {

constexpr uint32_t SP = 0x10F000;
constexpr uint32_t SPLIT2 = 0x01C1D0, SPLIT3 = 0x01C20E, SPLIT5 = 0x01C274, TENS = 0x10FD38;

// The hook takes no arguments, so the count is kept here; split sets it to 0 for each run.
int checks;
void count_check() { checks++; }

// Runs one splitter on D0 = 0x5A5A0000 | v with stale digit words; counts the
// budget checks (the driver's call is the first).
hx_result split(uint32_t entry, uint16_t v) {
    hx_fresh();
    // EXPECT and not ASSERT, because a fatal assertion returns without a value and this function
    // has to return an hx_result.
    EXPECT_TRUE(hx_register(qvs_rt, slave_digit_split_fns, slave_digit_split_fns_n));
    // Covers the words of both longer splitters, 0x107800 to 0x107804 and 0x107806 to 0x10780E, so
    // one left unwritten still reads 0xEEEE.
    for (uint32_t a = 0x107800; a < 0x107810; a += 2) hx_poke(BOARD_SLAVE, a, 2, 0xEEEE);
    hx_poke(BOARD_SLAVE, TENS, 2, 0xEEEE);
    hx_fill_registers(qvs_cpu);
    qv_set_d<uint32_t>(qvs_cpu, 0, 0x5A5A0000u | v);
    checks = 0;
    qvs_rt.trace_hook = count_check;
    qvs_rt.trace_on = true;
    // Cleared after the setup, so the record starts with the run itself.
    hx_writes.clear();
    hx_result r = hx_run_returning(qvs_rt, entry, SP);
    qvs_rt.trace_on = false;
    qvs_rt.trace_hook = nullptr;
    return r;
}
uint16_t w(uint32_t a) { return uint16_t(hx_peek(BOARD_SLAVE, a, 2)); }

TEST(SlaveDigitSplit, TwoDigits) {
    struct row {
        uint16_t v;
        uint16_t tens, ones;
        bool saturated;
    };
    // 99 is the largest value counted; 100 and above give 0 and 0, not 9 and 9.
    const row rows[] = {{0, 0, 0, false},  {7, 0, 7, false},    {99, 9, 9, false},
                        {42, 4, 2, false}, {100, 0, 0, true}, {0xFFFF, 0, 0, true}};
    for (const row& k : rows) {
        SCOPED_TRACE(k.v);
        hx_result r = split(SPLIT2, k.v);
        EXPECT_EQ(qv_d(qvs_cpu, 0), 0x5A5A0000u | k.tens);
        EXPECT_EQ(qv_d(qvs_cpu, 1), 0x22220000u | k.ones);
        // A saturated value returns its zeros in the registers only and leaves the tens word
        // stale.
        EXPECT_EQ(w(TENS), k.saturated ? 0xEEEE : k.tens);
        // Each count costs four instructions: 42 takes 4 + 2 = 6 counts, so 12 + 4 * 6 = 36
        // instructions and 1 + 6 = 7 checks.
        EXPECT_EQ(r.insns, k.saturated ? 5 : 12 + 4 * (k.tens + k.ones));
        EXPECT_EQ(checks, 1 + (k.saturated ? 0 : k.tens + k.ones)) << "the call's check, then one per loop back";
        // Bit n of each mask stands for Dn or An: D2 to D7 and A0 to A6 must be kept, while D0 and
        // D1 may change.
        hx_expect_kept(qvs_cpu, 0xFC, 0x7F);
        std::set<uint32_t> want;
        if (!k.saturated) want.insert(TENS);
        EXPECT_EQ(hx_written_outside(SP - 8, SP), want);
    }
}

TEST(SlaveDigitSplit, ThreeDigits) {
    struct row {
        uint16_t v;
        std::array<uint16_t, 3> digits;
        bool saturated;
    };
    // 0x8000 shows that the compare is unsigned: read as signed it would be negative and would not
    // saturate.
    const row rows[] = {{999, {9, 9, 9}, false}, {1000, {9, 9, 9}, true}, {5, {0, 0, 5}, false},
                        {0, {0, 0, 0}, false},   {507, {5, 0, 7}, false}, {0x8000, {9, 9, 9}, true}};
    for (const row& k : rows) {
        SCOPED_TRACE(k.v);
        hx_result r = split(SPLIT3, k.v);
        // Unlike the two-digit splitter, this one writes its digits for a saturated value too.
        for (int i = 0; i < 3; i++) EXPECT_EQ(w(0x107800 + 2 * i), k.digits[i]) << i;
        EXPECT_EQ(w(0x107806), 0xEEEE);
        int sum = k.digits[0] + k.digits[1] + k.digits[2];
        if (k.saturated) {
            EXPECT_EQ(qv_d(qvs_cpu, 0), 0x5A5A0000u | k.v);
            EXPECT_EQ(qv_d(qvs_cpu, 1), 0x22222222u);
            EXPECT_EQ(r.insns, 6);
        } else {
            // The ones are counted by subtracting past zero, so the low word ends at -1 while the
            // high half stays.
            EXPECT_EQ(qv_d(qvs_cpu, 0), 0x5A5AFFFFu) << "the ones are not added back";
            EXPECT_EQ(qv_d(qvs_cpu, 1), 0x22220000u | k.digits[2]);
            // For 507 the sum is 12, giving 17 + 4 * 12 = 65 instructions and 13 checks.
            EXPECT_EQ(r.insns, 17 + 4 * sum);
            EXPECT_EQ(checks, 1 + sum);
        }
        hx_expect_kept(qvs_cpu, 0xFC, 0x7F);
        EXPECT_EQ(hx_written_outside(SP - 8, SP), (std::set<uint32_t>{0x107800, 0x107802, 0x107804}));
    }
}

TEST(SlaveDigitSplit, FiveDigits) {
    struct row {
        uint16_t v;
        std::array<uint16_t, 5> digits;
        bool saturated;
    };
    // 32767 already takes the short saturated path, although counting would give the same digits,
    // so 32766 is the largest value counted.
    const row rows[] = {{32766, {3, 2, 7, 6, 6}, false}, {32767, {3, 2, 7, 6, 7}, true},
                        {0x8000, {3, 2, 7, 6, 7}, true}, {0xFFFF, {3, 2, 7, 6, 7}, true},
                        {10000, {1, 0, 0, 0, 0}, false}, {0, {0, 0, 0, 0, 0}, false},
                        {9, {0, 0, 0, 0, 9}, false}};
    for (const row& k : rows) {
        SCOPED_TRACE(k.v);
        hx_result r = split(SPLIT5, k.v);
        for (int i = 0; i < 5; i++) EXPECT_EQ(w(0x107806 + 2 * i), k.digits[i]) << i;
        // The word just before this field is the last digit of the three-digit splitter and must
        // stay stale.
        EXPECT_EQ(w(0x107804), 0xEEEE);
        int sum = 0;
        for (uint16_t d : k.digits) sum += d;
        if (k.saturated) {
            EXPECT_EQ(qv_d(qvs_cpu, 0), 0x5A5A0000u | k.v);
            EXPECT_EQ(qv_d(qvs_cpu, 1), 0x22222222u);
            EXPECT_EQ(r.insns, 8);
        } else {
            EXPECT_EQ(qv_d(qvs_cpu, 0), 0x5A5AFFFFu);
            // The other two splitters keep the old high half of D1, 0x2222; here it ends as 0.
            EXPECT_EQ(qv_d(qvs_cpu, 1), uint32_t(k.digits[4])) << "the whole long";
            // For 32766 the sum is 24, giving 28 + 4 * 24 = 124 instructions and 25 checks.
            EXPECT_EQ(r.insns, 28 + 4 * sum);
            EXPECT_EQ(checks, 1 + sum);
        }
        hx_expect_kept(qvs_cpu, 0xFC, 0x7F);
        EXPECT_EQ(hx_written_outside(SP - 8, SP),
                  (std::set<uint32_t>{0x107806, 0x107808, 0x10780A, 0x10780C, 0x10780E}));
    }
}

}  // namespace

}  // namespace digit_split_test
