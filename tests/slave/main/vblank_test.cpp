// The slave's vertical-blank handlers, taken as autovectored interrupts with
// their callees stubbed; the colour list copy and the two colour cycles over
// synthetic address and colour tables; the screen-state clear.
#include "tests/slave/slave_fixture.h"

extern const qv_fn_desc slave_vblank_fns[];
extern const uint32_t slave_vblank_fns_n;

namespace vblank_test {

namespace {

constexpr uint32_t VBLANK_A = 0x001682, VBLANK_B = 0x001CFA, LIST_COPY = 0x001750, CYCLE3 = 0x001856,
                   CYCLE2 = 0x001972, STATE_CLEAR = 0x007224;
constexpr uint32_t CLIP_SHAKE = 0x003C2E, VBL_COLOUR = 0x01C030, FLASH_A = 0x003F16, FLASH_B = 0x003F64,
                   LINK_FRAME = 0x003188, LINK_BUILD = 0x003700, LINK_COPY = 0x003A20;
const hx_addrs kCallees = {CLIP_SHAKE, VBL_COLOUR, FLASH_A, FLASH_B, LINK_FRAME, LINK_BUILD, LINK_COPY};

// Palette colour n's red/green word address.
constexpr uint32_t colour(uint32_t n) { return 0x740000 + 2 * n; }

// A wait loop as the main loop's: clear the long, add 1 until it is 0.
uint32_t wait_loop(uint32_t pc) {
    QV_BEGIN(qvs_rt, 0x000400)
    QV_AT(0x000400) qv_clr_at<uint32_t>(rt, 0x100000);
    QV_AT(0x000406) qv_addi_at<uint32_t>(rt, 1, 0x100000);
    QV_AT(0x00040C) QV_BCC(qv_cond(c, QV_CC_NE), 0x00040C, 0x000406);
    QV_AT(0x00040E) QV_RTS(0x00040E);
    QV_END(wait_loop)
}
const uint32_t wait_cases[] = {0x000400, 0x000406, 0x00040C, 0x00040E};
const qv_fn_desc wait_fn[] = {{"wait", 0x000400, 0x00040E, 4, wait_loop, wait_cases, 4}};

class SlaveVblank : public ::testing::Test {
protected:
    void SetUp() override { fresh({VBLANK_A, VBLANK_B, STATE_CLEAR}); }
    // A fresh board with the given routines of the file real and the rest
    // (and the callees of other files) stubbed; level 6 leads to handler a,
    // level 5 to handler b.
    void fresh(const hx_addrs& real) {
        hx_fresh();
        ASSERT_TRUE(hx_stub_all(qvs_rt, slave_vblank_fns, slave_vblank_fns_n, real));
        st::stub_all(kCallees);
        st::vectors(0x001000, {{6, VBLANK_A}, {5, VBLANK_B}});
    }
    // Takes the interrupt with every register filled and checks that all of
    // them come back.
    hx_result take(int level) {
        hx_fill_registers(qvs_cpu);
        qv_set_a(qvs_cpu, 7, st::SP);
        hx_result r = hx_take_irq(qvs_rt, level);
        EXPECT_TRUE(r.balanced);
        EXPECT_EQ(r.fatal, 0);
        hx_expect_kept(qvs_cpu, 0xFF, 0x7F);
        EXPECT_EQ(qv_a(qvs_cpu, 7), st::SP);
        return r;
    }
    // Synthetic colour-cycle tables: three groups of 16 palette addresses,
    // colours 0x100 + 16 g + i, with distinct R/G words and B bytes per phase.
    void cycle_tables() {
        for (uint32_t i = 0; i < 32; i++) hx_rom_l(BOARD_SLAVE, 0x18E0 + 4 * i, colour(0x100 + i));
        for (uint32_t i = 0; i < 16; i++) hx_rom_l(BOARD_SLAVE, 0x19D4 + 4 * i, colour(0x120 + i));
        for (uint32_t p = 0; p < 3; p++) {
            hx_rom_w16(BOARD_SLAVE, 0x1960 + 2 * p, uint16_t(0x1100 * (p + 1)));
            hx_rom_w16(BOARD_SLAVE, 0x1966 + 2 * p, uint16_t(0x2200 + p));
        }
        // B bytes of group 1 (0x196C-0x196E) and group 2 (0x196F-0x1971).
        hx_rom_w16(BOARD_SLAVE, 0x196C, 0xB0B1);
        hx_rom_w16(BOARD_SLAVE, 0x196E, 0xB2C0);
        hx_rom_w16(BOARD_SLAVE, 0x1970, 0xC1C2);
        hx_rom_w16(BOARD_SLAVE, 0x1A14, 0x3300);
        hx_rom_w16(BOARD_SLAVE, 0x1A16, 0x3311);
        hx_rom_w16(BOARD_SLAVE, 0x1A18, 0xD0D1);
    }
};

TEST_F(SlaveVblank, HandlerAKeepsEveryRegisterAndCallsInOrder) {
    struct call_case {
        const char* what;
        uint16_t drawing, colour_mode;
        std::vector<uint32_t> calls;
        int64_t units;
    };
    // Units: 31 instructions, minus those skipped, plus one per stub.
    const call_case cases[] = {
        {"idle, colour cycles", 0, 0,
         {CLIP_SHAKE, VBL_COLOUR, FLASH_A, FLASH_B, CYCLE3, CYCLE2, LINK_FRAME, LINK_BUILD, LINK_COPY}, 26 + 9},
        {"idle, colour list", 0, 1,
         {CLIP_SHAKE, VBL_COLOUR, FLASH_A, FLASH_B, LIST_COPY, LINK_FRAME, LINK_BUILD, LINK_COPY}, 26 + 8},
        {"drawing", 0xFFFF, 0, {CLIP_SHAKE, LINK_FRAME, LINK_BUILD, LINK_COPY}, 14 + 4},
    };
    for (const call_case& k : cases) {
        SCOPED_TRACE(k.what);
        fresh({VBLANK_A});
        st::set_w(0x100010, k.drawing);
        st::set_w(0x901BD4, k.colour_mode);
        st::set_w(0x106000, 0);
        hx_result r = take(6);
        EXPECT_EQ(r.insns, k.units);
        std::vector<hx_call_want> want;
        for (uint32_t a : k.calls) want.push_back({a});
        EXPECT_TRUE(hx_calls_match(want));
        EXPECT_EQ(st::l(0x100000), 0xFFFFFFFFu);
        EXPECT_EQ(st::w(0x100004), 1);
        EXPECT_EQ(hx_writes_at(0x1DE000).size(), 1u);
    }
}

TEST_F(SlaveVblank, BlankRequestDarkensAtOnceAndLightsOneBlankLater) {
    st::set_w(0x10D000, 64);
    st::set_w(0x106000, 0xFFFF);
    take(6);
    EXPECT_EQ(st::w(0x760000), 0);
    EXPECT_EQ(st::w(0x10D000), 0);
    EXPECT_EQ(st::w(0x100100), 0xFFFF);
    st::set_w(0x106000, 0);
    take(6);
    EXPECT_EQ(st::w(0x10D000), 64);
    EXPECT_EQ(st::w(0x760000), 0) << "the copy at the handler's start still had 0";
    EXPECT_EQ(st::w(0x100100), 0);
    take(6);
    EXPECT_EQ(st::w(0x760000), 64);
    EXPECT_EQ(st::w(0x100004), 3);
}

TEST_F(SlaveVblank, BlankWhileDrawingCountsTheOverrunAndKeepsTheDisplayWords) {
    st::set_w(0x100010, 0xFFFF);
    st::set_w(0x106000, 0xFFFF);
    st::set_w(0x10D000, 64);
    st::set_w(0x100100, 0x1234);
    st::set_w(0x90189C, 5);
    take(6);
    EXPECT_EQ(st::w(0x90189C), 6);
    EXPECT_EQ(st::w(0x10D000), 64);
    EXPECT_EQ(st::w(0x760000), 64);
    EXPECT_EQ(st::w(0x100100), 0x1234);
    EXPECT_EQ(st::w(0x100004), 1);
    EXPECT_EQ(st::l(0x100000), 0xFFFFFFFFu);
    // Idle: -1 and +1 leave the count as it was.
    st::set_w(0x100010, 0);
    take(6);
    EXPECT_EQ(st::w(0x90189C), 6);
}

TEST_F(SlaveVblank, HandlerBWritesDisplayOnWhateverTheRequest) {
    for (uint16_t req : {uint16_t(0), uint16_t(0xFFFF)}) {
        SCOPED_TRACE(req);
        fresh({VBLANK_B});
        st::set_w(0x106000, req);
        st::set_w(0x100010, 0xFFFF);
        hx_result r = take(5);
        EXPECT_EQ(r.insns, 10 + 3);
        EXPECT_TRUE(hx_calls_match({{LINK_FRAME}, {LINK_BUILD}, {LINK_COPY}}));
        EXPECT_EQ(st::w(0x760000), 64);
        EXPECT_EQ(st::l(0x100000), 0xFFFFFFFFu);
        EXPECT_EQ(st::w(0x100004), 1);
        // Nothing but its own words and the stack.
        EXPECT_EQ(hx_written_outside(st::SP - 0x100, st::SP),
                  (std::set<uint32_t>{0x760000, 0x100000, 0x1DE000, 0x100004}));
    }
}

TEST_F(SlaveVblank, RaisedThroughTheInterruptControllerEndsTheFrameWait) {
    ASSERT_TRUE(hx_register(qvs_rt, wait_fn, 1));
    board_write(BOARD_SLAVE, 0x1CE000, 2, 6);
    qv_sr_set(qvs_rt, 0x2000);
    int raised = 0;
    hx_opts o;
    o.sp = st::SP;
    o.per_slice = 20;
    o.on_yield = [&](int slice) {
        if (slice == 3) {
            board_irq_raise(BOARD_SLAVE, BOARD_SRC_VBLANK, true);
            raised++;
        }
    };
    hx_result r = hx_run(qvs_rt, 0x000400, o);
    EXPECT_TRUE(r.returned);
    EXPECT_TRUE(r.balanced);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(st::w(0x100004), 1);
    EXPECT_EQ(hx_calls_to(LINK_COPY), 1);
}

TEST_F(SlaveVblank, ColourCyclesStepTheirPhasesByTheBlankCount) {
    fresh({CYCLE3, CYCLE2});
    cycle_tables();
    // Phases after the cycles ran with blank counts 0..8.
    const uint16_t phase3[] = {1, 1, 1, 1, 2, 2, 2, 2, 0};
    const uint16_t phase2[] = {1, 1, 0, 0, 1, 1, 0, 0, 1};
    for (uint16_t n = 0; n <= 8; n++) {
        SCOPED_TRACE(n);
        st::set_w(0x100004, n);
        hx_run_returning(qvs_rt, CYCLE3, st::SP);
        hx_run_returning(qvs_rt, CYCLE2, st::SP);
        EXPECT_EQ(st::w(0x10D004), phase3[n]);
        EXPECT_EQ(st::w(0x10D006), phase2[n]);
        uint16_t p3 = phase3[n], p2 = phase2[n];
        for (uint32_t i : {0u, 15u}) {
            EXPECT_EQ(st::w(colour(0x100 + i)), 0x1100 * (p3 + 1));
            EXPECT_EQ(st::b(colour(0x100 + i) + 0x10001), 0xB0 + p3);
            EXPECT_EQ(st::w(colour(0x110 + i)), 0x2200 + p3);
            EXPECT_EQ(st::b(colour(0x110 + i) + 0x10001), 0xC0 + p3);
            EXPECT_EQ(st::w(colour(0x120 + i)), p2 ? 0x3311 : 0x3300);
            EXPECT_EQ(st::b(colour(0x120 + i) + 0x10001), p2 ? 0xD1 : 0xD0);
        }
    }
    // A phase found out of range (above its limit) returns to 0 at once.
    st::set_w(0x10D004, 7);
    st::set_w(0x100004, 1);
    hx_run_returning(qvs_rt, CYCLE3, st::SP);
    EXPECT_EQ(st::w(0x10D004), 0);
}

TEST_F(SlaveVblank, ColourListGoesToThe55ListedColours) {
    fresh({LIST_COPY});
    for (uint32_t i = 0; i < 55; i++) {
        hx_rom_l(BOARD_SLAVE, 0x177A + 4 * i, colour(0x200 + 3 * i));
        for (uint32_t k = 0; k < 3; k++) st::set_b(0x101300 + 3 * i + k, uint8_t(i + 0x40 * k));
    }
    hx_result r = hx_run_returning(qvs_rt, LIST_COPY, st::SP);
    EXPECT_EQ(r.insns, 4 + 55 * 7 + 1);
    for (uint32_t i = 0; i < 55; i++) {
        EXPECT_EQ(st::w(colour(0x200 + 3 * i)), uint16_t(i << 8 | (i + 0x40))) << i;
        EXPECT_EQ(st::b(colour(0x200 + 3 * i) + 0x10001), i + 0x80) << i;
        EXPECT_EQ(st::b(colour(0x200 + 3 * i) + 0x10000), 0) << i;
    }
}

TEST_F(SlaveVblank, ScreenStateClearWritesItsFiveWordsInOrder) {
    std::vector<uint32_t> order;
    hx_watch(qvs_rt, HX_WRITES, 0x100000, 0x910000, [&](const hx_access& a) {
        if (a.addr < st::SP - 0x100 || a.addr >= st::SP) {
            order.push_back(a.addr);
        }
    });
    hx_run_returning(qvs_rt, STATE_CLEAR, st::SP);
    EXPECT_EQ(order, (std::vector<uint32_t>{0x107480, 0x106000, 0x901BD0, 0x901BD4, 0x901BD6}));
}

}  // namespace

}  // namespace vblank_test
