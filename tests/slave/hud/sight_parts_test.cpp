// The sight parts: the target marker and its hint with the hint counter's
// bounds, the entry into the rotated part at angle 0x8000, the turn arrow's
// bearing window and slide, the frame sprites by the scenery and mode words,
// the arena emblem of the link word and the pointer's dot.
#include <set>
#include <vector>

#include "tests/slave/print_fixture.h"

namespace sight_parts_test {

namespace {

using namespace print_t;

constexpr uint32_t MARKER = 0x014402, PART = 0x0144E0, ROTATED_PART = 0x0144EC, ARROW = 0x01470C,
                   FRAME = 0x0147E0, EMBLEM = 0x01486C, POINTER_DOT = 0x0149F6;
constexpr uint32_t ARROW_X = 0x10EAB6, ARROW_Y = 0x10EAB8, ARROW_SHAPE = 0x10EABA, ARROW_WIDTH = 0x10EABC,
                   MARKER_SHAPE = 0x10EABE, ARROW_COUNT = 0x10EAC0, MARKER_WIDTH = 0x10EAC2,
                   MARKER_HEIGHT = 0x10EAC4, MARKER_ATTR = 0x10EAC8, MARKER_SIZE = 0x10EAD0, EMBLEM_WORD = 0x10EAEE;
constexpr uint32_t HINT_COUNT = 0x104600, HINT_SHOWN = 0x104602;
constexpr uint32_t BEARING = 0x901C12, SCENERY = 0x901D80, MODE_WORD = 0x901C2E, LINK_WORD = 0x900210;

void setup(const hx_addrs& real, const hx_addrs& extra = {}) {
    hx_fresh();
    ASSERT_TRUE(st::program(real, extra));
    list_at(2);
    set_w(SHAKE_X, 5);
    set_w(SHAKE_Y, 0xFFFD);
}

// addi.w #512,d0 / addi.w #264,d1 / cmpi.w #1080 and #1200,$104600: the
// marker at the point, its shape word counted; the hint 24 lower while the
// size word is 32 and the counter, read on the sign of the difference, is
// below 1200 (from 1080 on it becomes 1200 first).
TEST(SlaveSightParts, MarkerAndTheHintWhileItIsDue) {
    struct {
        uint16_t d0, d1, size, count;
        uint16_t x, y;
        bool hint;
        uint16_t count_after;
        int64_t insns;
    } cases[] = {
        {0, 0, 32, 0, 512, 264, true, 1, 43},
        {0, 0, 16, 0, 512, 264, false, 0, 22},
        {0xFE00, 0xFFF0, 32, 1079, 0, 248, true, 1080, 43},
        {3, 4, 32, 1080, 515, 268, false, 1200, 27},
        {3, 4, 32, 1200, 515, 268, false, 1200, 27},
        {3, 4, 32, 0x8438, 515, 268, false, 0x8438, 26},
        {3, 4, 32, 0xFFFF, 515, 268, true, 0, 43},
        {3, 4, 33, 5, 515, 268, false, 5, 22},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << k.d0 << " " << k.d1 << " " << k.size << " " << k.count);
        setup({MARKER});
        set_w(MARKER_SHAPE, 700);
        set_w(MARKER_WIDTH, 40);
        set_w(MARKER_HEIGHT, 0x8020);
        set_w(MARKER_ATTR, 63);
        set_w(MARKER_SIZE, k.size);
        set_w(HINT_COUNT, k.count);
        hx_fill_registers(qvs_cpu);
        qv_set_d<uint16_t>(qvs_cpu, 0, k.d0);
        qv_set_d<uint16_t>(qvs_cpu, 1, k.d1);
        hx_result r = run(MARKER);
        std::vector<entry> want = {ent(700, k.x, k.y, 40, 0x8020, 63)};
        if (k.hint) want.push_back(ent(982, k.x, uint16_t(k.y + 24), 48, 16, 63));
        expect_appended(2, want);
        EXPECT_EQ(w(MARKER_SHAPE), 701);
        EXPECT_EQ(w(HINT_COUNT), k.count_after);
        EXPECT_EQ(w(HINT_SHOWN), k.hint ? 0xFFFF : 0);
        EXPECT_EQ(r.insns, k.insns);
        EXPECT_EQ(qv_d<uint16_t>(qvs_cpu, 0), k.x);
        EXPECT_EQ(qv_d<uint16_t>(qvs_cpu, 1), uint16_t(k.hint ? k.y + 24 : k.y));
        EXPECT_EQ(qv_d<uint16_t>(qvs_cpu, 7), 0xFFFF);
        hx_expect_kept(qvs_cpu, 0x7C, 0x7E);
        std::set<uint32_t> want_written = plus(list_writes(2, uint32_t(want.size())), {ENTRY_PTR, LINK_PTR, MARKER_SHAPE});
        if (k.size == 32 && (k.hint || !((k.count - 1080) & 0x8000))) want_written.insert(HINT_COUNT);
        if (k.hint) want_written.insert(HINT_SHOWN);
        EXPECT_EQ(written(), want_written);
    }
}

// The hint over three calls from 1079: drawn (1080), then the counter jumps
// to 1200 and no hint follows.
TEST(SlaveSightParts, HintStopsAfterItsLastFrame) {
    setup({MARKER});
    set_w(MARKER_SIZE, 32);
    set_w(HINT_COUNT, 1079);
    std::vector<uint16_t> counts, entries;
    for (int call = 0; call < 3; call++) {
        list_at(0);
        set_w(HINT_SHOWN, 0);
        run(MARKER);
        counts.push_back(w(HINT_COUNT));
        entries.push_back(w(COUNT));
    }
    EXPECT_EQ(counts, (std::vector<uint16_t>{1080, 1200, 1200}));
    EXPECT_EQ(entries, (std::vector<uint16_t>{2, 1, 1}));
    EXPECT_EQ(w(HINT_SHOWN), 0);
}

// move.w #$C000,d0 / bra.w $144EC: the rotated part's second instruction
// gets 0xC000 in D0's low word (the upper word kept) with only the caller's
// return address on the stack.
TEST(SlaveSightParts, RotatedPartEnteredAtTheLeftOfItsCircle) {
    setup({PART}, {ROTATED_PART});
    qv_set_d(qvs_cpu, 0, 0x12345678u);
    hx_result r = run(PART);
    EXPECT_TRUE(hx_calls_match({{ROTATED_PART, {{HX_D0, 0x1234C000u}, {HX_A7, SP - 4}}}}));
    EXPECT_EQ(r.insns, 2 + 1);   // and the stub's rts
    EXPECT_EQ(w(COUNT), 2);
}

// move.w $901C12,d0 / neg.w d0 / cmpi.w #$6A00,d0 / mulu.w #8,d1: the arrow
// slides out by (counter / 4) x 8 on the side of the bearing while the
// bearing is less than 0x6A00 either way (0x8000 stays 0x8000 and draws
// nothing); the counter runs only with an arrow.
TEST(SlaveSightParts, TurnArrowSlidesOnTheSideOfTheBearing) {
    struct {
        uint16_t bearing, count, x;
        bool drawn;
        uint16_t want_x, count_after;
        int64_t insns;
    } cases[] = {
        {0x69FF, 0, 600, true, 600, 1, 28},   {0x69FF, 31, 600, true, 656, 0, 28},
        {0x9601, 31, 424, true, 368, 0, 28},  {0x1A00, 4, 600, true, 608, 5, 28},
        {0xE600, 11, 424, true, 408, 12, 28}, {0x0000, 12, 600, true, 624, 13, 28},
        {0x6A00, 5, 600, false, 600, 5, 5},   {0x9600, 5, 424, false, 424, 5, 6},
        {0x8000, 5, 424, false, 424, 5, 6},   {0x7FFF, 5, 600, false, 600, 5, 5},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << k.bearing << " " << k.count);
        setup({ARROW});
        st::set_w(BEARING, k.bearing);
        set_w(ARROW_COUNT, k.count);
        set_w(ARROW_X, k.x);
        set_w(ARROW_Y, 280);
        set_w(ARROW_SHAPE, 983);
        set_w(ARROW_WIDTH, k.bearing & 0x8000 ? 48 : 0x8030);
        hx_result r = run(ARROW);
        std::vector<entry> want;
        if (k.drawn) want.push_back(ent(983, k.want_x, 280, k.bearing & 0x8000 ? 48 : 0x8030, 64, 63));
        expect_appended(2, want);
        EXPECT_EQ(w(ARROW_X), k.want_x);
        EXPECT_EQ(w(ARROW_COUNT), k.count_after);
        EXPECT_EQ(r.insns, k.insns);
    }
}

