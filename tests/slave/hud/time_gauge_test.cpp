// The play time: held, counted down every 61 frames in decimal, and the
// gauge from the limit and the count table, with its blinking end piece; the
// limit routines' record choice.
#include <vector>

#include "tests/slave/sprite_put_fixture.h"

namespace time_gauge_test {

namespace {

using namespace sprite_put_t;

constexpr uint32_t LIMIT_902014 = 0x01398A, LIMIT_902010 = 0x0139D2, COUNTDOWN = 0x013ACA, GAUGE = 0x013B4C,
                   SEGMENTS = 0x013B98, SPRITE = 0x013C6E;
constexpr uint32_t TIME = 0x901900, HOLD = 0x901902, TICK = 0x104000, FRAME_COUNT = 0x100006;
constexpr uint32_t LIMIT = 0x10EA98, COUNTS = 0x10EA9A, START = 0x10EA9E;
constexpr uint32_t COUNT_TABLE = 0x030000;

// move.w #60,$104000 / subq.w #1,$104000: with the hold word set the time
// stays and the tick is 60 whatever it was; released, the time drops on the
// 61st frame and every 61 frames after; the gauge runs every frame.
TEST(SlaveTimeGauge, HoldKeepsTheTimeAndItDropsEvery61Frames) {
    program({COUNTDOWN});
    set_w(TIME, 0x0090);
    set_w(TICK, 7);
    set_w(HOLD, 0xFFFF);
    for (int f = 0; f < 5; f++) {
        run(COUNTDOWN);
        EXPECT_EQ(w(TIME), 0x0090);
        EXPECT_EQ(w(TICK), 60);
        EXPECT_EQ(w(START), 0x0090);
    }
    set_w(HOLD, 0);
    std::vector<int> drops;
    uint16_t last = 0x0090;
    for (int f = 1; f <= 200; f++) {
        run(COUNTDOWN);
        if (w(TIME) != last) drops.push_back(f);
        EXPECT_EQ(w(START), last) << "frame " << f;   // the time as the frame began
        last = w(TIME);
    }
    EXPECT_EQ(drops, (std::vector<int>{61, 122, 183}));
    EXPECT_EQ(w(TIME), 0x0087);
    EXPECT_EQ(hx_calls_to(GAUGE), 205);
}

// move #0,sr then sbcd -(a0),-(a1) twice: the decimal borrow carried from
// the low byte into the high one through X, dropped out of the top digit;
// the mask and the supervisor bit left 0.
TEST(SlaveTimeGauge, DecimalDecrementBorrowsAcrossBytesAndWraps) {
    struct {
        uint16_t from, to;
        bool borrow_out;
    } cases[] = {{0x0100, 0x0099, false}, {0x0000, 0x9999, true}, {0x0090, 0x0089, false},
                 {0x1000, 0x0999, false}, {0x0001, 0x0000, false}, {0x2310, 0x2309, false}};
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << std::hex << k.from);
        program({COUNTDOWN});
        set_w(TIME, k.from);
        set_w(TICK, 0);
        qvs_cpu.r[QV_X] = 1;   // a stale X would take one more off
        hx_result r = run(COUNTDOWN);
        EXPECT_EQ(w(TIME), k.to);
        EXPECT_EQ(w(0x10EA94), k.to);
        EXPECT_EQ(w(0x10EA96), 1);
        EXPECT_EQ(w(TICK), 60);
        EXPECT_EQ(r.insns, 1 + 2 + 2 + 12 + 1);   // the gauge a stub
        // the high byte's borrow in X as the gauge sees it (the store clears C)
        EXPECT_TRUE(hx_calls_match({{GAUGE, {{HX_CCR, k.borrow_out ? 0x10u : 0x00u, 0x10}}}}));
        EXPECT_EQ(qvs_cpu.r[QV_S], 0);
        EXPECT_EQ(qvs_cpu.r[QV_MASK], 0);
    }
}

// The gauge: the table words for the time's low three digits.
void count_table(std::initializer_list<std::pair<uint16_t, int16_t>> entries) {
    for (const auto& [v, n] : entries) hx_rom_w16(BOARD_SLAVE, COUNT_TABLE + 2 * v, uint16_t(n));
}
void gauge_program() {
    program({GAUGE, SEGMENTS, SPRITE});
    set_w(LIMIT, 0x0100);
    set_l(COUNTS, COUNT_TABLE);
    count_table({{99, 3}, {5, 0}, {7, -1}, {0, 1}, {123, 2}, {165, 4}});
}
std::vector<entry> pieces(int n, bool blink, int16_t dx = 0, int16_t dy = 0) {
    std::vector<entry> v;
    auto at = [&](uint16_t s, int x, int y) { return ent(s, uint16_t(x + dx), uint16_t(y + dy), 16, 16, 63); };
    if (n < 0) return v;
    if (n == 0) return {at(953, 720, 440), blink ? at(955, 720, 441) : at(953, 720, 440)};
    for (int i = 0; i < n; i++) v.push_back(at(953, 720 - 16 * i, 440));
    v.push_back(at(blink ? 955 : 953, 720 - 16 * n, 440));
    return v;
}

