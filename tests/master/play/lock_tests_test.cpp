// Line of sight through the stage cell grid (the ray march and the lock test
// list), the range table word and the distance steps.
#include <cmath>

#include "tests/master/play/shot_kit.h"

namespace lock_tests_test {

namespace {

using namespace sk;

constexpr uint32_t RAY = 0x029904, STEPS = 0x029AE8, LOCK = 0x029BE4, RANGE_WORD = 0x029CE8;
constexpr uint32_t ATAN2 = 0x02A0B4, ISQRT = 0x02A1C2, LOOKUP = 0x02A220;
constexpr uint32_t GRID = 0x104800, DIST = 0x10CFD8, RAY_OUT = 0x10CFF4, RAY_N = 0x10CFF6, LOCK_OUT = 0x10CFF2;
constexpr uint16_t OFF = 0x0600;
// The record and its mirror share one offset, so a test that moves one has to move the other with
// it.
constexpr uint32_t REC = SHARED + OFF, MIR = MIRROR + OFF;

// The cell of a point by the grid's rule: column and row, clamped.
uint32_t cell(uint16_t x, uint16_t z) {
    // Coordinates are taken relative to the grid's corner (0x3400, 0x7400) as 16-bit words. Bit 15
    // set means below the corner and gives 0; 0x1800 or more gives the last cell, 47. Point
    // (0x4000, 0x8000) is 0xC00 past the corner both ways: column 24, row 24, byte offset 2 x 24 +
    // 96 x 24 = 0x930.
    auto clamp = [](uint16_t v) -> uint32_t { return v & 0x8000 ? 0 : v >= 0x1800 ? 0x17FF : v; };
    return 2 * (clamp(uint16_t(x - 0x3400)) >> 7) + 96 * (clamp(uint16_t(z - 0x7400)) >> 7);
}

// Shared set-up for the march and lock tests. The maths routines are stubbed, and a read watch
// over the whole grid (48 x 48 words, 0x1200 bytes) records which cells the code samples and in
// what order, so tests can check the path as well as the verdict.
class Grid : public Kit {
protected:
    std::vector<uint32_t> sampled;   // grid cells read, in order
    void SetUp() override {
        Kit::SetUp();
        stubs({ATAN2, ISQRT, LOOKUP});
        // The root truncates: the squared distance comes in D0 and the whole part of the root goes
        // back in D1, which the sample counts depend on.
        act[ISQRT] = [] { set_d(1, uint32_t(std::sqrt(double(d(0))))); };
        set_l(0x10B844, GRID);
        hx_watch(qvm_rt, HX_READS, GRID, GRID + 0x1200, [this](const hx_access& x) { sampled.push_back(x.addr - GRID); });
        set_w(REC + 0, 0x4000);
        set_w(REC + 2, 0x8000);
        set_w(REC + 10, 0x1111);
        set_w(MIR + 72, 0x2222);
    }
    // A non-zero word makes a cell blocking. Nothing clears it again, so tests that move the block
    // have to wipe the grid first.
    void block(uint16_t x, uint16_t z) { set_w(GRID + cell(x, z), 1); }
    // The sample list is emptied before each run, so it describes that run alone. A2 and A3 are
    // set after the register fill, which would otherwise overwrite them.
    hx_result call(uint32_t entry) {
        sampled.clear();
        hx_fill_registers(qvm_cpu);
        set_a(2, REC);
        set_a(3, MIR);
        return run(entry);
    }
};

// The record's heading gives samples along +z, the reverse bearing along +x.
class Ray : public Grid {
protected:
    void SetUp() override {
        Grid::SetUp();
        // The two headings are told apart by value: 0x1111 is the record's own, 0xA222 is the
        // mirror's 0x2222 turned by 0x8000. A component of 0x8000 in the low word moves the
        // samples along z, in the high word along x.
        act[LOOKUP] = [] { set_d(0, dw(0) == 0x1111 ? 0x00008000 : dw(0) == 0xA222 ? 0x80000000 : 0); };
    }
    // The first leg is complete before the second begins, and k starts at 1 because the record's
    // own cell is not sampled. For n = 2 the legs visit z 0x8080, 0x8100 and then x 0x4080,
    // 0x4100.
    std::vector<uint32_t> expected(int n) {
        std::vector<uint32_t> v;
        for (int k = 1; k <= n; k++) v.push_back(cell(0x4000, uint16_t(0x8000 + 128 * k)));
        for (int k = 1; k <= n; k++) v.push_back(cell(uint16_t(0x4000 + 128 * k), 0x8000));
        return v;
    }
};

TEST_F(Ray, SamplesEvery128UnitsBothWays) {
    struct row {
        uint32_t dist;
        int n;
    };
    // The count per leg is the distance divided by 128, rounded down: 1000 gives 7. At 127 there
    // is no sample at all, and the result is then "not clear", with no heading looked up and the
    // counter word left untouched.
    for (row k : {row{127, 0}, row{128, 1}, row{255, 1}, row{256, 2}, row{1000, 7}}) {
        SCOPED_TRACE(k.dist);
        set_l(DIST, k.dist * k.dist);
        set_w(RAY_N, 0xBEEF);
        set_b(RAY_OUT, 0x55);
        call(RAY);
        EXPECT_EQ(sampled, expected(k.n));
        EXPECT_EQ(b(RAY_OUT), k.n ? 0xFF : 0);
        // The counter word ends one below the number of samples, as a loop count would be stored.
        EXPECT_EQ(w(RAY_N), k.n ? k.n - 1 : 0xBEEF);
        EXPECT_EQ(hx_calls_to(LOOKUP), k.n ? 2 : 0);
    }
}

TEST_F(Ray, BlockingCellsAt128k) {
    set_l(DIST, 512 * 512);   // four samples each way
    struct row {
        int dx, dz;   // the blocking cell's offset in units from the record
        bool clear;
        size_t reads;
    };
    // The march stops at the first blocking cell, so the read count shows where it stopped: the
    // fourth sample of the first leg is read 4, the first of the second leg read 5. Cells at 640
    // lie past the four samples, and a block in the record's own cell has no effect.
    const row rows[] = {{0, 128, false, 1}, {0, 512, false, 4}, {0, 640, true, 8}, {128, 0, false, 5},
                        {512, 0, false, 8}, {640, 0, true, 8}, {0, 0, true, 8}};
    for (const row& k : rows) {
        SCOPED_TRACE(testing::Message() << k.dx << " " << k.dz);
        for (uint32_t i = 0; i < 0x1200; i += 2) set_w(GRID + i, 0);
        block(uint16_t(0x4000 + k.dx), uint16_t(0x8000 + k.dz));
        call(RAY);
        EXPECT_EQ(b(RAY_OUT), k.clear ? 0xFF : 0);
        EXPECT_EQ(sampled.size(), k.reads);
    }
}

TEST_F(Ray, CellRuleClampsOnWords) {
    // One sample each way from records at the grid's edges and beyond.
    set_l(DIST, 128 * 128);
    const uint16_t xs[] = {0x0000, 0x33FF, 0x3400, 0x347F, 0x3480, 0x4BFF, 0x4C00, 0xB3FF, 0xB400, 0xFFFF};
    for (uint16_t x : xs) {
        // z 0xF380 and 0xF400 straddle the sign change: less 0x7400 they are 0x7F80, clamped to
        // row 47, and 0x8000, taken as negative and so row 0. One cell further out jumps from the
        // last row to the first.
        for (uint16_t z : {uint16_t(0x7300), uint16_t(0x7400), uint16_t(0x8B00), uint16_t(0x8C00), uint16_t(0xF380),
                           uint16_t(0xF400)}) {
            SCOPED_TRACE(testing::Message() << std::hex << x << " " << z);
            set_w(REC + 0, x);
            set_w(REC + 2, z);
            call(RAY);
            ASSERT_EQ(sampled.size(), 2u);
            EXPECT_EQ(sampled[0], cell(x, uint16_t(z + 128)));
            EXPECT_EQ(sampled[1], cell(uint16_t(x + 128), z));
            // 0x11FE is the last word of the grid (column 47, row 47), so no sample may read
            // beyond it.
            EXPECT_LE(sampled[0], 0x11FEu);
        }
    }
    // Fixed numbers for the helper itself, since the loop above compares the code only with what
    // cell() returns.
    EXPECT_EQ(cell(0xB400, 0x8C00), 0u + 96 * 47);
    EXPECT_EQ(cell(0xB3FF, 0xF3FF), 2u * 47 + 96 * 47);
}

// The lock test: the shot at 0x103A00, the object at REC facing it.
class Lock : public Grid {
protected:
    static constexpr uint32_t TABLE = 0x104000;
    uint16_t bearing = 0x4000;   // atan2's answer: the object to the shot
    void SetUp() override {
        Grid::SetUp();
        act[ATAN2] = [this] { set_dw(0, bearing); };
        act[LOOKUP] = [] { set_d(0, 0x00008000); };   // the object's heading: +z
        // The lock test reads one table word: the base from the mirror, plus the row offset 8,
        // plus a column chosen by the squared distance at mirror + 64. Bit 1 of that word permits
        // the lock.
        set_l(MIR - 12, TABLE);
        set_w(0x101C4A, 8);
        set_l(MIR + 64, 0);                          // column +0
        set_w(TABLE + 8, 0x0002);
        set_w(REC + 10, 0x4000);                     // faces the bearing
        shot(640, 0);
    }
    void shot(int dx, int dz) {
        set_w(0x103A00, uint16_t(0x4000 + dx));
        set_w(0x103A02, uint16_t(0x8000 + dz));
        // The stubbed bearing runs from object to shot, so the shot faces the object when its
        // heading is the opposite one: 0x4000 becomes 0xC000.
        set_w(0x103A04, uint16_t(bearing + 0x8000));   // heading at the object
    }
};

TEST_F(Lock, DistanceWindow) {
    struct row {
        int dx, dz;
        bool in;
    };
    // The window is tested on squares: 640 squared is the lowest accepted, while 639, 35 gives
    // 409546 against 409600. At the far end 1663, 57 gives 2768818, just under 1664 squared,
    // 2768896, which is already out.
    const row rows[] = {{640, 0, true}, {639, 35, false}, {0, -640, true}, {1663, 57, true}, {1664, 0, false},
                        {-0x8000 + 0x4000, 0, false}};
    for (const row& k : rows) {
        SCOPED_TRACE(testing::Message() << k.dx << " " << k.dz);
        shot(k.dx, k.dz);
        set_b(LOCK_OUT, 0x55);
        call(LOCK);
        EXPECT_EQ(b(LOCK_OUT), k.in ? 0xFF : 0);
        // Distance is decided before the bearing is computed, so a rejected shot must not reach
        // atan2.
        EXPECT_EQ(hx_calls_to(ATAN2), k.in ? 1 : 0);
    }
    // A sum of squares with bit 31 set counts as too near.
    set_w(REC + 0, 0x8000);
    set_w(REC + 2, 0x8000);
    set_w(0x103A00, 0x0001);   // dx = dz = -0x7FFF: 2 x 0x3FFF0001
    set_w(0x103A02, 0x0001);
    call(LOCK);
    EXPECT_EQ(b(LOCK_OUT), 0);
    EXPECT_EQ(hx_calls_to(ATAN2), 0);
}

TEST_F(Lock, BearingWindowsAndTheTableBit) {
    struct row {
        int16_t shot_off, obj_off;   // added to the shot's and the object's headings
        bool in;
    };
    // Both windows are open at 0x0800 on either side. The row with -0x8000 has the shot facing
    // straight away; that value is its own negative in 16 bits, so it must not pass as a small
    // offset.
    const row rows[] = {{0x07FF, 0, true}, {-0x07FF, 0, true}, {0x0800, 0, false}, {-0x0800, 0, false},
                        {0, 0x07FF, true}, {0, -0x07FF, true}, {0, 0x0800, false}, {0, -0x0800, false},
                        {-0x8000, 0, false}};
    for (const row& k : rows) {
        SCOPED_TRACE(testing::Message() << k.shot_off << " " << k.obj_off);
        shot(640, 0);
        set_w(0x103A04, uint16_t(bearing + 0x8000 + k.shot_off));
        set_w(REC + 10, uint16_t(bearing - k.obj_off));
        call(LOCK);
        EXPECT_EQ(b(LOCK_OUT), k.in ? 0xFF : 0);
    }
    set_w(REC + 10, bearing);
    set_w(TABLE + 8, 0xFFFD);   // bit 1 clear
    call(LOCK);
    EXPECT_EQ(b(LOCK_OUT), 0);
    // The table bit is tested before any bearing is taken, hence no atan2 call.
    EXPECT_EQ(hx_calls_to(ATAN2), 0);
    set_w(TABLE + 8, 0x0002);
    set_w(0x103A00, 0);         // no shot
    call(LOCK);
    EXPECT_EQ(b(LOCK_OUT), 0);
}

TEST_F(Lock, SamplesEvery256UnitsAlongTheHeading) {
    // Distance 640: two samples, at 128 and 384; 1663: six, 128 ... 1408.
    struct row {
        int dist;
        std::vector<int> at;
    };
    // The count is the distance divided by 256, rounded down (640 gives 2, 1663 gives 6), with the
    // first sample half a step out. The shot stands along x while the samples run along z: they
    // follow the stubbed heading, not the shot's position.
    const row rows[] = {{640, {128, 384}}, {1663, {128, 384, 640, 896, 1152, 1408}}};
    for (const row& k : rows) {
        SCOPED_TRACE(k.dist);
        for (uint32_t i = 0; i < 0x1200; i += 2) set_w(GRID + i, 0);
        shot(k.dist, 0);
        call(LOCK);
        std::vector<uint32_t> want;
        for (int z : k.at) want.push_back(cell(0x4000, uint16_t(0x8000 + z)));
        EXPECT_EQ(sampled, want);
        EXPECT_EQ(b(LOCK_OUT), 0xFF);
        // Blocking the last sampled cell refuses the lock; moving the block one step of 256
        // further leaves it unread and the lock stands.
        block(0x4000, uint16_t(0x8000 + k.at.back()));
        call(LOCK);
        EXPECT_EQ(b(LOCK_OUT), 0);
        set_w(GRID + cell(0x4000, uint16_t(0x8000 + k.at.back())), 0);
        block(0x4000, uint16_t(0x8000 + k.at.back() + 256));
        call(LOCK);
        EXPECT_EQ(b(LOCK_OUT), 0xFF);
    }
}

TEST_F(Grid, RangeTableColumnsAndDistanceSteps) {
    constexpr uint32_t TABLE = 0x104000;
    set_l(MIR - 12, TABLE);
    set_w(0x101C4A, 16);
    for (uint16_t i = 0; i < 4; i++) set_w(TABLE + 16 + 2 * i, uint16_t(0xA000 + i));
    // Columns begin at the squares of 896, 1536 and 2176, each bound belonging to the upper
    // column. The 0xFFFFFFFF row needs an unsigned compare; a signed one would take it for -1 and
    // pick the first column.
    const std::pair<uint32_t, uint16_t> cols[] = {{0, 0xA000}, {0xC3FFF, 0xA000}, {0xC4000, 0xA001}, {0x23FFFF, 0xA001},
                                                  {0x240000, 0xA002}, {0x483FFF, 0xA002}, {0x484000, 0xA003},
                                                  {0xFFFFFFFF, 0xA003}};
    for (auto [sq, word] : cols) {
        SCOPED_TRACE(sq);
        set_l(MIR + 64, sq);
        call(RANGE_WORD);
        EXPECT_EQ(dw(0), word);
        // Only the low word of D0 is replaced, so its upper half still holds that of the squared
        // distance.
        EXPECT_EQ(d(0) >> 16, sq >> 16);
        EXPECT_EQ(a(0), TABLE);
        EXPECT_EQ(dw(1), 16);
    }
    // The factor is 0x0D00 times the distance in whole units of 256, held between 1 and 10.
    // 0x90000 is 768 squared, so 3 x 0x0D00 = 0x2700; below 512 it stays 0x0D00 and from 2560 on
    // 0x8200.
    const std::pair<uint32_t, uint16_t> steps[] = {{0, 0x0D00},         {0x3FFFF, 0x0D00},  {0x40000, 0x1A00},
                                                   {0x90000, 0x2700},   {0x100000, 0x3400}, {0x18FFFF, 0x3400},
                                                   {0x190000, 0x4100},  {0x240000, 0x4E00}, {0x310000, 0x5B00},
                                                   {0x400000, 0x6800},  {0x510000, 0x7500}, {0x63FFFF, 0x7500},
                                                   {0x640000, 0x8200},  {0xFFFFFFFF, 0x8200}};
    for (auto [sq, factor] : steps) {
        SCOPED_TRACE(sq);
        set_l(DIST, sq);
        call(STEPS);
        EXPECT_EQ(dw(6), factor);
        EXPECT_EQ(d(1), sq);
        EXPECT_TRUE(written().empty());
    }
}

}  // namespace

}  // namespace lock_tests_test
