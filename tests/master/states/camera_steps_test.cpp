// The camera-step sequence over a synthetic two-step table, the arena-0
// set-up and the wait before the third intro state. The maths callees are
// stubs: lookup gives the long the test puts in its map, atan2 records its
// operands and gives the next queued angle, isqrt a true square root.
#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <map>
#include <set>
#include <vector>

#include "cpu68k/qv_kit.h"
#include "tests/harness.h"

extern const qv_fn_desc master_camera_steps_fns[];
extern const uint32_t master_camera_steps_fns_n;

namespace camera_steps_test {

namespace {

constexpr uint32_t STEP_SETUP = 0x010CF0, STEP_RUN = 0x010ED0, ARENA0 = 0x0110D4,
                   INTRO_C_WAIT = 0x01226C;
constexpr uint32_t SP = 0x10F000;

constexpr uint32_t DSP_RESET = 0x035058, LOOKUP = 0x02A220, ATAN2 = 0x02A0B4, ISQRT = 0x02A1C2;
constexpr uint32_t ARENA_LIST = 0x0167B0, EFFECTS_CLEAR = 0x02B0D4, CLEAR_104C00 = 0x02F800;
constexpr uint32_t DRIFT = 0x0113E2, RECORDS_A = 0x011434, RECORDS_B = 0x01146A;
constexpr uint32_t MARKERS = 0x011D7E, FIXED_B = 0x0113A4, HEAD2 = 0x014754, LEAVE_B = 0x01026A;
constexpr uint32_t VIEW[13] = {0x00BDE4, 0x0303F4, 0x02B9E8, 0x02C958, 0x02CA32, 0x02C974, 0x02CA4E,
                               0x02C812, 0x02F700, 0x02ADEE, 0x02B176, 0x02B26E, 0x02B3C6};

constexpr uint32_t STATE = 0x100900, TIMER = 0x100922, STEP_INDEX = 0x10C470;
constexpr uint32_t REC_OFFSET = 0x900A10, SHOT = 0x103A00, CAM = 0x100E30;

uint32_t peek(uint32_t a, int size = 2) { return hx_peek(BOARD_MASTER, a, size); }
void poke(uint32_t a, uint32_t v, int size = 2) { hx_poke(BOARD_MASTER, a, size, v); }

std::vector<uint32_t> callees() {
    std::vector<uint32_t> v = {DSP_RESET, LOOKUP,  ATAN2,   ISQRT,  ARENA_LIST, EFFECTS_CLEAR,
                               CLEAR_104C00, DRIFT, RECORDS_A, RECORDS_B, MARKERS, FIXED_B,
                               HEAD2,     LEAVE_B};
    v.insert(v.end(), std::begin(VIEW), std::end(VIEW));
    return v;
}

class CameraSteps : public ::testing::Test {
protected:
    std::map<uint16_t, uint32_t> lookup;            // angle -> rotation long
    std::vector<uint16_t> lookup_args;
    std::vector<std::pair<int16_t, int16_t>> atan_args;
    std::deque<uint16_t> atan_results;
    std::vector<uint32_t> isqrt_args;

