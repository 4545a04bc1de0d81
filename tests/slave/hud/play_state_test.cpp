// The play display's state element: the routine chosen by the low two bits
// of 0x901C00 through the ROM table, the fixed sprites of the table's
// routines, and the number display of 0x901C24 with its two layouts.
#include "tests/slave/sprite_put_fixture.h"

namespace play_state_test {

namespace {

using namespace sprite_put_t;

constexpr uint32_t STATE = 0x00E7D0, JUMP = 0x00E7E2, RTS_E80E = 0x00E80E, ELEM_E810 = 0x00E810,
                   ELEM_E846 = 0x00E846, ELEM_E864 = 0x00E864, NUMBER = 0x00E86C, MODE_901C34 = 0x01A19E;
constexpr uint32_t STATE_WORD = 0x901C00, SHOW_WORD = 0x902010, NUMBER_WORD = 0x901C24;
constexpr uint32_t SHAPES = 0x00E95C;

// The ROM table 0xE7FE with its four routines in an order of our own, the
// descriptors of the fixed sprites, and the shapes 0x100 + n of the number
// table (the word before it is the attribute 48 of the descriptor at 0xE950).
void rom_data() {
    st::rom_table(0x00E7FE, {ELEM_E846, ELEM_E864, RTS_E80E, ELEM_E810});
    rom_descriptor(0x00E82E, 11);
    rom_descriptor(0x00E83A, 12);
    rom_descriptor(0x00E858, 13);
    rom_descriptor(0x00E944, 14);
    rom_descriptor(0x00E950, 15);
    rom_words(SHAPES, {0x100, 0x101, 0x102, 0x103, 0x104, 0x105});
}

// bsr.w $E7E2 at 0xE7D0 reaches the table's routine by the low two bits only.
TEST(SlavePlayState, StateWordPicksTheTableRoutineByItsLowBits) {
    const uint32_t table[] = {ELEM_E846, ELEM_E864, RTS_E80E, ELEM_E810};
    for (uint16_t v : {0, 1, 2, 3, 4, 5, 6, 7, 0x8001, 0xFFFE}) {
        SCOPED_TRACE(v);
        program({STATE, JUMP});
        rom_data();
        st::set_w(STATE_WORD, v);
        qv_set_d(qvs_cpu, 0, 0x5A5A0000u);
        hx_result r = run(STATE);
        uint32_t target = table[v & 3];
        EXPECT_TRUE(hx_calls_match({{target, {{HX_D0, 0x5A5A0000u | 4u * (v & 3u)}, {HX_A0, target}}}}));
        EXPECT_EQ(r.insns, 11 + 1);   // the stub's rts is one more
        EXPECT_TRUE(written().empty());
    }
}

// lea $E82E(pc),a1 and the like: each routine of the table, its sprites and calls.
TEST(SlavePlayState, TableRoutinesDrawTheirFixedSpritesThenTheNumber) {
    struct {
        uint32_t entry;
        std::vector<hx_call_want> calls;
        int64_t units;
    } cases[] = {
        {RTS_E80E, {}, 1},
        {ELEM_E810, {{SPRITE_PUT, {{HX_A1, 0x00E82E}}}, {SPRITE_PUT, {{HX_A1, 0x00E83A}}}, {NUMBER}}, 8 + 3},
        {ELEM_E846, {{SPRITE_PUT, {{HX_A1, 0x00E858}}}, {NUMBER}}, 5 + 2},
        {ELEM_E864, {{MODE_901C34}}, 2 + 1},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.entry);
        program({k.entry}, {MODE_901C34});
        rom_data();
        hx_result r = run(k.entry);
        EXPECT_TRUE(hx_calls_match(k.calls));
        EXPECT_EQ(r.insns, k.units);
    }
}

// cmpi.w #5,$901C24 then bpl.w: the sign of n - 5 picks the layout; the shape
// is a word index into the table, so 0xFFFF reads the word before it and
// 0x8005 (n - 5 = 0x8000) reads entry 5 in the small layout.
TEST(SlavePlayState, NumberLayoutBySignOfNumberLessFive) {
    struct {
        uint16_t n;
        uint16_t desc, shape, x, width, height;
    } cases[] = {
        {0, 14, 0x100, 592, 48, 64},      {4, 14, 0x104, 592, 48, 64},      {5, 15, 0x105, 416, 176, 48},
        {200, 15, 0x105, 416, 176, 48},   {0xFFFF, 14, 48, 592, 48, 64}, {0x8004, 15, 0x105, 416, 176, 48},
        {0x8005, 14, 0x105, 592, 48, 64},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.n);
        program({NUMBER});
        rom_data();
        list_at(5);
        set_w(SHAKE_X, 3);
        set_w(SHAKE_Y, 0xFFFE);
        st::set_w(SHOW_WORD, 0x8000);
        st::set_w(NUMBER_WORD, k.n);
        hx_writes.clear();
        hx_result r = run(NUMBER);
        // the fixed sprite shifted by the shake offsets, the number not
        expect_appended(5, {put_entry(k.desc, 3, -2), ent(k.shape, k.x, 168, k.width, k.height, 61)});
        EXPECT_EQ(written(), plus(list_writes(6, 1), {ENTRY_PTR, LINK_PTR}));
        EXPECT_EQ(r.insns, (k.desc == 14 ? 4 + 23 : 4 + 22) + 1);
    }
}

// tst.w $902010: zero hides the number; the table routines still draw their fixed sprites.
TEST(SlavePlayState, ZeroShowWordLeavesOnlyTheFixedSprites) {
    for (uint16_t n : {3, 5}) {
        program({ELEM_E810, ELEM_E846, NUMBER});
        rom_data();
        st::set_w(NUMBER_WORD, n);
        hx_result r = run(ELEM_E810);
        expect_appended(0, {put_entry(11), put_entry(12)});
        EXPECT_EQ(r.insns, 8 + 2 + 3);
        run(ELEM_E846);
        expect_appended(0, {put_entry(11), put_entry(12), put_entry(13)});
    }
}

// bsr.w $E86C from the table routine: one fixed sprite, then exactly the number's two entries.
TEST(SlavePlayState, EachNumberAddsTwoEntriesAfterTheRoutinesOwn) {
    program({STATE, JUMP, ELEM_E846, NUMBER});
    rom_data();
    st::set_w(STATE_WORD, 0);   // table entry 0: the routine at 0xE846
    st::set_w(SHOW_WORD, 1);
    st::set_w(NUMBER_WORD, 2);
    list_at(3);
    run(STATE);
    expect_appended(3, {put_entry(13), put_entry(14), ent(0x102, 592, 168, 48, 64, 61)});
}

}  // namespace

}  // namespace play_state_test
