// The slave program from its reset vector for hundreds of board frames on a
// synthetic slave ROM, the master held: start-up, then one sprite list a
// frame through the command routine, the screen and the list start.
#include <algorithm>

#include "tests/slave/slave_fixture.h"

namespace headless_run_test {

namespace {

constexpr uint32_t SCREEN = 0x030000;

TEST(SlaveHeadlessRun, OneListPerFrameForHundredsOfFrames) {
    hx_fresh();
    hx_actions actions = st::model_stubs();
    actions[SCREEN] = [] {
        uint16_t f = st::w(0x100006);
        st::append_entry({uint16_t(300 + (f & 7)), 0, f, 2, 16, 16, 3, 0});
        st::append_entry({301, 0, 1, 2, 16, 16, 3, 0});
    };
    // Every translated slave routine real except the ones stubbed here, the
    // rest stubs.
    const std::vector<uint32_t> stubbed = {st::INIT_10EAAA, st::LINK_INIT, st::INIT_901C50,
                                           st::PALETTE_UPLOAD_ODD, st::PALETTE_UPLOAD, SCREEN};
    std::vector<uint32_t> real;
    for (uint32_t i = 0; i < qvs_manifest_n; i++) {
        for (uint32_t k = 0; k < qvs_manifest[i].n; k++) {
            uint32_t e = qvs_manifest[i].descs[k].entry;
            if (std::find(stubbed.begin(), stubbed.end(), e) == stubbed.end()) real.push_back(e);
        }
    }
    ASSERT_TRUE(st::program(real, stubbed, actions));
    ASSERT_TRUE(st::vblank_handler());
    // Command 3 -> the third family's routine, screen 0 of its table.
    st::rom_table(st::CMD_TABLE, {0x0012A2, 0x0012A4, 0x0012A4, 0x00152E, 0x0012A4, 0x0012A4, 0x0012A4, 0x0012A4});
    st::rom_table(st::SUBCMD_TABLE_C, {SCREEN});
    st::rom_table(0x41C8, {0x7040, 0x7050});   // shape set 0: an empty bank list
    hx_rom_w16(BOARD_SLAVE, 0x7040, 0xFFFF);
    hx_rom_l(BOARD_SLAVE, 0x3CE6, 0x0012A4);   // the resident load's routines: empty
    hx_rom_l(BOARD_SLAVE, 0x3D06, 0x0012A4);
    st::vectors(0x001000);
    st::power_on();
    const int frames = 400;
    int first = -1, last_f = -1, bad = 0, screens_first = 0;
    uint16_t last = 0, n_first = 0;
    int fatal = st::frames(frames, [&](uint32_t f, int s) {
        // The master's command once the start-up (which clears it) is over.
        if (st::w(0x10D000) == 64) st::set_w(0x900000, 3);
        if (s != BOARD_SLICES - 1) return;
        uint16_t n = st::w(0x100006);
        last_f = int(f);
        if (first < 0 && hx_calls_to(SCREEN) != 0) {
            first = int(f);
            n_first = n;
            screens_first = hx_calls_to(SCREEN);
        }
        if (first >= 0 && int(f) > first) {
            if (uint16_t(n - last) != 1) bad++;
            if (!st::list_is(3)) bad++;
            if (st::w(0x90189E) != 3) bad++;
            if (st::w(0x710010) != uint16_t(300 + (n & 7)) || st::w(0x714006) != 0x100) bad++;
        }
        last = n;
    });
    EXPECT_EQ(fatal, 0);
    EXPECT_FALSE(qv_stopped(qvs_rt));
    ASSERT_GE(first, 0) << "the loop never drew";
    EXPECT_LT(first, 30) << "start-up within the first frames";
    EXPECT_EQ(bad, 0) << "frames without exactly one new list";
    EXPECT_GT(last_f - first, 300);
    EXPECT_EQ(int(st::w(0x100006) - n_first), last_f - first) << "one list per frame from the first";
    EXPECT_EQ(hx_calls_to(SCREEN) - screens_first, last_f - first);
    EXPECT_EQ(hx_calls_to(st::LINK_INIT), 2);
    EXPECT_EQ(board_irq[BOARD_SLAVE].level[BOARD_SRC_VBLANK], 6);
    EXPECT_EQ(board_mem.video_ctl, 64);
    EXPECT_EQ(st::w(0x7080BE), 0x8000) << "tile 95 empty from the video set-up";
    EXPECT_EQ(qv_a(qvs_cpu, 7), st::SP);
    EXPECT_TRUE(qv_held(qvm_rt)) << "the master idles, held";
}

}  // namespace

}  // namespace headless_run_test
