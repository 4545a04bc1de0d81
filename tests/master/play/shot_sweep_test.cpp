// The shot sweep over the own cabinet's eight shots, its box tests and hit
// routines, the counters and the resets; the map lookup and the flag clear
// stubbed.
#include "tests/master/play/hits_fixture.h"

namespace shot_sweep_test {

namespace {

using namespace hf;

// Each constant is a routine's address and serves in two ways: as the entry point handed to
// hx_run_returning, and as the key by which a logged call is recognised in hx_calls.
constexpr uint32_t SWEEP = 0x025BC6, SWEEP_TAIL = 0x025C10, LIST_TEST = 0x0262F8, BOX_SIZED = 0x02611C,
                   BOX_128 = 0x026154, COUNT_B2 = 0x026242, COUNT_B6 = 0x02622C, LAST_HIT = 0x025F8A,
                   BURST = 0x02618C, DAMAGE_B = 0x029E2C, DESTROYED = 0x025F9A, MARKS_B = 0x0261CE,
                   MIRROR_RESET = 0x025FBE, SHOTS_CLEAR = 0x025FF0, CLEAR94 = 0x026010;
// Shots are addressed as the base 0x105800 plus the cabinet's offset, so SHOTS is 0x105900. Eight
// shots of 32 bytes fill exactly 0x100 bytes. HIT is the byte in which the box tests leave their
// answer, 0xFF for inside and 0 for outside.
constexpr uint32_t CAB = 0x0100, SHOTS = 0x105800 + CAB, BOXES = 0x10D000, HIT = 0x100992;
constexpr uint32_t O = 0x1200;   // an object record

// Gives the address of the field at byte offset f in shot k: shot(5, 6) is 0x105900 + 160 + 6 =
// 0x1059A6.
uint32_t shot(int k, int f) { return SHOTS + 32 * uint32_t(k) + uint32_t(f); }
// Puts shot k in flight: the byte at +6 is its in-flight flag, and +0, +2 and +10 hold X, Z and
// height.
void fly(int k, uint16_t x, uint16_t z, uint16_t h) {
    set_b(shot(k, 6), 1);
    set_w(shot(k, 0), x);
    set_w(shot(k, 2), z);
    set_w(shot(k, 10), h);
}
// The ground under every point at height g (the lookup gives minus it).
uint16_t ground_height = 0;
// Replaces only the low word of D1 and keeps the high one, as a word-sized result would. A ground
// of 100 comes back as 0xFF9C, so height plus result reaches zero exactly when the shot touches
// the ground.
void cell() { set_d(1, (d(1) & 0xFFFF0000u) | uint16_t(-ground_height)); }

// The shots that ended, by the flag-clear calls (D7 = 7 - k).
std::vector<int> ended() {
    // The sweep counts D7 down from 7, so a call with D7 = 3 belongs to shot 4. The log's order is
    // kept, which lets a test check which pass ended which shot.
    std::vector<int> v;
    for (const hx_call_rec& r : hx_calls)
        if (r.addr == FLAGS_CLEAR) v.push_back(7 - int(r.d[7] & 0xFFFF));
    return v;
}

// Common state for a sweep: the cabinet offset, the pointer to the box list, the first record's
// offset, the record count less one (3 walks the four records 0x1000 to 0x1300) and the side whose
// records can be hit.
void stage() {
    set_w(0x90020E, CAB);
    set_l(0x100918, BOXES);
    set_w(0x900A10, 0x1000);
    set_w(0x900A00, 3);
    set_w(0x900222, 1);
    ground_height = 0;
}

struct box_case {
    int16_t px, pz;
    bool inside;
};

// A point is inside when its distance from the centre is above minus the half size and at most
// plus the half size, on both axes. With X centre 0x1000 and half size 0x40, 0x0FC1 to 0x1040 are
// inside, while 0x0FC0 and 0x1041 are out.
TEST(ShotSweep, SizedBoxHoldsItsFarEdgesAndNotItsNearOnes) {
    // Centre (0x1000, 0x2000), half sizes 0x40 and 0x20.
    const box_case cases[] = {
        {0x1000, 0x2000, true},  {0x1040, 0x2020, true},   {0x0FC0, 0x2000, false}, {0x1000, 0x1FE0, false},
        {0x0FC1, 0x1FE1, true},  {0x1041, 0x2000, false},  {0x1000, 0x2021, false},
    };
    for (const box_case& k : cases) {
        setup({BOX_SIZED});
        set_w(BOXES + 0, 0x1000);
        set_w(BOXES + 2, 0x2000);
        set_w(BOXES + 4, 0x40);
        set_w(BOXES + 6, 0x20);
        set_w(SHOTS + 0, uint16_t(k.px));
        set_w(SHOTS + 2, uint16_t(k.pz));
        // The box test takes the box in A1 and finds the shot at A4 + D4, here shot 0 of the
        // cabinet.
        qv_set_a(qvm_cpu, 1, BOXES);
        qv_set_a(qvm_cpu, 4, 0x105800);
        qv_set_d(qvm_cpu, 4, CAB);
        hx_run_returning(qvm_rt, BOX_SIZED, SP);
        EXPECT_EQ(b(HIT), k.inside ? 0xFF : 0) << std::hex << k.px << " " << k.pz;
    }
}

// The edge rule is that of the sized box, but the half size is fixed: offsets -127 to 128 are
// inside, -128 and 129 are not. No size words are stored for this box.
TEST(ShotSweep, TheSecondBoxCopyUsesHalfSizesOf128) {
    for (auto [dx, dz, inside] : std::initializer_list<std::tuple<int16_t, int16_t, bool>>{
             {128, 128, true}, {-127, -127, true}, {-128, 0, false}, {0, 129, false}}) {
        setup({BOX_128});
        set_w(0x104600, 0x3000);
        set_w(0x104602, 0x4000);
        set_w(SHOTS + 0, uint16_t(0x3000 + dx));
        set_w(SHOTS + 2, uint16_t(0x4000 + dz));
        qv_set_a(qvm_cpu, 1, 0x104600);
        qv_set_a(qvm_cpu, 4, 0x105800);
        qv_set_d(qvm_cpu, 4, CAB);
        hx_run_returning(qvm_rt, BOX_128, SP);
        EXPECT_EQ(b(HIT), inside ? 0xFF : 0) << dx << " " << dz;
    }
}

TEST(ShotSweep, BoxesAndTheGroundEndShots) {
    setup({SWEEP, BOX_SIZED}, {{CELL, cell}});
    stage();
    // A box is four words, centre X, centre Z, half size X and half size Z, so the second one
    // begins 8 bytes on.
    set_w(BOXES + 0, 0x1000);   // box 1
    set_w(BOXES + 2, 0x1000);
    set_w(BOXES + 4, 0x10);
    set_w(BOXES + 6, 0x10);
    set_w(BOXES + 8, 0x2000);   // box 2
    set_w(BOXES + 10, 0x2000);
    set_w(BOXES + 12, 0x10);
    set_w(BOXES + 14, 0x10);
    // Five units from the centre on both axes, well within the half size 0x10. Height 500 keeps
    // the ground from being the cause of the end.
    fly(0, 0x2005, 0x2005, 500);   // inside box 2
    fly(2, 0x3000, 0x3000, 100);   // ground 100: ends
    fly(3, 0x3000, 0x3000, 101);   // above the ground
    // 0x1010 is centre plus half size, the edge that still counts as inside.
    fly(5, 0x1010, 0x1010, 500);   // at box 1's far corner
    set_b(shot(5, 6), 1);
    ground_height = 100;
    hx_run_returning(qvm_rt, SWEEP, SP);
    // The order shows the passes: the box pass ends 0 and 5 first, then the ground pass ends 2,
    // although 2 comes before 5 in the shot table.
    EXPECT_EQ(ended(), (std::vector<int>{0, 5, 2}));
    // fly set these bytes to 1, so a zero shows that an ended shot has been taken out of flight
    // and later passes skip it.
    for (int k : {0, 2, 5}) EXPECT_EQ(b(shot(k, 6)), 0) << k;
    EXPECT_EQ(b(shot(3, 6)), 1);
    // The ground lookup got each flying shot's point.
    std::vector<uint32_t> cells;
    for (const hx_call_rec& r : hx_calls)
        if (r.addr == LIST_TEST) cells.push_back(0);
    EXPECT_EQ(cells.size(), 1u) << "the arena object test runs once, between the passes";
    EXPECT_EQ(hx_calls_to(CELL), 2) << "shots 0 and 5 ended in the box pass";
    // The X handed to the ground lookup stays here. Both shots that reach the lookup fly at
    // 0x3000.
    EXPECT_EQ(w(0x101780), 0x3000);
    EXPECT_EQ(qv_a(qvm_cpu, 4), 0x105800u);
    EXPECT_EQ(qv_a(qvm_cpu, 5), MIRROR);
    // The low word of D7 ends at -1, the usual end of a count-down loop.
    EXPECT_EQ(qv_d<uint16_t>(qvm_cpu, 7), 0xFFFF);
    // An empty list (first word 0) ends nothing.
    setup({SWEEP, BOX_SIZED}, {{CELL, cell}});
    stage();
    // The zero in the first box's first word stops the walk at once, so the entry behind it is not
    // reached.
    set_w(BOXES + 0, 0);
    set_w(BOXES + 8, 0x2000);
    set_w(BOXES + 12, 0x10);
    set_w(BOXES + 14, 0x10);
    fly(0, 0x2005, 0x2005, 500);
    ground_height = 0;
    hx_run_returning(qvm_rt, SWEEP, SP);
    EXPECT_TRUE(ended().empty());
}

// Records 0x1000-0x1300 of this side; size table by kind, distance table W(d) = d.
void targets() {
    // With this identity table the looked-up distance equals the offset itself, which keeps the
    // expected limits readable. Its 256 words end at 0x025F76, where the size table starts, and
    // the entry for kind 3 is set to 150.
    for (uint16_t i = 0; i < 256; i++) hx_rom_w16(BOARD_MASTER, 0x025D76 + ((2 * i) & 0x1FE), i);
    hx_rom_w16(BOARD_MASTER, 0x025F76 + 2 * 3, 150);
    // All four records stand on the same spot with the same kind and side, so a shot there could
    // hit any of them and the order of the walk decides. The word at +80 is the side compared with
    // 0x900222, +38 the kind, +8 the height and +34 the hit points.
    for (uint32_t o = 0x1000; o < 0x1400; o += 0x100) {
        set_w(rec(o, 20), 2);
        set_w(rec(o, 80), 1);
        set_w(rec(o, 38), 3);
        set_w(rec(o, 0), 0x5000);
        set_w(rec(o, 2), 0x6000);
        set_w(rec(o, 8), 0x0100);
        set_w(rec(o, 34), 0x1000);
    }
}

struct rec_case {
    int16_t dx, dz, dy;
    bool hit;
};

// The height above the record must be 0 to 139, and the two looked-up distances must add up to
// less than the kind's size of 150. So (75, 74) with sum 149 hits, and (75, 75) with sum 150
// misses.
TEST(ShotSweep, ARecordIsHitInsideTheHeightWindowAndTheKindsSize) {
    const rec_case cases[] = {
        {0, 0, 0, true},    {0, 0, 139, true},   {0, 0, 140, false},  {0, 0, -1, false},
        {149, 0, 5, true},  {0, -150, 5, false}, {75, 74, 5, true},   {75, 75, 5, false},
        {159, 0, 5, false}, {160, 0, 5, false},
    };
    for (const rec_case& k : cases) {
        setup({SWEEP}, {{CELL, cell}});
        stage();
        targets();
        // Overrides what stage set: a count word of 0 starting at O walks one record only, so a
        // case gives one hit at most.
        set_w(0x900A00, 0);
        set_w(0x900A10, O);
        // Negative offsets wrap as 16-bit words: dz = -150 gives Z = 0x5F6A.
        fly(1, uint16_t(0x5000 + k.dx), uint16_t(0x6000 + k.dz), uint16_t(0x0100 + k.dy));
        ground_height = 0;   // below every shot here
        hx_run_returning(qvm_rt, SWEEP, SP);
        EXPECT_EQ(hx_calls_to(COUNT_B2), k.hit ? 1 : 0) << k.dx << " " << k.dz << " " << k.dy;
        EXPECT_EQ(ended(), k.hit ? std::vector<int>{1} : std::vector<int>{});
    }
}

TEST(ShotSweep, AHitDamagesTheFirstRecordOfTheWalkAndMarksItsMirrorThroughA5) {
    setup({SWEEP}, {{CELL, cell}, {DAMAGE_B, [] { set_w(rec(d(4) & 0xFFFF, 34), 0xFFFF); }}});
    stage();
    targets();
    set_w(rec(0x1000, 80), 2);   // other side: skipped
    fly(4, 0x5000, 0x6000, 0x0110);
    ground_height = 0;
    qv_set_a(qvm_cpu, 3, 0x10C000);   // a caller's A3 that is no mirror base
    hx_run_returning(qvm_rt, SWEEP, SP);
    // Pins the order of a hit: count, note the last hit, burst, damage, destroy, end the shot. D4
    // carries record 0x1100 through all of it, and D7 = 3 is shot 4.
    EXPECT_TRUE(hx_calls_match({{COUNT_B2},
                                {LAST_HIT, {{HX_D4, 0x1100, HX_W}}},
                                {BURST, {{HX_D4, 0x1100, HX_W}, {HX_A2, REC}}},
                                {DAMAGE_B, {{HX_D4, 0x1100, HX_W}}},
                                {DESTROYED, {{HX_D4, 0x1100, HX_W}}},
                                {FLAGS_CLEAR, {{HX_D7, 3, HX_W}}}},
                               {.only_listed = true}));
    EXPECT_EQ(w(mir(0x1100, -114)), 3);
    EXPECT_TRUE(writes(0x10C000 + 0x1100 - 114).empty()) << "nothing through the caller's A3";
    EXPECT_EQ(w(mir(0x1200, -114)), 0) << "one record per shot";
    EXPECT_EQ(b(shot(4, 6)), 0);
}

TEST(ShotSweep, SingleTargetModeOnlyNotesTheHitAndBursts) {
    setup({SWEEP}, {{CELL, cell}});
    stage();
    targets();
    // A nonzero word here selects the mode, and 0x900216 then names the one record to test, so the
    // walk set up by stage does not choose the target.
    set_w(0x902012, 1);
    set_w(0x900216, 0x1300);
    fly(0, 0x5000, 0x6000, 0x0100);
    ground_height = 0;
    // Starting from 1 shows that the sweep adds its own bit, 4, and keeps what was already set.
    set_w(0x100872, 0x0001);
    hx_run_returning(qvm_rt, SWEEP, SP);
    EXPECT_EQ(w(0x100872), 0x0005);
    EXPECT_TRUE(hx_calls_match({{COUNT_B2}, {BURST, {{HX_D4, 0x1300, HX_W}}}, {FLAGS_CLEAR}}, {.only_listed = true}));
    EXPECT_EQ(hx_calls_to(DAMAGE_B), 0);
    EXPECT_EQ(hx_calls_to(LAST_HIT), 0);
    EXPECT_EQ(w(mir(0x1300, -114)), 3);
    // The sweep's tail entry runs only the ground and record passes.
    setup({SWEEP}, {{CELL, cell}});
    stage();
    fly(0, 0x5000, 0x6000, 0x0100);
    // Ground and shot are at the same height, which is enough to end the shot in the ground pass.
    ground_height = 0x0100;
    hx_run_returning(qvm_rt, SWEEP_TAIL, SP);
    EXPECT_TRUE(hx_calls_match({{LIST_TEST}, {CELL}, {FLAGS_CLEAR}}));
}

struct band_case {
    uint16_t kind, hp, damage;
};

// The expected values fit a band taken from the high byte of 0x1000 minus the hit points, made
// even and held to 0 to 14. 0x0A00 leaves 0x0600, band 6. 0x9000 gives 0x8000, which is negative
// as a word, so band 0, while 0x9001 gives 0x7FFF and the top band 14. Kinds 7 and 0xFFFF take a
// flat 96 instead.
TEST(ShotSweep, DamageBandsFollowTheHitPoints) {
    // Kind rows of 0x025424: 0x100 * kind + band.
    const band_case cases[] = {
        {7, 0x0300, 96},  {2, 0x1000, 0x200}, {2, 0x0200, 0x20E}, {2, 0x9001, 0x20E},
        {2, 0x9000, 0x200}, {2, 0x0A00, 0x206}, {0xFFFF, 0x500, 96},
    };
    for (const band_case& k : cases) {
        setup({DAMAGE_B});
        // Every word names its own row and column, so a damage of 0x20E can only come from kind 2,
        // band 14. Row 7 is filled too, which proves that kind 7 does not read it.
        for (uint16_t kind = 0; kind < 8; kind++)
            for (uint16_t band = 0; band < 16; band += 2) hx_rom_w16(BOARD_MASTER, 0x025424 + 16 * kind + band, uint16_t(0x100 * kind + band));
        set_w(rec(O, 38), k.kind);
        set_w(rec(O, 34), k.hp);
        qv_set_a(qvm_cpu, 2, REC);
        qv_set_d(qvm_cpu, 4, O);
        hx_run_returning(qvm_rt, DAMAGE_B, SP);
        EXPECT_EQ(uint16_t(k.hp - w(rec(O, 34))), k.damage) << k.kind << " " << std::hex << k.hp;
        // This word is one of the sound request flags that SEND in sound_test turns into a slot
        // write.
        EXPECT_EQ(w(0x102018), 1);
    }
}

TEST(ShotSweep, DestroyedRecordsAndTheirMarks) {
    // The kind decides the state written to +20: 78 for kind 8 and 64 for kind 9.
    for (auto [kind, state] : std::initializer_list<std::pair<uint16_t, uint16_t>>{{8, 78}, {9, 64}}) {
        setup({DESTROYED});
        set_w(rec(O, 38), kind);
        qv_set_a(qvm_cpu, 2, REC);
        qv_set_d(qvm_cpu, 4, O);
        hx_run_returning(qvm_rt, DESTROYED, SP);
        EXPECT_EQ(w(rec(O, 20)), state);
        EXPECT_EQ(w(0x102028), 1);
        EXPECT_TRUE(hx_calls_match({{MARKS_B, {{HX_D4, O, HX_W}}}}));
    }
    // Marks: a free marker even with both mark records busy, and a free mark
    // record even with all four markers busy.
    for (int busy : {0, 1}) {
        // MARKS_B fills two separate pools, and each round blocks one of them to show that a full
        // pool does not stop the other from being served.
        setup({MARKS_B});
        set_w(rec(O, 0), 0x0A00);
        set_w(rec(O, 2), 0x0B00);
        set_w(rec(O, 8), 0x0C00);
        if (busy) {
            set_w(0x103806, 1);
            set_w(0x103816, 1);
        } else {
            // The four markers are 8 bytes apart, and a nonzero word at +2 means busy.
            for (uint32_t m = 0x900F02; m < 0x900F20; m += 8) set_w(m, 1);
        }
        qv_set_a(qvm_cpu, 2, REC);
        qv_set_d(qvm_cpu, 4, O);
        hx_run_returning(qvm_rt, MARKS_B, SP);
        // A mark record holds X, height, Z and then the word 150 at +6, which also makes it busy.
        // Height comes before Z here, unlike the object record, where Z is at +2 and height at +8.
        EXPECT_EQ(w(0x103806), busy ? 1 : 150);
        EXPECT_EQ(w(0x103800), busy ? 0 : 0x0A00);
        EXPECT_EQ(w(0x103802), busy ? 0 : 0x0C00);
        EXPECT_EQ(w(0x103804), busy ? 0 : 0x0B00);
        // A marker stores the offset of the record it belongs to, followed by 46 as its busy word.
        EXPECT_EQ(w(0x900F00), busy ? O : 0);
        EXPECT_EQ(w(0x900F02), busy ? 46 : 1);
    }
}

TEST(ShotSweep, BurstTakesTheFirstFreeRecordAndFlagsEvenWhenAllAreBusy) {
    for (int free : {3, -1}) {
        setup({BURST});
        // The word at +6 is the busy word again. The 9 differs from the 75 that a new burst gets,
        // so an overwritten busy record would show. With free = -1 no record is open.
        for (int i = 0; i < 8; i++) set_w(0x103846 + 16 * uint32_t(i), i == free ? 0 : 9);
        set_w(rec(O, 0), 0x0A00);
        set_w(rec(O, 2), 0x0B00);
        set_w(rec(O, 8), 0x0C00);
        qv_set_a(qvm_cpu, 2, REC);
        qv_set_d(qvm_cpu, 4, O);
        hx_run_returning(qvm_rt, BURST, SP);
        // Set in both rounds, so the flag does not depend on finding a free record.
        EXPECT_EQ(w(0x906D28), 1);
        for (int i = 0; i < 8; i++) {
            uint32_t e = 0x103840 + 16 * uint32_t(i);
            EXPECT_EQ(w(e + 6), i == free ? 75 : 9) << free;
            EXPECT_EQ(w(e + 0), i == free ? 0x0A00 : 0);
            EXPECT_EQ(w(e + 2), i == free ? 0x0C00 : 0);
            EXPECT_EQ(w(e + 4), i == free ? 0x0B00 : 0);
        }
    }
}

TEST(ShotSweep, CountersCountOnlyWhileTheResultIndexIsNotNegative) {
    // B2 runs once and B6 twice, so the counts 1 and 2 would reveal a mix-up of the two counters.
    setup({COUNT_B2, COUNT_B6});
    hx_run_returning(qvm_rt, COUNT_B2, SP);
    hx_run_returning(qvm_rt, COUNT_B6, SP);
    hx_run_returning(qvm_rt, COUNT_B6, SP);
    EXPECT_EQ(w(0x1009B2), 1);
    EXPECT_EQ(w(0x1009B6), 2);
    // As a signed word this is -1, and both counters then stand still.
    set_w(0x906900, 0xFFFF);
    hx_run_returning(qvm_rt, COUNT_B2, SP);
    hx_run_returning(qvm_rt, COUNT_B6, SP);
    EXPECT_EQ(w(0x1009B2), 1);
    EXPECT_EQ(w(0x1009B6), 2);
}

TEST(ShotSweep, ArenaObjectsEndShotsThroughTheCellMaps) {
    setup({LIST_TEST, BOX_128});
    set_w(0x90020E, CAB);
    // A byte offset into a table of longs, so 4 picks the second map pointer.
    set_w(0x901D80, 4);
    hx_rom_l(BOARD_MASTER, 0x0263A4 + 4, 0x0C0000);   // the arena's coarse map
    // Shot 0 at X = 0x0345, Z = 0x0567 (relative to 0x3000/0x7000): coarse
    // cell (3, 5), fine cell (2, 3) of the coarse value 2.
    hx_rom_w16(BOARD_MASTER, 0x0C0000 + 3 * 2 + 5 * 64, 2);
    // A coarse cell spans 0x100 units and a fine one 0x20: 0x0345 gives coarse 3 with 0x45 left,
    // fine 2, and 0x0567 gives coarse 5 with 0x67 left, fine 3. The coarse map has 64 bytes a row.
    // Its value 2 picks a 128-byte block of 8 by 8 words.
    hx_rom_w16(BOARD_MASTER, 0x0DA800 + 2 * 128 + 3 * 16 + 2 * 2, 16 + 32);
    // The object sits exactly on the shots' point, so the 128 box test holds. Its word at +4 says
    // whether it is present.
    set_w(0x104600 + 32 + 0, 0x3345);
    set_w(0x104600 + 32 + 2, 0x7567);
    set_w(0x104600 + 32 + 4, 1);
    fly(0, 0x3345, 0x7567, 0);
    // Two shots at one point both end, so an object is not used up by the first shot it stops.
    fly(1, 0x3345, 0x7567, 0);
    set_w(0x104600 + 32 + 4, 1);
    hx_run_returning(qvm_rt, LIST_TEST, SP);
    EXPECT_EQ(ended(), (std::vector<int>{0, 1}));
    // Not present, or an empty fine cell: no end.
    set_w(0x104600 + 32 + 4, 0);
    fly(0, 0x3345, 0x7567, 0);
    // ended() reads the whole call log, so the calls of the first run have to go before the
    // second.
    hx_calls.clear();
    hx_run_returning(qvm_rt, LIST_TEST, SP);
    EXPECT_TRUE(ended().empty());
}

TEST(ShotSweep, ResetsOfTheMirrorsAndTheShots) {
    setup({MIRROR_RESET, SHOTS_CLEAR});
    set_w(0x900A10, 0x1000);
    set_w(0x900A00, 0);
    for (int f : {80, 90, 92, 94, 96}) {
        set_w(mir(0x1000, f), 0x7777);
        set_w(mir(0x1100, f), 0x7777);
    }
    // Covers 256 shots, 0x2000 bytes, and not just the cabinet's own eight, since the clear runs
    // over the whole table.
    for (uint32_t a = 0x105800; a < 0x107800; a += 32) {
        set_w(a + 0, 1);
        set_w(a + 6, 1);
        set_w(a + 8, 1);
        set_w(a + 10, 1);
    }
    // Only MIRROR_RESET is started, yet the shots are checked below as well, because it clears
    // them on its way.
    hx_run_returning(qvm_rt, MIRROR_RESET, SP);
    EXPECT_EQ(w(mir(0x1000, 80)), 0x1000);
    for (int f : {90, 92, 94}) EXPECT_EQ(w(mir(0x1000, f)), 0) << f;
    EXPECT_EQ(w(mir(0x1000, 96)), 0x7777);
    EXPECT_EQ(w(mir(0x1100, 90)), 0x7777) << "a count word of 0: one record";
    // The words are unsigned, so they cannot cancel out, and a zero sum means that all of them are
    // zero.
    uint32_t left = 0;
    for (uint32_t a = 0x105800; a < 0x107800; a += 32) left += w(a) + w(a + 6) + w(a + 8);
    EXPECT_EQ(left, 0u);
    // The height at +10 is left alone. A shot is out of flight once +6 is zero.
    EXPECT_EQ(w(0x105800 + 10), 1);
    EXPECT_EQ(qv_a(qvm_cpu, 3), MIRROR);
    EXPECT_EQ(qv_a(qvm_cpu, 4), 0x107800u);
    // The clear of mirror +94 of the records at 0-0x700.
    setup({CLEAR94});
    // Nine records are filled though eight are cleared, so the one at 0x800 shows where the loop
    // stops.
    for (uint32_t o = 0; o <= 0x800; o += 0x100) set_w(mir(o, 94), 5);
    hx_run_returning(qvm_rt, CLEAR94, SP);
    for (uint32_t o = 0; o < 0x800; o += 0x100) EXPECT_EQ(w(mir(o, 94)), 0) << o;
    EXPECT_EQ(w(mir(0x800, 94)), 5);
    EXPECT_TRUE(hx_calls_match({{SHOTS_CLEAR}}));
    EXPECT_EQ(qv_a(qvm_cpu, 2), 0x1080DEu);
}

}  // namespace

}  // namespace shot_sweep_test
