// The arc tangent and the sine readers on the synthetic tables of the object
// conventions: every path of the arc tangent with its register effects, a
// sweep against the float angle, and the index rules of the sine readers.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "cpu68k/qv_kit.h"
#include "tests/harness.h"
#include "tests/master/objects/conventions_fixture.h"

extern const qv_fn_desc master_atan_sine_fns[];
extern const uint32_t master_atan_sine_fns_n;

namespace atan_sine_test {

using namespace ocv;

// The quarter turn that runs on into the sine reader, as the cosine does.
uint32_t cos_runs_on(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x02A234)
    QV_AT(0x02A234) SET_DW(0, qv_add<uint16_t>(c, 0x4000, DW(0)));   // addi.w #$4000,d0
    QV_FALL(0x02A238);
    QV_END(cos_runs_on)
}
const uint32_t cos_runs_on_cases[] = {0x02A234};
const qv_fn_desc cos_runs_on_fns[] = {{"cos_runs_on", 0x02A234, 0x02A234, 1, cos_runs_on, cos_runs_on_cases, 1}};

constexpr uint32_t SIN_B = 0x02A292, SINCOS = 0x02A24A, SINCOS_B = 0x02A26C;

class AtanSine : public Conventions {
protected:
    void SetUp() override {
        Conventions::SetUp();
        ASSERT_TRUE(hx_register(qvm_rt, master_atan_sine_fns, master_atan_sine_fns_n));
    }
    // The word indices of the arc tangent table read by one run of D0/D1.
    static std::vector<int> atan(uint32_t d0, uint32_t d1) {
        std::vector<int> reads;
        int id = hx_watch(qvm_rt, HX_READS, ATAN_TABLE, ATAN_TABLE + 0x400,
                          [&reads](const hx_access& a) { reads.push_back(int(a.addr - ATAN_TABLE) / 2); });
        hx_fill_registers(qvm_cpu);
        qv_set_d<uint32_t>(qvm_cpu, 0, d0);
        qv_set_d<uint32_t>(qvm_cpu, 1, d1);
        run(ATAN2);
        hx_unwatch(id);
        return reads;
    }
};

TEST_F(AtanSine, EveryPathWithItsRegisterEffects) {
    // D0 = 0xAAAA:x, D1 = 0xBBBB:y. The path that divides leaves its
    // remainder in the upper word of the register that held the dividend
    // (D0 for cases 1, 3, 5, 8; D1 for 2, 4, 6, 7, whose D0 keeps 0xAAAA).
    struct tc {
        int16_t x, y;
        const char* what;
        uint32_t d0, d1;
        std::optional<int> index;   // the table word read
    } cases[] = {
        {-3, -7, "case 1: -T", 0xFFFD0000 | uint16_t(-atan_word(109)), 0xBBBBFFF9, 109},
        {-7, -3, "case 2: T - 0x4000", 0xAAAA0000 | uint16_t(atan_word(109) - 0x4000), 0xFFFD00DA, 109},
        {-5, 9, "case 3: T + 0x8000, D1 = -y", 0xFFFC0000 | uint16_t(atan_word(142) + 0x8000), 0xBBBBFFF7, 142},
        {-9, 5, "case 4: -T - 0x4000", 0xAAAA0000 | uint16_t(-atan_word(142) - 0x4000), 0xFFFC011C, 142},
        {3, -7, "case 5: T, D0 = -x divided", 0xFFFD0000 | atan_word(109), 0xBBBBFFF9, 109},
        {7, -3, "case 6: 0x4000 - T", 0xAAAA0000 | uint16_t(0x4000 - atan_word(109)), 0xFFFD00DA, 109},
        {7, 3, "case 7: T + 0x4000", 0xAAAA0000 | uint16_t(atan_word(109) + 0x4000), 0x000300DA, 109},
        {3, 7, "case 8: 0x8000 - T", 0x00030000u | uint16_t(0x8000 - atan_word(109)), 0xBBBB0007, 109},
        {0, 0, "case 9: D0 and D1 as they were, no table read", 0xAAAA0000, 0xBBBB0000, std::nullopt},
        // the axes
        {0, -5, "-z: case 5, index 0", 0x00000000, 0xBBBBFFFB, 0},
        {5, 0, "+x: case 7", 0xAAAA4000, 0x00000000, 0},
        {0, 5, "+z: case 8", 0x00008000, 0xBBBB0005, 0},
        {-5, 0, "-x: case 4", 0xAAAAC000, 0x00000000, 0},
        // the diagonals read the last entry, 0x2000
        {4, -4, "diagonal +x -z", 0xAAAA2000, 0x00000200, 256},
        {4, 4, "diagonal +x +z", 0x00006000, 0xBBBB0004, 256},
        {-4, 4, "diagonal -x +z", 0xAAAAA000, 0x00000200, 256},
        {-4, -4, "diagonal -x -z", 0xAAAAE000, 0x00000200, 256},
        {-32768, -32768, "diagonal at -32768: quotient 512", 0xAAAAE000, 0x00000200, 256},
        // the index truncates
        {1, -2, "quotient 256: index 128", uint32_t(atan_word(128)), 0xBBBBFFFE, 128},
        {2, -3, "quotient 341: index 170", 0xFFFF0000 | atan_word(170), 0xBBBBFFFD, 170},
        {1, -1000, "quotient 0: index 0", 0xFE000000, 0xBBBBFC18, 0},
        // -x at -32768: case 3, the divisor 0 made 1, the division overflows
        {-32768, 0, "(-32768, 0): T(0) + 0x8000, D1 = 1", 0xFF008000, 0x00000001, 0},
    };
    for (const tc& t : cases) {
        SCOPED_TRACE(testing::Message() << t.what << " (" << t.x << ", " << t.y << ")");
        std::vector<int> reads = atan(0xAAAA0000 | uint16_t(t.x), 0xBBBB0000 | uint16_t(t.y));
        EXPECT_EQ(qv_d(qvm_cpu, 0), t.d0) << std::hex << qv_d(qvm_cpu, 0);
        EXPECT_EQ(qv_d(qvm_cpu, 1), t.d1) << std::hex << qv_d(qvm_cpu, 1);
        EXPECT_EQ(qv_a(qvm_cpu, 0), ATAN_TABLE);
        EXPECT_EQ(reads, t.index ? std::vector<int>{*t.index} : std::vector<int>{});
        uint16_t r = uint16_t(qv_d(qvm_cpu, 0));
        EXPECT_EQ(qvm_cpu.r[QV_N], r >> 15);
        EXPECT_EQ(qvm_cpu.r[QV_Z], r == 0);
        hx_expect_kept(qvm_cpu, 0xFC, 0x7E);   // D2-D7, A1-A6
        EXPECT_TRUE(written().empty());
    }
}

