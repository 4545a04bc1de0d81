// Widescreen hooks: the clip addition, the widened half-angle, the number of
// extra heading sectors and the cell walk of the widened view.
#include <climits>
#include <cstdlib>

#include "cpu68k/qv_regs.h"
#include "tests/dsp/core_fixture.h"

namespace wide_test {

namespace {

struct WideTest : CoreDspTest {
    uint8_t saved_regs[sizeof qvm_cpu.r];
    void SetUp() override {
        CoreDspTest::SetUp();
        unsetenv("ENG_WIDE_CULL");
        wide_reset_switch();
        wide_set_extra(0);
        std::memcpy(saved_regs, qvm_cpu.r, sizeof saved_regs);
    }
    void TearDown() override {
        unsetenv("ENG_WIDE_CULL");
        wide_reset_switch();
        wide_set_extra(0);
        std::memcpy(qvm_cpu.r, saved_regs, sizeof saved_regs);
        CoreDspTest::TearDown();
    }
};

}  // namespace

TEST_F(WideTest, ClipAdditionIsClamped) {
    struct Case {
        int in;
        uint16_t out;
    } cases[] = {{-1, 0}, {INT_MIN, 0}, {0, 0}, {131, 131}, {0x3000, 0x3000}, {0x3001, 0x3000}, {INT_MAX, 0x3000}};
    for (const Case& c : cases) {
        dsp_set_wide_clip(c.in);
        EXPECT_EQ(dsp_wide_clip(), c.out) << c.in;
    }
}

TEST_F(WideTest, CullAngle) {
    struct Case {
        double extra;
        uint32_t angle, result;
        int sectors;
    } cases[] = {
        {0, 0x2500, 0x2500, 0},
        {-50, 0x2500, 0x2500, 0},          // negative extra counts as 0
        {0.02, 0x2500, 0x2500, 0},         // x = 1.00008: not widened
        {82.0 + 2.0 / 3.0, 0x2500, 10950, 1},   // 16:9 from 4:3
        {82.0 + 2.0 / 3.0, 0x3000, 13766, 1},
        {10, 0x2500, 9671, 1},
        {248, 0x2500, 13012, 1},
        {1000, 0x2500, 16460, 2},
        {1000, 0x7000, 0x7FFF, 2},         // saturates
        {248, 0x7000, 32212, 1},
    };
    for (const Case& c : cases) {
        wide_set_extra(c.extra);
        EXPECT_EQ(wide_cull_angle(c.angle), c.result) << c.extra << " " << c.angle;
        EXPECT_EQ(wide_cull_angle(c.angle), c.result);   // a pure function
        EXPECT_EQ(wide_cull_sectors(), c.sectors) << c.extra;
    }
    // The switch off: unchanged, no sectors. Read once and kept.
    setenv("ENG_WIDE_CULL", "0ff", 1);
    wide_reset_switch();
    wide_set_extra(248);
    EXPECT_EQ(wide_cull_angle(0x2500), 0x2500u);
    EXPECT_EQ(wide_cull_sectors(), 0);
    setenv("ENG_WIDE_CULL", "1", 1);
    EXPECT_EQ(wide_cull_angle(0x2500), 0x2500u);
    wide_reset_switch();
    EXPECT_EQ(wide_cull_angle(0x2500), 13012u);
}

namespace {

constexpr int M = BOARD_MASTER;
void w16(uint32_t a, uint16_t v) { board_write(M, a, 2, v); }
void w32(uint32_t a, uint32_t v) { board_write(M, a, 4, v); }
uint16_t r16(uint32_t a) { return uint16_t(board_read(M, a, 2)); }

// A camera at x 0x2000, z 0x6000, heading 0 (sector 0, quadrant 0) on a
// grid at 0x102000; lists for the sectors 0, +1 (0x10) and -1 (0xF0).
void build_world() {
    w16(0x100b02, 0x0000);
    w16(0x100b06, 0x2000);
    w16(0x100b0a, 0x6000);
    w32(0x100914, 0x101000);   // offset list table
    w32(0x100910, 0x101100);   // pair list table
    w32(0x100b34, 0x102000);   // grid start
    w32(0x100b30, 0x103000);   // grid end
    w32(0x101000 + 0x00, 0x101200);
    w32(0x101000 + 0x10, 0x101300);
    w32(0x101000 + 0xF0, 0x101400);
    w32(0x101100 + 0x00, 0x101500);
    w32(0x101100 + 0x10, 0x101600);
    w32(0x101100 + 0xF0, 0x101700);
    // Sector 0 (the game's own): camera cell, +8; two empty groups.
    const uint16_t off0[] = {0xEEEE, 8, 0, 0, 0};
    // Sector +1: camera cell, +8 (seen), +16, -8 (left of the grid start), +0x1000 (grid end); end; end; end.
    const uint16_t off1[] = {0xEEEE, 8, 16, 0xFFF8, 0x1000, 0, 0, 0};
    // Sector -1: camera cell, end; +24, +32 (empty), +40 (fails the column test); end; end.
    const uint16_t off2[] = {0xEEEE, 0, 24, 32, 40, 0, 0};
    for (int i = 0; i < 5; i++) w16(0x101200 + 2 * i, off0[i]);
    for (int i = 0; i < 8; i++) w16(0x101300 + 2 * i, off1[i]);
    for (int i = 0; i < 7; i++) w16(0x101400 + 2 * i, off2[i]);
    // Pairs (z part, x part), one per offset word including the zeros.
    for (int i = 0; i < 10; i++) {
        w16(0x101500 + 4 * i, uint16_t(0x10 * i));
        w16(0x101502 + 4 * i, uint16_t(0x100 + i));
        w16(0x101600 + 4 * i, uint16_t(0x20 * i));
        w16(0x101602 + 4 * i, uint16_t(0x200 + i));
        w16(0x101700 + 4 * i, uint16_t(0x30 * i));
        w16(0x101702 + 4 * i, uint16_t(0x300 + i));
    }
    w16(0x101700 + 4 * 4 + 2, uint16_t(-0x800));   // the pair of +40: x negative
    // Cells: camera 5, +8 6, +16 7, +24 9, +32 empty, +40 11.
    w16(0x102000, 5);
    w16(0x102008, 6);
    w16(0x102010, 7);
    w16(0x102018, 9);
    w16(0x102028, 11);
    w16(0x101FF8, 12);   // just below the grid
    w16(0x103000, 13);   // at the grid end
    // Registers as the display-list builder leaves them.
    qv_set_d<uint32_t>(qvm_cpu, 2, 0xAAAA0400);   // x bias
    qv_set_d<uint32_t>(qvm_cpu, 3, 0xBBBB0123);   // camera y
    qv_set_d<uint32_t>(qvm_cpu, 4, 0xCCCCFC00);   // z bias
    qv_set_a(qvm_cpu, 2, 0x208200);
    qv_set_a(qvm_cpu, 3, 0x102000);
}

}  // namespace

TEST_F(WideTest, CullExtendAppendsTheCellsOfTheExtraSectors) {
    dsp_install_hooks();
    build_world();
    wide_set_extra(82.0 + 2.0 / 3.0);   // one extra sector each side
    uint8_t before[sizeof qvm_cpu.r];
    std::memcpy(before, qvm_cpu.r, sizeof before);
    wide_cull_extend();
    // Sector -1 first: +24 (pair 2 of its list), then sector +1: +16 (pair 2).
    const uint16_t want[] = {
        0, 9, 0, uint16_t(0x302 + 0x400), 0x0123, uint16_t(0x30 * 2 - 0x400),
        0, 7, 0, uint16_t(0x202 + 0x400), 0x0123, uint16_t(0x20 * 2 - 0x400),
    };
    for (int i = 0; i < 12; i++) EXPECT_EQ(r16(0x208200 + 2 * i), want[i]) << i;
    EXPECT_EQ(r16(0x208200 + 24), 0);   // nothing more, no end word
    EXPECT_EQ(qv_a(qvm_cpu, 2), 0x208200u + 24);
    // No other register changed.
    qv_set_a(qvm_cpu, 2, 0x208200);
    EXPECT_EQ(0, std::memcmp(before, qvm_cpu.r, sizeof before));
}

TEST_F(WideTest, CullExtendOffOrFull) {
    dsp_install_hooks();
    build_world();
    wide_cull_extend();   // widening off
    EXPECT_EQ(qv_a(qvm_cpu, 2), 0x208200u);
    EXPECT_EQ(r16(0x208202), 0);
    // A list near the end of its 0x3C00-byte room takes only what fits.
    wide_set_extra(82.0 + 2.0 / 3.0);
    qv_set_a(qvm_cpu, 2, 0x208000 + 0x3C00 - 12);
    wide_cull_extend();
    EXPECT_EQ(qv_a(qvm_cpu, 2), 0x208000u + 0x3C00);
    EXPECT_EQ(r16(0x208000 + 0x3C00 - 10), 9);
}

}  // namespace wide_test
