// Single-record outputs, the shot list, the per-kind dispatchers and the
// tracked bearings and distances.
#include "tests/master/display/outputs_fixture.h"

namespace record_outputs_test {

namespace {

using namespace outs;

constexpr uint32_t OWN_RECORD = 0x02C3B6, OWN_RECORD_ALL = 0x02C39C, VEHICLE = 0x02C4A8, VEHICLE_T2 = 0x02C498;
constexpr uint32_t RECORD_T3 = 0x02C648, RECORD_T4 = 0x02C654, RECORD_GROUP = 0x02C6EE;
constexpr uint32_t SHOTS_FN = 0x02C842, SHOTS_ALL = 0x02C812, SHOTS = 0x105800;
constexpr uint32_t KINDS_A = 0x02C974, KINDS_B = 0x02CA4E, KINDS_ALL_A = 0x02C958, KINDS_ALL_B = 0x02CA32;
constexpr uint32_t TRACK_ONE = 0x0303A6, TRACK_ALL = 0x0303F4, MIRROR = 0x107880;
// FIRST and END hold byte offsets into a list, not addresses or indexes; END itself is excluded.
constexpr uint32_t ARENA = 0x900210, FIRST = 0x900A10, END = 0x900A12;

void camera(uint16_t x, uint16_t y, uint16_t z, uint16_t heading = 0) {
    set_w(CAM + 2, heading);
    set_w(CAM + 6, x);
    set_w(CAM + 8, y);
    set_w(CAM + 10, z);
}
// The arguments run x, z, height, then three angles, stored at +0, +2, +8 and +10 to +14. The
// flags at +20 are left alone, so a test that needs them sets them itself.
void record(uint32_t off, uint16_t x, uint16_t z, uint16_t h, uint16_t p, uint16_t q, uint16_t r, uint16_t kind) {
    uint32_t a = RECORDS + off;
    set_w(a + 0, x);
    set_w(a + 2, z);
    set_w(a + 8, h);
    set_w(a + 10, p);
    set_w(a + 12, q);
    set_w(a + 14, r);
    set_w(a + 38, kind);
}

TEST_F(Outputs, OwnRecordIsDrawnAtItsOffsetWithItsKindsModel) {
    camera(0x1000, 0x0020, 0x2000);
    record(0x100, 0x1010, 0x1FF0, 0x7FF0, 0x0100, 0x0200, 0x0300, 2);
    // A second record with another place and kind, so that drawing from offset 0 would show.
    record(0x000, 0x3000, 0x3000, 0, 0, 0, 0, 1);
    // The model table is indexed by kind in words: kind 2 reads the word at +4.
    hx_rom_w16(BOARD_MASTER, 0x02C474 + 4, 55);
    set_w(0x90020E, 0x100);
    run(OWN_RECORD);
    // x is 2 * 0x10, and z is 2 * -0x10 negated, both 0x0020. The height is 0x0020 + 0x7FF0 + 30 =
    // 0x802E, drawn here although bit 15 is set. The angles go out as q, -p and r.
    auto e = entry(1, 55, 0x0020, 0x802E, 0x0020, rot(0x0200), rot(0xFF00), rot(0x0300), 4);
    e.push_back(0xFFFF);
    EXPECT_EQ(words(BANK0, 14), e);
    EXPECT_EQ(l(LIST_PTR), BANK0 + 26);
    // 0x200 is the offset just past the record at 0x100.
    EXPECT_EQ(w(0x10D28E), 0x200);
    EXPECT_EQ(qv_d<uint16_t>(qvm_cpu, 4), 0x200);
}

TEST_F(Outputs, OwnRecordWithXZeroWritesOnlyTheEndWord) {
    set_w(0x90020E, 0);
    // Any value but 0xFFFF would do; it makes the end word's write visible.
    set_w(BANK0, 0x1234);
    run(OWN_RECORD);
    EXPECT_EQ(w(BANK0), 0xFFFF);
    EXPECT_EQ(l(LIST_PTR), BANK0);
    // A record with x 0 is dropped before any angle is looked up.
    EXPECT_EQ(hx_calls_to(LOOKUP_LONG), 0);
}

TEST_F(Outputs, OwnRecordAllDrawsTheRecordsAtZeroAnd0x100) {
    camera(0, 0, 0);
    record(0x000, 0x0010, 0, 0, 0, 0, 0, 0);
    record(0x100, 0x0000, 0, 0, 0, 0, 0, 0);   // x 0: not drawn
    record(0x200, 0x0030, 0, 0, 0, 0, 0, 0);   // beyond the range
    // The offset chosen here has no effect on this front end, which covers 0 and 0x100 regardless.
    set_w(0x90020E, 0x200);
    run(OWN_RECORD_ALL);
    EXPECT_EQ(l(LIST_PTR), BANK0 + 26);
    // Word +6 of an entry is its x, doubled from 0x0010.
    EXPECT_EQ(w(BANK0 + 6), 0x0020);
    record(0x100, 0x0040, 0, 0, 0, 0, 0, 0);
    set_l(LIST_PTR, BANK0);
    run(OWN_RECORD_ALL);
    EXPECT_EQ(l(LIST_PTR), BANK0 + 52);
    // With x no longer 0, the second record follows as entry two, with 2 * 0x0040.
    EXPECT_EQ(w(BANK0 + 26 + 6), 0x0080);
}

TEST_F(Outputs, VehicleGivesTwoEntriesAndItsSecondFrontEndOne) {
    camera(0x1000, 0x0100, 0x2000);
    set_w(0x100100, 0x1001);
    set_w(0x100102, 0x1FFF);
    set_w(0x100104, 0x0005);
    set_w(0x100106, 0x0100);
    set_w(0x100108, 0x0200);
    set_w(0x10010A, 0x0300);
    // The selector picks the same column in each table. It is doubled to a byte offset of 6, which
    // D0 still holds at the end.
    set_w(ARENA, 3);
    hx_rom_w16(BOARD_MASTER, 0x02C5D4, 61);   // first model, selector 3
    hx_rom_w16(BOARD_MASTER, 0x02C5F4, 62);   // second model
    hx_rom_w16(BOARD_MASTER, 0x02C614, 63);   // the second front end's model
    hx_rom_w16(BOARD_MASTER, 0x02C628, 0x0010);   // height term
    // This height is subtracted, where the records' heights are added: 0x0100 - 80 = 0x00B0. Only
    // the first entry takes the table's 0x10 on top, giving 0x00C0.
    uint16_t y = uint16_t(0x0100 - (5 + 75));
    auto first = entry(1, 61, 0x0002, uint16_t(y + 0x10), 0x0002, rot(0x0200), rot(0xFF00), rot(0x0300), 4);
    auto second = entry(1, 62, 0x0002, y, 0x0002, rot(0x0200), rot(0xFF00), rot(0x0300), 4);
    run(VEHICLE);
    EXPECT_EQ(words(BANK0, 13), first);
    EXPECT_EQ(words(BANK0 + 26, 13), second);
    EXPECT_EQ(w(BANK0 + 52), 0xFFFF);
    EXPECT_EQ(l(LIST_PTR), BANK0 + 52);
    EXPECT_EQ(qv_d<uint16_t>(qvm_cpu, 0), 6);
    // A4 is left at the first model table's base: 0x02C5CE + 6 is the word set to 61 above.
    EXPECT_EQ(qv_a(qvm_cpu, 4), 0x02C5CEu);

    set_l(LIST_PTR, BANK0);
    run(VEHICLE_T2);
    // The second front end draws the first entry's place, height term and angles with its own
    // model, and no second entry.
    first[1] = 63;
    EXPECT_EQ(words(BANK0, 13), first);
    EXPECT_EQ(w(BANK0 + 26), 0xFFFF);
    EXPECT_EQ(l(LIST_PTR), BANK0 + 26);
}

TEST_F(Outputs, RecordFrontEndsDrawTheFirstRecordWithTheirModels) {
    camera(0, 0x0010, 0);
    set_w(FIRST, 0x300);
    record(0x300, 0x0100, 0x0100, 0x0020, 0x0001, 0x0002, 0x0003, 0);
    set_w(RECORDS + 0x300 + 20, 0);   // drawn whatever its flags
    hx_rom_w16(BOARD_MASTER, 0x02C6EE, 70);
    hx_rom_w16(BOARD_MASTER, 0x02C6EC, 71);
    run(RECORD_T3);
    // The pointer is not rewound, so this entry overwrites the end word of the run before and a
    // single end word remains after both.
    run(RECORD_T4);
    // The height is 0x10 + 0x20 + 30 = 0x004E, and -p with p 1 is 0xFFFF.
    auto e = entry(1, 70, 0x0200, 0x0010 + 0x0020 + 30, 0xFE00, rot(0x0002), rot(0xFFFF), rot(0x0003), 4);
    EXPECT_EQ(words(BANK0, 13), e);
    e[1] = 71;
    EXPECT_EQ(words(BANK0 + 26, 13), e);
    EXPECT_EQ(w(BANK0 + 52), 0xFFFF);
    EXPECT_EQ(qv_a(qvm_cpu, 2), RECORDS);
}

TEST_F(Outputs, RecordGroupWritesSixteenEntriesFromItsTable) {
    camera(0, 0x0010, 0);
    record(0x100, 0x0100, 0x0100, 0x0020, 0, 0, 0, 0);
    // Each row is four words: model, x offset, z offset and angle. Row 3 gives model 203, x
    // 0x0203, z 0xFDFD and the angle 0x3000. The offsets are added as they are, after the record's
    // x and z were doubled and z negated.
    for (int i = 0; i < 16; ++i) {
        uint32_t row = 0x02C792 + 8 * uint32_t(i);
        hx_rom_w16(BOARD_MASTER, row, uint16_t(200 + i));
        hx_rom_w16(BOARD_MASTER, row + 2, uint16_t(i));
        hx_rom_w16(BOARD_MASTER, row + 4, uint16_t(-i));
        hx_rom_w16(BOARD_MASTER, row + 6, uint16_t(0x1000 * i));
    }
    qv_set_a(qvm_cpu, 0, 0x106000);   // the set-up words OR into (a0) and (a3)+
    qv_set_a(qvm_cpu, 2, RECORDS);
    qv_set_d(qvm_cpu, 4, 0x100u);
    // The set-up's write through (a3)+ moves A3 up by one byte, so it has to start one short for
    // the first entry to land on BANK0.
    qv_set_a(qvm_cpu, 3, BANK0 - 1);
    run(RECORD_GROUP);
    EXPECT_EQ(l(0x106000), 0x6E103E79u);   // (0x40003839 | 0x0A102679), then 0x24 into its first byte
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(words(BANK0 + 26 * uint32_t(i), 13),
                  entry(1, uint16_t(200 + i), uint16_t(0x200 + i), 0x0034, uint16_t(0xFE00 - i), rot(0),
                        rot(uint16_t(0x1000 * i)), rot(0), 4))
            << i;
    EXPECT_EQ(w(BANK0 + 16 * 26), 0xFFFF);
    EXPECT_EQ(l(LIST_PTR), BANK0 + 16 * 26);
}

// Shots: alive, in view and x not 0.
void shot(uint32_t off, uint16_t x, uint16_t z, uint8_t alive, uint16_t h = 0) {
    uint32_t a = SHOTS + off;
    set_w(a + 0, x);
    set_w(a + 2, z);
    // This is a byte, unlike the words around it.
    hx_poke(BOARD_MASTER, a + 6, 1, alive);
    set_w(a + 10, h);
    // The three rotation longs carry the shot's own offset in their low half, so an entry in the
    // list tells which shot it came from.
    set_l(a + 16, 0x11110000 | off);
    set_l(a + 20, 0x22220000 | off);
    set_l(a + 24, 0x33330000 | off);
}

TEST_F(Outputs, ShotListDrawsLiveShotsInViewOfItsRange) {
    camera(0x1000, 0x0008, 0x1000);
    set_w(FIRST, 0x100);
    set_w(END, 0x300);
    // Every slot is filled with a live shot, inside the range and outside it, so a shot taken from
    // beyond 0x100 to 0x2FF would add an entry.
    for (uint32_t off = 0; off < 0x400; off += 32) shot(off, 0x1001, 0x0FFF, 0xFF);
    // This one still costs a bearing, because x is tested after the view.
    shot(0x120, 0x0000, 0x0FFF, 0xFF);   // x 0
    shot(0x140, 0x1001, 0x0FFF, 0x00);   // not alive
    shot(0x100, 0x1001, 0x0FFF, 0xFF, 5);
    run(SHOTS_FN);
    // 16 examined, two not drawn; atan2 for the alive ones only.
    EXPECT_EQ(hx_calls_to(ATAN2), 15);
    EXPECT_EQ(l(LIST_PTR), BANK0 + 14 * 26);
    // The height is 8 + 5 + 50 = 63. The rotations are copied from the shot as longs, without the
    // angle conversion the records go through.
    auto e = entry(1, 117, 0x0002, 8 + 5 + 50, 0x0002, 0x11110100, 0x22220100, 0x33330100, 4);
    EXPECT_EQ(words(BANK0, 13), e);
    // Byte 12 of an entry is its first rotation long, so the second entry comes from the shot at
    // 0x160.
    EXPECT_EQ(l(BANK0 + 26 + 12), 0x11110160u);   // 0x120 and 0x140 left out
    EXPECT_EQ(qv_d<uint16_t>(qvm_cpu, 4), 0x300);
    // The view test takes the undoubled offsets (1, -1).
    EXPECT_EQ(hx_calls[0].d[0] & 0xFFFF, 0x0001u);
    EXPECT_EQ(hx_calls[0].d[1] & 0xFFFF, 0xFFFFu);
}

TEST_F(Outputs, ShotListViewBoundIsStrict) {
    struct row {
        uint16_t bearing, heading;
        bool drawn;
    };
    // 0x24FF to either side is in view and 0x2500 is out; 0xDB01 is -0x24FF. The bound holds
    // whether the turn comes from the bearing or from the heading.
    const row rows[] = {{0x0000, 0x0000, true},  {0x24FF, 0x0000, true},  {0x2500, 0x0000, false},
                        {0x0000, 0x2500, false}, {0x0000, 0x2501, false}, {0x0000, 0x24FF, true},
                        {0x8000, 0x0000, false}, {0xDB01, 0x0000, true}};
    for (const row& r : rows) {
        SetUp();
        camera(0x1000, 0, 0x1000, r.heading);
        bearing = r.bearing;
        shot(0, 0x1001, 0x0FFF, 0xFF);
        run(SHOTS_ALL);
        EXPECT_EQ(l(LIST_PTR), r.drawn ? BANK0 + 26 : BANK0) << std::hex << r.bearing << " " << r.heading;
        // 512 is sixteen shots of 32 bytes: the walk goes to the end whether or not anything is
        // drawn.
        EXPECT_EQ(w(0x10D2A4), 512);
    }
}

TEST_F(Outputs, ShotListAllExaminesTheFirstSixteenWhateverTheOffsets) {
    camera(0x1000, 0, 0x1000);
    // Taken as a range, 0x200 to 0x220 would hold a single shot; this front end ignores both
    // words.
    set_w(FIRST, 0x200);
    set_w(END, 0x220);
    for (uint32_t off = 0; off < 0x400; off += 32) shot(off, 0x1001, 0x0FFF, 0xFF);
    run(SHOTS_ALL);
    EXPECT_EQ(l(LIST_PTR), BANK0 + 16 * 26);
    // The sixteenth entry comes from offset 15 * 32 = 0x1E0.
    EXPECT_EQ(l(BANK0 + 15 * 26 + 12), 0x111101E0u);
}

// Per-kind dispatch over stub members that append one word pair each.
class Kinds : public Outputs {
protected:
    static constexpr uint32_t MEMBER = 0x036200;
    // The registers a member is handed: A2 the record base, D4 the record's offset, A3 the place
    // to append at.
    struct seen {
        uint32_t a2;
        uint16_t d4;
        uint32_t a3;
    };
    // Static, so it outlives each test object and has to be cleared in SetUp.
    static inline std::vector<seen> calls;
    void SetUp() override {
        Outputs::SetUp();
        calls.clear();
        for (int k = 0; k < 4; ++k) {
            // Each dispatcher has its own table of four routine addresses. The second table's
            // stubs sit 0x100 higher, so the two sets do not share an address.
            hx_rom_l(BOARD_MASTER, 0x02C9C4 + 4 * uint32_t(k), MEMBER + 0x10 * uint32_t(k));
            hx_rom_l(BOARD_MASTER, 0x02CA96 + 4 * uint32_t(k), MEMBER + 0x100 + 0x10 * uint32_t(k));
            for (uint32_t t : {MEMBER + 0x10 * uint32_t(k), MEMBER + 0x100 + 0x10 * uint32_t(k)})
                hx_stub(qvm_rt, t, [k] {
                    uint32_t a3 = qv_a(qvm_cpu, 3);
                    calls.push_back({qv_a(qvm_cpu, 2), qv_d<uint16_t>(qvm_cpu, 4), a3});
                    if (k != 0) {   // kind 0 appends nothing
                        // The appended word names the kind. A member must move A3 past what it
                        // wrote, since the next member and the end word go where A3 points.
                        set_w(a3, uint16_t(0xE000 | k));
                        qv_set_a(qvm_cpu, 3, a3 + 2);
                    }
                });
        }
        // A record's kind is its offset divided by 0x100, so the offsets and the appended words
        // can be checked against each other.
        for (uint32_t off = 0; off < 0x400; off += 0x100) set_w(RECORDS + off + 38, uint16_t(off >> 8));
    }
};

TEST_F(Kinds, TheFirstRecordIsHandedOverBeforeAnyBoundTest) {
    for (uint32_t entry : {KINDS_A, KINDS_B}) {
        SetUp();
        set_w(FIRST, 0x300);
        // END lies below FIRST, so a bound test made before the first call would leave no call at
        // all.
        set_w(END, 0x100);
        run(entry);
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].d4, 0x300);
        // Kind 3, from offset 0x300, then the end word.
        EXPECT_EQ(words(BANK0, 2), (std::vector<uint16_t>{0xE003, 0xFFFF}));
    }
}

