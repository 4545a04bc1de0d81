// The stage grid ahead of the own vehicle and the grid scan around a record,
// on a 48 x 48 RAM grid whose cells hold their own numbers, with the
// direction lookup of the object conventions.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "cpu68k/qv_kit.h"
#include "tests/harness.h"
#include "tests/master/objects/conventions_fixture.h"

extern const qv_fn_desc master_grid_look_fns[];
extern const uint32_t master_grid_look_fns_n;

namespace grid_look_test {

using namespace ocv;

constexpr uint32_t AHEAD = 0x01D23E, SCAN = 0x01D2A2;
constexpr uint32_t GRID = 0x108000, SCAN_OUT = 0x10CD42;
constexpr uint32_t DIR_OFFSETS = 0x01D376, LISTS = 0x01D37E;
constexpr uint16_t OFF = 0x0300;   // the record scanned

uint32_t cell(int col, int row) { return GRID + 2 * uint32_t(col) + 96 * uint32_t(row); }
uint16_t number(int col, int row) { return uint16_t(0x1000 + row * 48 + col); }
uint16_t cx(int col) { return uint16_t(0x3400 + 128 * col + 64); }   // middle of a column
uint16_t cz(int row) { return uint16_t(0x7400 + 128 * row + 64); }
// 1 when a coordinate less the grid's start is cleared or held at 0x17FF.
int held(uint16_t d) { return d < 0x1800 ? 0 : 1; }

class GridLook : public Conventions {
protected:
    void SetUp() override {
        Conventions::SetUp();
        ASSERT_TRUE(hx_register(qvm_rt, master_grid_look_fns, master_grid_look_fns_n));
        stub_lookup_long();
        set_l(STAGE_GRID, GRID);
    }
    static void numbered_grid() {
        for (int row = 0; row < 48; row++)
            for (int col = 0; col < 48; col++) set_w(cell(col, row), number(col, row));
    }
    static hx_result ahead(uint16_t angle, uint16_t dist) {
        hx_fill_registers(qvm_cpu);
        qv_set_d<uint16_t>(qvm_cpu, 0, angle);
        qv_set_d<uint16_t>(qvm_cpu, 2, dist);
        hx_calls.clear();
        return run(AHEAD);
    }
};

TEST_F(GridLook, AheadReadsTheBorderCellOutsideTheGrid) {
    numbered_grid();
    struct tc {
        uint16_t x, z;
        int col, row;
    } cases[] = {
        {0x3400, 0x7400, 0, 0},
        {0x33FF, 0x8000, 0, 24},    // x - 0x3400 = -1: column 0
        {0x4C00, 0x8000, 47, 24},   // x - 0x3400 = 0x1800: column 47
        {0x4BFF, 0x8BFF, 47, 47},
        {0xB3FF, 0x7480, 47, 1},    // still 0x17FF and more
        {0xB400, 0x7480, 0, 1},     // x - 0x3400 = 0x8000, negative: column 0
        {0x3480, 0x73FF, 1, 0},
        {0x3480, 0x8C00, 1, 47},
        {0x3480, 0xF400, 1, 0},     // z - 0x7400 = 0x8000
        {0x3400 + 5 * 128 + 127, 0x7400 + 7 * 128, 5, 7},
    };
    for (const tc& t : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << t.x << " " << t.z);
        set_w(VEHICLE_X, t.x);
        set_w(VEHICLE_Z, t.z);
        hx_result r = ahead(0x1234, 0);   // distance 0: the cell under the own vehicle
        EXPECT_EQ(uint16_t(qv_d(qvm_cpu, 0)), number(t.col, t.row));
        EXPECT_EQ(qv_a(qvm_cpu, 0), GRID);
        // 29 of the 33 with both coordinates on the grid, one more for each
        // one cleared or held, and the lookup's unit
        EXPECT_EQ(r.insns, 29 + held(uint16_t(t.x - 0x3400)) + held(uint16_t(t.z - 0x7400)) + 1);
        EXPECT_TRUE(hx_calls_match({{LOOKUP_LONG, {{HX_D0, 0x1234, HX_W}}}}));
        EXPECT_EQ(qv_d(qvm_cpu, 2), 0x33330000u);   // D2 whole
        hx_expect_kept(qvm_cpu, 0xF8, 0x7E);        // D3-D7, A1-A6
        EXPECT_TRUE(written().empty());
    }
}

