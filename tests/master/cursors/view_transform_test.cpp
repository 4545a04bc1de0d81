// The view transforms: each result word the 16-bit sum of the upper halves of
// the three signed products of its matrix row with the vector; the registers
// and flags they leave; the three result writes and nothing else.
#include "tests/master/cursors/cursors_fixture.h"

namespace view_transform_test {

namespace {

using namespace ct;

struct transform_case {
    const char* what;
    int16_t in[3];
    int16_t m[9];
    int16_t out[3];
};
const transform_case cases[] = {
    {"zero vector", {0, 0, 0}, {0x7FFF, -32768, 123, -1, 0x4000, 77, 5, -6, 0x1234}, {0, 0, 0}},
    {"100 x 0x7FFF", {100, 0, 0}, {0x7FFF, 0, 0, 0, 0, 0, 0, 0, 0}, {49, 0, 0}},
    {"-100 x 0x7FFF", {-100, 0, 0}, {0x7FFF, 0, 0, 0, 0, 0, 0, 0, 0}, {-50, 0, 0}},
    {"-32768 squared", {-32768, 0, 0}, {-32768, 0, 0, 0, 0, 0, 0, 0, 0}, {16384, 0, 0}},
    // Each term truncated on its own: three times -1 / 65536 gives -3, not -1.
    {"terms floored apart", {1, 1, 1}, {-1, -1, -1, 0, 0, 0, 0, 0, 0}, {-3, 0, 0}},
    // 3 x 16383 = 49149 wraps to -16387.
    {"sum wraps", {0x7FFF, 0x7FFF, 0x7FFF}, {0x7FFF, 0x7FFF, 0x7FFF, 0, 0, 0, 0, 0, 0}, {-16387, 0, 0}},
    {"rows are outputs", {400, 800, -1200}, {0x4000, 0, 0, 0, 0x4000, 0, 0, 0, 0x4000}, {100, 200, -300}},
    {"columns are inputs", {4, 8, 16}, {0, 0x4000, 0, 0, 0, 0x4000, 0x4000, 0, 0}, {2, 4, 1}},
    {"full rows", {0x1000, 0x2000, -0x4000}, {0x4000, 0x2000, 0x1000, -0x4000, 0x4000, -0x2000, 0x7FFF, 1, 0},
     {0x400 + 0x400 - 0x400, -0x400 + 0x800 + 0x800, 0x7FF + 0 + 0}},
};

struct twin {
    uint32_t entry, in, matrix, out;
};
const twin twins[] = {{0x035D84, 0x101630, 0x902400, 0x101660}, {0x035E34, 0x101640, 0x902500, 0x101666}};

class Transform : public Cursors {};

TEST_F(Transform, EachRowSumsItsThreeFlooredProducts) {
    for (const twin& t : twins) {
        for (const transform_case& k : cases) {
            fresh({t.entry});
            for (int i = 0; i < 3; ++i) set_w(t.in + 2 * i, uint16_t(k.in[i]));
            for (int i = 0; i < 9; ++i) set_w(t.matrix + 2 * i, uint16_t(k.m[i]));
            hx_result r = run(t.entry);
            EXPECT_EQ(r.insns, 46);
            for (int i = 0; i < 3; ++i) EXPECT_EQ(int16_t(w(t.out + 2 * i)), k.out[i]) << k.what << " out" << i << " of " << std::hex << t.entry;
            EXPECT_EQ(written(), (std::set<uint32_t>{t.out, t.out + 2, t.out + 4})) << k.what;
        }
    }
}

TEST_F(Transform, LeavesTheLastRowsWorkInD2ToD4AndTheFlagsOfTheLastStore) {
    for (const twin& t : twins) {
        fresh({t.entry});
        const int16_t in[3] = {0x1234, -0x2345, 0x3456};
        const int16_t row2[3] = {0x4000, -0x3000, 0x2000};
        for (int i = 0; i < 3; ++i) {
            set_w(t.in + 2 * i, uint16_t(in[i]));
            set_w(t.matrix + 12 + 2 * i, uint16_t(row2[i]));
        }
        hx_fill_registers(qvm_cpu);
        uint32_t d2 = qv_d(qvm_cpu, 2);
        hx_result r = run(t.entry);
        ASSERT_TRUE(r.returned);
        uint32_t p1 = uint32_t(int32_t(in[1]) * row2[1]), p2 = uint32_t(int32_t(in[2]) * row2[2]);
        uint16_t out2 = uint16_t(int32_t(in[0]) * row2[0] >> 16) + uint16_t(p1 >> 16) + uint16_t(p2 >> 16);
        EXPECT_EQ(w(t.out + 4), out2);
        EXPECT_EQ(qv_d(qvm_cpu, 2), (d2 & 0xFFFF0000u) | uint16_t(in[2]));
        EXPECT_EQ(qv_d(qvm_cpu, 3), p2 << 16 | p2 >> 16);
        EXPECT_EQ(qv_d(qvm_cpu, 4), (p1 & 0xFFFFu) << 16 | out2);
        EXPECT_EQ(qvm_cpu.r[68], (out2 & 0x8000) ? 1 : 0);   // N
        EXPECT_EQ(qvm_cpu.r[69], out2 == 0 ? 1 : 0);         // Z
        EXPECT_EQ(qvm_cpu.r[70], 0);                         // V
        EXPECT_EQ(qvm_cpu.r[71], 0);                         // C
        hx_expect_kept(qvm_cpu, 0xE3, 0x7F);                 // D0, D1, D5-D7, A0-A6
    }
}

// The vector is read again for every row: eighteen reads, in the order in0,
// M[r][0], in1, M[r][1], in2, M[r][2], then the row's result.
TEST_F(Transform, ReadsTheVectorAgainForEveryRow) {
    fresh({0x035D84});
    std::vector<uint32_t> seen;
    hx_watch(qvm_rt, HX_READS | HX_WRITES, 0x101630, 0x101666, [&](const hx_access& a) { seen.push_back(a.addr); });
    hx_watch(qvm_rt, HX_READS, 0x902400, 0x902412, [&](const hx_access& a) { seen.push_back(a.addr); });
    run(0x035D84);
    std::vector<uint32_t> want;
    for (uint32_t r = 0; r < 3; ++r) {
        for (uint32_t k = 0; k < 3; ++k) {
            want.push_back(0x101630 + 2 * k);
            want.push_back(0x902400 + 6 * r + 2 * k);
        }
        want.push_back(0x101660 + 2 * r);
    }
    EXPECT_EQ(seen, want);
}

}  // namespace

}  // namespace view_transform_test