    void SetUp() override {
        hx_fresh();
        ASSERT_TRUE(hx_register(qvm_rt, master_camera_steps_fns, master_camera_steps_fns_n));
        hx_stub_all(qvm_rt, callees(), {},
                    {{LOOKUP,
                      [this] {
                          uint16_t a = qv_d<uint16_t>(qvm_cpu, 0);
                          lookup_args.push_back(a);
                          qv_set_d<uint32_t>(qvm_cpu, 0, lookup.count(a) ? lookup[a] : 0);
                          qv_set_a(qvm_cpu, 0, 0xDEAD00);
                      }},
                     {ATAN2,
                      [this] {
                          atan_args.push_back({int16_t(qv_d<uint16_t>(qvm_cpu, 0)),
                                               int16_t(qv_d<uint16_t>(qvm_cpu, 1))});
                          uint16_t r = 0;
                          if (!atan_results.empty()) r = atan_results.front(), atan_results.pop_front();
                          qv_set_d<uint16_t>(qvm_cpu, 0, r);
                          qv_set_d<uint32_t>(qvm_cpu, 1, 0xBEEF0000);
                          qv_set_a(qvm_cpu, 0, 0xDEAD00);
                      }},
                     {ISQRT, [this] {
                          uint32_t s = qv_d<uint32_t>(qvm_cpu, 0);
                          isqrt_args.push_back(s);
                          qv_set_d<uint16_t>(qvm_cpu, 1, uint16_t(std::sqrt(double(s))));
                          qv_set_d<uint32_t>(qvm_cpu, 0, 0x5A5A5A5A);
                      }}});
    }
    hx_result run(uint32_t entry) { return hx_run_returning(qvm_rt, entry, SP); }
};

// ---- the step sequence --------------------------------------------------------
// Two steps; index 2 is the second. Place entries: x, z, angle, camera heading,
// shot heading; camera entries: d, y, first angle.
struct step_row { int16_t arena, kind, x, z, angle, cam_heading, shot_heading, d, y, first, pitch; };
constexpr step_row STEPS[2] = {
    {0x0008, 21, 0x3000, 0x5000, 0x1111, 0x2000, 0x0400, -400, -300, 0x0100, 0x0040},
    {0x0010, 22, 0x7000, 0x1000, 0x2222, 0x6000, 0x0800, 1000, -200, 0x0200, -0x0020},
};

void put_tables(int16_t end_word = -1) {
    for (int i = 0; i < 2; i++) {
        const step_row& s = STEPS[i];
        hx_rom_w16(BOARD_MASTER, 0x010E12 + 2 * i, uint16_t(s.arena));
        hx_rom_w16(BOARD_MASTER, 0x010E1E + 2 * i, uint16_t(s.kind));
        const uint32_t e = 0x010E28 + 16 * i;
        const int16_t place[5] = {s.x, s.z, s.angle, s.cam_heading, s.shot_heading};
        for (int k = 0; k < 5; k++) hx_rom_w16(BOARD_MASTER, e + 2 * k, uint16_t(place[k]));
        const uint32_t cm = 0x010E78 + 8 * i;
        hx_rom_w16(BOARD_MASTER, cm, uint16_t(s.d));
        hx_rom_w16(BOARD_MASTER, cm + 2, uint16_t(s.y));
        hx_rom_w16(BOARD_MASTER, cm + 4, uint16_t(s.first));
        hx_rom_w16(BOARD_MASTER, 0x01109A + 2 * i, uint16_t(s.pitch));
    }
    hx_rom_w16(BOARD_MASTER, 0x010E12 + 4, uint16_t(end_word));
}

int16_t high_of(int32_t f, int32_t k) { return int16_t(uint32_t(f * k) >> 16); }

TEST_F(CameraSteps, SetupPlacesRecordShotAndCameraFromTheIndexedStep) {
    put_tables();
    constexpr uint16_t OFF = 0x0100;
    const uint32_t R = 0x904000 + OFF;
    poke(REC_OFFSET, OFF);
    poke(STEP_INDEX, 2);
    poke(STATE, 45);
    poke(R + 84, 0x1234);
    poke(R + 86, 0x5678);
    const step_row& s = STEPS[1];
    // The shot heading's long: h negative, l positive; the camera heading's: both signed.
    lookup[uint16_t(s.shot_heading)] = 0x8000'4000u;
    lookup[uint16_t(s.cam_heading)] = 0xC000'7FFFu;
    hx_fill_registers(qvm_cpu);
    hx_result r = run(STEP_SETUP);

    EXPECT_EQ(peek(0x901D80), uint16_t(s.arena));
    EXPECT_EQ(peek(R + 0), uint16_t(s.x));
    EXPECT_EQ(peek(R + 2), uint16_t(s.z));
    EXPECT_EQ(peek(R + 10), uint16_t(s.angle));
    EXPECT_EQ(peek(R + 20), 6u);
    EXPECT_EQ(peek(R + 38), uint16_t(s.kind));
    EXPECT_EQ(peek(0x10380A), uint16_t(s.kind));
    EXPECT_EQ(peek(R + 84), 0u);
    EXPECT_EQ(peek(R + 86), 0u);
    EXPECT_EQ(peek(0x10C474), uint16_t(s.shot_heading));
    EXPECT_EQ(peek(SHOT + 4), uint16_t(s.shot_heading));
    EXPECT_EQ(peek(SHOT + 0), uint16_t(s.x + high_of(-32768, 1792)));   // x - 896
    EXPECT_EQ(peek(SHOT + 2), uint16_t(s.z + high_of(16384, 1792)));    // z + 448
    EXPECT_EQ(peek(SHOT + 6), 1u);
    EXPECT_EQ(peek(SHOT + 10), 0x43u);
    EXPECT_EQ(peek(CAM + 8), uint16_t(s.cam_heading));
    EXPECT_EQ(peek(CAM + 0), uint16_t(s.x + high_of(-16384, s.d)));
    EXPECT_EQ(peek(CAM + 4), uint16_t(s.z + high_of(32767, s.d)));
    EXPECT_EQ(peek(CAM + 2), uint16_t(s.y));
    EXPECT_EQ(peek(CAM + 6), uint16_t(s.first));
    EXPECT_EQ(peek(STATE), 46u);
    EXPECT_EQ(peek(TIMER), 100u);

    EXPECT_TRUE(hx_calls_match({{DSP_RESET},
                                {LOOKUP, {{HX_D0, uint16_t(s.shot_heading), HX_W}}},
                                {LOOKUP, {{HX_D0, uint16_t(s.cam_heading), HX_W}}},
                                {ARENA_LIST},
                                {EFFECTS_CLEAR},
                                {CLEAR_104C00}}));
    // The arena word is in place when the DSP control reset reads it.
    EXPECT_EQ(hx_calls[0].addr, DSP_RESET);
    const std::set<uint32_t> allowed = {
        0x901D80, 0x901D81, R + 0, R + 1, R + 2, R + 3, R + 10, R + 11, R + 20, R + 21, R + 38, R + 39,
        0x10380A, 0x10380B, R + 84, R + 85, R + 86, R + 87, 0x10C474, 0x10C475, SHOT, SHOT + 1, SHOT + 2,
        SHOT + 3, SHOT + 4, SHOT + 5, SHOT + 6, SHOT + 7, SHOT + 10, SHOT + 11, CAM, CAM + 1, CAM + 2,
        CAM + 3, CAM + 4, CAM + 5, CAM + 6, CAM + 7, CAM + 8, CAM + 9, STATE, STATE + 1, TIMER, TIMER + 1};
    for (uint32_t a : hx_written_outside(SP - 0x100, SP)) EXPECT_TRUE(allowed.count(a)) << std::hex << a;
    EXPECT_EQ(r.insns, 67 + 6) << "every instruction once, six stubs";
}

// Runs the sequence frame by frame, as the main loop would by the state word.
struct frame_log {
    int records_a = 0, hits = 0, pitches = 0, leaves = 0;
    std::vector<uint16_t> records_a_timers;
};

TEST_F(CameraSteps, TwoStepsThenTheHandOverWithTheReadPositionBehind) {
    put_tables();
    poke(REC_OFFSET, 0);
    poke(STEP_INDEX, 0);
    poke(STATE, 45);
    poke(0x906D02, 0x0040, 4);
    hx_log_writes(false);
    frame_log log;
    std::vector<uint16_t> end_states;
    for (int step = 0; step < 2; step++) {
        const uint32_t before = peek(STATE);   // 45, then 46 from the first step's end
        run(STEP_SETUP);
        ASSERT_EQ(peek(STATE), before + 1);
        poke(STATE, 100);              // stands for "the run state" here
        for (int f = 0; f < 100; f++) {
            const uint16_t t = uint16_t(peek(TIMER));
            hx_calls.clear();
            hx_result r = run(STEP_RUN);
            ASSERT_TRUE(r.balanced);
            const bool moved = hx_calls_to(RECORDS_A) == 1, hit = hx_calls_to(MARKERS) == 1,
                       pitch = hx_calls_to(ISQRT) == 1;
            EXPECT_EQ(moved, t >= 61 && t <= 76) << t;
            EXPECT_EQ(hit, t == 60) << t;
            EXPECT_EQ(pitch, t <= 60) << t;
            EXPECT_EQ(hx_calls_to(DRIFT), 1);
            for (uint32_t v : VIEW) EXPECT_EQ(hx_calls_to(v), 1);
            log.records_a += moved;
            log.hits += hit;
            log.pitches += pitch;
            if (hit) {
                EXPECT_EQ(peek(0x900F8E), 3u);
                EXPECT_EQ(peek(0x102028), 1u);
                EXPECT_EQ(peek(SHOT + 6), 0u);
                EXPECT_EQ(peek(SHOT + 0), 0u);
                EXPECT_TRUE(hx_calls_match({{MARKERS}, {FIXED_B}, {RECORDS_B}}, {.only_listed = true}));
            }
            if (f < 99) {
                EXPECT_EQ(peek(STATE), 100u);
            }
        }
        end_states.push_back(uint16_t(peek(STATE)));
        EXPECT_EQ(peek(0x900002), 19u);
    }
    EXPECT_EQ(log.records_a, 32);
    EXPECT_EQ(log.hits, 2);
    EXPECT_EQ(log.pitches, 120);
    EXPECT_EQ(end_states[0], 46u) << "another step follows";
    EXPECT_EQ(end_states[1], 101u) << "after the end word: the state after the run state";
    EXPECT_EQ(peek(STEP_INDEX), 4u);
    EXPECT_EQ(peek(TIMER), 240u);
    EXPECT_EQ(peek(0x900300), 0u);
    EXPECT_EQ(peek(0x10C460, 4), 0x3CC0u) << "0x0040 - 0x4380 wraps in the ring";
    EXPECT_EQ(hx_calls_to(LEAVE_B), 0);
}

TEST_F(CameraSteps, StepEndWritesTheNextArenaAsPaletteWord) {
    put_tables();
    poke(STEP_INDEX, 0);
    poke(TIMER, 1);
    poke(STATE, 47);
    poke(0x901F44, 0x2222);
    poke(0x10C460, 0x11111111, 4);
    run(STEP_RUN);
    EXPECT_EQ(peek(STATE), 46u);
    EXPECT_EQ(peek(STEP_INDEX), 2u);
    EXPECT_EQ(peek(0x900300), uint16_t(STEPS[1].arena));
    EXPECT_EQ(peek(0x901F44), 0u);
    EXPECT_EQ(peek(0x900002), 19u);
    EXPECT_EQ(peek(TIMER), 0u) << "the next step's set-up presets it";
    EXPECT_EQ(peek(0x10C460, 4), 0x11111111u);
}

TEST_F(CameraSteps, RunCameraHeadingAndPitchFromTheRecord) {
    put_tables();
    constexpr uint16_t OFF = 0x0200;
    const uint32_t R = 0x904000 + OFF;
    poke(REC_OFFSET, OFF);
    poke(STEP_INDEX, 2);
    poke(R + 0, 0x1000);
    poke(R + 2, 0x2000);
    poke(CAM + 0, 0x1300);   // dx = -0x300
    poke(CAM + 4, 0x1C00);   // dz = +0x400
    poke(CAM + 2, uint16_t(-200));
    poke(TIMER, 60);
    atan_results = {0x1234, 0x0400};
    run(STEP_RUN);
    ASSERT_EQ(atan_args.size(), 2u);
    EXPECT_EQ(atan_args[0], std::make_pair(int16_t(-0x300), int16_t(0x400)));
    EXPECT_EQ(peek(CAM + 8), 0x1234u);
    ASSERT_EQ(isqrt_args.size(), 1u);
    EXPECT_EQ(isqrt_args[0], uint32_t(0x300 * 0x300 + 0x400 * 0x400));
    // root 0x500: D1 = -(0x0A00); D0 = 200 - 75
    EXPECT_EQ(atan_args[1], std::make_pair(int16_t(125), int16_t(-0xA00)));
    EXPECT_EQ(peek(CAM + 6), uint16_t(-0x0400 + STEPS[1].pitch));
    EXPECT_EQ(peek(TIMER), 59u);
}

TEST_F(CameraSteps, PeerBit3LeavesThroughTheGameEndTailWithoutCounting) {
    put_tables();
    poke(STATE, 47);
    poke(0x900106, 0x0008);
    for (uint16_t t : {uint16_t(1), uint16_t(60), uint16_t(0)}) {
        poke(TIMER, t);
        hx_calls.clear();
        hx_result r = run(STEP_RUN);
        EXPECT_TRUE(r.balanced);
        ASSERT_FALSE(hx_calls.empty());
        EXPECT_EQ(hx_calls.back().addr, LEAVE_B);
        EXPECT_EQ(hx_calls.back().a[7], SP - 4) << "jumped to, not called";
        EXPECT_EQ(peek(TIMER), t);
        EXPECT_EQ(peek(STATE), 47u);
    }
}

TEST_F(CameraSteps, TimerZeroWrapsAndTheTestsSeeZero) {
    put_tables();
    poke(STATE, 47);
    poke(TIMER, 0);
    hx_result r = run(STEP_RUN);
    EXPECT_EQ(peek(TIMER), 0xFFFFu);
    EXPECT_EQ(peek(STATE), 47u);
    EXPECT_EQ(hx_calls_to(ISQRT), 1) << "0 <= 60";
    EXPECT_EQ(hx_calls_to(RECORDS_A), 0);
    EXPECT_EQ(hx_calls_to(MARKERS), 0);
    // The shot and hit blocks, the leave jump and both end paths skipped;
    // stubs: the drift, two atan2, isqrt and the 13 view routines.
    EXPECT_EQ(r.insns, 56 + 17);
}

// ---- arena 0 and the wait ----------------------------------------------------------
TEST_F(CameraSteps, Arena0SetupPreparesArenaZero) {
    poke(0x901D80, 0x0018);
    poke(REC_OFFSET, 0x0300);
    poke(STATE, 20);
    poke(TIMER, 77);
    hx_result r = run(ARENA0);
    EXPECT_EQ(peek(0x901D80), 0u);
    EXPECT_EQ(peek(0x904000 + 0x300 + 38), 6u);
    EXPECT_EQ(peek(0x10380A), 6u);
    EXPECT_EQ(peek(STATE), 21u);
    EXPECT_EQ(peek(TIMER), 77u);
    EXPECT_TRUE(hx_calls_match({{DSP_RESET}, {ARENA_LIST}, {EFFECTS_CLEAR}, {CLEAR_104C00}}));
    const std::set<uint32_t> allowed = {0x901D80, 0x901D81, 0x904326, 0x904327, 0x10380A, 0x10380B,
                                        STATE, STATE + 1};
    for (uint32_t a : hx_written_outside(SP - 0x100, SP)) EXPECT_TRUE(allowed.count(a)) << std::hex << a;
    EXPECT_EQ(r.insns, 11 + 4);
}

TEST_F(CameraSteps, IntroCWaitCountsDownThenPresetsTheNextState) {
    hx_rom_w16(BOARD_MASTER, 0x0122EC, 0x1111);
    hx_rom_w16(BOARD_MASTER, 0x0122EE, 0x2222);
    poke(0x900204, 1);
    poke(STATE, 30);
    poke(TIMER, 2);
    hx_result r = run(INTRO_C_WAIT);
    EXPECT_EQ(peek(TIMER), 1u);
    EXPECT_EQ(peek(STATE), 30u);
    EXPECT_TRUE(hx_calls_match({{HEAD2}}));
    EXPECT_EQ(r.insns, 4 + 1);
    const std::set<uint32_t> first = hx_written_outside(SP - 0x100, SP);
    EXPECT_EQ(first, (std::set<uint32_t>{TIMER}));

    hx_calls.clear();
    r = run(INTRO_C_WAIT);
    EXPECT_TRUE(hx_calls_match({{HEAD2}, {DSP_RESET}}));
    EXPECT_EQ(peek(0x900000), 3u);
    EXPECT_EQ(peek(0x900002), 4u);
    EXPECT_EQ(peek(TIMER), 360u);
    EXPECT_EQ(peek(0x10C90C), 0x2222u) << "the cabinet's heading";
    EXPECT_EQ(peek(0x10C90E), 0x2770u);
    EXPECT_EQ(peek(0x10C910), 0x0780u);
    EXPECT_EQ(peek(0x100BC2), 0xEB2Eu);
    EXPECT_EQ(peek(0x100BC8), 0xE100u);
    EXPECT_EQ(peek(0x100B00), 0xE100u);
    EXPECT_EQ(peek(0x100BCA), 0u);
    EXPECT_EQ(peek(0x10C908), 0u);
    EXPECT_EQ(peek(STATE), 31u);
    EXPECT_EQ(r.insns, 21 + 2);

    poke(TIMER, 0);
    hx_calls.clear();
    run(INTRO_C_WAIT);
    EXPECT_EQ(peek(TIMER), 0xFFFFu) << "entered at 0 it runs 65,536 frames";
    EXPECT_EQ(peek(STATE), 31u);
}

}  // namespace

}  // namespace camera_steps_test
