// The stage grid lookups of an object record on two 48 x 48 RAM grids, with
// stubs for the direction table and the square root.
#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <vector>

#include "cpu68k/qv_kit.h"
#include "tests/harness.h"

extern const qv_fn_desc master_grid_probes_fns[];
extern const uint32_t master_grid_probes_fns_n;

namespace grid_probes_test {

namespace {

constexpr uint32_t SP = 0x10F000;
constexpr uint32_t AT_HEADING = 0x01D1DE, PROBE = 0x01D144, SIGHT = 0x017DB6;
constexpr uint32_t LOOKUP_LONG = 0x02A220, ISQRT = 0x02A1C2;
// GRID1 backs the cell at heading lookup and GRID2 the two probes; SetUp stores both addresses in
// the pointer longs the routines start from.
constexpr uint32_t GRID1 = 0x108000, GRID2 = 0x10A000, RECS = 0x904000;
constexpr uint16_t OFF = 0x0200;   // the record's offset (D4)

uint8_t b(uint32_t a) { return uint8_t(hx_peek(BOARD_MASTER, a, 1)); }
void set_w(uint32_t a, uint16_t v) { hx_poke(BOARD_MASTER, a, 2, v); }
// A cell is one word and a row is 48 of them, so column 18, row 19 of GRID1 lies at 0x108000 + 36
// + 1824 = 0x108744.
uint32_t cell(uint32_t grid, int col, int row) { return grid + 2 * col + 96 * row; }
// A column is 128 units wide, so column 20 gives 0x3E40. Starting 64 units from either edge makes
// the column reached by each step easy to work out.
uint16_t cx(int col) { return uint16_t(0x3400 + 128 * col + 64); }   // middle of a column
uint16_t cz(int row) { return uint16_t(0x7400 + 128 * row + 64); }

// Kept at namespace scope because the stub captures nothing and reads it when called; a test can
// therefore set it after SetUp and before the run.
uint32_t direction;   // what the lookup stub returns

// D0.w of the first call of the direction lookup.
uint16_t lookup_arg() {
    for (const hx_call_rec& r : hx_calls)
        if (r.addr == LOOKUP_LONG) return uint16_t(r.d[0]);
    // Stands for "no lookup made", so no case may expect 0xFFFF as a real argument.
    return 0xFFFF;
}

class GridProbes : public ::testing::Test {
protected:
    // The two probe tests call this again for each case, so that a blocked cell or result byte of
    // one case can't reach the next.
    void SetUp() override {
        hx_fresh();
        ASSERT_TRUE(hx_register(qvm_rt, master_grid_probes_fns, master_grid_probes_fns_n));
        direction = 0;
        hx_stub(qvm_rt, LOOKUP_LONG, [] {
            qv_set_d<uint32_t>(qvm_cpu, 0, direction);
            qv_set_a(qvm_cpu, 0, 0x090000);
        });
        // The root goes to D1, while D0 is left with bits 16 and 17 of the input. The probe test
        // relies on that D0: 0x30000 leaves 3 and 0x40000 leaves 0.
        hx_stub(qvm_rt, ISQRT, [] {
            uint32_t v = qv_d(qvm_cpu, 0);
            qv_set_d<uint32_t>(qvm_cpu, 1, uint32_t(std::sqrt(double(v))));
            qv_set_d<uint32_t>(qvm_cpu, 0, (v >> 16) & 3);
        });
        hx_poke(BOARD_MASTER, 0x10B840, 4, GRID1);
        hx_poke(BOARD_MASTER, 0x10B844, 4, GRID2);
        place(20, 20);
    }
    static void place(int col, int row) {
        set_w(RECS + OFF, cx(col));
        set_w(RECS + OFF + 2, cz(row));
    }
    // The fill comes first because it would overwrite the inputs, and the logs are cleared last so
    // that the checks see only what the run itself did.
    static hx_result run(uint32_t entry, uint32_t d0, uint32_t d2, uint32_t d6) {
        hx_fill_registers(qvm_cpu);
        qv_set_a(qvm_cpu, 2, RECS);
        qv_set_d<uint32_t>(qvm_cpu, 4, OFF);
        qv_set_d<uint32_t>(qvm_cpu, 0, d0);
        qv_set_d<uint32_t>(qvm_cpu, 2, d2);
        qv_set_d<uint32_t>(qvm_cpu, 6, d6);
        hx_writes.clear();
        hx_calls.clear();
        return hx_run_returning(qvm_rt, entry, SP);
    }
};

TEST_F(GridProbes, CellAtHeadingClampsToTheGrid) {
    for (int row = 0; row < 48; row++) {
        // Each cell gets its own nonzero number, 1 to 2304, so the word read back names exactly
        // one cell and can't pass for a free one.
        for (int col = 0; col < 48; col++) set_w(cell(GRID1, col, row), uint16_t(row * 48 + col + 1));
    }
    struct tc {
        // The offset from the grid's corner is taken as a signed word: 0xB3FF - 0x3400 = 0x7FFF is
        // far to the right and clamps to column 47, but 0xB400 gives 0x8000, which is negative and
        // clamps to column 0.
        uint16_t x, z;
        int col, row;
    } cases[] = {
        {0x3400, 0x7400, 0, 0},
        {0x33FF, 0x7400, 0, 0},       {0x0000, 0x0000, 0, 0},
        {0x4BFF, 0x8BFF, 47, 47},     {0x4C00, 0x8C00, 47, 47},
        {0xB3FF, 0x7400, 47, 0},      {0xB400, 0x7400, 0, 0},   // x - 0x3400 negative again
        {0x3400, 0xF3FF, 0, 47},      {0x3400, 0xF400, 0, 0},
        {0x3400 + 5 * 128 + 127, 0x7400 + 7 * 128, 5, 7},
    };
    for (const tc& t : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << t.x << " " << t.z);
        set_w(RECS + OFF, t.x);
        set_w(RECS + OFF + 2, t.z);
        // A nonzero direction shows that distance 0 cancels it.
        direction = 0x12345678;
        run(AT_HEADING, 0x4000, 0, 0);   // distance 0: the record's own cell
        EXPECT_EQ(uint16_t(qv_d(qvm_cpu, 0)), t.row * 48 + t.col + 1);
        EXPECT_EQ(qv_a(qvm_cpu, 0), GRID1);
        EXPECT_TRUE(hx_calls_match({{LOOKUP_LONG, {{HX_D0, 0x4000, HX_W}}}}));
        hx_expect_kept(qvm_cpu, 0xA8, 0x7A);   // D0, D1, A0 change; D2, D4, D6, A2 the test's
        EXPECT_EQ(qv_a(qvm_cpu, 2), RECS);
        EXPECT_EQ(uint16_t(qv_d(qvm_cpu, 4)), OFF);
        EXPECT_TRUE(hx_written_outside(SP - 16, SP).empty());
    }
}

TEST_F(GridProbes, CellAtHeadingAlongTheNegatedDirection) {
    // Two columns and one row back from the start at (20, 20). The value has bit 15 set so that
    // the N flag can be checked too.
    set_w(cell(GRID1, 18, 19), 0x8001);
    // H = 0x4000, W = 0x2000: at distance 0x400 the point is 256 back in x and 128 in z
    direction = 0x40002000;
    run(AT_HEADING, 0x1111, 0x400, 0);
    EXPECT_EQ(uint16_t(qv_d(qvm_cpu, 0)), 0x8001);
    EXPECT_EQ(qvm_cpu.r[QV_N], 1);
    EXPECT_EQ(qvm_cpu.r[QV_Z], 0);
    EXPECT_EQ(qvm_cpu.r[QV_V] | qvm_cpu.r[QV_C], 0);
    EXPECT_EQ(uint16_t(qv_d(qvm_cpu, 2)), 0x400);
    // a free cell: Z set
    run(AT_HEADING, 0x1111, 0, 0);
    EXPECT_EQ(uint16_t(qv_d(qvm_cpu, 0)), 0);
    EXPECT_EQ(qvm_cpu.r[QV_Z], 1);
}

TEST_F(GridProbes, ProbeWalksUntilTheFirstBlockedCell) {
    // H = -0x8000, W = 0: step d lands d / 2 further in x, same z
    struct tc {
        const char* what;
        uint32_t dist2;
        // The first step lands in column 21. A squared distance of 0x40000 has root 512, which is
        // 4 x 128, so the fourth and last step lands in column 24.
        int blocked;     // column of the blocked cell in row 20 (0: none)
        // 0xFF is a free way and 0 a blocked one, but 0 is also the answer when the distance is
        // too short for a single step. The sight probe below answers 0xFF in that situation.
        uint8_t result;
        int lookups;
        uint16_t lookup_arg;
    } cases[] = {
        {"root below 128: no step", 16383, 21, 0x00, 0, 0},
        {"four steps, all free", 0x40000, 0, 0xFF, 1, 0},
        {"four steps, blocked at the last", 0x40000, 24, 0x00, 1, 0},
        {"blocked at the first", 0x40000, 21, 0x00, 1, 0},
        {"a cell behind the last step is not reached", 0x40000, 25, 0xFF, 1, 0},
        {"bit 17 of the distance chooses the direction entry", 0x20000 + 0x10000, 0, 0xFF, 1, 3},
    };
    for (const tc& t : cases) {
        SCOPED_TRACE(t.what);
        // Two bearings with the same expected argument show that the lookup takes what the root
        // routine left in D0.
        for (uint32_t bearing : {0x0000u, 0x5A5Au}) {
            SetUp();
            if (t.blocked) set_w(cell(GRID2, t.blocked, 20), 1);
            direction = 0x80000000;
            run(PROBE, bearing, 0x2222, t.dist2);
            EXPECT_EQ(b(0x10CD62), t.result);
            EXPECT_EQ(hx_calls_to(LOOKUP_LONG), t.lookups);
            if (t.lookups) {
                EXPECT_EQ(lookup_arg(), t.lookup_arg) << "whatever the bearing";
            }
            EXPECT_EQ(qv_d(qvm_cpu, 0), bearing);
            EXPECT_EQ(qv_d(qvm_cpu, 2), 0x2222u);
            EXPECT_EQ(qv_d(qvm_cpu, 6), t.dist2);
            hx_expect_kept(qvm_cpu, 0xAA, 0x7A);   // D1, D7, A1 restored too
            // Apart from 40 bytes of stack, the result byte is the only thing the probe may write.
            EXPECT_EQ(hx_written_outside(SP - 40, SP), (std::set<uint32_t>{0x10CD62}));
        }
    }
}

TEST_F(GridProbes, SightProbeAlongTheHeading) {
    // steps 128, 640, 1152 ...: x + 64, + 320, + 576 from the middle of column 20
    struct tc {
        const char* what;
        // A root of 768 gives three steps, one per 256. Since the middle is 64 into column 20,
        // they land at 128, 384 and 640 from its left edge: columns 21, 23 and 25, which leaves 22
        // unseen.
        uint32_t dist2;
        int blocked;
        uint8_t result;
        int lookups;
    } cases[] = {
        {"root below 256: no step, clear", 65535, 21, 0xFF, 0},
        {"three steps, free", 768 * 768, 0, 0xFF, 1},
        {"blocked at the second step", 768 * 768, 23, 0x00, 1},
        {"blocked at the first step", 768 * 768, 21, 0x00, 1},
        {"between the steps", 768 * 768, 22, 0xFF, 1},
        {"blocked at the third step", 768 * 768, 25, 0x00, 1},
    };
    for (const tc& t : cases) {
        SCOPED_TRACE(t.what);
        SetUp();
        if (t.blocked) set_w(cell(GRID2, t.blocked, 20), 0x0100);
        // Unlike the probe above, this routine passes the record's heading word to the lookup
        // unchanged.
        set_w(RECS + OFF + 10, 0x9ABC);   // heading
        direction = 0x80000000;
        run(SIGHT, t.dist2, 0, 0x6666);
        EXPECT_EQ(b(0x10CC70), t.result);
        EXPECT_EQ(hx_calls_to(LOOKUP_LONG), t.lookups);
        if (t.lookups) {
            EXPECT_EQ(lookup_arg(), 0x9ABC);
        }
        EXPECT_EQ(qv_d(qvm_cpu, 0), t.dist2);
        EXPECT_EQ(qv_d(qvm_cpu, 6), 0x6666u);
        hx_expect_kept(qvm_cpu, 0xA8, 0x78);   // D7 restored; D1, D2, A0, A1 change
    }
}

}  // namespace

}  // namespace grid_probes_test
