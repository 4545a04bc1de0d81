// The vehicle shot outputs of both slots and their particles: the model and
// the start frame, the own record against another, the view and range limits,
// and the particles' flight, landing, settling, end marker and life.
#include "dsp/wide.h"
#include "tests/master/display/display_fixture.h"
#include "tests/master/display/room_kit.h"

extern const qv_fn_desc master_vehicle_shots_fns[];
extern const uint32_t master_vehicle_shots_fns_n;

namespace vehicle_shots_test {

namespace {

using namespace dt;

constexpr uint32_t LOOKUP_LONG = 0x02A220, ATAN2 = 0x02A0B4, RANDOM = 0x032F0C;
constexpr uint32_t RECS = 0x904000, LIST = 0x106000;
constexpr uint16_t CAM_X = 0x4000, CAM_Z = 0x5000, CAM_Y = 100, HEADING = 0x1111;

uint32_t rot(uint16_t angle) { return 0xA5000000u | angle; }
uint16_t g_rand;      // high word of the next seed
uint16_t g_bearing;   // the point's bearing from the camera less the camera heading
uint8_t b(uint32_t a) { return uint8_t(hx_peek(BOARD_MASTER, a, 1)); }

struct group {
    uint32_t shot, start, run, offset, own, fx, parts, flight, landing, landed, res;
};
const group A{0x02CF26, 0x02D082, 0x02D126, 0x02DB30, 0x103A00, 24, 0x104700, 0x02D290, 0x02D6A0, 0x10D2BA, 0x10D2BC};
const group B{0x02DFC0, 0x02E11C, 0x02E1C0, 0x02EBCA, 0x103A20, 48, 0x104780, 0x02E32A, 0x02E73A, 0x10D2D0, 0x10D2D2};

class VehicleShots : public Display {
protected:
    void SetUp() override {
        Display::SetUp();
        ASSERT_TRUE(hx_register(qvm_rt, master_vehicle_shots_fns, master_vehicle_shots_fns_n));
        hx_stub(qvm_rt, ATAN2, [] { qv_set_d(qvm_cpu, 0, uint32_t(uint16_t(HEADING + g_bearing))); });
        hx_stub(qvm_rt, LOOKUP_LONG, [] { qv_set_d(qvm_cpu, 0, rot(qv_d<uint16_t>(qvm_cpu, 0))); });
        hx_stub(qvm_rt, RANDOM, [] {
            set_w(0x100880, g_rand);
            g_rand = uint16_t(g_rand + 0x1357);
        });
        // The heading offsets: the distance (column word + record +26) along x.
        for (const group* g : {&A, &B}) {
            uint32_t res = g->res;
            hx_stub(qvm_rt, g->offset, [res] {
                set_w(res, uint16_t(w(qv_a(qvm_cpu, 5)) + w(qv_a(qvm_cpu, 1) + 26)));
                set_w(res + 2, 0);
            });
        }
        g_rand = 0x0ABC;
        g_bearing = 0;
        set_w(0x100B02, HEADING);
        set_w(0x100B06, CAM_X);
        set_w(0x100B08, CAM_Y);
        set_w(0x100B0A, CAM_Z);
        set_w(0x90020E, 0x0100);
        set_w(0x900222, 9);
        set_w(0x103B1A, 100);
        for (uint16_t off : {0x000, 0x100}) {
            set_w(RECS + off + 20, 2);
            set_w(RECS + off + 80, 9);
        }
    }
    // Runs a shot output as the dispatcher does; the entries appended.
    static int member(const group& g, uint16_t off) {
        qv_set_a(qvm_cpu, 2, RECS);
        qv_set_d(qvm_cpu, 4, uint32_t(off));
        qv_set_a(qvm_cpu, 3, LIST);
        run(g.shot);
        return int(qv_a(qvm_cpu, 3) - LIST) / 26;
    }
    static int particles(const group& g) {
        qv_set_a(qvm_cpu, 3, LIST);
        run(g.run);
        return int(qv_a(qvm_cpu, 3) - LIST) / 26;
    }
    static void own_shot(const group& g, uint16_t x, uint16_t z, uint16_t life) {
        set_w(g.own + 0, x);
        set_w(g.own + 2, z);
        set_w(g.own + 4, 0x0300);   // heading
        set_w(g.own + 10, 40);      // height
        set_w(g.own + 12, 0x0200);  // angle
        set_w(g.own + 14, life);
    }
    static uint32_t part(const group& g, int i) { return g.parts + 32 * i; }
    // A path of n rows: column i distance 10 (row + 1) + i, height offset h.
    static void path(uint32_t table, int n, int16_t h) {
        for (int r = 0; r < n; ++r)
            for (int i = 0; i < 4; ++i) {
                hx_rom_w16(BOARD_MASTER, table + 16 * r + 4 * i, uint16_t(10 * (r + 1) + i));
                hx_rom_w16(BOARD_MASTER, table + 16 * r + 4 * i + 2, uint16_t(h));
            }
    }
};

TEST_F(VehicleShots, TheOwnShotIsModel122InItsFirstFramesAndStartsItsParticlesAt20) {
    struct row {
        uint16_t life_word, life;
        uint16_t model;
        bool starts;
    };
    const row rows[] = {
        {100, 81, 122, false}, {100, 80, 121, true}, {100, 79, 121, false},
        {10, 9, 121, false},   {10, uint16_t(10 - 20), 121, true},   // below 20: wraps
    };
    for (const group* g : {&A, &B}) {
        for (const row& t : rows) {
            SetUp();
            path(g->flight, 4, 5);
            set_w(0x103B1A, t.life_word);
            own_shot(*g, CAM_X + 0x10, CAM_Z - 0x20, t.life);
            int n = member(*g, 0x100);
            EXPECT_EQ(w(LIST + 2), t.model) << t.life;
            EXPECT_EQ(n, t.starts ? 5 : 1) << t.life;   // the particles run in the same call
            std::vector<uint16_t> want = {1, t.model, 0, 0x20, CAM_Y + 40 + 50, 0x40, 0xA500, 0x0200,
                                          0xA500, uint16_t(-0x0300), 0x0000, 0x7FFF, 4};
            EXPECT_EQ(words(LIST, 13), want);
            EXPECT_EQ(w(part(*g, 3)), t.starts ? 1 : 0);
        }
    }
}

// A full bank: the own shot and its four particles over two frames, run as
// the dispatcher does, cut at each place in both banks, writes the entries that
// fit; the particles fly on the same whether their entries are written or not.
TEST_F(VehicleShots, ShotAndParticleEntriesStopAtAFullBankAndTheFlightRunsOn) {
    for (const group* g : {&A, &B}) {
        auto prepare = [this, g] {
            SetUp();
            path(g->flight, 4, 5);
            set_w(0x103B1A, 100);
            own_shot(*g, CAM_X + 0x10, CAM_Z - 0x20, 80);
        };
        auto frame = [g] {
            qv_set_a(qvm_cpu, 2, RECS);
            qv_set_d(qvm_cpu, 4, 0x100u);
            qv_set_a(qvm_cpu, 3, l(LIST_PTR));
            run(g->shot);
            set_w(qv_a(qvm_cpu, 3), 0xFFFF);
            set_l(LIST_PTR, qv_a(qvm_cpu, 3));
        };
        room_kit::check({"vehicle shot and particles", prepare, [frame] { frame(); frame(); },
                         std::vector<uint32_t>(10, 26)});
        // The particles after two frames: with room, and with none at all.
        std::vector<uint16_t> flight[2];
        for (uint32_t at : {room_kit::BANK0, room_kit::LIMITS[1] - 26}) {
            master_list_room::reset();
            prepare();
            set_l(LIST_PTR, at);
            frame();
            frame();
            flight[at != room_kit::BANK0] = words(g->parts, 64);
            if (at != room_kit::BANK0) {
                EXPECT_EQ(l(LIST_PTR), at);
            }
        }
        EXPECT_EQ(flight[0], flight[1]);
        master_list_room::reset();
    }
}

TEST_F(VehicleShots, AnotherRecordIsModel121AndNeverRunsParticles) {
    for (const group* g : {&A, &B}) {
        SetUp();
        uint32_t f = RECS + 0x000 + g->fx;
        set_w(f + 0, CAM_X - 0x10);
        set_w(f + 2, CAM_Z + 0x10);
        set_w(f + 4, 0x0700);   // heading
        set_w(f + 6, 0x0600);   // angle
        set_w(f + 8, 7);        // height
        set_w(g->parts, 1);     // an active particle stays undrawn
        ASSERT_EQ(member(*g, 0x000), 1);
        std::vector<uint16_t> want = {1, 121, 0, uint16_t(-0x20), CAM_Y + 7 + 50, uint16_t(-0x20), 0xA500, 0x0600,
                                      0xA500, uint16_t(-0x0700), 0x0000, 0x7FFF, 4};
        EXPECT_EQ(words(LIST, 13), want);
        EXPECT_EQ(hx_calls_to(RANDOM), 0);
        EXPECT_TRUE(hx_writes_at(LIST + 26).empty());
        // Bit 0 alone, another group, no shot, out of range: nothing.
        set_w(RECS + 20, 1);
        EXPECT_EQ(member(*g, 0x000), 0);
        set_w(RECS + 20, 4);
        set_w(RECS + 80, 8);
        EXPECT_EQ(member(*g, 0x000), 0);
        set_w(RECS + 80, 9);
        set_w(f + 0, uint16_t(CAM_X + 6000));
        set_w(f + 2, uint16_t(CAM_Z + 5999));
        EXPECT_EQ(member(*g, 0x000), 1);   // 23,998
        set_w(f + 2, uint16_t(CAM_Z + 6000));
        EXPECT_EQ(member(*g, 0x000), 0);   // 24,000
        set_w(0x100B06, 0x0010);
        set_w(f + 0, 0xFFF0);
        set_w(f + 2, CAM_Z);
        EXPECT_EQ(member(*g, 0x000), 0);   // 0x1FFC0 doubled, though -32 apart in 16 bits
        set_w(f + 0, 0);
        EXPECT_EQ(member(*g, 0x000), 0);
    }
}

// The view test: the bearing less the camera heading, negated when negative,
// is in view only below 0x2500 (unsigned, strict), on both sides; the own
// record's shot and another record's alike.
TEST_F(VehicleShots, TheShotIsDrawnOnlyWithinTheViewsHalfAngle) {
    struct row {
        uint16_t bearing;
        bool in_view;
    };
    const row rows[] = {{0x0000, true},  {0x24FF, true},  {0x2500, false}, {0xDB01, true},
                        {0xDB00, false}, {0x4000, false}, {0x8000, false}, {0xFFFF, true}};
    wide_set_extra(0);   // the 4:3 picture: the half-angle as it stands
    for (const group* g : {&A, &B}) {
        for (uint16_t off : {uint16_t(0x100), uint16_t(0x000)}) {
            for (const row& t : rows) {
                SCOPED_TRACE(off);
                SCOPED_TRACE(t.bearing);
                SetUp();
                path(g->flight, 4, 5);
                own_shot(*g, CAM_X + 0x10, CAM_Z - 0x20, 81);   // drawn: no particles start
                uint32_t f = RECS + off + g->fx;
                set_w(f + 0, CAM_X - 0x10);
                set_w(f + 2, CAM_Z + 0x10);
                g_bearing = t.bearing;
                EXPECT_EQ(member(*g, off), t.in_view ? 1 : 0);
                EXPECT_EQ(hx_calls_to(ATAN2), 1);
            }
        }
    }
}

TEST_F(VehicleShots, ParticlesRunWithoutAShotButStartOnlyWithADrawnOne) {
    for (const group* g : {&A, &B}) {
        SetUp();
        path(g->flight, 4, 5);
        own_shot(*g, 0, CAM_Z, 80);   // no shot: not started
        set_w(part(*g, 1), 1);
        set_w(part(*g, 1) + 2, 50);
        set_l(part(*g, 1) + 18, g->flight);
        EXPECT_EQ(member(*g, 0x100), 1);   // the one particle
        EXPECT_EQ(w(part(*g, 0)), 0);
        own_shot(*g, CAM_X, uint16_t(CAM_Z - 12000), 80);   // out of range: not started either
        EXPECT_EQ(member(*g, 0x100), 1);
        EXPECT_EQ(w(part(*g, 0)), 0);
    }
}

TEST_F(VehicleShots, AStartRestartsAllFourFromTheShotLeavingTheThirdSpin) {
    for (const group* g : {&A, &B}) {
        SetUp();
        own_shot(*g, 0x1234, 0x2345, 80);
        for (int i = 0; i < 4; ++i) {
            set_w(part(*g, i) + 2, 3);
            set_w(part(*g, i) + 30, uint16_t(0x111 * i));
        }
        qv_set_a(qvm_cpu, 5, g->own);
        g_rand = 0x0FFF;
        run(g->start);
        for (int i = 0; i < 4; ++i) {
            uint32_t p = part(*g, i);
            EXPECT_EQ(w(p + 0), 1);
            EXPECT_EQ(w(p + 2), 80);
            EXPECT_EQ(w(p + 4), 0x1234);
            EXPECT_EQ(w(p + 6), 0x2345);
            EXPECT_EQ(w(p + 8), 90);
            EXPECT_EQ(w(p + 10), 0x0300);
            EXPECT_EQ(w(p + 12), 0);
            EXPECT_EQ(w(p + 14), 0x0300);
            EXPECT_EQ(w(p + 16), 0);
            EXPECT_EQ(l(p + 18), g->flight);
            EXPECT_EQ(w(p + 26), 0);
            EXPECT_EQ(w(p + 28), 0);
            EXPECT_EQ(w(p + 30), 0x111 * i);
        }
        // Spins: (seed & 0x0FFF) - 0x800, then (seed & 0x07FF) - 0x400.
        EXPECT_EQ(w(part(*g, 0) + 22), uint16_t((0x0FFF & 0x0FFF) - 0x800));
        EXPECT_EQ(w(part(*g, 0) + 24), uint16_t(((0x0FFF + 0x1357) & 0x07FF) - 0x400));
        EXPECT_EQ(hx_calls_to(RANDOM), 8);
        EXPECT_EQ(qv_a(qvm_cpu, 0), g->parts + 128);
    }
}

TEST_F(VehicleShots, AParticleFliesItsPathAndLandsOnTheSecond) {
    for (const group* g : {&A, &B}) {
        SetUp();
        path(g->flight, 8, -20);
        path(g->landing, 8, 0);
        uint32_t p = part(*g, 2);
        set_w(p + 0, 1);
        set_w(p + 2, 80);
        set_w(p + 4, CAM_X);
        set_w(p + 6, CAM_Z);
        set_w(p + 8, 30);
        set_w(p + 12, 0x0100);
        set_w(p + 14, 0x0200);
        set_w(p + 16, 0x0300);
        set_l(p + 18, g->flight);
        set_w(p + 22, 0x10);
        set_w(p + 24, 0x40);
        set_w(p + 30, 0x08);
        // Run 1: height 30 - 20 = 10; distance 12 along x.
        ASSERT_EQ(particles(*g), 1);
        std::vector<uint16_t> want = {1, 123, 0, 2 * 12, CAM_Y + 10, 0, 0xA500, 0x0100, 0xA500, 0x0200, 0xA500,
                                      0x0300, 4};
        EXPECT_EQ(words(LIST, 13), want);
        EXPECT_EQ(w(p + 12), 0x0110);
        EXPECT_EQ(w(p + 14), 0x0240);
        EXPECT_EQ(w(p + 16), 0x0308);
        EXPECT_EQ(l(p + 18), g->flight + 16);
        EXPECT_EQ(w(p + 2), 79);
        // Run 2: a base of 15 and the offset -20 land.
        set_w(p + 8, 15);
        g_rand = 0x0123;
        ASSERT_EQ(particles(*g), 1);
        EXPECT_EQ(w(LIST + 8), uint16_t(CAM_Y - 5));   // drawn below the camera's reference
        EXPECT_EQ(w(p + 26), 22);                       // the landing row's distance
        EXPECT_EQ(w(p + 8), 0);
        EXPECT_EQ(w(p + 22), 0);
        EXPECT_EQ(w(p + 24), 0x20);
        EXPECT_EQ(w(p + 30), uint16_t((0x0123 & 0x07FF) - 0x400));
        EXPECT_EQ(b(g->landed), 0xFF);
        EXPECT_EQ(l(p + 18), g->landing);   // stays on the first row
        // Run 3 on the ground: friction on zero height offsets, the next row.
        ASSERT_EQ(particles(*g), 1);
        EXPECT_EQ(w(p + 24), 0x20 >> 2);
        EXPECT_EQ(w(p + 30), uint16_t(int16_t((0x0123 & 0x07FF) - 0x400) >> 1));
        EXPECT_EQ(w(LIST + 6), uint16_t(2 * (12 + 22)));   // column + distance base
        EXPECT_EQ(b(g->landed), 0);
        EXPECT_EQ(l(p + 18), g->landing + 16);
    }
}


TEST_F(VehicleShots, GroundFrictionKeepsASpinOfMinusOne) {
    struct row {
        uint16_t spin2, spin3, after2, after3;
    };
    for (const row& t : {row{0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF}, row{1, 1, 0, 0}, row{0x0100, 0x0100, 0x40, 0x80}}) {
        SetUp();
        path(A.landing, 4, 0);
        uint32_t p = part(A, 0);
        set_w(p + 0, 1);
        set_w(p + 2, 10);
        set_l(p + 18, A.landing);
        set_w(p + 24, t.spin2);
        set_w(p + 30, t.spin3);
        particles(A);
        EXPECT_EQ(w(p + 24), t.after2);
        EXPECT_EQ(w(p + 30), t.after3);
    }
}

TEST_F(VehicleShots, TheFirstAngleSettlesTowardsTheNearerOfZeroAnd0x8000) {
    struct row {
        uint16_t angle;
        int16_t step;
    };
    for (const row& t : {row{0x4000, 682}, row{0x2000, -342}, row{0x0000, 0}, row{0xC000, 682}, row{0x8000, 0}}) {
        SetUp();
        path(A.flight, 4, 5);
        uint32_t p = part(A, 0);
        set_w(p + 0, 1);
        set_w(p + 2, 10);
        set_w(p + 8, 100);
        set_l(p + 18, A.flight);
        set_w(p + 12, t.angle);
        particles(A);
        EXPECT_EQ(w(p + 12), uint16_t(t.angle + t.step)) << std::hex << t.angle;
    }
}

TEST_F(VehicleShots, AParticleEndsAtTheEndMarkerOrAfter80Runs) {
    for (const group* g : {&A, &B}) {
        SetUp();
        path(g->flight, 3, 5);
        hx_rom_w16(BOARD_MASTER, g->flight + 32 + 4, 0x8000);   // row 2, column 1
        uint32_t p = part(*g, 1);
        set_w(p + 0, 1);
        set_w(p + 2, 80);
        set_w(p + 8, 100);
        set_l(p + 18, g->flight);
        EXPECT_EQ(particles(*g), 1);
        EXPECT_EQ(particles(*g), 1);   // its entry still written
        EXPECT_EQ(w(p + 0), 0);
        EXPECT_EQ(w(p + 2), 79);       // life not counted on the marker
        EXPECT_EQ(particles(*g), 0);
        // 80 runs on a path without a marker.
        SetUp();
        path(g->flight, 100, 5);
        uint32_t q = part(*g, 3);
        set_w(q + 0, 1);
        set_w(q + 2, 80);
        set_w(q + 8, 100);
        set_l(q + 18, g->flight);
        hx_log_writes(false);
        int drawn = 0;
        for (int k = 0; k < 90; ++k) drawn += particles(*g);
        EXPECT_EQ(drawn, 80);
        EXPECT_EQ(w(q + 0), 0);
    }
}

}  // namespace

}  // namespace vehicle_shots_test