TEST_F(AtanSine, PathsCostTheirInstructions) {
    // Three to choose the sign of x, two or four more for y and the
    // compare, then the path: eight to the table word (nine when the divisor
    // is 0), its octant's formula (0 to 2) and the rts.
    struct tc {
        int16_t x, y;
        int64_t units;
    } cases[] = {
        {-3, -7, 3 + 4 + 8 + 1 + 1}, {-7, -3, 3 + 4 + 8 + 1 + 1},  {-5, 9, 3 + 2 + 3 + 8 + 1 + 1},
        {-9, 5, 3 + 2 + 3 + 8 + 2 + 1}, {-32768, 0, 3 + 2 + 3 + 9 + 1 + 1}, {3, -7, 3 + 5 + 8 + 0 + 1},
        {7, -3, 3 + 5 + 8 + 2 + 1}, {7, 3, 3 + 2 + 2 + 8 + 1 + 1},   {3, 7, 3 + 2 + 4 + 6 + 2 + 1},
        {0, 0, 3 + 2 + 4 + 1},
    };
    for (const tc& t : cases) {
        SCOPED_TRACE(testing::Message() << t.x << ", " << t.y);
        hx_fill_registers(qvm_cpu);
        qv_set_d<uint16_t>(qvm_cpu, 0, uint16_t(t.x));
        qv_set_d<uint16_t>(qvm_cpu, 1, uint16_t(t.y));
        EXPECT_EQ(run(ATAN2).insns, t.units);
    }
}

TEST_F(AtanSine, SweepStaysWithinOneTableStepOfTheAngle) {
    // Each result lies within one table step (41 units, the first step) of
    // the true angle: the index truncates, towards the octant's start.
    const int vals[] = {-32767, -30000, -20001, -12345, -4096, -1000, -257, -256, -100, -17, -3, -1, 0,
                        1,      2,      5,      64,     255,   256,   999,  4097, 9999, 20000, 31111, 32767};
    int worst = 0;
    for (int x : vals) {
        for (int y : vals) {
            if (x == 0 && y == 0) continue;
            hx_fill_registers(qvm_cpu);
            qv_set_d<uint16_t>(qvm_cpu, 0, uint16_t(x));
            qv_set_d<uint16_t>(qvm_cpu, 1, uint16_t(y));
            run(ATAN2);
            double want = ref_angle(x, y);
            double got = uint16_t(qv_d(qvm_cpu, 0));
            double diff = std::fabs(std::remainder(want - got, TURN));
            EXPECT_LE(diff, 41.5) << x << ", " << y;
            worst = std::max(worst, int(std::lround(diff)));
        }
    }
    EXPECT_GT(worst, 20) << "the sweep should meet the truncation";
}

