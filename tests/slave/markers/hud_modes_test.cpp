// The HUD's mode and state dispatchers and the small scene, frame by frame
// over stub tables: a change runs only the table routine (arming), the next
// frame the set-up, the frames after that the drawing; equal words run the
// state dispatchers in their order; the arm routines and the tables held as
// instructions.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "tests/harness.h"
#include "tests/slave/slave_fixture.h"

namespace hud_modes_test {

namespace {

using st::set_w;
using st::w;

constexpr uint32_t MATRIX_A = 0x01C320, MATRIX_B = 0x01C548, VIEW_SINCOS = 0x01AAB4, MATRIX_VIEW = 0x01C8E4,
                   VIEW_POINT_R = 0x01A880;

// An element: its state word, state dispatcher, state table, the routine
// that table reaches for 0 and 1 (a lone rts), its set-up and its drawing.
struct element {
    uint32_t word, state, table, rts, setup, draw;
};
constexpr element f82{0x900F82, 0x017186, 0x0171A2, 0x0171B2, 0x0171B4, 0x0171EE};
constexpr element f84{0x900F84, 0x017452, 0x01746E, 0x01747E, 0x017480, 0x0174A6};
constexpr element f86{0x900F86, 0x01825C, 0x018278, 0x018288, 0x01828A, 0x0182B0};
constexpr element f88{0x900F88, 0x018482, 0x01849E, 0x0184AE, 0x0184B0, 0x0184D6};
constexpr element f8a{0x900F8A, 0x018742, 0x01875E, 0x01876E, 0x018770, 0x018796};
constexpr element f90{0x900F90, 0x017714, 0x017730, 0x017740, 0x017742, 0x017768};
constexpr element f92{0x900F92, 0x017A7C, 0x017A98, 0x017AA8, 0x017AAA, 0x017AD0};
constexpr element f94{0x900F94, 0x017F9C, 0x017FB8, 0x017FC8, 0x017FCA, 0x017FF0};

// A mode dispatcher: entry, mode word, copy, table with its four routines
// (lone rts or arm routines), the element each value arms (-1: none), its
// elements in the order it runs them and the calls before the mode word.
struct dispatcher {
    const char* name;
    uint32_t entry, word, copy, table;
    uint32_t routines[4];
    int arms[4];
    std::vector<element> elements;
    std::vector<uint32_t> before;
};
const dispatcher f80{"mode_900f80", 0x017128, 0x900F80, 0x107106, 0x017176,
                     {0x01715E, 0x017160, 0x017162, 0x01716C}, {-1, -1, 0, 1}, {f82, f84}, {}};
const dispatcher f8c{"mode_900f8c", 0x0181F0, 0x900F8C, 0x107104, 0x01824C,
                     {0x01822C, 0x01822E, 0x018238, 0x018242}, {-1, 0, 1, 2}, {f8a, f88, f86}, {}};
const dispatcher sub{"scene_sub", 0x017680, 0x900F8E, 0x107108, 0x017704,
                     {0x0176E4, 0x0176E6, 0x0176F0, 0x0176FA}, {-1, 0, 1, 2}, {f90, f92, f94},
                     {MATRIX_A, MATRIX_B, VIEW_SINCOS, MATRIX_VIEW, VIEW_POINT_R}};
const dispatcher* const all[] = {&f80, &f8c, &sub};

// The dispatcher, its elements' dispatchers, arm routines and lone rts real;
// the set-ups (which write 2, as the real ones end) and drawings stubs; the
// tables as the ROM set lays them out.
void program(const dispatcher& d) {
    hx_fresh();
    st::rom_table(d.table, {d.routines[0], d.routines[1], d.routines[2], d.routines[3]});
    hx_addrs real{d.entry};
    hx_actions actions;
    for (uint32_t r : d.routines) real.v.push_back(r);
    for (const element& e : d.elements) {
        st::rom_table(e.table, {e.rts, e.rts, e.draw, e.setup});
        real.v.push_back(e.state);
        real.v.push_back(e.rts);
        uint32_t word = e.word;
        actions[e.setup] = [word] { set_w(word, 2); };
        actions[e.draw] = [] {};
    }
    for (uint32_t b : d.before) actions[b] = [] {};
    ASSERT_TRUE(st::program(real, {}, actions));
}

// The set-ups and drawings called in one frame, in order.
std::vector<uint32_t> frame(const dispatcher& d) {
    size_t from = hx_calls.size();
    hx_result r = hx_run_returning(qvs_rt, d.entry, st::SP);
    EXPECT_EQ(r.fatal, 0);
    std::vector<uint32_t> got;
    for (size_t i = from; i < hx_calls.size(); i++) {
        bool before = false;
        for (uint32_t b : d.before) before = before || hx_calls[i].addr == b;
        if (!before) got.push_back(hx_calls[i].addr);
    }
    return got;
}

// Each value that arms an element: frame 1 arms it (state 3, no set-up or
// drawing), frame 2 sets it up, frames 3 and 4 draw it; the mode word
// changed back to 0 runs the lone rts and the element keeps drawing; the copy
// cleared while the word still holds the value arms it again.
TEST(SlaveHudModes, ChangeArmsThenSetUpThenDrawsFromTheThirdFrame) {
    for (const dispatcher* d : all) {
        for (uint16_t v = 0; v < 4; v++) {
            if (d->arms[v] < 0) continue;
            const element& e = d->elements[size_t(d->arms[v])];
            SCOPED_TRACE(testing::Message() << d->name << " value " << v);
            program(*d);
            set_w(d->word, v);
            set_w(0x900A10, 0x0300);
            EXPECT_EQ(frame(*d), std::vector<uint32_t>{});
            // the small scene's copy and five calls run on a change too
            std::vector<hx_call_want> before;
            for (uint32_t b : d->before) before.push_back({b, {}});
            EXPECT_TRUE(hx_calls_match(before));
            if (!d->before.empty()) {
                EXPECT_EQ(w(0x107580), 0x0300);
            }
            EXPECT_EQ(w(d->copy), v);
            EXPECT_EQ(w(e.word), 3);
            EXPECT_EQ(frame(*d), std::vector<uint32_t>{e.setup});
            EXPECT_EQ(w(e.word), 2);
            EXPECT_EQ(frame(*d), std::vector<uint32_t>{e.draw});
            EXPECT_EQ(frame(*d), std::vector<uint32_t>{e.draw});
            // a value changed back: only the lone rts runs in that frame
            set_w(d->word, 0);
            EXPECT_EQ(frame(*d), std::vector<uint32_t>{});
            EXPECT_EQ(w(d->copy), 0);
            EXPECT_EQ(w(e.word), 2);
            EXPECT_EQ(frame(*d), std::vector<uint32_t>{e.draw});
            // the copy cleared while the word holds the value re-arms it
            set_w(d->word, v);
            set_w(d->copy, v);
            EXPECT_EQ(frame(*d), std::vector<uint32_t>{e.draw});
            set_w(d->copy, 0);
            EXPECT_EQ(frame(*d), std::vector<uint32_t>{});
            EXPECT_EQ(w(e.word), 3);
            EXPECT_EQ(frame(*d), std::vector<uint32_t>{e.setup});
        }
    }
}

// Equal words: every state dispatcher runs, in the dispatcher's order
// (82, 84 / 8A, 88, 86 / 90, 92, 94), each by its word & 3 (4-7 act as 0-3);
// the small scene makes its five calls first, with the record offset copied.
TEST(SlaveHudModes, EqualWordRunsTheStateDispatchersInOrder) {
    for (const dispatcher* d : all) {
        for (uint16_t base : {0, 4}) {
            SCOPED_TRACE(testing::Message() << d->name << " state base " << base);
            program(*d);
            set_w(d->word, 2);
            set_w(d->copy, 2);
            set_w(0x900A10, 0x0700);
            std::vector<uint32_t> want;
            for (const element& e : d->elements) {
                set_w(e.word, uint16_t(base + 2));
                want.push_back(e.draw);
            }
            EXPECT_EQ(frame(*d), want);
            std::vector<hx_call_want> calls;
            for (uint32_t b : d->before) calls.push_back({b, {}});
            for (uint32_t a : want) calls.push_back({a, {}});
            EXPECT_TRUE(hx_calls_match(calls));
            if (!d->before.empty()) {
                EXPECT_EQ(w(0x107580), 0x0700);
            }
            // 1 and 5 reach the lone rts; 3 and 7 the set-up
            for (const element& e : d->elements) set_w(e.word, uint16_t(base + 1));
            EXPECT_EQ(frame(*d), std::vector<uint32_t>{});
            std::vector<uint32_t> setups;
            for (const element& e : d->elements) {
                set_w(e.word, uint16_t(base + 3));
                setups.push_back(e.setup);
            }
            EXPECT_EQ(frame(*d), setups);
            for (const element& e : d->elements) EXPECT_EQ(w(e.word), 2);
        }
    }
}

// Units: equal words with every state at 0 (the compare, the calls, each
// state dispatcher's 9 and its lone rts) and a change to an arm routine (the
// compare, the change's 8 and the arm's 2); the small scene adds its copy
// and five calls (each stub one unit, its rts).
TEST(SlaveHudModes, UnitsPerPath) {
    for (const dispatcher* d : all) {
        SCOPED_TRACE(d->name);
        program(*d);
        int64_t head = d->before.empty() ? 0 : 6 + 5;
        int64_t n = int64_t(d->elements.size());
        hx_result r = hx_run_returning(qvs_rt, d->entry, st::SP);
        EXPECT_EQ(r.insns, head + 3 + n + 1 + n * 10);
        set_w(d->word, 3);
        r = hx_run_returning(qvs_rt, d->entry, st::SP);
        EXPECT_EQ(r.insns, head + 3 + 8 + 2);
    }
}

// The arm routines write 3 with move's flags and keep every register.
TEST(SlaveHudModes, ArmRoutinesWriteThreeAndKeepEveryRegister) {
    struct {
        uint32_t entry, word;
    } arms[] = {{0x017162, 0x900F82}, {0x01716C, 0x900F84}, {0x0176E6, 0x900F90}, {0x0176F0, 0x900F92},
                {0x0176FA, 0x900F94}, {0x01822E, 0x900F8A}, {0x018238, 0x900F88}, {0x018242, 0x900F86}};
    for (const auto& a : arms) {
        SCOPED_TRACE(testing::Message() << std::hex << a.entry);
        hx_fresh();
        ASSERT_TRUE(st::program({a.entry}));
        set_w(a.word, 0x8002);
        hx_fill_registers(qvs_cpu);
        qv_ccr_set(qvs_cpu, 0x1F);
        hx_result r = hx_run_returning(qvs_rt, a.entry, st::SP);
        hx_expect_kept(qvs_cpu, 0xFF, 0x7F);
        EXPECT_EQ(w(a.word), 3);
        EXPECT_EQ(qv_ccr_get(qvs_cpu), 0x10);   // X kept, N Z V C clear
        EXPECT_EQ(r.insns, 2);
    }
}

// The tables held as instructions: four ori.b of the longs' low bytes into
// D1, running on into the lone rts (or the state dispatcher) after them; a
// one-word table with its pair read as one ori.l running on likewise.
TEST(SlaveHudModes, TableRowsRunOnAsOrIntoD1) {
    struct {
        uint32_t row, next;
        std::vector<uint32_t> longs;
        uint8_t d1;
        int64_t units;
    } rows[] = {
        {0x0171A2, 0x0171B2, {0x000171B2, 0x000171B2, 0x000171EE, 0x000171B4}, 0xFE, 5},
        {0x01746E, 0x01747E, {0x0001747E, 0x0001747E, 0x000174A6, 0x00017480}, 0xFE, 5},
        {0x01849E, 0x0184AE, {0x000184AE, 0x000184AE, 0x000184D6, 0x000184B0}, 0xFE, 5},
        {0x01875E, 0x01876E, {0x0001876E, 0x0001876E, 0x00018796, 0x00018770}, 0xFE, 5},
        {0x017176, 0x017186, {0x0001715E, 0x00017160, 0x00017162, 0x0001716C}, 0x7E, 4 + 9 + 1},
    };
    for (const auto& k : rows) {
        SCOPED_TRACE(testing::Message() << std::hex << k.row);
        hx_fresh();
        uint32_t a = k.row;
        for (uint32_t v : k.longs) {
            hx_rom_l(BOARD_SLAVE, a, v);
            a += 4;
        }
        hx_addrs real{k.row, k.next};
        if (k.row == 0x017176) {
            st::rom_table(f82.table, {f82.rts, f82.rts, f82.draw, f82.setup});
            real.v.push_back(f82.rts);
        }
        ASSERT_TRUE(st::program(real));
        qv_set_d<uint32_t>(qvs_cpu, 1, 0x12345600);
        hx_result r = hx_run_returning(qvs_rt, k.row, st::SP);
        EXPECT_EQ(qv_d(qvs_cpu, 1), 0x12345600u | k.d1);
        EXPECT_EQ(r.insns, k.units);
    }
    // 0x1847C: the word 0x0081 and the pair as ori.l #$00200030,d1, then the
    // state dispatcher of 0x900F88 (state 0: its lone rts)
    hx_fresh();
    st::rom_table(f88.table, {f88.rts, f88.rts, f88.draw, f88.setup});
    hx_rom_w16(BOARD_SLAVE, 0x01847C, 0x0081);
    hx_rom_l(BOARD_SLAVE, 0x01847E, 0x00200030);
    ASSERT_TRUE(st::program({0x01847C, f88.state, f88.rts}));
    qv_set_d<uint32_t>(qvs_cpu, 1, 0x40000001);
    hx_result r = hx_run_returning(qvs_rt, 0x01847C, st::SP);
    EXPECT_EQ(qv_d(qvs_cpu, 1), 0x40200031u);
    EXPECT_EQ(r.insns, 1 + 9 + 1);
}

}  // namespace

}  // namespace hud_modes_test
