// The rotation-matrix builders over known input sets in both forms (matrix
// A, matrix B and the alternative builder in the A-form, the view matrix in
// the view form): entries, budget units, the registers and the memory they
// touch; matrix A seen from between slices never mixes two calls; the
// rotation-table lookup.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <set>
#include <vector>

#include "cpu68k/qv_kit.h"
#include "tests/harness.h"
#include "tests/slave/slave_fixture.h"

extern const qv_fn_desc slave_matrices_fns[];
extern const uint32_t slave_matrices_fns_n;

namespace matrices_test {

namespace {

using m9 = std::array<uint16_t, 9>;
// c1, s1, c2, s2, c3, s3
using in6 = std::array<uint16_t, 6>;

struct builder {
    const char* name;
    uint32_t entry;
    uint32_t in[6];
    uint32_t block;
    std::vector<uint32_t> work;   // the words it may write besides its block
    bool view;
    int insns;
};

std::vector<uint32_t> range(uint32_t lo, uint32_t hi) {
    std::vector<uint32_t> v;
    for (uint32_t a = lo; a <= hi; a += 2) v.push_back(a);
    return v;
}

const builder BUILDERS[] = {
    {"matrix_a", 0x01C320, {0x902412, 0x902414, 0x902416, 0x902418, 0x90241A, 0x900C1C}, 0x902400,
     [] {
         auto v = range(0x10FD4E, 0x10FD5E);
         v.push_back(0x10FD3A);
         v.push_back(0x10FD3C);
         return v;
     }(),
     false, 118},
    {"matrix_b", 0x01C548, {0x902512, 0x902514, 0x902516, 0x902518, 0x90251A, 0x900D1C}, 0x902500,
     {0x10FD60, 0x10FD62}, false, 109},
    {"matrix_alt", 0x01C716, {0x902612, 0x902614, 0x902616, 0x902618, 0x90261A, 0x90261C}, 0x902600,
     {0x10FD74, 0x10FD76}, false, 109},
    {"matrix_view", 0x01C8E4, {0x902612, 0x902614, 0x902616, 0x902618, 0x90261A, 0x90261C}, 0x902600,
     {0x10FD88, 0x10FD8A}, true, 109},
};

struct input_set {
    const char* what;
    in6 in;
    m9 a_form;
    m9 view_form;
};

constexpr uint16_t M = 0x8000;
const input_set SETS[] = {
    {"all zero", {0, 0, 0, 0, 0, 0}, {}, {}},
    {"pairs (0x7FFF, 0)",
     {0x7FFF, 0, 0x7FFF, 0, 0x7FFF, 0},
     {0x7FFE, 0, 0, 0, 0x7FFE, 0, 0, 0, 0x7FFE},
     {0x7FFE, 0, 0, 0, 0x7FFE, 0, 0, 0, 0x7FFE}},
    {"angle 2 a quarter turn",
     {0x7FFF, 0, 0, 0x7FFF, 0x7FFF, 0},
     {0, 0, 0x7FFE, 0, 0x7FFE, 0, 0x8002, 0, 0},
     {0, 0, 0x8002, 0, 0x7FFE, 0, 0x7FFE, 0, 0}},
    {"angle 1 a quarter turn",
     {0, 0x7FFF, 0x7FFF, 0, 0x7FFF, 0},
     {0x7FFE, 0, 0, 0, 0, 0x8001, 0, 0x7FFD, 0},
     {0x7FFE, 0, 0, 0, 0, 0x7FFD, 0, 0x8001, 0}},
    {"pairs (-32768, 0): -1 on the diagonal",
     {M, 0, M, 0, M, 0},
     {M, 0, 0, 0, M, 0, 0, 0, M},
     {M, 0, 0, 0, M, 0, 0, 0, M}},
    {"pairs (0x7BA2, 0x2121), (0x7FFF, 0), (0x5A82, 0x5A82)",
     {0x7BA2, 0x2121, 0x7FFF, 0, 0x5A82, 0x5A82},
     {0x5A81, 0xA57F, 0, 0x576B, 0x576B, 0xDEDF, 0x176B, 0x176B, 0x7BA1},
     {0x5A81, 0x576B, 0x176C, 0xA57F, 0x576B, 0x176C, 0, 0xDEDF, 0x7BA1}},
    // P(c1, s2) alone: m02 of the A-form, m20 of the view form.
    {"P(3, 0x4000) = 1", {3, 0, 0, 0x4000, 0, 0}, {0, 0, 1, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 1, 0, 0}},
    {"P(-3, 0x4000) = -2",
     {0xFFFD, 0, 0, 0x4000, 0, 0},
     {0, 0, 0xFFFE, 0, 0, 0, 0, 0, 0},
     {0, 0, 0, 0, 0, 0, 0xFFFE, 0, 0}},
    {"P(1, -1) = -1", {1, 0, 0, 0xFFFF, 0, 0}, {0, 0, 0xFFFF, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0xFFFF, 0, 0}},
    // P(c1, c3) = m11 in both forms; the wrap of P(-32768, -32768).
    {"P(-32768, -32768) = -32768 in m11",
     {M, 0, 0, 0, M, 0},
     {0, 0, 0, 0, M, 0, 0, 0, 0},
     {0, 0, 0, 0, M, 0, 0, 0, 0}},
};

constexpr uint32_t SP = 0x10F000;

class SlaveMatrices : public ::testing::Test {
protected:
    void SetUp() override {
        hx_fresh();
        ASSERT_TRUE(hx_register(qvs_rt, slave_matrices_fns, slave_matrices_fns_n));
    }
};

m9 block_of(uint32_t base) {
    m9 m{};
    for (int i = 0; i < 9; i++) m[i] = st::w(base + 2 * i);
    return m;
}

// Every builder over every input set: its nine entries, its units, D2's upper
// word and D0-D1, D4-D7, A0-A7 kept, and no write but its block and its work
// words (stale values in the block and work words beforehand).
TEST_F(SlaveMatrices, BuildersGiveTheirFormsEntries) {
    for (const builder& b : BUILDERS) {
        for (const input_set& s : SETS) {
            SetUp();
            SCOPED_TRACE(testing::Message() << b.name << ": " << s.what);
            for (int i = 0; i < 9; i++) st::set_w(b.block + 2 * i, uint16_t(0x5A5A + i));
            for (uint32_t a : b.work) st::set_w(a, 0x1234);
            for (int i = 0; i < 6; i++) st::set_w(b.in[i], s.in[i]);
            hx_fill_registers(qvs_cpu);
            hx_writes.clear();
            hx_result r = hx_run_returning(qvs_rt, b.entry, SP);
            EXPECT_EQ(r.insns, b.insns);
            m9 got = block_of(b.block);
            const m9& want = b.view ? s.view_form : s.a_form;
            for (int i = 0; i < 9; i++) {
                EXPECT_EQ(got[i], want[i]) << "m" << i / 3 << i % 3;
            }
            hx_expect_kept(qvs_cpu, 0xF3, 0x7F);
            EXPECT_EQ(qv_d(qvs_cpu, 2) >> 16, 0x3333u) << "D2's upper word";
            std::set<uint32_t> allowed(b.work.begin(), b.work.end());
            for (int i = 0; i < 9; i++) allowed.insert(b.block + 2 * i);
            std::set<uint32_t> block_written;
            for (const hx_write_rec& w : hx_writes) {
                if (w.addr >= SP - 8 && w.addr < SP) continue;   // the driver's return address
                EXPECT_EQ(w.size, 2);
                EXPECT_TRUE(allowed.count(w.addr)) << std::hex << "write to " << w.addr;
                if (w.addr >= b.block && w.addr < b.block + 18) block_written.insert(w.addr);
            }
            EXPECT_EQ(block_written.size(), 9u);
        }
    }
}

// Matrix A's block is written only by its last nine instructions, in row
// order, each from its staging word; matrix B and the view matrix compute
// into their block in their steps' order (m12 of matrix B holds s1 until it
// is negated).
TEST_F(SlaveMatrices, MatrixAFillsItsBlockOnlyAtTheEnd) {
    const in6 in = {0x7BA2, 0x2121, 0x7FFF, 0, 0x5A82, 0x5A82};
    for (int i = 0; i < 6; i++) st::set_w(BUILDERS[0].in[i], in[i]);
    hx_writes.clear();
    hx_run_returning(qvs_rt, 0x01C320, SP);
    std::vector<uint32_t> order;
    size_t first_block = 0;
    for (size_t k = 0; k < hx_writes.size(); k++) {
        uint32_t a = hx_writes[k].addr;
        if (a >= 0x902400 && a < 0x902412) {
            if (order.empty()) first_block = k;
            order.push_back(a);
        }
    }
    EXPECT_EQ(order, range(0x902400, 0x902410));
    EXPECT_EQ(first_block + 9, hx_writes.size()) << "the nine copies are the last writes";
    for (int i = 0; i < 9; i++) EXPECT_EQ(st::w(0x10FD4E + 2 * i), st::w(0x902400 + 2 * i)) << i;

    // Matrix B: m12 first holds s1 (the copy), then its negation.
    SetUp();
    st::set_w(0x902514, 0x2121);
    hx_writes.clear();
    hx_run_returning(qvs_rt, 0x01C548, SP);
    EXPECT_EQ(hx_writes_at(0x90250A), (std::vector<uint32_t>{0x2121, 0xDEDF}));
}

// Matrix A seen between slices and at every budget check of a run with a
// budget of 1 per slice: always the nine entries of one call (the one before
// or the new one), never a mix.
std::vector<m9> snapshots;
void snapshot() { snapshots.push_back(block_of(0x902400)); }

TEST_F(SlaveMatrices, MatrixAIsAtomicForItsReaders) {
    const in6 sets[] = {{0x7FFF, 0, 0x7FFF, 0, 0x7FFF, 0}, {0x7BA2, 0x2121, 0x7FFF, 0, 0x5A82, 0x5A82}, {M, 0, M, 0, M, 0}};
    m9 before{};
    for (int i = 0; i < 9; i++) st::set_w(0x902400 + 2 * i, uint16_t(0x1111 * (i + 1)));
    before = block_of(0x902400);
    int checks = 0;
    for (const in6& in : sets) {
        for (int i = 0; i < 6; i++) st::set_w(BUILDERS[0].in[i], in[i]);
        snapshots.clear();
        qvs_rt.trace_hook = snapshot;
        qvs_rt.trace_on = true;
        hx_opts o;
        o.per_slice = 1;
        o.sp = SP;
        o.on_yield = [](int) { snapshot(); };
        hx_result r = hx_run(qvs_rt, 0x01C320, o);
        qvs_rt.trace_on = false;
        qvs_rt.trace_hook = nullptr;
        ASSERT_TRUE(r.returned && r.balanced);
        m9 after = block_of(0x902400);
        for (const m9& s : snapshots) EXPECT_TRUE(s == before || s == after);
        checks += int(snapshots.size());
        before = after;
    }
    EXPECT_GT(checks, 0) << "the readers had their chances";
}

// The long of the rotation table for an angle: one entry per two units, the
// upper half of D0 ignored; N and Z from the long, V and C clear; A0 the table.
TEST_F(SlaveMatrices, LookupLongReadsTheRotationTable) {
    hx_rom_l(BOARD_SLAVE, 0x050000, 0x7FFF0000);
    hx_rom_l(BOARD_SLAVE, 0x05000C, 0x00000000);
    hx_rom_l(BOARD_SLAVE, 0x058000, 0x80001234);
    hx_rom_l(BOARD_SLAVE, 0x06FFFC, 0x12345678);
    struct row {
        uint32_t d0;
        uint32_t want;
        uint8_t nz;   // N Z
    };
    const row rows[] = {
        {0x00000000, 0x7FFF0000, 0b00}, {0x00000001, 0x7FFF0000, 0b00}, {0x00004000, 0x80001234, 0b10},
        {0x0000FFFF, 0x12345678, 0b00}, {0x0000FFFE, 0x12345678, 0b00}, {0x12340006, 0x00000000, 0b01},
    };
    for (const row& k : rows) {
        SCOPED_TRACE(testing::Message() << std::hex << k.d0);
        hx_fill_registers(qvs_cpu);
        qv_set_d<uint32_t>(qvs_cpu, 0, k.d0);
        qv_ccr_set(qvs_cpu, 0x1F);
        hx_result r = hx_run_returning(qvs_rt, 0x01F412, SP);
        EXPECT_EQ(r.insns, 5);
        EXPECT_EQ(qv_d(qvs_cpu, 0), k.want);
        EXPECT_EQ(qv_a(qvs_cpu, 0), 0x050000u);
        EXPECT_EQ(qv_ccr_get(qvs_cpu) & 0x0Fu, uint32_t(k.nz) << 2) << "N Z from the long, V C clear";
        hx_expect_kept(qvs_cpu, 0xFE, 0x7E);
    }
}

// The hook before the builders returns at once.
TEST_F(SlaveMatrices, EmptyHookReturns) {
    hx_fill_registers(qvs_cpu);
    hx_writes.clear();
    hx_result r = hx_run_returning(qvs_rt, 0x01C31E, SP);
    EXPECT_EQ(r.insns, 1);
    hx_expect_kept(qvs_cpu, 0xFF, 0x7F);
    EXPECT_TRUE(hx_written_outside(SP - 8, SP).empty());
}

}  // namespace

}  // namespace matrices_test
