// The own shot set over frames (gauge, delay, slots, halves, flight and
// lifetimes) and the shots rebuilt from a record's mask by the three replay
// members and the pair.
#include <gtest/gtest.h>

#include <set>

#include "cpu68k/qv_kit.h"
#include "tests/harness.h"

extern const qv_fn_desc master_shot_sets_fns[];
extern const uint32_t master_shot_sets_fns_n;
extern const qv_fn_desc master_demo_abc_shots_fns[];
extern const uint32_t master_demo_abc_shots_fns_n;

namespace shot_sets_test {

namespace {

constexpr uint32_t SP = 0x10F000;
constexpr uint32_t LOOKUP_LONG = 0x02A220, COS = 0x02A234, SIN = 0x02A238, SINCOS_B = 0x02A26C, SIN_B = 0x02A292;
constexpr uint32_t FLAGS876_CLEAR = 0x02602C, COUNT_1009B6 = 0x02622C, MAP_TEST = 0x026258, CHECK = 0x025C10;
constexpr uint32_t STEP = 0x025962, PAIR = 0x00A4B4, REPLAY = 0x00A4DE, FIRE_C = 0x011584, FIRE_B = 0x028170;
constexpr uint32_t RECS = 0x904000, MIRROR = 0x107880, SHOTS = 0x105800;
constexpr uint32_t GAUGE = 0x901D06, DELAY = 0x100986, MASK = 0x100876, HALF = 0x1009C4, SWITCH = 0xA00000;

uint16_t w(uint32_t a) { return uint16_t(hx_peek(BOARD_MASTER, a, 2)); }
uint8_t b(uint32_t a) { return uint8_t(hx_peek(BOARD_MASTER, a, 1)); }
uint32_t l(uint32_t a) { return hx_peek(BOARD_MASTER, a, 4); }
void set_w(uint32_t a, uint16_t v) { hx_poke(BOARD_MASTER, a, 2, v); }
void set_b(uint32_t a, uint8_t v) { hx_poke(BOARD_MASTER, a, 1, v); }
void set_l(uint32_t a, uint32_t v) { hx_poke(BOARD_MASTER, a, 4, v); }

uint32_t rot(uint16_t angle) { return 0xA5000000u | angle; }
uint16_t g_climb;   // what the second-table sine gives (doubled into the height)

class ShotSets : public ::testing::Test {
protected:
    void SetUp() override {
        hx_fresh();
        hx_log_writes(false);
        ASSERT_TRUE(hx_register(qvm_rt, master_shot_sets_fns, master_shot_sets_fns_n));
        g_climb = 0;
        hx_stub(qvm_rt, LOOKUP_LONG, [] { qv_set_d(qvm_cpu, 0, rot(qv_d<uint16_t>(qvm_cpu, 0))); });
        // cos 0x4000 and sin 0x2000 whatever the angle: offsets are distance / 4 and / 8.
        hx_stub(qvm_rt, COS, [] { qv_set_d(qvm_cpu, 0, 0x4000u); });
        hx_stub(qvm_rt, SIN, [] { qv_set_d(qvm_cpu, 0, 0x2000u); });
        hx_stub(qvm_rt, SINCOS_B, [] {
            qv_set_d(qvm_cpu, 0, 3u);
            qv_set_d(qvm_cpu, 1, 5u);
        });
        hx_stub(qvm_rt, SIN_B, [] { qv_set_d(qvm_cpu, 0, uint32_t(g_climb)); });
        hx_stub(qvm_rt, FLAGS876_CLEAR, [] {
            uint16_t m = w(MASK);
            set_w(MASK, uint16_t(m & ~(1u << (qv_d(qvm_cpu, 7) & 31))));
        });
        hx_stub(qvm_rt, COUNT_1009B6);
        hx_stub(qvm_rt, MAP_TEST);
        hx_stub(qvm_rt, CHECK);
        set_w(0x90020E, 0x0100);
    }
    static void run(uint32_t entry) { hx_run_returning(qvm_rt, entry, SP); }
    static uint32_t slot(uint16_t off, int i) { return SHOTS + off + 32 * i; }
};

// ---- the own shot set ----

class OwnShots : public ShotSets {
protected:
    void SetUp() override {
        ShotSets::SetUp();
        set_w(0x100964, 1);
        set_w(0x100FF0, 0);
        set_w(SWITCH, 0x10);
        set_w(0x1009C0, 40);     // lifetime
        set_w(0x1009C2, 3);      // base delay
        set_w(0x1009C6, 0);      // drain
        set_w(0x1009C8, 0x100);  // refill
        set_w(GAUGE, 0x0C00);
        set_w(0x100100, 0x1000);
        set_w(0x100102, 0x2000);
        set_w(0x100104, uint16_t(-30));
        set_w(0x100106, 0x0400);
        set_w(0x100282, 0x0123);
        set_w(0x900210, 1);
        // Launch entries of arena 1 in both tables: halves {angle, distance, +14, +24 angle}.
        for (uint32_t t : {0x02603Cu, 0x02609Cu}) {
            uint16_t tag = t == 0x02603C ? 0 : 0x80;
            const uint16_t half[2][4] = {{uint16_t(0x10 + tag), 0x100, 0x0AAA, 0x0BBB},
                                         {uint16_t(0x20 + tag), 0x200, 0x0CCC, 0x0DDD}};
            for (int h = 0; h < 2; ++h)
                for (int k = 0; k < 4; ++k) hx_rom_w16(BOARD_MASTER, t + 16 + 8 * h + 2 * k, half[h][k]);
        }
    }
    static int shots_out() { return w(0x102104); }
};

TEST_F(OwnShots, TheDelayGrowsAsTheGaugeFallsAndIsCountedDownAtOnce) {
    struct row {
        uint16_t gauge, delay;
    };
    for (const row& t : {row{0, 3 + 24}, row{0x0080, 3 + 23}, row{0x0BFF, 3 + 1}, row{0x0C00, 3}, row{0x0FFF, 3}}) {
        SetUp();
        set_w(GAUGE, t.gauge);
        run(STEP);
        EXPECT_EQ(shots_out(), 1);
        EXPECT_EQ(w(DELAY), t.delay - 1) << t.gauge;
    }
}

TEST_F(OwnShots, AHeldSwitchFiresEveryDelayFramesAndAReleaseResetsTheDelay) {
    struct row {
        uint16_t base;
        int frames, shots;
    };
    for (const row& t : {row{3, 9, 3}, row{1, 5, 5}, row{0, 5, 5}}) {
        SetUp();
        set_w(0x1009C2, t.base);
        set_w(0x1009C0, 2);   // slots free again soon
        for (int f = 0; f < t.frames; ++f) run(STEP);
        EXPECT_EQ(shots_out(), t.shots) << t.base;
    }
    // Hold, release for one frame, hold: the second shot comes at once.
    SetUp();
    set_w(0x1009C2, 10);
    run(STEP);
    set_w(SWITCH, 0xEF);
    run(STEP);
    EXPECT_EQ(w(DELAY), 0);
    EXPECT_EQ(w(0x100A18), 0);
    set_w(SWITCH, 0x10);
    run(STEP);
    EXPECT_EQ(shots_out(), 2);
    EXPECT_EQ(w(0x100A18), 1);
    EXPECT_EQ(w(0x906D2C), 1);
    // Either gate word blocks like a release.
    for (int gate = 0; gate < 2; ++gate) {
        SetUp();
        set_w(DELAY, 5);
        set_w(gate ? 0x100FF0 : 0x100964, gate ? 1 : 0);
        run(STEP);
        EXPECT_EQ(w(DELAY), 0);
        EXPECT_EQ(shots_out(), 0);
    }
}

TEST_F(OwnShots, TheGaugeDrainsToZeroWhileHeldAndRefillsToExactly0x1000) {
    set_w(0x1009C6, 0x300);
    set_w(GAUGE, 0x0700);
    set_w(0x1009C2, 50);
    const uint16_t drained[] = {0x0400, 0x0100, 0, 0};
    for (uint16_t g : drained) {
        run(STEP);
        EXPECT_EQ(w(GAUGE), g);
    }
    set_w(SWITCH, 0);
    set_w(0x1009C8, 0x0700);
    const uint16_t refilled[] = {0x0700, 0x0E00, 0x1000, 0x1000};
    for (uint16_t g : refilled) {
        run(STEP);
        EXPECT_EQ(w(GAUGE), g);
    }
}

TEST_F(OwnShots, SlotsFillLowestFirstWithTheirMaskBitsAndAlternatingHalves) {
    set_w(0x1009C2, 0);
    for (int i = 0; i < 3; ++i) {
        run(STEP);
        uint32_t s = slot(0x100, i);
        EXPECT_EQ(b(s + 6), 0xFF);
        EXPECT_EQ(w(MASK), uint16_t(0xFF00 >> (i + 1) & 0xFF));
        bool second = i % 2;
        // Launch: z -= high(cos * distance), x += high(sin * distance); then one flight step (+3, -5).
        uint16_t dist = second ? 0x200 : 0x100;
        EXPECT_EQ(w(s + 0), uint16_t(0x1000 + (0x2000 * dist >> 16) + 3));
        EXPECT_EQ(w(s + 2), uint16_t(0x2000 - (0x4000 * dist >> 16) - 5));
        EXPECT_EQ(w(s + 4), 0x0400);
        EXPECT_EQ(w(s + 8), 39);   // aged once in its first frame
        EXPECT_EQ(w(s + 10), 30);
        EXPECT_EQ(w(s + 12), 0x0123);
        EXPECT_EQ(w(s + 14), second ? 0x0CCC : 0x0AAA);
        EXPECT_EQ(l(s + 16), rot(0x0123));
        EXPECT_EQ(l(s + 20), rot(uint16_t(-0x0400)));
        EXPECT_EQ(l(s + 24), rot(second ? 0x0DDD : 0x0BBB));
        EXPECT_EQ(w(HALF), second ? 0 : 8);
    }
    EXPECT_EQ(w(0x100872) & 1, 1);
    EXPECT_EQ(w(0x102000), 1);
    EXPECT_EQ(hx_calls_to(COUNT_1009B6), 3);
    // The second table in mode 0x902012 set and 0x902010 clear: its angle reaches cos.
    hx_calls.clear();
    set_w(0x902012, 1);
    run(STEP);
    EXPECT_TRUE(hx_calls_match({{COS, {{HX_D0, 0x0400 + 0xA0, HX_W}}}}, {.only_listed = true}));
}

TEST_F(OwnShots, AllSlotsAliveFireNothingAndLeaveTheDelayAtZero) {
    for (int i = 0; i < 8; ++i) set_b(slot(0x100, i) + 6, 0xFF);
    set_w(GAUGE, 0x0900);
    set_w(0x1009C6, 0x100);
    run(STEP);
    EXPECT_EQ(shots_out(), 0);
    EXPECT_EQ(w(DELAY), 0);
    EXPECT_EQ(w(GAUGE), 0x0800);   // still drained
}

TEST_F(OwnShots, ANegativeHeightEndsAShotBeforeItsLifetimeCounts) {
    set_w(SWITCH, 0);
    set_w(MASK, 0x00C0);
    for (int i = 0; i < 2; ++i) {
        uint32_t s = slot(0x100, i);
        set_b(s + 6, 0xFF);
        set_w(s + 8, 1);
        set_w(s + 10, i == 0 ? 4 : 5);   // 4 - 2 * 3 < 0; 5 - 6 < 0 too
    }
    set_w(slot(0x100, 1) + 10, 6);   // 6 - 6 = 0: stays, then its lifetime ends it
    g_climb = uint16_t(-3);
    run(STEP);
    EXPECT_EQ(b(slot(0x100, 0) + 6), 0);
    EXPECT_EQ(w(slot(0x100, 0) + 8), 0);
    EXPECT_EQ(b(slot(0x100, 1) + 6), 0);
    EXPECT_EQ(w(MASK), 0);
    // Each ended once: the height first, the lifetime of slot 0 not counted again.
    EXPECT_EQ(hx_calls_to(FLAGS876_CLEAR), 2);
    // A free slot with a lifetime word still counts down; a lifetime of 0 stays.
    SetUp();
    set_w(SWITCH, 0);
    set_w(slot(0x100, 3) + 8, 2);
    set_w(slot(0x100, 4) + 8, 0);
    run(STEP);
    EXPECT_EQ(w(slot(0x100, 3) + 8), 1);
    EXPECT_EQ(w(slot(0x100, 4) + 8), 0);
    EXPECT_EQ(hx_calls_to(CHECK), 1);
}

// ---- shots from a record's mask ----

class MaskShots : public ShotSets {
protected:
    void SetUp() override {
        ShotSets::SetUp();
        for (uint16_t off : {0x000, 0x100}) {
            uint32_t r = RECS + off;
            set_w(r + 0, uint16_t(0x3000 + off));
            set_w(r + 2, 0x4000);
            set_w(r + 8, 20);
            set_w(r + 10, 0x0800);
            set_w(r + 20, 2);
            set_w(r + 38, 1);
            set_w(r + 80, 9);
        }
        set_w(0x900222, 9);
        set_w(0x900216, 0x0100);
        set_w(0x900A10, 0x0000);
        set_l(0x10C406, 0x102000);
        // Lifetimes 60 + table, launch kind 1 halves {0x30, 0x100} and {0x40, 0x200}.
        for (uint32_t life : {0x00A626u, 0x0116E8u, 0x0282FCu}) {
            hx_rom_w16(BOARD_MASTER, life + 2, uint16_t(60 + (life >> 12 & 0xF)));
            for (uint32_t launch : {life + 12, life == 0x0282FC ? 0x028368u : life + 12}) {
                uint16_t tag = launch == 0x028368 ? 0x80 : 0;
                hx_rom_w16(BOARD_MASTER, launch + 16, uint16_t(0x30 + tag));
                hx_rom_w16(BOARD_MASTER, launch + 18, 0x100);
                hx_rom_w16(BOARD_MASTER, launch + 24, uint16_t(0x40 + tag));
                hx_rom_w16(BOARD_MASTER, launch + 26, 0x200);
            }
        }
        set_w(0x109800 + 0x100 + 2, 0x0321);
    }
    static void mask(uint16_t off, uint16_t m) { set_w(RECS + off + 58, m); }
    static int alive(uint16_t off) {
        int n = 0;
        for (int i = 0; i < 8; ++i) n += b(slot(off, i) + 6) != 0;
        return n;
    }
    static void call(uint32_t entry, uint16_t off) {
        qv_set_d(qvm_cpu, 4, uint32_t(off));
        run(entry);
    }
};

TEST_F(MaskShots, OneNewShotPerCallLowerSlotFirst) {
    for (uint32_t entry : {REPLAY, FIRE_B}) {
        SetUp();
        mask(0x100, 0x00C0);
        call(entry, 0x100);
        EXPECT_EQ(b(slot(0x100, 0) + 6), 0xFF);
        EXPECT_EQ(b(slot(0x100, 1) + 6), 0);
        uint32_t s = slot(0x100, 0);
        uint16_t life = uint16_t(60 + ((entry == REPLAY ? 0x00A626 : 0x0282FC) >> 12 & 0xF));
        EXPECT_EQ(w(s + 8), life - 1);   // aged in the same call
        EXPECT_EQ(w(s + 10), uint16_t(20 + 75));
        EXPECT_EQ(w(s + 4), 0x0800);
        EXPECT_EQ(w(s + 0), uint16_t(0x3100 + (0x2000 * 0x100 >> 16) + 3));
        EXPECT_EQ(w(s + 2), uint16_t(0x4000 - (0x4000 * 0x100 >> 16) - 5));
        uint16_t sa = 0x0800 + 0x30;
        EXPECT_EQ(w(s + 14), uint16_t(sa >> 1));
        EXPECT_EQ(l(s + 24), rot(uint16_t((sa >> 1) + (sa >> 2))));
        EXPECT_EQ(l(s + 20), rot(uint16_t(-0x0800)));
        EXPECT_EQ(w(s + 12), entry == FIRE_B ? 0x0321 : 0);
        EXPECT_EQ(l(s + 16), rot(entry == FIRE_B ? 0x0321 : 0));
        EXPECT_EQ(w(MIRROR + 0x100 + 94), 8);
        call(entry, 0x100);
        EXPECT_EQ(alive(0x100), 2);
        EXPECT_EQ(w(slot(0x100, 1) + 14), uint16_t((0x0800 + 0x40) >> 1));   // the other half
        EXPECT_EQ(w(MIRROR + 0x100 + 94), 0);
        if (entry == REPLAY) {
            EXPECT_EQ(w(0x102000), 1);
        } else {
            EXPECT_EQ(w(0x102068), 1);
            EXPECT_EQ(w(0x102104), 2);
        }
        EXPECT_EQ(w(MASK), 0);   // the own mask word is never touched
    }
}

TEST_F(MaskShots, AClearBitEndsItsSlotOnlyUntilTheScanStops) {
    for (int i = 0; i < 8; ++i) {
        set_b(slot(0x100, i) + 6, 0xFF);
        set_w(slot(0x100, i) + 8, 50);
    }
    set_b(slot(0x100, 2) + 6, 0);   // bit set, free: the new shot
    mask(0x100, 0x0020 | 0x0080);   // slots 0 and 2 set; 1 and 3-7 clear
    call(REPLAY, 0x100);
    EXPECT_EQ(b(slot(0x100, 1) + 6), 0);
    EXPECT_EQ(w(slot(0x100, 1) + 8), 50);   // ended, its lifetime kept
    EXPECT_EQ(b(slot(0x100, 2) + 6), 0xFF);
    for (int i = 3; i < 8; ++i) {
        EXPECT_EQ(b(slot(0x100, i) + 6), 0xFF) << i;   // not reached by the scan
        EXPECT_EQ(w(slot(0x100, i) + 8), 49) << i;     // but flown and aged
    }
    call(REPLAY, 0x100);
    EXPECT_EQ(alive(0x100), 2);
}

TEST_F(MaskShots, FireCTakesOnlyFreshBitsEvenOverAnAliveShot) {
    set_w(0x90020E, 0x0100);
    set_w(0x10C45A, 0);
    mask(0x100, 0x00C0);
    run(FIRE_C);
    EXPECT_EQ(alive(0x100), 1);
    EXPECT_EQ(w(0x10C45A), 0x00C0);
    EXPECT_EQ(l(0x10C464), 0x102000u);
    EXPECT_EQ(w(0x102000), 1);
    run(FIRE_C);
    EXPECT_EQ(alive(0x100), 1);   // slot 1's bit is no longer fresh
    // Cleared and set again: a new shot over the alive one in slot 0.
    mask(0x100, 0x0040);
    run(FIRE_C);
    EXPECT_EQ(b(slot(0x100, 0) + 6), 0);
    mask(0x100, 0x00C0);
    set_b(slot(0x100, 0) + 6, 0xFF);
    set_w(slot(0x100, 0) + 14, 0x5555);
    run(FIRE_C);
    EXPECT_EQ(w(slot(0x100, 0) + 14), uint16_t((0x0800 + 0x40) >> 1));
    EXPECT_EQ(w(0x10C45A), 0x00C0);
}

TEST_F(MaskShots, FireBNeedsAnActiveRecordOfTheGroupButItsShotsStillFly) {
    struct row {
        uint16_t flags, side;
        bool fires;
    };
    for (const row& t : {row{2, 9, true}, row{4, 9, true}, row{0x0019, 9, false}, row{6, 8, false}}) {
        SetUp();
        set_w(RECS + 0x100 + 20, t.flags);
        set_w(RECS + 0x100 + 80, t.side);
        mask(0x100, 0x0009);
        set_b(slot(0x100, 7) + 6, 0xFF);
        set_w(slot(0x100, 7) + 8, 10);
        set_b(slot(0x100, 3) + 6, 0xFF);   // bit clear: ended only by a scan
        call(FIRE_B, 0x000);               // D4 is reloaded from 0x900216
        EXPECT_EQ(b(slot(0x100, 4) + 6), t.fires ? 0xFF : 0);
        EXPECT_EQ(b(slot(0x100, 3) + 6), t.fires ? 0 : 0xFF);
        EXPECT_EQ(w(slot(0x100, 7) + 8), 9);
        EXPECT_EQ(qv_a(qvm_cpu, 5), 0x109800u);
    }
    // The second launch table with 0x902012 set and 0x902010 clear.
    SetUp();
    set_w(0x902012, 1);
    mask(0x100, 0x0080);
    call(FIRE_B, 0x100);
    EXPECT_EQ(w(slot(0x100, 0) + 14), uint16_t((0x0800 + 0xB0) >> 1));
}

TEST_F(MaskShots, ThePairReplaysTheOwnRecordThenTheFirstWithTheirFlagWords) {
    mask(0x100, 0x0080);
    mask(0x000, 0x0080);
    run(PAIR);
    EXPECT_EQ(b(slot(0x100, 0) + 6), 0xFF);
    EXPECT_EQ(b(slot(0x000, 0) + 6), 0xFF);
    EXPECT_EQ(w(0x102000), 1);
    EXPECT_EQ(w(0x102068), 1);
    EXPECT_EQ(l(0x10C406), 0x102068u);
    EXPECT_EQ(qv_d<uint16_t>(qvm_cpu, 4), 0x0000);
}

// ---- the new shot of every routine on the shared body ----

struct body_user {
    const char* name;
    uint32_t entry, life;              // the launch table lies 12 bytes after the life table
    uint32_t life_nop, launch_nop, alt_nop;   // the no-effect instructions after the table loads
    uint16_t vangle;                   // +12 of a new shot
    int64_t units, units_life, units_launch;   // a call starting slot 0; the rest from each nop
};
// Units: the start (6, 8 with fire_c's and fire_b's loads, + 6 for fire_b's
// gate), slot 0's test (4, fire_c 5), the flag (2), the new shot (45, fire_b
// + 2 for its table choice), the flight's start (2, fire_c 3) and the flight
// (47: one live shot, seven free slots), and one for each of the seven
// stubbed calls. From the life nop: 1 + 3 + 2 + the rest from the launch nop
// (fire_b + 2); from the launch nop: 1 + 25 + the flight, six calls.
const body_user body_users[] = {
    {"master_replay_shots", 0x00A4DE, 0x00A626, 0x00A558, 0x00A56A, 0, 0, 113, 86, 81},
    {"master_shot_fire_c", 0x011584, 0x0116E8, 0x011612, 0x011624, 0, 0, 117, 87, 82},
    {"master_shot_fire_b", 0x028170, 0x0282FC, 0x028214, 0x028226, 0x02823C, 0x0321, 123, 88, 83},
    {"master_demo_record_shots", 0x03D150, 0x03D298, 0x03D1CA, 0x03D1DC, 0, 0, 113, 86, 81},
    {"master_demo_record_shots_b", 0x04040E, 0x040556, 0x040488, 0x04049A, 0, 0, 113, 86, 81},
    {"master_demo_record_shots_c", 0x041966, 0x041AAE, 0x0419E0, 0x0419F2, 0, 0, 113, 86, 81},
};

class ShotBody : public MaskShots {
protected:
    static constexpr uint32_t OTHER = 0x0F0000;   // a table no routine names
    void SetUp() override {
        MaskShots::SetUp();
        ASSERT_TRUE(hx_register(qvm_rt, master_demo_abc_shots_fns, master_demo_abc_shots_fns_n));
        for (uint32_t ptr : {0x10D388u, 0x10D3C4u, 0x10D3D8u}) set_l(ptr, 0x102300);
        for (const body_user& u : body_users) {
            hx_rom_w16(BOARD_MASTER, u.life + 2, 0x0050);
            hx_rom_w16(BOARD_MASTER, u.life + 12 + 16, 0x0030);
            hx_rom_w16(BOARD_MASTER, u.life + 12 + 18, 0x0100);
        }
        hx_rom_w16(BOARD_MASTER, OTHER + 2, 0x0123);    // kind 1's life word
        hx_rom_w16(BOARD_MASTER, OTHER + 16, 0x0500);   // kind 1's first half: angle, distance
        hx_rom_w16(BOARD_MASTER, OTHER + 18, 0x0100);
        mask(0x100, 0x0080);
        hx_log_writes(true);
    }
    // The stores to slot 0 of record 0x100 and to its half selector, as
    // (offset in the slot or 0x100 + 94 for the selector, size).
    static std::vector<std::pair<uint32_t, int>> stores() {
        std::vector<std::pair<uint32_t, int>> v;
        for (const hx_write_rec& r : hx_writes) {
            if (r.addr >= slot(0x100, 0) && r.addr < slot(0x100, 0) + 32) v.push_back({r.addr - slot(0x100, 0), r.size});
            if (r.addr == MIRROR + 0x100 + 94) v.push_back({0x100 + 94, r.size});
        }
        return v;
    }
    // Entered at `at` in the middle of the new shot, as the instructions
    // before it leave the registers, but with A1 at OTHER.
    static hx_result enter(uint32_t at, uint16_t d1, uint16_t d2) {
        set_b(slot(0x100, 0) + 6, 0xFF);
        set_w(slot(0x100, 0) + 4, 0x0800);
        qv_set_a(qvm_cpu, 1, OTHER);
        qv_set_a(qvm_cpu, 2, RECS);
        qv_set_a(qvm_cpu, 3, MIRROR);
        qv_set_a(qvm_cpu, 4, SHOTS);
        qv_set_a(qvm_cpu, 5, 0x109800);
        qv_set_d(qvm_cpu, 0, 0u);
        qv_set_d(qvm_cpu, 1, uint32_t(d1));
        qv_set_d(qvm_cpu, 2, uint32_t(d2));
        qv_set_d(qvm_cpu, 4, 0x100u);
        qv_set_d(qvm_cpu, 5, 0x100u);
        hx_writes.clear();
        return hx_run_returning(qvm_rt, at, SP);
    }
};

// The stores of a new shot in the order each routine has them: +6, +0, +2,
// +10, +4, +20, then +12 and +16, then +8, then the launch offset (+2, +0),
// +14, +24 and the half selector; the flight moves and ages it after.
TEST_F(ShotBody, ANewShotIsStoredInItsOrder) {
    const std::vector<std::pair<uint32_t, int>> want = {
        {6, 1},  {0, 2},  {2, 2},  {10, 2}, {4, 2}, {20, 4},          {12, 2}, {16, 4}, {8, 2},
        {2, 2},  {0, 2},  {14, 2}, {24, 4}, {0x100 + 94, 2},          // the new shot
        {0, 2},  {2, 2},  {10, 2}, {8, 2},                            // its first flight step
    };
    for (const body_user& u : body_users) {
        SCOPED_TRACE(u.name);
        SetUp();
        qv_set_d(qvm_cpu, 4, 0x100u);
        hx_writes.clear();
        hx_result r = hx_run_returning(qvm_rt, u.entry, SP);
        EXPECT_EQ(stores(), want);
        EXPECT_EQ(r.insns, u.units);
        const uint32_t s = slot(0x100, 0);
        EXPECT_EQ(hx_writes_at(s + 8), (std::vector<uint32_t>{0x0050, 0x004F}));
        EXPECT_EQ(w(s + 12), u.vangle);
        EXPECT_EQ(l(s + 16), rot(u.vangle));
        EXPECT_EQ(w(s + 14), (0x0800 + 0x30) >> 1);
    }
}

// The no-effect instruction after each table load is where the routine goes
// on with that table: entered there with A1 at another table, the life word
// (or the launch half) comes from that table.
TEST_F(ShotBody, TheTableLoadsAndTheirNoEffectInstructionsStayInPlace) {
    for (const body_user& u : body_users) {
        SCOPED_TRACE(u.name);
        const uint32_t s = slot(0x100, 0);
        SetUp();
        hx_result r = enter(u.life_nop, 2, 0);
        EXPECT_EQ(hx_writes_at(s + 8).front(), 0x0123u);
        EXPECT_EQ(hx_writes_at(s + 12), std::vector<uint32_t>{u.vangle});
        EXPECT_EQ(w(s + 14), (0x0800 + 0x30) >> 1);
        EXPECT_EQ(r.insns, u.units_life);
        for (uint32_t nop : {u.launch_nop, u.alt_nop}) {
            if (!nop) continue;
            SetUp();
            r = enter(nop, 2, 0x0456);
            EXPECT_EQ(hx_writes_at(s + 8).front(), 0x0456u) << std::hex << nop;
            EXPECT_EQ(w(s + 14), (0x0800 + 0x0500) >> 1) << std::hex << nop;
            EXPECT_EQ(r.insns, u.units_launch - (nop == u.alt_nop ? 2 : 0)) << std::hex << nop;
        }
    }
}

// The launch half: the kind's entry is the launch table plus 16 x kind (a
// 16-bit shift, added sign-extended), and the half lies the mirror word on
// from it (added sign-extended): a mirror word other than 0 or 8 reads the
// table there, whatever the sum of the two words is as one 16-bit index.
TEST_F(ShotBody, TheHalfIsTheMirrorWordOnFromTheKindsEntry) {
    for (const body_user& u : body_users) {
        for (uint16_t mirror : {uint16_t(0), uint16_t(8), uint16_t(0x7FF8), uint16_t(0x8000), uint16_t(0xFFF8)}) {
            SCOPED_TRACE(u.name);
            SCOPED_TRACE(mirror);
            SetUp();
            set_w(MIRROR + 0x100 + 94, mirror);
            std::set<uint32_t> reads;
            hx_watch(qvm_rt, HX_READS, 0x000000, 0x100000, [&reads](const hx_access& a) { reads.insert(a.addr); });
            qv_set_d(qvm_cpu, 4, 0x100u);
            hx_run_returning(qvm_rt, u.entry, SP);
            const uint32_t half = (u.life + 12 + 16 + uint32_t(int32_t(int16_t(mirror)))) & 0xFFFFFF;   // kind 1
            EXPECT_EQ(reads, (std::set<uint32_t>{u.life + 2, half, half + 2})) << std::hex << half;
            EXPECT_EQ(w(MIRROR + 0x100 + 94), uint16_t(mirror ^ 8));
        }
    }
}

}  // namespace

}  // namespace shot_sets_test
