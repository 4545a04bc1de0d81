// The camera orbit and track states over frames: the path they set, the
// presses and the own record that cut the orbit short, the hand-overs and
// the phases of the track.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "cpu68k/qv_kit.h"
#include "tests/harness.h"

// Two state routines are run frame by frame, with the routines they call stubbed. The orbit lowers
// COUNTER each frame; when that runs out, or something cuts it short, it raises STATE, loads 128
// into COUNTER and sets the table pointer at 0x10C912. The track works from those same words and
// raises STATE in turn when its count ends. The tests poke the shared words directly, so either
// state can be entered at a chosen count without running the other.
extern const qv_fn_desc master_camera_path_states_fns[];
extern const uint32_t master_camera_path_states_fns_n;

namespace camera_path_states_test {

namespace {

constexpr uint32_t SP = 0x10F000, ORBIT = 0x0122EC, TRACK = 0x01251E;
constexpr uint32_t LOOKUP_LONG = 0x02A220, VIEW_CAMERA_A = 0x00C210, VIEW_CAMERA_B = 0x00BECE;
constexpr uint32_t OWN_RECORD_ALL = 0x02C39C, LIST_INTRO_B = 0x00E5A0;
constexpr uint32_t STATE = 0x100900, COUNTER = 0x100922, MODE_WORD = 0x902010, PRESSED = 0x100A02;

uint16_t w(uint32_t a) { return uint16_t(hx_peek(BOARD_MASTER, a, 2)); }
uint32_t l(uint32_t a) { return hx_peek(BOARD_MASTER, a, 4); }
void set_w(uint32_t a, uint16_t v) { hx_poke(BOARD_MASTER, a, 2, v); }
void set_l(uint32_t a, uint32_t v) { hx_poke(BOARD_MASTER, a, 4, v); }

class CameraPath : public ::testing::Test {
protected:
    void SetUp() override {
        hx_fresh();
        ASSERT_TRUE(hx_register(qvm_rt, master_camera_path_states_fns, master_camera_path_states_fns_n));
        // The lookup gives (sin, cos) of a few angles: high word 0x4000, low word 0x2000.
        hx_stub(qvm_rt, LOOKUP_LONG, [] { qv_set_d(qvm_cpu, 0, 0x40002000u); });
        // These do nothing, but their calls are logged, so the tests can check their order and
        // number.
        for (uint32_t a : {VIEW_CAMERA_A, VIEW_CAMERA_B, OWN_RECORD_ALL, LIST_INTRO_B}) hx_stub(qvm_rt, a);
    }
    static void frame(uint32_t entry) { hx_run_returning(qvm_rt, entry, SP); }
};

TEST_F(CameraPath, OrbitFrameSetsTheCircleAndTheSecondPoint) {
    set_w(0x10C90C, 0x1000);
    set_w(0x10C90E, 10096);
    set_w(0x10C910, 1920);
    set_w(COUNTER, 360);
    frame(ORBIT);
    // high word of (0x2000 x 10096) = 1262, of (0x4000 x 10096) = 2524.
    EXPECT_EQ(w(0x100BC4), uint16_t(1262 + 0x8000));
    EXPECT_EQ(w(0x100BC0), uint16_t(2524 + 0x4000));
    EXPECT_EQ(w(0x100BC6), 0x1000);
    // The second point is the first less a smaller circle of 1920: the high word of 0x2000 x 1920
    // is 240, that of 0x4000 x 1920 is 480.
    EXPECT_EQ(w(0x100BD4), uint16_t(1262 + 0x8000 - 240));
    EXPECT_EQ(w(0x100BD2), uint16_t(2524 + 0x4000 - 480));
    // The angle goes down by 182 only after its use, so 0x100BC6 and both lookups still have
    // 0x1000.
    EXPECT_EQ(w(0x10C90C), 0x1000 - 182);
    EXPECT_EQ(w(COUNTER), 359);
    EXPECT_EQ(w(0x100870), 6);
    EXPECT_TRUE(hx_calls_match({{LOOKUP_LONG, {{HX_D0, 0x1000, HX_W}}},
                                {LOOKUP_LONG, {{HX_D0, 0x1000, HX_W}}},
                                {VIEW_CAMERA_B},
                                {OWN_RECORD_ALL},
                                {LIST_INTRO_B}}));
}

TEST_F(CameraPath, OrbitHandsOverWithItsRequestsAndTheStartPosition) {
    set_w(0x900204, 1);
    set_w(0x901D80, 2);
    // The two selectors pick the row: 0x0129AC + 16 + 16 = 0x0129CC. Using 1 and 2 instead of
    // equal values would reveal swapped strides.
    uint32_t row = 0x0129AC + 16 * 1 + 8 * 2;
    const uint16_t start[7] = {0x1111, 0x2222, 0x3333, 0, 0x5555, 0x6666, 0x7777};
    for (int i = 0; i < 7; ++i) hx_rom_w16(BOARD_MASTER, row + 2 * uint32_t(i), start[i]);
    set_w(MODE_WORD, 0);
    set_w(COUNTER, 1);
    set_w(STATE, 5);
    hx_writes.clear();
    frame(ORBIT);
    EXPECT_EQ(w(STATE), 6);
    std::vector<uint32_t> requests;
    // Keeps the writes to this address range in the order they were made, so the comparison checks
    // the sequence as well as the addresses.
    for (const hx_write_rec& r : hx_writes)
        if (r.addr >= 0xA00000 && r.addr < 0xA01000) requests.push_back(r.addr);
    EXPECT_EQ(requests, (std::vector<uint32_t>{0xA00838, 0xA00420, 0xA00424}));
    // Only the low byte of each of the two words is compared.
    EXPECT_EQ(l(0xA00838) & 0x00FF00FF, 0x00220040u & 0x00FF00FF);
    EXPECT_EQ(w(COUNTER), 128);
    EXPECT_EQ(w(0x100BC8), 0xC000);
    EXPECT_EQ(w(0x100B00), 0xC000);
    EXPECT_EQ(w(0x100BCA), 0);
    EXPECT_EQ(w(0x100B04), 0);
    EXPECT_EQ(l(0x10C912), 0x000124DEu);
    EXPECT_EQ(w(0x100100), 0x1111);
    EXPECT_EQ(w(0x100102), 0x2222);
    EXPECT_EQ(w(0x100106), 0x3333);
    EXPECT_EQ(w(0x100104), 0xFFB5);
    EXPECT_EQ(w(0x100BC0), 0x4000);
    EXPECT_EQ(w(0x100BC2), 0xBF36);
    EXPECT_EQ(w(0x100BC4), 0x5555);
    // The third word of the row, 0x3333, goes to three places: 0x100106, here and 0x100B02.
    EXPECT_EQ(w(0x100BC6), 0x3333);
    EXPECT_EQ(w(0x100B02), 0x3333);
    EXPECT_EQ(w(0x100BCC), 0x6666);
    EXPECT_EQ(w(0x100BCE), 0x7777);
}

TEST_F(CameraPath, APressAt300DoesNothingAndAt100EndsTheOrbitNextFrame) {
    set_w(MODE_WORD, 1);
    set_w(COUNTER, 300);
    set_w(PRESSED, 0x10);
    frame(ORBIT);
    EXPECT_EQ(w(COUNTER), 299);
    EXPECT_EQ(w(0x10C908), 0);
    EXPECT_EQ(w(0x100870), 6);

    set_w(COUNTER, 100);
    frame(ORBIT);   // the press: counter 2, lowered to 1 in the same frame
    EXPECT_EQ(w(0x10C908), 1);
    EXPECT_EQ(w(COUNTER), 1);
    EXPECT_EQ(w(0x100870), 134);
    EXPECT_EQ(w(STATE), 0);
    set_w(PRESSED, 0);
    frame(ORBIT);
    EXPECT_EQ(w(STATE), 1);
    EXPECT_EQ(w(0x100870), 134);   // the flag keeps writing 134
    // The call log runs over all three frames, so with the mode word set this routine is not
    // called before, during or after the press.
    EXPECT_EQ(hx_calls_to(LIST_INTRO_B), 0);
}

TEST_F(CameraPath, OrbitWithModeZeroIgnoresPressesAndTheRecord) {
    set_w(MODE_WORD, 0);
    set_w(COUNTER, 100);
    set_w(PRESSED, 0x30);
    set_w(0x900216, 0x100);
    // The record is found through the offset in 0x900216: 0x904000 + 0x100 + 20 = 0x904114, where
    // 0x0080 sets bit 7.
    set_w(0x904000 + 0x100 + 20, 0x0080);
    frame(ORBIT);
    EXPECT_EQ(w(COUNTER), 99);
    EXPECT_EQ(w(STATE), 0);
    EXPECT_EQ(w(0x10C908), 0);
    // With the mode word set the record's bit 7 hands over at once.
    set_w(MODE_WORD, 1);
    // The press is still held, but in the test above a press needed one more frame to end the
    // orbit. The hand-over within this frame therefore comes from the record.
    frame(ORBIT);
    EXPECT_EQ(w(STATE), 1);
    EXPECT_EQ(w(COUNTER), 128);
}

TEST_F(CameraPath, TrackRunsItsPhasesOver128Frames) {
    // The entries are 1 to 32, so their sum shows whether each was added once.
    for (int i = 0; i < 32; ++i) hx_rom_w16(BOARD_MASTER, 0x0124DE + 2 * uint32_t(i), uint16_t(i + 1));
    set_l(0x10C912, 0x000124DE);
    set_w(COUNTER, 128);
    set_w(0x100BCC, 3);
    set_w(0x901D80, 0x0042);
    set_w(0x901C2A, 0x0043);
    std::vector<uint16_t> phases;
    int frames = 0;
    // The limit of 200 ends the loop if the state never changes; the count of 128 is then reported
    // as wrong instead of the test hanging.
    while (w(STATE) == 0 && frames < 200) {
        // Before the frame entered at 65 the copy has not been made yet; the next test shows it
        // being made in a frame entered at 64.
        if (w(COUNTER) == 65) {
            EXPECT_EQ(w(0x900302), 0);
        }
        frame(TRACK);
        phases.push_back(w(0x9020F0));
        EXPECT_EQ(w(0x900002), 11);
        ++frames;
    }
    EXPECT_EQ(frames, 128);
    // In terms of COUNTER on entry, phase 0 covers 128 to 81, phase 2 covers 80 to 49 and phase 1
    // covers 48 to 1.
    std::vector<uint16_t> want(48, 0);
    want.insert(want.end(), 32, 2);
    want.insert(want.end(), 48, 1);
    EXPECT_EQ(phases, want);
    // 1 + 2 + ... + 32 = 528, and the pointer has moved 64 bytes, which is 32 words. The table is
    // thus read in 32 of the 128 frames.
    EXPECT_EQ(w(0x100BC8), 32 * 33 / 2);
    EXPECT_EQ(l(0x10C912), 0x0124DEu + 64);
    // The poked 3 is added every frame, giving 384, while 0x100BC2 gains 128 a frame, giving
    // 16384.
    EXPECT_EQ(w(0x100BC4), uint16_t(3 * 128));
    EXPECT_EQ(w(0x100BC2), uint16_t(128 * 128));
    EXPECT_EQ(w(0x100BE0), 1);
    EXPECT_EQ(w(0x900302), 0x0042);
    EXPECT_EQ(w(0x901C28), 0x0043);
    EXPECT_EQ(l(0xA00830) & 0x00FF00FF, 0x00200040u & 0x00FF00FF);
    EXPECT_EQ(hx_calls_to(VIEW_CAMERA_A), 128);
    EXPECT_EQ(hx_calls_to(OWN_RECORD_ALL), 128);
}

TEST_F(CameraPath, TrackEnteredAt64CopiesAndStepsInItsFirstFrame) {
    hx_rom_w16(BOARD_MASTER, 0x0124DE, 0x0100);
    set_l(0x10C912, 0x000124DE);
    set_w(COUNTER, 64);
    set_w(0x901D80, 7);
    set_w(0x901D02, 9);
    frame(TRACK);
    EXPECT_EQ(w(0x900302), 7);
    EXPECT_EQ(w(0x100BC8), 0x0100);
    EXPECT_EQ(w(0x9020F0), 2);
    // With the frame above this makes 64, so entering at 64 ends the track after just that many
    // frames, with 0x901D02 cleared by then.
    for (int i = 1; i < 64; ++i) frame(TRACK);
    EXPECT_EQ(w(STATE), 1);
    EXPECT_EQ(w(0x901D02), 0);
}

}  // namespace

}  // namespace camera_path_states_test
