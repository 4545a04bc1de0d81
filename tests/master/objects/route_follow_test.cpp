// Route following: arrival by the 16-bit sum of the absolute differences,
// the bearing to the node of entry and the distance word of the node now
// headed for; the next-node choice: the candidates with their marks, the
// paths by the event bytes and the distance, empty and overfull neighbour
// lists, and D0/D1 kept. The pickers, the apply and the exit are the landed
// routines; the events are set by the test.
#include <gtest/gtest.h>

#include <vector>

#include "cpu68k/qv_kit.h"
#include "tests/harness.h"
#include "tests/master/maths/math_models.h"

extern const qv_fn_desc master_route_follow_fns[];
extern const uint32_t master_route_follow_fns_n;
extern const qv_fn_desc master_waypoint_cands_fns[];
extern const uint32_t master_waypoint_cands_fns_n;

namespace route_follow_test {

using namespace mmx;

constexpr uint32_t FOLLOW = 0x02318C, NEXT = 0x02329C, EVENTS = 0x0235F0;
constexpr uint32_t NODES = 0x0C0000, LISTS = 0x0C1000, SECTORS = 0x0C2000, DIST_WORDS = 0x023654;
constexpr uint16_t O = 0x200;
constexpr uint32_t SHARED = 0x904000 + O, MIRROR = 0x107880 + O;
constexpr uint32_t CANDS = 0x10CF22, COVERED = 0x10CF1E, IN_VIEW = 0x10CF20;

uint8_t covered, in_view;

// Node n (an offset, a multiple of 12 here): position, neighbour list, sector list.
void node(uint16_t n, uint16_t x, uint16_t z, const std::vector<uint16_t>& neighbours,
          const std::vector<uint32_t>& sectors = {}) {   // sectors: pairs of longs
    uint32_t list = LISTS + 0x20 * (n / 8), sec = SECTORS + 0x40 * (n / 8);
    hx_rom_w16(BOARD_MASTER, NODES + n, x), hx_rom_w16(BOARD_MASTER, NODES + n + 2, z);
    hx_rom_l(BOARD_MASTER, NODES + n + 4, list), hx_rom_l(BOARD_MASTER, NODES + n + 8, sec);
    for (size_t i = 0; i < neighbours.size(); i++) hx_rom_w16(BOARD_MASTER, list + 2 * uint32_t(i), neighbours[i]);
    hx_rom_w16(BOARD_MASTER, list + 2 * uint32_t(neighbours.size()), 0xFFFF);
    for (size_t i = 0; i < sectors.size(); i++) hx_rom_l(BOARD_MASTER, sec + 4 * uint32_t(i), sectors[i]);   // L, then start and width
}

class RouteFollow : public ::testing::Test {
protected:
    void SetUp() override {
        hx_fresh();
        ASSERT_TRUE(hx_stub_all(qvm_rt, master_waypoint_cands_fns, master_waypoint_cands_fns_n,
                                {0x023384, 0x023406, 0x02347E, 0x0234E2, 0x023522, 0x0235B0}));
        ASSERT_TRUE(hx_register(qvm_rt, master_route_follow_fns, master_route_follow_fns_n));
        stub_maths();
        covered = in_view = 0;
        hx_stub(qvm_rt, EVENTS, [] { set_b(COVERED, covered), set_b(IN_VIEW, in_view); });
        hx_rom_l(BOARD_MASTER, 0x023674 + 0x0C, NODES);   // route 3
        for (uint32_t i = 0; i < 16; i++) hx_rom_w16(BOARD_MASTER, DIST_WORDS + 2 * i, uint16_t(0x1000 + i));
        set_w(MIRROR - 126, 0x0C | 0x8003);   // the selector is used AND 0x7C
        set_w(0x100100, 0x4000), set_w(0x100102, 0x4000);
    }
    static void regs() {
        hx_fill_registers(qvm_cpu);
        set_a(2, 0x904000), set_a(3, 0x107880), set_dl(4, O);
    }
};

TEST_F(RouteFollow, ArrivalBySumOfAbsoluteDifferences) {
    hx_stub(qvm_rt, NEXT);
    node(0x10, 0x1000, 0x2000, {});
    set_w(MIRROR - 96, 0x10 | 0xFF00);   // used AND 0xF8
    struct tc {
        uint16_t x, z;
        bool arrives;
    };
    for (const tc& k : {tc{0x1000 + 100, 0x2000 - 27, true}, tc{0x1000 - 100, 0x2000 + 28, false},
                        tc{0x9000, 0xA000, true}, tc{0x1000, 0x2000, true}, tc{0x1080, 0x2000, false}}) {
        hx_calls.clear();
        set_w(SHARED, k.x), set_w(SHARED + 2, k.z);
        regs();
        run(FOLLOW);
        EXPECT_EQ(hx_calls_to(NEXT), k.arrives ? 1 : 0) << std::hex << k.x << " " << k.z;
        EXPECT_EQ(dw(5), 0x10);
    }
}

TEST_F(RouteFollow, BearingToTheNodeOfEntryAndDistanceWordOfTheNextNode) {
    node(0x10, 0x1000, 0x2000, {}), node(0x20, 0x1000, 0x3000, {});
    set_w(MIRROR - 96, 0x10);
    set_w(SHARED, 0x1000 + 20), set_w(SHARED + 2, 0x2000);
    hx_stub(qvm_rt, NEXT, [] { set_w(MIRROR - 96, 0x20); });
    regs();
    run(FOLLOW);
    EXPECT_EQ(w(MIRROR - 116), model_atan2(-20, 0));   // towards the node reached
    // the distance to node 0x20 is about 4096: (4096 x 896) >> 16 = 56, limited to 31, index 30
    EXPECT_EQ(w(MIRROR - 106), 0x100F);
    EXPECT_EQ(dw(3), 0x20);

    // the distance index: 2340 and 2341 read 30, 0 and 73 read 0, 147 reads 2
    hx_stub(qvm_rt, NEXT);
    for (auto [d, word] : {std::pair{2340, 0x100F}, {2341, 0x100F}, {0, 0x1000}, {73, 0x1000}, {147, 0x1001}}) {
        model().isqrt = [d = d](uint32_t) { return uint16_t(d); };
        set_w(MIRROR - 96, 0x20);
        regs();
        run(FOLLOW);
        EXPECT_EQ(w(MIRROR - 106), word) << d;
        EXPECT_EQ(dw(1) & 0x1E, (word - 0x1000) * 2);
    }
}

// The node reached is 0x10 at the object; its neighbours around.
class NextNode : public RouteFollow {
protected:
    void SetUp() override {
        RouteFollow::SetUp();
        set_w(SHARED, 0x1000), set_w(SHARED + 2, 0x2000), set_w(SHARED + 4, 0x0000);
        set_w(MIRROR - 96, 0x10);
    }
    static void run_next() {
        regs();
        set_a(1, NODES), set_dl(5, 0x10);
        set_dl(0, 0xD0D0D0D0), set_dl(1, 0xD1D1D1D1);
        hx_calls.clear();
        run(NEXT);
        EXPECT_EQ(dl(0), 0xD0D0D0D0u);
        EXPECT_EQ(dl(1), 0xD1D1D1D1u);
    }
};

TEST_F(NextNode, CandidatesWithTheirMarksBearingsTurnsAndDistances) {
    // Node 0x18 north of the object (turn 0), 0x20 east (turn 0x4000); 0x20 has
    // a sector holding the own vehicle (due south-east of it, farther than L).
    node(0x10, 0x1000, 0x2000, {0x18, 0x20});
    node(0x18, 0x1000, 0x1000, {});
    node(0x20, 0x2000, 0x2000, {}, {0x00001000, 0x00000000 | 0x0000FFFF, 0xFFFFFFFF, 0, 0});
    covered = 0, in_view = 0;
    set_w(0x100106, 0x0000);
    run_next();
    EXPECT_EQ(w(CANDS + 0), 1);
    EXPECT_EQ(w(CANDS + 6), 0x18);
    EXPECT_EQ(w(CANDS + 2), model_atan2(int16_t(0x1000 - 0x4000), int16_t(0x1000 - 0x4000)));
    EXPECT_EQ(w(CANDS + 4), 0);
    EXPECT_EQ(l(CANDS + 8), uint32_t(2 * 0x3000 * 0x3000));
    EXPECT_EQ(w(CANDS + 16 + 0), 0);   // its sector (start 0, width 0xFFFF) holds the own vehicle
    EXPECT_EQ(w(CANDS + 16 + 6), 0x20);
    EXPECT_EQ(w(CANDS + 16 + 4), 0x4000);
    EXPECT_EQ(w(CANDS + 32), 0xFFFF);
    EXPECT_EQ(hx_calls_to(ATAN2), 4);
}

TEST_F(NextNode, ChoiceByTheEventBytesAndTheDistance) {
    // 0x18 keeps mark 1 (no sectors), 0x20 gets mark 0 from its sector.
    node(0x10, 0x1000, 0x2000, {0x18, 0x20});
    node(0x18, 0x1000, 0x1000, {});                                      // turn 0, mark 1
    node(0x20, 0x2000, 0x2000, {}, {0x00000001, 0x0000FFFF, 0, 0});      // turn 0x4000, mark 0
    struct tc {
        uint8_t cov, view;
        uint32_t dist;
        uint16_t heading;
        uint16_t m96, m92;
        const char* what;
    };
    // The own vehicle sees 0x18 at about 0xE000 (north-west): aside of heading 0x8000, ahead of 0xE000.
    const tc cases[] = {
        {0, 0, 0, 0x8000, 0x18, 4, "neither: aside picker"},
        {0, 0, 0, 0xE000, 0x10, 8, "neither, none aside: give up"},
        {0, 1, 0, 0x8000, 0x20, 4, "in view: free picker"},
        {1, 0, 0x3FFFFF, 0x8000, 0x20, 4, "covered, near: free"},
        {1, 0, 0x400000, 0x8000, 0x18, 4, "covered, middle: aside first"},
        {1, 0, 0x400000, 0xE000, 0x20, 4, "covered, middle, none aside: free"},
        {1, 0, 0xC40000, 0xE000, 0x18, 0, "covered, far, the word 0x10CF20 zero: the smallest turn, state 0"},
        {1, 1, 0xC40000, 0xE000, 0x18, 4, "covered, far, in view: apply"},
    };
    for (const tc& k : cases) {
        SCOPED_TRACE(k.what);
        set_w(MIRROR - 96, 0x10), set_w(MIRROR - 92, 0x55);
        covered = k.cov, in_view = k.view;
        set_l(MIRROR + 64, k.dist), set_w(0x100106, k.heading);
        run_next();
        EXPECT_EQ(w(MIRROR - 96), k.m96);
        EXPECT_EQ(w(MIRROR - 92), k.m92);
        EXPECT_EQ(w(0x901842), uint16_t(k.cov << 8));
        EXPECT_EQ(w(0x901844), uint16_t(k.view << 8));
    }
}

TEST_F(NextNode, EmptyAndOverfullNeighbourLists) {
    node(0x10, 0x1000, 0x2000, {});
    in_view = 1;
    run_next();
    EXPECT_EQ(w(CANDS), 0xFFFF);
    EXPECT_EQ(w(MIRROR - 96), 0xFFFF);   // the farthest picker found none; applied as it is
    EXPECT_EQ(w(MIRROR - 92), 4);

    // eight neighbours: seven candidates and the end word; nothing behind them
    set_w(MIRROR - 96, 0x10);
    std::vector<uint16_t> eight;
    for (uint16_t i = 0; i < 8; i++) {
        eight.push_back(uint16_t(0x18 + 8 * i));
        node(uint16_t(0x18 + 8 * i), uint16_t(0x1000 + 0x100 * i), 0x1000, {});
    }
    node(0x10, 0x1000, 0x2000, eight);
    set_w(0x10CFA2, 0x7777), set_w(0x10CFA4, 0x7777);
    run_next();
    for (int i = 0; i < 7; i++) EXPECT_EQ(w(CANDS + 16 * uint32_t(i) + 6), 0x18 + 8 * i);
    EXPECT_EQ(w(CANDS + 7 * 16), 0xFFFF);
    EXPECT_EQ(w(0x10CFA2), 0x7777);
    EXPECT_EQ(w(0x10CFA4), 0x7777);
    EXPECT_EQ(hx_calls_to(ATAN2), 14);
}

}  // namespace route_follow_test