// A full cycle with the x word set afresh each frame: 600, 600, 600, 600,
// 608 ... 656, then 600 again after counter 31.
TEST(SlaveSightParts, TurnArrowCycleOf32Frames) {
    setup({ARROW});
    st::set_w(BEARING, 0x2000);
    std::vector<uint16_t> xs;
    for (int f = 0; f < 33; f++) {
        list_at(0);
        set_w(ARROW_X, 600);
        run(ARROW);
        xs.push_back(entry_at(0).x);
    }
    for (int f = 0; f < 33; f++) EXPECT_EQ(xs[f], 600 + 8 * ((f % 32) / 4)) << f;
    EXPECT_EQ(w(ARROW_COUNT), 1);
}

// cmpi.w #24,$901D80 / tst.w $901C2E: two frame sprites from the ROM list
// below 24 (on the sign of the difference) with the mode word 0, else one;
// both at 512, 102 with the offsets.
TEST(SlaveSightParts, FrameSpritesByTheSceneryAndModeWords) {
    struct {
        uint16_t scenery, mode;
        int count;
        int64_t insns;
    } cases[] = {
        {23, 0, 2, 48}, {24, 0, 1, 29}, {23, 1, 1, 30}, {0xFFFF, 0, 2, 48}, {0x8017, 0, 1, 29}, {0x8018, 0x8000, 1, 30},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << k.scenery << " " << k.mode);
        setup({FRAME});
        rom_words(0x014868, {0x0391, 0x0392, 0x0393});
        st::set_w(SCENERY, k.scenery);
        st::set_w(MODE_WORD, k.mode);
        hx_result r = run(FRAME);
        std::vector<entry> want = {ent(0x391, 517, 99, 96, 128, 63), ent(0x392, 517, 99, 96, 128, 63)};
        want.resize(k.count);
        expect_appended(2, want);
        EXPECT_EQ(r.insns, k.insns);
    }
}

