// Demo block D's object-list writers: the timed windows, the turning angles
// of the second writer, and the five-object scene with its countdown.
#include "tests/master/demo/demo_d_fixture.h"
#include "tests/master/display/room_kit.h"

namespace demo_d_lists_test {

namespace {

using namespace demo_d_t;

constexpr uint32_t LIST_A = 0x00AFE0, LIST_B = 0x00B0AC, OBJECTS_FRAME = 0x00B320, LIST_C = 0x00B36C;
// LIST_PTR holds the address where the next record goes. The writers leave it on the 0xFFFF end
// word, not after it, so records appended later start by replacing that word.
constexpr uint32_t LIST_PTR = 0x100824, VIEW_PTR = 0x100820, FRAME_COUNT = 0x10C404;
constexpr uint32_t LIST = 0x208200, VIEW = 0x208040, LOOKUP = 0x02A220;

// The lookup stub's long for an angle.
constexpr uint32_t rot(uint16_t a) { return 0xC0DE0000u | a; }

class DemoDLists : public DemoD {
protected:
    // The base set-up comes first because it starts a fresh board; the stub and the list pointer
    // are then put on that board.
    void SetUp() override {
        DemoD::SetUp();
        // The stub hands the angle back in the low word under a fixed high word, so a record shows
        // which angle was looked up: 0x4000 reads back as the pair 0xC0DE, 0x4000.
        hx_stub(qvm_rt, LOOKUP, [] { qv_set_d(qvm_cpu, 0, rot(qv_d<uint16_t>(qvm_cpu, 0))); });
        set_l(LIST_PTR, LIST);
    }
};

// Reads n words without looking for the end word, so the caller has to give a length that covers
// it.
std::vector<uint16_t> words(uint32_t a, int n) {
    std::vector<uint16_t> v;
    for (int i = 0; i < n; ++i) v.push_back(w(a + 2 * i));
    return v;
}
// A type-2 record of model 126 as the timed writers append it.
std::vector<uint16_t> record2(uint16_t x, uint16_t y, uint16_t z, uint16_t a1, uint16_t a2, uint16_t a3) {
    // Thirteen words, 26 bytes: the step between records in the list and the entry size given to
    // the full-bank check.
    return {2, 126, 0, x, y, z, 0xC0DE, a1, 0xC0DE, a2, 0xC0DE, a3, 4};
}

TEST_F(DemoDLists, ListAWindows) {
    constexpr uint32_t L = ROM_DATA;
    // VARIANT is a byte offset into a table of longs, so it moves in steps of 4 and variant 8
    // picks the third list.
    rom_l(0x00B062 + 8, L);
    // An entry is seven words: start, end, three position words and two angles. The record's third
    // angle has no word here and comes out as 0.
    uint32_t e = rom_words(L, {10, 20, 0x100, 0x101, 0x102, 0x4000, 0x8000});
    e = rom_words(e, {5, 5, 1, 2, 3, 4, 5});           // start = end: never
    e = rom_words(e, {15, 30, 0x200, 0x201, 0x202, 0x1111, 0x2222});
    rom_words(e, {0x8000, 0, 0, 0, 0, 0, 0});
    set_w(VARIANT, 8);
    struct tc {
        uint16_t T;
        bool first, third;
    };
    // An entry is written while start < T <= end. The window 10 to 20 is shut at 10, open at 11
    // and at 20, and shut again at 21. T 5 tries the empty 5 to 5 window, and T 31 is past the
    // last end.
    for (tc t : {tc{10, false, false}, tc{11, true, false}, tc{15, true, false}, tc{16, true, true},
                 tc{20, true, true}, tc{21, false, true}, tc{5, false, false}, tc{31, false, false}}) {
        // The run before moved the pointer, so it goes back to the start of the list for each T.
        set_l(LIST_PTR, LIST);
        set_w(FRAME_COUNT, t.T);
        run(LIST_A);
        std::vector<uint16_t> want;
        if (t.first) {
            auto r = record2(0x100, 0x101, 0x102, 0x4000, 0x8000, 0);
            want.insert(want.end(), r.begin(), r.end());
        }
        if (t.third) {
            auto r = record2(0x200, 0x201, 0x202, 0x1111, 0x2222, 0);
            want.insert(want.end(), r.begin(), r.end());
        }
        want.push_back(0xFFFF);
        EXPECT_EQ(words(LIST, int(want.size())), want) << "T " << t.T;
        // At T 16 two records make 27 words with the end word, so the pointer stands at LIST + 52;
        // with no window open it stays at LIST.
        EXPECT_EQ(l(LIST_PTR), LIST + 2 * (want.size() - 1)) << "T " << t.T;
        EXPECT_EQ(qv_a(qvm_cpu, 3), LIST + 2 * (want.size() - 1));
    }
    // A list whose first start word is 0x8000: only the end word.
    rom_l(0x00B062 + 12, L + 0x100);
    rom_words(L + 0x100, {0x8000, 0xFFFF});
    set_w(VARIANT, 12);
    set_l(LIST_PTR, LIST + 0x40);
    hx_writes.clear();
    // The lookups logged by the loop above must not count towards the zero expected below.
    hx_calls.clear();
    run(LIST_A);
    EXPECT_EQ(w(LIST + 0x40), 0xFFFF);
    EXPECT_EQ(l(LIST_PTR), LIST + 0x40);
    EXPECT_EQ(hx_calls_to(LOOKUP), 0);
}

// The turning angles: 0 up to 32 frames after the start, then r a frame, at
// most 32 r (low word).
TEST_F(DemoDLists, ListBTurningAngles) {
    constexpr uint32_t L = ROM_DATA;
    // One entry holds a single window and two objects of six words each: a position, the first
    // angle's rate, a fixed second angle and the third angle's rate.
    rom_l(0x00B1FE + 0, L);
    // {start 100, end 300}, first object rates 3 / 0x0400, second 0x0100 / 0xFFFF.
    uint32_t e = rom_words(L, {100, 300, 0x10, 0x11, 0x12, 3, 0x5555, 0x0400, 0x20, 0x21, 0x22, 0x0100, 0x6666, 0xFFFF});
    rom_words(e, {0xFFFF});
    set_w(VARIANT, 0);
    struct tc {
        uint16_t T;
        uint16_t d;   // the clamped factor
    };
    // The factor is T - start - 32, held between 0 and 32. T 140 gives 140 - 100 - 32 = 8, so rate
    // 3 turns to 24 and rate 0x0400 to 0x2000.
    for (tc t : {tc{101, 0}, tc{131, 0}, tc{132, 0}, tc{133, 1}, tc{140, 8}, tc{164, 32}, tc{170, 32}, tc{300, 32}}) {
        set_l(LIST_PTR, LIST);
        set_w(FRAME_COUNT, t.T);
        run(LIST_B);
        // Only the low word of the product is kept, which makes 0xFFFF a turn of -1 a frame: 8 *
        // 0xFFFF is 0x7FFF8, stored as 0xFFF8.
        auto a = [&](uint16_t r) { return uint16_t(t.d * r); };
        std::vector<uint16_t> want = record2(0x10, 0x11, 0x12, a(3), 0x5555, a(0x0400));
        auto second = record2(0x20, 0x21, 0x22, a(0x0100), 0x6666, a(0xFFFF));
        want.insert(want.end(), second.begin(), second.end());
        want.push_back(0xFFFF);
        EXPECT_EQ(words(LIST, 27), want) << "T " << t.T;
        EXPECT_EQ(l(LIST_PTR), LIST + 52);
    }
    set_l(LIST_PTR, LIST);
    // One frame past the inclusive end both objects go together, and the end word lands where the
    // first record was.
    set_w(FRAME_COUNT, 301);
    run(LIST_B);
    EXPECT_EQ(w(LIST), 0xFFFF);
    EXPECT_EQ(l(LIST_PTR), LIST);
}

// The five-object scene: command 1/38, the blanked view, five type-1
// records by the slave's model choices, the countdown at 1 and at 0.
TEST_F(DemoDLists, FiveObjectScene) {
    // The first word lies just before the table base 0x00B3D4, so that choice -1 has a model to
    // read: -1 gives 0x0A00, 0 gives 0x0A01 and 4 gives 0x0A05.
    for (int i = 0; i < 6; ++i) rom_w(0x00B3D4 + 2 * i - 2, uint16_t(0x0A00 + i));   // model words from 0x00B3D2
    for (uint16_t i = 0; i < 5; ++i) {
        // Each object has 14 bytes in ROM: three position words, three angles and the word that
        // closes its record. The hundreds digit tells the objects apart.
        rom_words(0x00B3E0 + 14 * i, {uint16_t(0x100 * i + 1), uint16_t(0x100 * i + 2), uint16_t(0x100 * i + 3),
                                     uint16_t(0x100 * i + 4), uint16_t(0x100 * i + 5), uint16_t(0x100 * i + 6),
                                     uint16_t(0x100 * i + 7)});
    }
    const int16_t choice[5] = {0, 3, -1, 1, 4};
    // The choices lie 8 bytes apart and are signed, so -1 must step back in the model table
    // instead of far forward.
    for (int i = 0; i < 5; ++i) set_w(0x901C50 + 8 * i, uint16_t(choice[i]));
    set_l(VIEW_PTR, VIEW);
    struct tc {
        uint16_t countdown, after;
        bool steps;
    };
    // The countdown drops by one on each run, and the step is taken only when it arrives at 0.
    // Starting from 0 it wraps to 0xFFFF without a step.
    for (tc t : {tc{1, 0, true}, tc{0, 0xFFFF, false}, tc{180, 179, false}}) {
        set_l(LIST_PTR, LIST);
        set_w(0x101040, t.countdown);
        set_w(0x100E00, 6);
        set_w(0x101000, 0);
        set_w(0x101010, 0);
        run(OBJECTS_FRAME);
        EXPECT_EQ(w(0x900000), 1);
        EXPECT_EQ(w(0x900002), 38);
        EXPECT_EQ(l(VIEW), 0x7FFFu);
        EXPECT_EQ(l(VIEW + 8), 0x7FFFu);
        // Unlike the list pointer, the view pointer stays put: the view is overwritten in place.
        EXPECT_EQ(l(VIEW_PTR), VIEW);
        for (int i = 0; i < 5; ++i) {
            uint16_t b = uint16_t(0x100 * i);
            std::vector<uint16_t> want = {1, uint16_t(0x0A01 + choice[i]), 0, uint16_t(b + 1), uint16_t(b + 2),
                                          uint16_t(b + 3), 0xC0DE, uint16_t(b + 4), 0xC0DE, uint16_t(b + 5),
                                          0xC0DE, uint16_t(b + 6), uint16_t(b + 7)};
            EXPECT_EQ(words(LIST + 26 * i, 13), want) << "object " << i;
        }
        EXPECT_EQ(w(LIST + 130), 0xFFFF);
        EXPECT_EQ(l(LIST_PTR), LIST + 130);
        EXPECT_EQ(w(0x101040), t.after);
        EXPECT_EQ(w(0x100E00), t.steps ? 7 : 6);
        EXPECT_EQ(w(0x101000), t.steps ? 5 : 0);
        EXPECT_EQ(w(0x101010), t.steps ? 5 : 0);
        // A4 ends after the five 8-byte choices, and D7 at 0xFFFF, where a DBRA loop leaves its
        // counter.
        EXPECT_EQ(qv_a(qvm_cpu, 4), 0x901C50u + 40);
        EXPECT_EQ(qv_a(qvm_cpu, 5), 0x00B3D4u);
        EXPECT_EQ(qv_d<uint16_t>(qvm_cpu, 7), 0xFFFF);
    }
}

// A full bank: the three writers, cut at each place in both banks, write the
// entries that fit and the end word after them.
TEST_F(DemoDLists, TheWritersStopAtAFullBank) {
    constexpr uint32_t L = ROM_DATA;
    auto timed = [this](uint32_t table) {
        // The table address is captured by value because the returned lambda runs after this call
        // has ended.
        return [this, table] {
            SetUp();
            rom_l(table + 8, L);
            uint32_t e = rom_words(L, {10, 20, 0x100, 0x101, 0x102, 0x4000, 0x8000, 7, 8, 9, 10, 11, 12, 13});
            e = rom_words(e, {15, 30, 0x200, 0x201, 0x202, 0x1111, 0x2222, 17, 18, 19, 20, 21, 22, 23});
            rom_words(e, {0x8000, 0, 0, 0, 0, 0, 0});
            set_w(VARIANT, 8);
            // Frame 16 lies in both windows, 10 to 20 and 15 to 30, so both entries are due and
            // there is something to cut.
            set_w(FRAME_COUNT, 16);
        };
    };
    // The last member gives the byte size of each record due: two for list a, four for list b with
    // two objects in each of two entries, five for list c.
    const room_kit::frame frames[] = {
        {"list a", [this] {
             SetUp();
             rom_l(0x00B062 + 8, L);
             uint32_t e = rom_words(L, {10, 20, 0x100, 0x101, 0x102, 0x4000, 0x8000});
             e = rom_words(e, {15, 30, 0x200, 0x201, 0x202, 0x1111, 0x2222});
             rom_words(e, {0x8000, 0, 0, 0, 0, 0, 0});
             set_w(VARIANT, 8);
             set_w(FRAME_COUNT, 16);
         },
         [] { run(LIST_A); }, {26, 26}},
        {"list b", timed(0x00B1FE), [] { run(LIST_B); }, {26, 26, 26, 26}},
        {"list c", [this] { SetUp(); }, [] { run(LIST_C); }, {26, 26, 26, 26, 26}},
    };
    for (const room_kit::frame& f : frames) room_kit::check(f);
}

}  // namespace

}  // namespace demo_d_lists_test
