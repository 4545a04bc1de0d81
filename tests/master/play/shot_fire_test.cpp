// The gun of an object record: the fire decision with its energy, exhausted
// flag and bearing window, the reload time by energy, busy blocks, the shot's
// fields and muzzle, flight and lifetimes, the map test and the hits.
#include "tests/master/play/shot_kit.h"

namespace shot_fire_test {

namespace {

using namespace sk;

// Drives the gun routine for the record at offset 0x0500 one frame at a time and checks energy,
// reload, shot slots and hit marks. The Gun fixture spreads the state over three blocks that share
// this offset: the record, its mirror with the gun's counters, and eight 32-byte shot slots. One
// call decides and pays, may start a shot, and also flies and ages the slots, with walls tested
// before hits. A new shot has therefore moved and aged once by the time a test looks at it.
// Stubbed angle routines return fixed values, so the expected positions can be worked out by hand.
constexpr uint32_t FIRE = 0x028650, DIRECT = 0x028636;
constexpr uint32_t LOOKUP = 0x02A220, COS = 0x02A234, SIN = 0x02A238, SINCOS_B = 0x02A26C;
constexpr uint16_t OFF = 0x0500;
constexpr uint32_t REC = SHARED + OFF, MIR = MIRROR + OFF, BLOCK = 0x105800 + OFF;
constexpr uint32_t COARSE = 0x0C4000, FINE = 0x0C8000, MUZZLE = 0x028BE6;
constexpr uint16_t HEADING = 0x1234;

class Gun : public Kit {
protected:
    void SetUp() override {
        Kit::SetUp();
        stubs({LOOKUP, COS, SIN, SINCOS_B});
        // The argument comes back in the high word, so a stored long shows which angle was looked
        // up.
        act[LOOKUP] = [] { set_d(0, uint32_t(dw(0)) << 16 | 0x5555); };
        // Sine and cosine act as 16-bit fractions of the muzzle distance: 0x2000 x 0x100 >> 16 =
        // 0x20 here, and 0x40 for the sine below.
        act[COS] = [] { set_d(0, 0x2000); };
        act[SIN] = [] { set_d(0, 0x4000); };
        // Every active shot therefore moves by +3 in x and -5 in z per frame.
        act[SINCOS_B] = [] { set_d(0, 3); set_d(1, 5); };
        set_w(0x101C02, OFF);
        set_w(0x101C04, OFF);
        set_w(0x100964, 1);
        // This is the bearing value a, and the next word is the window's width: the gun may fire
        // while a is at least 0 and below 0x0200.
        set_w(0x101C22, 0x0100);
        set_w(0x101C24, 0x0200);
        set_w(0x900222, 1);
        set_w(0x900A10, 0x0400);
        rom_l(0x0288D6, COARSE);
        // Entry i holds 20 x i for distances 0 to 159, and the hit test adds the entries of both
        // axes.
        for (uint32_t i = 0; i < 160; i++) rom_w(0x0289E6 + 2 * i, uint16_t(20 * i));
        // Kind 3: muzzle entries (0x0100, 0x100) and (0xFF00, 0x200).
        rom_w(MUZZLE + 48 + 0, 0x0100);
        rom_w(MUZZLE + 48 + 2, 0x0100);
        rom_w(MUZZLE + 48 + 8, 0xFF00);
        rom_w(MUZZLE + 48 + 10, 0x0200);
        set_w(REC + 0, 0x5000);
        set_w(REC + 2, 0x6000);
        set_w(REC + 8, 40);
        set_w(REC + 10, HEADING);
        set_w(REC + 12, 0x0077);
        set_w(REC + 20, 2);
        // The kind selects 16 bytes of the muzzle table, so 3 leads to the entries at MUZZLE + 48.
        set_w(REC + 38, 3);
        set_w(REC + 80, 1);
        set_w(MIR + 24, 30);     // lifetime
        set_w(MIR + 26, 20);     // reload
        set_w(MIR + 28, 100);    // cost
        set_w(MIR + 30, 50);     // regain
        // Half a turn from the heading makes the bearing part cancel out, which leaves the offset
        // word as the whole of a.
        set_w(MIR + 72, uint16_t(HEADING + 0x8000));   // a = 0x101C22
        set_w(MIR + 80, 4000);
        set_w(MIR + 96, 1);
    }
    static hx_result fire(uint32_t entry = FIRE) {
        hx_fill_registers(qvm_cpu);
        return run(entry);
    }
    // Counts stores to 0x102068, which a new shot sets; the log holds the last run only.
    static int fired() {
        int n = 0;
        for (const hx_write_rec& r : hx_writes) n += r.addr == 0x102068;
        return n;
    }
};

TEST_F(Gun, FireDecisionEnergyAndExhaustedFlag) {
    struct row {
        const char* name;
        uint16_t energy, flag, enable, hold, a;
        bool fires;
        uint16_t energy_after;
        uint8_t flag_after;
    };
    // Firing needs 1280 energy and costs 100. At 1279 the flag goes up and the gun regains 50
    // instead, giving 1329; the flag then blocks firing until the energy reaches 4096, which is
    // also the cap. A gun that is held or not enabled regains too, but one whose bearing is
    // outside the window neither pays nor regains.
    const row rows[] = {
        {"fires", 4000, 0, 1, 0, 0x100, true, 3900, 0},
        {"1280 fires", 1280, 0, 1, 0, 0x100, true, 1180, 0},
        {"1279 exhausts", 1279, 0, 1, 0, 0x100, false, 1329, 0xFF},
        {"exhausted recovers", 2000, 0xFF, 1, 0, 0x100, false, 2050, 0xFF},
        {"4096 clears", 4046, 0xFF, 1, 0, 0x100, false, 4096, 0},
        {"capped at 4096", 4090, 0xFF, 1, 0, 0x100, false, 4096, 0},
        {"not enabled", 2000, 0, 0, 0, 0x100, false, 2050, 0},
        {"held", 2000, 0, 1, 1, 0x100, false, 2050, 0},
        {"a = 0", 4000, 0, 1, 0, 0x000, true, 3900, 0},
        {"a = width", 4000, 0, 1, 0, 0x200, false, 4000, 0},
        {"a negative", 4000, 0, 1, 0, 0xFFFF, false, 4000, 0},
    };
    for (const row& k : rows) {
        SCOPED_TRACE(k.name);
        SetUp();
        set_w(MIR + 80, k.energy);
        set_b(MIR + 90, uint8_t(k.flag));
        set_w(MIR + 96, k.enable);
        set_w(0x100960, k.hold);
        set_w(0x101C22, k.a);
        set_w(MIR + 92, 0);
        fire();
        EXPECT_EQ(fired(), k.fires ? 1 : 0);
        EXPECT_EQ(w(MIR + 80), k.energy_after);
        EXPECT_EQ(b(MIR + 90), k.flag_after);
        EXPECT_EQ(b(BLOCK + 6), k.fires ? 0xFF : 0);
    }
}

TEST_F(Gun, ReloadTimeByEnergy) {
    // Energy after the cost; the countdown has run once by the frame's end.
    struct row {
        uint16_t energy;
        uint16_t reload;
    };
    // From 0x0400 up, the reload grows by 24 - (energy >> 7) when that is positive: 3071 gives 24
    // - 23 = 1, and 0x0480 gives 24 - 9 = 15. Below 0x0400 the expected extra is 512 less, so
    // 0x03FF gives 17 - 512 = -495 and 0 gives 24 - 512 = -488, kept as 16-bit words.
    const row rows[] = {{4000, 20}, {3072, 20}, {3071, 21}, {0x0480, 20 + 15}, {0x0400, 36}, {0x03FF, uint16_t(20 - 495)},
                        {0, uint16_t(20 - 488)}};
    for (const row& k : rows) {
        SCOPED_TRACE(k.energy);
        SetUp();
        // The 1280 limit is applied to the 4000 held before paying, so even the row that ends at 0
        // fires.
        set_w(MIR + 28, uint16_t(4000 - k.energy));   // the cost leaves the energy
        fire();
        EXPECT_EQ(fired(), 1);
        EXPECT_EQ(w(MIR + 92), uint16_t(k.reload - 1));
    }
}

TEST_F(Gun, BusyOrReloadingStillPays) {
    // With all eight slots taken the cost is still charged, but no reload is started.
    for (int k = 0; k < 8; k++) set_b(BLOCK + 32 * k + 6, 0xFF);
    fire();
    EXPECT_EQ(fired(), 0);
    EXPECT_EQ(w(MIR + 80), 3900);
    EXPECT_EQ(w(MIR + 92), 0);
    // The reload still running: paid, counted down, no shot.
    SetUp();
    set_w(MIR + 92, 5);
    fire();
    EXPECT_EQ(fired(), 0);
    EXPECT_EQ(w(MIR + 80), 3900);
    EXPECT_EQ(w(MIR + 92), 4);
    // The first free shot is taken; the muzzle alternates.
    SetUp();
    // Slots 0 and 1 are busy, so the shot goes to slot 2.
    set_b(BLOCK + 6, 0xFF);
    set_b(BLOCK + 32 + 6, 0xFF);
    fire();
    EXPECT_EQ(b(BLOCK + 64 + 6), 0xFF);
    EXPECT_EQ(w(MIR + 94), 8);
}

TEST_F(Gun, ShotFieldsAndMuzzle) {
    set_w(0x102104, 7);
    fire();
    const uint32_t s = BLOCK;
    // The muzzle entry's 0x0100 turns the angle to 0x1334, which places the muzzle; the shot's own
    // heading stays 0x1234.
    const uint16_t angle = HEADING + 0x0100;
    EXPECT_EQ(w(0x102068), 1);
    EXPECT_EQ(w(0x102104), 8);
    EXPECT_EQ(b(s + 6), 0xFF);
    EXPECT_EQ(w(s + 8), 30 - 1);                           // the flight step counts it once
    EXPECT_EQ(w(s + 0), 0x5000 + 0x40 + 3);               // sin 0x4000 x 0x100, one flight step
    EXPECT_EQ(w(s + 2), 0x6000 - 0x20 - 5);               // cos 0x2000 x 0x100
    EXPECT_EQ(w(s + 4), HEADING);
    // A shot starts 75 above its record's height of 40.
    EXPECT_EQ(w(s + 10), 40 + 75);
    EXPECT_EQ(w(s + 12), 0x0077);
    EXPECT_EQ(w(s + 14), uint16_t(angle >> 1));
    EXPECT_EQ(l(s + 16), 0x00775555u);
    EXPECT_EQ(l(s + 20), uint32_t(uint16_t(-HEADING)) << 16 | 0x5555);
    // 0x1334 gives 0x099A + 0x04CD = 0x0E67, and with bit 0 cleared the stored long is 0x0E665555.
    EXPECT_EQ(l(s + 24), uint32_t(uint16_t((angle >> 1) + (angle >> 2)) & 0xFFFE) << 16 | 0x5555);   // bit 0: no entry of its own
    // The first five calls build the new shot. The last is its flight step, which takes the
    // heading and not the muzzle angle.
    EXPECT_TRUE(hx_calls_match({{LOOKUP, {{HX_D0, uint16_t(-HEADING), HX_W}}},
                                {LOOKUP, {{HX_D0, 0x0077, HX_W}}},
                                {COS, {{HX_D0, angle, HX_W}}},
                                {SIN, {{HX_D0, angle, HX_W}}},
                                {LOOKUP},
                                {SINCOS_B, {{HX_D0, HEADING, HX_W}}}}));
    EXPECT_EQ(w(MIR + 94), 8);
    // The second muzzle entry next time.
    set_w(MIR + 92, 0);
    fire();
    // The second entry's distance of 0x200 doubles the cosine offset to 0x40.
    EXPECT_EQ(w(s + 32 + 2), uint16_t(0x6000 - 0x40 - 5));
    EXPECT_EQ(w(MIR + 94), 0);
}

TEST_F(Gun, FlightAndLifetimes) {
    set_w(MIR + 96, 0);   // no firing
    struct shot {
        uint8_t active;
        uint16_t life;
        uint8_t active_after;
        uint16_t life_after;
        bool moves;
    };
    // A lifetime of 1 drops to 0 and ends the shot, but one that is already 0 is not counted and
    // the shot flies on. Inactive slots count down as well, without moving.
    const shot shots[] = {{0xFF, 1, 0, 0, true}, {0xFF, 0, 0xFF, 0, true}, {0xFF, 9, 0xFF, 8, true},
                          {0x00, 4, 0x00, 3, false}, {0x00, 0, 0x00, 0, false}};
    for (int k = 0; k < 5; k++) {
        set_b(BLOCK + 32 * k + 6, shots[k].active);
        set_w(BLOCK + 32 * k + 8, shots[k].life);
        set_w(BLOCK + 32 * k + 0, 0x5000);
        set_w(BLOCK + 32 * k + 2, 0x9000);
    }
    fire();
    for (int k = 0; k < 5; k++) {
        SCOPED_TRACE(k);
        EXPECT_EQ(b(BLOCK + 32 * k + 6), shots[k].active_after);
        EXPECT_EQ(w(BLOCK + 32 * k + 8), shots[k].life_after);
        EXPECT_EQ(w(BLOCK + 32 * k + 0), shots[k].moves ? 0x5003 : 0x5000);
        EXPECT_EQ(w(BLOCK + 32 * k + 2), shots[k].moves ? 0x9000 - 5 : 0x9000);
    }
    // Only the three active slots ask for a flight step.
    EXPECT_EQ(hx_calls_to(SINCOS_B), 3);
    // A lifetime of 1 ends a new shot in its own frame.
    SetUp();
    set_w(MIR + 24, 1);
    fire();
    EXPECT_EQ(fired(), 1);
    EXPECT_EQ(b(BLOCK + 6), 0);
    EXPECT_EQ(w(BLOCK + 8), 0);
}

TEST_F(Gun, WallCellsEndShotsBeforeTheHits) {
    // A shot at (0x3123, 0x7045): coarse cell (1, 0), fine (2, 4) of block 5;
    // a target record right there.
    for (bool wall : {true, false}) {
        // The shot ends in both cases, so its active byte cannot tell them apart. The target's
        // mirror word can: it stays 0 if the wall ended the shot first and becomes 3 on a hit.
        SCOPED_TRACE(wall);
        SetUp();
        set_w(MIR + 96, 0);
        // With no flight step the shot stays in the cell and on the target that were set up for
        // it.
        act[SINCOS_B] = [] { set_d(0, 0); set_d(1, 0); };
        const uint32_t r = SHARED + 0x600;
        set_w(r + 0, 0x3123);
        set_w(r + 2, 0x7045);
        set_w(r + 8, 20);
        set_w(r + 20, 4);
        set_w(r + 80, 1);
        set_w(MIRROR + 0x600 - 114, 0);
        set_b(BLOCK + 6, 0xFF);
        set_w(BLOCK + 0, 0x3123);
        set_w(BLOCK + 2, 0x7045);
        set_w(BLOCK + 10, 60);
        rom_w(COARSE + 2 * 1, 5);
        // Block 5 starts at 5 x 512; row 4 and column 2 add 128 and 4 bytes.
        rom_w(FINE + 5 * 512 + 32 * 4 + 2 * 2, wall ? 1 : 0);
        fire();
        EXPECT_EQ(b(BLOCK + 6), 0);
        EXPECT_EQ(w(MIRROR + 0x600 - 114), wall ? 0 : 3);
    }
}

TEST_F(Gun, HitsMarkTheRecordAndTheFiringRecordBelowTheFirstObject) {
    set_w(MIR + 96, 0);
    struct row {
        uint16_t off;
        int dx, dz, dh;
        bool hit;
        uint16_t bits;
    };
    // A hit on 0x0300 also gives the firing record 0x0004, while one on 0x0600 marks only the
    // struck record. The limits show in pairs: 159 against 160 on one axis, and sums of 3580
    // against 3600.
    const row rows[] = {{0x0300, 0, 0, 20, true, 0x0004},  {0x0600, 0, 0, 20, true, 0},
                        {0x0300, 159, 0, 20, true, 4},    {0x0300, 160, 0, 20, false, 0},
                        {0x0300, 0, 0, 140, false, 0},    {0x0300, 0, 0, -1, false, 0},
                        {0x0300, 100, 80, 20, false, 0},  {0x0300, 100, 79, 20, true, 4},
                        {OFF, 0, 0, 20, false, 0}};
    for (const row& k : rows) {
        SCOPED_TRACE(testing::Message() << std::hex << k.off << " " << std::dec << k.dx << " " << k.dz << " " << k.dh);
        SetUp();
        set_w(MIR + 96, 0);
        act[SINCOS_B] = [] { set_d(0, 0); set_d(1, 0); };
        // A bit set beforehand must survive the hit, so 0x0100 becomes 0x0104.
        set_w(REC + 22, 0x0100);
        const uint32_t r = SHARED + k.off;
        if (k.off != OFF) {
            set_w(r + 0, uint16_t(0x5000 + k.dx));
            set_w(r + 2, uint16_t(0x6000 + k.dz));
            set_w(r + 8, 100);
            set_w(r + 20, 2);
            set_w(r + 80, 1);
        }
        // Cleared first, so that a 3 found here can only come from this run.
        set_w(MIRROR + k.off - 114, 0);
        set_b(BLOCK + 96 + 6, 0xFF);
        set_w(BLOCK + 96 + 0, 0x5000);
        set_w(BLOCK + 96 + 2, 0x6000);
        set_w(BLOCK + 96 + 10, uint16_t(100 + k.dh + (k.off == OFF ? 60 : 0)));
        fire();
        EXPECT_EQ(b(BLOCK + 96 + 6), k.hit ? 0 : 0xFF);
        EXPECT_EQ(w(MIRROR + k.off - 114), k.hit ? 3 : 0);
        EXPECT_EQ(w(REC + 22), 0x0100 | k.bits);
    }
}

TEST_F(Gun, RegistersKeptAndTheDirectEntry) {
    hx_fill_registers(qvm_cpu);
    // A copy of the whole register set, taken before the run, to compare with afterwards.
    qv_cpu before = qvm_cpu;
    run(FIRE);
    for (int n = 0; n < 8; n++) EXPECT_EQ(d(n), qv_d<uint32_t>(before, n)) << "d" << n;
    // A7 is left out of the comparison.
    for (int n = 0; n < 7; n++) EXPECT_EQ(a(n), qv_a(before, n)) << "a" << n;
    // The direct entry skips the decision: an inactive record with firing off still pays and fires.
    SetUp();
    set_w(REC + 20, 0);
    set_w(0x100964, 0);
    // 0x0300 lies beyond the window's width of 0x0200, so the normal entry would refuse this
    // bearing too.
    set_w(0x101C22, 0x0300);
    hx_fill_registers(qvm_cpu);
    before = qvm_cpu;
    run(DIRECT);
    EXPECT_EQ(fired(), 1);
    EXPECT_EQ(w(MIR + 80), 3900);
    for (int n = 0; n < 8; n++) EXPECT_EQ(d(n), qv_d<uint32_t>(before, n)) << "d" << n;
    for (int n = 0; n < 7; n++) EXPECT_EQ(a(n), qv_a(before, n)) << "a" << n;
    SetUp();
    set_w(REC + 20, 0);
    run(FIRE);
    EXPECT_EQ(fired(), 0);
    // An inactive record leaves the normal entry before the energy is touched: no cost and no
    // regain.
    EXPECT_EQ(w(MIR + 80), 4000);
}

}  // namespace

}  // namespace shot_fire_test
