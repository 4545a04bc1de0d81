// The shot and trail outputs of both sets: the own record against another,
// the range limit, the ring of past positions and the points drawn from it,
// the trail shift and the heading offsets.
#include "tests/master/display/display_fixture.h"
#include "tests/master/display/room_kit.h"

// Runs two parallel sets of shot and trail routines on the emulated machine and compares the
// entries, ring slots and registers they leave. The fixture writes camera, records and ring tables
// into memory; a test changes a few fields and enters a routine with A2, A3 and D4 loaded. Entries
// of 26 bytes grow from A3, while past points sit in rings of eight 16-byte slots whose index word
// holds the offset of the newest. The bearing and rotation lookups are stubs driven by two
// globals, which a test must set after SetUp because SetUp resets them.
extern const qv_fn_desc master_shot_trails_fns[];
extern const uint32_t master_shot_trails_fns_n;

namespace shot_trails_test {

namespace {

using namespace dt;

constexpr uint32_t LOOKUP_LONG = 0x02A220, ATAN2 = 0x02A0B4;
constexpr uint32_t RECS = 0x904000, LIST = 0x106000, RINGS = 0x10E000, INDEXES = 0x10E800;
constexpr uint16_t CAM_X = 0x4000, CAM_Z = 0x5000, CAM_Y = 100, HEADING = 0x2222;

// The fixed high word 0xA500 marks a long that came through the lookup and the low word repeats
// the angle passed in, so an expected pair such as 0xA500, 0x0400 shows which angle was looked up.
uint32_t rot(uint16_t angle) { return 0xA5000000u | angle; }
uint16_t g_bearing;
uint32_t g_long;   // when not 0, what the lookup stub returns

// What differs between the two sets: routine entry points, the own block, the table of ring and
// index pointers, and the place of the shot fields in a record. Tests loop over both through this,
// so an expectation written once must hold for either set.
struct set {
    uint32_t shot, trail, push, shift, heading, own, table;
    uint32_t fx;   // record offset of the shot's x (+2 z, +4 P, +6 Q, +8 height)
    uint32_t counter;
};
const set A{0x02CABE, 0x02CBE4, 0x02CCF2, 0x02CD56, 0x02DB30, 0x103A00, 0x02CDE6, 24, 0x10D2B2};
const set B{0x02DB60, 0x02DC86, 0x02DD8C, 0x02DDF0, 0x02EBCA, 0x103A20, 0x02DE80, 48, 0x10D2C8};

class Shots : public Display {
protected:
    void SetUp() override {
        Display::SetUp();
        ASSERT_TRUE(hx_register(qvm_rt, master_shot_trails_fns, master_shot_trails_fns_n));
        // The high word is filled with ones, so a routine that used more than the low word of the
        // bearing would give a different result.
        hx_stub(qvm_rt, ATAN2, [] { qv_set_d(qvm_cpu, 0, 0xFFFF0000u | g_bearing); });
        hx_stub(qvm_rt, LOOKUP_LONG, [] { qv_set_d(qvm_cpu, 0, g_long ? g_long : rot(qv_d<uint16_t>(qvm_cpu, 0))); });
        g_bearing = HEADING;
        g_long = 0;
        set_w(0x100B02, HEADING);
        set_w(0x100B06, CAM_X);
        set_w(0x100B08, CAM_Y);
        set_w(0x100B0A, CAM_Z);
        // The own record is the one at offset 0x100. The tests rely on this when they pass 0x100
        // for the own block and 0x000 or 0x200 for another record.
        set_w(0x90020E, 0x0100);
        // The group that another record's word at +80 must equal to be drawn; the loop at the end
        // of SetUp gives all three records this 9.
        set_w(0x900222, 9);
        set_w(0x101680, 0x0777);
        // Rings of records 0-3 in both tables.
        for (uint32_t k = 0; k < 4; ++k) {
            for (const set* s : {&A, &B}) {
                uint32_t ring = RINGS + 0x400 * (s == &B) + 0x80 * k;
                // Each record has eight bytes in the table: the long at +0 points to its ring, the
                // long at +4 to its index word.
                hx_rom_l(BOARD_MASTER, s->table + 8 * k, ring);
                hx_rom_l(BOARD_MASTER, s->table + 8 * k + 4, INDEXES + 0x10 * (s == &B) + 2 * k);
            }
        }
        for (uint16_t off : {0x000, 0x100, 0x200}) {
            // Bit 1 set makes the record active; a test that needs an inactive one clears bits 1
            // and 2.
            set_w(RECS + off + 20, 2);
            set_w(RECS + off + 80, 9);
        }
    }
    // The set is recognised by its address, so pass A or B themselves by reference; a copy of B
    // would be taken for A.
    static uint32_t ring(const set& s, int k) { return RINGS + 0x400 * (&s == &B) + 0x80 * k; }
    static uint32_t index(const set& s, int k) { return INDEXES + 0x10 * (&s == &B) + 2 * k; }
    static void shot_fields(const set& s, uint16_t off, uint16_t x, uint16_t z, uint16_t p, uint16_t q, uint16_t h) {
        uint32_t b = RECS + off + s.fx;
        set_w(b, x);
        set_w(b + 2, z);
        set_w(b + 4, p);
        set_w(b + 6, q);
        set_w(b + 8, h);
    }
    // The own block has its own order: the height is at +10 and Q at +12, whereas a record keeps Q
    // at +6 and the height at +8 from its x.
    static void own_fields(const set& s, uint16_t x, uint16_t z, uint16_t p, uint16_t q, uint16_t h) {
        set_w(s.own + 0, x);
        set_w(s.own + 2, z);
        set_w(s.own + 4, p);
        set_w(s.own + 10, h);
        set_w(s.own + 12, q);
    }
    // Runs a member as the dispatcher does; the number of entries appended.
    static int member(uint32_t entry, uint16_t off) {
        qv_set_a(qvm_cpu, 2, RECS);
        // The 0x5555 in the high word shows that only the low word of D4 serves as the record
        // offset.
        qv_set_d(qvm_cpu, 4, uint32_t(0x55550000u | off));
        qv_set_a(qvm_cpu, 3, LIST);
        run(entry);
        EXPECT_EQ(qv_a(qvm_cpu, 2), RECS);
        EXPECT_EQ(qv_d<uint16_t>(qvm_cpu, 4), off);
        // A3 is the sole measure of what was appended, since these routines leave the stored list
        // pointer alone.
        return int(qv_a(qvm_cpu, 3) - LIST) / 26;
    }
};

TEST_F(Shots, TheShotOutputDrawsTheOwnBlockUntestedAndAnotherRecordWhenActiveInItsGroup) {
    for (const set* s : {&A, &B}) {
        SetUp();
        own_fields(*s, CAM_X + 0x10, CAM_Z - 0x20, 0x0300, 0x0400, 77);
        shot_fields(*s, 0x100, 1, 1, 1, 1, 1);   // the own record's fields are not read
        // Inactive and in group 3 instead of 9: either would stop another record, yet the own
        // block must still be drawn.
        set_w(RECS + 0x100 + 20, 0);
        set_w(RECS + 0x100 + 80, 3);
        hx_writes.clear();
        ASSERT_EQ(member(s->shot, 0x100), 1);
        // Positions are doubled differences from the camera, with z reversed: x gives 2 x 0x10 =
        // 0x20 and z gives 2 x 0x20 = 0x40. The height is camera 100 + 77 + 50. Q is looked up as
        // it is, P negated.
        std::vector<uint16_t> want = {1, 118, 0, 0x20, CAM_Y + 77 + 50, 0x40, 0xA500, 0x0400, 0xA500,
                                      uint16_t(-0x0300), 0x0000, 0x7FFF, 4};
        EXPECT_EQ(words(LIST, 13), want);
        EXPECT_TRUE(hx_writes_at(LIST + 26).empty());   // no end word
        EXPECT_TRUE(hx_writes_at(LIST_PTR).empty());
        EXPECT_EQ(qv_a(qvm_cpu, 5), s->own);
        // Another record: drawn from its fields, only when active and in the group.
        shot_fields(*s, 0x200, CAM_X - 0x10, CAM_Z + 0x20, 0x0500, 0x0600, 3);
        EXPECT_EQ(member(s->shot, 0x200), 1);
        EXPECT_EQ(words(LIST, 6), (std::vector<uint16_t>{1, 118, 0, uint16_t(-0x20), CAM_Y + 3 + 50, uint16_t(-0x40)}));
        set_w(RECS + 0x200 + 20, 0x0019);   // bits 1-2 clear
        EXPECT_EQ(member(s->shot, 0x200), 0);
        set_w(RECS + 0x200 + 20, 4);
        set_w(RECS + 0x200 + 80, 8);
        EXPECT_EQ(member(s->shot, 0x200), 0);
        set_w(RECS + 0x200 + 80, 9);
        shot_fields(*s, 0x200, 0, CAM_Z + 0x20, 0x0500, 0x0600, 3);   // no shot
        EXPECT_EQ(member(s->shot, 0x200), 0);
        // An x of 0 means no shot in the own block too, the one condition that still applies to
        // it.
        own_fields(*s, 0, CAM_Z, 0, 0, 0);
        EXPECT_EQ(member(s->shot, 0x100), 0);
    }
}

TEST_F(Shots, TheRangeLimitIsOnZeroExtendedDoubledWordsAndTheViewTestCuts) {
    struct row {
        uint16_t cam_x, x, z;
        uint16_t bearing;
        bool drawn;
    };
    // The sum of both doubled distances must stay below 24,000: 2 x 6000 + 2 x 5999 = 23,998 is
    // drawn. In the wrap row the words are widened before subtracting, so 2 x 0xFFF0 - 2 x 0x0010
    // = 131,008 is far out of range. The view rows put the limit at 0x2500 either side of the
    // heading, itself excluded.
    const row rows[] = {
        {CAM_X, CAM_X + 6000, CAM_Z + 5999, HEADING, true},                     // 23,998
        {CAM_X, CAM_X + 6000, CAM_Z + 6000, HEADING, false},                    // 24,000
        {CAM_X, CAM_X + 11999, CAM_Z, HEADING, true},                           // 23,998
        {0xFFF0, 0x0010, CAM_Z, HEADING, false},                                // 131,008, not 64
        {CAM_X, CAM_X + 1, CAM_Z, uint16_t(HEADING + 0x24FF), true},
        {CAM_X, CAM_X + 1, CAM_Z, uint16_t(HEADING - 0x2500), false},
        {CAM_X, CAM_X + 1, CAM_Z, uint16_t(HEADING + 0x8000), false},
    };
    for (const row& t : rows) {
        for (const set* s : {&A, &B}) {
            SetUp();
            set_w(0x100B06, t.cam_x);
            g_bearing = t.bearing;
            shot_fields(*s, 0x000, t.x, t.z, 0, 0, 0);
            EXPECT_EQ(member(s->shot, 0x000), t.drawn ? 1 : 0) << std::hex << t.x << " " << t.z << " " << t.bearing;
        }
    }
}

TEST_F(Shots, ThePushFillsTheNextSlotFromTheRecordOrTheOwnBlock) {
    for (const set* s : {&A, &B}) {
        SetUp();
        // Adding 16 gives 21, and dropping the bits that are no slot offset leaves 16.
        set_w(index(*s, 2), 0x0005);   // not a slot offset: becomes 0x10 at the push
        shot_fields(*s, 0x200, 0x1111, 0x2222, 0x3333, 0x4444, 0x5555);
        member(s->trail, 0x200);
        EXPECT_EQ(w(index(*s, 2)), 0x10);
        // A slot stores x, z, height, P, Q, so the height moves ahead of the two angles compared
        // with the record.
        EXPECT_EQ(words(ring(*s, 2) + 0x10, 5), (std::vector<uint16_t>{0x1111, 0x2222, 0x5555, 0x3333, 0x4444}));
        // The own record pushes its block; index 0x70 wraps to 0.
        set_w(index(*s, 1), 0x70);
        own_fields(*s, 0x0101, 0x0202, 0x0303, 0x0404, 0x0505);
        member(s->trail, 0x100);
        EXPECT_EQ(w(index(*s, 1)), 0);
        EXPECT_EQ(words(ring(*s, 1), 5), (std::vector<uint16_t>{0x0101, 0x0202, 0x0505, 0x0303, 0x0404}));
    }
}

TEST_F(Shots, TheTrailDrawsThePointsTwoFourAndSixBehindTheNewest) {
    for (const set* s : {&A, &B}) {
        SetUp();
        // Index 0x70: the push makes slot 0 the newest; drawn 0x60, 0x40, 0x20.
        set_w(index(*s, 0), 0x70);
        // Each slot's fields are multiples of its number, so an entry reveals the slot it was
        // drawn from.
        for (uint16_t slot = 0; slot < 8; ++slot) {
            uint32_t a = ring(*s, 0) + 16 * slot;
            set_w(a + 0, uint16_t(CAM_X + slot));
            set_w(a + 2, uint16_t(CAM_Z - slot));
            set_w(a + 4, uint16_t(10 * slot));
            set_w(a + 6, uint16_t(0x100 * slot));
            set_w(a + 8, uint16_t(0x1000 * slot));
        }
        set_w(ring(*s, 0) + 0x40, 0);   // slot 4 holds no point: skipped, still one pass
        shot_fields(*s, 0x000, CAM_X + 9, CAM_Z - 9, 0, 0, 0);
        ASSERT_EQ(member(s->trail, 0x000), 2);
        for (int k = 0; k < 2; ++k) {
            uint16_t slot = k == 0 ? 6 : 2;
            // Slot 6 comes first, being nearer the newest, then slot 2. For slot 6 the x and z
            // words are 12 and the height 100 + 60 + 50 = 210. The last angle is the word at
            // 0x101680, which the fixture set to 0x0777.
            std::vector<uint16_t> want = {1, 120, 0, uint16_t(2 * slot), uint16_t(CAM_Y + 10 * slot + 50),
                                          uint16_t(2 * slot), 0xA500, uint16_t(0x1000 * slot), 0xA500,
                                          uint16_t(-0x100 * slot), 0xA500, 0x0777, 4};
            EXPECT_EQ(words(LIST + 26 * k, 13), want) << k;
        }
        EXPECT_EQ(w(s->counter), 0);
        EXPECT_EQ(w(ring(*s, 0)), CAM_X + 9);   // the push
    }
}

// A full bank: members run as the dispatcher does, at its list pointer, the
// end word and the pointer stored after them as it does. Three shots of each
// set and a trail of two points, cut at each place in both banks, write the
// entries that fit and nothing past them.
TEST_F(Shots, ShotAndTrailEntriesStopAtAFullBank) {
    auto members = [](uint32_t entry, uint16_t off, int times) {
        return [entry, off, times] {
            // A3 is loaded once before the loop, so repeated runs append behind one another: three
            // shots take 78 bytes.
            qv_set_a(qvm_cpu, 3, l(LIST_PTR));
            for (int i = 0; i < times; ++i) {
                qv_set_a(qvm_cpu, 2, RECS);
                qv_set_d(qvm_cpu, 4, off);
                run(entry);
            }
            set_w(qv_a(qvm_cpu, 3), 0xFFFF);
            set_l(LIST_PTR, qv_a(qvm_cpu, 3));
        };
    };
    std::vector<room_kit::frame> frames;
    for (const set* s : {&A, &B})
        frames.push_back({"shot output",
                          [this, s] {
                              // The set pointer is captured by value because the closure runs
                              // after the loop that made it has ended.
                              SetUp();
                              shot_fields(*s, 0x200, CAM_X - 0x10, CAM_Z + 0x20, 0x0500, 0x0600, 3);
                          },
                          members(s->shot, 0x200, 3), {26, 26, 26}});
    frames.push_back({"trail output",
                      [this] {
                          SetUp();
                          // The push advances this index, so it has to be put back before another
                          // run, or other slots would be drawn.
                          set_w(index(A, 0), 0x70);
                          for (uint16_t slot = 0; slot < 8; ++slot) {
                              uint32_t a = ring(A, 0) + 16 * slot;
                              set_w(a + 0, uint16_t(CAM_X + slot));
                              set_w(a + 2, uint16_t(CAM_Z - slot));
                              set_w(a + 4, uint16_t(10 * slot));
                          }
                          set_w(ring(A, 0) + 0x40, 0);
                          shot_fields(A, 0x000, CAM_X + 9, CAM_Z - 9, 0, 0, 0);
                      },
                      members(A.trail, 0x000, 1), {26, 26}});
    for (const room_kit::frame& f : frames) room_kit::check(f);
}

TEST_F(Shots, OnlyTheFirstTrailDrawsTheOwnRecordWithoutItsTests) {
    for (const set* s : {&A, &B}) {
        SetUp();
        set_w(RECS + 0x100 + 20, 0);
        set_w(index(*s, 1), 0);
        for (uint16_t slot = 0; slot < 8; ++slot) set_w(ring(*s, 1) + 16 * slot, CAM_X + 1);
        set_w(ring(*s, 1) + 2 + 16 * 7, CAM_Z);
        own_fields(*s, CAM_X + 3, CAM_Z, 0, 0, 0);
        // The push moves the index to slot 1, so the points two, four and six behind are slots 7,
        // 5 and 3. Set A draws all three although the record is inactive; set B applies the tests
        // to the own record as well and draws none.
        EXPECT_EQ(member(s->trail, 0x100), s == &A ? 3 : 0);
        EXPECT_EQ(w(index(*s, 1)), 0x10);   // pushed in both
        // Another record failing its tests is pushed, not drawn.
        set_w(RECS + 0x200 + 80, 4);
        EXPECT_EQ(member(s->trail, 0x200), 0);
        EXPECT_EQ(w(index(*s, 2)), 0x10);
    }
}

TEST_F(Shots, TheShiftMovesSlotsDownAndFillsSlot112LeavingTheIndex) {
    for (const set* s : {&A, &B}) {
        for (uint16_t off : {uint16_t(0x100), uint16_t(0x200)}) {
            SetUp();
            int k = off >> 8;
            // The value holds the slot in the high byte and the word number in the low byte, so a
            // moved word still tells where it came from.
            for (uint16_t slot = 0; slot < 8; ++slot)
                for (uint16_t f = 0; f < 8; ++f) set_w(ring(*s, k) + 16 * slot + 2 * f, uint16_t(slot << 8 | f));
            set_w(index(*s, k), 0x30);
            // The two own blocks get different values because the shift of either set is expected
            // to fill the last slot from A's block, not from its own.
            own_fields(A, 0xA0, 0xA2, 0xA4, 0xAC, 0xAA);
            own_fields(B, 0xB0, 0xB2, 0xB4, 0xBC, 0xBA);
            shot_fields(*s, 0x200, 0xC0, 0xC2, 0xC4, 0xC6, 0xC8);
            hx_writes.clear();
            member(s->shift, off);
            for (uint16_t slot = 0; slot < 7; ++slot) {
                EXPECT_EQ(words(ring(*s, k) + 16 * slot, 5),
                          (std::vector<uint16_t>{uint16_t((slot + 1) << 8 | 0), uint16_t((slot + 1) << 8 | 1),
                                                 uint16_t((slot + 1) << 8 | 2), uint16_t((slot + 1) << 8 | 3),
                                                 uint16_t((slot + 1) << 8 | 4)}));
                // Only the first five words of a slot move; the sixth keeps the value of the slot
                // it was in.
                EXPECT_EQ(w(ring(*s, k) + 16 * slot + 10), slot << 8 | 5);
            }
            std::vector<uint16_t> last = off == 0x100 ? std::vector<uint16_t>{0xA0, 0xA2, 0xAA, 0xA4, 0xAC}
                                                      : std::vector<uint16_t>{0xC0, 0xC2, 0xC8, 0xC4, 0xC6};
            EXPECT_EQ(words(ring(*s, k) + 112, 5), last);
            EXPECT_EQ(w(index(*s, k)), 0x30);
            // Only the record's own ring is written.
            for (uint32_t a : written()) {
                EXPECT_GE(a, ring(*s, k));
                EXPECT_LT(a, ring(*s, k) + 128);
            }
            EXPECT_EQ(qv_d<uint16_t>(qvm_cpu, 5), 112);
            // The loop counter has run down past zero to -1.
            EXPECT_EQ(qv_d<uint16_t>(qvm_cpu, 7), 0xFFFF);
        }
    }
}

TEST_F(Shots, TheHeadingOffsetTurnsTheDistanceByTheHeading) {
    struct row {
        uint32_t l;
        uint16_t x, z;
    };
    for (const set* s : {&A, &B}) {
        // The results fit a distance of 0x100, which 0x00C0 and 0x0040 add up to. The low word of
        // the long scales x: 0x7FFF x 0x100 / 0x8000 rounds down to 0x00FF. The high word scales z
        // and is negated before rounding down, so the same size gives 0xFF00 and not 0xFF01.
        for (const row& t : {row{0x7FFF0000, 0, 0xFF00}, row{0x00007FFF, 0x00FF, 0}, row{0x40004000, 0x80, 0xFF80}}) {
            SetUp();
            g_long = t.l;
            set_w(0x104700 + 10, 0x1234);
            set_w(0x104700 + 26, 0x00C0);
            set_w(0x104900, 0x0040);
            qv_set_a(qvm_cpu, 1, 0x104700);
            qv_set_a(qvm_cpu, 5, 0x104900);
            run(s->heading);
            uint32_t res = s == &A ? 0x10D2BC : 0x10D2D2;
            EXPECT_EQ(w(res), t.x) << std::hex << t.l;
            EXPECT_EQ(w(res + 2), t.z) << std::hex << t.l;
            // The angle looked up is the word at +10 from A1, passed on unchanged.
            EXPECT_TRUE(hx_calls_match({{LOOKUP_LONG, {{HX_D0, 0x1234, HX_W}}}}));
        }
    }
}

}  // namespace

}  // namespace shot_trails_test