TEST_F(AtanSine, SineReadersIgnoreBitZeroAndTheUpperWord) {
    hx_rom_w16(BOARD_MASTER, SINE_TABLE + 0x5678, 0x9ABC);
    hx_rom_w16(BOARD_MASTER, SINE_TABLE_B + 0x5678, 0x1357);
    struct tc {
        uint32_t entry, table;
        uint32_t d0;
        uint16_t word;
    } cases[] = {
        {SIN, SINE_TABLE, 0x12345679, 0x9ABC},     {SIN, SINE_TABLE, 0x00005678, 0x9ABC},
        {SIN, SINE_TABLE, 0x00000001, sine_word(0)}, {SIN, SINE_TABLE, 0xFFFF4000, 0x7FFF},
        {SIN_B, SINE_TABLE_B, 0x12345679, 0x1357}, {SIN_B, SINE_TABLE_B, 0x00004001, 0x4000},
    };
    for (const tc& t : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << t.entry << " " << t.d0);
        hx_fill_registers(qvm_cpu);
        qv_set_d<uint32_t>(qvm_cpu, 0, t.d0);
        EXPECT_EQ(run(t.entry).insns, 4);
        EXPECT_EQ(qv_d(qvm_cpu, 0), t.word);
        EXPECT_EQ(qv_a(qvm_cpu, 0), t.table);
        EXPECT_EQ(qvm_cpu.r[QV_N], t.word >> 15);
        EXPECT_EQ(qvm_cpu.r[QV_Z], t.word == 0);
        hx_expect_kept(qvm_cpu, 0xFE, 0x7E);   // D1-D7, A1-A6
    }
}

TEST_F(AtanSine, SineReaderEnteredByRunningOn) {
    ASSERT_TRUE(hx_register(qvm_rt, cos_runs_on_fns, 1));
    hx_fill_registers(qvm_cpu);
    qv_set_d<uint32_t>(qvm_cpu, 0, 0xFFFFD001);   // 0xD001 + 0x4000 = 0x1001: the entry of 0x1000
    hx_result r = run(COS);
    EXPECT_EQ(r.insns, 1 + 4);
    EXPECT_EQ(qv_d(qvm_cpu, 0), sine_word(0x1000));
    EXPECT_EQ(qv_a(qvm_cpu, 0), SINE_TABLE);
}

TEST_F(AtanSine, SincosReadsTheWordAQuarterTurnOnWrapping) {
    hx_rom_w16(BOARD_MASTER, SINE_TABLE + 0xC000, 0x8111);
    hx_rom_w16(BOARD_MASTER, SINE_TABLE + 0x0000, 0x0222);
    hx_rom_w16(BOARD_MASTER, SINE_TABLE_B + 0xC000, 0x8333);
    hx_rom_w16(BOARD_MASTER, SINE_TABLE_B + 0x0000, 0x0444);
    struct tc {
        uint32_t entry, table;
        uint32_t d0;
        uint32_t sin, cos;
    } cases[] = {
        {SINCOS, SINE_TABLE, 0x7777C000, 0x8111, 0x0222},
        {SINCOS, SINE_TABLE, 0x0000C001, 0x8111, 0x0222},   // bit 0 of both angles ignored
        {SINCOS, SINE_TABLE, 0x00001000, sine_word(0x1000), sine_word(0x5000)},
        {SINCOS_B, SINE_TABLE_B, 0x7777C000, 0x8333, 0x0444},
    };
    for (const tc& t : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << t.entry << " " << t.d0);
        hx_fill_registers(qvm_cpu);
        qv_set_d<uint32_t>(qvm_cpu, 0, t.d0);
        EXPECT_EQ(run(t.entry).insns, 8);
        EXPECT_EQ(qv_d(qvm_cpu, 0), t.sin);
        EXPECT_EQ(qv_d(qvm_cpu, 1), t.cos);
        EXPECT_EQ(qv_a(qvm_cpu, 0), t.table);
        EXPECT_EQ(qvm_cpu.r[QV_N], t.cos >> 15) << "flags of the cosine word";
        hx_expect_kept(qvm_cpu, 0xFC, 0x7E);
    }
}

}  // namespace atan_sine_test
