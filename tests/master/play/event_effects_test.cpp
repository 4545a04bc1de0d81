// The target record's event effects, the demo's hit effect and the palette
// write, with the arena-value routines and the display-list entry stubbed.
#include "tests/master/play/hits_fixture.h"

namespace event_effects_test {

namespace {

using namespace hf;

// Exercises three routines: EVENTS, which turns a target record's event word into an effect and a
// published point, EFFECT, whose two halves run by separate bits, and PALETTE, which clears shot
// words and writes colour memory. For EVENTS, setup() comes first, then target() fills the record,
// and the test changes single words before the run. Without an event the record's present triples
// are copied into its stored ones; with one, a stored triple is the source of the effect.
constexpr uint32_t EFFECT = 0x00A286, EVENTS = 0x0283E8, PALETTE = 0x02810A;
constexpr uint32_t O = 0x0400, CODE = 0x10CFD0, CAMERA = 0x100B02;
// Each is a pair of 16-byte effect records, free while word +6 is 0. Paths A and B use the first
// pair with timer 150, C and D the second with 75.
constexpr uint32_t FX_AB = 0x103920, FX_CD = 0x103940;

// Selects record O through 0x900216 and gives each triple its own leading digit: 1 and 2 for the
// stored ones, 3 and 4 for the present ones. A value found later therefore names its source.
void target(uint16_t events) {
    set_w(0x900216, O);
    set_w(rec(O, 46), events);
    // Stored triples (x, z, height) and the published ones they come from.
    const uint16_t stored[6] = {0x1001, 0x1002, 0x1003, 0x2001, 0x2002, 0x2003};
    for (int i = 0; i < 6; i++) set_w(rec(O, 96 + 2 * i), stored[i]);
    set_w(rec(O, 24), 0x3001);
    set_w(rec(O, 26), 0x3002);
    set_w(rec(O, 32), 0x3003);
    set_w(rec(O, 48), 0x4001);
    set_w(rec(O, 50), 0x4002);
    set_w(rec(O, 56), 0x4003);
}

struct path_case {
    uint16_t events;
    char path;       // 'A'-'E'
    uint16_t code;   // 0x10CFD0 afterwards (paths B-D)
};

TEST(EventEffects, TheFirstEventBitChoosesThePath) {
    // Tested in order: bit 0x40 (A), bit 0x80 (B), bits 0-2 (C), bits 3-5 (D), else E; the upper
    // byte does not count. Path C's code is the field minus 4, so 1 gives 0xFFFD. Path D's matches
    // (events - 0x20) shifted right by 3 without sign: 0x0008 - 0x20 is 0xFFE8, giving 0x1FFD,
    // while 0x0038 gives 3.
    const path_case cases[] = {
        {0x00C0, 'A', 0},      {0x0087, 'B', 0x0080}, {0x0001, 'C', 0xFFFD}, {0x003F, 'C', 0x0003},
        {0x0008, 'D', 0x1FFD}, {0x0038, 'D', 0x0003}, {0x0020, 'D', 0x0000}, {0xFF00, 'E', 0},
        {0x0000, 'E', 0},
    };
    for (const path_case& k : cases) {
        setup({EVENTS});
        target(k.events);
        set_w(CAMERA, 0x8000);   // quarter 2: equal to none of the codes here
        hx_run_returning(qvm_rt, EVENTS, SP);
        // Paths B and D take the second stored triple, A and C the first.
        bool second = k.path == 'B' || k.path == 'D';
        uint16_t base = second ? 0x2000 : 0x1000;
        if (k.path == 'E') {
            EXPECT_EQ(w(rec(O, 96)), 0x3001) << std::hex << k.events;
            EXPECT_EQ(w(rec(O, 98)), 0x3002);
            EXPECT_EQ(w(rec(O, 100)), 0x3003);
            EXPECT_EQ(w(rec(O, 102)), 0x4001);
            EXPECT_EQ(w(rec(O, 104)), 0x4002);
            EXPECT_EQ(w(rec(O, 106)), 0x4003);
            EXPECT_TRUE(writes(0x900E26).empty());
            continue;
        }
        EXPECT_EQ(w(rec(O, 96)), 0x1001) << "the stored triples are kept";
        EXPECT_EQ(w(0x900E20), base + 1) << k.path << std::hex << k.events;
        EXPECT_EQ(w(0x900E24), base + 2);
        EXPECT_EQ(w(0x900E22), base + 3);
        EXPECT_EQ(w(0x900E26), 32);
        // Checked in the log, since a 0 in memory would not prove that it was written.
        EXPECT_EQ(writes(0x900E28), std::vector<uint32_t>{0});
        // Compares letters, so the paths must keep their alphabetical order.
        uint32_t fx = k.path <= 'B' ? FX_AB : FX_CD;
        EXPECT_EQ(w(fx + 0), base + 1);
        EXPECT_EQ(w(fx + 4), base + 2);
        EXPECT_EQ(w(fx + 2), base + 3);
        EXPECT_EQ(w(fx + 6), k.path <= 'B' ? 150 : 75);
        if (k.path != 'A') {
            EXPECT_EQ(w(CODE), k.code);
        }
        if (k.path >= 'C') {
            EXPECT_EQ(w(fx + 8), k.code);
        }
        // Only path C sets 0x906D30 and copies its code to 0x906D42.
        EXPECT_EQ(w(0x906D30), k.path == 'C' ? 1 : 0);
        EXPECT_EQ(w(0x906D42), k.path == 'C' ? k.code : 0);
    }
}

TEST(EventEffects, AnEventOfTheCamerasQuarterTurnIsNotPublished) {
    // Path C with v = 5 (code 1) and path D with field 5 (code 1); codes
    // below 0 (path C) and 0x1FFD-0x1FFF (path D) never match.
    struct q_case {
        uint16_t events, camera;
        bool published;
    };
    // The quarter is the camera angle rounded to the nearest 0x4000: 0x2000 to 0x5FFF is 1, while
    // 0x1FFF is 0 and 0x6000 is 2. 0xE000 wraps round to 0, which matches code 0 of event 4, so
    // that one is held back.
    const q_case cases[] = {
        {0x0005, 0x4000, false}, {0x0005, 0x2000, false}, {0x0005, 0x5FFF, false}, {0x0005, 0x1FFF, true},
        {0x0005, 0x6000, true},  {0x0028, 0x4000, false}, {0x0028, 0xA000, true},  {0x0004, 0xE000, false},
        {0x0003, 0xFFFF, true},  {0x0018, 0xE000, true},
    };
    for (const q_case& k : cases) {
        setup({EVENTS});
        target(k.events);
        set_w(CAMERA, k.camera);
        hx_run_returning(qvm_rt, EVENTS, SP);
        // One write to 0x900E26 stands for a publication.
        EXPECT_EQ(writes(0x900E26).size(), k.published ? 1u : 0u) << std::hex << k.events << " " << k.camera;
        EXPECT_EQ(w(FX_CD + 6), 75) << "the effect record is made either way";
    }
}

TEST(EventEffects, BusyEffectRecordsStopOnlyTheCodedEvents) {
    for (uint16_t events : {0x0040, 0x0080, 0x0002, 0x0010}) {
        setup({EVENTS});
        target(events);
        for (uint32_t r : {FX_AB, FX_AB + 16, FX_CD, FX_CD + 16}) set_w(r + 6, 9);
        hx_run_returning(qvm_rt, EVENTS, SP);
        // The values below 0x40 are those of paths C and D, which publish nothing when their pair
        // is full. Paths A and B publish all the same.
        bool coded = events < 0x40;
        EXPECT_EQ(writes(0x900E26).size(), coded ? 0u : 1u) << std::hex << events;
        for (uint32_t r : {FX_AB, FX_AB + 16, FX_CD, FX_CD + 16}) EXPECT_EQ(w(r + 6), 9);
    }
    // One free record: the second one is taken.
    setup({EVENTS});
    target(0x0040);
    set_w(FX_AB + 6, 9);
    hx_run_returning(qvm_rt, EVENTS, SP);
    EXPECT_EQ(w(FX_AB + 16 + 6), 150);
    EXPECT_EQ(w(FX_AB + 16), 0x1001);
}

TEST(EventEffects, NoEventStoresOnlyThePresentTriples) {
    setup({EVENTS});
    target(0);
    // An x of 0 marks the first present triple as absent, so the stored 0x1001 stays while the
    // second triple is still copied.
    set_w(rec(O, 24), 0);
    hx_run_returning(qvm_rt, EVENTS, SP);
    EXPECT_EQ(w(rec(O, 96)), 0x1001);
    EXPECT_EQ(w(rec(O, 98)), 0x1002);
    EXPECT_EQ(w(rec(O, 102)), 0x4001);
    EXPECT_EQ(w(rec(O, 106)), 0x4003);
    // A2 and D4 must still address the record when the routine returns.
    EXPECT_EQ(qv_a(qvm_cpu, 2), REC);
    EXPECT_EQ(qv_d<uint16_t>(qvm_cpu, 4), O);
}

TEST(EventEffects, DemoHitEffectRunsEachHalfByItsBit) {
    for (uint16_t bits : {0, 1, 2, 3}) {
        setup({EFFECT});
        set_w(0x10C3F6, bits);
        // This value is expected back in 0x901AF0 when the first half runs.
        set_w(0x900A10, 0x1000);
        hx_run_returning(qvm_rt, EFFECT, SP);
        std::vector<hx_call_want> want;
        if (bits & 1) want.push_back({ARENA_A});
        // The second half makes two calls, in this order, after any call of the first half.
        if (bits & 2) want.push_back({ARENA_B}), want.push_back({FIXED_B3});
        EXPECT_TRUE(hx_calls_match(want)) << bits;
        // These words belong to the first half. With bit 0 clear they must read 0, even when the
        // second half has run.
        for (auto [a, v] : std::initializer_list<std::pair<uint32_t, uint16_t>>{
                 {0x1009DC, 8}, {0x1009DE, 120}, {0x902700, 30}, {0x901AF0, 0x1000}, {0x902706, 46}, {0x902708, 46}, {0x102080, 1}})
            EXPECT_EQ(w(a), bits & 1 ? v : 0) << std::hex << a;
        EXPECT_EQ(w(0x102018), bits & 2 ? 1 : 0);
        EXPECT_EQ(qv_d<uint16_t>(qvm_cpu, 0), bits & 2);
    }
}

TEST(EventEffects, PaletteWriteClearsTheOwnShotsAndWritesTheLowBytesOfTheSecondPlane) {
    setup({PALETTE});
    // Covers eight records of 32 bytes; the pattern shows that only words +0 and +6 of each are
    // cleared.
    for (uint32_t a = 0x103A00; a < 0x103B00; a += 2) set_w(a, 0x1111);
    // The 0x74 addresses take the whole word 0x00FF. At the 0x75 addresses only the low byte is
    // cleared, so 0xAB12 becomes 0xAB00.
    hx_poke(BOARD_MASTER, 0x7403E4, 2, 0x1234);
    hx_poke(BOARD_MASTER, 0x7503E4, 2, 0xAB12);
    hx_poke(BOARD_MASTER, 0x7423E4, 2, 0x5678);
    hx_poke(BOARD_MASTER, 0x7523E4, 2, 0xCD34);
    hx_run_returning(qvm_rt, PALETTE, SP);
    for (uint32_t r = 0x103A00; r < 0x103B00; r += 32) {
        EXPECT_EQ(w(r + 0), 0);
        EXPECT_EQ(w(r + 6), 0);
        EXPECT_EQ(w(r + 2), 0x1111);
    }
    EXPECT_EQ(hx_peek(BOARD_MASTER, 0x7403E4, 2), 0x00FFu);
    EXPECT_EQ(hx_peek(BOARD_MASTER, 0x7503E4, 2), 0xAB00u) << "the high byte is left";
    EXPECT_EQ(hx_peek(BOARD_MASTER, 0x7423E4, 2), 0x00FFu);
    EXPECT_EQ(hx_peek(BOARD_MASTER, 0x7523E4, 2), 0xCD00u);
    EXPECT_EQ(qv_a(qvm_cpu, 4), 0x103A00u);
    // State after the loop over the shots: D5 has gone 8 * 32 bytes on, and D7 is the 0xFFFF that
    // a DBRA count ends with.
    EXPECT_EQ(qv_d<uint16_t>(qvm_cpu, 5), 0x100);
    EXPECT_EQ(qv_d<uint16_t>(qvm_cpu, 7), 0xFFFF);
}

}  // namespace

}  // namespace event_effects_test
