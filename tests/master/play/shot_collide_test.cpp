// Shot collisions against the twenty records, the two-level cell map test of
// the own cabinet's shots, and the bit clear of the word 0x100876.
#include "tests/master/play/shot_kit.h"

namespace shot_collide_test {

namespace {

using namespace sk;

// Runs the emulated collision, wall and bit-clear routines on hand-built memory and compares what
// they leave there and in the registers. The Collide fixture lays out records, one shot and a
// made-up distance table, then names the shot through A4 and D4 and the firing record through A2.
// MapTest builds a coarse and a fine cell table in ROM instead and places shots over them. The run
// helper empties the write and call logs first, so the checks on stores see the routine's own and
// not the set-up's. Tests that loop call SetUp again so that no case inherits changed memory.
constexpr uint32_t COLLIDE = 0x02901E, MAP_TEST = 0x026258, MAP_ENTRY = 0x025BBE, CLEAR876 = 0x02602C;
constexpr uint32_t SWEEP_BODY = 0x025C10, DIST = 0x0290DA;
constexpr uint16_t FIRING = 0x1000, HIT = 0x0300, OWN_CAB = 0x0500;
constexpr uint32_t SHOT = OWN_SHOTS + 0x40;

// Three records stand on one spot: FIRING, HIT and OWN_CAB. The scan meets HIT at 0x0300 before
// OWN_CAB at 0x0500, so a test reaches OWN_CAB by making HIT inactive.
class Collide : public Kit {
protected:
    void SetUp() override {
        Kit::SetUp();
        for (uint32_t i = 0; i < 160; i++) rom_w(DIST + 2 * i, uint16_t(20 * i));   // the sum: 20 (|dx| + |dz|)
        set_w(0x101C06, FIRING);
        set_w(0x90020E, OWN_CAB);
        set_w(0x900222, 1);
        // Offsets 0 to 0x1300 get the matching tag 1 but a zero flag word, which keeps them out of
        // the scan; the three calls below overwrite their own entries.
        for (uint16_t off = 0; off < 0x1400; off += 0x100) record(off, 0x7000 + off, 0x7000, 100, 0);
        record(FIRING, 0x5000, 0x6000, 100, 6);
        record(HIT, 0x5000, 0x6000, 100, 2);
        record(OWN_CAB, 0x5000, 0x6000, 100, 4);
        // A bit already present shows later whether the shot's bits were added to the word or
        // replaced it.
        set_w(SHARED + FIRING + 22, 0x0100);
        shot(0x5000, 0x6000, 150);
    }
    static void record(uint16_t off, uint16_t x, uint16_t z, uint16_t h, uint16_t flags) {
        set_w(SHARED + off + 0, x);
        set_w(SHARED + off + 2, z);
        set_w(SHARED + off + 8, h);
        set_w(SHARED + off + 20, flags);
        set_w(SHARED + off + 80, 1);
    }
    static void shot(uint16_t x, uint16_t z, uint16_t h) {
        set_w(SHOT + 0, x);
        set_w(SHOT + 2, z);
        set_w(SHOT + 6, 0xFF00);
        set_w(SHOT + 10, h);
        set_w(SHOT + 14, 0x0077);
        set_w(SHOT + 22, 0x0012);
    }
    // The shot is addressed as base A4 plus offset D4, here 0x103A00 + 0x40. These registers must
    // be set after hx_fill_registers, which would overwrite them.
    static hx_result collide() {
        hx_fill_registers(qvm_cpu);
        set_a(4, OWN_SHOTS);
        set_d(4, 0x40);
        set_a(2, SHARED + FIRING);
        return run(COLLIDE);
    }
};

TEST_F(Collide, ContactAndPassOverByTheRules) {
    // The shot at (0x5000, 0x6000), height 150; HIT is the first record there.
    struct row {
        const char* name;
        std::function<void()> setup;
        bool contact;
    };
    // A contact needs the shot 0 to 139 above the record, each axis distance below 160, and a
    // table sum under a limit: 20 x (100 + 79) = 3580 touches, 20 x (100 + 80) = 3600 passes. The
    // shot's word at +6 counts as active when either byte is set.
    const row rows[] = {
        {"contact", [] {}, true},
        {"inactive shot word", [] { set_w(SHOT + 6, 0); }, false},
        {"active byte in the low half", [] { set_w(SHOT + 6, 0x0001); }, true},
        {"height 139", [] { set_w(SHOT + 10, 100 + 139); }, true},
        {"height 140", [] { set_w(SHOT + 10, 100 + 140); }, false},
        {"shot below the record", [] { set_w(SHOT + 10, 99); }, false},
        {"dx 159 dz 20", [] { set_w(SHOT + 0, 0x5000 - 159); set_w(SHOT + 2, 0x6000 + 20); }, true},
        {"dx -160", [] { set_w(SHOT + 0, 0x5000 + 160); }, false},
        {"dz 160", [] { set_w(SHOT + 2, 0x6000 - 160); }, false},
        {"sum 3580", [] { set_w(SHOT + 0, 0x5000 + 100); set_w(SHOT + 2, 0x6000 + 79); }, true},
        {"sum 3600", [] { set_w(SHOT + 0, 0x5000 + 100); set_w(SHOT + 2, 0x6000 + 80); }, false},
        {"another tag", [] { set_w(SHARED + HIT + 80, 2); set_w(SHARED + OWN_CAB + 80, 2); }, false},
        {"inactive records", [] { set_w(SHARED + HIT + 20, 0x0009); set_w(SHARED + OWN_CAB + 20, 0); }, false},
    };
    for (const row& k : rows) {
        SCOPED_TRACE(k.name);
        SetUp();
        k.setup();
        // Read after the row's setup, so that a miss is compared with the row's own position and
        // height.
        const uint16_t h = w(SHOT + 10), x = w(SHOT + 0);
        collide();
        if (k.contact) {
            // The firing record is absent from the stores because HIT is not the record that
            // 0x90020E names.
            EXPECT_EQ(written(), (std::set<uint32_t>{SHOT + 6, SHOT + 0, SHOT + 14}));
            EXPECT_EQ(b(SHOT + 6), 0);
            EXPECT_EQ(w(SHOT + 0), 0);
            EXPECT_EQ(w(SHOT + 14), 0);
            // D5 keeps the offset of the record that stopped the scan.
            EXPECT_EQ(dw(5), HIT);
        } else {
            EXPECT_TRUE(written().empty());
            EXPECT_EQ(w(SHOT + 0), x);
            EXPECT_EQ(w(SHOT + 10), h);
        }
        EXPECT_EQ(w(SHARED + FIRING + 22), 0x0100);
        EXPECT_EQ(a(5), SHARED);
    }
}

TEST_F(Collide, HitBitsGoOnlyToTheFiringRecordForTheOwnCabinetsRecord) {
    // The own cabinet's record reached: the bits are handed over.
    set_w(SHARED + HIT + 20, 0);
    collide();
    EXPECT_EQ(dw(5), OWN_CAB);
    // The old 0x0100 and the shot's 0x0012 together give 0x0112.
    EXPECT_EQ(w(SHARED + FIRING + 22), 0x0112);
    EXPECT_EQ(b(SHOT + 6), 0);
    // The same record while 0x90020E names another: the shot ends, the bits stay.
    SetUp();
    set_w(SHARED + HIT + 20, 0);
    set_w(0x90020E, HIT);
    collide();
    EXPECT_EQ(b(SHOT + 6), 0);
    EXPECT_EQ(w(SHARED + FIRING + 22), 0x0100);
    // The firing record itself is never reached, even when it is the own cabinet's.
    SetUp();
    set_w(SHARED + HIT + 20, 0);
    set_w(SHARED + OWN_CAB + 20, 0);
    set_w(0x90020E, FIRING);
    collide();
    EXPECT_TRUE(written().empty());
    // A dbra counter holds 0xFFFF in its low word once it has run out, so no record stopped the
    // scan.
    EXPECT_EQ(dw(7), 0xFFFF);
}

class MapTest : public Kit {
protected:
    static constexpr uint32_t COARSE = 0x0C4000, FINE = 0x0C8000, BLOCK = 0x105800 + 0x0200;
    void SetUp() override {
        Kit::SetUp();
        set_w(0x901D80, 8);
        // The word at 0x901D80 is a byte offset into a table of long pointers, so 8 selects the
        // third one.
        rom_l(0x0262D8 + 8, COARSE);
        set_w(0x90020E, 0x0200);
        set_w(0x100876, 0xFFFF);
    }
    // Shot k at (x, z), active.
    static void shot(int k, uint16_t x, uint16_t z, uint8_t active = 0xFF) {
        set_w(BLOCK + 32 * k + 0, x);
        set_w(BLOCK + 32 * k + 2, z);
        set_b(BLOCK + 32 * k + 6, active);
    }
};

// Positions count from (0x3000, 0x7000). A coarse cell is 256 units wide, and its word numbers a
// 512-byte block of 16-unit fine cells. Shot 0 at (0x3390, 0x7570) reads coarse (3, 5) = 2, then
// the fine word at 0x0C8000 + 0x400 + 0xE0 + 0x12, finds 1 and ends.
TEST_F(MapTest, WallCellsEndShotsAndClearTheirBits) {
    // Coarse cell (col 3, row 5) = 2, (col 4, row 5) = 0x40 (its block lies
    // below 0x0C8000: the fine index is negative), (col 6, row 5) = 1.
    rom_w(COARSE + 64 * 5 + 2 * 3, 2);
    rom_w(COARSE + 64 * 5 + 2 * 4, 0x40);
    rom_w(COARSE + 64 * 5 + 2 * 6, 1);
    rom_w(FINE + 2 * 512 + 32 * 7 + 2 * 9, 1);                 // block 2, fine (9, 7)
    // 0x40 x 512 is 0x8000, which as a signed 16-bit index means -0x8000 and lands at 0x0C0000.
    rom_w(uint32_t(FINE - 0x8000) + 32 * 1 + 2 * 1, 1);        // block 0x40, fine (1, 1)
    const uint16_t x0 = 0x3000, z0 = 0x7000;
    shot(0, x0 + 3 * 256 + 9 * 16, z0 + 5 * 256 + 7 * 16);     // wall
    shot(1, x0 + 3 * 256 + 8 * 16, z0 + 5 * 256 + 7 * 16);     // open fine word
    shot(2, x0 + 2 * 256, z0 + 5 * 256);                       // open coarse cell
    shot(3, x0 + 3 * 256 + 9 * 16, z0 + 5 * 256 + 7 * 16, 0);  // inactive in a wall
    // The odd 15 and 3 units stay inside the 16-unit cell, so the fine cell is still (1, 1).
    shot(5, x0 + 4 * 256 + 16 + 15, z0 + 5 * 256 + 16 + 3);    // wall of the block below 0x0C8000
    shot(7, x0 + 6 * 256, z0 + 5 * 256);                       // block 1, fine (0, 0): open
    hx_fill_registers(qvm_cpu);
    run(MAP_TEST);
    EXPECT_EQ(b(BLOCK + 6), 0);
    EXPECT_EQ(b(BLOCK + 32 + 6), 0xFF);
    EXPECT_EQ(b(BLOCK + 64 + 6), 0xFF);
    EXPECT_EQ(b(BLOCK + 5 * 32 + 6), 0);
    EXPECT_EQ(b(BLOCK + 7 * 32 + 6), 0xFF);
    // Shot k owns bit 7 - k, so shots 0 and 5 leave 0xFF7B. Inactive shot 3 keeps bit 4 although
    // it lies in a wall.
    EXPECT_EQ(w(0x100876), 0xFFFF & ~(1 << 7) & ~(1 << 2));
    EXPECT_EQ(hx_writes_at(0x100876).size(), 2u);
    EXPECT_EQ(a(4), 0x105800u);
    EXPECT_EQ(a(1), 0x0C8000u);
    EXPECT_EQ(a(0), COARSE);
}

TEST_F(MapTest, EntryRunsTheTestAndGoesOnInTheSweep) {
    stubs({SWEEP_BODY});
    shot(0, 0x3000, 0x7000);
    run(MAP_ENTRY);
    EXPECT_EQ(hx_calls_to(SWEEP_BODY), 1);
    // Only the caller's return address is on the stack: the entry jumps on into the sweep, where a
    // nested call would have left SP - 8.
    EXPECT_EQ(hx_call_reg(hx_calls[0], HX_A7), SP - 4);
    EXPECT_EQ(hx_call_reg(hx_calls[0], HX_A4), 0x105800u);
}

TEST_F(Kit, Flags876ClearTakesTheBitNumberModulo32) {
    struct row {
        uint32_t d7;
        uint16_t after;
        uint32_t d0_high;
    };
    // The bit is cleared in D0 as a long, and only the low word goes back to memory. So 35 clears
    // bit 3, while 16 leaves the word alone and turns the high half of D0 from 0xABCD into 0xABCC.
    const row rows[] = {{0, 0xFFFE, 0xABCD}, {7, 0xFF7F, 0xABCD}, {15, 0x7FFF, 0xABCD},
                        {16, 0xFFFF, 0xABCC}, {35, 0xFFF7, 0xABCD}, {0xFFFFFFE1, 0xFFFD, 0xABCD}};
    for (const row& k : rows) {
        SCOPED_TRACE(k.d7);
        set_w(0x100876, 0xFFFF);
        set_d(7, k.d7);
        set_d(0, 0xABCD0000);
        run(CLEAR876);
        EXPECT_EQ(w(0x100876), k.after);
        EXPECT_EQ(d(0) >> 16, k.d0_high);
        EXPECT_EQ(d(7), k.d7);
    }
}

}  // namespace

}  // namespace shot_collide_test
