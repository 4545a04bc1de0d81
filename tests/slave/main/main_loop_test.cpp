// slave_main from the reset vector: the interrupt controller, the two RAM
// clears, the two set-up passes around the start-up check, and the frames of
// the loop with a test vertical-blank handler, stubbed command routines and
// model stubs.
#include "tests/slave/slave_fixture.h"

namespace main_loop_test {

namespace {

constexpr uint32_t MAIN = 0x001000;
constexpr uint32_t CMD_FN = 0x030000;   // command routine n at CMD_FN + 0x10 n (stubs)
const uint32_t init_calls[] = {st::INIT_10EAAA, st::LINK_INIT, st::VIDEO_INIT, st::INIT_901C50,
                               st::PALETTE_UPLOAD_ODD, st::PALETTE_UPLOAD};

// The slave program with its main loop, list start and hooks real, the
// command table on stubs; cmd_action runs in every command routine.
void boot(std::function<void()> cmd_action = {}, std::function<void()> test_loop = {}) {
    hx_fresh();
    hx_actions actions = st::model_stubs();
    // The video set-up leaves A6 in the program ROM, as the palette routine does.
    actions[st::VIDEO_INIT] = [] { qv_set_a(qvs_cpu, 6, 0x003E02); };
    if (test_loop) actions[st::TEST_LOOP] = test_loop;
    hx_addrs extra(init_calls);
    extra.v.push_back(st::TEST_LOOP);
    extra.v.push_back(st::READ_CONTROLS);
    for (uint32_t n = 0; n < 8; n++) {
        extra.v.push_back(CMD_FN + 0x10 * n);
        if (cmd_action) actions[CMD_FN + 0x10 * n] = cmd_action;
    }
    ASSERT_TRUE(st::program({MAIN, st::LIST_START, 0x00163A, 0x001734, 0x00165E}, extra, actions));
    ASSERT_TRUE(st::vblank_handler());
    st::rom_table(st::CMD_TABLE, {CMD_FN, CMD_FN + 0x10, CMD_FN + 0x20, CMD_FN + 0x30, CMD_FN + 0x40,
                                  CMD_FN + 0x50, CMD_FN + 0x60, CMD_FN + 0x70});
    st::vectors(MAIN);
    st::power_on();
}

TEST(SlaveMainLoop, StartUpProgramsTheControllerClearsOnceAndRunsEverySetUpTwice) {
    boot({}, [] {
        // Between the passes: what the first pass left in work RAM.
        st::set_w(0x100200, 0x1234);
        st::set_w(0x10FFF0, 0x5678);
    });
    st::set_l(0x10FFF8, 0xAAAAAAAA);
    st::set_l(0x110000, 0xCCCCCCCC);
    st::set_w(0x100100, 0x9999);
    hx_log_writes(true);
    ASSERT_EQ(st::frames(10), 0);
    // The interrupt controller, in order.
    std::vector<std::pair<uint32_t, uint32_t>> ic;
    for (const hx_write_rec& wr : hx_writes) {
        if (wr.addr >= 0x1C0000 && wr.addr < 0x1E6000) ic.push_back({wr.addr, wr.value});
    }
    const std::vector<std::pair<uint32_t, uint32_t>> want = {
        {0x1E4000, 0}, {0x1D4000, 0}, {0x1D2000, 0}, {0x1C0000, 0}, {0x1C2000, 0},
        {0x1C6000, 0}, {0x1C8000, 0}, {0x1CA000, 0}, {0x1CC000, 4}, {0x1CE000, 6}};
    ASSERT_GE(ic.size(), want.size());
    EXPECT_TRUE(std::equal(want.begin(), want.end(), ic.begin()));
    EXPECT_EQ(board_irq[BOARD_SLAVE].level[BOARD_SRC_VBLANK], 6);
    // The first clear ends at 0x10FFFB; the second writes no RAM.
    EXPECT_EQ(st::l(0x10FFF8), 0u);
    int cleared = 0, past = 0;
    for (const hx_write_rec& wr : hx_writes) {
        if (wr.size == 4 && wr.value == 0 && wr.addr >= 0x100004 && wr.addr < 0x10FFFC) cleared++;
        if (wr.size == 4 && wr.value == 0 && wr.addr >= 0x10FFFC && wr.addr < 0x140000) past++;
    }
    EXPECT_EQ(cleared, 16382) << "each long of 0x100004-0x10FFFB once";
    EXPECT_EQ(past, 0) << "the long 0x10FFFC (the stack's first slot) and above are not cleared";
    EXPECT_EQ(st::l(0x110000), 0xCCCCCCCCu);
    EXPECT_EQ(st::w(0x100200), 0x1234);
    EXPECT_EQ(st::w(0x10FFF0), 0x5678);
    // Each set-up routine twice, in order, the start-up check between.
    std::vector<hx_call_want> calls;
    for (int pass = 0; pass < 2; pass++) {
        for (uint32_t a : init_calls) calls.push_back({a});
        if (pass == 0) calls.push_back({st::TEST_LOOP});
    }
    EXPECT_TRUE(hx_calls_match(calls, {.only_listed = true}));
    EXPECT_EQ(hx_calls_to(st::TEST_LOOP), 1);
    // The words the set-up writes, the display on, the mask 0.
    EXPECT_EQ(st::w(0x104000), 60);
    EXPECT_EQ(st::l(0x100080), 0x704000u);
    EXPECT_EQ(st::l(0x100084), 0x708000u);
    EXPECT_EQ(st::l(0x10D008), 0x10B900u);
    EXPECT_EQ(st::w(0x10D000), 64);
    EXPECT_EQ(board_mem.video_ctl, 64);
    EXPECT_EQ((qv_sr_get(qvs_rt) >> 8) & 7, 0);
}

TEST(SlaveMainLoop, EachFrameStartsTheListRunsTheCommandAndWaitsForTheBlank) {
    boot([] {
        st::append_entry({200, 0, 1, 2, 16, 16, 3, 0});
        st::append_entry({201, 0, 1, 2, 16, 16, 3, 0});
    });
    ASSERT_EQ(st::frames(10), 0);
    uint16_t frames0 = st::w(0x100006), blanks0 = st::w(st::TEST_BLANKS);
    ASSERT_GT(frames0, 0);
    ASSERT_EQ(st::frames(20), 0);
    EXPECT_EQ(uint16_t(st::w(0x100006) - frames0), 20) << "one pass a frame";
    EXPECT_EQ(uint16_t(st::w(st::TEST_BLANKS) - blanks0), 20);
    EXPECT_EQ(st::w(0x100020), st::w(0x100006));
    EXPECT_TRUE(st::list_is(3, {{95, 0, 720, 80, 16, 16, 62, 0}, {200, 0, 1, 2, 16, 16, 3, 0}}));
    EXPECT_EQ(st::w(0x714006), 0x100) << "the presets past the list";
    EXPECT_EQ(st::w(0x90189E), 3);
    EXPECT_EQ(st::w(0x718000), st::w(0x107100)) << "the new random word with the latch 0";
    EXPECT_EQ(st::w(0x100010), 0) << "not drawing while it waits";
    EXPECT_EQ(hx_calls_to(CMD_FN), int(st::w(0x100006)));
}

TEST(SlaveMainLoop, SkipDrawAndTheBlankLatchLeaveTheirWordsAlone) {
    boot([] { st::append_entry({200, 0, 1, 2, 16, 16, 3, 0}); });
    ASSERT_EQ(st::frames(10), 0);
    // The latch set: 0x718000 keeps its word though the random word moves on.
    st::set_w(0x100100, 0xFFFF);
    st::set_w(0x718000, 0x4242);
    ASSERT_EQ(st::frames(3), 0);
    EXPECT_EQ(st::w(0x718000), 0x4242);
    // Skip set: no sprite RAM word, counter, control or count changes.
    st::set_b(0x900008, 1);
    st::set_w(0x100100, 0);
    ASSERT_EQ(st::frames(1), 0);
    std::vector<uint16_t> sprite_ram;
    for (uint32_t a = 0x710000; a < 0x714400; a += 2) sprite_ram.push_back(st::w(a));
    uint16_t f6 = st::w(0x100006), f20 = st::w(0x100020), out = st::w(0x90189E), rnd = st::w(0x107100);
    int cmds = hx_calls_to(CMD_FN), ctl = hx_calls_to(st::READ_CONTROLS), blanks = st::w(st::TEST_BLANKS);
    st::set_w(0x90189E, 0x0777);
    out = 0x0777;
    ASSERT_EQ(st::frames(5), 0);
    std::vector<uint16_t> after;
    for (uint32_t a = 0x710000; a < 0x714400; a += 2) after.push_back(st::w(a));
    EXPECT_EQ(after, sprite_ram);
    EXPECT_EQ(st::w(0x100006), f6);
    EXPECT_EQ(st::w(0x100020), f20);
    EXPECT_EQ(st::w(0x90189E), out);
    EXPECT_EQ(st::w(0x107100), rnd);
    EXPECT_EQ(st::w(0x718000), 0x4242);
    EXPECT_EQ(hx_calls_to(CMD_FN), cmds);
    EXPECT_EQ(hx_calls_to(st::READ_CONTROLS), ctl);
    EXPECT_EQ(st::w(st::TEST_BLANKS) - blanks, 5) << "it still waits for each blank";
    EXPECT_EQ(st::w(0x100010), 0);
    EXPECT_EQ(st::l(st::LIST_LINK), 0x714000u) << "the record reset each pass";
}

TEST(SlaveMainLoop, CommandWordSelectsByItsLowThreeBits) {
    struct Case {
        uint16_t cmd;
        uint32_t fn;
    };
    for (Case k : {Case{9, CMD_FN + 0x10}, Case{7, CMD_FN + 0x70}, Case{0xFFF8, CMD_FN}}) {
        SCOPED_TRACE(k.cmd);
        boot();
        ASSERT_EQ(st::frames(10), 0);
        st::set_w(0x900000, k.cmd);
        size_t from = hx_calls.size();
        ASSERT_EQ(st::frames(2), 0);
        int n = 0;
        for (size_t i = from; i < hx_calls.size(); i++) {
            if (hx_calls[i].addr >= CMD_FN && hx_calls[i].addr < CMD_FN + 0x80) {
                EXPECT_EQ(hx_calls[i].addr, k.fn);
                n++;
            }
        }
        EXPECT_EQ(n, 2);
    }
}

TEST(SlaveMainLoop, ACommandEntryWithNoTranslationIsTheRuntimesTrap) {
    boot();
    hx_rom_l(BOARD_SLAVE, st::CMD_TABLE + 4 * 5, 0x050000);   // nothing there
    ASSERT_EQ(st::frames(10), 0);
    st::set_w(0x900000, 5);
    EXPECT_EQ(st::frames(5), 5) << "the trap ends the run with exit status 5";
    EXPECT_TRUE(qv_stopped(qvs_rt));
}

}  // namespace

}  // namespace main_loop_test
