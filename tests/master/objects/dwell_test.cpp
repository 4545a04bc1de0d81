// The dwell counters at the cone and aim edges, the distance ladder and the
// 8 x 8 table pick.
#include "tests/master/objects/objects_fixture.h"

namespace dwell_test {

namespace {

using namespace ot;

constexpr uint32_t HEADING_DWELL = 0x01D3EA, AIM_DWELL = 0x01D41A, PICK = 0x01D468, DIST_STEPS = 0x01D520;
constexpr uint32_t OWN_HEADING = 0x100106, CUR_DIST = 0x101C4C, PICK_VALUE = 0x101C52;
constexpr uint16_t O = 0x0400;

// The qualified call is needed: this overload hides the one that the using directive brings in, so
// an unqualified at_record(O) would not compile.
void at_record() { ot::at_record(O); }

// The cone is half open, from -0x0C00 up to but not including 0x0C00. Inside it both words gain 1.
// Outside it the run at -36 restarts at 0, while the score at -34 loses only 2 and stops at 0, so
// a short exit does not wipe a long score.
TEST_F(Objects, HeadingDwellCountsPassesInTheForwardCone) {
    struct {
        int16_t off;           // mirror +72 minus the own heading
        uint16_t run, score;   // mirror -36 and -34 before
        uint16_t run_after, score_after;
        int64_t insns;
    } const cases[] = {
        {-0x0C00, 5, 3, 6, 4, 9},         // the lower edge is in the cone
        {0x0BFF, 0, 0, 1, 1, 9},
        {0x0C00, 5, 3, 0, 1, 10},          // the upper edge is not
        {-0x0C01, 5, 1, 0, 0, 9},        // 1 - 2 stops at 0
        {0x4000, 5, 2, 0, 0, 10},
        {0, 0x7FFF, 0x7FFF, 0x8000, 0x8000, 9},   // no upper limit
    };
    for (const auto& k : cases) {
        fresh();
        // With this heading the 0x4000 case wraps: 0xF000 + 0x4000 is stored as 0x3000, so the
        // difference has to be taken in 16 bits.
        set_w(OWN_HEADING, 0xF000);
        set_w(mir(O, 72), uint16_t(0xF000 + k.off));
        set_w(mir(O, -36), k.run);
        set_w(mir(O, -34), k.score);
        at_record();
        hx_result r = run(HEADING_DWELL);
        EXPECT_EQ(w(mir(O, -36)), k.run_after) << k.off;
        EXPECT_EQ(w(mir(O, -34)), k.score_after) << k.off;
        EXPECT_EQ(written(), (std::set<uint32_t>{mir(O, -36), mir(O, -34)})) << k.off;
        hx_expect_kept(qvm_cpu, 0xEE, (0xF3) & 0x7Fu);   // D0 and the record registers
        EXPECT_EQ(r.insns, k.insns) << k.off;
    }
}

// The word at -32 gains 1 only when all three conditions hold: distance below 0x900000, offset in
// the cone and folded s at least 0x3000. Any one failing takes 2 off, stopping at 0. The rise
// itself is unchecked, so 0xFFFF wraps to 0.
TEST_F(Objects, AimDwellRisesForANearBroadsideRecordInTheCone) {
    struct {
        const char* what;
        uint32_t dist;
        int16_t off;      // mirror +72 minus the own heading
        // Folding drops bit 15, so opposite directions count alike. A quarter turn gives 0x4000 +
        // 0x1800 = 0x5800.
        uint16_t s;       // the own vehicle seen from the record's heading, + 0x1800
        uint16_t before, after;
    } const cases[] = {
        {"broadside, near", 0x8FFFFF, 0, 0x5800, 4, 5},
        {"broadside at 0x900000", 0x900000, 0, 0x5800, 4, 2},
        {"broadside, outside the cone", 0x1000, 0x0C00, 0x5800, 4, 2},
        {"facing the own vehicle", 0x1000, 0, 0x1800, 4, 2},
        {"facing away: 0x9800 folds to 0x1800", 0x1000, 0, 0x9800, 1, 0},
        {"s = 0x3000 is broadside", 0x1000, -0x0C00, 0x3000, 0, 1},
        {"s = 0x2FFF is not", 0x1000, 0, 0x2FFF, 0, 0},
        {"s = 0xAFFF folds to 0x2FFF", 0x1000, 0, 0xAFFF, 3, 1},
        {"no upper limit", 0x1000, 0, 0x7000, 0xFFFF, 0},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        fresh();
        constexpr uint16_t own = 0x2345, bearing_base = 0x2345;
        uint16_t bearing = uint16_t(bearing_base + k.off);
        set_w(OWN_HEADING, own);
        set_w(mir(O, 72), bearing);
        set_l(mir(O, 64), k.dist);
        // This solves s = bearing + 0x8000 + 0x1800 - heading for the heading. With offset 0 and s
        // = 0x5800 it gives 0x2345 + 0x9800 - 0x5800 = 0x6345. Starting from the bearing keeps s
        // independent of the cone offset.
        set_w(rec(O, 10), uint16_t(bearing + 0x8000 + 0x1800 - k.s));   // heading giving s
        set_w(mir(O, -32), k.before);
        at_record();
        run(AIM_DWELL);
        EXPECT_EQ(w(mir(O, -32)), k.after);
        EXPECT_EQ(written(), std::set<uint32_t>{mir(O, -32)});
        hx_expect_kept(qvm_cpu, 0xEE, (0xF3) & 0x7Fu);   // D0 and the record registers
    }
}

// The thresholds are n * n * 0x10000 and the result is 80 * n, held between 80 and 800. 0x18FFFF
// lies below 25 * 0x10000, so n is 4 and D6 is 320. The comparison is unsigned: 0x80000000 gives
// 800.
TEST_F(Objects, DistanceStepsTakeTheFirstSquareReached) {
    struct {
        uint32_t dist;
        uint16_t d6;
    } const cases[] = {
        {0x63FFFF, 720}, {0x640000, 800}, {0, 80},       {0x80000000, 800}, {0x03FFFF, 80},
        {0x040000, 160}, {0x090000, 240}, {0x100000, 320}, {0x18FFFF, 320},  {0x190000, 400},
        {0x240000, 480}, {0x310000, 560}, {0x400000, 640}, {0x510000, 720},
    };
    for (const auto& k : cases) {
        fresh();
        set_l(CUR_DIST, k.dist);
        hx_fill_registers(qvm_cpu);
        uint32_t d6_high = qv_d(qvm_cpu, 6) & 0xFFFF0000u;
        hx_result r = run(DIST_STEPS);
        EXPECT_EQ(qv_d(qvm_cpu, 6), d6_high | k.d6) << std::hex << k.dist;   // only the low word
        EXPECT_EQ(qv_d(qvm_cpu, 0), k.dist);
        EXPECT_TRUE(written().empty());
        hx_expect_kept(qvm_cpu, 0xBE, (0xFF) & 0x7Fu);
        // The ladder runs from the largest square down: 800 takes 1 step, 160 takes 9. A result of
        // 80 is what remains after nine failed steps, hence its own formula below.
        int steps = 10 - k.d6 / 80 + 1;   // ladder steps run
        EXPECT_EQ(r.insns, k.d6 == 80 ? 1 + 27 + 3 : 1 + 3 * steps + 2) << std::hex << k.dist;
    }
}

TEST_F(Objects, TablePickReadsTheRomWordOfTheLevelWords) {
    for (uint32_t i = 0; i < 64; ++i) hx_rom_w16(BOARD_MASTER, 0x01D4A0 + 2 * i, uint16_t(0xA000 + i));
    struct {
        uint16_t w04, w02;
        // Each word less 1 is cleared if negative, then bits 9 to 11 give the row (w04) or column
        // (w02). 0x0E01 gives row 7 and 0x0201 column 1, so 7 * 8 + 1 = 57. Higher bits are masked
        // off, not clamped: 0x1001 gives row 0.
        uint32_t index;   // word index into the table
    } const cases[] = {
        {0, 0, 0},           {1, 1, 0},           {0x0E01, 0x0201, 57},   // row 7, column 1
        {0x0201, 0x0E01, 15}, {0x8000, 0x8000, 63}, {0x1001, 0xFFFF, 0},  {0x0FFF, 0x0FFF, 63},
    };
    for (const auto& k : cases) {
        set_w(0x901D04, k.w04);
        set_w(0x901D02, k.w02);
        hx_writes.clear();
        hx_fill_registers(qvm_cpu);
        hx_result r = run(PICK);
        EXPECT_EQ(w(PICK_VALUE), 0xA000 + k.index) << std::hex << k.w04 << " " << k.w02;
        EXPECT_EQ(written(), std::set<uint32_t>{PICK_VALUE});
        EXPECT_EQ(qv_a(qvm_cpu, 0), 0x01D4A0u);
        hx_expect_kept(qvm_cpu, 0xFC, (0xFE) & 0x7Fu);
        // Clearing a negative level costs one unit more. 0x8000 less 1 is 0x7FFF, still positive,
        // so it costs nothing extra.
        EXPECT_EQ(r.insns, 16 + (int16_t(k.w04 - 1) >= 0 ? 0 : 1) + (int16_t(k.w02 - 1) >= 0 ? 0 : 1));
    }
}

}  // namespace

}  // namespace dwell_test
