// The own vehicle's weapon routine, with every callee stubbed and a loop
// tail at 0x0272BA that adds 32 to D4 and goes back to the loop head while
// D4 is below 64.
#include "tests/master/play/weapon_fixture.h"

namespace play_update_test {

namespace {

using namespace wt;

uint32_t tail_stub(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x0272BA)
    QV_AT(0x0272BA) SET_DW(4, qv_add<uint16_t>(c, 32, DW(4)));
    QV_AT(0x0272BE) qv_cmp<uint16_t>(c, 64, DW(4));
    QV_AT(0x0272C2) QV_JMP_CC(qv_cond(c, QV_CC_CS), 0x0272C2, 0x02641C);
    QV_AT(0x0272C6) QV_RTS(0x0272C6);
    QV_END(tail_stub)
}
const uint32_t tail_cases[] = {0x0272BA, 0x0272BE, 0x0272C2, 0x0272C6};
const qv_fn_desc tail_desc[] = {{"test_tail", 0x0272BA, 0x0272C6, 4, tail_stub, tail_cases, 4}};

constexpr uint32_t UPDATE = 0x0263C4;
constexpr uint32_t CURVE = 0x027A84, COUNT = 0x02806E, AIM = 0x027996, RANGE = 0x027A2A, LOOKUP = 0x02A220,
                   SIN = 0x02A238, COS = 0x02A234, HITS_OWN = 0x027280, TARGET = 0x027328, BOX = 0x0275AE,
                   EFFECT_SIDE = 0x0278C4, BOX128 = 0x02762A, EFFECT = 0x02773A, CELL = 0x015754,
                   EFFECT_REC = 0x027794, COLLIDE = 0x02694E;
constexpr uint32_t ZONE_FN = 0x0B2000;   // zone test i of 0x027F82: + 4 i; of 0x027F92 by quadrant q: + 0x20 + q
constexpr uint32_t SHOTS = 0x103A00, FIRE = 0x103B30, HISTORY = 0x100984, LEFT = 0x103B00, READY = 0x901C20;
constexpr uint32_t ARENA = 0x900210, ARENA_OFF = 0x901D80;
constexpr uint32_t MAP_A = 0x0C0000, MAP_B = 0x0C1000;   // synthetic cell maps in ROM

// Field off of own shot record rec.
uint32_t f(int rec, int off) { return SHOTS + 32 * uint32_t(rec) + uint32_t(off); }

class Weapon : public Play {
protected:
    void SetUp() override {
        Play::SetUp();
        act.clear();
        ASSERT_TRUE(hx_register(qvm_rt, tail_desc, 1));
        stub_all({CURVE, COUNT, AIM, RANGE, LOOKUP, SIN, COS, HITS_OWN, TARGET, BOX, EFFECT_SIDE, BOX128, EFFECT,
                  CELL, EFFECT_REC, COLLIDE});
        zone_tables(0x027F82, 0x027F92, ZONE_FN);
        // Arena 1 (offset 4): fire sound, muzzle pairs, empty cell maps.
        set_w(ARENA, 1);
        set_w(ARENA_OFF, 4);
        hx_rom_l(BOARD_MASTER, 0x02809A + 4, 0x00310040);
        hx_rom_w16(BOARD_MASTER, 0x0280DA + 8, 0x0100);       // pair 0: angle offset, distance
        hx_rom_w16(BOARD_MASTER, 0x0280DA + 10, 0x0100);
        hx_rom_w16(BOARD_MASTER, 0x0280DA + 12, 0xFF00);      // pair 1
        hx_rom_w16(BOARD_MASTER, 0x0280DA + 14, 0x0200);
        hx_rom_l(BOARD_MASTER, 0x0266BE + 4, MAP_A);
        hx_rom_l(BOARD_MASTER, 0x0267D4 + 4, MAP_B);
        // The own vehicle, a ready gun with 5 shots, shot life 100, reload 10.
        set_w(0x100100, 0x4000);
        set_w(0x100102, 0x8000);
        set_w(0x100104, 0xFF9C);   // height -100: a new shot starts at 92
        set_w(0x100106, 0x2000);
        set_w(0x100282, 0x0300);
        set_w(0x100964, 1);
        set_w(LEFT, 5);
        set_b(READY, 0xFF);
        set_w(0x103B1A, 100);
        set_w(0x103B1C, 10);
        // Callees: no movement, a flat sine and cosine, ground at 0.
        act[LOOKUP] = [] { set_dl(0, 0x12000400); };
        act[SIN] = [] { set_dl(0, 0x1000); };
        act[COS] = [] { set_dl(0, 0x0800); };
        act[CELL] = [] { set_dw(1, 0); };
        act[AIM] = [] { hx_poke(BOARD_MASTER, shot_arg() + 16, 2, 0x1000); };
    }
    static void press(bool down) { dp(0xA00001, down ? 0x20 : 0x00); }
    // An active shot in record rec at (x, z), height h, life t.
    static void flying(int rec, uint16_t x, uint16_t z, uint16_t h = 500, uint16_t t = 50) {
        set_w(f(rec, 0), x);
        set_w(f(rec, 2), z);
        set_w(f(rec, 4), 0x2000);
        set_b(f(rec, 6), 0xFF);
        set_w(f(rec, 10), h);
        set_w(f(rec, 14), t);
    }
    hx_result frame() {
        hx_result r = hx_run(qvm_rt, UPDATE, {.on_yield = {}, .sp = SP});
        EXPECT_TRUE(r.returned);
        EXPECT_TRUE(r.balanced);
        EXPECT_EQ(r.fatal, 0);
        return r;
    }
};

TEST_F(Weapon, HeldSwitchLaunchesOnceOnTheSecondFrame) {
    press(true);
    std::vector<int> launches;
    for (int fr = 1; fr <= 5; fr++) {
        int before = calls(COUNT);
        frame();
        if (calls(COUNT) != before) launches.push_back(fr);
    }
    EXPECT_EQ(launches, std::vector<int>{2});
    EXPECT_EQ(w(LEFT), 4);
    EXPECT_EQ(b(READY), 0);
    EXPECT_EQ(l(0x10200C), 0x00310040u);
    EXPECT_EQ(w(0x102008), 1);
    EXPECT_EQ(w(0x906D2A), 1);
    EXPECT_EQ(w(0x101670), 30);
    EXPECT_EQ(w(0x101672), 48);
    EXPECT_EQ(w(0x103B0A), 10);
    EXPECT_EQ(w(0x101C4A), 8);
    EXPECT_EQ(w(0x1009F0), 1);
    EXPECT_EQ(w(HISTORY), 0x0003) << "shifted only while the gun was ready (frames 1 and 2)";
    EXPECT_EQ(b(f(0, 6)), 0xFF);
    EXPECT_EQ(b(f(1, 6)), 0x00);
    EXPECT_EQ(calls(CURVE), 5);
}

TEST_F(Weapon, LaunchFillsTheRecordAndTheFirstStepMovesIt) {
    set_w(HISTORY, 0x0001);
    set_b(f(0, 18), 0x77);
    set_b(f(0, 20), 0x77);
    std::vector<uint16_t> cos_args, sin_args;
    act[COS] = [&] { cos_args.push_back(dw(0)); set_dl(0, 0x0800); };
    act[SIN] = [&] { sin_args.push_back(dw(0)); set_dl(0, 0x1000); };
    press(true);
    frame();
    // Barrel (L = 0x12000400 >> 9: 9 and 2), muzzle pair 0 (cos 0x800 and
    // sin 0x1000 times 0x100: 8 and 16), then a step of the flight (7 and 1).
    EXPECT_EQ(w(f(0, 0)), 0x4000 - 9 + 16 - 7);
    EXPECT_EQ(w(f(0, 2)), 0x8000 - 2 - 8 - 1);
    EXPECT_EQ(w(f(0, 4)), 0x2000);
    EXPECT_EQ(w(f(0, 10)), 92 + 16 + 14) << "start height, sine / 256, one climb of 224 / 65536";
    EXPECT_EQ(w(f(0, 12)), 0x0300);
    EXPECT_EQ(w(f(0, 14)), 99) << "life 100, one frame counted";
    EXPECT_EQ(w(f(0, 16)), 0x1080) << "the aim value plus 128";
    EXPECT_EQ(b(f(0, 18)), 0);
    EXPECT_EQ(b(f(0, 20)), 0);
    EXPECT_EQ(cos_args, (std::vector<uint16_t>{0x2100}));
    EXPECT_EQ(sin_args, (std::vector<uint16_t>{0x0300, 0x2100, 0x0300}));
    EXPECT_EQ(w(0x103B20), 4) << "the other muzzle next time";
    EXPECT_EQ(b(FIRE), 0);
}

TEST_F(Weapon, FireFlagStaysUpWhenBothRecordsFly) {
    flying(0, 0x4000, 0x8000);
    flying(1, 0x4100, 0x8000);
    set_w(HISTORY, 0x0001);
    press(true);
    frame();
    EXPECT_EQ(b(FIRE), 0xFF);
    EXPECT_EQ(w(LEFT), 5);
    EXPECT_EQ(calls(COLLIDE), 2);
}

TEST_F(Weapon, SecondRecordLaunchesWhileTheFirstFlies) {
    flying(0, 0x4000, 0x8000);
    set_w(HISTORY, 0x0001);
    press(true);
    frame();
    EXPECT_EQ(b(FIRE), 0);
    EXPECT_EQ(b(f(1, 6)), 0xFF);
    EXPECT_EQ(w(LEFT), 4);
}

TEST_F(Weapon, IdleFrameCosts22Units) {
    set_w(0x100964, 0);
    // decision 5 (with the curve stub), loop set-up 2, per record head 2 and
    // flight test 2, the tail stub 3 back and 4 out.
    EXPECT_EQ(frame().insns, 5 + 2 + (2 + 2 + 3) + (2 + 2 + 4));
}

TEST_F(Weapon, NoShotsLeftNeitherShiftsTheHistoryNorLaunches) {
    set_w(LEFT, 0);
    set_w(HISTORY, 0x0001);
    press(true);
    frame();
    EXPECT_EQ(w(HISTORY), 0x0001);
    EXPECT_EQ(calls(COUNT), 0);
}

// ---- end paths ----

// Cell (cx, cz) and fine cell (fx, fz) of a point relative to (0x3000, 0x7000).
uint16_t px(int cx, int fx) { return uint16_t(0x3000 + 256 * cx + 32 * fx + 5); }
// A cell word c at cell (cx, cz) of a map, and its fine word e at (fx, fz).
void cell_word(uint32_t map, int cx, int cz, uint16_t c) { hx_rom_w16(BOARD_MASTER, map + 2 * (32 * cz + cx), c); }
void fine_word(uint32_t fine, uint16_t c, int fx, int fz, uint16_t e) {
    hx_rom_w16(BOARD_MASTER, fine + 128 * c + 2 * (8 * fz + fx), e);
}

struct end_case {
    const char* path;
    std::function<void()> setup;
    bool ended;         // byte +6 cleared in this frame
    bool impact;        // 0x102010 raised
    uint32_t effect;    // effect routine called, or 0
    bool obstacle;      // 0x906D26 / 0x906D40 written
};

const end_case ends[] = {
    {"E1 +18", [] { set_b(f(0, 18), 1); }, true, false, 0, false},
    {"E1 +20", [] { set_b(f(0, 20), 1); }, true, false, 0, false},
    {"E2 height", [] { act[SIN] = [] { set_dl(0, 0x8000); }; set_w(f(0, 10), 100); }, true, true, 0, false},
    {"E3 obstacle map A",
     [] {
         cell_word(MAP_A, 2, 3, 5);
         fine_word(0x0D0000, 5, 1, 6, 0x0010);
         set_w(f(0, 0), px(2, 1));
         set_w(f(0, 2), uint16_t(0x7000 + 256 * 3 + 32 * 6));
         set_l(0x100918, 0x104000);
         set_l(0x10091C, 0x104100);
         act[BOX] = [] {
             EXPECT_EQ(qv_a(qvm_cpu, 1), 0x104010u);
             EXPECT_EQ(qv_a(qvm_cpu, 2), 0x104110u);
             set_b(0x100992, 0xFF);
             set_w(0x10CFC6, 2);
         };
     },
     true, true, EFFECT_SIDE, true},
    {"map A cell without a fine entry",
     [] {
         cell_word(MAP_A, 2, 3, 5);
         set_w(f(0, 0), px(2, 1));
         set_w(f(0, 2), uint16_t(0x7000 + 256 * 3));
         act[BOX] = [] { ADD_FAILURE() << "no box test without a fine entry"; };
     },
     false, false, 0, false},
    {"E4 ground", [] { act[CELL] = [] { set_dw(1, 0xFF38); }; set_w(f(0, 10), 200); }, true, true, EFFECT_REC, false},
    {"above the ground", [] { act[CELL] = [] { set_dw(1, 0xFF38); }; set_w(f(0, 10), 217); }, false, false, 0, false},
    {"ground test is unsigned", [] { act[CELL] = [] { set_dw(1, 17); }; }, true, true, EFFECT_REC, false},
    {"E3' zone test", [] {
         act[ZONE_FN + 4] = [] { set_b(0x10CFC8, 0xFF); set_w(0x10CFC6, 5); };
         act[ZONE_FN + 8] = [] { ADD_FAILURE() << "zone tests stop at the first hit"; };
     }, true, true, EFFECT_SIDE, true},
    {"quadrant zone test", [] {
         set_w(f(0, 0), 0x4000);
         set_w(f(0, 2), 0x8000);
         act[ZONE_FN + 0x20 + 12] = [] { set_b(0x10CFC8, 0xFF); };
     }, true, true, EFFECT_SIDE, true},
    {"E5 lifetime", [] { set_w(f(0, 14), 1); }, true, false, 0, false},
    {"life 0 lives on", [] { set_w(f(0, 14), 0); }, false, false, 0, false},
};

TEST_F(Weapon, EndPaths) {
    for (const end_case& k : ends) {
        SetUp();
        flying(0, 0x5000, 0x9000);
        set_b(READY, 0);
        act[LOOKUP] = [] { set_dl(0, 0); };   // no step: the shot stays in its cells
        act[SIN] = [] { set_dl(0, 0); };
        k.setup();
        set_w(0x901C44, 0);
        frame();
        EXPECT_EQ(b(f(0, 6)), k.ended ? 0 : 0xFF) << k.path;
        EXPECT_EQ(w(0x901C44), k.ended ? 3 : 0) << k.path;
        if (k.ended) {
            EXPECT_EQ(w(f(0, 0)), 0) << k.path;
            EXPECT_EQ(w(f(0, 14)), 0) << k.path;
        }
        EXPECT_EQ(w(0x102010), k.impact ? 1 : 0) << k.path;
        for (uint32_t e : {EFFECT_SIDE, EFFECT, EFFECT_REC}) EXPECT_EQ(calls(e), e == k.effect ? 1 : 0) << k.path;
        EXPECT_EQ(w(0x906D26), k.obstacle ? 1 : 0) << k.path;
        if (k.obstacle) {
            EXPECT_EQ(w(0x906D40), w(0x10CFC6)) << k.path;
        }
    }
}

TEST_F(Weapon, ArenaListHitEndsTheShotAtItsNextStep) {
    act[LOOKUP] = [] { set_dl(0, 0); };
    flying(0, px(4, 2), uint16_t(0x7000 + 256 * 7 + 32 * 3));
    cell_word(MAP_B, 4, 7, 9);
    fine_word(0x0DA800, 9, 2, 3, 0x0020);
    set_w(0x1045F0 + 0x20 + 4, 1);   // the entry is in play
    act[BOX128] = [] {
        EXPECT_EQ(qv_a(qvm_cpu, 1), 0x104610u);
        set_b(0x100992, 0xFF);
    };
    frame();
    EXPECT_EQ(b(f(0, 6)), 0xFF);
    EXPECT_EQ(b(f(0, 20)), 0xFF);
    EXPECT_EQ(w(0x104610 + 4), 0);
    EXPECT_EQ(w(0x102010), 1);
    EXPECT_EQ(calls(EFFECT), 1);
    EXPECT_EQ(calls(CELL), 0) << "the hit goes straight to the tail";
    set_w(0x102010, 0);
    frame();
    EXPECT_EQ(b(f(0, 6)), 0);
    EXPECT_EQ(w(0x901C44), 3);
    EXPECT_EQ(w(0x102010), 0);
    EXPECT_EQ(calls(EFFECT), 1);
}

TEST_F(Weapon, AimValueHoldsAt0x7FFF) {
    for (uint16_t v : {uint16_t(0x7F7F), uint16_t(0x7F80), uint16_t(0x7FFF), uint16_t(0x1000)}) {
        SetUp();
        flying(0, 0x5000, 0x9000);
        set_w(f(0, 16), v);
        frame();
        EXPECT_EQ(w(f(0, 16)), v >= 0x7F7F ? 0x7FFF : v + 128) << v;
    }
}

TEST_F(Weapon, ShotHitsOwnMayEndTheRecordBeforeTheTarget) {
    flying(0, 0x5000, 0x9000);
    act[HITS_OWN] = [] { hx_poke(BOARD_MASTER, shot_arg() + 6, 1, 0); };
    frame();
    EXPECT_EQ(calls(TARGET), 0);
    EXPECT_EQ(calls(COLLIDE), 0);
}

// A zone table entry that names no translated instruction takes the
// runtime's trap path: the call returns without an rts and the run stops.
TEST_F(Weapon, ZoneEntryWithoutCodeIsTheRuntimesTrap) {
    flying(0, 0x5000, 0x9000);
    hx_rom_l(BOARD_MASTER, 0x027F82, 0x0B9000);
    hx_result r = hx_run(qvm_rt, UPDATE, {.on_yield = {}, .sp = SP});
    EXPECT_FALSE(r.returned);
    EXPECT_EQ(r.fatal, 5);
}

}  // namespace

}  // namespace play_update_test