TEST_F(GridLook, AheadNegatesTheComponentsBeforeTheProduct) {
    numbered_grid();
    set_w(VEHICLE_X, cx(20) - 64);   // on the boundary of columns 19 and 20
    set_w(VEHICLE_Z, cz(30) - 64);   // and of rows 29 and 30
    struct tc {
        const char* what;
        int16_t a, b;
        uint16_t dist;
        int col, row;
    } cases[] = {
        // H(-1 x 256) = -1 moves a unit back; -H(1 x 256) would stay
        {"a = 1, b = 1: one unit back in both", 1, 1, 0x100, 19, 29},
        {"a = -1, b = -1: H(256) = 0", -1, -1, 0x100, 20, 30},
        {"a = 1, negative distance: H(256) = 0", 1, 1, 0xFF00, 20, 30},
        // ahead along the angle: x + 0x4000 x 0x800 / 65536 = + 512
        {"x = -0x4000, D2 = 0x800: four columns on", -0x4000, 0, 0x800, 24, 30},
        {"z = 0x4000, D2 = 0x800: four rows back", 0, 0x4000, 0x800, 20, 26},
        // -(-32768) stays -32768: 0x8000 x 0x100 / 65536 = -128 (a column back)
        {"a = -32768: the negation keeps the sign", -32768, 0, 0x100, 19, 30},
    };
    for (const tc& t : cases) {
        SCOPED_TRACE(t.what);
        set_dir(0x2000, t.a, t.b);
        ahead(0x2001, t.dist);
        EXPECT_EQ(uint16_t(qv_d(qvm_cpu, 0)), number(t.col, t.row));
        EXPECT_EQ(uint16_t(qv_d(qvm_cpu, 2)), t.dist);
    }
}

TEST_F(GridLook, AheadFlagsDescribeTheWord) {
    set_w(VEHICLE_X, cx(3));
    set_w(VEHICLE_Z, cz(4));
    set_w(cell(3, 4), 0x8001);
    ahead(0, 0);
    EXPECT_EQ(uint16_t(qv_d(qvm_cpu, 0)), 0x8001);
    EXPECT_EQ(qvm_cpu.r[QV_N], 1);
    EXPECT_EQ(qvm_cpu.r[QV_Z], 0);
    set_w(cell(3, 4), 0);
    ahead(0, 0);
    EXPECT_EQ(qvm_cpu.r[QV_Z], 1);
}

// ---- the scan -----------------------------------------------------------------------
// Every sample gets an angle of its own (the pass's direction offset k x
// 0x2000 plus the entry's angle offset), whose direction entry places it on
// a cell of its own: with D2 = 0x4000 the point lies 128 x (dc, dr) from the
// record for the entry (-512 dc, -512 dr).
uint16_t sample_offset(int list, int entry) { return uint16_t(2 * (1 + 4 * list + entry)); }
int sample_col(int list, int entry) { return 10 + 4 * list + entry; }
int sample_row(int pass) { return 5 + 3 * pass; }

class GridScan : public GridLook {
protected:
    // Lists of the given lengths (0: the list is only its 0 word).
    static void lists(std::vector<int> lengths) {
        uint32_t a = LISTS;
        for (size_t j = 0; j < lengths.size(); j++) {
            for (int e = 0; e < lengths[j]; e++) {
                hx_rom_w16(BOARD_MASTER, a, 0x4000);
                hx_rom_w16(BOARD_MASTER, a + 2, sample_offset(int(j), e));
                a += 4;
            }
            hx_rom_w16(BOARD_MASTER, a, 0);
            a += 2;
        }
        ASSERT_LE(a, 0x01D3B8u) << "the lists end before the next routine";
        for (int k = 0; k < 4; k++) {
            hx_rom_w16(BOARD_MASTER, DIR_OFFSETS + 2 * uint32_t(k), uint16_t(k * 0x2000));
            for (size_t j = 0; j < lengths.size(); j++)
                for (int e = 0; e < lengths[j]; e++) {
                    int dc = sample_col(int(j), e) - 20, dr = sample_row(k) - 20;
                    set_dir(uint16_t(0x0300 + k * 0x2000 + sample_offset(int(j), e)), int16_t(-512 * dc),
                            int16_t(-512 * dr));
                }
        }
    }
    static void hit(int pass, int list, int entry) { set_w(cell(sample_col(list, entry), sample_row(pass)), 0x0400); }
    static hx_result scan() {
        set_w(rec(OFF, R_X), cx(20));
        set_w(rec(OFF, R_Z), cz(20));
        set_w(rec(OFF, R_HEADING), 0x0300);
        for (uint32_t a = SCAN_OUT; a < SCAN_OUT + 32; a += 2) set_w(a, 0x5A5A);
        pass_regs(OFF);
        hx_calls.clear();
        hx_writes.clear();
        return run(SCAN);
    }
    static std::vector<uint16_t> row(int k) {
        uint32_t a = SCAN_OUT + 8 * uint32_t(k);
        return {w(a), w(a + 2), w(a + 4), w(a + 6)};
    }
};

