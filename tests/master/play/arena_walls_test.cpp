// The arena wall handlers, run by the real master_zone_handlers_run from
// synthetic handler tables and wall limits, the contact marks and the stuck
// timer after them.
#include <gtest/gtest.h>

#include <iterator>
#include <set>
#include <vector>

#include "cpu68k/qv_kit.h"
#include "tests/harness.h"

extern const qv_fn_desc master_arena_walls_fns[];
extern const uint32_t master_arena_walls_fns_n;
extern const qv_fn_desc master_vehicle_velocity_fns[];
extern const uint32_t master_vehicle_velocity_fns_n;
extern const qv_fn_desc master_substate_fns[];
extern const uint32_t master_substate_fns_n;

namespace arena_walls_test {

namespace {

constexpr uint32_t SP = 0x10F000;
constexpr uint32_t ZONE_RUN = 0x015BF0, MOVE_A = 0x015C88, MARK = 0x015FD6, SPAWN = 0x016460;
constexpr uint32_t Z_LOW = 0x015E80, Z_HIGH = 0x015EB6, X_LOW = 0x015EE2, X_HIGH = 0x015F0C;
constexpr uint32_t DIAG[4] = {0x015F38, 0x015F68, 0x015F8C, 0x015FB0};
constexpr uint32_t CORNERS = 0x101700, SLOTS = 0x900FA0, ZONE_HIT = 0x10C95C;
constexpr uint16_t ARENA = 4;   // the limits at 0x016016 + 8 and 0x016056 + 8

uint16_t w(uint32_t a) { return uint16_t(hx_peek(BOARD_MASTER, a, 2)); }
void set_w(uint32_t a, uint16_t v) { hx_poke(BOARD_MASTER, a, 2, v); }

struct corner {
    uint16_t x, z, h;
};

class ArenaWalls : public ::testing::Test {
protected:
    std::vector<uint16_t> pushes;   // D4 of each call of master_zone_rebound
    bool push_back = false;         // that call leaves a push for the stuck timer
    void SetUp() override {
        hx_fresh();
        ASSERT_TRUE(hx_register(qvm_rt, master_arena_walls_fns, master_arena_walls_fns_n));
        ASSERT_TRUE(hx_register(qvm_rt, master_vehicle_velocity_fns, master_vehicle_velocity_fns_n));
        ASSERT_TRUE(hx_register(qvm_rt, master_substate_fns, master_substate_fns_n));
        pushes.clear();
        push_back = false;
        hx_stub(qvm_rt, MOVE_A, [this] {
            pushes.push_back(uint16_t(qv_d(qvm_cpu, 4)));
            if (push_back) {
                hx_poke(BOARD_MASTER, 0x101A18, 1, 1);
                hx_poke(BOARD_MASTER, 0x10C95E, 2, 0x0123);
                hx_poke(BOARD_MASTER, 0x10C960, 2, 0xFEDC);
            }
        });
        const uint32_t axis[4] = {Z_LOW, Z_HIGH, X_LOW, X_HIGH};
        for (int i = 0; i < 4; i++) {
            hx_rom_l(BOARD_MASTER, 0x015E60 + 4 * i, axis[i]);
            hx_rom_l(BOARD_MASTER, 0x015E70 + 4 * i, DIAG[i]);   // quadrant: 4 x (2 z15 + x14)
        }
        set_w(0x901D80, ARENA);
        // walls that no corner of the tests reaches unless a test moves one
        limits(0x0000, 0xFFFF, 0x0000, 0xFFFF);
        diagonals(0x8000, 0x2000, 0x6000, 0xD000);
        set_w(0x100100, 0x3000);   // quadrant 0: x < 0x4000, z < 0x8000
        set_w(0x100102, 0x7000);
        set_corners({{0x3000, 0x7000, 1}, {0x3100, 0x7000, 2}, {0x3100, 0x7100, 3}, {0x3000, 0x7100, 4}});
    }
    static void limits(uint16_t z_low, uint16_t z_high, uint16_t x_low, uint16_t x_high) {
        const uint16_t v[4] = {z_low, z_high, x_low, x_high};
        for (int i = 0; i < 4; i++) hx_rom_w16(BOARD_MASTER, 0x016016 + 2 * ARENA + 2 * i, v[i]);
    }
    static void diagonals(uint16_t d0, uint16_t d1, uint16_t d2, uint16_t d3) {
        const uint16_t v[4] = {d0, d1, d2, d3};
        for (int i = 0; i < 4; i++) hx_rom_w16(BOARD_MASTER, 0x016056 + 2 * ARENA + 2 * i, v[i]);
    }
    static void set_corners(std::vector<corner> cs) {
        for (size_t i = 0; i < cs.size(); i++) {
            set_w(CORNERS + 6 * i, cs[i].x);
            set_w(CORNERS + 6 * i + 2, cs[i].z);
            set_w(CORNERS + 6 * i + 4, cs[i].h);
        }
    }
    static hx_result run() {
        hx_writes.clear();
        hx_calls.clear();
        return hx_run_returning(qvm_rt, ZONE_RUN, SP);
    }
    // The mark in slot s: x, height, z, frames, index.
    static std::vector<uint16_t> slot(int s) {
        uint32_t a = SLOTS + 16 * s;
        return {w(a), w(a + 2), w(a + 4), w(a + 6), w(a + 10)};
    }
};

TEST_F(ArenaWalls, EachHandlerHitsOnlyPastItsLimit) {
    // Corner 2 is the one tested; corners 0, 1 and 3 stand at the vehicle's x
    // and at the z oz, which no wall of the row reaches.
    constexpr uint16_t F = 0xFFFF;
    struct tc {
        const char* what;
        uint16_t vx, vz;          // vehicle position: which halves, which quadrant
        uint16_t lim[4], diag[4];
        uint16_t cx, cz, oz;
        std::vector<uint16_t> d4; // pushes asked for, in handler order
    } cases[] = {
        {"low z on its limit hits", 0x3000, 0x7000, {0x7050, F, 0, F}, {0x8000, 0x2000, 0x6000, 0xD000}, 0x3050, 0x7050, 0x7800, {0x4000}},
        {"low z above its limit", 0x3000, 0x7000, {0x704F, F, 0, F}, {0x8000, 0x2000, 0x6000, 0xD000}, 0x3050, 0x7050, 0x7800, {}},
        {"low z not run from the high half", 0x3000, 0x8000, {0x7050, F, 0, F}, {0x8000, 0x2000, 0x6000, 0xD000}, 0x3050, 0x7050, 0x8010, {}},
        {"high z on its limit does not hit", 0x3000, 0x8000, {0, 0x8050, 0, F}, {0x8000, 0x2000, 0x6000, 0xD000}, 0x3050, 0x8050, 0x8010, {}},
        {"high z past its limit", 0x3000, 0x8000, {0, 0x804F, 0, F}, {0x8000, 0x2000, 0x6000, 0xD000}, 0x3050, 0x8050, 0x8010, {0xC000}},
        {"high z not run from the low half", 0x3000, 0x7FFF, {0, 0x804F, 0, F}, {0x8000, 0x2000, 0x6000, 0xD000}, 0x3050, 0x8050, 0x7800, {}},
        {"low x on its limit hits", 0x3FFF, 0x7000, {0, F, 0x3050, F}, {0x8000, 0x2000, 0x6000, 0xD000}, 0x3050, 0x7050, 0x7800, {0x0000}},
        {"low x not run from the high half", 0x4000, 0x7000, {0, F, 0x3050, F}, {0x8000, 0x2000, 0x6000, 0xD000}, 0x3050, 0x7050, 0x7800, {}},
        {"high x past its limit", 0x4000, 0x7000, {0, F, 0, 0x404F}, {0x8000, 0x2000, 0x6000, 0xD000}, 0x4050, 0x7050, 0x7800, {0x8000}},
        {"high x on its limit", 0x4000, 0x7000, {0, F, 0, 0x4050}, {0x8000, 0x2000, 0x6000, 0xD000}, 0x4050, 0x7050, 0x7800, {}},
        // the quadrant chooses one diagonal
        {"diag 0: limit - x at z", 0x3000, 0x7000, {0, F, 0, F}, {0xA0A0, 0x2000, 0x6000, 0xD000}, 0x3050, 0x7050, 0x7800, {0x2000}},
        {"diag 0: limit - x below z", 0x3000, 0x7000, {0, F, 0, F}, {0xA09F, 0x2000, 0x6000, 0xD000}, 0x3050, 0x7050, 0x7800, {}},
        {"diag 0 wraps: 0x2000 - 0x3000 = 0xF000", 0x3000, 0x7000, {0, F, 0, F}, {0x2000, 0x2000, 0x6000, 0xD000}, 0x3000, 0xF000, 0xF001, {0x2000}},
        {"diag 0 wraps, z above", 0x3000, 0x7000, {0, F, 0, F}, {0x2000, 0x2000, 0x6000, 0xD000}, 0x3000, 0xF001, 0xF001, {}},
        {"diag 1: x + limit at z", 0x4000, 0x7000, {0, F, 0, F}, {0x8000, 0x3000, 0x6000, 0xD000}, 0x4050, 0x7050, 0x7800, {0x6000}},
        {"diag 1 not run in quadrant 0", 0x3000, 0x7000, {0, F, 0, F}, {0x8000, 0x3000, 0x6000, 0xD000}, 0x4050, 0x7050, 0x7800, {}},
        {"diag 2: x + limit below z", 0x3000, 0x8000, {0, F, 0, F}, {0x8000, 0x2000, 0x3FFF, 0xD000}, 0x4050, 0x8050, 0x6000, {0xE000}},
        {"diag 2: x + limit at z", 0x3000, 0x8000, {0, F, 0, F}, {0x8000, 0x2000, 0x4000, 0xD000}, 0x4050, 0x8050, 0x6000, {}},
        {"diag 3: limit - x below z", 0x4000, 0x8000, {0, F, 0, F}, {0x8000, 0x2000, 0x6000, 0xC09F}, 0x4050, 0x8050, 0x8010, {0xA000}},
        {"diag 3: limit - x at z", 0x4000, 0x8000, {0, F, 0, F}, {0x8000, 0x2000, 0x6000, 0xC0A0}, 0x4050, 0x8050, 0x8010, {}},
    };
    for (const tc& t : cases) {
        SCOPED_TRACE(t.what);
        SetUp();
        set_w(0x100100, t.vx);
        set_w(0x100102, t.vz);
        limits(t.lim[0], t.lim[1], t.lim[2], t.lim[3]);
        diagonals(t.diag[0], t.diag[1], t.diag[2], t.diag[3]);
        set_corners({{t.vx, t.oz, 1}, {t.vx, t.oz, 2}, {t.cx, t.cz, 0x0777}, {t.vx, t.oz, 4}});
        run();
        EXPECT_EQ(pushes, t.d4);
        if (!t.d4.empty()) {
            EXPECT_EQ(slot(0), (std::vector<uint16_t>{t.cx, 0x0777, t.cz, 8, 2}));
            EXPECT_EQ(slot(1)[3], 0);
        } else {
            EXPECT_EQ(hx_written_outside(SP - 16, SP),
                      (std::set<uint32_t>{0x101A18, 0x10C95E, 0x10C960, ZONE_HIT, 0x100870, 0x101A80}));
        }
    }
}

TEST_F(ArenaWalls, FirstCornerWinsAndOneHandlerMarksOnce) {
    // corners 1 and 3 beyond the low-x wall, 3 also beyond the low-z wall
    limits(0x7000, 0xFFFF, 0x3000, 0xFFFF);
    set_corners({{0x3100, 0x7100, 1}, {0x2F00, 0x7100, 2}, {0x3100, 0x7100, 3}, {0x2E00, 0x6F00, 4}});
    run();
    EXPECT_EQ(pushes, (std::vector<uint16_t>{0x4000, 0x0000}));
    EXPECT_EQ(slot(0), (std::vector<uint16_t>{0x2E00, 4, 0x6F00, 8, 3})) << "low z: only corner 3";
    EXPECT_EQ(slot(1), (std::vector<uint16_t>{0x2F00, 2, 0x7100, 8, 1})) << "low x: corner 1 first";
    EXPECT_EQ(slot(2)[3], 0);
}

TEST_F(ArenaWalls, AllMarksBusy) {
    for (int s = 0; s < 4; s++) set_w(SLOTS + 16 * s + 6, uint16_t(s + 1));
    limits(0x7050, 0xFFFF, 0, 0xFFFF);
    set_corners({{0x3000, 0x7000, 1}});
    run();
    EXPECT_EQ(pushes, (std::vector<uint16_t>{0x4000})) << "the hit is still reported";
    for (const hx_write_rec& r : hx_writes) {
        EXPECT_FALSE(r.addr >= SLOTS && r.addr < SLOTS + 64) << std::hex << r.addr;
    }
    // the first free slot is taken, whichever it is
    SetUp();
    set_w(SLOTS + 6, 5);
    set_w(SLOTS + 16 + 6, 5);
    limits(0x7050, 0xFFFF, 0, 0xFFFF);
    run();
    EXPECT_EQ(slot(2), (std::vector<uint16_t>{0x3000, 1, 0x7000, 8, 0}));
    EXPECT_EQ(slot(3)[3], 0);
}

TEST_F(ArenaWalls, HandlersAloneCosts) {
    struct tc {
        uint32_t entry, limits;
        int64_t insns;
    } cases[] = {
        {Z_HIGH, 0x016016, 3},   // from the low half: compare, branch, z_low's rts
        {X_HIGH, 0x016016, 3},
        {Z_LOW, 0x016016, 5 + 4 * 5 + 1},   // four corners, no hit
        {DIAG[0], 0x016056, 3 + 4 * 7 + 1},
        {DIAG[1], 0x016056, 3 + 4 * 6 + 1},
    };
    for (const tc& t : cases) {
        SCOPED_TRACE(t.entry);
        SetUp();
        hx_fill_registers(qvm_cpu);
        qv_set_a(qvm_cpu, 3, t.limits + 2 * ARENA);
        hx_writes.clear();
        hx_result r = hx_run_returning(qvm_rt, t.entry, SP);
        EXPECT_EQ(r.insns, t.insns);
        EXPECT_TRUE(hx_written_outside(SP - 16, SP).empty());
        hx_expect_kept(qvm_cpu, 0xAE, 0x75);   // D0, D4, D6 and A1 may change; A3 the test's
    }
}

TEST_F(ArenaWalls, EffectSpawnMarksAPointOfTheTwelve) {
    // the copy of the mark for the twelve points: index 11 - D7, point at A4
    set_w(SLOTS + 6, 3);
    set_w(0x101730, 0x1111);
    set_w(0x101732, 0x2222);
    set_w(0x101734, 0x3333);
    hx_fill_registers(qvm_cpu);
    qv_set_a(qvm_cpu, 4, 0x101730);
    qv_set_d<uint16_t>(qvm_cpu, 7, 3);
    hx_writes.clear();
    hx_run_returning(qvm_rt, SPAWN, SP);
    EXPECT_EQ(slot(1), (std::vector<uint16_t>{0x1111, 0x3333, 0x2222, 8, 8}));
    EXPECT_EQ(uint16_t(qv_d(qvm_cpu, 0)), 8);
    hx_expect_kept(qvm_cpu, 0x3E, 0x6E);   // D0, D6, A0 change; D7, A4 the test's
    // all four slots busy: nothing written
    for (int s = 0; s < 4; s++) set_w(SLOTS + 16 * s + 6, 1);
    hx_writes.clear();
    hx_run_returning(qvm_rt, SPAWN, SP);
    EXPECT_TRUE(hx_written_outside(SP - 16, SP).empty());
}

TEST_F(ArenaWalls, StuckTimerAfterTheHandlers) {
    // after a knock: count 0, bit 5 set; three frames without a push
    set_w(0x101A80, 0);
    set_w(0x100870, 0x0021);
    const uint16_t status[3] = {0x0021, 0x0021, 0x0001};
    for (int f = 0; f < 3; f++) {
        run();
        EXPECT_EQ(w(0x101A80), f + 1) << f;
        EXPECT_EQ(w(0x100870), status[f]) << f;
    }
    // a wall push: master_zone_rebound leaves the push, which becomes the velocity
    push_back = true;
    limits(0x7050, 0xFFFF, 0, 0xFFFF);
    run();
    EXPECT_EQ(w(0x101A00), 0x0123);
    EXPECT_EQ(w(0x101A02), 0xFEDC);
    EXPECT_EQ(w(0x101A80), 3);
}

}  // namespace

}  // namespace arena_walls_test
