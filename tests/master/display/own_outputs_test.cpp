// The object block entries, the own-vehicle output with its mode front ends,
// the vehicle offsets, the published view rotation and the markers.
#include "tests/master/display/outputs_fixture.h"

namespace own_outputs_test {

namespace {

using namespace outs;

constexpr uint32_t VIEW_OBJECT = 0x02C04E, VIEW_OBJECT_ANIM = 0x02C0BA, OWN_VEHICLE = 0x02BF90;
// These three front ends do the same work as OWN_VEHICLE but show another mode word and clear
// their own words.
constexpr uint32_t CLEAR_A = 0x02BF22, CLEAR_B = 0x02BF5E, CLEAR_C = 0x02BE86, OBJ_OFFSETS = 0x02BFE0;
constexpr uint32_t BLINK = 0x02C210, EMPTY_A = 0x02C354, EMPTY_B = 0x02C378, PUBLISH = 0x02C1AA;
constexpr uint32_t TOGGLE = 0x901F08, ARENA = 0x900210, MODE = 0x10160E, COUNTER = 0x101674;

// The two block routines share the position but not the rest: VIEW_OBJECT takes model 77 from
// 0x10160C, the animated one model 88 from 0x10161E and the angle 0x4000 from 0x101618.
void block() {
    set_w(0x101600, 0x1111);
    set_w(0x101602, 0x2222);
    set_w(0x101604, 0x3333);
    set_w(0x101606, 0x1000);
    set_w(0x101608, 0x1000);
    set_w(0x10160A, 0x1000);
    set_w(0x10160C, 77);
    set_w(0x101618, 0x4000);
    set_w(0x10161E, 88);
}

TEST_F(Outputs, ObjectBlockGivesOneTypeOneEntryUnchangedInPosition) {
    block();
    set_w(TOGGLE, 1);
    run(VIEW_OBJECT);
    // Fourteen words are the 13 of the entry and the end word after it. The middle angle is
    // negated, 0x1000 becoming 0xF000, so its stubbed long is 0xA5F0F000.
    EXPECT_EQ(words(BANK0, 14), [] {
        auto e = entry(1, 77, 0x1111, 0x2222, 0x3333, rot(0x1000), rot(0xF000), rot(0x1000), 4);
        e.push_back(0xFFFF);
        return e;
    }());
    EXPECT_EQ(l(LIST_PTR), BANK0 + 26);
    // A1 leaves with the new list end as well as LIST_PTR.
    EXPECT_EQ(qv_a(qvm_cpu, 1), BANK0 + 26);
}

TEST_F(Outputs, AnimatedBlockIsLoweredByItsSequenceWordAndCountsOn) {
    block();
    set_w(TOGGLE, 1);
    set_w(ARENA, 0x000A);                                  // & 7 = 2: the third long
    hx_rom_l(BOARD_MASTER, 0x02C15A + 8, 0x02C180);
    // The arena's third long points to the sequence at 0x02C180, and counter 3 picks the word 6
    // bytes into it. The y comes out as 0x2222 - 0x0022 = 0x2200, and the word used is also kept
    // at 0x10D286.
    hx_rom_w16(BOARD_MASTER, 0x02C180 + 2 * 3, 0x0022);
    set_w(COUNTER, 3);
    run(VIEW_OBJECT_ANIM);
    EXPECT_EQ(w(0x10D286), 0x0022);
    EXPECT_EQ(words(BANK0, 14), [] {
        auto e = entry(1, 88, 0x1111, 0x2200, 0x3333, rot(0x4000), rot(0xF000), rot(0), 4);
        e.push_back(0xFFFF);
        return e;
    }());
    EXPECT_EQ(w(COUNTER), 4);
    EXPECT_EQ(w(ARENA), 0x000A);   // the arena word itself is left
}

TEST_F(Outputs, ViewToggleZeroWritesNothing) {
    block();
    for (uint32_t entry : {VIEW_OBJECT, VIEW_OBJECT_ANIM}) {
        SetUp();
        block();
        set_w(COUNTER, 3);
        // Drops the writes of the set-up so that just the routine's own are judged.
        hx_writes.clear();
        run(entry);
        // The 16 bytes below SP are left out of the check, since the routine may use the stack.
        EXPECT_TRUE(hx_written_outside(SP - 16, SP).empty()) << std::hex << entry;
        EXPECT_EQ(l(LIST_PTR), BANK0);
        EXPECT_EQ(w(COUNTER), 3);
    }
}

TEST_F(Outputs, ObjOffsetsPlaceTheVehicleRelativeToTheCamera) {
    struct row {
        uint16_t x, cam_x, h, cam_y, z, cam_z, ox, oy, oz;
    };
    // The expected words are 2 * (x - cam_x), cam_y - h - 45 and 2 * (cam_z - z), all modulo
    // 0x10000. In the first row x is 1 - (-1) = 2, doubled to 4; in the second z is 0x7FFF -
    // 0x8000 = -1, doubled to 0xFFFE. Both rows put a difference across a sign change to show that
    // it wraps.
    const row rows[] = {{0x0001, 0xFFFF, 0, 0, 0x0010, 0x0012, 0x0004, 0xFFD3, 0x0004},
                        {0xFFFF, 0x0001, 100, 0x200, 0x8000, 0x7FFF, 0xFFFC, 0x200 - 145, 0xFFFE}};
    for (const row& r : rows) {
        set_w(0x100100, r.x);
        set_w(0x100B06, r.cam_x);
        set_w(0x100104, r.h);
        set_w(0x100B08, r.cam_y);
        set_w(0x100102, r.z);
        set_w(0x100B0A, r.cam_z);
        run(OBJ_OFFSETS);
        EXPECT_EQ(words(0x101610, 3), (std::vector<uint16_t>{r.ox, r.oy, r.oz}));
        // D0 holds the doubled z as a full long: 0x8000 gives 0x10000, not 0.
        EXPECT_EQ(qv_d(qvm_cpu, 0), uint32_t(r.z) * 2);
    }
}

// Own vehicle: the callees of its file stubbed but the front ends; the model
// routine records the mode word it sees.
class Own : public Outputs {
protected:
    // Indexed by the arena word & 7. The table has six longs, so types 6 and 7 read on past its
    // end at 0x02C04E, the address where VIEW_OBJECT starts.
    static constexpr uint32_t MODELS[8] = {0x030450, 0x031C3C, 0x0325CE, 0x030906,
                                           0x032136, 0x031364, 0x036000, 0x036100};
    // Static because the stubs capture nothing; SetUp must therefore empty it for each run.
    static inline std::vector<uint16_t> modes;
    void SetUp() override {
        hx_fresh();
        master_list_room::reset();
        // Stubs the whole file except the four entries listed, so their calls can be counted and
        // checked in order. This SetUp replaces that of Outputs and does not call it.
        ASSERT_TRUE(hx_stub_all(qvm_rt, master_own_outputs_fns, master_own_outputs_fns_n,
                                {OWN_VEHICLE, CLEAR_A, CLEAR_B, CLEAR_C}));
        modes.clear();
        for (int i = 0; i < 8; ++i) {
            hx_rom_l(BOARD_MASTER, 0x02C036 + 4 * i, MODELS[i]);   // 6 and 7: the words after the table
            hx_stub(qvm_rt, MODELS[i], [] { modes.push_back(w(MODE)); });
        }
    }
};

TEST_F(Own, EachEntryShowsItsModeToTheModelAndClearsItsWordsInOrder) {
    struct row {
        uint32_t entry;
        uint16_t mode;
        std::vector<std::pair<uint32_t, uint16_t>> writes;   // after the mode word
    };
    // CLEAR_C starts with the same eight clears as CLEAR_A and goes on with eight more and six
    // words set to 76. The order within a row counts, as the lists are compared element by
    // element.
    const row rows[] = {
        {OWN_VEHICLE, 0, {}},
        {CLEAR_A, 2, {{0x100AC0, 0}, {0x100AC4, 0}, {0x100AB2, 0}, {0x100AB6, 0}, {0x100AB0, 0}, {0x100AB4, 0},
                      {0x101670, 0}, {0x101672, 0}}},
        {CLEAR_B, 1, {{0x100A18, 0}, {0x101690, 0}, {0x101692, 0}, {0x101670, 0}, {0x101672, 0}, {0x101620, 0xFFFF}}},
        {CLEAR_C, 3, {{0x100AC0, 0}, {0x100AC4, 0}, {0x100AB2, 0}, {0x100AB6, 0}, {0x100AB0, 0}, {0x100AB4, 0},
                      {0x101670, 0}, {0x101672, 0}, {0x101658, 0}, {0x10165A, 0}, {0x101650, 0}, {0x101652, 0},
                      {0x10165C, 0}, {0x10165E, 0}, {0x101654, 0}, {0x101656, 0}, {0x100AD0, 76}, {0x100AD2, 76},
                      {0x100AD4, 76}, {0x100AD6, 76}, {0x100AD8, 76}, {0x100ADA, 76}}},
    };
    for (const row& r : rows) {
        SetUp();
        // A mode none of the entries uses, so that even the 0 of OWN_VEHICLE has to be written to
        // be seen.
        set_w(MODE, 9);
        set_w(ARENA, 0x0013);
        hx_writes.clear();
        run(r.entry);
        EXPECT_EQ(modes, std::vector<uint16_t>{r.mode}) << std::hex << r.entry;
        std::vector<std::pair<uint32_t, uint16_t>> seen;
        // Keeps the word writes from 0x100A00 up to 0x101700 in the order they were made, without
        // the mode word, which the model stub checks. The arena word lies outside the range and is
        // checked separately.
        for (const hx_write_rec& wr : hx_writes)
            if (wr.size == 2 && wr.addr >= 0x100A00 && wr.addr < 0x101700 && wr.addr != MODE)
                seen.push_back({wr.addr, uint16_t(wr.value)});
        EXPECT_EQ(seen, r.writes) << std::hex << r.entry;
        // 0x0013 & 7 = 3 is written back, unlike in the animated block, which leaves the arena
        // word as it was.
        EXPECT_EQ(w(ARENA), 3);
        // The model is called through the table, with D0 holding the byte offset 3 * 4 = 12 and A0
        // the routine's address.
        EXPECT_TRUE(hx_calls_match({{EMPTY_A},
                                    {OBJ_OFFSETS},
                                    {MODELS[3], {{HX_D0, 12, HX_W}, {HX_A0, MODELS[3]}}},
                                    {BLINK},
                                    {EMPTY_B}}));
    }
}

TEST_F(Own, HiddenBlinkFramesSkipTheModelButNotTheMarkers) {
    struct row {
        uint16_t blink, frame;
        bool drawn;
    };
    // With blinking on, bit 2 of the frame word hides the vehicle: 3 and 8 have it clear and are
    // drawn, 4 and 15 have it set and are not. With blinking off the bit does not matter.
    const row rows[] = {{0, 0x0004, true}, {1, 0x0003, true}, {1, 0x0004, false}, {1, 0x000F, false},
                        {1, 0x0008, true}};
    for (const row& r : rows) {
        SetUp();
        set_w(0x100960, r.blink);
        set_w(0x100806, r.frame);
        set_w(ARENA, 0x0011);
        set_w(MODE, 5);
        run(OWN_VEHICLE);
        EXPECT_EQ(hx_calls_to(OBJ_OFFSETS), r.drawn ? 1 : 0) << r.blink << " " << r.frame;
        EXPECT_EQ(hx_calls_to(MODELS[1]), r.drawn ? 1 : 0);
        EXPECT_EQ(hx_calls_to(BLINK), 1);
        // The masking to 3 bits belongs to the drawn path: 0x11 becomes 1 when drawn and stays
        // 0x11 when hidden. The mode word is written either way.
        EXPECT_EQ(w(ARENA), r.drawn ? 1 : 0x11);
        EXPECT_EQ(w(MODE), 0);
    }
}

TEST_F(Own, TypesSixAndSevenCallTheLongsAfterTheTable) {
    // The mask lets 6 and 7 through, and they must reach the longs at 0x02C04E and 0x02C052
    // instead of falling back to type 0.
    for (uint16_t type : {6, 7}) {
        SetUp();
        set_w(ARENA, type);
        run(OWN_VEHICLE);
        EXPECT_EQ(hx_calls_to(MODELS[type]), 1) << type;
        EXPECT_EQ(hx_calls_to(MODELS[0]), 0);
    }
}

TEST_F(Outputs, PublishedRotationPairsAreLowWordAndNegatedHighWord) {
    set_w(0x100108, 0x0100);
    set_w(0x100106, 0x2345);
    set_w(0x10010A, 0x0000);
    // A mark in D2's upper half, which the routine has to keep.
    qv_set_d(qvm_cpu, 2, 0x77770000u);
    run(PUBLISH);
    // Only the angle from 0x100108 is negated before the lookup, 0x0100 becoming 0xFF00. That
    // gives a = 0xA5FFFF00, published as 0xFF00 and then -0xA5FF = 0x5A01.
    uint32_t a = rot(0xFF00), b = rot(0x2345), c = rot(0);
    EXPECT_EQ(words(0x902412, 5), (std::vector<uint16_t>{uint16_t(a), uint16_t(-(a >> 16)), uint16_t(b),
                                                         uint16_t(-(b >> 16)), uint16_t(c)}));
    // The sixth word does not follow the other five: it goes to 0x900C1C, and 0x90241C right after
    // them stays 0.
    EXPECT_EQ(w(0x900C1C), uint16_t(-(c >> 16)));
    EXPECT_EQ(w(0x90241C), 0);
    EXPECT_EQ(qv_d(qvm_cpu, 0), c);
    EXPECT_EQ(qv_d(qvm_cpu, 2) >> 16, 0x7777u);
}

// The three markers over their counters (one table for all three).
TEST_F(Outputs, MarkersFollowTheirCounters) {
    struct row {
        uint16_t counter;
        bool drawn;
    };
    // A marker is drawn when the counter is odd or when counter - 180, taken as a signed word, is
    // not negative. So 178 is hidden and 180 drawn, while 32947 gives 32767 and is drawn, but
    // 32948 wraps to -32768 and, being even, is hidden.
    const row rows[] = {{0, false}, {1, true}, {2, false}, {179, true}, {178, false}, {180, true},
                        {181, true}, {32947, true}, {32948, false}, {32949, true}, {0xFFFF, true}};
    const uint32_t counters[3] = {0x901D68, 0x901D64, 0x901D60};
    const uint32_t members[3] = {0x02C250, 0x02C288, 0x02C2C0};
    const uint16_t models[3] = {129, 128, 127};
    for (int m = 0; m < 3; ++m)
        for (const row& r : rows) {
            SetUp();
            set_w(counters[m], r.counter);
            set_w(0x10D284, 0x1000);
            set_w(0x10D28A, 0xFFCE);
            set_w(0x10D28C, 0x0000);
            set_w(0x901E84, 0x0200);
            run(members[m]);
            EXPECT_EQ(l(LIST_PTR), r.drawn ? BANK0 + 26 : BANK0) << m << " " << r.counter;
            // The angle moves on by 1092 only when the marker is drawn, and the entry still
            // carries the angle from before the step.
            EXPECT_EQ(w(0x10D284), r.drawn ? 0x1000 + 1092 : 0x1000);
            if (r.drawn) {
                auto e = entry(2, models[m], 0, 0xFFCE, 0, rot(0x0200), rot(0x1000), rot(0), 2);
                e.push_back(0xFFFF);
                EXPECT_EQ(words(BANK0, 14), e);
            }
        }
}

TEST_F(Outputs, BlinkOffsetsPlaceTheMarkersAndDrawAllThree) {
    for (auto [toggle, up, y, z] : {std::tuple{0, 20, 0xFFBA, 0}, {1, 20, 0xFF9C, 400}}) {
        SetUp();
        // 200 is past 180, so all three markers are drawn whether the counter is odd or even.
        set_w(0x901D68, 200);
        set_w(0x901D64, 200);
        set_w(0x901D60, 200);
        set_w(TOGGLE, uint16_t(toggle));
        set_w(0x901E80, uint16_t(up));
        set_w(0x10D284, 0);
        run(BLINK);
        EXPECT_EQ(l(LIST_PTR), BANK0 + 3 * 26);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(w(BANK0 + 26 * i + 2), 129 - i);
            EXPECT_EQ(w(BANK0 + 26 * i + 8), y);
            EXPECT_EQ(w(BANK0 + 26 * i + 10), z);
            // The three share the angle at 0x10D284, each drawing with it and then adding 1092:
            // they get 0, 1092 and 2184, and 3276 is left. The order of the calls therefore
            // decides which marker gets which angle.
            EXPECT_EQ(l(BANK0 + 26 * i + 16), rot(uint16_t(1092 * i)));
        }
        EXPECT_EQ(w(BANK0 + 78), 0xFFFF);
        EXPECT_EQ(w(0x10D284), 3276);
    }
}

}  // namespace

}  // namespace own_outputs_test
