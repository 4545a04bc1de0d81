// Play state F over its 180 frames with stubs at every callee and stub
// routines behind the three ROM tables of the bout result.
#include <gtest/gtest.h>

#include <vector>

#include "cpu68k/qv_kit.h"
#include "tests/harness.h"

extern const qv_fn_desc master_play_f_fns[];
extern const uint32_t master_play_f_fns_n;
extern const qv_fn_desc master_outcome_fns[];
extern const uint32_t master_outcome_fns_n;

namespace play_f_test {

namespace {

constexpr uint32_t PLAY_F = 0x0130C4, SP = 0x10F000;
constexpr uint32_t HIT_EVENT = 0x0246AE, VEHICLE_UPDATE = 0x0149AC;
constexpr uint32_t CONTROLS_CLEAR = 0x02BF22, VIEW_VEHICLE = 0x02C4A8, VIEW_OWN = 0x02BF90;
constexpr uint32_t DPRAM_OUT = 0x01488A;
constexpr uint32_t FRAME_CALLS[] = {0x00B6D0, 0x02EEEE, 0x02F134, 0x0303A6, 0x029EBE, 0x0240B8,
                                    0x025962, 0x0263C4, 0x028170, 0x0283E8, 0x024894, 0x016912,
                                    0x032B96, 0x032C6C, 0x032DCE, 0x02B9AA};
constexpr uint32_t LIST_CALLS[] = {0x02C812, 0x02C958, 0x02CA32, 0x02EBFA, 0x02ECBE, 0x02ED9E, 0x02F700,
                                   0x02EE4C, 0x02ADEE, 0x02B26E, 0x02B3C6, 0x02B176, 0x030234, 0x0148EE};
// The routines behind the tables: 0x013758 (A), 0x013778 (B), 0x013768 (jump)
constexpr uint32_t CALL_A = 0x0B0000, CALL_B = 0x0B0100, JUMP_R = 0x0B0200;

uint32_t peek(uint32_t a, int size = 2) { return hx_peek(BOARD_MASTER, a, size); }
void poke(uint32_t a, uint32_t v, int size = 2) { hx_poke(BOARD_MASTER, a, size, v); }

class PlayF : public ::testing::Test {
protected:
    std::vector<uint32_t> jump_a7;   // A7 as the jumped-to routine found it
    void SetUp() override {
        hx_fresh();
        ASSERT_TRUE(hx_register(qvm_rt, master_play_f_fns, master_play_f_fns_n));
        ASSERT_TRUE(hx_register(qvm_rt, master_outcome_fns, master_outcome_fns_n));
        std::vector<uint32_t> stubs = {HIT_EVENT, VEHICLE_UPDATE, CONTROLS_CLEAR, VIEW_VEHICLE, VIEW_OWN, DPRAM_OUT};
        stubs.insert(stubs.end(), std::begin(FRAME_CALLS), std::end(FRAME_CALLS));
        stubs.insert(stubs.end(), std::begin(LIST_CALLS), std::end(LIST_CALLS));
        for (uint32_t r = 0; r < 4; r++) {
            hx_rom_l(BOARD_MASTER, 0x013758 + 4 * r, CALL_A + 4 * r);
            hx_rom_l(BOARD_MASTER, 0x013778 + 4 * r, CALL_B + 4 * r);
            hx_rom_l(BOARD_MASTER, 0x013768 + 4 * r, JUMP_R + 4 * r);
            stubs.push_back(CALL_A + 4 * r);
            stubs.push_back(CALL_B + 4 * r);
        }
        hx_stub_all(qvm_rt, stubs);
        for (uint32_t r = 0; r < 4; r++)
            hx_stub(qvm_rt, JUMP_R + 4 * r, [this] { jump_a7.push_back(qv_a(qvm_cpu, 7)); });
        poke(0x90020E, 0x0100);
        poke(0x900216, 0x0300);
    }
    static void clear_logs() {
        hx_calls.clear();
        hx_writes.clear();
    }
    hx_result frame() {
        clear_logs();
        return hx_run_returning(qvm_rt, PLAY_F, SP);
    }
};

// The whole state: fades, the table routines, the vehicle update and the
// exits of a running frame and of the last one.
TEST_F(PlayF, HundredEightyFramesAfterATimeOut) {
    poke(0x100922, 180);
    poke(0x100962, 1);
    poke(0x10C902, 1, 1);     // time-out: the vehicle update runs
    poke(0x10C918, 0x41);
    poke(0x10C91A, 0x0250);
    poke(0x100900, 66);
    poke(0x101900, 0x0100);
    std::vector<uint16_t> fade_a, fade_b;
    std::vector<int> a_frames;
    for (int frame = 1; frame <= 180; frame++) {
        uint16_t timer = uint16_t(peek(0x100922));
        ASSERT_EQ(timer, 181 - frame);
        hx_result r = PlayF::frame();
        fade_a.push_back(uint16_t(peek(0x10C918)));
        fade_b.push_back(uint16_t(peek(0x10C91A)));
        if (hx_calls_to(CALL_A + 4)) a_frames.push_back(frame);
        EXPECT_EQ(hx_calls_to(CALL_B + 4), 1) << frame;
        EXPECT_EQ(hx_calls_to(VEHICLE_UPDATE), 1) << frame;
        EXPECT_EQ(peek(0x100870), 14u);
        EXPECT_EQ(peek(0x900000), 3u);
        EXPECT_EQ(peek(0x900002), 3u);
        EXPECT_EQ(peek(0x100900), 66u) << "play F never writes the state";
        EXPECT_TRUE(hx_writes_at(0xA00420).empty()) << "the exit is the rts alone";
        if (frame < 180) {
            EXPECT_TRUE(jump_a7.empty());
            // the path of a running frame (78 instructions with the rts 0x0134c0),
            // the table 0x013758's 7 while the timer is 60 or more, the clamps
            // (the first from frame 2, the second from frame 3), 34 stubs and A's
            const int a = timer >= 60;
            EXPECT_EQ(r.insns, 78 + 7 * a + (frame >= 2) + (frame >= 3) + 34 + a) << frame;
        }
    }
    EXPECT_EQ(std::vector<uint16_t>(fade_a.begin(), fade_a.begin() + 3), (std::vector<uint16_t>{0x40, 0x40, 0x40}));
    EXPECT_EQ(std::vector<uint16_t>(fade_b.begin(), fade_b.begin() + 4),
              (std::vector<uint16_t>{0x0150, 0x0050, 0, 0}));
    ASSERT_EQ(a_frames.size(), 121u) << "the table 0x013758 while the timer is 60 or more";
    EXPECT_EQ(a_frames.back(), 121);
    EXPECT_EQ(peek(0x101900), uint16_t(0x0100 - 180 * 68)) << "wraps";
    // the last frame: timer 300, the output words, the jump whose rts returns to our caller
    ASSERT_EQ(jump_a7.size(), 1u);
    EXPECT_EQ(jump_a7[0], SP - 4) << "jumped to, not called: only the driver's return address";
    EXPECT_EQ(peek(0x100922), 300u);
    EXPECT_EQ(hx_writes_at(0xA00A02), std::vector<uint32_t>{0x40});
    EXPECT_EQ(hx_writes_at(0xA00A04), std::vector<uint32_t>{0});
}

// The timer reloaded at zero: mode word, bout result, 0x10c932 and bit 6 of
// the other vehicle's flags.
TEST_F(PlayF, ReloadMatrix) {
    struct row {
        uint16_t mode, result, c932, flags, timer;
    };
    const row rows[] = {
        {0, 3, 0, 0x00, 180}, {0, 3, 1, 0x40, 180}, {1, 3, 0, 0x00, 300}, {1, 3, 1, 0x00, 180},
        {0, 0, 0, 0x00, 300}, {0, 1, 0, 0x40, 300}, {0, 2, 1, 0x40, 300}, {0, 2, 1, 0xBF, 180},
        {1, 0, 1, 0x00, 180}, {1, 1, 1, 0x40, 300},
    };
    for (const row& k : rows) {
        SCOPED_TRACE(testing::Message() << k.mode << " " << k.result << " " << k.c932 << " " << k.flags);
        jump_a7.clear();
        poke(0x902010, k.mode);
        poke(0x100962, k.result);
        poke(0x10C932, k.c932);
        poke(0x904000 + 0x0300 + 20, k.flags);
        poke(0x100922, 1);
        hx_fill_registers(qvm_cpu);
        frame();
        EXPECT_EQ(peek(0x100922), k.timer);
        ASSERT_EQ(hx_calls.back().addr, JUMP_R + 4u * k.result);
        EXPECT_EQ(hx_calls.back().a[0], JUMP_R + 4u * k.result);
        EXPECT_EQ(hx_calls.back().d[0] & 0xFFFF, 4u * k.result);
        hx_expect_kept(qvm_cpu, 0xEE, 0x7A);   // D0, D4, A0, A2
    }
}

// The own vehicle's picture: bout over with the switch at timer 150, or the
// view toggle; the vehicle update only after a time-out.
TEST_F(PlayF, PictureAndVehicleUpdate) {
    struct row {
        uint16_t over, timer, toggle;
        uint8_t timeout;
        uint32_t picture;   // 0: none
        uint16_t mode;
    };
    const row rows[] = {
        {1, 180, 0, 0, CONTROLS_CLEAR, 70}, {1, 150, 1, 0, CONTROLS_CLEAR, 70},
        {1, 149, 0, 1, VIEW_VEHICLE, 70},   {1, 2, 1, 0, VIEW_VEHICLE, 70},
        {0, 150, 0, 1, 0, 14},              {0, 100, 1, 0, VIEW_OWN, 14},
    };
    for (const row& k : rows) {
        SCOPED_TRACE(k.timer);
        poke(0x100960, k.over);
        poke(0x100922, k.timer);
        poke(0x10C920, k.toggle);
        poke(0x10C902, k.timeout, 1);
        frame();
        std::vector<hx_call_want> want = {{HIT_EVENT}};
        if (k.timeout) want.push_back({VEHICLE_UPDATE});
        for (uint32_t a : FRAME_CALLS) want.push_back({a});
        if (k.picture) want.push_back({k.picture});
        for (uint32_t a : LIST_CALLS) want.push_back({a});
        want.push_back({DPRAM_OUT});
        if (k.timer >= 60) want.push_back({CALL_A});
        want.push_back({CALL_B});
        EXPECT_TRUE(hx_calls_match(want));
        EXPECT_EQ(peek(0x100870), k.mode);
    }
}

// The published words of a frame.
TEST_F(PlayF, PublishedWords) {
    poke(0x100922, 100);
    poke(0x901900, 0x0045);
    poke(0x904000 + 0x0300 + 34, 0x0777);
    poke(0x904000 + 0x0300 + 38, 0x0003);
    for (uint32_t a : {0x901D60u, 0x901D64u, 0x901D66u, 0x901D68u, 0x100872u, 0x100874u, 0x901C02u})
        poke(a, 0x5555);
    frame();
    EXPECT_EQ(peek(0x904000 + 0x0100 + 16), 0x0045u);
    EXPECT_EQ(peek(0x901D04), 0x0777u);
    EXPECT_EQ(peek(0x900212), 0x0003u);
    EXPECT_EQ(peek(0x901C10), 0xFFFFu);
    for (uint32_t a : {0x901D60u, 0x901D64u, 0x901D66u, 0x901D68u, 0x100872u, 0x100874u, 0x901C02u})
        EXPECT_EQ(peek(a), 0u) << std::hex << a;
    EXPECT_EQ(peek(0x101902), uint16_t(-68));
    EXPECT_EQ(peek(0x1001A0), uint16_t(-72));
}

}  // namespace

}  // namespace play_f_test
