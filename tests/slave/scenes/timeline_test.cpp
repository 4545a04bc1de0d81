// The timeline scene and the part pick: the frame count over a scripted run
// (360 held as 359 and counted back to 360, frozen by 0x901EA0), the part of
// the word table for the frame, the text page in its place, and the pick
// driven by a scripted random word: the numbered part, index 5 taken as 0, a
// marked part that runs nothing, a held pick that repeats, and the fifth mark
// that starts a new cycle after its part has run.
#include "tests/slave/slave_fixture.h"

namespace timeline_test {

namespace {

constexpr uint32_t SCENE = 0x019A36, TIMELINE = 0x019A8C, MODE = 0x01A19E, PICK = 0x01A1CC;
constexpr uint32_t SINCOS = 0x01AAB4, MATRIX_A = 0x01C320, SKY_INIT = 0x019A80, TEXT_PAGE = 0x019AEA,
                   CLEAR_MARKS = 0x004588;
constexpr uint32_t COUNT = 0x107480, FREEZE = 0x901EA0, PART = 0x901C34, RANDOM = 0x107100, HOLD = 0x106200,
                   INDEX = 0x10FC2C, MARKS = 0x106210;
// Stand-ins: the timeline's parts, the routines of the pick's three tables.
constexpr uint32_t timeline_part(uint32_t k) { return 0x07E000 + 0x10 * k; }
constexpr uint32_t none_part(uint32_t k) { return 0x07E100 + 0x10 * k; }
constexpr uint32_t random_part(uint32_t k) { return 0x07E200 + 0x10 * k; }
constexpr uint32_t numbered_part(uint32_t k) { return 0x07E300 + 0x10 * k; }
constexpr uint32_t OPTION_PART = 0x07E400;

void board(const hx_addrs& real) {
    hx_fresh();
    hx_addrs extra = {SINCOS, MATRIX_A, SKY_INIT, TEXT_PAGE, st::SPRITE_DUMMY, OPTION_PART};
    for (uint32_t k = 0; k < 8; k++) {
        for (uint32_t a : {timeline_part(k), none_part(k), random_part(k), numbered_part(k)}) extra.v.push_back(a);
    }
    // slave_clear_106210: ten words from 0x106210 to 0.
    ASSERT_TRUE(st::program(real, extra, {{CLEAR_MARKS, [] {
                                               for (uint32_t k = 0; k < 10; k++) st::set_w(MARKS + 2 * k, 0);
                                           }}}));
    // The word table: frame f takes part f % 3; the routine tables.
    for (uint32_t f = 0; f < 360; f++) hx_rom_w16(BOARD_SLAVE, 0x019ECE + 2 * f, uint16_t(f % 3));
    st::rom_table(0x019ADE, {timeline_part(0), timeline_part(1), timeline_part(2)});
    st::rom_table(0x01A1C4, {PICK, OPTION_PART});
    st::rom_table(0x01A2C0, {none_part(0), none_part(1)});
    for (uint32_t k = 0; k < 8; k++) {
        hx_rom_l(BOARD_SLAVE, 0x01A2C8 + 4 * k, random_part(k));
        hx_rom_l(BOARD_SLAVE, 0x01A2E8 + 4 * k, numbered_part(k));
    }
}
hx_result run(uint32_t entry) { return hx_run_returning(qvs_rt, entry, st::SP); }
std::vector<uint32_t> calls() {
    std::vector<uint32_t> v;
    for (const hx_call_rec& r : hx_calls) v.push_back(r.addr);
    return v;
}

// The count over passes: 357 -> ... -> 360, then held: 360 is rewritten as
// 359, the part of entry 359 runs and the count is 360 again; 0x901EA0 set
// freezes it and appends the placeholder after the part selection.
TEST(SlaveTimeline, CountHeldAtTheEndAndFrozen) {
    board({SCENE, TIMELINE, MODE});
    st::set_w(COUNT, 357);
    st::set_w(PART, 0);
    std::vector<uint16_t> counts;
    std::vector<uint32_t> parts;
    for (int pass = 0; pass < 5; pass++) {
        size_t from = hx_calls.size();
        bool held = st::w(COUNT) == 360;
        hx_result r = run(SCENE);
        counts.push_back(st::w(COUNT));
        EXPECT_EQ(hx_calls[from].addr, SINCOS);
        EXPECT_EQ(hx_calls[from + 1].addr, MATRIX_A);
        parts.push_back(hx_calls[from + 2].addr);
        EXPECT_EQ(hx_calls[from + 3].addr, SKY_INIT) << "the mode routine runs nothing while 0x901C34 is 0";
        // scene 11, timeline 16 (17 with the 359 written), mode routine 3, four stubs
        EXPECT_EQ(r.insns, 11 + (held ? 17 : 16) + 3 + 4);
    }
    EXPECT_EQ(counts, (std::vector<uint16_t>{358, 359, 360, 360, 360}));
    EXPECT_EQ(parts, (std::vector<uint32_t>{timeline_part(0), timeline_part(1), timeline_part(2), timeline_part(2),
                                            timeline_part(2)}));
    EXPECT_EQ(st::w(0x106102), 0xFFFF);
    EXPECT_EQ(st::w(0x106104), 0xFFFF);

    st::set_w(FREEZE, 1);
    hx_calls.clear();
    hx_result r = run(SCENE);
    EXPECT_EQ(st::w(COUNT), 360);
    EXPECT_EQ(calls(), (std::vector<uint32_t>{SINCOS, MATRIX_A, SKY_INIT, st::SPRITE_DUMMY}));
    EXPECT_EQ(r.insns, 10 + 3 + 4);
}

// Both display words set: the text page in place of the part, the count
// still advances; one of them alone leaves the timeline.
TEST(SlaveTimeline, TextPageInPlaceOfThePart) {
    for (auto [w12, w10, want] : {std::tuple{1, 1, TEXT_PAGE}, std::tuple{0, 1, timeline_part(1)},
                                  std::tuple{0x8000, 0, timeline_part(1)}}) {
        board({SCENE, TIMELINE, MODE});
        st::set_w(COUNT, 4);
        st::set_w(0x902012, uint16_t(w12));
        st::set_w(0x902010, uint16_t(w10));
        run(SCENE);
        EXPECT_EQ(hx_calls[2].addr, want);
        EXPECT_EQ(st::w(COUNT), 5);
    }
}

// The part: 0x902012 bit 0 picks the option routine; with 0x902014 = 0 the
// numbered part (0x901C34 & 7).
TEST(SlaveTimeline, OptionAndNumberedParts) {
    struct row {
        uint16_t part, w12, w14;
        uint32_t want;
    };
    const row rows[] = {
        {3, 1, 0, OPTION_PART},      {3, 0, 0, numbered_part(3)}, {11, 2, 0, numbered_part(3)},
        {0x8007, 0, 0, numbered_part(7)},
    };
    for (const row& w : rows) {
        board({MODE, PICK});
        st::set_w(PART, w.part);
        st::set_w(0x902012, w.w12);
        st::set_w(0x902014, w.w14);
        run(MODE);
        EXPECT_EQ(calls(), std::vector<uint32_t>{w.want});
    }
    board({MODE, PICK});
    run(MODE);
    EXPECT_TRUE(hx_calls.empty()) << "0x901C34 = 0 runs nothing";
    // Entered with 0x901C34 = 0 (the table head's own path): one of two by 0x902014.
    st::set_w(0x902014, 3);
    run(PICK);
    EXPECT_EQ(calls(), std::vector<uint32_t>{none_part(1)});
}

// The random pick over a scripted random word, pass by pass: index, hold,
// marks and the part that runs.
TEST(SlaveTimeline, RandomPickOverScriptedPasses) {
    board({MODE, PICK});
    st::set_w(PART, 1);
    st::set_w(0x902014, 1);
    struct pass {
        uint16_t random;
        bool clear_hold;   // a scene that clears the hold ran before
        std::vector<uint32_t> runs;
        uint16_t index, hold;
        std::vector<uint16_t> marks;
    };
    const pass passes[] = {
        // index 0 and random 0: equal, nothing picked
        {0x0000, false, {}, 0, 0, {0, 0, 0, 0, 0}},
        // 5 & 7 = 5 -> 0: part 0 marked and held
        {0x0005, false, {random_part(0)}, 0, 0xFFFF, {1, 0, 0, 0, 0}},
        // the hold repeats part 0 whatever the random word
        {0x0013, false, {random_part(0)}, 0, 0xFFFF, {1, 0, 0, 0, 0}},
        // hold cleared: 0x0005 -> 0 again, already marked: nothing, hold stays 0
        {0x0005, true, {}, 0, 0, {1, 0, 0, 0, 0}},
        {0x00F2, false, {random_part(2)}, 2, 0xFFFF, {1, 0, 1, 0, 0}},
        {0x0041, true, {random_part(1)}, 1, 0xFFFF, {1, 1, 1, 0, 0}},
        {0x0EE4, true, {random_part(4)}, 4, 0xFFFF, {1, 1, 1, 0, 1}},
        // the fifth mark: the part runs, then the ten words are cleared
        {0x0003, true, {random_part(3), CLEAR_MARKS}, 3, 0xFFFF, {0, 0, 0, 0, 0}},
    };
    int n = 0;
    for (const pass& p : passes) {
        SCOPED_TRACE(n++);
        st::set_w(RANDOM, p.random);
        if (p.clear_hold) st::set_w(HOLD, 0);
        for (uint32_t k = 5; k < 10; k++) st::set_w(MARKS + 2 * k, 0x77);
        hx_calls.clear();
        run(MODE);
        EXPECT_EQ(calls(), p.runs);
        EXPECT_EQ(st::w(INDEX), p.index);
        EXPECT_EQ(st::w(HOLD), p.hold);
        std::vector<uint16_t> marks;
        for (uint32_t k = 0; k < 5; k++) marks.push_back(st::w(MARKS + 2 * k));
        EXPECT_EQ(marks, p.marks);
        bool cleared = !p.runs.empty() && p.runs.back() == CLEAR_MARKS;
        EXPECT_EQ(st::w(MARKS + 10), cleared ? 0 : 0x77) << "ten words cleared with a new cycle";
    }
}

// The table 0x1A1C4 as two ORs into D1.b, running on into the pick.
TEST(SlaveTimeline, TableHeadRunsOnIntoThePick) {
    board({0x01A1C4, PICK});
    st::rom_table(0x01A1C4, {0x01A1CC, 0x01A308});
    st::set_w(PART, 2);
    qv_set_d(qvs_cpu, 1, 0u);
    hx_result r = run(0x01A1C4);
    EXPECT_EQ(calls(), std::vector<uint32_t>{numbered_part(2)});
    EXPECT_EQ(hx_call_reg(hx_calls[0], HX_D1), 0xCCu | 0x08u);
    EXPECT_EQ(r.insns, 2 + 15 + 1);
}

}  // namespace

}  // namespace timeline_test
