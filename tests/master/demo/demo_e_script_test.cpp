// Demo block E's script operations: entered as the script walker enters them
// (A0 at a table entry), the easing and fixed turns of the own heading, the
// placements, steps, turns and orbits of the two demo records.
#include "tests/master/demo/demo_bce_fixture.h"

namespace demo_e_script_test {

namespace {

using namespace demo_bce_t;

constexpr uint32_t REC1 = 0x905000, REC2 = 0x905100;   // offset word 0x1000
constexpr uint32_t HEADING = 0x100106, SPEED = 0x10D3B2;
constexpr uint32_t ENTRY_IN_TABLE = 0x03E0D2;          // an 8-byte entry of a script table

enum : uint32_t {
    PLACE_1 = 0x03E32C, STEP_64 = 0x03E362, PLACE_2 = 0x03E39C, STEP_56 = 0x03E3D2, SLOWING = 0x03E414,
    TURN = 0x03E458, PLACE_3 = 0x03E470, ORBIT_1 = 0x03E4AE, ORBIT_2 = 0x03E50C, VEER_PLUS = 0x03E56E,
    STEP4_48 = 0x03E5AE, VEER_MINUS = 0x03E5E8, PLACE2_1 = 0x03E628, STEP2_4_64 = 0x03E66A, SPIN = 0x03E6A8,
    STEP2_4_TURN = 0x03E6F8, PLACE2_2 = 0x03E73C, ORBIT2 = 0x03E77E, VEER2 = 0x03E7E0, STEP2_48 = 0x03E824,
    PLACE2_3 = 0x03E862, STEP2_40 = 0x03E89C, SCENE_SETUP = 0x03E8DA, SCENE_STEP = 0x03E8EE,
    EASE_SLOW = 0x03E902, EASE_FAST = 0x03E940, FACE_REC2 = 0x03E97E, TURN_320 = 0x03E9B4,
    TURN_512 = 0x03E9C2, FACE_REC1 = 0x03E9D0,
};

class DemoEScript : public DemoBce {
public:
    void SetUp() override {
        DemoBce::SetUp();
        set_w(FIRST_OFFSET, 0x1000);
    }
    // Runs an operation as the walker calls it.
    static hx_result op(uint32_t entry) {
        hx_fill_registers(qvm_cpu);
        qv_set_a(qvm_cpu, 0, ENTRY_IN_TABLE);
        return run(entry);
    }
};

// jsr (a0) -- every operation keeps A0 and A7 for the walker
TEST_F(DemoEScript, EveryOperationKeepsTheWalkersA0) {
    for (uint32_t i = 0; i < master_demo_e_script_fns_n; ++i) {
        const qv_fn_desc& f = master_demo_e_script_fns[i];
        hx_result r = op(f.entry);
        EXPECT_TRUE(r.balanced) << f.name;
        EXPECT_EQ(qv_a(qvm_cpu, 0), ENTRY_IN_TABLE) << f.name;
        EXPECT_EQ(qv_a(qvm_cpu, 7), SP) << f.name;
        // one stub unit per call besides the routine's own instructions
        EXPECT_GE(r.insns, int64_t(f.insns)) << f.name;
        hx_expect_kept(qvm_cpu, 0xE0, 0x7A);
    }
}

// muls.w #<k>,d0 -- the heading eases towards the first record's bearing by the high word of d * k
TEST_F(DemoEScript, EasingRoundsTheTurnDown) {
    struct tc { uint32_t entry; int k; };
    for (tc t : {tc{EASE_SLOW, 4096}, tc{EASE_FAST, 10922}}) {
        for (int d : {16, 15, 7, 6, -1, -16, -32768}) {
            fresh();
            set_w(FIRST_OFFSET, 0x1000);
            const uint16_t heading = 0x1234;
            set_w(HEADING, heading);
            set_w(0x100100, 0x2000);
            set_w(0x100102, 0x3000);
            set_w(REC1 + 0, 0x2010);
            set_w(REC1 + 2, 0x2FF0);
            atan2_model() = [d = d, h = heading](int16_t, int16_t) { return uint16_t(h + d); };
            hx_result r = op(t.entry);
            const int turn = (d * t.k) >> 16;
            EXPECT_EQ(w(HEADING), uint16_t(heading + turn)) << std::hex << t.entry << std::dec << " d " << d;
            EXPECT_TRUE(hx_calls_match({{ATAN2, {{HX_D0, 0x0010, HX_W}, {HX_D1, 0xFFF0, HX_W}}}}));
            EXPECT_EQ(r.insns, 14 + 1);
            EXPECT_EQ(written(), std::set<uint32_t>{HEADING});
        }
    }
}

// addi.w #<turn>,$100106 -- the fixed turns wrap
TEST_F(DemoEScript, FixedTurnsWrap) {
    struct tc { uint32_t entry; uint16_t want; };
    for (tc t : {tc{TURN_320, 0x0040}, tc{TURN_512, 0x0100}}) {
        set_w(HEADING, 0xFF00);
        hx_result r = op(t.entry);
        EXPECT_EQ(w(HEADING), t.want);
        EXPECT_EQ(r.insns, 4);
    }
}

// addi.w #$100,d4 -- facing the second record reads the offset word + 0x100, whatever the count says
TEST_F(DemoEScript, FacingReadsTheRecordsOwnOffset) {
    struct tc { uint32_t entry; uint32_t rec; };
    for (tc t : {tc{FACE_REC1, REC1}, tc{FACE_REC2, REC2}}) {
        fresh();
        set_w(FIRST_OFFSET, 0x1000);
        set_w(0x900A00, 0);
        set_w(0x100100, 0x4000);
        set_w(0x100102, 0x5000);
        set_w(REC1, 0x4100);
        set_w(REC1 + 2, 0x4F00);
        set_w(REC2, 0x3F80);
        set_w(REC2 + 2, 0x5040);
        atan2_model() = [](int16_t x, int16_t z) { return uint16_t(x * 3 + z); };
        op(t.entry);
        const int16_t dx = int16_t(w(t.rec) - 0x4000), dz = int16_t(w(t.rec + 2) - 0x5000);
        EXPECT_EQ(w(HEADING), uint16_t(dx * 3 + dz)) << std::hex << t.entry;
        EXPECT_EQ(qv_a(qvm_cpu, 2), RECORDS);
        EXPECT_EQ(qv_d<uint16_t>(qvm_cpu, 4), uint16_t(t.rec - RECORDS));
    }
}

// move.w #<mode>,$1016A0 -- the scene operations set the mode before running the scene records
TEST_F(DemoEScript, SceneOperationsSetTheModeFirst) {
    std::vector<uint16_t> seen;
    scene_hook() = [&seen] { seen.push_back(w(0x1016A0)); };
    set_w(0x1016A0, 7);
    op(SCENE_SETUP);
    op(SCENE_STEP);
    scene_hook() = {};
    EXPECT_EQ(seen, (std::vector<uint16_t>{0, 1}));
}

// move.w #<x>,0(a2,d4.w) -- placements store x, height, z, heading, +4, kind, then their work word
TEST_F(DemoEScript, PlacementsStoreInOrder) {
    struct tc {
        uint32_t entry, rec;
        uint16_t x, z, heading, angle4, kind;
        uint32_t word;
        uint16_t value;
    };
    for (tc t : {tc{PLACE_1, REC1, 0x3B00, 0x8000, 0x1C70, 0x1C70, 0, 0, 0},
                 tc{PLACE_2, REC1, 0x3C00, 0x7CD8, 0x2110, 0x2110, 5, 0, 0},
                 tc{PLACE_3, REC1, 0x3D90, 0x7A00, 0, 0, 4, 0x10D3AE, 0xC000},
                 tc{PLACE2_1, REC2, 0x4200, 0x7D00, 0xD550, 0xD550, 1, 0x10D3B0, 0},
                 tc{PLACE2_2, REC2, 0x3F00, 0x7B80, 0x8000, 0, 3, 0x10D3B0, 0x8000},
                 tc{PLACE2_3, REC2, 0x4100, 0x7700, 0x9100, 0x9100, 2, 0, 0}}) {
        fresh();
        set_w(FIRST_OFFSET, 0x1000);
        set_w(0x10D3B0, 0x5555);
        hx_fill_registers(qvm_cpu);
        const uint32_t d0 = qv_d(qvm_cpu, 0);
        op(t.entry);
        std::vector<std::pair<uint32_t, uint32_t>> got, want = {
            {t.rec + 0, t.x}, {t.rec + 8, 0}, {t.rec + 2, t.z}, {t.rec + 10, t.heading}, {t.rec + 4, t.angle4},
            {t.rec + 38, t.kind}};
        if (t.word) want.push_back({t.word, t.value});
        for (const hx_write_rec& wr : hx_writes) {
            if (wr.addr < SP - 16 || wr.addr >= SP) got.push_back({wr.addr, wr.value});
        }
        EXPECT_EQ(got, want) << std::hex << t.entry;
        EXPECT_EQ(qv_d(qvm_cpu, 0), d0);
    }
}

// muls.w #64,d0 -- a step adds the high word of sine x factor (rounded down) and subtracts that of cosine
TEST_F(DemoEScript, StepRounding) {
    struct tc { int16_t sine; int dx; };
    for (tc t : {tc{-1, -1}, tc{1, 0}, tc{0x7FFF, 31}, tc{-32768, -32}}) {
        set_w(REC1 + 0, 0x3000);
        set_w(REC1 + 2, 0x6000);
        set_w(REC1 + 10, 0x0100);
        // the cosine of 0x0100 is the sine of 0x4100: give it the same value
        sine_model() = [s = t.sine](uint16_t) { return s; };
        hx_result r = op(STEP_64);
        EXPECT_EQ(w(REC1 + 0), uint16_t(0x3000 + t.dx)) << t.sine;
        EXPECT_EQ(w(REC1 + 2), uint16_t(0x6000 - t.dx)) << t.sine;
        EXPECT_TRUE(hx_calls_match({{SIN, {{HX_D0, 0x0100, HX_W}}}, {COS, {{HX_D0, 0x0100, HX_W}}}}));
        EXPECT_EQ(r.insns, 15 + 2);
        hx_calls.clear();
    }
}

// muls.w #768,d0 -- orbit extremes around x 0x3F00, z 0x7A00
TEST_F(DemoEScript, OrbitExtremes) {
    struct tc { int16_t s; uint16_t x, z; };
    for (tc t : {tc{0x7FFF, 0x3F00 + 383, 0x7A00 - 383}, tc{-32768, 0x3F00 - 384, 0x7B80}}) {
        sine_model() = [s = t.s](uint16_t) { return s; };
        set_w(0x10D3AE, 0);
        op(ORBIT_2);
        EXPECT_EQ(w(REC1 + 0), t.x);
        EXPECT_EQ(w(REC1 + 2), t.z);
        EXPECT_EQ(w(REC1 + 10), 0x4200);
        EXPECT_EQ(w(REC1 + 4), 0x4200);
        EXPECT_EQ(w(0x10D3AE), 0x200);
    }
}

// addi.w #$4000,d0 -- the first orbit frame overwrites the placed heading
TEST_F(DemoEScript, FirstOrbitFrameOverwritesThePlacedHeading) {
    struct tc { uint32_t place, orbit, rec; uint16_t placed, orbiting; };
    for (tc t : {tc{PLACE2_2, ORBIT2, REC2, 0x8000, 0xC200}, tc{PLACE_3, ORBIT_1, REC1, 0, 0x0240}}) {
        op(t.place);
        EXPECT_EQ(w(t.rec + 10), t.placed);
        op(t.orbit);
        EXPECT_EQ(w(t.rec + 10), t.orbiting);
        // the orbit writes only x, z and the heading (and its angle word)
        EXPECT_EQ(w(t.rec + 4), 0);
    }
}

// subq.w #4,$10D3B2 -- the slowing step uses 56, 52, ... 0, then goes backwards without bound
TEST_F(DemoEScript, SlowingFactorRunsBelowZero) {
    // sine -32768 makes the step exactly -factor / 2
    sine_model() = [](uint16_t) { return int16_t(-32768); };
    set_w(REC1, 0x4000);
    op(STEP_56);
    EXPECT_EQ(w(SPEED), 56);
    EXPECT_EQ(w(REC1), 0x4000 - 28);
    int x = 0x4000 - 28;
    for (int frame = 1; frame <= 18; ++frame) {
        const int factor = 56 - 4 * (frame - 1);
        EXPECT_EQ(int16_t(w(SPEED)), factor);
        op(SLOWING);
        x -= factor / 2;
        EXPECT_EQ(w(REC1), uint16_t(x)) << "frame " << frame;
        if (frame == 15) {
            EXPECT_EQ(factor, 0);
        }
    }
    EXPECT_EQ(int16_t(w(SPEED)), 56 - 4 * 18);
}

// add.w d0,10(a2,d4.w) -- the spinning step turns by 0x80 k in its k-th frame
TEST_F(DemoEScript, SpinStepsGrow) {
    op(PLACE2_1);
    uint16_t heading = 0xD550;
    for (int k = 1; k <= 5; ++k) {
        op(SPIN);
        heading = uint16_t(heading + 0x80 * k);
        EXPECT_EQ(w(REC2 + 10), heading) << k;
    }
}

// addi.w/subi.w #<v>,<field>(a2,d4.w) -- the turns before or after a step, on the right field
TEST_F(DemoEScript, TurnsOfTheFields) {
    sine_model() = [](uint16_t) { return int16_t(0); };
    struct tc { uint32_t entry, rec; int field; uint16_t from, to; };
    for (tc t : {tc{TURN, REC1, 10, 0xFE00, 0}, tc{VEER_PLUS, REC1, 4, 0x1000, 0x1A00},
                 tc{VEER_MINUS, REC1, 4, 0x0100, 0xFF80}, tc{STEP2_4_TURN, REC2, 10, 0x7C00, 0x8400},
                 tc{VEER2, REC2, 10, 0x0000, 0x0800}}) {
        set_w(t.rec + t.field, t.from);
        op(t.entry);
        EXPECT_EQ(w(t.rec + t.field), t.to) << std::hex << t.entry;
    }
    // subi.w, not addi.w of the negated word: X is the borrow (seen by the sine call; the move clears C)
    for (uint16_t from : {uint16_t(0x0100), uint16_t(0x0200)}) {
        set_w(REC1 + 4, from);
        hx_calls.clear();
        op(VEER_MINUS);
        ASSERT_FALSE(hx_calls.empty());
        EXPECT_EQ(hx_calls[0].ccr & 0x10, from == 0x0100 ? 0x10 : 0x00) << std::hex << from;
    }
}

// move.w <field>(a2,d4.w),d0 -- the steps read the angle field their row names
TEST_F(DemoEScript, StepsFollowTheirField) {
    sine_model() = [](uint16_t a) { return a == 0x4000 ? int16_t(0x7FFF) : int16_t(0); };
    struct tc { uint32_t entry, rec; int field, factor; };
    for (tc t : {tc{STEP4_48, REC1, 4, 48}, tc{STEP2_4_64, REC2, 4, 64}, tc{STEP2_48, REC2, 10, 48},
                 tc{STEP2_40, REC2, 10, 40}}) {
        set_w(t.rec + 0, 0x1000);
        set_w(t.rec + 2, 0x2000);
        set_w(t.rec + 4, 0);
        set_w(t.rec + 10, 0);
        set_w(t.rec + t.field, 0x4000);
        op(t.entry);
        EXPECT_EQ(w(t.rec + 0), uint16_t(0x1000 + ((0x7FFF * t.factor) >> 16))) << std::hex << t.entry;
        EXPECT_EQ(w(t.rec + 2), 0x2000) << std::hex << t.entry;
    }
}

}  // namespace

}  // namespace demo_e_script_test
