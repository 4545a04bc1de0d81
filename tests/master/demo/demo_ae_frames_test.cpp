// Demo blocks A and E, one frame each, with their callees as call recorders:
// the call order of a played and a skipped frame, the scene list's timing and
// the block's end, block E's script walkers on their clocks and its end.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "cpu68k/qv_kit.h"
#include "tests/harness.h"
#include "tests/master/demo/demo_support_fixture.h"

extern const qv_fn_desc master_demo_ae_frames_fns[];
extern const uint32_t master_demo_ae_frames_fns_n;
extern const qv_fn_desc master_demo_ae_event_mask_fns[];
extern const uint32_t master_demo_ae_event_mask_fns_n;

namespace demo_ae_frames_test {

namespace {

constexpr uint32_t FRAME_A = 0x03C60E, FRAME_E = 0x03DF4A, OPS_1 = 0x03E024, OPS_2 = 0x03E09C, OPS_3 = 0x03E13C;
constexpr uint32_t EVENT_MASK_A = 0x03C8A0, EVENT_MASK_E = 0x03E1BC;
constexpr uint32_t SCENE_LIST = 0x0C1000, CAM1 = 0x0C2000, CAM2 = 0x0C2100, VIEW1 = 0x0C2200, VIEW2 = 0x0C2300;
constexpr uint32_t OP1 = 0x0C3000, OP2 = 0x0C3100, OP3 = 0x0C3200;
constexpr uint32_t VARIANT = 0x101016, COUNTDOWN = 0x101010, MODE = 0x10D376, OFFSET = 0x10D378, FRAMES = 0x10D37A,
                   COUNT = 0x10D37C, CAM = 0x10D37E, DEMO_WORD = 0x100E00, SUBCMD = 0x900002;
constexpr uint32_t CLOCK_A = 0x10D3A6, CLOCK_B = 0x10D3A8, EVENT_CLOCK = 0x10D39A;

using namespace demo_sup_t;

const std::vector<uint32_t> played = {0x03D104, 0x03C920, 0x03CEB6, 0x0257E6, 0x03CF42, 0x03C986, 0x0158B6,
                                      0x0164B8, 0x03DAD6, 0x03D7E4, 0x03D870, 0x03D8A4, 0x032BA0, 0x03D304};
const std::vector<uint32_t> writers = {0x02B9E8, 0x02C958, 0x02CA32, 0x02C974, 0x02CA4E, 0x02C812,
                                       0x02C842, 0x02EBFA, 0x02ED9E, 0x02EE4C, 0x02B6AE, 0x02F700,
                                       0x02ADEE, 0x02B26E, 0x02B3C6, 0x02B176};

std::vector<uint32_t> join(std::initializer_list<std::vector<uint32_t>> parts) {
    std::vector<uint32_t> v;
    for (const auto& p : parts) v.insert(v.end(), p.begin(), p.end());
    return v;
}

class DemoAeFrames : public ::testing::Test {
public:
    void SetUp() override { fresh({}); }
    // The frames and walkers real but those listed; every callee a recorder.
    static void fresh(const hx_addrs& also_stubbed, bool real_event_masks = false) {
        hx_fresh();
        std::vector<uint32_t> real;
        for (uint32_t i = 0; i < master_demo_ae_frames_fns_n; ++i) {
            uint32_t e = master_demo_ae_frames_fns[i].entry;
            bool stub = false;
            for (uint32_t s : also_stubbed) stub |= s == e;
            if (!stub) real.push_back(e);
        }
        ASSERT_TRUE(hx_stub_all(qvm_rt, master_demo_ae_frames_fns, master_demo_ae_frames_fns_n, real));
        if (real_event_masks) {
            ASSERT_TRUE(hx_register(qvm_rt, master_demo_ae_event_mask_fns, master_demo_ae_event_mask_fns_n));
        }
        std::vector<uint32_t> stubs = join({played, writers, {0x00B6D0, 0x0303F4, CAM1, CAM2, VIEW1, VIEW2, OP1, OP2, OP3}});
        if (!real_event_masks) stubs.insert(stubs.end(), {EVENT_MASK_A, EVENT_MASK_E});
        hx_stub_all(qvm_rt, hx_addrs(stubs));
    }
    static hx_result run(uint32_t entry) { return hx_run_returning(qvm_rt, entry, SP); }
    static std::vector<uint32_t> calls() {
        std::vector<uint32_t> v;
        for (const auto& c : hx_calls) v.push_back(c.addr);
        return v;
    }
    // Block A's variant v: its scene list {flag, frames, camera} entries and
    // its two view routines; the state a set-up leaves (entry 0 current).
    static void block_a(uint16_t v, std::initializer_list<std::array<uint32_t, 3>> entries) {
        set_w(VARIANT, v);
        rom_l(0x03C7E8 + v, SCENE_LIST);
        rom_l(0x03C7B8 + v, VIEW1);
        rom_l(0x03C7D0 + v, VIEW2);
        uint32_t a = SCENE_LIST;
        for (const auto& e : entries) {
            rom_w(a, uint16_t(e[0]));
            rom_w(a + 2, uint16_t(e[1]));
            rom_l(a + 4, e[2]);
            a += 8;
        }
        const auto& first = *entries.begin();
        set_w(OFFSET, 0);
        set_w(FRAMES, uint16_t(first[1]));
        set_l(CAM, first[2]);
        set_w(COUNTDOWN, 720);
        set_w(MODE, 0);
    }
};

// jsr $03D104(pc) -- a played frame runs the recording and the play routines
// before the camera; a held one goes straight to the camera.
TEST_F(DemoAeFrames, CallOrderOfPlayedAndHeldFrames) {
    for (uint16_t flag : {1, 0}) {
        fresh({});
        block_a(8, {{flag, 10, CAM1}});
        set_w(COUNT, 41);
        run(FRAME_A);
        std::vector<uint32_t> want = join({flag ? played : std::vector<uint32_t>{},
                                           {CAM1, VIEW1, 0x0303F4, VIEW2}, writers, {EVENT_MASK_A}});
        EXPECT_EQ(calls(), want) << flag;
        EXPECT_EQ(hx_writes_at(0x100202).size(), flag ? 1u : 0u);
        if (flag) {
            EXPECT_EQ(w(0x100202), 2048);
        }
        EXPECT_EQ(w(COUNT), 42);
        EXPECT_EQ(w(0x901854), 42);
        EXPECT_EQ(w(0x901F42), 1);
        EXPECT_EQ(w(0x900000), 1);
        EXPECT_EQ(w(SUBCMD), 40);
        EXPECT_EQ(w(FRAMES), 9);
        // the view routines get their address in A0
        EXPECT_TRUE(hx_calls_match({{CAM1, {{HX_A0, CAM1}}}, {VIEW1, {{HX_A0, VIEW1}}}, {VIEW2, {{HX_A0, VIEW2}}}},
                                   {.only_listed = true}));
    }
}

// subq.w #1,$10D37A -- entry k is current for its frame count; the end marker
// ends the block on the frame the last entry runs out, which alone posts 43.
TEST_F(DemoAeFrames, SceneListStepsAndEnds) {
    block_a(4, {{1, 2, CAM1}, {0, 1, CAM2}, {0x8000, 0, 0}});
    set_w(DEMO_WORD, 20);
    struct frame {
        uint32_t camera;
        uint16_t offset, frames, subcmd, demo_word;
    };
    const frame want[] = {{CAM1, 0, 1, 40, 20}, {CAM1, 8, 1, 40, 20}, {CAM2, 16, 0, 43, 21}};
    for (const frame& f : want) {
        hx_calls.clear();
        run(FRAME_A);
        EXPECT_EQ(hx_calls_to(f.camera), 1);
        EXPECT_EQ(w(OFFSET), f.offset);
        EXPECT_EQ(w(FRAMES), f.frames);
        EXPECT_EQ(w(SUBCMD), f.subcmd);
        EXPECT_EQ(w(DEMO_WORD), f.demo_word);
    }
    EXPECT_EQ(l(CAM), CAM2);
    EXPECT_EQ(w(VARIANT), 8);
    EXPECT_EQ(w(COUNTDOWN), 5);
    EXPECT_EQ(w(COUNT), 3);
}

// A scene of 0 frames wraps to 65,535 left; one of 1 frame steps at once.
TEST_F(DemoAeFrames, ZeroFrameSceneWraps) {
    block_a(0, {{1, 0, CAM1}, {1, 5, CAM2}});
    run(FRAME_A);
    EXPECT_EQ(w(FRAMES), 0xFFFF);
    EXPECT_EQ(w(OFFSET), 0);
    set_w(FRAMES, 1);
    run(FRAME_A);
    EXPECT_EQ(w(OFFSET), 8);
    EXPECT_EQ(w(FRAMES), 5);
}

// tst.w $10D376 -- with the mode word set the countdown times the block and the
// scene list stays put.
TEST_F(DemoAeFrames, ModeWordTimesByCountdown) {
    block_a(0, {{1, 1, CAM1}, {0x8000, 0, 0}});
    set_w(MODE, 1);
    set_w(COUNTDOWN, 2);
    set_w(DEMO_WORD, 3);
    run(FRAME_A);
    EXPECT_EQ(w(COUNTDOWN), 1);
    EXPECT_EQ(w(FRAMES), 1);
    EXPECT_EQ(w(DEMO_WORD), 3);
    EXPECT_EQ(w(SUBCMD), 40);
    run(FRAME_A);
    EXPECT_EQ(w(DEMO_WORD), 4);
    EXPECT_EQ(w(SUBCMD), 43);
    EXPECT_EQ(w(COUNTDOWN), 5);
    EXPECT_EQ(w(OFFSET), 0);
}

// cmpi.w #24,d0 -- the variant steps by 4 and wraps from 20 to 0.
TEST_F(DemoAeFrames, VariantStepsAndWraps) {
    struct tc {
        uint16_t from, to;
    };
    for (tc t : {tc{0, 4}, tc{16, 20}, tc{20, 0}}) {
        fresh({});
        block_a(t.from, {{0, 1, CAM1}, {0x8000, 0, 0}});
        run(FRAME_A);
        EXPECT_EQ(w(VARIANT), t.to) << t.from;
        EXPECT_EQ(hx_calls_to(VIEW1), 1);   // the table read at the old variant
    }
}

// Block E: the view, the display lists, the walkers (B's two, then A's) and the event mask.
TEST_F(DemoAeFrames, BlockECallOrderAndWords) {
    fresh({OPS_1, OPS_2, OPS_3});
    set_w(CLOCK_A, 29);
    set_w(CLOCK_B, 29);
    set_w(EVENT_CLOCK, 0);
    set_w(COUNTDOWN, 450);
    set_w(0x100106, 0x8000);
    run(FRAME_E);
    EXPECT_EQ(calls(), join({{0x00B6D0, 0x0303F4}, writers, {OPS_2, OPS_3, OPS_1, EVENT_MASK_E}}));
    EXPECT_TRUE(hx_calls_match({{OPS_2, {}}, {OPS_1, {}}}, {.only_listed = true}));
    EXPECT_EQ(w(CLOCK_A), 30);
    EXPECT_EQ(w(CLOCK_B), 30);
    EXPECT_EQ(w(EVENT_CLOCK), 1);
    EXPECT_EQ(w(0x901854), 30);
    EXPECT_EQ(w(0x901856), 0x8000);
    EXPECT_EQ(w(0x901F42), 1);
    EXPECT_EQ(w(SUBCMD), 40);
    EXPECT_EQ(w(COUNTDOWN), 449);
}

// The clocks the scripts see start at 30: a window whose first is 30 waits, one
// whose last is 30 fires; the end word stops the walk mid-table; each
// operation gets A1 = itself and A0 = its entry, and the walk goes on from A0.
TEST_F(DemoAeFrames, ScriptWindowsOnTheFirstFrame) {
    const uint32_t t1 = OPS_1 + 0x2E, t2 = OPS_2 + 0x2E, t3 = OPS_3 + 0x2E;
    auto entry = [](uint32_t a, uint16_t first, uint16_t last, uint32_t op) {
        rom_w(a, first);
        rom_w(a + 2, last);
        rom_l(a + 4, op);
    };
    entry(t1 + 0, 29, 30, OP1);    // last = clock: active
    entry(t1 + 8, 30, 40, OP2);    // first = clock: not yet
    entry(t1 + 16, 0, 0xFFFF, OP3);
    rom_w(t1 + 24, 0xFFFF);
    entry(t2 + 0, 0, 100, OP2);
    rom_w(t2 + 8, 0x8000);         // the end word mid-table
    entry(t2 + 16, 0, 100, OP3);
    rom_w(t3, 0x8000);
    set_w(CLOCK_A, 29);
    set_w(CLOCK_B, 29);
    set_w(COUNTDOWN, 450);
    run(FRAME_E);
    EXPECT_TRUE(hx_calls_match({{OP2, {{HX_A0, t2}, {HX_A1, OP2}}},
                                {OP1, {{HX_A0, t1}, {HX_A1, OP1}}},
                                {OP3, {{HX_A0, t1 + 16}, {HX_A1, OP3}}}},
                               {.only_listed = true}));
    EXPECT_EQ(qv_a(qvm_cpu, 0), t1 + 24);   // block A's walker ran last: A0 at its end word
}

// The event mask of block E through the frame: bits 35 and 3 both set bit 3.
TEST_F(DemoAeFrames, BlockEEventBitsWrapTheBitNumber) {
    fresh({}, true);
    const uint32_t list = EVENT_MASK_E + 0x36;
    rom_w(list + 0, 0);
    rom_w(list + 2, 1);
    rom_w(list + 4, 35);
    rom_w(list + 6, 0);
    rom_w(list + 8, 1);
    rom_w(list + 10, 3);
    rom_w(list + 12, 1);           // first = clock: closed
    rom_w(list + 14, 9);
    rom_w(list + 16, 7);
    rom_w(list + 18, 0x8000);
    rom_w(OPS_1 + 0x2E, 0x8000);
    rom_w(OPS_2 + 0x2E, 0x8000);
    rom_w(OPS_3 + 0x2E, 0x8000);
    set_w(COUNTDOWN, 450);
    set_l(0x902894, 0xFFFFFFFF);
    run(FRAME_E);
    EXPECT_EQ(l(0x902894), 0x00000008u);
}

// subq.w #1,$101010 -- 450 frames, the last one ends the block (still sub-command 40).
TEST_F(DemoAeFrames, BlockEEndsAfter450Frames) {
    fresh({OPS_1, OPS_2, OPS_3});
    hx_log_writes(false);
    set_w(COUNTDOWN, 450);
    set_w(DEMO_WORD, 9);
    set_w(0x10087E, 1);
    for (int f = 1; f <= 449; ++f) run(FRAME_E);
    EXPECT_EQ(w(COUNTDOWN), 1);
    EXPECT_EQ(w(DEMO_WORD), 9);
    EXPECT_EQ(w(0x10087E), 1);
    run(FRAME_E);
    EXPECT_EQ(w(DEMO_WORD), 10);
    EXPECT_EQ(w(COUNTDOWN), 5);
    EXPECT_EQ(w(0x10087E), 0);
    EXPECT_EQ(w(SUBCMD), 40);
    EXPECT_EQ(w(CLOCK_A), 450);
}

}  // namespace

}  // namespace demo_ae_frames_test