TEST_F(Kinds, MembersAppendOneAfterAnotherAndOneEndWordFollows) {
    set_w(FIRST, 0x000);
    set_w(END, 0x300);
    // Close enough to the top to wrap: 0xF000 + 0x1AAA = 0x10AAA, kept as 0x0AAA.
    set_w(0x101680, 0xF000);
    run(KINDS_A);
    ASSERT_EQ(calls.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(calls[i].a2, RECORDS);
        EXPECT_EQ(calls[i].d4, 0x100 * i);
    }
    EXPECT_EQ(calls[1].a3, BANK0);        // kind 0 appended nothing
    EXPECT_EQ(calls[2].a3, BANK0 + 2);
    EXPECT_EQ(words(BANK0, 3), (std::vector<uint16_t>{0xE001, 0xE002, 0xFFFF}));
    EXPECT_EQ(l(LIST_PTR), BANK0 + 4);
    EXPECT_EQ(w(0x101680), 0x0AAA);
    // The offset where the walk stopped, equal to END.
    EXPECT_EQ(w(0x10D2A6), 0x300);
    EXPECT_EQ(qv_ccr_get(qvm_cpu) & 0x0F, 0x00);   // N, Z from A3; V, C clear
}

TEST_F(Kinds, FrontEndsTakeTheFirstTwoRecordsAndTheSpinTurnsOncePerPass) {
    set_w(FIRST, 0x200);
    set_w(END, 0x400);
    set_w(0x101680, 0);
    run(KINDS_ALL_A);
    run(KINDS_A);
    run(KINDS_ALL_B);
    run(KINDS_B);
    std::vector<uint16_t> offs;
    for (const seen& s : calls) offs.push_back(s.d4);
    EXPECT_EQ(offs, (std::vector<uint16_t>{0, 0x100, 0x200, 0x300, 0, 0x100, 0x200, 0x300}));
    // Four runs turn the spin only twice. KINDS_A alone adds one turn, as the test before shows,
    // so a front end followed by its ranged run counts as one pass.
    EXPECT_EQ(w(0x101680), 2 * 0x1AAA);
    EXPECT_EQ(w(0x10D2A6), 0x400);
    EXPECT_EQ(w(0x10D2A8), 0x400);
    // Eight calls give six words, as both kind 0 calls append nothing. The four runs share one
    // growing list with one end word.
    EXPECT_EQ(words(BANK0, 7), (std::vector<uint16_t>{0xE001, 0xE002, 0xE003, 0xE001, 0xE002, 0xE003, 0xFFFF}));
}

