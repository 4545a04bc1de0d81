// The object shot routine, with every callee stubbed and a loop tail at
// 0x0292DA that adds 32 to D4, goes back to the loop head while D4 is below
// the word 0x10CFD4, and then pops the registers the routine pushed.
#include "tests/master/play/weapon_fixture.h"

namespace play_update2_test {

namespace {

using namespace wt;

// Drives the object shot routine with stubs whose results each test picks through act, so that
// launch, hold, lock decision and flight can be checked apart from the real helpers. object()
// fills the shared and mirror records of one object, call() runs the routine once, and the tests
// then read the shot words, the counters and the number of stub calls. The tail below keeps the
// loop real: for offset 0x1000 the end word is 128, so D4 goes from 64 to 96 and back to the loop
// head, then to 128 and out. It also has to pop the registers, or the routine's return would fail.
uint32_t pair_tail_stub(uint32_t pc) {
    QV_BEGIN(qvm_rt, 0x0292DA)
    QV_AT(0x0292DA) SET_DW(4, qv_add<uint16_t>(c, 32, DW(4)));
    QV_AT(0x0292DE) qv_cmp<uint16_t>(c, qv_rd<uint16_t>(rt, 0x10CFD4), DW(4));
    QV_AT(0x0292E4) QV_JMP_CC(qv_cond(c, QV_CC_CS), 0x0292E4, 0x028D46);
    QV_AT(0x0292E8) qv_restore_all_regs(rt);
    QV_AT(0x0292EC) QV_RTS(0x0292EC);
    QV_END(pair_tail_stub)
}
const uint32_t pair_tail_cases[] = {0x0292DA, 0x0292DE, 0x0292E4, 0x0292E8, 0x0292EC};
const qv_fn_desc pair_tail_desc[] = {{"test_pair_tail", 0x0292DA, 0x0292EC, 5, pair_tail_stub, pair_tail_cases, 5}};

constexpr uint32_t UPDATE2 = 0x028C9A;
constexpr uint32_t CURVE_RESET = 0x02971C, LOCK_OWN = 0x02980E, LOCK_V2 = 0x029B60, LOCK_LIST = 0x029BE4,
                   AIM = 0x0296CC, RANGE = 0x0296F6, LOOKUP = 0x02A220, SIN = 0x02A238, COS = 0x02A234,
                   TARGET = 0x02935C, BOX = 0x029574, EFFECT_SIDE = 0x02964E, CELL = 0x015754,
                   EFFECT_REC = 0x0295F0, COLLIDE = 0x02901E;
constexpr uint32_t ZONE_FN = 0x0B3000;
constexpr uint32_t OFFSET = 0x101C06, HOLD = 0x101C38, TIMER = 0x101C3A, RELOAD = 0x101C3C, LOCK = 0x10CFF2;
constexpr uint32_t FIRE = 0x103B30, MAP = 0x0C2000;

class ObjShots : public Play {
protected:
    void SetUp() override {
        Play::SetUp();
        // Actions left from an earlier set-up must go, since several tests call SetUp() again for
        // each of their rows.
        act.clear();
        ASSERT_TRUE(hx_register(qvm_rt, pair_tail_desc, 1));
        stub_all({CURVE_RESET, LOCK_OWN, LOCK_V2, LOCK_LIST, AIM, RANGE, LOOKUP, SIN, COS, TARGET, BOX,
                  EFFECT_SIDE, CELL, EFFECT_REC, COLLIDE});
        zone_tables(0x02972E, 0x02973E, ZONE_FN);
        set_w(0x901D80, 4);
        hx_rom_l(BOARD_MASTER, 0x028F2E + 4, MAP);
        // Kind 2 muzzle pairs.
        hx_rom_w16(BOARD_MASTER, 0x029D26 + 16, 0x0100);
        hx_rom_w16(BOARD_MASTER, 0x029D26 + 18, 0x0100);
        set_w(0x100964, 1);
        set_w(TIMER, 10);
        set_w(RELOAD, 7);
        // With zeros from the lookup, sine and cosine stubs a launched shot keeps the object's own
        // position, which the launch test compares.
        act[LOOKUP] = [] { set_dl(0, 0); };
        act[SIN] = [] { set_dl(0, 0); };
        act[COS] = [] { set_dl(0, 0); };
        act[CELL] = [] { set_dw(1, 0); };
        object(0x1000);
    }
    // The object record at off: alive, kind 2, at (0x5000, 0x9000), height 100;
    // mirror: life 40, reload 5, 3 shots left, ready.
    static void object(uint16_t off, uint16_t kind = 2) {
        set_w(OFFSET, off);
        uint32_t r = 0x904000 + off, m = 0x107880 + off;
        set_w(r + 0, 0x5000);
        set_w(r + 2, 0x9000);
        set_w(r + 8, 100);
        set_w(r + 10, 0x1234);
        set_w(r + 12, 0x0040);
        set_w(r + 20, 6);
        set_w(r + 38, kind);
        set_w(m + 16, 40);
        set_w(m + 18, 5);
        set_w(m + 22, 3);
        set_b(m + 118, 0xFF);
    }
    static void lock_own(bool on) {
        // Stands in for the lock test by writing its verdict to LOCK on each call, 0xFF for a lock
        // and 0 for none.
        act[LOCK_OWN] = [on] { set_b(LOCK, on ? 0xFF : 0); };
    }
    hx_result call() {
        hx_result r = hx_run(qvm_rt, UPDATE2, {.on_yield = {}, .sp = SP});
        EXPECT_TRUE(r.returned);
        EXPECT_TRUE(r.balanced);
        EXPECT_EQ(r.fatal, 0);
        return r;
    }
};

// Shots are 32 bytes long and come in pairs, so an object step of 0x100 moves the pair by 0x40:
// the first shot for 0x1100 is at 0x103A80.
uint32_t shot(uint16_t off, int k, int field) { return 0x103A40 + (off - 0x1000u) / 4 + 32 * uint32_t(k) + uint32_t(field); }

TEST_F(ObjShots, OffsetsSelectTheirShotPairs) {
    for (uint16_t off : {uint16_t(0x1000), uint16_t(0x1100), uint16_t(0x1200)}) {
        // Each offset gets a fresh board, so shots launched for the one before cannot take part.
        SetUp();
        object(off);
        lock_own(true);
        call();
        // For 0x1100 this gives 0x40 + 64 = 128, and the pair ends at 192.
        uint16_t d4 = uint16_t(((off - 0x1000) >> 2) + 64);
        EXPECT_EQ(w(0x10CFD2), d4);
        EXPECT_EQ(w(0x10CFD4), d4 + 64);
        EXPECT_EQ(b(shot(off, 0, 6)), 0xFF) << std::hex << off;
        EXPECT_EQ(b(shot(off, 1, 6)), 0x00);
        EXPECT_EQ(w(shot(off, 0, 0)), 0x5000);
        EXPECT_EQ(w(shot(off, 0, 2)), 0x9000);
        EXPECT_EQ(w(shot(off, 0, 4)), 0x1234);
        // The launch point lies 67 above the object's height of 100.
        EXPECT_EQ(w(shot(off, 0, 10)), 100 + 67);
        EXPECT_EQ(w(shot(off, 0, 12)), 0x0040);
        EXPECT_EQ(w(shot(off, 0, 14)), 39) << "life 40, counted once";
    }
}

TEST_F(ObjShots, LaunchCountsShotsAndTheFireTimerAndStartsTheHold) {
    // With 1 left, this launch runs the timer out, which starts the hold of 900 and reloads the
    // timer from RELOAD, here 7.
    set_w(TIMER, 1);
    lock_own(true);
    call();
    EXPECT_EQ(w(0x107880 + 0x1000 + 22), 2);
    EXPECT_EQ(b(0x107880 + 0x1000 + 118), 0);
    EXPECT_EQ(w(0x107880 + 0x1000 + 114), 5);
    EXPECT_EQ(w(0x107880 + 0x1000 + 120), 4);
    EXPECT_EQ(w(HOLD), 900);
    EXPECT_EQ(w(TIMER), 7);
    EXPECT_EQ(b(FIRE), 0);
}

TEST_F(ObjShots, KindSixCountsNothing) {
    object(0x1000, 6);
    set_w(TIMER, 1);
    lock_own(true);
    call();
    EXPECT_EQ(b(shot(0x1000, 0, 6)), 0xFF);
    // The shot was launched, yet the three shots left, the timer and the hold keep their values;
    // for kind 2 this launch would have changed them all.
    EXPECT_EQ(w(0x107880 + 0x1000 + 22), 3);
    EXPECT_EQ(w(TIMER), 1);
    EXPECT_EQ(w(HOLD), 0);
}

TEST_F(ObjShots, HoldIsCountedPerCallAndBlocksTheDecision) {
    set_w(HOLD, 3);
    lock_own(true);
    for (int k = 0; k < 3; k++) {
        call();
        EXPECT_EQ(w(HOLD), 2 - k);
    }
    // The hold goes 3, 2, 1, 0, and even the call that brings it to 0 makes no decision. Only the
    // fourth call, which starts at 0, reaches the lock test.
    EXPECT_EQ(calls(LOCK_OWN), 0);
    EXPECT_EQ(calls(CURVE_RESET), 0);
    call();
    EXPECT_EQ(calls(LOCK_OWN), 1);
    EXPECT_EQ(b(shot(0x1000, 0, 6)), 0xFF);
}

TEST_F(ObjShots, DecisionNeedsAliveBitsPlayWordAndALockTest) {
    struct decision {
        const char* what;
        uint16_t flags, play, left;
        uint8_t ready;
        bool own, list;   // lock test results
        bool fires;
    };
    // A lock on the own side fires at once, while one from the list also needs shots left and the
    // ready byte. A play word of 0 stops the launch but still lets the curve reset run; a dead
    // object skips that as well.
    const decision ds[] = {
        {"dead", 0, 1, 3, 0xFF, true, true, false},
        {"play word 0", 6, 0, 3, 0xFF, true, true, false},
        {"own lock", 6, 1, 3, 0xFF, true, false, true},
        {"list lock", 6, 1, 3, 0xFF, false, true, true},
        {"list lock, no shots left", 6, 1, 0, 0xFF, false, true, false},
        {"list lock, not ready", 6, 1, 3, 0, false, true, false},
        {"no lock", 6, 1, 3, 0xFF, false, false, false},
    };
    for (const decision& d : ds) {
        SetUp();
        set_w(0x904000 + 0x1000 + 20, d.flags);
        set_w(0x100964, d.play);
        set_w(0x107880 + 0x1000 + 22, d.left);
        set_b(0x107880 + 0x1000 + 118, d.ready);
        lock_own(d.own);
        // The action holds a reference to the row, which is good only while this pass of the loop
        // lasts; the next SetUp() drops it.
        act[LOCK_LIST] = [&d] { set_b(LOCK, d.list ? 0xFF : 0); };
        call();
        EXPECT_EQ(b(shot(0x1000, 0, 6)), d.fires ? 0xFF : 0) << d.what;
        EXPECT_EQ(calls(CURVE_RESET), d.flags ? 1 : 0) << d.what;
    }
}

TEST_F(ObjShots, SecondShotOnlyWhileTheFirstFlies) {
    lock_own(true);
    call();
    // The second call finds the first shot busy and fills the second. It fires although the first
    // launch has cleared the ready byte, as the own lock does not ask for it.
    call();
    EXPECT_EQ(b(shot(0x1000, 1, 6)), 0xFF);
    call();
    EXPECT_EQ(b(FIRE), 0xFF) << "both busy: the flag stays up";
}

TEST_F(ObjShots, HeldCallWithBothShotsFreeCosts34Units) {
    set_w(HOLD, 5);
    // entry 6, hold 4, pair set-up 8, per shot head 2 and flight test 2, the
    // tail stub 3 back and 5 out.
    EXPECT_EQ(call().insns, 6 + 4 + 8 + (2 + 2 + 3) + (2 + 2 + 5));
}

TEST_F(ObjShots, RegistersAndStackAreRestoredByTheTail) {
    lock_own(true);
    hx_fill_registers(qvm_cpu);
    hx_result r = call();
    hx_expect_kept(qvm_cpu, 0xFF, 0x7F);
    EXPECT_TRUE(r.balanced);
}

// One way for a flying shot to end: path labels the failure message, setup changes the prepared
// board, and effect is the one effect routine expected to run, with 0 for neither.
struct end_case {
    const char* path;
    std::function<void()> setup;
    bool ended;
    uint32_t effect;
};
const end_case ends[] = {
    {"F1 height", [] { act[SIN] = [] { set_dl(0, 0x8000); }; }, true, 0},
    {"F2 obstacle",
     [] {
         // the shot at (0x5000, 0x9000): cell (0x20 & 31, 0x20 & 31) = (0, 0), fine (0, 0)
         hx_rom_w16(BOARD_MASTER, MAP, 3);
         // Map entry 3 selects the block at 0x0D0000 + 128 * 3, whose first word 0x0008 is the
         // offset into both lists: 0x104000 + 8 in A1 and 0x104100 + 8 in A5.
         hx_rom_w16(BOARD_MASTER, 0x0D0000 + 128 * 3, 0x0008);
         set_l(0x100918, 0x104000);
         set_l(0x10091C, 0x104100);
         act[BOX] = [] {
             EXPECT_EQ(qv_a(qvm_cpu, 1), 0x104008u);
             EXPECT_EQ(qv_a(qvm_cpu, 5), 0x104108u);
             set_b(0x100992, 0xFF);
         };
     },
     true, EFFECT_SIDE},
    {"F3 ground", [] { act[CELL] = [] { set_dw(1, 0xFF00); }; }, true, EFFECT_REC},
    {"F4 zone", [] { act[ZONE_FN + 8] = [] { set_b(0x10CFEA, 0xFF); }; }, true, 0},
    {"F4 quadrant", [] { act[ZONE_FN + 0x20 + 12] = [] { set_b(0x10CFEA, 0xFF); }; }, true, 0},
    {"F5 lifetime", [] { set_w(shot(0x1000, 0, 14), 1); }, true, 0},
    {"flying on", [] {}, false, 0},
};

TEST_F(ObjShots, EndPaths) {
    for (const end_case& k : ends) {
        SetUp();
        set_w(0x904000 + 0x1000 + 20, 0);   // dead: no decision, the shot flies on
        set_w(shot(0x1000, 0, 0), 0x5000);
        set_w(shot(0x1000, 0, 2), 0x9000);
        set_b(shot(0x1000, 0, 6), 0xFF);
        set_w(shot(0x1000, 0, 10), 100);
        set_w(shot(0x1000, 0, 14), 30);
        // Runs after the shot has been placed, so a case can override its words; the lifetime case
        // changes 30 to 1, which this call counts down to 0.
        k.setup();
        call();
        EXPECT_EQ(b(shot(0x1000, 0, 6)), k.ended ? 0 : 0xFF) << k.path;
        if (k.ended) {
            // An ended shot loses its position word as well as its busy flag.
            EXPECT_EQ(w(shot(0x1000, 0, 0)), 0) << k.path;
        }
        // Both effect routines are counted in every case, so a wrong effect fails as surely as one
        // that is absent.
        for (uint32_t e : {EFFECT_SIDE, EFFECT_REC}) EXPECT_EQ(calls(e), e == k.effect ? 1 : 0) << k.path;
        EXPECT_EQ(w(0x901C44), 0) << k.path;
        EXPECT_EQ(w(0x102010), 0) << k.path;
    }
}

}  // namespace

}  // namespace play_update2_test
