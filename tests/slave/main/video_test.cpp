// The video set-up from synthetic ROM tables, the shake-moved clip windows
// and the full-screen window 0.
#include "tests/slave/slave_fixture.h"

namespace video_test {

namespace {

constexpr uint32_t VIDEO_INIT = 0x003ACC, MIX = 0x003B10, REGS = 0x003B2E, CLIP = 0x003B56, SHAKE = 0x003C2E,
                   CLIP0 = 0x003C66, LIST_CLEAR = 0x003FB2, RESIDENT = 0x003C7E, LOAD = 0x004130,
                   PALETTE_INIT = 0x003D54;

// The step of 37 gives all 64 words different values, so a copy that lands one word off fails the
// comparison.
uint16_t clip_word(int i) { return uint16_t(0x1000 + 37 * i); }

void tables() {
    // Holds three table bytes, 05, 12 and 34, across two words. Each becomes the high byte of one
    // word from 0x750000 on while the low byte is kept, so 0x0011 turns into 0x0511.
    hx_rom_w16(BOARD_SLAVE, 0x3B2A, 0x0512);
    hx_rom_w16(BOARD_SLAVE, 0x3B2C, 0x3400);
    for (int i = 0; i < 4; i++) hx_rom_w16(BOARD_SLAVE, 0x3B4E + 2 * i, uint16_t(0x0100 + i));
    for (int i = 0; i < 64; i++) hx_rom_w16(BOARD_SLAVE, 0x3B90 + 2 * i, clip_word(i));
}

TEST(SlaveVideo, SetUpWritesTheTablesLoadsTheShapesAndClearsTheList) {
    hx_fresh();
    // Records the word at 0x101080 at the moment the load stub runs. A check after the run could
    // not tell whether it was cleared before or after the load.
    std::vector<uint16_t> set_at_load;
    ASSERT_TRUE(st::program({VIDEO_INIT, MIX, REGS, CLIP, LIST_CLEAR}, {},
                            {{RESIDENT, [] {
                                  st::set_l(0x100080, 0x704C10);
                                  st::set_l(0x100084, 0x708320);
                              }},
                             {LOAD, [&] { set_at_load.push_back(st::w(0x101080)); }}}));
    tables();
    st::set_w(0x760000, 64);
    st::set_w(0x101080, 7);
    st::set_w(0x750000, 0x0011);
    st::set_w(0x750002, 0x0022);
    st::set_w(0x750004, 0x0033);
    // A non-zero fill, reaching past both cleared ranges, tells a cleared word from one that was
    // never written.
    for (uint32_t a = 0x710000; a < 0x714200; a += 2) st::set_w(a, 0xEEEE);
    hx_run_returning(qvs_rt, VIDEO_INIT, st::SP);
    EXPECT_TRUE(hx_calls_match({{RESIDENT}, {LOAD}, {PALETTE_INIT}}));
    // Comparing the whole vector also proves that the load ran exactly once.
    EXPECT_EQ(set_at_load, std::vector<uint16_t>{0});
    EXPECT_EQ(st::w(0x760000), 0);
    EXPECT_EQ(st::l(0x108000), 0x704C10u) << "the bases where the resident load left the pointers";
    EXPECT_EQ(st::l(0x108004), 0x708320u);
    EXPECT_EQ(st::w(0x750000), 0x0511);
    EXPECT_EQ(st::w(0x750002), 0x1222);
    EXPECT_EQ(st::w(0x750004), 0x3433);
    for (int i = 0; i < 4; i++) EXPECT_EQ(st::w(0x720000 + 2 * i), 0x0100 + i);
    for (int i = 0; i < 64; i++) {
        ASSERT_EQ(st::w(0x702400 + 2 * i), clip_word(i)) << i;
        ASSERT_EQ(st::w(0x10D270 + 2 * i), clip_word(i)) << i;
    }
    bool cleared = true, kept = true;
    for (uint32_t a = 0x710000; a < 0x711000; a += 2) cleared = cleared && st::w(a) == 0;
    for (uint32_t a = 0x714000; a < 0x714100; a += 2) cleared = cleared && st::w(a) == 0;
    for (uint32_t a = 0x714100; a < 0x714200; a += 2) kept = kept && st::w(a) == 0xEEEE;
    EXPECT_TRUE(cleared);
    EXPECT_TRUE(kept) << "link words 128-255 left as they were";
    EXPECT_EQ(st::w(0x711000), 0xEEEE);
    // A0 stops just past the last cleared link word: 0x714000 + 2 x 128 = 0x714100.
    EXPECT_EQ(qv_a(qvs_cpu, 0), 0x714100u);
    // A dbf loop ends with its counter's low word at -1.
    EXPECT_EQ(qv_d(qvs_cpu, 7) & 0xFFFF, 0xFFFFu);
}

TEST(SlaveVideo, ShakeOffsetsMoveWindowsFourAndFiveWithWrapAround) {
    struct Case {
        int16_t dx, dy;
    };
    for (Case k : {Case{0, 0}, Case{-3, 5}, Case{7, -0x1010}}) {
        SCOPED_TRACE(testing::Message() << k.dx << " " << k.dy);
        hx_fresh();
        ASSERT_TRUE(st::program({SHAKE}));
        tables();
        // Must follow tables(), which puts clip_word(16) at this address. With dx = -3 the small
        // value wraps below zero: 1 - 3 gives 0xFFFE.
        hx_rom_w16(BOARD_SLAVE, 0x3BB0, 0x0001);   // window 4 x0
        st::set_w(0x902702, uint16_t(k.dx));
        st::set_w(0x902704, uint16_t(k.dy));
        hx_result r = hx_run_returning(qvs_rt, SHAKE, st::SP);
        EXPECT_EQ(r.insns, 32);
        for (int i = 0; i < 8; i++) {
            uint16_t rom = i == 0 ? 1 : clip_word(16 + i);
            // Each window is four words, x0, x1, y0, y1, so the first two of every four take dx
            // and the others dy.
            uint16_t want = uint16_t(rom + ((i & 3) < 2 ? k.dx : k.dy));
            EXPECT_EQ(st::w(0x702420 + 2 * i), want) << i;
        }
        // Windows are 8 bytes apart from 0x702400: window 3 starts at + 24, window 6 at + 48.
        EXPECT_EQ(st::w(0x702418), 0) << "window 3 untouched";
        EXPECT_EQ(st::w(0x702430), 0) << "window 6 untouched";
        EXPECT_EQ(qv_a(qvs_cpu, 0), 0x3BC0u);
        EXPECT_EQ(qv_a(qvs_cpu, 1), 0x702430u);
    }
}

TEST(SlaveVideo, FullScreenWindowZero) {
    hx_fresh();
    ASSERT_TRUE(st::program({CLIP0}));
    hx_run_returning(qvs_rt, CLIP0, st::SP);
    EXPECT_EQ(st::w(0x702400), 248);
    // 248 to 759 spans 512 values with both ends counted, as 0 to 511 does for y.
    EXPECT_EQ(st::w(0x702402), 759);
    EXPECT_EQ(st::w(0x702404), 0);
    EXPECT_EQ(st::w(0x702406), 511);
    EXPECT_EQ(qv_a(qvs_cpu, 1), 0x702408u);
}

}  // namespace

}  // namespace video_test
