// The result screen's steps: the entry's table call by the unmasked step word
// and its frame count, the blank / set-up / draw sequence the step word walks
// through, the colour entry the set-up chooses from the master's counts, and
// the order of the draw step's elements.
#include "tests/slave/slave_fixture.h"

namespace result_steps_test {

namespace {

constexpr uint32_t STEPS = 0x00F80C, SETUP = 0x00F83C, BLANK = 0x00F8CC, SCENE = 0x00F8DE, TABLE = 0x00F830;
constexpr uint32_t STEP_WORD = 0x901E8A, FRAMES = 0x107600, BLANK_WORD = 0x106000, COLOUR = 0x900302;
constexpr uint32_t SHADE_C = 0x00E01C, UPLOAD_FIXED = 0x00DA28, LOAD_SHAPES = 0x004130, EMPTY_10192 = 0x010192,
                   PARTICLES_INIT = 0x0105FC, MODE = 0x00F908, SCENE_SUB = 0x017680, DISPATCH = 0x00FA16,
                   REVEAL = 0x010196, CAPTIONS = 0x00F964, ICONS = 0x01001E;
const hx_addrs callees = {st::SPRITE_DUMMY, SHADE_C, UPLOAD_FIXED, LOAD_SHAPES, EMPTY_10192, PARTICLES_INIT,
                          MODE, SCENE_SUB, DISPATCH, REVEAL, CAPTIONS, ICONS};

// A fresh board with the given routines of this file real and every callee
// stubbed (with the actions), and the step table in ROM.
void board(const hx_addrs& real, const hx_actions& actions = {}) {
    hx_fresh();
    ASSERT_TRUE(st::program(real, callees, actions));
    st::rom_table(TABLE, {SCENE, SETUP, BLANK});
}

hx_result run(uint32_t entry) { return hx_run_returning(qvs_rt, entry, st::SP); }

std::vector<uint32_t> call_order() {
    std::vector<uint32_t> v;
    for (const hx_call_rec& r : hx_calls) v.push_back(r.addr);
    return v;
}

// The master starts the screen with 2: one blanking frame, one set-up frame,
// then the drawing step on every frame; the placeholder comes first in each
// frame and the frame count rises with every call, whatever step runs.
TEST(SlaveResultSteps, StepWordWalksBlankSetupSceneAndEveryFrameCounts) {
    board({STEPS, SETUP, BLANK, SCENE});
    st::set_w(STEP_WORD, 2);
    st::set_w(FRAMES, 0xFFFE);
    st::set_w(0x902012, 1);
    st::set_w(0x901D20, 3);
    st::set_w(0x901D22, 1);
    for (uint32_t a : {0x10DB04u, 0x10DB08u}) st::set_l(a, 0x12345678);
    for (uint32_t a : {0x10DB22u, 0x10DB24u}) st::set_w(a, 0x4321);

    // move.w #$FFFF,$106000.l: the blanking frame
    hx_calls.clear();
    hx_result r = run(STEPS);
    EXPECT_EQ(r.insns, 10 + 1 + 3);
    EXPECT_EQ(st::w(BLANK_WORD), 0xFFFF);
    EXPECT_EQ(st::w(STEP_WORD), 1);
    EXPECT_EQ(st::w(FRAMES), 0xFFFF);
    EXPECT_EQ(call_order(), (std::vector<uint32_t>{st::SPRITE_DUMMY}));

    // clr.w $901E8A.l: the set-up frame leaves the display off
    hx_calls.clear();
    r = run(STEPS);
    EXPECT_EQ(r.insns, 10 + 1 + 25 + 5);
    EXPECT_EQ(st::w(BLANK_WORD), 0xFFFF);
    EXPECT_EQ(st::w(STEP_WORD), 0);
    EXPECT_EQ(st::w(FRAMES), 0) << "the count wraps";
    EXPECT_EQ(st::l(0x10DB04), 0u);
    EXPECT_EQ(st::l(0x10DB08), 0u);
    EXPECT_EQ(st::w(0x10DB22), 0);
    EXPECT_EQ(st::w(0x10DB24), 0);
    EXPECT_EQ(call_order(), (std::vector<uint32_t>{st::SPRITE_DUMMY, SHADE_C, UPLOAD_FIXED, LOAD_SHAPES,
                                                   EMPTY_10192, PARTICLES_INIT}));

    // clr.w $106000.l: the drawing frames, again and again
    for (int f = 0; f < 2; f++) {
        hx_calls.clear();
        r = run(STEPS);
        EXPECT_EQ(r.insns, 10 + 1 + 9 + 6);
        EXPECT_EQ(st::w(BLANK_WORD), 0);
        EXPECT_EQ(st::w(STEP_WORD), 0);
        EXPECT_EQ(st::w(FRAMES), 1 + f);
        EXPECT_EQ(call_order(), (std::vector<uint32_t>{st::SPRITE_DUMMY, MODE, SCENE_SUB, DISPATCH, REVEAL,
                                                       CAPTIONS, ICONS}));
    }
}

// The step routine is called with A0 = its address and D0.w = 4 x the step
// word; the word is not masked, so 3 takes the long at 0xF83C (the set-up's
// own first words) as a routine address.
TEST(SlaveResultSteps, TableCallTakesFourTimesTheUnmaskedStepWord) {
    board({STEPS});
    hx_stub(qvs_rt, 0x07E000);
    hx_rom_l(BOARD_SLAVE, 0x00F83C, 0x07E000);
    struct row {
        uint16_t step;
        uint32_t routine;
    };
    for (const row& w : {row{0, SCENE}, row{1, SETUP}, row{2, BLANK}, row{3, 0x07E000}}) {
        SCOPED_TRACE(w.step);
        st::set_w(STEP_WORD, w.step);
        st::set_w(FRAMES, 7);
        hx_calls.clear();
        hx_fill_registers(qvs_cpu);
        // movea.l 0(a0,d0.w),a0 then jsr (a0)
        hx_result r = run(STEPS);
        EXPECT_EQ(r.insns, 10 + 2);
        EXPECT_TRUE(hx_calls_match({
            {st::SPRITE_DUMMY, {}},
            {w.routine, {{HX_D0, uint32_t(4 * w.step), HX_W}, {HX_A0, w.routine}}},
        }));
        EXPECT_EQ(st::w(FRAMES), 8);
        EXPECT_EQ(st::w(STEP_WORD), w.step);
    }
}

// The colour entry: with the mode word set, 32 when the first count minus
// the second is non-zero with bit 15 clear (a sign test of the 16-bit
// difference, not a signed compare); with the mode word 0, 32 for a first
// count of 6 only. Units: the path's own instructions and five stubs.
TEST(SlaveResultSteps, SetupChoosesColourEntryByTheMastersCounts) {
    struct row {
        uint16_t mode, first, second, colour;
        int64_t units;
    };
    const row rows[] = {
        {1, 3, 1, 32, 25},            {1, 1, 3, 36, 23},          {1, 4, 4, 36, 22},
        {0x8000, 0x8000, 0, 36, 23},  {1, 0, 0x8001, 32, 25},     {1, 0x7FFF, 0xFFFF, 36, 23},
        {0, 6, 0, 32, 22},            {0, 5, 0, 36, 21},          {0, 7, 6, 36, 21},
    };
    for (const row& w : rows) {
        SCOPED_TRACE(testing::Message() << w.mode << " " << w.first << " " << w.second);
        board({SETUP});
        st::set_w(0x902012, w.mode);
        st::set_w(0x901D20, w.first);
        st::set_w(0x901D22, w.second);
        for (uint32_t a : {0x901C28u, 0x901C2Au, 0x901C2Cu, 0x101080u, STEP_WORD}) st::set_w(a, 0x5A5A);
        // move.w d0,$900302.l
        hx_result r = run(SETUP);
        EXPECT_EQ(r.insns, w.units + 5);
        EXPECT_EQ(st::w(COLOUR), w.colour);
        EXPECT_EQ(st::w(0x901C28), 0);
        EXPECT_EQ(st::w(0x901C2A), 0);
        EXPECT_EQ(st::w(0x901C2C), 0);
        EXPECT_EQ(st::w(STEP_WORD), 0);
        EXPECT_EQ(st::w(0x902012), w.mode);
    }
}

// What the set-up writes, in order, and what each callee finds: the shape set
// word is 5 before the shapes load, the step word and counters are cleared
// only after it, and the particles start last.
TEST(SlaveResultSteps, SetupWritesInOrderAroundItsCalls) {
    std::vector<std::pair<uint32_t, uint16_t>> seen;
    auto look = [&seen](uint32_t at) { return [&seen, at] { seen.push_back({at, st::w(0x101080)}); }; };
    board({SETUP}, {{LOAD_SHAPES, look(LOAD_SHAPES)}, {SHADE_C, look(SHADE_C)}});
    st::set_w(0x101080, 9);
    st::set_w(STEP_WORD, 1);
    hx_log_writes(true);
    hx_writes.clear();
    // move.w #5,$101080.l
    run(SETUP);
    EXPECT_EQ(seen, (std::vector<std::pair<uint32_t, uint16_t>>{{SHADE_C, 9}, {LOAD_SHAPES, 5}}));
    std::vector<uint32_t> order;
    for (const auto& wr : hx_writes)
        if (wr.addr < 0x10F000 || wr.addr >= 0x110000) order.push_back(wr.addr);
    EXPECT_EQ(order, (std::vector<uint32_t>{COLOUR, 0x901C2A, 0x901C28, 0x901C2C, 0x101080, STEP_WORD, 0x10DB04,
                                            0x10DB08, 0x10DB22, 0x10DB24}));
}

// The draw step turns the display on before the mode element and clears the
// switch 0x107602 between the mode element and the shared scene element.
TEST(SlaveResultSteps, SceneTurnsDisplayOnAndClearsTheSwitchBetweenElements) {
    std::vector<std::pair<uint16_t, uint16_t>> seen;
    auto look = [&seen] { seen.push_back({st::w(BLANK_WORD), st::w(0x107602)}); };
    board({SCENE}, {{MODE, look}, {SCENE_SUB, look}});
    st::set_w(BLANK_WORD, 0xFFFF);
    st::set_w(0x107602, 3);
    // clr.w $107602.l
    hx_result r = run(SCENE);
    EXPECT_EQ(r.insns, 9 + 6);
    EXPECT_EQ(seen, (std::vector<std::pair<uint16_t, uint16_t>>{{0, 3}, {0, 0}}));
    EXPECT_EQ(call_order(), (std::vector<uint32_t>{MODE, SCENE_SUB, DISPATCH, REVEAL, CAPTIONS, ICONS}));
}

}  // namespace

}  // namespace result_steps_test
