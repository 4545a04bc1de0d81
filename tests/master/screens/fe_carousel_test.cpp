// The carousel: the 16-call move, the directions that move nothing, the
// exact wrap values, the once-latch of step a, the bearing window, the
// exit offsets and their caps, the two entries per record, draw c.
#include "tests/master/screens/fe_scene_fixture.h"

namespace fe_carousel_test {

namespace {

using fes::entry;
using fes::rot;
using mt::set_w;

// Six records of 32 bytes each, which is the stride used in all address sums here. The seven words
// at the start hold the model, x, y, z and three angles.
constexpr uint32_t REC = 0x10C0B8;
constexpr uint32_t DIR = 0x902100;
constexpr uint32_t STEPS_A = 0x10C178, STEPS_B = 0x10C19C, ONCE = 0x10C17C;
constexpr uint32_t DONE = 0x901E92;
constexpr uint32_t STEP_A = 0x006C18, STEP_B = 0x007078;
constexpr uint32_t DRAW_A = 0x006CF6, DRAW_B = 0x007142, DRAW_C = 0x007DE2;

int16_t x_of(int k) { return int16_t(fes::w(REC + 32 * k + 2)); }
void set_rec(int k, uint16_t model, int16_t x, int16_t y, int16_t z, uint16_t a1, uint16_t a2, uint16_t a3) {
    // The order of this array is the layout in memory: x is at byte 2, z at byte 6 and the second
    // angle, which the draws advance, at byte 10.
    const uint16_t v[7] = {model, uint16_t(x), uint16_t(y), uint16_t(z), a1, a2, a3};
    for (int i = 0; i < 7; i++) set_w(REC + 32 * k + 2 * i, v[i]);
}

class FeCarousel : public ::testing::Test {
protected:
    void SetUp() override { fresh({}); }
    // A routine named in skip is left out of the registration and stubbed, so a step can be tested
    // with its draw merely counted. The reset has to come first and the records last, as they are
    // written into the new machine's memory.
    void fresh(std::initializer_list<uint32_t> skip) {
        hx_fresh();
        ASSERT_TRUE(fes::register_all(skip));
        for (uint32_t s : skip) hx_stub(qvm_rt, s);
        fes::stub_lookup();
        fes::stub_atan2();
        fes::list_start();
        // Each record gets distinct values, so a mix-up of records shows in the result: record 3
        // has model 13, x 300, y 3 and z 203.
        for (int k = 0; k < 6; k++) set_rec(k, uint16_t(10 + k), int16_t(100 * k), int16_t(k), int16_t(200 + k), 0, 0, 0);
    }
    int draws(uint32_t draw) {
        return int(std::count_if(hx_calls.begin(), hx_calls.end(), [&](const hx_call_rec& r) { return r.addr == draw; }));
    }
};

TEST_F(FeCarousel, SixteenCallsMoveTheRowBy1024AndEndTheRequest) {
    struct k_t {
        uint32_t step, steps, draw;
        uint16_t dir;
        int dx;
    };
    // One call moves the row by 64, so 16 calls make 1024. Direction 1 lowers x and direction 16
    // raises it. The positions stay far from the wrap values here.
    for (k_t k : {k_t{STEP_A, STEPS_A, DRAW_A, 1, -1024}, k_t{STEP_A, STEPS_A, DRAW_A, 16, 1024},
                  k_t{STEP_B, STEPS_B, DRAW_B, 1, -1024}, k_t{STEP_B, STEPS_B, DRAW_B, 16, 1024}}) {
        fresh({k.draw});
        set_w(DIR, k.dir);
        set_w(k.steps, 16);
        // The 17th call finds the request finished: it must not move the row, yet it still draws,
        // which is why 17 draws are expected.
        for (int i = 0; i < 17; i++) {
            // Step a does nothing while its latch is set, so the latch is released before each
            // call; step b gives the same result under the same loop.
            set_w(ONCE, 0);
            fes::run(k.step);
            if (i == 14) {
                EXPECT_EQ(fes::w(DIR), k.dir) << "still moving before the last call";
            }
        }
        for (int r = 0; r < 6; r++) EXPECT_EQ(x_of(r), 100 * r + k.dx) << std::hex << k.step << " " << r;
        EXPECT_EQ(fes::w(DIR), 0);
        EXPECT_EQ(fes::w(k.steps), 0);
        EXPECT_EQ(draws(k.draw), 17);
    }
}

TEST_F(FeCarousel, OtherRequestsOrNoFramesMoveNothing) {
    struct k_t {
        uint16_t dir, steps;
    };
    // The direction is compared as a whole word, so 0x8001 and 0x0101 do not count as 1. With no
    // steps left a valid direction is ignored as well, and neither the count nor the request is
    // changed.
    for (k_t k : {k_t{2, 16}, k_t{0x8001, 16}, k_t{0, 16}, k_t{0x0101, 5}, k_t{1, 0}, k_t{16, 0}}) {
        fresh({DRAW_A});
        set_w(DIR, k.dir);
        set_w(STEPS_A, k.steps);
        hx_writes.clear();
        hx_result r = fes::run(STEP_A);
        for (int i = 0; i < 6; i++) EXPECT_EQ(x_of(i), 100 * i) << k.dir;
        EXPECT_EQ(fes::w(STEPS_A), k.steps);
        EXPECT_EQ(fes::w(DIR), k.dir);
        EXPECT_EQ(fes::written(), std::set<uint32_t>{ONCE}) << k.dir;
        // latch 3, the tests up to the wrap, the wrap scan of six records, draw (stub), rts
        int tests = k.steps == 0 ? 2 : k.dir == 0 ? 4 : 11;
        // The step count is tested before the direction. With the count at zero the total is 46
        // instructions, with direction 0 it is 48, and with a direction that matches nothing it is
        // 55.
        EXPECT_EQ(r.insns, 3 + tests + 2 + 6 * 6 + 1 + 1 + 1) << k.dir;
    }
}

TEST_F(FeCarousel, WrapsOnlyOnExactlyMinus3200Or3968AndOnlyTheFirst) {
    struct k_t {
        uint16_t dir;
        std::vector<std::pair<int, int16_t>> at;       // record, x before
        std::vector<std::pair<int, int16_t>> after;    // record, x after the call
    };
    // A wrap shifts x by 6144, six places of 1024: 3968 becomes -2176 and -3200 becomes 2944. It
    // follows the move, so 3904 + 64 wraps in the same call. The test is for equality, and 3969 or
    // -3201 stays where it is. The scan goes by record number and stops at the first hit, so
    // record 1 wraps before record 4.
    const k_t cases[] = {
        {16, {{2, 3904}}, {{2, -2176}}},
        {1, {{3, -3136}}, {{3, 2944}}},
        {0, {{1, 3968}, {4, -3200}}, {{1, -2176}, {4, -3200}}},
        {0, {{4, -3200}, {1, 3967}}, {{4, 2944}, {1, 3967}}},
        {0, {{0, 3969}, {5, -3201}}, {{0, 3969}, {5, -3201}}},
        {1, {{2, 3904}, {3, -3136}}, {{2, 3840}, {3, 2944}}},
    };
    for (const k_t& k : cases) {
        fresh({DRAW_B});
        for (auto [r, x] : k.at) set_w(REC + 32 * r + 2, uint16_t(x));
        set_w(DIR, k.dir);
        set_w(STEPS_B, 16);
        fes::run(STEP_B);
        for (auto [r, x] : k.after) EXPECT_EQ(x_of(r), x) << "record " << r << " dir " << k.dir;
    }
    // Both on a wrap value: the second wraps in the next call.
    fresh({DRAW_B});
    // Two records on the same wrap value, with no direction set, so the scan alone changes them.
    set_w(REC + 32 * 1 + 2, 3968);
    set_w(REC + 32 * 4 + 2, 3968);
    fes::run(STEP_B);
    EXPECT_EQ(x_of(1), -2176);
    EXPECT_EQ(x_of(4), 3968);
    fes::run(STEP_B);
    EXPECT_EQ(x_of(4), -2176);
}

TEST_F(FeCarousel, StepAWorksOncePerClearingOfItsLatch) {
    fresh({DRAW_A});
    set_w(DIR, 1);
    set_w(STEPS_A, 16);
    // The record is one step away from the wrap value, so a second pass through the move in the
    // same period would show in x.
    set_w(REC + 2, 0xF3C0);   // -3136: moves to -3200 and wraps
    fes::run(STEP_A);
    EXPECT_EQ(x_of(0), 2944);
    EXPECT_EQ(fes::w(ONCE), 0xFFFF);
    // The second call finds the latch set and must return after three instructions, with no write,
    // no draw and no step counted: the count stays at 15.
    hx_writes.clear();
    hx_result r = fes::run(STEP_A);
    EXPECT_TRUE(fes::written().empty());
    EXPECT_EQ(r.insns, 3);
    EXPECT_EQ(draws(DRAW_A), 1);
    EXPECT_EQ(fes::w(STEPS_A), 15);
}

TEST_F(FeCarousel, BearingWindowAndTheTwoEntriesOfARecord) {
    struct k_t {
        uint16_t bearing;
        bool in;
    };
    // The window is -0x2000 up to but not including 0x2000, taken as a signed bearing: 0xE000 is
    // in, and 0x2000 is out.
    for (uint32_t draw : {DRAW_A, DRAW_B}) {
        for (k_t k : {k_t{0x1FFF, true}, k_t{0x2000, false}, k_t{0xE000, true}, k_t{0xDFFF, false}, k_t{0, true},
                      k_t{0x8000, false}}) {
            fresh({});
            // Record 3 gets the bearing under test; the rest are out of view.
            fes::atan2_fn = [&](int16_t x, int16_t) { return x == 300 ? k.bearing : uint16_t(0x4000); };
            // The values are chosen to overflow. The second entry's model is 0xFFF0 + 172, which
            // wraps to 0x009C, and the second angle 0xFF00 + 0x200 wraps to 0x0100.
            set_rec(3, 0xFFF0, 300, -7, 0x1234, 0x0111, 0xFF00, 0x0333);
            hx_calls.clear();
            hx_fill_registers(qvm_cpu);
            fes::run(draw);
            hx_expect_kept(qvm_cpu, 0x7C, 0x78);   // D0, D1, D7, A0, A1, A2 changed
            std::vector<entry> v = fes::list();
            if (k.in) {
                const std::vector<entry> want = {
                    {1, 0xFFF0, 0, 300, 0xFFF9, 0x1234, rot(0x0111), rot(0x0100), rot(0x0333), 2},
                    {1, 0x009C, 0, 300, 0xFFF9, 0x1234, rot(0x0111), rot(0x0100), rot(0x0333), 2},
                };
                EXPECT_EQ(v, want) << std::hex << k.bearing;
                // The advanced angle is stored back in the record, so the model keeps turning from
                // call to call while it is in view.
                EXPECT_EQ(fes::w(REC + 96 + 10), 0x0100);
            } else {
                EXPECT_TRUE(v.empty()) << std::hex << k.bearing;
                EXPECT_EQ(fes::w(REC + 96 + 10), 0xFF00) << "out of view: no angle step";
            }
            // The arc tangent takes x and the negated z.
            ASSERT_GE(hx_calls.size(), 4u);
            // The records before this one are out of view and cause a single call each, so the
            // call at index 3 belongs to record 3.
            EXPECT_EQ(hx_calls[3].addr, fes::ATAN2);
            EXPECT_EQ(uint16_t(hx_calls[3].d[0]), 300);
            EXPECT_EQ(uint16_t(hx_calls[3].d[1]), uint16_t(-0x1234));
        }
    }
}

TEST_F(FeCarousel, AllSixInViewAppend156WordsAndTheScratchOfEachDraw) {
    for (auto [draw, scratch] : {std::pair{DRAW_A, 0x10C180u}, std::pair{DRAW_B, 0x10C1A2u}}) {
        fresh({});
        hx_writes.clear();
        hx_result r = fes::run(draw);
        // Twelve entries of 13 words are 156 words, or 312 bytes; the pointer ends right behind
        // them.
        EXPECT_EQ(fes::l(fes::LIST_PTR), fes::LIST + 312);
        std::vector<entry> v = fes::list();
        ASSERT_EQ(v.size(), 12u);
        for (int k = 0; k < 6; k++) {
            EXPECT_EQ(v[2 * k].model, 10 + k);
            EXPECT_EQ(v[2 * k + 1].model, 10 + k + 172);
            EXPECT_EQ(v[2 * k + 1].z, 200 + k);
        }
        // Both draws use the same layout at a different base, so this set is built from the
        // scratch address of the draw under test.
        std::set<uint32_t> expect = fes::words(scratch, scratch + 14);
        for (uint32_t a : {scratch + 14, scratch + 18, scratch + 22}) expect.insert(a);
        for (int k = 0; k < 6; k++) expect.insert(REC + 32 * k + 10);
        expect.insert(fes::LIST_PTR);
        // Writes inside the list area are accepted as they are, since the entries were compared
        // above. The check is therefore strict for addresses outside the list.
        for (uint32_t a : fes::written())
            if (a >= fes::LIST && a < fes::LIST + 0x200) expect.insert(a);
        EXPECT_EQ(fes::written(), expect) << std::hex << draw;
        // head 3; per record: model, three coordinates without the flag (5 each), bearing 8, first
        // entry 20, the pair call and routine 3, second entry 10, next 2, four stubs; end 3
        EXPECT_EQ(r.insns, 3 + 6 * (1 + 3 * 5 + 8 + 20 + 3 + 10 + 2 + 4) + 3);
    }
}

TEST_F(FeCarousel, ExitOffsetsGrowPerRecordUpToTheirCaps) {
    // With all coordinates at zero, what reaches the arc tangent is the offset alone.
    for (int k = 0; k < 6; k++) set_rec(k, 1, 0, 0, 0, 0, 0, 0);
    set_w(DONE, 0xFFFF);
    std::vector<std::pair<int16_t, int16_t>> seen;   // x, the negated z, per record in order
    fes::atan2_fn = [&](int16_t x, int16_t nz) {
        seen.push_back({x, nz});
        return uint16_t(0);
    };
    // The offsets carry on from one call to the next: seven calls of six records give 42 steps,
    // enough to pass the caps, which are reached after 32.
    for (int call = 0; call < 7; call++) fes::run(DRAW_A);
    ASSERT_EQ(seen.size(), 42u);
    // Offsets are used before they grow, so n = 0 sees zero. At 31 they are 124 and 310, at 32
    // they are 128 and 320, and from then on they stay.
    for (int n : {0, 1, 2, 31, 32, 33, 41}) {
        int x = std::min(4 * n, 128), z = std::min(10 * n, 320);
        EXPECT_EQ(seen[n].first, x) << n;
        EXPECT_EQ(seen[n].second, z) << n;
    }
    std::vector<entry> v = fes::list();
    ASSERT_EQ(v.size(), 84u);
    EXPECT_EQ(v[2 * 31].y, 31);
    EXPECT_EQ(v[2 * 32].y, 32);
    // The z offset is subtracted, so it shows as negative in the entry and as positive in the
    // negated z given to the arc tangent.
    EXPECT_EQ(int16_t(v[2 * 31 + 1].z), -310);
    EXPECT_EQ(fes::w(0x101214), 128);
    EXPECT_EQ(fes::w(0x101216), 32);
    EXPECT_EQ(fes::w(0x101218), 320);
}

TEST_F(FeCarousel, DrawCWritesAllSixWithoutTheBearing) {
    // Any non-zero value counts as done: this test uses 1, the one above 0xFFFF.
    set_w(DONE, 1);
    set_rec(0, 0xFFF0, 5, 6, 7, 0x10, 0x20, 0x30);
    hx_writes.clear();
    hx_fill_registers(qvm_cpu);
    fes::run(DRAW_C);
    hx_expect_kept(qvm_cpu, 0x7E, 0x78);   // D0, D7, A0, A1, A2 changed
    // Three angle lookups for each of six records; the two entries of a record share them, and no
    // arc tangent is asked for.
    EXPECT_EQ(fes::called().size(), 18u) << "lookups only";
    std::vector<entry> v = fes::list();
    ASSERT_EQ(v.size(), 12u);
    EXPECT_EQ(v[0], (entry{1, 0xFFF0, 0, 5, 6, 7, rot(0x10), rot(0x220), rot(0x30), 2}));
    EXPECT_EQ(v[1], (entry{1, 0x009C, 0, 5, 6, 7, rot(0x10), rot(0x220), rot(0x30), 2}));
    // Record 1 is the second one drawn, so it carries one step of each offset: 4 on x, 1 on y and
    // -10 on z.
    EXPECT_EQ(v[2].x, 100 + 4);
    EXPECT_EQ(v[2].y, 1 + 1);
    EXPECT_EQ(v[2].z, 201 - 10);
    // The scratch words keep the values of the last record: model 15 + 172 is 187, and x is 500
    // plus five steps of 4.
    EXPECT_EQ(fes::w(0x10C1C2), 10 + 5 + 172);
    EXPECT_EQ(fes::w(0x10C1C4), 500 + 20);
}

}  // namespace

}  // namespace fe_carousel_test
