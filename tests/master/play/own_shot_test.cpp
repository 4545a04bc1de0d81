// Own shot collision: one own shot (A4 = 0x103A00, D4 = 0 or 32) against
// records with synthetic distance and size tables; the callees of other
// routines stubbed unless the test is about them.
#include "tests/master/play/hits_fixture.h"

namespace own_shot_test {

namespace {

using namespace hf;

// Runs the own-shot routines one entry at a time and compares work RAM, registers and recorded
// calls with what each contact should leave behind. A test passes setup the entry it wants
// executed, lays out a scene, then lets run load A4 and D4 and start that entry. The order
// matters: setup, then scene, then the test's own pokes, because scene writes defaults over some
// of the same words. The shot record links the routines: COLLIDE stores a range class in word +22,
// and DAMAGE reads its range class from there.
constexpr uint32_t COLLIDE = 0x02694E, HITS_OWN = 0x027280, MARKS = 0x0276AA, BURST = 0x0277FA, COUNT = 0x028084,
                   DAMAGE = 0x029DA2, HPUSH = 0x029EA4;
constexpr uint32_t SHOTS = 0x103A00, O = 0x1400;   // the record tested
// The entry address follows from the record offset: (0x1400 - 0x1000) >> 2 is 0x100, and 64 more
// gives 0x103B40 for PUB1. PUB2 is one 32-byte step further, at 0x103B60. Changing O moves both.
constexpr uint32_t PUB1 = SHOTS + ((O - 0x1000) >> 2) + 64, PUB2 = PUB1 + 32;

uint32_t shot(uint32_t d4, int f) { return SHOTS + d4 + uint32_t(f); }

// Distance tables: pass 1 W(d) = d, passes 2 and 3 W(d) = 10 d; size limit
// by kind k = 100 k.
void tables() {
    // 256 words fill each table exactly. The first ends at 0x026C60, where the size limits begin,
    // and the third ends at 0x027280, the entry of HITS_OWN, so a higher count would write into
    // both.
    for (uint16_t i = 0; i < 256; i++) {
        hx_rom_w16(BOARD_MASTER, 0x026A60 + 2 * i, i);
        hx_rom_w16(BOARD_MASTER, 0x026DC4 + 2 * i, uint16_t(10 * i));
        hx_rom_w16(BOARD_MASTER, 0x027080 + 2 * i, uint16_t(10 * i));
    }
    for (uint16_t k = 0; k < 10; k++) hx_rom_w16(BOARD_MASTER, 0x026C60 + 2 * k, uint16_t(100 * k));
}

// One record at O (the stage's only one), this side; the shot at (x, z, h).
void scene(uint32_t d4, int16_t x, int16_t z, int16_t h) {
    tables();
    // The start of the walk and the target at 0x900216 both name O, so the same scene serves
    // normal and single-target mode. A test that needs them apart changes one of them after this
    // call.
    set_w(0x900A10, O);
    set_w(0x900A00, 0);
    set_w(0x900216, O);
    set_w(0x900222, 3);
    set_w(rec(O, 20), 2);
    set_w(rec(O, 80), 3);
    set_w(rec(O, 0), 0x2000);
    set_w(rec(O, 2), 0x3000);
    set_w(rec(O, 8), 0x0100);
    // The size limit depends on the kind in the record at the shot's own offset, not on the
    // target's kind. Giving the two shots different limits makes a mix-up of the records visible.
    set_w(rec(0, 38), 2);    // the first own shot's offset: limit 200
    set_w(rec(32, 38), 3);   // the second's: limit 300
    // Negative offsets rely on the 16-bit wrap: x = -160 stores 0x1F60, which the routine sees as
    // 160 below the record's 0x2000.
    set_w(shot(d4, 0), uint16_t(0x2000 + x));
    set_w(shot(d4, 2), uint16_t(0x3000 + z));
    set_w(shot(d4, 10), uint16_t(0x0100 + h));
    set_b(shot(d4, 6), 1);
    // Any nonzero value would do here; it lets the tests see that the end of the shot clears this
    // word.
    set_w(shot(d4, 14), 0x77);
}
void run(uint32_t entry, uint32_t d4) {
    // Loads A4 and D4 and nothing else. Routines that also expect A2, A3 or D5 need those set by
    // the test before this call.
    qv_set_a(qvm_cpu, 4, SHOTS);
    qv_set_d(qvm_cpu, 4, d4);
    hx_run_returning(qvm_rt, entry, SP);
}

// The offsets are the shot's position minus the record's, so h = -1 means a shot just below the
// base of the target.
struct body_case {
    uint32_t d4;
    int16_t dx, dz, h;
    bool hit;
};

TEST(OwnShot, BodyContactNeedsTheHeightWindowTheAxisLimitsAndATableSumBelowTheSize) {
    // The cases sit on both sides of each limit. Heights 0 to 139 count, and either axis must stay
    // below 160 in size. With limit 200, 100 + 99 = 199 hits and 100 + 100 misses; the second shot
    // has limit 300, so 150 + 149 = 299 hits and 300 misses.
    const body_case cases[] = {
        {0, 0, 0, 0, true},      {0, 0, 0, 139, true},    {0, 0, 0, 140, false},   {0, 0, 0, -1, false},
        {0, 159, 0, 5, true},    {0, -160, 0, 5, false},  {0, 0, -159, 5, true},   {0, 0, 160, 5, false},
        {0, 100, -99, 5, true},  {0, 100, 100, 5, false}, {32, 150, 149, 5, true}, {32, 150, 150, 5, false},
    };
    for (const body_case& k : cases) {
        setup({COLLIDE});
        scene(k.d4, k.dx, k.dz, k.h);
        run(COLLIDE, k.d4);
        EXPECT_EQ(hx_calls_to(DAMAGE), k.hit ? 1 : 0) << k.d4 << " " << k.dx << " " << k.dz << " " << k.h;
        EXPECT_EQ(b(shot(k.d4, 6)), k.hit ? 0 : 1);
        if (k.hit) {
            EXPECT_EQ(w(shot(k.d4, 0)), 0);
            EXPECT_EQ(w(shot(k.d4, 14)), 0);
            EXPECT_EQ(w(0x906D24), 1);
            EXPECT_EQ(w(0x102028), 1);
            EXPECT_EQ(w(0x901C42), 3);
            EXPECT_EQ(w(0x1009D8), O);
            EXPECT_EQ(w(0x1009DA), 60);
            EXPECT_TRUE(hx_calls_match({{MARKS, {{HX_D5, O, HX_W}}}, {COUNT}, {DAMAGE, {{HX_D5, O, HX_W}, {HX_D4, k.d4, HX_W}}}}));
        }
    }
}

TEST(OwnShot, TheRangeClassComesFromTheMirrorsPreviousDistance) {
    // The lower bounds are inclusive: 0x400000 and above gives 32, 0x100000 up to 0x3FFFFF gives
    // 64, and anything smaller gives 96. A larger class therefore means a nearer target.
    for (auto [dist, cls] : std::initializer_list<std::pair<uint32_t, uint16_t>>{
             {0x400000, 32}, {0x3FFFFF, 64}, {0x100000, 64}, {0x0FFFFF, 96}}) {
        setup({COLLIDE});
        scene(0, 0, 0, 0);
        set_l(mir(O, 68), dist);
        // If this longword were used instead of +68, each case would come out as class 32 and the
        // last three would fail.
        set_l(mir(O, 64), 0x7FFFFFFF);   // not the word read
        run(COLLIDE, 0);
        EXPECT_EQ(w(shot(0, 22)), cls) << std::hex << dist;
    }
}

TEST(OwnShot, ARecordLeftBelowZeroHitPointsIsDestroyed) {
    // Zero hit points still count as alive, so the state stays 0x0402; 0xFFFF is -1 and destroys
    // the record. Kind 8 gets state 78, while 9 and 0xFFFF get 64, which a signed "8 or less" test
    // would get wrong for 0xFFFF.
    for (auto [hp, kind, state] : std::initializer_list<std::tuple<uint16_t, uint16_t, uint16_t>>{
             {0, 8, 0x0402}, {0xFFFF, 8, 78}, {0xFFFF, 9, 64}, {0xFFFF, 0xFFFF, 64}}) {
        setup({COLLIDE}, {{DAMAGE, [hp = hp] { set_w(rec(O, 34), hp); }}});
        scene(0, 0, 0, 0);
        set_w(rec(O, 20), 0x0402);   // bit 10: no hit mark, the counter still counts
        set_w(rec(O, 38), kind);
        run(COLLIDE, 0);
        EXPECT_EQ(w(rec(O, 20)), state) << hp << " " << kind;
        EXPECT_TRUE(hx_calls_match({{COUNT}, {DAMAGE}}));
    }
}

TEST(OwnShot, SingleTargetModePublishesABodyHitInsteadOfApplyingIt) {
    for (uint32_t d4 : {0u, 32u}) {
        setup({COLLIDE});
        scene(d4, 0, 0, 0);
        set_w(0x902012, 1);
        set_w(0x900A10, 0x1000);   // the walk would start elsewhere
        set_w(shot(d4, 22), 0x40);
        set_w(0x100872, 0x0001);
        run(COLLIDE, d4);
        // Bit 0 was set beforehand and must survive, so the hit is ORed into the word. The first
        // shot adds 0x40 and the second adds 0xC0.
        EXPECT_EQ(w(0x100872), d4 ? 0x00C1 : 0x0041);
        EXPECT_EQ(hx_calls_to(DAMAGE), 0);
        EXPECT_TRUE(writes(0x1009D8).empty());
        EXPECT_EQ(b(shot(d4, 6)), 0) << "the own shot still ends";
    }
}

struct pub_case {
    int pass;            // 2: words +24/+26, 3: +48/+50
    uint32_t d4;
    int16_t dx, dz;
    bool hit;
};

TEST(OwnShot, PublishedShotsAreHitOnlyAfterNoBodyContactAndEndTheirEntry) {
    // Here the limit does not depend on the shooter's kind. With 10 d per axis, 100 and 59 sum to
    // 1590 and hit, while 100 and 60 sum to 1600 and miss. 80 and 79 against 80 and 80 shows the
    // same edge in pass 3, and 160 on one axis misses as well.
    const pub_case cases[] = {
        {2, 0, 100, 59, true},  {2, 0, 100, 60, false}, {2, 32, -159, 0, true}, {2, 0, 160, 0, false},
        {3, 0, 0, 159, true},   {3, 32, 80, 80, false}, {3, 32, 80, 79, true},
    };
    for (const pub_case& k : cases) {
        setup({COLLIDE});
        scene(k.d4, 0, 0, 500);   // no body contact: too high
        int f = k.pass == 2 ? 24 : 48;
        // The published shot is moved by minus dx, so that own shot minus published shot gives dx,
        // the same sign convention as in the body cases.
        set_w(rec(O, f), uint16_t(0x2000 - k.dx));
        set_w(rec(O, f + 2), uint16_t(0x3000 - k.dz));
        uint32_t pub = k.pass == 2 ? PUB1 : PUB2;
        set_w(pub + 0, 0x1111);
        set_w(pub + 6, 0x2222);
        set_w(pub + 14, 0x3333);
        run(COLLIDE, k.d4);
        EXPECT_EQ(hx_calls_to(BURST), k.hit ? 1 : 0) << k.pass << " " << k.dx << " " << k.dz;
        EXPECT_EQ(b(shot(k.d4, 6)), 1) << "the own shot flies on";
        // The own shot stays live after such a hit; byte +18 set to 0xFF is what the contact
        // leaves in its record.
        EXPECT_EQ(b(shot(k.d4, 18)), k.hit ? 0xFF : 0);
        EXPECT_EQ(w(pub + 0), k.hit ? 0 : 0x1111);
        EXPECT_EQ(w(pub + 6), k.hit ? 0 : 0x2222);
        EXPECT_EQ(w(pub + 14), k.hit ? 0 : 0x3333);
        EXPECT_EQ(w(0x102058), k.hit ? 1 : 0);
        // Just the first published shot, pass 2, raises a flag, and each own shot has its own word
        // for it. A pass 3 hit must leave both words at zero.
        bool flag = k.hit && k.pass == 2;
        EXPECT_EQ(w(0x906D2E), flag && k.d4 == 0 ? 1 : 0);
        EXPECT_EQ(w(0x906D32), flag && k.d4 == 32 ? 1 : 0);
    }
    // A published shot with x = 0 is no shot, whatever its z; a body contact
    // comes first.
    setup({COLLIDE});
    scene(0, 0, 0, 500);
    set_w(rec(O, 24), 0);
    set_w(rec(O, 26), 0x3000);
    run(COLLIDE, 0);
    EXPECT_TRUE(hx_calls.empty());
    setup({COLLIDE});
    scene(0, 0, 0, 0);
    // This published shot lies exactly on the own shot and would be hit if pass 2 ran, so the
    // absence of a BURST call shows that the body contact ended the search.
    set_w(rec(O, 24), 0x2000);
    set_w(rec(O, 26), 0x3000);
    run(COLLIDE, 0);
    EXPECT_EQ(hx_calls_to(BURST), 0);
}

TEST(OwnShot, SingleTargetPublishedShotHitsSetTheirBit) {
    for (int pass : {2, 3}) {
        setup({COLLIDE});
        scene(32, 0, 0, 500);
        set_w(0x902012, 1);
        set_w(rec(O, pass == 2 ? 24 : 48), 0x2000);
        set_w(rec(O, pass == 2 ? 26 : 50), 0x3000);
        set_w(PUB1, 0x1111);
        run(COLLIDE, 32);
        EXPECT_EQ(w(0x100872), 0x10) << pass;
        // In this mode the second own shot raises 0x906D2E, whereas in normal mode it raises
        // 0x906D32. Pass 3 raises neither.
        EXPECT_EQ(w(0x906D2E), pass == 2 ? 1 : 0);
        EXPECT_EQ(w(PUB1), 0x1111) << "no entry ended in single-target mode";
    }
}

TEST(OwnShot, HitsOwnEndsTheShotOnBitFourOfTheTargetInSingleTargetMode) {
    // 0xFFEF has every bit set except bit 4, so it shows that the other bits do not end the shot.
    // In mode 0 bit 4 is ignored.
    for (auto [mode, bits, ends] : std::initializer_list<std::tuple<uint16_t, uint16_t, bool>>{
             {0, 0x10, false}, {1, 0xFFEF, false}, {1, 0x10, true}}) {
        setup({HITS_OWN});
        set_w(0x902012, mode);
        set_w(0x900216, O);
        set_w(rec(O, 22), bits);
        set_b(shot(32, 6), 1);
        set_w(shot(32, 0), 0x1234);
        set_w(shot(32, 14), 0x55);
        qv_set_a(qvm_cpu, 4, SHOTS);
        qv_set_d(qvm_cpu, 4, 32u);
        hx_result r = hx_run_returning(qvm_rt, HITS_OWN, SP);
        // Mode 0: 3 units; bit 4 clear: 7; the end of the shot: 13 and the stub's.
        EXPECT_EQ(r.insns, !mode ? 3 : ends ? 14 : 7);
        EXPECT_EQ(hx_calls_to(BURST), ends ? 1 : 0);
        EXPECT_EQ(b(shot(32, 6)), ends ? 0 : 1);
        EXPECT_EQ(w(shot(32, 0)), ends ? 0 : 0x1234);
        EXPECT_EQ(w(shot(32, 14)), ends ? 0 : 0x55);
        EXPECT_EQ(w(0x901C44), ends ? 3 : 0);
    }
}

TEST(OwnShot, HitMarksTakeAFreeEffectAndAFreeMarkerEachOnTheirOwn) {
    // effects busy (bit 0, bit 1), markers busy (bits 0-3), expected effect, marker
    struct mark_case {
        int fx_busy, mk_busy;
        int fx, mk;   // the entry used, -1 none
    };
    // The searches are independent and take the lowest free entry. Busy mask 0xB is binary 1011,
    // so marker 2 is the free one even though both effects are taken; with 0xF no marker is
    // written, yet effect 0 still is.
    const mark_case cases[] = {{0, 0, 0, 0}, {1, 0, 1, 0}, {3, 0xB, -1, 2}, {0, 0xF, 0, -1}};
    for (const mark_case& k : cases) {
        setup({MARKS});
        // The busy value 9 differs from the fresh timers 150 and 46, so an overwritten busy entry
        // would show.
        for (int i = 0; i < 2; i++) set_w(0x103800 + 16 * uint32_t(i) + 6, (k.fx_busy >> i) & 1 ? 9 : 0);
        for (int i = 0; i < 4; i++) set_w(0x900F00 + 8 * uint32_t(i) + 2, (k.mk_busy >> i) & 1 ? 9 : 0);
        set_w(rec(O, 0), 0x0A00);
        set_w(rec(O, 2), 0x0B00);
        set_w(rec(O, 8), 0x0C00);
        qv_set_a(qvm_cpu, 2, REC);
        qv_set_d(qvm_cpu, 5, O);
        hx_run_returning(qvm_rt, MARKS, SP);
        for (int i = 0; i < 2; i++) {
            uint32_t e = 0x103800 + 16 * uint32_t(i);
            bool used = i == k.fx;
            EXPECT_EQ(w(e + 6), used ? 150 : ((k.fx_busy >> i) & 1 ? 9 : 0)) << k.fx_busy;
            EXPECT_EQ(w(e + 0), used ? 0x0A00 : 0);
            // The effect keeps its height in the middle: record words +0, +2 and +8 land at +0, +4
            // and +2.
            EXPECT_EQ(w(e + 2), used ? 0x0C00 : 0);
            EXPECT_EQ(w(e + 4), used ? 0x0B00 : 0);
        }
        for (int i = 0; i < 4; i++) {
            uint32_t m = 0x900F00 + 8 * uint32_t(i);
            bool used = i == k.mk;
            EXPECT_EQ(w(m + 0), used ? O : 0) << k.mk_busy;
            EXPECT_EQ(w(m + 2), used ? 46 : ((k.mk_busy >> i) & 1 ? 9 : 0));
        }
    }
    // Single-target mode: the slave's hit mark from the ROM word after the table's first.
    setup({MARKS});
    // Two different words show which one is read: 0x0022 must arrive, not 0x0011. BURST, by
    // contrast, takes the first word, at 0x027732.
    hx_rom_w16(BOARD_MASTER, 0x027732, 0x0011);
    hx_rom_w16(BOARD_MASTER, 0x027734, 0x0022);
    set_w(0x902012, 1);
    qv_set_a(qvm_cpu, 2, REC);
    qv_set_d(qvm_cpu, 5, O);
    hx_run_returning(qvm_rt, MARKS, SP);
    EXPECT_EQ(w(0x900E08), 1);
    EXPECT_EQ(w(0x900E06), 0x0022);
    EXPECT_EQ(w(0x900F00), 0) << "no slave marker";
    EXPECT_EQ(w(0x103806), 150) << "the effect entry still";
}

TEST(OwnShot, BurstFillsEightEntriesAndTheSlavesBurstPoint) {
    setup({BURST});
    hx_rom_w16(BOARD_MASTER, 0x027732, 0x0040);
    set_w(shot(32, 0), 0x1111);
    set_w(shot(32, 2), 0x2222);
    set_w(shot(32, 10), 0x3333);
    // The fill pattern covers eight entries of 16 bytes and makes words that BURST leaves alone
    // recognisable.
    for (uint32_t a = 0x104C00; a < 0x104C80; a += 2) set_w(a, 0xEEEE);
    run(BURST, 32);
    for (uint32_t e = 0x104C00; e < 0x104C80; e += 16) {
        EXPECT_EQ(w(e + 0), 256);
        EXPECT_EQ(w(e + 2), 0x1111);
        EXPECT_EQ(w(e + 4), 0x3333);
        EXPECT_EQ(w(e + 6), 0x2222);
        EXPECT_EQ(w(e + 8), 0xEEEE) << "bytes +8 to +15 untouched";
    }
    EXPECT_EQ(w(0x900E10), 0x1111);
    EXPECT_EQ(w(0x900E12), 0x3333);
    EXPECT_EQ(w(0x900E14), 0x2222);
    EXPECT_EQ(w(0x900E16), 0x0040);
    EXPECT_EQ(w(0x900E18), 0);
    EXPECT_EQ(qv_a(qvm_cpu, 5), 0x104C00u);
    EXPECT_EQ(qv_a(qvm_cpu, 0), 0x027732u);
    EXPECT_EQ(qv_d<uint16_t>(qvm_cpu, 0), 0);
    // A dbf loop ends when the low word of its counter passes zero, so D1 is left at 0xFFFF.
    EXPECT_EQ(qv_d<uint16_t>(qvm_cpu, 1), 0xFFFF);
}

TEST(OwnShot, CounterStopsWhileTheResultIndexIsNegative) {
    setup({COUNT});
    set_w(0x1009B0, 0xFFFF);
    EXPECT_EQ(hx_run_returning(qvm_rt, COUNT, SP).insns, 5);
    EXPECT_EQ(w(0x1009B0), 0) << "wraps";
    EXPECT_EQ(qv_a(qvm_cpu, 0), 0x906800u);
    set_w(0x906900, 0x8000);
    // A0 is cleared first because the counting path leaves 0x906800 in it; finding zero afterwards
    // shows that the negative index ended the routine before that load.
    qv_set_a(qvm_cpu, 0, 0u);
    EXPECT_EQ(hx_run_returning(qvm_rt, COUNT, SP).insns, 3);
    EXPECT_EQ(w(0x1009B0), 0);
    EXPECT_EQ(qv_a(qvm_cpu, 0), 0u);
}

// Inputs of one damage calculation: rel_angle is the shot's direction minus the record's heading,
// cls is the range class from word +22, and damage is the expected loss of hit points.
struct damage_case {
    uint16_t kind, hp, rel_angle, cls;
    uint16_t damage;
};

TEST(OwnShot, DamageFromKindRowHitPointColumnAndBothFactors) {
    // Row table words 0x100 * kind + column; direction factors 0x8000 + 0x100 k
    // (sector 3 zero); range factors 0x4000 (32), 0 (64), 0xC000 (96).
    auto prep = [] {
        // A row is 16 bytes, and col is a byte offset, hence the steps of two. Each word encodes
        // its own place: kind 2, column 14 holds 0x21E, so a wrong row or column changes the
        // result.
        for (uint16_t k = 0; k < 8; k++)
            for (uint16_t col = 0; col < 16; col += 2) hx_rom_w16(BOARD_MASTER, 0x024CD4 + 16 * k + col, uint16_t(0x100 * k + 0x10 + col));
        // Sixteen words end at 0x029E9C, where the range factors begin. The offsets used there are
        // the class divided by 16: class 32 reads +2 and class 96 reads +6.
        for (uint16_t s = 0; s < 16; s++) hx_rom_w16(BOARD_MASTER, 0x029E7C + 2 * s, s == 3 ? 0 : uint16_t(0x8000 + 0x100 * s));
        hx_rom_w16(BOARD_MASTER, 0x029E9C + 2, 0x4000);
        hx_rom_w16(BOARD_MASTER, 0x029E9C + 6, 0xC000);
    };
    // A factor is a 16-bit fraction with the low bits cut off. For the second case 0x210 times
    // 0x8000 gives 0x108, and that times 0x4000 gives 0x42.
    auto sc = [](uint32_t v, uint32_t f) { return uint16_t((v * f) >> 16); };
    // A zero factor means no scaling, not zero damage: the third case keeps its direction result
    // of 302, and the fourth skips direction and loses three quarters of 528, which is 396. The
    // angles 0x77FF and 0xA800 lie at sector edges, in line with sectors 0x1000 wide centred on
    // 0x8000 + 0x1000 s.
    const damage_case cases[] = {
        {7, 0x0100, 0x8000, 32, 0x500},                          // kind 7 and above: fixed, no factors
        {2, 0x1000, 0x8000, 32, sc(sc(0x210, 0x8000), 0x4000)},  // column 0, sector 0
        {2, 0x0200, 0x77FF, 64, sc(0x21E, 0x8F00)},              // column 14, sector 15, range factor 0
        {2, 0x9000, 0xA800, 96, sc(0x210, 0xC000)},              // v negative: column 0; sector 3 zero
    };
    for (const damage_case& k : cases) {
        setup({DAMAGE});
        prep();
        set_w(0x101C62, 0x77);
        set_w(rec(O, 38), k.kind);
        set_w(rec(O, 34), k.hp);
        set_w(rec(O, 10), 0x1000);
        set_w(shot(0, 4), uint16_t(0x1000 + k.rel_angle));
        set_w(shot(0, 22), k.cls);
        qv_set_a(qvm_cpu, 2, REC);
        qv_set_a(qvm_cpu, 3, MIRROR);
        qv_set_d(qvm_cpu, 5, O);
        run(DAMAGE, 0);
        // The subtraction is cut to 16 bits because damage can exceed the hit points: 0x0100 minus
        // 0x500 is stored as 0xFC00, and the difference still comes out as 0x500.
        EXPECT_EQ(uint16_t(k.hp - w(rec(O, 34))), k.damage) << k.kind << " " << std::hex << k.hp;
        EXPECT_EQ(w(mir(O, -18)), 0x77);
        EXPECT_TRUE(hx_calls_match({{HPUSH, {{HX_D5, O, HX_W}}}}));
    }
}

TEST(OwnShot, PushAlongTheShotsDirection) {
    setup({HPUSH}, {{LOOKUP, lookup_unit}});
    set_w(shot(0, 4), 0x2000);
    qv_set_a(qvm_cpu, 2, REC);
    qv_set_d(qvm_cpu, 5, O);
    run(HPUSH, 0);
    uint32_t u = unit(0x2000);
    EXPECT_EQ(w(rec(O, 86)), uint16_t(int16_t(u) >> 3));
    // The shift comes before the sign change, and the order affects rounding: for 9, -(9 >> 3) is
    // -1, but (-9) >> 3 would be -2.
    EXPECT_EQ(w(rec(O, 84)), uint16_t(-(int16_t(u >> 16) >> 3)));
    EXPECT_TRUE(hx_calls_match({{LOOKUP, {{HX_D0, 0x2000, HX_W}}}}));
}

}  // namespace

}  // namespace own_shot_test