TEST_F(GridScan, RowsHoldTheRunningCountsSummedOnceMore) {
    lists({3, 3, 3});
    // pass 0: P = 1; pass 1: nothing; pass 2: all; pass 3: P = 2, Q = 1, R = 3
    hit(0, 0, 1);
    for (int j = 0; j < 3; j++)
        for (int e = 0; e < 3; e++) hit(2, j, e);
    hit(3, 0, 0), hit(3, 0, 2), hit(3, 1, 1), hit(3, 2, 0), hit(3, 2, 1), hit(3, 2, 2);
    hx_result r = scan();
    // (P, 2P + Q, 3P + 2Q + R); word 3 keeps what it held
    EXPECT_EQ(row(0), (std::vector<uint16_t>{1, 2, 3, 0x5A5A}));
    EXPECT_EQ(row(1), (std::vector<uint16_t>{0, 0, 0, 0x5A5A}));
    EXPECT_EQ(row(2), (std::vector<uint16_t>{3, 9, 18, 0x5A5A}));
    EXPECT_EQ(row(3), (std::vector<uint16_t>{2, 5, 11, 0x5A5A}));
    EXPECT_EQ(hx_calls_to(LOOKUP_LONG), 36);
    // the samples' angles: heading + direction offset + the entry's offset
    for (int k = 0; k < 4; k++)
        for (int j = 0; j < 3; j++)
            for (int e = 0; e < 3; e++)
                EXPECT_EQ(uint16_t(hx_calls[size_t(9 * k + 3 * j + e)].d[0]),
                          uint16_t(0x0300 + 0x2000 * k + sample_offset(j, e)));
    // 6 to start and 4 a pass; a sample 36 (its lookup's unit counted) and
    // one more when it counts; 4 a list end, 3 a pass end; 29 to sum and
    // return
    EXPECT_EQ(r.insns, 6 + 4 * 4 + 36 * 36 + 16 + 12 * 4 + 4 * 3 + 29);
}

TEST_F(GridScan, RegistersAndWhatIsWritten) {
    lists({1, 0, 2});
    hit(1, 0, 0), hit(1, 2, 1);
    scan();
    // an empty list stores the running count again: (P, 2P + Q, 3P + 2Q + R)
    // with P = 1, Q = 0, R = 1
    EXPECT_EQ(row(1), (std::vector<uint16_t>{1, 2, 4, 0x5A5A}));
    EXPECT_EQ(row(0), (std::vector<uint16_t>{0, 0, 0, 0x5A5A}));
    EXPECT_EQ(qv_a(qvm_cpu, 3), MIRROR);
    EXPECT_EQ(qv_a(qvm_cpu, 4), WORK);
    EXPECT_EQ(qv_a(qvm_cpu, 5), LISTS);
    EXPECT_EQ(uint16_t(qv_d(qvm_cpu, 6)), 0xFFFF);
    EXPECT_EQ(uint16_t(qv_d(qvm_cpu, 7)), 0xFFFF);
    EXPECT_EQ(qv_a(qvm_cpu, 2), SHARED);
    EXPECT_EQ(uint16_t(qv_d(qvm_cpu, 4)), OFF);
    hx_expect_kept(qvm_cpu, 0x20, 0x40);   // D5, A6
    // words 0-2 of each row (twice: the count, then the sum) and the two
    // saved registers
    std::set<uint32_t> want;
    for (uint32_t k = 0; k < 4; k++)
        for (uint32_t i = 0; i < 3; i++) want.insert(SCAN_OUT + 8 * k + 2 * i);
    std::set<uint32_t> got;
    for (const hx_write_rec& wr : hx_writes)
        if (wr.addr < SP - 16 || wr.addr >= SP) got.insert(wr.addr);
    EXPECT_EQ(got, want);
}

}  // namespace grid_look_test
