// The play effect's sprite groups: the upper pair with its counters, its
// drawing running on into the lower pair's (452 further down each time), the
// lower pair once per frame, and the scatter pictures with their random
// places every eighth frame and their three shapes.
#include <vector>

#include "tests/slave/sprite_put_fixture.h"

namespace effect_groups_test {

namespace {

using namespace sprite_put_t;

constexpr uint32_t UPPER = 0x00F27C, LOWER = 0x00F372, UPPER_DRAW = 0x00F3FE, LOWER_DRAW = 0x00F494,
                   SCATTER = 0x00F538, SCATTER_DRAW = 0x00F68C, RANDOM = st::RANDOM;
constexpr uint32_t FRAME_COUNT2 = 0x100020, RANDOM_WORD = 0x107100;
constexpr uint32_t UPPER_PICTURE = 0x10DACC, UPPER_POSITION = 0x10DACE, LOWER_COUNTER = 0x10DAD0,
                   UPPER_SHAPE = 0x10DAD4, LOWER_SHAPE = 0x10DAD6, UPPER_X = 0x10DAD8, UPPER_X2 = 0x10DADA,
                   LOWER_X = 0x10DADE, LOWER_Y = 0x10DAE0, LOWER_DRAWN = 0x10DAFA, REC_A = 0x10DAE2,
                   REC_B = 0x10DAEE;

// Shapes 0x300/0x301, x entry i = 8 i + 1, y entry i = 100 + 3 i, base point
// k = (1000 + 100 k, 50 + 10 k).
uint16_t x_entry(uint32_t i) { return uint16_t(8 * i + 1); }
uint16_t y_entry(uint32_t i) { return uint16_t(100 + 3 * i); }
void rom_tables() {
    rom_words(0x00F2EE, {0x300, 0x301});
    for (uint32_t i = 0; i < 32; i++) {
        hx_rom_w16(BOARD_SLAVE, 0x00F2F2 + 2 * i, x_entry(i));
        hx_rom_w16(BOARD_SLAVE, 0x00F332 + 2 * i, y_entry(i));
    }
    for (uint32_t k = 0; k < 8; k++) rom_words(0x00F66C + 4 * k, {uint16_t(1000 + 100 * k), uint16_t(50 + 10 * k)});
}
void groups_program() {
    program({UPPER, LOWER, UPPER_DRAW, LOWER_DRAW, SCATTER, SCATTER_DRAW}, {}, {{RANDOM, st::model_random}});
    rom_tables();
}
std::vector<entry> pair(uint16_t shape, uint16_t x, uint16_t y, uint16_t wd, uint16_t ht, uint16_t attr) {
    return {ent(shape, x, y, wd, ht, attr), ent(shape, uint16_t(x + wd), y, wd, ht, attr)};
}
std::vector<entry> cat(std::vector<entry> a, const std::vector<entry>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// bsr.w $F3FE, then the run on into $F494: the upper pair at the table x +
// 592, y 104, then the lower pair at the y it finds + 452; the counters
// step together on frames with bit 1 of 0x100021; the second x word is the
// table x + 336.
TEST(SlaveEffectGroups, UpperPairThenLowerPairAgainAndCountersOnBit1) {
    struct {
        uint16_t picture, position, frame;
    } cases[] = {{0, 0, 0}, {1, 5, 2}, {0xFFFF, 0x1F, 3}, {6, 0x8003, 0x0106}, {7, 15, 1}};
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << k.picture << " " << k.position << " frame " << k.frame);
        groups_program();
        set_w(UPPER_PICTURE, k.picture);
        set_w(UPPER_POSITION, k.position);
        set_w(FRAME_COUNT2, k.frame);
        set_w(LOWER_SHAPE, 0x2BC);
        set_w(LOWER_X, 400);
        set_w(LOWER_Y, 0xFF00);
        set_w(SHAKE_X, 5);   // not added
        hx_result r = run(UPPER);
        uint16_t shape = uint16_t(0x300 + (k.picture & 1)), x = uint16_t(x_entry(k.position & 15) + 592);
        expect_appended(0, cat(pair(shape, x, 104, 144, 80, 0x53F), pair(0x2BC, 400, uint16_t(0xFF00 + 452), 144, 80, 0x43F)));
        EXPECT_EQ(w(UPPER_SHAPE), shape);
        EXPECT_EQ(w(UPPER_X), x);
        EXPECT_EQ(w(UPPER_X2), uint16_t(x_entry(k.position & 15) + 336));
        EXPECT_EQ(w(LOWER_Y), uint16_t(0xFF00 + 452));
        bool step = k.frame & 2;
        EXPECT_EQ(w(UPPER_PICTURE), uint16_t(k.picture + step));
        EXPECT_EQ(w(UPPER_POSITION), uint16_t(k.position + step));
        EXPECT_EQ(r.insns, 23 + (step ? 2 : 0) + 30 + 32);
    }
}

// tst.w $10DAFA then bne.w: once per frame; the shape 947 the first time on
// an odd frame, the table's on even frames; x and y from the tables (x +
// 336, y + 452); the counter on odd frames; a second call appends nothing.
TEST(SlaveEffectGroups, LowerPairOncePerFrameWithShapeAndCounter) {
    struct {
        uint16_t shape, counter, frame;
        uint16_t want_shape;
    } cases[] = {{0, 3, 1, 947}, {0, 3, 2, 0x301}, {0x2BC, 4, 1, 0x2BC}, {0x2BC, 0x24, 0, 0x300}, {5, 0xFFFF, 0x11, 5}};
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << k.shape << " " << k.counter << " frame " << k.frame);
        groups_program();
        set_w(LOWER_SHAPE, k.shape);
        set_w(LOWER_COUNTER, k.counter);
        set_w(FRAME_COUNT2, k.frame);
        run(LOWER);
        uint32_t i = k.counter & 31;
        std::vector<entry> want = pair(k.want_shape, uint16_t(x_entry(i) + 336), uint16_t(y_entry(i) + 452), 144, 80, 0x43F);
        expect_appended(0, want);
        EXPECT_EQ(w(LOWER_COUNTER), uint16_t(k.counter + (k.frame & 1)));
        EXPECT_EQ(w(LOWER_DRAWN), 0xFFFF);
        hx_result again = run(LOWER);
        expect_appended(0, want);
        EXPECT_EQ(w(LOWER_DRAWN), 0xFFFF);
        EXPECT_EQ(again.insns, 4);
    }
}

