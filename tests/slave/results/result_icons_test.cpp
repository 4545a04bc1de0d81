// The result screen's count icons (one entry per unit, three rows, no global
// offsets) and the window pair (clip windows 6 and 7 from the accumulators'
// high words, the full-size flag, and the pair after the accumulators wrap).
#include "tests/slave/slave_fixture.h"

namespace result_icons_test {

namespace {

constexpr uint32_t ICONS = 0x01001E, ROW = 0x01006E, WINDOWS = 0x0100CE, STORE = 0x010166, EMPTY = 0x010192;
constexpr uint32_t WIDTH = 0x10DB04, HEIGHT = 0x10DB08, FULL = 0x10DB0C, CLIP6 = 0x702430;

hx_result run(uint32_t entry) { return hx_run_returning(qvs_rt, entry, st::SP); }

void list_start() {
    st::set_l(st::LIST_ENTRY, 0x710000);
    st::set_l(st::LIST_LINK, 0x714000);
    st::set_w(st::LIST_COUNT, 0);
}

// move.w #16,(a0)+: rows of 1, 2 and 3 icons in row order, left to right,
// 10 apart from x 528, untouched by the global offsets; counts 0 and with
// bit 15 set draw nothing.
TEST(SlaveResultIcons, CountsBecomeIconRows) {
    struct row {
        uint16_t a, b, c;
        std::vector<std::vector<uint16_t>> entries;
        int64_t units;
    };
    const std::vector<row> rows = {
        {1, 2, 3,
         {{0x3C4, 0, 528, 448, 16, 16, 63, 0},
          {0x3C5, 0, 528, 464, 16, 16, 63, 0},
          {0x3C5, 0, 538, 464, 16, 16, 63, 0},
          {0x3C6, 0, 528, 480, 16, 16, 63, 0},
          {0x3C6, 0, 538, 480, 16, 16, 63, 0},
          {0x3C6, 0, 548, 480, 16, 16, 63, 0}},
         13 + 3 * 6 + 6 * 16},
        {0, 0, 0, {}, 13 + 3 * 3},
        {0xFFFF, 0x8000, 1, {{0x3C6, 0, 528, 480, 16, 16, 63, 0}}, 13 + 2 * 4 + 6 + 16},
    };
    for (const row& w : rows) {
        SCOPED_TRACE(testing::Message() << w.a << " " << w.b << " " << w.c);
        hx_fresh();
        ASSERT_TRUE(st::program({ICONS, ROW}));
        list_start();
        st::set_w(0x901D20, w.a);
        st::set_w(0x901D22, w.b);
        st::set_w(0x901D24, w.c);
        st::set_w(0x902702, 40);
        st::set_w(0x902704, 0xFFF0);
        hx_result r = run(ICONS);
        EXPECT_EQ(r.insns, w.units);
        EXPECT_TRUE(st::list_is(uint16_t(w.entries.size()), w.entries));
    }
}

// A long row: the dbra loop runs 300 times (the list is not bounded).
TEST(SlaveResultIcons, LongRowIsNotLimited) {
    hx_fresh();
    ASSERT_TRUE(st::program({ROW}));
    list_start();
    st::set_w(0x10DB1E, 7);
    st::set_w(0x10DB20, 9);
    qv_set_d<uint16_t>(qvs_cpu, 0, 300);
    // dbra d0,$1007E
    hx_result r = run(ROW);
    EXPECT_EQ(r.insns, 6 + 300 * 16);
    EXPECT_TRUE(st::list_is(300, {{7, 0, 528, 9, 16, 16, 63, 0}}));
    EXPECT_EQ(st::w(0x710000 + 16 * 299 + 4), uint16_t(528 + 2990));
}

// The pair after n advances of 0x19999 / 0x4CCCC (calls n + 1 after the
// set-up), and after the accumulators pass 0x80000000.
TEST(SlaveResultIcons, WindowPairFollowsTheAccumulators) {
    struct row {
        uint32_t width, height;
        uint16_t x6a, x6b, x7a, x7b, ya, yb, flag;
        int64_t units;
    };
    const uint32_t W = 0x19999, H = 0x4CCCC;
    const row rows[] = {
        {0, 0, 360, 360, 664, 664, 280, 280, 0, 2 + 16 + 4 + 9 + 17},
        {W, H, 360, 360, 664, 664, 278, 282, 0, 2 + 16 + 4 + 9 + 17},
        {60 * W, 60 * H, 313, 407, 617, 711, 137, 423, 0, 2 + 16 + 4 + 9 + 17},
        {61 * W, 61 * H, 312, 408, 616, 712, 136, 424, 0xFFFF, 2 + 9 + 4 + 7 + 17},
        {61 * W, 0, 312, 408, 616, 712, 280, 280, 0xFFFF, 2 + 9 + 4 + 9 + 17},
        {0, 61 * H, 360, 360, 664, 664, 136, 424, 0xFFFF, 2 + 16 + 4 + 7 + 17},
        {6887 * W, 6887 * H, 312, 408, 616, 712, 0xC088, 0x41A8, 0xFFFF, 2 + 9 + 4 + 9 + 17},
        {0x80600000, 0, 0xC138, 0x4198, 0xC268, 0x42C8, 280, 280, 0, 2 + 16 + 4 + 9 + 17},
    };
    for (const row& w : rows) {
        SCOPED_TRACE(testing::Message() << std::hex << w.width << " " << w.height);
        hx_fresh();
        ASSERT_TRUE(st::program({WINDOWS, STORE}));
        st::set_l(WIDTH, w.width);
        st::set_l(HEIGHT, w.height);
        st::set_w(FULL, 0x1234);
        // move.w (a0)+,(a1)+
        hx_result r = run(WINDOWS);
        EXPECT_EQ(r.insns, w.units);
        const uint16_t want[8] = {w.x6a, w.x6b, w.ya, w.yb, w.x7a, w.x7b, w.ya, w.yb};
        for (uint32_t k = 0; k < 8; k++) {
            EXPECT_EQ(st::w(0x10DB0E + 2 * k), want[k]) << k;
            EXPECT_EQ(st::w(CLIP6 + 2 * k), want[k]) << k;
        }
        EXPECT_EQ(st::w(FULL), w.flag);
        EXPECT_EQ(st::l(WIDTH), w.width);
        EXPECT_EQ(st::l(HEIGHT), w.height);
        EXPECT_EQ(st::w(CLIP6 - 2), 0) << "window 5 untouched";
        EXPECT_EQ(st::w(CLIP6 + 16), 0) << "window 8 untouched";
    }
}

// The window panel calls the pair before it grows the accumulators: from the
// set-up's zeros, calls 1, 2, 61 and 62 give the pair's opening steps.
TEST(SlaveResultIcons, WindowPanelOpensThePairOverSixtyTwoCalls) {
    hx_fresh();
    ASSERT_TRUE(st::program({WINDOWS, STORE, 0x00FAB2}, {0x07E000}));
    st::rom_table(0x00FAFA, {0x07E000});
    struct step {
        int call;
        uint16_t x6a, x6b, ya, yb, flag;
    };
    const step steps[] = {{1, 360, 360, 280, 280, 0},
                          {2, 360, 360, 278, 282, 0},
                          {61, 313, 407, 137, 423, 0},
                          {62, 312, 408, 136, 424, 0xFFFF},
                          {63, 312, 408, 136, 424, 0xFFFF}};
    int call = 0;
    for (const step& s : steps) {
        // bsr.w $100CE
        while (call < s.call) {
            run(0x00FAB2);
            call++;
        }
        SCOPED_TRACE(call);
        EXPECT_EQ(st::w(CLIP6 + 0), s.x6a);
        EXPECT_EQ(st::w(CLIP6 + 2), s.x6b);
        EXPECT_EQ(st::w(CLIP6 + 4), s.ya);
        EXPECT_EQ(st::w(CLIP6 + 6), s.yb);
        EXPECT_EQ(st::w(CLIP6 + 8), uint16_t(s.x6a + 304));
        EXPECT_EQ(st::w(CLIP6 + 10), uint16_t(s.x6b + 304));
        EXPECT_EQ(st::w(FULL), s.flag);
        EXPECT_EQ(st::l(WIDTH), uint32_t(call) * 0x19999u);
        EXPECT_EQ(st::l(HEIGHT), uint32_t(call) * 0x4CCCCu);
    }
}

// rts: the empty routine returns at once and writes nothing but the stack.
TEST(SlaveResultIcons, EmptyRoutineJustReturns) {
    hx_fresh();
    ASSERT_TRUE(st::program({EMPTY}));
    hx_fill_registers(qvs_cpu);
    hx_result r = run(EMPTY);
    EXPECT_EQ(r.insns, 1);
    hx_expect_kept(qvs_cpu, 0xFF, 0x7F);
}

}  // namespace

}  // namespace result_icons_test