// Tracked bearings and squared distances.
TEST_F(Outputs, TrackedRecordsOfTheListGetBearingAndSquaredDistance) {
    set_w(0x100100, 0x8000);
    set_w(0x100102, 0x8000);
    set_w(0x900A10, 0x100);
    // The count is one less than the number of records: 2 covers 0x100, 0x200 and 0x300.
    set_w(0x900A00, 2);
    bearing = 0x1234;
    // 0x100: both differences -32768; 0x200: inactive; 0x300: only bit 1.
    set_w(RECORDS + 0x100 + 20, 4);
    // Every bit set but 1 and 2, the two that make a record active.
    set_w(RECORDS + 0x200 + 20, 0xFFF9);
    set_w(RECORDS + 0x300 + 20, 2);
    // The differences are 3 and -4, so the squared distance is 9 + 16 = 25.
    set_w(RECORDS + 0x300 + 0, 0x8003);
    set_w(RECORDS + 0x300 + 2, 0x7FFC);
    // Marker values that must survive, since an inactive record's results are not written.
    set_l(MIRROR + 0x200 + 64, 0xDEADBEEF);
    set_w(MIRROR + 0x200 + 72, 0xBEEF);
    run(TRACK_ALL);
    // -32768 squared is 0x40000000, and two of them make 0x80000000, which only fits when the long
    // is read as unsigned.
    EXPECT_EQ(l(MIRROR + 0x100 + 64), 0x80000000u);
    EXPECT_EQ(w(MIRROR + 0x100 + 72), 0x1234);
    EXPECT_EQ(l(MIRROR + 0x200 + 64), 0xDEADBEEFu);
    EXPECT_EQ(w(MIRROR + 0x200 + 72), 0xBEEF);
    EXPECT_EQ(l(MIRROR + 0x300 + 64), 25u);
    EXPECT_TRUE(hx_calls_match({{ATAN2, {{HX_D0, 0x8000, HX_W}, {HX_D1, 0x8000, HX_W}}},
                                {ATAN2, {{HX_D0, 0x0003, HX_W}, {HX_D1, 0xFFFC, HX_W}}}}));
    EXPECT_EQ(qv_d<uint16_t>(qvm_cpu, 7), 0xFFFF);
}

TEST_F(Outputs, TrackedCountZeroHandlesOneRecordAndTheSingleFormItsOwn) {
    set_w(0x900A10, 0x000);
    set_w(0x900A00, 0);
    set_w(RECORDS + 20, 6);
    // Active as well, so a second pass of the loop would show up as a second ATAN2 call.
    set_w(RECORDS + 0x100 + 20, 6);
    run(TRACK_ALL);
    EXPECT_EQ(hx_calls_to(ATAN2), 1);
    // The single form takes its record's offset from this word, not from the list's start.
    set_w(0x900216, 0x100);
    set_w(RECORDS + 0x100 + 0, 3);
    run(TRACK_ONE);
    EXPECT_EQ(hx_calls_to(ATAN2), 2);
    EXPECT_EQ(l(MIRROR + 0x100 + 64), 9u);
    set_w(RECORDS + 0x100 + 20, 0);
    // The old result is replaced by 7 to show that an inactive record keeps whatever was stored.
    set_l(MIRROR + 0x100 + 64, 7);
    run(TRACK_ONE);
    EXPECT_EQ(hx_calls_to(ATAN2), 2);
    EXPECT_EQ(l(MIRROR + 0x100 + 64), 7u);
}

}  // namespace

}  // namespace record_outputs_test
