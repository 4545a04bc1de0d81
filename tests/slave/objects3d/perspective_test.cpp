// The perspective divide over its edges: depth not positive, divide
// overflow, the inclusive limits of x and y, the quotient -1 with remainder -1
// that reads as off screen, off screen by y only; what it keeps and the units
// of each way out.
#include <gtest/gtest.h>

#include <cstdint>

#include "cpu68k/qv_kit.h"
#include "tests/harness.h"

extern const qv_fn_desc slave_perspective_fns[];
extern const uint32_t slave_perspective_fns_n;

namespace perspective_test {

namespace {

constexpr uint32_t SP = 0x10F000, PERSPECTIVE = 0x01C18A;
constexpr uint32_t OFF = 0xFFFFFFFF;

uint32_t divided(int32_t p, int16_t z) {   // divs.w: remainder high, quotient low
    return uint32_t(uint16_t(int16_t(p % z))) << 16 | uint16_t(int16_t(p / z));
}

TEST(SlavePerspective, ProjectsOrRejects) {
    struct row {
        const char* what;
        int16_t x, y, z;
        uint32_t d0, d1;   // the longs on return
        int insns;
    };
    const uint32_t IN_Y = 0xABCD0000;   // D1's upper word before the call
    const row rows[] = {
        {"z = 0", 10, 10, 0, OFF, IN_Y | 10, 5},
        {"z = -1", 10, 10, -1, OFF, IN_Y | 10, 5},
        {"(0, 0, 1)", 0, 0, 1, 0, 0, 18},
        {"x 100 at z 1: the quotient overflows", 100, 0, 1, OFF, IN_Y, 9},
        {"x 98 at z 1: 32634 past 242", 98, 0, 1, OFF, IN_Y, 11},
        {"x 100 at z 138: 241", 100, 0, 138, divided(33300, 138), 0, 18},
        {"x 100 at z 137: 243", 100, 0, 137, OFF, IN_Y, 11},
        {"x -100 at z 137: -243", -100, 0, 137, OFF, IN_Y, 13},
        {"x 242 at z 333", 242, 0, 333, 242, 0, 18},
        {"x 243 at z 333", 243, 0, 333, OFF, IN_Y, 11},
        {"x -242 at z 333", -242, 0, 333, 0x0000FF0E, 0, 18},
        {"x -243 at z 333", -243, 0, 333, OFF, IN_Y, 13},
        {"y 248 at z 341", 0, 248, 341, 0, 248, 18},
        {"y 249 at z 341: off by y only", 0, 249, 341, OFF, 249, 18},
        {"y -248 at z 341", 0, -248, 341, 0, 0x0000FF08, 18},
        {"y -249 at z 341", 0, -249, 341, OFF, 0x0000FF07, 20},
        {"x -1 at z 332: quotient -1, remainder -1", -1, 0, 332, OFF, 0, 18},
        {"x valid, y past 248", 100, 200, 200, OFF, divided(68200, 200), 18},
        {"y 100 at z 1: overflow leaves the product", 0, 100, 1, OFF, 34100, 16},
    };
    for (const row& k : rows) {
        hx_fresh();
        ASSERT_TRUE(hx_register(qvs_rt, slave_perspective_fns, slave_perspective_fns_n));
        SCOPED_TRACE(k.what);
        hx_fill_registers(qvs_cpu);
        qv_set_d<uint32_t>(qvs_cpu, 0, 0x12340000 | uint16_t(k.x));
        qv_set_d<uint32_t>(qvs_cpu, 1, IN_Y | uint16_t(k.y));
        qv_set_d<uint32_t>(qvs_cpu, 2, 0x33330000 | uint16_t(k.z));
        hx_writes.clear();
        hx_result r = hx_run_returning(qvs_rt, PERSPECTIVE, SP);
        EXPECT_EQ(r.insns, k.insns);
        EXPECT_EQ(qv_d(qvs_cpu, 0), k.d0);
        EXPECT_EQ(qv_d(qvs_cpu, 1), k.d1);
        EXPECT_EQ(qv_d(qvs_cpu, 2), 0x33330000u | uint16_t(k.z));
        if (k.z > 0) {
            EXPECT_EQ(qv_d(qvs_cpu, 3) & 0xFFFF, uint16_t(k.z)) << "D3.w = z";
        } else {
            EXPECT_EQ(qv_d(qvs_cpu, 3), 0x44444444u);
        }
        hx_expect_kept(qvs_cpu, 0xF0, 0x7F);
        EXPECT_TRUE(hx_written_outside(SP - 8, SP).empty());
    }
}

}  // namespace

}  // namespace perspective_test