// The y entry 100: the lower pair at 552; on the next frame the upper
// group's run-on draws it at 1004, then the lower routine at the fresh table
// y + 452.
TEST(SlaveEffectGroups, LowerYAccumulatesOnTheUpperFrame) {
    groups_program();
    set_w(LOWER_COUNTER, 0);
    set_w(FRAME_COUNT2, 0);
    run(LOWER);
    EXPECT_EQ(entry_at(0).y, 552);
    list_at(0);
    set_w(LOWER_DRAWN, 0);   // the selector's clear at the next frame
    set_w(FRAME_COUNT2, 1);
    run(UPPER);
    run(LOWER);
    EXPECT_EQ(w(COUNT), 6);
    EXPECT_EQ(entry_at(2).y, 1004);
    EXPECT_EQ(entry_at(3).y, 1004);
    EXPECT_EQ(entry_at(4).y, 552);
    EXPECT_EQ(entry_at(5).y, 552);
}

// addq.w #1 / cmpi.w #3 / bmi.w: 2 to 0x8001 go to 0 (shape 959), 0x8002 to
// 0xFFFE count on, 0xFFFF passes to 0; the two records alike.
TEST(SlaveEffectGroups, ScatterShapeCounterWrapsBySignOfCounterLess3) {
    struct {
        uint16_t before, after;
    } cases[] = {{0, 1}, {1, 2}, {2, 0}, {0x7FFF, 0}, {0x8001, 0}, {0x8002, 0x8003}, {0xFFFE, 0xFFFF}, {0xFFFF, 0}};
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << k.before);
        groups_program();
        set_w(FRAME_COUNT2, 3);
        set_w(REC_A + 2, k.before);
        set_w(REC_B + 2, k.before);
        run(SCATTER);
        for (uint32_t rec : {REC_A, REC_B}) {
            EXPECT_EQ(w(rec + 2), k.after);
            EXPECT_EQ(w(rec), uint16_t(959 + k.after));
        }
    }
}

// On a multiple of 8 of 0x100020: six random steps (a base point by the
// word & 28, then x + (word & 127), y + (word & 63), for each record); on
// other frames the places and the random word stay. Four entries, the
// second of each picture 128 to the right, never the shake offsets.
TEST(SlaveEffectGroups, ScatterPlacesEveryEighthFrameWithSixRandomSteps) {
    for (uint16_t frame : {0, 8, 0x7FF8, 1, 7, 0x0F0F}) {
        SCOPED_TRACE(testing::Message() << "frame " << frame);
        groups_program();
        set_w(FRAME_COUNT2, frame);
        set_w(RANDOM_WORD, 0x5A3C);
        set_w(SHAKE_Y, 9);
        for (uint32_t rec : {REC_A, REC_B}) {
            set_w(rec + 2, 1);
            set_w(rec + 4, 77);
            set_w(rec + 6, 88);
        }
        hx_result r = run(SCATTER);
        bool place = (frame & 7) == 0;
        EXPECT_EQ(hx_calls_to(RANDOM), place ? 6 : 0);
        uint16_t rnd = 0x5A3C;
        auto next = [&rnd] {
            rnd = uint16_t((rnd << 1) | (((rnd >> 14) ^ (rnd >> 12)) & 1));
            return rnd;
        };
        std::vector<entry> want;
        for (uint32_t rec : {REC_A, REC_B}) {
            uint16_t x = 77, y = 88;
            if (place) {
                uint32_t k = (next() & 28) / 4;
                uint16_t bx = uint16_t(1000 + 100 * k), by = uint16_t(50 + 10 * k);
                EXPECT_EQ(w(rec + 8), bx);
                EXPECT_EQ(w(rec + 10), by);
                x = uint16_t((next() & 127) + bx);
                y = uint16_t((next() & 63) + by);
            }
            EXPECT_EQ(w(rec + 4), x);
            EXPECT_EQ(w(rec + 6), y);
            want = cat(want, pair(961, x, y, 128, 48, 63));
        }
        expect_appended(0, want);
        EXPECT_EQ(w(RANDOM_WORD), rnd);
        // the counters 1 to 2 skip the clear: 6 each
        EXPECT_EQ(r.insns, (place ? 2 * (20 + 3) : 2 * 3) + 2 * 6 + 3 + 61);
    }
}

}  // namespace

}  // namespace effect_groups_test