// cmp.w $10EA98,d0 then bmi.w, the index from the three low digits, tst.w d0
// with bpl.w and bne.w: -1, 0, 3 give none, two, four entries; the limit and
// above six segments; bit 15 of the difference alone decides (0x9000 is
// "below" 0x0100 and reads entry 0, 0x8123 entry 123); raw digits index as
// they are (0x00FF reads entry 165); the end piece 955 on frames with bit 3.
TEST(SlaveTimeGauge, SegmentsFromLimitAndTableWithBlinkingEnd) {
    struct {
        uint16_t time;
        int n;
    } cases[] = {{0x0099, 3}, {0x0005, 0}, {0x0007, -1}, {0x0100, 6}, {0x0450, 6},
                 {0x9000, 1}, {0x8123, 2}, {0x00FF, 4}};
    for (uint16_t frame : {0x0000, 0x0008, 0x00F7, 0x1238}) {
        for (const auto& k : cases) {
            SCOPED_TRACE(testing::Message() << std::hex << k.time << " frame " << frame);
            gauge_program();
            set_w(TIME, k.time);
            set_w(FRAME_COUNT, frame);
            run(GAUGE);
            expect_appended(0, pieces(k.n, frame & 8));
        }
    }
}

// The shake offsets move every piece; D0 is kept by the sprite routine, so
// the loop runs n times; the count of 5 pieces' units.
TEST(SlaveTimeGauge, ShakeOffsetsMoveEveryPiece) {
    gauge_program();
    set_w(TIME, 0x0099);
    set_w(SHAKE_X, uint16_t(-7));
    set_w(SHAKE_Y, 12);
    set_w(FRAME_COUNT, 8);
    hx_result r = run(GAUGE);
    expect_appended(0, pieces(3, true, -7, 12));
    // gauge 3 + 14 + 2, segments 3 + 5 + 1 + 3 x 3 + 2 + 3 + 2, 4 sprites of 19
    EXPECT_EQ(r.insns, 19 + 25 + 4 * 19);
}

// movea.l 0(a0,d0.w),a0 twice: the record number word through the first
// table, the record array through the second, by the mode word's low two
// bits; the limit from record + 2 and the table address from record + 4.
// (The tables of the first routine hold two longs each: its modes 2 and 3
// read the next table's longs as theirs.)
TEST(SlaveTimeGauge, LimitRoutinesLoadTheChosenRecord) {
    struct routine {
        uint32_t entry, mode, numbers, records, longs;
        std::vector<uint16_t> modes;
    } routines[] = {{LIMIT_902014, 0x902014, 0x0139CA, 0x0139C2, 2, {0, 1, 4, 0xFFFD}},
                    {LIMIT_902010, 0x902010, 0x013A1A, 0x013A0A, 4, {0, 1, 2, 3, 6, 0xFFFD}}};
    for (const routine& p : routines) {
        for (uint16_t mode : p.modes) {
            SCOPED_TRACE(testing::Message() << std::hex << p.entry << " mode " << mode);
            program({p.entry});
            for (uint32_t k = 0; k < p.longs; k++) {
                hx_rom_l(BOARD_SLAVE, p.numbers + 4 * k, 0x10F000 + 2 * k);
                hx_rom_l(BOARD_SLAVE, p.records + 4 * k, 0x031000 + 0x100 * k);
                set_w(0x10F000 + 2 * k, uint16_t(k + 1));
                for (uint32_t rec = 0; rec < 5; rec++) {
                    uint32_t a = 0x031000 + 0x100 * k + 8 * rec;
                    hx_rom_w16(BOARD_SLAVE, a + 2, uint16_t(0x1000 * k + rec));
                    hx_rom_l(BOARD_SLAVE, a + 4, 0x040000 + 0x1000 * k + rec);
                }
            }
            set_w(p.mode, mode);
            hx_log_writes(true);
            hx_result r = run(p.entry);
            uint32_t k = mode & 3;
            EXPECT_EQ(w(LIMIT), 0x1000 * k + k + 1);
            EXPECT_EQ(l(COUNTS), 0x040000 + 0x1000 * k + k + 1);
            EXPECT_EQ(written(), (std::set<uint32_t>{LIMIT, COUNTS}));
            EXPECT_EQ(r.insns, 15);
        }
    }
}

}  // namespace

}  // namespace time_gauge_test
