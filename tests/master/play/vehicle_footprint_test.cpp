// The own vehicle's footprint points with recording stubs for the direction
// lookup and the two map lookups.
#include <gtest/gtest.h>

#include <iterator>
#include <vector>

#include "cpu68k/qv_kit.h"
#include "tests/harness.h"

extern const qv_fn_desc master_vehicle_footprint_fns[];
extern const uint32_t master_vehicle_footprint_fns_n;

namespace vehicle_footprint_test {

namespace {

constexpr uint32_t SP = 0x10F000;
constexpr uint32_t TRACK = 0x0158B6, LOOKUP_LONG = 0x02A220, MAP = 0x015754, MAP2 = 0x01582E;

uint16_t w(uint32_t a) { return uint16_t(hx_peek(BOARD_MASTER, a, 2)); }
void set_w(uint32_t a, uint16_t v) { hx_poke(BOARD_MASTER, a, 2, v); }

TEST(VehicleFootprint, TwelvePointsInOrderWithTheirGroundValues) {
    hx_fresh();
    ASSERT_TRUE(hx_register(qvm_rt, master_vehicle_footprint_fns, master_vehicle_footprint_fns_n));
    // H = 0x4000, W = 0xDFFF: the vectors are W x 128/160/80 = -17/-21/-11
    // (high words of negative products round down), H x 128/160/80 = 32/40/20.
    hx_stub(qvm_rt, LOOKUP_LONG, [] { qv_set_d<uint32_t>(qvm_cpu, 0, 0x4000DFFF); });
    struct seen {
        uint32_t addr;
        uint16_t x, z;
    };
    std::vector<seen> calls;
    uint16_t next = 0x0100;
    auto map = [&](uint32_t addr) {
        calls.push_back({addr, w(0x101780), w(0x101782)});
        qv_set_d<uint16_t>(qvm_cpu, 1, next++);
        qv_set_d<uint32_t>(qvm_cpu, 2, 0xDEAD0000);   // the lookups change D0, D2, A0
        qv_set_a(qvm_cpu, 0, 0x81F200);
    };
    hx_stub(qvm_rt, MAP, [&] { map(MAP); });
    hx_stub(qvm_rt, MAP2, [&] { map(MAP2); });
    set_w(0x100100, 0xFFF0);   // x: some points wrap below 0
    set_w(0x100102, 0x0008);   // z
    set_w(0x100106, 0x1234);   // heading
    hx_fill_registers(qvm_cpu);
    hx_writes.clear();
    hx_result r = hx_run_returning(qvm_rt, TRACK, SP);

    ASSERT_GE(hx_calls.size(), 1u);
    EXPECT_EQ(hx_calls[0].addr, LOOKUP_LONG);
    EXPECT_EQ(uint16_t(hx_calls[0].d[0]), 0xEDCC) << "the heading negated";
    const uint16_t vec[] = {uint16_t(-17), 32, uint16_t(-21), 40, uint16_t(-11), 20};
    for (int i = 0; i < 6; i++) EXPECT_EQ(w(0x101790 + 2 * i), vec[i]) << i;

    struct point {
        int k;
        uint16_t x, z;
    } order[] = {
        {4, 0x0018, 0x001D},  {7, 0xFFC8, 0xFFF3},  {6, 0x0001, 0xFFE8}, {5, 0xFFDF, 0x0028},
        {0, 0x0029, 0xFFFD},  {1, 0x0007, 0x003D},  {2, 0xFFD9, 0xFFD3}, {3, 0xFFB7, 0x0013},
        {9, 0x0015, 0xFFF3},  {8, 0xFFF3, 0x0033},  {11, 0xFFED, 0xFFDD}, {10, 0xFFCB, 0x001D},
    };
    size_t n = 0;
    uint16_t value = 0x0100;
    for (const point& p : order) {
        SCOPED_TRACE(p.k);
        uint32_t g = 0x101700 + 6 * p.k;
        ASSERT_LT(n, calls.size());
        EXPECT_EQ(calls[n].addr, MAP);
        EXPECT_EQ(calls[n].x, p.x);
        EXPECT_EQ(calls[n].z, p.z);
        n++;
        EXPECT_EQ(w(g), p.x);
        EXPECT_EQ(w(g + 2), p.z);
        EXPECT_EQ(w(g + 4), value++);
        if (p.k < 4) {
            ASSERT_LT(n, calls.size());
            EXPECT_EQ(calls[n].addr, MAP2) << "the second layer right after the corner's lookup";
            EXPECT_EQ(calls[n].x, p.x);
            n++;
            EXPECT_EQ(w(0x101770 + 2 * p.k), value++);
        }
    }
    EXPECT_EQ(n, calls.size());
    // z before x in each group, then the point copied as one long
    std::vector<uint32_t> first;
    for (const hx_write_rec& wr : hx_writes)
        if (wr.addr >= 0x101700 && wr.addr < 0x101790 && first.size() < 3) first.push_back(wr.addr);
    EXPECT_EQ(first, (std::vector<uint32_t>{0x10171A, 0x101718, 0x101780}));
    std::set<uint32_t> expected;
    for (uint32_t a = 0x101700; a < 0x101748; a += 2) expected.insert(a);
    for (uint32_t a = 0x101770; a < 0x101778; a += 2) expected.insert(a);
    for (uint32_t a = 0x101790; a < 0x10179C; a += 2) expected.insert(a);
    expected.insert(0x101780);
    EXPECT_EQ(hx_written_outside(SP - 64, SP), expected);
    EXPECT_EQ(qv_d<uint16_t>(qvm_cpu, 5), 0xFFF0);
    EXPECT_EQ(qv_d<uint16_t>(qvm_cpu, 6), 0x0008);
    hx_expect_kept(qvm_cpu, 0x90, 0x7E);   // D4, D7, A1-A6
    EXPECT_EQ(r.insns, 163 + 17);   // every instruction once, one unit per stub call
}

}  // namespace

}  // namespace vehicle_footprint_test
