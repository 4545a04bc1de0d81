// The other vehicles: the walk's skips, the range limit, one or two entries,
// the firing countdown, the per-record step and both front ends; the list
// 0x104810 and the spinning objects.
#include "tests/master/display/display_fixture.h"
#include "tests/master/display/room_kit.h"

// The tests place vehicle records in emulated memory, run the drawing walk or one of its helpers
// by address, and compare the display list it appends. A record that passes the walk's tests gives
// one or two 26-byte entries and one call of a step routine; the list pointer then rests on the
// end word 0xFFFF. Stubs replace the angle, bearing, map and step routines, so the recorded calls
// show which records were drawn and with which registers. The second fixture builds on the first
// and covers a separate list of eight 16-byte records, started from a point that can be used once.
extern const qv_fn_desc master_view_others_fns[];
extern const uint32_t master_view_others_fns_n;

namespace view_others_test {

namespace {

using namespace dt;

constexpr uint32_t LOOKUP_LONG = 0x02A220, ATAN2 = 0x02A0B4, MAP_CELL = 0x015754;
constexpr uint32_t OTHERS = 0x02B9E8, ALL = 0x02B9AA, ONE = 0x02B9C6, Y_OFFSET = 0x02BBCA;
constexpr uint32_t START = 0x02B906, STOP = 0x02B9A2, SPIN_A = 0x02BD58, SPIN_B = 0x02BDBC, SPIN_C = 0x02BE20;
constexpr uint32_t RECS = 0x904000, MIRROR = 0x107880, LIST = 0x106000;
constexpr uint32_t STEP0 = 0x030000;   // stub of per-record step k at STEP0 + 16 k
constexpr uint16_t CAM_X = 0x4000, CAM_Z = 0x5000, CAM_Y = 100;

// The upper word 0xA500 marks a long that came from the lookup stub, and the lower word shows the
// angle it was asked for. In an expected entry such a long reads as the two words 0xA500, angle.
uint32_t rot(uint16_t angle) { return 0xA5000000u | angle; }
uint16_t g_bearing;   // what the atan2 stub returns

// The defaults pass the walk: flags 2 sets one of bits 1-2, and group 9 equals the group word that
// SetUp writes. A test therefore names just the fields it is about.
struct rec {
    uint16_t off, x, z, h = 7, p = 0x100, q = 0x200, r = 0x300, flags = 2, kind = 3, group = 9;
};
void put(const rec& r) {
    uint32_t b = RECS + r.off;
    set_w(b + 0, r.x);
    set_w(b + 2, r.z);
    set_w(b + 8, r.h);
    set_w(b + 10, r.p);
    set_w(b + 12, r.q);
    set_w(b + 14, r.r);
    set_w(b + 20, r.flags);
    set_w(b + 38, r.kind);
    set_w(b + 80, r.group);
}

class Others : public Display {
protected:
    void SetUp() override {
        Display::SetUp();
        ASSERT_TRUE(hx_register(qvm_rt, master_view_others_fns, master_view_others_fns_n));
        g_bearing = 0;
        // The upper word is filled with ones, so code that used more than the low word of the
        // bearing would give a wrong result.
        hx_stub(qvm_rt, ATAN2, [] { qv_set_d(qvm_cpu, 0, 0xFFFF0000u | g_bearing); });
        hx_stub(qvm_rt, LOOKUP_LONG, [] { qv_set_d(qvm_cpu, 0, rot(qv_d<uint16_t>(qvm_cpu, 0))); });
        hx_stub(qvm_rt, MAP_CELL);
        for (uint32_t k = 0; k < 8; ++k) {
            // The step table is filled with eight distinct stub addresses, so the address of a
            // recorded call tells which table index was used.
            hx_rom_l(BOARD_MASTER, 0x02BD38 + 4 * k, STEP0 + 16 * k);
            hx_stub(qvm_rt, STEP0 + 16 * k);
        }
        // Model tables: main models by selector 0 and 4, second models, y offsets.
        hx_rom_l(BOARD_MASTER, 0x02BC56, 0x031000);
        // The mode word is a byte offset into this table of longs: 0 picks the models from 0x1000
        // on, 4 those from 0x2000 on.
        hx_rom_l(BOARD_MASTER, 0x02BC5A, 0x031100);
        for (uint16_t n = 0; n < 32; ++n) {
            // The tables start at different values, so a model word names both its table and its
            // index: 0x3005 can only be the second model of index 5.
            hx_rom_w16(BOARD_MASTER, 0x031000 + 2 * n, uint16_t(0x1000 + n));
            hx_rom_w16(BOARD_MASTER, 0x031100 + 2 * n, uint16_t(0x2000 + n));
            hx_rom_w16(BOARD_MASTER, 0x02BCDE + 2 * n, uint16_t(0x3000 + n));
            hx_rom_w16(BOARD_MASTER, 0x02BBF0 + 2 * n, uint16_t(0x40 + n));
        }
        set_w(0x100B02, 0x1234);
        set_w(0x100B06, CAM_X);
        set_w(0x100B08, CAM_Y);
        set_w(0x100B0A, CAM_Z);
        // The bearing equals the camera heading at 0x100B02, so records lie straight ahead unless
        // a test turns them away.
        g_bearing = 0x1234;
        // The own record is the one at offset 0x100; the words at 0x900A10 and 0x900A12 below give
        // the walk its start and end offsets.
        set_w(0x90020E, 0x0100);
        set_w(0x900222, 9);
        set_w(0x900A10, 0);
        set_w(0x900A12, 0x0400);
        set_l(LIST_PTR, LIST);
    }
    static std::vector<uint32_t> steps() {
        std::vector<uint32_t> v;
        // A step call carries its record's offset in the low word of D7. The bounds take in the
        // eight stubs, 16 bytes apart, and leave out the lookup, bearing and map calls.
        for (const hx_call_rec& r : hx_calls)
            if (r.addr >= STEP0 && r.addr < STEP0 + 128) v.push_back(r.d[7] & 0xFFFF);
        return v;
    }
};

TEST_F(Others, TheWalkSkipsTheOwnRecordAnInactiveOneAndAnotherGroup) {
    put({.off = 0x000, .x = CAM_X, .z = CAM_Z - 100});
    put({.off = 0x100, .x = CAM_X, .z = CAM_Z - 100});                // the own record
    put({.off = 0x200, .x = CAM_X, .z = CAM_Z - 100, .flags = 0x0719});   // bits 1-2 clear
    put({.off = 0x300, .x = CAM_X, .z = CAM_Z - 100, .group = 8});
    run(OTHERS);
    EXPECT_EQ(steps(), (std::vector<uint32_t>{0x000}));
    // The pointer stops on the end word and not behind it, so the next entry appended overwrites
    // that word and the list stays in one piece.
    EXPECT_EQ(l(LIST_PTR), LIST + 26);
    EXPECT_EQ(w(LIST + 26), 0xFFFF);
    // The walk is tested at its end: a start offset at the end still draws.
    SetUp();
    put({.off = 0x200, .x = CAM_X, .z = CAM_Z - 100});
    set_w(0x900A10, 0x200);
    set_w(0x900A12, 0x200);
    run(OTHERS);
    EXPECT_EQ(steps(), (std::vector<uint32_t>{0x200}));
}

TEST_F(Others, TheRangeLimitIsADoubledSumBelow24000AndTheViewTestCuts) {
    struct row {
        int dx, dz;
        uint16_t bearing;
        bool drawn;
    };
    // The sum is |dx| + |dz|, so one axis alone can reach the limit: 11999 doubles to 23,998 and
    // is drawn, 12000 doubles to 24,000 and is not. The bearing counts relative to the heading
    // 0x1234, with 0x24FF to either side still in view.
    const row rows[] = {
        {5999, 6000, 0x1234, true},       // 23,998
        {6000, 6000, 0x1234, false},      // 24,000
        {-11999, 0, 0x1234, true},        //
        {0, -12000, 0x1234, false},       //
        {10, 10, 0x1234 + 0x24FF, true},  // inside the half-angle
        {10, 10, 0x1234 + 0x2500, false},
        {10, 10, uint16_t(0x1234 - 0x24FF), true},
        {10, 10, uint16_t(0x1234 + 0x8000), false},
    };
    for (const row& t : rows) {
        SetUp();
        g_bearing = t.bearing;
        put({.off = 0, .x = uint16_t(CAM_X + t.dx), .z = uint16_t(CAM_Z + t.dz)});
        run(OTHERS);
        EXPECT_EQ(steps().size(), t.drawn ? 1u : 0u) << t.dx << " " << t.dz << " " << t.bearing;
        EXPECT_EQ(l(LIST_PTR), t.drawn ? LIST + 26 : LIST);
    }
}

TEST_F(Others, ARecordAtXZeroIsNotDrawnButItsModeWordIsWritten) {
    set_w(0x10D282, 0x5555);
    put({.off = 0, .x = 0, .z = CAM_Z, .flags = 6});
    // With the camera at x 0 as well the distance is 0, so the range limit cannot be what rejects
    // the record.
    set_w(0x100B06, 0);
    run(OTHERS);
    EXPECT_TRUE(steps().empty());
    // Flags 6 has bit 2 set, which gives mode 0 in place of the marker 0x5555. The mode is thus
    // stored before the record is rejected.
    EXPECT_EQ(w(0x10D282), 0);
    EXPECT_EQ(l(LIST_PTR), LIST);
}

TEST_F(Others, BitTwoGivesASecondEntryWithTheSecondModelAndYPlusTwo) {
    for (uint16_t flags : {uint16_t(2), uint16_t(6)}) {
        SetUp();
        put({.off = 0, .x = uint16_t(CAM_X + 0x30), .z = uint16_t(CAM_Z - 0x20), .h = 500, .flags = flags,
             .kind = 5});
        run(OTHERS);
        bool two = flags & 4;
        uint16_t y = CAM_Y + 500;
        // Offsets from the camera are doubled: x is record less camera, 0x30 giving 0x60, and z is
        // camera less record, 0x20 giving 0x40. With bit 2 set, y gains the table word of index 5,
        // 0x40 + 5 = 0x45. The record's second angle word comes first, then its first negated,
        // then the third.
        std::vector<uint16_t> first = {1, uint16_t(two ? 0x1005 : 0x2005), 0, 0x60, uint16_t(two ? y + 0x45 : y),
                                       0x40, 0xA500, 0x0200, 0xA500, uint16_t(-0x100), 0xA500, 0x0300, 4};
        EXPECT_EQ(words(LIST, 13), first) << flags;
        EXPECT_EQ(w(0x10D26C), 5);
        EXPECT_EQ(w(0x10D282), two ? 0 : 4);
        if (two) {
            std::vector<uint16_t> second = first;
            second[1] = 0x3005;
            // The 2 is added to the plain height, not to the one the table word has raised: 602
            // against 669 in the first entry.
            second[4] = uint16_t(y + 2);
            EXPECT_EQ(words(LIST + 26, 13), second);
        }
        uint32_t end = LIST + (two ? 52 : 26);
        EXPECT_EQ(w(end), 0xFFFF);
        EXPECT_EQ(l(LIST_PTR), end);
        EXPECT_EQ(l(0x101780), uint32_t(CAM_X + 0x30) << 16 | uint16_t(CAM_Z - 0x20));
        // The map routine runs once for the record, even when it gives two entries.
        EXPECT_EQ(hx_calls_to(MAP_CELL), 1);
    }
}

TEST_F(Others, TheFiringCountdownRunsOnDrawnFramesOnly) {
    put({.off = 0, .x = CAM_X, .z = CAM_Z - 100, .kind = 2});
    // The countdown for record offset 0 lies 114 bytes below the mirror base. At 2 it should last
    // for two drawn frames.
    set_w(MIRROR - 114, 2);
    struct frame {
        uint16_t bearing;
        uint16_t index, countdown;
    };
    // The index is chosen before the count goes down, so the frame that takes it from 1 to 0 still
    // shows 18. At 0 the index is the plain kind 2, and the count stays at 0 without wrapping.
    const frame frames[] = {
        {0x1234, 18, 1},   // drawn: kind + 16
        {0x9234, 18, 1},   // out of view: no count
        {0x1234, 18, 0},
        {0x1234, 2, 0},
    };
    for (const frame& f : frames) {
        g_bearing = f.bearing;
        // The list starts afresh for each frame, as its pointer would otherwise move on with the
        // entries drawn.
        set_l(LIST_PTR, LIST);
        run(OTHERS);
        EXPECT_EQ(w(0x10D26C), f.index);
        EXPECT_EQ(w(MIRROR - 114), f.countdown);
    }
}

TEST_F(Others, ThePerRecordStepRunsOncePerDrawnRecordWithItsXAndZFields) {
    put({.off = 0x000, .x = uint16_t(CAM_X - 5), .z = uint16_t(CAM_Z + 7), .flags = 0x0502});
    put({.off = 0x200, .x = uint16_t(CAM_X + 9), .z = uint16_t(CAM_Z - 3), .flags = 0x0306});
    // This record names step 3 as well but has bits 1-2 clear. If the walk let it through, the
    // count of step 3 calls below would be 2.
    put({.off = 0x300, .x = uint16_t(CAM_X + 9), .z = uint16_t(CAM_Z - 3), .flags = 0x0300, .group = 9});
    run(OTHERS);
    std::vector<uint32_t> want = {0x000, 0x200};
    EXPECT_EQ(steps(), want);
    ASSERT_EQ(hx_calls_to(STEP0 + 16 * 5), 1);
    ASSERT_EQ(hx_calls_to(STEP0 + 16 * 3), 1);
    for (const hx_call_rec& r : hx_calls) {
        if (r.addr == STEP0 + 16 * 5) {
            // D4 and D5 hold the doubled offsets that also go into the entry: x is 5 below the
            // camera and gives -10, z is 7 above it and gives -14. The upper byte of the flags,
            // here 5, selects the step.
            EXPECT_EQ(uint16_t(r.d[4]), uint16_t(-10));
            EXPECT_EQ(uint16_t(r.d[5]), uint16_t(-14));
            EXPECT_EQ(r.a[6], RECS);
            EXPECT_EQ(r.a[4], MIRROR);
            EXPECT_EQ(r.a[3], STEP0 + 16 * 5);   // the step routine, read from the table
        }
        if (r.addr == STEP0 + 16 * 3) {
            EXPECT_EQ(uint16_t(r.d[4]), 18);
            EXPECT_EQ(uint16_t(r.d[5]), 6);
            EXPECT_EQ(r.a[3], STEP0 + 16 * 3);
        }
    }
}

TEST_F(Others, TheFrontEndsWalkTheVehicleRecordsOrDrawTheOwnRecordOnce) {
    // All: offsets 0 and 0x100 whatever the list words say; the own record skipped.
    for (uint16_t off : {0x000, 0x100, 0x200})
        put({.off = off, .x = CAM_X, .z = CAM_Z - 100});
    set_w(0x90020E, 0x0200);
    // The list words span 0x200 to 0x300, so a walk that used them could not reach the offsets 0
    // and 0x100 expected here.
    set_w(0x900A10, 0x0200);
    set_w(0x900A12, 0x0300);
    run(ALL);
    EXPECT_EQ(steps(), (std::vector<uint32_t>{0x000, 0x100}));
    EXPECT_EQ(w(0x10D268), 512);
    // One: the own record, inactive and of another group, drawn once.
    SetUp();
    // Flags 0 and group 3 would both fail the ordinary walk, so a draw here shows that this front
    // end passes over those two tests.
    put({.off = 0x100, .x = CAM_X, .z = CAM_Z - 100, .flags = 0, .group = 3});
    put({.off = 0x200, .x = CAM_X, .z = CAM_Z - 100});
    run(ONE);
    EXPECT_EQ(steps(), (std::vector<uint32_t>{0x100}));
    EXPECT_EQ(w(0x10D268), 0x200);
    // Still the view test: out of view, nothing.
    SetUp();
    put({.off = 0x100, .x = CAM_X, .z = CAM_Z - 100});
    g_bearing = 0x9234;
    run(ONE);
    EXPECT_TRUE(steps().empty());
}

TEST_F(Others, TheYOffsetAddsTheTableWordWithSelectorZeroAndKeepsAllButD1) {
    struct row {
        uint16_t mode, table, d1;
    };
    // The table word is signed and added to the low word alone: 0x0100 + 0xFFF0 gives 0x00F0, and
    // the carry must not reach the 0xABCD above it. Mode 4 leaves D1 as it was.
    for (const row& t : {row{0, 0xFFF0, 0x0100 - 16}, row{4, 0xFFF0, 0x0100}, row{0, 0x0007, 0x0107}}) {
        SetUp();
        set_w(0x10D26C, 9);
        set_w(0x10D282, t.mode);
        // The table holds words, so index 9 lies at byte 18.
        hx_rom_w16(BOARD_MASTER, 0x02BBF0 + 18, t.table);
        hx_fill_registers(qvm_cpu);
        qv_set_d(qvm_cpu, 1, 0xABCD0100u);
        run(Y_OFFSET);
        EXPECT_EQ(qv_d(qvm_cpu, 1), 0xABCD0000u | t.d1);
        hx_expect_kept(qvm_cpu, 0xFD, 0x7F);
    }
}

TEST_F(Others, TheSpinningObjectsTurnOnceIn32AndWriteTheirModel) {
    struct member {
        uint32_t entry;
        uint16_t model;
    };
    set_w(0x10D26A, 0x0345);
    set_w(RECS + 0x100 + 8, 20);
    // The three routines share one spin word, so taking them in turn still adds 0x800 a run: 32 x
    // 0x800 = 0x10000, which wraps back to the starting angle.
    for (int k = 0; k < 32; ++k) {
        const member m = (member[]){{SPIN_A, 132}, {SPIN_B, 131}, {SPIN_C, 130}}[k % 3];
        set_l(LIST_PTR, LIST);
        qv_set_a(qvm_cpu, 6, RECS);
        qv_set_d(qvm_cpu, 7, 0x100u);
        qv_set_d(qvm_cpu, 4, 0x1111u);
        qv_set_d(qvm_cpu, 5, 0x2222u);
        qv_set_d(qvm_cpu, 0, 0x77770000u);
        uint16_t spin = w(0x10D26A);
        run(m.entry);
        // The position comes straight from D4 and D5, and the height is 20 + 100 + 30 = 150. The
        // spin is the value from before the run, as the word is advanced only for the next one.
        std::vector<uint16_t> want = {1, m.model, 0, 0x1111, uint16_t(20 + CAM_Y + 30), 0x2222,
                                      0xA500, 0, 0xA500, spin, 0xA500, 0, 4, 0xFFFF};
        EXPECT_EQ(words(LIST, 14), want);
        EXPECT_EQ(l(LIST_PTR), LIST + 26);
        EXPECT_EQ(w(0x10D26A), uint16_t(spin + 0x800));
    }
    EXPECT_EQ(w(0x10D26A), 0x0345);
    // The angle-0 longs keep D0's upper word.
    EXPECT_EQ(hx_calls[hx_calls.size() - 3].d[0], 0x77770000u);
}

// A full bank: two records of two entries each and a spinning object drawn
// three times, cut at each place in both banks, stop with the end word after
// the last entry that fit.
TEST_F(Others, TheOtherVehiclesAndSpinningObjectsStopAtAFullBank) {
    auto spin = [](uint32_t entry) {
        return [entry] {
            // The registers are loaded again before each run, so a draw does not depend on what
            // the one before left in them.
            for (int i = 0; i < 3; ++i) {
                qv_set_a(qvm_cpu, 6, RECS);
                qv_set_d(qvm_cpu, 7, 0x100u);
                qv_set_d(qvm_cpu, 4, 0x1111u);
                qv_set_d(qvm_cpu, 5, 0x2222u);
                run(entry);
            }
        };
    };
    // The numbers closing a row are the sizes of the entries in drawing order. Two records with
    // bit 2 set give four entries of 26 bytes, and three spin runs give three.
    const room_kit::frame frames[] = {
        {"master_view_others",
         [this] {
             SetUp();
             put({.off = 0x000, .x = uint16_t(CAM_X + 0x30), .z = uint16_t(CAM_Z - 0x20), .flags = 6, .kind = 5});
             put({.off = 0x200, .x = uint16_t(CAM_X - 0x30), .z = uint16_t(CAM_Z - 0x40), .flags = 6, .kind = 4});
         },
         [] { run(OTHERS); }, {26, 26, 26, 26}},
        {"master_view_spin a", [this] { SetUp(); }, spin(SPIN_A), {26, 26, 26}},
        {"master_view_spin c", [this] { SetUp(); }, spin(SPIN_C), {26, 26, 26}},
    };
    for (const room_kit::frame& f : frames) room_kit::check(f);
}

// ---- the list 0x104810 ----

class List104810 : public Others {
protected:
    void SetUp() override {
        Others::SetUp();
        set_w(0x900216, 0x0100);
        // Bit 15 says that a point is selected, and the rest is its offset from 0x104600: 0x8030
        // leads to 0x104630.
        set_w(RECS + 0x100 + 44, 0x8030);   // point at 0x104630
        set_w(RECS + 0x100 + 4, 0x0000);
        set_w(0x104630, 0x2000);
        set_w(0x104632, 0x3000);
        // A non-zero third word makes the point ready for use; the start clears it.
        set_w(0x104634, 1);
        for (uint32_t i = 0; i < 8; ++i) {
            hx_rom_l(BOARD_MASTER, 0x02B88E + 4 * i, 0xC0DE0000 + i);
            // The value 16 * i + k names its row and column, so a word read from the wrong place
            // in the table shows up in the records.
            for (uint32_t k = 0; k < 4; ++k) hx_rom_w16(BOARD_MASTER, 0x02B8AE + 8 * i + 2 * k, uint16_t(16 * i + k));
            // Word +14 gets a marker in all eight records, because the start must leave it alone.
            set_w(0x104810 + 16 * i + 14, uint16_t(0xEE00 + i));
        }
    }
};

TEST_F(List104810, APointStartsTheListOnceAndFillsEightRecords) {
    hx_fill_registers(qvm_cpu);
    run(START);
    EXPECT_EQ(w(0x104800), 256);
    EXPECT_EQ(w(0x104634), 0);
    for (uint32_t i = 0; i < 8; ++i) {
        uint32_t r = 0x104810 + 16 * i;
        EXPECT_EQ(l(r), 0xC0DE0000 + i);
        // The first two table words are added to the point's coordinates, while the next two are
        // copied as they are. For record 2 the four words are 0x2020, 0x3021, 0x22 and 0x23.
        EXPECT_EQ(w(r + 4), 0x2000 + 16 * i);
        EXPECT_EQ(w(r + 6), 0x3000 + 16 * i + 1);
        EXPECT_EQ(w(r + 8), 16 * i + 2);
        EXPECT_EQ(w(r + 10), 16 * i + 3);
        EXPECT_EQ(w(r + 12), 0);
        EXPECT_EQ(w(r + 14), 0xEE00 + i);
    }
    EXPECT_EQ(w(0x101A90), 0);
    EXPECT_EQ(qv_d<uint16_t>(qvm_cpu, 7), 0xFFFF);
    // Used up: a second start writes nothing.
    hx_writes.clear();
    // The first start cleared the point's ready word at 0x104634, so this one leaves before its
    // first write and the running countdown is not set back to 256.
    run(START);
    EXPECT_TRUE(written().empty());
}

TEST_F(List104810, BitFifteenClearWritesNothing) {
    set_w(RECS + 0x100 + 44, 0x7FF0);
    hx_writes.clear();
    run(START);
    EXPECT_TRUE(written().empty());
}

TEST_F(List104810, TheDirectionCodeIsTheAngleRoundedToAQuarterTurn) {
    struct row {
        uint16_t angle, code;
    };
    // Adding 0x2000 and keeping the top two bits gives the quarter, and the code is four times
    // that: 0x5FFF becomes 0x7FFF, quarter 1, code 4. 0xE000 wraps to 0 and so joins the first
    // quarter again.
    for (const row& t : {row{0x1FFF, 0}, row{0x2000, 4}, row{0x5FFF, 4}, row{0x6000, 8}, row{0xDFFF, 12},
                         row{0xE000, 0}}) {
        // A start uses up the point, so the fixture is set up anew for each angle.
        SetUp();
        set_w(RECS + 0x100 + 4, t.angle);
        run(START);
        EXPECT_EQ(w(0x101A90), t.code) << std::hex << t.angle;
    }
}

TEST_F(List104810, EachPathCostsItsInstructions) {
    struct row {
        uint16_t selector, point;
        int64_t insns;
    };
    // The cheapest path ends at the clear bit 15, the next at a point whose ready word is 0, and
    // the full start fills all eight records.
    for (const row& t : {row{0x7FF0, 1, 7}, row{0x8030, 0, 11}, row{0x8030, 1, 120}}) {
        SetUp();
        set_w(RECS + 0x100 + 44, t.selector);
        set_w(0x104634, t.point);
        EXPECT_EQ(run(START).insns, t.insns) << std::hex << t.selector;
    }
    EXPECT_EQ(run(STOP).insns, 2);
    // Mode 0 takes one instruction more than mode 4, the addition of the table word.
    set_w(0x10D282, 0);
    EXPECT_EQ(run(Y_OFFSET).insns, 11);
    set_w(0x10D282, 4);
    EXPECT_EQ(run(Y_OFFSET).insns, 10);
    EXPECT_EQ(run(0x02BC30).insns, 10);
}

TEST_F(List104810, StopClearsTheCountdown) {
    set_w(0x104800, 77);
    run(STOP);
    EXPECT_EQ(w(0x104800), 0);
}

}  // namespace

}  // namespace view_others_test
