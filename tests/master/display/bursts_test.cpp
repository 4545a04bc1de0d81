// Bursts and timed lists over synthetic slot records, paths and model lists in
// program ROM: restarts by the bit-15 threshold test, hidden frames, idle
// slots, entry layouts, the piece placements and the effects clear.
#include "tests/master/display/display_fixture.h"

// Runs single routines of the burst, position and timed-list code on a simulated board and
// compares the display entries and RAM words they leave. A test builds records, paths and model
// lists in ROM, pokes timers, positions and pointers in RAM, then runs one entry address. The list
// routines append 26-byte entries at the address held in LIST_PTR, and the expected words are
// worked out from the same synthetic frames. Random draws and the lookup are stubbed, so hx_calls
// shows whether a slot was started. Tests that loop over cases call SetUp again before writing
// their data, because timers and pointers would otherwise carry over.
extern const qv_fn_desc master_bursts_fns[];
extern const uint32_t master_bursts_fns_n;

namespace bursts_test {

namespace {

using namespace dt;

constexpr uint32_t BURSTS4 = 0x02ADEE, BURSTS2 = 0x02B26E, BURSTS2B = 0x02B3C6, LIST_103840 = 0x02B176;
constexpr uint32_t LIST_104810 = 0x02B6AE, CLEAR = 0x02B0D4, RANDOM = 0x032F0C, LOOKUP = 0x02A220;
constexpr uint32_t PIECES[] = {0x02B4E2, 0x02B518, 0x02B56E, 0x02B5A8};
// The suffix is the byte offset of the routine in a table of longs, so direction 4 picks the
// second long, POS_4. The addresses themselves are not in that order.
constexpr uint32_t POS_0 = 0x02B772, POS_4 = 0x02B7C4, POS_8 = 0x02B79C, POS_12 = 0x02B7EC;
constexpr uint32_t DSP = 0x105000;   // the list the entries go to
// The camera is off zero on all three axes, so a position that skipped the camera step would not
// match.
constexpr uint16_t CAM_X = 0x1000, CAM_Y = 0x0040, CAM_Z = 0x2000;

// Slot s of a burst member: its RAM words and its paths in ROM.
uint32_t timer_of(uint32_t s) { return 0x104A00 + 2 * s; }
// Eight bytes are reserved per slot although x, y and z fill only six.
uint32_t pos_of(uint32_t s) { return 0x104A10 + 8 * s; }   // x, y, z
uint32_t ptrs_of(uint32_t s) { return 0x104B00 + 0x20 * s; }
uint32_t models_of(uint32_t s) { return 0x104C00 + 0x10 * s; }
// Eight paths of 150 frames take 8 x 2700 = 21600 bytes, which fits in the 0x6000 (24576) between
// slots.
uint32_t path_of(uint32_t s) { return 0x0C0000 + 0x6000 * s; }

// Frame f of path k: offsets (0x10 k + f, 0x20 + k, 0x30 + k), longs tagged by k and f.
uint32_t frame_long(uint32_t k, uint32_t f, uint32_t i) { return 0x0A000000u * (i + 1) | k << 8 | f; }
// A frame is 18 bytes: three offset words, then three longs. The middle word is signed because a
// negative height hides the piece.
void put_frame(uint32_t at, uint32_t k, uint32_t f, int16_t h) {
    hx_rom_w16(BOARD_MASTER, at, uint16_t(0x10 * k + f));
    hx_rom_w16(BOARD_MASTER, at + 2, uint16_t(h));
    hx_rom_w16(BOARD_MASTER, at + 4, uint16_t(0x30 + k));
    // For path 5, frame 0 the longs are 0x0A000500, 0x14000500 and 0x1E000500, so an entry shows
    // which path, frame and long its words came from.
    for (uint32_t i = 0; i < 3; i++) hx_rom_l(BOARD_MASTER, at + 6 + 4 * i, frame_long(k, f, i));
}

class Bursts : public ::testing::Test {
protected:
    // With 3 the first test loads models from word 3 of its list, 0x0303 on. SetUp does not put
    // this field back, so a changed value lasts through a repeated SetUp.
    uint16_t seed = 3;
    // The entries and stubs are registered after hx_fresh because the board starts over there.
    void SetUp() override {
        hx_fresh();
        ASSERT_TRUE(hx_register(qvm_rt, master_bursts_fns, master_bursts_fns_n));
        // The stub reads seed when it is called, so a test may change the seed after SetUp and
        // before its run.
        hx_stub(qvm_rt, RANDOM, [this] { set_w(0x100880, seed); });
        // The low word of D0 comes back unchanged under the tag 0xABCD, so an entry long of
        // 0xABCD0100 proves that 0x0100 went through the lookup.
        hx_stub(qvm_rt, LOOKUP, [] { qv_set_d(qvm_cpu, 0, 0xABCD0000u | qv_d<uint16_t>(qvm_cpu, 0)); });
        set_w(0x100B06, CAM_X);
        set_w(0x100B08, CAM_Y);
        set_w(0x100B0A, CAM_Z);
        set_l(LIST_PTR, DSP);
    }
    static hx_result run(uint32_t entry) { return hx_run_returning(qvm_rt, entry, SP); }
    // Slot records of 28 (or 32) bytes from `records`, paths of `frames` frames.
    static void slots(uint32_t records, uint32_t n, uint32_t size, uint32_t frames, uint32_t mode_words = 0) {
        // A record is seven longs, all pointers; the 32-byte form adds one to the slot's mode
        // word. Leaving mode_words at 0 omits that eighth long, which in 28-byte records would
        // land on the next record.
        for (uint32_t s = 0; s < n; s++) {
            uint32_t r = records + size * s;
            hx_rom_l(BOARD_MASTER, r, timer_of(s));
            hx_rom_l(BOARD_MASTER, r + 4, pos_of(s));
            hx_rom_l(BOARD_MASTER, r + 8, pos_of(s) + 2);
            hx_rom_l(BOARD_MASTER, r + 12, pos_of(s) + 4);
            hx_rom_l(BOARD_MASTER, r + 16, ptrs_of(s));
            hx_rom_l(BOARD_MASTER, r + 20, path_of(s));
            hx_rom_l(BOARD_MASTER, r + 24, models_of(s));
            if (mode_words) hx_rom_l(BOARD_MASTER, r + 28, mode_words + 2 * s);
            // Path k starts 18 x frames x k bytes in, 2700 apart for 150 frames and 1350 for 75.
            // Only frames 0 to 2 are filled, so a test must not check the contents of later ones.
            for (uint32_t k = 0; k < 8; k++)
                for (uint32_t f = 0; f < 3; f++) put_frame(path_of(s) + 18 * frames * k + 18 * f, k, f, int16_t(0x20 + k));
            set_w(pos_of(s), uint16_t(0x1100 + s));
            set_w(pos_of(s) + 2, uint16_t(0x0010 + s));
            set_w(pos_of(s) + 4, uint16_t(0x1F00 - s));
        }
    }
    static void model_list(uint32_t at) {
        for (uint32_t i = 0; i < 16; i++) hx_rom_w16(BOARD_MASTER, at + 2 * i, uint16_t(0x0300 + i));
    }
    // The 13 words of the entry of piece k of slot s on frame f.
    static std::vector<uint16_t> entry(uint32_t s, uint32_t k, uint32_t f, uint16_t model, uint16_t last) {
        // Slot 1 gives x = 2 (0x1101 - 0x1000) = 0x202 and y = 0x11 + 0x40 = 0x51. Only x and z
        // are doubled.
        uint16_t x = uint16_t(2 * (w(pos_of(s)) - CAM_X)), y = uint16_t(w(pos_of(s) + 2) + CAM_Y);
        // Z runs the other way, hence the negative factor: slot 1 gives -2 (0x1EFF - 0x2000) =
        // 0x202.
        uint16_t z = uint16_t(-2 * (w(pos_of(s) + 4) - CAM_Z));
        std::vector<uint16_t> v = {1, model, 0, uint16_t(0x10 * k + f + x), uint16_t(0x20 + k + y), uint16_t(0x30 + k + z)};
        // Longs lie in memory high word first, so each is split in that order.
        for (uint32_t i = 0; i < 3; i++) {
            v.push_back(uint16_t(frame_long(k, f, i) >> 16));
            v.push_back(uint16_t(frame_long(k, f, i)));
        }
        v.push_back(last);
        return v;
    }
};

TEST_F(Bursts, AStartLoadsThePathsAndModelsAndDrawsTheFirstFrameFromPieceSevenDown) {
    slots(0x02AEFC, 4, 28, 150);
    // The word 2 selects the third long of the table at 0x02AF6C, hence the + 8 below.
    set_w(0x10380A, 2);
    hx_rom_l(BOARD_MASTER, 0x02AF6C + 8, 0x0D0000);
    model_list(0x0D0000);
    // 150 is the lowest ordinary count that starts a slot; the other three stay at 0 and are idle.
    set_w(timer_of(1), 150);
    hx_result r = run(BURSTS4);
    EXPECT_EQ(hx_calls.size(), 1u) << "one random draw";
    EXPECT_EQ(w(timer_of(1)), 149);
    for (uint32_t k = 0; k < 8; k++) {
        EXPECT_EQ(w(models_of(1) + 2 * k), 0x0303 + k) << k;
        // The pointers already stand one frame (18 bytes) on, because the starting call also draws
        // frame 0.
        EXPECT_EQ(l(ptrs_of(1) + 4 * k), path_of(1) + 2700 * k + 18) << k;
    }
    for (uint32_t i = 0; i < 8; i++) {
        uint32_t k = 7 - i;
        EXPECT_EQ(words(DSP + 26 * i, 13), entry(1, k, 0, uint16_t(0x0303 + k), 2)) << k;
    }
    // The pointer is left on the end word rather than after it, so the next list written replaces
    // the marker.
    EXPECT_EQ(w(DSP + 26 * 8), 0xFFFF);
    EXPECT_EQ(l(LIST_PTR), DSP + 26 * 8);
    // The next call plays frame 1 without a draw.
    hx_calls.clear();
    run(BURSTS4);
    EXPECT_TRUE(hx_calls.empty());
    // Frame 1 of piece 7 lands where the end word stood. Its model is still 0x0303 + 7 = 0x030A,
    // as no new draw was made.
    EXPECT_EQ(words(DSP + 26 * 8, 13), entry(1, 7, 1, 0x030A, 2));
    EXPECT_EQ(w(timer_of(1)), 148);
    (void)r;
}

struct threshold_case {
    uint16_t timer;
    bool restart;
};
// The difference wraps at 16 bits: 0x8095 - 150 = 0x7FFF has bit 15 clear and restarts, while
// 0x8096 - 150 = 0x8000 does not. A plain signed compare would fail on 0x8000, which must restart.
const threshold_case thresholds150[] = {{149, false}, {150, true}, {200, true}, {0x8000, true},
                                        {0x8095, true}, {0x8096, false}, {0xFFFF, false}, {1, false}};
// The same edge for 75: 0x804A - 75 = 0x7FFF restarts, 0x804B - 75 = 0x8000 does not.
const threshold_case thresholds75[] = {{74, false}, {75, true}, {76, true}, {0x804A, true}, {0x804B, false}};

TEST_F(Bursts, ARestartIsDecidedByBit15OfTimerMinusTheThreshold) {
    for (const threshold_case& k : thresholds150) {
        for (uint32_t entry : {BURSTS4, BURSTS2}) {
            SetUp();
            bool four = entry == BURSTS4;
            slots(four ? 0x02AEFC : 0x02B36E, four ? 4 : 2, 28, 150);
            model_list(0x02B3A6);
            // BURSTS4 reaches its model list through this table, while BURSTS2 reads the list at
            // 0x02B3A6 itself; both get the same words.
            hx_rom_l(BOARD_MASTER, 0x02AF6C, 0x02B3A6);
            // Pointers two frames on: a restart puts them back to frame 0 (then 1).
            for (uint32_t kk = 0; kk < 8; kk++) set_l(ptrs_of(1) + 4 * kk, path_of(1) + 2700 * kk + 36);
            set_w(timer_of(1), k.timer);
            run(entry);
            SCOPED_TRACE(testing::Message() << std::hex << k.timer << (four ? " 4" : " 2"));
            EXPECT_EQ(hx_calls.size(), k.restart ? 1u : 0u);
            // The countdown happens with or without a restart, and 0x8000 simply becomes 0x7FFF.
            EXPECT_EQ(w(timer_of(1)), uint16_t(k.timer - 1));
            // Without a restart the pointer goes from 36 to 54; with one it returns to 0 and then
            // steps to 18.
            EXPECT_EQ(l(ptrs_of(1)), path_of(1) + (k.restart ? 18 : 54));
        }
    }
    for (const threshold_case& k : thresholds75) {
        SetUp();
        slots(0x02B60E, 2, 32, 75, 0x104A40);
        model_list(0x02B68E);
        // This member takes its output routine from the table, so the four longs must be in ROM
        // before it runs.
        for (uint32_t m = 0; m < 4; m++) hx_rom_l(BOARD_MASTER, 0x02B5FE + 4 * m, PIECES[m]);
        set_w(timer_of(1), k.timer);
        run(BURSTS2B);
        EXPECT_EQ(hx_calls.size(), k.restart ? 1u : 0u) << std::hex << k.timer;
        EXPECT_EQ(w(timer_of(1)), uint16_t(k.timer - 1));
    }
}

TEST_F(Bursts, IdleSlotsWriteNothingAndHiddenFramesAdvanceWithoutAnEntry) {
    slots(0x02B36E, 2, 28, 150);
    model_list(0x02B3A6);
    hx_writes.clear();
    run(BURSTS2);
    // A timer of 0 means idle. With both slots idle the list is not even closed.
    EXPECT_TRUE(written().empty()) << "no end word, no pointer";
    EXPECT_EQ(l(LIST_PTR), DSP);
    // Piece 2 of slot 0 hides its first frame; all of slot 1 are hidden.
    put_frame(path_of(0) + 2700 * 2, 2, 0, -1);
    // A strongly negative height for all eight pieces leaves slot 1 active but with nothing to
    // draw.
    for (uint32_t k = 0; k < 8; k++) put_frame(path_of(1) + 2700 * k, k, 0, -0x7000);
    set_w(timer_of(0), 150);
    set_w(timer_of(1), 150);
    run(BURSTS2);
    // Piece 2 was not drawn, yet its pointer moved on, which keeps the pieces of a slot on the
    // same frame.
    EXPECT_EQ(l(ptrs_of(0) + 8), path_of(0) + 2700 * 2 + 18);
    // Pieces 7 to 3 take entries 0 to 4 and piece 2 is skipped, so entry 5 belongs to piece 1.
    EXPECT_EQ(w(DSP + 26 * 5 + 6), 0x10 * 1 + uint16_t(2 * (w(pos_of(0)) - CAM_X))) << "piece 1 follows piece 3";
    EXPECT_EQ(w(DSP + 26 * 7), 0xFFFF) << "slot 0's seven entries, then its end word";
    EXPECT_EQ(l(ptrs_of(1) + 28), path_of(1) + 2700 * 7 + 18);
    EXPECT_EQ(l(LIST_PTR), DSP + 26 * 7) << "slot 1 writes its end word at the same place";
}

TEST_F(Bursts, TheTwoRecordMemberPicksItsRecordAndOutputRoutineByTheModeWord) {
    slots(0x02B60E, 2, 32, 75, 0x104A40);
    slots(0x02B64E, 2, 32, 75, 0x104A40);   // the second pair names the same words
    model_list(0x02B68E);
    for (uint32_t m = 0; m < 4; m++) hx_rom_l(BOARD_MASTER, 0x02B5FE + 4 * m, PIECES[m]);
    // The first pass (record 0x02B60E, mode 1) draws through member 1; the second
    // (record 0x02B62E, mode 6) takes the record 0x02B66E, whose paths lie elsewhere,
    // and draws through member 2.
    hx_rom_l(BOARD_MASTER, 0x02B66E + 20, 0x0E0000);
    // Only the path long of the record at 0x02B66E was changed, so a pointer into 0x0E0000 proves
    // which record was read.
    for (uint32_t k = 0; k < 8; k++) put_frame(0x0E0000 + 1350 * k, k, 0, int16_t(0x20 + k));
    set_w(0x104A40, 1);
    // Mode 6 is 4 or more, so the record 0x40 bytes further on is used, and 6 & 3 = 2 picks the
    // output routine.
    set_w(0x104A42, 6);
    set_w(timer_of(0), 75);
    set_w(timer_of(1), 75);
    run(BURSTS2B);
    EXPECT_EQ(l(ptrs_of(1) + 4), 0x0E0000u + 1350 + 18) << "the record of mode 4 and more";
    EXPECT_EQ(l(ptrs_of(0) + 4), path_of(0) + 1350 + 18);
    // Piece 7 first, through member 1: X = X0 + w2, Z = Z0 - w0; final word 0.
    int16_t x0 = int16_t(2 * (w(pos_of(0)) - CAM_X)), z0 = int16_t(-2 * (w(pos_of(0) + 4) - CAM_Z));
    EXPECT_EQ(w(0x10D25C), uint16_t(2 * (w(pos_of(1)) - CAM_X))) << "the last slot's centre is left";
    // 0x30 + 7 is the third offset word of piece 7, added to x here because this routine swaps the
    // two horizontal offsets.
    EXPECT_EQ(w(DSP + 6), uint16_t(x0 + 0x30 + 7));
    EXPECT_EQ(w(DSP + 8), uint16_t(0x20 + 7 + w(pos_of(0) + 2) + CAM_Y));
    EXPECT_EQ(w(DSP + 10), uint16_t(z0 - 0x70));
    EXPECT_EQ(w(DSP + 24), 0);
    EXPECT_EQ(w(DSP + 26 * 16), 0xFFFF) << "the second slot writes over the first end word";
    // Member 2 (mode 6 & 3): X = X1 - w0, Z = Z1 - w2.
    int16_t x1 = int16_t(2 * (w(pos_of(1)) - CAM_X)), z1 = int16_t(-2 * (w(pos_of(1) + 4) - CAM_Z));
    EXPECT_EQ(w(DSP + 26 * 8 + 6), uint16_t(x1 - 0x70));
    EXPECT_EQ(w(DSP + 26 * 8 + 10), uint16_t(z1 - 0x37));
    EXPECT_EQ(l(LIST_PTR), DSP + 26 * 16);
}

struct piece_case {
    uint32_t entry;
    int16_t x, z;
};
// Centre (100, 200) with offsets 5 and 7 gives (100 + 5, 200 + 7), then (100 + 7, 200 - 5), (100 -
// 5, 200 - 7) and (100 - 7, 200 + 5).
const piece_case burst_pieces[] = {{PIECES[0], 105, 207}, {PIECES[1], 107, 195}, {PIECES[2], 95, 193}, {PIECES[3], 93, 205}};

TEST_F(Bursts, TheBurstPiecesTurnTheOffsetByQuarterTurns) {
    for (const piece_case& k : burst_pieces) {
        SetUp();
        // These three words are the slot centre that the burst member normally leaves for the
        // output routine; here the test supplies them, along with A2 for output, A6 for the frame
        // and D4 for the model.
        set_w(0x10D25C, 100);
        set_w(0x10D25E, 50);
        set_w(0x10D260, 200);
        const uint16_t frame[] = {5, 3, 7, 0x1111, 0x2222, 0x3333, 0x4444, 0x5555, 0x6666};
        for (uint32_t i = 0; i < 9; i++) set_w(0x104D00 + 2 * i, frame[i]);
        qv_set_a(qvm_cpu, 2, DSP);
        qv_set_a(qvm_cpu, 6, 0x104D00u);
        qv_set_d(qvm_cpu, 4, 0x0077u);
        hx_writes.clear();
        run(k.entry);
        EXPECT_EQ(words(DSP, 13), (std::vector<uint16_t>{1, 0x77, 0, uint16_t(k.x), 53, uint16_t(k.z), 0x1111, 0x2222,
                                                          0x3333, 0x4444, 0x5555, 0x6666, 0}))
            << std::hex << k.entry;
        // Both pointers must come back advanced, by one 26-byte entry and one 18-byte frame, since
        // the caller's loop goes on from them.
        EXPECT_EQ(qv_a(qvm_cpu, 2), DSP + 26);
        EXPECT_EQ(qv_a(qvm_cpu, 6), 0x104D00u + 18);
        // The two routines that swap the offsets also leave their results in work words; the other
        // two leave those words at 0.
        bool work = k.entry == PIECES[1] || k.entry == PIECES[3];
        EXPECT_EQ(w(0x10D262), work ? uint16_t(k.x) : 0);
        EXPECT_EQ(w(0x10D266), work ? uint16_t(k.z) : 0);
        EXPECT_EQ(hx_writes_at(DSP + 26).size(), 0u) << "no end word";
    }
}

// With position (100, 200), D4 = 5, D2 = 7 and the camera at 0, POS_0 gives 2 (100 + 5) = 210 and
// -2 (200 - 7) = -386. POS_4 gives 2 (100 + 7) and -2 (200 + 5); POS_12 differs from it only in
// subtracting D2 from x.
const piece_case pos_pieces[] = {{POS_0, 210, -386}, {POS_4, 214, -410}, {POS_8, 210, -414}, {POS_12, 186, -410}};

TEST_F(Bursts, ThePositionPiecesPlaceTheOffsetsByDirection) {
    for (const piece_case& k : pos_pieces) {
        SetUp();
        set_w(0x100B06, 0);
        set_w(0x100B08, 0);
        set_w(0x100B0A, 0);
        set_w(0x104E04, 100);
        set_w(0x104E06, 200);
        // The routine reads x at A2 + 4 and z at A2 + 6, the layout of the 16-byte list records.
        qv_set_a(qvm_cpu, 2, 0x104E00u);
        qv_set_a(qvm_cpu, 3, DSP);
        qv_set_d(qvm_cpu, 4, 5u);
        qv_set_d(qvm_cpu, 2, 7u);
        qv_set_d(qvm_cpu, 3, 9u);
        run(k.entry);
        EXPECT_EQ(words(DSP, 3), (std::vector<uint16_t>{uint16_t(k.x), 9, uint16_t(k.z)})) << std::hex << k.entry;
        EXPECT_EQ(qv_a(qvm_cpu, 3), DSP + 6);
    }
    // The table words before the first member run on into it: D2.b ORed four times.
    SetUp();
    // Each long begins with the word 0x0002, which decodes as ori.b to D2 with the next word's low
    // byte: 0x72, 0xC4, 0x9C and 0xEC together give 0xFE.
    const uint32_t table[] = {POS_0, POS_4, POS_8, POS_12};
    for (uint32_t i = 0; i < 4; i++) hx_rom_l(BOARD_MASTER, 0x02B762 + 4 * i, table[i]);
    set_w(0x100B06, 0);
    set_w(0x100B08, 0);
    set_w(0x100B0A, 0);
    qv_set_a(qvm_cpu, 2, 0x104E00u);
    qv_set_a(qvm_cpu, 3, DSP);
    // The high byte 0x01 must survive the byte-sized ORs, which is what makes the sum 0x01FE.
    qv_set_d(qvm_cpu, 2, 0x0100u);
    hx_result r = run(0x02B762);
    EXPECT_EQ(r.insns, 4 + 13);
    EXPECT_EQ(w(DSP + 4), 0x03FC) << "D2 = 0x01FE after the four ORs: 2 (0 - (0 - 0x01FE))";
}

TEST_F(Bursts, TheEffectsTimedListStartsPathsAndHandsOutModelWordsInWriteOrder) {
    for (uint32_t i = 0; i < 8; i++) hx_rom_w16(BOARD_MASTER, 0x02B23E + 2 * i, uint16_t(0x0500 + i));
    for (uint32_t p = 0; p < 8; p++) {
        hx_rom_l(BOARD_MASTER, 0x02B24E + 4 * p, 0x0C0000 + 0x1000 * p);
        // Frames here lie 36 bytes apart, twice the 18 that are filled, to match the step of this
        // list.
        for (uint32_t f = 0; f < 3; f++) put_frame(0x0C0000 + 0x1000 * p + 36 * f, p, f, int16_t(0x20 + p));
    }
    hx_writes.clear();
    run(LIST_103840);
    EXPECT_EQ(written(), (std::set<uint32_t>{DSP, LIST_PTR})) << "all idle: the end word and the pointer";
    EXPECT_EQ(w(DSP), 0xFFFF);
    // Record 1 starts (path 5 by the seed), record 2 runs on path 3, record 4's sum is negative.
    auto effect = [](uint32_t k, uint16_t x, uint16_t h, uint16_t z, uint16_t t) {
        // An effect record is 16 bytes, with x, height, z and timer in its first four words.
        set_w(0x103840 + 16 * k, x);
        set_w(0x103842 + 16 * k, h);
        set_w(0x103844 + 16 * k, z);
        set_w(0x103846 + 16 * k, t);
    };
    effect(1, 0x1100, 0x0010, 0x1F00, 76);
    effect(2, 0x1200, 0x0008, 0x1E00, 30);
    // Path pointers are kept apart from the records, one long each, so + 8 belongs to record 2. It
    // starts on frame 1.
    set_l(0x10D13C + 8, 0x0C0000 + 0x1000 * 3 + 36);
    // Path 5 has height 0x25 and 0x25 - 0x30 is negative, so the record starts and ends in the
    // same call.
    effect(4, 0x1300, uint16_t(-0x30), 0x1D00, 75);
    // The value acts as a byte offset into the table of longs: 0x14 / 4 = 5.
    seed = 0x0014;   // 0x14: path 5
    hx_calls.clear();
    run(LIST_103840);
    EXPECT_EQ(hx_calls.size(), 2u) << "records 1 and 4 start";
    EXPECT_EQ(l(0x10D13C + 4), 0x0C0000u + 0x5000 + 36);
    EXPECT_EQ(w(0x103846 + 16), 75);
    EXPECT_EQ(w(0x103846 + 64), 0) << "the negative sum ends it at once";
    EXPECT_EQ(l(0x10D13C + 16), 0x0C0000u + 0x5000 + 36) << "advanced all the same";
    // The height is the sum halved, 0x35 >> 1 = 0x1A, with no camera height added. X is 0x50 +
    // 0x200 and z is 0x35 + 0x200.
    EXPECT_EQ(words(DSP, 13),
              (std::vector<uint16_t>{1, 0x0500, 0, uint16_t(0x50 + 2 * (0x1100 - CAM_X)), (0x25 + 0x10) >> 1,
                                     uint16_t(0x35 - 2 * (0x1F00 - CAM_Z)), 0x0A00, 0x0500, 0x1400, 0x0500, 0x1E00,
                                     0x0500, 2}));
    EXPECT_EQ(w(DSP + 26 + 2), 0x0501) << "the second entry written gets the second word";
    EXPECT_EQ(w(DSP + 26 + 6), uint16_t(0x31 + 2 * (0x1200 - CAM_X))) << "frame 1 of path 3";
    EXPECT_EQ(w(DSP + 52), 0xFFFF);
    EXPECT_EQ(l(LIST_PTR), DSP + 52);
}

struct spin_case {
    int16_t h, rate, after;
    bool drawn;
};
// At height 0 the rate moves 128 towards zero and stops there: -300 becomes -172, 200 becomes 72,
// and 100 or -100 becomes 0. Any other height leaves it alone, and a negative one also hides the
// piece.
const spin_case spins[] = {{0, 100, 0, true},   {0, -300, -172, true}, {0, 200, 72, true},
                           {0, -100, 0, true},  {5, 100, 100, true},   {-1, 300, 300, false}};

TEST_F(Bursts, TheListPiecesSpinWithARateThatDecaysWhileTheirHeightIsZero) {
    const uint32_t table[] = {POS_0, POS_4, POS_8, POS_12};
    for (uint32_t i = 0; i < 4; i++) hx_rom_l(BOARD_MASTER, 0x02B762 + 4 * i, table[i]);
    hx_writes.clear();
    run(LIST_104810);
    // This list differs from the effects list, which writes its end word even when idle.
    EXPECT_TRUE(written().empty()) << "countdown 0: nothing, not even the end word";
    for (const spin_case& k : spins) {
        SetUp();
        for (uint32_t i = 0; i < 4; i++) hx_rom_l(BOARD_MASTER, 0x02B762 + 4 * i, table[i]);
        for (uint32_t i = 0; i < 10; i++) hx_rom_w16(BOARD_MASTER, 0x02B8EE + 2 * i, uint16_t(0x0600 + i));
        set_w(0x104800, 256);
        set_w(0x104802, 4);
        set_w(0x101A90, 4);
        // Record 5 carries the case; the others have height 1 and rate 0, so they are drawn and
        // keep their angle.
        for (uint32_t r = 0; r < 8; r++) {
            uint32_t rec = 0x104810 + 16 * r, path = 0x0C0000 + 0x100 * r;
            hx_rom_w16(BOARD_MASTER, path, 3);
            hx_rom_w16(BOARD_MASTER, path + 2, 4);
            hx_rom_w16(BOARD_MASTER, path + 4, r == 5 ? uint16_t(k.h) : 1);
            set_l(rec, path);
            set_w(rec + 4, 0x1000);
            set_w(rec + 6, 0x2000);
            set_w(rec + 10, r == 5 ? uint16_t(k.rate) : 0);
            set_w(rec + 12, 0x0100);
        }
        run(LIST_104810);
        SCOPED_TRACE(testing::Message() << k.h << " " << k.rate);
        EXPECT_EQ(w(0x104800), 255);
        EXPECT_EQ(int16_t(w(0x104810 + 16 * 5 + 10)), k.after);
        // The angle takes the rate after its decay: for -300 it is 0x0100 - 172 = 0x54. A hidden
        // piece keeps its old angle.
        EXPECT_EQ(w(0x104810 + 16 * 5 + 12), k.drawn ? uint16_t(0x0100 + k.after) : 0x0100);
        // A path frame here is three words, and the pointer moves 6 bytes even for a hidden piece.
        EXPECT_EQ(l(0x104810 + 16 * 5), 0x0C0000u + 0x500 + 6);
        const uint32_t entries = k.drawn ? 8 : 7;
        EXPECT_EQ(l(LIST_PTR), DSP + 26 * entries);
        EXPECT_EQ(w(DSP + 26 * entries), 0xFFFF);
        // Record 6 uses model word 6 whether record 5 was drawn or not.
        const uint32_t e6 = DSP + 26 * (k.drawn ? 6 : 5);
        // The entry moves up when record 5 is hidden but its model stays the same, so models go by
        // record, unlike the effects list where they go by entry written.
        EXPECT_EQ(words(e6, 3), (std::vector<uint16_t>{1, 0x0608, 0}));
        // Direction 4: x = 2 (x + b - camera x), y = h + camera y, z = 2 (camera z - (z + a)).
        EXPECT_EQ(words(e6 + 6, 3), (std::vector<uint16_t>{uint16_t(2 * (0x1000 + 4 - CAM_X)), uint16_t(1 + CAM_Y),
                                                            uint16_t(2 * (CAM_Z - (0x2000 + 3)))}));
        EXPECT_EQ(l(e6 + 12), 0xABCD0100u);
        EXPECT_EQ(l(e6 + 20), 0xABCD0100u);
        EXPECT_EQ(w(e6 + 24), 4);
    }
}

TEST_F(Bursts, TheEffectsClearWritesOnlyTheTwentySixTimers) {
    // The fill makes a stray store visible: 0x1039A0 is 26 records of 16 bytes past 0x103800.
    for (uint32_t a = 0x103800; a < 0x1039A0; a += 2) set_w(a, 0xAAAA);
    hx_writes.clear();
    hx_result r = run(CLEAR);
    EXPECT_EQ(r.insns, 28);
    std::vector<uint32_t> order;
    // The raw write log is used because the order matters, which the set from written() would
    // lose; the stack slots are filtered out by address.
    for (const hx_write_rec& x : hx_writes)
        if (x.addr < SP - 16) order.push_back(x.addr);
    // The first two are the timers of records 24 and 25: 0x103806 + 16 x 24 = 0x103986.
    std::vector<uint32_t> expected = {0x103986, 0x103996, 0x000006};
    for (uint32_t k : {0, 1, 2, 3, 18, 19, 20, 21}) expected.push_back(0x103806 + 16 * k);
    for (uint32_t k = 4; k <= 17; k++) expected.push_back(0x103806 + 16 * k);
    for (uint32_t k : {22, 23}) expected.push_back(0x103806 + 16 * k);
    EXPECT_EQ(order, expected);
    for (uint32_t a = 0x103800; a < 0x1039A0; a += 2) EXPECT_EQ(w(a), (a & 15) == 6 ? 0 : 0xAAAA) << std::hex << a;
    EXPECT_EQ(qvm_cpu.r[QV_Z], 1);
    EXPECT_EQ(qvm_cpu.r[QV_N], 0);
    // The table words before it run on into it: eight ORs of the long at A7 + 178.
    SetUp();
    for (uint32_t i = 0; i < 8; i++) {
        // The four words decode as one ori.l of 0x00B000B1 to the long at A7 + 0x00B2, which is
        // 178. Eight of them fill the 64 bytes up to CLEAR.
        const uint16_t ws[] = {0x00AF, 0x00B0, 0x00B1, 0x00B2};
        for (uint32_t j = 0; j < 4; j++) hx_rom_w16(BOARD_MASTER, 0x02B094 + 8 * i + 2 * j, ws[j]);
    }
    // The call has pushed a return address, so A7 is SP - 4 inside the routine. 0x01000002 ORed
    // with 0x00B000B1 is 0x01B000B3, and repeating it changes nothing.
    set_l(SP - 4 + 178, 0x01000002);
    set_w(0x103806, 9);
    r = run(0x02B094);
    EXPECT_EQ(r.insns, 8 + 28);
    EXPECT_EQ(l(SP - 4 + 178), 0x01B000B3u);
    EXPECT_EQ(w(0x103806), 0);
}

TEST_F(Bursts, TheCapWordsRunOnIntoTheFourSlotMemberAndThePieceTableFallsOff) {
    // Zero words decode as four-byte instructions: eight of them, then the member
    // with four idle slots (2 + 4 x 5 + 1 units).
    hx_result r = run(0x02ADCE);
    // Eight instructions of four bytes lead from 0x02ADCE exactly to BURSTS4 at 0x02ADEE.
    EXPECT_EQ(r.insns, 8 + 2 + 4 * 5 + 1);
    // From the piece table the words run to the end of the stretch and fall off
    // there, which leaves the driver's call without its return.
    r = hx_run(qvm_rt, 0x02B5FE, {.on_yield = {}, .sp = SP});
    EXPECT_FALSE(r.returned);
    EXPECT_EQ(r.fatal, 5);
}

}  // namespace

}  // namespace bursts_test