// add.w d0,d0 / move.w 0(a0,d0.w),$10EAEE: the emblem word of the link word
// (a signed word offset, unbounded) at 512, 102 with the offsets.
TEST(SlaveSightParts, EmblemOfTheLinkWord) {
    struct {
        uint16_t link;
        uint32_t word;
    } cases[] = {{2, 0x0148DE}, {0, 0x0148DA}, {7, 0x0148E8}, {0xFFFF, 0x0148D8}, {0x4000, 0x00C8DA}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.link);
        setup({EMBLEM});
        for (uint32_t a = 0x0148D8; a < 0x0148EA; a += 2) hx_rom_w16(BOARD_SLAVE, a, uint16_t(a));
        hx_rom_w16(BOARD_SLAVE, 0x00C8DA, 0x0C8D);
        st::set_w(LINK_WORD, k.link);
        hx_result r = run(EMBLEM);
        uint16_t shape = k.word == 0x00C8DA ? 0x0C8D : uint16_t(k.word);
        EXPECT_EQ(w(EMBLEM_WORD), shape);
        expect_appended(2, {ent(shape, 517, 99, 16, 16, 63)});
        EXPECT_EQ(r.insns, 24);
    }
}

// The pointer's dot from its five words, no offsets; only A0 changes.
TEST(SlaveSightParts, PointerDotFromItsWords) {
    setup({POINTER_DOT});
    set_w(0x10EADC, 0x0123);
    set_w(0x10EADE, 0x0FFF);
    set_w(0x10EAE0, 954);
    set_w(0x10EAE2, 6);
    set_w(0x10EAE4, 0x8006);
    hx_fill_registers(qvs_cpu);
    hx_result r = run(POINTER_DOT);
    expect_appended(2, {ent(954, 0x0123, 0x0FFF, 6, 0x8006, 63)});
    EXPECT_EQ(r.insns, 15);
    hx_expect_kept(qvs_cpu, 0xFF, 0x7E);
    EXPECT_EQ(written(), plus(list_writes(2, 1), {ENTRY_PTR, LINK_PTR}));
}

}  // namespace

}  // namespace sight_parts_test
