// The view from the own vehicle: angle rate limit, heading in both view
// modes, the camera placement, the bank parameters and the view shift.
#include "tests/master/display/display_fixture.h"

namespace view_vehicle_test {

namespace {

using namespace dt;

constexpr uint32_t VIEW = 0x106000, LOOKUP_LONG = 0x02A220;
constexpr uint32_t LIST_ADD = 0x00BA3E, OFFSET_ROTATE = 0x00BBDE, BANK_PARAM = 0x00B938;
// CAM is a block of six words: three angles, then x, y and z at +6, +8 and +10. PREV is the
// heading that mode 1 keeps from one call to the next.
constexpr uint32_t CAM = 0x100B00, MODE = 0x901F08, PREV = 0x100B46;

// The low word is the angle itself, so two angles can't give the same long: rot(0x4123) is
// 0xA5414123. A long in the view block thus tells which angle was looked up for it.
uint32_t rot(uint16_t angle) { return 0xA5000000u | uint32_t(angle >> 8) << 16 | angle; }
// The list add and the offset rotation get stubs without a body, so the camera words checked after
// a run are those the view code itself left.
void stub_callees() {
    hx_stub(qvm_rt, LOOKUP_LONG, [] { qv_set_d(qvm_cpu, 0, rot(qv_d<uint16_t>(qvm_cpu, 0))); });
    hx_stub(qvm_rt, LIST_ADD);
    hx_stub(qvm_rt, OFFSET_ROTATE);
}

class View : public Display {
protected:
    // Tests also call this at the top of each row. The stubs go in after the base setup, and a
    // test that wants its own lookup has to install it after this call, or rot comes back.
    void SetUp() override {
        Display::SetUp();
        stub_callees();
        set_l(VIEW_PTR, VIEW);
    }
};

// Target - current and the step the camera angle takes.
struct limit_row {
    // Both are signed words: 0xFF01 stands for -0xFF.
    uint16_t d, step;
};
// The step is d held to the range -0x100 to 0x100, with rows on both sides of each limit. 0x7FFF
// is the longest way up; 0x8000 counts as negative, so the angle turns down.
const limit_row limits[] = {
    {0x0000, 0x0000}, {0x00FF, 0x00FF}, {0x0100, 0x0100}, {0x0101, 0x0100}, {0x7FFF, 0x0100},
    {0xFF01, 0xFF01}, {0xFF00, 0xFF00}, {0xFEFF, 0xFF00}, {0x8000, 0xFF00},
};

TEST_F(View, CameraAnglesFollowTheirTargetsAtMost0x100ACall) {
    for (const limit_row& t : limits) {
        SetUp();
        // First angle: target = 0x100282 + 0x100974 - 0x901E84.
        set_w(CAM + 0, 0x1000);
        // Solved backwards so that the target comes out as 0x1000 + d. For d = 0x0101 this word is
        // 0x1111, the target 0x1111 + 0x20 - 0x30 = 0x1101, and the angle stops at 0x1100.
        set_w(0x100282, uint16_t(0x1000 + t.d - 0x20 + 0x30));
        set_w(0x100974, 0x0020);
        set_w(0x901E84, 0x0030);
        // Third angle: target = 0x100284 + 0x100976.
        set_w(CAM + 4, 0xF000);
        // The third angle starts at 0xF000 so that large positive differences carry its target
        // past 0xFFFF: d = 0x7FFF gives 0x6FFF, and the step must still go up.
        set_w(0x100284, uint16_t(0xF000 + t.d - 0x10));
        set_w(0x100976, 0x0010);
        // The heading has no step limit: one call brings it to 0x4000 + 0x0123 = 0x4123.
        set_w(0x100106, 0x4000);
        set_w(0x100970, 0x0123);
        hx_fill_registers(qvm_cpu);
        run(0x00B6D0);
        uint16_t a1 = uint16_t(0x1000 + t.step), a3 = uint16_t(0xF000 + t.step);
        EXPECT_EQ(w(CAM + 0), a1) << std::hex << t.d;
        EXPECT_EQ(w(CAM + 4), a3) << std::hex << t.d;
        // The outer angles are stored negated, 0x1100 as 0xEF00, while the heading between them
        // keeps its sign. The lookups take these stored values.
        EXPECT_EQ(w(0x100B12), uint16_t(-a1));
        EXPECT_EQ(w(0x100B16), uint16_t(-a3));
        EXPECT_EQ(w(0x100B14), 0x4123);
        EXPECT_EQ(l(VIEW), rot(uint16_t(-a1)));
        EXPECT_EQ(l(VIEW + 4), rot(0x4123));
        EXPECT_EQ(l(VIEW + 8), rot(uint16_t(-a3)));
        EXPECT_EQ(qv_a(qvm_cpu, 1), VIEW + 12);
        EXPECT_TRUE(hx_calls_match({{LOOKUP_LONG, {{HX_D0, uint16_t(-a1), HX_W}}},
                                    {LOOKUP_LONG, {{HX_D0, 0x4123, HX_W}}},
                                    {LOOKUP_LONG, {{HX_D0, uint16_t(-a3), HX_W}}},
                                    {LIST_ADD, {}}}));
    }
}

TEST_F(View, ModeZeroPlacesTheCameraAtTheVehicleLoweredByTheOffsets) {
    set_w(0x100100, 0x1234);
    set_w(0x100102, 0x5678);
    set_w(0x100104, uint16_t(-75));
    // These two words lower y only in mode 1, where the next test sets them; zero here leaves the
    // two offsets alone, 0x20 + 0x10.
    set_w(0x100288, 0);
    set_w(0x104504, 0);
    set_w(0x901E80, 0x20);
    set_w(0x100972, 0x10);
    set_w(0x100106, 0x2000);
    set_w(0x100970, 0x0100);
    // A marker that no heading in this test equals, so a store to the kept heading would show.
    set_w(PREV, 0x7777);
    set_w(MODE, 0);
    hx_fill_registers(qvm_cpu);
    run(0x00B6D0);
    EXPECT_EQ(w(CAM + 6), 0x1234);
    EXPECT_EQ(w(CAM + 8), uint16_t(-75 - 0x30));
    EXPECT_EQ(w(CAM + 10), 0x5678);
    EXPECT_EQ(w(CAM + 2), 0x2100);
    EXPECT_EQ(w(PREV), 0x7777) << "mode 0 keeps the kept heading";
    EXPECT_EQ(hx_calls_to(OFFSET_ROTATE), 0);
    EXPECT_EQ(hx_calls_to(LIST_ADD), 1);
    // A7 at the list add: the driver's return address and the caller's frame only.
    EXPECT_EQ(hx_calls.back().a[7], SP - 8);
}

// In mode 1 the view lags the vehicle by one call: the heading long is made from the kept heading,
// then the current one goes into the camera block and replaces the kept one.
TEST_F(View, ModeOneUsesTheKeptHeadingForTheViewAndTheCurrentOneAfter) {
    set_w(0x100100, 0x1234);
    set_w(0x100102, 0x5678);
    set_w(0x100104, 0x0200);
    set_w(0x100288, 0x0011);
    set_w(0x104504, 0x0022);
    set_w(0x901E80, 0x20);   // used only by the rotation in mode 1
    set_w(0x100972, 0x10);
    set_w(0x100970, 0x0100);
    set_w(MODE, 1);
    set_w(PREV, 0x3000);
    set_w(0x100106, 0x3400);   // the vehicle turned
    run(0x00B6D0);
    EXPECT_EQ(l(VIEW + 4), rot(0x3100)) << "view long from the kept heading";
    EXPECT_EQ(w(0x100B14), 0x3100);
    EXPECT_EQ(w(CAM + 2), 0x3500) << "camera heading from the current one";
    EXPECT_EQ(w(PREV), 0x3400);
    EXPECT_EQ(w(CAM + 6), 0x1234);
    EXPECT_EQ(w(CAM + 10), 0x5678);
    // 0x200 - 0x43 = 0x1BD. The 0x20 at 0x901E80 is not taken off here, unlike in mode 0.
    EXPECT_EQ(w(CAM + 8), 0x0200 - 0x11 - 0x22 - 0x10);
    EXPECT_TRUE(hx_calls_match({{OFFSET_ROTATE, {}}, {LIST_ADD, {}}}, {.only_listed = true}));
    // The rotation sees y before the height offset is taken off.
    for (const hx_call_rec& r : hx_calls)
        if (r.addr == OFFSET_ROTATE) {
            // D0 enters the rotation holding the current heading sum, 0x3400 + 0x0100, not the
            // 0x3100 used for the view. The call match above ensures that there is such a call to
            // look at.
            EXPECT_EQ(r.d[0] & 0xFFFF, 0x3500u);
        }
}

TEST_F(View, BankParameterNeedsTheSwitchAndArena0x18) {
    struct row {
        uint16_t sw, arena;
        bool on;
    };
    // The arena is compared unsigned: 0xFFFF passes, though as a signed word it would be -1 and
    // below 0x18. Any nonzero switch will do.
    const row rows[] = {{0, 0x18, false}, {0, 0x40, false}, {1, 0x17, false}, {1, 0x18, true}, {0xFFFF, 0xFFFF, true}};
    for (const row& t : rows) {
        fresh();
        set_w(0x10082A, t.sw);
        set_w(0x901D80, t.arena);
        for (uint32_t bank : {0x208040u, 0x20C040u}) {
            set_w(bank + 0x10, 0x1111);
            set_w(bank + 0x16, 0x2222);
        }
        // Drops the writes logged so far, so that written() covers the run alone.
        hx_writes.clear();
        hx_fill_registers(qvm_cpu);
        hx_result r = run(BANK_PARAM);
        for (uint32_t bank : {0x208040u, 0x20C040u}) {
            EXPECT_EQ(w(bank + 0x10), t.on ? 15 : 0) << t.sw << " " << t.arena;
            EXPECT_EQ(w(bank + 0x16), t.on ? 720 : 0x2222) << t.sw << " " << t.arena;
        }
        // When off, +0x10 is still cleared but +0x16 must not be touched at all. The set of
        // addresses also catches a store that would leave the old value in place.
        std::set<uint32_t> want{0x208050, 0x20C050};
        if (t.on) want.insert({0x208056, 0x20C056});
        EXPECT_EQ(written(), want);
        EXPECT_EQ(qv_a(qvm_cpu, 4), 0x20C040u);
        hx_expect_kept(qvm_cpu, 0xFF, 0x6F);
        // The counts fix the order of the tests: a zero switch leaves after 7 instructions, before
        // the arena is looked at; a low arena leaves after 9.
        EXPECT_EQ(r.insns, t.on ? 11 : (t.sw ? 9 : 7));
    }
}

TEST_F(View, ShiftMovesAlongTheHeadingLessD3AndRunsIntoTheListAdd) {
    struct row {
        int16_t hi, lo;
        int16_t dx, dz;
    };
    // hi(p(v, 0x140)): 0x7FFF -> 0x9F, -0x8000 -> -0xA0, 0x0CCD -> 0x10, -1 -> -1.
    const row rows[] = {{0x7FFF, -0x8000, 0x9F, -0xA0}, {0x0CCD, -1, 0x10, -1}};
    // The high word of the lookup long moves x and the low word moves z. The product is cut by an
    // arithmetic shift, which rounds down, so even -1 moves z by -1.
    for (const row& t : rows) {
        SetUp();
        uint32_t l = uint32_t(uint16_t(t.hi)) << 16 | uint16_t(t.lo);
        hx_stub(qvm_rt, LOOKUP_LONG, [l] { qv_set_d(qvm_cpu, 0, l); });
        set_w(0x100106, 0x1000);
        set_w(CAM + 6, 0x0100);
        set_w(CAM + 8, 0x0800);
        set_w(CAM + 10, 0x0200);
        set_w(0x901E80, 0x20);
        set_w(0x100972, 0x10);
        hx_fill_registers(qvm_cpu);
        // Only the low word of D3 may count: the lookup angle is 0x1000 - 0x0400 = 0x0C00. The
        // filled high word would expose a long subtraction that relied on it being clear.
        qv_set_d(qvm_cpu, 3, 0xFFFF0400u);
        run(0x00B9F0);
        EXPECT_EQ(w(CAM + 6), uint16_t(0x0100 + t.dx));
        EXPECT_EQ(w(CAM + 10), uint16_t(0x0200 + t.dz));
        EXPECT_EQ(w(CAM + 8), 0x0800 - 0x400 - 0x30);
        // The kept heading is the full one, without D3 taken off.
        EXPECT_EQ(w(PREV), 0x1000);
        // With A7 at SP - 4 there is no further return address on the stack: the list add is
        // entered by running on, and its return ends the whole routine.
        EXPECT_TRUE(hx_calls_match({{LOOKUP_LONG, {{HX_D0, 0x0C00, HX_W}}}, {LIST_ADD, {{HX_A7, SP - 4}}}}));
    }
}

// Views from the camera source and from a view record.
struct source_view {
    uint32_t entry, src;
    bool record;   // y and z swapped, 0x100B00 written only at the end
};
const source_view source_views[] = {{0x00BDE4, 0x100E30, false}, {0x00BE50, 0x101D00, true}};

TEST_F(View, SourceViewsCopyTheCameraAndWriteNegatedAngleLongs) {
    for (const source_view& v : source_views) {
        // 0x8000 and 0 are their own negatives; 0x1234 becomes 0xEDCC.
        for (uint16_t a : {uint16_t(0x8000), uint16_t(0x0000), uint16_t(0x1234)}) {
            SetUp();
            set_w(CAM + 0, 0x5555);
            set_w(v.src + 0, 0x1000);
            // The sources hold the position first and the angles after it, the reverse of the
            // camera block. Both layouts must end up there as x 0x1000, y 0x0300, z 0x2000.
            set_w(v.src + 2, v.record ? 0x2000 : 0x0300);
            set_w(v.src + 4, v.record ? 0x0300 : 0x2000);
            set_w(v.src + 6, a);
            set_w(v.src + 8, 0x4000);
            set_w(v.src + 10, uint16_t(a + 0x10));
            // The first angle as the list add sees it: written before the calls
            // by the camera view, only after them by the record view.
            uint16_t first_at_lookup = 0;
            hx_stub(qvm_rt, LOOKUP_LONG, [&first_at_lookup] {
                // 0x4000 picks out the heading lookup: none of the negated outer angles in these
                // rows has that value.
                if (qv_d<uint16_t>(qvm_cpu, 0) == 0x4000) first_at_lookup = w(CAM + 0);
                qv_set_d(qvm_cpu, 0, rot(qv_d<uint16_t>(qvm_cpu, 0)));
            });
            hx_fill_registers(qvm_cpu);
            hx_result r = run(v.entry);
            EXPECT_EQ(l(VIEW), rot(uint16_t(-a))) << std::hex << v.entry << " " << a;
            EXPECT_EQ(l(VIEW + 4), rot(0x4000));
            EXPECT_EQ(l(VIEW + 8), rot(uint16_t(-(a + 0x10))));
            EXPECT_EQ(l(VIEW_PTR), VIEW);
            EXPECT_EQ(words(CAM, 6), (std::vector<uint16_t>{a, 0x4000, uint16_t(a + 0x10), 0x1000, 0x0300, 0x2000}));
            EXPECT_EQ(first_at_lookup, v.record ? 0x5555 : a);
            EXPECT_TRUE(hx_calls_match({{LIST_ADD, {{HX_A7, SP - 8}}}}, {.only_listed = true}));
            EXPECT_EQ(qv_a(qvm_cpu, 1), VIEW + 12);
            hx_expect_kept(qvm_cpu, 0xFE, 0x7D);
            EXPECT_EQ(r.insns, v.record ? 21 + 4 : 20 + 4) << "with the four stubs";
        }
    }
}

// The offset rotation against a model of its products, with sine and cosine
// stubs that give a different value for every angle.
int16_t fake_sin(uint16_t a) { return int16_t(uint16_t(a * 7u + 0x1234u)); }
int16_t hi(int32_t p) { return int16_t(uint32_t(p) >> 16); }
// The product doubled, then its high word: 0x7FFF x 0x7FFF = 0x3FFF0001 gives 0x7FFE here and
// 0x3FFF in hi. Bit 31 is lost, so -0x8000 x -0x8000 comes out as -0x8000.
int16_t hi2(int32_t p) { return int16_t(uint32_t(p) >> 15); }
int32_t p(int16_t a, int16_t b) { return int32_t(a) * int32_t(b); }

// Built on Display, not View, because View replaces the rotation with an empty stub.
TEST_F(Display, OffsetRotateTurnsTheViewOffsetByHeadingAndTilts) {
    struct row {
        uint16_t heading, t1, t3;
        int16_t e0, e2;
    };
    const row rows[] = {{0x1234, 0x0100, 0xFF00, 0, 0}, {0x1234, 0x0100, 0xFF00, 0x20, 0x0140},
                        {0xC000, 0x8000, 0x7FFE, -0x7FFF, 0x7FFF}};
    for (const row& t : rows) {
        fresh();
        hx_stub(qvm_rt, 0x02A238, [] {
            qv_set_d(qvm_cpu, 0, uint16_t(fake_sin(qv_d<uint16_t>(qvm_cpu, 0))));
            qv_set_a(qvm_cpu, 0, 0x080000);
        });
        hx_stub(qvm_rt, 0x02A234, [] {
            qv_set_d(qvm_cpu, 0, uint16_t(fake_sin(uint16_t(qv_d<uint16_t>(qvm_cpu, 0) + 0x4000))));
            qv_set_a(qvm_cpu, 0, 0x080000);
        });
        set_w(CAM + 2, t.heading);
        set_w(0x100108, t.t1);
        set_w(0x10010A, t.t3);
        set_w(0x901E80, uint16_t(t.e0));
        set_w(0x901E82, uint16_t(t.e2));
        set_w(CAM + 6, 0x1000);
        set_w(CAM + 8, 0x2000);
        set_w(CAM + 10, 0x3000);
        hx_fill_registers(qvm_cpu);
        run(0x00BBDE);
        int16_t s2 = fake_sin(t.heading), c2 = fake_sin(uint16_t(t.heading + 0x4000));
        int16_t s1 = fake_sin(t.t1), c1 = fake_sin(uint16_t(t.t1 + 0x4000));
        int16_t s3 = fake_sin(t.t3), c3 = fake_sin(uint16_t(t.t3 + 0x4000));
        EXPECT_EQ(words(0x100B60, 6), (std::vector<uint16_t>{uint16_t(s1), uint16_t(c1), uint16_t(s2), uint16_t(c2),
                                                             uint16_t(s3), uint16_t(c3)}));
        // Each hi drops low bits before the next product, so the nesting must follow the routine's
        // own order; merging the factors could change the last bit.
        int16_t a = hi2(p(hi(p(c1, s2)), t.e2));
        int16_t b = hi(p(int16_t(hi(p(int16_t(-s3), c2)) + hi(p(hi2(p(s1, c3)), s2))), t.e0));
        // The sum wraps to a word before it is halved: 0x7000 + 0x2000 becomes -0x7000 and then
        // -0x3800, not 0x4800. The y sum is not halved.
        int16_t dx = int16_t(int16_t(a + b) >> 1);
        // The sign of cy is turned after the cut: a product of -1 gives 1, where negating first
        // would give 0.
        int16_t cy = int16_t(-hi(p(s1, t.e2))), ey = hi(p(hi(p(c1, c3)), t.e0));
        int16_t az = hi2(p(hi(p(c1, c2)), t.e2));
        int16_t bz = hi(p(int16_t(hi(p(s3, s2)) + hi(p(hi2(p(s1, c3)), c2))), t.e0));
        int16_t dz = int16_t(int16_t(az + bz) >> 1);
        EXPECT_EQ(w(CAM + 6), uint16_t(0x1000 - dx)) << t.e0 << " " << t.e2;
        EXPECT_EQ(w(CAM + 8), uint16_t(0x2000 - (cy + ey))) << t.e0 << " " << t.e2;
        // z is added while x and y are subtracted.
        EXPECT_EQ(w(CAM + 10), uint16_t(0x3000 + dz)) << t.e0 << " " << t.e2;
        if (t.e0 == 0 && t.e2 == 0) {
            EXPECT_EQ(words(CAM + 6, 3), (std::vector<uint16_t>{0x1000, 0x2000, 0x3000}));
        }
        EXPECT_EQ(qv_a(qvm_cpu, 0), 0x080000u);
        hx_expect_kept(qvm_cpu, 0xF8, 0x7E);
        EXPECT_EQ(hx_calls.size(), 6u);
    }
}

}  // namespace

}  // namespace view_vehicle_test
