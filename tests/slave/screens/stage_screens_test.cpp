// The step screens, the play display resets and the elements of the stage
// and stage number screens.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <map>
#include <set>
#include <vector>

#include "tests/harness.h"
#include "tests/slave/slave_fixture.h"

namespace stage_screens_test {

namespace {

constexpr uint32_t STEP = 0x106002, BLANK = 0x106000, ARENA = 0x901D80, SHAPE_SET = 0x101080, COLOUR = 0x900302,
                   STAGE = 0x901C24;
constexpr uint32_t PALETTE_INIT = 0x003D54, UPLOAD_BOTH = 0x00DA12, PALETTE_SELECT = 0x003E02, LOAD_SHAPES = 0x004130;
constexpr uint32_t RESET_12846 = 0x012846, RESET_12F02 = 0x012F02, RESET_13848 = 0x013848;

// Shared by the stubs that fresh() installs and cleared there, so a test must call fresh() before
// it compares the order of calls; the values of several runs after one fresh() pile up in one
// list.
std::vector<uint32_t> seen;   // stubs and what they saw

// Starts a test from a new board with only the routines in real registered as themselves. The
// recording stubs cover the rest, and each logs what identifies its call: the long at 0x105000 for
// a print, A1 for a sprite, its own address for a plain call.
void fresh(std::initializer_list<uint32_t> real) {
    hx_fresh();
    seen.clear();
    hx_actions a = {
        {st::PRINT_ATTR63, [] { seen.push_back(st::l(0x105000)); }},
        {st::SPRITE_PUT, [] { seen.push_back(qv_a(qvs_cpu, 1)); }},
        {PALETTE_INIT, [] { seen.push_back(PALETTE_INIT); }},
        {UPLOAD_BOTH, [] { seen.push_back(UPLOAD_BOTH); }},
        {PALETTE_SELECT, [] { seen.push_back(PALETTE_SELECT); }},
        {LOAD_SHAPES, [] { seen.push_back(0x4130000u | st::w(SHAPE_SET)); }},
    };
    // These three addresses are under test in some cases and only called in others, so they get a
    // stub by default; e is captured by value because the lambda outlives the loop.
    for (uint32_t e : {RESET_12846, 0x012B7Au, 0x0132BCu})
        a[e] = [e] { seen.push_back(e); };
    // Must come before st::program: an address left in both lists would be asked for as the real
    // routine and as a stub at once.
    for (uint32_t r : real) a.erase(r);
    ASSERT_TRUE(st::program(real, {}, a));
    // The sprite list starts empty at 0x710000, the address from which slide_xs reads its entries
    // back.
    st::set_l(st::LIST_ENTRY, 0x710000);
    st::set_l(st::LIST_LINK, 0x714000);
    st::set_w(st::LIST_COUNT, 0);
}

// ---- step screens ---------------------------------------------------------------------

// A dispatcher's part: the routine of the ROM table at (step & 3) x 4.
void step_frame(uint32_t table) { hx_run_returning(qvs_rt, st::l(table + 4 * (st::w(STEP) & 3)), st::SP); }

// Walks three screens through blank, set-up and two draw frames. The step word is not set here, so
// the first frame relies on hx_fresh leaving it 0, which picks table entry 0.
TEST(SlaveStepScreens, BlankSetUpThenDraw) {
    const struct {
        uint32_t table, blank, setup, first, sets, third;
    } screens[] = {{0x0127C4, 0x0127D4, 0x0127E6, RESET_12846, 0x01282A, 0x01283A},
                   {0x012988, 0x012998, 0x0129AA, 0x012B7A, 0x0129EE, 0},
                   {0x01304A, 0x01305A, 0x01306C, 0x0132BC, 0x0130B0, 0}};
    for (const auto& s : screens) {
        SCOPED_TRACE(::testing::Message() << std::hex << s.setup);
        fresh({s.blank, s.setup, 0x01283A, RESET_12846});
        // Only the first screen has its real draw routine here; the other two get a stub at
        // 0x07E000 that logs itself.
        uint32_t third = s.third ? s.third : 0x07E000;
        if (!s.third) hx_stub(qvs_rt, third, [] { seen.push_back(0x07E000); });
        // The draw routine fills entries 2 and 3, so the masked step finds it for either value.
        st::rom_table(s.table, {s.blank, s.setup, third, third});
        // Word k is 0x40 + k, so the value that reaches the shape load names the word that was
        // read: arena 8 gives byte offset 4, word 2, and the stub logs 0x4130042.
        for (uint32_t k = 0; k < 8; k++) hx_rom_w16(BOARD_SLAVE, s.sets + 2 * k, uint16_t(0x40 + k));
        st::set_w(ARENA, 8);   // byte offset 8 >> 1 = 4: the third word
        // A filler that the reset has to replace with 144; the colour word below gets one too,
        // which the set-up has to clear.
        st::set_w(0x901D40, 0x5A5A);
        st::set_w(COLOUR, 0x1234);
        step_frame(s.table);
        EXPECT_EQ(st::w(STEP), 1);
        EXPECT_EQ(st::w(BLANK), 0xFFFF);
        EXPECT_TRUE(seen.empty());
        step_frame(s.table);
        EXPECT_EQ(st::w(STEP), 2);
        EXPECT_EQ(st::w(BLANK), 0xFFFF);   // the set-up leaves the display off
        EXPECT_EQ(st::w(COLOUR), 0);
        // the first screen's reset is the real one
        std::vector<uint32_t> want = {s.first, PALETTE_INIT, UPLOAD_BOTH, PALETTE_SELECT, 0x4130042u};
        // The real reset logs nothing, so its address leaves the expected list and the 144 it
        // writes stands as proof that it ran.
        if (s.first == RESET_12846) {
            want.erase(want.begin());
            EXPECT_EQ(st::w(0x901D40), 144);
        }
        EXPECT_EQ(seen, want);
        seen.clear();
        // Two frames, to show that drawing leaves the step at 2 and repeats.
        step_frame(s.table);
        step_frame(s.table);
        EXPECT_EQ(st::w(STEP), 2);
        if (s.third) {
            EXPECT_EQ(st::w(BLANK), 0);
            EXPECT_TRUE(seen.empty());   // the real reset ran
            EXPECT_EQ(st::w(0x901D40), 144);
        } else {
            EXPECT_EQ(seen, (std::vector<uint32_t>{0x07E000, 0x07E000}));
        }
    }
}

// ---- play display resets ----------------------------------------------------------------

const std::vector<uint32_t> reset_order = {
    0x107480, 0x902880, 0x902882, 0x107450, 0x901D40, 0x901D42, 0x107104, 0x107106, 0x107108, 0x901EC0,
    0x107300, 0x107302, 0x107304, 0x107306, 0x107440, 0x107442, 0x107444, 0x901C40, 0x901C42, 0x901C44,
    0x901D60, 0x901D64, 0x901D68, 0x901F60, 0x901F62, 0x104640, 0x104642, 0x902700, 0x104602, 0x104600,
    0x902900, 0x902708, 0x900F82, 0x900F84, 0x900F80, 0x900F92, 0x900F94, 0x900F8E, 0x900E06, 0x900E16,
    0x900E26, 0x900F8C, 0x900F8A, 0x900F88, 0x900F86, 0x902706, 0x900F02, 0x900F0A, 0x900F12, 0x900F1A};

// The three resets share one list of words and differ in the words they leave alone. Each kept
// word takes one instruction off the count: 50 with none kept, 49 with one, 47 with three.
TEST(SlavePlayDisplayReset, EachResetsWordsInOrder) {
    const struct {
        uint32_t entry;
        std::set<uint32_t> kept;
        int64_t insns;
    } resets[] = {{RESET_12846, {0x901EC0}, 49 + 3 * 3},   // the loop's three once more for each further record
                  {RESET_12F02, {}, 50 + 3 * 3},
                  {RESET_13848, {0x900F92, 0x900F94, 0x900F8E}, 47 + 3 * 3}};
    for (const auto& r : resets) {
        SCOPED_TRACE(::testing::Message() << std::hex << r.entry);
        fresh({r.entry});
        for (uint32_t a : reset_order) st::set_w(a, 0x5A5A);
        // The last four addresses of reset_order are the words at offset 2 of four 8-byte records
        // from 0x900F00. The other three words of each record are filled here and must survive the
        // loop.
        for (uint32_t k = 0; k < 4; k++)
            for (uint32_t o : {0u, 4u, 6u}) st::set_w(0x900F00 + 8 * k + o, 0x5A5A);
        hx_writes.clear();
        hx_result res = hx_run_returning(qvs_rt, r.entry, st::SP);
        EXPECT_EQ(res.insns, r.insns);
        std::vector<uint32_t> want;
        for (uint32_t a : reset_order) {
            if (r.kept.count(a)) {
                EXPECT_EQ(st::w(a), 0x5A5A) << std::hex << a;
                continue;
            }
            EXPECT_EQ(st::w(a), (a == 0x901D40 || a == 0x901D42) ? 144 : 0) << std::hex << a;
            // These two words end up 0 without a write at their own address: the write at the word
            // before, 0x107300 or 0x107304, is wide enough to cover them.
            if (a != 0x107302 && a != 0x107306) want.push_back(a);
        }
        std::vector<uint32_t> got;
        // Writes in the 64 bytes below the stack top are stack traffic and are left out.
        // Everything else must match the list exactly, so an extra write fails as well as a
        // missing one.
        for (const hx_write_rec& w : hx_writes)
            if (w.addr < st::SP - 64 || w.addr >= st::SP) got.push_back(w.addr);
        EXPECT_EQ(got, want);
        for (uint32_t k = 0; k < 4; k++)
            for (uint32_t o : {0u, 4u, 6u}) EXPECT_EQ(st::w(0x900F00 + 8 * k + o), 0x5A5A);
    }
}

// ---- the stage screen ------------------------------------------------------------------

// Slide record s: shape 700 + s, width, height, attribute, start x, y, stop x.
void put_slide(uint32_t table, uint32_t s, uint16_t start, uint16_t stop) {
    // The record is 16 bytes, so record s lies at table + 16 * s. Its last word is a filler that
    // appears in no expected result.
    const uint16_t w[8] = {uint16_t(700 + s), 32, 48, 61, start, 200, stop, 0x9999};
    for (uint32_t k = 0; k < 8; k++) hx_rom_w16(BOARD_SLAVE, table + 16 * s + 2 * k, w[k]);
}
std::vector<uint16_t> slide_xs(uint32_t slide, int frames) {
    std::vector<uint16_t> xs;
    for (int f = 0; f < frames; f++) {
        // The count is read before the run because it is then the index of the entry this frame
        // appends; x is the third word of that 16-byte entry, hence the + 4.
        uint16_t n = st::w(st::LIST_COUNT);
        hx_run_returning(qvs_rt, slide, st::SP);
        xs.push_back(st::w(0x710000 + 16 * n + 4));
    }
    return xs;
}

// The start is loaded once and then moved before each draw, so the first x drawn is 596, not 600.
// Frame f shows 600 - 4 * (f + 1): 452 at index 36, then 448 would pass the stop and 450 is held.
TEST(SlaveStageSlide, MovesByFourUntilItsStop) {
    fresh({0x012B7A, 0x012B14, 0x012B36});
    put_slide(0x012BBA, 2, 600, 450);
    st::set_w(STAGE, 2);
    hx_run_returning(qvs_rt, 0x012B7A, st::SP);
    EXPECT_EQ(st::w(0x10EA06), 702);
    EXPECT_EQ(st::w(0x10EA08), 600);
    EXPECT_EQ(st::w(0x10EA12), 450);
    std::vector<uint16_t> xs = slide_xs(0x012B14, 40);
    EXPECT_EQ(xs[0], 596);
    EXPECT_EQ(xs[35], 456);
    EXPECT_EQ(xs[36], 452);
    EXPECT_EQ(xs[37], 450);
    EXPECT_EQ(xs[39], 450);
    EXPECT_TRUE(st::list_is(40, {{702, 0, 596, 200, 32, 48, 61, 0}}));
    // a start below the stop: the stop at once
    fresh({0x012B7A, 0x012B14, 0x012B36});
    // The stage word is not set after fresh(), so record 0 is used. The first move gives 396,
    // already below 450, and the x jumps up to the stop.
    put_slide(0x012BBA, 0, 400, 450);
    hx_run_returning(qvs_rt, 0x012B7A, st::SP);
    EXPECT_EQ(slide_xs(0x012B14, 2), (std::vector<uint16_t>{450, 450}));
}

// Stage 5 takes record 5 unmasked. From 400 the steps are 396 and 392; the next, 388, is below 390
// and is held there.
TEST(SlaveStageNumberSlide, FourHundredToThreeNinety) {
    fresh({0x0132BC, 0x013256, 0x013278});
    put_slide(0x0132FC, 5, 400, 390);
    st::set_w(STAGE, 5);
    hx_run_returning(qvs_rt, 0x0132BC, st::SP);
    EXPECT_EQ(slide_xs(0x013256, 4), (std::vector<uint16_t>{396, 392, 390, 390}));
    EXPECT_TRUE(st::list_is(4, {{705, 0, 396, 200, 32, 48, 61, 0}}));
}

// Stage 5 tells the two lookups apart: the picture index is masked to 1, shape 801, while the
// number keeps 5. The caption run comes last because it depends on the shape word at 0x10EA46: 1
// gives 0x012AA8, 5 gives 0x012A86.
TEST(SlaveStageScreen, PictureMaskedNumberNotAndItsCaption) {
    for (uint16_t stage : {uint16_t(1), uint16_t(5)}) {
        SCOPED_TRACE(stage);
        fresh({0x012BFA, 0x012C5C, 0x012A46});
        for (uint32_t k = 0; k < 8; k++) {
            hx_rom_w16(BOARD_SLAVE, 0x012C54 + 2 * k, uint16_t(800 + k));
            hx_rom_w16(BOARD_SLAVE, 0x012CB8 + 2 * k, uint16_t(k));   // shape word k
        }
        st::set_w(STAGE, stage);
        hx_run_returning(qvs_rt, 0x012BFA, st::SP);
        hx_run_returning(qvs_rt, 0x012C5C, st::SP);
        hx_run_returning(qvs_rt, 0x012A46, st::SP);
        EXPECT_TRUE(st::list_is(2, {{uint16_t(800 + (stage & 3)), 0, 512, 84, 48, 64, 61, 0},
                                    {stage, 0, 456, 144, 16, 16, 63, 0}}));
        EXPECT_EQ(st::w(0x10EA46), stage);
        EXPECT_EQ(seen, (std::vector<uint32_t>{stage == 1 ? 0x012AA8u : 0x012A86u}));
    }
    // shape word 0 takes the other caption too
    fresh({0x012A46});
    // Placed by hand, since the number routine does not run in this case.
    st::set_w(0x10EA46, 0);
    hx_run_returning(qvs_rt, 0x012A46, st::SP);
    EXPECT_EQ(seen, (std::vector<uint32_t>{0x012A86}));
}

TEST(SlaveStageScreen, FixedSpritesAndCaptionLists) {
    fresh({0x012ACA, 0x012CF0, 0x012D28, 0x012D4C, 0x0131E6});
    // Entry k of each list carries k in its low digit, so the log shows both the list and the
    // order in which it was walked.
    for (uint32_t k = 0; k < 5; k++) {
        hx_rom_l(BOARD_SLAVE, 0x012D14 + 4 * k, 0x020000 + k);
        hx_rom_l(BOARD_SLAVE, 0x012E1C + 4 * k, 0x021000 + k);
    }
    hx_run_returning(qvs_rt, 0x012ACA, st::SP);
    hx_run_returning(qvs_rt, 0x012CF0, st::SP);
    hx_run_returning(qvs_rt, 0x012D28, st::SP);
    hx_run_returning(qvs_rt, 0x0131E6, st::SP);
    EXPECT_EQ(seen, (std::vector<uint32_t>{0x012AF0, 0x012AFC, 0x012B08, 0x020000, 0x020001, 0x020002, 0x020003,
                                          0x020004, 0x021000, 0x021001, 0x021002, 0x021003, 0x021004, 0x01323E,
                                          0x013232}));
    // A3 stands just past the fifth long, 5 * 4 = 20 bytes on, and the low word of D7 has counted
    // down through 0 to -1, as a dbf loop leaves it.
    EXPECT_EQ(qv_a(qvs_cpu, 3), 0x012E1C + 20u);
    EXPECT_EQ(uint16_t(qv_d(qvs_cpu, 7)), 0xFFFF);
}

// ---- the stage number screen -----------------------------------------------------------

TEST(SlaveStageNumberScreen, NumbersFourAndFive) {
    // The cases sit on both sides of the limit: 0 and 4 are the first and last words of the
    // five-word table (900 and 904), while 5 and 9 share one fixed wider sprite, shape 891, and
    // the other descriptor.
    const struct {
        uint16_t n;
        std::vector<uint16_t> entry;
        uint32_t desc;
    } cases[] = {{0, {900, 0, 512, 84, 48, 64, 61, 0}, 0x013122},
                 {4, {904, 0, 512, 84, 48, 64, 61, 0}, 0x013122},
                 {5, {891, 0, 392, 84, 176, 48, 61, 0}, 0x01312E},
                 {9, {891, 0, 392, 84, 176, 48, 61, 0}, 0x01312E}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.n);
        fresh({0x0130FA, 0x01335C});
        for (uint32_t i = 0; i < 5; i++) hx_rom_w16(BOARD_SLAVE, 0x013400 + 2 * i, uint16_t(900 + i));
        st::set_w(STAGE, k.n);
        hx_run_returning(qvs_rt, 0x0130FA, st::SP);
        hx_run_returning(qvs_rt, 0x01335C, st::SP);
        EXPECT_EQ(seen, (std::vector<uint32_t>{k.desc}));
        EXPECT_TRUE(st::list_is(1, {k.entry}));
    }
}

// Covers two ways to end a list: five longs by count at 0x013464, and longs up to 0xFFFFFFFF at
// 0x0136CC and 0x0137A8.
TEST(SlaveStageNumberScreen, CaptionListsUpToTheirEndMark) {
    fresh({0x013440, 0x013478, 0x013484, 0x0134C0});
    for (uint32_t k = 0; k < 5; k++) hx_rom_l(BOARD_SLAVE, 0x013464 + 4 * k, 0x020000 + k);
    hx_rom_l(BOARD_SLAVE, 0x0136CC, 0x030000);
    hx_rom_l(BOARD_SLAVE, 0x0136D0, 0x030001);
    hx_rom_l(BOARD_SLAVE, 0x0136D4, 0xFFFFFFFF);
    // An empty list: the mark is its first long, so it must be tested before a sprite is put.
    // Nothing from this list shows up in seen.
    hx_rom_l(BOARD_SLAVE, 0x0137A8, 0xFFFFFFFF);
    hx_run_returning(qvs_rt, 0x013440, st::SP);
    hx_run_returning(qvs_rt, 0x013478, st::SP);
    // A3 is left on the mark itself, not past it. It is checked here because the next run loads A3
    // anew.
    EXPECT_EQ(qv_a(qvs_cpu, 3), 0x0136D4u);
    hx_result r = hx_run_returning(qvs_rt, 0x013484, st::SP);
    EXPECT_EQ(qv_a(qvs_cpu, 3), 0x0137A8u);
    EXPECT_EQ(r.insns, 3 + 3 + 1 + 1);   // lea, nop, bsr; the end-mark test; two rts
    EXPECT_EQ(seen, (std::vector<uint32_t>{0x020000, 0x020001, 0x020002, 0x020003, 0x020004, 0x030000, 0x030001}));
}

}  // namespace

}  // namespace stage_screens_test
