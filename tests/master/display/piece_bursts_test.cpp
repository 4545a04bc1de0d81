// Piece bursts: the 128-call life of a piece along its track, hidden steps,
// the height's bit 15, the spin; the second list drawn only while its first
// record runs, restarted on an idle call, 144 calls a burst, and rotation
// sums that start from the doubled x.
#include "tests/master/display/list_out_fixture.h"

namespace piece_bursts_test {

namespace {

using namespace lo;

constexpr uint32_t CULL = 0x03001C, CULL_B = 0x030234, CLEAR_B = 0x03038A;
// The strides used below are 32 bytes a record in LIST_A and 16 in LIST_B. TRACKS_A gives each
// piece 1024 bytes, 128 steps of 8. TRACKS_B gives each piece 2700 bytes in steps of 18.
constexpr uint32_t LIST_A = 0x104E00, LIST_B = 0x104C80, ROWS = 0x030154, TRACKS_A = 0x81A7E0, TRACKS_B = 0x814F00;
constexpr uint32_t SHARED = 0x904000, TRACKED = 0x900216;

// Step s of piece i of the first list: offsets that name the piece and step.
int16_t a_dx(int i, int s) { return int16_t(10 * i + s); }
int16_t a_dy(int, int s) { return int16_t(-s); }
// The axes differ in sign and stride so that a mixed-up axis shows: piece 6 at step 3 gives dx 63,
// dy -3 and dz -123.
int16_t a_dz(int i, int s) { return int16_t(-(20 * i + s)); }
void track_a(int i, int s, uint16_t shown = 1) {
    const uint32_t a = TRACKS_A + 1024 * i + 8 * s;
    rom_w(a + 0, uint16_t(a_dx(i, s)));
    rom_w(a + 2, uint16_t(a_dy(i, s)));
    rom_w(a + 4, uint16_t(a_dz(i, s)));
    // A zero here hides the step.
    rom_w(a + 6, shown);
}
// Starts a piece. The countdown 1024 is 128 steps of 8 bytes, so 1024 less the countdown is the
// byte offset into the track. The words at +24 and +26 are the first spin steps for angles a and
// b; c has none.
void piece_a(int i, uint16_t x, uint16_t y, uint16_t z, uint16_t a = 0, uint16_t b = 0, uint16_t c = 0) {
    const uint32_t r = LIST_A + 32 * i;
    set_w(r + 2, 1024);
    set_w(r + 4, x);
    set_w(r + 6, y);
    set_w(r + 8, z);
    set_w(r + 16, a);
    set_w(r + 18, b);
    set_w(r + 20, c);
    set_w(r + 24, 1024);
    set_w(r + 26, 768);
}

// Pieces in these tests stand at z 0x6000, behind a camera at 0x7000, so an entry that does appear
// shows that the first list is drawn without a view test.
class PieceBursts : public ListOut {
protected:
    void SetUp() override {
        ListOut::SetUp();
        camera(0x3000, 0x0200, 0x7000, 0x8000);   // facing +z: the pieces lie behind
        // The model number names its row and piece: row 2, piece 6 holds 1206.
        for (int row = 0; row < 7; ++row)
            for (int i = 0; i < 16; ++i) rom_w(ROWS + 32 * row + 2 * i, uint16_t(1000 + 100 * row + i));
    }
};

TEST_F(PieceBursts, APieceLives128CallsAlongItsTrackWhereverItLies) {
    for (int s = 0; s < 128; ++s) track_a(6, s);
    // The row choice is word +0 of the first record and serves the whole list, here for piece 6.
    set_w(LIST_A, 2);   // model row 2
    piece_a(6, 0x3100, 0x0100, 0x6000, 0x0100, 0x0200, 0x0300);
    uint16_t a = 0x0100, b = 0x0200, sa = 1024, sb = 768;
    for (int call = 0; call < 129; ++call) {
        // Rewinding the pointer puts each call's entry at LIST again.
        set_l(LIST_PTR, LIST);
        hx_calls.clear();
        run(CULL);
        // After 128 calls the countdown is 1024 - 128 * 8 = 0 and the piece is idle.
        if (call == 128) {
            EXPECT_EQ(appended(), 0u);
            EXPECT_TRUE(hx_calls.empty());
            break;
        }
        ASSERT_EQ(appended(), 26u) << call;
        // The angles turn before the entry is written, so the first one drawn is already 0x0100 +
        // 1024 = 0x0500.
        a = uint16_t(a + sa);
        b = uint16_t(b + sb);
        const entry e = entry_at(LIST);
        EXPECT_EQ(e.type, 1);
        EXPECT_EQ(e.model, 1000 + 200 + 6);
        EXPECT_EQ(e.zero, 0);
        EXPECT_EQ(e.x, ex(uint16_t(0x3100 + a_dx(6, call)))) << call;
        // Height, track offset, a fixed 50 and the camera's height add up: 0x0332 on call 0, then
        // one less each call.
        EXPECT_EQ(e.y, uint16_t(0x0100 + a_dy(6, call) + 50 + 0x0200)) << call;
        EXPECT_EQ(e.z, ez(uint16_t(0x6000 + a_dz(6, call)))) << call;
        EXPECT_EQ(e.l1, rot(a)) << call;
        // The second angle goes out negated, while the record keeps it positive.
        EXPECT_EQ(e.l2, rot(uint16_t(-b))) << call;
        EXPECT_EQ(e.l3, rot(0x0300)) << call;
        EXPECT_EQ(e.fin, 4);
        EXPECT_EQ(w(l(LIST_PTR)), 0xFFFF);
        // The steps shrink only after use, by 3 and 2 a call. Over 128 calls they fall from 1024
        // to 640 and from 768 to 512, so the spin slows without reversing.
        sa = uint16_t(sa - 3);
        sb = uint16_t(sb - 2);
        EXPECT_EQ(w(LIST_A + 32 * 6 + 2), uint16_t(1024 - 8 * (call + 1)));
        EXPECT_EQ(w(LIST_A + 32 * 6 + 24), sa);
        EXPECT_EQ(w(LIST_A + 32 * 6 + 26), sb);
    }
    EXPECT_EQ(hx_calls_to(ATAN2), 0);
    // 512 is sixteen records of 32 bytes, the offset just past the last piece.
    EXPECT_EQ(w(0x10D2FA), 512);
}

TEST_F(PieceBursts, AHiddenStepSkipsOneFrameAndLeavesTheSpinAlone) {
    track_a(0, 0);
    track_a(0, 1, 0);
    track_a(0, 2);
    piece_a(0, 0x3000, 0, 0x6000, 0x1000, 0x2000, 0);
    run(CULL);
    EXPECT_EQ(appended(), 26u);
    set_l(LIST_PTR, LIST);
    run(CULL);
    EXPECT_EQ(appended(), 0u);
    // The hidden call counted down as well, 8 for each of the two calls.
    EXPECT_EQ(w(LIST_A + 2), 1024 - 16);
    // Only the first call turned the angle and shortened the step; a hidden step leaves both as
    // they were.
    EXPECT_EQ(w(LIST_A + 16), 0x1000 + 1024);
    EXPECT_EQ(w(LIST_A + 24), 1024 - 3);
    // No rewind is needed here, since the hidden call appended nothing and left the pointer at
    // LIST.
    run(CULL);
    ASSERT_EQ(appended(), 26u);
    EXPECT_EQ(entry_at(LIST).x, ex(uint16_t(0x3000 + a_dx(0, 2))));
    // The third call adds 1021, the step after a single reduction, because the hidden call did not
    // reduce it.
    EXPECT_EQ(entry_at(LIST).l1, rot(uint16_t(0x1000 + 1024 + 1021)));
}

TEST_F(PieceBursts, AHeightSumWithBit15SetIsNotDrawnAndZeroIs) {
    struct {
        uint16_t y;
        bool drawn;
    } rows[] = {{uint16_t(0x8000 - 50), false}, {uint16_t(-50), true}, {uint16_t(0x7FFF - 50), true},
                {uint16_t(-51), false}};
    // The sum tested is height, track offset and 50, before the camera's 0x0200 joins it. 0x7FFF
    // is drawn although the camera would carry it to 0x81FF, and 0xFFFF is dropped although the
    // camera would bring it to 0x01FF.
    for (const auto& t : rows) {
        SetUp();
        track_a(1, 0);   // dy 0
        piece_a(1, 0x3000, t.y, 0x6000);
        run(CULL);
        EXPECT_EQ(appended(), t.drawn ? 26u : 0u) << std::hex << t.y;
        // The countdown moves on whether or not the piece was drawn.
        EXPECT_EQ(w(LIST_A + 32 + 2), 1016);
    }
}

TEST_F(PieceBursts, WithEveryPieceIdleOnlyTheEndWordIsWritten) {
    // A value other than the end word, so that the write at LIST can be seen.
    set_w(LIST, 0x2222);
    hx_writes.clear();
    run(CULL);
    std::set<uint32_t> want = {LIST, LIST_PTR, 0x10D2FA};
    // The pointer is stored even though its value stays the same. The 16 bytes below SP are left
    // out as stack use.
    EXPECT_EQ(hx_written_outside(SP - 16, SP), want);
    EXPECT_EQ(w(LIST), 0xFFFF);
    EXPECT_EQ(l(LIST_PTR), LIST);
}

// ---- the second list ----

void track_b(int i, int s, int16_t dx, int16_t dy, int16_t dz, uint32_t r1, uint32_t r2, uint32_t r3) {
    // Step s lies one row in, at 18 * (s + 1). With countdown c the row is at 2610 - c: a fresh
    // 2592 gives 18, the row of step 0.
    const uint32_t a = TRACKS_B + 2700 * i + 18 * (s + 1);
    rom_w(a + 0, uint16_t(dx));
    rom_w(a + 2, uint16_t(dy));
    rom_w(a + 4, uint16_t(dz));
    rom_l(a + 6, r1);
    rom_l(a + 10, r2);
    rom_l(a + 14, r3);
}
// The arguments run x, height, z, but the record holds z at +2 and the height at +8. TRACKED holds
// the record's offset from SHARED, not an address.
void tracked(uint16_t flags, uint16_t x, uint16_t h, uint16_t z) {
    set_w(TRACKED, 0x0300);
    set_w(SHARED + 0x0300 + 0, x);
    set_w(SHARED + 0x0300 + 2, z);
    set_w(SHARED + 0x0300 + 8, h);
    set_w(SHARED + 0x0300 + 20, flags);
}

class PieceBurstsB : public ListOut {
protected:
    void SetUp() override {
        ListOut::SetUp();
        camera(0x3000, 0x0200, 0x7000, 0x0000);   // facing -z
    }
};

TEST_F(PieceBurstsB, AnIdleFirstRecordDrawsNothingAndRestartsOnlyWithBit3) {
    // Records 1 to 7 are running and only record 0 is idle, so whatever happens is decided by
    // record 0 alone.
    for (int i = 1; i < 8; ++i) set_w(LIST_B + 16 * i, 500);
    tracked(0x0004, 0x3000, 0x0040, 0x6000);   // bit 3 clear
    hx_writes.clear();
    run(CULL_B);
    // Not even the end word or the list pointer is written on this path.
    EXPECT_TRUE(hx_written_outside(SP - 16, SP).empty());
    EXPECT_EQ(w(LIST_B + 16), 500);   // neither drawn nor stepped
    tracked(0x0008, 0x3000, 0x0040, 0x6000);
    hx_writes.clear();
    run(CULL_B);
    std::set<uint32_t> want;
    for (int i = 0; i < 8; ++i)
        for (int f = 0; f < 8; f += 2) want.insert(LIST_B + 16 * i + f);
    // A restart writes four words in each of the eight records and leaves the list and its pointer
    // alone.
    EXPECT_EQ(hx_written_outside(SP - 16, SP), want);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(words(LIST_B + 16 * i, 4), (std::vector<uint16_t>{2592, 0x3000, 0x0040, 0x6000}));
    EXPECT_EQ(hx_calls_to(ATAN2), 0);
}

TEST_F(PieceBurstsB, ABurstRuns144CallsThenOneIdleCallRestartsIt) {
    for (int i = 0; i < 8; ++i)
        for (int s = 0; s < 144; ++s) track_b(i, s, int16_t(i), int16_t(s), int16_t(-i), 0x10, 0x100, 0x1000);
    tracked(0x0008, 0x3000, 0x0040, 0x6000);
    run(CULL_B);   // the restart
    EXPECT_EQ(appended(), 0u);
    hx_log_writes(false);
    // 2592 / 18 = 144 steps, one a call.
    for (int call = 0; call < 144; ++call) {
        set_l(LIST_PTR, LIST);
        run(CULL_B);
        ASSERT_EQ(appended(), 8u * 26) << call;
        // Step call: the countdown before the call is 2592 - 18 call.
        const int s = call;
        const entry e = entry_at(LIST + 26 * 3);
        EXPECT_EQ(e.model, 164);
        EXPECT_EQ(e.y, uint16_t(0x0200 + 0x0040 + s + 100)) << call;
        // The track offset is added after the doubling, so dx 3 moves x by 3, not 6. The z offset
        // is subtracted, which turns piece 3's dz of -3 into +3.
        EXPECT_EQ(e.x, uint16_t(ex(0x3000) + 3));
        EXPECT_EQ(e.z, uint16_t(ez(0x6000) + 3));
        const uint32_t X = 2 * 0x3000 - 2 * 0x3000 + 3;
        EXPECT_EQ(e.l1, X + 0x10);
        // Each rotation long adds to the one before it: 0x10, then 0x10 + 0x100, then 0x110 +
        // 0x1000, all on top of X.
        EXPECT_EQ(e.l2, X + 0x110);
        EXPECT_EQ(e.l3, X + 0x1110);
        EXPECT_EQ(e.fin, 4);
    }
    EXPECT_EQ(w(LIST_B), 0);
    set_l(LIST_PTR, LIST);
    run(CULL_B);   // idle: restarted, nothing drawn
    EXPECT_EQ(appended(), 0u);
    EXPECT_EQ(w(LIST_B), 2592);
    // 128 is eight records of 16 bytes.
    EXPECT_EQ(w(0x10D2FC), 128);
}

TEST_F(PieceBurstsB, TheRotationSumsStartFromTheDoubledX) {
    for (int i = 0; i < 2; ++i) track_b(i, 0, 5, 0, 0, 0x00010000, 0x20, 0x300);
    set_w(LIST_B + 0, 2592);
    set_w(LIST_B + 2, 0x3000);
    set_w(LIST_B + 6, 0x6000);
    set_w(LIST_B + 16, 2592);
    // 0x40 to the right of the camera, which doubles to 0x80.
    set_w(LIST_B + 18, 0x3040);
    set_w(LIST_B + 22, 0x6000);
    run(CULL_B);
    ASSERT_EQ(appended(), 52u);
    const uint32_t X0 = 0 + 5, X1 = 0x80 + 5;
    EXPECT_EQ(entry_at(LIST).l1, X0 + 0x00010000);
    EXPECT_EQ(entry_at(LIST + 26).l1, X1 + 0x00010000);
    // The running sum comes to 0x85 + 0x10000 + 0x20 + 0x300 = 0x000103A5.
    EXPECT_EQ(entry_at(LIST + 26).l3, X1 + 0x00010000 + 0x20 + 0x300);
    // dx goes into the low word only: 4 - 5 borrows nothing from the high word.
    camera(0x3000 - 2, 0x0200, 0x7000, 0x0000);
    set_l(LIST_PTR, LIST);
    // Winding the countdown back makes the next call read step 0 again.
    set_w(LIST_B + 0, 2592);
    track_b(0, 0, -5, 0, 0, 0, 0, 0);
    run(CULL_B);
    // A subtraction over the whole long would give 0xFFFFFFFF here.
    EXPECT_EQ(entry_at(LIST).l1, 0x0000FFFFu);
    EXPECT_EQ(entry_at(LIST).x, 0xFFFF);
}

TEST_F(PieceBurstsB, APieceOutOfViewOrTooLowIsNotDrawnButStillCountsDown) {
    track_b(0, 0, 0, 0, 0, 0, 0, 0);
    // With the camera's 0x0200 and the fixed 100 this height comes to exactly 0x8000. Unlike in
    // the first list, the camera's height is part of the sum tested: without it the sum would be
    // 0x7E00 and pass.
    track_b(1, 0, 0, int16_t(0x8000 - 0x0200 - 100), 0, 0, 0, 0);
    track_b(2, 0, 0, 0, 0, 0, 0, 0);
    for (int i = 0; i < 3; ++i) {
        set_w(LIST_B + 16 * i, 2592);
        set_w(LIST_B + 16 * i + 2, 0x3000);
        set_w(LIST_B + 16 * i + 6, 0x6000);
    }
    set_w(LIST_B + 32 + 6, 0x7100);   // behind the camera
    run(CULL_B);
    EXPECT_EQ(appended(), 26u);
    // All three lose one step of 18, drawn or not, which keeps the burst in step.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(w(LIST_B + 16 * i), 2592 - 18);
    // The bound is strict, so a bearing equal to it is already out of view.
    forced_bearing() = 0x2500;   // exactly at the half-angle
    set_l(LIST_PTR, LIST);
    run(CULL_B);
    EXPECT_EQ(appended(), 0u);
}

TEST_F(PieceBurstsB, TheClearEndsARunningBurst) {
    for (int i = 0; i < 8; ++i) set_w(LIST_B + 16 * i, 1000);
    set_w(LIST_B + 2, 0x1234);
    hx_writes.clear();
    run(CLEAR_B);
    std::set<uint32_t> want;
    for (int i = 0; i < 8; ++i) want.insert(LIST_B + 16 * i);
    // Only the countdown word of each record is written; the position stays, as the 0x1234 below
    // shows.
    EXPECT_EQ(hx_written_outside(SP - 16, SP), want);
    EXPECT_EQ(w(LIST_B + 2), 0x1234);
    // A DBRA loop leaves its counter's low word at -1 when it runs out.
    EXPECT_EQ(qv_d<uint16_t>(qvm_cpu, 7), 0xFFFF);
    EXPECT_EQ(qv_d<uint16_t>(qvm_cpu, 4), 128);
}

}  // namespace

}  // namespace piece_bursts_test
