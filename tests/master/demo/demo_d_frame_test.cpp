// Demo block D's per-frame routine: the play flag, the mode word, the
// computed call of the variant's routine and the block end.
#include "tests/master/demo/demo_bce_fixture.h"

extern const qv_fn_desc master_demo_d_frame_fns[];
extern const uint32_t master_demo_d_frame_fns_n;

namespace demo_d_frame_test {

namespace {

using namespace demo_bce_t;

constexpr uint32_t FRAME_D = 0x009A02, SCENE_LISTS = 0x009BB2, ROUTINES = 0x009C28;
constexpr uint32_t VARIANT = 0x101006, MODE = 0x10C3FE, OFFSET = 0x10C400, FRAMES = 0x10C402, COUNT = 0x10C404;
constexpr uint32_t LIST = 0x0C1000, VARIANT_ROUTINE = 0x0C8000;
constexpr uint32_t CONTROLS = 0x009D8C, START_POS = 0x00A1B6, POST0 = 0x00B2EC;

const std::vector<uint32_t> CALLEES = {
    0x00A4B4, START_POS, CONTROLS, 0x00A286, 0x0257E6, 0x00A2F4, 0x0158B6, 0x0164B8, 0x00AEE0, 0x00AB78,
    0x00AC1C, 0x00AC50, 0x032BA0, 0x00A692, 0x00B6D0, 0x0303F4, 0x02BF90, 0x02B9E8, 0x02C958, 0x02CA32,
    0x02C974, 0x02CA4E, 0x02C812, 0x02C842, 0x02EBFA, 0x02ED9E, 0x02EE4C, 0x02B6AE, 0x02F700, 0x02ADEE,
    0x02B26E, 0x02B3C6, 0x02B176, 0x00AFE0, 0x00B0AC, 0x00B29C, 0x009C44, 0x009D14, POST0, VARIANT_ROUTINE};

class DemoDFrame : public ::testing::Test {
public:
    void SetUp() override {
        hx_fresh();
        ASSERT_TRUE(hx_register(qvm_rt, master_demo_d_frame_fns, master_demo_d_frame_fns_n));
        hx_stub_all(qvm_rt, CALLEES);
        for (uint32_t v = 0; v < 28; v += 4) {
            rom_l(SCENE_LISTS + v, LIST);
            rom_l(ROUTINES + v, VARIANT_ROUTINE);
        }
    }
    static void list(std::initializer_list<std::pair<uint16_t, uint16_t>> es) {
        uint32_t a = LIST;
        for (auto [flag, frames] : es) {
            rom_w(a, flag);
            rom_w(a + 2, frames);
            a += 4;
        }
    }
    static hx_result run() { return hx_run_returning(qvm_rt, FRAME_D, SP); }
};

// beq.w $009A92 -- play flag 0: no controls, no play routine, no computed call; the entry's frames still count
TEST_F(DemoDFrame, HoldEntryOnlyDraws) {
    list({{0, 10}, {0x8000, 0}});
    set_w(FRAMES, 10);
    run();
    EXPECT_EQ(hx_calls_to(CONTROLS), 0);
    EXPECT_EQ(hx_calls_to(0x00A4B4), 0);
    EXPECT_EQ(hx_calls_to(VARIANT_ROUTINE), 0);
    EXPECT_EQ(hx_calls_to(0x00B6D0), 1);
    EXPECT_EQ(hx_calls_to(0x009D14), 1);
    EXPECT_EQ(w(FRAMES), 9);
    EXPECT_EQ(w(COUNT), 1);
    EXPECT_EQ(w(0x90184E), 1);
}

// jsr (a0) -- mode 0 plays the controls and calls the variant's routine with D0 = variant; non-zero neither
TEST_F(DemoDFrame, ModeWord) {
    for (uint16_t mode : {uint16_t(0), uint16_t(1), uint16_t(0x8000)}) {
        SetUp();
        list({{1, 10}, {0x8000, 0}});
        set_w(VARIANT, 12);
        set_w(MODE, mode);
        set_w(FRAMES, 10);
        set_w(0x101000, 960);
        run();
        EXPECT_EQ(hx_calls_to(CONTROLS), mode ? 0 : 1) << mode;
        EXPECT_EQ(hx_calls_to(START_POS), mode ? 1 : 0) << mode;
        EXPECT_EQ(hx_calls_to(VARIANT_ROUTINE), mode ? 0 : 1) << mode;
        if (!mode) {
            EXPECT_TRUE(hx_calls_match({{VARIANT_ROUTINE, {{HX_D0, 12, HX_W}, {HX_A0, VARIANT_ROUTINE}}}},
                                       {.only_listed = true}));
        }
        // the timing: scene frames with mode 0, the countdown otherwise
        EXPECT_EQ(w(FRAMES), mode ? 10 : 9);
        EXPECT_EQ(w(0x101000), mode ? 959 : 960);
        EXPECT_EQ(w(0x100202), 0x0800);
    }
}

// cmpi.w #$1C,d0 -- the block end: variant 24 wraps to 0, 20 becomes 24; a zero frame word lasts 65,536 frames
TEST_F(DemoDFrame, BlockEnd) {
    for (uint16_t v : {uint16_t(24), uint16_t(20)}) {
        SetUp();
        list({{1, 1}, {0x8000, 0}});
        set_w(VARIANT, v);
        set_w(FRAMES, 1);
        set_w(0x100E00, 30);
        run();
        EXPECT_EQ(w(VARIANT), v == 24 ? 0 : 24);
        EXPECT_EQ(w(0x100E00), 31);
        EXPECT_EQ(w(0x101000), 5);
        EXPECT_EQ(w(0x100FF2), 5);
        EXPECT_EQ(w(0x101040), 180);
        EXPECT_EQ(hx_calls_to(POST0), 1);
    }
    SetUp();
    list({{1, 1}, {1, 0}, {0x8000, 0}});
    set_w(FRAMES, 1);
    run();
    EXPECT_EQ(w(OFFSET), 4);
    EXPECT_EQ(w(FRAMES), 0);
    run();
    EXPECT_EQ(w(FRAMES), 0xFFFF);
    EXPECT_EQ(w(OFFSET), 4);
}

}  // namespace

}  // namespace demo_d_frame_test
