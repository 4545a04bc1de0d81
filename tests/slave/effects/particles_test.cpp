// The particle field: the 80 records filled from the template of the link
// word, their steps, limits and re-entry, delays, animation and drawing, and
// clip window 1 from the fixed entry or from the entry of the link word.
#include <set>
#include <vector>

#include "tests/slave/print_fixture.h"

namespace particles_test {

namespace {

using namespace print_t;

constexpr uint32_t INIT = 0x0105FC, UPDATE = 0x010410, UPDATE_LINK = 0x010408, WINDOW = 0x01054A,
                   WINDOW_LINK = 0x010538, DRAW = 0x0105B0;
constexpr uint32_t LINK_WORD = 0x900210, RECORDS = 0x10DB2C, FIELD_END = RECORDS + 80 * 32, CLIP = 0x702400;
constexpr uint32_t TEMPLATES = 0x010644, LIMITS = 0x0104B8, WINDOW_FIXED = 0x010568, WINDOWS_BY_LINK = 0x010570;

// One record's fields.
struct rec {
    uint16_t shape = 0, frame = 0;
    uint32_t x = 0, y = 0, dx = 0, dy = 0, x_enter = 0;
    uint16_t counter = 0, size = 0, mask = 0xFFFF, delay = 0;
};
void put(uint32_t n, const rec& r) {
    uint32_t a = RECORDS + 32 * n;
    set_w(a, r.shape);
    set_w(a + 2, r.frame);
    set_l(a + 4, r.x);
    set_l(a + 8, r.y);
    set_l(a + 12, r.dx);
    set_l(a + 16, r.dy);
    set_l(a + 20, r.x_enter);
    set_w(a + 24, r.counter);
    set_w(a + 26, r.size);
    set_w(a + 28, r.mask);
    set_w(a + 30, r.delay);
}
uint32_t field(uint32_t n, uint32_t ofs) { return RECORDS + 32 * n + ofs; }

// A long of the ROM.
void rom_long(uint32_t a, uint32_t v) { hx_rom_l(BOARD_SLAVE, a, v); }
// The limits L0-L3 of entry i.
void limits(uint32_t i, uint32_t l0, uint32_t l1, uint32_t l2, uint32_t l3) {
    rom_long(LIMITS + 16 * i + 0, l0);
    rom_long(LIMITS + 16 * i + 4, l1);
    rom_long(LIMITS + 16 * i + 8, l2);
    rom_long(LIMITS + 16 * i + 12, l3);
}

// The six routines real, the list at entry 0, every record but `active`
// waiting (delay 0x7000).
void setup(uint32_t active = 80) {
    hx_fresh();
    ASSERT_TRUE(st::program({INIT, UPDATE, UPDATE_LINK, WINDOW, WINDOW_LINK, DRAW}));
    list_at(0);
    for (uint32_t n = 0; n < 80; n++) {
        if (n != active) set_w(field(n, 30), 0x7000);
    }
    set_w(SHAKE_X, 7);
    set_w(SHAKE_Y, 9);
}

// Every address the update may write: the field, the appended entries and
// clip window 1.
::testing::AssertionResult writes_stay_inside(uint32_t entries) {
    std::set<uint32_t> allowed = plus(list_writes(0, entries), {ENTRY_PTR, LINK_PTR});
    for (uint32_t a : written()) {
        bool ok = allowed.count(a) || (a >= RECORDS && a < FIELD_END) || (a >= CLIP + 8 && a < CLIP + 16);
        if (!ok) return ::testing::AssertionFailure() << "write at " << std::hex << a;
    }
    return ::testing::AssertionSuccess();
}

// add.w d0,d0 twice / movea.l 0(a0,d0.w),a0: the template of the link word
// AND 7 is copied whole, word by word, and nothing around the field moves.
TEST(SlaveParticles, InitCopiesTheTemplateOfTheLinkWord) {
    for (uint16_t link : {uint16_t(1), uint16_t(9), uint16_t(0xFFF8), uint16_t(7)}) {
        SCOPED_TRACE(link);
        setup();
        for (uint32_t i = 0; i < 8; i++) rom_long(TEMPLATES + 4 * i, 0x020000 + 0x1000 * i);
        uint32_t chosen = link & 7;
        for (uint32_t i : {chosen, (chosen + 1) & 7}) {
            for (uint32_t k = 0; k < 1280; k++) hx_rom_w16(BOARD_SLAVE, 0x020000 + 0x1000 * i + 2 * k, uint16_t(k * 7 + i));
        }
        st::set_w(LINK_WORD, link);
        set_w(RECORDS - 2, 0x5A5A);
        set_w(FIELD_END, 0xA5A5);
        hx_result r = run(INIT);
        EXPECT_EQ(r.insns, 9 + 80 * 17 + 1);
        int wrong = 0;
        for (uint32_t k = 0; k < 1280; k++) wrong += w(RECORDS + 2 * k) != uint16_t(k * 7 + chosen);
        EXPECT_EQ(wrong, 0);
        EXPECT_EQ(w(RECORDS - 2), 0x5A5A);
        EXPECT_EQ(w(FIELD_END), 0xA5A5);
    }
}

// lea 0(a0,d0.w),a0 / move.w (a0)+,(a1)+: clip window 1 from the fixed entry
// by the plain update, from 0x10570 + 8 x link word by the link entry (not
// masked: 9 reads 0x105B8, 0xFFFF reads the fixed entry); the limits always
// come from the entry of the link word AND 7.
TEST(SlaveParticles, WindowFromTheFixedEntryOrTheLinkWord) {
    struct {
        uint32_t entry;
        uint16_t link;
        uint32_t window;
        int64_t window_insns;
    } cases[] = {
        {UPDATE, 9, WINDOW_FIXED, 10},
        {UPDATE_LINK, 2, WINDOWS_BY_LINK + 16, 12},
        {UPDATE_LINK, 9, 0x0105B8, 12},
        {UPDATE_LINK, 0xFFFF, WINDOW_FIXED, 12},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << k.entry << " " << k.link);
        setup(3);
        for (uint32_t a = WINDOW_FIXED; a < 0x0105C8; a += 2) hx_rom_w16(BOARD_SLAVE, a, uint16_t(a));
        for (uint32_t i = 0; i < 8; i++) limits(i, 0x10000u * i, 0x100000, 0x7FFFFFFF, 0);
        st::set_w(LINK_WORD, k.link);
        // x 0 + 0: below L0 of entry (link AND 7) when that is above 0.
        put(3, {.shape = 40, .y = 0x500000, .size = 8});
        hx_result r = run(k.entry);
        for (uint32_t j = 0; j < 4; j++) EXPECT_EQ(st::w(CLIP + 8 + 2 * j), uint16_t(k.window + 2 * j)) << j;
        EXPECT_EQ(st::l(CLIP), 0u);
        EXPECT_EQ(st::l(CLIP + 16), 0u);
        uint16_t x = (k.link & 7) ? 0x10 : 0;
        expect_appended(0, {ent(41, x, 0x50, 8, 8, 0x13D)});
        // bsr, the window (the link entry's with the bra back), 9 to the
        // loop, the record (its frame steps; L1 taken when x is below L0),
        // 79 waiting records, rts.
        int64_t record = 41 + 2 + (x ? 1 : 0);
        EXPECT_EQ(r.insns, (k.entry == UPDATE_LINK ? 2 : 1) + k.window_insns + 9 + record + 79 * 7 + 1);
        EXPECT_TRUE(writes_stay_inside(1));
    }
}

// cmp.l (a5),d0 / cmp.l 8(a5),d0 / cmpi.l #$1F00000,d0: the step, the x
// limits (both in one update when L1 is at or beyond L2), the re-entry at y
// 48 with the x of +20, and tests on the sign of the 32-bit difference
// where a signed comparison would overflow. The record is the last one.
TEST(SlaveParticles, StepsLimitsAndReentry) {
    struct {
        const char* what;
        uint32_t x, dx, y, dy, l0, l1, l2, l3;
        uint32_t want_x, want_y;
        int extra;   // instructions beyond the plain path
    } cases[] = {
        {"plain", 0x1000000, 0x18000, 0x800000, 0x10000, 0x100000, 0x200000, 0x3000000, 0x2F00000, 0x1018000,
         0x810000, 0},
        {"y exactly 496", 0x1000000, 0, 0x1EF0000, 0x10000, 0x100000, 0x200000, 0x3000000, 0x2F00000, 0x1230000,
         0x300000, 2},
        {"y just below", 0x1000000, 0, 0x1EEFFFF, 0x10000, 0x100000, 0x200000, 0x3000000, 0x2F00000, 0x1000000,
         0x1EFFFFF, 0},
        {"below L0", 0x100000, 0xFFFFFFFF, 0x800000, 0, 0x100000, 0x200000, 0x3000000, 0x2F00000, 0x200000,
         0x800000, 1},
        {"L1 beyond L2", 0x100000, 0xFFFFFFFF, 0x800000, 0, 0x100000, 0x3000000, 0x3000000, 0x2F00000,
         0x2F00000, 0x800000, 2},
        {"at L2", 0x2FF0000, 0x10000, 0x800000, 0, 0x100000, 0x200000, 0x3000000, 0x2F00000, 0x2F00000, 0x800000,
         1},
        {"wrapped x difference", 0x7FFF0000, 0, 0x800000, 0, 0xF0000000, 0x200000, 0x3000000, 0x2F00000,
         0x200000, 0x800000, 1},
        {"wrapped y difference", 0x1000000, 0, 0x81000000, 0, 0x100000, 0x200000, 0x3000000, 0x2F00000,
         0x1230000, 0x300000, 2},
        {"far below in the wrapped difference", 0x1000000, 0, 0x82000000, 0, 0x100000, 0x200000, 0x3000000,
         0x2F00000, 0x1000000, 0x82000000, 0},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        setup(79);
        limits(0, k.l0, k.l1, k.l2, k.l3);
        put(79, {.shape = 900, .frame = 2, .x = k.x, .y = k.y, .dx = k.dx, .dy = k.dy, .x_enter = 0x1230000,
                 .counter = 1, .size = 6, .mask = 0xFFFF});
        hx_result r = run(UPDATE);
        EXPECT_EQ(st::l(field(79, 4)), k.want_x);
        EXPECT_EQ(st::l(field(79, 8)), k.want_y);
        EXPECT_EQ(st::l(field(79, 20)), 0x1230000u);
        expect_appended(0, {ent(902, uint16_t(k.want_x >> 16), uint16_t(k.want_y >> 16), 6, 6, 0x13D)});
        EXPECT_EQ(r.insns, 1 + 10 + 9 + 79 * 7 + 41 + k.extra + 1);
        EXPECT_EQ(w(field(79, 24)), 2);
        EXPECT_EQ(w(field(78, 24)), 1);
    }
}

// subq.w #1,30(a6,d6.w) / bpl.w: a waiting record is neither moved nor
// drawn; a negative result of the count-down becomes 0 (0x8001 and 0xFFFF
// wait one update, 0x8000 becomes 0x7FFF); the counter runs either way.
TEST(SlaveParticles, DelaysCountDownAndHide) {
    struct {
        uint16_t delay;
        std::vector<uint16_t> delays;   // after each update
        std::vector<bool> drawn;
    } cases[] = {
        {1, {0, 0, 0}, {false, true, true}},
        {2, {1, 0, 0}, {false, false, true}},
        {0x8001, {0, 0}, {false, true}},
        {0xFFFF, {0, 0}, {false, true}},
        {0x8000, {0x7FFF, 0x7FFE}, {false, false}},
        {0, {0, 0}, {true, true}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.delay);
        setup(0);
        limits(0, 0, 0, 0x7FFFFFFF, 0);
        put(0, {.shape = 10, .x = 0x100000, .y = 0x200000, .dx = 0x10000, .counter = 1, .size = 4,
                .delay = k.delay});
        uint32_t x = 0x100000;
        for (size_t u = 0; u < k.delays.size(); u++) {
            SCOPED_TRACE(u);
            list_at(0);
            run(UPDATE);
            if (k.drawn[u]) x += 0x10000;
            EXPECT_EQ(w(field(0, 30)), k.delays[u]);
            EXPECT_EQ(w(field(0, 24)), uint16_t(u + 2));
            EXPECT_EQ(st::l(field(0, 4)), x);
            EXPECT_EQ(w(COUNT), k.drawn[u] ? 1 : 0);
            if (k.drawn[u]) {
                EXPECT_EQ(entry_at(0), ent(10, uint16_t(x >> 16), 0x20, 4, 4, 0x13D));
            }
        }
    }
}

// and.w 28(a6,d6.w),d0 / addq.w #1 / andi.w #3: the frame steps before the
// entry on updates where counter AND mask is 0; a frame above 3 is drawn as
// it is until its first step; the shape is the 16-bit sum.
TEST(SlaveParticles, AnimationByCounterAndMask) {
    struct {
        uint16_t shape, frame, counter, mask;
        std::vector<uint16_t> shapes;   // drawn on updates 1, 2, ...
    } cases[] = {
        {100, 0, 0, 0, {101, 102, 103, 100, 101}},
        {100, 0, 0, 7, {101, 101, 101, 101, 101, 101, 101, 101, 102}},
        {100, 5, 1, 7, {105, 105, 105, 105, 105, 105, 105, 102}},
        {0xFFFE, 2, 0, 0, {1, 0xFFFE, 0xFFFF}},
        {100, 1, 0xFFFF, 1, {101, 102, 102, 103}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << k.frame << " " << k.counter << " " << k.mask);
        setup(40);
        limits(0, 0, 0, 0x7FFFFFFF, 0);
        put(40, {.shape = k.shape, .frame = k.frame, .counter = k.counter, .size = 2, .mask = k.mask});
        std::vector<uint16_t> got;
        for (size_t u = 0; u < k.shapes.size(); u++) {
            list_at(0);
            run(UPDATE);
            got.push_back(entry_at(0).shape);
        }
        EXPECT_EQ(got, k.shapes);
    }
}

// The whole field moving: 80 entries in record order, each from its own
// record; the loop's registers end as the update leaves them.
TEST(SlaveParticles, EveryActiveRecordInOrder) {
    setup();
    limits(0, 0, 0, 0x7FFFFFFF, 0);
    for (uint32_t n = 0; n < 80; n++) {
        put(n, {.shape = uint16_t(200 + n), .x = 0x10000 * n, .y = 0x400000, .dy = 0x10000, .size = 3});
    }
    hx_result r = run(UPDATE);
    std::vector<entry> want;
    for (uint32_t n = 0; n < 80; n++) want.push_back(ent(uint16_t(201 + n), uint16_t(n), 0x41, 3, 3, 0x13D));
    expect_appended(0, want);
    EXPECT_EQ(r.insns, 1 + 10 + 9 + 80 * 43 + 1);
    EXPECT_EQ(qv_d<uint16_t>(qvs_cpu, 7), 0xFFFF);
    EXPECT_EQ(qv_d<uint16_t>(qvs_cpu, 6), 80 * 32);
    EXPECT_EQ(qv_a(qvs_cpu, 6), RECORDS);
    EXPECT_TRUE(writes_stay_inside(80));
}

// One unit a slice: the update checks the budget at each call (the window,
// 80 entries) and at each of the 79 loop-backs, and ends as in one slice.
int budget_checks = 0;
TEST(SlaveParticles, UpdateChecksAtItsBlockEnds) {
    setup();
    limits(0, 0, 0, 0x7FFFFFFF, 0);
    for (uint32_t n = 0; n < 80; n++) put(n, {.shape = uint16_t(n), .x = 0x10000 * n, .size = 1});
    budget_checks = 0;
    qvs_rt.trace_on = true;
    qvs_rt.trace_hook = [] { budget_checks++; };
    hx_opts o;
    o.per_slice = 1;
    o.sp = SP;
    hx_result r = hx_run(qvs_rt, UPDATE, o);
    qvs_rt.trace_on = false;
    EXPECT_TRUE(r.returned);
    EXPECT_TRUE(r.balanced);
    EXPECT_EQ(budget_checks, 1 + 1 + 80 + 79);   // the driver's call first
    EXPECT_EQ(r.insns, 1 + 10 + 9 + 80 * 43 + 1);
    EXPECT_EQ(w(COUNT), 80);
    EXPECT_EQ(entry_at(79), ent(80, 79, 0, 1, 1, 0x13D));
}

}  // namespace

}  // namespace particles_test
